// Visit-level fees under the earlier rules: dispensing bands before and after 1999-11-15, outside
// prescriptions, external drugs, injections and infusions, drug management, the inpatient guidance
// and discharge lines, and the sums that must equal their lines.
#include "tests/fee/earlier_fixture.h"

namespace qel {
namespace {

using EarlierFees = EarlierFixture;

// The dispensing lines of n oral days as "code|unit|count" joined by commas.
TEST_F(EarlierFees, DispensingBandsBeforeAndAfterNovember1999) {
  struct Case {
    const char* date;
    int days;
    const char* lines;
    const char* name;  // of the first line
  } cases[] = {
      {"1999-11-14", 1, "J1010|700|1", "내복약 1일분"},
      {"1999-11-14", 2, "J1020|710|1", "내복약 2일분"},
      {"1999-11-14", 3, "J1030|720|1", "내복약 3일분"},
      {"1999-11-14", 4, "J1040|1450|1", "내복약  4일분"},
      {"1999-11-14", 15, "J1150|9480|1", "내복약  15일분"},
      {"1999-11-14", 16, "J1160|740|1", "내복약 16일분이상"},
      {"1999-11-14", 30, "J1160|740|1", "내복약 16일분이상"},
      {"1999-11-14", 31, "J1160|740|1,J1170|970|1", "내복약 16일분이상"},
      {"1999-11-14", 61, "J1160|740|1,J1170|970|2", "내복약 16일분이상"},
      {"1999-11-14", 150, "J1160|740|1,J1170|970|4", "내복약 16일분이상"},
      {"1999-11-14", 151, "J1160|740|1,J1170|970|5", "내복약 16일분이상"},
      {"1999-11-14", 365, "J1160|740|1,J1170|970|5", "내복약 16일분이상"},
      {"1999-11-14", 366, "", ""},
      {"1999-11-15", 1, "J1010|10|1", "내복약 1일분"},
      {"1999-11-15", 15, "J1150|150|1", "내복약 15일분"},
      {"1999-11-15", 16, "J1160|160|1", "내복약 16일분이상"},
      {"1999-11-15", 30, "J1160|160|1", "내복약 16일분이상"},
      {"1999-11-15", 31, "J1180|170|1", "내복약 31일분이상"},
      {"1999-11-15", 60, "J1180|170|1", "내복약 31일분이상"},
      {"1999-11-15", 61, "J1190|180|1", "내복약 61일분이상"},
      {"1999-11-15", 400, "J1190|180|1", "내복약 61일분이상"},
  };
  for (const Case& c : cases) {
    Reset();
    Line("D1", 12, 0, 10, 0, 1, static_cast<float>(c.days));
    Run(QString::fromLatin1(c.date));
    QStringList got;
    int first = 0;
    const QStringList rows = Rows();
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i].section('|', 2, 2).startsWith("J1")) {
        if (!first) first = i + 2;
        got << rows[i].section('|', 2, 4);
      }
    EXPECT_EQ(got.join(','), c.lines) << c.date << " " << c.days;
    if (first) EXPECT_EQ(Name(first), QString::fromUtf8(c.name)) << c.date << " " << c.days;
    // The category sum of the dispensing lines is that of the lines, the band line included.
    EXPECT_EQ(HangAmt2[14].ToDouble(), LineTotal("J1")) << c.date << " " << c.days;
    EXPECT_EQ(HangCnt[14], c.days) << c.date;
  }
}

TEST_F(EarlierFees, ChildrenBelowSixTakeTheirOwnDispensingCodes) {
  struct Case {
    const char* age;
    const char* date;
    int days;
    const char* lines;
    const char* name;
  } cases[] = {
      {"30", "1999-12-01", 5, "J1050|50", "내복약 5일분"},
      {"4", "1999-12-01", 5, "J1050600|435", "내복약 5일분 만6세미만"},  // × (1 + ZX 77 / 100)
      {"5.11", "1999-10-01", 31, "J1160600|6438,J1170600|8439", "내복약 16일분이상 만6세미만"},
      {"6", "1999-12-01", 5, "J1050|50", "내복약 5일분"},
  };
  for (const Case& c : cases) {
    Visit_AgeText = QString::fromLatin1(c.age);
    Reset();
    Line("D1", 12, 0, 10, 0, 1, static_cast<float>(c.days));
    Run(QString::fromLatin1(c.date));
    QStringList got;
    int first = 0;
    const QStringList rows = Rows();
    for (int i = 0; i < rows.size(); ++i)
      if (rows[i].section('|', 2, 2).startsWith("J1")) {
        if (!first) first = i + 2;
        got << rows[i].section('|', 2, 3);
      }
    EXPECT_EQ(got.join(','), c.lines) << c.age << " " << c.date;
    EXPECT_EQ(Name(first), QString::fromUtf8(c.name)) << c.age;
  }
}

TEST_F(EarlierFees, OutsidePrescriptionFees) {
  struct Case {
    const char* date;
    int oralDays;       // outside-prescribed oral drug (0 none)
    bool external;      // an outside-prescribed external drug
    const char* lines;  // the 03 / 03 lines, code|unit
  } cases[] = {
      {"2000-10-01", 20, true, "J3160|1600,J3501|3750"},
      {"2000-08-31", 20, true, "J3160|1600"},  // the line with external drugs from 2000-09-01
      {"2000-10-01", 1, false, "J3010|100"},
      {"2000-10-01", 15, false, "J3150|1500"},
      {"2000-10-01", 31, false, "J3180|1700"},
      {"2000-10-01", 61, false, "J3190|1800"},
      {"2000-10-01", 0, true, "J3500|7500"},
  };
  for (const Case& c : cases) {
    Reset();
    Setup_Ary(351) = QStringLiteral("1");
    if (c.oralDays) Line("D1", 12, 5, 10, 0, 1, static_cast<float>(c.oralDays));
    if (c.external) Line("E1", 13, 5, 10, 0, 1, 3);
    Run(QString::fromLatin1(c.date));
    QStringList got;
    for (const QString& r : Rows()) {
      EXPECT_FALSE(r.section('|', 2, 2).startsWith("J1")) << "no dispensing line: " << r.toStdString();
      if (r.startsWith("03|03|")) got << r.section('|', 2, 3);
    }
    EXPECT_EQ(got.join(','), c.lines) << c.date << " " << c.oralDays;
    EXPECT_EQ(HangAmt2[16].ToDouble(), LineTotal("J3")) << c.date << " " << c.oralDays;
    EXPECT_EQ(HangAmt1[14], Currency());  // outside drugs are neither summed nor written
  }
  EXPECT_EQ(Calc_MaxRxDays, 1);

  Reset();  // non-covered drugs alone: the fee is summed as non-covered, no line
  Setup_Ary(351) = QStringLiteral("1");
  int s = Line("N1", 0, 3, 10, 0, 1, 5);
  ChartTemp[3].br3[s] = 3;
  s = Line("N2", 0, 3, 10, 0, 1, 2);
  ChartTemp[3].br3[s] = 4;
  Run(QStringLiteral("2000-10-01"));
  EXPECT_TRUE(Rows().isEmpty());
  EXPECT_FLOAT_EQ(HangSum[2], 500 + 3750);
  EXPECT_EQ(HangAmt2[36], Won(4250));  // the two lines' own prices were lowered to 0 outside
}

TEST_F(EarlierFees, ExternalInjectionInfusionAndDrugManagementFees) {
  struct Case {
    const char* age;
    bool hospital;
    const char* date;
    QList<int> lines;  // categories of one-day lines
    const char* fees;  // the fee lines, code|unit|count|days
  } cases[] = {
      {"30", false, "2000-05-02", {13}, "J1500|750|1|1,AL400|190|1|1"},
      {"30", false, "2000-05-02", {12, 13}, "J1010|10|1|1,J1600|760|1|1,AL400|190|1|1"},
      {"30", false, "2000-05-02", {16, 16, 16}, "KK010|840|1|1,AL400|190|1|1"},
      {"30", false, "2000-05-02", {18, 18, 19}, "KK051|860|1|1,KK052|870|1|1,AL400|190|1|1"},
      {"5", false, "2000-05-02", {18}, "KK051300|8514|1|1,AL400|190|1|1"},
      {"30", false, "2000-05-02", {17, 17}, "AL400|190|1|1,KK020|850|1|1"},
      {"7.11", false, "2000-05-02", {17}, "AL400|190|1|1,KK020300|8500|1|1"},
      {"30", true, "2000-03-31", {12}, "J1010|10|1|1,AL300|190|1|1"},
      {"30", false, "1999-11-14", {12}, "J1010|700|1|1"},  // no drug management before 1999-11-15
  };
  for (const Case& c : cases) {
    Visit_AgeText = QString::fromLatin1(c.age);
    Reset();
    Setup_Ary(13) = c.hospital ? QStringLiteral("03.병원") : QStringLiteral("04.의원");
    for (int br1 : c.lines) Line(QStringLiteral("L%1").arg(br1), static_cast<int16_t>(br1), 0, 10, 0);
    Run(QString::fromLatin1(c.date));
    QStringList got;
    for (const QString& r : Rows())
      if (r.section('|', 2, 2).startsWith("J1") || r.section('|', 2, 2).startsWith("KK") ||
          r.section('|', 2, 2).startsWith("AL"))
        got << r.section('|', 2, 5);
    EXPECT_EQ(got.join(','), c.fees) << c.date << " age " << c.age << " " << c.lines.size();
  }

  Reset();  // drug management from 2000-04-01 counts the oral days
  Line("D1", 12, 0, 10, 0, 1, 10);
  Run(QStringLiteral("2000-05-02"));
  EXPECT_EQ(Rows().filter("|AL400|"), QStringList{"01|03|AL400|190|1|10|1900"});
  EXPECT_EQ(HangCnt[4], 10);
  EXPECT_EQ(HangAmt1[4], Won(1900));
  EXPECT_EQ(Cell(SumRow_Day(2), SumCol_Text), "10");  // the day table gets the drug days
}

TEST_F(EarlierFees, InpatientGuidanceAndDischargeDispensing) {
  Stmt_EndDate = QStringLiteral("20000510");
  Line("D1", 12, 0, 10, 0, 1, 7);
  Run(QStringLiteral("2000-05-10"), 7);
  QStringList got;
  for (const QString& r : Rows())
    if (r.startsWith("03|01|J")) got << r.section('|', 2, 5);
  EXPECT_EQ(got, (QStringList{"J2000|220|1|1", "J1060|60|1|1"}));
  EXPECT_EQ(Name(3), QStringLiteral("처방조제복약지도료"));
  EXPECT_EQ(Name(4), QStringLiteral("퇴원후내복약 6일분"));
  EXPECT_EQ(HangAmt2[14], Won(280));
  EXPECT_EQ(Cell(SumRow_Day(10), SumCol_Text), "7");  // discharge days + 1

  Visit_AgeText = QStringLiteral("3");  // no child rate for an inpatient's dispensing
  Reset();
  Stmt_EndDate = QStringLiteral("20000510");
  Line("D1", 12, 0, 10, 0, 1, 7);
  Run(QStringLiteral("2000-05-10"), 7);
  EXPECT_EQ(Rows().filter("J106").value(0).section('|', 2, 3), "J1060|60");

  Visit_AgeText = QStringLiteral("30");
  Reset();  // not the last day: the guidance line alone; before 1999-11-15 at ZX 70
  Stmt_EndDate = QStringLiteral("19990531");
  Line("D1", 12, 0, 10, 0, 1, 7);
  Run(QStringLiteral("1999-05-10"), 7);
  EXPECT_EQ(Rows().filter("|J").join(','), "03|01|J2000|700|1|1|700");

  Reset();  // batch input: the guidance line for the days of the stay
  Setup_Ary(300) = QStringLiteral("YES");
  Line("RM", 5, 0, 1000, 0, 1, 4);
  Line("D1", 12, 0, 10, 0, 1, 7);
  Run(QStringLiteral("2000-05-10"), 7);
  EXPECT_EQ(Rows().filter("|J").join(','), "03|01|J2000|220|1|4|880");
  EXPECT_EQ(HangAmt2[14], Won(880));
}

TEST_F(EarlierFees, InpatientIntramuscularFeesEqualTheirLines) {
  struct Case {
    const char* batch;
    bool endDate;
    int roomDays;
    QList<std::pair<float, float>> lines;  // quantity and days of each injection line
    const char* fees;                        // count|days of the KK010 lines
    int64_t sum;
  } cases[] = {
      {"", false, 0, {{1, 1}, {1, 1}, {5, 1}}, "2|1", 1680},  // at most two; the last line's 5 is not the sum
      {"", false, 0, {{1, 1}}, "1|1", 840},
      {"YES", false, 3, {{2, 3}}, "2|3", 5040},              // six doses in three days: two a day
      {"YES", false, 5, {{1, 3}, {1, 2}}, "1|5", 4200},
      {"YES", false, 5, {{2, 2}, {1, 1}}, "2|2,1|1", 4200},  // five doses: two a day and one
      {"YES", true, 0, {{1, 1}, {3, 1}}, "2|1", 1680},
  };
  for (const Case& c : cases) {
    Reset();
    Setup_Ary(300) = QString::fromLatin1(c.batch);
    if (c.endDate) Stmt_EndDate = QStringLiteral("20000510");
    if (c.roomDays) Line("RM", 5, 0, 1000, 0, 1, static_cast<float>(c.roomDays));
    for (const auto& [q, d] : c.lines) Line("IM", 16, 0, 10, 0, q, d);
    Run(QStringLiteral("2000-05-10"), 7);
    QStringList got;
    for (const QString& r : Rows())
      if (r.section('|', 2, 2) == "KK010") got << r.section('|', 4, 5);
    EXPECT_EQ(got.join(','), c.fees) << c.batch << " " << c.roomDays << " " << c.lines.size();
    EXPECT_EQ(HangAmt2[17], Won(c.sum)) << c.batch << " " << c.roomDays << " " << c.lines.size();
    EXPECT_EQ(HangAmt2[17].ToDouble(), LineTotal("KK010")) << c.batch << " " << c.roomDays;
  }
}

TEST_F(EarlierFees, IntravenousFeesOfInpatientsAndTheSelection) {
  Setup_Ary(300) = QStringLiteral("YES");
  Line("RM", 5, 0, 1000, 0, 1, 4);
  Line("IV", 17, 0, 10, 0, 1, 6);
  Run(QStringLiteral("2000-05-10"), 7);
  EXPECT_EQ(Rows().filter("|KK020|").join(','), "04|02|KK020|850|1|4|3400");
  EXPECT_EQ(HangCnt[18], 4);
  EXPECT_EQ(HangAmt2[18], Won(3400));

  Reset();
  Setup_Ary(300) = QStringLiteral("YES");
  Line("RM", 5, 0, 1000, 0, 1, 4);
  Line("IV", 17, 0, 10, 0, 1, 2);
  Run(QStringLiteral("2000-05-10"), 7);
  EXPECT_EQ(Rows().filter("|KK020|").join(','), "04|02|KK020|850|1|2|1700");

  Reset();  // the claim selection without intravenous fees
  Calc_ClaimFilter = true;
  for (auto& item : Claim_CatSwitch) item = {1, 1};
  Claim_CatSwitch[13][1] = 0;
  Line("IV", 17, 0, 10, 0);
  Run(QStringLiteral("2000-05-10"));
  EXPECT_TRUE(Rows().filter("|KK02").isEmpty());
  EXPECT_EQ(HangCnt[18], 0);
}

}  // namespace
}  // namespace qel
