/*
 * Shows one claim statement on the diskette tab by cutting its stored record lines into fields at
 * fixed byte positions and spreading them over grids. DiskStmt_Design lays the grids out and hooks
 * the statement list; DiskStmt_Dispatch then picks the display by form version and code. A row of
 * the list SpDisk(1) names rows of the record store SpDisk(5) in its columns 5 to 10, and the raw
 * lines are fetched from there. Except in the line grids, field widths are read back from the
 * grids themselves, so the design must come before any display. Forms 060 to 066 share
 * DiskStmt_ShowMember, driven by a DiskMember entry; older forms go through DiskStmt_ShowOld.
 */
#include "viewer/disk_statement.h"

#include <QLineEdit>
#include <cmath>
#include <span>
#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_lookup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel {

namespace {

// ---- general records (field rows, values in column 5) -------------------------------------------

constexpr EyeField kG1Head[] = {{"요양기관번호", 8}, {"명세서일련번호", 5}, {"  확장번호", 4},
                                {"자료구분", 1},     {"서식", 2},           {"보헙자종별구분", 1}};
constexpr EyeField kG1Person[] = {{"증번호", 13},     {"가입자(세대주)성명", 12}, {"수진자 성명", 12}, {"  주민번호", 13},
                                  {"입.내원일수", 3}, {"요양급여일수", 3},        {"정액.정율 구분", 1}, {"공상 등 구분", 1}};
// Each G1 form takes the first 13, 15 or 16 entries of this table, so a field for a newer form
// belongs at the end. The table starts at byte 118 in all of them, which puts the visit days, its
// fifth entry, at bytes 158 to 188 and in grid row 21.
constexpr EyeField kG1Tail[] = {{"청구사항 총진료비", 10},   {"  본인일부부담금", 10},      {"  청구액", 10},
                                {"  상한액초과금", 10},      {"내원일", 31},                {"공란", 12, true},
                                {"의료급여사항 종별구분", 2}, {"장애인기금.대불신청금", 10}, {"청구구분 접수번호", 7},
                                {"  명세서번호", 5},         {"  사유", 2},                 {"  코드", 1},
                                {"  최초입원개시일", 8},     {"진료비총액", 10},            {"보훈청구액", 10},
                                {"지원금", 10}};
constexpr EyeField kG2Head[] = {{"요양기관번호", 8},   {"명세서일련번호", 5}, {"  확장번호", 4}, {"자료구분", 1},
                                {"서식", 2},           {"보헙자종별구분", 1}, {"진료과", 1}};
constexpr EyeField kG2Person[] = {{"가입자(세대주)성명", 12}, {"수진자 성명", 12}, {"  주민번호", 13}};
// The G2 forms take the first 20, 23 or 24 entries. The table starts at byte 89 in each, because
// form 060 makes up for its shorter workplace code with a longer blank.
constexpr EyeField kG2Tail[] = {{"입.내원일수", 3},         {"요양급여일수", 3},        {"공상 등 구분", 1},
                                {"투약일수", 3},            {"보건기관", 7, true},      {"적용수가구분", 1},
                                {"보호자", 1},              {"공란", 1, true},          {"재료 품목구분", 1},
                                {"  실구입가", 8},          {"청구사항 총진료비", 10},  {"  본인일부부담금", 10},
                                {"  청구액", 10},           {"의료급여사항 종별구분", 2}, {"대불금.장애인의료비", 10},
                                {"청구구분 접수번호", 7},   {"  명세서번호", 5},        {"  사유", 2},
                                {"  코드", 1},              {"  최초입원개시일", 8},    {"비급여총액", 10},
                                {"진료비총액", 10},         {"보훈청구액", 10},         {"지원금", 10}};

// Copies the parts into one vector from left to right. The order is that of the record, since an
// entry carries only a width and its start follows from the widths before it.
template <class... Parts>
std::vector<EyeField> Disk_Join(Parts... parts) {
  std::vector<EyeField> v;
  (v.insert(v.end(), parts.begin(), parts.end()), ...);
  return v;
}
// Takes the first n entries, or the whole table when n is larger. It shares its name with the
// QString overload further down, which cuts a record line.
std::span<const EyeField> Disk_Cut(std::span<const EyeField> s, size_t n) { return s.first(std::min(n, s.size())); }

// G1 of form 066 (32 rows), of forms 062 to 065 (31) and of form 060 (29, shorter fields).
std::vector<EyeField> Disk_G1(int rows) {
  // Sixteen rows come before the tail (6 + 1 + 8 + 1), hence rows - 16; rows must not be below 16.
  // The widths add up to 265 bytes for 32 rows and 255 for 31, the same figures
  // DiskList_LayoutWidth uses to count short records, so both places have to change together.
  static constexpr EyeField business11[] = {{"사업장기호", 11}}, blank27[] = {{"공란", 27, true}};
  return Disk_Join(std::span<const EyeField>(kG1Head), std::span<const EyeField>(business11), std::span<const EyeField>(kG1Person),
                   std::span<const EyeField>(blank27), Disk_Cut(kG1Tail, size_t(rows - 16)));
}
std::vector<EyeField> Disk_G1_060() {
  // The workplace code is 3 bytes shorter than in Disk_G1 and the blank 3 bytes longer, so only
  // the fields between them move. With 13 tail entries the record is 235 bytes long.
  static constexpr EyeField business8[] = {{"사업장기호", 8}}, blank30[] = {{"공란", 30, true}};
  std::vector<EyeField> v = Disk_Join(std::span<const EyeField>(kG1Head), std::span<const EyeField>(business8),
                                      std::span<const EyeField>(kG1Person), std::span<const EyeField>(blank30),
                                      Disk_Cut(kG1Tail, 13));
  // Index 19 is grid row 20, the fourth tail entry. It has to follow if a field is added before
  // it.
  v[19].label = "본인부담상한액\n초과금";
  return v;
}
std::vector<EyeField> Disk_G2(int rows) {
  // Fifteen rows come before the tail (7 + 4 + 3 + 1). The record is 222 bytes long with 39 rows
  // and 212 with 38.
  static constexpr EyeField mid[] = {{"사업장기호", 11}, {"보장시설기호", 4}, {"총처방일수", 3}, {"공란", 6, true}};
  static constexpr EyeField blank5[] = {{"공란", 5, true}};
  return Disk_Join(std::span<const EyeField>(kG2Head), std::span<const EyeField>(mid), std::span<const EyeField>(kG2Person),
                   std::span<const EyeField>(blank5), Disk_Cut(kG2Tail, size_t(rows - 15)));
}
std::vector<EyeField> Disk_G2_060() {
  // Workplace code 8 and blank 8 stand here for the 11 and 5 of Disk_G2, which again leaves the
  // tail at byte 89. Twenty tail entries give 35 rows and 182 bytes.
  static constexpr EyeField mid[] = {{"사업장기호", 8}, {"보장시설기호", 4}, {"총처방일수", 3}, {"공란", 6, true}};
  static constexpr EyeField blank8[] = {{"공란", 8, true}};
  return Disk_Join(std::span<const EyeField>(kG2Head), std::span<const EyeField>(mid), std::span<const EyeField>(kG2Person),
                   std::span<const EyeField>(blank8), Disk_Cut(kG2Tail, 20));
}

constexpr EyeField kG3[] = {
    {"요양기관번호", 8},    {"명세서일련번호", 5},   {"  확장번호", 3},          {"자료구분", 1},
    {"서식", 2},            {"보헙자종별구분", 1},   {"사업장기호", 8},          {"증번호", 13},
    {"가입자(세대주)성명", 12}, {"수진자 성명", 12}, {"  주민번호", 13},         {"입.내원일수", 3},
    {"당월 요양일수", 3},   {"초진 횟수", 1},        {"  야간.공휴", 1},         {"재진 횟수", 2},
    {"  야간.공휴", 2},     {"처방 횟수", 2},        {"정액.정율 구분", 1},      {"장애구분", 1},
    {"공상 등 구분", 1},    {"소명자료유무", 1},     {"공란", 21, true},         {"소계 I", 10},
    {"  II", 10},           {"가산 율(%)", 3},       {"  금액", 10},             {"청구사항 총진료비", 10},
    {"  본인일부부담금", 10}, {"  청구액", 10},      {"CT  총액", 10},           {"MRI 총액", 10},
    {"내원일", 31},         {"공란", 9, true},       {"의료보호사항 종별구분", 2}, {"장애인기금.대불신청금", 10},
    {"청구구분 접수번호", 7}, {"  명세서번호", 5},   {"  사유", 2},              {"  코드", 1},
    {"마취전문의 성명", 12}, {"  주민번호", 13},     {"  자격번호", 6}};

// ---- record grids (field columns) ---------------------------------------------------------------

#define DISK_TEETH {"치식 우상", 8, true}, {"치식 좌상", 8, true}, {"치식 우하", 8, true}, {"치식 좌하", 8, true}
// The disease code starts at byte 23 here and in kDiskD2, although it is column 7 here and column
// 6 there. The last two columns have width 0: they are no part of the record.
constexpr EyeField kDiskD1[] = {{"요양기관기호", 8, true}, {"명세서일련번호", 5, true}, {"명세서확장번호", 4, true},
                            {"자료구분", 1, true},     {"공란", 3, true},           {"상병분류구분", 1},
                            {"상병분류기호", 5},       {"요양개시일", 8},           {"진료과목", 2},
                            {"입원경로", 2},           {"진료결과", 1},             {"공란", 6, true},
                            DISK_TEETH,                {"명칭", 0},                 {"비고", 0, true}};
constexpr EyeField kDiskD2[] = {{"요양기관기호", 8, true}, {"명세서일련번호", 5, true}, {"명세서확장번호", 4, true},
                            {"자료구분", 1, true},     {"공란", 4, true},           {"상병분류기호", 5},
                            {"요양개시일", 8},         {"진료과목", 2},             {"입원경로", 2},
                            {"진료결과", 1},           {"공란", 6, true},           DISK_TEETH,
                            {"명칭", 0},               {"비고", 0, true}};
// The extension number has 3 digits in the old forms, and the disease code starts at byte 21
// instead of 23. It is column 6, and the disease name goes to column 19.
constexpr EyeField kDiskD3[] = {{"요양기관기호", 8, true}, {"명세서일련번호", 5, true}, {"명세서확장번호", 3, true},
                            {"자료구분", 1, true},     {"공란", 3, true},           {"상병분류기호", 5},
                            {"특정기호", 4},           {"상해외인", 1},             {"수술여부", 1},
                            {"요양개시일", 8},         {"진료과목", 2},             {"입원경로", 2},
                            {"진료결과", 1},           {"공란", 6, true},           DISK_TEETH,
                            {"진단명", 0},             {"비고", 0, true}};
#undef DISK_TEETH
// The 13-byte prescription number is what sets this layout apart from kS060: 745 bytes against
// 732.
constexpr EyeField kS066[] = {{"요양기관기호", 8, true}, {"명세서일련번호", 5, true}, {"명세서확장번호", 4, true},
                              {"자료구분", 1, true},     {"공란", 4, true},           {"발생단위구분", 1},
                              {"처방전교부번호", 13},    {"진료내역확장번호", 4},     {"특정내역구분", 5},
                              {"특정내역", 700}};
constexpr EyeField kS060[] = {{"요양기관기호", 8, true}, {"명세서일련번호", 5, true}, {"명세서확장번호", 4, true},
                              {"자료구분", 1, true},     {"공란", 4, true},           {"발생단위구분", 1},
                              {"진료내역확장번호", 4},   {"특정내역구분", 5},         {"특정내역", 700}};

// ---- line grids (their layouts are fixed in the display) -----------------------------------------

constexpr EyeField kL1Heads[] = {{"진료내역확장번호", 0}, {"항", 0},       {"목", 0},          {"코드구분", 0},
                                 {"연합코드", 0},         {"단가", 0},     {"1회투약량", 0},   {"일투", 0},
                                 {"총투", 0},             {"금액", 0},     {"처방일수", 0},    {"반복조제", 0, true},
                                 {"교부번호", 0, true},   {"교부일자", 0}, {"일련번호", 0},    {"약,수가명", 0}};
// The widths are 0 because the line grids are not cut by their layout rows: kL1, kL2 and kL3 carry
// the byte positions. The column numbers in those tables must match the order of these headings.
constexpr EyeField kL2Heads[] = {{"진료내역확장번호", 0}, {"코드구분", 0}, {"급여구분", 0}, {"연합코드", 0},
                                 {"1회투약량", 0},        {"1일투여횟수", 0}, {"총투", 0},   {"처방일수", 0},
                                 {"교부일자", 0},         {"일련번호", 0}, {"약,수가명", 0}};
constexpr EyeField kL3Heads[] = {{"항", 0},        {"목", 0},        {"분류", 0},     {"연합코드", 0},  {"I II", 0},
                                 {"단가", 0},      {"1회투약량", 0}, {"일투", 0},     {"총투", 0},      {"금액", 0},
                                 {"위탁", 0},      {"예외", 0},      {"투여일자/검사의뢰", 0}, {"수탁기관기호", 0},
                                 {"처방일수", 0},  {"반복조제", 0, true}, {"교부번호", 0}, {"일련번호", 0},
                                 {"확인코드", 0},  {"준용명", 0},    {"약,수가명", 0}};

// How a cut field becomes cell text. D91 is nine whole digits and one decimal, D42 four whole
// digits and two decimals. The kinds with a 0 in their name, D91 and D42 leave the cell blank when
// the value is zero.
enum class Put { Text, Number0, Number, D91, D42, TextBlank0, Name, NameNoFlag };
// One cell of a line grid: the grid column, the first byte in the record counted from 1, and the
// width in bytes.
struct LineCell {
  int col, first, width;
  Put put;
};
// Column 1 comes from bytes 14 to 17, the extension number of the record key. Columns 5 and 16
// read the same nine bytes, once as the code and once to look up its name. Columns 14 and 15 are
// left to the two tables that follow, so a line needs two passes.
constexpr LineCell kL1[] = {{1, 14, 4, Put::Text},   {2, 23, 2, Put::Text},     {3, 25, 2, Put::Text},
                            {4, 27, 1, Put::Text},   {5, 28, 9, Put::Text},     {6, 43, 10, Put::D91},
                            {7, 53, 6, Put::D42},    {8, 59, 6, Put::D42},      {9, 65, 3, Put::Number0},
                            {10, 68, 10, Put::Number0}, {11, 101, 3, Put::Text}, {12, 104, 2, Put::Text},
                            {16, 28, 9, Put::Name}};
// columns 14 and 15 of L1 by member: the issue date and number as text or as numbers, blank if 0
constexpr LineCell kL1IssueText[] = {{14, 106, 8, Put::TextBlank0}, {15, 114, 5, Put::TextBlank0}};
constexpr LineCell kL1IssueNumber[] = {{14, 106, 8, Put::Number0}, {15, 114, 5, Put::Number0}};
// The last field ends at byte 98, the length of the short prescription record; the L1 record runs
// to byte 118.
constexpr LineCell kL2[] = {{1, 14, 4, Put::Text},     {2, 27, 1, Put::Text},    {3, 28, 1, Put::Text},
                            {4, 29, 9, Put::Text},     {5, 44, 6, Put::D42},     {6, 50, 6, Put::D42},
                            {7, 56, 3, Put::Number0},  {8, 81, 3, Put::Text},    {9, 86, 8, Put::Number0},
                            {10, 94, 5, Put::Text},    {11, 29, 9, Put::NameNoFlag}};
// The psychiatric lines of form 060 stand in the L1 grid: kL2 with its columns from 9 on (issue date,
// number and name) one column further on.
constexpr int kL2In060From = 9;
// The old record, 214 bytes long. With a 3-digit extension number the record code stands at byte
// 17, and the line's own fields start at byte 21.
constexpr LineCell kL3[] = {{1, 21, 2, Put::Text},       {2, 23, 2, Put::Text},       {3, 25, 1, Put::Text},
                            {4, 26, 9, Put::Text},       {5, 40, 1, Put::Text},       {6, 41, 10, Put::D91},
                            {7, 51, 6, Put::D42},        {8, 57, 6, Put::D42},        {9, 63, 3, Put::Number0},
                            {10, 66, 10, Put::Number0},  {11, 76, 1, Put::Text},      {12, 77, 2, Put::Text},
                            {13, 79, 8, Put::Number0},   {14, 87, 8, Put::Number0},   {15, 95, 3, Put::Number0},
                            {16, 98, 2, Put::Number0},   {17, 100, 8, Put::Number0},  {18, 108, 5, Put::TextBlank0},
                            {19, 145, 20, Put::Text},    {20, 165, 50, Put::Text},    {21, 26, 9, Put::Name}};

constexpr VbColor kDiskPrescriptionColor = Rgb(192, 192, 255);
constexpr VbColor kDiskOutsourcedColor = Rgb(192, 192, 192);
constexpr VbColor kDiskSubtotalColor = Rgb(255, 255, 192);
constexpr VbColor kDiskMemoColor = Rgb(255, 192, 255);
constexpr int kDiskFirstRecordRow = 4;  // record grids: rows 1 to 3 hold the layout

// Positions count bytes of the code page 949 record, where a Hangul syllable takes two bytes but
// is one QChar. A plain QString::mid would slip in every field after a Korean name.
QString Disk_Cut(const QString& line, int first, int width) { return Str_MidByte(line, int16_t(first), int16_t(width)); }

QString Disk_Put(const QString& line, const LineCell& c) {
  const QString f = Disk_Cut(line, c.first, c.width);
  switch (c.put) {
    case Put::Text: return f;
    case Put::Number0: return DiskField_Number0(f);
    case Put::Number: return EdiField_Number(f);
    case Put::D91: return DiskField_Decimal0(f, 9);
    case Put::D42: return DiskField_Decimal0(f, 4);
    // Unlike Number0 this keeps the field as written, leading zeros included: "00012" stays
    // "00012" and "00000" becomes blank.
    case Put::TextBlank0: return Val(f) == 0 ? QString() : f;
    case Put::Name: {
      // The mark is worked out from the code and the name found for it, so the lookup has to come
      // first.
      const QString name = Find_Tb(f);
      return name + Eye_TimeMark(f, name);
    }
    case Put::NameNoFlag: return Find_Tb(f);
  }
  return f;
}

// Columns from shiftFrom on (0: none) stand one column further on.
void Disk_PutLine(Spread* g, int row, const QString& line, std::span<const LineCell> cells, int shiftFrom = 0) {
  // With shiftFrom 9, column 8 stays where it is and column 9 is written to column 10.
  for (const LineCell& c : cells) g->SetText(row, shiftFrom && c.col >= shiftFrom ? c.col + 1 : c.col, Disk_Put(line, c));
}

// On a grid just cut back to its three layout rows, the first call returns 4, which is
// kDiskFirstRecordRow.
int Disk_AddRow(Spread* g) {
  g->SetMaxRows(g->MaxRows() + 1);
  return g->MaxRows();
}

// The store rows a list cell names, in order.
std::vector<int> Disk_Rows(const frmAskEye_Bun* w, int r, int col) {
  // DiskList_Read joins the store rows with commas as it meets the records, such as "12,15". An
  // empty cell splits into one empty part, which counts as 0 and is dropped, as is any number
  // beyond the end of the store.
  std::vector<int> rows;
  const Spread* store = w->SpDisk(5);
  for (const QString& part : w->SpDisk(1)->GetText(r, col).split(QLatin1Char(','))) {
    const double n = Val(part);
    if (n >= 1 && n <= store->MaxRows()) rows.push_back(int(n));
  }
  return rows;
}
QString Disk_Record(const frmAskEye_Bun* w, int row) { return w->SpDisk(5)->GetText(row, 1); }

// Any other digit, or a blank, gives an empty cell.
QString Disk_DiagWord(const QString& c) {
  if (c == QLatin1String("1")) return QStringLiteral("주상병");
  if (c == QLatin1String("2")) return QStringLiteral("부상병");
  if (c == QLatin1String("3")) return QStringLiteral("배제상병");
  return {};
}

// Each row of the grid describes one field, with its width in column 2. An empty line blanks all
// values, which is how the display is cleared.
void Disk_ShowGeneral(Spread* g, const QString& line, bool trimmed, int dayRow) {
  Spread::Batch batch(g);
  for (int row = 1; row <= g->MaxRows(); ++row) {
    const QString f = Disk_Cut(line, Layout_RowStart(*g, row), int(Val(g->GetText(row, 2))));
    g->SetText(row, 5, trimmed ? Trim(f) : f);
  }
  // The loop has already written the 31 raw flags into this row; they are replaced by the list of
  // days. A dayRow of 0 means the form has no such field.
  if (dayRow > 0 && dayRow <= g->MaxRows()) g->SetText(dayRow, 5, DiskField_Days(Disk_Cut(line, Layout_RowStart(*g, dayRow), 31)));
}

// Word turns the digit in column 6 of kDiskD1 into a word, and Digit shows it as it is. D2 belongs
// to kDiskD2, whose column 6 is the disease code and must not go through Disk_DiagWord.
enum class DiagMode { Word, Digit, D2 };
enum class LineMode { L1, L2, L2In060 };

// What sets one form apart from the others: the names of the four grids it fills and how their
// fields are shown. Without treatment, the lines in list column 7 are left out.
struct DiskMember {
  const char* general;
  bool trimmed, days;
  const char* diag;
  DiagMode diagMode;
  const char* lines;
  LineMode lineMode;
  bool treatment;  // the treatment lines are shown before the prescription lines
  bool issueText;  // L1 columns 14 and 15 as text, else as numbers
  const char* special;
};
// The grids named in these entries must be the ones DiskList_LoadRow makes visible for the same
// version and form code; otherwise a statement would be written into hidden grids.
constexpr DiskMember kI1{"SpDisk66(1)", true, true, "SpDisk6(1)", DiagMode::Word, "SpDisk6(4)", LineMode::L1, true, true, "SpDisk6(6)"};
constexpr DiskMember kH1{"SpDisk62(2)", true, true, "SpDisk6(1)", DiagMode::Word, "SpDisk6(4)", LineMode::L1, true, true, "SpDisk6(6)"};
constexpr DiskMember kE1{"SpDisk62(2)", false, true, "SpDisk6(3)", DiagMode::D2, "SpDisk6(4)", LineMode::L1, true, false, "SpDisk6(5)"};
constexpr DiskMember kD1{"SpDisk6(2)", false, true, "SpDisk6(3)", DiagMode::D2, "SpDisk6(4)", LineMode::L1, true, false, "SpDisk6(5)"};
constexpr DiskMember kI2{"SpDiskJ66(0)", false, false, "SpDisk6(1)", DiagMode::Digit, "SpDisk7(4)", LineMode::L2, false, false, "SpDisk6(6)"};
constexpr DiskMember kH2{"SpDiskJ62(2)", false, false, "SpDisk6(1)", DiagMode::Digit, "SpDisk7(4)", LineMode::L2, false, false, "SpDisk6(6)"};
constexpr DiskMember kE2{"SpDiskJ62(2)", false, false, "SpDisk6(3)", DiagMode::D2, "SpDisk6(4)", LineMode::L1, false, false, "SpDisk6(5)"};
constexpr DiskMember kD2{"SpDisk7(2)", false, false, "SpDisk6(3)", DiagMode::D2, "SpDisk6(4)", LineMode::L2In060, false, false, "SpDisk6(5)"};

// Fills the general, disease, line and special grids for list row r. The last three grids are
// shared by several forms, so they are emptied first in every case, also when r names no
// statement.
void DiskStmt_ShowMember(frmAskEye_Bun* w, int r, const DiskMember& m) {
  Spread* diag = w->Grid(QString::fromLatin1(m.diag));
  Spread* lines = w->Grid(QString::fromLatin1(m.lines));
  Spread* special = w->Grid(QString::fromLatin1(m.special));
  // Cutting back to three rows drops the previous statement but keeps the layout rows. Row 1 holds
  // the widths the cuts below read, so it must never go.
  for (Spread* g : {diag, lines, special}) g->SetMaxRows(kDiskFirstRecordRow - 1);
  Spread* list = w->SpDisk(1);
  // no statement to show: the general grid is emptied too, so no earlier file's statement stays on screen
  if (r < 1 || r > list->MaxRows()) {
    Disk_ShowGeneral(w->Grid(QString::fromLatin1(m.general)), QString(), m.trimmed, 0);
    return;
  }
  // Column 5 holds a single store row. A blank or out-of-range value gives an empty record, shown
  // as blank fields.
  const double g = Val(list->GetText(r, 5));
  const QString general = g >= 1 && g <= w->SpDisk(5)->MaxRows() ? Disk_Record(w, int(g)) : QString();
  Disk_ShowGeneral(w->Grid(QString::fromLatin1(m.general)), general, m.trimmed, m.days ? 21 : 0);

  for (int row : Disk_Rows(w, r, 6)) {
    const QString rec = Disk_Record(w, row);
    const int at = Disk_AddRow(diag);
    // The last two columns, name and remark, have no bytes in the record.
    const int cols = diag->MaxCols() - 2;
    for (int c = 1; c <= cols; ++c) {
      const int start = Layout_ColStart(*diag, c);
      const QString f = Disk_Cut(rec, start, int(Val(diag->GetText(1, c))));
      diag->SetText(at, c, m.diagMode == DiagMode::Word && c == 6 ? Disk_DiagWord(f) : f);
    }
    // the disease name beside the fields, from the code at byte 23
    diag->SetText(at, cols + 1, Find_Dis(Trim(Disk_Cut(rec, 23, 5))));
  }

  // Both kinds of line go into the same grid and are told apart by the row colour, so the order of
  // the calls is the order on screen.
  auto showLines = [&](int col, bool prescription) {
    for (int row : Disk_Rows(w, r, col)) {
      const QString rec = Disk_Record(w, row);
      const int at = Disk_AddRow(lines);
      switch (m.lineMode) {
        case LineMode::L1:
          Disk_PutLine(lines, at, rec, kL1);
          Disk_PutLine(lines, at, rec, m.issueText ? std::span<const LineCell>(kL1IssueText) : std::span<const LineCell>(kL1IssueNumber));
          break;
        case LineMode::L2: Disk_PutLine(lines, at, rec, kL2); break;
        case LineMode::L2In060: Disk_PutLine(lines, at, rec, kL2, kL2In060From); break;
      }
      Eye_PaintRow(*lines, at, prescription ? kDiskPrescriptionColor : vbWhite);
    }
  };
  if (m.treatment) showLines(7, false);
  showLines(9, true);

  // Every column of the special grid is a real field, so none is held back as in the disease grid.
  for (int row : Disk_Rows(w, r, 10)) {
    const QString rec = Disk_Record(w, row);
    const int at = Disk_AddRow(special);
    for (int c = 1; c <= special->MaxCols(); ++c)
      special->SetText(at, c, Disk_Cut(rec, Layout_ColStart(*special, c), int(Val(special->GetText(1, c)))));
  }
}

// The last column holds the item name and gets more room. Widening to the titles comes last,
// because the fixed widths would undo it.
void Disk_LineGridDesign(Spread* g, std::span<const EyeField> heads) {
  Layout_FieldCols(*g, heads);
  for (int c = 1; c <= g->MaxCols(); ++c) g->SetColWidth(c, 10);
  g->SetColWidth(g->MaxCols(), 30);
  Grid_WidenToTitles(*g, 1, g->MaxCols());
}

}  // namespace

// Zero and blank fields both show as an empty cell.
QString DiskField_Number0(const QString& field) {
  const double v = Val(field);
  return v == 0 ? QString() : EdiField_NumberText(v);
}

// The record has no decimal point; whole is the number of digits before it. "000150" with whole 4
// gives 1 + 50 / 100 = 1.5. The divisor follows the digits present, so a field cut short to
// "00015" still gives 1 + 5 / 10 = 1.5.
QString DiskField_Decimal0(const QString& field, int whole) {
  const double v = Val(Left(field, whole)) + Val(Mid(field, whole + 1)) / std::pow(10.0, double(field.size() - whole));
  return v == 0 ? QString() : EdiField_NumberText(v);
}

// Position n stands for day n of the month, and '9' marks a visit: marks at positions 1 and 15
// give "1,15". A shorter field is read as far as it goes.
QString DiskField_Days(const QString& field) {
  QStringList days;
  for (int d = 0; d < 31 && d < field.size(); ++d)
    if (field[d] == QLatin1Char('9')) days << QString::number(d + 1);
  return days.join(QLatin1Char(','));
}

// To be called once per window: each call would add another LeaveCell connection, and a statement
// would then be displayed several times per move.
void DiskStmt_Design(frmAskEye_Bun* w) {
  // Callers pass vectors that end with the call, so the span must not be kept.
  auto rows = [w](const char* name, std::span<const EyeField> fields, bool firstHidden) {
    Spread* g = w->Grid(QString::fromLatin1(name));
    Layout_FieldRows(*g, fields);
    // The row is hidden, not removed: the starts of the later fields depend on its width, and the
    // visit days are addressed by row number (21 or 33).
    if (firstHidden) g->SetRowHidden(1, true);
    g->SetText(0, 1, QStringLiteral("항    목"));
    g->SetText(0, 5, QStringLiteral("내    용"));
    g->SetColWidth(1, 22);
    g->SetColWidth(5, 34);
  };
  rows("SpDisk66(1)", Disk_G1(32), false);
  rows("SpDisk62(2)", Disk_G1(31), false);
  rows("SpDisk6(2)", Disk_G1_060(), true);
  rows("SpDiskJ66(0)", Disk_G2(39), false);
  rows("SpDiskJ62(2)", Disk_G2(38), false);
  rows("SpDisk7(2)", Disk_G2_060(), true);
  rows("SpDisk(2)", kG3, true);
  Spread* d2 = w->Grid(QStringLiteral("SpDisk7(2)"));
  for (int r = 1; r < d2->MaxRows(); ++r) d2->SetRowHeight(r, 13.65);
  auto cols = [w](const char* name, std::span<const EyeField> fields) {
    Spread* g = w->Grid(QString::fromLatin1(name));
    Layout_FieldCols(*g, fields);
    return g;
  };
  // The column numbers here and below are the wide text column of each layout, such as the name at
  // 17 in kDiskD1. They move when a field is added before it.
  cols("SpDisk6(1)", kDiskD1)->SetColWidth(17, 30);
  cols("SpDisk6(3)", kDiskD2)->SetColWidth(16, 30);
  cols("SpDisk(3)", kDiskD3)->SetColWidth(19, 30);
  cols("SpDisk6(6)", kS066)->SetColWidth(10, 40);
  cols("SpDisk6(5)", kS060)->SetColWidth(9, 40);
  Disk_LineGridDesign(w->Grid(QStringLiteral("SpDisk6(4)")), kL1Heads);
  Disk_LineGridDesign(w->Grid(QStringLiteral("SpDisk7(4)")), kL2Heads);
  Disk_LineGridDesign(w->SpDisk(4), kL3Heads);
  QObject::connect(w->SpDisk(1), &Spread::LeaveCell, w, [w](int, int row, int, int newRow, bool& cancel) {
    // Moves within a row, moves the grid has cancelled and moves to no data row leave the display
    // alone.
    if (!cancel && newRow > 0 && newRow != row) DiskStmt_Dispatch(w, newRow);
  });
}

void DiskStmt_Show066_I1(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kI1); }
void DiskStmt_Show065_H1(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kH1); }
void DiskStmt_Show062_E1(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kE1); }
void DiskStmt_Show060_D1(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kD1); }
void DiskStmt_Show066_I2(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kI2); }
void DiskStmt_Show065_H2(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kH2); }
void DiskStmt_Show062_E2(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kE2); }
void DiskStmt_Show060_D2(frmAskEye_Bun* w, int r) { DiskStmt_ShowMember(w, r, kD2); }

// The old forms have no special grid: treatment, outsourced and prescription lines and the memos
// all share SpDisk(4).
void DiskStmt_ShowOld(frmAskEye_Bun* w, int r) {
  Spread* diag = w->SpDisk(3);
  Spread* lines = w->SpDisk(4);
  diag->SetMaxRows(kDiskFirstRecordRow - 1);
  lines->SetMaxRows(kDiskFirstRecordRow - 1);
  Spread* list = w->SpDisk(1);
  if (r < 1 || r > list->MaxRows()) {
    Disk_ShowGeneral(w->SpDisk(2), QString(), false, 0);
    return;
  }
  const double g = Val(list->GetText(r, 5));
  const QString general = g >= 1 && g <= w->SpDisk(5)->MaxRows() ? Disk_Record(w, int(g)) : QString();
  // In kG3 the visit days are row 33, at bytes 201 to 231.
  Disk_ShowGeneral(w->SpDisk(2), general, false, 33);
  for (int row : Disk_Rows(w, r, 6)) {
    const QString rec = Disk_Record(w, row);
    const int at = Disk_AddRow(diag);
    for (int c = 1; c <= 18; ++c) diag->SetText(at, c, Disk_Cut(rec, Layout_ColStart(*diag, c), int(Val(diag->GetText(1, c)))));
    // The code is taken from column 6, which the loop above has just filled.
    diag->SetText(at, 19, Find_Dis(Trim(diag->GetText(at, 6))));
  }
  // Lines are grouped by kind in this order, not in the order of the file.
  const std::pair<int, VbColor> kinds[] = {{7, vbWhite}, {8, kDiskOutsourcedColor}, {9, kDiskPrescriptionColor}};
  for (const auto& [col, color] : kinds) {
    for (int row : Disk_Rows(w, r, col)) {
      const QString rec = Disk_Record(w, row);
      const int at = Disk_AddRow(lines);
      // a prescription line of class 0 is a line like any other
      if (col != 9 && Disk_Cut(rec, 25, 1) == QLatin1String("0")) {
        lines->SetText(at, 1, Disk_Cut(rec, 21, 2));
        lines->SetText(at, 2, Disk_Cut(rec, 23, 2));
        lines->SetText(at, 3, Disk_Cut(rec, 25, 1));
        lines->SetText(at, 4, QStringLiteral("  소  계"));
        // The amounts go through EdiField_Number, not through the nine-digit-and-one-decimal split
        // that kL3 applies to the same bytes 41 to 50.
        lines->SetText(at, 6, EdiField_Number(Disk_Cut(rec, 41, 10)));
        lines->SetText(at, 10, EdiField_Number(Disk_Cut(rec, 66, 10)));
        Eye_PaintRow(*lines, at, kDiskSubtotalColor);
        continue;
      }
      Disk_PutLine(lines, at, rec, kL3);
      Eye_PaintRow(*lines, at, color);
    }
  }
  // List column 10, which names the special records in the later forms, names the memo records
  // here. The text is bytes 21 to 72, up to the end of the record.
  for (int row : Disk_Rows(w, r, 10)) {
    const QString rec = Disk_Record(w, row);
    const int at = Disk_AddRow(lines);
    lines->SetText(at, 1, QStringLiteral("메"));
    lines->SetText(at, 2, QStringLiteral("모"));
    lines->SetText(at, 4, Trim(Disk_Cut(rec, 21, 52)));
    Eye_PaintRow(*lines, at, kDiskMemoColor);
  }
}

// Shows list row r; 0 clears the display. Within a version, any form code other than the first one
// is shown by the second display.
void DiskStmt_Dispatch(frmAskEye_Bun* w, int r) {
  const QString& v = w->SamDisk_ver;
  const QString& c = w->SamDisk_ver2;
  int special = 0;
  if (v == QLatin1String("060")) {
    c == QLatin1String("D1") ? DiskStmt_Show060_D1(w, r) : DiskStmt_Show060_D2(w, r);
    special = 5;
  } else if (v == QLatin1String("062") || v == QLatin1String("064")) {
    c == QLatin1String("E1") ? DiskStmt_Show062_E1(w, r) : DiskStmt_Show062_E2(w, r);
    special = 5;
  } else if (v == QLatin1String("065")) {
    c == QLatin1String("H1") ? DiskStmt_Show065_H1(w, r) : DiskStmt_Show065_H2(w, r);
    special = 6;
  } else if (v == QLatin1String("066")) {
    c == QLatin1String("I1") ? DiskStmt_Show066_I1(w, r) : DiskStmt_Show066_I2(w, r);
    special = 6;
  } else {
    DiskStmt_ShowOld(w, r);
  }
  // Runs after the display has filled the grid: special is the index of that grid, SpDisk6(5) or
  // SpDisk6(6). It stays 0 for the old forms.
  if (special) Special_ShowDisk(w, special, kDiskFirstRecordRow);
}

// Box 1 goes to a statement by serial number, box 2 by patient name. When nothing fits, the list
// and the display stay as they are.
void DiskStmt_Find(frmAskEye_Bun* w, int box) {
  Spread* list = w->SpDisk(1);
  int row = 0;
  if (box == 1) {
    if (list->MaxRows() < 1) return;
    // The row is computed, not searched, which relies on serials rising by one per row: with 101
    // in row 1, serial 105 gives 105 - 101 + 1 = row 5.
    const double t = Val(Trim(w->TextDisk[1]->text()));
    const double h = Val(list->GetText(1, 0));
    const double at = t - h + 1;
    if (at < 1 || at > list->MaxRows()) return;
    row = int(at);
  } else if (box == 2) {
    const QString name = Trim(w->TextDisk[2]->text());
    // The first pass runs from the active row to the end, the second starts again at row 1, so
    // names above the active row are found too. The active row itself counts as a match.
    const int from = list->ActiveRow() >= 1 ? list->ActiveRow() : 1;
    for (int pass = 0; pass < 2 && row == 0; ++pass)
      for (int i = pass == 0 ? from : 1; i <= list->MaxRows(); ++i)
        if (Trim(list->GetText(i, 2)) == name) {
          row = i;
          break;
        }
    if (row == 0) return;
  } else {
    return;
  }
  list->SetActiveCell(row, 2);
  // Called directly because the LeaveCell handler does nothing when the found row is already the
  // active one.
  DiskStmt_Dispatch(w, row);
}

}  // namespace qel
