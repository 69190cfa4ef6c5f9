// The chart window's pictures against the capture program's simulator: the capture button and its
// wait, F8 keystrokes into the program's own window only, the picture set keeping each memo with its
// picture, tabs and memo columns past ten, the visit's stored pictures loaded, stored at the save,
// opened and deleted from the list with the unsaved captures kept.
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "chart/capture.h"
#include "chart/chart_side.h"
#include "platform/db/database.h"
#include "platform/outside/capture_program.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "tests/chart/capture_fixture.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

class CaptureWindow : public ChartTest {
 public:
  void SetUp() override {
    ChartTest::SetUp();
    Capture_Program_Set(&sim_);
    Capture_Set = CaptureSet();
    root_->WriteFile("C:\\QEL\\CAP\\capture.exe", "program");
    Settings({{32, "C:\\QEL\\DB\\GRAPH"}, {40, "C:\\QEL\\PIC"}, {250, "1.일반 MPEG 보드"},
              {251, "C:\\QEL\\CAP\\capture.exe"}, {252, ", %c,"}});
    QDir().mkpath(root_->Local("C:\\QEL\\PIC"));
    Capture_MakeDb();
    if (HasFatalFailure()) return;
    sim_.expected = QStringList{" %c"};
  }
  void TearDown() override {
    Capture_Program_Set(nullptr);
    Capture_Set = CaptureSet();
    Capture_WaitLimitMs = 60000;
    Chart_SideHooks = ChartSideHooks();
    ChartTest::TearDown();
  }
  frmchart& Loaded() {
    DurInstalled(true);
    frmchart& w = Open();
    EXPECT_FALSE(w.Unloaded());
    Chart_SideHooks.Capture_List_Load = [](Spread& s, const QString& c) { Capture_List_Load(s, c); };
    w.ChtMask[0]->SetText("1001");
    w.ChtMask[1]->SetText("20261217");
    w.Text1->setText(QStringLiteral("김환자"));
    Capture_Reset(w);
    w.ChtTab[1]->setCurrentIndex(1);  // the picture page: the visit's stored pictures are loaded
    return w;
  }
  static QImage Pic(QColor c) {
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(c);
    return img;
  }
  static int Count(frmchart& w) { return w.Side->PicCount->text().toInt(); }

  CaptureSimulator sim_;
};

TEST_F(CaptureWindow, F8SendsTheKeysOfSetting252OnlyToTheCaptureProgram) {
  frmchart& w = Loaded();
  // kind 1: the button does nothing
  ASSERT_TRUE(w.findChild<QPushButton*>("CmdCap"));
  w.findChild<QPushButton*>("CmdCap")->click();
  EXPECT_TRUE(sim_.started.isEmpty());
  // F8 on the picture page: started in a normal window, activated, Alt+C and nothing else sent
  w.Form_KeyDown(vbKeyF8, 0);
  EXPECT_EQ(sim_.started, QStringList({"C:\\QEL\\CAP\\CAPTURE.EXE||normal"}));
  QStringList chords;
  for (const QString& k : sim_.sent) chords << SendKeys_Chords(k);
  EXPECT_EQ(chords, QStringList({"alt+c"}));
  EXPECT_EQ(Count(w), 1);
  EXPECT_EQ(w.SpPicMemo->GetText(2, 1), "1");
  EXPECT_EQ(Capture_Set.taskId, sim_.task);
  // the program runs: activated again, not started again
  w.Form_KeyDown(vbKeyF8, 0);
  EXPECT_EQ(sim_.started.size(), 1);
  EXPECT_EQ(Count(w), 2);
  // no picture after the keys: nothing added, nothing said
  sim_.expected = QStringList{"%x"};
  w.Form_KeyDown(vbKeyF8, 0);
  EXPECT_EQ(Count(w), 2);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  // the program's window not in front: nothing is sent, and the user is told
  sim_.expected = QStringList{" %c"};
  sim_.inFront = false;
  const int sent = int(sim_.sent.size());
  w.Form_KeyDown(vbKeyF8, 0);
  EXPECT_EQ(sim_.sent.size(), sent);
  EXPECT_EQ(Count(w), 2);
  ASSERT_EQ(script_->Messages().size(), 1);
  // an undecodable clipboard picture is named, nothing added
  sim_.inFront = true;
  sim_.undecodable = true;
  w.Form_KeyDown(vbKeyF8, 0);
  EXPECT_EQ(Count(w), 2);
  EXPECT_TRUE(script_->Messages().back().contains(QStringLiteral("클립보드")));
  // a missing program is named
  Setup_Ary(251) = "C:\\QEL\\CAP\\gone.exe";
  sim_.Stop();
  w.Form_KeyDown(vbKeyF8, 0);
  EXPECT_EQ(script_->Messages().back(), QStringLiteral("'C:\\QEL\\CAP\\gone.exe' 가 존재하지 않습니다."));
}

TEST_F(CaptureWindow, CaptureButtonWaitsWithALimit) {
  Settings({{250, "2.Snappy 2.0"}});
  frmchart& w = Loaded();
  sim_.mode = CaptureSimulator::Delay;
  sim_.delayLooks = 3;
  w.findChild<QPushButton*>("CmdCap")->click();
  EXPECT_EQ(sim_.started, QStringList({"C:\\QEL\\CAP\\CAPTURE.EXE|/P|min"}));
  EXPECT_EQ(Count(w), 1);
  // never a picture: the wait ends at its limit and says so
  sim_.mode = CaptureSimulator::Never;
  Capture_WaitLimitMs = 0;
  w.findChild<QPushButton*>("CmdCap")->click();
  EXPECT_EQ(Count(w), 1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("기다림")));
}

TEST_F(CaptureWindow, EachMemoStaysWithItsPictureAndTabsGrowPastTen) {
  frmchart& w = Loaded();
  for (int k = 1; k <= 5; ++k) {
    Capture_Add(w, Pic(QColor(k * 40, 0, 0)));
    w.SpPicMemo->SetText(1, k, QStringLiteral("메모%1").arg(k));
  }
  TabSpPic_Click(w, 3);
  Capture_Add(w, Pic(Qt::blue));
  ASSERT_EQ(Capture_Set.pics.size(), 6u);
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(w.SpPicMemo->GetText(1, k), QStringLiteral("메모%1").arg(k));
    EXPECT_EQ(Capture_Set.pics[size_t(k - 1)].memo, QStringLiteral("메모%1").arg(k));
  }
  EXPECT_EQ(w.SpPicMemo->GetText(1, 6), "");
  EXPECT_EQ(w.SpPicMemo->GetText(2, 6), "1");
  EXPECT_EQ(Capture_Set.pics[5].image.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_EQ(Capture_Set.tab, 3);
  for (int k = 7; k <= 11; ++k) Capture_Add(w, Pic(Qt::gray));
  EXPECT_EQ(Capture_Set.tabs, 11);
  EXPECT_EQ(w.SpPicMemo->MaxCols(), 11);
  EXPECT_EQ(w.SpPicMemo->GetText(2, 11), "1");
  EXPECT_EQ(Count(w), 11);
}

TEST_F(CaptureWindow, SaveLoadOpenAndDeleteKeepUnsavedCaptures) {
  frmchart& w = Loaded();
  Capture_Add(w, Pic(Qt::red));
  Capture_Add(w, Pic(Qt::green));
  w.SpPicMemo->SetText(1, 2, QStringLiteral("둘째"));
  // the save stores the marked columns only, each with its memo
  Capture_Save(w, "1001", "20261217", 1, QStringLiteral("첫째"));
  Capture_Save(w, "1001", "20261217", 2, w.SpPicMemo->GetText(1, 2));
  Capture_Save(w, "1001", "20261217", 7, "no picture");  // a mark without a picture stores nothing
  auto db = Database::Open(kCaptureDb, Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT group_concat(Key || '=' || picnm || ':' || picmm, ',') FROM capture").toString(),
            QStringLiteral("20261217^1001^1=C000000001:첫째,20261217^1001^2=C000000002:둘째"));
  // the next patient, and back: the visit's pictures come from the store
  Capture_Reset(w);
  EXPECT_EQ(Count(w), 0);
  w.ChtTab[1]->setCurrentIndex(0);
  w.ChtTab[1]->setCurrentIndex(1);
  ASSERT_EQ(Count(w), 2);
  EXPECT_EQ(w.SpPicMemo->GetText(1, 2), QStringLiteral("둘째"));
  EXPECT_EQ(w.SpPicMemo->GetText(2, 2), "2");
  EXPECT_EQ(w.SpCap->GetText(1, 1), "2026-12-17");
  // a capture not stored yet, then stored picture 1 deleted: the capture stays, after picture 2
  Capture_Add(w, Pic(Qt::blue));
  w.SpPicMemo->SetText(1, 3, QStringLiteral("새것"));
  // by the user's right click on the stored picture's row (the press alone asks nothing)
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  SpreadView* cap = Grid_View(&w, w.SpCap);
  ASSERT_TRUE(cap && cap->isVisible());
  script_->Answer(vbCancel);
  ASSERT_TRUE(Grid_Click(cap, 1, 1));
  EXPECT_EQ(script_->Messages().filter(QStringLiteral("과거화상을 지울까요?")).size(), 1);  // asked once
  EXPECT_EQ(Count(w), 3);
  script_->Answer(vbOK);
  ASSERT_TRUE(Grid_Click(cap, 1, 1));
  ASSERT_EQ(Count(w), 2);
  EXPECT_EQ(w.SpPicMemo->GetText(1, 1), QStringLiteral("둘째"));
  EXPECT_EQ(w.SpPicMemo->GetText(1, 2), QStringLiteral("새것"));
  EXPECT_EQ(w.SpPicMemo->GetText(2, 2), "1");
  EXPECT_EQ(Capture_Set.pics[1].image.pixelColor(0, 0), QColor(Qt::blue));
  EXPECT_TRUE(QFileInfo::exists(root_->Local("C:\\QEL\\PIC\\C000000001.jpg")));  // the file stays
  // the new one at column 2 does not take the row of stored picture 2
  Capture_Save(w, "1001", "20261217", 2, QStringLiteral("새것"));
  EXPECT_EQ(db->Scalar("SELECT group_concat(Key || ':' || picmm, ',') FROM capture").toString(),
            QStringLiteral("20261217^1001^2:둘째,20261217^1001^3:새것"));
  // opening a stored picture shows the plain view over the work view
  SpCap_Click(w, 3, 1);
  EXPECT_FALSE(w.Lead[1]->isHidden());
  EXPECT_TRUE(w.Lead[2]->isHidden());
}


// A stored picture that cannot be deleted (another desk holds the store) is told naming the store and
// stays listed; a listed picture whose file is gone says so when clicked. Both were silent.
TEST_F(CaptureWindow, AFailedDeleteAndAMissingFileAreTold) {
  frmchart& w = Loaded();
  Capture_Add(w, Pic(Qt::red));
  Capture_Save(w, "1001", "20261217", 1, QStringLiteral("첫째"));
  Capture_Reset(w);
  w.ChtTab[1]->setCurrentIndex(0);
  w.ChtTab[1]->setCurrentIndex(1);
  ASSERT_EQ(w.SpCap->GetText(1, 3), "C000000001");
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  SpreadView* cap = Grid_View(&w, w.SpCap);
  ASSERT_TRUE(cap && cap->isVisible());

  const int busy = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 200;  // the delete waits this long for the other desk
  auto other = Database::Open(kCaptureDb, Database::ReadWrite);
  ASSERT_TRUE(other->Begin());
  ASSERT_TRUE(other->Exec("UPDATE capture SET picmm = picmm"));
  const qsizetype before = script_->Messages().size();
  script_->Answer(vbOK);
  ASSERT_TRUE(Grid_Click(cap, 1, 1));
  other->Rollback();
  Db_BusyTimeoutMs = busy;
  const QStringList shown = script_->Messages().mid(before);
  ASSERT_EQ(shown.size(), 2) << shown.join("\n").toStdString();  // the question, then the failure
  EXPECT_TRUE(shown[1].contains(QStringLiteral("그림을 지우지 못했습니다")) && shown[1].contains(kCaptureDb))
      << shown[1].toStdString();
  EXPECT_EQ(w.SpCap->GetText(1, 3), "C000000001");  // still stored, still listed
  other.reset();

  ASSERT_TRUE(QFile::remove(root_->Local("C:\\QEL\\PIC\\C000000001.jpg")));
  SpCap_Click(w, 3, 1);
  ASSERT_EQ(script_->Messages().size(), before + 3);
  EXPECT_TRUE(script_->Messages().last().contains("C000000001.jpg")) << script_->Messages().last().toStdString();
  // the visit opened again: its stored picture left out is told, not dropped unseen
  Capture_Reset(w);
  w.ChtTab[1]->setCurrentIndex(0);
  w.ChtTab[1]->setCurrentIndex(1);
  EXPECT_EQ(Count(w), 0);
  ASSERT_EQ(script_->Messages().size(), before + 4);
  EXPECT_TRUE(script_->Messages().last().contains("C000000001.jpg")) << script_->Messages().last().toStdString();
}

// A picture captured by F8 and not stored is asked about at the exit: Cancel keeps the chart and the
// picture, No leaves it; Yes stores it under the visit before the chart ends.
class CaptureExit : public CaptureWindow {
 public:
  void ExitWith(const std::vector<int>& answers, bool stored) {
    Settings({{47, ""}, {72, ""}});  // no backup question
    frmchart& w = Loaded();
    w.Form_KeyDown(vbKeyF8, 0);
    ASSERT_EQ(Count(w), 1);
    for (int answer : answers) {
      // "종료합니다." OK, then the picture question
      script_->Answer(vbOK).Answer(answer);
      QTest::keyClick(w.ChtMask[0], Qt::Key_Escape);
      EXPECT_EQ(script_->Messages().last(),
                QStringLiteral("저장하지 않은 화상이 1장 있습니다.\r\n\r\n예: 저장하고 종료\r\n아니오: 저장하지 않고 종료\r\n취소: 종료하지 않음"));
      EXPECT_EQ(w.Unloaded(), answer != vbCancel);
    }
    EXPECT_TRUE(w.Unloaded());
    Data_CloseAll();
    auto db = Database::Open(kCaptureDb, Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM capture WHERE Key = ?", {"20261217^1001^1"}).toInt(), stored ? 1 : 0);
    EXPECT_EQ(QDir(root_->Local("C:\\QEL\\PIC")).entryList({"*.jpg"}, QDir::Files).size(), stored ? 1 : 0);
  }
};

TEST_F(CaptureExit, CancelKeepsTheChartAndNoLeavesThePicture) { ExitWith({vbCancel, vbNo}, false); }
TEST_F(CaptureExit, YesStoresThePictureBeforeTheChartEnds) { ExitWith({vbYes}, true); }

// With nothing captured the exit asks only its own question; a capture without a patient to store
// it under is offered to be left or kept.
TEST_F(CaptureWindow, TheExitWithoutAVisitOffersToLeaveThePicture) {
  Settings({{47, ""}, {72, ""}});
  frmchart& w = Loaded();
  Capture_Add(w, Pic(Qt::red));
  w.ChtMask[0]->SetText("");
  script_->Answer(vbOK).Answer(vbNo);
  QTest::keyClick(w.ChtMask[0], Qt::Key_Escape);
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(script_->Messages().last(),
            QStringLiteral("저장하지 않은 화상이 1장 있습니다.\r\n\r\n저장하지 않고 종료하시겠습니까?"));
  script_->Answer(vbOK).Answer(vbYes);
  QTest::keyClick(w.ChtMask[0], Qt::Key_Escape);
  EXPECT_TRUE(w.Unloaded());
}

}  // namespace
}  // namespace qel::test
