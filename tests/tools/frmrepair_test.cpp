// The rebuild tool's window: its state at load, the options panel, the option checks before a run,
// and a run started from the window over a small data folder.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "core/schema_steps.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tools/frmrepair.h"
#include "tools/mend_setup.h"

namespace qel::test {

namespace {

const QString kAskOne = "(a) 와 (b)중 한가지 옵션을 선택하세요.";
const QString kNotBoth = "(a) 와 (b)는 함께 설정할 수 없습니다.";

void Release_On(QCheckBox* box) { QTest::mouseClick(box, Qt::LeftButton, {}, QPoint(8, box->height() / 2)); }

}  // namespace

TEST(Frmrepair, LoadStateAndOptionPanel) {
  TempRoot root;
  Put_Setup("c:\\qel\\setup.mdb", {{144, " 03.100원 단위 반올림 "}, {356, " MixedCase "}, {6, "clinic"}, {600, "x"}});
  Dialog_Script script;
  Frmrepair w;
  EXPECT_TRUE(script.Messages().isEmpty());
  EXPECT_EQ(Setup_Data[143], "03.100원 단위 반올림");
  EXPECT_EQ(Setup_Data[355], "MixedCase");  // 356 keeps its case
  EXPECT_EQ(Setup_Data[5], "CLINIC");
  EXPECT_EQ(w.windowTitle(), "대기자자료 새로만들기" + QString(32, ' ') + "(v31013)");
  EXPECT_EQ(w.HeightTwips(), 4450);
  EXPECT_FALSE(w.SSPanel2->isVisibleTo(&w));
  EXPECT_TRUE(w.Check1->isChecked());
  EXPECT_FALSE(w.Check2->isChecked());
  EXPECT_FALSE(w.Check6->isChecked());
  EXPECT_FALSE(w.Check3->isChecked());
  EXPECT_TRUE(w.Check4->isChecked());
  for (QCheckBox* c : {w.Check3, w.Check4, w.Check5}) EXPECT_FALSE(c->isEnabled()) << c->objectName().toStdString();
  EXPECT_EQ(w.Textrepair[0]->text(), "C:\\QEL\\DB\\CH");
  EXPECT_EQ(w.Textrepair[1]->text(), "C:\\QEL\\DB\\LIST");
  EXPECT_EQ(w.Mask_Value(0), "");
  EXPECT_EQ(w.Mask_Value(1), "");
  w.Maskrepair[0]->setText("1234");
  EXPECT_EQ(w.Mask_Value(0), "1234");
  w.Maskrepair[0]->clear();

  w.show();
  QTest::mouseClick(w.cmd_option, Qt::LeftButton);
  EXPECT_EQ(w.HeightTwips(), 6700);
  EXPECT_TRUE(w.SSPanel2->isVisible());
  EXPECT_EQ(w.cmd_option->text(), "<< Option");
  const int open = w.height();
  QTest::mouseClick(w.cmd_option, Qt::LeftButton);
  EXPECT_EQ(w.HeightTwips(), 4450);
  EXPECT_FALSE(w.SSPanel2->isVisible());
  EXPECT_EQ(w.cmd_option->text(), "Option >>");
  EXPECT_LT(w.height(), open);
}

TEST(Frmrepair, MissingSettingsDatabase) {
  TempRoot root;
  Setup_Data[143] = "stale";
  Dialog_Script script;
  Frmrepair w;
  EXPECT_EQ(script.Messages(), QStringList{"'C:\\QEL\\SETUP.MDB'를 확인 하세요."});
  for (const QString& s : Setup_Data) EXPECT_TRUE(s.isEmpty());
  EXPECT_TRUE(Setup_DataUnread);
  Setup_DataUnread = false;
}

TEST(Frmrepair, Check6FollowsOnlyTheMouseAndOptionsAreChecked) {
  TempRoot root;
  Put_Setup("c:\\qel\\setup.mdb", {{6, "x"}});
  Frmrepair w;
  w.show();
  w.cmd_option_Click();
  // the keyboard ticks the box without changing the options' state
  w.Check6->setFocus();
  QTest::keyClick(w.Check6, Qt::Key_Space);
  EXPECT_TRUE(w.Check6->isChecked());
  EXPECT_FALSE(w.Check3->isEnabled());
  Release_On(w.Check6);  // clears it: still disabled
  EXPECT_FALSE(w.Check6->isChecked());
  EXPECT_FALSE(w.Check3->isEnabled());
  Release_On(w.Check6);
  EXPECT_TRUE(w.Check6->isChecked());
  for (QCheckBox* c : {w.Check3, w.Check4, w.Check5}) EXPECT_TRUE(c->isEnabled());
  EXPECT_TRUE(w.Check4->isChecked());  // ticks kept

  {
    Dialog_Script script;
    w.Check4->setChecked(false);
    QTest::mouseClick(w.Cmdrepair[0], Qt::LeftButton);
    EXPECT_EQ(script.Messages(), QStringList{kAskOne});
    EXPECT_EQ(w.focusWidget(), w.Check3);
  }
  {
    Dialog_Script script;
    w.Check3->setChecked(true);
    w.Check4->setChecked(true);
    w.Check6->setFocus();
    QTest::keyClick(w.Check6, Qt::Key_Space);  // Check6 cleared: both ticked still refused
    EXPECT_FALSE(w.Check6->isChecked());
    EXPECT_TRUE(w.Check3->isEnabled());
    w.Cmdrepair[1]->setFocus();
    w.Cmdrepair_Click(0);
    EXPECT_EQ(script.Messages(), QStringList{kNotBoth});
    EXPECT_EQ(w.focusWidget(), w.Check3);
  }
  EXPECT_EQ(w.Cmdrepair[0]->text(), "자료복구");
}

TEST(Frmrepair, ConfirmationReversedYearsAndARun) {
  TempRoot root;
  Put_Setup("c:\\qel\\setup.mdb", {{144, "01.100원 단위 절사"}});
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST", &e));
  ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH0804", &e));
  Insert_Row("C:\\QEL\\DB\\CH0804.mdb", "slip",
             {{"Key", "200804020000001^01"}, {"code", "0000001"}, {"YMD", "20080402"}, {"No", "01"}, {"gb1", 1},
              {"Tot", 9000.0}, {"bu", 2750.0}, {"Jiwon", 0}});
  Frmrepair w;
  w.show();
  w.Daterepair[0]->setDate(QDate(2008, 4, 1));
  w.Daterepair[1]->setDate(QDate(2008, 4, 30));
  const QString title = w.windowTitle();
  {
    // right after load (b) is ticked: the confirmation, answered No, runs nothing
    Dialog_Script script;
    script.Answer(vbNo);
    w.Cmdrepair_Click(0);
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_EQ(script.Shown()[0].title, "확인");
    EXPECT_EQ(script.Shown()[0].buttons, vbYesNo + vbExclamation + vbDefaultButton2);
    EXPECT_TRUE(script.Shown()[0].text.startsWith("경고 !!!\r\n\r\n기록되 있는 수납액을 일괄 변경하려고 합니다.\r\n"));
    EXPECT_TRUE(script.Shown()[0].text.endsWith("\r\n\r\n지금 실행하시겠습니까 ?"));
    EXPECT_EQ(w.Cmdrepair[0]->text(), "자료복구");
    EXPECT_EQ(w.windowTitle(), title);
    EXPECT_FALSE(QFile::exists(root.Local("C:\\QEL\\DB\\LIST2008.mdb")));
  }
  {
    Dialog_Script script;
    w.Daterepair[0]->setDate(QDate(2009, 1, 5));
    w.Cmdrepair_Click(0);
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("기간을 확인하세요."));
    EXPECT_EQ(w.Cmdrepair[0]->text(), "자료복구");
  }
  {
    Dialog_Script script;
    script.Answer(vbYes);
    w.Daterepair[0]->setDate(QDate(2008, 4, 1));
    w.Cmdrepair_Click(0);
    EXPECT_EQ(script.Messages().size(), 1);  // the confirmation only
    EXPECT_EQ(w.Cmdrepair[0]->text(), "작성완료");
    EXPECT_TRUE(w.windowTitle().endsWith("CH0804.mdb"));
    EXPECT_EQ(w.LastResult().added, 1);
    EXPECT_EQ(w.Panprog->value(), 0);
    EXPECT_TRUE(w.Check1->isEnabled());
    auto db = Database::Open("C:\\QEL\\DB\\LIST2008.mdb", Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("SELECT SPrice FROM list WHERE Key = '200804020000001'").toInt(), 2700);
  }
  {
    // a box changed while the run goes on (the window is disabled then) does not reach the run
    Insert_Row("C:\\QEL\\DB\\CH0804.mdb", "slip",
               {{"Key", "200804030000002^01"}, {"code", "0000002"}, {"YMD", "20080403"}, {"No", "01"}, {"gb1", 0}});
    Insert_Row("C:\\QEL\\DB\\CH0804.mdb", "slip",
               {{"Key", "200804040000003^01"}, {"code", "0000003"}, {"YMD", "20080404"}, {"No", "01"}, {"gb1", 0}});
    Dialog_Script script;
    script.Answer(vbYes);
    bool inputsOff = false;
    QTimer::singleShot(0, &w, [&] {
      inputsOff = !w.SSPanel1->isEnabled() && !w.SSPanel2->isEnabled() && !w.Cmdrepair[0]->isEnabled();
      w.Check2->setChecked(true);
    });
    w.Cmdrepair_Click(0);
    EXPECT_TRUE(inputsOff);
    EXPECT_TRUE(w.Check2->isChecked());
    EXPECT_EQ(w.LastResult().added, 2);  // both general visits, the second after the box was ticked
    w.Check2->setChecked(false);
  }
  {
    // the list database held elsewhere: the month is named and the run is not called done
    const int wait = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 100;
    auto holder = Db_MakeUnreadable("C:\\QEL\\DB\\LIST2008.mdb", false);
    Dialog_Script script;
    script.Answer(vbYes).Answer(vbOK);
    w.Cmdrepair_Click(0);
    Db_BusyTimeoutMs = wait;
    ASSERT_EQ(script.Messages().size(), 2);
    EXPECT_TRUE(script.Messages()[1].contains("2008년 04월"));
    EXPECT_NE(w.Cmdrepair[0]->text(), "작성완료");
  }
}

// Without the settings the clinic's rounding is unknown: a run that would work paid amounts out by it
// is refused with a message before anything is written; without those options the tool runs.
TEST(Frmrepair, UnreadSettingsRefusePaidAmountsAndTheRestRuns) {
  TempRoot root;
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST", &e));
  ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH0804", &e));
  Insert_Row("C:\\QEL\\DB\\CH0804.mdb", "slip",
             {{"Key", "200804020000001^01"}, {"code", "0000001"}, {"YMD", "20080402"}, {"No", "01"}, {"gb1", 1},
              {"Tot", 9000.0}, {"bu", 2750.0}, {"Jiwon", 0}});
  std::unique_ptr<Frmrepair> w;
  {
    Dialog_Script script;
    w = std::make_unique<Frmrepair>();
    EXPECT_EQ(script.Messages(), QStringList{"'C:\\QEL\\SETUP.MDB'를 확인 하세요."});  // the window opens all the same
  }
  w->show();
  w->Daterepair[0]->setDate(QDate(2008, 4, 1));
  w->Daterepair[1]->setDate(QDate(2008, 4, 30));
  const auto refused = [&](const char* what) {
    Dialog_Script script;
    QTest::mouseClick(w->Cmdrepair[0], Qt::LeftButton);
    ASSERT_EQ(script.Messages().size(), 1) << what;  // no confirmation asked
    EXPECT_TRUE(script.Messages()[0].contains("수납액")) << what;
    EXPECT_TRUE(script.Messages()[0].contains("'수납관련 설정 적용'")) << what;
    EXPECT_TRUE(w->SSPanel2->isVisible()) << what;  // the boxes the message names are in view
    EXPECT_EQ(w->focusWidget(), w->Check1) << what;
    EXPECT_EQ(w->Cmdrepair[0]->text(), "자료복구") << what;
    EXPECT_FALSE(QFile::exists(root.Local("C:\\QEL\\DB\\LIST2008.mdb"))) << what;
  };
  refused("new rows by the settings");  // Check1 is ticked at load
  QTest::mouseClick(w->Check1, Qt::LeftButton, {}, QPoint(8, w->Check1->height() / 2));
  ASSERT_FALSE(w->Check1->isChecked());
  Release_On(w->Check6);  // existing rows recalculated by (b)
  ASSERT_TRUE(w->Check6->isChecked());
  refused("existing rows by (b)");
  Release_On(w->Check6);
  ASSERT_FALSE(w->Check6->isChecked());
  {
    Dialog_Script script;
    script.Answer(vbYes);  // (b) is still ticked: the warning of the options is asked
    QTest::mouseClick(w->Cmdrepair[0], Qt::LeftButton);
    EXPECT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(w->Cmdrepair[0]->text(), "작성완료");
    EXPECT_EQ(w->LastResult().added, 1);
    auto db = Database::Open("C:\\QEL\\DB\\LIST2008.mdb", Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("SELECT SPrice FROM list WHERE Key = '200804020000001'").toInt(), 2750);  // as on the slip
  }
  w.reset();
  Put_Setup("c:\\qel\\setup.mdb", {{6, "x"}});
  ASSERT_TRUE(Setup_Read());
  EXPECT_FALSE(Setup_DataUnread);
}

}  // namespace qel::test
