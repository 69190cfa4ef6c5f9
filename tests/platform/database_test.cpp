// The database layer: bound values, transactions, the lock error and the backup copy.
#include <gtest/gtest.h>

#include <QFile>

#include <functional>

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

// The typed binds store what Bind stores for the same value as a QVariant: type and value.
TEST(Database, TypedBindsStoreWhatQVariantBindsStore) {
  test::TempRoot root;
  auto db = Database::Open("c:\\qel\\db\\t.mdb", Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->Exec("CREATE TABLE t (row INTEGER, how TEXT, v)"));
  struct Case {
    const char* what;
    QVariant value;
    std::function<void(Query&, int)> typed;
  };
  const QString korean = QStringLiteral("홍길동 내과");
  const Case cases[] = {
      {"empty text", QString(""), [](Query& q, int i) { q.BindText(i, u""); }},
      {"null text", QString(), [](Query& q, int i) { q.BindText(i, QStringView()); }},
      {"blank text", QStringLiteral("   "), [](Query& q, int i) { q.BindText(i, u"   "); }},
      {"null", QVariant(), [](Query& q, int i) { q.BindNull(i); }},
      {"int16 low", qlonglong(INT16_MIN), [](Query& q, int i) { q.BindInt(i, INT16_MIN); }},
      {"int16 high", qlonglong(INT16_MAX), [](Query& q, int i) { q.BindInt(i, INT16_MAX); }},
      {"float", double(1.1f), [](Query& q, int i) { q.BindReal(i, double(1.1f)); }},
      {"currency", 1234.5678, [](Query& q, int i) { q.BindReal(i, 1234.5678); }},
      {"korean", korean, [&](Query& q, int i) { q.BindText(i, korean); }},
  };
  Query ins(*db, "INSERT INTO t VALUES (?, ?, ?)");
  ASSERT_TRUE(ins.Ok());
  int row = 0;
  for (const Case& c : cases) {
    ins.Reset();
    ins.Bind(1, ++row);
    ins.Bind(2, QString::fromLatin1(c.what));
    ins.Bind(3, c.value);
    ins.Next();
    ASSERT_FALSE(ins.Error().Failed()) << c.what;
    // the typed row follows the Rewind path of a long insert: the other values stay bound
    ins.Rewind();
    ins.BindInt(1, ++row);
    c.typed(ins, 3);
    ins.Next();
    ASSERT_FALSE(ins.Error().Failed()) << c.what;
    ins.Reset();
  }
  Query q(*db, "SELECT a.how, typeof(a.v), quote(a.v), typeof(b.v), quote(b.v) FROM t a JOIN t b ON b.row = a.row + 1 "
               "WHERE a.row % 2 = 1 ORDER BY a.row");
  int compared = 0;
  while (q.Next()) {
    ++compared;
    EXPECT_EQ(q.Value(1).toString(), q.Value(3).toString()) << q.Value(0).toString().toStdString();
    EXPECT_EQ(q.Value(2).toString(), q.Value(4).toString()) << q.Value(0).toString().toStdString();
  }
  EXPECT_EQ(compared, int(std::size(cases)));
  EXPECT_EQ(db->Scalar("SELECT typeof(v) FROM t WHERE how = 'null text'").toString(), "text");
}

// A typed bind skips a value its parameter already holds: only while nothing else bound it since.
TEST(Database, RewoundInsertBindsChangedValuesOnly) {
  test::TempRoot root;
  auto db = Database::Open("c:\\qel\\db\\t.mdb", Database::Create);
  ASSERT_TRUE(db);
  ASSERT_TRUE(db->Exec("CREATE TABLE t (row INTEGER, n, s)"));
  Query ins(*db, "INSERT INTO t VALUES (?, ?, ?)");
  int row = 0;
  auto step = [&] {
    ins.Next();
    ASSERT_FALSE(ins.Error().Failed());
    ins.Rewind();
  };
  ins.BindInt(1, ++row), ins.BindInt(2, 5), ins.BindText(3, u"가a");
  step();
  ins.BindInt(1, ++row), ins.BindInt(2, 5), ins.BindText(3, u"가a");  // both kept
  step();
  ins.BindInt(1, ++row), ins.Bind(2, 7), ins.Bind(3, QStringLiteral("b"));  // bound through QVariant
  step();
  ins.BindInt(1, ++row), ins.BindInt(2, 5), ins.BindText(3, u"가a");  // must not be taken for held
  step();
  ins.BindInt(1, ++row), ins.BindReal(2, 0.0), ins.BindText(3, u"가a");
  step();
  ins.BindInt(1, ++row), ins.BindReal(2, 0.25), ins.BindInt(3, 0);  // another real, another type
  step();
  ins.Reset();  // every parameter back to NULL: the same values are bound again
  ins.BindInt(1, ++row), ins.BindInt(2, 0), ins.BindInt(3, 0);
  step();
  ins.Reset();
  ins.BindInt(1, ++row), ins.BindInt(2, 0);
  step();
  const char* expected[] = {"1|5|'가a'",   "2|5|'가a'",  "3|7|'b'", "4|5|'가a'",
                            "5|0.0|'가a'", "6|0.25|0", "7|0|0",   "8|0|NULL"};
  Query q(*db, "SELECT row || '|' || quote(n) || '|' || quote(s) FROM t ORDER BY row");
  for (const char* e : expected) {
    ASSERT_TRUE(q.Next());
    EXPECT_EQ(q.Value(0).toString(), QString::fromUtf8(e));
  }
  EXPECT_FALSE(q.Next());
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
  // the kept transaction statements report as a statement run afresh does, and run again after it
  DbError kept, fresh;
  EXPECT_FALSE(b->Commit(&kept));
  EXPECT_FALSE(b->Exec("COMMIT", {}, &fresh));
  EXPECT_EQ(kept.code, fresh.code);
  EXPECT_EQ(kept.text, fresh.text);
  for (int i = 0; i < 3; ++i) {
    ASSERT_TRUE(b->Begin());
    ASSERT_TRUE(b->Exec("INSERT INTO t VALUES ('2')"));
    ASSERT_TRUE(i == 1 ? b->ExecKept("ROLLBACK") : b->Commit());
  }
  EXPECT_EQ(b->Scalar("SELECT count(*) FROM t WHERE k = '2'").toInt(), 2);
}

// A reader's kept query: the same statement at each load, new bindings each time, no lock held
// between loads (another workstation writes meanwhile), nothing kept for SQL that cannot be prepared.
TEST(Database, KeptQueryRunsAgainWithoutHoldingTheFile) {
  test::TempRoot root;
  auto a = Database::Open("c:\\qel\\db\\k.mdb", Database::Create);
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->Exec("CREATE TABLE t (k TEXT, n INTEGER)"));
  ASSERT_TRUE(a->Exec("INSERT INTO t VALUES ('a', 1), ('b', 2), ('a', 3)"));
  auto b = Database::Open("c:\\qel\\db\\k.mdb", Database::ReadWrite);
  ASSERT_TRUE(b);
  auto load = [&](const QString& k) {
    Query* q = a->KeptQuery("SELECT n FROM t WHERE k = ? ORDER BY n");
    EXPECT_TRUE(q);
    QList<int> got;
    if (!q) return got;
    q->BindAll({k});
    while (q->Next()) got << q->Int(0);
    return got;
  };
  EXPECT_EQ(load("a"), (QList<int>{1, 3}));
  ASSERT_TRUE(b->Begin());  // the finished load holds nothing
  ASSERT_TRUE(b->Exec("INSERT INTO t VALUES ('b', 4)"));
  ASSERT_TRUE(b->Commit());
  EXPECT_EQ(load("b"), (QList<int>{2, 4}));
  // a load left half-read is reset by the next
  Query* q = a->KeptQuery("SELECT n FROM t WHERE k = ? ORDER BY n");
  ASSERT_TRUE(q);
  q->BindAll({"a"});
  ASSERT_TRUE(q->Next());
  EXPECT_EQ(load("a"), (QList<int>{1, 3}));
  EXPECT_EQ(a->KeptQuery("SELECT missing FROM t"), nullptr);
  ASSERT_TRUE(a->Exec("ALTER TABLE t ADD COLUMN missing TEXT"));
  EXPECT_NE(a->KeptQuery("SELECT missing FROM t"), nullptr);
}

// A load that met another workstation's lock fails alone: the next, once the file is free, reads.
TEST(Database, KeptQueryReadsAgainAfterALockFailure) {
  test::TempRoot root;
  auto a = Database::Open("c:\\qel\\db\\k.mdb", Database::Create);
  ASSERT_TRUE(a);
  ASSERT_TRUE(a->Exec("CREATE TABLE t (n INTEGER)"));
  ASSERT_TRUE(a->Exec("INSERT INTO t VALUES (1), (2)"));
  auto b = Database::Open("c:\\qel\\db\\k.mdb", Database::ReadWrite);
  ASSERT_TRUE(b);
  b->SetBusyTimeout(0);
  auto load = [&] {
    Query* q = b->KeptQuery("SELECT n FROM t ORDER BY n");
    int rows = 0;
    if (!q) return -1;
    while (q->Next()) ++rows;
    return q->Error().Failed() ? (q->Error().IsLock() ? -2 : -3) : rows;
  };
  EXPECT_EQ(load(), 2);
  ASSERT_TRUE(a->Exec("BEGIN EXCLUSIVE"));
  EXPECT_EQ(load(), -2);
  ASSERT_TRUE(a->Commit());
  EXPECT_EQ(load(), 2);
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
  // past the last row nothing is read and the query does not start again by itself
  EXPECT_TRUE(q.Value(0).isNull());
  EXPECT_EQ(q.Double(1), 0);
  EXPECT_FALSE(q.Next());
  q.Rewind();
  EXPECT_TRUE(q.Value(0).isNull());  // nor before the first
  rows = 0;
  while (q.Next()) ++rows;
  EXPECT_FALSE(q.Error().Failed());
  EXPECT_EQ(rows, values.size());
}

}  // namespace
}  // namespace qel
