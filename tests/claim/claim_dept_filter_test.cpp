// The claim window's department filter over visits saved by the chart's own write: every department of
// the list, 치과 included, opens the list of its own visits and no other.
#include <gtest/gtest.h>

#include <QComboBox>

#include "chart/chart_header.h"
#include "chart/chart_write.h"
#include "core/records/chart_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {
namespace claim_dept_filter_test {

class ClaimDeptFilter : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
  }
  void TearDown() override {
    ChartTemp_Clear(1);
    Cht_LineCount = 0;
    Cht_PreCount = 0;
    Visit_Claim = VisitClaimAmounts{};
    ClaimClinic::TearDown();
  }
  // A visit of 2008-05-02 saved as the chart saves it, in the department of the list entry `dept`
  // chosen in the chart's department box (the place the chart gives that department).
  static void Visit(const QString& chart, const QString& dept) {
    ChartTemp_Clear(1);
    ChartTemp[1].code[1] = "AA254";
    ChartTemp[1].name[1] = "재진진찰료";
    ChartTemp[1].dos[1] = 1;
    ChartTemp[1].day[1] = 1;
    Cht_LineCount = 1;
    Cht_PreCount = 0;
    Clear_Present();
    Visit_Claim = VisitClaimAmounts{};
    Visit_Claim.Tot = 14460;
    Visit_Claim.bu = 4300;
    Visit_Claim.Cho = 10160;
    Visit_Claim.YulYek = 1;
    Spread dx(12, 12);
    dx.SetText(1, 1, "J00");
    ChartWriteVisit v;
    v.chartNo = chart;
    v.date = "20080502";
    v.gb = {1, 0, 0, Dept_Index(dept), 0, 0};
    v.name = "환자" + chart;
    v.johapBun = 3;
    v.johap = "J1";
    v.jumin = "8001011234567";
    v.dx = &dx;
    ASSERT_TRUE(ChtWrite(v)) << chart.toStdString();
  }
};

TEST_F(ClaimDeptFilter, EveryDepartmentOfTheListChoosesItsVisits) {
  Load();
  const QComboBox& box = *w_->AskComBo_[12];  // the EDI tab's department list
  ASSERT_EQ(box.count(), 27);
  ASSERT_EQ(box.itemText(26), "55.치과");
  // one patient per department, chart number 500 + the entry's place
  QStringList all;
  for (int i = 1; i < box.count(); ++i) {
    const QString chart = QString::number(500 + i);
    ASSERT_NO_FATAL_FAILURE(Visit(chart, box.itemText(i)));
    all << chart;
  }
  ChooseMonth(3, 4);
  for (int i = 0; i < box.count(); ++i) {
    SCOPED_TRACE(box.itemText(i).toStdString());
    w_->AskComBo_[AskIdx_Dept]->setCurrentIndex(i);
    w_->AskComBo_Click(AskIdx_Dept);
    w_->AskPeriod_Set();
    w_->AskCom_Click(16);  // Open
    const Spread& list = *w_->ChoSpread(7);
    QStringList charts;
    for (int r = 1; r <= list.MaxRows(); ++r) charts << Trim(list.GetText(r, AskCol::ChartNo));
    charts.sort();
    EXPECT_EQ(charts, i == 0 ? all : QStringList{QString::number(500 + i)})
        << script_->Messages().join('|').toStdString();
  }
}

}  // namespace claim_dept_filter_test
}  // namespace qel::test
