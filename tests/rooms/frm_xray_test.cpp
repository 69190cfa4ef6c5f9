// The x-ray room window FrmXray, the fourth row of the room table: worklist timer, hand-over and
// exits, order save with dose and usage, past view and order-only mode, finish, entry grid, routines,
// and its files (labopt.ini, PACS.ini, pacs.mdb).
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>

#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/not_ready.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/tool_menu.h"
#include "rooms/room_hooks.h"
#include "rooms/room_orders.h"
#include "rooms/room_routines.h"
#include "rooms/rooms_small.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

using rooms_small::kMarked;

class XrayWindow : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    Room_EndProgram = [this] { ++ended_; };
    Room_Hooks(hooks_);
    // the x-ray room's items: a heading with two examinations, and another group
    Data_CloseAll();
    {
      auto db = Database::Open(XrayDb(), Database::ReadWrite);
      ASSERT_TRUE(db);
      db->Exec("delete from lab_setup");
      db->Exec("delete from lab_routine");
    }
    Item("A", "0", "", 1, "흉부");
    Item("A", "1", "G2101", 0, "흉부 PA");
    Item("A", "2", "G2102", 0, "흉부 LAT");
    Item("B", "0", "", 1, "복부");
    Item("B", "1", "G2201", 0, "복부 단순");
  }
  void TearDown() override {
    w_.reset();
    hooks_.Clear();
    Room_Results_Load = nullptr;
    Room_Result_Save = nullptr;
    RoomWindow_Show = nullptr;
    Room_OrderOnly = false;
    Sel_Code.clear();
    RoomTest::TearDown();
  }
  static QString XrayDb() { return Trim(Setup_Ary(73)) + ".mdb"; }
  static void Item(const QString& g, const QString& no, const QString& code, int h, const QString& nm) {
    Insert_Row(XrayDb(), "lab_setup",
               {{"key", g + "^" + no + "^" + code}, {"no", no}, {"code", code}, {"g", g}, {"h", h}, {"nm", nm},
                {"tn1", 0}, {"tn2", 0}, {"Tt1", " "}, {"Tt2", " "}});
  }
  void Store(const QString& ymd, const QString& g, const QString& no, const QString& code, const QString& tt2,
             const QString& kulga, int tn1) {
    Insert_Row(XrayDb(), "lab_list",
               {{"key", ymd + "^1001^" + g + "^" + no + "^" + code}, {"no", no}, {"code", code}, {"g", g}, {"h", 0},
                {"nm", code}, {"chtno", "1001"}, {"ymd", ymd}, {"kulga", kulga}, {"tn1", tn1}, {"Tt2", tt2}});
  }
  // key -> column of the stored x-ray rows
  QMap<QString, QString> Stored(const QString& col) {
    QMap<QString, QString> m;
    Data_CloseAll();
    auto db = Database::Open(XrayDb(), Database::ReadOnly);
    Query q(*db, "select key, " + col + " from lab_list order by key");
    while (q.Next()) m.insert(q.Value(0).toString(), q.Value(1).toString().trimmed());
    return m;
  }
  FrmRoom& Open(const QString& clip) {
    clip_->text = clip;
    w_ = Room_Make(RoomKind::Xray);
    EXPECT_TRUE(w_->Form_Initialize());
    w_->Form_Load();
    w_->show();
    QCoreApplication::processEvents();
    return *w_;
  }
  // The entry-grid row of an item code.
  static int RowOf(FrmRoom& w, const QString& code, const QString& g = "A") {
    for (int r = 1; r <= w.LabSpread->MaxRows(); ++r)
      if (Trim(w.LabSpread->GetText(r, 2)) == code && Trim(w.LabSpread->GetText(r, 3)) == g) return r;
    return 0;
  }
  static bool Marked(FrmRoom& w, int r) { return rooms_small::Back(*w.LabSpread, r, 5) == kMarked; }

  HookTable hooks_;
  std::unique_ptr<FrmRoom> w_;
  int ended_ = 0;
};

TEST_F(XrayWindow, RefreshTimerTakesTheWholePeriodOfSetting117) {
  struct Case {
    const char* setting;
    int ms;  // 0: the timer stays off
  };
  for (const Case c : {Case{"YES", 30000}, Case{"YES,10", 10000}, Case{"YES,40", 40000}, Case{"YES,0", 30000},
                       Case{"YES,", 30000}, Case{"NO", 0}, Case{"YES,120", 120000}, Case{"YES,3600", 3600000}}) {
    SCOPED_TRACE(c.setting);
    Setup_Ary(117) = c.setting;
    FrmRoom& w = Open("");
    EXPECT_EQ(w.Timer1->isActive(), c.ms > 0);
    if (c.ms > 0) EXPECT_EQ(w.Timer1->interval(), c.ms);
  }
  // a tick reads the working date's list and starts the timer again
  Setup_Ary(117) = "YES,10";
  FrmRoom& w = Open("");
  Visit("1001", "20261217", 3, {{"tt4", "1"}, {"gb2", "01"}, {"gb5", "2"}});
  EXPECT_TRUE(Trim(w.ChtDeGi->GetText(1, 7)).isEmpty());
  w.Timer1_Timer();
  EXPECT_EQ(Trim(w.ChtDeGi->GetText(1, 7)), "1001");
  EXPECT_TRUE(w.Timer1->isActive());
  EXPECT_EQ(w.Timer1->interval(), 10000);
  // a key in the chart-number box keeps the active row's department and consulting room
  w.ChtDeGi->SetActiveCell(1, 1);
  QKeyEvent key(QEvent::KeyPress, Qt::Key_1, Qt::NoModifier, "1");
  QCoreApplication::sendEvent(w.LabMask[0], &key);
  EXPECT_EQ(w.PickGb2(), w.ChtDeGi->GetText(1, 3));
  EXPECT_EQ(w.PickGb5(), w.ChtDeGi->GetText(1, 4));
  EXPECT_FALSE(w.PickGb2().isEmpty());
  w.Form_Unload();
  EXPECT_FALSE(w.Timer1->isActive());
}

TEST_F(XrayWindow, HandOverAndTheExitTable) {
  FrmRoom& w = Open("Search^1^1001");
  EXPECT_EQ(w.objectName(), "FrmXray");
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(w.windowTitle(), "Xray Tel:02-123-4567 Addr:서울 중구");
  EXPECT_FALSE(w.LabOption[1]->isVisibleTo(&w));  // "입력" is not offered
  w.Form_KeyDown(vbKeyEscape, 0);
  EXPECT_FALSE(w.isVisible());
  EXPECT_EQ(clip_->text, "labend");
  Open("Search^1^1001").SSTab5_Click(8);
  EXPECT_FALSE(w_->isVisible());
  EXPECT_EQ(ended_, 0);
  // "확 인": kind 1 closes, kind 0 stays
  Open("Search^1^1001").SSCommand11_Click();
  EXPECT_FALSE(w_->isVisible());
  Open("Search^0^1001").SSCommand11_Click();
  EXPECT_TRUE(w_->isVisible());
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "3");
  // "지 시": kind 0 hands nothing and stays; kind 1 hands the result and closes
  FrmRoom& k0 = Open("Search^0^1001");
  k0.LabSpread_Click(5, RowOf(k0, "G2101"));
  clip_->text = "x";
  k0.SSCommand1_Click();
  EXPECT_TRUE(k0.isVisible());
  EXPECT_EQ(clip_->text, "x");
  FrmRoom& k1 = Open("Search^1^1001");
  ASSERT_TRUE(Marked(k1, RowOf(k1, "G2101")));  // stored by the kind-0 order
  k1.LabSpread_Click(5, RowOf(k1, "G2102"));
  k1.SSCommand1_Click();
  EXPECT_FALSE(k1.isVisible());
  EXPECT_EQ(clip_->text, "Bang^G2101^1^^G2102^1^");
  EXPECT_EQ(Sel_Code, "21");
  // kind 0: Esc and the exit tab end the program
  Open("Search^0^1001").Form_KeyDown(vbKeyEscape, 0);
  EXPECT_EQ(ended_, 1);
  Open("").SSTab5_Click(8);
  EXPECT_EQ(ended_, 2);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(XrayWindow, SecondOwnStartSaysOneRunsAndEnds) {
  Host_Loaded = 0;
  std::unique_ptr<FrmRoom> first = Room_StartOwn(RoomKind::Xray);
  ASSERT_TRUE(first);
  EXPECT_FALSE(Room_StartOwn(RoomKind::Xray));
  EXPECT_EQ(script_->Messages(), QStringList{"지금 실행중인 Xray가 있습니다."});
  EXPECT_TRUE(first->isVisible());
  first->SSTab5_Click(8);
  EXPECT_EQ(ended_, 1);
}

TEST_F(XrayWindow, OrderStoresDoseAndUsageAndHandsThemBack) {
  Visit("1001", "20261217", 1);
  FrmRoom& w = Open("Search^1^1001");
  const int pa = RowOf(w, "G2101"), lat = RowOf(w, "G2102");
  w.LabSpread_Click(5, pa);
  w.LabSpread_Click(5, lat);
  w.LabSpread->SetText(pa, 7, "PA");  // no dose typed
  w.LabSpread->SetText(lat, 6, "2");
  w.LabSpread->SetText(lat, 7, "좌측");
  w.SSCommand1_Click();
  EXPECT_EQ(clip_->text, "Bang^G2101^1^PA^G2102^2^좌측");
  EXPECT_EQ(Sel_Code, "21");
  const auto tt2 = Stored("Tt2");
  EXPECT_EQ(tt2.value("20261217^1001^A^1^G2101"), "1^PA");
  EXPECT_EQ(tt2.value("20261217^1001^A^2^G2102"), "2^좌측");
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "1");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 3);

  // "Order" hosted: stores and hands over, the visit row keeps its x-ray state
  Room_Status_Clear();
  FrmRoom& o = Open("Search^1^1001");
  Room_Status[4] = 2;
  Room_Status_Write(4, "20261217", "1001", "홍길동", "");
  o.LabSpread_Click(5, RowOf(o, "G2201", "B"));
  o.SSCommand4_Click();
  EXPECT_FALSE(o.isVisible());
  EXPECT_TRUE(Room_OrderOnly);
  EXPECT_EQ(clip_->text, "Bang^G2101^1^PA^G2102^2^좌측^G2201^1^");
  EXPECT_EQ(Stored("tn1").value("20261217^1001^B^1^G2201"), "1");
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "2");
}

TEST_F(XrayWindow, OrderOnlyShowsAndStoresExactlyTheOrderedRows) {
  Store("20261217", "A", "2", "G2102", "1^AP", "", 1);
  ChartIni_Put("방사선", "오더", "1");
  FrmRoom& w = Open("Search^1^1001");
  ASSERT_TRUE(w.ChkOrder->isChecked());
  EXPECT_EQ(Trim(w.LabSpread->GetText(1, 2)), "G2102");
  EXPECT_TRUE(Marked(w, 1));
  EXPECT_TRUE(Trim(w.LabSpread->GetText(2, 5)).isEmpty());
  w.LabSpread->SetText(1, 6, "3");
  w.SSCommand1_Click();
  EXPECT_EQ(clip_->text, "Bang^G2102^3^AP");
  EXPECT_EQ(Stored("Tt2"), (QMap<QString, QString>{{"20261217^1001^A^2^G2102", "3^AP"}}));

  // unticked: the whole list comes back with the marks; the box's state is kept
  FrmRoom& v = Open("");
  v.LabMask[0]->SetText("1001");
  v.ChkOrder->setChecked(false);
  v.ChkOrder_Click();
  EXPECT_EQ(ChartIni_Get("방사선", "오더", ""), "0");
  EXPECT_EQ(Trim(v.LabSpread->GetText(RowOf(v, "G2201", "B"), 5)), "복부 단순");
  EXPECT_TRUE(Marked(v, RowOf(v, "G2102")));
  EXPECT_EQ(v.LabSpread->GetText(RowOf(v, "G2102"), 6), "3");

  // ticked, a patient with nothing ordered: no item rows at all
  Patient("1002", "김철수", "9001011234567");
  v.ChkOrder->setChecked(true);
  v.LabMask[0]->SetText("1002");
  v.ChkOrder_Click();
  EXPECT_EQ(v.Text1->text(), "김철수");
  EXPECT_TRUE(Trim(v.LabSpread->GetText(1, 5)).isEmpty());
}

TEST_F(XrayWindow, PastViewSplitsDoseAndUsageAndColoursOtherDates) {
  Store("20261217", "A", "1", "G2101", "2", "", 1);      // a dose only
  Store("20261217", "A", "2", "G2102", "^AP", "", 1);    // a usage with an empty dose
  Store("20261210", "A", "1", "G2101", "3^LAT", "정상", 1);
  Store("20261203", "A", "1", "G2101", "1^PA", "", 1);
  FrmRoom& w = Open("Search^1^1001");
  const int pa = RowOf(w, "G2101"), lat = RowOf(w, "G2102");
  EXPECT_TRUE(Marked(w, pa));
  EXPECT_EQ(w.LabSpread->GetText(pa, 6), "2");
  EXPECT_EQ(w.LabSpread->GetText(pa, 7), "");
  EXPECT_EQ(w.LabSpread->GetText(lat, 6), "0");
  EXPECT_EQ(w.LabSpread->GetText(lat, 7), "AP");
  EXPECT_EQ(w.LabSpread->GetText(0, 11), "2026-12-10");
  EXPECT_EQ(w.LabSpread->GetText(pa, 11), "3^LAT");  // dose and usage, not the result
  EXPECT_EQ(rooms_small::Back(*w.LabSpread, pa, 11), 0xC0C0FFu);
  EXPECT_EQ(w.LabSpread->GetText(pa, 12), "1^PA");
  EXPECT_EQ(rooms_small::Back(*w.LabSpread, pa, 12), 0xC0E0FFu);
  EXPECT_EQ(w.TempSpread[0]->MaxRows(), 2);
  // the reset of the next patient clears marks, doses and usages
  w.LabMask_GotFocus(0);
  EXPECT_FALSE(Marked(w, pa));
  EXPECT_EQ(w.LabSpread->GetText(lat, 7), "");
  EXPECT_EQ(w.windowTitle(), "Xray");
}

TEST_F(XrayWindow, FinishMarksTheSlotDoneOnlyForAWholeVisit) {
  Visit("1001", "20261217", 3, {{"tt4", "1"}});
  FrmRoom& w = Open("Search^1^1001");
  w.SSCommand2_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "2");
  EXPECT_EQ(ListValue("202612171001", "sw1").toInt(), 4);
  w.SSCommand2_Click();
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "2");
  EXPECT_TRUE(Stored("tn1").isEmpty());  // the finish stores no rows
  Visit("1001", "20261216", 3, {{"tt4", "1"}});
  w.LabMask[1]->SetText("2026121");
  w.SSCommand2_Click();
  EXPECT_EQ(Trim(ListValue("202612161001", "tt4").toString()), "1");
  EXPECT_EQ(ListCount("2026121" "1001"), 0);
  // order-only mode: the grid's texts are cleared, its rows stay
  w.LabMask[1]->SetText("20261217");
  w.ChkOrder->setChecked(true);
  w.LabSpread->SetText(1, 5, "흉부 PA");
  const int rows = w.LabSpread->MaxRows();
  w.SSCommand2_Click();
  EXPECT_TRUE(w.LabSpread->GetText(1, 5).isEmpty());
  EXPECT_EQ(w.LabSpread->MaxRows(), rows);
}

TEST_F(XrayWindow, EntryGridMarksDeleteAndConfirm) {
  FrmRoom& w = Open("");
  w.LabMask[0]->SetText("1001");
  w.LabMask_KeyDown(0, vbKeyReturn);
  // a heading marks its group, stopping at the next group
  const int head = RowOf(w, "");
  ASSERT_GT(head, 0);
  w.LabSpread_Click(5, head);
  EXPECT_TRUE(Marked(w, RowOf(w, "G2101")));
  EXPECT_TRUE(Marked(w, RowOf(w, "G2102")));
  EXPECT_FALSE(Marked(w, RowOf(w, "G2201", "B")));
  w.LabSpread_Click(5, RowOf(w, "G2102"));
  EXPECT_FALSE(Marked(w, RowOf(w, "G2102")));
  EXPECT_TRUE(Marked(w, RowOf(w, "G2101")));
  // the dose panel fills the dose cell
  w.LabSpread_RightClick(6, RowOf(w, "G2101"));
  w.List1_Click(2);
  EXPECT_EQ(w.LabSpread->GetText(RowOf(w, "G2101"), 6), "2");
  w.SSCommand1_Click();
  ASSERT_EQ(Stored("tn1").size(), 2);
  // "삭 제" without an 8-character date does nothing (the date box keeps a dashed date to its digits);
  // with the day it deletes the rows and writes 0
  w.LabMask_KeyDown(0, vbKeyReturn);
  w.LabMask[1]->SetText("2026-12-17");
  EXPECT_LE(w.LabMask[1]->Text().size(), 8);
  w.LabMask[1]->SetText("2026121");
  w.SSCommand3_Click();
  EXPECT_EQ(Stored("tn1").size(), 2);
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "1");
  w.LabMask[1]->SetText("20261217");
  w.SSCommand3_Click();
  EXPECT_TRUE(Stored("tn1").isEmpty());
  // "확 인" without a hand-over writes the state and stays open
  w.SSCommand11_Click();
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(Trim(ListValue("202612171001", "tt4").toString()), "3");
  EXPECT_EQ(clip_->text, "labend");
  // the lists of later work say so
  w.SSTab5_Click(4);
  w.SSCmdPacs_Click(0);
  EXPECT_EQ(script_->Messages(), (QStringList{kNotReady, kNotReady}));
}

TEST_F(XrayWindow, RoutinesPackTheirItemsAndMarkOnlyKnownExaminations) {
  FrmRoom& w = Open("");
  const RoomRoutineGrids g = w.Routines();
  g.list.SetText(1, 1, "R1");
  g.list.SetText(1, 2, "A");
  g.list.SetText(1, 3, "흉부 두 장");
  g.list.SetActiveCell(1, 1);
  g.items.SetMaxRows(90);
  g.items.ClearRange(1, 1, 90, 4, true);
  const auto item = [&](int row, const QString& code, const QString& grp) {
    g.items.SetText(row, 1, code);
    g.items.SetText(row, 2, grp);
    g.items.SetText(row, 3, "0");
  };
  item(2, "G2101", "A");
  item(5, "G2102", "A");
  item(85, "G2201", "B");  // past the 80th row
  ASSERT_TRUE(Room_Routine_Save(g, XrayDb()));
  Data_CloseAll();
  {
    auto db = Database::Open(XrayDb(), Database::ReadOnly);
    EXPECT_EQ(Trim(db->Scalar("select code1 from lab_routine where key = 'R1^A'").toString()), "G2101");
    EXPECT_EQ(Trim(db->Scalar("select code2 from lab_routine where key = 'R1^A'").toString()), "G2102");
    EXPECT_EQ(Trim(db->Scalar("select code3 from lab_routine where key = 'R1^A'").toString()), "");
  }
  // the same key again replaces name and items
  g.items.ClearRange(1, 1, 90, 4, true);
  item(1, "G2201", "B");
  g.list.SetText(1, 3, "복부");
  ASSERT_TRUE(Room_Routine_Save(g, XrayDb()));
  Data_CloseAll();
  {
    auto db = Database::Open(XrayDb(), Database::ReadOnly);
    EXPECT_EQ(db->Scalar("select count(*) from lab_routine").toInt(), 1);
    EXPECT_EQ(Trim(db->Scalar("select nm from lab_routine").toString()), "복부");
    EXPECT_EQ(Trim(db->Scalar("select code1 from lab_routine").toString()), "G2201");
    EXPECT_EQ(Trim(db->Scalar("select code2 from lab_routine").toString()), "");
  }
  Room_Routine_Mark(g);
  EXPECT_TRUE(Marked(w, RowOf(w, "G2201", "B")));
  // a routine of removed examinations marks nothing
  for (int r = 1; r <= w.LabSpread->MaxRows(); ++r) rooms_small::Set_Back(*w.LabSpread, r, 5, vbWhite);
  g.items.ClearRange(1, 1, 90, 4, true);
  item(1, "G9999", "Z");
  Room_Routine_Mark(g);
  for (int r = 1; r <= w.LabSpread->MaxRows(); ++r) EXPECT_FALSE(Marked(w, r)) << r;
}

TEST_F(XrayWindow, ModeFileAndTheImagingLinksFiles) {
  root_->WriteFile("c:\\qel\\labopt.ini", "2\r\n");
  EXPECT_EQ(Open("").Mode(), 2);
  w_->Form_Unload();
  root_->WriteFile("c:\\qel\\db\\ini\\PACS.ini", "[pacs]\r\nproduct=INF\r\n[INF]\r\neq1=CR\r\neq3=CT\r\noption1=2\r\n");
  FrmRoom& w = Open("");
  EXPECT_EQ(w.PacsProduct(), "INF");
  EXPECT_EQ(w.cmbPacsEq->count(), 1);
  EXPECT_EQ(w.cmbPacsEq->currentText(), "CR");
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);  // option1 "2"
  // setting 73 names a folder without pacs.mdb: the imaging commands are off
  for (QPushButton* b : w.SSCmdPacs) EXPECT_FALSE(b->isEnabled());
  EXPECT_FALSE(w.spPacsOrderView->isEnabled());
  root_->WriteFile(Path_Folder(Trim(Setup_Ary(73))) + "\\pacs.mdb", "");
  for (QPushButton* b : Open("").SSCmdPacs) EXPECT_TRUE(b->isEnabled());
  QFile::remove(root_->Local(Path_Folder(Trim(Setup_Ary(73))) + "\\pacs.mdb"));
  Setup_Ary(73) = "XRAY";
  for (QPushButton* b : Open("").SSCmdPacs) EXPECT_TRUE(b->isEnabled());
}

}  // namespace
}  // namespace qel::test
