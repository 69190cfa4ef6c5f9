// Start-up password: stored hashes, the hashing of old clear values, and the password window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScreen>
#include <QPushButton>
#include <QTest>

#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/demo_clinic.h"
#include "core/frm_about.h"
#include "core/frm_columns.h"
#include "core/frm_password.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

using test::Put_Setup;
// The hash tests call the password functions directly, while the settings tests put clear values
// into setup files under a TempRoot, run Load_Setup and read the rows back through Stored. Stored
// opens the file anew, so it shows what is on disk and not what Setup_Ary holds. The password
// window takes the expected password from the global Sel_Code and reports through Pw_Refused. Each
// window is driven by a callback given to Dialog_Script::Modal, which must be registered before
// Show_Modal runs the window. Results that exist only while the window is open are copied to
// locals inside that callback.
QString Stored(const QString& file, int code) {
  auto db = Database::Open(file, Database::ReadOnly);
  return db ? db->Scalar("SELECT Nm FROM setup WHERE code = ?", {code}).toString() : QString();
}

// Blanks at both ends and letter case do not count, but inner blanks do: "  abc " accepts " aBc  "
// and rejects "ab c".
TEST(PasswordHashTest, StoredFormSurvivesTheSettingsLoadAndComparesLikeThePassword) {
  const QString h = Password_Hash("  abc ");
  EXPECT_TRUE(Password_IsHash(h));
  EXPECT_LE(h.size(), 50);            // fits the setting field
  EXPECT_EQ(h, h.toUpper());          // the load upper-cases settings
  // The clear text is not in the stored form ('1' and '8' lie outside its alphabet, so no salt can spell it).
  EXPECT_FALSE(Password_Hash("a1b8").contains("A1B8"));
  // Two hashes of one password differ, so a stored hash can only be tested with Password_Check,
  // never by comparing two hash texts.
  EXPECT_NE(h, Password_Hash("abc"));  // salted
  struct Case {
    const char* typed;
    bool ok;
  } const cases[] = {{"ABC", true}, {" aBc  ", true}, {"ab c", false}, {"", false}};
  for (const Case& c : cases) EXPECT_EQ(Password_Check(h, c.typed), c.ok) << c.typed;
  EXPECT_TRUE(Password_Check(" " + h.toLower() + " ", "abc"));  // however the text was cased or padded

  // An old clear value still works, compared the same way.
  EXPECT_FALSE(Password_IsHash("abc "));
  // A value that is not in the hash form is compared directly, again trimmed and without regard to
  // case.
  EXPECT_TRUE(Password_Check("abc ", " ABC"));
  EXPECT_FALSE(Password_Check("abc ", "ABD"));
  // Korean passwords are hashed as typed.
  EXPECT_TRUE(Password_Check(Password_Hash("비밀"), " 비밀 "));
  // A blank password gives an empty text instead of a hash, so a setting without a password stays
  // recognisable as such.
  EXPECT_EQ(Password_Hash("   "), "");
}

// App_Build, Setup_Ary and App_EndHook are globals shared by the whole test program. SetUp
// therefore puts all three into a known state, and TearDown clears the settings and the hook so
// that later tests do not inherit them.
class PasswordSettingsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    Setup_Ary.Clear();
    App_EndHook = [] {};
  }
  void TearDown() override {
    App_EndHook = nullptr;
    Setup_Ary.Clear();
  }
  test::TempRoot root_;
};

// Passwords lie in both the main file and setup2.mdb, and the load has to convert both. Row 6 is
// an ordinary setting in the same table and must stay readable.
TEST_F(PasswordSettingsTest, ClearPasswordsAreHashedAtTheFirstLoad) {
  QString err;
  ASSERT_TRUE(Demo_Create(QString(QEL_SOURCE_DIR) + "/data/demo", &err)) << err.toStdString();
  Put_Setup(Setup_MainFile, {{102, "chart pw "}, {413, "Del"}, {101, ""}, {6, "큐엘내과의원"}});
  Put_Setup("c:\\qel\\setup2.mdb", {{103, "dr2"}, {12, "01.내과"}});
  Dialog_Script script;
  Load_Setup();

  // Kept for the comparison after the second load. Hashing again would use another salt and give
  // another text, so an equal text there proves that the row was left alone.
  const QString main102 = Stored(Setup_MainFile, 102);
  EXPECT_TRUE(Password_IsHash(main102));
  EXPECT_TRUE(Password_IsHash(Stored(Setup_MainFile, 413)));
  EXPECT_EQ(Stored(Setup_MainFile, 101), "");  // no password stays none
  EXPECT_EQ(Stored(Setup_MainFile, 6), "큐엘내과의원");
  EXPECT_TRUE(Password_IsHash(Stored("c:\\qel\\setup2.mdb", 103)));
  // Memory and file must agree after the load, otherwise the running program would still hold the
  // clear value.
  EXPECT_EQ(Setup_Ary(102), main102);
  // "chart pw " was stored: the trailing blank and the case are ignored, the blank in the middle
  // is not.
  EXPECT_TRUE(Password_Matches(102, "CHART PW"));
  EXPECT_TRUE(Password_Matches(413, "del"));
  EXPECT_FALSE(Password_Matches(413, "chart pw"));
  // No message shown during the load may reveal the clear password, in whatever case.
  for (const QString& m : script.Messages()) EXPECT_FALSE(m.contains("CHART", Qt::CaseInsensitive));

  // The next load finds hashes and leaves them as they are.
  Load_Setup();
  EXPECT_EQ(Stored(Setup_MainFile, 102), main102);
  EXPECT_EQ(Setup_Ary(102), main102);
}

// --- the window ---------------------------------------------------------------------------------

class PasswordWindowTest : public ::testing::Test {
 protected:
  // Both are globals that the previous window test may have changed.
  void SetUp() override {
    Clear_Sel();
    Pw_Refused = false;
  }
  // One call is one try. Selecting everything first makes the new text replace the last one, and
  // Return starts the comparison.
  static void Type(FrmPassWord* f, const QString& text) {
    f->Text1->selectAll();
    QTest::keyClicks(f->Text1, text);
    QTest::keyClick(f->Text1, Qt::Key_Return);
  }
  test::TempRoot root_;
};

TEST_F(PasswordWindowTest, TheRightPasswordOpens) {
  // The setting in small letters with a trailing blank; typed in capitals without it.
  for (const QString& setting : {QStringLiteral("abc "), Password_Hash("abc ")}) {
    // The same steps run with a clear setting and with its hash, since the window has to accept
    // both.
    Sel_Code = setting;
    // Starts as true so that false at the end shows that the window itself cleared it.
    Pw_Refused = true;
    FrmPassWord frm;
    bool stillOpen = true;
    Dialog_Script script;
    script.Modal([&](QWidget* w) {
      auto* f = qobject_cast<FrmPassWord*>(w);
      // A failed ASSERT here leaves only the callback; the test goes on after Show_Modal.
      ASSERT_TRUE(f);
      EXPECT_EQ(f->windowTitle(), "PassWord");
      EXPECT_EQ(f->Text1->echoMode(), QLineEdit::Password);
      Type(f, "ABC");
      // Read straight after Return, while the callback still runs, so it shows that the right
      // password closed the window and not the end of the modal run.
      stillOpen = f->isVisible();
    });
    Show_Modal(&frm);
    EXPECT_FALSE(stillOpen);
    EXPECT_FALSE(Pw_Refused);
    EXPECT_TRUE(script.Messages().isEmpty());
  }
}

// Tries 1 to 5 each show a message and leave the window open. The sixth Return ends in a refusal
// even though the text is right, and adds no sixth message.
TEST_F(PasswordWindowTest, FiveWrongPasswordsThenTheSixthEnterRefuses) {
  Sel_Code = Password_Hash("secret");
  FrmPassWord frm;
  int openAfterFive = 0;
  QString selected;
  Dialog_Script script;
  script.Modal([&](QWidget* w) {
    auto* f = static_cast<FrmPassWord*>(w);
    for (int i = 1; i <= 5; ++i) Type(f, QStringLiteral("wrong%1").arg(i));
    openAfterFive = f->isVisible();
    selected = f->Text1->selectedText();
    Type(f, "secret");  // the sixth Enter is not compared
  });
  Show_Modal(&frm);
  EXPECT_TRUE(openAfterFive);
  EXPECT_EQ(selected, "wrong5");  // a wrong try selects the text for the next one
  EXPECT_TRUE(Pw_Refused);
  EXPECT_EQ(script.Messages(), QStringList(5, "Password가 정확하지 않습니다"));
  for (const QString& m : script.Messages()) EXPECT_FALSE(m.contains("SECRET", Qt::CaseInsensitive));
}

// Four wrong tries and then the right one: the fifth Return is still compared, so the refusal
// starts only after five failures.
TEST_F(PasswordWindowTest, ARightPasswordAfterWrongOnesStillOpens) {
  Sel_Code = "pw";
  FrmPassWord frm;
  Dialog_Script script;
  script.Modal([&](QWidget* w) {
    auto* f = static_cast<FrmPassWord*>(w);
    for (int i = 1; i <= 4; ++i) Type(f, "no");
    Type(f, " PW ");
  });
  Show_Modal(&frm);
  EXPECT_FALSE(Pw_Refused);
  EXPECT_EQ(script.Messages().size(), 4);
}

TEST_F(PasswordWindowTest, TheExitButtonAndAnyOtherCloseRefuse) {
  Sel_Code = "pw";
  {
    FrmPassWord frm;
    Dialog_Script script;
    script.Modal([&](QWidget* w) {
      auto* f = static_cast<FrmPassWord*>(w);
      EXPECT_EQ(f->Command1->text(), "종  료");
      QTest::mouseClick(f->Command1, Qt::LeftButton);
    });
    Show_Modal(&frm);
    EXPECT_TRUE(Pw_Refused);
    EXPECT_TRUE(script.Messages().isEmpty());
  }
  {
    // Escape leaves the window open; closing it without the password refuses.
    Pw_Refused = false;
    // The first block left Pw_Refused true, which is why it is reset above; only then does true at
    // the end come from this window.
    FrmPassWord frm;
    bool openAfterEscape = false;
    Dialog_Script script;
    script.Modal([&](QWidget* w) {
      QTest::keyClick(static_cast<FrmPassWord*>(w)->Text1, Qt::Key_Escape);
      openAfterEscape = w->isVisible();
    });
    Show_Modal(&frm);
    EXPECT_TRUE(openAfterEscape);
    EXPECT_TRUE(Pw_Refused);
  }
}

// --- the About window -----------------------------------------------------------------------------

TEST(AboutWindowTest, VersionLineOfEachBuild) {
  EXPECT_EQ(FrmAbout::Version_Line(AppBuild::Qel, 1, 2, 3), "Version : 1.2.3");
  // The last number packs day and sequence: 1503 is day 15 and number 03. The year is 2000 + 8,
  // and the month is printed without a leading zero.
  EXPECT_EQ(FrmAbout::Version_Line(AppBuild::QelTable, 8, 7, 1503), "업데이트 날짜 : 2008/7/15  No.03");
  EXPECT_EQ(FrmAbout::Version_Line(AppBuild::Tarv_Eye, 10, 12, 3101), "Update date : 2010.12.31  Seq 01");
}

TEST(AboutWindowTest, IdentificationFromTheMainSettingsFileAndPlacement) {
  test::TempRoot root;
  // There is no settings file yet, so the labels must appear with empty values.
  EXPECT_EQ(FrmAbout::Identification_Text(AppBuild::Qel),
            "\n   요양기관번호 | \n   사 업 자번호 | \n   병   원   명 | \n   원   장   명 | \n   전 화  번 호 | ");
  Put_Setup(Setup_MainFile, {{2, " 12345678 "}, {4, "1234567890"}, {6, "큐엘 Clinic"}, {11, "김원장"}, {10, "02-555-1234"}});
  EXPECT_EQ(FrmAbout::Identification_Text(AppBuild::Qel),
            "\n   요양기관번호 | 12345678\n   사 업 자번호 | 1234567890\n   병   원   명 | 큐엘 Clinic"
            "\n   원   장   명 | 김원장\n   전 화  번 호 | 02-555-1234");
  // This build separates label and value with a colon instead of a bar.
  EXPECT_TRUE(FrmAbout::Identification_Text(AppBuild::QelTable).contains("   병   원   명 : 큐엘 Clinic"));

  // A caller narrower than the window at the left edge of the screen: centred on the screen
  // horizontally, over the caller vertically.
  const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
  QWidget caller;
  // Centred over this caller the window would start at 50 minus half its width, which is left of
  // the screen for any window wider than 100.
  caller.setGeometry(0, 100, 100, 300);
  FrmAbout about;
  about.frmx = &caller;
  QPoint at;
  // The flags start at the opposite of the expected result, so the test fails if the callback
  // never runs.
  bool textFocus = true;
  bool keyDropped = false;
  Dialog_Script script;
  script.Modal([&](QWidget* w) {
    auto* a = static_cast<FrmAbout*>(w);
    at = a->pos();
    EXPECT_TRUE(a->Text1->toPlainText().contains("큐엘 Clinic"));
    // The text may not keep the focus even when asked to; the event loop gets a turn so that a
    // focus change can take effect.
    a->Text1->setFocus();
    QCoreApplication::processEvents();
    textFocus = a->Text1->hasFocus();
    const QString before = a->Text1->toPlainText();
    QTest::keyClicks(a->Text1, "xyz");
    keyDropped = a->Text1->toPlainText() == before;
    QTest::keyClick(a->Text2, Qt::Key_Escape);
    EXPECT_FALSE(a->isVisible());
  });
  Show_Modal(&about);
  EXPECT_EQ(at.x(), screen.x() + (screen.width() - about.width()) / 2);
  EXPECT_EQ(at.y(), 100 + (300 - about.height()) / 2);
  EXPECT_FALSE(textFocus);
  EXPECT_TRUE(keyDropped);
  EXPECT_TRUE(about.PnVer->text().startsWith("Version : "));
}

// --- the column-layout window ---------------------------------------------------------------------

class ColumnWindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    grid_.SetMaxCols(4);
    // The empty first entry makes the index equal to the column number, as columns count from 1
    // and row 0 holds the headings.
    const char* heads[] = {"", "차트번호", "성명", "나이", "주소"};
    for (int c = 1; c <= 4; ++c) {
      grid_.SetText(0, c, QString::fromUtf8(heads[c]));
      grid_.SetColWidth(c, 5);
    }
    grid_.SetColHidden(3, true);
    // A key that belongs to no column, used to check that saving the columns keeps it.
    ChartIni_Put("TestGrid", "가로출력", "1");
  }
  test::TempRoot root_;
  Spread grid_{10, 4};
};

TEST_F(ColumnWindowTest, ListsTheColumnsAndHidesEveryUncheckedOne) {
  FrmSetCol frm;
  frm.SpCtl = &grid_;
  frm.Ini_Section = "TestGrid";
  Dialog_Script script;
  script.Modal([&](QWidget* w) {
    auto* f = static_cast<FrmSetCol*>(w);
    // Row n of the list stands for column n of the grid: cell 1 is the check mark and cell 2 the
    // heading.
    ASSERT_EQ(f->sp1->MaxRows(), 4);
    EXPECT_EQ(f->sp1->GetText(2, 2), "성명");
    EXPECT_EQ(f->sp1->GetText(2, 1), "1");
    EXPECT_EQ(f->sp1->GetText(3, 1), "0");  // hidden now
    // The first box reads the key written in SetUp; the second has no key yet and starts
    // unchecked.
    EXPECT_TRUE(f->chk_1->isChecked());
    EXPECT_FALSE(f->chk_2->isChecked());
    f->mnu_None_Click();
    f->chk_2->setChecked(true);
    // Button 0 accepts and button 1 cancels.
    QTest::mouseClick(f->cmd_chkout[0], Qt::LeftButton);
  });
  Show_Modal(&frm);
  for (int c = 1; c <= 4; ++c) {
    EXPECT_TRUE(grid_.ColHidden(c)) << c;
    // The state is saved under the column number as key, "0" for hidden.
    EXPECT_EQ(ChartIni_Get("TestGrid", QString::number(c), "?"), "0") << c;
  }
  EXPECT_EQ(ChartIni_Get("TestGrid", "가로출력", "?"), "1");
  EXPECT_EQ(ChartIni_Get("TestGrid", "출력적용", "?"), "1");
}

TEST_F(ColumnWindowTest, ShownColumnsGetTheTemplateWidthsAndCancelChangesNothing) {
  Spread tpl(10, 4);
  // The template widths are 11 to 14, while every column of the grid starts at 5, so a copied
  // width can be told from a kept one.
  for (int c = 1; c <= 4; ++c) tpl.SetColWidth(c, 10 + c);
  ASSERT_TRUE(tpl.SaveToFile("c:\\qel\\test.ss2"));
  {
    FrmSetCol frm;
    frm.SpCtl = &grid_;
    frm.Ini_Section = "TestGrid";
    frm.Spctl_FileName = "c:\\qel\\test.ss2";
    Dialog_Script script;
    script.Modal([&](QWidget* w) {
      auto* f = static_cast<FrmSetCol*>(w);
      f->mnu_All_Click();
      // All columns are checked and then column 4 is unchecked: column 3 appears with width 13,
      // column 4 is hidden and keeps 5.
      f->sp1->SetText(4, 1, "0");
      f->cmd_chkout_Click(0);
    });
    Show_Modal(&frm);
  }
  EXPECT_FALSE(grid_.ColHidden(3));
  EXPECT_EQ(grid_.ColWidth(3), 13);
  EXPECT_TRUE(grid_.ColHidden(4));
  EXPECT_EQ(grid_.ColWidth(4), 5);
  EXPECT_EQ(ChartIni_Get("TestGrid", "3", "?"), "1");
  EXPECT_EQ(ChartIni_Get("TestGrid", "4", "?"), "0");

  FrmSetCol frm;
  frm.SpCtl = &grid_;
  frm.Ini_Section = "TestGrid";
  Dialog_Script script;
  script.Modal([&](QWidget* w) {
    auto* f = static_cast<FrmSetCol*>(w);
    // Unchecks every column and then cancels, so the grid and the ini file must still show the
    // result of the first window.
    f->mnu_None_Click();
    QTest::mouseClick(f->cmd_chkout[1], Qt::LeftButton);
  });
  Show_Modal(&frm);
  EXPECT_FALSE(grid_.ColHidden(1));
  EXPECT_EQ(ChartIni_Get("TestGrid", "1", "?"), "1");
}

}  // namespace
}  // namespace qel
