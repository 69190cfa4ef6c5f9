// Hand-over records, the two choice dialogs and the folder picker.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include "core/choice_dialogs.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Exercises the global records that carry answers between screens, then the two choice dialogs,
// which answer through XrayCall, and the folder picker, which answers through its own
// GetPathString. The dialog tests share one path: a helper registers a callback with
// Dialog_Script, Show_Modal runs the dialog, the callback acts on it, and the helper returns the
// answer afterwards. As the records are globals, Run_Choice clears XrayCall before it shows a
// dialog, and the first test sets Kept back to 0 itself. The picker tests keep their folders and
// memory files under a TempRoot.
TEST(HandOver, ClearingTheRecords) {
  Sel_Code = "123";
  Sel_Name = "홍길동";
  Sel_Etc = "x";
  Sel_Kind = 4;
  Sel_Date = "20080101";
  Clear_Sel();
  EXPECT_TRUE(Sel_Code.isEmpty() && Sel_Name.isEmpty() && Sel_Etc.isEmpty());
  EXPECT_EQ(Sel_Kind, 0);
  EXPECT_EQ(Sel_Date, QStringLiteral("20080101"));  // not part of the search result

  NhicCall.Name = "홍길동";
  NhicCall.Jumin = "8005201234567";
  NhicCall.Done = -1;
  NhicCall.Spare2 = 3;
  Clear_NhicCall();
  EXPECT_TRUE(NhicCall.Name.isEmpty() && NhicCall.Jumin.isEmpty());
  EXPECT_EQ(NhicCall.Done, 0);
  EXPECT_EQ(NhicCall.Spare2, 0);

  XrayCall.Choice = 2;
  XrayCall.Done = -1;
  XrayCall.Code = "123";
  XrayCall.Title = "상병추가";
  XrayCall.Long1 = 9;
  XrayCall.Kept = 77;
  Clear_XrayCall();
  EXPECT_EQ(XrayCall.Choice, 0);
  EXPECT_EQ(XrayCall.Done, 0);
  EXPECT_EQ(XrayCall.Long1, 0);
  EXPECT_TRUE(XrayCall.Code.isEmpty() && XrayCall.Title.isEmpty());
  EXPECT_EQ(XrayCall.Kept, 77);  // the one member the clear leaves alone
  XrayCall.Kept = 0;
}

// Shows the dialog through Show_Modal, lets act press what it likes, returns XrayCall.Choice.
int Run_Choice(FrmMsgChoice& dlg, const std::function<void(FrmMsgChoice&)>& act) {
  // Without this clear, a 2 left by an earlier dialog would pass for the answer of one that leaves
  // the choice at 0.
  Clear_XrayCall();
  dlg.Label_msg->setText("첫 줄\r\n둘째 줄");
  Dialog_Script script;
  script.Modal([&](QWidget*) { act(dlg); });
  Show_Modal(&dlg);
  EXPECT_FALSE(dlg.isVisible());
  return XrayCall.Choice;
}

TEST(ChoiceDialogs, ButtonsAnswerThroughXrayCall) {
  {
    FrmMsg2 dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("적용 확인"));
    // ASSERT ends the test when the count is wrong, so the indexing of Button_Excute below cannot
    // run past its end.
    ASSERT_EQ(dlg.Button_Excute.size(), 2u);
    EXPECT_EQ(dlg.Button_Excute[1]->text(), QStringLiteral("취    소"));
    EXPECT_EQ(Run_Choice(dlg, [](FrmMsgChoice& d) { QTest::mouseClick(d.Button_Excute[0], Qt::LeftButton); }), 1);
  }
  {
    FrmMsg2 dlg;
    EXPECT_EQ(Run_Choice(dlg, [](FrmMsgChoice& d) { QTest::mouseClick(d.Button_Excute[1], Qt::LeftButton); }), 2);
  }
  {
    FrmMsg3 dlg;
    EXPECT_EQ(dlg.windowTitle(), QStringLiteral("적용방법 선택"));
    ASSERT_EQ(dlg.Button_Excute.size(), 3u);
    EXPECT_EQ(dlg.Button_Excute[1]->text(), QStringLiteral("덮어쓰기"));
    // Index 1 answers 2 here as it does in FrmMsg2, but there it is the cancel button and here the
    // overwrite one. A caller has to know which dialog it showed before it reads the 2.
    EXPECT_EQ(Run_Choice(dlg, [](FrmMsgChoice& d) { QTest::mouseClick(d.Button_Excute[1], Qt::LeftButton); }), 2);
  }
  {
    FrmMsg3 dlg;  // its cancel button leaves the choice at 0, unlike FrmMsg2's
    EXPECT_EQ(Run_Choice(dlg, [](FrmMsgChoice& d) { QTest::mouseClick(d.Button_Excute[2], Qt::LeftButton); }), 0);
  }
  {
    FrmMsg2 dlg;
    // FrmMsg2 thus has two ways out with different answers: 2 from its cancel button, 0 from
    // Escape.
    EXPECT_EQ(Run_Choice(dlg, [](FrmMsgChoice& d) { QTest::keyClick(&d, Qt::Key_Escape); }), 0);
  }
}

TEST(ChoiceDialogs, ArrowKeysMoveAlongTheButtons) {
  FrmMsg3 dlg;
  dlg.show();
  // focusWidget() names the child that has the focus or would get it once the window is activated,
  // so the test does not depend on the window being active.
  auto focused = [&] { return dlg.focusWidget(); };
  dlg.Button_Excute[0]->setFocus();
  // Left on the first button and Right on the last one stay put: the movement stops at both ends
  // and does not wrap round.
  QTest::keyClick(dlg.Button_Excute[0], Qt::Key_Left);
  EXPECT_EQ(focused(), dlg.Button_Excute[0]);
  QTest::keyClick(dlg.Button_Excute[0], Qt::Key_Right);
  EXPECT_EQ(focused(), dlg.Button_Excute[1]);
  dlg.Button_Excute[2]->setFocus();
  QTest::keyClick(dlg.Button_Excute[2], Qt::Key_Right);
  EXPECT_EQ(focused(), dlg.Button_Excute[2]);
  QTest::keyClick(dlg.Button_Excute[2], Qt::Key_Left);
  EXPECT_EQ(focused(), dlg.Button_Excute[1]);
  dlg.close();
}

// Opens the picker for a title; act runs while it is shown.
QString Run_Picker(const QString& title, const std::function<void(FrmGetPath&)>& act) {
  FrmGetPath dlg;
  // The title comes before the showing, because the memory file that gives the starting folder is
  // named after it.
  dlg.SetTitleName(title);
  Dialog_Script script;
  script.Modal([&](QWidget*) { act(dlg); });
  Show_Modal(&dlg);
  return dlg.GetPathString;
}

// Gives the decoded file with its line end, so expectations carry the trailing CR LF. "(none)"
// stands for a file that cannot be opened; an empty file would give an empty string.
QString Remembered(const test::TempRoot& root, const QString& title) {
  QFile f(root.Local(FrmGetPath::Memory_File(title)));
  if (!f.open(QIODevice::ReadOnly)) return "(none)";
  return Cp949_Decode(f.readAll());
}

TEST(FolderPicker, RemembersTheFolderPerTitle) {
  test::TempRoot root;
  QDir().mkpath(root.Local("c:\\backup\\daily"));
  // This picker is not shown, so its window title and caption must come from SetTitleName alone.
  FrmGetPath probe;
  probe.SetTitleName("백업");
  EXPECT_EQ(probe.windowTitle(), QStringLiteral("백업경로 선택"));
  EXPECT_EQ(probe.PanelTitle->text(), QString(12, ' ') + QStringLiteral("백업경로를 선택하세요."));
  EXPECT_EQ(FrmGetPath::Memory_File("백업"), QStringLiteral("c:\\qel\\db\\ini\\백업경로.ini"));

  // First opening: no memory, drive c:. The user opens c:\backup\daily and confirms.
  const QString chosen = Run_Picker("백업", [](FrmGetPath& d) {
    EXPECT_EQ(d.DriveGetPath->Drive(), QStringLiteral("c:"));
    EXPECT_EQ(d.DirGetPath->Path(), QStringLiteral("c:\\"));
    EXPECT_TRUE(d.DirGetPath->SetPath("c:\\backup\\daily"));
    QTest::mouseClick(d.CmdGetPath[0], Qt::LeftButton);
  });
  EXPECT_EQ(chosen, QStringLiteral("c:\\backup\\daily"));
  EXPECT_EQ(Remembered(root, "백업"), QStringLiteral("c:\\backup\\daily\r\n"));

  // The next opening starts there; cancelling returns nothing but remembers what was shown.
  const QString cancelled = Run_Picker("백업", [](FrmGetPath& d) {
    EXPECT_EQ(d.DirGetPath->Path(), QStringLiteral("c:\\backup\\daily"));
    EXPECT_TRUE(d.DirGetPath->SetPath("c:\\backup"));
    QTest::mouseClick(d.CmdGetPath[1], Qt::LeftButton);
  });
  EXPECT_TRUE(cancelled.isEmpty());
  EXPECT_EQ(Remembered(root, "백업"), QStringLiteral("c:\\backup\r\n"));
  EXPECT_EQ(Remembered(root, "자료"), QStringLiteral("(none)"));  // another title, another memory
}

TEST(FolderPicker, MissingFolderOrDrive) {
  test::TempRoot root;
  // The remembered folder does not exist under the root, so the picker has to fall back to the top
  // of drive c:.
  root.WriteFile(FrmGetPath::Memory_File("백업"), "c:\\gone\\away\r\n");
  Run_Picker("백업", [](FrmGetPath& d) {
    EXPECT_EQ(d.DriveGetPath->Drive(), QStringLiteral("c:"));
    EXPECT_EQ(d.DirGetPath->Path(), QStringLiteral("c:\\"));
  });

  // A drive that goes away while the picker is open is reported and the list keeps its drive.
  QDir().mkpath(root.Local("d:\\"));
  // Emptied here so that records of the first opening do not mix with those collected below.
  Dialog_LogClear();
  Run_Picker("백업", [&](FrmGetPath& d) {
    ASSERT_GE(d.DriveGetPath->findText("d:"), 0);
    // The drive was there when the list was filled, so its entry can still be chosen after the
    // folder is gone.
    QDir(root.Local("d:\\")).removeRecursively();
    d.DriveGetPath->setCurrentIndex(d.DriveGetPath->findText("d:"));
    EXPECT_EQ(d.DriveGetPath->Drive(), QStringLiteral("c:"));
    EXPECT_EQ(d.DirGetPath->Path(), QStringLiteral("c:\\"));
  });
  QStringList messages;
  for (const DialogRecord& r : Dialog_Log())
    if (r.kind == DialogRecord::Message) messages << r.text;
  // Comparing the whole list shows that the failure is reported once and that no other message
  // comes with it.
  EXPECT_EQ(messages, QStringList{QStringLiteral("오류번호 : 68\r\n오류설명 : 장치를 사용할 수 없습니다.")});
}

}  // namespace
}  // namespace qel
