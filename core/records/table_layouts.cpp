/*
 * Builds column and index declarations for side tables as plain data, each on the first call of
 * its function, and hands them out by const reference for the rest of the run. Small builders pair
 * a Latin-1 name with a fixed type and default, and the longer tables are filled by loops over
 * numbered names. Nothing here touches a database: Schema_CreateTableLayout turns a layout into
 * SQL and pastes the types and defaults in as written. The order in a layout is the column order
 * of a newly created table; a table that already exists keeps its own.
 */
#include "core/records/table_layouts.h"

namespace qel {
namespace table_layouts_local {

// These strings are built at program load and copied by the layouts on first call, so a layout
// must not be requested from another file's static initialiser, where the order of construction is
// not fixed.
const QString kText = QStringLiteral("TEXT COLLATE RTRIM");
const QString kInt = QStringLiteral("INTEGER");
const QString kReal = QStringLiteral("REAL");
const QString kZero = QStringLiteral("0");

// No default: a row that leaves the column out holds NULL there, while IntZero and RealZero give
// 0.
SchemaColumn Text(const char* name) { return {QString::fromLatin1(name), kText, {}}; }
SchemaColumn Int(const char* name) { return {QString::fromLatin1(name), kInt, {}}; }
SchemaColumn IntZero(const char* name) { return {QString::fromLatin1(name), kInt, kZero}; }
SchemaColumn Real(const char* name) { return {QString::fromLatin1(name), kReal, {}}; }
SchemaColumn RealZero(const char* name) { return {QString::fromLatin1(name), kReal, kZero}; }

// name1..name5 for each name, in that order
QStringList Numbered5(std::initializer_list<const char*> names) {
  // {"gb", "jk"} gives gb1 to gb5 and then jk1 to jk5.
  QStringList out;
  for (const char* n : names)
    for (int k = 1; k <= 5; ++k) out << QString::fromLatin1(n) + QString::number(k);
  return out;
}

TableLayout Untyped(const QString& table, const QStringList& columns) {
  TableLayout t{table, {}, {}};
  // The empty type is left out of the SQL, so SQLite converts nothing on storing and compares
  // trailing blanks too, unlike the kText columns.
  for (const QString& c : columns) t.columns.push_back({c, {}, {}});
  return t;
}

}  // namespace table_layouts_local

using namespace table_layouts_local;

const TableLayout& PsHead_Layout() {
  // The unique index allows one head per ymd and seq. mdoc and phdoc are plain TEXT without RTRIM,
  // so trailing blanks count when they are compared.
  static const TableLayout t{
      QStringLiteral("pshead"),
      {Text("ymd"), Text("seq"), Text("chtno"), RealZero("ins"), Text("hnm"), Text("drnm"), Text("drbno"), Text("pnm"),
       Text("pid"), IntZero("dsw"), Text("dcode1"), Text("dcode2"), IntZero("hpsw"), RealZero("uday"), Text("htel"),
       Text("hfax"), Text("hemail"), RealZero("tn1"), RealZero("tn2"), RealZero("tn3"), Text("tt1"), Text("tt2"),
       {QStringLiteral("mdoc"), QStringLiteral("TEXT"), {}}, {QStringLiteral("phdoc"), QStringLiteral("TEXT"), {}},
       Text("PiFilenm"), Text("MsgID")},
      {{QStringLiteral("pshead_key"), {QStringLiteral("ymd"), QStringLiteral("seq")}, true}}};
  return t;
}

const TableLayout& PsSlip_Layout() {
  // The index has the same columns as the head's but is not unique, because one head may have
  // several lines. rowno has no default, so the writer must supply it.
  static const TableLayout t{
      QStringLiteral("psslip"),
      {Text("ymd"), Text("seq"), Text("chtno"), Int("rowno"), Text("mnm"), RealZero("mcap"), RealZero("mdos"),
       RealZero("mday"), RealZero("tn1"), Text("mdoc"), RealZero("mbr1"), RealZero("mbr2"), Text("mcode"), Text("tt1")},
      {{QStringLiteral("psslip_key"), {QStringLiteral("ymd"), QStringLiteral("seq")}, false}}};
  return t;
}

const TableLayout& AskTj_Layout() {
  static const TableLayout t{QStringLiteral("ask_tj"),
                             {Text("key_t"), Text("chartno_t"), Text("ymd_t"), Int("row_i"), Text("tj_t"), Text("ycode_t"),
                              Text("yno_t"), Text("yname_t"), Text("memo1_t")},
                             {}};
  return t;
}

const TableLayout& Ob_Layout() {
  // A declared column named rowid hides SQLite's own row number under that name. It is an ordinary
  // column here and holds only what the writer puts in.
  static const TableLayout t{QStringLiteral("ob"),
                             {Text("code"), Int("rowid"), Text("obtext")},
                             {{QStringLiteral("code"), {QStringLiteral("code")}, false}}};
  return t;
}

const TableLayout& EntLab_Layout() {
  static const TableLayout t = [] {
    // Index names are global in a SQLite file and creation uses IF NOT EXISTS, so a second table
    // with an index called "key" in the same file would silently get none.
    TableLayout l{QStringLiteral("entlab"),
                  {Text("chtno"), Text("sdate"), Int("sw"), Real("cnt"), Int("leri")},
                  {{QStringLiteral("key"),
                    {QStringLiteral("chtno"), QStringLiteral("sdate"), QStringLiteral("sw"), QStringLiteral("cnt"),
                     QStringLiteral("leri")},
                    true}}};
    // Appends 1xvalue to 10xvalue, then 1yvalue to 10yvalue; with the five fixed columns that
    // makes 25.
    for (const char* axis : {"x", "y"})
      for (int i = 1; i <= 10; ++i) l.columns.push_back({QString::number(i) + axis + QStringLiteral("value"), kReal, {}});
    return l;
  }();
  return t;
}

const TableLayout& AskMemo_Layout() {
  // The quotes are part of the value, because the default goes into the SQL text unchanged.
  static const QString blank = QStringLiteral("' '");
  // row_i defaults to 0 and belongs to the unique key, so a second row for the same chartno_t and
  // ymd_t must state its own row_i.
  static const TableLayout t{
      QStringLiteral("ask_memo"),
      {Text("chartno_t"), Text("ymd_t"), IntZero("ipwe_i"), IntZero("row_i"), IntZero("memorow_i"), Text("memocode_t"),
       Text("memoname_t"), Text("memo1_t"), Text("memo2_t"), Text("memo3_t"), {QStringLiteral("memo5_t"), kText, blank},
       {QStringLiteral("memo6_t"), kText, blank}, {QStringLiteral("memo7_t"), kText, blank}},
      {{QStringLiteral("ask_memo_key"), {QStringLiteral("chartno_t"), QStringLiteral("ymd_t"), QStringLiteral("row_i")}, true}}};
  return t;
}

const TableLayout& Physio_Layout() {
  // the names and types of the physiotherapy program's own file
  static const TableLayout t{QStringLiteral("MulRiPerlist"),
                             {{QStringLiteral("No"), QStringLiteral("smallint"), {}},
                              {QStringLiteral("Nm"), QStringLiteral("varchar(50)"), {}},
                              {QStringLiteral("Key"), QStringLiteral("varchar(60)"), {}}},
                             {{QStringLiteral("MulRiPerlist_no"), {QStringLiteral("No")}, false}}};
  return t;
}

const TableLayout& Employee_Layout() {
  static const TableLayout t{QStringLiteral("Employee"),
                             {Int("EmpID"), {QStringLiteral("EmpName"), QStringLiteral("VARCHAR(20) COLLATE RTRIM"), {}},
                              {QStringLiteral("EmpJuminNo"), QStringLiteral("VARCHAR(13) COLLATE RTRIM"), {}}},
                             {}};
  return t;
}

const TableLayout& PrgData_Layout() {
  static const TableLayout t = [] {
    TableLayout l{QStringLiteral("prgdata"), {Text("ChartNo")}, {{QStringLiteral("chartno"), {QStringLiteral("ChartNo")}, false}}};
    for (const char* f : {"edc", "lmp", "pmp", "startm", "endm", "para1", "para2", "para3", "para4", "para5", "para6", "ld",
                          "cont", "mary", "pap"})
      l.columns.push_back(Text(f));
    return l;
  }();
  return t;
}

const TableLayout& DvNote_Layout() {
  static const TableLayout t{
      QStringLiteral("dvnote"),
      {Text("ChartNo"), Text("wrdate"), Int("rowid"), Text("dresult")},
      {{QStringLiteral("key"), {QStringLiteral("ChartNo"), QStringLiteral("wrdate"), QStringLiteral("rowid")}, false}}};
  return t;
}

const QStringList& Archive_StampColumns() {
  static const QStringList cols{"dkey", "dymd", "dtime", "dcomputer", "dip", "duser"};
  return cols;
}

const QStringList& PersonArchive_Copied() {
  // 8 plain names, 10 times 5 numbered ones and 7 more make 65; with the six stamp columns the
  // person table has 71.
  static const QStringList cols = QStringList{"code", "ymd", "nm", "id", "tel", "post", "addr1", "addr2"} +
                                  Numbered5({"gb", "jk", "jh", "jhnm", "jhid", "pnm", "fm", "jhbr", "tn", "tt"}) +
                                  QStringList{"mv", "mm", "pid", "lastymd", "email", "hpp", "susin"};
  return cols;
}

const QStringList& ListArchive_Copied() {
  static const QStringList cols = QStringList{"key", "code", "ymd", "id", "nm", "gb1", "gb2", "gb3", "gb4", "gb5",
                                              "nw", "tme", "tprice", "totprice", "bprice", "cprice", "biprice", "sprice",
                                              "ascode"} +
                                  Numbered5({"sw", "tn", "tt"}) +
                                  QStringList{"shprice", "dc", "mprice", "hprice", "iprice"};
  return cols;
}

const TableLayout& PersonArchive_Layout() {
  static const TableLayout t = Untyped(QStringLiteral("person"), Archive_StampColumns() + PersonArchive_Copied());
  return t;
}

const TableLayout& ListArchive_Layout() {
  // dsw stands between the 6 stamp columns and the 39 copied ones, 46 in all.
  static const TableLayout t =
      Untyped(QStringLiteral("list"), Archive_StampColumns() + QStringList{QStringLiteral("dsw")} + ListArchive_Copied());
  return t;
}

}  // namespace qel
