// Receipts stored by a process killed in the middle of its writes: every receipt is whole (its
// header and every item) or absent. Kills wait on the writer's progress, never on a fixed time.
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>
#include <csignal>
#include <random>

#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/schema_steps.h"
#include "platform/ui/spread.h"
#include "tests/core/records_fixture.h"
#include "tests/support/kill_loop.h"

namespace qel::test {
namespace {

const QString kRcptPath = QStringLiteral("c:\\qel\\db\\RECEIPT");

class ReceiptWriteKill : public RecordsTest {
 public:
  void SetUp() override {
    RecordsTest::SetUp();
    Setup_Ary(249) = kRcptPath;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kRcptPath, &e)) << e.text.toStdString();
    g_.SetMaxRows(40);
    g_.SetMaxCols(8);
    g_.SetText(7, 2, "1234");
    g_.SetText(7, 4, "홍길동");
    g_.SetText(9, 7, "20261217-001");
    // every fee line with both amounts: a receipt of many item rows
    for (int r = 11; r <= 32; ++r) {
      g_.SetText(r, 3, QStringLiteral("항목%1").arg(r));
      g_.SetText(r, 5, QString::number(100 * r));
      g_.SetText(r, 6, QString::number(10 * r));
    }
    for (int r = 11; r <= 20; ++r) g_.SetText(r, 8, QString::number(1000 + r));
    for (const ReceiptItem& it : Incm_Items(g_)) items_ += !(it.bval == 0 && it.btext.trimmed().isEmpty());
  }

  // A desk storing receipts from..to of one day, each "start k" logged first: under the serials given,
  // or (fresh) as a new receipt of the window, its number taken in the write itself.
  pid_t Desk_Start(int from, int to, const QString& logLocal, bool fresh = false) {
    Data_CloseAll();
    return Child_Start(logLocal, [&](QFile& log) {
      for (int k = from; k <= to; ++k) {
        log.write("start " + QByteArray::number(k) + '\n');
        log.flush();
        const QDate day(2026, 12, 17);
        if (fresh ? Incm_WriteNew(g_, day, Frmys_Readysno(day), 2, {}) == 0 : !Incm_Write(g_, day, k, 2)) return 1;
      }
      return 0;
    });
  }
  void Kill_Loop(bool fresh);
  Spread g_;
  int items_ = 0;
};

void ReceiptWriteKill::Kill_Loop(bool fresh) {
  constexpr int kKills = 60, kEach = 3;
  ASSERT_GT(items_, 50);
  std::mt19937 random(151);
  const QString logLocal = root_->Local("C:\\QEL\\desk.log");
  const QString journal = root_->Local(kRcptPath + ".mdb") + "-journal";
  int next = 1, ended = 0;
  for (int k = 0; k < kKills; ++k) {
    QFile::remove(logLocal);
    const pid_t pid = Desk_Start(next, next + kEach - 1, logLocal, fresh);
    const bool onJournal = random() % 2 == 0;  // half the kills the moment a write is under way
    const int starts = 1 + int(random() % kEach);
    int status = 0;
    const bool killed = Kill_When(
        pid, [&] { return onJournal ? QFileInfo::exists(journal) : Log_Lines(logLocal) >= starts; }, &status);
    if (!killed) {
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "the desk failed a write";
      ++ended;
    }
    next += kEach;
  }

  auto db = Database::Open(kRcptPath + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  int whole = 0, absent = 0, partial = 0;
  // a new receipt's number is taken in its write: the serials stored are 1.. without gaps
  const int last = fresh ? db->Scalar("SELECT coalesce(max(HCount), 0) FROM Incmnh").toInt() : next - 1;
  if (fresh) {
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh").toInt(), last);
    EXPECT_EQ(db->Scalar("SELECT count(DISTINCT bcount) FROM Incmnb").toInt(), last);
  }
  for (int s = 1; s <= last; ++s) {
    const int h = db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = '2026-12-17' AND HCount = ?", {s}).toInt();
    const int b = db->Scalar("SELECT count(*) FROM Incmnb WHERE bDate = '2026-12-17' AND bcount = ?", {s}).toInt();
    if (h == 1 && b == items_)
      ++whole;
    else if (h == 0 && b == 0)
      ++absent;
    else
      ++partial, ADD_FAILURE() << "receipt " << s << ": header " << h << ", items " << b << " of " << items_;
  }
  std::printf("%s: kills %d (desks ended before a kill %d), saves begun %d, receipts of %d items: whole %d, "
              "absent %d, partial %d\n",
              fresh ? "new receipts" : "numbered receipts", kKills, ended, next - 1, items_, whole, absent, partial);
  EXPECT_EQ(partial, 0);
  if (fresh)
    EXPECT_LT(whole, next - 1) << "the kills fell inside the saves";
  else
    EXPECT_GT(absent, 10) << "the kills fell inside the saves";
  EXPECT_EQ(db->Scalar("PRAGMA integrity_check").toString(), "ok");
}

TEST_F(ReceiptWriteKill, KilledSavesLeaveEveryReceiptWholeOrAbsent) { Kill_Loop(false); }

// The inpatient receipt window's save of a new receipt: its number is taken in the same write, so a
// kill leaves no bare numbered header either.
TEST_F(ReceiptWriteKill, KilledNewReceiptsLeaveNoBareNumber) { Kill_Loop(true); }

}  // namespace
}  // namespace qel::test
