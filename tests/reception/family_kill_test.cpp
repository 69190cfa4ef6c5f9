// The reception's change of a whole family (the telephone, address and insurance of the patient put
// on every member of the family list) under kill -9: the family is changed whole or not at all.
#include <QLineEdit>
#include <unistd.h>

#include "tests/reception/person_window_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace family_kill {

constexpr int kMembers = 8;  // besides the patient

QString Member(int i) { return QString::number(1001 + i); }

class FamilyKill : public PersonWindowTest {
 public:
  void SetUp() override {
    PersonWindowTest::SetUp();
    const QString key = "8001011234560";
    AddPatient(Member(0), "김가족", key, [&](PersonRecord& p) { p.Pid = key; });
    for (int i = 1; i <= kMembers; ++i)
      AddPatient(Member(i), "김" + QString::number(i), QStringLiteral("05010%1234566").arg(i), [&](PersonRecord& p) {
        p.Pid = key;
        p.Tel = "T0";
      });
  }
  // The telephones the members hold.
  QStringList Tels() {
    Data_CloseAll();
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
    QStringList out;
    Query q(*db, "SELECT trim(Tel) FROM person WHERE code <> ? ORDER BY code");
    q.Bind(1, Member(0));
    while (q.Next()) out << q.Value(0).toString();
    return out;
  }
};

// Save k puts telephone "T<k>" on the family; the desk is killed again and again, often while the
// patient file's journal stands. After every kill all members hold one telephone, and an
// acknowledged one (or a later one) is what they hold.
TEST_F(FamilyKill, AKilledFamilyChangeLeavesEveryMemberOldOrEveryMemberNew) {
  // the window opened here, before the desks start: a child of a process with threads makes no
  // window of its own (it could wait forever for a lock another thread held at the fork)
  Open();
  LookUp(Member(0));
  Write_Path p;
  p.name = "family change";
  p.save = [&](Desk_Log& log, int, int k) {
    log.Start(k);
    w_->PersonText[1]->setText("T" + QString::number(k));
    const qsizetype told = script_->Messages().size();
    w_->Family_ApplyChanges();
    if (script_->Messages().size() > told)
      log.Refused(k);
    else
      log.Ok("T" + QString::number(k), k);
  };
  int mixed = 0;
  p.check = [&](const QString& key, int, int) {
    for (const QString& t : Tels())
      if (t.mid(1).toInt() < key.mid(1).toInt()) return Held::Lost;
    return Held::Whole;
  };
  p.half = [&] { return mixed; };
  Kill_Plan plan;
  plan.kills = 14;
  plan.each = 2;
  plan.journal = root_->Local(Db_Person + ".mdb") + "-journal";
  plan.after_each = [&](int) {
    const QStringList t = Tels();
    if (t.size() != kMembers || t.count(t.value(0)) != kMembers) ++mixed;
  };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("c:\\qel"), &failed);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.acknowledged, 0) << t.Text().toStdString();
  std::printf("family change killed: %s\n", qPrintable(t.Text()));
}

}  // namespace family_kill
}  // namespace qel::test
