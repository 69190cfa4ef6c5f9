// Workstation INI files, the registry operations and the default-printer selection.
#include <gtest/gtest.h>

#include <QFile>

#include "core/ini_files.h"
#include "core/settings.h"
#include "platform/win/registry.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// A name without a folder resolves to c:\qel\db\ini, so the bare name and the full path reach the
// same file. Section and key match in any case, as "SEC" and "KEY" show.
TEST(IniFiles, BareNamesLiveInTheIniFolder) {
  test::TempRoot root;
  Ini_Put("alter.ini", "sec", "key", "v1");
  EXPECT_TRUE(QFile::exists(root.Local("c:\\qel\\db\\ini\\alter.ini")));
  EXPECT_EQ(Ini_Get("alter.ini", "SEC", "KEY", "d"), "v1");
  EXPECT_EQ(Ini_Get("c:\\qel\\db\\ini\\alter.ini", "sec", "key", "d"), "v1");
  Ini_Put("c:\\other\\x.ini", "s", "k", "w");  // creates the INI folders and the file's own folder
  EXPECT_EQ(Ini_Get("c:\\other\\x.ini", "s", "k", ""), "w");
}

TEST(IniFiles, DefaultsEmptyValuesAndLimit) {
  test::TempRoot root;
  EXPECT_EQ(Ini_Get("none.ini", "s", "k", "dflt"), "dflt");
  // An empty stored value reads as the default, so a caller cannot tell an empty entry from a
  // missing one.
  Ini_Put("a.ini", "s", "empty", "");
  EXPECT_EQ(Ini_Get("a.ini", "s", "empty", "dflt"), "dflt");
  Ini_Put("a.ini", "s", "long", QString(120, 'x'));
  EXPECT_EQ(Ini_Get("a.ini", "s", "long", ""), QString(99, 'x'));
  // 60 Hangul syllables are 120 bytes: 49 whole syllables fit in 99 bytes, the half one is dropped
  Ini_Put("a.ini", "s", "hangul", QString(60, QChar(u'가')));
  EXPECT_EQ(Ini_Get("a.ini", "s", "hangul", ""), QString(49, QChar(u'가')));
  // Hangul works as section and key too, and the blanks around the value are gone when it is read.
  Ini_Put("a.ini", QStringLiteral("한글"), QStringLiteral("키"), QStringLiteral(" 값 "));
  EXPECT_EQ(Ini_Get("a.ini", QStringLiteral("한글"), QStringLiteral("키"), ""), QStringLiteral("값"));
}

TEST(IniFiles, ChartIniUpperCasesAndSeparatesThePrescriptionIni) {
  test::TempRoot root;
  // Emptied first, so the path checked below must have been set by the ChartIni calls.
  Ini_File.clear();
  ChartIni_Put(QStringLiteral("처방전"), "font", "gulim");
  ChartIni_Put("Chart", "font", "dotum");
  EXPECT_EQ(Ini_File, "c:\\qel\\db\\ini\\QelChart.ini");
  EXPECT_EQ(ChartIni_Get(QStringLiteral("처방전"), "font", ""), "GULIM");
  EXPECT_EQ(ChartIni_Get("Chart", "font", ""), "DOTUM");
  // The prescription section lands in Ps.ini just as it was typed: the upper case comes from
  // ChartIni_Get, not from the write.
  EXPECT_EQ(Ini_Get("Ps.ini", QStringLiteral("처방전"), "font", ""), "gulim");
  // A default is handed back unchanged: "d" does not become "D".
  EXPECT_EQ(ChartIni_Get("Chart", "missing", "d"), "d");
}

TEST(IniFiles, PrintersFollowTheirSettings) {
  test::TempRoot root;
  // The devices section maps a printer name to "driver,port". The default printer is stored as
  // "name,driver,port", so choosing "Receipt" joins the name with its devices entry.
  Ini_Put("c:\\windows\\win.ini", "devices", "Receipt", "winspool,LPT1:");
  Ini_Put("c:\\windows\\win.ini", "windows", "device", "Office,winspool,Ne00:");
  // Setup_Ary is shared by the whole program, so the test empties it before and after use.
  Setup_Ary.Clear();
  Printer_Receipt();  // empty setting: unchanged
  EXPECT_EQ(Default_PrinterName(), "Office");
  Setup_Ary(461) = "Receipt";
  Printer_Receipt();
  EXPECT_EQ(Ini_Get("c:\\windows\\win.ini", "windows", "device", ""), "Receipt,winspool,LPT1:");
  Setup_Ary.Clear();
}

TEST(Registry, ValuesReadAsTheSystemShowsThem) {
  test::TempRoot root;
  const QString key = "Software\\Qel\\Test";
  // Starts as "x" so that the failed read is seen to empty it.
  QString out = "x";
  EXPECT_NE(Reg_Read(HKEY_CURRENT_USER, key, "v", &out), 0);
  EXPECT_EQ(out, "");
  EXPECT_NE(Reg_WriteDword(HKEY_CURRENT_USER, key, "n", 1), 0);  // a missing key is not created
  // Writing a string creates the missing key. The number write above failed without it and
  // succeeds below, so this order matters.
  ASSERT_EQ(Reg_WriteStr(HKEY_CURRENT_USER, key, "s", QStringLiteral("경로")), 0);
  ASSERT_EQ(Reg_WriteDword(HKEY_CURRENT_USER, key, "n", 258), 0);
  ASSERT_EQ(Reg_WriteBinary(HKEY_CURRENT_USER, key, "b", QByteArray("\x01\x02\x10\xff", 4)), 0);
  EXPECT_EQ(Reg_Read(HKEY_CURRENT_USER, key, "s", &out), 0);
  EXPECT_EQ(out, QStringLiteral("경로"));
  Reg_Read(HKEY_CURRENT_USER, key, "n", &out);
  // 258 is 0x102, shown as eight hex digits.
  EXPECT_EQ(out, "00000102");
  Reg_Read(HKEY_CURRENT_USER, key, "b", &out);
  // Binary values are shown from the last byte to the first: 01 02 10 FF reads as FF100201.
  EXPECT_EQ(out, "FF100201");
  QStringList names, texts;
  int count = 0;
  ASSERT_EQ(Reg_EnumValues(HKEY_CURRENT_USER, key, &names, &texts, &count), 0);
  EXPECT_EQ(count, 3);
  EXPECT_EQ(names, QStringList({"s", "n", "b"}));
  EXPECT_EQ(texts, QStringList({QStringLiteral("경로"), "00000102", "FF100201"}));
  // A key that exists but holds no values gives -1, not success with a count of 0.
  Reg_CreateKey(HKEY_CURRENT_USER, "Software\\Empty");
  EXPECT_EQ(Reg_EnumValues(HKEY_CURRENT_USER, "Software\\Empty", &names, &texts, &count), -1);
  Reg_SetDateFormat();
  EXPECT_EQ(Locale_ShortDate(), "yyyy-MM-dd");
}

}  // namespace
}  // namespace qel
