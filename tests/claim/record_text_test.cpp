// The record-text formatters, the record and output grids and their clear routines.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "claim/files/record_grids.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"

namespace qel {
namespace {

struct FieldCase {
  const char* type;
  const char* length;
  const char* value;
  const char* expected;
};

TEST(RecordText, EachTypeFormatsToItsWidth) {
  const FieldCase cases[] = {
      {"9", "5", "123456", "23456"},
      {"9", "5", "", "00000"},
      {"9", "8.2", "1234.567", "0000123456"},
      {"9", "8.2", "12", "0000001200"},
      {"9", "1.7", "0.1234", "01234000"},
      {"X", "5", "가나다", "가나 "},  // the third syllable would straddle byte 5
      {"X", "6", "가나다", "가나다"},
      {"X", "4", "", "    "},
      {"X", "3", "ABCDE", "ABC"},
      // a character outside the code page is one "?", a surrogate pair too
      {"X", "5", "😀abc", "?abc "},
      {"X", "4", "😀😀😀😀😀", "????"},
      {"X", "4", "a•b", "a•b "},  // written by the converter as "?"
      {"Y", "13", "1234567", "1234567000000"},
      {"Y", "13", "", "0000000000000"},
      {"Z", "4", "", "    "},
      {"Z", "4", "7", "0007"},
      {"Z", "4", "123456", "3456"},
      {"Q", "4", "as is", "as is"},
  };
  for (const FieldCase& c : cases) {
    SCOPED_TRACE(std::string(c.type) + " " + c.length + " '" + c.value + "'");
    QString out;
    ASSERT_TRUE(Record_FieldText(c.type, c.length, QString::fromUtf8(c.value), &out));
    EXPECT_EQ(out, QString::fromUtf8(c.expected));
    if (QByteArray(c.type) != "Q") {
      const int width = QString(c.length).contains('.') ? 10 * 0 + QString(c.length).section('.', 0, 0).toInt() +
                                                               QString(c.length).section('.', 1).toInt()
                                                         : QString(c.length).toInt();
      EXPECT_EQ(Cp949_Encode(out).size(), width);
    }
  }
}

TEST(RecordText, ANegativeNumberIsRefusedAndNoLineIsStored) {
  QString out = "kept";
  EXPECT_FALSE(Record_FieldText("9", "5", "-12", &out));
  EXPECT_FALSE(Record_FieldText("9", "8.2", " -0.5", &out));
  EXPECT_EQ(out, "kept");
  EXPECT_TRUE(Record_FieldText("X", "3", "-12", &out));  // a text may start with a minus
  EXPECT_EQ(out, "-12");

  // letters or signs inside a number field: refused too (blanks are kept as the layouts write them)
  out = "kept";
  for (const char* bad : {"1O0", "abc", "-", ".", "1.2.3", "0803A012", "--1", "1+2", "12,000"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Record_FieldText("9", "8", bad, &out));
  }
  EXPECT_EQ(out, "kept");
  ASSERT_TRUE(Record_FieldText("9", "12", "080320      ", &out));
  EXPECT_EQ(out, "080320      ");
  // the industrial-accident claim number keeps its sub-kind mark
  ASSERT_TRUE(Record_FieldText("9", "8", "0803A012", &out, true));
  EXPECT_EQ(out, "0803A012");
  EXPECT_FALSE(Record_FieldText("9", "8", "0803AA12", &out, true));
  // a left-aligned number (a resident number) is digits, never cut: a dash, a letter or a digit too many
  // is refused
  out = "kept";
  for (const char* bad : {"12345678901234", "800101-1234567", "8001O11234567", "800101 123456"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Record_FieldText("Y", "13", bad, &out));
  }
  EXPECT_EQ(out, "kept");

  ClaimRecordGrids g(ClaimForm::F065);
  Spread* rec = g.EdiSpread(621);
  rec->SetText(1, 4, "2008030001");
  rec->SetText(24, 4, "-1500");
  EXPECT_FALSE(g.EDIText(621, 2, 2));
  EXPECT_EQ(g.EdiSpread(EdiOut_Index)->MaxRows(), 0);
  EXPECT_TRUE(g.Record_Refused.contains(QString::fromUtf8("일반내역")));
  EXPECT_TRUE(g.Record_Refused.contains(QString::fromUtf8("24. 요양급여비용총액 = -1500")));
  rec->SetText(24, 4, "1500");
  EXPECT_TRUE(g.EDIText(621, 2, 2));
  EXPECT_TRUE(g.Record_Refused.isEmpty());
  // a letter in a number field: the record, the field and the value named
  rec->SetText(24, 4, "15OO");
  EXPECT_FALSE(g.EDIText(621, 2, 3));
  EXPECT_TRUE(g.Record_Refused.contains(QString::fromUtf8("24. 요양급여비용총액 = 15OO"))) << g.Record_Refused.toStdString();
  // only the industrial-accident claim number takes "A"
  rec->SetText(24, 4, "1500");
  rec->SetText(2, 4, "1A");
  EXPECT_FALSE(g.EDIText(621, 2, 3));
  Spread* sanje = g.SanjeSpread(0);
  ASSERT_TRUE(sanje);
  sanje->SetText(1, 4, "0803A012");
  EXPECT_TRUE(g.SanjeEDIText(0, 1, 1)) << g.Record_Refused.toStdString();
  EXPECT_TRUE(g.SanjeSpread(FamilyOut_Base)->GetText(1, 1).startsWith("0803A012"));
}

// The writers' one pass (EDIText_Clear) leaves the output and the record grid as EDIText followed by
// EdiSpread_Clear does, and on a refusal as EDIText alone does.
TEST(RecordText, FormatAndClearInOnePassLeavesWhatTheTwoStepsLeave) {
  struct Case {
    ClaimForm form;
    int16_t set;
    std::vector<std::pair<int, const char*>> values;  // field row, value
  };
  const Case cases[] = {
      {ClaimForm::F065, 621, {{1, "2008030001"}, {2, "12"}, {15, "홍길동"}, {18, "8001011234567"}, {24, "45000"}}},
      {ClaimForm::F066, 621, {{1, "2008030001"}, {15, "가나다라마바사아자차카타파하가나다라마바사"}, {28, "7000"}}},
      {ClaimForm::F065, 621, {{1, "2008030001"}, {15, "홍길동"}, {24, "-1500"}}},  // refused at field 24
      {ClaimForm::F065, 622, {{1, "2008030001"}, {3, "B"}, {5, "J00"}, {6, "01"}}},
      {ClaimForm::F065, 623, {{1, "2008030001"}, {6, "3"}, {8, "641900010"}, {10, "1.50"}, {12, "0.333"}}},
      {ClaimForm::F065, 623, {{1, "2008030001"}, {6, "1O"}}},  // a letter in a number: refused
      {ClaimForm::F066, 625, {{1, "2008030001"}, {3, "E"}, {8, "특정내역 text 😀 end"}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.set) + " " + std::to_string(c.values.size()));
    ClaimRecordGrids two(c.form), one(c.form);
    for (ClaimRecordGrids* g : {&two, &one})
      for (const auto& [row, v] : c.values) g->EdiSpread(c.set)->SetText(row, 4, QString::fromUtf8(v));
    const bool ok2 = two.EDIText(c.set, 3, 4);
    if (ok2) {
      int16_t s = c.set;
      two.EdiSpread_Clear(s);
    }
    const bool ok1 = one.EDIText_Clear(c.set, 3, 4);
    EXPECT_EQ(ok1, ok2);
    EXPECT_EQ(one.Record_Refused, two.Record_Refused);
    Spread* o1 = one.EdiSpread(EdiOut_Index);
    Spread* o2 = two.EdiSpread(EdiOut_Index);
    ASSERT_EQ(o1->MaxRows(), o2->MaxRows());
    EXPECT_EQ(o1->GetText(4, 3), o2->GetText(4, 3));
    Spread* r1 = one.EdiSpread(c.set);
    Spread* r2 = two.EdiSpread(c.set);
    for (int r = 1; r <= r2->MaxRows(); ++r) EXPECT_EQ(r1->GetText(r, 4), r2->GetText(r, 4)) << "field " << r;
    EXPECT_EQ(r1->ActiveRow(), r2->ActiveRow());
  }
}

TEST(RecordText, ARowWithoutTypeEndsTheRecord) {
  ClaimRecordGrids g(ClaimForm::F065);
  Spread* rec = g.EdiSpread(622);
  rec->SetText(4, 2, "");  // 상병분류구분 loses its type: the fields after it are no longer written
  rec->SetText(1, 4, "2008030001");
  EXPECT_TRUE(g.EDIText(622, 1, 1));
  EXPECT_EQ(g.EdiSpread(EdiOut_Index)->GetText(1, 1), "2008030001" "00000" " ");
}

TEST(RecordText, EdiTakesTheSecondAlternativeOfTypeAndLength) {
  ClaimRecordGrids g(ClaimForm::F065);
  Spread* rec = g.EdiSpread(2);  // the oldest treatment record holds "9|X" items
  int row = 0;
  for (int r = 1; r <= rec->MaxRows(); ++r)
    if (rec->GetText(r, 2) == "9|X") {
      row = r;
      break;
    }
  ASSERT_GT(row, 0);
  // a row of our own: "9|X" with "4.2|6" is written as X of 6 bytes
  rec->SetText(row, 3, "4.2|6");
  rec->SetText(row, 4, "AB");
  EXPECT_TRUE(g.EDIText(2, 1, 1));
  EXPECT_EQ(rec->GetText(row, 4), "AB    ");
}

TEST(RecordText, DiskSetThreeChoosesItsAlternativeByTheCodeKind) {
  ClaimRecordGrids g(ClaimForm::F065);
  Spread* rec = g.DiskSpread(3);
  rec->SetText(8, 4, "0");
  rec->SetText(12, 4, "12");  // 단가 "9|9" "9.1|10"
  rec->SetText(13, 4, "AB");  // 1회투약량 "9|X" "4.2|6"
  EXPECT_TRUE(g.DiskText(3, 1, 1));
  EXPECT_EQ(rec->GetText(12, 4), "0000000012");
  EXPECT_EQ(rec->GetText(13, 4), "AB    ");
  const QString zero = g.DiskSpread(DiskOut_Index)->GetText(1, 1);
  EXPECT_EQ(Cp949_Encode(zero).size(), 214);

  g.DiskSpread_Clear(3);
  rec->SetText(8, 4, "1");
  rec->SetText(12, 4, "12");
  rec->SetText(13, 4, "2.5");
  EXPECT_TRUE(g.DiskText(3, 1, 2));
  EXPECT_EQ(rec->GetText(12, 4), "0000000120");
  EXPECT_EQ(rec->GetText(13, 4), "000250");
  EXPECT_EQ(Cp949_Encode(g.DiskSpread(DiskOut_Index)->GetText(2, 1)).size(), 214);
}

TEST(RecordText, LinesGoToTheirRowAndColumnOfTheOutputGrid) {
  ClaimRecordGrids g(ClaimForm::F065);
  Spread* out = g.DiskSpread(DiskOut_Index);
  ASSERT_EQ(out->MaxRows(), 1);
  Spread* rec = g.DiskSpread(625);
  rec->SetText(1, 4, "12345678");
  rec->SetText(2, 4, "99999");
  rec->SetText(3, 4, "9999");
  rec->SetText(4, 4, "9");
  EXPECT_TRUE(g.DiskText(625, 3, 2));  // line 2 into a one-row grid adds the row
  EXPECT_EQ(out->MaxRows(), 2);
  EXPECT_EQ(out->GetText(2, 3), "12345678999999999" "9");
  g.DiskSpread_Clear(625);
  EXPECT_EQ(rec->GetText(2, 4), "");
  EXPECT_EQ(rec->GetText(2, 1), QString::fromUtf8("명세서일련번호"));  // names, types and lengths stay
  EXPECT_EQ(rec->GetText(0, 1), "EOF");
  EXPECT_EQ(rec->ActiveRow(), 1);
  EXPECT_TRUE(g.DiskText(625, 3, 1));  // line 1 again replaces the first line
  EXPECT_TRUE(g.DiskText(625, 3, 1));
  EXPECT_EQ(out->MaxRows(), 2);
  EXPECT_EQ(out->GetText(1, 3), "00000000000000000 ");
  // an empty end record is 18 bytes too; only the filled one carries 99999
  EXPECT_EQ(out->GetText(2, 3).mid(8, 5), "99999");

  g.DiskSpread_Clear(DiskOut_Index);
  EXPECT_EQ(out->MaxRows(), 1);
  EXPECT_EQ(out->GetText(1, 3), "");
}

TEST(RecordText, ClearRoutinesMapTheirIndexBySettings) {
  ClaimRecordGrids g(ClaimForm::F065);
  struct Case {
    const char *s485, *s554;
    int16_t in, out;
  } cases[] = {{"YES", "065", 0, 60}, {"", "065", 0, 0}, {"YES", "062", 0, 620},
               {"", "064", 0, 620},   {"YES", "066", 1, 1}, {"YES", "062", 61, 61}};
  for (const Case& c : cases) {
    Setup_Ary(485) = c.s485;
    Setup_Ary(554) = c.s554;
    g.EdiSpread(c.out)->SetText(1, 4, "x");
    int16_t set = c.in;
    g.EdiSpread_Clear(set);
    EXPECT_EQ(set, c.out) << c.s485 << " " << c.s554 << " " << c.in;
    EXPECT_EQ(g.EdiSpread(c.out)->GetText(1, 4), "");
  }
  Setup_Ary(485) = "YES";
  Setup_Ary(554) = "065";
  g.EdiSpread(0)->SetText(1, 4, "x");
  int16_t zero = 0;
  g.EdiSpread_Clear(zero);
  EXPECT_EQ(g.EdiSpread(0)->GetText(1, 4), "x");  // set 60 was cleared, not set 0

  g.EdiSpread(620)->SetText(1, 4, "065");
  g.EdiSpread(620)->SetText(14, 4, "3");
  g.EDIText(620, 1, 1);
  ASSERT_EQ(g.EdiSpread(EdiOut_Index)->MaxRows(), 1);
  int16_t out = EdiOut_Index;
  {
    Dialog_Script script;
    emit g.EdiSpread(EdiOut_Index)->Click(1, 1);  // the header line from its 100th character on
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_EQ(script.Messages()[0], QString(62, QLatin1Char(0x30)));  // bytes 100 to 161, the amounts and counts
  }
  g.EdiSpread_Clear(out);
  EXPECT_EQ(g.EdiSpread(EdiOut_Index)->MaxRows(), 0);
  Setup_Ary(485).clear();
  Setup_Ary(554).clear();
}

TEST(RecordText, FormattedRecordsKeepTheirShape) {
  for (ClaimForm form : {ClaimForm::F065, ClaimForm::F066}) {
    ClaimRecordGrids g(form);
    const int16_t set620 = 620;
    g.EdiSpread(set620)->SetText(3, 4, "2008030012");
    ASSERT_TRUE(g.EDIText(620, 1, 1));
    const QString head = g.EdiSpread(EdiOut_Index)->GetText(1, 1);
    EXPECT_EQ(Cp949_Encode(head).size(), form == ClaimForm::F065 ? 2012 : 2024);
    EXPECT_TRUE(head.endsWith(QString(1750, ' ')));
    EXPECT_EQ(head.mid(6, 10), "2008030012");

    Spread* e = g.EdiSpread(625);
    e->SetText(1, 4, "2008030012");
    e->SetText(3, 4, "E");
    ASSERT_TRUE(g.EDIText(625, 1, 2));
    EXPECT_EQ(Cp949_Encode(g.EdiSpread(EdiOut_Index)->GetText(2, 1)).size(), 739);

    // a detail text is cut at 700 bytes or filled to them
    for (int len : {800, 3}) {
      g.DiskSpread(624)->SetText(10, 4, QString(len / 2, QChar(0xAC00)));  // "가" is 2 bytes
      ASSERT_TRUE(g.DiskText(624, 1, 3));
      EXPECT_EQ(Cp949_Encode(g.DiskSpread(DiskOut_Index)->GetText(3, 1)).size(), 745);
      g.DiskSpread_Clear(624);
    }

    // 공상등구분: "0" stays "0"; an empty value is 0 as a number (065) and a blank as text (066)
    for (const char* v : {"0", ""}) {
      g.DiskSpread(621)->SetText(15, 4, v);
      ASSERT_TRUE(g.DiskText(621, 2, 2));
      const QByteArray line = Cp949_Encode(g.DiskSpread(DiskOut_Index)->GetText(2, 2));
      EXPECT_EQ(line.size(), form == ClaimForm::F065 ? 255 : 265);
      EXPECT_EQ(line.mid(89, 1), *v || form == ClaimForm::F065 ? "0" : " ");
      g.DiskSpread_Clear(621);
    }
  }
}

TEST(RecordText, GeneralLinesOfBothFormsAgreeUpToTheClaimedAmount) {
  QByteArray lines[2];
  int k = 0;
  for (ClaimForm form : {ClaimForm::F065, ClaimForm::F066}) {
    ClaimRecordGrids g(form);
    Spread* r = g.EdiSpread(621);
    const char* values[] = {"2008030012", "12", "A", "H021", "12345678", "12345678901", "", "0", "", "1",
                            "", "", "", "", "홍길동", "12345678901", "홍길동", "8001011234567", "3", "3",
                            "", "", "1", "45000", "13500", "0", "31500", "0", "0", "0", "0"};
    for (int i = 0; i < 27; ++i) r->SetText(i + 1, 4, QString::fromUtf8(values[i]));
    const int shift = form == ClaimForm::F066 ? 1 : 0;
    if (shift) r->SetText(28, 4, "7000");
    r->SetText(28 + shift, 4, "1200");
    ASSERT_TRUE(g.EDIText(621, 2, 2));
    lines[k++] = Cp949_Encode(g.EdiSpread(EdiOut_Index)->GetText(2, 2));
  }
  EXPECT_EQ(lines[0].size(), 258);
  EXPECT_EQ(lines[1].size(), 268);
  EXPECT_EQ(lines[0].left(218), lines[1].left(218));
  EXPECT_EQ(lines[1].mid(218, 10), "0000007000");
  EXPECT_EQ(lines[0].mid(218), lines[1].mid(228));
}

}  // namespace
}  // namespace qel
