// The registry's answers and the dose entry held to the patient and the day: an answer naming another
// person than the patient posted is refused and told, nothing stored and nothing put on the chart; a
// correction ("U") of an answer already applied is applied to the dose it names; a dose given is never
// dated after today, in the registry's answer, the entry window or the schedule grid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include <random>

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
#include "platform/win/codepage.h"
#include "core/text_width.h"
#include "reception/mask_edit.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/frm_vaclotno.h"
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
  // the stand-in remembers every person and dose posted while the test program runs: a person no
  // other test (nor an earlier run of this one) posted, so that the first answer is "I" in any order
  static int runs = 0;
  ++runs;
  QString pperid = QStringLiteral("85%1%2").arg(1 + runs / 28 % 12, 2, 10, QChar('0')).arg(1 + runs % 28, 2, 10, QChar('0')) +
                   QStringLiteral("123456");
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += pperid[i].digitValue() * (i < 8 ? i + 2 : i - 6);
  pperid += QString::number((11 - sum % 11) % 10);
  Posted(pperid);
  VccCaller caller("2");
  frmVccSub w(&caller);
  const struct {
    const char* what;
    QString user, vcn;       // the request (item 0 empty)
    const char* userOp;      // the operation of each answer, "" none
    const char* vcnOp;
    QString rows;
  } steps[] = {
      {"a dose posted", Usr("", pperid), Vcn("", pperid, "1", "", "1", "20261218"), "I", "I",
       "2^01^647008^1:20261218:LOT9:" + pperid},
      {"the dose posted with another day", Usr("", pperid), Vcn("", pperid, "1", "", "1", "20261217"), "U", "U",
       "2^01^647008^1:20261217:LOT9:" + pperid},
      {"nothing posted", "", VaccVcn_Empty, "", "", "2^01^647008^1:20261217:LOT9:" + pperid},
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

// The simulator's answer form, filled and sent as a clerk does it (keys into each box, the kind chosen,
// the button clicked): its answer comes through the registration page like the registry's, and the
// window applies it by its own rules: another person's refused and told, a "U" moving the dose and its
// order code, a "D" taking the dose off (a later plan of the vaccine stays: the registry deletes the one dose).
TEST_F(VccAnswers, TheSimulatorsAnswerFormGoesThroughTheWindow) {
  const QString pperid = "8501011234566";
  Posted(pperid);
  VccCaller caller("2");
  frmVccSub w(&caller);
  w.show();
  WebPage& page = w.WebBrowser1->Page();
  {
    // the chart's request: the patient, no dose
    QSignalSpy done(&page, &WebPage::PageComplete);
    page.Post(QUrl("sim://vacc-register" + VaccPage_Register),
              Web_FormEncode({{VaccField_User, Usr("", pperid)}, {VaccField_Vaccination, VaccVcn_Empty}}),
              "Content-Type: application/x-www-form-urlencoded");
    ASSERT_TRUE(done.wait(10000));
  }
  auto* form = w.findChild<QWidget*>("VaccSimAnswer");
  ASSERT_NE(form, nullptr);
  ASSERT_TRUE(form->isVisible());
  auto* person = w.findChild<QLineEdit*>("simPperid");
  ASSERT_NE(person, nullptr);
  EXPECT_EQ(person->text(), pperid);  // the person posted, to start from
  // a later plan of the vaccine, as the vaccination window keeps it
  Insert_Row(VaccDb_Path(), "ttpreven", {{"Key", "2^01^647008^2"}, {"code", "2"}, {"Mycode", "647008"}, {"pperid", pperid},
                                         {"vcode", "0901"}, {"vkind", "2"}, {"vdate", "20270118"}});
  const struct {
    const char* what;
    const char* pperid;
    const char* dose;
    const char* date;
    int op;               // 0 I, 1 U, 2 D
    const char* rows;
    const char* codes;    // on the chart of 2026-12-19
    const char* told;     // words of the one message, "" none
  } steps[] = {
      {"another person", "7001011234561", "1", "20261219", 0, "2^01^647008^2:20270118::8501011234566", "",
       "7001011234561|8501011234566"},
      {"the dose given today", "8501011234566", "1", "20261219", 0,
       "2^01^647008^1:20261219:SIMLOT002:8501011234566,2^01^647008^2:20270118::8501011234566", "647008", ""},
      {"the day corrected", "8501011234566", "1", "20261217", 1,
       "2^01^647008^1:20261217:SIMLOT002:8501011234566,2^01^647008^2:20270118::8501011234566", "", "647008"},
      // the chart on screen is of another day: the code to take off by hand is named
      {"the dose deleted", "8501011234566", "1", "20261217", 2, "2^01^647008^2:20270118::8501011234566", "",
       "647008|2026-12-17|직접 지우세요"},
  };
  for (const auto& s : steps) {
    SCOPED_TRACE(s.what);
    script_ = std::make_unique<Dialog_Script>();
    const std::pair<const char*, const char*> boxes[] = {{"simPperid", s.pperid}, {"simDose", s.dose}, {"simDate", s.date}};
    for (const auto& [name, value] : boxes) {
      auto* e = w.findChild<QLineEdit*>(name);
      ASSERT_NE(e, nullptr);
      e->setFocus();
      e->selectAll();
      QTest::keyClicks(e, value);
      EXPECT_EQ(e->text(), value);
    }
    auto* kind = w.findChild<QComboBox*>("simOp");
    ASSERT_NE(kind, nullptr);
    kind->setFocus();
    QTest::keyClick(kind, Qt::Key_Home);
    for (int k = 0; k < s.op; ++k) QTest::keyClick(kind, Qt::Key_Down);
    ASSERT_EQ(kind->currentIndex(), s.op);
    auto* send = w.findChild<QPushButton*>("simSend");
    ASSERT_NE(send, nullptr);
    QSignalSpy done(&page, &WebPage::PageComplete);
    QTest::mouseClick(send, Qt::LeftButton);
    ASSERT_TRUE(done.wait(10000));
    EXPECT_EQ(Registry("SELECT group_concat(Key || ':' || vdate || ':' || ifnull(trim(Lotno), '') || ':' || pperid, ',') "
                       "FROM (SELECT * FROM ttpreven ORDER BY Key)"),
              s.rows);
    EXPECT_EQ(orders_.Codes(), QString(s.codes));
    const QString all = script_->Messages().join('|');
    if (!*s.told) {
      EXPECT_TRUE(all.isEmpty()) << all.toStdString();
      continue;
    }
    EXPECT_EQ(script_->Messages().size(), 1) << all.toStdString();
    for (const QString& word : QString(s.told).split('|')) EXPECT_TRUE(all.contains(word)) << all.toStdString();
  }
}

// --- the registry's fields held to their layout -------------------------------------------------------

// A text a box or a column keeps: no control or format character, nothing code page 949 cannot hold,
// at most width bytes (0: any).
bool Held(const QString& t, int width = 0) {
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c.category() == QChar::Other_Format ||
        c.category() == QChar::Other_PrivateUse || c == QChar::ReplacementCharacter)
      return false;
  return Cp949_Decode(Cp949_Encode(t)) == t && (width == 0 || Str_ByteLen(t) <= width);
}
bool HeldDigits(const QString& t, int width) {
  for (QChar c : t)
    if (c < '0' || c > '9') return false;
  return t.size() <= width;
}
bool HeldCode(const QString& t, int width) {
  for (QChar c : t)
    if (c.unicode() >= 0x80 || !c.isLetterOrNumber()) return false;
  return width == 0 || t.size() <= width;
}
bool HeldDay(const QString& t) { return t.isEmpty() || (HeldDigits(t, 8) && QDate::fromString(t, "yyyyMMdd").isValid()); }

// One damage of a value, by kind.
QString Damaged(QString v, int kind, std::mt19937& rng) {
  auto pick = [&](int k) { return int(rng() % unsigned(k)); };
  const int at = v.isEmpty() ? 0 : pick(int(v.size()) + 1);
  switch (kind) {
    case 0: return v.insert(at, QChar('A' + pick(26)));                   // a letter
    case 1: return v.insert(at, QChar(0x1b));                             // an escape
    case 2: return v.insert(at, QChar('\t'));                             // a pasted tab
    case 3: return v.insert(at, QChar::ReplacementCharacter);             // a byte the code page could not read
    case 4: return v.isEmpty() ? v : v.remove(pick(int(v.size())), 1);    // a character dropped
    case 5: return v.insert(at, QChar('0' + pick(10)));                   // a digit added
    case 6: return pick(2) ? "20261332" : "20260230";                     // an impossible date
    case 7: return QString(30 + pick(120), QChar('9'));                    // an over-long value
    default: return v.insert(at, "\r\n");                                 // a split line
  }
}

// What of the stored rows breaks its column's layout, "" when all hold.
QString StoredGarbage(const QString& path) {
  QStringList bad;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return "<no file>";
  {
    Query q(*db, "SELECT * FROM ttpreven");
    while (q.Ok() && q.Next()) {
      auto c = [&](const char* n) { return Trim(q.Value(n).toString()); };
      for (const char* n : {"Lotno", "VANAME", "VENDORNAME", "Unit", "amethod", "apart", "volumn", "aname", "Doctor_Name"})
        if (!Held(c(n))) bad << n;
      if (!Held(c("Lotno"), 30)) bad << "Lotno width";
      if (!Held(c("plno"), 6)) bad << "plno";
      if (!HeldDay(c("lopperid"))) bad << "lopperid";
      if (!HeldCode(c("Vacode"), 3)) bad << "Vacode";
      if (!HeldCode(c("vendorcode"), 0)) bad << "vendorcode";
      if (!HeldCode(c("vcode"), 4)) bad << "vcode";
      if (!HeldDigits(c("hperid"), 13)) bad << "hperid";
      if (!HeldDigits(c("babygubun"), 2)) bad << "babygubun";
      if (!HeldDigits(c("p_age"), 3) || !HeldDigits(c("p_month"), 2) || !HeldDigits(c("billyon"), 1)) bad << "numbers";
    }
  }
  Query q(*db, "SELECT * FROM tpatient");
  while (q.Ok() && q.Next()) {
    auto c = [&](const char* n) { return Trim(q.Value(n).toString()); };
    const std::pair<const char*, int> texts[] = {{"pname", 20}, {"hname", 20}, {"rela", 10}, {"ptelno1", 4}, {"ptelno2", 4},
                                                 {"ptelno3", 4}, {"plno", 6}, {"padd1", 100}, {"padd3", 50}, {"email", 50},
                                                 {"write_id", 10}, {"mphone1", 3}, {"mphone2", 4}, {"mphone3", 4},
                                                 {"hospi_name", 50}, {"aname", 20}, {"Doctor_Name", 20}};
    for (const auto& [n, w] : texts)
      if (!Held(c(n), w)) bad << n;
    if (!HeldDay(c("birthday")) || !HeldDay(c("last_update"))) bad << "dates";
    if (!HeldDigits(c("hperid"), 13) || !HeldDigits(c("babygubun"), 2) || !HeldDigits(c("write_gcode"), 8)) bad << "numbers";
    if (!HeldCode(c("pinfousedyon"), 1)) bad << "pinfousedyon";
  }
  return bad.join(',');
}

// Damaged copies of the registry simulator's real answers (the patient and the dose as the registry
// sends them back): each field held to its layout, a damaged answer told naming the field and nothing of
// it stored or put on the chart. QEL_VACC_FUZZ sets the number of answers.
TEST_F(VccAnswers, DamagedAnswersAreToldAndNothingIsStored) {
  const int n = qEnvironmentVariableIsSet("QEL_VACC_FUZZ") ? qEnvironmentVariableIntValue("QEL_VACC_FUZZ") : 120;
  const QString pperid = "8501011234566";
  Posted(pperid);
  // the simulator's answers to the request the chart posts
  QString realUser, realVcn;
  {
    VccCaller caller("9");  // another chart: the answers are read, not applied
    frmVccSub w(&caller);
    QStringList u = Usr("", pperid).split('|');
    u[5] = "큐엘내과의원";
    u[8] = "02";
    u[9] = "123";
    u[10] = "4567";
    u[14] = "123456";
    u[16] = "본인";
    u[18] = "20261219";
    u[19] = "Y";
    u[20] = "19850101";
    u[22] = "김원장";
    u[23] = "타르보";
    u[24] = "서울시 중구";
    QStringList v = Vcn("", pperid, "1", "", "1", "20261218").split('|');
    v[9] = "123456";
    v[11] = "20281231";
    v[13] = "인플루엔자백신";
    v[14] = "V9";
    v[15] = "모의제약";
    v[16] = "0.5ml";
    v[20] = "41";
    v[21] = "11";
    v[24] = "김원장";
    v[27] = "1";
    WebPage& page = w.WebBrowser1->Page();
    QSignalSpy done(&page, &WebPage::PageComplete);
    page.Post(QUrl("sim://vacc-register" + VaccPage_Register),
              Web_FormEncode({{VaccField_User, u.join('|')}, {VaccField_Vaccination, v.join('|')}}),
              "Content-Type: application/x-www-form-urlencoded");
    ASSERT_TRUE(done.wait(10000));
    realUser = page.FieldValue(VaccField_User);
    realVcn = page.FieldValue(VaccField_Vaccination);
  }
  // "I", or "U" when a test before has registered the person in this run's registry
  ASSERT_TRUE(realUser.startsWith("I|") || realUser.startsWith("U|")) << realUser.toStdString();
  ASSERT_TRUE(realVcn.startsWith("I|") || realVcn.startsWith("U|")) << realVcn.toStdString();
  std::mt19937 rng(1103);
  auto pick = [&](int k) { return int(rng() % unsigned(k)); };
  int stored = 0, garbage = 0, told = 0, silent = 0;
  for (int i = 0; i < n; ++i) {
    {
      auto db = Database::Open(VaccDb_Path(), Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM ttpreven") && db->Exec("DELETE FROM tpatient"));
    }
    script_ = std::make_unique<Dialog_Script>();
    orders_.g.ClearRange(2, 1, orders_.g.MaxRows(), orders_.g.MaxCols(), true);
    const bool user = i % 2 == 1;
    QStringList it = (user ? realUser : realVcn).split('|');
    // any item but the operation and the person's number, which the person check holds
    const int item = 2 + pick(user ? 25 : 26);
    const int kind = pick(9);
    it[item] = Damaged(it[item], kind, rng);
    VccCaller caller("2");
    frmVccSub w(&caller);
    Load(w, AnswerPage(user ? it.join('|') : QString(), user ? QString() : it.join('|')));
    const int rows = Registry("SELECT count(*) FROM ttpreven").toInt() + Registry("SELECT count(*) FROM tpatient").toInt();
    const QString bad = StoredGarbage(VaccDb_Path());
    if (!bad.isEmpty()) {
      ++garbage;
      ADD_FAILURE() << "case " << i << (user ? " patient" : " vaccination") << " item " << item << " kind " << kind
                    << " stored garbage: " << bad.toStdString();
    }
    if (rows > 0) {
      ++stored;
      continue;
    }
    // nothing stored: told once, and nothing on the chart
    EXPECT_EQ(orders_.Codes(), "") << "case " << i;
    if (script_->Messages().size() == 1) ++told;
    else {
      ++silent;
      ADD_FAILURE() << "case " << i << " item " << item << " not stored with " << script_->Messages().size()
                    << " messages: " << script_->Messages().join('|').toStdString();
    }
  }
  std::printf("registry answer fuzz: %d damaged, %d stored (%d with garbage), %d told, %d silent\n", n, stored, garbage,
              told, silent);
}

// The lot page's values: a damaged copy of the simulator's lot page puts nothing into the boxes and is
// told; the boxes typed into are held to the same layout at "저장", and "적용" hands nothing on then.
TEST_F(VaccAnswers, DamagedLotPagesAreToldAndNothingIsTaken) {
  const int n = qEnvironmentVariableIsSet("QEL_VACC_FUZZ") ? qEnvironmentVariableIntValue("QEL_VACC_FUZZ") : 200;
  QLineEdit vacode, lotno;
  frmvaclotnoWeb w(nullptr, &vacode, &lotno);
  auto& sim = dynamic_cast<WebPageSim&>(w.WebBrowser1->Page());
  {
    QSignalSpy done(&sim, &WebPage::PageComplete);
    if (sim.Url().isEmpty()) ASSERT_TRUE(done.wait(10000));
  }
  const QString real = sim.OuterHtml();
  LotValues sound;
  ASSERT_EQ(LotPage_Values(real, &sound), LotPageRead::Whole);
  std::mt19937 rng(1104);
  auto pick = [&](int k) { return int(rng() % unsigned(k)); };
  int taken = 0, garbage = 0, told = 0, silent = 0;
  for (int i = 0; i < n; ++i) {
    for (QLineEdit* b : w.Text1) b->clear();
    script_ = std::make_unique<Dialog_Script>();
    LotValues v = sound;
    const int field = pick(7), kind = pick(9);
    v[size_t(field)] = Damaged(v[size_t(field)], kind, rng);
    QString html = "<html><body><table><tr>";
    for (const QString& x : v) html += "<td><font size=2>" + x + "</font></td>";
    sim.Serve(VaccPage_LotLookup, html + "</tr></table></body></html>");
    QSignalSpy done(&sim, &WebPage::PageComplete);
    sim.Get(QUrl("sim://vacc-support" + VaccPage_LotLookup));
    ASSERT_TRUE(done.wait(10000));
    QStringList bad;
    const int widths[7] = {30, 8, 0, 3, 0, 0, 0};
    for (int k = 0; k < 7; ++k)
      if (!Held(w.Text1[size_t(k)]->text(), widths[k])) bad << QString::number(k);
    if (!HeldDay(Trim(w.Text1[1]->text())) || !HeldCode(Trim(w.Text1[3]->text()), 3) || !HeldCode(Trim(w.Text1[5]->text()), 0))
      bad << "kinds";
    if (!bad.isEmpty()) {
      ++garbage;
      ADD_FAILURE() << "case " << i << " field " << field << " kind " << kind << " garbage in boxes " << bad.join(',').toStdString();
    }
    if (!Trim(w.Text1[0]->text()).isEmpty()) {
      ++taken;
      continue;
    }
    if (script_->Messages().size() == 1) ++told;
    else {
      ++silent;
      ADD_FAILURE() << "case " << i << " field " << field << " nothing taken with " << script_->Messages().size() << " messages";
    }
  }
  std::printf("lot page fuzz: %d damaged, %d taken (%d with garbage), %d told, %d silent\n", n, taken, garbage, told, silent);
  // a value typed into a box is held at the save, and "적용" then hands nothing on
  for (size_t k = 0; k < 7; ++k) w.Text1[k]->setText(sound[k]);
  w.Text1[3]->setText("A0\t1");
  const QString lots = Registry("SELECT count(*) FROM tlotno_s");
  script_ = std::make_unique<Dialog_Script>();
  w.cmdExecute_Click(1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("백신약품코드")) << script_->Messages()[0].toStdString();
  EXPECT_EQ(vacode.text(), "");
  EXPECT_EQ(lotno.text(), "");
  EXPECT_EQ(Registry("SELECT count(*) FROM tlotno_s"), lots);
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
