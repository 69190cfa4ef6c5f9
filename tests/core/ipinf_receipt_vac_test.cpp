// The inpatient episode grid, the receipt writer and the vaccination paste into the order grid.
#include <gtest/gtest.h>

#include "core/choice_dialogs.h"
#include "core/ipinf_grid.h"
#include "core/receipt_writer.h"
#include "core/records/claim_records.h"
#include "core/schema_steps.h"
#include "core/vac_paste.h"
#include "platform/ui/spread.h"
#include "tests/core/records_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

// ---------------------------------------------------------------------------------------------
// inpatient episode grid

class IpInfGridTest : public RecordsTest {
 public:
  void SetUp() override {
    RecordsTest::SetUp();
    // The path is kept without its extension, and ".mdb" is added where the file itself is made or
    // filled. The name is a global that IpInf_Search reads, so TearDown empties it again.
    Db_IpInf = QStringLiteral("c:\\qel\\db\\IPINF");
    MakeDb(Db_IpInf + ".mdb", {61});
    // the window's layout: 30 field rows, a few columns; row 1 a combo of the episode kinds
    grid_.SetMaxRows(30);
    grid_.SetMaxCols(6);
    grid_.SetColWidth(1, 14);
    // The entries are separated by tabs. In some lists the leading numbers have gaps, so a code
    // and its position differ: in row 4 the code 9 is the seventh entry.
    Combo(1, " \t1.보험입원\t2.자보통원\t3.자보입원\t4.산재통원\t5.산재입원\t6.공상통원\t7.공상입원\t8.보호1입원\t9.보호2입원");
    Combo(4, "0.기타\t1.계속\t2.이송\t3.회송\t4.사망\t5.기타\t9.퇴원 ");
    Combo(10, "0.분류없슴.\t1.연합회\t2.의료보호\t3.관리공단\t4.기타");
    Combo(19, " \t1.치유\t2.사망\t3.전원\t4.중지\t5.계속\t6.요양중사망\t7.특진");
    Combo(24, "0.분류없음\t3.특진\t5.정밀진단\t7.진폐");
    Combo(25, "0\t1\t2\t3");
  }
  void TearDown() override {
    Db_IpInf.clear();
    RecordsTest::TearDown();
  }
  // Column -1 addresses the whole row, so the cell type applies across all columns and not to a
  // single cell.
  void Combo(int row, const QString& list) {
    grid_.SetRow(row);
    grid_.SetCol(-1);
    grid_.SetCellType(CellType::ComboBox);
    grid_.SetTypeComboBoxList(list);
  }
  // The fixed fields are set after the extra ones are passed in, so they win over a field of the
  // same name in "more". The key joins chart number and episode number, as in "100-2".
  void Episode(const QString& code, const QString& no, int bun, const QString& choStart, const QString& office,
               QVariantMap more = {}) {
    more["Key"] = code + "-" + no;
    more["code"] = code;
    more["No"] = no;
    more["Bun"] = bun;
    more["Inil"] = "20080105";
    more["ChoStartil"] = choStart;
    more["Officenm"] = office;
    Insert_Row(Db_IpInf + ".mdb", "ipinf", more);
  }
  Spread grid_;
};

TEST_F(IpInfGridTest, EpisodesGoIntoColumnsByOrderWithFivePreparedColumns) {
  // numbers 0 and 10 would address the heading column and a far column
  Episode("100", "0", 1, "20080101", "회사A");
  Episode("100", "10", 1, "20080101", "회사B");
  Episode("100", "2", 1, "20080101", "회사C");
  Episode("999", "1", 1, "20080101", "남의 것");
  // The blanks around the chart number are ignored: " 100 " finds the episodes of 100 and leaves
  // out that of 999.
  IpInf_Search(grid_, " 100 ");
  // Three episodes and five prepared columns make 8, more than the 6 of the layout.
  EXPECT_EQ(grid_.MaxCols(), 8);
  EXPECT_EQ(grid_.MaxRows(), 30);
  // The column follows the rank of the episode number, not the number itself: 0, 2 and 10 go to
  // columns 1, 2 and 3. The ranking is numeric, since as text 10 would come before 2.
  EXPECT_EQ(grid_.GetText(21, 1), "회사A");
  EXPECT_EQ(grid_.GetText(21, 2), "회사C");
  EXPECT_EQ(grid_.GetText(21, 3), "회사B");
  EXPECT_EQ(grid_.GetText(0, 1), "");
  EXPECT_EQ(grid_.GetText(2, 1), "2008-01-05");
  EXPECT_EQ(grid_.GetText(1, 1), "1.보험입원");
  // the prepared columns carry the layout
  EXPECT_EQ(grid_.Format(1, 8).type, CellType::ComboBox);
  EXPECT_DOUBLE_EQ(grid_.ColWidth(8), 14);
  // The cursor ends on the last of the three episodes, not on a prepared column.
  EXPECT_EQ(grid_.ActiveCol(), 3);
  EXPECT_EQ(grid_.ActiveRow(), 1);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// The whole text is compared as one chart number and matches nothing. Spliced into the SQL, its
// quote would end the literal and '1'='1' would be true for every row, which would bring in the
// episode of chart 100. With no match the column count stays at 6.
TEST_F(IpInfGridTest, ChartNumberIsBoundNotSpliced) {
  Episode("100", "1", 1, "20080101", "회사A");
  IpInf_Search(grid_, "x' or '1'='1");
  EXPECT_EQ(grid_.GetText(21, 1), "");
  EXPECT_EQ(grid_.MaxCols(), 6);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// For kinds 8 and 9 starting on 1 July 2007 or later, Officenm holds the approval. It is shown in
// row 11, and row 12 becomes a button that requests an approval while the field is empty and
// cancels it once filled. An episode starting one day earlier uses the same field as the workplace
// name in row 21, without a button.
TEST_F(IpInfGridTest, MedicalAidApprovalButtonFromJuly2007) {
  Episode("100", "1", 9, "20070701", "");
  Episode("100", "2", 9, "20070630", "사업장");
  Episode("100", "3", 8, "20080101", "A123");
  // Emptied first, so the "A123" checked at the end must come from the search, which leaves the
  // approval in this shared record.
  Rec_IpInf.Officenm.clear();
  IpInf_Search(grid_, "100");
  EXPECT_EQ(grid_.Format(12, 1).type, CellType::Button);
  EXPECT_EQ(grid_.Format(12, 1).buttonText, "승인요청");
  EXPECT_EQ(grid_.GetText(11, 1), "");
  EXPECT_NE(grid_.Format(12, 2).type, CellType::Button);
  EXPECT_EQ(grid_.GetText(21, 2), "사업장");
  EXPECT_EQ(grid_.GetText(11, 2), "");
  EXPECT_EQ(grid_.Format(12, 3).buttonText, "승인취소");
  EXPECT_EQ(grid_.GetText(11, 3), "A123");
  EXPECT_EQ(Rec_IpInf.Officenm, "A123");
}

TEST_F(IpInfGridTest, DropDownPositionsAndSettingGatedRows) {
  // Jinkulga fills row 4 and tn2 fills row 24. Both hold the number in front of a list entry, not
  // its position: tn2 = 5 is the third entry, "5.정밀진단".
  Episode("100", "1", 5, "20080101", "", {{"Jinkulga", 9}, {"tn2", 5}, {"SanSaup", "S1"}, {"SHTot", 1234.5}});
  Episode("100", "2", 5, "20080101", "", {{"Jinkulga", 2}, {"tn2", 0}});
  // With both settings off, rows 22 and 26 stay empty although the episode holds S1 and 1234.5.
  // The settings are read at each search, so the second one fills the rows without reopening
  // anything.
  Setup_Ary(416) = "0";
  Setup_Ary(383) = "NO";
  IpInf_Search(grid_, "100");
  // The trailing blank belongs to the list entry; the cell takes the entry's text exactly.
  EXPECT_EQ(grid_.GetText(4, 1), "9.퇴원 ");
  EXPECT_EQ(grid_.GetText(24, 1), "5.정밀진단");
  EXPECT_EQ(grid_.GetText(24, 2), "0.분류없음");
  EXPECT_EQ(grid_.GetText(4, 2), "2.이송");
  EXPECT_EQ(grid_.GetText(22, 1), "");
  EXPECT_EQ(grid_.GetText(26, 1), "");
  Setup_Ary(416) = "1";
  Setup_Ary(383) = "YES";
  IpInf_Search(grid_, "100");
  EXPECT_EQ(grid_.GetText(22, 1), "S1");
  EXPECT_EQ(grid_.GetText(26, 1), "1234.5");
}

TEST_F(IpInfGridTest, NoEpisodesLeavesTheClearedGridAndAMissingFileIsReported) {
  // Old text and a cursor away from row 1 show that the grid is reset before the search finds out
  // that there is nothing to load.
  grid_.SetText(2, 3, "old");
  grid_.SetActiveCell(5, 4);
  IpInf_Search(grid_, "100");
  EXPECT_EQ(grid_.GetText(2, 3), "");
  EXPECT_EQ(grid_.MaxCols(), 6);
  EXPECT_EQ(grid_.ActiveRow(), 1);
  Db_IpInf = QStringLiteral("c:\\qel\\db\\NONE");
  IpInf_Search(grid_, "100");
  // One message after two searches: finding no episode is silent, and a file that cannot be opened
  // is reported with the name of the function.
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [IpInf_Search/"));
}

// ---------------------------------------------------------------------------------------------
// receipt writer

class ReceiptWriterTest : public RecordsTest {
 public:
  void SetUp() override {
    RecordsTest::SetUp();
    // The blanks around the path are part of the test: the writer has to trim the setting before
    // it adds the extension.
    Setup_Ary(249) = QStringLiteral(" c:\\qel\\db\\RECEIPT ");
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, "c:\\qel\\db\\RECEIPT", &e)) << e.text.toStdString();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(9, 0)));
    g_.SetMaxRows(40);
    g_.SetMaxCols(8);
    g_.SetText(7, 2, " 1234 ");
    g_.SetText(7, 4, "홍길동");
    g_.SetText(7, 5, "2024-03-05~2024-03-05");
    g_.SetText(9, 3, "내과");
    g_.SetText(9, 6, "건강보험");
    g_.SetText(9, 7, "20240305-003");
    g_.SetText(36, 4, "123-45-67890");
    g_.SetText(36, 7, "행복의원");
    g_.SetText(37, 4, "서울시 강남구");
    g_.SetText(38, 4, "테헤란로 1");
    g_.SetText(37, 8, "김의사");
    // Item lines have the title in column 3, the covered amount in column 5 and the non-covered
    // amount in column 6. Their item numbers are 100 or 200 plus the grid row, so row 12 gives
    // items 112 and 212.
    g_.SetText(11, 3, "진   찰   료");
    g_.SetText(11, 5, "12,000");
    g_.SetText(12, 3, "입   원   료");
    g_.SetText(12, 6, "12000");
    g_.SetText(13, 3, "식   대");  // both amounts 0: loses its title
    g_.SetText(33, 2, "계");
    g_.SetText(33, 5, "12000");
    g_.SetText(11, 8, "24000.5");
    g_.SetText(17, 8, "2500.5");
    g_.SetText(22, 8, "010-****-1234");
    g_.SetText(25, 7, "메모");
  }
  void TearDown() override {
    Clock_Set(QDateTime());
    RecordsTest::TearDown();
  }
  QString Db() const { return "c:\\qel\\db\\RECEIPT.mdb"; }
  // Reads one column of an item of receipt 3 of 2024-03-05. The column name is put into the text
  // because SQL cannot bind names; the item number is bound. A null result means that the item is
  // not stored, which the tests use to check removed lines.
  QVariant Item(int bno, const char* col) {
    return Scalar(Db(), QString("SELECT %1 FROM Incmnb WHERE bDate = '2024-03-05' AND bcount = 3 AND bno = ?").arg(col), {bno});
  }
  Spread g_;
};

TEST_F(ReceiptWriterTest, HeaderAndCoveredAndNonCoveredItems) {
  Incm_Write(g_, QDate(2024, 3, 5), 3, 1);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  auto db = Open(Db());
  Query h(*db, "SELECT HNo, hpno, hpnm, hseday, hprm, hpart, hbno, hbnm, hbaddr, hdnm, hday FROM Incmnh "
               "WHERE HDate = '2024-03-05' AND HCount = 3");
  ASSERT_TRUE(h.Next());
  // The kind passed to the writer, 1, stands in front of the receipt number from the grid.
  EXPECT_EQ(h.Value(0).toString(), "1^20240305-003");
  EXPECT_EQ(h.Value(1).toString(), "1234");
  EXPECT_EQ(h.Value(2).toString(), "홍길동");
  EXPECT_EQ(h.Value(4).toString(), "건강보험");
  EXPECT_EQ(h.Value(5).toString(), "내과");
  // Both address lines share one field, with "^^" between them.
  EXPECT_EQ(h.Value(8).toString().trimmed(), "서울시 강남구^^테헤란로 1");
  EXPECT_EQ(h.Value(9).toString(), "김의사");
  EXPECT_EQ(h.Value(10).toString(), "2024-03-05");
  // covered line, non-covered line keeps its title with amount 0, empty line removed
  EXPECT_EQ(Item(111, "btext").toString(), "진   찰   료");
  // The thousands separator is dropped: "12,000" is stored as 12000.
  EXPECT_EQ(Item(111, "bval").toInt(), 12000);
  EXPECT_EQ(Item(112, "btext").toString(), "입   원   료");
  EXPECT_EQ(Item(112, "bval").toInt(), 0);
  EXPECT_EQ(Item(212, "bval").toInt(), 12000);
  EXPECT_TRUE(Item(113, "btext").isNull());
  EXPECT_EQ(Item(133, "btext").toString(), "계");
  // totals unrounded, payments rounded half to even
  EXPECT_DOUBLE_EQ(Item(311, "bval").toDouble(), 24000.5);
  // 2500.5 goes to the even neighbour 2500; rounding half up would give 2501.
  EXPECT_EQ(Item(331, "bval").toInt(), 2500);
  // An item can carry text alone, and its amount is then 0.
  EXPECT_EQ(Item(342, "btext").toString(), "010-****-1234");
  EXPECT_EQ(Item(342, "bval").toInt(), 0);
  EXPECT_EQ(Item(520, "btext").toString().trimmed(), "메모");
}

TEST_F(ReceiptWriterTest, RewritingReplacesAndDropsEmptiedLines) {
  Incm_Write(g_, QDate(2024, 3, 5), 3, 1);
  const int before = Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt();
  // Writing the same receipt again must replace it: one header and an unchanged number of items,
  // with no duplicates.
  Incm_Write(g_, QDate(2024, 3, 5), 3, 1);
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnh").toInt(), 1);
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt(), before);
  // Row 12 had its title kept by the non-covered amount alone. With that at 0 both of its items
  // go, 112 and 212, hence two fewer.
  g_.SetText(12, 6, "0");
  Incm_Write(g_, QDate(2024, 3, 5), 3, 1);
  EXPECT_TRUE(Item(112, "btext").isNull());
  EXPECT_TRUE(Item(212, "bval").isNull());
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt(), before - 2);
}

// Date and count form the key, and the kind is not part of it. A receipt of kind 2 under the key
// of a stored kind 1 receipt must therefore be refused before the header or the items are touched.
TEST_F(ReceiptWriterTest, OtherKindUnderTheSameKeyIsLeftAlone) {
  Incm_Write(g_, QDate(2024, 3, 5), 3, 1);
  const int items = Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt();
  // A changed name and an extra line, so that a partial overwrite would show in the header or in
  // the item count.
  g_.SetText(7, 4, "다른환자");
  g_.SetText(14, 3, "주   사   료");
  g_.SetText(14, 5, "500");
  Incm_Write(g_, QDate(2024, 3, 5), 3, 2);
  EXPECT_EQ(Scalar(Db(), "SELECT hpnm FROM Incmnh").toString(), "홍길동");
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt(), items);
  // the refusal is told, naming the number and the receipt that holds it
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0],
            "영수증번호 20240305-003에는 이미 외래 영수증이 저장되어 있습니다.\n\n이 영수증은 저장하지 않았습니다.");
}

TEST_F(ReceiptWriterTest, AddressCutAtHundredBytesNeverInsideHangul) {
  g_.SetText(37, 4, QString(49, 'a'));
  // A Hangul syllable takes two bytes in the field, so the joined address is 49 + 2 + 60 = 111
  // bytes against a width of 100.
  g_.SetText(38, 4, QString(30, QChar(0xAC00)));
  Incm_Write(g_, QDate(2024, 3, 5), 3, 1);
  const QString addr = Scalar(Db(), "SELECT hbaddr FROM Incmnh").toString();
  // 49 + 2 + 49 bytes: the 25th syllable would cross the width
  EXPECT_EQ(addr.trimmed(), QString(49, 'a') + "^^" + QString(24, QChar(0xAC00)));
}

TEST_F(ReceiptWriterTest, MissingDatabaseWritesNothingAndSaysSo) {
  Setup_Ary(249) = "c:\\qel\\db\\NORECEIPT";
  EXPECT_FALSE(Incm_Write(g_, QDate(2024, 3, 5), 3, 1));
  EXPECT_EQ(script_->Messages().size(), 1);
  // Opening a database that is not there must not create an empty file in its place.
  EXPECT_FALSE(QFileInfo::exists(root_->Local("c:\\qel\\db\\NORECEIPT.mdb")));
}

// An item the database refuses mid-way: neither the header nor the items before it stand, on a new
// receipt and on a rewrite of a stored one, and the failure is told and given back.
TEST_F(ReceiptWriterTest, AFailingItemLeavesTheReceiptAsItWas) {
  {
    // The trigger is stored in the database, so it also acts on the writer's own connection and on
    // the later writes of this test. It refuses the memo, item 520, and lets the other items
    // through.
    auto db = Open(Db());
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse_memo BEFORE INSERT ON Incmnb WHEN NEW.bno = 520 "
                         "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  }
  EXPECT_FALSE(Incm_Write(g_, QDate(2024, 3, 5), 3, 1));
  EXPECT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages().value(0).contains("disk full"));
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnh").toInt(), 0);
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt(), 0);

  // Without a memo there is no item 520, so the trigger does not fire and a complete receipt is
  // stored for the rewrite below.
  g_.SetText(25, 7, "");
  ASSERT_TRUE(Incm_Write(g_, QDate(2024, 3, 5), 3, 1));
  const int items = Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt();
  // The rewrite changes the name and an amount before it fails on the memo. Finding the old name
  // and 12000 afterwards shows that header and items are written as one transaction.
  g_.SetText(7, 4, "고친이름");
  g_.SetText(11, 5, "13000");
  g_.SetText(25, 7, "메모");
  EXPECT_FALSE(Incm_Write(g_, QDate(2024, 3, 5), 3, 1));
  EXPECT_EQ(Scalar(Db(), "SELECT hpnm FROM Incmnh").toString(), "홍길동");
  EXPECT_EQ(Item(111, "bval").toInt(), 12000);
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt(), items);
}

// ---------------------------------------------------------------------------------------------
// vaccination paste

// The chart window as the paste sees it: a small order grid and an Enter handler that accepts the
// codes of its fee table (name into column 2) and empties any other.
class FakeChart : public OrderGridWindow {
 public:
  // Row 1 holds the visit date in column 2, which the paste compares with the date it is given.
  // The order lines are rows 2 to 8.
  FakeChart() : grid(8, 6) { grid.SetText(1, 2, "2024-03-05"); }
  Spread* OrderGrid() override { return &grid; }
  // The handler works on the active row, so the paste has to put the code into column 1 and move
  // the cursor there before it calls. The answer comes back through the grid: a name in column 2
  // means accepted, an emptied column 1 means refused.
  void ChtSp_KeyDown(int index, int& keyCode, int) override {
    ASSERT_EQ(index, 3);
    ASSERT_EQ(keyCode, 13);
    const int r = grid.ActiveRow();
    const QString code = grid.GetText(r, 1).trimmed().toUpper();
    if (code == "A" || code == "B" || code == "C")
      grid.SetText(r, 2, "백신" + code);
    else
      grid.SetText(r, 1, QString());
  }
  void OrderGrid_SetFocus() override { ++focus; }
  Spread grid;
  int focus = 0;
};

class VacPasteTest : public ::testing::Test {
 public:
  void SetUp() override {
    // The paste takes its hand-over from these globals: Sel_Code must not be empty, and Sel_Etc
    // lists the shares, separated by "^".
    Sel_Code = "100";
    Sel_Etc.clear();
  }
  void TearDown() override { Clear_Sel(); }
  FakeChart chart;
};

TEST_F(VacPasteTest, MarksByShareAndTheLastMarkEndsWithTheFlag) {
  struct Case {
    const char* etc;
    const char* flag;
    const char* markA;
    const char* markB;
  };
  // With "1^2" the shares go to A and B in order, and the flag "1" ends the last mark with Y. With
  // the single share "3", A gets no mark and B, the last code, takes it; the empty flag gives N.
  for (const Case& c : {Case{"1^2", "1", "VAC1", "VAC2Y"}, Case{"3", "", "", "VAC3N"}}) {
    FakeChart ch;
    Sel_Etc = c.etc;
    ChtSp_PasteVacText(&ch, "", c.flag, "A^B");
    EXPECT_EQ(ch.grid.GetText(2, 1), "A");
    EXPECT_EQ(ch.grid.GetText(2, 5), c.markA);
    EXPECT_EQ(ch.grid.GetText(3, 1), "B");
    EXPECT_EQ(ch.grid.GetText(3, 5), c.markB);
    // Two codes went into rows 2 and 3, so the cursor waits on the next empty line.
    EXPECT_EQ(ch.grid.ActiveRow(), 4);
    EXPECT_GE(ch.focus, 1);
  }
}

TEST_F(VacPasteTest, PresentCodeSkippedRejectedLastCodeUnmarked) {
  // The lower-case "a" counts as the code A, so A is not entered a second time.
  chart.grid.SetText(2, 1, "a");
  chart.grid.SetText(2, 2, "백신A");
  Sel_Etc = "1^2^3";
  // The date matches although the grid holds it as "2024-03-05".
  ChtSp_PasteVacText(&chart, "20240305", "1", "A^B^X");
  EXPECT_EQ(chart.grid.GetText(2, 5), "");  // A was there: its share "1" is used up
  EXPECT_EQ(chart.grid.GetText(3, 1), "B");
  // The flag letter belongs to the last code, X. As X is refused, no line gets it, and B keeps the
  // plain "VAC2".
  EXPECT_EQ(chart.grid.GetText(3, 5), "VAC2");
  EXPECT_EQ(chart.grid.GetText(4, 1), "");  // X refused
  EXPECT_EQ(chart.grid.GetText(4, 5), "");
}

TEST_F(VacPasteTest, NothingWithoutHandOverOrOnAnotherDateAndStopsWhenFull) {
  // Three calls that must each paste nothing: the first has another date than the grid, the second
  // an empty Sel_Code, the third an empty Sel_Etc. An empty date skips the date check, so the last
  // two fail for the hand-over alone.
  Sel_Etc = "1";
  ChtSp_PasteVacText(&chart, "20240306", "", "A");
  Sel_Code.clear();
  ChtSp_PasteVacText(&chart, "", "", "A");
  Sel_Code = "100";
  Sel_Etc.clear();
  ChtSp_PasteVacText(&chart, "", "", "A");
  for (int r = 2; r <= 8; ++r) EXPECT_EQ(chart.grid.GetText(r, 1), "") << r;

  FakeChart full;
  // Rows 2 to 7 are taken, which leaves row 8 as the one free line for three codes.
  for (int r = 2; r <= 7; ++r) {
    full.grid.SetText(r, 1, "Z");
    full.grid.SetText(r, 2, "기존");
  }
  Sel_Etc = "1^2^3";
  ChtSp_PasteVacText(&full, "", "", "A^B^C");
  EXPECT_EQ(full.grid.GetText(8, 1), "A");
  // A is not the last code of the list, so its mark has no flag letter even though B and C found
  // no room.
  EXPECT_EQ(full.grid.GetText(8, 5), "VAC1");
}

TEST_F(VacPasteTest, RemoveClearsTheFirstMatchingLineOnly) {
  // Blanks and case are ignored in the comparison: " b " is the first match for "B", ahead of the
  // exact one in row 4.
  chart.grid.SetText(3, 1, " b ");
  chart.grid.SetText(3, 2, "백신B");
  chart.grid.SetText(3, 5, "VAC1Y");
  chart.grid.SetText(4, 1, "B");
  ChtSp_RemoveCode(&chart, "20240305", "B");
  // Code, name and mark are emptied but the line stays: row 4 does not move up, and the cursor is
  // left on the emptied row.
  EXPECT_EQ(chart.grid.GetText(3, 1), "");
  EXPECT_EQ(chart.grid.GetText(3, 2), "");
  EXPECT_EQ(chart.grid.GetText(3, 5), "");
  EXPECT_EQ(chart.grid.GetText(4, 1), "B");
  EXPECT_EQ(chart.grid.ActiveRow(), 3);
  ChtSp_RemoveCode(&chart, "20240301", "B");  // another date
  ChtSp_RemoveCode(&chart, "", "Q");          // not there
  EXPECT_EQ(chart.grid.GetText(4, 1), "B");
}

}  // namespace
}  // namespace qel::test
