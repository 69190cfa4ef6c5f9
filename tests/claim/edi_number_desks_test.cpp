// The EDI claim number taken by two desks at once, in two processes on one edino.mdb, through the
// number prompt the claim-file command asks: a number typed at both desks is given to one of them, the
// other is asked whether to reuse it (and declines); a desk killed in the middle of its prompt leaves
// no number given twice and every number a desk was told stored.
//
// Size: QEL_EDINO_EACH numbers a desk (CI runs the default).
#include <gtest/gtest.h>

#include <QDir>

#include "claim/files/edi_numbers.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/support/temp_root.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace edi_number_desks {

const QString kMonth = QStringLiteral("0803");

int Env_Size(const char* name, int fallback) {
  const int n = qgetenv(name).toInt();
  return n > 0 ? n : fallback;
}

class EdiNumberDesks : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Setup_Ary(28) = kList;
    {
      auto db = Database::Open(kList + ".mdb", Database::Create);
      ASSERT_TRUE(db);
      ASSERT_TRUE(Schema_CreateTable(*db, 19));
    }
    ASSERT_TRUE(WriteEdino(kMonth, "0001"));
    logs_ = root_->Root() + "/logs";
    QDir().mkpath(logs_);
    // a desk waits for the other's write as the program does
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
  }

  // Save k: the clerk types `typed(k)` over the proposal and declines to reuse a number already used.
  Write_Path Path(std::function<QString(int desk, int k)> typed) {
    Write_Path p;
    p.save = [typed](Desk_Log& log, int desk, int k) {
      Dialog_Script script;
      script.Input(typed(desk, k));
      script.Answer(vbNo);
      log.Start(k);
      bool failed = false;
      QStringList reserved;
      // a run of three file groups: three numbers from the one typed
      const QString number = EdiNo_Ask(kMonth, 3, &failed, nullptr, &reserved);
      if (number.isEmpty()) log.Refused(k);
      else log.Ok(number, k);
    };
    p.check = [](const QString& number, int, int) {
      return EdiNo_Stored(kMonth, number, 3).size() == 3 ? Held::Whole : Held::Lost;
    };
    return p;
  }

  std::unique_ptr<TempRoot> root_;
  QString logs_;
  int busy_ = 0;
};

// Both desks type the same first number for each claim: one gets its three numbers, the other is
// asked about reusing them.
TEST_F(EdiNumberDesks, ANumberTypedAtTwoDesksIsGivenToOne) {
  const int each = Env_Size("QEL_EDINO_EACH", 40);
  bool failed = false;
  const Race_Tally t =
      Two_Desks(Path([](int, int k) { return QString::number(100 + 3 * k); }), each, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, each) << t.Text().toStdString();
  EXPECT_EQ(t.refused, each) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
}

// One desk killed again and again in its prompt while the other types the same numbers: nothing a
// desk was told is given to the other desk too, or missing from the store.
TEST_F(EdiNumberDesks, ADeskKilledInItsPromptGivesNoNumberTwice) {
  Kill_Plan plan;
  plan.kills = 24;
  plan.each = 3;
  plan.steady = plan.kills * plan.each;
  plan.journal = Path_Local(EdiNo_Path()) + "-journal";
  bool failed = false;
  const Race_Tally t = Kill_Loop(Path([](int, int k) { return QString::number(100 + 3 * k); }), plan, logs_, &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, 0) << t.Text().toStdString();
  RecordProperty("tally", t.Text().toStdString());
}

// A proposal open at one desk is typed at the other, which is warned and agrees to reuse it and
// writes its claim files; the first desk then cancels its prompt and gives its proposal back: the
// number the second desk's files carry stays stored, so no later proposal names those files again.
TEST_F(EdiNumberDesks, AProposalGivenBackKeepsTheNumberAnotherDeskTookMeanwhile) {
  const QString open = LastEdiNo(kMonth);  // desk 1's prompt shows its proposal, reserved
  ASSERT_EQ(open, "0002");
  {
    Dialog_Script desk2;
    desk2.Input("2");
    desk2.Answer(vbYes);  // "이미 사용한 번호" - the clerk goes on
    QStringList reserved;
    EXPECT_EQ(EdiNo_Ask(kMonth, 1, nullptr, nullptr, &reserved), "0002");
    ASSERT_EQ(desk2.Messages().size(), 1);
    EXPECT_TRUE(desk2.Messages()[0].contains("이미 사용한 번호")) << desk2.Messages()[0].toStdString();
  }
  EXPECT_TRUE(EdiNo_Release(kMonth, {open}));  // desk 1 cancels
  EXPECT_EQ(EdiNo_Stored(kMonth, "0002"), QStringList{"0002"});
  EXPECT_EQ(LastEdiNo(kMonth), "0003");
  // a reservation nobody took is given back as before
  EXPECT_TRUE(EdiNo_Release(kMonth, {"0003"}));
  EXPECT_EQ(EdiNo_Stored(kMonth, "0003"), QStringList());
  // and a number a claim file was written under stays
  const QString used = LastEdiNo(kMonth);
  ASSERT_TRUE(WriteEdino(kMonth, used));
  EXPECT_TRUE(EdiNo_Release(kMonth, {used}));
  EXPECT_EQ(EdiNo_Stored(kMonth, used), QStringList{used});
}

}  // namespace edi_number_desks
}  // namespace qel::test
