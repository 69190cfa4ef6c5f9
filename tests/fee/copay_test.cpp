// Co-payment by insurance kind: one table of cases run through the statement path and the open-visit
// path, with the places where the two differ on purpose asserted as such.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fee/print_qstring.h"

#include "core/fee_rates.h"
#include "core/settings.h"
#include "fee/copay.h"

namespace qel {
namespace {

void Rate(int item, float set1, float set2 = 0) {
  Zx_TabJk(item, 5) = 19900101;
  Zx_Tab1(item, 5) = set1;
  Zx_Tab2(item, 5) = set2;
}

class Copay : public ::testing::Test {
 protected:
  void SetUp() override {
    Zx_TablesClear();
    Setup_Ary.Clear();
    Cap_Reset();
    Setup_Ary(572) = QStringLiteral("20070101");
    Setup_Ary(13) = QStringLiteral("04.의원");  // a clinic, first level for medical aid
    Rate(41, 15000);
    Rate(43, 30);
  }
  void TearDown() override {
    Zx_TablesClear();
    Setup_Ary.Clear();
    Cap_Reset();
  }
};

struct Case {
  const char* name;
  std::function<void(CopayIn&)> setup;  // rates, settings and inputs beyond the defaults
  double stmtC, stmtI, stmtF;           // statement path
  double visitC, visitI, visitF;        // open-visit path
};

CopayIn Base(int gb1, double T) {
  CopayIn in;
  in.date = QStringLiteral("20080501");
  in.gb1 = gb1;
  in.T = T;
  in.P = 1;
  in.age = 40;
  in.yulYek = 1;
  return in;
}

// The visit path forms T itself from A1 (no class-2 amount, no surcharge here); an insurance
// inpatient's A1 carries the meals, which the visit takes out and adds back.
CopayOut Visit(const CopayIn& in) {
  const double meals = in.gb1 == 7 ? in.mealExtra + in.mealBasic : 0;
  return Copay_Visit(in, in.T + meals, 0, 0, 0);
}

TEST_F(Copay, TableOfKindsInBothPaths) {
  const Case cases[] = {
      {"insurance outpatient clinic, 30 %, hundreds", [](CopayIn& in) { in.T = 12380; }, 3700, 8680, 0, 3700, 8680, 0},
      {"insurance outpatient hospital, tens",
       [](CopayIn& in) { Setup_Ary(13) = QStringLiteral("03.병원"); in.T = 12380; }, 3710, 8670, 0, 3710, 8670, 0},
      {"child under 6 pays ZX126 % of the rate",
       [](CopayIn& in) { Rate(126, 70); in.age = 4; in.T = 10000; }, 2100, 7900, 0, 2100, 7900, 0},
      {"elderly fixed amount at a clinic",
       [](CopayIn& in) { Rate(50, 1500); in.age = 70; in.yulYek = 2; in.T = 12380; }, 1500, 10880, 0, 1500, 10880, 0},
      {"medical aid 1, approval or burden type M",
       [](CopayIn& in) { Rate(122, 1000, 1500); in.gb1 = 2; in.T = 20000; in.approvalM = true; in.sbrdnType = "M001"; },
       0, 20000, 0, 0, 20000, 0},
      {"medical aid 2 outpatient, second level, 15 %",
       [](CopayIn& in) { Setup_Ary(13) = QStringLiteral("02.종합"); Rate(49, 15); in.gb1 = 3; in.T = 20000; },
       3000, 17000, 0, 3000, 17000, 0},
      {"medical aid 2 outpatient, first level, fixed",
       [](CopayIn& in) { Rate(45, 1000, 1000); Rate(49, 15); in.gb1 = 3; in.T = 20000; }, 1000, 19000, 0, 1000, 19000, 0},
      {"medical aid 2 disabled, fund per day",
       [](CopayIn& in) { Rate(45, 1000, 1000); Rate(47, 500); in.gb1 = 4; in.T = 20000; }, 500, 19000, 500, 500, 19000, 500},
      {"insurance inpatient with meals",
       [](CopayIn& in) { Rate(46, 20); Rate(121, 20); in.gb1 = 7; in.T = 100000; in.mealExtra = 10000; },
       22000, 88000, 0, 22000, 88000, 0},
      {"insurance inpatient child of 2 years",
       [](CopayIn& in) { Rate(46, 20); Rate(154, 10); in.gb1 = 7; in.age = 2; in.T = 100000; }, 10000, 90000, 0, 10000, 90000, 0},
      {"newborn inpatient pays the meals alone",
       [](CopayIn& in) { Rate(46, 20); Rate(121, 20); in.gb1 = 7; in.age = 0; in.newborn = true; in.T = 100000; in.mealExtra = 10000; },
       2000, 108000, 0, 2000, 108000, 0},
      {"medical aid 1 inpatient", [](CopayIn& in) { in.gb1 = 8; in.T = 50000; }, 0, 50000, 0, 0, 50000, 0},
      {"medical aid 2 inpatient without category 35",
       [](CopayIn& in) { Rate(49, 10); in.gb1 = 9; in.T = 100000; in.K35 = 10000; }, 9000, 91000, 0, 9000, 91000, 0},
      {"medical aid 2 disabled inpatient, psychiatric",
       [](CopayIn& in) { Rate(49, 10); in.gb1 = 10; in.T = 100000; in.K35 = 10000; in.psychDiag = true; },
       0, 90000, 10000, 0, 90000, 10000},
      {"car insurance", [](CopayIn& in) { in.gb1 = 12; in.T = 30000; }, 0, 30000, 0, 0, 30000, 0},
      {"industrial accident", [](CopayIn& in) { in.gb1 = 14; in.T = 30000; }, 0, 30000, 0, 0, 30000, 0},
      {"near-poor support programme", [](CopayIn& in) { in.gb6 = 3; in.T = 10000; }, 0, 10000, 0, 0, 10000, 0},
      {"rare-disease rate", [](CopayIn& in) { Rate(46, 10); in.gb6 = 2; in.T = 10000; }, 1000, 9000, 0, 1000, 9000, 0},
      {"general", [](CopayIn& in) { in.gb1 = 0; in.T = 10000; }, 10000, 0, 0, 10000, 0, 0},
  };
  for (const Case& c : cases) {
    SetUp();
    CopayIn in = Base(1, 0);
    c.setup(in);
    const CopayOut s = Copay_Statement(in);
    EXPECT_DOUBLE_EQ(s.C, c.stmtC) << c.name;
    EXPECT_DOUBLE_EQ(s.I, c.stmtI) << c.name;
    EXPECT_DOUBLE_EQ(s.F, c.stmtF) << c.name;
    const CopayOut v = Visit(in);
    EXPECT_DOUBLE_EQ(v.C, c.visitC) << c.name;
    EXPECT_DOUBLE_EQ(v.I, c.visitI) << c.name;
    EXPECT_DOUBLE_EQ(v.F, c.visitF) << c.name;
  }
}

// The visit adds the class-2 surcharge rounded as the totals block shows it: half up on the first
// decimal of the four-decimal amount, so 50 x 29 % (a product just under 14.5 in binary) is 15.
TEST_F(Copay, SurchargedVisitTotals) {
  struct {
    double A1, A2;
    float rate;  // ZX 40
    double T, C, I;
  } cases[] = {
      {945, 50, 29, 1010, 300, 710},
      {12000, 150, 29, 12190, 3600, 8590},
      {1000, 350, 15, 1400, 400, 1000},
      {10000, 0, 29, 10000, 3000, 7000},
  };
  for (const auto& c : cases) {
    SetUp();
    Rate(40, c.rate);
    CopayIn in = Base(1, 0);
    const double S = Copay_VisitSurcharge(in);
    const CopayOut v = Copay_Visit(in, c.A1, c.A2, S, 0);
    const std::string name = std::to_string(c.A1) + " + " + std::to_string(c.A2) + " at " + std::to_string(c.rate);
    EXPECT_DOUBLE_EQ(v.T, c.T) << name;
    EXPECT_DOUBLE_EQ(v.C, c.C) << name;
    EXPECT_DOUBLE_EQ(v.I, c.I) << name;
  }
}

TEST_F(Copay, InpatientChildCodes) {
  Rate(46, 20);
  Rate(154, 10);
  CopayIn in = Base(7, 100000);
  in.date = QStringLiteral("20080201");
  in.age = 0;
  in.newborn = true;
  EXPECT_EQ(Copay_Statement(in).specialCode, QStringLiteral("F005"));
  in.newborn = false;
  in.age = 2;
  EXPECT_EQ(Copay_Statement(in).specialCode, QStringLiteral("F004"));
  // Before 2008 a child pays the ordinary inpatient rate and gets no code.
  in.date = QStringLiteral("20071201");
  const CopayOut o = Copay_Statement(in);
  EXPECT_TRUE(o.specialCode.isEmpty());
  EXPECT_DOUBLE_EQ(o.C, 20000);
}

// Where the statement and the visit differ on purpose.
TEST_F(Copay, IntendedDifferences) {
  // The statement trusts YulYek; the visit works it out from T against ZX 41.
  Rate(50, 1500);
  CopayIn in = Base(1, 20000);
  in.age = 70;
  in.yulYek = 2;
  EXPECT_DOUBLE_EQ(Copay_Statement(in).C, 1500);
  EXPECT_DOUBLE_EQ(Visit(in).C, 6000);

  // Fixed amounts: the statement counts every visit day with the split of the price sets, the visit
  // one day in the price set of its prescription.
  Setup_Ary(351) = QStringLiteral("1");
  Rate(122, 1000, 1500);
  in = Base(2, 20000);
  in.P = 3;
  in.N = 2;
  EXPECT_DOUBLE_EQ(Copay_Statement(in).C, 4000);
  in.issued = true;
  EXPECT_DOUBLE_EQ(Visit(in).C, 1500);

  // Support amount of a rare-disease inpatient: the statement takes the cap excess out, the visit
  // stops at 2,000,000.
  Setup_Ary(383) = QStringLiteral("YES");
  Rate(46, 20);
  in = Base(7, 12000000);
  in.gb6 = 2;
  in.ipCapExcess = [](double C) { return C > 2000000 ? C - 2000000 : 0; };
  const CopayOut s = Copay_Statement(in);
  EXPECT_DOUBLE_EQ(s.C, 2400000);
  EXPECT_DOUBLE_EQ(s.E, 400000);
  EXPECT_DOUBLE_EQ(s.R, 2000000);
  const CopayOut v = Visit(in);
  EXPECT_DOUBLE_EQ(v.E, 0);  // the visit forms no cap excess
  EXPECT_DOUBLE_EQ(v.R, 2000000);
  in.T = 1000000;
  EXPECT_DOUBLE_EQ(Copay_Statement(in).R, 200000);
  EXPECT_DOUBLE_EQ(Visit(in).R, 200000);
}

TEST_F(Copay, YearlyCapWithinTheClaimRun) {
  Setup_Ary(383) = QStringLiteral("YES");
  EXPECT_DOUBLE_EQ(Cap_RunExcess("1", "A", 1990000), 0);
  EXPECT_DOUBLE_EQ(Cap_RunExcess("1", "A", 50000), 40000);
  EXPECT_DOUBLE_EQ(Cap_RunExcess("2", "A", 50000), 0);  // another key restarts the run
  // On the claim form an insurance outpatient's statement forms it.
  Cap_Reset();
  Cap_RunExcess("7", "K", 1990000);
  Rate(43, 100);
  CopayIn in = Base(1, 50000);
  in.claimForm = true;
  in.capKey1 = "7";
  in.capKey2 = "K";
  EXPECT_DOUBLE_EQ(Copay_Statement(in).E, 40000);
  // The chart's statement does not (rule 1 from the date of setting 572).
  Cap_Reset();
  Cap_RunExcess("7", "K", 1990000);
  in.claimForm = false;
  EXPECT_DOUBLE_EQ(Copay_Statement(in).E, 0);
}

TEST_F(Copay, ExemptAndSetting444OnTheVisit) {
  Rate(46, 20);
  Rate(121, 20);
  CopayIn in = Base(7, 100000);
  in.mealExtra = 10000;
  in.gb3 = 24;
  const CopayOut v = Visit(in);
  EXPECT_DOUBLE_EQ(v.C, 2000);
  EXPECT_DOUBLE_EQ(v.I, 108000);
  in = Base(1, 12380);
  Setup_Ary(444) = QStringLiteral("YES1");
  EXPECT_DOUBLE_EQ(Visit(in).C, 0);
}

TEST_F(Copay, HelpersOfBothPaths) {
  EXPECT_TRUE(Copay_NewbornNoNumber("080101-3000001"));
  EXPECT_TRUE(Copay_NewbornNoNumber("0801014000009"));
  EXPECT_FALSE(Copay_NewbornNoNumber("080101-3123456"));
  EXPECT_FALSE(Copay_NewbornNoNumber("800101-1000001"));
  EXPECT_EQ(Stmt_DateListDates("'20080401','20080403'"), QStringList({"20080401", "20080403"}));
  EXPECT_EQ(Stmt_DateListDates("'2008'') OR 1=1 --'"), QStringList({"2008) OR 1=1 --"}));
  struct { int gb3, gb6; const char* date; bool rare; } rare[] = {
      {5, 0, "20070101", true}, {25, 2, "20080501", false}, {0, 2, "20080501", true}, {0, 2, "20080301", false}};
  for (const auto& r : rare) EXPECT_EQ(Copay_RareByKinds(r.date, r.gb3, r.gb6), r.rare) << r.gb3 << r.date;
}

TEST_F(Copay, SurchargeByKind) {
  Rate(40, 10);
  Rate(48, 5);
  Rate(100, 20);
  Rate(68, 15);
  struct { int gb1, gb3; const char* date; bool hospital; double S; } cases[] = {
      {0, 0, "20080501", false, 0.10}, {1, 0, "20080501", false, 0.10}, {1, 2, "20041130", false, 0},
      {2, 0, "20080501", false, 0.05}, {2, 2, "20041130", false, 0},    {7, 0, "20080501", false, 0.10},
      {9, 0, "20080501", false, 0.05}, {12, 0, "20080501", false, 0.20}, {15, 0, "20080501", false, 0.15},
      {16, 0, "20080501", false, 0.10}, {17, 0, "20080501", true, 0.11}};
  for (const auto& c : cases) {
    Setup_Ary(13) = c.hospital ? QStringLiteral("03.병원") : QStringLiteral("04.의원");
    EXPECT_NEAR(Copay_StmtSurcharge(c.gb1, c.gb3, c.date), c.S, 1e-6) << c.gb1 << " " << c.date;
  }
  // From the date of setting 572 on, special case 2 of an insurance outpatient keeps its surcharge.
  Setup_Ary(572) = QStringLiteral("20040101");
  EXPECT_NEAR(Copay_StmtSurcharge(1, 2, "20041130"), 0.10, 1e-6);
}

}  // namespace
}  // namespace qel
