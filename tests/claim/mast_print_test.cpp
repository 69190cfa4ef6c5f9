// The master-file reprint of supplementary, additional and omitted claims.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <memory>

#include "claim/ask_copy.h"
#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/mast_print.h"
#include "core/app_build.h"
#include "core/fee_rates.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

using namespace qel;
using qel::test::TempRoot;

namespace {

// The folder goes into Setup_Ary(43) in SetUp. The database name ends in yymm: 0805 is May 2008,
// the year and month put into combo boxes 6 and 7, so changing the month means changing both.
const QString kMastFolder = "C:\\QEL\\ASKWORK";
const QString kMastWork = kMastFolder + "\\ask0805.mdb";

// Records each statement handed over, with what the grids hold at that moment.
class MastRecPrinter : public StatementPrinter {
 public:
  // Takes the address of the window pointer, not the window: the printer is built first, and the
  // pointer is filled in before a statement is handed over.
  explicit MastRecPrinter(frmAskInf** w) : w_(w) {}
  struct Call {
    QString what;
    QStringList lines;  // fee lines: code, fee code, quantity, amount, column 22, column 24
    QString insurer, total;
    QStringList dis;
    double cat33 = 0, cat34 = 0;
  };
  std::vector<Call> calls;
  // Copies the grid contents into a Call at once, because the next statement of the same run fills
  // the same grids again and the tests look at them after the run.
  void Take(const QString& what) {
    Call c;
    c.what = what;
    Spread& g = *(*w_)->SumPriceSpread();
    // Fee lines start at row 2 and end at the first row whose column 6 is blank, so a line placed
    // below a gap would not be recorded.
    for (int r = 2; r <= g.MaxRows() && !g.GetText(r, 6).trimmed().isEmpty(); ++r)
      c.lines << QStringList{g.GetText(r, 6).trimmed(), g.GetText(r, 10).trimmed(), g.GetText(r, 15).trimmed(), g.GetText(r, 16).trimmed(),
                             g.GetText(r, 22), g.GetText(r, 24)}
                     .join('|');
    // The insurer's name and the total are read from fixed cells of the same grid that holds the
    // fee lines.
    c.insurer = g.GetText(102, 2);
    c.total = g.GetText(38, 5);
    Spread& d = *(*w_)->AskDisSpread();
    // Empty rows are skipped, not taken as the end, and an entry reads code@day, the form in which
    // Dis takes its input.
    for (int r = 1; r <= d.MaxRows(); ++r)
      if (!d.GetText(r, 1).isEmpty()) c.dis << d.GetText(r, 1) + "@" + d.GetText(r, 4);
    c.cat33 = Stmt_Cat33Amount;
    c.cat34 = Stmt_Cat34Amount;
    calls.push_back(c);
  }
  // The arguments are joined by single blanks. An empty c43 therefore leaves two blanks in a row,
  // as in "BohumIp 1  000002".
  void PrintBohumIp(const QString& no, const QString& c43, const QString& chart) override {
    Take("BohumIp " + no + " " + c43 + " " + chart);
  }
  void PrintBohoIp(const QString& no, const QString& c43, const QString& chart) override {
    Take("BohoIp " + no + " " + c43 + " " + chart);
  }
  void PrintBohumWe(const QString& no, const QString& c43, const QString& chart, const QString& ym) override {
    Take("BohumWe " + no + " " + c43 + " " + chart + " " + ym);
  }
  void PrintBohoWe(const QString& no, const QString& c43, const QString& chart, const QString& ym) override {
    Take("BohoWe " + no + " " + c43 + " " + chart + " " + ym);
  }
  // The unnamed arguments are not recorded; the name is enough to show that a statement of this
  // kind was handed over.
  void PrintJaboIp(const QString&, const QString&, const QString&, const QString&, const QString&, const QString&) override {
    Take("JaboIp");
  }
  void PrintJaboWe(const QString&, const QString&, const QString&, const QString&, const QString&) override {
    Take("JaboWe");
  }
  void Sanje_Statement_Print(int16_t, int32_t, const QString&, int32_t, const QString&, const QString&, const QString&,
                             const QString&, const QString&) override {
    Take("Sanje");
  }

 private:
  frmAskInf** w_;
};

// Builds one stored line with its amounts as text. An empty mem is filled with the fee code, so a
// memo line passes an empty code and its text as mem, while an item line can leave mem out.
AskNaeLine NaeLine(const QString& hang, const QString& ycode, const QString& dan, const QString& day, const QString& tot,
                const QString& price, const QString& bun = "1", const QString& mem = "", const QString& ymd = "",
                const QString& mok = "01") {
  AskNaeLine l;
  l.hang = hang;
  l.mok = mok;
  l.ycode = ycode;
  l.code = ycode;
  l.mem = mem.isEmpty() ? ycode : mem;
  l.dan = dan;
  l.day = day;
  l.tot = tot;
  l.price = price;
  l.ymd = ymd;
  l.bun = bun;
  return l;
}

class MastPrintTest : public ::testing::Test {
 public:
  // Order matters here: the settings are cleared before they are filled, the temporary root stands
  // before files are written, and the databases are created before records are saved into them.
  void SetUp() override {
    App_Build = AppBuild::Qel_Ask_200803;
    Setup_Ary.Clear();
    // A fixed clock gives the closing message the same start and end time, 10:00:00, which one
    // test compares literally.
    Clock_Set(QDateTime(QDate(2008, 6, 14), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    root_->WriteFile(kMastFolder + "\\keep.txt", "");
    root_->WriteFile("C:\\QEL\\DB\\keep.txt", "");
    Setup_Ary(43) = kMastFolder;
    // These two settings are path prefixes, not folders: "re0805.mdb" after the first gives
    // ASKre0805.mdb, and "0805.mdb" after the second gives CH0805.mdb.
    Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    // wp_ is still null at this point. That is harmless because the printer follows it in Take,
    // which runs after the window exists.
    printer_ = std::make_unique<MastRecPrinter>(&wp_);
    Ask_Printer = printer_.get();
    w_ = std::make_unique<frmAskInf>();
    wp_ = w_.get();
    w_->AskComBo_[6]->clear();
    w_->AskComBo_[6]->addItem("2008년");
    w_->AskComBo_[7]->clear();
    w_->AskComBo_[7]->addItem("05월");
    // The grid starts without rows because Row appends at MaxRows + 1. It needs at least 38
    // columns for the stay dates that Row writes.
    w_->ChoSpread(4)->SetMaxRows(0);
    if (w_->ChoSpread(4)->MaxCols() < 51) w_->ChoSpread(4)->SetMaxCols(51);
    Ask_ClaimType = 1;
    Ask_WorkDb = kMastWork;
    // The rate tables are global, so they are emptied before and after a test; otherwise rates set
    // by one test would change the amounts of another.
    Zx_TablesClear();
    // Head saves into the work database alone. ASKre0805.mdb stays empty but has to exist, since
    // the run stops with a message when it is missing.
    for (const QString& f : {kMastWork, QString("C:\\QEL\\DB\\ASKre0805.mdb")}) Make(f, {25, 27});
    Make(kMastFolder + "\\ch0805.mdb", {33});
    Make(kMastFolder + "\\dis.mdb", {13});
    Make(kMastFolder + "\\johap.mdb", {11});
    // These are the codes used by the diagnosis test, each given a name in the disease master.
    for (const char* code : {"J00", "K29.7", "M54.5", "S13.4"}) {
      Clear_Data(13);
      Rec_DisMaster.code = code;
      Rec_DisMaster.Nmk = QString("병명 ") + code;
      ASSERT_EQ(Save_Data(13, code, kMastFolder + "\\dis.mdb", 1), 0);
    }
    Clear_Data(11);
    Rec_Johap.code = "J1";
    Rec_Johap.Nm = "국민건강보험공단 서울";
    ASSERT_EQ(Save_Data(11, "J1", kMastFolder + "\\johap.mdb", 1), 0);
  }
  // Takes things down in dependency order: the window before the printer, the global printer
  // pointer before its object, and the databases before the root, because Windows does not delete
  // files that are still open.
  void TearDown() override {
    w_.reset();
    Ask_Printer = nullptr;
    printer_.reset();
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Ask_WorkDb.clear();
    Ask_ClaimType = 0;
    Zx_TablesClear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }
  // An ASSERT in a helper returns from that helper only; the calling test goes on with the failure
  // recorded.
  void Make(const QString& path, std::initializer_list<int> tables) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    for (int t : tables) ASSERT_TRUE(Schema_CreateTable(*db, int16_t(t)));
  }
  // A stored statement: header and its pages of lines.
  void Head(const QString& key, const QString& chart, int cat, const QString& johap, int nae,
            const std::vector<std::vector<AskNaeLine>>& pages = {}) {
    // Rec_AskHead is a global record buffer, cleared first so that fields not set here do not
    // carry over from the header saved before.
    Clear_AskHead();
    AskHeadRecord& h = Rec_AskHead;
    h.Key = key;
    h.code = chart;
    h.Johap_Bun = int16_t(cat);
    h.Johap = johap;
    h.Nae_Bun = int16_t(nae);
    h.Nm = "환자" + chart;
    h.Tot = Currency::FromDouble(12345);
    h.TuYak = "0,3,0,7";
    ASSERT_EQ(Save_Data(25, key, kMastWork, 1), 0);
    for (size_t p = 0; p < pages.size(); ++p) {
      // Cleared for each page: a page with fewer lines would otherwise keep the last lines of a
      // longer one before it.
      Clear_AskNae();
      // The page key is the header key with a two-digit page number from 1, so the second page of
      // 0^1^00001 is 0^1^00001^02.
      const QString k = key + QString("^%1").arg(p + 1, 2, 10, QChar('0'));
      Rec_AskNae.Key = k;
      Rec_AskNae.code = chart;
      // Lines are numbered from 1 in the record and from 0 in the vector.
      for (size_t n = 0; n < pages[p].size(); ++n) Rec_AskNae.Ln[int(n) + 1] = pages[p][n];
      ASSERT_EQ(Save_Data(27, k, kMastWork, 1), 0);
    }
  }
  void Dis(const QString& path, const QString& key, const QStringList& codesAndDays) {
    // Stores the diagnoses of one chart and group. The key is chart^group, and the part before the
    // "^" also becomes the record's code; entries such as J00@20080503 are split at "@" and stored
    // from index 1.
    Clear_Data(33);
    Rec_ChtDis.Key = key;
    Rec_ChtDis.code = key.section('^', 0, 0);
    for (int i = 0; i < codesAndDays.size(); ++i) {
      Rec_ChtDis.Dx[i + 1].code = codesAndDays[i].section('@', 0, 0);
      Rec_ChtDis.Dx[i + 1].day = codesAndDays[i].section('@', 1, 1);
    }
    ASSERT_EQ(Save_Data(33, key, path, 1), 0);
  }
  void Row(const QString& serial, const QString& cat, const QString& chart, const QString& johap, const QString& days,
           const QString& from = "", const QString& to = "") {
    // Adds one row to the claim list. Column 3 begins with the category number, column 11 holds
    // the days separated by commas, and columns 37 and 38 hold the first and last day of a stay.
    Spread& g = *w_->ChoSpread(4);
    const int r = g.MaxRows() + 1;
    g.SetMaxRows(r);
    g.SetText(r, 0, serial);
    g.SetText(r, 3, cat);
    g.SetText(r, 4, chart);
    g.SetText(r, 5, "이름" + chart);
    g.SetText(r, 6, "01");
    g.SetText(r, 8, johap);
    g.SetText(r, 11, days);
    g.SetText(r, 37, from);
    g.SetText(r, 38, to);
  }
  void Run() { Mast_Main(*w_, 4, 1, 4, 5, 6, 7); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<MastRecPrinter> printer_;
  std::unique_ptr<frmAskInf> w_;
  // Not an owner: w_ owns the window. This plain pointer exists to give the printer a fixed
  // address to read through.
  frmAskInf* wp_ = nullptr;
};

TEST_F(MastPrintTest, MissingFilesAndTheOtherBuild) {
  Row("1", "11연합", "000001", "J1", "03");
  // the claim type never written
  QFile::remove(root_->Local("C:\\QEL\\DB\\ASKre0805.mdb"));
  // Closes the databases left open by SetUp, so that the run has to look for the removed file on
  // disk.
  Data_CloseAll();
  Run();
  EXPECT_EQ(script_->Messages().last(), "마스터 화일을 작성하신적이 없습니다.");
  // an additional claim without the month's general claim database
  Ask_ClaimType = 2;
  Run();
  // The message names the original month as yymm, taken from the combo boxes.
  EXPECT_EQ(script_->Messages().last(), "원본 마스터 화일을 작성하신적이 없습니다.(0805)");
  // The claim program of the later period offers no reprint and says so.
  App_Build = AppBuild::Qel_Ask;
  Ask_ClaimType = 3;
  Run();
  EXPECT_EQ(script_->Messages().last(), "누락청구 명세서의 재출력은 이 청구 프로그램에서 지원하지 않습니다.");
  EXPECT_TRUE(printer_->calls.empty());
  // Through the print button's slot, installed by the window.
  ASSERT_TRUE(bool(Mast_MainHook));
}

TEST_F(MastPrintTest, RowsPrintedByCategoryAndTheRowsListed) {
  // Charts 000002 and 000003 have equal headers, 10 and 6, yet one is printed as BohumIp and the
  // other as BohumWe, so the choice comes from the row. Chart 000004 has a header too, which shows
  // that its row is passed over for its category and not for want of a statement.
  Head("0^1^00001", "000001", 11, "J1", 1);
  Head("0^1^00002", "000002", 10, "J1", 6);
  Head("0^1^00003", "000003", 10, "J1", 6);
  Head("0^1^00004", "000004", 70, "A7", 14);
  Head("0^1^00005", "000005", 21, "J1", 1);
  Head("0^1^00006", "000005", 21, "J1", 1);  // twice
  Head("0^1^00007", "000007", 32, "J1", 1);
  Row("1", "11연합", "000001", "J1", "03,10");
  Row("1", "10홍길동", "000002", "J1", "20080501,20080510", "20080501", "20080510");
  Row("2", "100김", "000003", "J1", "20080501", "20080501", "20080501");
  Row("1", "70자보", "000004", "A7", "03");
  Row("1", "22공단", "000009", "J1", "03");     // not printed: neither printed nor listed
  Row("2", "21공단", "000005", "J1", "03");     // two stored statements
  Row("3", "21공단", "000006", "J1", "03");     // none stored
  Row("4", "21공단", "000001", "J1", "  ");     // an empty column 11 ends the list
  Row("1", "32보호", "000007", "J1", "03");
  Run();
  ASSERT_EQ(printer_->calls.size(), 3u);
  EXPECT_EQ(printer_->calls[0].what, "BohumWe 1  000001 200805");
  // The row and header carry just the code J1; the name comes from the record saved in johap.mdb.
  EXPECT_EQ(printer_->calls[0].insurer, "국민건강보험공단 서울");
  EXPECT_EQ(printer_->calls[0].total, "12345");
  EXPECT_EQ(printer_->calls[1].what, "BohumIp 1  000002");
  EXPECT_EQ(printer_->calls[2].what, "BohumWe 2  000003 200805");
  const QString done = script_->Messages().last();
  EXPECT_TRUE(done.startsWith("완료!  시작시간:10:00:00~종료시간:10:00:00"));
  // The number is the row of the grid, not the serial in column 0: chart 000005 is the sixth row
  // added but has serial 2.
  EXPECT_TRUE(done.contains("6행 000005 : 저장된 명세서가 2개입니다"));
  EXPECT_TRUE(done.contains("7행 000006 : 저장된 명세서가 없습니다"));
  EXPECT_FALSE(done.contains("000004"));
  EXPECT_FALSE(done.contains("000009"));
  EXPECT_FALSE(done.contains("000007"));
  EXPECT_FALSE(w_->Ask_Running);
}

TEST_F(MastPrintTest, StoredLinesMergedIntoTheFeeGrid) {
  // Two pages of one statement. AA154 comes with quantity 1 and amount 100, then 2 and 200, and
  // merges to 3 and 300. The memo, TJ and J. lines are repeated exactly to show that equal lines
  // of these kinds are not summed.
  Head("0^1^00001", "000001", 11, "J1", 1,
       {{NaeLine("01", "AA154", "100", "1", "1", "100"), NaeLine("MO", "", "", "", "", "", "", "메모 하나"),
         NaeLine("03", "D1", "10.5", "2", "3", "63", "1", "", "L/080503")},
        {NaeLine("01", "AA154", "100", "1", "2", "200"), NaeLine("MO", "", "", "", "", "", "", "메모 하나"),
         NaeLine("TJ", "T1", "5", "1", "1", "5"), NaeLine("TJ", "T1", "5", "1", "1", "5"), NaeLine("J.", "J1", "1", "1", "1", "1"),
         NaeLine("J.", "J1", "1", "1", "1", "1"), NaeLine("MA", "", "", "", "", "", "", "마취의 김", "", "01"),
         NaeLine("ER", "", "", "", "", "", "", "정정 사유", "", "02"), NaeLine("04", "I1", "7", "1", "1", "7", "C", "", "20080510")}});
  Row("1", "11연합", "000001", "J1", "03");
  Run();
  ASSERT_EQ(printer_->calls.size(), 1u);
  Spread& g = *w_->SumPriceSpread();
  // MA and ER texts leave the fee lines for fixed rows further down. For ER the row is 70 plus its
  // mok: "02" goes to row 72, and "01" in the next test to row 71.
  EXPECT_EQ(g.GetText(68, 2), "마취의 김");
  EXPECT_EQ(g.GetText(72, 2), "정정 사유");
  QStringList lines = printer_->calls[0].lines;
  // Both lists are in sorted order, so the comparison does not depend on where a line lands in the
  // grid.
  lines.sort();
  const QStringList want = {
      "01|AA154|3|300||01",                    // the same item over two pages: one line
      "03|D1|3|63|2008-05-03|01",              // L/yymmdd as 20yy-mm-dd, column 17 left empty
      "04|I1|1|7|2008-05-10|41",               // a dated line; kind C is column 24 "41"
      "J.|J1|1|1||01", "J.|J1|1|1||01",       // apart
      "MO|||||", "MO|||||",                   // apart
      "TJ|T1|1|5||01", "TJ|T1|1|5||01",       // apart
  };
  EXPECT_EQ(lines, want);
  // The nine merged lines fill rows 2 to 10; D1 is searched for because its row is not fixed by
  // the test.
  for (int r = 2; r <= 10; ++r)
    if (g.GetText(r, 10).trimmed() == "D1") EXPECT_EQ(g.GetText(r, 17), "");
}

// Calls the merge directly on a bare grid. It needs more than 70 rows for the ER text and 24
// columns for the kind code. With no fee line present, the MA line stays in row 2, the first fee
// row.
TEST(AskNaeToSumPrice, AnaesthetistLineBeforeAnyLineTakesTheFirst) {
  Spread g;
  g.SetMaxRows(80);
  g.SetMaxCols(24);
  Rec_AskNae = AskNaeRecord{};
  Rec_AskNae.Ln[1] = NaeLine("MA", "", "", "", "", "", "", "마취의 이", "", "01");
  Rec_AskNae.Ln[2] = NaeLine("ER", "", "", "", "", "", "", "사유", "", "01");
  AskNae_ToSumPrice(g);
  EXPECT_EQ(g.GetText(2, 6), "MA");
  EXPECT_TRUE(g.GetText(2, 12).startsWith("마취의 이"));
  EXPECT_EQ(g.GetText(71, 2), "사유");
  EXPECT_EQ(AskNae_BunColumn("K"), "52");
  EXPECT_EQ(AskNae_BunColumn("X"), "");
  // The record is global, so the lines are removed again for the tests that follow.
  Rec_AskNae = AskNaeRecord{};
}

TEST_F(MastPrintTest, DiagnosesOfTheRow) {
  Head("0^1^00001", "000001", 11, "J1", 1);
  Head("0^1^00002", "000002", 11, "J1", 1);
  Head("0^1^00003", "000003", 11, "J1", 1);
  Head("0^1^00004", "000004", 10, "J1", 6);
  // The outpatient rows read this copy in the work folder; the inpatient row reads the monthly
  // files under C:\QEL\DB, which have the same kind of name.
  const QString copy = kMastFolder + "\\ch0805.mdb";
  Dis(copy, "000001^01", {"J00@20080503", "K29.7@20080504"});
  Dis(copy, "000002^02", {"M54.5@20080503"});  // class 1 has group 01: falls back on ^02
  // 000003: no record at all
  Make("C:\\QEL\\DB\\CH0804.mdb", {33});
  Make("C:\\QEL\\DB\\CH0805.mdb", {33});
  // The stay runs from 20080425 to 20080510 and so touches two monthly files. J00 of 20080420
  // moves up to 20080425, M54.5 of 20080428 keeps its day, and S13.4 of 20080520 drops out.
  Dis("C:\\QEL\\DB\\CH0804.mdb", "000004^02", {"J00@20080420", "M54.5@20080428"});
  Dis("C:\\QEL\\DB\\CH0805.mdb", "000004^02", {"S13.4@20080520"});  // after the stay
  Setup_Ary(458) = "2";
  Row("1", "11연합", "000001", "J1", "03,10");
  Row("2", "11연합", "000002", "J1", "03");
  Row("3", "11연합", "000003", "J1", "03");
  Row("1", "10홍", "000004", "J1", "20080425,20080510", "20080425", "20080510");
  Run();
  ASSERT_EQ(printer_->calls.size(), 4u);
  EXPECT_EQ(printer_->calls[0].dis, (QStringList{"J00@20080503", "K29.7@20080504"}));
  EXPECT_EQ(printer_->calls[1].dis, (QStringList{"M54.5@20080503"}));
  // A chart without a diagnosis record is still printed, with an empty diagnosis grid.
  EXPECT_TRUE(printer_->calls[2].dis.isEmpty());
  // before the admission: the first day of the statement; after the discharge: left out
  EXPECT_EQ(printer_->calls[3].dis, (QStringList{"J00@20080425", "M54.5@20080428"}));
  // With setting 441 the outpatient diagnoses are those of the visit days, all when none is.
  Setup_Ary(441) = "YES";
  printer_->calls.clear();
  // Cuts the list to chart 000001, whose diagnoses are dated the 3rd and 4th. Days "04,10" match
  // the 4th alone; day "11" matches neither, so both come back.
  w_->ChoSpread(4)->SetMaxRows(1);
  w_->ChoSpread(4)->SetText(1, 11, "04,10");
  Run();
  ASSERT_EQ(printer_->calls.size(), 1u);
  EXPECT_EQ(printer_->calls[0].dis, (QStringList{"K29.7@20080504"}));
  w_->ChoSpread(4)->SetText(1, 11, "11");
  Run();
  // The calls were not cleared before this run, so its statement is the second one.
  EXPECT_EQ(printer_->calls[1].dis, (QStringList{"J00@20080503", "K29.7@20080504"}));
}

TEST_F(MastPrintTest, CategoryAmountsWithTheSurchargeRate) {
  // Sets a rate with a start date long before the claim month, so that it is in force for May
  // 2008.
  auto rate = [](int item, float v) {
    Zx_TabJk(item, 5) = 19900101;
    Zx_Tab1(item, 5) = v;
  };
  rate(40, 20);
  rate(48, 10);
  struct Case {
    int nae;
    double cat33, cat34;
  } cases[] = {{1, 3400, 0}, {7, 3400, 0}, {2, 3200, 0}, {12, 1000, 0}};
  // The expected amount is i[33] plus ii[33] raised by the rate: 1000 + 2000 × 1.20 = 3400 for
  // kinds 1 and 7, 1000 + 2000 × 1.10 = 3200 for kind 2. Kind 12 keeps just the 1000. The -5 in
  // category 34 comes out as 0.
  for (const auto& c : cases) {
    w_->ChoSpread(4)->SetMaxRows(0);
    printer_->calls.clear();
    Data_CloseAll();
    Clear_AskHead();
    Rec_AskHead.Key = "0^1^00001";
    Rec_AskHead.code = "000001";
    Rec_AskHead.Johap_Bun = 11;
    Rec_AskHead.Johap = "J1";
    Rec_AskHead.Nae_Bun = int16_t(c.nae);
    Rec_AskHead.i[33] = Currency::FromDouble(1000);
    Rec_AskHead.ii[33] = Currency::FromDouble(2000);
    Rec_AskHead.ii[34] = Currency::FromDouble(-5);
    // Each case saves under the same key and so replaces the header. A second stored header for
    // the chart would put the row on the list of problems instead of printing it.
    ASSERT_EQ(Save_Data(25, "0^1^00001", kMastWork, 1), 0);
    Row("1", "11연합", "000001", "J1", "03");
    Run();
    ASSERT_EQ(printer_->calls.size(), 1u) << c.nae;
    EXPECT_DOUBLE_EQ(printer_->calls[0].cat33, c.cat33) << c.nae;
    EXPECT_DOUBLE_EQ(printer_->calls[0].cat34, c.cat34) << c.nae;
    // The grid row is the category number: column 4 shows i[33] and column 5 belongs to ii, where
    // the negative amount of category 34 is not written.
    EXPECT_EQ(w_->SumPriceSpread()->GetText(33, 4), "1000");
    EXPECT_EQ(w_->SumPriceSpread()->GetText(34, 5), "");  // not above 0: left empty
  }
}

}  // namespace
