// Path and file helpers.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QWidget>

#include "core/paths.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Checks path splitting, file handling and window placement through the helpers' visible results.
// The file tests work under a TempRoot, whose Local maps a drive path to the real file so that its
// bytes and time can be read directly.
TEST(Paths, SplittingTable) {
  struct Case {
    const char* path;
    const char* folder;
    const char* name;
    const char* noSlash;
  } cases[] = {
      {"c:\\qel\\db\\medi.mdb", "c:\\qel\\db", "medi.mdb", "c:\\qel\\db\\medi.mdb"},
      {"medi.mdb", "", "", "medi.mdb"},
      {"c:\\qel\\db\\", "c:\\qel\\db", "db", "c:\\qel\\db"},
      {"", "", "", ""},
  };
  // A text without a backslash has neither folder nor name. With a trailing backslash, Path_Folder
  // cuts only that last one and gives "c:\qel\db", while Path_FileName skips it and gives "db".
  for (const Case& c : cases) {
    EXPECT_EQ(Path_Folder(c.path), c.folder) << c.path;
    EXPECT_EQ(Path_FileName(c.path), c.name) << c.path;
    EXPECT_EQ(Path_NoSlash(c.path), c.noSlash) << c.path;
  }
}

TEST(Paths, FilesAndFolders) {
  test::TempRoot root;
  Create_Folders("d:\\a\\b\\c");
  EXPECT_TRUE(QDir(root.Local("d:\\a\\b\\c")).exists());
  Create_Folders("d:\\a\\b\\c\\");  // all there: nothing changes, nothing reported
  Write_Hwnd(1234, "c:\\qel\\hwndcast.ini");
  // The second write replaces the first, so only "99" is left.
  Write_Hwnd(99, "c:\\qel\\hwndcast.ini");
  QFile f(root.Local("c:\\qel\\hwndcast.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("99\r\n"));
  f.close();
  Kill_IfExists("c:\\qel\\hwndcast.ini");
  EXPECT_FALSE(File_Exists("c:\\qel\\hwndcast.ini"));
  // Deleting a file that does not exist must pass quietly.
  Kill_IfExists("c:\\qel\\none.ini");

  // The fixed clock makes the time stamp of the log line predictable.
  Clock_Set(QDateTime(QDate(2026, 12, 16), QTime(9, 5, 7)));
  Debug_Log("a", "b");
  QFile d(root.Local("C:\\Qel\\db\\ini\\debug.txt"));
  ASSERT_TRUE(d.open(QIODevice::ReadOnly));
  EXPECT_EQ(d.readAll(), QByteArray("[2026-12-16 09:05:07] str1>>astr2>>b\r\n"));
}

// A copy keeps its source's time; a missing copy is not made by the time's setting.
TEST(Paths, CopyKeepsItsSourceTime) {
  test::TempRoot root;
  Create_Folders("c:\\qel\\db");
  for (const char* f : {"c:\\qel\\db\\src.mdb", "c:\\qel\\db\\copy.mdb"}) {
    QFile out(root.Local(f));
    ASSERT_TRUE(out.open(QIODevice::WriteOnly));
    out.write("x");
  }
  QFile src(root.Local("c:\\qel\\db\\src.mdb"));
  ASSERT_TRUE(src.open(QIODevice::ReadWrite));
  // Both files were written moments ago, so the source gets a clearly different time; otherwise
  // the two might already match.
  ASSERT_TRUE(src.setFileTime(QDateTime(QDate(2026, 12, 1), QTime(9, 30)), QFileDevice::FileModificationTime));
  src.close();
  EXPECT_FALSE(File_SameTime("c:\\qel\\db\\src.mdb", "c:\\qel\\db\\copy.mdb"));
  EXPECT_TRUE(File_KeepTime("c:\\qel\\db\\src.mdb", "c:\\qel\\db\\copy.mdb"));
  EXPECT_TRUE(File_SameTime("c:\\qel\\db\\src.mdb", "c:\\qel\\db\\copy.mdb"));

  EXPECT_FALSE(File_KeepTime("c:\\qel\\db\\src.mdb", "c:\\qel\\db\\none.mdb"));
  EXPECT_FALSE(File_Exists("c:\\qel\\db\\none.mdb"));
  EXPECT_FALSE(File_KeepTime("c:\\qel\\db\\gone.mdb", "c:\\qel\\db\\copy.mdb"));
  EXPECT_FALSE(File_SameTime("c:\\qel\\db\\gone.mdb", "c:\\qel\\db\\none.mdb"));  // two missing files are no copy
}

TEST(Paths, WindowPlacement) {
  QWidget caller, form;
  caller.setGeometry(100, 100, 400, 300);
  form.resize(200, 100);
  // x is 100 + (400 - 200) / 2 = 200 and y is 100 + (300 - 100) / 2 = 200.
  Form_CenterOn(&caller, &form);
  EXPECT_EQ(form.pos(), QPoint(200, 200));
  // The mode word is case-sensitive: "Top" changes nothing, "top" sets the flag.
  Form_TopMost(&form, "Top");
  EXPECT_FALSE(form.windowFlags() & Qt::WindowStaysOnTopHint);
  Form_TopMost(&form, "top");
  EXPECT_TRUE(form.windowFlags() & Qt::WindowStaysOnTopHint);
}

TEST(Paths, DualScreenOffsetOnlyWhenUsed) {
  test::TempRoot root;
  QWidget form;
  form.move(10, 20);
  Form_DualOffset(&form);  // no dual.ini: stays
  EXPECT_EQ(form.pos(), QPoint(10, 20));
  root.WriteFile("c:\\qel\\db\\ini\\dual.ini", "[dual]\r\nuse=0\r\nleft=1280\r\ntop=5\r\n");
  // With use=0 the offsets in the file are ignored.
  Form_DualOffset(&form);
  EXPECT_EQ(form.pos(), QPoint(10, 20));
  root.WriteFile("c:\\qel\\db\\ini\\dual.ini", "[dual]\r\nuse=1\r\nleft=1280\r\ntop=5\r\n");
  Form_DualOffset(&form);
  // The offset is added to the present position: 10 + 1280 and 20 + 5.
  EXPECT_EQ(form.pos(), QPoint(1290, 25));
}

}  // namespace
}  // namespace qel
