/*
 * Rebuilds a stored visit in the order grid by walking its records in the month's chart database
 * and completing each order line from the fee schedule. Find_Data hands its results over in the
 * globals Rec_Present, Rec_Slip and Rec_Medi and its failures in Data_Err, so each must be used
 * before the next lookup replaces it. A row is built in layers: the code first, then the fee
 * columns and colour, then the values stored with the visit. The two header counters stand apart
 * and read their databases directly, falling back to a plain or unchanged text.
 */
#include "chart/visit_load.h"

#include "chart/chart_header.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/medi_slot.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Whole numbers get no decimals: 2.0 gives "2", while 0.5 gives "0.5".
QString Dbl_Text(double v) { return QString::number(v); }

}  // namespace

// Rec_Medi must hold the record of this row's code, and column 1 must already be filled, because
// the colour is chosen from the code's last character.
void OrderLine_FillLoaded(Spread& order, int r, const QString& visitDate) {
  const MediRecord& m = Rec_Medi;
  // Priced as a typed line is: without a slot in force the line has no price and is marked.
  const MediSlot slot = Medi_SlotOn(m, visitDate);
  // The claim code, ingredient and DUR arrays are all read at the slot's own index, so they belong
  // to the same period as its prices.
  const int s = slot.n;
  order.SetText(r, 7, Trim(m.Unit));
  order.SetText(r, 8, Dbl_Text(m.Nc));
  order.SetText(r, 9, Trim(m.ycode[s]));
  order.SetText(r, 10, Dbl_Text(slot.Br(m, 1)));
  order.SetText(r, 11, Dbl_Text(slot.Br(m, 2)));
  order.SetText(r, 12, Dbl_Text(slot.Br(m, 3)));
  order.SetText(r, 13, Dbl_Text(slot.PayKind(m)));
  for (int k = 1; k <= 5; ++k) order.SetText(r, 13 + k, slot.Price(m, k).ToString());
  order.SetText(r, 19, Trim(m.tt[1]));
  order.SetText(r, 20, Trim(m.tt[2]));
  order.SetText(r, 21, Trim(m.tt[3]));
  order.SetText(r, 22, Dbl_Text(m.tn[2]));
  order.SetText(r, 23, m.tt[5]);
  order.SetText(r, 24, Trim(m.Sungbun[s]).left(4));
  order.SetText(r, 25, m.DurSw[s]);
  order.SetText(r, 26, Dbl_Text(m.DurAge[s]));
  order.SetText(r, 27, Dbl_Text(m.DurAgeSw[s]));
  // the family prices of columns 29 to 33, as order entry fills them for a typed line
  if (slot.priced) {
    // ChtSp_PriceCols is given no row, so row r is made the active one for the call and the
    // previous active cell is put back afterwards.
    const int keepRow = order.ActiveRow(), keepCol = order.ActiveCol();
    order.SetActiveCell(r, keepCol);
    ChtSp_PriceCols(order, visitDate);
    order.SetActiveCell(keepRow, keepCol);
  }
  order.SetText(r, 34, Dbl_Text(m.br[4]));
  order.SetText(r, 35, Trim(m.Sungbun[s]));
  auto color = [&](VbColor c) {
    order.SetRow(r);
    // Column -1 addresses the whole row.
    order.SetCol(-1);
    order.SetForeColor(c);
  };
  // A missing price outranks the class colours. With those colours off, only a row still in the
  // attention colour is turned black; a row in another colour keeps it.
  if (!slot.priced) {
    color(kAttentionColor);
  } else if (Setting_ClassColoursOn()) {
    const QString code = Trim(order.GetText(r, 1));
    const bool special = !code.isEmpty() && QString(code.back()) == Order_MarkChar();
    color(special ? kSpecialOrderColor : VbColor(Br1_Color(slot.Br(m, 1))));
  } else if (order.Format(r, 1).foreColor == kAttentionColor) {
    color(vbBlack);
  }
}

DayVisitState DayVisit_Read(Spread& order, const QString& chartNo, const QString& visitDate, const QString& name,
                            int16_t calcMode) {
  DayVisitState st;
  // Clearing comes before the checks, so an early return leaves an empty grid and a default state
  // instead of the previous visit's lines.
  ChtSp_Clear(order, 3);
  const QString date = Trim(visitDate);
  const QString code = Trim(chartNo);
  if (date.size() != 8 || Trim(name).isEmpty()) return st;
  const QString chart = Month_Path(date);
  if (!File_Exists(chart)) return st;  // nothing stored in that month yet
  const QString medi = Setting_FeeDb() + QStringLiteral(".mdb");

  // Reads Data_Err, so it has to run right after the lookup that failed. Flags already set, such
  // as visitSaved, stay as they are in the returned state; a caller must look at failed first.
  auto fail = [&](const QString& step) {
    // Nothing half-loaded may stay: a later save would write it over the stored visit.
    ChtSp_Clear(order, 3);
    st.failed = true;
    st.error = QStringLiteral("진료 내용을 읽지 못했습니다 (") + step + QStringLiteral(").[][]오류번호 : ") +
               QString::number(Data_Err.code) + QStringLiteral("[]오류내용 : ") + Data_Err.text + QStringLiteral("[](") +
               chart + QStringLiteral(")[][]이 진료는 저장할 수 없습니다. 다시 열어 주십시오.");
    return st;
  };

  // Holds the last row filled. Row 1 is kept for the day's note, so three symptom lines take rows
  // 2 to 4 and the first order line goes to row 5.
  int r = 1;
  if (calcMode == 0) {
    if (Find_Data(37, date + code, chart, 1)) {
      st.visitSaved = true;
      for (int n = 1; n <= 30; ++n) {
        const QString pre = Trim(Rec_Present.pre[n]);
        if (pre.isEmpty()) continue;
        order.SetText(++r, 2, pre);
      }
      if (Rec_Present.tn[2] == 1) st.marker = true;
    } else if (Data_Err.Failed()) {
      // Find_Data answers false both for no record and for a failure; Data_Err tells them apart,
      // here and in the lookups below.
      return fail(QStringLiteral("present"));
    }
  }

  const QString mark = Order_MarkChar();
  // Every page that exists is read: a missing page does not hide the later ones.
  for (int p = 1; p <= 10; ++p) {
    // Page 2 of chart 123 on 20240315 has the key "20240315123^02".
    const QString key = date + code + QStringLiteral("^") + QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0'));
    if (!Find_Data(35, key, chart, 1)) {
      if (Data_Err.Failed()) return fail(QStringLiteral("slip"));
      continue;
    }
    // A copy of the page, so that its lines do not depend on the global record while the fee
    // lookups run.
    const SlipRecord page = Rec_Slip;
    st.visitSaved = true;
    ++st.orderPageCount;
    // The note and the classification come from the first page that exists, which is page 02 when
    // 01 is missing. The marker of later pages is not looked at.
    if (!st.orderPageFound) {
      st.orderPageFound = true;
      st.classFound = true;
      order.SetText(1, 2, Trim(page.DefDay));
      for (int i = 0; i < 4; ++i) st.gb[size_t(i)] = page.gb[i + 1];
      st.gb5 = page.gb[5];
      st.gb6 = page.YMD >= QLatin1String("20080401") ? page.gb[6] : int16_t(0);
      if (page.tn[2] == 1) st.marker = true;
    }
    for (int n = 1; n <= 30; ++n) {
      const SlipLine& ln = page.Ln[n];
      const QString lineCode = Trim(ln.code);
      // An empty line uses up no grid row, so the lines of several pages follow each other without
      // gaps.
      if (lineCode.isEmpty()) continue;
      ++r;
      if (order.MaxRows() < r) order.SetMaxRows(r);
      QString lookup = lineCode;
      const QChar last = lookup.back();
      // The fee schedule is searched without the trailing mark: "AB12+" is looked up as "AB12",
      // while the grid keeps "AB12+". Only one character is removed.
      if (last == QLatin1Char('+') || last == QLatin1Char('-') || QString(last) == mark) lookup.chop(1);
      // Needed before the fill, which reads the code back from column 1 to colour the row.
      order.SetText(r, 1, lineCode);
      // A code absent from the schedule is no failure: its row still gets columns 1 to 6, just
      // without fee data.
      if (Find_Data(15, lookup, medi, 1)) {
        OrderLine_FillLoaded(order, r, date);
      } else if (Data_Err.Failed()) {
        return fail(QStringLiteral("medi"));
      }
      order.SetText(r, 1, lineCode);
      // Name, dose, days and usage come from the visit as stored, not from the fee schedule.
      order.SetText(r, 2, Trim(ln.nm));
      order.SetText(r, 3, Dbl_Text(ln.dos));
      order.SetText(r, 4, Dbl_Text(ln.day));
      order.SetText(r, 5, Trim(ln.yb));
      order.SetText(r, 6, Dbl_Text(ln.sw));
    }
  }
  return st;
}

QString Pt_CountText(const QString& visitDate) {
  // PtLimit_Apply looks for a colon in the header text, and this plain form has none.
  const QString plain = QStringLiteral("내  용");
  if (!Setup_Yes(Setup_Ary(232))) return plain;  // 챠트에서 PT Count 계속보기
  const QString date = Trim(visitDate);
  auto db = Database::Open(Month_Path(date), Database::ReadOnly);
  if (!db) return plain;
  Query q(*db, QStringLiteral("SELECT count(tt2) AS Pt_Cnt FROM slip WHERE gb1 > 0 AND gb1 < 6 AND tt2 = '1' AND ymd = ?"));
  q.Bind(1, date);
  // A count of zero still gives "PT:0"; the plain text is returned when the query yields no value.
  if (!q.Next() || q.Value(0).isNull()) return plain;
  return QStringLiteral("내  용 PT:") + q.Value(0).toString();
}

QString Ah_CountText(const QString& current, const QString& chartNo, const QString& visitDate) {
  const QString date = Trim(visitDate);
  const QString path = Setting_WaitingDb() + QStringLiteral("SUB") + date.left(4) + QStringLiteral(".mdb");
  if (!File_Exists(path)) return current;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return current;
  Query q(*db, QStringLiteral("SELECT ymd, sw1 FROM ListSub WHERE code = ? AND ymd LIKE ? ORDER BY ymd"));
  q.Bind(1, Trim(chartNo));
  q.Bind(2, date.left(4) + QStringLiteral("%"));
  int y = 0, m = 0;
  while (q.Next()) {
    if (Val(q.Value(1).toString()) != 1) continue;
    ++y;
    // Characters 5 and 6 of yyyymmdd are the month, so y counts the whole year and m the visit's
    // month within it.
    if (Trim(q.Value(0).toString()).mid(4, 2) == date.mid(4, 2)) ++m;
  }
  // Next also ends the loop on an error, so a partial count is dropped here rather than shown.
  if (q.Error().Failed()) return current;
  const QString t = Trim(current);
  // With 3 in the year and 1 in the month, "내  용 PT:12" becomes "내  용 PT:12, AH:3/1".
  return t + (t.contains(QStringLiteral("PT")) ? QStringLiteral(", AH:") : QStringLiteral(" AH:")) + QString::number(y) +
         QStringLiteral("/") + QString::number(m);
}

}  // namespace qel
