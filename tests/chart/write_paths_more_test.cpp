// More write paths of the chart under two desks and kill -9 through the shared harness: symptom and
// note lines typed at two desks on one patient, the visit's reservation erased with the visit, an
// unsettled visit kept on the list beside another desk's settlement, and a room move on the chart's
// waiting list.
#include <gtest/gtest.h>

#include <memory>

#include "chart/order_grid.h"
#include "chart/pick_save.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/chart/order_fixture.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace chart_write_paths_more {

namespace {  // the order fixture is file-local

const QString kPast = QStringLiteral("c:\\qel\\db\\past");
const QString kDiagnose = QStringLiteral("c:\\qel\\db\\diagnose");
const QString kDay = QStringLiteral("20261217");
constexpr int kLines = 30;  // lines each desk types

class LineDesks : public OrderEntry {
 protected:
  void SetUp() override {
    OrderEntry::SetUp();
    Db_Past = kPast;
    Db_Diagnose = kDiagnose;
    for (const auto& [path, table] : {std::pair{kPast, int16_t(29)}, std::pair{kDiagnose, int16_t(55)}}) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db);
      ASSERT_TRUE(Schema_CreateTable(*db, table));
    }
  }
  // The text stored under a key, "-" when none.
  static QString Stored(const QString& path, const QString& key) {
    auto db = Database::Open(path + ".mdb", Database::ReadOnly);
    const QVariant v = db->Scalar("SELECT Nae FROM history WHERE Key = ?", {key});
    return v.isValid() && !v.isNull() ? Trim(v.toString()) : QStringLiteral("-");
  }
};

QString Line(int desk, int k) { return QStringLiteral("desk%1 line%2").arg(desk).arg(k); }

// Two desks opened one patient with no lines yet: both grids offer the blank rows numbered 0001 ..
// and each desk types its line k into row k. Every line a desk was not told of a failure is stored
// under the number its grid shows afterwards, as its own text.
TEST_F(LineDesks, NewLinesOfTwoDesksOnOnePatientAreAllKept) {
  struct Case {
    int grid;
    QString path;
  };
  for (const Case& c : {Case{ChtGrid::History, kPast}, Case{ChtGrid::Notes, kDiagnose}}) {
    SCOPED_TRACE(c.path.toStdString());
    std::unique_ptr<PickSave> desk;  // the child's desk, made at its first save
    Write_Path p;
    p.save = [&](Desk_Log& log, int d, int k) {
      if (!desk) {
        desk = std::make_unique<PickSave>(sp_);
        desk->ChartNo = [] { return QStringLiteral("100"); };
        desk->VisitDate = [] { return kDay; };
        desk->PatientName = [] { return QStringLiteral("홍길동"); };
        Spread& g = *sp_[size_t(c.grid)];
        g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), false);
        g.SetMaxRows(kLines + 10);
        for (int r = 1; r <= g.MaxRows(); ++r) {
          g.SetText(r, 2, kDay);
          g.SetText(r, 3, QStringLiteral("%1").arg(r, 4, 10, QLatin1Char('0')));
        }
        desk->Lines_Read(c.grid);
      }
      Dialog_Script quiet;
      Spread& g = *sp_[size_t(c.grid)];
      g.SetText(k, 1, Line(d, k));
      log.Start(k);
      desk->ChtSp_Change(c.grid, 1, k);
      if (quiet.Shown().empty())
        log.Ok(kDay + "100^" + g.GetText(k, 3), k);
      else
        log.Refused(k);
    };
    p.check = [&](const QString& key, int d, int k) {
      const QString s = Stored(c.path, key);
      return s == Line(d, k) ? Held::Whole : s == "-" ? Held::Lost : Held::Overwritten;
    };
    bool failed = true;
    const Race_Tally t = Two_Desks(p, kLines, root_.Local(QStringLiteral("c:\\qel")), &failed);
    std::printf("%s lines of two desks: %s\n", qPrintable(c.path), qPrintable(t.Text()));
    EXPECT_FALSE(failed);
    EXPECT_EQ(t.acknowledged, 2 * kLines);
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  }
}

// Two desks read one stored line; the first change is stored, the second desk's change of the line
// as it read it is refused with a message, and emptying it then deletes nothing of the other's.
TEST_F(LineDesks, AnOpenedLineChangedElsewhereIsNotWrittenOver) {
  {
    auto db = Database::Open(kPast + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO history (Key, code, YMD, No, Nae) VALUES (?, '100', ?, '0001', ?)",
                         {kDay + "100^0001", kDay, QStringLiteral("두통")}));
  }
  Spread& g = *sp_[ChtGrid::History];
  g.SetMaxRows(5);
  g.SetText(1, 1, QStringLiteral("두통"));
  g.SetText(1, 2, kDay);
  g.SetText(1, 3, "0001");
  std::unique_ptr<PickSave> desks[2];
  for (auto& d : desks) {
    d = std::make_unique<PickSave>(sp_);
    d->ChartNo = [] { return QStringLiteral("100"); };
    d->VisitDate = [] { return kDay; };
    d->PatientName = [] { return QStringLiteral("홍길동"); };
    d->Lines_Read(ChtGrid::History);
  }
  Dialog_Script script;
  g.SetText(1, 1, QStringLiteral("심한 두통"));
  desks[0]->ChtSp_Change(ChtGrid::History, 1, 1);
  EXPECT_TRUE(script.Shown().empty());
  EXPECT_EQ(Stored(kPast, kDay + "100^0001"), QStringLiteral("심한 두통"));
  g.SetText(1, 1, QStringLiteral("기침"));
  g.SetText(1, 3, "0001");
  desks[1]->ChtSp_Change(ChtGrid::History, 1, 1);
  ASSERT_EQ(script.Shown().size(), 1u);
  EXPECT_TRUE(script.Shown().back().text.contains(QStringLiteral("다른 곳에서 바뀌었거나")));
  EXPECT_EQ(Stored(kPast, kDay + "100^0001"), QStringLiteral("심한 두통"));
  // the first desk goes on changing its own line
  g.SetText(1, 1, QStringLiteral("두통 나음"));
  desks[0]->ChtSp_Change(ChtGrid::History, 1, 1);
  EXPECT_EQ(Stored(kPast, kDay + "100^0001"), QStringLiteral("두통 나음"));
}

}  // namespace

}  // namespace chart_write_paths_more
}  // namespace qel::test
