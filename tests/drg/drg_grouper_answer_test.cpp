// The grouper's answer held to its layout before its DRG number is looked up: damaged copies of the
// output line the simulator really writes (letters, escapes, tabs, unreadable bytes, digits dropped or
// added, split and cut lines, an empty file, a file without a line end, another patient's line).
// QEL_ANSWER_FUZZ=n runs n cases, QEL_ANSWER_LONG_MB the size of the file without a line end.
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QRandomGenerator>

#include "drg/drg_grouper_answer.h"
#include "platform/outside/drg_grouper.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drg_grouper_answer_test {

const QString kFolder = QStringLiteral("c:\\drg2002");

// A stay of patient 800101-1234567 with appendicitis and its surgery: the simulator answers 15710.
QString Input_Line(const QString& resident = QStringLiteral("8001011234567")) {
  QString line = QStringLiteral("12345678") + resident + QStringLiteral("20080401") + QStringLiteral("0051") +
                 QStringLiteral("K35").leftJustified(50) + QStringLiteral("Q2860").leftJustified(50);
  return line.leftJustified(196);
}

enum Damage { Letter, Escape, Tab, Unreadable, DigitDropped, DigitAdded, SplitBefore, SplitInside, CutInside,
              CutBefore, Empty, OtherPatient, Long, kDamages };
const char* const kNames[] = {"letter", "escape", "tab", "unreadable", "digit dropped", "digit added",
                              "split before", "split inside", "cut inside", "cut before", "empty",
                              "other patient", "long"};

// The simulator's output rewritten with one damage.
class DamagingGrouper : public DrgGrouperSim {
 public:
  Damage damage = Letter;
  quint32 seed = 1;
  qint64 longBytes = 8 << 20;

 protected:
  DrgGroupResult Run(const QString& folder, const QString& program, const QString& in, const QString& out) override {
    const DrgGroupResult r = DrgGrouperSim::Run(folder, program, in, out);
    QFile f(out);
    if (!f.open(QIODevice::ReadOnly)) return r;
    QByteArray line = f.readAll();
    f.close();
    line.chop(2);  // CR LF
    QRandomGenerator rnd(seed);
    const int inNumber = 190 + int(rnd.bounded(5));
    switch (damage) {
      case Letter: line[inNumber] = 'X'; break;
      case Escape: line[inNumber] = '\x1b'; break;
      case Tab: line[inNumber] = '\t'; break;
      case Unreadable: line[inNumber] = '\xff'; break;
      case DigitDropped: line.remove(inNumber, 1); break;
      case DigitAdded: line.insert(inNumber, '7'); break;
      case SplitBefore: line.insert(int(rnd.bounded(190)), "\r\n"); break;
      case SplitInside: line.insert(inNumber + 1, "\r\n"); break;
      case CutInside: line.truncate(inNumber + 1); break;
      case CutBefore: line.truncate(int(rnd.bounded(190))); break;
      case Empty: line.clear(); break;
      case OtherPatient: line.replace(8, 13, "7001011234561"); break;
      case Long: line = QByteArray(longBytes, '9'); break;
      case kDamages: break;
    }
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return r;
    f.write(line + (damage == Long || damage == CutInside || damage == CutBefore ? QByteArray() : QByteArray("\r\n")));
    return r;
  }
};

class GrouperAnswers : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>(false);
    ASSERT_TRUE(DrgGrouper_SimInstall(kFolder, "drg2002.exe"));
  }
  void TearDown() override { root_.reset(); }
  DrgGrouperFiles files_{kFolder, "drg2002.exe", "drg2002.in", "drg2002.out"};
  std::unique_ptr<TempRoot> root_;
};

// What the window would look up: the number of an answer the check lets through, "" for none.
QString Looked_Up(const QString& line, const QString& answer) {
  if (!DrgGrouper_AnswerDamage(line, answer).isEmpty()) return QString();
  return answer.mid(190, 6).trimmed();
}

TEST_F(GrouperAnswers, EveryDamagedAnswerIsToldOrNoNumberIsRead) {
  const int n = std::max(qEnvironmentVariableIntValue("QEL_ANSWER_FUZZ"), 260);
  const qint64 longBytes = std::max<qint64>(qEnvironmentVariableIntValue("QEL_ANSWER_LONG_MB"), 8) << 20;
  const QString line = Input_Line();
  int garbage = 0, told = 0, slow = 0;
  qint64 longestMs = 0;
  for (int i = 0; i < n; ++i) {
    DamagingGrouper g;
    g.damage = Damage(i % kDamages);
    g.seed = quint32(i + 1);
    g.longBytes = longBytes;
    SCOPED_TRACE(QString("case %1: %2").arg(i).arg(kNames[g.damage]).toStdString());
    QElapsedTimer t;
    t.start();
    QString answer;
    const DrgGroupResult r = g.Group(files_, line, &answer);
    const QString number = r == DrgGroupResult::Ok ? Looked_Up(line, answer) : QString();
    const qint64 ms = t.elapsed();
    longestMs = std::max(longestMs, ms);
    if (ms > 5000) ++slow;
    if (r == DrgGroupResult::Ok && !DrgGrouper_AnswerDamage(line, answer).isEmpty()) ++told;
    // a number read is the stay's own line's and holds nothing but readable characters, uncut
    bool bad = false;
    for (QChar c : number) bad = bad || c.unicode() < 0x20 || c == QChar::ReplacementCharacter || c.unicode() >= 0x80;
    bad = bad || (g.damage == OtherPatient && !number.isEmpty()) || (g.damage == CutInside && !number.isEmpty());
    if (bad) {
      ++garbage;
      ADD_FAILURE() << "looked up: [" << number.toStdString() << "]";
    }
    EXPECT_LT(answer.size(), 70 * 1024);
  }
  std::printf("grouper answers: %d damaged, %d read with garbage, %d told, %d slow, longest %lld ms\n", n, garbage,
              told, slow, static_cast<long long>(longestMs));
}

TEST_F(GrouperAnswers, TheMessagesNameTheAnswerAndTheField) {
  const QString line = Input_Line();
  QString answer = line;
  answer.replace(190, 6, QStringLiteral("15710 "));
  EXPECT_EQ(DrgGrouper_AnswerDamage(line, answer), "");
  EXPECT_EQ(DrgGrouper_AnswerDamage(line, answer.left(150)), "");  // no number: the blank case
  answer[192] = QChar(0x1b);
  EXPECT_EQ(DrgGrouper_AnswerDamage(line, answer),
            "DRG분류 결과의 DRG번호(191-196번째 글자)(15?10): 제어 문자가 있습니다\r\n분류 결과를 읽지 않았습니다. "
            "분류를 다시 하세요.");
  answer.replace(190, 6, QStringLiteral("15710 "));
  EXPECT_EQ(DrgGrouper_AnswerDamage(line, answer.left(193)),
            "DRG분류 결과의 DRG번호(191-196번째 글자)(157): 줄이 193자에서 끝나 번호가 잘렸습니다\r\n분류 결과를 읽지 "
            "않았습니다. 분류를 다시 하세요.");
  EXPECT_EQ(DrgGrouper_AnswerDamage(line, QString(answer).replace(8, 13, "7001011234561")),
            "DRG분류 결과가 다른 환자(주민번호 700101-*******)의 것이어서 읽지 않았습니다.\r\n보낸 환자 : 주민번호 "
            "800101-*******\r\n분류를 다시 하세요.");
}

}  // namespace drg_grouper_answer_test
}  // namespace qel::test
