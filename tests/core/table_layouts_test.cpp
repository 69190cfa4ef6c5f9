// The tables kept without a record, made from their layouts by the schema: each has the columns
// (name, declared type, default, order) and indexes that the statement an earlier install ran made,
// so files made before and after open alike.
#include <gtest/gtest.h>

#include <functional>

#include "core/app_build.h"
#include "core/records/delivery_records.h"
#include "core/records/table_layouts.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/staff_register.h"
#include "platform/db/database.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace table_layouts_test {

// Columns as PRAGMA table_info gives them, then each index with its uniqueness and columns.
QStringList Shape(Database& db, const QString& table) {
  QStringList out;
  Query q(db, QStringLiteral("SELECT cid, name, type, \"notnull\", dflt_value, pk FROM pragma_table_info(?)"));
  q.Bind(1, table);
  // A column without a default is written as null, which keeps it apart from one whose default is
  // an empty text. All six values go into one arg call, so a percent sign inside a value is not
  // taken for a place marker.
  while (q.Next())
    out << QStringLiteral("%1|%2|%3|%4|%5|%6")
               .arg(q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString(), q.Value(3).toString(),
                    q.Value(4).isNull() ? QStringLiteral("null") : q.Value(4).toString(), q.Value(5).toString());
  Query ix(db, QStringLiteral("SELECT name, \"unique\" FROM pragma_index_list(?) ORDER BY name"));
  ix.Bind(1, table);
  while (ix.Next()) {
    QStringList cols;
    // Here the order is part of the shape: an index on (ymd, seq) is not the same as one on (seq,
    // ymd).
    Query c(db, QStringLiteral("SELECT name FROM pragma_index_info(?) ORDER BY seqno"));
    c.Bind(1, ix.Value(0).toString());
    while (c.Next()) cols << c.Value(0).toString();
    // For psslip this gives "index psslip_key unique=0 (ymd,seq)".
    out << QStringLiteral("index %1 unique=%2 (%3)").arg(ix.Value(0).toString(), ix.Value(1).toString(), cols.join(","));
  }
  return out;
}

// The names come back sorted, so a case must list its tables in that order too, as "dvnote" before
// "prgdata".
QStringList Tables(Database& db) {
  QStringList out;
  Query q(db, QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' ORDER BY name"));
  while (q.Next()) out << q.Value(0).toString();
  return out;
}

// Runs through the numbers before going to the next name: {"sw", "tn"} gives sw1 to sw5, then tn1
// to tn5. The order matters, as Shape includes each column's position.
QString Numbered5(const QStringList& names) {
  QStringList out;
  for (const QString& n : names)
    for (int k = 1; k <= 5; ++k) out << n + QString::number(k);
  return out.join(", ");
}

// Turns the column steps for ask_memo into SQL, each with a leading comma, so the text fits
// straight after the last fixed column and may also be empty. The steps are the same ones the
// create under test uses, so a new step changes both sides of the comparison together.
QString AskMemoUpgradeColumns() {
  QString more;
  for (const SchemaStep& step : Schema_Steps(SchemaFamily::AskMemo))
    if (step.kind == SchemaStep::Column && step.table == QLatin1String("ask_memo"))
      more += QStringLiteral(", ") + Step_ColumnSql(step.column);
  return more;
}

// One comparison between a create function and the old SQL. make is called twice on the same file,
// so it must accept a table that is already there; oldSql runs once on an empty file and may use a
// plain CREATE TABLE.
struct ShapeCase {
  const char* what;
  std::function<bool(Database&, const QString&)> make;  // the new way, on the open file at that path
  QString oldSql;                       // the statements an earlier install ran
  QStringList tables;
};

// Wraps a layout function as a make step. The pointer is captured by value because the lambda
// outlives this call, and the path is not needed since the open database is enough.
std::function<bool(Database&, const QString&)> Made(const TableLayout& (*layout)()) {
  return [layout](Database& db, const QString&) { return Schema_CreateTableLayout(db, layout()); };
}

// Builds the list anew on each call. Most cases go through Made; ask_memo adds its upgrade steps,
// and the delivery tables are made by Prg_DbCreate, which gets only the path and so works on the
// file while the test still holds it open.
std::vector<ShapeCase> Cases() {
  QString entlab =
      "CREATE TABLE IF NOT EXISTS entlab (chtno TEXT COLLATE RTRIM, sdate TEXT COLLATE RTRIM, sw INTEGER, cnt REAL, leri INTEGER";
  // These names start with a digit, so SQL needs them in quotes. All ten x columns come before the
  // first y column: "1xvalue" to "10xvalue", then "1yvalue" to "10yvalue".
  for (int i = 1; i <= 10; ++i) entlab += QStringLiteral(", \"%1xvalue\" REAL").arg(i);
  for (int i = 1; i <= 10; ++i) entlab += QStringLiteral(", \"%1yvalue\" REAL").arg(i);
  entlab += ");\nCREATE UNIQUE INDEX IF NOT EXISTS key ON entlab (chtno, sdate, sw, cnt, leri);\n";
  // Both archive tables begin with these six columns. They carry no type, so the layouts must
  // leave the type empty as well.
  const QString stamp = "dkey, dymd, dtime, dcomputer, dip, duser";
  // The SQL below is the expected result, so its spelling counts: names such as No and Nm keep
  // their case, and varchar(50) is compared as text, not as just another kind of TEXT. When a
  // layout changes, these statements should still say what existing files contain.
  return {
      {"pshead", Made(&PsHead_Layout),
       "CREATE TABLE pshead (ymd TEXT COLLATE RTRIM, seq TEXT COLLATE RTRIM, chtno TEXT COLLATE RTRIM,"
       " ins REAL DEFAULT 0, hnm TEXT COLLATE RTRIM, drnm TEXT COLLATE RTRIM, drbno TEXT COLLATE RTRIM,"
       " pnm TEXT COLLATE RTRIM, pid TEXT COLLATE RTRIM, dsw INTEGER DEFAULT 0, dcode1 TEXT COLLATE RTRIM,"
       " dcode2 TEXT COLLATE RTRIM, hpsw INTEGER DEFAULT 0, uday REAL DEFAULT 0, htel TEXT COLLATE RTRIM,"
       " hfax TEXT COLLATE RTRIM, hemail TEXT COLLATE RTRIM, tn1 REAL DEFAULT 0, tn2 REAL DEFAULT 0,"
       " tn3 REAL DEFAULT 0, tt1 TEXT COLLATE RTRIM, tt2 TEXT COLLATE RTRIM, mdoc TEXT, phdoc TEXT,"
       " PiFilenm TEXT COLLATE RTRIM, MsgID TEXT COLLATE RTRIM);"
       "CREATE UNIQUE INDEX pshead_key ON pshead (ymd, seq);",
       {"pshead"}},
      {"psslip", Made(&PsSlip_Layout),
       "CREATE TABLE psslip (ymd TEXT COLLATE RTRIM, seq TEXT COLLATE RTRIM, chtno TEXT COLLATE RTRIM,"
       " rowno INTEGER, mnm TEXT COLLATE RTRIM, mcap REAL DEFAULT 0, mdos REAL DEFAULT 0, mday REAL DEFAULT 0,"
       " tn1 REAL DEFAULT 0, mdoc TEXT COLLATE RTRIM, mbr1 REAL DEFAULT 0, mbr2 REAL DEFAULT 0,"
       " mcode TEXT COLLATE RTRIM, tt1 TEXT COLLATE RTRIM);"
       "CREATE INDEX psslip_key ON psslip (ymd, seq);",
       {"psslip"}},
      {"ask_tj", Made(&AskTj_Layout),
       "CREATE TABLE IF NOT EXISTS ask_tj (key_t TEXT COLLATE RTRIM, chartno_t TEXT COLLATE RTRIM, "
       "ymd_t TEXT COLLATE RTRIM, row_i INTEGER, tj_t TEXT COLLATE RTRIM, ycode_t TEXT COLLATE RTRIM, "
       "yno_t TEXT COLLATE RTRIM, yname_t TEXT COLLATE RTRIM, memo1_t TEXT COLLATE RTRIM)",
       {"ask_tj"}},
      {"ob", Made(&Ob_Layout),
       "CREATE TABLE IF NOT EXISTS ob (code TEXT COLLATE RTRIM, rowid INTEGER, obtext TEXT COLLATE RTRIM);\n"
       "CREATE INDEX IF NOT EXISTS code ON ob (code);\n",
       {"ob"}},
      {"entlab", Made(&EntLab_Layout), entlab, {"entlab"}},
      {"ask_memo with the upgrade's columns",
       [](Database& db, const QString&) { return Schema_CreateWithSteps(db, AskMemo_Layout(), SchemaFamily::AskMemo); },
       QStringLiteral(
           "CREATE TABLE ask_memo (chartno_t TEXT COLLATE RTRIM, ymd_t TEXT COLLATE RTRIM, ipwe_i INTEGER DEFAULT 0,"
           " row_i INTEGER DEFAULT 0, memorow_i INTEGER DEFAULT 0, memocode_t TEXT COLLATE RTRIM,"
           " memoname_t TEXT COLLATE RTRIM, memo1_t TEXT COLLATE RTRIM, memo2_t TEXT COLLATE RTRIM,"
           " memo3_t TEXT COLLATE RTRIM, memo5_t TEXT COLLATE RTRIM DEFAULT ' ',"
           " memo6_t TEXT COLLATE RTRIM DEFAULT ' ', memo7_t TEXT COLLATE RTRIM DEFAULT ' '%1);"
           "CREATE UNIQUE INDEX ask_memo_key ON ask_memo (chartno_t, ymd_t, row_i);")
           .arg(AskMemoUpgradeColumns()),
       {"ask_memo"}},
      {"MulRiPerlist", Made(&Physio_Layout),
       "create table if not exists MulRiPerlist (No smallint, Nm varchar(50), Key varchar(60));"
       "create index if not exists MulRiPerlist_no on MulRiPerlist (No)",
       {"MulRiPerlist"}},
      {"Employee", Made(&Employee_Layout),
       "CREATE TABLE IF NOT EXISTS Employee (EmpID INTEGER, "
       "EmpName VARCHAR(20) COLLATE RTRIM, EmpJuminNo VARCHAR(13) COLLATE RTRIM)",
       {"Employee"}},
      {"prgdata and dvnote by the delivery file's own create",
       [](Database&, const QString& path) { return Prg_DbCreate(path); },
       "CREATE TABLE IF NOT EXISTS prgdata (ChartNo TEXT COLLATE RTRIM, edc TEXT COLLATE RTRIM, lmp TEXT COLLATE RTRIM,"
       " pmp TEXT COLLATE RTRIM, startm TEXT COLLATE RTRIM, endm TEXT COLLATE RTRIM, para1 TEXT COLLATE RTRIM,"
       " para2 TEXT COLLATE RTRIM, para3 TEXT COLLATE RTRIM, para4 TEXT COLLATE RTRIM, para5 TEXT COLLATE RTRIM,"
       " para6 TEXT COLLATE RTRIM, ld TEXT COLLATE RTRIM, cont TEXT COLLATE RTRIM, mary TEXT COLLATE RTRIM,"
       " pap TEXT COLLATE RTRIM);\nCREATE INDEX IF NOT EXISTS chartno ON prgdata (ChartNo);\n"
       "CREATE TABLE IF NOT EXISTS dvnote (ChartNo TEXT COLLATE RTRIM, wrdate TEXT COLLATE RTRIM, rowid INTEGER,"
       " dresult TEXT COLLATE RTRIM);\n"
       "CREATE INDEX IF NOT EXISTS key ON dvnote (ChartNo, wrdate, rowid);\n",
       {"dvnote", "prgdata"}},
      {"archive person", Made(&PersonArchive_Layout),
       "CREATE TABLE person (" + stamp + ", code, ymd, nm, id, tel, post, addr1, addr2, " +
           Numbered5({"gb", "jk", "jh", "jhnm", "jhid", "pnm", "fm", "jhbr", "tn", "tt"}) +
           ", mv, mm, pid, lastymd, email, hpp, susin)",
       {"person"}},
      {"archive list", Made(&ListArchive_Layout),
       "CREATE TABLE list (" + stamp +
           ", dsw, key, code, ymd, id, nm, gb1, gb2, gb3, gb4, gb5, nw, tme, tprice, totprice, bprice, cprice, biprice, "
           "sprice, ascode, " +
           Numbered5({"sw", "tn", "tt"}) + ", shprice, dc, mprice, hprice, iprice)",
       {"list"}},
  };
}

// Makes each case twice, in one file by the old SQL and in another by the new way, then compares
// the two table by table.
TEST(TableLayoutsTest, EachTableMadeFromItsLayoutHasTheShapeTheOldStatementMade) {
  test::TempRoot root;
  int n = 0;
  for (const ShapeCase& c : Cases()) {
    SCOPED_TRACE(c.what);
    // Each case gets its own pair of files, starting with old1.mdb and new1.mdb. Index names are
    // unique within an SQLite file, and both entlab and dvnote have an index called key, so the
    // cases could not share one.
    ++n;
    auto before = Database::Open(QStringLiteral("c:\\qel\\old%1.mdb").arg(n), Database::Create);
    const QString path = QStringLiteral("c:\\qel\\new%1.mdb").arg(n);
    auto after = Database::Open(path, Database::Create);
    ASSERT_TRUE(before && after);
    ASSERT_TRUE(before->ExecScript(c.oldSql));
    ASSERT_TRUE(c.make(*after, path));
    // Compares the whole list, so a create that makes an additional table fails here even if the
    // expected ones are right.
    EXPECT_EQ(Tables(*after), c.tables);
    for (const QString& t : c.tables) {
      const QStringList shape = Shape(*after, t);
      // Two missing tables would give two empty shapes, which are equal; this check keeps that
      // from passing.
      EXPECT_FALSE(shape.isEmpty()) << t.toStdString();
      EXPECT_EQ(shape, Shape(*before, t)) << t.toStdString();
    }
    // a second create leaves the table as it is
    EXPECT_TRUE(c.make(*after, path));
  }
}

TEST(TableLayoutsTest, StaffRegisterMakesItsTableAsBefore) {
  test::TempRoot root(true);  // Employee.mdb installed without its table
  Db_Folder = "c:\\qel\\db";
  App_Build = AppBuild::Qel;
  // Saving an empty list must be enough to make the table.
  ASSERT_TRUE(Employee_Save({}));
  // Opened read-only, so that what is compared is what Employee_Save left in the file.
  auto made = Database::Open(Employee_Path(), Database::ReadOnly);
  auto old = Database::Open(QStringLiteral("c:\\qel\\old_employee.mdb"), Database::Create);
  ASSERT_TRUE(made && old);
  ASSERT_TRUE(old->ExecScript(QStringLiteral("CREATE TABLE Employee (EmpID INTEGER, EmpName VARCHAR(20) COLLATE RTRIM,"
                                             " EmpJuminNo VARCHAR(13) COLLATE RTRIM)")));
  EXPECT_EQ(Shape(*made, QStringLiteral("Employee")), Shape(*old, QStringLiteral("Employee")));
}

TEST(TableLayoutsTest, ATableThatCannotBeMadeLeavesNothingBehind) {
  test::TempRoot root;
  auto db = Database::Open(QStringLiteral("c:\\qel\\clash.mdb"), Database::Create);
  ASSERT_TRUE(db);
  // the table is made, then its index takes a name a table of the file has: the create fails whole
  ASSERT_TRUE(db->Exec(QStringLiteral("CREATE TABLE other (code TEXT)")));
  // A table half with one column, code, and an index named other on it. SQLite refuses an index
  // that has the name of an existing table, so the first statement works and the second fails.
  const TableLayout broken{QStringLiteral("half"), {{QStringLiteral("code"), QStringLiteral("TEXT"), {}}},
                           {{QStringLiteral("other"), {QStringLiteral("code")}, false}}};
  DbError e;
  EXPECT_FALSE(Schema_CreateTableLayout(*db, broken, &e));
  EXPECT_TRUE(e.Failed());
  // The table had already been made when the index failed, so it is gone only if both steps were
  // undone together.
  EXPECT_FALSE(db->TableExists(QStringLiteral("half")));
}

}  // namespace table_layouts_test
}  // namespace qel
