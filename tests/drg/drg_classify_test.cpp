// Classification in the DRG main window: the grouper hand-over (simulator and a real program), the
// result rows, completing, cancelling and the automatic run, the code grids' keys and right click,
// and the list's name search.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QToolButton>
#include <QTest>
#include <memory>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_master.h"
#include "drg/drg_price.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/outside/drg_grouper.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drg_classify_test {

const QString kGrouper = QStringLiteral("c:\\drg2002");

class DrgClassify : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Hosp_Kind = false;
    Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    App_EndHook = [] {};
    Setup_Ary(2) = QStringLiteral("12345678");
    Setup_Ary(13) = QStringLiteral("04.의원");
    Setup_Ary(22) = QStringLiteral("c:\\t\\dis");
    Setup_Ary(23) = QStringLiteral("c:\\t\\medi");
    Setup_Ary(310) = QStringLiteral("c:\\t\\drg");
    QDir().mkpath(root_->Local(QStringLiteral("c:\\t\\drg")));
    DrgIni_Folder = kGrouper;
    DrgIni_Program = QStringLiteral("drg2002.exe");
    DrgIni_InFile = QStringLiteral("drg2002.in");
    DrgIni_OutFile = QStringLiteral("drg2002.out");
    DrgIni_FeeDb = QStringLiteral("c:\\qel\\drg.mdb");
    ASSERT_TRUE(DrgGrouper_SimInstall(kGrouper, DrgIni_Program));
    auto sim = std::make_unique<DrgGrouperSim>();
    sim_ = sim.get();
    Drg_SetGrouper(std::move(sim));
    {
      auto db = Database::Open(QStringLiteral("c:\\qel\\drg2008.mdb"), Database::Create);
      ASSERT_TRUE(db);
      ASSERT_TRUE(db->Exec(QStringLiteral("create table drg (code text collate rtrim, name text, avgdays real, mindays real, "
                                          "maxdays real, fixrate real, actrate real, matrate real, point1 real, "
                                          "point2 real, point3 real, point4 real, jumdang real, jumdang3 real, jumdang4 real)")));
      ASSERT_TRUE(db->Exec(QStringLiteral("insert into drg values ('15710', '충수절제술', 6, 3, 10, 0.3, 0, 0, 0, 0, 0, 1000, "
                                          "0, 0, 60)")));
    }
    {
      auto dis = Database::Open(QStringLiteral("c:\\t\\dis.mdb"), Database::Create);
      ASSERT_TRUE(dis);
      ASSERT_TRUE(dis->Exec(QStringLiteral("create table dis (code text, mycode text, nmk text)")));
      ASSERT_TRUE(dis->Exec(QStringLiteral("insert into dis values ('K35.8', '', '급성 충수염')")));
    }
    Drg_CurRow = 0;
    w_ = std::make_unique<FrmDRG>();
    w_->CmbFind[0]->addItems({QStringLiteral("2002년"), QStringLiteral("2008년")});
    w_->CmbFind[0]->setCurrentIndex(1);
    for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    w_->CmbFind[1]->setCurrentIndex(2);
    w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구"), QStringLiteral("1.보완청구")});
    w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험"), QStringLiteral("1.보훈국비")});
    Drg_LoadLayout(DrgForm::F066, QStringLiteral("2008"));
  }
  void TearDown() override {
    w_.reset();
    Drg_SetGrouper(nullptr);
    DrgGrouper_TimeoutMs = 30000;
    App_EndHook = nullptr;
    Setup_Ary.Clear();
    Drg_CurRow = 0;
    Drg_MasterOpened.clear();
    Drg_MasterSaved.clear();
    App_Build = AppBuild::Qel;
    script_.reset();
    root_.reset();
  }
  // A stay of the list: its name, chart number, main diagnosis and first procedure, 5 days in March 2008.
  int Stay(const QString& name, const QString& chart, const QString& dx, const QString& proc = QString()) {
    Spread* l = w_->SpList;
    const int r = l->MaxRows() + 1;
    l->SetMaxRows(r);
    l->SetText(r, DrgCol_InsurerLabel, QStringLiteral("4공단"));
    l->SetText(r, DrgCol_Name, name);
    l->SetText(r, DrgCol_Institution, QStringLiteral("12345678"));
    l->SetText(r, DrgCol_InsurerKind, QStringLiteral("4"));
    l->SetText(r, DrgCol_Patient, name);
    l->SetText(r, DrgCol_Jumin, QStringLiteral("7001011234567"));
    l->SetText(r, DrgCol_Dis1, dx);
    l->SetText(r, DrgCol_Proc1, proc);
    l->SetText(r, DrgCol_AdmitDate, QStringLiteral("20080303"));
    l->SetText(r, DrgCol_Days, QStringLiteral("5"));
    l->SetText(r, DrgCol_Result, QStringLiteral("1"));
    l->SetText(r, DrgCol_ChartNo, chart);
    return r;
  }
  void Click(int row) {
    w_->SpList->SetActiveCell(row, 1);
    w_->SpList_Click(1, row);
  }
  void Rescript() {
    script_.reset();
    script_ = std::make_unique<Dialog_Script>();
  }
  QString Local(const QString& name) { return root_->Local(kGrouper + QStringLiteral("\\") + name); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
  DrgGrouperSim* sim_ = nullptr;
};

TEST_F(DrgClassify, InputLineOfTheGrouper) {
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  w_->SpList->SetText(r, DrgCol_Jumin, QStringLiteral("700101-1234567"));
  w_->SpList->SetText(r, DrgCol_Dis1 + 1, QStringLiteral("K650"));
  w_->SpList->SetText(r, DrgCol_Dis1 + 2, QStringLiteral("E119"));
  w_->SpList->SetText(r, DrgCol_Days, QStringLiteral("7"));
  w_->SpList->SetText(r, DrgCol_AdmitDate, QString());
  w_->ChkFind->setChecked(true);  // load the stay without grouping it
  Click(r);
  QString line = w_->SndtoDRGtmp();
  ASSERT_EQ(line.size(), 214);
  EXPECT_EQ(line.left(8), QStringLiteral("12345678"));
  EXPECT_EQ(line.mid(8, 6), QStringLiteral("700101"));
  EXPECT_EQ(line.mid(14, 7), QStringLiteral("1234567"));  // the dash drops off the zero-filled field
  EXPECT_EQ(line.mid(21, 8), QStringLiteral("00000000"));
  EXPECT_EQ(line.mid(29, 3), QStringLiteral("007"));
  EXPECT_EQ(line.mid(33, 15), QStringLiteral("K358 K650 E119 "));
  EXPECT_EQ(line.mid(48, 35), QString(35, QLatin1Char(' ')));
  EXPECT_EQ(line.mid(83, 5), QStringLiteral("Q2860"));
  EXPECT_EQ(line.mid(188), QString(26, QLatin1Char(' ')));
  // a claim year before 2003 had a grouper of 196 characters
  Drg_LoadLayout(DrgForm::F066, QStringLiteral("2002"));
  line = w_->SndtoDRGtmp();
  EXPECT_EQ(line.size(), 196);
}

TEST_F(DrgClassify, GrouperAnswerPricedIntoTheResultRows) {
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  Click(r);
  ASSERT_EQ(sim_->inputs.size(), 1);
  EXPECT_EQ(sim_->inputs[0].size(), 214);
  QFile in(Local(QStringLiteral("drg2002.in")));
  ASSERT_TRUE(in.open(QIODevice::ReadOnly));
  EXPECT_TRUE(in.readAll().endsWith("\r\n"));
  Spread* res = w_->SpBody[1];
  EXPECT_EQ(res->GetText(1, 2), QStringLiteral("15710"));
  EXPECT_EQ(res->GetText(2, 2), QStringLiteral("충수절제술"));
  EXPECT_EQ(res->GetText(3, 2), QStringLiteral("0000058600"));
  EXPECT_EQ(res->GetText(4, 2), QStringLiteral("0000010590"));
  EXPECT_EQ(res->GetText(5, 2), QStringLiteral("0000048010"));
  EXPECT_EQ(res->GetText(6, 2), QStringLiteral("0"));
  EXPECT_EQ(w_->SpBody[2]->GetText(1, 2), QStringLiteral("60"));
  EXPECT_TRUE(w_->CmdReDRG->isEnabled());
  EXPECT_TRUE(w_->SpListView->isEnabled());
  // nothing reaches the list before the stay is completed
  EXPECT_TRUE(w_->SpList->GetText(r, DrgCol_DrgNo).isEmpty());
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(DrgClassify, GrouperFailuresAndStaleOutput) {
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  w_->SpList->SetText(r, DrgCol_DrgNo, QStringLiteral("88888"));
  struct Case {
    DrgGrouperSim::Answer answer;
    QString fixed;
    QString row1, message;
  };
  const QString noNumber = QStringLiteral("DRG분류프로그램이 DRG번호를 주지 않았습니다. 입원일수와 상병, 처치 코드를 확인하세요.");
  const Case cases[] = {
      // an answer shorter than 191 characters names no DRG: row 1 keeps the loaded number, and the
      // stay left without a group is told, not priced as an empty DRG
      {DrgGrouperSim::Short, {}, QStringLiteral("88888"), noNumber},
      {DrgGrouperSim::Blank, {}, QStringLiteral("88888"), noNumber},
      // a number the fee file does not have is told with the file
      {DrgGrouperSim::Fixed, QStringLiteral("99999"), QString(),
       QStringLiteral("DRG번호 99999는 DRG수가파일에 없습니다.\r\n") + Drg_FeeDbFile(DrgIni_FeeDb, QStringLiteral("2008"))},
      // the output of an earlier run is removed before the grouper starts, so none is read
      {DrgGrouperSim::NoFile, {}, QStringLiteral("88888"), QStringLiteral("DRG분류파일이 없거나 경로가 잘못되었습니다.")},
  };
  for (const Case& c : cases) {
    QFile stale(Local(QStringLiteral("drg2002.out")));
    ASSERT_TRUE(stale.open(QIODevice::WriteOnly));
    stale.write(QByteArray(190, ' ') + "15710 \r\n");
    stale.close();
    sim_->answer = c.answer;
    sim_->fixed = c.fixed;
    Rescript();
    Click(r);
    EXPECT_EQ(w_->SpBody[1]->GetText(1, 2), c.row1) << int(c.answer);
    EXPECT_NE(w_->SpBody[1]->GetText(2, 2), QStringLiteral("충수절제술")) << int(c.answer);
    EXPECT_EQ(w_->SpBody[1]->GetText(3, 2), QStringLiteral("0000000000")) << int(c.answer);
    EXPECT_EQ(script_->Messages().join('|'), c.message) << int(c.answer);
  }
}

TEST_F(DrgClassify, ProgramNamesOutsideTheGrouperFolderStartNothing) {
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  // a program beside the grouper's folder that a crafted qel_rer3.ini could name
  ASSERT_TRUE(DrgGrouper_SimInstall(QStringLiteral("c:\\"), QStringLiteral("evil.exe")));
  ASSERT_TRUE(DrgGrouper_SimInstall(QStringLiteral("c:\\drg2002\\sub"), QStringLiteral("drg2002.exe")));
  for (const QString& name : {QStringLiteral("..\\evil.exe"), QStringLiteral("c:\\evil.exe"), QStringLiteral("sub\\drg2002.exe"),
                              QStringLiteral("sub/drg2002.exe"), QStringLiteral(".."), QStringLiteral("missing.exe")}) {
    DrgIni_Program = name;
    Rescript();
    Click(r);
    EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("DRG분류프로그램이 없거나 경로가 잘못되었습니다.")})
        << name.toStdString();
  }
  EXPECT_TRUE(sim_->inputs.isEmpty());
  EXPECT_FALSE(QFile::exists(Local(QStringLiteral("drg2002.in"))));
  // the real back-end refuses them too, before writing anything
  DrgGrouper real;
  QString answer;
  EXPECT_EQ(real.Group({kGrouper, QStringLiteral("..\\evil.exe"), QStringLiteral("drg2002.in"), QStringLiteral("drg2002.out")},
                       QStringLiteral("x"), &answer),
            DrgGroupResult::NoProgram);
  EXPECT_FALSE(QFile::exists(Local(QStringLiteral("drg2002.in"))));
}

TEST_F(DrgClassify, RealGrouperRunsInItsFolderAndIsAwaited) {
  // a grouper that answers from its own folder after a moment, and one that never ends
  const auto script = [this](const QString& name, const QByteArray& body) {
    QFile f(Local(name));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("#!/bin/sh\n" + body);
    f.close();
    f.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
  };
  script(QStringLiteral("answer.sh"),
         "sleep 0.3\nprintf '%-190s15710 \\r\\n' \"$(head -c 20 drg2002.in)\" > drg2002.out\n");
  script(QStringLiteral("hang.sh"), "exec sleep 30\n");
  DrgGrouper real;
  QString answer;
  const DrgGrouperFiles files{kGrouper, QStringLiteral("answer.sh"), QStringLiteral("drg2002.in"), QStringLiteral("drg2002.out")};
  ASSERT_EQ(real.Group(files, QStringLiteral("12345678LINE"), &answer), DrgGroupResult::Ok);
  EXPECT_EQ(answer.mid(190, 6), QStringLiteral("15710 "));
  EXPECT_TRUE(answer.startsWith(QStringLiteral("12345678LINE")));
  DrgGrouper_TimeoutMs = 500;
  EXPECT_EQ(real.Group({kGrouper, QStringLiteral("hang.sh"), files.inFile, files.outFile}, QStringLiteral("x"), &answer),
            DrgGroupResult::TimedOut);
  // in the window a grouper that times out leaves the stay's row as it was, and its result grid
  // without the number loaded, which no grouping stands behind now
  Drg_SetGrouper(std::make_unique<DrgGrouper>());
  sim_ = nullptr;
  DrgIni_Program = QStringLiteral("hang.sh");
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  w_->SpList->SetText(r, DrgCol_DrgNo, QStringLiteral("88888"));
  Click(r);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("DRG분류프로그램이 응답하지 않습니다. 분류를 다시 하세요.")});
  EXPECT_EQ(w_->SpBody[1]->GetText(1, 2), QString());
  EXPECT_EQ(w_->SpList->GetText(r, DrgCol_DrgNo), QStringLiteral("88888"));
  EXPECT_TRUE(w_->CmdReDRG->isEnabled());
}

// The agency's grouper installed at the path of qel_rer3.ini is what runs, with the line of the stay,
// and its answer is what the window prices; the simulator answers only for the demo's mark.
TEST_F(DrgClassify, InstalledGrouperIsRunAndItsAnswerUsed) {
  const HookTable hooks = DrgProgram_Hooks();
  Drg_SetGrouper(nullptr);
  sim_ = nullptr;
  const QString program = kGrouper + QStringLiteral("\\drg2002.exe");
  ASSERT_TRUE(QFile::remove(Local(QStringLiteral("drg2002.exe"))));
  // it keeps what it read and repeats the line with 15710 at 191-196
  ASSERT_TRUE(StandIn_Install(program,
                              "cp drg2002.in seen.in\nhead -c 190 drg2002.in > drg2002.out\n"
                              "printf '15710 ' >> drg2002.out\ntail -c +197 drg2002.in >> drg2002.out\n"));
  // a diagnosis the simulator's table leaves without a number
  const int r = Stay(QStringLiteral("라마바"), QStringLiteral("1002"), QStringLiteral("J029"));
  w_->resize(1200, 800);
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  SpreadView* list = Grid_View(w_.get(), w_->SpList);
  ASSERT_TRUE(list);
  ASSERT_TRUE(Grid_Click(list, r, DrgCol_Name, Qt::LeftButton));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !StandIn_Runs(program).isEmpty(); }, 10000));
  EXPECT_EQ(StandIn_Runs(program), QStringList{QStringLiteral("ran ")});
  QFile seen(Local(QStringLiteral("seen.in")));
  ASSERT_TRUE(seen.open(QIODevice::ReadOnly));
  EXPECT_EQ(seen.readAll(), Cp949_Encode(w_->SndtoDRGtmp()) + "\r\n");
  EXPECT_EQ(w_->SpBody[1]->GetText(1, 2), QStringLiteral("15710"));
  EXPECT_EQ(w_->SpBody[1]->GetText(2, 2), QStringLiteral("충수절제술"));
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join('|').toStdString();

  // the demo's installation: the simulator's table answers, the stand-in is not run
  ASSERT_TRUE(QFile::remove(Local(QStringLiteral("drg2002.exe"))));
  ASSERT_TRUE(DrgGrouper_SimInstall(kGrouper, DrgIni_Program));
  const qsizetype before = Drg_Simulator().inputs.size();
  const int k = Stay(QStringLiteral("가나다"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  ASSERT_TRUE(Grid_Click(list, k, DrgCol_Name, Qt::LeftButton));
  EXPECT_EQ(Drg_Simulator().inputs.size(), before + 1);
  EXPECT_EQ(w_->SpBody[1]->GetText(1, 2), QStringLiteral("15710"));
  EXPECT_EQ(StandIn_Runs(program).size(), 1);

  // no program there: told, nothing answered in its place
  ASSERT_TRUE(QFile::remove(Local(QStringLiteral("drg2002.exe"))));
  ASSERT_TRUE(Grid_Click(list, r, DrgCol_Name, Qt::LeftButton));
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("DRG분류프로그램이 없거나 경로가 잘못되었습니다.")});
  EXPECT_EQ(Drg_Simulator().inputs.size(), before + 1);
}

TEST_F(DrgClassify, MissingFeeDatabaseIsTold) {
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  w_->SpList->SetText(r, DrgCol_AdmitDate, QStringLiteral("20060303"));
  Click(r);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("DRG수가파일이 없거나 경로가 잘못되었습니다.\r\n") +
                                             Drg_FeeDbFile(DrgIni_FeeDb, QStringLiteral("2006"))});
  EXPECT_TRUE(w_->SpBody[1]->GetText(1, 2).isEmpty());
  EXPECT_EQ(w_->SpBody[1]->GetText(5, 2), QStringLiteral("0000000000"));
}

TEST_F(DrgClassify, CompleteCancelAndAutomaticRun) {
  const int a = Stay(QStringLiteral("가나다"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  const int b = Stay(QStringLiteral("라마바"), QStringLiteral("1002"), QStringLiteral("J029"));
  const int c = Stay(QStringLiteral("사아자"), QStringLiteral("1003"), QStringLiteral("K351"), QStringLiteral("Q2860"));
  // a click on the heading leaves no stay: completing does nothing
  w_->SpList_Click(1, 0);
  w_->CmdComplete_Click();
  EXPECT_FALSE(w_->RowMarked(a));
  // with a DRG number the stay is marked and its values reach the row
  Click(a);
  w_->SpBody[0]->SetText(23, 2, QString(120, QLatin1Char('x')));  // a remark longer than its 98 bytes
  w_->CmdComplete_Click();
  EXPECT_TRUE(w_->RowMarked(a));
  EXPECT_EQ(w_->SpList->GetText(a, DrgCol_DrgNo), QStringLiteral("15710"));
  EXPECT_EQ(w_->SpList->GetText(a, DrgCol_Total), QStringLiteral("0000058600"));
  EXPECT_EQ(w_->SpList->GetText(a, DrgCol_Support), QStringLiteral("0"));
  EXPECT_EQ(w_->SpList->GetText(a, DrgCol_Remark).size(), 98);
  EXPECT_TRUE(w_->CmdDelete->isEnabled());
  // without a DRG number it stays white
  Click(b);
  w_->CmdComplete_Click();
  EXPECT_FALSE(w_->RowMarked(b));
  // cancel acts on the stay shown, even after a name search moved the list to another row
  Click(a);
  EXPECT_TRUE(w_->CmdDelete->isEnabled());
  w_->TxtFindList->setText(QStringLiteral("라마바"));
  w_->TxtFindList_KeyDown(13, 0);
  EXPECT_EQ(w_->SpList->ActiveRow(), b);
  w_->CmdDelete_Click();
  EXPECT_FALSE(w_->RowMarked(a));
  EXPECT_FALSE(w_->CmdDelete->isEnabled());
  EXPECT_EQ(w_->SpList->GetText(a, DrgCol_DrgNo), QStringLiteral("15710"));  // the values stay

  // the automatic run groups, prices and completes every stay, then tells it, naming the stay the
  // grouper left without a group (no message for each stay on the way)
  Rescript();
  w_->CmdAuto_Click();
  EXPECT_TRUE(w_->RowMarked(a));
  EXPECT_FALSE(w_->RowMarked(b));
  EXPECT_TRUE(w_->RowMarked(c));
  EXPECT_EQ(sim_->inputs.size(), 6);
  EXPECT_EQ(w_->SpList->GetText(c, DrgCol_DrgNo), QStringLiteral("15710"));
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_TRUE(script_->Shown()[0].text.startsWith(QStringLiteral("자동분류완료 (2건 분류). DRG번호를 받지 못한 입원 1건:\r\n라마바 (1002): ")))
      << script_->Shown()[0].text.toStdString();
  EXPECT_EQ(script_->Shown()[0].title, QStringLiteral("분류완료"));
  // a month the grouper groups none of is not reported as done
  sim_->answer = DrgGrouperSim::Blank;
  Rescript();
  w_->CmdAuto_Click();
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_TRUE(script_->Shown()[0].text.startsWith(QStringLiteral("분류된 입원이 없습니다. DRG번호를 받지 못한 입원 3건:\r\n가나다 (1001): ")))
      << script_->Shown()[0].text.toStdString();
  EXPECT_FALSE(script_->Shown()[0].text.contains(QStringLiteral("자동분류완료")));
  sim_->answer = DrgGrouperSim::Table;
  // an empty list says it at once
  w_->SpList->SetMaxRows(0);
  Rescript();
  w_->CmdAuto_Click();
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("자동분류완료")});
}

TEST_F(DrgClassify, SpecialCodeStoredByPricingSurvivesCompletion) {
  // the earlier build binds special code 2 to header row 24
  App_Build = AppBuild::Qel_RER3_200803;
  w_ = std::make_unique<FrmDRG>();
  w_->CmbFind[0]->addItems({QStringLiteral("2008년")});
  for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  w_->CmbFind[1]->setCurrentIndex(2);
  w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구")});
  w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험")});
  w_->Zx154_Rate = Currency::FromWon(10);
  const int r = Stay(QStringLiteral("아이"), QStringLiteral("2001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  const int other = Stay(QStringLiteral("어른"), QStringLiteral("2002"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  w_->SpList->SetText(r, DrgCol_Jumin, QStringLiteral("0401013000000"));
  w_->SpList->SetText(r, DrgCol_Special1, QStringLiteral("V193"));
  Click(r);
  EXPECT_EQ(w_->SpList->GetText(r, DrgCol_Special2), QStringLiteral("F004"));
  EXPECT_EQ(w_->SpBody[0]->GetText(24, 2), QStringLiteral("F004"));
  EXPECT_EQ(w_->SpBody[1]->GetText(6, 2), QStringLiteral("0000000000"));
  EXPECT_EQ(w_->SpBody[1]->GetText(7, 2), QStringLiteral("0000000000"));
  // a name search moves the list, not the stay that is priced
  w_->TxtFindList->setText(QStringLiteral("어른"));
  w_->TxtFindList_KeyDown(13, 0);
  ASSERT_EQ(w_->SpList->ActiveRow(), other);
  w_->CmdReDRG_Click();
  w_->CmdComplete_Click();
  EXPECT_EQ(w_->SpList->GetText(r, DrgCol_Special2), QStringLiteral("F004"));
  EXPECT_EQ(w_->SpList->GetText(r, DrgCol_Share), QStringLiteral("0000005290"));
  EXPECT_TRUE(w_->SpList->GetText(other, DrgCol_Special1).isEmpty());
  EXPECT_FALSE(w_->RowMarked(other));
}

TEST_F(DrgClassify, CodeGridKeysAndRightClick) {
  const int r = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("K35.8"));
  w_->ChkFind->setChecked(true);
  Click(r);
  Spread* dx = w_->SpSelect[0];
  // loading looked the diagnosis up: its name and its standard code without the dot
  EXPECT_EQ(dx->GetText(1, 1), QStringLiteral("K358"));
  EXPECT_EQ(dx->GetText(1, 2), QStringLiteral("급성 충수염"));
  dx->SetText(2, 1, QStringLiteral("K358"));
  dx->SetActiveCell(2, 1);
  int key = 13;
  emit dx->KeyDown(key, 0);
  EXPECT_EQ(dx->GetText(2, 1), QStringLiteral("K358"));
  EXPECT_EQ(dx->GetText(2, 2), QStringLiteral("급성 충수염"));
  // the approach letters have no lookup
  Spread* ap = w_->SpSelect[4];
  ap->SetText(1, 1, QStringLiteral("L"));
  ap->SetText(1, 2, QStringLiteral("그대로"));
  ap->SetActiveCell(1, 1);
  key = 13;
  emit ap->KeyDown(key, 0);
  EXPECT_EQ(ap->GetText(1, 2), QStringLiteral("그대로"));

  // a right click on row 4 makes it the main diagnosis; the rows above move down
  for (int i = 1; i <= 10; ++i) dx->SetText(i, 1, QStringLiteral("D%1").arg(i));
  dx->SetText(4, 2, QStringLiteral("넷째"));
  emit dx->RightClick(0, 1, 4, 0, 0);
  QStringList codes;
  for (int i = 1; i <= 10; ++i) codes << dx->GetText(i, 1);
  EXPECT_EQ(codes.join(','), QStringLiteral("D4,D1,D2,D3,D5,D6,D7,D8,D9,D10"));
  EXPECT_EQ(dx->GetText(1, 2), QStringLiteral("넷째"));
  // double clicks and empty rows do nothing
  emit dx->RightClick(1, 1, 5, 0, 0);
  dx->SetText(6, 1, QStringLiteral("  "));
  emit dx->RightClick(0, 1, 6, 0, 0);
  EXPECT_EQ(dx->GetText(1, 1), QStringLiteral("D4"));

  // Tab moves to the next code grid, from the last back to the first
  w_->show();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w_.get()));
  w_->SpSelectView[4]->setFocus();
  key = 9;
  emit ap->KeyDown(key, 0);
  EXPECT_EQ(key, 0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return w_->SpSelectView[0]->hasFocus(); }));
  key = 9;
  emit dx->KeyDown(key, 0);
  EXPECT_TRUE(QTest::qWaitFor([this] { return w_->SpSelectView[1]->hasFocus(); }));
}

TEST_F(DrgClassify, NameSearchWrapsAndSkipsTheActiveRow) {
  Stay(QStringLiteral("김철수"), QStringLiteral("1"), QStringLiteral("K358"));
  Stay(QStringLiteral("이영희"), QStringLiteral("2"), QStringLiteral("K358"));
  Stay(QStringLiteral("김철수"), QStringLiteral("3"), QStringLiteral("K358"));
  Stay(QStringLiteral("박민수"), QStringLiteral("4"), QStringLiteral("K358"));
  Spread* l = w_->SpList;
  const auto find = [this](const QString& text) {
    w_->TxtFindList->setText(text);
    QTest::keyClick(w_->TxtFindList, Qt::Key_Return);
    return w_->SpList->ActiveRow();
  };
  l->SetActiveCell(3, 1);
  EXPECT_EQ(find(QStringLiteral(" 김철수 ")), 1);  // wraps to the upper one
  EXPECT_EQ(l->ActiveCol(), DrgCol_Name);
  EXPECT_EQ(find(QStringLiteral("김철수")), 3);
  l->SetActiveCell(4, 1);
  EXPECT_EQ(find(QStringLiteral("박민수")), 4);  // only the active row carries it: not found
  EXPECT_EQ(find(QStringLiteral("없는사람")), 4);
  EXPECT_EQ(w_->TxtFindList->selectedText(), QStringLiteral("없는사람"));
  // nothing is loaded into the body by the search
  EXPECT_EQ(Drg_CurRow, 0);
}

// Fields of a claim line by the layout of its column (the bytes of code page 949), trimmed.
QStringList Claim_Fields(int column, const QByteArray& line) {
  QStringList out;
  int at = 0;
  QString type;
  int width = 0;
  for (int f = 1; Drg_LayoutField(f, column, &type, &width); ++f) {
    out << Cp949_Decode(line.mid(at, width)).trimmed();
    at += width;
  }
  return out;
}

// The claim road over two stays grouped, priced and completed by the window: the stay whose DRG the
// fee database does not price stays out of every claim file, and the run names it at its end with its
// chart number, name, period and why.
TEST_F(DrgClassify, ClaimLeavesOutAnUnpricedStayAndNamesIt) {
  const HookTable hooks = DrgProgram_Hooks();
  {
    // a group of the fee file without points: priced 0
    auto db = Database::Open(QStringLiteral("c:\\qel\\drg2008.mdb"), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec(QStringLiteral("insert into drg values ('16100', '서혜부 탈장', 3, 1, 6, 0, 0, 0, 0, 0, 0, 0, "
                                              "0, 0, 0)")));
  }
  w_->show();
  w_->CmbFind[3]->addItems({QStringLiteral("0.디스켓청구"), QStringLiteral("1.EDI청구")});
  w_->CmbFind[3]->setCurrentIndex(1);
  const int a = Stay(QStringLiteral("가나다"), QStringLiteral("1001"), QStringLiteral("K358"), QStringLiteral("Q2860"));
  const int b = Stay(QStringLiteral("라마바"), QStringLiteral("1002"), QStringLiteral("K409"), QStringLiteral("Q2800"));
  for (int r : {a, b}) {
    Click(r);
    QTest::mouseClick(w_->CmdComplete, Qt::LeftButton);
    ASSERT_TRUE(w_->RowMarked(r)) << script_->Messages().join("|").toStdString();
  }
  ASSERT_EQ(w_->SpList->GetText(b, DrgCol_DrgNo), QStringLiteral("16100"));
  ASSERT_EQ(Val(w_->SpList->GetText(b, DrgCol_Total)), 0);
  const QString total = QString::number(qint64(Val(w_->SpList->GetText(a, DrgCol_Total))));
  ASSERT_GT(Val(total), 0);

  Rescript();
  script_->Input(QStringLiteral("1"));
  QTest::mouseClick(w_->CmdTool[1], Qt::LeftButton);  // 저장
  const auto lines = [this](const QString& kind) {
    QFile f(root_->Local(QStringLiteral("c:\\t\\drg\\2008030010") + kind));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << kind.toStdString();
    QList<QByteArray> l = f.readAll().split('\n');
    l.removeAll(QByteArray());
    for (QByteArray& x : l) x.chop(1);  // CR
    return l;
  };
  // one statement, the priced stay's, in the statement file and the header's count and sums
  const QList<QByteArray> d1 = lines(QStringLiteral("D020.1"));
  ASSERT_EQ(d1.size(), 1);
  const QStringList s = Claim_Fields(DrgLay_D0201, d1[0]);
  EXPECT_EQ(s[1].toInt(), 1);                                // statement serial
  EXPECT_EQ(s[13], QStringLiteral("가나다"));                 // patient
  EXPECT_EQ(s[20].toInt(), 15710);                           // DRG number
  EXPECT_EQ(QString::number(s[22].toLongLong()), total);     // total fee
  const QList<QByteArray> h = lines(QStringLiteral("H010"));
  ASSERT_EQ(h.size(), 1);
  const QStringList hf = Claim_Fields(DrgLay_H010, h[0]);
  EXPECT_EQ(hf[13].toInt(), 1);                              // statements
  EXPECT_EQ(QString::number(hf[14].toLongLong()), total);    // their total fees
  EXPECT_EQ(lines(QStringLiteral("D020.2")).size(), 1);
  for (const QByteArray& l : lines(QStringLiteral("D020.3"))) EXPECT_EQ(Claim_Fields(DrgLay_D0203, l)[1].toInt(), 1);
  EXPECT_EQ(w_->SpHead->GetText(11, 3), QStringLiteral("1"));
  // told at the end of the run: saved, then the stay left out with its period and why
  const QStringList said = script_->Messages();
  ASSERT_EQ(said.size(), 2) << said.join("|").toStdString();
  EXPECT_EQ(said[0], QStringLiteral("저장완료        "));
  EXPECT_EQ(said[1], QStringLiteral("청구파일에 넣지 않은 분류완료 입원 1건:\r\n"
                                    "챠트번호 1002 라마바 2008-03-03~2008-03-07: 진료비가 계산되지 않아 총진료비가 0원입니다 "
                                    "(DRG번호 16100)\r\n진료비를 계산하고 분류완료한 뒤 다시 저장하세요."));
}

}  // namespace drg_classify_test
}  // namespace qel::test
