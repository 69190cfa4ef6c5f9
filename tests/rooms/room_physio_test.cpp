// Physical therapy's and the cast room's own parts of the room window: therapists, presets, batch
// buttons, layout, the old-slip button and the built-in fee tables' double-click.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include "platform/ui/spread_view.h"

#include "core/ini_files.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/chart_cover_menu.h"
#include "reception/mask_edit.h"
#include "rooms/room_physio.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

// These tests drive the room window by calling its event handlers directly, then read the result
// back from the widgets, the therapist table and the ini file. Open fills the clipboard, builds
// the window and keeps it in w_, which owns it until the next Open or TearDown. Spread cells are
// addressed row first, while the handlers of clicks and changes on a single grid take the column
// first. The layout test needs no window and works on a bare Spread, with the global settings
// cleared around it.
class PhysioWindow : public RoomTest {
 public:
  // The window goes first, while the fixture it runs on still stands. The hook is global and may
  // hold a lambda capturing a finished test's local list by reference, so it must not outlive the
  // test.
  void TearDown() override {
    w_.reset();
    FrmOldSlip_Show = nullptr;
    RoomTest::TearDown();
  }
  // The clipboard text must be in place before Form_Load, which picks the patient from it:
  // "Search^1^1001" brings up chart 1001, an empty text no patient. A second call replaces w_, so
  // references returned earlier dangle.
  FrmRoom& Open(RoomKind kind, const QString& clip) {
    clip_->text = clip;
    w_ = Room_Make(kind);
    w_->Form_Load();
    w_->show();
    QCoreApplication::processEvents();
    return *w_;
  }
  // Each query opens the table read-only through its own handle, so it sees what was stored, not
  // what the window shows. If the open fails the result is a null QVariant, which reads as "" or
  // 0.
  QVariant Config(const QString& sql) {
    auto db = Database::Open(Physio_ConfigPath(), Database::ReadOnly);
    return db ? db->Scalar(sql) : QVariant();
  }
  std::unique_ptr<FrmRoom> w_;
};

TEST_F(PhysioWindow, F6AndChartButtonOpenTheOldSlipOfTheShownPatient) {
  QStringList opened;
  FrmOldSlip_Show = [&](const QString& chartNo, const QString&) { opened << chartNo; };
  FrmRoom& w = Open(RoomKind::Physio, "Search^1^1001");
  ASSERT_EQ(w.Text1->text(), QStringLiteral("홍길동"));
  w.Form_KeyDown(vbKeyF6, 0);
  w.SSCommand7->click();
  EXPECT_EQ(opened, (QStringList{"1001", "1001"}));
  // A blank name blocks F6, and with the name back an empty chart number blocks the button, so the
  // count stays at the two earlier openings.
  w.Text1->setText(" ");
  w.Form_KeyDown(vbKeyF6, 0);
  w.Text1->setText("홍길동");
  w.LabMask[0]->SetText("");
  w.SSCommand7->click();
  EXPECT_EQ(opened.size(), 2);
}

TEST_F(PhysioWindow, TherapistsRegisterListsDigitsAndBatch) {
  FrmRoom& w = Open(RoomKind::Physio, "");
  const QStringList names{"김치료", "이치료", "박치료"};
  for (int i = 0; i < 3; ++i) w.MulRiPerList->SetText(i + 1, 1, names[i]);
  // One call for row 3 is enough to store row 2 as well. The combo then has four entries for three
  // names: one entry precedes them, so a name's index equals its No.
  w.MulRiPerList_Change(1, 3);
  EXPECT_EQ(w.cboMuliPerList[0]->count(), 4);
  EXPECT_EQ(w.cboMuliPerList[1]->itemText(2), "이치료");
  EXPECT_EQ(Config("select Key from MulRiPerlist where No = 2").toString(), "이치료^2");
  // the item grid's therapist cells: Ctrl+2 the second name, Ctrl+0 none, Ctrl+7 beyond the list
  w.LabSpread->SetActiveCell(2, 5);
  // The name lands in column 10 of the active row although column 5 is the active one; shift value
  // 2 is Ctrl.
  w.Form_KeyDown('2', 2);
  EXPECT_EQ(w.LabSpread->GetText(2, 10), "이치료");
  w.Form_KeyDown('7', 2);
  EXPECT_EQ(w.LabSpread->GetText(2, 10), "이치료");
  w.Form_KeyDown('0', 2);
  EXPECT_EQ(w.LabSpread->GetText(2, 10), "");
  // renaming row 2 rewrites No 2; emptying it leaves the stored row
  w.MulRiPerList->SetText(2, 1, "최치료");
  w.MulRiPerList_Change(1, 2);
  // The key is rebuilt from the new name and the same No, and a count of 1 shows the row was
  // replaced, not added to.
  EXPECT_EQ(Config("select Nm || '|' || Key || '|' || count(*) from MulRiPerlist where No = 2").toString(), "최치료|최치료^2|1");
  w.MulRiPerList->SetText(2, 1, "");
  w.MulRiPerList_Change(1, 2);
  EXPECT_EQ(Config("select count(*) from MulRiPerlist").toInt(), 3);
  EXPECT_EQ(w.MulRiPerList->GetText(2, 1), "최치료");  // back with the load

  // "일괄적용" only in entry mode, never on heads
  w.cboMuliPerList[1]->setCurrentIndex(3);
  w.cmdExecute[1]->click();
  EXPECT_EQ(script_->Messages().value(0), QStringLiteral("[입력]상태일때만 적용됩니다."));
  EXPECT_EQ(w.LabSpread->GetText(2, 10), "");
  w.LabOption_Click(1);
  w.cmdExecute[1]->click();
  // Column 4 holding "1" marks row 1 as a head, which is why its therapist cell stays empty while
  // row 2 is filled.
  EXPECT_EQ(w.LabSpread->GetText(1, 4), "1");
  EXPECT_EQ(w.LabSpread->GetText(1, 10), "");
  EXPECT_EQ(w.LabSpread->GetText(2, 10), "박치료");
  EXPECT_FALSE(w.pnlExecute->isVisibleTo(&w));  // therapist view off
}

TEST_F(PhysioWindow, SetDefaultsTakeEachItemsStoredTherapist) {
  {
    auto db = Database::Open(Trim(Setup_Ary(74)) + ".mdb", Database::ReadWrite);
    // Tt1 holds a therapist's number, not a name: '2' must come out as the second registered name,
    // "이치료".
    ASSERT_TRUE(db->Exec("update lab_setup set Tt1 = '2' where key = 'A^1^MM010'"));
  }
  FrmRoom& w = Open(RoomKind::Physio, "");
  for (int i = 1; i <= 2; ++i) w.MulRiPerList->SetText(i, 1, i == 1 ? "김치료" : "이치료");
  w.MulRiPerList_Change(1, 2);
  w.LabOption_Click(1);
  w.cmdExecute[0]->click();
  EXPECT_EQ(w.LabSpread->GetText(2, 2), "MM010");
  EXPECT_EQ(w.LabSpread->GetText(2, 10), "이치료");
  EXPECT_EQ(w.LabSpread->GetText(1, 10), "");  // the head
}

TEST_F(PhysioWindow, CheckBoxesExcludeEachOtherAndAreStored) {
  FrmRoom& w = Open(RoomKind::Physio, "");
  w.chkSet[1]->setChecked(true);
  // setChecked alone does not run the handler, so each tick is followed by the mouse-up call that
  // clears the opposite box and stores the state. The "?" default below tells a missing key from a
  // stored "0".
  w.chkSet_MouseUp(1);
  w.chkSet[2]->setChecked(true);
  w.chkSet_MouseUp(2);
  EXPECT_FALSE(w.chkSet[1]->isChecked());
  EXPECT_EQ(Ini_Get(kPhysicIni, "Physicset", "1set", "?"), "0");
  EXPECT_EQ(Ini_Get(kPhysicIni, "Physicset", "2set", "?"), "1");
  EXPECT_TRUE(w.ItemGrids().therapistForAll);
  w.chkSet[0]->setChecked(true);
  w.chkSet_MouseUp(0);
  EXPECT_TRUE(w.pnlExecute->isVisibleTo(&w));
  // The first window is destroyed before the second is built, so the ticks seen there can only
  // come from storage.
  w_.reset();
  FrmRoom& again = Open(RoomKind::Physio, "");
  EXPECT_TRUE(again.chkSet[0]->isChecked());
  EXPECT_TRUE(again.chkSet[2]->isChecked());
}

// The third argument is the mode, the second whether therapists are shown; the result tells
// whether column 10 is visible. When it is hidden, column 9 takes over its 8.7: 25 + 8.7 = 33.7 in
// mode 0, 20 + 8.7 = 28.7 in mode 3.
TEST(PhysioLayout, WidthsByViewAndMode) {
  Setup_Ary.Clear();
  const std::array<double, 4> w{1, 2, 3, 4};
  Spread s(5, 12);
  EXPECT_FALSE(Physio_Layout(s, 0, 0, w));
  EXPECT_DOUBLE_EQ(s.ColWidth(9), 33.7);
  EXPECT_DOUBLE_EQ(s.ColWidth(12), 5);
  EXPECT_TRUE(s.ColHidden(10));
  EXPECT_TRUE(s.ColHidden(11));
  EXPECT_TRUE(Physio_Layout(s, 1, 1, w));
  EXPECT_FALSE(s.ColHidden(10));
  EXPECT_DOUBLE_EQ(s.ColWidth(10), 8.7);
  EXPECT_DOUBLE_EQ(s.ColWidth(9), 25);
  EXPECT_TRUE(Physio_Layout(s, 1, 3, w));
  EXPECT_FALSE(s.ColHidden(1));
  EXPECT_DOUBLE_EQ(s.ColWidth(9), 20);
  EXPECT_FALSE(Physio_Layout(s, 0, 3, w));
  EXPECT_TRUE(s.ColHidden(10));
  EXPECT_DOUBLE_EQ(s.ColWidth(9), 28.7);
  Setup_Ary(388) = "YES";
  Physio_Layout(s, 0, 4, w);
  EXPECT_DOUBLE_EQ(s.ColWidth(9), 38.7);
  Physio_Layout(s, 1, 4, w);  // no mode: unchanged
  EXPECT_DOUBLE_EQ(s.ColWidth(9), 38.7);
  Setup_Ary.Clear();
}

TEST_F(PhysioWindow, FeeTableDoubleClickCopiesTheCodeOnlyInSetupMode) {
  FrmRoom& w = Open(RoomKind::Cast, "");
  ASSERT_NE(w.FeeSpread, nullptr);
  EXPECT_EQ(w.FeeSpread->GetText(5, 3), "CC05");
  w.FeeSpread_DblClick(3, 5);
  EXPECT_EQ(w.LabSpread->GetText(1, 2), "");
  w.LabOption_Click(3);
  w.FeeSpread_DblClick(3, 5);
  EXPECT_EQ(w.LabSpread->GetText(1, 2), "CC05");
  // The second code goes to the next free row and does not overwrite the first.
  w.FeeSpread_DblClick(3, 6);
  EXPECT_EQ(w.LabSpread->GetText(2, 2), "CC06");
  // the header row toggles row selection
  w.FeeSpread_Click(1, 0);
  EXPECT_EQ(w.FeeSpread->OperationMode(), Spread::OperationModeSingle);
  w.FeeSpread_Click(1, 0);
  EXPECT_EQ(w.FeeSpread->OperationMode(), Spread::OperationModeNormal);
}

TEST_F(PhysioWindow, FeeListsComeFromTheFeeMasterAtTheirFirstTab) {
  // the demo fee master holds MM010 with class 24 and a price
  FrmRoom& w = Open(RoomKind::Physio, "");
  w.SSTab5_Click(5);
  EXPECT_TRUE(w.FeeListViews[0]->isVisibleTo(&w));
  EXPECT_FALSE(w.FeeSpreadView->isVisibleTo(&w));
  bool found = false;
  // The list is searched because the item's row depends on what else the fee master holds.
  for (int r = 1; r <= w.FeeLists[0]->MaxRows() && !found; ++r) found = w.FeeLists[0]->GetText(r, 1) == "MM010";
  EXPECT_TRUE(found);
  // a double-click copies the code only in setup mode
  w.FeeList_DblClick(0, 1);
  EXPECT_TRUE(script_->Messages().isEmpty());
  // The physical therapy grid already holds items, so the first free row is looked up beforehand;
  // the copied code must land exactly there.
  int empty = 1;
  while (!w.LabSpread->GetText(empty, 2).isEmpty()) ++empty;
  w.LabOption_Click(3);
  w.FeeList_DblClick(0, 1);
  EXPECT_EQ(w.LabSpread->GetText(empty, 2), w.FeeLists[0]->GetText(1, 1));
}

}  // namespace
}  // namespace qel::test
