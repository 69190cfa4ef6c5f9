// A statement print that rewrites the statement where the month holds it (under another claim kind),
// run by two desks at once on one claim work database and with one desk killed again and again:
// every statement stays held once, under one key, whole (its header with its pages).
//
// Size: QEL_HELD_EACH statements a desk (CI runs the default).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>

#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "core/text_width.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace held_statement_desks {

int Env_Size(const char* name, int fallback) {
  const int n = qgetenv(name).toInt();
  return n > 0 ? n : fallback;
}

QString Chart(int k) { return QStringLiteral("P%1").arg(k, 3, 10, QLatin1Char('0')); }

class HeldStatementDesks : public ClaimClinic {
 protected:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Load();
    ChooseMonth(1, 1);
    ASSERT_TRUE(Ask_SourceCopy("0805", 0));
    logs_ = root_->Root() + "/logs";
    QDir().mkpath(logs_);
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Ask_Run = ClaimRun{};
    ClaimClinic::TearDown();
  }

  // Save k of a desk: the statement of patient Chart(k), list row k, printed under the desk's claim
  // kind (desk 1 "1", desk 2 "4"): 12 fee lines, two pages.
  void Print(int desk, int k) {
    w_->AskComBo_[5]->setCurrentIndex(desk == 1 ? 1 : 4);
    w_->AskComBo_Click(5);
    Ask_Run = ClaimRun{};
    Ask_Run.mode = 2;
    Ask_Run.gb1 = 1;
    Ask_Run.Stmt_CopayKind = 1;
    Ask_Run.Stmt_DaysText = "02";
    Ask_Week = "0";
    ListRow(4, k, "11 일반", Chart(k), "02");
    Ask_Row = k;
    Spread& g = *w_->SumPriceSpread();
    if (g.MaxRows() < SumPrice_Rows) g.SetMaxRows(SumPrice_Rows);
    if (g.MaxCols() < 29) g.SetMaxCols(29);
    g.ClearRange(2, 3, g.MaxRows(), g.MaxCols(), true);
    for (int i = 0; i < 12; ++i) {
      g.SetText(2 + i, 6, "01");
      g.SetText(2 + i, 7, "01");
      g.SetText(2 + i, 11, QString("C%1").arg(i));
      g.SetText(2 + i, 16, "1000");
      g.SetText(2 + i, 24, "01");
    }
    g.SetText(SumRow_Code, 2, Chart(k));
    g.SetText(SumRow_Johap, 2, "J1");
    g.SetText(SumRow_Gb1, 2, "1");
    g.SetText(SumRow_Total, 5, QString::number(10000 + k));
    g.SetText(SumRow_Copay, 5, "3000");
  }

  Write_Path Path() {
    Write_Path p;
    p.save = [this](Desk_Log& log, int desk, int k) {
      Print(desk, k);
      log.Start(k);
      QString err;
      // both desks are told the one key the statement is held under: the log keeps them apart by desk
      if (Ask_Write(*w_, 0, 4, &err)) log.Ok(Trim(w_->ChoSpread(4)->GetText(k, 49)) + "/" + QString::number(desk), k);
      else log.Refused(k);
    };
    p.check = [](const QString& logged, int, int k) {
      const QString key = logged.section('/', 0, 0);
      auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
      if (!db) return Held::Lost;
      const QVariant code = db->Scalar("select code from ask_head where Key = ?", {key});
      if (code.isNull()) return Held::Lost;
      return Trim(code.toString()) == Chart(k) ? Held::Whole : Held::Overwritten;
    };
    // a statement held under more than one key
    p.doubled = [] {
      auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
      return db ? db->Scalar("select count(*) - count(distinct code) from ask_head").toInt() : -1;
    };
    // a header without its two pages, or pages without their header
    p.half = [] {
      auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
      if (!db) return -1;
      return db->Scalar("select count(*) from ask_head h where (select count(*) from ask_nae n where n.Key > h.Key || '^' "
                        "and n.Key < h.Key || '_') <> 2")
                 .toInt() +
             db->Scalar("select count(*) from ask_nae n where not exists (select 1 from ask_head h where n.Key > h.Key "
                        "|| '^' and n.Key < h.Key || '_')")
                 .toInt();
    };
    p.before_child = [] {
      Ask_Run.workDb.reset();
      Ask_Run.writeStmts.reset();
      Data_CloseAll();
    };
    return p;
  }

  QString logs_;
  int busy_ = 0;
};

TEST_F(HeldStatementDesks, TwoDesksPrintingOneStatementHoldItOnce) {
  const int each = Env_Size("QEL_HELD_EACH", 40);
  bool failed = false;
  const Race_Tally t = Two_Desks(Path(), each, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, 2 * each) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
}

TEST_F(HeldStatementDesks, ADeskKilledInItsPrintLeavesEveryStatementWholeAndOnce) {
  Kill_Plan plan;
  plan.kills = 24;
  plan.each = 3;
  plan.steady = plan.kills * plan.each;
  plan.journal = Path_Local(Ask_WorkDb) + "-journal";
  bool failed = false;
  const Race_Tally t = Kill_Loop(Path(), plan, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, 0) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
}

}  // namespace held_statement_desks
}  // namespace qel::test
