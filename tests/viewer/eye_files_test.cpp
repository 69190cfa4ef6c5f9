// Naming and finding a month's claim files, and their form versions.
#include <gtest/gtest.h>

#include "core/text_width.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/eye_files.h"

namespace qel::test {
namespace {

// Checks how a month's choices become EDI and diskette file names, how the files are then searched
// for, and how form version and claim unit are read from a first line. The two March 2008 helpers
// give a base choice that the tests alter field by field. Files written or removed earlier in a
// test stay so for the later searches, so the order of steps matters. Record contents come from
// the byte-position builders of eye_fixtures.h.
TEST(EyeText, SplitKeepsInnerPiecesAndDropsABlankRest) {
  EXPECT_EQ(Text_Split("EDI 2008년 03월"), (QStringList{"EDI", "2008년", "03월"}));
  EXPECT_EQ(Text_Split("DISK"), QStringList{"DISK"});
  EXPECT_EQ(Text_Split("EDI  03월 "), (QStringList{"EDI", "", "03월"}));
  EXPECT_EQ(Text_Split("  "), (QStringList{"", ""}));  // each blank ends a piece
  // With a comma as separator the blanks are one unended rest, which is dropped; with the default
  // separator each of them would end an empty piece.
  EXPECT_TRUE(Text_Split("   ", ",").isEmpty());
  EXPECT_TRUE(Text_Split("").isEmpty());
  EXPECT_EQ(Text_Split("a,b,", ","), (QStringList{"a", "b"}));
}

// weekIsFirstItem follows from the week text, so a week such as "1주 : 01~02" turns it off without
// a separate step.
EdiChoice March2008(const QString& week = "0 : 월단위통합") {
  EdiChoice c;
  c.folder = "C:\\EDI";
  c.year = "2008년";
  c.month = "03월";
  c.week = week;
  c.weekIsFirstItem = week.startsWith('0');
  c.insurer = "2.국민공단";
  c.claimKind = "2.보완청구";
  c.visit = "2.외래";
  c.claimNo = "0012";
  return c;
}

TEST(EyeEdiNames, NewAndOldStyleByTheChoices) {
  // RE for the claim kind, 0803 for year and month, 0 for the week, then claim number 0012; the
  // old style leaves the week digit out.
  EXPECT_EQ(Select_EDI_Fn_New(March2008()), "C:\\EDI\\RE080300012.B02");
  EXPECT_EQ(Select_EDI_Fn_Old(March2008()), "C:\\EDI\\RE08030012.B02");
  struct Case {
    const char* insurer;
    const char* visit;
    const char* ext;
  };
  // The insurer's digit picks the letter. Visits 1 and 2 come out as 01 and 02, but visit 3 as 30.
  const Case cases[] = {{"1.연합회", "1.입원", "A01"},  {"3.의료보호", "2.외래", "C02"}, {"4.산    재", "3.후유입원", "S30"},
                        {"5.보호정액", "3.낮병동", "M30"}, {"6.보훈국비", "2.외래", "X02"}, {"7.무료진료", "1.입원", "Y01"}};
  for (const Case& c : cases) EXPECT_EQ(Edi_Extension(c.insurer, c.visit), c.ext) << c.insurer;
  EXPECT_EQ(Edi_ClaimPrefix("1.일반청구"), "");
  EXPECT_EQ(Edi_ClaimPrefix("3.추가청구"), "AD");
  EXPECT_EQ(Edi_ClaimPrefix("4.누락청구"), "DR");
}

TEST(EyeEdiNames, ListAndSelectPreferTheNewStyle) {
  TempRoot root;
  EdiChoice c = March2008();
  c.claimKind = "1.일반청구";
  QStringList numbers{"kept"};
  // no folder: the combo keeps its items
  EXPECT_FALSE(EdiFile_List(c, &numbers));
  EXPECT_EQ(numbers, QStringList{"kept"});
  root.WriteFile("C:\\EDI\\080300012.B02", "066\r\n");
  root.WriteFile("C:\\EDI\\08030012.B02", "065\r\n");
  root.WriteFile("C:\\EDI\\080310013.B02", "066\r\n");  // first week
  root.WriteFile("C:\\EDI\\RE080300014.B02", "066\r\n");  // another claim kind
  root.WriteFile("C:\\EDI\\080300015.B01", "066\r\n");    // inpatients
  QStringList names;
  ASSERT_TRUE(EdiFile_List(c, &numbers, &names));
  // 0012 comes twice, once from each name style; duplicates are not merged.
  EXPECT_EQ(numbers, (QStringList{"0012", "0012"}));
  // The names are not narrowed by week: 080310013.B02 is here though its 0013 is missing from the
  // numbers, so the two lists must not be paired by index.
  EXPECT_EQ(names, (QStringList{"080300012.B02", "08030012.B02", "080310013.B02"}));
  EXPECT_EQ(Select_EDI_Fn(c), "C:\\EDI\\080300012.B02");
  // the first week: the old-style name has no week, the new-style one of week 1 is listed
  const EdiChoice week1 = [&] {
    EdiChoice w = March2008("1주 : 01~02");
    w.claimKind = "1.일반청구";
    w.claimNo.clear();  // the number combo of week 1 holds no 0012
    return w;
  }();
  ASSERT_TRUE(EdiFile_List(week1, &numbers));
  EXPECT_EQ(numbers, QStringList{"0013"});
  EXPECT_EQ(Select_EDI_Fn(week1), "");
  // only the old style present
  c.claimNo = "0012";
  QFile::remove(root.Local("C:\\EDI\\080300012.B02"));
  EXPECT_EQ(Select_EDI_Fn(c), "C:\\EDI\\08030012.B02");
  // no folder typed: nothing is looked for in the working folder
  c.folder.clear();
  EXPECT_EQ(Select_EDI_Fn(c), "");
  EXPECT_FALSE(EdiFile_List(c, &numbers));
}

TEST(EyeEdiNames, VersionAndClaimUnitFromTheFirstLine) {
  TempRoot root;
  struct Case {
    QByteArray first;
    const char* ver;
    const char* unit;
  };
  // The unit is byte 32 of the first line, a blank giving an empty unit. A file marked 061 is
  // reported as 060.
  const Case cases[] = {
      {Eye_Header060("061", "H010", "2"), "060", "0"},
      {Eye_Header065("066", "H010", "2", "1"), "066", "1"},
      {Eye_Header065("065", "H010", "2", " "), "065", ""},
      {"06", "06", ""},  // shorter than byte 32
  };
  for (const Case& c : cases) {
    root.WriteFile("C:\\EDI\\f.B02", c.first + "\r\n" + Eye_Line(1, "A"));
    QString ver = "x", unit = "x";
    EdiFile_Version("C:\\EDI\\f.B02", &ver, &unit);
    EXPECT_EQ(ver, c.ver);
    EXPECT_EQ(unit, c.unit);
  }
  // An empty path treats the outputs differently: the version keeps the caller's value, the unit
  // is cleared.
  QString ver = "kept", unit = "x";
  EdiFile_Version("", &ver, &unit);
  EXPECT_EQ(ver, "kept");
  EXPECT_EQ(unit, "");
}

DiskChoice DiskMarch2008() {
  DiskChoice c;
  // The blanks around the folder are deliberate: the expected paths hold it trimmed.
  c.folder = " C:\\DISK ";
  c.year = "2008년";
  c.month = "03월";
  c.week = "0 : 월단위통합";
  c.insurerIndex = 1;
  c.patient = "2.외래";
  return c;
}

TEST(EyeDiskNames, SequenceFilesNewThenOldStyleAndDrives) {
  TempRoot root;
  DiskChoice c = DiskMarch2008();
  EXPECT_EQ(Disk_FileName(c, 2, true), "C:\\DISK\\08030.B02");
  EXPECT_EQ(Disk_FileName(c, 1, false), "C:\\DISK\\0803.B01");
  c.claimKindIndex = 1;
  c.insurerIndex = 3;
  c.patient = "3.낮병동";
  // M for the insurer, 3 for the patient kind, then sequence 12. The sequence is not padded, which
  // is why number 50 gives B050 further down.
  EXPECT_EQ(Disk_FileName(c, 12, true), "C:\\DISK\\RE08030.M312");
  c = DiskMarch2008();
  QString unit;
  // nothing there: the last old-style name tried
  EXPECT_EQ(DiskFile_Find(c, &unit), "C:\\DISK\\0803.B050");
  root.WriteFile("C:\\DISK\\0803.B01", "x");
  EXPECT_EQ(DiskFile_Find(c, &unit), "C:\\DISK\\0803.B01");
  EXPECT_EQ(unit, "");
  root.WriteFile("C:\\DISK\\08030.B02", "x");
  root.WriteFile("C:\\DISK\\08030.B01", "x");
  // B01 wins although B02 was written first: the lowest sequence number counts, not the age of the
  // file.
  EXPECT_EQ(DiskFile_Find(c, &unit), "C:\\DISK\\08030.B01");
  EXPECT_EQ(unit, "0");
  // a week: no old-style search; the fixed-sum kind gives up at once
  c.week = "2주 : 03~09";
  c.weekIsFirstItem = false;
  EXPECT_EQ(DiskFile_Find(c, &unit), "C:\\DISK\\08032.B050");
  c.insurerIndex = 3;
  EXPECT_EQ(DiskFile_Find(c, &unit), "");
  // drive mode: the first *.??? of the drive's root
  c.driveIndex = 1;
  c.drive = "A 드라이브";
  // The fixed-sum choice that just gave an empty result is still set, so drive mode is decided
  // before it. An empty drive gives its bare root.
  EXPECT_EQ(DiskFile_Find(c, &unit), "A:\\");
  root.WriteFile("A:\\08030.B01", "x");
  root.WriteFile("A:\\readme.txt1", "x");
  EXPECT_EQ(DiskFile_Find(c, &unit), "A:\\08030.B01");
}

TEST(EyeDiskNames, VersionByTheFirstLinesWidth) {
  struct Case {
    int width;
    const char* code;
    const char* ver;
    const char* ver2;
  };
  // Width and code decide together: E1 at 259 bytes stays E1, but at 212 it becomes E2, as D1 does
  // at 182. An unknown width such as 262 leaves the second version alone, yet the unit is still
  // read from byte 31.
  const Case cases[] = {{271, "I2", "066", "I2"}, {271, "I1", "066", "I1"}, {259, "H1", "065", "H1"},
                        {255, "H2", "065", "H2"}, {259, "E1", "062", "E1"}, {212, "E1", "062", "E2"},
                        {259, "E2", "062", "E2"}, {233, "D1", "060", "D1"}, {235, "D2", "060", "D2"},
                        {182, "D1", "060", "D2"}, {262, "I1", "", "kept"}};
  for (const Case& c : cases) {
    const QString line = Cp949_Decode(Eye_Record(c.width, {{1, "12345678"}, {22, c.code}, {31, "3"}}));
    QString ver, ver2 = "kept", unit;
    DiskLine_Version(line, &ver, &ver2, &unit);
    EXPECT_EQ(ver, c.ver) << c.width << c.code;
    EXPECT_EQ(ver2, c.ver2) << c.width << c.code;
    EXPECT_EQ(unit, "3");
  }
  // a Hangul name counts two bytes a character
  QString ver, ver2, unit;
  // The three Hangul characters take six bytes, so the decoded line has 268 characters. Measured
  // in characters it would miss the 271 of form 066.
  DiskLine_Version(Cp949_Decode(Eye_Record(271, {{22, "I1"}, {60, "김하늘"}})), &ver, &ver2, &unit);
  EXPECT_EQ(ver, "066");
  TempRoot root;
  root.WriteFile("C:\\DISK\\08030.B01", Eye_Record(259, {{22, "H1"}, {31, "1"}}) + "\r\n" + Eye_Record(265, {}));
  // Cleared so that the 066 left from the check above cannot pass for a result of this call.
  ver.clear();
  DiskFile_Version(DiskMarch2008(), &ver, &ver2, &unit);
  EXPECT_EQ(ver, "065");
  EXPECT_EQ(ver2, "H1");
  EXPECT_EQ(unit, "1");
}

TEST(EyeRange, AcceptedAndRefused) {
  struct Case {
    const char* from;
    const char* to;
    bool ok;
  };
  // The bounds compare as numbers: as text, "5" would sort after "10" and the first case would be
  // refused. Equal bounds pass; zero, empty or non-numeric ones do not.
  const Case cases[] = {{"5", "10", true}, {"7", "7", true}, {"10", "5", false}, {"0", "7", false},
                        {"", "7", false},  {"5", "", false}, {"a", "3", false}};
  for (const Case& c : cases) {
    double a = -1, b = -1;
    EXPECT_EQ(FrmOpen_Range(c.from, c.to, &a, &b), c.ok) << c.from << " " << c.to;
    if (c.ok) EXPECT_EQ(a, QString(c.from).toDouble());
  }
}

}  // namespace
}  // namespace qel::test
