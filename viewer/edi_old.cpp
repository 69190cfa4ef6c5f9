/*
 * Shows claim files in the layouts before form 060: the header card, the statement list and the
 * details of one statement. EdiOld_Design has to run first, because the general record is later
 * cut by the field widths held in its grid. EdiList_ReadOld has the shared reader fill the list
 * SpEdi(1) and the line store SpEdi(5), puts store row 1 on the card SpEdi(0) and asks for the
 * first statement. EdiStmt_ShowOld follows a list row back to its stored lines and picks a display
 * function by their marks: the general record goes to SpEdi(2) and SpEdi(3), the others append
 * rows to SpEdi(4).
 */
#include "viewer/edi_old.h"

#include <string>
#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "viewer/edi_list.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_lookup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel {

namespace {

// ---- the header card ------------------------------------------------------------------------

constexpr EyeCell kHead050[] = {{1, 2, 24, 31},   {2, 2, 32, 32},   {3, 2, 7, 16},     {4, 2, 21, 21},   {5, 2, 209, 216},
                                {6, 2, 34, 39},   {2, 5, 257, 269}, {3, 5, 217, 236},  {4, 5, 237, 256}, {6, 5, 23, 23},
                                {9, 2, 94, 99},   {9, 3, 100, 111}, {9, 4, 112, 123},  {9, 5, 124, 135}, {9, 6, 137, 148}};
// Each entry is grid row, grid column, first byte and last byte, counted from 1 with both ends
// included: {1, 2, 21, 28} puts bytes 21 to 28 in row 1, column 2.
constexpr EyeCell kHead040[] = {{1, 2, 21, 28},   {2, 2, 29, 29},   {3, 2, 4, 13},     {4, 2, 18, 18},   {5, 2, 206, 213},
                                {6, 2, 31, 36},   {2, 5, 254, 266}, {3, 5, 214, 233},  {4, 5, 234, 253}, {6, 5, 20, 20},
                                {9, 2, 91, 96},   {9, 3, 97, 108},  {9, 4, 109, 120},  {9, 5, 121, 132}, {9, 6, 133, 144}};
constexpr EyeCell kHeadOther[] = {{1, 2, 11, 18},  {2, 2, 26, 26},   {3, 2, 35, 44},   {4, 2, 45, 45},
                                  {5, 2, 54, 61},  {6, 2, 62, 67},   {1, 5, 428, 460}, {2, 5, 461, 473},
                                  {3, 5, 474, 485}, {4, 5, 486, 497}, {5, 5, 503, 503}, {6, 5, 515, 515}};
// The amounts of the claim's visit type (columns 2 to 6 of row 10 or 11), "050" and "040".
constexpr int kVisit050[5][2] = {{40, 45}, {46, 57}, {58, 69}, {70, 81}, {82, 93}};
// First and last byte of each amount; every pair lies three bytes before its "050" counterpart.
constexpr int kVisit040[5][2] = {{37, 42}, {43, 54}, {55, 66}, {67, 78}, {79, 90}};
// Fields of each 45-byte block of the other header (offsets from the block's first byte).
constexpr int kBlockOther[5][2] = {{0, 5}, {5, 10}, {15, 10}, {25, 10}, {35, 8}};

// Cuts by an inclusive byte range, where Str_MidByte takes a start and a width: 49 to 51 is three
// bytes.
QString Old_Cut(const QString& line, int first, int last) { return Str_MidByte(line, int16_t(first), int16_t(last - first + 1)); }

// ---- the general record as field rows -------------------------------------------------------

constexpr EyeField kGeneralHead[] = {
    {"공란", 10, true},          {"요양기관기호", 8},   {"명세서일련번호", 5},       {"확장번호", 3},
    {"공란", 1, true},           {"공란", 2, true},     {"공란", 6, true},           {"사업장(보호기관)기호", 8},
    {"공란", 1, true},           {"공란", 2, true},     {"공란", 1, true},           {"증번호", 13},
    {"가입자(세대주)성명", 12},  {"수진자성명", 12},    {"수진자주민번호", 13}};
// One diagnosis block is 26 bytes in ten fields. The head before it takes 97 bytes, so block 1
// starts at byte 98 and block 2 at byte 124.
constexpr EyeField kGeneralBlock[] = {{"상병분류기호", 5}, {"특정기호", 4},  {"상해외인분류기호", 1}, {"공란", 1},
                                      {"수술여부", 1},     {"진료과목", 2},  {"당월요양개시일", 8},   {"공란", 1},
                                      {"입원경로", 2},     {"진료결과", 1}};
// Positions follow from the widths, so changing one width moves every field after it. The head (97
// bytes) and 30 blocks of 26 put the tail at byte 878; the visit days then fall on byte 900 and
// the three amounts on 959, 969 and 979, the same bytes the list reader uses. The whole record
// comes to 1,115 bytes.
constexpr EyeField kGeneralTail[] = {
    {"공란", 10, true},
    {"마취과전문의자격번호", 6},
    {"입원일수또는총내원일수", 3},
    {"당월요양일수", 3},
    {"내원일", 31},
    {"정액.정율구분", 1},
    {"재료대소계", 8},
    {"진료행위소계", 8},
    {"가산율", 3},
    {"가산금액", 8},
    {"요양급여비용총액", 10},
    {"본인일부부담금", 10},
    {"청구액", 10},
    {"공란", 1, true},
    {"공상등구분", 1},
    {"소명자료구분", 1},
    {"초진횟수", 1},
    {"    초진야간공휴횟수", 1},
    {"재진횟수", 2},
    {"    재진야간공휴횟수", 2},
    {"처방횟수", 2},
    {"CT  총액", 8},
    {"MRI 총액", 8},
    {"공란", 2, true},
    {"의료보호종별구분", 2},
    {"공란", 3, true},
    {"장애인의료비또는대불신청금", 8},
    {"공란", 28, true},
    {"서식번호", 4},
    {"청구번호", 10},
    {"마취전문의성명", 12},
    {"마취전문의주민번호", 13},
    {"청구구분 코드", 1},
    {"          접수번호", 7},
    {"          명세서일련번호", 5},
    {"          사유코드", 2},
    {"확장번호", 3}};

// The 15 head fields fill rows 1 to 15.
constexpr int kBlockFirstRow = 16;   // diagnosis block 1
constexpr int kBlockRows = 10;
constexpr int kShownBlocks = 6;      // the blocks written and shown; 7 to 30 are neither
// 15 head rows, 300 block rows, then the fifth tail field. Adding or removing a field before it
// means changing this number too.
constexpr int kDayRow = 320;         // "내원일"

// The 352 field rows, the diagnosis blocks numbered.
const std::vector<EyeField>& Old_GeneralFields() {
  // Owns the numbered label texts. The fields below keep bare pointers into these strings, so the
  // vector has to be complete before they are built and must stay unchanged afterwards.
  static const std::vector<std::string> labels = [] {
    std::vector<std::string> l;
    for (int n = 1; n <= 30; ++n)
      for (const EyeField& f : kGeneralBlock) l.push_back(std::string(f.label) + std::to_string(n));
    return l;
  }();
  static const std::vector<EyeField> fields = [] {
    std::vector<EyeField> v(std::begin(kGeneralHead), std::end(kGeneralHead));
    // Labels were added block by block, so the index modulo 10 finds the field's width: index 12
    // is the third field of block 2.
    for (size_t i = 0; i < labels.size(); ++i) v.push_back({labels[i].c_str(), kGeneralBlock[i % kBlockRows].width, true});
    v.insert(v.end(), std::begin(kGeneralTail), std::end(kGeneralTail));
    return v;
  }();
  return fields;
}

constexpr const char* kDiagHeads[] = {"코드", "특정", "상해", "구분", "수술", "과", "진료개시", "공란", "경로", "결과", "명    칭"};
// Treatment lines and prescriptions share these columns. A heading with a slash names the
// treatment meaning first and the prescription meaning second, so column 7 is a unit price on one
// row and a single dose on another.
constexpr const char* kLineHeads[] = {"줄번", "항/일수", "목/반복", "분", "코드", "I II/줄번", "단가 / 1회투약량", "일투", "총투",
                                      "금액", "투여일자/교부번호", "수탁", "검사의뢰일", "수탁기관기호", "예외", "확인", "준용", "명칭"};

// The row colour tells which kind of entry a row came from; ordinary treatment lines are left
// unpainted.
constexpr VbColor kSubtotalColor = Rgb(255, 255, 192);
constexpr VbColor kMemoColor = Rgb(255, 192, 255);
constexpr VbColor kPrescriptionColor = Rgb(192, 192, 255);

QString Old_Number(const QString& field) { return EdiField_Number(field); }

// Rows count from 1, so the new row count is also the index of the row just added.
int Old_AddRow(Spread* g) {
  g->SetMaxRows(g->MaxRows() + 1);
  return g->MaxRows();
}

void Old_ShowGeneral(frmAskEye_Bun* w, const QString& line) {
  Spread* g = w->SpEdi(2);
  Spread::Batch batch(g);
  const int blocksEnd = kBlockFirstRow + kShownBlocks * kBlockRows;  // row 76
  for (int j = 1; j <= g->MaxRows(); ++j) {
    // Rows 76 to 315, blocks 7 to 30, are passed over; the tail resumes at row 316.
    if (j >= blocksEnd && j < kBlockFirstRow + 30 * kBlockRows) continue;
    // Column 2 holds the field's width and column 5 receives its text.
    g->SetText(j, 5, Str_MidByte(line, int16_t(Layout_RowStart(*g, j)), int16_t(Val(g->GetText(j, 2)))));
  }
  QStringList days;
  const QString field = Str_MidByte(line, 900, 31);
  for (int d = 0; d < 31 && d < field.size(); ++d)
    if (field[d] == QLatin1Char('9')) days << QString::number(d + 1);
  // Replaces the raw 31-character field the loop above put in this row: "9" in positions 3 and 17
  // gives "3,17".
  g->SetText(kDayRow, 5, days.join(QLatin1Char(',')));
  Spread* diag = w->SpEdi(3);
  Spread::Batch diagBatch(diag);
  for (int k = 1; k <= kShownBlocks; ++k) {
    const int row0 = kBlockFirstRow + (k - 1) * kBlockRows;
    for (int f = 0; f < kBlockRows; ++f) {
      if (f == 7) continue;  // the second blank field has no column
      diag->SetText(k, f + 1, g->GetText(row0 + f, 5));
    }
    diag->SetText(k, 11, Trim(Find_Dis(g->GetText(row0, 5))));
  }
}

// A record holds up to nine slots of 262 bytes from byte 36, so the second starts at 298 and the
// ninth at 2132. The counter m belongs to the caller and runs on through all records of the
// statement, which keeps the line numbers continuous from one record to the next.
void Old_ShowLines(Spread* g, const QString& line, int* m) {
  for (int i = 1; i <= 9; ++i) {
    const int s = 36 + 262 * (i - 1);
    auto cut = [&](int offset, int width) { return Str_MidByte(line, int16_t(s + offset), int16_t(width)); };
    const QString item = cut(0, 2);
    // two blanks, or past the end of a record written shorter
    if (Trim(item).isEmpty()) continue;
    const int row = Old_AddRow(g);
    const QString kind = cut(4, 1);
    g->SetText(row, 2, item);
    g->SetText(row, 3, cut(2, 2));
    // Kind "0" is a subtotal. It leaves before the counter moves, so it has no number and leaves
    // no gap in the numbering.
    if (kind == QLatin1String("0")) {
      g->SetText(row, 4, QStringLiteral("0"));
      g->SetText(row, 5, QStringLiteral("소  계"));
      g->SetText(row, 7, Old_Number(cut(18, 9)));
      g->SetText(row, 10, Old_Number(cut(37, 8)));
      Eye_PaintRow(*g, row, kSubtotalColor);
      continue;
    }
    ++*m;
    const QString code = cut(5, 9);
    const QString price = cut(18, 9);
    const QString dose = cut(27, 7);
    g->SetText(row, 1, QString::number(*m));
    g->SetText(row, 4, kind);
    g->SetText(row, 5, code);
    g->SetText(row, 6, cut(17, 1));
    // Eight whole digits and one implied decimal: "000012345" gives 1234 + 5 / 10 = 1234.5.
    g->SetText(row, 7, EdiField_NumberText(Val(Left(price, 8)) + Val(Mid(price, 9, 1)) / 10.0));
    // Five whole digits and two implied decimals: "0000150" gives 1 + 50 / 100 = 1.5.
    g->SetText(row, 8, EdiField_NumberText(Val(Left(dose, 5)) + Val(Mid(dose, 6, 2)) / 100.0));
    g->SetText(row, 9, Old_Number(cut(34, 3)));
    g->SetText(row, 10, Old_Number(cut(37, 8)));
    g->SetText(row, 11, cut(45, 8));
    g->SetText(row, 12, cut(53, 1));
    g->SetText(row, 13, cut(54, 8));
    g->SetText(row, 14, cut(62, 8));
    g->SetText(row, 15, cut(70, 2));
    g->SetText(row, 16, cut(72, 50));
    g->SetText(row, 17, cut(122, 140));
    const QString name = Find_Tb(code);
    g->SetText(row, 18, Eye_TimeMark(code, name) + name);
  }
}

// The memo text is cut into 50 pieces of 35 bytes from byte 36, the last ending at byte 1785.
// Blank pieces get neither a row nor a number.
void Old_ShowMemo(Spread* g, const QString& line, int* m) {
  for (int i = 1; i <= 50; ++i) {
    const QString piece = Str_MidByte(line, int16_t(36 + 35 * (i - 1)), 35);
    if (Trim(piece).isEmpty()) continue;
    const int row = Old_AddRow(g);
    g->SetText(row, 1, QString::number(++*m));
    g->SetText(row, 2, QStringLiteral("메"));
    g->SetText(row, 3, QStringLiteral("모"));
    g->SetText(row, 4, piece);
    Eye_PaintRow(*g, row, kMemoColor);
  }
}

// One record gives one row, numbered in the same sequence as the treatment lines. The amount,
// column 10, stays empty.
void Old_ShowPrescription(Spread* g, const QString& line, int* m) {
  const int row = Old_AddRow(g);
  const QString code = Old_Cut(line, 58, 66);
  g->SetText(row, 1, QString::number(++*m));
  g->SetText(row, 2, Old_Number(Old_Cut(line, 49, 51)));
  g->SetText(row, 3, Old_Number(Old_Cut(line, 52, 53)));
  g->SetText(row, 4, Old_Cut(line, 57, 57));
  g->SetText(row, 5, code);
  g->SetText(row, 6, Old_Number(Old_Cut(line, 54, 56)));
  // The dose is split as on treatment lines: "00001" and "50" give 1.5.
  g->SetText(row, 7, EdiField_NumberText(Val(Old_Cut(line, 67, 71)) + Val(Old_Cut(line, 72, 73)) / 100.0));
  g->SetText(row, 8, Old_Number(Old_Cut(line, 74, 75)));
  g->SetText(row, 9, Old_Number(Old_Cut(line, 76, 78)));
  g->SetText(row, 11, Old_Cut(line, 36, 43) + QLatin1Char('-') + Old_Cut(line, 44, 48));
  g->SetText(row, 14, QStringLiteral("원외처방전"));
  g->SetText(row, 18, Find_Tb(code));
  Eye_PaintRow(*g, row, kPrescriptionColor);
}

}  // namespace

void EdiOld_Design(frmAskEye_Bun* w) {
  EdiHead_DesignOld(*w->SpEdi(0));
  Spread* g = w->SpEdi(2);
  Layout_FieldRows(*g, Old_GeneralFields(), 1);
  // The leading blank field is hidden, not left out: the fixed row numbers 16 and 320 count it.
  g->SetRowHidden(1, true);
  g->SetText(0, 1, QStringLiteral("항    목"));
  g->SetText(0, 5, QStringLiteral("내    용"));
  g->SetColWidth(1, 24);
  g->SetColWidth(5, 34);
  Spread* diag = w->SpEdi(3);
  diag->SetMaxCols(11);
  diag->SetMaxRows(kShownBlocks);
  for (int c = 1; c <= 11; ++c) diag->SetText(0, c, QString::fromUtf8(kDiagHeads[c - 1]));
  diag->SetColWidth(11, 30);
  Spread* lines = w->SpEdi(4);
  lines->SetMaxCols(18);
  lines->SetMaxRows(0);
  for (int c = 1; c <= 18; ++c) lines->SetText(0, c, QString::fromUtf8(kLineHeads[c - 1]));
  lines->SetColWidth(18, 30);
}

// Bytes 1 to 3 of the header choose the layout; anything other than "050" or "040" is read with
// the third one.
void EdiOld_Header(Spread& g, const QString& header) {
  Spread::Batch batch(&g);
  const QString form = Str_MidByte(header, 1, 3);
  const bool v050 = form == QLatin1String("050");
  const bool v040 = form == QLatin1String("040");
  if (v050 || v040) {
    Layout_CutCells(g, v050 ? std::span<const EyeCell>(kHead050) : std::span<const EyeCell>(kHead040), header);
    if (v040)
      g.SetText(5, 5, Str_MidByte(header, 14, 4) == QLatin1String("H011") ? Str_MidByte(header, 18, 1) : QString());
    // Just one of rows 10 and 11 is filled per claim, so both are emptied first; otherwise the
    // amounts of the claim shown before could remain in the other row.
    for (int r = 10; r <= 11; ++r)
      for (int c = 2; c <= 6; ++c) g.SetText(r, c, QString());
    const int row = Str_MidByte(header, v050 ? 22 : 19, 1) == QLatin1String("1") ? 10 : 11;
    const auto& visit = v050 ? kVisit050 : kVisit040;
    for (int c = 0; c < 5; ++c) g.SetText(row, c + 2, Old_Cut(header, visit[c][0], visit[c][1]));
    const int at = v050 ? 148 : 145;  // 진료일수 4.2, 차등지수 1.7, 차등지수청구액
    // The decimal point is not in the file and is put in as text, so zeros stay: "0312" shows as
    // "03.12".
    g.SetText(12, 2, Old_Cut(header, at, at + 1) + QLatin1Char('.') + Old_Cut(header, at + 2, at + 3));
    g.SetText(12, 4, Old_Cut(header, at + 8, at + 8) + QLatin1Char('.') + Old_Cut(header, at + 9, at + 15));
    g.SetText(12, 6, Old_Cut(header, at + 16, at + 25));
    return;
  }
  Layout_CutCells(g, kHeadOther, header);
  // The three blocks start at bytes 70, 115 and 160 and fill rows 9 to 11.
  for (int k = 0; k < 3; ++k) {
    const int block = 70 + 45 * k;
    for (int c = 0; c < 5; ++c)
      g.SetText(9 + k, c + 2, EdiField_Number(Str_MidByte(header, int16_t(block + kBlockOther[c][0]), int16_t(kBlockOther[c][1]))));
  }
}

void EdiList_ReadOld(frmAskEye_Bun* w) {
  if (!w->EdiRange_Ask()) return;
  const QString path = w->Select_EDI_Fn();
  if (path.isEmpty()) return;
  EdiListRun run;
  run.list = w->SpEdi(1);
  run.store = w->SpEdi(5);
  run.first = w->Edi_Open1;
  run.last = w->Edi_Open2;
  // the caption is written after every line; no events run while this layout is read
  run.progress = [w](const QString& text) { w->setWindowTitle(text); };
  const EdiListResult r = EdiList_ReadLayout(path, EdiList_LayoutOld(), run);
  // Damage is tested before opened, because a file that exists but cannot be opened sets the
  // message and leaves opened false. A missing file sets neither and ends quietly at the next
  // test.
  if (!r.damage.isEmpty()) return w->EdiTab_Refuse(r.damage);
  if (!r.opened) return;
  // The reader stores the first line whatever the serial range, so the card is filled even when no
  // statement is listed; an empty file has no row 1.
  if (w->SpEdi(5)->MaxRows() >= 1) EdiOld_Header(*w->SpEdi(0), w->SpEdi(5)->GetText(1, 1));
  const QString bad = EdiList_BadMessage(r);
  if (!bad.isEmpty()) Msg_Box(bad, vbExclamation, frmAskEye_Bun::Base_Caption());
  Spread* list = w->SpEdi(1);
  if (list->MaxRows() >= 1) {
    list->SetActiveCell(1, 1);
    list->SetActiveCell(0, 1);
    Eye_Hooks.EdiStatement_Show(w, 1);
  }
}

// Shows the statement of list row r. The line grid is emptied before r is checked, so a row
// outside the list leaves it empty.
void EdiStmt_ShowOld(frmAskEye_Bun* w, int r) {
  Spread* lines = w->SpEdi(4);
  lines->SetMaxRows(0);
  Spread* list = w->SpEdi(1);
  Spread* store = w->SpEdi(5);
  if (r < 1 || r > list->MaxRows()) return;
  Spread::Batch batch(lines);
  int m = 0;
  // Column 3 of the list names the store rows of the statement, such as "2,3,4". An empty text
  // gives the number 0, which the range test below drops.
  for (const QString& part : list->GetText(r, 3).split(QLatin1Char(','))) {
    const double n = Val(part);
    if (n < 1 || n > store->MaxRows()) continue;
    const QString line = store->GetText(int(n), 1);
    const QString mark = Str_MidByte(line, 30, 1);
    // The general record has to be recognised first: its byte 30 lies in a blank field, so the
    // mark alone would send it on to be cut as treatment lines.
    if (Str_MidByte(line, 24, 3) == QLatin1String("001")) Old_ShowGeneral(w, line);
    else if (mark == QLatin1String("+")) Old_ShowPrescription(lines, line, &m);
    else if (mark == QLatin1String("*")) Old_ShowMemo(lines, line, &m);
    else Old_ShowLines(lines, line, &m);
  }
}

}  // namespace qel
