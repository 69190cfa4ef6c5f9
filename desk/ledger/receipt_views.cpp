/*
 * Builds and refills two receipt forms, the payment confirmation and the simplified receipt, from
 * the rows of a payment ledger. The design functions lay down labels, widths and alignment once;
 * the reset functions then blank the variable cells and write patient, clinic and date, so a
 * design has to come before the first reset. The fill resets both forms itself, walks the ledger
 * from oldest to newest, and gathers scratch rows, confirmation lines and running sums in that
 * single pass. The edit handlers read amounts back from the grid text, so the cells themselves are
 * the only state between calls. Rows below the confirmation's lines are found by their distance
 * from MaxRows, because the line block grows with the number of visits.
 */
#include "desk/ledger/receipt_views.h"

#include <QFontMetrics>
#include <QLocale>
#include <QPointer>
#include <QStyle>
#include <QTimer>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/ledger_pos_text.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// With 33 rows the last line is row 22 (MaxRows - 11), the totals are in row 23 (MaxRows - 10) and
// the deduction total is in row 24 (MaxRows - 9). The functions below use these same offsets, so a
// row added under the lines shifts them all.
constexpr int kView0Rows = 33;
constexpr int kFirstLine = 9;


// "#,###": blank for zero.
QString Amount(int64_t v) {
  if (v == 0) return QString();
  return QLocale(QLocale::English).toString(qlonglong(v));
}
// "#,##0".
QString Amount0(int64_t v) { return QLocale(QLocale::English).toString(qlonglong(v)); }

QString Address() { return Setting_ClinicAddress1() + QLatin1Char(' ') + Setting_ClinicAddress2(); }
// The representative signs when one is set, otherwise the director.
QString Signer() { return Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName(); }

// Columns 4 to 6 are locked and 7 to 9 stay open for editing. Inserted rows need this call too,
// since the design formats only rows 9 to 22.
void Line_Format(Spread& v, int row) {
  for (int c = 4; c <= 9; ++c) {
    v.SetRow(row);
    v.SetCol(c);
    v.SetTypeHAlign(Spread::AlignRight);
    v.SetLock(c < 7);
  }
  for (int c = 2; c <= 3; ++c) {
    v.SetRow(row);
    v.SetCol(c);
    v.SetTypeHAlign(Spread::AlignCenter);
    v.SetLock(true);
  }
}

// A text's run stops at a ruled side, as on the printed form.
bool Ruled_Before(const Spread& g, int row, int col) {
  // A side may be stored as this cell's left border or as its left neighbour's right border, so
  // both are looked at. Column 1 has no neighbour to ask.
  return (g.Format(row, col).border & Spread::BorderLeft) || (col > 1 && (g.Format(row, col - 1).border & Spread::BorderRight));
}

// Rebuilds every span from the current texts. The old spans go first, because a cell that was
// empty and covered may have been filled since and would stay hidden.
void Form_RunTexts(SpreadView& v) {
  const Spread& g = *v.Sheet();
  QAbstractItemModel* m = v.model();
  v.clearSpans();
  // Matches the margin Qt's item delegates keep on both sides of a text: the focus frame margin
  // plus one pixel, twice.
  const int margin = 2 * (v.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &v) + 1);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (v.isRowHidden(r - 1)) continue;
    for (int c = 1; c < g.MaxCols(); ++c) {
      // measured whole, blanks and all: the view elides a text by its whole width
      const QString text = g.GetText(r, c);
      if (text.trimmed().isEmpty() || v.isColumnHidden(c - 1)) continue;
      const QModelIndex at = m->index(r - 1, c - 1);
      // Centred and right-aligned texts keep to their own cell. A cell whose model gives no
      // alignment reads as 0 and is passed over as well.
      if (!(Qt::Alignment(m->data(at, Qt::TextAlignmentRole).toInt()) & Qt::AlignLeft)) continue;
      const QVariant own = m->data(at, Qt::FontRole);
      // a text within a character of its cell's edge runs on too: a desktop's glyphs (a "■" from a
      // fallback font) can lay it a little wider than measured, and the view then wraps it away
      const QFontMetrics fm(own.isValid() ? own.value<QFont>() : v.font());
      const int need = fm.horizontalAdvance(text) + margin + fm.averageCharWidth();
      int room = v.columnWidth(c - 1), last = c;
      // Takes in cells to the right until the text fits or a filled or ruled cell stops it. With
      // need 150, an own width of 60 and empty neighbours of 50 each, room goes 60, 110, 160 and
      // the span covers three columns. Hidden columns are spanned but add no room.
      while (room < need && last < g.MaxCols() && g.GetText(r, last + 1).trimmed().isEmpty() && !Ruled_Before(g, r, last + 1)) {
        ++last;
        if (!v.isColumnHidden(last - 1)) room += v.columnWidth(last - 1);
      }
      if (last > c) v.setSpan(r - 1, c - 1, 1, last - c + 1);
      // The covered cells are blank, so the scan goes on behind the span.
      c = last;
    }
  }
}

}  // namespace

// The signals are connected to the model the view has now, so the view must have its final model
// before this call.
void Form_KeepTextRuns(SpreadView& view) {
  // once after a burst of changes (a fill writes hundreds of cells), before the view is painted
  auto again = [v = QPointer<SpreadView>(&view)] {
    // The pending mark lives on the view as a property, so the four connections below share it and
    // a burst of signals queues one rebuild.
    if (!v || v->property("qelRunsPending").toBool()) return;
    v->setProperty("qelRunsPending", true);
    // Runs when control returns to the event loop. The view is the timer's context, so a view
    // destroyed meanwhile takes the queued call with it. The mark is cleared before the rebuild so
    // that a later change can queue the next one.
    QTimer::singleShot(0, v, [v] {
      if (!v) return;
      v->setProperty("qelRunsPending", false);
      Form_RunTexts(*v);
    });
  };
  QAbstractItemModel* m = view.model();
  QObject::connect(m, &QAbstractItemModel::dataChanged, &view, again);
  QObject::connect(m, &QAbstractItemModel::modelReset, &view, again);
  QObject::connect(m, &QAbstractItemModel::rowsInserted, &view, again);
  QObject::connect(m, &QAbstractItemModel::rowsRemoved, &view, again);
  Form_RunTexts(view);
}

void YoungSu_Design0(Spread& v) {
  v.Reset();
  v.SetMaxCols(9);
  v.SetMaxRows(kView0Rows);
  v.SetText(4, 3, QStringLiteral("진료비 납입 확인서"));
  v.SetText(6, 2, QStringLiteral("환자성명"));
  v.SetText(6, 5, QStringLiteral("주민등록번호"));
  v.SetText(7, 2, QStringLiteral("진료일자 (진료기간)"));
  v.SetText(7, 3, QStringLiteral("구분 (입원,외래)"));
  v.SetText(7, 4, QStringLiteral("진료비 내역"));
  v.SetText(7, 7, QStringLiteral("소득공제"));
  // The order fixes the meaning of columns 4 to 9, which the fill and the edit handlers address by
  // number.
  static const char* const heads[] = {"총액", "보험자부담액", "환자부담액", "카드", "현금영수증", "현금"};
  for (int c = 4; c <= 9; ++c) v.SetText(8, c, QString::fromUtf8(heads[c - 4]));
  for (int r = kFirstLine; r <= 22; ++r) Line_Format(v, r);
  v.SetText(23, 2, QStringLiteral("계"));
  v.SetText(24, 2, QStringLiteral("사업자번호"));
  v.SetText(24, 5, QStringLiteral("상호"));
  v.SetText(24, 8, QStringLiteral("공제총액"));
  v.SetText(25, 2, QStringLiteral("사업장소재지"));
  v.SetText(25, 6, QStringLiteral("성명"));
  v.SetText(28, 2, QStringLiteral("위와 같이 진료비를 납입하였음을 확인합니다."));
  v.SetText(29, 2, QStringLiteral("※ 이 확인서는 소득세법에 따른 의료비 공제신청에 사용할 수 있습니다."));
  v.SetText(30, 2, QStringLiteral("※ 카드와 현금영수증으로 낸 금액은 소득공제를 따로 받습니다."));
  v.SetText(31, 2, QStringLiteral("※ 확인서의 금액을 고쳐 쓰면 효력이 없습니다."));
  // the labels of columns 2 and 3 ("진료일자 (진료기간)", "구분 (입원,외래)") fit their columns
  static const double widths[] = {0, 2, 21, 17, 12, 12, 12, 11, 11, 11};
  for (int c = 1; c <= 9; ++c) v.SetColWidth(c, widths[c]);
  Grid_SheetView(v);
}

void YoungSu_Design3(Spread& v) {
  v.Reset();
  v.SetMaxCols(5);
  v.SetMaxRows(29);
  v.SetText(3, 2, QStringLiteral("간이 외래 진료비 계산서ㆍ영수증"));
  v.SetText(5, 2, QStringLiteral("환자성명"));
  v.SetText(5, 3, QStringLiteral("진료일자"));
  v.SetText(5, 4, QStringLiteral("야간(공휴일) 진료"));
  // The order fixes rows 8 to 14: Gani_Recalc and YoungSu_FillViews rely on card in 11, cash
  // receipt in 12, cash in 13 and the total in 14.
  static const char* const rows[] = {"본인부담금 ①", "비급여 ②", "보험자부담금 ③", "카드", "현금영수증", "현금", "합계 (총수납금액 ① + ②)"};
  for (int r = 8; r <= 14; ++r) v.SetText(r, 2, QString::fromUtf8(rows[r - 8]));
  v.SetText(15, 2, QStringLiteral("사업자번호"));
  v.SetText(15, 4, QStringLiteral("상호"));
  v.SetText(16, 2, QStringLiteral("소재지"));
  v.SetText(16, 4, QStringLiteral("성명"));
  v.SetText(20, 2, QStringLiteral("※ 이 영수증은 소득공제용으로 사용할 수 있습니다."));
  for (int r = 8; r <= 14; ++r) {
    v.SetRow(r);
    v.SetCol(5);
    v.SetTypeHAlign(Spread::AlignRight);
  }
  static const double widths[] = {0, 2, 20, 24, 18, 14};
  for (int c = 1; c <= 5; ++c) v.SetColWidth(c, widths[c]);
  Grid_SheetView(v);
}

void YoungSu_Reset0(Spread& v, const QString& chartNo, const QString& name, const QString& listId) {
  for (int c : {3, 4, 6, 7}) v.SetText(6, c, QString());
  // Clearing comes while the grid still has its grown size, so the added lines are blanked too.
  // Deleting row 23 repeatedly then removes the surplus: with 35 rows the lines reach row 24 and
  // the totals sit in 25, and two deletions bring the totals back to 23.
  v.ClearRange(kFirstLine, 2, v.MaxRows() - 11, 9, true);
  while (v.MaxRows() > kView0Rows) v.DeleteRows(23, 1), v.SetMaxRows(v.MaxRows() - 1);
  v.SetMaxRows(kView0Rows);
  // The fill colours whole rows by kind of visit, so the colour has to be taken back along with
  // the text.
  for (int r = kFirstLine; r <= 22; ++r) {
    v.SetRow(r);
    v.SetCol(-1);
    v.SetForeColor(vbBlack);
  }
  for (int c = 3; c <= 7; ++c) v.SetText(23, c, QString());
  for (int r : {25, 26})
    for (int c : {3, 4, 7}) v.SetText(r, c, QString());
  v.SetText(24, 9, QString());
  v.SetText(2, 7, QStringLiteral("ChtNo:") + chartNo);
  v.SetText(6, 3, QLatin1Char(' ') + name);
  const QString id = Trim(listId);
  // The hyphen goes in after the sixth character: 1234567890123 becomes 123456-7890123.
  v.SetText(6, 6, QLatin1Char(' ') + id.left(6) + QLatin1Char('-') + id.mid(6));
  v.SetText(24, 3, QLatin1Char(' ') + Setting_BusinessNo());
  v.SetText(24, 6, QLatin1Char(' ') + Setting_ClinicName());
  v.SetText(25, 7, QLatin1Char(' ') + Signer());
  // The address is split by bytes, not characters: 45 bytes go here and row 26 carries on at byte
  // 46.
  v.SetText(25, 3, QLatin1Char(' ') + Str_CutByte(Address(), 45));
  v.SetText(26, 3, QLatin1Char(' ') + Str_MidByte(Address(), 46, 0));
  const QDate d = Clock_Today();
  v.SetText(27, 4, QStringLiteral("        %1 년    %2 월    %3 일").arg(d.year()).arg(d.month(), 2, 10, QChar('0')).arg(d.day(), 2, 10, QChar('0')));
}

void YoungSu_Reset3(Spread& v, const QString& chartNo, const QString& name) {
  v.SetText(6, 3, QString());
  v.SetText(6, 4, QStringLiteral("    ㅁ야간  ㅁ공휴일"));
  for (int r = 8; r <= 14; ++r) v.SetText(r, 5, QString());
  v.SetText(1, 5, QStringLiteral("ChtNo:") + chartNo);
  v.SetText(6, 2, name);
  v.SetText(15, 3, Setting_BusinessNo());
  v.SetText(15, 5, Setting_ClinicName());
  v.SetText(16, 3, Str_CutByte(Address(), 27));
  v.SetText(17, 3, Trim(Str_MidByte(Address(), 28, 0)));
  const QDate d = Clock_Today();
  v.SetText(18, 3, QStringLiteral("         %1 년   %2 월   %3 일").arg(d.year()).arg(d.month(), 2, 10, QChar('0')).arg(d.day(), 2, 10, QChar('0')));
  v.SetText(16, 5, Signer() + QStringLiteral(" (인)"));
}

// Codes not listed fall to the holiday mark, for example 3 or 6. A blank ledger cell is read as 0
// by the fill and so gets neither mark.
QString YoungSu_Marks(int code) {
  switch (code) {
    case 0: case 1: case 4: case 7: case 9: case 17: case 18: case 19: return QStringLiteral("    ㅁ야간  ㅁ공휴일");
    case 2: case 5: case 8: case 10: case 11: case 12: case 15: case 16: return QStringLiteral("    ■야간  ㅁ공휴일");
    default: return QStringLiteral("    ㅁ야간  ■공휴일");
  }
}

// Leaves columns 4 to 6 alone. A sum of zero shows as blank because Amount drops zeros.
void NapIp_Sum(Spread& v) {
  int64_t all = 0;
  const int totals = v.MaxRows() - 10;
  for (int c = 7; c <= 9; ++c) {
    int64_t sum = 0;
    for (int r = kFirstLine; r <= v.MaxRows() - 11; ++r) sum += Grid_Won(v, r, c);
    v.SetText(totals, c, Amount(sum) + QLatin1Char(' '));
    all += sum;
  }
  v.SetText(v.MaxRows() - 9, 9, Amount(all) + QLatin1Char(' '));
}

// The line's dependent cells are written before the sums, which read them back from the grid.
// Setting column 6 to 3,000 beside 7,000 in column 5 gives 10,000 in column 4 and 3,000 in column
// 9.
void NapIp_Change(Spread& v, int col, int row) {
  const int lastLine = v.MaxRows() - 11;
  const bool line = row >= kFirstLine && row <= lastLine;
  if (line && (col == 5 || col == 6)) {
    v.SetText(row, 4, Amount(Grid_Won(v, row, 5) + Grid_Won(v, row, 6)) + QLatin1Char(' '));
    if (col == 6) v.SetText(row, 9, Amount(Grid_Won(v, row, 6)) + QLatin1Char(' '));
  }
  // Other columns hold no amounts, so the totals stay as they are.
  if (col < 4 || col > 9) return;
  const int totals = v.MaxRows() - 10;
  int64_t deduction = 0;
  for (int c = 4; c <= 9; ++c) {
    int64_t sum = 0;
    for (int r = kFirstLine; r <= lastLine; ++r) sum += Grid_Won(v, r, c);
    v.SetText(totals, c, Amount(sum) + QLatin1Char(' '));
    if (c >= 7) deduction += sum;
  }
  v.SetText(v.MaxRows() - 9, 9, Amount(deduction) + QLatin1Char(' '));
}

// A total of 10,000 with 3,000 by card and 2,000 on a cash receipt leaves 5,000. Zero is written
// as "0" here, not left blank.
void Gani_Recalc(Spread& v) {
  v.SetText(13, 5, Amount0(Grid_Won(v, 14, 5) - Grid_Won(v, 11, 5) - Grid_Won(v, 12, 5)));
}

YoungSuFill YoungSu_FillViews(Spread& ledger, Spread& v0, Spread& v3, Spread& tmp, int mode, bool skipGeneral,
                              const QString& listId, Spread* list) {
  YoungSuFill out;
  const QString chartNo = Trim(ledger.GetText(kLedgerFirstRow, LedCol::ChartNo));
  const QString name = Trim(ledger.GetText(kLedgerFirstRow, LedCol::Name));
  YoungSu_Reset0(v0, chartNo, name, listId);
  YoungSu_Reset3(v3, chartNo, name);
  tmp.Reset();
  tmp.SetMaxCols(7);
  tmp.SetMaxRows(0);
  if (list) ReceiptList_Reset(*list);
  const int last = ledger.MaxRows();
  // An empty ledger leaves both forms reset, the scratch grid without rows and a result of 0
  // lines.
  if (last < kLedgerFirstRow) return out;
  // Only the two end rows are compared, so the ledger must already be sorted by date, in either
  // direction. Dates as yyyy-mm-dd order correctly as plain text.
  const bool backwards = ledger.GetText(last, LedCol::Date) < ledger.GetText(kLedgerFirstRow, LedCol::Date);
  std::vector<int> order;
  for (int i = 0; i <= last - kLedgerFirstRow; ++i) order.push_back(backwards ? last - i : kLedgerFirstRow + i);

  int64_t sums[6] = {0, 0, 0, 0, 0, 0};  // columns 4 to 9
  int64_t shareSum = 0, claimSum = 0, netSum = 0;
  int64_t lastCard = 0;
  for (int row : order) {
    const QString date = Trim(ledger.GetText(row, LedCol::Date));
    if (date.isEmpty()) break;
    // The class is the number in the first two characters; 0 means a general, uninsured visit, and
    // a blank cell counts as one too.
    const int v = int(Val(ledger.GetText(row, LedCol::InsClass).left(2)));
    if (skipGeneral && v == 0) continue;
    const int64_t r = Grid_Won(ledger, row, LedCol::Received), h = Grid_Won(ledger, row, LedCol::Refund);
    const int64_t c = Grid_Won(ledger, row, LedCol::Claim), share = Grid_Won(ledger, row, LedCol::Share);
    const int64_t k = Grid_Won(ledger, row, LedCol::CashReceipt);
    int64_t rc = Grid_Won(ledger, row, LedCol::RcptCard), ra = Grid_Won(ledger, row, LedCol::RcptCashApproved),
            rh = Grid_Won(ledger, row, LedCol::RcptCash);
    const int64_t rt = Grid_Won(ledger, row, LedCol::RcptTotal);
    const bool general = v == 0;
    // scratch row
    const int t = tmp.MaxRows() + 1;
    tmp.SetMaxRows(t);
    tmp.SetText(t, 1, Trim(Str_CutByte(Trim(ledger.GetText(row, LedCol::Name)), 10)));
    tmp.SetText(t, 2, date);
    tmp.SetText(t, 3, YoungSu_Marks(int(Val(ledger.GetText(row, LedCol::FirstVisit)))));
    tmp.SetText(t, 4, general ? QStringLiteral("0") : Trim(ledger.GetText(row, LedCol::Share)));
    // What was received beyond the patient's share: 12,000 received with a share of 5,000 gives
    // 7,000. A general visit has no share, so the full 12,000 stands here.
    tmp.SetText(t, 5, Amount(r - (general ? 0 : share)));
    tmp.SetText(t, 6, general ? QStringLiteral("0") : Trim(ledger.GetText(row, LedCol::Claim)));
    tmp.SetText(t, 7, QString::number(r));
    if (list) ReceiptList_AddVisit(ledger, row, *list);
    if (!general) {
      shareSum += share;
      claimSum += c;
    }
    // Such a visit keeps its scratch row, and its receipt list row when a list is given, but gets
    // no line on the confirmation.
    if (Trim(ledger.GetText(row, LedCol::Total)).isEmpty() && r <= 0) continue;
    // a line of the confirmation
    const int n = ++out.lines;
    const int at = n + 8;
    if (n >= 14) {
      // one blank line row stays above the totals while lines are added
      v0.SetMaxRows(v0.MaxRows() + 1);
      v0.InsertRows(at, 1);
      Line_Format(v0, at);
    }
    v0.SetText(at, 2, date);
    // General visits and the classes listed count as outpatient; any other class, such as 11 or
    // 13, is shown as inpatient.
    const bool outpatient = general || (v >= 1 && v <= 5) || v == 12 || v == 14 || v == 16 || v == 18 || v == 20;
    v0.SetText(at, 3, outpatient ? QStringLiteral("외래") : QStringLiteral("입원"));
    v0.SetRow(at);
    v0.SetCol(-1);
    v0.SetForeColor(general ? Rgb(255, 0, 0) : outpatient ? vbBlack : Rgb(0, 0, 255));
    // Refunds lower both the total and the patient's part: claim 7,000, received 5,000 and refund
    // 1,000 give 11,000 here and 4,000 in column 6.
    v0.SetText(at, 4, Amount(c + r - h) + QLatin1Char(' '));
    v0.SetText(at, 5, Amount0(c) + QLatin1Char(' '));
    v0.SetText(at, 6, Amount(r - h) + QLatin1Char(' '));
    // Cuts the cash part so the three parts do not exceed the receipt's total: total 10,000, card
    // 6,000, approved 3,000 and cash 5,000 leave 1,000 in cash. It stops at zero when card and
    // approved cash already reach the total.
    if (rc + ra + rh > rt) rh = std::max<int64_t>(0, rt - rc - ra);
    int64_t d7, d8, d9;
    // The receipt's own split counts only when it has a total and a card or approved cash part.
    // Otherwise the ledger's cash receipt amount is used and the rest is cash: received 5,000 with
    // 2,000 on a cash receipt and no refund leaves 3,000.
    if (rt > 0 && (rc > 0 || ra > 0)) {
      d7 = rc, d8 = ra, d9 = rh;
    } else {
      d7 = 0, d8 = k, d9 = r - k - h;
    }
    v0.SetText(at, 7, rt > 0 && (rc > 0 || ra > 0) ? Amount(d7) : QStringLiteral("0"));
    v0.SetText(at, 8, Amount(d8));
    v0.SetText(at, 9, Amount(d9));
    // In the order of columns 4 to 9, the same as sums, so the totals come from the numbers and
    // not from the formatted cells.
    const int64_t vals[6] = {c + r - h, c, r - h, d7, d8, d9};
    for (int i = 0; i < 6; ++i) sums[i] += vals[i];
    netSum += r - h;
    lastCard = rc;
    // Visits come oldest first, so the first line sets the start of the period and each later one
    // moves its end.
    if (out.first.isEmpty()) out.first = date;
    out.last = date;
  }
  if (list) ReceiptList_Close(*list, 1, 14);
  const int totals = v0.MaxRows() - 10;
  for (int i = 0; i < 6; ++i) v0.SetText(totals, 4 + i, Amount(sums[i]) + QLatin1Char(' '));
  v0.SetText(v0.MaxRows() - 9, 9, Amount(sums[3] + sums[4] + sums[5]) + QLatin1Char(' '));
  // Removes the blank row kept while lines were added. With exactly 14 lines this brings the grid
  // back to 33 rows.
  if (v0.MaxRows() > kView0Rows) {
    v0.DeleteRows(v0.MaxRows() - 11, 1);
    v0.SetMaxRows(v0.MaxRows() - 1);
  }
  out.chartNo = chartNo;
  // Mode 1 shows the whole period in one receipt; the other modes show the latest visit, which is
  // the last scratch row.
  if (mode == 1) {
    v3.SetText(6, 3, out.first + QLatin1Char('~') + out.last);
    v3.SetText(6, 4, Str_CenterPad(QStringLiteral("ㅁ야간  ㅁ공휴일"), 25));
    v3.SetText(8, 5, Amount(shareSum));
    v3.SetText(10, 5, Amount(claimSum));
    v3.SetText(14, 5, Amount(netSum));
    // General visits add nothing to shareSum, so what they paid falls wholly into this row.
    v3.SetText(9, 5, Amount(netSum - shareSum));
    v3.SetText(11, 5, Amount(sums[3]));
    v3.SetText(12, 5, Amount(sums[4]));
  } else if (tmp.MaxRows() > 0) {
    const int t = tmp.MaxRows();
    v3.SetText(6, 3, tmp.GetText(t, 2));
    v3.SetText(6, 4, Str_CenterPad(tmp.GetText(t, 3), 25));
    v3.SetText(8, 5, tmp.GetText(t, 4));
    v3.SetText(9, 5, tmp.GetText(t, 5));
    v3.SetText(10, 5, tmp.GetText(t, 6));
    v3.SetText(14, 5, tmp.GetText(t, 7));
    v3.SetText(11, 5, Amount(lastCard));
  }
  // Has to follow the branches above, because it reads rows 11, 12 and 14 back from the form to
  // get the cash amount.
  Gani_Recalc(v3);
  return out;
}

}  // namespace qel
