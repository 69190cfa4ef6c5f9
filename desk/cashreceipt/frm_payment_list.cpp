#include "desk/cashreceipt/frm_payment_list.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QCursor>
#include <QDateEdit>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>

#include "core/ini_files.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/frm_payment_table.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kSection = QStringLiteral("payment");
const QString kOk = QStringLiteral("확인");
constexpr VbColor kTotalsColor = Rgb(231, 231, 218);
constexpr VbColor kApprovedColor = Rgb(254, 252, 191);
constexpr VbColor kCancelledColor = Rgb(251, 251, 249);


// "###,###,###": nothing for zero.
QString Money(double v) {
  const qlonglong won = qlonglong(Round_HalfEven(v));
  return won == 0 ? QString() : QLocale(QLocale::English).toString(won);
}
// An approval date yymmdd as yyyy-mm-dd.
QString ApprovalDay(const QString& yymmdd) {
  return Trim(yymmdd).isEmpty() ? QString() : Dashed(QStringLiteral("20") + Trim(yymmdd));
}

// The items 314, 134 and 233 of a receipt's body rows.
struct Amounts {
  double received = 0, share = 0, nonCovered = 0;
};
Amounts Receipt_Amounts(Database& db, const QString& hdate, const QVariant& hcount, DbError* e) {
  Amounts a;
  Query q(db, QStringLiteral("SELECT bno, bval FROM Incmnb WHERE bDate = ? AND bcount = ? AND bno IN (314, 134, 233)"));
  q.BindAll({hdate, hcount});
  while (q.Next()) {
    const int bno = q.Value(0).toInt();
    const double v = q.Value(1).toDouble();
    if (bno == 314) a.received = v;
    if (bno == 134) a.share = v;
    if (bno == 233) a.nonCovered = v;
  }
  if (q.Error().Failed() && e) *e = q.Error();
  return a;
}

// The typed text is a literal prefix: compared by length, never as a pattern.
QString Prefix(const QString& column) { return QStringLiteral(" AND substr(%1, 1, length(?)) = ?").arg(column); }

}  // namespace

QString PaymentList_IdText(const QString& id) {
  const QString t = Trim(id);
  return t.isEmpty() ? QString() : t.left(6) + QLatin1Char('-') + t.mid(6, 7);
}

// The patient's name of a chart number on the open patient database ("" when not found).
static QString PaymentList_PersonName(Database* people, const QString& chartNo) {
  if (!people) return QString();
  return Trim(people->Scalar(QStringLiteral("SELECT Nm FROM person WHERE code = ?"), {Trim(chartNo)}).toString());
}

frmPaymentList::frmPaymentList(const PaymentHost& host, std::function<void(const QDate&, int32_t)> showReceipt,
                               QWidget* parent)
    : QDialog(parent), host_(host), showReceipt_(std::move(showReceipt)) {
  setObjectName(QStringLiteral("frmPaymentList"));
  Build();
  loading_ = true;
  // the load: place over the host, today, the search fields, the stored conditions
  if (host_.window) {
    const QRect h = host_.window->geometry();
    const int lower = host_.window->objectName() == QLatin1String("frmList") ? Px(700) : 0;
    move(h.left() + (h.width() - width()) / 2, h.top() + (h.height() - height()) / 2 + lower);
  }
  FDate->setDate(Clock_Today());
  Totals_Clear();
  if (Trim(ChartIni_Get(kSection, QStringLiteral("조건5"), QStringLiteral("0"))) == QLatin1String("1")) {
    chkFind->setChecked(true);
    const QDate d = QDate::fromString(Trim(ChartIni_Get(kSection, QStringLiteral("조건1"), QString())),
                                      QStringLiteral("yyyy-MM-dd"));
    FDate->setDate(d.isValid() ? d : Clock_Today());
    const int view = int(Val(ChartIni_Get(kSection, QStringLiteral("조건2"), QStringLiteral("1"))));
    OptApproval_Click(view >= 0 && view <= 2 ? view : 1);
    const int field = int(Val(ChartIni_Get(kSection, QStringLiteral("조건3"), QStringLiteral("0"))));
    if (field >= 0 && field < cboFind->count()) cboFind->setCurrentIndex(field);
    txtFind->setText(ChartIni_Get(kSection, QStringLiteral("조건4"), QString()));
  } else {
    OptApproval_Click(1);
  }
}

frmPaymentList::~frmPaymentList() = default;

void frmPaymentList::Build() {
  setWindowTitle(QStringLiteral("현금영수증 일괄승인, 취소 및 확인"));
  resize(Px(15000), Px(9000));
  FDate = new QDateEdit(this);
  FDate->setObjectName(QStringLiteral("FDate_0"));
  FDate->setDisplayFormat(QStringLiteral("yyyy/MM/dd"));
  FDate->setCalendarPopup(true);
  FDate->setAccessibleName(QStringLiteral("조회일자"));
  DateEdit_Typing(FDate);
  Place(FDate, 120, 120, 1700, 360);
  static const char* const views[] = {"미승인", "승인", "전체"};
  for (int i = 0; i < 3; ++i) {
    optApproval[size_t(i)] = new QRadioButton(QString::fromUtf8(views[i]), this);
    optApproval[size_t(i)]->setObjectName(QStringLiteral("optApproval_%1").arg(i));
    Place(optApproval[size_t(i)], 2000 + i * 1000, 120, 950, 360);
    connect(optApproval[size_t(i)], &QRadioButton::clicked, this, [this, i] { OptApproval_Click(i); });
  }
  cboFind = new QComboBox(this);
  cboFind->setObjectName(QStringLiteral("cboFind"));
  Place(cboFind, 5200, 120, 1500, 360);
  txtFind = new QLineEdit(this);
  txtFind->setObjectName(QStringLiteral("txtFind"));
  txtFind->setEnabled(false);
  Place(txtFind, 6800, 120, 1600, 360);
  connect(cboFind, &QComboBox::currentIndexChanged, this, [this](int i) { txtFind->setEnabled(i > 0); });
  chkFind = new QCheckBox(QStringLiteral("마지막 검색조건 기억"), this);
  chkFind->setObjectName(QStringLiteral("chkFind"));
  Place(chkFind, 8500, 120, 2300, 360);
  static const char* const cmds[] = {"검 색", "일괄승인", "일괄취소", "결과보기", "영수증보기", "출 력", "종 료"};
  for (int i = 0; i < 7; ++i) {
    cmdExecute[size_t(i)] = new QPushButton(QString::fromUtf8(cmds[i]), this);
    cmdExecute[size_t(i)]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    Place(cmdExecute[size_t(i)], 120 + i * 1300, 600, 1250, 420);
    connect(cmdExecute[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdExecute_Click(i); });
  }
  SpPaymentList = new Spread(this);
  SpPaymentList->setObjectName(QStringLiteral("SpPaymentList"));
  SpPaymentListView = new SpreadView(SpPaymentList, this);
  Place(SpPaymentListView, 120, 1150, 14760, 7700);
  Spread& g = *SpPaymentList;
  g.SetMaxCols(18);
  g.SetMaxRows(1);
  static const char* const heads[] = {"순번", "승인대상", "구분", "진료일자", "차트번호", "성명", "공제주민번호", "영수증번호",
                                      "승인금액", "수납금액", "본인부담금", "비급여", "승인일자", "승인번호"};
  static const double widths[] = {4, 3.75, 4.63, 10, 8, 8, 14, 13, 9, 9, 9, 9, 10, 10};
  for (int c = 1; c <= 14; ++c) {
    g.SetText(0, c, QString::fromUtf8(heads[c - 1]));
    g.SetColWidth(c, widths[c - 1]);
  }
  for (int c = 15; c <= 18; ++c) g.SetColHidden(c, true);
  for (int c = 9; c <= 12; ++c) {
    g.SetRow(-1);
    g.SetCol(c);
    g.SetTypeHAlign(Spread::AlignRight);
  }
  g.SetOperationMode(Spread::OperationModeNormal);
  connect(SpPaymentList, &Spread::ButtonClicked, this, [this](int col, int row, int) {
    if (col == 2) Tick_Changed(row);
  });
  connect(SpPaymentList, &Spread::RightClick, this, [this](int type, int, int row, int, int) {
    if (type != 0) return;
    if (row >= 1) SpPaymentList->SetActiveCell(row, SpPaymentList->ActiveCol() > 0 ? SpPaymentList->ActiveCol() : 1);
    Grid_RightClick();
  });
  mnu1 = new QMenu(QStringLiteral("팝업창"), this);
  mnu1->setObjectName(QStringLiteral("mnu1"));
  static const char* const items[] = {"전체목록 선택",     "전체목록 선택해제", "-", "승인목록만 선택", "승인목록만 선택해제", "-",
                                      "미승인목록만 선택", "미승인목록만 선택해제", "-", "현재환자 선택",   "현재환자 선택해제"};
  for (int i = 0; i < 11; ++i) {
    mnu11[size_t(i)] = items[i][0] == '-' ? mnu1->addSeparator() : mnu1->addAction(QString::fromUtf8(items[i]));
    mnu11[size_t(i)]->setObjectName(QStringLiteral("mnu11_%1").arg(i));
    if (items[i][0] != '-') connect(mnu11[size_t(i)], &QAction::triggered, this, [this, i] { Mnu11_Click(i); });
  }
}

void frmPaymentList::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  if (activated_) return;
  activated_ = true;
  loading_ = false;
  PaymentList_Load();
}

void frmPaymentList::closeEvent(QCloseEvent* e) {
  PaymentList_SaveConditions();
  QDialog::closeEvent(e);
}

int frmPaymentList::View() const {
  for (int i = 0; i < 3; ++i)
    if (optApproval[size_t(i)]->isChecked()) return i;
  return 1;
}

void frmPaymentList::OptApproval_Click(int index) {
  optApproval[size_t(index)]->setChecked(true);
  for (int i = 0; i <= 8; ++i) mnu11[size_t(i)]->setVisible(i <= 2);
  Spread& g = *SpPaymentList;
  g.SetColHidden(2, false);
  g.SetText(0, 2, QStringLiteral("승인대상"));
  g.SetColWidth(2, 3.75);
  g.SetColWidth(3, 4.63);
  QStringList fields{QString()};
  if (index == 0) {
    fields << QStringLiteral("차트번호") << QStringLiteral("환자성명") << QStringLiteral("공제주민번호");
  } else if (index == 1) {
    fields << QStringLiteral("차트번호") << QStringLiteral("공제주민번호") << QStringLiteral("영수증번호")
           << QStringLiteral("승인번호") << QStringLiteral("승인금액");
    g.SetText(0, 2, QStringLiteral("취소대상"));
  } else {
    fields << QStringLiteral("차트번호") << QStringLiteral("환자성명") << QStringLiteral("공제주민번호")
           << QStringLiteral("영수증번호") << QStringLiteral("승인번호") << QStringLiteral("승인금액");
    for (int i = 0; i <= 8; ++i) mnu11[size_t(i)]->setVisible(i >= 3);
    g.SetColHidden(2, true);
    g.SetColWidth(3, 8.38);
  }
  cboFind->clear();
  cboFind->addItems(fields);
  cmdExecute[1]->setEnabled(index == 0);
  cmdExecute[2]->setEnabled(index == 1);
  cboFind->setCurrentIndex(0);
  txtFind->setEnabled(false);
  PaymentList_Load();
}

void frmPaymentList::PaymentList_SaveConditions() {
  ChartIni_Put(kSection, QStringLiteral("조건1"), FDate->date().toString(QStringLiteral("yyyy-MM-dd")));
  ChartIni_Put(kSection, QStringLiteral("조건2"), QString::number(View()));
  ChartIni_Put(kSection, QStringLiteral("조건3"), QString::number(std::max(0, cboFind->currentIndex())));
  ChartIni_Put(kSection, QStringLiteral("조건4"), txtFind->text());
  ChartIni_Put(kSection, QStringLiteral("조건5"), chkFind->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmPaymentList::CmdExecute_Click(int index) {
  switch (index) {
    case 0:
      PaymentList_SaveConditions();
      PaymentList_Load();
      break;
    case 1:
    case 2: PaymentList_Batch(index == 1); break;
    case 3: {
      frmPaymentTable table(this, false);
      Show_Modal(&table);
      break;
    }
    case 4: {
      const int row = SpPaymentList->ActiveRow();
      if (SpPaymentList->MaxRows() < 2 || !Is_DataRow(row)) {
        Msg_Box(QStringLiteral("영수증을 확인할 환자를 선택하세요."), vbInformation, kOk);
        break;
      }
      const QString no = Trim(SpPaymentList->GetText(row, 8));
      if (no.isEmpty()) {
        Msg_Box(QStringLiteral("저장된 영수증내역이 없습니다."), vbInformation, kOk);
        break;
      }
      const QDate d = QDate::fromString(no.left(8), QStringLiteral("yyyyMMdd"));
      if (showReceipt_) showReceipt_(d, int32_t(Val(no.mid(no.indexOf(QLatin1Char('-')) + 1))));
      close();
      break;
    }
    case 5: {
      GridPrintOptions o;
      o.fitToPage = true;
      o.colHeaders = true;
      o.gridLines = true;
      o.border = true;
      QString err;
      if (!Print_Document(Grid_PrintMoved(*SpPaymentList, o, 567, 567), PrinterChoice{}, &err))
        Msg_Box(err.isEmpty() ? QStringLiteral("프린터로 출력하지 못했습니다.") : err, vbExclamation, kOk);
      break;
    }
    case 6: close(); break;
    default: break;
  }
}

// --- the list

bool frmPaymentList::Is_DataRow(int row) const {
  return row >= 2 && row <= SpPaymentList->MaxRows() && !Trim(SpPaymentList->GetText(row, 15)).isEmpty();
}

void frmPaymentList::Totals_Clear() {
  Spread& g = *SpPaymentList;
  groups_ = 0;
  for (double& s : sums_) s = 0;
  g.SetRow(1);
  g.SetCol(-1);
  g.SetBackColor(kTotalsColor);
  Totals_Show();
}

void frmPaymentList::Totals_Show() {
  Spread& g = *SpPaymentList;
  g.SetText(1, 8, QStringLiteral("총건수 : ") + QString::number(groups_));
  for (int c = 9; c <= 12; ++c) g.SetText(1, c, Money(sums_[c - 9]));
}

void frmPaymentList::Totals_Add(int row, int sign) {
  for (int c = 9; c <= 12; ++c) sums_[c - 9] += sign * Cell_Number(SpPaymentList->GetText(row, c));
}

void frmPaymentList::Row_Write(const Row& r) {
  Spread& g = *SpPaymentList;
  const bool newGroup = Trim(r.chartNo) != lastChart_ || groupNo_ == 0;
  if (newGroup && groupNo_ > 1 && groupNo_ % 5 == 0) {
    // a thin line after every fifth patient
    const int sep = g.MaxRows() + 1;
    g.SetMaxRows(sep);
    g.SetRowHeight(sep, 2);
    g.SetRow(sep);
    g.SetCol(-1);
    g.SetBackColor(Rgb(128, 128, 128));
    g.SetLock(true);
  }
  const int row = g.MaxRows() + 1;
  g.SetMaxRows(row);
  g.SetRow(row);
  g.SetCol(2);
  g.SetCellType(CellType::CheckBox);
  g.SetText(row, 2, QStringLiteral("0"));
  g.SetText(row, 7, PaymentList_IdText(r.id));
  g.SetText(row, 8, r.receiptNo);
  g.SetText(row, 9, r.amount);
  g.SetText(row, 10, r.received);
  g.SetText(row, 11, r.share);
  g.SetText(row, 12, r.nonCovered);
  g.SetText(row, 13, r.approvalDate);
  g.SetText(row, 14, r.approvalNo);
  if (!Trim(r.approvalNo).isEmpty()) {
    g.SetRow(row);
    g.SetCol(-1);
    g.SetBackColor(kApprovedColor);
  }
  if (newGroup) {
    ++groupNo_;
    lastChart_ = Trim(r.chartNo);
    g.SetText(row, 1, QString::number(groupNo_));
    g.SetText(row, 2, r.ticked ? QStringLiteral("1") : QStringLiteral("0"));
    g.SetText(row, 3, r.kind);
    g.SetText(row, 4, Dashed(r.ymd));
    g.SetText(row, 5, r.chartNo);
    g.SetText(row, 6, r.name);
    groups_ = groupNo_;
    Totals_Add(row, 1);
  }
  g.SetText(row, 15, QString::number(groupNo_));
  g.SetText(row, 16, r.ymd);
  g.SetText(row, 17, r.chartNo);
  g.SetText(row, 18, r.name);
}

bool frmPaymentList::Step(const QString& path, const std::function<bool(DbError*)>& step) {
  const int limit = std::max(0, int(Setting_DbOpenRetriesValue()));
  tries_ = 0;
  for (;;) {
    DbError e;
    ++tries_;
    if (step(&e)) return true;
    if (tries_ > limit) {
      Msg_Box(QStringLiteral("오류번호 : ") + QString::number(e.code) + QStringLiteral("\r\n오류내용 : ") + e.text +
                  QStringLiteral("\r\n(") + path + QLatin1Char(')'),
              vbExclamation, kOk);
      return false;
    }
  }
}

bool frmPaymentList::Step_Open(const QString& path, std::unique_ptr<Database>* db) {
  return Step(path, [&](DbError* e) { return (*db = Database::Open(path, Database::ReadOnly, e)) != nullptr; });
}

bool frmPaymentList::Step_Rows(const QString& path, Database& db, const QString& sql, const QVariantList& args,
                               const std::function<void()>& restart, const std::function<void(Query&)>& take) {
  return Step(path, [&](DbError* e) {
    restart();
    Query q(db, sql);
    q.BindAll(args);
    while (q.Next()) take(q);
    if (q.Error().Failed()) {
      *e = q.Error();
      return false;
    }
    return true;
  });
}

bool frmPaymentList::PaymentList_Load() {
  if (loading_) return false;
  const QString caption = windowTitle();
  suppress_ = true;
  Spread& g = *SpPaymentList;
  g.SetMaxRows(1);
  Totals_Clear();
  groupNo_ = 0;
  lastChart_.clear();
  const int view = View();
  bool ok = view == 1 ? Load_Approvals(caption) : Load_Visits(caption);
  setWindowTitle(caption);
  Totals_Show();
  suppress_ = false;
  return ok;
}

bool frmPaymentList::Load_Visits(const QString& caption) {
  const QString title = QStringLiteral("미승인내역 작성중... ");
  setWindowTitle(title);
  const QDate day = FDate->date();
  const QString ymd = day.toString(QStringLiteral("yyyyMMdd"));
  const QString hdate = day.toString(QStringLiteral("yyyy-MM-dd"));
  const QString listPath = Setting_WaitingDb() + QString::number(day.year()) + QStringLiteral(".mdb");
  std::unique_ptr<Database> list;
  if (!Step_Open(listPath, &list)) return false;
  QString sql = QStringLiteral("SELECT code, Nm, Id, SPrice, BPrice, BiPrice, gb1, gb3 FROM list WHERE YMD = ? AND SPrice >= 5000");
  QVariantList args{ymd};
  const QString field = cboFind->currentText(), text = txtFind->text();
  if (cboFind->currentIndex() > 0 && !text.isEmpty()) {
    const QString column = field == QLatin1String("차트번호")   ? QStringLiteral("code")
                           : field == QLatin1String("환자성명") ? QStringLiteral("Nm")
                           : field == QLatin1String("공제주민번호") ? QStringLiteral("Id")
                                                                  : QString();
    if (!column.isEmpty()) {
      sql += Prefix(column);
      args << text << text;
    } else {
      // the visits carry no receipt or approval columns: such a search finds none of them
      sql += QStringLiteral(" AND 0");
    }
  }
  struct Visit {
    QString code, nm, id;
    double sprice = 0, bprice = 0, biprice = 0;
    int gb1 = 0, gb3 = 0;
  };
  std::vector<Visit> visits;
  if (!Step_Rows(
          listPath, *list, sql, args, [&] { visits.clear(); },
          [&](Query& q) {
            visits.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(2).toString()),
                              q.Value(3).toDouble(), q.Value(4).toDouble(), q.Value(5).toDouble(), q.Value(6).toInt(),
                              q.Value(7).toInt()});
          }))
    return false;

  const QString rcptPath = Setting_ReceiptScreenDb() + QStringLiteral(".mdb");
  std::unique_ptr<Database> rcpt;
  if (QFileInfo::exists(Path_Local(rcptPath)) && !Step_Open(rcptPath, &rcpt)) return false;

  // one read of the approvals for the whole day's visits
  std::unique_ptr<Database> pay;
  if (QFileInfo::exists(Path_Local(Payment_DbPath()))) pay = Database::Open(Payment_DbPath(), Database::ReadOnly);

  const bool all = View() == 2;
  for (size_t i = 0; i < visits.size(); ++i) {
    const Visit& v = visits[i];
    setWindowTitle(title + QString::number(int(100.0 * double(i + 1) / double(visits.size()))) + QLatin1Char('%'));
    Row base;
    base.kind = v.gb3 == 8                                                                         ? QStringLiteral("DRG")
                : (v.gb1 >= 0 && v.gb1 <= 5) || v.gb1 == 12 || v.gb1 == 14 || v.gb1 == 16 ? QStringLiteral("외래")
                                                                                           : QStringLiteral("입원");
    base.chartNo = v.code;
    base.name = v.nm;
    base.id = v.id;
    base.ymd = ymd;
    QString hno;
    PaymentFound found;
    if (pay && Payment_Find(*pay, v.code, ymd, &hno, &found)) {
      if (!all) continue;
      Row r = base;
      r.receiptNo = hno;
      r.amount = Money(found.amount);
      r.approvalDate = ApprovalDay(found.approvalDate);
      r.approvalNo = found.approvalNo;
      Row_Write(r);
      continue;
    }
    bool any = false;
    if (rcpt) {
      struct Header {
        QString hno;
        QVariant hcount;
      };
      std::vector<Header> heads;
      if (!Step_Rows(
              rcptPath, *rcpt,
              QStringLiteral("SELECT HNo, HCount FROM Incmnh WHERE HDate = ? AND trim(hpno) = ? AND "
                             "trim(coalesce(paykey, '')) = '' ORDER BY HCount"),
              {hdate, v.code}, [&] { heads.clear(); },
              [&](Query& q) { heads.push_back({Trim(q.Value(0).toString()), q.Value(1)}); }))
        return false;
      for (const Header& h : heads) {
        Row r = base;
        r.ticked = true;
        r.receiptNo = h.hno.section(QLatin1Char('^'), 1);
        const QChar k = h.hno.isEmpty() ? QChar() : h.hno.at(0);
        r.kind = k == QLatin1Char('1') ? QStringLiteral("외래") : k == QLatin1Char('2') ? QStringLiteral("입원")
                 : k == QLatin1Char('3') ? QStringLiteral("DRG") : base.kind;
        Amounts a;
        if (!Step(rcptPath, [&](DbError* e) {
              a = Receipt_Amounts(*rcpt, hdate, h.hcount, e);
              return !e->Failed();
            }))
          return false;
        r.amount = r.received = Money(a.received);
        r.share = Money(a.share);
        r.nonCovered = Money(a.nonCovered);
        Row_Write(r);
        any = true;
      }
    }
    if (!any) {
      Row r = base;
      r.ticked = true;
      r.amount = r.received = Money(v.sprice);
      r.share = Money(v.bprice);
      r.nonCovered = Money(v.biprice);
      Row_Write(r);
    }
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  }
  return true;
}

bool frmPaymentList::Load_Approvals(const QString& caption) {
  (void)caption;
  setWindowTitle(QStringLiteral("승인내역 작성중... "));
  const QString path = Payment_DbPath();
  if (!QFileInfo::exists(Path_Local(path))) return true;
  std::unique_ptr<Database> db;
  if (!Step_Open(path, &db)) return false;
  const QString ymd = FDate->date().toString(QStringLiteral("yyyyMMdd"));
  QString sql = QStringLiteral("SELECT code, TrackData, HNo, TradePrice, ApprovalDate, Approvalno, YMD FROM payment "
                               "WHERE trim(YMD) = ?");
  QVariantList args{ymd};
  const QString field = cboFind->currentText(), text = txtFind->text();
  const bool search = cboFind->currentIndex() > 0 && !text.isEmpty();
  const bool byId = search && field == QLatin1String("공제주민번호");
  if (search && !byId) {
    const QString column = field == QLatin1String("차트번호")     ? QStringLiteral("trim(code)")
                           : field == QLatin1String("영수증번호") ? QStringLiteral("trim(HNo)")
                           : field == QLatin1String("승인번호")   ? QStringLiteral("trim(Approvalno)")
                                                                  : QStringLiteral("CAST(TradePrice AS TEXT)");
    sql += Prefix(column);
    args << text << text;
  }
  sql += QStringLiteral(" ORDER BY code, Seq");
  struct Approval {
    QString code, id, hno, date, no, ymd;
    int price = 0;
  };
  std::vector<Approval> rows;
  if (!Step_Rows(path, *db, sql, args, [&] { rows.clear(); }, [&](Query& q) {
        // the number is sealed at rest: its search runs on the opened text
        const QString id = Payment_Open(q.Value(1).toString()).left(13);
        if (byId && !id.startsWith(text)) return;
        rows.push_back({Trim(q.Value(0).toString()), id, Trim(q.Value(2).toString()), Trim(q.Value(4).toString()),
                        Trim(q.Value(5).toString()), Trim(q.Value(6).toString()), q.Value(3).toInt()});
      }))
    return false;
  const QString rcptPath = Setting_ReceiptScreenDb() + QStringLiteral(".mdb");
  std::unique_ptr<Database> rcpt;
  if (QFileInfo::exists(Path_Local(rcptPath))) rcpt = Database::Open(rcptPath, Database::ReadOnly);
  // the names come from one open patient database, not one opening per approval
  const auto people = Database::Open(Setting_PersonDb() + QStringLiteral(".mdb"), Database::ReadOnly);
  for (const Approval& a : rows) {
    Row r;
    r.chartNo = a.code;
    r.name = PaymentList_PersonName(people.get(), a.code);
    r.id = a.id;
    r.receiptNo = a.hno;
    r.amount = Money(a.price);
    r.ymd = a.ymd;
    // the amounts of the receipt this approval marked
    if (rcpt && !a.hno.isEmpty()) {
      Query q(*rcpt, QStringLiteral("SELECT HDate, HCount FROM Incmnh WHERE trim(paykey) = ? AND trim(HNo) LIKE '%^' || ?"));
      q.BindAll({a.code, a.hno});
      if (q.Next()) {
        DbError e;
        const Amounts m = Receipt_Amounts(*rcpt, q.Value(0).toString(), q.Value(1), &e);
        r.received = Money(m.received);
        r.share = Money(m.share);
        r.nonCovered = Money(m.nonCovered);
      }
    }
    r.approvalDate = ApprovalDay(a.date);
    r.approvalNo = a.no;
    r.ticked = true;
    Row_Write(r);
  }
  return true;
}

// --- ticks

void frmPaymentList::Tick_Changed(int row) {
  if (loading_ || suppress_ || !Is_DataRow(row)) return;
  Spread& g = *SpPaymentList;
  const bool on = Trim(g.GetText(row, 2)) == QLatin1String("1");
  if (!on) {
    --groups_;
    Totals_Add(row, -1);
  } else {
    const QString group = g.GetText(row, 15);
    int other = 0;
    for (int r = row - 1; r >= 2 && !other; --r) {
      if (g.GetText(r, 15) != group) break;
      if (Trim(g.GetText(r, 2)) == QLatin1String("1")) other = r;
    }
    if (!other && row >= 2)
      for (int r = row + 1; r <= g.MaxRows(); ++r) {
        if (g.GetText(r, 15) != group) break;
        if (Trim(g.GetText(r, 2)) == QLatin1String("1")) {
          other = r;
          break;
        }
      }
    if (other) {
      Totals_Add(other, -1);
      g.SetText(other, 2, QStringLiteral("0"));  // its own event is not raised
    } else {
      ++groups_;
    }
    Totals_Add(row, 1);
  }
  Totals_Show();
}

void frmPaymentList::Tick_Set(int row, bool on) {
  if (!Is_DataRow(row)) return;
  Spread& g = *SpPaymentList;
  if ((Trim(g.GetText(row, 2)) == QLatin1String("1")) == on) return;
  g.SetText(row, 2, on ? QStringLiteral("1") : QStringLiteral("0"));
  Tick_Changed(row);
}

void frmPaymentList::Grid_RightClick() {
  const int row = SpPaymentList->ActiveRow();
  if (row >= 2 && !Is_DataRow(row)) return;  // a separator row
  mnu1->popup(QCursor::pos());
}

void frmPaymentList::Mnu11_Click(int index) {
  Spread& g = *SpPaymentList;
  const int n = g.MaxRows();
  auto ticked = [&](int r) { return Trim(g.GetText(r, 2)) == QLatin1String("1"); };
  auto approved = [&](int r) { return !Trim(g.GetText(r, 14)).isEmpty(); };
  switch (index) {
    case 0:
      for (int r = 2; r <= n; ++r)
        if (Is_DataRow(r) && !Trim(g.GetText(r, 1)).isEmpty() && !ticked(r)) Tick_Set(r, true);
      break;
    case 1:
      for (int r = 2; r <= n; ++r)
        if (ticked(r)) Tick_Set(r, false);
      break;
    case 3:
    case 6:
      for (int r = 2; r <= n; ++r)
        if (Is_DataRow(r) && approved(r) == (index == 3) && !ticked(r)) Tick_Set(r, true);
      break;
    case 4:
    case 7:
      for (int r = 2; r <= n; ++r)
        if (ticked(r) && approved(r) == (index == 4)) Tick_Set(r, false);
      break;
    case 9:
    case 10: Tick_Set(g.ActiveRow(), index == 9); break;
    default: break;
  }
}

// --- the batch run

void frmPaymentList::PaymentList_Batch(bool approve) {
  const QString caption = cmdExecute[approve ? 1 : 2]->text();
  if (Msg_Box(QStringLiteral("총 [") + QString::number(groups_) + QStringLiteral("건]을 ") + caption +
                  QStringLiteral("하시겠습니까?"),
              vbQuestion + vbYesNo, kOk) != vbYes)
    return;
  suppress_ = true;
  frmPayment w(host_, this);
  w.Job.Batch = true;
  w.Job.ErrMsg = &ErrMsg;
  Spread& g = *SpPaymentList;
  for (int row = 2; row <= g.MaxRows(); ++row) {
    if (!Is_DataRow(row) || Trim(g.GetText(row, 2)) != QLatin1String("1")) continue;
    CashReceiptJob& j = w.Job;
    j.RC_Gubun = approve ? QStringLiteral("R") : QStringLiteral("C");
    if (!approve) {
      const QString d = Trim(g.GetText(row, 13)).remove(QLatin1Char('-'));
      j.FApprovalDate = d.mid(2, 6);
      j.FApprovalNo = Trim(g.GetText(row, 14));
    }
    j.ChartNo = g.GetText(row, 17);
    const QString no = Trim(g.GetText(row, 8));
    if (!no.isEmpty()) {
      j.HNo = no;
      w.HCount = int32_t(Val(no.mid(no.indexOf(QLatin1Char('-')) + 1)));
      w.HDate = Dashed(no.left(8));
    } else {
      j.HNo.clear();
      w.HDate.clear();
      w.HCount = 0;
    }
    j.Id = Trim(g.GetText(row, 7)).remove(QLatin1Char('-'));
    j.YMD = g.GetText(row, 16);
    j.Price = int32_t(Round_HalfEven(Cell_Number(g.GetText(row, 9))));
    ErrMsg.clear();
    j.rrlt = j.crlt = false;
    Show_Modal(&w);
    const bool done = approve ? j.rrlt : j.crlt;
    if (!done) {
      g.SetText(row, 13, ErrMsg);
      continue;
    }
    g.SetText(row, 2, QStringLiteral("0"));
    g.SetRow(row);
    g.SetCol(-1);
    if (approve) {
      g.SetText(row, 13, ApprovalDay(Rec_Payment.ApprovalDate));
      g.SetText(row, 14, Trim(Rec_Payment.Approvalno));
      g.SetBackColor(kApprovedColor);
    } else {
      g.SetText(row, 13, QString());
      g.SetText(row, 14, QString());
      g.SetBackColor(kCancelledColor);
    }
  }
  Msg_Box(caption + QStringLiteral(" 작업완료"), vbInformation, kOk);
  w.Job.Batch = false;
  w.Job.ErrMsg = nullptr;
  suppress_ = false;
}

}  // namespace qel
