// The cheque inquiry's answer held to its layout as the card approval's is: damaged copies of the
// simulator's own answer (its date and time, its message) are given back as a failure naming the field,
// never as a response.
#include <QRandomGenerator>

#include "core/answer_fields.h"
#include "platform/win/codepage.h"
#include "tests/desk/card_fixture.h"

namespace qel::test {
namespace {

enum Damage { Letter, Escape, Tab, Unreadable, LoneLead, DigitDropped, DigitAdded, BadTime, Split, AfterNul,
              kDamages };
const char* const kDamageNames[] = {"letter", "escape", "tab", "unreadable", "lone lead", "digit dropped",
                                    "digit added", "impossible time", "split", "after NUL"};

QByteArray Damaged(QByteArray v, Damage d, QRandomGenerator& rnd) {
  const int at = v.isEmpty() ? 0 : int(rnd.bounded(qint64(v.size())));
  switch (d) {
    case Letter: v[at] = 'X'; return v;
    case Escape: return v.insert(at, '\x1b');
    case Tab: return v.insert(at, '\t');
    case Unreadable: return v.insert(at, '\xff');
    case LoneLead: return v.insert(at, "\xb0\x31", 2);
    case DigitDropped: return v.remove(at, 1);
    case DigitAdded: return v.insert(at, '7');
    case BadTime: return v.size() >= 12 ? v.left(6) + "256100" : v + "\x01";
    case Split: return v.insert(at, "\r\n");
    case AfterNul: return v + QByteArray("\0A1", 3);
    default: return v;
  }
}

// The simulator's cheque answer with one of its two buffers damaged.
class DamagingPos : public FdikPosSim {
 public:
  int field = -1;  // 0 date and time, 1 message
  Damage damage = Letter;
  quint32 seed = 1;
  int16_t FDIK_GetChecksRefData(QByteArray& when, QByteArray& msg) override {
    FdikPosSim::FDIK_GetChecksRefData(when, msg);
    QByteArray& buffer = field == 0 ? when : msg;
    QRandomGenerator rnd(seed);
    const qsizetype nul = buffer.indexOf('\0');
    const QByteArray bad = Damaged(nul < 0 ? buffer : buffer.left(nul), damage, rnd);
    // the library writes into the caller's buffer without changing its size
    for (int i = 0; i < buffer.size(); ++i) buffer[i] = i < bad.size() ? bad[i] : '\0';
    return 0;
  }
};

class ChequeAnswer : public CardTest {
 public:
  void SetUp() override {
    CardTest::SetUp();
    auto pos = std::make_unique<DamagingPos>();
    bad_ = pos.get();
    Fdik_SetPos(std::move(pos));
  }
  DamagingPos* bad_ = nullptr;
};

TEST_F(ChequeAnswer, ADamagedAnswerIsAFailureNamingItsField) {
  int cases = 0, given = 0, told = 0;
  for (int i = 0; i < 200; ++i) {
    bad_->field = i % 2;
    bad_->damage = Damage((i / 2) % kDamages);
    bad_->seed = quint32(i + 1);
    SCOPED_TRACE(QString("case %1: field %2, %3").arg(i).arg(bad_->field).arg(kDamageNames[bad_->damage]).toStdString());
    QString result;
    const bool ran = Fdik_ChequeInquiry("1", "2", "3", "4", "5", "6", 100000, "8", &result);
    ++cases;
    // what a damage left within the layout (a letter in the message, a dropped byte of a text) is an answer
    const QString when = result.section("응답일시=[", 1).section("]", 0, 0);
    const QString msg = result.section("응답메시지=[", 1).section("]", 0, 0);
    if (ran) {
      ++given;
      EXPECT_TRUE(Answer_FieldDamage(when, AnswerField{"", AnswerKind::Stamp12, 12, true, true}).isEmpty()) << result.toStdString();
      EXPECT_TRUE(Answer_TextClean(msg)) << result.toStdString();
      EXPECT_FALSE(result.contains("\r\n응답메시지=[\r\n")) << result.toStdString();
    } else {
      ++told;
      EXPECT_TRUE(result.startsWith("수표 조회 응답이 손상되어 받지 않았습니다.\r\n수표 조회 응답의 ")) << result.toStdString();
      EXPECT_TRUE(result.contains(bad_->field == 0 ? "응답일시" : "응답메시지")) << result.toStdString();
    }
  }
  std::printf("cheque answers: %d damaged, %d given back as held, %d told\n", cases, given, told);
  EXPECT_GT(told, cases / 2);
  EXPECT_TRUE(Messages().isEmpty());
}

}  // namespace
}  // namespace qel::test
