// The settlement window: the desk rules of the amount due, its first activation over a priced visit,
// the visit's list row with its day number and mirror, the same-day difference and the drug-review
// note lines.
#include <shapefil.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QTest>
#include <QThread>
#include <QTimer>

#include "core/paths.h"
#include "desk/settlement/desk_rules.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/list_write.h"
#include "desk/settlement/price_model.h"
#include "desk/settlement/same_day.h"
#include "fee/fee_window.h"
#include "fee/hang_table.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "services/insurer_lookups.h"
#include "tests/desk/settle_fixture.h"

namespace qel::test {
namespace {

// ---- the desk rules ---------------------------------------------------------------------------

struct RuleCase {
  const char* mode;   // setting 144
  bool roundApply;
  double share, nonCovered;
  int64_t support;
  int64_t expected;
};

TEST_F(SettleTest, RoundingModesCutAndRoundAsTheirLabelsSay) {
  const RuleCase cases[] = {
      {"00.조건없음", true, 1251, 0, 0, 1251},
      {"01.100원 단위 절사", true, 1299, 0, 0, 1200},
      {"02.100원 단위 절상", true, 1201, 0, 0, 1300},
      {"02.100원 단위 절상", true, 1200, 0, 0, 1200},
      {"03.100원 단위 반올림", true, 1250, 0, 0, 1200},
      {"03.100원 단위 반올림", true, 1350, 0, 0, 1400},
      {"03.100원 단위 반올림", true, 1251, 0, 0, 1300},
      {"04.10원 단위 절사", true, 1299, 0, 0, 1290},
      {"05.10원 단위 절상", true, 1291, 0, 0, 1300},
      {"06.10원 단위 반올림", true, 1245, 0, 0, 1240},
      {"06.10원 단위 반올림", true, 1255, 0, 0, 1260},
      {"07.500원 단위 절사", true, 1499, 0, 0, 1000},
      {"08.500원 단위 절상", true, 1001, 0, 0, 1500},
      {"09.500원 단위 반올림", true, 1250, 0, 0, 1000},
      {"09.500원 단위 반올림", true, 1750, 0, 0, 2000},
      {"11.50원 단위 절사", true, 1249, 0, 0, 1200},
      {"12.50원 단위 절상", true, 1201, 0, 0, 1250},
      {"13.50원 단위 반올림", true, 1225, 0, 0, 1200},
      {"13.50원 단위 반올림", true, 1275, 0, 0, 1300},
      {"99", true, 1251, 0, 0, 1251},
      // a support above the share: "up" cuts toward zero
      {"02.100원 단위 절상", true, 1000, 0, 2250, -1200},
      {"01.100원 단위 절사", true, 1000, 0, 2250, -1200},
      // without the desk rounding, modes other than 10 leave the amount
      {"03.100원 단위 반올림", false, 1251, 0, 0, 1251},
      {"12.50원 단위 절상", false, 1201, 0, 0, 1201},
      // the share's whole part, then the non-covered amount, halves to even
      {"00.조건없음", true, 1234.9, 100.5, 0, 1334},
      {"00.조건없음", true, 1234.9, 101.5, 0, 1336},
  };
  for (const RuleCase& c : cases) {
    Setup_Ary(144) = QString::fromUtf8(c.mode);
    DeskRuleInput in;
    in.Share = float(c.share);
    in.NonCovered = float(c.nonCovered);
    in.Support = Currency::FromWon(c.support);
    in.RoundApply = c.roundApply;
    in.VisitKind = 1;
    in.VisitDate = "20261217";
    EXPECT_EQ(Desk_AmountDue(in), c.expected) << c.mode << " " << c.share << " " << c.support;
  }
  // All totals 0: no mode changes 0.
  for (int mode = 0; mode <= 13; ++mode) {
    Setup_Ary(144) = QString::number(mode).rightJustified(2, '0');
    EXPECT_EQ(Desk_AmountDue(DeskRuleInput{}), 0) << mode;
  }
}

TEST_F(SettleTest, PrescriptionDayAmountsOfMode10) {
  Setup_Ary(144) = "10.처방일수로 수납액산정";
  Setup_Ary(281) = "3000,1000";
  Setup_Ary(282) = "5000";
  Setup_Ary(283) = "0";
  Setup_Ary(284) = "9000";
  DeskRuleInput in;
  in.Share = 2750;
  in.NonCovered = 1250;
  in.RoundApply = false;  // mode 10 applies whatever the desk rounding says
  in.VisitKind = 1;
  in.VisitDate = "20261217";
  in.FeeGrid = fee_.get();
  Setup_Ary(324) = "00.산정안함";

  fee_->SetText(14, 3, "1");
  in.ConsultKind = 1;  // a first visit: A + B
  EXPECT_EQ(Desk_AmountDue(in), 4000);
  in.ConsultKind = 4;  // a return visit: A
  EXPECT_EQ(Desk_AmountDue(in), 3000);

  // Row 14 empty: the band found among ZX items 1 to 18 of price set 2 by row 16, column 5.
  fee_->SetText(14, 3, "0");
  Rate(1, 0, 6000);
  Rate(2, 0, 7000);
  fee_->SetText(16, 5, "7000");
  EXPECT_EQ(Desk_RxDays(fee_.get(), "20261217"), 2);
  EXPECT_EQ(Desk_AmountDue(in), 5000);
  fee_->SetText(16, 5, "7001");  // no item matches: 0 days, setting 281
  EXPECT_EQ(Desk_AmountDue(in), 3000);

  // 3 days: setting 283 holds 0, the amount stays (share + non-covered).
  fee_->SetText(14, 3, "3");
  EXPECT_EQ(Desk_AmountDue(in), 4000);
  fee_->SetText(14, 3, "12");
  EXPECT_EQ(Desk_AmountDue(in), 9000);
  fee_->SetText(14, 3, "-2");
  EXPECT_EQ(Desk_AmountDue(in), 9000);

  // Setting 324 adds the non-covered amount to a day amount: by modes 1 to 9, or unrounded.
  fee_->SetText(14, 3, "2");
  Setup_Ary(324) = "03.100원 단위 반올림";
  EXPECT_EQ(Desk_AmountDue(in), 5000 + 1200);
  Setup_Ary(324) = "02";
  EXPECT_EQ(Desk_AmountDue(in), 5000 + 1300);
  Setup_Ary(324) = "10.조건없음";
  EXPECT_EQ(Desk_AmountDue(in), 5000 + 1250);

  // Other visit kinds keep their amount.
  in.VisitKind = 2;
  EXPECT_EQ(Desk_AmountDue(in), 4000);
}

TEST_F(SettleTest, CatholicMutualAidAndGeneralPercentage) {
  Rate(39, 2000);
  Setup_Ary(144) = "03";
  DeskRuleInput in;
  in.Share = 4000;
  in.NonCovered = 520;
  in.RoundApply = true;
  in.VisitKind = 1;
  in.SpecialCase = 6;
  in.VisitDate = "20261217";
  EXPECT_EQ(Desk_AmountDue(in), 4500);  // no mutual-aid number: share + non-covered, rounded
  Setup_Ary(278) = "12345";
  EXPECT_EQ(Desk_AmountDue(in), 2500);  // 2,000 + 520, to the 100
  in.VisitKind = 3;
  EXPECT_EQ(Desk_AmountDue(in), 2500);
  in.VisitKind = 2;
  EXPECT_EQ(Desk_AmountDue(in), 4500);

  Setup_Ary(326) = "50";
  in.SpecialCase = 0;
  in.VisitKind = 0;
  in.Share = 10000;
  in.NonCovered = 0;
  EXPECT_EQ(Desk_AmountDue(in), 5000);
  in.VisitKind = 6;
  EXPECT_EQ(Desk_AmountDue(in), 5000);
  in.VisitKind = 1;
  EXPECT_EQ(Desk_AmountDue(in), 10000);
}

TEST(SettleLookups, CoPaymentKindTextsAndOutsidePrescriptionRule) {
  EXPECT_EQ(SbrdnType_Text("NULL"), "자격조회 기록이 없습니다(의료급여 1종 환자의 외래진료)");
  EXPECT_EQ(SbrdnType_Text("B006"), "선택의료급여기관에서 의뢰되어 재의뢰된 자(1.2종)");
  EXPECT_EQ(SbrdnType_Text("m001"), "");
  EXPECT_EQ(SbrdnType_Text("M011"), "");
}

// ---- the window's first activation -------------------------------------------------------------

class PriceWindow : public SettleTest {
 public:
  std::unique_ptr<frmPrice> Open() {
    auto w = std::make_unique<frmPrice>(chart_);
    w->Form_Activate();
    return w;
  }
  static QString Amount(const frmPrice& w, int row) { return w.InPriceSpread->GetText(row, 2); }
};

TEST_F(PriceWindow, TotalsAmountDueAndHistoryNewestFirst) {
  Setup_Ary(144) = "03";
  Totals(25000, 17500, 7530, 1000);
  History(1, "2026-11-02", 3000);
  History(2, "2026-12-01", 4000);
  History(3, "2026-12-17", 2000, 500);
  auto w = Open();
  EXPECT_FALSE(closeSw_);
  EXPECT_EQ(Amount(*w, 1), "25000");
  EXPECT_EQ(Amount(*w, 2), "17500");
  EXPECT_EQ(Amount(*w, 3), "7530");
  EXPECT_EQ(Amount(*w, 4), "1000");
  EXPECT_EQ(Amount(*w, 5), "6500");  // 8,500 due, less the 2,000 the visit's own row paid
  EXPECT_EQ(w->Paid, 2000);
  EXPECT_EQ(w->InPriceSpread->GetText(7, 1), "2026-12-17");
  EXPECT_EQ(w->InPriceSpread->GetText(7, 2), "2000");
  EXPECT_EQ(w->InPriceSpread->GetText(9, 1), "2026-11-02");
  EXPECT_TRUE(w->InPriceSpread->GetText(10, 1).isEmpty());
  EXPECT_EQ(w->InPriceSpread->ActiveRow(), 5);
  EXPECT_EQ(w->windowTitle(), "Calc");
  EXPECT_TRUE(Ps_NoteLines.isEmpty());

  // A second activation changes nothing.
  w->InPriceSpread->SetText(5, 2, "7000");
  Totals(1, 1, 1, 1);
  w->Form_Activate();
  EXPECT_EQ(Amount(*w, 5), "7000");
  EXPECT_EQ(Amount(*w, 1), "25000");
}

TEST_F(PriceWindow, OutstandingPanelTakesTheVisitDiscount) {
  Setup_Ary(290) = "YES";
  Setup_Ary(19) = "2026";
  chart_.DcRate = 0.1f;
  Totals(20000, 14000, 6000, 0);
  Insert_Row(List2026(), "list", {{"Key", "20261101100"}, {"code", "100"}, {"YMD", "20261101"}, {"MPrice", 3000},
                                  {"IPrice", 500}, {"Dc", 200}});
  auto w = Open();
  EXPECT_EQ(w->Spms->GetText(1, 5), "2300");
  EXPECT_EQ(w->Spms->GetText(3, 1), "6000");
  EXPECT_EQ(w->Spms->GetText(3, 4), "600");  // the patient's rate
  EXPECT_EQ(w->Spms->GetText(3, 5), "5400");
  EXPECT_EQ(w->Measures.SpmsTop, 3210);
  // The cashier's unpaid part: the amount to receive follows.
  w->Spms->SetText(3, 2, "1000");
  emit w->Spms->Change(2, 3);
  EXPECT_EQ(w->Spms->GetText(3, 5), "4400");

  History(1, "2026-12-17", 0, 700);
  auto w2 = Open();
  EXPECT_EQ(w2->Spms->GetText(3, 4), "700");  // the visit date's recorded discount
  EXPECT_EQ(w2->Spms->GetText(3, 5), "5300");
}

TEST_F(PriceWindow, ProgrammeDeductionAndEligibilityTooltip) {
  Totals(20000, 14000, 6000, 0);
  ASSERT_TRUE(Create_GoDangResult(Db_Folder));
  Insert_Row(Db_Folder + "\\GoDangResult.mdb", "GoDangResult", {{"Code", "100"}, {"Ymd", "20261217"}, {"retAmt", 9000}});
  GoDang_ProcInfoHook = [](Class_GoDang& g) { g.isGoDang = true; };
  chart_.EligType = "NULL";
  auto w = Open();
  GoDang_ProcInfoHook = [](Class_GoDang&) {};
  EXPECT_EQ(Amount(*w, 5), "0");
  EXPECT_EQ(w->InPriceView->toolTip(), "고혈압 당뇨 차감액이 적용되었습니다. (9000원)\r\n\r\n"
                                       "자격조회 기록이 없습니다(의료급여 1종 환자의 외래진료)");
  EXPECT_TRUE(script_->Shown().empty());  // a stored result: no submit window

  // A qualifying visit without a stored result opens the submit window with the visit.
  GoDang_ProcInfoHook = [](Class_GoDang& g) { g.isGoDang = true; };
  QStringList submits;
  GoDang_SubmitShow = [&](const QString& chartNo, const QString& ymd, const QString&) { submits << chartNo + " " + ymd; };
  chart_.ChartNo = "200";
  auto w2 = Open();
  GoDang_ProcInfoHook = [](Class_GoDang&) {};
  GoDang_SubmitShow = nullptr;
  EXPECT_EQ(Amount(*w2, 5), "6000");
  EXPECT_TRUE(script_->Messages().isEmpty());
  ASSERT_EQ(submits.size(), 1);
  EXPECT_TRUE(submits[0].startsWith("200 ")) << submits[0].toStdString();
}

TEST_F(PriceWindow, ReferralCodeOfMedicalAidPatientsFromM3Trans) {
  Setup_Ary(571) = "ARS사용";
  chart_.VisitKind = 2;
  ASSERT_TRUE(Create_M3Trans(Db_Folder));
  Insert_Row(Db_Folder + "\\M3Trans.mdb", "M3trans", {{"Code", "100"}, {"Ymd", "20261217"}, {"ReqSbrdnType", "b006"}});
  auto w = Open();
  EXPECT_TRUE(w->Referral);
  EXPECT_EQ(w->BonBuDamCombo->currentIndex(), 2);
  EXPECT_EQ(w->Measures.SbrdnTop, 3120);
  EXPECT_EQ(M3Trans_ReferralKind("100", "20261218"), 0);
  // An insured outpatient never gets the panel.
  chart_.VisitKind = 1;
  auto w2 = Open();
  EXPECT_FALSE(w2->Referral);
  EXPECT_EQ(w2->BonBuDamCombo->currentIndex(), 0);
  EXPECT_EQ(w2->Measures.SbrdnTop, 20000);
}

TEST_F(PriceWindow, RegistrationKindCaptionsAndNotes) {
  Totals(20000, 14000, 6000, 0, 3000);
  chart_.RegKind = 2;
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "Calc   ( 희귀난치성질환지원대상자  지원금 : 3000원 )");
  EXPECT_EQ(Ps_NoteLines, QStringList{"[희귀난치성질환지원대상자]"});
  EXPECT_EQ(Amount(*w, 5), "3000");
  chart_.RegKind = 3;
  auto w2 = Open();
  EXPECT_EQ(w2->windowTitle(), "Calc   ( 차상위본인부담경감대상자 )");
  EXPECT_EQ(Ps_NoteLines, QStringList{"[차상위본인부담경감대상자]"});
}

TEST_F(PriceWindow, LoadingHidesAmountsAndSetsTheReceiptChoices) {
  Setup_Ary(153) = "3.전부 보이지 않기.";
  Setup_Ary(139) = "04";
  Setup_Ary(352) = "09";
  Setup_Ary(140) = "3.Pos,일반 Printer에 영수증발급";
  frmPrice w(chart_);
  EXPECT_EQ(w.InPriceSpread->Format(3, 2).foreColor, w.InPriceSpread->Format(3, 2).backColor);
  EXPECT_EQ(w.InPriceSpread->Format(120, 1).foreColor, w.InPriceSpread->Format(120, 1).backColor);
  EXPECT_EQ(w.PrintComBo->currentText(), "4.LPT1:Pos LPT2:일반");
  EXPECT_EQ(w.ComboCbPrint->currentText(), "9.출력안함");
  EXPECT_TRUE(w.PosCheck->isChecked());
  EXPECT_TRUE(w.PrtCheck->isChecked());
  EXPECT_FALSE(w.PriceCheck->isChecked());
  EXPECT_EQ(w.BonBuDamCombo->count(), 3);
  EXPECT_EQ(w.pos(), QPoint(404, 220));
}

// Settings 274 and 298 close an inpatient visit at once, 321 a hold save.
TEST_F(PriceWindow, SelfSavesOfInpatientAndHoldVisits) {
  struct Case {
    int setting;
    int16_t kind;
    bool hold;
    bool saves;
  } cases[] = {{274, 7, false, true}, {298, 13, false, true}, {274, 1, false, false},
               {321, 1, true, true},  {321, 1, false, false}, {0, 7, false, false}};
  for (const Case& c : cases) {
    Setup_Ary(274) = Setup_Ary(298) = Setup_Ary(321) = "";
    if (c.setting) Setup_Ary(c.setting) = "YES";
    chart_.VisitKind = c.kind;
    chart_.Hold = c.hold;
    chart_.ChartNo = QString::number(300 + c.setting + c.kind + (c.hold ? 1 : 0));
    closeSw_ = false;
    Totals(10000, 7000, 3000, 0);
    auto w = Open();
    EXPECT_EQ(w->Unloaded(), c.saves) << c.setting << " " << c.kind;
    EXPECT_EQ(closeSw_, c.saves);
    EXPECT_EQ(Row("20261217", chart_.ChartNo), c.saves);
    // an inpatient day's share is left to the ward's bill: nothing received here
    if (c.saves) EXPECT_EQ(Rec_List.SPrice, c.setting == 321 ? 3000 : 0);
  }
}

// The window opens modally from a priced visit: the fee engine's totals of the open visit.
TEST_F(PriceWindow, OpensOverAVisitPricedByTheFeeEngine) {
  Setup_Ary(144) = "01";
  FeeModelWindow fee;
  Visit_AgeText = "40.01";
  HangCnt.fill(0);
  HangAmt1.fill(Currency());
  HangAmt2.fill(Currency());
  HangAmt1[2] = Currency::FromWon(10000);
  HangAmt1[40] = Currency::FromWon(750);
  ChtSumPrice_Hap(fee, "20261217", 1, 0, 0, 0);
  HangAmt1.fill(Currency());
  Visit_AgeText.clear();
  chart_.FeeGrid = fee.SumPriceSpread();
  QString due, title;
  script_->Modal([&](QWidget* window) {
    auto* w = qobject_cast<frmPrice*>(window);
    ASSERT_NE(w, nullptr);
    due = w->InPriceSpread->GetText(5, 2);
    title = w->windowTitle();
    EXPECT_EQ(w->InPriceSpread->GetText(1, 2), QString::number(Sum_Tot, 'f', 0));
    QTest::keyClick(w, Qt::Key_Escape);
  });
  Price_Open(chart_);
  EXPECT_EQ(title, "Calc");
  const int64_t expected = Desk_RoundMode(1, int64_t(Sum_Bonin) + 750);
  EXPECT_EQ(due, QString::number(expected));
  EXPECT_TRUE(closeSw_);
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Rec_List.SPrice, expected);
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// The window on a real display, for a person or xdotool to work it (Esc saves and closes it):
// QEL_PRICE_SHOW=seconds before it closes by itself.
TEST_F(PriceWindow, DISABLED_ShowOnTheDisplay) {
  const int seconds = qEnvironmentVariableIntValue("QEL_PRICE_SHOW");
  if (seconds <= 0) GTEST_SKIP();
  script_.reset();
  Setup_Ary(144) = "03.100원 단위 반올림";
  Setup_Ary(140) = "3";
  Setup_Ary(488) = "YES";
  Totals(25350, 17740, 7610, 1200);
  History(1, "2026-11-02", 3000);
  History(2, "2026-12-01", 4500);
  chart_.EligType = "NULL";
  frmPrice w(chart_);
  QTimer::singleShot(seconds * 1000, &w, [&w] { w.close(); });
  w.exec();
  printf("CLOSE_SW:%d ROW:%d\n", int(closeSw_), int(Row("20261217", "100")));
}

}  // namespace
}  // namespace qel::test
