// The reception window's keys reach the command bar's actions and the windows behind them.
#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QGuiApplication>
#include <QFrame>
#include <QPushButton>
#include <QTabWidget>

#include "core/choice_dialogs.h"
#include "platform/ui/spread_view.h"
#include "reception/command_bar.h"
#include "reception/tool_menu.h"
#include "reception/person_checks.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

class CommandBarTest : public PersonWindowTest {
 public:
  void TearDown() override {
    FrmPerList_Show = nullptr;
    FrmList_Show = nullptr;
    Frmipinf_Show = nullptr;
    FrmDv1_Show = nullptr;
    FrmDv2_Show = nullptr;
    FrmSend_BannerSw = nullptr;
    Frmvac_Show = nullptr;
    PastChart_Fill = nullptr;
    PersonWindowTest::TearDown();
  }
  QStringList calls;
};

TEST_F(CommandBarTest, FunctionKeysOpenTheirWindowsWithTheHandOver) {
  AddPatient("1001", "홍길동", "8001011234567");
  AddPatient("1002", "김철수", "8102021234567");
  FrmPerList_Show = [this](QWidget*) {
    calls << QString("PerList tab %1 date %2").arg(List_Tab).arg(Sel_Ymd);
    Sel_Code = "1002";
  };
  FrmList_Show = [this](QWidget*) {
    calls << QString("List tab %1 code %2 etc %3").arg(List_Tab).arg(Sel_Code, Sel_Etc);
    Sel_Code.clear();
  };
  Frmipinf_Show = [this] { calls << "ipinf"; };
  FrmDv1_Show = [this] { calls << "Dv1 " + Cur_ChartNo + " " + Cur_Ymd; };
  FrmDv2_Show = [this] { calls << "Dv2 " + Cur_ChartNo + " " + Cur_Ymd; };
  frmperson& w = Open();
  LookUp("1001");

  // F1: the search picks another patient, who is loaded
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF1, 0));
  EXPECT_EQ(w.PersonText[0]->text(), "김철수");
  // F3: the tally of the patient on screen; F2: the waiting list; F5: the reservations with the patient
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF3, 0));
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF2, 0));
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF5, 0));
  EXPECT_TRUE(Res_FromReception);
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF8, 0));
  EXPECT_FALSE(w.Form_KeyDown(vbKeyF2, vbShiftMask));  // Shift+F2 does nothing
  EXPECT_EQ(calls, QStringList({"PerList tab 3 date 20240305", "List tab 1 code 1002 etc ", "List tab 0 code  etc ",
                                "List tab 2 code 1002 etc 김철수", "ipinf"}));
  // nothing picked: the focus goes to the insurance rows
  EXPECT_EQ(FocusName(), "PersonSpread_0");

  // setting 271 naming a database: F4 opens the pregnancy record, F9 the dated notes
  Setup_Ary(271) = "C:\\QEL\\DB\\OB.MDB";
  calls.clear();
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF4, 0));  // taken: no list under the focus drops after it
  EXPECT_FALSE(w.Form_KeyDown(vbKeyF9, 0));
  EXPECT_EQ(calls, QStringList({"Dv1 1002 20240305", "Dv2 1002 20240305"}));
  // ending in "OB": F9 opens the family tab
  Setup_Ary(271) = "C:\\QEL\\DB\\OB";
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF9, 0));
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF12, 0));
  EXPECT_EQ(w.SSTab1->currentIndex(), 3);

  // while the banner shows no key works, Esc included
  FrmSend_BannerSw = [] { return true; };
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_TRUE(w.Form_KeyDown(vbKeyEscape, 0));
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF12, vbCtrlMask | vbAltMask));
  EXPECT_TRUE(script_->Shown().empty());
  FrmSend_BannerSw = nullptr;

  // Ctrl+Alt+F12 asks to delete the patient on screen; Ctrl+I shows the About window
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbCancel);
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF12, vbCtrlMask | vbAltMask));
  EXPECT_EQ(script_->Messages(), QStringList{"챠트번호가 1002 인 김철수님의 신상자료를 삭제합니다."});
  EXPECT_TRUE(w.Form_KeyDown(vbKeyA + ('I' - 'A'), vbCtrlMask));
  ASSERT_FALSE(script_->Shown().empty());
  EXPECT_EQ(script_->Shown().back().kind, DialogRecord::Modal);
  EXPECT_TRUE(FindPatient("1002"));
}

// The vaccination button and the family tab name their keys only while the keys open them; with
// pregnancy records (setting 271 naming a database) F4 and F9 open the pregnancy record and the
// notes, and the captions lose the key. A window that a key opens gives the keys back when it closes.
TEST_F(CommandBarTest, KeyCaptionsFollowSetting271AndTheKeysComeBack) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  auto button8 = [&] {
    w.ChtComSpread->SetRow(1);
    w.ChtComSpread->SetCol(8);
    return w.ChtComSpread->TypeButtonText();
  };
  const struct {
    const char* setting;
    const char* button;
    const char* tab;
  } cases[] = {
      {"", "백신F4", "가계도(F9)"},
      {"c:\\qel\\db\\prg.mdb", "백신", "가계도"},  // as the demo clinic has it
      {"C:\\QEL\\DB\\OB", "백신F4", "가계도(F9)"},
  };
  for (const auto& c : cases) {
    Setup_Ary(271) = QString::fromUtf8(c.setting);
    w.Form_Activate();
    EXPECT_EQ(button8(), QString::fromUtf8(c.button)) << c.setting;
    EXPECT_EQ(w.SSTab1->tabText(0), QString::fromUtf8(c.tab)) << c.setting;
  }

  // F1's search and F2's list close without a pick: the reception is the active window again, its
  // keys work at once and the patient stays
  LookUp("1001");
  auto modal = [](QWidget* parent) {
    QDialog d(parent);
    d.setObjectName("stand-in");
    Show_Modal(&d);
  };
  FrmPerList_Show = modal;
  FrmList_Show = modal;
  for (Qt::Key key : {Qt::Key_F1, Qt::Key_F2}) {
    script_->Modal([](QWidget* d) {
      QTest::keyClick(d, Qt::Key_Escape);
    });
    QTest::keyClick(QApplication::focusWidget(), key);
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 10000)) << key;
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget()->window(), &w);
    EXPECT_EQ(w.PersonText[0]->text(), "홍길동");
  }
}

TEST_F(CommandBarTest, PastChartButtonTogglesItsPanel) {
  AddPatient("1001", "홍길동", "8001011234567");
  QString filled;
  PastChart_Fill = [&](frmperson&, const QString& ymd, const QString& code, const QString& chartNo) {
    filled = ymd + "|" + code + "|" + chartNo;
  };
  frmperson& w = Open();
  w.ChtComSpread_ButtonClicked(10, 1, 0);
  EXPECT_TRUE(filled.isEmpty());  // no patient
  LookUp("1001");
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF6, 0));
  EXPECT_EQ(filled, "20240305|01|1001");
  EXPECT_TRUE(w.ChtPanel->isVisible());
  EXPECT_TRUE(w.Form_KeyDown(vbKeyF6, 0));
  EXPECT_FALSE(w.ChtPanel->isVisible());
}

// The refund tab's buttons run the recalculation and the refund on the window.
TEST_F(CommandBarTest, RefundTabButtonsRunOnTheWindow) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  LookUp("1001");
  // without a recalculation the refund does nothing
  w.Command4->click();
  EXPECT_TRUE(script_->Messages().isEmpty());
  // a general class is refused, and an insured one without an insurance row
  w.PersonCombo[0]->setCurrentIndex(0);
  w.Command3->click();
  w.PersonCombo[0]->setCurrentIndex(1);
  w.Command3->click();
  EXPECT_EQ(script_->Messages(), QStringList({"보험구분을 확인 하세요.", "조합관련부분을 확인 하세요."}));

  // An insurance row typed without its date is kept on the screen and its date asked for, as at the
  // registration; the rows are sorted only when every typed row has its date.
  script_ = std::make_unique<Dialog_Script>();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F12);
  ASSERT_EQ(w.SSTab1->currentIndex(), 3);
  Spread& ins = *w.PersonSpread[0];
  ins.SetText(1, kInsCode, "12345678");
  ins.SetText(1, kInsCard, "5551234");
  ins.SetText(5, kInsDate, "2020-01-01");
  ins.SetText(5, kInsCode, "87654321");
  ins.SetText(5, kInsCard, "7770000");
  QTest::mouseClick(w.Command3, Qt::LeftButton);
  EXPECT_EQ(script_->Messages(), QStringList{"1번째 보험(조합기호 12345678)에 자격취득일이 없습니다.\r\n"
                                             "자격취득일을 입력하세요. 자격취득일이 없는 보험은 저장할 수 없습니다."});
  EXPECT_EQ(ins.GetText(1, kInsCode), "12345678");
  EXPECT_EQ(ins.GetText(1, kInsCard), "5551234");
  EXPECT_EQ(ins.ActiveRow(), 1);
  EXPECT_EQ(ins.ActiveCol(), kInsDate);
  EXPECT_EQ(FocusName(), "PersonSpread_0");
  // dated, both rows stay and the newest is the last
  ins.SetText(1, kInsDate, "2024-01-02");
  script_ = std::make_unique<Dialog_Script>();
  QTest::mouseClick(w.Command3, Qt::LeftButton);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(ins.GetText(4, kInsCode), "87654321");
  EXPECT_EQ(ins.GetText(5, kInsCode), "12345678");
}

// The command bar's room cell opens the room on the pick: a click drops the list, and the item
// clicked opens its room with the patient handed over; the cell rests on "지시" again.
TEST_F(CommandBarTest, RoomCellOpensTheRoomOnThePick) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  LookUp("1001");
  QStringList rooms;
  RoomWindow_Show = [&](const QString& room, QWidget*) { rooms << room + ":" + QGuiApplication::clipboard()->text(); };
  SpreadView* view = w.ChtComSpreadView;
  for (const QString room : {"검사", "물리치료"}) {
    const qsizetype before = rooms.size();
    ASSERT_TRUE(Grid_PickListEntry(view, 1, 11, room)) << room.toStdString();
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms.size() > before; })) << room.toStdString();
    EXPECT_EQ(rooms.last(), room + ":Search^1^1001");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.ChtComSpread->IsEditMode(); }));
    EXPECT_EQ(w.ChtComSpread->GetText(1, 11), "지시");
  }
  EXPECT_EQ(rooms.size(), 2);
  RoomWindow_Show = nullptr;
}


// A real mouse holds the button down a while: the room list drops on the press, as any drop-down list
// does (a list mapped under a pointer no button holds loses the focus at once where the window
// manager's focus follows the pointer), and the release that ends the click picks nothing.
TEST_F(CommandBarTest, RoomListDropsOnThePressAndTheReleasePicksNothing) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  LookUp("1001");
  QStringList rooms;
  RoomWindow_Show = [&](const QString& room, QWidget*) { rooms << room; };
  SpreadView* view = w.ChtComSpreadView;
  const QPoint at = view->CellRect(1, 11).center();
  auto dropped = [&] {
    QComboBox* box = view->viewport()->findChild<QComboBox*>();
    return box && box->isVisible() && box->view()->isVisible() ? box : nullptr;
  };
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
  ASSERT_TRUE(QTest::qWaitFor([&] { return dropped() != nullptr; }));
  QTest::qWait(50);  // the button held a moment, as a hand holds it
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
  QCoreApplication::processEvents();
  ASSERT_NE(dropped(), nullptr);
  EXPECT_TRUE(rooms.isEmpty());
  Grid_ListClick(dropped()->view(), dropped()->findText("검사"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rooms.isEmpty(); }));
  EXPECT_EQ(rooms, QStringList{"검사"});
  RoomWindow_Show = nullptr;
}

// A room window opened from the command bar's room list and closed again leaves the patient on
// screen: the reception takes the keys back without starting a new patient.
TEST_F(CommandBarTest, RoomWindowClosedLeavesThePatientOnScreen) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  LookUp("1001");
  ASSERT_EQ(w.PersonText[0]->text(), "홍길동");
  int shown = 0;
  RoomWindow_Show = [&](const QString&, QWidget* parent) {
    QDialog room(parent);
    room.setObjectName(QStringLiteral("room"));
    room.resize(400, 300);
    Show_Modal(&room);
  };
  Dialog_Script script;
  script.Modal([&](QWidget* top) {
    ++shown;
    top->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == top; }, 2000));
  });
  SpreadView* view = w.ChtComSpreadView;
  const QPoint at = view->CellRect(1, 11).center();
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
  QComboBox* box = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    box = view->viewport()->findChild<QComboBox*>();
    return box && box->isVisible() && box->view()->isVisible();
  }));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
  Grid_ListClick(box->view(), box->findText("검사"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000));
  QCoreApplication::processEvents();
  EXPECT_EQ(w.PersonMask[0]->Text().trimmed(), "1001");
  EXPECT_EQ(w.PersonText[0]->text(), "홍길동");
  RoomWindow_Show = nullptr;
}

// Alt+Down drops the list of the command bar's list cell that has the focus, and Enter on an entry
// opens its room; F4 stays the window's key (the pregnancy record) there too.
TEST_F(CommandBarTest, RoomListDropsOnAltDownAndF4StaysTheWindows) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  LookUp("1001");
  QStringList rooms;
  RoomWindow_Show = [&](const QString& room, QWidget*) { rooms << room + ":" + QGuiApplication::clipboard()->text(); };
  FrmDv1_Show = [this] { calls << "Dv1"; };
  SpreadView* view = w.ChtComSpreadView;
  auto dropped = [&] {
    QComboBox* box = view->viewport()->findChild<QComboBox*>();
    return box && box->isVisible() && box->view()->isVisible() ? box : nullptr;
  };
  const struct {
    Qt::Key key;
    Qt::KeyboardModifiers mod;
    int downs;
    const char* room;
  } cases[] = {{Qt::Key_Down, Qt::AltModifier, 1, "검사"}, {Qt::Key_Down, Qt::AltModifier, 4, "물리치료"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.room);
    w.ChtComSpread->SetActiveCell(1, 11);
    w.activateWindow();
    view->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); })) << Focus_Name().toStdString() << " policy " << int(view->focusPolicy());
    Type_Key(c.key, c.mod);
    ASSERT_TRUE(QTest::qWaitFor([&] { return dropped() != nullptr; }));
    for (int i = 0; i < c.downs; ++i) QTest::keyClick(dropped()->view(), Qt::Key_Down);
    QTest::keyClick(dropped()->view(), Qt::Key_Return);
    ASSERT_TRUE(QTest::qWaitFor([&] { return rooms.size() == int(&c - cases) + 1; }));
    EXPECT_EQ(rooms.last(), QString(c.room) + ":Search^1^1001");
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.ChtComSpread->IsEditMode(); }));
  }
  EXPECT_TRUE(calls.isEmpty()) << calls.join("|").toStdString();
  // F4 is the window's key wherever the focus stands, the bar's list cells included
  w.ChtComSpread->SetActiveCell(1, 11);
  w.activateWindow();
  view->setFocus();
  ASSERT_TRUE(QTest::qWaitFor([&] { return view->hasFocus(); }));
  Type_Key(Qt::Key_F4);
  EXPECT_EQ(calls, QStringList{"Dv1"});
  EXPECT_EQ(dropped(), nullptr);
  RoomWindow_Show = nullptr;
}


// F4 and F9 open the pregnancy record and the dated notes for the patient on screen; with none on
// screen they say a patient must be chosen first and open nothing.
TEST_F(CommandBarTest, ObstetricKeysWantAPatientOnScreen) {
  AddPatient("1001", "홍길동", "8001011234567");
  FrmDv1_Show = [this] { calls << "Dv1 " + Cur_ChartNo; };
  FrmDv2_Show = [this] { calls << "Dv2 " + Cur_ChartNo; };
  frmperson& w = Open();
  for (const Qt::Key key : {Qt::Key_F4, Qt::Key_F9}) {
    w.PersonText[1]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return !Focus_Name().isEmpty(); }));
    Type_Key(key);
  }
  EXPECT_TRUE(calls.isEmpty()) << calls.join("|").toStdString();
  EXPECT_EQ(script_->Messages(), QStringList({"수진자를 먼저 선택하세요.", "수진자를 먼저 선택하세요."}));
  LookUp("1001");
  for (const Qt::Key key : {Qt::Key_F4, Qt::Key_F9}) {
    w.PersonText[1]->setFocus();
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus_Name() == "PersonText_1"; }));
    Type_Key(key);
  }
  EXPECT_EQ(calls, QStringList({"Dv1 1001", "Dv2 1001"}));
  EXPECT_EQ(script_->Messages().size(), 2);
}

}  // namespace
}  // namespace qel::test
