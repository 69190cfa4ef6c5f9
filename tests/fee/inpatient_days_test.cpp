// The inpatient episode of a visit date, the stay's order days over the monthly chart databases, and
// the drug-management fee of the stay that rests on them; the medication days of the days fix.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "tests/fee/print_qstring.h"

#include "core/fee_rates.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/fee_window.h"
#include "fee/inpatient_days.h"
#include "fee/inpatient_fees.h"
#include "fee/point_calc.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Builds small databases under a temporary root and runs the inpatient code against them.
// Findipinf looks up the admission that covers a date and fills the IpInf_ and Stmt_ globals;
// IpSlip_Load counts the days with qualifying orders over the monthly chart files; SumPrice_Point
// uses both to add the stay's drug-management rows. Tests therefore save master rows, pages and
// admissions first, set the period globals next and price last. Settings, database paths and the
// current patient in Visit_Code are globals too.
struct SlipLineSpec {
  const char* code;
  int16_t bun;
  int16_t sw = 0;
  float day = 1;
};

class InpatientDays : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::make_unique<test::TempRoot>();
    Setup_Ary.Clear();
    Setup_Ary(13) = QStringLiteral("04.의원");
    // Prefix of the monthly chart files: yymm and .mdb are added, so December 2007 is CH0712.mdb.
    Setup_Ary(30) = QStringLiteral("C:\\QEL\\DB\\CH");
    Db_Medi = QStringLiteral("C:\\QEL\\DB\\MEDI");
    Db_IpInf = QStringLiteral("C:\\QEL\\DB\\IPINF");
    Medi_Ver = 1;
    Hira_DaysFix = false;
    Ip_KeepPeriod = false;
    Visit_Code = QStringLiteral("100");
    for (const auto& [path, table] : {std::pair{Db_Medi, int16_t(15)}, std::pair{Db_IpInf, int16_t(61)}}) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
    // February 2008 gets no file, which the period test below relies on.
    for (const char* yymm : {"0712", "0801"}) {
      DbError e;
      ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, QStringLiteral("C:\\QEL\\DB\\CH") + yymm, &e)) << e.text.toStdString();
    }
    // D1 and D2 qualify; S1 fails by its second class 1 and P1 by its payment kind 1, each with
    // the other value right.
    Medi(QStringLiteral("D1"), 5, 3);
    Medi(QStringLiteral("D2"), 5, 3);
    Medi(QStringLiteral("S1"), 1, 3);  // self-paid
    Medi(QStringLiteral("P1"), 5, 1);  // payment kind 1
  }
  void TearDown() override {
    // Databases are closed before the root that holds their files is removed at the end.
    Data_CloseAll();
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Hira_DaysFix = false;
    Ip_KeepPeriod = false;
    Visit_Code.clear();
    Stmt_StartDate.clear();
    Stmt_EndDate.clear();
    IpInf_Inil.clear();
    IpInf_Outil.clear();
    root_.reset();
  }

  // A fee-master row in force from 2000 (slot 5).
  void Medi(const QString& code, int16_t br2, int16_t br4) {
    // The record is a global, so fields of the row saved before would otherwise go into this one.
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.br[1] = 12;
    Rec_Medi.br[2] = br2;
    Rec_Medi.br[4] = br4;
    Rec_Medi.jk[5] = QStringLiteral("20000101");
    // A failed assertion ends only this helper, not the test that called it.
    ASSERT_EQ(Save_Data(15, code, Db_Medi + ".mdb", 1), 0);
  }
  // An order page of a visit.
  void Page(const QString& ymd, const QString& chart, const QString& no, int16_t gb1, int16_t gb3,
            const std::vector<SlipLineSpec>& lines) {
    Clear_Slip();
    Rec_Slip.code = chart;
    Rec_Slip.YMD = ymd;
    Rec_Slip.No = no;
    // Class 7 makes an inpatient page, class 0 an outpatient one.
    Rec_Slip.gb[1] = gb1;
    Rec_Slip.gb[3] = gb3;
    int i = 0;
    for (const SlipLineSpec& l : lines) {
      ++i;
      Rec_Slip.Ln[i].code = QString::fromLatin1(l.code);
      Rec_Slip.Ln[i].bun = l.bun;
      Rec_Slip.Ln[i].sw = l.sw;
      Rec_Slip.Ln[i].day = l.day;
      Rec_Slip.Ln[i].dos = 1;
    }
    // Date, patient and page number form the key, as in 20071220100^01, so two pages of one day
    // differ in the number alone. The third to sixth characters of the date name the month file,
    // here 0712.
    const QString key = ymd + chart + QStringLiteral("^") + no;
    Rec_Slip.Key = key;
    ASSERT_EQ(Save_Data(35, key, QStringLiteral("C:\\QEL\\DB\\CH") + ymd.mid(2, 4) + ".mdb", 1), 0);
  }
  // The pages of the stay 2007-12-20 to 2008-01-10 of patient 100: qualifying days 12-20, 12-31 and
  // 01-10 (the last date of each month's pages).
  void StayPages() {
    Page("20071215", "100", "01", 7, 0, {{"D1", 12}});  // before the period
    Page("20071220", "100", "01", 7, 0, {{"D1", 12}, {"D2", 12}});
    // A second page on the same date adds no day.
    Page("20071220", "100", "02", 7, 0, {{"D1", 12}});
    Page("20071231", "100", "01", 7, 0, {{"D1", 12}});
    Page("20080103", "200", "01", 7, 0, {{"D1", 12}});             // another patient
    Page("20080105", "100", "01", 7, 0, {{"D1", 12, 1}});          // taken out of charging
    Page("20080106", "100", "01", 7, 0, {{"D1", 12, 0, 0}});       // no days
    Page("20080107", "100", "01", 0, 0, {{"D1", 12}});             // an outpatient page
    Page("20080108", "100", "01", 7, 0, {{"S1", 12}, {"P1", 12}});  // self-paid, payment kind 1
    // The master has D1 as class 12, but the page's own class 5 decides, so this day does not
    // count.
    Page("20080109", "100", "01", 7, 0, {{"D1", 5}, {"N1", 12}});  // a room class; a code not in the master
    Page("20080110", "100", "01", 7, 0, {{"D1", 12}});
    Page("20080111", "100", "01", 7, 0, {{"D1", 12}});  // after the period
  }
  // An admission row.
  void Episode(const QString& chart, const QString& no, int16_t bun, const QString& inil, const QString& outil,
               const QString& choStart, const QString& choEnd, const QString& office = QString()) {
    Clear_IpInf();
    Rec_IpInf.Key = chart + QStringLiteral("^") + no;
    Rec_IpInf.code = chart;
    Rec_IpInf.No = no;
    Rec_IpInf.Bun = bun;
    Rec_IpInf.Inil = inil;
    Rec_IpInf.Outil = outil;
    Rec_IpInf.ChoStartil = choStart;
    Rec_IpInf.ChoEndil = choEnd;
    Rec_IpInf.Officenm = office;
    Rec_IpInf.Balil = QStringLiteral("20071201");
    Rec_IpInf.Jinkulga = 3;
    Rec_IpInf.tn[2] = 5;
    ASSERT_EQ(Save_Data(61, Rec_IpInf.Key, Db_IpInf + ".mdb", 1), 0);
  }

  std::unique_ptr<test::TempRoot> root_;
  Dialog_Script script_;
};

// --- the stay's order days ------------------------------------------------------------------------

TEST_F(InpatientDays, OrderDaysOverTwoMonthsFiles) {
  StayPages();
  DbError err;
  // The patient comes from Visit_Code. The three days are 12-20, 12-31 and 01-10; the pages from
  // 01-05 to 01-09 each fail a condition.
  EXPECT_EQ(IpSlip_Load("20071220", "20080110", &err), 3);
  EXPECT_FALSE(err.Failed());
  // Dates with dashes; a period that reaches a month without its file passes over it.
  EXPECT_EQ(IpSlip_Load("2007-12-20", "2008-02-15", &err), 4);
  // The fourth day is 01-11, which the longer period takes in. A month without a file is no error.
  EXPECT_FALSE(err.Failed());
  // The last date of a month's pages counts also when it ends the period.
  EXPECT_EQ(IpSlip_Load("20071220", "20071231"), 2);
  EXPECT_EQ(IpSlip_Load("20080110", "20080110"), 1);
  EXPECT_EQ(IpSlip_Load("20080111", "20080110"), 0);
  EXPECT_EQ(IpSlip_Load("", "20080110"), 0);
  // The chart number is a value, never part of the statement.
  Visit_Code = QStringLiteral("100' OR '1'='1");
  EXPECT_EQ(IpSlip_Load("20071220", "20080110", &err), 0);
  EXPECT_FALSE(err.Failed());
}

// The page's gb3 tells whether the stay prescribes outside: 0 keeps the drug in, 19 and 27 send it
// out, and 26 shows a second class from 16 to 27 staying in. Setting 385 holds a date, here before
// the page's, and from it on an injection, class 16, stays in except with second class 29.
TEST_F(InpatientDays, OutsidePrescriptionDrugsOfAnOutsidePrescriptionStayDoNotCount) {
  struct Case {
    const char* what;
    int16_t gb3, bun, br2;
    const char* s385;
    int16_t count;
  } cases[] = {
      {"an ordinary stay dispenses its drugs", 0, 12, 5, "", 1},
      {"an outside-prescription stay: the drug goes outside", 19, 12, 5, "", 0},
      {"second classes 16 to 27 stay in", 26, 12, 20, "", 1},
      {"second classes above 27 go outside", 27, 12, 28, "", 0},
      {"an injection goes outside before setting 385", 19, 16, 5, "", 0},
      {"from setting 385 an injection stays in", 19, 16, 5, "20070101", 1},
      {"from setting 385 second class 29 goes outside", 19, 16, 29, "20070101", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Setup_Ary(385) = QString::fromLatin1(c.s385);
    Medi(QStringLiteral("X1"), c.br2, 3);
    // Saved under the same keys each time, so a case replaces the row and page of the one before.
    Page("20080110", "100", "01", 7, c.gb3, {{"X1", c.bun}});
    EXPECT_EQ(IpSlip_Load("20080110", "20080110"), c.count);
  }
}

TEST_F(InpatientDays, DatedClassLayoutTakesTheSlotInForceOnThePagesDate) {
  // Closed first, so that the file can be removed and made again in the layout that Medi_Ver 2
  // selects.
  Data_CloseAll();
  QFile::remove(root_->Local(Db_Medi + ".mdb"));
  Medi_Ver = 2;
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 15));
  }
  Clear_Medi();
  Rec_Medi.code = QStringLiteral("D1");
  Rec_Medi.br[4] = 1;  // the undated class is not read in this layout
  Rec_Medi.jk[4] = QStringLiteral("20070101");
  Rec_Medi.brk[2][4] = 5;
  Rec_Medi.brk[4][4] = 3;
  Rec_Medi.jk[5] = QStringLiteral("20080101");
  Rec_Medi.brk[2][5] = 5;
  Rec_Medi.brk[4][5] = 1;
  ASSERT_EQ(Save_Data(15, "D1", Db_Medi + ".mdb", 1), 0);
  Page("20071220", "100", "01", 7, 0, {{"D1", 12}});
  Page("20080105", "100", "01", 7, 0, {{"D1", 12}});
  // 12-20 falls in slot 4 with payment kind 3 and counts; 01-05 falls in slot 5 with kind 1 and
  // does not.
  EXPECT_EQ(IpSlip_Load("20071201", "20080131"), 1);
}

// --- the episode of a date ----------------------------------------------------------------------

TEST_F(InpatientDays, EpisodeOfAVisitDate) {
  Episode("100", "1", 1, "20071201", "20071231", "20071201", "20071231", QStringLiteral("승인123"));
  Episode("100", "3", 1, "20071210", "", "20071201", "20080131");
  // Shares its admission date and period with number 2 below. The numbers compare as numbers,
  // since as text 10 would come before 2.
  Episode("100", "10", 1, "20080201", "", "20080201", "20080229");
  Episode("100", "2", 1, "20080201", "", "20080201", "20080229");
  Episode("100", "4", 0, "20080301", "", "20080301", "20080331");  // no episode kind
  Episode("100", "5", 1, "", "", "20080401", "20080430");          // no admission date
  Episode("200", "1", 1, "20071101", "", "20071101", "20071130");  // another patient
  struct Case {
    const char* date;
    const char* no;  // "" none
    const char* stmtStart;
    const char* stmtEnd;
  } cases[] = {
      {"20071215", "1", "20071201", "20071231"},  // two periods hold it: the earlier admission
      {"2007-12-15", "1", "20071201", "20071231"},
      {"20080115", "3", "20071201", "20080131"},
      {"20080210", "2", "20080201", "20080229"},  // the same admission date: the lower number
      {"20080310", "", "kept", "kept"},
      {"20080410", "", "kept", "kept"},
      {"20071115", "", "kept", "kept"},  // before every period of the patient
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    // Marker values show what a miss leaves alone: the statement period stays, while the episode
    // globals are emptied.
    Stmt_StartDate = Stmt_EndDate = QStringLiteral("kept");
    IpInf_Balil = QStringLiteral("stale");
    DbError err;
    const bool found = Findipinf(QStringLiteral("100"), QString::fromLatin1(c.date), &err);
    EXPECT_FALSE(err.Failed());
    EXPECT_EQ(Err_Proc, QStringLiteral("Findipinf"));
    EXPECT_EQ(found, *c.no != 0);
    EXPECT_EQ(Trim(Rec_IpInf.No), QString::fromLatin1(c.no));
    EXPECT_EQ(Stmt_StartDate, QString::fromLatin1(c.stmtStart));
    EXPECT_EQ(Stmt_EndDate, QString::fromLatin1(c.stmtEnd));
    if (!found) {
      EXPECT_TRUE(IpInf_Inil.isEmpty());
      EXPECT_TRUE(IpInf_Balil.isEmpty());  // nothing of an earlier episode stays behind
      EXPECT_TRUE(Trim(Rec_IpInf.Key).isEmpty());
    }
  }
  // The loop ended on a miss, which emptied the globals, so the first episode is looked up again.
  ASSERT_TRUE(Findipinf(QStringLiteral("100"), QStringLiteral("20071215")));
  EXPECT_EQ(IpInf_Inil, QStringLiteral("20071201"));
  EXPECT_EQ(IpInf_Outil, QStringLiteral("20071231"));
  EXPECT_EQ(IpInf_Officenm, QStringLiteral("승인123"));
  EXPECT_EQ(IpInf_Balil, QStringLiteral("20071201"));
  EXPECT_EQ(IpInf_Jinkulga, 3);
  EXPECT_EQ(IpInf_Tn2, 5);
  // The psychiatric claims keep their own statement period.
  Ip_KeepPeriod = true;
  Stmt_StartDate = Stmt_EndDate = QStringLiteral("kept");
  // With Ip_KeepPeriod the episode is still loaded, only the statement dates are not written.
  ASSERT_TRUE(Findipinf(QStringLiteral("100"), QStringLiteral("20080115")));
  EXPECT_EQ(IpInf_Inil, QStringLiteral("20071210"));
  EXPECT_EQ(Stmt_StartDate, QStringLiteral("kept"));
  // The chart number is a value.
  Ip_KeepPeriod = false;
  EXPECT_FALSE(Findipinf(QStringLiteral("100' OR '1'='1"), QStringLiteral("20071215")));
  // No inpatient database: the failure goes to the caller.
  Db_IpInf = QStringLiteral("C:\\QEL\\DB\\NONE");
  DbError err;
  // No matching episode returns false too; only err tells a failed read apart.
  EXPECT_FALSE(Findipinf(QStringLiteral("100"), QStringLiteral("20071215"), &err));
  EXPECT_TRUE(err.Failed());
}

// --- the drug-management fee of the stay ----------------------------------------------------------

class StayDrugFee : public InpatientDays {
 protected:
  void SetUp() override {
    // The base comes first: StayPages below writes into the databases it creates.
    InpatientDays::SetUp();
    Zx_TablesClear();
    for (int item = 1; item <= Zx_ItemCount; ++item) {
      Zx_TabJk(item, 5) = 19900101;
      Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = Zx_Tab3(item, 5) = 1000;
    }
    // Won per point: 2 until 2007, 3 from 2008.
    Zx_TabJk(30, 4) = 19900101;
    Zx_Tab1(30, 4) = 2;
    // Overwrites slot 5 of item 30, so it must follow the loop. A price is points times this rate:
    // 1000 points give 2000 won in 2007 and 3000 from 2008.
    Zx_TabJk(30, 5) = 20080101;
    Zx_Tab1(30, 5) = 3;
    Calc_Mode = 3;
    Calc_HostWin = false;
    Calc_NoTotals = Calc_ClaimFilter = Calc_ZeroLines = DrugMgmt_Stop = false;
    Visit_LinesLeft = 0;
    Visit_AgeText = QStringLiteral("30.00");
    Room_DaysDone = 0;
    HangCnt.fill(0);
    HangAmt1.fill(Currency());
    HangAmt2.fill(Currency());
    for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
    StayPages();
  }
  void TearDown() override {
    Zx_TablesClear();
    Zx_NeededReset();
    Calc_Mode = 0;
    Visit_AgeText.clear();
    for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
    // Last, because it closes the databases and removes the root.
    InpatientDays::TearDown();
  }
  // Appends to visit record 3 at its first empty line, so calls keep their order, and a test that
  // runs several cases clears the record between them.
  void Line(const QString& code, int16_t br1, float day, int16_t br4 = 3, float p1 = 50) {
    ChartTempLine& e = ChartTemp[3];
    int i = 1;
    while (!Trim(e.code[i]).isEmpty()) ++i;
    e.code[i] = code;
    e.name[i] = QStringLiteral("명칭");
    e.ycode[i] = code;
    e.br1[i] = br1;
    e.br2[i] = 5;
    e.br4[i] = br4;
    e.price1[i] = p1;
    e.dos[i] = 1;
    e.day[i] = day;
  }
  void Run(const QString& date) {
    QString d = date;
    // The admission date is read from IpInf_Inil at this moment, so it must be set before Run.
    SumPrice_Point(win, d, IpInf_Inil, 7, 0, 0, QString(), 1);
  }
  // Drug-management rows as "항|목|code|price|count|days|amount|date".
  QStringList AlRows() {
    QStringList out;
    Spread& g = *win.SumPriceSpread();
    // Rows start at 2 and end at the first empty item code; rows of other fees are left out, so
    // the tests compare only the drug-management lines.
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      if (!Trim(g.RawText(r, SumCol_Code)).startsWith(QLatin1String("AL"))) continue;
      QStringList f;
      for (int c : {SumCol_Hang, SumCol_Mok, SumCol_Code, SumCol_Price, SumCol_Count, SumCol_Days, SumCol_Amount,
                    SumCol_Date})
        f << Trim(g.RawText(r, c));
      out << f.join('|');
    }
    return out;
  }

  FeeModelWindow win{FeeWin_Claim};
};

TEST_F(StayDrugFee, OnTheEpisodesDischargeOverTheWholeStay) {
  // The statement starts on 2008-01-01, yet the fee counts from the admission on 12-20, over three
  // order days.
  Episode("100", "1", 1, "20071220", "20080110", "20080101", "20080110");
  ASSERT_TRUE(Findipinf(QStringLiteral("100"), QStringLiteral("20080110")));
  // Five days of a drug on the last day: one belongs to the stay, four are discharge medication,
  // hence AL853 for three order days and AL804 for four days.
  Line(QStringLiteral("D1"), 12, 5);
  Run(QStringLiteral("2008-01-10"));
  // Three order days priced by the rules and the won per point of the admission date (2007: 2 won),
  // dated that day; then four days of discharge medication at the visit date's (2008: 3 won).
  EXPECT_EQ(AlRows(), (QStringList{"01|03|AL853|2000|1|1|2000|2007-12-20", "01|03|AL804|3000|1|1|3000|2008-01-10"}));
  // Both rows add into index 4, the pair 01/03: 2000 and 3000 won, counted as 2.
  EXPECT_EQ(HangAmt1[4], Currency::FromWon(5000));
  EXPECT_EQ(HangCnt[4], 2);
}

// For a patient not yet discharged all conditions must hold at once: setting 580 on, a statement
// ending 2007-12-31 and that very day as the visit date. The first case meets them, and each later
// case breaks one.
TEST_F(StayDrugFee, LongTermCareStatementOfDecember2007) {
  struct Case {
    const char* what;
    const char* s580;
    const char* date;
    const char* stmtEnd;
    QStringList rows;
  } cases[] = {
      {"the last day of a statement ending 2007-12-31", "YES", "2007-12-31", "20071231",
       {"01|03|AL852|2000|1|1|2000|2007-12-20"}},
      {"not at another hospital", "", "2007-12-31", "20071231", {}},
      {"not on another day of the statement", "YES", "2007-12-30", "20071231", {}},
      {"not for a statement ending 2008-01-31", "YES", "2008-01-31", "20080131", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    HangCnt.fill(0);
    HangAmt1.fill(Currency());
    // The cases share one window, so rows and sums of the case before must go first.
    win.SumPriceSpread()->ClearRange(1, 1, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
    for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
    Setup_Ary(580) = QString::fromLatin1(c.s580);
    IpInf_Inil = QStringLiteral("20071220");
    IpInf_Outil.clear();  // not discharged
    // The period starts on 12-01, but counting starts at the admission: the page of 12-15 is not
    // in, which gives AL852 and not AL853.
    Stmt_StartDate = QStringLiteral("20071201");
    Stmt_EndDate = QString::fromLatin1(c.stmtEnd);
    Line(QStringLiteral("D1"), 12, 1);
    Run(QString::fromLatin1(c.date));
    EXPECT_EQ(AlRows(), c.rows);
  }
}

TEST_F(StayDrugFee, DayWardStayOnItsOwnDay) {
  Setup_Ary(473) = QStringLiteral("YES");
  IpInf_Inil = QStringLiteral("20071220");
  Stmt_StartDate = QStringLiteral("20071220");
  Stmt_EndDate = QStringLiteral("20071231");
  Line(QStringLiteral("AF100"), 5, 1, 1, 1000);  // the day-ward room line
  Line(QStringLiteral("D1"), 12, 1);
  // Only the visit day counts, although the statement runs to 12-31 and that day has a page too,
  // so the code is AL851 and not AL852.
  Run(QStringLiteral("2007-12-20"));
  EXPECT_EQ(AlRows(), QStringList{"01|03|AL851|2000|1|1|2000|2007-12-20"});
  // A day without order days of its own has none.
  HangCnt.fill(0);
  win.SumPriceSpread()->ClearRange(1, 1, win.SumPriceSpread()->MaxRows(), SumPrice_Cols, true);
  // The visit lines are still in place; the row is missing only because 12-21 has no page.
  Run(QStringLiteral("2007-12-21"));
  EXPECT_TRUE(AlRows().isEmpty());
}

TEST_F(StayDrugFee, AnUnreadableMonthIsShownAndEndsTheRun) {
  // December stays readable, but the load gives 0 and not its two days, so a partial count is not
  // returned.
  root_->WriteFile(QStringLiteral("C:\\QEL\\DB\\CH0801.mdb"), QByteArray("no database"));
  DbError err;
  EXPECT_EQ(IpSlip_Load("20071220", "20080110", &err), 0);
  EXPECT_TRUE(err.Failed());
  // Priced on the episode's last day: no fee of a wrong day count, and the run stops there.
  IpInf_Inil = QStringLiteral("20071220");
  IpInf_Outil = Stmt_EndDate = QStringLiteral("20080110");
  Line(QStringLiteral("D1"), 12, 5);
  // Class 17 would bring the intravenous technique fee into index 18, so its absence shows that
  // the run stopped.
  Line(QStringLiteral("V1"), 17, 1);
  Run(QStringLiteral("2008-01-10"));
  EXPECT_TRUE(AlRows().isEmpty());
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains(QStringLiteral("IpSlip_Load")));
  EXPECT_EQ(HangAmt2[18], Currency());  // no intravenous technique fee after the stop
}

// --- medication days of the days fix -------------------------------------------------------------

TEST_F(InpatientDays, MedicationDaysOfTheDaysFix) {
  EXPECT_EQ(Tuyak_Days("100", "20080110"), 0);  // the flag is off
  Hira_DaysFix = true;
  EXPECT_EQ(Tuyak_Days("100", "20080110"), 0);  // no file
  {
    // The file is made only now, so the calls above run without it.
    auto db = Database::Open(QStringLiteral("C:\\QEL\\DB\\Tuyak.mdb"), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec(QStringLiteral("CREATE TABLE tuyak (chtno TEXT, ymd TEXT, tn1 INTEGER)")));
    ASSERT_TRUE(db->Exec(QStringLiteral("INSERT INTO tuyak VALUES (?, ?, ?)"), {"100", "20080110", 9}));
  }
  EXPECT_EQ(Tuyak_Days("100", "20080110"), 9);
  EXPECT_EQ(Tuyak_Days("100", "2008-01-10"), 9);
  EXPECT_EQ(Tuyak_Days("100", "20080111"), 0);
  EXPECT_EQ(Tuyak_Days("100' OR '1'='1", "20080110"), 0);
  Hira_DaysFix = false;
  EXPECT_EQ(Tuyak_Days("100", "20080110"), 0);  // whatever the database holds
}

// The table's 9 days replace the line's 3, and the visit day itself is taken off, which leaves 8.
TEST_F(StayDrugFee, DischargeMedicationDaysOfExternalDrugsTakeTheDaysFix) {
  Hira_DaysFix = true;
  {
    auto db = Database::Open(QStringLiteral("C:\\QEL\\DB\\Tuyak.mdb"), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec(QStringLiteral("CREATE TABLE tuyak (chtno TEXT, ymd TEXT, tn1 INTEGER)")));
    ASSERT_TRUE(db->Exec(QStringLiteral("INSERT INTO tuyak VALUES (?, ?, ?)"), {"100", "20080110", 9}));
  }
  Stmt_EndDate = QStringLiteral("20080110");
  Line(QStringLiteral("E1"), 13, 3);
  Run(QStringLiteral("2008-01-10"));
  EXPECT_EQ(Trim(win.SumPriceSpread()->RawText(SumRow_DischargeDays, SumCol_Text)), QStringLiteral("8"));
}

}  // namespace
}  // namespace qel
