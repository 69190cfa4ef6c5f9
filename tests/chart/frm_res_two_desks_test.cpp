// The appointment window and another desk booking the same patient and day at that moment: the
// other desk's booking, stored while this window's save waited for the file, is asked about and not
// replaced without the question.
#include <gtest/gtest.h>

#include <QPushButton>
#include <QLineEdit>
#include <QTest>

#include "chart/frm_res.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/kill_loop.h"
#include "tests/support/lock_wait.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace frm_res_two_desks {

TEST(FrmResTwoDesks, ABookingStoredMeanwhileIsAskedAboutNotReplaced) {
  Setup_Ary.Clear();
  Ini_File.clear();
  const int busy = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 5000;  // a workstation's wait: the other desk's lock is waited out
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 41, 27)));
  auto root = std::make_unique<TempRoot>();
  Dialog_Script script;
  Db_Reserve = "C:\\QEL\\DB\\RESERVE";
  const QString file = Db_Reserve + ".mdb";
  {
    auto db = Database::Open(file, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 59));
  }
  auto w = std::make_unique<FrmRes>();
  w->CodeRes = "100";
  w->NameRes = QStringLiteral("홍길동");
  w->FocusDateRes = QDate(2026, 12, 24);
  w->Form_Load();
  w->MaskRes->setText("14:30:00");

  // the other desk: its booking written and held uncommitted, committed once this save waits for the
  // file's lock (where that wait cannot be seen, after a bound: the look then comes after the commit and
  // the question is asked anyway)
  Data_CloseAll();
  const QString log = Path_Local("C:\\QEL\\desk2.log");
  const QString gate = Path_Local("C:\\QEL\\saving");
  const pid_t saver = getpid();
  const pid_t other = Child_Start(log, [file, gate, saver](QFile& f) {
    auto db = Database::Open(file, Database::ReadWrite);
    if (!db || !db->Begin() ||
        !db->Exec("INSERT INTO reserve (Key, code, YMD, Nm, No, Tme, Mem, gb1, gb2, gb3, tn1) VALUES "
                  "('20261224100', '100', '20261224', 'desk2', '01', '09:00:00', 'desk2', 0, 0, 0, 1)"))
      return 3;
    f.write("held\n");
    f.flush();
    Wait_LockWaiter(saver, gate);
    return db->Commit() ? 0 : 4;
  });
  while (Log_Lines(log) < 1) usleep(1000);
  script.Answer(vbNo);  // "... 에 이미 예약이 있습니다. ... 새 예약으로 바꾸시겠습니까?"
  Mark_SaveBegins(gate);
  QTest::mouseClick(w->CmdRes[0], Qt::LeftButton);
  int st = 0;
  waitpid(other, &st, 0);
  ASSERT_TRUE(WIFEXITED(st) && WEXITSTATUS(st) == 0);
  ASSERT_EQ(script.Messages().size(), 1) << script.Messages().join("|").toStdString();
  EXPECT_TRUE(script.Messages()[0].contains(QStringLiteral("이미 예약이 있습니다"))) << script.Messages()[0].toStdString();
  {
    auto db = Database::Open(file, Database::ReadOnly);
    EXPECT_EQ(Trim(db->Scalar("SELECT Tme FROM reserve WHERE Key = '20261224100'").toString()), "09:00:00");
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM reserve").toInt(), 1);
  }
  w.reset();
  Data_CloseAll();
  root.reset();
  Db_Reserve.clear();
  Setup_Ary.Clear();
  Clock_Set(QDateTime());
  Db_BusyTimeoutMs = busy;
}

}  // namespace frm_res_two_desks
}  // namespace qel::test
