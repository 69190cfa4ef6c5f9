// Two desks saving DRG bills of one patient at once, in two processes on one receipt database: every
// receipt a desk was told is saved stands as that desk wrote it. Both run to their end; no timing.
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QFile>
#include <memory>

#include "core/app_build.h"
#include "core/receipt_serial.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "drg/drg_receipt.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/kill_loop.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

const QString kTwoDeskRcpt = QStringLiteral("C:\\QEL\\DB\\INCMN");

class DrgTwoDesks : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(249) = kTwoDeskRcpt;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kTwoDeskRcpt, &e)) << e.text.toStdString();
  }
  void TearDown() override {
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }

  // A desk saving `count` new bills of patient 100, each under the number the day's receipts give
  // when it is filled; "serial" of each acknowledged save logged.
  static pid_t Desk_Start(int desk, int count, const QString& logLocal) {
    Data_CloseAll();
    return Child_Start(logLocal, [&](QFile& log) {
      const QDate day(2026, 12, 17);
      for (int k = 1; k <= count; ++k) {
        Spread g(40, 8);
        g.SetText(7, 2, "100");
        g.SetText(7, 4, QStringLiteral("desk%1-%2").arg(desk).arg(k));
        int32_t serial = Frmys_Readysno(day);
        g.SetText(9, 7, QStringLiteral("20261217-%1").arg(serial, 3, 10, QLatin1Char('0')));
        g.SetText(11, 3, "진찰료");
        g.SetText(11, 5, QString::number(1000 * desk + k));
        bool moved = false;
        QString err;
        if (!DrgReceipt_Write(g, day, &serial, false, &moved, &err)) continue;  // told: not acknowledged
        log.write(QByteArray::number(serial) + ' ' + QByteArray::number(k) + '\n');
        log.flush();
      }
      return 0;
    });
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(DrgTwoDesks, NoAcknowledgedReceiptOfOnePatientIsOverwritten) {
  constexpr int kEach = 400;  // the day's serials end at 999
  const QString logs[2] = {root_->Local("C:\\QEL\\desk1.log"), root_->Local("C:\\QEL\\desk2.log")};
  const pid_t a = Desk_Start(1, kEach, logs[0]);
  const pid_t b = Desk_Start(2, kEach, logs[1]);
  for (pid_t p : {a, b}) {
    int status = 0;
    ASSERT_EQ(waitpid(p, &status, 0), p);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  auto db = Database::Open(kTwoDeskRcpt + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  int acknowledged = 0, lost = 0;
  for (int desk = 1; desk <= 2; ++desk) {
    QFile f(logs[desk - 1]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    for (const QByteArray& line : f.readAll().split('\n')) {
      const QList<QByteArray> parts = line.split(' ');
      if (parts.size() != 2) continue;
      ++acknowledged;
      const int serial = parts[0].toInt(), k = parts[1].toInt();
      const QString name = db->Scalar("SELECT hpnm FROM Incmnh WHERE HDate = '2026-12-17' AND HCount = ?", {serial}).toString();
      const int amount =
          db->Scalar("SELECT bval FROM Incmnb WHERE bDate = '2026-12-17' AND bcount = ? AND bno = 111", {serial}).toInt();
      if (name != QStringLiteral("desk%1-%2").arg(desk).arg(k) || amount != 1000 * desk + k) ++lost;
    }
  }
  std::printf("two desks, one patient: %d acknowledged receipts, %d lost\n", acknowledged, lost);
  EXPECT_EQ(lost, 0);
  EXPECT_GT(acknowledged, kEach);
  // a save that was told failed left nothing either
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM Incmnh").toInt(), acknowledged);
}

}  // namespace
}  // namespace qel::test
