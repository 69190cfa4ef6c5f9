// The database layer: bound values, transactions, the lock error and the backup copy.
#include <gtest/gtest.h>

#include <QFile>

#include "platform/db/database.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

TEST(Database, BoundValuesRoundTripAndRtrimKeys) {
  test::TempRoot root;
  DbError err;
  auto db = Database::Open("c:\\qel\\db\\t.mdb", Database::Create, &err);
  ASSERT_TRUE(db) << err.text.toStdString();
  ASSERT_TRUE(db->Exec("CREATE TABLE t (k TEXT COLLATE RTRIM, n INTEGER, r REAL, b BLOB)"));
  const QString hostile = "x'); DROP TABLE t; --";
  ASSERT_TRUE(db->Exec("INSERT INTO t VALUES (?, ?, ?, ?)", {QStringLiteral("홍길동  "), 42, 1.5, QByteArray("\0\1", 2)}));
  ASSERT_TRUE(db->Exec("INSERT INTO t VALUES (?, ?, ?, ?)", {hostile, QVariant(), 0.0, QVariant()}));
  EXPECT_TRUE(db->TableExists("T"));
  EXPECT_EQ(db->Columns("t"), QStringList({"k", "n", "r", "b"}));
  // a key seek ignores trailing blanks
  Query q(*db, "SELECT n, r, b FROM t WHERE k = ?");
  q.Bind(1, QStringLiteral("홍길동"));
  ASSERT_TRUE(q.Next());
  EXPECT_EQ(q.Value(0).toInt(), 42);
  EXPECT_DOUBLE_EQ(q.Value("R").toDouble(), 1.5);
  EXPECT_EQ(q.Value(2).toByteArray(), QByteArray("\0\1", 2));
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM t WHERE k = ?", {hostile}).toInt(), 1);
  EXPECT_TRUE(db->Scalar("SELECT n FROM t WHERE k = ?", {hostile}).isNull());
}

TEST(Database, MissingFileAndBadSqlReportErrors) {
  test::TempRoot root;
  DbError err;
  EXPECT_FALSE(Database::Open("c:\\qel\\db\\none.mdb", Database::ReadOnly, &err));
  EXPECT_TRUE(err.Failed());
  auto db = Database::Open("c:\\qel\\db\\t.mdb", Database::Create);
  ASSERT_TRUE(db);
  err.Clear();
  EXPECT_FALSE(db->Exec("SELEC nonsense", {}, &err));
  EXPECT_TRUE(err.Failed());
  EXPECT_FALSE(err.IsLock());
  Query q(*db, "SELECT * FROM missing");
  EXPECT_FALSE(q.Ok());
  EXPECT_FALSE(q.Next());
}

TEST(Database, SecondWriterGetsTheLockError) {
  test::TempRoot root;
  auto a = Database::Open("c:\\qel\\db\\l.mdb", Database::Create);
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->Exec("CREATE TABLE t (k TEXT)"));
  auto b = Database::Open("c:\\qel\\db\\l.mdb", Database::ReadWrite);
  ASSERT_TRUE(b);
  ASSERT_TRUE(a->Begin());
  ASSERT_TRUE(a->Exec("INSERT INTO t VALUES ('1')"));
  DbError err;
  EXPECT_FALSE(b->Begin(&err));
  EXPECT_TRUE(err.IsLock());
  a->Rollback();
  EXPECT_FALSE(a->InTransaction());
  EXPECT_TRUE(b->Begin());
  EXPECT_TRUE(b->Commit());
}

TEST(Database, BackupCopyReplacesWholeAndFailsCleanly) {
  test::TempRoot root;
  {
    auto db = Database::Open("c:\\qel\\db\\src.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE t (k TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO t VALUES ('a')"));
    // copied while open elsewhere
    ASSERT_TRUE(Db_BackupCopy("c:\\qel\\db\\src.mdb", "c:\\qel\\db\\bak\\dst.mdb"));
  }
  auto copy = Database::Open("c:\\qel\\db\\bak\\dst.mdb", Database::ReadOnly);
  ASSERT_TRUE(copy);
  EXPECT_EQ(copy->Scalar("SELECT k FROM t").toString(), "a");
  copy.reset();
  DbError err;
  EXPECT_FALSE(Db_BackupCopy("c:\\qel\\db\\none.mdb", "c:\\qel\\db\\bak\\dst.mdb", &err));
  EXPECT_TRUE(err.Failed());
  EXPECT_TRUE(QFile::exists(root.Local("c:\\qel\\db\\bak\\dst.mdb")));
}

TEST(Database, JetPatternsEscapeSqlWildcards) {
  EXPECT_EQ(Db_JetPattern("KIM*"), "KIM%");
  EXPECT_EQ(Db_JetPattern("A?B"), "A_B");
  EXPECT_EQ(Db_JetPattern("50%_x"), "50\\%\\_x");
  EXPECT_EQ(Db_LikeEscape("a%b_c\\"), "a\\%b\\_c\\\\");
}


// The typed reads give what Value() converted gives, for every storage type and for values that
// convert differently (reals rounded to integers, texts that are no number, integers past 32 bits).
TEST(Database, TypedReadsEqualConvertedValues) {
  test::TempRoot root;
  auto db = Database::Open("c:\\qel\\db\\v.mdb", Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->Exec("CREATE TABLE t (n INTEGER, v)"));
  const QVariantList values = {42, -7, qlonglong(5000000000LL), 2.5, -1.5, 0.1, 1e300, QStringLiteral("12"),
                               QStringLiteral(" 12 "), QStringLiteral("1,000"), QStringLiteral("1e3"),
                               QStringLiteral("abc"), QStringLiteral("홍길동"), QString(""), QVariant(),
                               QByteArray("7\0x", 3)};
  for (int i = 0; i < values.size(); ++i) ASSERT_TRUE(db->Exec("INSERT INTO t VALUES (?, ?)", {i, values[i]}));
  Query q(*db, "SELECT v, n FROM t ORDER BY n");
  int rows = 0;
  while (q.Next()) {
    const QVariant v = q.Value(0);
    SCOPED_TRACE(v.toString().toStdString());
    EXPECT_EQ(q.Text(0), v.toString());
    EXPECT_EQ(q.Text(0).isNull(), v.toString().isNull());
    EXPECT_EQ(q.Double(0), v.toDouble());
    EXPECT_EQ(q.Int(0), v.toInt());
    EXPECT_EQ(q.IsNull(0), v.isNull());
    ++rows;
  }
  EXPECT_EQ(rows, values.size());
  // a column past the last reads as Value() does
  EXPECT_EQ(q.Text(5), QString());
  EXPECT_TRUE(q.IsNull(5));
}

}  // namespace
}  // namespace qel
