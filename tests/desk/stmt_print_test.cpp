// The claim tab's statements: the itemised fee statement on its template and the industrial-accident
// statement with its detail sheet, read as the filled grids and the page documents.
#include <gtest/gtest.h>

#include <QFile>

#include "core/settings.h"
#include "desk/print/frm_printform.h"
#include "desk/print/stmt_sources.h"
#include "fee/claim_open.h"
#include "fee/fee_window.h"
#include "fee/stmt_totals.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/desk/print_clinic.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// Feeds the statement code through model grids and reads back what it filled, so no real chart or
// claim window is needed. A test writes the claim list row, fee grid, diagnoses and drug lines
// first, then calls Fill() for the itemised statement or SanFill() for the accident one, and reads
// cells with T(), H() and S(). Rows and columns count from 1. The temporary root, the print
// recorder and the message script come from the base fixture, so its SetUp has to run first.
class StmtPrintTest : public PrintClinic {
 public:
  void SetUp() override {
    PrintClinic::SetUp();
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "행복의원";
    Setup_Ary(8) = " 서울시 강남구 ";
    Setup_Ary(9) = "테헤란로 1";
    Setup_Ary(11) = "김원장";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(43) = "C:\\QEL\\ASK";
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    for (const char* name : {"진료비명세서.ss2", "산재진료비내역서.ss2", "산재내역설명.ss2"}) Install_Template(name);
    win_.SetAskComBo(2, "2026년");
    win_.SetAskComBo(3, "12월");
    Spread* list = win_.ChoSpread(0);
    list->SetMaxRows(3);
    list->SetMaxCols(40);
    // List() writes to row 1, so that row is made the active one here.
    list->SetActiveCell(1, 1);
    list->SetText(1, 4, "1234");
    win_.ChtSp(0)->SetMaxRows(5);
    win_.ChtSp(0)->SetMaxCols(3);
    win_.ChtSp(2)->SetMaxRows(8);
    win_.ChtSp(2)->SetMaxCols(10);
    chart_.text1 = "홍길동";
    chart_.visitClass = 1;
    // This amount is a global, not part of the fixture. It is cleared before and after each test
    // because a leftover would be taken off the drug item and shown as materials in the next
    // accident statement.
    Drug_MaterialAmt = Currency();
  }
  void TearDown() override {
    PrintClinic::TearDown();
    Drug_MaterialAmt = Currency();
    // The chart source given to AskPaper_Install captures the fixture. The global hook must not
    // outlive the test, or a later call would reach a destroyed object.
    AskPaper_Print = nullptr;
  }
  Spread& Fee() { return *win_.SumPriceSpread(); }
  void List(int col, const QString& v) { win_.ChoSpread(0)->SetText(1, col, v); }
  // A fee line: item key, sub-item, code, name, price, count, days, amount.
  void Line(int r, const QString& hang, const QString& mok, const QString& code, const QString& amount = "1000") {
    // Columns 6 and 7 together are the group key, such as 01 and 01 for heading 1-1. Count and
    // days are both 1, so the unit price and the amount are the same number and a subtotal is
    // simply the sum of the amounts passed in.
    Spread& f = Fee();
    f.SetText(r, 6, hang);
    f.SetText(r, 7, mok);
    f.SetText(r, 10, code);
    f.SetText(r, 12, "행위" + QString::number(r));
    f.SetText(r, 13, amount);
    f.SetText(r, 14, "1");
    f.SetText(r, 15, "1");
    f.SetText(r, 16, amount);
    f.SetText(r, 22, "2026-12-03");
    f.SetText(r, 23, "2026-12-10");
  }
  // Drug lines of the outside prescriptions as the reader leaves them: date, sequence, name, code.
  void Rx(const QList<QStringList>& rows) {
    // The grid gets exactly as many rows as there are drug lines, and a row count of 0 is how the
    // tests say that there is no prescription. Each row repeats its prescription's date and
    // sequence, and rows that share them print under one issue line.
    host_.SpPs.SetMaxRows(int(rows.size()));
    host_.SpPs.SetMaxCols(13);
    int r = 0;
    for (const QStringList& x : rows) {
      ++r;
      host_.SpPs.SetText(r, 1, x[0]);
      host_.SpPs.SetText(r, 2, x[1]);
      host_.SpPs.SetText(r, 4, x[2]);
      host_.SpPs.SetText(r, 6, x[3]);
      // These three cells reach the itemised statement as they stand. The accident sheet
      // multiplies the first two, 0.5 x 3 = 1.5. The 7 in column 11 is the figure printed on the
      // issue line as the prescription days.
      host_.SpPs.SetText(r, 7, "0.5");
      host_.SpPs.SetText(r, 8, "3");
      host_.SpPs.SetText(r, 9, "5");
      host_.SpPs.SetText(r, 11, "7");
    }
  }
  // Returns the page count, or 0 with a test failure when the fill fails. It may be called again
  // in the same test after changing the input, and the second fill must not keep cells of the
  // first. The text 17 is the statement number found in the page's last row.
  int Fill(int16_t kind, int16_t jinkulga = 0) {
    int pages = 0;
    EXPECT_TRUE(host_.AskPaper_Fill(win_, chart_, "17", kind, jinkulga, &pages));
    return pages;
  }
  QString T(int r, int c) { return host_.vaSpread3.GetText(r, c); }
  // The clear has to come before the fill. The result is the last used row of the detail sheet,
  // which Sanje_SlipDocuments needs to cut the sheet into pages.
  int SanFill() {
    int last = 0;
    EXPECT_TRUE(host_.Sp_San_Clear());
    EXPECT_TRUE(host_.Sanje_Fill(win_, chart_, &last));
    return last;
  }
  QString H(int r, int c) { return host_.Sp_SanHead.GetText(r, c); }
  QString S(int r, int c) { return host_.Sp_SanSlip.GetText(r, c); }

  FeeModelWindow win_;
  StatementChart chart_;
  frmPrintform host_;
};

TEST_F(StmtPrintTest, OutpatientHeaderDaysDiagnosesAndInsurance) {
  // Row 120 + d of the fee grid stands for day d of the month, so rows 123 and 130 print as "3 10
  // ". Their visits add up to 2 + 1 = 3, less than the 5 in the claim list, and the larger number
  // is printed.
  Fee().SetText(123, 2, "2");
  Fee().SetText(130, 2, "1");
  Fee().SetText(105, 2, " 1 ");
  List(17, "5");
  List(37, "20261201");
  List(38, "20261231");
  Spread& dis = *win_.ChtSp(2);
  dis.SetText(1, 1, "J00");
  dis.SetText(1, 2, "감기");
  dis.SetText(1, 4, "20261203");
  dis.SetText(1, 5, "1");
  // The leading digit alone picks the result box; the words after it are ignored.
  dis.SetText(1, 7, "2.이송");
  dis.SetText(1, 8, "V193");
  dis.SetText(1, 9, "W01");
  dis.SetText(2, 1, "K29");
  dis.SetText(2, 5, "0");
  // Row 2 is split at the commas and each part is trimmed: card symbol, company, card number. Row
  // 3 holds the resident number, printed with a hyphen after six digits, and the insured person's
  // name after its label.
  win_.ChtSp(0)->SetText(2, 2, "A123 , 행복상사, 9876543");
  win_.ChtSp(0)->SetText(3, 2, "8001011234567,가입자명:홍아버지");
  Fill(3);
  EXPECT_EQ(T(2, 8), "   보험외래 진료비 명세서");
  EXPECT_EQ(T(2, 4), "    G     I     0     3");
  EXPECT_EQ(T(14, 2), "  총내원일수");
  EXPECT_EQ(T(14, 4), "5  일");
  EXPECT_EQ(T(14, 5), "내원일");
  EXPECT_EQ(T(14, 6), "3 10 ");
  // the claim list's count is above the visit-day total
  EXPECT_EQ(T(8, 14), "5일");
  EXPECT_EQ(T(8, 2), "감기");
  EXPECT_EQ(T(8, 8), "J00");
  EXPECT_EQ(T(8, 9), "9");
  EXPECT_EQ(T(9, 9), "");
  EXPECT_EQ(T(8, 10), "01");
  EXPECT_EQ(T(8, 11), "W01");
  EXPECT_EQ(T(8, 12), "V193");
  EXPECT_EQ(T(8, 13), "20261203");
  EXPECT_EQ(T(9, 8), "K29");
  EXPECT_EQ(T(9, 16), "   ②");
  EXPECT_EQ(T(9, 15), "    1");  // the other boxes keep their numbers
  EXPECT_EQ(T(3, 4), "A123");
  EXPECT_EQ(T(4, 4), "행복상사");
  EXPECT_EQ(T(4, 9), "9876543");
  EXPECT_EQ(T(6, 9), "800101-1234567");
  EXPECT_EQ(T(5, 4), "홍아버지");
  EXPECT_EQ(T(6, 4), "홍길동");
  EXPECT_EQ(T(3, 15), "12345678");
  EXPECT_EQ(T(4, 15), "행복의원");
  EXPECT_EQ(T(5, 15), "");  // not for kind 3
  EXPECT_EQ(T(5, 14), "소재지");
  EXPECT_EQ(T(3, 9), "1종");
  EXPECT_EQ(T(5, 9), "20261201 ~ 20261231");
  EXPECT_EQ(T(63, 7), "      17");

  // a header row 2 without a comma fills the card number only; an empty period leaves the box
  win_.ChtSp(0)->SetText(2, 2, " 9876543 ");
  List(37, "");
  List(38, "");
  Fill(3);
  EXPECT_EQ(T(3, 4), "");
  EXPECT_EQ(T(4, 4), "");
  EXPECT_EQ(T(4, 3), " 명칭");
  EXPECT_EQ(T(4, 9), "9876543");
  EXPECT_EQ(T(5, 9), "");
}

TEST_F(StmtPrintTest, TreatmentResultMarksAndTheEpisodeCode) {
  // Codes 1 to 3 mark the boxes of row 9 and code 4 or 5 those of row 11. A non-zero episode code
  // wins over the diagnosis row: result 2 with episode 4 marks box 4. An empty or 0 result counts
  // as 5, but only while there is a diagnosis.
  struct Case {
    QString code;
    int16_t episode;
    int row, col;
    const char* mark;
  } cases[] = {{"2", 0, 9, 16, "   ②"}, {"2", 4, 11, 15, "   ④"}, {"0", 0, 11, 16, "   ⑤"}, {"", 0, 11, 16, "   ⑤"},
               {"1", 0, 9, 15, "   ①"}, {"3", 0, 9, 17, "   ③"}};
  for (const Case& c : cases) {
    win_.ChtSp(2)->SetText(1, 1, "J00");
    win_.ChtSp(2)->SetText(1, 7, c.code);
    Fill(3, c.episode);
    EXPECT_EQ(T(c.row, c.col), QString::fromUtf8(c.mark)) << c.code.toStdString() << " " << c.episode;
  }
  // no diagnosis: no mark, no days of the month
  win_.ChtSp(2)->SetText(1, 1, " ");
  Fill(3);
  EXPECT_EQ(T(11, 16), "    5");
  EXPECT_EQ(T(8, 14), "");
}

TEST_F(StmtPrintTest, InpatientAndCarInsuranceStatements) {
  chart_.visitClass = 7;
  List(39, "12");
  List(17, "2");
  // Visit days are filled in on purpose. An inpatient statement must leave the visit-day cells
  // empty even though the fee grid has them.
  Fee().SetText(121, 2, "1");
  Fee().SetText(122, 2, "1");
  Fee().SetText(123, 2, "1");
  // Row 116 is the discharge medication in days. With the 12 days of stay from the claim list it
  // makes the 15 days next to the diagnosis.
  Fee().SetText(116, 2, "3");
  Fee().SetText(35, 3, "9");
  Fee().SetText(35, 4, "45000");
  Fee().SetText(67, 4, "7000");
  win_.ChtSp(2)->SetText(1, 1, "S00");
  Fill(3);
  EXPECT_EQ(T(2, 8), "   보험입원 진료비 명세서");
  EXPECT_EQ(T(2, 4), "    G     I     0     2");
  EXPECT_EQ(T(14, 2), "   입원일수");
  EXPECT_EQ(T(14, 4), "12  일");
  EXPECT_EQ(T(14, 5), "");
  EXPECT_EQ(T(14, 6), "");
  EXPECT_EQ(T(8, 14), "15일");  // days of stay and the discharge medication
  EXPECT_EQ(T(29, 6), "9");
  EXPECT_EQ(T(29, 7), "45000");
  EXPECT_EQ(T(53, 7), "");

  chart_.visitClass = 12;
  // For car insurance the company comes from the claim list, and the symbol and name in the
  // patient header are not printed.
  List(31, "한국운수");
  Setup_Ary(432) = "이대표";
  win_.ChtSp(0)->SetText(2, 2, "A1,이름,카드");
  Fill(7);
  EXPECT_EQ(T(2, 8), "   자보통원 진료비 명세서");
  EXPECT_EQ(T(2, 4), "");
  EXPECT_EQ(T(3, 4), "");
  EXPECT_EQ(T(4, 4), "한국운수 ");
  EXPECT_EQ(T(5, 15), "서울시 강남구 테헤란로 1");
  EXPECT_EQ(T(6, 15), "이대표");
  EXPECT_EQ(T(29, 7), "");
  EXPECT_EQ(T(53, 7), "45000");
  EXPECT_EQ(T(52, 7), "7000");
  // Class 12 is an outpatient class, so the count is the 2 of column 17; the 12 days of stay still
  // in column 39 are not used.
  EXPECT_EQ(T(14, 4), "2  일");
  // no kind word for another insurer kind
  Fill(5);
  EXPECT_EQ(T(2, 8), "       외래 진료비 명세서");
}

TEST_F(StmtPrintTest, CategoryBlockSumsSplitsAndTotals) {
  Fee().SetText(2, 3, "1");
  Fee().SetText(2, 4, "12000");
  Fee().SetText(2, 5, "30");
  // Two fee rows share one printed line: 1000 + 500 = 1500. Rows 33 and 34 instead add their two
  // amount columns, as in 200 + 300 = 500.
  Fee().SetText(25, 4, "1000");
  Fee().SetText(26, 4, "500");
  Fee().SetText(30, 3, "2");
  // This amount is split into a base and a tenth on top of it: 1000 / 1.1 = 909.09, printed as
  // 909, and the remaining 91 goes to the line above. The two parts must add up to the original
  // amount.
  Fee().SetText(30, 4, "1000");
  Fee().SetText(30, 5, "50");
  Fee().SetText(33, 4, "100.4");
  Fee().SetText(34, 4, "200");
  Fee().SetText(34, 5, "300");
  Fee().SetText(37, 4, "15");
  Fee().SetText(38, 5, "99000");
  Fee().SetText(42, 5, "88000");
  Fill(3);
  EXPECT_EQ(T(18, 6), "1");
  EXPECT_EQ(T(18, 7), "12000");
  EXPECT_EQ(T(18, 8), "야간30");
  EXPECT_EQ(T(19, 8), "");
  EXPECT_EQ(T(43, 6), "");
  EXPECT_EQ(T(43, 7), "1500");
  EXPECT_EQ(T(43, 8), "");
  EXPECT_EQ(T(47, 7), "909");
  EXPECT_EQ(T(46, 7), "91");
  EXPECT_EQ(T(46, 6), "2");
  EXPECT_EQ(T(47, 8), "50");
  EXPECT_EQ(T(54, 8), "100.4");  // unrounded outside classes 12 and 13
  EXPECT_EQ(T(55, 8), "500");
  EXPECT_EQ(T(57, 7), "15%");
  EXPECT_EQ(T(58, 8), "99000");
  EXPECT_EQ(T(62, 8), "88000");
  // The same 100.4 is rounded to 100 for this class, so rounding depends on the visit class and
  // not on the cell.
  chart_.visitClass = 12;
  Fill(7);
  EXPECT_EQ(T(54, 8), "100");
}

TEST_F(StmtPrintTest, PrescriptionBlockAndFeeLines) {
  // The check number is the sum of the prescription sequences, each counted once however many
  // drugs it has: 3 + 12 = 15, padded to five digits. The mark in front of the first drug name is
  // dropped in print.
  Rx({{"20261203", "00003", "(원외)아목시실린", "A1"},
      {"20261203", "00003", "타이레놀", "A2"},
      {"20261210", "00012", "무코스타", "A3"}});
  // An eight-character code ending in 000 prints as its first five characters. The nine-character
  // code on the next row ends the same way and stays whole.
  Line(2, "01", "01", "AA157000");
  Line(3, "03", "01", "AB1234000");
  Line(4, "TJ", "", "XX");
  Line(5, "04", "01", "ZZ");
  const int pages = Fill(3);
  EXPECT_EQ(pages, 1);
  // The block takes 11 rows from row 18: two issue lines with a rule after each, the check number
  // and its rule, two drugs, a rule, one drug and the closing rule. Fee row 2 therefore starts at
  // 2 + 11 + 16 = 29.
  EXPECT_EQ(T(18, 9), "처방전교부번호 20261203-00003");
  EXPECT_EQ(T(18, 17), "처방일수    7   ");
  EXPECT_EQ(T(19, 9), QString(30, '-'));
  EXPECT_EQ(T(20, 9), "처방전교부번호 20261210-00012");
  EXPECT_EQ(T(22, 9), "점검번호  00015");
  EXPECT_EQ(T(15, 15), "00015");
  EXPECT_EQ(T(23, 9), QString(30, '='));
  EXPECT_EQ(T(24, 9), "A1");
  EXPECT_EQ(T(24, 11), "아목시실린");
  EXPECT_EQ(T(24, 14), "0.5");
  EXPECT_EQ(T(24, 15), "3");
  EXPECT_EQ(T(24, 16), "5");
  EXPECT_EQ(T(25, 11), "타이레놀");
  EXPECT_EQ(T(26, 9), QString(30, '-'));
  EXPECT_EQ(T(27, 9), "A3");
  EXPECT_EQ(T(28, 9), QString(30, '='));
  // fee line r at row r + L + 16 (L = 11)
  EXPECT_EQ(T(29, 9), "AA157");
  EXPECT_EQ(T(29, 11), "행위2");
  EXPECT_EQ(T(29, 17), "1000");
  EXPECT_EQ(T(30, 9), "AB1234000");
  EXPECT_EQ(T(31, 9), "");  // the lines end at the first "TJ"
  // The code is shortened in the printed cell only. The fee grid belongs to the open chart and
  // must come out of the fill unchanged.
  EXPECT_EQ(Fee().GetText(2, 10), "AA157000");

  // a check total above five digits keeps its last five
  Rx({{"20261203", "123456", "약", "A1"}});
  Fill(3);
  EXPECT_EQ(T(20, 9), "점검번호  23456");
}

TEST_F(StmtPrintTest, PagesOfTheStatementAndLinesBeyondTheTemplate) {
  Rx({{"20261203", "00001", "약", "A1"}});  // 6 block lines
  for (int r = 2; r <= 41; ++r) Line(r, "01", "01", "C" + QString::number(r));
  // A page has 46 detail rows, 18 to 63 on the first. The 6 block lines and 40 fee lines reach row
  // 63 and the count is already 2; emptying the last key leaves 45 lines and one page.
  EXPECT_EQ(Fill(3), 2);
  PageDocument doc = host_.AskPaper_Document(2);
  EXPECT_EQ(doc.PageCount(), 2);
  Fee().SetText(41, 6, "");
  EXPECT_EQ(Fill(3), 1);

  // more lines than the ten template pages: added pages carry the labels and every line
  for (int r = 2; r <= 500; ++r) Line(r, "01", "01", "C" + QString::number(r));
  const int pages = Fill(3);
  // 6 + 499 = 505 lines need 11 pages of 46 rows. The last page starts at row 17 + 46 x 10 + 1 =
  // 478 and ends with its footer at 523, while the last fee line stands at row 522.
  EXPECT_EQ(pages, 11);
  EXPECT_EQ(host_.vaSpread3.MaxRows(), 17 + 46 * 11);
  EXPECT_EQ(T(17 + 6 + 499, 9), "C500");
  EXPECT_EQ(T(478, 2), "1.진찰료");
  EXPECT_EQ(T(478 + 45, 2), "   명  세  서  일  련  번  호");
  doc = host_.AskPaper_Document(pages);
  EXPECT_EQ(doc.PageCount(), 11);
  bool lastLine = false, footer11 = false;
  for (const PrintStep& s : doc.Texts()) {
    if (s.page == 11 && s.text == "C500") lastLine = true;
    if (s.page == 11 && s.text == "11") footer11 = true;
  }
  EXPECT_TRUE(lastLine);
  EXPECT_TRUE(footer11);
}

TEST_F(StmtPrintTest, PrintsThroughTheInstalledHookAndStopsOnAFailedReader) {
  // The source is a function rather than a chart, so the tests can install a different visit class
  // before each print.
  AskPaper_Install([this] {
    StatementChart c = chart_;
    c.visitClass = 1;
    return c;
  });
  Line(2, "01", "01", "AA157000");
  // no prescription database of the month: no drug lines, the statement prints
  ASSERT_TRUE(AskPaper_Print(win_, "PRINTASKPAPER", "17", 3));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(recorder_->Jobs()[0].doc.PageCount(), 1);

  // the accident statement's reader cannot open the fee master: nothing prints, the file is named
  recorder_->Clear();
  AskPaper_Install([this] {
    StatementChart c = chart_;
    c.visitClass = 15;
    return c;
  });
  List(11, "20261203");
  EXPECT_FALSE(AskPaper_Print(win_, "PRINTASKPAPER_Sanje", "17", 8));
  EXPECT_TRUE(recorder_->Jobs().empty());
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("medi.mdb")) << script_->Messages().last().toStdString();

  // the report-file form without its report file: told by name, nothing printed
  AskPaper_Install([this] { return chart_; });
  EXPECT_FALSE(AskPaper_Print(win_, "PRINTASKPAPER_Sanje_RPT", "17", 8));
  EXPECT_TRUE(script_->Messages().last().contains("myung1.rpt")) << script_->Messages().last().toStdString();
  EXPECT_FALSE(AskPaper_Print(win_, "PRINTASKPAPER_RPT", "17", 3));
  EXPECT_TRUE(script_->Messages().last().contains("myung.rpt"));
  EXPECT_TRUE(recorder_->Jobs().empty());

  // a missing template stops with its name
  AskPaper_Install([this] { return chart_; });
  QFile::remove(root_->Local("c:\\qel\\ss_tab\\진료비명세서.ss2"));
  EXPECT_FALSE(AskPaper_Print(win_, "PRINTASKPAPER", "17", 3));
  EXPECT_TRUE(script_->Messages().last().contains("진료비명세서.ss2")) << script_->Messages().join("|").toStdString();
  // a printer that refuses the job is told
  Install_Template("진료비명세서.ss2");
  recorder_->FailWith("용지 없음");
  EXPECT_FALSE(AskPaper_Print(win_, "PRINTASKPAPER", "17", 3));
  EXPECT_TRUE(script_->Messages().last().contains("용지 없음"));
}

TEST_F(StmtPrintTest, AccidentItemsTotalsAndSurcharge) {
  // Several fee rows may feed one item: rows 7 and 13 give 200, and rows 14 and 21 give 2,500,
  // from which the 300 of materials is taken and shown as an item of its own.
  Fee().SetText(2, 4, "10000");
  Fee().SetText(5, 4, "700");
  Fee().SetText(7, 4, "100");
  Fee().SetText(13, 4, "100");
  Fee().SetText(14, 4, "2000");
  Fee().SetText(21, 4, "500");
  Fee().SetText(17, 5, "10005");
  Fee().SetText(37, 4, "15");
  Fee().SetText(35, 5, "1151");
  // Must be set before the fill, which reads the global while it computes the drug item.
  Drug_MaterialAmt = Currency::FromDouble(300);
  SanFill();
  EXPECT_EQ(H(12, 4), "10,000 ");
  EXPECT_EQ(H(13, 4), " ");  // an item of empty cells
  EXPECT_EQ(H(15, 4), "700 ");
  EXPECT_EQ(H(16, 4), "200 ");
  EXPECT_EQ(H(17, 4), "10,900 ");
  EXPECT_EQ(H(18, 4), "2,200 ");  // drugs less the materials
  EXPECT_EQ(H(19, 4), "1,151 ");
  EXPECT_EQ(H(21, 4), "300 ");
  EXPECT_EQ(H(25, 4), " ");  // 3-7 always blank
  EXPECT_EQ(H(22, 9), " ");  // 4-11 always blank
  EXPECT_EQ(H(28, 4), "700 ");  // row 5 counts again under 3-10
  // 1,151 + 300 + 700 = 2,151. With the 10,900 and 2,200 of the two parts above, this makes the
  // 15,251 of the next line.
  EXPECT_EQ(H(29, 4), "2,151 ");
  EXPECT_EQ(H(30, 4), "15,251 ");
  EXPECT_EQ(H(16, 9), "10,005 ");
  EXPECT_EQ(H(24, 9), "10,005 ");
  // The surcharge applies to the right-hand column only: 10,005 x 15% = 1,500.75, rounded to
  // 1,501, and 10,005 + 1,501 = 11,506 below.
  EXPECT_EQ(H(25, 9), "1,501 ");
  EXPECT_EQ(H(26, 7), "   (    15    ) %");
  EXPECT_EQ(H(27, 9), "11,506 ");
  // 15,251 + 10,005 + 1,501 = 26,757, cut to tens
  EXPECT_EQ(H(29, 9), "26,750 ");
  EXPECT_EQ(H(11, 4), "청  구  액");  // labels kept
}

TEST_F(StmtPrintTest, AccidentStatementCells) {
  struct Case {
    QString from, to, outcome, days;
    const char* period;
    const char* result;
  } cases[] = {
      {"20080301", "20080331", "0", "12", " 2008년 03월 01일 ~ 2008년 03월 31일  (  31 ) 일간",
       " (    )  ①치유  ②사망  ③전원  ④중지  ⑤계속  ⑥특진"},
      {"20080305", "20080305", "5", "1", " 2008년 03월 05일 ~ 2008년 03월 05일  (   1 ) 일간",
       " (  5 )  ①치유  ②사망  ③전원  ④중지  ⑤계속  ⑥특진"},
      {"2008030", "", "", "", "     년   월   일  ~      년   월   일  (     ) 일간",
       " (    )  ①치유  ②사망  ③전원  ④중지  ⑤계속  ⑥특진"},
  };
  Fee().SetText(107, 2, "8001011234567");
  Fee().SetText(116, 2, "4");
  List(30, "20080228");
  List(28, "20080301");
  List(31, "한국건설");
  // The period counts both end days, so 1 to 31 March is 31 days and a single date is 1. A date
  // that is not eight digits leaves the blank form text, and outcome 0 prints as an empty bracket.
  for (const Case& c : cases) {
    List(37, c.from);
    List(38, c.to);
    List(27, c.outcome);
    List(17, c.days);
    SanFill();
    EXPECT_EQ(H(5, 6), QString::fromUtf8(c.period));
    EXPECT_EQ(H(7, 4), QString::fromUtf8(c.result));
  }
  EXPECT_EQ(H(3, 5), " 홍길동");
  EXPECT_EQ(H(3, 9), " 한국건설");
  EXPECT_EQ(H(4, 5), " 800101 - 1234567");
  EXPECT_EQ(H(5, 4), " 2008년 02월 28일");
  EXPECT_EQ(H(6, 4), " 2008년 03월 01일");
  EXPECT_EQ(H(6, 6), " (2 통원)  ①입원 ②통원");
  // The sheet still holds the last case, whose day count is empty and prints as 0.
  EXPECT_EQ(H(6, 9), " 실 진 료 일 수    (   0 ) 일");
  EXPECT_EQ(H(7, 9), " 퇴원약 투여일수   (   4 ) 일");
  chart_.visitClass = 15;
  List(17, "12");
  SanFill();
  EXPECT_EQ(H(6, 6), " (1 입원)  ①입원 ②통원");
  EXPECT_EQ(H(6, 9), " 실 진 료 일 수    (  12 ) 일");

  // seven diagnoses print six; the fourth to sixth without the leading space
  for (int i = 1; i <= 7; ++i) {
    win_.ChtSp(2)->SetText(i, 1, "S0" + QString::number(i));
    win_.ChtSp(2)->SetText(i, 2, "상병" + QString::number(i));
  }
  SanFill();
  EXPECT_EQ(H(8, 4), " S01-상병1");
  EXPECT_EQ(H(10, 4), " S03-상병3");
  EXPECT_EQ(H(8, 8), "S04-상병4");
  EXPECT_EQ(H(10, 8), "S06-상병6");
  // The whole sheet is searched, so the seventh diagnosis may not turn up in some other cell
  // either.
  for (int r = 1; r <= host_.Sp_SanHead.MaxRows(); ++r)
    for (int c = 1; c <= host_.Sp_SanHead.MaxCols(); ++c) EXPECT_FALSE(H(r, c).contains("S07"));
}

TEST_F(StmtPrintTest, AccidentDetailSheetPrescriptionsAndGroups) {
  Rx({{"20261203", "00003", "(원외)아목시실린", "A1"},
      {"20261203", "00003", "타이레놀", "A2"},
      {"20261210", "00012", "무코스타", "A3"}});
  // Rows 2 and 3 share a group and get one subtotal, 3000 + 1000 = 4000. Row 4 opens a new group
  // because its sub-item differs. Its code ends in 010, so it is not shortened.
  Line(2, "01", "01", "AA157000", "3000");
  Line(3, "01", "01", "AA222", "1000");
  Line(4, "01", "02", "AA157010", "3000");
  // A memo row prints under its own heading with its text trimmed, and it has no price cells and
  // no subtotal.
  Line(5, "MO", "1", "");
  Fee().SetText(5, 12, "  메모 내용  ");
  const int last = SanFill();
  // Detail lines start at row 5. The counter moves on at the last check of each row, so a check
  // added to a row must go before the one with the increment.
  int r = 5;
  EXPECT_EQ(S(r, 2), "처방전교부번호   20261203-00003");
  EXPECT_EQ(S(r++, 4), "처방일수    7   ");
  EXPECT_EQ(S(r++, 2), QString(45, '-'));
  EXPECT_EQ(S(r++, 2), "처방전교부번호   20261210-00012");
  EXPECT_EQ(S(r++, 2), QString(45, '-'));
  EXPECT_EQ(S(r, 2), "점검번호");
  EXPECT_EQ(S(r++, 3), " 00015");
  EXPECT_EQ(S(r++, 2), QString(45, '='));
  EXPECT_EQ(S(r, 2), "A1");
  EXPECT_EQ(S(r, 3), "아목시실린");
  EXPECT_EQ(S(r, 5), "5");
  EXPECT_EQ(S(r, 6), "1.5");
  EXPECT_EQ(S(r++, 7), "3");
  EXPECT_EQ(S(r++, 3), "타이레놀");
  EXPECT_EQ(S(r++, 2), QString(45, '-'));
  EXPECT_EQ(S(r++, 2), "A3");
  EXPECT_EQ(S(r++, 2), QString(45, '='));
  EXPECT_EQ(S(r, 2), "---------------");
  EXPECT_EQ(S(r++, 3), "1-1.초 진 료");
  EXPECT_EQ(S(r, 2), "AA157");
  EXPECT_EQ(S(r, 3), "행위2");
  EXPECT_EQ(S(r, 4), "261203~261210");
  EXPECT_EQ(S(r, 5), "1");
  EXPECT_EQ(S(r, 6), "1");
  EXPECT_EQ(S(r, 7), "");
  EXPECT_EQ(S(r, 8), "3000");
  EXPECT_EQ(S(r++, 9), "3000");
  EXPECT_EQ(S(r++, 2), "AA222");
  EXPECT_EQ(S(r, 3), "    --- 소  계 ---");
  EXPECT_EQ(S(r++, 9), "4000");
  EXPECT_EQ(S(r++, 3), "1-2.재 진 료");
  EXPECT_EQ(S(r++, 2), "AA157010");
  EXPECT_EQ(S(r++, 9), "3000");
  EXPECT_EQ(S(r++, 3), "< 추가메모 >");
  EXPECT_EQ(S(r, 3), "메모 내용");
  EXPECT_EQ(S(r, 4), "");
  EXPECT_EQ(last, r);
  EXPECT_EQ(S(r + 1, 3), "");
  EXPECT_EQ(Fee().GetText(2, 10), "AA157000");  // the chart's fee grid unchanged

  // no prescription: no check line; a group key of no heading prints its first line
  host_.SpPs.SetMaxRows(0);
  Fee().SetText(5, 6, "");
  // The changed key cuts the first group after one line. Each part then gets its own heading and
  // subtotal, 3000 and 1000, and the unknown key has a rule with an empty title.
  Fee().SetText(3, 6, "Z9");
  SanFill();
  EXPECT_EQ(S(5, 2), "---------------");
  EXPECT_EQ(S(5, 3), "1-1.초 진 료");
  EXPECT_EQ(S(6, 2), "AA157");
  EXPECT_EQ(S(7, 9), "3000");
  EXPECT_EQ(S(8, 2), "---------------");
  EXPECT_EQ(S(8, 3), "");
  EXPECT_EQ(S(9, 2), "AA222");
  EXPECT_EQ(S(10, 9), "1000");
}

TEST_F(StmtPrintTest, AccidentDetailPages) {
  for (int r = 2; r <= 60; ++r) Line(r, "04", "01", "C" + QString::number(r));
  // 1 heading + 59 lines + 1 subtotal = 61 detail lines
  int last = SanFill();
  // Lines start at row 5, so 61 lines end at 5 + 61 - 1 = 65. The first page takes 60 of them and
  // the subtotal goes alone to the second.
  EXPECT_EQ(last, 65);
  std::vector<PageDocument> pages = host_.Sanje_SlipDocuments(last);
  ASSERT_EQ(pages.size(), 2u);
  auto has = [](const PageDocument& d, const QString& t) {
    for (const PrintStep& s : d.Texts())
      if (s.text == t) return true;
    return false;
  };
  EXPECT_TRUE(has(pages[0], "1"));
  EXPECT_TRUE(has(pages[0], "C60"));
  EXPECT_TRUE(has(pages[0], "②품     명"));
  EXPECT_TRUE(has(pages[1], "2"));
  EXPECT_TRUE(has(pages[1], "    --- 소  계 ---"));
  EXPECT_FALSE(has(pages[1], "C60"));
  // no detail line, no detail page
  Fee().SetText(2, 6, "");
  host_.SpPs.SetMaxRows(0);
  EXPECT_TRUE(host_.Sanje_SlipDocuments(SanFill()).empty());

  // the whole print: the statement page and each detail page, one job each
  Line(2, "04", "01", "C2");
  EXPECT_TRUE(host_.PRINTASKPAPER_Sanje(win_, chart_, "1"));
  ASSERT_EQ(recorder_->Jobs().size(), 3u);
  EXPECT_TRUE(has(recorder_->Jobs()[0].doc, "진  료  비  내  역  서"));
  EXPECT_TRUE(has(recorder_->Jobs()[2].doc, "    --- 소  계 ---"));
}

}  // namespace qel::test

namespace qel::test {

// Checks the same statements printed through report layouts instead of grids. Each printed page is
// a map from field name to text, which P() reads by page, from 0, and field number. The layouts
// are copied from the demo data in the source tree into the temporary root, after the base fixture
// has made it, so changing that demo data can break these tests.
class StmtReportTest : public StmtPrintTest {
 public:
  void SetUp() override {
    StmtPrintTest::SetUp();
    for (const char* name : {"myung.rpt", "myung1.rpt", "myung2.rpt"}) {
      QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/rpt/") + name);
      ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name;
      root_->WriteFile(QStringLiteral("c:\\qel\\rpt\\") + name, f.readAll());
    }
  }
  const std::vector<QMap<QString, QString>>& Pages() { return host_.CryRep.Printed(); }
  // The report prints with SpPs as the test left it.
  bool Rpt(int16_t kind, int16_t jinkulga = 0) { return host_.AskPaper_Report(win_, chart_, "17", kind, jinkulga); }
  // The clear is told to prepare for a report, which lets it succeed without the grid templates.
  // If it fails, the report is not run.
  bool SanRpt() { return host_.Sp_San_Clear(true) && host_.Sanje_Report(win_, chart_); }
  // A page that was not printed throws here, but a field that was not set reads as empty. A check
  // against an empty text thus passes for both a blank and an absent field.
  QString P(size_t page, int n) { return Pages().at(page).value("a" + QString::number(n)); }
};

TEST_F(StmtReportTest, ItemisedStatementPagesAndLines) {
  // 3 prescriptions of 2 drug lines: 3 issue lines, 3 separators, check line and rule, 6 drugs,
  // 2 separators, closing rule = 17 lines; with 10 fee lines one page
  QList<QStringList> rx;
  for (const char* seq : {"00001", "00002", "00003"})
    for (int k = 1; k <= 2; ++k) rx << QStringList{"20261203", seq, "약" + QString::number(k), "D" + QString::number(k)};
  Rx(rx);
  for (int r = 2; r <= 11; ++r) Line(r, "01", "01", "C" + QString::number(r));
  ASSERT_TRUE(Rpt(3));
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(P(0, 238), "1");
  // Detail lines fill fields 188 to 233, 46 a page. The 17 prescription lines end at 204 and the
  // first fee line is 205. The check number is 1 + 2 + 3 = 6.
  EXPECT_EQ(P(0, 188), "처방전교부번호 20261203-00001" + QString(26, ' ') + "처방일수          7");
  EXPECT_EQ(P(0, 189), QString(34, '-'));
  EXPECT_EQ(P(0, 194), "점검번호   00006");
  EXPECT_EQ(P(0, 195), QString(34, '='));
  EXPECT_EQ(P(0, 196), "D1        약1" + QString(21, ' ') + "      0.5         3         5");
  EXPECT_EQ(P(0, 204), QString(34, '='));
  EXPECT_EQ(P(0, 205), "C2        행위2" + QString(19, ' ') + "     1000         1         1      1000");
  EXPECT_EQ(P(0, 214), "C11       행위11" + QString(18, ' ') + "     1000         1         1      1000");
  EXPECT_EQ(P(0, 215), "");

  // 50 lines: two pages, the second with the header again, no categories, four lines and "2"
  Fee().SetText(2, 3, "1");
  Fee().SetText(2, 4, "12000");
  win_.ChtSp(0)->SetText(3, 2, "8001011234567,가입자명:홍'아버지");
  for (int r = 2; r <= 34; ++r) Line(r, "01", "01", "C" + QString::number(r));
  // A fresh engine, so that the pages read below come from this run alone.
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(Rpt(3));
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(P(0, 68), "1");
  EXPECT_EQ(P(0, 69), "12000");
  EXPECT_EQ(P(0, 187), "17");
  // The category amounts belong to the first page only. Repeating them would make the statement
  // look as if it had been charged twice.
  for (int n = 68; n <= 187; ++n) EXPECT_EQ(P(1, n), "") << n;
  for (int n : {1, 4, 5, 9, 10, 11, 235, 237}) EXPECT_EQ(P(1, n), P(0, n)) << n;
  // An apostrophe in a name is replaced by a backquote before it reaches a report field.
  EXPECT_EQ(P(0, 4), "홍`아버지");
  EXPECT_EQ(P(0, 1), "보험외래 진료비 명세서");
  EXPECT_EQ(P(0, 235), "G     I     0     3");
  EXPECT_EQ(P(0, 237), "총내원일수");
  EXPECT_EQ(P(0, 234), "내원일");
  EXPECT_FALSE(P(1, 191).isEmpty());
  EXPECT_EQ(P(1, 192), "");
  EXPECT_EQ(P(1, 238), "2");

  // exactly 46 lines, the last a fee line: one page, no empty second one
  Fee().SetText(30, 6, "");
  // Fee lines end at row 30's empty key, so rows 2 to 29 print: 28 lines after the 17 of the
  // prescriptions.
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(Rpt(3));
  EXPECT_EQ(Pages().size(), 1u);

  // no fee line: the prescription lines still print
  Fee().SetText(2, 6, "TJ");
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(Rpt(3));
  ASSERT_EQ(Pages().size(), 1u);
  EXPECT_EQ(P(0, 204), QString(34, '='));
}

TEST_F(StmtReportTest, ItemisedStatementNamesKindsAndFailures) {
  Rx({{"20261203", "00001", "(원외)X아주아주긴이름의약품가나다", "D1"}});
  Line(2, "01", "01", "AA157000");
  Fee().SetText(2, 12, "O'Brien 처치");
  chart_.text1 = "O'Neil";
  ASSERT_TRUE(Rpt(3));
  // 24 bytes: a Hangul character that would be split gives way to a space
  EXPECT_EQ(P(0, 192).mid(10, 13), "X아주아주긴이름의약품가 ");
  EXPECT_EQ(P(0, 194).left(32), "AA157     O`Brien 처치" + QString(12, ' '));
  EXPECT_EQ(P(0, 5), "O`Neil");
  // With no diagnosis entered no result is marked, and the fields show their plain numbers.
  EXPECT_EQ(P(0, 62), "1");
  EXPECT_EQ(P(0, 236), "5");

  // car insurance, outpatient class 12
  chart_.visitClass = 12;
  List(31, "한국운수");
  Fee().SetText(35, 4, "45000");
  Fee().SetText(67, 4, "7000");
  win_.ChtSp(0)->SetText(2, 2, "A1,이름,카드");
  win_.ChtSp(2)->SetText(1, 1, "S00");
  win_.ChtSp(2)->SetText(1, 7, "4");
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(Rpt(7));
  EXPECT_EQ(P(0, 1), "자보통원 진료비 명세서");
  EXPECT_EQ(P(0, 2), "");
  EXPECT_EQ(P(0, 3), "한국운수 ");
  EXPECT_EQ(P(0, 12), "서울시 강남구 테헤란로 1");
  // This test sets no entry 432, and the name printed is the one in entry 11.
  EXPECT_EQ(P(0, 13), "김원장");
  EXPECT_EQ(P(0, 235), "");
  // Each category line has three fields, starting with 68 for grid row 18. The amount of grid row
  // 29 is 68 + 11 x 3 + 1 = 102, and that of row 53 is 174, where car insurance puts it.
  EXPECT_EQ(P(0, 101 + 1), "");
  EXPECT_EQ(P(0, 174), "45000");
  EXPECT_EQ(P(0, 171), "7000");
  EXPECT_EQ(P(0, 65), "④");
  EXPECT_EQ(P(0, 62), "1");

  // an inpatient statement
  chart_.visitClass = 7;
  List(39, "12");
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(Rpt(3));
  EXPECT_EQ(P(0, 1), "보험입원 진료비 명세서");
  EXPECT_EQ(P(0, 237), "입원일수");
  EXPECT_EQ(P(0, 66), "12일");
  EXPECT_EQ(P(0, 67), "");
  EXPECT_EQ(P(0, 234), "");
  EXPECT_EQ(P(0, 235), "G     I     0     2");

  // a report that cannot be read, a printer that refuses: told, false
  recorder_->FailWith("용지 없음");
  EXPECT_FALSE(Rpt(3));
  EXPECT_TRUE(script_->Messages().last().contains("용지 없음"));
  root_->WriteFile("c:\\qel\\rpt\\myung.rpt", "not a layout");
  EXPECT_FALSE(Rpt(3));
  EXPECT_TRUE(script_->Messages().last().contains("myung.rpt"));
}

TEST_F(StmtReportTest, AccidentStatementPageAndDetailPages) {
  Fee().SetText(2, 4, "10000");
  Fee().SetText(37, 4, "15");
  Fee().SetText(17, 5, "10005");
  Fee().SetText(107, 2, "8001011234567");
  List(37, "20080301");
  List(38, "20080331");
  List(27, "5");
  chart_.text1 = "O'Neil";
  for (int r = 2; r <= 60; ++r) Line(r, "04", "01", "C" + QString::number(r));
  // the 60th line a fee line, then a group of 9 more lines
  for (int r = 61; r <= 68; ++r) Line(r, "04", "05", "D" + QString::number(r));
  ASSERT_TRUE(SanRpt());
  ASSERT_EQ(Pages().size(), 3u);
  EXPECT_EQ(P(0, 1), "O`Neil");
  EXPECT_EQ(P(0, 3), "800101 - 1234567");
  EXPECT_EQ(P(0, 5), "2008년 03월 01일 ~ 2008년 03월 31일  (  31 ) 일간");
  EXPECT_EQ(P(0, 7), "2 통원");
  EXPECT_EQ(P(0, 9), " 5");
  EXPECT_EQ(P(0, 11), "");
  EXPECT_EQ(P(0, 91), "");
  EXPECT_EQ(P(0, 14), "10,000");
  EXPECT_EQ(P(0, 16), "");  // an item of 0 won
  EXPECT_EQ(P(0, 60), "10,005");
  EXPECT_EQ(P(0, 78), "1,501");
  // 10,000 + 10,005 + 1,501 = 21,506, cut to tens.
  EXPECT_EQ(P(0, 86), "21,500");
  EXPECT_EQ(P(0, 90), "15");
  // page 1: heading and 59 fee lines; page 2: subtotal, heading, 8 lines, subtotal = 11... in 60-line pages
  EXPECT_EQ(P(1, 1), QString(12, '-') + "  4-1.검 사 료");
  EXPECT_EQ(P(1, 60).left(14), "C60" + QString(11, ' '));
  // Detail pages are numbered from 1 on their own; the statement page in front of them is not
  // counted.
  EXPECT_EQ(P(1, 238), "1");
  EXPECT_EQ(P(2, 238), "2");
  EXPECT_EQ(P(2, 1).left(14), QString(14, ' '));
  EXPECT_EQ(P(2, 11).right(12).trimmed(), "8000");
  EXPECT_EQ(P(2, 12), "");
  // the fee line: code 14, name 30, period 14, days 6, count 8, 8 spaces, price 11, amount 12
  EXPECT_EQ(P(1, 2), "C2" + QString(12, ' ') + "행위2" + QString(25, ' ') + "261203~261210 " + "     1" + "       1" +
                         QString(8, ' ') + "       1000" + "        1000");
}

TEST_F(StmtReportTest, AccidentDiagnosesAndPageBoundary) {
  for (int i = 1; i <= 5; ++i) {
    win_.ChtSp(2)->SetText(i, 1, "S0" + QString::number(i));
    win_.ChtSp(2)->SetText(i, 2, "상병'" + QString::number(i));
  }
  // 58 fee lines of one group and the subtotal: 60 lines, one page
  for (int r = 2; r <= 59; ++r) Line(r, "04", "01", "C" + QString::number(r));
  ASSERT_TRUE(SanRpt());
  ASSERT_EQ(Pages().size(), 2u);
  EXPECT_EQ(P(0, 11), "S01 - 상병`1");
  // The fourth to sixth diagnoses have fields 91 to 93, apart from the first three. Only five are
  // entered, so 93 stays empty.
  EXPECT_EQ(P(0, 91), "S04 - 상병`4");
  EXPECT_EQ(P(0, 93), "");
  EXPECT_EQ(P(1, 238), "1");
  EXPECT_FALSE(P(1, 60).isEmpty());
  // one more line: a second detail page with one line
  Line(60, "04", "01", "C60");
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(SanRpt());
  ASSERT_EQ(Pages().size(), 3u);
  EXPECT_FALSE(P(2, 1).isEmpty());
  EXPECT_EQ(P(2, 2), "");
  EXPECT_EQ(P(2, 238), "2");
  // drug names cut at 29 bytes on the detail lines
  Rx({{"20261203", "00001", "가나다라마바사아자차카타파하거", "D1"}});
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(SanRpt());
  // The drug is the fifth line, after the issue line, a rule, the check number and another rule.
  // Fourteen characters take 28 bytes, the fifteenth would need 30, so a space takes its place.
  EXPECT_EQ(P(1, 5).mid(14, 15), "가나다라마바사아자차카타파하 ");
}

TEST_F(StmtReportTest, ReportPrintsDoNotNeedTheSpreadTemplates) {
  for (const char* name : {"진료비명세서.ss2", "산재진료비내역서.ss2", "산재내역설명.ss2"})
    QFile::remove(root_->Local(QStringLiteral("c:\\qel\\ss_tab\\") + name));
  Line(2, "01", "01", "AA157000");
  win_.ChtSp(2)->SetText(1, 1, "J00");
  win_.ChtSp(2)->SetText(1, 7, "2");
  ASSERT_TRUE(Rpt(3));
  EXPECT_EQ(P(0, 62), "1");
  EXPECT_EQ(P(0, 63), "②");
  EXPECT_EQ(P(0, 236), "5");
  // Without a prescription there is no block and no check number, so the fee lines start at the
  // first detail field.
  EXPECT_EQ(P(0, 188).left(5), "AA157");
  host_.CryRep = ReportEngine();
  ASSERT_TRUE(SanRpt());
  // One statement page and one detail page, which holds the heading, the fee line and its
  // subtotal.
  EXPECT_EQ(Pages().size(), 2u);
}

}  // namespace qel::test
