// The rooms' built-in fee tables and the press of "Insert" on a fixture fee master, both layouts.
#include <gtest/gtest.h>

#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "rooms/room_fee_insert.h"
#include "rooms/room_fee_tables.h"
#include "rooms/room_table.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Checks the built-in fee tables by position, the name split and price reader on single strings,
// and then the insert itself against a fixture medi table. An insert test fills a Spread from a
// table, changes a few cells, calls Room_Fees_Insert and reads the columns back with Get. Grid row
// n belongs to table entry n - 1, and an item keeps five dated slots of which slot 5 is the
// newest. The path in Db_Medi and the layout in Medi_Ver are globals, so the fixture sets both
// before a database is opened.
TEST(RoomFeeTables, CastTableCodesAndVariantFees) {
  const auto& rows = Cast_FeeTable();
  ASSERT_EQ(rows.size(), 66);
  // One full fee per kind; six consecutive rows share it, so 11 kinds give the 66 rows.
  const int base[] = {66510, 28250, 15550, 73330, 41320, 22160, 26630, 77700, 68820, 5500, 18070};
  for (int i = 0; i < 66; ++i) {
    const RoomFeeRow& r = rows[i];
    EXPECT_EQ(r.code, QStringLiteral("CC%1").arg(i + 1, 2, 10, QLatin1Char('0')));
    const int b = base[i / 6];
    const int v = i % 6;
    // The first row of a kind has the full fee, the next two a half, the fourth a quarter rounded
    // to the nearest won, the last two a tenth. For 5500 that is 5500, 2750, 2750, 1375, 550, 550.
    const int want = v == 0 ? b : v <= 2 ? b / 2 : v == 3 ? int(b / 4.0 + 0.5) : b / 10;
    EXPECT_EQ(r.price2.toInt(), want) << i + 1;
    // Row i - v is the first row of the kind, so the last digit of ycode must climb by one per
    // variant, as from T6061000 to T6061002.
    EXPECT_EQ(r.ycode.right(1).toInt() - rows[i - v].ycode.right(1).toInt(), v) << i + 1;
  }
  EXPECT_EQ(rows[0].name, QStringLiteral("흉부에서 전벅 및 수부(Shoulder Spica)-Circular"));
  EXPECT_EQ(rows[0].ycode, QStringLiteral("T6010000"));
  EXPECT_EQ(rows[0].date, QStringLiteral("19970901"));
  EXPECT_EQ(rows[3].price2, QStringLiteral("16628"));  // 66510 / 4 = 16627.5, a half rounds up
  EXPECT_TRUE(rows[3].name.endsWith(QStringLiteral("-절할[切割]")));
  EXPECT_TRUE(rows[39].name.endsWith(QStringLiteral("-절할[切割]")));
  EXPECT_TRUE(rows[15].name.endsWith(QStringLiteral("-절할")));
  EXPECT_EQ(rows[36].ycode, QStringLiteral("T6061000"));
  EXPECT_EQ(rows[38].ycode, QStringLiteral("T6061002"));
  // material counts: circular of the first kind, the splints of the seventh, nothing for the tenth
  EXPECT_EQ(rows[0].extra, (std::array<QString, 4>{"18", "9", "10", "5"}));
  EXPECT_EQ(rows[37].extra, (std::array<QString, 4>{"4", "2", "", ""}));
  EXPECT_EQ(rows[38].extra, (std::array<QString, 4>{"", "", "2", "1"}));
  EXPECT_EQ(rows[54].extra, (std::array<QString, 4>{}));
  EXPECT_EQ(rows[43].extra, (std::array<QString, 4>{}));  // the eighth kind has no splint counts
}

TEST(RoomFeeTables, PhysioTable) {
  const auto& rows = Physio_FeeTable();
  ASSERT_EQ(rows.size(), 48);
  EXPECT_EQ(rows[0].name, QStringLiteral("표충열치료(표충열치료)-온습포,적외선포함"));
  EXPECT_EQ(rows[0].price2, QStringLiteral("300"));
  EXPECT_EQ(rows[0].date, QStringLiteral("19970101"));
  EXPECT_EQ(rows[47].code, QStringLiteral("MM380"));
  EXPECT_TRUE(rows[47].c1.isEmpty());
  for (const auto& r : rows) EXPECT_EQ(r.code, r.ycode);
  // The grid starts with one row, so the 48 rows below show that the fill resizes it.
  Spread g(1, 1);
  Room_FeeGrid_Fill(g, RoomKind::Physio);
  EXPECT_EQ(g.MaxRows(), 48);
  EXPECT_EQ(g.GetText(4, 3), QStringLiteral("MM041"));
  // The cell type is asked for the current cell, so row and column have to be set first.
  g.SetRow(1);
  g.SetCol(10);
  EXPECT_EQ(g.GetCellType(), CellType::Button);
}

TEST(RoomFeeInsert, NameSplitAndPrices) {
  const struct {
    // The Korean name is the text before the parenthesis plus the tail after it, and the English
    // name is the rest after the opening parenthesis, closing one included. Without a parenthesis
    // the whole text is the English name, even with a hyphen in it.
    const char* text;
    const char* nmk;
    const char* nme;
  } cases[] = {
      {"흉부에서 전벅 및 수부(Shoulder Spica)-Circular", "흉부에서 전벅 및 수부-Circular", "Shoulder Spica)-Circular"},
      {" 간헐적 경추견인(Traction) ", "간헐적 경추견인", "Traction)"},
      {"레이저치료-1일", "", "레이저치료-1일"},
      {"맛사지", "", "맛사지"},
  };
  for (const auto& c : cases) {
    QString nmk, nme;
    Room_FeeName_Split(QString::fromUtf8(c.text), nmk, nme);
    EXPECT_EQ(nmk, QString::fromUtf8(c.nmk)) << c.text;
    EXPECT_EQ(nme, QString::fromUtf8(c.nme)) << c.text;
  }
  // Starting from -1 shows that the first call writes the value; the blank text must then replace
  // 1234 by 0.
  double v = -1;
  EXPECT_TRUE(Room_FeePrice(QStringLiteral("1,234"), v));
  EXPECT_EQ(v, 1234);
  EXPECT_TRUE(Room_FeePrice(QStringLiteral("  "), v));
  EXPECT_EQ(v, 0);
  EXPECT_FALSE(Room_FeePrice(QStringLiteral("12원"), v));
}

// The parameter is the value of Medi_Ver, so each TEST_P runs once per table layout.
class RoomFeeInsertTest : public ::testing::TestWithParam<int> {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Medi_Ver = int16_t(GetParam());
    Db_Medi = QStringLiteral("c:\\qel\\db\\medifix");
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 15));
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
    // Both globals outlive the test, so they go back to their plain values for the next one.
    Medi_Ver = 1;
    Db_Medi.clear();
  }
  QVariant Get(const QString& code, const QString& col) {
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
    // A column name can't be bound as a parameter, so it is put into the statement text, while the
    // code is bound.
    return db->Scalar(QStringLiteral("select %1 from medi where code=?").arg(col), {code});
  }
  // An item with five distinct slots: jk<n> "2000010<n>", price2<n> n*100, names "k<n>"/"e<n>".
  void Item(const QString& code) {
    QVariantMap row{{"code", code}};
    for (int n = 1; n <= 5; ++n) {
      row[QStringLiteral("jk%1").arg(n)] = QStringLiteral("2000010%1").arg(n);
      row[QStringLiteral("nmk%1").arg(n)] = QStringLiteral("k%1").arg(n);
      row[QStringLiteral("nme%1").arg(n)] = QStringLiteral("e%1").arg(n);
      row[QStringLiteral("ycode%1").arg(n)] = QStringLiteral("Y%1").arg(n);
      // The first digit of the column is the price kind, the second the slot: price25 is 2 * 1000
      // + 5 * 100 = 2500. Distinct values show from which slot a shifted price came.
      for (int k = 1; k <= 5; ++k) row[QStringLiteral("price%1%2").arg(k).arg(n)] = k * 1000 + n * 100;
    }
    Insert_Row(Db_Medi + ".mdb", "medi", row);
  }
  void Grid(Spread& g, const QString& date) {
    Room_FeeGrid_Fill(g, RoomKind::Cast);
    // Only row 1 gets the test's date; the other rows keep what the fill gave them.
    g.SetText(1, 9, date);
  }
  // Layout 2 has the slot number at the end of the class column: br1 there is br15.
  QString Br(int k) const { return QStringLiteral("br") + QString::number(k) + (GetParam() == 2 ? "5" : ""); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_P(RoomFeeInsertTest, TwoPressesShiftTwiceSameDateOnlyClasses) {
  Item("CC01");
  Spread g(1, 1);
  Grid(g, "20260101");
  g.SetText(1, 6, "70,000");
  auto r = Room_Fees_Insert(g, Cast_FeeRoom());
  EXPECT_TRUE(r.ran);
  // CC01 is the one item in the table beforehand, so the other 65 rows are counted as new items.
  EXPECT_EQ(r.written, 66);
  EXPECT_TRUE(r.failed.isEmpty());
  EXPECT_EQ(script_->Messages().value(0), QStringLiteral("캐스트 기본수가 저장완료"));
  EXPECT_EQ(Get("CC01", "jk5").toString(), "20260101");
  EXPECT_EQ(Get("CC01", "price25").toDouble(), 70000);
  EXPECT_EQ(Get("CC01", "ycode5").toString(), "T6010000");
  // A new date moves the slots down by one: 20000105 goes from slot 5 to 4, 20000102 from 2 to 1,
  // and the old slot 1 drops out.
  EXPECT_EQ(Get("CC01", "jk4").toString(), "20000105");
  EXPECT_EQ(Get("CC01", "price24").toDouble(), 2500);
  EXPECT_EQ(Get("CC01", "jk1").toString(), "20000102");
  // names and prices 4 and 5 of slot 5 stay, the same values went to slot 4
  EXPECT_EQ(Get("CC01", "nmk5").toString(), "k5");
  EXPECT_EQ(Get("CC01", "nmk4").toString(), "k5");
  EXPECT_EQ(Get("CC01", "price45").toDouble(), 4500);
  EXPECT_EQ(Get("CC01", "price44").toDouble(), 4500);
  const int cast[] = {29, 0, 12, 1};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Get("CC01", Br(k)).toInt(), cast[k - 1]) << k;

  g.SetText(1, 9, "20270101");
  g.SetText(1, 6, "80000");
  Room_Fees_Insert(g, Cast_FeeRoom());
  EXPECT_EQ(Get("CC01", "jk5").toString(), "20270101");
  EXPECT_EQ(Get("CC01", "jk4").toString(), "20260101");
  EXPECT_EQ(Get("CC01", "jk1").toString(), "20000103");  // what was slot 2 is gone

  // the same date again: the typed price is not stored, only the classes are rewritten
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    // A wrong class is planted, since 29 from the earlier insert would look the same whether
    // rewritten or not.
    ASSERT_TRUE(db->Exec(QStringLiteral("update medi set %1=5 where code='CC01'").arg(Br(1))));
  }
  g.SetText(1, 6, "99999");
  Room_Fees_Insert(g, Cast_FeeRoom());
  EXPECT_EQ(Get("CC01", "price25").toDouble(), 80000);
  EXPECT_EQ(Get("CC01", "jk4").toString(), "20260101");
  EXPECT_EQ(Get("CC01", Br(1)).toInt(), 29);
}

TEST_P(RoomFeeInsertTest, NewItemFillsSlotFiveAlone) {
  Spread g(1, 1);
  Room_FeeGrid_Fill(g, RoomKind::Physio);
  g.SetText(1, 9, "20260301");
  Room_Fees_Insert(g, Physio_FeeRoom());
  EXPECT_EQ(Get("MM010", "nmk5").toString(), "표충열치료-온습포,적외선포함");
  EXPECT_EQ(Get("MM010", "nme5").toString(), "표충열치료)-온습포,적외선포함");
  EXPECT_EQ(Get("MM010", "price25").toDouble(), 300);
  EXPECT_EQ(Get("MM010", "jk5").toString(), "20260301");
  EXPECT_EQ(Get("MM010", "dos1").toString(), "1");
  EXPECT_EQ(Get("MM010", "age1").toString(), "100.00");
  // There is no older fee to shift here, so the lower slots get fillers: one space as date and 0
  // as price.
  EXPECT_EQ(Get("MM010", "jk4").toString(), " ");
  EXPECT_EQ(Get("MM010", "price24").toDouble(), 0);
  const int physio[] = {24, 0, 7, 1, 0, 0, 0};
  for (int k = 1; k <= 7; ++k) EXPECT_EQ(Get("MM010", Br(k)).toInt(), physio[k - 1]) << k;
  EXPECT_EQ(Get("MM380", "nme5").toString(), "Air Fluidzed Therapy,Silicon)-1일");
}

TEST_P(RoomFeeInsertTest, RefusedDateAndPriceWriteNothing) {
  Item("CC01");
  // An empty date, one of seven digits, and one of eight digits with month 13 and day 40.
  for (const char* date : {"", "2026011", "20261340"}) {
    Spread g(1, 1);
    Grid(g, QString::fromLatin1(date));
    EXPECT_FALSE(Room_Fees_Insert(g, Cast_FeeRoom()).ran) << date;
  }
  Spread g(1, 1);
  Grid(g, "20260101");
  // The date is good this time, so the price text alone causes the refusal, and the message names
  // its row and column.
  g.SetText(5, 7, "abc");
  EXPECT_FALSE(Room_Fees_Insert(g, Cast_FeeRoom()).ran);
  EXPECT_TRUE(script_->Messages().last().contains(QStringLiteral("5행 7열 \"abc\"")));
  EXPECT_EQ(Get("CC01", "jk5").toString(), "20000105");
  auto db = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
  // Rows 1 to 4 have good prices, yet none of them is stored: one bad cell stops the whole insert.
  EXPECT_EQ(db->Scalar("select count(*) from medi").toInt(), 1);
}

TEST_P(RoomFeeInsertTest, MissingDatabaseShowsItsMessage) {
  Db_Medi = QStringLiteral("c:\\qel\\db\\nowhere\\medi");
  Spread g(1, 1);
  Grid(g, "20260101");
  EXPECT_FALSE(Room_Fees_Insert(g, Cast_FeeRoom()).ran);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_FALSE(script_->Messages()[0].contains(QStringLiteral("저장완료")));
}

TEST_P(RoomFeeInsertTest, RefreshTakesTheNewestSlot) {
  Item("CC02");
  Spread g(1, 1);
  Grid(g, "19970901");
  Room_Fees_Refresh(g);
  EXPECT_EQ(g.GetText(2, 4), "Y5");
  // Row 2 is CC02 and takes price25 = 2500 from slot 5. Row 3 keeps its built-in half fee, 66510 /
  // 2 = 33255.
  EXPECT_EQ(g.GetText(2, 6), "2500");
  EXPECT_EQ(g.GetText(2, 9), "20000105");
  EXPECT_EQ(g.GetText(3, 6), "33255");  // not in medi: built in
}

INSTANTIATE_TEST_SUITE_P(Layouts, RoomFeeInsertTest, ::testing::Values(1, 2));

}  // namespace
}  // namespace qel::test
