// The x-ray room's examination lists with their default fees, the fee and material code lists, the
// usage list's file and the extra-use lists, on fixture databases.
#include <gtest/gtest.h>

#include <QFile>

#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "rooms/room_fee_insert.h"
#include "rooms/room_xray_extuse.h"
#include "rooms/room_xray_lists.h"
#include "rooms/rooms_small.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Checks the built-in fee tables against literal values, then the grids filled from them. Table
// indexes start at 0 and grid rows at 1, with row 0 as the heading, so sp[55] is the last row of
// 56.
TEST(XrayLists, PresetTablesAndTheirGrids) {
  const auto& sp = Xray_SpecialTable();
  ASSERT_EQ(sp.size(), 56);
  const RoomFeeRow& r1 = sp[0];
  EXPECT_EQ(r1.c1, "01");
  EXPECT_EQ(r1.code, "XX01");
  EXPECT_EQ(r1.ycode, "H0101030");
  EXPECT_EQ(r1.name, QStringLiteral("위장조영촬영(U.G.I)"));
  EXPECT_EQ((QStringList{r1.price1, r1.price2, r1.price3, r1.dos, r1.date}),
            (QStringList{"9950", "20320", "", "5", "19970901"}));
  EXPECT_EQ(sp[5].code, "XX38");  // the list keeps its own order, not the numbers'
  EXPECT_EQ(sp[11].price3, "11880");
  EXPECT_EQ(sp[11].dos, "2");
  // The CT codes must be exactly the last four entries: indexes 52 to 55, which are grid rows 53
  // to 56. The message adds 1 so that a failure names the grid row.
  for (int i = 0; i < 56; ++i) EXPECT_EQ(Xray_IsCtCode(sp[i].code), i >= 52) << i + 1;
  EXPECT_EQ(sp[55].name, QStringLiteral("구간의 CT(CT 구간)-조영제 O"));
  EXPECT_TRUE(sp[1].date.isEmpty());

  const auto& si = Xray_SimpleTable();
  ASSERT_EQ(si.size(), 63);
  EXPECT_EQ((QStringList{si[0].c1, si[0].name, si[0].code, si[0].ycode, si[0].price1, si[0].price2, si[0].date}),
            (QStringList{"10", QStringLiteral("비골"), "X10", "G100", "1740", "2090", "19970101"}));
  EXPECT_EQ((QStringList{si[62].name, si[62].code, si[62].ycode, si[62].price1, si[62].price2}),
            (QStringList{QStringLiteral("파노라마"), "X97", "G970", "1000", "1680"}));
  // Looks a simple item up by code and joins its two prices, as in "1000/1045" for X22. An absent
  // code gives an empty string, so the comparison fails instead of reading past the table.
  const auto fees = [&](const QString& code) {
    for (const RoomFeeRow& r : si)
      if (r.code == code) return r.price1 + "/" + r.price2;
    return QString();
  };
  EXPECT_EQ(fees("X22"), "1000/1045");
  EXPECT_EQ(fees("X52"), "1740/2090");
  EXPECT_EQ(fees("X55"), "1000/1680");
  EXPECT_EQ(fees("X81"), "1000/1390");
  EXPECT_EQ(fees("X82"), "1000/1390");
  for (const RoomFeeRow& r : si) EXPECT_TRUE(r.price3.isEmpty() && r.dos.isEmpty()) << r.code.toStdString();

  // Starts at one cell, so the row counts below prove that the fill sizes the grid itself.
  Spread g(1, 1);
  Xray_ExamGrid_Fill(g, false);
  EXPECT_EQ(g.MaxRows(), 63);
  EXPECT_EQ(g.GetText(0, 2), QStringLiteral("단순 촬영"));
  EXPECT_EQ(g.GetText(0, 4), QStringLiteral("연"));
  EXPECT_EQ(g.GetText(63, 3), "X97");
  // The cell type is read from the current cell, so row and column must be set before GetCellType.
  g.SetRow(1);
  g.SetCol(10);
  EXPECT_EQ(g.GetCellType(), CellType::Button);
  // The same grid is filled again on purpose: it must shrink from 63 rows to 56 and swap its
  // heading, leaving nothing of the simple list beyond the last special item.
  Xray_ExamGrid_Fill(g, true);
  EXPECT_EQ(g.MaxRows(), 56);
  EXPECT_EQ(g.GetText(0, 2), QStringLiteral("특수촬영 명칭"));
  EXPECT_EQ(g.GetText(1, 9), "19970901");
}

// Runs the fee code against a fresh medi table in both column layouts. The parameter becomes
// Medi_Ver, and Br() gives the matching class column names, so a test body must not spell those
// names out.
class XrayFeeTest : public ::testing::TestWithParam<int> {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary.Clear();
    // A global the tests share, set here before the table is created and put back to 1 in
    // TearDown, so that a later test does not inherit layout 2.
    Medi_Ver = int16_t(GetParam());
    Db_Medi = QStringLiteral("c:\\qel\\db\\medifix");
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 15));
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Db_Medi.clear();
  }
  // Opens the database anew and read-only for each value, so the tests see what was stored and not
  // what the grid holds. The column name is put into the SQL text because a name cannot be bound;
  // the code is bound.
  QVariant Get(const QString& code, const QString& col) {
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
    return db->Scalar(QStringLiteral("select %1 from medi where code=?").arg(col), {code});
  }
  // Name of class column k: Br(3) is "br3" in layout 1 and "br35" in layout 2.
  QString Br(int k) const { return QStringLiteral("br") + QString::number(k) + (GetParam() == 2 ? "5" : ""); }
  // Stores one fee row with its first and third class and both names. Entries in more are inserted
  // last and replace a default of the same column name.
  void Medi(const QString& code, int c1, int c3, const QString& nmk, const QString& nme, const QVariantMap& more = {}) {
    QVariantMap row{{"code", code}, {Br(1), c1}, {Br(3), c3}, {"nmk5", nmk}, {"nme5", nme}};
    for (auto it = more.begin(); it != more.end(); ++it) row.insert(it.key(), it.value());
    Insert_Row(Db_Medi + ".mdb", "medi", row);
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

// Starts with XX01 already stored, under an older date, dose and insurance code, while the other
// 55 items are new. One save thus goes through both the update and the insert.
TEST_P(XrayFeeTest, SpecialClassFollowsTheCodeAndDoseGoesWithANewDate) {
  Medi("XX01", 0, 0, "k", "e", {{"jk5", "20000105"}, {"dos1", "9"}, {"ycode5", "OLD"}});
  Spread g(1, 1);
  Xray_ExamGrid_Fill(g, true);
  // the first CT row moved up to row 10, the row it took down to row 53
  for (int c = 1; c <= 8; ++c) {
    // Both cells are read before either is written, or one would be lost. Only columns 1 to 8
    // change places; the date in column 9 stays with its row.
    const QString a = g.GetText(10, c), b = g.GetText(53, c);
    g.SetText(10, c, b);
    g.SetText(53, c, a);
  }
  ASSERT_EQ(g.GetText(10, 3), "XX40");
  // Differs from the stored date 20000105, which is what makes the save take the dose and move the
  // old date along.
  g.SetText(1, 9, "20260101");
  const RoomFeeResult r = Room_Fees_Insert(g, Xray_SpecialFeeRoom());
  EXPECT_TRUE(r.ran);
  EXPECT_EQ(r.written, 56);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("방사선 특수촬영 기본수가 저장완료")});
  // The class goes by code and not by row: XX40 gets 38 even at row 10, and the plain item now at
  // row 53 gets 37.
  EXPECT_EQ(Get("XX40", Br(1)).toInt(), 38);
  EXPECT_EQ(Get(g.GetText(53, 3), Br(1)).toInt(), 37);
  EXPECT_EQ(Get("XX43", Br(1)).toInt(), 38);
  EXPECT_EQ(Get("XX37", Br(1)).toInt(), 37);
  // Expected classes 2 to 4, so k = 3 reads rest[1], which is 15.
  const int rest[] = {0, 15, 1};
  for (int k = 2; k <= 4; ++k) EXPECT_EQ(Get("XX40", Br(k)).toInt(), rest[k - 2]) << k;
  // a new item: names split, dose from the grid
  EXPECT_EQ(Get("XX02", "nmk5").toString(), QStringLiteral("소장조영촬영"));
  // The closing bracket of the list's name stays with the English half.
  EXPECT_EQ(Get("XX02", "nme5").toString(), "Small Bowel Series)");
  EXPECT_EQ(Get("XX02", "dos1").toString(), "5");
  EXPECT_EQ(Get("XX02", "day1").toString(), "1");
  EXPECT_EQ(Get("XX02", "age1").toString(), "100.00");
  // an item already there takes the grid's dose with the new date ...
  EXPECT_EQ(Get("XX01", "dos1").toString(), "5");
  // A new date moves the stored one from jk5 to jk4: first 20000105, and after the later save with
  // 20270101 it is 20260101.
  EXPECT_EQ(Get("XX01", "jk4").toString(), "20000105");
  EXPECT_EQ(Get("XX01", "ycode5").toString(), "H0101030");
  // ... but not again under the same date
  g.SetText(1, 8, "7");
  // The grid's date is still 20260101, equal to the stored one, so the 7 typed as dose is ignored
  // and 5 remains.
  Room_Fees_Insert(g, Xray_SpecialFeeRoom());
  EXPECT_EQ(Get("XX01", "dos1").toString(), "5");
  g.SetText(1, 9, "20270101");
  Room_Fees_Insert(g, Xray_SpecialFeeRoom());
  EXPECT_EQ(Get("XX01", "dos1").toString(), "7");
  EXPECT_EQ(Get("XX01", "jk4").toString(), "20260101");
}

// The simple room differs from the special one in three ways checked here: the whole name goes
// into both name columns, dose and age are stored as a single space, and class 1 is 32.
TEST_P(XrayFeeTest, SimpleItemsKeepTheirWholeNameAndNoDose) {
  Spread g(1, 1);
  Xray_ExamGrid_Fill(g, false);
  g.SetText(1, 9, "20260201");
  g.SetText(1, 8, "3");  // the simple list's dose is not read
  EXPECT_TRUE(Room_Fees_Insert(g, Xray_SimpleFeeRoom()).ran);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("방사선 단순촬영 기본수가 저장완료")});
  EXPECT_EQ(Get("X16", "nmk5").toString(), QStringLiteral("악관절(T.M.Joint)"));
  EXPECT_EQ(Get("X16", "nme5").toString(), QStringLiteral("악관절(T.M.Joint)"));
  EXPECT_EQ(Get("X10", "dos1").toString(), " ");
  EXPECT_EQ(Get("X10", "age1").toString(), " ");
  EXPECT_EQ(Get("X10", "price15").toDouble(), 1740);
  const int classes[] = {32, 0, 15, 1};
  for (int k = 1; k <= 4; ++k) EXPECT_EQ(Get("X97", Br(k)).toInt(), classes[k - 1]) << k;
}

// A refresh overlays stored fees on the presets only where the stored row has an insurance code.
// XX01 has a blank one, so its price of 1 and its newer date are both ignored.
TEST_P(XrayFeeTest, RefreshKeepsPresetsWithoutAnInsuranceCode) {
  Medi("XX01", 37, 15, "k", "e", {{"ycode5", " "}, {"price15", 1}, {"jk5", "20200101"}});
  // Stored columns ending in 5 feed the grid: price15 goes to column 5, price25 to column 6 and
  // jk5 to column 9.
  Medi("XX02", 37, 15, "k", "e", {{"ycode5", "H0201099"}, {"price15", 11000}, {"price25", 22000}, {"dos1", "3"}, {"jk5", "20200101"}});
  Medi("X10", 32, 15, "k", "e", {{"ycode5", "G100"}, {"price15", 1800}, {"jk5", "20200102"}});
  Spread sp(1, 1), si(1, 1);
  Xray_ExamGrid_Fill(sp, true);
  Xray_ExamGrid_Fill(si, false);
  Room_Fees_Refresh(sp);
  Room_Fees_Refresh(si);
  EXPECT_EQ((QStringList{sp.GetText(1, 4), sp.GetText(1, 5), sp.GetText(1, 9)}), (QStringList{"H0101030", "9950", "19970901"}));
  EXPECT_EQ((QStringList{sp.GetText(2, 4), sp.GetText(2, 5), sp.GetText(2, 6), sp.GetText(2, 8), sp.GetText(2, 9)}),
            (QStringList{"H0201099", "11000", "22000", "3", "20200101"}));
  EXPECT_EQ(si.GetText(1, 5), "1800");
  // Row 2 has no stored fee at all, so its preset price stands.
  EXPECT_EQ(si.GetText(2, 5), "1740");
}

TEST_P(XrayFeeTest, FeeAndMaterialListsHoldTheXrayClasses) {
  Medi("A31", 31, 0, "k31", "e31");    // not x-ray
  Medi("A32", 32, 0, "k32", "e32");
  Medi("A35", 35, 0, " ", "e35");      // material; no Korean name
  Medi("A36", 36, 0, "k36", " ");      // no English name
  Medi("A37", 37, 0, "k37", "e37");    // special examinations come by class 3 only
  Medi("A40", 40, 15, "k40", "e40");
  // "YES" shows the Korean name and "NO" the English one. Either falls back to the other when
  // blank: A35 shows "e35" under YES, and A36 shows "k36" under NO.
  Setup_Ary(111) = "YES";
  Spread fees(1, 2), mats(1, 2);
  Xray_FeeLists_Load(fees, mats);
  EXPECT_EQ(fees.MaxRows(), 500);
  EXPECT_EQ(mats.MaxRows(), 500);
  // A37 is left out because its class 3 is 0, while A40 gets in through class 3 = 15. The empty
  // fourth cell shows that nothing else slipped in.
  EXPECT_EQ((QStringList{fees.GetText(1, 1), fees.GetText(2, 1), fees.GetText(3, 1), fees.GetText(4, 1)}),
            (QStringList{"A32", "A36", "A40", ""}));
  EXPECT_EQ(fees.GetText(1, 2), "k32");
  EXPECT_EQ((QStringList{mats.GetText(1, 1), mats.GetText(1, 2), mats.GetText(2, 1)}), (QStringList{"A35", "e35", ""}));
  Setup_Ary(111) = "NO";
  Xray_FeeLists_Load(fees, mats);
  EXPECT_EQ(fees.GetText(1, 2), "e32");
  EXPECT_EQ(fees.GetText(2, 2), "k36");
  // more matching codes than the 500 rows prepared: the list grows to hold them all
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Begin());
    for (int i = 0; i < 505; ++i)
      ASSERT_TRUE(db->Exec(QStringLiteral("insert into medi (code, %1, %2) values (?, 33, 0)").arg(Br(1), Br(3)),
                           {QStringLiteral("B%1").arg(i, 3, 10, QLatin1Char('0'))}));
    ASSERT_TRUE(db->Commit());
  }
  Xray_FeeLists_Load(fees, mats);
  // The three earlier fee codes and the 505 new ones make 508. Rows come in code order, so B504 is
  // last.
  EXPECT_EQ(fees.MaxRows(), 508);
  EXPECT_EQ(fees.GetText(508, 1), "B504");
}

// Every TEST_P above runs twice, once for each column layout.
INSTANTIATE_TEST_SUITE_P(Layouts, XrayFeeTest, ::testing::Values(1, 2));

// Takes the usage list from no file, through a read and an edited write, to a second read. The
// file is CP949 text with one usage per line.
TEST(XrayLists, UsageFileReadAndWrite) {
  TempRoot root;
  Spread list(3, 1);
  list.SetText(1, 1, "설계");
  EXPECT_FALSE(Xray_UsageList_Read(list));  // no file: the list as designed
  EXPECT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(list.GetText(1, 1), QStringLiteral("설계"));
  // The last line has no line end and must still be read. Three usages give four rows, since row 1
  // is kept blank as the choice of no usage.
  root.WriteFile(kXrayUsageFile, Cp949_Encode(QStringLiteral("좌측\r\n우측\r\n양측")));
  ASSERT_TRUE(Xray_UsageList_Read(list));
  EXPECT_EQ(list.MaxRows(), 4);
  EXPECT_EQ((QStringList{list.GetText(1, 1), list.GetText(2, 1), list.GetText(3, 1), list.GetText(4, 1)}),
            (QStringList{"", QStringLiteral("좌측"), QStringLiteral("우측"), QStringLiteral("양측")}));
  // Makes room for row 10, which lies beyond the four rows just read.
  list.SetMaxRows(50);
  list.SetText(3, 1, "  ");
  list.SetText(10, 1, QStringLiteral(" 전후 "));
  ASSERT_TRUE(Xray_UsageList_Write(list));
  QFile f(Path_Local(kXrayUsageFile));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Blank rows are dropped, including row 1 and the row 3 overwritten with spaces, and the text is
  // trimmed. Every line now ends in CRLF, which must not add a fifth row on the next read.
  EXPECT_EQ(f.readAll(), Cp949_Encode(QStringLiteral("좌측\r\n양측\r\n전후\r\n")));
  ASSERT_TRUE(Xray_UsageList_Read(list));
  EXPECT_EQ(list.MaxRows(), 4);
  EXPECT_EQ(list.GetText(4, 1), QStringLiteral("전후"));
}

// --- extra-use lists -------------------------------------------------------------------------------

class XrayExtUseTest : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    // The extra-use path is derived from this setting's folder, so it must be set before
    // ExtUse_DbPath is called.
    Setup_Ary(30) = QStringLiteral("c:\\qel\\db\\CH");
    // The database file does not exist yet; the list must report itself unavailable until it does.
    EXPECT_FALSE(ExtUse_Available());
    auto db = Database::Open(ExtUse_DbPath(), Database::Create);
    ASSERT_TRUE(db);
    // In t1, f1 is the running number of a word and f2 its text. In t2 the fields are group, use,
    // list (1 adult, 2 child), item, amount and group name.
    ASSERT_TRUE(db->ExecScript(
        "create table t1 (f1 integer, f2 text);"
        "create index t1_key on t1 (f1);"
        "create table t2 (f1 text, f2 text, f3 integer, f4 text, f5 real, f6 text);"
        "create index t2_key on t2 (f1, f2, f3, f4);"));
  }
  void TearDown() override {
    root_.reset();
    Setup_Ary.Clear();
  }
  // Returns each result row as one string with its cells joined by "|", so a whole table can be
  // compared in one go.
  QStringList Rows(const QString& sql) {
    auto db = Database::Open(ExtUse_DbPath(), Database::ReadOnly);
    Query q(*db, sql);
    QStringList out;
    while (q.Next()) {
      QStringList cells;
      for (int i = 0; i < q.ColumnCount(); ++i) cells << q.Value(i).toString();
      out << cells.join('|');
    }
    return out;
  }
  std::unique_ptr<TempRoot> root_;
};

TEST_F(XrayExtUseTest, WordsCloseUpAndListsStoreEachItemOnce) {
  EXPECT_EQ(ExtUse_DbPath(), QStringLiteral("c:\\qel\\db\\usexray.mdb"));
  EXPECT_TRUE(ExtUse_Available());
  // Words in rows 2 and 5 are stored as numbers 1 and 2, closing the gaps. Their spaces are kept:
  // " 우" comes back unchanged.
  Spread sp1(6, 1);
  sp1.SetText(2, 1, QStringLiteral("좌"));
  sp1.SetText(5, 1, QStringLiteral(" 우"));
  ASSERT_TRUE(ExtUse_Words_Write(ExtUse_DbPath(), sp1));
  EXPECT_EQ(Rows("select f1, f2 from t1 order by f1"), (QStringList{QStringLiteral("1|좌"), QStringLiteral("2| 우")}));
  Spread back(1, 1);
  ExtUse_Words_Read(ExtUse_DbPath(), back);
  EXPECT_EQ(back.MaxRows(), 2);
  EXPECT_EQ(back.GetText(2, 1), QStringLiteral(" 우"));

  Spread adult(5, 2);
  adult.SetText(1, 1, "11");
  adult.SetText(1, 2, "2");
  adult.SetText(2, 1, " 12 ");
  adult.SetText(3, 1, "11");
  adult.SetText(3, 2, "3");
  // The result counts the filled rows, 3, while only two items are stored: the second 11 replaces
  // the first, so its amount is 3 and not 2. " 12 " is trimmed, and its missing amount becomes 0.
  EXPECT_EQ(ExtUse_List_Write(ExtUse_DbPath(), false, "10", QStringLiteral("흉부"), QStringLiteral("양측"), adult), 3);
  EXPECT_EQ(Rows("select f1, f2, f3, f4, f5, f6 from t2 order by f4"),
            (QStringList{QStringLiteral("10|양측|1|11|3|흉부"), QStringLiteral("10|양측|1|12|0|흉부")}));
  Spread child(5, 2);
  child.SetText(1, 1, "12");
  child.SetText(1, 2, "1");
  // Writing the child list leaves the adult list of the same use alone, as the later read shows.
  // The empty group name is stored as one space.
  EXPECT_EQ(ExtUse_List_Write(ExtUse_DbPath(), true, "10", "", QStringLiteral("양측"), child), 1);
  EXPECT_EQ(Rows("select f6 from t2 where f3 = 2"), QStringList{" "});
  // a second use of the group; its lists read back, each into its own grid
  EXPECT_EQ(ExtUse_List_Write(ExtUse_DbPath(), false, "10", QStringLiteral("흉부"), QStringLiteral("단측"), child), 1);
  Spread sp3(1, 1), sp4(4, 2), sp5(4, 2);
  sp4.SetText(4, 1, "old");
  // Level 2 offers the uses of a group, each once although 양측 has three rows, and clears the item
  // grids, so "old" must go.
  ExtUse_Lists_Read(ExtUse_DbPath(), 2, "10", " ", sp3, sp4, sp5);
  EXPECT_EQ(sp3.MaxRows(), 2);
  EXPECT_EQ((QStringList{sp3.GetText(1, 1), sp3.GetText(2, 1)}), (QStringList{QStringLiteral("단측"), QStringLiteral("양측")}));
  EXPECT_TRUE(sp4.GetText(4, 1).isEmpty());
  // Level 3 fills the adult items into sp4 and the child items into sp5. Unlike the use grid, sp4
  // keeps its four rows and has the spare ones blank.
  ExtUse_Lists_Read(ExtUse_DbPath(), 3, "10", QStringLiteral("양측"), sp3, sp4, sp5);
  EXPECT_EQ((QStringList{sp4.GetText(1, 1), sp4.GetText(1, 2), sp4.GetText(2, 1), sp4.GetText(3, 1)}),
            (QStringList{"11", "3", "12", ""}));
  EXPECT_EQ((QStringList{sp5.GetText(1, 1), sp5.GetText(1, 2)}), (QStringList{"12", "1"}));
  EXPECT_EQ(sp4.MaxRows(), 4);
  // a group without uses offers nothing
  ExtUse_Lists_Read(ExtUse_DbPath(), 2, "20", " ", sp3, sp4, sp5);
  EXPECT_TRUE(sp3.GetText(1, 1).isEmpty() && sp3.GetText(2, 1).isEmpty());
  // "삭제" removes both lists of the use
  EXPECT_TRUE(ExtUse_Use_Delete(ExtUse_DbPath(), "10", QStringLiteral("양측")));
  EXPECT_EQ(Rows("select f2 from t2"), QStringList{QStringLiteral("단측")});
}

// Matches the list's items to numbers in the entry grid, then marks the item cell and writes the
// amount in column 6. The child limit comes first: 7 counts as a child and 8 does not.
TEST_F(XrayExtUseTest, MarkTakesTheFirstMatchingRowAndWritesTheUsageOnce) {
  EXPECT_TRUE(ExtUse_IsChild(QStringLiteral("7세")));
  EXPECT_FALSE(ExtUse_IsChild(QStringLiteral("8세")));
  EXPECT_FALSE(ExtUse_IsChild(QStringLiteral(" 45/남")));
  Spread entry(8, 7);
  const char* nos[] = {"10", "11", "a12", "13", "", "14"};
  for (int r = 0; r < 6; ++r) {
    entry.SetText(r + 1, 1, QString::fromLatin1(nos[r]));
    entry.SetText(r + 1, 5, QStringLiteral("item"));
  }
  Spread list(6, 2);
  const char* items[][2] = {{"A12", "2"}, {"99", "1"}, {"11", "1.4"}, {"14", "5"}, {"", ""}, {"13", "1"}};
  for (int r = 0; r < 6; ++r) {
    list.SetText(r + 1, 1, QString::fromLatin1(items[r][0]));
    list.SetText(r + 1, 2, QString::fromLatin1(items[r][1]));
  }
  // 99 is not in the grid, 14 lies past the grid's first row without a number, 13 past the list's end
  EXPECT_EQ(ExtUse_Mark(entry, list, QStringLiteral(" 좌 "), QStringLiteral("양측")), 2);
  // "A12" finds "a12", so case does not matter. It is the first match and alone gets the usage,
  // trimmed and joined as "좌:양측"; item 11 gets only its amount, 1.4 written as 1.
  EXPECT_EQ(rooms_small::Back(entry, 3, 5), rooms_small::kMarked);
  EXPECT_EQ(rooms_small::Back(entry, 2, 5), rooms_small::kMarked);
  EXPECT_NE(rooms_small::Back(entry, 4, 5), rooms_small::kMarked);
  EXPECT_NE(rooms_small::Back(entry, 6, 5), rooms_small::kMarked);
  EXPECT_EQ((QStringList{entry.GetText(3, 6), entry.GetText(3, 7), entry.GetText(2, 6), entry.GetText(2, 7)}),
            (QStringList{"2", QStringLiteral("좌:양측"), "1", ""}));
}

}  // namespace
}  // namespace qel::test
