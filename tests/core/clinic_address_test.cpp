// The clinic address of the settings' two rows, and the breaking of a text into printed lines between
// words, never inside one.
#include <gtest/gtest.h>

#include "core/clinic_address.h"
#include "core/settings.h"
#include "core/text_width.h"

namespace qel::test {

TEST(ClinicAddress, LinesBreakBetweenWords) {
  struct Case {
    QString text;
    int width, lines;
    QStringList want;
  };
  const QString demo = "서울특별시 강남구 테헤란로 123 큐엘빌딩 3층";  // 39 bytes
  const Case cases[] = {
      // the row of 38 bytes: the word that would cross byte 38 starts the next row whole
      {demo, 38, 2, {"서울특별시 강남구 테헤란로 123", "큐엘빌딩 3층"}},
      {demo, 35, 2, {"서울특별시 강남구 테헤란로 123", "큐엘빌딩 3층"}},
      // the last allowed line takes the rest whole
      {demo, 25, 2, {"서울특별시 강남구", "테헤란로 123 큐엘빌딩 3층"}},
      {demo, 12, 0, {"서울특별시", "강남구", "테헤란로 123", "큐엘빌딩 3층"}},
      // exactly the width fits; blanks run together count as one
      {"  서울시  강남구 테헤란로 12 ", 25, 2, {"서울시 강남구 테헤란로 12"}},
      // only a word wider than a line by itself is broken, between characters
      {"가나다라마바사 아", 6, 0, {"가나다", "라마바", "사 아"}},
      {"가나다라마바사", 5, 2, {"가나", "다라마바사"}},
      {"", 38, 2, {}},
      {"   ", 38, 2, {}},
  };
  for (const Case& c : cases) {
    const QStringList got = Str_WordLines(c.text, int16_t(c.width), c.lines);
    EXPECT_EQ(got, c.want) << c.text.toStdString() << " / " << c.width;
    for (int i = 0; i + 1 < got.size(); ++i) EXPECT_LE(Str_ByteLen(got[i]), c.width) << got[i].toStdString();
  }
}

TEST(ClinicAddress, TheTwoRowsOfTheSettings) {
  Setup_Ary.Clear();
  Setup_Ary(8) = " 서울특별시 강남구 테헤란로 123 ";
  Setup_Ary(9) = "큐엘빌딩 3층 ";
  EXPECT_EQ(Clinic_Address(), "서울특별시 강남구 테헤란로 123 큐엘빌딩 3층");
  EXPECT_EQ(Clinic_AddressLines(38, 2), QStringList({"서울특별시 강남구 테헤란로 123", "큐엘빌딩 3층"}));
  Setup_Ary(9) = "";
  EXPECT_EQ(Clinic_Address(), "서울특별시 강남구 테헤란로 123");
  Setup_Ary(8) = "";
  EXPECT_EQ(Clinic_Address(), "");
  EXPECT_TRUE(Clinic_AddressLines(38, 2).isEmpty());
  Setup_Ary.Clear();
}

}  // namespace qel::test
