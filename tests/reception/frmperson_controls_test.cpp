// The reception window's side controls as the receptionist uses them: the room menus with "All",
// the doctor list, the caption that calls the board, the buttons whose windows come later, the exam
// grids' right click, the frozen columns and grid lines of the visit grid, and the repaint clock.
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

// Each visible control whose window or device comes later says so.
TEST_F(PersonControlsTest, ControlsOfLaterWindowsSaySo) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  // without a patient the receipt and the past charts do nothing
  w.ComYoung->click();
  w.SSCommand6->click();
  EXPECT_TRUE(script_->Messages().isEmpty());
  LookUp("1001");

  struct Case {
    QPushButton* button;
    const char* message;
  };
  const Case cases[] = {
      {w.ComYoung, "수납 집계 화면이 아직 준비되지 않았습니다."},
      {w.SSCommand6, "과거 챠트 조회가 아직 준비되지 않았습니다."},
  };
  for (const Case& c : cases) {
    script_ = std::make_unique<Dialog_Script>();
    c.button->setVisible(true);
    c.button->click();
    EXPECT_EQ(script_->Messages(), QStringList{QString::fromUtf8(c.message)}) << c.button->objectName().toStdString();
  }

  // the right button on the status bar: the day's statistics
  script_ = std::make_unique<Dialog_Script>();
  emit w.StatusBar1->customContextMenuRequested(QPoint(5, 5));
  EXPECT_EQ(script_->Messages(), QStringList{"접수 통계 화면이 아직 준비되지 않았습니다."});

  // the registration's card question: its OK runs the card writer, which needs card equipment
  script_ = std::make_unique<Dialog_Script>();
  w.Form().ComCardWrite_Click();
  EXPECT_TRUE(script_->Messages().isEmpty());

  // the month grid: only a month marked with visits opens the past charts
  script_ = std::make_unique<Dialog_Script>();
  Spread& months = *w.chtmonth;
  months.SetText(2, 13, "2024");
  emit months.Click(3, 2);
  EXPECT_TRUE(script_->Messages().isEmpty());
  months.SetRow(2);
  months.SetCol(3);
  months.SetForeColor(128);
  emit months.Click(3, 2);
  EXPECT_EQ(script_->Messages(), QStringList{"과거 챠트 조회가 아직 준비되지 않았습니다."});
}

// The command bar's buttons and their keys, whose windows come later.
TEST_F(PersonControlsTest, CommandBarButtonsOfLaterWindowsSaySo) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  Setup_Ary(271).clear();  // without the pregnancy records F4 and F9 press their buttons
  // without a patient the past charts do nothing
  w.ChtComSpread_ButtonClicked(10, 1, 0);
  w.ChtComSpread_ButtonClicked(11, 1, 0);
  w.ChtComSpread_ButtonClicked(5, 1, 1);  // pressed, not released
  EXPECT_TRUE(script_->Messages().isEmpty());
  LookUp("1001");

  struct Case {
    int col, key;
    const char* message;
  };
  const Case cases[] = {
      {6, vbKeyF2, "대기자 목록 화면이 아직 준비되지 않았습니다."},
      {7, vbKeyF3, "수납 집계 화면이 아직 준비되지 않았습니다."},
      {8, vbKeyF4, "예방접종 화면이 아직 준비되지 않았습니다."},
      {9, vbKeyF5, "예약 화면이 아직 준비되지 않았습니다."},
      {10, vbKeyF6, "과거 챠트 조회가 아직 준비되지 않았습니다."},
      {12, vbKeyF8, "입원 정보 화면이 아직 준비되지 않았습니다."},
  };
  for (const Case& c : cases) {
    script_ = std::make_unique<Dialog_Script>();
    w.ChtComSpread_ButtonClicked(c.col, 1, 0);
    EXPECT_TRUE(w.Form_KeyDown(c.key, 0)) << c.col;
    EXPECT_EQ(script_->Messages(), QStringList({QString::fromUtf8(c.message), QString::fromUtf8(c.message)})) << c.col;
  }
  EXPECT_EQ(FocusName(), "PersonText_0");  // F1 puts the focus on the name first

  // the name search is built: button 5 and F1 open it, and a patient picked there is loaded
  AddPatient("1002", "김철수", "8202021234567");
  for (int key : {0, int(vbKeyF1)}) {
    script_ = std::make_unique<Dialog_Script>();
    QString opened;
    script_->Modal([&](QWidget* win) {
      opened = win->objectName();
      Sel_Code = QStringLiteral("1002");
    });
    if (key == 0)
      w.ChtComSpread_ButtonClicked(5, 1, 0);
    else
      EXPECT_TRUE(w.Form_KeyDown(key, 0));
    EXPECT_EQ(opened, "frmPerList") << key;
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
