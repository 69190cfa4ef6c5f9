#include "reception/frm_person_cnt.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHeaderView>
#include <QHBoxLayout>
#include <QLabel>
#include <QLocale>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/list_search2.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {
namespace {

QString Gb1_Any(std::initializer_list<int> classes) {
  QStringList parts;
  for (int c : classes) parts << QStringLiteral("Gb1 = ") + QString::number(c);
  return QStringLiteral("And (") + parts.join(QStringLiteral(" Or ")) + ')';
}

QString Figure(double v) {
  // whole figures as whole numbers, averages with their decimals
  return v == Fix(v) ? QString::number(qint64(v)) : QString::number(v, 'f', 2);
}

}  // namespace

const QStringList& PersonCnt_Classes() {
  static const QStringList items = {
      QStringLiteral("00.일반외래"),        QStringLiteral("01.보험외래 "),       QStringLiteral("02.보호1외래"),
      QStringLiteral("03.보호2외래"),       QStringLiteral("04.보호2종장애외래"), QStringLiteral("05.보호2종장애2차외래"),
      QStringLiteral("06.일반입원"),        QStringLiteral("07.보헙입원"),        QStringLiteral("08.보호1입원"),
      QStringLiteral("09.보호2입원"),       QStringLiteral("10.보호2종장애입원"), QStringLiteral("11.보호2종장애2차입원"),
      QStringLiteral("12.자보통원"),        QStringLiteral("13.자보입원"),        QStringLiteral("14.산재통원"),
      QStringLiteral("15.산재입원"),        QStringLiteral("16.공상외래"),        QStringLiteral("17.공상입원"),
      QStringLiteral("A0.ALL"),             QStringLiteral("A1.보험전체"),        QStringLiteral("A2.보호전체"),
      QStringLiteral("A3.외래전체"),        QStringLiteral("A4.입원전체"),        QStringLiteral("A5.공단외래"),
      QStringLiteral("A6.보호외래")};
  return items;
}

QString PersonCnt_Condition(const QString& entry) {
  const QString k = entry.left(2);
  bool num = false;
  const int n = k.toInt(&num);
  if (num && n >= 0 && n <= 17) return QStringLiteral("And Gb1 = ") + QString::number(n);
  if (k == QLatin1String("A1")) return Gb1_Any({1, 7});
  if (k == QLatin1String("A2")) return Gb1_Any({2, 3, 4, 5, 8, 9, 10, 11});
  if (k == QLatin1String("A3")) return Gb1_Any({0, 1, 2, 3, 4, 5});
  if (k == QLatin1String("A4")) return Gb1_Any({6, 7, 8, 9, 10, 11});
  if (k == QLatin1String("A5")) return Gb1_Any({1, 2, 3, 4, 55});
  if (k == QLatin1String("A6")) return Gb1_Any({2, 3, 4, 55});
  return QString();
}

double chknullzero(const QVariant& value) {
  if (value.isNull()) return 0;
  const QString t = Trim(value.toString());
  return t.isEmpty() ? 0 : Val(t);
}

void PersonCnt_Titles(Spread& g) {
  static const char* const titles[3][3] = {{"총건수", "정률건수", "정액건수"},
                                           {"총진료비", "본인부담액", "청구금액"},
                                           {"일일 평균 총진료비", "일일 평균 본인부담액", "일일 평균 청구금액"}};
  for (int t = 0; t < 3; ++t)
    for (int c = 1; c <= 3; ++c) g.SetText(1 + 2 * t, c, QString::fromUtf8(titles[t][c - 1]));
}

bool PersonCnt_Compute(Spread& g, const QDate& date, const QString& entry) {
  const QString d = date.toString(QStringLiteral("yyyyMMdd"));
  const QString cond = PersonCnt_Condition(entry);
  const QString tail = cond.isEmpty() ? QString() : ' ' + cond;
  const QString base = QStringLiteral(" From List Where Ymd = ? And totprice > 0");
  const QString r = QStringLiteral("Select Count(*) as JungR") + base + QStringLiteral(" And Tn2 = 1") + tail;
  const QString m = QStringLiteral("Select Count(*) as JungM") + base + QStringLiteral(" And Tn2 = 2") + tail;
  const QString s = QStringLiteral("Select Sum(bprice) as priceB, Sum(cprice) as priceC") + base + tail;
  const QString path = Setting_WaitingDb() + d.left(4) + QStringLiteral(".mdb");
  for (int row : {2, 4, 6})
    for (int c = 1; c <= 3; ++c) g.SetText(row, c, QString());

  int failures = 0;
  ListRows rows;
  bool ok = List_ReadRows(path, r, {d}, &rows, &failures);
  if (ok) g.SetText(2, 2, Figure(rows.rows.empty() ? 0 : chknullzero(rows.rows[0].value(0))));
  if (ok && (ok = List_ReadRows(path, m, {d}, &rows, &failures)))
    g.SetText(2, 3, Figure(rows.rows.empty() ? 0 : chknullzero(rows.rows[0].value(0))));
  if (ok && (ok = List_ReadRows(path, s, {d}, &rows, &failures))) {
    g.SetText(4, 2, Figure(rows.rows.empty() ? 0 : chknullzero(rows.rows[0].value(0))));
    g.SetText(4, 3, Figure(rows.rows.empty() ? 0 : chknullzero(rows.rows[0].value(1))));
  }
  if (!ok) return false;
  for (int row : {2, 4})
    g.SetText(row, 1, Figure(chknullzero(g.GetText(row, 2)) + chknullzero(g.GetText(row, 3))));
  const double visits = chknullzero(g.GetText(2, 1));
  for (int c = 1; c <= 3; ++c)
    g.SetText(6, c, Figure(visits == 0 ? 0 : chknullzero(g.GetText(4, c)) / visits));
  return true;
}

frmPersonCnt::frmPersonCnt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmPersonCnt"));
  setWindowTitle(QStringLiteral("진료정보"));
  auto* frame1 = new QGroupBox(QStringLiteral(" 현재까지 등록된 환자수 정보 "), this);
  lblDate = new QLabel(frame1);
  lblDate->setObjectName(QStringLiteral("lblDate"));
  lblPersonCnt = new QLabel(frame1);
  lblPersonCnt->setObjectName(QStringLiteral("lblPersonCnt"));
  auto* f1 = new QHBoxLayout(frame1);
  f1->addWidget(lblDate);
  f1->addStretch(1);
  f1->addWidget(lblPersonCnt);

  auto* frame2 = new QGroupBox(QStringLiteral("일일 평균 진료비 정보 "), this);
  FDate = new QDateEdit(frame2);
  FDate->setObjectName(QStringLiteral("FDate"));
  FDate->setCalendarPopup(true);
  FDate->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  FDate->setAccessibleName(QStringLiteral("조회일자"));
  DateEdit_Typing(FDate);
  FCombo = new QComboBox(frame2);
  FCombo->setObjectName(QStringLiteral("FCombo"));
  Cmdopen = new QPushButton(QStringLiteral("조회"), frame2);
  Cmdopen->setObjectName(QStringLiteral("Cmdopen"));
  Cmdopen->setAutoDefault(false);
  spResult = new Spread(6, 3, this);
  spResult->setObjectName(QStringLiteral("spResult"));
  for (int c = 1; c <= 3; ++c) spResult->SetColWidth(c, 22);
  spResult->SetOperationMode(Spread::OperationModeReadOnly);
  for (int r : {1, 3, 5}) {
    spResult->SetRow(r);
    spResult->SetCol(-1);
    spResult->SetBackColor(Rgb(224, 224, 224));
  }
  spResult->SetRow(-1);
  spResult->SetCol(-1);
  spResult->SetTypeHAlign(Spread::AlignRight);
  PersonCnt_Titles(*spResult);
  spResultView = new SpreadView(spResult, frame2);
  spResultView->setObjectName(QStringLiteral("spResultView"));
  // the titles stand in rows 1, 3 and 5: no headings
  spResultView->horizontalHeader()->hide();
  spResultView->verticalHeader()->hide();
  auto* f2 = new QVBoxLayout(frame2);
  auto* pick = new QHBoxLayout;
  pick->addWidget(FDate);
  pick->addWidget(FCombo, 1);
  pick->addWidget(Cmdopen);
  f2->addLayout(pick);
  f2->addWidget(spResultView, 1);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(frame1);
  layout->addWidget(frame2, 1);

  connect(FDate, &QDateEdit::dateChanged, this, [this] {
    if (!loading_) Cmdopen_Click();
  });
  connect(FCombo, &QComboBox::currentIndexChanged, this, [this] {
    if (!loading_) Cmdopen_Click();
  });
  connect(Cmdopen, &QPushButton::clicked, this, [this] { Cmdopen_Click(); });
}

void frmPersonCnt::Form_Load() {
  loading_ = true;
  lblPersonCnt->clear();
  // 6630 x 5760 twips, centred on the screen
  resize(6630 / 15, 5760 / 15);
  Form_CenterScreen(this);
  Form_DualOffset(this);
  const QDate today = Clock_Today();
  lblDate->setText(QString::number(today.year()) + QStringLiteral("년 ") + QString::number(today.month()) +
                   QStringLiteral("월 ") + QString::number(today.day()) + QStringLiteral("일") + QStringLiteral(" 현재"));
  if (auto db = Database::Open(Setting_PersonDb() + ".mdb", Database::ReadOnly)) {
    DbError e;
    const QVariant n = db->Scalar(QStringLiteral("select count(*) as cnt from person"), {}, &e);
    // "###,###,###": no digit for 0
    const qlonglong count = qlonglong(chknullzero(n));
    if (!e.Failed()) lblPersonCnt->setText(count == 0 ? QString() : QLocale(QLocale::English).toString(count));
  }
  FDate->setDate(today);
  FCombo->clear();
  FCombo->addItems(PersonCnt_Classes());
  const int pos = int(Val(ChartIni_Get(QStringLiteral("진료정보"), QStringLiteral("보험구분"), QStringLiteral("0"))));
  FCombo->setCurrentIndex(pos >= 0 && pos < FCombo->count() ? pos : 0);
  loading_ = false;
  Cmdopen_Click();
}

void frmPersonCnt::Cmdopen_Click() { PersonCnt_Compute(*spResult, FDate->date(), FCombo->currentText()); }

}  // namespace qel
