// The x-ray room window FrmXray, the fourth row of the room table: worklist timer, hand-over and
// exits, order save with dose and usage, past view and order-only mode, finish, entry grid, routines,
// and its files (labopt.ini, PACS.ini, pacs.mdb).
#include <QListWidget>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>

#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "reception/tool_menu.h"
#include "core/choice_dialogs.h"
#include "platform/win/codepage.h"
#include "reception/chart_cover_menu.h"
#include "reception/reception_globals.h"
#include "rooms/room_hooks.h"
#include "rooms/room_xray_extuse.h"
#include "rooms/room_xray_lists.h"
#include "rooms/room_orders.h"
#include "rooms/room_routines.h"
#include "rooms/rooms_small.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/grid_mouse.h"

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
  // the dose panel opens on the right button's press in the dose cell, stays through its release,
  // and a click on an entry fills the cell
  ASSERT_TRUE(Grid_Click(w.LabSpreadView, RowOf(w, "G2101"), 6));
  ASSERT_TRUE(w.SSPanel4->isVisible());
  QListWidgetItem* two = w.List1->item(2);
  w.List1->scrollToItem(two);
  QTest::mouseClick(w.List1->viewport(), Qt::LeftButton, {}, w.List1->visualItemRect(two).center());
  EXPECT_EQ(w.LabSpread->GetText(RowOf(w, "G2101"), 6), "2");
  EXPECT_TRUE(w.SSPanel4->isHidden());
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
  // the item tabs show their lists; the imaging link's buttons work (xray_pacs_test): examinations the
  // fee master does not flag for the imaging system send nothing
  w.SSTab5_Click(4);
  EXPECT_TRUE(w.BangSpreadView[6]->isVisibleTo(&w));
  {
    // the demo flags its chest x-ray for the imaging system; here it is not
    auto medi = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(medi && medi->Exec("update medi set br4 = 0, br45 = 0 where code = 'G2101'"));
  }
  w.SSCmdPacs_Click(0);
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 0);
}

// A right double click on the entry grid's title row reloads its default template; a single one
// only switches the users' column adjustment.
TEST_F(XrayWindow, RightDoubleClickOnTheTitlesReloadsTheTemplate) {
  Spread templ(50, 20);
  templ.SetText(0, 5, "템플릿명칭");
  ASSERT_TRUE(templ.SaveToFile(kXrayTemplate));
  FrmRoom& w = Open("");
  const QString before = w.LabSpread->GetText(0, 5);
  ASSERT_NE(before, "템플릿명칭");
  ASSERT_TRUE(Grid_Click(w.LabSpreadView, 0, 5));
  EXPECT_EQ(w.LabSpread->GetText(0, 5), before);
  ASSERT_TRUE(Grid_DoubleClick(w.LabSpreadView, 0, 5));
  EXPECT_EQ(w.LabSpread->GetText(0, 5), "템플릿명칭");
}

// The same reload without the template (the demo has none), or with a file that is no template: the
// clerk is told which file, and the grid keeps its titles.
TEST_F(XrayWindow, ATitleReloadWithoutItsTemplateSaysWhichFile) {
  FrmRoom& w = Open("");
  const QString before = w.LabSpread->GetText(0, 5);
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged);
    QFile::remove(Path_Local(kXrayTemplate));
    if (damaged) {
      QFile f(Path_Local(kXrayTemplate));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write("not a template");
    }
    Dialog_Script script;
    ASSERT_TRUE(Grid_DoubleClick(w.LabSpreadView, 0, 5));
    ASSERT_EQ(script.Messages().size(), 1) << script.Messages().join('|').toStdString();
    EXPECT_TRUE(script.Messages()[0].contains("Xraysp.ss2")) << script.Messages()[0].toStdString();
    EXPECT_TRUE(script.Messages()[0].contains(damaged ? "읽을 수 없습니다" : "존재하지 않습니다")) << script.Messages()[0].toStdString();
    EXPECT_EQ(w.LabSpread->GetText(0, 5), before);
  }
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
  // the demo clinic's order database taken away
  Data_CloseAll();
  ASSERT_TRUE(QFile::remove(root_->Local(Path_Folder(Trim(Setup_Ary(73))) + "\\PACS.mdb")));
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

TEST_F(XrayWindow, CodeListsTabsAndDoubleClicksBuildTheItemList) {
  Insert_Row(Db_Medi + ".mdb", "medi",
             {{"code", "XR33"}, {"br1", 33}, {"br3", 0}, {"br15", 33}, {"br35", 0}, {"nmk5", "조영제"}, {"nme5", "Contrast"}});
  FrmRoom& w = Open("");
  // the special and simple lists are there from the load; the fee lists at the first of their tabs
  EXPECT_EQ(w.BangSpread[6]->MaxRows(), 56);
  EXPECT_EQ(w.BangSpread[7]->MaxRows(), 63);
  EXPECT_TRUE(w.BangSpread[0]->GetText(1, 1).isEmpty());
  w.SSTab5_Click(6);
  EXPECT_TRUE(w.BangSpreadView[0]->isVisibleTo(&w));
  EXPECT_FALSE(w.BangSpreadView[6]->isVisibleTo(&w));
  int found = 0;
  for (int r = 1; r <= w.BangSpread[0]->MaxRows(); ++r) found += w.BangSpread[0]->GetText(r, 1) == "XR33";
  EXPECT_EQ(found, 1);
  w.SSTab5_Click(0);
  EXPECT_FALSE(w.XrayListPage->isVisibleTo(&w));
  // the examination list's header switches between picking and editing
  w.BangSpread_Click(6, 1, 0);
  EXPECT_EQ(w.BangSpread[6]->OperationMode(), Spread::OperationModeSingle);
  w.BangSpread_Click(6, 1, 0);
  EXPECT_EQ(w.BangSpread[6]->OperationMode(), Spread::OperationModeNormal);

  // a double-click outside "설정" or on a header row does nothing
  const auto codes = [&] {
    QStringList c;
    for (int r = 1; r <= w.LabSpread->MaxRows(); ++r) c << Trim(w.LabSpread->GetText(r, 2));
    return c;
  };
  const QStringList before = codes();
  w.BangSpread_DblClick(7, 2, 1);
  w.LabOption_Click(3);
  w.BangSpread_DblClick(7, 2, 0);
  w.BangSpread_DblClick(5, 2, 1);
  EXPECT_EQ(codes(), before);
  // in "설정" the code goes into the first empty row that is no heading; typed an item number there,
  // the row is stored
  int empty = 0;
  for (int r = 1; r <= w.LabSpread->MaxRows() && !empty; ++r)
    if (Trim(w.LabSpread->GetText(r, 2)).isEmpty() && Trim(w.LabSpread->GetText(r, 4)) != "1") empty = r;
  ASSERT_GT(empty, 0);
  w.BangSpread_DblClick(7, 2, 1);
  EXPECT_EQ(Trim(w.LabSpread->GetText(empty, 2)), "X10");
  w.BangSpread_DblClick(0, 2, 1);
  EXPECT_EQ(Trim(w.LabSpread->GetText(empty + 1, 2)), Trim(w.BangSpread[0]->GetText(1, 1)));
  // no empty row left: nothing happens
  for (int r = 1; r <= w.LabSpread->MaxRows(); ++r)
    if (Trim(w.LabSpread->GetText(r, 2)).isEmpty()) w.LabSpread->SetText(r, 2, "F");
  const QStringList full = codes();
  w.BangSpread_DblClick(6, 2, 1);
  EXPECT_EQ(codes(), full);
}

TEST_F(XrayWindow, InsertButtonsOfTheExaminationListsOnly) {
  FrmRoom& w = Open("");
  const auto count = [] {
    Data_CloseAll();
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
    return db->Scalar("select count(*) from medi where code like 'X%'").toInt();
  };
  const int start = count();
  for (int grid : {5, 0, 1}) w.BangSpread_ButtonClicked(grid, 10, 1, 0);
  w.BangSpread_ButtonClicked(7, 10, 1, 1);  // the button going down
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(count(), start);
  w.BangSpread[7]->SetText(1, 9, "20260101");
  w.BangSpread_ButtonClicked(7, 10, 1, 0);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("방사선 단순촬영 기본수가 저장완료")});
  EXPECT_GE(count(), start + 63);
}

TEST_F(XrayWindow, UsageListFillsTheUsageCell) {
  root_->WriteFile(kXrayUsageFile, Cp949_Encode(QStringLiteral("좌측\r\n우측\r\n")));
  FrmRoom& w = Open("Search^1^1001");
  EXPECT_EQ(w.Spyb->MaxRows(), 3);
  const int pa = RowOf(w, "G2101");
  w.LabSpread->SetText(pa, 7, "AP");
  w.Xray_RightClick(0, 7, pa);
  EXPECT_TRUE(w.pnlyb->isVisible());
  EXPECT_EQ(w.UsageRow, pa);
  w.Spyb_Click(1, 3);
  EXPECT_EQ(w.LabSpread->GetText(pa, 7), QStringLiteral("우측"));
  EXPECT_FALSE(w.pnlyb->isVisible());
  w.Xray_RightClick(0, 7, pa);
  w.Spyb_Click(1, 1);  // the empty first row empties the cell
  EXPECT_TRUE(w.LabSpread->GetText(pa, 7).isEmpty());
  // the header opens the list for editing; the next header click stores it and picks again
  w.Spyb_Click(1, 0);
  EXPECT_EQ(w.Spyb->OperationMode(), Spread::OperationModeNormal);
  EXPECT_EQ(w.Spyb->MaxRows(), 50);
  w.Spyb->SetText(2, 1, "");
  w.Spyb->SetText(20, 1, QStringLiteral("양측"));
  w.Spyb_Click(1, 0);
  EXPECT_EQ(w.Spyb->OperationMode(), Spread::OperationModeSingle);
  EXPECT_EQ(w.Spyb->MaxRows(), 3);
  EXPECT_EQ(w.Spyb->GetText(3, 1), QStringLiteral("양측"));
  QFile f(root_->Local(kXrayUsageFile));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), Cp949_Encode(QStringLiteral("우측\r\n양측\r\n")));
  // outside "지시" the usage column opens nothing
  w.LabOption_Click(2);
  w.Xray_RightClick(0, 7, pa);
  EXPECT_FALSE(w.pnlyb->isVisible());
}

TEST_F(XrayWindow, NameBoxChartAndReportButtons) {
  int lists = 0;
  script_->Modal([&](QWidget*) {
    ++lists;
    Sel_Code = "1001";
  });
  FrmRoom& w = Open("");
  // Enter with the name as it was when the box got the focus opens no list
  w.Text1->setText(QStringLiteral("홍길동"));
  w.Text1_GotFocus();
  w.Text1_KeyDown(vbKeyReturn);
  EXPECT_EQ(lists, 0);
  w.Text1->setText(QStringLiteral("홍"));
  w.Text1_KeyDown(vbKeyReturn);
  EXPECT_EQ(lists, 1);
  EXPECT_EQ(Sel_Name, QStringLiteral("홍"));
  EXPECT_EQ(w.LabMask[0]->Text(), "1001");
  EXPECT_EQ(w.Text1->text(), QStringLiteral("홍길동"));

  // "챠트": nothing without a name, the old-slip window with one
  QStringList slips;
  FrmOldSlip_Show = [&](const QString& chartNo, const QString&) { slips << chartNo; };
  w.Text1->clear();
  w.SSCommand7->click();
  EXPECT_TRUE(slips.isEmpty());
  w.Text1->setText(QStringLiteral("홍길동"));
  w.SSCommand7->click();
  EXPECT_EQ(slips, QStringList{"1001"});
  FrmOldSlip_Show = nullptr;

  // "소견서": the hand-over record, then the reading-report window
  XrayCall.Choice = 2;
  QWidget* caller = nullptr;
  Room_XrayReport_Show = [&](QWidget* c) {
    caller = c;
    EXPECT_EQ(XrayCall.Choice, 0);
  };
  w.ButtonXrayReport->click();
  EXPECT_EQ(caller, &w);
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ((QStringList{XrayCall.Code, XrayCall.Name, XrayCall.Key}), (QStringList{"1001", QStringLiteral("홍길동"), "20261217"}));
  Room_XrayReport_Show = nullptr;
}

class XrayExtUseWindow : public XrayWindow {
 public:
  void SetUp() override {
    XrayWindow::SetUp();
    // groups with numbers of their own: 10 (chest) with 11, 12; 20 (abdomen) with 21
    Data_CloseAll();
    {
      auto db = Database::Open(XrayDb(), Database::ReadWrite);
      db->Exec("delete from lab_setup");
    }
    Item("A", "10", "", 1, "흉부");
    Item("A", "11", "G2101", 0, "흉부 PA");
    Item("A", "12", "G2102", 0, "흉부 LAT");
    Item("B", "20", "", 1, "복부");
    Item("B", "21", "G2201", 0, "복부 단순");
    // the demo clinic has the file; these tests make their own or none
    QFile::remove(root_->Local(ExtUse_DbPath()));
  }
  void MakeDb() {
    auto db = Database::Open(ExtUse_DbPath(), Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->ExecScript(
        "drop table if exists t1; drop table if exists t2;"
        "create table t1 (f1 integer, f2 text);"
        "create table t2 (f1 text, f2 text, f3 integer, f4 text, f5 real, f6 text);"
        "insert into t1 values (1, '좌'), (2, '우');"
        "insert into t2 values ('10', '양측', 1, '11', 2, '흉부'), ('10', '양측', 1, '12', 2, '흉부'),"
        " ('10', '양측', 2, '11', 1, '흉부');"));
  }
  static int Row(FrmRoom& w, const QString& no) {
    for (int r = 1; r <= w.LabSpread->MaxRows(); ++r)
      if (Trim(w.LabSpread->GetText(r, 1)) == no) return r;
    return 0;
  }
};

TEST_F(XrayExtUseWindow, WithoutTheFileNeitherPanelOpens) {
  FrmRoom& w = Open("Search^1^1001");
  EXPECT_EQ(w.ExtUseOn, 0);
  w.Xray_RightClick(0, 5, Row(w, "10"));
  EXPECT_FALSE(w.SSPanel5->isVisible());
  EXPECT_FALSE(Marked(w, Row(w, "10")));
  w.Text1->clear();
  w.LabOption_Click(3);
  w.LabSpread_Click(1, 0);
  EXPECT_FALSE(w.SSPanel5->isVisible());
}

TEST_F(XrayExtUseWindow, AUseMarksItsItemsByTheAgeOfThePatient) {
  MakeDb();
  struct Case {
    const char* age;
    QStringList doses;  // rows 11 and 12
  };
  for (const Case& c : {Case{"8세", {"2", "2"}}, Case{"7세", {"1", ""}}}) {
    SCOPED_TRACE(c.age);
    FrmRoom& w = Open("Search^1^1001");
    ASSERT_EQ(w.ExtUseOn, 1);
    w.SSPanel2->setText(QString::fromUtf8(c.age));
    // a group without uses offers nothing
    w.Xray_RightClick(0, 5, Row(w, "20"));
    EXPECT_TRUE(w.SSPanel5->isVisible());
    EXPECT_EQ(w.ExtUseNo, "20");
    EXPECT_TRUE(w.Sp3->GetText(1, 1).isEmpty());
    w.Sp3_Click(1, 1);
    EXPECT_FALSE(Marked(w, Row(w, "21")));
    w.LabSpread_Click(1, 1);
    EXPECT_FALSE(w.SSPanel5->isVisible());

    w.Xray_RightClick(0, 5, Row(w, "10"));
    EXPECT_TRUE(Marked(w, Row(w, "10")));
    EXPECT_FALSE(w.findChild<QWidget*>("Sp2View")->isVisibleTo(w.SSPanel5));
    EXPECT_EQ(w.Sp1->GetText(2, 1), QStringLiteral("우"));
    EXPECT_EQ(w.Sp3->GetText(1, 1), QStringLiteral("양측"));
    w.Sp1->SetActiveCell(2, 1);
    w.Sp3_Click(1, 1);
    EXPECT_FALSE(w.SSPanel5->isVisible());
    EXPECT_EQ((QStringList{w.LabSpread->GetText(Row(w, "11"), 6), w.LabSpread->GetText(Row(w, "12"), 6)}), c.doses);
    EXPECT_EQ(w.LabSpread->GetText(Row(w, "11"), 7), QStringLiteral("우:양측"));
    EXPECT_TRUE(w.LabSpread->GetText(Row(w, "12"), 7).isEmpty());
    EXPECT_EQ(Marked(w, Row(w, "12")), c.doses[1] == "2");
    // a marked heading opens no panel
    w.Xray_RightClick(0, 5, Row(w, "10"));
    EXPECT_FALSE(w.SSPanel5->isVisible());
    w_->Form_Unload();
  }
}

TEST_F(XrayExtUseWindow, SettingModeEditsTheLists) {
  MakeDb();
  FrmRoom& w = Open("");
  w.LabOption_Click(3);
  w.LabSpread_Click(1, 0);
  ASSERT_TRUE(w.SSPanel5->isVisible());
  EXPECT_EQ(w.ExtUseSetting, 1);
  EXPECT_EQ((QStringList{w.Sp2->GetText(1, 1), w.Sp2->GetText(1, 2), w.Sp2->GetText(2, 1), w.Sp2->GetText(3, 1)}),
            (QStringList{"10", QStringLiteral("흉부"), "20", ""}));
  w.Sp2_Click(1, 1);
  EXPECT_EQ(w.Sp3->GetText(1, 1), QStringLiteral("양측"));
  w.Sp3_Click(1, 1);
  EXPECT_EQ((QStringList{w.Sp4->GetText(1, 1), w.Sp4->GetText(2, 1), w.Sp5->GetText(1, 1)}), (QStringList{"11", "12", "11"}));
  // an edit of the child list is stored at once
  w.Sp5->SetText(2, 1, "12");
  w.Sp5->SetText(2, 2, "3");
  emit w.Sp5->Change(2, 2);
  // a new word between gaps closes up
  w.Sp1->SetText(5, 1, QStringLiteral("전후"));
  emit w.Sp1->Change(1, 5);
  Data_CloseAll();
  {
    auto db = Database::Open(ExtUse_DbPath(), Database::ReadOnly);
    EXPECT_EQ(db->Scalar("select f5 from t2 where f3 = 2 and f4 = '12'").toInt(), 3);
    EXPECT_EQ(db->Scalar("select f2 from t1 where f1 = 3").toString(), QStringLiteral("전후"));
  }
  // "삭제" removes the use; "닫기" closes
  w.Command1->click();
  EXPECT_TRUE(w.Sp3->GetText(1, 1).isEmpty());
  w.Command2->click();
  EXPECT_FALSE(w.SSPanel5->isVisible());
}

}  // namespace
}  // namespace qel::test
