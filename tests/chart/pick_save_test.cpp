// The immediate saves of the entry grids on models: pick-list rows stored under their key, moved
// and deleted with the row's stored key kept fresh, symptom and note lines, the routine list and the
// patient memo rows, each read back from its table.
#include "chart/pick_save.h"
#include "core/text_width.h"
#include "tests/chart/order_fixture.h"

namespace qel {
namespace {

class PickSave_ : public OrderEntry {
 protected:
  void SetUp() override {
    OrderEntry::SetUp();
    Db_Past = QStringLiteral("c:\\qel\\db\\past");
    Db_Diagnose = QStringLiteral("c:\\qel\\db\\diagnose");
    Db_Person = QStringLiteral("c:\\qel\\db\\person");
    const std::pair<QString, int16_t> files[] = {{Db_Past, 29}, {Db_Diagnose, 55}, {Db_Person, 17}};
    for (const auto& [path, table] : files) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db);
      ASSERT_TRUE(Schema_CreateTable(*db, table));
    }
    save_ = std::make_unique<PickSave>(sp_);
    save_->ChartNo = [this] { return chart_; };
    save_->VisitDate = [this] { return date_; };
    save_->PatientName = [] { return QStringLiteral("홍길동"); };
  }
  void TearDown() override {
    save_.reset();
    OrderEntry::TearDown();
  }
  // The keys stored in a bundle table, sorted.
  QStringList Keys(const char* table) {
    auto db = Database::Open(kBundle + ".mdb", Database::ReadOnly);
    QStringList out;
    Query q(*db, QStringLiteral("SELECT rtrim(Key) || '|' || rtrim(Nm) FROM %1 ORDER BY Key").arg(QString::fromLatin1(table)));
    while (q.Next()) out << q.Value(0).toString();
    return out;
  }
  void Row(int p, int r, const QString& code, const QString& gp, const QString& nm = QString()) {
    sp_[size_t(p)]->SetText(r, 1, code);
    sp_[size_t(p)]->SetText(r, 2, gp);
    sp_[size_t(p)]->SetText(r, 3, nm);
    save_->ChtSp_Change(p, 1, r);
  }
  std::unique_ptr<PickSave> save_;
};

TEST_F(PickSave_, PickRowsMoveWithAFreshKeyAndNothingIsLost) {
  Spread& g = *sp_[ChtGrid::PickPre];
  Row(ChtGrid::PickPre, 1, "P1", "G1", QStringLiteral("기침"));
  EXPECT_EQ(Keys("Pre"), QStringList({QStringLiteral("P1^G1|기침")}));
  EXPECT_EQ(g.GetText(1, PickCol::KeyCode), "P1");
  // two edits in a row leave one entry under the newest key
  Row(ChtGrid::PickPre, 1, "P1", "G2", QStringLiteral("기침"));
  Row(ChtGrid::PickPre, 1, "P2", "G2", QStringLiteral("기침"));
  EXPECT_EQ(Keys("Pre"), QStringList({QStringLiteral("P2^G2|기침")}));
  // a group emptied stores nothing and deletes nothing
  Row(ChtGrid::PickPre, 1, "P2", "", QStringLiteral("기침"));
  EXPECT_EQ(Keys("Pre"), QStringList({QStringLiteral("P2^G2|기침")}));
  // clearing the code deletes the entry and empties the row
  Row(ChtGrid::PickPre, 1, "", "G2", "x");
  EXPECT_TRUE(Keys("Pre").isEmpty());
  EXPECT_TRUE(g.GetText(1, 2).isEmpty());

  // the fee list names the code from the fee master, a trailing marker left aside
  Medi("A1", 12);
  Save_Medi();
  Row(ChtGrid::PickMedi, 1, "A1+", "G", "");
  EXPECT_EQ(Keys("Medi"), QStringList({"A1+^G|A1 name5"}));
  Setup_Ary(111) = "YES";
  Row(ChtGrid::PickMedi, 2, "A1", "G", "");
  EXPECT_EQ(sp_[ChtGrid::PickMedi]->GetText(2, 3), QStringLiteral("A1명칭5"));

  // a diagnosis known only by its own code is stored under the standard code (132 "03")
  Dis("J00", QStringLiteral("감기"), 0, "MY1");
  Setup_Ary(132) = "03";
  Setup_Ary(110) = "YES";
  Row(ChtGrid::PickDis, 1, "MY1", "D", "");
  EXPECT_EQ(Keys("Dis"), QStringList({QStringLiteral("J00^D|감기")}));
  EXPECT_EQ(sp_[ChtGrid::PickDis]->GetText(1, PickCol::DisKeyCode), "J00");
}

TEST_F(PickSave_, SymptomAndNoteLinesAndRoutinesAndMemos) {
  Spread& h = *sp_[ChtGrid::History];
  h.SetText(1, 1, QStringLiteral("2008-01-15:두통"));
  h.SetText(1, 2, "20080115");
  h.SetText(1, 3, "1");
  save_->ChtSp_Change(ChtGrid::History, 1, 1);
  ASSERT_TRUE(Find_Data(29, "20080115123^0001", Db_Past + ".mdb", 1));
  EXPECT_EQ(Trim(Rec_History.Nae), QStringLiteral("두통"));
  // a row is appended with the next number, never one a shown line holds
  EXPECT_EQ(h.GetText(h.MaxRows(), 3), "0002");
  h.SetText(1, 1, QStringLiteral("*2008-01-15:열"));
  save_->ChtSp_Change(ChtGrid::History, 1, 1);
  ASSERT_TRUE(Find_Data(29, "20080115123^0001", Db_Past + ".mdb", 1));
  EXPECT_EQ(Trim(Rec_History.Nae), QStringLiteral("*열"));
  const int rows = h.MaxRows();
  h.SetText(1, 1, "");
  save_->ChtSp_Change(ChtGrid::History, 1, 1);
  EXPECT_FALSE(Find_Data(29, "20080115123^0001", Db_Past + ".mdb", 1));
  EXPECT_EQ(h.MaxRows(), rows);
  date_ = "2008011";
  h.SetText(2, 1, "x");
  h.SetText(2, 3, "5");
  save_->ChtSp_Change(ChtGrid::History, 1, 2);
  EXPECT_FALSE(Find_Data(29, "20080115123^0005", Db_Past + ".mdb", 1));

  date_ = "20080115";
  Spread& n = *sp_[ChtGrid::Notes];
  n.SetText(1, 1, QStringLiteral("메모"));
  n.SetText(1, 3, "7");
  save_->ChtSp_Change(ChtGrid::Notes, 1, 1);
  ASSERT_TRUE(Find_Data(55, "20080115123^0007", Db_Diagnose + ".mdb", 1));
  EXPECT_EQ(Trim(Rec_History55.Nae), QStringLiteral("메모"));

  // routine list: a new row, then the same routine edited
  Spread& r = *sp_[ChtGrid::Routines];
  r.SetText(1, 1, "R9");
  r.SetText(1, 2, "G");
  r.SetText(1, 3, QStringLiteral("감기"));
  save_->ChtSp_Change(ChtGrid::Routines, 3, 1);
  r.SetText(1, 3, QStringLiteral("독감"));
  save_->ChtSp_Change(ChtGrid::Routines, 3, 1);
  {
    auto db = Database::Open(kSetPre + ".mdb", Database::ReadOnly);
    EXPECT_EQ(db->Scalar("SELECT count(*) FROM slip WHERE rtrim(Key) = 'R9'").toInt(), 1);
    EXPECT_EQ(db->Scalar("SELECT rtrim(DefDay) FROM slip WHERE rtrim(Key) = 'R9'").toString(), QStringLiteral("독감"));
  }

  // memo rows: row 3 saves nothing, row 4 both
  auto person = [this](const char* field) {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
    return Trim(db->Scalar(QStringLiteral("SELECT %1 FROM person WHERE rtrim(code) = ?").arg(QString::fromLatin1(field)),
                           {chart_}).toString());
  };
  {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO person (code) VALUES (?)", {chart_}));
  }
  Spread& i = *sp_[ChtGrid::Info];
  i.SetText(4, 2, QStringLiteral("페니실린"));
  i.SetText(5, 2, QStringLiteral("주의"));
  save_->ChtSp_Change(ChtGrid::Info, 2, 3);
  EXPECT_TRUE(person("Mv").isEmpty());
  save_->ChtSp_Change(ChtGrid::Info, 2, 4);
  EXPECT_EQ(person("Mv"), QStringLiteral("페니실린"));
  EXPECT_EQ(person("Mm"), QStringLiteral("주의"));
}

}  // namespace
}  // namespace qel
