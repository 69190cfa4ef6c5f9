#include "fee/claim_summary.h"

#include <array>
#include <cmath>
#include <vector>

#include "core/app_build.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list.h"
#include "fee/claim_list_parts.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

constexpr int kHapCols = 21, kHapRows = 10;

// Summary column of a category code; 0 for a code that is not summed.
int Hap_Column(QStringView cat) {
  static const std::pair<const char*, int> map[] = {{"10", 5},  {"11", 6},  {"20", 8},  {"21", 9},  {"30", 11},
                                                   {"31", 11}, {"32", 12}, {"33", 12}, {"70", 14}, {"71", 15},
                                                   {"80", 17}, {"81", 18}, {"90", 20}, {"91", 21}};
  for (const auto& [code, col] : map)
    if (cat == QLatin1String(code)) return col;
  return 0;
}

// A rate or amount row of a patient already counted in the same category.
bool Never_CountsPatient(QStringView cat, const QString& type) {
  if (cat == QLatin1String("11"))
    return type == QStringLiteral("22.액") || type == QStringLiteral("23.액") || type == QStringLiteral("33.액");
  if (cat == QLatin1String("21")) return type == QStringLiteral("22.액") || type == QStringLiteral("23.액");
  return false;
}

bool Has_SupportRow() { return App_Build != AppBuild::Qel_Ask_200803; }

// Appends a count (from 1) of at least `width` digits, zeros in front, as printf's "%0*d" does.
void Put_Padded(char16_t*& out, int n, int width) {
  char16_t digits[12];
  int k = 0;
  do {
    digits[k++] = char16_t(u'0' + n % 10);
    n /= 10;
  } while (n > 0);
  for (; width > k; --width) *out++ = u'0';
  while (k > 0) *out++ = digits[--k];
}

// The first two characters of the category with its spaces trimmed, as Left(Trim(text), 2), without a copy.
QStringView Category_Code(const QString& text) {
  const QStringView t = Trim_View(text);
  return t.first(std::min<qsizetype>(t.size(), 2));
}

// The group key of a code made by Category_Code: 31 read as 30, 32 and 33 as 31.
QStringView Group_Of(QStringView cat) {
  static const QString thirty = QStringLiteral("30"), thirtyOne = QStringLiteral("31");
  if (cat == QLatin1String("31")) return thirty;
  if (cat == QLatin1String("32") || cat == QLatin1String("33")) return thirtyOne;
  return cat;
}

// True when Ask_NumText(Val(text)) gives the text back (a whole number as the loaders write it):
// the text itself is then the settled amount, with nothing to convert or format.
bool Is_NumText(const QString& text) {
  const qsizetype n = text.size();
  if (n == 1) return text[0] >= QLatin1Char('0') && text[0] <= QLatin1Char('9');
  qsizetype i = (n > 1 && text[0] == QLatin1Char('-')) ? 1 : 0;
  if (n - i < 1 || n - i > 15 || text[i] < QLatin1Char('1') || text[i] > QLatin1Char('9')) return false;
  for (; i < n; ++i)
    if (text[i] < QLatin1Char('0') || text[i] > QLatin1Char('9')) return false;
  return true;
}

// The amounts of a list row that the summary sums, each converted once.
struct Row_Amounts {
  double total = 0, copay = 0, claim = 0, jang = 0, dae = 0, support = 0;
};

void Hap_Fill(Spread& list, Spread& hap, bool mergeAidGroups, const std::vector<Row_Amounts>* known);

}  // namespace

double Ask_CutTens(double value) { return Fix(Round_HalfEven(value) / 10.0) * 10.0; }

QString Ask_NumText(double v) {
  if (std::isfinite(v) && v == std::trunc(v) && std::fabs(v) < 1e15) return QString::number(qint64(v));
  return QString::number(v, 'g', 15);
}

double AskList_Cell(const Spread& list, int row, int col) { return Val(list.GetText(row, col)); }

void AskList_SortRows(Spread& list, int rows) {
  if (rows < 1) return;
  list.SortRows(1, 1, rows, list.MaxCols(), {{AskCol::Category}, {AskCol::SortKey}});
}

void AskList_PaintRow(Spread& list, int row) {
  list.SetRow(row);
  list.SetCol(1);
  list.SetRow2(row);
  list.SetCol2(list.MaxCols());
  list.SetBlockMode(true);
  list.SetBackColor(AskList_OverColor());
  list.SetBlockMode(false);
}

void AskHap_Shape(Spread& hap) {
  // exactly its columns: a larger grid would show the view's letters over columns nothing fills
  if (hap.MaxCols() != kHapCols) hap.SetMaxCols(kHapCols);
  if (hap.MaxRows() < kHapRows) hap.SetMaxRows(kHapRows);
  static const char* cols[kHapCols] = {"보험총합", "보험입원", "보험외래", "연합총합", "연합입원", "연합외래", "공단총합",
                                       "공단입원", "공단외래", "보호총합", "보호입원", "보호외래", "자보총합", "자보입원",
                                       "자보통원", "산재총합", "산재입원", "산재통원", "공상총합", "공상입원", "공상통원"};
  for (int c = 1; c <= kHapCols; ++c) hap.SetText(0, c, QString::fromUtf8(cols[c - 1]));
  static const char* rows[9] = {"건수", "인원", "총진", "건당", "인당", "본인부담", "청구액", "장애인", "대불금"};
  for (int r = 1; r <= 9; ++r) hap.SetText(r, 0, QString::fromUtf8(rows[r - 1]));
}

void AskList_Number(Spread& list) {
  const int n = list.MaxRows(), last = list.MaxCols();
  QString prevKey;
  int group = 0, number = 0;
  for (int r = 1; r <= n; ++r) {
    const QString cat = list.GetText(r, AskCol::Category);
    const QStringView key = Group_Of(Category_Code(cat));
    if (r == 1 || key != prevKey) {
      ++group;
      number = 0;
      prevKey = key.toString();
    }
    ++number;
    list.SetText(r, AskCol::Num, QString::number(number));
    // "gg^nnnnn", formatted by hand: the list numbers every row at each load
    char16_t text[32];
    char16_t* end = text;
    Put_Padded(end, group, 2);
    *end++ = u'^';
    Put_Padded(end, number, 5);
    list.SetText(r, last, QString(reinterpret_cast<const QChar*>(text), end - text));
  }
}

void AskHap_Fill(Spread& list, Spread& hap, bool mergeAidGroups) { Hap_Fill(list, hap, mergeAidGroups, nullptr); }

namespace {

void Hap_Fill(Spread& list, Spread& hap, bool mergeAidGroups, const std::vector<Row_Amounts>* known) {
  if (hap.MaxCols() < kHapCols) hap.SetMaxCols(kHapCols);
  if (hap.MaxRows() < kHapRows) hap.SetMaxRows(kHapRows);
  hap.ClearRange(1, 1, hap.MaxRows(), hap.MaxCols(), true);

  std::array<std::array<double, kHapCols + 1>, kHapRows + 1> sum{};
  std::array<std::array<bool, kHapCols + 1>, kHapRows + 1> touched{};
  auto add = [&](int row, int col, double v) {
    sum[size_t(row)][size_t(col)] += v;
    touched[size_t(row)][size_t(col)] = true;
  };
  const bool support = Has_SupportRow();
  QString prevKey, prevChart;
  const int n = list.MaxRows();
  for (int r = 1; r <= n; ++r) {
    const QString catText = list.GetText(r, AskCol::Category);
    const QStringView cat = Category_Code(catText);
    const QStringView key = mergeAidGroups ? Group_Of(cat) : cat;
    const QString chart = list.GetText(r, AskCol::ChartNo);
    const bool continues = r > 1 && key == prevKey && chart == prevChart;
    if (key != prevKey) prevKey = key.toString();
    prevChart = chart;
    const int col = Hap_Column(cat);
    if (col == 0) continue;
    const bool aid = support && (cat == QLatin1String("20") || cat == QLatin1String("21"));
    Row_Amounts a;
    if (known) {
      a = (*known)[size_t(r - 1)];
    } else {
      a.total = AskList_Cell(list, r, AskCol::Total);
      a.copay = AskList_Cell(list, r, AskCol::CoPay);
      a.claim = AskList_Cell(list, r, AskCol::Claim);
      a.jang = AskList_Cell(list, r, AskCol::Jang);
      a.dae = AskList_Cell(list, r, AskCol::Dae);
      if (aid) a.support = AskList_Cell(list, r, AskCol::Support);
    }
    add(1, col, 1);
    add(2, col, (continues || Never_CountsPatient(cat, Trim(list.GetText(r, AskCol::CoPayType)))) ? 0 : 1);
    add(3, col, Ask_CutTens(a.total));
    add(6, col, Ask_CutTens(a.copay));
    add(7, col, Ask_CutTens(a.claim));
    add(8, col, Ask_CutTens(a.jang));
    add(9, col, Ask_CutTens(a.dae));
    if (aid) add(10, col, Ask_CutTens(a.support));
  }

  // Totals: each insurer's total from its two sides, then the three insurance totals.
  const std::array<int, 8> rows = {1, 2, 3, 6, 7, 8, 9, 10};
  for (int row : rows) {
    if (row == 10 && !support) continue;
    for (int c : {4, 7, 10, 13, 16, 19}) {
      sum[size_t(row)][size_t(c)] = sum[size_t(row)][size_t(c + 1)] + sum[size_t(row)][size_t(c + 2)];
      touched[size_t(row)][size_t(c)] = true;
    }
    for (int c = 1; c <= 3; ++c) {
      sum[size_t(row)][size_t(c)] = sum[size_t(row)][size_t(c + 3)] + sum[size_t(row)][size_t(c + 6)] +
                                    sum[size_t(row)][size_t(c + 9)];
      touched[size_t(row)][size_t(c)] = true;
    }
  }
  for (int row : rows)
    for (int c = 1; c <= kHapCols; ++c)
      if (touched[size_t(row)][size_t(c)]) hap.SetText(row, c, Ask_NumText(sum[size_t(row)][size_t(c)]));
  for (int c = 1; c <= kHapCols; ++c) {
    const double count = sum[1][size_t(c)], persons = sum[2][size_t(c)], total = sum[3][size_t(c)];
    if (count > 0) hap.SetText(4, c, Ask_NumText(total / count));
    if (persons > 0) hap.SetText(5, c, Ask_NumText(total / persons));
  }
}

}  // namespace

void AskList_Show(ClaimListHost& win, int16_t index) {
  const QString kept = win.Caption();
  Spread* list = win.ChoSpread(index);
  Spread* hap = win.ChoHapSp(index);
  if (!list) return;
  const int n = list->MaxRows();
  auto progress = [&](int step) {
    win.SetCaption(QStringLiteral("청구 List Loading : ") + QString::number(int(Fix((n + step) * 100.0 / (n + 4)))) +
                   QStringLiteral("%"));
  };
  AskList_SortRows(*list, n);
  progress(1);
  // Each amount is read once, for the settled columns and the summary alike.
  std::vector<Row_Amounts> amounts(size_t(std::max(n, 0)));
  for (int r = 1; r <= n; ++r) {
    Row_Amounts& a = amounts[size_t(r - 1)];
    const QString totalText = list->GetText(r, AskCol::Total), copayText = list->GetText(r, AskCol::CoPay),
                  claimText = list->GetText(r, AskCol::Claim);
    a.total = Val(totalText);
    a.copay = Val(copayText);
    a.claim = Val(claimText);
    a.jang = AskList_Cell(*list, r, AskCol::Jang);
    a.dae = AskList_Cell(*list, r, AskCol::Dae);
    a.support = AskList_Cell(*list, r, AskCol::Support);
    const double count = AskList_Cell(*list, r, AskCol::Count);
    const double limit = AskList_Cell(*list, r, AskCol::DisLimit);
    if (count > 0 && limit > 0 && a.total > 0) {
      const double average = Round_HalfEven(a.total / count);
      list->SetText(r, AskCol::Average, Ask_NumText(average));
      if (limit < average) AskList_PaintRow(*list, r);
    }
    // A whole number as the loader wrote it is its own settled text: no number is formatted again.
    auto settle = [&](int col, const QString& text, double v) {
      list->SetText(r, col, Is_NumText(text) ? text : Ask_NumText(v));
    };
    settle(AskCol::SetTotal, totalText, a.total);
    settle(AskCol::SetCoPay, copayText, a.copay);
    settle(AskCol::SetClaim, claimText, a.claim);
  }
  progress(2);
  AskList_Number(*list);
  // The numbering writes the last column: when that is an amount the summary reads it afresh.
  const int last = list->MaxCols();
  const bool known = last != AskCol::Total && last != AskCol::CoPay && last != AskCol::Claim && last != AskCol::Jang &&
                    last != AskCol::Dae && last != AskCol::Support;
  if (hap) Hap_Fill(*list, *hap, true, known ? &amounts : nullptr);
  progress(3);
  progress(4);
  win.SetCaption(kept);
}

void AskHap_Sum(Spread& list, Spread& hap) { AskHap_Fill(list, hap, false); }

}  // namespace qel
