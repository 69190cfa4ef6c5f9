// Receipts stored by a process killed in the middle of its writes: every receipt is whole (its
// header and every item) or absent. Kills wait on the writer's progress, never on a fixed time
// (the write-path harness).
#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <utility>

#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/schema_steps.h"
#include "platform/ui/spread.h"
#include "tests/core/records_fixture.h"
#include "tests/support/write_race.h"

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

  void Kill_Loop(bool fresh);
  Spread g_;
  int items_ = 0;
};

// Receipts of one day stored by a desk killed again and again: under the serials given (save k stores
// receipt k), or (fresh) as new receipts of the window, their numbers taken in the write itself.
void ReceiptWriteKill::Kill_Loop(bool fresh) {
  ASSERT_GT(items_, 50);
  const QDate day(2026, 12, 17);
  const QString store = kRcptPath + ".mdb";
  auto parts = [&](int serial) {
    auto db = Database::Open(store, Database::ReadOnly);
    return std::pair{db->Scalar("SELECT count(*) FROM Incmnh WHERE HDate = '2026-12-17' AND HCount = ?", {serial}).toInt(),
                     db->Scalar("SELECT count(*) FROM Incmnb WHERE bDate = '2026-12-17' AND bcount = ?", {serial}).toInt()};
  };
  Write_Path p;
  p.save = [&](Desk_Log& log, int, int k) {
    log.Start(k);
    const int32_t serial = fresh ? Incm_WriteNew(g_, day, Frmys_Readysno(day), 2, {}) : Incm_Write(g_, day, k, 2) ? k : 0;
    if (serial > 0)
      log.Ok(QString::number(serial), k);
    else
      log.Refused(k);
  };
  p.check = [&](const QString& serial, int, int) {
    return parts(serial.toInt()) == std::pair{1, items_} ? Held::Whole : Held::Lost;
  };
  // every receipt whole or absent
  p.half = [&] {
    auto db = Database::Open(store, Database::ReadOnly);
    const int last = std::max(db->Scalar("SELECT coalesce(max(HCount), 0) FROM Incmnh").toInt(),
                              db->Scalar("SELECT coalesce(max(bcount), 0) FROM Incmnb").toInt());
    int partial = 0;
    for (int s = 1; s <= last; ++s) {
      const auto [h, b] = parts(s);
      if (!(h == 1 && b == items_) && !(h == 0 && b == 0))
        ++partial, ADD_FAILURE() << "receipt " << s << ": header " << h << ", items " << b << " of " << items_;
    }
    return partial;
  };
  Kill_Plan plan;
  plan.kills = 60;
  plan.each = 3;
  plan.journal = root_->Local(store) + "-journal";  // half the kills the moment a write is under way
  plan.seed = 151;
  bool failed = true;
  const Race_Tally t = qel::test::Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("%s: %s\n", fresh ? "new receipts" : "numbered receipts", qPrintable(t.Text()));
  EXPECT_FALSE(failed) << "the desk failed a write";
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.refused, 0);
  EXPECT_LT(t.acknowledged, plan.kills * plan.each) << "the kills fell inside the saves";
  if (fresh) {
    // a new receipt's number is taken in its write: the serials stored are 1.. without gaps
    auto db = Database::Open(store, Database::ReadOnly);
    ASSERT_TRUE(db);
    const int last = db->Scalar("SELECT coalesce(max(HCount), 0) FROM Incmnh").toInt();
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh").toInt(), last);
    EXPECT_EQ(db->Scalar("SELECT count(DISTINCT bcount) FROM Incmnb").toInt(), last);
  }
  EXPECT_EQ(Integrity(store), "ok");
}

TEST_F(ReceiptWriteKill, KilledSavesLeaveEveryReceiptWholeOrAbsent) { Kill_Loop(false); }

// The inpatient receipt window's save of a new receipt: its number is taken in the same write, so a
// kill leaves no bare numbered header either.
TEST_F(ReceiptWriteKill, KilledNewReceiptsLeaveNoBareNumber) { Kill_Loop(true); }

}  // namespace
}  // namespace qel::test
