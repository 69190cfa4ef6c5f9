/*
 * Cuts the fixed-width records of one EDI statement into the window's detail grids, using tables
 * of byte positions: one set for forms 066 and 065, one for 064 to 060. EdiStmt_Design must run
 * first, since it sets the grids' columns, labels and row counts. EdiStmt_Find and
 * EdiStmt_Dispatch pick a list row and a form, and EdiStmt_ShowForm then sorts the statement's
 * stored lines into grids by the letter at byte 16. Special_Show and its two siblings afterwards
 * follow the cursor, naming the special detail and moving to the line it concerns. Cells are read
 * back by column number, so the column tables and those numbers must change together.
 */
#include "viewer/edi_statement.h"

#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <cmath>
#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_lookup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel {

namespace {

// F062 serves versions 064 and 062. F066 and F065 differ only in the general part; their other
// records share the 065 tables, just as F062 and F060 share the 060 tables.
enum class StmtForm { F066, F065, F062, F060 };
enum class Shown { AsCut, Number, Price82, Text52, Amount, Days };

// One field of a record: first and last byte and its display form.
struct StmtField {
  // Bytes are counted from 1 and both ends belong to the field, so {11, 15} is five bytes wide.
  int first, last;
  Shown form;
};

// Rows 1 to 23 of the general part: label, bytes of forms 066/065, bytes of forms 064 to 060.
struct GeneralRow {
  const char* label;
  StmtField f065, f060;
};
// The order here is the row order of the grid, and Stmt_General_Design and Stmt_General_Show both
// walk it. 사업장기호 is 11 bytes in the newer forms and 8 in the older, so each later field stands 3
// bytes further on in f065 than in f060.
constexpr GeneralRow kGeneralRows[] = {
    {"청구번호", {1, 10, Shown::AsCut}, {1, 10, Shown::AsCut}},
    {"명세서일련번호", {11, 15, Shown::AsCut}, {11, 15, Shown::AsCut}},
    {"내역구분", {16, 16, Shown::AsCut}, {16, 16, Shown::AsCut}},
    {"서식번호", {17, 20, Shown::AsCut}, {17, 20, Shown::AsCut}},
    {"요양기관기호", {21, 28, Shown::AsCut}, {21, 28, Shown::AsCut}},
    {"사업장기호", {29, 39, Shown::AsCut}, {29, 36, Shown::AsCut}},
    {"의료급여종별구분", {40, 40, Shown::AsCut}, {37, 37, Shown::AsCut}},
    {"공상등구분", {41, 41, Shown::AsCut}, {38, 38, Shown::AsCut}},
    {"정액.정율구분", {42, 42, Shown::AsCut}, {39, 39, Shown::AsCut}},
    {"청구구분 - 코드", {43, 43, Shown::AsCut}, {40, 40, Shown::AsCut}},
    {"   - 접수번호", {44, 50, Shown::AsCut}, {41, 47, Shown::AsCut}},
    {"   - 명세서일련번호", {51, 55, Shown::AsCut}, {48, 52, Shown::AsCut}},
    {"   - 사유코드", {56, 57, Shown::AsCut}, {53, 54, Shown::AsCut}},
    {"   - 최초입원개시일", {58, 65, Shown::AsCut}, {55, 62, Shown::AsCut}},
    {"가입자성명", {66, 85, Shown::AsCut}, {63, 82, Shown::AsCut}},
    {"증번호", {86, 105, Shown::AsCut}, {83, 102, Shown::AsCut}},
    {"수진자성명", {106, 125, Shown::AsCut}, {103, 122, Shown::AsCut}},
    {"수진자주민등록번호", {126, 138, Shown::AsCut}, {123, 135, Shown::AsCut}},
    {"요양급여일수", {139, 141, Shown::AsCut}, {136, 138, Shown::AsCut}},
    {"입원(총내원)일수", {142, 144, Shown::AsCut}, {139, 141, Shown::AsCut}},
    {"내원일", {145, 175, Shown::Days}, {142, 172, Shown::Days}},
    {"도착,입원경로", {176, 177, Shown::AsCut}, {173, 174, Shown::AsCut}},
    {"진료결과", {178, 178, Shown::AsCut}, {175, 175, Shown::AsCut}},
};
// The amount rows from row 24 on, 10 bytes each, one after the other.
const std::vector<const char*> kAmounts066 = {"요양급여비용총액", "본인일부부담금", "본인부담상한액초과금",
                                              "청구액",           "지원금",         "장애인의료비",
                                              "대불금",           "진료비총액",     "보훈청구액"};
// Used for F065 and F062 alike, which lets both share one labelled grid. Form 066 has 지원금 as an
// extra fifth amount, so 장애인의료비 begins at byte 229 there and at 219 in form 065.
const std::vector<const char*> kAmounts065 = {"요양급여비용총액", "본인일부부담금", "본인부담상한액초과금", "청구액",
                                              "장애인의료비",     "대불금",         "진료비총액",           "보훈청구액"};
const std::vector<const char*> kAmounts060 = {"요양급여비용총액", "본인일부부담금", "본인부담상한액초과금",
                                              "청구액",           "장애인의료비",   "대불금"};

// A record grid's column: heading and field (first 0: the name looked up).
struct StmtColumn {
  const char* heading;
  StmtField f;
};
// The vector order is the column order. The closing {0, 0} entry must stay last: the display loops
// stop one short of the end and fill that column with a looked-up name.
const std::vector<StmtColumn> kDiag065 = {{"상병분류구분", {17, 17, Shown::AsCut}}, {"상병기호", {18, 22, Shown::AsCut}},
                                          {"진료과", {23, 24, Shown::AsCut}},       {"내과전문과목", {25, 26, Shown::AsCut}},
                                          {"요양개시일", {27, 34, Shown::AsCut}},   {"명    칭", {0, 0, Shown::AsCut}}};
const std::vector<StmtColumn> kDiag060 = {{"상병기호", {17, 21, Shown::AsCut}},
                                          {"진료과", {22, 23, Shown::AsCut}},
                                          {"요양개시일", {24, 31, Shown::AsCut}},
                                          {"명    칭", {0, 0, Shown::AsCut}}};
// Special details: unit, line, code, content (and the prescription number of forms 066/065).
const std::vector<StmtColumn> kSpecial065 = {{"단위", {17, 17, Shown::AsCut}},
                                             {"줄", {31, 34, Shown::Number}},
                                             {"구분", {35, 39, Shown::AsCut}},
                                             {"특정내역                                 ", {40, 739, Shown::AsCut}},
                                             {"처방전교부번호", {18, 30, Shown::AsCut}}};
// Without the 13-byte prescription number the line number follows the unit directly, and the later
// fields stand 13 bytes earlier than in kSpecial065. The content is 700 bytes in both.
const std::vector<StmtColumn> kSpecial060 = {{"단위", {17, 17, Shown::AsCut}},
                                             {"줄", {18, 21, Shown::Number}},
                                             {"구분", {22, 26, Shown::AsCut}},
                                             {"특정내역                                 ", {27, 726, Shown::AsCut}}};
// Columns do not follow byte order. The code has to remain the fifth column here, in kLine060 and
// in kPrescription, because the name lookup reads it back from column 5.
const std::vector<StmtColumn> kLine065 = {
    {"줄번", {21, 24, Shown::Number}},      {"항", {17, 18, Shown::AsCut}},         {"목", {19, 20, Shown::AsCut}},
    {"분", {25, 25, Shown::AsCut}},         {"코드", {26, 34, Shown::AsCut}},       {"단가", {35, 44, Shown::Price82}},
    {"1회투여량", {55, 61, Shown::Text52}}, {"1일투여량", {45, 51, Shown::Text52}}, {"총투여일수", {52, 54, Shown::Number}},
    {"금액", {62, 71, Shown::Number}},      {"변경일", {72, 79, Shown::AsCut}},
    {"명 칭                                                                ", {0, 0, Shown::AsCut}}};
// This layout has no 1회투여량, so the amount begins at byte 55 instead of 62 and the grid has 11
// columns instead of 12.
const std::vector<StmtColumn> kLine060 = {
    {"줄번", {21, 24, Shown::Number}},      {"항", {17, 18, Shown::AsCut}},          {"목", {19, 20, Shown::AsCut}},
    {"분", {25, 25, Shown::AsCut}},         {"코드", {26, 34, Shown::AsCut}},        {"단가", {35, 44, Shown::Price82}},
    {"1일투여량", {45, 51, Shown::Text52}}, {"총투여일수", {52, 54, Shown::Number}}, {"금액", {55, 64, Shown::Number}},
    {"변경일", {65, 72, Shown::AsCut}},     {"명 칭                                      ", {0, 0, Shown::AsCut}}};
// Column 1 must keep the line number: Special_Show finds the prescription row of a special detail
// by it.
const std::vector<StmtColumn> kPrescription = {
    {"줄번", {35, 38, Shown::Number}},        {"처방전교부번호", {17, 29, Shown::AsCut}}, {"처방일수", {30, 32, Shown::Number}},
    {"코드구분", {39, 39, Shown::AsCut}},     {"코드", {40, 48, Shown::AsCut}},           {"1회투약량", {49, 55, Shown::Text52}},
    {"1일투여횟수", {56, 57, Shown::Number}}, {"총투약일수", {58, 60, Shown::Number}},
    {"명 칭                                      ", {0, 0, Shown::AsCut}}};

// Positions are bytes, not characters, because Korean text takes two bytes a letter in these
// records; QString::mid would drift after the first Korean name.
QString Stmt_Cut(const QString& line, int first, int last) {
  const int width = last - first + 1;
  QString s = Str_MidByte(line, int16_t(first), int16_t(width));
  // a field the line cannot fill ends in one blank
  if (Str_ByteLen(s) < width) s += QLatin1Char(' ');
  return s;
}

// Not for a {0, 0} name column, which has no bytes to cut; callers leave those out.
QString Stmt_Value(const QString& line, const StmtField& f) {
  const QString s = Stmt_Cut(line, f.first, f.last);
  switch (f.form) {
    case Shown::AsCut: return s;
    case Shown::Number: return EdiField_Number(s);
    case Shown::Price82: return EdiField_Price82(s);
    case Shown::Text52: return EdiField_Text52(s);
    case Shown::Amount: return EdiField_Amount(s);
    case Shown::Days: return EdiField_Days(s);
  }
  return s;
}

// Whole values go through an integer so that large amounts never appear with an exponent. Others
// get 15 significant digits, which hides binary rounding: 1500.5 stays "1500.5".
QString Stmt_NumText(double v) {
  if (std::fabs(v) < 1e15 && v == std::trunc(v)) return QString::number(qint64(v));
  return QString::number(v, 'g', 15);
}

// Column at is where the first heading goes. The column count is only ever raised, so a second
// call can put the special-detail headings to the right of the diagnosis headings without losing
// any.
void Stmt_Headings(Spread* g, const std::vector<StmtColumn>& cols, int at = 1) {
  if (g->MaxCols() < at + int(cols.size()) - 1) g->SetMaxCols(at + int(cols.size()) - 1);
  for (size_t i = 0; i < cols.size(); ++i) g->SetText(0, at + int(i), QString::fromUtf8(cols[i].heading));
  Grid_WidenToTitles(*g, at, at + int(cols.size()) - 1);
}

int Stmt_AddRow(Spread* g) {
  g->SetMaxRows(g->MaxRows() + 1);
  return g->MaxRows();
}

const std::vector<const char*>& Stmt_Amounts(StmtForm form) {
  return form == StmtForm::F066 ? kAmounts066 : form == StmtForm::F060 ? kAmounts060 : kAmounts065;
}

// F062 falls to the same grid as F065, so EdiStmt_Design has no separate call for it.
Spread* Stmt_General(frmAskEye_Bun* w, StmtForm form) {
  return form == StmtForm::F066 ? w->SpEdi66(0) : form == StmtForm::F060 ? w->SpEdi6_(2) : w->SpEdi62(2);
}

bool Stmt_New(StmtForm form) { return form == StmtForm::F066 || form == StmtForm::F065; }

void Stmt_General_Design(Spread* g, StmtForm form) {
  const auto& amounts = Stmt_Amounts(form);
  g->SetMaxCols(2);
  g->SetMaxRows(23 + int(amounts.size()));
  g->SetColWidth(1, 20);
  g->SetColWidth(2, 34);
  g->SetText(0, 1, QStringLiteral("항    목"));
  g->SetText(0, 2, QStringLiteral("내    용"));
  int row = 1;
  for (const GeneralRow& r : kGeneralRows) g->SetText(row++, 1, QString::fromUtf8(r.label));
  for (const char* a : amounts) g->SetText(row++, 1, QString::fromUtf8(a));
}

// Fills column 2 only. The rows match the labels as long as the grid was designed with the same
// amount list.
void Stmt_General_Show(Spread* g, StmtForm form, const QString& line) {
  const bool v065 = Stmt_New(form);
  int row = 1;
  for (const GeneralRow& r : kGeneralRows) g->SetText(row++, 2, Stmt_Value(line, v065 ? r.f065 : r.f060));
  // The amounts start right after the last field of kGeneralRows, byte 178 or 175. With 10 bytes
  // each, the nine amounts of form 066 end at byte 268 and the six of form 060 at byte 235.
  int at = v065 ? 179 : 176;
  for (size_t i = 0; i < Stmt_Amounts(form).size(); ++i, at += 10)
    g->SetText(row++, 2, Stmt_Value(line, {at, at + 9, Shown::Amount}));
}

QString Stmt_DiagWord(const QString& c) {
  if (c == QLatin1String("1")) return QStringLiteral("주상병");
  if (c == QLatin1String("2")) return QStringLiteral("부상병");
  if (c == QLatin1String("3")) return QStringLiteral("배제상병");
  return {};
}

void EdiStmt_ShowForm(frmAskEye_Bun* w, int r, StmtForm form) {
  const bool v065 = Stmt_New(form);
  Spread* general = Stmt_General(w, form);
  Spread* diag = w->SpEdi6_(v065 ? 6 : 3);
  Spread* lines = w->SpEdi6_(v065 ? 7 : 4);
  Spread* presc = w->SpEdi6_(5);
  // The record grids are emptied before the row is checked, so an invalid r leaves them blank,
  // while the general grid keeps what it showed.
  for (Spread* g : {diag, lines, presc}) g->SetMaxRows(0);
  Spread* list = w->SpEdi(1);
  Spread* store = w->SpEdi(5);
  if (r < 1 || r > list->MaxRows()) return;
  const auto& diagCols = v065 ? kDiag065 : kDiag060;
  const auto& specialCols = v065 ? kSpecial065 : kSpecial060;
  const int specialAt = int(diagCols.size()) + 1;
  const auto& lineCols = v065 ? kLine065 : kLine060;
  int k = 0;
  // Column 3 of the list holds the statement's row numbers in the line store, joined by commas.
  // They are taken in that order, which becomes the row order of the detail grids.
  const QStringList rows = list->GetText(r, 3).split(QLatin1Char(','));
  for (const QString& part : rows) {
    const double n = Val(part);
    // Skips an empty or non-numeric part, which reads as 0, and a number beyond the store.
    if (n < 1 || n > store->MaxRows()) continue;
    const QString line = store->GetText(int(n), 1);
    const QString type = Str_MidByte(line, 16, 1);
    if (type == QLatin1String("A")) {
      Stmt_General_Show(general, form, line);
    } else if (type == QLatin1String("B")) {
      const int row = Stmt_AddRow(diag);
      int col = 1;
      if (v065) diag->SetText(row, col++, Stmt_DiagWord(Stmt_Cut(line, 17, 17)));
      // The code is in column 2 when the kind of diagnosis goes before it (066/065), otherwise in
      // column 1. The loop below starts at field 1 or 0 to match.
      const int codeCol = col;
      for (size_t i = v065 ? 1 : 0; i + 1 < diagCols.size(); ++i)
        diag->SetText(row, col++, Stmt_Value(line, diagCols[i].f));
      diag->SetText(row, col, Find_Dis(diag->GetText(row, codeCol)));
      if (v065) diag->SetActiveCell(1, 1);
    } else if (type == QLatin1String("C")) {
      const int row = Stmt_AddRow(lines);
      for (size_t i = 0; i + 1 < lineCols.size(); ++i) lines->SetText(row, int(i) + 1, Stmt_Value(line, lineCols[i].f));
      lines->SetText(row, int(lineCols.size()), Find_Tb(lines->GetText(row, 5)));
    } else if (type == QLatin1String("D")) {
      const int row = Stmt_AddRow(presc);
      for (size_t i = 0; i + 1 < kPrescription.size(); ++i)
        presc->SetText(row, int(i) + 1, Stmt_Value(line, kPrescription[i].f));
      presc->SetText(row, int(kPrescription.size()), Find_Tb(presc->GetText(row, 5)));
    } else if (type == QLatin1String("E")) {
      // Special details fill the diagnosis grid from row 1 by their own count and have no tie to
      // the diagnosis beside them. After two diagnoses, a third detail adds row 3 with its
      // diagnosis columns empty.
      ++k;
      if (diag->MaxRows() < k) Stmt_AddRow(diag);
      for (size_t i = 0; i < specialCols.size(); ++i)
        diag->SetText(k, specialAt + int(i), Stmt_Value(line, specialCols[i].f));
    }
  }
  // Acts as a move to row 1, so the content heading belongs to the statement now shown. Column 1
  // keeps the older grid's treatment-line cursor where it is, since that branch asks for a column
  // above 4.
  Special_Show(w, v065 ? 6 : 3, 1, 1);
}

// The heading of a content column: the name padded or cut to width display bytes.
QString Special_Heading(const QString& name, int width) {
  // Adding width blanks before the cut guarantees there is enough to cut, so short and long names
  // both come out at the full width.
  return Str_CutByte(name + QString(width, QLatin1Char(' ')), int16_t(width));
}
// The word takes 8 display bytes, so 42 blanks give the same 50 as Special_Heading at width 50.
QString Special_Default(int blanks) { return QStringLiteral("특정내역") + QString(blanks, QLatin1Char(' ')); }

// The first row from `from` whose column 1 holds the number n; 0 when none.
int Special_FindLine(const Spread* g, int from, double n) {
  // Compares values, not text, so leading zeros do not matter. A blank cell reads as 0, which is
  // why callers turn away n <= 0 before searching.
  for (int row = from; row <= g->MaxRows(); ++row)
    if (Val(g->GetText(row, 1)) == n) return row;
  return 0;
}

}  // namespace

QString EdiField_Number(const QString& field) { return Stmt_NumText(Val(field)); }

QString EdiField_NumberText(double v) { return Stmt_NumText(v); }

QString EdiField_Price82(const QString& field) {
  // Eight digits of whole won and two decimals without a point: "00001500" and "50" add up to
  // 1500.5, and trailing zeros are dropped.
  return Stmt_NumText(Val(field.left(8)) + Val(field.mid(8, 2)) / 100.0);
}

QString EdiField_Text52(const QString& field) {
  // The two decimals are copied as text, so their zeros stay: "00001" and "50" give "1.50", where
  // a number would give 1.5.
  return Stmt_NumText(Val(field.left(5))) + QLatin1Char('.') + field.mid(5, 2);
}

QString EdiField_Amount(const QString& field) { return Stmt_NumText(Val(field)) + QStringLiteral("     "); }

QString EdiField_Days(const QString& field) {
  QStringList days;
  // Position i stands for day i + 1, so marks at the first and tenth positions give "1,10". A
  // field shorter than 31 simply ends the list early.
  for (int i = 0; i < 31 && i < field.size(); ++i)
    if (field[i] == QLatin1Char('1') || field[i] == QLatin1Char('9')) days << QString::number(i + 1);
  return days.join(QLatin1Char(','));
}

void EdiStmt_Design(frmAskEye_Bun* w) {
  Stmt_General_Design(w->SpEdi66(0), StmtForm::F066);
  Stmt_General_Design(w->SpEdi62(2), StmtForm::F065);
  Stmt_General_Design(w->SpEdi6_(2), StmtForm::F060);
  Stmt_Headings(w->SpEdi6_(6), kDiag065);
  // The special details begin right after the diagnosis columns: column 7 in this grid, column 5
  // in SpEdi6_(3). EdiStmt_ShowForm computes the same start as specialAt.
  Stmt_Headings(w->SpEdi6_(6), kSpecial065, int(kDiag065.size()) + 1);
  Stmt_Headings(w->SpEdi6_(3), kDiag060);
  Stmt_Headings(w->SpEdi6_(3), kSpecial060, int(kDiag060.size()) + 1);
  Stmt_Headings(w->SpEdi6_(7), kLine065);
  Stmt_Headings(w->SpEdi6_(4), kLine060);
  Stmt_Headings(w->SpEdi6_(5), kPrescription);
  // the name and content columns wide enough to read
  w->SpEdi6_(6)->SetColWidth(6, 24);
  // Set after the headings, because Stmt_Headings adjusts widths itself. The column numbers are
  // the name and content positions of the tables above.
  w->SpEdi6_(6)->SetColWidth(10, 30);
  w->SpEdi6_(3)->SetColWidth(4, 24);
  w->SpEdi6_(3)->SetColWidth(8, 30);
  w->SpEdi6_(7)->SetColWidth(12, 30);
  w->SpEdi6_(4)->SetColWidth(11, 30);
  w->SpEdi6_(5)->SetColWidth(9, 30);
  for (int i : {3, 4, 5, 6, 7}) w->SpEdi6_(i)->SetMaxRows(0);
}

void EdiStmt_Show066(frmAskEye_Bun* w, int r) { EdiStmt_ShowForm(w, r, StmtForm::F066); }
void EdiStmt_Show065(frmAskEye_Bun* w, int r) { EdiStmt_ShowForm(w, r, StmtForm::F065); }
void EdiStmt_Show062(frmAskEye_Bun* w, int r) { EdiStmt_ShowForm(w, r, StmtForm::F062); }
void EdiStmt_Show060(frmAskEye_Bun* w, int r) { EdiStmt_ShowForm(w, r, StmtForm::F060); }

void EdiStmt_Dispatch(frmAskEye_Bun* w, int r) {
  // Index 4 is the fixed-sum kind, whose records have other layouts; its displays go through the
  // hook, as do versions not named below.
  const int kind = w->CmbEDI[2]->currentIndex();
  const QString& v = w->Sam_ver;
  auto other = [&] {
    Eye_Hooks.EdiStatement_Other(w, r);
  };
  if (v == QLatin1String("066")) {
    // a 066 file under the fixed-sum kind is listed by the other reader: nothing to show
    if (kind != 4) EdiStmt_Show066(w, r);
  } else if (v == QLatin1String("065")) {
    kind == 4 ? other() : EdiStmt_Show065(w, r);
  } else if (v == QLatin1String("064") || v == QLatin1String("062")) {
    kind == 4 ? other() : EdiStmt_Show062(w, r);
  } else if (v == QLatin1String("060")) {
    kind == 4 ? other() : EdiStmt_Show060(w, r);
  } else {
    other();
  }
}

void EdiStmt_Find(frmAskEye_Bun* w, int box) {
  Spread* list = w->SpEdi(1);
  int row = 0;
  if (box == 1) {
    // The number typed is taken as the list row itself and is not compared with the serial in the
    // records.
    const double v = Val(Trim(w->TextEDI[1]->text()));
    if (v < 1 || v > list->MaxRows()) return;
    row = int(v);
  } else if (box == 2) {
    const QString name = Trim(w->TextEDI[2]->text());
    const int from = list->ActiveRow() >= 1 ? list->ActiveRow() : 1;
    // The first pass runs from the active row, itself included, to the end; the second starts
    // again at row 1. With row 6 of 10 active, rows 6 to 10 are tried before 1 to 10. The whole
    // trimmed name must match.
    for (int pass = 0; pass < 2 && row == 0; ++pass)
      for (int i = pass == 0 ? from : 1; i <= list->MaxRows(); ++i)
        if (Trim(list->GetText(i, 1)) == name) {
          row = i;
          break;
        }
    if (row == 0) return;
  } else {
    return;
  }
  list->SetActiveCell(row, 1);
  EdiStmt_Dispatch(w, row);
}

QString Special_CodeName(const QString& code) {
  // Built once, at the first call. The match is exact, so a code with blanks around it or in small
  // letters is not found.
  static const QHash<QString, const char*> names = {
      {"MS001", "원내투약일수(경구+외용)"},
      {"MS002", "원내투약일수(주사제)"},
      {"MS003", "의약분업 예외구분코드"},
      {"MS004", "신생아체중(g)"},
      {"MS005", "낮병동재원시간(ccyymmdd/hhmmhhmm)"},
      {"MS006", "중증환자수술일자(CCYYMMDD)"},
      {"MS007", "암질환 Stage 분류"},
      {"MS008", "암질환 TNM 분류"},
      {"MS009", "항암화학요법투여단계및투여주기"},
      {"MT001", "상해외인"},
      {"MT002", "특정기호"},
      {"MT003", "개방병원진료시 의뢰기관기호 [의뢰요양기관기호/진료형태(입원1,외래2)]"},
      {"MT004", "소명자료구분"},
      {"MT005", "주민등록번호상이건 [주민등록번호]"},
      {"MT006", "분만"},
      {"MT007", "DRG 세부내역"},
      {"MT008", "의사별 진료일수"},
      {"MT014", "중증환자등록번호"},
      {"MT015", "제출자료 목록표"},
      {"MT016", "제출자료 목록(기타)"},
      {"MT017", "저함량 의약품 배수 처방사유"},
      {"MT018", "본인부담구분코드"},
      {"MT019", "진료확인번호"},
      {"MT020", "병의료급여 수급권자 원내 직접조제ㆍ투약횟수"},
      {"MT998", "100/100진료내역 [코드구분/코드/1일투여량/총투여일수/준용명]"},
      {"MT999", "100/100약제처방내역 [코드구분/코드/1회투약량/1일투여횟수/총투약일수]"},
      {"MX999", "기타내역"},
      {"JS001", "마취과전문의 [주민번호/자격번호/성명"},
      {"JS002", "의약분업예외구분코드"},
      {"JS003", "입원시각 [CCYYMMDDHHMM]"},
      {"JS004", "퇴원시각 [CCYYMMDDHHMM]"},
      {"JS005", "검체검사위탁 [수탁기관기호/검사의뢰일]"},
      {"JS006", "시설등의공동이용진료 [실시요양기관기호/진료의뢰일]"},
      {"JS007", "개발병원의뢰진료 [개방병원요양기관기호/의뢰일]"},
      {"JS008", "위탁진료 [실시요양기관기호/의뢰일]"},
      {"JS009", "준용명"},
      {"JS010", "야간가산 [실시시간/실시일자]"},
      {"JS011", "혈명코드"},
      {"JT001", "확인코드"},
      {"JT002", "진찰료 [진료과목/진찰일]"},
      {"JT003", "집중치료실 [입원시작일자/입원끝일자]"},
      {"JT004", "신생아집중치료실 [제태기간/출생시체중]"},
      {"JT005", "분만 [임신주수/분만횟수]"},
      {"JT006", "DUR관련확인코드"},
      {"JT010", "저함량 의약품 배수 처방사유"},
      {"JT011", "병용·연령 금기 등 약제 처방(조제)사유 (의료기관 및 약국)"},
      {"JX999", "기타내역"},
  };
  const auto it = names.constFind(code);
  // Special_ShowDisk compares its result with this same text to detect an unknown code, so both
  // places must change together.
  return it == names.constEnd() ? QStringLiteral("알수없음") : QString::fromUtf8(it.value());
}

void Special_Show(frmAskEye_Bun* w, int index, int newCol, int newRow) {
  if (index == 6) {
    Spread* g = w->SpEdi6_(6);
    // In this grid columns 7 to 10 hold unit, line, code and content. A row without content gets
    // the plain heading back, so no earlier row's code name stays up.
    if (Trim(g->GetText(newRow, 10)).isEmpty()) {
      g->SetText(0, 10, Special_Default(42));
      return;
    }
    g->SetText(0, 10, Special_Heading(Special_CodeName(g->GetText(newRow, 9)), 50));
    const double n = Val(g->GetText(newRow, 8));
    if (n <= 0) return;
    const double u = Val(g->GetText(newRow, 7));
    // The unit tells which grid the line number refers to: 2 the treatment lines, 3 the
    // prescriptions. Other units change the heading only.
    if (u == 2) {
      Spread* lines = w->SpEdi6_(7);
      // Line n is taken as row n, which holds while the treatment lines are stored in order from
      // 1. Prescriptions are searched by number instead, and the first match wins.
      if (n <= lines->MaxRows()) lines->SetActiveCell(int(n), 1);
    } else if (u == 3) {
      Spread* presc = w->SpEdi6_(5);
      if (const int row = Special_FindLine(presc, 1, n)) presc->SetActiveCell(row, 1);
    }
  } else if (index == 3) {
    Spread* g = w->SpEdi6_(3);
    // The older grid has no prescription number and four diagnosis columns, so unit, line, code
    // and content are columns 5 to 8. Here an empty code, not empty content, brings back the plain
    // heading.
    if (Trim(g->GetText(newRow, 7)).isEmpty()) {
      g->SetText(0, 8, Special_Default(42));
      return;
    }
    g->SetText(0, 8, Special_Heading(Special_CodeName(g->GetText(newRow, 7)), 100));
    const double n = Val(g->GetText(newRow, 6));
    Spread* lines = w->SpEdi6_(4);
    // The treatment line is followed only from the special-detail columns, 5 and up; moving among
    // the diagnoses leaves its cursor alone.
    if (newCol > 4 && n > 0 && n <= lines->MaxRows()) lines->SetActiveCell(int(n), 5);
  }
}

void Special_ShowFixed(frmAskEye_Bun* w, int index, int newRow) {
  if (index != 0 && index != 2) return;
  Spread* g = w->Grid(QStringLiteral("SpEdi6J_(%1)").arg(index));
  if (!g) return;
  // The content column is the one right after the code, so its heading is at codeCol + 1: column 5
  // for index 2, column 6 for index 0.
  const int codeCol = index == 2 ? 4 : 5;
  const QString code = Trim(g->GetText(newRow, codeCol));
  g->SetText(0, codeCol + 1, code.isEmpty() ? Special_Default(42) : Special_Heading(Special_CodeName(g->GetText(newRow, codeCol)), 50));
}

void Special_ShowDisk(frmAskEye_Bun* w, int index, int newRow) {
  Spread* g = w->Grid(QStringLiteral("SpDisk6(%1)").arg(index));
  if (!g || (index != 6 && index != 5)) return;
  auto select = [w](double n) {
    if (n <= 0) return;
    // Only the first visible grid of the two is searched, and the search ends there even without a
    // match. Rows 1 to 3 are skipped because the records begin at row 4.
    for (const char* name : {"SpDisk6(4)", "SpDisk7(4)"}) {
      if (!w->Grid_Visible(QString::fromLatin1(name))) continue;
      Spread* lines = w->Grid(QString::fromLatin1(name));
      if (const int row = Special_FindLine(lines, 4, n)) lines->SetActiveCell(row, 1);
      return;
    }
  };
  if (index == 6) {
    // Here the line number in column 8 decides: without one the heading goes back to plain, even
    // if the row has a code.
    if (Trim(g->GetText(newRow, 8)).isEmpty()) {
      g->SetText(0, 10, Special_Default(50));
      return;
    }
    g->SetText(0, 10, Special_Heading(Special_CodeName(g->GetText(newRow, 9)), 60));
    select(Val(g->GetText(newRow, 8)));
    return;
  }
  // forms 064 to 060: the row moved to names the heading and the line, record rows only
  if (newRow < 4) return;
  const QString name = Special_CodeName(g->GetText(newRow, 8));
  // An unknown code, an empty one included, gives the plain heading, unlike index 6, where the
  // heading would read "알수없음".
  g->SetText(0, 9, name == QStringLiteral("알수없음") ? Special_Default(50) : Special_Heading(name, 60));
  select(Val(g->GetText(newRow, 7)));
}

}  // namespace qel
