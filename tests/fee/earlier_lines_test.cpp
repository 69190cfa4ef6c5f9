// Order lines under the earlier rules: units, same-drug days, marked and non-covered lines with their
// item sums, laboratory and injection rules, separation codes, the claim selection, and the
// surcharges of rooms, anaesthesia, procedures, casts and imaging.
#include <QRegularExpression>
#include <map>

#include "core/text_width.h"
#include "tests/fee/earlier_fixture.h"

namespace qel {
namespace {

class EarlierLines : public EarlierFixture {
 protected:
  // The room lines as "code|unit|days|amount", each code's rows added up (one row a day, merged as
  // the grid merges equal lines).
  QString RoomLines() {
    QStringList codes;
    std::map<QString, std::pair<double, double>> sums;
    std::map<QString, QString> units;
    Spread& g = *win.SumPriceSpread();
    for (int r = 2; r <= g.MaxRows() && !Trim(g.RawText(r, SumCol_Hang)).isEmpty(); ++r) {
      const QString code = g.RawText(r, SumCol_Code);
      if (!code.startsWith(QLatin1String("AB"))) continue;
      if (!sums.count(code)) codes << code;
      sums[code].first += g.RawText(r, SumCol_Count).toDouble() * g.RawText(r, SumCol_Days).toDouble();
      sums[code].second += g.RawText(r, SumCol_Amount).toDouble();
      units[code] = g.RawText(r, SumCol_Price);
    }
    QStringList out;
    for (const QString& c : codes)
      out << c + "|" + units[c] + "|" + QString::number(sums[c].first) + "|" + QString::number(sums[c].second);
    return out.join(',');
  }
};

TEST_F(EarlierLines, UnitRulesChangeTheQuantity) {
  struct Case {
    const char* unit;
    float dos;
    const char* count;
  } cases[] = {{">50", 0, "50"}, {">50", 120, "150"}, {">=30", 30, "1"}, {">=30", 31, "2"}, {"=5", 2, "0.4"}, {"", 7, "7"}};
  for (const Case& c : cases) {
    Reset();
    const int s = Line("M1", 22, 0, 10, 0, c.dos, 1);
    ChartTemp[3].unit[s] = QString::fromLatin1(c.unit);
    Run(QStringLiteral("2000-06-01"));
    ASSERT_EQ(Rows().size(), 1) << c.unit;
    EXPECT_EQ(Cell(2, SumCol_Count), c.count) << c.unit << " " << c.dos;
  }
}

TEST_F(EarlierLines, SameDrugDaysAddUpUnlessSettingTwoFortySeven) {
  for (const char* setting : {"", "YES"}) {
    Reset();
    Setup_Ary(247) = QString::fromLatin1(setting);
    Line("D1", 12, 0, 10, 0, 1, 3);
    Line("D1", 12, 0, 10, 0, 2, 4);
    Line("D1-", 12, 0, 10, 0, 1, 9);  // a non-covered line of the drug takes no part
    Run(QStringLiteral("2000-06-01"));
    const int16_t days = *setting ? 4 : 7;
    EXPECT_EQ(HangCnt[14], days) << setting;
    EXPECT_EQ(Calc_MaxDays, days) << setting;
    // The dispensing line follows the days of the oral count.
    EXPECT_EQ(Rows().filter("J10").value(0).section('|', 2, 3),
              QStringLiteral("J10") + QString::number(days) + QStringLiteral("0|") + QString::number(10 * days)) << setting;
  }
}

TEST_F(EarlierLines, MarkedLinesAreSummedUnderTheirOwnItemSum) {
  int s = Line("N0", 0, 3, 0, 200, 1, 2);  // non-covered category: summed, no line
  ChartTemp[3].br3[s] = 9;                  // item sum 4
  s = Line("P1-", 26, 0, 0, 300);           // marked procedure, class 3 0: item sum 17
  s = Line("P2+", 26, 0, 0, 50, 1, 1);
  ChartTemp[3].br3[s] = 25;                 // item sum 14
  ChartTemp[3].price3[s] = 70;              // the third price wins
  s = Line("P3", 26, 0, 0, 500);
  ChartTemp[3].sw[s] = 1;                   // out of charging: nothing at all
  s = Line("P4-", 26, 0, 0, 500);
  ChartTemp[3].sw[s] = 1;
  Run(QStringLiteral("2000-06-01"));
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_EQ(HangCnt[36], 4);
  EXPECT_EQ(HangAmt2[36], Won(400 + 300 + 70));
  EXPECT_FLOAT_EQ(HangSum[4], 400);
  EXPECT_FLOAT_EQ(HangSum[17], 300);  // not the item sum of the line before it
  EXPECT_FLOAT_EQ(HangSum[14], 70);
  EXPECT_EQ(HangCnt[25], 0);
}

TEST_F(EarlierLines, LaboratoryLinesOwnOutsourcedAndChildCodes) {
  Visit_AgeText = QStringLiteral("5.00");
  Reset();
  Line("L1", 30, 0, 0, 100, 1, 1, QStringLiteral("B1010001"));
  Line("L2", 30, 3, 0, 100, 10, 1, QStringLiteral("B2020001"));  // outsourced
  Line("L3", 31, 0, 0, 100, 1, 1, QStringLiteral("E7600000"));  // child rate
  Line("L4", 31, 0, 0, 100, 1, 1, QStringLiteral("E7751001"));  // outside the range
  Run(QStringLiteral("2000-06-01"));
  EXPECT_EQ(Rows(), (QStringList{"09|01|B1010001|100|1|1|100", "09|02|B2020001|100|11|1|1100",
                                 "09|01|E7600300|740|1|1|740", "09|01|E7751001|100|1|1|100"}));
  EXPECT_EQ(Cell(3, SumCol_Split), "2");
  EXPECT_EQ(Cell(3, SumCol_Flag), "1");
  EXPECT_EQ(HangAmt1[30], Won(1100));
  EXPECT_EQ(HangCnt[30], 10);
  EXPECT_EQ(HangAmt2[29], Won(940));
}

TEST_F(EarlierLines, CarInsuranceInjectionFeesEqualTheirLines) {
  struct Case {
    const char* age;
    int16_t br1;
    const char* fee;  // code|unit|count|days|amount
    int64_t sum;
    size_t index;
  } cases[] = {
      {"30", 17, "KK020|850|2|3|5100", 5100, 18},  // one amount of the rate before the mend
      {"5", 17, "KK020300|8500|2|3|51000", 51000, 18},
      {"30", 16, "KK010|840|2|3|5040", 5040, 17},
  };
  for (const Case& c : cases) {
    Visit_AgeText = QString::fromLatin1(c.age);
    Reset();
    Setup_Ary(201) = QStringLiteral("01");  // no class factor
    Line("I1", c.br1, 0, 100, 0, 1.5f, 3);
    Run(QStringLiteral("2000-06-01"), 12);
    const QStringList fee = Rows().filter("|KK0");
    ASSERT_EQ(fee.size(), 1) << c.age << " " << c.br1;
    EXPECT_EQ(fee[0].section('|', 2), c.fee) << c.age << " " << c.br1;
    EXPECT_EQ(HangAmt2[c.index], Won(c.sum)) << c.age << " " << c.br1;
    EXPECT_EQ(HangAmt2[c.index].ToDouble(), LineTotal("KK0")) << c.age << " " << c.br1;
    EXPECT_EQ(HangCnt[c.index], 6) << c.age << " " << c.br1;
  }
}

TEST_F(EarlierLines, InjectionCountsAndTheInpatientInfusionLine) {
  struct Case {
    float qty, days;
    int16_t count;
  } cases[] = {{0.5f, 1, 1}, {1, 3, 2}, {2.5f, 1, 3}, {2, 2, 2}};
  for (const Case& c : cases) {
    Reset();
    Calc_NoTotals = true;  // the visit-level fee would fold the count to one fee
    Line("IM", 16, 0, 10, 0, c.qty, c.days);
    Run(QStringLiteral("2000-06-01"));
    EXPECT_EQ(HangCnt[17], c.count) << c.qty << " × " << c.days;
    Calc_NoTotals = false;
  }

  // Inpatients entered for the whole stay get an infusion line of their own per line.
  for (const char* age : {"30", "5"}) {
    Visit_AgeText = QString::fromLatin1(age);
    Reset();
    Setup_Ary(300) = QStringLiteral("YES");
    Line("FL", 19, 0, 10, 0, 2, 3);
    Run(QStringLiteral("2000-06-01"), 7);
    const QStringList fee = Rows().filter("|KK05");
    ASSERT_EQ(fee.size(), 1) << age;
    EXPECT_EQ(fee[0].section('|', 2, 5), *age == '5' ? "KK052300|8613|2|3" : "KK052|870|2|3") << age;
    EXPECT_EQ(Name(2 + Rows().indexOf(fee[0])),
              *age == '5' ? QStringLiteral("수액제100~500ml 만8세미만") : QStringLiteral("수액제100~500ml"));
    EXPECT_EQ(HangCnt[19], 6);
  }
}

TEST_F(EarlierLines, SeparationCodesOfTheLines) {
  Setup_Ary(351) = QStringLiteral("1");
  Line("D1", 12, 16, 10, 0);   // in-house (second class 16): code by the special case
  Line("M1", 22, 16, 10, 0);   // no code for this category
  Line("D2", 12, 5, 10, 20);   // outside-prescribed, both prices: the act line with 99
  Run(QStringLiteral("2000-06-01"), 0, 0, 20);
  EXPECT_EQ(Cell(2, SumCol_LineCode), "19");
  EXPECT_EQ(Cell(3, SumCol_LineCode), "");
  EXPECT_EQ(Cell(4, SumCol_Code) + "|" + Cell(4, SumCol_Hang) + Cell(4, SumCol_Mok) + "|" + Cell(4, SumCol_LineCode),
            "D2|0303|99");
  EXPECT_EQ(HangAmt1[16], Won(20));

  Reset();  // second classes when the special case names none; inpatients lose it
  Setup_Ary(351) = QStringLiteral("1");
  Line("D1", 12, 25, 10, 0);
  Run(QStringLiteral("2000-06-01"), 0, 0, 0);
  EXPECT_EQ(Cell(2, SumCol_LineCode), "53");
  Reset();
  Setup_Ary(351) = QStringLiteral("1");
  Line("D1", 12, 25, 10, 0);
  Run(QStringLiteral("2000-06-01"), 7, 0, 0);
  EXPECT_EQ(Cell(2, SumCol_LineCode), "");

  Reset();  // from the in-house injection date injections are never outside lines
  Setup_Ary(351) = QStringLiteral("1");
  Setup_Ary(385) = QStringLiteral("20000501");
  Line("I1", 16, 5, 10, 0);
  Run(QStringLiteral("2000-06-01"));
  EXPECT_EQ(Cell(2, SumCol_Code) + "|" + Cell(2, SumCol_LineCode), "I1|52");
}

TEST_F(EarlierLines, ClaimSelectionCountsDrugLinesAllTheSame) {
  Calc_ClaimFilter = true;
  Claim_CatSwitch[9][1] = 1;  // the dispensing fee, not the oral drugs
  Line("D1", 12, 0, 10, 0, 1, 5);
  Line("P1", 26, 0, 0, 100);
  Run(QStringLiteral("2000-06-01"));
  EXPECT_EQ(Rows(), QStringList{"03|01|J1050|50|1|1|50"});
  EXPECT_EQ(HangCnt[14], 5);
  EXPECT_EQ(HangAmt1[14], Currency());
  EXPECT_EQ(HangCnt[25], 0);
}

TEST_F(EarlierLines, ThirdPriceDifferencesAndAnaesthetistRows) {
  int s = Line("P1", 26, 0, 0, 100, 1, 2);
  ChartTemp[3].tn2[s] = QStringLiteral("1");
  ChartTemp[3].price3[s] = 130;
  s = Line("P2", 26, 0, 0, 100);
  ChartTemp[3].tn2[s] = QStringLiteral("1");
  ChartTemp[3].price3[s] = 80;
  s = Line("A2", 44, 0, 0, 0);
  ChartTemp[3].name[s] = QStringLiteral("700101-1234567");
  Run(QStringLiteral("2000-06-01"));
  EXPECT_EQ(HangAmt1[36], Won(60));
  EXPECT_EQ(HangCnt[36], 2);
  EXPECT_FLOAT_EQ(Tn2_GenTotal, 80);
  EXPECT_FLOAT_EQ(Tn2_InsTotal, 100 * (1 + 400 / 100.0f));
  EXPECT_EQ(Cell(SumRow_Anaesthetist(44), SumCol_Text), "7001011234567");
  EXPECT_EQ(Rows().back(), "MA|02|7001011234567");
}

TEST_F(EarlierLines, RoomFeesByTheDayOfTheStay) {
  Line("RM", 5, 0, 1000, 2000, 1, 20, QStringLiteral("AB100000"));
  Run(QStringLiteral("2000-06-01"), 7, 0, 0, QStringLiteral("20000601"));
  EXPECT_EQ(RoomLines(), "AB100|3000|15|45000,AB100800|13400|5|67000");
  EXPECT_EQ(Name(Rows().indexOf(QRegularExpression("^02\\|01\\|AB100800.*")) + 2), QStringLiteral("명칭(16~30)"));
  EXPECT_EQ(Room_DaysDone, 20);
  EXPECT_EQ(HangCnt[7], 20);
  EXPECT_EQ(HangAmt1[7], Won(112000));

  // Days already counted, and the days from admission to the statement's start, come first.
  struct Case {
    int16_t gb1;
    const char* date;
    int16_t done;
    const char* start;
    const char* lines;
  } cases[] = {
      {7, "2000-06-01", 10, "", "AB100|3000|5|15000,AB100800|13400|5|67000"},
      {7, "2000-06-10", 0, "20000701", "AB100900|13600|10|136000"},
      {13, "2000-06-01", 45, "", "AB100|3000|5|15000,AB100800|8400|5|42000"},
      {13, "1999-06-01", 175, "", "AB100|3000|5|15000,AB100900|14400|5|72000"},
  };
  for (const Case& c : cases) {
    Reset();
    Setup_Ary(201) = QStringLiteral("01");
    Room_DaysDone = c.done;
    Stmt_StartDate = QString::fromLatin1(c.start);
    Line("RM", 5, 0, 1000, 2000, 1, 10, QStringLiteral("AB100000"));
    Run(QString::fromLatin1(c.date), c.gb1, 0, 0, QStringLiteral("2000-06-01"));
    EXPECT_EQ(RoomLines(), c.lines) << c.gb1 << " " << c.date;
    EXPECT_EQ(Room_DaysDone, c.done + 10);
  }
}

TEST_F(EarlierLines, AnaesthesiaSurchargesByAgeTimeAndKind) {
  struct Case {
    const char* age;
    int16_t gb1, gb2;
    const char* usage;
    const char* line;  // code|unit
  } cases[] = {
      {"75", 0, 2, "", "K1000410|1940"},    // ZX 91 + ZX 93
      {"75", 0, 1, "", "K1000400|1010"},    // exempt kind: ZX 91
      {"5", 7, 0, "2", "K1000350|1940"},    // inpatient, holiday mark
      {"5", 7, 0, "", "K1000300|1010"},
      {"0.05", 0, 4, "", "K1000100|1020"},  // under one year: ZX 92
      {"0.05", 0, 6, "", "K1000150|1950"},
      {"30", 0, 3, "", "K1000050|1030"},    // holiday kind: ZX 93
      {"30", 0, 5, "", "K1000010|1030"},
      {"30", 0, 4, "", "K1000|100"},
      {"30", 7, 0, "1", "K1000010|1030"},
  };
  for (const Case& c : cases) {
    Visit_AgeText = QString::fromLatin1(c.age);
    Reset();
    const int s = Line("K1", 23, 0, 0, 100, 1, 1, QStringLiteral("K1000000"));
    ChartTemp[3].yb[s] = QString::fromLatin1(c.usage);
    Run(QStringLiteral("2000-06-01"), c.gb1, c.gb2);
    EXPECT_EQ(Rows().filter("|K1").value(0).section('|', 2, 3), c.line) << c.age << " " << c.gb1 << " " << c.gb2;
  }
}

TEST_F(EarlierLines, ProcedureCastAndFilmSurcharges) {
  struct Case {
    const char* age;
    int16_t gb1, gb2;
    const char* usage;
    int16_t br1, br2;
    float qty;
    const char* claim;
    const char* date;
    const char* line;  // code|unit|count
  } cases[] = {
      // procedures: inpatient night, R4022 reckons from the act price without its 30 percent
      {"30", 7, 0, "1", 26, 0, 1, "R4022000", "2000-06-01", "R4022010|815|1"},
      {"30", 0, 5, "", 26, 0, 1, "S1000000", "2000-06-01", "S1000010|1030|1"},
      {"30", 0, 3, "", 26, 0, 1, "S1000004", "2000-06-01", "S1000054|1030|1"},
      {"30", 0, 4, "2", 26, 0, 1, "S1000000", "2000-06-01", "S1000050|1030|1"},
      {"30", 0, 5, "", 26, 0, 1, "S1000010", "2000-06-01", "S1000010|0|1"},  // seventh character not 0
      {"30", 0, 5, "", 26, 0, 1, "S1000000", "2000-06-03", "S1000|100|1"},  // Saturday night, setting 279
      // casts
      {"5", 0, 4, "", 29, 9, 1, "T1000000", "2000-06-01", "T1000302|1040|1"},
      {"30", 0, 5, "", 29, 0, 1, "T1000000", "2000-06-01", "T1000010|1030|1"},
      {"5", 0, 0, "1", 29, 14, 1, "T1000000", "2000-06-01", "T1000310|1970|1"},
      // films
      {"30", 0, 0, "", 32, 0, 3, "G21000AB", "1999-12-01", "G21030AB|2222|1"},
      {"30", 0, 0, "", 32, 0, 1, "G2100000", "1999-12-01", "G2101|110|1"},
      {"5", 0, 0, "", 33, 0, 2, "G3100000", "1999-12-01", "G3102300|11130|1"},
      {"30", 0, 0, "", 34, 0, 7, "G4100000", "1999-12-01", "G4105|3940|1"},
      {"30", 12, 0, "", 34, 0, 2, "G4100000", "1999-10-01", "G4102|20|1"},
      {"5", 12, 0, "", 32, 0, 4, "G1100000", "1999-10-01", "G1101300|4240|1"},
      // imaging of category 37: the child rate of ZX 95 before 1999-11-15, of ZX 21 after
      {"5", 0, 0, "", 37, 0, 3, "H1000012", "1999-10-01", "H1000312|1060|1"},
      {"5", 0, 0, "", 37, 0, 3, "H1000012", "1999-12-01", "H1000312|320|1"},
  };
  for (const Case& c : cases) {
    Visit_AgeText = QString::fromLatin1(c.age);
    Reset();
    Setup_Ary(279) = QStringLiteral("YES");
    Setup_Ary(201) = QStringLiteral("01");
    const float drug = c.br1 >= 32 ? 10 : 0;
    const int s = Line("X1", c.br1, c.br2, drug, 100, c.qty, 1, QString::fromLatin1(c.claim));
    ChartTemp[3].yb[s] = QString::fromLatin1(c.usage);
    Run(QString::fromLatin1(c.date), c.gb1, c.gb2);
    QString got;
    for (const QString& r : Rows())
      if (r.section('|', 2, 2).startsWith(QString::fromLatin1(c.claim).left(2))) got = r.section('|', 2, 4);
    EXPECT_EQ(got, c.line) << c.claim << " age " << c.age << " " << c.date;
  }
}

TEST_F(EarlierLines, FilmLinesNameTheFilmsAndCountTheDays) {
  Line("X1", 32, 0, 10, 100, 3, 2, QStringLiteral("G21000AB"));
  Run(QStringLiteral("1999-12-01"));
  EXPECT_EQ(Name(2), QStringLiteral("3매-명칭"));
  EXPECT_EQ(HangCnt[31], 2);
  EXPECT_EQ(Cell(2, SumCol_Days), "2");
}

}  // namespace
}  // namespace qel
