// The claim run: the statement key and the claim-database write, the statement helpers, and runs over
// a claim folder in print mode with a recording printer.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QTabWidget>
#include <memory>

#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "claim/claim_output.h"
#include <QDir>
#include <QFileInfo>
#include "platform/win/path_local.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "claim/frm_medi_add.h"
#include "claim/print/stmt_text.h"
#include "platform/print/page_printer.h"
#include "platform/win/codepage.h"
#include "fee/visit_record.h"
#include "core/app_build.h"
#include "core/fee_rates.h"
#include "core/records/claim_records.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {

namespace claim_run_test {


// Turns each print call into one line of text, with a bar between the arguments, so a test can
// join `calls` and compare the order, the form chosen and the values of a whole run at once. An
// empty argument shows as two bars side by side.
class RecordingPrinter : public StatementPrinter {
 public:
  QStringList calls;
  // Called after a print call has been recorded, so a test can act in the middle of a run, while
  // the statement being printed is still in progress. Left empty, it is skipped.
  std::function<void()> onPrint;
  void Note(const QString& s) {
    calls << s;
    if (onPrint) onPrint();
  }
  void PrintBohumIp(const QString& no, const QString& c43, const QString& chart) override {
    Note("BohumIp " + no + "|" + c43 + "|" + chart);
  }
  void PrintBohoIp(const QString& no, const QString& c43, const QString& chart) override {
    Note("BohoIp " + no + "|" + c43 + "|" + chart);
  }
  void PrintBohumWe(const QString& no, const QString& c43, const QString& chart, const QString& ym) override {
    Note("BohumWe " + no + "|" + c43 + "|" + chart + "|" + ym);
  }
  void PrintBohoWe(const QString& no, const QString& c43, const QString& chart, const QString& ym) override {
    Note("BohoWe " + no + "|" + c43 + "|" + chart + "|" + ym);
  }
  void PrintJaboIp(const QString& no, const QString& c31, const QString& c27, const QString& period, const QString& c33,
                   const QString& chart) override {
    Note("JaboIp " + no + "|" + c31 + "|" + c27 + "|" + period + "|" + c33 + "|" + chart);
  }
  void PrintJaboWe(const QString& no, const QString& c31, const QString& c27, const QString& period,
                   const QString& chart) override {
    Note("JaboWe " + no + "|" + c31 + "|" + c27 + "|" + period + "|" + chart);
  }
  // This form takes its number and `c27` as integers, unlike the Jabo forms, which take them as
  // text. The order of the last four arguments is c29, c30, c28, c32, and the recorded line keeps
  // it.
  void Sanje_Statement_Print(int16_t out, int32_t no, const QString& c31, int32_t c27, const QString& period,
                             const QString& c29, const QString& c30, const QString& c28, const QString& c32) override {
    // The last `arg` call fills places %5 to %9 in a single pass, so a percent sign inside one of
    // those five texts can't be taken for a place still to be filled.
    Note(QString("Sanje %1 %2|%3|%4|%5|%6|%7|%8|%9").arg(out).arg(no).arg(c31).arg(c27).arg(period, c29, c30, c28, c32));
  }
};

// The base of the fixtures in this file: a clinic with its claim databases made, the claim window
// loaded, May 2008 copied into the claim folder, and a recording printer in place of paper.
// Derived fixtures must call this `SetUp` before their own work and this `TearDown` after it,
// since they write to databases and a window that exist only in between.
class ClaimRunTest : public ClaimClinic {
 public:
  void SetUp() override {
    // The clock stands at 10:00 on 3 June 2008, so May 2008 (0805) is a finished month, and the
    // start time in the closing message can be compared exactly.
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    // A failed ASSERT inside a helper leaves only that helper. This wrapper makes the failure end
    // `SetUp` too, before the window is loaded over databases that were not made.
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Load();
    ChooseMonth(1, 1);
    ASSERT_TRUE(Ask_SourceCopy("0805", 0));
    printer_ = std::make_unique<RecordingPrinter>();
    // `Ask_Printer` is a plain global pointer and doesn't own the printer; `printer_` does. A test
    // may point it at another printer, as the text statement test does with a local one.
    Ask_Printer = printer_.get();
  }
  void TearDown() override {
    // Cleared before anything is closed, because the object it points to goes away with the test
    // or the fixture, while the global pointer would stay for the next test.
    Ask_Printer = nullptr;
    CloseWindow();
    CloseClinic();
    Calc_Mode = 0;
  }

  void Kind(int index) {
    w_->AskComBo_[5]->setCurrentIndex(index);
    w_->AskComBo_Click(5);
  }
  Spread& Stmt() { return *w_->ChoSpread(4); }
  Spread& Grid() { return *w_->SumPriceSpread(); }
  // A statement row of the printing tab's statement grid.
  void Row(int r, const QString& cat, const QString& chart, const QString& days, const QString& pages = "1") {
    ListRow(4, r, cat, chart, days, pages);
  }
  // A visit page in the claim folder's chart copy and in the month's live chart database.
  void Page(const QString& chart, const QString& ymd, const QStringList& codes, int gb1 = 1) {
    // The same row goes into both files because the code under test doesn't take everything from
    // one of them. A test that needs them to differ updates one afterwards, as the date list test
    // does with gb3.
    for (const QString& path : {kWork + "\\ch0805.mdb", QString("C:\\QEL\\DB\\CH0805.mdb")}) {
      auto db = Database::Open(path, Database::ReadWrite);
      ASSERT_TRUE(db);
      QString cols = "key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek";
      QString marks = "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?";
      // The values stand in the order of `cols`. The key is the date, the chart number and the
      // page, so chart A1 on 2 May 2008 gets 20080502A1^01; `LineText` builds the same key to find
      // the row again.
      QVariantList args{ymd + chart + "^01", chart, ymd, "01", gb1, 0, 0, 1, 0, 0, 1, "J1", "8001011234567", "환자" + chart, 1};
      // Each code adds three columns, three marks and three values together, which keeps the bound
      // values in step with the columns. Dose and days are 1 for each line.
      for (int i = 0; i < codes.size(); ++i) {
        cols += QString(",code%1,dos%1,day%1").arg(i + 1);
        marks += ",?,?,?";
        args << codes[i] << 1 << 1;
      }
      DbError e;
      ASSERT_TRUE(db->Exec("insert into slip (" + cols + ") values (" + marks + ")", args, &e)) << e.text.toStdString();
    }
  }
  // Fee lines written straight into the grid (the write tests need no pricing).
  void Lines(int n) {
    Spread& g = Grid();
    if (g.MaxRows() < SumPrice_Rows) g.SetMaxRows(SumPrice_Rows);
    if (g.MaxCols() < 29) g.SetMaxCols(29);
    // Clearing starts at column 3, so what a test put in column 2 (the insurance kind, the day
    // figures, the visit count) survives. The amounts in columns 4 and 5 are wiped, so they have
    // to be set after this call and not before it.
    g.ClearRange(2, 3, g.MaxRows(), g.MaxCols(), true);
    for (int i = 0; i < n; ++i) {
      // Line i stands in grid row i + 2 with code C followed by i. The eleventh line is therefore
      // C10 in row 12, which is how the page break test recognises it.
      const int r = 2 + i;
      g.SetText(r, 6, "01");
      g.SetText(r, 7, "01");
      g.SetText(r, 10, QString("Y%1").arg(i));
      g.SetText(r, 11, QString("C%1").arg(i));
      g.SetText(r, 12, "이름");
      g.SetText(r, 16, "1000");
      g.SetText(r, 24, "01");
    }
  }
  QVariant Head(const QString& key, const QString& col) {
    // Opened anew at each call, so the test reads what is stored in the file and not a value the
    // run still holds in memory. A null result stands for a header that isn't there, but also for
    // a database that couldn't be opened.
    auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
    return db ? db->Scalar("select " + col + " from ask_head where Key = ?", {key}) : QVariant();
  }
  QStringList PageKeys(const QString& key) {
    QStringList out;
    auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
    if (!db) return out;
    // The caret before the percent sign ties the match to the full statement key, so only its
    // pages are found. Page numbers have two digits, so sorting by text is also sorting by page.
    Query q(*db, "select Key from ask_nae where Key like ? order by Key");
    q.Bind(1, key + "^%");
    while (q.Next()) out << q.Value(0).toString().trimmed();
    return out;
  }
  std::unique_ptr<RecordingPrinter> printer_;
};


// --- the write ------------------------------------------------------------------------------------

TEST(ClaimKeys, StatementKeyBunCodeAndSupplyDays) {
  // The key is the week, a number and the statement's list row, filled up to five digits. The
  // write tests below set `Ask_Week` to "0" and `Ask_Row` to 12 and look for exactly 0^1^00012.
  EXPECT_EQ(Ask_StmtKey("0", 1, 12), "0^1^00012");
  EXPECT_EQ(Ask_StmtKey("0", 10, 7), "0^10^00007");
  const char* table[][2] = {{"01", "1"}, {"11", "2"}, {"13", "3"}, {"15", "4"}, {"17", "5"}, {"19", "6"}, {"21", "7"},
                            {"23", "8"}, {"25", "9"}, {"27", "A"}, {"29", "B"}, {"41", "C"}, {"43", "D"}, {"45", "E"},
                            {"51", "F"}, {"53", "G"}, {"55", "H"}, {"57", "I"}, {"61", "J"}, {"52", "K"}, {"99", "Z"}};
  QSet<QString> codes;
  for (const auto& e : table) {
    EXPECT_EQ(Ask_BunCode(e[0]), e[1]) << e[0];
    codes << e[1];
  }
  EXPECT_EQ(codes.size(), 21);  // one code per class, both ways
  // Goes through all two-digit classes. The 78 that are not in the table must give "0", which is
  // none of the 21 codes, so an unknown class can't be mistaken for a known one.
  for (int c = 1; c <= 99; ++c) {
    const QString cls = QString("%1").arg(c, 2, 10, QChar('0'));
    bool listed = false;
    for (const auto& e : table) listed |= cls == e[0];
    if (!listed) EXPECT_EQ(Ask_BunCode(cls), "0") << cls.toStdString();
  }
  std::array<int, 32> v{};
  v[1] = 3;
  v[2] = 2;
  // The result is not the sum: 3 and 2 give 3. The second case puts a value in entry 30 alone, so
  // entries near the end of the array have to be looked at as well.
  EXPECT_EQ(Ask_SupplyDays(v), 3);
  v = {};
  v[30] = 5;
  EXPECT_EQ(Ask_SupplyDays(v), 5);
}

// `Stmt_DayAdd` works on the run passed to it, so a local `ClaimRun` is enough here. Two spans of
// 7 days, from the 1st and from the 5th, make 14 days; taking off the 3 shared ones leaves 11.
TEST(ClaimHelpers, DaySpansAndNightStamps) {
  ClaimRun run;
  Calc_MaxDays = 1;
  run.Stmt_VisitDate = "20080501";
  Stmt_DayAdd(run, 7);
  run.Stmt_VisitDate = "20080505";
  Stmt_DayAdd(run, 7);
  EXPECT_EQ(run.Stmt_DayTotal, 11);  // the overlap of the 5th to the 7th counted once
  // The stamp is the eight digits of the date followed by the four of the time, whatever words,
  // brackets or blanks stand around them. Text without a time gives the date alone, so a caller
  // can't count on twelve characters.
  EXPECT_EQ(NightStamp_Make("2008-05-03 심야-23:40)"), "200805032340");
  EXPECT_EQ(NightStamp_Make(" 2008-05-03 (01:15)심야진료) "), "200805030115");
  EXPECT_EQ(NightStamp_Make("2008-05-03"), "20080503");
}

// `Ask_Write` is called directly here, without a run, so the test supplies what the run would
// otherwise set: the week, the list row and the filled grid.
TEST_F(ClaimRunTest, WriteKeysPagesAndListColumns) {
  Stmt().SetMaxRows(12);
  Stmt().SetText(12, 3, "11 일반");
  Ask_Week = "0";
  Ask_Row = 12;
  struct Case {
    int lines, pages;
  };
  // A page holds ten lines, so 10 lines need one page, 11 need two and 25 need three. The order
  // matters: each round writes under the same key, and going from 25 lines to 3 shows whether
  // pages 02 and 03 of the earlier write are removed.
  for (const Case c : {Case{10, 1}, Case{11, 2}, Case{0, 0}, Case{25, 3}, Case{3, 1}}) {
    SCOPED_TRACE(c.lines);
    Lines(c.lines);
    Grid().SetText(SumRow_Total, 5, "12340");
    Grid().SetText(SumRow_Copay, 5, "3700");
    Grid().SetText(SumRow_Insurer, 5, "8640");
    Grid().SetText(SumRow_Gb1, 2, "1");
    QString err;
    ASSERT_TRUE(Ask_Write(*w_, 0, 4, &err)) << err.toStdString();
    const QString key = "0^1^00012";
    EXPECT_EQ(Head(key, "tn1").toInt(), c.pages);
    QStringList expect;
    // With no lines the header counts 0 pages, yet page 01 is still stored, hence the floor of 1.
    // `AppendAsk_Write` differs: without lines it leaves neither header nor page.
    for (int p = 1; p <= std::max(1, c.pages); ++p) expect << QString("%1^%2").arg(key).arg(p, 2, 10, QChar('0'));
    EXPECT_EQ(PageKeys(key), expect);  // a rewrite with fewer pages leaves no stale page
    // The write puts its results back into the list row. Column 49 gets the key filled with blanks
    // to 40 characters, so it has to be trimmed before it is compared with a plain key.
    EXPECT_EQ(Stmt().GetText(12, 49), key.leftJustified(40, ' '));
    EXPECT_EQ(Stmt().GetText(12, 7), "12340");
    EXPECT_EQ(Stmt().GetText(12, 9), "3700");
    EXPECT_EQ(Stmt().GetText(12, 16), "8640");
  }
  // The eleventh line is the first of page 02.
  Lines(11);
  ASSERT_TRUE(Ask_Write(*w_, 0, 4));
  auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select code1 from ask_nae where Key = '0^1^00012^02'").toString().trimmed(), "C10");
  // One line of page 02 is in use, and its second place must be blank and not hold a line carried
  // over from page 01.
  EXPECT_EQ(db->Scalar("select code2 from ask_nae where Key = '0^1^00012^02'").toString().trimmed(), "");
  // Class 01 in the grid is stored as its one-character code, the one `Ask_BunCode` gives.
  EXPECT_EQ(db->Scalar("select bun1 from ask_nae where Key = '0^1^00012^01'").toString(), "1");
  EXPECT_EQ(db->Scalar("select No from ask_nae where Key = '0^1^00012^02'").toString(), "02");
}

TEST_F(ClaimRunTest, WriteAmountsAndSettings) {
  Stmt().SetMaxRows(1);
  Stmt().SetText(1, 3, "11 일반");
  Ask_Week = "0";
  Ask_Row = 1;
  Lines(1);
  Spread& g = Grid();
  g.SetText(2, 17, "");
  g.SetText(2, 18, "1");
  // With this date in column 22, "1" in column 18 and column 17 empty, the page stores L/080305: a
  // mark, then the date with a two-digit year.
  g.SetText(2, 22, "2008-03-05");
  g.SetText(SumRow_Copay, 5, "3700");
  // Day figures 3 and 2 must come out twice: as the list 3,2,0,... in TuYak and as the single
  // figure 3 in tn4, the value `Ask_SupplyDays` gives for the same pair.
  g.SetText(SumRow_Day(1), 2, "3");
  g.SetText(SumRow_Day(2), 2, "2");
  struct Case {
    QString gb1, s444;
    int copayKind, yulyek, bu;
  };
  // Co-payment kind 3 is stored as YulYek for insurance kind 16 but becomes 0 for kind 2, with the
  // 3,700 won kept in both. In the last case, kind 4 with setting 444 at YES, the co-payment is
  // stored as 0 although the grid says 3,700, and column 9 of the list follows.
  for (const Case& c : {Case{"16", "", 3, 3, 3700}, Case{"2", "", 3, 0, 3700}, Case{"1", "YES", 4, 4, 0}}) {
    SCOPED_TRACE(c.gb1.toStdString());
    g.SetText(SumRow_Gb1, 2, c.gb1);
    // Set again in every round, so that no round depends on what the write before it left in the
    // cell.
    g.SetText(SumRow_Copay, 5, "3700");
    Setup_Ary(444) = c.s444;
    Ask_Run.Stmt_CopayKind = int16_t(c.copayKind);
    ASSERT_TRUE(Ask_Write(*w_, 0, 4));
    EXPECT_EQ(Head("0^1^00001", "YulYek").toInt(), c.yulyek);
    EXPECT_EQ(Head("0^1^00001", "bu").toDouble(), c.bu);
    EXPECT_EQ(Stmt().GetText(1, 9).toDouble(), c.bu);
  }
  EXPECT_EQ(Head("0^1^00001", "tn4").toInt(), 3);
  EXPECT_TRUE(Head("0^1^00001", "TuYak").toString().startsWith("3,2,0,"));
  auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select ymd1 from ask_nae where Key = '0^1^00001^01'").toString(), "L/080305");
  // The marked class goes to column 10 after the department.
  Ask_Run.gb4 = 5;
  Ask_Run.Stmt_MarkedClass = 9;
  ASSERT_TRUE(Ask_Write(*w_, 0, 4));
  EXPECT_EQ(Stmt().GetText(1, 10), "5^9");
}

// --- the run --------------------------------------------------------------------------------------

TEST_F(ClaimRunTest, EmptyListStillEndsWithTheCompletionMessage) {
  Stmt().SetMaxRows(0);
  // The first number picks the statement list that `Stmt()` returns. The second picks the work: 2
  // prints each statement, as here, and 4 writes claim files, as in the EDI tests.
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  // Only the start time is compared, since it comes from the clock that `SetUp` set; the text is
  // checked up to the label of the end time. An empty list must still reach this message and drop
  // the running flag.
  EXPECT_TRUE(Message().startsWith("완료!  시작시간:10:00:00~종료시간:"));
  EXPECT_TRUE(printer_->calls.isEmpty());
  EXPECT_FALSE(w_->Ask_Running);
}

// The category number at the head of column 3 picks the form: 11 and 100 go to `PrintBohumWe`, 10
// to `PrintBohumIp`, 32 to `PrintBohoWe`, and 90 to none. The visit column holds either days of
// the month, such as 02, or full dates.
TEST_F(ClaimRunTest, PrintRunComputesWritesAndPrintsByCategory) {
  for (const char* c : {"A1", "A2", "A3", "A4", "A5"}) Page(c, "20080502", {"AA254"});
  Row(1, "11 일반", "A1", "02");
  Row(2, "100 일반", "A2", "20080502");
  Row(3, "10 일반", "A3", "20080502");
  Row(4, "90 공상", "A4", "20080502");
  Row(5, "32 보호", "A5", "02");
  // Only row 3 has a value in column 43, so it alone shows one in the recorded line; the other
  // three have the empty place between two bars.
  Stmt().SetText(3, 43, "0");
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_EQ(printer_->calls.join('\n'),
            "BohumWe 1||A1|200805\nBohumWe 2||A2|200805\nBohumIp 3|0|A3\nBohoWe 5||A5|200805");
  // Every statement written, the one of category 90 too (not printed).
  for (int r = 1; r <= 5; ++r) {
    // The number in the key is the list row and not a count of printed statements. Row 5 therefore
    // keeps 00005 although row 4 printed nothing.
    const QString key = QString("0^1^%1").arg(r, 5, 10, QChar('0'));
    EXPECT_EQ(Head(key, "code").toString().trimmed(), QString("A%1").arg(r)) << r;
    EXPECT_EQ(Stmt().GetText(r, 49).trimmed(), key);
  }
  EXPECT_EQ(Head("0^1^00001", "NaeWon").toString().trimmed(), "02");
  EXPECT_TRUE(Message().startsWith("완료!"));
  EXPECT_FALSE(Message().contains("기록되지"));
  EXPECT_EQ(w_->Caption(), w_->windowTitle());
}

TEST_F(ClaimRunTest, PrintRunPrintsThroughTheTextStatements) {
  {
    auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
    // The item has two dated price slots: slot 1 from 2007 at 100 won and slot 5 from 2008 at 150
    // won. Both have begun by the visit of 2 May 2008, and the later one has to be taken.
    ASSERT_TRUE(db && db->Exec("insert into medi (code,br1,br4,br15,br45,nmk1,nmk5,ycode1,ycode5,jk1,jk5,price11,price15) "
                               "values ('NT1',20,1,20,1,'주사','주사','Y1','Y5','20070101','20080101',100,150)"));
  }
  for (const char* c : {"P1", "P2", "P3"}) Page(c, "20080502", {"NT1"});
  Row(1, "11 일반", "P1", "02");
  Row(2, "10 일반", "P2", "20080502");
  Row(3, "32 보호", "P3", "02");
  TextStatementPrinter text(*w_);
  // `text` is local to the test and is gone before `TearDown` runs. That works because `TearDown`
  // overwrites the pointer without calling through it.
  Ask_Printer = &text;
  {
    // The inner block ends this recorder's life before the failing one is made further down, so
    // only one recorder exists at a time.
    Print_Recorder rec;
    Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
    ASSERT_EQ(rec.Jobs().size(), 3u) << Message().toStdString();
    for (size_t i = 0; i < 3; ++i) {
      const PrintJob& job = rec.Jobs()[i];
      EXPECT_EQ(job.port, "LPT1.");
      // The number of line ends has to divide by 84, so each job consists of whole blocks of that
      // many lines and the next statement starts at the same place on the paper.
      EXPECT_EQ(job.bytes.count("\r\n") % 84, 0);
      EXPECT_TRUE(job.bytes.contains(QString("P%1\r\n").arg(i + 1).toLatin1())) << i;
      // the computed fee line: the fluid of 150 won under the injections, as the point schedule files it
      EXPECT_TRUE(Cp949_Decode(job.bytes).contains("4. 주사료")) << i;
    }
    EXPECT_FALSE(Message().contains("확인할 명세서"));
  }
  // A printer that fails: the statements stay stored and are listed to be checked.
  Print_Recorder rec;
  // The same list is run again with a failing printer. Storing and printing are reported apart:
  // the message names the row and chart for printing, but must not say that the statement wasn't
  // recorded.
  rec.FailWith("프린터 오류");
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_FALSE(Head("0^1^00001", "Key").isNull());
  EXPECT_TRUE(Message().contains("1행 P1 : 명세서 인쇄")) << Message().toStdString();
  EXPECT_FALSE(Message().contains("기록되지"));
}

// An EDI run over four groups: each group's header in row 1 with consecutive claim numbers from the
// confirmed one, the files named by them; a category without a claim file listed, not filed.
TEST_F(ClaimRunTest, EdiRunWritesOneFilePerGroupWithConsecutiveNumbers) {
  // Categories 20, 21, 30 and 32 each open a group with a file of their own, ending in B01, B02,
  // C01 and C02. Category 11 stands between two of them and must neither take a claim number nor
  // break the sequence.
  for (const char* c : {"A1", "A2", "A3", "A4", "A5"}) Page(c, "20080502", {"AA254"});
  Row(1, "20 입원", "A1", "20080502");
  Row(2, "21 일반", "A2", "02");
  Row(3, "11 일반", "A5", "02");
  Row(4, "30 보호", "A3", "20080502");
  Row(5, "32 보호", "A4", "02");
  Setup_Ary(42) = "C:\\QEL\\EDI";
  QDir().mkpath(Path_Local("C:\\QEL\\EDI"));
  // The confirmed number is used for the first file itself and then counted up by one for each
  // file: 7, 8, 9, 10. After the run `Ask_EdiNo` holds 0010, the last number used and not the next
  // free one.
  Ask_EdiNo = "0007";
  Ask_Main(*w_, 4, 4, 4, 5, 6, 7);
  QStringList files = QDir(Path_Local("C:\\QEL\\EDI")).entryList(QDir::Files);
  files.sort();
  EXPECT_EQ(files, QStringList({"080500007.B01", "080500008.B02", "080500009.C01", "080500010.C02"}))
      << Message().toStdString();
  EXPECT_EQ(Ask_EdiNo, "0010");
  QFile b02(QDir(Path_Local("C:\\QEL\\EDI")).filePath("080500008.B02"));
  ASSERT_TRUE(b02.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = b02.readAll().split('\n');
  EXPECT_TRUE(lines[0].startsWith("0660662008050008H010"));
  // Six characters from offset 41, counted from zero, hold the number of statements in the file's
  // header line. The row that wasn't filed must not be in that count, or the header would disagree
  // with the statements below it.
  EXPECT_EQ(lines[0].mid(41, 6), "000001");  // one statement in the group, row 3 not counted
  EXPECT_TRUE(lines[1].startsWith("200805000800002AH021"));
  // the statement left out is named with its reason
  EXPECT_TRUE(Message().contains("청구 파일에 들어가지 않은 명세서:\n3행 A5 환자A5 (11 일반): 종별 '11 일반'은 청구 파일의 종별이 "
                                 "아닙니다.")) << Message().toStdString();
}

// A statement memo and the claimant's name longer than their EDI fields: each cut is a line of "완료!"
// naming the statement and its chart number (or the claim file's header), the record and the field.
TEST_F(ClaimRunTest, EdiRunTellsEachTextCutToItsField) {
  Page("A2", "20080502", {"AA254"});
  Row(1, "21 일반", "A2", "02");
  // Setting 33 is the beginning of a file name and not a folder: _memo.mdb is added to it, which
  // gives the database created just below. The night times are found in the same way with _tj.mdb.
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  {
    auto db = Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->ExecScript("create table ask_memo (chartno_t text, ymd_t text, memocode_t text, memo1_t text, memo2_t text,"
                               " memo3_t text, memo4_t text, memo5_t text, memo6_t text, memo7_t text);"));
    // Korean syllables take two bytes each in code page 949, so the two-syllable word is 4 bytes
    // and 75 of them make 300. Three parts joined are 900 bytes for a field of 700, so a cut must
    // happen even though no single part is too long.
    const QString part = QString("소견").repeated(75);  // 300 bytes each, 900 joined
    ASSERT_TRUE(db->Exec("insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t, memo2_t, memo3_t) values "
                         "('A2', '20080502', 'MX999', ?, ?, ?)",
                         {part, part, part}));
  }
  // `EdiDetail_Input` is a global that outlives the test. It is kept here, emptied before
  // `EdiDetail_Join`, and put back once the run is over, so later tests meet the same input as
  // before.
  const auto savedInput = EdiDetail_Input;
  EdiDetail_Input = nullptr;
  EdiDetail_Join();
  Setup_Ary(42) = "C:\\QEL\\EDI";
  // Thirteen syllables make 26 bytes, six more than the field of 20. The text belongs to the claim
  // file's header and not to a statement, so the cut must be reported once, under the header.
  Setup_Ary(79) = "김철수박영희최민서윤김철수";
  QDir().mkpath(Path_Local("C:\\QEL\\EDI"));
  Ask_EdiNo = "0007";
  Ask_Main(*w_, 4, 4, 4, 5, 6, 7);
  Setup_Ary(79).clear();
  Setup_Ary(33).clear();
  EdiDetail_Input = savedInput;
  const QString m = Message();
  EXPECT_TRUE(m.startsWith("완료!")) << m.toStdString();
  EXPECT_TRUE(m.contains("명세서 1(챠트번호 A2) 특정내역의 MX999: 900바이트 중 앞의 700바이트만 기록했습니다.")) << m.toStdString();
  EXPECT_TRUE(m.contains("EDI 청구 파일 청구서의 청구인성명: 26바이트 중 앞의 20바이트만 기록했습니다.")) << m.toStdString();
  EXPECT_EQ(m.count("청구인성명"), 1) << m.toStdString();
}

// A group makes one file, so its rows must stand together. Row 3 returns to category 21 after 32
// and the run is refused as a whole: no file is made and the first statement isn't stored either.
// No chart pages are made for these rows, as the refusal comes before they would be needed.
TEST_F(ClaimRunTest, EdiRunRefusesAGroupThatComesBack) {
  Row(1, "21 일반", "A1", "02");
  Row(2, "32 보호", "A2", "02");
  Row(3, "21 일반", "A3", "02");
  Setup_Ary(42) = "C:\\QEL\\EDI";
  QDir().mkpath(Path_Local("C:\\QEL\\EDI"));
  Ask_EdiNo = "0001";
  Ask_Main(*w_, 4, 4, 4, 5, 6, 7);
  EXPECT_TRUE(Message().contains("(3행)")) << Message().toStdString();
  EXPECT_TRUE(QDir(Path_Local("C:\\QEL\\EDI")).entryList(QDir::Files).isEmpty());
  EXPECT_FALSE(Head("0^1^00001", "code").isValid() && !Head("0^1^00001", "code").isNull());
  EXPECT_FALSE(w_->Ask_Running);
}

// Categories 70, 71 and 81 take their arguments from list columns 27 to 33. The period is columns
// 37 and 38 joined without a separator, which gives 2008050120080531.
TEST_F(ClaimRunTest, PrinterCallsOfTheOtherForms) {
  for (const char* c : {"B1", "B2", "B3"}) Page(c, "20080502", {"AA254"});
  Row(1, "70 자보", "B1", "20080502");
  Row(2, "71 자보", "B2", "02");
  Row(3, "81 산재", "B3", "02");
  for (int r = 1; r <= 3; ++r) {
    // The cell holds 12.0 while all three forms receive 12, so the decimals are dropped whether
    // the argument is a text or an integer.
    Stmt().SetText(r, 27, "12.0");
    Stmt().SetText(r, 28, "c28");
    Stmt().SetText(r, 29, "c29");
    Stmt().SetText(r, 30, "c30");
    Stmt().SetText(r, 31, "c31");
    Stmt().SetText(r, 32, "c32");
    Stmt().SetText(r, 33, "c33");
    Stmt().SetText(r, 37, "20080501");
    Stmt().SetText(r, 38, "20080531");
  }
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_EQ(printer_->calls.join('\n'),
            "JaboIp 1|c31|12|2008050120080531|c33|B1\n"
            "JaboWe 2|c31|12|2008050120080531|B2\n"
            "Sanje 1 3|c31|12|2008050120080531|c29|c30|c28|c32");
}

TEST_F(ClaimRunTest, EmptyVisitColumnAndStopTabEndTheRun) {
  for (const char* c : {"C1", "C2", "C3", "C4"}) Page(c, "20080502", {"AA254"});
  // An empty visit column ends the list there and then: row 3 is complete, yet it is neither
  // printed nor stored. The run still closes with its normal message.
  Row(1, "11 일반", "C1", "02");
  Row(2, "11 일반", "C2", "");
  Row(3, "11 일반", "C3", "02");
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_EQ(printer_->calls.size(), 1);
  EXPECT_TRUE(Head("0^1^00003", "Key").isNull());
  EXPECT_TRUE(Message().startsWith("완료!"));

  // The stop tab during the first statement: it is finished, the others are skipped.
  printer_->calls.clear();
  Row(2, "11 일반", "C2", "02");
  Row(4, "11 일반", "C4", "02");
  // The tab is clicked from inside the first print call, so the request to stop arrives while a
  // statement is being worked on. Row 2 has been given its visit day above, so only the stop can
  // explain why nothing comes after the first.
  printer_->onPrint = [this] { w_->SSTab1_Click(5); };
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_EQ(printer_->calls.size(), 1);
  EXPECT_FALSE(Head("0^1^00001", "Key").isNull());
  EXPECT_TRUE(Head("0^1^00002", "Key").isNull());
  EXPECT_TRUE(Message().startsWith("완료!"));
}

TEST_F(ClaimRunTest, FailingStatementIsListedAndLeavesNoRows) {
  for (const char* c : {"D1", "BAD", "D3"}) Page(c, "20080502", {"AA254"});
  Row(1, "11 일반", "D1", "02");
  Row(2, "11 일반", "BAD", "02");
  Row(3, "11 일반", "D3", "02");
  {
    auto db = Database::Open(Ask_WorkDb, Database::ReadWrite);
    // The trigger becomes part of the database file, so it also acts on the connection the run
    // opens for itself. It refuses the page of chart BAD and not its header, which makes the write
    // fail halfway through a statement.
    ASSERT_TRUE(db && db->Exec("create trigger refuse before insert on ask_nae when new.code = 'BAD' "
                               "begin select raise(abort, 'refused'); end"));
  }
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_FALSE(Head("0^1^00001", "Key").isNull());
  EXPECT_TRUE(Head("0^1^00002", "Key").isNull());  // its header went with its page
  EXPECT_TRUE(PageKeys("0^1^00002").isEmpty());
  EXPECT_FALSE(Head("0^1^00003", "Key").isNull());
  // The failed statement isn't printed, and the run goes on to the third.
  EXPECT_EQ(printer_->calls.size(), 2);
  EXPECT_TRUE(Message().startsWith("완료!"));
  // what failed, in the clerk's words and naming the file, never the routine's name
  EXPECT_TRUE(Message().contains("2행 BAD : 명세서를 청구자료 " + Ask_WorkDb + "에 쓰지 못했습니다")) << Message().toStdString();
  EXPECT_FALSE(Message().contains("Ask_Write")) << Message().toStdString();
}

// A line whose price starts only after the visit date is never claimed at that later price: the
// statement is listed as not written, with the code and the date; the others are written.
TEST_F(ClaimRunTest, LineWithoutAPriceOnTheVisitDateHoldsItsStatementBack) {
  {
    auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
    // The item's one dated price begins on 1 June, a month after the visit on 2 May, so no price
    // holds on that day.
    ASSERT_TRUE(db && db->Exec("insert into medi (code,br1,br4,br15,br45,nmk5,ycode5,jk5,price15) values "
                               "('LATE1',20,1,20,1,'6월부터','LATE1','20080601',900)"));
  }
  Page("D1", "20080502", {"AA254"});
  Page("F1", "20080502", {"AA254", "LATE1"});
  Page("D3", "20080502", {"AA254"});
  Row(1, "11 일반", "D1", "02");
  Row(2, "11 일반", "F1", "02");
  Row(3, "11 일반", "D3", "02");
  Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
  EXPECT_FALSE(Head("0^1^00001", "Key").isNull());
  EXPECT_TRUE(Head("0^1^00002", "Key").isNull());
  EXPECT_TRUE(PageKeys("0^1^00002").isEmpty());
  EXPECT_FALSE(Head("0^1^00003", "Key").isNull());
  EXPECT_TRUE(Message().contains("2행 F1 : 진료일 수가 없음 LATE1 20080502 (기록되지 않음)")) << Message().toStdString();
}

// The recorded night times of a line read from a file held by another workstation past the wait, or
// damaged: the statement is listed with the file and not stored without them.
TEST_F(ClaimRunTest, UnreadableNightTimesStopTheStatement) {
  {
    auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("insert into medi (code,br1,br4,br15,br45,nmk5) values ('NT1',1,1,1,1,'야간처치')"));
  }
  Page("N1", "20080502", {"NT1"});
  for (const QString& path : {kWork + "\\ch0805.mdb", QString("C:\\QEL\\DB\\CH0805.mdb")}) {
    auto db = Database::Open(path, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("update slip set yb1 = '1'"));
  }
  const QString tj = Trim(Setup_Ary(33)) + "_tj.mdb";
  {
    auto db = Database::Open(tj, Database::Create);
    ASSERT_TRUE(db && db->Exec("create table ask_tj (key_t text, ycode_t text, memo1_t text)"));
    ASSERT_TRUE(db->Exec("insert into ask_tj values ('20080502N1^1^simyatime', 'NT1', '2330')"));
  }
  // Shortened so that the locked round gives up after a tenth of a second. The value is global and
  // is set back to 5000 after the loop, or later tests would wait too briefly.
  Db_BusyTimeoutMs = 100;
  // The locked round comes first because the lock ends with its holder, while a damaged file stays
  // damaged. A new dialog script in each round makes sure the message read is that round's own.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "locked");
    script_ = std::make_unique<Dialog_Script>();
    Stmt().SetMaxRows(0);
    Row(1, "11 일반", "N1", "02");
    std::unique_ptr<Database> holder;
    // The holder has to live until the run is over. Were it dropped earlier, the file would be
    // readable again and the run would have nothing to report.
    holder = Db_MakeUnreadable(tj, damaged);
    Ask_Main(*w_, 4, 2, 4, 5, 6, 7);
    EXPECT_TRUE(Message().contains("1행 N1 : 야간 진료시간을 읽지 못했습니다 " + tj)) << Message().toStdString();
    EXPECT_TRUE(Head("0^1^00001", "Key").isNull());
    EXPECT_TRUE(printer_->calls.isEmpty());
  }
  Db_BusyTimeoutMs = 5000;
}

TEST_F(ClaimRunTest, PrintSelectionKeysByTheLeftListRow) {
  for (const char* c : {"E1", "E2"}) Page(c, "20080502", {"AA254"});
  Spread& left = *w_->ChoSpread(3);
  left.SetMaxRows(2);
  for (int r = 1; r <= 2; ++r) {
    left.SetText(r, 3, r == 1 ? "11 일반" : "32 보호");
    left.SetText(r, 4, QString("E%1").arg(r));
    left.SetText(r, 11, "02");
    left.SetText(r, 23, "1");
  }
  int runs = 0;
  // The hook counts the runs and then passes the same arguments to the real `Ask_Main`, so both
  // clicks do their full work and write to the month's database.
  Ask_MainHook = [&](frmAskInf& w, int16_t l, int16_t m, int16_t d, int16_t k, int16_t y, int16_t mo) {
    ++runs;
    Ask_Main(w, l, m, d, k, y, mo);
  };
  w_->AskCom_Click(3);  // the 11 row alone
  w_->AskCom_Click(4);  // the 32 row alone: row 1 of its selection, row 2 of the list
  EXPECT_EQ(runs, 2);
  auto db = Database::Open("C:\\QEL\\DB\\ASK0805.mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("select code from ask_head where Key = '0^1^00001'").toString().trimmed(), "E1");
  // The second selection has a single row, but its key uses row 2 of the list it came from. With
  // the selection's own row both statements would have the key 0^1^00001 and the second would
  // replace the first.
  EXPECT_EQ(db->Scalar("select code from ask_head where Key = '0^1^00002'").toString().trimmed(), "E2");
}

}  // namespace claim_run_test
}  // namespace qel::test

namespace qel::test {

namespace claim_run_test {

// Computes single statements with `Stmt_Compute` and no run around it, so the fixture itself sets
// the month in `Ask_Run` and the tests read the result from `ChartTemp[1]`, the grid and
// `Ask_Run`.
class StatementLinesTest : public ClaimRunTest {
 public:
  void SetUp() override {
    ClaimRunTest::SetUp();
    Ask_Run = ClaimRun{};
    Ask_Run.yymm = "0805";
    Ask_Run.yyyymm = "200805";
    auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    // A class-53 item, and a pay-kind-1 item whose slots 1 and 5 are both dated after the visits.
    ASSERT_TRUE(db->Exec("insert into medi (code,br1,br4,br15,br45,nmk5,ycode5,jk1,jk5,price15) values "
                         "('MAT53',53,0,53,0,'재료명','M53','20090101','20090101',500)"));
    ASSERT_TRUE(db->Exec("insert into medi (code,br1,br4,br15,br45,nmk1,nmk5,ycode1,ycode5,jk1,jk5,price11,price15) values "
                         "('NT1',20,1,20,1,'첫슬롯','다섯째','Y1','Y5','20090101','20100101',100,150)"));
  }
  void TearDown() override {
    Append_Running = false;
    // `Ask_Run` and `Append_Running` are globals; a line filter or kept schedule rows left in them
    // would change what the next test computes.
    Ask_Run = ClaimRun{};
    ClaimRunTest::TearDown();
  }
  // Sets the slip line's names and usages of a page in both chart files.
  void LineText(const QString& chart, const QString& ymd, int line, const QString& nm, const QString& yb) {
    for (const QString& path : {kWork + "\\ch0805.mdb", QString("C:\\QEL\\DB\\CH0805.mdb")}) {
      auto db = Database::Open(path, Database::ReadWrite);
      ASSERT_TRUE(db);
      ASSERT_TRUE(db->Exec(QString("update slip set nm%1 = ?, yb%1 = ? where key = ?").arg(line),
                           {nm, yb, ymd + chart + "^01"}));
    }
  }
  QStringList Codes() {
    QStringList out;
    // Reading stops at the first blank code, so the lines have to stand without gaps; 90 is the
    // last line looked at.
    for (int n = 1; n <= 90 && !QString(ChartTemp[1].code[n]).trimmed().isEmpty(); ++n)
      out << QString(ChartTemp[1].code[n]).trimmed();
    return out;
  }
};


TEST_F(StatementLinesTest, LinesTakeTheFeeScheduleOfTheVisitDate) {
  Page("L1", "20080502", {"AA254+", "MAT53", "NT1"});
  LineText("L1", "20080502", 2, "차트에 적은 이름", "");
  LineText("L1", "20080502", 3, "", "1x");
  {
    auto tj = Database::Open("C:\\QEL\\DB\\ASK_tj.mdb", Database::Create);
    ASSERT_TRUE(tj && tj->Exec("create table ask_tj (key_t text, ycode_t text, memo1_t text)"));
    // The code is stored in small letters with blanks around it and must still match NT1. The 3 in
    // the key is the line number, so the time belongs to the third line only.
    ASSERT_TRUE(tj->Exec("insert into ask_tj values ('20080502L1^3^simyatime', ' nt1 ', '23:40')"));
  }
  Row(1, "11 일반", "L1", "02");
  // The call returns true although two lines have no price on the visit date. That finding travels
  // in `Ask_Run.failedStep`, so a caller has to look there as well as at the result.
  ASSERT_TRUE(Stmt_Compute(*w_, 4, 1));
  EXPECT_EQ(Codes(), QStringList({"AA254+", "MAT53", "NT1"}));
  ChartTempLine& e = ChartTemp[1];
  EXPECT_EQ(QString(e.ycode[1]).trimmed(), "AA254");       // priced under the code without "+"
  EXPECT_EQ(QString(e.name[2]).trimmed(), "차트에 적은 이름");  // class 53 keeps the chart's name
  // every slot later than the visit: the line shows slot 5 without its price, and the statement
  // is held back naming each such line
  EXPECT_EQ(QString(e.name[3]).trimmed(), "다섯째");
  EXPECT_EQ(e.price1[3], 0.0f);
  EXPECT_EQ(Ask_Run.failedStep, "진료일 수가 없음 MAT53 20080502, NT1 20080502");
  // The usage is filled to five characters, then come a dash and the time: 5 + 1 + 5 makes 11, one
  // more than the field holds, so the final 0 of 23:40 is lost.
  EXPECT_EQ(QString(e.yb[3]).trimmed(), "1x   -23:4");      // the night time, cut to ten characters
  // The header of the day-list path and the visit's day.
  EXPECT_EQ(Grid().GetText(SumRow_Code, 2).trimmed(), "L1");
  EXPECT_EQ(Grid().GetText(113, 2), "1");
  EXPECT_EQ(Ask_Run.Stmt_DayDates, "'20080502'");
  // The visit of the 2nd is kept in two ways: as a quoted date in a list, and as a 1 at the index
  // of its day.
  EXPECT_EQ(Ask_Run.Day_Visited[2], 1);
}

// The run keeps each fee-schedule row with its slots' lines: a statement of another date takes that
// date's slot, a change of the schedule's layout is seen, and every kept line equals the line read afresh.
TEST_F(StatementLinesTest, KeptScheduleRowsGiveTheLinesReadAfresh) {
  {
    auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    // Slot 1 and slot 5 differ in name, code, classes and prices, so a wrong slot shows in the
    // text of the line. The first count is stored with blanks around it, as ' 2 ', and must still
    // be read as 2.
    ASSERT_TRUE(db->Exec("insert into medi (code,unit,br1,br2,br4,br11,br15,br21,br25,br41,br45,nmk1,nmk5,ycode1,ycode5,"
                         "jk1,jk5,price11,price15,price21,price25,tt1,tt5,tn2) values ('NT2','정',20,3,1,22,21,4,5,1,"
                         "1,'오월중순','기본','Y21','Y25','20080510','20090101',300,350,30,35,' 2 ','5',7)"));
  }
  Page("K1", "20080502", {"NT2", "NT2-"});
  Page("K2", "20080520", {"NT2", "MAT53"});
  Page("K3", "20080502", {"NT2"});
  Row(1, "11 일반", "K1", "02");
  Row(2, "11 일반", "K2", "20");
  Row(3, "11 일반", "K3", "02");
  // Writes every line of the computed statement as one text with all its fields, so a single
  // differing field makes the comparison of kept and fresh lines fail.
  auto lines = [] {
    QStringList out;
    const ChartTempLine& e = ChartTemp[1];
    for (int n = 1; n <= 90 && !Trim(e.code[n]).isEmpty(); ++n)
      out << QStringList{e.code[n].Text().trimmed(), e.name[n].Text().trimmed(), e.unit[n].Text().trimmed(),
                         e.ycode[n].Text().trimmed(), e.tn2[n].Text().trimmed(), e.jk[n].Text().trimmed(),
                         e.yb[n].Text().trimmed()}
                     .join('|') +
                 QString("|%1 %2 %3 %4 %5|%6 %7 %8 %9 %10|%11 %12 %13 %14")
                     .arg(e.br1[n]).arg(e.br2[n]).arg(e.br3[n]).arg(e.br4[n]).arg(e.nc[n])
                     .arg(e.price1[n]).arg(e.price2[n]).arg(e.price3[n]).arg(e.price4[n]).arg(e.price5[n])
                     .arg(e.tt1[n]).arg(e.tt2[n]).arg(e.tt3[n]).arg(e.tt5[n]);
    return out;
  };
  // statements in turn, dates back and forth, under each layout of the schedule
  const int rows[] = {1, 2, 3, 2, 1};
  std::vector<QStringList> fresh, kept;
  const int16_t layoutBefore = Medi_Ver;
  // a statement's own state afresh; the kept rows, when there are, stay for the run
  auto next = [] {
    // Everything in the run is reset except the two kept stores. In the first pass they are empty,
    // so each statement reads the schedule itself; after `Ask_KeepMediRows` they carry over from
    // one statement to the next.
    const auto rows = Ask_Run.mediRows;
    const auto made = Ask_Run.mediLines;
    Ask_Run = ClaimRun{};
    Ask_Run.yymm = "0805";
    Ask_Run.yyyymm = "200805";
    Ask_Run.mediRows = rows;
    Ask_Run.mediLines = made;
  };
  for (int16_t layout : {1, 2}) {
    Medi_Ver = layout;
    // Starting from an empty run drops the rows kept under the layout before, so the fresh pass of
    // the second layout is truly fresh.
    Ask_Run = ClaimRun{};
    for (int row : rows) {
      next();
      ASSERT_TRUE(Stmt_Compute(*w_, 4, row));
      fresh.push_back(lines());
    }
    Ask_KeepMediRows();
    for (int row : rows) {
      next();
      ASSERT_TRUE(Stmt_Compute(*w_, 4, row));
      kept.push_back(lines());
    }
  }
  // Without this check the comparison could pass with nothing kept at all, both passes having read
  // the schedule afresh.
  ASSERT_TRUE(Ask_Run.mediLines);
  Medi_Ver = layoutBefore;
  EXPECT_EQ(kept, fresh);
  // the slot of the visit date: slot 5 before 10 May, slot 1 from then on; classes by the layout
  ASSERT_EQ(fresh[0].size(), 2);
  EXPECT_TRUE(fresh[0][0].startsWith("NT2|기본|정|Y25|7|20090101|")) << fresh[0][0].toStdString();
  EXPECT_TRUE(fresh[0][1].startsWith("NT2-|기본|")) << fresh[0][1].toStdString();
  EXPECT_TRUE(fresh[1][0].startsWith("NT2|오월중순|정|Y21|7|20080510|")) << fresh[1][0].toStdString();
  EXPECT_TRUE(fresh[0][0].contains("|20 3 ")) << fresh[0][0].toStdString();
  EXPECT_TRUE(fresh[1][0].contains("|300 30 ")) << fresh[1][0].toStdString();
  EXPECT_TRUE(fresh[6][0].contains("|22 4 ")) << fresh[6][0].toStdString();  // layout 2, slot 1
  EXPECT_TRUE(fresh[5][0].contains("|21 5 ")) << fresh[5][0].toStdString();  // layout 2, slot 5
  EXPECT_TRUE(fresh[0][0].endsWith("|2 0 0 5")) << fresh[0][0].toStdString();
}

TEST_F(StatementLinesTest, DateListPathVisitsAndHeader) {
  for (const char* d : {"20080503", "20080510", "20080517"}) Page("L2", d, {"AA254"}, 2);
  {
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    // Only the live chart database gets the special case 3, not the copy in the claim folder. The
    // aid kind of 4 checked below therefore shows that this path takes it from the live file.
    ASSERT_TRUE(db && db->Exec("update slip set gb3 = 3 where code = 'L2'"));
  }
  Row(1, "10 일반", "L2", "03,10,17");
  // The list may hold bare days, which are completed with the claim month (03 becomes 20080503),
  // or full dates as here. Both forms have to end in the same kind of date list.
  Row(2, "10 일반", "L2", "20080503,20080510");
  ASSERT_TRUE(Stmt_Compute(*w_, 4, 1));
  EXPECT_EQ(Ask_Run.visits, 3);
  EXPECT_EQ(Ask_Run.Stmt_ListDates, "'20080503','20080510','20080517'");
  EXPECT_EQ(Grid().GetText(SumRow_FirstDate, 2), "20080503");
  EXPECT_EQ(Grid().GetText(SumRow_AidKind, 2), "4");  // class 2 with special case 3
  EXPECT_EQ(Grid().GetText(SumRow_Gb1, 2), "2");
  EXPECT_EQ(Grid().GetText(SumRow_Johap, 2), "J1");
  // The run is reset between the statements so that the second count stands for itself: 2 visits,
  // untouched by the 3 before.
  Ask_Run = ClaimRun{};
  Ask_Run.yymm = "0805";
  Ask_Run.yyyymm = "200805";
  ASSERT_TRUE(Stmt_Compute(*w_, 4, 2));
  EXPECT_EQ(Ask_Run.visits, 2);
}

TEST_F(StatementLinesTest, PartialAdditionalStatementKeepsTheChosenCodes) {
  Page("L3", "20080502", {"AA254", "AA154", "MAT53", "NOSUCH"});
  FrmMediAdd_Window();  // the code list of the additional claim
  Spread& add = *FrmMediAdd_Window().SpAdd;
  add.SetMaxRows(2);
  // A code in small letters has to match, and the blank row below it must not count as a code.
  // MAT53 stays although it isn't in the list, while AA154 and NOSUCH are dropped.
  add.SetText(1, 1, "aa254");
  add.SetText(2, 1, "");
  Row(1, "11 일반", "L3", "02");
  Ask_Run.lineFilter = true;
  Append_Running = true;
  ASSERT_TRUE(Stmt_Compute(*w_, 4, 1));
  EXPECT_EQ(Codes(), QStringList({"AA254", "MAT53"}));
  Ask_Run.lineFilter = false;
  Append_Running = false;
  ASSERT_TRUE(Stmt_Compute(*w_, 4, 1));
  EXPECT_EQ(Codes(), QStringList({"AA254", "AA154", "MAT53", "NOSUCH"}));
  // The window is shared and outlives the test. Going down to no rows and back to one throws the
  // entered codes away.
  add.SetMaxRows(0);
  add.SetMaxRows(1);
}

}  // namespace claim_run_test
}  // namespace qel::test

namespace qel::test {

namespace claim_run_test {

// Each test stores a whole statement with `Whole` and then writes the additional one over the same
// key with `Additional`. That order is needed, because the second write works from the header that
// the first one left in `Ask_Run.wholeHead`.
class AppendWriteTest : public ClaimRunTest {
 public:
  void SetUp() override {
    ClaimRunTest::SetUp();
    Zx_TablesClear();
    // Three items of the rate table, dated 1990 and so in force in 2008: a threshold of 15,000
    // won, a fixed amount of 1,000 won and a rate of 30 percent. The expected co-payments below
    // are worked out from these.
    for (auto [item, value] : {std::pair{41, 15000.0f}, std::pair{42, 1000.0f}, std::pair{43, 30.0f}}) {
      Zx_TabJk(int16_t(item), 5) = 19900101;
      Zx_Tab1(int16_t(item), 5) = value;
    }
    Ask_Run = ClaimRun{};
    Ask_Week = "0";
    Ask_Row = 1;
    Stmt().SetMaxRows(1);
  }
  void TearDown() override {
    Zx_TablesClear();
    Ask_Run = ClaimRun{};
    ClaimRunTest::TearDown();
  }
  // The whole statement: `lines` lines, total, visits, rate co-payment kind 1, stored by Ask_Write.
  void Whole(const QString& cat, int lines, double total, int visits) {
    Stmt().SetText(1, 3, cat);
    Lines(lines);
    Grid().SetText(SumRow_Gb1, 2, "1");
    Grid().SetText(SumRow_Total, 5, QString::number(total));
    Grid().SetText(SumRow_Fund, 5, "111");
    Grid().SetText(SumRow_Deduction, 5, "222");
    Grid().SetText(SumRow_RareSupport, 5, "777");
    Grid().SetText(113, 2, QString::number(visits));
    Ask_Run.Stmt_CopayKind = 1;
    QString err;
    ASSERT_TRUE(Ask_Write(*w_, 0, 4, &err)) << err.toStdString();
    // A copy in an object of its own, because `Rec_AskHead` is a shared record that the next write
    // fills again.
    Ask_Run.wholeHead = std::make_shared<AskHeadRecord>(Rec_AskHead);
  }
  // The additional statement in the grid: `lines` lines of `amount` won.
  bool Additional(int lines, double amount) {
    Lines(lines);
    Grid().SetText(SumRow_FlagSums, 4, QString::number(amount));
    Grid().SetText(SumRow_FlagSums, 5, "0");
    Grid().SetText(SumRow_Surcharge, 5, "0");
    return AppendAsk_Write(*w_, 0, 4);
  }
  double H(const char* col) { return Head(kKey, col).toDouble(); }
  const QString kKey = "0^1^00001";
};


TEST_F(AppendWriteTest, CoPaymentFromTheWholeStatement) {
  struct Case {
    QString cat, since;
    double whole, part;
    int visits;
    double tot, bu;
  };
  // In the first case 30 percent of the whole 20,000 is 6,000, less 1,500 for each of 2 visits,
  // which leaves 3,000. In the third, 30 percent of 5,550 is 1,665, cut down to 1,660; the fourth
  // cuts the same figure to full hundreds, 1,600.
  const Case cases[] = {
      {"11 일반", "20080101", 20000, 5000, 2, 5000, 6000 - 2 * 1500},  // threshold not passed, new rule
      {"11 일반", "", 20000, 5000, 2, 5000, 6000 - 2 * 1000},          // earlier rule: item 42 per visit
      {"11 일반", "20080101", 30000, 5550, 1, 5550, 1660},             // above the threshold: to 10 won
      {"21 일반", "20080101", 30000, 5550, 1, 5550, 1600},             // category 21 at a clinic: to 100 won
      {"21 일반", "20090101", 30000, 5550, 1, 5550, 1660},             // claim month before setting 572
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cat.toStdString() + " " + c.since.toStdString());
    Setup_Ary(572) = c.since;
    Whole(c.cat, 3, c.whole, c.visits);
    ASSERT_TRUE(Additional(1, c.part));
    EXPECT_EQ(H("Tot"), c.tot);
    EXPECT_EQ(H("bu"), c.bu);
    EXPECT_EQ(H("Cho"), c.tot - c.bu);
    EXPECT_EQ(Grid().GetText(SumRow_Copay, 5).toDouble(), c.bu);
    // `Additional` has wiped these amounts from the grid through `Lines`, so 111, 222 and 777
    // can't have been read from there a second time.
    EXPECT_EQ(H("Jang"), 111);  // kept from the whole statement
    EXPECT_EQ(H("Dae"), 222);
    EXPECT_EQ(Head(kKey, "tx3").toString().trimmed(), "777");  // the support amount stays
  }
}

TEST_F(AppendWriteTest, PagesAreReplacedAndNoLinesLeaveNothing) {
  Whole("11 일반", 25, 20000, 1);
  ASSERT_EQ(PageKeys(kKey).size(), 3);
  ASSERT_TRUE(Additional(1, 5000));
  EXPECT_EQ(PageKeys(kKey), QStringList({kKey + "^01"}));
  EXPECT_EQ(H("tn1"), 1);
  Whole("11 일반", 3, 20000, 1);
  // Having no lines isn't a failure: the call returns true, and the statement stored before is
  // removed whole.
  ASSERT_TRUE(Additional(0, 0));
  EXPECT_TRUE(Head(kKey, "Key").isNull());
  EXPECT_TRUE(PageKeys(kKey).isEmpty());  // no page without its header
}

TEST_F(AppendWriteTest, NegativeCoPaymentIsStoredAsNoneAndListed) {
  Setup_Ary(572) = "20080101";
  Whole("11 일반", 3, 20000, 5);
  ASSERT_TRUE(Additional(1, 19000));  // 6,000 less 5 x 1,500 would be -1,500
  EXPECT_EQ(H("bu"), 0);
  // With the co-payment set to 0, the insurer's part is the full 19,000, so the two parts still
  // add up to the total. The entry in `failures` is marked as written: the statement is stored and
  // listed all the same.
  EXPECT_EQ(H("Cho"), 19000);
  ASSERT_EQ(Ask_Run.failures.size(), 1u);
  EXPECT_TRUE(Ask_Run.failures[0].written);
}

}  // namespace claim_run_test
}  // namespace qel::test

namespace qel::test {

namespace claim_run_test {

// Puts prescriptions into a database for each month and checks what `Read_Ps` makes of them in the
// `SpPs` list. DRUG1 and DRUG2 are drugs in the fee schedule and ACT1 is not, which is how the
// tests tell whether a line is left out.
class ReadPsTest : public ClaimRunTest {
 public:
  void SetUp() override {
    ClaimRunTest::SetUp();
    Ask_Run = ClaimRun{};
    Ask_Row = 1;
    Setup_Ary(351) = "1";
    Setup_Ary(385).clear();  // injections on the outside prescription as before in-house injections began
    auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into medi (code,br1,br2,br4,br15,br25,br45,nmk5) values "
                         "('DRUG1',12,0,3,12,0,3,'내복약'), ('DRUG2',16,10,7,16,10,7,'외용약'), "
                         "('ACT1',30,0,1,30,0,1,'처치')"));
  }
  void TearDown() override {
    Hira_DaysFix = false;
    Ask_Run = ClaimRun{};
    ClaimRunTest::TearDown();
  }
  void PsDb(const QString& yymm) {
    auto db = Database::Open("C:\\QEL\\DB\\PS" + yymm + ".mdb", Database::Create);
    // The tables are created only if they don't exist yet, so `Rx` can call this for each
    // prescription, including the second one of a month.
    ASSERT_TRUE(db && db->Exec("create table if not exists pshead (chtno text, ymd text, seq int, tt1 text)") &&
                db->Exec("create table if not exists psslip (chtno text, ymd text, seq int, rowno int, mnm text, "
                         "mcode text, mcap real, mdos real, mday real, tt1 text)"));
  }
  void Rx(const QString& chart, const QString& ymd, int seq, int maxDays, const QList<QStringList>& lines) {
    // `Mid` counts from 1, so four characters from the third turn 20080502 into 0805, the month in
    // the database name. The date alone decides which file a prescription goes to.
    const QString yymm = Mid(ymd, 3, 4);
    PsDb(yymm);
    auto db = Database::Open("C:\\QEL\\DB\\PS" + yymm + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("insert into pshead values (?,?,?,?)", {chart, ymd, seq, QString::number(maxDays)}));
    int row = 0;
    for (const QStringList& l : lines)  // code, days
      ASSERT_TRUE(db->Exec("insert into psslip values (?,?,?,?,?,?,1,3,?,?)",
                           {chart, ymd, seq, ++row, "약" + l[0], "M" + l[0], l[1].toDouble(), l[0]}));
  }
  QStringList Col(int c) {
    QStringList out;
    for (int r = 1; r <= w_->SpPs->MaxRows(); ++r) out << w_->SpPs->GetText(r, c);
    return out;
  }
};


TEST_F(ReadPsTest, TwoPrescriptionsOfADayFormOneGroup) {
  Page("P1", "20080502", {"AA254"});
  Rx("P1", "20080502", 1, 5, {{"DRUG1", "3"}, {"ACT1", "9"}});
  Rx("P1", "20080502", 2, 9, {{"DRUG2*", "4"}});
  Row(1, "11 일반", "P1", "02");
  Ask_Run.gb1 = 1;
  Ask_Run.Day_Visited[2] = 1;
  Read_Ps(*w_, 1);
  EXPECT_EQ(Col(3), QStringList({"1", "2"}));         // the act line is no drug line
  EXPECT_EQ(Col(10), QStringList({"DRUG1", "DRUG2*"}));  // the marker stays, the lookup goes without it
  EXPECT_EQ(Col(5), QStringList({"3", "5"}));
  // The two prescriptions form one group, and both rows show the longest days of its drug lines:
  // the larger of 3 and 4. The 9 days of the act line don't count. With `Hira_DaysFix` on, both
  // show 9, a figure that neither drug line has.
  EXPECT_EQ(Col(11), QStringList({"4", "4"}));
  EXPECT_EQ(w_->SpPs->GetText(0, 0), "1");
  Hira_DaysFix = true;
  Read_Ps(*w_, 1);
  EXPECT_EQ(Col(11), QStringList({"9", "9"}));
  // Without setting 351 "1" nothing is claimed.
  Setup_Ary(351) = "2";
  Read_Ps(*w_, 1);
  EXPECT_EQ(w_->SpPs->MaxRows(), 0);
}

TEST_F(ReadPsTest, StayOverTwoMonthsReadsBoth) {
  {
    DbError e;
    // The fixture made the databases of May only, so the June chart file is created here and then
    // copied into the claim folder.
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH0806", &e));
    ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\CH0806.mdb", kWork + "\\ch0806.mdb"));
  }
  for (const char* d : {"20080528", "20080603"}) {
    for (const QString& path : {kWork + "\\ch" + Mid(d, 3, 4) + ".mdb"}) {
      auto db = Database::Open(path, Database::ReadWrite);
      // The visit rows carry the same gb1 and gb3 that are set in `Ask_Run` before the call, as
      // both describe the same stay.
      ASSERT_TRUE(db && db->Exec("insert into slip (key,code,ymd,no,gb1,gb3) values (?,?,?,'01',7,19)",
                                 {QString(d) + "P2^01", "P2", d}));
    }
    Rx("P2", d, 1, 2, {{"DRUG1", "2"}});
  }
  Rx("P2", "20080529", 1, 2, {{"DRUG1", "2"}});  // not a date of the statement
  Row(1, "10 일반", "P2", "20080528,20080603");
  Ask_Run.gb1 = 7;
  Ask_Run.gb3 = 19;
  Read_Ps(*w_, 1);
  EXPECT_EQ(Col(1), QStringList({"20080528", "20080603"}));
  EXPECT_EQ(w_->SpPs->GetText(0, 0), "2");
  // A single date reads that date only.
  Row(1, "10 일반", "P2", "20080603");
  // The second call replaces the rows of the first and doesn't add to them, so only the June
  // prescription is left.
  Read_Ps(*w_, 1);
  EXPECT_EQ(Col(1), QStringList({"20080603"}));
}

// The month after 0812 is 0901. Adding one to the month number alone would give 0813, a file that
// doesn't exist, and the January prescription would be lost.
TEST_F(ReadPsTest, StayOverTheYearTurnReadsBothMonths) {
  const char* dates[] = {"20081230", "20090102"};
  for (const char* d : dates) {
    const QString yymm = Mid(d, 3, 4);
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e));
    ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\CH" + yymm + ".mdb", kWork + "\\ch" + yymm + ".mdb"));
    auto db = Database::Open(kWork + "\\ch" + yymm + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("insert into slip (key,code,ymd,no,gb1,gb3) values (?,?,?,'01',7,19)",
                               {QString(d) + "P3^01", "P3", d}));
    Rx("P3", d, 1, 2, {{"DRUG1", "2"}});
  }
  Row(1, "10 일반", "P3", "20081230,20090102");
  Ask_Run.gb1 = 7;
  Ask_Run.gb3 = 19;
  Read_Ps(*w_, 1);
  EXPECT_EQ(Col(1), QStringList({"20081230", "20090102"}));
  EXPECT_EQ(w_->SpPs->GetText(0, 0), "2");
}

}  // namespace claim_run_test
}  // namespace qel::test

namespace qel::test {

namespace claim_run_test {

// Fills a small diagnosis master and, in each test, the diagnosis records of chart G1, then checks
// which codes reach the diagnosis grid. `Ask_Run` is set by hand, since no run is started.
class DiagnosisTest : public ClaimRunTest {
 public:
  void SetUp() override {
    ClaimRunTest::SetUp();
    Ask_Run = ClaimRun{};
    Ask_Run.yymm = "0805";
    Ask_Run.yyyymm = "200805";
    Ask_Run.chartNo = "G1";
    Ask_Run.gb1 = 1;
    Ask_Row = 1;
    Stmt().SetMaxRows(1);
    auto db = Database::Open(kWork + "\\dis.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into dis (code, nmk, kwa, mycode) values ('J20','급성기관지염',1,''), "
                         "('K29.1','위염',2,''), ('M01','관절염',0,'MY1'), ('A01','하나',1,''), ('A02','둘',1,''), "
                         "('A03','셋',1,''), ('A04','넷',1,'')"));
  }
  void TearDown() override {
    Ask_Run = ClaimRun{};
    ClaimRunTest::TearDown();
  }
  // A diagnosis record (dis of group "01" or a DisDay row) in a chart database.
  void DisRow(const QString& path, const QString& table, const QString& key, const QString& ymd,
              const QList<QStringList>& dx) {  // code, name, day, temptext
    auto db = Database::Open(path, Database::ReadWrite);
    ASSERT_TRUE(db);
    // The two tables differ by the date column, so columns, marks and values are all extended for
    // the day table only.
    QString cols = table == "dis" ? "key,code,sw" : "key,code,sw,ymd";
    QString marks = table == "dis" ? "?,?,?" : "?,?,?,?";
    QVariantList args{key, "G1", "01"};
    if (table != "dis") args << ymd;
    for (int n = 1; n <= dx.size(); ++n) {
      cols += QString(",code%1,nm%1,day%1").arg(n);
      marks += ",?,?,?";
      args << dx[n - 1][0] << dx[n - 1][1] << dx[n - 1][2];
      // The extra text is written for the first six diagnoses at most, and only where the test
      // gives a fourth value.
      if (n <= 6 && dx[n - 1].size() > 3) {
        cols += QString(",temptext%1").arg(n);
        marks += ",?";
        args << dx[n - 1][3];
      }
    }
    DbError e;
    ASSERT_TRUE(db->Exec("insert into " + table + " (" + cols + ") values (" + marks + ")", args, &e)) << e.text.toStdString();
  }
  QStringList Codes() {
    QStringList out;
    for (int r = 1; r <= 12; ++r)
      if (!w_->AskDisSpread()->GetText(r, 1).trimmed().isEmpty()) out << w_->AskDisSpread()->GetText(r, 1).trimmed();
    return out;
  }
  const QString kCopy = kWork + "\\ch0805.mdb";
};


TEST_F(DiagnosisTest, CodesResolveThroughTheMaster) {
  DisRow(kCopy, "dis", "G1^01", "", {{"j20+", "(우측) 기관지", "20080502"}, {"K291", "", "20080503"},
                                      {"ABC", "", "20080504"}, {"M01", "", "20080505"}, {"ZZZ999", "", "20080506"}});
  // `Find_Data` loads the record that `AskDis_OutList` then works on without arguments. The second
  // `AskDis_OutList` call below uses the same loaded record and differs only by the settings.
  ASSERT_TRUE(Find_Data(33, "G1^01", kCopy, 1));
  AskDisSlots dx = AskDis_OutList();
  EXPECT_EQ(dx[1].code, "J20");
  // The part in brackets at the front of the chart's name is kept, and the rest is replaced by the
  // master's name filled up with blanks.
  EXPECT_EQ(dx[1].name, Left("(우측)급성기관지염" + QString(28, ' '), 50));
  EXPECT_EQ(dx[2].code, "K29.1");  // only the dotted form is in the master
  EXPECT_FALSE(dx[3].filled);       // three characters, unknown: dropped
  EXPECT_EQ(dx[4].code, "M01");
  EXPECT_FALSE(dx[5].filled);
  EXPECT_EQ(dx[1].kwa, 0 + 1);  // a department of 0 takes the master's
  Setup_Ary(286) = "YES";
  Setup_Ary(164) = "YES";
  Setup_Ary(12) = "05.정형외과";
  dx = AskDis_OutList();
  EXPECT_EQ(dx[4].code, "MY1");
  // The department now comes from the number at the front of setting 12, 05, and no longer from
  // the master.
  EXPECT_EQ(dx[1].kwa, 5);
}

TEST_F(DiagnosisTest, ClinicUsesTheLastVisitDaysRecordAHospitalTheDisRecord) {
  DisRow(kCopy, "dis", "G1^01", "", {{"A01", "", "20080502"}});
  DisRow(kCopy, "disday", "G1^01^20080509", "20080509", {{"A02", "", "20080509"}});
  Ask_Run.Stmt_VisitDate = "20080509";
  // `Hosp_Kind` decides between two records of the same patient, which hold different codes here
  // so that the source can be told. It is a global, so the test sets it back to false at the end.
  Hosp_Kind = false;
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(Codes(), QStringList({"A02"}));
  Hosp_Kind = true;
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(Codes(), QStringList({"A01"}));
  Hosp_Kind = false;
}

TEST_F(DiagnosisTest, OutpatientSelectionDayCheckAndFlaggedFirst) {
  Hosp_Kind = true;
  DisRow(kCopy, "dis", "G1^01", "", {{"A01", "", "20080502"}, {"A02", "", "20080503"}, {"A03", "", "20080504"},
                                      {"A04", "", "20080501", "9"}});
  // With setting 441 at YES only diagnoses dated on a visited day are taken, and the 2nd is the
  // only such day. Moving the visit to the 9th leaves none that fits, and the check is then
  // dropped rather than sending a statement without a diagnosis.
  Ask_Run.Day_Visited[2] = 1;
  Setup_Ary(441) = "YES";
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(Codes(), QStringList({"A01"}));  // days without a visit left out
  Ask_Run.Day_Visited[2] = 0;
  Ask_Run.Day_Visited[9] = 1;
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(Codes(), QStringList({"A04", "A01", "A02", "A03"}));  // none passes: all, sorted by date
  Setup_Ary(441) = "";
  Ask_Run.Stmt_CopayKind = 22;
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(w_->AskDisSpread()->GetText(1, 1).trimmed(), "A04");
  // A04 is also the earliest by date, so its place in row 1 proves nothing alone. Column 13 holds
  // the order of taking, and 01 there shows that the flagged diagnosis was picked before the sort.
  EXPECT_EQ(w_->AskDisSpread()->GetText(1, 13), "01");  // the flagged one was taken first
  Hosp_Kind = false;
}

TEST_F(DiagnosisTest, DayRowsTakeEachCodeOnce) {
  Hosp_Kind = false;
  for (const char* d : {"20080502", "20080509", "20080516"})
    DisRow(kCopy, "disday", QString("G1^01^") + d, d, {{"A01", "", d}});
  Ask_Run.Stmt_DayDates = "'20080502','20080509','20080516'";
  AskDis_DayRows(*w_);
  EXPECT_EQ(w_->AskDisSpread()->GetText(1, 1).trimmed(), "A01");
  // Of three days with the same code the first is the one kept, with its date, and the later days
  // add no row.
  EXPECT_EQ(w_->AskDisSpread()->GetText(1, 4), "20080502");
  EXPECT_TRUE(w_->AskDisSpread()->GetText(2, 1).trimmed().isEmpty());
}

// The day rows of a chart copy held past the wait, or damaged: the statement's step names the file.
TEST_F(DiagnosisTest, UnreadableDayRowsStopTheStatement) {
  Hosp_Kind = false;
  DisRow(kCopy, "disday", "G1^01^20080502", "20080502", {{"A01", "", "20080502"}});
  Ask_Run.Stmt_DayDates = "'20080502'";
  // A first reading with the file intact shows that the record can be found, so the failures below
  // come from the file's state and not from the test's own data.
  AskDis_DayRows(*w_);
  ASSERT_TRUE(Ask_Run.failedStep.isEmpty()) << Ask_Run.failedStep.toStdString();
  ASSERT_EQ(w_->AskDisSpread()->GetText(1, 1).trimmed(), "A01");
  Db_BusyTimeoutMs = 100;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "locked");
    // Emptied in each round, so that a text left from the locked round can't pass for the result
    // of the damaged one.
    Ask_Run.failedStep.clear();
    std::unique_ptr<Database> holder;
    holder = Db_MakeUnreadable(kCopy, damaged);
    AskDis_DayRows(*w_);
    EXPECT_TRUE(Ask_Run.failedStep.startsWith("진료일별 상병을 읽지 못했습니다")) << Ask_Run.failedStep.toStdString();
  }
  Db_BusyTimeoutMs = 5000;
}

TEST_F(DiagnosisTest, StayOverTwoMonths) {
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH0806", &e));
  DisRow("C:\\QEL\\DB\\CH0805.mdb", "dis", "G1^02", "", {{"A01", "", "20080515"}, {"A02", "", "20080522"}});
  DisRow("C:\\QEL\\DB\\CH0806.mdb", "dis", "G1^02", "", {{"A03", "", "20080605"}, {"A04", "", "20080615"}});
  Ask_Run.gb1 = 7;
  // The stay runs from 20 May to 10 June. A01 is dated before it and is moved to the first day,
  // while A04 on 15 June lies after its end and is left out.
  Ask_Run.Stmt_InRule = true;
  Ask_Run.Stmt_From = "20080520";
  Ask_Run.Stmt_To = "20080610";
  Ask_Run.Stmt_FirstDay = "20080520";
  Setup_Ary(458) = "2";
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(Codes(), QStringList({"A01", "A02", "A03"}));  // A04 after the discharge
  EXPECT_EQ(w_->AskDisSpread()->GetText(1, 4), "20080520");  // before the admission: the first day
  // With setting 458 at "0" only the May record is read, so A03 goes although it lies within the
  // stay.
  Setup_Ary(458) = "0";
  AskDis_Select(*w_, 4, 1);
  EXPECT_EQ(Codes(), QStringList({"A01", "A02"}));
}

}  // namespace claim_run_test
}  // namespace qel::test

namespace qel::test {

// The run's file mapping: a name of another case is found, a missing file is not kept as missing,
// and nothing is mapped outside a run.
TEST(ClaimRunPaths, MappedOncePerRunAndMissingLookedUpAgain) {
  TempRoot root;
  root.WriteFile("C:\\QEL\\DB\\ASKWORK\\Medi.MDB", "x");
  Ask_Run = ClaimRun{};
  bool there = true;
  // The run has no path map yet, so the name comes back unchanged. `there` was set to true
  // beforehand, so the false has to come from the call itself.
  EXPECT_EQ(Ask_RunPath("C:\\QEL\\DB\\ASKWORK\\ps0805.mdb", &there), "C:\\QEL\\DB\\ASKWORK\\ps0805.mdb");
  EXPECT_FALSE(there);
  // An existing map is what switches the mapping on for a run; it holds the paths already found.
  Ask_Run.localPaths = std::make_shared<std::map<QString, QString>>();
  const QString medi = Ask_RunPath("C:\\QEL\\DB\\ASKWORK\\medi.mdb", &there);
  EXPECT_TRUE(there);
  EXPECT_EQ(medi, root.Local("C:\\QEL\\DB\\ASKWORK\\Medi.MDB"));
  EXPECT_TRUE(QFileInfo::exists(medi));
  // A third spelling of the same file gives the same local path, so the lookup doesn't depend on
  // upper or lower case. The second argument may be left out.
  EXPECT_EQ(Ask_RunPath("C:\\QEL\\DB\\ASKWORK\\MEDI.mdb"), medi);
  // Missing at first, made during the run (another case): found at the next look.
  const QString ps = "C:\\QEL\\DB\\ASKWORK\\ps0805.mdb";
  EXPECT_EQ(Ask_RunPath(ps, &there), ps);
  EXPECT_FALSE(there);
  root.WriteFile("C:\\QEL\\DB\\ASKWORK\\PS0805.MDB", "y");
  EXPECT_EQ(Ask_RunPath(ps, &there), root.Local("C:\\QEL\\DB\\ASKWORK\\PS0805.MDB"));
  EXPECT_TRUE(there);
  // Drops the map, whose paths lie under the temporary root that goes away with this test.
  Ask_Run = ClaimRun{};
}

}  // namespace qel::test
