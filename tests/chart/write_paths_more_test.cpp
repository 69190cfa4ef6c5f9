// More write paths of the chart under two desks and kill -9 through the shared harness: symptom and
// note lines typed at two desks on one patient, the visit's reservation marked arrived and erased with
// the visit, a visit's side rows written with it, an unsettled visit kept on the list beside another
// desk's settlement, and a room move on the chart's waiting list.
#include <gtest/gtest.h>

#include <memory>

#include "chart/chart_wait.h"
#include "chart/chart_write.h"
#include "chart/order_grid.h"
#include "chart/pick_save.h"
#include "chart/save_side.h"
#include "chart/visit_save.h"
#include "tests/chart/visit_fixture.h"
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
  // emptied at the desk that read an older text it stays; at its own desk it goes
  g.SetText(1, 1, QString());
  desks[1]->ChtSp_Change(ChtGrid::History, 1, 1);
  EXPECT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(Stored(kPast, kDay + "100^0001"), QStringLiteral("두통 나음"));
  desks[0]->ChtSp_Change(ChtGrid::History, 1, 1);
  EXPECT_EQ(script.Shown().size(), 2u);
  EXPECT_EQ(Stored(kPast, kDay + "100^0001"), QStringLiteral("-"));
}

}  // namespace

// Visits 1 .. kVisits of one day on the list (settled, room 0), their patients and reservations.
constexpr int kVisits = 160;
const QString kDayList = QStringLiteral("C:\\QEL\\DB\\LIST2026.mdb");
const QString kPersons = QStringLiteral("C:\\QEL\\DB\\PERSON.mdb");
const QString kReserve = QStringLiteral("C:\\QEL\\DB\\RESERVE");
const QString kMonth = QStringLiteral("C:\\QEL\\DB\\CH2612.mdb");

class ListDesks : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    Db_BusyTimeoutMs = 5000;
    MakeList("2026");
    MakePerson();
    MakeChart("2612");
    Db_Reserve = kReserve;
    auto r = Database::Open(kReserve + ".mdb", Database::Create);
    ASSERT_TRUE(r && Schema_CreateTable(*r, 59));
    auto list = Database::Open(kDayList, Database::ReadWrite);
    auto person = Database::Open(kPersons, Database::ReadWrite);
    ASSERT_TRUE(list && person && list->Begin() && person->Begin() && r->Begin());
    for (int k = 1; k <= kVisits; ++k) {
      const QString c = QString::number(k);
      ASSERT_TRUE(list->Exec("INSERT INTO list (Key, code, YMD, Nm, sw1, SPrice, gb5) VALUES (?, ?, ?, '홍길동', 9, 0, 0)",
                             {kDay + c, c, kDay}));
      ASSERT_TRUE(person->Exec("INSERT INTO person (code, Nm, gb5) VALUES (?, '홍길동', 0)", {c}));
      ASSERT_TRUE(r->Exec("INSERT INTO reserve (Key, code, YMD) VALUES (?, ?, ?)", {kDay + c, c, kDay}));
    }
    ASSERT_TRUE(list->Commit() && person->Commit() && r->Commit());
  }
  void TearDown() override {
    Db_Reserve.clear();
    Db_BusyTimeoutMs = 20;
    VisitDbTest::TearDown();
  }
  static int Scalar(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toInt() : -1;
  }
  // Save k writes visit k of the day, its order lines as order fills them, with the row step makes in
  // the visit's own write, as the chart's save joins it. After any kill a visit written has its row
  // (marked(k) == 1) and a visit not written has none.
  void VisitWithItsRowUnderKills(const std::function<void(Spread&)>& order,
                                 const std::function<bool(const ChartWriteVisit&, const Spread&, JointStep*)>& step,
                                 const std::function<int(int)>& marked, const QString& sideFile, unsigned seed,
                                 const char* what) {
    Write_Path p;
    p.save = [order, step](Desk_Log& log, int, int k) {
      Dialog_Script quiet;
      ChartWriteVisit v;
      v.chartNo = QString::number(k);
      v.date = kDay;
      v.gb = {1, 4, 0, 1, 0, 0};
      v.name = QStringLiteral("홍길동");
      Spread dx(12, 12);
      v.dx = &dx;
      Spread lines(10, 30);
      order(lines);
      JointStep side;
      if (step(v, lines, &side) && !side.path.isEmpty()) v.alongside.push_back(std::move(side));
      log.Start(k);
      if (v.alongside.size() == 1 && ChtWrite_Unreserve(v)) log.Ok(QString::number(k), k);
      else log.Refused(k);
    };
    auto page = [](int k) {
      return Scalar(kMonth, "SELECT count(*) FROM slip WHERE Key = ?", {kDay + QString::number(k) + "^01"});
    };
    p.check = [&](const QString&, int, int k) { return page(k) == 1 && marked(k) == 1 ? Held::Whole : Held::Lost; };
    p.half = [&] {
      int apart = 0;
      for (int k = 1; k <= kVisits; ++k) apart += page(k) != marked(k);
      return apart;
    };
    Kill_Plan plan;
    plan.kills = 40;
    plan.each = 2;
    plan.spread = 2000;
    plan.journal = root_->Local(sideFile) + "-journal";
    plan.seed = seed;
    bool failed = true;
    const Race_Tally t = Kill_Loop(p, plan, root_->Local(QStringLiteral("c:\\qel")), &failed);
    std::printf("visits written with their %s under kills: %s\n", what, qPrintable(t.Text()));
    EXPECT_FALSE(failed);
    EXPECT_GT(t.kills, plan.kills / 3);
    EXPECT_GT(t.acknowledged, 0);
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  }
};

// Desk 2 settles visit k (its amount 1000 + k, settled mark) while desk 1 keeps visits k-2 .. k+2
// unsettled after a backed-out review. A settlement desk 2 was told of keeps its amount.
TEST_F(ListDesks, AnUnsettledVisitKeptNeverReplacesASettlementStoredMeanwhile) {
  constexpr int each = 150;
  Write_Path p;
  p.save = [](Desk_Log& log, int d, int k) {
    Dialog_Script quiet;
    log.Start(k);
    if (d == 2) {
      auto db = Database::Open(kDayList, Database::ReadWrite);
      const bool ok = db && db->Exec("UPDATE list SET SPrice = ?, sw1 = 9 WHERE Key = ?", {1000 + k, kDay + QString::number(k)});
      if (ok) log.Ok(QStringLiteral("settle %1").arg(k), k);
      else log.Refused(k);
      return;
    }
    bool ok = true;
    for (int j = std::max(1, k - 2); j <= std::min(kVisits, k + 2); ++j) {
      ListWaitRow row;
      row.chartNo = QString::number(j);
      row.date = kDay;
      row.name = QStringLiteral("홍길동");
      ok = List_KeepUnsettled(row) && ok;
    }
    if (ok) log.Ok(QStringLiteral("keep %1").arg(k), k);
    else log.Refused(k);
  };
  p.check = [](const QString&, int d, int k) {
    if (d == 1) return Held::Whole;
    const int price = Scalar(kDayList, "SELECT SPrice FROM list WHERE Key = ?", {kDay + QString::number(k)});
    return price == 1000 + k ? Held::Whole : price < 0 ? Held::Lost : Held::Overwritten;
  };
  p.doubled = [] { return Scalar(kDayList, "SELECT count(*) - count(DISTINCT Key) FROM list"); };
  bool failed = true;
  const Race_Tally t = Two_Desks(p, each, root_->Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("unsettled visits kept beside settlements: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 2 * each);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// Save k writes visit k of the day and erases its reservation. After any kill a visit written has no
// reservation left, and a visit not written keeps its own.
TEST_F(ListDesks, AVisitAndItsReservationErasedTogetherUnderKills) {
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    Dialog_Script quiet;
    ChartWriteVisit v;
    v.chartNo = QString::number(k);
    v.date = kDay;
    v.gb = {1, 4, 0, 1, 0, 0};
    v.name = QStringLiteral("홍길동");
    Spread dx(12, 12);
    v.dx = &dx;
    log.Start(k);
    if (ChtWrite_Unreserve(v)) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  auto page = [](int k) {
    return Scalar(kMonth, "SELECT count(*) FROM slip WHERE Key = ?", {kDay + QString::number(k) + "^01"});
  };
  auto reserved = [](int k) {
    return Scalar(kReserve + ".mdb", "SELECT count(*) FROM reserve WHERE Key = ?", {kDay + QString::number(k)});
  };
  p.check = [&](const QString&, int, int k) { return page(k) == 1 ? Held::Whole : Held::Lost; };
  p.half = [&] {
    int mixed = 0;
    for (int k = 1; k <= kVisits; ++k) mixed += page(k) == reserved(k);  // written and still reserved, or neither
    return mixed;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.journal = root_->Local(kReserve + ".mdb") + "-journal";
  plan.seed = 170;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("visits written with their reservation under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// Save k writes visit k of the day with a night-time mark on its line, in the visit's own write as the
// chart's save joins it. After any kill a visit written has its mark and a visit not written has none.
TEST_F(ListDesks, AVisitAndItsNightMarksWrittenTogetherUnderKills) {
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  const QString tj = "C:\\QEL\\DB\\ASK_tj.mdb";
  ASSERT_TRUE(Database::Open(tj, Database::Create));
  VisitWithItsRowUnderKills(
      [](Spread& order) {
        order.SetText(2, 1, "AA254");
        order.SetText(2, 28, "23:10");
      },
      [](const ChartWriteVisit& v, const Spread& order, JointStep* night) {
        return SimyaTime_Step(v.chartNo, v.date, order, night);
      },
      [tj](int k) {
        return Scalar(tj, "SELECT count(*) FROM ask_tj WHERE chartno_t = ? AND ymd_t = ?", {QString::number(k), kDay});
      },
      tj, 174, "night-time marks");
}

// Save k writes visit k of the day whose order carries the chronic-care code, with its side-row mark
// in the visit's own write as the chart's save joins it. After any kill a visit written has its mark
// and a visit not written has none.
TEST_F(ListDesks, AVisitAndItsSideMarkWrittenTogetherUnderKills) {
  Setup_Ary(440) = "YES";
  const QString sub = "C:\\QEL\\DB\\LISTSUB2026.mdb";
  ASSERT_EQ(ListSub_Path(kDay), sub);
  ASSERT_TRUE(Database::Open(sub, Database::Create));
  VisitWithItsRowUnderKills(
      [](Spread& order) {
        order.SetText(2, 1, "AH200");
        order.SetText(2, 9, "AH200");
        order.SetText(2, 10, "4");
      },
      [](const ChartWriteVisit& v, const Spread& order, JointStep* side) {
        return ListSub_Step(v.chartNo, v.date, "01.보험외래", order, QString(), side);
      },
      [sub](int k) {
        return Scalar(sub, "SELECT count(*) FROM listsub WHERE Key = ? AND sw1 = 1", {kDay + QString::number(k)});
      },
      sub, 168, "side marks");
}

// Save k writes visit k of the day with its reservation marked arrived (setting 100 "YES") in the
// visit's own write, which erases the reservation, as the chart's save joins them. After any kill a
// visit written has no reservation left, and a visit not written keeps its own, still booked (tn1 1):
// never marked arrived beside no visit.
TEST_F(ListDesks, AVisitAndItsReservationsArrivalWrittenTogetherUnderKills) {
  Setup_Ary(100) = "YES";
  {
    auto r = Database::Open(kReserve + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(r && r->Exec("UPDATE reserve SET tn1 = 1"));
  }
  VisitWithItsRowUnderKills(
      [](Spread&) {},
      [](const ChartWriteVisit& v, const Spread&, JointStep* arrived) { return YeYak_HakInStep(v.chartNo, v.date, arrived); },
      [](int k) {
        // 1: erased with its visit; 0: still booked; 2: marked arrived and left
        auto r = Database::Open(kReserve + ".mdb", Database::ReadOnly);
        const QVariant tn1 = r->Scalar("SELECT tn1 FROM reserve WHERE Key = ?", {kDay + QString::number(k)});
        return !tn1.isValid() ? 1 : tn1.toInt() == 1 ? 0 : 2;
      },
      kReserve + ".mdb", 169, "reservations' arrival");
}

// Save k writes visit k of the day without medicines, with the removal of its drug-review memos in
// the visit's own write, as the chart's save joins it. After any kill a visit written has no review
// memo left and a visit not written keeps its own.
TEST_F(ListDesks, AVisitWithoutMedicinesAndItsMemosRemovalWrittenTogetherUnderKills) {
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  const QString memo = "C:\\QEL\\DB\\ASK_memo.mdb";
  {
    auto db = Database::Open(memo, Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE ask_memo (chartno_t TEXT, ymd_t TEXT, memocode_t TEXT, memo1_t TEXT)") &&
                db->Begin());
    for (int k = 1; k <= kVisits; ++k)
      ASSERT_TRUE(db->Exec("INSERT INTO ask_memo VALUES (?, ?, 'MT017', '사유'), (?, ?, 'JT0111', '사유'), (?, ?, 'JS001', '남음')",
                           {QString::number(k), kDay, QString::number(k), kDay, QString::number(k), kDay}));
    ASSERT_TRUE(db->Commit());
  }
  VisitWithItsRowUnderKills(
      [](Spread&) {},
      [](const ChartWriteVisit& v, const Spread&, JointStep* memos) { return Dur_MemoStep(v.chartNo, v.date, memos); },
      [memo](int k) {
        // 1: the review memos removed, the visit's other memo kept; 0: all three kept
        const int left = Scalar(memo, "SELECT count(*) FROM ask_memo WHERE chartno_t = ? AND ymd_t = ?", {QString::number(k), kDay});
        const int other = Scalar(memo, "SELECT count(*) FROM ask_memo WHERE chartno_t = ? AND memocode_t = 'JS001'", {QString::number(k)});
        return other != 1 ? 2 : left == 1 ? 1 : left == 3 ? 0 : 2;
      },
      memo, 172, "review memos' removal");
}

// Save k moves patient k to room 1 .. 9 from the chart's waiting list. After any kill the visit row's
// room and the patient's default room agree.
TEST_F(ListDesks, ARoomMoveLeavesTheListAndThePatientAgreeingUnderKills) {
  Write_Path p;
  p.save = [](Desk_Log& log, int, int k) {
    Dialog_Script quiet;
    Spread grid(1, 10);
    grid.SetText(1, 7, QString::number(k));
    grid.SetActiveCell(1, 1);
    ChartWait w;
    w.ChtDeGi = &grid;
    w.visitDate = [] { return kDay; };
    log.Start(k);
    if (DeGi_MoveRoom(w, 1 + k % 9)) log.Ok(QString::number(k), k);
    else log.Refused(k);
  };
  auto room = [](const QString& path, const char* sql, int k) { return Scalar(path, sql, {QString::number(k)}); };
  p.check = [&](const QString&, int, int k) {
    return room(kDayList, "SELECT gb5 FROM list WHERE code = ?", k) == 1 + k % 9 ? Held::Whole : Held::Lost;
  };
  p.half = [&] {
    int apart = 0;
    for (int k = 1; k <= kVisits; ++k)
      apart += room(kDayList, "SELECT gb5 FROM list WHERE code = ?", k) != room(kPersons, "SELECT gb5 FROM person WHERE code = ?", k);
    return apart;
  };
  Kill_Plan plan;
  plan.kills = 30;
  plan.each = 4;
  plan.journal = root_->Local(kPersons) + "-journal";
  plan.seed = 171;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("room moves under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

}  // namespace chart_write_paths_more
}  // namespace qel::test
