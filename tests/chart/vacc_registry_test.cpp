// The registry link on the demo clinic's files: the registry patient row derived from the patient
// master, the registration posting, and the registry web window's answers applied to tpatient,
// ttpreven and the chart's order grid, played by the simulator's registry pages.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "chart/chart_program.h"
#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/vac_paste.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/command_bar.h"
#include "reception/mask_edit.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/frm_vcc_sub.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_patient.h"
#include "services/vaccination/vacc_web.h"
#include "services/web_browser.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

class VaccRegistry : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Db_Vac = "C:\\QEL\\DB\\VAC";
    Db_Post = "C:\\QEL\\DB\\NOPOST";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(11) = "김원장";
    script_ = std::make_unique<Dialog_Script>();
    clip_ = std::make_unique<ClipboardFake>();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    Vac_OrderFlag = false;
    Vacc_Refused = false;
    Run_Part = "접수";
  }
  void TearDown() override {
    script_.reset();
    clip_.reset();
    Data_CloseAll();
    root_.reset();
    Db_Vac.clear();
    Db_Post.clear();
    Clear_Sel();
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    Vac_OrderFlag = false;
    Run_Part.clear();
    OrderGrid_For = nullptr;
    Clear_TPatient();
  }
  QString Local(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(VaccDb_Path(), Database::ReadOnly);
    return db ? db->Scalar(sql, args).toString() : QStringLiteral("<no file>");
  }
  void Patient(const QString& code, const QString& id, const QString& pid = QString(), const QString& tel = QString()) {
    Insert_Row(Person_DbPath(), "person",
               {{"code", code}, {"Nm", "김하나"}, {"Id", id}, {"Pid", pid}, {"Tel", tel}, {"Hpp", "010-1234-5678"}, {"Post", "123456"}});
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<ClipboardFake> clip_;
};

// --- the patient row --------------------------------------------------------------------------------

TEST_F(VaccRegistry, PatientRowDerivation) {
  struct Case {
    const char* id;
    const char* pid;
    const char* pperid;
    const char* hperid;
    const char* baby;
    const char* birthday;
  } cases[] = {
      {"1501013", "8501011234566", "1501013", "8501011234566", "1", "20150101"},
      {"8501011234566", "0501013123457", "8501011234566", "", "1", "19850101"},
      {"0501013123457", "", "0501013123457", "", "1", "20050101"},
      {"1201013123453", "", "1201013123453", "", "1", "20120101"},  // 2012, not 1912
      {"1501013000000", "8501011234566", "1501013", "8501011234566", "1", "20150101"},
      {"1501013000002", "8501011234566", "1501013", "8501011234566", "2", "20150101"},
  };
  for (const Case& c : cases) {
    Clear_Person();
    Rec_Person.code = "100";
    Rec_Person.Id = c.id;
    Rec_Person.Pid = c.pid;
    TPatientRecord r;
    ASSERT_EQ(VaccPatient_Derive(&r), 0) << c.id;
    EXPECT_EQ(r.pperid, c.pperid) << c.id;
    EXPECT_EQ(r.hperid, c.hperid) << c.id;
    EXPECT_EQ(r.babygubun, c.baby) << c.id;
    EXPECT_EQ(r.birthday, c.birthday) << c.id;
  }
  TPatientRecord r;
  Rec_Person.Id = "1501013";
  Rec_Person.Pid = "";
  EXPECT_EQ(VaccPatient_Derive(&r), 1);
  Rec_Person.Id = "15010";
  EXPECT_EQ(VaccPatient_Derive(&r), 2);

  struct Tel {
    const char* text;
    const char* area;
    bool mobile;
    const char* parts;
  } tels[] = {
      {"02-123-4567", "051", false, "02/123/4567"},      {"123-4567", "051", false, "051/123/4567"},
      {"031 123 4567", "000", false, "031/123/4567"},    {"1234567", "000", false, "000/123/4567"},
      {"0212345678", "000", false, "02/1234/5678"},      {"010-1234-5678", "", true, "010/1234/5678"},
      {"01012345678", "", true, "010/1234/5678"},        {"1234-5678", "", true, "000/1234/5678"},
      {"", "02", false, "//"},
  };
  for (const Tel& t : tels) {
    const auto p = VaccTel_Split(t.text, t.area, t.mobile);
    EXPECT_EQ(p[0] + "/" + p[1] + "/" + p[2], t.parts) << t.text;
  }
  EXPECT_EQ(VaccTel_AreaOfRegion("부산광역시 해운대구"), "051");
  EXPECT_EQ(VaccTel_AreaOfRegion("세종"), "000");
}

TEST_F(VaccRegistry, PatientWriteStoresOnceAndOnlyKnownPatients) {
  Patient("100", "1501013", "8501011234566", "02-123-4567");
  VaccPatient_Write("100");
  EXPECT_FALSE(Vacc_Refused);
  EXPECT_EQ(Local("SELECT pperid || '|' || hperid || '|' || ptelno1 || ptelno2 || ptelno3 || '|' || mphone1 || '|' || "
                  "last_update || '|' || write_id FROM tpatient WHERE code = '100'"),
            "1501013|8501011234566|021234567|010|20240305|큐엘내과의");  // ten display bytes
  // the next day with nothing changed: nothing written
  Clock_Set(QDateTime(QDate(2024, 3, 6), QTime(10, 0)));
  VaccPatient_Write("100");
  EXPECT_EQ(Local("SELECT last_update FROM tpatient WHERE code = '100'"), "20240305");
  // a changed number is written
  {
    auto db = Database::Open(Person_DbPath(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE person SET Tel = '031-555-1234'"));
  }
  Data_CloseAll();
  VaccPatient_Write("100");
  EXPECT_EQ(Local("SELECT ptelno1 || last_update FROM tpatient WHERE code = '100'"), "03120240306");
  // unknown chart number: no row; a unusable number: the message and the refusal
  VaccPatient_Write("999");
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "1");
  Patient("200", "1501013");
  VaccPatient_Write("200");
  EXPECT_TRUE(Vacc_Refused);
  EXPECT_EQ(script_->Messages().last(), "국가필수예방접종시스템을 이용하시려면,\r\n보호자주민번호를 정확히 확인후 입력하세요.");
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "1");
}

// --- the window -------------------------------------------------------------------------------------

// The calling window: a reception or chart window with its chart number box.
class VccCaller : public QWidget {
 public:
  explicit VccCaller(const QString& chartNo, bool chart) {
    box = new MaskEdBox(QString(), this);
    box->setObjectName(chart ? "ChtMask_0" : "PersonMask_0");
    box->setText(chartNo);
  }
  MaskEdBox* box;
};

struct VccOrders : OrderGridWindow {
  Spread g{20, 6};
  bool refuse = false;  // the chart's handler refuses every code (empties it)
  VccOrders() { g.SetText(1, 2, "2024-03-05"); }
  Spread* OrderGrid() override { return &g; }
  void ChtSp_KeyDown(int, int&, int) override {
    if (refuse)
      g.SetText(g.ActiveRow(), 1, "");
    else
      g.SetText(g.ActiveRow(), 2, "백신");
  }
};

// A registration answer: patient and vaccination fields of the registry's answer element.
QString VccAnswerPage(const QString& user, const QString& vcn, bool login = false) {
  return QString("<html><body>%1<form name=\"vcn_regist\"><input type=\"hidden\" name=\"StrUsrInf\" value=\"%2\">"
                 "<input type=\"hidden\" name=\"strVcnInf\" value=\"%3\"></form></body></html>")
      .arg(login ? "<form name=\"login_form\"><input name=\"id\" value=\"\"><input name=\"pwd\" value=\"\">"
                   "<button name=\"login\">로그인</button></form>"
                 : "",
           user, vcn);
}

// A vaccination answer: operation, kind, dose, date, site, claim.
QString VccVcn(const QString& op, const QString& kind, const QString& dose, const QString& date, const QString& site = "좌측상완") {
  QStringList it(33);
  it[0] = op;
  it[1] = "1501013";
  it[5] = kind;
  it[6] = dose;
  it[7] = date;
  it[10] = "LOT9";
  it[12] = "A01";
  it[18] = site;
  it[19] = "0.5";
  it[22] = "1";
  return it.join('|');
}

class VccWindow : public VaccRegistry {
 protected:
  void SetUp() override {
    VaccRegistry::SetUp();
    Rec_Person.code = "100";
    Rec_TPatient.code = "100";
    Rec_TPatient.pperid = "1501013";
    ASSERT_TRUE(VaccLogin_Write("user", "secret"));
  }
  WebPageSim& Sim(frmVccSub& w) { return dynamic_cast<WebPageSim&>(w.WebBrowser1->Page()); }
  // a case of a table starts with no registry row stored and no message heard
  void Case_Start() {
    {
      auto db = Database::Open(VaccDb_Path(), Database::ReadWrite);
      if (db) ASSERT_TRUE(db->Exec("DELETE FROM ttpreven"));
    }
    script_ = std::make_unique<Dialog_Script>();
  }
  // Serves the page at the address and waits until the window has handled it.
  void Load(frmVccSub& w, const QString& html, const QString& host = "sim://vacc-register") {
    Sim(w).Serve(VaccPage_Register, html);
    QSignalSpy done(&w.WebBrowser1->Page(), &WebPage::PageComplete);
    Sim(w).Get(QUrl(host + VaccPage_Register));
    ASSERT_TRUE(done.wait(10000));
  }
  // The chart's order grid the registry window enters its codes into: of the window `only`, or of any.
  static void Orders_Into(VccOrders& orders, QWidget* only = nullptr) {
    OrderGrid_For = [&orders, only](QWidget* w) -> std::unique_ptr<OrderGridWindow> {
      if (only && w != only) return nullptr;
      struct Ref : OrderGridWindow {
        VccOrders& o;
        explicit Ref(VccOrders& x) : o(x) {}
        Spread* OrderGrid() override { return o.OrderGrid(); }
        void ChtSp_KeyDown(int i, int& k, int s) override { o.ChtSp_KeyDown(i, k, s); }
      };
      return std::make_unique<Ref>(orders);
    };
  }
  QString Rows() { return Local("SELECT group_concat(Key || ':' || trim(Mycode) || ':' || vkind || ':' || sendyn, ',') FROM ttpreven"); }
};

TEST_F(VccWindow, VaccinationAnswerIsStoredOnceAndEnteredOnTheChart) {
  Run_Part = "진료";
  VccCaller caller("100", true);
  VccOrders orders;
  Orders_Into(orders, &caller);
  Sel_Code = "100";
  frmVccSub w(&caller);
  EXPECT_EQ(w.windowTitle(), " 예방접종등록 및 이상반응, 전염병신고 프로그램");
  Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20240305"), true));
  // the login is filled on the registry's page
  EXPECT_EQ(Sim(w).FieldValue("id"), "user");
  EXPECT_EQ(Sim(w).FieldValue("pwd"), "secret");
  EXPECT_EQ(Sim(w).clicked, QStringList{"login"});
  EXPECT_EQ(Rows(), "100^01^647008^1:647008:1:Y");
  // the login page again at once: the stored login was refused and is not sent again
  Load(w, VccAnswerPage("", "", true));
  EXPECT_EQ(Sim(w).clicked, QStringList{"login"});
  EXPECT_EQ(orders.g.GetText(2, 1), "647008");
  EXPECT_EQ(orders.g.GetText(2, 5), "VAC1Y");
  EXPECT_TRUE(Vac_OrderFlag);
  EXPECT_EQ(clip_->text, "");
  EXPECT_EQ(Sel_Etc, "");

  // the same answer again: applied once
  {
    auto db = Database::Open(VaccDb_Path(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE ttpreven SET Lotno = 'MINE'"));
  }
  Load(w, VccAnswerPage("", VccVcn("U", "0901", "1", "20240305")));
  EXPECT_EQ(Local("SELECT Lotno FROM ttpreven"), "MINE");

  // a deletion of another kind of answer removes the row and the order line
  w.g_JubCode.clear();
  Load(w, VccAnswerPage("", VccVcn("D", "0901", "1", "20240305")));
  EXPECT_EQ(Rows(), "");
  EXPECT_EQ(orders.g.GetText(2, 1), "");
}

TEST_F(VccWindow, AnswersOfOtherPatientsOrSitesChangeNothing) {
  VccCaller caller("200", false);
  frmVccSub w(&caller);
  Load(w, VccAnswerPage("I|1501013||||||||||||||||||||||||||", VccVcn("I", "0901", "1", "20240305")));
  EXPECT_EQ(Rows(), "");
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "0");

  // the right patient, but a page of another host: no login, no change
  caller.box->setText("100");
  Load(w, VccAnswerPage("I|1501013|1|||||||||||||||||||||||||", VccVcn("I", "0901", "1", "20240305"), true), "sim://elsewhere");
  EXPECT_TRUE(Sim(w).clicked.isEmpty());
  EXPECT_EQ(Sim(w).FieldValue("pwd"), "");
  EXPECT_EQ(Rows(), "");

  // a "D" patient answer without a row: nothing
  Load(w, VccAnswerPage("D|1501013|||||||||||||||||||||||||", ""));
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "0");
  // an "I" patient answer of the posted number adds the row; of another number, nothing
  Load(w, VccAnswerPage("I|9999999|||||||||||||||||||||||||", ""));
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "0");
  Load(w, VccAnswerPage("I|1501013|1||12345678|큐엘|김하나||||||||||||||||||||", ""));
  EXPECT_EQ(Local("SELECT code || pname FROM tpatient"), "100김하나");
}

TEST_F(VccWindow, ReceptionEntersNothingAndACancelledSearchStoresNoCode) {
  // two vaccines of the kind: the search window is shown, and cancelled
  Insert_Row(Db_Vac + ".mdb", "vac_setup", {{"Key", "02^647009"}, {"code", "647009"}, {"No", "02"}, {"Nm", "독감2"}, {"Jcode", "05.0901"}});
  VccCaller caller("100", false);
  bool entered = false;
  OrderGrid_For = [&](QWidget*) -> std::unique_ptr<OrderGridWindow> {
    entered = true;
    return nullptr;
  };
  frmVccSub w(&caller);
  script_->Modal([](QWidget* d) { qobject_cast<QDialog*>(d)->reject(); });
  Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20240305")));
  EXPECT_EQ(Rows(), "100^^1::1:Y");
  EXPECT_FALSE(entered);
  EXPECT_FALSE(Vac_OrderFlag);

  // sites: the position, the count for another code, 1 without sites
  EXPECT_EQ(VacPart_Pos("0901", "우측상완"), 2);
  EXPECT_EQ(VacPart_Pos("0901", "엉덩이"), 2);
  EXPECT_EQ(VacPart_Pos("0801", "경구"), 1);
  EXPECT_EQ(VccSub_Split("I|a||b", "|"), QStringList({"I", "a", "", "b"}));
}

TEST_F(VccWindow, YearlyDoseNumbersAndReportPagesByPost) {
  VccCaller caller("100", false);
  frmVccSub w(&caller);
  Insert_Row(VaccDb_Path(), "ttpreven", {{"Key", "100^01^647008^4"}, {"code", "100"}, {"vcode", "0901"}, {"vkind", "4"}, {"vdate", "20230301"}});
  Load(w, VccAnswerPage("", VccVcn("I", "0901", "3", "20240305")));
  EXPECT_EQ(Local("SELECT vkind FROM ttpreven WHERE vdate = '20240305'"), "5");

  // the report page gets the patient's values in the body of a POST, never in the address
  Insert_Row(VaccDb_Path(), "tpatient", {{"code", "100"}, {"pperid", "1501013"}, {"pname", "김&하나"}});
  w.txtPPERID->setText("1501013");
  w.cmdExecute_MouseUp(0);
  const auto& req = Sim(w).Requests().last();
  EXPECT_EQ(req.method, "POST");
  EXPECT_EQ(req.url.path(), VaccPage_AdverseReport);
  EXPECT_FALSE(req.url.hasQuery());
  EXPECT_TRUE(req.body.startsWith("strvalue=" + Web_FormEncode({{"x", "김&하나"}}).mid(2)));
  EXPECT_EQ(w.cmdExecute[0]->text(), "예방접종등록");
  w.cmdExecute_MouseUp(0);
  EXPECT_EQ(w.cmdExecute[0]->text(), "이상반응신고");
  EXPECT_EQ(Sim(w).Requests().last().url.path(), VaccPage_Register);
}

// A registry answer with a date that is no day, a dose outside the schedule's 15 or a vaccine kind
// the clinic does not have: refused with a message naming the field, nothing stored or entered; a
// refusal never makes the next answer of the same kind look like one already applied.
TEST_F(VccWindow, AMalformedAnswerIsRefusedNamingTheField) {
  Run_Part = "진료";
  VccCaller caller("100", true);
  bool entered = false;
  OrderGrid_For = [&](QWidget*) -> std::unique_ptr<OrderGridWindow> {
    entered = true;
    return nullptr;
  };
  frmVccSub w(&caller);
  const struct {
    const char *kind, *dose, *date, *field;
  } cases[] = {
      {"0901", "1", "20241305", "접종일자(vdate) '20241305'"}, {"0901", "1", "2024-03-05", "접종일자(vdate)"},
      {"0901", "1", "20240230", "접종일자(vdate)"},             {"0901", "1", "", "접종일자(vdate)"},
      {"0901", "0", "20240305", "접종차수(vkind) '0'"},         {"0901", "16", "20240305", "접종차수(vkind) '16'"},
      {"0901", "1.5", "20240305", "접종차수(vkind)"},           {"0901", "-1", "20240305", "접종차수(vkind)"},
      {"0901", "", "20240305", "접종차수(vkind)"},              {"9999", "1", "20240305", "백신종류(vcode) '9999'"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + "/" + c.dose + "/" + c.date);
    const int before = int(script_->Messages().size());
    Load(w, VccAnswerPage("", VccVcn("I", c.kind, c.dose, c.date)));
    EXPECT_EQ(Rows(), "");
    ASSERT_EQ(int(script_->Messages().size()), before + 1);
    EXPECT_TRUE(script_->Messages().last().contains(QString::fromUtf8(c.field))) << script_->Messages().last().toStdString();
  }
  // a yearly dose that would come after the fifteenth
  Insert_Row(VaccDb_Path(), "ttpreven", {{"Key", "100^01^647008^15"}, {"code", "100"}, {"vcode", "0901"}, {"vkind", "15"}, {"vdate", "20230301"}});
  Load(w, VccAnswerPage("", VccVcn("I", "0901", "3", "20240305")));
  EXPECT_EQ(Local("SELECT count(*) FROM ttpreven"), "1");
  EXPECT_TRUE(script_->Messages().last().contains("접종차수(vkind) '16'")) << script_->Messages().last().toStdString();
  EXPECT_FALSE(entered);
  EXPECT_FALSE(Vac_OrderFlag);

  // the patient's birthday that is no day: no patient row
  QStringList user(28);
  user[0] = "I";
  user[1] = "1501013";
  user[6] = "김하나";
  user[20] = "20151340";
  Load(w, VccAnswerPage(user.join('|'), ""));
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "0");
  EXPECT_TRUE(script_->Messages().last().contains("생년월일(birthday) '20151340'")) << script_->Messages().last().toStdString();
}

// The registry corrects an answer it sent wrong: the refused answer leaves the kind open, so the
// corrected one of the same vaccine is stored and entered on the chart.
TEST_F(VccWindow, ARefusedAnswerDoesNotBlockTheCorrectedOne) {
  Run_Part = "진료";
  VccCaller caller("100", true);
  VccOrders orders;
  Orders_Into(orders);
  Sel_Code = "100";
  frmVccSub w(&caller);
  Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20241305")));
  EXPECT_EQ(Rows(), "");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages().last().contains("접종일자(vdate) '20241305'"));
  EXPECT_EQ(orders.g.GetText(2, 1), "");

  Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20240305")));
  EXPECT_EQ(Rows(), "100^01^647008^1:647008:1:Y");
  EXPECT_EQ(Local("SELECT vdate FROM ttpreven"), "20240305");
  EXPECT_EQ(orders.g.GetText(2, 1), "647008");
  EXPECT_EQ(script_->Messages().size(), 1);
  // applied now: the same answer again is the one seen before
  Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20240305")));
  EXPECT_EQ(script_->Messages().size(), 1);
  // the registry's correction of the applied answer is applied to the dose it names
  Load(w, VccAnswerPage("", VccVcn("U", "0901", "1", "20240304")));
  EXPECT_EQ(Rows(), "100^01^647008^1:647008:1:Y");
  EXPECT_EQ(Local("SELECT vdate FROM ttpreven"), "20240304");
}

// An answer stored whose order code cannot be entered on the chart is told: what was stored, the code
// to enter by hand and why; a code entered, or already ordered, says nothing.
TEST_F(VccWindow, AnAnswerNotEnteredOnTheChartIsTold) {
  const QString stored = "예방접종등록 응답을 저장했습니다. (백신 0901, 접종일자 2024-03-05, 1차)\n"
                         "그러나 처방코드 647008을 챠트에 입력하지 못했습니다.\n(";
  const QString byHand = ")\n\n챠트의 처방란에 직접 입력하세요.";
  enum Chart { Entered, Present, NoGrid, Full, OtherDate, Refused };
  const struct {
    Chart chart;
    const char* why;  // nullptr: no message
  } cases[] = {
      {Entered, nullptr},
      {Present, nullptr},
      {NoGrid, "처방을 넣을 챠트 처방란이 열려 있지 않습니다."},
      {Full, "챠트 처방란에 빈 줄이 없습니다."},
      {OtherDate, "챠트의 진료일자(2024-03-06)가 접종일자(2024-03-05)와 다릅니다."},
      {Refused, "챠트의 수가코드에 없거나 받지 않는 처방코드입니다."},
  };
  Run_Part = "진료";
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Case_Start());
    VccCaller caller("100", true);
    VccOrders orders;
    Orders_Into(orders, c.chart == NoGrid ? nullptr : &caller);
    if (c.chart == NoGrid) OrderGrid_For = [](QWidget*) -> std::unique_ptr<OrderGridWindow> { return nullptr; };
    if (c.chart == Present) {
      orders.g.SetText(2, 1, "647008");
      orders.g.SetText(2, 2, "독감");
    }
    if (c.chart == Full)
      for (int r = 2; r <= orders.g.MaxRows(); ++r) orders.g.SetText(r, 2, "처방");
    if (c.chart == OtherDate) orders.g.SetText(1, 2, "2024-03-06");
    orders.refuse = c.chart == Refused;
    Sel_Code = "100";
    frmVccSub w(&caller);
    Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20240305")));
    EXPECT_EQ(Rows(), "100^01^647008^1:647008:1:Y") << c.chart;  // stored whatever the chart did
    if (!c.why) {
      EXPECT_TRUE(script_->Messages().isEmpty()) << c.chart << script_->Messages().join("|").toStdString();
      EXPECT_EQ(orders.g.GetText(2, 1), "647008") << c.chart;
      continue;
    }
    ASSERT_EQ(script_->Messages().size(), 1) << c.chart;
    EXPECT_EQ(script_->Messages()[0], stored + QString::fromUtf8(c.why) + byHand) << c.chart;
    EXPECT_EQ(clip_->text, "") << c.chart;
    EXPECT_EQ(Sel_Etc, "") << c.chart;
  }

  // what the paste tells its caller: entered, already there, and missed with the reason
  VccOrders orders;
  orders.g.SetText(2, 1, "B");
  orders.g.SetText(2, 2, "있음");
  for (int r = 3; r < orders.g.MaxRows(); ++r) orders.g.SetText(r, 2, "처방");
  Sel_Code = "100";
  Sel_Etc = "1^2^3";
  const VacPasteResult r = ChtSp_PasteVacText(&orders, "20240305", "1", "A^B^C");
  EXPECT_EQ(r.entered, QStringList{"A"});
  EXPECT_EQ(r.present, QStringList{"B"});
  EXPECT_EQ(r.missed, QStringList{"C"});
  EXPECT_EQ(r.why, "챠트 처방란에 빈 줄이 없습니다.");
  EXPECT_FALSE(r.Entered());
  EXPECT_TRUE(ChtSp_PasteVacText(&orders, "20240305", "1", "").Entered());
}

// A deletion whose order code cannot be taken off the chart is told: what was deleted, the code to
// remove by hand and why; a code removed, or not on the chart, says nothing.
TEST_F(VccWindow, ADeletionNotTakenOffTheChartIsTold) {
  const QString deleted = "예방접종등록 삭제 응답을 반영했습니다. (백신 0901, 접종일자 2024-03-05, 1차 접종기록을 지웠습니다.)\n"
                          "그러나 처방코드 647008을 챠트에서 지우지 못했습니다.\n(";
  const QString byHand = ")\n\n챠트의 처방란에서 직접 지우세요.";
  enum Chart { Removed, Absent, NoGrid, OtherDate };
  const struct {
    Chart chart;
    const char* why;  // nullptr: no message
  } cases[] = {
      {Removed, nullptr},
      {Absent, nullptr},
      {NoGrid, "처방을 지울 챠트 처방란이 열려 있지 않습니다."},
      {OtherDate, "챠트의 진료일자(2024-03-06)가 접종일자(2024-03-05)와 다릅니다."},
  };
  Run_Part = "진료";
  for (const auto& c : cases) {
    ASSERT_NO_FATAL_FAILURE(Case_Start());
    VccCaller caller("100", true);
    VccOrders orders;
    Orders_Into(orders, &caller);
    Sel_Code = "100";
    frmVccSub w(&caller);
    Load(w, VccAnswerPage("", VccVcn("I", "0901", "1", "20240305")));
    ASSERT_EQ(orders.g.GetText(2, 1), "647008") << c.chart;
    if (c.chart == Absent) orders.g.ClearRange(2, 1, 2, orders.g.MaxCols(), true);
    if (c.chart == NoGrid) OrderGrid_For = [](QWidget*) -> std::unique_ptr<OrderGridWindow> { return nullptr; };
    if (c.chart == OtherDate) orders.g.SetText(1, 2, "2024-03-06");
    w.g_JubCode.clear();
    Load(w, VccAnswerPage("", VccVcn("D", "0901", "1", "20240305")));
    EXPECT_EQ(Rows(), "") << c.chart;  // deleted whatever the chart did
    if (!c.why) {
      EXPECT_TRUE(script_->Messages().isEmpty()) << c.chart << script_->Messages().join("|").toStdString();
      EXPECT_EQ(orders.g.GetText(2, 1), "") << c.chart;
      continue;
    }
    EXPECT_EQ(orders.g.GetText(2, 1), "647008") << c.chart;
    ASSERT_EQ(script_->Messages().size(), 1) << c.chart;
    EXPECT_EQ(script_->Messages()[0], deleted + QString::fromUtf8(c.why) + byHand) << c.chart;
  }

  // what the removal tells its caller
  VccOrders orders;
  orders.g.SetText(2, 1, " b ");
  const VacRemoveResult removed = ChtSp_RemoveCode(&orders, "20240305", "B");
  EXPECT_TRUE(removed.removed);
  EXPECT_EQ(orders.g.GetText(2, 1), "");
  const VacRemoveResult absent = ChtSp_RemoveCode(&orders, "", "Q");
  EXPECT_TRUE(absent.absent);
  EXPECT_TRUE(absent.Done());
  const VacRemoveResult other = ChtSp_RemoveCode(&orders, "20240301", "B");
  EXPECT_FALSE(other.Done());
  EXPECT_EQ(other.why, "챠트의 진료일자(2024-03-05)가 접종일자(2024-03-01)와 다릅니다.");
  EXPECT_FALSE(ChtSp_RemoveCode(nullptr, "", "B").Done());
}

// The dose is held to the series the clinic set up for the vaccine (its intervals); a vaccine
// without intervals keeps the schedule's 15.
TEST_F(VccWindow, TheDoseIsHeldToTheVaccinesSeries) {
  Insert_Row(Db_Vac + ".mdb", "vac_setup",
             {{"Key", "02^B01"}, {"code", "B01"}, {"No", "02"}, {"Nm", "B형간염"}, {"Jcode", "02.0101"}, {"term1", "1개월"},
              {"term2", "5"}});
  Insert_Row(Db_Vac + ".mdb", "vac_setup", {{"Key", "03^Z01"}, {"code", "Z01"}, {"No", "03"}, {"Nm", "대상포진"}, {"Jcode", "03.0301"}});
  EXPECT_EQ(VacSetup_Series({"1개월", "5", "", "0"}), 3);
  EXPECT_EQ(VacSetup_Series({"", "0.4"}), 15);
  EXPECT_EQ(VacSetup_Series({"0", "0", "0", "2"}), 5);
  VccCaller caller("100", false);
  frmVccSub w(&caller);
  const struct {
    const char *kind, *dose;
    bool stored;
  } cases[] = {
      {"0101", "4", false}, {"0101", "3", true},  // a kind applied once is not taken again in the window
      {"0901", "4", false}, {"0901", "2", true},  // the demo's influenza: term1 only
      {"0301", "15", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.kind) + "/" + c.dose);
    const int before = int(script_->Messages().size());
    const QString was = Rows();
    Load(w, VccAnswerPage("", VccVcn("I", c.kind, c.dose, "20240305")));
    EXPECT_EQ(Local("SELECT count(*) FROM ttpreven WHERE trim(vcode) = ? AND vkind = ?", {c.kind, c.dose}), c.stored ? "1" : "0");
    if (c.stored) {
      EXPECT_EQ(int(script_->Messages().size()), before);
    } else {
      EXPECT_EQ(Rows(), was);
      ASSERT_EQ(int(script_->Messages().size()), before + 1);
      EXPECT_TRUE(script_->Messages().last().contains(QString("접종차수(vkind) '%1'").arg(c.dose))) << script_->Messages().last().toStdString();
      EXPECT_TRUE(script_->Messages().last().contains(c.kind == QString("0101") ? "3차까지" : "2차까지"));
    }
  }
  // the yearly influenza dose counts on past the series (a new opening of the window, on its day)
  Clock_Set(QDateTime(QDate(2024, 10, 5), QTime(10, 0)));
  frmVccSub again(&caller);
  Load(again, VccAnswerPage("", VccVcn("I", "0901", "3", "20241005")));
  EXPECT_EQ(Local("SELECT vkind FROM ttpreven WHERE vdate = '20241005'"), "3");
}

// A registry file or vaccine database that another workstation holds, or that is damaged: the answer
// is told naming the file, nothing is stored or entered on the chart, and once the file is free
// again the same answer is applied.
enum class VccHold { Exclusive, Write, Damaged };
struct VccFileCase {
  bool registry;  // local_vacc_db.mdb, else the vaccine database
  VccHold how;
  bool patient;   // a patient answer, else a vaccination answer
};

class VccFileFailure : public VccWindow, public ::testing::WithParamInterface<VccFileCase> {};

TEST_P(VccFileFailure, AnAnswerThatCannotBeStoredIsToldNamingTheFile) {
  const VccFileCase c = GetParam();
  Run_Part = "진료";
  VccCaller caller("100", true);
  bool entered = false;
  OrderGrid_For = [&](QWidget*) -> std::unique_ptr<OrderGridWindow> {
    entered = true;
    return nullptr;
  };
  frmVccSub w(&caller);
  const QString file = c.registry ? VaccDb_Path() : Db_Vac + ".mdb";
  QStringList user(28);
  user[0] = "I";
  user[1] = "1501013";
  user[6] = "김하나";
  const QString page =
      c.patient ? VccAnswerPage(user.join('|'), "") : VccAnswerPage("", VccVcn("I", "0901", "1", "20240305"));
  Db_BusyTimeoutMs = 20;
  Data_CloseAll();
  std::unique_ptr<Database> holder;
  if (c.how == VccHold::Damaged) {
    Db_MakeUnreadable(file, true);
  } else if (c.how == VccHold::Exclusive) {
    holder = Db_MakeUnreadable(file, false);
  } else {
    holder = Database::Open(file, Database::ReadWrite);
    ASSERT_TRUE(holder && holder->Exec("BEGIN IMMEDIATE"));
  }
  Load(w, page);
  Db_BusyTimeoutMs = 5000;
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages().last().contains("저장하지 않았습니다")) << script_->Messages().last().toStdString();
  EXPECT_TRUE(script_->Messages().last().contains(file)) << script_->Messages().last().toStdString();
  EXPECT_FALSE(entered);
  EXPECT_FALSE(Vac_OrderFlag);
  if (c.how == VccHold::Damaged) return;
  holder.reset();
  EXPECT_EQ(Rows(), "");
  EXPECT_EQ(Local("SELECT count(*) FROM tpatient"), "0");
  // free again: the registry's same answer is stored now (the caller has no order grid: told)
  Load(w, page);
  if (c.patient) {
    EXPECT_EQ(script_->Messages().size(), 1);
    EXPECT_EQ(Local("SELECT code || pname FROM tpatient"), "100김하나");
  } else {
    ASSERT_EQ(script_->Messages().size(), 2);
    EXPECT_TRUE(script_->Messages().last().startsWith("예방접종등록 응답을 저장했습니다.")) << script_->Messages().last().toStdString();
    EXPECT_EQ(Rows(), "100^01^647008^1:647008:1:Y");
    EXPECT_TRUE(entered);
  }
}

INSTANTIATE_TEST_SUITE_P(Files, VccFileFailure,
                         ::testing::Values(VccFileCase{true, VccHold::Exclusive, false}, VccFileCase{true, VccHold::Write, false},
                                           VccFileCase{true, VccHold::Damaged, false}, VccFileCase{false, VccHold::Exclusive, false},
                                           VccFileCase{false, VccHold::Damaged, false}, VccFileCase{true, VccHold::Write, true},
                                           VccFileCase{true, VccHold::Damaged, true}));

TEST_F(VaccRegistry, PostingSendsThePatientAndNoVaccination) {
  ASSERT_TRUE(VaccLogin_Write("user", "secret"));
  Clear_Person();  // a chart number not in the patient master
  VccCaller caller("999", false);
  QByteArray body;
  script_->Modal([&](QWidget* d) {
    auto* w = qobject_cast<frmVccSub*>(d);
    ASSERT_NE(w, nullptr);
    auto& sim = dynamic_cast<WebPageSim&>(w->WebBrowser1->Page());
    ASSERT_FALSE(sim.Requests().isEmpty());
    body = sim.Requests().last().body;
    EXPECT_EQ(sim.Requests().last().method, "POST");
  });
  VaccRegister_Post(&caller, QString());
  EXPECT_EQ(body, "StrUsrInf=&strVcnInf=" + QByteArray("%7C").repeated(34));
  EXPECT_EQ(VaccVcn_Empty.size(), 34);

  HookTable t = ReceptionProgram_Hooks();
  for (const char* name : {"Vacc_Patient_Write", "Vacc_Register_Post"}) {
    const auto e = std::find_if(t.Entries().begin(), t.Entries().end(), [&](const HookEntry& h) { return h.name == name; });
    ASSERT_NE(e, t.Entries().end()) << name;
    EXPECT_EQ(e->kind, HookKind::Installed) << name;
  }
  t.Clear();
}

}  // namespace
}  // namespace qel::test
