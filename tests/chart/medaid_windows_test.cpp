// The eligibility window and the medical-aid approval windows (request, cancellation, ARS entry) on a
// small fixture: one class-1 medical-aid visit, the staff register, the result databases, and the
// insurer simulator answering by its rules or as a test scripts it per message kind.
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStatusBar>
#include <QTest>
#include <gtest/gtest.h>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/staff_register.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/outside/insurer_client.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "reception/mask_edit.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "services/insurer/frm_new_nhic.h"
#include "services/insurer/medaid_forms.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test::medaid_windows_test {

// SetUp creates these files anew, and the tests open them by path, either to read what a window
// stored or to damage them so that a store fails.
const QString kM2 = "C:\\QEL\\DB\\M2Result.mdb";
const QString kM3 = "C:\\QEL\\DB\\M3Approval.mdb";
const QString kTrans = "C:\\QEL\\DB\\M3Trans.mdb";
const QString kJumin = "8005201234567";

// The simulator with answers scripted per message kind ("Qualify", "Approval", "Cancel").
class KindSim : public InsurerClientSim {
 public:
  // Keyed by message kind and used once: after the scripted answer is taken, the next request of
  // that kind is answered by the simulator's own rules again.
  QMap<QString, Scripted> next;
  int16_t WS_Qualify(const QByteArray& e) override { Take("Qualify"); return InsurerClientSim::WS_Qualify(e); }
  int16_t WS_Approval(const QByteArray& e) override { Take("Approval"); return InsurerClientSim::WS_Approval(e); }
  int16_t WS_Cancel(const QByteArray& e) override { Take("Cancel"); return InsurerClientSim::WS_Cancel(e); }
  QStringList Kinds() const {
    QStringList k;
    for (const Sent& s : Requests()) k << s.kind;
    return k;
  }

 private:
  // Must run before the base class call, which is the one that consumes the scripted answer. A
  // kind with no entry leaves the simulator untouched.
  void Take(const QString& kind) {
    if (next.contains(kind)) Script(next.take(kind));
  }
};

// Tests name only the fields they want to differ and rely on the simulator for the rest; a field
// is blanked by giving it an empty value. Transmission failures are scripted with rows set to 0
// and an error code.
InsurerClientSim::Scripted Answer(const QMap<QByteArray, QByteArray>& fields, const QByteArray& code = {},
                                  int16_t rows = 1) {
  InsurerClientSim::Scripted s;
  s.fields = fields;
  s.messageCode = code;
  s.rows = rows;
  return s;
}

class MedAidWindows : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    Db_Folder = "C:\\QEL\\DB";
    // The institution's own number. It is compared with the clinic numbers in an eligibility
    // answer and forms the first eight digits of an approval number.
    Setup_Ary(2) = "12345678";
    Setup_Ary(12) = "01";
    Setup_Ary(21) = "C:\\QEL\\DB\\JOHAP";
    Setup_Ary(553) = "2";
    WsLogin_Id = "id";
    WsLogin_Pw = "pw";
    Local_IP = "10.0.0.5";
    MedAid_PayAmount = Currency();
    Clear_NhicCall();
    // This is a position in the staff list, not a staff number: 1 selects the entry saved below,
    // whose resident number then goes out as the operator's.
    ChartIni_Put("자격조회", "담당자", "1");
    auto sim = std::make_unique<KindSim>();
    // The client is handed over on the next line, so the raw pointer is kept to script answers and
    // read the requests. It is valid only as long as that client stays installed.
    sim_ = sim.get();
    Insurer_SetClient(std::move(sim));
    DbError e;
    ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M2Result, "C:\\QEL\\DB\\M2Result", &e)) << e.text.toStdString();
    ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M3Approval, "C:\\QEL\\DB\\M3Approval", &e)) << e.text.toStdString();
    ASSERT_TRUE(Create_M3Trans("C:\\QEL\\DB"));
    // The register file has to exist before the staff entry is saved into it.
    ASSERT_TRUE(Database::Open(Employee_Path(), Database::Create));
    ASSERT_TRUE(Employee_Save({{1, "김담당", "8001011234561"}}));
    MakeChart("2612");
    MakeList("2026");
    MakePerson();
    // The total of 12000 splits into a co-payment of 1500 and an institution share of 10500. The
    // 4500 to collect is kept separately, in the yearly list.
    Visit(2, 12000, 1500, 10500, 4500);
  }
  void TearDown() override {
    // Releases the simulator, so sim_ must not be used after this. The login, address and folder
    // cleared below are globals that would otherwise carry over into the next test.
    Insurer_SetClient(nullptr);
    WsLogin_Id.clear();
    WsLogin_Pw.clear();
    Local_IP.clear();
    Db_Folder.clear();
    VisitDbTest::TearDown();
  }
  // The visit of chart 100 on 2026-12-16: class gb1, total, co-payment, institution share, amount to collect.
  void Visit(int gb1, int tot, int bu, int cho, int collect, const QString& dx = "j00.1") {
    // The tables build their keys in different orders: date, chart, ^ and number here; chart, ^,
    // number, ^ and date for the diagnosis; date and chart in the list. An approval's key is chart
    // and then date. A row stored under the wrong order would not be found by the windows.
    Insert_Row(ChartPath("2612"), "slip",
               {{"Key", "20261216100^01"}, {"code", "100"}, {"YMD", "20261216"}, {"No", "01"}, {"gb1", gb1},
                {"gb3", 0}, {"Jumin", kJumin}, {"Nm", "홍길동"}, {"Johap", "5000"}, {"Tot", tot}, {"bu", bu},
                {"Cho", cho}});
    // An empty dx leaves the visit without a diagnosis row.
    if (!dx.isEmpty())
      Insert_Row(ChartPath("2612"), "DisDay",
                 {{"Key", "100^01^20261216"}, {"code", "100"}, {"YMD", "20261216"}, {"code1", dx}});
    Insert_Row("C:\\QEL\\DB\\LIST2026.mdb", "list",
               {{"Key", "20261216100"}, {"code", "100"}, {"BiPrice", 0}, {"OdPrice", collect}});
  }
  void StoreApproval(const QVariantMap& extra = {}) {
    // A stored web approval: Ret_AdmType is "01", whereas an ARS entry leaves it empty. Entries in
    // extra replace the defaults of the same name, because inserting into the map overwrites.
    QVariantMap row{{"Key", "10020261216"}, {"code", "100"}, {"YMD", "20261216"}, {"sujinjaJuminNo", kJumin},
                    {"sujinjaJuminNm", "홍길동"}, {"TotAmt", 4500}, {"totSelfAmt", 1500}, {"Ret_AdmType", "01"},
                    {"Ret_cfhcCfrNo", "S202612160001"}, {"Ret_cfhcDmdAmt", "1500"}, {"M2qlfType", "의료급여1종"}};
    for (auto it = extra.begin(); it != extra.end(); ++it) row.insert(it.key(), it.value());
    Insert_Row(kM3, "M3Approval", row);
  }
  // The cancel window over patient 100's approval of 2026-12-16, loaded and its cancel pressed.
  static void CancelPressed() {
    FrmMedicalNoCancel w;
    // The visit must be set before Form_Load, which looks up the stored approval by it. Code 4
    // opens the window for cancelling, code 2 for viewing.
    w.SetValue("100", "20261216", 4, "", false);
    w.Form_Load();
    w.XPButton302_Click(0);
  }
  static int Count(const QString& path, const QString& table) {
    auto db = Database::Open(path, Database::ReadOnly);
    // -1 tells a file that did not open from an empty table, so a check for 0 rows cannot pass by
    // accident.
    return db ? db->Scalar("SELECT COUNT(*) FROM " + table).toInt() : -1;
  }
  static QString Value(const QString& path, const QString& sql) {
    auto db = Database::Open(path, Database::ReadOnly);
    // The marker keeps a file that did not open apart from a value that is stored but empty.
    return db ? Trim(db->Scalar(sql).toString()) : QString("<no file>");
  }
  KindSim* sim_ = nullptr;
};

// --- eligibility ---------------------------------------------------------------------------------

TEST(NhicLayout, StructuredRegistrationsAreLaidOut) {
  // The input is cut by fixed widths: 4 for the symbol, 8 for each date, then five disease codes
  // of 5 characters. The codes are trimmed and joined with single spaces, so the three blank ones
  // leave three trailing spaces in the expected text.
  EXPECT_EQ(DisRegPrson1_Text("V001" "20080101" "20091231" "C16  " "E10.1" "     " "     " "     "),
            "(특정)기호:V001 승인:20080101 종료:20091231 승인상병:C16 E10.1   ");
  EXPECT_EQ(DisRegPrson3_Text("C001" "20090101" "20101231" "2"), "(특정)기호:C001 시작:20090101 종료:20101231 구분:2");
  EXPECT_EQ(DisRegPrson1_Text(""), "");
  EXPECT_EQ(DisRegPrson3_Text("  "), "");
  EXPECT_EQ(Sbrdn_ShowText("M003"), "18세 미만인자 1종[M003]");
  EXPECT_EQ(Sbrdn_ShowText(""), "");
}

// Types 7 and 8 are kept even without a registration, type 5 only when a registration gives it a
// reason, and V001 counts as one from 2008-04-01. With M001 bound to clinic 99999999, sbrdnType is
// stored empty because this clinic is 12345678; B001 stays in the same situation.
TEST_F(MedAidWindows, M2ResultSaveKeepsOnlyWhatMattersForBilling) {
  struct Case {
    const char* type;
    const char* kind;
    const char* ykiho1;
    const char* dis1;
    const char* dis2;
    const char* ymd;
    bool saved;
    // The kind expected in sbrdnType, which can differ from the kind received. ORGsbrdnType is
    // checked against the received one.
    const char* sbrdn;
    const char* dis3 = "";
    const char* dis4 = "";
  } cases[] = {
      {"7", "M003", "", "", "", "20261216", true, "M003"},
      {"8", "", "", "", "", "20261216", true, ""},
      {"5", "", "", "", "", "20261216", false, ""},             // health insurance, nothing registered
      {"5", "", "", "", "P001", "20261216", true, ""},          // prenatal care
      {"5", "", "", "", "", "20261216", true, "", "C001" "20260101" "20271231" "1"},  // near-poverty
      {"5", "", "", "", "", "20261216", true, "", "", "C000"},  // severe cancer
      {"5", "", "", "V001", "", "20080331", false, ""},         // rare disease before 2008-04-01
      {"5", "", "", "V001", "", "20080401", true, ""},
      {"7", "M001", "99999999", "", "", "20261216", true, ""},  // bound to another clinic
      {"7", "M001", "12345678", "", "", "20261216", true, "M001"},
      {"8", "B001", "99999999", "", "", "20261216", true, "B001"},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(n);
    MedAid_QualifyRec a;
    a.qlfType = c.type;
    a.sbrdnType = c.kind;
    a.ykiho1 = c.ykiho1;
    a.disRegPrson1 = c.dis1;
    a.disRegPrson2 = c.dis2;
    a.disRegPrson3 = c.dis3;
    a.disRegPrson4 = c.dis4;
    // Eleven fixed digits and a two-digit counter make a 13-digit number that is unique per case,
    // so the lookup below can find only the row of its own case.
    const QString jumin = QString("80052012345%1").arg(n++, 2, 10, QChar('0'));
    ASSERT_TRUE(M2Result_Save(a, c.ymd, jumin));
    auto db = Database::Open(kM2, Database::ReadOnly);
    Query q(*db, "SELECT ORGsbrdnType, sbrdnType, ymd FROM M2Result WHERE sujinjaJuminNO = ?");
    q.BindAll({jumin});
    ASSERT_EQ(q.Next(), c.saved);
    if (!c.saved) continue;
    EXPECT_EQ(Trim(q.Value(0).toString()), c.kind);
    EXPECT_EQ(Trim(q.Value(1).toString()), c.sbrdn);
    EXPECT_EQ(Trim(q.Value(2).toString()), c.ymd);
  }
}

TEST_F(MedAidWindows, EligibilityQueryCleansTheNumberAndKeepsTheAnswerUnderIt) {
  // The hyphen is there on purpose: the request, the text box and the stored row must all carry
  // the 13 plain digits.
  NhicCall.Jumin = "800520-1234567";
  NhicCall.Name = "홍길동";
  NhicCall.Date = "20261216";
  {
    FrmNewNhic w;
    w.Form_Load();
    w.Form_Activate();
    ASSERT_EQ(sim_->Kinds(), QStringList{"Qualify"});
    EXPECT_EQ(sim_->Requests()[0].Param("sujinjaJuminNo"), kJumin.toLatin1());
    EXPECT_EQ(sim_->Requests()[0].Param("diagDt"), "20261216");
    // Comes from the staff register through the selected list position, not from the patient's
    // data.
    EXPECT_EQ(sim_->Requests()[0].Param("operatorJuminNo"), "8001011234561");
    EXPECT_EQ(w.Text_Jumin->text(), kJumin);
    EXPECT_EQ(w.INFO[2]->text(), "의료급여1종");
    EXPECT_EQ(w.INFO[8]->text(), "18세 미만인자 1종[M003]");
    EXPECT_EQ(w.INFO[16]->text(), "IWS10001");
    // closed after midnight: the answer stays under the day it was asked for
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(0, 5, 0)));
    // Closing the window is what stores the answer, and the clock now reads the 17th. The row must
    // still carry the 16th, and the count of 1 shows that nothing was added under the new day.
    w.Button_Excute_Click(1);
  }
  EXPECT_EQ(Value(kM2, "SELECT sbrdnType FROM M2Result WHERE ymd = '20261216' AND sujinjaJuminNO = '" + kJumin + "'"),
            "M003");
  EXPECT_EQ(Count(kM2, "M2Result"), 1);
}

// An answer that cannot be kept (the file held by another workstation past the wait) is told when the
// window closes; before, it was dropped without a word.
TEST_F(MedAidWindows, AnAnswerThatCannotBeKeptIsToldAtTheClose) {
  NhicCall.Jumin = kJumin;
  NhicCall.Name = "홍길동";
  NhicCall.Date = "20261216";
  Dialog_Script script;
  auto other = Database::Open(kM2, Database::ReadWrite);
  // BEGIN IMMEDIATE takes SQLite's write lock at once, so the window's store cannot get through
  // until the ROLLBACK below.
  ASSERT_TRUE(other && other->Exec("BEGIN IMMEDIATE"));
  {
    FrmNewNhic w;
    w.Form_Load();
    w.Form_Activate();
    ASSERT_TRUE(w.HasAnswer());
    // The store is attempted here, while the lock is still held, so the failure has to be reported
    // during the unload.
    w.Form_Unload();
  }
  // The lock is released before the rows are counted, and the count of 0 confirms that the store
  // did not succeed late.
  other->Exec("ROLLBACK");
  other.reset();
  ASSERT_FALSE(script.Messages().isEmpty());
  EXPECT_TRUE(script.Messages().last().startsWith("자격조회 결과를 저장하지 못했습니다.")) << script.Messages().last().toStdString();
  EXPECT_TRUE(script.Messages().last().contains("M2Result.mdb"));
  EXPECT_EQ(Count(kM2, "M2Result"), 0);
}

TEST_F(MedAidWindows, EditingTheNumberDropsTheAnswerAndClosingWithoutAQuerySavesNothing) {
  {
    NhicCall.Jumin = kJumin;
    NhicCall.Name = "홍길동";
    FrmNewNhic w;
    w.Form_Load();
    w.Form_Activate();
    ASSERT_TRUE(w.HasAnswer());
    // the box is edited after the answer: the answer of the old number must not be stored under the new one
    w.Text_Jumin->setText("8105201234567");
    EXPECT_FALSE(w.HasAnswer());
    EXPECT_EQ(w.INFO[1]->text(), "");
    w.Form_Unload();
  }
  {
    // Without a name and number the activation sends no query, so the request count stays at the 1
    // of the first block and the unload has nothing to store.
    Clear_NhicCall();
    FrmNewNhic w;
    w.Form_Load();
    w.Form_Activate();
    EXPECT_TRUE(sim_->Requests().size() == 1);
    w.Form_Unload();
  }
  EXPECT_EQ(Count(kM2, "M2Result"), 0);
}

TEST_F(MedAidWindows, EligibilityTransmissionFailureSaysCodeInBrackets) {
  NhicCall.Jumin = kJumin;
  NhicCall.Name = "홍길동";
  // No rows plus an error code is the shape of a failed transmission. The window puts the
  // insurer's text directly after its own wording and the code in brackets at the end.
  sim_->next["Qualify"] = Answer({{"message", "timeout"}}, "EWS99999", 0);
  Dialog_Script script;
  FrmNewNhic w;
  w.Form_Load();
  w.Form_Activate();
  EXPECT_EQ(script.Messages(), QStringList{"Err : 송신에러timeout [EWS99999]"});
  EXPECT_FALSE(w.HasAnswer());
}

// With no client installed, the address of QelChart.ini decides: the insurer's service needs a
// transport this build does not have, which the window tells naming the setting, and the simulator
// answers only the demo's "sim:" address.
TEST_F(MedAidWindows, EligibilityOfTheInsurersAddressIsNeverAnsweredByTheSimulator) {
  // This releases the simulator of the fixture, so the window has to choose a client from the
  // setting. sim_ is nulled because it would point to a released object.
  Insurer_SetClient(nullptr);
  sim_ = nullptr;
  NhicCall.Jumin = kJumin;
  NhicCall.Name = "홍길동";
  NhicCall.Date = "20261216";
  for (const char* endpoint : {"https://medicare.nhic.or.kr/services/nhic", "http://medicare.nhic.or.kr:1443/services/nhic?WSDL"}) {
    ChartIni_Put("보험자웹서비스", "Endpoint", endpoint);
    Dialog_Script script;
    FrmNewNhic w;
    w.Form_Load();
    w.Form_Activate();
    ASSERT_FALSE(script.Messages().isEmpty()) << endpoint;  // the window then says nothing came back
    // The first message is the one that matters, because a second one about the missing answer may
    // follow it.
    EXPECT_TRUE(script.Messages()[0].startsWith("보험자 웹서비스에 연결할 프로그램이 설치되어 있지 않습니다."))
        << script.Messages()[0].toStdString();
    EXPECT_TRUE(script.Messages()[0].contains(endpoint, Qt::CaseInsensitive)) << script.Messages()[0].toStdString();
    EXPECT_FALSE(w.HasAnswer()) << script.Messages().join('|').toStdString();
    // IWS10001 is the code the simulator gives for a successful query; seeing it here would mean
    // that an invented answer was shown for the real address.
    EXPECT_NE(w.INFO[16]->text(), "IWS10001") << endpoint;
  }
  ChartIni_Put("보험자웹서비스", "Endpoint", "sim://insurer");
  Dialog_Script script;
  FrmNewNhic w;
  w.Form_Load();
  w.Form_Activate();
  EXPECT_EQ(w.INFO[16]->text(), "IWS10001");
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join('|').toStdString();
}

// The reception's registration controls in small.
struct ReceptionStandIn {
  QLineEdit name;
  MaskEdBox visitDate, jumin, insuredJumin;
  QComboBox kind, special;
  Spread ins{kInsRows, 7};
  ReceptionStandIn() {
    // The combo boxes need entries because the window applies its result by index, and an index
    // without an entry cannot be selected.
    for (int i = 0; i < 6; ++i) kind.addItem(QString::number(i));
    for (int i = 0; i < 4; ++i) special.addItem(QString::number(i));
    visitDate.SetText("20261216");
    jumin.SetText(kJumin);
  }
  // The pointers must follow the field order of NhicApplyTarget, and this object has to outlive
  // the window that gets them.
  NhicApplyTarget Target() { return {&name, &visitDate, &jumin, &insuredJumin, &kind, &special, &ins}; }
  void Slot(int row, const QString& ymd) { ins.SetText(row, kInsDate, InsDate_Text(ymd)); }
};

TEST_F(MedAidWindows, ApplyOverwritesOrAddsAndAFullGridAppliesNothing) {
  NhicCall.Jumin = kJumin;
  NhicCall.Name = "홍길동";
  auto run = [&](ReceptionStandIn& r, int choice) {
    // Resets the result of the previous run, so the value returned at the end belongs to this
    // window.
    Clear_NhicCall();
    NhicCall.Jumin = kJumin;
    NhicCall.Name = "홍길동";
    // The household head's name travels as CP949 bytes, unlike the plain digits of the other
    // fields. It equals the patient's name, and the tests below expect relation 0 and the
    // patient's own number as the insured number.
    sim_->next["Qualify"] = Answer({{"qlfChwidukDt", "20200101"}, {"protAdminSym", "51100001"}, {"sedaejuNm", Cp949_Encode(QString("홍길동"))}});
    FrmNewNhic w;
    w.Target = r.Target();
    w.Form_Load();
    w.Form_Activate();
    Dialog_Script script;
    // The question is modal and would block the click below, so its answer is registered first: 0
    // adds a slot, 1 overwrites.
    script.Modal([choice](QWidget* d) { static_cast<FrmMsgChoice*>(d)->Button_Excute_Click(choice); });
    w.Button_Excute_Click(0);
    return NhicCall.Done;
  };
  {  // a later date stored in slot 5: "덮어쓰기" writes slot 5
    ReceptionStandIn r;
    r.Slot(5, "20250101");
    // -1 reports that the answer was applied; 0, as in the full grid below, that it was not.
    EXPECT_EQ(run(r, 1), -1);
    EXPECT_EQ(InsDate_Value(r.ins.GetText(5, kInsDate)), "20200101");
    EXPECT_EQ(r.ins.GetText(5, kInsCode), "51100001");
    EXPECT_EQ(r.ins.GetValue(5, kInsKind), "2");
    EXPECT_EQ(r.ins.GetValue(5, kInsRelation), "0");
    EXPECT_EQ(r.kind.currentIndex(), 2);
    EXPECT_EQ(r.insuredJumin.Text(), kJumin);
    EXPECT_EQ(r.name.text(), "홍길동");
  }
  {  // "추    가" writes the highest empty slot
    ReceptionStandIn r;
    r.Slot(5, "20250101");
    EXPECT_EQ(run(r, 0), -1);
    EXPECT_EQ(InsDate_Value(r.ins.GetText(4, kInsDate)), "20200101");
    EXPECT_EQ(InsDate_Value(r.ins.GetText(5, kInsDate)), "20250101");
  }
  {  // "추    가" with all five slots full applies nothing
    ReceptionStandIn r;
    for (int s = 1; s <= 5; ++s) r.Slot(s, QString("2021010%1").arg(s));
    // Applying would set index 2, so starting at 1 shows whether the box was touched. The slots
    // hold 20210101 to 20210105 and must keep them.
    r.kind.setCurrentIndex(1);
    EXPECT_EQ(run(r, 0), 0);
    EXPECT_EQ(r.kind.currentIndex(), 1);
    EXPECT_EQ(r.name.text(), "");
    for (int s = 1; s <= 5; ++s) EXPECT_EQ(InsDate_Value(r.ins.GetText(s, kInsDate)), QString("2021010%1").arg(s));
  }
}

// --- approval request ----------------------------------------------------------------------------

TEST_F(MedAidWindows, RequestDeductionFollowsTheBalanceAndTheCoPayment) {
  {  // balance 0: no deduction, and none can be typed
    sim_->next["Qualify"] = Answer({{"cfhcRem", "0"}});
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    w.Form_Load();
    EXPECT_EQ(w.UserAmt->text(), "0");
    EXPECT_EQ(w.sINFO[8]->text(), w.sINFO[6]->text());
    EXPECT_EQ(w.Text1[3]->text(), "0");
    // Setting the text goes past the key filter, so this checks that the change handler itself
    // puts the amount back to 0.
    w.UserAmt->setText("500");
    EXPECT_EQ(w.UserAmt->text(), "0");
  }
  {  // co-payment 1500 shown as "1500" admits four digits; balance 3000 covers it
    // The restriction kind is blanked explicitly, because the simulator answers M003 when it is
    // left out.
    sim_->next["Qualify"] = Answer({{"cfhcRem", "3000"}, {"sbrdnType", ""}});
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    w.Form_Load();
    EXPECT_EQ(w.sINFO[7]->text(), "1500");
    // The deduction is proposed at the full co-payment because the balance of 3000 covers it,
    // leaving 1500 - 1500 = 0 to pay on that part.
    EXPECT_EQ(w.UserAmt->text(), "1500");
    EXPECT_EQ(w.Text1[2]->text(), "0");
    w.UserAmt->deselect();
    // With nothing selected, one more key would make a fifth digit, and the limit is the length of
    // "1500". With "120" in the box a fourth digit is admitted.
    EXPECT_FALSE(w.UserAmt_KeyPress(Qt::Key_1, "1"));
    w.UserAmt->setText("120");
    EXPECT_TRUE(w.UserAmt_KeyPress(Qt::Key_1, "1"));
    // The key handler only answers whether the key is allowed, so the box still holds 120: 1500 -
    // 120 = 1380 is left of the co-payment and 4500 - 120 = 4380 in total.
    EXPECT_EQ(w.Text1[2]->text(), "1380");
    EXPECT_EQ(w.sINFO[8]->text(), "4380");
  }
}

TEST_F(MedAidWindows, RequestSelectedClinicKindsGiveTheFourItemList) {
  {  // class 1, M001, this institution not among the selected clinics: pays like class 2
    sim_->next["Qualify"] = Answer({{"sbrdnType", "M001"}, {"ykiho1", "99999999"}});
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    w.Form_Load();
    EXPECT_EQ(w.sINFO[6]->text(), "4500");
    EXPECT_EQ(w.sINFO[7]->text(), "1500");
    // The first position is not a referral kind, and the four kinds follow it, from M009 at 1 to
    // B006 at 4.
    ASSERT_EQ(w.BonCombo0->count(), 5);
    EXPECT_TRUE(w.BonCombo0->itemText(1).startsWith("[M009] "));
    EXPECT_EQ(w.BonCode_Of(4), "B006");
  }
  {  // with this institution among them the co-payment is 0
    sim_->next["Qualify"] = Answer({{"sbrdnType", "M001"}, {"ykiho1", "12345678"}, {"ykiho", "12345678"}});
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    w.Form_Load();
    EXPECT_EQ(w.sINFO[7]->text(), "0");
    // Dropping the co-payment lowers the amount to collect by the same sum: 4500 - 1500 = 3000.
    EXPECT_EQ(w.sINFO[6]->text(), "3000");
  }
  {  // a stored referral kind B006 preselects position 4
    Insert_Row(kTrans, "M3trans", {{"Code", "100"}, {"Ymd", "20261216"}, {"ReqSbrdnType", "B006"}});
    // With type 8 and B001 the list starts with B003 instead of M009, but B006 is at position 4
    // here too, which is how the stored kind is found.
    sim_->next["Qualify"] = Answer({{"qlfType", "8"}, {"sbrdnType", "B001"}, {"ykiho1", "99999999"}});
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    w.Form_Load();
    EXPECT_EQ(w.BonCombo0->currentIndex(), 4);
    EXPECT_TRUE(w.BonCombo0->itemText(1).startsWith("[B003] "));
  }
}

TEST_F(MedAidWindows, RequestStoresTheApprovalAndTheReferralKind) {
  sim_->next["Qualify"] = Answer({{"qlfType", "8"}, {"sbrdnType", "B001"}, {"ykiho1", "99999999"}});
  Dialog_Script script;
  FrmMedicalNo w;
  w.SetValue("100", "20261216", 1, "", false);
  w.Form_Load();
  // Position 3 is B005, the kind that must appear in the request, in M3trans for a later
  // preselection, and in the approval row.
  w.BonCombo0->setCurrentIndex(3);
  w.Button_Request_Click(0);
  EXPECT_EQ(script.Messages(), QStringList{"진료확인번호를 정상적으로 요청하였으며, 승인기록 저장이 완료되었습니다."});
  const auto& sent = sim_->Requests().back();
  EXPECT_EQ(sent.kind, "Approval");
  EXPECT_EQ(sent.Param("sbrdnType"), "B005");
  EXPECT_EQ(sent.Param("diagType"), "2");
  EXPECT_EQ(Value(kTrans, "SELECT ReqSbrdnType FROM M3trans WHERE Code = '100'"), "B005");
  EXPECT_EQ(Value(kM3, "SELECT Tjcode FROM M3Approval WHERE \"Key\" = '10020261216'"), "B005");
  // The number is made of the institution's 12345678, the visit date 20261216 and a seven-digit
  // serial 0000001.
  EXPECT_EQ(Value(kM3, "SELECT Ret_cfhcCfrNo FROM M3Approval"), "12345678202612160000001");
  EXPECT_EQ(MedAid_PayAmount, Currency::FromWon(3000));
}

TEST_F(MedAidWindows, ReRequestAnsweredEws30004DeletesTheOldRowAndSendsAnew) {
  // A number the simulator would not issue, so the cancel request and the final row can be told
  // apart by it.
  StoreApproval({{"Ret_cfhcCfrNo", "S202612169999"}});
  sim_->next["Cancel"] = Answer({}, "EWS30004");
  Dialog_Script script;
  FrmMedicalNo w;
  w.SetValue("100", "20261216", 10, "", false);
  w.Form_Load();
  EXPECT_EQ(w.Label_ReApproval->text(), "재승인 요구 사유 : 내원일수 상이");
  w.Button_Request_Click(0);
  // The order matters: the query of the load, the cancellation of the old number, a fresh query to
  // refill the boxes, and only then the new request. The single row left holds the new number, so
  // the old one was replaced.
  EXPECT_EQ(sim_->Kinds(), (QStringList{"Qualify", "Cancel", "Qualify", "Approval"}));
  EXPECT_EQ(sim_->Requests()[1].Param("cfhcCfrNo"), "S202612169999");
  EXPECT_EQ(Count(kM3, "M3Approval"), 1);
  EXPECT_EQ(Value(kM3, "SELECT Ret_cfhcCfrNo FROM M3Approval"), "12345678202612160000001");
}

TEST_F(MedAidWindows, ReRequestWhoseNewSendFailsSaysTheVisitHasNoApproval) {
  StoreApproval();
  // Only the approval is scripted, so the cancellation before it succeeds by the simulator's
  // rules. The old row is therefore gone when the new request is refused, and the one message has
  // to tell both.
  sim_->next["Approval"] = Answer({{"message", "refused"}}, "EWS20001");
  Dialog_Script script;
  FrmMedicalNo w;
  w.SetValue("100", "20261216", 12, "", false);
  w.Form_Load();
  w.Button_Request_Click(0);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("Err : 승인 Error.. refused [EWS20001]"));
  EXPECT_TRUE(script.Messages()[0].contains("현재 이 진료에는 승인내역이 없습니다")) << qPrintable(script.Messages()[0]);
  EXPECT_EQ(Count(kM3, "M3Approval"), 0);
}

// The old number cancelled at the insurer, then the eligibility query of the refill fails: the
// request of empty boxes is not sent, and the user is told the old number is gone.
TEST_F(MedAidWindows, ReRequestWhoseRefillFailsStopsAndSaysTheOldNumberIsCancelled) {
  StoreApproval({{"Ret_cfhcCfrNo", "S202612169999"}});
  Dialog_Script script;
  FrmMedicalNo w;
  w.SetValue("100", "20261216", 10, "", false);
  w.Form_Load();
  // Scripted only after Form_Load, whose own query would otherwise use it up. The failure must hit
  // the second query, the one made after the cancellation.
  sim_->next["Qualify"] = Answer({{"message", "timeout"}}, "EWS99999", 0);
  w.Button_Request_Click(0);
  EXPECT_EQ(sim_->Kinds(), (QStringList{"Qualify", "Cancel", "Qualify"}));
  ASSERT_FALSE(script.Messages().isEmpty());
  EXPECT_TRUE(script.Messages().last().contains("기존 진료확인번호는 취소되었습니다")) << qPrintable(script.Messages().join("|"));
  EXPECT_TRUE(script.Messages().last().contains("재요청하지 않았습니다"));
  EXPECT_EQ(Count(kM3, "M3Approval"), 0);
}

TEST_F(MedAidWindows, AnIssuedNumberThatCannotBeStoredIsShownForTheArsWindow) {
  {
    auto db = Database::Open(kM3, Database::ReadWrite);
    // Without the table the store fails, while the insurer still issues a number. That number
    // exists nowhere in the local data, so the window has to keep it and show it.
    ASSERT_TRUE(db->Exec("DROP TABLE M3Approval"));
  }
  Dialog_Script script;
  FrmMedicalNo w;
  w.SetValue("100", "20261216", 1, "", false);
  w.Form_Load();
  w.Button_Request_Click(0);
  EXPECT_EQ(w.IssuedNumber(), "12345678202612160000001");
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("승인기록을 저장중 에러가 발생했습니다."));
  EXPECT_TRUE(script.Messages()[0].contains("12345678202612160000001"));
  EXPECT_TRUE(w.StatusBar1->currentMessage().contains("12345678202612160000001"));
  // the operator's resident number is never shown
  EXPECT_FALSE(script.Messages()[0].contains("8001011234561"));
}

// --- cancellation --------------------------------------------------------------------------------

TEST_F(MedAidWindows, CancelWindowShowsTheStoredApprovalByItsCode) {
  // A deduction of 1500 is larger than the total of 1000, and the amount left is shown as 0, not
  // as -500.
  StoreApproval({{"TotAmt", 1000}, {"Ret_cfhcDmdAmt", "1500"}});
  for (int code : {2, 4}) {
    FrmMedicalNoCancel w;
    w.SetValue("100", "20261216", code, "", false);
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), code == 2 ? "진료확인번호 승인내역" : "진료확인번호 취소");
    EXPECT_EQ(w.SSPanel1->text(), w.windowTitle());
    EXPECT_EQ(w.sINFO[8]->text(), "0");
    EXPECT_EQ(w.sINFO[5]->text(), "S202612160001");
    EXPECT_TRUE(w.XPButton302[0]->isEnabled());
  }
}

TEST_F(MedAidWindows, CancelAnsweredEws30004DeletesTheRowAndSetsTheAmount) {
  StoreApproval();
  sim_->next["Cancel"] = Answer({}, "EWS30004");
  // An amount that no calculation here gives, so the check at the end proves that the cancellation
  // set it to the full 4500.
  MedAid_PayAmount = Currency::FromWon(1);
  Dialog_Script script;
  CancelPressed();
  EXPECT_TRUE(script.Messages().isEmpty());
  EXPECT_EQ(Count(kM3, "M3Approval"), 0);
  EXPECT_EQ(MedAid_PayAmount, Currency::FromWon(4500));
}

// Cancelled at the insurer (either answer), but the local row cannot be deleted: said, since the
// stale approval would later compare as valid; the amount is not changed.
TEST_F(MedAidWindows, CancelWhoseLocalDeleteFailsSaysSo) {
  for (const char* code : {"EWS30004", "IWS30003"}) {
    SCOPED_TRACE(code);
    // The delete fails in the first pass, so the row is normally still there for the second; it is
    // stored again only if it is gone.
    if (Count(kM3, "M3Approval") == 0) StoreApproval();
    {
      auto db = Database::Open(kM3, Database::ReadWrite);
      // The SQLite trigger aborts each delete on the table while reading and inserting still work.
      // IF NOT EXISTS lets the second pass meet the trigger of the first.
      ASSERT_TRUE(db->Exec("CREATE TRIGGER IF NOT EXISTS held BEFORE DELETE ON M3Approval BEGIN SELECT RAISE(ABORT, 'held'); END"));
    }
    sim_->next["Cancel"] = Answer({}, code);
    MedAid_PayAmount = Currency::FromWon(1);
    Dialog_Script script;
    CancelPressed();
    EXPECT_EQ(script.Messages(), QStringList{"승인취소 내역을 데이터에서 삭제하는 중에 에러가 발생했습니다."});
    EXPECT_GE(Count(kM3, "M3Approval"), 1);
    // The amount keeps its starting value, because it may change only once the local row is really
    // deleted.
    EXPECT_EQ(MedAid_PayAmount, Currency::FromWon(1));
  }
}

TEST_F(MedAidWindows, CancelRefusedKeepsTheRow) {
  StoreApproval();
  sim_->next["Cancel"] = Answer({{"message", "refused"}}, "EWS30001");
  Dialog_Script script;
  CancelPressed();
  EXPECT_EQ(script.Messages(), QStringList{"Err : 취소승인 Errorrefused [EWS30001]"});
  // The insurer refused, so the approval is still in force there and the local row has to stay
  // with it.
  EXPECT_EQ(Count(kM3, "M3Approval"), 1);
}

// --- the staff list ------------------------------------------------------------------------------

// The operator chosen in the staff list of any of the three windows that have one is the one the
// next window selects.
TEST_F(MedAidWindows, TheChosenOperatorIsKeptForTheNextWindow) {
  StoreApproval();
  Dialog_Script script;
  auto choose = [](QDialog& w, QComboBox* combo) {
    // Set back for each window, because the one before it has stored "0".
    ChartIni_Put("자격조회", "담당자", "1");
    w.show();
    // The key press below needs a window that is really on screen, with the focus in the combo
    // box.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ASSERT_EQ(combo->currentIndex(), 1);
    combo->setFocus();
    // A real key press is used because Qt signals a choice by the user differently from an index
    // set in code. The setting is read before the window closes, so it must be written at the
    // choice itself.
    QTest::keyClick(combo, Qt::Key_Up);
    EXPECT_EQ(ChartIni_Get("자격조회", "담당자", ""), "0");
    w.close();
  };
  {
    SCOPED_TRACE("request");
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    choose(w, w.Combo_Emp);
  }
  {
    SCOPED_TRACE("cancellation");
    FrmMedicalNoCancel w;
    w.SetValue("100", "20261216", 4, "", false);
    choose(w, w.Combo_Emp);
  }
  {
    SCOPED_TRACE("eligibility");
    FrmNewNhic w;
    choose(w, w.Combo_Emp);
  }
}

// The two buttons of each approval window, clicked: the action reaches its window (the ARS entry
// without a serial says so and stays, the cancellation without a stored approval is disabled) and
// "닫  기" closes it.
TEST_F(MedAidWindows, TheButtonsOfEachWindowAreWired) {
  Dialog_Script script;
  auto click = [](QDialog& w, const std::array<QPushButton*, 2>& buttons, bool actionCloses) {
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    // On a disabled button the click does nothing, which is what the cancellation case expects:
    // the window stays visible.
    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_EQ(w.isVisible(), !actionCloses);
    // The request window closes after its action, so it is shown again to give the second button
    // something to close. For the windows that stayed open this changes nothing.
    w.show();
    QTest::mouseClick(buttons[1], Qt::LeftButton);
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(buttons[1]->text(), "닫  기");
  };
  {
    SCOPED_TRACE("ARS entry");
    FrmMedicalNoARS w;
    w.SetValue("100", "20261216", 3, "", false);
    click(w, w.Button_Request, false);
    EXPECT_EQ(script.Messages(), QStringList{"진료확인번호의 일련번호를 확인하세요(6자리)"});
  }
  {
    SCOPED_TRACE("cancellation");
    FrmMedicalNoCancel w;
    w.SetValue("100", "20261216", 4, "", false);
    click(w, w.XPButton302, false);
    EXPECT_FALSE(w.XPButton302[0]->isEnabled());
  }
  {
    SCOPED_TRACE("request");
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    click(w, w.Button_Request, true);
    // Showing the window a second time sends no further query.
    EXPECT_EQ(sim_->Kinds(), QStringList({"Qualify", "Approval"}));
  }
}

// --- ARS entry -----------------------------------------------------------------------------------

TEST(ArsDigits, DiagnosisLetterTurnsIntoItsPlace) {
  // The letter becomes its place in the alphabet, in two digits and whatever its case: J is 10, a
  // is 01, z is 26. The rest follows unchanged, so J0011 gives 10 and 0011.
  EXPECT_EQ(Dx_DigitForm("J0011"), "100011");
  EXPECT_EQ(Dx_DigitForm("a09"), "0109");
  EXPECT_EQ(Dx_DigitForm("z99"), "2699");
  EXPECT_EQ(Dx_DigitForm(""), "");
}

TEST_F(MedAidWindows, ArsEntryTakesSixDigitsAndStoresTheNumber) {
  {
    auto db = Database::Open(ChartPath("2612"), Database::ReadWrite);
    // Without a diagnosis row both the diagnosis and its digit form stay empty, which is checked
    // after the window is shown.
    ASSERT_TRUE(db && db->Exec("DELETE FROM DisDay"));
  }
  Dialog_Script script;
  FrmMedicalNoARS w;
  w.SetValue("100", "20261216", 1, "", false);
  w.show();
  EXPECT_EQ(w.windowTitle(), "ARS 승인 입력");
  EXPECT_EQ(w.sINFO[3]->text(), "");
  EXPECT_EQ(w.sINFO[5]->text(), "");
  EXPECT_EQ(w.Label1[11]->text(), "(ARS 1577-1000)");
  w.XPText303->setFocus();
  QTest::keyClicks(w.XPText303, "12345");
  w.Button_Request_Click(0);
  EXPECT_EQ(script.Messages(), QStringList{"진료확인번호의 일련번호를 확인하세요(6자리)"});
  EXPECT_TRUE(w.isVisible());
  // The box holds five digits by now: 6 fills the sixth place, 7 is over the limit and x is not a
  // digit.
  QTest::keyClicks(w.XPText303, "67x");
  EXPECT_EQ(w.XPText303->text(), "123456");
  QTest::keyClicks(w.UserAmt, "4500");
  QTest::keyClicks(w.XPText301, "0");
  // Position 13 in this longer list is B005; the review test finds B006 right after it, at 14.
  w.BonCombo0->setCurrentIndex(13);
  w.Button_Request_Click(0);
  EXPECT_EQ(script.Messages().last(), "ARS 승인기록 저장이 완료되었습니다.");
  // The six typed digits get a leading 0 to fill the seven-digit serial: 12345678, 20261216 and
  // 0123456.
  EXPECT_EQ(Value(kM3, "SELECT Ret_cfhcCfrNo FROM M3Approval"), "12345678202612160123456");
  EXPECT_EQ(Value(kM3, "SELECT Tjcode FROM M3Approval"), "B005");
  // The empty type is what later marks the row as entered by ARS and not approved over the web
  // service.
  EXPECT_EQ(Value(kM3, "SELECT Ret_AdmType FROM M3Approval"), "");
  EXPECT_EQ(MedAid_PayAmount, Currency::FromWon(4500));
}

TEST_F(MedAidWindows, ArsReviewShowsTheStoredEntry) {
  StoreApproval({{"Ret_AdmType", ""}, {"Tjcode", "B001"}, {"mainSickSym", "J00"}});
  FrmMedicalNoARS w;
  w.SetValue("100", "20261216", 3, "", false);
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), "ARS 승인 내역 확인");
  EXPECT_EQ(w.Button_Request[0]->text(), "삭  제");
  EXPECT_EQ(w.BonCombo0->currentIndex(), 0);  // B001 is not in the list
  // The last six characters of the stored number S202612160001 are shown as the serial.
  EXPECT_EQ(w.XPText303->text(), "160001");
  // The digit form of the stored diagnosis J00: 10 for the letter, then 00.
  EXPECT_EQ(w.sINFO[5]->text(), "1000");
  EXPECT_FALSE(w.XPText303->isEnabled());
  EXPECT_EQ(Find_XpIDX(w.BonCombo0, "B006"), 14);
}

TEST_F(MedAidWindows, ArsFailedStoreIsShownAndTheWindowStays) {
  {
    auto db = Database::Open(kM3, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TABLE M3Approval"));
    // The table keeps the columns needed to look up a visit, so the window loads, but it lacks
    // those for the approval itself and the store fails.
    ASSERT_TRUE(db->Exec("CREATE TABLE M3Approval (\"Key\" TEXT, code TEXT, YMD TEXT)"));
  }
  Dialog_Script script;
  FrmMedicalNoARS w;
  w.SetValue("100", "20261216", 1, "", false);
  w.show();
  w.XPText303->setText("123456");
  w.Button_Request_Click(0);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("ARS 승인기록을 저장하지 못했습니다."));
  EXPECT_TRUE(w.isVisible());
  // The typed serial has to survive the failure, so the user can try again without asking for it
  // once more.
  EXPECT_EQ(w.XPText303->text(), "123456");
}

TEST_F(MedAidWindows, ArsDeletingAWebApprovalSaysTheInsurerStillHoldsIt) {
  StoreApproval();
  Dialog_Script script;
  // The answers are used in order: the first press is declined, the second confirmed.
  script.Answer(vbNo).Answer(vbYes);
  FrmMedicalNoARS w;
  w.SetValue("100", "20261216", 1, "", false);
  w.Form_Load();
  // The window was opened with the entry code 1, but a stored approval already exists, so the
  // button deletes it instead of storing a new one.
  w.Button_Request_Click(0);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(script.Shown()[0].text.contains("공단에는 승인이 그대로 남아 있습니다"));
  // The second button is the default, so pressing Enter without reading means No and leaves the
  // approval in place.
  EXPECT_EQ(script.Shown()[0].buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(Count(kM3, "M3Approval"), 1);
  w.Button_Request_Click(0);
  EXPECT_EQ(Count(kM3, "M3Approval"), 0);
  EXPECT_EQ(script.Messages().last(), "ARS 승인기록을 삭제했습니다.");
  EXPECT_EQ(MedAid_PayAmount, Currency::FromWon(4500));
  // Deleting here touches only the local row; no cancellation goes to the insurer, which is why
  // the question warns that the approval remains there.
  EXPECT_TRUE(sim_->Requests().isEmpty());
}

}  // namespace qel::test::medaid_windows_test
