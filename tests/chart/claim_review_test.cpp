// The chart's claim page on the demo clinic: its lists and the week rule, the copies of the month's
// databases and the list load, opening a statement priced as the chart prices the visit, the claim
// list's, fee grid's and error grid's mouse actions, claim-visit lines and night-surcharge times.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFileInfo>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "chart/claim_line.h"
#include "chart/claim_review.h"
#include "chart/order_grid.h"
#include "chart/visit_calc.h"
#include "core/paths.h"
#include "core/records/chart_records.h"
#include "core/text_width.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "desk/prescription/frm_slipyb.h"
#include "fee/claim_open.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"
#include "reception/wait_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

const QString kChart = "C:\\QEL\\DB\\CH2612.mdb";
const QString kFolder = "C:\\QEL\\DB\\ASKWORK";

class ClaimReviewTest : public ChartTest {
 protected:
  frmchart& Start(const std::vector<std::pair<int, QString>>& settings = {}) {
    DurInstalled(true);
    Settings(settings);
    frmchart& w = Open();
    DbError e;
    Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e);
    root_->WriteFile(kFolder + "\\keep.txt", "");
    Patient("100", "홍길동", "9001011234567");
    claim_ = ClaimReview_Of(w);
    EXPECT_TRUE(claim_);
    // December 2026, the whole month
    w.AskComBo[2]->setCurrentIndex(2026 - 1996);
    w.AskComBo[3]->setCurrentIndex(11);
    return w;
  }
  void TearDown() override {
    AskPaper_Print = nullptr;
    ChartPerson_Show = nullptr;
    MedAid_Services = {};
    ChartTest::TearDown();
  }
  void Patient(const QString& code, const QString& name, const QString& id) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = id;
    Rec_Person.gb[1] = 1;
    Rec_Person.jk[5] = "20200101";
    Rec_Person.jh[5] = "J1";
    Rec_Person.pnm[5] = name;
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  }
  // A stored visit: its order page with a drug line (and a symptom line).
  void Visit(const QString& code, const QString& ymd, const QStringList& lines = {"AA254:1:1", "640001:2:3"}) {
    Clear_Present();
    Rec_Present.Key = ymd + code;
    Rec_Present.code = code;
    Rec_Present.YMD = ymd;
    Rec_Present.pre[1] = "기침 " + ymd.right(2);
    ASSERT_EQ(Save_Data(37, Rec_Present.Key, kChart, 1), 0);
    Clear_Slip();
    Rec_Slip.Key = ymd + code + "^01";
    Rec_Slip.code = code;
    Rec_Slip.YMD = ymd;
    Rec_Slip.No = "01";
    Rec_Slip.DefDay = ymd.left(4) + "-" + ymd.mid(4, 2) + "-" + ymd.right(2);
    Rec_Slip.gb[1] = 1;
    Rec_Slip.gb[2] = 4;
    Rec_Slip.gb[4] = 1;
    Rec_Slip.Johap_Bun = 1;
    Rec_Slip.Johap = "J1";
    Rec_Slip.Jumin = "9001011234567";
    Rec_Slip.Nm = "홍길동";
    Rec_Slip.PNm = "홍길동";
    Rec_Slip.YulYek = 1;
    for (int i = 0; i < lines.size(); ++i) {
      const QStringList f = lines[i].split(':');
      Rec_Slip.Ln[i + 1].code = f[0];
      Rec_Slip.Ln[i + 1].nm = "줄 " + f[0];
      Rec_Slip.Ln[i + 1].dos = f.value(1, "1").toFloat();
      Rec_Slip.Ln[i + 1].day = f.value(2, "1").toFloat();
      Rec_Slip.Ln[i + 1].bun = 1;
    }
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, kChart, 1), 0);
    auto db = Database::Open(kChart, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update slip set tot = 20000, bu = 6000 where key = ?", {Rec_Slip.Key}));
    if (db->Scalar("select count(*) from dis where code = ?", {code}).toInt() == 0)
      ASSERT_TRUE(db->Exec("insert into dis (key, code, sw, code1) values (?, ?, '01', 'J00')", {code + "^01", code}));
  }
  // A claim-list row as the loaders write it.
  void Row(frmchart& w, int r, const QString& no, const QString& cat, const QString& chart, const QString& days,
           const QString& pages, const QString& count) {
    Spread& list = *w.ChoSpread[0];
    if (list.MaxRows() < r) list.SetMaxRows(r);
    list.SetText(r, 0, no);
    list.SetText(r, AskCol::Category, cat);
    list.SetText(r, AskCol::ChartNo, chart);
    list.SetText(r, AskCol::CoPayType, "1.율");
    list.SetText(r, AskCol::Days, days);
    list.SetText(r, AskCol::Tn1, pages);
    list.SetText(r, AskCol::Count, count);
  }
  // The claim folder's copies of the month's chart database and the fee master.
  void Copies(frmchart&) {
    ASSERT_TRUE(Db_BackupCopy(kChart, kFolder + "\\ch2612.mdb"));
    ASSERT_TRUE(Db_BackupCopy("C:\\QEL\\DB\\MEDI.mdb", kFolder + "\\medi.mdb"));
  }
  double Total(frmchart& w) { return w.SumPriceSpread->GetText(SumRow_Total, 5).toDouble(); }

  ClaimReview* claim_ = nullptr;
};

TEST_F(ClaimReviewTest, PageListsWeekRuleAndPeriod) {
  frmchart& w = Start();
  EXPECT_EQ(w.AskComBo[0]->count(), 27);
  EXPECT_EQ(w.AskComBo[0]->currentText(), "00.All");
  EXPECT_EQ(w.AskComBo[0]->itemText(26), "55.치과");
  EXPECT_EQ(w.AskComBo[1]->count(), 12);
  EXPECT_EQ(w.AskComBo[1]->currentText(), "4. 의료보험");
  EXPECT_EQ(Site_List.size(), 139);
  EXPECT_EQ(w.CmbWeek[0]->itemText(0), "0 : 월단위통합");
  // A week, then car insurance: back to the whole month with the message.
  const int shown = int(script_->Messages().size());
  w.CmbWeek[0]->setCurrentIndex(2);
  EXPECT_EQ(script_->Messages().size(), shown);
  w.AskComBo[1]->setCurrentIndex(5);
  EXPECT_EQ(script_->Messages().value(shown), "주단위 청구 대상이 아닙니다 !\n\n월단위 통합 청구로 변경합니다.");
  EXPECT_EQ(script_->Shown().back().title, "에러..");
  EXPECT_EQ(w.CmbWeek[0]->currentIndex(), 0);
  // A week chosen while industrial accident is chosen: the same.
  w.AskComBo[1]->setCurrentIndex(6);
  w.CmbWeek[0]->setCurrentIndex(1);
  EXPECT_EQ(script_->Messages().size(), shown + 2);
  EXPECT_EQ(w.CmbWeek[0]->currentIndex(), 0);
  // Another month: the weeks of February, the whole month chosen, day 31 the period's end.
  w.AskComBo[1]->setCurrentIndex(4);
  w.CmbWeek[0]->setCurrentIndex(1);
  w.AskComBo[3]->setCurrentIndex(1);
  EXPECT_EQ(w.CmbWeek[0]->currentIndex(), 0);
  EXPECT_GT(w.CmbWeek[0]->count(), 4);
  claim_->AskPeriod_Set();
  EXPECT_EQ(Ask_Week, "0");
  EXPECT_EQ(Ask_PeriodFrom, "20260201");
  EXPECT_EQ(Ask_PeriodTo, "20260231");
  EXPECT_EQ(Ask_PeriodYymm, "2602");
  EXPECT_EQ(Ask_PeriodMonth, "202602");
  w.CmbWeek[0]->setCurrentIndex(2);
  claim_->AskPeriod_Set();
  EXPECT_EQ(Ask_Week, w.CmbWeek[0]->currentText().left(1));
  EXPECT_EQ(Ask_PeriodFrom, "202602" + w.CmbWeek[0]->currentText().mid(5, 2));
  EXPECT_EQ(Ask_PeriodTo, "202602" + w.CmbWeek[0]->currentText().mid(8, 2));
}

TEST_F(ClaimReviewTest, LoadCopiesTheMonthOnceAndLoadsTheList) {
  frmchart& w = Start({{13, "03.병원"}, {351, "2.비분업"}});
  Visit("100", "20261215");
  w.AskComBo[1]->setCurrentIndex(0);
  // Left click: the copies by the backup API, with their sources' times, then the list.
  QTest::mouseClick(w.AskCom, Qt::LeftButton);
  const QString copy = root_->Local(kFolder + "\\ch2612.mdb");
  ASSERT_TRUE(QFileInfo::exists(copy));
  EXPECT_EQ(QFileInfo(copy).lastModified(), QFileInfo(root_->Local(kChart)).lastModified());
  EXPECT_TRUE(QFileInfo::exists(root_->Local(kFolder + "\\medi.mdb")));
  EXPECT_FALSE(QFileInfo::exists(root_->Local(kFolder + "\\ps2612.mdb")));  // setting 351 "2"
  Spread& list = *w.ChoSpread[0];
  ASSERT_GE(list.MaxRows(), 1);
  EXPECT_EQ(Trim(list.GetText(1, AskCol::ChartNo)), "100");
  EXPECT_EQ(Ask_YYMM, "202612");
  // A second load copies nothing while the times agree: a mark put into the copy stays.
  {
    auto db = Database::Open(kFolder + "\\ch2612.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("insert into present (key, code, ymd) values ('MARK', 'M', '20261201')"));
  }
  ASSERT_TRUE(File_KeepTime(kChart, copy));
  claim_->AskCom_Click();
  {
    auto db = Database::Open(kFolder + "\\ch2612.mdb", Database::ReadOnly);
    EXPECT_EQ(db->Scalar("select count(*) from present where key = 'MARK'").toInt(), 1);
  }
  // The header's right click saves the list; the load button's right button reads it back.
  script_->Answer(vbOK);
  list.SetText(1, AskCol::Name, "저장된 행");
  claim_->ChoSpread_RightClick(0, 1, 3, 0);
  ASSERT_TRUE(QFileInfo::exists(root_->Local(kFolder + "\\ask2612.ss2")));
  list.SetMaxRows(0);
  QTest::mouseClick(w.AskCom, Qt::RightButton);
  ASSERT_GE(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, AskCol::Name), "저장된 행");
  // Without a claim folder the load stops with its message and an empty list.
  Setup_Ary(43) = "C:\\QEL\\NOWHERE";
  claim_->AskCom_Click();
  EXPECT_EQ(script_->Messages().back(), "청구전용 디렉토리가 없거나 청구용 마스터화일이 없습니다.");
  EXPECT_EQ(list.MaxRows(), 0);
}

TEST_F(ClaimReviewTest, StatementPricedAsTheChartPricesTheVisit) {
  frmchart& w = Start();
  Visit("100", "20261215");
  // The chart's own pricing of the stored visit.
  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("100");
  w.ChtMask[1]->SetText("20261215");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  ASSERT_TRUE(Chart_PriceVisit(w));
  const double chartTotal = Sum_Tot, chartBi = Sum_Bi;
  // The demo fee master prices both lines as covered: a total and nothing non-covered.
  ASSERT_GT(chartTotal, 0);
  ASSERT_EQ(chartBi, 0);
  // The same visit as a one-day statement of the claim list.
  Copies(w);
  Row(w, 1, "1", "11연합", "100", "15", "1", "1");
  claim_->ChoSpread_DblClick(0, 3, 1);
  EXPECT_TRUE(claim_->Open_Failed.isEmpty()) << claim_->Open_Failed.join(",").toStdString();
  EXPECT_EQ(Sum_Tot, chartTotal);
  EXPECT_EQ(Sum_Bi, chartBi);
  EXPECT_EQ(Calc_Mode, 0);
  EXPECT_FALSE(claim_->Ask_OpenBusy);
  EXPECT_EQ(Ask_VisitDays[15], 1);
  EXPECT_EQ(Stmt_DateList, "'20261215'");
  EXPECT_EQ(w.SumPriceSpread->GetText(113, 2), "1");
  // The order grid holds the claim copy's lines with the master's columns, the symptom line first.
  Spread& order = *w.ChtSp[ChtGrid::Order];
  EXPECT_EQ(order.GetText(2, 2), "기침 15");
  EXPECT_EQ(order.GetText(3, 1), "AA254");
  EXPECT_EQ(order.GetText(4, 1), "640001");
  EXPECT_EQ(order.GetText(4, 9), "645100400");
  EXPECT_TRUE(w.findChild<SpreadView*>("SumPriceSpread")->isHidden() == false);
  // The row's colour toggles with each opening.
  w.ChoSpread[0]->SetRow(1);
  w.ChoSpread[0]->SetCol(1);
  EXPECT_EQ(w.ChoSpread[0]->BackColor(), VbColor(0x80FFFF));
  claim_->ChoSpread_DblClick(0, 3, 1);
  w.ChoSpread[0]->SetRow(1);
  w.ChoSpread[0]->SetCol(1);
  EXPECT_EQ(w.ChoSpread[0]->BackColor(), VbColor(0xFFFFFF));
  EXPECT_EQ(Sum_Tot, chartTotal);
}

TEST_F(ClaimReviewTest, PerDayStatementOfThreeDays) {
  frmchart& w = Start();
  Visit("100", "20261203");
  Visit("100", "20261205", {"640001:1:1"});
  Visit("100", "20261212");
  // Day 05 has a second page.
  Rec_Slip.Key = "20261205100^02";
  Rec_Slip.No = "02";
  ASSERT_EQ(Save_Data(35, Rec_Slip.Key, kChart, 1), 0);
  Copies(w);
  Row(w, 1, "1", "11연합", "100", "03,05,12", "1,2,1", "3");
  // two days chosen on the calendar before: the opening drops the first at its start and the next
  // at its end
  MonthCalendar& cal = *w.SSMonth1;
  while (!cal.SelectedDays().isEmpty()) cal.SelectedDays_RemoveFirst();
  cal.SetDate(QDate(2026, 1, 5));
  cal.SetDate(QDate(2026, 1, 6));
  w.ChtTab[1]->setCurrentIndex(frmchart::Tab1_Chart);
  claim_->ChoSpread_DblClick(0, 3, 1);
  EXPECT_TRUE(claim_->Open_Failed.isEmpty());
  EXPECT_EQ(cal.selectedDate(), QDate(2026, 12, 12));
  EXPECT_FALSE(cal.SelectedDays().contains(QDate(2026, 1, 5)));
  EXPECT_FALSE(cal.SelectedDays().contains(QDate(2026, 1, 6)));
  // the fee grid is shown on its page
  EXPECT_EQ(w.ChtTab[1]->currentIndex(), frmchart::Tab1_Remark);
  EXPECT_TRUE(w.findChild<SpreadView*>("SumPriceSpread")->isVisibleTo(w.ChtTab[1]));
  EXPECT_EQ(Stmt_DateList, "'20261203','20261205','20261212'");
  EXPECT_EQ(Stmt_FirstDate, "20261203");
  // The chart is left on the last day, with only that day's symptom line.
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261212");
  EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(2, 2), "기침 12");
  EXPECT_EQ(w.SumPriceSpread->GetText(113, 2), "3");
}

TEST_F(ClaimReviewTest, FailingStepMarksTheStatementAndStopsARange) {
  frmchart& w = Start();
  Visit("100", "20261215");
  Copies(w);
  Row(w, 1, "1", "11연합", "100", "15", "1", "1");
  Row(w, 2, "2", "11연합", "100", "15", "1", "1");
  // The claim copy of the fee master is broken: its lines cannot be read.
  root_->WriteFile(kFolder + "\\medi.mdb", "not a database");
  QStringList printed;
  AskPaper_Print = [&](FeeWindow&, const QString& form, const QString& no, int16_t) {
    printed << form + ":" + no;
    return true;
  };
  w.ChoSpread[0]->SetActiveCell(1, 3);
  claim_->ChoSpread_DblClick(0, 3, 1);
  EXPECT_FALSE(claim_->Open_Failed.isEmpty());
  EXPECT_TRUE(script_->Messages().back().startsWith("명세서를 끝까지 계산하지 못했습니다"));
  EXPECT_EQ(w.SumPriceSpread->GetText(1, 1), "미완료");
  w.SumPriceSpread->SetText(2, 6, "X");
  script_->Input("1-2");
  claim_->SumPriceSpread_RightClick(1, 1, 1);
  EXPECT_TRUE(printed.isEmpty());
  EXPECT_TRUE(script_->Messages().back().contains("출력을 멈춥니다"));
}

TEST_F(ClaimReviewTest, StatementRangePrintsInListOrder) {
  frmchart& w = Start();
  Visit("100", "20261215");
  Copies(w);
  // the demo clinic keeps the statement's report file: the report variant prints
  for (int r = 1; r <= 5; ++r) Row(w, r, QString::number(r + 2), "11연합", "100", "15", "1", "1");
  Row(w, 6, "1", "21공단", "100", "15", "1", "1");  // the next category group starts again at 1
  QStringList printed;
  AskPaper_Print = [&](FeeWindow&, const QString& form, const QString& no, int16_t) {
    printed << form + ":" + no;
    return true;
  };
  claim_->ChoSpread_DblClick(0, 3, 1);
  Spread& sum = *w.SumPriceSpread;
  ASSERT_FALSE(Trim(sum.GetText(2, 6)).isEmpty());
  // Range 3-9 from the active row 3: statements 3 to 7, then the group ends.
  w.ChoSpread[0]->SetActiveCell(1, 3);
  script_->Input("3-9");
  claim_->SumPriceSpread_RightClick(1, 1, 1);
  EXPECT_EQ(printed, QStringList({"PRINTASKPAPER_RPT:3", "PRINTASKPAPER_RPT:4", "PRINTASKPAPER_RPT:5", "PRINTASKPAPER_RPT:6",
                                  "PRINTASKPAPER_RPT:7"}));
  EXPECT_EQ(script_->Messages().back(), "명세서 출력완료");
  w.ChoSpread[0]->SetRow(5);
  w.ChoSpread[0]->SetCol(2);
  EXPECT_EQ(w.ChoSpread[0]->BackColor(), VbColor(0xFFFF80));
  // A statement that does not print ends the range there, without the completion message.
  printed.clear();
  AskPaper_Print = [&](FeeWindow&, const QString& form, const QString& no, int16_t) {
    printed << form + ":" + no;
    return no != QLatin1String("4");
  };
  w.ChoSpread[0]->SetActiveCell(1, 3);
  const size_t shown = script_->Messages().size();
  script_->Input("3-9");
  claim_->SumPriceSpread_RightClick(1, 1, 1);
  EXPECT_EQ(printed, QStringList({"PRINTASKPAPER_RPT:3", "PRINTASKPAPER_RPT:4"}));
  EXPECT_EQ(size_t(script_->Messages().size()), shown);
  AskPaper_Print = [&](FeeWindow&, const QString& form, const QString& no, int16_t) {
    printed << form + ":" + no;
    return true;
  };
  // Refusals before anything is printed.
  printed.clear();
  w.ChoSpread[0]->SetActiveCell(2, 3);
  script_->Input("3-7");
  claim_->SumPriceSpread_RightClick(1, 1, 1);
  EXPECT_EQ(script_->Messages().back(), "시작번호가 일치하지 않습니다");
  script_->Input("4-2");
  claim_->SumPriceSpread_RightClick(1, 1, 1);
  EXPECT_EQ(script_->Messages().back(), "출력 범위를 확인하세요");
  EXPECT_TRUE(printed.isEmpty());
  // A single number prints the open statement once.
  script_->Input("12");
  claim_->SumPriceSpread_RightClick(1, 1, 1);
  EXPECT_EQ(printed, QStringList({"PRINTASKPAPER_RPT:12"}));
}

TEST_F(ClaimReviewTest, ListAndFeeGridMouseActions) {
  frmchart& w = Start();
  Visit("100", "20261203");
  Visit("100", "20261212");
  Copies(w);
  Row(w, 1, "1", "11연합", "100", "03,05,12", "1,0,1", "3");
  Row(w, 2, "2", "11연합", "100", "07", "1", "1");
  Spread& list = *w.ChoSpread[0];
  list.SetText(1, AskCol::MainDis, "J00 ");
  list.SetText(1, AskCol::DisLimit, "5000");
  list.SetText(1, AskCol::Average, " 4200");
  // Pressed on a data cell: the hover text; released: hidden.
  claim_->ChoSpread_RightClick(0, 0, 5, 1);
  EXPECT_TRUE(claim_->SSPanel1->isHidden() == false);
  EXPECT_EQ(claim_->SSPanel1->text(), "J00: 5000(4200)");
  // Released on the row header: the visit of the last day opens, without pricing.
  Sum_Tot = -1;
  Sum_Bi = -1;
  claim_->ChoSpread_RightClick(0, 1, 0, 1);
  EXPECT_FALSE(claim_->SSPanel1->isHidden() == false);
  EXPECT_EQ(w.ChtMask[0]->Text(), "100");
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261212");
  EXPECT_EQ(Sum_Tot, -1);
  claim_->ChoSpread_RightClick(0, 1, 0, 2);
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261207");
  // Right double click prices the statement and keeps a hidden fee grid hidden.
  SpreadView* fee = w.findChild<SpreadView*>("SumPriceSpread");
  claim_->SumPriceSpread_Click(1, 1);  // the title row hides it
  EXPECT_FALSE(fee->isHidden() == false);
  claim_->ChoSpread_RightClick(0, 2, 3, 1);
  EXPECT_GT(Sum_Tot, 0);
  EXPECT_FALSE(fee->isHidden() == false);
  claim_->ChoSpread_DblClick(0, 3, 1);
  EXPECT_TRUE(fee->isHidden() == false);
  // A click on a line widens the grid, the next narrows it.
  claim_->SumPriceSpread_Click(1, 3);
  EXPECT_EQ(fee->width() * 15, 5925);
  claim_->SumPriceSpread_Click(1, 3);
  EXPECT_EQ(fee->width() * 15, 15210);
}

TEST_F(ClaimReviewTest, ErrorGridActions) {
  frmchart& w = Start({{139, "5"}, {341, "LPT3"}, {199, "NO"}});
  Visit("100", "20261215");
  Spread& err = *w.ErrSpread;
  // laid out with the six columns the error load writes, the check kind hidden
  ASSERT_EQ(err.MaxCols(), 6);
  EXPECT_EQ(err.GetText(0, 1), "챠트번호");
  EXPECT_EQ(err.GetText(0, 2), "내용");
  EXPECT_EQ(err.GetText(0, 3), "일자");
  EXPECT_EQ(err.GetText(0, 4), "수진자");
  EXPECT_TRUE(err.ColHidden(6));
  EXPECT_FALSE(err.ColHidden(5));
  err.SetMaxRows(3);
  err.SetText(1, 1, "100");
  err.SetText(1, 2, "입원 진료확인번호 누락");
  err.SetText(1, 3, "20261215");
  err.SetText(1, 6, "34");
  err.SetText(2, 1, "100");
  err.SetText(2, 2, "진료확인번호 누락");
  err.SetText(2, 3, "20261215");
  err.SetText(2, 6, "33");
  QStringList approvals;
  MedAid_Services.approvalOpen = [&](const QString& c, const QString& d) { approvals << c + "/" + d; };
  claim_->ErrSpread_DblClick(1, 1);
  EXPECT_EQ(w.ChtMask[0]->Text(), "100");
  EXPECT_TRUE(approvals.isEmpty());  // an inpatient's error opens no approval
  claim_->ErrSpread_DblClick(1, 2);
  EXPECT_EQ(approvals, QStringList({"100/20261215"}));
  claim_->ErrSpread_DblClick(1, 3);  // a blank row: nothing
  EXPECT_EQ(approvals.size(), 1);
  // The right button on a row hands the chart number to the reception window.
  QString handed;
  ChartPerson_Show = [&] { handed = PersonIn_ChartNo; };
  claim_->ErrSpread_RightClick(0, 1, 2);
  EXPECT_EQ(handed, "100");
  // The header: No prints to the receipt printer of setting 341.
  Print_Recorder rec;
  script_->Answer(vbNo);
  claim_->ErrSpread_RightClick(0, 1, 0);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT3");
  EXPECT_EQ(script_->Messages().back(), "완료");
  // A path in setting 341 is refused: nothing is written anywhere.
  Setup_Ary(341) = "C:\\QEL\\DB\\PERSON.mdb";
  script_->Answer(vbNo);
  claim_->ErrSpread_RightClick(0, 1, 0);
  EXPECT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(script_->Messages().back().startsWith("영수증 프린터 포트가 올바르지 않습니다"));
  // Setting 139 beginning "1": the first port whatever setting 341 holds.
  Setup_Ary(139) = "1";
  script_->Answer(vbNo);
  claim_->ErrSpread_RightClick(0, 1, 0);
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_EQ(rec.Jobs()[1].port, "LPT1");
}

TEST_F(ClaimReviewTest, ClaimLinesAndNightTimes) {
  frmchart& w = Start({{376, "YES"}});
  // Slots 1..5 dated; the visit between slots 3 and 4 takes slot 3.
  Clear_Medi();
  Rec_Medi.code = "ZZ1";
  for (int s = 1; s <= 5; ++s) {
    Rec_Medi.jk[s] = QString::number(2022 + s) + "0101";
    Rec_Medi.nmk[s] = "이름" + QString::number(s);
    Rec_Medi.ycode[s] = "Y" + QString::number(s);
    Rec_Medi.price[1][s] = Currency::FromDouble(10 * s);
  }
  ASSERT_EQ(Save_Data(15, "ZZ1", "C:\\QEL\\DB\\MEDI.mdb", 1), 0);
  SlipRecord page;
  page.Ln[1].code = "ZZ1+";
  page.Ln[1].nm = "저장된 이름";
  page.Ln[2].code = "ZZ1*";
  page.Ln[3].code = "NOPE";
  page.Ln[3].nm = "모르는 코드";
  Spread& order = *w.ChtSp[ChtGrid::Order];
  ASSERT_TRUE(AskLine_Fill(order, 2, page, 1, "20250615", "C:\\QEL\\DB\\MEDI.mdb"));
  EXPECT_EQ(order.GetText(2, 1), "ZZ1+");
  EXPECT_EQ(order.GetText(2, 2), "저장된 이름");
  EXPECT_EQ(order.GetText(2, 9), "Y3");
  AskLine_Fill(order, 3, page, 2, "20270101", "C:\\QEL\\DB\\MEDI.mdb");
  EXPECT_EQ(order.GetText(3, 9), "Y5");
  order.SetRow(3);
  order.SetCol(2);
  EXPECT_EQ(order.ForeColor(), VbColor(0x8000));
  AskLine_Fill(order, 4, page, 3, "20270101", "C:\\QEL\\DB\\MEDI.mdb");
  EXPECT_EQ(order.GetText(4, 2), "모르는 코드");
  EXPECT_EQ(order.GetText(4, 9), "");
  // Night times: the second coded row, by ordinal and code; an entry whose code changed stays out.
  order.SetText(5, 1, "");
  auto db = Database::Open("C:\\QEL\\DB\\ASK_tj.mdb", Database::Create);
  ASSERT_TRUE(db->Exec("create table ask_tj (chartno_t text, ymd_t text, row_i integer, ycode_t text, tj_t text, memo1_t text)"));
  ASSERT_TRUE(db->Exec("insert into ask_tj values ('100', '20270101', 2, 'zz1*', 'simyatime', '23:10')"));
  ASSERT_TRUE(db->Exec("insert into ask_tj values ('100', '20270101', 3, 'OTHER', 'simyatime', '01:00')"));
  ASSERT_TRUE(db->Exec("insert into ask_tj values ('100'' OR ''1''=''1', '20270101', 1, 'ZZ1+', 'simyatime', 'x')"));
  db.reset();
  SimyaTime_Load(order, " 100", "20270101");
  EXPECT_EQ(order.GetText(2, 28), "");
  EXPECT_EQ(order.GetText(3, 28), "23:10");
  EXPECT_EQ(order.GetText(4, 28), "");
}

}  // namespace
}  // namespace qel::test
