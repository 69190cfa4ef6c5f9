// The income window's tax-report statistics and print sheet, the receivables report, the diving-disease
// fee list and the inpatient income, on the demo clinic's settings with fixture visit lists and a
// fixture receipt database.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/semu_stat.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace income_tax_test {

// One visit as a test describes it; the defaults make an insured outpatient of chart 100 without
// money. ymd has no default because Add takes the year's database from it. Designated initializers
// must follow the order of declaration. tot is the full fee, bp the patient's share, sp the amount
// received, mp the unpaid part, hp a refund and ip a later payment of arrears.
struct Row {
  QString ymd, code = QStringLiteral("100");
  int gb1 = 1, gb2 = 1, gb3 = 0, gb5 = 1, tn4 = 0;
  int tot = 0, bp = 0, bip = 0, sp = 0, mp = 0, hp = 0, ip = 0, dc = 0;
};

// Fixes the date at 20 March 2008 and creates an empty visit list for each year from 2006 to 2008.
// Tests fill these through Add before the click that reads them.
class IncomeTax : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 3, 20), QTime(9, 0)));
    Tbl_Lookup = TblLookup{};
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = QStringLiteral("2008");
    Tbl_TodayMonth = QStringLiteral("03");
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    Setup_Ary(326) = QString();
    Setup_Ary(19) = QStringLiteral("20060101");
    for (const char* y : {"2006", "2007", "2008"}) {
      auto db = Database::Open(Tbl_DbListPrefix + QString::fromLatin1(y) + QStringLiteral(".mdb"), Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, 19));
    }
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    Clock_Set(QDateTime());
  }
  void Add(const Row& v) {
    // The first four digits of ymd choose the file, which must be one that SetUp created. The
    // running number keeps keys apart when a chart has two visits on one day: the first visit of
    // chart 1 on 20080305 gets 2008030511.
    Insert_Row(Tbl_DbListPrefix + v.ymd.left(4) + QStringLiteral(".mdb"), QStringLiteral("list"),
               {{"Key", v.ymd + v.code + QString::number(++n_)}, {"code", v.code}, {"YMD", v.ymd}, {"Nm", "환자"},
                {"gb1", v.gb1}, {"gb2", v.gb2}, {"gb3", v.gb3}, {"gb5", v.gb5}, {"tn4", v.tn4}, {"TotPrice", v.tot},
                {"BPrice", v.bp}, {"BiPrice", v.bip}, {"SPrice", v.sp}, {"MPrice", v.mp}, {"HPrice", v.hp},
                {"IPrice", v.ip}, {"Dc", v.dc}});
  }
  FrmTbl4& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl4>();
    return *w_;
  }
  // The build takes its choices from the controls, so they are set before the click. Option1[0]
  // gives a row for each day of the month, Option1[1] a row for each month of the year. A year
  // that ComboY lacks would give index -1 and leave no year selected.
  void Build(FrmTbl4& w, int year, int month, bool yearMode = false) {
    w.TabTbl->setCurrentIndex(1);
    w.ComboY->setCurrentIndex(w.ComboY->findText(QString::number(year) + QStringLiteral("년")));
    w.ComboM->setCurrentIndex(month - 1);
    w.Option1[yearMode ? 1 : 0]->setChecked(true);
    w.cmdSemu_Click(4);
  }
  // Reads a cell as whole won. A blank cell also comes back as 0, so checks that need a true blank
  // use GetText.
  static int64_t V(const Spread& g, int r, int c) { return int64_t(Val(g.GetValue(r, c))); }

  TempRoot root_{true};
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl4> w_;
  int n_ = 0;
};

TEST_F(IncomeTax, BuildRefundsTruncationGeneralAndFullPayment) {
  Add({.ymd = "20080305", .code = "1", .gb1 = 1, .hp = 5000});                                  // refund only
  Add({.ymd = "20080306", .code = "2", .gb1 = 7, .tot = 12345, .bp = 3705, .sp = 3700});        // insured inpatient
  Add({.ymd = "20080307", .code = "3", .gb1 = 0, .tot = 20000, .bp = 20000, .sp = 20000});     // general outpatient
  Add({.ymd = "20080307", .code = "4", .gb1 = 6, .tot = 50000, .bp = 50000, .bip = 1000, .sp = 51000});
  Add({.ymd = "20080308", .code = "5", .gb1 = 1, .tot = 15000, .bp = 4500, .sp = 15000});     // paid the full fee
  Add({.ymd = "20080309", .code = "6", .gb1 = 1, .tot = 15000, .bp = 4500, .sp = 0, .mp = 4500});  // unpaid
  Add({.ymd = "20080310", .code = "7", .gb1 = 1, .gb3 = 8, .tot = 90000, .bp = 9000});          // DRG: never
  FrmTbl4& w = Window();
  Build(w, 2008, 3);
  EXPECT_TRUE(w.SemuList_Ready);
  EXPECT_EQ(w.Semu_RefundOnly, Currency::FromWon(5000));
  EXPECT_EQ(w.Semu_Count[0], 1);
  const Spread& ins = *w.SpTbl1[1];
  EXPECT_EQ(V(ins, 5, 1), 1);
  EXPECT_EQ(ins.GetText(5, 2), QStringLiteral("0"));
  // Rows are days; columns 1 to 6 are outpatients and 7 to 12 inpatients, with persons, fee,
  // claim, share, bip and received. Fee and share lose their last digit: 12345 becomes 12340 and
  // 3705 becomes 3700, which leaves a claim of 12340 - 3700 = 8640.
  EXPECT_EQ(V(ins, 6, 7), 1);
  EXPECT_EQ(V(ins, 6, 8), 12340);
  EXPECT_EQ(V(ins, 6, 9), 8640);
  EXPECT_EQ(V(ins, 6, 10), 3700);
  const Spread& gen = *w.SpTbl1[0];
  // A general outpatient adds only a person and the 20000 received. The general inpatient of the
  // same day fills the other half of the row, with a claim of 0 because the share is the whole
  // fee.
  const int64_t general[6] = {1, 0, 0, 0, 0, 20000};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(V(gen, 7, 1 + k), general[k]) << k;
  const int64_t inpatient[6] = {1, 50000, 0, 50000, 1000, 51000};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(V(gen, 7, 7 + k), inpatient[k]) << k;
  // the full fee paid counts with what the patient owes; the unpaid visit is no full payment
  EXPECT_EQ(V(ins, 8, 6), 4500);
  EXPECT_EQ(V(ins, 9, 6), 0);
  EXPECT_EQ(w.Semu_RefundDiff, Currency::FromWon(10500));
  EXPECT_EQ(w.Semu_Count[3], 1);
  EXPECT_EQ(w.Semu_Misu, Currency::FromWon(4500));
  EXPECT_EQ(ins.GetText(10, 1), QString());  // gb3 8
  ASSERT_EQ(w.spList->MaxRows(), 6);
  EXPECT_EQ(w.spList->GetText(1, 1), QStringLiteral("2008-03-05"));
  for (int c : {4, 9, 10, 11, 12}) EXPECT_EQ(V(*w.spList, 1, c), 0) << c;
  EXPECT_EQ(V(*w.SpTbl1[6], 32, 13), 6);
  EXPECT_EQ(w.SpTbl1[6]->GetText(32, 0), QStringLiteral("계"));
  const QString summary = Semu_SummaryText(w, false);
  EXPECT_TRUE(summary.contains(QStringLiteral("▷ 환불만 발생(금액/연인원) : 5,000 / 1\n")));
  EXPECT_TRUE(summary.contains(QStringLiteral("▷  환불 발생차액[실수납액-본인부담금] (금액/연인원) : 10,500 / 1\n")));
  // the list over the sum grid prints itself, and a right press on its button prints it again
  Print_Recorder rec;
  w.cmdList_Click();
  // isHidden asks for the widget's own flag; isVisible would also be false as long as the window
  // around it is not shown.
  ASSERT_FALSE(w.spListView->isHidden());
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QStringList texts;
  for (const PrintStep& st : rec.Jobs()[0].doc.Texts()) texts << st.text;
  EXPECT_TRUE(texts.join('|').contains(QStringLiteral("세무신고통계 리스트")));
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("출력완료"));
  w.cmdList_MouseDown(2);
  EXPECT_EQ(rec.Jobs().size(), 2u);
}

TEST_F(IncomeTax, FlatRateBandAndDayAndMonthSlots) {
  // With 120 in setting 326, the 18050 received for a fee of 15000 counts as a full payment, so
  // its share of 4500 is entered instead. Day 5 then has 4500 + 3000 = 7500 received.
  Setup_Ary(326) = QStringLiteral("120");
  Add({.ymd = "20080305", .code = "1", .gb1 = 1, .tot = 15000, .bp = 4500, .sp = 18050});
  Add({.ymd = "20080305", .code = "2", .gb1 = 1, .tot = 10000, .bp = 3000, .sp = 3000});
  Add({.ymd = "20080320", .code = "3", .gb1 = 1, .tot = 20000, .bp = 6000, .sp = 6000});
  FrmTbl4& w = Window();
  Build(w, 2008, 3);
  const Spread& ins = *w.SpTbl1[1];
  EXPECT_EQ(V(ins, 5, 1), 2);
  EXPECT_EQ(V(ins, 5, 2), 25000);
  EXPECT_EQ(V(ins, 5, 6), 7500);
  EXPECT_EQ(w.Semu_Count[3], 1);
  // The year build reuses the same grids: row 3 is now March with all three visits, 15000 + 10000
  // + 20000 = 45000. Row 5 held 5 March before and is now May, so it must be blank again. The
  // month 7 has no effect in this mode.
  Build(w, 2008, 7, true);
  EXPECT_EQ(V(ins, 3, 1), 3);
  EXPECT_EQ(V(ins, 3, 2), 45000);
  EXPECT_EQ(ins.GetText(5, 1), QString());
}

TEST_F(IncomeTax, MedicalAidSheetRowReceivablesAndTn4) {
  // gb1 3 and 4 share the medical-aid grid. The third visit has tn4 = 1 and is left out at first,
  // so row 32, the total below the 31 days, has 2 persons and the sheet 1000 + 2000 = 3000 unpaid.
  Add({.ymd = "20080305", .code = "1", .gb1 = 3, .tot = 10000, .bp = 1000, .sp = 0, .mp = 1000});
  Add({.ymd = "20080306", .code = "2", .gb1 = 4, .tot = 20000, .bp = 2000, .sp = 0, .mp = 2000});
  Add({.ymd = "20080307", .code = "3", .gb1 = 4, .tn4 = 1, .tot = 30000, .bp = 3000, .sp = 3000});
  FrmTbl4& w = Window();
  Build(w, 2008, 3);
  EXPECT_EQ(V(*w.SpTbl1[2], 32, 1), 2);
  w.cmdSemu_Click(1);
  ASSERT_FALSE(w.pnlPrintSemu->isHidden());
  const Spread& s = *w.SpTMP;
  EXPECT_EQ(s.GetText(7, 2), QStringLiteral("보호외래"));
  EXPECT_EQ(Val(s.GetText(7, 3)), 2);
  EXPECT_EQ(Val(s.GetText(7, 9)), 3000);
  EXPECT_EQ(s.GetText(2, 5), QStringLiteral("      2008년 3월 수입현황"));
  EXPECT_TRUE(w.lblPrintSemu->text().startsWith(QStringLiteral("▷ 환불만 발생(금액/연인원) : 0 / 0\n")));
  // the sheet prints from row 31 with a 0 printed empty
  Print_Recorder rec;
  // The answer is queued before the click, because the question comes up while the click is still
  // running. In the printed part, the medical-aid row 7 stands 30 rows lower, in row 37.
  script_->Answer(vbYes);
  w.cmdSemu_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(s.GetText(37, 3), QStringLiteral("2"));
  EXPECT_EQ(s.GetText(35, 3), QString());  // general outpatients: 0
  EXPECT_TRUE(w.pnlPrintSemu->isHidden());
  // the tn4 = 1 row counts after a right-button Open, and in the next build until a command click
  QTest::mousePress(w.Cmdmain[4], Qt::RightButton);
  w.cmdSemu_Click(4);
  EXPECT_EQ(V(*w.SpTbl1[2], 32, 1), 3);
  w.Cmdmain_Click(3);
  w.Cmdmain_Click(3);
  w.cmdSemu_Click(4);
  EXPECT_EQ(V(*w.SpTbl1[2], 32, 1), 2);
}

// --- receivables and diving list ---------------------------------------------------------------------

TEST_F(IncomeTax, ReceivablesOverYearsFiltersAndPeriod) {
  // The balance is mp less ip over all the years: 30000 - 20000 = 10000 for patient 1, 5000 - 5000
  // = 0 for patient 2 and 7000 for patient 3. Patient 1 owes from 2006 and pays in 2007, so one
  // year's list alone would give a wrong balance.
  Add({.ymd = "20060510", .code = "1", .gb2 = 1, .mp = 30000});
  Add({.ymd = "20070612", .code = "1", .gb2 = 1, .ip = 20000});
  Add({.ymd = "20070101", .code = "2", .gb2 = 1, .mp = 5000});
  Add({.ymd = "20070201", .code = "2", .gb2 = 1, .ip = 5000});
  Add({.ymd = "20080203", .code = "3", .gb2 = 1, .mp = 7000});
  Add({.ymd = "20070301", .code = "4", .gb2 = 2, .hp = 9000});
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(2);
  w.chkMisu->setChecked(false);
  w.Cmdmain_Click(4);
  const Spread& g = *w.Sptbl2;
  ASSERT_EQ(g.MaxRows(), 2);  // the paid patient 2 and the refund-only patient 4 (balance 0) are left out
  EXPECT_EQ(g.GetText(1, 1), QStringLiteral("1"));
  EXPECT_EQ(V(g, 1, 3), 30000);
  EXPECT_EQ(V(g, 1, 4), 20000);
  EXPECT_EQ(V(g, 1, 5), 10000);
  EXPECT_EQ(g.GetText(1, 8), QStringLiteral("2007-06-12"));
  EXPECT_EQ(g.GetText(2, 1), QStringLiteral("3"));
  w.chkMisu->setChecked(true);
  // The period is compared with a patient's last entry: patient 1 is found through 2007-06-12
  // although the debt dates from 2006. With chkMisu checked, balances of 0 are listed too, which
  // brings back patients 2 and 4.
  w.chkMisudate->setChecked(true);
  w.sdMisu1->setDate(QDate(2007, 1, 1));
  w.sdMisu2->setDate(QDate(2007, 12, 31));
  w.Cmdmain_Click(4);
  QStringList codes;
  for (int r = 1; r <= g.MaxRows(); ++r) codes << g.GetText(r, 1);
  codes.sort();
  EXPECT_EQ(codes, (QStringList{"1", "2", "4"}));  // 3 moved last in 2008
  w.chkMisudate->setChecked(false);
  w.SCombo[0]->setCurrentIndex(w.SCombo[0]->findText(QStringLiteral("01.내과")));
  w.Cmdmain_Click(4);
  codes.clear();
  for (int r = 1; r <= g.MaxRows(); ++r) codes << g.GetText(r, 1);
  codes.sort();
  EXPECT_EQ(codes, (QStringList{"1", "2", "3"}));  // the refund of department 02 drops
  // a period the wrong way round
  w.chkMisudate->setChecked(true);
  // sdMisu2 still holds 2007-12-31, so this start lies after the end and the click must answer
  // with a message.
  w.sdMisu1->setDate(QDate(2008, 1, 1));
  w.Cmdmain_Click(4);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("검색 기간을 확인하세요 !!"));
}

TEST_F(IncomeTax, DivingListOneRowPerPatientAndEmptyMonth) {
  Insert_Row(Db_Person + ".mdb", "person",
             {{"code", "501"}, {"Nm", "해녀"}, {"Id", "5001012234567"}, {"Addr1", "제주"}, {"Addr2", "1"},
              {"Mm", "H-7"}, {"Mv", "잠수병 등록"}});
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(3);
  w.ComboY->setCurrentIndex(w.ComboY->findText(QStringLiteral("2008년")));
  w.ComboM->setCurrentIndex(2);
  w.Cmdmain_Click(4);
  // A month without visits is no error: the total row stands alone with 0 and the closing message
  // still comes.
  ASSERT_EQ(w.Sptbl0[2]->MaxRows(), 1);
  EXPECT_EQ(w.Sptbl0[2]->GetText(1, 3), QStringLiteral("===== 총    계 ====="));
  EXPECT_EQ(V(*w.Sptbl0[2], 1, 8), 0);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("Loading 완료"));
  // The three insured visits make one row with 3 visits and 3 x 10000 = 30000; their shares, 3 x
  // 3000, give the 9000 in the total row. The general visit of 6 March must add nothing, or the
  // row would have 4 visits and 40000.
  for (int d : {3, 4, 5}) Add({.ymd = QStringLiteral("200803%1").arg(d, 2, 10, QLatin1Char('0')), .code = "501", .gb1 = 1, .tot = 10000, .bp = 3000});
  Add({.ymd = "20080306", .code = "501", .gb1 = 0, .tot = 10000, .bp = 10000});
  w.Cmdmain_Click(4);
  const Spread& g = *w.Sptbl0[2];
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(g.GetText(1, 2), QStringLiteral("해녀"));
  EXPECT_EQ(g.GetText(1, 4), QStringLiteral("H-7"));
  EXPECT_EQ(V(g, 1, 7), 3);
  EXPECT_EQ(V(g, 1, 8), 30000);
  EXPECT_EQ(V(g, 2, 10), 9000);
}

// --- inpatient income --------------------------------------------------------------------------------

TEST_F(IncomeTax, InpatientReceiptsByRoomKindAndMeasure) {
  const QString rcpt = Tbl_SetupName_Read(249);
  ASSERT_FALSE(rcpt.isEmpty());
  DbError e;
  if (!Database::Open(rcpt + ".mdb", Database::ReadOnly))
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, rcpt, &e)) << e.text.toStdString();
  const QString list = Tbl_SetupName_Read(28) + QStringLiteral("2008.mdb");
  // These rows tell the report where a stay belongs: gb1 chooses the grid row (7 is row 8, 17 is
  // row 16) and gb5 the column within a block (3 is the fifth, 0 the ninth).
  Insert_Row(list, "list", {{"Key", "20080229" "300"}, {"code", "300"}, {"YMD", "20080229"}, {"gb1", 7}, {"gb5", 3}});
  Insert_Row(list, "list", {{"Key", "20080229" "301"}, {"code", "301"}, {"YMD", "20080229"}, {"gb1", 17}, {"gb5", 0}});
  int count = 0;
  // Writes a receipt as one header row and one row for each item, tied together by date and
  // number. The number rises with each call; otherwise the items of receipts of the same day would
  // mix.
  auto receipt = [&](const char* date, const char* hno, const char* chart, const char* period,
                     std::initializer_list<std::pair<int, int>> items) {
    ++count;
    Insert_Row(rcpt + ".mdb", "Incmnh", {{"HDate", date}, {"HCount", count}, {"HNo", hno}, {"hpno", chart}, {"hseday", period}});
    for (const auto& [bno, val] : items)
      Insert_Row(rcpt + ".mdb", "Incmnb", {{"bDate", date}, {"bcount", count}, {"bno", bno}, {"bval", val}});
  };
  const char* stay = "2008-02-01~2008-02-29";
  // Without a prefix the items are 16 fee, 17 share, 18 claim and 41 received. With 2^ they are
  // 134 share, 135 claim and 314 received, and the fee is their sum, 100000 + 400000. The 1^
  // receipt and the one of March must not count; their small amounts would show up in the sums.
  receipt("2008-02-29", "20080229-1", "300", stay, {{16, 1200000}, {17, 240000}, {18, 960000}, {41, 240000}});
  receipt("2008-02-29", "1^20080229-002", "300", stay, {{16, 999}, {17, 999}, {18, 999}, {41, 999}});
  receipt("2008-02-29", "2^20080229-003", "301", stay, {{134, 100000}, {135, 400000}, {314, 100000}});
  // 301 has no list row on 15 February, so its kind and room cannot be looked up by the receipt's
  // own date. The row is that of 29 February, the last day of the stay.
  receipt("2008-02-15", "2^20080215-004", "301", "2008-02-01~2008-02-29", {{134, 100000}, {135, 400000}, {314, 100000}});
  receipt("2008-03-01", "2^20080301-005", "300", stay, {{16, 5}, {17, 5}, {18, 5}, {41, 5}});
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(5);
  w.ComboY->setCurrentIndex(w.ComboY->findText(QStringLiteral("2008년")));
  w.ComboM->setCurrentIndex(1);
  w.Cmdmain_Click(4);
  const Spread& g = *w.spIP;
  // Each measure has a block of ten columns: from 11 claim plus received (960000 + 240000), from
  // 21 fee, from 31 share, from 41 claim and from 51 received. The third column of a block sums
  // the rooms, and row 17 sums the kinds.
  EXPECT_EQ(V(g, 8, 15), 1200000);
  EXPECT_EQ(V(g, 8, 25), 1200000);
  EXPECT_EQ(V(g, 8, 35), 240000);
  EXPECT_EQ(V(g, 8, 45), 960000);
  EXPECT_EQ(V(g, 8, 55), 240000);
  EXPECT_EQ(V(g, 8, 5), 1200000);  // the selected measure shows
  // the second set of the other stay: other room, other kind
  EXPECT_EQ(V(g, 16, 19), 500000 * 2);
  EXPECT_EQ(V(g, 16, 29), 500000 * 2);
  EXPECT_EQ(V(g, 17, 13), 1200000 + 1000000);
  EXPECT_EQ(V(g, 8, 13), 1200000);
  // Changing the tab alone brings the claim block into the first columns, so column 45 shows in
  // column 5. Row 17 has 960000 + 2 x 400000.
  w.TabStrip2->setCurrentIndex(3);
  EXPECT_EQ(V(g, 8, 5), 960000);
  EXPECT_EQ(V(g, 17, 3), 960000 + 800000);
  EXPECT_EQ(g.GetText(4, 6), QStringLiteral("환자 종류별 의료 수익 - 청구액"));
}

// A stay's money counts once: a group-priced stay's share and claim come from its DRG bill saved last
// ("3^"), while the ward's receipts of it (an interim bill, a refund of deposits: received below 0) and an
// earlier DRG bill count only what they received; the older DRG form, whose items the report does not
// know, and the outpatient receipts not at all.
TEST_F(IncomeTax, AStaysShareAndClaimCountOnceFromItsLastDrgBill) {
  const QString rcpt = Tbl_SetupName_Read(249);
  DbError e;
  if (!Database::Open(rcpt + ".mdb", Database::ReadOnly))
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, rcpt, &e)) << e.text.toStdString();
  const QString list = Tbl_SetupName_Read(28) + QStringLiteral("2008.mdb");
  Insert_Row(list, "list", {{"Key", "20080229" "300"}, {"code", "300"}, {"YMD", "20080229"}, {"gb1", 7}, {"gb5", 3}});
  struct Receipt {
    const char* hno;
    std::vector<std::pair<int, int>> items;
  };
  // Share and claim must come from the sixth receipt alone; the second would double them and the
  // interim bill would add 100000 and 400000. Received is summed over item 314 of the 2^ and 3^
  // receipts. Items 233 and 313 enter none of the expected sums.
  const Receipt receipts[] = {
      {"2^20080229-001", {{134, 100000}, {135, 400000}, {314, 60000}}},                 // the ward's interim bill
      {"3^20080229-002", {{134, 200000}, {135, 1000000}, {233, 7000}, {314, 147000}}},  // the DRG bill
      {"20080229-003", {{51, 900000}, {52, 90000}}},                                    // the DRG bill's older form
      {"1^20080229-004", {{134, 5}, {135, 5}, {314, 5}}},                               // an outpatient receipt
      {"2^20080229-005", {{134, 10000}, {135, 40000}, {314, -30000}}},                  // deposits refunded
      {"3^20080229-006", {{134, 200000}, {135, 1000000}, {313, 207000}}},               // the DRG bill opened again
  };
  int count = 0;
  for (const Receipt& r : receipts) {
    ++count;
    Insert_Row(rcpt + ".mdb", "Incmnh",
               {{"HDate", "2008-02-29"}, {"HCount", count}, {"HNo", r.hno}, {"hpno", "300"}, {"hseday", "2008-02-01~2008-02-29"}});
    for (const auto& [bno, val] : r.items)
      Insert_Row(rcpt + ".mdb", "Incmnb", {{"bDate", "2008-02-29"}, {"bcount", count}, {"bno", bno}, {"bval", val}});
  }
  // the last DRG bill closes with its amount received (0 won: all paid before)
  Insert_Row(rcpt + ".mdb", "Incmnb", {{"bDate", "2008-02-29"}, {"bcount", 6}, {"bno", 314}, {"bval", 0}});
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(5);
  w.ComboY->setCurrentIndex(w.ComboY->findText(QStringLiteral("2008년")));
  w.ComboM->setCurrentIndex(1);
  w.Cmdmain_Click(4);
  const Spread& g = *w.spIP;
  EXPECT_EQ(V(g, 8, 25), 1200000);                 // total fee
  EXPECT_EQ(V(g, 8, 35), 200000);                  // co-payment
  EXPECT_EQ(V(g, 8, 45), 1000000);                 // claim
  EXPECT_EQ(V(g, 8, 55), 60000 + 147000 - 30000);  // received, the refund taken off
  EXPECT_EQ(V(g, 17, 13), 1000000 + 177000);
}

// The year's list there but unreadable: the build stops with its name and leaves the grids empty.
TEST_F(IncomeTax, UnreadableYearListStopsTheBuildWithItsName) {
  Add({.ymd = "20080305", .code = "1", .gb1 = 1, .tot = 15000, .bp = 4500, .sp = 4500});
  const QString list = Tbl_DbListPrefix + QStringLiteral("2008.mdb");
  // A locked database is waited for until this time runs out, so a short one keeps the held round
  // quick.
  Db_BusyTimeoutMs = 100;
  // Held comes before damaged because each round starts with a build that must still read the
  // list. That build leaves one row, so the 0 rows later show that the failed build cleared the
  // earlier result.
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "held");
    FrmTbl4& w = Window();
    Build(w, 2008, 3);
    ASSERT_EQ(w.spList->MaxRows(), 1);
    auto holder = Db_MakeUnreadable(list, damaged);
    // A new script drops the messages of the good build, so exactly one message can be expected
    // from the failed one.
    script_ = std::make_unique<Dialog_Script>();
    Build(w, 2008, 3);
    holder.reset();
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages().first().contains(list)) << script_->Messages().first().toStdString();
    EXPECT_EQ(w.spList->MaxRows(), 0);
    EXPECT_EQ(V(*w.SpTbl1[6], 32, 2), 0);
  }
  Db_BusyTimeoutMs = 5000;
}

}  // namespace income_tax_test
}  // namespace qel::test
