/*
 * Prints a patient's personal data on the chart cover, in the form that setting 169 names.
 * ChartCover_Fields turns the raw input into one numbered set of texts, and the page, grid and
 * report builders draw from that set. The clerk is asked before anything is printed, except for
 * the test page. Finished documents go through Send, which shows a message when the printer
 * refuses.
 */
#include "reception/chart_cover.h"

#include <QCoreApplication>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/settings.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/frm_print.h"
#include "reception/reception_small.h"

namespace qel {
namespace {

const QString kQuestion = QStringLiteral("진료기록부에 신상을 출력 할까요?");
const QString kCoverTitle = QStringLiteral("진료기록부 신상 출력");

bool Ask_Print() { return Msg_Box(kQuestion, vbOKCancel + vbQuestion, kCoverTitle) == vbOK; }

void Show_PrintError(const QString& err) {
  Msg_Box(QStringLiteral("진료기록부를 출력하지 못했습니다.\n") + err, vbExclamation, kCoverTitle);
}

bool Send(const PageDocument& doc) {
  QString err;
  if (Print_Document(doc, ChartCover_Printer(), &err)) return true;
  Show_PrintError(err);
  return false;
}

// The relation cell "1.배우자": the text after its first ".".
QString After_Dot(const QString& s) {
  // Only the first dot separates, so a relation text with a dot of its own keeps it. Text without
  // a dot is returned whole.
  const int dot = s.indexOf(QLatin1Char('.'));
  return (dot < 0 ? s : s.mid(dot + 1)).trimmed();
}


}  // namespace

// Fills the pattern from its right end, so short text leaves the left places out while the fixed
// characters stay: "1234" in "&&&-&&&" gives "1-234", and empty text gives "-". Surplus text is
// put in front, so "1234567" gives "1234-567" and nothing is lost.
QString Format_Amp(const QString& text, const QString& pattern) {
  QString out;
  int i = int(text.size()) - 1;
  for (int p = int(pattern.size()) - 1; p >= 0; --p) {
    if (pattern[p] == QLatin1Char('&')) {
      if (i >= 0) out.prepend(text[i--]);
    } else {
      out.prepend(pattern[p]);
    }
  }
  if (i >= 0) out.prepend(text.left(i + 1));
  return out;
}

// The index is the field number used by ChartCover_Fields; slot 0 is empty so that numbering
// starts at 1. Both orders must change together.
const std::array<QString, 24>& ChartCover_Captions() {
  static const std::array<QString, 24> captions{
      QString(),
      QStringLiteral("챠트번호"), QStringLiteral("수진자"),    QStringLiteral("주민번호"),   QStringLiteral("성별"),
      QStringLiteral("나이"),     QStringLiteral("전화번호"),  QStringLiteral("우편번호"),   QStringLiteral("주소"),
      QStringLiteral("보험적용일"), QStringLiteral("조합기호"), QStringLiteral("조합명칭"),   QStringLiteral("보험증번호"),
      QStringLiteral("피보험자"), QStringLiteral("관계"),      QStringLiteral("전달"),       QStringLiteral("메모"),
      QStringLiteral("출력일"),   QStringLiteral("보험구분"),  QStringLiteral("진료과"),     QStringLiteral("진료구분"),
      QStringLiteral("접수구분"), QStringLiteral("핸드폰번호"), QStringLiteral("E-Mail")};
  return captions;
}

ChartCoverFields ChartCover_Fields(const ChartCoverInput& in) {
  ChartCoverFields f;
  f[1] = in.chartNo;
  f[2] = in.name;
  f[3] = Format_Amp(in.juminNo, QStringLiteral("&&&&&&-&&&&&&&"));
  f[4] = Sex_Text(in.juminNo);
  f[5] = in.age;
  f[6] = in.phone;
  // Only a six-character code gets the hyphen; any other length is shown as entered.
  f[7] = in.zip.size() == 6 ? Format_Amp(in.zip, QStringLiteral("&&&-&&&")) : in.zip;
  f[8] = in.address1.trimmed() + QLatin1Char(' ') + in.address2.trimmed();
  f[9] = in.insRow[1].trimmed();
  // Columns 2 to 5 of the insurance row go to fields 10 to 13. Column 1 became field 9 above, and
  // column 6 loses its number prefix below.
  for (int c = 2; c <= 5; ++c) f[size_t(8 + c)] = in.insRow[size_t(c)];
  f[14] = After_Dot(in.insRow[6]);
  f[15] = in.note;
  f[16] = in.memo;
  f[17] = Format_Amp(in.receptionDate, QStringLiteral("&&&&-&&-&&"));
  f[18] = in.insClass.mid(3).trimmed();
  // Class texts begin with a code that is not printed: three characters here and in the next two
  // fields, two in regClass. A shorter text gives an empty field.
  f[19] = in.dept.mid(3);
  f[20] = in.special.mid(3);
  f[21] = in.regClass.mid(2);
  f[22] = in.mobile.trimmed();
  f[23] = in.email.trimmed();
  return f;
}

// Draws one of the four preprinted forms in character units. The positions belong to the paper, so
// moving one shifts that text off its box. False means an unknown mode, with nothing drawn.
bool ChartCover_Page(const QString& mode, const ChartCoverInput& in, const Spread& printSet, PageDocument* doc) {
  const ChartCoverFields f = ChartCover_Fields(in);
  const int16_t sex = Jumin_Sex(in.juminNo);
  // The fixed forms print only the first address line; field 8, used by YES-OLD, holds both.
  const QString address = in.address1.trimmed();
  doc->SetScaleMode(PrintUnit::Characters);
  auto at = [doc](double x, double y, const QString& text) {
    doc->SetCurrentX(x);
    doc->SetCurrentY(y);
    doc->Print(text);
  };
  auto gulim12 = [doc] {
    doc->SetFontName(QStringLiteral("굴림체"));
    doc->SetFontSize(12);
  };
  if (mode == QLatin1String("YES-OLD")) {
    gulim12();
    for (int i = 1; i <= 17; ++i) {
      // Row i of the settings grid places field i, with x in column 2 and y in column 3. An empty
      // or non-numeric cell reads as 0 and leaves the field off the page.
      const double x = printSet.GetText(i, 2).toDouble(), y = printSet.GetText(i, 3).toDouble();
      if (x > 0 && y > 0) at(x, y, f[size_t(i)]);
    }
    return true;
  }
  if (mode == QLatin1String("YES-0")) {
    at(68, 2, f[1]);
    at(12, 10.5, f[2]);
    at(58, 10.5, f[3]);
    at(34, 10.5, f[5]);
    at(69, 4, f[6]);
    at(50, 12.5, address);
    at(16, 4, f[9]);
    at(57, 6, f[10]);
    at(19, 8, f[11]);
    at(57, 8, f[12]);
    at(19, 6, f[13]);
    at(34, 12.5, f[14]);
    return true;
  }
  if (mode == QLatin1String("YES-1")) {
    gulim12();
    at(17, 9, f[1]);
    at(21, 11, f[2]);
    at(21, 13, f[3]);
    at(59, 13, f[3]);
    // Without a known sex, blanks stand in front of the age instead of the sign and slash.
    const QString sign = sex == 1 ? QStringLiteral("♂/") : sex == 2 ? QStringLiteral("♀/") : QStringLiteral("   ");
    at(67, 17, sign + f[5]);
    at(65, 19, f[6]);
    at(18, 19, address);
    at(69, 9, f[9]);
    at(21, 15, f[10]);
    at(21, 17, f[11]);
    at(59, 15, f[12]);
    at(59, 11, f[13]);
    at(48.5, 17, f[14]);
    return true;
  }
  if (mode == QLatin1String("YES-2")) {
    gulim12();
    at(9, 4, f[1]);
    at(19, 6.2, f[2]);
    at(19, 8, f[3]);
    if (sex == 1) at(17, 10, QStringLiteral("○"));
    if (sex == 2) at(19.8, 10, QStringLiteral("○"));
    at(28, 10, f[5]);
    at(19, 13.8, f[6]);
    at(19, 15.7, address);
    at(63, 13.9, f[9]);
    at(63, 8, f[10]);
    at(63, 10, f[11]);
    at(63, 11.9, f[12]);
    at(63, 6.2, f[13]);
    const int dot = f[14].indexOf(QLatin1Char('.'));
    at(40, 10, dot < 0 ? f[14] : f[14].mid(dot + 1));
    at(66, 3, Clock_Today().toString(QStringLiteral("yyyy . MM . dd .")));
    return true;
  }
  return false;
}

// Resets the grid and sets its size, so it must run before Spchtprint_Fill, whose texts it would
// otherwise wipe.
void Spchtprint_Design(Spread& g) {
  g.Reset();
  g.SetMaxRows(14);
  g.SetMaxCols(10);
  // Grid columns count from 1; the leading 0 is only a filler for the index.
  static const double widths[] = {0, 2, 11, 14, 8, 8, 2, 12, 15, 14, 8};
  for (int c = 1; c <= 10; ++c) g.SetColWidth(c, widths[c]);
  for (int r = 1; r <= 14; ++r) g.SetRowHeight(r, 24);
  g.SetRowHeight(1, 12);
  g.SetRowHeight(2, 36);
  g.SetRowHeight(3, 12);
  for (int r = 12; r <= 14; ++r) g.SetRowHeight(r, 48);
  g.SetText(2, 4, QStringLiteral("환자진료챠트"));
  g.SetRow(2);
  g.SetCol(4);
  g.SetFontSize(20);
  g.SetFontBold(true);
  struct Cap {
    int row, col;
    const char* text;
  };
  static const Cap caps[] = {{4, 2, "챠트번호"},   {5, 2, "환자성명"}, {5, 7, "주민등록번호"}, {6, 2, "성  별"},
                             {6, 4, "나  이"},      {6, 7, "피보험자성명"}, {6, 9, "관  계"},   {7, 2, "주  소"},
                             {8, 2, "전화번호"},   {8, 8, "기  호"},   {9, 8, "번  호"},     {10, 8, "명  칭"},
                             {11, 2, "특기사항"}};
  for (const Cap& c : caps) {
    g.SetText(c.row, c.col, QString::fromUtf8(c.text));
    g.SetRow(c.row);
    g.SetCol(c.col);
    g.SetFontBold(true);
  }
}

void Spchtprint_Fill(Spread& g, const ChartCoverInput& in) {
  const ChartCoverFields f = ChartCover_Fields(in);
  const int16_t sex = Jumin_Sex(in.juminNo);
  g.SetText(4, 3, f[1]);
  g.SetText(5, 4, f[2]);
  // Splits from the left, unlike Format_Amp: an incomplete "900101" gives "900101-" here, but
  // "-900101" in field 3.
  g.SetText(5, 8, in.juminNo.left(6) + QLatin1Char('-') + in.juminNo.mid(6, 7));
  g.SetText(6, 3, sex == 1 ? QStringLiteral("♂") : sex == 2 ? QStringLiteral("♀") : QString());
  g.SetText(6, 5, f[5]);
  g.SetText(6, 8, f[13]);
  g.SetText(6, 10, f[14]);
  g.SetText(7, 3, f[8]);
  g.SetText(8, 3, f[6]);
  g.SetText(8, 9, f[10]);
  g.SetText(9, 3, f[17]);
  g.SetText(9, 9, f[12]);
  g.SetText(10, 9, f[11]);
}

// The names are the report's own and differ in spelling from ChartCover_Captions, such as "차트번호"
// here and "챠트번호" there, so one list cannot replace the other.
ReportFields ChartCover_ReportFields(const ChartCoverInput& in) {
  const ChartCoverFields f = ChartCover_Fields(in);
  ReportFields r;
  auto put = [&r](const char* name, const QString& value) { r.append({QString::fromUtf8(name), value}); };
  put("차트번호", f[1]);
  put("수진자", f[2]);
  put("주민번호", f[3]);
  const QChar d7 = in.juminNo.size() >= 7 ? in.juminNo[6] : QChar();
  // The sex entry is left out altogether, not set empty, when the seventh character is missing or
  // no digit.
  if (d7.isDigit()) put("성별", f[4]);
  put("나이", f[5]);
  put("전화번호", f[6]);
  put("핸드폰번호", f[22]);
  put("우편번호", f[7]);
  put("주소", f[8]);
  static const char* const ins[] = {"보험적용일", "조합기호", "조합명칭", "보험증번호", "피보험자", "관계"};
  for (int i = 0; i < 6; ++i) put(ins[i], f[size_t(9 + i)]);
  put("전달", f[15]);
  put("메모", f[16]);
  put("출력일", f[17]);
  static const char* const kinds[] = {"보험구분", "진료과", "진료구분", "접수구분"};
  for (int i = 0; i < 4; ++i) put(kinds[i], f[size_t(18 + i)]);
  put("E-mail", f[23]);
  return r;
}

PrinterChoice ChartCover_Printer() { return PrinterChoice{Default_PrinterName(), Default_PrinterPort()}; }

// False covers a setting that asks for no print, a refusal by the clerk and a failed print, so a
// caller cannot take it for an error alone. The mode is checked first, so that the clerk is not
// asked when nothing would be printed.
bool ChartCover_Print(const ChartCoverInput& in, const Spread& printSet) {
  const QString mode = Setup_Ary(169).trimmed();  // 접수시 진료기록부 신상출력
  static const QStringList modes{QStringLiteral("YES"),   QStringLiteral("YES-OLD"), QStringLiteral("YES-0"),
                                 QStringLiteral("YES-1"), QStringLiteral("YES-2"),   QStringLiteral("YES-FRM")};
  if (!modes.contains(mode)) return false;
  const ChartCoverFields f = ChartCover_Fields(in);
  if (!Ask_Print()) return false;

  if (mode == QLatin1String("YES")) {
    FrmPrint frm;
    for (int i = 1; i <= 23; ++i) frm.pText[size_t(i)] = f[size_t(i)];
    QString err;
    const bool ok = frm.ChartPrint(&err);
    QCoreApplication::processEvents();
    if (!ok) Show_PrintError(err);
    return ok;
  }
  PageDocument doc;
  if (mode == QLatin1String("YES-FRM")) {
    // A grid that is never shown, made 1 by 1 because Spchtprint_Design gives it its real size.
    Spread grid(1, 1);
    Spchtprint_Design(grid);
    Spchtprint_Fill(grid, in);
    GridPrintOptions o;
    o.gridLines = true;
    Grid_Print(grid, o, &doc);
  } else {
    ChartCover_Page(mode, in, printSet, &doc);
  }
  return Send(doc);
}

// Does not look at setting 169. The layout is loaded only after the clerk agrees, and a layout
// that cannot be loaded is reported like a failed print.
bool ChartCover_Report(const ChartCoverInput& in) {
  const ReportFields fields = ChartCover_ReportFields(in);
  if (!Ask_Print()) return false;
  ReportLayout layout;
  QString err;
  if (!Report_Load(kJinryoRpt, &layout, &err)) {
    Show_PrintError(err);
    return false;
  }
  PageDocument doc;
  Report_Fill(layout, fields, &doc);
  return Send(doc);
}

// Prints a row of digits and numbered lines in the same character units as the forms, so that x
// and y for the settings grid can be read off the paper.
PageDocument ChartCover_RulerPage() {
  PageDocument doc;
  doc.SetScaleMode(PrintUnit::Characters);
  doc.Print(QStringLiteral("012345678901234567890123456789012345678901234567890123456789012345678901234567890123456789"));
  for (int i = 1; i <= 63; ++i) doc.Print(QString::number(i));
  return doc;
}

bool ChartCover_TestPrint() { return Send(ChartCover_RulerPage()); }

}  // namespace qel
