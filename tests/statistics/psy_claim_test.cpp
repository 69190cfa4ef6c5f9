// Tab 4 of the claim statistics window: the psychiatric medical-aid claim read over a fixture claim
// month (inpatient ranges, leave days, outpatient in-house and prescription rows, amounts) and the
// fixed-amount statement sheets read back from the filled templates of their pages.
#include <gtest/gtest.h>

#include <QProgressBar>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <memory>

#include "core/fee_rates.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/claim/psy_aid_sheets.h"
#include "statistics/claim/psy_claim_read.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/print_fit.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace psy_claim_test {

// Runs the claim reader and the sheet printer over small made-up inputs and compares single cells
// with figures worked out by hand. PsyClaim creates the database files of March 2008 under a
// temporary root; Add and Page insert statements and chart pages, Read refills grid 4 from them,
// and T looks at the result. Rows have to be inserted before Read, which takes what the files hold
// at that moment. PsySheet needs no database: In and Out write grid rows directly, and Pages turns
// them into filled templates that are loaded back as grids. Both fixtures set process-wide
// settings, so each TearDown clears them again.
struct Stmt {
  // 30 and 31 are read as inpatient statements, 32 and 33 as outpatient ones, so the default
  // belongs with Read(true).
  int bun = 30;
  const char* johap = "31100011";
  // Decides who pays in PsyClaim_Row_Amounts, and is the second sort key of the list after the
  // insurer.
  int jong = 1;
  const char* code = "100";
  const char* nm = "홍길동";
  const char* jumin = "7001011234567";
  // Written the way statements carry it, with a dot and a trailing mark; the grid shows F200,
  // while the name is looked up as F20.0.
  const char* tt1 = "F20.0*";
  // For an inpatient the first admission day, from which the 180 and 360 day limits are counted.
  const char* ymd = "20080101";
  // Inpatients have a period of two full dates; outpatients have a list of days of the month, such
  // as "03,10,17".
  const char* naewon = "20080301-20080331";
  // Medication days, one comma-separated entry a day. An inpatient's list starts at the first day
  // of the period, an outpatient's at day 1 of the month, so the tenth entry belongs to day 10.
  const char* tuyak = "";
  // The department and the consulting room that the two combo boxes filter on.
  int tn2 = 0, tn3 = 0;
};

class PsyClaim : public ::testing::Test {
 protected:
  // Settings, files and rates are in place before the window is built, and the window is then set
  // to March 2008, the month of the 0803 files.
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 4, 10), QTime(9, 0)));
    Tbl_TodayYear = QStringLiteral("2008");
    Tbl_TodayMonth = QStringLiteral("04");
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    // Settings 23, 30, 33 and 350 are path stems without an ending. The monthly ones get the month
    // as yyMM: 30 leads to CH0803.mdb. Setting 43 is the claim folder, which the read must leave
    // alone.
    const std::pair<int, const char*> settings[] = {
        {2, "12345678"}, {6, "튼튼의원"}, {13, "31.의원"}, {23, "C:\\QEL\\DB\\MEDI"}, {30, "C:\\QEL\\DB\\CH"},
        {33, "C:\\QEL\\DB\\ASK"}, {350, "C:\\QEL\\DB\\PS"}, {351, "1.의약분업대상"}, {43, "C:\\QEL\\DB\\ASKWORK"}};
    for (const auto& [code, value] : settings) Setup_Ary(code) = QString::fromUtf8(value);
    Db_Johap = QStringLiteral("C:\\QEL\\DB\\JOHAP");
    Db_Dis = QStringLiteral("C:\\QEL\\DB\\DIS");
    Exec(Db_Johap + ".mdb", "create table johap (code text, Nm text, Gb integer)");
    // The one insurer of the master. A statement of any other insurer shows what happens when the
    // name isn't found.
    Exec(Db_Johap + ".mdb", "insert into johap values ('31100011', '서울중구청', 2)");
    Exec(Db_Dis + ".mdb", "create table dis (code text, mycode text, Nmk text)");
    Exec(Db_Dis + ".mdb", "insert into dis values ('F20.0', '', '편집성 정신분열병')");
    SetUp_AskOnly();
    // One slip row is one chart page with up to 30 order codes. March and February get the same
    // table, since a stay may reach back into the month before.
    QString slip = "create table slip (\"Key\" text, gb2 integer, gb3 integer";
    for (int i = 1; i <= 30; ++i) slip += QStringLiteral(", code%1 text").arg(i);
    Exec(kChart, slip + ")");
    Exec(kChart02, slip + ")");
    Exec(kMedi, "create table medi (code text, br1 integer, br2 integer, br4 integer)");
    Exec(kPs, "create table pshead (ymd text, seq text, chtno text)");
    Exec(kPs, "create table psslip (ymd text, seq text, chtno text, rowno integer, mday real)");
    // The rate tables are global; rates left by another test would otherwise price these rows.
    Zx_TablesClear();
    // Prices a day for the classes ①, ② and ③, then for a leave day (⑦): 31 days of ① make 31,000,
    // two leave days 1,000.
    Rate(25, 1000, 2000, 3000, 500);
    Rate(49, 10);
    // The amount of one outpatient visit; item 66 below is the amount of one extra medication day.
    Rate(65, 2770);
    Rate(66, 100);
    script_ = std::make_unique<Dialog_Script>();
    w_ = std::make_unique<FrmTbl5>();
    w_->ComboY[0]->setCurrentIndex(w_->ComboY[0]->findText("2008년"));
    w_->ComboM[0]->setCurrentIndex(2);
    w_->ComboD[0]->setCurrentIndex(9);
    w_->TabTbl->setCurrentIndex(4);
  }
  // The window goes first, while the dialog script and the files it may use still exist. The
  // globals follow, so that the next test starts from nothing.
  void TearDown() override {
    w_.reset();
    script_.reset();
    root_.reset();
    Zx_TablesClear();
    Setup_Ary.Clear();
    Db_Johap.clear();
    Db_Dis.clear();
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    Clock_Set(QDateTime());
  }
  // Apart from SetUp so that a test can delete the statement file and start again with an empty
  // table, as the stay cases do for each case.
  void SetUp_AskOnly() {
    Exec(kAsk, "create table ask_head (\"Key\" text, code text, YMD text, Johap_Bun integer, Johap text, Jong integer,"
               " Boho_Sung text, Jumin text, Nm text, PNm text, NaeWon text, TuYak text, tt1 text, tn2 integer,"
               " tn3 integer)");
  }
  // Fills slot 5 with a start date of 1 January 2008, which lies before every treatment day used
  // here. Prices not passed become 0.
  static void Rate(int item, float p1, float p2 = 0, float p3 = 0, float p4 = 0) {
    Zx_TabJk(item, 5) = 20080101;
    Zx_Tab1(item, 5) = p1;
    Zx_Tab2(item, 5) = p2;
    Zx_Tab3(item, 5) = p3;
    Zx_Tab4(item, 5) = p4;
  }
  // Opens the file anew for each statement and creates it when it is missing. The ASSERT lines
  // leave this helper alone, not the calling test, so a failed insert is reported and the test
  // runs on.
  static void Exec(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    DbError e;
    ASSERT_TRUE(db->Exec(sql, args, &e)) << sql.toStdString() << " " << e.text.toStdString();
  }
  // The values are bound, so a chart number with quotes is stored as it stands. "Key" stays null,
  // and the head of the household is the same for every statement.
  void Add(const Stmt& s) {
    Exec(kAsk,
         "insert into ask_head (code, YMD, Johap_Bun, Johap, Jong, Boho_Sung, Jumin, Nm, PNm, NaeWon, TuYak, tt1,"
         " tn2, tn3) values (?, ?, ?, ?, ?, '', ?, ?, '홍판서', ?, ?, ?, ?, ?)",
         {s.code, s.ymd, s.bun, s.johap, s.jong, s.jumin, QString::fromUtf8(s.nm), s.naewon, s.tuyak, s.tt1, s.tn2,
          s.tn3});
  }
  // A visit's page: its special case, visit kind and order codes.
  void Page(const QString& chart, const QString& key, int gb2, int gb3, const QStringList& codes = {}) {
    // The key is the date, the chart number, "^" and the page number: "20080305100^01" is page 1
    // of chart 100 on 5 March. Columns and marks grow together, so codes not given stay null.
    QString cols = "\"Key\", gb2, gb3", marks = "?, ?, ?";
    QVariantList args{key, gb2, gb3};
    for (int i = 0; i < codes.size(); ++i) {
      cols += QStringLiteral(", code%1").arg(i + 1);
      marks += ", ?";
      args << codes[i];
    }
    Exec(chart, "insert into slip (" + cols + ") values (" + marks + ")", args);
  }
  // The grid is emptied first, so that a row count of 0 after a refused read means nothing was
  // written, not that old rows were missed.
  void Read(bool inpatient) {
    w_->IpWon_ChkBox->setChecked(inpatient);
    w_->Sptbl[4]->SetMaxRows(0);
    PsyAidClaim_Read(*w_);
  }
  Spread& G() { return *w_->Sptbl[4]; }
  QString T(int r, int c) { return G().GetText(r, c); }

  // These paths have to match the stems in SetUp plus the month; a change to one side alone makes
  // the reader miss the fixture's files.
  const QString kAsk = "C:\\QEL\\DB\\ASK0803.mdb", kChart = "C:\\QEL\\DB\\CH0803.mdb",
                kChart02 = "C:\\QEL\\DB\\CH0802.mdb", kMedi = "C:\\QEL\\DB\\MEDI.mdb", kPs = "C:\\QEL\\DB\\PS0803.mdb";
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl5> w_;
};

// --- the list --------------------------------------------------------------------------------------

TEST_F(PsyClaim, ListFiltersOrdersAndFillsTheCommonColumns) {
  // Inserted in the reverse of the expected order (300, 200, 400 against 400, 200, 300), so that
  // the result can't come from the order of insertion.
  Add({.johap = "31100011", .jong = 2, .code = "300", .tt1 = "F20.0*"});
  Add({.bun = 31, .johap = "31100011", .jong = 1, .code = "200", .tt1 = "g40.1"});
  Add({.johap = "31100000", .jong = 1, .code = "400", .tt1 = "G41-"});
  Add({.code = "500", .tt1 = "J00"});              // no psychiatric diagnosis
  Add({.bun = 32, .code = "600", .tt1 = "F32"});   // an outpatient statement
  Add({.code = "700", .tt1 = "G43"});              // G43 is not G40 or G41
  Read(true);
  ASSERT_EQ(G().MaxRows(), 3);
  // insurer, class, chart number
  EXPECT_EQ(T(1, 1), "31100000");
  EXPECT_EQ(T(2, 6), "홍길동");
  EXPECT_EQ(T(2, 4), "1");
  EXPECT_EQ(T(3, 4), "2");
  // A lower-case diagnosis passes the filter too and keeps its case; just the dot is dropped.
  EXPECT_EQ(T(2, 8), "g401");
  EXPECT_EQ(T(3, 1), "31100011");
  EXPECT_EQ(T(3, 2), "서울중구청");
  // No message and no lost row: an unknown insurer leaves its name cell empty.
  EXPECT_EQ(T(1, 2), "");  // insurer not found: the row is still written
  EXPECT_EQ(T(3, 7), "700101-1234567");
  EXPECT_EQ(T(3, 8), "F200");  // "*" and the dot gone, the name found by F20.0
  EXPECT_EQ(T(3, 9), "편집성 정신분열병");
  // "G41-" loses its dash in the same way as "F20.0*" loses its star.
  EXPECT_EQ(T(1, 8), "G41");
  EXPECT_EQ(T(0, 11), "적용수가구분");
  EXPECT_EQ(w_->Prgtbl->value(), 0);

  // Without the diagnosis filter J00 and G43 join the list: 3 + 2 = 5 rows. The outpatient
  // statement 600 still stays out.
  w_->ChkFG40->setChecked(false);
  Read(true);
  EXPECT_EQ(G().MaxRows(), 5);
  Read(false);
  EXPECT_EQ(G().MaxRows(), 2);  // one outpatient statement, two rows
  EXPECT_EQ(T(0, 11), "내원일수");
  EXPECT_EQ(T(0, 13), "예외구분/처방전교부번호");
}

// Index 0 of either box means no restriction. The entry "55.치과" stands for the stored 26, so the
// number in the label is not the one compared, while "03" does match room 3.
TEST_F(PsyClaim, DepartmentAndRoomCountFromNoneAndReachTheQueryBound) {
  Add({.code = "100", .tn2 = 26, .tn3 = 0});
  Add({.code = "200", .tn2 = 1, .tn3 = 3});
  // Both statements carry the same name, so the row count is what shows that 200 was left out.
  w_->SCombo[0]->setCurrentIndex(w_->SCombo[0]->findText("55.치과"));
  Read(true);
  ASSERT_EQ(G().MaxRows(), 1);
  EXPECT_EQ(T(1, 6), "홍길동");
  w_->SCombo[0]->setCurrentIndex(0);
  w_->SCombo[1]->setCurrentIndex(w_->SCombo[1]->findText("03.제3진료실"));
  Read(true);
  EXPECT_EQ(G().MaxRows(), 1);
  // a hostile chart number stays a value
  Add({.code = "1' or '1'='1", .tn2 = 26});
  // The room goes back to none first, or both filters would apply together. Department 26 then
  // holds chart 100 and the one with quotes: 2 rows, with 200 still outside.
  w_->SCombo[1]->setCurrentIndex(0);
  w_->SCombo[0]->setCurrentIndex(w_->SCombo[0]->findText("55.치과"));
  Read(true);
  EXPECT_EQ(G().MaxRows(), 2);
}

// All the files are checked before rows are written: one message names month and path, and the
// grid stays empty.
TEST_F(PsyClaim, AMissingMasterIsNamedAndTheClaimFolderStaysAlone) {
  Add({});
  // SetUp has created this file, so it has to be removed to get a month without a chart.
  QFile::remove(root_->Local(kChart));
  Read(true);
  EXPECT_EQ(G().MaxRows(), 0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("2008년 03월 정신과 보호 청구를 읽을 파일이 없습니다."));
  EXPECT_TRUE(script_->Messages()[0].contains("C:\\QEL\\DB\\CH0803.mdb"));
  // no copies in the claim folder
  Exec(kChart, "create table slip (\"Key\" text, gb2 integer, gb3 integer)");
  // The chart table made just above has no order code columns, which is enough here: the inpatient
  // read gets along with the key and the two kind columns.
  Read(true);
  EXPECT_EQ(G().MaxRows(), 1);
  // Setting 43 points to this folder, so a reader that worked on copies would leave them here.
  EXPECT_FALSE(QFile::exists(root_->Local("C:\\QEL\\DB\\ASKWORK\\ask0803.mdb")));
  EXPECT_FALSE(QFile::exists(root_->Local("C:\\QEL\\DB\\ASKWORK\\medi.mdb")));
}

// --- inpatient rows ------------------------------------------------------------------------------

struct StayCase {
  // first is the first admission day, period the claimed stay, and rows the expected grid rows
  // from top to bottom.
  const char* first;
  const char* period;
  std::vector<std::vector<const char*>> rows;  // col 10, 11, 12, 13, 14
};

// Q counts the days from the first admission to the end of the period, both included; R is the
// length of the period. Days beyond 180 are class ②, beyond 360 class ③. With Q = 185 and R = 10,
// 185 − 180 = 5 days are ② and the other 5 are ①. The later part of the stay is written first.
TEST_F(PsyClaim, InpatientRangesSplitAtDays180And360) {
  const StayCase cases[] = {
      // Q = 91: one row
      {"20080101", "20080301-20080331", {{"20080301", "①", "31", "31", "31000"}}},
      // Q = 185, R = 10: five days of ② from the fifth-last day, then five of ①
      {"20070929", "20080322-20080331", {{"20080327", "②", "5", "5", "10000"}, {"20080322", "①", "5", "5", "5000"}}},
      // Q = 181, R = 1
      {"20071003", "20080331-20080331", {{"20080331", "②", "1", "10", "2900"}}},
      // Q = 400, R = 31
      {"20070226", "20080301-20080331", {{"20080301", "③", "31", "31", "93000"}}},
      // Q = 370, R = 31: ten days of ③, 21 of ②
      {"20070328", "20080301-20080331", {{"20080322", "③", "10", "10", "30000"}, {"20080301", "②", "21", "21", "42000"}}},
  };
  for (const StayCase& c : cases) {
    // The previous case's statement has to go, or its rows would be counted with this one's.
    QFile::remove(root_->Local(kAsk));
    SetUp_AskOnly();
    // A one-day period gets 10 medication days instead of 1. That is one stay day and nine extra
    // days: 2,000 + 9 × 100 = 2,900.
    const QString days = QString::fromLatin1(c.period).left(8) == QString::fromLatin1(c.period).mid(9, 8) ? "10" : "";
    Stmt s{.ymd = c.first, .naewon = c.period};
    QString tuyak;
    const QDate a = QDate::fromString(QString(c.period).left(8), "yyyyMMdd"), b = QDate::fromString(QString(c.period).mid(9, 8), "yyyyMMdd");
    // Runs to the last day inclusive: 1 to 31 March gives 31 entries.
    for (qint64 i = 0; i <= a.daysTo(b); ++i) tuyak += (days.isEmpty() ? "1" : days) + QString(",");
    // The statement keeps a bare pointer into this buffer, so the buffer has to live until Add has
    // run.
    const QByteArray tu = tuyak.toLatin1();
    s.tuyak = tu.constData();
    Add(s);
    Read(true);
    ASSERT_EQ(G().MaxRows(), int(c.rows.size())) << c.first;
    for (int r = 0; r < int(c.rows.size()); ++r)
      for (int k = 0; k < 5; ++k) EXPECT_EQ(T(r + 1, 10 + k), c.rows[r][k]) << c.first << " row " << r + 1 << " col " << 10 + k;
    EXPECT_EQ(G().Format(1, 3).backColor, Rgb(238, 238, 255));
  }
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// An admission on 1 April gives Q = 0, one on 15 April gives Q = −14. Each statement brings its
// own message, with the chart number in the title, and the read goes on to the next.
TEST_F(PsyClaim, FirstAdmissionAfterThePeriodIsNamedForEveryQOfZeroOrLess) {
  Add({.code = "100", .ymd = "20080401"});  // the day after the period: Q = 0
  Add({.code = "200", .ymd = "20080415"});
  Read(true);
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_EQ(script_->Messages()[0], "최초 입원일자가 청구일자보다 큽니다. 입원일자를 확인하세요..");
  EXPECT_EQ(script_->Shown()[0].title, "최초입원일자 착오  ♤챠트번호 : 100");
  // The rows are kept with their common columns, but class, start and days stay empty and the row
  // is not coloured.
  ASSERT_EQ(G().MaxRows(), 2);
  EXPECT_EQ(T(1, 6), "홍길동");
  EXPECT_EQ(T(1, 10), "");
  EXPECT_EQ(T(1, 12), "");
  EXPECT_EQ(G().Format(1, 1).backColor, vbWhite);
}

// A leave day is a first page whose special case is 22. Of the four pages two count, the 5th and
// the 6th: the 7th has another case and the 8th is page 2.
TEST_F(PsyClaim, LeaveDaysMakeASevenRowAndTheRangeRowKeepsItsOwnAmounts) {
  Add({.jong = 2, .code = "100", .naewon = "20080301-20080331",
       .tuyak = "1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1,1"});
  Page(kChart, "20080305100^01", 0, 22);
  Page(kChart, "20080306100^01", 0, 22);
  Page(kChart, "20080307100^01", 0, 3);
  Page(kChart, "20080308100^02", 0, 22);  // not the first page
  Read(true);
  ASSERT_EQ(G().MaxRows(), 2);
  EXPECT_EQ(T(1, 11), "①");
  // 31 days less the two leave days; the medication days fall by the same two, so no extra days
  // are charged.
  EXPECT_EQ(T(1, 12), "29");
  EXPECT_EQ(T(1, 13), "29");
  EXPECT_EQ(T(1, 14), "29000");
  EXPECT_EQ(T(1, 15), "2900");  // the range row's own co-payment (10 %)
  EXPECT_EQ(T(1, 18), "26100");
  EXPECT_EQ(T(2, 6), "홍길동");
  // The leave row starts at the first day of the stay, not at the first leave day.
  EXPECT_EQ(T(2, 10), "20080301");
  EXPECT_EQ(T(2, 11), "⑦");
  EXPECT_EQ(T(2, 12), "2");
  EXPECT_EQ(T(2, 14), "1000");  // 2 × r4
  EXPECT_EQ(T(2, 15), "100");
  EXPECT_EQ(T(2, 18), "900");
  EXPECT_EQ(G().Format(2, 5).backColor, Rgb(238, 238, 255));
  // a range reaching into the month before reads that month's chart
  Page(kChart02, "20080229100^01", 0, 22);
  // Three days from 28 February are the 28th, the 29th and 1 March. The one leave page lies on the
  // 29th, in the February file.
  EXPECT_EQ(PsyClaim_LeaveDays("20080228", 3, "100"), 1);
  // A month whose file doesn't exist counts as 0 leave days; a file that exists but can't be
  // opened gives −1 instead, as the next test shows.
  EXPECT_EQ(PsyClaim_LeaveDays("20080101", 3, "100"), 0);  // no chart of January
}

TEST_F(PsyClaim, AChartMonthThatWillNotOpenRefusesTheStatementNamingTheFile) {
  // the February chart is there but is no database: its leave days are unknown, not 0
  Add({.code = "100", .naewon = "20080228-20080305", .tuyak = "1,1,1,1,1"});
  // This stay lies within March and doesn't need the February chart, so it has to come through
  // unharmed.
  Add({.code = "200", .naewon = "20080301-20080331"});
  // The file exists, so the check for missing files passes and the fault shows up at opening.
  root_->WriteFile(kChart02, QByteArray(4096, 'x'));
  // A leave day in the readable month. Even so the statement is refused as a whole, and no partial
  // count is used to price it.
  Page(kChart, "20080303100^01", 0, 22);
  QString unreadable;
  EXPECT_EQ(PsyClaim_LeaveDays("20080228", 3, "100", &unreadable), -1);
  EXPECT_EQ(unreadable, "C:\\QEL\\DB\\CH0802.mdb");
  Read(true);
  ASSERT_EQ(G().MaxRows(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(T(1, 11), "①");
  EXPECT_EQ(T(1, 12), "31");  // statement 200 alone, priced in full
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0],
            "외박일수를 읽을 챠트 파일을 열 수 없어 다음 명세서를 제외했습니다.\r\n"
            "챠트번호 100: C:\\QEL\\DB\\CH0802.mdb");
}

// Kind 2 pays 10 % cut down to tens: 1,234,567 gives 123,450. Kinds 6 and 8 have the same share in
// column 16 instead, and kinds 1 and 4 pay nothing. The claim is the total less these shares. For
// kind 3 the share and claim cells are not written at all.
TEST_F(PsyClaim, RowAmountsByKindWithTheExtraDays) {
  Spread g(1, 18);
  struct Case {
    int jong;
    const char *days, *care, *amount;
    const char *total, *copay, *disabled, *claim;
  } const cases[] = {
      {2, "1", "1", "1234567", "1234567", "123450", "0", "1111117"},
      {1, "1", "1", "5000", "5000", "0", "0", "5000"},
      {4, "1", "1", "5000", "5000", "0", "0", "5000"},
      {6, "1", "1", "5000", "5000", "0", "500", "4500"},
      {8, "3", "5", "5000", "5200", "0", "520", "4680"},  // two days beyond the stay: + 2 × ZX66
      {3, "1", "1", "5000", "5000", "", "", ""},
  };
  for (const Case& c : cases) {
    // Cleared for each case; otherwise kind 3, which leaves cells unwritten, would show the
    // figures of kind 8.
    g.Reset();
    g.SetText(1, 12, c.days);
    g.SetText(1, 13, c.care);
    g.SetText(1, 14, c.amount);
    PsyClaim_Row_Amounts(g, 1, int16_t(c.jong), "20080310");
    EXPECT_EQ(g.GetText(1, 14), c.total) << c.jong;
    EXPECT_EQ(g.GetText(1, 15), c.copay) << c.jong;
    EXPECT_EQ(g.GetText(1, 16), c.disabled) << c.jong;
    EXPECT_EQ(g.GetText(1, 18), c.claim) << c.jong;
  }
}

// --- outpatient rows -----------------------------------------------------------------------------

TEST_F(PsyClaim, OutpatientWithoutTheSeparationRuleCountsEveryDayInHouse) {
  // With setting 351 empty no day becomes a prescription day: all three visits stay on the first
  // row, 3 × 2,770 = 8,310.
  Setup_Ary(351) = QString();
  Add({.bun = 32, .code = "100", .naewon = "03,10,17", .tuyak = "0,0,0,0,0,0,0,0,0,7,0,0,0,0,0,0,0"});
  Read(false);
  ASSERT_EQ(G().MaxRows(), 2);
  EXPECT_EQ(T(1, 10), "20080303");
  EXPECT_EQ(T(1, 11), "3");
  EXPECT_EQ(T(1, 12), "");
  EXPECT_EQ(T(1, 13), "");
  // A visit with a medication entry of 0 still counts as one day.
  EXPECT_EQ(T(1, 14), "9");  // 1 + 7 + 1
  EXPECT_EQ(T(1, 15), "8310");
  // The second row is written even with nothing on it, since a statement takes two rows and the
  // sheets read them in pairs.
  EXPECT_EQ(T(2, 6), "홍길동");
  EXPECT_EQ(T(2, 10), "");
  EXPECT_EQ(T(2, 11), "");
  EXPECT_EQ(T(2, 15), "0");
  EXPECT_EQ(T(2, 18), "0");
  EXPECT_EQ(G().Format(1, 1).backColor, Rgb(238, 238, 255));
  EXPECT_EQ(G().Format(2, 1).backColor, Rgb(238, 255, 238));
}

// Each visit goes to one of two rows: in house (the 3rd and the 17th) on the first, prescription
// (the 10th) on the second. Chart page, drug master and prescription tables decide together which
// it is.
TEST_F(PsyClaim, OutpatientExceptionCodesPrescriptionDaysAndAmounts) {
  Exec(kMedi, "insert into medi values ('D1', 15, 30, 0), ('D2', 15, 17, 3), ('X1', 1, 0, 0)");
  // day 03: special case 10, visit kind 17: in house, code 13, one visit amount less
  Page(kChart, "20080303100^01", 17, 10, {"X1"});
  // day 10: a drug of br2 30 and no special case: a prescription day with prescriptions of 3 and 7 days
  Page(kChart, "20080310100^01", 0, 0, {"D1"});
  // Date and number are joined to "20080310-00012," with a closing comma, the form in which the
  // sheets take issue numbers.
  Exec(kPs, "insert into pshead values ('20080310', '00012', '100')");
  // Two lines of one prescription, of 3 and 7 days: the longer one counts, not their sum of 10.
  Exec(kPs, "insert into psslip values ('20080310', '00012', '100', 1, 3), ('20080310', '00012', '100', 2, 7)");
  // day 17: a drug of br2 17 and br4 3 on the second page: code 43, a drug day
  Page(kChart, "20080317100^01", 0, 0);
  // The drug is on page 2 alone, so every page of a visit has to be searched for drugs, unlike the
  // leave days, which look at the first.
  Page(kChart, "20080317100^02", 0, 0, {"D2"});
  Add({.bun = 32, .jong = 2, .code = "100", .naewon = "03,10,17",
       .tuyak = "0,0,0,0,0,0,0,0,0,5,0,0,0,0,0,0,4"});
  Read(false);
  ASSERT_EQ(G().MaxRows(), 2);
  EXPECT_EQ(T(1, 11), "2");
  EXPECT_EQ(T(1, 12), "4");
  // The exception of the first such day is shown; code 43 of the 17th does not replace it.
  EXPECT_EQ(T(1, 13), "13");
  EXPECT_EQ(T(1, 14), "5");  // 1 + 4
  // 2 × 2770 + 4 × 100 − 1 × 2770; setting 13 "31": 10 % cut to tens
  EXPECT_EQ(T(1, 15), "3170");
  EXPECT_EQ(T(1, 16), "310");
  EXPECT_EQ(T(1, 18), "2860");
  EXPECT_EQ(T(2, 10), "20080310");
  EXPECT_EQ(T(2, 11), "1");
  EXPECT_EQ(T(2, 12), "7");
  EXPECT_EQ(T(2, 13), "20080310-00012,");
  // The medication entry of 5 on the 10th is not used on the prescription row, which has 1 for its
  // one visit.
  EXPECT_EQ(T(2, 14), "1");
  EXPECT_EQ(T(2, 15), "2770");
  EXPECT_EQ(T(2, 16), "270");
}

// Under rule 2 the visit with drug D1 stays in house with code 01, where rule 1 made it a
// prescription day. With setting 13 at "00" the patient pays a fixed sum a visit instead of 10 %.
TEST_F(PsyClaim, OutpatientSeparationRuleTwoAndFixedSharesOfClinics) {
  Setup_Ary(351) = QStringLiteral("2");
  Setup_Ary(13) = QStringLiteral("00.의원");
  Rate(45, 1500, 500);
  Rate(47, 200);
  Exec(kMedi, "insert into medi values ('D1', 15, 30, 0)");
  Page(kChart, "20080310100^01", 0, 0, {"D1"});
  // The medication list ends at day 10. The visit of the 17th has no entry and is still counted as
  // the third.
  Add({.bun = 32, .jong = 2, .code = "100", .naewon = "03,10,17", .tuyak = "0,0,0,0,0,0,0,0,0,5"});
  Add({.bun = 33, .jong = 6, .code = "200", .naewon = "03"});
  Add({.bun = 33, .jong = 4, .code = "300", .naewon = "03"});
  Read(false);
  // Sorted by kind, not by chart number: 100 on rows 1 and 2, then 300 (kind 4), then 200 (kind
  // 6).
  ASSERT_EQ(G().MaxRows(), 6);
  EXPECT_EQ(T(1, 11), "3");
  EXPECT_EQ(T(1, 12), "5");  // the drug day adds its medication days
  EXPECT_EQ(T(1, 13), "01");
  EXPECT_EQ(T(1, 16), "4500");  // 3 × 1,500
  EXPECT_EQ(T(1, 17), "0");
  EXPECT_EQ(T(5, 16), "1300");  // 1 × (1,500 − 200)
  EXPECT_EQ(T(5, 17), "200");
  // kind 4: no charge on either row, the prescription row included
  EXPECT_EQ(T(3, 18), "2770");
  EXPECT_EQ(T(4, 16), "0");
  EXPECT_EQ(T(4, 17), "0");
  EXPECT_EQ(T(4, 18), "0");
}

// --- the sheets ------------------------------------------------------------------------------------

class PsySheet : public ::testing::Test {
 protected:
  // Each template is copied to the path where the printer looks for it, so a test can remove one
  // without touching the source data.
  void SetUp() override {
    Setup_Ary.Clear();
    Setup_Ary(2) = QStringLiteral("12345678");
    Setup_Ary(6) = QStringLiteral("튼튼의원");
    root_ = std::make_unique<TempRoot>();
    for (const char* name : {"SpPrintJungsinP060", "SpPrintJungsin060", "Spread8", "Spread7"}) {
      QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/%1.ss2").arg(name));
      ASSERT_TRUE(f.open(QIODevice::ReadOnly));
      root_->WriteFile(QStringLiteral("c:\\qel\\ss_tab\\%1.ss2").arg(name), f.readAll());
    }
    g_.SetMaxRows(0);
    g_.SetMaxCols(18);
  }
  void TearDown() override {
    root_.reset();
    Setup_Ary.Clear();
  }
  // An inpatient line: institution, kind, name, days and amounts 14 to 18.
  void In(const char* inst, int days, int total, const char* name = "홍길동", const char* dis = "정신분열병") {
    // The three shares are fixed, so the claim is the total less 30. The class is ① whatever the
    // number of days.
    const int r = g_.MaxRows() + 1;
    g_.SetMaxRows(r);
    const QStringList v{inst, "서울중구청", "", "1", "홍판서", QString::fromUtf8(name), "700101-1234567", "F200",
                        QString::fromUtf8(dis), "20080301", "①", QString::number(days), QString::number(days),
                        QString::number(total), "10", "20", "", QString::number(total - 30)};
    for (int c = 1; c <= 18; ++c) g_.SetText(r, c, v[c - 1]);
  }
  // An outpatient statement: two rows (first line, second line) of one resident number.
  void Out(const char* id, int kind, const char* issues = "", int visits1 = 2, int visits2 = 1) {
    // Both rows carry 1,000 in all and 900 claimed. Drug days (4) stand on the first row,
    // prescribed days (7) on the second; column 13 holds an exception code on the first and the
    // issue numbers on the second.
    for (int line = 0; line < 2; ++line) {
      const int r = g_.MaxRows() + 1;
      g_.SetMaxRows(r);
      const QStringList v{"31100011", "서울중구청", "", QString::number(kind), "홍판서", "김환자", QString::fromUtf8(id),
                          "F200", "정신분열병", "20080303", QString::number(line ? visits2 : visits1),
                          line ? "7" : "4", line ? QString::fromUtf8(issues) : "13", "2", "1000", "100", "0", "900"};
      for (int c = 1; c <= 18; ++c) g_.SetText(r, c, v[c - 1]);
    }
  }
  // Loads the filled templates back as grids, so the tests read cells instead of drawn text.
  std::vector<std::unique_ptr<Spread>> Pages(PsyAidSheet sheet, bool soge = false) {
    PageDocument doc;
    QString err;
    std::vector<QByteArray> bytes;
    EXPECT_TRUE(PsyAidSheet_Pages(g_, sheet, soge, &doc, &err, &bytes)) << err.toStdString();
    std::vector<std::unique_ptr<Spread>> out;
    for (const QByteArray& b : bytes) {
      out.push_back(std::make_unique<Spread>());
      EXPECT_TRUE(out.back()->LoadFromBytes(b));
    }
    // One filled template is one page; a document without content counts as 0 pages.
    EXPECT_EQ(doc.IsEmpty() ? 0 : doc.PageCount(), int(out.size()));
    return out;
  }
  Spread g_;
  std::unique_ptr<TempRoot> root_;
};

TEST_F(PsySheet, InpatientInstitutionsPagesAndSubTotals) {
  for (int i = 0; i < 21; ++i) In("A", 10, 1000);
  // A row without days is left out and uses up no serial: the two other lines of B are 22 and 23.
  In("B", 0, 0);
  In("B", 5, 500);
  In("B", 5, 500);
  for (bool soge : {false, true}) {
    const auto pages = Pages(PsyAidSheet::Inpatient060, soge);
    ASSERT_EQ(pages.size(), 3u);
    const Spread& p1 = *pages[0];
    EXPECT_EQ(p1.GetText(9, 2), "1");
    EXPECT_EQ(p1.GetText(47, 2), "20");
    EXPECT_EQ(p1.GetText(49, 15), "20000");
    EXPECT_EQ(p1.GetText(49, 13), "  소  계");
    EXPECT_EQ(p1.GetText(4, 18), "12345678");
    EXPECT_EQ(p1.GetText(5, 18), "튼튼의원");
    EXPECT_EQ(p1.GetText(9, 3), "A");
    EXPECT_EQ(p1.Format(9, 2).border, Spread::BorderLeft | Spread::BorderRight | Spread::BorderTop);
    EXPECT_EQ(p1.Format(9, 21).border, Spread::BorderLeft | Spread::BorderRight | Spread::BorderTop);
    const Spread& p2 = *pages[1];
    EXPECT_EQ(p2.GetText(9, 2), "21");
    EXPECT_EQ(p2.GetText(11, 2), "");
    // Page totals run on within an institution: 20,000 plus the one line of this page.
    EXPECT_EQ(p2.GetText(49, 15), "21000");
    // B on a page of its own; with the sub-totals its serials and totals restart
    const Spread& p3 = *pages[2];
    EXPECT_EQ(p3.GetText(9, 3), "B");
    EXPECT_EQ(p3.GetText(9, 2), soge ? "1" : "22");
    EXPECT_EQ(p3.GetText(11, 2), soge ? "2" : "23");
    EXPECT_EQ(p3.GetText(49, 15), soge ? "1000" : "22000");
    // Run on, the claims are 21 × 970 + 2 × 470 = 21,310; restarted they are 2 × 470 = 940.
    EXPECT_EQ(p3.GetText(49, 19), soge ? "940" : "21310");
  }
}

// Twenty lines fill the page exactly, so the page change and the change of institution fall on the
// same line. Handled twice, they would leave an empty page between A and B.
TEST_F(PsySheet, AnEmptyPageAtANewInstitutionIsTakenOverWithoutAStrayBreak) {
  for (int i = 0; i < 20; ++i) In("A", 1, 100);
  In("B", 1, 100);
  In("B", 1, 100);
  const auto pages = Pages(PsyAidSheet::Inpatient, true);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_EQ(pages[1]->GetText(9, 2), "1");
  EXPECT_EQ(pages[1]->GetText(11, 2), "2");
  EXPECT_EQ(pages[1]->GetText(4, 4), "B");  // the earlier sheet names the institution in its head
  EXPECT_EQ(pages[1]->GetText(5, 4), "서울중구청");
  EXPECT_EQ(pages[1]->GetText(4, 17), "12345678");
  EXPECT_EQ(pages[1]->GetText(49, 14), "200");
}

// The name has 20 double-byte characters. The first row takes seven (14 bytes), the second the
// next eight (16 bytes), and the last five are dropped; no character is split.
TEST_F(PsySheet, InpatientLineCellsAndADiseaseNameCutByBytes) {
  In("A", 10, 1000, "홍길동", "가나다라마바사아자차카타파하가나다라마바");
  const auto cur = Pages(PsyAidSheet::Inpatient060);
  ASSERT_EQ(cur.size(), 1u);
  const Spread& p = *cur[0];
  EXPECT_EQ(p.GetText(9, 8), "700101-");
  EXPECT_EQ(p.GetText(10, 8), "1234567");
  EXPECT_EQ(p.GetText(9, 9), "가나다라마바사");
  EXPECT_EQ(p.GetText(10, 9), "아자차카타파하가");
  EXPECT_EQ(p.GetText(9, 10), "F200");
  EXPECT_EQ(p.GetText(9, 12), "①");
  EXPECT_EQ(p.GetText(9, 15), "1000");
  EXPECT_EQ(p.GetText(9, 19), "970");
  EXPECT_EQ(p.GetText(4, 9), "정 신 과 정 액 의 료 급 여 비 용 명 세 서");
  EXPECT_EQ(p.GetText(2, 5), "          G I 1 0");
  // The earlier form has its amounts one column further left: total in 14 instead of 15, claim in
  // 18 instead of 19.
  const auto old = Pages(PsyAidSheet::Inpatient);
  EXPECT_EQ(old[0]->GetText(9, 3), "1");  // kind
  EXPECT_EQ(old[0]->GetText(9, 14), "1000");
  EXPECT_EQ(old[0]->GetText(9, 18), "970");
  EXPECT_EQ(old[0]->GetText(2, 4), "          G I 1 0");
  // the template's sample figures are gone, its labels stay
  EXPECT_EQ(old[0]->GetText(10, 14), "");
}

TEST_F(PsySheet, OutpatientKindsContinuationsAndIssueNumbers) {
  // Kind 1 merges both grid rows into one sheet line, and a following statement of the same
  // resident is added to it: four grid rows give 4,000 in all and 3,600 claimed.
  Out("700101-1234567", 1);                                           // one line
  Out("700101-1234567", 1);                                           // the same resident again: the same line
  Out("650505-2222222", 2, "20080310-00012,20080311-00003,20080320-00020,");  // two lines
  Out("800808-1111111", 1);
  const auto pages = Pages(PsyAidSheet::Outpatient060);
  ASSERT_EQ(pages.size(), 1u);
  const Spread& p = *pages[0];
  EXPECT_EQ(p.GetText(9, 2), "1");
  EXPECT_EQ(p.GetText(9, 12), "6");   // 2 + 1 + 2 + 1 visit days
  EXPECT_EQ(p.GetText(9, 13), "8");   // drug days of the first lines
  EXPECT_EQ(p.GetText(9, 14), "13");
  EXPECT_EQ(p.GetText(9, 17), "14");  // total prescribed days of the second lines
  EXPECT_EQ(p.GetText(9, 19), "4000");
  EXPECT_EQ(p.GetText(9, 22), "3600");
  EXPECT_EQ(p.GetText(11, 2), "2");
  EXPECT_EQ(p.GetText(13, 2), "3");   // the kind-2 statement's second line
  // Three issue numbers fill rows 13 to 15 and their sum goes below, in row 16: 12 + 3 + 20 = 35.
  // The line therefore takes four rows, and serial 4 starts at row 17.
  EXPECT_EQ(p.GetText(13, 15), "3");
  EXPECT_EQ(p.GetText(13, 16), "20080310-00012");
  EXPECT_EQ(p.GetText(15, 16), "20080320-00020");
  EXPECT_EQ(p.GetText(16, 16), "35");
  EXPECT_EQ(p.Format(16, 16).border, Spread::BorderLeft | Spread::BorderRight | Spread::BorderTop);
  EXPECT_EQ(p.GetText(17, 2), "4");   // four rows further down
  EXPECT_EQ(p.GetText(17, 3), "31100011");
  EXPECT_EQ(p.GetText(49, 17), "  소  계");
  // All eight grid rows at 1,000 each, including both lines of the kind-2 statement.
  EXPECT_EQ(p.GetText(49, 19), "8000");
  EXPECT_EQ(p.GetText(4, 21), "12345678");
  const auto old = Pages(PsyAidSheet::Outpatient);
  EXPECT_EQ(old[0]->GetText(4, 5), "31100011");
  EXPECT_EQ(old[0]->GetText(9, 11), "6");
  EXPECT_EQ(old[0]->GetText(49, 16), "  소  계");
  EXPECT_EQ(old[0]->GetText(49, 21), "7200");
}

// Each of the four sheets, filled, reads on its paper: the form whole on the page, its headings over
// their own columns, its text no smaller than 7 points.
TEST_F(PsySheet, SheetsFitTheirPaper) {
  for (const PsyAidSheet sheet : {PsyAidSheet::Inpatient060, PsyAidSheet::Outpatient060, PsyAidSheet::Inpatient,
                                  PsyAidSheet::Outpatient}) {
    SCOPED_TRACE(int(sheet));
    // The same grid serves all four sheets; without this the rows of the previous sheet, of the
    // other layout, would be printed too.
    g_.SetMaxRows(0);
    const bool in = sheet == PsyAidSheet::Inpatient060 || sheet == PsyAidSheet::Inpatient;
    for (int i = 0; i < 3; ++i) {
      if (in) In("31100011", 31, 1457000, "남궁민수", "상세불명의 조현병 편집형");
      else Out(QString("70010%1-1234567").arg(i).toUtf8().constData(), 2, "20080310-00012,20080311-00003,");
    }
    PageDocument doc;
    QString err;
    ASSERT_TRUE(PsyAidSheet_Pages(g_, sheet, false, &doc, &err, nullptr)) << err.toStdString();
    // Compared as text, so that a failure lists every fault found rather than a count.
    EXPECT_EQ(Print_FitFaults(doc, 7).join("\n").toStdString(), "");
    const std::vector<PrintStep> texts = doc.Texts();
    // An empty document would have no fit faults either, so the title has to be there as well.
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(), [](const PrintStep& st) { return st.text.contains("정 신 과 정 액"); }));
  }
}

TEST_F(PsySheet, OutpatientPagesHoldFortyBodyRowsAndNeverWriteTheHeading) {
  // 21 statements of two lines are 42 lines: 20, 20 and 2 on three pages, with a final total of
  // 42,000.
  for (int i = 0; i < 21; ++i) Out(QString("70010%1-1234567").arg(i, 2, 10, QChar('0')).toUtf8().constData(), 2);
  const auto pages = Pages(PsyAidSheet::Outpatient060);
  ASSERT_EQ(pages.size(), 3u);  // 40 body rows: 20 lines a page
  EXPECT_EQ(pages[0]->GetText(47, 2), "20");
  EXPECT_EQ(pages[1]->GetText(9, 2), "21");
  EXPECT_EQ(pages[2]->GetText(49, 19), "42000");  // the totals run on over the pages
  // a kind-1 statement whose second line no longer fits goes on in the next page's first body row
  g_.SetMaxRows(0);
  // Nine statements of two lines fill rows 9 to 44, which puts the tenth at row 45 with serial 19.
  for (int i = 0; i < 9; ++i) Out(QString("70010%1-1234567").arg(i, 2, 10, QChar('0')).toUtf8().constData(), 2);
  Out("600101-1234567", 1, "20080310-00001,20080311-00002,20080312-00003,");
  const auto carried = Pages(PsyAidSheet::Outpatient060);
  ASSERT_EQ(carried.size(), 2u);
  EXPECT_EQ(carried[0]->GetText(45, 2), "19");
  EXPECT_EQ(carried[1]->GetText(8, 2), "");
  // The carried part keeps serial 19, as it is still the same statement, and row 8 above it
  // belongs to the heading.
  EXPECT_EQ(carried[1]->GetText(9, 2), "19");
  EXPECT_EQ(carried[1]->GetText(11, 16), "20080312-00003");
  // The sum of the carried issue numbers: 1 + 2 + 3.
  EXPECT_EQ(carried[1]->GetText(12, 16), "6");
  // another institution opens a page of its own
  g_.SetMaxRows(0);
  Out("700101-1234567", 2);
  Out("700102-1234567", 2);
  // Both rows of the second statement get the new institution, since a statement has to stay
  // whole.
  g_.SetText(3, 1, "B");
  g_.SetText(4, 1, "B");
  EXPECT_EQ(Pages(PsyAidSheet::Outpatient060).size(), 2u);
}

// An empty grid is a success without pages, which Pages checks; a missing template is a failure
// that names its path.
TEST_F(PsySheet, EmptyGridPrintsNothingAndAMissingTemplateIsNamed) {
  EXPECT_TRUE(Pages(PsyAidSheet::Inpatient060).empty());
  QFile::remove(root_->Local("c:\\qel\\ss_tab\\Spread7.ss2"));
  PageDocument doc;
  QString err;
  // The grid is still empty here, so the template is asked for even when there is no line to
  // print.
  EXPECT_FALSE(PsyAidSheet_Pages(g_, PsyAidSheet::Outpatient, false, &doc, &err));
  EXPECT_TRUE(err.contains("c:\\qel\\ss_tab\\Spread7.ss2"));
}

TEST_F(PsySheet, ResetClearsTheSampleRowAndKeepsTheSubTotalLabel) {
  FrmPrintForm form;
  ASSERT_TRUE(form.SpPrintJungsinP060.LoadFromFile(PsyAidSheet_TemplatePath(PsyAidSheet::Inpatient060)));
  // Shows that the template does hold a sample figure; without it the empty cell after the reset
  // would prove nothing.
  EXPECT_EQ(form.SpPrintJungsinP060.GetText(9, 15), "12345678");
  PrintTemplate_Reset(form, 61);
  EXPECT_EQ(form.SpPrintJungsinP060.GetText(9, 15), "");
  EXPECT_EQ(form.SpPrintJungsinP060.GetText(49, 13), "  소  계");
  EXPECT_EQ(form.SpPrintJungsinP060.Format(49, 15).border, 15);  // the formats stay
}

// --- the window ------------------------------------------------------------------------------------

TEST_F(PsyClaim, WindowOpensTabFourAndPrintsTheSheetsOfItsGeneration) {
  // The templates of the inpatient sheets alone, current and earlier, are enough because the box
  // for inpatients is ticked below.
  for (const char* name : {"SpPrintJungsinP060", "Spread8"}) {
    QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/%1.ss2").arg(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    root_->WriteFile(QStringLiteral("c:\\qel\\ss_tab\\%1.ss2").arg(name), f.readAll());
  }
  Add({});
  HookTable t = TableProgram_Hooks();
  Print_Recorder rec;
  // Has to be set before the read, which takes the kind of statement from this box.
  w_->IpWon_ChkBox->setChecked(true);
  w_->Cmdmain_Click(4);
  ASSERT_EQ(G().MaxRows(), 1);
  w_->SCombo5->setCurrentIndex(1);
  // YES selects the current sheets, NO the earlier ones, which have no QR pages after them.
  Setup_Ary(485) = QStringLiteral("YES");
  w_->Cmdmain_Click(2);
  // the current sheets are followed by their QR pages
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_EQ(rec.Jobs()[0].doc.Orientation(), QPageLayout::Landscape);
  // The sheet and the QR pages each report their own end.
  EXPECT_EQ(script_->Messages(), (QStringList{"출력완료", "출력완료"}));
  bool current = false;
  // This column heading tells the current form from the earlier one, which has "보호기관기호" instead.
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) current = current || s.text == "보장기관";
  EXPECT_TRUE(current);
  EXPECT_EQ(rec.Jobs()[1].doc.Texts()[1].text, "정신과 정액 의료급여 비용명세서(입원)");
  Setup_Ary(485) = QStringLiteral("NO");
  // A fresh script starts with no messages, while the recorder keeps counting: the one new job
  // makes three.
  script_ = std::make_unique<Dialog_Script>();
  w_->Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 3u);
  bool earlier = false;
  for (const PrintStep& s : rec.Jobs()[2].doc.Texts()) earlier = earlier || s.text == "보호기관기호";
  EXPECT_TRUE(earlier);
  EXPECT_EQ(script_->Messages(), QStringList{"출력완료"});
  t.Clear();
}

}  // namespace psy_claim_test
}  // namespace qel::test
