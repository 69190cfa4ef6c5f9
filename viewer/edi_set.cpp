/*
 * Reads a claim kept as a set of text files whose paths differ in the last character, one record a
 * line, and shows one statement of it at a time. EdiList_ReadSet copies each file into its own
 * one-column line store, lists the statements of file 1 and sums their amounts, steered by a
 * SetReader row of byte positions. The show functions take the serial from column 3 of the list
 * and search the stores for it, so reading has to come first. Positions count bytes from 1, not
 * characters. The fixed-sum forms share stores 70 to 74, so a statement must be shown with the
 * form it was read with. EdiList_ReadOther and EdiStmt_ShowOther choose the form and pass the
 * remaining kinds to the edi_old functions.
 */
#include "viewer/edi_set.h"

#include <QComboBox>
#include <QFile>
#include <QFileInfo>
#include <span>
#include <vector>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "viewer/edi_list.h"
#include "viewer/edi_old.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_check.h"
#include "viewer/eye_files.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_lookup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel {

namespace {

// ---- the readers ----------------------------------------------------------------------------

enum class SetHead { Fixed065, Fixed060, FixedOld, Sanje };

// How the five readers differ.
struct SetReader {
  // Chooses the header card to fill and where the header line holds its claim number.
  SetHead head;
  // FixedOld has four files, so it fills stores 70 to 73 and leaves 74 as it was; its display does
  // not look at 74.
  int files;                         // files 0 .. files-1
  int storeBase;                     // line store of file 0
  int serialAt;                      // five bytes
  int nameAt;                        // 20 bytes
  // A zero leaves that sum at 0. Sanje has no total or share, and its caption leaves both out.
  int totalAt, shareAt, claimAt;     // 10 bytes each; 0: not read
  bool heading;                      // row heading the serial's value
  int claimNoWidth;                  // claim number at byte 1 of every record
};
// These positions must agree with the field widths of the general tables further down. In
// kGeneral065 the widths before the patient name add up to 108, so the name starts at byte 109,
// and the total follows at 156.
constexpr SetReader kFixed065{SetHead::Fixed065, 5, 70, 11, 109, 156, 166, 176, true, 10};
// The 060 record lacks the one-byte field after the first six, so the name and the amounts each
// stand one byte earlier than in 065.
constexpr SetReader kFixed060{SetHead::Fixed060, 5, 70, 11, 108, 155, 165, 175, true, 10};
constexpr SetReader kFixedOld{SetHead::FixedOld, 4, 70, 11, 65, 136, 146, 156, false, 10};
constexpr SetReader kSanje{SetHead::Sanje, 5, 60, 9, 39, 0, 0, 194, true, 8};

// The older fixed-sum header card, "050" and any other form.
constexpr EyeCell kFixedOld050[] = {{1, 2, 24, 31},   {2, 2, 32, 32},   {3, 2, 7, 16},    {4, 2, 21, 21},
                                    {5, 2, 183, 190}, {6, 2, 34, 39},   {2, 5, 231, 243}, {3, 5, 191, 210},
                                    {4, 5, 211, 230}, {6, 5, 23, 23}};
// Each entry is row, column, first byte and last byte. The claim number stands at bytes 4-13 here
// and at 7-16 in the "050" card; Set_HeaderClaimNo cuts the same bytes, so the two must change
// together.
constexpr EyeCell kFixedOldOther[] = {{1, 2, 20, 27},   {2, 2, 28, 28},   {3, 2, 4, 13},    {4, 2, 30, 30},
                                      {5, 2, 148, 155}, {6, 2, 34, 39},   {2, 5, 196, 208}, {3, 5, 156, 175},
                                      {4, 5, 176, 195}, {5, 5, 31, 31},   {6, 5, 19, 19}};
constexpr EyeCell kFixedOldAmounts[] = {{9, 2, 94, 99}, {9, 3, 100, 111}, {9, 4, 112, 123}, {9, 5, 124, 135}, {9, 6, 136, 147}};
// First and last byte of five fields that go into columns 2 to 6 of one row. The width is last -
// first + 1, so {40, 45} is a cut of 6 bytes.
constexpr int kFixedOldVisit[5][2] = {{40, 45}, {46, 57}, {58, 69}, {70, 81}, {82, 93}};
constexpr EyeCell kSanjeHead[] = {{1, 2, 13, 19},  {3, 2, 1, 8},     {5, 2, 24, 29},  {6, 2, 20, 23},
                                  {3, 5, 79, 98},  {6, 5, 30, 30},   {9, 2, 31, 36},  {10, 2, 37, 42},
                                  {11, 2, 43, 48}, {9, 5, 49, 58},   {10, 5, 59, 68}, {11, 5, 69, 78}};

// Replaces the last character of the path with k, so a path ending in 0 gives its sister ending in
// 3 for k = 3. It holds for one-digit k and for paths that end in the file's number, with nothing
// after it.
QString Set_FilePath(const QString& path, int k) { return Left(path, int(path.size()) - 1) + QString::number(k); }

QString Set_Cut(const QString& line, int first, int width) { return Str_MidByte(line, int16_t(first), int16_t(width)); }

// The claim number of a header line as its layout holds it.
QString Set_HeaderClaimNo(const SetReader& rd, const QString& header) {
  switch (rd.head) {
    case SetHead::Sanje: return Trim(Set_Cut(header, 1, 8));
    case SetHead::FixedOld:
      return Trim(Str_MidByte(header, 1, 3) == QLatin1String("050") ? Set_Cut(header, 7, 10) : Set_Cut(header, 4, 10));
    default: return Trim(Set_Cut(header, 7, 10));
  }
}

// The name of a system path without its folder.
QString Set_FileName(const QString& path) {
  // Works on a copy because replace changes the string in place. Slashes are turned first so that
  // one separator is enough to split on.
  QString p = path;
  return p.replace(QLatin1Char('/'), QLatin1Char('\\')).section(QLatin1Char('\\'), -1);
}

// The first line of a file; "" when it is missing, cannot be read or is empty.
QString Set_FirstLine(const QString& path) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return {};
  QByteArray b = f.readLine();
  while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
  return Cp949_Decode(b);
}

// The files of the set whose first record names another claim than the header; empty when they agree
// (a file that is missing or blank, or a blank number, is not compared).
QStringList Set_ForeignFiles(const SetReader& rd, const QString& path) {
  const QString header = Set_FirstLine(Set_FilePath(path, 0));
  // Both sides are trimmed text and are compared as text, so numbers that differ just in leading
  // zeros count as different claims.
  const QString claimNo = Set_HeaderClaimNo(rd, header);
  QStringList foreign;
  if (claimNo.isEmpty()) return foreign;
  // Reads one line of each file, so a mixed set is found before any store is filled.
  for (int k = 1; k < rd.files; ++k) {
    const QString file = Set_FilePath(path, k);
    const QString no = Trim(Set_Cut(Set_FirstLine(file), 1, rd.claimNoWidth));
    if (!no.isEmpty() && no != claimNo) foreign << QStringLiteral("%1 (청구번호 %2)").arg(Set_FileName(file), no);
  }
  // The header's own name and number go first, so the message shows what the others were compared
  // with.
  if (!foreign.isEmpty())
    foreign.prepend(QStringLiteral("%1 (청구번호 %2)").arg(Set_FileName(Set_FilePath(path, 0)), claimNo));
  return foreign;
}

struct SetRun {
  // The amounts are ten digits wide; a single one can pass the 32-bit range, hence the 64-bit
  // sums.
  int32_t n = 0;
  int64_t t1 = 0, t2 = 0, t3 = 0;
  EdiListResult bad;  // short lines and bytes outside code page 949
};

// Reads file k of the set into its store, calling line(text, bytes) for each line and caption(p) after
// it. A missing file (no record of its kind) leaves the store empty.
template <class Line, class Caption>
void Set_ReadFile(const QString& path, Spread* store, EdiListResult* bad, int minWidth, Line line, Caption caption) {
  store->SetMaxRows(0);
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return;
  const double length = double(f.size());
  double b = 0;
  int rows = 0;
  while (!f.atEnd()) {
    QByteArray bytes = f.readLine();
    while (bytes.endsWith('\n') || bytes.endsWith('\r')) bytes.chop(1);
    const QString text = Cp949_Decode(bytes);
    // Counts a line once however many bad characters it holds. The line is still stored and
    // listed.
    if (text.contains(QChar::ReplacementCharacter) || text.contains(QChar(0x1A))) ++bad->badBytes;
    // Tests the raw bytes without the line break, since the layouts are in bytes; a decoded Korean
    // character is one QChar but two bytes.
    if (bytes.size() < minWidth) ++bad->shortLines;
    // The store grows 256 rows at a time and is cut back to the lines read after the loop. Without
    // that cut the displays, which run up to MaxRows, would also walk the unused rows.
    if (rows == store->MaxRows()) store->SetMaxRows(rows + 256);
    store->SetText(++rows, 1, text);
    line(text, rows);
    b += double(bytes.size()) * 100;
    // b holds bytes times 100: 50 bytes read of 1,000 give 5000 / 1000 = 5, shown as 6. An empty
    // file never enters the loop, so there is no division by a zero length.
    caption(QString::number(qint64(b / length) + 1));
  }
  store->SetMaxRows(rows);
}

void Set_ShowGrids(frmAskEye_Bun* w, std::initializer_list<const char*> names) {
  for (const char* n : names) w->Grid_Show(QString::fromLatin1(n), true);
}

void Set_FillHeader(frmAskEye_Bun* w, const SetReader& rd, const QString& header) {
  switch (rd.head) {
    case SetHead::Fixed065: EdiHead_ShowFixed(*w->SpEdi62(0), EdiHeadForm::F065, header); break;
    case SetHead::Fixed060: EdiHead_ShowFixed(*w->SpEdi6_(0), EdiHeadForm::F060, header); break;
    case SetHead::Sanje: Layout_CutCells(*w->SpEdi(0), kSanjeHead, header); break;
    case SetHead::FixedOld: {
      Spread& g = *w->SpEdi(0);
      // The first three bytes tell the two old header layouts apart, the same test that
      // Set_HeaderClaimNo makes.
      const bool v050 = Str_MidByte(header, 1, 3) == QLatin1String("050");
      if (v050) {
        Layout_CutCells(g, kFixedOld050, header);
        // The "050" layout has no bytes for this cell, which the other layout fills from byte 31,
        // so it is written blank.
        g.SetText(5, 5, QString());
      } else {
        Layout_CutCells(g, kFixedOldOther, header);
      }
      Layout_CutCells(g, kFixedOldAmounts, header);
      // One header byte, 22 in "050" and 18 otherwise, picks the row for the five visit fields: 1
      // gives row 10, anything else, a blank included, row 11.
      const int row = Val(Str_MidByte(header, v050 ? 22 : 18, 1)) == 1 ? 10 : 11;
      for (int c = 0; c < 5; ++c) g.SetText(row, c + 2, Set_Cut(header, kFixedOldVisit[c][0], kFixedOldVisit[c][1] - kFixedOldVisit[c][0] + 1));
      break;
    }
  }
}

// Runs one reader from choosing the path to showing the first statement. The checks on the set
// come before the reading, so a refused set leaves its stores empty instead of half filled.
void EdiList_ReadSet(frmAskEye_Bun* w, const SetReader& rd) {
  const QString path = w->Select_EDI_Fn();
  if (path.isEmpty()) {
    // a header file that is there but is no file it can read is told, not shown as no claim; a set
    // without its header file is told as the general kinds tell a missing file
    for (const QString& tried : {Select_EDI_Fn_New(w->Edi_Choice()), Select_EDI_Fn_Old(w->Edi_Choice())})
      if (QFileInfo::exists(Path_Local(tried))) return w->EdiTab_Refuse(EyeCheck_CannotOpen(tried));
    const QString missing = EdiSet_MissingHeader(w->Edi_Choice());
    if (!missing.isEmpty()) return w->EdiTab_Refuse(missing);
    w->EdiTab_Empty();
    return w->ClaimFile_Missing(EdiFile_Tried(w->Edi_Choice()));
  }
  const bool sanje = rd.head == SetHead::Sanje;
  Spread* list = w->SpEdi(1);
  // The list and the stores are emptied before the checks, so a refusal does not leave the
  // previous claim's statements on the screen.
  list->SetMaxRows(0);
  for (int k = 0; k < rd.files; ++k) w->SpEdi(rd.storeBase + k)->SetMaxRows(0);
  // These two forms fill the common card SpEdi(0), which may still show another form's header; 065
  // and 060 have cards of their own.
  const bool emptied = rd.head == SetHead::FixedOld || sanje;
  if (emptied) EdiHead_ClearOld(*w->SpEdi(0));
  if (sanje) Set_ShowGrids(w, {"SpEdi(21)", "SpEdi(31)", "SpEdi(41)"});
  const QStringList foreign = Set_ForeignFiles(rd, path);
  if (!foreign.isEmpty())
    return w->EdiTab_Refuse(QStringLiteral("같은 청구의 파일이 아니어서 읽지 않습니다.\n") + foreign.join(QLatin1Char('\n')));
  // a damaged set would list believable wrong statements and totals: it is told and not listed
  {
    const QString damage = EdiSetFiles_Check(path, sanje, rd.files);
    if (!damage.isEmpty()) return w->EdiTab_Refuse(damage);
  }
  SetRun run;
  // EdiSet_Progress puts a percent sign after its first argument. With an empty argument the text
  // starts with that sign, and mid(1) drops it because the captions add their own.
  auto totals = [&] { return EdiSet_Progress(QString(), sanje, run.n, run.t1, run.t2, run.t3).mid(1); };
  auto nothing = [](const QString&, int) {};
  // Last byte of the serial, for example 11 + 4 = 15. A shorter line in files 2 and up cannot be
  // matched to a statement in full and is counted as short.
  const int serialEnd = rd.serialAt + 4;
  // file 0: the header
  Set_ReadFile(Set_FilePath(path, 0), w->SpEdi(rd.storeBase), &run.bad, 0, nothing,
               [w](const QString& p) { w->setWindowTitle(p + QLatin1Char('%')); });
  // file 1: one statement a line
  int listRows = 0;
  // Adds one list row for each line of file 1, blank or short ones too. So list row r and store
  // row r are the same record, which the show functions rely on when they fetch the general record
  // by row and not by serial.
  auto statement = [&](const QString& line, int) {
    if (listRows == list->MaxRows()) list->SetMaxRows(listRows + 256);
    ++listRows;
    const QString serial = Set_Cut(line, rd.serialAt, 5);
    if (rd.heading) list->SetText(listRows, 0, EdiField_Number(serial));
    list->SetText(listRows, 1, Set_Cut(line, rd.nameAt, 20));
    list->SetText(listRows, 2, QString());
    // Kept as the raw five bytes; the show functions turn this cell back into a number to search
    // the other stores.
    list->SetText(listRows, 3, serial);
    if (rd.totalAt) run.t1 += int64_t(Val(Set_Cut(line, rd.totalAt, 10)));
    if (rd.shareAt) run.t2 += int64_t(Val(Set_Cut(line, rd.shareAt, 10)));
    run.t3 += int64_t(Val(Set_Cut(line, rd.claimAt, 10)));
    ++run.n;
  };
  // The claim amount is the last field the list needs, so a line must reach its tenth byte: 176 +
  // 9 = 185 for 065.
  Set_ReadFile(Set_FilePath(path, 1), w->SpEdi(rd.storeBase + 1), &run.bad, rd.claimAt + 9, statement,
               [&](const QString& p) { w->setWindowTitle(p + QLatin1Char('%') + totals()); });
  list->SetMaxRows(listRows);
  // The sums are complete once file 1 is read, so the text is made once and reused while the other
  // files load.
  const QString finalTotals = totals();
  for (int k = 2; k < rd.files; ++k)
    Set_ReadFile(Set_FilePath(path, k), w->SpEdi(rd.storeBase + k), &run.bad, serialEnd, nothing,
                 [&](const QString& p) { w->setWindowTitle(p + QLatin1Char('%') + finalTotals); });
  w->setWindowTitle(QStringLiteral("100%") + finalTotals);
  Spread* headerStore = w->SpEdi(rd.storeBase);
  // A header file without lines leaves the card alone, as there is no row 1 to cut.
  if (headerStore->MaxRows() >= 1) Set_FillHeader(w, rd, headerStore->GetText(1, 1));
  const QString bad = EdiList_BadMessage(run.bad);
  if (!bad.isEmpty()) Msg_Box(bad, vbExclamation, frmAskEye_Bun::Base_Caption());
  if (list->MaxRows() >= 1) {
    list->SetActiveCell(1, 1);
    list->SetActiveCell(0, 1);
    Eye_Hooks.EdiStatement_Show(w, 1);
  }
}

// ---- the displays ---------------------------------------------------------------------------

// A general-record row: label, width (the fields stand one after the other from byte 1), amount form.
struct SetField {
  const char* label;
  int width;
  bool amount = false;
};
// The fixed-sum general record: 065 and 062 add 공상등구분 after the first six fields and three amounts
// at the end.
#define SET_GENERAL_HEAD                                                                                 \
  SetField{"청구번호", 10}, SetField{"명세서일련번호", 5}, SetField{"서식번호", 4},                         \
      SetField{"의료급여기관기호", 8}, SetField{"보장기관기호", 8}, SetField{"의료급여종별구분", 1}
// The order and widths here set the position of every later field, since Set_GeneralShow adds them
// up. A changed width moves all that follow, and the positions in kFixed065 and kFixed060 must
// then move too. This part starts at byte 38 in 065 and at 37 in 060.
#define SET_GENERAL_BODY                                                                                 \
  SetField{"청구구분 - 코드", 1}, SetField{"   - 접수번호", 7}, SetField{"   - 명세서일련번호", 5},         \
      SetField{"   - 사유코드", 2}, SetField{"   - 최초입원개시일", 8}, SetField{"당월진료개시일", 8},         \
      SetField{"세대주성명", 20}, SetField{"보장시설기호", 20}, SetField{"수진자성명", 20},                \
      SetField{"수진자주민등록번호", 13}, SetField{"당월의료급여일수", 3}, SetField{"내원일수", 3},       \
      SetField{"적용수가구분", 1}, SetField{"보호자", 1}, SetField{"원내조제투약일수", 3},                 \
      SetField{"원외처방총처방일수", 3}, SetField{"의료급여비용총액", 10, true},                          \
      SetField{"본인일부부담금", 10, true}, SetField{"청구액", 10, true}, SetField{"장애인의료비", 10, true}, \
      SetField{"대불금", 10, true}
constexpr SetField kGeneral065[] = {SET_GENERAL_HEAD, SetField{"공상등구분", 1}, SET_GENERAL_BODY,
                                    SetField{"비급여총액", 10, true}, SetField{"진료비총액", 10, true},
                                    SetField{"보훈청구액", 10, true}};
constexpr SetField kGeneral060[] = {SET_GENERAL_HEAD, SET_GENERAL_BODY};
#undef SET_GENERAL_HEAD
#undef SET_GENERAL_BODY
// The widths add up to 200 bytes, which is why the remark of this form starts at byte 201.
constexpr SetField kGeneralOld[] = {
    {"청구번호", 10},              {"명세서일련번호", 5},       {"서식번호", 4},              {"의료보호진료기관기호", 8},
    {"보호기관기호", 8},           {"의료보호종별구분", 1},     {"당월진료개시일", 8},        {"세대주성명", 20},
    {"수진자성명", 20},            {"수진자주민등록번호", 13},  {"의료보호기관승인번호", 20}, {"당월진료일수", 3},
    {"입내원일수", 3},             {"적용수가구분", 1},         {"보호자", 1},                {"원내조제시-투약일수", 3},
    {"원내조제시-예외구분", 2},    {"원외처방시-처방전횟수", 2}, {"원외처방시-총처방일수", 3}, {"보호비용총액", 10},
    {"본인일부부담금", 10},        {"청구액", 10},              {"대불금", 10},               {"장애인의료비", 10},
    {"청구구분코드", 1},           {"접수번호", 7},             {"명세서일련번호", 5},        {"사유", 2}};
constexpr SetField kGeneralSanje[] = {
    {"청구번호", 8},            {"명세서일련번호", 5},     {"서식번호", 4},         {"의료기관코드", 7},
    {"진료구분", 1},            {"원접수번호", 8},         {"원명세서일련번호", 5}, {"피재근로자성명", 20},
    {"사업체성립기호", 10},     {"사업체명칭", 35},        {"요양관리지사", 3},     {"피재근로자주민번호", 13},
    {"치료구분", 1},            {"재해발생일자", 6},       {"당병원진료개시일", 6}, {"진료기간", 12},
    {"실진료일수", 5},          {"퇴원약투약일수", 5},     {"초진횟수", 3},         {"재진횟수", 3},
    {"처방전횟수", 3},          {"기본진료, 약제 소계", 10}, {"진료행위료 소계", 10}, {"가산금액", 10}, {"청구액", 10},
    {"가산율", 3}};
constexpr int kOldRemarkAt = 201, kOldRemarkWidth = 1750;
constexpr int kRemarkRowBytes = 50;
constexpr int kSetDiagRows = 10;  // rows of SpEdi(31) and SpEdi(32) by design

// One heading for each of the 13 columns that EdiStmt_ShowSanje fills, in the same order.
constexpr const char* kSanjeLineHeads[] = {"줄번", "항", "목", "구분", "코드", " I II", "명칭",
                                           "단가", "일투", "총투", "금액", "기간", "확인코드"};

constexpr VbColor kRemarkColor = Rgb(255, 255, 192);

// Writes the labels once; Set_GeneralShow later fills just the value column. Both must be given
// the same table and value column, or values would stand beside the wrong labels.
void Set_GeneralDesign(Spread* g, std::span<const SetField> fields, int valueCol) {
  Spread::Batch batch(g);
  g->SetMaxRows(int(fields.size()));
  g->SetMaxCols(valueCol);
  g->SetText(0, 1, QStringLiteral("항    목"));
  g->SetText(0, valueCol, QStringLiteral("내    용"));
  for (int r = 1; r <= int(fields.size()); ++r) g->SetText(r, 1, QString::fromUtf8(fields[size_t(r - 1)].label));
  // With the value in column 5, columns 2 to 4 are unused and hidden; with the value in column 2
  // the loop does nothing.
  for (int c = 2; c < valueCol; ++c) g->SetColHidden(c, true);
  g->SetColWidth(1, 22);
  g->SetColWidth(valueCol, 34);
}

void Set_GeneralShow(Spread* g, std::span<const SetField> fields, int valueCol, const QString& line) {
  Spread::Batch batch(g);
  // Running start byte: widths 10, 5 and 4 put the first fields at bytes 1, 11 and 16. An empty
  // line still passes through every row, so the values of the statement shown before are
  // overwritten.
  int at = 1;
  for (int r = 1; r <= int(fields.size()); ++r) {
    const SetField& f = fields[size_t(r - 1)];
    const QString cut = Set_Cut(line, at, f.width);
    g->SetText(r, valueCol, f.amount ? EdiField_Amount(cut) : cut);
    at += f.width;
  }
}

// The records of serial s in a store: those equal to s, up to the first greater one.
template <class Each>
void Set_Scan(const Spread* store, int serialAt, double s, Each each) {
  // The store must be in ascending order of serial. With serials 1, 1, 2, 2, 3 and s = 2, rows 3
  // and 4 are passed on and row 5 ends the search; a 2 standing after the 3 would not be found. A
  // blank serial counts as 0, so it is passed over for any s above 0.
  for (int row = 1; row <= store->MaxRows(); ++row) {
    const QString line = store->GetText(row, 1);
    const double v = Val(Set_Cut(line, serialAt, 5));
    if (v == s) each(line);
    if (v > s) break;
  }
}

QString Set_DiagWord(const QString& c) {
  if (c == QLatin1String("1")) return QStringLiteral("주상병");
  if (c == QLatin1String("2")) return QStringLiteral("부상병");
  if (c == QLatin1String("3")) return QStringLiteral("배제상병");
  return {};
}

int Set_AddRow(Spread* g) {
  g->SetMaxRows(g->MaxRows() + 1);
  return g->MaxRows();
}

// The remark cut into rows of at most `bytes` display bytes on character boundaries, each trimmed.
QStringList Set_RemarkRows(const QString& remark, int bytes) {
  QStringList rows;
  QString row;
  int width = 0;
  for (const QChar ch : remark) {
    const int w = Str_ByteLen(QString(ch));
    // The row is closed before the character that would overflow it. With 49 bytes in a row of 50,
    // a two-byte character makes 51 and starts the next row, so it is never split.
    if (width + w > bytes) {
      rows << Trim(row);
      row.clear();
      width = 0;
    }
    row += ch;
    width += w;
  }
  if (!row.isEmpty()) rows << Trim(row);
  // A stretch of blanks wide enough to fill a row is trimmed to nothing; such rows are dropped, so
  // gaps in the remark do not show as empty lines.
  rows.removeAll(QString());
  return rows;
}

enum class FixedForm { F065, F062, F060, Old };

// Fills the general record, then the diagnoses, the prescription numbers and, except for the old
// form, the special remarks. The old form has grids and steps of its own and returns early.
void EdiStmt_ShowFixed(frmAskEye_Bun* w, int r, FixedForm form) {
  w->SpEdi(4)->SetMaxRows(0);
  Spread* list = w->SpEdi(1);
  if (r < 1 || r > list->MaxRows()) return;
  const double s = Val(list->GetText(r, 3));
  Spread* stmts = w->SpEdi(71);
  // Fetched by list row, not by serial. If the store has fewer rows, an empty record blanks the
  // value column.
  const QString general = r <= stmts->MaxRows() ? stmts->GetText(r, 1) : QString();
  if (form == FixedForm::F065 || form == FixedForm::F062) Set_GeneralShow(w->Grid(QStringLiteral("SpEdi62J(1)")), kGeneral065, 2, general);
  else if (form == FixedForm::F060) Set_GeneralShow(w->Grid(QStringLiteral("SpEdi6J_(1)")), kGeneral060, 2, general);
  else Set_GeneralShow(w->SpEdi(22), kGeneralOld, 5, general);

  Spread* presc = w->SpEdi(42);
  if (form == FixedForm::Old) {
    Spread* diag = w->SpEdi(32);
    diag->ClearRange(1, 1, diag->MaxRows(), diag->MaxCols(), true);
    int i = 0;
    Set_Scan(w->SpEdi(72), 11, s, [&](const QString& line) {
      // This grid keeps its designed number of rows, so diagnoses past the last row are not shown.
      // The return leaves just this record; the search goes on.
      if (++i > diag->MaxRows()) return;
      const QString code = Set_Cut(line, 16, 5);
      diag->SetText(i, 1, code);
      diag->SetText(i, 2, Find_Dis(code));
    });
    // Text and colour are cleared while the old rows are still there, before the grid shrinks to
    // one row, so remark colouring is not carried into the next statement.
    presc->ClearRange(1, 1, presc->MaxRows(), presc->MaxCols(), true);
    Eye_PaintAll(*presc, vbWhite);
    presc->SetMaxRows(1);
    int rows = 0;
    Set_Scan(w->SpEdi(73), 11, s, [&](const QString& line) {
      presc->SetMaxRows(std::max(1, ++rows));
      presc->SetText(rows, 1, Set_Cut(line, 16, 13));
      // The remark goes under the first prescription number. The row counter is shared, so with
      // two remark rows on rows 2 and 3 the second number lands on row 4.
      if (rows != 1) return;
      for (const QString& text : Set_RemarkRows(Trim(Set_Cut(general, kOldRemarkAt, kOldRemarkWidth)), kRemarkRowBytes)) {
        presc->SetMaxRows(++rows);
        presc->SetText(rows, 1, text);
        Eye_PaintRow(*presc, rows, kRemarkColor);
      }
    });
    return;
  }

  // 062 shares the general layout of 065, but its diagnoses are read and shown as in 060: code at
  // byte 16, no class byte, and the five-column grid.
  const bool v065 = form == FixedForm::F065;
  Spread* diag = w->Grid(v065 ? QStringLiteral("SpEdi6J_(0)") : QStringLiteral("SpEdi6J_(2)"));
  diag->SetMaxRows(0);
  Set_Scan(w->SpEdi(72), 11, s, [&](const QString& line) {
    const int row = Set_AddRow(diag);
    const QString code = v065 ? Set_Cut(line, 17, 5) : Set_Cut(line, 16, 5);
    // With the class in column 1, code and name move to columns 2 and 3; otherwise they take
    // columns 1 and 2.
    int col = 1;
    if (v065) diag->SetText(row, col++, Set_DiagWord(Set_Cut(line, 16, 1)));
    diag->SetText(row, col++, code);
    diag->SetText(row, col, Find_Dis(code));
  });
  presc->SetMaxRows(0);
  Set_Scan(w->SpEdi(73), 11, s, [&](const QString& line) { presc->SetText(Set_AddRow(presc), 1, Set_Cut(line, 16, 13)); });
  // First column after the diagnosis columns: class, code and name in 065, code and name in the
  // others.
  const int at = v065 ? 4 : 3;
  int k = 0;
  Set_Scan(w->SpEdi(74), 11, s, [&](const QString& line) {
    ++k;
    // Remarks stand beside the diagnoses from row 1 down, though row k of one has no tie to row k
    // of the other. Two diagnoses and three remarks give three rows, the last with its diagnosis
    // cells blank.
    if (diag->MaxRows() < k) Set_AddRow(diag);
    diag->SetText(k, at, Set_Cut(line, 16, 1));
    diag->SetText(k, at + 1, Set_Cut(line, 17, 5));
    diag->SetText(k, at + 2, Set_Cut(line, 22, 700));
    if (v065) Special_ShowFixed(w, 0, 1);
  });
}

}  // namespace

QString EdiSet_Progress(const QString& percent, bool sanje, int32_t n, int64_t t1, int64_t t2, int64_t t3) {
  const QString count = QStringLiteral(" ( Count : ") + QString::number(n) + QStringLiteral(" )");
  if (sanje) return percent + QStringLiteral("%   청구액 : ") + EdiList_Amount(t3) + count;
  return percent + QStringLiteral("%  총진료비 : ") + EdiList_Amount(t1) + QStringLiteral("   본인부담 : ") + EdiList_Amount(t2) +
         QStringLiteral("   청구액 : ") + EdiList_Amount(t3) + count;
}

// Sets labels, column counts and widths that the show functions take for granted, so it has to run
// before the first statement is shown.
void EdiSet_Design(frmAskEye_Bun* w) {
  Set_GeneralDesign(w->Grid(QStringLiteral("SpEdi62J(1)")), kGeneral065, 2);
  Set_GeneralDesign(w->Grid(QStringLiteral("SpEdi6J_(1)")), kGeneral060, 2);
  Set_GeneralDesign(w->SpEdi(22), kGeneralOld, 5);
  Set_GeneralDesign(w->SpEdi(21), kGeneralSanje, 5);
  const QString special = QStringLiteral("특정내역") + QString(42, QLatin1Char(' '));
  Spread* d0 = w->Grid(QStringLiteral("SpEdi6J_(0)"));
  d0->SetMaxCols(6);
  const char* const heads0[] = {"상병분류구분", "상병기호", "명    칭", "단위", "구분"};
  for (int c = 1; c <= 5; ++c) d0->SetText(0, c, QString::fromUtf8(heads0[c - 1]));
  d0->SetText(0, 6, special);
  d0->SetColWidth(3, 24);
  d0->SetColWidth(6, 40);
  Spread* d2 = w->Grid(QStringLiteral("SpEdi6J_(2)"));
  d2->SetMaxCols(5);
  const char* const heads2[] = {"상병기호", "명    칭", "단위", "구분"};
  for (int c = 1; c <= 4; ++c) d2->SetText(0, c, QString::fromUtf8(heads2[c - 1]));
  d2->SetText(0, 5, special);
  d2->SetColWidth(2, 24);
  d2->SetColWidth(5, 40);
  for (Spread* g : {w->SpEdi(31), w->SpEdi(32)}) {
    g->SetMaxCols(2);
    // The row count set here is also the limit on diagnoses shown, as the displays of these two
    // grids do not add rows.
    g->SetMaxRows(kSetDiagRows);
    g->SetText(0, 1, QStringLiteral("코드"));
    g->SetText(0, 2, QStringLiteral("명    칭"));
    g->SetColWidth(2, 40);
  }
  Spread* presc = w->SpEdi(42);
  presc->SetMaxCols(1);
  presc->SetText(0, 1, QStringLiteral("처방전교부번호"));
  presc->SetColWidth(1, 40);
  Spread* lines = w->SpEdi(41);
  lines->SetMaxCols(13);
  lines->SetMaxRows(1);
  for (int c = 1; c <= 13; ++c) lines->SetText(0, c, QString::fromUtf8(kSanjeLineHeads[c - 1]));
  lines->SetColWidth(7, 30);
  for (Spread* g : {d0, d2, presc}) g->SetMaxRows(0);
}

void EdiList_ReadSanje(frmAskEye_Bun* w) { EdiList_ReadSet(w, kSanje); }
void EdiList_ReadFixed065(frmAskEye_Bun* w) { EdiList_ReadSet(w, kFixed065); }
// 062 is read with the 065 positions and header card; the two differ in how a statement is shown.
void EdiList_ReadFixed062(frmAskEye_Bun* w) { EdiList_ReadSet(w, kFixed065); }
void EdiList_ReadFixed060(frmAskEye_Bun* w) { EdiList_ReadSet(w, kFixed060); }
void EdiList_ReadFixedOld(frmAskEye_Bun* w) { EdiList_ReadSet(w, kFixedOld); }

void EdiStmt_ShowFixed065(frmAskEye_Bun* w, int r) { EdiStmt_ShowFixed(w, r, FixedForm::F065); }
void EdiStmt_ShowFixed062(frmAskEye_Bun* w, int r) { EdiStmt_ShowFixed(w, r, FixedForm::F062); }
void EdiStmt_ShowFixed060(frmAskEye_Bun* w, int r) { EdiStmt_ShowFixed(w, r, FixedForm::F060); }
void EdiStmt_ShowFixedOld(frmAskEye_Bun* w, int r) { EdiStmt_ShowFixed(w, r, FixedForm::Old); }

// Uses stores 61 to 64: general records, diagnoses, subtotals and treatment lines. The grid is
// built from the subtotals, each followed by its own lines, so a line whose group has no subtotal
// record does not appear.
void EdiStmt_ShowSanje(frmAskEye_Bun* w, int r) {
  w->SpEdi(4)->SetMaxRows(0);
  Spread* list = w->SpEdi(1);
  if (r < 1 || r > list->MaxRows()) return;
  const double s = Val(list->GetText(r, 3));
  Spread* stmts = w->SpEdi(61);
  Set_GeneralShow(w->SpEdi(21), kGeneralSanje, 5, r <= stmts->MaxRows() ? stmts->GetText(r, 1) : QString());
  Spread* diag = w->SpEdi(31);
  diag->ClearRange(1, 1, diag->MaxRows(), diag->MaxCols(), true);
  int i = 0;
  Set_Scan(w->SpEdi(62), 9, s, [&](const QString& line) {
    if (++i > diag->MaxRows()) return;
    diag->SetText(i, 1, Set_Cut(line, 14, 5));
    // The name comes from the record itself, unlike the fixed-sum forms, which look it up by code.
    diag->SetText(i, 2, Set_Cut(line, 19, 70));
  });
  Spread* g = w->SpEdi(41);
  Spread::Batch batch(g);
  g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), true);
  Eye_PaintAll(*g, vbWhite);
  // A statement without subtotals keeps this one blank row; otherwise the first subtotal takes it,
  // as k becomes 1.
  g->SetMaxRows(1);
  int k = 0;
  const Spread* lines = w->SpEdi(64);
  Set_Scan(w->SpEdi(63), 9, s, [&](const QString& sub) {
    const QString h = Set_Cut(sub, 14, 3), gm = Set_Cut(sub, 17, 3);
    g->SetMaxRows(++k);
    g->SetText(k, 2, h);
    g->SetText(k, 3, gm);
    g->SetText(k, 5, QStringLiteral("소  계"));
    g->SetText(k, 8, EdiField_Number(Set_Cut(sub, 20, 10)));
    g->SetText(k, 11, EdiField_Number(Set_Cut(sub, 30, 10)));
    Eye_PaintRow(*g, k, kRemarkColor);
    // Starts again from the first line for each subtotal, as the groups share one store.
    for (int row = 1; row <= lines->MaxRows(); ++row) {
      const QString line = lines->GetText(row, 1);
      const double v = Val(Set_Cut(line, 9, 5));
      const QString lh = Set_Cut(line, 14, 3), lg = Set_Cut(line, 17, 3);
      // The lines must be sorted by serial, then by the two three-byte group codes. The codes are
      // compared as text, which for equal widths and leading zeros follows the number: "010" comes
      // before "020". The first greater key ends the group.
      if (v > s || (v == s && lh > h) || (v == s && lh == h && lg > gm)) break;
      if (v != s || lh != h || lg != gm) continue;
      g->SetMaxRows(++k);
      g->SetText(k, 1, EdiField_Number(Set_Cut(line, 20, 3)));
      g->SetText(k, 2, lh);
      g->SetText(k, 3, lg);
      g->SetText(k, 4, Set_Cut(line, 23, 3));
      g->SetText(k, 5, Set_Cut(line, 29, 9));
      g->SetText(k, 6, Set_Cut(line, 26, 3));
      g->SetText(k, 7, Set_Cut(line, 38, 70));
      // Eight whole digits and two decimals in separate fields: "00001234" and "50" give 1234 + 50
      // / 100 = 1234.5.
      g->SetText(k, 8, EdiField_NumberText(Val(Set_Cut(line, 190, 8)) + Val(Set_Cut(line, 198, 2)) / 100.0));
      // Four whole digits and three decimals: "0001" and "500" give 1 + 500 / 1000 = 1.5.
      g->SetText(k, 9, EdiField_NumberText(Val(Set_Cut(line, 173, 4)) + Val(Set_Cut(line, 177, 3)) / 1000.0));
      g->SetText(k, 10, EdiField_Number(Set_Cut(line, 170, 3)));
      g->SetText(k, 11, EdiField_Number(Set_Cut(line, 180, 10)));
      g->SetText(k, 12, Set_Cut(line, 158, 6) + QLatin1Char('~') + Set_Cut(line, 164, 6));
      g->SetText(k, 13, Set_Cut(line, 108, 50));
    }
  });
}

// The list index of the combo box picks the kind: 3 goes to Sanje, 4 to the fixed-sum forms by
// version, anything else to EdiOld's reader. 064 is read like 062, and a version not named here as
// the old form.
void EdiList_ReadOther(frmAskEye_Bun* w) {
  const int kind = w->CmbEDI[2]->currentIndex();
  const QString& v = w->Sam_ver;
  if (kind == 3) {
    EdiList_ReadSanje(w);
  } else if (kind == 4) {
    if (v == QLatin1String("065")) EdiList_ReadFixed065(w);
    else if (v == QLatin1String("064") || v == QLatin1String("062")) EdiList_ReadFixed062(w);
    else if (v == QLatin1String("060")) EdiList_ReadFixed060(w);
    else EdiList_ReadFixedOld(w);
  } else {
    EdiList_ReadOld(w);
  }
}

// Has to follow the same choices as EdiList_ReadOther, because the stores hold the layout of the
// form that was read.
void EdiStmt_ShowOther(frmAskEye_Bun* w, int r) {
  const int kind = w->CmbEDI[2]->currentIndex();
  const QString& v = w->Sam_ver;
  if (kind == 3) {
    EdiStmt_ShowSanje(w, r);
  } else if (kind == 4) {
    if (v == QLatin1String("065")) EdiStmt_ShowFixed065(w, r);
    else if (v == QLatin1String("064") || v == QLatin1String("062")) EdiStmt_ShowFixed062(w, r);
    else if (v == QLatin1String("060")) EdiStmt_ShowFixed060(w, r);
    else if (v != QLatin1String("066")) EdiStmt_ShowFixedOld(w, r);
  } else {
    EdiStmt_ShowOld(w, r);
  }
}

}  // namespace qel
