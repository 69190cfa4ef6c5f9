// The chart's inpatient page at two desks on one patient: each desk opened the episodes and then
// edited one; what the other desk stored meanwhile is kept, a field both changed is told at the
// second, and two new episodes typed at once are both kept.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <memory>

#include "chart/chart_inpatient.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace inpatient_two_desks {

const QString kIpInf = QStringLiteral("c:\\qel\\db\\ipinf");
constexpr int kEpisodes = 30;

QString No(int n) { return QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0')); }

class InpatientDesks : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Db_IpInf = kIpInf;
    auto db = Database::Open(kIpInf + ".mdb", Database::Create);
    ASSERT_TRUE(db && Schema_CreateTable(*db, 61));
    dir_ = root_.Local(QStringLiteral("c:\\qel"));
  }
  void TearDown() override {
    Data_CloseAll();
    Setup_Ary.Clear();
    Db_IpInf.clear();
  }
  void Episodes(int n) {
    for (int i = 1; i <= n; ++i)
      Insert_Row(kIpInf + ".mdb", "ipinf",
                 {{"Key", "100^" + No(i)}, {"code", "100"}, {"No", No(i)}, {"Nm", "홍길동"}, {"Inil", "20080105"}});
  }
  QString Field(const QString& sql, const QVariantList& args) {
    auto db = Database::Open(kIpInf + ".mdb", Database::ReadOnly);
    const QVariant v = db->Scalar(sql, args);
    return v.isValid() && !v.isNull() ? Trim(v.toString()) : QStringLiteral("-");
  }
  // The child's chart page, made at its first save.
  ChartInpatient& Desk() {
    if (!desk_) {
      grid_ = std::make_unique<Spread>(30, 5);
      IpInf_Design(*grid_);
      desk_ = std::make_unique<ChartInpatient>();
      desk_->grid = grid_.get();
      desk_->ChartNo = [] { return QStringLiteral("100"); };
      desk_->VisitDate = [] { return QStringLiteral("20080115"); };
      desk_->Name = [] { return QStringLiteral("홍길동"); };
      desk_->Gb1 = [] { return 1; };
    }
    return *desk_;
  }
  // Both desks have opened the patient for save k before either edits: the other desk's mark for k
  // is waited for (a desk that ended is not waited for long).
  void Meet(int desk, int k) {
    QFile mark(dir_ + QStringLiteral("/open%1.%2").arg(desk).arg(k));
    mark.open(QIODevice::WriteOnly);
    mark.close();
    const QString other = dir_ + QStringLiteral("/open%1.%2").arg(3 - desk).arg(k);
    for (int i = 0; i < 200000 && !QFileInfo::exists(other); ++i) usleep(50);
  }
  // Save k of a desk: open the patient, wait for the other desk, type text into (row, column c), save.
  // Refused when the page told a message.
  void Edit(Desk_Log& log, int desk, int k, int c, int row, const QString& text, const QString& key) {
    ChartInpatient& d = Desk();
    log.Start(k);
    d.Load("100");
    Meet(desk, k);
    const int col = c > 0 ? c : grid_->MaxCols() - 4;  // 0: the first free column
    if (c == 0) grid_->SetText(IpRow::Inil, col, "2008-02-01");
    grid_->SetText(row, col, text);
    const qsizetype told = script_.Messages().size();
    d.Change(col, row);
    if (script_.Messages().size() > told)
      log.Refused(k);
    else
      log.Ok(key, k);
  }

  TempRoot root_;
  Dialog_Script script_;
  QString dir_;
  std::unique_ptr<Spread> grid_;
  std::unique_ptr<ChartInpatient> desk_;
};

QString Text(int desk, int k) { return QStringLiteral("D%1-%2").arg(desk).arg(k); }

// Desk 1 writes the nurse of episode k and desk 2 its doctor, each from a grid opened before the
// other's save: both are kept (the whole episode written from the grid put back the other's field).
TEST_F(InpatientDesks, TwoDesksEditingOtherFieldsOfOneEpisodeKeepBoth) {
  Episodes(kEpisodes);
  Write_Path p;
  p.save = [&](Desk_Log& log, int d, int k) {
    Edit(log, d, k, k, d == 1 ? IpRow::Nurse : IpRow::Doctor, Text(d, k), QString::number(k) + "/" + QString::number(d));
  };
  p.check = [&](const QString&, int d, int k) {
    const QString col = d == 1 ? "Nursenm" : "Drnm";
    return Field("SELECT " + col + " FROM ipinf WHERE Key = ?", {"100^" + No(k)}) == Text(d, k) ? Held::Whole
                                                                                                 : Held::Overwritten;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kEpisodes, dir_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, 2 * kEpisodes) << t.Text().toStdString();
  std::printf("inpatient page, other fields: %s\n", qPrintable(t.Text()));
}

// Both desks change the nurse of episode k: the second save finds the field changed since it read it
// and tells so; what the first stored stands.
TEST_F(InpatientDesks, AFieldChangedAtAnotherDeskIsToldNotWrittenOver) {
  Episodes(kEpisodes);
  Write_Path p;
  p.save = [&](Desk_Log& log, int d, int k) {
    Edit(log, d, k, k, IpRow::Nurse, Text(d, k), QString::number(k) + "/" + QString::number(d));
  };
  p.check = [&](const QString&, int d, int k) {
    return Field("SELECT Nursenm FROM ipinf WHERE Key = ?", {"100^" + No(k)}) == Text(d, k) ? Held::Whole
                                                                                           : Held::Overwritten;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kEpisodes, dir_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, kEpisodes) << t.Text().toStdString();
  EXPECT_EQ(t.refused, kEpisodes) << t.Text().toStdString();
  std::printf("inpatient page, one field: %s\n", qPrintable(t.Text()));
}

// Each desk types a new episode into the first free column of a grid opened before the other's
// save: both columns propose one number, and both episodes are stored.
TEST_F(InpatientDesks, NewEpisodesTypedAtTwoDesksAreBothKept) {
  constexpr int kNew = 15;
  Write_Path p;
  p.save = [&](Desk_Log& log, int d, int k) { Edit(log, d, k, 0, IpRow::Nurse, Text(d, k), Text(d, k)); };
  p.check = [&](const QString& key, int, int) {
    return Field("SELECT count(*) FROM ipinf WHERE trim(Nursenm) = ?", {key}) == "1" ? Held::Whole : Held::Lost;
  };
  p.doubled = [&] { return Field("SELECT count(*) - count(DISTINCT Nursenm) FROM ipinf", {}).toInt(); };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, kNew, dir_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, 2 * kNew) << t.Text().toStdString();
  EXPECT_EQ(Field("SELECT count(*) FROM ipinf", {}).toInt(), 2 * kNew);
  std::printf("inpatient page, new episodes: %s\n", qPrintable(t.Text()));
}

}  // namespace inpatient_two_desks
}  // namespace qel::test
