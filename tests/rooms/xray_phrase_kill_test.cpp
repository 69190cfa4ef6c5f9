// The x-ray room's phrase list under kill -9: a phrase moved to another code in the editing mode of
// the pick list, again and again, stays under exactly one key.
#include <QCoreApplication>

#include "core/hook_table.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "rooms/room_hooks.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

const QString kPhrase = QStringLiteral("옮겨 다니는 소견");  // a text of its own, apart from the demo's phrases

class XrayPhraseKills : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    Room_Hooks(hooks_);
    Insert_Row(Db_Bundle + ".mdb", "past", {{"key", "P^*"}, {"code", "P"}, {"gp", "*"}, {"nm", "폐 소견"}});
    Insert_Row(Db_Bundle + ".mdb", "past", {{"key", "P^q0"}, {"code", "q0"}, {"gp", "P"}, {"nm", kPhrase}});
    Data_CloseAll();
  }
  void TearDown() override {
    hooks_.Clear();
    RoomTest::TearDown();
  }
  // The keys the phrase is stored under.
  static QStringList KeysOf() {
    Data_CloseAll();
    QStringList out;
    auto db = Database::Open(Db_Bundle + ".mdb", Database::ReadOnly);
    Query q(*db, "select key from past where nm = ? order by key");
    q.Bind(1, kPhrase);
    while (q.Next()) out << Trim(q.Value(0).toString());
    return out;
  }
  HookTable hooks_;
};

// Save k, in a desk that opened the x-ray room and switched its pick list to the editing mode, types
// the code "q<k>" over the phrase's row. After every kill the phrase is under one key, that of the
// last move a desk was told of or of a later one.
TEST_F(XrayPhraseKills, AMovedPhraseStaysUnderExactlyOneKey) {
  std::unique_ptr<FrmRoom> w;  // the child's window, made at its first save
  int row = 0;
  Write_Path p;
  p.name = QStringLiteral("x-ray phrase move");
  // a desk's first save opens the whole room window: on two busy cores that alone can take a minute
  p.stall_ms = 180000;
  p.save = [&](Desk_Log& log, int, int k) {
    if (!w) {
      // a file held by the other desk at the load is told, never waited on in a message box no one answers
      Dialog_Script loading;
      w = Room_Make(RoomKind::Xray);
      w->Form_Load();
      w->show();
      QCoreApplication::processEvents();
      w->BangSelectSpread_Click(1, 0);  // the editing mode
      Spread& s = *w->BangSelectSpread;
      for (int r = 1; r <= s.MaxRows() && row == 0; ++r)
        if (Trim(s.GetText(r, 3)) == kPhrase) row = r;
    }
    Dialog_Script quiet;
    log.Start(k);
    if (row == 0) {
      w.reset();  // the list could not be read: the next save opens the room again
      return log.Refused(k);
    }
    w->BangSelectSpread->SetText(row, 1, QStringLiteral("q%1").arg(k));
    w->BangSelectSpread_Change(1, row);
    if (quiet.Messages().isEmpty()) log.Ok(QStringLiteral("P^q%1").arg(k), k);
    else log.Refused(k);
  };
  p.check = [](const QString&, int, int k) {
    const QStringList keys = KeysOf();
    return keys.size() == 1 && keys[0].mid(3).toInt() >= k ? Held::Whole : Held::Lost;
  };
  p.half = [] { return int(std::abs(KeysOf().size() - 1)); };
  Kill_Plan plan;
  plan.kills = 20;
  plan.each = 3;
  plan.journal = root_->Local(Db_Bundle + ".mdb") + "-journal";
  plan.seed = 175;
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local(QStringLiteral("c:\\qel")), &failed);
  std::printf("x-ray phrase moves under kills: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GT(t.kills, plan.kills / 3);
  EXPECT_GT(t.acknowledged, 0);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(KeysOf().size(), 1) << KeysOf().join(" ").toStdString();
}

}  // namespace
}  // namespace qel::test
