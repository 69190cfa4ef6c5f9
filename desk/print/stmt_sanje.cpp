// The industrial-accident fee statement of the claim tab (Sp_SanHead) and its detail sheet of the
// outside prescriptions and the fee lines by item (Sp_SanSlip).
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <tuple>
#include <vector>
#include <initializer_list>
#include <utility>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "desk/print/stmt_sources.h"
#include "fee/money_round.h"
#include "fee/stmt_totals.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"

namespace qel {
namespace {

// Fills two grids for one claim, a statement with sums by category and a detail sheet with one row
// per line, and prints them from templates or through report files. Both routes clear the grids,
// read the prescriptions into SpPs and then run Sanje_Fill, in that order, because the fill leaves
// the cleared placeholders standing where a value is missing. Slip_Lines decides the content and
// order of the detail lines once, and the sheet and the report each give them their own layout.
// The report route reads the finished sums back from the statement grid, so both print the same
// amounts.
constexpr int kSlipFirst = 5;   // first row of the detail lines
constexpr int kSlipPage = 60;   // detail lines a page


// "#,###" and one space: 0 prints as the space alone.
QString Won_Text(int64_t won) {
  // A zero amount thus looks blank on the form, and becomes an empty field once the report trims
  // the cell; 1234 prints as "1,234 ".
  if (won == 0) return QStringLiteral(" ");
  return Won_Grouped(won) + QLatin1Char(' ');
}

// Spaces in front, then the last n characters.
QString RightIn_Chars(const QString& text, int n) { return Right(QString(n, QLatin1Char(' ')) + text, n); }

QString Date_Words(const QString& ymd) {
  // Cuts by position and checks nothing, so the text must be yyyyMMdd: "20240305" gives " 2024년
  // 03월 05일" with a leading space.
  return QStringLiteral(" ") + ymd.left(4) + QStringLiteral("년 ") + ymd.mid(4, 2) + QStringLiteral("월 ") + ymd.mid(6, 2) +
         QStringLiteral("일");
}

QString Group_Heading(const QString& key) {
  static const std::pair<const char*, const char*> kHeads[] = {
      {"0101", "1-1.초 진 료"},     {"0102", "1-2.재 진 료"},      {"0103", "1-3.의약품관리료"}, {"0104", "1-4.응급및회송료"},
      {"0105", "1-5.입 원 료"},     {"0201", "2-1.약 가"},         {"0301", "3-1.식 대"},        {"0302", "3-2.의지/보조기"},
      {"0303", "3-3.재 료 대"},     {"0304", "3-4.이 송 료"},      {"0305", "3-5.혈액/혈액제"},  {"0306", "3-6.M.R.I 촬영"},
      {"0307", "3-7.초음파검사"},   {"0308", "3-8.치과보철료"},    {"0309", "3-9.확인수수료"},   {"0310", "3-10.기 타"},
      {"0401", "4-1.검 사 료"},     {"0402", "4-2.방사선료"},      {"0403", "4-3.C.T 촬영"},     {"0404", "4-4.처방/조제료"},
      {"0405", "4-5.주 사 료"},     {"0406", "4-6.마 취 료"},      {"0407", "4-7.재활/물리치료"}, {"0408", "4-8.정신요법료"},
      {"0409", "4-9.처치/수술료"},  {"0410", "4-10.캐스트료"},     {"0411", "4-11.보행훈련료"},  {"0412", "4-12.기 타"},
  };
  // Fee keys must match a whole entry, while memo keys match by their first two letters. Any other
  // key, "TJ" among them, gives an empty heading.
  for (const auto& [k, h] : kHeads)
    if (key == QLatin1String(k)) return QString::fromUtf8(h);
  if (key.startsWith(QLatin1String("MO")) || key.startsWith(QLatin1String("MA"))) return QStringLiteral("< 추가메모 >");
  return QString();
}

// One line of the detail sheet, in the order of the sheet; the spread and the report lay it out.
struct SanSlipLine {
  enum Kind { Issue, Sep, Check, End, Drug, Heading, Memo, Fee, Subtotal };
  Kind kind;
  // The meaning of the slots depends on the kind, and both layouts read them by index, so a
  // changed order in Slip_Lines has to be followed in both switches. Fee uses all seven; slots
  // that are not given stay empty.
  QString f[7];
};

// The prescriptions (issue lines, check number), their drug lines and the fee lines by item group.
std::vector<SanSlipLine> Slip_Lines(const Spread& ps, Spread* fee) {
  std::vector<SanSlipLine> out;
  auto Key = [&](int r) { return ps.GetText(r, 1) + QLatin1Char('-') + ps.GetText(r, 2); };
  int32_t check = 0;
  for (int r = 1; r <= ps.MaxRows(); ++r) {
    // A prescription is a run of rows with the same key, so its rows must be adjacent to be listed
    // and added to the check number once.
    if (r > 1 && Key(r) == Key(r - 1)) continue;
    check += CLng(Val(ps.GetText(r, 2)));
    out.push_back({SanSlipLine::Issue, {Key(r), ps.GetText(r, 11)}});
    out.push_back({SanSlipLine::Sep, {}});
  }
  if (check > 0) {
    // The sum of the issue numbers as five digits: 3 and 12 give "00015", and of a longer sum the
    // last five digits remain.
    out.push_back({SanSlipLine::Check, {Right(QStringLiteral("00000") + QString::number(check), 5)}});
    out.push_back({SanSlipLine::End, {}});
  }
  for (int r = 1; r <= ps.MaxRows(); ++r) {
    if (r > 1 && Key(r) != Key(r - 1)) out.push_back({SanSlipLine::Sep, {}});
    // The fourth slot is the product of columns 7 and 8, rounded; column 8 itself follows in the
    // fifth.
    out.push_back({SanSlipLine::Drug,
                   {ps.GetText(r, 6), Stmt_DrugName(ps.GetText(r, 4)), ps.GetText(r, 9),
                    QString::number(Round_Digits(Val(ps.GetText(r, 7)) * Val(ps.GetText(r, 8)), -2), 'g', 15),
                    ps.GetText(r, 8)}});
  }
  if (ps.MaxRows() >= 1) out.push_back({SanSlipLine::End, {}});

  auto F = [&](int r, int c) { return Cell(fee, r, c); };
  QString group;
  // Keeps a subtotal from being written before the first heading.
  bool first = true;
  int64_t sub = 0;
  for (int r = 2; fee && r <= fee->MaxRows(); ++r) {
    const QString c6 = F(r, 6);
    // The three marks are keys by themselves, so column 7 cannot split their rows into groups.
    // Other rows join both columns: "04" and "01" give "0401", the form the heading table expects.
    const bool mark = c6 == QLatin1String("MO") || c6 == QLatin1String("MA") || c6 == QLatin1String("TJ");
    const QString key = mark ? c6 : Trim(c6) + F(r, 7);
    // the fee lines end at the first row whose item key is blank
    if (Trim(c6).isEmpty() || Trim(key).isEmpty()) {
      // At the blank row a subtotal is written only when it is not zero, so a closing memo group
      // adds none. A change of group writes it even when it is 0.
      if (sub != 0) out.push_back({SanSlipLine::Subtotal, {QString::number(sub)}});
      break;
    }
    // Groups follow changes from row to row, so rows must come sorted by key; a key that returns
    // later gets a second heading and its own subtotal.
    if (key != group) {
      if (!first) out.push_back({SanSlipLine::Subtotal, {QString::number(sub)}});
      first = false;
      sub = 0;
      group = key;
      out.push_back({SanSlipLine::Heading, {key}});
    }
    // the group's first line prints too, whatever its key
    if (key.startsWith(QLatin1String("TJ"))) break;
    if (key.startsWith(QLatin1String("MO")) || key.startsWith(QLatin1String("MA"))) {
      out.push_back({SanSlipLine::Memo, {Trim(F(r, 12))}});
      // Memo rows skip the amount, so the subtotal of their group stays 0.
      continue;
    }
    // only the printed code is shortened; the fee grid keeps its own
    QString code = F(r, 10);
    if (code.size() == 8 && code.endsWith(QLatin1String("000"))) code = code.left(5);
    const QString a = F(r, 22), b = F(r, 23);
    out.push_back({SanSlipLine::Fee,
                   {Trim(code), Trim(F(r, 12)),
                    a.mid(2, 2) + a.mid(5, 2) + a.mid(8, 2) + QLatin1Char('~') + b.mid(2, 2) + b.mid(5, 2) + b.mid(8, 2),
                    Trim(F(r, 15)), Trim(QString::number(Val(F(r, 14)), 'g', 15)), Trim(F(r, 13)), Trim(F(r, 16))}});
    // Each amount is rounded to a whole number before it is added, so the subtotal matches a sum
    // of whole amounts.
    sub += CLng(Val(F(r, 16)));
  }
  return out;
}

}  // namespace

bool frmPrintform::Sp_San_Clear(bool blankWithoutTemplate) {
  for (auto [grid, path, rows, cols] : {std::tuple<Spread*, QString, int, int>{&Sp_SanHead, SanHead_TemplatePath(), 30, 10},
                                        std::tuple<Spread*, QString, int, int>{&Sp_SanSlip, SanSlip_TemplatePath(), 600, 11}}) {
    // The blank grid replaces a missing file only. A file that exists but fails to load still ends
    // with the message, whichever route asked.
    if (blankWithoutTemplate && !QFileInfo::exists(Path_Local(path))) {
      grid->Reset();
      grid->SetMaxRows(rows);
      grid->SetMaxCols(cols);
      continue;
    }
    if (!grid->LoadFromFile(path)) {
      Msg_Box(QStringLiteral("산재 진료비 내역서 양식 파일이 없습니다.\n") + path, vbExclamation, QStringLiteral("확인"));
      return false;
    }
  }
  Spread& h = Sp_SanHead;
  for (auto [r, c] : {std::pair{3, 5}, {3, 9}, {4, 5}, {4, 8}}) h.SetText(r, c, QString());
  // These texts are the empty form. Sanje_Fill overwrites a date only when it has one, so the
  // blanks written here are what prints otherwise, and they also remove values left by an earlier
  // claim.
  h.SetText(5, 4, QStringLiteral("    년   월   일"));
  h.SetText(6, 4, QStringLiteral("    년   월   일"));
  h.SetText(5, 6, QStringLiteral("     년   월   일  ~      년   월   일  (     ) 일간"));
  h.SetText(6, 6, QStringLiteral(" (      ) ① 입원 ② 통원"));
  h.SetText(6, 9, QStringLiteral(" 실  진 료 일 수    (       ) 일"));
  h.SetText(7, 4, QStringLiteral(" (        )  ①치유  ②사망  ③전원  ④중지  ⑤계속  ⑥특진"));
  h.SetText(7, 9, QStringLiteral(" 퇴원약 투여일수    (       ) 일"));
  h.ClearRange(8, 4, 10, 10, true);
  h.ClearRange(12, 4, 30, 5, true);
  h.ClearRange(12, 9, 30, 10, true);
  h.SetText(26, 7, QStringLiteral("   (          ) %"));
  // Rows above kSlipFirst hold the sheet's heading and are left alone.
  Sp_SanSlip.ClearRange(kSlipFirst, 2, Sp_SanSlip.MaxRows(), Sp_SanSlip.MaxCols(), true);
  return true;
}

bool frmPrintform::Sanje_Fill(FeeWindow& win, const StatementChart& chart, int* lastRow) {
  Spread& h = Sp_SanHead;
  Spread& s = Sp_SanSlip;
  Spread* fee = win.SumPriceSpread();
  Spread* list = win.ChoSpread(0);
  // Without a list the row is 0. The grids must have been cleared and SpPs read before this runs;
  // neither is done here.
  const int row = list ? list->ActiveRow() : 0;
  if (list) list->SetRow(row);
  auto F = [&](int r, int c) { return Cell(fee, r, c); };
  auto L = [&](int c) { return Cell(list, row, c); };

  // Item sums of the fee grid's category cells, whole won.
  auto Sum = [&](std::initializer_list<std::pair<int, int>> cells) {
    int32_t sum = 0;
    // Every cell is rounded by itself before adding, so a sum of several cells can differ from
    // rounding their total.
    for (const auto& [r, c] : cells) sum += CLng(Val(F(r, c)));
    return sum;
  };
  auto Rows = [&](int r1, int r2, int c) {
    int32_t sum = 0;
    for (int r = r1; r <= r2; ++r) sum += CLng(Val(F(r, c)));
    return sum;
  };
  const int32_t material = CLng(Drug_MaterialAmt.ToDouble());
  const int32_t i1[] = {Sum({{2, 4}}), Sum({{3, 4}}), Sum({{4, 4}}), Sum({{5, 4}}), Rows(7, 13, 4)};
  // The material part is taken out of the drug sum here and added to the third entry of i3, so it
  // changes place without changing the total: 50000 with 8000 of material leaves 42000 here and
  // adds 8000 there.
  const int32_t drugs = Rows(14, 21, 4) - material;
  // The position in the array decides the printed row: entry k goes to row 19 + k. The constant 0
  // holds the place of a row that stays blank, so entries cannot be removed or reordered freely.
  const int32_t i3[] = {
      Sum({{35, 4}, {35, 5}}),
      Sum({{44, 4}, {44, 5}}),
      Rows(22, 26, 4) + Rows(28, 33, 4) + Sum({{47, 4}, {48, 4}, {49, 4}}) + material,
      Sum({{52, 4}, {52, 5}}),
      Sum({{27, 4}}),
      Sum({{34, 4}, {45, 4}}),
      0,
      Sum({{47, 4}, {48, 4}, {47, 5}, {48, 5}}),
      Sum({{46, 4}, {46, 5}}),
      Sum({{5, 4}, {6, 4}, {50, 4}, {51, 4}, {67, 4}, {50, 5}, {51, 5}, {67, 5}}),
  };
  // Same rule for the right-hand column: entry k goes to row 12 + k, column 9. These sums take
  // column 5 of the fee grid and are the only ones that carry the surcharge.
  const int32_t i4[] = {
      Sum({{29, 5}, {30, 5}}), Sum({{31, 5}, {32, 5}}), Sum({{33, 5}, {34, 5}, {45, 5}}), Sum({{14, 5}, {15, 5}, {16, 5}}),
      Rows(17, 21, 5),         Sum({{22, 5}}),          Sum({{23, 5}}),                   Sum({{24, 5}}),
      Sum({{25, 5}, {26, 5}, {27, 5}}), Sum({{28, 5}}), 0,                                Sum({{49, 5}}),
  };
  int32_t sub1 = 0, sub3 = 0, sub4 = 0;
  for (int k = 0; k < 5; ++k) {
    sub1 += i1[k];
    h.SetText(12 + k, 4, Won_Text(i1[k]));
  }
  h.SetText(17, 4, Won_Text(sub1));
  h.SetText(18, 4, Won_Text(drugs));
  for (int k = 0; k < 10; ++k) {
    sub3 += i3[k];
    h.SetText(19 + k, 4, Won_Text(i3[k]));
  }
  h.SetText(29, 4, Won_Text(sub3));
  // The drug amount is a line of its own, outside both subtotals, so it has to be added here.
  const int32_t total123 = sub1 + drugs + sub3;
  h.SetText(30, 4, Won_Text(total123));
  for (int k = 0; k < 12; ++k) {
    sub4 += i4[k];
    h.SetText(12 + k, 9, Won_Text(i4[k]));
  }
  h.SetText(24, 9, Won_Text(sub4));
  const int rate = CInt(Val(F(37, 4)));
  // The percentage applies to the fourth section only: 200000 at 15 percent gives 30000. The sum
  // is turned into a double before multiplying, which keeps the product out of 32-bit range
  // limits.
  const int64_t surcharge = Round_Won(Currency::FromDouble(double(sub4) * rate / 100)).WholeWon();
  h.SetText(25, 9, Won_Text(surcharge));
  h.SetText(26, 7, QStringLiteral("   (    ") + QString::number(rate) + QStringLiteral("    ) %"));
  h.SetText(27, 9, Won_Text(sub4 + surcharge));
  const int64_t grand = total123 + sub4 + surcharge;
  // Integer division drops the last digit, so 123456 prints as 123450; the amount is cut, not
  // rounded.
  h.SetText(29, 9, Won_Text(grand / 10 * 10));

  // Statement cells.
  h.SetText(3, 5, QStringLiteral(" ") + chart.text1);
  h.SetText(3, 9, QStringLiteral(" ") + L(31));
  const QString jumin = F(107, 2);
  // Expects thirteen digits without a hyphen: "9001011234567" prints as "900101 - 1234567".
  h.SetText(4, 5, QStringLiteral(" ") + Mid(jumin, 1, 6) + QStringLiteral(" - ") + Mid(jumin, 7, 7));
  if (!Trim(L(30)).isEmpty()) h.SetText(5, 4, Date_Words(Trim(L(30))));
  const QString from = Trim(L(37)), to = Trim(L(38));
  const QDate d1 = QDate::fromString(from, QStringLiteral("yyyyMMdd")), d2 = QDate::fromString(to, QStringLiteral("yyyyMMdd"));
  // a period that is no pair of dates keeps the blank form
  if (d1.isValid() && d2.isValid())
    h.SetText(5, 6, Date_Words(from) + QStringLiteral(" ~") + Date_Words(to) + QStringLiteral("  ( ") +
                        RightIn_Chars(QString::number(d1.daysTo(d2) + 1), 3) + QStringLiteral(" ) 일간"));
  if (!Trim(L(28)).isEmpty()) h.SetText(6, 4, Date_Words(Trim(L(28))));
  h.SetText(6, 6, Stmt_Inpatient(chart.visitClass) ? QStringLiteral(" (1 입원)  ①입원 ②통원")
                                                    : QStringLiteral(" (2 통원)  ①입원 ②통원"));
  h.SetText(6, 9, QStringLiteral(" 실 진 료 일 수    ( ") + RightIn_Chars(QString::number(CLng(Val(L(17)))), 3) +
                      QStringLiteral(" ) 일"));
  QString outcome = Trim(L(27));
  // A stored "0" means that no outcome was chosen, so the brackets stay empty.
  if (outcome == QLatin1String("0")) outcome.clear();
  h.SetText(7, 4, QStringLiteral(" ( ") + RightIn_Chars(outcome, 2) +
                      QStringLiteral(" )  ①치유  ②사망  ③전원  ④중지  ⑤계속  ⑥특진"));
  h.SetText(7, 9, QStringLiteral(" 퇴원약 투여일수   ( ") + RightIn_Chars(QString::number(CLng(Val(F(116, 2)))), 3) +
                      QStringLiteral(" ) 일"));
  Spread* dis = win.ChtSp(2);
  for (int i = 1; i <= 6; ++i) {
    const QString code = Cell(dis, i, 1);
    if (Trim(code).isEmpty()) break;
    const QString text = code + QLatin1Char('-') + Cell(dis, i, 2);
    // Both halves use rows 8 to 10: diagnoses 1 to 3 in column 4, and 4 to 6 in column 8.
    if (i <= 3) h.SetText(7 + i, 4, QStringLiteral(" ") + text);
    else h.SetText(4 + i, 8, text);
  }

  // Detail sheet. It grows past its designed rows rather than drop a line.
  int at = kSlipFirst - 1;
  for (const SanSlipLine& x : Slip_Lines(SpPs, fee)) {
    ++at;
    // The sheet has to grow before the row is written.
    if (at > s.MaxRows()) s.SetMaxRows(at);
    switch (x.kind) {
      case SanSlipLine::Issue:
        s.SetText(at, 2, QStringLiteral("처방전교부번호   ") + x.f[0]);
        s.SetText(at, 4, QStringLiteral("처방일수") + Str_CutByteRight(QStringLiteral("     ") + x.f[1], 5) + QStringLiteral("   "));
        break;
      case SanSlipLine::Sep: s.SetText(at, 2, QString(45, QLatin1Char('-'))); break;
      case SanSlipLine::End: s.SetText(at, 2, QString(45, QLatin1Char('='))); break;
      case SanSlipLine::Check:
        s.SetText(at, 2, QStringLiteral("점검번호"));
        s.SetText(at, 3, QStringLiteral(" ") + x.f[0]);
        break;
      case SanSlipLine::Drug:
        s.SetText(at, 2, x.f[0]);
        s.SetText(at, 3, x.f[1]);
        s.SetText(at, 5, x.f[2]);
        s.SetText(at, 6, x.f[3]);
        s.SetText(at, 7, x.f[4]);
        break;
      case SanSlipLine::Heading:
        s.SetText(at, 2, QString(15, QLatin1Char('-')));
        s.SetText(at, 3, Group_Heading(x.f[0]));
        break;
      case SanSlipLine::Memo: s.SetText(at, 3, x.f[0]); break;
      // Column 7 is used by drug lines and stays empty here; the amount goes to column 9, where
      // the subtotal stands too.
      case SanSlipLine::Fee:
        s.SetText(at, 2, x.f[0]);
        s.SetText(at, 3, x.f[1]);
        s.SetText(at, 4, x.f[2]);
        s.SetText(at, 5, x.f[3]);
        s.SetText(at, 6, x.f[4]);
        s.SetText(at, 8, x.f[5]);
        s.SetText(at, 9, x.f[6]);
        break;
      case SanSlipLine::Subtotal:
        s.SetText(at, 3, QStringLiteral("    --- 소  계 ---"));
        s.SetText(at, 9, x.f[0]);
        break;
    }
  }
  // With no lines at all this reports row 4, one above the first detail row, and the page loop
  // then makes no page.
  if (lastRow) *lastRow = at;
  return true;
}

PageDocument frmPrintform::Sanje_HeadDocument() const {
  PageDocument doc;
  GridPrintOptions o;
  Grid_Print(Sp_SanHead, o, &doc);
  return doc;
}

std::vector<PageDocument> frmPrintform::Sanje_SlipDocuments(int lastRow) const {
  std::vector<PageDocument> pages;
  // A page exists only if its first row is used: a last row of 64 gives one page, 65 gives two.
  // Every page is a document of its own.
  for (int p = 1; kSlipFirst + kSlipPage * (p - 1) <= lastRow; ++p) {
    PageDocument doc;
    GridPrintOptions o;
    // Rows 1 to 4 go into each document first, so the column headings are repeated above every
    // block of 60 lines.
    o.row1 = 1;
    o.row2 = kSlipFirst - 1;
    Grid_Print(Sp_SanSlip, o, &doc);
    o.row1 = kSlipFirst + kSlipPage * (p - 1);
    o.row2 = o.row1 + kSlipPage - 1;
    Grid_Print(Sp_SanSlip, o, &doc);
    Stmt_PageNumber(doc, p);
    pages.push_back(std::move(doc));
  }
  return pages;
}

bool frmPrintform::PRINTASKPAPER_Sanje(FeeWindow& win, const StatementChart& chart, const QString& number) {
  if (!Sp_San_Clear()) return false;
  QString err;
  // The inpatient reader is used here for every visit class, unlike in AskPaper_Prepare. A failed
  // read stops before anything is printed.
  if (!Read_PsSlip_ip(win, chart.visitClass, &err)) {
    Msg_Box(QStringLiteral("명세서 ") + number + QStringLiteral("번을 출력하지 않습니다.\n") + err, vbExclamation,
            QStringLiteral("명세서 출력"));
    return false;
  }
  int lastRow = 0;
  if (!Sanje_Fill(win, chart, &lastRow)) return false;
  if (!Print_Document(Sanje_HeadDocument(), PrinterChoice{}, &err)) {
    Msg_Box(QStringLiteral("산재 진료비 내역서를 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("명세서 출력"));
    return false;
  }
  // Pending window events are handled here, between the statement and its detail pages, so other
  // handlers may run at this point. The pages are built afterwards from this form's own grid.
  QCoreApplication::processEvents();
  for (const PageDocument& page : Sanje_SlipDocuments(lastRow)) {
    // Pages are sent one at a time; a failure stops the rest but cannot recall the statement and
    // the pages already sent.
    if (!Print_Document(page, PrinterChoice{}, &err)) {
      Msg_Box(QStringLiteral("산재 진료비 내역서를 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("명세서 출력"));
      return false;
    }
  }
  return true;
}

QString SanHead_ReportPath() { return QStringLiteral("C:\\Qel\\RPT\\myung1.rpt"); }
QString SanSlip_ReportPath() { return QStringLiteral("C:\\Qel\\RPT\\myung2.rpt"); }

bool frmPrintform::PRINTASKPAPER_Sanje_RPT(FeeWindow& win, const StatementChart& chart, const QString& number) {
  // Blank grids are enough here because the report files carry the layout and the grids only hold
  // the values.
  if (!Sp_San_Clear(true)) return false;
  QString err;
  if (!Read_PsSlip_ip(win, chart.visitClass, &err)) {
    Msg_Box(QStringLiteral("명세서 ") + number + QStringLiteral("번을 출력하지 않습니다.\n") + err, vbExclamation,
            QStringLiteral("명세서 출력"));
    return false;
  }
  return Sanje_Report(win, chart);
}

bool frmPrintform::Sanje_Report(FeeWindow& win, const StatementChart& chart) {
  QString err;
  // the same sums and values as the template statement
  int lastRow = 0;
  // Must come before the first use of H, which reads the finished amounts back from the statement
  // grid.
  if (!Sanje_Fill(win, chart, &lastRow)) return false;
  // Holds err by reference, so it shows the text of whichever report call failed last.
  auto Fail = [&]() {
    Msg_Box(QStringLiteral("산재 진료비 내역서를 출력하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("명세서 출력"));
    return false;
  };
  // a value's apostrophes print as grave accents
  auto F = [&](int n, const QString& v) {
    CryRep.SetFormula(QStringLiteral("a%1").arg(n), QString(v).replace(QLatin1Char('\''), QLatin1Char('`')));
  };
  auto Clear = [&]() {
    // Covers every field number used by either report, the highest being the page number in a238.
    // Without it, lines of one page would remain on the next when that one is shorter.
    for (int n = 1; n <= 238; ++n) F(n, QString());
  };
  const Spread& h = Sp_SanHead;
  auto H = [&](int r, int c) { return Trim(h.GetText(r, c)); };
  Spread* list = win.ChoSpread(0);
  const int row = list ? list->ActiveRow() : 0;
  auto L = [&](int c) { return Cell(list, row, c); };
  // Like Date_Words, but without the leading space and with blank input staying blank, since the
  // report has no placeholder to keep.
  auto Words = [](const QString& ymd) {
    return Trim(ymd).isEmpty() ? QString() : Trim(ymd).left(4) + QStringLiteral("년 ") + Trim(ymd).mid(4, 2) +
                                                 QStringLiteral("월 ") + Trim(ymd).mid(6, 2) + QStringLiteral("일");
  };

  // The statement page.
  if (!CryRep.SetReportFileName(SanHead_ReportPath(), &err)) return Fail();
  // Runs again after each report file is set, so that fields without a value print empty.
  Clear();
  F(1, chart.text1);
  F(2, L(31));
  const QString jumin = Cell(win.SumPriceSpread(), 107, 2);
  F(3, Mid(jumin, 1, 6) + QStringLiteral(" - ") + Mid(jumin, 7, 7));
  F(4, Words(L(30)));
  const QDate d1 = QDate::fromString(Trim(L(37)), QStringLiteral("yyyyMMdd"));
  const QDate d2 = QDate::fromString(Trim(L(38)), QStringLiteral("yyyyMMdd"));
  if (d1.isValid() && d2.isValid())
    F(5, Words(L(37)) + QStringLiteral(" ~ ") + Words(L(38)) + QStringLiteral("  ( ") +
             RightIn_Chars(QString::number(d1.daysTo(d2) + 1), 3) + QStringLiteral(" ) 일간"));
  F(6, Words(L(28)));
  F(7, Stmt_Inpatient(chart.visitClass) ? QStringLiteral("1 입원") : QStringLiteral("2 통원"));
  F(8, RightIn_Chars(QString::number(CLng(Val(L(17)))), 3) + QStringLiteral("일"));
  QString outcome = Trim(L(27));
  if (outcome == QLatin1String("0")) outcome.clear();
  F(9, RightIn_Chars(outcome, 2));
  F(10, RightIn_Chars(QString::number(CLng(Val(Cell(win.SumPriceSpread(), 116, 2)))), 3));
  Spread* dis = win.ChtSp(2);
  for (int i = 1; i <= 6; ++i) {
    if (Trim(Cell(dis, i, 1)).isEmpty()) break;
    // The first three diagnoses go to a11 to a13, the others to a91 to a93.
    F(i <= 3 ? 10 + i : 87 + i, Cell(dis, i, 1) + QStringLiteral(" - ") + Cell(dis, i, 2));
  }
  // Amount fields are two numbers apart: grid rows 12 to 16 fill a14, a16, a18, a20 and a22. The
  // loops below step the same way from a28 and a52.
  for (int k = 0; k < 5; ++k) F(14 + 2 * k, H(12 + k, 4));
  F(24, H(17, 4));
  F(26, H(18, 4));
  for (int k = 0; k < 10; ++k) F(28 + 2 * k, H(19 + k, 4));
  F(48, H(29, 4));
  F(50, H(30, 4));
  for (int k = 0; k < 12; ++k) F(52 + 2 * k, H(12 + k, 9));
  F(76, H(24, 9));
  F(78, H(25, 9));
  F(82, H(27, 9));
  F(86, H(29, 9));
  F(90, QString::number(CInt(Val(Cell(win.SumPriceSpread(), 37, 4)))));
  // The statement has to be printed before the next report file replaces it in the same control.
  if (!CryRep.PrintOut(&err)) return Fail();

  // The detail pages: 60 fixed-width lines a page.
  if (!CryRep.SetReportFileName(SanSlip_ReportPath(), &err)) return Fail();
  Clear();
  // Pad fills or cuts on the right and Ra on the left, both by byte width instead of character
  // count, so that names mixing Hangul and Latin letters keep the following columns in line.
  auto Pad = [](const QString& t, int n) { return Str_MidByte(t + QString(n, QLatin1Char(' ')), 1, int16_t(n)); };
  auto Ra = [](const QString& t, int n) { return Str_CutByteRight(QString(n, QLatin1Char(' ')) + t, int16_t(n)); };
  const QString sp14(14, QLatin1Char(' '));
  int page = 1, k = 0;
  for (const SanSlipLine& x : Slip_Lines(SpPs, win.SumPriceSpread())) {
    QString line;
    switch (x.kind) {
      case SanSlipLine::Issue:
        line = QStringLiteral("처방전교부번호      ") + x.f[0] + QStringLiteral("          처방일수") + Ra(x.f[1], 4) +
               QStringLiteral("   ");
        break;
      case SanSlipLine::Sep: line = QString(57, QLatin1Char('-')); break;
      case SanSlipLine::End: line = QString(57, QLatin1Char('=')); break;
      case SanSlipLine::Check: line = QStringLiteral("점검번호") + QString(12, QLatin1Char(' ')) + x.f[0]; break;
      case SanSlipLine::Drug:
        // The widths match the fee line: the first three parts take 14 + 29 + 15 = 58 bytes, as 14
        // + 30 + 14 do there, and the last value falls into the 8 spaces a fee line leaves.
        line = Pad(x.f[0], 14) + Pad(x.f[1], 29) + QString(15, QLatin1Char(' ')) + Ra(x.f[2], 6) + Ra(x.f[3], 8) + Ra(x.f[4], 8);
        break;
      case SanSlipLine::Heading:
        line = QString(12, QLatin1Char('-')) +
               (x.f[0].startsWith(QLatin1String("TJ")) ? QString() : QStringLiteral("  ") + Group_Heading(x.f[0]));
        break;
      case SanSlipLine::Memo: line = sp14 + Pad(x.f[0], 29); break;
      case SanSlipLine::Fee:
        line = Pad(x.f[0], 14) + Pad(x.f[1], 30) + Pad(x.f[2], 14) + Ra(x.f[3], 6) + Ra(x.f[4], 8) + QString(8, QLatin1Char(' ')) +
               Ra(x.f[5], 11) + Ra(x.f[6], 12);
        break;
      case SanSlipLine::Subtotal:
        // 14 + 29 + 48 bytes stand before the amount, as many as before the last value of a fee
        // line, so the subtotal sits under the amounts it adds up. A changed width has to be
        // changed in both.
        line = sp14 + Pad(QStringLiteral("    --- 소  계 ---"), 29) + QString(48, QLatin1Char(' ')) + Ra(x.f[0], 12);
        break;
    }
    F(1 + k, line);
    // k counts from 0, so 59 is the sixtieth line and the page is full. The fields are cleared
    // only after printing.
    if (k == 59) {
      F(238, QString::number(page));
      if (!CryRep.PrintOut(&err)) return Fail();
      Clear();
      k = 0;
      ++page;
    } else {
      ++k;
    }
  }
  // Prints the last, partly filled page. With exactly 60 or 120 lines k is 0 here, so no empty
  // page follows, and a claim without detail lines prints none.
  if (k > 0) {
    F(238, QString::number(page));
    if (!CryRep.PrintOut(&err)) return Fail();
  }
  return true;
}

}  // namespace qel
