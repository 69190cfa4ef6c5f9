// The insurer web-service exchanges through the simulator: the parameter lists of "M1", "M3" and
// "M5" in their order, the answer reading (299 bytes, cut double-byte characters, untouched fields,
// zero bytes), the endpoint check of a network transport, the certificate auto-login, and the
// result-database lookups of the day's co-payment kind and the selected clinic.
#include <gtest/gtest.h>

#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/outside/insurer_client.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/reception_globals.h"
#include "services/insurer/medaid_ws.h"
#include "services/insurer_lookups.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// A network transport as the simulator answers: it must be given an https endpoint.
class NetworkSim : public InsurerClientSim {
 public:
  // Recording and answering stay those of the simulator. This one answer is enough to bring the
  // endpoint check into play without a network.
  bool SendsOverNetwork() const override { return true; }
};

// The requests read global settings, the clock and the installed client, so SetUp fixes all of
// these and TearDown puts them back. Tests reach the simulator through sim_, and messages shown to
// the user through script_.
class InsurerWs : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Db_Folder = "C:\\QEL\\DB";
    // This is the institution's own number; the selected-clinic test looks for it among the
    // clinics of an answer.
    Setup_Ary(2) = "12345678";
    // The fixed time makes the "date" parameter predictable: 9:05:07 must come out as 090507, with
    // its zeros.
    Clock_Set(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)));
    auto sim = std::make_unique<InsurerClientSim>();
    // The pointer is taken before the move, since ownership then passes to Insurer_SetClient. It
    // must not be used once a test has installed another client.
    sim_ = sim.get();
    Insurer_SetClient(std::move(sim));
    // Keeps the requests from trying the auto-login; the one test about it switches it on itself.
    Npki_Auto = 0;
  }
  void TearDown() override {
    Insurer_SetClient(nullptr);
    // The hook a test installs refers to that test's local variables, which are gone by now.
    Outside_StartInputHook = nullptr;
    Npki_Auto = 0;
    Npki_Pw.clear();
    Npki_Row = 0;
    Clock_Set(QDateTime());
    root_.reset();
    Setup_Ary.Clear();
    Db_Folder.clear();
  }
  // Keeps the order and any repeated name, so comparing the result shows a moved, missing or extra
  // parameter.
  static QStringList Names(const InsurerClientSim::Sent& s) {
    QStringList out;
    for (const auto& p : s.params) out << QString::fromLatin1(p.first);
    return out;
  }
  // An empty map creates the table without rows. A failed ASSERT_TRUE leaves only this helper; the
  // test itself goes on.
  void MakeM2(const QVariantMap& row) {
    auto db = Database::Open("C:\\QEL\\DB\\M2Result.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE IF NOT EXISTS M2Result (ymd TEXT, sujinjaJuminNo TEXT, sbrdnType TEXT, "
                         "ORGsbrdnType TEXT, ykiho1 TEXT, ykiho2 TEXT, ykiho3 TEXT, ykiho4 TEXT)",
                         {}));
    // Closed first, because Insert_Row is given the path and not this connection.
    db.reset();
    if (!row.isEmpty()) Insert_Row("C:\\QEL\\DB\\M2Result.mdb", "M2Result", row);
  }

  std::unique_ptr<TempRoot> root_;
  InsurerClientSim* sim_ = nullptr;
  Dialog_Script script_;
};

TEST_F(InsurerWs, MessagesCarryTheirParametersInOrderWithTheClockAndTheWorkstation) {
  // The values are given by position, so a field inserted into M1Request would shift those after
  // it. The blanks around the endpoint are there to be trimmed.
  M1Request m1{"  sim  ", "M1", "8005201234567", "홍길동", "12345678", "user", "pw", "10.0.0.7", "7001011234567", "20261216"};
  EXPECT_EQ(MedAid_Qualify(m1), 1);
  // Only some fields are set. The others must still be sent under their names, and msgType must
  // come out as "M3" without being set here.
  M3Request m3;
  m3.endpoint = "sim";
  m3.sujinjaJuminNo = "8005201234567";
  m3.sujinjaJuminNm = "홍길동";
  m3.ykiho = "12345678";
  m3.diagType = "2";
  m3.cfhcDmdAmt = "1500";
  m3.diagDt = "20261216";
  m3.loginId = "user";
  m3.password = "pw";
  m3.clientInfo = "10.0.0.7";
  m3.diagItem = "0100";
  EXPECT_EQ(MedAid_Approve(m3), 1);
  MedAid_Cancel(M5Request{"sim", "M5", "8005201234567", "12345678", "S202612160001", "user", "pw", "20261216",
                          "10.0.0.7", "7001011234567"});

  const auto& sent = sim_->Requests();
  // Stops the test before the indexes below could run past the list.
  ASSERT_EQ(sent.size(), 3);
  EXPECT_EQ(sent[0].kind, "Qualify");
  EXPECT_EQ(sent[0].endpoint, "sim");  // trimmed
  // The order sent differs from the order of the fields in M1Request: msgType comes third, and
  // "date" is added from the clock.
  EXPECT_EQ(Names(sent[0]), QStringList({"sujinjaJuminNo", "sujinjaJuminNm", "msgType", "ykiho", "loginId", "password",
                                         "clientInfo", "operatorJuminNo", "date", "diagDt"}));
  EXPECT_EQ(Names(sent[1]),
            QStringList({"sujinjaJuminNo", "sujinjaJuminNm", "ykiho", "diagType", "payDdCnt", "tuyakDdCnt",
                         "selfPartBrdnAmt", "cfhcDmdAmt", "adminBrdnAmt", "mainSickSym", "diagDt", "prscGnoAdmin",
                         "sbrdnType", "cfhcCfrNo", "loginId", "password", "otherRequestYn", "date", "msgType",
                         "clientInfo", "operatorJuminNo", "diagItem"}));
  EXPECT_EQ(Names(sent[2]), QStringList({"sujinjaJuminNo", "ykiho", "cfhcCfrNo", "diagDt", "msgType", "loginId",
                                         "password", "date", "clientInfo", "operatorJuminNo"}));
  for (const auto& s : sent) {
    // "date" is the time of sending, day and time joined by a hyphen; the day of treatment travels
    // separately as "diagDt".
    EXPECT_EQ(s.Param("date"), "20261216-090507");
    EXPECT_EQ(s.Param("clientInfo"), "10.0.0.7");
  }
  // The name takes two bytes a character here, six in all, against nine in UTF-8.
  EXPECT_EQ(sent[0].Param("sujinjaJuminNm"), Cp949_Encode("홍길동"));  // code page 949 on the wire
  EXPECT_EQ(sent[1].Param("msgType"), "M3");
  EXPECT_EQ(sent[1].Param("diagItem"), "0100");
}

TEST_F(InsurerWs, AnswersAreReadIntoTheirRecordsAndScriptedOutcomesComeThrough) {
  M1Request m1{"sim", "M1", "8005201234567", "홍길동", "12345678", "user", "pw", "10.0.0.7", "", "20261216"};
  ASSERT_EQ(MedAid_Qualify(m1), 1);
  // The record is read before MedAid_Close and checked after it, so it must hold its own copies of
  // the values.
  const MedAid_QualifyRec q = MedAid_QualifyResult(1);
  MedAid_Close();
  EXPECT_EQ(q.messageCode, "IWS10001");
  EXPECT_EQ(q.sujinjaJuminNm, "홍길동");
  // The kind arrives as text and is turned into a number for its wording.
  EXPECT_EQ(q.qlfType, "7");
  EXPECT_EQ(QlfType_Text(q.qlfType.toInt()), "의료급여1종");
  EXPECT_EQ(q.message, "정상 처리되었습니다.");

  M3Request m3;
  m3.endpoint = "sim";
  m3.diagDt = "20261216";
  m3.cfhcDmdAmt = "1500";
  m3.loginId = "user";
  m3.password = "pw";
  ASSERT_EQ(MedAid_Approve(m3), 1);
  const MedAid_ApproveRec a = MedAid_ApproveResult(1);
  MedAid_Close();
  EXPECT_EQ(a.messageCode, "IWS20002");
  EXPECT_EQ(a.cfhcCfrNo, "00000000202612160000001");
  EXPECT_EQ(a.cfhcRem, "498500");

  // an answer already cancelled, and a send that brought nothing back (row 1 still read)
  sim_->Script({1, "EWS30004", {}, {}});
  // The scripted code comes back in place of the simulator's own answer.
  MedAid_Cancel(M5Request{"sim", "M5", "", "", "S202612160001", "user", "pw", "20261216", "", ""});
  EXPECT_EQ(MedAid_CancelResult(1).messageCode, "EWS30004");
  MedAid_Close();
  // A scripted value is given as code page 949 bytes, as it would arrive, and must be read back as
  // the same Korean text.
  sim_->Script({0, "", {{"message", Cp949_Encode("통신 오류")}}, {}});
  EXPECT_EQ(MedAid_Approve(m3), 0);
  EXPECT_EQ(MedAid_ApproveResult(1).message, "통신 오류");
  MedAid_Close();
  // A script serves one request only. This one gets the simulator's own answer to the approval
  // number "X".
  MedAid_Cancel(M5Request{"sim", "M5", "", "", "X", "user", "pw", "20261216", "", ""});
  EXPECT_EQ(MedAid_CancelResult(1).messageCode, "IWS30003");
  MedAid_Close();
  // no login: the service refuses
  m1.password.clear();
  MedAid_Qualify(m1);
  EXPECT_EQ(MedAid_QualifyResult(1).messageCode, "EWS00001");
  MedAid_Close();
  // Six requests were sent and each was followed by one MedAid_Close, so the requests do not close
  // anything by themselves.
  EXPECT_EQ(sim_->Closes(), 6);
}

TEST_F(InsurerWs, FieldValuesAreReadUpTo299BytesNeverInsideACharacter) {
  const QByteArray k = Cp949_Encode("가");
  // The lengths below count on two bytes for this character.
  ASSERT_EQ(k.size(), 2);
  // One byte and 149 characters make 1 + 2 * 149 = 299, which just fits. With 298 bytes in front,
  // byte 299 is only the first half of the character, so 298 remain. The value with a zero byte
  // needs its explicit length of 5, or it would end at "AB".
  const struct {
    QByteArray value;
    QString read;
  } cases[] = {
      {QByteArray(299, 'a'), QString(299, 'a')},                          // whole
      {QByteArray(310, 'b'), QString(299, 'b')},                          // cut
      {"c" + k.repeated(149), "c" + QString("가").repeated(149)},         // 299 bytes, double-byte
      {QByteArray(298, 'd') + k + "e", QString(298, 'd')},                // cut inside a character: dropped
      {QByteArray("AB\0CD", 5), "ABCD"},                                   // zero bytes removed
  };
  for (const auto& c : cases) {
    // The last list names the fields the simulated library leaves unwritten; cfhcRem must then
    // read as empty, not as leftover bytes.
    sim_->Script({1, "", {{"message", c.value}}, {"cfhcRem"}});
    MedAid_Qualify({"sim", "M1", "", "", "", "u", "p", "", "", ""});
    const MedAid_QualifyRec r = MedAid_QualifyResult(1);
    MedAid_Close();
    EXPECT_EQ(r.message, c.read) << c.value.left(8).toStdString();
    EXPECT_EQ(r.cfhcRem, "");  // left untouched by the library: reads empty
  }
  // The same removal applied to text that is already decoded.
  EXPECT_EQ(WsValue_Clean(QString("A") + QChar(0) + "B"), "AB");
}

TEST_F(InsurerWs, ANetworkTransportIsRefusedAPlainHttpEndpoint) {
  auto net = std::make_unique<NetworkSim>();
  // The client now owns the object; the pointer is kept to look at what it recorded.
  NetworkSim* n = net.get();
  Insurer_SetClient(std::move(net));
  M1Request m1{"http://medicare.example:1443/services/nhic?WSDL", "M1", "", "", "", "u", "p", "", "", ""};
  // The refusal comes before sending: the result is 0, the transport records no request, and the
  // user gets one message naming the scheme expected.
  EXPECT_EQ(MedAid_Qualify(m1), 0);
  EXPECT_TRUE(n->Requests().isEmpty());
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("https://"));
  EXPECT_TRUE(script_.Messages()[0].contains("Endpoint"));
  // Only the scheme changes, so it alone decides between refusal and sending.
  m1.endpoint = "https://medicare.example:1443/services/nhic?WSDL";
  EXPECT_EQ(MedAid_Qualify(m1), 1);
  EXPECT_EQ(n->Requests().size(), 1);
  // the simulator itself needs none, and the installed default names the insurer's address
  EXPECT_TRUE(MedAid_Endpoint().endsWith(":1443/services/nhic?WSDL"));
}

TEST_F(InsurerWs, AutoLoginHandsItsSecretsOverOnStandardInput) {
  QStringList started;
  QByteArray input;
  // Takes the place of starting the program: it notes the command line and the input, and returns
  // true as if the start had worked.
  Outside_StartInputHook = [&](const QString& program, const QStringList& args, const QByteArray& in) {
    started << program + " " + args.join(' ');
    input = in;
    return true;
  };
  const M1Request m1{"sim", "M1", "", "", "", "u", "p", "", "", ""};
  // off: neither started nor reported
  Npki_Pw = "certpw";
  // Row and password are set while the auto-login is off, which shows that the switch decides and
  // not the presence of a password.
  Npki_Row = 3;
  MedAid_Qualify(m1);
  EXPECT_TRUE(started.isEmpty());
  EXPECT_TRUE(script_.Messages().isEmpty());

  // on, program missing: the message, and the request goes on
  Npki_Auto = 1;
  // A missing program does not hold up the request: it still returns 1.
  EXPECT_EQ(MedAid_Qualify(m1), 1);
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_EQ(script_.Messages()[0],
            "자동 로그인 프로그램이 설치되어 있지 않습니다.\r\n\r\n경로 : c:\\qel\\npki\\NpkiAutoLogin.exe");
  EXPECT_EQ(script_.Shown().back().title, "에러..");
  EXPECT_TRUE(started.isEmpty());

  // installed: the row as its argument, access word and password only on its input
  root_->WriteFile("c:\\qel\\npki\\NpkiAutoLogin.exe", "x");
  MedAid_Qualify(m1);
  ASSERT_EQ(started.size(), 1);
  EXPECT_EQ(started[0], "c:\\qel\\npki\\NpkiAutoLogin.exe 3");
  EXPECT_FALSE(started[0].contains("certpw"));
  // The first line is empty here but keeps its line end, so the password is still on the second
  // line.
  EXPECT_EQ(input, "\ncertpw\n");
  // The password must not turn up in any dialog text either.
  for (const auto& d : Dialog_Log()) EXPECT_FALSE(d.text.contains("certpw"));
}

TEST_F(InsurerWs, DayCoPaymentKindAndSelectedClinicFromTheDaysAnswers) {
  // The table exists but has no rows, so the lookup has to answer with the text "NULL".
  MakeM2({});
  EXPECT_EQ(M2Result_SbrdnType("20261216", "800520-1234567"), "NULL");
  EXPECT_EQ(SbrdnType_Text(M2Result_SbrdnType("20261216", "8005201234567")),
            "자격조회 기록이 없습니다(의료급여 1종 환자의 외래진료)");
  Insert_Row("C:\\QEL\\DB\\M2Result.mdb", "M2Result",
             {{"ymd", "20261216"}, {"sujinjaJuminNo", "8005201234567"}, {"sbrdnType", "m003"}, {"ORGsbrdnType", "M003"},
              {"ykiho1", ""}, {"ykiho2", ""}, {"ykiho3", ""}, {"ykiho4", ""}});
  // The blanks in "M001 " and " 12345678" are deliberate: the second clinic must still match this
  // institution's number.
  Insert_Row("C:\\QEL\\DB\\M2Result.mdb", "M2Result",
             {{"ymd", "20261216"}, {"sujinjaJuminNo", "7001011234567"}, {"sbrdnType", "M001"}, {"ORGsbrdnType", "M001 "},
              {"ykiho1", "99999999"}, {"ykiho2", " 12345678"}, {"ykiho3", ""}, {"ykiho4", ""}});
  // The only clinic named is 99999999, not the 12345678 from SetUp, so the check has to report
  // this patient.
  Insert_Row("C:\\QEL\\DB\\M2Result.mdb", "M2Result",
             {{"ymd", "20261216"}, {"sujinjaJuminNo", "6001011234567"}, {"sbrdnType", "B002"}, {"ORGsbrdnType", "B002"},
              {"ykiho1", "99999999"}, {"ykiho2", ""}, {"ykiho3", ""}, {"ykiho4", ""}});
  // The number is asked for with a hyphen and stored without one, and the kind comes back in
  // capitals.
  EXPECT_EQ(M2Result_SbrdnType("20261216", "800520-1234567"), "M003");
  EXPECT_EQ(M2Result_SbrdnType("20261215", "8005201234567"), "NULL");
  EXPECT_FALSE(SelClinic_Check("20261216", "8005201234567"));  // not a selected-clinic kind
  EXPECT_FALSE(SelClinic_Check("20261216", "7001011234567"));  // this institution is one of them
  EXPECT_TRUE(SelClinic_Check("20261216", "6001011234567"));   // bound elsewhere
  EXPECT_FALSE(SelClinic_Check("20261215", "6001011234567"));  // no answer that day
  // Numbers without a wording give an empty text.
  for (int t : {0, 3, 10}) EXPECT_EQ(QlfType_Text(t), "") << t;
  EXPECT_EQ(QlfType_Text(5), "직장가입자");
}

}  // namespace
}  // namespace qel::test
