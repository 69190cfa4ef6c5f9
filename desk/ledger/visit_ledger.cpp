/*
 * Collects the visits of a period in memory, one yearly database after another, sorts them once
 * and writes them to the grid below two rows of totals. The heading over the department column
 * decides what two of the columns show, so the headings must be set before a fill. The grid must
 * be emptied too, because blank values are not written. Later sorts work on the grid itself and
 * leave the totals rows in place. The last part reads visits back from the cells and compares them
 * with the stored rows, relying on the same cut to tens that the fill applied.
 */
#include "desk/ledger/visit_ledger.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <array>
#include <vector>

#include "core/frm_password.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Row count of an emptied grid, and the least it has while Ledger_Fill writes into it.
constexpr int kClearedRows = 20;
const QString kSortOrderIni = QStringLiteral("c:\\qel\\sorder.ini");

struct Heading {
  int col;
  const char* text;
  double width;
};
// The column numbers must agree with LedCol, since the fill addresses its cells by those
// constants.
constexpr Heading kHeadings[] = {
    // the amount columns hold a month's totals on row 1 ("12,345,670")
    {1, "일자", 11},        {2, "챠트번호", 9},      {3, "수진자명", 9},    {4, "진료과", 10},
    {5, "진료실", 12},      {6, "수납금액", 11},     {7, "현금수납", 11},   {8, "카드수납", 11},
    {9, "DC", 9},           {10, "미수금", 11},      {11, "환불액", 11},    {12, "미수입금", 11},
    {13, "  미수입금  (현금)", 17}, {14, "  미수입금  (카드)", 17}, {15, "총진료비", 11}, {16, "본인부담", 11},
    {17, "청구액", 11},     {18, "비급여", 11},      {19, "보험구분", 9},   {20, "진료시간", 9},
    {21, "오더번호", 9},    {22, "초재진", 7},       {23, "현금영수증", 11}, {24, "영수증카드", 11},
    {25, "영수증현금승인", 15}, {26, "영수증현금", 11}, {27, "영수증수납", 11},
};

// True for columns 6 to 18 and 24 to 27. Columns 19 to 23 between them get no number type.
bool Is_AmountCol(int c) { return (c >= LedCol::Received && c <= LedCol::NonCovered) || c >= LedCol::RcptCard; }


QString Num(int64_t v) { return QString::number(qlonglong(v)); }

// Integer division drops the last digit toward zero: 12,345 gives 12,340 and -15 gives -10.
int64_t Tens(int64_t v) { return v / 10 * 10; }

// The column values of one read row, by name; a column the file lacks reads 0 or "".
struct RowReader {
  // Held by reference, so the query must outlive the reader.
  Query& q;
  std::vector<int> at;
  // Looks the positions up once per query. Text and Long take the index of a name in this list, so
  // a caller's enum must keep the same order as the names.
  RowReader(Query& query, std::initializer_list<const char*> names) : q(query) {
    for (const char* n : names) at.push_back(q.ColumnIndex(QString::fromLatin1(n)));
  }
  QString Text(int i) const { return at[size_t(i)] < 0 ? QString() : q.Value(at[size_t(i)]).toString(); }
  // A missing column, a null and text that is no number all come out as 0, so the sums need no
  // checks of their own.
  int64_t Long(int i) const {
    if (at[size_t(i)] < 0) return 0;
    const QVariant v = q.Value(at[size_t(i)]);
    return v.isNull() ? 0 : int64_t(Round_HalfEven(v.toDouble()));
  }
};

using LedgerRow = std::array<QString, LedCol::Count + 1>;

void Put(LedgerRow& row, int col, const QString& text) { row[size_t(col)] = text; }

// The grid's sort rule on text keys: blank cells last in either order.
bool Is_Blank(const QString& t) {
  for (QChar c : t)
    if (!c.isSpace()) return false;
  return true;
}

// Gives -1, 0 or 1 for two filled texts and -2 or 2 when one of them is blank, so the caller can
// tell a fixed place from an order it may reverse.
int Key_Compare(const QString& a, const QString& b) {
  const bool ea = Is_Blank(a), eb = Is_Blank(b);
  if (ea || eb) return ea == eb ? 0 : (ea ? 2 : -2);  // 2: blank last whatever the order
  // This compares characters, not numbers: "10" would come before "9". Ledger_Fill pads order
  // numbers to five places for this reason, which puts "    9" before "   10".
  const int c = QString::compare(a, b);
  return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

// The sort of Ledger_Sort on gathered rows (the same keys, stable).
void Rows_Sort(std::vector<LedgerRow>& rows, int16_t sortOrder, int16_t dateDesc) {
  struct Key {
    int col;
    bool desc;
  };
  // The date leads whatever the order chosen. As yyyy-mm-dd text it sorts by calendar.
  std::vector<Key> keys{{LedCol::Date, dateDesc == 1}};
  switch (sortOrder) {
    case 1: keys.insert(keys.end(), {{LedCol::Time, false}, {LedCol::OrderNo, false}}); break;
    case 2: keys.insert(keys.end(), {{LedCol::Time, true}, {LedCol::OrderNo, true}}); break;
    case 3: keys.insert(keys.end(), {{LedCol::OrderNo, false}, {LedCol::Time, false}}); break;
    case 4: keys.insert(keys.end(), {{LedCol::OrderNo, true}, {LedCol::Time, true}}); break;
    default: break;
  }
  // Rows equal in the keys keep the order they were read in: the query's own order for visits,
  // with interim payments after them.
  std::stable_sort(rows.begin(), rows.end(), [&](const LedgerRow& a, const LedgerRow& b) {
    for (const Key& k : keys) {
      const int c = Key_Compare(a[size_t(k.col)], b[size_t(k.col)]);
      if (c == 0) continue;
      // Tested before desc is applied; otherwise a descending sort would bring the blank cells to
      // the top.
      if (c == 2 || c == -2) return c < 0;
      return k.desc ? c > 0 : c < 0;
    }
    return false;
  });
}


}  // namespace

void Ledger_Design(Spread& g) {
  g.SetMaxCols(LedCol::Count);
  g.SetMaxRows(kClearedRows);
  for (const Heading& h : kHeadings) {
    g.SetText(0, h.col, QString::fromUtf8(h.text));
    g.SetColWidth(h.col, h.width);
    // Row -1 addresses the whole column, so the cell type set below holds for rows added later by
    // a fill.
    g.SetRow(-1);
    g.SetCol(h.col);
    if (Is_AmountCol(h.col)) {
      g.SetCellType(CellType::Number);
      g.SetTypeNumberShowSep(true);
      g.SetTypeNumberDecPlaces(0);
    }
  }
  g.SetRow(-1);
  g.SetCol(LedCol::OrderNo);
  g.SetTypeHAlign(Spread::AlignRight);
  g.SetOperationMode(Spread::OperationModeRow);
}

void Ledger_Clear(Spread& g) {
  // Clears while the row count still covers the old data. Row 0 is left out because Ledger_Fill
  // reads its headings.
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  // Column 0 holds the running numbers and lies outside the range above.
  g.ClearRange(1, 0, g.MaxRows(), 0, true);
  g.SetMaxRows(kClearedRows);
  g.SetActiveCell(1, 1);
}

// Codes 1 to 3 work on hundreds and 4 to 6 on tens: up, down, or by a threshold. Code 1 turns
// 12,301 into 12,400 and leaves 12,300 alone. An empty setting or another character returns x
// unchanged.
int64_t Estimate_Round(int64_t x, const QString& setting338) {
  const QChar k = setting338.isEmpty() ? QChar('0') : setting338.at(0);
  auto up = [](int64_t v, int64_t unit) { return v % unit == 0 ? v : v - v % unit + unit; };
  auto down = [](int64_t v, int64_t unit) { return v - v % unit; };
  switch (k.unicode()) {
    case '1': return up(x, 100);
    case '2': return down(x, 100);
    // The step up starts at 41, not 50: 12,340 gives 12,300 and 12,341 gives 12,400.
    case '3': return x % 100 > 40 ? down(x, 100) + 100 : down(x, 100);
    case '4': return up(x, 10);
    case '5': return down(x, 10);
    case '6': return x % 10 > 4 ? down(x, 10) + 10 : down(x, 10);
    default: return x;
  }
}

int Ledger_Fill(Spread& g, const LedgerQuery& q, QString* listId) {
  // sums of columns 6 to 18 at index col
  std::array<int64_t, LedCol::Count + 1> sum{};
  // The rows are gathered, sorted once and then written: a grid filled in bulk is written once.
  std::vector<LedgerRow> rows;
  // With another heading, columns 4 and 5 show the insurance item and the visit time in place of
  // department and room.
  const bool deptHeader = g.GetText(0, LedCol::Dept) == QStringLiteral("진료과");
  const QString s197 = Setting_LedgerExcludeGeneral(), s338 = Setup_Ary(338);  // 집계 본인부담금 산정방법
  const bool nonCoveredIn = Setup_Yes(Setup_Ary(418));  // 집계 수납금액에 비급여포함

  QString sql = QStringLiteral("SELECT * FROM list WHERE ymd >= ? AND ymd <= ?");
  QVariantList args{q.from, q.to};
  if (!q.chartNo.isEmpty()) {
    sql += QStringLiteral(" AND code = ?");
    args << q.chartNo;
  }
  if (!q.name.isEmpty()) {
    sql += QStringLiteral(" AND nm = ?");
    args << q.name;
  }
  if (q.dept > 0) {
    sql += QStringLiteral(" AND gb2 = ?");
    args << q.dept;
  }
  if (q.room > 0) {
    sql += QStringLiteral(" AND gb5 = ?");
    args << q.room;
  }
  // The test for NULL is needed because NULL <> 1 is not true in SQL and would drop those rows.
  if (!q.amountActual) sql += QStringLiteral(" AND (tn4 IS NULL OR tn4 <> 1)");
  if (q.outpatientOnly) sql += QStringLiteral(" AND gb1 >= 0 AND gb1 <= 5");
  if (Setup_Yes(s197) && !q.amountActual) sql += QStringLiteral(" AND gb1 <> 0");
  const QString paid = QStringLiteral("sprice > 0 OR totprice > 0 OR mprice > 0 OR hprice <> 0 OR iprice > 0");
  // The brackets keep the OR terms together, since AND binds tighter. A row needs some amount to
  // be listed; with the setting at "NO", sw1 above 1 is enough too.
  if (s197 != QLatin1String("NO"))
    sql += QStringLiteral(" AND (") + paid + ')';
  else
    sql += QStringLiteral(" AND (sw1 > 1 OR ") + paid + ')';
  if (!Setting_HeldInPaymentWaitingOn()) sql += QStringLiteral(" AND sw1 <> 2");
  // This order still counts after the sort, for rows with equal keys, and it decides which row
  // listId ends on.
  sql += QStringLiteral(" ORDER BY ymd, tn3, tme DESC");

  const int fromYear = q.from.left(4).toInt(), toYear = q.to.left(4).toInt();
  const QString prefix = Setting_WaitingDb();
  // 20231215 to 20240110 reads the files of 2023 and 2024. A date without a leading number gives
  // year 0, and the last condition then stops the loop.
  for (int year = fromYear; year <= toYear && year > 0; ++year) {
    // a path of its own: Db_List keeps the year the other windows expect
    const QString path = prefix + QString::number(year) + QStringLiteral(".mdb");
    // A year without a file adds no rows and the loop goes on; a file that does not open or a
    // query that fails is passed over likewise.
    if (!QFileInfo(Path_Local(path)).isFile()) continue;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    Query rs(*db, sql);
    if (!rs.Ok()) continue;
    rs.BindAll(args);
    // These are indexes into the name list below, so a new column has to be added at the same
    // place in both.
    enum { Id, Ymd, Code, Nm, Gb1, Gb2, Gb5, Tme, SPrice, SHPrice, SHCh, SHCd, IPrice, ICh, ICd, TotPrice, BPrice,
           BiPrice, Dc, MPrice, HPrice, Tn1, Tn3 };
    RowReader r(rs, {"Id", "YMD", "code", "Nm", "gb1", "gb2", "gb5", "Tme", "SPrice", "SHPrice", "SHPrice_CH",
                     "SHPrice_CD", "IPrice", "IPrice_CH", "IPrice_CD", "TotPrice", "BPrice", "BiPrice", "Dc", "MPrice",
                     "HPrice", "tn1", "tn3"});
    while (rs.Next()) {
      // Overwritten for each row, so it ends with the last row read, which need not be the last
      // one shown after the sort.
      if (listId) *listId = Trim(r.Text(Id));
      rows.emplace_back();
      LedgerRow& cell = rows.back();
      Put(cell, LedCol::Date, Dashed(r.Text(Ymd)));
      Put(cell, LedCol::ChartNo, Trim(r.Text(Code)));
      Put(cell, LedCol::Name, Trim(r.Text(Nm)));
      const int64_t gb1 = r.Long(Gb1);
      if (deptHeader) {
        const int64_t gb2 = r.Long(Gb2), gb5 = r.Long(Gb5);
        // Position 0 is the entry for all departments or rooms, so a 0 leaves the cell blank.
        if (gb2 > 0) Put(cell, LedCol::Dept, Item_At(q.deptItems, gb2));
        if (gb5 > 0) Put(cell, LedCol::Room, Item_At(q.roomItems, gb5));
      } else {
        Put(cell, LedCol::Dept, Item_At(q.insItems, gb1));
        Put(cell, LedCol::Room, Trim(r.Text(Tme)));
      }
      const int64_t sPrice = r.Long(SPrice), shCh = r.Long(SHCh), shCd = r.Long(SHCd), iCh = r.Long(ICh),
                    iCd = r.Long(ICd), tot = r.Long(TotPrice), bPrice = r.Long(BPrice), bi = r.Long(BiPrice);
      int64_t received = 0, cash = 0;
      // In the receipt-amount mode the stored amounts are taken as they are; otherwise the
      // received amount is worked out from the fee split.
      if (q.amountActual) {
        received = sPrice;
        cash = shCh;
        Put(cell, LedCol::Card, Num(shCd));
        Put(cell, LedCol::PaidInCash, Num(iCh));
        Put(cell, LedCol::PaidInCard, Num(iCd));
        sum[LedCol::Card] += shCd;
        sum[LedCol::PaidInCash] += iCh;
        sum[LedCol::PaidInCard] += iCd;
      } else {
        // Class 0 is capped by the total fee, the others by the patient's share. With 12,340 paid,
        // a share of 15,000 and rounding code 1, x becomes 12,400.
        int64_t x = gb1 == 0 ? std::min(sPrice, tot) : std::min(sPrice, bPrice);
        x = Estimate_Round(x, s338);
        // The non-covered part is added after the rounding and stays unrounded: 12,400 and 5,000
        // make 17,400.
        received = nonCoveredIn ? bi + x : x;
        // the card part the visit row holds (a card payment taken after the settlement), never more
        // than what the row shows received; the rest was paid in cash
        const int64_t card = std::clamp<int64_t>(shCd, 0, std::max<int64_t>(received, 0));
        // Cash and card add up to the received amount: of 17,400 with 7,000 by card, 10,400 is
        // cash; with 20,000 stored as card, card is 17,400 and cash 0.
        cash = received - card;
        Put(cell, LedCol::Card, Num(card));
        sum[LedCol::Card] += card;
      }
      // Summed before the cut to tens, so two rows of 1,005 show 1,000 each while the total says
      // 2,010.
      sum[LedCol::Received] += received;
      sum[LedCol::Cash] += cash;
      // the grid shows the received amount cut to tens; in the receipt-amount mode the cash part
      // stays as stored
      Put(cell, LedCol::Received, Num(Tens(received)));
      Put(cell, LedCol::Cash, Num(q.amountActual ? cash : Tens(cash)));
      const int64_t dc = r.Long(Dc), misu = r.Long(MPrice), refund = r.Long(HPrice), paidIn = r.Long(IPrice);
      Put(cell, LedCol::Dc, Num(dc));
      Put(cell, LedCol::Misu, Num(misu));
      Put(cell, LedCol::Refund, Num(refund));
      Put(cell, LedCol::PaidIn, Num(paidIn));
      // The claim is the difference of the two cut values, so the shown columns add up: 12,345 and
      // 3,709 give 12,340 - 3,700 = 8,640. These three are summed as cut.
      const int64_t t = Tens(tot), b = Tens(bPrice);
      Put(cell, LedCol::Total, Num(t));
      Put(cell, LedCol::Share, Num(b));
      Put(cell, LedCol::Claim, Num(t - b));
      Put(cell, LedCol::NonCovered, Num(bi));
      sum[LedCol::Dc] += dc;
      sum[LedCol::Misu] += misu;
      sum[LedCol::Refund] += refund;
      sum[LedCol::PaidIn] += paidIn;
      sum[LedCol::Total] += t;
      sum[LedCol::Share] += b;
      sum[LedCol::Claim] += t - b;
      sum[LedCol::NonCovered] += bi;
      // Kept as a number because LedgerVisit_Seen reads it back to leave out class 0.
      Put(cell, LedCol::InsClass, Num(gb1));
      Put(cell, LedCol::Time, r.Text(Tme));
      // Right-aligned to five places with spaces so that the text sort follows the number.
      Put(cell, LedCol::OrderNo, QStringLiteral("%1").arg(Trim(r.Text(Tn3)), 5));
      Put(cell, LedCol::FirstVisit, Trim(r.Text(Tn1)));
      // The receipt columns show the stored amounts uncut in both modes and have no sum.
      Put(cell, LedCol::RcptCard, Num(shCd));
      Put(cell, LedCol::RcptCashApproved, QStringLiteral("0"));
      Put(cell, LedCol::RcptCash, Num(shCh));
      Put(cell, LedCol::RcptTotal, Num(r.Long(SHPrice)));
    }
  }

  // interim payments of the inpatients, with the outpatients only
  if (q.outpatientOnly && !Trim(Db_Misu).isEmpty()) {
    if (auto db = Database::Open(Trim(Db_Misu) + QStringLiteral(".mdb"), Database::ReadOnly)) {
      QString msql = QStringLiteral("SELECT * FROM misu WHERE ymd >= ? AND ymd <= ?");
      QVariantList margs{q.from, q.to};
      // Chart number and name narrow the interim payments as well; department and room do not.
      if (!q.chartNo.isEmpty()) {
        msql += QStringLiteral(" AND code = ?");
        margs << q.chartNo;
      }
      if (!q.name.isEmpty()) {
        msql += QStringLiteral(" AND tt1 = ?");
        margs << q.name;
      }
      msql += QStringLiteral(" ORDER BY ymd");
      Query rs(*db, msql);
      if (rs.Ok()) {
        rs.BindAll(margs);
        enum { Ymd, Code, Tt1, SPrice, SHCh, Dc, HPrice, Tn1 };
        RowReader r(rs, {"YMD", "code", "tt1", "SPrice", "SHPrice_CH", "Dc", "HPrice", "tn1"});
        while (rs.Next()) {
          rows.emplace_back();
          LedgerRow& cell = rows.back();
          Put(cell, LedCol::Date, Dashed(r.Text(Ymd)));
          Put(cell, LedCol::ChartNo, Trim(r.Text(Code)));
          Put(cell, LedCol::Name, Trim(r.Text(Tt1)));
          Put(cell, LedCol::Dept, QStringLiteral("입원"));
          Put(cell, LedCol::Room, QStringLiteral("중간수납"));
          const int64_t s = r.Long(SPrice), ch = r.Long(SHCh), dc = r.Long(Dc), h = r.Long(HPrice);
          Put(cell, LedCol::Received, Num(s));
          Put(cell, LedCol::Cash, Num(ch));
          Put(cell, LedCol::Dc, Num(dc));
          Put(cell, LedCol::Refund, Num(h));
          // As text "IP" comes after the padded order numbers when these ascend.
          Put(cell, LedCol::OrderNo, QStringLiteral("IP"));
          Put(cell, LedCol::FirstVisit, Trim(r.Text(Tn1)));
          sum[LedCol::Received] += s;
          sum[LedCol::Cash] += ch;
          sum[LedCol::Dc] += dc;
          sum[LedCol::Refund] += h;
        }
      }
    }
  }

  Rows_Sort(rows, q.sortOrder, q.sortDateDesc);
  const int count = int(rows.size());
  // The grid gets room for the rows before they are written and is cut to the data afterwards: 5
  // rows use a grid of 20, then 7.
  g.SetMaxRows(std::max(kClearedRows, kLedgerFirstRow - 1 + count));
  for (int i = 0; i < count; ++i) {
    const int row = kLedgerFirstRow + i;
    // Numbered after the sort, so the numbers run from the top whatever the order.
    g.SetText(row, 0, Num(i + 1));
    for (int c = 1; c <= LedCol::Count; ++c)
      if (!rows[size_t(i)][size_t(c)].isEmpty()) g.SetText(row, c, rows[size_t(i)][size_t(c)]);
  }
  g.SetMaxRows(kLedgerFirstRow - 1 + count);

  // the totals block carries no running number
  g.SetText(1, 0, QStringLiteral(" "));
  g.SetText(2, 0, QStringLiteral(" "));
  g.SetText(1, LedCol::ChartNo, QStringLiteral("총인원수 :"));
  // Counts rows, interim payments included; a patient with two visits counts twice.
  g.SetText(1, LedCol::Name, Num(count));
  g.SetText(1, LedCol::Room, QStringLiteral("합계 :"));
  for (int c = LedCol::Received; c <= LedCol::NonCovered; ++c) g.SetText(1, c, Num(sum[size_t(c)]));
  // Row 2 is the income: received less receivables and refunds, plus receivables paid in. 100,000
  // - 10,000 - 5,000 + 3,000 gives 88,000.
  g.SetText(2, LedCol::Room, QStringLiteral("수입금 :"));
  g.SetText(2, LedCol::Received,
            Num(sum[LedCol::Received] - sum[LedCol::Misu] - sum[LedCol::Refund] + sum[LedCol::PaidIn]));
  g.SetText(2, LedCol::Cash,
            Num(sum[LedCol::Cash] - sum[LedCol::Misu] - sum[LedCol::Refund] + sum[LedCol::PaidInCash]));
  return count;
}

// Keeps the same keys as Rows_Sort, so a change to one has to be made in the other. The range
// starts at column 1, which leaves the running numbers in place.
void Ledger_Sort(Spread& g, int16_t sortOrder, int16_t dateDesc) {
  // With one data row or none there is nothing to sort.
  if (g.MaxRows() <= kLedgerFirstRow) return;
  const int asc = Spread::SortKeyOrderAscending, desc = Spread::SortKeyOrderDescending;
  // Key 1 the date; keys 2 and 3 by the order chosen (none for 0).
  const Spread::RowSortKey more[5][2] = {{{0, Spread::SortKeyOrderNone}, {0, Spread::SortKeyOrderNone}},
                                         {{LedCol::Time, asc}, {LedCol::OrderNo, asc}},
                                         {{LedCol::Time, desc}, {LedCol::OrderNo, desc}},
                                         {{LedCol::OrderNo, asc}, {LedCol::Time, asc}},
                                         {{LedCol::OrderNo, desc}, {LedCol::Time, desc}}};
  // An order outside 1 to 4 falls back to the date alone.
  const auto& k = more[sortOrder >= 1 && sortOrder <= 4 ? sortOrder : 0];
  g.SortRows(kLedgerFirstRow, 1, g.MaxRows(), g.MaxCols(), {{LedCol::Date, dateDesc == 1 ? desc : asc}, k[0], k[1]});
}

void Ledger_SortBy(Spread& g, int col) {
  if (col < 1 || g.MaxRows() <= kLedgerFirstRow) return;
  g.SortRows(kLedgerFirstRow, 1, g.MaxRows(), g.MaxCols(), {{col}});
}

// Changes the state and nothing in the grid; the caller has to sort afterwards.
bool Ledger_HeaderClick(int col, int16_t& sortOrder, int16_t& dateDesc) {
  if (col == LedCol::Date) {
    dateDesc = dateDesc == 1 ? 0 : 1;
  } else if (col == LedCol::Time) {
    // The first click from order 0 or 1 gives 2, descending; from 2, 3 or 4 it gives 1.
    sortOrder = (sortOrder >= 2 && sortOrder <= 4) ? 1 : 2;
  } else if (col == LedCol::OrderNo) {
    // Likewise 0 or 3 gives 4, descending, and 1, 2 or 4 gives 3.
    sortOrder = (sortOrder == 1 || sortOrder == 2 || sortOrder == 4) ? 3 : 4;
  } else {
    return false;
  }
  return true;
}

void SortOrder_Read(int16_t& sortOrder, int16_t& dateDesc) {
  QFile f(Path_Local(kSortOrderIni));
  // Without a readable file both values stay as the caller set them.
  if (!f.open(QIODevice::ReadOnly | QIODevice::Text)) return;
  const QList<QByteArray> lines = f.readAll().split('\n');
  sortOrder = lines.size() > 0 ? int16_t(Val(QString::fromLatin1(lines[0]))) : 0;
  dateDesc = lines.size() > 1 ? int16_t(Val(QString::fromLatin1(lines[1]))) : 0;
}

void SortOrder_Write(int16_t sortOrder, int16_t dateDesc) {
  QFile f(Path_Local(kSortOrderIni));
  // Opened without the Text flag because the line ends are written out in full; on Windows the
  // flag would add a second carriage return.
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return;
  f.write(QByteArray::number(sortOrder) + "\r\n" + QByteArray::number(dateDesc) + "\r\n");
}

// The result tells whether the ledger is still locked, so false means the caller may go on.
bool List_Unlock(bool& listLock) {
  if (!listLock) return false;
  const QString typed = Trim(Input_Password(QStringLiteral("패스워드를 입력하세요."), QStringLiteral("암호")));
  if (typed.isEmpty()) return true;
  if (Password_Matches(419, typed)) {
    listLock = false;
    return false;
  }
  Msg_Box(QStringLiteral("Password가 정확하지 않습니다"), vbExclamation, QStringLiteral("확인"));
  return true;
}

void Sp_HighlightRow(Spread& g, int row) {
  // White goes on first, since painting it later would wipe the highlight. A row below 1 just
  // removes the old one.
  g.SetRow(-1);
  g.SetCol(-1);
  g.SetBackColor(vbWhite);
  if (row < 1) return;
  g.SetRow(row);
  g.SetCol(-1);
  g.SetBackColor(Rgb(205, 185, 163));
}

}  // namespace qel

namespace qel {

std::vector<LedgerVisitSeen> LedgerVisit_Seen(Spread& grid, const QString& chartNo, const QString& from,
                                              const QString& to, bool skipGeneral) {
  std::vector<LedgerVisitSeen> out;
  for (int r = kLedgerFirstRow; r <= grid.MaxRows(); ++r) {
    const QString day = Trim(grid.GetText(r, LedCol::Date));
    // The first row without a date ends the search.
    if (day.isEmpty()) break;
    // The dates compare as text, so from and to need the same yyyy-mm-dd form as the cells.
    if (day < from || day > to || Trim(grid.GetText(r, LedCol::ChartNo)) != Trim(chartNo)) continue;
    if (skipGeneral && int(Val(grid.GetText(r, LedCol::InsClass).left(2))) == 0) continue;
    LedgerVisitSeen v;
    v.ymd = QString(day).remove(QLatin1Char('-'));
    v.chartNo = Trim(chartNo);
    v.name = Trim(grid.GetText(r, LedCol::Name));
    v.total = Grid_Won(grid, r, LedCol::Total);
    v.share = Grid_Won(grid, r, LedCol::Share);
    v.refund = Grid_Won(grid, r, LedCol::Refund);
    out.push_back(v);
  }
  return out;
}

// The position in this list is what ties a row to its schema, so the caller must build its schemas
// in the same order.
QStringList LedgerVisit_Files(const std::vector<LedgerVisitSeen>& rows) {
  QStringList files;
  for (const LedgerVisitSeen& v : rows) {
    const QString path = Setting_WaitingDb() + v.ymd.left(4) + QStringLiteral(".mdb");
    if (!files.contains(path)) files << path;
  }
  std::sort(files.begin(), files.end());
  return files;
}

// Leaves *diff untouched when it returns false. An empty *diff after true means that the stored
// visits match.
bool LedgerVisit_Differences(Database& db, const QStringList& schemas, const std::vector<LedgerVisitSeen>& rows,
                             QString* diff, DbError* err) {
  const QStringList files = LedgerVisit_Files(rows);
  QStringList lines;
  for (const LedgerVisitSeen& v : rows) {
    const int at = int(files.indexOf(Setting_WaitingDb() + v.ymd.left(4) + QStringLiteral(".mdb")));
    Query q(db, QStringLiteral("SELECT TotPrice, BPrice, HPrice FROM ") + schemas.value(at) +
                    QStringLiteral(".list WHERE Key = ?"));
    // The key joins date and chart number: 20240110 and 123 make 20240110123.
    q.BindAll({v.ymd + v.chartNo});
    const QString who = Dashed(v.ymd) + QLatin1Char(' ') + v.name + QStringLiteral(": ");
    // No row can mean a failed read or a visit that is gone; the error state tells them apart.
    if (!q.Next()) {
      if (q.Error().Failed()) {
        *err = q.Error();
        return false;
      }
      lines << who + QStringLiteral("진료 내역이 없습니다 (다른 곳에서 삭제되었습니다).");
      continue;
    }
    // Cut the same way as the grid, or a stored 12,345 would be reported against the 12,340 shown.
    // The refund is shown uncut and compared uncut.
    const int64_t total = Tens(int64_t(Val(q.Value(0).toString()))), share = Tens(int64_t(Val(q.Value(1).toString()))),
                  refund = int64_t(Val(q.Value(2).toString()));
    QStringList changed;
    if (total != v.total) changed << QStringLiteral("총진료비 ") + Won_Grouped(v.total) + QStringLiteral(" → ") + Won_Grouped(total);
    if (share != v.share) changed << QStringLiteral("본인부담 ") + Won_Grouped(v.share) + QStringLiteral(" → ") + Won_Grouped(share);
    if (refund != v.refund) changed << QStringLiteral("환불액 ") + Won_Grouped(v.refund) + QStringLiteral(" → ") + Won_Grouped(refund);
    if (!changed.isEmpty()) lines << who + changed.join(QStringLiteral(", "));
  }
  *diff = lines.join(QLatin1Char('\n'));
  return true;
}

}  // namespace qel
