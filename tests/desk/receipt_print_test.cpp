// The receipt panel's print command (which printer, which document, which copies) and the payment
// confirmation's page drawing.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include <map>
#include <set>

#include "platform/print/grid_print.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "desk/ledger/ledger_pos_text.h"
#include "desk/ledger/visit_ledger.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/registry.h"
#include "platform/outside/srp770.h"
#include "desk/ledger/frm_list.h"
#include "desk/print/class_dmx_sub.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/print_fit.h"

namespace qel::test::receipt_print_test {

// A payment confirmation sheet of n line rows (rows 9 on) and its foot (M - 10 to M - 6).
void NapIp_Sheet(Spread& s, int lines) {
  // Rows 9 to 8 + lines hold the line rows, so the foot starts right below them at m - 10. With 53
  // lines m is 72, the last line is row 61 and the totals stand in row 62.
  const int m = 9 + lines + 10;
  s.SetMaxCols(9);
  s.SetMaxRows(m);
  s.SetText(4, 5, "진료비 납입 확인서");
  s.SetText(6, 3, " 홍길동 ");
  s.SetText(6, 6, "800101-1******");
  for (int r = 9; r < 9 + lines; ++r) {
    s.SetText(r, 2, "2026-12-17");
    s.SetText(r, 3, "외래");
    s.SetText(r, 4, "12,340 ");
  }
  // Written without separators on purpose: the drawing has to group and pad it, which the page
  // test checks as "   1,234,567".
  s.SetText(m - 10, 4, "1234567");
  s.SetText(m - 10, 7, "0");
  s.SetText(m - 9, 3, "123-45-67890");
  s.SetText(m - 9, 6, "큐엘의원");
  s.SetText(m - 9, 9, "5000");
  s.SetText(m - 8, 3, "서울시 중구");
  s.SetText(m - 8, 7, "김의사");
  s.SetText(m - 6, 4, "2026년 12월 17일");
}

// Compares the whole text of a step, so the padding of an amount counts too: "5,000" is not found
// where the page holds it right-aligned in 12 characters.
bool Has(const PageDocument& d, const QString& text) {
  for (const PrintStep& st : d.Texts())
    if (st.text == text) return true;
  return false;
}

const PrintStep* Find(const PageDocument& d, const QString& text) {
  for (const PrintStep& st : d.Steps())
    if (st.kind == PrintStep::Text && st.text == text) return &st;
  return nullptr;
}

int Count(const PageDocument& d, const QString& text) {
  int n = 0;
  for (const PrintStep& st : d.Texts()) n += st.text == text;
  return n;
}


TEST(NapIpDrawing, PagesOfFiftyThreeLinesEachWithFrameTotalsAndParticulars) {
  Spread none;
  none.SetMaxCols(9);
  // 9 + 0 + 10 rows: the smallest sheet that has its foot but no line, which gives no page at all
  // rather than an empty form.
  none.SetMaxRows(19);  // no line row
  EXPECT_TRUE(NapIp_Documents(none, 0, 0).empty());

  Spread one;
  // 53 lines fill one page exactly; the sheet of 54 below is the first that needs a second page,
  // so the two sheets hold the limit from both sides.
  NapIp_Sheet(one, 53);
  auto pages = NapIp_Documents(one, 0, 0);
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_TRUE(Has(pages[0], "진료비 납입 확인서"));
  EXPECT_EQ(Count(pages[0], "2026-12-17"), 53);

  Spread two;
  NapIp_Sheet(two, 54);
  pages = NapIp_Documents(two, 0, 0);
  ASSERT_EQ(pages.size(), 2u);
  EXPECT_TRUE(Has(pages[0], "진료비 납입 확인서"));
  // The first page keeps the bare title even when more follow; the page number and page count are
  // added from the second page on.
  EXPECT_TRUE(Has(pages[1], "진료비 납입 확인서(2/2)"));
  EXPECT_EQ(Count(pages[1], "2026-12-17"), 1);
  // Name, totals, particulars and date are looked for on both pages, since a continuation page
  // must be complete on its own and not only carry the lines left over.
  for (const PageDocument& p : pages) {
    EXPECT_EQ(p.PageCount(), 1);
    EXPECT_TRUE(Has(p, "홍길동"));
    EXPECT_TRUE(Has(p, "   1,234,567"));
    EXPECT_TRUE(Has(p, "큐엘의원"));
    EXPECT_TRUE(Has(p, "       5,000"));
    EXPECT_TRUE(Has(p, "2026년 12월 17일"));
    bool box = false;
    for (const PrintStep& st : p.Steps()) box = box || st.kind == PrintStep::Box;
    EXPECT_TRUE(box);
  }
}

TEST(NapIpDrawing, BlankAmountIsSpacesZeroIsZeroAndMarginsMoveEverything) {
  // An amount fills 12 characters in all cases. Blank and zero stay different: blank gives 12
  // spaces, zero gives 11 spaces and "0". In "12,340 " the trailing space is dropped before the 6
  // characters are padded with 6 spaces.
  EXPECT_EQ(NapIp_Amount(""), QString(12, ' '));
  EXPECT_EQ(NapIp_Amount("0"), QString(11, ' ') + "0");
  EXPECT_EQ(NapIp_Amount("12,340 "), "      12,340");
  Spread s;
  NapIp_Sheet(s, 1);
  const PageDocument at0 = NapIp_Documents(s, 0, 0).at(0);
  const PageDocument moved = NapIp_Documents(s, 3, 2).at(0);
  // An ASSERT, because the loop below indexes both step lists by the same i.
  ASSERT_EQ(at0.Steps().size(), moved.Steps().size());
  for (size_t i = 0; i < at0.Steps().size(); ++i) {
    // The margins are counted in characters, the first across and the second down. Each step must
    // move by the same distance, so that frame and text stay in register.
    EXPECT_DOUBLE_EQ(moved.Steps()[i].x - at0.Steps()[i].x, 3 * kTwipsPerCharX);
    EXPECT_DOUBLE_EQ(moved.Steps()[i].y - at0.Steps()[i].y, 2 * kTwipsPerCharY);
  }
  // the zero total of column 7 prints as "0", the blank ones as spaces
  EXPECT_TRUE(Has(at0, QString(11, ' ') + "0"));
  // The foot row has only columns 4 and 7 filled in by the test sheet; the other totals are blank
  // and must print as blanks, not as zeros.
  EXPECT_TRUE(Has(at0, QString(12, ' ')));
}

class ReceiptPrintTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    // The hooks live outside the fixture, so they are set back to their defaults before each test;
    // otherwise one test's hooks would still act in the next.
    FrmList_Hooks = FrmListHooks{};
  }
  // Gives a form's panel the background colour that marks it as chosen, without going through the
  // panel's click.
  static void Blue(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(80, 120, 200));
    l->setPalette(p);
  }
};

TEST_F(ReceiptPrintTest, IndexEightPrintsNothingOnAnyTab) {
  frmList w;
  NapIp_Sheet(*w.YoungSuSpread[0], 2);
  // A form is chosen and its sheet is filled, so the missing job on the first tab comes from index
  // 8 and not from having nothing to print.
  Blue(w.FormatPanel[0]);
  w.PrintComBo->setCurrentIndex(8);
  Print_Recorder rec;
  for (int tab = 0; tab < 3; ++tab) {
    w.SSTab2->setCurrentIndex(tab);
    w.SSCommand3_Click();
  }
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ReceiptPrintTest, BothFormsChosenPrintsThePaymentConfirmation) {
  frmList w;
  NapIp_Sheet(*w.YoungSuSpread[0], 2);
  Blue(w.FormatPanel[0]);
  // Panels 0 and 2 are both marked. The payment confirmation of panel 0 takes precedence, and one
  // job goes out, not one for each form.
  Blue(w.FormatPanel[2]);
  w.PrintComBo->setCurrentIndex(1);
  w.SSTab2->setCurrentIndex(0);
  Print_Recorder rec;
  w.SSCommand3_Click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(Has(rec.Jobs()[0].doc, "진료비 납입 확인서"));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// A receipt prints only once the receipts file holds its number; then with one copy or two.
TEST_F(ReceiptPrintTest, FullReceiptCopiesByCheck4AndTheTitleCellEmptiedAfter) {
  ReceiptFile();
  // Both states of Check4 run through the same steps on a new window: unchecked gives the
  // patient's copy alone, checked gives the supplier's copy after it.
  for (bool supplier : {false, true}) {
    frmList w;
    w.Spyswe->SetMaxRows(40);
    w.Spyswe->SetMaxCols(9);
    w.Spyswe->SetText(7, 2, "100");
    w.Spyswe->SetText(9, 7, "20261217-001");
    w.Spyswe->SetText(11, 3, "진찰료");
    w.Spyswe->SetText(11, 5, "7000");
    w.PrintComBo->setCurrentIndex(3);
    w.SSTab2->setCurrentIndex(2);
    w.YoungSuComBo->setCurrentIndex(0);
    w.Check4->setChecked(supplier);
    w.Check5->setChecked(false);
    {
      // The inner block ends this recorder before the next one is made, so the jobs counted
      // further down come only from the print after the save.
      Print_Recorder unsaved;
      w.SSCommand3_Click();
      EXPECT_TRUE(unsaved.Jobs().empty());
      ASSERT_FALSE(script_->Messages().isEmpty());
      EXPECT_TRUE(script_->Messages().back().contains("저장하지 않은 영수증은 출력할 수 없습니다"));
    }
    // The answer has to be queued before the click, because the question comes up while the click
    // is being handled. With No the save does not go on to print, which leaves the printing to the
    // command below.
    script_->Answer(vbNo);  // "영수증을 출력할까요?" after the save
    QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);
    ASSERT_TRUE(w.Receipt_Stored());
    Print_Recorder rec;
    w.SSCommand3_Click();
    ASSERT_EQ(rec.Jobs().size(), supplier ? 2u : 1u);
    // The order of the copies matters: the patient's copy is the first job, and the supplier's
    // copy, if there is one, the second.
    EXPECT_TRUE(Has(rec.Jobs()[0].doc, "외래 진료비 계산서ㆍ영수증(공급받는자용)"));
    if (supplier) EXPECT_TRUE(Has(rec.Jobs()[1].doc, "외래 진료비 계산서ㆍ영수증(공급자용)"));
    // The copy's title must not remain in the sheet once printing is over, or the window would go
    // on showing the title of the last copy.
    EXPECT_EQ(w.Spyswe->GetText(4, 4), "");
  }
}

TEST_F(ReceiptPrintTest, FullReceiptInDailyModeOnlyTellsWhateverThePrinter) {
  for (int index : {0, 1, 2, 3}) {
    frmList w;
    w.PrintComBo->setCurrentIndex(index);
    w.SSTab2->setCurrentIndex(2);
    w.YoungSuComBo->setCurrentIndex(2);
    Print_Recorder rec;
    // The old script is destroyed before the new one is built; the assignment alone would build
    // the new one while the old still exists. A new script for each index also starts with no
    // messages, so the comparison below can demand exactly one.
    script_.reset();
    script_ = std::make_unique<Dialog_Script>();
    w.SSCommand3_Click();
    EXPECT_TRUE(rec.Jobs().empty());
    EXPECT_EQ(script_->Messages(),
              QStringList{"외래 진료비 계산서는 최근일자 또는 기간합산 방식의 출력을 지원합니다."});
  }
}

TEST_F(ReceiptPrintTest, AFailingPrinterEndsWithItsMessage) {
  frmList w;
  NapIp_Sheet(*w.YoungSuSpread[0], 2);
  Blue(w.FormatPanel[0]);
  w.PrintComBo->setCurrentIndex(1);
  w.SSTab2->setCurrentIndex(0);
  Print_Recorder rec;
  // Set before the click, so the print itself fails. The user must then see the printer's own text
  // as the only message, with no second, general one added.
  rec.FailWith("영수증 프린터에 용지가 없습니다.");
  w.SSCommand3_Click();
  EXPECT_EQ(script_->Messages(), QStringList{"영수증 프린터에 용지가 없습니다."});
}

TEST(ReceiptPrintPort, IndexTwoUsesSetting341OrLpt2) {
  // This test has no fixture to put the setting back, so it does so by hand. The checks in between
  // are EXPECTs, which do not leave the test early, so the restoring line is reached.
  const QString kept = Setup_Ary(341);
  Setup_Ary(341) = "";
  EXPECT_EQ(ReceiptPrint_Port(2), "LPT2.");
  // The spaces around the port name are trimmed. An untrimmed name would not open as a port, and a
  // setting of nothing but blanks is easily typed.
  Setup_Ary(341) = " \\\\desk\\pos ";
  EXPECT_EQ(ReceiptPrint_Port(2), "\\\\desk\\pos");
  Setup_Ary(341) = kept;
  for (int i : {0, 4, 6}) EXPECT_EQ(ReceiptPrint_Port(i), "LPT1.");
  // An empty port is the answer for the choices that have no raw port, and also for -1, the index
  // of a combo box with nothing selected.
  for (int i : {1, 3, 5, 7, 8, -1}) EXPECT_EQ(ReceiptPrint_Port(i), "");
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

// Receipt text goes out in code page 949, where a Hangul syllable takes two bytes and also two
// columns. That is why the widths in these tests are counted in bytes.
QByteArray CpBytes(const QString& s) { return Cp949_Encode(s); }
QByteArray L(const QString& s) { return CpBytes(s) + "\r\n"; }
QByteArray Lines(int n) { return QByteArray("\r\n").repeated(n); }

class LedgerPosTextTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // TearDown puts back just the codes listed here, so their values are read before the lines
    // below overwrite them. A test that changes another code is not covered by this list.
    for (int code : {4, 6, 8, 9, 143, 199, 341}) kept_[code] = Setup_Ary(code);
    Setup_Ary(143) = "";
    Setup_Ary(199) = "";
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(8) = "서울 중구";
    Setup_Ary(9) = "1번지";
    // The clock stands still at this time, so text that takes its date from the clock is the same
    // on every run.
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
  }
  void TearDown() override {
    for (auto& [code, value] : kept_) Setup_Ary(code) = value;
    Clock_Set(QDateTime());
  }
  // the date format goes to the registry file of a root of this test's own, not to one in the
  // folder the tests run from, which every test program running beside it shares
  TempRoot root_;
  std::map<int, QString> kept_;
};

// 40 bytes is the full width of a line on this paper; the amount lines below are laid out to the
// same width.
const QString kEq(40, '=');
const QString kDash(40, '-');

// The eight lines that open the confirmation. The resident number comes from the argument, with a
// dash put in after the sixth digit, and not from the sheet, whose cell holds the masked form.
QByteArray Heading() {
  return L(kEq) + L("           진료비 납입 확인서") + L(kDash) + L("[성명:홍길동][주민번호:800101-1234567]") + L(kEq) +
         L("[진료일자/진료기간]     [구분/입원,외래]") + L("[총    액]  [보험자][환자부담][소득공제]") + L(kDash);
}


TEST_F(LedgerPosTextTest, ConfirmationWithoutLinesIsTheHeadingAndTheEnding) {
  Spread view, tmp;
  NapIp_Sheet(view, 1);
  // A line row whose column 2 is only a space ends the lines. With none at all the totals and
  // particulars are left out as well: the ending follows directly on the heading.
  view.SetText(9, 2, " ");  // the first line row blank: no lines
  NapIpText_Lines(view, tmp, "홍길동", "8001011234567");
  EXPECT_EQ(NapIpText_Bytes(tmp), Heading() + Lines(5) + "\x1BP0" + Lines(10));
  // The text in tmp is not filled again: settings 199 and 143 are read when the bytes are made.
  // "3" in 199 changes the last byte of the end command from the character "0" to the byte 1, and
  // 143 replaces the feed of 10 lines after it by its own number.
  Setup_Ary(199) = "3";
  Setup_Ary(143) = "2";
  EXPECT_EQ(NapIpText_Bytes(tmp), Heading() + Lines(5) + "\x1BP\x01" + Lines(2));
}

TEST_F(LedgerPosTextTest, ConfirmationLineSumsTheDeductionAndLeavesZerosBlank) {
  Spread view, tmp;
  NapIp_Sheet(view, 1);
  const int m = view.MaxRows();
  view.SetText(9, 4, "12,340 ");
  // A zero in a line becomes blank here, unlike on the drawn page, where it prints as "0".
  view.SetText(9, 5, "0");
  view.SetText(9, 6, "3,000");
  view.SetText(9, 7, "1,000");
  view.SetText(9, 8, "500");
  view.SetText(9, 9, "1,500");
  view.SetText(m - 10, 4, "12340");
  view.SetText(m - 10, 7, "");
  NapIpText_Lines(view, tmp, "홍길동", "8001011234567");
  // The deduction is the sum of columns 7 to 9: 1000 + 500 + 1500 = 3000. The four amounts take 10
  // columns each without separators, the zero of column 5 leaving its 10 blank. The address is
  // that of settings 8 and 9, not the sheet's; it is 26 bytes long and fits one line, so its
  // second line is empty.
  QByteArray want = Heading() + L("[2026-12-17]            [외래]") +
                    L("     12340                3000      3000") + L(kDash) +
                    L("소계 [총액] [보험자][환자부담][소득공제]") + L(kDash) + L("     12340                              ") +
                    L("[사업자등록번호 : 123-45-67890]") + L("[사 업 자 상 호 : 큐엘의원]") +
                    L(Str_CutByte("[소재지 : 서울 중구 1번지]", 40)) + L("") + L("[대표자명 : 김의사 (인)]") +
                    L("[발행일자 : 2026-12-17]") + L(kEq) + L("※이 납압확인서는 소득세법상 의료비 공제") +
                    L("신청에 사용할 수 있습니다.") + L(kDash) + L("주:소득세법시행령 제110조제2항에 따라 환") +
                    L("자부담액중 미용.성형수술을 위한 비용 및") + L("건강증진을 위한 의약품 구입비용은 소득공") +
                    L("제 대상액에 포함되지 않습니다.") + L(kEq) + Lines(5) + "\x1BP0" + Lines(10);
  EXPECT_EQ(NapIpText_Bytes(tmp), want);
}

TEST_F(LedgerPosTextTest, LongAddressGoesOnTwoLines) {
  Setup_Ary(8) = "서울특별시 중구 세종대로 110";
  Setup_Ary(9) = "3층";
  Spread view, tmp;
  NapIp_Sheet(view, 1);
  NapIpText_Lines(view, tmp, "홍길동", "8001011234567");
  // 43 bytes: broken between words, never inside one
  bool found = false;
  // Stops one row short of the last, because a match reads the row after it. The text up to "110"
  // is 38 bytes; a space and "3" would still fit in 40, but would tear "3층]" apart, so the whole
  // word goes to the next line.
  for (int r = 1; r < tmp.MaxRows(); ++r)
    if (tmp.GetText(r, 1) == Str_CutByte("[소재지 : 서울특별시 중구 세종대로 110", 40)) {
      found = true;
      EXPECT_EQ(tmp.GetText(r + 1, 1), "3층]");
    }
  EXPECT_TRUE(found);
}

TEST_F(LedgerPosTextTest, ReceiptListRowsTotalsAndNoEndCommandWithoutFeed) {
  Spread list, conf;
  NapIp_Sheet(conf, 1);
  // The chart number is what follows the "ChtNo:" prefix, trimmed. The list has no patient of its
  // own, so this and the name are taken from the confirmation sheet.
  conf.SetText(2, 7, "ChtNo:00123 ");
  list.SetMaxCols(9);
  list.SetMaxRows(0);
  // No bytes at all, not even the heading, so a list without rows to print uses no paper.
  EXPECT_TRUE(ReceiptListText_Bytes(list, conf).isEmpty());  // no rows
  list.SetMaxRows(1);
  EXPECT_TRUE(ReceiptListText_Bytes(list, conf).isEmpty());  // one row: nothing
  list.SetMaxRows(3);
  // Amounts come with and without separators, and with both "0" and blank: "5,000" prints as 5000,
  // and zero and blank both leave their column empty.
  const QString rows[3][5] = {{"2026-12-17", "5,000", "1000", "0", ""},
                              {" 합    계 ", "5000", "1000", "", "0"},
                              {" 실수납금 ", "4000", "", "", ""}};
  for (int k = 0; k < 3; ++k) {
    list.SetText(k + 1, 1, rows[k][0]);
    list.SetText(k + 1, 4, rows[k][1]);
    list.SetText(k + 1, 7, rows[k][2]);
    list.SetText(k + 1, 8, rows[k][3]);
    list.SetText(k + 1, 9, rows[k][4]);
  }
  const QByteArray head = "\x13\x1BW1" + CpBytes("챠트번호: 00123") + "\x1BW0\r\n" + "\x13\x1BW1" + CpBytes("수 진 자: 홍길동") +
                          "\x1BW0\r\n" + L(kDash) + L(" 진료일자  수납금액 미수금 환불액 미수입") + L(kDash);
  // The widths are 10 for the date or label, 9 for the amount received and 7 for each of the other
  // three, 40 in all. Empty columns are still padded, hence the 14 spaces for the last two and 21
  // for the last three.
  const QByteArray body = L("2026-12-17     5000   1000" + QString(14, ' ')) + L(kDash) +
                          L(" 합    계      5000   1000" + QString(14, ' ')) + "\x13" +
                          L(" 실수납금      4000" + QString(21, ' '));
  EXPECT_EQ(ReceiptListText_Bytes(list, conf), head + body + Lines(10));
  // With setting 143 blank this list ends after its 10 feed lines without an end command. A number
  // there adds the command and then that many more lines; the first 10 stay.
  Setup_Ary(143) = "3";
  EXPECT_EQ(ReceiptListText_Bytes(list, conf), head + body + Lines(10) + "\x1BP0" + Lines(3));
}

TEST_F(ReceiptPrintTest, PosChoicesSendTheConfirmationAndTheListToTheirPort) {
  Setup_Ary(341) = "\\\\desk\\pos";
  // Declared outside the block so that it outlives the window: the jobs are examined after the
  // window is gone.
  Print_Recorder rec;
  {
    frmList w;
    NapIp_Sheet(*w.YoungSuSpread[0], 2);
    QPalette p = w.FormatPanel[0]->palette();
    p.setColor(QPalette::Window, QColor(80, 120, 200));
    w.FormatPanel[0]->setPalette(p);
    w.SSTab2->setCurrentIndex(0);
    w.PrintComBo->setCurrentIndex(2);
    w.SSCommand3_Click();
    // The list's second click must add nothing, so the one job counted below is the
    // confirmation's.
    w.YoungSuSpread[2]->SetMaxRows(1);
    w.SSTab2->setCurrentIndex(1);
    w.PrintComBo->setCurrentIndex(0);
    w.SSCommand3_Click();  // a list of one row: nothing
  }
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(rec.Jobs()[0].raw);
  EXPECT_EQ(rec.Jobs()[0].port, "\\\\desk\\pos");
  EXPECT_TRUE(rec.Jobs()[0].bytes.startsWith(CpBytes(kEq) + "\r\n" + CpBytes("           진료비 납입 확인서")));
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

TEST_F(LedgerPosTextTest, SimplifiedReceiptFilledAndHandwritten) {
  // With setting 432 blank the representative's name is taken from setting 11.
  Setup_Ary(432) = "";
  Setup_Ary(11) = "김원장";
  // Fixes the short date format, so the expected dates do not depend on the machine's own regional
  // settings.
  Locale_SetShortDate("yyyy-MM-dd");
  Spread v;
  v.SetMaxCols(5);
  v.SetMaxRows(17);
  v.SetText(6, 2, " 홍길동");
  v.SetText(6, 3, "2026-12-17");
  v.SetText(6, 4, "■야간  ㅁ공휴일");
  // The amounts of rows 8 to 14, mixed as they can stand in the sheet: without separators, with
  // them, zero and blank. The print groups them all alike, keeps "0" and leaves the blank one
  // empty.
  const char* amounts[] = {"12340", "0", "30,000", "10000", "", "2340", "12,340"};
  for (int r = 8; r <= 14; ++r) v.SetText(r, 5, amounts[r - 8]);
  v.SetText(15, 3, "123-45-67890");
  v.SetText(15, 5, "큐엘의원");
  v.SetText(16, 3, "서울특별시 중구 세종대로");
  v.SetText(17, 3, " 110 3층");
  // Splitting at the line feed leaves the carriage return on each piece, which is why the expected
  // lines end with "\r".
  auto lines = [](const QByteArray& b) { return b.split('\n'); };
  const QByteArray won = CpBytes(" 원") + "\r";
  auto at = [](const QString& label, const QString& amount) { return CpBytes(label + QString(14 - amount.size(), ' ') + amount + " 원") + "\r"; };

  auto filled = lines(GaniText_Bytes(v, false));
  EXPECT_EQ(filled[1], "\x13" + CpBytes("---- 간이 외래 진료비 계산서.영수증 ----") + "\r");
  // The filled square in the sheet becomes [V] and the empty one [ ]; the mark is carried over,
  // not worked out from the date.
  EXPECT_EQ(filled[5], CpBytes(" 야간(공휴)진료 : [V]야간 [ ]공휴") + "\r");
  EXPECT_EQ(filled[9], at(" 본 인 부 담 금 (1)  : ", "12,340"));
  EXPECT_EQ(filled[10], at(" 비    급    여 (2)  : ", "0"));
  EXPECT_EQ(filled[13], "\x13" + at(" 총수납금액[(1)+(2)] : ", "12,340"));
  EXPECT_EQ(filled[15], at(" 수납 | 현금영수증   : ", ""));  // a blank cell stays blank
  EXPECT_EQ(filled[17], "\x13" + at(" 1+2  |   합  계     : ", "12,340"));
  // The two address cells are joined with no space between them. The text up to "세종대로" is 24
  // bytes, so the cut at 26 falls inside the number: the first line ends in "11" and the next
  // starts with "0 3층". The 14 spaces of that line are the width of the label, and 14 + 26 fills
  // the 40 columns.
  const QString address = "서울특별시 중구 세종대로110 3층";
  EXPECT_EQ(filled[21], CpBytes(" 소  재  지 : " + Str_CutByte(address, 26)) + "\r");
  EXPECT_EQ(filled[22], CpBytes(QString(14, ' ') + Str_MidByte(address, 27, 0)) + "\r");
  EXPECT_EQ(filled[23], CpBytes(" 사업장대표 : 김원장") + "\r");
  EXPECT_EQ(filled[40], CpBytes(" 2026-12-17  요양기관대표자 김원장(인)") + "\r");
  EXPECT_EQ(filled[41], CpBytes(QString(40, '=')) + "\r");

  auto hand = lines(GaniText_Bytes(v, true));
  // The four extra lines are blank ones to leave room for writing: three come before the total
  // line, which moves from 13 to 16, and one follows it. The sum line after them therefore moves
  // from 17 to 21.
  EXPECT_EQ(hand.size(), filled.size() + 4);
  EXPECT_EQ(hand[9], CpBytes(" 본 인 부 담 금 (1)  : " + QString(14, ' ') + " 원") + "\r");
  EXPECT_EQ(hand[10], "\r");
  EXPECT_EQ(hand[16], "\x13" + CpBytes(" 총수납금액[(1)+(2)] : " + QString(14, ' ') + " 원") + "\r");
  EXPECT_EQ(hand[17], "\r");
  // Handwritten, the payment part loses the currency word as well as the amount, while the lines
  // above it keep the word.
  EXPECT_EQ(hand[21], CpBytes(" 1+2  |   합  계     : ") + "\r");
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

TEST_F(ReceiptPrintTest, FormTwoWithSetting470SendsTheLabelPageWhateverThePort) {
  // The spaces around the printer's name must not keep it from being recognised.
  Setup_Ary(470) = " SRP-770 ";
  Setup_Ary(11) = "김원장";
  auto sim = std::make_unique<Srp770Sim>();
  // Srp770_Set takes over ownership of the simulator; this plain pointer stays valid only until
  // the simulator is taken out at the end of the test.
  Srp770Sim* srp = sim.get();
  Srp770_Set(std::move(sim));
  frmList w;
  Spread& v = *w.YoungSuSpread[3];
  v.SetMaxCols(5);
  v.SetMaxRows(17);
  v.SetText(6, 2, "홍길동");
  v.SetText(6, 3, "2026-12-16~2026-12-17");
  v.SetText(8, 5, "12340");
  v.SetText(16, 3, "서울 중구");
  v.SetText(17, 3, "1번지");
  w.FormatPanel_Click(2);
  w.SSTab2->setCurrentIndex(0);
  // Index 2 would otherwise send raw text to the receipt port. For this form setting 470 goes
  // first, so the recorder must stay empty.
  w.PrintComBo->setCurrentIndex(2);
  Print_Recorder rec;
  w.SSCommand3_Click();  // not installed: told, nothing sent
  EXPECT_EQ(script_->Messages(), QStringList{"SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요."});
  EXPECT_TRUE(srp->Pages().empty());

  // The same window prints once the driver is there, so the failure before it is not remembered.
  srp->Install("SRP-770");
  w.SSCommand3_Click();
  ASSERT_EQ(srp->Pages().size(), 1u);
  EXPECT_TRUE(rec.Jobs().empty());  // the port is not used
  const QByteArray page = srp->Pages()[0].bytes;
  // Looks for a whole label command: the position and font part, the text in quotes in code page
  // 949, and the carriage return. A wrong padding inside the quotes therefore fails too.
  auto has = [&page](const QString& head, const QString& text) {
    return page.contains(head.toLatin1() + "'" + Cp949_Encode(text) + "'\r");
  };
  // A range is shortened to two-digit years without dashes: 6 + 1 + 6 = 13 characters, exactly the
  // width of the field. A single date has 10 and needs no shortening.
  EXPECT_TRUE(has("T282,200,3,1,1,0,0,N,N,", Str_CenterPad("261216~261217", 13)));
  EXPECT_TRUE(has("T589,306,2,1,1,0,0,N,N,", Str_RightAlign("12,340", 11)));
  EXPECT_TRUE(has("T179,707,a,1,1,0,0,N,B,", Str_CutByte("서울 중구1번지", 36)));
  EXPECT_TRUE(has("T632,711,a,1,2,0,0,N,B,", "김원장"));  // setting 432 empty
  EXPECT_TRUE(page.contains("T589,576,2,1,1,0,0,N,N,"));
  EXPECT_TRUE(page.endsWith("P1\r") || page.contains("P1\r"));

  // handwritten: empty quoted amounts and no payment lines; a single date stays as it is
  v.SetText(6, 3, "2026-12-17");
  w.ChkSugi->setChecked(true);
  w.SSCommand3_Click();
  ASSERT_EQ(srp->Pages().size(), 2u);
  const QByteArray hand = srp->Pages()[1].bytes;
  // The quotes are empty here, not filled with 11 spaces as a right-aligned blank would be.
  EXPECT_TRUE(hand.contains("T589,306,2,1,1,0,0,N,N,''\r"));
  EXPECT_FALSE(hand.contains("T589,576,"));
  EXPECT_TRUE(hand.contains("T282,200,3,1,1,0,0,N,N,'" + Cp949_Encode(Str_CenterPad("2026-12-17", 13)) + "'\r"));
  // Takes the simulator out so that later tests do not print into it; srp must not be used after
  // this.
  Srp770_Set(nullptr);
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

TEST_F(LedgerPosTextTest, ShareLedgerCutsToTensAndCountsOnlyVisitsWithShare) {
  // the ledger as the window lays it out, its cells by the names of its columns
  Spread g;
  // The columns are laid out before the cells are written, because the test addresses them by the
  // LedCol names.
  Ledger_Design(g);
  g.SetMaxRows(5);
  // Each share is cut to tens before it is added: 1,234 gives 1230 and 5678 gives 5670, together
  // 6900. Cutting the sum 6912 instead would give 6910. The visit with a blank share is neither
  // listed nor counted, so the count is 2.
  const QString rows[3][3] = {{"00123", "홍길동", "1,234"}, {"00200", "김철수", ""}, {"00300", "이영희", "5678"}};
  for (int k = 0; k < 3; ++k) {
    g.SetText(kLedgerFirstRow + k, LedCol::Date, "2026-12-17");
    g.SetText(kLedgerFirstRow + k, LedCol::ChartNo, rows[k][0]);
    g.SetText(kLedgerFirstRow + k, LedCol::Name, rows[k][1]);
    g.SetText(kLedgerFirstRow + k, LedCol::Share, rows[k][2]);
    g.SetText(kLedgerFirstRow + k, LedCol::Claim, "99990");  // a neighbour column is never summed
  }
  Setup_Ary(199) = "3";  // this print ends with the character "0" all the same
  const QString d30(30, '-');
  // The ten feed lines at the end each hold a space, unlike the bare line ends of the other
  // prints.
  const QByteArray want = L("2026-12-01~2026-12-17 수납List") + L(d30) + L("  챠트번호    성명    본인부담") + L(d30) +
                          L("00123         홍길동      1230") + L("00300         이영희      5670") + L(d30) +
                          L("총인원수:    2   합계:    6900") + L(" ").repeated(10) + "\x1BP0";
  EXPECT_EQ(ShareLedger_Bytes(g, "2026-12-01", "2026-12-17"), want);
}

TEST_F(LedgerPosTextTest, LedgerListPortBySettings) {
  const struct {
    const char *s139, *s194, *s352, *s341, *port;
  } cases[] = {
      {"", "", "", "", "LPT1."},          {"2", "", "", "", "LPT2."},         {"5", "", "", "COM3", "COM3"},
      {"2", "", "", "\\\\pc\\pos", "\\\\pc\\pos"}, {"9", "1", "2", "", "LPT1."}, {"9", "0", "5", "", "LPT2."},
      {"9", "", "1", "", "LPT1."},
  };
  // Each case sets all four settings, so nothing carries over from the one before. A port in
  // setting 341 goes before the number in 139, as "2" with a port shows. With 139 at "9" the
  // choice falls to 194 and 352.
  for (const auto& c : cases) {
    Setup_Ary(139) = c.s139;
    Setup_Ary(194) = c.s194;
    Setup_Ary(352) = c.s352;
    Setup_Ary(341) = c.s341;
    EXPECT_EQ(LedgerList_Port(), c.port) << c.s139 << "/" << c.s194 << "/" << c.s352;
  }
  // These three are not among the codes that the fixture puts back, so they are emptied here; 341
  // is left to TearDown.
  for (int code : {139, 194, 352}) Setup_Ary(code) = "";
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

TEST_F(LedgerPosTextTest, ReceiptListOfOneVisitOnTheReceiptPrinter) {
  Spread g, list;
  g.SetMaxCols(21);
  // The visit in row 5 lies behind the blank row and must not be reached: the list has one visit
  // and its two total rows, 3 in all.
  g.SetMaxRows(5);  // row 4 blank: the walk stops there
  g.SetText(3, 1, "2026-12-17");
  g.SetText(3, 2, "00123");
  g.SetText(3, 3, "홍길동");
  g.SetText(3, 6, "5,000");
  g.SetText(3, 10, "1000");
  g.SetText(3, 11, "0");
  g.SetText(3, 18, "2000");
  g.SetText(3, 20, "09:30");
  g.SetText(5, 1, "2026-12-18");

  Setup_Ary(231) = "";
  ReceiptList_Fill(g, list);
  ASSERT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(list.GetText(1, 3), "00123");
  EXPECT_EQ(list.GetText(1, 15), "");
  EXPECT_EQ(list.GetText(1, 17), "");
  EXPECT_EQ(list.GetText(2, 1), " 합    계 ");
  EXPECT_EQ(list.GetText(2, 15), "");
  EXPECT_EQ(list.GetText(3, 4), "4000");  // 5000 received - 1000 receivable

  Setup_Ary(231) = "NO";
  // Filled into the same sheet again: the row count stays 3, so a fill replaces the old rows and
  // does not add to them. With "NO" columns 15 and 17 get their values, and the labels of the
  // total rows move from column 1 to column 2.
  ReceiptList_Fill(g, list);
  ASSERT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(list.GetText(1, 15), "2000");
  EXPECT_EQ(list.GetText(1, 17), "  2026-12-17 09:30");
  EXPECT_EQ(list.GetText(2, 2), " 합    계 ");
  EXPECT_EQ(list.GetText(2, 15), "2000");
  EXPECT_EQ(list.GetText(3, 2), " 실수납금 ");
  Setup_Ary(231) = "";

  // Here the name stands where the other list print has the date, the labels are trimmed, and
  // empty columns at the end of a line are not padded.
  const QByteArray want = L("2026-12-17~2026-12-17 수납List") + L(kDash) + L(" 성    명  수납금액 미수금 환불액 미수입") +
                          L(kDash) + L("홍길동         5000   1000") + L(kDash) + L("합    계      5000   1000") +
                          "\x13" + L("실수납금      4000") + Lines(5) + "\x1BP0";
  // Compared as hex, so that a difference in control bytes or Korean text can be read in the
  // failure message.
  EXPECT_EQ(QString::fromLatin1(ReceiptListPos_Bytes(list, "2026-12-17", "2026-12-17").toHex(' ')).toStdString(), QString::fromLatin1(want.toHex(' ')).toStdString());
  // The number in 143 adds its lines after the end command; the five lines before it stay.
  Setup_Ary(143) = "2";
  EXPECT_EQ(ReceiptListPos_Bytes(list, "2026-12-17", "2026-12-17"), want + Lines(2));
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

TEST(GridPrintDocument, HeaderFooterCodesMarginsAndPages) {
  Spread g;
  g.SetMaxCols(3);
  // 80 rows are more than one landscape page holds, so the footer's page number can be checked on
  // two pages.
  g.SetMaxRows(80);
  g.SetColHidden(2, true);
  for (int r = 1; r <= 80; ++r) g.SetText(r, 1, QString("row%1").arg(r));
  g.SetText(1, 2, "hidden");
  GridPrint p;
  p.orientation = QPageLayout::Landscape;
  p.topMargin = 1200;
  p.leftMargin = 600;
  // The codes for font size, position and line end must act without being printed. The space
  // before the first code is text, however, and stays in front of the chart number.
  p.header = " /fz\"14\"/c챠트번호: 00123/n";
  p.footer = " /fz\"14\"/p/n";
  const PageDocument doc = Grid_PrintDocument(g, p);
  EXPECT_EQ(doc.Orientation(), QPageLayout::Landscape);
  ASSERT_GE(doc.PageCount(), 2);
  bool header = false, hidden = false, firstRow = false, lastRow = false;
  std::set<QString> footers;
  for (const PrintStep& s : doc.Texts()) {
    if (s.text == " 챠트번호: 00123") {
      header = true;
      EXPECT_EQ(s.font.size, 14);
      EXPECT_DOUBLE_EQ(s.y, 1200);
    }
    hidden = hidden || s.text == "hidden";
    if (s.text == "row1") {
      firstRow = true;
      EXPECT_GE(s.x, 600 + 600);  // after the row headings
    }
    lastRow = lastRow || s.text == "row80";
    // A footer counts only if it names its own page and has the footer's 14 points, so other plain
    // numbers on the page, such as row numbers in the grid's own font, are not taken for it.
    if (s.text.trimmed() == QString::number(s.page) && s.font.size == 14) footers.insert(s.text.trimmed());
  }
  EXPECT_TRUE(header);
  EXPECT_FALSE(hidden);
  EXPECT_TRUE(firstRow);
  EXPECT_TRUE(lastRow);
  EXPECT_TRUE(footers.count("1") && footers.count("2"));
}

TEST_F(ReceiptPrintTest, ReceiptListTabPrintsTheGridOnWindowsAndNothingOfOneRowOnPos) {
  frmList w;
  Spread& list = *w.YoungSuSpread[2];
  list.SetMaxCols(17);
  list.SetMaxRows(1);
  list.SetText(1, 1, "2026-12-17");
  w.SSTab2->setCurrentIndex(1);
  Print_Recorder rec;
  // The same list of one row on both printers: the receipt printer gets nothing, while the Windows
  // printer prints the grid as it stands.
  w.PrintComBo->setCurrentIndex(0);
  w.SSCommand3_Click();
  EXPECT_TRUE(rec.Jobs().empty());
  w.PrintComBo->setCurrentIndex(1);
  w.SSCommand3_Click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_FALSE(rec.Jobs()[0].raw);
  EXPECT_EQ(rec.Jobs()[0].doc.Orientation(), QPageLayout::Landscape);
  EXPECT_TRUE(Has(rec.Jobs()[0].doc, "2026-12-17"));
}

}  // namespace qel::test::receipt_print_test

namespace qel::test::receipt_print_test {

// The ledger's receipt list on the Windows printer, as "출  력" and the receipt tab print it: every
// column on the paper, headings over their own columns, no text under 7 points, whichever columns
// the settings show.
TEST_F(ReceiptPrintTest, ReceiptListFitsItsPaper) {
  struct Case {
    const char* s231;
    const char* s579;
    bool tab;
  } const cases[] = {{"NO", "", false}, {"NO", "YES", false}, {"YES", "", false}, {"", "", false}, {"NO", "", true}};
  for (const Case& k : cases) {
    SCOPED_TRACE(std::string(k.s231) + "/" + k.s579 + (k.tab ? " tab" : " 출력"));
    Setup_Ary(231) = k.s231;
    Setup_Ary(579) = k.s579;
    frmList w;
    w.Is_Activated = true;
    Spread& ledger = *w.ListSpread[1];
    // two visits of large amounts in every amount column
    ledger.SetMaxRows(4);
    for (int r = 3; r <= 4; ++r) {
      ledger.SetText(r, 1, "2026-12-17");
      ledger.SetText(r, 2, QString("10234%1").arg(r));
      ledger.SetText(r, 3, "남궁민수");
      // Two visits of 12,345,678 add up to 24691356, the figure looked for at the end. The widest
      // amounts are used because narrow ones would fit in any column.
      for (int c = 6; c <= 18; ++c) ledger.SetText(r, c, "12,345,678");
      // Comes after the loop, which has just filled column 9 as well.
      ledger.SetText(r, 9, "0");
      ledger.SetText(r, 19, "11");
      ledger.SetText(r, 20, "10:30");
    }
    Print_Recorder rec;
    // Two ways to the same paper: the receipt tab needs the list filled first, while the ledger's
    // own print button is given No for the question it asks and has to fill the list itself.
    if (k.tab) {
      w.YoungSu_Fill(1);
      w.SSTab2->setCurrentIndex(1);
      w.PrintComBo->setCurrentIndex(1);
      w.SSCommand3_Click();
    } else {
      w.CboPrint->setCurrentIndex(0);
      script_->Answer(vbNo);
      w.SSCommand4_Click();
    }
    ASSERT_EQ(rec.Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
    const PageDocument& doc = rec.Jobs()[0].doc;
    EXPECT_EQ(Print_FitFaults(doc, 7).join("\n").toStdString(), "");
    // every shown heading and the totals are printed
    const Spread& list = *w.YoungSuSpread[2];
    for (int c = 1; c <= 16; ++c) {
      if (list.ColHidden(c)) continue;
      QString printed;
      // A heading may be broken over several text steps, so pieces of it are accepted. Blank steps
      // are left out, because an empty text is contained in every heading and would let a missing
      // one pass.
      for (const PrintStep& st : doc.Texts())
        if (list.GetText(0, c).contains(st.text.trimmed()) && !st.text.trimmed().isEmpty()) printed += st.text.trimmed();
      EXPECT_FALSE(printed.isEmpty()) << list.GetText(0, c).toStdString();
    }
    QStringList all;
    for (const PrintStep& st : doc.Texts()) all << st.text;
    EXPECT_TRUE(all.contains("24691356")) << all.join("|").toStdString();
  }
}

}  // namespace qel::test::receipt_print_test
