// The statistics program's start-up as its main() runs it (handle file, settings, access lock, title),
// its main menu, the settings window and the hooks of the statistics windows.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTest>
#include <memory>

#include "core/frm_password.h"
#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"
#include "platform/ui/dialogs.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/frame/frm_pwd.h"
#include "statistics/frame/frm_setup.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_printer_dialog.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/hook_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Drives the statistics program's main window from Form_Load to closing, inside a temporary drive
// tree and with dialogs answered by a script. Form_Load must return Ready before the menu buttons
// are pressed, because it loads the settings and paths they work on. A modal window is handled by
// a callback queued on Dialog_Script before the click or load that opens it, and its effects are
// checked once that call returns. Settings, database paths and menu hooks are globals, so tests
// change them directly between clicks to steer the next one.
const QString kMainSetup = QStringLiteral("c:\\qel\\setup.mdb");

QString StoredSetting(const QString& file, int code) {
  auto db = Database::Open(file, Database::ReadOnly);
  return db ? db->Scalar(QStringLiteral("select Nm from setup where code = ?"), {code}).toString() : QString("<none>");
}

// Opened without text translation, so the carriage return and line feed reach the comparison
// unchanged.
QByteArray HwndBytes() {
  QFile f(Path_Local(Tbl_HwndFile));
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<none>");
}

class TableProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    // Setup_Ary outlives a test, and the password test that builds FrmPwd alone never reloads it;
    // without the clearing, a 105 or 218 from an earlier test would still be there.
    Setup_Ary.Clear();
    hooks_ = TableProgram_Hooks();
  }
  void TearDown() override { hooks_.Clear(); }
  // Exists before SetUp and until after TearDown. Tests that call Form_Load without writing
  // settings rely on the setup.mdb this root supplies.
  TempRoot root_{true};
  HookTable hooks_;
};

TEST_F(TableProgram, EveryMenuWindowIsAHook) {
  Check_HookTable(hooks_);
  Check_HooksCovered(hooks_, Tbl_MenuHooks, "Tbl_MenuHooks");
  Check_HooksCovered(hooks_, Tbl6_Hooks, "Tbl6_Hooks");
}

TEST_F(TableProgram, StartsWithoutLockWritesHandleAndRemovesItAtClose) {
  // Has to exist before Form_Load, so that a dialog raised during start-up is recorded and the
  // empty list below means something.
  Dialog_Script script;
  auto w = std::make_unique<FrmTable>();
  ASSERT_EQ(w->Form_Load(), FrmTable::Start::Ready);
  EXPECT_EQ(w->windowTitle(), "Qelsoft 통계 - 01.내과");
  EXPECT_EQ(w->pos(), QPoint(0, 0));
  EXPECT_TRUE(script.Shown().empty());  // setting 105 blank: no password window
  EXPECT_EQ(Tbl_TodayYear.size(), 4);
  EXPECT_EQ(Tbl_TodayMonth.size(), 2);
  EXPECT_EQ(w->File1, QStringList{"setup.mdb"});
  // One entry, because setup.mdb is the only settings file in the root; the settings window test
  // adds setup2.mdb and gets two.
  EXPECT_EQ(w->frmSetup->ComboSetup->count(), 1);
  const QByteArray first = HwndBytes();
  EXPECT_TRUE(QRegularExpression("^[0-9]+\r\n$").match(QString::fromLatin1(first)).hasMatch()) << first.constData();

  // a second start on the workstation writes its own handle over the first one's
  auto w2 = std::make_unique<FrmTable>();
  ASSERT_EQ(w2->Form_Load(), FrmTable::Start::Ready);
  // Both windows are alive, yet the file holds the second number alone: a handle of 42 gives
  // "42\r\n". The cast makes the expected text that of a signed 32-bit handle.
  EXPECT_EQ(HwndBytes(), QByteArray::number(qint64(int32_t(w2->winId()))) + "\r\n");

  // Ctrl+I anywhere in the window opens About
  w2->show();
  QApplication::setActiveWindow(w2.get());
  // Shortcuts are only delivered to the active window, so the key press must wait for the
  // activation.
  ASSERT_TRUE(QTest::qWaitForWindowActive(w2.get()));
  // The key goes to a menu button, not to the window, to show that the shortcut also works while a
  // child has the focus.
  QTest::keyClick(w2->Com_Menu[3], Qt::Key_I, Qt::ControlModifier);
  ASSERT_FALSE(script.Shown().empty());
  EXPECT_EQ(script.Shown().back().kind, DialogRecord::Modal);
  EXPECT_EQ(script.Shown().back().text, "FrmAbout");

  // "작업종료": the closing steps remove the handle file
  w2->Com_Menu[0]->click();
  // The first window still exists here; the closing of w2 alone removes the shared file.
  EXPECT_FALSE(File_Exists(Tbl_HwndFile));
}

TEST_F(TableProgram, AccessLockAcceptsThePasswordByCoresRuleAndEndsAfterFiveWrong) {
  struct Case {
    const char* name;
    bool storeHashed;
    QStringList typed;  // empty: "취소"
    bool opens;
  };
  // The accepted entries differ from Abc1 only in letter case or surrounding blanks. An empty
  // entry counts as a try: x, y, "" and abc are four misses, so the fifth entry either opens the
  // program or ends it.
  const Case cases[] = {
      {"clear, exact", false, {"Abc1"}, true},
      {"clear, small letters", false, {"abc1"}, true},
      {"hashed, blanks around", true, {" ABC1 "}, true},
      {"hashed, on the fifth try", true, {"x", "y", "", "abc", "abc1"}, true},
      {"five wrong", false, {"x", "y", "", "abc", "Abc2"}, false},
      {"cancelled", true, {}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Starts true because the clear cases never call Password_Hash, and the assertion below covers
    // them too.
    bool ok = true;
    // Written anew for each case, since the load of the case before leaves a hash in the file.
    Put_Setup(kMainSetup, {{105, c.storeHashed ? Password_Hash("Abc1", &ok) : QStringLiteral("Abc1")}});
    ASSERT_TRUE(ok);
    Dialog_Script script;
    // Stays -1 if the password window never appears, which the count of 5 below would then expose.
    int presses = -1;
    script.Modal([&](QWidget* shown) {
      auto* pwd = qobject_cast<FrmPwd*>(shown);
      // Inside the callback a failed ASSERT leaves only the lambda; Form_Load and the checks after
      // it still run.
      ASSERT_TRUE(pwd);
      EXPECT_EQ(pwd->windowTitle(), "비밀번호 확인");
      if (c.typed.isEmpty()) pwd->Command2->click();
      for (const QString& t : c.typed) {
        QTest::keyClicks(pwd->Text1, t);
        QTest::keyClick(pwd->Text1, Qt::Key_Return);
        // Stops before the next check: only a wrong password has to empty the field.
        if (pwd->Opened()) break;
        EXPECT_TRUE(pwd->Text1->text().isEmpty());  // a wrong password empties the field
      }
      // Taken while the window is still there; after Form_Load only the copied number is used.
      presses = pwd->Presses();
    });
    auto w = std::make_unique<FrmTable>();
    const FrmTable::Start start = w->Form_Load();
    EXPECT_EQ(start, c.opens ? FrmTable::Start::Ready : FrmTable::Start::Refused);
    // the clear password was stored hashed before the load; the window never shows its value
    EXPECT_TRUE(Password_IsHash(StoredSetting(kMainSetup, 105)));
    EXPECT_TRUE(Password_IsHash(Setup_Ary(105)));
    EXPECT_EQ(File_Exists(Tbl_HwndFile), c.opens);  // a refused start leaves no handle behind
    // Five entries alone do not single out the failing case, as "on the fifth try" has five as
    // well. Cancelling is refused too, but without a message.
    if (c.typed.size() == 5 && !c.opens) {
      EXPECT_EQ(presses, 5);
      ASSERT_EQ(script.Messages(), QStringList{"암호가 정확하지 않습니다."});
      EXPECT_EQ(script.Shown().back().title, "암호확인");
    } else {
      EXPECT_TRUE(script.Messages().isEmpty());
    }
    // Ignoring letter case also catches the typed forms, such as abc1, in any recorded dialog
    // text.
    for (const DialogRecord& r : Dialog_Log()) EXPECT_FALSE(r.text.contains("Abc1", Qt::CaseInsensitive));
    if (w->isVisible()) w->close();
    // Otherwise a handle left by an opened case would make the next refused case fail its check.
    Kill_IfExists(Tbl_HwndFile);
  }
}

TEST_F(TableProgram, LockAcceptsAnOldClearValueLoaded) {
  // a settings file that could not be rewritten keeps its clear value, which still opens
  Setup_Ary(105) = "Abc1";
  // Made directly, with no Form_Load that would hash element 105, so the entry is compared with
  // clear text.
  FrmPwd pwd;
  pwd.Text1->setText("aBC1");
  pwd.Command1_Click();
  EXPECT_TRUE(pwd.Opened());
}

TEST_F(TableProgram, MissingSettingsEndBeforeTheWindow) {
  QFile::remove(Path_Local(kMainSetup));
  Dialog_Script script;
  FrmTable w;
  EXPECT_EQ(w.Form_Load(), FrmTable::Start::NoSettings);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].contains("setup.mdb", Qt::CaseInsensitive));
  EXPECT_FALSE(File_Exists(Tbl_HwndFile));
  EXPECT_FALSE(w.isVisible());
}

// A settings file that is there but damaged is named once, and the program ends before its window.
TEST_F(TableProgram, DamagedSettingsNamedOnce) {
  {
    // The enclosing block closes the file, so all 4096 bytes are on disk before Form_Load tries to
    // read it as a database.
    QFile f(Path_Local(kMainSetup));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(QByteArray(4096, 'x'));
  }
  Dialog_Script script;
  FrmTable w;
  EXPECT_EQ(w.Form_Load(), FrmTable::Start::NoSettings);
  ASSERT_EQ(script.Messages().size(), 1) << script.Messages().join("|").toStdString();
  EXPECT_TRUE(script.Messages()[0].contains("setup.mdb", Qt::CaseInsensitive));
  EXPECT_FALSE(w.isVisible());
}

TEST_F(TableProgram, Setting218LocksTreatmentIncomeAndClaimWindowsOnly) {
  Dialog_Script quiet;
  FrmTable w;
  ASSERT_EQ(w.Form_Load(), FrmTable::Start::Ready);
  // the windows open through their hooks, each with the main window (stand-ins here)
  QStringList opened;
  // Holds the list by reference, so the hooks may be called only while this test body runs. A
  // missing main window is recorded as "?" and fails the comparison.
  auto record = [&opened](const char* name) { return [&opened, name](QWidget* main) { opened << (main ? name : "?"); }; };
  Tbl_MenuHooks.FrmTbl1_Show = record("FrmTbl1");
  Tbl_MenuHooks.FrmTbl2_Show = record("FrmTbl2");
  Tbl_MenuHooks.FrmTbl3_Show = record("FrmTbl3");
  Tbl_MenuHooks.FrmTbl4_Show = record("FrmTbl4");
  Tbl_MenuHooks.FrmTbl5_Show = record("FrmTbl5");
  Tbl_MenuHooks.FrmTbl6_Show = record("FrmTbl6");
  const QStringList all{"FrmTbl1", "FrmTbl2", "FrmTbl3", "FrmTbl4", "FrmTbl5", "FrmTbl6"};
  const QStringList unlocked{"FrmTbl1", "FrmTbl2", "FrmTbl6"};
  struct Case {
    const char* value;
    // A reference to one of the two lists above, which must outlive the table.
    const QStringList& windows;  // opened by buttons 3 to 8, without a word
  } cases[] = {{"YES1", unlocked}, {"yes1", all}, {"YES", all}, {"", all}, {"NO", all}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // Changed after Form_Load, so the clicks must consult the setting each time. Only the exact
    // "YES1" locks; "yes1" and "YES" do not.
    Setup_Ary(218) = c.value;
    opened.clear();
    Dialog_Script script;
    // Button i belongs to FrmTbl(i - 2), so under the lock buttons 5, 6 and 7 open nothing.
    for (int i = 3; i <= 8; ++i) w.Com_Menu[size_t(i)]->click();
    EXPECT_EQ(opened, c.windows);
    EXPECT_TRUE(script.Messages().isEmpty());
  }
}

TEST_F(TableProgram, DrugAndFeeButtonAddsTheComponentColumnsFirst) {
  Dialog_Script quiet;
  FrmTable w;
  ASSERT_EQ(w.Form_Load(), FrmTable::Start::Ready);
  // a fee schedule of an older installation without the component columns
  const QString medi = QStringLiteral("c:\\qel\\db\\oldmedi");
  {
    auto db = Database::Open(medi + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("create table medi (code text, nmk5 text)"));
    ASSERT_TRUE(db->Exec("insert into medi (code, nmk5) values ('A1', 'x')"));
  }
  // Set after Form_Load, because loading the settings replaces Db_Medi. The path carries no
  // ".mdb"; users of it add the extension.
  Db_Medi = medi;
  QStringList seen;
  // Looks at the table at the moment the window would open, which proves the columns were added
  // before the hook was called, not after.
  Tbl_MenuHooks.FrmTbl2_Show = [&seen, medi](QWidget*) {
    auto db = Database::Open(medi + ".mdb", Database::ReadOnly);
    seen = db ? db->Columns("medi") : QStringList();
  };
  w.Com_Menu[4]->click();
  for (int i = 1; i <= 5; ++i) EXPECT_TRUE(seen.contains(QStringLiteral("comp%1").arg(i), Qt::CaseInsensitive)) << i;
  // a second opening leaves the columns and their contents as they are
  {
    auto db = Database::Open(medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update medi set comp1 = 'kept'"));
  }
  w.Com_Menu[4]->click();
  auto db = Database::Open(medi + ".mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("select comp1 from medi").toString(), "kept");
}

TEST_F(TableProgram, SettingsWindowSwitchesDepartmentTitleAndPaths) {
  // Setting 23 is copied from the main file because the load fails when the fee database it names
  // cannot be found.
  Put_Setup("c:\\qel\\setup2.mdb", {{12, "16.진단방사선과"}, {23, Setup_ReadMain(23)}, {26, "C:\\QEL\\DB2\\PERSON"},
                                     {30, "C:\\QEL\\DB2\\CH"}});
  Dialog_Script script;
  FrmTable w;
  ASSERT_EQ(w.Form_Load(), FrmTable::Start::Ready);
  // Kept to show that cancelling leaves the paths alone even though another department was
  // selected.
  const QString person = Db_Person;
  script.Modal([](QWidget* shown) {
    auto* s = qobject_cast<FrmSetup*>(shown);
    ASSERT_TRUE(s);
    ASSERT_EQ(s->ComboSetup->count(), 2);
    EXPECT_EQ(s->ComboSetup->currentIndex(), 0);  // refilled, first entry chosen
    EXPECT_EQ(s->ComboSetup->itemText(1), "16.영상의학과");
    s->ComboSetup->setCurrentIndex(1);
    s->CmdSetup[1]->click();  // "취  소"
  });
  w.Com_Menu[2]->click();
  EXPECT_EQ(w.windowTitle(), "Qelsoft 통계 - 01.내과");
  EXPECT_EQ(Db_Person, person);

  script.Modal([](QWidget* shown) {
    auto* s = qobject_cast<FrmSetup*>(shown);
    ASSERT_TRUE(s);
    s->ComboSetup->setCurrentIndex(1);
    s->CmdSetup[0]->click();  // "확  인"
  });
  w.Com_Menu[2]->click();
  EXPECT_EQ(w.windowTitle(), "Qelsoft 통계 - 16.영상의학과");
  EXPECT_EQ(Db_Person, "C:\\QEL\\DB2\\PERSON");
  EXPECT_EQ(Tbl_DbChartPrefix, "C:\\QEL\\DB2\\CH");
  // The folder part of the new paths, with its closing backslash: C:\QEL\DB2\CH gives C:\QEL\DB2\.
  EXPECT_EQ(Tbl_DataFolder, "C:\\QEL\\DB2\\");
}

TEST_F(TableProgram, PrinterSetupMakesTheChosenPrinterTheDefault) {
  // Adds a second printer as driver and port separated by a comma; the port is what
  // Default_PrinterPort returns at the end.
  Ini_Put(Win_IniFile(), "devices", "Other", "winspool,c:\\qel\\print\\other.pdf");
  Dialog_Script script;
  FrmTable w;
  ASSERT_EQ(w.Form_Load(), FrmTable::Start::Ready);
  const QString before = Default_PrinterName();
  ASSERT_FALSE(before.isEmpty());
  auto choose = [](bool ok) {
    // Captures ok by value, since the callback runs after choose has returned.
    return [ok](QWidget* shown) {
      auto* d = qobject_cast<TblPrinterDialog*>(shown);
      ASSERT_TRUE(d);
      EXPECT_EQ(d->Combo_Printer->currentText(), Default_PrinterName());  // the default chosen first
      // Selected on the cancelling run as well, so that run shows that a selection without
      // confirmation changes nothing.
      d->Combo_Printer->setCurrentIndex(d->Combo_Printer->findText("Other"));
      (ok ? d->Cmd_Ok : d->Cmd_Cancel)->click();
    };
  };
  script.Modal(choose(false));
  w.Com_Menu[1]->click();
  EXPECT_EQ(Default_PrinterName(), before);
  script.Modal(choose(true));
  w.Com_Menu[1]->click();
  EXPECT_EQ(Default_PrinterName(), "Other");
  EXPECT_EQ(Default_PrinterPort(), "c:\\qel\\print\\other.pdf");
}

// A statistics window of the menu is made once and brought forward afterwards.
struct FakeStatWindow : QWidget {
  explicit FakeStatWindow(QWidget* parent) : QWidget(parent) { ++made; }
  // Counts for the whole process and is never reset, so the exact 1 expected below requires that
  // no other test makes this window.
  static inline int made = 0;
};

TEST_F(TableProgram, MenuWindowsAreMadeOnceAndOwnedByTheMainWindow) {
  Dialog_Script quiet;
  auto w = std::make_unique<FrmTable>();
  ASSERT_EQ(w->Form_Load(), FrmTable::Start::Ready);
  Tbl_MenuHooks.FrmTbl6_Show = [](QWidget* main) { Tbl_ShowWindow<FakeStatWindow>(main); };
  w->Com_Menu[8]->click();
  w->Com_Menu[8]->click();
  EXPECT_EQ(FakeStatWindow::made, 1);
  // Becomes null by itself when the widget is destroyed, so it can be tested safely after the main
  // window is gone.
  QPointer<QWidget> shown;
  for (QObject* o : w->children())
    if (auto* f = dynamic_cast<FakeStatWindow*>(o)) shown = f;
  ASSERT_TRUE(shown);
  // Being a child of the main window gives ownership, yet it must still be a top-level window of
  // its own.
  EXPECT_TRUE(shown->isWindow());
  EXPECT_TRUE(shown->isVisible());
  w->close();
  w.reset();
  EXPECT_FALSE(shown);  // gone with the program
}

}  // namespace
}  // namespace qel::test
