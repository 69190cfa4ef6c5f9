// Dated rates: the slot in force on a date, the price set chosen, and the drug-management fee line.
#include <gtest/gtest.h>

#include "tests/fee/print_qstring.h"

#include "core/fee_rates.h"
#include "core/settings.h"
#include "fee/fee_rate.h"

namespace qel {
namespace {

// Fills the global rate tables by hand and checks what the fee functions read from them on a given
// date. The price lookups turn an item, a date and a price set into one rate; the drug-management
// functions pick the item by days and hand back amount, code and name. Tables and settings are
// globals, so both SetUp and TearDown empty them.
class FeeRate : public ::testing::Test {
 protected:
  void SetUp() override {
    Zx_TablesClear();
    Zd_TabJk.Fill(QString());
    Zd_Tab1.Fill(0);
    Zd_Tab2.Fill(0);
    Setup_Ary.Clear();
  }
  void TearDown() override { SetUp(); }

  // Item with slots 4 and 5 dated 2007-07-01 and 2008-01-01; each set s carries s * 100 + slot.
  static void DatedZx(int item) {
    Zx_TabJk(item, 4) = 20070701;
    Zx_TabJk(item, 5) = 20080101;
    for (int slot = 4; slot <= 5; ++slot) {
      Zx_Tab1(item, slot) = 100 + slot;
      Zx_Tab2(item, slot) = 200 + slot;
      Zx_Tab3(item, slot) = 300 + slot;
      Zx_Tab4(item, slot) = 400 + slot;
      Zx_Tab5(item, slot) = 500 + slot;
    }
  }
};

// A slot holds from its own date until the next slot's: 20071231 still reads 104, 20080101 already
// 105. An empty or non-numeric date gives 0, like a date before the first slot.
TEST_F(FeeRate, SlotInForceOnTheDate) {
  DatedZx(7);
  struct Case {
    const char* date;
    float rate;
  } cases[] = {{"20071231", 104}, {"2007-12-31", 104}, {"20070701", 104}, {"2007-07-01", 104},
               {"20080101", 105}, {"2008-01-01", 105}, {"20991231", 105}, {"20070630", 0},
               {"20060501", 0},   {"", 0},             {"abc", 0}};
  for (const Case& c : cases) EXPECT_EQ(Zx_Price(7, c.date), c.rate) << c.date;
  // Items outside the tables have no rate.
  EXPECT_EQ(Zx_Price(0, "20080101"), 0);
  EXPECT_EQ(Zx_Price(155, "20080101"), 0);
}

// A set outside 1 to 5 falls back to set 1, so 0, -1, 6 and 7 read 105. The numbered functions fix
// the set: Zx_Price2 on 20071231 reads set 2, slot 4, hence 204.
TEST_F(FeeRate, PriceSetChoice) {
  DatedZx(30);
  struct Case {
    int16_t set;
    float rate;
  } cases[] = {{1, 105}, {2, 205}, {3, 305}, {4, 405}, {5, 505}, {0, 105}, {-1, 105}, {6, 105}, {7, 105}};
  for (const Case& c : cases) EXPECT_EQ(Zx_Price(30, "20080315", c.set), c.rate) << c.set;
  EXPECT_EQ(Zx_Price2(30, "20071231"), 204);
  EXPECT_EQ(Zx_Price3(30, "20071231"), 304);
  EXPECT_EQ(Zx_Price4(30, "20080101"), 405);
  EXPECT_EQ(Zx_Price5(30, "20080101"), 505);
}

// Text dates compare with either spelling of the date asked for. Set 3 falls back to set 1 and
// reads 11.
TEST_F(FeeRate, PharmacyRatesReadTextDates) {
  Zd_TabJk(3, 4) = "20070701";
  Zd_TabJk(3, 5) = "20080101";
  Zd_Tab1(3, 4) = 10;
  Zd_Tab1(3, 5) = 11;
  Zd_Tab2(3, 4) = 20;
  Zd_Tab2(3, 5) = 21;
  EXPECT_EQ(Zd_Price(3, "20071231", 1), 10);
  EXPECT_EQ(Zd_Price(3, "2008-01-01", 1), 11);
  EXPECT_EQ(Zd_Price(3, "20080101", 2), 21);
  EXPECT_EQ(Zd_Price(3, "20080101", 3), 11);
  EXPECT_EQ(Zd_Price2(3, "20071231"), 20);
  EXPECT_EQ(Zd_Price(3, "20070630", 1), 0);
}

// Kind 1 is the outpatient fee and kind 2 the inpatient one, whose code number is 50 higher: five
// days give AL805000 and AL855000.
struct DrugCase {
  int16_t kind;
  int16_t days;
  int16_t item;
  const char* code;
  const char* name;
};

// Each band's item carries its own number as its rate, so the amount tells the item read.
void Rate_PerItem() {
  // Ten times the item number survives rounding to tens, so item 114 must come out as exactly 1140
  // won. Sets 1 and 2 hold the same rate because kinds 1 and 2 read different sets.
  for (int item = 100; item <= 154; ++item) {
    Zx_TabJk(item, 5) = 19990101;
    Zx_Tab1(item, 5) = static_cast<float>(item * 10);
    Zx_Tab2(item, 5) = static_cast<float>(item * 10);
  }
}

// Up to 13 days the item is 100 plus the days; from 14 on a band shares one item, so 14 and 19
// both read 114. Zero and negative days land in the open last band, item 119.
TEST_F(FeeRate, DrugManagementBefore2008) {
  Rate_PerItem();
  const DrugCase cases[] = {
      {1, 1, 101, "AL801000", "외래의약품관리료 1일분"},   {1, 5, 105, "AL805000", "외래의약품관리료 5일분"},
      {2, 5, 105, "AL855000", "입원의약품관리료 5일분"},   {1, 13, 113, "AL813000", "외래의약품관리료 13일분"},
      {1, 14, 114, "AL814000", "외래의약품관리료 14~19일분"}, {1, 19, 114, "AL814000", "외래의약품관리료 14~19일분"},
      {1, 20, 115, "AL815000", "외래의약품관리료 20~27일분"}, {1, 27, 115, "AL815000", "외래의약품관리료 20~27일분"},
      {1, 28, 116, "AL816000", "외래의약품관리료 28~39일분"}, {1, 39, 116, "AL816000", "외래의약품관리료 28~39일분"},
      {1, 40, 117, "AL817000", "외래의약품관리료 40~59일분"}, {1, 59, 117, "AL817000", "외래의약품관리료 40~59일분"},
      {1, 60, 118, "AL818000", "외래의약품관리료 60~89일분"}, {1, 89, 118, "AL818000", "외래의약품관리료 60~89일분"},
      {1, 90, 119, "AL819000", "외래의약품관리료 90일분 이상"}, {1, 0, 119, "AL819000", "외래의약품관리료 90일분 이상"},
      {1, -3, 119, "AL819000", "외래의약품관리료 90일분 이상"}, {2, 90, 119, "AL869000", "입원의약품관리료 90일분 이상"},
  };
  for (const DrugCase& c : cases) {
    Currency amount;
    QString code, name;
    Fee_DrugMgmt(c.kind, c.days, "20071231", 1, amount, code, name);
    EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.days;
    EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.days;
    EXPECT_EQ(amount, Currency::FromWon(c.item * 10)) << c.days;
  }
}

// From 2008 days 14 and 15 have items of their own, then bands run five days wide to 30 and ten
// wide to 90. Day 26 reads item 141 and gives 1410 won; zero days again take the last band, now
// item 148.
TEST_F(FeeRate, DrugManagementFrom2008) {
  Rate_PerItem();
  const DrugCase cases[] = {
      {1, 13, 113, "AL813000", "외래의약품관리료 13일분"},   {1, 14, 137, "AL824000", "외래의약품관리료 14일분"},
      {1, 15, 138, "AL825000", "외래의약품관리료 15일분"},   {1, 16, 139, "AL826000", "외래의약품관리료 16~20일분"},
      {1, 20, 139, "AL826000", "외래의약품관리료 16~20일분"}, {1, 21, 140, "AL827000", "외래의약품관리료 21~25일분"},
      {1, 25, 140, "AL827000", "외래의약품관리료 21~25일분"}, {1, 26, 141, "AL828000", "외래의약품관리료 26~30일분"},
      {1, 30, 141, "AL828000", "외래의약품관리료 26~30일분"}, {1, 31, 142, "AL829000", "외래의약품관리료 31~40일분"},
      {1, 40, 142, "AL829000", "외래의약품관리료 31~40일분"}, {1, 41, 143, "AL830000", "외래의약품관리료 41~50일분"},
      {1, 50, 143, "AL830000", "외래의약품관리료 41~50일분"}, {1, 51, 144, "AL831000", "외래의약품관리료 51~60일분"},
      {1, 60, 144, "AL831000", "외래의약품관리료 51~60일분"}, {1, 61, 145, "AL832000", "외래의약품관리료 61~70일분"},
      {1, 70, 145, "AL832000", "외래의약품관리료 61~70일분"}, {1, 71, 146, "AL833000", "외래의약품관리료 71~80일분"},
      {1, 80, 146, "AL833000", "외래의약품관리료 71~80일분"}, {1, 81, 147, "AL834000", "외래의약품관리료 81~90일분"},
      {1, 90, 147, "AL834000", "외래의약품관리료 81~90일분"}, {1, 91, 148, "AL835000", "외래의약품관리료 91일분 이상"},
      {1, 0, 148, "AL835000", "외래의약품관리료 91일분 이상"}, {2, 14, 137, "AL874000", "입원의약품관리료 14일분"},
  };
  for (const DrugCase& c : cases) {
    Currency amount;
    QString code, name;
    Fee_DrugMgmt2008(c.kind, c.days, "2008-01-01", 1, amount, code, name);
    EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.days;
    EXPECT_EQ(name, QString::fromUtf8(c.name)) << c.days;
    EXPECT_EQ(amount, Currency::FromWon(c.item * 10)) << c.days;
  }
}

// The leading number of setting 13 picks the code series: 3 and 6 give AL7, while 2, 4 and an
// empty setting give AL8. The kind picks the price set, with kind 3 coded like kind 2. Amounts
// round to the nearest ten after the factor: 503 times 1.3 is 653.9 and becomes 650.
TEST_F(FeeRate, DrugManagementHospitalDigitSetAndTens) {
  Zx_TabJk(105, 5) = 20080101;
  Zx_Tab1(105, 5) = 503;
  Zx_Tab2(105, 5) = 777;
  Zx_Tab3(105, 5) = 999;
  struct Case {
    const char* setting13;
    int16_t kind;
    float factor;
    const char* code;
    int64_t amount;
  } cases[] = {
      {"03병원", 1, 1, "AL705000", 500},    {"06", 2, 1, "AL755000", 780},  {"04의원", 1, 1.3f, "AL805000", 650},
      {"", 3, 1, "AL855000", 1000},        {"02", 1, 1, "AL805000", 500},   {"3", 1, 1, "AL705000", 500},
  };
  for (const Case& c : cases) {
    Setup_Ary(13) = QString::fromUtf8(c.setting13);
    Currency amount;
    QString code, name;
    Fee_DrugMgmt2008(c.kind, 5, "20080201", c.factor, amount, code, name);
    EXPECT_EQ(code, QString::fromLatin1(c.code)) << c.setting13;
    EXPECT_EQ(amount, Currency::FromWon(c.amount)) << c.setting13 << " kind " << c.kind;
  }
  // Before the rate's date there is no fee.
  Currency amount = Currency::FromWon(9);
  QString code, name;
  Fee_DrugMgmt2008(1, 5, "20071231", 1, amount, code, name);
  // The amount went in as 9 won, so zero proves that the call writes it even when no slot is in
  // force.
  EXPECT_EQ(amount, Currency());
}

}  // namespace
}  // namespace qel
