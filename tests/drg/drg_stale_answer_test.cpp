// The DRG program's answers that no longer stand: a grouping that failed leaves no DRG number or price
// of an earlier run in the result grid, and the bill's receipt list holds only the DRG bill's receipts
// (not the outpatient settlement's headers that share the receipt database).
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/app_build.h"
#include "core/receipt_serial.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "drg/frm_money.h"
#include "platform/db/database.h"
#include "platform/outside/drg_grouper.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/paper_oracle.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

// Installed as the simulator's folder in SetUp and used again by the failure test to find the
// grouper's input file.
const QString kStaleGrouper = QStringLiteral("c:\\drg2002");
// Kept without an extension because Setup_Ary(249) and Schema_Create take it that way; the tests
// append ".mdb" when they open the file directly.
const QString kStaleIncmn = QStringLiteral("C:\\QEL\\DB\\INCMN");

// Gives a test a temporary root, scripted dialogs, a simulated grouper with a one-row price table,
// and a FrmDRG with its search combos filled. Much of what it sets is global (Setup_Ary, the
// DrgIni_ names, Drg_CurRow, App_Build, the clock), so what SetUp changes here can reach later
// tests unless TearDown puts it back. The receipt databases are left to the tests that need them.
class DrgStaleAnswer : public ::testing::Test {
 protected:
  // The settings, the grouper and the price table are in place before FrmDRG is built. A failed
  // ASSERT here skips the test body, but TearDown still runs, so it has to cope with a w_ that was
  // not yet created.
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Hosp_Kind = false;
    Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    App_EndHook = [] {};
    Setup_Ary(2) = QStringLiteral("12345678");
    Setup_Ary(13) = QStringLiteral("04.의원");
    Setup_Ary(249) = kStaleIncmn;
    DrgIni_Folder = kStaleGrouper;
    DrgIni_Program = QStringLiteral("drg2002.exe");
    DrgIni_InFile = QStringLiteral("drg2002.in");
    DrgIni_OutFile = QStringLiteral("drg2002.out");
    DrgIni_FeeDb = QStringLiteral("c:\\qel\\drg.mdb");
    ASSERT_TRUE(DrgGrouper_SimInstall(kStaleGrouper, DrgIni_Program));
    Drg_SetGrouper(std::make_unique<DrgGrouperSim>());
    {
      // The setting above says drg.mdb, while the table is created in drg2008.mdb, with the year
      // that the first combo and the loaded layout use. The block ends db's lifetime before the
      // form is built.
      auto db = Database::Open(QStringLiteral("c:\\qel\\drg2008.mdb"), Database::Create);
      ASSERT_TRUE(db);
      // With collate rtrim, trailing spaces do not count when codes are compared, so a code padded
      // with blanks still finds its row.
      ASSERT_TRUE(db->Exec(QStringLiteral("create table drg (code text collate rtrim, name text, avgdays real, mindays real, "
                                          "maxdays real, fixrate real, actrate real, matrate real, point1 real, "
                                          "point2 real, point3 real, point4 real, jumdang real, jumdang3 real, jumdang4 real)")));
      // Read against the columns: average 6 days, minimum 3, maximum 10, fixrate 0.3. Of the point
      // and jumdang columns, point4 (1000) and jumdang4 (60) alone are non-zero. The 5 days of
      // StaleStay lie between minimum and maximum.
      ASSERT_TRUE(db->Exec(QStringLiteral("insert into drg values ('15710', '충수절제술', 6, 3, 10, 0.3, 0, 0, 0, 0, 0, 1000, "
                                          "0, 0, 60)")));
    }
    // A global that outlives the form, so it is cleared before the form is built and again in
    // TearDown.
    Drg_CurRow = 0;
    w_ = std::make_unique<FrmDRG>();
    w_->CmbFind[0]->addItems({QStringLiteral("2008년")});
    // The month is padded to two digits: m = 3 gives "03월".
    for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구")});
    w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험")});
    Drg_LoadLayout(DrgForm::F066, QStringLiteral("2008"));
  }
  // The form goes first, while the grouper, the script and the settings it was built on still
  // exist. Data_CloseAll comes before root_ is released, so that no connection stays open on files
  // under the temporary root.
  void TearDown() override {
    w_.reset();
    Drg_SetGrouper(nullptr);
    App_EndHook = nullptr;
    Setup_Ary.Clear();
    Drg_CurRow = 0;
    App_Build = AppBuild::Qel;
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Clock_Set(QDateTime());
  }
  // A stay of appendicitis (the simulator groups it 15710), 5 days in March 2008, selected in the list.
  void StaleStay() {
    Spread* l = w_->SpList;
    l->SetMaxRows(1);
    l->SetText(1, DrgCol_InsurerLabel, QStringLiteral("4공단"));
    l->SetText(1, DrgCol_Name, QStringLiteral("홍길동"));
    l->SetText(1, DrgCol_Institution, QStringLiteral("12345678"));
    l->SetText(1, DrgCol_InsurerKind, QStringLiteral("4"));
    l->SetText(1, DrgCol_Patient, QStringLiteral("홍길동"));
    l->SetText(1, DrgCol_Jumin, QStringLiteral("7001011234567"));
    l->SetText(1, DrgCol_Dis1, QStringLiteral("K358"));
    l->SetText(1, DrgCol_Proc1, QStringLiteral("Q2860"));
    l->SetText(1, DrgCol_AdmitDate, QStringLiteral("20080303"));
    l->SetText(1, DrgCol_Days, QStringLiteral("5"));
    l->SetText(1, DrgCol_Result, QStringLiteral("1"));
    l->SetText(1, DrgCol_ChartNo, QStringLiteral("1001"));
    // The handler below is called directly, without a mouse event that would move the active cell,
    // so the cell is set by hand first. The click also groups the stay: the failure test finds the
    // DRG number in the result grid straight after this.
    l->SetActiveCell(1, 1);
    w_->SpList_Click(1, 1);
  }

  // Members are destroyed in reverse order, so the form would still go before the script and the
  // root if TearDown had not already released them.
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
};

// A successful grouping has to fill the grid first. Without the two ASSERTs on its contents, a
// grid that was empty from the start would pass as an emptied one.
TEST_F(DrgStaleAnswer, FailedGroupingEmptiesTheResultGrid) {
  StaleStay();
  Spread& res = *w_->SpBody[1];
  ASSERT_EQ(res.GetText(1, 2), QStringLiteral("15710"));
  ASSERT_EQ(res.GetText(3, 2), QStringLiteral("0000058600"));
  // the grouper's input file cannot be written: a folder stands at its path
  const QString in = root_->Local(kStaleGrouper + QStringLiteral("\\drg2002.in"));
  // The first grouping may have left a file here, and mkpath cannot make a folder where a file
  // stands. A folder at the path makes opening it for writing fail whatever the user's rights are.
  QFile::remove(in);
  ASSERT_TRUE(QDir().mkpath(in));
  w_->CmdReDRG_Click();
  // Checked first because last() on an empty list is undefined.
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().startsWith(QStringLiteral("DRG분류 입력파일을 만들 수 없습니다.")))
      << script_->Messages().last().toStdString();
  // The DRG number and the row after it become blank, while the amounts in rows 3 to 5 go to ten
  // zeros, the same width as the price 0000058600 before.
  EXPECT_EQ(res.GetText(1, 2), QString());
  EXPECT_EQ(res.GetText(2, 2), QString());
  for (int r = 3; r <= 5; ++r) EXPECT_EQ(res.GetText(r, 2), QStringLiteral("0000000000")) << r;
}

TEST_F(DrgStaleAnswer, ReceiptListHoldsOnlyTheDrgBillsReceipts) {
  // Replaces the 2008 date of SetUp, so that the clock agrees with the receipts' date.
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kStaleIncmn, &e)) << e.text.toStdString();
  const QString file = kStaleIncmn + ".mdb";
  // the outpatient settlement's header, as the settlement stores it
  ReceiptHeader h;
  h.hpno = "200";
  h.hpnm = QStringLiteral("외래환자");
  QString err;
  // The header takes number 1 of the day, which is why the two DRG receipts are inserted by hand
  // as 2 and 3.
  ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), h, nullptr, &err), 1) << err.toStdString();
  // an older-form DRG receipt whose items were all zero, and a current-form one
  Insert_Row(file, "incmnh", {{"HDate", "2026-12-17"}, {"HCount", 2}, {"HNo", "20261217-002"}, {"hpno", "100"},
                              {"hpnm", QStringLiteral("구서식")}, {"hday", "2026-12-17"}});
  // The "3^" before the number marks the current form. The list shows the number without it and
  // has "1" in column 4, where the older form's row has nothing.
  Insert_Row(file, "incmnh", {{"HDate", "2026-12-17"}, {"HCount", 3}, {"HNo", "3^20261217-003"}, {"hpno", "100"},
                              {"hpnm", QStringLiteral("신서식")}, {"hday", "2026-12-17"}});
  // The list is read without showing the form or clicking anything, so the rows must be stored
  // before the form is built.
  FrmMoney m(w_.get());
  Spread& l = *m.Spyslist;
  QStringList rows;
  for (int r = 1; r <= l.MaxRows(); ++r) rows << l.GetText(r, 1) + "|" + l.GetText(r, 3) + "|" + l.GetText(r, 4);
  // The later number comes first, and the settlement's 20261217-001 is absent.
  EXPECT_EQ(rows.join(", "), QStringLiteral("20261217-003|신서식|1, 20261217-002|구서식|"));
}

// The older form of the DRG bill opened from the receipt list and saved: under the number chosen when
// that is its own receipt (also one whose items were all zero), else under the day's next number with
// the clerk told, the other receipt (the outpatient settlement's header) kept.
TEST_F(DrgStaleAnswer, OlderFormReadBackIsSavedUnderItsNumberOrToldWhereItWent) {
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
  // The path stops before the year: the visit database created below is LIST2026.mdb, for the year
  // of the receipt date.
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kStaleIncmn, &e)) << e.text.toStdString();
  {
    auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::Create);
    ASSERT_TRUE(db);
    Schema_CreateTable(*db, 19);
  }
  const QString file = kStaleIncmn + ".mdb";
  // Opens a new read-only connection for a query, so it sees what was stored and not what the form
  // holds. If the file cannot be opened, the invalid QVariant becomes 0 or an empty string and the
  // expectation fails without a crash.
  const auto one = [&file](const QString& sql) {
    auto db = Database::Open(file, Database::ReadOnly);
    return db ? db->Scalar(sql) : QVariant();
  };
  struct Case {
    bool items;       // the receipt listed has items
    bool settlement;  // meanwhile deleted at another desk and its number taken by the settlement's header
    // The day's number the receipt must end up under. It also serves as the expected count of
    // headers: 1 when the receipt keeps its own number, 2 when the settlement's header holds
    // number 1 and the bill moves to 2.
    int savedAt;
    bool told;
  };
  const Case cases[] = {{false, false, 1, false}, {true, false, 1, false}, {true, true, 2, true}};
  for (const Case& c : cases) {
    // Traces the cases as 0, 10 and 11.
    SCOPED_TRACE(int(c.items) * 10 + int(c.settlement));
    {
      // The cases share one database, so the receipts of the case before must go, or the numbers
      // and counts would be off.
      auto db = Database::Open(file, Database::ReadWrite);
      db->Exec("DELETE FROM Incmnh");
      db->Exec("DELETE FROM Incmnb");
    }
    Insert_Row(file, "incmnh", {{"HDate", "2026-12-17"}, {"HCount", 1}, {"HNo", "20261217-001"}, {"hpno", "100"},
                                {"hpnm", QStringLiteral("김환자")}, {"hday", "2026-12-17"}});
    // Differs from the 50000 entered later, so finding 50000 under item 51 shows that the save
    // replaced the old value.
    if (c.items) Insert_Row(file, "incmnb", {{"bDate", "2026-12-17"}, {"bcount", 1}, {"bno", 51}, {"bval", 40000}});
    FrmMoney m(w_.get());
    m.show();
    // The click below is aimed at a cell of the view, so the window has to be on screen first.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
    ASSERT_EQ(m.Spyslist->MaxRows(), 1);
    ASSERT_TRUE(Grid_Click(m.SpyslistView, 1, 1, Qt::LeftButton));
    // An older-form receipt opens on tab 1; a current-form one opens on tab 0, as the printing
    // test checks.
    ASSERT_EQ(m.SSTab1->currentIndex(), 1);
    // Happens after the form has read the receipt and before it saves, so the form still holds
    // number 1 as its own.
    if (c.settlement) {
      {
        auto db = Database::Open(file, Database::ReadWrite);
        db->Exec("DELETE FROM Incmnh");
        db->Exec("DELETE FROM Incmnb");
      }
      ReceiptHeader h;
      // The same patient number as the DRG receipt, so date, day's number and patient all match
      // and cannot tell the two receipts apart.
      h.hpno = "100";
      h.hpnm = QStringLiteral("외래");
      QString err;
      ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), h, nullptr, &err), 1) << err.toStdString();
    }
    m.SpM[0]->SetText(6, 2, "100");
    m.SpM[0]->SetText(7, 2, QStringLiteral("김환자"));
    m.SpM[0]->SetText(11, 2, "50000");
    // The script keeps the messages of the earlier cases; counting them here lets said hold those
    // of this save alone.
    const int told = int(script_->Messages().size());
    // Answers are queued before the click because the dialogs open and close inside it.
    script_->Answer(vbNo);  // "저장후 출력할까요?"
    script_->Input("20261217");
    m.CmdM[0]->click();
    const QString said = script_->Messages().mid(told).join("|");
    EXPECT_EQ(one(QStringLiteral("SELECT bval FROM Incmnb WHERE bno = 51 AND bcount = %1").arg(c.savedAt)).toInt(), 50000)
        << said.toStdString();
    EXPECT_EQ(one("SELECT COUNT(*) FROM Incmnh").toInt(), c.savedAt);
    EXPECT_EQ(said.contains(QStringLiteral("영수증번호 20261217-001은 다른 영수증에 쓰였습니다.\n\n영수증번호 20261217-002로 "
                                           "저장했습니다.")),
              c.told)
        << said.toStdString();
    if (c.settlement) EXPECT_EQ(Trim(one("SELECT hpnm FROM Incmnh WHERE HCount = 1").toString()), QStringLiteral("외래"));
    m.close();
  }
}

// The DRG bill saved and printed as the clerk does ("저장후 출력할까요?" yes), its paper read back beside
// the stored receipt's items and the visit row that books the stay's payment.
TEST_F(DrgStaleAnswer, PrintedBillAgreesWithItsStoredReceiptAndThePayment) {
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
  Setup_Ary(4) = "123-45-67890";
  Setup_Ary(6) = "큐엘의원";
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kStaleIncmn, &e)) << e.text.toStdString();
  const QString list = "C:\\QEL\\DB\\LIST2026.mdb";
  {
    auto db = Database::Open(list, Database::Create);
    ASSERT_TRUE(db);
    Schema_CreateTable(*db, 19);
  }
  Spread& b0 = *w_->SpBody[0];
  Spread& b1 = *w_->SpBody[1];
  b0.SetText(18, 2, "100");
  b0.SetText(7, 2, QStringLiteral("김환자"));
  b0.SetText(13, 2, "20261201");
  b0.SetText(15, 2, "17");
  // The DRG number and amounts go straight into the result grid, so the bill is tested without a
  // grouper run.
  b1.SetText(1, 2, "G0810");
  b1.SetText(4, 2, "200000");
  b1.SetText(5, 2, "1000000");
  w_->SpList->SetMaxRows(1);
  w_->SpList->SetText(1, 77, "45000");   // meals
  w_->SpList->SetText(1, 110, "7000");   // uninsured tests
  // Points the bill at list row 1, which holds the meals and tests; set before FrmMoney is built.
  Drg_CurRow = 1;
  FrmMoney m(w_.get());
  m.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&m));
  // Typed through the view and finished with Return, so the amount passes through the grid's
  // editing as a clerk's entry would, which SetText would bypass.
  ASSERT_TRUE(Grid_Click(m.SpysweView, 17, 8, Qt::LeftButton));  // the card part
  Type_Keys("31000");
  Type_Key(Qt::Key_Return);
  // Has to exist before the save, since printing happens inside the click.
  Print_Recorder rec;
  script_->Answer(vbYes);  // "저장후 출력할까요?"
  script_->Input("20261217");
  m.CmdM[0]->click();
  ASSERT_EQ(rec.Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
  const QString paper = Paper_DocText(rec.Jobs()[0].doc);
  const QString rcpt = kStaleIncmn + ".mdb";
  // Joins to the header by its stored number, so the sums belong to this receipt. An item that was
  // not stored counts as 0 because of ifnull.
  const auto item = [&rcpt](const QString& label, int bno) {
    return BookSum{label, {rcpt}, QStringLiteral("select ifnull(sum(bval), 0) from Incmnb b join Incmnh h on b.bDate = h.HDate "
                                                 "and b.bcount = h.HCount where h.HNo = '3^20261217-001' and b.bno = %1")
                                      .arg(bno)};
  };
  const PaperAmounts books = Books_Amounts({item("식대", 113), item("처치및수술료", 117), item("검사료", 218),
                                            item("진료비총액④", 311), item("환자부담총액⑤", 312), item("카드", 331),
                                            item("⑦현금", 333), item("합계", 314), item("본인부담금①", 134),
                                            item("보험자부담금②", 135)});
  // Guards against an empty agreement: zeros on the paper and in the books would match too.
  ASSERT_EQ(books.at("카드").value_or(0), 31000);  // the card part typed is what the books hold
  QStringList labels;
  for (const auto& [label, v] : books) labels << label;
  const PaperCheck c = Paper_Against(Paper_AmountsBelow(paper, labels), books);
  // Ten labels, ten comparisons. Without this count, a caption missing from the paper could pass
  // as having no disagreement.
  EXPECT_EQ(c.compared, 10);
  EXPECT_EQ(c.disagreements.join("\n").toStdString(), "") << paper.toStdString();
  // read back from the receipt list and printed again: the same paper
  ASSERT_EQ(m.Spyslist->MaxRows(), 1);
  ASSERT_TRUE(Grid_Click(m.SpyslistView, 1, 1, Qt::LeftButton));
  ASSERT_EQ(m.SSTab1->currentIndex(), 0);
  // Called directly, so it prints without going through the save button and its prompts; the
  // result is the second job.
  m.PrintSequence();
  ASSERT_EQ(rec.Jobs().size(), 2u);
  const QString again = Paper_DocText(rec.Jobs()[1].doc);
  const PaperCheck c2 = Paper_Against(Paper_AmountsBelow(again, labels), books);
  EXPECT_EQ(c2.compared, 10);
  EXPECT_EQ(c2.disagreements.join("\n").toStdString(), "") << again.toStdString();
  // the amount received as the paper shows it is the stay's payment the visit row books
  const PaperCheck paid = Paper_Against(Paper_Amounts(paper, {"합계"}),
                                        Books_Amounts({{"합계", {list}, "select sum(SPrice) from list where code = '100'"}}));
  EXPECT_EQ(paid.compared, 1);
  EXPECT_EQ(paid.disagreements.join("\n").toStdString(), "");
  // the receipt number printed is the one stored
  EXPECT_EQ(Paper_Lines(paper, "20261217-001").size(), 1) << paper.toStdString();
  // The stored number carries the "3^" of the current form, while the paper is searched for the
  // plain number.
  EXPECT_EQ(Books_Text(rcpt, "select HNo from Incmnh").value_or(QString()), "3^20261217-001");
}

// The older form saved and printed: its paper beside the stored receipt's items 51 to 67.
TEST_F(DrgStaleAnswer, PrintedOlderFormAgreesWithItsStoredReceipt) {
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 0)));
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, kStaleIncmn, &e)) << e.text.toStdString();
  {
    auto db = Database::Open("C:\\QEL\\DB\\LIST2026.mdb", Database::Create);
    ASSERT_TRUE(db);
    Schema_CreateTable(*db, 19);
  }
  FrmMoney m(w_.get());
  // Tab 1 is the older form, selected by hand because no receipt was opened from the list. The
  // window need not be shown, as the cells are filled with SetText.
  m.SSTab1->setCurrentIndex(1);
  Spread& m0 = *m.SpM[0];
  Spread& m1 = *m.SpM[1];
  m0.SetText(6, 2, "100");
  m0.SetText(7, 2, QStringLiteral("김환자"));
  // The total equals the two shares entered next: 234560 + 1000000 = 1234560.
  m0.SetText(11, 2, "1234560");
  m0.SetText(12, 2, "234560");
  m0.SetText(13, 2, "1000000");
  m1.SetText(2, 2, "45000");   // meals
  m1.SetText(3, 2, "120000");  // room difference
  // By the items compared below, column 4 of row r is stored as item 59 + r (row 2 as 61, row 8 as
  // 67), and column 2 as 52 + r (row 2 as 54).
  m1.SetText(2, 4, "15000");   // designated: consultation
  m1.SetText(4, 4, "33000");   // designated: tests
  m1.SetText(8, 4, "250000");  // designated: operations
  Print_Recorder rec;
  script_->Answer(vbYes);  // "저장후 출력할까요?"
  script_->Input("20261217");
  m.CmdM[0]->click();
  ASSERT_EQ(rec.Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
  const QString paper = Paper_DocText(rec.Jobs()[0].doc);
  const QString rcpt = kStaleIncmn + ".mdb";
  const auto item = [&rcpt](const QString& label, int bno) {
    return BookSum{label, {rcpt}, QStringLiteral("select ifnull(sum(bval), 0) from Incmnb where bDate = '2026-12-17' and "
                                                 "bcount = 1 and bno = %1").arg(bno)};
  };
  const PaperAmounts books = Books_Amounts({item("총진료비", 51), item("식대", 54), item("병실차액", 55),
                                            item("진찰료", 61), item("검사료", 63), item("처치및수술료", 67)});
  QStringList labels;
  for (const auto& [label, v] : books) labels << label;
  const PaperCheck c = Paper_Against(Paper_AmountsBelow(paper, labels), books);
  EXPECT_EQ(c.compared, 6);
  EXPECT_EQ(c.disagreements.join("\n").toStdString(), "") << paper.toStdString();
  // the two shares stand under their captions beside the total, as stored
  const QStringList all = paper.split('\n');
  const QStringList held = Paper_Lines(paper, "총진료비");
  ASSERT_FALSE(held.isEmpty());
  // Starts on the line after the caption and skips blank lines to reach the amounts.
  int i = int(all.indexOf(held.first())) + 1;
  while (i < all.size() && all[i].trimmed().isEmpty()) ++i;
  // Stops the test here if nothing but blank lines follow, before all[i] would read past the end.
  ASSERT_LT(i, all.size());
  // Order matters: total, then the two shares, items 51, 52 and 53 from left to right. A missing
  // item becomes -1, which matches none of the amounts entered.
  EXPECT_EQ(Paper_LineAmounts(all[i]), (QList<int64_t>{Books_Number(rcpt, "select bval from Incmnb where bno = 51").value_or(-1),
                                                        Books_Number(rcpt, "select bval from Incmnb where bno = 52").value_or(-1),
                                                        Books_Number(rcpt, "select bval from Incmnb where bno = 53").value_or(-1)}))
      << paper.toStdString();
  EXPECT_EQ(Paper_Lines(paper, "20261217-001").size(), 1) << paper.toStdString();
}

}  // namespace
}  // namespace qel::test
