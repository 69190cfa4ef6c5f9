// The approval window's answers held to their fields before anything of them is shown or stored: damaged
// copies of the insurer simulator's real eligibility ("M1") and approval ("M3") answers (letters, escapes,
// tabs, unreadable bytes, digits dropped or added, impossible dates, split lines, over-long values) are
// told by one message naming the field, and nothing of them reaches the window's boxes or M3Approval.
// QEL_M3_FUZZ sets the number of damaged answers.
#include <QLineEdit>
#include <QPushButton>
#include <gtest/gtest.h>

#include <random>

#include "core/ini_files.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/staff_register.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/outside/insurer_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/reception_globals.h"
#include "services/insurer/medaid_forms.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/answer_oracle.h"
#include "tests/support/db_rows.h"
#include "tests/support/visit_root.h"

namespace qel::test {
namespace medaid_answer_fuzz {

const QString kM3 = "C:\\QEL\\DB\\M3Approval.mdb";
const QString kJumin = "8005201234567";

// The simulator answering each message kind as scripted for it.
class KindSim : public InsurerClientSim {
 public:
  QMap<QString, Scripted> next;
  int16_t WS_Qualify(const QByteArray& e) override { Take("Qualify"); return InsurerClientSim::WS_Qualify(e); }
  int16_t WS_Approval(const QByteArray& e) override { Take("Approval"); return InsurerClientSim::WS_Approval(e); }

 private:
  void Take(const QString& kind) {
    if (next.contains(kind)) Script(next.take(kind));
  }
};

using answer_oracle::Clean;
using answer_oracle::Digits;
using answer_oracle::Code;

class MedAidAnswerFuzz : public VisitRootTest {
 protected:
  void SetUp() override {
    VisitRootTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Db_Person = Setup_Ary(26);
    Db_Chart = Setup_Ary(30);
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(2) = "12345678";
    Setup_Ary(12) = "01";
    Setup_Ary(553) = "2";
    WsLogin_Id = "id";
    WsLogin_Pw = "pw";
    Local_IP = "10.0.0.5";
    Clock_Set(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    ChartIni_Put("자격조회", "담당자", "1");
    auto sim = std::make_unique<KindSim>();
    sim_ = sim.get();
    Insurer_SetClient(std::move(sim));
    DbError e;
    ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M2Result, "C:\\QEL\\DB\\M2Result", &e)) << e.text.toStdString();
    ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M3Approval, "C:\\QEL\\DB\\M3Approval", &e)) << e.text.toStdString();
    ASSERT_TRUE(Create_M3Trans("C:\\QEL\\DB"));
    ASSERT_TRUE(Database::Open(Employee_Path(), Database::Create));
    ASSERT_TRUE(Employee_Save({{1, "김담당", "8001011234561"}}));
    MakeMasters();
    MakeChart("2612");
    MakeList("2026");
    MakePerson();
    // chart 100's class-1 medical-aid visit of 2026-12-16
    Insert_Row(ChartPath("2612"), "slip",
               {{"Key", "20261216100^01"}, {"code", "100"}, {"YMD", "20261216"}, {"No", "01"}, {"gb1", 2},
                {"gb3", 0}, {"Jumin", kJumin}, {"Nm", "홍길동"}, {"Johap", "5000"}, {"Tot", 12000}, {"bu", 1500},
                {"Cho", 10500}});
    Insert_Row(ChartPath("2612"), "DisDay",
               {{"Key", "100^01^20261216"}, {"code", "100"}, {"YMD", "20261216"}, {"code1", "j00.1"}});
    Insert_Row(ListPath("2026"), "list", {{"Key", "20261216100"}, {"code", "100"}, {"BiPrice", 0}, {"OdPrice", 4500}});
  }
  void TearDown() override {
    Insurer_SetClient(nullptr);
    WsLogin_Id.clear();
    WsLogin_Pw.clear();
    Local_IP.clear();
    Clock_Set(QDateTime());
    Db_Folder.clear();
    VisitRootTest::TearDown();
  }
  // The window opened for the visit with the answers given, the request pressed when it may be.
  // What the window showed of the eligibility answer; the messages.
  struct Run {
    QStringList boxes;
    QStringList messages;
  };
  Run Ask(const QMap<QByteArray, QByteArray>& m1, const QMap<QByteArray, QByteArray>& m3) {
    InsurerClientSim::Scripted q, a;
    q.fields = m1;
    a.fields = m3;
    sim_->next["Qualify"] = q;
    sim_->next["Approval"] = a;
    Dialog_Script script;
    Run r;
    FrmMedicalNo w;
    w.SetValue("100", "20261216", 1, "", false);
    w.Form_Load();
    for (int i : {0, 1, 2, 3, 4, 5}) r.boxes << w.sINFO[size_t(i)]->text();
    if (w.Button_Request[0]->isEnabled()) w.Button_Request_Click(0);
    r.messages = script.Messages();
    return r;
  }
  static QVariantMap Stored() {
    auto db = Database::Open(kM3, Database::ReadWrite);
    QVariantMap row;
    if (!db) return row;
    Query q(*db, "SELECT * FROM M3Approval");
    if (q.Ok() && q.Next())
      for (const char* c : {"Ret_cfhcCfrNo", "Ret_AdmType", "Ret_selfPartBrdnAmt", "Ret_cfhcDmdAmt", "Ret_cfhcRem",
                            "Ret_messageCode", "Ret_message", "protAdminSym", "M2yoyangNm", "ykiho", "Tjcode"})
        row[c] = q.Value(c).toString();
    db->Exec("DELETE FROM M3Approval");
    return row;
  }
  // What of the shown or stored values breaks its field, "" when all hold.
  static QString Garbage(const Run& r, const QVariantMap& row) {
    QStringList bad;
    if (!r.boxes[0].isEmpty() && !Digits(r.boxes[0], 13, 13)) bad << "jumin";
    if (!Clean(r.boxes[1], 40)) bad << "name";
    if (!Clean(r.boxes[3], 100)) bad << "kind";
    if (!Clean(r.boxes[4], 210)) bad << "clinics";
    if (!Digits(r.boxes[5], 0, 15)) bad << "balance";
    if (row.isEmpty()) return bad.join(',');
    auto s = [&](const char* c) { return Trim(row.value(c).toString()); };
    if (!Code(s("Ret_cfhcCfrNo"), 1, 23)) bad << "cfr";
    if (!Code(s("Ret_AdmType"), 0, 2)) bad << "admType";
    for (const char* c : {"Ret_selfPartBrdnAmt", "Ret_cfhcDmdAmt", "Ret_cfhcRem"})
      if (!Digits(s(c), 0, 15)) bad << c;
    if (!Code(s("Ret_messageCode"), 0, 10)) bad << "code";
    if (!Clean(s("Ret_message"), 255)) bad << "message";
    if (!Digits(s("protAdminSym"), 0, 11)) bad << "protAdminSym";
    if (!Digits(s("ykiho"), 0, 8)) bad << "ykiho";
    if (!Code(s("Tjcode"), 0, 4)) bad << "Tjcode";
    return bad.join(',');
  }
  KindSim* sim_ = nullptr;
};

// The simulator's real answers for the visit: the eligibility of a class-1 patient of a selected clinic
// elsewhere, and its approval.
QMap<QByteArray, QByteArray> RealM1() {
  return {{"sujinjaJuminNo", kJumin.toLatin1()}, {"sujinjaJuminNm", Cp949_Encode(QString("홍길동"))},
          {"ykiho", "12345678"},                 {"qlfType", "7"},
          {"qlfChwidukDt", "20260101"},          {"sedaejuNm", Cp949_Encode(QString("홍길동"))},
          {"protAdminSym", "1168000"},           {"sbrdnType", "M001"},
          {"cfhcRem", "500000"},                 {"ykiho1", "99999999"},
          {"yoyangNm1", Cp949_Encode(QString("서울의원"))}};
}
QMap<QByteArray, QByteArray> RealM3() {
  return {{"sujinjaJuminNo", kJumin.toLatin1()}, {"ykiho", "12345678"},     {"admType", "01"},
          {"cfhcCfrNo", "S202612160001"},        {"selfPartBrdnAmt", "0"},  {"cfhcDmdAmt", "1500"},
          {"cfhcRem", "498500"},                 {"messageCode", "IWS20002"},
          {"message", Cp949_Encode(QString("정상 처리되었습니다."))}};
}

TEST_F(MedAidAnswerFuzz, SoundAnswersAreShownAndStored) {
  const Run r = Ask(RealM1(), RealM3());
  EXPECT_EQ(r.messages, QStringList{"진료확인번호를 정상적으로 요청하였으며, 승인기록 저장이 완료되었습니다."});
  EXPECT_EQ(r.boxes[4], "서울의원");
  const QVariantMap row = Stored();
  EXPECT_EQ(Trim(row.value("Ret_cfhcCfrNo").toString()), "S202612160001");
  EXPECT_EQ(Garbage(r, row), "");
}

TEST_F(MedAidAnswerFuzz, DamagedAnswersAreToldAndNothingIsKept) {
  const int n = qEnvironmentVariableIsSet("QEL_M3_FUZZ") ? qEnvironmentVariableIntValue("QEL_M3_FUZZ") : 200;
  std::mt19937 rng(1104);
  auto pick = [&](int k) { return int(rng() % unsigned(k)); };
  int applied = 0, garbage = 0, told = 0, silent = 0;
  for (int i = 0; i < n; ++i) {
    auto m1 = RealM1();
    auto m3 = RealM3();
    auto& f = i % 2 ? m3 : m1;  // every other case damages the approval
    const QList<QByteArray> names = f.keys();
    const QByteArray field = names[pick(int(names.size()))];
    QByteArray v = f.value(field);
    const int at = v.isEmpty() ? 0 : pick(int(v.size()) + 1);
    const int kind = pick(9);
    switch (kind) {
      case 0: v.insert(at, char('A' + pick(26))); break;                 // a letter
      case 1: v.insert(at, '\x1b'); break;                                // an escape
      case 2: v.insert(at, '\t'); break;                                  // a pasted tab
      case 3: v.insert(at, pick(2) ? "\xff" : "\x80"); break;             // a byte the code page cannot read
      case 4: if (!v.isEmpty()) v.remove(pick(int(v.size())), 1); break;  // a character dropped
      case 5: v.insert(at, char('0' + pick(10))); break;                  // a digit added
      case 6: v = pick(2) ? "20261332" : "20260230"; break;               // an impossible date
      case 7: v = QByteArray(30 + pick(250), '9'); break;                 // an over-long value
      default: v.insert(at, "\r\n"); break;                               // a split line
    }
    f[field] = v;
    const Run r = Ask(m1, m3);
    const QVariantMap row = Stored();
    const bool put = !row.isEmpty() || !r.boxes[0].isEmpty();
    const QString bad = Garbage(r, row);
    applied += put ? 1 : 0;
    if (!bad.isEmpty()) {
      ++garbage;
      ADD_FAILURE() << "case " << i << " field " << field.constData() << " kind " << kind << " kept garbage: "
                    << bad.toStdString();
    }
    if (!row.isEmpty()) continue;
    // nothing stored: told once
    if (r.messages.size() == 1) ++told;
    else {
      ++silent;
      ADD_FAILURE() << "case " << i << " field " << field.constData() << " not stored with " << r.messages.size()
                    << " messages: " << r.messages.join('|').toStdString();
    }
  }
  std::printf("approval answer fuzz: %d damaged, %d applied (%d with garbage), %d told, %d silent\n", n, applied,
              garbage, told, silent);
}

// The message names the field of the damage, and nothing is stored.
TEST_F(MedAidAnswerFuzz, TheMessageNamesTheField) {
  const struct {
    bool approval;
    const char* field;
    QByteArray value;
    const char* named;
  } cases[] = {
      {false, "cfhcRem", "50O000", "건강생활유지비 잔액(50O000)"},
      {false, "yoyangNm1", "\xbc\xad\x1b", "선택기관이름1"},
      {false, "ykiho1", "9999999X", "선택기관기호1(9999999X)"},
      {false, "protAdminSym", "116800000001", "조합기호(116800000001)"},
      {true, "cfhcCfrNo", "S20261216\t0001", "진료확인번호"},
      {true, "cfhcCfrNo", "", "진료확인번호"},
      {true, "cfhcDmdAmt", "15OO", "건강생활유지비 청구액(15OO)"},
      {true, "admType", "\xff", "승인구분"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    auto m1 = RealM1();
    auto m3 = RealM3();
    (c.approval ? m3 : m1)[c.field] = c.value;
    const Run r = Ask(m1, m3);
    ASSERT_EQ(r.messages.size(), 1) << r.messages.join('|').toStdString();
    EXPECT_TRUE(r.messages[0].contains(QString::fromUtf8(c.named))) << r.messages[0].toStdString();
    EXPECT_TRUE(Stored().isEmpty());
    if (!c.approval) EXPECT_EQ(r.boxes[0], "");
  }
}

}  // namespace medaid_answer_fuzz
}  // namespace qel::test
