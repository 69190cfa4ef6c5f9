// The demo's ward patient billed as the staff do it: the patient opened in the ward window, "계산 하기",
// "계산서", the receipt saved and printed; every printed figure is held against the receipt's arithmetic
// on the stay's statements, and the figures reconcile: items to shares, shares and non-covered to the
// totals, the room fee and meals to the stay's priced lines, the period to the period billed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <array>
#include <map>

#include "chart/chart_program.h"
#include "chart/frmchart.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "desk/desk_small.h"
#include "desk/ledger/receipt_save.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "rooms/frmipinf.h"
#include "rooms/frmys.h"
#include "rooms/ipinf_charges.h"
#include "rooms/ys_receipt.h"
#include "tests/programs/roads/demo_fixture.h"

namespace qel::test {
namespace {

class WardReceipt : public DemoRoads {
 protected:
  // The ward window of the settings read, with the demo's admitted patient opened from its list.
  static void Open_Listed(FrmIpInf& w) {
    ASSERT_TRUE(Load_Setup());
    w.Form_Load();
    w.show();
    int listed = 0;
    for (int r = 1; r <= w.vaSpread1->MaxRows() && !listed; ++r)
      if (!Trim(w.vaSpread1->GetText(r, 3)).isEmpty()) listed = r;
    ASSERT_GT(listed, 0) << "the demo's admitted patient";
    w.Patient_OpenListed(listed);
  }
};

int64_t Num(const QString& t) { return int64_t(Val(Trim(t).remove(','))); }
int64_t Tens(int64_t v) { return v / 10 * 10; }
// Whole won, a half away from zero, as the receipt adds each amount.
int64_t Won(double v) { return int64_t(v < 0 ? v - 0.5 : v + 0.5); }

// The covered receipt row each fee-grid item row adds to, and whether only its column 4 counts.
struct FeeRow {
  int from, to, row;
  bool c4Only;
};
constexpr FeeRow kCovered[] = {{2, 6, 11, true},   {7, 13, 12, true},   {14, 16, 14, false}, {17, 21, 15, false},
                               {22, 22, 16, false}, {23, 23, 22, false}, {24, 24, 23, false}, {27, 27, 28, false},
                               {29, 30, 18, false}, {31, 32, 19, false}, {33, 33, 24, false}, {45, 45, 24, false},
                               {34, 34, 25, false}, {35, 35, 13, false}, {44, 44, 30, false}, {46, 46, 30, false},
                               {50, 50, 30, false}, {52, 52, 30, false}, {67, 67, 30, false}, {47, 49, 27, false},
                               {51, 51, 29, false}};

// The demo's ward patient opens with his real balance: the patient's total the ward shows on opening
// is the stay's priced days, which "계산 하기" computes again over the whole stay.
TEST_F(WardReceipt, DemoWardPatientOpensWithHisBalance) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  FrmIpInf w;
  ASSERT_NO_FATAL_FAILURE(Open_Listed(w));
  const auto account = [&w] {
    return std::array<int64_t, 3>{Num(w.HapSpread->GetText(1, 1)), Num(w.HapSpread->GetText(1, 3)),
                                  Num(w.HapSpread->GetText(1, 5))};
  };
  const std::array<int64_t, 3> opened = account();
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  const std::array<int64_t, 3> calculated = account();
  std::printf("demo ward patient: opened 본인부담총액 %lld 이미납부 %lld 잔액 %lld; after 계산 하기 %lld %lld %lld\n",
              (long long)opened[0], (long long)opened[1], (long long)opened[2], (long long)calculated[0],
              (long long)calculated[1], (long long)calculated[2]);
  // on opening: the shares the chart priced day by day, nothing paid yet (the chart's settlement of each
  // day took nothing), the balance what is owed
  EXPECT_GT(opened[0], 0);
  EXPECT_EQ(opened[1], 0);
  EXPECT_EQ(opened[2], opened[0] - opened[1]);
  // the calculation over the stay differs from the days' shares only by each day's rounding
  EXPECT_GT(calculated[0], 0) << script.Messages().join("|").toStdString();
  EXPECT_LE(std::abs(opened[0] - calculated[0]), 100 * kToday.day());
  EXPECT_EQ(calculated[2], calculated[0] - calculated[1]);
  w.close();
}

TEST_F(WardReceipt, DemoStayReconcilesLineByLine) {
  App_Build = AppBuild::Qel;
  Dialog_Script script;
  frmchart chart;
  const HookTable hooks = ChartProgram_Hooks(chart);
  FrmIpInf w;
  ASSERT_NO_FATAL_FAILURE(Open_Listed(w));
  ASSERT_EQ(w.SSPanel7->text(), "1.보험입원");
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  ASSERT_EQ(w.Charges_Statements.size(), 1u) << script.Messages().join("|").toStdString();
  const IpStatement& st = w.Charges_Statements[0];
  auto cell = [&](int r, int c) { return To_Double(Trim(st.Cell(r, c))); };

  // the stay's priced lines of room and meals (fee lines: column 6 and 7 the item, 16 the amount)
  int64_t roomLines = 0, mealLines = 0;
  int roomDays = 0;
  for (int r = 2; r < 100 && !Trim(st.Cell(r, 6)).isEmpty(); ++r) {
    const QString item = Trim(st.Cell(r, 6)) + Trim(st.Cell(r, 7));
    if (item == "0201") roomLines += Num(st.Cell(r, 16)), roomDays += int(Num(st.Cell(r, 15)));
    if (item == "0210") mealLines += Num(st.Cell(r, 16));
  }
  ASSERT_GT(roomLines, 0) << "the stay's room fee";
  ASSERT_GT(mealLines, 0) << "the stay's meals";

  Print_Recorder rec;
  std::map<std::pair<int, int>, QString> shown;
  QString periodShown, stored;
  script.Modal([&](QWidget* top) {
    auto* ys = qobject_cast<Frmys*>(top);
    ASSERT_NE(ys, nullptr);
    script.Answer(vbYes);  // "영수증을 출력할까요?"
    QTest::mouseClick(ys->Cmdys[0], Qt::LeftButton);
    ASSERT_TRUE(ys->Stored());
    Spread& g = *ys->Spyswe;
    for (int r = 11; r <= 35; ++r)
      for (int c : {5, 6, 8}) shown[{r, c}] = Trim(g.GetText(r, c));
    periodShown = Trim(g.GetText(7, 5));
    // the stored receipt reads back with the same figures
    QDate day;
    int32_t serial = 0;
    ASSERT_TRUE(Receipt_Key(Trim(g.GetText(9, 7)), &day, &serial));
    Spread back;
    Ys_Design(back);
    Ys_Clear(back, w.ipte);
    ASSERT_TRUE(Ys_LoadNew(back, day, serial));
    for (int r = 11; r <= 33; ++r)
      for (int c : {5, 6}) EXPECT_EQ(Num(back.GetText(r, c)), Num(g.GetText(r, c))) << "stored " << r << "," << c;
    QTest::mouseClick(ys->Cmdys[3], Qt::LeftButton);
  });
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  auto v = [&](int r, int c) { return Num(shown[{r, c}]); };

  // items: each covered row is the sum of its fee-grid rows, column 5 with the surcharge
  const double p = cell(37, 4);
  const double m = p != 0 ? 1 + p / 100 : 1;
  std::map<int, int64_t> items;
  for (const FeeRow& f : kCovered)
    for (int r = f.from; r <= f.to; ++r) items[f.row] += Won(cell(r, 4) + (f.c4Only ? 0 : Won(cell(r, 5) * m)));
  for (int r : {25, 26, 28}) items[17] += Won(Won(cell(r, 5) * m)), items[20] += Won(cell(r, 4));
  int64_t itemSum = 0;
  for (int r = 11; r <= 31; ++r) {
    EXPECT_EQ(v(r, 5), items[r]) << "item row " << r;
    itemSum += v(r, 5);
  }
  // the room fee and the meals as the stay pricing priced them
  EXPECT_EQ(v(12, 5), roomLines);
  // a room day for every day of the stay up to the bill date, as the DRG program counts the stay
  EXPECT_EQ(roomDays, kToday.day());
  EXPECT_EQ(v(13, 5), mealLines);
  // shares: the statement's co-payment and insurer share, cut to tens; the cut of the statement
  // total stands in the covered column's last row, so the covered column adds up to the shares
  EXPECT_EQ(v(34, 5), Tens(Won(cell(39, 5))));
  EXPECT_EQ(v(35, 5), Tens(Won(cell(38, 5))) - Tens(Won(cell(39, 5))));
  EXPECT_EQ(v(32, 5), v(34, 5) + v(35, 5) - itemSum);
  EXPECT_LT(std::abs(v(32, 5)), 10);
  EXPECT_EQ(v(33, 5), itemSum + v(32, 5));
  EXPECT_EQ(v(33, 5), v(34, 5) + v(35, 5));
  // non-covered: none in this stay but the rounding of setting 406 of the patient's total
  int64_t nonCovered = 0;
  for (int r = 11; r <= 31; ++r) nonCovered += v(r, 6);
  EXPECT_EQ(nonCovered, 0);
  const int64_t e = Tens(v(34, 5) + nonCovered);
  ASSERT_EQ(Setup_Ary(406).left(2), "01");
  const int64_t rounded = e / 100 * 100;
  EXPECT_EQ(v(32, 6), rounded - e);
  EXPECT_EQ(v(33, 6), nonCovered + v(32, 6));
  // totals: the care total is both columns, the patient's total his share and the non-covered
  EXPECT_EQ(v(11, 8), v(33, 5) + v(33, 6));
  EXPECT_EQ(v(13, 8), rounded);
  EXPECT_EQ(v(13, 8), v(34, 5) + v(33, 6));
  EXPECT_EQ(v(15, 8), Num(w.HapSpread->GetText(1, 3)));
  EXPECT_EQ(v(20, 8), v(13, 8) - v(15, 8));
  EXPECT_EQ(v(19, 8), v(20, 8));
  // the ward's account holds the same patient total
  EXPECT_EQ(Num(w.HapSpread->GetText(1, 1)), v(13, 8));
  // the period is the period billed: admission to the bill date, within the claim period
  EXPECT_EQ(periodShown, w.IpStartDay->text() + "~" + w.CurDay->text());
  EXPECT_EQ(w.IpStartDay->date(), QDate(kToday.year(), kToday.month(), 1));
  EXPECT_EQ(w.CurDay->date(), kToday);

  // the patient's and the supplier's copies print every figure as the grid holds it
  ASSERT_EQ(rec.Jobs().size(), 2u) << script.Messages().join("|").toStdString();
  for (const PrintJob& job : rec.Jobs()) {
    QStringList texts;
    for (const PrintStep& s : job.doc.Texts()) texts << Trim(s.text);
    for (const auto& [at, text] : shown)
      if (Num(text) != 0) EXPECT_TRUE(texts.contains(Won_Grouped(Num(text)))) << at.first << "," << at.second << " " << text.toStdString();
    EXPECT_TRUE(texts.contains(periodShown));
  }
  std::printf("demo receipt: room %lld (%d days), meals %lld, drugs %lld, injections %lld, procedure %lld, tests %lld, "
              "imaging %lld, cut %lld; covered %lld = patient %lld + insurer %lld; non-covered %lld; care total %lld; "
              "patient total %lld; paid %lld; to receive %lld; period %s\n",
              (long long)v(12, 5), roomDays, (long long)v(13, 5), (long long)v(14, 5), (long long)v(15, 5),
              (long long)v(17, 5), (long long)v(18, 5), (long long)v(19, 5), (long long)v(32, 5), (long long)v(33, 5),
              (long long)v(34, 5), (long long)v(35, 5), (long long)v(33, 6), (long long)v(11, 8), (long long)v(13, 8),
              (long long)v(15, 8), (long long)v(20, 8), qPrintable(periodShown));
  w.close();
}

}  // namespace
}  // namespace qel::test
