// The settings window: the grid of the settings files, storing edited cells (doctor files, missing
// files, the rounding rule, the certification preset, password settings), the search, deleting a
// file, and the reload of the settings when it closes.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabWidget>

#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/frm_password.h"
#include "core/frm_setting.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/settings_catalogue.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

QString File_Value(const QString& file, int code) {
  auto db = Database::Open(file, Database::ReadOnly);
  if (!db) return QStringLiteral("<no file>");
  const QVariant v = db->Scalar("select Nm from setup where code = ?", {code});
  return v.isNull() ? QStringLiteral("<no row>") : v.toString();
}

class FrmSettingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::QelSetting;
    App_EndHook = [] {};
    Pw_Refused = false;
  }
  void TearDown() override {
    App_EndHook = nullptr;
    App_Build = AppBuild::Qel;
    Hira_RoundUp = false;
  }
  // The window loaded as the settings program shows it; its closing reload is not run.
  std::unique_ptr<frmsetup> Open() {
    auto w = std::make_unique<frmsetup>();
    w->Form_Load();
    return w;
  }
  // What the user does: types into a cell and leaves it.
  static void Edit(frmsetup& w, int col, int code, const QString& text) {
    w.vaSpread1->SetActiveCell(code, col);
    w.vaSpread1->SetText(code, col, text);
    emit w.vaSpread1->Change(col, code);
  }
};

TEST_F(FrmSettingTest, DoctorFileEditIsStoredAndReadBackByTheSettingsLoad) {
  test::TempRoot root(true);
  Dialog_Script script;
  script.Answer(vbYes);  // "c:\qel\Setup2.mdb 화일이 없습니다. 원본을 Copy할까요?"
  auto w = Open();
  EXPECT_EQ(w->vaSpread1->GetText(0, 3), "Setup2");
  EXPECT_EQ(w->vaSpread1->GetText(11, 3), "");

  Edit(*w, 3, 11, "dr park");
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_EQ(script.Messages()[0], QStringLiteral("c:\\qel\\Setup2.mdb 화일이 없습니다. 원본을 Copy할까요?"));
  // the copy of the main file came in, with the typed text on top of it
  EXPECT_EQ(w->vaSpread1->GetText(6, 3), QStringLiteral("큐엘내과의원"));
  EXPECT_EQ(w->vaSpread1->GetText(11, 3), "DR PARK");
  EXPECT_EQ(File_Value("c:\\qel\\setup2.mdb", 11), "DR PARK");
  EXPECT_EQ(File_Value(Setup_MainFile, 11), QStringLiteral("김원장"));

  // a value of the doctor's file without a row yet is added; a choice keeps its text
  Edit(*w, 3, 14, QStringLiteral("02.제2진료실"));
  Edit(*w, 3, 356, "Dr.Park@Clinic.kr");  // the e-mail address keeps its case
  Load_DrSetup(2);
  EXPECT_EQ(Setup_Ary(11), "DR PARK");
  EXPECT_EQ(Setup_Ary(14), QStringLiteral("02.제2진료실"));
  EXPECT_EQ(Setup_Ary(356), "Dr.Park@Clinic.kr");
  EXPECT_EQ(Setup_Ary(6), QStringLiteral("큐엘내과의원"));

  // the main file's change reaches the running program when the window closes
  Edit(*w, 2, 11, QStringLiteral("이원장"));
  w->close();
  EXPECT_TRUE(w->Closed());
  EXPECT_EQ(Setup_Ary(11), QStringLiteral("이원장"));
}

TEST_F(FrmSettingTest, MissingFileAnsweredNoStoresNothingAndReadingStopsAtTheGap) {
  test::TempRoot root(true);
  test::Put_Setup("c:\\qel\\setup3.mdb", {{11, "OTHER"}});
  Dialog_Script script;
  script.Answer(vbNo);
  auto w = Open();
  EXPECT_EQ(w->vaSpread1->GetText(11, 4), "");  // setup2 missing: setup3 is not read
  EXPECT_TRUE(w->Combo2->findText("02.Setup3") >= 0);

  Edit(*w, 5, 11, "typed");
  EXPECT_EQ(w->vaSpread1->GetText(11, 5), "TYPED");  // the cell keeps the typed text
  EXPECT_FALSE(QFileInfo::exists(Path_Local("c:\\qel\\setup4.mdb")));
}

TEST_F(FrmSettingTest, StoredValuesAreShownAsTheFilesHoldThem) {
  test::TempRoot root(true);
  test::Put_Setup(Setup_MainFile, {{554, "064"}, {12, QStringLiteral("16.진단방사선과")}, {102, Password_Hash("chart")}});
  auto w = Open();
  // 554 shows what is stored; its label names the value the programs use
  EXPECT_EQ(w->vaSpread1->GetText(554, 2), "064");
  EXPECT_TRUE(w->vaSpread1->GetText(554, 1).contains("066"));
  EXPECT_EQ(w->vaSpread1->GetText(12, 2), QStringLiteral("16.영상의학과"));
  // a password is a mask; its hash is never in the grid
  EXPECT_EQ(w->vaSpread1->GetText(102, 2), Setup_PasswordMask);
  EXPECT_TRUE(Password_IsHash(w->Stored(2, 102)));
  EXPECT_TRUE(w->vaSpread1->IsLockedCell(102, 2));
  EXPECT_EQ(w->vaSpread1->GetText(103, 2), "");
  Edit(*w, 2, 554, "062");
  EXPECT_EQ(File_Value(Setup_MainFile, 554), "062");
  EXPECT_EQ(w->vaSpread1->GetText(554, 2), "062");
}

TEST_F(FrmSettingTest, PasswordIsTypedMaskedAndStoredAsItsHash) {
  test::TempRoot root(true);
  auto w = Open();
  auto type = [](const QString& a, const QString& b) {
    return [a, b](QWidget* d) {
      auto* t1 = d->findChild<QLineEdit*>("Text1");
      auto* t2 = d->findChild<QLineEdit*>("Text2");
      ASSERT_TRUE(t1 && t2);
      EXPECT_EQ(t1->echoMode(), QLineEdit::Password);
      t1->setText(a);
      t2->setText(b);
      d->findChild<QPushButton*>("Command1")->click();
    };
  };
  {
    Dialog_Script script;
    script.Modal(type("secret", "other"));
    w->Password_Edit(2, 413);
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("두 번 입력한 암호가 서로 다릅니다.")});
    EXPECT_EQ(File_Value(Setup_MainFile, 413), "<no row>");
  }
  {
    Dialog_Script script;
    script.Modal(type("secret", "SECRET "));
    w->Password_Edit(2, 413);
    EXPECT_TRUE(script.Messages().isEmpty());
  }
  const QString stored = File_Value(Setup_MainFile, 413);
  EXPECT_TRUE(Password_IsHash(stored));
  EXPECT_FALSE(stored.contains("SECRET", Qt::CaseInsensitive));
  EXPECT_EQ(w->vaSpread1->GetText(413, 2), Setup_PasswordMask);
  w->close();  // the reload on closing
  EXPECT_TRUE(Password_Matches(413, "secret"));
  EXPECT_FALSE(Password_Matches(413, "secrets"));

  // typing into a password cell stores nothing (the grid never takes one)
  auto w2 = Open();
  Edit(*w2, 2, 413, "clear");
  EXPECT_EQ(File_Value(Setup_MainFile, 413), stored);
  EXPECT_EQ(w2->vaSpread1->GetText(413, 2), Setup_PasswordMask);
  // an empty entry removes the password
  Dialog_Script script;
  script.Modal(type("", ""));
  w2->Password_Edit(2, 413);
  EXPECT_EQ(File_Value(Setup_MainFile, 413), " ");
  EXPECT_EQ(w2->vaSpread1->GetText(413, 2), "");
}

TEST_F(FrmSettingTest, WindowPasswordRefusedMovesTheWindowAwayAndClosesItWithoutReload) {
  test::TempRoot root(true);
  test::Put_Setup(Setup_MainFile, {{101, Password_Hash("setup")}});
  Load_Setup();
  const QString before = Setup_Ary(11);
  test::Put_Setup(Setup_MainFile, {{11, "CHANGED"}});
  Dialog_Script script;
  script.Modal([](QWidget* d) { d->findChild<QPushButton*>("Command1")->click(); });  // 종  료
  auto w = Open();
  EXPECT_TRUE(Pw_Refused);
  EXPECT_LT(w->x(), -1000);
  w->Form_Activate();
  EXPECT_TRUE(w->Closed());
  EXPECT_EQ(Setup_Ary(11), before);  // no reload after a refusal
}

TEST_F(FrmSettingTest, RoundingRuleRefusesTheRoundingChoicesWhileTheClaimOptionIsOn) {
  test::TempRoot root(true);
  Ini_Put("c:\\qel\\db\\ini\\hira.ini", "hira", QStringLiteral("절상조건"), "1");
  auto w = Open();
  EXPECT_TRUE(Hira_RoundUp);
  const QString old144 = File_Value(Setup_MainFile, 144);
  struct Case {
    int code;
    int position;
    bool refused;
  };
  for (const Case& c : {Case{144, 2, true}, Case{144, 13, true}, Case{144, 1, false}, Case{144, 10, false},
                        Case{406, 11, false}, Case{406, 12, true}}) {
    Dialog_Script script;
    const QString choice = Setting_Choices(c.code).value(c.position);
    Edit(*w, 2, c.code, choice);
    if (c.refused) {
      EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("2005년 5월 이후 해당 기능을 사용하실 수 없습니다.")}) << c.code;
      EXPECT_EQ(w->vaSpread1->GetText(c.code, 2), QStringLiteral("00.조건없음"));
      EXPECT_NE(File_Value(Setup_MainFile, c.code), choice);
    } else {
      EXPECT_TRUE(script.Messages().isEmpty()) << choice.toStdString();
      EXPECT_EQ(File_Value(Setup_MainFile, c.code), choice);
    }
  }
  (void)old144;
}

TEST_F(FrmSettingTest, CertificationPresetOnlyForTheMainFileAndOnlyWhenConfirmed) {
  test::TempRoot root(true);
  test::Put_Setup("c:\\qel\\setup2.mdb", {{11, "B"}});
  auto w = Open();
  {
    Dialog_Script script;
    script.Answer(vbNo);
    Edit(*w, 2, 450, "yes");
    ASSERT_EQ(script.Shown().size(), 1u);
    EXPECT_TRUE(script.Shown()[0].text.startsWith(QStringLiteral("-- 청구소프트웨어 인증시")));
    EXPECT_EQ(script.Shown()[0].buttons, vbYesNo + vbDefaultButton2 + vbExclamation);
    EXPECT_EQ(w->vaSpread1->GetText(450, 2), "");
    EXPECT_EQ(File_Value(Setup_MainFile, 450), "<no row>");
  }
  {
    Dialog_Script script;
    Edit(*w, 3, 450, "YES");  // a doctor's file: an ordinary value
    EXPECT_TRUE(script.Shown().empty());
    EXPECT_EQ(File_Value("c:\\qel\\setup2.mdb", 450), "YES");
  }
  {
    Dialog_Script script;
    script.Answer(vbYes);
    Edit(*w, 2, 450, "YES");
    EXPECT_EQ(script.Messages().last(), QStringLiteral("적용을 완료했습니다."));
  }
  for (const auto& [code, value] : std::vector<std::pair<int, QString>>{
           {379, "90"}, {336, "YES"}, {144, QStringLiteral("00.조건없음")}, {406, QStringLiteral("00.조건없음")}, {383, "YES"}, {450, "YES"}})
    EXPECT_EQ(File_Value(Setup_MainFile, code), value) << code;
  for (const char* key : {"절상조건", "본인부담금이하청구", "연결병명", "요양일수수정"})
    EXPECT_EQ(Ini_Get("c:\\qel\\db\\ini\\hira.ini", "hira", QString::fromUtf8(key), "0"), "1");
  EXPECT_TRUE(Hira_RoundUp && Hira_UnderSelf && Hira_LinkDis && Hira_DaysFix);
  EXPECT_EQ(w->vaSpread1->GetText(379, 2), "90");
}

TEST_F(FrmSettingTest, StoredRowIsFittedToItsField) {
  test::TempRoot root(true);
  struct Case {
    QString typed, stored;
  };
  const QString han26 = QString(26, QChar(0xAC00));  // 52 display bytes
  for (const Case& c : {Case{"  abc  ", "abc"}, Case{"", " "}, Case{QString(60, 'x'), QString(50, 'x')},
                        Case{han26, QString(24, QChar(0xAC00))}}) {
    ASSERT_TRUE(Setup_StoreRow(Setup_MainFile, 600, c.typed));
    EXPECT_EQ(File_Value(Setup_MainFile, 600), c.stored) << c.typed.toStdString();
  }
  EXPECT_FALSE(Setup_StoreRow("c:\\qel\\setup9.mdb", 600, "x"));
}

TEST_F(FrmSettingTest, SearchJumpsToACodeOrFindsLabelsAndValues) {
  test::TempRoot root(true);
  auto w = Open();
  w->Text1->setText(" 102");
  w->Text1_KeyPress(13);
  EXPECT_EQ(w->vaSpread1->ActiveRow(), 102);
  EXPECT_EQ(w->vaSpread1->ActiveCol(), 2);
  EXPECT_EQ(w->Text1->selectedText(), "102");

  w->vaSpread1->SetActiveCell(1, 1);
  w->Text1->setText(QStringLiteral("암호"));
  w->Text1_KeyPress(13);
  EXPECT_EQ(w->vaSpread1->ActiveRow(), 101);  // "Setup 암호"
  w->Text1_KeyPress(13);
  EXPECT_EQ(w->vaSpread1->ActiveRow(), 102);  // the next label from the row after
  ASSERT_GT(w->Sp2->MaxRows(), 2);
  EXPECT_EQ(w->Sp2->GetText(1, 0), "101");
  EXPECT_EQ(w->Sp2->GetText(1, 1), Setting_Label(101));

  // a value is found as well as a label
  w->Text1->setText(QStringLiteral("김원장"));
  w->Text1_KeyPress(13);
  ASSERT_GE(w->Sp2->MaxRows(), 1);
  EXPECT_EQ(w->Sp2->GetText(1, 0), "11");
  EXPECT_EQ(w->Sp2->GetText(1, 2), QStringLiteral("김원장"));
  w->vaSpread1->SetActiveCell(1, 1);
  w->Sp2_Click(1, 1);
  EXPECT_EQ(w->vaSpread1->ActiveRow(), 11);

  // the search text without the blank is a text search
  w->Text1->setText("102");
  w->Text1_KeyPress(13);
  for (int r = 1; r <= w->Sp2->MaxRows(); ++r) EXPECT_NE(w->Sp2->GetText(r, 0), "102");
}

TEST_F(FrmSettingTest, StatusPanelAndDeletingADoctorFile) {
  test::TempRoot root(true);
  test::Put_Setup("c:\\qel\\setup2.mdb", {{11, QStringLiteral("박원장")}, {12, QStringLiteral("03.정신과")}, {14, "01"}, {18, "2"}});
  auto w = Open();
  w->vaSpread1_LeaveCell(2, 5, 3, 5);
  EXPECT_EQ(w->SSPanel2->text(), QStringLiteral("[Setup2]-Dr.박원장, 진료과(03.정신과), 진료실(01), 타진료과(2)"));

  w->vaSpread1->SetActiveCell(5, 2);
  {
    Dialog_Script script;
    w->SSCommand2_Click();  // the main file is never deleted
    EXPECT_TRUE(script.Shown().empty());
  }
  w->vaSpread1->SetActiveCell(5, 3);
  {
    Dialog_Script script;
    script.Answer(vbNo);
    w->SSCommand2_Click();
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("Setup2를 지울까요?")});
    EXPECT_TRUE(File_Exists("c:\\qel\\setup2.mdb"));
  }
  Dialog_Script script;
  script.Answer(vbYes);
  w->SSCommand2_Click();
  EXPECT_FALSE(File_Exists("c:\\qel\\setup2.mdb"));
  EXPECT_EQ(w->vaSpread1->GetText(11, 3), "");
}

TEST_F(FrmSettingTest, EndTabClosesTheWindowAndRemovesItsHandleFile) {
  test::TempRoot root(true);
  frmsetup w;
  w.show();
  QCoreApplication::processEvents();
  EXPECT_TRUE(File_Exists("c:\\qel\\hwndset.ini"));
  EXPECT_TRUE(Chart_Relayout);
  EXPECT_EQ(w.SSTab1->tabText(3), QStringLiteral(" 종    료"));
  w.SSTab1->setCurrentIndex(3);
  EXPECT_TRUE(w.Closed());
  EXPECT_FALSE(w.isVisible());
  EXPECT_FALSE(File_Exists("c:\\qel\\hwndset.ini"));

  // inside the chart program the end tab only closes the window; the handle file stays
  Host_Setup = 9;
  frmsetup hosted;
  hosted.show();
  QCoreApplication::processEvents();
  hosted.SSTab1->setCurrentIndex(3);
  EXPECT_TRUE(hosted.Closed());
  EXPECT_TRUE(File_Exists("c:\\qel\\hwndset.ini"));
  Host_Setup = 0;
}

TEST_F(FrmSettingTest, IniFoldersAreMadeWholeOnAFreshRoot) {
  QTemporaryDir dir;
  Qel_SetRoot(dir.path() + "/fresh");
  Make_IniFolders();
  EXPECT_TRUE(QFileInfo(dir.path() + "/fresh/c/qel/db/ini").isDir());
  Qel_SetRoot(QString());
}

}  // namespace
}  // namespace qel
