// Statement item categories by insurance class, and the laboratory reduction of old visits.
#include <gtest/gtest.h>

#include "tests/fee/print_qstring.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "fee/fee_grid.h"
#include "fee/hang_table.h"
#include "fee/visit_record.h"

namespace qel {
namespace {

// Checks two steps of statement pricing that work through globals. Hang_Table turns a category
// pair, an insurance class and a price kind into a returned index and leaves the statement codes
// and name in Hang_Code, Mok_Code and HangMok_Name, so these must be read before the next call.
// Lab_CountSet counts the laboratory lines of visit record 3 and, from eight on, rewrites their
// claim codes and prices. The fixtures reset the force flags, codes, settings and record, since a
// leftover would change later results.
class HangTable : public ::testing::Test {
 protected:
  void SetUp() override {
    Hang_Force1 = Hang_Force2 = false;
    Hang_Code = Mok_Code = HangMok_Name = QString();
  }
  void TearDown() override { Hang_Force1 = Hang_Force2 = false; }
};

struct HangCase {
  int16_t br1, br2, gb1, priceKind;
  const char* hang;
  const char* mok;
  const char* name;
  int16_t index;
};

// Codes and index vary separately. Category 2 returns index 4 for classes 1 and 15, but with 01/03
// and 12/01. For laboratory categories 30 and 31 the second class separates 29 from 30, and in
// class 15 the price kind changes the codes: 30 with 3 gives 07/07 for kind 1 and 13/02 for kind
// 2.
TEST_F(HangTable, CodePairsByClass) {
  const HangCase cases[] = {
      {0, 5, 1, 2, "05", "01", "비급여", 36},
      {1, 12, 14, 1, "12", "01", "비급여", 36},
      {2, 0, 1, 2, "01", "03", "응급및회송료", 4},
      {2, 0, 12, 2, "01", "03", "응급및회송료", 4},
      {2, 0, 15, 2, "12", "01", "응급및회송료", 4},
      {3, 0, 1, 2, "01", "03", "응급및회송료", 4},
      {3, 0, 12, 2, "01", "04", "응급및회송료", 5},
      {3, 0, 13, 2, "01", "04", "응급및회송료", 5},
      {3, 0, 14, 2, "12", "02", "응급및회송료", 4},
      {4, 0, 13, 2, "01", "05", "진찰료기타", 6},
      {9, 0, 12, 2, "11", "01", "분만관련관리", 60},
      {9, 0, 7, 2, "02", "05", "분만관련관리", 11},
      {10, 0, 1, 2, "J.", "01", "무균치료", 12},
      {10, 0, 12, 2, "02", "05", "무균치료", 12},
      {11, 0, 15, 2, "03", "07", "기타", 13},
      {12, 0, 14, 1, "04", "01", "내복", 14},
      {14, 0, 14, 2, "15", "01", "내복", 14},
      {14, 0, 14, 0, "15", "01", "내복", 14},
      {15, 0, 15, 3, "15", "02", "외용", 15},
      {19, 0, 1, 1, "04", "03", "수액", 19},
      {22, 0, 12, 1, "04", "06", "특정재료", 21},
      {22, 0, 14, 1, "04", "08", "특정재료", 21},
      {23, 0, 15, 2, "17", "01", "마취", 22},
      {27, 0, 12, 2, "08", "02", "처치수술", 26},
      {28, 0, 14, 1, "09", "03", "수혈", 27},
      {55, 0, 1, 2, "08", "03", "캐스트", 28},
      {30, 1, 1, 2, "09", "01", "자체검사", 29},
      {30, 2, 1, 2, "09", "02", "위탁검사", 30},
      {31, 6, 1, 2, "09", "02", "위탁검사", 30},
      {31, 7, 1, 2, "09", "01", "자체검사", 29},
      {30, 3, 15, 1, "07", "07", "위탁검사", 30},
      {30, 3, 15, 2, "13", "02", "위탁검사", 30},
      {37, 0, 1, 2, "10", "01", "영상진단", 31},
      {38, 0, 1, 2, "S ", "01", "CT", 33},
      {39, 0, 14, 2, "10", "02", "MRI", 34},
      {65, 0, 1, 2, "S ", "03", "MRI", 34},
      {40, 0, 6, 2, "J.", "02", "식대", 35},
      {40, 0, 7, 2, "02", "10", "식대", 35},
      {40, 39, 7, 2, "02", "11", "식대", 35},
      {40, 39, 11, 2, "02", "11", "식대", 35},
      {40, 0, 16, 2, "02", "10", "식대", 35},
      {40, 0, 12, 2, "12", "01", "식대", 35},
      {40, 39, 14, 2, "05", "01", "식대", 35},
      {41, 0, 7, 2, "J.", "09", "안치료", 43},
      {41, 0, 8, 2, "02", "08", "안치료", 43},
      {41, 0, 11, 2, "02", "08", "안치료", 43},
      {41, 0, 13, 2, "11", "01", "안치료", 60},
      {41, 0, 14, 2, "12", "04", "안치료", 43},
      {43, 0, 1, 2, "MA", "01", "마취전문의번호", 61},
      {45, 0, 12, 2, "MA", "03", "마취전문의성명", 63},
      {47, 0, 15, 1, "07", "15", "보열교정료", 42},
      {47, 0, 15, 2, "23", "01", "보열교정료", 42},
      {48, 0, 14, 2, "11", "01", "확인수수료", 39},
      {51, 0, 14, 2, "15", "01", "퇴원후조제료", 14},
      {52, 0, 1, 2, "J.", "99", "자보산재기타", 60},
      {53, 0, 1, 2, "MO", "01", "명세서메모", 0},
      {57, 0, 1, 2, "ER", "01", "심사차수", 64},
      {60, 0, 1, 2, "ER", "04", "명세서번호", 67},
      {61, 0, 1, 2, "ER", "05", "사유코드", 67},
      {64, 0, 14, 2, "ER", "06", "대불금", 68},
  };
  for (const HangCase& c : cases) {
    int16_t gb1 = c.gb1;
    EXPECT_EQ(Hang_Table(c.br1, c.br2, gb1, c.priceKind), c.index) << c.br1 << " class " << c.gb1;
    EXPECT_EQ(Hang_Code, QString::fromUtf8(c.hang)) << c.br1 << " class " << c.gb1;
    EXPECT_EQ(Mok_Code, QString::fromUtf8(c.mok)) << c.br1 << " class " << c.gb1;
    EXPECT_EQ(HangMok_Name, QString::fromUtf8(c.name)) << c.br1 << " class " << c.gb1;
    // The class is passed as a variable, and the lookup must leave it as it was.
    EXPECT_EQ(gb1, c.gb1);
  }
}

// Every insurance class against the rows whose columns differ by class. Car insurance takes its
// own column where it has one and the Default column where it is empty; industrial accident its own
// pair by price kind; meals and eye treatment also tell the inpatient classes apart.
TEST_F(HangTable, EveryInsuranceClass) {
  struct Want {
    const char* hang;
    const char* mok;
    int16_t index;
  };
  // One expected result for each group of classes: car for 12 and 13, san for 14 and 15, def for
  // the rest. Category 3 shows all three: 01/03 index 4, 01/04 index 5 and 12/02 index 4.
  struct Row {
    int16_t br1, br2, priceKind;
    Want def, car, san;
  };
  const Row rows[] = {
      {3, 0, 2, {"01", "03", 4}, {"01", "04", 5}, {"12", "02", 4}},
      {9, 0, 2, {"02", "05", 11}, {"11", "01", 60}, {"03", "05", 11}},
      {16, 0, 1, {"04", "01", 17}, {"04", "01", 17}, {"04", "04", 17}},
      {16, 0, 2, {"04", "01", 17}, {"04", "01", 17}, {"16", "01", 17}},
      {22, 0, 2, {"04", "05", 21}, {"04", "06", 21}, {"16", "05", 21}},
      {30, 1, 2, {"09", "01", 29}, {"09", "01", 29}, {"13", "02", 29}},
      {30, 2, 2, {"09", "02", 30}, {"09", "02", 30}, {"13", "02", 30}},
      {31, 6, 1, {"09", "02", 30}, {"09", "02", 30}, {"07", "07", 30}},
      {31, 7, 2, {"09", "01", 29}, {"09", "01", 29}, {"13", "02", 29}},
      {36, 0, 2, {"10", "02", 32}, {"10", "02", 32}, {"14", "02", 32}},
      {46, 0, 2, {"J.", "10", 44}, {"11", "01", 60}, {"12", "05", 44}},
      {52, 0, 2, {"J.", "99", 60}, {"11", "01", 60}, {"12", "06", 60}},
      {53, 0, 2, {"MO", "01", 0}, {"MO", "01", 0}, {"MO", "01", 0}},
  };
  for (int16_t cls = 0; cls <= 17; ++cls) {
    const bool car = cls == 12 || cls == 13;
    const bool san = cls == 14 || cls == 15;
    for (const Row& r : rows) {
      const Want& w = car ? r.car : san ? r.san : r.def;
      int16_t gb1 = cls;
      EXPECT_EQ(Hang_Table(r.br1, r.br2, gb1, r.priceKind), w.index) << r.br1 << "/" << r.br2 << " class " << cls;
      EXPECT_EQ(Hang_Code, QString::fromUtf8(w.hang)) << r.br1 << "/" << r.br2 << " class " << cls;
      EXPECT_EQ(Mok_Code, QString::fromUtf8(w.mok)) << r.br1 << "/" << r.br2 << " class " << cls;
    }
    // Meals: inpatient classes 7 to 11, 16 and 17 have their own item; eye treatment 8 to 11.
    const bool mealWard = (cls >= 7 && cls <= 11) || cls == 16 || cls == 17;
    // One variable serves the three calls below, which works only because Hang_Table does not
    // change the class.
    int16_t gb1 = cls;
    Hang_Table(40, 39, gb1, 2);
    const QString meal = Hang_Code + "/" + Mok_Code;
    EXPECT_EQ(meal, car ? "12/01" : san ? "05/01" : mealWard ? "02/11" : "J./02") << "class " << cls;
    Hang_Table(41, 0, gb1, 2);
    const QString eye = Hang_Code + "/" + Mok_Code;
    // Class 7 parts the two rules: its meals go to 02/11 with the ward classes, its eye treatment
    // to J./09 with the default. Classes 16 and 17 do the same.
    EXPECT_EQ(eye, car ? "11/01" : san ? "12/04" : (cls >= 8 && cls <= 11) ? "02/08" : "J./09") << "class " << cls;
    Hang_Table(31, 4, gb1, 2);
    EXPECT_EQ(HangMok_Name, "위탁검사") << "class " << cls;
  }
}

// Either flag alone makes the lookup use class 1. Category 12 of class 14 then gives 03/01 instead
// of 04/01, and category 3 of class 12 returns 4 instead of 5, while the caller's class stays as
// it was.
TEST_F(HangTable, ForcedToInsuranceClassOne) {
  for (bool* force : {&Hang_Force1, &Hang_Force2}) {
    *force = true;
    int16_t gb1 = 14;
    EXPECT_EQ(Hang_Table(12, 0, gb1, 1), 14);
    EXPECT_EQ(Hang_Code, "03");
    EXPECT_EQ(Mok_Code, "01");
    EXPECT_EQ(gb1, 14);
    gb1 = 12;
    EXPECT_EQ(Hang_Table(3, 0, gb1, 2), 4);
    EXPECT_EQ(gb1, 12);
    *force = false;
  }
}

// An unlisted category returns 36 and leaves the codes alone, so they still hold category 23's
// 05/01. Categories 0 and 1 return 36 as well, but with codes of their own; the index alone does
// not tell the two apart.
TEST_F(HangTable, UnlistedCategoriesKeepThePreviousCodes) {
  int16_t gb1 = 1;
  Hang_Table(23, 0, gb1, 2);
  for (int16_t cat : {50, 56, 62, 63, 66, 99, -1}) {
    EXPECT_EQ(Hang_Table(cat, 0, gb1, 2), 36) << cat;
    EXPECT_EQ(Hang_Code, "05");
    EXPECT_EQ(Mok_Code, "01");
    EXPECT_EQ(HangMok_Name, QStringLiteral("마취"));
  }
}

// Visit record 3 with the given claim codes, one line each.
void Lab_Lines(const std::vector<QString>& ycodes) {
  // The count runs to the first empty line, so lines left from a longer list would be counted too.
  ChartTemp_Clear(3);
  int i = 1;
  for (const QString& y : ycodes) {
    ChartTemp[3].code[i] = QStringLiteral("C%1").arg(i);
    ChartTemp[3].ycode[i] = y;
    ChartTemp[3].price2[i] = 1000;
    ++i;
  }
}

// Past 25 the list starts over, so 30 codes hold five duplicates, and the band test expects all 30
// counted. The 25 must stay the length of the list.
std::vector<QString> Labs(int n) {
  static const char* codes[] = {"B2500", "B2510", "B2521", "B2550", "B2561", "B2562", "B2570", "B2580", "B2590",
                                "B2601", "B2602", "B2710", "B2720", "B2730", "B2740", "B2770", "B2790", "B2800",
                                "B2810", "B2820", "B2830", "B2901", "B2902", "B2903", "B2950"};
  std::vector<QString> v;
  for (int i = 0; i < n; ++i) v.push_back(QString::fromLatin1(codes[i % 25]) + QStringLiteral("000"));
  return v;
}

class LabCount : public ::testing::Test {
 protected:
  // An empty setting 409 leaves * as the marker that takes a line out.
  void SetUp() override { Setup_Ary.Clear(); }
  void TearDown() override {
    Setup_Ary.Clear();
    ChartTemp_Clear(3);
  }
};

// The count sets one reduction for every counted line, not just those past the limit: up to 7
// none, 8 to 11 pay 80%, 12 and 13 70%, 14 to 17 60%, 18 and more 50%. With 12 lines, B2500000
// becomes B2500002 and 1000 becomes 700.
TEST_F(LabCount, ReductionBandsByCount) {
  struct Case {
    int n;
    const char* suffix;
    float price2;
  } cases[] = {{7, "000", 1000}, {8, "001", 800},  {11, "001", 800}, {12, "002", 700}, {13, "002", 700},
               {14, "003", 600}, {17, "003", 600}, {18, "004", 500}, {25, "004", 500}, {30, "004", 500}};
  for (const Case& c : cases) {
    Lab_Lines(Labs(c.n));
    EXPECT_EQ(Lab_CountSet(), c.n);
    for (int i = 1; i <= c.n; ++i) {
      EXPECT_EQ(Trim(ChartTemp[3].ycode[i]), Labs(c.n)[static_cast<size_t>(i - 1)].left(5) + c.suffix) << c.n;
      EXPECT_FLOAT_EQ(ChartTemp[3].price2[i], c.price2) << c.n;
    }
  }
}

TEST_F(LabCount, LinesOutsideTheCount) {
  std::vector<QString> codes = Labs(10);
  codes.push_back(QStringLiteral("C1234000"));  // not a laboratory code
  Lab_Lines(codes);
  ChartTemp[3].sw[1] = 1;
  ChartTemp[3].code[2] = QStringLiteral("C2+");
  ChartTemp[3].code[3] = QStringLiteral("C3-");
  ChartTemp[3].code[4] = QStringLiteral("C4*");  // the default marker of setting 409
  ChartTemp[3].ycode[5] = QStringLiteral("b2590000");  // counted in any case
  // Six counted: no reduction.
  EXPECT_EQ(Lab_CountSet(), 6);
  // Below eight nothing is rewritten, not even the case of the code.
  EXPECT_EQ(Trim(ChartTemp[3].ycode[5]), "b2590000");

  ChartTemp[3].code[4] = QStringLiteral("C4#");
  ChartTemp[3].code[3] = QStringLiteral("C3");
  Setup_Ary(409) = QStringLiteral("#");
  EXPECT_EQ(Lab_CountSet(), 7);
  ChartTemp[3].code[4] = QStringLiteral("C4*");  // with marker "#", a "*" is no mark
  EXPECT_EQ(Lab_CountSet(), 8);
  EXPECT_EQ(Trim(ChartTemp[3].ycode[5]), "B2590001");
  EXPECT_EQ(Trim(ChartTemp[3].ycode[1]), "B2500000");  // sw 1: untouched
  EXPECT_FLOAT_EQ(ChartTemp[3].price2[1], 1000);
  EXPECT_EQ(Trim(ChartTemp[3].ycode[2]), "B2510000");  // "+": untouched
  EXPECT_EQ(Trim(ChartTemp[3].ycode[11]), "C1234000");
}

TEST_F(LabCount, StopsAtTheFirstEmptyLine) {
  Lab_Lines(Labs(12));
  // Eleven filled lines remain, but those after the gap are neither counted nor rewritten.
  ChartTemp[3].code[5] = QString();
  EXPECT_EQ(Lab_CountSet(), 4);
  EXPECT_EQ(Trim(ChartTemp[3].ycode[6]), "B2562000");
}

}  // namespace
}  // namespace qel
