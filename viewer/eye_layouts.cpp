/*
 * Lays fixed-width claim records out on grids, working out the start byte of a field by adding up
 * the widths before it. The field layouts keep width, start and hide flag in hidden columns or
 * rows of the grid itself, and Layout_RowStart and Layout_ColStart read the starts back from
 * there. The header cards come from field tables turned once into cells; EdiHead_Design writes the
 * labels and EdiHead_Show the values from the same cells, so a table change moves both. Design
 * sizes the grid and has to run before Show.
 */
#include "viewer/eye_layouts.h"

#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"

namespace qel {

// One row per field: label in column 1, then width, start byte and hide flag in columns 2 to 4,
// which are hidden at the end, and values from column 5. Widths 3, 2 and 10 give starts 1, 4 and
// 6.
void Layout_FieldRows(Spread& g, std::span<const EyeField> fields, int valueCols) {
  Spread::Batch batch(&g);
  g.SetMaxRows(int(fields.size()));
  g.SetMaxCols(4 + valueCols);
  int start = 1;
  for (int r = 1; r <= int(fields.size()); ++r) {
    const EyeField& f = fields[size_t(r - 1)];
    g.SetText(r, 1, QString::fromUtf8(f.label));
    g.SetText(r, 2, QString::number(f.width));
    g.SetText(r, 3, QString::number(start));
    g.SetText(r, 4, f.hide ? QStringLiteral("1") : QString());
    // The first row stays visible even if its field is marked hidden, though column 4 still
    // carries the mark.
    if (r > 1) g.SetRowHidden(r, f.hide);
    start += f.width;
  }
  for (int c = 2; c <= 4; ++c) g.SetColHidden(c, true);
}

// The same layout turned on its side: labels in the heading row, width, start and hide flag in
// hidden rows 1 to 3. The grid ends at row 3 here, so rows for records have to be added below. A
// marked first column is hidden, unlike the first row above.
void Layout_FieldCols(Spread& g, std::span<const EyeField> fields) {
  Spread::Batch batch(&g);
  g.SetMaxRows(3);
  g.SetMaxCols(int(fields.size()));
  int start = 1;
  for (int c = 1; c <= int(fields.size()); ++c) {
    const EyeField& f = fields[size_t(c - 1)];
    g.SetText(0, c, QString::fromUtf8(f.label));
    g.SetText(1, c, QString::number(f.width));
    g.SetText(2, c, QString::number(start));
    g.SetText(3, c, f.hide ? QStringLiteral("1") : QString());
    g.SetColHidden(c, f.hide);
    start += f.width;
  }
  for (int r = 1; r <= 3; ++r) g.SetRowHidden(r, true);
  Grid_WidenToTitles(g, 1, g.MaxCols());
}

// first and last are both inside the field, so bytes 33 to 35 are three bytes. Cells not listed
// keep their text.
void Layout_CutCells(Spread& g, std::span<const EyeCell> cells, const QString& line) {
  Spread::Batch batch(&g);
  for (const EyeCell& c : cells) g.SetText(c.row, c.col, Str_MidByte(line, int16_t(c.first), int16_t(c.last - c.first + 1)));
}

// The colour goes to the grid's current cell, so block mode is switched off first and column -1
// picks the whole row. Position and block mode are put back afterwards, leaving the caller's
// selection state unchanged.
void Eye_PaintRow(Spread& g, int row, uint32_t color) {
  const bool block = g.BlockMode();
  const int r = g.Row(), c = g.Col();
  g.SetBlockMode(false);
  g.SetRow(row);
  g.SetCol(-1);
  g.SetBackColor(color);
  g.SetRow(r);
  g.SetCol(c);
  g.SetBlockMode(block);
}

// Row -1 together with column -1 stands for the whole sheet.
void Eye_PaintAll(Spread& g, uint32_t color) { Eye_PaintRow(g, -1, color); }

// Rows 1 to 6 hold labels in columns 1 and 4, row 8 the table's heads, rows 9 to 11 its kinds, and
// row 12 three labels each followed by its value cell.
void EdiHead_DesignOld(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(12);
  g.SetMaxCols(6);
  const char* const left[] = {"요양기관지정번호", "수신기관", "청구번호", "보험자종별구분", "청구일자", "진료년월"};
  const char* const right[] = {"요양기관명칭", "작성자주민번호", "청구인", "작성자", "의료보호진료구분", "청구구분"};
  for (int r = 1; r <= 6; ++r) {
    g.SetText(r, 1, QString::fromUtf8(left[r - 1]));
    g.SetText(r, 4, QString::fromUtf8(right[r - 1]));
  }
  const char* const heads[] = {"진료형태", "청구건수", "총진료비", "본인부담금", "청구액", "장애인기금"};
  for (int c = 1; c <= 6; ++c) g.SetText(8, c, QString::fromUtf8(heads[c - 1]));
  const char* const kinds[] = {"01.계", "02.의과입원", "03.의과외래"};
  for (int r = 9; r <= 11; ++r) g.SetText(r, 1, QString::fromUtf8(kinds[r - 9]));
  g.SetText(12, 1, QStringLiteral("진료일수"));
  g.SetText(12, 3, QStringLiteral("차등지수"));
  g.SetText(12, 5, QStringLiteral("차등지수청구액"));
  for (int col = 1; col <= 6; ++col) g.SetColWidth(col, 16);
  Grid_SheetView(g);
}

// Blanks the value cells and leaves the labels, so these row and column lists must follow
// EdiHead_DesignOld; a label moved onto one of them would be wiped.
void EdiHead_ClearOld(Spread& g) {
  Spread::Batch batch(&g);
  for (int r = 1; r <= 6; ++r)
    for (int c : {2, 3, 5, 6}) g.SetText(r, c, QString());
  for (int r = 9; r <= 11; ++r)
    for (int c = 2; c <= 6; ++c) g.SetText(r, c, QString());
  for (int c : {2, 4, 6}) g.SetText(12, c, QString());
}

// These depend on the cells written by Layout_FieldRows and Layout_FieldCols; a cell without a
// number gives 0.
int Layout_RowStart(const Spread& g, int row) { return int(Val(g.GetText(row, 3))); }
int Layout_ColStart(const Spread& g, int col) { return int(Val(g.GetText(2, col))); }

namespace {

// One field of a claim-header card, in the order of the header line: each starts where the one before
// it ended. Its value stands in column col (row 0: the row below the column's previous value); its
// label stands in the column before, or in the row above where labelAbove.
struct EdiHeadField {
  const char* label;
  int width;
  int col;
  int row = 0;
  bool labelAbove = false;
  HeadShown shown = HeadShown::Plain;
};

using HF = EdiHeadField;

// Bytes 1 to 32, the same on every card: labels in column 1, values in column 2.
#define EDI_CARD_TOP                                                                                        \
  HF{"청구서서식버젼", 3, 2}, HF{"명세서서식버젼", 3, 2}, HF{"청구번호", 10, 2}, HF{"서식번호", 4, 2},       \
      HF{"요양기관", 8, 2}, HF{"수신기관", 1, 2}, HF{"보험자종별구분", 1, 2}, HF{"청구구분", 1, 2},         \
      HF{"청구단위구분", 1, 2}
// The 066 and 065 cards: bytes 33 to 95 (the amounts in column 4), then 지원금 (066 only), then the rest.
#define EDI_CARD_MIDDLE                                                                                     \
  HF{"진료구분", 1, 2}, HF{"진료분야구분", 1, 2}, HF{"진료형태", 1, 2, 0, false, HeadShown::Kind},           \
      HF{"진료년월", 6, 2}, HF{"건수", 6, 4}, HF{"요양급여비용총액", 12, 4}, HF{"본인일부부담금", 12, 4},     \
      HF{"본인부담상한액초과금", 12, 4}, HF{"청구액", 12, 4}
// Top and middle fill bytes 1 to 95, so on the 065 card this part starts at 96 and its last field
// at 263. On the 066 card the 12 bytes of 지원금 come first and move them to 108 and 275.
#define EDI_CARD_REST                                                                                       \
  HF{"장애인의료비", 12, 4}, HF{"진료비총액", 12, 4}, HF{"보훈청구액", 12, 4},                               \
      HF{"진료일수", 6, 4, 0, false, HeadShown::D42}, HF{"의사수", 4, 4, 0, false, HeadShown::D22},          \
      HF{"차등지수", 8, 4, 0, false, HeadShown::D17}, HF{"차등수가청구액", 12, 4}, HF{"청구일자", 8, 2},     \
      HF{"청구인성명", 20, 2}, HF{"작성자성명", 20, 2}, HF{"작성자주민등록번호", 13, 2},                     \
      HF{"검사승인번호", 35, 2}, HF{"대행청구단체", 5, 2}, HF{"참조란", 1750, 2}

// Table order is byte order: a field added, removed or resized shifts the start of those after it.
constexpr EdiHeadField kCard066[] = {EDI_CARD_TOP, EDI_CARD_MIDDLE, HF{"지원금", 12, 4}, EDI_CARD_REST};
constexpr EdiHeadField kCard065[] = {EDI_CARD_TOP, EDI_CARD_MIDDLE, EDI_CARD_REST};

// The 060 card of six columns: labels beside the values at the top, and two rows of labels over values.
constexpr EdiHeadField kCard060[] = {
    EDI_CARD_TOP,
    {"진료구분", 1, 5, 1},
    {"진료분야구분", 1, 5, 2},
    {"진료형태", 1, 1, 12, true, HeadShown::Kind},
    {"진료년월", 6, 1, 14, true},
    {"건수", 6, 2, 12, true},
    {"요양급여비용총액", 12, 3, 12, true},
    {"본인일부부담금", 12, 4, 12, true},
    {"본인부담상한액초과금", 12, 5, 12, true},
    {"청구액", 12, 6, 12, true},
    {"장애인의료비", 12, 2, 14, true},
    {"진료일수", 4, 3, 14, true, HeadShown::D22},
    {"의사수", 4, 4, 14, true, HeadShown::D22},
    {"차등지수", 8, 5, 14, true, HeadShown::D17},
    {"차등수가청구액", 12, 6, 14, true},
    {"청구일자", 8, 5, 4},
    {"청구인성명", 20, 5},
    {"작성자성명", 20, 5},
    {"작성자주민등록번호", 13, 5},
    {"검사승인번호", 35, 5},
    {"대행청구단체", 5, 5},
};

#undef EDI_CARD_TOP
#undef EDI_CARD_MIDDLE
#undef EDI_CARD_REST

// The card's cells: start bytes summed along the line, rows counted down each column.
std::vector<EdiHeadCell> EdiHead_Place(std::span<const EdiHeadField> fields) {
  std::vector<EdiHeadCell> cells;
  // Indexed by column, so a table may use columns up to 7.
  int lastRow[8] = {};
  int first = 1;
  for (const EdiHeadField& f : fields) {
    // A given row also restarts the count for its column: on the 060 card 청구일자 is set to row 4 of
    // column 5, and the four fields after it take rows 5 to 8 and so on down, although that column
    // had already reached row 14.
    const int row = f.row ? f.row : lastRow[f.col] + 1;
    lastRow[f.col] = row;
    cells.push_back({row, f.col, f.labelAbove ? row - 1 : row, f.labelAbove ? f.col : f.col - 1, f.label, first,
                     first + f.width - 1, f.shown});
    first += f.width;
  }
  return cells;
}

}  // namespace

std::span<const EdiHeadCell> EdiHead_Cells(EdiHeadForm form) {
  // Built on the first call and kept until the program ends, which keeps the returned spans valid.
  static const std::vector<EdiHeadCell> c066 = EdiHead_Place(kCard066), c065 = EdiHead_Place(kCard065),
                                        c060 = EdiHead_Place(kCard060);
  switch (form) {
    case EdiHeadForm::F066: return c066;
    case EdiHeadForm::F065: return c065;
    case EdiHeadForm::F060: return c060;
  }
  return {};
}

namespace {

// A field with implied decimals: its first `whole` characters, ".", the rest.
QString EdiHead_Decimals(const QString& field, int whole) { return Left(field, whole) + QLatin1Char('.') + Mid(field, whole + 1); }

}  // namespace

void EdiHead_Design(Spread& g, EdiHeadForm form) {
  Spread::Batch batch(&g);
  const bool card060 = form == EdiHeadForm::F060;
  // Column 2 of the 066 and 065 cards holds 9 + 4 + 7 = 20 values, the longest column; the lowest
  // value on the 060 card is in row 14.
  g.SetMaxRows(card060 ? 14 : 20);
  g.SetMaxCols(card060 ? 6 : 4);
  for (const EdiHeadCell& c : EdiHead_Cells(form)) g.SetText(c.labelRow, c.labelCol, QString::fromUtf8(c.label));
  // Labels and values readable whole (the reference texts scroll in their cell).
  const double widths066[] = {20, 36, 20, 16};
  for (int col = 1; col <= g.MaxCols(); ++col) g.SetColWidth(col, card060 ? 18 : widths066[col - 1]);
  Grid_SheetView(g);  // a card: its labels stand in its cells
}

namespace {

void EdiHead_Fill(Spread& g, EdiHeadForm form, const QString& header, bool fixedSum) {
  Spread::Batch batch(&g);
  for (const EdiHeadCell& c : EdiHead_Cells(form)) {
    // Fixed-sum claims get a visit text for form H011 with visit 3, 4 or 5, and nothing is written
    // for others. Bytes 17 to 20 and 35 are the places of 서식번호 and 진료형태 on all three cards.
    if (fixedSum && c.shown == HeadShown::Kind) {
      const QString visit = Str_MidByte(header, 35, 1);
      if (Str_MidByte(header, 17, 4) != QLatin1String("H011")) continue;
      const bool card060 = form == EdiHeadForm::F060;
      const char* text = nullptr;
      if (visit == QLatin1String("3")) text = card060 ? "정신과 입원" : "3:정신과입원";
      else if (visit == QLatin1String("4")) text = card060 ? "정신과 외래" : "4:정신과외래";
      else if (visit == QLatin1String("5")) text = card060 ? "낮병동" : "5:정신과낮병동";
      if (text) g.SetText(c.row, c.col, QString::fromUtf8(text));
      continue;
    }
    if (fixedSum && c.first >= 263) continue;  // the reference text of the 065 card
    const QString field = Str_MidByte(header, int16_t(c.first), int16_t(c.last - c.first + 1));
    switch (c.shown) {
      case HeadShown::Plain: g.SetText(c.row, c.col, field); break;
      // The digits are kept as they stand, leading zeros included: "002150" shows as "0021.50",
      // and with two whole digits "0150" shows as "01.50".
      case HeadShown::D42: g.SetText(c.row, c.col, EdiHead_Decimals(field, 4)); break;
      case HeadShown::D22: g.SetText(c.row, c.col, EdiHead_Decimals(field, 2)); break;
      case HeadShown::D17: g.SetText(c.row, c.col, EdiHead_Decimals(field, 1)); break;
      case HeadShown::Kind: {
        const QString formNo = Str_MidByte(header, 17, 4);
        const QString visit = Str_MidByte(header, 35, 1);
        QString kind;
        if (formNo == QLatin1String("H010")) kind = QStringLiteral("보험");
        else if (formNo == QLatin1String("H011")) kind = QStringLiteral("보호");
        QString what;
        if (visit == QLatin1String("1")) what = QStringLiteral("입원");
        else if (visit == QLatin1String("2")) what = QStringLiteral("외래");
        // Both parts must be known. H010 with visit 2 shows as "보험 외래" on the 060 card and
        // "2:보험외래" on the others.
        if (kind.isEmpty() || what.isEmpty()) break;
        g.SetText(c.row, c.col, form == EdiHeadForm::F060 ? kind + QLatin1Char(' ') + what : visit + QLatin1Char(':') + kind + what);
        break;
      }
    }
  }
}

}  // namespace

// The header must be the whole line from its first byte, since the cells count from there.
void EdiHead_Show(Spread& g, EdiHeadForm form, const QString& header) { EdiHead_Fill(g, form, header, false); }
void EdiHead_ShowFixed(Spread& g, EdiHeadForm form, const QString& header) { EdiHead_Fill(g, form, header, true); }

}  // namespace qel
