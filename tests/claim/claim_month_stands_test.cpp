// The claim sent is the month as it stands: the EDI claim run works from the claim folder's copy of
// the chart month, and a chart save (the chart's own write, in a child process) or a settlement's
// change of the visit list that lands while it works is told with its visit, never "완료!" over a
// month that disagrees. A quiet claim run afterwards gives the month as it stands: a run told "완료!"
// must have stored the same. A statement that does not read back from the claim database as it was
// computed is told too.
//
// Size: QEL_MONTHSTANDS_TRIES runs with a save inside (CI runs the default).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>
#include <sys/wait.h>
#include <unistd.h>

#include "chart/chart_write.h"
#include "claim/ask_copy.h"
#include "claim/claim_file_command.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_numbers.h"
#include "claim/frm_exam_list.h"
#include "core/records/chart_records.h"
#include "core/schema_steps.h"
#include "core/text_width.h"
#include "fee/stmt_totals.h"
#include "tests/claim/claim_visit_write.h"
#include "fee/visit_record.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"
#include "tests/support/kill_loop.h"

namespace qel::test {
namespace {

constexpr int kStandsVisits = 6;
const QString kStandsMonthDb = QStringLiteral("C:\\QEL\\DB\\ASK0805.mdb");
const QString kYearList = kList + QStringLiteral("2008.mdb");

int Tries(int fallback) {
  const int n = qgetenv("QEL_MONTHSTANDS_TRIES").toInt();
  return n > 0 ? n : fallback;
}

QString Chart_Of(int p) { return QString("M%1").arg(p); }
QString Date_Of(int p) { return QString("200805%1").arg(p + 1, 2, 10, QChar('0')); }
QString Dashed_Date(const QString& d) { return d.left(4) + "-" + d.mid(4, 2) + "-" + d.mid(6, 2); }

// The month's claim database: the total claimed of the patient's statement (-1 when there is none).
double Claimed_Of(const QString& chart) {
  if (!File_Exists(kStandsMonthDb)) return -1;
  auto db = Database::Open(kStandsMonthDb, Database::ReadOnly);
  if (!db) return -1;
  const QVariant v = db->Scalar("select Tot from ask_head where trim(code) = ?", {chart});
  return v.isNull() ? -1 : v.toDouble();
}

// An insured outpatient visit stored by the chart's own write; `lines` order codes.
bool Write_Visit(const QString& chart, const QString& date, const QStringList& lines) {
  return ClaimVisit_Write(chart, date, lines);
}

// Runs body in a child process (its own connections) and waits for it: true when it succeeded.
bool In_Child(const QString& log, const std::function<bool()>& body) {
  const pid_t pid = Child_Start(log, [&body](QFile&) {
    Data_CloseAll();  // the parent's connections are not the child's
    return body() ? 0 : 1;
  });
  int status = 0;
  return waitpid(pid, &status, 0) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

class ClaimMonthStands : public ClaimClinic {
 protected:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Setup_Ary(28) = kList;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, kList + "2008", &e)) << e.text.toStdString();
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(42)));
    QDir().mkpath(Path_Local(Setup_Ary(41)));
    auto list = Database::Open(kYearList, Database::ReadWrite);
    ASSERT_TRUE(list);
    for (int p = 1; p <= kStandsVisits; ++p) {
      ASSERT_TRUE(Write_Visit(Chart_Of(p), Date_Of(p), {"AA254"}));
      ASSERT_TRUE(list->Exec("insert into list (Key, code, YMD, TotPrice, BPrice) values (?, ?, ?, 14460, 4300)",
                             {Date_Of(p) + Chart_Of(p), Chart_Of(p), Date_Of(p)}));
    }
    logs_ = root_->Root() + "/logs";
    QDir().mkpath(logs_);
    Ask_CopyPauseMs = 20;
    keptInput_ = EdiDetail_Input;
  }
  void TearDown() override {
    Ask_CopyPauseMs = 200;
    Setup_Ary(28).clear();
    DiskHead_Hook = nullptr;
    DiskWrite_Hook = nullptr;
    EdiDetail_Input = keptInput_;
    Visit_Claim = VisitClaimAmounts{};
    ChartTemp_Clear(1);
    Cht_LineCount = Cht_PreCount = 0;
    ClaimClinic::TearDown();
  }

  // The EDI claim of May 2008 as the clerk runs it, under claim number `number`; `during` runs once
  // when the run has reached list row `atRow` (between two statements, as the run lets events in).
  // The run's last message in *told.
  // afterOpen runs between the Open and the claim-file command.
  void EdiRun(const QString& number, QString* told, int atRow = 0, const std::function<void()>& during = {},
              const std::function<void()>& afterOpen = {}) {
    script_ = std::make_unique<Dialog_Script>();
    ChooseMonth(3, 0);
    w_->CmbWeek[3]->setCurrentIndex(0);
    w_->AskPeriod_Set();
    QTest::mouseClick(w_->AskCom[16], Qt::LeftButton);  // Open
    ASSERT_GE(w_->ChoSpread(7)->MaxRows(), kStandsVisits) << script_->Messages().join('|').toStdString();
    if (afterOpen) afterOpen();
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetText(1, 3, "1");
      d.Cmd_ExamList[0]->click();
    });
    script_->Input(number);
    Click_During(w_->MastCom[18], atRow, during, told);  // "일반청구"
  }

  // Clicks `button` and runs `during` once when the run it starts has reached list row `atRow`; the
  // last message in *told.
  void Click_During(QWidget* button, int atRow, const std::function<void()>& during, QString* told) {
    bool fired = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (fired || !during || !w_->Ask_Running || Ask_Row < atRow) return;
      fired = true;
      during();
    });
    poll.start();
    QTest::mouseClick(button, Qt::LeftButton);
    poll.stop();
    EXPECT_TRUE(fired || !during) << "the run never reached row " << atRow;
    *told = script_->Messages().isEmpty() ? QString() : script_->Messages().last();
  }

  // The chart's save of visit p with `lines` lines, in a child process, while the run works.
  std::function<void()> Save_During(int p, const QStringList& lines) {
    return [this, p, lines] {
      const bool saved = In_Child(logs_ + QString("/road%1.log").arg(++saves_),
                                  [&] { return Write_Visit(Chart_Of(p), Date_Of(p), lines); });
      EXPECT_TRUE(saved) << "the save inside the run failed";
    };
  }
  int saves_ = 0;

  // The month's EDI claim files in the EDI folder.
  int Edi_Files() { return int(QDir(Path_Local(Setup_Ary(42))).entryList(QDir::Files).size()); }

  QString logs_;
  EdiDetailInputFn keptInput_;
};

// A save inside the run, in a child process, on a visit the run has already computed: the run tells
// it with the visit, writes no claim file and leaves the month's claim database as it was; a quiet run
// then claims the month as it stands.
TEST_F(ClaimMonthStands, AChangeLandingWhileTheRunWorksIsToldNeverDone) {
  struct Case {
    const char* name;
    const char* what;  // the kind of change the message names
    bool chart;        // a chart save; else a settlement's change of the visit list row
  };
  const Case cases[] = {{"chart save", "(챠트)", true}, {"visit list change", "(접수)", false}};
  QString told;
  ASSERT_NO_FATAL_FAILURE(EdiRun("100", &told));
  ASSERT_TRUE(told.startsWith("완료!")) << told.toStdString();

  const int tries = Tries(3);
  int silent = 0, runs = 0;
  for (const Case& c : cases) {
    for (int t = 0; t < (c.chart ? tries : 1); ++t) {
      SCOPED_TRACE(std::string(c.name) + " try " + std::to_string(t));
      ++runs;
      const int p = 1 + t % (kStandsVisits - 1);  // a visit the run computes before the save
      const QString chart = Chart_Of(p);
      const double before = Claimed_Of(chart);
      const int files = Edi_Files();
      // one line more than the visit held before (each try of a visit adds one)
      const QStringList lines(2 + t / (kStandsVisits - 1), QStringLiteral("AA254"));
      ASSERT_NO_FATAL_FAILURE(EdiRun(QString::number(200 + runs), &told, p + 1, [&] {
        const QString log = logs_ + QString("/save%1.log").arg(runs);
        const bool saved = c.chart ? In_Child(log, [&] { return Write_Visit(chart, Date_Of(p), lines); })
                                   : In_Child(log, [&] {
                                       auto db = Database::Open(kYearList, Database::ReadWrite);
                                       return db && db->Exec("update list set TotPrice = TotPrice + 1570 where Key = ?",
                                                             {Date_Of(p) + chart});
                                     });
        EXPECT_TRUE(saved) << "the save inside the run failed";
      }));
      const double stored = Claimed_Of(chart);
      EXPECT_TRUE(EdiNo_Stored("0805", QString("%1").arg(200 + runs, 4, 10, QChar('0'))).isEmpty())
          << "the claim number of the files taken away stays used";
      QString quiet;
      ASSERT_NO_FATAL_FAILURE(EdiRun(QString::number(300 + runs), &quiet));
      ASSERT_TRUE(quiet.startsWith("완료!")) << quiet.toStdString();
      const double asItStands = Claimed_Of(chart);
      if (told.startsWith("완료!") && (c.chart ? stored != asItStands : false)) ++silent;
      if (told.startsWith("완료!") && !c.chart) ++silent;  // the visit list changed under a run told done
      EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
      EXPECT_TRUE(told.contains("다시 청구하세요")) << told.toStdString();
      EXPECT_TRUE(told.contains(Dashed_Date(Date_Of(p)) + " " + chart)) << told.toStdString();
      EXPECT_TRUE(told.contains(c.what)) << told.toStdString();
      EXPECT_TRUE(told.contains("이번에 만든 청구 파일을 지웠습니다")) << told.toStdString();
      EXPECT_EQ(stored, before) << "the month's claim database was replaced by a run over a changed month";
      EXPECT_EQ(Edi_Files(), files + 1) << "only the quiet run's claim file is kept";
    }
  }
  RecordProperty("runs with a change inside", runs);
  RecordProperty("told done over a month that disagreed", silent);
}

// The other claim roads over the same copy of the month: the printing tab's button, "선택된 것 출력"
// and the diskette tab's claim-file command. Each tells a chart save that landed in its run and leaves
// the month's claim database as it was.
TEST_F(ClaimMonthStands, EveryClaimRoadTellsASaveLandingInItsRun) {
  QString told;
  ASSERT_NO_FATAL_FAILURE(EdiRun("500", &told));
  ASSERT_TRUE(told.startsWith("완료!")) << told.toStdString();
  const double before = Claimed_Of(Chart_Of(1));
  ASSERT_GT(before, 0);
  struct Road {
    const char* name;
    std::function<QWidget*()> open;  // the clerk's steps up to the button that starts the run
  };
  const Road roads[] = {
      {"printing tab button", [this]() -> QWidget* {
         ChooseMonth(1, 4);
         w_->AskPeriod_Set();
         QTest::mouseClick(w_->AskCom[17], Qt::LeftButton);  // Open
         return w_->AskCom[3];                                // "외래(연합,공단) 출력"
       }},
      {"print selected", [this]() -> QWidget* {
         ChooseMonth(1, 4);
         w_->AskPeriod_Set();
         QTest::mouseClick(w_->AskCom[17], Qt::LeftButton);  // Open
         QTest::mouseClick(w_->MastCom[6], Qt::LeftButton);  // "->>"
         return w_->MastCom[8];                               // "선택된 것 출력"
       }},
      {"diskette tab", [this]() -> QWidget* {
         DiskWrite_Join();  // the diskette records, as the claim program joins them
         EdiDetail_InputNone();
         ChooseMonth(2, 0);
         w_->AskPeriod_Set();
         QTest::mouseClick(w_->AskCom[15], Qt::LeftButton);  // Open
         script_->Modal([](QWidget* win) {
           auto& d = *static_cast<FrmExamList*>(win);
           d.Sp_List->SetText(1, 3, "1");
           d.Cmd_ExamList[0]->click();
         });
         return w_->MastCom[12];  // "일반청구"
       }},
  };
  int k = 0;
  for (const Road& r : roads) {
    SCOPED_TRACE(r.name);
    script_ = std::make_unique<Dialog_Script>();
    QWidget* start = r.open();
    ASSERT_NO_FATAL_FAILURE(Click_During(start, 2, Save_During(1, QStringList(3 + k++, QStringLiteral("AA254"))), &told));
    EXPECT_FALSE(told.startsWith("완료!")) << script_->Messages().join('|').toStdString();
    EXPECT_TRUE(told.contains("다시 청구하세요")) << script_->Messages().join('|').toStdString();
    EXPECT_TRUE(told.contains(Dashed_Date(Date_Of(1)) + " " + Chart_Of(1))) << told.toStdString();
    EXPECT_EQ(Claimed_Of(Chart_Of(1)), before) << "the month's claim database was replaced";
    for (const QString& m : script_->Messages())
      EXPECT_FALSE(m.contains("작업이 끝까지 진행되지 않아")) << "told twice: " << m.toStdString();
  }
}

// A visit saved after the list was opened and before the claim-file command (a new visit day of a
// listed patient, a new patient) is in the run's copy but in no row of the list: told, with the Open to
// make again. A new line on a listed visit day is in the copy the run reads: that run is done, and it
// claims what a quiet run after a fresh Open claims.
TEST_F(ClaimMonthStands, AVisitSavedAfterTheOpenIsToldNotLeftOut) {
  struct Case {
    const char* name;
    QString chart, date;
    QStringList lines;
    bool told;
  };
  const Case cases[] = {
      {"new visit day of a listed patient", Chart_Of(2), "20080520", {"AA254"}, true},
      {"new patient", "M9", "20080521", {"AA254"}, true},
      {"new line on a listed visit", Chart_Of(3), Date_Of(3), {"AA254", "AA254"}, false},
  };
  int n = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QString told;
    const auto save = [&] {
      EXPECT_TRUE(In_Child(logs_ + QString("/open%1.log").arg(n), [&] { return Write_Visit(c.chart, c.date, c.lines); }));
    };
    ASSERT_NO_FATAL_FAILURE(EdiRun(QString::number(600 + n++), &told, 0, {}, save));
    if (c.told) {
      EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
      EXPECT_TRUE(told.contains("Open으로 목록을 다시 열고")) << told.toStdString();
      EXPECT_TRUE(told.contains(Dashed_Date(c.date) + " " + c.chart)) << told.toStdString();
    } else {
      EXPECT_TRUE(told.startsWith("완료!")) << told.toStdString();
    }
    const double claimed = Claimed_Of(c.chart);
    QString quiet;
    ASSERT_NO_FATAL_FAILURE(EdiRun(QString::number(600 + n++), &quiet));
    ASSERT_TRUE(quiet.startsWith("완료!")) << quiet.toStdString();
    if (!c.told) EXPECT_EQ(claimed, Claimed_Of(c.chart)) << "a run told done claimed another month than a fresh one";
  }
}

// A visit list that cannot be read keeps the claim from starting, told with its file: the month could
// not be compared at the end.
TEST_F(ClaimMonthStands, AnUnreadableVisitListIsToldBeforeTheCopy) {
  {
    QFile f(Path_Local(kYearList));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(0);
    f.write(QByteArray(4096, 'x'));
  }
  script_ = std::make_unique<Dialog_Script>();
  ChooseMonth(3, 0);
  w_->AskPeriod_Set();
  QTest::mouseClick(w_->AskCom[16], Qt::LeftButton);  // Open
  const QString told = script_->Messages().join('|');
  EXPECT_TRUE(told.contains("접수자료를 읽지 못해 청구를 시작하지 않았습니다")) << told.toStdString();
  EXPECT_TRUE(told.contains(kYearList)) << told.toStdString();
  EXPECT_EQ(w_->ChoSpread(7)->MaxRows(), 0);
}

// A statement that does not read back from the work database as the run computed it (here altered
// under the run after it was stored) is told, and the run is not done.
TEST_F(ClaimMonthStands, AStatementThatDoesNotReadBackIsTold) {
  QString told;
  ASSERT_NO_FATAL_FAILURE(EdiRun("400", &told, 3, [&] {
    auto db = Database::Open(Ask_WorkDb, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("update ask_head set Tot = Tot + 10 where trim(code) = ?", {Chart_Of(1)}));
  }));
  EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
  EXPECT_TRUE(told.contains("청구자료에 저장된 명세서가 계산한 것과 다릅니다")) << told.toStdString();
  EXPECT_TRUE(told.contains("1행 " + Chart_Of(1) + " : 총액")) << told.toStdString();
  EXPECT_EQ(Claimed_Of(Chart_Of(1)), -1) << "no claim database was made from the run";
}

}  // namespace
}  // namespace qel::test
