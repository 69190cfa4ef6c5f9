// The chart's command bar on the demo clinic: its buttons and right clicks reaching their commands,
// the room hand-over taking only a room's answer for the open chart, the deletion of a visit, the
// recalculation of stored visits with the frequency limits, and the routine save and re-pricing.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QClipboard>
#include <QComboBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QTest>

#include "chart/chart_write.h"
#include "chart/command_bar.h"
#include "chart/order_grid.h"
#include "chart/recalc.h"
#include "chart/visit_save.h"
#include "core/choice_dialogs.h"
#include "core/frm_password.h"
#include "core/records/chart_records.h"
#include "core/records/delivery_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "chart/routine_save.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "reception/tool_menu.h"
#include "rooms/frm_room.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

const QString kBarChart = "C:\\QEL\\DB\\CH2612.mdb";

class CommandBar : public ChartTest {
 protected:
  void TearDown() override {
    FrmList_Show = nullptr;
    FrmPerList_Show = nullptr;
    Frmipinf_Show = nullptr;
    FrmIpStats_Show = nullptr;
    RoomWindow_Show = nullptr;
    Chart_BarHooks = ChartBarHooks{};
    Visit_SaveHooks = VisitSaveHooks{};
    Simsa_Visits.clear();
    ChartTest::TearDown();
  }
  frmchart& Start(std::vector<std::pair<int, QString>> settings = {}) {
    DurInstalled(true);
    settings.push_back({351, "0"});
    Settings(settings);
    frmchart& w = Open();
    DbError e;
    Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e);
    Patient("1", "홍길동");
    Patient("2", "김영희");
    return w;
  }
  void Patient(const QString& code, const QString& name) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = "9001011234567";
    Rec_Person.gb[1] = 1;
    Rec_Person.jk[5] = "20200101";
    Rec_Person.jh[5] = "J1";
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  }
  void OpenVisit(frmchart& w, const QString& code, const QString& date = "20261217") {
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText(code);
    w.ChtMask[1]->SetText(date);
    w.ChtMask_KeyDown(0, vbKeyReturn);
    for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  }
  // A stored visit: page 01 with its lines (code, switch), class 1.
  void StoredVisit(const QString& code, const QString& date, const QStringList& lines) {
    Clear_Slip();
    Rec_Slip.Key = date + code + "^01";
    Rec_Slip.code = code;
    Rec_Slip.YMD = date;
    Rec_Slip.No = "01";
    Rec_Slip.gb[1] = 1;
    Rec_Slip.gb[2] = 4;
    for (int i = 0; i < lines.size(); ++i) {
      Rec_Slip.Ln[i + 1].code = lines[i];
      Rec_Slip.Ln[i + 1].nm = "처방";
      Rec_Slip.Ln[i + 1].dos = 1;
      Rec_Slip.Ln[i + 1].day = 1;
    }
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, kBarChart, 1), 0);
  }
  int Count(const QString& path, const QString& sql, const QVariantList& args = {}) {
    Data_CloseAll();
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toInt() : -1;
  }
};

TEST_F(CommandBar, ButtonsAndRightClicksReachTheirCommands) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  ASSERT_EQ(w.Text1->text(), "홍길동");
  // the payment ledger on its three tabs, with the hand-over of each
  std::vector<std::tuple<int, QString, QString>> ledger;
  FrmList_Show = [&](QWidget*) {
    ledger.emplace_back(List_Tab, Sel_Code, Sel_Name);
    Sel_Code = List_Tab == 0 ? "2" : "";
  };
  for (int col : {6, 7, 10}) w.ChtComSpread_ButtonClicked(col, 1, 0);
  ASSERT_EQ(ledger.size(), 3u);
  EXPECT_EQ(ledger[0], std::make_tuple(2, QString("1"), QString("홍길동")));
  EXPECT_EQ(ledger[1], std::make_tuple(1, QString("1"), QString()));
  EXPECT_EQ(ledger[2], std::make_tuple(0, QString(), QString()));
  EXPECT_EQ(w.Text1->text(), "김영희");  // the chosen chart number opened
  // the name search opens its choice
  FrmPerList_Show = [&](QWidget*) { Sel_Code = "1"; };
  w.ChtComSpread_ButtonClicked(9, 1, 0);
  EXPECT_EQ(w.Text1->text(), "홍길동");
  // the inpatient window, the inpatient status window, the laboratory panel
  int inpatient = 0, stats = 0;
  Frmipinf_Show = [&] { ++inpatient; };
  FrmIpStats_Show = [&] { ++stats; };
  w.ChtComSpread_ButtonClicked(16, 1, 0);
  w.ChtComSpread_RightClick(0, 16, 1);
  w.ChtComSpread_RightClick(1, 16, 1);  // a double right click does nothing
  EXPECT_EQ(inpatient, 1);
  EXPECT_EQ(stats, 1);
  EXPECT_TRUE(w.HotPanel[2]->isHidden());
  w.ChtComSpread_ButtonClicked(18, 1, 0);
  EXPECT_FALSE(w.HotPanel[2]->isHidden());
  w.ChtComSpread_ButtonClicked(18, 1, 0);
  EXPECT_TRUE(w.HotPanel[2]->isHidden());
  // the pre-claim review: closed without a period runs nothing; "다시계산" recalculates the listed visits
  int runs = 0;
  Chart_BarHooks.Simsa_Run = [&] {
    ++runs;
    EXPECT_EQ(Calc_Mode, 2);
    return QString("심사한 진료 3건, 기록된 심사내역 2건");
  };
  Chart_BarHooks.frmSimSaInf_Show = [&](QWidget*) {};
  w.ChtComSpread_ButtonClicked(17, 1, 0);
  EXPECT_EQ(runs, 0);
  Chart_BarHooks.frmSimSaInf_Show = [&](QWidget*) {
    Simsa_From = "20261201";
    Simsa_To = "20261231";
    Sel_Mode = 2;
  };
  w.ChtComSpread_ButtonClicked(17, 1, 0);
  EXPECT_EQ(runs, 1);
  EXPECT_EQ(Calc_Mode, 0);
  EXPECT_EQ(script_->Messages().last(), "20261201 부터 20261231 까지 심사완료\r\n\r\n심사한 진료 3건, 기록된 심사내역 2건");
  // the date check of the delete and the waiting-patient ledger
  w.ChtMask[1]->SetText("202612");
  w.ChtComSpread_ButtonClicked(10, 1, 0);
  EXPECT_EQ(script_->Messages().last(), "진료일자를 확인하세요!");
  EXPECT_EQ(ledger.size(), 3u);
}

TEST_F(CommandBar, CaptureFileGoesUnderTheInstallFolder) {
  frmchart& w = Start({{237, "5"}, {251, "C:\\QEL\\CAPTURE.EXE"}});
  root_->WriteFile("C:\\QEL\\CAPTURE.EXE", "x");
  OpenVisit(w, "1");
  w.Form_Activate();
  ASSERT_EQ(w.Button_Text(12), "켑쳐F7");
  w.ChtComSpread_ButtonClicked(12, 1, 0);
  EXPECT_FALSE(Exists("C:\\Capture_ChtNo.txt"));
  ASSERT_TRUE(Exists("C:\\qel\\Capture_ChtNo.txt"));
  QFile f(root_->Local("C:\\qel\\Capture_ChtNo.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_TRUE(f.readAll().startsWith("1\r\n"));
  ASSERT_FALSE(starts_.empty());
  EXPECT_TRUE(starts_.back().program.endsWith("CAPTURE.EXE", Qt::CaseInsensitive));
  CaptureChtNo_Remove();
  EXPECT_FALSE(Exists("C:\\qel\\Capture_ChtNo.txt"));
}

TEST_F(CommandBar, RoomWindowTakesTheChartsPatientAndAnEscHandsNothingBack) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  Spread& o = *w.ChtSp[ChtGrid::Order];
  RoomWindow_Show = [](const QString& room, QWidget* parent) { Room_Window_Show(room, parent); };
  QString shown;
  script_->Modal([&](QWidget* d) {
    auto* room = qobject_cast<FrmRoom*>(d);
    ASSERT_NE(room, nullptr);
    shown = d->objectName() + ":" + room->Text1->text() + ":" + room->LabMask[0]->Text();
    room->Form_KeyDown(vbKeyEscape, 0);
  });
  w.ChtComSpread->SetText(1, 14, "캐스트");
  w.ChtComSpread_Change(14, 1);
  EXPECT_EQ(shown, "FrmCast2:홍길동:1");
  EXPECT_EQ(o.GetText(2, OrdCol::Code), "");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "labend");
  EXPECT_EQ(w.ChtComSpread->GetText(1, 14), "지시");
  EXPECT_FALSE(w.Unloaded());
}

// The bar's list cells run the entry on the pick: a click on the cell drops its list, and the entry
// clicked runs at once, with no Enter; the cell rests on its resting text again. The room cell is a
// list where the bar's layout makes it one.
TEST_F(CommandBar, ListCellsRunTheEntryOnThePick) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  Spread& bar = *w.ChtComSpread;
  bar.SetRow(1);
  bar.SetCol(14);
  bar.SetCellType(CellType::ComboBox);
  bar.SetTypeComboBoxList(QStringLiteral("지시\t검사\t방사선\t캐스트\t물리치료"));
  bar.SetText(1, 14, QStringLiteral("지시"));
  QStringList ran;
  Chart_BarHooks.frmsetup_Show = [&](QWidget*) { ran << "설정"; };
  RoomWindow_Show = [&](const QString& room, QWidget*) { ran << room + ":" + QGuiApplication::clipboard()->text(); };
  SpreadView* view = w.ChtComSpreadView;
  const struct {
    int col;
    QString entry, ran, rest;
  } picks[] = {{3, "설정", "설정", "Charting"}, {14, "캐스트", "캐스트:Search^1^1", "지시"}, {14, "물리치료", "물리치료:Search^1^1", "지시"}};
  for (const auto& p : picks) {
    SCOPED_TRACE(p.entry.toStdString());
    const qsizetype before = ran.size();
    ASSERT_TRUE(Grid_PickListEntry(view, 1, p.col, p.entry));
    ASSERT_TRUE(QTest::qWaitFor([&] { return ran.size() > before; }));
    EXPECT_EQ(ran.last(), p.ran);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !bar.IsEditMode(); }));
    EXPECT_EQ(bar.GetText(1, p.col), p.rest);
  }
  EXPECT_EQ(ran.size(), 3);
}

TEST_F(CommandBar, RoomAnswerIsTakenOnlyForTheOpenChart) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  Spread& o = *w.ChtSp[ChtGrid::Order];
  QString request;
  RoomWindow_Show = [&](const QString& room, QWidget*) {
    EXPECT_EQ(room, "검사");
    request = QGuiApplication::clipboard()->text();
    Sel_Code = "11";
    QGuiApplication::clipboard()->setText("LAB^640001^*^640001^AA254^A;B");
  };
  w.ChtComSpread_ButtonClicked(14, 1, 0);
  EXPECT_EQ(request, "Search^1^1");
  EXPECT_EQ(o.GetText(2, OrdCol::Code), "640001");
  EXPECT_EQ(o.GetText(3, OrdCol::Code), "AA254");
  EXPECT_EQ(o.GetText(4, OrdCol::Code), "");  // "A;B" is no code
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");  // taken and cleared
  EXPECT_EQ(w.ChtComSpread->GetText(1, 14), "지시");
  // an answer for another chart than the one still open is not entered
  RoomWindow_Show = [&](const QString&, QWidget*) {
    Sel_Code = "11";
    w.ChtMask[0]->SetText("2");
    QGuiApplication::clipboard()->setText("LAB^641002");
  };
  w.ChtComSpread_ButtonClicked(14, 1, 0);
  EXPECT_EQ(o.GetText(4, OrdCol::Code), "");
  w.ChtMask[0]->SetText("1");
  // a room left with Esc answers "labend": nothing
  RoomWindow_Show = [&](const QString&, QWidget*) {
    Sel_Code = "11";
    QGuiApplication::clipboard()->setText("labend");
  };
  w.ChtComSpread_ButtonClicked(14, 1, 0);
  EXPECT_EQ(o.GetText(4, OrdCol::Code), "");
  // the triple answer of a room cell, asked about a repeated code (setting 308): Cancel adds none
  Setup_Ary(308) = "YES";
  RoomWindow_Show = [&](const QString&, QWidget*) {
    Sel_Code = "21";
    QGuiApplication::clipboard()->setText("CAST^640001^2^3^641002^1^");
  };
  script_->Answer(vbCancel);
  w.ChtComSpread->SetText(1, 14, "캐스트");
  w.ChtComSpread_Change(14, 1);
  EXPECT_EQ(o.GetText(4, OrdCol::Code), "");
  // the laboratory window's own order table (kind 21 from the laboratory button)
  Setup_Ary(308) = "";
  RoomWindow_Show = [&](const QString&, QWidget*) {
    Sel_Code = "21";
    Clear_Tab30();
    Tab30(1, 1) = "641002";
    Tab30(1, 3) = "2";
    Tab30(1, 4) = "5";
    Tab30(1, 5) = "3";
    Tab30(2, 2) = "공복 채혈";
    QGuiApplication::clipboard()->setText("LAB^");
  };
  w.ChtComSpread_ButtonClicked(14, 1, 0);
  EXPECT_EQ(o.GetText(4, OrdCol::Code), "641002");
  EXPECT_EQ(o.GetText(4, OrdCol::Dos), "2");
  EXPECT_EQ(o.GetText(4, OrdCol::Day), "5");
  EXPECT_EQ(o.GetText(5, 2), "공복 채혈");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "");
  // the parse alone
  const RoomAnswer a = Room_ParseAnswer("21", "X^C1^1^2^*^3^4^C2^5^6");
  EXPECT_TRUE(a.valid);
  EXPECT_EQ(a.groups, 3);
  EXPECT_EQ(Tab30(1, 1), "C1");
  EXPECT_EQ(Tab30(2, 1), "");
  EXPECT_EQ(Tab30(3, 5), "6");
  EXPECT_FALSE(Room_ParseAnswer("31", "X^C1").valid);
}

TEST_F(CommandBar, RoomAnswerTheFullOrderGridCannotTakeIsNamed) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  Spread& o = *w.ChtSp[ChtGrid::Order];
  o.SetMaxRows(3);
  o.SetText(2, 2, "x");
  o.SetText(3, 2, "y");
  RoomWindow_Show = [&](const QString&, QWidget*) {
    Sel_Code = "11";
    QGuiApplication::clipboard()->setText("LAB^640001^AA254");
  };
  w.ChtComSpread_ButtonClicked(14, 1, 0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("640001, AA254"));
  // the laboratory window's own order table likewise
  RoomWindow_Show = [&](const QString&, QWidget*) {
    Sel_Code = "21";
    Clear_Tab30();
    Tab30(1, 1) = "641002";
    Tab30(2, 2) = "공복 채혈";
    QGuiApplication::clipboard()->setText("LAB^");
  };
  w.ChtComSpread_ButtonClicked(14, 1, 0);
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].contains("641002, 공복 채혈"));
}

TEST_F(CommandBar, DeleteRemovesTheVisitsRowsFileByFile) {
  frmchart& w = Start({{420, Password_Hash("abc")}});
  StoredVisit("1", "20261217", {"AA254"});
  StoredVisit("1", "20261203", {"AA254"});
  for (const QString& d : {"20261217", "20261203"}) {
    Clear_DisDay();
    Rec_DisDay.Key = "1^01^" + d;
    Rec_DisDay.code = "1";
    Rec_DisDay.YMD = d;
    Rec_DisDay.Dx[1].code = "J00";
    ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, kBarChart, 1), 0);
  }
  Clear_Present();
  Rec_Present.Key = "202612171";
  Rec_Present.code = "1";
  Rec_Present.YMD = "20261217";
  Rec_Present.pre[1] = "기침";
  ASSERT_EQ(Save_Data(37, Rec_Present.Key, kBarChart, 1), 0);
  DbError e;
  if (!Exists("C:\\QEL\\DB\\LIST2026.mdb")) ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST2026", &e));
  {
    auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, sw1, MPrice) VALUES ('202612171', '1', '20261217', '홍길동', 9, 12000)"));
    auto ps = Database::Open("C:\\QEL\\DB\\PS2612.mdb", Database::Create);
    ASSERT_TRUE(ps->Exec("CREATE TABLE pshead (chtno TEXT, ymd TEXT)") && ps->Exec("CREATE TABLE psslip (chtno TEXT, ymd TEXT)"));
    ASSERT_TRUE(ps->Exec("INSERT INTO pshead VALUES ('1', '20261217')") && ps->Exec("INSERT INTO psslip VALUES ('1', '20261217')"));
  }
  OpenVisit(w, "1");
  ASSERT_EQ(w.Text1->text(), "홍길동");
  // a wrong password deletes nothing; the box is masked
  script_->Answer(vbOK).Modal([](QWidget* box) {
    auto* t = box->findChild<QLineEdit*>("Text1");
    ASSERT_TRUE(t);
    EXPECT_EQ(t->echoMode(), QLineEdit::Password);
    t->setText("xyz");
    static_cast<QDialog*>(box)->accept();
  });
  w.ChtComSpread_ButtonClicked(4, 1, 0);
  EXPECT_EQ(script_->Messages().last(), "Password가 정확하지 않습니다");
  EXPECT_EQ(Count(kBarChart, "SELECT COUNT(*) FROM slip WHERE ymd = '20261217'"), 1);
  // the right one, in any case and with blanks; the receivable is asked about
  script_->Answer(vbOK)
      .Modal([](QWidget* box) {
        box->findChild<QLineEdit*>("Text1")->setText(" ABC ");
        static_cast<QDialog*>(box)->accept();
      })
      .Answer(vbYes);
  w.ChtComSpread_ButtonClicked(4, 1, 0);
  EXPECT_TRUE(script_->Messages().last().contains(" 미  수  금   : 12,000원")) << script_->Messages().last().toStdString();
  EXPECT_EQ(Count("C:\\QEL\\DB\\LIST2026.mdb", "SELECT COUNT(*) FROM list WHERE code = '1'"), 0);
  EXPECT_EQ(Count(kBarChart, "SELECT COUNT(*) FROM slip WHERE ymd = '20261217'"), 0);
  EXPECT_EQ(Count(kBarChart, "SELECT COUNT(*) FROM slip WHERE ymd = '20261203'"), 1);
  EXPECT_EQ(Count(kBarChart, "SELECT COUNT(*) FROM present WHERE ymd = '20261217'"), 0);
  // the visit's own dated diagnoses go although another visit of the month exists; that one's stay
  EXPECT_EQ(Count(kBarChart, "SELECT COUNT(*) FROM DisDay WHERE ymd = '20261217'"), 0);
  EXPECT_EQ(Count(kBarChart, "SELECT COUNT(*) FROM DisDay WHERE ymd = '20261203'"), 1);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT COUNT(*) FROM pshead"), 0);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT COUNT(*) FROM psslip"), 0);
}

TEST_F(CommandBar, RecalculationRepricesWithTheFrequencyLimits) {
  frmchart& w = Start({{151, "1"}, {152, "2"}});
  // the item may be charged once in 7 days
  ASSERT_TRUE(Find_Data(15, "MM010", Db_Medi + ".mdb", 1));
  Rec_Medi.tt[1] = "7";
  ASSERT_EQ(Save_Data(15, "MM010", Db_Medi + ".mdb", 1), 0);
  StoredVisit("1", "20261210", {"MM010"});
  StoredVisit("1", "20261214", {"MM010", "AA254"});
  StoredVisit("1", "20261222", {"MM010"});
  int settled = 0;
  Visit_SaveHooks.frmPrice_SaveOnly = [&](frmchart&) { ++settled; };
  Simsa_Visits = {{"20261214", "1"}, {"20261222", "1"}, {"20261222", ""}};
  Calc_Mode = 1;
  Simsa_Recalc(w);
  EXPECT_EQ(Calc_Mode, 0);
  EXPECT_EQ(settled, 2);  // the row without a chart number is passed over
  ASSERT_TRUE(Find_Data(35, "202612141^01", kBarChart, 1));
  EXPECT_EQ(Trim(Rec_Slip.Ln[1].code), "MM010");
  EXPECT_EQ(Rec_Slip.Ln[1].sw, 1);  // 4 days after the 10th: out of charging
  EXPECT_EQ(Rec_Slip.Ln[2].sw, 0);
  ASSERT_TRUE(Find_Data(35, "202612221^01", kBarChart, 1));
  EXPECT_EQ(Rec_Slip.Ln[1].sw, 0);  // 12 days after the 10th (the 14th was not charged)

  // the dated diagnoses of a visit without any, from the visit before it
  Clear_DisDay();
  Rec_DisDay.Key = "1^01^20261210";
  Rec_DisDay.code = "1";
  Rec_DisDay.YMD = "20261210";
  Rec_DisDay.Dx[1].code = "J00";
  Rec_DisDay.Dx[1].nm = "급성 비인두염";
  ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, kBarChart, 1), 0);
  Data_CloseAll();
  QString err;
  EXPECT_TRUE(DisDay_FillMissing("1", "20261214", &err)) << err.toStdString();
  ASSERT_TRUE(Find_Data(330, "1^01^20261214", kBarChart, 1));
  EXPECT_EQ(Trim(Rec_DisDay.Dx[1].code), "J00");
  EXPECT_EQ(Trim(Rec_DisDay.Dx[1].day), "20261214");
  EXPECT_FALSE(DisDay_FillMissing("1", "20261214", &err));  // it has one now
}

TEST_F(CommandBar, RoutineSavedAndRepriced) {
  frmchart& w = Start();
  Setup_Ary(34) = "C:\\QEL\\DB\\SETPRE";
  Db_SetPre = Setup_Ary(34);
  {
    auto db = Database::Open("C:\\QEL\\DB\\SETPRE.mdb", Database::Create);
    for (int16_t t : {39, 41, 43}) ASSERT_TRUE(Schema_CreateTable(*db, t));
  }
  // with a patient open: the dialog names it, the visit keeps its class, fee grid and first row
  OpenVisit(w, "1");
  w.ChtComBo[0]->setCurrentIndex(1);
  Spread& o = *w.ChtSp[ChtGrid::Order];
  const QString header = o.GetText(1, 2);
  o.SetText(2, OrdCol::Code, "640001");
  o.SetActiveCell(2, OrdCol::Code);
  int key = vbKeyReturn;
  w.ChtSp_KeyDown(ChtGrid::Order, key, 0);
  o.SetText(2, OrdCol::Dos, "2");
  o.SetText(2, OrdCol::Day, "3");
  o.SetText(3, 2, "식후 복용");
  w.SumPriceSpread->SetText(38, 5, "12345");
  script_->Modal([](QWidget* dlg) {
    auto* r = qobject_cast<FrmRoutine*>(dlg);
    ASSERT_TRUE(r);
    r->Text1[0]->setText("cold1");
    r->Text1[1]->setText("G1");
    r->Text1[2]->setText("감기약");
    r->Command1_Click(0);
  });
  w.RouCode.clear();
  // the dialog's answer comes through Routine_AskName's out parameters
  w.ChtComSpread_ButtonClicked(5, 1, 0);
  ASSERT_EQ(Trim(w.RouCode), "cold1") << "the routine dialog's answer";
  EXPECT_EQ(w.ChtComBo[0]->currentIndex(), 1);
  EXPECT_EQ(w.SumPriceSpread->GetText(38, 5), "12345");
  EXPECT_EQ(o.GetText(1, 2), header);
  // the drug, 51 won x 2 x 3 days, and its drug-management fee of three days (340 won), cut to tens
  EXPECT_EQ(o.GetText(0, 1), "640");
  ASSERT_TRUE(Find_Data(41, "COLD1", "C:\\QEL\\DB\\SETPRE.mdb", 1));
  EXPECT_EQ(Trim(Rec_Slip41.DefDay), "감기약");
  EXPECT_EQ(Trim(Rec_Slip41.tt[1]), "G1");
  EXPECT_EQ(Trim(Rec_Slip41.tt[2]), "640");
  EXPECT_EQ(Trim(Rec_Slip41.Ln[1].code), "640001");
  ASSERT_TRUE(Find_Data(43, "COLD1", "C:\\QEL\\DB\\SETPRE.mdb", 1));
  EXPECT_EQ(Trim(Rec_Present43.pre[1]), "식후 복용");
  // a routine of the pick list re-priced without a patient
  w.ChtMask_GotFocus(0);
  w.Text1->clear();
  script_->Answer(vbYes);
  w.ChtComSpread_RightClick(0, 5, 1);
  EXPECT_EQ(script_->Messages().last(), "약속입력 금액 다시계산 완료 !");
}


// The programs the installation lacks (the demo installs none of them) are named with the file the
// workstation looked for: F6 and "그림F6", and the tool cell's "기본자료" and "진단서".
TEST_F(CommandBar, ProgramsTheInstallationLacksAreNamed) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  Outside_StartHook = nullptr;  // the real starts: nothing of these is installed under this root
  auto missing = [](const QString& program) {
    return "'" + program + "' 가 존재하지 않습니다.\r\n(" + Path_Local(program) + ")";
  };
  SpreadView* view = w.ChtComSpreadView;
  // F6, then a click on its button
  QTest::keyClick(w.ChtMask[0], Qt::Key_F6);
  EXPECT_EQ(script_->Messages().last(), missing(Chart_PictureProgram));
  const qsizetype said = script_->Messages().size();
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(1, 11).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return script_->Messages().size() > said; }));
  EXPECT_EQ(script_->Messages().last(), missing(Chart_PictureProgram));
  // the tool cell's entries, picked from its list
  const struct {
    QString entry, program;
  } picks[] = {{"기본자료", Tool_BaseDataProgram}, {"진단서", Chart_CertProgram}};
  for (const auto& p : picks) {
    SCOPED_TRACE(p.entry.toStdString());
    const qsizetype before = script_->Messages().size();
    ASSERT_TRUE(Grid_PickListEntry(view, 1, 3, p.entry));
    ASSERT_TRUE(QTest::qWaitFor([&] { return script_->Messages().size() > before; }));
    EXPECT_EQ(script_->Messages().last(), missing(p.program));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !w.ChtComSpread->IsEditMode(); }));
  }
  // an installed program starts without a word
  root_->WriteFile(Tool_BaseDataProgram, "program");
  const qsizetype before = script_->Messages().size();
  Outside_StartHook = [this](const QString& program, const QStringList& args) -> qint64 {
    starts_.push_back({program, args});
    return 4242;
  };
  EXPECT_TRUE(Program_ActivateOrStart(Tool_BaseDataProgram));
  EXPECT_EQ(script_->Messages().size(), before);
  Tool_TaskIds.clear();
}

// F9 and the laboratory button: with pregnancy records (setting 271 not "OB") F9 opens the delivery
// notes, under a caption, and the button no longer names F9; without them F9 presses "검사F9".
TEST_F(CommandBar, F9AndTheLaboratoryButtonDoWhatTheirCaptionsSay) {
  frmchart& w = Start({{271, "c:\\qel\\db\\prg.mdb"}});
  ASSERT_TRUE(Prg_DbCreate("c:\\qel\\db\\prg.mdb"));
  OpenVisit(w, "1");
  w.Form_Activate();
  EXPECT_EQ(w.Button_Text(14), "검사");
  QString caption;
  script_->Modal([&](QWidget* win) {
    if (win->objectName() == "FrmDv2") caption = win->windowTitle();
  });
  script_->Answer(vbYes);  // patient 1 is a man: the notes open after the question
  QTest::keyClick(w.ChtMask[0], Qt::Key_F9);
  EXPECT_EQ(caption, "분만 기록 - 챠트번호 1");
  EXPECT_EQ(script_->Messages().filter("분만기록을 여시겠습니까?").size(), 1);
  QStringList rooms;
  RoomWindow_Show = [&](const QString& room, QWidget*) { rooms << room; };
  SpreadView* view = w.ChtComSpreadView;
  QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(1, 14).center());
  ASSERT_TRUE(QTest::qWaitFor([&] { return !rooms.isEmpty(); }));
  EXPECT_EQ(rooms, QStringList{"검사"});
  // without pregnancy records the caption names F9 again, and F9 presses it
  Setup_Ary(271) = "";
  w.Form_Activate();
  EXPECT_EQ(w.Button_Text(14), "검사F9");
  QTest::keyClick(w.ChtMask[0], Qt::Key_F9);
  EXPECT_EQ(rooms, (QStringList{"검사", "검사"}));
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// The tool cell's pages: with none set, or one the desktop cannot open, the chart says so, naming it.
TEST_F(CommandBar, ToolPagesThatCannotOpenSayWhy) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  Tool_SupportPage.clear();
  Tool_ShopPage = QStringLiteral("c:\\qel\\shop\\none.htm");
  const struct {
    const char* entry;
    const char* told;
  } cases[] = {{"사이버AS센터", "'사이버AS센터' 페이지 주소가 설정되어 있지 않습니다."},
               {"쇼핑몰", "'쇼핑몰' 페이지를 열 수 없습니다.\r\n(c:\\qel\\shop\\none.htm)"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.entry);
    const qsizetype before = script_->Messages().size();
    w.ChtComSpread->SetText(1, 3, QString::fromUtf8(c.entry));
    w.ChtComSpread_Change(3, 1);
    ASSERT_EQ(script_->Messages().size(), before + 1);
    EXPECT_EQ(script_->Messages().last(), QString::fromUtf8(c.told));
    EXPECT_EQ(w.ChtComSpread->GetText(1, 3), "Charting");
  }
  Tool_ShopPage.clear();
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// A window opened from the tool cell gives the keys back to the tool cell when it closes: the cell's
// list editor is closed while the window is up, and the chart's first grid took the keys in its place.
TEST_F(CommandBar, ToolCellHasTheKeysAgainAfterItsWindow) {
  frmchart& w = Start();
  OpenVisit(w, "1");
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  bool shown = false;
  Chart_BarHooks.frmsetup_Show = [&](QWidget* owner) {
    QDialog setup(owner);
    setup.resize(200, 100);
    script_->Modal([&](QWidget* d) {
      shown = true;
      // the editor's queued close runs while the window is up
      QTest::qWait(1);
      QCoreApplication::processEvents();
      d->close();
    });
    Show_Modal(&setup);
  };
  SpreadView* view = w.ChtComSpreadView;
  ASSERT_TRUE(Grid_PickListEntry(view, 1, 3, QStringLiteral("설정")));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown; }));
  ASSERT_TRUE(QTest::qWaitFor([&] { return !w.ChtComSpread->IsEditMode(); }));
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QCoreApplication::processEvents();
  QWidget* f = QApplication::focusWidget();
  EXPECT_TRUE(f == view || (f && view->isAncestorOf(f))) << (f ? f->objectName().toStdString() : "none") << " "
                                                          << (f && f->parentWidget() ? f->parentWidget()->objectName().toStdString() : "");
  EXPECT_EQ(w.ChtComSpread->GetText(1, 3), "Charting");
}

}  // namespace
}  // namespace qel::test
