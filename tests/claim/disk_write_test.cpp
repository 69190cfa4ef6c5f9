// Diskette claim files: the claim header and end record of a group, the statement records, the golden
// files of a small month compared byte for byte with lines built from the layouts, and the split.
#include "claim/files/disk_write.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "claim/cls_yb.h"
#include "claim/files/claim_files.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace disk_write_test {

using test::N;
using test::Same_Lines;
using test::X;

// A number of n integer digits and m decimals without the point.
QString D(const QString& whole, const QString& dec, int n, int m) { return N(whole, n) + (dec + QString(m, '0')).left(m); }

// The 18 bytes each expected record begins with: 8 of clinic number, 5 of statement serial, 4 of
// record number, 1 of record kind. The kind therefore sits at index 17, which is why the tests
// below pick records with mid(17, 1).
QString Key(int serial, int rec, const char* kind) {
  return "12345678" + N(QString::number(serial), 5) + N(QString::number(rec), 4) + kind;
}

// Keeps one output grid and one line counter per group between calls. A test fills the list row
// and the statement grids, takes a statement with Stmt, writes it with Write and closes the group
// with Head; only the file tests then call ClaimFiles_Write. Settings, totals and the detail hook
// are globals, so SetUp and TearDown put them back around each test.
class DiskWrite : public ::testing::Test, protected test::StatementGrids {
 protected:
  DiskWrite() : StatementGrids(14) {}
  void SetUp() override {
    // Settings outlive a test, so they are emptied first; the clinic's own values and the two set
    // below must come after this loop or they would be wiped.
    for (int c : {2, 6, 10, 11, 12, 13, 30, 41, 77, 78, 79, 199, 269, 443, 444, 450, 485}) Setup_Ary(c).clear();
    Claim_WriterClinic();
    Setup_Ary(41) = kDisk;
    Setup_Ary(485) = "YES";
    Hosp_Kind = false;
    Approval_No.clear();
    savedInput_ = EdiDetail_Input;
    test::EdiDetail_InputNone();
    Edi_GroupTotals = EdiGroupTotals{};
    QDir().mkpath(Path_Local(kDisk));
    // The usage file has to be on disk before Def_Load below; the dose splitting in the
    // prescription lines depends on it.
    root_.WriteFile("C:\\Qel\\slipyb.ini", "33\r\n");  // usage "3": three doses a day
    Claim_Yb().Def_Load();
    list_.SetMaxRows(10);
    list_.SetMaxCols(45);
    ClearStatement();
  }
  void TearDown() override {
    EdiDetail_Input = savedInput_;
    Claim_Yb().Clear(0, 0);
    Hira_DaysFix = false;
    for (int c : {2, 11, 12, 13, 30, 41, 77, 78, 269, 444, 450, 485}) Setup_Ary(c).clear();
  }

  // List row: the serial number in the row header, the category.
  void Row(int row, int serial, const QString& category) {
    list_.SetText(row, 0, QString::number(serial));
    list_.SetText(row, 3, category);
    list_.SetText(row, 11, "01");
  }
  // Hands the statement the next free line of its column, so that it continues below the statement
  // written before it. The column given here must be the group Disk_Write will choose from the
  // category, because Write stores the counter back under st.group.
  EdiStmt Stmt(int row, int column) {
    EdiStmt st = Statement(row);
    st.nextLine = next_[size_t(column)];
    return st;
  }
  // The line counter is stored after the call because Disk_Write fills in st.group and moves
  // st.nextLine past the records it wrote.
  bool Write(EdiStmt& st) {
    const bool ok = Disk_Write(grids_, st);
    next_[size_t(st.group)] = st.nextLine;
    return ok;
  }
  bool Head(int group, int16_t claimType = 0, const QString& week = "0", int kind = 0, Spread* cha = nullptr) {
    DiskHeadArgs a;
    a.yyyymm = "200803";
    a.group = int16_t(group);
    a.claimType = claimType;
    a.runDate = "20080405";
    a.week = week;
    a.kind = kind;
    a.spCha = cha;
    a.nextLine = &next_[size_t(group)];
    return DiskHead_Fill(grids_, a);
  }
  // Output line of a group: the grid row is the line in the file, the column is the group number.
  QString Out(int row, int col) { return grids_.DiskSpread(DiskOut_Index)->GetText(row, col); }
  // Bytes from..from+n-1 (1-based) of an output line.
  QString Field(const QString& line, int from, int n) { return Cp949_Decode(Cp949_Encode(line).mid(from - 1, n)); }
  // A file that cannot be opened gives the text "<missing>" and not empty bytes, so a missing file
  // is told apart from an empty one when a comparison fails.
  QByteArray File(const QString& name) {
    QFile f(QDir(Path_Local(kDisk)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  test::TempRoot root_;
  ClaimRecordGrids grids_{ClaimForm::F065};
  std::array<int32_t, 10> next_{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
  EdiDetailInputFn savedInput_;
};

// Each line, the last one too, ends in CR LF. Encoding to CP949 comes first, since the record
// widths are counted in bytes and a Korean character takes two.
QByteArray Bytes(const QStringList& lines) {
  QByteArray b;
  for (const QString& l : lines) b += Cp949_Encode(l) + "\r\n";
  return b;
}

// General record (set 621, form 065).
QString General(int serial, const QString& form, const QString& kind, const QString& insurer, const QString& cert,
                const QString& name, const QString& jumin, int days, int care, int total, int share, int claimed,
                const QString& aidKind, const QString& disabled, const QString& code, const QString& firstAdm) {
  // 255 bytes in form 065. The one name fills two 12-byte fields, and the resident number is
  // filled with zeros on the right, so an empty one gives 13 zeros. The amounts begin at byte 118:
  // total 118, co-payment 128, claimed 138. The field positions used in the later tests follow
  // from this layout.
  return Key(serial, 1, "1") + form + kind + X(insurer, 11) + X(cert, 13) + X(name, 12) + X(name, 12) +
         (jumin + QString(13, '0')).left(13) + N(QString::number(days), 3) + N(QString::number(care), 3) + " " + "0" +
         X("", 27) + N(QString::number(total), 10) + N(QString::number(share), 10) + N(QString::number(claimed), 10) +
         N("0", 10) + N("", 31) + X("", 12) + N(aidKind, 2) + N(disabled, 10) + N("", 7) + N("", 5) + X("", 2) + code +
         N(firstAdm, 8) + N("", 10) + N("", 10);
}
// 78 bytes: after the key and three blanks come the class, the code without its point in 5 bytes,
// the date, and the two-digit route, which the golden month has as 00 for the outpatients and 32
// for the inpatient.
QString Diagnosis(int serial, int rec, const QString& cls, const QString& code, const QString& date, const QString& route) {
  return Key(serial, rec, "2") + X("", 3) + cls + X(code, 5) + date + "01" + route + "1" + X("", 6) + X("", 32);
}
// Price and doses carry their decimals without a point: a price of 11000 becomes 0000110000 (9
// digits and 1 decimal), a dose of 1 becomes 000100 (4 and 2). The dose stands at index 52 and the
// daily count at index 58, where the treatment-line test reads them.
QString Line(int serial, int rec, const QString& hang, const QString& mok, const QString& kind, const QString& code,
             const QString& price, const QString& once, const QString& daily, const QString& days, const QString& amount) {
  return Key(serial, rec, "3") + X("", 4) + hang + mok + kind + X(code, 9) + X("", 6) + D(price, "", 9, 1) +
         D(once, "", 4, 2) + D(daily, "", 4, 2) + N(days, 3) + N(amount, 10) + N("", 8) + X("", 15) + N("", 3) +
         N("", 2) + N("", 8) + N("", 5) + X("", 32) + X("", 5);
}
// Same layout as a treatment line but kind 5, with price and amount left at zero. The issue date
// and the issue serial take the 8 and 5 bytes that a treatment line leaves as zeros.
QString PsLine(int serial, int rec, const QString& code, const QString& date, const QString& seq) {
  return Key(serial, rec, "5") + X("", 4) + "03" + "01" + "3" + X(code, 9) + X("", 6) + N("", 10) + D("1", "", 4, 2) +
         D("3", "", 4, 2) + "003" + N("", 10) + N("", 8) + X("", 15) + "003" + "00" + date + seq + X("", 32) + X("", 5);
}
// 745 bytes, of which the text takes 700. The 4-digit line number names the record in the same
// statement that the note belongs to; 0000 stands in notes on the whole statement.
QString Detail(int serial, int rec, const QString& level, const QString& line, const QString& code, const QString& text) {
  return Key(serial, rec, "8") + X("", 4) + level + N("", 13) + N(line, 4) + code + X(text, 700);
}
// 259 bytes in form 065. The cha argument must be exactly 28 bytes (10 + 8 + 6 + 4), or every
// field after it shifts. The count starts at byte 101 and cha at byte 168.
QString Header(const QString& f13, const QString& f14, int count, int total, int share, int claimed,
               const QString& cha) {
  return Key(0, 0, "0") + "01" + "4" + "H1" + "00" + "0" + "0" + "A" + "1" + f13 + X(f14, 1) + X("", 18) + "200803" +
         "20080405" + X("김원장", 12) + X("이작성", 12) + "8001011234567" + N(QString::number(count), 6) +
         N(QString::number(total), 12) + N(QString::number(share), 12) + N(QString::number(claimed), 12) + N("0", 12) +
         N("0", 12) + " " + cha + X("", 5) + X("", 35) + N("", 12) + N("", 12);
}
// Just a key: the clinic number, then nines for serial, record number and kind, 18 bytes in all.
QString End() { return "12345678" "99999" "9999" "9"; }

// The fixture month: two health-insurance outpatients and one inpatient, written as the run does them
// (statements, each group's header once it is finished), then the files.
TEST_F(DiskWrite, GoldenMonthGivesTheFilesByteForByte) {
  ClaimFilesRun run;
  run.edi = false;
  run.yymm = "0803";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));

  // serial 1: two visit days, fee lines of three categories, two diagnoses, two prescription lines
  Row(1, 1, "21");
  Amounts(15000, 4500, 10500);
  Patient("9876543210", "12345678901", "홍길동", "8001011234567");
  // Row 113 holds the number of visit days; the rows from 121 on hold the counts by day, so row
  // 123 is day 3. The general record is expected to show 2 visit days and 3 care days.
  fee_.SetText(113, 2, "2");
  fee_.SetText(123, 2, "3");  // day 3 counts three care days
  fee_.SetText(2, 4, "11000");
  fee_.SetText(7, 5, "4000");
  fee_.SetText(14, 4, "900");
  // The code AA154000 is expected in the file as AA154: the 000 after the fifth character goes.
  FeeLine(2, "01", "01", "1", "AA154000", "11000", "1", "1", "11000");
  fee_.SetText(2, 24, "야간 가산 사유");
  FeeLine(3, "02", "01", "1", "B1010", "4000", "1", "1", "4000");
  // Three a day for three days at 100 makes 900. Usage "3" splits the daily 3 into 1 per dose,
  // three times a day, so the record shows dose 1, daily 3, days 3.
  FeeLine(4, "03", "01", "3", "641900010", "100", "3", "3", "900", "3");
  dis_.SetText(1, 1, "J00");
  dis_.SetText(1, 4, "20080310");  // the first diagnosis takes the statement's start
  // The file is expected to hold K297: upper case and without the point. Row 2 of the grid stays
  // empty, yet the record numbers run on without a gap.
  dis_.SetText(3, 1, "k29.7");
  dis_.SetText(3, 3, "1");
  dis_.SetText(3, 4, "20080310");
  ps_.SetMaxRows(3);
  for (int r = 1; r <= 2; ++r) {
    ps_.SetText(r, 1, "20080303");
    ps_.SetText(r, 2, "00001");
    ps_.SetText(r, 5, "3");
    ps_.SetText(r, 6, r == 1 ? "641900010" : "642100020");
    ps_.SetText(r, 7, "1");
    ps_.SetText(r, 8, "3");
    ps_.SetText(r, 9, "3");
    ps_.SetText(r, 11, "3");
    ps_.SetText(r, 12, "12");
  }
  EdiStmt a = Stmt(1, 2);
  // The index is the day of the month: visits on the 3rd and the 10th.
  a.days[3] = a.days[10] = 1;
  a.startYmd = "20080303";
  // Disk_Write adds the amounts to the group totals, but the number of statements is counted by
  // the caller, and the header's count is read from here.
  Edi_GroupTotals.outCount = 1;
  ASSERT_TRUE(Write(a)) << grids_.Record_Refused.toStdString();
  EXPECT_EQ(a.group, 2);
  // Disk_Write notes the record number of each written line in the grid: fee row 2 became record
  // 4, after the general record and two diagnoses. The JS002 note points to its line through this
  // number.
  EXPECT_EQ(fee_.GetText(2, 29), "4");
  EXPECT_EQ(ps_.GetText(2, 14), "8");

  // serial 2: one visit, one diagnosis, no line
  Row(2, 2, "21");
  ClearStatement();
  Amounts(5000, 1500, 3500);
  Patient("1234500000", "98765432100", "KIM", "9001011234567");
  fee_.SetText(113, 2, "1");
  dis_.SetText(1, 1, "I10");
  EdiStmt b = Stmt(2, 2);
  // No start date is set on this statement; the expected diagnosis date, 20080312, is its one
  // visit day.
  b.days[12] = 1;
  Edi_GroupTotals.outCount = 2;
  ASSERT_TRUE(Write(b));

  // Each rate goes into the header at a fixed width without its point: 22.5 becomes 002250,
  // 0.8512345 becomes 08512345, 1.5 becomes 0150, and the fee 123456 fills 10 digits.
  Spread cha(8, 2);
  cha.SetText(3, 2, "22.5");
  cha.SetText(6, 2, "0.8512345");
  cha.SetText(7, 2, "1.5");
  cha.SetText(8, 2, "123456");
  ASSERT_TRUE(Head(2, 0, "0", 0, &cha));

  // group 1: an inpatient whose claim period starts after the admission
  Edi_GroupTotals = EdiGroupTotals{};
  // There is one set of totals, for the group being written. It may be reset only after the
  // previous group's header is filled, and must be reset before the next group's first statement,
  // or sums of both groups would mix.
  Edi_GroupTotals.inCount = 1;
  Row(3, 1, "20");
  // Column 24 is the first admission and column 37 the start of this claim period. The general
  // record carries the admission; the first diagnosis takes the period start, 20080305.
  list_.SetText(3, 24, "20080301");
  list_.SetText(3, 37, "20080305");
  ClearStatement();
  Amounts(300000, 60000, 240000);
  Patient("1111111111", "22222222222", "박환자", "7001011234567");
  // With the 5 stay days set below, these 2 make the 7 care days expected in the general record.
  fee_.SetText(116, 2, "2");
  dis_.SetText(1, 1, "I10");
  dis_.SetText(2, 1, "E11");
  dis_.SetText(2, 4, "20080220");  // before the admission: the admission date
  EdiStmt c = Stmt(3, 1);
  c.startYmd = "20080305";
  c.stayDays = 5;
  c.periodMemo = true;
  ASSERT_TRUE(Write(c));
  ASSERT_TRUE(Head(1, 0, "0", 0, &cha));

  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  // The inpatient file comes first although its group was written last: the order follows the
  // group number, not the order of writing.
  EXPECT_EQ(written, QStringList({"08030.B51", "08030.B01"}));

  const QStringList b01 = {
      Header("2", "0", 2, 20000, 6000, 14000, N("123456", 10) + "08512345" + "002250" + "0150"),
      General(1, "03", "4", "9876543210", "12345678901", "홍길동", "8001011234567", 2, 3, 15000, 4500, 10500, "", "", "0", ""),
      Diagnosis(1, 2, "1", "J00", "20080303", "00"),
      Diagnosis(1, 3, "3", "K297", "20080310", "00"),
      Line(1, 4, "01", "01", "1", "AA154", "11000", "1", "1", "1", "11000"),
      Line(1, 5, "02", "01", "1", "B1010", "4000", "1", "1", "1", "4000"),
      Line(1, 6, "03", "01", "3", "641900010", "100", "1", "3", "3", "900"),
      PsLine(1, 7, "641900010", "20080303", "00001"),
      PsLine(1, 8, "642100020", "20080303", "00001"),
      Detail(1, 9, "2", "4", "JS002", "야간 가산 사유"),
      General(2, "03", "4", "1234500000", "98765432100", "KIM", "9001011234567", 1, 1, 5000, 1500, 3500, "", "", "0", ""),
      Diagnosis(2, 2, "1", "I10", "20080312", "00"),
      End(),
  };
  Same_Lines(File("08030.B01"), b01);
  // The byte comparison covers the encoding and the line ends too, and would catch a stray byte
  // after the end record.
  EXPECT_EQ(File("08030.B01"), Bytes(b01));

  // the inpatient header: no differential fee, no week unit; the period after the admission
  const QStringList b51 = {
      Header("1", "", 1, 300000, 60000, 240000, N("", 10) + N("", 8) + N("", 6) + N("", 4)),
      General(1, "02", "4", "1111111111", "22222222222", "박환자", "7001011234567", 5, 7, 300000, 60000, 240000, "", "",
              "0", "20080301"),
      Diagnosis(1, 2, "1", "I10", "20080305", "32"),
      Diagnosis(1, 3, "2", "E11", "20080301", "32"),
      End(),
  };
  Same_Lines(File("08030.B51"), b51);
  EXPECT_EQ(File("08030.B51"), Bytes(b51));
}

// A group over 1,400,000 bytes goes on in the next numbered file, which begins with a general record;
// only the first holds the header, only the last the end record.
TEST_F(DiskWrite, LargeGroupContinuesInTheNextFile) {
  ClaimFilesRun run;
  run.edi = false;
  run.yymm = "0803";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  // The notes alone give 200 x 10 x 747 bytes with line ends, 1,494,000 in all: enough to pass the
  // limit once and far too little to pass it twice, so exactly two files are expected. List row 1
  // is reused; only the serial changes.
  for (int s = 1; s <= 200; ++s) {
    Row(1, s, "21");
    ClearStatement();
    Amounts(1000, 300, 700);
    dis_.SetText(1, 1, "J00");
    // ten notes of 745 bytes each
    for (int k = 0; k < 10; ++k) FeeLine(2 + k, "MO", "", "", "", "", "", "", "");
    for (int k = 0; k < 10; ++k) fee_.SetText(2 + k, 12, QString("메모 %1-%2").arg(s).arg(k));
    EdiStmt st = Stmt(1, 2);
    st.days[5] = 1;
    ++Edi_GroupTotals.outCount;
    ASSERT_TRUE(Write(st));
  }
  ASSERT_TRUE(Head(2));
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList({"08030.B01", "08030.B02"}));
  const QByteArray f1 = File("08030.B01"), f2 = File("08030.B02");
  // At least the limit, not at most: the file is closed after the statement that reaches it, so
  // that a statement is never divided.
  EXPECT_GE(f1.size(), ClaimFile_SplitBytes);
  EXPECT_EQ(f1.at(17), '0');  // the header
  EXPECT_EQ(f2.at(17), '1');  // a statement's general record
  EXPECT_EQ(f2.left(8), "12345678");
  EXPECT_TRUE(f2.endsWith(Cp949_Encode(End()) + "\r\n"));
  EXPECT_FALSE(f1.contains("999999999"));
  // The header in the first file counts the statements of both files.
  EXPECT_EQ(Field(Out(1, 2), 101, 6), "000200");
}

// The category decides the form code, the kind digit, the group and whether the amounts enter the
// totals. 11 and 22 both land in group 0, but only 11 is counted.
TEST_F(DiskWrite, CategoriesChooseFormGroupAndColumn) {
  struct C {
    const char* cat;
    const char* form;
    const char* kind;
    int column;
    bool counted;
  };
  for (const C& c : {C{"20", "02", "4", 1, true}, C{"21", "03", "4", 2, true}, C{"31", "02", "5", 3, true},
                     C{"32", "03", "5", 4, true}, C{"11", "03", "0", 0, true}, C{"71", "02", "0", 7, true},
                     C{"22", "02", "0", 0, false}}) {
    SCOPED_TRACE(c.cat);
    Edi_GroupTotals = EdiGroupTotals{};
    Row(1, 1, c.cat);
    ClearStatement();
    Amounts(1000, 300, 700);
    EdiStmt st = Stmt(1, c.column);
    ASSERT_TRUE(Write(st));
    EXPECT_EQ(st.group, c.column);
    // With no diagnosis and no treatment line the statement is a single record, so the line before
    // nextLine is its general record.
    const QString g = Out(st.nextLine - 1, c.column);
    EXPECT_EQ(g.mid(18, 2), c.form);
    EXPECT_EQ(g.mid(20, 1), c.kind);
    // The amount goes to the inpatient or the outpatient sum by category; adding both lets one
    // check serve every case.
    const int total = Edi_GroupTotals.in[0] + Edi_GroupTotals.out[0];
    EXPECT_EQ(total, c.counted ? 1000 : 0);  // a category outside the table counts nowhere
  }
}

TEST_F(DiskWrite, CareDaysAndDayFields) {
  // a clinic outpatient: one visit, two days counted on the start day, five medication days (450)
  auto db = Database::Open("C:\\QEL\\DB\\Tuyak.mdb", Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->ExecScript("create table tuyak (chtno text, ymd text, tn1 integer);"
                             "insert into tuyak values ('100', '20080305', 5);"));
  db.reset();
  Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Hira_DaysFix = true;
  const int f12 = 83, f13 = 86;
  struct C {
    const char* what;
    QString s450;
    int16_t claimType;
    int medTotal, earlier;
    QString caseCode;
    const char* days;
    const char* care;
  };
  // For an additional claim the days already claimed are taken from the medication total: 6 - 4
  // gives 002, while 3 - 9 stops at 000. Its visit days are 000, as they are for the special code,
  // which is matched although given in lower case.
  const C cases[] = {
      {"450 YES: the medication days", "YES", 0, 0, 0, "", "001", "005"},
      {"450 off: the counted days", "", 0, 0, 0, "", "001", "002"},
      {"additional claim: the days already claimed come off", "", 2, 6, 4, "", "000", "002"},
      {"additional claim: never below 0", "", 2, 3, 9, "", "000", "000"},
      {"special code D", "", 0, 0, 0, "d", "000", "002"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.what);
    Setup_Ary(450) = c.s450;
    Row(1, 1, "21");
    ClearStatement();
    fee_.SetText(113, 2, "1");
    fee_.SetText(125, 2, "2");
    dis_.SetText(1, 1, "J00");
    dis_.SetText(2, 9, c.caseCode);
    EdiStmt st = Stmt(1, 2);
    st.chartNo = "100";
    st.days[5] = 1;
    st.claimType = c.claimType;
    st.medDayTotal = c.medTotal;
    st.earlierDays = c.earlier;
    // Remembered before the write, which moves nextLine past the whole statement.
    const int general = st.nextLine;
    ASSERT_TRUE(Write(st));
    const QString g = Out(general, 2);
    EXPECT_EQ(Field(g, f12, 3), c.days);
    EXPECT_EQ(Field(g, f13, 3), c.care);
  }
}

TEST_F(DiskWrite, TreatmentLinesCodesAndDoses) {
  Row(1, 1, "21");
  ClearStatement();
  Setup_Ary(444) = "YES";
  Amounts(1000, 300, 700);
  fee_.SetText(2, 4, "100");   // category 1
  fee_.SetText(12, 4, "100");  // category 9
  fee_.SetText(14, 4, "100");  // category 10
  // Characters 6 to 8 are 000, so the code is cut to AB123. AB12301AB on the next row has other
  // characters there and stays whole, and so does M0001000, which is of kind 2.
  FeeLine(2, "01", "01", "1", "AB123000X", "10", "1", "1", "10");
  FeeLine(3, "01", "01", "1", "AB12301AB", "10", "1", "1", "10");
  // The second code, 07, is replaced by 99 in the record, and the change is written back into the
  // fee grid, as the last check shows.
  FeeLine(4, "02", "07", "1", "C1111", "10", "1", "1", "10");
  // A third of 1 is 0.33, and three times that is 0.99, less than the real daily 1; such a line is
  // written as dose 1, once a day. On the next row 3 divides evenly and gives 1 x 3.
  FeeLine(5, "03", "01", "3", "641900010", "10", "1", "3", "30", "3");  // 0.33 x 3 < 1
  FeeLine(6, "03", "01", "3", "642100020", "10", "3", "3", "90", "3");  // 1 x 3
  FeeLine(7, "03", "01", "2", "M0001000", "10", "2", "1", "20");
  // Gives a JS009 note pointing to record 0007: the general record is 1, there is no diagnosis,
  // and this is the sixth line.
  fee_.SetText(7, 12, "재료 이름");
  EdiStmt st = Stmt(1, 2);
  st.days[4] = 1;
  ASSERT_TRUE(Write(st));
  // co-payment 0 by setting 444, in the record and the totals
  EXPECT_EQ(Field(Out(2, 2), 128, 10), "0000000000");
  EXPECT_EQ(Edi_GroupTotals.out[1], 0);
  QStringList got;
  // Row 2 is the general record, so reading starts at 3. Plain character positions serve here
  // because the only Korean text, that of the note, stands at the end of its record.
  for (int r = 3; r < st.nextLine; ++r) {
    const QString l = Out(r, 2);
    if (l.mid(17, 1) == "3") got << l.mid(22, 5) + "|" + l.mid(27, 9).trimmed() + "|" + l.mid(52, 6) + "|" + l.mid(58, 6);
    if (l.mid(17, 1) == "8") got << l.mid(40, 5) + "|" + l.mid(36, 4) + "|" + l.mid(45, 10).trimmed();
  }
  EXPECT_EQ(got.join("\n").toStdString(),
            "01011|AB123|000100|000100\n"
            "01011|AB12301AB|000100|000100\n"
            "02991|C1111|000100|000100\n"
            "03013|641900010|000100|000100\n"
            "03013|642100020|000100|000300\n"
            "03012|M0001000|000100|000200\n"
            "JS009|0007|재료 이름");
  EXPECT_EQ(fee_.GetText(4, 7), "99");
}

TEST_F(DiskWrite, GeneralRecordFieldsByFormAndClaim) {
  const int f15 = 90, f21 = 158, f23 = 201, f24 = 203, f25 = 213, f28 = 227, f29 = 228;
  {
    // a hospital's medical-aid inpatient: every day of the month, the aid kind, the disabled sum with the
    // advance payment, an earlier claim's numbers with code 3
    Hosp_Kind = true;
    Row(1, 1, "30");
    list_.SetText(1, 24, "20080301");
    list_.SetText(1, 37, "20080310");
    ClearStatement();
    // The last two amounts, 700 and 300, go together into the disabled field as 1000, and the same
    // 1000 goes into the group's fifth sum.
    Amounts(5000, 0, 4000, 700, 300);
    fee_.SetText(105, 2, "1");
    fee_.SetText(73, 2, "1234567");
    fee_.SetText(74, 2, "00012");
    fee_.SetText(75, 2, "AB");
    EdiStmt st = Stmt(1, 3);
    st.days[10] = st.days[11] = 1;
    st.stayDays = 2;
    ASSERT_TRUE(Write(st));
    const QString g = Out(2, 3);
    // One digit for each of 31 days, with 9 on the 10th and the 11th, the days marked above.
    EXPECT_EQ(Field(g, f21, 31), "000000000990000000000000000000"  "0");
    EXPECT_EQ(Field(g, f23, 2), "01");
    EXPECT_EQ(Field(g, f24, 10), "0000001000");
    EXPECT_EQ(Field(g, f25, 14), "123456700012AB");
    // The code 3 for an earlier claim, followed by the first admission of column 24, not the
    // period start of column 37.
    EXPECT_EQ(Field(g, f28, 9), "320080301");
    EXPECT_EQ(Field(g, 89, 1), "9");  // 정액정률구분 of a hospital's inpatient
    EXPECT_EQ(Edi_GroupTotals.in[4], 1000);  // the advance payment counts for inpatients too
    // Must be off again before the next block, whose outpatients belong to a clinic and not a
    // hospital.
    Hosp_Kind = false;
  }
  {
    // form 066: 공상등구분 a blank, the public-official-injury code of row 87, "H" from 200804; 지원금
    ClaimRecordGrids g066(ClaimForm::F066);
    struct C {
      const char* cat;
      const char* r87;
      int16_t gb6;
      const char* month;
      const char* want;
    };
    // From 200804 gb6 decides: 2 gives H even where row 87 holds 7, and 3 gives C. In 200803 gb6 2
    // has no effect and the field stays blank. A category ending in a point gives 1.
    for (const C& c : {C{"21", "", 0, "200803", " "}, C{"21.", "", 0, "200803", "1"}, C{"21", "7", 0, "200803", "7"},
                       C{"21", "7", 2, "200804", "H"}, C{"21", "", 3, "200804", "C"}, C{"21", "", 2, "200803", " "}}) {
      Row(1, 1, c.cat);
      ClearStatement();
      Amounts(1000, 300, 700);
      fee_.SetText(87, 3, c.r87);
      fee_.SetText(89, 5, "55");
      EdiStmt st = Stmt(1, 2);
      st.yyyymm = c.month;
      st.gb6 = c.gb6;
      st.nextLine = 2;
      ASSERT_TRUE(Disk_Write(g066, st));
      const QString l = g066.DiskSpread(DiskOut_Index)->GetText(2, 2);
      EXPECT_EQ(Field(l, f15, 1), c.want) << c.cat << c.r87 << c.gb6;
      // The 255 bytes of form 065 and a 10-digit support amount at byte 256, taken from row 89.
      EXPECT_EQ(Cp949_Encode(l).size(), 265);
      EXPECT_EQ(Field(l, 256, 10), "0000000055");
    }
    // 065: a 공상 sub-category writes "1", the others "0"
    Row(1, 1, "20.");
    ClearStatement();
    EdiStmt st = Stmt(1, 1);
    ASSERT_TRUE(Write(st));
    EXPECT_EQ(Field(Out(st.nextLine - 1, 1), f15, 1), "1");
    EXPECT_EQ(Field(Out(st.nextLine - 1, 1), f29 - 1, 1), "0");
  }
}

// A statement is written whole or not at all: when one value is refused, its lines, its line
// counter and the group totals stay as they were, even though the records before the bad value
// were acceptable.
TEST_F(DiskWrite, ARefusedValueLeavesNoPartOfTheStatement) {
  Row(1, 1, "21");
  ClearStatement();
  Amounts(1000, 300, 700);
  dis_.SetText(1, 1, "J00");
  fee_.SetText(2, 4, "100");
  // The negative amount is what gets refused; the general record and the diagnosis before it are
  // valid.
  FeeLine(2, "01", "01", "1", "AA154", "100", "1", "1", "-5");
  EdiStmt st = Stmt(1, 2);
  EXPECT_FALSE(Disk_Write(grids_, st));
  EXPECT_EQ(st.nextLine, 2);
  EXPECT_TRUE(Out(2, 2).isEmpty());
  EXPECT_TRUE(Out(3, 2).isEmpty());
  EXPECT_EQ(Edi_GroupTotals.out[0], 0);
  // a memo database that cannot be read: the statement is not written either
  ClearStatement();
  Amounts(1000, 300, 700);
  // The error text of the gathering step is passed on unchanged as the reason of refusal. TearDown
  // puts the original function back.
  EdiDetail_Input = [](const EdiStmt&) {
    EdiDetailInput in;
    in.error = "ask_memo: no such table";
    return in;
  };
  EdiStmt st2 = Stmt(1, 2);
  EXPECT_FALSE(Disk_Write(grids_, st2));
  EXPECT_EQ(grids_.Record_Refused, "ask_memo: no such table");
  EXPECT_TRUE(Out(2, 2).isEmpty());
  EXPECT_EQ(Edi_GroupTotals.out[0], 0);
}

TEST_F(DiskWrite, HeaderFieldsByGroupKindAndSettings) {
  Spread cha(8, 2);
  cha.SetText(8, 2, "5000");
  struct C {
    const char* what;
    int group, kind;
    int16_t claimType;
    QString week, s13, s78;
    bool hosp, inpatients;
    // 보험자종별, 수록사양, 청구구분, 의료급여진료구분, 진료구분, 진료형태, 청구단위, 작성자주민, 차등수가
    const char* want;
  };
  // The differential fee appears just for group 2 with kind 0. Claim type 3 is written as 0, a
  // hospital's week as a blank. A hyphen in the writer's number is dropped and an empty number
  // becomes 13 zeros. For group 4, setting 13 decides the medical-aid digit: 04 gives 1, 21 gives
  // 2.
  const C cases[] = {
      {"group 2: the differential fee", 2, 0, 0, "0", "41", "8001011234567", false, false,
       "4|H1|0|0|1|2|0|8001011234567|0000005000"},
      {"group 1: none", 1, 0, 1, "0", "41", "800101-1234567", false, true, "4|H1|1|0|1|1| |8001011234567|0000000000"},
      {"누락청구 as 일반청구", 2, 0, 3, "2", "41", "", false, false, "4|H1|0|0|1|2|2|0000000000000|0000005000"},
      {"a hospital's week: blank", 2, 0, 2, "2", "31", "", true, false, "4|H1|2|0|1|2| |0000000000000|0000005000"},
      {"day ward of a psychiatric run", 1, 10, 0, "0", "41", "", false, true, "5|H2|0|2|5|5| |0000000000000|0000000000"},
      {"psychiatric outpatients", 2, 9, 0, "0", "41", "", false, false, "5|H2|0|2|5|4| |0000000000000|0000000000"},
      {"medical-aid outpatients of a clinic", 4, 0, 0, "0", "04", "", false, false,
       "5|H1|0|1|1|2|0|0000000000000|0000000000"},
      {"medical-aid outpatients of kind 21", 4, 0, 0, "0", "21", "", false, false,
       "5|H1|0|2|1|2|0|0000000000000|0000000000"},
  };
  for (const C& c : cases) {
    SCOPED_TRACE(c.what);
    Setup_Ary(13) = c.s13;
    Setup_Ary(78) = c.s78;
    Hosp_Kind = c.hosp;
    Edi_GroupTotals = EdiGroupTotals{};
    (c.inpatients ? Edi_GroupTotals.inCount : Edi_GroupTotals.outCount) = 3;
    ASSERT_TRUE(Head(c.group, c.claimType, c.week, c.kind, &cha));
    const QString h = Out(1, c.group);
    ASSERT_EQ(Cp949_Encode(h).size(), 259);
    const QString got = Field(h, 21, 1) + "|" + Field(h, 22, 2) + "|" + Field(h, 26, 1) + "|" + Field(h, 27, 1) + "|" +
                        Field(h, 29, 1) + "|" + Field(h, 30, 1) + "|" + Field(h, 31, 1) + "|" + Field(h, 88, 13) + "|" +
                        Field(h, 168, 10);
    EXPECT_EQ(got.toStdString(), c.want);
    EXPECT_EQ(Field(h, 101, 6), "000003");
  }
  Hosp_Kind = false;
  // the end record follows the last statement line: line 57 gives 58
  next_[3] = 58;
  Edi_GroupTotals = EdiGroupTotals{};
  ASSERT_TRUE(Head(3));
  EXPECT_EQ(Out(58, 3), End());
  EXPECT_EQ(next_[3], 59);
  // form 066: I1 and the support sum of the same care form
  ClaimRecordGrids g066(ClaimForm::F066);
  Edi_GroupTotals.outCount = 1;
  // The two sums differ so that the choice shows: group 2 is an outpatient group, so the header
  // must hold 77, not 5 and not 82.
  Edi_GroupTotals.outSupport = 77;
  Edi_GroupTotals.inSupport = 5;
  int32_t line = 2;
  DiskHeadArgs a;
  a.yyyymm = "200803";
  a.group = 2;
  a.nextLine = &line;
  ASSERT_TRUE(DiskHead_Fill(g066, a));
  const QString h = g066.DiskSpread(DiskOut_Index)->GetText(1, 2);
  EXPECT_EQ(Cp949_Encode(h).size(), 271);
  EXPECT_EQ(Field(h, 22, 2), "I1");
  EXPECT_EQ(Field(h, 260, 12), "000000000077");
  // Filling the same header again with a psychiatric kind changes I1 to I2.
  a.kind = 9;
  ASSERT_TRUE(DiskHead_Fill(g066, a));
  EXPECT_EQ(Field(g066.DiskSpread(DiskOut_Index)->GetText(1, 2), 22, 2), "I2");
}

// The diskette statement ends with its specific details from the same gathering as EDI: the
// prescription notes of Qel_Ask attach to the outside-prescription record by its record number.
TEST_F(DiskWrite, SpecificDetailsFollowTheStatementRecords) {
  ClaimRecordGrids g066(ClaimForm::F066);
  Row(1, 1, "32");
  ClearStatement();
  Amounts(1000, 0, 1000);
  fee_.SetText(16, 4, "100");  // category 12: 03 03
  FeeLine(2, "03", "03", "3", "D2", "10", "3", "1", "30");
  fee_.SetText(2, 11, "F2");
  fee_.SetText(117, 2, "0");
  fee_.SetText(118, 2, "2");
  dis_.SetText(1, 1, "J00");
  dis_.SetText(1, 2, "기관지염(급성)");
  dis_.SetText(1, 8, "v193");
  ps_.SetMaxRows(2);
  ps_.SetText(1, 1, "20080305");
  ps_.SetText(1, 2, "00001");
  ps_.SetText(1, 6, "D2");
  ps_.SetText(1, 10, "F2");
  // Stands in for the gathering of notes from the database. The memo and the approval carry the
  // date of the visit, and psIssue returns date and serial together, the 13 digits that a
  // prescription-level note shows.
  EdiDetail_Input = [](const EdiStmt&) {
    EdiDetailInput in;
    EdiAskMemo m;
    m.ymd = "20080305";
    m.code = "MT017";
    m.memo = {"D2", "1", "사유", {}, {}, {}, {}};
    in.memos = {m};
    in.approvals = {{"20080305", "b005", "1234567890ABCDEFGHIJKLM"}};
    in.psDates = {"20080305"};
    in.psIssue = [](const QString& ymd) { return ymd + "00001"; };
    return in;
  };
  EdiStmt st = Stmt(1, 4);
  st.days[5] = 1;
  st.startYmd = "20080305";
  st.nextLine = 2;
  ASSERT_TRUE(Disk_Write(g066, st));
  QStringList got;
  for (int r = 2; r < st.nextLine; ++r) {
    const QString l = g066.DiskSpread(DiskOut_Index)->GetText(r, 4);
    if (l.mid(17, 1) == "8")
      got << l.mid(13, 4) + "|" + l.mid(22, 1) + "|" + l.mid(23, 13) + "|" + l.mid(36, 4) + "|" + l.mid(40, 5) + "|" +
                 Field(l, 46, 30).trimmed();
  }
  // Codes come out in upper case (V193, B005), and the approval number loses its first 10
  // characters, leaving ABCDEFGHIJKLM.
  EXPECT_EQ(got.join("\n").toStdString(),
            "0005|1|0000000000000|0000|MS002|002\n"
            "0006|1|0000000000000|0000|MT002|V193\n"
            "0007|1|0000000000000|0000|MT018|B005\n"
            "0008|1|0000000000000|0000|MT019|ABCDEFGHIJKLM\n"
            "0009|1|0000000000000|0000|MX999|기관지염(급성)\n"
            "0010|2|0000000000000|0003|JT010|1/사유\n"
            "0011|3|2008030500001|0004|JT010|1/사유");
}

}  // namespace
}  // namespace qel
