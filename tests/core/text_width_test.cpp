// Width functions on mixed Hangul and ASCII texts.
#include <gtest/gtest.h>

#include "core/text_width.h"

namespace qel {
namespace {

struct CutCase {
  const char* text;
  int n;
  const char* expected;
};

TEST(TextWidth, ByteLen) {
  EXPECT_EQ(Str_ByteLen(QStringLiteral("홍길동 abc")), 10);
  EXPECT_EQ(Str_ByteLen(""), 0);
  EXPECT_EQ(Str_AnsiLenB(QStringLiteral("가a나")), 5);
}

TEST(TextWidth, CutByte) {
  const CutCase cases[] = {
      {"홍길동", 5, "홍길 "},      // the third syllable would make 6: dropped, one space
      {"ab", 5, "ab "},            // narrower: exactly one space, not padding
      {"abc", 0, ""},
      {"홍길동", 6, "홍길동"},
      {"a홍b", 2, "a "},          // the double-byte character would cross 2
      {"abcdef", 3, "abc"},
  };
  for (const CutCase& c : cases)
    EXPECT_EQ(Str_CutByte(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.expected)) << c.text << " " << c.n;
}

TEST(TextWidth, CutByteRight) {
  const CutCase cases[] = {
      {"12345", 3, "345"},
      {"7", 3, " 7"},
      {"홍길", 3, "홍길"},  // the lead byte is the third from the right: taken, width 4
      {"", 2, " "},
  };
  for (const CutCase& c : cases)
    EXPECT_EQ(Str_CutByteRight(QString::fromUtf8(c.text), c.n), QString::fromUtf8(c.expected)) << c.text;
}

TEST(TextWidth, MidByte) {
  EXPECT_EQ(Str_MidByte("abcdef", 2, 3), "bcd");
  EXPECT_EQ(Str_MidByte(QStringLiteral("a가b"), 3, 1), QStringLiteral("가"));
  EXPECT_EQ(Str_MidByte("abc", 0, 2), "");
  EXPECT_EQ(Str_MidByte("abcdef", 4, 0), "def");
  EXPECT_EQ(Str_MidByte("ab", 1, 5), "ab ");
  // a double-byte character whose second byte is at p is taken, one at p + q is not
  EXPECT_EQ(Str_MidByte(QStringLiteral("가나다"), 2, 2), QStringLiteral("가"));
}

TEST(TextWidth, PaddingAndFitting) {
  EXPECT_EQ(Str_RightAlign("12", 5), "   12");
  EXPECT_EQ(Str_RightAlign("123456", 5), "123456");
  EXPECT_EQ(Str_CenterPad("ab", 7), "  ab");
  EXPECT_EQ(Str_FixWidth("   ", 10), " ");
  EXPECT_EQ(Str_FixWidth("", 0), " ");
  // width 0: six syllables (six characters, width 12) give their first two
  EXPECT_EQ(Str_FixWidth(QStringLiteral("가나다라마바"), 0), QStringLiteral("가나"));
  EXPECT_EQ(Str_FixWidth(QStringLiteral(" abc  "), 0), "abc");
  EXPECT_EQ(Str_FixWidth(QStringLiteral("홍길동"), 4), QStringLiteral("홍길"));
  EXPECT_EQ(Str_FixWidth("ab", 4), "ab  ");
}

TEST(TextWidth, AnsiCuts) {
  EXPECT_EQ(Ansi_Left(QStringLiteral("가나다"), 4), QStringLiteral("가나"));
  EXPECT_EQ(Ansi_Right(QStringLiteral("가나다"), 2), QStringLiteral("다"));
  EXPECT_EQ(Ansi_Mid(QStringLiteral("a가b"), 2, 2), QStringLiteral("가"));
  EXPECT_EQ(Ansi_Mid("abcdef", 3), "cdef");
}

TEST(TextWidth, CleaningAndReplacing) {
  EXPECT_EQ(Str_RemoveChar("2026-12-16", ""), "20261216");
  EXPECT_EQ(Str_RemoveChar("a/b/c", "/"), "abc");
  EXPECT_EQ(Str_RemoveChar("a-b", "ab"), "a-b");
  EXPECT_EQ(Str_RemoveBlank("  12 34  56 "), "123456");
  EXPECT_EQ(Str_RemoveBlank(" 12\t34"), "12");
  EXPECT_EQ(Str_ReplaceAll("aaaa", "aa", "a"), "a");
  EXPECT_EQ(Str_ReplaceAll("abc", "b", "b"), "abc");
  EXPECT_EQ(Str_ReplaceAll("abc", "b", "bb"), "abc");  // would never end: left unchanged
  EXPECT_EQ(Msg_Lines(QStringLiteral("첫줄[]둘째줄")), QStringLiteral("첫줄\r\n둘째줄"));
  EXPECT_EQ(Trim_Sp(QVariant()), " ");
  EXPECT_EQ(Trim_Sp(QString("   ")), " ");
  EXPECT_EQ(Trim_Sp(QString(" x ")), "x");
  EXPECT_EQ(Trim("\t a \t"), "\t a \t");
}

}  // namespace
}  // namespace qel
