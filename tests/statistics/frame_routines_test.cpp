// The statistics frame's text, grid, INI, printer and date routines.
#include <gtest/gtest.h>

#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_dates.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_text.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// --- text ------------------------------------------------------------------------------------

TEST(FrameText, WidthsCutsAndInserts) {
  // Each Hangul syllable counts as two bytes and a Latin letter as one, so the three syllables
  // plus "a" make 3 * 2 + 1 = 7.
  const QString han3 = QStringLiteral("가나다");
  EXPECT_EQ(Str_ByteLen(han3 + "a"), 7);
  // Two syllables take 4 bytes and the third would need 6, so the fifth byte becomes a blank
  // instead of half a character.
  EXPECT_EQ(Str_CutByte(han3, 5), QStringLiteral("가나 "));
  EXPECT_EQ(Str_CutByte("ab", 5), "ab ");
  // Byte 2 is the second half of the first syllable; the result is that whole syllable, not a
  // broken one.
  EXPECT_EQ(Str_MidByte(han3, 2, 2), QStringLiteral("가"));
  // Positions count from 1 and a length of 0 means the rest of the text; byte 3 begins the second
  // syllable. Position 0 gives an empty string.
  EXPECT_EQ(Str_MidByte(han3, 3, 0), QStringLiteral("나다"));
  EXPECT_EQ(Str_MidByte(han3, 0, 4), "");
  EXPECT_EQ(Str_MidByte(QStringLiteral("가나"), 1, 3), QStringLiteral("가 "));

  // Inserts in front of the given byte, counted from 1: six digits stay before the hyphen. A
  // position just past the end, 7 in a text of six, appends.
  EXPECT_EQ(Tbl_ByteInsert("9001011234567", "-", 7), "900101-1234567");
  EXPECT_EQ(Tbl_ByteInsert(QStringLiteral("가나다"), "-", 3), QStringLiteral("가-나다"));  // nothing of the tail lost
  EXPECT_EQ(Tbl_ByteInsert("900101", "-", 7), "900101-");

  struct Case {
    QVariant value;
    // Width in bytes, 0 for no cutting. The value is trimmed before it is cut: " abcd " at 3 gives
    // "abc", where cutting first would leave " ab". Null or blank values give blanks, never an
    // empty string.
    int16_t n;
    QString text;
  } cases[] = {{QVariant(), 0, " "},          {QVariant(QString()), 3, "  "}, {QVariant("   "), 0, " "},
               {QVariant(" a "), 3, "a "},     {QVariant(" abcd "), 3, "abc"}, {QVariant(12), 0, "12"},
               {QVariant(QStringLiteral("홍길동")), 5, QStringLiteral("홍길 ")}};
  for (const Case& c : cases) EXPECT_EQ(Tbl_FieldText(c.value, c.n), c.text) << c.text.toStdString();

  EXPECT_EQ(Str_ReplaceAll("2008-04-05", "-", ""), "20080405");
  EXPECT_EQ(Str_ReplaceAll("2008-04-05", "-", "-"), "2008-04-05");  // unchanged, never emptied
  // Replacing goes on until nothing is left to find: aaaa becomes aa, then a. A single pass would
  // stop at aa.
  EXPECT_EQ(Str_ReplaceAll("aaaa", "aa", "a"), "a");
  EXPECT_EQ(Path_Folder("report.ini"), "");
  EXPECT_EQ(Path_Folder("c:\\qel\\db\\ini\\a.ini"), "c:\\qel\\db\\ini");
}

// --- grid ------------------------------------------------------------------------------------

TEST(FrameGrid, SumsStartFromTheTotalAndReadShownNumbers) {
  Spread g;
  g.SetMaxRows(5);
  g.SetMaxCols(4);
  // column 1: "1,234", "12.5", "" ; column 2: 1, 2, 3; the total row 5 holds 100 in column 1 already
  const char* cells[3][2] = {{"1,234", "1"}, {"12.5", "2"}, {"", "3"}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 2; ++c) Sp_SetText(g, r + 1, c + 1, cells[r][c]);
  // The sum takes this in as its starting value, so summing twice into the same total row would
  // count the column twice.
  Sp_SetText(g, 5, 1, "100");
  // Covers rows 1 to 3 and columns 1 to 2, with the totals in row 5.
  Tbl_SpColSum(g, 1, 1, 3, 2, 5);
  EXPECT_EQ(Sp_GetText(g, 5, 1), "1347");  // 100 + 1234 + 13 + 0
  EXPECT_EQ(Sp_GetText(g, 5, 2), "6");

  // The last argument is now the target column, 4, which starts empty: 1234 + 1, 13 + 2 and 0 + 3.
  Tbl_SpRowSum(g, 1, 1, 3, 2, 4);
  EXPECT_EQ(Sp_GetText(g, 1, 4), "1235");
  EXPECT_EQ(Sp_GetText(g, 2, 4), "15");
  EXPECT_EQ(Sp_GetText(g, 3, 4), "3");

  // Thousands commas are dropped, halves round away from zero (12.5 to 13, -2.5 to -3), digits
  // before other text still count, and text without a number is 0.
  struct Case {
    const char* text;
    double value;
  } numbers[] = {{"1,234", 1234}, {"12.5", 13}, {"", 0}, {"  ", 0}, {"-2.5", -3}, {"7원", 7}, {"abc", 0}};
  for (const Case& c : numbers) EXPECT_EQ(Tbl_CellNumber(c.text), c.value) << c.text;
}

TEST(FrameGrid, SortAndTheCurrentCell) {
  Spread g;
  g.SetMaxRows(5);
  g.SetMaxCols(3);
  // Row 5 holds the highest name and the lowest key, so it would move to an end if either sort
  // reached it.
  const char* names[] = {"b", "d", "a", "c", "z"};
  const char* keys[] = {"2", "4", "1", "3", "0"};
  for (int r = 1; r <= 5; ++r) {
    Sp_SetText(g, r, 1, names[r - 1]);
    Sp_SetText(g, r, 2, keys[r - 1]);
    Sp_SetText(g, r, 3, "x");
  }
  Tbl_SpSort(g, 1, 2, 1, 4, 1, 2);  // rows 1..4 by column 1, descending; row 5 and column 3 stay
  QStringList got;
  // Joins both columns to show that name and key move together as one row.
  for (int r = 1; r <= 5; ++r) got << Sp_GetText(g, r, 1) + Sp_GetText(g, r, 2);
  EXPECT_EQ(got, QStringList({"d4", "c3", "b2", "a1", "z0"}));

  // Order 1 is ascending, 2 descending. The first sort left the keys as 4, 3, 2, 1, so this one
  // has to reverse them all.
  Tbl_SpSort(g, 2, 1, 1, 4, 1, 2);
  got.clear();
  for (int r = 1; r <= 4; ++r) got << Sp_GetText(g, r, 2);
  EXPECT_EQ(got, QStringList({"1", "2", "3", "4"}));

  // Called for its side effect: reading a cell also makes it the current one, which matters to
  // code that relies on Row() and Col() afterwards.
  Sp_GetText(g, 3, 2);
  EXPECT_EQ(g.Row(), 3);
  EXPECT_EQ(g.Col(), 2);
}

// --- INI -------------------------------------------------------------------------------------

TEST(FrameIni, WorkstationAndNamedFiles) {
  test::TempRoot root;
  // A global that outlives the test; cleared here and at the end so that no path from another root
  // is carried over.
  Ini_File.clear();
  ChartIni_Put("통계", "opt", "yes");
  // This reader turns the value into capitals, while Ini_Get returns the same entry as written.
  EXPECT_EQ(ChartIni_Get("통계", "opt", "d"), "YES");  // Tbl_Ini_Read
  EXPECT_EQ(Ini_Get("QelChart.ini", "통계", "opt", "d"), "yes");  // Tbl_IniFile_Read: a bare name in c:\qel\db\ini
  ChartIni_Put("통계", "blank", "");
  // An entry that exists but is blank counts as missing, so the default is returned.
  EXPECT_EQ(ChartIni_Get("통계", "blank", "dflt"), "dflt");
  EXPECT_EQ(Ini_Get("QelChart.ini", "통계", "blank", "dflt"), "dflt");
  EXPECT_EQ(Ini_Get("none.ini", "통계", "opt", "dflt"), "dflt");

  Ini_Put("stat.ini", "s", "long", QString(150, 'x'));
  EXPECT_TRUE(QFileInfo::exists(root.Local("c:\\qel\\db\\ini\\stat.ini")));
  // Reading stops at 99 characters, although 150 were written.
  EXPECT_EQ(Ini_Get("stat.ini", "s", "long", ""), QString(99, 'x'));

  // the INI folder is made when a named file is read or written without it
  QDir(root.Local("c:\\qel\\db\\ini")).removeRecursively();
  EXPECT_EQ(Ini_Get("stat.ini", "s", "long", "gone"), "gone");
  EXPECT_TRUE(QFileInfo(root.Local("c:\\qel\\db\\ini")).isDir());
  Ini_File.clear();
}

// --- printer ---------------------------------------------------------------------------------

TEST(FramePrinter, StatisticsJobsGoToSetting463WithoutMovingTheDefault) {
  test::TempRoot root;
  // Desk is the default under [windows]; Stats is only listed under [devices], so it can be chosen
  // by name alone.
  root.WriteFile("c:\\windows\\win.ini",
                 "[windows]\ndevice=Desk,winspool,c:\\qel\\print\\desk.pdf\n[devices]\n"
                 "Desk=winspool,c:\\qel\\print\\desk.pdf\nStats=winspool,c:\\qel\\print\\stats.pdf\n");
  // Reads the file again at each call, so every comparison sees the default as it stands then.
  auto device = [] { return Ini_Get(Win_IniFile(), "windows", "device", ""); };
  Setup_Ary.Clear();
  Tbl_Printer_Restore();  // nothing chosen yet and 460 blank: the default stays

  // 463 blank: nothing changes
  Tbl_Printer_Select();
  EXPECT_EQ(Tbl_PrintPrinter().name, "Desk");
  Tbl_Printer_Restore();
  EXPECT_EQ(device(), "Desk,winspool,c:\\qel\\print\\desk.pdf");

  // 463 set, 460 blank: the statistics printer stays for the statistics jobs, the default is untouched
  Setup_Ary(463) = " Stats ";
  Tbl_Printer_Select();
  EXPECT_EQ(Tbl_PrintPrinter().name, "Stats");
  EXPECT_EQ(Tbl_PrintPrinter().port, "c:\\qel\\print\\stats.pdf");
  EXPECT_EQ(device(), "Desk,winspool,c:\\qel\\print\\desk.pdf");
  Tbl_Printer_Restore();
  EXPECT_EQ(Tbl_PrintPrinter().name, "Stats");
  EXPECT_EQ(device(), "Desk,winspool,c:\\qel\\print\\desk.pdf");

  // 460 set: after the job its printer is the suite's default and the statistics jobs follow it
  Setup_Ary(460) = "Desk";
  Tbl_Printer_Restore();
  EXPECT_EQ(Tbl_PrintPrinter().name, "Desk");
  EXPECT_EQ(Tbl_PrintPrinter().port, "c:\\qel\\print\\desk.pdf");
  Setup_Ary.Clear();
}

// --- dates and ages --------------------------------------------------------------------------

TEST(FrameDates, MonthLengths) {
  // Dates with and without hyphens are accepted and the day is not checked, so 20080431 still
  // gives April's 30. Text without a full date gives 0.
  struct Case {
    const char* date;
    int days;
  } cases[] = {{"20080215", 29}, {"2008-02-15", 29}, {"20070201", 28}, {"2007-02-28", 28},
               {"20081231", 31}, {"2026-12-01", 31}, {"20080431", 30}, {"", 0},          {"2008", 0}};
  for (const Case& c : cases) EXPECT_EQ(Tbl_MonthDays(c.date), c.days) << c.date;
}

TEST(FrameDates, AgesInBothRoutines) {
  // In the birth month the day decides: born 20 March 1990, 10 March 2026 gives 35,11 and 25 March
  // 36,0. In a later month the months are subtracted, so 10 May gives 5 - 3 = 2. The seventh digit
  // sets the century: 1, 5 and 6 the 1900s, 3, 7 and 8 the 2000s, 0 the 1800s.
  struct Case {
    const char* number;
    const char* ref;  // yyyymmdd
    const char* age;
  } cases[] = {
      {"9003201234567", "20260310", "35,11"},  {"9003201234567", "20260325", "36,0"},
      {"9003201234567", "20260510", "36,2"},   {"0503207234567", "20260325", "21,0"},   // 7: 2005
      {"0503208234567", "20260310", "20,11"},  {"9003205234567", "20260325", "36,0"},   // 5: 1990
      {"2003206234567", "20260325", "106,0"},  // 6 is the 1900s whatever the date
      {"0503203234567", "20260325", "21,0"},   {"9013201234567", "20260325", ""},       // month 13
      {"5003200234567", "20260325", "176,0"},  // 0: the 1800s
  };
  for (const Case& c : cases) {
    // A fresh copy for each case, because Tbl_Age_YearMonth may write today's date into its second
    // argument.
    QString ref = c.ref;
    EXPECT_EQ(Tbl_Age_YearMonth(c.number, ref), c.age) << c.number << " " << c.ref;
    EXPECT_EQ(Age_YearsMonths(c.number, QDate::fromString(c.ref, "yyyyMMdd")), c.age) << c.number << " " << c.ref;
  }
  QString ref = "20260325";
  EXPECT_EQ(Tbl_Age_YearMonth("900320", ref), "");  // shorter than 7
  // Seven characters are long enough, so it is the impossible date that gives the empty result
  // here.
  EXPECT_EQ(Age_YearsMonths("9002301", QDate(2026, 3, 25)), "");  // 30 February
  EXPECT_EQ(Age_YearsMonths("9003201234567", QDate()), "");
}

TEST(FrameDates, EmptyReferenceIsToday) {
  // Fixes today's date, so the expected age does not depend on the day the test runs.
  Clock_Set(QDateTime(QDate(2026, 5, 10), QTime(9, 0)));
  QString ref;
  EXPECT_EQ(Tbl_Age_YearMonth("9003201234567", ref), "36,2");
  EXPECT_EQ(ref, "20260510");
  ref = "2026-03-25";  // not 8 characters: today as well
  EXPECT_EQ(Tbl_Age_YearMonth("9003201234567", ref), "36,2");
  EXPECT_EQ(ref, "20260510");
  // The set time is shared by the whole process; a null value withdraws it for the tests that
  // follow.
  Clock_Set(QDateTime());
}

}  // namespace
}  // namespace qel
