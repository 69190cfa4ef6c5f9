// Widths, field counts and start positions of every claim record table against the layouts the
// review agency publishes for each claim form.
#include <gtest/gtest.h>

#include <vector>

#include "claim/files/record_layouts.h"

namespace qel {
namespace {

// One row covers a set in both forms. For the EDI set 620 that is 36 fields and 2012 bytes in 065
// against 37 and 2024 in 066, a single field of 12 bytes more.
struct WidthCase {
  ClaimFamily family;
  int16_t set;
  int fields065, width065, fields066, width066;  // -1: no published figure
};

// The cast keeps the comparison with the int figures of the table signed on both sides.
int Count(const ClaimLayout& l) { return static_cast<int>(l.fields.size()); }

TEST(ClaimLayouts, EveryTableHasItsWidthAndFieldCountInBothForms) {
  const ClaimFamily E = ClaimFamily::Edi, D = ClaimFamily::Disk;
  const WidthCase cases[] = {
      {E, 620, 36, 2012, 37, 2024}, {E, 621, 31, 258, 32, 268}, {E, 622, 12, 66, 12, 66},
      {E, 623, 18, 111, 18, 111},   {E, 624, 12, 60, 12, 60},   {E, 625, 8, 739, 8, 739},
      {E, 60, 34, 1986, 34, 1986},  {E, 61, 29, 235, 29, 235},  {E, 62, 10, 63, 10, 63},
      {E, 63, 17, 104, 17, 104},    {E, 64, 12, 60, 12, 60},    {E, 65, 7, 726, 7, 726},
      {E, 0, 35, 2018, 35, 2018},   {E, 1, 182, 1115, 182, 1115}, {E, 2, 90, -1, 90, -1},
      {E, 3, 18, 89, 18, 89},       {E, 4, 59, -1, 59, -1},
      {D, 620, 35, 259, 36, 271},   {D, 621, 31, 255, 32, 265}, {D, 622, 16, 78, 16, 78},
      {D, 623, 26, 155, 26, 155},   {D, 624, 10, 745, 10, 745}, {D, 625, 4, 18, 4, 18},
      {D, 6210, 41, 212, 42, 222},  {D, 6230, 17, 98, 17, 98},
      {D, 60, 33, 233, 33, 233},    {D, 61, 29, 235, 29, 235},  {D, 62, 16, 78, 16, 78},
      {D, 63, 26, 155, 26, 155},    {D, 64, 9, 732, 9, 732},    {D, 65, 4, 18, 4, 18},
      {D, 71, 41, 212, 41, 212},    {D, 73, 17, 98, 17, 98},
      {D, 0, -1, 266, -1, 266},     {D, 7, -1, 262, -1, 262},   {D, 1, -1, 298, -1, 298},
      {D, 2, -1, 82, -1, 82},       {D, 3, -1, 214, -1, 214},   {D, 4, -1, 72, -1, 72},
      {D, 5, 4, 17, 4, 17},
  };
  for (const WidthCase& c : cases) {
    // The loop asks for the same set once per form, so a table that exists in just one of them
    // fails here under its own trace text.
    for (ClaimForm form : {ClaimForm::F065, ClaimForm::F066}) {
      SCOPED_TRACE(QString("family %1 set %2 form %3").arg(int(c.family)).arg(c.set).arg(form == ClaimForm::F065 ? "065" : "066").toStdString());
      const ClaimLayout* l = Claim_Layout(c.family, c.set, form);
      ASSERT_NE(l, nullptr);
      const int fields = form == ClaimForm::F065 ? c.fields065 : c.fields066;
      const int width = form == ClaimForm::F065 ? c.width065 : c.width066;
      // A field count or width of -1 skips that one check. The record must still exist, and its
      // other figure is still compared.
      if (fields >= 0) EXPECT_EQ(Count(*l), fields);
      if (width >= 0) EXPECT_EQ(Claim_RecordWidth(*l), width);
    }
  }
  // the oldest diskette treatment record is as wide by either alternative
  EXPECT_EQ(Claim_RecordWidth(*Claim_Layout(D, 3, ClaimForm::F065), 1), 214);
}

// The vectors are compared element by element, so the order of the sets counts as well as their
// presence. A new set has to be added here at the position the table gives it.
TEST(ClaimLayouts, EachFamilyHoldsTheSetsTheClaimWindowCarries) {
  const std::vector<int16_t> edi = {620, 621, 622, 623, 624, 625, 60, 61, 62, 63, 64, 65, 0, 1, 2, 3, 4};
  const std::vector<int16_t> disk = {620, 621, 622, 623, 624, 625, 6210, 6230, 60, 61, 62,
                                     63,  64,  65,  71,  73,  0,   1,    2,    3,  4,  5, 7};
  for (ClaimForm form : {ClaimForm::F065, ClaimForm::F066}) {
    EXPECT_EQ(Claim_LayoutSets(ClaimFamily::Edi, form), edi);
    EXPECT_EQ(Claim_LayoutSets(ClaimFamily::Disk, form), disk);
  }
  EXPECT_EQ(Claim_Layout(ClaimFamily::Edi, 5, ClaimForm::F065), nullptr);  // the output grid
  EXPECT_EQ(Claim_Layout(ClaimFamily::Disk, 6, ClaimForm::F065), nullptr);
}

// Start byte of every field, in field order.
std::vector<int> Starts(const ClaimLayout& l) {
  std::vector<int> s;
  int at = 1;
  for (const ClaimField& f : l.fields) {
    s.push_back(at);
    at += Claim_FieldWidth(f);
  }
  return s;
}

struct StartCase {
  ClaimFamily family;
  int16_t set;
  ClaimForm form;
  std::vector<int> starts;
};

// A right total width does not prove a right layout, since one field a byte too long and the next
// a byte too short cancel out. The start positions catch that. In 620 of the EDI family, the extra
// 12 bytes of 066 move the last start from 1663 to 1675.
TEST(ClaimLayouts, FieldsStartWhereTheLayoutsPlaceThem) {
  const ClaimFamily E = ClaimFamily::Edi, D = ClaimFamily::Disk;
  const ClaimForm A = ClaimForm::F065, B = ClaimForm::F066;
  const StartCase cases[] = {
      {E, 620, A, {1, 4, 7, 17, 21, 29, 30, 31, 32, 33, 34, 35, 36, 42, 48, 60, 72, 84, 96, 108, 120, 132, 138, 142,
                   150, 162, 170, 190, 210, 223, 258, 263, 613, 963, 1313, 1663}},
      {E, 620, B, {1, 4, 7, 17, 21, 29, 30, 31, 32, 33, 34, 35, 36, 42, 48, 60, 72, 84, 96, 108, 120, 132, 144, 150,
                   154, 162, 174, 182, 202, 222, 235, 270, 275, 625, 975, 1325, 1675}},
      {E, 621, A, {1, 11, 16, 17, 21, 29, 40, 41, 42, 43, 44, 51, 56, 58, 66, 86, 106, 126, 139, 142, 145, 176, 178,
                   179, 189, 199, 209, 219, 229, 239, 249}},
      {E, 621, B, {1, 11, 16, 17, 21, 29, 40, 41, 42, 43, 44, 51, 56, 58, 66, 86, 106, 126, 139, 142, 145, 176, 178,
                   179, 189, 199, 209, 219, 229, 239, 249, 259}},
      {E, 622, A, {1, 11, 16, 17, 18, 23, 25, 27, 35, 43, 51, 59}},
      {E, 623, A, {1, 11, 16, 17, 19, 21, 25, 26, 35, 45, 52, 55, 62, 72, 80, 88, 96, 104}},
      {E, 624, A, {1, 11, 16, 17, 30, 33, 35, 39, 40, 49, 56, 58}},
      {E, 625, A, {1, 11, 16, 17, 18, 31, 35, 40}},
      {D, 620, A, {1, 9, 14, 18, 19, 21, 22, 24, 26, 27, 28, 29, 30, 31, 32, 50, 56, 64, 76, 88, 101, 107, 119, 131,
                   143, 155, 167, 168, 178, 186, 192, 196, 201, 236, 248}},
      {D, 620, B, {1, 9, 14, 18, 19, 21, 22, 24, 26, 27, 28, 29, 30, 31, 32, 50, 56, 64, 76, 88, 101, 107, 119, 131,
                   143, 155, 167, 168, 178, 186, 192, 196, 201, 236, 248, 260}},
      {D, 621, A, {1, 9, 14, 18, 19, 21, 22, 33, 46, 58, 70, 83, 86, 89, 90, 91, 118, 128, 138, 148, 158, 189, 201,
                   203, 213, 220, 225, 227, 228, 236, 246}},
      {D, 621, B, {1, 9, 14, 18, 19, 21, 22, 33, 46, 58, 70, 83, 86, 89, 90, 91, 118, 128, 138, 148, 158, 189, 201,
                   203, 213, 220, 225, 227, 228, 236, 246, 256}},
      {D, 622, A, {1, 9, 14, 18, 19, 22, 23, 28, 36, 38, 40, 41, 47, 55, 63, 71}},
      {D, 623, A, {1, 9, 14, 18, 19, 23, 25, 27, 28, 37, 43, 53, 59, 65, 68, 78, 86, 101, 104, 106, 114, 119, 127,
                   135, 143, 151}},
      {D, 624, A, {1, 9, 14, 18, 19, 23, 24, 37, 41, 46}},
      {D, 625, A, {1, 9, 14, 18}},
      {D, 6210, B, {1,   9,   14,  18,  19,  21,  22,  23,  34,  38,  41,  47,  59,  71,  84,  89,  92,  95,  96,  99,  101,
                    104, 105, 106, 107, 108, 109, 110, 118, 128, 138, 148, 150, 160, 167, 172, 174, 175, 183, 193, 203, 213}},
      {D, 6230, A, {1, 9, 14, 18, 19, 27, 28, 29, 38, 44, 50, 56, 59, 81, 84, 86, 94}},
  };
  for (const StartCase& c : cases) {
    SCOPED_TRACE(QString("family %1 set %2").arg(int(c.family)).arg(c.set).toStdString());
    const ClaimLayout* l = Claim_Layout(c.family, c.set, c.form);
    ASSERT_NE(l, nullptr);
    EXPECT_EQ(Starts(*l), c.starts);
  }
}

// Walks both field lists side by side. A field 지원금 that stands in 066 alone moves the 066 index on
// by itself; other fields must pair up with the same name and length.
TEST(ClaimLayouts, FormsDifferOnlyWhereTheSupportAmountStands) {
  for (ClaimFamily family : {ClaimFamily::Edi, ClaimFamily::Disk}) {
    for (int16_t set : Claim_LayoutSets(family, ClaimForm::F065)) {
      const ClaimLayout* a = Claim_Layout(family, set, ClaimForm::F065);
      const ClaimLayout* b = Claim_Layout(family, set, ClaimForm::F066);
      ASSERT_NE(b, nullptr);
      // The same address means that both forms share one table, so there is nothing to compare.
      if (a == b) continue;
      SCOPED_TRACE(set);
      size_t i = 0, j = 0, inserted = 0, retyped = 0;
      while (i < a->fields.size() && j < b->fields.size()) {
        // Both names are tested, so that a 지원금 present in both forms is compared as an ordinary
        // pair and not counted as inserted.
        if (QString::fromUtf8(b->fields[j].name) == QString::fromUtf8("지원금") &&
            QString::fromUtf8(a->fields[i].name) != QString::fromUtf8("지원금")) {
          ++inserted, ++j;
          continue;
        }
        EXPECT_STREQ(a->fields[i].name, b->fields[j].name);
        EXPECT_STREQ(a->fields[i].length, b->fields[j].length);
        // One side is made a QByteArray so that the text is compared; two plain char pointers
        // would compare addresses.
        if (QByteArray(a->fields[i].type) != b->fields[j].type) ++retyped;
        ++i, ++j;
      }
      // When the added field is the last one, the loop ends with the 065 list used up before it is
      // reached. That is the case for 620 of the diskette, where it starts at 260, so the rest is
      // counted here.
      inserted += b->fields.size() - j;
      // The 065 list must be used up completely, which shows that 066 drops no field.
      EXPECT_EQ(i, a->fields.size());
      // 621 and 61 of the diskette also retype 공상등구분 from 9 to X
      EXPECT_EQ(inserted, set == 61 ? 0u : 1u);
      EXPECT_EQ(retyped, family == ClaimFamily::Disk && (set == 621 || set == 61) ? 1u : 0u);
    }
  }
}

}  // namespace
}  // namespace qel
