// The registry's answers and the dose entry held to the patient and the day: an answer naming another
// person than the patient posted is refused and told, nothing stored and nothing put on the chart; a
// correction ("U") of an answer already applied is applied to the dose it names; a dose given is never
// dated after today, in the registry's answer, the entry window or the schedule grid.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/choice_dialogs.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/vac_paste.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/frm_vacnewsub.h"
#include "services/vaccination/frm_vcc_sub.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_patient.h"
#include "services/vaccination/vacc_web.h"
#include "services/web_browser.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace vacc_answers {

const QString kVac = QStringLiteral("C:\\QEL\\DB\\VAC");

class VaccAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Db_Vac = kVac;
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(11) = "김원장";
    script_ = std::make_unique<Dialog_Script>();
    clip_ = std::make_unique<ClipboardFake>();
    Clock_Set(QDateTime(QDate(2026, 12, 19), QTime(10, 0)));
    Vac_OrderFlag = false;
    Run_Part = "진료";
  }
  void TearDown() override {
    script_.reset();
    clip_.reset();
    Data_CloseAll();
    root_.reset();
    Db_Vac.clear();
    Clear_Sel();
    Sel_Date.clear();
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    Vac_OrderFlag = false;
    Run_Part.clear();
    OrderGrid_For = nullptr;
    Clear_TPatient();
    Clear_Person();
  }
  static QString One(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toString() : QStringLiteral("<no file>");
  }
  QString Registry(const QString& sql, const QVariantList& args = {}) { return One(VaccDb_Path(), sql, args); }
  QString Rows() { return Registry("SELECT group_concat(Key || ':' || vdate || ':' || Lotno || ':' || pperid, ',') FROM ttpreven"); }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<ClipboardFake> clip_;
};

// --- the registry web window -------------------------------------------------------------------------

class VccCaller : public QWidget {
 public:
  explicit VccCaller(const QString& chartNo) {
    box = new MaskEdBox(QString(), this);
    box->setObjectName("ChtMask_0");
    box->setText(chartNo);
  }
  MaskEdBox* box;
};

// The chart's order grid of the visit day 2026-12-19: a code entered gets its name.
struct Orders : OrderGridWindow {
  Spread g{20, 6};
  Orders() { g.SetText(1, 2, "2026-12-19"); }
  Spread* OrderGrid() override { return &g; }
  void ChtSp_KeyDown(int, int&, int) override { g.SetText(g.ActiveRow(), 2, "백신"); }
  QString Codes() {
    QStringList c;
    for (int r = 2; r <= g.MaxRows(); ++r)
      if (!Trim(g.GetText(r, 1)).isEmpty()) c << Trim(g.GetText(r, 1));
    return c.join(',');
  }
};

// A vaccination answer: operation, the person (number, birth order, guardian), kind, dose, date, lot.
QString Vcn(const QString& op, const QString& pperid, const QString& baby, const QString& hperid, const QString& dose,
            const QString& date, const QString& lot = "LOT9") {
  QStringList it(33);
  it[0] = op;
  it[1] = pperid;
  it[2] = baby;
  it[3] = hperid;
  it[5] = "0901";
  it[6] = dose;
  it[7] = date;
  it[10] = lot;
  it[12] = "A01";
  it[18] = "좌측상완";
  it[19] = "0.5";
  it[22] = "1";
  return it.join('|');
}

// A patient answer of the person, named 김하나.
QString Usr(const QString& op, const QString& pperid, const QString& baby = "1", const QString& hperid = "") {
  QStringList it(28);
  it[0] = op;
  it[1] = pperid;
  it[2] = baby;
  it[3] = hperid;
  it[6] = "김하나";
  it[26] = baby;
  return it.join('|');
}

QString AnswerPage(const QString& user, const QString& vcn) {
  return QString("<html><body><form name=\"vcn_regist\"><input type=\"hidden\" name=\"StrUsrInf\" value=\"%1\">"
                 "<input type=\"hidden\" name=\"strVcnInf\" value=\"%2\"></form></body></html>")
      .arg(user, vcn);
}

class VccAnswers : public VaccAnswers {
 protected:
  void SetUp() override {
    VaccAnswers::SetUp();
    ASSERT_TRUE(VaccLogin_Write("user", "secret"));
    OrderGrid_For = [this](QWidget*) -> std::unique_ptr<OrderGridWindow> {
      struct Ref : OrderGridWindow {
        Orders& o;
        explicit Ref(Orders& x) : o(x) {}
        Spread* OrderGrid() override { return o.OrderGrid(); }
        void ChtSp_KeyDown(int i, int& k, int s) override { o.ChtSp_KeyDown(i, k, s); }
      };
      return std::make_unique<Ref>(orders_);
    };
  }
  // The patient posted: chart number 2, as the registry link left it.
  void Posted(const QString& pperid, const QString& baby = "1", const QString& hperid = "") {
    Clear_TPatient();
    Rec_Person.code = "2";
    Sel_Code = "2";
    Rec_TPatient.code = "2";
    Rec_TPatient.pname = "이둘";
    Rec_TPatient.pperid = pperid;
    Rec_TPatient.babygubun = baby;
    Rec_TPatient.hperid = hperid;
  }
  void Load(frmVccSub& w, const QString& html) {
    auto& sim = dynamic_cast<WebPageSim&>(w.WebBrowser1->Page());
    sim.Serve(VaccPage_Register, html);
    QSignalSpy done(&w.WebBrowser1->Page(), &WebPage::PageComplete);
    sim.Get(QUrl("sim://vacc-register" + VaccPage_Register));
    ASSERT_TRUE(done.wait(10000));
  }
  Orders orders_;
};

// The registry probe: answers naming another person than the one posted are refused and told naming
// both; nothing of them is stored, nothing goes onto the chart. The posted person's answer is stored.
TEST_F(VccAnswers, AnAnswerOfAnotherPersonIsRefusedAndTold) {
  const struct Case {
    const char* name;
    const char* posted;       // pperid, babygubun, hperid of the patient posted
    const char* caller;       // chart number on the calling window
    const char* user;         // the patient answer, "" none
    const char* vcn;          // the vaccination answer, "" none
    bool stored;
    const char* told;         // the numbers the message names, "" no message
  } cases[] = {
      {"another adult", "8501011234566|1|", "2", "", "I|7001011234561|1||1", false, "7001011234561|8501011234566"},
      {"another adult, patient and vaccination", "8501011234566|1|", "2", "I|7001011234561|1|", "I|7001011234561|1||1", false,
       "7001011234561|8501011234566"},
      {"another adult's patient answer", "8501011234566|1|", "2", "U|7001011234561|1|", "", false, "7001011234561"},
      {"another adult's deletion", "8501011234566|1|", "2", "D|7001011234561|1|", "", false, "7001011234561"},
      {"a newborn of another guardian", "2612013|1|8501011234566", "2", "", "I|2612013|1|7001011234561|1", false,
       "7001011234561|8501011234566"},
      {"the twin", "2612013|1|8501011234566", "2", "", "I|2612013|2|8501011234566|1", false, "자녀구분 2|자녀구분 1"},
      {"no number in the answer", "8501011234566|1|", "2", "", "I|||||1", false, "주민번호 없음"},
      {"the calling window shows another chart", "8501011234566|1|", "3", "", "I|8501011234566|1||1", false, "챠트번호 3"},
      {"the person posted", "8501011234566|1|", "2", "", "I|8501011234566|1||1", true, ""},
      {"the newborn posted", "2612013|1|8501011234566", "2", "", "I|2612013|1|8501011234566|1", true, ""},
  };
  int otherStored = 0, other = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    {
      auto db = Database::Open(VaccDb_Path(), Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM ttpreven") && db->Exec("DELETE FROM tpatient"));
    }
    script_ = std::make_unique<Dialog_Script>();
    orders_.g.ClearRange(2, 1, orders_.g.MaxRows(), orders_.g.MaxCols(), true);
    Vac_OrderFlag = false;
    const QStringList p = QString(c.posted).split('|');
    Posted(p[0], p[1], p[2]);
    QString vcn;
    if (*c.vcn) {
      const QStringList v = QString(c.vcn).split('|');
      vcn = Vcn(v[0], v[1], v[2], v[3], v[4], "20261219");
    }
    QString user;
    if (*c.user) {
      const QStringList u = QString(c.user).split('|');
      user = Usr(u[0], u[1], u[2], u[3]);
    }
    VccCaller caller(c.caller);
    frmVccSub w(&caller);
    Load(w, AnswerPage(user, vcn));
    const bool stored = Registry("SELECT count(*) FROM ttpreven").toInt() + Registry("SELECT count(*) FROM tpatient").toInt() > 0;
    if (!c.stored) {
      ++other;
      otherStored += stored ? 1 : 0;
    }
    EXPECT_EQ(stored, c.stored) << Rows().toStdString();
    EXPECT_EQ(orders_.Codes(), c.stored ? "647008" : "");
    EXPECT_EQ(Vac_OrderFlag, c.stored);
    if (!*c.told) {
      EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
      continue;
    }
    if (script_->Messages().size() != 1) {
      ADD_FAILURE() << "one message wanted: " << script_->Messages().join("|").toStdString();
      continue;
    }
    const QString m = script_->Messages()[0];
    EXPECT_TRUE(m.startsWith("예방접종등록 응답을 저장하지 않았습니다.")) << m.toStdString();
    for (const QString& named : QString(c.told).split('|')) EXPECT_TRUE(m.contains(named)) << m.toStdString();
  }
  std::printf("registry probe: answers of another person stored %d of %d\n", otherStored, other);
}

// The registry corrects an answer already applied in the window: the correction is applied to the
// dose it names; the same answer seen again is applied once, and a deletion of it goes.
TEST_F(VccAnswers, ACorrectionOfAnAppliedAnswerIsApplied) {
  Posted("8501011234566");
  VccCaller caller("2");
  frmVccSub w(&caller);
  Load(w, AnswerPage("", Vcn("I", "8501011234566", "1", "", "1", "20261219")));
  EXPECT_EQ(Rows(), "2^01^647008^1:20261219:LOT9:8501011234566");
  const struct {
    const char* what;
    QString vcn;
    const char* rows;
    const char* codes;  // on the chart of the visit day 2026-12-19
  } steps[] = {
      {"the same answer again", Vcn("I", "8501011234566", "1", "", "1", "20261219"), "2^01^647008^1:20261219:LOT9:8501011234566",
       "647008"},
      {"the lot corrected", Vcn("U", "8501011234566", "1", "", "1", "20261219", "LOT10"),
       "2^01^647008^1:20261219:LOT10:8501011234566", "647008"},
      {"the correction seen again", Vcn("U", "8501011234566", "1", "", "1", "20261219", "LOT10"),
       "2^01^647008^1:20261219:LOT10:8501011234566", "647008"},
      // the dose moves to the day before: its code leaves this day's chart (the other day's is told)
      {"the day corrected", Vcn("U", "8501011234566", "1", "", "1", "20261218", "LOT10"),
       "2^01^647008^1:20261218:LOT10:8501011234566", ""},
      {"the dose deleted", Vcn("D", "8501011234566", "1", "", "1", "20261218", "LOT10"), "", ""},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    Load(w, AnswerPage("", s.vcn));
    EXPECT_EQ(Rows(), s.rows);
    // the chart holds the code once, on the day of the dose (a code of another day is told, not entered)
    EXPECT_EQ(orders_.Codes(), QString(s.codes));
  }
}

// A correction that moves a dose to another day moves its order code with it: off the old day's chart,
// onto the new day's; what the chart on screen cannot take is told, naming the code and the day.
TEST_F(VccAnswers, ACorrectionToAnotherDayMovesTheOrderCode) {
  const struct {
    const char* what;
    const char* shown;  // the day of the chart on screen
    const char* codes;  // its codes after the correction
    const char* told;   // a message's words, "|"-separated
  } cases[] = {
      {"the chart of the old day", "2026-12-18", "", "2026-12-17"},
      {"the chart of the new day", "2026-12-17", "647008", "647008|2026-12-18|직접 지우세요"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      auto db = Database::Open(VaccDb_Path(), Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM ttpreven"));
    }
    orders_.g.ClearRange(1, 1, orders_.g.MaxRows(), orders_.g.MaxCols(), true);
    Posted("8501011234566");
    VccCaller caller("2");
    frmVccSub w(&caller);
    // the dose given on 2026-12-18, entered on that day's chart
    orders_.g.SetText(1, 2, "2026-12-18");
    Load(w, AnswerPage("", Vcn("I", "8501011234566", "1", "", "1", "20261218")));
    ASSERT_EQ(orders_.Codes(), "647008");
    // the chart moved on to the day shown; the registry corrects the day to 2026-12-17
    orders_.g.SetText(1, 2, c.shown);
    if (QString(c.shown) != "2026-12-18") orders_.g.ClearRange(2, 1, orders_.g.MaxRows(), orders_.g.MaxCols(), true);
    script_ = std::make_unique<Dialog_Script>();
    Load(w, AnswerPage("", Vcn("U", "8501011234566", "1", "", "1", "20261217")));
    EXPECT_EQ(Rows(), "2^01^647008^1:20261217:LOT9:8501011234566");
    EXPECT_EQ(orders_.Codes(), QString(c.codes));
    const QString all = script_->Messages().join('|');
    for (const QString& word : QString(c.told).split('|')) EXPECT_TRUE(all.contains(word)) << all.toStdString();
  }
}

// The registry's stand-in answers what the window posts, so the road runs end to end: a dose not
// registered before comes back "I" and is stored, the same dose posted with another day comes back "U"
// and moves; a request without a dose or person gets no answer.
TEST_F(VccAnswers, TheSimulatorAnswersWhatIsPosted) {
  Posted("8501011234566");
  VccCaller caller("2");
  frmVccSub w(&caller);
  const QString pperid = "8501011234566";
  const struct {
    const char* what;
    QString user, vcn;       // the request (item 0 empty)
    const char* userOp;      // the operation of each answer, "" none
    const char* vcnOp;
    const char* rows;
  } steps[] = {
      {"a dose posted", Usr("", pperid), Vcn("", pperid, "1", "", "1", "20261218"), "I", "I",
       "2^01^647008^1:20261218:LOT9:8501011234566"},
      {"the dose posted with another day", Usr("", pperid), Vcn("", pperid, "1", "", "1", "20261217"), "U", "U",
       "2^01^647008^1:20261217:LOT9:8501011234566"},
      {"nothing posted", "", VaccVcn_Empty, "", "", "2^01^647008^1:20261217:LOT9:8501011234566"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    WebPage& page = w.WebBrowser1->Page();
    QSignalSpy done(&page, &WebPage::PageComplete);
    page.Post(QUrl("sim://vacc-register" + VaccPage_Register),
              Web_FormEncode({{VaccField_User, s.user}, {VaccField_Vaccination, s.vcn}}),
              "Content-Type: application/x-www-form-urlencoded");
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(page.FieldValue(VaccField_User), QString(s.userOp) + (QString(s.userOp).isEmpty() ? QString() : s.user));
    EXPECT_EQ(page.FieldValue(VaccField_Vaccination), QString(s.vcnOp) + (QString(s.vcnOp).isEmpty() ? QString() : s.vcn));
    EXPECT_EQ(Rows(), s.rows);
  }
  EXPECT_EQ(Registry("SELECT pperid FROM tpatient WHERE code = '2'"), pperid);
}

// A given dose is never dated after today: the registry's answer of a later day is refused and told.
TEST_F(VccAnswers, AnAnswerOfALaterDayIsRefused) {
  Posted("8501011234566");
  VccCaller caller("2");
  frmVccSub w(&caller);
  for (const char* day : {"20261220", "20270118"}) {
    SCOPED_TRACE(day);
    script_ = std::make_unique<Dialog_Script>();
    w.g_JubCode.clear();
    Load(w, AnswerPage("", Vcn("I", "8501011234566", "1", "", "1", day)));
    EXPECT_EQ(Rows(), "");
    EXPECT_EQ(orders_.Codes(), "");
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages()[0].contains(QString("접종일자(vdate) '%1'").arg(day))) << script_->Messages()[0].toStdString();
    EXPECT_TRUE(script_->Messages()[0].contains("2026-12-19")) << script_->Messages()[0].toStdString();
  }
  Load(w, AnswerPage("", Vcn("I", "8501011234566", "1", "", "1", "20261219")));
  EXPECT_EQ(Rows(), "2^01^647008^1:20261219:LOT9:8501011234566");
}

// --- the vaccination window --------------------------------------------------------------------------

class VacFuture : public VaccAnswers {
 protected:
  void SetUp() override {
    VaccAnswers::SetUp();
    Setup_Ary(195) = "01";  // intervals in days
    Data_CloseAll();
    {
      auto db = Database::Open(kVac + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM vac_setup") && db->Exec("DELETE FROM vac_list"));
    }
    for (const auto& r : std::vector<std::array<QString, 5>>{{"01^V01", "V01", "01", "일반백신", ""},
                                                            {"02^647008", "647008", "02", "인플루엔자백신", "05.0901"}})
      Insert_Row(kVac + ".mdb", "vac_setup",
                 {{"Key", r[0]}, {"code", r[1]}, {"No", r[2]}, {"Nm", r[3]}, {"Jcode", r[4]}, {"term1", "30"}, {"term2", "30"},
                  {"Vacode", r[4].isEmpty() ? "" : "A01"}, {"Lotno", r[4].isEmpty() ? "" : "SIMLOT001"}});
    // dose 1 of both given today: dose 2 is planned for 2027-01-18
    for (const char* key : {"01^V01", "02^647008"})
      Insert_Row(kVac + ".mdb", "vac_list",
                 {{"Key", QString("100^") + key}, {"code", "100"}, {"Vkey", key}, {"vcode", QString(key).mid(3)},
                  {"VNo", QString(key).left(2)}, {"ymd1", "20261219"}, {"chk1", 1}});
    Insert_Row(Person_DbPath(), "person", {{"code", "100"}, {"Nm", "김하나"}, {"Id", "8501011234566"}, {"Post", "123456"}});
  }
  std::unique_ptr<frmvacnew> Open() {
    Sel_Code = "100";
    Sel_Name = "김하나";
    Sel_Etc = "8501011234566";
    Sel_Date = "20261219";
    auto w = std::make_unique<frmvacnew>();
    w->show();
    w->Form_Activate();
    return w;
  }
  QString ListDose2(const QString& key) {
    return One(kVac + ".mdb", "SELECT ifnull(trim(ymd2), '') || ':' || ifnull(chk2, 0) FROM vac_list WHERE Key = ?", {"100^" + key});
  }
};

// The window by the mouse and the keys: the later dose's cell proposes its plan date, and "확인" refuses
// it, as it refuses a later day typed; the plan stays a plan, and the day of the dose is stored.
TEST_F(VacFuture, TheEntryRefusesAGivenDoseAfterToday) {
  auto w = Open();
  ASSERT_EQ(w->VacSpread[0]->GetText(2, VacCol_Date(2)), "2027-01-18");
  SpreadView* sched = Grid_View(w.get(), w->VacSpread[0]);
  ASSERT_NE(sched, nullptr);
  bool opened = false;
  script_->Modal([&](QWidget* win) {
    auto* e = qobject_cast<frmvacnewsub*>(win);
    ASSERT_NE(e, nullptr);
    opened = true;
    EXPECT_EQ(e->Dose(), 2);
    EXPECT_EQ(e->spv->GetText(1, 2), "2027-01-18");
    QTest::mouseClick(e->SSCommand1, Qt::LeftButton);
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_EQ(script_->Messages()[0], "2차 접종일자 2027-01-18은 오늘(2026-12-19) 이후의 날짜입니다.\r\n"
                                      "접종한 날짜를 입력하세요. 예정일은 예정(0.예정)으로 남습니다.");
    EXPECT_TRUE(e->isVisible());
    // a later day typed into the date: refused the same
    e->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(e));
    SpreadView* v = Grid_View(e, e->spv);
    ASSERT_NE(v, nullptr);
    auto typeDate = [&](const QString& day) {
      ASSERT_TRUE(Grid_Click(v, 1, 2, Qt::LeftButton));
      Type_Keys(day);
      Type_Key(Qt::Key_Return);
      // the editor hands its text to the cell once the key is handled
      EXPECT_TRUE(QTest::qWaitFor([&] { return e->spv->GetText(1, 2) == day; }, 5000)) << e->spv->GetText(1, 2).toStdString();
    };
    typeDate("2027-05-01");
    QTest::mouseClick(e->SSCommand1, Qt::LeftButton);
    ASSERT_EQ(script_->Messages().size(), 2);
    EXPECT_TRUE(script_->Messages()[1].startsWith("2차 접종일자 2027-05-01은 오늘(2026-12-19) 이후")) << script_->Messages()[1].toStdString();
    EXPECT_EQ(Registry("SELECT count(*) FROM ttpreven"), "0");
    EXPECT_EQ(ListDose2("02^647008"), ":0");
    // today: the dose given is stored
    typeDate("2026-12-19");
    QTest::mouseClick(e->SSCommand1, Qt::LeftButton);
    EXPECT_EQ(e->result(), QDialog::Accepted);
  });
  ASSERT_TRUE(Grid_Click(sched, 2, VacCol_Date(2), Qt::LeftButton));
  ASSERT_TRUE(opened);
  EXPECT_EQ(script_->Messages().size(), 2);
  EXPECT_EQ(Registry("SELECT vkind || ':' || vdate FROM ttpreven WHERE Key = '100^02^647008^2'"), "2:20261219");
  EXPECT_TRUE(ListDose2("02^647008").startsWith("20261219:")) << ListDose2("02^647008").toStdString();
  w->close();
}

// A vaccine without product code: a later day is a plan and is kept as one; marked given (a site) it
// is refused, in the entry window and in the schedule grid alike.
TEST_F(VacFuture, ALaterDayStaysAPlan) {
  auto w = Open();
  const struct {
    const char* state;
    const char* date;
    bool refused;
  } cases[] = {
      {"0.예정", "2027-01-18", false}, {"", "2027-02-01", false}, {"1.좌측", "2027-01-18", true},
      {"3.기타", "2026-12-20", true},  {"2.우측", "2026-12-19", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.state) + " " + c.date);
    script_ = std::make_unique<Dialog_Script>();
    const QString before = ListDose2("01^V01");
    bool accepted = false;
    script_->Modal([&](QWidget* win) {
      auto* e = qobject_cast<frmvacnewsub*>(win);
      ASSERT_NE(e, nullptr);
      e->spv->SetText(1, 2, c.date);
      e->spv->SetText(4, 2, c.state);
      QTest::mouseClick(e->SSCommand1, Qt::LeftButton);
      accepted = e->result() == QDialog::Accepted;
    });
    w->VacSpread_Click(0, VacCol_Date(2), 1);
    EXPECT_EQ(accepted, !c.refused);
    EXPECT_EQ(script_->Messages().size(), c.refused ? 1 : 0) << script_->Messages().join("|").toStdString();
    if (c.refused) {
      EXPECT_EQ(ListDose2("01^V01"), before);
    } else {
      QString ymd;
      Vac_DateToYmd(c.date, &ymd);
      EXPECT_TRUE(ListDose2("01^V01").startsWith(ymd + ":")) << ListDose2("01^V01").toStdString();
    }
  }
  // the grid: a site chosen on the planned later dose is not stored as given
  script_ = std::make_unique<Dialog_Script>();
  Spread& g = *w->VacSpread[0];
  g.SetText(1, VacCol_Date(3), "2027-03-01");
  g.SetText(1, VacCol_State(3), "1.좌측");
  w->VacSpread_Change(0, VacCol_State(3), 1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("3차 접종일자 2027-03-01은 오늘(2026-12-19) 이후")) << script_->Messages()[0].toStdString();
  EXPECT_EQ(One(kVac + ".mdb", "SELECT chk3 FROM vac_list WHERE Key = '100^01^V01'"), "0");
  w->close();
}

}  // namespace vacc_answers
}  // namespace qel::test
