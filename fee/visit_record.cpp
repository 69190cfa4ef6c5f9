/*
 * Reads the chart's order grid into ChartTemp[1] and Rec_Present, and supplies the clear and copy
 * operations on the three ChartTemp entries that visit preparation builds on. ChtSp_Gather empties
 * the targets, sorts the grid if the settings ask for it, then walks the rows once: a row with a
 * code becomes an order line, a row with text in column 2 alone a symptom. It also decides
 * SetPre_Flag, which the later expansion of set prescriptions relies on. Slots count from 1
 * throughout.
 */
#include "fee/visit_record.h"

#include "core/records/chart_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"

namespace qel {

namespace {

constexpr int kPreWidth = 50;

// The numeric value of a cell: its stored text read as a number (thousands commas ignored), 0 when
// the text begins with none.
double Cell_Number(const Spread& g, int row, int col) {
  QString t = g.RawText(row, col);
  // Val stops at the first character that is not part of a number, so "1,234" would read as 1 with
  // the comma left in.
  t.remove(QLatin1Char(','));
  return Val(t);
}

// Sorts the used rows from row 2 by Br1 (column 10) and code, equal rows in their entered order.
void Order_Sort(Spread& g) {
  auto used = [&](int r) { return !Trim(g.GetText(r, 1)).isEmpty() || !Trim(g.GetText(r, 2)).isEmpty(); };
  int last = 2;
  // Searched from the bottom, so blank rows between used ones do not cut the sort short.
  for (int r = g.MaxRows(); r >= 2; --r)
    if (used(r)) {
      last = r;
      break;
    }
  // A helper column past the last one holds each row's original number and is taken away again
  // after the sort.
  const int temp = g.MaxCols() + 1;
  g.SetMaxCols(temp);
  // Wide enough for the last row number, so that the entered order sorts as text too.
  const int width = std::max(2, static_cast<int>(QString::number(last).size()));
  // Zero-padded to one width: with 120 rows, row 2 is "002" and sorts before "010", where plain
  // "2" would come after "10".
  for (int r = 2; r <= last; ++r)
    if (used(r)) g.SetText(r, temp, QStringLiteral("%1").arg(r, width, 10, QLatin1Char('0')));

  g.SortRows(2, 1, last, temp, {{10}, {1}, {temp}});
  g.SetMaxCols(temp - 1);
}

void Fill_Line(const Spread& g, int r, int i) {
  // Grid columns are bound to fields by number here, so moving a column in the grid means changing
  // this list. The grid supplies no jk; it stays as ChartTemp_Clear left it.
  ChartTempLine& e = ChartTemp[1];
  auto text = [&](int c) { return g.GetText(r, c); };
  auto sng = [&](int c) { return static_cast<float>(Cell_Number(g, r, c)); };
  auto int16 = [&](int c) { return CInt(Cell_Number(g, r, c)); };
  auto cur = [&](int c) { return Currency::FromDouble(Cell_Number(g, r, c)); };

  e.code[i] = text(1);
  e.name[i] = text(2);
  e.dos[i] = sng(3);
  e.day[i] = sng(4);
  e.yb[i] = text(5);
  e.sw[i] = int16(6);
  e.unit[i] = text(7);
  e.nc[i] = int16(8);
  e.ycode[i] = text(9);
  e.br1[i] = int16(10);
  e.br2[i] = int16(11);
  e.br3[i] = int16(12);
  e.br4[i] = int16(13);
  e.price1[i] = sng(14);
  e.price2[i] = sng(15);
  e.price3[i] = sng(16);
  e.price4[i] = sng(17);
  e.price5[i] = sng(18);
  e.tt1[i] = sng(19);
  e.tt2[i] = sng(20);
  e.tt3[i] = sng(21);
  e.tn2[i] = text(22);
  e.tt5[i] = sng(23);
  // Columns 24 to 28 are skipped. The family prices are held as Currency, unlike the float prices
  // above.
  e.famprice1[i] = cur(29);
  e.famprice2[i] = cur(30);
  e.famprice3[i] = cur(31);
  e.famprice4[i] = cur(32);
  e.famprice5[i] = cur(33);
}

}  // namespace

void ChartTemp_Clear(int entry) {
  if (entry < 1 || entry > 3) return;
  // In place: a new line of 90 slots built and moved in for every visit costs more than the pricing.
  ChartTempLine& t = ChartTemp[static_cast<size_t>(entry)];
  auto texts = [](auto&... arrays) {
    // Indexing yields a reference, which must be stripped before the element type's static
    // ResetAll can be named.
    auto reset = [](auto& a) { std::remove_reference_t<decltype(a[0])>::ResetAll(a); };
    (reset(arrays), ...);
  };
  auto values = [](auto&... arrays) { (arrays.fill({}), ...); };
  // A field added to ChartTempLine has to be listed here or in the values below, or it carries
  // over from the previous visit; ChartTemp_CopyLine needs it as well.
  texts(t.code, t.name, t.yb, t.unit, t.ycode, t.tn2, t.jk);
  values(t.dos, t.day, t.sw, t.nc, t.br1, t.br2, t.br3, t.br4, t.price1, t.price2, t.price3, t.price4, t.price5, t.tt1,
         t.tt2, t.tt3, t.tt5, t.famprice1, t.famprice2, t.famprice3, t.famprice4, t.famprice5);
}

void ChartTemp_CopyLine(int from, int i, int to, int j) {
  auto ok = [](int e, int slot) { return e >= 1 && e <= 3 && slot >= 1 && slot <= ChartTemp_Lines; };
  // A bad entry or slot number copies nothing and reports nothing, so callers check for a free
  // slot themselves.
  if (!ok(from, i) || !ok(to, j)) return;
  const ChartTempLine& a = ChartTemp[static_cast<size_t>(from)];
  ChartTempLine& b = ChartTemp[static_cast<size_t>(to)];
  const auto si = static_cast<size_t>(i), sj = static_cast<size_t>(j);
  b.code[sj] = a.code[si];
  b.name[sj] = a.name[si];
  b.dos[sj] = a.dos[si];
  b.day[sj] = a.day[si];
  b.yb[sj] = a.yb[si];
  b.sw[sj] = a.sw[si];
  b.unit[sj] = a.unit[si];
  b.nc[sj] = a.nc[si];
  b.ycode[sj] = a.ycode[si];
  b.br1[sj] = a.br1[si];
  b.br2[sj] = a.br2[si];
  b.br3[sj] = a.br3[si];
  b.br4[sj] = a.br4[si];
  b.price1[sj] = a.price1[si];
  b.price2[sj] = a.price2[si];
  b.price3[sj] = a.price3[si];
  b.price4[sj] = a.price4[si];
  b.price5[sj] = a.price5[si];
  b.tt1[sj] = a.tt1[si];
  b.tt2[sj] = a.tt2[si];
  b.tt3[sj] = a.tt3[si];
  b.tt5[sj] = a.tt5[si];
  b.tn2[sj] = a.tn2[si];
  b.jk[sj] = a.jk[si];
  b.famprice1[sj] = a.famprice1[si];
  b.famprice2[sj] = a.famprice2[si];
  b.famprice3[sj] = a.famprice3[si];
  b.famprice4[sj] = a.famprice4[si];
  b.famprice5[sj] = a.famprice5[si];
}

void ChtSp_Gather(FeeWindow& win) {
  // Everything is emptied before the grid is looked for, so a missing grid gives an empty visit
  // and not the previous one.
  Cht_LineCount = 0;
  Cht_PreCount = 0;
  SetPre_Flag = false;
  ChartTemp_Clear(1);
  Clear_Present();

  Spread* grid = win.ChtSp(3);
  if (!grid) return;
  Spread& g = *grid;

  // Rearranges the grid itself, and has to come before the walk because slot numbers follow row
  // order.
  if (Setup_Yes(Setup_Ary(157)) && Calc_Mode == 0) Order_Sort(g);  // Slip저장시 분류순서로 저장

  bool orderWarned = false, preWarned = false;
  for (int r = 2; r <= g.MaxRows(); ++r) {
    const QString code = Trim(g.GetText(r, 1));
    if (!code.isEmpty()) {
      // Once the slots are full, further order rows are dropped with a single warning, but the
      // walk continues so that symptom rows below are still read.
      if (Cht_LineCount >= ChartTemp_Lines) {
        if (!orderWarned) {
          Msg_Box(QStringLiteral("일일 처방 최대 입력수(") + QString::number(ChartTemp_Lines) +
                      QStringLiteral(")를 초과하였습니다.\r\n처방내역을 다시 확인하시기 바랍니다."),
                  vbExclamation, QStringLiteral("확인"));
          orderWarned = true;
        }
        continue;
      }
      ++Cht_LineCount;
      Fill_Line(g, r, Cht_LineCount);
      // Set for stored lines only; without it Slip_LoadLines copies a "**" line like an ordinary
      // one.
      if (code.left(2).trimmed().toUpper() == QLatin1String("**")) SetPre_Flag = true;
      continue;
    }
    const QString symptom = Trim(g.GetText(r, 2));
    if (symptom.isEmpty()) continue;
    if (Cht_PreCount >= Cht_MaxPre) {
      if (!preWarned) {
        Msg_Box(QStringLiteral("일일 증상 최대 입력수(30)를 초과하였습니다.\r\n처방내역을 다시 확인하시기 바랍니다."),
                vbExclamation, QStringLiteral("확인"));
        preWarned = true;
      }
      continue;
    }
    ++Cht_PreCount;
    // Cut and padded to exactly 50 characters: a text of 8 gets 42 blanks behind it.
    Rec_Present.pre(Cht_PreCount) = symptom.left(kPreWidth).leftJustified(kPreWidth, QLatin1Char(' '));
  }
}

}  // namespace qel
