// The receipt panel's print command (which printer, which document, which copies) and the payment
// confirmation's page drawing.
#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QTabWidget>

#include "core/settings.h"
#include "desk/ledger/frm_list.h"
#include "desk/print/class_dmx_sub.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "tests/desk/ledger_fixture.h"

namespace qel::test {
namespace {

// A payment confirmation sheet of n line rows (rows 9 on) and its foot (M - 10 to M - 6).
void NapIp_Sheet(Spread& s, int lines) {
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
  s.SetText(m - 10, 4, "1234567");
  s.SetText(m - 10, 7, "0");
  s.SetText(m - 9, 3, "123-45-67890");
  s.SetText(m - 9, 6, "큐엘의원");
  s.SetText(m - 9, 9, "5000");
  s.SetText(m - 8, 3, "서울시 중구");
  s.SetText(m - 8, 7, "김의사");
  s.SetText(m - 6, 4, "2026년 12월 17일");
}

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

}  // namespace

TEST(NapIpDrawing, PagesOfFiftyThreeLinesEachWithFrameTotalsAndParticulars) {
  Spread none;
  none.SetMaxCols(9);
  none.SetMaxRows(19);  // no line row
  EXPECT_TRUE(NapIp_Documents(none, 0, 0).empty());

  Spread one;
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
  EXPECT_TRUE(Has(pages[1], "진료비 납입 확인서(2/2)"));
  EXPECT_EQ(Count(pages[1], "2026-12-17"), 1);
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
  EXPECT_EQ(NapIp_Amount(""), QString(12, ' '));
  EXPECT_EQ(NapIp_Amount("0"), QString(11, ' ') + "0");
  EXPECT_EQ(NapIp_Amount("12,340 "), "      12,340");
  Spread s;
  NapIp_Sheet(s, 1);
  const PageDocument at0 = NapIp_Documents(s, 0, 0).at(0);
  const PageDocument moved = NapIp_Documents(s, 3, 2).at(0);
  ASSERT_EQ(at0.Steps().size(), moved.Steps().size());
  for (size_t i = 0; i < at0.Steps().size(); ++i) {
    EXPECT_DOUBLE_EQ(moved.Steps()[i].x - at0.Steps()[i].x, 3 * kTwipsPerCharX);
    EXPECT_DOUBLE_EQ(moved.Steps()[i].y - at0.Steps()[i].y, 2 * kTwipsPerCharY);
  }
  // the zero total of column 7 prints as "0", the blank ones as spaces
  EXPECT_TRUE(Has(at0, QString(11, ' ') + "0"));
  EXPECT_TRUE(Has(at0, QString(12, ' ')));
}

class ReceiptPrintTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    FrmList_Hooks = FrmListHooks{};
  }
  static void Blue(QLabel* l) {
    QPalette p = l->palette();
    p.setColor(QPalette::Window, QColor(80, 120, 200));
    l->setPalette(p);
  }
};

TEST_F(ReceiptPrintTest, IndexEightPrintsNothingOnAnyTab) {
  frmList w;
  NapIp_Sheet(*w.YoungSuSpread[0], 2);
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
  Blue(w.FormatPanel[2]);
  w.PrintComBo->setCurrentIndex(1);
  w.SSTab2->setCurrentIndex(0);
  Print_Recorder rec;
  w.SSCommand3_Click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(Has(rec.Jobs()[0].doc, "진료비 납입 확인서"));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ReceiptPrintTest, FullReceiptCopiesByCheck4AndTheTitleCellEmptiedAfter) {
  for (bool supplier : {false, true}) {
    frmList w;
    w.Spyswe->SetMaxRows(40);
    w.Spyswe->SetMaxCols(9);
    w.PrintComBo->setCurrentIndex(3);
    w.SSTab2->setCurrentIndex(2);
    w.YoungSuComBo->setCurrentIndex(0);
    w.Check4->setChecked(supplier);
    Print_Recorder rec;
    w.SSCommand3_Click();
    ASSERT_EQ(rec.Jobs().size(), supplier ? 2u : 1u);
    EXPECT_TRUE(Has(rec.Jobs()[0].doc, "외래 진료비 계산서ㆍ영수증(공급받는자용)"));
    if (supplier) EXPECT_TRUE(Has(rec.Jobs()[1].doc, "외래 진료비 계산서ㆍ영수증(공급자용)"));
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
  rec.FailWith("영수증 프린터에 용지가 없습니다.");
  w.SSCommand3_Click();
  EXPECT_EQ(script_->Messages(), QStringList{"영수증 프린터에 용지가 없습니다."});
}

TEST(ReceiptPrintPort, IndexTwoUsesSetting341OrLpt2) {
  const QString kept = Setup_Ary(341);
  Setup_Ary(341) = "";
  EXPECT_EQ(ReceiptPrint_Port(2), "LPT2.");
  Setup_Ary(341) = " \\\\desk\\pos ";
  EXPECT_EQ(ReceiptPrint_Port(2), "\\\\desk\\pos");
  Setup_Ary(341) = kept;
  for (int i : {0, 4, 6}) EXPECT_EQ(ReceiptPrint_Port(i), "LPT1.");
  for (int i : {1, 3, 5, 7, 8, -1}) EXPECT_EQ(ReceiptPrint_Port(i), "");
}

}  // namespace qel::test
