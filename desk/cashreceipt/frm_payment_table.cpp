#include "desk/cashreceipt/frm_payment_table.h"

#include <QComboBox>
#include <cmath>
#include <QDate>
#include <QFileInfo>
#include <QLocale>
#include <QPushButton>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kFirstDay = 3, kTotals = 34;

QString Amount(double v) { return QLocale(QLocale::English).toString(qlonglong(Round_HalfEven(v))); }

}  // namespace

frmPaymentTable::frmPaymentTable(QWidget* centreOn, bool drg, QWidget* parent) : QDialog(parent), drg_(drg) {
  setObjectName(QStringLiteral("frmPaymentTable"));
  setWindowTitle(QStringLiteral("일자별 현금영수증 승인결과"));
  resize(Px(12000), Px(9600));
  cboYear = new QComboBox(this);
  cboYear->setObjectName(QStringLiteral("cboYear"));
  Place(cboYear, 120, 120, 1100, 360);
  cboMonth = new QComboBox(this);
  cboMonth->setObjectName(QStringLiteral("cboMonth"));
  Place(cboMonth, 1300, 120, 800, 360);
  static const char* const cmds[] = {"검 색", "출 력", "종 료"};
  for (int i = 0; i < 3; ++i) {
    cmdExecute[size_t(i)] = new QPushButton(QString::fromUtf8(cmds[i]), this);
    cmdExecute[size_t(i)]->setObjectName(QStringLiteral("cmdExecute_%1").arg(i));
    Place(cmdExecute[size_t(i)], 2300 + i * 1200, 100, 1150, 400);
  }
  connect(cmdExecute[0], &QPushButton::clicked, this, [this] { PaymentTable_Load(); });
  connect(cmdExecute[1], &QPushButton::clicked, this, [this] { PaymentTable_Print(); });
  connect(cmdExecute[2], &QPushButton::clicked, this, [this] { close(); });

  spPayment = new Spread(this);
  spPayment->setObjectName(QStringLiteral("spPayment"));
  spPaymentView = new SpreadView(spPayment, this);
  Place(spPaymentView, 120, 600, 11760, 8880);
  Spread& g = *spPayment;
  g.SetMaxCols(9);
  g.SetMaxRows(kTotals);
  // rows 1 and 2 are the table's own headings and column 1 its day labels: no letters or numbers
  // of the grid over them
  g.SetRowHidden(0, true);
  g.SetColHidden(0, true);
  g.SetText(1, 1, QStringLiteral("일"));
  g.SetText(2, 1, QStringLiteral("자"));
  static const char* const pairs[] = {"총 진료받은 환자", "현금영수증 승인 대상", "승인받은 환자", "미승인 환자"};
  for (int i = 0; i < 4; ++i) {
    g.SetText(1, 2 + 2 * i, QString::fromUtf8(pairs[i]));
    g.SetText(2, 2 + 2 * i, QStringLiteral("환자수"));
    g.SetText(2, 3 + 2 * i, QStringLiteral("총수납액"));
  }
  for (int d = 1; d <= 31; ++d) g.SetText(d + 2, 1, QString::number(d));
  g.SetText(kTotals, 1, QStringLiteral("계"));
  g.SetColWidth(1, 5);
  for (int c = 2; c <= 9; ++c) {
    g.SetColWidth(c, c % 2 == 0 ? 8 : 12);
    g.SetRow(-1);
    g.SetCol(c);
    g.SetTypeHAlign(Spread::AlignRight);
  }
  // each heading of row 1 over its pair of columns, whole and centred there
  for (int c = 2; c <= 8; c += 2) {
    spPaymentView->setSpan(0, c - 1, 1, 2);
    for (int r = 1; r <= 2; ++r) {
      g.SetRow(r);
      g.SetCol(c);
      g.SetTypeHAlign(Spread::AlignCenter);
    }
    g.SetRow(2);
    g.SetCol(c + 1);
    g.SetTypeHAlign(Spread::AlignCenter);
  }
  g.SetOperationMode(Spread::OperationModeReadOnly);

  // the load: the lists, the place, the current month
  const QDate today = Clock_Today();
  for (int y = 2005; y <= today.year(); ++y) cboYear->addItem(QString::number(y));
  for (int m = 1; m <= 12; ++m) cboMonth->addItem(QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0')));
  cboYear->setCurrentIndex(cboYear->count() - 1);
  cboMonth->setCurrentIndex(today.month() - 1);
  if (centreOn) {
    const QRect h = centreOn->geometry();
    move(h.left() + (h.width() - width()) / 2, h.top() + (h.height() - height()) / 2);
  }
  PaymentTable_Load();
}

frmPaymentTable::~frmPaymentTable() = default;

bool frmPaymentTable::PaymentTable_Load() {
  Spread& g = *spPayment;
  const int year = cboYear->currentText().toInt();
  const int month = cboMonth->currentText().toInt();
  const QString listPath = Setting_WaitingDb() + QString::number(year) + QStringLiteral(".mdb");
  const QString payPath = Payment_DbPath();
  const int limit = drg_ ? 0 : std::max(0, int(Setting_DbOpenRetriesValue()));
  int failures = 0;
  QString inUse = listPath;
  // one failing step is tried again while the load's failures stay within the setting
  auto attempt = [&](const std::function<bool(DbError*)>& step) {
    for (;;) {
      DbError e;
      if (step(&e)) return true;
      if (++failures > limit) {
        Msg_Box(QStringLiteral("오류번호 : ") + QString::number(e.code) + QStringLiteral("\r\n오류내용 : ") + e.text +
                    QStringLiteral("\r\n(") + inUse + QLatin1Char(')'),
                vbExclamation, QStringLiteral("확인"));
        return false;
      }
    }
  };
  std::unique_ptr<Database> list, pay;
  if (!attempt([&](DbError* e) { return (list = Database::Open(listPath, Database::ReadOnly, e)) != nullptr; }))
    return false;
  if (QFileInfo::exists(Path_Local(payPath))) {
    inUse = payPath;
    if (!attempt([&](DbError* e) { return (pay = Database::Open(payPath, Database::ReadOnly, e)) != nullptr; }))
      return false;
  }
  g.ClearRange(kFirstDay, 2, g.MaxRows(), g.MaxCols(), true);

  auto countSum = [&](Database& db, const QString& sql, const QVariant& key, int* count, double* sum) {
    return attempt([&](DbError* e) {
      Query q(db, sql);
      q.BindAll({key});
      if (!q.Next()) {
        *e = q.Error();
        return !e->Failed();
      }
      *count = q.Value(0).toInt();
      *sum = q.Value(1).toDouble();
      return true;
    });
  };
  for (int day = 1; day <= 31; ++day) {
    const int row = day + 2;
    const QDate d(year, month, day);
    if (!d.isValid()) continue;  // the month has no such day
    const QString ymd = d.toString(QStringLiteral("yyyyMMdd"));
    int n = 0;
    double s = 0;
    inUse = listPath;
    if (!countSum(*list, QStringLiteral("SELECT count(*), coalesce(sum(SPrice), 0) FROM list WHERE YMD = ?"), ymd, &n, &s))
      return false;
    if (n > 0) {
      g.SetText(row, 2, QString::number(n));
      g.SetText(row, 3, Amount(s));
    }
    int targets = 0;
    double targetSum = 0;
    if (!countSum(*list,
                  QStringLiteral("SELECT count(*), coalesce(sum(SPrice), 0) FROM list WHERE YMD = ? AND SPrice >= 5000"),
                  ymd, &targets, &targetSum))
      return false;
    if (targets > 0) {
      g.SetText(row, 4, QString::number(targets));
      g.SetText(row, 5, Amount(targetSum));
    }
    int approved = 0;
    double approvedSum = 0;
    if (pay) {
      inUse = payPath;
      if (!countSum(*pay,
                    QStringLiteral("SELECT count(*), coalesce(sum(TradePrice), 0) FROM payment WHERE trim(ApprovalDate) = ?"),
                    d.toString(QStringLiteral("yyMMdd")), &approved, &approvedSum))
        return false;
    }
    if (approved > 0) {
      g.SetText(row, 6, QString::number(approved));
      g.SetText(row, 7, Amount(approvedSum));
    }
    // approvals of earlier visits can outnumber the day's targets: nothing is left then
    const int left = int(Cell_Number(g.GetText(row, 4)) - Cell_Number(g.GetText(row, 6)));
    if (left >= 1) {
      g.SetText(row, 8, QString::number(left));
      g.SetText(row, 9, Amount(Cell_Number(g.GetText(row, 5)) - Cell_Number(g.GetText(row, 7))));
    }
  }
  for (int c = 2; c <= g.MaxCols(); ++c) {
    double sum = 0;
    for (int r = kFirstDay; r <= 33; ++r) sum += Cell_Number(g.GetText(r, c));
    g.SetText(kTotals, c, c % 2 == 0 ? QString::number(qlonglong(sum)) : Amount(sum));
  }
  return true;
}

namespace {

// The sheet laid for paper, on a copy of the screen's: the title row above it (none in the DRG
// programs), each heading of row 1 over its pair of columns and the table's lines as cell borders.
void PaymentTable_Paper(const Spread& sheet, const QString& title, Spread* paper) {
  paper->LoadFromBytes(sheet.SaveToBytes());
  Spread& p = *paper;
  Spread::Batch b(&p);
  int heads = 1;  // the row of the pairs' headings
  if (!title.isEmpty()) {
    p.SetMaxRows(p.MaxRows() + 1);
    p.InsertRows(1, 1);
    p.SetRowHeight(1, 2 * 12.75);
    p.SetText(1, 2, title);
    // the title runs on over the empty cells of its row, in the type its row's height is doubled for
    p.SetRow(1);
    p.SetCol(2);
    p.SetTypeHAlign(Spread::AlignLeft);
    p.SetFontSize(14);
    p.SetFontBold(true);
    heads = 2;
  }
  // the table's lines as the cells' own borders: the title row has none, and no line runs between
  // the two columns of a pair under its heading
  for (int r = heads; r <= p.MaxRows(); ++r)
    for (int c = 1; c <= p.MaxCols(); ++c) {
      p.SetRow(r);
      p.SetCol(c);
      int sides = Spread::BorderLeft | Spread::BorderRight | Spread::BorderTop | Spread::BorderBottom;
      if (r == heads && c >= 2) sides &= c % 2 == 0 ? ~Spread::BorderRight : ~Spread::BorderLeft;
      p.SetCellBorder(sides);
    }
  // each heading over its pair of columns: on paper there is no span, so the heading stands in the
  // pair's first cell and runs on over the empty second, moved to the pair's middle by blanks
  for (int c = 2; c + 1 <= p.MaxCols(); c += 2) {
    const QString head = Trim(p.GetText(heads, c));
    if (head.isEmpty()) continue;
    const CellFormat f = p.Format(heads, c);
    PrintFont font;
    if (!f.fontName.isEmpty()) font.name = f.fontName;
    font.size = f.fontSize > 0 ? f.fontSize : 9;  // the grid print's own type
    font.bold = f.bold;
    constexpr double kPad = 40, kTwipsPerChar = 120;  // the print's margin in a cell, a character's width
    const double pair = (p.ColWidth(c) + p.ColWidth(c + 1)) * kTwipsPerChar;
    const double blank = std::max(1.0, Text_WidthTwips(font, QStringLiteral(" ")));
    const int lead = std::max(0, int(std::lround(((pair - Text_WidthTwips(font, head)) / 2 - kPad) / blank)));
    p.SetText(heads, c, QString(lead, QLatin1Char(' ')) + head);
    p.SetRow(heads);
    p.SetCol(c);
    p.SetTypeHAlign(Spread::AlignLeft);
  }
}

}  // namespace

bool frmPaymentTable::PaymentTable_Print() {
  // the sheet on screen stays as it is: the paper is laid on a copy of it
  Spread paper;
  const QString title = drg_ ? QString()
                             : cboYear->currentText() + QStringLiteral("년 ") + cboMonth->currentText() +
                                   QStringLiteral("월 일자별 현금영수증 승인결과");
  PaymentTable_Paper(*spPayment, title, &paper);
  GridPrintOptions o;
  o.fitToPage = true;
  o.gridLines = false;  // the cells' borders draw the table
  o.border = false;
  QString err;
  const bool ok = Print_Document(Grid_PrintMoved(paper, o, 567, 567), PrinterChoice{}, &err);
  if (!ok) Msg_Box(err.isEmpty() ? QStringLiteral("프린터로 출력하지 못했습니다.") : err, vbExclamation, QStringLiteral("확인"));
  return ok;
}

}  // namespace qel
