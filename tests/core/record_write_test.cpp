// What a save writes for each column: the typed cells against the text rules they stand for, and
// the columns a save writes as the build and the part change.
#include <gtest/gtest.h>

#include "core/app_build.h"
#include "core/records/record_layout.h"
#include "core/text_width.h"

namespace qel {
namespace {

// Record with one field per write rule, plus one for each number type. Every test goes through the
// single global Rec_Write, so values left by one test are still there in the next; a test sets the
// fields it depends on before it asks for a cell or a column list.
struct WriteRec {
  QString fitted, asIs, trimmed, notBlank, var, varFitted;
  QString wide;  // the earlier claim program's wider column
  QString sub;   // kept in the side table
  int16_t n = 0;
  Currency cy;
  float r = 0;
};
WriteRec Rec_Write;

using enum ColWrite;
// The order here is the order in which the column lists come back. "wide" stands twice on the same
// field, 6 or 12 wide, with build conditions that let only one through at a time. "never" borrows
// the asIs field, but its rule None keeps it out of the lists a save writes.
constexpr ColDesc kWrite[] = {
    Txt<WriteRec, &WriteRec::fitted>("fitted", 6, Fitted),
    Txt<WriteRec, &WriteRec::asIs>("asis", 6, AsIs),
    Txt<WriteRec, &WriteRec::trimmed>("trimmed", 6, Trimmed),
    Txt<WriteRec, &WriteRec::notBlank>("notblank", 6, AsIsNotBlank),
    Txt<WriteRec, &WriteRec::var>("var", 6, AsIs).Var(),
    Txt<WriteRec, &WriteRec::varFitted>("varfitted", 6, Fitted).Var(),
    Txt<WriteRec, &WriteRec::wide>("wide", 6, Fitted).Only(ColBuild::NotAsk0803),
    Txt<WriteRec, &WriteRec::wide>("wide", 12, Fitted).Only(ColBuild::OnlyAsk0803),
    Txt<WriteRec, &WriteRec::sub>("sub", 6, AsIs).InPart(kPartSub),
    Num<WriteRec, &WriteRec::n>("n"),
    Num<WriteRec, &WriteRec::cy>("cy"),
    Num<WriteRec, &WriteRec::r>("r"),
    Txt<WriteRec, &WriteRec::asIs>("never", 6, None),
};
const RecordLayout Write_Layout{"Rec_Write", &Rec_Write, kWrite, int(std::size(kWrite))};

// A name alone is not enough, since "wide" has two entries, so the build condition picks between
// them. An unknown name marks the test as failed and still returns the first column, because the
// reference must refer to something.
const LayoutColumn& Column(const char* name) {
  for (const LayoutColumn& c : Layout_Columns(Write_Layout))
    if (c.name == QLatin1String(name) && Col_InBuild(*c.desc)) return c;
  ADD_FAILURE() << name;
  return Layout_Columns(Write_Layout).front();
}

// The value as the text rules give it, spelled out with the text functions.
QVariant Rule_Value(const char* name, const QString& field) {
  // Fixed columns are brought to six characters before their own rule applies, and the order
  // matters: "  abcdefgh" becomes "  abcd" and then trims to "abcd", where trimming first would
  // give "abcdef". The two var columns start from the raw field instead.
  const QString t = Fixed_Text(field, 6);
  const QString col = QString::fromLatin1(name);
  if (col == "fitted") return Str_FixWidth(t, 0);
  if (col == "asis") return t;
  if (col == "trimmed") return Trim(t);
  // The trim only decides whether the text is blank; a text that is not blank keeps its blanks.
  // The invalid QVariant means the column is not written at all, which differs from writing an
  // empty text.
  if (col == "notblank") return Trim(t).isEmpty() ? QVariant() : QVariant(t);
  if (col == "var") return field;
  // Any name not matched above ends here, so a new column with another rule needs its own line
  // before this one.
  return Str_FixWidth(field, 0);  // varfitted
}

TEST(RecordWrite, TextCellsFollowTheTextRules) {
  const char* columns[] = {"fitted", "asis", "trimmed", "notblank", "var", "varfitted"};
  const QString texts[] = {
      "", "   ", "ab", "  ab ", "abcdef", "abcdefgh", "  abcdefgh", "a    b",
      QStringLiteral("홍길동"),      // six bytes: fits
      QStringLiteral("홍길동a"),     // seven bytes in six characters: cut a byte short
      QStringLiteral(" 홍길동이다"),  // cut, then the cut is cut again
      QStringLiteral("가 "),
  };
  // Paired with columns by position: entry k here must be the field that column k reads.
  QString WriteRec::*fields[] = {&WriteRec::fitted, &WriteRec::asIs, &WriteRec::trimmed,
                                 &WriteRec::notBlank, &WriteRec::var, &WriteRec::varFitted};
  for (size_t k = 0; k < std::size(columns); ++k) {
    for (const QString& text : texts) {
      Rec_Write.*fields[k] = text;
      WriteCell cell;
      Layout_WriteCell(Column(columns[k]), &Rec_Write, &cell);
      const QVariant want = Rule_Value(columns[k], text);
      const QVariant got = cell.ToVariant();
      const std::string what = std::string(columns[k]) + " '" + text.toStdString() + "'";
      EXPECT_EQ(got.isValid(), want.isValid()) << what;
      // Only "notblank" gets here, for the empty and the all-blank text. Its cell holds no text,
      // so the checks below do not apply.
      if (!want.isValid()) {
        EXPECT_EQ(cell.kind, WriteCell::Kind::None) << what;
        continue;
      }
      EXPECT_EQ(cell.kind, WriteCell::Kind::Text) << what;
      EXPECT_EQ(got.typeId(), QMetaType::QString) << what;
      EXPECT_EQ(got.toString(), want.toString()) << what;
      EXPECT_EQ(cell.text.toString(), want.toString()) << what;
      // The value and the cell are two ways to the same result and must agree.
      EXPECT_EQ(Layout_WriteValue(Column(columns[k]), &Rec_Write), got) << what;
    }
  }
}

TEST(RecordWrite, NumberCellsKeepTheirTypes) {
  struct Case {
    int16_t n;
    Currency cy;
    float r;
    qlonglong n_want;
    QVariant cy_want;
  };
  // Currency counts in ten-thousandths, so raw 12345678 is 1234.5678. A whole amount is expected
  // as an integer and one with a fraction as a double.
  const Case cases[] = {
      {INT16_MIN, Currency::FromWon(-3), 0.0f, INT16_MIN, qlonglong(-3)},
      {INT16_MAX, Currency::FromRaw(12345678), 1.1f, INT16_MAX, 1234.5678},
      {0, Currency(), -2.5f, 0, qlonglong(0)},
  };
  for (const Case& c : cases) {
    Rec_Write.n = c.n, Rec_Write.cy = c.cy, Rec_Write.r = c.r;
    WriteCell n, cy, r;
    Layout_WriteCell(Column("n"), &Rec_Write, &n);
    Layout_WriteCell(Column("cy"), &Rec_Write, &cy);
    Layout_WriteCell(Column("r"), &Rec_Write, &r);
    EXPECT_EQ(n.ToVariant(), QVariant(c.n_want));
    EXPECT_EQ(n.ToVariant().typeId(), QMetaType::LongLong);
    EXPECT_EQ(cy.ToVariant(), c.cy_want);
    // Compared apart from the value, because QVariant treats an integer and a double of the same
    // amount as equal.
    EXPECT_EQ(cy.ToVariant().typeId(), c.cy_want.typeId());
    EXPECT_EQ(r.kind, WriteCell::Kind::Real);
    // The float is widened, not rounded: 1.1f becomes about 1.10000002, so a literal 1.1 would not
    // match.
    EXPECT_EQ(r.ToVariant(), QVariant(double(c.r)));
  }
}

// The list of columns a save writes is made once per build and part: it must follow both.
TEST(RecordWrite, WriteColumnsFollowTheBuildAndThePart) {
  // App_Build is global, so it is put back at the end. The checks in between are all EXPECT, which
  // lets a failing test still reach that line.
  const AppBuild was = App_Build;
  auto names = [](uint8_t part) {
    QStringList out;
    // Both "wide" entries share a name; the suffix shows which of them was chosen.
    for (const LayoutColumn* c : Layout_WriteColumns(Write_Layout, part))
      out << c->name + (c->desc->width == 12 ? QStringLiteral("12") : QString());
    return out;
  };
  // Unlike names, this list also depends on what Rec_Write holds at the moment of the call.
  auto written = [] {
    QStringList out;
    for (const WrittenColumn& c : Layout_WrittenColumns(Write_Layout, kPartMain)) out << c.column->name;
    return out;
  };
  Rec_Write = WriteRec();
  Rec_Write.notBlank = QStringLiteral("x");
  // "sub" is missing because it belongs to the other part, "never" because of its rule. Index 6 is
  // "wide", the one entry that changes with the build.
  const QStringList main = {"fitted", "asis", "trimmed", "notblank", "var", "varfitted", "wide", "n", "cy", "r"};
  QStringList earlier = main;
  earlier[6] = "wide12";
  App_Build = AppBuild::Qel_Ask;
  EXPECT_EQ(names(kPartMain), main);
  App_Build = AppBuild::Qel_Ask_200803;
  EXPECT_EQ(names(kPartMain), earlier);
  EXPECT_EQ(names(kPartSub), QStringList{"sub"});
  // Going back to a build already asked for shows that the list of the build in between is not
  // handed out again.
  App_Build = AppBuild::Qel_Ask;
  EXPECT_EQ(names(kPartMain), main);
  QStringList both = main;
  // With both parts asked for, "sub" takes its place from the table, between "wide" and "n", not
  // at the end.
  both.insert(7, "sub");
  EXPECT_EQ(names(kPartMain | kPartSub), both);
  // the record decides the rest: a blank AsIsNotBlank column is left out
  EXPECT_TRUE(written().contains("notblank"));
  Rec_Write.notBlank = QStringLiteral("   ");
  EXPECT_FALSE(written().contains("notblank"));
  App_Build = was;
}

}  // namespace
}  // namespace qel
