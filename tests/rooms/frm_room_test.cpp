// The room windows as the chart and the reception open them (hosted, patient handed over) and as
// programs of their own: hand-over, exits, kept view and mode, worklist, patient selection, entry grid.
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QScreen>
#include <QWindow>
#include <QTest>

#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/not_ready.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/frm_send.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/tool_menu.h"
#include "rooms/room_grid.h"
#include "rooms/room_hooks.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

class RoomWindow : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    Room_EndProgram = [this] { ++ended_; };
  }
  void TearDown() override {
    w_.reset();
    RoomTest::TearDown();
  }
  // Made and loaded as the openers do, then shown (its first activation runs).
  FrmRoom& Open(RoomKind kind, const QString& clip) {
    clip_->text = clip;
    w_ = Room_Make(kind);
    w_->Form_Load();
    w_->show();
    QCoreApplication::processEvents();
    return *w_;
  }
  static QString FileLine(const QString& file) {
    QFile f(Path_Local(file));
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readLine()).trimmed() : QString("<none>");
  }

  std::unique_ptr<FrmRoom> w_;
  int ended_ = 0;
};

TEST_F(RoomWindow, HandedPatientOpensAtFirstActivationAndEveryExitClosesOnlyTheWindow) {
  for (RoomKind kind : {RoomKind::Lab, RoomKind::Physio, RoomKind::Cast}) {
    FrmRoom& w = Open(kind, "Search^1^1001");
    SCOPED_TRACE(w.objectName().toStdString());
    EXPECT_EQ(w.HandOver().kind, 1);
    EXPECT_EQ(Sel_Kind, 1);
    EXPECT_EQ(w.Text1->text(), "홍길동");
    EXPECT_EQ(w.SSPanel1->text(), "800101-1234567");
    EXPECT_EQ(w.windowTitle(), w.Def().caption + " Tel:02-123-4567 Addr:서울 중구");
    EXPECT_EQ(w.LabMask[1]->Text(), "20261217");
    EXPECT_FALSE(w.SSPanel2->text().isEmpty());
    w.Form_KeyDown(vbKeyEscape, 0);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(clip_->text, "labend");
    EXPECT_EQ(ended_, 0);
    // the exit tab of a hosted window with a hand-over closes it too
    FrmRoom& again = Open(kind, "Search^1^1001");
    again.SSTab5_Click(again.Def().exitTab);
    EXPECT_FALSE(again.isVisible());
    EXPECT_EQ(ended_, 0);
  }
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(RoomWindow, WithoutARequestNothingIsHandedAndEscEndsTheProgram) {
  struct Case {
    const char* clip;
    bool opened;
  };
  for (const Case c : {Case{"Search^x^1001", true}, Case{"Bang^B1010^1^", false}, Case{"labend", false}, Case{"^", false}}) {
    SCOPED_TRACE(c.clip);
    ended_ = 0;
    FrmRoom& w = Open(RoomKind::Lab, c.clip);
    EXPECT_EQ(w.HandOver().kind, 0);
    EXPECT_EQ(w.Text1->text().isEmpty(), !c.opened);
    w.Form_KeyDown(vbKeyEscape, 0);
    EXPECT_EQ(ended_, 1);
    EXPECT_EQ(clip_->text, "labend");
  }
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(RoomWindow, ConfirmWritesStatusThreeAndLeavesOnlyWithAHandOver) {
  Visit("1001", "20261217", 1, {{"tt2", "1"}});
  FrmRoom& w = Open(RoomKind::Lab, "Search^0^1001");
  w.SSCommand11_Click();
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 9);
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "3");
  EXPECT_EQ(clip_->text, "labend");
  EXPECT_TRUE(w.isVisible());  // hand-over number 0: the window stays
  w.Text1->clear();
  clip_->text = "x";
  w.SSCommand11_Click();
  EXPECT_EQ(clip_->text, "x");
}

// The date box typed over after the patient was opened: a date that is no day is told at the save and
// nothing is written under it; the day typed back saves.
TEST_F(RoomWindow, ASaveUnderADateThatIsNoDayIsRefused) {
  Visit("1001", "20261217", 1, {{"tt2", "1"}});
  FrmRoom& w = Open(RoomKind::Lab, "Search^0^1001");
  const qsizetype before = script_->Messages().size();
  w.LabMask[1]->SetText("20261399");
  w.SSCommand11_Click();
  ASSERT_EQ(script_->Messages().size(), before + 1);
  EXPECT_EQ(script_->Messages().last(), "진료일자(20261399)가 올바른 날짜가 아닙니다.\r\n진료일자를 확인하세요.");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 1);
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "1");
  w.SSCommand4_Click();
  EXPECT_EQ(script_->Messages().size(), before + 2);
  w.LabMask[1]->SetText("20261217");
  w.SSCommand11_Click();
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 9);
}

TEST_F(RoomWindow, LabViewFileHidesColumnsAndIsWrittenBackAtUnload) {
  const std::pair<const char*, int> cases[] = {{"5", 5}, {"0", 0}, {"abc", 0}, {"9", 0}};
  for (const auto& [text, bits] : cases) {
    SCOPED_TRACE(text);
    root_->WriteFile("c:\\qel\\labview.ini", QByteArray(text) + "\r\n");
    FrmRoom& w = Open(RoomKind::Lab, "");
    EXPECT_EQ(Room_LabView_Bits(*w.LabSpread), bits);
    w.LabSpread_DblClick(7, 0);
    w.Form_Unload();
    EXPECT_EQ(FileLine("c:\\qel\\labview.ini"), QString::number(bits | 2));
  }
}

TEST_F(RoomWindow, StoredModesRoundTripAndSetupIsRefusedWhileAPatientIsShown) {
  FrmRoom& lab = Open(RoomKind::Lab, "");
  lab.LabOption_Click(2);
  lab.Form_Unload();
  EXPECT_EQ(ChartIni_Get("LAB", "OPT", ""), "2");
  EXPECT_EQ(ChartIni_Get("LAB", "기간", ""), "0");
  EXPECT_EQ(Open(RoomKind::Lab, "").Mode(), 2);

  FrmRoom& cast = Open(RoomKind::Cast, "");
  cast.LabOption_Click(1);
  cast.Form_Unload();
  EXPECT_EQ(FileLine("c:\\qel\\labopt.ini"), "1");
  EXPECT_EQ(Open(RoomKind::Physio, "").Mode(), 1);
  root_->WriteFile("c:\\qel\\labopt.ini", "7\r\n");
  EXPECT_EQ(Open(RoomKind::Cast, "").Mode(), 0);

  FrmRoom& w = Open(RoomKind::Cast, "Search^1^1001");
  ASSERT_EQ(w.Text1->text(), "홍길동");
  w.LabOption[3]->setChecked(true);
  w.LabOption_Click(3);
  EXPECT_EQ(w.Mode(), 0);
  EXPECT_TRUE(w.LabOption[0]->isChecked());
  EXPECT_TRUE(w.LabSpread->ColHidden(1));
  w.Text1->clear();
  w.LabOption_Click(3);
  EXPECT_EQ(w.Mode(), 3);
  EXPECT_FALSE(w.LabSpread->ColHidden(1));
}

TEST_F(RoomWindow, WorklistFiltersByTheRoomsSlot) {
  Patient("1002", "김철수", "9001011234567");
  Patient("1003", "이영희", "9101012234567");
  Visit("1001", "20261217", 3, {{"tt2", "1"}, {"tme", "09:00:00"}});
  Visit("1002", "20261217", 4, {{"tt2", "2"}, {"tme", "09:10:00"}, {"nm", "김철수"}});
  Visit("1003", "20261217", 9, {{"tt2", "3"}, {"tt1", "1"}, {"tme", "09:20:00"}, {"nm", "이영희"}});
  FrmRoom& lab = Open(RoomKind::Lab, "");
  const auto listed = [&](FrmRoom& w, int status) {
    w.DeGiComBo[0]->setCurrentIndex(status);
    w.DeGiComBo_Click(0);
    QStringList codes;
    for (int r = 1; r <= 5 && !Trim(w.ChtDeGi->GetText(r, 7)).isEmpty(); ++r) codes << Trim(w.ChtDeGi->GetText(r, 7));
    return codes;
  };
  EXPECT_EQ(lab.DeGiComBo[0]->count(), 6);
  EXPECT_EQ(lab.DeGiComBo[0]->currentIndex(), 3);
  EXPECT_EQ(listed(lab, 3), QStringList{"1001"});
  EXPECT_EQ(listed(lab, 4), QStringList{"1002"});
  EXPECT_EQ(listed(lab, 5), QStringList{"1003"});
  FrmRoom& cast = Open(RoomKind::Cast, "");
  EXPECT_EQ(cast.DeGiComBo[0]->count(), 5);
  EXPECT_EQ(listed(cast, 0), QStringList{"1003"});
  EXPECT_EQ(listed(cast, 3), QStringList{"1003"});
}

TEST_F(RoomWindow, PatientFromAnEarlierDaysListByNameAndByCalendar) {
  Visit("1001", "20261216", 3, {{"tt2", "1"}});
  FrmRoom& w = Open(RoomKind::Lab, "");
  w.LabMask[1]->SetText("20261216");
  w.WaitList_Refresh("20261216");
  ASSERT_EQ(Trim(w.ChtDeGi->GetText(1, 7)), "1001");
  w.ChtDeGi_DblClick(1, 1);
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(w.LabMask[1]->Text(), "20261217");

  // a name typed again unchanged opens no search; a new one does
  int searches = 0;
  script_->Modal([&](QWidget*) {
    ++searches;
    EXPECT_EQ(Sel_Name, "홍");
    Sel_Code = "1001";
  });
  w.LabMask_GotFocus(0);
  w.Text1->setText("홍");
  w.Text1_GotFocus();
  w.Text1_KeyDown(vbKeyReturn);
  EXPECT_EQ(searches, 0);
  w.Text1->setText("");
  w.Text1_GotFocus();
  w.Text1->setText("홍");
  w.Text1_KeyDown(vbKeyReturn);
  EXPECT_EQ(searches, 1);
  EXPECT_EQ(w.Text1->text(), "홍길동");

  w.SSMonth1_DblClick(QDate(2026, 12, 1));
  EXPECT_EQ(w.LabMask[1]->Text(), "20261201");
  EXPECT_EQ(w.LabMask[0]->Text(), "1001");
  EXPECT_EQ(w.Text1->text(), "홍길동");
}

TEST_F(RoomWindow, BadInputOpensNothingAndWritesNothing) {
  FrmRoom& w = Open(RoomKind::Lab, "Search^1^9999");
  EXPECT_TRUE(w.Text1->text().isEmpty());
  EXPECT_EQ(script_->Messages(), QStringList{"등록되지 않은 챠트번호입니다."});
  w.LabMask[0]->SetText("1001");
  w.LabMask[1]->SetText("20261399");
  w.LabMask_KeyDown(1, vbKeyReturn);
  EXPECT_TRUE(w.Text1->text().isEmpty());
  EXPECT_EQ(script_->Messages().last(), "진료일자가 올바르지 않습니다.");
}

TEST_F(RoomWindow, AnUnknownNumberLeavesTheShownPatientUnderHisOwnNumber) {
  // the rooms' loaders as the programs install them
  struct Installed {
    HookTable t;
    Installed() { Room_Hooks(t); }
    ~Installed() { t.Clear(); }
  } hooks;
  FrmRoom& w = Open(RoomKind::Lab, "");
  Insert_Row(LabDb(), "lab_list",
             {{"key", "20261210^1001^A^1^B1010"}, {"chtno", "1001"}, {"ymd", "20261210"}, {"nm", "혈액검사"}});
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // the patient typed into the number box, then his earlier visit by its date
  QTest::mouseClick(w.LabMask[0], Qt::LeftButton);
  ASSERT_EQ(Focus_Name(), w.LabMask[0]->objectName());
  Type_Keys("1001");
  Type_Key(Qt::Key_Return);
  ASSERT_EQ(w.Text1->text(), "홍길동");
  QTest::mouseClick(w.LabMask[1], Qt::LeftButton);
  Type_Key(Qt::Key_A, Qt::ControlModifier);
  Type_Keys("20261210");
  Type_Key(Qt::Key_Return);
  ASSERT_EQ(Trim(w.LabListSpread->GetText(1, 1)), "20261210");
  ASSERT_EQ(Trim(w.LabListSpread->GetText(1, 2)), "혈액검사");
  const QString ageShown = w.SSPanel2->text();
  // a number no patient has, typed into the box as the user does
  QTest::mouseClick(w.LabMask[0], Qt::LeftButton);
  ASSERT_EQ(Focus_Name(), w.LabMask[0]->objectName());
  Type_Key(Qt::Key_A, Qt::ControlModifier);  // the click placed the cursor: the old number selected
  Type_Keys("9999");
  ASSERT_EQ(Trim(w.LabMask[0]->Text()), "9999");
  Type_Key(Qt::Key_Return);
  EXPECT_EQ(script_->Messages(), QStringList{"등록되지 않은 챠트번호입니다."});
  // nothing shows under 9999: the box holds the number of the patient shown, with his visit date
  EXPECT_EQ(Trim(w.LabMask[0]->Text()), "1001");
  EXPECT_EQ(w.LabMask[1]->Text(), "20261210");
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(w.SSPanel1->text(), "800101-1234567");
  EXPECT_EQ(w.SSPanel2->text(), ageShown);
  EXPECT_EQ(Trim(w.LabListSpread->GetText(1, 2)), "혈액검사");
  // the message had the window's activation: coming back to the number box is no entry into it
  {
    QWidget message;
    message.show();
    message.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&message));
    w.LabMask[0]->setFocus();  // where the focus goes back to when the window is active again
  }
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  ASSERT_TRUE(QTest::qWaitFor([&] { return Focus_Name() == w.LabMask[0]->objectName(); }));
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(Trim(w.LabListSpread->GetText(1, 2)), "혈액검사");
  // another number with a date that is no date: refused the same way, the patient shown kept whole
  QTest::mouseClick(w.LabMask[0], Qt::LeftButton);
  Type_Key(Qt::Key_A, Qt::ControlModifier);
  Type_Keys("1002");
  QTest::mouseClick(w.LabMask[1], Qt::LeftButton);
  Type_Key(Qt::Key_A, Qt::ControlModifier);
  Type_Keys("20261399");
  Type_Key(Qt::Key_Return);
  EXPECT_EQ(script_->Messages().last(), "진료일자가 올바르지 않습니다.");
  EXPECT_EQ(Trim(w.LabMask[0]->Text()), "1001");
  EXPECT_EQ(w.LabMask[1]->Text(), "20261210");
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(w.SSPanel1->text(), "800101-1234567");
  const qsizetype told = script_->Messages().size();
  // with no patient shown yet an unknown number shows nobody
  FrmRoom& fresh = Open(RoomKind::Cast, "");
  fresh.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&fresh));
  QTest::mouseClick(fresh.LabMask[0], Qt::LeftButton);
  Type_Keys("9999");
  Type_Key(Qt::Key_Return);
  EXPECT_EQ(script_->Messages().size(), told + 1);
  EXPECT_TRUE(fresh.Text1->text().isEmpty());
  EXPECT_TRUE(fresh.SSPanel1->text().isEmpty());
}

TEST_F(RoomWindow, AnotherPatientsStatusNoLongerCounts) {
  Patient("1002", "김철수", "9001011234567");
  Visit("1002", "20261217", 1);
  FrmRoom& w = Open(RoomKind::Cast, "Search^1^1001");
  Room_Status[3] = 1;  // physical therapy ordered for 1001
  w.LabMask[0]->SetText("1002");
  w.LabMask_KeyDown(0, vbKeyReturn);
  ASSERT_EQ(w.Text1->text(), "김철수");
  EXPECT_EQ(Room_Status[3], 0);
  Room_Status[1] = 2;
  Room_Status_Write(1, "20261217", "1002", "김철수", "");
  EXPECT_EQ(ListValue("202612171002", "sw1").toInt(), 4);
}

TEST_F(RoomWindow, ResidentNumberPanelShowsTheNumberOrNothingAndOnlyANumberIsWritten) {
  FrmRoom& empty = Open(RoomKind::Cast, "");
  EXPECT_TRUE(empty.SSPanel1->text().isEmpty());
  Patient("1003", "이영희", " ");
  Visit("1003", "20261217", 1);
  FrmRoom& w = Open(RoomKind::Cast, "Search^1^1003");
  ASSERT_EQ(w.Text1->text(), "이영희");
  EXPECT_TRUE(w.SSPanel1->text().isEmpty()) << w.SSPanel1->text().toStdString();
  Room_Status[2] = 1;  // a laboratory order keeps the visit's row written whole
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  EXPECT_EQ(ListValue("202612171003", "sw1").toInt(), 3);
  EXPECT_TRUE(Trim(ListValue("202612171003", "id").toString()).isEmpty()) << ListValue("202612171003", "id").toString().toStdString();
}

TEST_F(RoomWindow, EntryGridClicksCountListAndDelete) {
  FrmRoom& lab = Open(RoomKind::Lab, "Search^1^1001");
  ASSERT_EQ(Trim(lab.LabSpread->GetText(1, 5)), "혈액검사");
  const VbColor marked = 0x0080FF;
  lab.LabSpread_Click(5, 2);
  EXPECT_EQ(lab.LabSpread->Format(2, 5).backColor, marked);
  lab.LabSpread_Click(5, 2);
  // entry mode ignores clicks
  lab.LabOption_Click(1);
  lab.LabSpread_Click(5, 2);
  EXPECT_NE(lab.LabSpread->Format(2, 5).backColor, marked);
  lab.LabSpread_LeaveCell(5, 1, 9, 2);
  EXPECT_EQ(lab.LabSpread->Format(2, 5).foreColor, VbColor(0x0000C0));
  // a right click on a head in the index scrolls; in order mode it also marks the group
  lab.LabHeadSpread_Click(1, 2, true);
  EXPECT_EQ(lab.LabSpread->ActiveRow(), 5);
  EXPECT_NE(lab.LabSpread->Format(5, 5).backColor, marked);
  lab.LabOption_Click(0);
  lab.LabHeadSpread_Click(1, 2, true);
  EXPECT_EQ(lab.LabSpread->Format(5, 5).backColor, marked);
  EXPECT_EQ(lab.LabSpread->Format(6, 5).backColor, marked);

  // "삭 제" guards, then the visit's stored rows go and the slot is emptied
  Visit("1001", "20261217", 4, {{"tt2", "2"}});
  Insert_Row(LabDb(), "lab_list", {{"key", "20261217^1001^A^1^B1010"}, {"chtno", "1001"}, {"ymd", "20261217"}});
  Insert_Row(LabDb(), "lab_list", {{"key", "20261216^1001^A^1^B1010"}, {"chtno", "1001"}, {"ymd", "20261216"}});
  lab.TempSpread[0]->SetMaxRows(1);
  lab.TempSpread[0]->SetText(1, 1, "1");
  lab.TempSpread[0]->SetText(1, 2, "B1010");
  lab.TempSpread[0]->SetText(1, 3, "A");
  Room_Status[1] = 1;
  lab.LabMask[1]->SetText("2026121");
  lab.SSCommand3_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "2");
  lab.LabMask[1]->SetText("20261217");
  lab.SSCommand3_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "0");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 3);
  Data_CloseAll();
  auto db = Database::Open(LabDb(), Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select count(*) from lab_list").toInt(), 1);

}

// The user's right button on the room grids: in physical therapy and the cast room the press moves
// the count list to the pointer's height and the right click on a count cell opens it in order mode
// only; a click on an entry writes the count. A right click on a group of the index scrolls to the
// group and, in order mode, marks it.
TEST_F(RoomWindow, RightButtonOpensTheCountListAndMarksAGroup) {
  for (RoomKind kind : {RoomKind::Physio, RoomKind::Cast}) {
    FrmRoom& w = Open(kind, "Search^1^1001");
    SCOPED_TRACE(w.objectName().toStdString());
    w.LabSpread->SetText(2, 5, "석고");
    SpreadView* v = w.LabSpreadView;
    w.LabOption[1]->click();
    ASSERT_TRUE(Grid_Click(v, 2, 6));
    EXPECT_TRUE(w.SSPanel4->isHidden());
    w.LabOption[0]->click();
    ASSERT_TRUE(Grid_Click(v, 2, 5));  // not the count column
    EXPECT_TRUE(w.SSPanel4->isHidden());
    ASSERT_TRUE(Grid_Click(v, 2, 6));
    ASSERT_TRUE(w.SSPanel4->isVisible());
    const int pointer = v->viewport()->mapTo(&w, v->CellRect(2, 6).center()).y();
    EXPECT_EQ(w.SSPanel4->y(), std::min(pointer, w.height() - w.SSPanel4->height()));
    QListWidgetItem* three = w.List1->item(3);
    w.List1->scrollToItem(three);
    QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(three).center());
    EXPECT_EQ(w.LabSpread->GetText(2, 6), "3");
    EXPECT_TRUE(w.SSPanel4->isHidden());
  }

  FrmRoom& lab = Open(RoomKind::Lab, "Search^1^1001");
  const VbColor marked = 0x0080FF;
  lab.LabOption[1]->click();
  ASSERT_TRUE(Grid_Click(lab.LabHeadSpreadView, 2, 1));
  EXPECT_EQ(lab.LabSpread->ActiveRow(), 5);
  EXPECT_NE(lab.LabSpread->Format(5, 5).backColor, marked);
  lab.LabOption[0]->click();
  ASSERT_TRUE(Grid_Click(lab.LabHeadSpreadView, 2, 1));
  EXPECT_EQ(lab.LabSpread->Format(5, 5).backColor, marked);
  EXPECT_EQ(lab.LabSpread->Format(6, 5).backColor, marked);
  // a right double click holds one single right click, not two: the group is unmarked once
  ASSERT_TRUE(Grid_DoubleClick(lab.LabHeadSpreadView, 2, 1));
  EXPECT_NE(lab.LabSpread->Format(5, 5).backColor, marked);
}

TEST_F(RoomWindow, TheOpenersHookOpensEachRoomWithTheHandedPatient) {
  HookTable t;
  Room_Hooks(t);
  ASSERT_TRUE(RoomWindow_Show);
  QStringList shown;
  script_->Modal([&](QWidget* w) {
    auto* room = qobject_cast<FrmRoom*>(w);
    ASSERT_NE(room, nullptr);
    shown << w->objectName() + ":" + room->Text1->text();
    room->Form_KeyDown(vbKeyEscape, 0);
  });
  RoomMenu_Run("검사", "1001", nullptr);
  EXPECT_EQ(shown, QStringList{"FrmLab:홍길동"});
  script_->Modal([&](QWidget* w) {
    auto* room = qobject_cast<FrmRoom*>(w);
    ASSERT_NE(room, nullptr);
    shown << w->objectName() + ":" + room->Text1->text();
    room->Form_KeyDown(vbKeyEscape, 0);
  });
  EXPECT_EQ(clip_->text, "labend");
  RoomMenu_Run("방사선", "1001", nullptr);
  EXPECT_EQ(shown, (QStringList{"FrmLab:홍길동", "FrmXray:홍길동"}));
  EXPECT_EQ(clip_->text, "labend");
  EXPECT_TRUE(script_->Messages().isEmpty());
  // a room no row names is not ready
  RoomWindow_Show("내시경", nullptr);
  EXPECT_EQ(script_->Messages(), QStringList{kNotReady});
  t.Clear();
}

// Opened from the chart or the reception, a room window is a child window, which Qt starts at 100 x 30;
// a window manager keeps the size its native window is made with, so the size is set before show.
TEST_F(RoomWindow, EachRoomOpensFromItsOwnerAtItsDesignedSize) {
  QWidget owner;
  owner.resize(900, 700);
  owner.show();
  const QSize area = owner.screen()->availableGeometry().size();
  for (RoomKind kind : {RoomKind::Lab, RoomKind::Physio, RoomKind::Cast, RoomKind::Xray}) {
    SCOPED_TRACE(int(kind));
    clip_->text = "x";
    std::unique_ptr<FrmRoom> w = Room_Make(kind, &owner);
    w->Form_Load();
    // the screen's size when smaller, but never below what its controls need
    const QSize designed = w->sizeHint().boundedTo(area).expandedTo(w->minimumSize());
    EXPECT_GT(designed.width(), 600);
    EXPECT_GT(designed.height(), 400);
    EXPECT_EQ(w->size(), designed);
    EXPECT_TRUE(w->testAttribute(Qt::WA_Resized));
    // the native window, whose size is what a window manager is told, is made at that size
    w->winId();
    ASSERT_NE(w->windowHandle(), nullptr);
    EXPECT_EQ(w->windowHandle()->geometry().size(), designed);
    w->show();
    QCoreApplication::processEvents();
    EXPECT_EQ(w->size(), designed);
    EXPECT_EQ(w->windowHandle()->geometry().size(), designed);
    w->Form_KeyDown(vbKeyEscape, 0);
  }
}

TEST_F(RoomWindow, FinishWritesTheLaboratoryStatusAndTheSetupModeStoresEditedRows) {
  Visit("1001", "20261217", 3, {{"tt2", "1"}});
  FrmRoom& lab = Open(RoomKind::Lab, "Search^1^1001");
  int saves = 0;
  Room_Result_Save = [&](QWidget*) { ++saves; };
  lab.LabMask[1]->SetText("2026121");
  lab.SSCommand2_Click();
  EXPECT_EQ(saves, 0);
  lab.LabMask[1]->SetText("20261217");
  lab.SSCommand2_Click();
  EXPECT_EQ(saves, 1);
  EXPECT_EQ(Trim(ListValue("202612171001", "tt2").toString()), "2");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 4);
  EXPECT_TRUE(lab.isVisible());
  Room_Result_Save = nullptr;

  // the cast room's master edited through the grid's change event
  FrmRoom& cast = Open(RoomKind::Cast, "");
  cast.LabOption_Click(3);
  ASSERT_EQ(cast.Mode(), 3);
  cast.LabSpread->SetText(1, 1, "1");
  emit cast.LabSpread->Change(1, 1);
  cast.LabSpread->SetText(1, 3, "C");
  emit cast.LabSpread->Change(3, 1);
  Data_CloseAll();
  auto db = Database::Open(CastDb(), Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select key from lab_setup").toString().trimmed(), "C^1^");
  db.reset();
  // leaving setup mode reloads the grid from the master
  cast.LabSpread->SetText(2, 5, "not stored");
  cast.LabOption_Click(0);
  EXPECT_EQ(cast.LabSpread->GetText(2, 5), "");
  EXPECT_EQ(cast.LabSpread->GetText(1, 10), "C^1^");
}

TEST_F(RoomWindow, PhoneCheckListSetsTheFlagAndOpensThePatient) {
  Visit("1001", "20261210", 4, {{"tt2", "2"}, {"sw5", 0}});
  Visit("1001", "20261217", 3, {{"tt2", "1"}, {"sw5", 1}});
  FrmRoom& lab = Open(RoomKind::Lab, "");
  Setup_Ary(19) = "2026-03-02";
  lab.Phone_List_Load();
  EXPECT_EQ(lab.TelHakSp->GetText(1, 1), "2026-12-10");
  EXPECT_EQ(lab.TelHakSp->GetText(1, 4), "2.검사완료");
  EXPECT_EQ(lab.TelHakSp->GetText(2, 4), "1.검사지시");
  EXPECT_EQ(lab.TelHakSp->GetText(3, 1), "");
  lab.TelHakCobo[1]->setCurrentIndex(2);  // not yet telephoned
  lab.Phone_List_Load();
  EXPECT_EQ(lab.TelHakSp->GetText(1, 1), "2026-12-10");
  EXPECT_EQ(lab.TelHakSp->GetText(2, 1), "");
  lab.TelHakSp->SetText(1, 3, "1");
  lab.TelHakSp_Change(3, 1);
  EXPECT_EQ(ListValue("202612101001", "sw5").toInt(), 1);
  // a list file another station holds: the flag the grid shows is not kept, and that is told
  {
    const int before = int(script_->Messages().size());
    auto other = Database::Open(ListPath(), Database::ReadWrite);
    ASSERT_TRUE(other->Begin());
    lab.TelHakSp->SetText(1, 3, "0");
    lab.TelHakSp_Change(3, 1);
    other->Rollback();
    ASSERT_EQ(script_->Messages().size(), before + 1);
    EXPECT_TRUE(script_->Messages().last().startsWith(ListPath() + " 데이타베이스 확인")) << qPrintable(script_->Messages().last());
  }
  EXPECT_EQ(ListValue("202612101001", "sw5").toInt(), 1);
  // a visit deleted since the list was read: told, nothing written, the list read again
  {
    const int before = int(script_->Messages().size());
    auto other = Database::Open(ListPath(), Database::ReadWrite);
    ASSERT_TRUE(other->Exec("delete from list where key = '202612101001'"));
    other.reset();
    lab.TelHakSp->SetText(1, 3, "0");
    lab.TelHakSp_Change(3, 1);
    ASSERT_EQ(script_->Messages().size(), before + 1);
    EXPECT_TRUE(script_->Messages().last().contains("삭제되었습니다")) << qPrintable(script_->Messages().last());
    EXPECT_EQ(lab.TelHakSp->GetText(1, 1), "");
    Visit("1001", "20261210", 4, {{"tt2", "2"}, {"sw5", 0}});
    lab.Phone_List_Load();
  }
  lab.TelHakSp_DblClick(1, 1);
  EXPECT_EQ(lab.Text1->text(), "홍길동");
  EXPECT_EQ(lab.LabMask[1]->Text(), "20261210");
  // a first year after this one lists nothing
  Setup_Ary(19) = "2027-01-01";
  lab.TelHakCobo[1]->setCurrentIndex(0);
  lab.Phone_List_Load();
  EXPECT_EQ(lab.TelHakSp->GetText(1, 1), "");
}

TEST_F(RoomWindow, F1OpensTheNameSearchWithoutAName) {
  FrmRoom& w = Open(RoomKind::Physio, "");
  Sel_Name = "old";
  script_->Modal([&](QWidget* d) {
    EXPECT_STREQ(d->metaObject()->className(), "qel::frmPerList");
    EXPECT_EQ(Sel_Name, "");
    Sel_Code = "1001";
  });
  w.Form_KeyDown(vbKeyF1, 0);
  EXPECT_EQ(w.Text1->text(), "홍길동");
}

TEST_F(RoomWindow, ClosingByTheFrameUnloadsWithoutEndingTheProgram) {
  FrmRoom& w = Open(RoomKind::Lab, "");
  w.LabOption_Click(1);
  clip_->text = "x";
  w.close();
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ended_, 0);
  EXPECT_EQ(clip_->text, "x");
  EXPECT_EQ(ChartIni_Get("LAB", "OPT", ""), "1");
}

}  // namespace
}  // namespace qel::test
