// The vaccination data on the demo clinic's files: the registry-link database check and its reads,
// the one-off registry columns of vac_setup, the set-up grid's loads and edits, the vaccine code
// search, the registry login window and the registry's configured pages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>

#include "chart/chart_program.h"
#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/command_bar.h"
#include "reception/login_secrets.h"
#include "services/vaccination/frm_vaccode_find.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_web.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

const QString kVac = "C:\\QEL\\DB\\VAC";

class VaccData : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Db_Vac = kVac;
    Db_Medi = "C:\\QEL\\DB\\MEDI";
    script_ = std::make_unique<Dialog_Script>();
    VaccLogin_Ok = false;
  }
  void TearDown() override {
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Db_Vac.clear();
    Db_Medi.clear();
    Clear_Sel();
    WebPage_Factory = nullptr;
    Setup_Ary.Clear();
  }
  static int Count(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toInt() : -1;
  }
  static QString One(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toString() : QStringLiteral("<no file>");
  }
  // Replaces the demo's vaccine list with the rows (key, code, no, name, jcode).
  void Vaccines(const std::vector<std::array<QString, 5>>& rows) {
    Data_CloseAll();
    auto db = Database::Open(kVac + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM vac_setup"));
    db.reset();
    for (const auto& r : rows)
      Insert_Row(kVac + ".mdb", "vac_setup",
                 {{"Key", r[0]}, {"code", r[1]}, {"No", r[2]}, {"Nm", r[3]}, {"Jcode", r[4]}, {"Vacode", ""}, {"Lotno", ""}});
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

// --- the registry-link database -------------------------------------------------------------------

TEST_F(VaccData, CheckFindsCopiesOrRefusesTheRegistryDatabase) {
  const QString folder = "C:\\QEL\\DATA";
  QDir().mkpath(root_->Local(folder));
  Db_Vac = folder + "\\VAC";
  const QString local = folder + "\\local_vacc_db.mdb";

  // missing here, the template of the install folder is copied in without a word
  EXPECT_TRUE(VaccDb_CheckFile());
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(Count(local, "SELECT count(*) FROM pckind"), 5);

  // present: the template is never read again (a template that changed is not copied over it)
  Insert_Row(local, "tpatient", {{"code", "100"}});
  Insert_Row(VaccDb_Template, "tpatient", {{"code", "999"}});
  EXPECT_TRUE(VaccDb_CheckFile());
  EXPECT_EQ(One(local, "SELECT group_concat(code) FROM tpatient"), "100");

  // neither here nor in the install folder: the message, and the caller stops
  Db_Vac = "C:\\QEL\\ELSE\\VAC";
  QFile::remove(root_->Local(VaccDb_Template));
  EXPECT_FALSE(VaccDb_CheckFile());
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0],
            "서버의 데이터경로에 [local_vacc_db.mdb] 파일이 존재하지 않습니다.\r\n\r\n"
            "국가필수예방접종시스템을 사용하려면,\r\n예방접종연계시스템을 설치완료 후 사용이 가능합니다.");
}

TEST_F(VaccData, ProgramsInstallTheCheckAndTheColumnAddition) {
  HookTable t = ReceptionProgram_Hooks();
  for (const char* name : {"VaccDb_Check", "VacSetup_Columns_Add"}) {
    const auto e = std::find_if(t.Entries().begin(), t.Entries().end(), [&](const HookEntry& h) { return h.name == name; });
    ASSERT_NE(e, t.Entries().end()) << name;
    EXPECT_EQ(e->kind, HookKind::Installed) << name;
  }
  EXPECT_TRUE(VaccDb_Check());  // the demo's data folder holds the file
  EXPECT_TRUE(script_->Messages().isEmpty());
  t.Clear();
}

TEST_F(VaccData, PatientRowKeysAndKindLists) {
  Insert_Row(VaccDb_Path(), "tpatient", {{"code", "100"}, {"pperid", "1501013  "}, {"pname", " 김하나 "}, {"rela", "모"}});
  EXPECT_TRUE(TPatient_Read("100  "));
  EXPECT_EQ(Rec_TPatient.pperid, "1501013");
  EXPECT_EQ(Rec_TPatient.pname, "김하나");
  EXPECT_EQ(Rec_TPatient.rela, "모");
  EXPECT_FALSE(TPatient_Read("200"));
  EXPECT_TRUE(Rec_TPatient.pname.isEmpty());

  EXPECT_EQ(TPreven_Key(" 100", "01^647008 ", 2), "100^01^647008^2");
  const VaccKindLists kinds = VaccKind_Load();
  EXPECT_EQ(kinds.names.value(2), "03.DTaP");
  EXPECT_EQ(kinds.codes.value(4), "05.0901");
  EXPECT_EQ(VaccKind_DoseCount("0301"), 5);
  EXPECT_EQ(VaccKind_OfJcode("03.0301 "), "0301");
}

// --- the one-off registry columns -------------------------------------------------------------------

TEST_F(VaccData, RegistryColumnsAreAddedWhereMissingOnly) {
  const QString flag = root_->Local("c:\\qel\\db\\ini\\alter.ini");
  // the demo's database has them already: nothing shown, the flag file untouched
  EXPECT_FALSE(VacSetup_AddColumns());
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_FALSE(QFile::exists(flag));

  // an older table without them gains all three, blank in every row
  Db_Vac = "C:\\QEL\\DB\\OLDVAC";
  {
    auto db = Database::Open(Db_Vac + ".mdb", Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE vac_setup (Key TEXT, code TEXT, No TEXT, Nm TEXT, lotno TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO vac_setup VALUES ('01^V01', 'V01', '01', 'BCG', 'KEEP1')"));
  }
  EXPECT_TRUE(VacSetup_AddColumns());
  EXPECT_EQ(script_->Messages(), QStringList{"백신 DATABASE에 [접종코드]컬럼을 성공적으로 추가하였습니다."});
  EXPECT_EQ(Ini_Get("alter.ini", "vac_setup", "jcode", ""), "YES");
  EXPECT_EQ(One(Db_Vac + ".mdb", "SELECT jcode || '|' || vacode || '|' || lotno FROM vac_setup"), " | |KEEP1");

  // a second workstation (its own flag unset) finds them and stays silent
  Ini_Put("alter.ini", "vac_setup", "jcode", "");
  EXPECT_FALSE(VacSetup_AddColumns());
  EXPECT_EQ(script_->Messages().size(), 1);

  // no vaccine database: silent
  Db_Vac = "C:\\QEL\\DB\\NOVAC";
  EXPECT_FALSE(VacSetup_AddColumns());
  EXPECT_EQ(script_->Messages().size(), 1);
}

// --- the set-up grid ---------------------------------------------------------------------------------

class VacSetupGrid : public VaccData {
 protected:
  void SetUp() override {
    VaccData::SetUp();
    kinds_ = VaccKind_Load();
    Reload();
  }
  void Reload() { Load_VacSetup(schedule_, setup_, kinds_); }
  void Edit(int row, int col, const QString& text, bool older = false) {
    setup_.SetText(row, col, text);
    VacSetup_Change(setup_, col, row, older, nullptr, [this] { Reload(); });
  }
  QString Keys() { return One(kVac + ".mdb", "SELECT group_concat(trim(Key), ',') FROM (SELECT Key FROM vac_setup ORDER BY Key)"); }
  VaccKindLists kinds_;
  Spread schedule_{0, 54}, setup_{0, 54};
};

TEST_F(VacSetupGrid, LoadShowsKindAndShadesTheRegistryIntervals) {
  Vaccines({{"01^V01", "V01", "01", "DTaP", "03.0301"}, {"02^V02", "V02", "02", "일반", ""}});
  Reload();
  EXPECT_EQ(setup_.MaxRows(), 32);
  EXPECT_EQ(setup_.GetText(1, 51), "03.DTaP");
  EXPECT_EQ(setup_.GetText(1, 54), "03.0301");
  EXPECT_EQ(setup_.GetText(1, 50), "01^V01");
  for (Spread* g : {&schedule_, &setup_})
    for (int c = 36; c <= 41; ++c) EXPECT_EQ(g->Format(1, c).backColor == VacSetup_RegistryShade, c <= 40) << c;
  EXPECT_TRUE(setup_.GetText(2, 51).isEmpty());
  EXPECT_NE(setup_.Format(2, 36).backColor, VacSetup_RegistryShade);
}

TEST_F(VacSetupGrid, EditsSaveMoveAndDeleteRows) {
  Vaccines({});
  Reload();
  // a number without a code is not saved
  Edit(1, 1, "1");
  EXPECT_EQ(Keys(), "");
  // number 1 and code V01: key 01^V01, number 01
  Edit(1, 2, "V01");
  EXPECT_EQ(Keys(), "01^V01");
  EXPECT_EQ(One(kVac + ".mdb", "SELECT No FROM vac_setup"), "01");
  EXPECT_EQ(setup_.GetText(1, 50), "01^V01");
  // a new number moves the row: the old key is gone
  Edit(1, 1, "3");
  EXPECT_EQ(Keys(), "03^V01");
  Edit(1, 2, "V09");
  EXPECT_EQ(Keys(), "03^V09");
  // blanking the code deletes it
  Edit(1, 2, "");
  EXPECT_EQ(Keys(), "");
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(VacSetupGrid, OlderWindowBlanksTheRegistryColumns) {
  Reload();  // the demo's influenza vaccine with kind, product and lot
  ASSERT_EQ(setup_.GetText(1, 52), "A01");
  Edit(1, 3, "독감", true);
  EXPECT_EQ(One(kVac + ".mdb", "SELECT trim(Nm) || '|' || trim(Jcode) || trim(Vacode) || trim(Lotno) FROM vac_setup"), "독감|");
}

TEST_F(VacSetupGrid, FeeSearchFillsTheCodeOrKeepsThePreviousOne) {
  Vaccines({{"01^V01", "V01", "01", "옛 이름", ""}});
  Reload();
  // closed without a choice: the row keeps V01, nothing named "?" is stored
  script_->Modal([](QWidget*) {});
  Edit(1, 2, "?");
  EXPECT_EQ(Keys(), "01^V01");
  EXPECT_EQ(setup_.GetText(1, 2), "V01");
  // a choice: the code and its name from the fee schedule, the row moved to the new key
  script_->Modal([](QWidget* w) {
    Sel_Code = "647008";
    qobject_cast<QDialog*>(w)->accept();
  });
  Edit(1, 2, "?");
  EXPECT_EQ(Keys(), "01^647008");
  EXPECT_EQ(setup_.GetText(1, 3), "인플루엔자백신");
  EXPECT_EQ(Sel_Kind, 4);
}

// --- the vaccine code search --------------------------------------------------------------------------

TEST_F(VaccData, CodeSearchAsksOnlyBetweenSeveralVaccines) {
  Vaccines({{"01^V01", "V01", "01", "인플루엔자 A", "05.0901"},
            {"02^FLUVAXLONG", "FLUVAXLONG", "02", "인플루엔자 B", "05.0901"},
            {"03^V03", "V03", "03", "BCG", "01.0101"},
            {"04^V04", "V04", "04", "접두어 없음", "0101"}});
  QString key, code, no;
  // two of the kind: the window waits; cancel leaves nothing
  bool shown = false;
  script_->Modal([&](QWidget* w) {
    auto* f = qobject_cast<frmvaccodeFind*>(w);
    ASSERT_TRUE(f);
    shown = true;
    EXPECT_EQ(f->cboVaccode->count(), 2);
    EXPECT_EQ(f->cboVaccode->itemText(1), "FLUVAXLO:인플루엔자 B");
    f->cmdExecute[1]->click();
  });
  VaccCode_Search(nullptr, "0901", &key, &code, &no);
  EXPECT_TRUE(shown);
  EXPECT_TRUE(key.isEmpty() && code.isEmpty() && no.isEmpty());

  // a ten-character code is found by its full key
  script_->Modal([](QWidget* w) {
    auto* f = qobject_cast<frmvaccodeFind*>(w);
    f->cboVaccode->setCurrentIndex(1);
    f->cmdExecute[0]->click();
  });
  VaccCode_Search(nullptr, "0901", &key, &code, &no);
  EXPECT_EQ(key + "|" + code + "|" + no, "02^FLUVAXLONG|FLUVAXLONG|02");

  // one of the kind (compared from the fourth character of Jcode): answered without a window
  const size_t modals = script_->Shown().size();
  VaccCode_Search(nullptr, "0101", &key, &code, &no);
  EXPECT_EQ(key + "|" + code + "|" + no, "03^V03|V03|03");
  // none: empty, no window
  VaccCode_Search(nullptr, "0801", &key, &code, &no);
  EXPECT_TRUE(key.isEmpty());
  EXPECT_EQ(script_->Shown().size(), modals);
}

// --- the registry login ------------------------------------------------------------------------------

TEST_F(VaccData, LoginWindowStoresThePasswordSealedAndAnswersThePosting) {
  auto apply = [&](const QString& id, const QString& pw) {
    frmvacnewID w;
    script_->Modal([&](QWidget*) {
      w.txtID->setText(id);
      w.txtPW->setText(pw);
      w.cmdExecute[0]->click();
    });
    Show_Modal(&w);
    return VaccLogin_Ok;
  };
  EXPECT_TRUE(apply("clinic01", "s3cret!"));
  const QString stored = Ini_Get("vacc.ini", "URL", "PW", "");
  EXPECT_EQ(Ini_Get("vacc.ini", "URL", "ID", ""), "clinic01");
  EXPECT_TRUE(Secret_IsSealed(stored));
  EXPECT_FALSE(stored.contains("s3cret"));

  // opening shows the stored values, the password masked
  {
    frmvacnewID w;
    EXPECT_EQ(w.txtID->text(), "clinic01");
    EXPECT_EQ(w.txtPW->text(), "s3cret!");
    EXPECT_EQ(w.txtPW->echoMode(), QLineEdit::Password);
  }
  // an empty password: Yes goes on, No keeps the window open and the posting waits
  script_->Answer(vbYes);
  EXPECT_TRUE(apply("clinic01", ""));
  script_->Answer(vbNo);
  {
    frmvacnewID w;
    bool openAfterNo = false;
    script_->Modal([&](QWidget*) {
      w.txtPW->clear();
      w.cmdExecute[0]->click();
      openAfterNo = w.isVisible();
    });
    Show_Modal(&w);
    EXPECT_TRUE(openAfterNo);
    EXPECT_FALSE(VaccLogin_Ok);
  }
  // cancel stops the posting though a login is stored
  VaccLogin_Write("clinic01", "s3cret!");
  VaccLogin_Ok = true;
  script_->Modal([](QWidget* w) { qobject_cast<frmvacnewID*>(w)->cmdExecute[1]->click(); });
  EXPECT_FALSE(VaccLogin_Show(nullptr));
}

TEST_F(VaccData, OldClearPasswordIsReadOnceAndSealed) {
  Ini_Put("vacc.ini", "URL", "ID", "clinic01");
  Ini_Put("vacc.ini", "URL", "PW", "plainpw");
  QString id, pw;
  VaccLogin_Read(&id, &pw);
  EXPECT_EQ(pw, "plainpw");
  EXPECT_TRUE(Secret_IsSealed(Ini_Get("vacc.ini", "URL", "PW", "")));
  VaccLogin_Read(&id, &pw);
  EXPECT_EQ(id + "/" + pw, "clinic01/plainpw");
}

// --- the registry's pages ------------------------------------------------------------------------------

TEST_F(VaccData, RegistryHostsMustBeHttpsOrTheSimulator) {
  struct Case {
    QString value;
    QString host;  // "" : refused
  } cases[] = {{"https://reg.example.go.kr/", "https://reg.example.go.kr"},
               {"sim://vacc-register", "sim://vacc-register"},
               {"http://reg.example.go.kr", ""},
               {"reg.example.go.kr", ""},
               {"ftp://reg.example.go.kr", ""}};
  for (const Case& c : cases) {
    Ini_Put("vacc.ini", "URL", "예방접종등록", c.value);
    QString error;
    EXPECT_EQ(VaccWeb_Host(VaccServer::Register, &error), c.host) << c.value.toStdString();
    EXPECT_EQ(error.contains("vacc.ini [URL] 예방접종등록"), c.host.isEmpty()) << c.value.toStdString();
  }
  Ini_Put("vacc.ini", "URL", "예방접종등록", "https://reg.example.go.kr");
  EXPECT_EQ(VaccWeb_Page(VaccServer::Register, VaccPage_Register).toString(), "https://reg.example.go.kr/tprevent/ocs.asp");
  EXPECT_TRUE(VaccWeb_OnRegistry(QUrl("https://REG.example.go.kr/tprevent/ocs.asp?x=1")));
  EXPECT_FALSE(VaccWeb_OnRegistry(QUrl("https://reg.example.go.kr.evil.com/tprevent/ocs.asp")));
  EXPECT_FALSE(VaccWeb_OnRegistry(QUrl("http://reg.example.go.kr/tprevent/ocs.asp")));
}

TEST_F(VaccData, SimulatorPlaysTheRegistryPages) {
  ASSERT_TRUE(VaccWeb_Simulated());  // the demo's hosts
  auto page = VaccWeb_MakePage();
  QSignalSpy done(page.get(), &WebPage::PageComplete);
  page->Get(VaccWeb_Page(VaccServer::Register, VaccPage_Register));
  ASSERT_TRUE(done.wait(5000));
  for (const QString& name : {VaccLogin_Register.id, VaccLogin_Register.password, VaccLogin_Register.button,
                              VaccAnswer_Element, VaccField_User, VaccField_Vaccination})
    EXPECT_TRUE(page->FindElement(name)) << name.toStdString();
  page->Get(VaccWeb_Page(VaccServer::Report, VaccPage_AdverseReport));
  ASSERT_TRUE(done.wait(5000));
  EXPECT_TRUE(page->FindElement(VaccLogin_Report.button));
  page->Get(VaccWeb_Page(VaccServer::Support, VaccPage_LotLookup));
  ASSERT_TRUE(done.wait(5000));
  EXPECT_EQ(page->OuterHtml().count(VaccLot_Mark), 7);
}

}  // namespace
}  // namespace qel::test
