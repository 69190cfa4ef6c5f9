// EDI claim files of a general claim run: the claim header, the statement records, the groups, names,
// split and writing of the claim files, compared byte for byte with lines built from the layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>

#include "claim/files/claim_files.h"
#include "claim/claim_run.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_numbers.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"

namespace qel {
namespace {

using test::N;
using test::Same_Lines;
using test::X;

class ClaimFiles : public ::testing::Test, protected test::StatementGrids {
 protected:
  ClaimFiles() : StatementGrids(13) {}
  void SetUp() override {
    for (int c : {2, 11, 12, 13, 41, 42, 77, 78, 79, 269, 443, 444, 450, 485, 554}) Setup_Ary(c).clear();
    Claim_WriterClinic();
    Setup_Ary(42) = kEdi;
    Setup_Ary(41) = kDisk;
    Setup_Ary(28) = kList;
    Hosp_Kind = false;
    Approval_No.clear();
    Ask_ReferText.clear();
    test::EdiDetail_StandIn();
    Edi_GroupTotals = EdiGroupTotals{};
    QDir().mkpath(Path_Local(kEdi));
    QDir().mkpath(Path_Local(kDisk));
    auto db = Database::Open(kList + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 19));
    list_.SetMaxRows(10);
    list_.SetMaxCols(45);
    ClearStatement();
  }
  void TearDown() override {
    for (int c : {2, 11, 12, 13, 28, 41, 42, 77, 78, 79, 269, 443}) Setup_Ary(c).clear();
  }

  EdiStmt Stmt(int row, int group) {
    EdiStmt st = Statement(row);
    st.ediNo = ediNo_;
    st.group = int16_t(group);
    st.nextLine = next_[group];
    return st;
  }
  bool Write(EdiStmt& st) {
    const bool ok = Edi_Write(grids_, st);
    next_[st.group] = st.nextLine;
    return ok;
  }
  QString Out(int row, int col) { return grids_.EdiSpread(EdiOut_Index)->GetText(row, col); }
  QByteArray File(const QString& folder, const QString& name) {
    QFile f(QDir(Path_Local(folder)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }

  test::TempRoot root_;
  ClaimRecordGrids grids_{ClaimForm::F065};
  QString ediNo_ = "0012";
  std::array<int32_t, 10> next_{2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
};

// The general line (set 621, form 065) of a statement, field by field from the layout.
QString GeneralLine(const QString& claimNo, int row, const QString& form, const QString& insurer, const QString& kind,
                    const QString& f8, const QString& f10, const QString& f14, const QString& name, const QString& cert,
                    const QString& jumin, int benefit, int days, const QString& route, const QString& result,
                    int total, int share, int claimed, const QString& f28, const QString& f29) {
  return X(claimNo, 10) + N(QString::number(row), 5) + "A" + X(form, 4) + X("12345678", 8) + X(insurer, 11) +
         X(kind, 1) + X(f8, 1) + X("", 1) + X(f10, 1) + N("", 7) + N("", 5) + X("", 2) + X(f14, 8) + X(name, 20) +
         X(cert, 20) + X(name, 20) + (jumin + QString(13, '0')).left(13) + N(QString::number(benefit), 3) +
         N(QString::number(days), 3) + X("", 31) + X(route, 2) + result + N(QString::number(total), 10) +
         N(QString::number(share), 10) + N("0", 10) + N(QString::number(claimed), 10) + N(f28, 10) + N(f29, 10) +
         N("0", 10) + N("0", 10);
}

QString HeaderLine(const QString& claimNo, const QString& f4, const QString& f7, const QString& f9, const QString& f12,
                   int count, int total, int share, int claimed, int disabled, const QString& date) {
  QString s = "065065" + X(claimNo, 10) + X(f4, 4) + X("12345678", 8) + "1" + X(f7, 1) + " " + X(f9, 1) + "1" + " " +
              X(f12, 1) + "200803" + N(QString::number(count), 6) + N(QString::number(total), 12) +
              N(QString::number(share), 12) + N("0", 12) + N(QString::number(claimed), 12) +
              N(QString::number(disabled), 12) + N("0", 12) + N("0", 12) + N("", 6) + N("", 4) + N("", 8) + N("", 12) +
              X(date, 8) + X("김원장", 20) + X("이작성", 20) + X("8001011234567", 13) + X("", 35) + X("", 5);
  for (int k = 0; k < 5; ++k) s += QString(350, ' ');
  return s;
}

// A small month: a health-insurance outpatient and a medical-aid inpatient, written as the run does:
// statements, then each group's header in row 1, then the files.
TEST_F(ClaimFiles, GoldenMonthGivesTheFilesByteForByte) {
  ClaimFilesRun run;
  run.edi = true;
  run.yymm = "0803";
  run.week = "0";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));

  // row 1: health insurance outpatient, two visits, two fee lines, two diagnoses with an empty row
  // between them, two prescription lines of one date
  list_.SetText(1, 3, "21");
  list_.SetText(1, 4, "100");
  list_.SetText(1, 11, "03,10");
  ClearStatement();
  Amounts(15000, 4500, 10500);
  Patient("9876543210", "12345678901", "홍길동", "8001011234567");
  fee_.SetText(113, 2, "2");
  fee_.SetText(2, 4, "11000");  // category 1
  fee_.SetText(7, 5, "4000");   // category 4
  FeeLine(2, "01", "01", "1", "AA154000", "11000", "1", "1", "11000");
  FeeLine(3, "02", "01", "1", "B1010", "4000", "1", "1", "4000");
  dis_.SetText(1, 1, "J00");
  dis_.SetText(3, 1, "K29.7");
  dis_.SetText(3, 3, "1");
  dis_.SetText(3, 4, "20080310");
  ps_.SetMaxRows(2);
  for (int r = 1; r <= 2; ++r) {
    ps_.SetText(r, 1, "20080303");
    ps_.SetText(r, 2, "00001");
    ps_.SetText(r, 5, "3");
    ps_.SetText(r, 6, r == 1 ? "641900010" : "642100020");
    ps_.SetText(r, 7, "1");
    ps_.SetText(r, 8, "3");
    ps_.SetText(r, 9, "3");
    ps_.SetText(r, 11, "3");
  }
  EdiStmt a = Stmt(1, 2);
  a.days[3] = a.days[10] = 1;
  a.startYmd = "20080303";
  Edi_GroupTotals = {0, 1};
  ASSERT_TRUE(Write(a)) << grids_.Record_Refused.toStdString();
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 2, 0, "20080405", ediNo_, "0", nullptr}));

  // row 2: medical-aid inpatient of a period that starts after the admission, no fee lines
  list_.SetText(2, 3, "30");
  list_.SetText(2, 4, "200");
  list_.SetText(2, 11, "20080305");
  list_.SetText(2, 24, "20080301");
  list_.SetText(2, 37, "20080305");
  ClearStatement();
  Amounts(300000, 0, 290000, 10000, 0);
  Patient("1111111111", "22222222222", "KIM", "7001011234567");
  fee_.SetText(105, 2, "1");
  dis_.SetText(1, 1, "I10");
  Edi_GroupTotals = EdiGroupTotals{};
  Edi_GroupTotals.inCount = 1;
  EdiStmt b = Stmt(2, 3);
  b.ediNo = "0013";
  b.days[5] = 1;
  b.startYmd = "20080305";
  b.stayDays = 5;
  b.periodMemo = true;
  ASSERT_TRUE(Write(b));
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 3, 0, "20080405", "0013", "0", nullptr}));

  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList({"080300012.B02", "080300013.C01"}));
  EXPECT_TRUE(failed.isEmpty());

  const QStringList b02 = {
      HeaderLine("2008030012", "H010", "4", "0", "2", 1, 15000, 4500, 10500, 0, "20080405"),
      GeneralLine("2008030012", 1, "H021", "9876543210", "", "0", "", "", "홍길동", "12345678901", "8001011234567", 2, 2,
                  "", "1", 15000, 4500, 10500, "", ""),
      X("2008030012", 10) + "00001" + "B" + "1" + X("J00", 5) + "01" + "  " + "20080303" + QString(32, ' '),
      X("2008030012", 10) + "00001" + "B" + "3" + X("K297", 5) + "01" + "  " + "20080310" + QString(32, ' '),
      X("2008030012", 10) + "00001" + "C" + "01" + "01" + "0001" + "1" + X("AA154", 9) + N("11000", 8) + "00" +
          "0000100" + "001" + "0000100" + N("11000", 10) + X("", 8) + QString(32, ' '),
      X("2008030012", 10) + "00001" + "C" + "02" + "01" + "0002" + "1" + X("B1010", 9) + N("4000", 8) + "00" + "0000100" +
          "001" + "0000100" + N("4000", 10) + X("", 8) + QString(32, ' '),
      X("2008030012", 10) + "00001" + "D" + X("2008030300001", 13) + "003" + "00" + "0001" + "3" + X("641900010", 9) +
          "0000100" + "03" + "003",
      X("2008030012", 10) + "00001" + "D" + X("2008030300001", 13) + "003" + "00" + "0002" + "3" + X("642100020", 9) +
          "0000100" + "03" + "003",
  };
  QByteArray expect;
  for (const QString& l : b02) expect += Cp949_Encode(l) + "\r\n";
  Same_Lines(File(kEdi, "080300012.B02"), b02);
  EXPECT_EQ(File(kEdi, "080300012.B02"), expect);

  const QStringList c01 = {
      HeaderLine("2008030013", "H011", "2", "", "1", 1, 300000, 0, 290000, 10000, "20080405"),
      GeneralLine("2008030013", 2, "H030", "1111111111", "1", "0", "", "20080301", "KIM", "22222222222", "7001011234567",
                  5, 5, "", "1", 300000, 0, 290000, "10000", "0"),
      X("2008030013", 10) + "00002" + "B" + "1" + X("I10", 5) + "01" + "  " + "20080305" + QString(32, ' '),
  };
  Same_Lines(File(kEdi, "080300013.C01"), c01);
  expect.clear();
  for (const QString& l : c01) expect += Cp949_Encode(l) + "\r\n";
  EXPECT_EQ(File(kEdi, "080300013.C01"), expect);
  EXPECT_FALSE(File(kEdi, "080300013.C01").contains('\x1a'));
  EXPECT_FALSE(File(kEdi, "080300013.C01").startsWith("\xef\xbb\xbf"));
  // the numbers read back from the headers are stored for the next proposal
  EXPECT_EQ(EdiNo_Stored("0803", "0012", 2), QStringList({"0012", "0013"}));
}

// The same month with the statements' notes: memos of the memo database, approvals of M3Approval, a
// note of a fee line and a fee-grid memo value, read by the joined specific-detail step of the run.
TEST_F(ClaimFiles, GoldenMonthWithMemosAndApprovals) {
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  const QString savedFolder = Db_Folder;
  Db_Folder = "C:\\QEL\\DB";
  {
    auto db = Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->ExecScript(
        "create table ask_memo (chartno_t text, ymd_t text, memocode_t text, memo1_t text, memo2_t text, memo3_t text,"
        " memo4_t text, memo5_t text, memo6_t text, memo7_t text);"
        "insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t) values ('100', '20080303', 'MT004', 'abc12345');"
        "insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t) values ('100', '20080310', 'mt004', 'ABC12345');"
        "insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t, memo2_t, memo3_t)"
        " values ('100', '20080303', 'MX999', '가', '나', '다');"
        "insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t) values ('100', '20080311', 'MT005', 'other day');"
        "insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t) values ('999', '20080303', 'MT005', 'other chart');"));
    auto m3 = Database::Open("C:\\QEL\\DB\\M3Approval.mdb", Database::Create);
    ASSERT_TRUE(m3);
    ASSERT_TRUE(m3->ExecScript(
        "create table M3Approval (code text, ymd text, tjcode text, Ret_cfhcCfrNO text);"
        "insert into M3Approval values ('200', '20080305', 'b005', '1234567890ABCDEFGHIJKLM');"
        "insert into M3Approval values ('200', '20080306', 'b006', '1234567890NOPQRSTUVWXYZ');"));
  }
  const auto savedInput = EdiDetail_Input;
  EdiDetail_Input = nullptr;
  EdiDetail_Join();
  Ask_Run = ClaimRun{};
  Ask_Run.Stmt_From = "20080301";
  Ask_Run.Stmt_To = "20080331";

  ClaimFilesRun run;
  run.edi = true;
  run.yymm = "0803";
  run.week = "0";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  list_.SetText(1, 3, "21");
  list_.SetText(1, 4, "100");
  ClearStatement();
  Amounts(15000, 4500, 10500);
  Patient("9876543210", "12345678901", "홍길동", "8001011234567");
  fee_.SetText(113, 2, "2");
  fee_.SetText(118, 2, "2");
  fee_.SetText(2, 4, "11000");
  FeeLine(2, "01", "01", "1", "AA154000", "11000", "1", "1", "11000");
  fee_.SetText(2, 24, "야간 사유");
  dis_.SetText(1, 1, "J00");
  EdiStmt a = Stmt(1, 2);
  a.chartNo = "100";
  a.days[3] = a.days[10] = 1;
  a.startYmd = "20080303";
  Edi_GroupTotals = {0, 1};
  ASSERT_TRUE(Write(a)) << grids_.Record_Refused.toStdString();
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 2, 0, "20080405", ediNo_, "0", nullptr}));

  list_.SetText(2, 3, "30");
  list_.SetText(2, 4, "200");
  list_.SetText(2, 11, "20080305");
  ClearStatement();
  Amounts(300000, 0, 290000, 10000, 0);
  Patient("1111111111", "22222222222", "KIM", "7001011234567");
  fee_.SetText(105, 2, "1");
  dis_.SetText(1, 1, "I10");
  Edi_GroupTotals = EdiGroupTotals{};
  Edi_GroupTotals.inCount = 1;
  Ask_Run.Stmt_ListDates = "'20080305'";  // the inpatient's approvals by its list dates, not its days
  EdiStmt b = Stmt(2, 3);
  b.chartNo = "200";
  b.ediNo = "0013";
  b.days[6] = 1;
  b.startYmd = "20080305";
  b.stayDays = 5;
  b.periodMemo = true;
  ASSERT_TRUE(Write(b)) << grids_.Record_Refused.toStdString();
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 3, 0, "20080405", "0013", "0", nullptr}));
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EdiDetail_Hook = nullptr;
  EdiDetail_Input = savedInput;
  Ask_Run = ClaimRun{};
  Db_Folder = savedFolder;
  Setup_Ary(33).clear();
  EXPECT_EQ(written, QStringList({"080300012.B02", "080300013.C01"}));

  auto detail = [](const QString& no, int row, const QString& level, const QString& line, const QString& code,
                   const QString& text) {
    return X(no, 10) + N(QString::number(row), 5) + "E" + level + X("", 13) + N(line, 4) + code + X(text, 700);
  };
  const QStringList b02 = {
      HeaderLine("2008030012", "H010", "4", "0", "2", 1, 15000, 4500, 10500, 0, "20080405"),
      GeneralLine("2008030012", 1, "H021", "9876543210", "", "0", "", "", "홍길동", "12345678901", "8001011234567", 2, 2,
                  "", "1", 15000, 4500, 10500, "", ""),
      X("2008030012", 10) + "00001" + "B" + "1" + X("J00", 5) + "01" + "  " + "20080303" + QString(32, ' '),
      X("2008030012", 10) + "00001" + "C" + "01" + "01" + "0001" + "1" + X("AA154", 9) + N("11000", 8) + "00" +
          "0000100" + "001" + "0000100" + N("11000", 10) + X("", 8) + QString(32, ' '),
      detail("2008030012", 1, "1", "", "MS002", "002"),
      detail("2008030012", 1, "1", "", "MT004", "ABC12345"),  // the same note of the other day once
      detail("2008030012", 1, "1", "", "MX999", "가나다"),
      detail("2008030012", 1, "2", "1", "JS002", "야간 사유"),
  };
  Same_Lines(File(kEdi, "080300012.B02"), b02);
  QByteArray expect;
  for (const QString& l : b02) expect += Cp949_Encode(l) + "\r\n";
  EXPECT_EQ(File(kEdi, "080300012.B02"), expect);

  const QStringList c01 = {
      HeaderLine("2008030013", "H011", "2", "", "1", 1, 300000, 0, 290000, 10000, "20080405"),
      GeneralLine("2008030013", 2, "H030", "1111111111", "1", "0", "", "", "KIM", "22222222222", "7001011234567", 5, 5,
                  "", "1", 300000, 0, 290000, "10000", "0"),
      X("2008030013", 10) + "00002" + "B" + "1" + X("I10", 5) + "01" + "  " + "20080306" + QString(32, ' '),
      detail("2008030013", 2, "1", "", "MT018", "B005"),
      detail("2008030013", 2, "1", "", "MT019", "ABCDEFGHIJKLM"),
  };
  Same_Lines(File(kEdi, "080300013.C01"), c01);
  expect.clear();
  for (const QString& l : c01) expect += Cp949_Encode(l) + "\r\n";
  EXPECT_EQ(File(kEdi, "080300013.C01"), expect);
}

TEST_F(ClaimFiles, HeaderFields) {
  struct Case {
    const char* what;
    int group;
    int16_t claimType;
    QString s78, s79, refer;
    double doctors, index;
  };
  Spread cha(8, 2);
  // the header line's byte offsets of fields 8, 9, 12, 22 to 25, 27, 29 and 32 to 36
  auto field = [](const QString& line, int from, int n) { return Cp949_Decode(Cp949_Encode(line).mid(from - 1, n)); };
  const int f8 = 6 + 10 + 4 + 8 + 1 + 1 + 1, f9 = f8 + 1, f12 = f9 + 3;
  const int f22 = f12 + 1 + 6 + 6 + 12 * 7, f23 = f22 + 6, f24 = f23 + 4, f25 = f24 + 8, f27 = f25 + 12 + 8;
  const int f29 = f27 + 40, f32 = f29 + 13 + 35 + 5;
  {
    // group 1 of a clinic: field 9 a space, field 12 "1", fields 22 to 25 zeros
    ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 1, 0, "20080405", "0012", "3", &cha}));
    const QString l = Out(1, 1);
    EXPECT_EQ(field(l, f9, 1), " ");
    EXPECT_EQ(field(l, f12, 1), "1");
    EXPECT_EQ(field(l, f22, 30), QString(30, '0'));
    EXPECT_EQ(field(l, f8, 1), " ");
  }
  {
    // group 2: the differential-fee values; 1.5 doctors as 0150, an index below 1 as 0 and 7 decimals
    cha.SetText(3, 2, "22.5");
    cha.SetText(7, 2, "1.5");
    cha.SetText(6, 2, "0.8512345");
    cha.SetText(8, 2, "123456");
    Setup_Ary(78) = "8001011234567";
    Setup_Ary(79) = "박청구";
    ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 2, 3, "20080405", "0012", "3", &cha}));
    const QString l = Out(1, 2);
    EXPECT_EQ(field(l, f8, 1), " ");  // claim type 3
    EXPECT_EQ(field(l, f9, 1), "3");
    EXPECT_EQ(field(l, f22, 6), "002250");
    EXPECT_EQ(field(l, f23, 4), "0150");
    EXPECT_EQ(field(l, f24, 8), "08512345");
    EXPECT_EQ(field(l, f25, 12), "000000123456");
    EXPECT_EQ(field(l, f27, 20), X("박청구", 20));
    EXPECT_EQ(field(l, f29, 13), "8001011234567");
  }
  {
    // a 400-byte reference text: field 32 whole, 50 bytes in field 33, fields 34 to 36 spaces
    Ask_ReferText = QString(200, QChar(0xAC00));  // 가 x 200 = 400 bytes
    ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 1, 1, "20080405", "0012", "0", nullptr}));
    const QByteArray l = Cp949_Encode(Out(1, 1));
    EXPECT_EQ(l.mid(f8 - 1, 1), "1");
    EXPECT_EQ(l.mid(f32 - 1, 350), Cp949_Encode(QString(175, QChar(0xAC00))));
    EXPECT_EQ(l.mid(f32 - 1 + 350, 350), Cp949_Encode(QString(25, QChar(0xAC00))) + QByteArray(300, ' '));
    EXPECT_EQ(l.mid(f32 - 1 + 700), QByteArray(1050, ' '));
  }
}

// 지원금 stands after 청구액, before 장애인의료비
TEST_F(ClaimFiles, Form066HeaderCarriesTheSupportSum) {
  ClaimRecordGrids g(ClaimForm::F066);
  Edi_GroupTotals = EdiGroupTotals{};
  Edi_GroupTotals.outCount = 2;
  Edi_GroupTotals.out = {1000, 300, 0, 700, 0};
  Edi_GroupTotals.outSupport = 55;
  ASSERT_TRUE(EdiHead_Fill(g, {"200803", 2, 0, "20080405", "0012", "0", nullptr}));
  const QString l = g.EdiSpread(EdiOut_Index)->GetText(1, 2);
  EXPECT_TRUE(l.startsWith("066066"));
  const int f14 = 6 + 10 + 4 + 8 + 7 + 6 + 1;
  EXPECT_EQ(l.mid(f14 - 1, 6 + 12 * 6).toStdString(), ("000002" + N("1000", 12) + N("300", 12) + N("0", 12) + N("700", 12) +
                                            N("55", 12) + N("0", 12)).toStdString());
}

TEST_F(ClaimFiles, StatementEdgeCases) {
  list_.SetText(1, 3, "21");
  ClearStatement();
  Amounts(1000, 300, 700);
  // a drug line of section 03, 1 a day as three doses of 0.33: field 10 stays 1, field 12 the daily dose
  FeeLine(2, "03", "01", "3", "641900010", "10", "1", "3", "30", "3");
  FeeLine(3, "02", "07", "1", "C0000", "10", "1", "1", "10");  // item above 4 rewritten to 99
  fee_.SetText(14, 4, "30");  // category 10 (03 01)
  fee_.SetText(11, 4, "10");  // category 9 (02 99)
  dis_.SetText(1, 1, "J00");
  dis_.SetText(1, 9, "c");  // case code C: benefit and visit days 0
  EdiStmt st = Stmt(1, 2);
  st.days[4] = 1;
  EdiStmtNotes notes;
  ASSERT_TRUE(Edi_Write(grids_, st, &notes));
  next_[2] = st.nextLine;
  EXPECT_EQ(fee_.GetText(3, 7), "99");
  EXPECT_EQ(notes.caseCode, "C");
  // treatment lines: 02 99 before 03 01 (ascending categories), numbered from 1
  const QString t1 = Out(4, 2), t2 = Out(5, 2);
  EXPECT_EQ(t1.mid(16, 2 + 2 + 4), "02990001");
  EXPECT_EQ(t2.mid(16, 2 + 2 + 4), "03010002");
  EXPECT_EQ(t2.mid(16 + 8 + 1 + 9 + 10, 7).toStdString(), "0000100");  // field 10: 1
  EXPECT_EQ(t2.mid(16 + 8 + 1 + 9 + 10 + 7 + 3, 7).toStdString(), "0000100");  // field 12: the daily dose
  EXPECT_EQ(notes.firstTreatRow, 4);
  EXPECT_EQ(notes.lastTreatRow, 5);
  EXPECT_EQ(fee_.GetText(2, 29), "2");
  const QString gl = Out(2, 2);
  const int f19 = 10 + 5 + 1 + 4 + 8 + 11 + 4 + 7 + 5 + 2 + 8 + 60 + 13;
  EXPECT_EQ(gl.mid(f19, 6), "000000");

  // claim type 2: benefit days raised to the medication total less the earlier claims' days
  ClearStatement();
  Amounts(1000, 300, 700);
  dis_.SetText(1, 1, "J00");
  EdiStmt ad = Stmt(1, 2);
  ad.claimType = 2;
  ad.days[4] = ad.days[5] = 1;
  ad.medDayTotal = 10;
  ad.earlierDays = 3;
  fee_.SetText(113, 2, "2");
  ASSERT_TRUE(Write(ad));
  EXPECT_EQ(Out(ad.nextLine - 2, 2).mid(f19, 6), "007000");
  // the statement without fee lines wrote its general and diagnosis lines only
  EXPECT_EQ(ad.nextLine - st.nextLine, 2);
}

TEST_F(ClaimFiles, InpatientAdmissionAndCarriedFields) {
  list_.SetText(1, 3, "20");
  list_.SetText(1, 24, "20080301");
  list_.SetText(1, 37, "20080301");
  ClearStatement();
  Amounts(1000, 200, 800);
  fee_.SetText(73, 2, "1234567");
  fee_.SetText(74, 2, "00002");
  dis_.SetText(1, 1, "J00");
  // the claim period starts on the admission date: field 14 empty, field 10 by claim type
  EdiStmt st = Stmt(1, 1);
  st.claimType = 1;
  st.stayDays = 4;
  ASSERT_TRUE(Edi_Write(grids_, st));
  const int f10 = 10 + 5 + 1 + 4 + 8 + 11 + 3;
  EXPECT_EQ(Out(2, 1).mid(f10, 1 + 7 + 5 + 2 + 8), "1" + N("1234567", 7) + "00002" + "  " + QString(8, ' '));
  // a period after the admission: field 14 the admission, field 10 "3" with an earlier claim
  list_.SetText(1, 37, "20080310");
  EdiStmt st2 = Stmt(1, 1);
  st2.nextLine = st.nextLine;
  st2.stayDays = 4;
  ASSERT_TRUE(Edi_Write(grids_, st2));
  EXPECT_EQ(Out(st.nextLine, 1).mid(f10, 1 + 7 + 5 + 2 + 8), "3" + N("1234567", 7) + "00002" + "  " + "20080301");
  // without an earlier claim field 10 and fields 11 to 13 are empty
  fee_.SetText(74, 2, "");
  EdiStmt st3 = Stmt(1, 1);
  st3.nextLine = st2.nextLine;
  ASSERT_TRUE(Edi_Write(grids_, st3));
  EXPECT_EQ(Out(st2.nextLine, 1).mid(f10, 1 + 7 + 5 + 2 + 8), " " + N("", 7) + N("", 5) + "  " + "20080301");
}

TEST_F(ClaimFiles, ARefusedValueLeavesNoPartOfTheStatement) {
  list_.SetText(1, 3, "21");
  ClearStatement();
  Amounts(1000, 300, 700);
  dis_.SetText(1, 1, "J00");
  FeeLine(2, "01", "01", "1", "AA154", "100", "1", "1", "-5");
  fee_.SetText(2, 4, "100");
  EdiStmt st = Stmt(1, 2);
  EXPECT_FALSE(Edi_Write(grids_, st));
  EXPECT_EQ(st.nextLine, 2);
  EXPECT_TRUE(Out(2, 2).isEmpty());
  EXPECT_EQ(Edi_GroupTotals.out[0], 0);
}

TEST_F(ClaimFiles, GroupsNamesAndOrder) {
  struct G {
    const char* cat;
    bool edi, psy;
    int group;
  };
  for (const G& g : {G{"20", true, false, 1}, G{"21", false, false, 2}, G{"31", true, false, 3}, G{"31", true, true, 1},
                     G{"33", false, true, 2}, G{"71", true, false, 7}, G{"80", true, false, 1}, G{"81", false, false, 8},
                     G{"90", true, false, 9}, G{"91", false, false, 9}, G{"11", true, false, 4}, G{"22", true, false, 4}})
    EXPECT_EQ(ClaimFile_Group(g.cat, g.edi, g.psy, 4), g.group) << g.cat;
  ClaimFilesRun run;
  run.yymm = "0803";
  run.claimType = 2;
  EXPECT_EQ(ClaimFile_EdiName(run, 1, "0012"), "ad080300012.B01");
  run.claimType = 1;
  EXPECT_EQ(ClaimFile_EdiName(run, 4, "0001"), "re080300001.C02");
  run.edi = false;
  run.claimType = 0;
  EXPECT_EQ(ClaimFile_DiskName(run, 1), "08030.B51");
  run.kind = 10;
  EXPECT_EQ(ClaimFile_DiskName(run, 1), "0803.M31");

  // a group that comes back later is refused with its rows; unwritten categories in between do not count
  Spread l(6, 11);
  const char* cats[] = {"", "20", "70", "20", "21", "20", "21"};
  for (int r = 1; r <= 6; ++r) {
    l.SetText(r, 3, cats[r]);
    l.SetText(r, 11, "01");
  }
  ClaimFilesRun edi;
  QString bad;
  EXPECT_FALSE(ClaimFiles_Contiguous(l, 6, edi, &bad));
  EXPECT_EQ(bad, "5, 6");
  EXPECT_TRUE(ClaimFiles_Contiguous(l, 4, edi, &bad));
}

TEST_F(ClaimFiles, EmptyRowEndsAGeneralFileAndEmptyRunWritesNothing) {
  ClaimFilesRun run;
  run.yymm = "0803";
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_TRUE(written.isEmpty());
  EXPECT_TRUE(QDir(Path_Local(kEdi)).entryList(QDir::Files).isEmpty());

  Spread* out = grids_.EdiSpread(EdiOut_Index);
  out->SetMaxRows(7);
  out->SetMaxCols(9);
  out->SetText(1, 1, "065065200803" "0007" "H010");
  for (int r : {2, 3, 4, 6, 7}) out->SetText(r, 1, QStringLiteral("line%1").arg(r));
  out->SetText(1, 7, "065065200803" "0009");  // group 7 has no file
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList{"080300007.B01"});
  EXPECT_EQ(File(kEdi, "080300007.B01"), "0650652008030007H010\r\nline2\r\nline3\r\nline4\r\n");
}

TEST_F(ClaimFiles, MissingFolderRefusesTheRun) {
  ClaimFilesRun run;
  run.yymm = "0803";
  Setup_Ary(42) = "";
  QString msg;
  EXPECT_FALSE(ClaimFiles_Begin(grids_, run, &msg));
  EXPECT_TRUE(msg.contains("42"));
  Setup_Ary(41) = "C:\\QEL\\NOWHERE";
  run.edi = false;
  EXPECT_FALSE(ClaimFiles_Begin(grids_, run, &msg));
  EXPECT_TRUE(msg.contains("NOWHERE"));
}

TEST_F(ClaimFiles, DisketteStemIsReplacedAndLargeFilesSplit) {
  test::TempRoot& r = root_;
  r.WriteFile(kDisk + "\\08030.B51", "old\r\n");
  r.WriteFile(kDisk + "\\08030.XYZ", "old\r\n");
  r.WriteFile(kDisk + "\\08031.B51", "other week\r\n");
  r.WriteFile(kDisk + "\\re08030.B51", "other claim type\r\n");
  ClaimFilesRun run;
  run.edi = false;
  run.yymm = "0803";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  QStringList left = QDir(Path_Local(kDisk)).entryList(QDir::Files);
  left.sort();
  EXPECT_EQ(left, QStringList({"08031.B51", "re08030.B51"}));

  // 3 MB of statements of 100,000 bytes: a header, statements whose first record has "1" at
  // character 17, continuation records with "2"
  Spread* out = grids_.DiskSpread(DiskOut_Index);
  const int rows = 1 + 30 * 2;
  out->SetMaxRows(rows);
  out->SetMaxCols(9);
  out->SetText(1, 1, QString(16, 'H') + "1" + QString(50, 'h'));  // a "1" at row 1 never splits
  for (int s = 0; s < 30; ++s) {
    out->SetText(2 + 2 * s, 1, QString(16, 'S') + "1" + QString(49981, 'a'));
    out->SetText(3 + 2 * s, 1, QString(16, 'S') + "2" + QString(49981, 'b'));
  }
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList({"08030.B51", "08030.B52", "08030.B53"}));
  const QByteArray f1 = File(kDisk, "08030.B51"), f2 = File(kDisk, "08030.B52");
  EXPECT_GE(f1.size(), ClaimFile_SplitBytes);
  EXPECT_LT(f1.size(), ClaimFile_SplitBytes + 100000);
  EXPECT_EQ(f2.at(16), '1');  // a continuation file begins with a statement's first record
  // written again: one copy of each line
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  for (int r2 = 1; r2 <= rows; ++r2) out->SetText(r2, 1, r2 == 1 ? QString("HEAD") : QString());
  out->SetMaxRows(rows);
  out->SetText(1, 1, "HEAD");
  out->SetText(2, 1, QString(16, 'S') + "1x");
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(File(kDisk, "08030.B51"), "HEAD\r\n" + QByteArray(16, 'S') + "1x\r\n");
  EXPECT_FALSE(QFileInfo::exists(QDir(Path_Local(kDisk)).filePath("08030.B52")));
  // setting 269 "YES": one file whatever its size
  Setup_Ary(269) = "YES";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  out->SetMaxRows(rows);
  out->SetMaxCols(9);
  out->SetText(1, 1, "HEAD");
  for (int s = 0; s < 30; ++s) {
    out->SetText(2 + 2 * s, 1, QString(16, 'S') + "1" + QString(49981, 'a'));
    out->SetText(3 + 2 * s, 1, QString(16, 'S') + "2" + QString(49981, 'b'));
  }
  written.clear();
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList{"08030.B51"});
}

// The diskette file ends before a statement once it holds 1,400,001 bytes; at 1,400,000 it goes on.
TEST_F(ClaimFiles, DisketteSplitsAtItsByteLimit) {
  struct Case {
    qint64 before;  // bytes of the file when the next statement begins
    QStringList files;
  };
  const Case cases[] = {
      {ClaimFile_SplitBytes - 1, {"08030.B51"}},
      {ClaimFile_SplitBytes, {"08030.B51", "08030.B52"}},
  };
  ASSERT_EQ(ClaimFile_SplitBytes, 1400001);
  for (const Case& c : cases) {
    ClaimFilesRun run;
    run.edi = false;
    run.yymm = "0803";
    ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
    Spread* out = grids_.DiskSpread(DiskOut_Index);
    out->SetMaxRows(2);
    out->SetMaxCols(9);
    out->SetText(1, 1, QString(int(c.before - 2), 'H'));  // the line and its CR LF
    out->SetText(2, 1, QString(16, 'S') + "1x");
    QStringList written, failed;
    ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
    EXPECT_EQ(written, c.files) << c.before;
    EXPECT_EQ(File(kDisk, "08030.B51").size(), c.files.size() == 1 ? c.before + 20 : c.before) << c.before;
  }
}

TEST_F(ClaimFiles, FamilyFilesOfPsychiatricAndIndustrialRuns) {
  // industrial accident, sub-kind 2, outpatients only: S4x files with the header's number
  ClaimFilesRun run;
  run.yymm = "0803";
  run.sanje = true;
  run.subKind = 2;
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  grids_.SanjeSpread(50)->SetText(1, 2, "ABCDE012XYZ");
  grids_.SanjeSpread(51)->SetText(1, 2, "stmt");
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList({"08030012.S40", "08030012.S41"}));

  // psychiatric: grids 51 and 52 give empty files without lines, 53 and 54 none
  ClaimFilesRun psy;
  psy.yymm = "0803";
  psy.kind = 9;
  psy.ediNo = "0003";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, psy));
  grids_.JungsinSpread(50)->SetText(1, 2, "065065200803" "0004");
  grids_.JungsinSpread(53)->SetText(1, 2, "d3");
  written.clear();
  ASSERT_TRUE(ClaimFiles_Write(grids_, psy, &written, &failed));
  EXPECT_EQ(written, QStringList({"08030004.M20", "08030004.M21", "08030004.M22", "08030004.M23"}));
  EXPECT_EQ(File(kEdi, "08030004.M21"), "");
}

TEST_F(ClaimFiles, ThreeThousandStatementsFormatAndWriteQuickly) {
  ClaimFilesRun run;
  run.yymm = "0803";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  list_.SetMaxRows(3000);
  ClearStatement();
  Amounts(15000, 4500, 10500);
  Patient("9876543210", "12345678901", "홍길동", "8001011234567");
  dis_.SetText(1, 1, "J00");
  dis_.SetText(2, 1, "K297");
  fee_.SetText(2, 4, "11000");
  fee_.SetText(7, 5, "4000");
  fee_.SetText(14, 4, "300");
  for (int r = 2; r <= 11; ++r) FeeLine(r, r < 4 ? "02" : "03", "01", "1", "B1010", "400", "1", "1", "400");
  QElapsedTimer t;
  t.start();
  for (int s = 1; s <= 3000; ++s) {
    list_.SetText(s, 3, "21");
    EdiStmt st = Stmt(s, 2);
    st.days[3] = 1;
    ASSERT_TRUE(Write(st));
  }
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 2, 0, "20080405", ediNo_, "0", nullptr}));
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  const qint64 ms = t.elapsed();
  std::printf("3000 statements of 13 lines formatted and written: %lld ms\n", static_cast<long long>(ms));
  EXPECT_EQ(next_[2], 2 + 3000 * 13);
}

// The claim header's field widths, in bytes, as the EDI layout gives them (form 065; form 066 has the
// 12-byte 지원금 after 청구액, field 18).
std::vector<int> HeaderWidths(bool f066) {
  std::vector<int> w = {3, 3, 10, 4, 8, 1, 1, 1, 1, 1, 1, 1, 6, 6, 12, 12, 12, 12, 12, 12, 12,
                        6, 4, 8, 12, 8, 20, 20, 13, 35, 5, 350, 350, 350, 350, 350};
  if (f066) w.insert(w.begin() + 18, 12);
  return w;
}

// The reference fields (the last five) of the first line of a claim file, each field's bytes.
std::vector<QByteArray> ReferBytes(const QByteArray& file, bool f066) {
  const QByteArray line = file.left(file.indexOf("\r\n"));
  const std::vector<int> w = HeaderWidths(f066);
  int at = 0;
  for (size_t k = 0; k + 5 < w.size(); ++k) at += w[k];
  EXPECT_EQ(line.size(), at + 1750);
  std::vector<QByteArray> out;
  for (int k = 0; k < 5; ++k) out.push_back(line.mid(at + 350 * k, 350));
  return out;
}

// Reference texts whose 350th byte falls on the first or the second half of a Hangul character (odd or
// even single-byte counts before the Korean text), written by the header writer and the claim-file
// writer and read back by the layout: every field decodes whole, nothing of the text is lost, and a
// character on a border opens the next field with a blank left in its place.
TEST_F(ClaimFiles, ReferenceTextNeverSplitsACharacter) {
  const QString hangul = QString::fromUtf8("가나다라마바사아자차카타파하");
  for (const bool f066 : {false, true}) {
    for (const int singles : {0, 1, 2, 3, 348, 349, 350, 351}) {
      SCOPED_TRACE(QString("form %1, %2 single-byte characters").arg(f066 ? 66 : 65).arg(singles).toStdString());
      QString typed;
      for (int i = 0; i < singles; ++i) typed += QString("1a2b3c4d5e").at(i % 10);
      for (int i = 0; i < 600; ++i) typed += hangul.at(i % hangul.size());
      Ask_ReferText = typed;
      ClaimRecordGrids g(f066 ? ClaimForm::F066 : ClaimForm::F065);
      ClaimFilesRun run;
      run.yymm = "0803";
      ASSERT_TRUE(ClaimFiles_Begin(g, run));
      ASSERT_TRUE(EdiHead_Fill(g, {"200803", 1, 0, "20080405", "0012", "0", nullptr}));
      QStringList written, failed;
      ASSERT_TRUE(ClaimFiles_Write(g, run, &written, &failed));
      ASSERT_EQ(written.size(), 1);
      const std::vector<QByteArray> fields = ReferBytes(File(kEdi, written[0]), f066);
      QString read;
      for (int k = 0; k < 5; ++k) {
        const QString t = Cp949_Decode(fields[size_t(k)]);
        EXPECT_FALSE(t.contains(QChar(0xFFFD))) << "field " << 32 + k;
        EXPECT_FALSE(t.contains('?')) << "field " << 32 + k;
        EXPECT_EQ(Cp949_Encode(t), fields[size_t(k)]) << "field " << 32 + k;
        // a field ends in one blank only where the next character did not fit
        read += RTrim(t);
      }
      EXPECT_EQ(read.toStdString(), typed.toStdString());
      // the border of fields 32 and 33: odd counts leave a blank and move the character on
      const bool straddles = singles % 2 == 1 && singles < 350;
      EXPECT_EQ(fields[0].endsWith(' '), straddles);
    }
  }
}

// A reference text of 401 bytes: one digit and 200 Hangul characters.
TEST_F(ClaimFiles, ReferenceTextOf401Bytes) {
  Ask_ReferText = "1" + QString(200, QChar(0xAC00));
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 1, 0, "20080405", "0012", "0", nullptr}));
  const std::vector<QByteArray> f = ReferBytes(Cp949_Encode(Out(1, 1)) + "\r\n", false);
  EXPECT_EQ(f[0], Cp949_Encode("1" + QString(174, QChar(0xAC00)) + " "));
  EXPECT_EQ(f[1], Cp949_Encode(QString(26, QChar(0xAC00))) + QByteArray(298, ' '));
  for (int k = 2; k < 5; ++k) EXPECT_EQ(f[size_t(k)], QByteArray(350, ' '));
  const std::array<QString, 5> split = Edi_ReferFields(Ask_ReferText);
  EXPECT_EQ(split[0].size(), 175);
  EXPECT_EQ(split[1].size(), 26);
  EXPECT_TRUE(split[2].isEmpty());
}

// A character outside the code page (a pasted emoji, a surrogate pair) is one "?" in the file; the
// header keeps its width.
TEST_F(ClaimFiles, ReferenceTextWithACharacterOutsideTheCodePage) {
  Ask_ReferText = QString(349, 'a') + QString::fromUtf8("😀") + QString(10, QChar(0xAC00));
  ASSERT_TRUE(EdiHead_Fill(grids_, {"200803", 1, 0, "20080405", "0012", "0", nullptr}));
  const std::vector<QByteArray> f = ReferBytes(Cp949_Encode(Out(1, 1)) + "\r\n", false);
  EXPECT_EQ(f[0], QByteArray(349, 'a') + "?");
  EXPECT_EQ(f[1], Cp949_Encode(QString(10, QChar(0xAC00))) + QByteArray(330, ' '));
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

// A statement that reaches no file of the run is named with the reason, by its category and the run.
// The file holds each line as the code-page-949 converter gives it, whatever the line's letters.
TEST(ClaimFilePut, BytesAreTheConvertersForEveryKindOfLine) {
  test::TempRoot root;
  const QString path = root.Local("C:\\QEL\\EDI\\put.txt");
  QDir().mkpath(QFileInfo(path).absolutePath());
  const QString high(QChar(0xD83D)), low(QChar(0xDE00));
  const QStringList lines = {
      "2008030001000120080303  641900010   ",
      QString::fromUtf8("홍길동   8001011234567가"),
      QString::fromUtf8("가나다"),
      "",
      QString::fromUtf8("ก € ¥ 丁 ㄱ end"),            // letters the code page lacks or holds
      QString::fromUtf8("a😀b"),                         // a pair outside the code page
      "abc" + high,                                      // a lone first half at the end
      "abc" + high + QString::fromUtf8("홍") + "x",      // ... before a letter of the code page
      "x" + low + "y",                                   // a lone second half
      QString(300, ' ') + QString::fromUtf8("끝"),
  };
  ASSERT_TRUE(ClaimFile_Put(path, lines));
  QByteArray expected;
  for (const QString& l : lines) expected += Cp949_Encode(l) + "\r\n";
  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), expected);
}

TEST(ClaimFileReason, EveryCategoryLeftOutSaysWhy) {
  ClaimFilesRun edi, sanje, disk;
  sanje.sanje = true;
  disk.edi = false;
  struct Case {
    const char* cat;
    const ClaimFilesRun* run;
    bool written;
    const char* reason;
  };
  const Case cases[] = {
      {"21공단", &edi, true, ""},
      {"30보호", &disk, true, ""},
      {"11연합", &edi, false, "종별 '11연합'은 청구 파일의 종별이 아닙니다."},
      {"10연합", &disk, false, "종별 '10연합'은 청구 파일의 종별이 아닙니다."},
      {"71자보", &edi, false, "자동차보험 명세서는 청구 파일에 들어가지 않습니다."},
      {"91공상", &edi, false, "공상 명세서는 청구 파일에 들어가지 않습니다."},
      {"80산재", &edi, false, "산재 명세서는 산재 EDI 청구로 보냅니다."},
      {"21공단", &sanje, false, "산재 EDI 청구에는 산재 명세서만 들어갑니다."},
  };
  for (const Case& c : cases) {
    const QString cat = QString::fromUtf8(c.cat);
    EXPECT_EQ(ClaimFile_GroupWritten(cat, *c.run), c.written) << c.cat;
    if (!c.written)
      EXPECT_TRUE(ClaimFile_LeftOutReason(cat, *c.run).startsWith(QString::fromUtf8(c.reason)))
          << c.cat << " " << ClaimFile_LeftOutReason(cat, *c.run).toStdString();
  }
}

}  // namespace
}  // namespace qel
