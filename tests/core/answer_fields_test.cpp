// One rule set for outside answers' fields: the list form the insurer, registry and lot page use, the
// letters-and-digits kind, and the code-page text check every text rule rests on.
#include <gtest/gtest.h>

#include "core/answer_fields.h"

namespace qel {
namespace {

struct ListCase {
  const char* answer;
  QList<AnswerValue> fields;
  const char* told;  // "" when every field holds
};

TEST(AnswerFields, ListTellsTheFirstBrokenFieldInItsWording) {
  using K = AnswerKind;
  const QString bad = QString::fromUtf8("가") + QChar(0xFFFD) + QString::fromUtf8("나");
  const QString longText = QString(40, QLatin1Char('x'));
  const ListCase cases[] = {
      {"자격조회 응답", {{{"조합기호", K::Digits, 11}, "  12345 "}, {{"수진자명", K::Text, 40}, "홍길동"}}, ""},
      {"자격조회 응답",
       {{{"조합기호", K::Digits, 15}, "6ED7WHRJ"}},
       "자격조회 응답의 조합기호(6ED7WHRJ)가 15자리 이내의 숫자가 아니어서"},
      {"자격조회 응답",
       {{{"조합기호", K::Digits, 15}, "1234567890123456"}},
       "자격조회 응답의 조합기호(1234567890123456)가 15자리 이내의 숫자가 아니어서"},
      // letters and digits of ASCII: a dash, a blank inside or a Korean letter breaks it
      {"승인 응답", {{{"응답코드", K::Code, 10}, "AB12cd"}}, ""},
      {"승인 응답", {{{"응답코드", K::Code, 10}, "AB-1"}}, "승인 응답의 응답코드(AB-1)가 10자리 이내의 영문·숫자가 아니어서"},
      {"승인 응답", {{{"응답코드", K::Code, 0}, "A B"}}, "승인 응답의 응답코드(A B)가 영문·숫자가 아니어서"},
      {"승인 응답", {{{"응답코드", K::Code, 0}, "가1"}}, "승인 응답의 응답코드(가1)가 영문·숫자가 아니어서"},
      {"승인 응답", {{{"승인구분", K::Code, 2}, "ABC"}}, "승인 응답의 승인구분(ABC)이 2자리 이내의 영문·숫자가 아니어서"},
      // blank: refused only where required
      {"승인 응답", {{{"승인구분", K::Code, 2}, "  "}}, ""},
      {"승인 응답", {{{"진료확인번호", K::Code, 23, false, true}, "  "}}, "승인 응답의 진료확인번호()가 비어 있어"},
      // a control character trimmed off an end is still damage
      {"승인 응답", {{{"메시지", K::Text, 255}, "정상\r\n"}}, "승인 응답의 메시지(정상)가 255바이트 이내의 글자가 아니어서"},
      {"승인 응답", {{{"진료확인번호", K::Code, 23, false, true}, "\t"}},
       "승인 응답의 진료확인번호()가 23자리 이내의 영문·숫자가 아니어서"},
      // text: bytes of code page 949, no control or unreadable character
      {"예방접종등록 응답", {{{"성명", K::Text, 4}, "홍길동"}}, "예방접종등록 응답의 성명(홍길동)이 4바이트 이내의 글자가 아니어서"},
      {"예방접종등록 응답", {{{"성명", K::Text, 6}, "홍길동"}}, ""},
      {"제조번호 응답", {{{"백신명", K::Text, 0}, "a\tb"}}, "제조번호 응답의 백신명(a?b)이 쓸 수 있는 글자가 아니어서"},
      {"제조번호 응답", {{{"백신명", K::Text, 0}, bad}}, "제조번호 응답의 백신명(가?나)이 쓸 수 있는 글자가 아니어서"},
      {"제조번호 응답", {{{"백신명", K::Text, 10}, longText}},
       "제조번호 응답의 백신명(xxxxxxxxxxxxxxxxxxxxxxxxxxxxxx…)이 10바이트 이내의 글자가 아니어서"},
      // a day as yyyymmdd of a real day
      {"제조번호 응답", {{{"유효기간", K::Ymd8, 8}, "20260228"}}, ""},
      {"제조번호 응답", {{{"유효기간", K::Ymd8, 8}, "20260230"}}, "제조번호 응답의 유효기간(20260230)이 날짜(yyyymmdd)가 아니어서"},
      {"제조번호 응답", {{{"유효기간", K::Ymd8, 8}, "2026-02-28"}},
       "제조번호 응답의 유효기간(2026-02-28)이 날짜(yyyymmdd)가 아니어서"},
      // only the first broken field is told
      {"승인 응답",
       {{{"요양기관기호", K::Digits, 8}, "12345678"}, {{"승인구분", K::Code, 2}, "X-"}, {{"메시지", K::Text, 0}, "\x01"}},
       "승인 응답의 승인구분(X-)이 2자리 이내의 영문·숫자가 아니어서"},
  };
  int i = 0;
  for (const ListCase& c : cases) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(Answer_FieldsDamage(QString::fromUtf8(c.answer), c.fields).toStdString(), std::string(c.told));
  }
}

TEST(AnswerFields, LettersAndDigitsKindOfOneField) {
  const AnswerField code{"코드", AnswerKind::Code, 4};
  EXPECT_EQ(Answer_FieldDamage(QByteArray("Ab12"), code), QString());
  EXPECT_EQ(Answer_FieldDamage(QByteArray("A_1\0\0", 5), code), QString::fromUtf8("영문·숫자가 아닙니다"));
  EXPECT_EQ(Answer_FieldDamage(QString::fromUtf8("가나"), code), QString::fromUtf8("영문·숫자가 아닙니다"));
  EXPECT_EQ(Answer_FieldDamage(QByteArray("AB123"), code), QString::fromUtf8("4바이트를 넘습니다"));
}

TEST(AnswerFields, CodePageTextCheck) {
  const struct {
    QString text;
    bool clean;
  } cases[] = {
      {QString(), true},
      {QString::fromUtf8("홍길동 (주)"), true},
      {QStringLiteral("a\tb"), false},
      {QStringLiteral("a\r\n"), false},
      {QString(QChar(0x7F)), false},
      {QString(QChar(0x200B)), false},  // a format character
      {QString(QChar(0x2028)), false},  // a line separator
      {QString(QChar(0xE000)), false},  // a private-use stand-in for an unreadable byte
      {QString(QChar(0xFFFD)), false},
      {QString::fromUtf8("\xF0\x9F\x98\x80"), false},  // outside the code page, a surrogate pair
  };
  int i = 0;
  for (const auto& c : cases) {
    SCOPED_TRACE(i++);
    EXPECT_EQ(Answer_TextClean(c.text), c.clean);
    // the text rule of one field rests on the same check
    EXPECT_EQ(Answer_FieldDamage(c.text, AnswerField{"글", AnswerKind::Text}).isEmpty(), c.clean);
  }
}

}  // namespace
}  // namespace qel
