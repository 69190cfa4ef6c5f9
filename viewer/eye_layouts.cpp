#include "viewer/eye_layouts.h"

#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"

namespace qel {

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
    if (r > 1) g.SetRowHidden(r, f.hide);
    start += f.width;
  }
  for (int c = 2; c <= 4; ++c) g.SetColHidden(c, true);
}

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
}

void Layout_CutCells(Spread& g, std::span<const EyeCell> cells, const QString& line) {
  Spread::Batch batch(&g);
  for (const EyeCell& c : cells) g.SetText(c.row, c.col, Str_MidByte(line, int16_t(c.first), int16_t(c.last - c.first + 1)));
}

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

void Eye_PaintAll(Spread& g, uint32_t color) { Eye_PaintRow(g, -1, color); }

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
}

void EdiHead_ClearOld(Spread& g) {
  Spread::Batch batch(&g);
  for (int r = 1; r <= 6; ++r)
    for (int c : {2, 3, 5, 6}) g.SetText(r, c, QString());
  for (int r = 9; r <= 11; ++r)
    for (int c = 2; c <= 6; ++c) g.SetText(r, c, QString());
  for (int c : {2, 4, 6}) g.SetText(12, c, QString());
}

int Layout_RowStart(const Spread& g, int row) { return int(Val(g.GetText(row, 3))); }
int Layout_ColStart(const Spread& g, int col) { return int(Val(g.GetText(2, col))); }

namespace {

// How a header field is written: as cut, with implied decimals (4.2, 2.2, 1.7), or the visit-form text.
enum class HeadShown { Plain, D42, D22, D17, Kind };

struct EdiHeadCell {
  int row, col;            // value cell
  int labelRow, labelCol;  // its label cell
  const char* label;
  int first, last;         // bytes of the header line
  HeadShown shown = HeadShown::Plain;
};

// Left block of the 066 and 065 cards: column 1 labels, column 2 values; 066 positions after byte 95
// lie 12 bytes further on (the support amount).
constexpr EdiHeadCell kHead066[] = {
    {1, 2, 1, 1, "청구서서식버젼", 1, 3},
    {2, 2, 2, 1, "명세서서식버젼", 4, 6},
    {3, 2, 3, 1, "청구번호", 7, 16},
    {4, 2, 4, 1, "서식번호", 17, 20},
    {5, 2, 5, 1, "요양기관", 21, 28},
    {6, 2, 6, 1, "수신기관", 29, 29},
    {7, 2, 7, 1, "보험자종별구분", 30, 30},
    {8, 2, 8, 1, "청구구분", 31, 31},
    {9, 2, 9, 1, "청구단위구분", 32, 32},
    {10, 2, 10, 1, "진료구분", 33, 33},
    {11, 2, 11, 1, "진료분야구분", 34, 34},
    {12, 2, 12, 1, "진료형태", 35, 35, HeadShown::Kind},
    {13, 2, 13, 1, "진료년월", 36, 41},
    {14, 2, 14, 1, "청구일자", 174, 181},
    {15, 2, 15, 1, "청구인성명", 182, 201},
    {16, 2, 16, 1, "작성자성명", 202, 221},
    {17, 2, 17, 1, "작성자주민등록번호", 222, 234},
    {18, 2, 18, 1, "검사승인번호", 235, 269},
    {19, 2, 19, 1, "대행청구단체", 270, 274},
    {20, 2, 20, 1, "참조란", 275, 2024},
    {1, 4, 1, 3, "건수", 42, 47},
    {2, 4, 2, 3, "요양급여비용총액", 48, 59},
    {3, 4, 3, 3, "본인일부부담금", 60, 71},
    {4, 4, 4, 3, "본인부담상한액초과금", 72, 83},
    {5, 4, 5, 3, "청구액", 84, 95},
    {6, 4, 6, 3, "지원금", 96, 107},
    {7, 4, 7, 3, "장애인의료비", 108, 119},
    {8, 4, 8, 3, "진료비총액", 120, 131},
    {9, 4, 9, 3, "보훈청구액", 132, 143},
    {10, 4, 10, 3, "진료일수", 144, 149, HeadShown::D42},
    {11, 4, 11, 3, "의사수", 150, 153, HeadShown::D22},
    {12, 4, 12, 3, "차등지수", 154, 161, HeadShown::D17},
    {13, 4, 13, 3, "차등수가청구액", 162, 173},
};

constexpr EdiHeadCell kHead065[] = {
    {1, 2, 1, 1, "청구서서식버젼", 1, 3},
    {2, 2, 2, 1, "명세서서식버젼", 4, 6},
    {3, 2, 3, 1, "청구번호", 7, 16},
    {4, 2, 4, 1, "서식번호", 17, 20},
    {5, 2, 5, 1, "요양기관", 21, 28},
    {6, 2, 6, 1, "수신기관", 29, 29},
    {7, 2, 7, 1, "보험자종별구분", 30, 30},
    {8, 2, 8, 1, "청구구분", 31, 31},
    {9, 2, 9, 1, "청구단위구분", 32, 32},
    {10, 2, 10, 1, "진료구분", 33, 33},
    {11, 2, 11, 1, "진료분야구분", 34, 34},
    {12, 2, 12, 1, "진료형태", 35, 35, HeadShown::Kind},
    {13, 2, 13, 1, "진료년월", 36, 41},
    {14, 2, 14, 1, "청구일자", 162, 169},
    {15, 2, 15, 1, "청구인성명", 170, 189},
    {16, 2, 16, 1, "작성자성명", 190, 209},
    {17, 2, 17, 1, "작성자주민등록번호", 210, 222},
    {18, 2, 18, 1, "검사승인번호", 223, 257},
    {19, 2, 19, 1, "대행청구단체", 258, 262},
    {20, 2, 20, 1, "참조란", 263, 2012},
    {1, 4, 1, 3, "건수", 42, 47},
    {2, 4, 2, 3, "요양급여비용총액", 48, 59},
    {3, 4, 3, 3, "본인일부부담금", 60, 71},
    {4, 4, 4, 3, "본인부담상한액초과금", 72, 83},
    {5, 4, 5, 3, "청구액", 84, 95},
    {6, 4, 6, 3, "장애인의료비", 96, 107},
    {7, 4, 7, 3, "진료비총액", 108, 119},
    {8, 4, 8, 3, "보훈청구액", 120, 131},
    {9, 4, 9, 3, "진료일수", 132, 137, HeadShown::D42},
    {10, 4, 10, 3, "의사수", 138, 141, HeadShown::D22},
    {11, 4, 11, 3, "차등지수", 142, 149, HeadShown::D17},
    {12, 4, 12, 3, "차등수가청구액", 150, 161},
};

// The 060 card of six columns: labels beside the values above, and two rows of labels over values.
constexpr EdiHeadCell kHead060[] = {
    {1, 2, 1, 1, "청구서서식버젼", 1, 3},
    {2, 2, 2, 1, "명세서서식버젼", 4, 6},
    {3, 2, 3, 1, "청구번호", 7, 16},
    {4, 2, 4, 1, "서식번호", 17, 20},
    {5, 2, 5, 1, "요양기관", 21, 28},
    {6, 2, 6, 1, "수신기관", 29, 29},
    {7, 2, 7, 1, "보험자종별구분", 30, 30},
    {8, 2, 8, 1, "청구구분", 31, 31},
    {9, 2, 9, 1, "청구단위구분", 32, 32},
    {1, 5, 1, 4, "진료구분", 33, 33},
    {2, 5, 2, 4, "진료분야구분", 34, 34},
    {4, 5, 4, 4, "청구일자", 136, 143},
    {5, 5, 5, 4, "청구인성명", 144, 163},
    {6, 5, 6, 4, "작성자성명", 164, 183},
    {7, 5, 7, 4, "작성자주민등록번호", 184, 196},
    {8, 5, 8, 4, "검사승인번호", 197, 231},
    {9, 5, 9, 4, "대행청구단체", 232, 236},
    {12, 1, 11, 1, "진료형태", 35, 35, HeadShown::Kind},
    {12, 2, 11, 2, "건수", 42, 47},
    {12, 3, 11, 3, "요양급여비용총액", 48, 59},
    {12, 4, 11, 4, "본인일부부담금", 60, 71},
    {12, 5, 11, 5, "본인부담상한액초과금", 72, 83},
    {12, 6, 11, 6, "청구액", 84, 95},
    {14, 1, 13, 1, "진료년월", 36, 41},
    {14, 2, 13, 2, "장애인의료비", 96, 107},
    {14, 3, 13, 3, "진료일수", 108, 111, HeadShown::D22},
    {14, 4, 13, 4, "의사수", 112, 115, HeadShown::D22},
    {14, 5, 13, 5, "차등지수", 116, 123, HeadShown::D17},
    {14, 6, 13, 6, "차등수가청구액", 124, 135},
};

std::span<const EdiHeadCell> EdiHead_Cells(EdiHeadForm form) {
  switch (form) {
    case EdiHeadForm::F066: return kHead066;
    case EdiHeadForm::F065: return kHead065;
    case EdiHeadForm::F060: return kHead060;
  }
  return {};
}

// A field with implied decimals: its first `whole` characters, ".", the rest.
QString EdiHead_Decimals(const QString& field, int whole) { return Left(field, whole) + QLatin1Char('.') + Mid(field, whole + 1); }

}  // namespace

void EdiHead_Design(Spread& g, EdiHeadForm form) {
  Spread::Batch batch(&g);
  const bool card060 = form == EdiHeadForm::F060;
  g.SetMaxRows(card060 ? 14 : 20);
  g.SetMaxCols(card060 ? 6 : 4);
  for (const EdiHeadCell& c : EdiHead_Cells(form)) g.SetText(c.labelRow, c.labelCol, QString::fromUtf8(c.label));
  // Labels and values readable whole (the reference texts scroll in their cell).
  const double widths066[] = {20, 36, 20, 16};
  for (int col = 1; col <= g.MaxCols(); ++col) g.SetColWidth(col, card060 ? 18 : widths066[col - 1]);
}

namespace {

void EdiHead_Fill(Spread& g, EdiHeadForm form, const QString& header, bool fixedSum) {
  Spread::Batch batch(&g);
  for (const EdiHeadCell& c : EdiHead_Cells(form)) {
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
        if (kind.isEmpty() || what.isEmpty()) break;
        g.SetText(c.row, c.col, form == EdiHeadForm::F060 ? kind + QLatin1Char(' ') + what : visit + QLatin1Char(':') + kind + what);
        break;
      }
    }
  }
}

}  // namespace

void EdiHead_Show(Spread& g, EdiHeadForm form, const QString& header) { EdiHead_Fill(g, form, header, false); }
void EdiHead_ShowFixed(Spread& g, EdiHeadForm form, const QString& header) { EdiHead_Fill(g, form, header, true); }

}  // namespace qel
