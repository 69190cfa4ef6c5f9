// Path mapping, INI profile semantics, code page 949 and the registry stand-in.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "platform/win/profile.h"
#include "platform/win/registry.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Files the test creates under the temporary root are the ones Path_Local finds, so expected paths
// are built from that same root, with the drive letter as a lower-case folder below it.
TEST(PathLocal, MapsDrivesUncAndCase) {
  test::TempRoot root;
  const QString r = root.Root();
  // Nothing exists under the root yet, so this shows that a path without a match on disk still
  // maps, with its components kept as given.
  EXPECT_EQ(Path_Local("c:\\qel\\db\\ini\\alter.ini"), r + "/c/qel/db/ini/alter.ini");
  EXPECT_EQ(Path_Local("\\\\server\\share\\f.mdb"), r + "/unc/server/share/f.mdb");
  // Empty input stays empty instead of turning into the root folder itself.
  EXPECT_EQ(Path_Local(""), "");
  // existing components are matched without regard to case
  QDir().mkpath(r + "/c/Data/X");
  QFile f(r + "/c/Data/X/Medi.mdb");
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.close();
  EXPECT_EQ(Path_Local("C:\\DATA\\x\\MEDI.MDB"), r + "/c/Data/X/Medi.mdb");
  // an entry found before and renamed since is found again under its new name
  ASSERT_TRUE(QFile::rename(r + "/c/Data/X/Medi.mdb", r + "/c/Data/X/mEDI.mdb"));
  // The input is the same as before the rename, so an answer remembered from the first lookup and
  // not checked against the disk would fail here.
  EXPECT_EQ(Path_Local("C:\\DATA\\x\\MEDI.MDB"), r + "/c/Data/X/mEDI.mdb");
  // written as it stands, or as a folder with its closing backslash, the path is the same
  EXPECT_EQ(Path_Local("c:\\Data\\X\\mEDI.mdb"), r + "/c/Data/X/mEDI.mdb");
  // The closing backslash must survive as a slash, since code that appends a file name to a folder
  // depends on it.
  EXPECT_EQ(Path_Local("c:\\Data\\X\\"), r + "/c/Data/X/");
  EXPECT_EQ(Path_Local("c:\\data\\x\\"), r + "/c/Data/X/");
  // The dot components are resolved while mapping: X\..\X folds back to a single X.
  EXPECT_EQ(Path_Local("c:\\Data\\.\\X\\..\\X\\mEDI.mdb"), r + "/c/Data/X/mEDI.mdb");
  // never climbs out of the drive folder
  EXPECT_TRUE(Path_Local("c:\\..\\..\\etc\\passwd").startsWith(r + "/c/"));
}

TEST(Codepage, WidthsAndRoundTrip) {
  // Each Hangul syllable takes two bytes and the Latin letter one, so 2 + 2 + 1 = 5.
  EXPECT_EQ(Cp949_Encode(QStringLiteral("가나A")).size(), 5);
  EXPECT_EQ(Cp949_Decode(Cp949_Encode(QStringLiteral("홍길동 abc"))), QStringLiteral("홍길동 abc"));
  EXPECT_EQ(Cp949_CharWidth(QChar(u'한')), 2);
  EXPECT_EQ(Cp949_CharWidth(QChar('a')), 1);
  // a character outside the code page becomes "?" and counts 1
  EXPECT_EQ(Cp949_Encode(QString(QChar(0x0E01))), QByteArray("?"));
  // The width has to agree with the encoder, which writes one byte for the replacement, or columns
  // counted in bytes would drift.
  EXPECT_EQ(Cp949_CharWidth(QChar(0x0E01)), 1);
}

TEST(Profile, CaseInsensitiveKeepsOtherLinesAndLimits) {
  test::TempRoot root;
  const QString file = root.Root() + "/t.ini";
  {
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    // The spaces around the equals sign and at the line end test trimming, while the quoted value
    // must lose its quotes but keep its inner spaces.
    f.write("; comment\r\n[Alpha]\r\nKey1 = value one \r\nquoted=\"  x  \"\r\n\r\n[beta]\r\nk=v\r\n");
  }
  EXPECT_EQ(Profile_Read(file, "ALPHA", "key1").text, "value one");
  EXPECT_EQ(Profile_Read(file, "alpha", "QUOTED").text, "  x  ");
  // A missing key reports zero bytes, the same result the removal check below relies on.
  EXPECT_EQ(Profile_Read(file, "alpha", "missing").bytes, 0);
  ASSERT_TRUE(Profile_Write(file, "BETA", "new", QStringLiteral("한글값")));
  // The key exists as Key1, so its line is replaced and takes the spelling of this call, without
  // spaces around the equals sign.
  ASSERT_TRUE(Profile_Write(file, "alpha", "KEY1", "changed"));
  ASSERT_TRUE(Profile_Write(file, "gamma", "g", "1"));
  QFile f(file);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QString all = Cp949_Decode(f.readAll());
  EXPECT_TRUE(all.contains("; comment"));
  EXPECT_TRUE(all.contains("KEY1=changed"));
  EXPECT_FALSE(all.contains("value one"));
  // The new section must land after the keys of beta; otherwise the key called new would be read
  // as part of gamma.
  EXPECT_LT(all.indexOf("new="), all.indexOf("[gamma]"));
  EXPECT_EQ(Profile_Read(file, "beta", "new").text, QStringLiteral("한글값"));
  // The count is in encoded bytes, not characters: three syllables at two bytes each give 6.
  EXPECT_EQ(Profile_Read(file, "beta", "new").bytes, 6);
  // buffer limit: at most bufferSize - 1 bytes
  ASSERT_TRUE(Profile_Write(file, "beta", "long", QString(120, 'a')));
  EXPECT_EQ(Profile_Read(file, "beta", "long", 100).text, QString(99, 'a'));
  // a null value removes the key
  ASSERT_TRUE(Profile_Write(file, "beta", "k", QString()));
  EXPECT_EQ(Profile_Read(file, "beta", "k").bytes, 0);
  // Keys come back in file order, and k is gone from the list as well as from reads.
  EXPECT_EQ(Profile_Keys(file, "BETA"), QStringList({"new", "long"}));
}

TEST(Profile, WriteFailsWithoutFolder) {
  test::TempRoot root;
  // Parent folders are not created on demand; the write reports failure instead.
  EXPECT_FALSE(Profile_Write(root.Root() + "/no/such/folder/x.ini", "s", "k", "v"));
}

TEST(Registry, TypedValuesAndOrder) {
  test::TempRoot root;
  RegValue v;
  EXPECT_EQ(Registry_GetValue("HKEY_CURRENT_USER", "Software\\Qel", "x", &v), Reg_FileNotFound);
  // Setting a value does not create its key, so Registry_CreateKey has to come first.
  EXPECT_EQ(Registry_SetValue("HKEY_CURRENT_USER", "Software\\Qel", "x", {RegType::String, "a"}), Reg_FileNotFound);
  ASSERT_EQ(Registry_CreateKey("HKEY_CURRENT_USER", "Software\\Qel"), Reg_Ok);
  ASSERT_EQ(Registry_SetValue("HKEY_CURRENT_USER", "software\\qel", "b", {RegType::Binary, QByteArray("\x01\x02", 2)}), Reg_Ok);
  ASSERT_EQ(Registry_SetValue("HKEY_CURRENT_USER", "Software\\Qel", "a", {RegType::String, "text"}), Reg_Ok);
  // Both the key path and the value name are matched without regard to case, here against
  // software\qel and b.
  ASSERT_EQ(Registry_GetValue("HKEY_CURRENT_USER", "SOFTWARE\\QEL", "B", &v), Reg_Ok);
  EXPECT_EQ(v.type, RegType::Binary);
  EXPECT_EQ(v.data, QByteArray("\x01\x02", 2));
  QStringList names;
  ASSERT_EQ(Registry_ValueNames("HKEY_CURRENT_USER", "Software\\Qel", &names), Reg_Ok);
  // Names are listed in the order they were set, not sorted: b was written before a.
  EXPECT_EQ(names, QStringList({"b", "a"}));
}

}  // namespace
}  // namespace qel
