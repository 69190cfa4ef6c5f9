// Industrial-accident EDI claim records: the five layouts, the header and statement writers, and a
// small month written into the .S files byte for byte with lines built from the layouts.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "claim/files/claim_files.h"
#include "claim/files/edi_numbers.h"
#include "claim/files/record_grids.h"
#include "claim/files/record_layouts.h"
#include "claim/files/sanje_edi.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "fee/claim_conditions.h"
#include "fee/inpatient_days.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "viewer/eye_check.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"

namespace qel {
namespace sanje_edi_test {

// These tests build a claim month by hand in the list, fee and diagnosis sheets and compare the
// records made from it with text written out field by field. Sanje_Edi_Write turns one list row
// and its two sheets into records held in grids_, in the column of the statement's group and on
// the rows counted by SanjeGroupState. That state also gathers the claimed totals, so
// SanjeHead_Call comes after the statements of its group. Where files are checked,
// ClaimFiles_Begin comes first and ClaimFiles_Write last.
const QString kWorkDb = QStringLiteral("C:\\QEL\\ASK\\ask0803.mdb");

using test::N;
using test::X;
// Bytes off..off + len of a line (code page 949).
QString B(const QString& line, int off, int len) { return Cp949_Decode(Cp949_Encode(line).mid(off, len)); }

// Fixture holding the three input sheets, the record grids and a temporary root with the
// databases. A test changes the sheets directly between calls, so values stay until ClearStatement
// or another SetText replaces them.
class SanjeEdi : public ::testing::Test, protected test::StatementGrids {
 protected:
  SanjeEdi() : StatementGrids(13) {}
  void SetUp() override {
    // The root has to be in place before the first path is mapped or the first database is created
    // below, so that the test's folders land inside it.
    root_ = std::make_unique<test::TempRoot>();
    Setup_Ary.Clear();
    Setup_Ary(11) = "김원장";
    Setup_Ary(42) = kEdi;
    Setup_Ary(28) = kList;
    Setup_Ary(416) = "12345678";
    Db_IpInf = "C:\\QEL\\DB\\IPINF";
    Ip_KeepPeriod = false;
    QDir().mkpath(Path_Local(kEdi));
    QDir().mkpath(Path_Local("C:\\QEL\\ASK"));
    for (const auto& [path, table] : {std::pair{kList, int16_t(19)}, std::pair{Db_IpInf, int16_t(61)}}) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
    // Row writes the period into columns 37 and 38, so the list sheet has to be widened before a
    // test fills it.
    list_.SetMaxRows(10);
    list_.SetMaxCols(45);
    ClearStatement();
  }
  void TearDown() override {
    // Open databases are closed while their folder still exists; root_ is dropped last for that
    // reason. The global settings and Db_IpInf are emptied so that no value reaches the next test.
    Data_CloseAll();
    Setup_Ary.Clear();
    Db_IpInf.clear();
    root_.reset();
  }
  // Fills the list columns the writer reads. The category text decides between inpatient ("80")
  // and outpatient ("81"), and the dates are yyyymmdd. They become the statement's period when the
  // chart has no episode; with one, the episode's treatment dates win.
  void Row(int r, const QString& cat, const QString& chart, const QString& from, const QString& to) {
    list_.SetText(r, 0, QString::number(r));
    list_.SetText(r, 3, cat);
    list_.SetText(r, 4, chart);
    list_.SetText(r, 37, from);
    list_.SetText(r, 38, to);
  }
  // Puts one fee line on the sheet. With section "MO" the name is a memo that goes into the
  // reference text and the other columns stay empty. Dates here are written with dashes, unlike
  // those in Row.
  void Line(int r, const QString& sec, const QString& item, const QString& kind, const QString& flag, const QString& code,
            const QString& name, const QString& price, const QString& qty, const QString& days, const QString& amount,
            const QString& from = {}, const QString& to = {}, const QString& cond = {}) {
    fee_.SetText(r, 6, sec);
    fee_.SetText(r, 7, item);
    fee_.SetText(r, 8, kind);
    fee_.SetText(r, 9, flag);
    fee_.SetText(r, 10, code);
    // The name gets 23 trailing blanks, which must not count: an 80-byte name is later reported as
    // 80 bytes, and memos are joined with a single blank.
    fee_.SetText(r, 12, name + QString(23, ' '));
    fee_.SetText(r, 13, price);
    fee_.SetText(r, 14, qty);
    fee_.SetText(r, 15, days);
    fee_.SetText(r, 16, amount);
    fee_.SetText(r, 20, cond);
    fee_.SetText(r, 22, from);
    fee_.SetText(r, 23, to);
  }
  // Stores an episode under the key "chart^1", from which the general record takes the accident
  // and start dates, the treatment period and the business data. tn2 sets the kind digit: 3 gives
  // "3" for an inpatient row and "4" for an outpatient one, while 0 gives "1" as an episode-less
  // inpatient row also does. A failed ASSERT here leaves this helper but not the calling test.
  void Episode(const QString& chart, const QString& choStart, const QString& choEnd, int16_t tn2 = 0) {
    Clear_IpInf();
    Rec_IpInf.Key = chart + "^1";
    Rec_IpInf.code = chart;
    Rec_IpInf.No = "1";
    Rec_IpInf.Bun = 4;
    Rec_IpInf.Inil = "20080220";
    Rec_IpInf.ChoStartil = choStart;
    Rec_IpInf.ChoEndil = choEnd;
    Rec_IpInf.Officenm = "대한건설(주)";
    Rec_IpInf.Chirokulga = 2;
    Rec_IpInf.Balil = "20080215";
    Rec_IpInf.Startil = "20080216";
    Rec_IpInf.tn[2] = tn2;
    Rec_IpInf.SanSaup = "1234567890";
    Rec_IpInf.SanYoyang = "321";
    ASSERT_EQ(Save_Data(61, Rec_IpInf.Key, Db_IpInf + ".mdb", 1), 0);
  }
  // The result points into the fixture's own sheets, so a later change to fee_ or dis_ is seen by
  // a statement built earlier. Group 1 collects inpatient and group 2 outpatient statements; the
  // group picks the record column and the first digit of the file ending.
  SanjeStmt Stmt(int row, int group, const QString& ediNo = "0012") {
    SanjeStmt st;
    st.list = &list_;
    st.row = row;
    st.fee = &fee_;
    st.dis = &dis_;
    st.yyyymm = "200803";
    st.ediNo = ediNo;
    st.group = group;
    st.instCode = "1234567";
    st.workDb = kWorkDb;
    return st;
  }
  // The counts are handed over by the caller, whereas the amounts come from the SanjeGroupState
  // passed next to these arguments.
  SanjeHeadArgs Head(int group, const QString& ediNo, int in, int out) {
    SanjeHeadArgs a;
    a.yyyymm = "200803";
    a.yymm = "0803";
    a.group = group;
    a.today = "20080415";
    a.ediNo = ediNo;
    a.instCode = "1234567";
    a.inCount = in;
    a.outCount = out;
    return a;
  }
  // Record set 0 to 4 lives in sheet 50 to 54. The row is the record's place within the group and
  // the column is the group, so Out(4, 1, 2) is the first treatment record of group 2.
  QString Out(int set, int row, int col) { return grids_.SanjeSpread(int16_t(50 + set))->GetText(row, col); }
  // Counts the filled rows over the whole sheet, so a record left behind further down is found as
  // well.
  int Lines(int set, int col) {
    Spread* o = grids_.SanjeSpread(int16_t(50 + set));
    int n = 0;
    for (int r = 1; r <= o->MaxRows(); ++r) n += o->GetText(r, col).trimmed().isEmpty() ? 0 : 1;
    return n;
  }
  QByteArray File(const QString& name) {
    QFile f(QDir(Path_Local(kEdi)).filePath(name));
    // The marker keeps a file that cannot be opened apart from one that exists but is empty.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  // A statement with one fee line of the category row given, for the single-field cases.
  void OneLine(int sumRow, const QString& sec, const QString& item, const QString& kind, const QString& code,
               const QString& price, const QString& cond = {}) {
    ClearStatement();
    // The category needs a sum on its own row, since a line whose category has none gives no
    // record.
    fee_.SetText(sumRow, 4, "1000");
    Line(2, sec, item, kind, "1", code, "품목", price, "1", "1", price, {}, {}, cond);
  }

  std::unique_ptr<test::TempRoot> root_;
  ClaimRecordGrids grids_{ClaimForm::F065};
  SanjeGroupState g_;
};

// --- layouts ------------------------------------------------------------------------------------

TEST_F(SanjeEdi, LayoutsHaveTheirWidthsInBothForms) {
  // Widths are bytes in code page 949, indexed by record set. The treatment record, for instance,
  // is 13 bytes of claim and statement number, 6 of category, 3 of line number, 3 + 3 of code
  // kinds, 9 of code, 70 of name, 50 of confirm code, 12 of period, then 3 + 7 + 10 + 10 for the
  // numbers, which makes 199.
  const int widths[] = {448, 556, 88, 39, 199};
  const char* titles[] = {"청구서", "일반내역", "상병내역", "진료내역소계", "진료내역"};
  for (ClaimForm form : {ClaimForm::F065, ClaimForm::F066}) {
    for (int16_t s = 0; s <= 4; ++s) {
      const ClaimLayout* l = Claim_Layout(ClaimFamily::Sanje, s, form);
      ASSERT_NE(l, nullptr) << s;
      EXPECT_EQ(Claim_RecordWidth(*l, 1), widths[s]) << s;
      EXPECT_STREQ(l->title, titles[s]);
    }
  }
}

// --- the month ----------------------------------------------------------------------------------

// One inpatient statement with an episode (its treatment period, business and care-office data) and
// one outpatient statement without one, whose line periods come from the period file.
TEST_F(SanjeEdi, GoldenMonthWritesTheSFilesByteForByte) {
  ClaimFilesRun run;
  run.yymm = "0803";
  run.sanje = true;
  run.ediNo = "0012";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));

  // row 1, inpatient
  Row(1, "80 산재", "100", "20080301", "20080331");
  Episode("100", "20080301", "20080320");
  // Each category has a fixed sheet row, with its two amounts in columns 4 and 5. Row 2 becomes
  // "70A7A1" with 15000 and 0, and row 11 becomes "70B7B5" with 0 and 500, so one filled amount is
  // enough for a subtotal record.
  fee_.SetText(2, 3, "1");
  fee_.SetText(2, 4, "15000");
  fee_.SetText(7, 3, "20");
  fee_.SetText(7, 4, "600000");
  fee_.SetText(11, 5, "500");
  fee_.SetText(14, 4, "3000");
  fee_.SetText(14, 5, "1000");
  fee_.SetText(23, 5, "8000");
  fee_.SetText(36, 4, "618000");
  fee_.SetText(36, 5, "9500");
  fee_.SetText(37, 4, "15");
  fee_.SetText(37, 5, "1425");
  // The claimed amount is taken from the sheet as it stands and not added up: 618000 + 9500 + 1425
  // would be 628925, yet the record and the header carry 627000.
  fee_.SetText(42, 5, "627000");
  fee_.SetText(106, 2, "홍길동");
  fee_.SetText(107, 2, "8001011234567");
  fee_.SetText(113, 2, "20");
  fee_.SetText(116, 2, "3");
  Line(2, "01", "01", "1", "1", "AA154000", "초진진찰료", "15000", "1", "1", "15000", "2008-03-01", "2008-03-01");
  Line(3, "02", "01", "1", "1", "AB220", "입원료", "30000", "1", "20", "600000", "2008-03-01", "2008-03-20");
  // Quantity is written in thousandths and unit price in hundredths, while the amount stays in
  // whole units: quantity 3 becomes 0003000, price 100 becomes 0000010000 and amount 3000 becomes
  // 0000003000.
  Line(4, "03", "01", "3", "1", "641900010", "타이레놀", "100", "3", "10", "3000");
  // A unit price of 0 keeps this line out of the file, and the lines around it are numbered
  // without a gap.
  Line(5, "03", "01", "3", "1", "641900020", "무료약", "0", "1", "1", "0");
  Line(6, "06", "01", "1", "2", "MM101", "표층열치료", "1000", "1", "8", "8000");
  Line(7, "MO", "", "", "", "", "산재 메모 1", "", "", "", "");
  // A memo gets no treatment record. Its text opens the reference field of the general record,
  // ahead of the diagnosis names, each piece with a blank before it.
  Line(8, "J.", "1", "1", "2", "J1234", "특정재료", "500", "1", "1", "500");
  // Codes lose their dot and are put in capitals, so "t14.0" is written "T140 ". The empty rows 3
  // to 6 do not end the list: the entry in row 7 still gets its record.
  dis_.SetText(1, 1, "S62.3");
  dis_.SetText(1, 2, "손목골절");
  dis_.SetText(2, 1, "t14.0");
  dis_.SetText(2, 2, "(산재)타박상");
  dis_.SetText(7, 1, "M54.5");
  dis_.SetText(7, 2, "요통");
  SanjeGroupState g1;
  ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(1, 1), g1)) << grids_.Record_Refused.toStdString();
  // The header comes after the statement because it needs the 627000 that the write above added to
  // g1.
  ASSERT_TRUE(SanjeHead_Call(grids_, Head(1, "0012", 1, 0), g1));

  // row 2, outpatient
  Row(2, "81 산재", "200", "20080310", "20080310");
  // Without this the inpatient amounts, lines and diagnoses would still be on the sheets and go
  // into the second statement.
  ClearStatement();
  fee_.SetText(3, 3, "1");
  fee_.SetText(3, 4, "9100");
  fee_.SetText(42, 5, "9100");
  fee_.SetText(106, 2, "KIM");
  fee_.SetText(107, 2, "7001011234567");
  fee_.SetText(113, 2, "1");
  Line(2, "01", "02", "1", "1", "AA254", "재진진찰료", "9000", "1", "1", "9000");
  // Half a unit checks the thousandths, 0.5 giving 0000500. The dates given here are there to be
  // dropped, as the period file has no section for this line.
  Line(3, "01", "02", "1", "2", "AA700", "처치", "100", "0.5", "2", "100", "2008-03-10", "2008-03-10");
  dis_.SetText(1, 1, "S93.4");
  dis_.SetText(1, 2, "발목염좌");
  // A section name joins the list row, the chart number, the code, an empty part, the unit price
  // and two ones. It has to match the fee line for the dates to be used: list row 2, chart 200,
  // AA254, 9000.
  root_->WriteFile("C:\\QEL\\ASK\\산재통원추가청구200803.ini",
                   Cp949_Encode("[2^200^AA254^^9000^1^1]\r\nstart=2008-03-10\r\nend=2008-03-12\r\n"));
  SanjeGroupState g2;
  ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(2, 2, "0013"), g2)) << grids_.Record_Refused.toStdString();
  ASSERT_TRUE(SanjeHead_Call(grids_, Head(2, "0013", 0, 1), g2));
  EXPECT_EQ(fee_.GetText(2, 22), "2008-03-10");  // the period file's dates go into the fee line
  EXPECT_EQ(fee_.GetText(3, 22), "");            // a line without an entry loses its dates

  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_EQ(written, QStringList({"08030012.S10", "08030012.S11", "08030012.S12", "08030012.S13", "08030012.S14",
                                  "08030013.S20", "08030013.S21", "08030013.S22", "08030013.S23", "08030013.S24"}));
  EXPECT_TRUE(failed.isEmpty()) << failed.join(',').toStdString();

  // Builds a header from its parts. The claim total is the sum of the two group amounts, so the
  // outpatient header shows 9100, then 0, then 9100.
  auto head = [](const QString& no, int count, int in, int out, int64_t inAmt, int64_t outAmt) {
    return no + "M010" + "1234567" + "0803" + "080415" + "0" + N(QString::number(count), 6) + N(QString::number(in), 6) +
           N(QString::number(out), 6) + N(QString::number(inAmt + outAmt), 10) + N(QString::number(inAmt), 10) +
           N(QString::number(outAmt), 10) + X("김원장", 20) + QString(350, ' ');
  };
  const QString no1 = "08030012", no2 = "08030013";
  const QString s1 = "00001", s2 = "00002";
  const QMap<QString, QStringList> files = {
      {"08030012.S10", {head(no1, 1, 1, 0, 627000, 0)}},
      {"08030012.S11",
       {no1 + s1 + "M020" + "1234567" + "1" + N("", 8) + N("", 5) + X("홍길동", 20) + X("1234567890", 10) +
        X("대한건설(주)", 35) + "321" + "8001011234567" + "2" + "080215" + "080216" + "080301080320" + N("20", 5) +
        N("3", 5) + "001" + "000" + "000" + N("618000", 10) + N("9500", 10) + N("1425", 10) + N("627000", 10) + "015" +
        X(" 산재 메모 1 (산재)타박상 요통", 350)}},
      {"08030012.S12",
       {no1 + s1 + "S623 " + X("손목골절", 70), no1 + s1 + "T140 " + X("(산재)타박상", 70), no1 + s1 + "M545 " + X("요통", 70)}},
      {"08030012.S13",
       {no1 + s1 + "70A7A1" + N("15000", 10) + N("0", 10), no1 + s1 + "70B7B1" + N("600000", 10) + N("0", 10),
        no1 + s1 + "70B7B5" + N("0", 10) + N("500", 10), no1 + s1 + "70C7C1" + N("3000", 10) + N("1000", 10),
        no1 + s1 + "70F7F1" + N("0", 10) + N("8000", 10)}},
      {"08030012.S14",
       {no1 + s1 + "70A7A1" + "001" + "7I1" + "7I1" + X("AA154", 9) + X("초진진찰료", 70) + X("", 50) + "080301080301" +
            "001" + "0001000" + N("15000", 10) + "0001500000",
        no1 + s1 + "70B7B1" + "002" + "7I1" + "7I1" + X("AB220", 9) + X("입원료", 70) + X("", 50) + "080301080320" +
            "020" + "0001000" + N("600000", 10) + "0003000000",
        no1 + s1 + "70B7B5" + "003" + "7I1" + "7I2" + X("J1234", 9) + X("특정재료", 70) + X("", 50) + QString(12, ' ') +
            "001" + "0001000" + N("500", 10) + "0000050000",
        no1 + s1 + "70C7C1" + "004" + "7I3" + "7I1" + X("641900010", 9) + X("타이레놀", 70) + X("", 50) +
            QString(12, ' ') + "010" + "0003000" + N("3000", 10) + "0000010000",
        no1 + s1 + "70F7F1" + "005" + "7I1" + "7I2" + X("MM101", 9) + X("표층열치료", 70) + X("", 50) + QString(12, ' ') +
            "008" + "0001000" + N("8000", 10) + "0000100000"}},
      {"08030013.S20", {head(no2, 1, 0, 1, 0, 9100)}},
      {"08030013.S21",
       {no2 + s2 + "M020" + "1234567" + "2" + N("", 8) + N("", 5) + X("KIM", 20) + X("000", 10) + X("", 35) + "000" +
        "7001011234567" + "0" + "000000" + "000000" + "080310080310" + N("1", 5) + N("0", 5) + "000" + "001" + "000" +
        N("0", 10) + N("0", 10) + N("0", 10) + N("9100", 10) + "000" + QString(350, ' ')}},
      {"08030013.S22", {no2 + s2 + "S934 " + X("발목염좌", 70)}},
      {"08030013.S23", {no2 + s2 + "70A7A2" + N("9100", 10) + N("0", 10)}},
      {"08030013.S24",
       {no2 + s2 + "70A7A2" + "001" + "7I1" + "7I1" + X("AA254", 9) + X("재진진찰료", 70) + X("", 50) + "080310080312" +
            "001" + "0001000" + N("9000", 10) + "0000900000",
        no2 + s2 + "70A7A2" + "002" + "7I1" + "7I2" + X("AA700", 9) + X("처치", 70) + X("", 50) + QString(12, ' ') +
            "002" + "0000500" + N("100", 10) + "0000010000"}},
  };
  const int widths[] = {448, 556, 88, 39, 199};
  for (auto it = files.begin(); it != files.end(); ++it) {
    const QByteArray got = File(it.key());
    const QStringList gotLines = Cp949_Decode(got).split("\r\n");
    // Every record ends in CR LF, so splitting leaves one empty piece after the last. The ASSERT
    // also guards the indexing of gotLines below.
    ASSERT_EQ(gotLines.size(), it.value().size() + 1) << it.key().toStdString();
    QByteArray want;
    for (int k = 0; k < it.value().size(); ++k) {
      EXPECT_EQ(gotLines[k].toStdString(), it.value()[k].toStdString()) << it.key().toStdString() << " line " << k + 1;
      // The last character of the file name is the record set and so picks the width. This checks
      // the expected text itself, so a slip in a hand-built line shows up here.
      EXPECT_EQ(Cp949_Encode(it.value()[k]).size(), widths[it.key().right(1).toInt()]) << it.key().toStdString();
      want += Cp949_Encode(it.value()[k]) + "\r\n";
    }
    // The line comparison above works on decoded text and gives readable failures; this one
    // settles the bytes, line ends included.
    EXPECT_EQ(got, want) << it.key().toStdString();
  }
  // Each group has its own number, and both were stored by the two SanjeHead_Call runs.
  EXPECT_EQ(EdiNo_Stored("0803", "0012", 2), QStringList({"0012", "0013"}));
}

// --- the header ---------------------------------------------------------------------------------

TEST_F(SanjeEdi, HeaderNumberDateTypeCountsAndClaimant) {
  EXPECT_EQ(Sanje_ClaimNo("0803", "0012", 0), "08030012");
  EXPECT_EQ(Sanje_ClaimNo("0803", "0012", 1), "08030012");
  // Sub-kind 2 puts an "A" in place of the first digit of the number, so 0012 becomes A012 and the
  // claim number keeps its eight characters.
  EXPECT_EQ(Sanje_ClaimNo("0803", "0012", 2), "0803A012");

  // Claim types 0 to 2 are written as their own digit, while type 3 is written as "0". An empty
  // claimant makes the header fall back to setting 11.
  struct Case {
    int16_t subKind, claimType;
    int in, out;
    const char* claimant;
    const char* no;
    const char* type;
  } cases[] = {
      {0, 0, 3, 0, "", "08030012", "0"},
      {2, 1, 0, 2, "이청구", "0803A012", "1"},
      {1, 2, 1, 1, "", "08030012", "2"},
      {0, 3, 1, 0, "", "08030012", "0"},
  };
  for (const Case& c : cases) {
    Setup_Ary(79) = c.claimant;
    SanjeHeadArgs a = Head(1, "0012", c.in, c.out);
    a.subKind = c.subKind;
    a.claimType = c.claimType;
    SanjeGroupState g;
    // Different factors keep the two amounts apart: one inpatient and one outpatient statement
    // give 1000 and 100, and the total field must read 1100.
    g.inTotal = 1000 * c.in;
    g.outTotal = 100 * c.out;
    ASSERT_TRUE(SanjeHead_Call(grids_, a, g));
    const QString line = Out(0, 1, 1);
    ASSERT_EQ(Cp949_Encode(line).size(), 448);
    EXPECT_EQ(line.left(8), c.no);
    EXPECT_EQ(line.mid(23, 6), "080415");  // written on 2008-04-15
    EXPECT_EQ(line.mid(29, 1), c.type);
    EXPECT_EQ(line.mid(30, 18), N(QString::number(c.in + c.out), 6) + N(QString::number(c.in), 6) + N(QString::number(c.out), 6));
    EXPECT_EQ(line.mid(48, 30), N(QString::number(g.inTotal + g.outTotal), 10) + N(QString::number(g.inTotal), 10) +
                                    N(QString::number(g.outTotal), 10));
    // Here mid counts characters, not bytes. The fields before offset 78 are plain ASCII, so the
    // start is right, but a name of three Hangul syllables fills 20 bytes with 17 characters. The
    // slice therefore runs three blanks into the filler, which trimmed removes.
    EXPECT_EQ(line.mid(78, 20).trimmed(), *c.claimant ? QString(c.claimant) : QString("김원장"));
  }
  // the number is stored when the header is filled
  EXPECT_EQ(EdiNo_Stored("0803", "0012"), QStringList({"0012"}));
}

// --- the statement records ------------------------------------------------------------------------

TEST_F(SanjeEdi, TreatmentLineCodesCategoriesAndNumbers) {
  Row(1, "81", "300", "20080310", "20080310");
  // The kind column maps to the first code kind as 1, 2 and 3 to "7I1", "7I2" and "7I3", 4 to
  // "7I6", 7 to "7I4" and 8 to "7I5"; 9 leaves three blanks. A code of kind 1 loses a trailing
  // "000", but AA154010 does not end that way and stays whole.
  struct Case {
    int sumRow;
    const char *sec, *item, *kind, *code, *price;
    const char* line;  // 항 목 줄 코드구분 i,ii구분 코드, or "" for no record
  } cases[] = {
      {2, "01", "01", "1", "AA154000", "100", "70A7A10017I17I1AA154    "},
      {2, "01", "01", "1", "AA154010", "100", "70A7A10017I17I1AA154010 "},
      {2, "01", "01", "2", "AA154000", "100", "70A7A10017I27I1AA154000 "},  // only code kind 1 is cut
      {11, "J.", "1", "1", "J1", "100", "70B7B50017I17I1J1       "},
      {11, "J.", "01", "8", "J1", "100", "70B7B50017I57I1J1       "},
      {13, "02", "06", "4", "J1", "100", "70B7B50017I67I1J1       "},
      {33, "C ", "1", "7", "C1", "100", "71A7JA0017I47I1C1       "},
      {67, "J.", "99", "9", "Z1", "100", "71H7JH001   7I1Z1       "},
      {2, "01", "01", "1", "AA154", "0", ""},
      {2, "01", "01", "1", "", "100", ""},  // no code, no line
      {2, "02", "01", "1", "AA154", "100", ""},  // its category has no sums
  };
  for (const Case& c : cases) {
    OneLine(c.sumRow, c.sec, c.item, c.kind, c.code, c.price);
    ClaimFilesRun run;
    run.sanje = true;
    ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
    // A fresh state starts counting at 0, so the record of each case lands on row 1 of the sheet.
    SanjeGroupState g;
    ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(1, 2), g));
    if (!*c.line) {
      // The state's count is asked instead of the sheet, since it says directly that this
      // statement added no line.
      EXPECT_EQ(g.line, 0) << c.code;
      continue;
    }
    EXPECT_EQ(g.line, 1);
    // The 24 characters from offset 13 hold category, line number, both code kinds and the code.
    // Nothing before them is Hangul, so character and byte offsets agree.
    const QString l = Out(4, 1, 2);
    EXPECT_EQ(l.mid(13, 24), c.line) << c.sec << " " << c.code;
  }

  // a line of unit price 0 takes no number: the next written line gets the next one
  ClearStatement();
  fee_.SetText(2, 4, "300");
  Line(2, "01", "01", "1", "1", "A1", "가", "100", "1", "1", "100");
  Line(3, "01", "01", "1", "1", "A2", "나", "0", "1", "1", "0");
  Line(4, "01", "01", "1", "1", "A3", "다", "200", "1", "1", "200");
  SanjeGroupState g;
  // Two counters are told apart here. The place on the sheet runs on through the group, so the new
  // records go to rows 8 and 9, while the line number inside the record starts again at 001 for
  // each statement.
  g.line = 7;  // lines of earlier statements of the group
  ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(1, 2), g));
  EXPECT_EQ(g.line, 9);
  EXPECT_EQ(Out(4, 8, 2).mid(19, 3) + Out(4, 8, 2).mid(28, 9), "001A1       ");
  EXPECT_EQ(Out(4, 9, 2).mid(19, 3) + Out(4, 9, 2).mid(28, 9), "002A3       ");
}

TEST_F(SanjeEdi, ConfirmCodeOnlyForMarkedCategories) {
  Row(1, "81", "300", "20080310", "20080310");
  Condition_List();
  // The sheet holds "101A3"; its first character is dropped before the expansion, so the expected
  // text is made from "01A3", without the closing slash.
  QString expanded = Condition_Expand("01A3");
  if (expanded.endsWith('/')) expanded.chop(1);
  // An empty expansion would make the marked case expect blanks, and it could then no longer be
  // told from the cases that must stay blank.
  ASSERT_FALSE(expanded.isEmpty());
  struct Case {
    int sumRow;
    const char *sec, *cond;
    QString want;
  } cases[] = {
      {22, "05", "101A3", expanded},  // category 18: from the second character on
      {22, "05", "", ""},             // an empty condition
      {22, "05", "1", ""},            // one character only
      {2, "01", "101A3", ""},         // not a marked category
  };
  for (const Case& c : cases) {
    OneLine(c.sumRow, c.sec, "01", "1", "X1", "100", c.cond);
    ClaimFilesRun run;
    run.sanje = true;
    ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
    SanjeGroupState g;
    ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(1, 2), g));
    // Offset 107 lies behind the Korean item name, so the field has to be cut by bytes through B.
    EXPECT_EQ(B(Out(4, 1, 2), 107, 50), X(c.want, 50)) << c.sec << " " << c.cond;
  }
}

TEST_F(SanjeEdi, GeneralRecordCases) {
  Row(1, "80", "100", "20080301", "20080331");
  Row(2, "81", "100", "20080301", "20080331");
  Row(3, "80", "999", "20080301", "20080331");
  Episode("100", "20080301", "20080320", 3);
  ClearStatement();
  fee_.SetText(113, 2, "12");
  // The texts are one letter long so that 100 of them, 200 bytes with their blanks, fit the
  // 350-byte field. A missing "Y" then comes from the limit on memo lines and not from the field's
  // width.
  for (int i = 0; i < 150; ++i) Line(2 + i, "MO", "", "", "", "", i < 100 ? "x" : "Y", "", "", "", "");
  struct Case {
    int row;
    int16_t claimType;
    QString setting416;
    const char *kind, *saup, *yoyang, *days, *period;
  } cases[] = {
      {1, 0, "12345678", "3", "1234567890", "321", "00012", "080301080320"},  // tn2 3, inpatient
      {2, 0, "12345678", "4", "1234567890", "321", "00012", "080301080320"},  // tn2 + 1, outpatient
      {1, 2, "12345678", "3", "1234567890", "321", "00000", "080301080320"},  // 추가청구: no days
      {1, 0, "ABCDEFGH", "3", "000       ", "000", "00012", "080301080320"},  // 416 not above 0
      {3, 0, "12345678", "1", "000       ", "000", "00012", "080301080331"},  // no episode: own period
  };
  for (const Case& c : cases) {
    Setup_Ary(416) = c.setting416;
    ClaimFilesRun run;
    run.sanje = true;
    ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
    SanjeGroupState g;
    // Group 1 is used for the outpatient row too, so the kind "4" of the second case must come
    // from the list row's category and not from the group.
    SanjeStmt st = Stmt(c.row, 1);
    st.claimType = c.claimType;
    ASSERT_TRUE(Sanje_Edi_Write(grids_, st, g));
    const QString l = Out(1, 1, 1);
    ASSERT_EQ(Cp949_Encode(l).size(), 556);
    EXPECT_EQ(l.mid(24, 1), c.kind) << c.row;
    EXPECT_EQ(B(l, 58, 10), c.saup) << c.row;
    EXPECT_EQ(B(l, 103, 3), c.yoyang) << c.row;
    EXPECT_EQ(B(l, 132, 12), c.period) << c.row;
    EXPECT_EQ(B(l, 144, 5), c.days) << c.row;
    // the reference text takes 100 memo lines
    QString memos;
    for (int i = 0; i < 100; ++i) memos += " x";
    EXPECT_EQ(B(l, 206, 350), X(memos, 350)) << c.row;
  }
  // 100 memo lines at most, then the diagnoses: the names with "(" of rows 1 to 6, rows 7 on to the first empty
  ClearStatement();
  for (int i = 0; i < 3; ++i) Line(2 + i, "MO", "", "", "", "", QString("메모%1").arg(i), "", "", "", "");
  Line(5, "01", "01", "1", "1", "AA1", "가", "0", "1", "1", "0");
  Line(6, "MO", "", "", "", "", "끝", "", "", "", "");
  // Rows 1 to 6 give "가(1)", "(다)" and "라(", while "나" has no bracket and is left out. From row 7
  // on brackets do not matter: "마" and "바" are taken, the empty row 9 ends the list, and "사" in
  // row 10 is not reached.
  const char* names[] = {"가(1)", "나", "(다)", "", "", "라(", "마", "바", "", "사", "", ""};
  for (int r = 1; r <= 12; ++r) dis_.SetText(r, 2, names[r - 1]);
  ClaimFilesRun run;
  run.sanje = true;
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  SanjeGroupState g;
  ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(3, 1), g));
  // "끝" is included although a fee line stands between it and the other memos, so memo collection
  // does not stop at the first line of another kind.
  EXPECT_EQ(B(Out(1, 1, 1), 206, 350).trimmed(), "메모0 메모1 메모2 끝 가(1) (다) 라( 마 바");
  EXPECT_EQ(g.diagnosis, 0);  // names without codes: no diagnosis record
  EXPECT_EQ(Lines(2, 1), 0);
}

TEST_F(SanjeEdi, PeriodFileEntriesAndBlanks) {
  Row(4, "80", "100", "20080301", "20080331");
  ClearStatement();
  fee_.SetText(2, 4, "1000");
  Line(2, "01", "01", "1", "1", "AA1", "가", "100", "1", "2", "200", "2008-03-05", "2008-03-06");
  Line(3, "01", "01", "1", "1", "AA2", "나", "100", "1", "1", "100");
  // Writes the same statement again and returns the 12-byte period of its two treatment records.
  // Bytes 157 to 168 hold the start and end dates as yymmdd, six blanks standing for a missing
  // one.
  auto write = [&] {
    ClaimFilesRun run;
    run.sanje = true;
    EXPECT_TRUE(ClaimFiles_Begin(grids_, run));
    SanjeGroupState g;
    EXPECT_TRUE(Sanje_Edi_Write(grids_, Stmt(4, 1), g));
    return QStringList{B(Out(4, 1, 1), 157, 12), B(Out(4, 2, 1), 157, 12)};
  };
  // without the file the lines keep their own dates
  EXPECT_EQ(write(), QStringList({"080305080306", QString(12, ' ')}));
  // the inpatient file holds the second line only (with an end date missing); the first loses its dates
  root_->WriteFile("C:\\QEL\\ASK\\산재입원추가청구200803.ini",
                   Cp949_Encode("[4^100^AA2^^100^1^1]\r\nstart=2008-03-20\r\n"));
  EXPECT_EQ(write(), QStringList({QString(12, ' '), "080320      "}));
  // The file sits beside the work database, and the category chooses its name: "81" gives the
  // outpatient file, while the inpatient rows above read the other one.
  EXPECT_EQ(Sanje_PeriodFile(kWorkDb, "81", "200803"), "C:\\QEL\\ASK\\산재통원추가청구200803.ini");
}

TEST_F(SanjeEdi, ARefusedValueLeavesNoPartOfTheStatement) {
  Row(1, "80", "100", "20080301", "20080331");
  Row(2, "80", "200", "20080301", "20080331");
  ClearStatement();
  fee_.SetText(2, 4, "1000");
  fee_.SetText(42, 5, "1000");
  Line(2, "01", "01", "1", "1", "AA1", "가", "100", "1", "1", "100");
  dis_.SetText(1, 1, "J00");
  ClaimFilesRun run;
  run.sanje = true;
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  SanjeGroupState g;
  ASSERT_TRUE(Sanje_Edi_Write(grids_, Stmt(1, 1), g));
  // Copy of the counts after the good statement; the refused one must bring the state back to
  // exactly these.
  const SanjeGroupState after1 = g;
  // The bad value sits in a treatment line, while the statement's general, diagnosis and subtotal
  // values are acceptable on their own. None of those records may stay either.
  fee_.SetText(2, 16, "-100");  // a negative amount has no field form
  EXPECT_FALSE(Sanje_Edi_Write(grids_, Stmt(2, 1), g));
  EXPECT_TRUE(grids_.Record_Refused.contains("금액")) << grids_.Record_Refused.toStdString();
  EXPECT_EQ(g.general, after1.general);
  EXPECT_EQ(g.diagnosis, after1.diagnosis);
  EXPECT_EQ(g.subtotal, after1.subtotal);
  EXPECT_EQ(g.line, after1.line);
  // Row 42 still holds 1000 for the second statement, so 2000 here would mean that the refused
  // claim had been counted for the header.
  EXPECT_EQ(g.inTotal, 1000);
  for (int s = 1; s <= 4; ++s) EXPECT_EQ(Lines(s, 1), 1) << s;
}


// A reference text, a patient's name, a diagnosis and a treatment name longer than their fields are
// cut as the layout asks, and each cut is told naming the statement, the record and the field; the
// files read back through the viewer's check and field table give the cut texts. A statement whose
// texts fit is told nothing.
TEST_F(SanjeEdi, TextsCutToTheirFieldsAreTold) {
  ClaimFilesRun run;
  run.yymm = "0803";
  run.sanje = true;
  run.ediNo = "0012";
  ASSERT_TRUE(ClaimFiles_Begin(grids_, run));
  const QString longName = "김철수박영희최민서윤김철수";  // 26 bytes of 20
  const QString memo = QString("참조란내용").repeated(40);  // 400 bytes of 350
  const QString disName = QString("상병명칭").repeated(10);  // 80 bytes of 70
  const QString lineName = QString("진찰료명칭").repeated(8); // 80 bytes of 70
  const struct {
    const char* chart;
    bool cut;
  } stmts[] = {{"300", true}, {"301", false}};
  QStringList notes;
  // One state serves both statements, as they share a group; the second one's general record
  // therefore becomes the second line of the .S21 file.
  SanjeGroupState g;
  int row = 0;
  for (const auto& c : stmts) {
    SCOPED_TRACE(c.chart);
    ++row;
    Row(row, "81 산재", c.chart, "20080310", "20080310");
    ClearStatement();
    fee_.SetText(3, 3, "1");
    fee_.SetText(3, 4, "9000");
    fee_.SetText(42, 5, "9000");
    fee_.SetText(106, 2, c.cut ? longName : "홍길동");
    fee_.SetText(107, 2, "7001011234567");
    fee_.SetText(113, 2, "1");
    Line(2, "01", "02", "1", "1", "AA254", c.cut ? lineName : "재진진찰료", "9000", "1", "1", "9000");
    Line(3, "MO", "", "", "", "", c.cut ? memo : "메모", "", "", "", "");
    dis_.SetText(1, 1, "S93.4");
    dis_.SetText(1, 2, c.cut ? disName : "발목염좌");
    const qsizetype before = notes.size();
    SanjeStmt st = Stmt(row, 2);
    st.notes = &notes;
    ASSERT_TRUE(Sanje_Edi_Write(grids_, st, g)) << grids_.Record_Refused.toStdString();
    // Takes the notes added by this statement alone, so the second statement is judged without the
    // four of the first.
    const QStringList told = notes.mid(before);
    if (!c.cut) {
      EXPECT_TRUE(told.isEmpty()) << told.join('|').toStdString();
      continue;
    }
    const QString who = QString("산재 명세서 %1(챠트번호 %2) ").arg(row).arg(c.chart);
    // The notes follow the order general, diagnosis, treatment. The reference text counts 401
    // bytes because a blank precedes the 400-byte memo.
    EXPECT_EQ(told, QStringList({who + "일반내역의 피재근로자성명: 26바이트 중 앞의 20바이트만 기록했습니다.",
                                 who + "일반내역의 참조란: 401바이트 중 앞의 350바이트만 기록했습니다.",
                                 who + "상병내역의 상병명: 80바이트 중 앞의 70바이트만 기록했습니다.",
                                 who + "진료내역의 명칭: 80바이트 중 앞의 70바이트만 기록했습니다."}));
  }
  ASSERT_TRUE(SanjeHead_Call(grids_, Head(2, "0012", 0, 2), g, &notes));
  // The header adds no note of its own, so the count stays at the four from the first statement.
  EXPECT_EQ(notes.size(), 4);
  QStringList written, failed;
  ASSERT_TRUE(ClaimFiles_Write(grids_, run, &written, &failed));
  EXPECT_TRUE(failed.isEmpty()) << failed.join(',').toStdString();

  // the viewer takes the set, and its field table reads the cut texts
  EXPECT_EQ(EdiSetFiles_Check(kEdi + "\\08030012.S20", true, 5), "");
  const QList<QByteArray> general = File("08030012.S21").split('\n');
  ASSERT_GE(general.size(), 2);
  // Finds a field by adding up the widths of those before it, in bytes, so the line is decoded
  // only after it is cut. The marker makes a wrong field name fail instead of comparing as an
  // empty text.
  auto field = [](const QByteArray& line, std::span<const EyeRecField> fields, const char* name) {
    int at = 0;
    for (const EyeRecField& f : fields) {
      if (QByteArray(f.name) == name) return Cp949_Decode(line.mid(at, f.width));
      at += f.width;
    }
    return QString("<no field>");
  };
  const auto g1 = EyeRec_Fields(EyeRecFamily::Sanje, 1, false);
  EXPECT_EQ(field(general[0], g1, "피재근로자성명"), "김철수박영희최민서윤");
  // A Hangul syllable is never split: the leading blank and 174 syllables make 349 bytes, the next
  // one needs two, and a blank fills the 350th. The diagnosis and item names have no such
  // remainder, 35 syllables filling their 70 bytes exactly.
  EXPECT_EQ(field(general[0], g1, "참조란"), " " + memo.left(174) + " ");
  EXPECT_EQ(field(general[1], g1, "피재근로자성명"), X("홍길동", 20));
  const QList<QByteArray> dis = File("08030012.S22").split('\n');
  EXPECT_EQ(field(dis[0], EyeRec_Fields(EyeRecFamily::Sanje, 2, false), "상병명"), disName.left(35));
  const QList<QByteArray> lines = File("08030012.S24").split('\n');
  EXPECT_EQ(field(lines[0], EyeRec_Fields(EyeRecFamily::Sanje, 4, false), "명칭"), lineName.left(35));
}

}  // namespace sanje_edi_test
}  // namespace qel
