// The eligibility window's answer held to its fields before it is applied: damaged copies of the insurer
// simulator's real answers (letters, escapes, tabs, unreadable bytes, digits dropped or added, impossible
// dates, split lines) are told by one message naming the field, and nothing of them reaches the
// reception's boxes; a sound answer is applied. QEL_M1_FUZZ sets the number of damaged answers.
#include <QComboBox>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <random>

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
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/mask_edit.h"
#include "reception/person_checks.h"
#include "reception/reception_globals.h"
#include "services/insurer/frm_new_nhic.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/answer_oracle.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace insurer_answer_fuzz {

const QString kJumin = "8005201234567";

// The reception's registration controls in small: an empty patient.
struct Reception {
  QLineEdit name;
  MaskEdBox visitDate, jumin, insuredJumin;
  QComboBox kind, special;
  Spread ins{kInsRows, 7};
  Reception() {
    for (int i = 0; i < 6; ++i) kind.addItem(QString::number(i));
    for (int i = 0; i < 4; ++i) special.addItem(QString::number(i));
    visitDate.SetText("20261216");
    jumin.SetText(kJumin);
  }
  NhicApplyTarget Target() { return {&name, &visitDate, &jumin, &insuredJumin, &kind, &special, &ins}; }
};

using answer_oracle::Clean;
using answer_oracle::Digits;
using answer_oracle::Day;

// What of the applied values breaks its field (the boxes after 적용), "" when all hold.
QString Garbage(Reception& r) {
  QStringList bad;
  if (!Clean(r.name.text(), 12)) bad << "name";
  if (!Digits(QString(r.jumin.Text()).remove('-'), 13, 13)) bad << "jumin";
  if (!Day(InsDate_Value(r.ins.GetText(kInsRows, kInsDate)))) bad << "date";
  if (!Digits(Trim(r.ins.GetText(kInsRows, kInsCode)), 0, 15)) bad << "code";
  if (!Digits(Trim(r.ins.GetText(kInsRows, kInsCard)), 0, 15)) bad << "card";
  if (!Clean(r.ins.GetText(kInsRows, kInsPnm), 12)) bad << "pnm";
  return bad.join(',');
}

class InsurerAnswerFuzz : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Db_Folder = "C:\\QEL\\DB";
    Setup_Ary(2) = "12345678";
    Setup_Ary(21) = "C:\\QEL\\DB\\JOHAP";
    WsLogin_Id = "id";
    WsLogin_Pw = "pw";
    Local_IP = "10.0.0.5";
    Clock_Set(QDateTime(QDate(2026, 12, 16), QTime(10, 0)));
    Clear_NhicCall();
    ChartIni_Put("자격조회", "담당자", "1");
    auto sim = std::make_unique<InsurerClientSim>();
    sim_ = sim.get();
    Insurer_SetClient(std::move(sim));
    DbError e;
    ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M2Result, "C:\\QEL\\DB\\M2Result", &e)) << e.text.toStdString();
    ASSERT_TRUE(Database::Open(Employee_Path(), Database::Create));
    ASSERT_TRUE(Employee_Save({{1, "김담당", "8001011234561"}}));
  }
  void TearDown() override {
    Insurer_SetClient(nullptr);
    WsLogin_Id.clear();
    WsLogin_Pw.clear();
    Local_IP.clear();
    Clear_NhicCall();
    Clock_Set(QDateTime());
    root_.reset();
    Db_Folder.clear();
    Setup_Ary.Clear();
  }
  // The window asks for the patient, the simulator answering with fields over its own; 적용 pressed.
  // The messages shown.
  QStringList Ask(Reception& r, const QMap<QByteArray, QByteArray>& fields) {
    Clear_NhicCall();
    NhicCall.Jumin = kJumin;
    NhicCall.Name = "홍길동";
    NhicCall.Date = "20261216";
    InsurerClientSim::Scripted s;
    s.fields = fields;
    sim_->Script(s);
    Dialog_Script script;
    FrmNewNhic w;
    w.Target = r.Target();
    w.Form_Load();
    w.Form_Activate();
    // 적용 pressed whenever the window shows an answer (one refused at the exchange shows none)
    if (!Trim(w.INFO[1]->text()).isEmpty()) w.Button_Excute_Click(0);
    w.Form_Unload();
    return script.Messages();
  }
  // Rows of the day's answers (M2Result.mdb), emptied after the count.
  static int M2Rows() {
    auto db = Database::Open("C:\\QEL\\DB\\M2Result.mdb", Database::ReadWrite);
    const int n = db ? db->Scalar("SELECT count(*) FROM M2Result").toInt() : -1;
    if (db) db->Exec("DELETE FROM M2Result");
    return n;
  }
  std::unique_ptr<TempRoot> root_;
  InsurerClientSim* sim_ = nullptr;
};

// The simulator's two real answers: a medical-aid patient (its own rules) and a health-insurance
// subscriber's dependant with the card number a real insurer adds.
const QMap<QByteArray, QByteArray> kAid{{"qlfChwidukDt", "20200101"}, {"protAdminSym", "1168000"}};
QMap<QByteArray, QByteArray> Health() {
  return {{"qlfType", "5"}, {"qlfChwidukDt", "20150301"}, {"protAdminSym", "31100001"}, {"asylmSym", "40512345678"},
          {"sedaejuNm", Cp949_Encode(QString("홍아버지"))}};
}

TEST_F(InsurerAnswerFuzz, SoundAnswersAreApplied) {
  for (const auto& fields : {kAid, Health()}) {
    Reception r;
    auto f = fields;
    f["sujinjaJuminNo"] = kJumin.toLatin1();
    f["sujinjaJuminNm"] = Cp949_Encode(QString("홍길동"));
    const QStringList shown = Ask(r, f);
    EXPECT_TRUE(shown.isEmpty()) << shown.join('|').toStdString();
    EXPECT_EQ(NhicCall.Done, -1);
    EXPECT_EQ(r.name.text(), "홍길동");
    EXPECT_EQ(Garbage(r), "");
    EXPECT_EQ(r.ins.GetText(kInsRows, kInsCode), QString(f["protAdminSym"]));
    // the medical-aid answer is kept as the day's (the health-insurance one registers nothing)
    EXPECT_EQ(M2Rows(), f.value("qlfType", "7") == "7" ? 1 : 0);
  }
}

TEST_F(InsurerAnswerFuzz, DamagedAnswersAreToldAndNothingIsApplied) {
  const int n = qEnvironmentVariableIsSet("QEL_M1_FUZZ") ? qEnvironmentVariableIntValue("QEL_M1_FUZZ") : 200;
  std::mt19937 rng(169);
  auto pick = [&](int k) { return int(rng() % unsigned(k)); };
  const QList<QByteArray> names{"sujinjaJuminNo", "sujinjaJuminNm", "qlfType", "qlfChwidukDt",
                                "sedaejuNm",      "protAdminSym",   "asylmSym",       "sbrdnType"};
  int applied = 0, garbage = 0, told = 0, silent = 0;
  for (int i = 0; i < n; ++i) {
    auto f = i % 2 ? Health() : kAid;
    f["sujinjaJuminNo"] = kJumin.toLatin1();
    f["sujinjaJuminNm"] = Cp949_Encode(QString("홍길동"));
    if (!f.contains("sedaejuNm")) f["sedaejuNm"] = f["sujinjaJuminNm"];
    if (!f.contains("qlfType")) f["qlfType"] = "7";
    if (i % 2 == 0) f["sbrdnType"] = "M003";
    const QByteArray field = names[pick(int(names.size()))];
    QByteArray v = f.value(field);
    const int at = v.isEmpty() ? 0 : pick(int(v.size()) + 1);
    const int kind = pick(8);
    switch (kind) {
      case 0: v.insert(at, char('A' + pick(26))); break;             // a letter
      case 1: v.insert(at, '\x1b'); break;                            // an escape
      case 2: v.insert(at, '\t'); break;                              // a pasted tab
      case 3: v.insert(at, pick(2) ? "\xff" : "\x80"); break;         // a byte the code page cannot read
      case 4: if (!v.isEmpty()) v.remove(pick(int(v.size())), 1); break;  // a digit dropped
      case 5: v.insert(at, char('0' + pick(10))); break;              // a digit added
      case 6: v = pick(2) ? "20261332" : "20260230"; break;           // an impossible date
      default: v.insert(at, "\r\n"); break;                           // a split line
    }
    f[field] = v;
    Reception r;
    const QStringList shown = Ask(r, f);
    const int kept = M2Rows();
    const bool put = NhicCall.Done == -1 || !r.name.text().isEmpty();
    const QString bad = put ? Garbage(r) : QString();
    applied += put ? 1 : 0;
    if (!bad.isEmpty()) {
      ++garbage;
      ADD_FAILURE() << "case " << i << " field " << field.constData() << " kind " << kind << " applied garbage: "
                    << bad.toStdString();
    }
    if (put) continue;
    // not applied: told (at the answer, and again at 적용), and not kept as the day's answer
    if (kept > 0) ADD_FAILURE() << "case " << i << " kept as the day's answer";
    if (!shown.isEmpty() && shown.size() <= 2) ++told;
    else {
      ++silent;
      ADD_FAILURE() << "case " << i << " not applied with " << shown.size() << " messages: " << shown.join('|').toStdString();
    }
  }
  std::printf("insurer answer fuzz: %d damaged, %d applied (%d with garbage), %d told, %d silent\n", n, applied, garbage,
              told, silent);
}

// The message names the field of the damage.
TEST_F(InsurerAnswerFuzz, TheMessageNamesTheField) {
  const struct {
    const char* field;
    QByteArray value;
    const char* named;
  } cases[] = {
      {"protAdminSym", "6ED7WHRJ", "조합기호(6ED7WHRJ)"},
      {"asylmSym", "405\x1b" "12", "증번호"},
      {"sedaejuNm", "\xc8\xab\t", "가입자명"},
      {"sujinjaJuminNm", "\xc8\xab\xff", "수진자명"},
      {"qlfChwidukDt", "20261332", "취득일(20261332)"},
      {"qlfType", "5X", "자격구분"},
      {"sbrdnType", "M0\x1b" "3", "본인부담구분"},
      // the rest of what the day's answer keeps
      {"cfhcRem", "50O000", "건강생활유지비 잔액(50O000)"},
      {"yoyangNm1", "\xbc\xad\x1b", "선택기관이름1"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.field);
    Reception r;
    auto f = Health();
    f["sujinjaJuminNo"] = kJumin.toLatin1();
    f["sujinjaJuminNm"] = Cp949_Encode(QString("홍길동"));
    f[c.field] = c.value;
    const QStringList shown = Ask(r, f);
    // told when the answer comes, and again at 적용
    ASSERT_EQ(shown.size(), 2) << shown.join('|').toStdString();
    EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.named))) << shown[0].toStdString();
    EXPECT_EQ(shown[1], shown[0]);
    EXPECT_EQ(M2Rows(), 0);
    EXPECT_NE(NhicCall.Done, -1);
    EXPECT_EQ(r.name.text(), "");
    EXPECT_EQ(r.ins.GetText(kInsRows, kInsCode), "");
    EXPECT_EQ(r.special.currentIndex(), 0);
  }
}

}  // namespace insurer_answer_fuzz
}  // namespace qel::test
