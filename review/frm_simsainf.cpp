/*
 * Runs the dialog that picks a period and a set of visits for a recalculation or review run.
 * Visits of the period are read from a database into the first grid, and the user copies the
 * wanted ones into the second, which Visits() returns as date and chart number pairs. Pressing a
 * run button stores the period, filter and options in the Simsa_ values and KindFilter, then
 * accepts the dialog; the calculation itself is not done here. Loading and running both pass
 * through Period_Read, so neither goes ahead with an invalid period or one that crosses a month.
 */
#include "review/frm_simsainf.h"

#include <QCheckBox>
#include <algorithm>
#include <functional>
#include <QComboBox>
#include <QDate>
#include <QKeyEvent>
#include <QLineEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/paths.h"
#include "fee/claim_list.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "review/simsa_run.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// A run button that tells which mouse button pressed it.
class SimsaInfButton : public QPushButton {
 public:
  SimsaInfButton(const QString& text, QWidget* parent, std::function<void(int)> pressed)
      : QPushButton(text, parent), pressed_(std::move(pressed)) {}

 protected:
  // QPushButton emits clicked only for the left button, so a right release is caught here and
  // reported as 2. It returns without calling the base and counts only inside the button, so
  // dragging off before releasing cancels it, as with a left click.
  void mouseReleaseEvent(QMouseEvent* e) override {
    if (e->button() == Qt::RightButton && rect().contains(e->position().toPoint())) {
      pressed_(2);
      return;
    }
    QPushButton::mouseReleaseEvent(e);
  }

 private:
  std::function<void(int)> pressed_;
};

// Headings for grid columns 1 to 9, used when the saved grid layout can't be loaded. The loop that
// reads them runs to 9, so the array must keep at least nine entries.
const char* const kSimsaInfHeads[] = {"일자", "챠트번호", "성명", "구분", "조합", "총진료비", "본인부담", "청구액", "장애"};

}  // namespace

frmSimSaInf::frmSimSaInf(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmSimSaInf"));
  setWindowTitle(QStringLiteral("보험심사"));
  auto* box = new QVBoxLayout(this);
  auto* top = new QHBoxLayout;
  const char* const panels[] = {"시작일자", "끝 일자"};
  for (int i = 0; i < 2; ++i) {
    auto* g = new QGroupBox(QString::fromUtf8(panels[i]), this);
    auto* l = new QHBoxLayout(g);
    SimComBoDay[size_t(i)] = new QComboBox(g);
    SimComBoDay[size_t(i)]->setEditable(true);
    SimComBoDay[size_t(i)]->setObjectName(QStringLiteral("SimComBoDay_%1").arg(i));
    SimComBoDay[size_t(i)]->installEventFilter(this);  // keys come to the combo, which hands them on
    SimComBoDay[size_t(i)]->lineEdit()->installEventFilter(this);
    l->addWidget(SimComBoDay[size_t(i)]);
    top->addWidget(g);
  }
  Combo1 = new QComboBox(this);
  Combo1->addItems({QStringLiteral("0.ALL"), QStringLiteral("1.의료보험"), QStringLiteral("2.자보"), QStringLiteral("3.산재")});
  top->addWidget(Combo1);
  Check1 = new QCheckBox(QStringLiteral("처방전"), this);
  Check2 = new QCheckBox(QStringLiteral("수납적용"), this);
  top->addWidget(Check1);
  top->addWidget(Check2);
  SSCommand6 = new QPushButton(QStringLiteral("불러오기"), this);
  top->addWidget(SSCommand6);
  top->addStretch(1);
  box->addLayout(top);

  auto* grids = new QHBoxLayout;
  auto* moves = new QVBoxLayout;
  const char* const moveText[] = {"선택 >", "전체 >>", "비우기"};
  for (int i = 0; i < 2; ++i) {
    SimSaSpread[size_t(i)] = new Spread(0, 9, this);
    SimSaView[size_t(i)] = new SpreadView(SimSaSpread[size_t(i)], this);
  }
  for (int i = 0; i < 3; ++i) {
    MastCom[size_t(i)] = new QPushButton(QString::fromUtf8(moveText[i]), this);
    moves->addWidget(MastCom[size_t(i)]);
    connect(MastCom[size_t(i)], &QPushButton::clicked, this, [this, i] { MastCom_Click(i); });
  }
  moves->addStretch(1);
  grids->addWidget(SimSaView[0], 1);
  grids->addLayout(moves);
  grids->addWidget(SimSaView[1], 1);
  box->addLayout(grids, 1);

  auto* bottom = new QHBoxLayout;
  const char* const runText[] = {"다시계산", "심  사", "종  료"};
  bottom->addStretch(1);
  for (int i = 0; i < 3; ++i) {
    Command1[size_t(i)] = new SimsaInfButton(QString::fromUtf8(runText[i]), this, [this, i](int b) { Command1_Click(i, b); });
    // Left clicks and keyboard presses arrive through clicked as button 1, while the callback
    // given to the constructor delivers only right clicks. One press therefore never runs
    // Command1_Click twice.
    connect(Command1[size_t(i)], &QPushButton::clicked, this, [this, i] { Command1_Click(i, 1); });
    bottom->addWidget(Command1[size_t(i)]);
  }
  box->addLayout(bottom);
  connect(Check1, &QCheckBox::clicked, this, [this] { Check1_Click(); });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  resize(1100, 640);
  // Must stay last, since it fills the combos and grids and hides Check2, all of which have to
  // exist by then.
  Form_Load();
}

void frmSimSaInf::Form_Load() {
  move(0, 1275 / 15);
  // the days of last month and this month, the first and last of last month chosen (the month
  // usually reviewed before its claim)
  const QDate today = Clock_Today();
  // Going to day 1 before stepping back a month avoids month-end clamping. With today at
  // 2024-03-15 the lists run from 2024-02-01 to 2024-03-15, and 2024-02-01 and 2024-02-29 are
  // preselected.
  const QDate first = QDate(today.year(), today.month(), 1).addMonths(-1);
  for (QComboBox* c : SimComBoDay) {
    c->clear();
    for (QDate d = first; d <= today; d = d.addDays(1)) c->addItem(d.toString(QStringLiteral("yyyy-MM-dd")));
  }
  SimComBoDay[0]->setCurrentText(first.toString(QStringLiteral("yyyy-MM-dd")));
  SimComBoDay[1]->setCurrentText(first.addDays(first.daysInMonth() - 1).toString(QStringLiteral("yyyy-MM-dd")));
  for (int i = 0; i < 2; ++i) {
    Spread& g = *SimSaSpread[size_t(i)];
    if (!g.LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\SimSaSp0.ss2"))) {
      g.SetMaxCols(9);
      for (int c = 1; c <= 9; ++c) g.SetText(0, c, QString::fromUtf8(kSimsaInfHeads[c - 1]));
    }
    Grid_Empty(i);
  }
  Combo1->setCurrentIndex(1);
  Check2->setVisible(false);
}

// Lets a new date be typed over a complete one. With "2024-03-15" shown and nothing selected, a
// typed digit first selects the whole text, so the digit replaces it instead of being inserted. A
// partly typed date such as "2024-03" is not eight digits and is left alone. The key itself is not
// consumed here; it goes on to the edit.
bool frmSimSaInf::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    const QString typed = static_cast<QKeyEvent*>(event)->text();
    for (QComboBox* c : SimComBoDay) {
      QLineEdit* e = c->lineEdit();
      if ((watched != e && watched != c) || typed.size() != 1 || !typed[0].isDigit() || e->hasSelectedText()) continue;
      const QString shown = e->text().remove(QLatin1Char('-')).trimmed();
      if (shown.size() == 8 && QDate::fromString(shown, QStringLiteral("yyyyMMdd")).isValid()) e->selectAll();
    }
  }
  return QDialog::eventFilter(watched, event);
}

void frmSimSaInf::Check1_Click() {
  if (Check1->isChecked()) Check2->setVisible(true);
}

void frmSimSaInf::Grid_Empty(int index) {
  Spread& g = *SimSaSpread[size_t(index)];
  // The range starts at row 1, so the headings in row 0 survive. The lower bound of 1 keeps the
  // range valid when the grid already has no rows.
  g.ClearRange(1, 1, std::max(1, g.MaxRows()), g.MaxCols(), true);
  g.SetMaxRows(0);
}

// Hands back both dates as yyyyMMdd without hyphens, the form the queries bind and the database
// names are cut from. Both outputs are written even when the result is false, so use them only
// after true.
bool frmSimSaInf::Period_Read(QString* from, QString* to) const {
  *from = QString(SimComBoDay[0]->currentText()).remove(QLatin1Char('-')).trimmed();
  *to = QString(SimComBoDay[1]->currentText()).remove(QLatin1Char('-')).trimmed();
  const QDate a = QDate::fromString(*from, QStringLiteral("yyyyMMdd")), b = QDate::fromString(*to, QStringLiteral("yyyyMMdd"));
  if (!a.isValid() || !b.isValid() || a > b) {
    Msg_Box(QStringLiteral("시작일자와 끝 일자를 바르게 입력하십시오."), vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // the run reads the copies of one month
  if (from->left(6) != to->left(6)) {
    Msg_Box(QStringLiteral("심사 기간은 한 달 안에서 정하십시오.\r\n(시작일자와 끝 일자가 같은 달이어야 합니다.)"), vbExclamation,
            QStringLiteral("확인"));
    return false;
  }
  return true;
}

void frmSimSaInf::SSCommand6_Click() {
  QString from, to;
  if (!Period_Read(&from, &to)) return;
  // Emptied only after the period has passed, so a rejected period keeps the old list, while a
  // missing or unopenable database leaves the grid empty.
  Grid_Empty(0);
  // The filter is pasted between the date conditions and ORDER BY, so it has to continue a WHERE
  // clause and bring no placeholders, because exactly two values are bound. An index of -1
  // (nothing chosen) becomes 0.
  const QString filter = Simsa_KindSql(int16_t(std::max(0, Combo1->currentIndex())));
  QString sql;
  QStringList cols;
  if (Check1->isChecked()) {
    // This source is named by year and the other by yymm: a period in February 2024 appends "2024"
    // here and "2402" in the other branch. One file is enough because the period stays within one
    // month.
    Ask_ChartDb = Setting_WaitingDb() + from.left(4);
    sql = QStringLiteral("SELECT * FROM list WHERE tn3 > 0 AND ymd >= ? AND ymd <= ?") + filter + QStringLiteral(" ORDER BY ymd ASC, tn3 ASC");
    // Eight columns against nine in the other branch, so the last grid column stays blank for this
    // source. The order of the names is the order of the grid columns, and the first two must
    // remain date and chart number, which the duplicate check, the sort and Visits() rely on.
    cols = {"YMD", "code", "Nm", "tn2", "AsCode", "TotPrice", "BPrice", "CPrice"};
  } else {
    Ask_ChartDb = Setting_ChartDb() + from.mid(2, 4);
    sql = QStringLiteral("SELECT * FROM slip WHERE No = '01' AND gb1 <> 0 AND gb1 <> 6 AND ymd >= ? AND ymd <= ?") + filter +
          QStringLiteral(" ORDER BY code, ymd ASC");
    cols = {"YMD", "code", "Nm", "YulYek", "Johap", "Tot", "bu", "Cho", "Jang"};
  }
  const QString path = Ask_ChartDb + QStringLiteral(".mdb");
  if (!File_Exists(path)) {
    Msg_Box(Ask_ChartDb + QStringLiteral(" 화일 찾을수가 없습니다."));
    return;
  }
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) {
    Msg_Box(Ask_ChartDb + QStringLiteral(" 데이타베이스 확인\r\n") + e.text);
    return;
  }
  // Counts the same selection beforehand, only to show progress in the title: row 40 of 200 shows
  // 20%.
  const int total = db->Scalar(QStringLiteral("SELECT count(*) FROM (") + sql + QLatin1Char(')'), {from, to}).toInt();
  Query q(*db, sql);
  q.BindAll({from, to});
  const QString caption = windowTitle();
  Spread& g = *SimSaSpread[0];
  Spread::Batch batch(&g);
  std::vector<int> at;
  int row = 0;
  while (q.Next()) {
    // Column positions are looked up once, on the first row. A column the table lacks gives a
    // negative position and an empty cell instead of stopping the load.
    if (at.empty())
      for (const QString& c : cols) at.push_back(q.ColumnIndex(c));
    ++row;
    g.SetMaxRows(row);
    for (int c = 0; c < int(cols.size()); ++c)
      g.SetText(row, c + 1, at[size_t(c)] < 0 ? QString() : Trim(q.Value(at[size_t(c)]).toString()));
    if (total > 0 && row % 20 == 0)
      setWindowTitle(QStringLiteral("심사 List Loading : ") + QString::number(row * 100 / total) + QStringLiteral("%"));
  }
  // A read that fails midway still leaves the rows fetched so far in the grid.
  if (q.Error().Failed()) Msg_Box(Ask_ChartDb + QStringLiteral(" 데이타베이스 확인\r\n") + q.Error().text);
  setWindowTitle(caption);
}

// Appends without looking for duplicates; the caller has to check or empty the target first.
void frmSimSaInf::Row_Append(int row) {
  Spread& a = *SimSaSpread[0];
  Spread& b = *SimSaSpread[1];
  const int to = b.MaxRows() + 1;
  b.SetMaxRows(to);
  for (int c = 1; c <= a.MaxCols(); ++c) b.SetText(to, c, a.GetText(row, c));
}

void frmSimSaInf::MastCom_Click(int index) {
  Spread& a = *SimSaSpread[0];
  Spread& b = *SimSaSpread[1];
  const QString caption = windowTitle();
  if (index == 0) {
    int r1 = a.SelBlockRow(), r2 = a.SelBlockRow2();
    // Without a selected block the active row is taken as a block of one.
    if (r1 <= 0 && a.ActiveRow() > 0) r1 = r2 = a.ActiveRow();
    if (r1 <= 0) return;
    if (r1 > r2) std::swap(r1, r2);
    if (r1 == -1 || r2 > a.MaxRows()) r2 = a.MaxRows();
    for (int r = r1; r <= r2; ++r) {
      // Rows with no date are passed over, and so are visits whose date and chart number are
      // already in the second grid, so repeating a selection adds nothing.
      if (Trim(a.GetText(r, 1)).isEmpty()) continue;
      bool there = false;
      for (int k = 1; k <= b.MaxRows() && !there; ++k)
        there = b.GetText(k, 1) == a.GetText(r, 1) && b.GetText(k, 2) == a.GetText(r, 2);
      if (!there) Row_Append(r);
      setWindowTitle(QStringLiteral("선택 List 넘기기...... ") + QString::number((r - r1 + 1) * 100 / (r2 - r1 + 1)) + QStringLiteral("%"));
    }
    // Rows picked in several goes arrive in the order of picking, so the whole second grid is
    // sorted again. Cells are compared as text: chart number "10" comes before "9" unless the
    // numbers are padded. Lists taken with Check1 ticked keep the order of picking.
    if (!Check1->isChecked() && b.MaxRows() > 1) {
      // by chart number, then date
      std::vector<QStringList> rows;
      for (int r = 1; r <= b.MaxRows(); ++r) {
        QStringList cells;
        for (int c = 1; c <= b.MaxCols(); ++c) cells << b.GetText(r, c);
        rows.push_back(cells);
      }
      std::stable_sort(rows.begin(), rows.end(), [](const QStringList& x, const QStringList& y) {
        return x.value(1) != y.value(1) ? x.value(1) < y.value(1) : x.value(0) < y.value(0);
      });
      for (int r = 1; r <= int(rows.size()); ++r)
        for (int c = 1; c <= b.MaxCols(); ++c) b.SetText(r, c, rows[size_t(r - 1)].value(c - 1));
    }
  } else if (index == 1) {
    // Emptying first is what prevents duplicates here, since this branch copies every row
    // unchecked and in loaded order.
    Grid_Empty(1);
    const int n = a.MaxRows();
    for (int r = 1; r <= n; ++r) {
      Row_Append(r);
      setWindowTitle(QStringLiteral("Loading....... ") + QString::number(r * 100 / n) + QStringLiteral("%"));
    }
  } else {
    Grid_Empty(1);
  }
  // Restores the title that the progress text replaced; the early return above happens before the
  // title is touched.
  setWindowTitle(caption);
}

// Pairs follow the order of the second grid, with dates in the form the database gave them. Rows
// missing either value are dropped.
std::vector<std::pair<QString, QString>> frmSimSaInf::Visits() const {
  std::vector<std::pair<QString, QString>> v;
  const Spread& b = *SimSaSpread[1];
  for (int r = 1; r <= b.MaxRows(); ++r) {
    const QString date = Trim(b.GetText(r, 1)), chart = Trim(b.GetText(r, 2));
    if (!date.isEmpty() && !chart.isEmpty()) v.emplace_back(date, chart);
  }
  return v;
}

void frmSimSaInf::Command1_Click(int index, int button) {
  // Closing clears the period and sets the action to 0, which sets it apart from the runs, stored
  // as 1 (recalculate) and 2 (review). It skips the period check, so bad dates can't keep the
  // dialog open.
  if (index == 2) {
    Simsa_From.clear();
    Simsa_To.clear();
    Simsa_Action = 0;
    reject();
    return;
  }
  QString from, to;
  // Nothing has been stored yet at this point, so a refused period leaves the earlier settings
  // untouched and the dialog open.
  if (!Period_Read(&from, &to)) return;
  Simsa_RightStart = button == 2;
  Simsa_RxCheck = Check1->isChecked();
  Simsa_PayCheck = Check2->isChecked();
  Simsa_Action = int16_t(index + 1);
  Simsa_From = from;
  Simsa_To = to;
  KindFilter = int16_t(std::max(0, Combo1->currentIndex()));
  // Reset on each run so that an earlier yes does not carry over. The question comes only for a
  // left-click recalculation with Hosp_Kind zero and a period in 2007-07 or 2007-08, and No is its
  // default button.
  Simsa_AutoDisDay = false;
  if (button != 2 && index == 0 && !Hosp_Kind && (from.left(6) == QLatin1String("200707") || from.left(6) == QLatin1String("200708")))
    Simsa_AutoDisDay = Msg_Box(QStringLiteral("외래 병명누락 진료분의 일자별 병명을 자동 생성하시겠습니까?"),
                               vbYesNo | vbQuestion | vbDefaultButton2, QStringLiteral("병명 자동 생성 확인")) == vbYes;
  hide();
  // Everything above must be stored before this, because accept() ends a modal run and control
  // returns to whoever opened the dialog.
  accept();
}

}  // namespace qel
