/*
 * Supplies the x-ray fee tables, shows them in a grid, describes the two fee rooms that go with
 * them, and keeps a usage list in a text file. The compact constant arrays are turned into
 * RoomFeeRow lists on first use, and Xray_ExamGrid_Fill copies one of those lists into the grid.
 * The CT test picks the class for special codes. The usage list functions stand apart from the
 * tables and pass text between a grid column and a CP949 file.
 */
#include "rooms/room_xray_lists.h"

#include <QFile>
#include <QSaveFile>

#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// One special examination. no is text so that "01" keeps its zero, and it is not unique: variants
// share it, as XX091 and XX092 share "09". code is what tells the rows apart.
struct XraySpecialItem {
  const char* no;
  const char* code;
  const char* ycode;
  const char* name;
  int reading, taking, contrast;  // 0: empty
  int dose;
};

// The array order is the order of the grid rows, not that of the numbers: "38" stands between "05"
// and "06", next to the related examination. Xray_IsCtCode repeats the codes of the last four
// rows, so a change to those must be made there too.
const XraySpecialItem kXraySpecial[] = {
    {"01", "XX01", "H0101030", "위장조영촬영(U.G.I)", 9950, 20320, 0, 5},
    {"02", "XX02", "H0201030", "소장조영촬영(Small Bowel Series)", 9950, 20320, 0, 5},
    {"03", "XX03", "H0301030", "대장조영촬영(Colon Study)", 9950, 20320, 0, 5},
    {"04", "XX04", "H0401030", "식도조영촬영(Esophagogram)", 9050, 18340, 0, 5},
    {"05", "XX05", "H0501000", "신우조영촬영(I.V.P)", 6300, 16190, 1100, 5},
    {"38", "XX38", "H3801000", "점적주입식 신우조영촬영(D.I.P)100ml미만", 6300, 16190, 520, 5},
    {"06", "XX06", "H0601000", "점적주입식 신우조영촬영(D.I.P)100ml이상", 6300, 16190, 1400, 5},
    {"07", "XX07", "H0701000", "담낭조영촬영(Oral G.B.)", 4500, 9900, 0, 4},
    {"08", "XX08", "H0801000", "경정맥담낭조영촬영(I.V.C)", 6300, 13970, 1100, 5},
    {"09", "XX091", "H0951000", "심장연쇄촬영(Cardiac Series)-투시판독 X", 5400, 14100, 0, 5},
    {"09", "XX092", "H0901000", "심장연쇄촬영(Cardiac Series)-투시판독 O", 8590, 14100, 0, 5},
    {"10", "XX10", "H1001030", "척추강조영촬영(Myelogram)", 7250, 22540, 11880, 2},
    {"11", "XX11", "H1101030", "기관지조영촬영(Bronchogram)", 9950, 22540, 19140, 5},
    {"12", "XX121", "H1201000", "T_튜브담관조영(T_tube Cholangiogram)-스팟트촬영 X", 4500, 9900, 0, 4},
    {"12", "XX122", "H1201030", "T_튜브담관조영(T_tube Cholangiogram)-스팟트촬영 O", 9050, 18340, 0, 4},
    {"13", "XX13", "H1301000", "수술중담관조영촬영(O.P.C)", 3600, 7920, 0, 3},
    {"14", "XX14", "H1401000", "방광조영촬영(Cystogram)", 4500, 11490, 23920, 3},
    {"15", "XX15", "H1501000", "요도관조영촬영(Urethrogram)", 3600, 9140, 18820, 2},
    {"16", "XX16", "H1601000", "역행성신우조영촬영(R.G.P)", 4500, 11490, 28080, 3},
    {"17", "XX17", "H1701000", "뇌실공기조영술(P.E.G)", 5400, 28200, 15110, 5},
    {"18", "XX181", "H1861010", "소뇌동맥촬영(Vertebral Angio)-카테타삽입료 X", 5910, 34160, 7150, 1},
    {"18", "XX182", "H1801010", "소뇌동맥촬영(Vertebral Angio)-카테타삽입료 O", 5910, 34160, 22310, 1},
    {"19", "XX19", "H1901000", "경동맥조영(직접주입법Carotid Angio)", 2720, 34160, 1430, 1},
    {"20", "XX201", "H2061010", "경동맥조영(경대퇴,동맥법Carotid Angio)-카테타삽입료 X", 5910, 34160, 7150, 1},
    {"20", "XX202", "H2001010", "경동맥조영(경대퇴,동맥법Carotid Angio)-카테타삽입료 O", 5910, 34160, 22310, 1},
    {"21", "XX21", "H2101000", "대퇴동맥조영(직접주입법Femoral Angio)", 2720, 34160, 1430, 1},
    {"22", "XX221", "H2261010", "대퇴동맥조영(경대퇴,동맥법Femoral Angio)-카테타삽입료 X", 5910, 34160, 7150, 1},
    {"22", "XX222", "H2201010", "대퇴동맥조영(경대퇴,동맥법Femoral Angio)-카테타삽입료 O", 5910, 34160, 22310, 1},
    {"23", "XX23", "H2301000", "정맥조영촬영(직접천자법Venography)", 2720, 34160, 1100, 1},
    {"24", "XX241", "H2461010", "정맥조영촬영(경대퇴,정맥법Venography)-카테타삽입료 X", 5910, 34160, 7150, 1},
    {"24", "XX242", "H2401010", "정맥조영촬영(경대퇴,정맥법Venography)-카테타삽입료 O", 5910, 34160, 22310, 1},
    {"39", "XX391", "H3901000", "점적주입식 담낭조영촬영(D.I.C)100ml미만-스팟트or단층촬영 X", 6300, 13970, 520, 5},
    {"39", "XX392", "H3901030", "점적주입식 담낭조영촬영(D.I.C)100ml미만-스팟트or단층촬영 O", 10850, 22410, 520, 5},
    {"25", "XX251", "H2501000", "점적주입식 담낭조영촬영(D.I.C)100ml이상-스팟트or단층촬영 X", 6300, 13970, 1400, 5},
    {"25", "XX252", "H2501030", "점적주입식 담낭조영촬영(D.I.C)100ml이상-스팟트or단층촬영 O", 10850, 22410, 1400, 5},
    {"26", "XX261", "H2601000", "경피담도조영촬영(P.T.C)-스팟트촬영 X", 6300, 13970, 30800, 5},
    {"26", "XX262", "H2601030", "경피담도조영촬영(P.T.C)-스팟트촬영 O", 10850, 22410, 30800, 5},
    {"27", "XX271", "H2701000", "내시경적역행성담 및 췌관조영술(E.R.C.P)-스팟트촬영 X", 6300, 13970, 30560, 5},
    {"27", "XX272", "H2701030", "내시경적역행성담 및 췌관조영술(E.R.C.P)-스팟트촬영 O", 10850, 22410, 30560, 5},
    {"28", "XX281", "H2801000", "관절조영촬영(Arthrography)-스팟트촬영 X", 5400, 14100, 4200, 5},
    {"28", "XX282", "H2801030", "관절조영촬영(Arthrography)-스팟트촬영 O", 9950, 22540, 4200, 5},
    {"29", "XX291", "H2901000", "자궁난관조영촬영(H.S.G)-스팟트촬영 X", 4500, 11490, 3670, 3},
    {"29", "XX292", "H2901030", "자궁난관조영촬영(H.S.G)-스팟트촬영 O", 9050, 19930, 3670, 3},
    {"30", "XX30", "H3001000", "임파선조영촬영(Lymphangiography)", 5400, 14100, 21510, 5},
    {"31", "XX31", "H3101030", "후두조영촬영(Laryngography)", 9950, 22540, 650, 5},
    {"32", "XX32", "H3201030", "타액조영촬영(Sialography)", 9950, 22540, 1820, 5},
    {"33", "XX33", "H3301030", "누낭조영촬영(Dacryo Cystography)", 9950, 22540, 3450, 5},
    {"34", "XX341", "H3401000", "누공조영촬영(Fistulography)-스팟트촬영 X", 5400, 14100, 0, 5},
    {"34", "XX342", "H3401030", "누공조영촬영(Fistulography)-스팟트촬영 O", 9950, 22540, 0, 5},
    {"35", "XX35", "H3501000", "위장촬영 30분후 소장촬영(위장30분후소장)", 1800, 3960, 0, 1},
    {"36", "XX36", "H3601000", "위장촬영 60분후 소장촬영(위장60분후소장)", 2700, 5940, 0, 1},
    {"37", "XX37", "H3701000", "단층촬영(Tomogram)", 2720, 8440, 0, 1},
    {"40", "XX40", "H4001000", "두경부또는사지의 CT(CT 두경부,사지)-조영제 X", 18690, 86240, 0, 1},
    {"41", "XX41", "H4101000", "두경부또는사지의 CT(CT 두경부,사지)-조영제 O", 18690, 86240, 1100, 1},
    {"42", "XX42", "H4201000", "구간의 CT(CT 구간)-조영제 X", 18690, 89900, 0, 1},
    {"43", "XX43", "H4301000", "구간의 CT(CT 구간)-조영제 O", 18690, 89900, 1100, 1},
};

struct XraySimpleItem {
  int no;
  const char* name;
};

// Only number and name are listed; the codes and both fees are worked out from the number in
// Xray_SimpleBuild. Changing a number therefore changes the codes and possibly the fees of its
// row.
const XraySimpleItem kXraySimple[] = {
    {10, "비골"}, {11, "두부"}, {12, "부비강"}, {13, "유양돌기,이소골"}, {14, "하악골"}, {15, "안와골,안구,안와공"},
    {16, "악관절(T.M.Joint)"}, {17, "셀라(Sella)"}, {18, "목"}, {19, "상악골"}, {20, "관골,협골(Zygomatic bone"},
    {21, "흉부"}, {22, "흉부간접"}, {23, "폐첨"}, {24, "복부"}, {25, "신장"}, {26, "방광"}, {27, "유방"}, {31, "쇄골"},
    {32, "견갑골"}, {33, "견관절"}, {34, "흉골"}, {35, "늑골"}, {39, "견쇄관절"}, {40, "흉쇄관절"}, {41, "경추"},
    {42, "경.흉추"}, {43, "흉추"}, {44, "흉.요추"}, {45, "요추"}, {46, "요.천추"}, {47, "천골"}, {48, "미골"},
    {49, "전척추"}, {50, "천장관절(S.I.Joint)"}, {51, "골반,관골(Hip bone)"}, {52, "고관절"}, {55, "전신"},
    {56, "하지(Long bone)"}, {61, "전박(요골,척골)"}, {62, "주관절"}, {63, "상완골"}, {64, "수관절"}, {65, "수골"},
    {66, "수근골"}, {71, "대퇴골"}, {72, "슬관절"}, {73, "하퇴(경골,비골)"}, {74, "족관절"}, {75, "족골"},
    {76, "스캐노그램"}, {77, "슬개골"}, {78, "족근골"}, {79, "종골"}, {81, "수지골"}, {82, "족지골"}, {91, "치아"},
    {92, "치주조직"}, {93, "악골"}, {94, "구강연조직"}, {95, "교익"}, {96, "교합"}, {97, "파노라마"},
};

// Turns a fee of 0 into an empty cell instead of a "0".
QString Xray_FeeText(int v) { return v ? QString::number(v) : QString(); }

QList<RoomFeeRow> Xray_SpecialBuild() {
  QList<RoomFeeRow> rows;
  for (const XraySpecialItem& s : kXraySpecial) {
    RoomFeeRow r;
    r.c1 = QString::fromLatin1(s.no);
    // The names hold Korean text and need the UTF-8 conversion; the number and code columns are
    // plain ASCII.
    r.name = QString::fromUtf8(s.name);
    r.code = QString::fromLatin1(s.code);
    r.ycode = QString::fromLatin1(s.ycode);
    r.price1 = Xray_FeeText(s.reading);
    r.price2 = Xray_FeeText(s.taking);
    r.price3 = Xray_FeeText(s.contrast);
    r.dos = QString::number(s.dose);
    // Tested before the append, so the first row alone carries the date.
    if (rows.isEmpty()) r.date = QStringLiteral("19970901");
    rows.append(r);
  }
  return rows;
}

// Derives each row from its number: 10 gives code "X10" and ycode "G100". No contrast fee or dose
// is set here.
QList<RoomFeeRow> Xray_SimpleBuild() {
  QList<RoomFeeRow> rows;
  for (const XraySimpleItem& s : kXraySimple) {
    RoomFeeRow r;
    r.c1 = QString::number(s.no);
    r.name = QString::fromUtf8(s.name);
    r.code = QStringLiteral("X%1").arg(s.no);
    r.ycode = QStringLiteral("G") + QString::number(s.no) + QLatin1Char('0');
    // Two tests choose the fees: whether the number is at most 52, and whether it is one of three
    // exceptions. Of those, 22 falls in the lower range and 81 and 82 in the upper one.
    const bool head = s.no <= 52;
    const bool low = s.no == 22 || s.no == 81 || s.no == 82;
    // The higher amount needs a number up to 52 that is no exception: 21 gives 1740, while 22 and
    // 55 both give 1000.
    r.price1 = head && !low ? QStringLiteral("1740") : QStringLiteral("1000");
    // All four combinations differ here: 21 gives 2090, 22 gives 1045, 55 gives 1680 and 81 gives
    // 1390.
    r.price2 = head ? (low ? QStringLiteral("1045") : QStringLiteral("2090")) : (low ? QStringLiteral("1390") : QStringLiteral("1680"));
    if (rows.isEmpty()) r.date = QStringLiteral("19970101");
    rows.append(r);
  }
  return rows;
}

}  // namespace

// Built once, at the first call, and then kept for the life of the program. The reference stays
// valid, and callers share the same rows.
const QList<RoomFeeRow>& Xray_SpecialTable() {
  static const QList<RoomFeeRow> rows = Xray_SpecialBuild();
  return rows;
}

const QList<RoomFeeRow>& Xray_SimpleTable() {
  static const QList<RoomFeeRow> rows = Xray_SimpleBuild();
  return rows;
}

// Rebuilds the whole grid from one of the two tables. Both use the same column layout and differ
// in the rows and in two headings, so a new column has to be added to the headings, the widths and
// the cells together.
void Xray_ExamGrid_Fill(Spread& grid, bool special) {
  const QList<RoomFeeRow>& rows = special ? Xray_SpecialTable() : Xray_SimpleTable();
  // The reset comes first because it would undo sizes, texts and cell types set before it.
  grid.Reset();
  grid.SetMaxCols(11);
  grid.SetMaxRows(int(rows.size()));
  const QStringList heads{QStringLiteral("No"),
                          special ? QStringLiteral("특수촬영 명칭") : QStringLiteral("단순 촬영"),
                          QStringLiteral("Code"),
                          special ? QStringLiteral("YCode") : QStringLiteral("연"),
                          QStringLiteral("판독료"),
                          QStringLiteral("촬영료"),
                          QStringLiteral("조영제료"),
                          QStringLiteral("Dos"),
                          QStringLiteral("적용일자")};
  // Row 0 is the heading row and grid columns count from 1, hence the shift by one.
  for (int c = 0; c < heads.size(); ++c) grid.SetText(0, c + 1, heads[c]);
  const double widths[] = {4, 40, 7, 12, 8, 8, 8, 5, 12, 8};
  // Ten widths against nine headings: the tenth column holds the button and has no heading. Column
  // 11 is given neither a width nor a text.
  for (int c = 0; c < 10; ++c) grid.SetColWidth(c + 1, widths[c]);
  for (int i = 0; i < rows.size(); ++i) {
    const RoomFeeRow& r = rows[i];
    const QString cells[] = {r.c1, r.name, r.code, r.ycode, r.price1, r.price2, r.price3, r.dos, r.date};
    for (int c = 1; c <= 9; ++c) grid.SetText(i + 1, c, cells[c - 1]);
  }
  // Row and column select the cell that the next two calls act on, so only row 1 gets the "Insert"
  // button, beside the row that carries the date.
  grid.SetRow(1);
  grid.SetCol(10);
  grid.SetCellType(CellType::Button);
  grid.SetTypeButtonText(QStringLiteral("Insert"));
}

// Compares whole codes, trimmed and without regard to case: " xx40 " counts as CT, "XX401" does
// not.
bool Xray_IsCtCode(const QString& code) {
  static const QStringList ct{QStringLiteral("XX40"), QStringLiteral("XX41"), QStringLiteral("XX42"), QStringLiteral("XX43")};
  return ct.contains(Trim(code), Qt::CaseInsensitive);
}

const RoomFeeRoom& Xray_SpecialFeeRoom() {
  // the class follows the code, not the row: a moved row must not turn a CT item into a plain one
  static const RoomFeeRoom r{37, 15, nullptr, true, false, true, QStringLiteral("방사선 특수촬영 기본수가 저장완료"),
                             [](const QString& code) -> int16_t { return Xray_IsCtCode(code) ? 38 : 37; }};
  return r;
}

// Unlike the special room, this one names no function that chooses by code.
const RoomFeeRoom& Xray_SimpleFeeRoom() {
  static const RoomFeeRoom r{32, 15, nullptr, false, false, false, QStringLiteral("방사선 단순촬영 기본수가 저장완료")};
  return r;
}

// Replaces the grid's content with the file's lines. A file that is missing or cannot be opened
// returns false before the grid is touched, so the list shown stays.
bool Xray_UsageList_Read(Spread& list, const QString& file) {
  QFile f(Path_Local(file));
  if (!f.exists() || !f.open(QIODevice::ReadOnly)) return false;
  QString text = Cp949_Decode(f.readAll());
  // Brings both kinds of line end to one form, so that files with a bare line feed split in the
  // same way.
  text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
  QStringList lines = text.split(QLatin1Char('\n'));
  // the last line's CR LF ends it; it does not start another
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  list.ClearRange(1, 1, list.MaxRows(), list.MaxCols(), false);
  // Row 1 is left blank and the lines start below it: a file of two lines fills rows 2 and 3. An
  // empty file leaves just the blank row and still returns true.
  list.SetMaxRows(1);
  for (const QString& line : lines) {
    const int row = list.MaxRows() + 1;
    list.SetMaxRows(row);
    list.SetText(row, 1, line);
  }
  return true;
}

// Writes the non-blank rows, trimmed, one per line. The blank first row that reading leaves is
// skipped, so reading and writing again adds no lines; text typed into it becomes the first line.
// Blank lines inside a file show as blank rows and are gone after the next write. A grid without
// text writes an empty file.
bool Xray_UsageList_Write(const Spread& list, const QString& file) {
  QByteArray bytes;
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString t = Trim(list.GetText(r, 1));
    if (!t.isEmpty()) bytes += Cp949_Encode(t) + "\r\n";
  }
  // written whole or not at all: a failed write keeps the list the file had
  QSaveFile f(Path_Local(file));
  if (!f.open(QIODevice::WriteOnly)) return false;
  f.write(bytes);
  // The result of write needs no test of its own, because commit also returns false after a failed
  // write. Only commit puts the new content in place of the old file.
  return f.commit();
}

}  // namespace qel
