// Specific-detail rows of a statement: gathered from small grids and memo
// lists, sorted and written.
#include "claim/files/edi_detail.h"

#include <gtest/gtest.h>

#include <QFile>

#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

using namespace qel;

namespace {

// A written treatment line: 20 characters before the line number, the code
// kind, the code.
QString TreatLine(int line, const QString &code) {
  // The literal has 21 characters and left(20) drops the last, so the line number falls on
  // zero-based places 20 to 23, the "1" on 24 and the code on 25 to 33. TreatLine(2, "L1221") thus
  // ends in "00021L1221    rest". The code is padded with blanks and cut at nine, which keeps the
  // places fixed for any code length.
  return QStringLiteral("1234567890000011C0101").left(20) + QStringLiteral("%1").arg(line, 4, 10, QLatin1Char('0')) +
         QStringLiteral("1") + (code + QString(9, ' ')).left(9) + QStringLiteral("rest");
}

// Fixture that owns the grids and hands the statement pointers to them. A test fills cells, calls
// Gather for the rows, and then either filters them with Of or passes them to Write to see the
// records. Tests that need a memo or prescription grid make a local one and point st at it.
class EdiDetail : public ::testing::Test {
 protected:
  // Only the list, fee and dis grids are connected here. st.group doubles as the column of the
  // output grid that the tests read back, and st.row has to name the list row filled below.
  EdiDetail() : fee(130, 30), dis(12, 12), list(3, 40), out(20, 4) {
    st.list = &list;
    st.row = 1;
    st.fee = &fee;
    st.dis = &dis;
    st.yyyymm = "202401";
    st.ediNo = "01";
    st.group = 1;
    st.startYmd = "20240105";
    list.SetText(1, 3, "11.건강보험");
  }
  // A fee line with its section, item, kind, codes, text and line number (0:
  // not written).
  void FeeLine(int r, const QString &sec, const QString &item, const QString &kind, const QString &code,
               const QString &code2, const QString &c12, int line, const QString &daily = "1") {
    fee.SetText(r, 6, sec);
    fee.SetText(r, 7, item);
    fee.SetText(r, 8, kind);
    fee.SetText(r, 10, code);
    fee.SetText(r, 11, code2);
    fee.SetText(r, 12, c12);
    fee.SetText(r, 14, daily);
    if (line) fee.SetText(r, 29, QString::number(line));
  }
  // Fills the output grid from row 1 and sets last to the number of lines. A second call
  // overwrites from the top, and last alone bounds what is read, so a test can replace the written
  // lines halfway.
  void Written(std::initializer_list<std::pair<int, QString>> lines) {
    int r = 1;
    for (const auto &[n, c] : lines) out.SetText(r++, 1, TreatLine(n, c));
    last = r - 1;
  }
  // The two last arguments are the first and last row of written treatment lines. With last at
  // zero both are zero, which stands for no written lines. The notes and input members are passed
  // as the test left them.
  std::vector<EdiMemoRow> Gather() { return EdiDetail_Gather(st, notes, in, &out, last ? 1 : 0, last); }
  static std::vector<EdiMemoRow> Of(const std::vector<EdiMemoRow> &rows, const QString &code) {
    std::vector<EdiMemoRow> r;
    // Rows with blank text are passed over, so a size checked on this result counts only the rows
    // of that code that carry text.
    for (const auto &m : rows)
      if (m.code == code && !m.text.trimmed().isEmpty()) r.push_back(m);
    return r;
  }
  // Writes the rows and hands back (level, line, code, trimmed text) of each
  // set-625 line.
  std::vector<QStringList> Write(std::vector<EdiMemoRow> rows) {
    // Takes the rows by value because sorting reorders them. New grids are made on each call, so
    // nothing from an earlier write can show up in the lines read back.
    ClaimRecordGrids grids(ClaimForm::F066);
    st.nextLine = 2;
    EdiDetail_Sort(rows);
    EXPECT_TRUE(EdiDetail_WriteEdi(grids, st, rows));
    std::vector<QStringList> lines;
    // Writing starts at row 2 and moves st.nextLine on to the next free row, so the records are
    // those from 2 up to but not including it.
    for (int r = 2; r < st.nextLine; ++r) {
      const QString l = grids.EdiSpread(EdiOut_Index)->GetText(r, st.group);
      // Places are zero-based: level at 16, line at 30 to 33, code at 34 to 38, text from 39.
      // Going through toInt turns "0002" into "2" and gives "0" for a statement-level row, which
      // has no line.
      lines.push_back({l.mid(16, 1), QString::number(l.mid(30, 4).toInt()), l.mid(34, 5), l.mid(39).trimmed()});
    }
    return lines;
  }
  // Fills memo parts 1, 2, 3 and 7 and leaves 4 to 6 empty. Part 7 is there for the prescription
  // test, which matches on it.
  static EdiAskMemo Memo(const QString &ymd, const QString &code, const QString &m1, const QString &m2 = {},
                         const QString &m3 = {}, const QString &m7 = {}) {
    EdiAskMemo m;
    m.ymd = ymd;
    m.code = code;
    m.memo = {m1, m2, m3, {}, {}, {}, m7};
    return m;
  }

  Spread fee, dis, list, out;
  EdiStmt st;
  EdiStmtNotes notes;
  EdiDetailInput in;
  int last = 0;
};

// Row 117 holds "0" and leaves no record, while "7" in row 118 becomes "007". The two equal MO
// texts fold into one MX999 row, and the MO texts starting with "F," or a date yield none.
TEST_F(EdiDetail, ZeroDoctorCountsWriteNothingAndRepeatedStatementNotesWriteOnce) {
  fee.SetText(117, 2, "0");
  fee.SetText(118, 2, "7");
  FeeLine(2, "MO", "", "", "", "", "야간 진료 사유", 0);
  FeeLine(3, "MO", "", "", "", "", "야간 진료 사유", 0);
  FeeLine(4, "MO", "", "", "", "", "F,처방변경", 0);
  FeeLine(5, "MO", "", "", "", "", "2024-01-05 심야", 0);
  dis.SetText(1, 2, "급성 기관지염(상세불명)");
  Spread memo(1, 6);  // a row the fee engine left
  memo.SetText(1, 1, "1");
  memo.SetText(1, 3, "MT999");
  memo.SetText(1, 4, "엔진 메모");
  st.memo = &memo;
  // The two memos differ in date and in the case of code and text, yet one upper-case MT004 record
  // is expected.
  in.memos = {Memo("20240103", "mt004", "abc12345"), Memo("20240105", "MT004", "ABC12345")};
  const auto lines = Write(Gather());
  // equal code: the fee-grid note was added before the diagnosis name
  const std::vector<QStringList> want = {{"1", "0", "MS002", "007"},
                                         {"1", "0", "MT004", "ABC12345"}, {"1", "0", "MT999", "엔진 메모"},
                                         {"1", "0", "MX999", "야간 진료 사유"},
                                         {"1", "0", "MX999", "급성 기관지염(상세불명)"}};
  EXPECT_EQ(lines, want);
}

// The same reason in column 24 of two fee lines must give two records. Statement notes with equal
// text are folded into one, so a repeat check that left out the line number would lose the second
// record here.
TEST_F(EdiDetail, EqualLineEntriesOfDifferentLinesBothWrite) {
  FeeLine(2, "01", "01", "1", "AA154", "", "", 1);
  FeeLine(3, "01", "01", "1", "AA254", "", "", 2);
  fee.SetText(2, 24, "같은 사유");
  fee.SetText(3, 24, "같은 사유");
  const auto lines = Write(Gather());
  // An ASSERT, since the next lines index into the result and would read past its end if a record
  // were missing.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0], (QStringList{"2", "1", "JS002", "같은 사유"}));
  EXPECT_EQ(lines[1], (QStringList{"2", "2", "JS002", "같은 사유"}));
}

// Goes through three states of one statement: a memo without a target line, a target line without
// a memo, and both. The default text comes from fee rows 69, 68 and 70, in that order, joined with
// slashes.
TEST_F(EdiDetail, Js001MemoSuppressesTheFeeGridDefaultOnlyWhenItMatches) {
  fee.SetText(69, 2, "1234567890123");
  fee.SetText(68, 2, "240105");
  fee.SetText(70, 2, "기관");
  in.memos = {Memo("20240105", "JS001", "9999999999999", "240101", "메모")};
  // no L line: the memo attaches nowhere, the default is tried and finds no
  // line either
  Written({{1, "AA154"}});
  EXPECT_TRUE(Of(Gather(), "JS001").empty());
  // an L line and no memo: the default
  in.memos.clear();
  Written({{1, "AA154"}, {2, "L1221"}});
  auto js = Of(Gather(), "JS001");
  ASSERT_EQ(js.size(), 1u);
  EXPECT_EQ(js[0].line, "2");
  // Compared by its start because the last part of a JS001 text is padded with blanks.
  EXPECT_TRUE(js[0].text.startsWith("1234567890123/240105/기관"));
  // the memo matches: only the memo
  in.memos = {Memo("20240105", "JS001", "9999999999999", "240101", "메모")};
  js = Of(Gather(), "JS001");
  ASSERT_EQ(js.size(), 1u);
  EXPECT_TRUE(js[0].text.startsWith("9999999999999/240101/메모"));
}

TEST_F(EdiDetail, TjLinesNeedTheirLengthAndAttachToTheFirstTarget) {
  FeeLine(2, "01", "01", "1", "AA154", "X1", "", 1);
  FeeLine(3, "01", "01", "1", "AA154", "X1", "", 2);
  FeeLine(4, "TJ", "01", "1", "AA154", "X1", "12345678901",
          0);                                                     // 11: wrong for item 01
  FeeLine(5, "TJ", "01", "1", "AA154", "X1", "123456789012", 0);  // 12
  FeeLine(6, "TJ", "05", "1", "AA154", "X1", "12345678901234567", 0);
  const auto rows = Gather();
  const auto js10 = Of(rows, "JS010");
  ASSERT_EQ(js10.size(), 1u);
  EXPECT_EQ(js10[0].line, "1");
  EXPECT_EQ(js10[0].text.trimmed(), "123456789012");
  ASSERT_EQ(Of(rows, "JS005").size(), 1u);
  EXPECT_EQ(Of(rows, "JS005")[0].text, "12345678901234567");
}

// The first approval number has 23 characters, and MT019 gets the 13 after the first ten. The
// second has 22 and gives no row. In the same way "m001" becomes "M001" for MT018, while the
// two-character "ab" is dropped.
TEST_F(EdiDetail, ApprovalsNeedTheirLengths) {
  st.group = 3;
  in.approvals = {{"20240105", "m001", "1234567890ABCDEFGHIJKLM"}, {"20240106", "ab", "1234567890ABCDEFGHIJKL"}};
  const auto rows = Gather();
  const auto mt19 = Of(rows, "MT019");
  ASSERT_EQ(mt19.size(), 1u);
  EXPECT_EQ(mt19[0].text, "ABCDEFGHIJKLM");
  const auto mt18 = Of(rows, "MT018");
  ASSERT_EQ(mt18.size(), 1u);
  EXPECT_EQ(mt18[0].text, "M001");
  // The approvals keep their 2024 dates. Moving just the start of the statement back is enough to
  // make MT019 disappear, so the rule depends on the statement and not on the approval.
  st.startYmd = "20070630";
  EXPECT_TRUE(Of(Gather(), "MT019").empty());
}

TEST_F(EdiDetail, Mt017WithoutPrescriptionAttachesToTheFirstMatchingFeeLineOnly) {
  FeeLine(2, "03", "01", "3", "D1", "", "", 1, "1");  // daily dose 1: not taken
  FeeLine(3, "03", "01", "3", "D1", "", "", 2, "3");
  FeeLine(4, "03", "01", "3", "D1", "", "", 3, "3");
  in.memos = {Memo("20240105", "MT017", "D1", "1", "사유")};
  const auto jt = Of(Gather(), "JT010");
  ASSERT_EQ(jt.size(), 1u);
  EXPECT_EQ(jt[0].line, "2");
  EXPECT_EQ(jt[0].level, "2");
  EXPECT_TRUE(jt[0].text.startsWith("1/사유"));
}

TEST_F(EdiDetail, JoinedToTheStatementWriterReadsTheWrittenTreatmentLines) {
  EdiDetail_Join();
  // Saved after the join, so that what is put back at the end is the input function in force once
  // the join has run. Hook and input are globals, and leaving them set would change how Edi_Write
  // behaves in later tests.
  const auto savedInput = EdiDetail_Input;
  EdiDetail_Input = [](const EdiStmt &) {
    EdiDetailInput i;
    i.memos = {Memo("20240105", "JS001", "1", "2", "기관")};
    return i;
  };
  fee.SetText(2, 3, "1000");
  FeeLine(2, "01", "01", "1", "AA154", "", "", 0);
  FeeLine(3, "01", "01", "1", "L1221", "", "", 0);
  st.days[5] = 1;
  ClaimRecordGrids grids(ClaimForm::F066);
  st.nextLine = 2;
  ASSERT_TRUE(Edi_Write(grids, st));
  EdiDetail_Hook = nullptr;
  EdiDetail_Input = savedInput;
  QStringList detail;
  for (int r = 2; r < st.nextLine; ++r) {
    const QString l = grids.EdiSpread(EdiOut_Index)->GetText(r, st.group);
    // Place 15 holds "E" on detail records, which separates them from the other records of the
    // statement. Of the text, 29 characters are taken: 13 digits, a slash, 6 digits, a slash and
    // the first 8 of the name.
    if (l.mid(15, 1) == "E")
      detail << l.mid(16, 1) + "|" + l.mid(30, 4) + "|" + l.mid(34, 5) + "|" + l.mid(39, 29).trimmed();
  }
  EXPECT_EQ(detail.join("\n").toStdString(), "2|0002|JS001|0000000000001/000002/기관");
}

// A memo database that is there but cannot be read: the statement is not written without its notes.
TEST_F(EdiDetail, AnUnreadableMemoDatabaseStopsTheStatement) {
  test::TempRoot root;
  {
    auto db = Database::Open("c:\\qel\\db\\ASK_memo.mdb", Database::Create);
    ASSERT_TRUE(db);
    // The file opens as a database but has no ask_memo table, so the query itself fails. The
    // returned list is empty, just as for a patient without memos, and the error text is what
    // tells the two apart.
    ASSERT_TRUE(db->ExecScript("create table other (a text);"));
  }
  QString error;
  EXPECT_TRUE(EdiDetail_ReadMemos("c:\\qel\\db\\ASK_memo.mdb", "1", {"20240105"}, false, {}, {}, false, &error).empty());
  EXPECT_TRUE(error.contains("ask_memo")) << error.toStdString();

  const auto savedInput = EdiDetail_Input;
  // With no input function set, EdiDetail_Join puts in the one that reads the databases, which is
  // the one wanted here.
  EdiDetail_Input = nullptr;
  EdiDetail_Join();
  // The memo file name is this setting followed by "_memo.mdb", so it leads to the database made
  // above.
  Setup_Ary(33) = "c:\\qel\\db\\ASK";
  Ask_Mt020Days = 3;
  st.days[5] = 1;
  st.chartNo = "1";
  const EdiDetailInput in = EdiDetail_Input(st);
  EXPECT_FALSE(in.error.isEmpty());
  EXPECT_EQ(in.mt020Count, 3);  // the fee engine's count of the statement
  Ask_Mt020Days = 0;
  fee.SetText(2, 3, "1000");
  FeeLine(2, "01", "01", "1", "AA154", "", "", 0);
  ClaimRecordGrids grids(ClaimForm::F066);
  st.nextLine = 2;
  EXPECT_FALSE(Edi_Write(grids, st));
  EXPECT_TRUE(grids.Record_Refused.contains("ASK_memo.mdb"));
  // The refusal comes before any record is put down: the next free row has not moved and row 2 is
  // still empty. A statement is not left half written.
  EXPECT_EQ(st.nextLine, 2);
  EXPECT_TRUE(grids.EdiSpread(EdiOut_Index)->GetText(2, st.group).isEmpty());
  EdiDetail_Hook = nullptr;
  EdiDetail_Input = savedInput;
  Setup_Ary(33).clear();
}

// A note whose number part was typed with letters: the statement is refused with the note and value
// named, not written with a malformed line.
TEST_F(EdiDetail, ANoteNumberTypedWithLettersStopsTheStatement) {
  EdiAskMemo m;
  m.ymd = "20240105";
  m.code = "MS004";
  m.memo[0] = "12";
  in.memos = {m};
  // The returned rows are ignored. The call is made for what it leaves in EdiDetail_BadNumber,
  // which stays empty for "12" and names code and value for "1O", typed with a letter O.
  Gather();
  EXPECT_TRUE(EdiDetail_BadNumber.isEmpty());
  in.memos[0].memo[0] = "1O";
  Gather();
  EXPECT_EQ(EdiDetail_BadNumber, "MS004 = 1O");

  const auto savedInput = EdiDetail_Input;
  EdiDetail_Input = [this](const EdiStmt &) { return in; };
  EdiDetail_Join();
  // Set once more so that the test's own input is in force whatever the join has put there. The
  // lambda captures the fixture, so it has to be taken out again before the test ends.
  EdiDetail_Input = [this](const EdiStmt &) { return in; };
  fee.SetText(2, 3, "1000");
  FeeLine(2, "01", "01", "1", "AA154", "", "", 0);
  st.days[5] = 1;
  ClaimRecordGrids grids(ClaimForm::F066);
  st.nextLine = 2;
  EXPECT_FALSE(Edi_Write(grids, st));
  // The reason shown is the text of EdiDetail_BadNumber behind a fixed Korean heading, so it names
  // the note and the value as typed.
  EXPECT_EQ(grids.Record_Refused, QString::fromUtf8("특정내역 MS004 = 1O"));
  EdiDetail_Hook = nullptr;
  EdiDetail_Input = savedInput;
}

TEST_F(EdiDetail, QelAskPrescriptionNotesMatchTheIssueAndTheFeeLine) {
  Spread ps(4, 13);
  st.ps = &ps;
  // Three prescription rows of one day and one issue. They differ in column 6 (D1 to D3), matched
  // by the MT017 memo, and in column 10 (F1 to F3), matched by part 7 of the JT011 memo.
  for (int r = 1; r <= 3; ++r) {
    ps.SetText(r, 1, "20240105");
    ps.SetText(r, 2, "00001");
    ps.SetText(r, 6, QString("D%1").arg(r));
    ps.SetText(r, 10, QString("F%1").arg(r));
  }
  FeeLine(2, "03", "01", "3", "D2", "F2", "", 4, "1");
  in.qelAsk = true;
  in.psDates = {"20240105"};
  // Gives date and issue number joined, "2024010500001", the same as columns 1 and 2 of the
  // prescription grid put together. An empty result means no prescription on that day.
  in.psIssue = [](const QString &ymd) { return ymd == "20240105" ? ymd + "00001" : QString(); };
  // The memo code is longer than five characters, but the row comes out as plain JT011. Its text
  // is taken from sau, since the first three memo parts are empty.
  EdiAskMemo jt = Memo("20240105", "JT011ABC", "", "", "", "F2");
  jt.sau = "줄 바꿈 사유";
  in.memos = {Memo("20240105", "MT017", "D2", "1", "사유"), jt, Memo("20240106", "MT017", "D3", "2", "없음")};
  const auto rows = Gather();
  const auto jt10 = Of(rows, "JT010");
  ASSERT_EQ(jt10.size(), 1u);  // D2 daily dose 1: no fee line; D3 of a date without prescription: no fee line
  EXPECT_EQ(jt10[0].level, "3");
  // At level 3 the line is the row of the prescription grid, here 2 for D2, and not a treatment
  // line number.
  EXPECT_EQ(jt10[0].line, "2");
  EXPECT_EQ(jt10[0].issue, "2024010500001");
  const auto jt11 = Of(rows, "JT011");
  ASSERT_EQ(jt11.size(), 2u);  // the prescription row and the fee line, no daily-dose condition
  EXPECT_EQ(jt11[0].level, "3");
  EXPECT_EQ(jt11[1].level, "2");
  EXPECT_EQ(jt11[1].line, "4");
  EXPECT_EQ(jt11[1].text.trimmed(), "줄 바꿈 사유");
}

// A written diskette treatment line: record number at 14 to 17, code at 28 to 36.
QString DiskLine(int rec, const QString &code) {
  // Thirteen characters come before the record number and ten between it and the code. The record
  // number takes the part that the line number has in TreatLine: detail rows of a diskette point
  // to it.
  return QStringLiteral("1234567800001") + QStringLiteral("%1").arg(rec, 4, 10, QLatin1Char('0')) +
         QStringLiteral("3CCCCCCCCC") + (code + QString(9, ' ')).left(9) + QStringLiteral("rest");
}

// Goes the whole way for a diskette: gather, sort, write, and read the records back. It also shows
// where a diskette differs from EDI in the fee sections it takes and in what the line field refers
// to.
TEST_F(EdiDetail, DisketteRowsUseRecordNumbersAndItsOwnSections) {
  in.disk = true;
  st.periodMemo = true;
  FeeLine(2, "S", "01", "1", "AA154", "", "", 5);
  FeeLine(3, "C", "01", "1", "AA254", "", "", 6);
  fee.SetText(2, 20, "101");
  fee.SetText(3, 20, "101");
  out.SetText(1, 1, DiskLine(5, "AA154"));
  // Fee row 3 holds AA254, while the written record 6 holds L1215. JS001 attaches to record 6, so
  // it goes by the code in the written line and not by the fee grid.
  out.SetText(2, 1, DiskLine(6, "L1215"));
  last = 2;
  in.memos = {Memo("20240105", "MT003", "20240101"), Memo("20240105", "JS001", "1", "2", "x")};
  const auto rows = Gather();
  const auto jt = Of(rows, "JT001");
  ASSERT_EQ(jt.size(), 1u);  // "S" is a diskette section, "C" an EDI one
  EXPECT_EQ(jt[0].line, "5");
  ASSERT_EQ(Of(rows, "MT003").size(), 1u);
  EXPECT_EQ(Of(rows, "MT003")[0].text.trimmed(), "20240101/1");  // taken by period
  const auto js = Of(rows, "JS001");
  ASSERT_EQ(js.size(), 1u);
  EXPECT_EQ(js[0].line, "6");

  // the records: key, record numbers going on from the statement's last, level, line, code, text
  std::vector<EdiMemoRow> sorted = rows;
  EdiDetail_Sort(sorted);
  // Added after the sort, and the level 1 record does come out last: the writer keeps the order it
  // is given. The two rows differ in their sequence number alone, and the second is dropped as a
  // repeat.
  sorted.push_back({"1", "", "MX999", "같은 메모", 90, {}});
  sorted.push_back({"1", "", "MX999", "같은 메모", 91, {}});
  ClaimRecordGrids grids(ClaimForm::F066);
  Setup_Ary(2) = "12345678";
  // Both counters hold the last value used, not the next free one. The first detail record
  // therefore gets number 10 in row 2, and the loop below runs up to and including line, unlike
  // the one over st.nextLine.
  int record = 9;
  int32_t line = 1;
  ASSERT_TRUE(EdiDetail_WriteDisk(grids, {1, "00003", &record, &line}, sorted));
  QStringList got;
  for (int r = 2; r <= line; ++r) {
    const QString l = grids.DiskSpread(DiskOut_Index)->GetText(r, 1);
    // The first 22 characters are the key: 8 from Setup_Ary(2), the 5 of the statement number, the
    // 4 of the record number, then "8" and four blanks. Of the text 12 characters are kept, so the
    // JS001 row shows twelve zeros; the 1 of "0000000000001" is the thirteenth.
    got << l.left(22) + "|" + l.mid(22, 1) + "|" + l.mid(36, 4) + "|" + l.mid(40, 5) + "|" + l.mid(45, 12).trimmed();
  }
  EXPECT_EQ(got.join("\n").toStdString(),
            "123456780000300108    |1|0000|MT003|20240101/1\n"
            "123456780000300118    |2|0005|JT001|U\n"
            "123456780000300128    |2|0006|JS001|000000000000\n"
            "123456780000300138    |1|0000|MX999|같은 메모");
  // Four records were written from 10 to 13. The dropped repeat used up no number.
  EXPECT_EQ(record, 13);
}

// The keys are level, then line as a number, then code. Compared as text "10" would come before
// "9", and "a" would not be last. The sequence numbers 1 to 4 run against the expected order, so
// they cannot be what decides it.
TEST_F(EdiDetail, StatementRowsSortFirstAndLineNumbersAsNumbers) {
  std::vector<EdiMemoRow> rows = {{"2", "10", "JS002", "a", 1, {}},
                                  {"2", "9", "JS002", "b", 2, {}},
                                  {"1", "", "MX999", "c", 3, {}},
                                  {"2", "9", "JS001", "d", 4, {}}};
  EdiDetail_Sort(rows);
  QStringList order;
  for (const auto &r : rows) order << r.text;
  EXPECT_EQ(order, (QStringList{"c", "d", "b", "a"}));
}

// Pairs of memo code and treatment code on both sides of each limit: JS001 takes L1211 and L1215
// but neither L1210 nor L1216. JT005 has several separate stretches, with R4350 and R4363 falling
// in gaps between them. MX999 belongs to the whole statement and matches no treatment code.
TEST(EdiDetailCodes, RangesAtTheirEnds) {
  struct C {
    const char *memo;
    const char *line;
    bool hit;
  };
  const C cases[] = {
      {"JS001", "L1211", true},  {"JS001", "L1215", true},   {"JS001", "L1216", false},  {"JS001", "L1210", false},
      {"JS001", "L1221", true},  {"JS001", "L1225", true},   {"JS001", "L7990", true},   {"JS001", "L7991", false},
      {"JS003", "AB1231", true}, {"JS003", "AK0001", true},  {"JS003", "AB1232", false}, {"JS003", "AA1231", false},
      {"JS004", "AG0002", true}, {"JS004", "AJ0001", false}, {"JT003", "AJ", true},      {"JT003", "AK", false},
      {"JT004", "AJ001", true},  {"JT004", "AJ002", false},  {"JT005", "R3131", true},   {"JT005", "R3148", true},
      {"JT005", "R3149", false}, {"JT005", "R4350", false},  {"JT005", "R4358", true},   {"JT005", "R4361", true},
      {"JT005", "R4362", true},  {"JT005", "R4363", false},  {"JT005", "R4380", true},   {"JT005", "R4507", true},
      {"JT005", "R4510", true},  {"JT005", "R4514", true},   {"JT005", "R4520", true},   {"JT005", "R4521", false},
      {"JT005", "R5001", true},  {"JT005", "R5002", true},   {"JT005", "R5003", false},  {"MX999", "L1211", false},
  };
  for (const C &c : cases) EXPECT_EQ(EdiDetail_CodeMatches(c.memo, c.line), c.hit) << c.memo << " " << c.line;
}

TEST(EdiDetailCodes, MemoTextFormats) {
  // The date is fixed because some formats use it: JS003 puts "20240105" before its text. The memo
  // code stays empty, as EdiDetail_MemoText is given the code separately.
  auto M = [](const QString &m1, const QString &m2 = {}, const QString &m3 = {}) {
    EdiAskMemo m;
    m.ymd = "20240105";
    m.memo = {m1, m2, m3, {}, {}, {}, {}};
    return m;
  };
  struct C {
    const char *code;
    EdiAskMemo m;
    bool inp;
    QString want;
  };
  // Numbers are filled with zeros on the left and texts with blanks on the right. The blanks after
  // Korean text fit a count of two places for each syllable: 3 syllables and 694 blanks make 700
  // for MX999, and 2 with 16 make 20 for JS001. A code without a format of its own, ZZ001, is just
  // trimmed.
  const C cases[] = {
      {"MS004", M("12"), false, "0012"},
      {"MS005", M("20240101", "0930", "1800"), false, "202401010930/202401011800"},
      {"MT003", M("20240101"), true, "20240101/1"},
      {"MT003", M("20240101"), false, "20240101/2"},
      {"MT004", M("ab1"), false, "AB1     "},
      {"MT005", M("A1"), false, "A1" + QString(11, ' ')},
      {"MT015", M("07.영상"), false, "07"},
      {"MS009", M("1", "2", "3"), false, "1/02/03"},
      {"MX999", M("가", "나", "다"), false, "가나다" + QString(694, ' ')},
      {"JS001", M("123", "45", "기관"), false, "0000000000123/000045/기관" + QString(16, ' ')},
      {"JS003", M("AB"), false, "20240105AB  "},
      {"JT003", M("1", "2"), false, "1       /2       "},
      {"JT004", M("1", "2"), false, "01/0002"},
      {"JT005", M("1", "2"), false, "01/02"},
      {"ZZ001", M(" raw "), false, "raw"},
  };
  for (const C &c : cases) EXPECT_EQ(EdiDetail_MemoText(c.m, c.code, c.inp), c.want) << c.code;
}

TEST(EdiDetailRead, MemosAndApprovalsByBoundValues) {
  test::TempRoot root;
  const QString memo = "c:\\qel\\db\\ask_memo.mdb";
  {
    auto db = Database::Open(memo, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->ExecScript("create table ask_memo (chartno_t text, ymd_t text, memocode_t text, "
                       "memo1_t text, memo2_t text, memo3_t text,"
                       " memo4_t text, memo5_t text, memo6_t text, memo7_t text, sau text);"));
    // The first text has the three kinds of line break, and each must become one blank, with
    // "\r\n" counting as one. The last row has a chart number with quotes in it, for the lookup by
    // such a value further down.
    for (const auto &[c, d, s] :
         std::vector<std::tuple<QString, QString, QString>>{{"0001", "20240105", "a\r\nb\rc\nd"},
                                                            {"0001", "20240110", "x"},
                                                            {"0002", "20240105", "y"},
                                                            {"0001' or '1'='1", "20240105", "z"}})
      ASSERT_TRUE(
          db->Exec("insert into ask_memo (chartno_t, ymd_t, memocode_t, "
                   "memo1_t, sau) values (?, ?, 'MT004', 'm', ?)",
                   {c, d, s}));
  }
  auto rows = EdiDetail_ReadMemos(memo, "0001", {"20240105", "20240106"}, false, {}, {}, true);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].sau, "a b c d");
  // Here the day list is empty and the range decides, so 5 and 10 January are both found. The call
  // before went by the listed days and left the 10th out.
  rows = EdiDetail_ReadMemos(memo, "0001", {}, true, "20240101", "20240131", false);
  EXPECT_EQ(rows.size(), 2u);
  // Bound values are compared as plain text. Pasted into the statement, the quotes would close the
  // string and make the condition true for other rows, so an empty result shows that the date was
  // looked for literally.
  EXPECT_TRUE(EdiDetail_ReadMemos(memo, "0001' or '1'='1", {"x' or '1'='1"}, false, {}, {}, false).empty());
  EXPECT_TRUE(EdiDetail_ReadMemos("c:\\qel\\db\\none.mdb", "0001", {"20240105"}, false, {}, {}, false).empty());

  const QString m3 = "c:\\qel\\db\\M3Approval.mdb";
  {
    auto db = Database::Open(m3, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->ExecScript("create table M3Approval (code text, ymd text, tjcode text, "
                       "Ret_cfhcCfrNO text);"
                       "insert into M3Approval values ('0001', '20240105', 'M001', 'n');"
                       "insert into M3Approval values ('0001', '20240120', 'M002', 'n');"));
  }
  const auto ap = EdiDetail_ReadApprovals(m3, "0001", {"20240105", "20240106"});
  ASSERT_EQ(ap.size(), 1u);
  EXPECT_EQ(ap[0].tjCode, "M001");
}

// Each doctor gives six digits of licence number and two of days: "54321" with 5 becomes
// "05432105". The entries are joined with a slash in order of name, not of insertion. The last
// argument picks the group by the digit after "^" in the key.
TEST(EdiDetailRead, DoctorDaysOfTheClaimPeriod) {
  test::TempRoot root;
  const QString path = "c:\\qel\\db\\ExamList.mdb";
  {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(
        db->ExecScript("create table list ([Key] text, code text, Ymd text, Id text, Gb1 integer);"
                       "insert into list values ('202401^0나의사', '나의사', '202401', '123456', 20);"
                       "insert into list values ('202401^0가의사', '가의사', '202401', '54321', 5);"
                       "insert into list values ('202401^1다의사', '다의사', '202401', '800303', 3);"
                       "insert into list values ('202312^0가의사', '가의사', '202312', '54321', 9);"
                       "insert into list values ('202403^0가의사', '가의사', '202403', '54321', 5);"
                       "insert into list values ('202403^0라의사', '라의사', '202403', ' ', 7);"));
  }
  // each licence number in its six places, then the days
  EXPECT_EQ(ExamList_DoctorText(path, "202401", "0"), "05432105/12345620");
  EXPECT_EQ(ExamList_DoctorText(path, "202401", "1"), "80030303");
  EXPECT_EQ(ExamList_DoctorText(path, "202402", "0"), "");
  // a doctor without a licence number is not left out unseen: the statement waits, the doctor named
  QString unnumbered;
  // The month also has a doctor with a number, but no part of the text is given while another
  // lacks one. A licence number of one blank counts as missing.
  EXPECT_EQ(ExamList_DoctorText(path, "202403", "0", &unnumbered), "");
  EXPECT_TRUE(unnumbered.contains("ExamList.mdb") && unnumbered.contains("라의사")) << unnumbered.toStdString();
  // held past the wait, then damaged: no days, and the reason for the run's list
  Db_BusyTimeoutMs = 100;
  // Locked comes first because a lock ends with its holder at the end of the pass, while the
  // damage stays in the file. The short wait set above keeps the locked pass from taking the full
  // time.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "locked");
    std::unique_ptr<Database> holder;
    holder = test::Db_MakeUnreadable(path, damaged);
    QString error;
    EXPECT_EQ(ExamList_DoctorText(path, "202401", "0", &error), "");
    EXPECT_TRUE(error.contains("ExamList.mdb")) << error.toStdString();
  }
  Db_BusyTimeoutMs = 5000;
}

// The issue number of a prescription that a note asks for, from a prescription database that is
// there but unread: the statement's input carries the reason (it is not written without the number).
TEST(EdiDetailRead, UnreadablePrescriptionDatabaseOfANote) {
  test::TempRoot root;
  const AppBuild build = App_Build;
  App_Build = AppBuild::Qel_Ask;
  Setup_Ary(33) = "c:\\qel\\db\\ASK";
  // The month is added to this setting as four digits, so a statement of 202401 reads PS2401.mdb.
  Setup_Ary(350) = "c:\\qel\\db\\PS";
  {
    auto db = Database::Open("c:\\qel\\db\\ASK_memo.mdb", Database::Create);
    ASSERT_TRUE(db && db->ExecScript(
                          "create table ask_memo (chartno_t text, ymd_t text, memocode_t text, memo1_t text, memo2_t text,"
                          " memo3_t text, memo4_t text, memo5_t text, memo6_t text, memo7_t text);"
                          "insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t) values ('1', '20240105', 'MT017', 'x');"));
  }
  {
    auto db = Database::Open("c:\\qel\\db\\PS2401.mdb", Database::Create);
    ASSERT_TRUE(db && db->ExecScript("create table pshead (chtno text, ymd text, seq text);"
                                     "insert into pshead values ('1', '20240105', '00007');"));
  }
  Spread fee(130, 30), ps(2, 14);
  ps.SetText(1, 1, "20240105");
  EdiStmt st;
  st.fee = &fee;
  st.ps = &ps;
  st.yyyymm = "202401";
  st.group = 1;
  st.chartNo = "1";
  st.days[5] = 1;
  const auto savedInput = EdiDetail_Input;
  EdiDetail_Input = nullptr;
  EdiDetail_Join();
  EdiDetailInput in = EdiDetail_Input(st);
  // First with a readable database, so that the error further down can come from nothing but the
  // damaged file.
  EXPECT_TRUE(in.error.isEmpty()) << in.error.toStdString();
  ASSERT_TRUE(in.psIssue);
  EXPECT_EQ(in.psIssue("20240105"), "2024010500007");
  {
    QFile f(Path_Local("c:\\qel\\db\\PS2401.mdb"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The file stays in place but is no longer a database, which is a different case from a
    // missing one. The reason must already be in the input's error, without psIssue being called.
    f.write(QByteArray(8192, 'x'));
  }
  in = EdiDetail_Input(st);
  EXPECT_TRUE(in.error.contains("PS2401.mdb")) << in.error.toStdString();
  EdiDetail_Hook = nullptr;
  EdiDetail_Input = savedInput;
  Setup_Ary.Clear();
  App_Build = build;
}

}  // namespace
