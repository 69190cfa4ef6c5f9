// DRG pricing: the rounding, the age text, the fee database of the admission year and the amounts of
// a stay under the patient-share rules of each claim year.
#include <gtest/gtest.h>

#include <QDir>

#include "drg/drg_price.h"
#include "platform/db/database.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drg_price_test {

// One group priced at every length of stay the cases need.
DrgPriceInput PriceIn(int los, const QString& claimYear = QStringLiteral("2007")) {
  DrgPriceInput in;
  in.fee.code = QStringLiteral("15710");
  in.fee.point = 1000;
  in.fee.fixrate = 0.3;
  in.fee.mindays = 3;
  in.fee.maxdays = 10;
  in.fee.avgdays = 6;
  in.fee.jumdang = 60;
  in.fee.actrate = 50;
  in.fee.matrate = 50;
  in.los = los;
  in.admitYear = QStringLiteral("2007");
  in.claimYear = claimYear;
  in.drgNo = QStringLiteral("15710");
  in.admitDate = QStringLiteral("20070601");
  in.jumin = QStringLiteral("7001011234567");
  return in;
}

TEST(DrgPrice, RoundingAtPositions) {
  struct Case {
    double a;
    int16_t n;
    double want;
  };
  const Case cases[] = {{613.336, -3, 613.34}, {176.665, -3, 176.67}, {106.664, -3, 106.66}, {2.345, -2, 2.3},
                        {2.35, -2, 2.4},       {1234, 2, 1200},        {1250, 2, 1300},       {5, 0, 0}};
  for (const Case& c : cases) EXPECT_DOUBLE_EQ(Drg_Round(c.a, c.n), c.want) << c.a << " " << c.n;
}

TEST(DrgPrice, AgeText) {
  int32_t days = 0;
  EXPECT_EQ(Drg_AgeText(QStringLiteral("20010310"), QStringLiteral("0003153000000"), days), QStringLiteral("0.11"));
  EXPECT_EQ(Drg_AgeText(QStringLiteral("20000410"), QStringLiteral("0003153000000"), days), QStringLiteral("0.00"));
  EXPECT_EQ(days, 26);
  EXPECT_EQ(Drg_AgeText(QStringLiteral("20080310"), QStringLiteral("0412153000000"), days), QStringLiteral("3.03"));
  // a birth month that is no month: no age
  EXPECT_EQ(Drg_AgeText(QStringLiteral("20080310"), QStringLiteral("0013993000000"), days), QStringLiteral("계산불능"));
  EXPECT_EQ(days, -1);
  // the last day of a month that has no such day counts from the month's first day
  EXPECT_EQ(Drg_AgeText(QStringLiteral("20080310"), QStringLiteral("0702303000000"), days), QStringLiteral("1.01"));
}

TEST(DrgPrice, LengthOfStayOutliers) {
  struct Case {
    int los;
    double ip, pp;
    int64_t total, share, claimed;
  };
  // mindays and maxdays count as the normal range
  const Case cases[] = {{2, 613.34, 106.67, 43200, 6390, 36810},  {3, 800, 130, 55800, 7800, 48000},
                        {5, 800, 176.67, 58600, 10590, 48010},    {10, 800, 293.33, 65590, 17600, 47990},
                        {11, 884, 316.67, 72040, 18990, 53050},   {12, 968, 340, 78480, 20400, 58080}};
  for (const Case& c : cases) {
    const DrgPriceResult r = Drg_Price(PriceIn(c.los));
    EXPECT_DOUBLE_EQ(r.insurerPoints, c.ip) << c.los;
    EXPECT_DOUBLE_EQ(r.patientPoints, c.pp) << c.los;
    EXPECT_EQ(r.total, Currency::FromWon(c.total)) << c.los;
    EXPECT_EQ(r.share, Currency::FromWon(c.share)) << c.los;
    EXPECT_EQ(r.claimed, Currency::FromWon(c.claimed)) << c.los;
  }
  DrgPriceInput none = PriceIn(0);
  EXPECT_FALSE(Drg_Price(none).priced);
  none = PriceIn(5);
  none.fee.point = 0;
  EXPECT_EQ(Drg_Price(none).total, Currency());
}

TEST(DrgPrice, ReducedRateAndHighCostOutlier) {
  struct Case {
    QString year;
    int64_t ffs, total, share;
  };
  // "3700..." pays 17 percent from claim year 2006, for the base and the high-cost increment alike;
  // exactly one million above the total is no outlier
  const Case cases[] = {{"2005", 0, 58600, 10590},       {"2006", 0, 58600, 9000},
                        {"2005", 1068600, 67600, 12390}, {"2006", 1068600, 67600, 10530},
                        {"2006", 1058600, 58600, 9000}};
  for (const Case& c : cases) {
    DrgPriceInput in = PriceIn(5, c.year);
    in.drgNo = QStringLiteral("37000");
    in.feeForService = Currency::FromWon(c.ffs);
    const DrgPriceResult r = Drg_Price(in);
    EXPECT_EQ(r.total, Currency::FromWon(c.total)) << c.year.toStdString() << " " << c.ffs;
    EXPECT_EQ(r.share, Currency::FromWon(c.share)) << c.year.toStdString() << " " << c.ffs;
  }
}

TEST(DrgPrice, StaplerCancerAndChildren) {
  DrgPriceInput in = PriceIn(5, QStringLiteral("2004"));
  in.procedures = {QStringLiteral("Q2860"), QStringLiteral("q3017 ")};
  DrgPriceResult r = Drg_Price(in);
  EXPECT_EQ(r.total, Currency::FromWon(196600));
  EXPECT_EQ(r.share, Currency::FromWon(38190));
  in.claimYear = QStringLiteral("2003");
  EXPECT_EQ(Drg_Price(in).total, Currency::FromWon(58600));

  in = PriceIn(5);
  in.special2 = QStringLiteral("v193");
  EXPECT_EQ(Drg_Price(in).share, Currency::FromWon(5290));

  struct Child {
    QString claim, admit, jumin;
    QString code;
    int64_t share;
  };
  const Child kids[] = {
      {"2007", "20070601", "0401013000000", "F004", 0},      // under six in 2006/2007: nothing to pay
      {"2008", "20080601", "0401013000000", "F004", 5290},   // 2008: the base times zx154 percent
      {"2008", "20080527", "0805014000000", "F005", 0},      // a newborn of 26 days
      {"2008", "20080528", "0805014000000", "F004", 5290},   // 27 days is no newborn
      {"2005", "20050601", "0401013000000", "", 10590},      // no children's rule before 2006
  };
  for (const Child& k : kids) {
    DrgPriceInput c = PriceIn(5, k.claim);
    c.admitDate = k.admit;
    c.jumin = k.jumin;
    c.zx154 = Currency::FromWon(10);
    r = Drg_Price(c);
    EXPECT_EQ(r.specialCode, k.code) << k.admit.toStdString();
    EXPECT_EQ(r.share, Currency::FromWon(k.share)) << k.admit.toStdString();
  }
  // a cancer patient who is also a young child ends with the children's share
  in = PriceIn(5, QStringLiteral("2006"));
  in.special1 = QStringLiteral("V193");
  in.jumin = QStringLiteral("0401013000000");
  EXPECT_EQ(Drg_Price(in).share, Currency());
}

TEST(DrgPrice, MealsMriSupportAndNearPoor) {
  const auto meals = [](DrgPriceInput in) {
    in.mealA = Currency::FromWon(10000);
    in.mealB = Currency::FromWon(5000);
    in.mealC = Currency::FromWon(3000);
    in.mealD = Currency::FromWon(2000);
    in.zx46 = 20;
    in.zx121 = 50;
    in.zx153 = Currency::FromWon(30);
    return in;
  };
  struct Case {
    QString claim, jumin;
    int64_t share;
  };
  const Case cases[] = {{"2008", "7001011234567", 16090},  // A x zx153, B x zx121
                        {"2007", "7001011234567", 16090},  // A x zx46, D half, B x zx121
                        {"2007", "0401013000000", 3500},   // a young child pays no A
                        {"2006", "7001011234567", 15090}}; // A x zx46, B x zx121
  for (const Case& c : cases) {
    DrgPriceInput in = meals(PriceIn(5, c.claim));
    in.jumin = c.jumin;
    in.admitDate = c.claim + QStringLiteral("0601");
    const DrgPriceResult r = Drg_Price(in);
    EXPECT_EQ(r.total, Currency::FromWon(78600)) << c.claim.toStdString();
    EXPECT_EQ(r.share, Currency::FromWon(c.share)) << c.claim.toStdString() << c.jumin.toStdString();
  }
  // MRI comes last, beside the rounding
  DrgPriceInput in = PriceIn(5);
  in.mriTotal = Currency::FromWon(50005);
  in.mriShare = Currency::FromWon(10001);
  in.mriClaimed = Currency::FromWon(40004);
  DrgPriceResult r = Drg_Price(in);
  EXPECT_EQ(r.total, Currency::FromWon(108605));
  EXPECT_EQ(r.share, Currency::FromWon(20591));
  EXPECT_EQ(r.claimed, Currency::FromWon(88014));

  in = PriceIn(5, QStringLiteral("2008"));
  in.visitKind = 2;
  r = Drg_Price(in);
  EXPECT_EQ(r.support, Currency::FromWon(10590));
  EXPECT_EQ(r.caption, QStringLiteral("[희귀난치성질환지원대상자]"));
  in = meals(PriceIn(5, QStringLiteral("2008")));
  in.visitKind = 3;
  r = Drg_Price(in);
  EXPECT_EQ(r.share, Currency::FromWon(2400));
  EXPECT_EQ(r.claimed, Currency::FromWon(76200));
  EXPECT_EQ(r.caption, QStringLiteral("[차상위본인부담경감대상자]"));
  in.current = false;  // the earlier build knows neither rule
  r = Drg_Price(in);
  EXPECT_EQ(r.share, Currency::FromWon(16090));
  EXPECT_TRUE(r.caption.isEmpty());
  in = PriceIn(5, QStringLiteral("2008"));
  in.visitKind = 1;
  EXPECT_TRUE(Drg_Price(in).caption.isEmpty());
}

TEST(DrgPrice, FeeDatabaseOfTheAdmissionYear) {
  TempRoot root(false);
  const QString fee = QStringLiteral("c:\\qel\\drg.mdb");
  const auto make = [](const QString& path, double jumdang, double j3, double j4) {
    auto db = Database::Open(path, Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec(QStringLiteral("create table drg (code text collate rtrim, name text, avgdays text, mindays text, "
                                        "maxdays text, fixrate text, actrate text, matrate text, point1 text, point2 text, "
                                        "point3 text, point4 text, jumdang text, jumdang3 text, jumdang4 text)")));
    ASSERT_TRUE(db->Exec(QStringLiteral("insert into drg values ('15710', '충수절제술', '6', '3', '10', '0.3', '40', '60', "
                                        "'1001', '1002', '1003', '1004일', ?, ?, ?)"),
                         {QString::number(jumdang), QString::number(j3), QString::number(j4)}));
  };
  make(fee, 0, 0, 0);
  make(QStringLiteral("c:\\qel\\drg2007.mdb"), 61.5, 0, 0);
  make(QStringLiteral("c:\\qel\\drg2008.mdb"), 0, 63.3, 64.1);
  DrgFeeEntry e;
  bool missing = false;
  // the six characters of the grouper's answer, blank included, find the DRG
  ASSERT_TRUE(Drg_FindFee(fee, QStringLiteral("2007"), QStringLiteral("15710 "), 4, false, &e, &missing));
  EXPECT_EQ(e.code, QStringLiteral("15710"));
  EXPECT_EQ(e.name, QStringLiteral("충수절제술"));
  EXPECT_DOUBLE_EQ(e.jumdang, 61.5);
  EXPECT_DOUBLE_EQ(e.point, 1004);  // the leading number of the text
  Drg_FindFee(fee, QStringLiteral("2008"), QStringLiteral("15710"), 3, false, &e, &missing);
  EXPECT_DOUBLE_EQ(e.jumdang, 64.1);
  EXPECT_DOUBLE_EQ(e.point, 1003);
  Drg_FindFee(fee, QStringLiteral("2008"), QStringLiteral("15710"), 1, true, &e, &missing);
  EXPECT_DOUBLE_EQ(e.jumdang, 63.3);
  EXPECT_DOUBLE_EQ(e.point, 1001);
  Drg_FindFee(fee, QStringLiteral("2002"), QStringLiteral("15710"), 2, false, &e, &missing);
  EXPECT_DOUBLE_EQ(e.jumdang, 0);
  EXPECT_DOUBLE_EQ(e.point, 1002);
  EXPECT_TRUE(Drg_FindFee(fee, QStringLiteral("2008"), QStringLiteral("99999"), 1, false, &e, &missing));
  EXPECT_TRUE(e.code.isEmpty());
  EXPECT_FALSE(Drg_FindFee(fee, QStringLiteral("2006"), QStringLiteral("15710"), 1, false, &e, &missing));
  EXPECT_TRUE(missing);

  // before 2003 the unit price weighs this year's and last year's point values
  DrgPriceInput in = PriceIn(5);
  in.admitYear = QStringLiteral("2002");
  in.fee.jumdang = 0;
  in.unitThis = 62;
  in.unitLast = 58;
  EXPECT_DOUBLE_EQ(Drg_Price(in).unitPrice, 60);
  // admitted in 2007, claimed in 2008: the fees of 2007, the share rules of 2008
  in = PriceIn(5, QStringLiteral("2008"));
  in.jumin = QStringLiteral("0401013000000");
  in.admitDate = QStringLiteral("20071230");
  in.zx154 = Currency::FromWon(10);
  const DrgPriceResult r = Drg_Price(in);
  EXPECT_EQ(r.specialCode, QStringLiteral("F004"));
  EXPECT_EQ(r.share, Currency::FromWon(5290));
}

}  // namespace drg_price_test
}  // namespace qel::test

namespace qel::test {
namespace drg_price_test {

TEST(DrgPriceDemo, DemoFeeDatabasesPriceTheSimulatorsDrgs) {
  TempRoot root(true);
  DrgFeeEntry e;
  bool missing = false;
  for (const char* year : {"2007", "2008"}) {
    ASSERT_TRUE(Drg_FindFee(QStringLiteral("c:\\qel\\drg.mdb"), QString::fromLatin1(year), QStringLiteral("15710 "), 4, false,
                            &e, &missing))
        << year;
    EXPECT_EQ(e.name, QStringLiteral("충수절제술")) << year;
    EXPECT_GT(e.point, 0) << year;
    EXPECT_GT(e.jumdang, 0) << year;
  }
}

}  // namespace drg_price_test
}  // namespace qel::test
