// The reception's measurement grid worked by keys and clicks while another desk enters measurements
// for the same patient and day: what the other desk stored is never replaced, and a record it changed
// since this desk opened the patient is told and shown again.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "core/paths.h"
#include "core/schema_steps.h"
#include "platform/db/database.h"
#include "platform/ui/spread_view.h"
#include "reception/frmperson.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test::exam_entry_window {

class ExamEntryWindow : public PersonWindowTest {
 public:
  void SetUp() override {
    PersonWindowTest::SetUp();
    if (!File_Exists(Trim(Db_LabEtc) + ".mdb")) {
      DbError e;
      ASSERT_TRUE(Schema_Create(SchemaFamily::LabEtc, Trim(Db_LabEtc), &e)) << e.text.toStdString();
    }
  }
  // A step of the other desk on the measurement file.
  void OtherDesk(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Trim(Db_LabEtc) + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec(sql, args));
  }
  QStringList Stored() {
    QStringList out;
    auto db = Database::Open(Trim(Db_LabEtc) + ".mdb", Database::ReadOnly);
    Query q(*db, "SELECT key, nm1, nm2 FROM labetc ORDER BY key");
    while (q.Next())
      out << Trim(q.Value(0).toString()) + "=" + Trim(q.Value(1).toString()) + "," + Trim(q.Value(2).toString());
    return out;
  }
  // Clicks the cell and types the text with Enter, as the clerk does.
  void TypeInto(SpreadView* view, int row, int col, const QString& text) {
    ASSERT_TRUE(Grid_Click(view, row, col, Qt::LeftButton));
    Type_Keys(text);
    Type_Key(Qt::Key_Return);
    QCoreApplication::processEvents();
  }
};

TEST_F(ExamEntryWindow, AnotherDesksMeasurementIsKeptAndAChangedOneShownAgain) {
  AddPatient("1001", "홍길동", "8001011234567");
  frmperson& w = Open();
  LookUp("1001");
  Type_Key(Qt::Key_F10);
  ASSERT_EQ(w.SSTab1->currentIndex(), 1);
  Spread& basic = *w.PersonSpread[2];
  ASSERT_EQ(basic.GetText(1, 23), "202403051001^기^01");
  SpreadView* view = Grid_View(&w, &basic);
  ASSERT_TRUE(view);

  // the other desk stores today's first measurement while this one has the patient open
  OtherDesk("INSERT INTO labetc (key, code, ymd, nm, sw, no, nm1) VALUES ('202403051001^기^01', '1001', '20240305', "
            "'홍길동', '기', '01', '171')");
  TypeInto(view, 1, 3, "170");
  EXPECT_EQ(Stored(), QStringList({"202403051001^기^01=171,", "202403051001^기^02=170,"}));
  EXPECT_EQ(basic.GetText(1, 2), "02");
  EXPECT_EQ(basic.GetText(1, 23), "202403051001^기^02");
  TypeInto(view, 1, 4, "60");
  EXPECT_EQ(Stored().value(1), "202403051001^기^02=170,60");
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();

  // the other desk corrects this desk's row; a value typed here afterwards is refused, told, and the
  // grid shows the file's rows again
  OtherDesk("UPDATE labetc SET nm1 = '169' WHERE key = '202403051001^기^02'");
  TypeInto(view, 1, 5, "36.5");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("2024-03-05 의 02번 검사 기록이 다른 곳에서 바뀌었거나 지워져"))
      << script_->Messages()[0].toStdString();
  EXPECT_EQ(Stored(), QStringList({"202403051001^기^01=171,", "202403051001^기^02=169,60"}));
  EXPECT_EQ(basic.GetText(2, 3), "169");
  EXPECT_EQ(basic.GetText(3, 23), "202403051001^기^03");  // today's next entry row
}

}  // namespace qel::test::exam_entry_window
