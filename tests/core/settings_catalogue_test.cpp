// The settings catalogue: labels, kinds of value cells and the choice lists.
#include <gtest/gtest.h>

#include <QFile>
#include <QTextStream>

#include "core/settings_catalogue.h"

namespace qel {
namespace {

// Codes 0 and 701 lie just outside the catalogue's 1 to 700 and must give an empty label, as
// unlabelled codes inside it do, such as 466 and 700. Uneven blanks inside a label are compared
// exactly, so tidying them in the catalogue fails the test.
TEST(SettingsCatalogueTest, Labels) {
  int labelled = 0;
  for (int code = 1; code <= 700; ++code)
    if (!Setting_Label(code).isEmpty()) ++labelled;
  // The total catches a label added or dropped at a code that the spot checks below don't list; a
  // deliberate change to the set of labels has to change this number too.
  EXPECT_EQ(labelled, 501);
  struct Case {
    int code;
    const char* label;
  } const cases[] = {
      {1, ""},
      {2, "요양기관번호"},
      {23, "수가자료   데이타"},
      {30, "챠    트   데이타"},
      {101, "Setup 암호"},
      {102, "챠트  암호"},
      {108, "Qel   암호"},
      {111, "한글수가명 사용 "},  // trailing blanks are part of the label
      {143, "Pos Printer Line Skip 숫자 "},
      {356, "e-mail 주소"},
      {413, "신상삭제 암호"},
      {442, "청구서 서식버젼 - 050"},
      {466, ""},
      {491, ""},
      {553, "DB 열기 재시도 횟수"},
      {584, "기록관리"},
      {585, ""},
      {700, ""},
      {0, ""},
      {701, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Setting_Label(c.code), QString::fromUtf8(c.label)) << c.code;
}

// Many cases sit on both sides of a boundary: 448 is Plain and 449 Text, 465 Printer and 466 Text,
// 491 Text and 492 Plain. Codes 466 and 491 have no label and are still Text, so the kind can't be
// worked out from the label.
TEST(SettingsCatalogueTest, KindsOfTheValueCells) {
  struct Case {
    int code;
    SettingKind kind;
  } const cases[] = {
      {1, SettingKind::Text},      {2, SettingKind::Text},     {12, SettingKind::Choice},  {19, SettingKind::Date},
      {101, SettingKind::Text},    {113, SettingKind::Time},   {115, SettingKind::Time},   {116, SettingKind::Text},
      {356, SettingKind::Text},    {447, SettingKind::Plain},  {448, SettingKind::Plain},  {449, SettingKind::Text},
      {460, SettingKind::Printer}, {465, SettingKind::Printer}, {466, SettingKind::Text},  {470, SettingKind::Printer},
      {472, SettingKind::Printer}, {473, SettingKind::Text},   {491, SettingKind::Text},   {492, SettingKind::Plain},
      {551, SettingKind::Plain},   {554, SettingKind::Choice}, {584, SettingKind::Choice}, {700, SettingKind::Plain},
  };
  for (const Case& c : cases) EXPECT_EQ(Setting_Kind(c.code), c.kind) << c.code;
  // Upper-casing is decided separately from the kind: 356 is a Text cell, yet it isn't
  // upper-cased.
  EXPECT_TRUE(Setting_UpperCase(102));
  EXPECT_FALSE(Setting_UpperCase(356));  // the e-mail address keeps its small letters
  EXPECT_FALSE(Setting_UpperCase(12));
  EXPECT_FALSE(Setting_UpperCase(500));
}

// Each row holds a list's length and its two ends. The length can't be read off the last entry's
// number: row 12 has 27 entries and ends at 55, and row 406 has 13 entries and ends at 13 although
// it starts at 00.
TEST(SettingsCatalogueTest, ChoiceListsOfEveryChoiceRow) {
  struct Row {
    int code;
    int count;
    const char* first;
    const char* last;
  } const rows[] = {
      {12, 27, "00.", "55.치과"},
      {13, 7, "00.", "06.병원(군)"},
      {14, 11, "00.", "10.제10진료실"},
      {112, 5, "1.Past History", "5.Slip(내용)"},
      {130, 2, "00.기본자료 병명진료과 적용", "01.본과 적용"},
      {132, 4, "00.", "03.연결 병명 사용"},
      {133, 2, "0. 증상 + 처방", "1. 처방만"},
      {134, 7, "0.All", "6.내복+주사"},
      {135, 3, "0.조절 없음.", "2.병명 까지 확장"},
      {136, 7, "0. 2개월", "6. 6개월"},
      {137, 8, "0.All", "7.화상만"},
      {138, 3, "0.조건없음.", "2.확대 대기자 자동 불러오기"},
      {139, 10, "0.LPT1:Pos Printer", "9.출력안함"},
      {140, 6, "0.영수증발급 않함.", "5.영수증만발급"},
      {144, 14, "00.조건없음", "13.50원 단위 반올림"},
      {145, 2, "0.신상위,슬립아래", "1.신상아래,슬립위"},
      {146, 2, "0.내원월력위,과거력아래", "1.내원월력아래,과거력위"},
      {147, 2, "0.달력위,대기자아래", "1.달력아래,대기자위"},
      {148, 6, "0.신상-월력-달력", "5.월력-신상-달력"},
      {151, 3, "0.검색하지 않음.", "2.검색하고 청구 삭제"},
      {152, 4, "0.검색하지 않음.", "3.챠트저장시 및 계산심사시."},
      {153, 4, "0.전부 보이기.", "3.전부 보이지 않기."},
      {155, 3, "0.나이별 적용", "2.위 처방 동일 적용"},
      {167, 8, "00.", "07.일반,'+','V' 감추기"},
      {194, 3, "0. 일반 프린터", "2. LPT2 Pos 프린터"},
      {195, 2, "0. 달 단위로 적용", "1. 일 단위로 적용"},
      {199, 4, "0. 사용않함", "3. 광우 Pos 사용"},
      {201, 2, "0.자보가산율 전부 적용", "1.자보가 적용"},
      {202, 2, "0.의료보험가 적용", "1.산재가 적용"},
      {203, 3, "0.자보 가산율 전부 적용", "2.의료보험가 적용"},
      {206, 3, "0.조건없음", "2.기초검사 항상보기"},
      {237, 8, "0.숫자판", "7.판독소견서"},
      {246, 3, "0. 확인 않함.", "2. 내원일이 30일 이후 일때"},
      {250, 3, "0.TWAIN Sourse(T230) 지원", "2.Snappy 2.0"},
      {275, 2, "0.좌우", "1.우좌"},
      {277, 6, "0.Slip", "5.Rt"},
      {287, 3, "0.조건없음", "2.기초검사 크게보기"},
      {299, 13, "0.사용안함", "12.Huvitz-MRK3100P"},
      {311, 6, "0.사용안함", "5.성민시스템(Magnetic)"},
      {312, 4, "COM1", "COM4"},
      {313, 3, "0.사용안함", "2.싸인텔레콤대기현황"},
      {314, 4, "COM1", "COM4"},
      {319, 5, "0.접수+보류+지시+완료", "4.접수"},
      {323, 4, "0.모두", "3.없음"},
      {324, 11, "00.산정안함", "10.조건없음"},
      {338, 7, "0.구분없음", "6. 10원 단위 반올림"},
      {339, 13, "0.사용안함", "12.Huvitz-MRK3100P"},
      {345, 2, "0.롬팩모드", "1.현재 대기자 고정"},
      {347, 27, "00.", "55.치과"},
      {351, 3, "0.구분없음", "2.의약분업예외지역"},
      {352, 9, "0.LPT1:Pos Printer", "8.LPT1:일반 Direct"},
      {353, 11, "00 출력안함", "10 매"},
      {357, 4, "0.백지(A4)", "3.연속용지(처방전+영수증)"},
      {372, 3, "0.구분없음", "2.청구삭제"},
      {406, 13, "00.조건없음", "13.50원 단위 반올림"},
      {409, 8, "*", "~"},
      {437, 19, " ", "17.공상입원"},
      {452, 4, "0.검색하지 않음", "3.처방입력 및 계산심사시"},
      {453, 4, "0.검색하지 않음", "3.처방입력 및 계산심사시"},
      {458, 3, "0.청구시작년월", "2.청구시작년월부터합산"},
      {487, 3, "0.확인 안함", "2.항상 확인"},
      {489, 3, "1.EDB 2D BarCode", "3.사용안함"},
      {554, 4, " ", "065"},
      {567, 4, "0.확인안함", "3.상병입력 및 계산심사시"},
      {571, 2, " ", "ARS사용"},
      {574, 4, "0.확인안함", "3.차트저장 및 계산심사시"},
      {584, 2, " ", "1.사용"},
  };
  int choiceRows = 0;
  for (int code = 1; code <= 700; ++code) {
    // A code of another kind must give an empty list. The coverage check after this loop relies on
    // that.
    if (Setting_Kind(code) != SettingKind::Choice) {
      EXPECT_TRUE(Setting_Choices(code).isEmpty()) << code;
      continue;
    }
    ++choiceRows;
    EXPECT_FALSE(Setting_Label(code).isEmpty()) << code;
  }
  // Every row of the table expects at least two choices and other kinds give none, so a listed
  // code must be a Choice code. With no code listed twice, equal totals mean that the table covers
  // exactly the catalogue's choice rows; a new choice row fails here until it is added above.
  EXPECT_EQ(choiceRows, static_cast<int>(std::size(rows)));
  for (const Row& r : rows) {
    // A modifiable copy, because removeDuplicates edits the list in place. It returns how many
    // entries it removed, so 0 means that all were distinct, and it comes after the checks that
    // need the list whole.
    QStringList c = Setting_Choices(r.code);
    // ASSERT rather than EXPECT, since first() and last() must not be called on an empty list.
    ASSERT_EQ(c.size(), r.count) << r.code;
    EXPECT_EQ(c.first(), QString::fromUtf8(r.first)) << r.code;
    EXPECT_EQ(c.last(), QString::fromUtf8(r.last)) << r.code;
    EXPECT_EQ(c.removeDuplicates(), 0) << r.code;
  }

  // The first choice is one blank, not an empty string, so an empty value would not match it.
  EXPECT_EQ(Setting_Choices(554), QStringList({" ", "062", "064", "065"}));
  // 406 lacks "10.처방일수로 수납액산정": from position 10 on its list differs from 144's.
  const QStringList c144 = Setting_Choices(144), c406 = Setting_Choices(406);
  // Positions 0 to 9 agree in both lists. At position 10 row 144 has number 10 but row 406 has
  // number 11, so in row 406 the position is one less than the number from there on, up to
  // position 12 with number 13.
  EXPECT_EQ(c144.mid(0, 10), c406.mid(0, 10));
  EXPECT_EQ(c144[10], "10.처방일수로 수납액산정");
  EXPECT_EQ(c406[10], "11.50원 단위 절사");
  EXPECT_EQ(Setting_Choices(319)[2], "2,접수+보류+완료");
  // Rows 12 and 347 have the same length and the same ends, so the table above can't tell them
  // apart; the name at position 11 does.
  EXPECT_EQ(Setting_Choices(12).value(11), "11.소아청소년과");
  EXPECT_EQ(Setting_Choices(347).value(11), "11.소아과");
}

// What the demo clinic and the defaults store in choice rows is one of the row's choices.
TEST(SettingsCatalogueTest, StoredChoiceValuesAreChoicesOfTheirRows) {
  // This reads the demo data straight from the source tree, with no temporary root and no settings
  // load, so the values are checked as stored, before any load rule changes them.
  QFile f(QString(QEL_SOURCE_DIR) + "/data/demo/setup.tsv");
  ASSERT_TRUE(f.open(QIODevice::ReadOnly | QIODevice::Text));
  QTextStream in(&f);
  in.setEncoding(QStringConverter::Utf8);
  in.readLine();  // header
  int checked = 0;
  while (!in.atEnd()) {
    const QStringList cells = in.readLine().split('\t');
    const int code = cells.value(0).toInt();
    // The forced "066" is not among the four choices of 554, so that row can't be held to its
    // list.
    if (Setting_Kind(code) != SettingKind::Choice || code == 554) continue;  // 554 is forced to "066" at load
    EXPECT_TRUE(Setting_Choices(code).contains(cells.value(1))) << code << " " << cells.value(1).toStdString();
    ++checked;
  }
  // Without this a file with no choice rows would pass with nothing compared; at least six values
  // must have been checked.
  EXPECT_GT(checked, 5);
  EXPECT_TRUE(Setting_Choices(574).contains("3.차트저장 및 계산심사시"));  // default of Setup_AddDefaults
}

TEST(SettingsCatalogueTest, PasswordSettings) {
  for (int code = 1; code <= 700; ++code) {
    // Codes 101 to 108 are eight, and 413, 419 and 420 make eleven, the size expected of
    // Setting_PasswordCodes below. The loop also proves that no other code from 1 to 700 counts as
    // a password.
    const bool want = (code >= 101 && code <= 108) || code == 413 || code == 419 || code == 420;
    EXPECT_EQ(Setting_IsPassword(code), want) << code;
    // Checked in one direction only: a password's label must contain the word, but a label with
    // the word need not belong to a password.
    if (want) EXPECT_TRUE(Setting_Label(code).contains("암호")) << code;
  }
  EXPECT_EQ(Setting_PasswordCodes().size(), 11);
}

}  // namespace
}  // namespace qel
