// Write paths of the rooms not tried elsewhere, with two desks through the shared harness: a room that
// writes the state of a patient whose visit the reception registers at the same moment never replaces
// the registered visit with its own blank row.
#include <QFile>
#include <QFileInfo>

#include "core/records/person_records.h"
#include "core/text_width.h"
#include "rooms/room_status.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace rooms_write_paths {

QString Code(int k) { return QString::number(5000 + k); }

class RoomsWritePaths : public RoomTest {
 protected:
  // Both desks begin save k together: each marks its start and waits for the other's.
  void Meet(int desk, int k) const {
    QFile(dir_ + QStringLiteral("/begin%1_%2").arg(desk).arg(k)).open(QIODevice::WriteOnly);
    while (!QFileInfo::exists(dir_ + QStringLiteral("/begin%1_%2").arg(3 - desk).arg(k))) usleep(50);
  }
  QString dir_;
};

// Desk 1 is the reception registering visit k (its row as the reception writes it: read, filled,
// saved); desk 2 is the cast room writing its state for the same patient and day.
TEST_F(RoomsWritePaths, ARoomsStateNeverReplacesAVisitRegisteredMeanwhile) {
  dir_ = root_->Local("C:\\QEL");
  const QString list = ListPath();
  Write_Path p;
  p.save = [&](Desk_Log& log, int desk, int k) {
    Dialog_Script quiet;
    const QString key = "20261217" + Code(k);
    Meet(desk, k);
    log.Start(k);
    if (desk == 1) {
      if (!Find_Data(19, key, list, 1)) {
        if (Data_Err.Failed()) return log.Refused(k);
        Clear_Data(19);
      }
      Rec_List.Key = key;
      Rec_List.code = Code(k);
      Rec_List.YMD = "20261217";
      Rec_List.Nm = "접수" + QString::number(k);
      Rec_List.SPrice = 100 + k;
      return Save_Data(19, key, list, 1) == 0 ? log.Ok(key, k) : log.Refused(k);
    }
    Room_Status = {0, 1, 0, 0, 0};
    Room_Status_Write(1, "20261217", Code(k), "홍길동", "800101-1234567");
    log.Ok(key + "^room", k);
  };
  p.check = [&](const QString&, int desk, int k) {
    const QString key = "20261217" + Code(k);
    if (ListCount(key) != 1) return Held::Lost;
    if (desk == 2) return Held::Whole;  // the room's columns may go under a later registration's
    // the amount is the reception's alone (the room writes the name too)
    return ListValue(key, "SPrice").toInt() == 100 + k ? Held::Whole : Held::Overwritten;
  };
  bool failed = true;
  const Race_Tally t = Two_Desks(p, 60, dir_, &failed);
  std::printf("registration beside a room's state: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 120);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace rooms_write_paths
}  // namespace qel::test
