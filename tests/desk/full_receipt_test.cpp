// The full receipt: its template with the workstation's captions, a saved receipt loaded by date and
// serial, the fill from the itemised amounts, the saved-receipt list and the delete of one receipt.
#include <QFileInfo>
#include <functional>

#include "core/receipt_serial.h"
#include "core/text_width.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/full_receipt.h"
#include "desk/ledger/receipt_views.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/ui/spread.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {

// Runs the full receipt against database files made by the fixture, from the empty template to the
// deletion of one receipt. SetUp stores the clinic's details in Setup_Ary and lays out the shared
// sheet sw. The tests then fill that sheet either from stored rows, which Header and Item write,
// or from a ledger row by way of YoungSu_FillViews and YoungSu_FillFull. The delete tests first
// capture what a list or the sheet showed in a ReceiptSeen, and Receipt_Delete compares that with
// what is stored. Header, Item, Exec and Count each open the database for themselves, so the
// stored rows are the state they share.
class FullReceiptTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(8) = "서울시 중구";
    Setup_Ary(9) = "1번지";
    Setup_Ary(11) = "김원장";
    // A path prefix, not a folder: the fee test appends the month and ".mdb" to it.
    Setup_Ary(272) = "C:\\QEL\\DB\\CLSPR";
    YoungSu_Design4(sw);
  }
  // Inserts one receipt header. The caller writes the kind into hno itself: "1^" marks the
  // outpatient receipts that load and list, "2^" an inpatient one. A blank hgb means no approved
  // cash receipt, while "10" makes the list show 현금. In addr, "^^" separates the two address rows.
  void Header(const QString& day, int count, const QString& hno, const QString& pno, const QString& name,
              const QString& hgb = " ", const QString& addr = "서울시 중구^^1번지", const QString& part = "01.내과") {
    Insert_Row(Rcpt(), "Incmnh",
               {{"HDate", day}, {"HCount", count}, {"HNo", hno}, {"hpno", pno}, {"hpnm", name}, {"hseday", day + "~" + day},
                {"hprm", "보험외래"}, {"hpart", part}, {"hbno", "123-45-67890"}, {"hbnm", "큐엘의원"}, {"hbaddr", addr},
                {"hdnm", "김원장"}, {"hday", day}, {"hgb", hgb}});
  }
  // Inserts one line of a receipt, tied to its header by day and count. bno selects the cell: 111
  // fills row 11 column 5, 211 column 6 of the same row, and 520 the first free-use line at row
  // 25.
  void Item(const QString& day, int count, int bno, const QString& text, const QVariant& val) {
    Insert_Row(Rcpt(), "Incmnb", {{"bDate", day}, {"bcount", count}, {"bno", bno}, {"btext", text}, {"bval", val}});
  }
  // The path is taken from the fixture once and kept, so the helpers of one test write to the same
  // file.
  QString Rcpt() {
    if (rcpt_.isEmpty()) rcpt_ = ReceiptFile();
    return rcpt_;
  }
  // Counts through the path in Setup_Ary(249), not through Rcpt(). The expected counts hold
  // because both lead to the same file.
  int Count(const QString& table) {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT COUNT(*) FROM " + table).toInt();
  }
  // A failed ASSERT_TRUE leaves only this helper; the calling test records the failure and runs
  // on.
  void Exec(const QString& sql) {
    auto db = Database::Open(Rcpt(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec(sql)) << sql.toStdString();
  }
  Spread sw;
  QString rcpt_;
};

TEST_F(FullReceiptTest, TemplateTakesTheClinicAndTheWorkstationsCaptions) {
  // The caption key is the sheet row less 10, so key 20 lands in row 30. The free-use key is the
  // row less 5, so 임의활용20 lands in row 25 with its outer blanks trimmed.
  ChartIni_Put("영수증항목", "20", "물리치료");
  ChartIni_Put("영수증", "임의활용20", "  진료시간 9시-6시 ");
  YoungSu_Reset4(sw, "100", "홍길동");
  EXPECT_EQ(Trim(sw.GetText(7, 2)), "100");
  EXPECT_EQ(sw.GetText(11, 3), "진   찰   료");
  EXPECT_EQ(sw.GetText(30, 3), "물리치료");
  // Row 31 lies just past the last caption key tested, and must stay empty.
  EXPECT_EQ(sw.GetText(31, 3), "");
  EXPECT_EQ(sw.GetText(25, 7), "진료시간 9시-6시");
  EXPECT_EQ(sw.GetText(37, 4), " 서울시 중구 1번지");
  EXPECT_EQ(sw.GetText(37, 8), " 김원장");
  EXPECT_EQ(sw.GetText(39, 5), "    2026 년   12 월  17 일");
  EXPECT_EQ(sw.GetText(21, 8), ")");
  EXPECT_EQ(sw.GetText(34, 5), "0");

  // the free-use lines stored back: with cash receipts in use rows 34 and 35 stay out
  for (int r = 25; r <= 35; ++r) sw.SetText(r, 7, QString(" 줄%1 ").arg(r));
  FreeUse_Save(sw, true);
  // Row 33 is stored under 33 - 5 = 28. Key 29 belongs to row 34, so reading it must still give
  // the default.
  EXPECT_EQ(ChartIni_Get("영수증", "임의활용28", "없음"), "줄33");
  EXPECT_EQ(ChartIni_Get("영수증", "임의활용29", "없음"), "없음");
  FreeUse_Save(sw, false);
  EXPECT_EQ(ChartIni_Get("영수증", "임의활용30", "없음"), "줄35");
  sw.SetText(12, 3, "입원비");
  ItemCaption_Save(sw, 12);
  // A second sheet has none of the edited cells, so the captions found on it can only have come
  // from the saved settings.
  Spread again;
  YoungSu_Design4(again);
  YoungSu_Reset4(again, "200", "김철수");
  EXPECT_EQ(again.GetText(12, 3), "입원비");
  EXPECT_EQ(again.GetText(35, 7), "줄35");
}

TEST_F(FullReceiptTest, SavedReceiptByDateAndSerialOfOutpatientKindOnly) {
  Header("2008-01-02", 7, "1^20080102-007", "100", "홍길동", " ", "서울시 중구^^1번지", "02.진단방사선과");
  Item("2008-01-02", 7, 111, "진찰료", 12000);
  // A blank text with an amount fills the amount and leaves the caption of item 111 in place.
  Item("2008-01-02", 7, 211, " ", 3000);
  Item("2008-01-02", 7, 331, " ", 5000);
  Item("2008-01-02", 7, 341, "소득공제", 0);
  Item("2008-01-02", 7, 401, "A01", 0);
  Item("2008-01-02", 7, 403, "야간", 0);
  Item("2008-01-02", 7, 520, "감사합니다", 0);
  Item("2008-01-02", 7, 535, " ", QVariant());  // blank identity: row 22 stays empty
  Item("2008-01-02", 7, 999, "엉뚱한", 77);     // outside the table: ignored
  // Same day and patient as serial 7, but of kind "2^", so a load by date and serial alone would
  // wrongly find it.
  Header("2008-01-02", 8, "2^20080102-008", "100", "입원환자", " ", "한줄주소");
  Header("2008-01-03", 1, "1^20080103-001", "300", "이영희", "10", "한줄주소", "소아과");

  QDate d;
  int32_t n = 0;
  ASSERT_TRUE(ReceiptNo_Parse("20080102-007", &d, &n));
  EXPECT_EQ(d, QDate(2008, 1, 2));
  EXPECT_EQ(n, 7);
  EXPECT_FALSE(ReceiptNo_Parse("   ", &d, &n));
  // Seven digits before the dash make no date, so the number is refused.
  EXPECT_FALSE(ReceiptNo_Parse("2008010-07", &d, &n));

  QString name;
  DbError e;
  ASSERT_TRUE(YoungSuSp_Load(sw, d, n, "900", "첫환자", &name, &e));
  // The stored name wins over the ledger's patient passed in; that one is used when no receipt is
  // shown.
  EXPECT_EQ(name, "홍길동");
  EXPECT_EQ(Trim(sw.GetText(7, 4)), "홍길동");
  EXPECT_EQ(Trim(sw.GetText(7, 5)), "2008-01-02~2008-01-02");
  // The stored "02.진단방사선과" loses its number and gets the department's present name. The last load
  // below does the same for a name stored without a number.
  EXPECT_EQ(sw.GetText(9, 3), "영상의학과");
  EXPECT_EQ(Trim(sw.GetText(9, 7)), "20080102-007");
  EXPECT_EQ(sw.GetText(11, 3), "진찰료");
  EXPECT_EQ(sw.GetText(11, 5), "12000");
  EXPECT_EQ(sw.GetText(11, 6), "3000");
  EXPECT_EQ(sw.GetText(17, 8), "5000");
  EXPECT_EQ(sw.GetText(21, 8), "소득공제");
  EXPECT_EQ(sw.GetText(22, 8), "");
  EXPECT_EQ(sw.GetText(9, 4), " A01");
  EXPECT_EQ(sw.GetText(7, 7), "         야간");
  EXPECT_EQ(sw.GetText(25, 7), "감사합니다");
  EXPECT_EQ(sw.GetText(37, 4), " 서울시 중구");
  EXPECT_EQ(sw.GetText(38, 4), " 1번지");
  EXPECT_EQ(sw.GetText(39, 5), "    2008 년   01 월  02 일");

  // another kind: not shown, the template with the ledger's patient stays
  EXPECT_FALSE(YoungSuSp_Load(sw, d, 8, "900", "첫환자", &name, &e));
  // False without an error means no such outpatient receipt, which a caller can tell from a failed
  // database read.
  EXPECT_FALSE(e.Failed());
  EXPECT_EQ(Trim(sw.GetText(7, 4)), "첫환자");
  // The 12000 of the previous load must be gone, or the first patient's amounts would stand under
  // another name.
  EXPECT_EQ(sw.GetText(11, 5), "");

  // an address without "^^" on one line; the template's second line stays
  ASSERT_TRUE(YoungSuSp_Load(sw, QDate(2008, 1, 3), 1, "900", "첫환자", &name, &e));
  EXPECT_EQ(sw.GetText(37, 4), " 한줄주소");
  EXPECT_EQ(sw.GetText(38, 4), " " + Str_MidByte("서울시 중구 1번지", 39, 0));
  EXPECT_EQ(sw.GetText(9, 3), "소아청소년과");
}

TEST_F(FullReceiptTest, SavedReceiptListAndDeleteInOneTransaction) {
  Header("2026-12-16", 1, "1^20261216-001", "100", "홍길동");
  Header("2026-12-17", 1, "1^20261217-001", "100", "홍길동", "10");
  Header("2026-12-17", 2, "20261217-2", "200", "옛양식");  // older form: never listed
  Header("2026-12-17", 3, "2^20261217-003", "100", "입원");
  Header("2026-12-17", 4, "1^20261217-004", "300", "이영희");
  Item("2026-12-17", 1, 111, "진찰료", 12000);
  Item("2026-12-17", 1, 211, " ", 3000);
  Item("2026-12-17", 4, 111, "진찰료", 9000);

  Spread list;
  Spyslist_Design(list);
  DbError e;
  ASSERT_TRUE(YoungSu_ListFill(list, false, "", QDate(2026, 12, 16), QDate(2026, 12, 17), &e));
  ASSERT_EQ(list.MaxRows(), 3);
  // Newest day first, and within a day the higher serial first: 17th-004, 17th-001, 16th-001.
  EXPECT_EQ(list.GetText(1, 1), "20261217-004");
  EXPECT_EQ(list.GetText(2, 1), "20261217-001");
  EXPECT_EQ(list.GetText(2, 4), "현금");
  EXPECT_EQ(list.GetText(3, 1), "20261216-001");
  EXPECT_EQ(list.GetText(3, 4), "");
  // With the patient switch on the date range is ignored: both receipts of 100 appear although the
  // range is a day in 2000.
  ASSERT_TRUE(YoungSu_ListFill(list, true, "100", QDate(2000, 1, 1), QDate(2000, 1, 1), &e));
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.GetText(1, 1), "20261217-001");
  // A blank chart number lists nothing; it does not fall back to the date range.
  ASSERT_TRUE(YoungSu_ListFill(list, true, "  ", QDate(2026, 12, 16), QDate(2026, 12, 17), &e));
  EXPECT_EQ(list.MaxRows(), 0);

  // a failing header delete keeps the whole receipt, items included
  {
    auto db = Database::Open(Setup_Ary(249) + ".mdb", Database::ReadWrite);
    // The trigger aborts the header delete of serial 4 alone, so the delete of serial 1 further
    // down still goes through.
    db->Exec("CREATE TRIGGER keep BEFORE DELETE ON Incmnh WHEN old.HCount = 4 BEGIN SELECT RAISE(ABORT, 'locked'); END");
  }
  // The blank search emptied the list, so it is filled again before row 1 is read.
  ASSERT_TRUE(YoungSu_ListFill(list, true, "100", QDate(2000, 1, 1), QDate(2000, 1, 1), &e));
  QString err;
  ReceiptSeen fourth;
  ASSERT_TRUE(ReceiptSeen_FromList(list, 1, 4, "1^", &fourth));  // 20261217-001 of 100, listed 현금
  // Turns the captured row into serial 4 of patient 300. The patient must match, or the answer
  // would be Changed before the trigger is reached. The 현금 mark carried over from row 1 does not
  // stop it, though serial 4 has none.
  fourth.count = 4;
  fourth.chartNo = "300";
  fourth.name = "이영희";
  EXPECT_EQ(Receipt_Delete(fourth, &err), ReceiptAct::Failed);
  EXPECT_TRUE(err.contains("영수증 20261217-004을(를) 삭제하지 못했습니다"));
  EXPECT_EQ(Count("Incmnh"), 5);
  EXPECT_EQ(Count("Incmnb"), 3);
  ReceiptSeen first;
  ASSERT_TRUE(ReceiptSeen_FromList(list, 1, 4, "1^", &first));
  EXPECT_EQ(Receipt_Delete(first, &err), ReceiptAct::Done);
  // The receipt of the 16th also has serial 1 and stays, so the day is part of the match. Of the
  // three items, the two of the deleted receipt go and the one of serial 4 remains.
  EXPECT_EQ(Count("Incmnh"), 4);
  EXPECT_EQ(Count("Incmnb"), 1);
}

// A receipt is deleted only while it holds what the window showed: the number's receipt as the list
// named it (patient, kind, cash-receipt mark) or as the grid showed it (patient and amounts); each other
// state is told, naming the receipt and what differs, and nothing is deleted.
TEST_F(FullReceiptTest, ADeleteActsOnlyOnTheReceiptTheWindowShowed) {
  struct Case {
    const char* what;
    // Runs between the capture and the delete; an empty function leaves the stored receipt as it
    // was.
    std::function<void()> meanwhile;  // another desk, after the window read the receipt
    bool fromGrid;
    // 1 writes 현금 into the listed row before it is captured. Other values change nothing; -1 is
    // given where the list is not used.
    int listedMark;
    ReceiptAct act;
    // A part of the expected message, checked when the delete is refused.
    const char* told;
  };
  const Case cases[] = {
      {"unchanged", [] {}, false, 0, ReceiptAct::Done, ""},
      {"unchanged, from the grid", [] {}, true, -1, ReceiptAct::Done, ""},
      {"another patient took the number",
       [&] {
         // Header and items are both replaced, so the number stays the same while patient and
         // amounts differ.
         Exec("DELETE FROM Incmnh WHERE HCount = 5");
         Exec("DELETE FROM Incmnb WHERE bcount = 5");
         Header("2026-12-17", 5, "1^20261217-005", "200", "정현우");
         Item("2026-12-17", 5, 311, " ", 22300);
         Item("2026-12-17", 5, 314, " ", 6600);
       },
       false, 0, ReceiptAct::Changed, "환자: 정건우(100) → 정현우(200)"},
      {"approved since the list was read", [&] { Exec("UPDATE Incmnh SET hgb = '10' WHERE HCount = 5"); }, false, 0,
       ReceiptAct::Changed, "현금영수증 승인내역: 없음 → 있음"},
      {"listed approved, cancelled since", [] {}, false, 1, ReceiptAct::Done, ""},
      {"deleted elsewhere", [&] { Exec("DELETE FROM Incmnh WHERE HCount = 5"); }, false, 0, ReceiptAct::Changed,
       "저장된 영수증이 없습니다"},
      {"stored again with other amounts", [&] { Exec("UPDATE Incmnb SET bval = 6600 WHERE bcount = 5 AND bno = 314"); },
       true, -1, ReceiptAct::Changed, "수납금액: 6,100 → 6,600"},
      {"a receipt of another kind", [&] { Exec("UPDATE Incmnh SET HNo = '2^20261217-005' WHERE HCount = 5"); }, false,
       0, ReceiptAct::Changed, "영수증 종류: 외래 영수증 → 입원 영수증"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // A refused case leaves its receipt stored, so each round starts from empty tables.
    Exec("DELETE FROM Incmnh");
    Exec("DELETE FROM Incmnb");
    Header("2026-12-17", 5, "1^20261217-005", "100", "정건우");
    Item("2026-12-17", 5, 311, " ", 20620);
    Item("2026-12-17", 5, 314, " ", 6100);
    Spread list;
    Spyslist_Design(list);
    DbError e;
    ASSERT_TRUE(YoungSu_ListFill(list, false, "", QDate(2026, 12, 17), QDate(2026, 12, 17), &e));
    // Imitates a list read while an approval still stood. A mark that has since vanished does not
    // block the delete, whereas one that has since appeared does.
    if (c.listedMark == 1) list.SetText(1, 4, "현금");
    QString name;
    ASSERT_TRUE(YoungSuSp_Load(sw, QDate(2026, 12, 17), 5, "", "", &name, &e));
    // Both captures must come before meanwhile(), or the change would already be part of what was
    // seen. The grid's capture is replaced for the list cases.
    ReceiptSeen seen = ReceiptSeen_FromGrid(sw, QDate(2026, 12, 17), 5, "1^");
    if (!c.fromGrid) ASSERT_TRUE(ReceiptSeen_FromList(list, 1, 4, "1^", &seen));
    c.meanwhile();
    // Counted after the change, because the case deleted elsewhere has 0 headers by then and the
    // other refused cases 1.
    const int before = Count("Incmnh");
    QString told;
    EXPECT_EQ(Receipt_Delete(seen, &told), c.act);
    if (c.act == ReceiptAct::Done) {
      EXPECT_EQ(Count("Incmnh"), 0);
      EXPECT_EQ(Count("Incmnb"), 0);
    } else {
      EXPECT_EQ(Count("Incmnh"), before);
      EXPECT_TRUE(told.contains("영수증 20261217-005이(가) 보이는 내용과 다릅니다")) << told.toStdString();
      EXPECT_TRUE(told.contains(QString::fromUtf8(c.told))) << told.toStdString();
      EXPECT_TRUE(told.contains("삭제하지 않았습니다"));
    }
  }
}

TEST_F(FullReceiptTest, GeneralFeePercentageHalvesNonCoveredItemsOfAGeneralFirstVisit) {
  Visit("20261217", "100", {{"gb1", 0}, {"SPrice", 1}});
  {
    // The fee file is one per month, named by the visit's year and month: CLSPR202612.mdb for 17
    // December 2026.
    const QString path = Setup_Ary(272) + "202612.mdb";
    auto db = Database::Open(path, Database::Create);
    db->Exec("CREATE TABLE clspr (ChtNo TEXT, wdate TEXT, \"rowid\" INTEGER, value1 REAL, value2 REAL, value3 REAL)");
    // The row number 2 is stored as data; the consultation amount in row 11 of the receipt comes
    // from it.
    db->Exec("INSERT INTO clspr (ChtNo, wdate, \"rowid\", value2, value3) VALUES ('100', '20261217', 2, 1001, 0)");
  }
  Spread ledger, v0, v3, tmp;
  Ledger_Design(ledger);
  ledger.SetMaxRows(3);
  ledger.SetText(3, LedCol::Date, "2026-12-17");
  ledger.SetText(3, LedCol::ChartNo, "100");
  ledger.SetText(3, LedCol::Name, "홍길동");
  ledger.SetText(3, LedCol::Dept, "05.소아과");
  ledger.SetText(3, LedCol::InsClass, "0");
  ledger.SetText(3, LedCol::Received, "1000");
  YoungSu_Design0(v0);
  YoungSu_Design3(v3);
  // An empty setting leaves 1001 whole; 50 gives 1001 * 50 / 100 = 500.5, cut to 500. The checks
  // after the loop see the sheet of the second round.
  for (const QString pct : {"", "50"}) {
    Setup_Ary(326) = pct;
    const YoungSuFill fill = YoungSu_FillViews(ledger, v0, v3, tmp, 0, false, "");
    YoungSu_Reset4(sw, "100", "홍길동");
    YoungSu_FillFull(sw, ledger, v3, fill, 0, "100");
    EXPECT_EQ(sw.GetText(11, 6), pct.isEmpty() ? "1001" : "500") << pct.toStdString();
  }
  EXPECT_EQ(Trim(sw.GetText(7, 5)), "2026-12-17~2026-12-17");
  EXPECT_EQ(sw.GetText(9, 3), "소아청소년과");
  EXPECT_EQ(Trim(sw.GetText(9, 6)), "일반외래");
  EXPECT_EQ(Trim(sw.GetText(9, 7)), "20261217-001");
  EXPECT_EQ(sw.GetText(22, 8), "");  // no approved cash receipt that day
}

TEST_F(FullReceiptTest, SharesOfTheSimplifiedReceiptWithThousandsSeparators) {
  Spread ledger, v0, v3, tmp;
  Ledger_Design(ledger);
  ledger.SetMaxRows(3);
  ledger.SetText(3, LedCol::Date, "2026-12-17");
  ledger.SetText(3, LedCol::ChartNo, "100");
  ledger.SetText(3, LedCol::Name, "홍길동");
  ledger.SetText(3, LedCol::InsClass, "1");
  // The separators must be removed before the text becomes a number. The amounts also agree with
  // each other: 4,500 paid by the patient and 10,500 claimed make the total of 15,000.
  ledger.SetText(3, LedCol::Received, "4,500");
  ledger.SetText(3, LedCol::Share, "4,500");
  ledger.SetText(3, LedCol::Claim, "10,500");
  ledger.SetText(3, LedCol::Total, "15,000");
  YoungSu_Design0(v0);
  YoungSu_Design3(v3);
  const YoungSuFill fill = YoungSu_FillViews(ledger, v0, v3, tmp, 0, false, "");
  YoungSu_Reset4(sw, "100", "홍길동");
  YoungSu_FillFull(sw, ledger, v3, fill, 0, "100");
  EXPECT_EQ(sw.GetText(34, 5), "4500");
  EXPECT_EQ(sw.GetText(35, 5), "10500");
  EXPECT_EQ(sw.GetText(11, 8), "15000");
  EXPECT_EQ(sw.GetText(13, 8), "4500");
}

}  // namespace qel::test
