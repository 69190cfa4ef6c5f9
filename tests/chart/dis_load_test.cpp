// The diagnosis grid of the open visit: day and month layouts, the dated list, carrying an earlier
// day or the chronic diagnoses over, the standing list with its orange marks, the batch cache and
// a failed read.
#include <gtest/gtest.h>

#include "chart/dis_load.h"
#include "core/code_helpers.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "tests/chart/visit_fixture.h"

namespace qel::test {
namespace {

class DisLoad : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    MakeChart("2612");
    MakeChart("2611");
    dx_.SetMaxRows(12);
    dx_.SetMaxCols(12);
    past_.SetMaxRows(40);
    past_.SetMaxCols(10);
    kind_ = "day";
  }
  DisLoadContext Context(const QString& date, int16_t gb1 = 1) {
    DisLoadContext c;
    c.dx = &dx_;
    c.past = &past_;
    c.chartNo = "100";
    c.visitDate = date;
    c.name = "홍길동";
    c.gb1 = gb1;
    c.layoutKind = &kind_;
    c.loadLayout = [this](const QString& f) { layouts_ << f; };
    c.codeEnter = [this](int row) { entered_ << row; };
    return c;
  }
  void DayList(const QString& date, const QStringList& codes) {
    Clear_DisDay();
    Rec_DisDay.Key = "100^01^" + date;
    Rec_DisDay.code = "100";
    Rec_DisDay.YMD = date;
    for (int j = 0; j < codes.size(); ++j) {
      Rec_DisDay.Dx[j + 1].code = codes[j];
      Rec_DisDay.Dx[j + 1].nm = "병 " + codes[j];
      Rec_DisDay.Dx[j + 1].ro = 1;
      Rec_DisDay.Dx[j + 1].kwa = 2;
      Rec_DisDay.sang[j + 1] = "v1";
    }
    ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, ChartPath(date.mid(2, 4)), 1), 0);
  }
  void Standing(const QString& yymm, const QString& group, const QStringList& codes, int orange = 0) {
    Clear_ChtDis();
    Rec_ChtDis.Key = "100^" + group;
    Rec_ChtDis.code = "100";
    for (int i = 0; i < codes.size(); ++i) {
      Rec_ChtDis.Dx[i + 1].code = codes[i];
      Rec_ChtDis.Dx[i + 1].nm = "병 " + codes[i];
      Rec_ChtDis.Dx[i + 1].day = "20261101";
    }
    if (orange > 0) Rec_ChtDis.temptext[orange] = "9";
    ASSERT_EQ(Save_Data(33, Rec_ChtDis.Key, ChartPath(yymm), 1), 0);
  }
  // A visit header row of the past-chart list.
  void PastVisit(int row, const QString& date) {
    past_.SetText(row, 1, "(" + date);
    past_.SetText(row, 3, date);
    past_.SetText(row, 4, "B001");
  }
  void Chronic(int row, const QString& code, const QString& kind = "1") {
    past_.SetText(row, 1, code);
    past_.SetText(row, 4, QString("A%1").arg(row, 3, 10, QChar('0')));
    past_.SetText(row, 5, "만성 " + code);
    past_.SetText(row, 9, "x^" + kind);
  }
  QStringList Codes() const {
    QStringList t;
    for (int r = 1; r <= 12; ++r) t << dx_.GetText(r, 1);
    while (!t.isEmpty() && t.last().isEmpty()) t.removeLast();
    return t;
  }

  Spread dx_, past_;
  QString kind_;
  QStringList layouts_;
  QList<int> entered_;
};

TEST_F(DisLoad, LayoutByDateClassAndInstitution) {
  EXPECT_FALSE(DisLayout_IsDay("20070630", 3));
  EXPECT_TRUE(DisLayout_IsDay("20070701", 3));
  EXPECT_TRUE(DisLayout_IsDay("20070701", 16));
  EXPECT_FALSE(DisLayout_IsDay("20070701", 7));
  Hosp_Kind = true;
  EXPECT_FALSE(DisLayout_IsDay("20261216", 1));
  Hosp_Kind = false;
  DisLoadContext c = Context("20070630");
  ChtDis_Load(c);
  EXPECT_EQ(kind_, "month");
  EXPECT_EQ(layouts_, QStringList({"C:\\Qel\\ss_tab065\\chtsp2.ss2"}));
  Setup_Ary(119) = "YES";
  c = Context("20070701", 3);
  ChtDis_Load(c);
  EXPECT_EQ(kind_, "day");
  EXPECT_EQ(layouts_.last(), "C:\\Qel\\ss_tab065\\chtsp2day-1.ss2");
  // the same kind again loads no file
  ChtDis_Load(c);
  EXPECT_EQ(layouts_.size(), 2);
}

TEST_F(DisLoad, DatedListOfTheVisitDay) {
  DayList("20261216", {"j00", "k21.0"});
  DisLoadContext c = Context("20261216");
  ChtDis_Load(c);
  EXPECT_FALSE(c.failed);
  EXPECT_EQ(Codes(), QStringList({"J00", "K21.0"}));
  EXPECT_EQ(dx_.GetText(1, 2), "병 j00");
  EXPECT_EQ(dx_.GetText(1, 3), "1");
  EXPECT_EQ(dx_.GetText(1, 4), "20261216");
  EXPECT_EQ(dx_.GetText(1, 9), "V1");
  EXPECT_EQ(dx_.GetText(3, 3), "");  // ro only beside a code
}

TEST_F(DisLoad, EarlierDayOfTheMonthIsCarriedOverThroughItsOwnPath) {
  DayList("20261210", {"J00"});
  PastVisit(1, "20261216");  // the visit itself is not earlier
  PastVisit(2, "20261210");
  Db_Chart = "C:\\QEL\\DB\\CH";
  DisLoadContext c = Context("20261216");
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"J00"}));
  EXPECT_EQ(dx_.GetText(1, 4), "20261210");
  EXPECT_EQ(Db_Chart, "C:\\QEL\\DB\\CH");
}

TEST_F(DisLoad, PreviousMonthWithSetting280TriesTheStandingList) {
  DayList("20261120", {"J00"});
  Standing("2612", Visit_SwCode(1, 0, 0), {"I10"});
  PastVisit(1, "20261120");
  DisLoadContext c = Context("20261216");
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"J00"}));  // carried over without the setting
  Setup_Ary(280) = "YES";
  c = Context("20261216");
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"I10"}));
}

TEST_F(DisLoad, NoCarryOverFromBeforeJuly2007) {
  MakeChart("0706");
  MakeChart("0707");
  Clear_DisDay();
  Rec_DisDay.Key = "100^01^20070620";
  Rec_DisDay.code = "100";
  Rec_DisDay.YMD = "20070620";
  Rec_DisDay.Dx[1].code = "J00";
  ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, ChartPath("0706"), 1), 0);
  PastVisit(1, "20070620");
  DisLoadContext c = Context("20070710");
  ChtDis_Load(c);
  EXPECT_TRUE(Codes().isEmpty());
}

TEST_F(DisLoad, StandingListWithOrangeMark) {
  kind_ = "month";
  Standing("2612", Visit_SwCode(7, 0, 0), {"i10", "E11"}, 2);
  DisLoadContext c = Context("20261216", 7);
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"I10", "E11"}));
  EXPECT_EQ(dx_.GetText(1, 4), "20261101");
  EXPECT_EQ(dx_.Format(2, 5).backColor, VbColor(33023));
  EXPECT_NE(dx_.Format(1, 5).backColor, VbColor(33023));
}

TEST_F(DisLoad, ChronicCarryOverWithoutDuplicatesAndAtMostTwelve) {
  kind_ = "month";
  dx_.SetText(1, 1, "K01");
  past_.SetText(1, 4, "B001");
  Chronic(2, "k01");  // already in the grid
  for (int i = 0; i < 13; ++i) Chronic(3 + i, QString("C%1").arg(i, 2, 10, QChar('0')));
  DisLoadContext c = Context("20261216", 7);
  ChtDis_Load(c);
  // 12 rows of the past list are looked at: k01 and C00 .. C10
  EXPECT_EQ(Codes(), QStringList({"K01", "C00", "C01", "C02", "C03", "C04", "C05", "C06", "C07", "C08", "C09", "C10"}));
  EXPECT_EQ(dx_.GetText(2, 2), "만성 C00");
  EXPECT_EQ(entered_.first(), 2);
}

TEST_F(DisLoad, ChronicCodeTheMasterNoLongerKnowsLeavesNoNameBehind) {
  kind_ = "month";
  Chronic(1, "GONE1");
  Chronic(2, "I10");
  DisLoadContext c = Context("20261216", 7);
  // the entry check empties a row whose code it cannot resolve
  c.codeEnter = [this](int row) {
    if (dx_.GetText(row, 1) == "GONE1") dx_.ClearRange(row, 1, row, dx_.MaxCols(), true);
  };
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"I10"}));
  EXPECT_EQ(dx_.GetText(1, 2), "만성 I10");
  for (int r = 2; r <= 12; ++r) EXPECT_EQ(dx_.GetText(r, 2), "") << r;
}

TEST_F(DisLoad, ChronicCarryOverByInsuranceKind) {
  kind_ = "month";
  Setup_Ary(280) = "YES1";
  Chronic(1, "A1", "1");
  Chronic(2, "A2", "2");
  DisLoadContext c = Context("20261216", 7);  // an inpatient class
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"A2"}));
  Setup_Ary(576) = "YES";
  dx_.SetText(1, 1, "");
  ChtDis_Load(c);
  EXPECT_TRUE(Codes().isEmpty());
}

TEST_F(DisLoad, BatchRunLoadsAPatientAndGroupOnce) {
  kind_ = "month";
  Standing("2612", Visit_SwCode(7, 0, 0), {"I10"});
  DisLoadContext c = Context("20261216", 7);
  c.calcMode = 1;
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"I10"}));
  dx_.SetText(1, 1, "SEEN");
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"SEEN"}));
  c.calcMode = 0;
  ChtDis_Load(c);
  EXPECT_EQ(Codes(), QStringList({"I10"}));
}

TEST_F(DisLoad, FailedReadEmptiesTheGrid) {
  dx_.SetText(1, 1, "OLD");
  Data_CloseAll();
  {
    auto db = Database::Open(ChartPath("2612"), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DROP TABLE DisDay"));
  }
  DisLoadContext c = Context("20261216");
  ChtDis_Load(c);
  EXPECT_TRUE(c.failed);
  EXPECT_TRUE(Codes().isEmpty());
}

}  // namespace
}  // namespace qel::test
