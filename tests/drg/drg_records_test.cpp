// The DRG claim-file record layouts of both claim forms, the value formatter and the line rule,
// the claim number of a month and the byte-width helpers the DRG programs take from the core.
#include <gtest/gtest.h>

#include <QFile>

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/grid_helpers.h"
#include "core/jumin.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

struct LineCase {
  int column;
  int fields;
  int bytes;
};

void ExpectLines(DrgForm form, const QString& year, std::initializer_list<LineCase> cases) {
  Drg_LoadLayout(form, year);
  for (const LineCase& c : cases) {
    SCOPED_TRACE("column " + std::to_string(c.column));
    EXPECT_EQ(Drg_LayoutFields(c.column), c.fields);
    EXPECT_EQ(Drg_LayoutWidth(c.column), c.bytes);
    // a line of empty values is exactly as wide as its layout
    EXPECT_EQ(Str_AnsiLenB(Drg_LineWrite(c.column, {})), c.bytes);
  }
}

TEST(DrgLayout, EveryLineOfBothFormsHasItsWidth) {
  ExpectLines(DrgForm::F066, "2008",
              {{2, 64, 436}, {3, 45, 214}, {4, 29, 298}, {5, 72, 498}, {6, 33, 2024}, {7, 34, 268}, {8, 15, 80},
               {9, 5, 30}, {10, 6, 725}, {11, 8, 728}});
  ExpectLines(DrgForm::F065, "2008",
              {{2, 64, 436}, {3, 45, 214}, {4, 28, 298}, {5, 65, 398}, {6, 32, 2012}, {7, 33, 258}, {8, 15, 80},
               {9, 5, 30}, {10, 6, 725}, {11, 8, 728}});
  // the grouper of claim years before 2003 reads two fields fewer
  ExpectLines(DrgForm::F066, "2002", {{3, 43, 196}});
  ExpectLines(DrgForm::F065, "2002", {{3, 43, 196}});
  // each load starts from an empty table
  Drg_LoadLayout(DrgForm::F066, "2003");
  EXPECT_EQ(Drg_Layout[44][3], "X,8");
  Drg_LoadLayout(DrgForm::F066, "2002");
  EXPECT_TRUE(Drg_Layout[44][3].isEmpty());
  EXPECT_EQ(Drg_GrouperMsg[0], "시범사업 대상 DRG");
  EXPECT_EQ(Drg_GrouperMsg[9], "재원일수 상단열외군");
}

TEST(DrgLayout, FormsDifferWhereTheirFieldsDiffer) {
  Drg_LoadLayout(DrgForm::F066, "2008");
  EXPECT_EQ(Drg_Layout[62][5], "9,6");
  EXPECT_EQ(Drg_Layout[65][5], "X,1");
  EXPECT_EQ(Drg_Layout[28][4], "9,10");
  EXPECT_EQ(Drg_Layout[33][6], "X,1750");
  Drg_LoadLayout(DrgForm::F065, "2008");
  EXPECT_EQ(Drg_Layout[62][5], "X,6");
  EXPECT_EQ(Drg_Layout[65][5], "X,3");
  EXPECT_EQ(Drg_Layout[28][4], "X,78");
  EXPECT_EQ(Drg_Layout[32][6], "X,1750");
  EXPECT_TRUE(Drg_Layout[33][6].isEmpty());
  // the build picks its form
  App_Build = AppBuild::Qel_RER3_200803;
  EXPECT_EQ(Drg_BuildForm(), DrgForm::F065);
  App_Build = AppBuild::Qel_RER3;
  EXPECT_EQ(Drg_BuildForm(), DrgForm::F066);
}

TEST(DrgLayout, LineRuleCutsAndFills) {
  struct Case {
    const char* type;
    int width;
    const char* value;
    const char* out;
  };
  const Case cases[] = {
      {"9", 10, "-500", "000000-500"},    // nothing validated: the minus stays where it falls
      {"9", 5, "1234567", "12345"},       // cut keeping the beginning
      {"9", 4, "", "0000"},
      {"X", 4, "ab", "ab  "},
      {"X", 5, "가나다", "가나 "},         // a Hangul syllable never split
      {"X", 6, "홍길동", "홍길동"},
      {"X", 3, "", "   "},
  };
  for (const Case& c : cases) EXPECT_EQ(Drg_LineField(c.type, c.width, c.value), QString::fromUtf8(c.out)) << c.value;
  // a master line: a name of three Hangul syllables takes 6 of its 12 bytes, the line stays 436
  Drg_LoadLayout(DrgForm::F066, "2008");
  QStringList values(64);
  values[7] = "홍길동";
  values[0] = "12345678";
  const QString line = Drg_LineWrite(2, values);
  EXPECT_EQ(Str_AnsiLenB(line), 436);
  EXPECT_EQ(Ansi_Mid(line, 53, 12), QString::fromUtf8("홍길동      "));
  EXPECT_TRUE(line.startsWith("12345678"));
}

TEST(DrgLayout, EdiFormatOfTheClaimRecords) {
  struct Case {
    const char* type;
    const char* size;
    const char* value;
    const char* out;
  };
  const Case cases[] = {
      {"9", "5.2", "123.4", "0012340"},  // decimals without the point
      {"9", "5", "1234567", "34567"},    // a numeric value keeps its last digits
      {"9", "5", "", "00000"},
      {"9", "3.1", "7", "0070"},
      {"X", "4", "ab", "ab  "},
      {"X", "3", "", "   "},
      {"X", "5", "가나다", "가나 "},      // counted in bytes, the cut syllable leaves a space
      {"X", "4", "a가나", "a가 "},
  };
  for (const Case& c : cases) {
    const QString out = EdiField_Format(c.type, c.size, QString::fromUtf8(c.value));
    EXPECT_EQ(out, QString::fromUtf8(c.out)) << c.type << " " << c.size << " " << c.value;
  }
  EXPECT_EQ(Str_AnsiLenB(EdiField_Format("X", "700", QString(400, QChar(0xAC00)))), 700);
}

TEST(DrgLayout, NextClaimNumberOfAMonth) {
  TempRoot root;
  Setup_Ary.Clear();
  Setup_Ary(310) = "C:\\QEL\\DRG";
  root.WriteFile("C:\\QEL\\DRG\\keep.txt", "");
  EXPECT_EQ(Drg_NextClaimNo("200804"), "1");
  for (const char* name : {"2008040011H010", "2008040031H010", "2008040051D020.1", "2008050091H010", "200804003H010"})
    root.WriteFile(QString("C:\\QEL\\DRG\\") + name, "x");
  EXPECT_EQ(Drg_NextClaimNo("200804"), "4");
  root.WriteFile("C:\\QEL\\DRG\\2008049990H010", "x");
  EXPECT_EQ(Drg_NextClaimNo("200804"), "1000");  // the writer's prompt asks for another number
  EXPECT_EQ(Drg_NextClaimNo("200805"), "10");
  Setup_Ary.Clear();
}

TEST(DrgUtil, ByteHelpersOfTheCore) {
  EXPECT_EQ(Str_ByteLen("가나a"), 5);
  EXPECT_EQ(Str_CutByte("가나다", 5), "가나 ");
  EXPECT_EQ(Str_CutByte("abc", 5), "abc ");
  EXPECT_EQ(Str_CutByte("", 3), " ");
  EXPECT_EQ(Str_MidByte("a가나", 3, 2), "가");   // second byte on the start: taken whole, not padded
  EXPECT_EQ(Str_MidByte("a가나", 4, 2), "나");
  EXPECT_EQ(Str_MidByte("a가나", 0, 2), "");
  EXPECT_EQ(Str_MidByte("a가나", 2, 0), "가나");
  EXPECT_EQ(Str_MidByte("a가나", 2, 2), "가");
  EXPECT_EQ(Str_CenterPad("abc", 8), "  abc");
  EXPECT_EQ(Str_RightAlign("abcdefghij", 6), "abcdefghij");
  EXPECT_EQ(Str_RightAlign("가a", 6), "   가a");
  EXPECT_EQ(Trim_Sp(QString("   ")), " ");
  EXPECT_EQ(Trim_Sp(QVariant()), " ");
  Spread g(2, 2);
  g.SetText(1, 1, "12.5");
  g.SetText(1, 2, "1,200");
  EXPECT_EQ(Sp_GetCur(g, 1, 1), Currency::FromDouble(12.5));
  EXPECT_EQ(Sp_GetCur(g, 1, 2), Currency::FromDouble(1));
  EXPECT_EQ(Sp_GetText(g, 1, 1), "12.5");
}

TEST(DrgUtil, MessageBreaksAndReplace) {
  EXPECT_EQ(Msg_Lines("a[][]b"), "a\r\n\r\nb");
  EXPECT_EQ(Msg_Lines("ab"), "ab");
  EXPECT_EQ(Str_ReplaceAll("a[]b", "[]", "[]"), "a[]b");  // equal search and replacement: unchanged
  EXPECT_EQ(Str_ReplaceAll("aXbX", "X", "yy"), "ayybyy");
}

TEST(DrgUtil, NewbornWithinTwentySevenDays) {
  Clock_Set(QDateTime(QDate(2008, 1, 10), QTime(9, 0)));
  struct Case {
    const char* date;
    const char* number;
    bool within;
  };
  const Case cases[] = {
      {"20080127", "0801013123456", true},
      {"20080128", "0801013123456", false},
      {"20080127", "080101-3123456", false},  // the dash is the seventh character: born in the 1800s
      {"20080127", "", false},
      {"", "0801013123456", true},            // today
      {"18080115", "0801019123456", true},     // seventh digit 9: the 1800s
      {"20080127", "0802303123456", false},    // no such birth date
      {"2008-01-27", "0801013123456", true},
  };
  for (const Case& c : cases) EXPECT_EQ(Age_WithinDays(c.date, c.number, 27), c.within) << c.date << " " << c.number;
  Clock_Set(QDateTime());
}

TEST(DrgGrids, BodyRowsBindListColumns) {
  // current build: 23 header rows, row 23 the remark; the support amount in the result grid
  EXPECT_EQ(DrgBody_Columns(0, true).size(), 23u);
  EXPECT_EQ(DrgBody_Columns(0, true).back(), DrgCol_Remark);
  EXPECT_EQ(DrgBody_Labels(0, true).back(), "참조");
  EXPECT_EQ(DrgBody_Columns(0, false).size(), 26u);
  EXPECT_EQ(DrgBody_Labels(0, false)[22], "공상등구분");
  EXPECT_EQ(DrgBody_Columns(1, true), (std::vector<int>{63, 0, 60, 61, 62, 123}));
  EXPECT_EQ(DrgBody_Columns(1, false), (std::vector<int>{63, 0, 60, 61, 62, 69, 70}));
  EXPECT_EQ(DrgSelect_Columns(0).front(), DrgCol_Dis1);
  EXPECT_EQ(DrgSelect_Columns(0).size(), 10u);
  EXPECT_EQ(DrgSelect_Columns(3), (std::vector<int>{41, 42, 43, 44, 45}));
  EXPECT_EQ(DrgSelect_Columns(4).back(), 50);
  // the master line's fields are the list columns 3 to 66
  Drg_LoadLayout(DrgForm::F066, "2008");
  EXPECT_EQ(Drg_LayoutFields(2), DrgCol_Remark - 2);
}

}  // namespace
}  // namespace qel::test
