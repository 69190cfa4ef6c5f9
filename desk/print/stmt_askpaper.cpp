// The itemised fee statement of the claim tab on the spread template vaSpread3, and the joint that
// gives the chart's fee-grid right click its statement printers.
#include <QCoreApplication>
#include <QFileInfo>
#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "desk/print/stmt_sources.h"
#include "fee/claim_open.h"
#include "fee/fee_rate.h"
#include "fee/inpatient_days.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Lays one claim out in the cells of vaSpread3 and sends those rows to the printer page by page.
// The installed callback takes a snapshot of the chart, wraps the fee window so that controls it
// lacks are served from that snapshot, and picks a statement by its form name. For the plain
// statement the prescription grid SpPs and the treatment result are read first, then the sheet is
// filled, cut into pages and printed; a step that returns false stops the rest. Header values go
// to fixed cells, while prescription and fee lines are collected in one list whose length decides
// the page count.
constexpr int kHeadRows = 17;  // rows of the header above the first page's rows
constexpr int kPageRows = 46;  // rows of one template page


// A number as the grid shows a computed value: no separators, no trailing zeros.
QString Number_Text(double v) { return QString::number(v, 'g', 15); }

// Format(text, "&&&&&&-&&&&&&&"): characters fill the placeholders from the right.
QString Resident_Format(const QString& text) {
  // "9001011234567" becomes "900101-1234567". The hyphen is written even when the text is too
  // short to reach it, so an empty text gives "-" alone.
  const QString mask = QStringLiteral("&&&&&&-&&&&&&&");
  QString out;
  int k = int(text.size()) - 1;
  for (int i = int(mask.size()) - 1; i >= 0; --i) {
    if (mask[i] == QLatin1Char('&')) {
      if (k >= 0) out.prepend(text[k--]);
    } else {
      out.prepend(mask[i]);
    }
  }
  // Characters left over once the mask is full stay in front, so a long number is not cut.
  return text.left(std::max(0, k + 1)) + out;
}

using Line = std::vector<std::pair<int, QString>>;  // (template column, text)

}  // namespace

void Stmt_PageNumber(PageDocument& doc, int page) {
  PrintStep s;
  s.kind = PrintStep::Text;
  s.font = PrintFont{QStringLiteral("굴림체"), 9};
  s.text = QString::number(page);
  // Centred by the measured width of the number, so two-digit pages stay in the middle. The step
  // goes into the document as it stands, so call this after the page's grid and before the next
  // NewPage.
  s.x = (doc.PrintableWidth() - Text_WidthTwips(s.font, s.text)) / 2;
  s.y = doc.PrintableHeight() - 300;
  doc.Add(s);
}

bool Stmt_Inpatient(int visitClass) {
  // Classes 12, 14 and 16 lie between the listed ones but count as outpatient.
  return (visitClass >= 6 && visitClass <= 11) || visitClass == 13 || visitClass == 15 || visitClass == 17;
}

QString Stmt_DrugName(const QString& name) {
  // Only a bracket at the very start is removed: "(A)B" gives "B", while "B(A)" and an unclosed
  // "(AB" come back unchanged.
  if (!name.startsWith(QLatin1Char('('))) return name;
  const int close = int(name.indexOf(QLatin1Char(')')));
  return close < 0 ? name : name.mid(close + 1);
}

Spread* StatementWindow::ChoSpread(int index) {
  Spread* s = base_.ChoSpread(index);
  // The fee window's own grid wins; the chart's grid stands in only for index 0, so the result can
  // still be null and callers test it.
  return s || index != 0 ? s : chart_.choSpread0;
}

QString StatementWindow::AskComBo(int index) const {
  // An empty text counts as absent. Only indexes 2 and 3, read as year and month by the statement,
  // have a substitute in the chart.
  const QString s = base_.AskComBo(index);
  if (!s.isEmpty()) return s;
  if (index == 2) return chart_.askComBo2;
  if (index == 3) return chart_.askComBo3;
  return s;
}

QString AskPaper_TemplatePath() { return QStringLiteral("c:\\qel\\ss_tab\\진료비명세서.ss2"); }
QString SanHead_TemplatePath() { return QStringLiteral("c:\\qel\\ss_tab\\산재진료비내역서.ss2"); }
QString SanSlip_TemplatePath() { return QStringLiteral("c:\\qel\\ss_tab\\산재내역설명.ss2"); }

bool frmPrintform::AskPaper_Fill(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind,
                                 int16_t jinkulga, int* pages, bool blankWithoutTemplate) {
  // SpPs must already hold the claim's prescriptions, and jinkulga the looked-up result, because
  // neither is read here. The sheet is loaded anew before any cell is written, so nothing of an
  // earlier claim remains in it.
  Spread& t = vaSpread3;
  const QString path = AskPaper_TemplatePath();
  if (blankWithoutTemplate && !QFileInfo::exists(Path_Local(path))) {
    // the report print reads only the value cells
    t.Reset();
    // Room for ten pages, 17 + 46 * 10 = 477 rows; a longer statement grows the sheet further
    // down.
    t.SetMaxRows(kHeadRows + kPageRows * 10);
    t.SetMaxCols(18);
  } else if (!t.LoadFromFile(path)) {
    Msg_Box(QStringLiteral("진료비 명세서 양식 파일이 없습니다.\n") + path, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  Spread* fee = win.SumPriceSpread();
  Spread* list = win.ChoSpread(0);
  const int row = list ? list->ActiveRow() : 0;
  auto F = [&](int r, int c) { return Cell(fee, r, c); };
  auto V = [&](int r, int c) { return Val(Cell(fee, r, c)); };
  auto L = [&](int c) { return Cell(list, row, c); };
  auto Put = [&](int r, int c, const QString& text) { t.SetText(r, c, text); };
  const int cls = chart.visitClass;
  const bool inpatient = Stmt_Inpatient(cls);
  const QString year = qel::Left(win.AskComBo(2), 4), month = qel::Left(win.AskComBo(3), 2);

  // Visit days of the claim month: total, day list and the first day as the rate date.
  int16_t dayTotal = 0;
  QString dayList, rateDate;
  for (int d = 1; d <= 31; ++d) {
    // Rows 121 to 151 of the fee grid stand for days 1 to 31. With year 2024, month 03 and a first
    // positive day of 5, the rate date becomes "20240305"; with no positive day it stays empty.
    const double v = V(120 + d, 2);
    if (v <= 0) continue;
    dayTotal = CInt(dayTotal + v);
    dayList += QString::number(d) + QLatin1Char(' ');
    if (rateDate.isEmpty()) rateDate = year + month + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
  }
  const int claimDays = int(Val(L(17)));

  QString kindWord = QStringLiteral("       ");
  if (kind == 2) kindWord = QStringLiteral("   보호");
  else if (kind == 3) kindWord = QStringLiteral("   보험");
  else if (kind == 7) kindWord = QStringLiteral("   자보");

  // Title block.
  const int stayDays = int(Val(L(39)));
  if (inpatient) {
    Put(2, 8, kindWord + QStringLiteral("입원 진료비 명세서"));
    Put(2, 4, QStringLiteral("    G     I     0     2"));
    Put(14, 2, QStringLiteral("   입원일수"));
    Put(14, 4, QString::number(stayDays) + QStringLiteral("  일"));
    Put(14, 5, QString());
    Put(14, 6, QString());
  } else {
    Put(2, 8, kindWord + (kind == 7 ? QStringLiteral("통원 진료비 명세서") : QStringLiteral("외래 진료비 명세서")));
    Put(2, 4, QStringLiteral("    G     I     0     3"));
    Put(14, 2, QStringLiteral("  총내원일수"));
    Put(14, 4, QString::number(claimDays) + QStringLiteral("  일"));
    Put(14, 5, QStringLiteral("내원일"));
    Put(14, 6, dayList);
  }
  // Runs after the title block because both branches there write this cell, and kind 7 has to end
  // with it blank.
  if (kind == 7) Put(2, 4, QString());

  // Diagnoses, treatment result and the days of the month.
  Spread* dis = win.ChtSp(2);
  for (int i = 1; i <= 6; ++i) {
    // The first blank code ends the list, so a diagnosis behind a gap is not printed. Entries 1 to
    // 6 land in rows 8 to 13.
    if (Trim(Cell(dis, i, 1)).isEmpty()) break;
    const int r = 7 + i;
    Put(r, 2, Cell(dis, i, 2));
    Put(r, 8, Cell(dis, i, 1));
    Put(r, 9, Val(Cell(dis, i, 5)) != 0 ? QStringLiteral("9") : QString());
    Put(r, 10, qel::Left(Setting_Department(), 2));
    Put(r, 11, Cell(dis, i, 9));
    Put(r, 12, Cell(dis, i, 8));
    Put(r, 13, Cell(dis, i, 4));
    // The result mark and the day count belong to the claim, not to a diagnosis, so they are
    // written once, with the first entry. A claim without any diagnosis gets neither.
    if (i != 1) continue;
    int result = int(Val(qel::Left(Cell(dis, i, 7), 1)));
    // A positive result from the inpatient lookup overrides the one stored with the diagnosis.
    if (jinkulga > 0) result = jinkulga;
    switch (result) {
      case 1: Put(9, 15, QStringLiteral("   ①")); break;
      case 2: Put(9, 16, QStringLiteral("   ②")); break;
      case 3: Put(9, 17, QStringLiteral("   ③")); break;
      case 4: Put(11, 15, QStringLiteral("   ④")); break;
      // Catches 5 and everything else, including 0 from an empty or non-numeric result.
      default: Put(11, 16, QStringLiteral("   ⑤")); break;
    }
    int monthDays = dayTotal;
    // The claim's day count wins when the daily marks add up to less: 3 marked days against 5
    // claimed prints 5. Otherwise an inpatient claim with 8 stay days and 3 in row 116 prints 11.
    if (dayTotal < claimDays) monthDays = claimDays;
    else if (inpatient) monthDays = stayDays + int(V(116, 2));
    Put(8, 14, QString::number(monthDays) + QStringLiteral("일"));
  }

  // Patient and insurance.
  Put(6, 4, chart.text1);
  Spread* head = win.ChtSp(0);
  QString rest = Cell(head, 2, 2);
  int part = 0;
  // For "a, b, c" the first two pieces go to their own cells and the text after the last comma
  // goes to row 4, column 9. A text without a comma goes there whole, and with four pieces the
  // third is not printed.
  while (rest.contains(QLatin1Char(','))) {
    const int comma = int(rest.indexOf(QLatin1Char(',')));
    const QString piece = Trim(rest.left(comma));
    rest = Trim(rest.mid(comma + 1));
    ++part;
    if (part == 1) Put(3, 4, piece);
    else if (part == 2) Put(4, 4, piece);
  }
  if (!Trim(rest).isEmpty()) Put(4, 9, Trim(rest));
  const QString insured = Cell(head, 3, 2);
  const int comma = int(insured.indexOf(QLatin1Char(',')));
  // The number is what precedes the first comma; the text after the first colon, if there is one,
  // fills the cell above.
  Put(6, 9, Resident_Format(comma < 0 ? insured : insured.left(comma)));
  const int colon = int(insured.indexOf(QLatin1Char(':')));
  Put(5, 4, colon < 0 ? QString() : insured.mid(colon + 1));

  // Institution.
  Put(3, 15, Setting_InstitutionNo());
  Put(4, 15, Setting_ClinicName());
  // Kind 7 replaces cells filled from the insurance text just above, so this block has to follow
  // it. Row 4 keeps the earlier text when list column 31 is blank.
  if (kind == 7) {
    Put(3, 4, QString());
    if (!Trim(L(31)).isEmpty()) Put(4, 4, L(31) + QLatin1Char(' '));
    Put(5, 15, Trim(Setting_ClinicAddress1() + QLatin1Char(' ') + Setting_ClinicAddress2()));
    Put(6, 15, Setting_RepresentativeName().isEmpty() ? Setting_DirectorName() : Setting_RepresentativeName());
  }
  if (V(105, 2) > 0) Put(3, 9, Trim(F(105, 2)) + QStringLiteral("종"));
  const QString period = L(37) + L(38);
  // Splits the two joined dates by position, which relies on the start date being eight characters
  // long.
  if (!Trim(period).isEmpty()) Put(5, 9, Mid(period, 1, 8) + QStringLiteral(" ~ ") + Mid(period, 9, 8));

  // Category block: count, (I) and (II) from the fee grid as it shows them.
  auto Copy = [&](int tr, int fr) {
    Put(tr, 6, F(fr, 3));
    Put(tr, 7, F(fr, 4));
    Put(tr, 8, F(fr, 5));
  };
  // Pairs are (template row, fee grid row). Template rows 29, 43, 46, 47, 52 and 53 are absent
  // because they depend on the kind or are computed below.
  static const std::pair<int, int> kRows[] = {
      {20, 4},  {21, 5},  {22, 6},  {23, 7},  {24, 8},  {25, 9},  {26, 10}, {27, 11}, {28, 13}, {31, 14},
      {32, 15}, {33, 16}, {34, 17}, {35, 18}, {36, 19}, {37, 20}, {38, 21}, {39, 27}, {40, 22}, {41, 23},
      {42, 24}, {44, 28}, {45, 29}, {48, 31}, {49, 32}, {50, 33}, {51, 34},
  };
  for (int visit = 0; visit < 2; ++visit) {
    const int fr = 2 + visit, tr = 18 + visit;
    Put(tr, 6, F(fr, 3));
    Put(tr, 7, F(fr, 4));
    Put(tr, 8, F(fr, 5).isEmpty() ? QString() : QStringLiteral("야간") + F(fr, 5));
  }
  for (const auto& [tr, fr] : kRows) Copy(tr, fr);
  // Fee row 35 moves with the kind: template row 53 for kind 7, row 29 for the others. Fee row 67
  // is printed for kind 7 only.
  if (kind == 7) {
    Copy(52, 67);
    Copy(53, 35);
  } else {
    Copy(29, 35);
  }
  // Fee rows 25 and 26 share one template row. Only a positive amount triggers it, so a count
  // alone prints nothing, and a sum of zero is left blank.
  if (V(25, 4) > 0 || V(26, 4) > 0 || V(25, 5) > 0 || V(26, 5) > 0) {
    for (int c = 3; c <= 5; ++c) {
      const double sum = V(25, c) + V(26, c);
      Put(43, c + 3, sum == 0 ? QString() : Number_Text(sum));
    }
  }
  if (V(30, 3) > 0) {
    for (int r : {46, 47}) {
      Put(r, 6, F(30, 3));
      Put(r, 8, F(30, 5));
    }
    const double a = V(30, 4);
    // Takes a tenth-part surcharge back out of the amount: 1000 / 1.1 rounds to 909 for row 47.
    // Row 46 gets the remainder, 91, instead of its own rounding, so the two always add up to the
    // rounded total.
    const double tests = Round_HalfUp(a / 1.1);
    Put(47, 7, Number_Text(tests));
    Put(46, 7, Number_Text(Round_HalfUp(a) - tests));
  }
  int16_t item = 40;
  if ((cls >= 2 && cls <= 5) || (cls >= 8 && cls <= 11)) item = 48;
  else if (cls == 12 || cls == 13) item = 100;
  const double rate = Zx_Price(item, rateDate, 0);
  // Only the column 5 part is raised by the rate: 10000 and 20000 at 15 percent give 10000 + 23000
  // = 33000. Classes 12 and 13 are rounded to a whole number; the others print any fraction.
  double ct = V(33, 4) + V(33, 5) * (1 + rate / 100);
  if (cls == 12 || cls == 13) ct = std::floor(ct + 0.5);
  Put(54, 8, Number_Text(ct));
  Put(55, 8, Number_Text(V(34, 4) + V(34, 5)));
  Put(56, 7, F(36, 4));
  Put(56, 8, F(36, 5));
  Put(57, 7, F(37, 4) + QLatin1Char('%'));
  Put(57, 8, F(37, 5));
  for (int r = 58; r <= 62; ++r) Put(r, 8, F(r - 20, 5));
  Put(63, 7, QStringLiteral("      ") + number);

  // The outside prescriptions: issue lines with their days, the check number, the drug lines.
  std::vector<Line> lines;
  const QString dashes(30, QLatin1Char('-')), equals(30, QLatin1Char('='));
  auto Key = [&](int r) { return SpPs.GetText(r, 1) + QLatin1Char('-') + SpPs.GetText(r, 2); };
  int32_t check = 0;
  QString prev;
  for (int r = 1; r <= SpPs.MaxRows(); ++r) {
    const QString key = Key(r);
    // Rows are compared with the one before only, so the rows of one prescription must stand
    // together; a key that returns later would be listed and added to the check number again.
    if (r > 1 && key == prev) continue;
    prev = key;
    check += CLng(Val(SpPs.GetText(r, 2)));
    lines.push_back({{9, QStringLiteral("처방전교부번호 ") + key},
                     {17, QStringLiteral("처방일수") + Str_CutByteRight(QStringLiteral("     ") + SpPs.GetText(r, 11), 5) +
                              QStringLiteral("   ")}});
    lines.push_back({{9, dashes}});
  }
  if (check > 0) {
    // The check number is the sum of the issue numbers, padded or cut to five digits: 3 and 12
    // give "00015", and 123456 gives "23456".
    const QString no = Right(QStringLiteral("00000") + QString::number(check), 5);
    lines.push_back({{9, QStringLiteral("점검번호  ") + no}});
    Put(15, 15, no);
    lines.push_back({{9, equals}});
  }
  for (int r = 1; r <= SpPs.MaxRows(); ++r) {
    // The dashes separate prescriptions, so none is drawn before the first.
    if (r > 1 && Key(r) != Key(r - 1)) lines.push_back({{9, dashes}});
    lines.push_back({{9, SpPs.GetText(r, 6)},
                     {11, Stmt_DrugName(SpPs.GetText(r, 4))},
                     {14, Number_Text(Val(SpPs.GetText(r, 7)))},
                     {15, Number_Text(Val(SpPs.GetText(r, 8)))},
                     {16, Number_Text(Val(SpPs.GetText(r, 9)))}});
  }
  if (SpPs.MaxRows() >= 1) lines.push_back({{9, equals}});
  const int blockLines = int(lines.size());

  // The fee lines up to the first blank or "TJ" key.
  for (int r = 2; fee && r <= fee->MaxRows(); ++r) {
    const QString key = Trim(F(r, 6));
    if (key.isEmpty() || key == QLatin1String("TJ")) break;
    QString code = F(r, 10);
    // An eight-character code ending in "000" prints its first five characters: "AB123000" becomes
    // "AB123".
    if (code.size() == 8 && code.endsWith(QLatin1String("000"))) code = code.left(5);
    lines.push_back({{9, code}, {11, F(r, 12)}, {14, F(r, 13)}, {15, F(r, 14)}, {16, F(r, 15)}, {17, F(r, 16)}});
  }
  const int feeLines = int(lines.size()) - blockLines;

  // Pages as the form counts them; beyond the template's pages further pages are added with the
  // labels of its second page, so that no line is lost.
  const int n = std::max(1, (feeLines + blockLines + 1 + kPageRows - 1) / kPageRows);
  const int rowsNeeded = kHeadRows + kPageRows * n;
  if (rowsNeeded > t.MaxRows()) {
    const int old = t.MaxRows();
    t.SetMaxRows(rowsNeeded);
    for (int r = old + 1; r <= rowsNeeded; ++r) {
      // Maps a new row to its counterpart on the second page, rows 64 to 109: row 478 copies row
      // 64 and row 523 copies row 109. The sheet must already reach row 109 for this.
      const int src = kHeadRows + kPageRows + 1 + (r - kHeadRows - 1) % kPageRows;
      t.SetRowHeight(r, t.RowHeight(src));
      for (int c = 1; c <= 5; ++c) t.SetText(r, c, t.GetText(src, c));
    }
  }
  for (int k = 0; k < int(lines.size()); ++k)
    for (const auto& [c, text] : lines[size_t(k)]) Put(kHeadRows + 1 + k, c, text);
  if (pages) *pages = n;
  return true;
}

PageDocument frmPrintform::AskPaper_Document(int pages) const {
  PageDocument doc;
  doc.SetOrientation(QPageLayout::Portrait);
  for (int p = 1; p <= pages; ++p) {
    if (p > 1) doc.NewPage();
    GridPrintOptions o;
    // Page 1 covers rows 1 to 63 with the header, page 2 rows 64 to 109, and so on; the header is
    // not repeated.
    o.row1 = p == 1 ? 1 : kHeadRows + 1 + kPageRows * (p - 1);
    o.row2 = kHeadRows + kPageRows * p;
    o.col1 = 1;
    o.col2 = vaSpread3.MaxCols();
    Grid_Print(vaSpread3, o, &doc);
    Stmt_PageNumber(doc, p);
  }
  return doc;
}

bool frmPrintform::AskPaper_Prepare(FeeWindow& win, const StatementChart& chart, const QString& number,
                                    int16_t* jinkulga) {
  Spread* list = win.ChoSpread(0);
  const int row = list ? list->ActiveRow() : 0;
  // The lookup has to come before IpInf_Jinkulga is read, since the value is taken for the patient
  // and start date of the active list row.
  Findipinf(Trim(Cell(list, row, 4)), Trim(Cell(list, row, 37)));
  *jinkulga = IpInf_Jinkulga;
  QString err;
  // Classes 0 to 5 use the outpatient reader and all others the inpatient one. This split differs
  // from Stmt_Inpatient, which counts class 12, for example, as outpatient.
  const bool read = chart.visitClass >= 0 && chart.visitClass <= 5 ? Read_PsSlip(win, chart.visitClass, &err)
                                                                    : Read_PsSlip_ip(win, chart.visitClass, &err);
  if (!read) {
    // the statement is not printed from a half-filled prescription grid
    Msg_Box(QStringLiteral("명세서 ") + number + QStringLiteral("번을 출력하지 않습니다.\n") + err, vbExclamation,
            QStringLiteral("명세서 출력"));
    return false;
  }
  return true;
}

bool frmPrintform::PRINTASKPAPER(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind) {
  int16_t jinkulga = 0;
  // Preparation comes first because filling takes both its lines and its treatment result from it.
  // Each failing step has already shown its own message, so callers need only the false.
  if (!AskPaper_Prepare(win, chart, number, &jinkulga)) return false;
  QString err;
  int pages = 0;
  if (!AskPaper_Fill(win, chart, number, kind, jinkulga, &pages)) return false;
  if (!Print_Document(AskPaper_Document(pages), PrinterChoice{}, &err)) {
    Msg_Box(QStringLiteral("진료비 명세서를 인쇄하지 못했습니다.\n") + err, vbExclamation, QStringLiteral("명세서 출력"));
    return false;
  }
  return true;
}

void AskPaper_Install(std::function<StatementChart()> chart) {
  AskPaper_Print = [chart = std::move(chart)](FeeWindow& base, const QString& form, const QString& number,
                                              int16_t kind) {
    // The chart is asked for at every print, not at installation, so the statement follows the
    // chart's present state. Without a provider a default chart is used.
    const StatementChart c = chart ? chart() : StatementChart{};
    StatementWindow win(base, c);
    // A new form for each print keeps the grids of one statement out of the next.
    frmPrintform host;
    if (form == QLatin1String("PRINTASKPAPER")) return host.PRINTASKPAPER(win, c, number, kind);
    if (form == QLatin1String("PRINTASKPAPER_Sanje")) return host.PRINTASKPAPER_Sanje(win, c, number);
    if (form == QLatin1String("PRINTASKPAPER_RPT")) return host.PRINTASKPAPER_RPT(win, c, number, kind);
    if (form == QLatin1String("PRINTASKPAPER_Sanje_RPT")) return host.PRINTASKPAPER_Sanje_RPT(win, c, number);
    // An unknown form name prints nothing and shows no message.
    return false;
  };
}

}  // namespace qel
