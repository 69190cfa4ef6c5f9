// The patient database as the reception uses it beyond find and save: the last chart number, the
// patient of a resident number, and new patients that never overwrite another desk's.
#include <gtest/gtest.h>

#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "reception/person_checks.h"
#include "reception/person_store.h"
#include "tests/support/visit_root.h"

namespace qel::test {

class PersonStoreTest : public VisitRootTest {
 public:
  void SetUp() override {
    VisitRootTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(21) = "C:\\QEL\\DB\\JOHAP";
    Db_Person = Setup_Ary(26);
    Db_Johap = Setup_Ary(21);
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
    ASSERT_TRUE(Create_PersonSub(Db_Person + "Sub"));
  }
  void TearDown() override {
    VisitRootTest::TearDown();
    Db_Person.clear();
    Db_Johap.clear();
  }
  // The patient another desk would save: the same fields under a number.
  void Patient(const QString& code, const QString& name) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = "8001011234560";
    Rec_Person.tt[5] = Tt5_Text(code, "YES");
  }
  QString NameOf(const QString& code) {
    auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
    return db ? Trim(db->Scalar("SELECT nm FROM person WHERE code = ?", {code}).toString()) : QString();
  }
  int Rows() {
    auto db = Database::Open(Person_DbPath(), Database::ReadOnly);
    return db->Scalar("SELECT count(*) FROM person").toInt();
  }

};

TEST_F(PersonStoreTest, LastChartNumberAndResidentNumberLookup) {
  EXPECT_EQ(LastChartNo_Read(), "");
  for (const char* code : {"12", "999", "100"}) {
    Patient(code, "환자");
    ASSERT_EQ(Person_InsertNew(), InsertResult::Inserted);
  }
  EXPECT_EQ(LastChartNo_Read(), "999");
  QString code, name;
  EXPECT_TRUE(Person_FindById("8001011234560", &code, &name));
  EXPECT_EQ(code, "12");
  EXPECT_FALSE(Person_FindById("8001011234561", &code, &name));
}

TEST_F(PersonStoreTest, NewPatientNeverOverwritesAnotherDesksPatient) {
  // Both desks proposed 1001; the other desk saved first.
  Patient("1001", "먼저저장");
  ASSERT_EQ(Person_InsertNew(), InsertResult::Inserted);

  // Without serial numbers nothing is written.
  Patient("1001", "나중저장");
  QString taken;
  EXPECT_EQ(Person_SaveNew(false, "YES", &taken), InsertResult::Taken);
  EXPECT_EQ(taken, "1001");
  EXPECT_EQ(NameOf("1001"), "먼저저장");
  EXPECT_EQ(Rows(), 1);

  // With serial numbers the next free number is taken (1002 is taken as well).
  Patient("1002", "또다른");
  ASSERT_EQ(Person_InsertNew(), InsertResult::Inserted);
  Patient("1001", "나중저장");
  EXPECT_EQ(Person_SaveNew(true, "YES", &taken), InsertResult::Inserted);
  EXPECT_EQ(taken, "1001");
  EXPECT_EQ(Trim(Rec_Person.code), "1003");
  EXPECT_EQ(Rec_Person.tt[5], "      1003");
  EXPECT_EQ(NameOf("1001"), "먼저저장");
  EXPECT_EQ(NameOf("1003"), "나중저장");
  // The side row follows the patient row, and the record reads back whole.
  ASSERT_TRUE(Find_Data(17, "1003", Person_DbPath(), 1));
  EXPECT_EQ(Rec_Person.tt[5], "      1003");
  EXPECT_TRUE(Find_Data(18, "1003", Person_DbPath(), 1));
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();

  // A free number is simply inserted.
  Patient("2000", "새환자");
  EXPECT_EQ(Person_SaveNew(true, "YES", &taken), InsertResult::Inserted);
  EXPECT_TRUE(taken.isEmpty());
}

// A side table that refuses the new patient's row leaves nothing of the patient: the number stays
// free, and the next try saves both rows under it.
TEST_F(PersonStoreTest, RefusedSideRowTakesThePatientBack) {
  Patient("1001", "새환자");
  QString taken;
  int16_t side = 0;
  {
    auto other = Database::Open(Db_Person + "Sub.mdb", Database::ReadWrite);
    ASSERT_TRUE(other->Begin());  // another desk is writing the side file
    EXPECT_EQ(Person_SaveNew(true, "YES", &taken, &side), InsertResult::SideFailed);
    other->Rollback();
  }
  EXPECT_GT(side, 0);
  EXPECT_EQ(Rows(), 0);
  Data_CloseAll();

  Patient("1001", "새환자");
  EXPECT_EQ(Person_SaveNew(true, "YES", &taken, &side), InsertResult::Inserted);
  EXPECT_EQ(side, 0);
  EXPECT_TRUE(taken.isEmpty());
  EXPECT_EQ(NameOf("1001"), "새환자");
  EXPECT_TRUE(Find_Data(18, "1001", Person_DbPath(), 1));
}

TEST_F(PersonStoreTest, InsurerCodeAddedOnce) {
  DbError e;
  auto db = Database::Open(Db_Johap + ".mdb", Database::Create, &e);
  ASSERT_TRUE(db && Schema_CreateTable(*db, 11, &e)) << e.text.toStdString();
  db.reset();
  EXPECT_TRUE(Johap_Store("", "none", 3));
  EXPECT_TRUE(Johap_Store("12345678", "새조합", -1));
  EXPECT_TRUE(Johap_Store("12345678", "다른이름", 3));
  ASSERT_TRUE(Find_Data(11, "12345678", Db_Johap + ".mdb", 1));
  EXPECT_EQ(Trim(Rec_Johap.Nm), "새조합");
  EXPECT_EQ(Rec_Johap.gb, 0);
}

}  // namespace qel::test
