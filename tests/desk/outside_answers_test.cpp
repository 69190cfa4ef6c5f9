// Outside answers of the desk held to their layouts before anything of them is stored: damaged
// copies of what the card terminal's and the cash-receipt client's simulators really answer (letters,
// escapes, tabs, unreadable bytes, digits dropped or added, impossible dates, split and cut values,
// empty fields), and answers about another person or approval. QEL_ANSWER_FUZZ=n runs n cases each.
#include <QElapsedTimer>
#include <QNetworkDatagram>
#include <QRandomGenerator>
#include <QTest>
#include <QUdpSocket>

#include <functional>

#include "core/answer_fields.h"
#include "desk/card/card_sungin.h"
#include "desk/cashreceipt/cash_receipt_job.h"
#include "desk/cashreceipt/direct_requests.h"
#include "desk/cashreceipt/payment_records.h"
#include "desk/cashreceipt/relay_channel.h"
#include "desk/prescription/pds_message.h"
#include "platform/io/relay_fake.h"
#include "platform/outside/cash_receipt_client.h"
#include "tests/support/cash_receipt_sim.h"
#include "platform/win/codepage.h"
#include "reception/relay_reply.h"
#include "tests/desk/card_fixture.h"
#include "tests/desk/relay_rig.h"

namespace qel::test {
namespace outside_answers_test {

int Fuzz_Count(int ci) {
  const int n = qEnvironmentVariableIntValue("QEL_ANSWER_FUZZ");
  return n > 0 ? n : ci;
}

// What a stored text may not hold, whatever its field: a control character, a character code page 949
// cannot write or U+FFFD left by an unreadable byte.
bool Garbage_Text(const QString& t) {
  for (QChar c : t)
    if (c.unicode() < 0x20 || c.unicode() == 0x7F || c == QChar::ReplacementCharacter ||
        c.category() == QChar::Other_PrivateUse)
      return true;
  return Cp949_Decode(Cp949_Encode(t)) != t;
}

bool Real_Ymd6(const QString& t) {
  if (t.size() != 6) return false;
  for (QChar c : t)
    if (!c.isDigit()) return false;
  return QDate(2000 + t.left(2).toInt(), t.mid(2, 2).toInt(), t.mid(4, 2).toInt()).isValid();
}

// The damages a value can suffer on its way back from an outside program, applied to the bytes it
// really holds. Each keeps what it damages recognisable for the trace.
enum Damage { Letter, Escape, Tab, Unreadable, LoneLead, DigitDropped, DigitAdded, BadDate, Split, Cut, Empty,
              AfterNul, kDamages };
const char* const kDamageNames[] = {"letter", "escape", "tab", "unreadable", "lone lead", "digit dropped",
                                    "digit added", "impossible date", "split", "cut", "empty", "after NUL"};

QByteArray Damaged(QByteArray v, Damage d, QRandomGenerator& rnd) {
  const int at = v.isEmpty() ? 0 : int(rnd.bounded(qint64(v.size())));
  switch (d) {
    case Letter:
      if (v.isEmpty()) return "X";
      v[at] = 'X';
      return v;
    case Escape:
      return v.insert(at, '\x1b');
    case Tab:
      return v.insert(at, '\t');
    case Unreadable:
      return v.insert(at, '\xff');
    case LoneLead:
      return v.insert(at, "\xb0\x31", 2);
    case DigitDropped:
      return v.isEmpty() ? v : v.remove(at, 1);
    case DigitAdded:
      return v.insert(at, '7');
    case BadDate:
      return v.size() >= 6 ? QByteArray("261345") + v.mid(6) : QByteArray("000000");
    case Split:
      return v.insert(at, "\r\n");
    case Cut:
      return v.left(v.size() / 2);
    case Empty:
      return {};
    case AfterNul:
      return v + QByteArray("\0A1", 3);
    case kDamages:
      break;
  }
  return v;
}

// --- the card terminal -------------------------------------------------------------------------

// The simulator's answer with one returned buffer damaged; another approval number on request.
class DamagingPos : public FdikPosSim {
 public:
  int field = -1;  // 0 approval number ... 14 order number
  Damage damage = Letter;
  quint32 seed = 1;
  QByteArray otherApproval;

  int16_t FDIK_GetResponseRefData(QByteArray& no, QByteArray& date, QByteArray& msg) override {
    FdikPosSim::FDIK_GetResponseRefData(no, date, msg);
    if (!otherApproval.isEmpty()) Fdik_FillBuffer(no, otherApproval);
    Hit(0, no), Hit(1, date), Hit(2, msg);
    return 0;
  }
  int16_t FDIK_GetCardInfoData(QByteArray& a, QByteArray& b, QByteArray& c, QByteArray& d, QByteArray& e) override {
    FdikPosSim::FDIK_GetCardInfoData(a, b, c, d, e);
    Hit(3, a), Hit(4, b), Hit(5, c), Hit(6, d), Hit(7, e);
    return 0;
  }
  int16_t FDIK_GetCreditEtcData(QByteArray& a, QByteArray& b, QByteArray& c, QByteArray& d, QByteArray& e,
                                QByteArray& f) override {
    FdikPosSim::FDIK_GetCreditEtcData(a, b, c, d, e, f);
    Hit(8, a), Hit(9, b), Hit(10, c), Hit(11, d), Hit(12, e), Hit(13, f);
    return 0;
  }
  int16_t FDIK_GetOrderNumber(QByteArray& o) override {
    FdikPosSim::FDIK_GetOrderNumber(o);
    Hit(14, o);
    return 0;
  }

 private:
  void Hit(int n, QByteArray& buffer) {
    if (n != field) return;
    QRandomGenerator rnd(seed);
    const qsizetype nul = buffer.indexOf('\0');
    const QByteArray value = nul < 0 ? buffer : buffer.left(nul);
    const QByteArray bad = Damaged(value, damage, rnd);
    // the library writes into the caller's buffer without changing its size
    for (int i = 0; i < buffer.size(); ++i) buffer[i] = i < bad.size() ? bad[i] : '\0';
  }
};

class CardAnswers : public CardTest {
 public:
  void SetUp() override {
    CardTest::SetUp();
    auto pos = std::make_unique<DamagingPos>();
    bad_ = pos.get();
    Fdik_SetPos(std::move(pos));
  }
  DamagingPos* bad_ = nullptr;

  // The stored approval's returned fields that break their layout, by name.
  static QStringList Garbage_Of(const CardApproval& r) {
    QStringList bad;
    const std::pair<const char*, QString> texts[] = {
        {"승인번호", r.SungIn_Number_T}, {"승인메시지", r.SungIn_Msg_T}, {"카드명", r.Card_Name_T},
        {"발급사코드", r.BalKub_Code_T},  {"발급사명", r.BalKub_Name_T},   {"매입사코드", r.MeIp_Code_T},
        {"매입사명", r.MeIp_Name_T},      {"응답코드", r.Card_ResCode_T},   {"가맹점번호", r.Member_Number_T},
        {"DDC", r.DDC_Flag_T},            {"DDC번호", r.DDC_Number_T},      {"잔액", r.GiftBalance_T},
        {"Notice", r.Notice_T},           {"주문번호", r.Order_Number_T},   {"승인일자", r.SungIn_YMD_T}};
    for (const auto& [name, value] : texts)
      if (Garbage_Text(value)) bad << QString::fromUtf8(name);
    if (!r.SungIn_YMD_T.isEmpty() && !Real_Ymd6(r.SungIn_YMD_T)) bad << QStringLiteral("승인일자(날짜 아님)");
    return bad;
  }
};

TEST_F(CardAnswers, EveryReturnedFieldIsHeldToItsLayoutBeforeTheApprovalIsStored) {
  const int n = Fuzz_Count(300);
  int garbage = 0, told = 0, slow = 0;
  for (int i = 0; i < n; ++i) {
    bad_->field = i % 15;
    bad_->damage = Damage((i / 15) % kDamages);
    bad_->seed = quint32(i + 1);
    SCOPED_TRACE(QString("case %1: field %2, %3").arg(i).arg(bad_->field).arg(kDamageNames[bad_->damage]).toStdString());
    script_ = std::make_unique<Dialog_Script>();
    // one visit each: a damaged number must not make two approvals one row
    Fill_Approval(QString::number(1000 + i), "20261217", 15000);
    QElapsedTimer t;
    t.start();
    // the network approved whatever the answer holds: the approval is stored
    ASSERT_TRUE(Fdik_CreditApprove(false));
    const CardWrite w = CardSungIn_Write();
    if (t.elapsed() > 5000) ++slow;
    ASSERT_TRUE(w == CardWrite::Stored || w == CardWrite::Flagged);
    const QStringList bad = Garbage_Of(Rec_CardApproval);
    if (!bad.isEmpty()) {
      ++garbage;
      ADD_FAILURE() << "stored with garbage in " << bad.join(", ").toStdString();
    }
    if (w == CardWrite::Flagged) {
      ++told;
      ASSERT_EQ(Messages().size(), 1);
      // the message names the answer and the field
      EXPECT_TRUE(Messages()[0].contains("카드사 승인 응답의 ")) << Messages()[0].toStdString();
    }
  }
  std::printf("card answers: %d damaged, %d stored with garbage, %d told, %d slow\n", n, garbage, told, slow);
  // every row is in the table, the flagged ones named as such
  auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM CardSungIn").toInt(), n);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM CardSungIn WHERE Cancel_Memo_T LIKE '누락: %'").toInt(), told);
}

TEST_F(CardAnswers, ADamagedApprovalDateIsStoredBlankAndNamed) {
  bad_->field = 1;
  bad_->damage = BadDate;
  Fill_Approval("100", "20261217", 15000);
  ASSERT_TRUE(Fdik_CreditApprove(false));
  EXPECT_EQ(Rec_CardApproval.SungIn_YMD_T, "");
  EXPECT_EQ(Rec_CardApproval.SungIn_Number_T, "10000001");
  EXPECT_EQ(CardSungIn_Write(), CardWrite::Flagged);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("카드 승인은 되었으나 카드사 응답에 빠진 항목이 있습니다: 승인일자\r\n\r\n"
                                       "카드사 승인 응답의 승인일자(2613451030): 날짜(yymmdd)가 아닙니다\r\n"))
      << Messages()[0].toStdString();
  auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT Cancel_Memo_T || '|' || SungIn_YMD_T FROM CardSungIn").toString(), "누락: 승인일자|");

  // a card name with an escape: blank, named, the approval stored
  script_ = std::make_unique<Dialog_Script>();
  bad_->field = 3;
  bad_->damage = Escape;
  Fill_Approval("200", "20261217", 9000);
  ASSERT_TRUE(Fdik_CreditApprove(false));
  EXPECT_EQ(Rec_CardApproval.Card_Name_T, "");
  EXPECT_EQ(CardSungIn_Write(), CardWrite::Flagged);
  EXPECT_TRUE(Messages().value(0).contains("카드명(손상)"));
  EXPECT_TRUE(Messages().value(0).contains("카드사 승인 응답의 카드명("));
}

TEST_F(CardAnswers, ACancellationAnsweringAnotherApprovalIsNotRecorded) {
  struct Case {
    QByteArray answered;
    bool recorded;
  };
  const Case cases[] = {{"10000001", true}, {"10000999", false}, {"", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.answered.toStdString());
    script_ = std::make_unique<Dialog_Script>();
    bad_->otherApproval = c.answered;
    // an empty answer stands for the simulator's own, the number it was given
    if (c.answered.isEmpty()) bad_->otherApproval.clear();
    EXPECT_EQ(Fdik_CreditCancel("4579123456783456", 15000, 0, "10000001", "20261217"), c.recorded);
    ASSERT_EQ(Messages().size(), 1);
    if (!c.recorded)
      EXPECT_TRUE(Messages()[0].startsWith("카드사 취소 응답의 승인번호(10000999)가 취소한 승인번호(10000001)와 달라 "
                                           "취소를 기록하지 않았습니다."))
          << Messages()[0].toStdString();
  }
}

// --- the cash-receipt client -------------------------------------------------------------------

namespace {
const QString kId = QStringLiteral("8001011234567");
}  // namespace

// The simulator's reply and by-reference texts with one of them damaged.
class DamagingClient : public CashReceiptClient {
 public:
  struct Plan {
    int field = 0;  // 0 the reply's approval number, 1 the reply cut or split, 2.. a text it leaves
    Damage damage = Letter;
    quint32 seed = 1;
  };
  explicit DamagingClient(Plan p) : plan_(p) {}

  QString Approve(QString& a, QString& b, QString& c, QString& d, QString& e, int16_t n, QString& f, QString& g,
                  QString& h, int32_t price, int32_t sp, int32_t tax, QString& v) override {
    QString reply = sim_.Approve(a, b, c, d, e, n, f, g, h, price, sp, tax, v);
    QString* texts[] = {&a, &b, &c, &d, &e, &f, &g, &h};
    return Damage_Reply(reply, texts);
  }
  QString Cancel(QString& a, QString& b, QString& c, QString& d, QString& e, int16_t n, QString& f, QString& g,
                 QString& h, int32_t price, int32_t sp, int32_t tax, QString& no, QString& date, QString& v) override {
    QString reply = sim_.Cancel(a, b, c, d, e, n, f, g, h, price, sp, tax, no, date, v);
    QString* texts[] = {&a, &b, &c, &d, &e, &f, &g, &h, &no, &date};
    return Damage_Reply(reply, texts);
  }

 private:
  template <size_t N>
  QString Damage_Reply(QString reply, QString* (&texts)[N]) {
    QRandomGenerator rnd(plan_.seed);
    const auto bad = [&](const QString& t) { return Cp949_Decode(Damaged(Cp949_Encode(t), plan_.damage, rnd)); };
    if (plan_.field == 0) {
      reply.replace(215, 8, bad(reply.mid(215, 8)).leftJustified(8).left(8));
    } else if (plan_.field == 1) {
      reply = bad(reply);
    } else if (size_t(plan_.field - 2) < N) {
      QString& t = *texts[plan_.field - 2];
      t = bad(t);
    }
    return reply;
  }
  Plan plan_;
  CashReceiptSim sim_;
};

class CashAnswers : public CardTest {
 public:
  void SetUp() override {
    CardTest::SetUp();
    Setup_Ary(249) = "C:\\QEL\\DB\\YSDB1";
    Setup_Ary(475) = "1234567890";
    ASSERT_TRUE(CashReceiptSim_Install());
  }
  void TearDown() override {
    CashReceipt_Factory = nullptr;
    CardTest::TearDown();
  }
  static void Use(DamagingClient::Plan plan) {
    CashReceipt_Factory = [plan] { return std::make_unique<DamagingClient>(plan); };
  }
  CashReceiptJob Job(const QString& chartNo) const {
    CashReceiptJob job;
    job.ChartNo = chartNo;
    job.Id = kId;
    job.Price = 15000;
    job.HNo = "H1";
    job.YMD = "20261217";
    job.RC_Gubun = "R";
    return job;
  }
  // Stored rows whose texts break their layout: the approval number not eight digits, the trade date
  // not yymmddhhmmss, the identity not the one asked about, a control or unreadable character.
  static int Garbage_Rows() {
    auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
    if (!db) return 0;
    int bad = 0;
    Query q(*db, "SELECT Approvalno, ApprovalDate, TradeDate, TrackData, SentenceKind, UnionNO, TradeKind, TradeNO, "
                 "TrackDataType, Quota FROM payment");
    while (q.Next()) {
      const auto s = [&](int i) { return q.Value(i).toString(); };
      bool wrong = s(0).size() != 8 || !Real_Ymd6(s(1)) || Payment_Open(s(3)) != kId + "=0000";
      const QString stamp = s(2);
      wrong = wrong || stamp.size() != 12 || !Real_Ymd6(stamp.left(6));
      for (int i = 0; i < 10; ++i) wrong = wrong || Garbage_Text(i == 3 ? Payment_Open(s(3)) : s(i));
      for (QChar c : s(0)) wrong = wrong || !c.isDigit();
      if (wrong) {
        ++bad;
        QStringList row;
        for (int i = 0; i < 10; ++i) row << (i == 3 ? Payment_Open(s(3)) : s(i));
        ADD_FAILURE() << "stored with garbage: " << row.join("|").toStdString();
      }
    }
    return bad;
  }
};

TEST_F(CashAnswers, EveryFieldOfTheClientsAnswerIsHeldToItsLayoutBeforeTheRowIsStored) {
  const int n = Fuzz_Count(300);
  int stored = 0, told = 0, slow = 0;
  for (int i = 0; i < n; ++i) {
    DamagingClient::Plan plan{i % 10, Damage((i / 10) % kDamages), quint32(i + 1)};
    SCOPED_TRACE(QString("case %1: field %2, %3").arg(i).arg(plan.field).arg(kDamageNames[plan.damage]).toStdString());
    Use(plan);
    script_ = std::make_unique<Dialog_Script>();
    CashReceiptJob job = Job(QString::number(1000 + i));
    QElapsedTimer t;
    t.start();
    Direct_Approve(job);
    if (t.elapsed() > 5000) ++slow;
    if (job.rrlt) ++stored;
    if (job.Panel.contains("현금영수증 승인 응답의 ")) ++told;
    // nothing half done: a row is stored exactly when the window says so
    EXPECT_EQ(job.rrlt, job.Closed);
  }
  const int garbage = Garbage_Rows();
  std::printf("cash-receipt client answers: %d damaged, %d stored, %d stored with garbage, %d told, %d slow\n", n,
              stored, garbage, told, slow);
  EXPECT_EQ(garbage, 0);
  EXPECT_GT(told, n / 3);
}

TEST_F(CashAnswers, AnAnswerAboutAnotherPersonOrApprovalChangesNothing) {
  // the component leaves another person's number in the track text
  struct OtherPerson : CashReceiptClient {
    CashReceiptSim sim;
    QString Approve(QString& a, QString& b, QString& c, QString& d, QString& e, int16_t n, QString& f, QString& g,
                    QString& h, int32_t p, int32_t sp, int32_t tax, QString& v) override {
      const QString reply = sim.Approve(a, b, c, d, e, n, f, g, h, p, sp, tax, v);
      g = "7001011234561=0000";
      return reply;
    }
    QString Cancel(QString& a, QString& b, QString& c, QString& d, QString& e, int16_t n, QString& f, QString& g,
                   QString& h, int32_t p, int32_t sp, int32_t tax, QString& no, QString& date, QString& v) override {
      const QString reply = sim.Cancel(a, b, c, d, e, n, f, g, h, p, sp, tax, no, date, v);
      no = "40009999";  // another approval's number
      return reply;
    }
  };
  CashReceipt_Factory = [] { return std::make_unique<OtherPerson>(); };
  CashReceiptJob job = Job("100");
  Direct_Approve(job);
  EXPECT_FALSE(job.rrlt);
  EXPECT_EQ(job.Panel,
            "현금영수증 승인 응답이 손상되어 저장하지 않았습니다.\r\n\r\n현금영수증 승인 응답의 식별번호(7001011******)가 "
            "요청한 사람의 것이 아닙니다\r\n\r\n국세청 현금영수증 승인 내역을 확인하세요.");
  EXPECT_FALSE(Database::Open(Payment_DbPath(), Database::ReadOnly) &&
               Database::Open(Payment_DbPath(), Database::ReadOnly)->Scalar("SELECT count(*) FROM payment").toInt() > 0);

  // a cancellation answered with another approval's number deletes nothing
  CashReceipt_Factory = nullptr;
  CashReceiptJob good = Job("100");
  Direct_Approve(good);
  ASSERT_TRUE(good.rrlt);
  CashReceipt_Factory = [] { return std::make_unique<OtherPerson>(); };
  CashReceiptJob c = Job("100");
  c.RC_Gubun = "C";
  Direct_Cancel(c);
  EXPECT_FALSE(c.crlt);
  auto db = Database::Open(Payment_DbPath(), Database::ReadOnly);
  const QString approved = db->Scalar("SELECT Approvalno FROM payment").toString();
  EXPECT_TRUE(c.Panel.contains("현금영수증 취소 응답의 승인번호(40009999 261217)가 취소를 요청한 승인(" + approved +
                               " 261217)이 아닙니다"))
      << c.Panel.toStdString();
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM payment").toInt(), 1);
}

// --- the cash-receipt relay ---------------------------------------------------------------------

class RelayAnswers : public CashAnswers {
 public:
  void SetUp() override {
    CashAnswers::SetUp();
    rig_.Start(50);
  }
  void TearDown() override {
    rig_.Stop();
    CashAnswers::TearDown();
  }
  Relay_Rig rig_;
  std::unique_ptr<RelayFake>& relay_ = rig_.relay;
  QUdpSocket& reply_ = rig_.reply;
};

TEST_F(RelayAnswers, TheApprovalNumberIsEightDigitsOrNothingIsStored) {
  const int n = Fuzz_Count(120);
  int stored = 0, garbage = 0, told = 0, slow = 0;
  for (int i = 0; i < n; ++i) {
    const Damage d = Damage(i % kDamages);
    QRandomGenerator rnd(quint32(i + 1));
    QString number = Cp949_Decode(Damaged("12345678", d, rnd));
    // the frame's own separators inside the number
    if (i % 13 == 12) number.insert(int(rnd.bounded(8)), i % 2 ? QLatin1Char('^') : QLatin1Char('>'));
    SCOPED_TRACE(QString("case %1: %2 [%3]").arg(i).arg(kDamageNames[d]).arg(number).toStdString());
    relay_->approvalNo = number;
    script_ = std::make_unique<Dialog_Script>();
    CashReceiptJob job = Job(QString::number(2000 + i));
    QElapsedTimer t;
    t.start();
    Relay_Approve(job);
    if (t.elapsed() > 5000) ++slow;
    EXPECT_TRUE(QTest::qWaitFor([this] { return relay_->Idle() && !reply_.hasPendingDatagrams(); }, 30000));
    if (job.rrlt) ++stored;
    if (job.Panel.contains("중계서버 응답의 승인번호")) ++told;
  }
  garbage = Garbage_Rows();
  std::printf("relay answers: %d damaged, %d stored, %d stored with garbage, %d told, %d slow\n", n, stored, garbage,
              told, slow);
  EXPECT_EQ(garbage, 0);
  EXPECT_GT(told, n / 3);
}

// --- the e-prescription delivery client --------------------------------------------------------

// The answer line the delivery client's simulator writes for message MSG0000000001.
QByteArray Pds_Line(bool ok = true) {
  return QByteArray(21, 'A') + (ok ? "1" : "0") + QByteArray(6, 'B') + QByteArray("MSG0000000001").leftJustified(25);
}

TEST(PdsAnswers, TheMessageIdIsHeldToItsLayoutBeforeItIsStored) {
  const int n = Fuzz_Count(240);
  int kept = 0, garbage = 0, told = 0;
  for (int i = 0; i < n; ++i) {
    const Damage d = Damage(i % kDamages);
    QRandomGenerator rnd(quint32(i + 1));
    QByteArray line = Pds_Line();
    // the damage falls on the message ID (characters 29 to 53) or, one case in four, anywhere
    const int from = i % 4 == 3 ? 0 : 28;
    const QByteArray part = Damaged(line.mid(from, 13), d, rnd);
    line = line.left(from) + part + line.mid(from + 13);
    if (i % 9 == 8) line.replace(28 + int(rnd.bounded(10)), 1, i % 2 ? "\\" : "/");  // a folder in the name
    SCOPED_TRACE(QString("case %1: %2 [%3]").arg(i).arg(kDamageNames[d]).arg(Answer_Shown(line)).toStdString());
    QString damage;
    const QString id = Pds_AnswerMessageId(line, &damage);
    if (!damage.isEmpty()) ++told;
    if (!id.isEmpty()) ++kept;
    // a stored ID becomes the file name of its cancel
    if (Garbage_Text(id) || id.contains('\\') || id.contains('/') || id.contains(' ')) {
      ++garbage;
      ADD_FAILURE() << "stored: [" << id.toStdString() << "]";
    }
  }
  std::printf("e-prescription answers: %d damaged, %d stored, %d stored with garbage, %d told\n", n, kept, garbage, told);
  QString damage;
  EXPECT_EQ(Pds_AnswerMessageId(Pds_Line(), &damage), "MSG0000000001");
  EXPECT_EQ(damage, "");
  EXPECT_EQ(Pds_AnswerMessageId(Pds_Line(false), &damage), "");
  EXPECT_EQ(damage, "");
  QByteArray tab = Pds_Line();
  tab[31] = '\t';
  EXPECT_EQ(Pds_AnswerMessageId(tab, &damage), "");
  EXPECT_EQ(damage, "전자처방전 전송 응답의 메시지ID(29-53번째 글자)(MSG?000000001): 제어 문자가 있습니다");
}

}  // namespace outside_answers_test
}  // namespace qel::test
