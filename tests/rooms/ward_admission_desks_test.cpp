// The ward's admission grid at two desks on one patient: each desk opened the admissions and then
// edited one; what the other desk stored meanwhile is kept, and a field both changed is told at the
// second desk.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <memory>
#include <unistd.h>

#include "core/ipinf_grid.h"
#include "core/schema_base.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "rooms/ipinf_ward.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace ward_admission_desks {

constexpr int kEpisodes = 30;
constexpr int kNurse = 13, kDoctor = 14;

QString No(int n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }
QString Text(int desk, int k) { return QStringLiteral("D%1-%2").arg(desk).arg(k); }

class WardDesks : public RoomTest {
 protected:
  void SetUp() override {
    RoomTest::SetUp();
    const QString path = Db_IpInf + ".mdb";
    {
      auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create);
      ASSERT_TRUE(db);
      if (!db->TableExists("ipinf")) ASSERT_TRUE(Schema_CreateTable(*db, 61));
    }
    for (int i = 1; i <= kEpisodes; ++i)
      Insert_Row(path, "ipinf",
                 {{"Key", "1001^" + No(i)}, {"code", "1001"}, {"No", No(i)}, {"Nm", "홍길동"}, {"Inil", "20261105"}});
    dir_ = root_->Root();
  }
  QString Field(const QString& col, int k) {
    Data_CloseAll();
    auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadOnly);
    const QVariant v = db->Scalar("SELECT " + col + " FROM ipinf WHERE Key = ?", {"1001^" + No(k)});
    return v.isValid() && !v.isNull() ? Trim(v.toString()) : QStringLiteral("-");
  }
  // Both desks have opened the patient for save k before either edits.
  void Meet(int desk, int k) {
    QFile mark(dir_ + QStringLiteral("/open%1.%2").arg(desk).arg(k));
    mark.open(QIODevice::WriteOnly);
    mark.close();
    const QString other = dir_ + QStringLiteral("/open%1.%2").arg(3 - desk).arg(k);
    for (int i = 0; i < 200000 && !QFileInfo::exists(other); ++i) usleep(50);
  }
  // Save k of a desk, as the ward window does: open the patient, wait for the other desk, type text
  // into (row, column k), save the column. Refused when the save told a message.
  void Edit(Desk_Log& log, int desk, int k, int row, const QString& text, const QString& key) {
    Spread g(30, 5);
    std::vector<IpInfColumn> cols;
    log.Start(k);
    IpInf_Search(g, "1001", &cols);
    std::vector<WardEpisodeRead> read = Admission_ReadColumns(g, cols);
    Meet(desk, k);
    g.SetText(row, k, text);
    QString msg;
    bool stale = false;
    if (Admission_Save(g, k, row, "1001", "홍길동", "1.보험입원", &msg, cols[size_t(k - 1)].key, cols[size_t(k - 1)].no,
                       &read[size_t(k - 1)], &stale))
      log.Ok(key, k);
    else
      log.Refused(k);
  }
  QString dir_;
};

// Desk 1 writes the nurse of admission k and desk 2 its doctor, each from a grid opened before the
// other's save: both are kept (the whole admission written from the grid put back the other's field).
TEST_F(WardDesks, TwoDesksEditingOtherFieldsOfOneAdmissionKeepBoth) {
  Write_Path p;
  p.save = [&](Desk_Log& log, int d, int k) {
    Edit(log, d, k, d == 1 ? kNurse : kDoctor, Text(d, k), QString::number(k) + "/" + QString::number(d));
  };
  p.check = [&](const QString&, int d, int k) {
    return Field(d == 1 ? "Nursenm" : "Drnm", k) == Text(d, k) ? Held::Whole : Held::Overwritten;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kEpisodes, dir_, &failed);
  std::printf("ward admissions, other fields: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, 2 * kEpisodes) << t.Text().toStdString();
}

// Both desks change the nurse of admission k: the second save finds the field changed since it read
// it and tells so; what the first stored stands.
TEST_F(WardDesks, AFieldChangedAtAnotherDeskIsToldNotWrittenOver) {
  Write_Path p;
  p.save = [&](Desk_Log& log, int d, int k) {
    Edit(log, d, k, kNurse, Text(d, k), QString::number(k) + "/" + QString::number(d));
  };
  p.check = [&](const QString&, int d, int k) {
    return Field("Nursenm", k) == Text(d, k) ? Held::Whole : Held::Overwritten;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kEpisodes, dir_, &failed);
  std::printf("ward admissions, one field: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, kEpisodes) << t.Text().toStdString();
  EXPECT_EQ(t.refused, kEpisodes) << t.Text().toStdString();
}

}  // namespace ward_admission_desks
}  // namespace qel::test
