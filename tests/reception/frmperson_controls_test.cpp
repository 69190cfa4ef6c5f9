// The reception window's side controls as the receptionist uses them: the room menus with "All",
// the doctor list, the caption that calls the board, the buttons that open other windows, the exam
// grids' right click, the frozen columns and grid lines of the visit grid, and the repaint clock.
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QPaintEvent>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>

#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "platform/io/serial_device.h"
#include "platform/ui/spread_view.h"
#include "reception/command_bar.h"
#include "reception/exam_windows.h"
#include "platform/win/path_local.h"
#include "reception/patient_call.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

// A board port that keeps what is opened and written.
class BoardPort : public CommPort {
 public:
  bool Open(int number, const QString& settings, QString*) override {
    opens << QString("COM%1 %2").arg(number).arg(settings);
    open = true;
    return true;
  }
  void Close() override { open = false; }
  bool IsOpen() const override { return open; }
  bool Write(const QByteArray& bytes, QString*) override {
    written += bytes;
    return true;
  }
  bool open = false;
  QStringList opens;
  QByteArray written;
};

class PersonControlsTest : public PersonWindowTest {
 protected:
  void TearDown() override {
    Call_PauseHook = nullptr;
    FrmList_Show = nullptr;
    Frmvac_Show = nullptr;
    Frmipinf_Show = nullptr;
    PastChart_Fill = nullptr;
    PastChart_Month = nullptr;
    PersonWindowTest::TearDown();
  }
  QString ListDb() const { return Trim(Setup_Ary(28)) + "2024.mdb"; }
  void AddVisit(const QString& list, const QString& code, const QString& name, const QString& ymd, int room) {
    Insert_Row(list, "list",
               {{"Key", ymd + code}, {"code", code}, {"YMD", ymd}, {"Nm", name}, {"Tme", "09:10:00"}, {"sw1", 1},
                {"gb2", 1}, {"gb5", room}, {"sprice", 3000}});
  }
  QVariant Stored(const QString& path, const QString& sql) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql) : QVariant();
  }
};

TEST_F(PersonControlsTest, RoomMenusOfferAllRooms) {
  Setup_Ary(291) = "제1진료실";
  Setup_Ary(292) = "제2진료실";
  root_->WriteFile("c:\\qel\\PerSil.ini", "2\r\n");
  AddVisit(ListDb(), "1001", "가", "20240305", 1);
  AddVisit(ListDb(), "1002", "나", "20240305", 2);
  frmperson& w = Open();
  for (auto* menu : {&w.mnu_J1, &w.mnu_J2}) {
    ASSERT_TRUE((*menu)[0]);
    EXPECT_EQ((*menu)[0]->text(), "All");
    EXPECT_EQ((*menu)[1]->text(), "제1진료실");
  }
  EXPECT_EQ(w.mnu_J1Menu->actions().first(), w.mnu_J1[0]);
  EXPECT_EQ(w.Wait.Room_Filter, "2");
  EXPECT_EQ(w.Wait.waitCount, 1);

  // "All" brings every room back, also at the next start
  w.mnu_J1[0]->trigger();
  EXPECT_EQ(w.Wait.Room_Filter, "0");
  EXPECT_EQ(w.Wait.waitCount, 2);
  QFile sil(root_->Local("c:\\qel\\PerSil.ini"));
  ASSERT_TRUE(sil.open(QIODevice::ReadOnly));
  EXPECT_EQ(sil.readAll(), "0\r\n");

  // a patient moves to no room: room 0
  Spread& g = *w.PersonSpread[5];
  const int col = w.Wait.WaitGrid_TimeLayout ? 6 : 7;
  const int row = g.GetText(1, col) == "1002" ? 1 : 2;
  ASSERT_EQ(g.GetText(row, col), "1002");
  g.SetActiveCell(row, 1);
  w.mnu_J2[0]->trigger();
  EXPECT_EQ(Stored(ListDb(), "SELECT gb5 FROM list WHERE code = '1002'").toInt(), 0);
}

TEST_F(PersonControlsTest, DoctorListLoadsThatDoctorAndReloadsThePatient) {
  AddPatient("1001", "홍길동", "8001011234567");
  // doctor 2: the same settings with visit lists of its own
  ASSERT_TRUE(QFile::copy(Path_Local(Setup_MainFile), Path_Local("c:\\qel\\setup2.mdb")));
  const QString list2 = "C:\\QEL\\DB\\DR2LIST";
  Put_Setup("c:\\qel\\setup2.mdb", {{28, list2}});
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::List, list2 + "2024", &e)) << e.text.toStdString();
  AddVisit(list2 + "2024.mdb", "1001", "홍길동", "20240302", 1);
  AddVisit(list2 + "2024.mdb", "1002", "김철수", "20240305", 1);

  frmperson& w = Open();
  w.OrderCombo->addItems({"01.내과~1", "01.내과~2", "01.내과"});
  LookUp("1001");
  ASSERT_EQ(w.PersonText[0]->text(), "홍길동");
  auto visitDays = [&] {
    QStringList days;
    for (int r = 1; r <= w.PersonSpread[4]->MaxRows(); ++r) days << w.PersonSpread[4]->GetText(r, 1);
    return days;
  };
  EXPECT_FALSE(visitDays().contains("2024-03-02"));

  w.OrderCombo->setCurrentIndex(1);
  emit w.OrderCombo->activated(1);
  EXPECT_EQ(Trim(Setup_Ary(28)), list2);
  EXPECT_TRUE(visitDays().contains("2024-03-02"));  // the patient's visits of doctor 2
  EXPECT_EQ(w.Wait.waitCount, 1);                              // and doctor 2's waiting list

  // an entry without "~" changes nothing
  w.OrderCombo->setCurrentIndex(2);
  emit w.OrderCombo->activated(2);
  EXPECT_EQ(Trim(Setup_Ary(28)), list2);
  // doctor 1 again
  w.OrderCombo->setCurrentIndex(0);
  emit w.OrderCombo->activated(0);
  EXPECT_NE(Trim(Setup_Ary(28)), list2);
  EXPECT_FALSE(visitDays().contains("2024-03-02"));
}

TEST_F(PersonControlsTest, TheCaptionOfTheWaitingListCallsTheBoard) {
  AddVisit(ListDb(), "1001", "가나다", "20240305", 1);
  frmperson& w = Open();
  auto* port = new BoardPort;
  w.CommBoard.reset(port);
  Call_PauseHook = [](double, bool) {};
  Setup_Ary(313) = "2";
  Setup_Ary(314) = "COM4";
  QTest::mouseClick(w.SSPanel22, Qt::LeftButton);
  EXPECT_EQ(port->opens.size(), 1) << port->opens.join("|").toStdString();
  EXPECT_FALSE(port->written.isEmpty()) << port->opens.join("|").toStdString();
}

// The receipt, past-chart and month-grid controls open the windows the programs install; the right
// button on the status bar opens the day's statistics once, and nothing else.
TEST_F(PersonControlsTest, SideControlsOpenTheirWindows) {
  AddPatient("1001", "홍길동", "8001011234567");
  QStringList opened;
  FrmList_Show = [&](QWidget*) { opened << QString("List tab %1 code %2").arg(List_Tab).arg(Sel_Code); };
  PastChart_Month = [&](frmperson&, const QString& yymm) { opened << "PastChart " + yymm; };
  frmperson& w = Open();
  // without a patient the receipt and the past charts do nothing
  w.ComYoung->click();
  w.SSCommand6->click();
  EXPECT_TRUE(opened.isEmpty());
  LookUp("1001");
  for (QPushButton* b : {w.ComYoung, w.SSCommand6}) {
    b->setVisible(true);
    b->click();
  }
  EXPECT_EQ(opened, QStringList({"List tab 1 code 1001", "PastChart "}));
  EXPECT_TRUE(script_->Messages().isEmpty());

  // the right button on the status bar, on its empty part and on a panel: the day's statistics
  QStatusBar& bar = *w.StatusBar1;
  struct Click {
    QWidget* target;
    QPoint at;
  };
  const QPoint empty(5, bar.height() / 2);
  ASSERT_EQ(bar.childAt(empty), nullptr);
  const Click clicks[] = {{&bar, empty}, {w.StatusPanel[2], QPoint(5, 5)}};
  for (const Click& c : clicks) {
    script_ = std::make_unique<Dialog_Script>();
    QString shown;
    script_->Modal([&](QWidget* win) { shown = win->objectName(); });
    QContextMenuEvent right(QContextMenuEvent::Mouse, c.at, c.target->mapToGlobal(c.at));
    QCoreApplication::sendEvent(c.target, &right);
    EXPECT_EQ(shown, "frmPersonCnt") << c.target->objectName().toStdString();
    EXPECT_EQ(script_->Shown().size(), 1u) << c.target->objectName().toStdString();
    EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  }

  // the registration's card question: its OK runs the card writer, which needs card equipment
  script_ = std::make_unique<Dialog_Script>();
  w.Form().ComCardWrite_Click();
  EXPECT_TRUE(script_->Messages().isEmpty());

  // the month grid: only a month marked with visits opens the past charts
  opened.clear();
  Spread& months = *w.chtmonth;
  months.SetText(2, 13, "2024");
  months.SetText(2, 3, "3");
  emit months.Click(3, 2);
  EXPECT_TRUE(opened.isEmpty());
  months.SetRow(2);
  months.SetCol(3);
  months.SetForeColor(128);
  emit months.Click(3, 2);
  EXPECT_EQ(opened, QStringList{"PastChart 202403"});
}

// The command bar's buttons and their keys open the windows the programs install.
TEST_F(PersonControlsTest, CommandBarButtonsOpenTheirWindows) {
  AddPatient("1001", "홍길동", "8001011234567");
  QStringList opened;
  FrmList_Show = [&](QWidget*) { opened << QString("List %1").arg(List_Tab); };
  Frmvac_Show = [&] { opened << "Vac"; };
  PastChart_Fill = [&](frmperson&, const QString&, const QString&, const QString& chartNo) { opened << "PastChart " + chartNo; };
  Frmipinf_Show = [&] { opened << "IpInf"; };
  frmperson& w = Open();
  Setup_Ary(271).clear();  // without the pregnancy records F4 and F9 press their buttons
  Setup_Ary(451).clear();  // the vaccination window of the clinic, not the registry's
  // without a patient the past charts do nothing
  w.ChtComSpread_ButtonClicked(10, 1, 0);
  w.ChtComSpread_ButtonClicked(11, 1, 0);
  w.ChtComSpread_ButtonClicked(5, 1, 1);  // pressed, not released
  EXPECT_TRUE(opened.isEmpty());
  LookUp("1001");

  struct Case {
    int col, key;
    const char* window;
  };
  const Case cases[] = {
      {6, vbKeyF2, "List 0"}, {7, vbKeyF3, "List 1"},           {8, vbKeyF4, "Vac"},
      {9, vbKeyF5, "List 2"}, {10, vbKeyF6, "PastChart 1001"}, {12, vbKeyF8, "IpInf"},
  };
  for (const Case& c : cases) {
    opened.clear();
    w.ChtComSpread_ButtonClicked(c.col, 1, 0);
    if (c.col == 10) w.ChtPanel->hide();  // the second press would close the panel
    EXPECT_TRUE(w.Form_KeyDown(c.key, 0)) << c.col;
    if (c.col == 10) w.ChtPanel->hide();
    EXPECT_EQ(opened, QStringList({QString::fromUtf8(c.window), QString::fromUtf8(c.window)})) << c.col;
  }
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(FocusName(), "PersonText_0");  // F1 puts the focus on the name first

  // the name search is built: button 5 and F1 open it, and a patient picked there is loaded
  AddPatient("1002", "김철수", "8202021234567");
  for (int key : {0, int(vbKeyF1)}) {
    script_ = std::make_unique<Dialog_Script>();
    QString search;
    script_->Modal([&](QWidget* win) {
      search = win->objectName();
      Sel_Code = QStringLiteral("1002");
    });
    if (key == 0)
      w.ChtComSpread_ButtonClicked(5, 1, 0);
    else
      EXPECT_TRUE(w.Form_KeyDown(key, 0));
    EXPECT_EQ(search, "frmPerList") << key;
    EXPECT_TRUE(script_->Messages().isEmpty()) << key;
    EXPECT_EQ(Cur_ChartNo, "1002") << key;
    LookUp("1001");
  }
}

TEST_F(PersonControlsTest, RightClickOnAnExamRowOpensTheGraphOrTheGrowthChart) {
  QFile::remove(Path_Local("c:\\qel\\growth.mdb"));  // first without the demo's reference database
  frmperson& w = Open();
  QStringList tabs;
  auto graph = [&](QWidget* shown) {
    auto* g = qobject_cast<FrmGraph*>(shown);
    ASSERT_TRUE(g);
    tabs << QString::number(g->TabGrp->currentIndex()) + ":" + g->windowTitle();
  };
  script_->Modal(graph).Modal(graph);
  emit w.PersonSpread[2]->RightClick(0, 3, 1, 0, 0);
  emit w.PersonSpread[3]->RightClick(0, 3, 2, 0, 0);
  EXPECT_EQ(tabs, QStringList({"0:Graph", "1:Graph"}));
  EXPECT_TRUE(script_->Messages().isEmpty());
  // with the reference database the measurement grid opens the growth chart, not modal
  root_->WriteFile("c:\\qel\\growth.mdb", "");
  script_ = std::make_unique<Dialog_Script>();
  script_->Modal(graph);
  emit w.PersonSpread[2]->RightClick(0, 3, 1, 0, 0);
  emit w.PersonSpread[3]->RightClick(0, 3, 1, 0, 0);
  emit w.PersonSpread[2]->RightClick(2, 3, 1, 0, 0);  // not a plain right click
  EXPECT_EQ(tabs.size(), 3);
  EXPECT_EQ(tabs.last(), "1:Graph");
  FrmGrowth* growth = w.findChild<FrmGrowth*>();
  ASSERT_TRUE(growth);
  EXPECT_EQ(growth->windowTitle(), "성장곡선");
  EXPECT_EQ(growth->DataSp, w.PersonSpread[2]);
  EXPECT_EQ(w.findChildren<FrmGrowth*>().size(), 1);
  growth->close();
}

TEST_F(PersonControlsTest, VisitGridKeepsItsFirstColumnsAndGridLines) {
  frmperson& w = Open();
  Spread& visits = *w.PersonSpread[4];
  EXPECT_EQ(visits.ColsFrozen(), 2);
  EXPECT_EQ(visits.GridColor(), vbButtonFace);
  auto* frozen = w.PersonSpreadView[4]->findChild<SpreadView*>("PersonSpread_4_frozen");
  ASSERT_TRUE(frozen);
  EXPECT_FALSE(frozen->isColumnHidden(0));
  EXPECT_FALSE(frozen->isColumnHidden(1));
  EXPECT_TRUE(frozen->isColumnHidden(2));
  EXPECT_EQ(w.PersonSpreadView[4]->palette().color(QPalette::Mid), To_QColor(vbButtonFace));
}

TEST_F(PersonControlsTest, ARepaintWritesTheClock) {
  frmperson& w = Open();
  w.StatusPanel[1]->setText("--:--");
  QPaintEvent paint(w.rect());
  QCoreApplication::sendEvent(&w, &paint);
  EXPECT_EQ(w.StatusPanel[1]->text(), "10:11");
}

}  // namespace
}  // namespace qel::test
