// The claim run's work copy under two desks on one claim folder and under kill -9: the EDI claim-file
// command run by the clerk's buttons at two desks at once, and at one desk killed again and again in
// its run while the other runs beside it. A run told "완료!" has put the whole month into the month's
// claim database (every statement of the run, each with its page); a second run never empties the
// work copy under a run in progress, and a killed run leaves the month's claim database whole.
//
// Size: QEL_WORKCOPY_EACH runs a desk (CI runs the default).
#include <gtest/gtest.h>

#include <QDir>
#include <QTest>

#include "chart/chart_write.h"
#include "claim/ask_copy.h"
#include "claim/claim_file_command.h"
#include "claim/claim_run.h"
#include "claim/frm_exam_list.h"
#include "core/records/chart_records.h"
#include "core/text_width.h"
#include "fee/stmt_totals.h"
#include "tests/claim/claim_visit_write.h"
#include "fee/visit_record.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace claim_work_copy_desks {

constexpr int kVisits = 6;
const QString kMonthDb = QStringLiteral("C:\\QEL\\DB\\ASK0805.mdb");

int Env_Size(const char* name, int fallback) {
  const int n = qgetenv(name).toInt();
  return n > 0 ? n : fallback;
}

// The month's claim database: its statements when each has its page and the file is whole, else -1.
int Month_Statements() {
  if (!File_Exists(kMonthDb)) return 0;
  if (Integrity(kMonthDb) != "ok") return -1;
  auto db = Database::Open(kMonthDb, Database::ReadOnly);
  if (!db) return -1;
  const int heads = db->Scalar("select count(*) from ask_head").toInt();
  const int bare = db->Scalar("select count(*) from ask_head h where not exists (select 1 from ask_nae n where "
                              "n.Key > h.Key || '^' and n.Key < h.Key || '_')")
                       .toInt();
  return bare == 0 ? heads : -1;
}

class ClaimWorkCopyDesks : public ClaimClinic {
 protected:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(42)));
    for (int p = 1; p <= kVisits; ++p)
      ASSERT_NO_FATAL_FAILURE(Visit(QString("W%1").arg(p), QString("200805%1").arg(p + 1, 2, 10, QChar('0'))));
    logs_ = root_->Root() + "/logs";
    QDir().mkpath(logs_);
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;
    Ask_CopyPauseMs = 20;
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Ask_CopyPauseMs = 200;
    Visit_Claim = VisitClaimAmounts{};
    ChartTemp_Clear(1);
    Cht_LineCount = Cht_PreCount = 0;
    ClaimClinic::TearDown();
  }

  // An insured outpatient visit stored by the chart's own write.
  void Visit(const QString& chart, const QString& date) {
    ASSERT_TRUE(ClaimVisit_Write(chart, date, {"AA254"})) << chart.toStdString();
  }

  // The EDI claim of May 2008 as the clerk runs it, under claim number `number`: true when the run
  // said "완료!", false when the command was refused (the message in *told).
  bool EdiRun(const QString& number, QString* told) {
    script_ = std::make_unique<Dialog_Script>();
    ChooseMonth(3, 0);
    w_->CmbWeek[3]->setCurrentIndex(0);
    w_->AskPeriod_Set();
    QTest::mouseClick(w_->AskCom[16], Qt::LeftButton);  // Open
    if (w_->ChoSpread(7)->MaxRows() == 0) {
      *told = script_->Messages().join('|');
      return false;
    }
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetText(1, 3, "1");
      d.Cmd_ExamList[0]->click();
    });
    script_->Input(number);
    QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
    *told = script_->Messages().join('|');
    return script_->Messages().size() == 1 && told->startsWith("완료!");
  }

  Write_Path Path() {
    Write_Path p;
    p.save = [this](Desk_Log& log, int desk, int k) {
      log.Start(k);
      QString told;
      const bool done = EdiRun(QString::number(desk * 1000 + k), &told);
      // what the month's claim database held when the run said it was done
      if (done) log.Ok(QString("d%1k%2n%3").arg(desk).arg(k).arg(Month_Statements()), k);
      else {
        fprintf(stderr, "desk %d run %d: %s\n", desk, k, qPrintable(told));
        log.Refused(k);
      }
    };
    p.check = [](const QString& key, int, int) {
      return key.section('n', 1).toInt() == kVisits ? Held::Whole : Held::Overwritten;
    };
    // the month's claim database as the last run left it: untouched (no run got through) or whole
    p.half = [] {
      const int n = Month_Statements();
      return n == kVisits || n == 0 ? 0 : 1;
    };
    return p;
  }

  QString logs_;
  int busy_ = 0;
};

TEST_F(ClaimWorkCopyDesks, TwoDesksRunningTheClaimAtOnceEachLeaveTheWholeMonth) {
  const int each = Env_Size("QEL_WORKCOPY_EACH", 4);
  bool failed = false;
  const Race_Tally t = Two_Desks(Path(), each, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.acknowledged, 0) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
}

TEST_F(ClaimWorkCopyDesks, ADeskKilledInItsRunLeavesTheMonthWhole) {
  Kill_Plan plan;
  plan.kills = Env_Size("QEL_WORKCOPY_KILLS", 12);
  plan.each = 1;
  plan.steady = 4;
  plan.journal = Path_Local(kMonthDb) + "-journal";
  bool failed = false;
  const Race_Tally t = Kill_Loop(Path(), plan, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
  // on a busy machine the killed desks may have held the work copy through every run of the other;
  // after the kills a run goes through and leaves the whole month
  Data_CloseAll();
  QString told;
  EXPECT_TRUE(EdiRun("999", &told)) << told.toStdString();
  EXPECT_EQ(Month_Statements(), kVisits);
}

// While another command holds the work copy, the Open and the claim-file command are told so, with
// the work copy's name, before anything is asked or copied.
TEST_F(ClaimWorkCopyDesks, ACommandWhileAnotherRunsIsToldAndTouchesNothing) {
  const QString work = AskFile_WorkCopy("0805", 0);
  auto other = std::make_unique<Ask_WorkHold>();
  ASSERT_TRUE(other->Take(work));
  QString told;
  EXPECT_FALSE(EdiRun("7", &told));
  EXPECT_TRUE(told.startsWith("다른사용자가 사용중입니다. 잠시후에 다시하세요.")) << told.toStdString();
  EXPECT_TRUE(told.contains(work)) << told.toStdString();
  EXPECT_FALSE(File_Exists(work));

  // the list opened, then the other command starts before the claim-file command
  other.reset();
  script_ = std::make_unique<Dialog_Script>();
  ChooseMonth(3, 0);
  QTest::mouseClick(w_->AskCom[16], Qt::LeftButton);  // Open
  ASSERT_GT(w_->ChoSpread(7)->MaxRows(), 0) << script_->Messages().join('|').toStdString();
  other = std::make_unique<Ask_WorkHold>();
  ASSERT_TRUE(other->Take(work));
  script_ = std::make_unique<Dialog_Script>();
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
  ASSERT_EQ(script_->Shown().size(), 1u);  // no working days, no claim number asked
  EXPECT_TRUE(script_->Messages().value(0).startsWith("다른사용자가 사용중입니다.")) << script_->Messages().join('|').toStdString();
  EXPECT_FALSE(File_Exists(kMonthDb));
  other.reset();

  // released, the command runs
  EXPECT_TRUE(EdiRun("7", &told)) << told.toStdString();
  EXPECT_EQ(Month_Statements(), kVisits);
}

}  // namespace claim_work_copy_desks
}  // namespace qel::test
