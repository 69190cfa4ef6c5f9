// The visit and payment history panel (visit filters, month marks, month pick) and the old-slip
// window that shows a patient's past charts beside the reception.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>

#include "chart/chart_globals.h"
#include "chart/chart_program.h"
#include "chart/frm_old_slip.h"
#include "chart/open_patient.h"
#include "chart/past_chart.h"
#include "chart/visit_history.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "core/hook_table.h"
#include "reception/command_bar.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/person_layouts.h"
#include "reception/side_records.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Runs the visit list, the month grid and the old-slip window against database files made under a
// temporary root, with the clock held at 17 December 2026. Each test stores visits and chart pages
// first and then loads them, so what appears depends on those rows and on the settings. Much of
// the state is global (Setup_Ary, Cht_Yymm, Visits_ShowAll, OldSlip_Open), which is why both SetUp
// and TearDown put it back.
class HistoryTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    script_ = std::make_unique<Dialog_Script>();
    // Entries 30 and 28 are path prefixes, not whole file names: Page adds year and month
    // (CH2612.mdb), Visit adds the year (LIST2026.mdb).
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(26) = Db_Person = "C:\\QEL\\DB\\PERSON";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
    for (const char* code : {"1001", "1002"}) Insert_Row(Db_Person + ".mdb", "person", {{"code", code}});
    Visits_ShowAll = true;
    Cht_Yymm.clear();
  }
  void TearDown() override {
    // topLevelWidgets returns its own list, so deleting a window does not change the list being
    // walked. The windows go first, before the databases are closed and the temporary root is
    // dropped.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<FrmOldSlip*>(w)) delete w;
    OldSlip_Open = false;
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Db_Person.clear();
    Db_List.clear();
    Visits_ShowAll = true;
    Cht_Yymm.clear();
  }
  // Creates the year's list file on first use. Key is date plus patient code, so a second visit by
  // the same patient on one day would repeat the key. A failed ASSERT_TRUE leaves only this
  // helper; the calling test carries on.
  void Visit(const QString& code, const QString& ymd, int total, int sw1 = 0, int tn4 = 0) {
    const QString file = "C:\\QEL\\DB\\LIST" + ymd.left(4);
    if (!QFile::exists(root_->Local(file + ".mdb"))) {
      DbError e;
      ASSERT_TRUE(Schema_Create(SchemaFamily::List, file, &e)) << e.text.toStdString();
    }
    Insert_Row(file + ".mdb", "list",
               {{"Key", ymd + code}, {"code", code}, {"ymd", ymd}, {"totprice", total}, {"sprice", total}, {"sw1", sw1},
                {"tn4", tn4}});
  }
  void Page(const QString& code, const QString& ymd, const QString& fee) {
    // Chart files are monthly: "20261210" gives "2612" and so CH2612.mdb.
    const QString file = "C:\\QEL\\DB\\CH" + ymd.mid(2, 4);
    if (!QFile::exists(root_->Local(file + ".mdb"))) {
      DbError e;
      ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, file, &e)) << e.text.toStdString();
    }
    Insert_Row(file + ".mdb", "slip",
               {{"Key", ymd + code + "^01"}, {"code", code}, {"YMD", ymd}, {"No", "01"}, {"code1", fee}, {"bun1", 12}});
  }
  // Reads column 1 down to the first empty cell, so rows below a gap are not reported.
  static QStringList Dates(const Spread& g) {
    QStringList d;
    for (int r = 1; r <= g.MaxRows() && !g.GetText(r, 1).isEmpty(); ++r) d << g.GetText(r, 1);
    return d;
  }
  // Column 4 holds the row kind. Rows of another kind, such as visit headers, are skipped, but an
  // empty kind ends the walk.
  static QStringList Orders(const Spread& g) {
    QStringList d;
    for (int r = 1; r <= g.MaxRows() && !g.GetText(r, 4).isEmpty(); ++r)
      if (g.GetText(r, 4).startsWith('E')) d << g.GetText(r, 1);
    return d;
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(HistoryTest, VisitFiltersOfSetting197AndTheScreenProtection) {
  Visit("1001", "20261201", 0, 2);       // on hold, nothing charged
  Visit("1001", "20261202", 5000, 0, 1);  // marked for the protection
  Visit("1001", "20261203", 3000);
  Spread list;
  PersonSpread_Design(4, list);
  list.SetMaxCols(23);
  // setting 19 empty: the current year only
  Visit("1001", "20251203", 3000);
  // With setting 197 empty, the held visit of 1 December is left out as well as the one from 2025.
  VisitPay_History_Load(list, "1001", false);
  EXPECT_EQ(Dates(list), QStringList({"2026-12-02", "2026-12-03"}));
  Setup_Ary(197) = "NO";
  VisitPay_History_Load(list, "1001", false);
  EXPECT_EQ(Dates(list), QStringList({"2026-12-01", "2026-12-02", "2026-12-03"}));
  // The last argument drops the visit stored with tn4 = 1. The held visit stays, because setting
  // 197 is still "NO".
  VisitPay_History_Load(list, "1001", false, true);
  EXPECT_EQ(Dates(list), QStringList({"2026-12-01", "2026-12-03"}));
  // A start date in 2025 brings in LIST2025 too, and its visit comes first because the list runs
  // from old to new.
  Setup_Ary(19) = "2025-01-01";
  VisitPay_History_Load(list, "1001", false);
  EXPECT_EQ(Dates(list).first(), "2025-12-03");
}

TEST_F(HistoryTest, MonthMarksCoverTwoYearsAndThePickFallsBackToTheLastVisit) {
  // One row per year and one column per month; column 13 carries the year. Row 2 is the current
  // year, row 1 the year before.
  Spread visits(30, 23), month(2, 13);
  PastChart_Design(visits, month);
  const QStringList dates = {"2023-05-02", "2025-03-04", "2026-11-05", "2026-11-20", ""};
  for (int i = 0; i < dates.size(); ++i) visits.SetText(i + 1, 1, dates[i]);
  visits.SetText(6, 1, "2026-12-01");  // below the first empty row: not read
  ChtMonth_Mark(month, visits, "20261217");
  EXPECT_EQ(month.GetText(2, 13), "2026");
  EXPECT_EQ(month.GetText(1, 13), "2025");
  EXPECT_EQ(month.Format(2, 11).foreColor, kMonthMarked);
  EXPECT_TRUE(month.Format(2, 11).bold);
  EXPECT_EQ(month.Format(1, 3).foreColor, kMonthMarked);
  EXPECT_EQ(month.Format(2, 12).foreColor, vbButtonShadow);  // not read past the gap
  EXPECT_EQ(month.Format(1, 5).foreColor, vbButtonShadow);   // three years back marks nothing
  // The click takes column before row, the reverse of GetText and Format: (11, 2) is November in
  // the 2026 row.
  EXPECT_EQ(ChtMonth_Clicked(month, 11, 2), "202611");
  EXPECT_EQ(ChtMonth_Clicked(month, 3, 1), "202503");
  EXPECT_TRUE(ChtMonth_Clicked(month, 12, 2).isEmpty());

  // Only the month has to match: there are visits on the 5th and 20th, none on the 17th.
  VisitMonth_Pick(visits, "20261117");
  EXPECT_EQ(Cht_Yymm, "202611");
  // a month without visits: the month of the last listed visit (rows past a gap count here)
  VisitMonth_Pick(visits, "20261017");
  EXPECT_EQ(Cht_Yymm, "202612");
  Spread none(20, 23);
  // With no visits at all there is nothing to fall back to, so the month of the given date is
  // kept.
  VisitMonth_Pick(none, "20261017");
  EXPECT_EQ(Cht_Yymm, "202610");
}

TEST_F(HistoryTest, DataSetSwitchLoadsAnotherDepartmentsChartsAndComesBack) {
  Setup_Ary(17) = "YES";
  Dr_Count = 2;
  Dr_ChartDb(1) = Setup_Ary(30) = "C:\\QEL\\DB\\CH";
  Dr_ListDb(1) = Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Dr_ChartDb(2) = "C:\\QEL\\DB2\\CH";
  Dr_ListDb(2) = "C:\\QEL\\DB2\\LIST";
  QStringList steps;
  // Both callbacks note the path in force when they are called, so steps shows the order of the
  // calls and also which data set was active at each one.
  const auto load = [&] { steps << "load " + Setup_Ary(30); };
  const auto history = [&] { steps << "list " + Setup_Ary(28); };
  // data set 1: the past chart only
  DataSet_PastChart("내과 ~ 1", load, history);
  EXPECT_EQ(steps, QStringList{"load C:\\QEL\\DB\\CH"});
  steps.clear();
  DataSet_PastChart("외과 ~ 2", load, history);
  // The list and charts are loaded under data set 2, then the list is loaded again once the own
  // paths are back.
  EXPECT_EQ(steps, QStringList({"list C:\\QEL\\DB2\\LIST", "load C:\\QEL\\DB2\\CH", "list C:\\QEL\\DB\\LIST"}));
  EXPECT_EQ(Setup_Ary(30), "C:\\QEL\\DB\\CH");
  // the switch off: the own files whatever is chosen
  steps.clear();
  Setup_Ary(17) = "";
  DataSet_PastChart("외과 ~ 2", load, history);
  EXPECT_EQ(steps, QStringList{"load C:\\QEL\\DB\\CH"});
  // The fixture does not reset the Dr_ tables, so this test must do so itself.
  Dr_Count = 1;
  for (int i : {1, 2}) Dr_ChartDb(i).clear(), Dr_ListDb(i).clear();
}

TEST_F(HistoryTest, OldSlipWindowRefreshesForAnotherPatientAndKeepsItsPlace) {
  Visit("1001", "20261105", 1000);
  Visit("1001", "20261210", 1000);
  Visit("1002", "20260905", 1000);
  Page("1001", "20261210", "DEC");
  Page("1001", "20261105", "NOV");
  Page("1002", "20260905", "SEP");
  // A chart page with no matching visit: December must not be picked for this patient, since the
  // month comes from the visit list.
  Page("1002", "20261215", "NOTLISTED");

  FrmOldSlip_Open("1001", "진료기록 ( 챠트번호: 1001 환자명: 가 )");
  FrmOldSlip* w = FrmOldSlip_Instance();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(OldSlip_Open);
  EXPECT_EQ(w->windowTitle(), "진료기록 ( 챠트번호: 1001 환자명: 가 )");
  // Integer division at 15 units to the pixel: 3800 / 15 gives 253.
  EXPECT_EQ(w->pos(), QPoint(3800 / 15, 0));
  EXPECT_EQ(w->SlipComBo[2]->count(), 8);
  // today's month has a visit: it and the month before
  EXPECT_EQ(Cht_Yymm, "202612");
  EXPECT_EQ(Orders(*w->ChtSp10), QStringList({"DEC", "NOV"}));
  EXPECT_EQ(w->chtmonth->Format(2, 12).foreColor, kMonthMarked);

  // a second patient while open: reloaded without the layouts, on the last visit's month
  w->move(300, 200);
  FrmOldSlip_Open("1002", "진료기록 ( 챠트번호: 1002 환자명: 나 )");
  ASSERT_EQ(FrmOldSlip_Instance(), w);
  EXPECT_EQ(w->LayoutLoads, 1);
  EXPECT_EQ(w->SlipChartno, "1002");
  EXPECT_EQ(Cht_Yymm, "202609");
  EXPECT_EQ(Orders(*w->ChtSp10), QStringList{"SEP"});
  EXPECT_EQ(Dates(*w->PersonSpread4), QStringList{"2026-09-05"});

  // month grid: an unmarked month does nothing, a marked one loads
  w->ChtSp10->SetText(1, 1, "KEEP");
  // Column 10 is October, which has no visit. The text written above would be lost if the charts
  // were loaded again.
  w->chtmonth_Click(10, 2);
  EXPECT_EQ(w->ChtSp10->GetText(1, 1), "KEEP");
  w->SlipComBo[0]->setCurrentIndex(4);  // "4. 1개월"
  w->chtmonth_Click(9, 2);
  EXPECT_EQ(Orders(*w->ChtSp10), QStringList{"SEP"});

  // F6 closes and keeps the place for the next opening
  w->Form_KeyDown(vbKeyF6, 0);
  EXPECT_FALSE(OldSlip_Open);
  // The place is stored in the same units: 300 * 15 = 4500 and 200 * 15 = 3000.
  EXPECT_EQ(ChartIni_Get("접수과거력", "left", ""), "4500");
  EXPECT_EQ(ChartIni_Get("접수과거력", "top", ""), "3000");
  // Runs the pending deferred deletion, which would otherwise wait for an event loop. From here on
  // w must not be used.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FrmOldSlip_Open("1001", "진료기록");
  ASSERT_NE(FrmOldSlip_Instance(), nullptr);
  EXPECT_EQ(FrmOldSlip_Instance()->pos(), QPoint(300, 200));
  // A count of 1 again, not 2, belongs to a new window that has loaded its own layouts once.
  EXPECT_EQ(FrmOldSlip_Instance()->LayoutLoads, 1);
}

TEST_F(HistoryTest, ReceptionPanelShowsThePastChartsThroughTheProgramsHooks) {
  Visit("1001", "20261105", 1000);
  Visit("1001", "20261210", 1000);
  Page("1001", "20261210", "DEC");
  Page("1001", "20261105", "NOV");
  HookTable t = ReceptionProgram_Hooks();
  {
    frmperson w;
    w.PersonMask[0]->SetText("1001");
    // The visit list is filled before the charts, because the month pick and the month marks read
    // its rows.
    VisitPay_History_Load(*w.PersonSpread[4], "1001", true);
    PastChart_Fill(w, "20261217", "01", "1001");
    EXPECT_EQ(Cht_Yymm, "202612");
    EXPECT_EQ(Orders(*w.ChtSp10), QStringList({"DEC", "NOV"}));
    EXPECT_EQ(w.SlipComBo[1]->count(), 32);
    EXPECT_EQ(w.chtmonth->Format(2, 11).foreColor, kMonthMarked);
    // its month grid: the marked month alone under "4. 1개월"
    w.SlipComBo[0]->setCurrentIndex(4);
    // The first fill showed December and November together; with this choice the clicked month
    // stands alone.
    w.chtmonth_Click(11, 2);
    EXPECT_EQ(Orders(*w.ChtSp10), QStringList{"NOV"});
  }
  // The hook table is cleared only after the block above has destroyed the form.
  t.Clear();
}

}  // namespace
}  // namespace qel::test
