// The patient card reader's readings held to the card's layout before a visit is registered or a patient
// looked up: damaged copies of what the card writer itself sends (Card_Frame1), fed to the reader as the
// port delivers them, in chunks. The fixture's patients have neighbouring chart numbers, as a clinic's
// serial numbers do: a reading that lost or gained a digit names another real patient.
#include <gtest/gtest.h>

#include <QRandomGenerator>

#include "core/answer_fields.h"
#include "platform/io/serial_device.h"
#include "platform/win/codepage.h"
#include "reception/card_device.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

// The reception's port, with what the reader "sends" waiting to be read.
class CardPort : public CommPort {
 public:
  bool Open(int, const QString&, QString*) override { return true; }
  void Close() override {}
  bool IsOpen() const override { return true; }
  bool Write(const QByteArray& bytes, QString*) override {
    sent += bytes;
    return true;
  }
  QByteArray ReadAll() override {
    const QByteArray r = pending;
    pending.clear();
    return r;
  }
  void ClearInput() override { pending.clear(); }
  QByteArray pending, sent;
};

const char* const kPatients[] = {"1001", "101", "1011", "10010", "1000", "2001", "100100000000001"};

bool A_Patient(const QByteArray& number) {
  for (const char* p : kPatients)
    if (number.trimmed() == p) return true;
  return false;
}

enum Damage { Letter, Escape, Tab, Unreadable, LoneLead, DigitDropped, DigitAdded, Split, Cut, Nul, TooLong, BccLost,
              kDamages };
const char* const kDamageNames[] = {"letter", "escape", "tab", "unreadable", "lone lead", "digit dropped",
                                    "digit added", "split", "cut", "NUL", "too long", "block check lost"};

// The damage done to the frame's data (the rest of the frame kept).
QByteArray Damaged(QByteArray v, Damage d, QRandomGenerator& rnd) {
  const int at = int(rnd.bounded(qint64(v.size())));
  switch (d) {
    case Letter: v[at] = 'X'; return v;
    case Escape: return v.insert(at, '\x1b');
    case Tab: return v.insert(at, '\t');
    case Unreadable: return v.insert(at, '\xff');
    case LoneLead: return v.insert(at, "\xb0\x31", 2);
    case DigitDropped: return v.remove(at, 1);
    case DigitAdded: return v.insert(at, '0');
    case Split: return v.insert(at, "\r\n");
    case Cut: return v.left(at);
    case Nul: return v.insert(at, '\0');
    case TooLong: return v + QByteArray(16, '1');
    default: return v;
  }
}

class CardReading : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    MakePerson();
    MakeList("2024");
    for (const char* code : kPatients) {
      Clear_Person();
      Rec_Person.code = code;
      Rec_Person.Nm = QStringLiteral("환자") + code;
      Rec_Person.Id = "8001011234567";
      ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    }
    Data_CloseAll();
    Card_Buffer.clear();
    Card_WaitHook = [](double) {};
    card_.port = &port_;
    card_.cardRead = [this](const QString& code) {
      read_ << code;
      WriteCard2List(code);
    };
    card_.cardLookup = [this](const QString& code) { read_ << code; };
  }
  void TearDown() override {
    Card_WaitHook = nullptr;
    Card_Buffer.clear();
    VisitTest::TearDown();
  }
  // The bytes as the port hands them over, in one to three chunks.
  void Deliver(const QByteArray& bytes, QRandomGenerator& rnd) {
    int from = 0;
    const int chunks = 1 + int(rnd.bounded(3));
    for (int c = 0; c < chunks && from < bytes.size(); ++c) {
      const int to = c == chunks - 1 ? int(bytes.size()) : from + int(rnd.bounded(qint64(bytes.size() - from + 1)));
      port_.pending = bytes.mid(from, to - from);
      card_.Received();
      from = to;
    }
  }
  QStringList Registered() {
    Data_CloseAll();
    QStringList codes;
    auto db = Database::Open(ListPath("2024"), Database::ReadOnly);
    Query q(*db, "SELECT code FROM list ORDER BY code");
    while (q.Next()) codes << q.Value(0).toString().trimmed();
    return codes;
  }
  void Forget() {
    Data_CloseAll();
    auto db = Database::Open(ListPath("2024"), Database::ReadWrite);
    db->Exec("DELETE FROM list");
    read_.clear();
    Card_Buffer.clear();
    card_.noiseTold = false;
  }

  CardPort port_;
  CardDevice card_;
  QStringList read_;
};

// Kind 1: a damaged reading, its block check as it came or made again over the damage, registers no
// visit and is told naming the card; the good reading between the damaged ones registers its patient.
TEST_F(CardReading, ADamagedReadingOfTheWriterOwnFrameRegistersNothingAndIsTold) {
  card_.kind = 1;
  QRandomGenerator rnd(169);
  int cases = 0, wrong = 0, told = 0, pending = 0;
  for (int i = 0; i < 240; ++i) {
    const QString number = QString::fromLatin1(kPatients[i % 3 == 2 ? 6 : 0]);
    const Damage d = Damage((i / 2) % kDamages);
    const bool bccAgain = i % 2 == 1;
    SCOPED_TRACE(QString("case %1: %2, %3").arg(i).arg(kDamageNames[d], bccAgain ? "check made again" : "check kept")
                     .toStdString());
    Forget();
    const QByteArray good = Card_Frame1(number);
    const QByteArray data = good.mid(1, good.size() - 3);
    QByteArray bad = d == BccLost ? data : Damaged(data, d, rnd);
    const char bcc = bccAgain ? Card_Bcc(bad) : good.back();
    QByteArray frame = QByteArray(1, kCardStx) + bad + QByteArray(1, kCardEtx);
    if (d != BccLost) frame += bcc;
    // the same frame as the writer made it is no damage, and a whole frame of another patient's number
    // is that patient's card: no layout tells them apart
    if (frame == good || (d != BccLost && bcc == Card_Bcc(bad) && A_Patient(bad))) continue;
    ++cases;
    const qsizetype shown = Messages().size();
    Deliver(frame, rnd);
    const QStringList stored = Registered();
    if (!stored.isEmpty()) ++wrong;
    EXPECT_TRUE(stored.isEmpty()) << Answer_Shown(frame).toStdString() << " registered " << stored.join(",").toStdString();
    EXPECT_TRUE(read_.isEmpty());
    if (Messages().size() > shown) {
      ++told;
      EXPECT_TRUE(Messages().last().startsWith("진료카드를 읽지 못했습니다.")) << Messages().last().toStdString();
    } else {
      // a frame still waiting for its end or block check is not a reading yet; a blank one registers
      // nothing
      ++pending;
      EXPECT_TRUE(!Card_Buffer.isEmpty() || bad.trimmed().isEmpty());
    }
    // the next card is read as it is, whatever the one before left
    Card_Buffer.clear();
    Deliver(Card_Frame1("1001"), rnd);
    EXPECT_EQ(Registered(), QStringList({"1001"}));
  }
  std::printf("card readings: %d damaged, %d registered a visit, %d told, %d waiting for their end or blank\n",
              cases, wrong, told, pending);
  EXPECT_GT(told, cases * 3 / 4);
  EXPECT_EQ(wrong, 0);
}

// Kind 2: the device's answer STX "0 " number ETX, damaged, looks up no patient and is told.
TEST_F(CardReading, KindTwoLooksUpOnlyAWholeNumberOfAPatient) {
  card_.kind = 2;
  QRandomGenerator rnd(2115);
  int cases = 0, told = 0;
  for (int i = 0; i < 120; ++i) {
    const Damage d = Damage(i % kDamages);
    if (d == BccLost) continue;
    SCOPED_TRACE(QString("case %1: %2").arg(i).arg(kDamageNames[d]).toStdString());
    Forget();
    const QByteArray bad = Damaged(Cp949_Encode(kPatients[0]), d, rnd);
    port_.pending = QByteArray(1, kCardStx) + "0 " + bad + QByteArray(1, kCardEtx);
    const qsizetype shown = Messages().size();
    card_.Received();
    // the device's answer has no check of its own: a number of another patient is that patient's
    if (A_Patient(bad)) continue;
    ++cases;
    EXPECT_TRUE(read_.isEmpty()) << read_.join(",").toStdString();
    if (Messages().size() > shown) ++told;
  }
  // a cut that leaves a blank number looks nothing up and tells nothing; every other damage is told
  EXPECT_GE(told, cases - cases / 10);
  Forget();
  port_.pending = QByteArray("\x02" "0 1001\x03");
  card_.Received();
  EXPECT_EQ(read_, QStringList({"1001"}));
}

// Noise without a complete answer never grows the buffer past its bound, is told once, and the next
// reading is taken.
TEST_F(CardReading, NoiseIsLetGoAtTheBoundAndToldOnce) {
  QRandomGenerator rnd(7);
  for (int kind : {1, 2}) {
    SCOPED_TRACE(kind);
    card_.kind = kind;
    Forget();
    const qsizetype shown = Messages().size();
    qsizetype most = 0;
    for (int i = 0; i < 400; ++i) {
      // kind 2 waits for its header; kind 1 for an ETX
      port_.pending = QByteArray(256, 'N');
      card_.Received();
      most = std::max(most, Card_Buffer.size());
    }
    EXPECT_LE(most, kCardBufferMax + 256);
    EXPECT_EQ(Messages().size(), shown + 1);
    Card_Buffer.clear();
    port_.pending = kind == 1 ? Card_Frame1("1001") : QByteArray("\x02" "0 1001\x03");
    card_.Received();
    EXPECT_EQ(read_, QStringList({"1001"}));
  }
}

}  // namespace
}  // namespace qel::test
