// Windows that a new user opens on a freshly made demo clinic and that need the demo's own data: the
// chart's set prescriptions, the direct mail by area, the DRG grouping and pricing of the demo's stay
// and the claim statistics of the demo's last month, each driven by the user's keys and clicks.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFileInfo>
#include <QListWidget>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include "chart/chart_program.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "drg/drg_grids.h"
#include "platform/win/path_local.h"
#include "drg/frm_drg.h"
#include "platform/outside/drg_grouper.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_program.h"
#include "tests/programs/roads/demo_fixture.h"

namespace qel::test {
namespace {

// The routine list of the chart holds the demo's sets; a set clicked shows its lines, and its key
// typed in the order grid brings its orders in.
TEST_F(DemoRoads, SetPrescriptionsLoadIntoTheRoutineGrid) {
  ChartProgram program;
  ASSERT_TRUE(program.Start());
  frmchart& w = program.w;
  Dialog_Script& script = program.script;
  // the chart-number box takes the focus as the window opens: the pick lists are read
  QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
  // the "Rt" panel shows the routine list
  QTest::mouseClick(w.ChtPan[14], Qt::LeftButton, {}, w.ChtPan[14]->rect().center());
  Spread& list = *w.ChtSp[ChtGrid::Routines];
  int cold = 0;
  for (int r = 1; r <= list.MaxRows(); ++r)
    if (Trim(list.GetText(r, RouCol::Key)) == "COLD") cold = r;
  ASSERT_GT(cold, 0) << "the demo's set prescriptions";
  EXPECT_EQ(Trim(list.GetText(cold, RouCol::Name)), "감기");
  Click(w.ChtSpView[ChtGrid::Routines], cold, RouCol::Name);
  const Spread& work = *w.ChtSp[ChtGrid::RoutineWork];
  QStringList lines;
  for (int r = 1; r <= work.MaxRows(); ++r)
    if (!Trim(work.GetText(r, WorkCol::Code)).isEmpty()) lines << Trim(work.GetText(r, WorkCol::Code));
  EXPECT_TRUE(lines.contains("640001") && lines.contains("641002") && lines.contains("J00")) << lines.join(",").toStdString();

  // a patient's visit of today: the set's key typed in the order grid brings its orders and diagnosis
  program.OpenChart("1");
  ASSERT_FALSE(Trim(w.Text1->text()).isEmpty()) << script.Messages().join("|").toStdString();
  Spread& o = *w.ChtSp[ChtGrid::Order];
  SpreadView* ov = w.ChtSpView[ChtGrid::Order];
  Click(ov, 2, OrdCol::Code);
  // "*" and the set's key, as the doctor types it into the cell's editor
  for (const QChar c : QStringLiteral("*COLD")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QStringList codes;
  for (int r = 2; r <= o.MaxRows(); ++r)
    if (!Trim(o.GetText(r, OrdCol::Code)).isEmpty()) codes << Trim(o.GetText(r, OrdCol::Code));
  EXPECT_EQ(codes, (QStringList{"640001", "641002"})) << script.Messages().join("|").toStdString();
  QStringList dx;
  for (int r = 1; r <= w.ChtSp[ChtGrid::Dis]->MaxRows(); ++r) dx << Trim(w.ChtSp[ChtGrid::Dis]->GetText(r, 1));
  EXPECT_TRUE(dx.contains("J00")) << dx.join(",").toStdString();
  w.Visit_Dirty = false;
  script.Answer(vbNo);
  w.close();
}

// The statistics program's direct mail by area lists the demo's patients of a postal range.
TEST_F(DemoRoads, DirectMailByAreaListsPatients) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  Dialog_Script& script = program.script;
  auto* dm = program.Open<FrmTbl6>(8);
  ASSERT_TRUE(dm);
  dm->TabTbl->setCurrentIndex(0);
  QTest::mouseClick(dm->optArea[0], Qt::LeftButton);
  dm->MaskFind1[0]->setFocus();
  QTest::keyClicks(dm->MaskFind1[0], "135000");
  dm->MaskFind1[1]->setFocus();
  QTest::keyClicks(dm->MaskFind1[1], "135999");
  QTest::mouseClick(dm->SpCmd[0], Qt::LeftButton);
  const Spread& g = *dm->SpTbl;
  ASSERT_GT(g.MaxRows(), 20) << script.Messages().join("|").toStdString();
  for (int r = 1; r <= g.MaxRows(); ++r) {
    EXPECT_TRUE(Trim(g.GetText(r, DmCol::Post)).startsWith("135")) << r;
    EXPECT_TRUE(g.GetText(r, DmCol::Addr).startsWith("서울특별시 강남구")) << r;
    EXPECT_FALSE(Trim(g.GetText(r, DmCol::Tel)).isEmpty()) << r;
  }
  main.close();
}

// The DRG program opens this month's claim, and the demo's stay chosen in the list is grouped by the
// grouper simulator installed where the program's settings look for it and priced from the fee database.
TEST_F(DemoRoads, DemoStayIsGroupedAndPriced) {
  App_Build = AppBuild::Qel_RER3;
  Dialog_Script script;
  script.Input("");  // every stay, not one name
  Drg_SetGrouper(nullptr);
  const HookTable hooks = DrgProgram_Hooks();
  FrmDRG w;
  w.Form_Load();
  ASSERT_FALSE(w.Unloaded()) << script.Messages().join("|").toStdString();
  w.show();
  QTest::mouseClick(w.CmdTool[0], Qt::LeftButton);  // 열기
  ASSERT_EQ(w.SpList->MaxRows(), 1) << script.Messages().join("|").toStdString();
  // the claim month's rates of the demo's fee master (codes in capitals) as of 2026
  EXPECT_FLOAT_EQ(w.Point_Danga, 97.0f);
  EXPECT_FLOAT_EQ(w.Kasan_Rate, 15);
  EXPECT_FLOAT_EQ(w.Bonin_Rate, 30);
  EXPECT_FLOAT_EQ(w.Zx121_Rate, 50);
  EXPECT_EQ(w.Zx153_Rate, Currency::FromWon(50));
  EXPECT_EQ(w.Zx154_Rate, Currency::FromWon(10));
  // the stay's days from the first of the month to today, as the ward bills them
  EXPECT_EQ(int(Val(w.SpList->GetText(1, DrgCol_Days))), kToday.day());
  Click(w.SpListView, 1, 2);
  EXPECT_EQ(Trim(w.SpBody[1]->GetText(1, 2)), "15710") << script.Messages().join("|").toStdString();
  EXPECT_EQ(Trim(w.SpBody[1]->GetText(2, 2)), "충수절제술");
  EXPECT_GT(Val(w.SpBody[1]->GetText(3, 2)), 0);  // 총진료비
  EXPECT_GT(Val(w.SpBody[1]->GetText(5, 2)), 0);  // 청구액
  QTest::mouseClick(w.CmdComplete, Qt::LeftButton);
  EXPECT_EQ(Trim(w.SpList->GetText(1, DrgCol_DrgNo)), "15710");
  w.close();
}

// The claim statistics of the demo's last month read the claim database the demo's claim run made.
TEST_F(DemoRoads, ClaimStatisticsListTheDemosMonth) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  Dialog_Script& script = program.script;
  FrmTbl5* w = ClaimStats_November(main);
  ASSERT_TRUE(w);
  QTest::mouseClick(w->Cmdmain[4], Qt::LeftButton);  // 열기
  // the insured outpatients' statements of November, about two hundred
  EXPECT_GT(Val(w->Sptbl[0]->GetValue(3, 3)), 150) << script.Messages().join("|").toStdString();
  EXPECT_GT(Val(w->Sptbl[0]->GetValue(3, 5)), 0);
  // The demo claimed November as a whole month: the differential-fee figures are that claim's, and a
  // week's choice finds neither statements nor consultations of that week.
  const Spread& cha = *w->SpCha[0];
  EXPECT_GT(Val(cha.GetText(1, 2)), 0);
  EXPECT_GT(Val(cha.GetText(4, 2)), 0);
  EXPECT_GT(Val(cha.GetText(10, 2)), 0);
  w->ComboWeek->setCurrentIndex(1);
  QTest::mouseClick(w->Cmdmain[4], Qt::LeftButton);
  EXPECT_EQ(Val(w->Sptbl[0]->GetValue(13, 3)) + Val(w->Sptbl[0]->GetValue(14, 3)), 0);
  for (int r : {1, 4, 8, 10}) EXPECT_EQ(Val(cha.GetText(r, 2)), 0) << r;
  main.close();
}

// The drug and fee window: the stock's use of a drug in the demo's month is what the usage search
// counts from the same order pages.
TEST_F(DemoRoads, DrugStockUseIsTheMonthsUsage) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  FrmTable& main = program.main;
  auto* w = program.Open<FrmTbl2>(4);
  ASSERT_TRUE(w);
  // the usage tab: November, the drug 643004 in the search list, the use per drug
  w->TabTbl->setCurrentIndex(1);
  w->SDate[0]->setDate(QDate(2026, 11, 1));
  w->SDate[1]->setDate(QDate(2026, 11, 30));
  w->UseList[2]->clear();
  w->UseList[2]->addItem("643004");
  w->chkOpen[1]->setChecked(true);
  QTest::mouseClick(w->Cmdmain[3], Qt::LeftButton);
  const Spread& perDrug = *w->Sptbl1[1];
  ASSERT_GE(perDrug.MaxRows(), 2) << program.script.Messages().join("|").toStdString();
  ASSERT_EQ(Trim(perDrug.GetText(1, 1)), "643004");
  const double used = Val(perDrug.GetText(1, 4));
  EXPECT_GT(used, 0);
  // the stock tab: the same drug, delivered 310
  w->TabTbl->setCurrentIndex(2);
  QTest::mouseClick(w->Cmdmain[3], Qt::LeftButton);
  const Spread& stock = *w->Sptbl2;
  int row = 0;
  for (int r = 1; r <= stock.MaxRows() && !row; ++r)
    if (Trim(stock.GetText(r, 1)) == "643004") row = r;
  ASSERT_GT(row, 0);
  EXPECT_EQ(Val(stock.GetText(row, 4)), used);
  EXPECT_EQ(Val(stock.GetText(row, 5)), 310 - used);
  main.close();
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// Every claim month and prescription month the demo installs names its patients (name and resident
// number), and the fee master holds the chronic-disease management fee AH200 its windows count.
TEST_F(DemoRoads, DemoFixturesNameTheirPatientsAndTheFeeMasterHoldsAh200) {
  const auto files = [](const QString& prefix) {
    const QFileInfo p(Path_Local(prefix + QStringLiteral("x.mdb")));
    return QDir(p.absolutePath()).entryInfoList({p.fileName().chopped(5) + QStringLiteral("*.mdb")}, QDir::Files);
  };
  int asks = 0, pss = 0;
  for (const QFileInfo& f : files(Trim(Setup_ReadMain(33)))) {
    auto db = Database::Open(f.absoluteFilePath(), Database::ReadOnly);
    ASSERT_TRUE(db) << f.fileName().toStdString();
    if (!db->TableExists("ask_head")) continue;
    ++asks;
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM ask_head WHERE trim(coalesce(Jumin, '')) = '' OR trim(coalesce(Nm, '')) = ''").toInt(), 0)
        << f.fileName().toStdString();
  }
  for (const QFileInfo& f : files(Trim(Setup_ReadMain(350)))) {
    auto db = Database::Open(f.absoluteFilePath(), Database::ReadOnly);
    ASSERT_TRUE(db) << f.fileName().toStdString();
    if (!db->TableExists("pshead")) continue;
    ++pss;
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM pshead WHERE trim(coalesce(pnm, '')) = ''").toInt(), 0) << f.fileName().toStdString();
  }
  EXPECT_GE(asks, 3);  // last month, the month before and the psychiatric month
  EXPECT_GE(pss, 1);
  auto medi = Database::Open(Trim(Setup_ReadMain(23)) + QStringLiteral(".mdb"), Database::ReadOnly);
  ASSERT_TRUE(medi);
  EXPECT_GE(medi->Scalar("SELECT count(*) FROM medi WHERE ycode5 = 'AH200'").toInt(), 1);
}

}  // namespace
}  // namespace qel::test
