// The hypertension and diabetes programme on small fixture visits: the visit check and its refusals,
// the two posted texts, the posted bytes, the submit and cost windows against the page simulator,
// the stored answer and the desk's deduction through the installed hooks.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/settlement/price_model.h"
#include "platform/db/database.h"
#include "platform/outside/web_page.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "services/insurer_lookups.h"
#include "services/programme/frm_godang.h"
#include "services/programme/godang.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

// Takes the programme from stored rows to a granted amount. A person, a visit and its diagnoses go
// in, and Class_GoDang turns them into a verdict, a refusal message and two fixed-width texts.
// Those texts form the body the submit window posts; the page's answer is stored in
// GoDangResult.mdb, and the deduction is read back from there. The hooks, the page factory,
// Db_Folder and Setup_Ary are globals that these steps share, so a test sets them before the code
// under test runs. GoDang holds the database side, and GoDangWindow adds a scripted page to it.
const QString kOn = "등록시스템 사용";
// Lies in the folder that SetUp puts in Db_Folder, so a test can open the result file directly and
// see what the programme stored.
const QString kResult = "C:\\QEL\\DB\\GoDangResult.mdb";

// Patient and Visit write plain rows that are tied together only by the chart number, so a test
// passes the same chart to both and then to Check.
class GoDang : public VisitDbTest {
 protected:
  // The base fixture goes first because the files and settings below build on it. Setting 2
  // supplies the number 12345678 that the expected texts carry, and setting 577 must hold the text
  // in kOn or the check does nothing.
  void SetUp() override {
    VisitDbTest::SetUp();
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(2) = "12345678";
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(351) = "1";
    Setup_Ary(577) = kOn;
    MakePerson();
    // One chart file for each month the tests visit: June 2007, January 2008 and December 2026. A
    // visit in another month needs its month added here.
    for (const char* m : {"0706", "0801", "2612"}) MakeChart(m);
    auto ps = Database::Open("C:\\QEL\\DB\\PS2612.mdb", Database::Create);
    ASSERT_TRUE(ps && ps->Exec("CREATE TABLE pshead (ymd TEXT, seq TEXT, chtno TEXT)", {}));
    // Closes this connection before Insert_Row opens the same file by its path.
    ps.reset();
    // The prescription number 00012 belongs to chart 100 on 16 December 2026; the classification
    // test looks for it at the end of the prescription key.
    Insert_Row("C:\\QEL\\DB\\PS2612.mdb", "pshead", {{"ymd", "20261216"}, {"seq", "00012"}, {"chtno", "100"}});
  }
  // Some tests install lambdas that capture their own locals or the fixture, so the hooks have to
  // be emptied before those objects are gone.
  void TearDown() override {
    GoDang_ProcInfoHook = nullptr;
    GoDang_SubmitShow = nullptr;
    WebPage_Factory = nullptr;
    Web_OpenDefaultHook = nullptr;
    Db_Folder.clear();
    VisitDbTest::TearDown();
  }
  // Both phone numbers are empty unless given, which is why the full patient text is expected with
  // filler digits in their place.
  void Patient(const QString& chart, const QString& jumin, const QString& tel = "", const QString& hpp = "",
               const QString& addr1 = "서울시 중구", const QString& addr2 = "1-2") {
    Insert_Row("C:\\QEL\\DB\\PERSON.mdb", "person",
               {{"code", chart}, {"id", jumin}, {"tel", tel}, {"hpp", hpp}, {"post", "100-011"},
                {"addr1", addr1}, {"addr2", addr2}});
  }
  // Writes the slip row and, only when diagnoses are given, a DisDay row. The two keys are built
  // in different orders: 20261216100^01 for the slip and 100^01^20261216 for the diagnoses.
  void Visit(const QString& chart, const QString& ymd, int gb1, const QStringList& dis,
             const QStringList& orders = {}, int gb3 = 0) {
    QVariantMap r{{"Key", ymd + chart + "^01"}, {"code", chart}, {"YMD", ymd}, {"No", "01"}, {"gb1", gb1},
                  {"gb3", gb3}, {"Nm", "홍길동"}, {"bu", 1500}};
    for (int i = 0; i < orders.size(); ++i) r.insert("code" + QString::number(i + 1), orders[i]);
    // The month file comes from the middle of the date: 20261216 gives 2612.
    Insert_Row(ChartPath(ymd.mid(2, 4)), "slip", r);
    QVariantMap d{{"Key", chart + "^01^" + ymd}, {"code", chart}, {"YMD", ymd}};
    for (int i = 0; i < dis.size(); ++i) d.insert("code" + QString::number(i + 1), dis[i]);
    if (!dis.isEmpty()) Insert_Row(ChartPath(ymd.mid(2, 4)), "DisDay", d);
  }
  // Saves a drug with the four classes that decide whether a prescription line counts as an
  // outside drug.
  void Drug(const QString& code, int br1, int br2, int br3, int br4) {
    Clear_Medi();
    Rec_Medi.code = code;
    // All five dates lie long before the visits, so the classes are in force on every visit date
    // used here.
    for (int s = 1; s <= 5; ++s) Rec_Medi.jk[s] = "20000101";
    Rec_Medi.br[1] = int16_t(br1);
    Rec_Medi.br[2] = int16_t(br2);
    Rec_Medi.br[3] = int16_t(br3);
    Rec_Medi.br[4] = int16_t(br4);
    ASSERT_EQ(Save_Data(15, code, "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  }
  // Installs the real check first, since ProcInfo_LOAD runs with whatever hook is set, and returns
  // a fresh object so that no verdict or message carries over from an earlier call. The hook stays
  // installed until TearDown.
  static Class_GoDang Check(const QString& chart, const QString& ymd) {
    GoDang_ProcInfoHook = GoDang_ProcInfo;
    Class_GoDang g;
    g.cChartNo = chart;
    g.cChartYYMMDD = ymd;
    g.ProcInfo_LOAD();
    return g;
  }
  // The patient text's field at a byte offset after "cdc_patient_info=I" and the resident number.
  static QString After(const Class_GoDang& g, const QString& jumin, int from, int width) {
    // The prefix and the resident number are plain ASCII, so their character count equals their
    // byte count; only the rest, with the Korean name, needs cutting by bytes.
    const QString rest = g.PatientInfo.mid(QString("cdc_patient_info=I").size() + jumin.size());
    // Positions count from 1, so a field behind 27 bytes starts at 28.
    return Str_MidByte(rest, int16_t(from), int16_t(width));
  }
};

// Chart 101 is born in 1979 and counts 29 in 2008, one short of the limit. The June 2007 visit is
// refused with the diagnosis message although it carries I10, a code that message lists, and an
// unknown chart gets the same message as a wrong visit kind.
TEST_F(GoDang, RefusalsAndTheSettingThatSwitchesTheCheckOff) {
  Patient("100", "5005151234567");
  Patient("101", "7901151234567");
  Patient("102", "7812151234567");
  Visit("100", "20070630", 1, {"I10"});
  Visit("101", "20080105", 1, {"I10"});
  Visit("102", "20080105", 1, {"I10"});
  Visit("100", "20261216", 2, {"I10"});  // medical aid class 1: not in the programme
  const struct {
    QString chart, ymd, err;
    bool ok;
  } cases[] = {
      {"100", "20070630",
       "고혈압 또는 당뇨병 해당 병명이 아닙니다.[][]당   뇨 : E10, E11, E12, E13, E14[]고혈압 : I10, I11, I12, I13, I14, I15",
       false},
      {"101", "20080105", "환자의 나이가 만30세 이상이 아닙니다.", false},
      {"102", "20080105", "", true},  // December 1978 counts 30 for every visit of 2008
      {"100", "20261216", "보험외래 또는 보호2종외래 가 아닙니다.", false},
      {"999", "20080105", "보험외래 또는 보호2종외래 가 아닙니다.", false},
      {"102' OR '1'='1", "20080105", "보험외래 또는 보호2종외래 가 아닙니다.", false},  // bound, not spliced
  };
  // Verdict and message are compared together: an accepted visit must also leave the message
  // empty.
  for (const auto& c : cases) {
    const Class_GoDang g = Check(c.chart, c.ymd);
    EXPECT_EQ(g.isGoDang, c.ok) << c.chart.toStdString() << " " << c.ymd.toStdString();
    EXPECT_EQ(g.GodangErr, c.err) << c.chart.toStdString();
  }

  // another setting: no check, no window, nothing deducted, even when a row is stored
  ASSERT_TRUE(Create_GoDangResult(Db_Folder));
  // With a grant of 900 already stored, a zero deduction below can only come from the setting and
  // not from a missing row.
  Insert_Row(kResult, "GoDangResult", {{"Code", "102"}, {"Ymd", "20080105"}, {"retflag", "1"}, {"retAmt", 900}});
  int windows = 0;
  GoDang_SubmitShow = [&](const QString&, const QString&, const QString&) { ++windows; };
  GoDang_ProcInfoHook = GoDang_ProcInfo;
  // The last value is the beginning of the accepted text, so a partial match must not switch the
  // programme on.
  for (const QString s : {"", "사용안함", "등록시스템"}) {
    Setup_Ary(577) = s;
    EXPECT_EQ(GoDang_Deduction(QString(), "102", "20080105"), Currency());
    // Chart 102 passed the check on this date earlier in the test, so the refusal here is due to
    // the setting; it comes without any message.
    const Class_GoDang g = Check("102", "20080105");
    EXPECT_FALSE(g.isGoDang);
    EXPECT_TRUE(g.GodangErr.isEmpty());
  }
  EXPECT_EQ(windows, 0);
  // Blanks around the setting are ignored, and the stored 900 becomes visible again.
  Setup_Ary(577) = " " + kOn + " ";
  EXPECT_EQ(GoDang_Deduction(QString(), "102", "20080105"), Currency::FromWon(900));
  EXPECT_EQ(windows, 0);  // registered: only the amount is read
}

TEST_F(GoDang, AgeAndSexAreTheSameWithOrWithoutTheDash) {
  EXPECT_EQ(GoDang_Age("790115-1234567", "20081231"), 29);
  // Age is the difference of the years alone: 2008 less 1978 gives 30 on 1 January, although the
  // birthday is in December.
  EXPECT_EQ(GoDang_Age("7812151234567", "20080101"), 30);
  // The digit after the birth date picks the century: 4 means the 2000s, so 05 is 2005 and 2026
  // gives 21.
  EXPECT_EQ(GoDang_Age("0501014234567", "20261216"), 21);
  EXPECT_EQ(GoDang_Age("9901019234567", "20261216"), 127);  // 1899
  // A letter in the day does no harm, as only the year and the century digit count; a letter in
  // the century digit or a number that is too short gives 0.
  EXPECT_EQ(GoDang_Age("99010X9234567", "20261216"), 127);
  EXPECT_EQ(GoDang_Age("990101A234567", "20261216"), 0);
  EXPECT_EQ(GoDang_Age("12345", "20261216"), 0);
  // The two patients differ only in the dash, so the texts must agree in age and sex; the century
  // digit 2 also yields F.
  Patient("100", "500515-2234567");
  Patient("101", "5005152234567");
  Visit("100", "20261216", 1, {"E11"});
  Visit("101", "20261216", 1, {"E11"});
  const Class_GoDang a = Check("100", "20261216"), b = Check("101", "20261216");
  ASSERT_TRUE(a.isGoDang && b.isGoDang);
  // age (3 bytes) and sex after type, date and name: 1 + 8 + 10 + 8 (the institution code) = 27
  EXPECT_EQ(After(a, "500515-2234567", 28, 4), "76 F");
  EXPECT_EQ(After(b, "5005152234567", 28, 4), "76 F");
  // the resident number opens and closes both texts as stored
  EXPECT_TRUE(a.PatientInfo.endsWith("500515-2234567"));
  EXPECT_TRUE(a.TreatInfo.startsWith("cdc_treat_info=I500515-2234567FFFFFFSSSSSSNNNNWWWWWNNNHHHHHH"));
}

TEST_F(GoDang, PatientAndTreatmentTexts) {
  // The address holds the characters that have a meaning in a form body, and its second part has
  // outer blanks that must be trimmed before the parts are joined.
  Patient("100", "5005151234567", "", "", "서울시 중구 A&B=C+D%E", " 101호 ");
  Visit("100", "20261216", 1, {"I10", "E11.9"});
  const Class_GoDang g = Check("100", "20261216");
  ASSERT_TRUE(g.isGoDang) << g.GodangErr.toStdString();
  const QString addr = "서울시 중구 A&B=C+D%E 101호";
  // Written field by field, with each width counted in code page 949 bytes. The name takes 6 bytes
  // and 4 blanks to fill 10; the address takes 27 bytes, so 73 blanks fill its 100, where counting
  // characters would give 79. The amount 1500 from the slip appears as 0001500, and AAAAA stands
  // where a prescription number would go, as the visit has no orders.
  const QString expected = "cdc_patient_info=I5005151234567" "12345678" "B" "20261216" "홍길동    " "76 " "M" "A"
                           "1234567820261216AAAAA" "00000" "100-011" +
                           addr + QString(100 - Str_ByteLen(addr), ' ') +
                           "00000000000" "11111111111" "NN" "C01" "NNNNNNNN" "NNN" "0001500" "NNN" "5005151234567";
  EXPECT_EQ(g.PatientInfo, expected);
  EXPECT_EQ(g.TreatInfo, "cdc_treat_info=I5005151234567FFFFFFSSSSSSNNNNWWWWWNNNHHHHHH00000000NNCCCCCC00000000"
                         "LLLLLL00000000DDDDDD00000000TTTTTT00000000AAAAAACCCCCCNNNNNNN" +
                             QString(50, ' ') + "NNNN5005151234567");

  // the posted bytes: two fields, each decoded back whole
  const QString body = g.GetPatientinfo() + "&" + g.GetTreat_info();
  // Escaping has to keep the address's own ampersand out of the split below; otherwise more than
  // two fields would come back.
  const QByteArray bytes = GoDang_PostBytes(body);
  const QList<QByteArray> fields = bytes.split('&');
  // Stops the test here on a wrong count, because the lines below index both fields.
  ASSERT_EQ(fields.size(), 2);
  EXPECT_TRUE(fields[0].startsWith("cdc_patient_info=I5005151234567"));
  EXPECT_TRUE(fields[0].contains("%C8%AB%B1%E6%B5%BF"));  // 홍길동 in code page 949
  EXPECT_TRUE(fields[0].contains("A%26B%3DC%2BD%25E"));
  // The field names stay unescaped, so 17 and 15 are the lengths of the two names with their
  // equals signs; the remainder must decode to the exact text built before.
  EXPECT_EQ("cdc_patient_info=" + Cp949_Decode(QByteArray::fromPercentEncoding(fields[0].mid(17))), g.PatientInfo);
  EXPECT_EQ("cdc_treat_info=" + Cp949_Decode(QByteArray::fromPercentEncoding(fields[1].mid(15))), g.TreatInfo);
}

TEST_F(GoDang, FixTextPadsAndCutsByDisplayBytes) {
  // Outer blanks go before the width is applied, so "  ab  " at width 3 becomes "ab" and one
  // blank. A Korean syllable takes two bytes: width 4 keeps two syllables, and width 10 adds four
  // blanks to three.
  const struct {
    QString text;
    int width;
    QString out;
  } cases[] = {{"abc", 5, "abc  "}, {"  ab  ", 3, "ab "}, {"홍길동", 10, "홍길동    "}, {"홍길동", 4, "홍길"},
               {"abcdef", 3, "abc"}, {"abc", 0, ""}, {"", 2, "  "}};
  for (const auto& c : cases) EXPECT_EQ(GoDang_FixText(c.text, c.width), c.out) << c.text.toStdString();
}

// Field 9 names the outside prescription only for a line the classes make an outside drug.
TEST_F(GoDang, LineClassificationPicksThePrescriptionKey) {
  const struct {
    int br1, br2, br3, br4, gb3;
    QString s351, s385;
    bool outside;
  } cases[] = {
      {12, 1, 1, 3, 0, "1", "", true},     // a drug of the outside prescription
      {12, 1, 1, 4, 0, "1", "", true},
      {12, 1, 1, 9, 0, "1", "", true},
      {12, 1, 1, 0, 0, "1", "", false},    // fourth class no drug
      {12, 28, 1, 3, 0, "1", "", false},   // second class 28
      {12, 1, 1, 3, 5, "1", "", false},    // visit kind 5
      {12, 1, 1, 3, 19, "1", "", true},
      {12, 1, 1, 3, 0, "0", "", false},    // setting 351 off
      {1, 1, 1, 3, 0, "1", "", false},     // first class 1 without third class 3 to 5
      {1, 1, 3, 3, 0, "1", "", true},      // third class 3 fits
      {16, 1, 1, 3, 0, "1", "", true},     // first class 16 to 21, before the date of 385
      {16, 1, 1, 3, 0, "1", "20260101", false},
      {16, 29, 1, 3, 0, "1", "20260101", true},
      {12, 20, 1, 3, 0, "1", "", false},   // second class 16 to 27
  };
  Patient("100", "5005151234567");
  for (const auto& c : cases) {
    // Saves the same drug code again with the classes of this case.
    Drug("DRUGX", c.br1, c.br2, c.br3, c.br4);
    // The stored files are closed before the chart file is opened directly for clearing.
    Data_CloseAll();
    {
      auto db = Database::Open(ChartPath("2612"), Database::ReadWrite);
      // Each case writes the same visit with the same keys, so the rows of the case before have to
      // go first. The enclosing block closes the connection before Visit writes.
      ASSERT_TRUE(db && db->Exec("DELETE FROM slip") && db->Exec("DELETE FROM DisDay"));
    }
    // The order line reads DRUGX+ while the drug is saved as DRUGX, so the outside cases succeed
    // only if the plus sign is dropped before the lookup.
    Visit("100", "20261216", 3, {"I10"}, {"DRUGX+"}, c.gb3);
    Setup_Ary(351) = c.s351;
    // When filled, this setting is a date before the visit; from then on first class 16 alone no
    // longer makes an outside drug, while second class 29 still does.
    Setup_Ary(385) = c.s385;
    const Class_GoDang g = Check("100", "20261216");
    ASSERT_TRUE(g.isGoDang);
    // Both keys start with the institution number and the visit date; the end is the number from
    // pshead, or AAAAA when no line is an outside drug.
    const QString key = c.outside ? "123456782026121600012" : "1234567820261216AAAAA";
    // The letter in front of the key may be either one, as this test is only about the key.
    EXPECT_TRUE(g.PatientInfo.contains("A" + key) || g.PatientInfo.contains("B" + key))
        << c.br1 << "," << c.br2 << "," << c.br3 << "," << c.br4 << " gb3 " << c.gb3;
  }
}

// The submit window against the simulator's pages.
class GoDangWindow : public GoDang {
 protected:
  void SetUp() override {
    GoDang::SetUp();
    ChartIni_Put("고혈압당뇨", "Server", "https://godang.test/");
    // Builds a new simulator for each window from page_ and answer_, so a test changes those two
    // before it opens the window.
    WebPage_Factory = [this] {
      auto sim = std::make_unique<WebPageSim>();
      // The window owns the simulator; sim_ only points at the latest one and must not be used
      // after its window is destroyed.
      sim_ = sim.get();
      sim_->Serve("/html/send_hospital.jsp", page_);
      // Running this script on the page stands for the site's own processing: it fills the two
      // hidden fields with the scripted answer.
      sim_->Script("xrw_hospitalIFSave();", answer_);
      sim_->Serve("/html/send_pay_hospital.jsp", "<html><body>pay</body></html>");
      return std::unique_ptr<WebPage>(std::move(sim));
    };
  }
  // Opens the submit window of visit 100 / 20261216 and waits until its page completed.
  std::unique_ptr<frm_GoDangSubmit> Open(const QString& body = "cdc_patient_info=Ia&cdc_treat_info=Ib") {
    auto w = std::make_unique<frm_GoDangSubmit>();
    // Values go in before show, and the chart number has blanks around it although the row is
    // later looked up under plain 100.
    w->SetValue(" 100 ", "20261216", body);
    w->show();
    EXPECT_FALSE(w->cmdSave->isEnabled());
    EXPECT_TRUE(QTest::qWaitFor([&] { return w->cmdSave->isEnabled(); }));
    return w;
  }
  // The function and both hidden fields are what the window works with on this page; the error
  // page in a later test has none of them.
  QString page_ = "<html><head><script>function xrw_hospitalIFSave() { }</script></head><body><form><input type=hidden name=hospital_result value=''>"
                  "<input type=\"hidden\" name=\"hospital_amt\" value=\"\"></form></body></html>";
  QMap<QString, QString> answer_{{"hospital_result", "1"}, {"hospital_amt", "4500"}};
  WebPageSim* sim_ = nullptr;
};

TEST_F(GoDangWindow, ResultOneStoresTheAmountAndASecondRegistrationEditsTheRow) {
  auto w = Open("cdc_patient_info=I김&cdc_treat_info=I1");
  ASSERT_EQ(sim_->Requests().size(), 1);
  const auto& r = sim_->Requests()[0];
  EXPECT_EQ(r.method, "POST");
  EXPECT_EQ(r.url.toString(), "https://godang.test/html/send_hospital.jsp");
  EXPECT_EQ(r.header, "Content-Type:application/x-www-form-urlencoded");
  EXPECT_EQ(r.body, "cdc_patient_info=I%B1%E8&cdc_treat_info=I1");
  // One click runs the page's script, reads the two fields, stores the amount and reports it.
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  EXPECT_EQ(script_->Messages(),
            QStringList{"정상승인되었습니다.\r\n\r\n차감할 금액이 4500 이며, 실수남금액에 적용됩니다."});
  EXPECT_EQ(script_->Shown().back().title, "확인");
  EXPECT_FALSE(w->isVisible());
  // A fresh object knows only chart and date, so what it reports has to come from the stored row.
  Class_GoDang g;
  g.cChartNo = "100";
  g.cChartYYMMDD = "20261216";
  EXPECT_TRUE(g.isSave());
  EXPECT_EQ(g.GetAMT(), Currency::FromWon(4500));

  answer_["hospital_amt"] = "7000";
  auto again = Open();
  QTest::mouseClick(again->cmdSave, Qt::LeftButton);
  // The same object returns the new amount, so GetAMT reads the row again on every call.
  EXPECT_EQ(g.GetAMT(), Currency::FromWon(7000));
  auto db = Database::Open(kResult, Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM GoDangResult").toInt(), 1);
  EXPECT_EQ(db->Scalar("SELECT retflag FROM GoDangResult WHERE Code = '100' AND Ymd = '20261216'").toString(), "1");
}

// Result 2 leaves the window open without a message. Results 3 and 0 close it without a deduction,
// even with an amount of 100. A result that is no number, an amount with a comma or a page without
// the fields counts as no answer and keeps the window open for another try.
TEST_F(GoDangWindow, OtherAnswersOfThePage) {
  const QString none = "정상승인되었습니다.\r\n\r\n차감할 금액이 없습니다.\r\n\r\n  ==> 지원금 지급 대상(65세 이상)이 아니거나, "
                       "이미 해당월에 지원금액이 지급된 경우 입니다.";
  const QString noResult = "등록 사이트에서 결과를 받지 못했습니다.";
  const struct {
    QString result, amt;
    bool errorPage;
    QString message;  // empty: no message
    bool open;
  } cases[] = {
      {"2", "0", false, "", true},
      {"3", "100", false, none, false},
      {"0", "", false, none, false},
      {"abc", "100", false, noResult, true},
      {"", "", false, noResult, true},
      {"1", "1,000", false, noResult, true},
      {"1", "100", true, noResult, true},
  };
  for (const auto& c : cases) {
    answer_ = {{"hospital_result", c.result}, {"hospital_amt", c.amt}};
    // page_ is not put back afterwards, so the error page has to remain the last case.
    if (c.errorPage) page_ = "<html><body>Internal Server Error</body></html>";
    // A script of its own for each case lets the message list start empty.
    Dialog_Script script;
    auto w = Open();
    QTest::mouseClick(w->cmdSave, Qt::LeftButton);
    const QString label = c.result + "/" + c.amt;
    if (c.message.isEmpty()) {
      EXPECT_TRUE(script.Messages().isEmpty()) << label.toStdString();
    } else {
      ASSERT_EQ(script.Messages().size(), 1) << label.toStdString();
      EXPECT_TRUE(script.Messages()[0].startsWith(c.message)) << script.Messages()[0].toStdString();
    }
    EXPECT_EQ(w->isVisible(), c.open) << label.toStdString();
    EXPECT_EQ(w->cmdSave->isEnabled(), true) << label.toStdString();
  }
  // No case may leave a grant behind, not even those that closed the window.
  Class_GoDang g;
  g.cChartNo = "100";
  g.cChartYYMMDD = "20261216";
  EXPECT_FALSE(g.isSave());
  EXPECT_EQ(g.GetAMT(), Currency());
}

TEST_F(GoDangWindow, AFailedWriteIsToldAndGrantsNothing) {
  // The table exists beforehand, so the failure below comes from the blocked file and not from a
  // missing one.
  ASSERT_TRUE(Create_GoDangResult(Db_Folder));
  auto holder = Db_MakeUnreadable(kResult, true);
  auto w = Open();
  QTest::mouseClick(w->cmdSave, Qt::LeftButton);
  // Released before the checks, so that isSave returns false for lack of a row and not because the
  // file cannot be read.
  holder.reset();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("승인 결과를 저장하지 못했습니다.\r\n\r\n차감할 금액이 적용되지 않습니다."))
      << script_->Messages()[0].toStdString();
  Class_GoDang g;
  g.cChartNo = "100";
  g.cChartYYMMDD = "20261216";
  EXPECT_FALSE(g.isSave());
  EXPECT_EQ(g.GetAMT(), Currency());
}

TEST_F(GoDangWindow, SiteButtonAndCostWindow) {
  QUrl opened;
  Web_OpenDefaultHook = [&](const QUrl& u) {
    opened = u;
    return true;
  };
  auto w = Open();
  QTest::mouseClick(w->cmdSite, Qt::LeftButton);
  EXPECT_EQ(opened.toString(), "https://godang.test/html/index.jsp");
  QTest::mouseClick(w->cmdCancel, Qt::LeftButton);
  EXPECT_FALSE(w->isVisible());

  Frm_GoDangCost cost;
  cost.show();
  // Opening the cost window made a new simulator, so sim_ now shows the cost window's single
  // request and not the submit window's.
  ASSERT_TRUE(QTest::qWaitFor([&] { return sim_->Requests().size() == 1; }));
  const auto& r = sim_->Requests()[0];
  EXPECT_EQ(r.url.toString(), "https://godang.test/html/send_pay_hospital.jsp");
  // The test hands the window no date: the body joins the institution number, the letter A and the
  // program's own current date.
  EXPECT_EQ(r.body, "cdc_pay_mng=12345678A20261216");
  EXPECT_EQ(r.header, "Content-Type:application/x-www-form-urlencoded");
}

// The desk's deduction with the installed check and window: registered once, the amount deducted.
TEST_F(GoDangWindow, DeskDeductionThroughTheHooks) {
  Patient("100", "5005151234567");
  Visit("100", "20261216", 1, {"I10"});
  GoDang_ProcInfoHook = GoDang_ProcInfo;
  GoDang_SubmitShow = GoDangSubmit_Show;
  QByteArray body;
  int windows = 0;
  // The deduction call blocks while the window is open, so the callback does the user's part: wait
  // for the page, note the posted body, then save.
  script_->Modal([&](QWidget* win) {
    ++windows;
    auto* w = qobject_cast<frm_GoDangSubmit*>(win);
    ASSERT_TRUE(w);
    ASSERT_TRUE(QTest::qWaitFor([&] { return w->cmdSave->isEnabled(); }));
    ASSERT_EQ(sim_->Requests().size(), 1);
    body = sim_->Requests()[0].body;
    w->cmdSave_Click();
  });
  // With no row stored, the call goes through the check, the window and the page's answer, and
  // returns the amount that was just saved.
  EXPECT_EQ(GoDang_Deduction(QString(), "100", "20261216"), Currency::FromWon(4500));
  EXPECT_TRUE(body.startsWith("cdc_patient_info=I5005151234567") && body.contains("&cdc_treat_info=I5005151234567"));
  // registered: the next opening only reads the amount
  EXPECT_EQ(GoDang_Deduction(QString(), "100", "20261216"), Currency::FromWon(4500));
  EXPECT_EQ(windows, 1);
}


// The built-in simulator's cost page lists what the programme granted from the first of last month
// to today, with the sum; with nothing granted it says there is nothing to apply for.
TEST_F(GoDang, CostPageOfTheSimulatorShowsTheGrantsOrSaysThereAreNone) {
  ChartIni_Put("고혈압당뇨", "Server", "sim://godang");
  WebPage_Factory = nullptr;
  // Opens a new cost window for each call, so the second call sees the grants saved in between;
  // the closing body tag tells that the page has arrived.
  auto pageOf = [] {
    auto cost = std::make_unique<Frm_GoDangCost>();
    cost->show();
    EXPECT_TRUE(QTest::qWaitFor([&] { return cost->Page().OuterHtml().contains("</body>"); }));
    return cost->Page().OuterHtml();
  };
  const QString none = pageOf();
  EXPECT_TRUE(none.contains("신청할 지원금 내역이 없습니다.")) << none.toStdString();
  DbError e;
  ASSERT_TRUE(GoDang_SaveResult("100", "20261216", 3000, &e)) << e.text.toStdString();
  ASSERT_TRUE(GoDang_SaveResult("101", "20261105", 2500, &e)) << e.text.toStdString();
  // One day before 1 November, where the listed period starts, so neither the rows nor the sum may
  // include it: 3,000 and 2,500 make 5,500.
  ASSERT_TRUE(GoDang_SaveResult("102", "20261031", 9000, &e)) << e.text.toStdString();  // before the period
  const QString page = pageOf();
  EXPECT_TRUE(page.contains("요양기관기호: 12345678")) << page.toStdString();
  EXPECT_TRUE(page.contains("<td>2026-11-05</td><td>101</td><td align=\"right\">2,500</td>")) << page.toStdString();
  EXPECT_TRUE(page.contains("<td>2026-12-16</td><td>100</td><td align=\"right\">3,000</td>")) << page.toStdString();
  EXPECT_FALSE(page.contains("<td>102</td>"));
  EXPECT_TRUE(page.contains("합계 2건</td><td align=\"right\">5,500</td>")) << page.toStdString();
}

}  // namespace
}  // namespace qel::test
