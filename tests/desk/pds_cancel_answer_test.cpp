// The delivery client's cancel answer "<message ID>.cha" held to its layout before its result is
// recorded: damaged copies of the simulator's own answer are told and recorded as no result, and a file
// of any size is read no further than the answers' 64 KB.
#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "core/settings.h"
#include "desk/prescription/pds_message.h"
#include "platform/db/database.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

enum Damage { Letter, Escape, Tab, Unreadable, LoneLead, Nul, Hangul, Long, NoEnd, kDamages };
const char* const kDamageNames[] = {"letter", "escape", "tab", "unreadable", "lone lead", "NUL", "hangul", "long",
                                    "no line end, 1 MB"};

// The simulator's line ("1\r\n" or "0\r\n") damaged.
QByteArray Damaged(const QByteArray& result, Damage d, QRandomGenerator& rnd) {
  QByteArray v = result;
  const int at = int(rnd.bounded(qint64(v.size() + 1)));
  switch (d) {
    case Letter: v.insert(at, '-'); break;
    case Escape: v.insert(at, '\x1b'); break;
    case Tab: v.insert(at, '\t'); break;
    case Unreadable: v.insert(at, '\xff'); break;
    case LoneLead: v.insert(at, "\xb0", 1); break;
    case Nul: v.insert(at, '\0'); break;
    case Hangul: v.insert(at, Cp949_Encode(QStringLiteral("취소"))); break;
    case Long: v += QByteArray(20, '1'); break;
    case NoEnd: return v + QByteArray(1 << 20, '1');
    default: break;
  }
  return v + "\r\n";
}

class PdsCancelAnswer : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(11, 0)));
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(488) = "YES";
    Pds_LoadState();
    ASSERT_TRUE(PdsClient_SimInstall(Pds_Library("C")));
    auto sim = std::make_unique<PdsClientSim>(Pds_Library("C"));
    sim_ = sim.get();
    Pds_SetClient(std::move(sim));
    auto db = Database::Open("C:\\QEL\\DB\\PSCancel.mdb", Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE pshead (YMD TEXT, Seq TEXT, ChtNo TEXT, PiFilenm TEXT, MsgID TEXT, "
                               "CancelRlt TEXT)"));
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Pds_SetClient(nullptr);
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    root_.reset();
  }
  QVariant Stored(const QString& msgId) {
    auto db = Database::Open("C:\\QEL\\DB\\PSCancel.mdb", Database::ReadOnly);
    return db->Scalar("SELECT CancelRlt FROM pshead WHERE MsgID = ?", {msgId});
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  PdsClientSim* sim_ = nullptr;
};

// The simulator's own answers are read as they are.
TEST_F(PdsCancelAnswer, TheSimulatorsAnswersAreItsResults) {
  for (const char* result : {"1", "0"}) {
    QString damage;
    EXPECT_EQ(Pds_CancelResult(QByteArray(result), &damage), result);
    EXPECT_TRUE(damage.isEmpty());
  }
}

// Every damaged copy, written where the client writes its answer, is told naming the answer and the
// field; the cancel database records no result for it, and the cancel counts as not done.
TEST_F(PdsCancelAnswer, ADamagedCancelAnswerIsToldAndRecordedAsNoResult) {
  sim_->writeCha = false;
  QRandomGenerator rnd(1692);
  int cases = 0, stored = 0, told = 0;
  for (int i = 0; i < 90; ++i) {
    const Damage d = Damage(i % kDamages);
    const QByteArray result = i % 2 ? "1" : "0";
    SCOPED_TRACE(QString("case %1: %2 of %3").arg(i).arg(kDamageNames[d], result).toStdString());
    const QString msgId = QString("MSG%1").arg(i, 10, 10, QLatin1Char('0'));
    const QByteArray file = Damaged(result, d, rnd);
    {
      QDir().mkpath(Path_Local(Pds_OutFolder));
      QFile f(Path_Local(Pds_OutFolder + msgId + ".cha"));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly));
      f.write(file);
    }
    ++cases;
    const qsizetype shown = script_->Messages().size();
    EXPECT_FALSE(Pds_CancelSend("20261217", "00001", "100", "12345678_1i0000000001", msgId));
    const QString kept = Stored(msgId).toString();
    if (!kept.isEmpty()) ++stored;
    EXPECT_EQ(kept, "") << kept.left(40).toStdString();
    const QStringList said = script_->Messages().mid(shown);
    if (!said.isEmpty() && said[0].startsWith("전자처방전 취소 응답이 손상되어 취소 결과를 기록하지 않았습니다.\r\n"
                                              "전자처방전 취소 응답의 취소결과("))
      ++told;
    EXPECT_EQ(said.size(), 2) << said.join(" | ").toStdString();
  }
  std::printf("cancel answers: %d damaged, %d results stored, %d told\n", cases, stored, told);
  EXPECT_EQ(stored, 0);
  EXPECT_EQ(told, cases);
}

}  // namespace
}  // namespace qel::test
