// Visit registration, the patient-only save, the patient grids' change handling and the
// support-programme checks.
#include <QUdpSocket>

#include "core/paths.h"
#include "core/text_width.h"
#include "platform/win/codepage.h"
#include "reception/misu_banner.h"
#include "reception/person_checks.h"
#include "reception/visit_register.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

// ---- support-programme checks -----------------------------------------------------------

TEST(SupportProg, FirstFailingCheckByDateClassAndKind) {
  enum Want { Pass, Date, Class, Kind };
  struct Case {
    int16_t gb6;
    const char* ymd;
    int16_t gb1, gb3;
    Want want;
  } cases[] = {
      {0, "20000101", 9, 24, Pass},  {1, "20000101", 9, 24, Pass},   // no programme, veterans: never stop
      {2, "20080331", 9, 24, Date},  {2, "20080401", 1, 0, Pass},    // the first day passes
      {3, "20080331", 1, 0, Date},   {3, "20240101", 0, 0, Pass},    // class 0 is allowed
      {3, "20240101", 2, 0, Class},  {2, "20240101", 7, 0, Pass},    {2, "20240101", 8, 24, Class},
      {2, "20240101", 1, 24, Kind},  {3, "20240101", 1, 5, Pass},    {3, "20240101", 1, 25, Pass},
      {3, "20240101", 1, 26, Pass},  {2, "20240101", 1, 20, Kind},   {2, "20240101", 1, 27, Kind},
      {3, "20240101", 1, 1, Kind},   {2, "20240101", 1, 23, Pass},
  };
  for (const Case& c : cases) {
    const QString m = SupportProg_Message(c.gb6, c.ymd, c.gb1, c.gb3);
    const char* label = c.ymd;
    switch (c.want) {
      case Pass: EXPECT_EQ(m, "") << label << " " << c.gb6 << " " << c.gb1 << " " << c.gb3; break;
      case Date: EXPECT_TRUE(m.startsWith("진료일자를 확인하세요.[][]")) << label; break;
      case Class: EXPECT_TRUE(m.startsWith("보험구분을 확인하세요.[][]")) << label; break;
      case Kind: EXPECT_TRUE(m.startsWith("진료구분을 확인하세요.[]")) << label << " " << c.gb3; break;
    }
  }
  EXPECT_EQ(SupportProg_Message(2, "20080331", 1, 0),
            "진료일자를 확인하세요.[][]희귀난치성 질환자 의료비 지원제도는 2008년 4월 1일 부터 시행됩니다.");
  EXPECT_EQ(SupportProg_Message(3, "20240101", 2, 0), "보험구분을 확인하세요.[][]차상위대상자는 보험에 해당합니다.");
  EXPECT_EQ(SupportProg_Message(2, "20240101", 1, 24),
            "진료구분을 확인하세요.[]희귀난치대상자는 아래의 진료구분이 해당될 수 없습니다.[][]01.Block[]02.불임수술[]"
            "03.행려[]04.성병[]06.카톨릭공제[]07.성인병검진[]20.특례원외처방[]21.희귀질환[]22.정신과외박[]24.본인면제[]"
            "27.면제입원원외");
}

TEST(SupportProg, CheckReadsTheWindowAndShowsTheMessage) {
  Setup_Ary.Clear();
  FakeForm form;
  form.combo[5] = 3;
  form.combo[0] = 2;
  form.mask[1] = "2024-03-05";
  Dialog_Script script;
  EXPECT_FALSE(SupportProg_Check(form));
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_EQ(script.Shown()[0].text, "보험구분을 확인하세요.\r\n\r\n차상위대상자는 보험에 해당합니다.");
  EXPECT_EQ(script.Shown()[0].title, "에러..");
  form.combo[0] = 1;
  EXPECT_TRUE(SupportProg_Check(form));
}

TEST(RecalcRows, CheckedRowsUpToTheFirstEmptyDate) {
  Spread g(10, 23);
  auto row = [&](int r, const char* date, const char* check, const char* gb1) {
    g.SetText(r, 1, date);
    g.SetText(r, 2, check);
    g.SetText(r, 8, gb1);
  };
  row(1, "2024-01-01", "1", "0");
  row(2, "2024-01-02", "1", "1");
  row(3, "2024-01-03", "0", "0");
  row(4, "2024-1-4", "1", "0");
  row(5, "2024-01-05", "1", " 0 ");
  row(7, "2024-01-07", "1", "0");  // below an empty date: never reached
  EXPECT_EQ(Recalc_Rows(g, false), std::vector<int>({1, 5}));
  EXPECT_EQ(Recalc_Rows(g, true), std::vector<int>({1, 2, 5}));
}

// ---- registration ------------------------------------------------------------------------

class RegisterTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    MakePerson();
    MakeList("2024");
    MakeListLog("2024");
    Setup_Ary(584) = "1";
    form.mask[0] = "1001";
    form.mask[1] = "20240305";
    form.mask[2] = "8001011234560";
    form.text[0] = "홍길동";
    form.text[2] = "서울시";
    form.status = "신환";
    form.changed = true;
    form.combo[0] = 0;  // general: the insurance rows raise no question
    Clear_Person();
  }
  void TearDown() override {
    WaitSys_Socket = nullptr;
    VisitTest::TearDown();
  }
  qlonglong Persons(const QString& code) {
    return Count("C:\\QEL\\DB\\PERSON.mdb", "SELECT count(*) FROM person WHERE code = ?", {code});
  }
  qlonglong Visits() { return Count(ListPath("2024"), "SELECT count(*) FROM list"); }
  qlonglong Audits() { return Count("C:\\QEL\\DB\\ListLog2024.mdb", "SELECT count(*) FROM ListLog"); }
  void Store(const QString& code, const QString& name, const QString& addr = "본가") {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Addr1 = addr;
    Rec_Person.Tel = "02-111-2222";
    Rec_Person.Id = "7001011234567";
    Rec_Person.YMD = "20100101";
    Rec_Person.pnm[5] = "피보험자";
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    ASSERT_EQ(Save_Data(18, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    Data_CloseAll();
  }
  FakeForm form;
};

TEST_F(RegisterTest, RegistersPatientVisitAuditAndTellsTheStations) {
  QUdpSocket receiver;
  ASSERT_TRUE(receiver.bind(QHostAddress("127.0.0.1"), 0));
  WaitSys_Ports[0] = WaitSys_Ports[1] = WaitSys_Ports[2] = receiver.localPort();
  Setup_Ary(261) = "YES";
  Setup_Ary(262) = "127.0.0.1";  // this desk: the reception port is skipped, chart and display get it
  form.combo[1] = 3;
  form.combo[4] = 2;
  WaitSys_Src.chartNo = [&] { return form.mask[0]; };
  WaitSys_Src.name = [&] { return form.text[0]; };
  WaitSys_Src.department = [&] { return form.combo[1]; };
  WaitSys_Src.room = [&] { return form.combo[4]; };

  Visit_Registration(form);
  EXPECT_EQ(Persons("1001"), 1);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240305", "1001", "Nw").toInt(), -1);
  EXPECT_EQ(Audits(), 1);
  for (const char* c : {"Person_FromScreen", "Family_ApplyChanges", "Johap_AddNew", "ChartCover_Print", "List_Search",
                        "PayWait_Search", "WaitList_Notify:Ins1:0", "focus:PersonMask_0"})
    EXPECT_TRUE(form.Called(c)) << c;
  EXPECT_TRUE(Messages().isEmpty()) << Messages().join("|").toStdString();

  QStringList got;
  for (int i = 0; i < 300 && got.size() < 2; ++i) {
    receiver.waitForReadyRead(100);
    while (receiver.hasPendingDatagrams()) {
      QByteArray b(int(receiver.pendingDatagramSize()), 0);
      receiver.readDatagram(b.data(), b.size());
      got << Cp949_Decode(b);
    }
  }
  EXPECT_EQ(got, QStringList({"<127.0.0.1^Ins1^1001^홍길동^3^2^101112^1>", "<127.0.0.1^Ins1^1001^홍길동^3^2^101112^1>"}));
  WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
}

// A patient that could not be saved is not registered: no visit row, no audit row, no message to the
// stations, no list refresh.
TEST_F(RegisterTest, FailedPatientOrSideSaveStopsTheRegistration) {
  {
    auto other = Database::Open("C:\\QEL\\DB\\PERSON.mdb", Database::ReadWrite);
    ASSERT_TRUE(other->Begin());  // another desk is writing the patient database
    Visit_Registration(form);
    other->Rollback();
  }
  EXPECT_EQ(Persons("1001"), 0);
  EXPECT_EQ(Visits(), 0);
  EXPECT_EQ(Audits(), 0);
  EXPECT_FALSE(form.Called("List_Search"));
  EXPECT_FALSE(form.Called("Family_ApplyChanges"));
  EXPECT_FALSE(Messages().isEmpty());

  // the side table's file is gone: the new patient's row is taken back, the visit is not written,
  // and the receptionist is told
  Data_CloseAll();
  Kill_IfExists("C:\\QEL\\DB\\PERSONsub.mdb");
  form.calls.clear();
  const int shown = Messages().size();
  Visit_Registration(form);
  EXPECT_EQ(Persons("1001"), 0);
  EXPECT_EQ(Visits(), 0);
  EXPECT_EQ(Audits(), 0);
  EXPECT_FALSE(form.Called("List_Search"));
  ASSERT_EQ(Messages().size(), shown + 1);  // the store's own message, not repeated
  EXPECT_TRUE(Messages().last().startsWith("PersonSub.mdb ")) << Messages().last().toStdString();

  // a known patient whose side row cannot be written: the same stop and message
  form.status = "구환";
  form.calls.clear();
  Visit_Registration(form);
  EXPECT_EQ(Visits(), 0);
  EXPECT_FALSE(form.Called("Family_ApplyChanges"));
  ASSERT_EQ(Messages().size(), shown + 2);
  EXPECT_TRUE(Messages().last().startsWith("PersonSub.mdb ")) << Messages().last().toStdString();
}

TEST_F(RegisterTest, SerialChartNumberTakesTheNextFreeOne) {
  Setup_Ary(71) = "YES";
  Store("1001", "갑");
  Store("1002", "을");
  Visit_Registration(form);
  EXPECT_EQ(form.mask[0], "1003");
  EXPECT_EQ(Cur_ChartNo, "1003");
  EXPECT_EQ(Messages(), QStringList({"챠트번호 1001번은 다른 곳에서 먼저 등록되어 챠트번호 1003번으로 저장합니다."}));
  EXPECT_EQ(Persons("1003"), 1);
  EXPECT_EQ(VisitCol("20240305", "1003", "Nm").toString().trimmed(), "홍길동");
  EXPECT_EQ(Count("C:\\QEL\\DB\\PERSON.mdb", "SELECT count(*) FROM person WHERE code = '1001' AND Nm = '갑'"), 1);
}

TEST_F(RegisterTest, UnchangedPatientRegistersTheVisitOnly) {
  form.changed = false;
  form.status = "구환";
  Setup_Ary(436) = "YES";
  Visit_Registration(form);
  EXPECT_EQ(Persons("1001"), 0);
  EXPECT_EQ(Visits(), 1);
  EXPECT_EQ(Audits(), 1);
  EXPECT_FALSE(form.Called("ChartCover_Print"));
}

TEST_F(RegisterTest, StopsAndChecksBeforeAnythingIsWritten) {
  // veterans: a message, nothing saved
  form.combo[5] = 1;
  Visit_Registration(form);
  EXPECT_EQ(Messages().last(), "보훈환자를 선택하셨습니다.\r\n\r\n보훈 청구는 담당자에게 문의하시기 바랍니다.");
  EXPECT_EQ(Persons("1001"), 0);
  EXPECT_EQ(Visits(), 0);

  // a medical-aid newborn without the guardian's number: No stops
  form.combo[5] = 0;
  form.combo[0] = 3;
  form.mask[2] = "2403053";
  script_->Answer(vbNo);
  Visit_Registration(form);
  EXPECT_EQ(script_->Shown().back().title, "에러..");
  EXPECT_EQ(Persons("1001"), 0);

  // with the guardian's number there is no newborn question; class 5 is saved as 4
  form.mask[4] = "8001011234560";
  form.combo[0] = 5;
  script_->Answer(vbYes);  // the insurance rows' warnings
  Visit_Registration(form);
  int newborn = 0;
  for (const DialogRecord& d : script_->Shown()) newborn += d.title == "에러..";
  EXPECT_EQ(newborn, 1);
  EXPECT_EQ(VisitCol("20240305", "1001", "gb1").toInt(), 4);
}

TEST_F(RegisterTest, EmptyDateSavesThePatientOnly) {
  form.mask[1] = "";
  Visit_Registration(form);
  EXPECT_EQ(Persons("1001"), 1);
  EXPECT_EQ(Visits(), 0);
  EXPECT_EQ(Audits(), 0);
  EXPECT_TRUE(form.Called("List_Search"));
}

TEST_F(RegisterTest, PatientOnlySaveWritesNoVisit) {
  Person_SaveOnly(form);
  EXPECT_EQ(Persons("1001"), 1);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PERSONsub.mdb", "SELECT count(*) FROM personsub WHERE code = '1001'"), 1);
  EXPECT_EQ(Visits(), 0);
  EXPECT_EQ(Audits(), 0);
  EXPECT_FALSE(form.Called("List_Search"));
}

// ---- patient grids ------------------------------------------------------------------------

TEST_F(RegisterTest, InsurerLookupAndKindByCodeLength) {
  MakeJohap();
  Clear_Johap();
  Rec_Johap.code = "34567";
  Rec_Johap.Nm = "서울공단";
  Rec_Johap.gb = 3;
  ASSERT_EQ(Save_Data(11, "34567", "C:\\QEL\\DB\\JOHAP.mdb", 1), 0);
  Spread& ins = form.grids[0];
  form.changed = false;
  auto code = [&](const char* c) {
    ins.SetText(2, 2, c);
    PersonSpread_Change(form, 0, 2, 2);
    return ins.GetText(2, 7);
  };
  EXPECT_EQ(code("34567"), "3.공단");
  EXPECT_EQ(ins.GetText(2, 3), "서울공단");
  EXPECT_TRUE(form.johapFound);
  EXPECT_TRUE(form.changed);
  EXPECT_TRUE(form.insChanged);
  const std::pair<const char*, const char*> kinds[] = {{"12345", "2.보호"}, {"1234567", "2.보호"}, {"1234", "3.공단"},
                                                       {"123456", "3.공단"}, {"12345678", "3.공단"},
                                                       {"12345678901", "3.공단"}, {"123", "4.기타"}};
  for (const auto& [c, k] : kinds) EXPECT_EQ(code(c), k) << c;
  EXPECT_FALSE(form.johapFound);
  EXPECT_EQ(code(""), "0.미정");
  EXPECT_EQ(ins.GetText(2, 3), "");
  ins.SetText(2, 4, "987654");
  PersonSpread_Change(form, 0, 4, 2);
  EXPECT_EQ(ins.GetText(2, 7), "3.공단");
}

// A family row of a stored member changes only what the row holds; the member's own address,
// telephone and insurance stay.
TEST_F(RegisterTest, FamilyRowSavesTheMemberWithoutTheWindowsData) {
  Store("2001", "홍길순", "부산시");
  form.mask[4] = "5001011234567";
  Spread& fam = form.grids[1];
  fam.SetText(1, 1, "홍길순");
  fam.SetText(1, 2, "900101-2345678");
  fam.SetText(1, 3, "2001");
  fam.SetText(1, 4, "2.자녀");
  fam.SetText(1, 5, "메모");
  PersonSpread_Change(form, 1, 4, 1);
  ASSERT_TRUE(Find_Data(17, "2001", "C:\\QEL\\DB\\PERSON.mdb", 1));
  EXPECT_EQ(Trim(Rec_Person.Addr1), "부산시");
  EXPECT_EQ(Trim(Rec_Person.Tel), "02-111-2222");
  EXPECT_EQ(Trim(Rec_Person.YMD), "20100101");
  EXPECT_EQ(Trim(Rec_Person.Id), "9001012345678");
  EXPECT_EQ(Trim(Rec_Person.Mv), "메모");
  EXPECT_EQ(Trim(Rec_Person.Pid), "5001011234567");
  EXPECT_EQ(Trim(Rec_Person.fm[5]), "2");
  EXPECT_EQ(Trim(Rec_Person.fm[1]), "");  // a slot without an insured person
  EXPECT_FALSE(form.Called("Person_FromScreen"));

  // a new member starts from the window's patient
  fam.SetText(2, 1, "홍길수");
  fam.SetText(2, 2, "1001013456789");
  fam.SetText(2, 3, "2002");
  fam.SetText(2, 4, "2.자녀");
  PersonSpread_Change(form, 1, 4, 2);
  ASSERT_TRUE(Find_Data(17, "2002", "C:\\QEL\\DB\\PERSON.mdb", 1));
  EXPECT_EQ(Trim(Rec_Person.Addr1), "서울시");
  EXPECT_EQ(Trim(Rec_Person.Nm), "홍길수");
  EXPECT_EQ(Trim(Rec_Person.YMD), "20240305");
  EXPECT_EQ(Trim(Rec_Person.tt[5]), "2002");
}

TEST_F(RegisterTest, FamilyRowConflictsSaveNothing) {
  Store("2001", "남");
  Spread& fam = form.grids[1];
  fam.SetText(1, 1, "홍길순");
  fam.SetText(1, 2, "9001012345678");
  fam.SetText(1, 3, "2001");
  fam.SetText(1, 4, "2.자녀");
  script_->Answer(vbYes);
  PersonSpread_Change(form, 1, 4, 1);
  EXPECT_TRUE(Messages().last().endsWith("로 등록 되어 있습니다. \r챠트번호를 다시 입력하세요."));
  EXPECT_EQ(fam.ActiveRow(), 1);
  EXPECT_EQ(fam.ActiveCol(), 3);
  EXPECT_EQ(Count("C:\\QEL\\DB\\PERSON.mdb", "SELECT count(*) FROM person WHERE Nm = '홍길순'"), 0);

  // the window's own chart number is never saved from the grid
  const size_t shown = script_->Shown().size();
  fam.SetText(1, 3, "1001");
  PersonSpread_Change(form, 1, 4, 1);
  EXPECT_EQ(Persons("1001"), 0);
  EXPECT_EQ(script_->Shown().size(), shown);
}

TEST_F(RegisterTest, ExamRowsGetSerialsAndKeys) {
  Spread& basic = form.grids[2];
  basic.SetText(1, 1, "2024-03-05");
  PersonSpread_Change(form, 2, 1, 1);
  EXPECT_EQ(basic.GetText(1, 2), "01");
  EXPECT_EQ(basic.GetText(1, 23), "202403051001^기^01");
  basic.SetText(2, 1, "2024-03-05");
  PersonSpread_Change(form, 2, 1, 2);
  EXPECT_EQ(basic.GetText(2, 23), "202403051001^기^02");
  basic.SetText(2, 5, "36.5");
  PersonSpread_Change(form, 2, 5, 2);
  EXPECT_EQ(form.calls.last(), "LabEtc_Row_Write:2:2:기:20240305:1001:홍길동:20240305:202403051001^기^02");

  // two eye rows of the day are numbered 01 and 02: the next pair is 03 (left) and 04 (right)
  for (const char* s275 : {"1", "0"}) {
    FakeForm f;
    f.mask[0] = "1001", f.mask[1] = "20240305", f.text[0] = "홍길동";
    Setup_Ary(275) = s275;
    Spread& eye = f.grids[3];
    eye.SetText(1, 1, "2024-03-05"), eye.SetText(1, 23, "202403051001^좌01");
    eye.SetText(2, 1, "2024-03-05"), eye.SetText(2, 23, "202403051001^우02");
    eye.SetText(3, 1, "2024-03-05");
    PersonSpread_Change(f, 3, 1, 3);
    const bool rightFirst = QString(s275) == "1";
    EXPECT_EQ(eye.GetText(3, 2), rightFirst ? "우" : "좌");
    EXPECT_EQ(eye.GetText(3, 23), rightFirst ? "202403051001^우04" : "202403051001^좌03");
    EXPECT_EQ(eye.GetText(4, 1), "2024-03-05");
    EXPECT_EQ(eye.GetText(4, 23), rightFirst ? "202403051001^좌03" : "202403051001^우04");
  }
}

TEST_F(RegisterTest, PaymentEditsGoIntoTheVisitRowAndLaterRows) {
  AddVisit("20240110", "1001", {{"IPrice_CD", 1000}});
  AddVisit("20240305", "1001", {});
  AddVisit("20240401", "1001", {});
  AddVisit("20240201", "1001", {});
  Spread& g = form.grids[4];
  g.SetText(1, kPayDate, "2024-01-10");
  g.SetText(1, kPayDc, "500");
  g.SetText(1, kPayMPrice, "12000");
  g.SetText(1, kPayIPrice, "3000");
  PersonSpread_Change(form, 4, kPayIPrice, 1);
  EXPECT_EQ(VisitCol("20240110", "1001", "Dc").toInt(), 500);
  EXPECT_EQ(VisitCol("20240110", "1001", "MPrice").toInt(), 12000);
  EXPECT_EQ(VisitCol("20240110", "1001", "IPrice").toInt(), 3000);
  EXPECT_EQ(VisitCol("20240110", "1001", "IPrice_CH").toInt(), 2000);
  EXPECT_EQ(VisitCol("20240110", "1001", "tn5").toInt(), 90);  // 9000 owed, in hundreds
  EXPECT_EQ(VisitCol("20240305", "1001", "tn5").toInt(), 90);
  EXPECT_EQ(VisitCol("20240401", "1001", "tn5").toInt(), 90);
  EXPECT_EQ(VisitCol("20240201", "1001", "tn5").toInt(), 0);  // before today
  EXPECT_EQ(form.panel20, "[현재미수금 '9000']");
}

// An edit on a day without a visit row: the later rows get the receivable as the grid now stands,
// never a figure left from before.
TEST_F(RegisterTest, PaymentEditWithoutVisitRowCarriesTheCurrentReceivable) {
  AddVisit("20240305", "1001", {{"tn5", 7}});
  form.misu = Currency::FromWon(777700);  // stale
  Spread& g = form.grids[4];
  g.SetText(1, kPayDate, "2024-02-02");
  g.SetText(1, kPayMPrice, "4500");
  PersonSpread_Change(form, 4, kPayMPrice, 1);
  EXPECT_EQ(Messages().last(), "접수를 먼저 하시고 다시 등록하세요.");
  EXPECT_EQ(VisitCol("20240305", "1001", "tn5").toInt(), 45);
  EXPECT_EQ(Count(ListPath("2024"), "SELECT count(*) FROM list WHERE YMD = '20240202'"), 0);

  // an edit of the refund column does nothing
  g.SetText(1, kPayHPrice, "100");
  const int shown = Messages().size();
  PersonSpread_Change(form, 4, kPayHPrice, 1);
  EXPECT_EQ(Messages().size(), shown);
}

// An earlier year's visit edited while this year's list refuses the receivable carried into today's
// rows: the edited row stays as it was too, and the clerk is told.
TEST_F(RegisterTest, APaymentEditAndTheCarriedReceivableAreStoredTogether) {
  MakeList("2023");
  AddVisit("20231220", "1001", {});
  AddVisit("20240305", "1001", {});
  {
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON list BEGIN SELECT RAISE(ABORT, 'in use'); END"));
  }
  Spread& g = form.grids[4];
  g.SetText(1, kPayDate, "2023-12-20");
  g.SetText(1, kPayMPrice, "4500");
  PersonSpread_Change(form, 4, kPayMPrice, 1);
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_TRUE(Messages().last().startsWith(ListPath("2023") + " 데이타베이스 확인")) << Messages().last().toStdString();
  EXPECT_EQ(VisitCol("20231220", "1001", "MPrice").toInt(), 0);
  EXPECT_EQ(VisitCol("20240305", "1001", "tn5").toInt(), 0);
  {
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TRIGGER refuse"));
  }
  PersonSpread_Change(form, 4, kPayMPrice, 1);
  EXPECT_EQ(VisitCol("20231220", "1001", "MPrice").toInt(), 4500);
  EXPECT_EQ(VisitCol("20240305", "1001", "tn5").toInt(), 45);
}

TEST_F(RegisterTest, DeskStatusAndDragHandling) {
  AddVisit("20240305", "1001", {});
  Spread& desk = form.grids[6];
  desk.SetText(3, 8, "1001");
  desk.SetText(3, 11, "1");
  desk.SetActiveCell(3, 2);
  PersonSpread_Change(form, 6, 2, 3);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw2").toInt(), 1);

  // Every change of the waiting grid, and the first change of any grid after a drag, is the
  // waiting list's after-drag step; the grid's own handling does not run.
  form.dropDone = true;
  desk.SetText(3, 11, "0");
  PersonSpread_Change(form, 6, 2, 3);
  EXPECT_EQ(VisitCol("20240305", "1001", "sw2").toInt(), 1);
  EXPECT_EQ(form.calls, QStringList({"WaitList_AfterDrop"}));
  form.calls.clear();
  PersonSpread_Change(form, 5, 1, 1);
  EXPECT_EQ(form.calls, QStringList({"WaitList_AfterDrop"}));
  form.calls.clear();
  PersonSpread_Change(form, 6, 2, 3);
  EXPECT_TRUE(form.calls.isEmpty());
  EXPECT_EQ(VisitCol("20240305", "1001", "sw2").toInt(), 0);
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// Names kept in the patient record's 12 bytes, from the family grid and the insurance rows: a longer
// one is told naming its row and nothing is stored (it would have been cut without a word).
TEST_F(RegisterTest, NamesLongerThanTheRecordAreToldNamingTheirRow) {
  Spread& fam = form.grids[1];
  fam.SetText(1, 1, "홍길수박영희최");
  fam.SetText(1, 2, "1001013456789");
  fam.SetText(1, 3, "2002");
  fam.SetText(1, 4, "2.자녀");
  PersonSpread_Change(form, 1, 4, 1);
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_EQ(Messages().last(),
            "가족 1번째 줄의 이름(홍길수박영희최)이 14바이트여서 환자 기록의 이름 칸(12바이트, 한글 6자)에 다 들어가지 않습니다.\r\n"
            "가족 1번째 줄의 이름을 줄여 입력하세요.");
  EXPECT_FALSE(Find_Data(17, "2002", "C:\\QEL\\DB\\PERSON.mdb", 1));
  EXPECT_TRUE(form.Called("focus:PersonSpread_1"));

  // a subscriber's name of an insurance row goes into a field of the same width
  form.text[0] = "홍길동";
  Spread& ins = form.grids[0];
  ins.SetText(2, kInsPnm, "A김철수박영희");
  EXPECT_FALSE(PersonName_Check(form));
  EXPECT_TRUE(Messages().last().startsWith("보험 2번째 줄의 피보험자명(A김철수박영희)이 13바이트여서")) << Messages().last().toStdString();
  EXPECT_EQ(ins.ActiveRow(), 2);
  EXPECT_EQ(ins.ActiveCol(), kInsPnm);
  ins.SetText(2, kInsPnm, "김철수박영희");
  EXPECT_TRUE(PersonName_Check(form));
}

}  // namespace
}  // namespace qel::test
