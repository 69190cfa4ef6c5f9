// The deletion of a vaccination dose with its later planned doses, through the entry window's "삭제"
// and the question "이후의 모든 백신예정을 삭제할까요?" answered OK, with the desk killed again and again
// while a second desk deletes beside it: the patient's schedule row and its registry rows always
// stand as before the deletion, as after the dose alone went, or as after the later doses went too;
// never a schedule without the doses that stay.
#include <gtest/gtest.h>

#include <QDir>

#include "core/choice_dialogs.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/frm_vacnewsub.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vacc_db.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace vac_delete_kill {

const QString kVac = QStringLiteral("C:\\QEL\\DB\\VAC");
const QString kSetupKey = QStringLiteral("02^647008");

// Desk 1 deletes for patients 1000 + k, desk 2 for 5000 + k.
QString Chart(int desk, int k) { return QString::number((desk == 1 ? 1000 : 5000) + k); }

// The doses a patient's schedule row and registry rows hold ("123|123"), "-" for no schedule row.
QString Doses(const QString& chart) {
  QString list = QStringLiteral("-"), registry;
  if (auto db = Database::Open(kVac + ".mdb", Database::ReadOnly)) {
    Query q(*db, "SELECT trim(ymd1), trim(ymd2), trim(ymd3) FROM vac_list WHERE Key = ?");
    q.Bind(1, chart + "^" + kSetupKey);
    if (q.Next()) {
      list.clear();
      for (int d = 0; d < 3; ++d)
        if (!q.Value(d).toString().isEmpty()) list += QString::number(d + 1);
    }
  }
  if (auto db = Database::Open(VaccDb_Path(), Database::ReadOnly)) {
    Query q(*db, "SELECT vkind FROM ttpreven WHERE code = ? ORDER BY vkind");
    q.Bind(1, chart);
    while (q.Next()) registry += q.Value(0).toString().trimmed();
  }
  return list + "|" + registry;
}

class VacDeleteKill : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Db_Vac = kVac;
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(195) = "01";
    script_ = std::make_unique<Dialog_Script>();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    logs_ = root_->Root() + "/logs";
    QDir().mkpath(logs_);
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;
    {
      auto db = Database::Open(kVac + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM vac_setup") && db->Exec("DELETE FROM vac_list"));
    }
    Insert_Row(kVac + ".mdb", "vac_setup",
               {{"Key", kSetupKey}, {"code", "647008"}, {"No", "02"}, {"Nm", "인플루엔자백신"}, {"Jcode", "05.0901"},
                {"term1", "30"}, {"term2", "30"}, {"term3", "30"}, {"Vacode", "A01"}, {"Lotno", "SIMLOT001"}});
    ASSERT_TRUE(VaccDb_Open(true));
    // every patient with three doses on the schedule and in the registry
    for (int desk = 1; desk <= 2; ++desk)
      for (int k = 1; k <= kPatients; ++k) {
        const QString chart = Chart(desk, k);
        QVariantMap list{{"Key", chart + "^" + kSetupKey}, {"code", chart}, {"Vkey", kSetupKey}, {"vcode", "647008"},
                         {"VNo", "02"}, {"Vnm", "인플루엔자백신"}};
        for (int d = 1; d <= 3; ++d) {
          list[QString("ymd%1").arg(d)] = QString("202401%1").arg(d, 2, 10, QChar('0'));
          list[QString("chk%1").arg(d)] = 1;
          Insert_Row(VaccDb_Path(), "ttpreven",
                     {{"Key", chart + "^" + kSetupKey + "^" + QString::number(d)}, {"code", chart}, {"Mycode", "647008"},
                      {"vcode", "0901"}, {"vdate", QString("202401%1").arg(d, 2, 10, QChar('0'))},
                      {"vkind", QString::number(d)}});
        }
        Insert_Row(kVac + ".mdb", "vac_list", list);
      }
    Data_CloseAll();
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Db_Vac.clear();
    Clear_Sel();
    Sel_Date.clear();
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
  }

  Write_Path Path() {
    Write_Path p;
    p.save = [](Desk_Log& log, int desk, int k) {
      const QString chart = Chart(desk, k);
      Sel_Code = chart;
      Sel_Name = "김하나";
      Sel_Etc = "1501013000000";
      Sel_Date = "20240305";
      frmvacnew w;
      w.Form_Activate();
      Dialog_Script script;
      bool deleted = false;
      // dose 2 of the vaccine deleted, and the later dose 3 with it
      script.Modal([&](QWidget* win) {
        auto& e = *qobject_cast<frmvacnewsub*>(win);
        log.Start(k);
        e.SSCommand3_Click();
        deleted = e.result() == QDialog::Accepted;
      });
      script.Answer(vbOK);
      w.VacSpread_Click(0, VacCol_Date(2), 1);  // the one vaccine: row 1
      // (the grid plans doses 2 and 3 again from dose 1 afterwards; the files are what the check reads)
      // a failure is told after the question
      if (deleted && script.Messages().size() == 1) log.Ok(chart, k);
      else {
        fprintf(stderr, "desk %d patient %s: %d [%s] %s\n", desk, qPrintable(chart), int(deleted),
                qPrintable(w.VacSpread[0]->GetText(1, VacCol_Date(3))), qPrintable(script.Messages().join('|').replace('\n', " / ").remove('\r')));
        log.Refused(k);
      }
    };
    p.check = [](const QString& chart, int, int) {
      const QString d = Doses(chart);
      if (d != "1|1") fprintf(stderr, "%s told deleted, holds %s\n", qPrintable(chart), qPrintable(d));
      return d == "1|1" ? Held::Whole : d == "123|123" ? Held::Lost : Held::Overwritten;
    };
    // a patient whose rows stand as no road leaves them: before, the dose gone, the later doses gone
    p.half = [] {
      int half = 0;
      for (int desk = 1; desk <= 2; ++desk)
        for (int k = 1; k <= kPatients; ++k) {
          const QString d = Doses(Chart(desk, k));
          if (d != "123|123" && d != "13|13" && d != "1|1") {
            ++half;
            fprintf(stderr, "%s: %s\n", qPrintable(Chart(desk, k)), qPrintable(d));
          }
        }
      return half;
    };
    return p;
  }

  static constexpr int kKills = 24, kEach = 2, kPatients = kKills * kEach;
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  QString logs_;
  int busy_ = 0;
};

TEST_F(VacDeleteKill, AKilledDeletionLeavesTheScheduleAsOneOfItsSteps) {
  ASSERT_EQ(Doses(Chart(1, 1)), "123|123");
  Kill_Plan plan;
  plan.kills = kKills;
  plan.each = kEach;
  plan.steady = kPatients;
  plan.journal = Path_Local(kVac + ".mdb") + "-journal";
  bool failed = false;
  const Race_Tally t = Kill_Loop(Path(), plan, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, 0) << t.Text().toStdString();
  // a deletion may be refused and told (another desk's lock outlasted the wait); none is half-done
  EXPECT_GT(t.acknowledged, plan.steady / 2) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
}

}  // namespace vac_delete_kill
}  // namespace qel::test
