/*
 * Upgrades database files in place by running an ordered list of steps per schema family, and
 * creates new files from the same lists. Each step can tell whether it is still pending by looking
 * at the file itself, so no version number is kept and a repeated run does nothing. Schema_Apply
 * runs the pending steps in one transaction, after a copy of the file where a step asks for one;
 * Schema_Create builds a file under a temporary name and renames it. Paths are passed without the
 * ".mdb" ending, except to Chart_FixNewYear2008. The named operations at the end select steps by
 * their op text.
 */
#include "core/schema_steps.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <algorithm>
#include <map>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/records/table_layouts.h"
#include "core/records/record_layout.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"

namespace qel {
namespace {

// A step waits this long for another workstation's reader before it gives up (and is retried at
// the next start).
constexpr int kBusyMs = 5000;

QString Quoted_List(const QStringList& names) {
  QStringList q;
  for (const QString& n : names) q << Db_QuoteName(n);
  return q.join(", ");
}

void Fail(DbError* err, int code, const QString& text) {
  // Callers may pass no error object; the text is then dropped.
  if (!err) return;
  err->code = code;
  err->text = text;
}

// Column builders for the step tables.
StepColumn ColInt(const QString& name, FieldDefault def = FieldDefault::Zero, bool required = false) {
  // allowEmpty is false here without effect, because Step_ColumnSql looks at it only for text and
  // memo columns.
  return StepColumn{name, FieldType::Integer, 0, def, required, false};
}
StepColumn ColLong(const QString& name, FieldDefault def = FieldDefault::Zero, bool required = false) {
  return StepColumn{name, FieldType::Long, 0, def, required, false};
}
StepColumn ColText(const QString& name, int size, FieldDefault def, bool required, bool allowEmpty) {
  return StepColumn{name, FieldType::Text, int16_t(size), def, required, allowEmpty};
}
StepColumn ColMemo(const QString& name, FieldDefault def, bool allowEmpty) {
  return StepColumn{name, FieldType::Memo, 0, def, false, allowEmpty};
}

bool Has_Column(Database& db, const QString& table, const QString& column) {
  return db.Columns(table).contains(column, Qt::CaseInsensitive);
}

// The table's name as the file spells it ("" when missing), so that steps name it exactly.
QString Stored_Name(Database& db, const QString& table) {
  // Table names are matched without regard to case. Callers that build SQL use the returned
  // spelling, also for the prefix of new index names.
  return db.Scalar("SELECT name FROM sqlite_master WHERE type='table' AND name=? COLLATE NOCASE", {table}).toString();
}

struct IndexInfo {
  QString name;
  bool unique = false;
  QString origin;  // "c" CREATE INDEX, "pk" primary key, "u" UNIQUE constraint
  QStringList columns;
};

std::vector<IndexInfo> Indexes_Of(Database& db, const QString& table) {
  // Two passes: the list of indexes is read to its end and its query closed before the columns of
  // each index are asked for.
  std::vector<IndexInfo> out;
  {
    Query q(db, "SELECT name, \"unique\", origin FROM pragma_index_list(?)");
    q.Bind(1, table);
    while (q.Next()) out.push_back({q.Value(0).toString(), q.Value(1).toInt() != 0, q.Value(2).toString(), {}});
  }
  for (IndexInfo& ix : out) {
    // seqno gives the position inside the index, which Same_Columns relies on.
    Query q(db, "SELECT name FROM pragma_index_info(?) ORDER BY seqno");
    q.Bind(1, ix.name);
    while (q.Next()) ix.columns << q.Value(0).toString();
  }
  return out;
}

bool Same_Columns(const QStringList& a, const QStringList& b) {
  // Order counts: an index on Code, Ymd is not the same as one on Ymd, Code. Only upper and lower
  // case are ignored.
  if (a.size() != b.size()) return false;
  for (int i = 0; i < a.size(); ++i)
    if (a[i].compare(b[i], Qt::CaseInsensitive) != 0) return false;
  return true;
}

bool Index_Present(Database& db, const QString& table, const StepIndex& ix) {
  // An index counts as present under its prefixed name, whatever its columns, or under another
  // name when it has the same columns, as older files have. Uniqueness is not compared, so turning
  // an ordinary index into a unique one, or the reverse, needs a conversion step of its own, as
  // ListLog has.
  if (db.IndexExists(Schema_IndexName(table, ix.name))) return true;
  for (const IndexInfo& have : Indexes_Of(db, table))
    if (Same_Columns(have.columns, ix.columns)) return true;
  return false;
}

// --- the generic steps ---------------------------------------------------------------------------

bool Table_Pending(Database& db, const StepTable& t) {
  // Only the presence of the table, its columns and its indexes is tested. A changed size, type or
  // default in a step table therefore reaches new files only; for files in use it takes a
  // conversion, as the widening steps show.
  if (!db.TableExists(t.name)) return true;
  // read once, not per column: DisDay has some 150, and every chart month of every year is checked
  const QStringList have = db.Columns(t.name);
  for (const StepColumn& c : t.columns)
    if (!have.contains(c.name, Qt::CaseInsensitive)) return true;
  for (const StepIndex& ix : t.indexes)
    if (!Index_Present(db, t.name, ix)) return true;
  return false;
}

bool Add_Column(Database& db, const QString& table, const StepColumn& c, DbError* err) {
  // Passing true makes Step_ColumnSql leave out a NOT NULL that has no default, which SQLite
  // refuses in ADD COLUMN.
  return db.Exec("ALTER TABLE " + Db_QuoteName(table) + " ADD COLUMN " + Step_ColumnSql(c, true), {}, err);
}

bool Table_Run(Database& db, const StepTable& t, DbError* err) {
  // The same step serves a new table and an older one: either the table is made whole, or the
  // missing columns are appended at its end. Column order can thus differ between files, so
  // statements should name their columns.
  if (!db.TableExists(t.name)) {
    QStringList cols;
    for (const StepColumn& c : t.columns) cols << Step_ColumnSql(c);
    if (!db.Exec("CREATE TABLE " + Db_QuoteName(t.name) + " (" + cols.join(", ") + ")", {}, err)) return false;
  } else {
    const QString name = Stored_Name(db, t.name);
    const QStringList have = db.Columns(name);
    for (const StepColumn& c : t.columns)
      if (!have.contains(c.name, Qt::CaseInsensitive) && !Add_Column(db, name, c, err)) return false;
  }
  // Asked again here because the table may have been created just above. The indexes come last,
  // since they may name a column that was only now added.
  const QString name = Stored_Name(db, t.name);
  for (const StepIndex& ix : t.indexes) {
    if (Index_Present(db, name, ix)) continue;
    // The four-argument form of arg replaces all places in one pass, so a percent sign in a name
    // is not taken for a place. A unique index fails here if the rows present hold duplicates, and
    // the step fails with it.
    const QString sql = QString("CREATE %1INDEX %2 ON %3 (%4)")
                            .arg(ix.unique ? "UNIQUE " : "", Db_QuoteName(Schema_IndexName(name, ix.name)), Db_QuoteName(name),
                                 Quoted_List(ix.columns));
    if (!db.Exec(sql, {}, err)) return false;
  }
  return true;
}

bool Column_Pending(Database& db, const SchemaStep& s) {
  // A missing table is not pending: a column step never creates its table. A step that creates the
  // table has to stand earlier in the family's list.
  return db.TableExists(s.table) && !Has_Column(db, s.table, s.column.name);
}

bool Column_Run(Database& db, const SchemaStep& s, const QString& path, DbError* err) {
  const QString table = Stored_Name(db, s.table);
  // The fill below can cover all rows without a condition because it runs only directly after the
  // column was added; on later runs the step is no longer pending, so values entered since are not
  // overwritten.
  if (!Add_Column(db, table, s.column, err)) return false;
  if (s.fill.isEmpty()) return true;  // the rows present hold the column's default
  // The suffix limits the fill, not the column. OdPrice has the suffix "2007": a list whose path
  // ends so gets the sum of BPrice and BiPrice, while in another year's list the column is added
  // and stays at 0.
  if (!s.fillIfPathEnds.isEmpty() && !path.endsWith(s.fillIfPathEnds, Qt::CaseInsensitive)) return true;
  // fill is an SQL expression evaluated per row. For Ju it cuts the key at its first '^': in
  // "0^4^00001" that stands at position 2, so one character, "0", is taken and cast to 0;
  // "12^4^00001" would give 12.
  return db.Exec("UPDATE " + Db_QuoteName(table) + " SET " + Db_QuoteName(s.column.name) + " = " + s.fill, {}, err);
}

bool Step_Pending(Database& db, const SchemaStep& s, const QString& path) {
  // A conversion brings its own pair of functions. Its pending function must turn false once its
  // run function has succeeded, otherwise the work is repeated at each call.
  switch (s.kind) {
    case SchemaStep::Table: return Table_Pending(db, *s.create);
    case SchemaStep::Column: return Column_Pending(db, s);
    case SchemaStep::Convert: return s.pending(db, path);
  }
  return false;
}

bool Step_Run(Database& db, const SchemaStep& s, const QString& path, DbError* err) {
  switch (s.kind) {
    case SchemaStep::Table: return Table_Run(db, *s.create, err);
    case SchemaStep::Column: return Column_Run(db, s, path, err);
    case SchemaStep::Convert: return s.run(db, path, err);
  }
  return false;
}

// --- the tables created whole ----------------------------------------------------------------------

const FieldDefault kNone = FieldDefault::None, kBlank = FieldDefault::Blank, kEmpty = FieldDefault::Empty,
                   kZero = FieldDefault::Zero;

const StepTable& DisDay_Table() {
  // Built once and kept for the life of the program, because Step_Tab stores a pointer to the
  // table. The same holds for the other step tables below.
  static const StepTable t = [] {
    StepTable d{"DisDay", {}, {}};
    // 5 fixed columns, 11 groups of 12 and 10 trailing ones make 147; the twelve ro columns are
    // added by steps of their own. No follows Ymd, as Schema_Additions places it in the base
    // schema.
    d.columns = {ColText("Key", 30, kNone, false, false), ColText("Code", 15, kBlank, false, false),
                 ColText("Sw", 2, kBlank, false, false), ColText("Ymd", 8, kBlank, false, false), ColInt("No")};
    // Appends name1 to name<count>. The order of the calls below is the column order of a new
    // table.
    auto group = [&](const char* name, int count, auto make) {
      for (int n = 1; n <= count; ++n) d.columns.push_back(make(QString(name) + QString::number(n)));
    };
    // Fixes the size now and returns a function that takes the name later, which is the form group
    // expects.
    auto text = [](int size) { return [size](const QString& n) { return ColText(n, size, kBlank, false, true); }; };
    // A wrapper, because group calls make with the name alone and ColInt's default arguments would
    // not apply through a function pointer.
    auto num = [](const QString& n) { return ColInt(n); };
    group("Code", 12, text(10));
    group("Nm", 12, text(50));
    group("Tuk", 12, text(8));
    group("Sang", 12, text(2));
    group("Gb", 12, num);
    group("SuSul", 12, num);
    group("Kwa", 12, num);
    group("Day", 12, text(8));
    group("Way", 12, num);
    group("Wayy", 12, num);
    group("KulKa", 12, num);
    group("temptext", 6, text(10));
    group("tn", 2, num);
    group("tt", 2, text(10));
    // code_ymd: the claim list joins each visit to its own day's row
    d.indexes = {{"key", {"Key"}, true}, {"code", {"Code"}, false}, {"ymd", {"Ymd"}, false},
                 {"code_ymd", {"Code", "Ymd"}, false}};
    return d;
  }();
  return t;
}

// The audit log keeps every row: two changes of one visit and job within the same second differ in
// nothing of the system's key, so "PrimaryKey" is an ordinary index here, not a unique one.
const StepTable& ListLog_Table() {
  // The columns refuse NULL but accept an empty text. In a log that lacks one of the first five,
  // the column is added without NOT NULL, as those have no default.
  static const StepTable t{"ListLog",
                           {ColText("ChartNo", 15, kNone, true, true), ColText("Ymd", 8, kNone, true, true),
                            ColText("job", 1, kNone, true, true), ColText("iu", 1, kNone, true, true),
                            ColText("jdate", 20, kNone, true, true), ColText("ComNm", 40, kBlank, true, true),
                            ColText("ComIP", 40, kBlank, true, true)},
                           {{"PrimaryKey", {"ChartNo", "Ymd", "job", "iu", "jdate"}, false},
                            {"ChartNo", {"ChartNo"}, false},
                            {"Ymd", {"Ymd"}, false}}};
  return t;
}

// The yearly visit side rows (a visit whose sw1 is 1 carries the chronic-disease management fee),
// written by the chart's save and by the statistics' recount.
const StepTable& ListSub_Table() {
  // sw1 has no default, so a row written without it holds NULL, not 0. The key index is not
  // unique, so it does not refuse a second row with the same Key.
  static const StepTable t{"listsub",
                           {ColText("Key", 30, kNone, false, true), ColText("Code", 15, kNone, false, true),
                            ColText("Ymd", 8, kNone, false, true), ColInt("sw1", kNone)},
                           {{"Key", {"Key"}, false}}};
  return t;
}

const StepTable& PersonSub_Table() {
  // The order of the two indexes matters. Once the unique one on Code exists, Index_Present finds
  // the same columns for the second entry and skips it; listed the other way round, the ordinary
  // index would be made first and the unique one skipped.
  static const StepTable t{"PerSonSub",
                           {ColText("Code", 15, kNone, true, false), ColText("Nm", 40, kBlank, false, true), ColInt("gb6"),
                            ColText("PNm1", 40, kBlank, false, true), ColText("PNm2", 40, kBlank, false, true),
                            ColText("PNm3", 40, kBlank, false, true), ColText("PNm4", 40, kBlank, false, true),
                            ColText("PNm5", 40, kBlank, false, true)},
                           {{"PrimaryKey", {"Code"}, true}, {"Code", {"Code"}, false}}};
  return t;
}

// The measurement and eye-exam rows: one record per grid row, nm1 to nm20 the values as typed.
const StepTable& LabEtc_Table() {
  static const StepTable t = [] {
    StepTable d{"labetc", {}, {}};
    d.columns = {ColText("key", 40, kNone, false, false), ColText("code", 15, kBlank, false, false),
                 ColText("ymd", 8, kBlank, false, false), ColText("nm", 40, kBlank, false, true),
                 ColText("sw", 2, kBlank, false, false), ColText("no", 2, kBlank, false, false)};
    // nm1 to nm20 follow the plain nm; with the six leading and four trailing columns the table
    // has 30. The key index is not unique, unlike that of DisDay.
    for (int n = 1; n <= 20; ++n) d.columns.push_back(ColText("nm" + QString::number(n), 50, kBlank, false, true));
    d.columns.push_back(ColInt("tn1"));
    d.columns.push_back(ColInt("tn2"));
    d.columns.push_back(ColText("Tt1", 10, kBlank, false, true));
    d.columns.push_back(ColText("Tt2", 10, kBlank, false, true));
    d.indexes = {{"key", {"key"}, false}, {"code", {"code"}, false}, {"ymd", {"ymd"}, false}};
    return d;
  }();
  return t;
}

const StepTable& CardSungIn_Table() {
  static const StepTable t = [] {
    StepTable c{"CardSungIn", {}, {}};
    // The response texts default to the empty text and accept it, so a row can be written before
    // the values are known. IpWe_I, the last column, is a one-character text although Cancel_I and
    // Card_Installment_I are numbers.
    auto e = [](const char* n, int size) { return ColText(n, size, kEmpty, false, true); };
    c.columns = {ColText("chartno_t", 15, kNone, true, false),
                 ColText("Ymd_T", 8, kNone, true, false),
                 ColInt("No_L", kNone, true),
                 ColInt("Cancel_I"),
                 e("Cancel_Ymd_T", 8),
                 e("Cancel_Memo_T", 60),
                 e("Terminal_Number_T", 20),
                 e("Card_Number_T", 20),
                 e("Serial6_Number_T", 200),
                 ColLong("Card_Price_L"),
                 e("Card_MM_T", 2),
                 e("Card_YY_T", 2),
                 ColInt("Card_Installment_I"),
                 e("SungIn_Number_T", 20),
                 e("SungIn_YMD_T", 8),
                 e("SungIn_Msg_T", 60),
                 e("Card_Name_T", 60),
                 e("BalKub_Code_T", 20),
                 e("BalKub_Name_T", 20),
                 e("MeIp_Code_T", 20),
                 e("MeIp_Name_T", 20),
                 e("Card_ResCode_T", 20),
                 e("Member_Number_T", 20),
                 e("DDC_Flag_T", 20),
                 e("DDC_Number_T", 20),
                 e("GiftBalance_T", 20),
                 e("Notice_T", 20),
                 e("Order_Number_T", 20),
                 e("Card_Number_Org_T", 60),
                 ColLong("Card_JR_Price_L"),
                 ColLong("Card_MS_Price_L"),
                 e("IpWe_I", 1)};
    // the year's serial of a visit date is unique, whoever the patient: a second desk's clash is refused
    c.indexes = {{"PrimaryKey", {"Ymd_T", "No_L"}, true},
                 {"chartno_t", {"chartno_t"}, false},
                 {"Ymd_T", {"Ymd_T"}, false}};
    return c;
  }();
  return t;
}

// Shared by the two tables below: one row per Code and Ymd, plus a separate index for each column.
// The table prefix added by Schema_IndexName keeps the stored names apart.
const std::vector<StepIndex> kCodeYmdIndexes = {
    {"PrimaryKey", {"Code", "Ymd"}, true}, {"Code", {"Code"}, false}, {"Ymd", {"Ymd"}, false}};

const StepTable& M3Trans_Table() {
  static const StepTable t{"M3trans",
                           {ColText("Code", 15, kNone, true, false), ColText("Ymd", 8, kNone, true, false),
                            ColText("ReqSbrdnType", 4, kEmpty, false, true)},
                           kCodeYmdIndexes};
  return t;
}

const StepTable& GoDangResult_Table() {
  static const StepTable t{"GoDangResult",
                           {ColText("Code", 15, kNone, true, false), ColText("Ymd", 8, kNone, true, false),
                            ColText("retflag", 1, kEmpty, false, true), ColLong("retAmt")},
                           kCodeYmdIndexes};
  return t;
}

// The receipt database: one header per issued receipt under its date and serial, one item row per
// filled line. Dates are kept as "yyyy-MM-dd"; amounts in the number columns may carry decimals.
const StepTable& Incmnh_Table() {
  // HDate and HCount together are the key that the item rows repeat as bDate and bcount; no
  // foreign key is declared, so the writer has to keep the two tables in step. hgb and paykey also
  // exist as column steps, which have work only when they are run alone under their own op, since
  // the table step already adds missing columns.
  static const StepTable t{"Incmnh",
                           {ColText("HDate", 10, kNone, true, false), ColLong("HCount", kZero, true),
                            ColText("HNo", 30, kBlank, false, true), ColText("hpno", 15, kBlank, false, true),
                            ColText("hpnm", 20, kBlank, false, true), ColText("hseday", 30, kBlank, false, true),
                            ColText("hprm", 30, kBlank, false, true), ColText("hpart", 30, kBlank, false, true),
                            ColText("hbno", 20, kBlank, false, true), ColText("hbnm", 50, kBlank, false, true),
                            ColText("hbaddr", 100, kBlank, false, true), ColText("hdnm", 20, kBlank, false, true),
                            ColText("hday", 10, kBlank, false, true), ColText("hgb", 2, kBlank, false, true),
                            ColText("paykey", 28, kBlank, false, true)},
                           {{"key", {"HDate", "HCount"}, true}}};
  return t;
}

const StepTable& Incmnb_Table() {
  // bno numbers the lines inside one receipt, so the unique key has three parts where the header's
  // has two.
  static const StepTable t{"Incmnb",
                           {ColText("bDate", 10, kNone, true, false), ColLong("bcount", kZero, true),
                            ColInt("bno", kZero, true), ColText("btext", 100, kBlank, false, true), ColLong("bval")},
                           {{"key", {"bDate", "bcount", "bno"}, true}}};
  return t;
}

// The daily count of the receipts: the highest serial of each receipt date. A view, so that it is
// never written and always agrees with the headers.
bool IncmnCnt_Pending(Database& db, const QString&) {
  // The lookup gets an error object of its own, as a pending function has no way to report one. An
  // empty answer means that the view is still to be made.
  DbError e;
  return db.Scalar(QStringLiteral("SELECT 1 FROM sqlite_master WHERE type = 'view' AND name = 'incmncnt'"), {}, &e)
      .isNull();
}

bool IncmnCnt_Run(Database& db, const QString&, DbError* err) {
  // With the serials 1, 2 and 5 on one date the view gives 5 for it. A date without headers has no
  // row at all, which a reader must treat as no serial yet, and deleting the highest header lowers
  // the value.
  return db.Exec(QStringLiteral("CREATE VIEW IF NOT EXISTS incmncnt AS SELECT HDate AS hdate, MAX(HCount) AS maxhcount "
                                "FROM Incmnh GROUP BY HDate"),
                 {}, err);
}

const StepTable& OdList_Table() {
  // A row is identified by chart, date, No and Row_i together. The ordinary index on ChartNO_T
  // repeats the start of that key, but it is still made, because Index_Present compares whole
  // column lists.
  static const StepTable t{"OdList",
                           {ColText("ChartNO_T", 15, kBlank, true, false), ColText("Ymd_T", 8, kBlank, true, false),
                            ColInt("No", kZero, true), ColInt("Row_i", kZero, true), ColText("Order_T", 40, kEmpty, false, true),
                            ColInt("Dos"), ColText("Method", 10, kEmpty, false, true)},
                           {{"PrimaryKey", {"ChartNO_T", "Ymd_T", "No", "Row_i"}, true},
                            {"ChartNO_T", {"ChartNO_T"}, false},
                            {"Ymd_T", {"Ymd_T"}, false},
                            {"No", {"No"}, false}}};
  return t;
}

// The department rooms' databases (laboratory, physical therapy, cast room): the item master and the
// visit's ordered items with their results.
const StepTable& LabSetup_Table() {
  // A new index is stored as lab_setup_lab_setup_key, since the prefix is added to a name that
  // already has it. A file with an index on the same column under another name is recognised by
  // its columns and gets no second one.
  static const StepTable t{"lab_setup",
                           {ColText("key", 30, kBlank, false, true), ColText("no", 3, kBlank, false, true),
                            ColText("code", 10, kBlank, false, true), ColText("g", 3, kBlank, false, true), ColInt("h"),
                            ColText("nm", 50, kBlank, false, true), ColText("unit", 20, kBlank, false, true),
                            ColText("j1", 20, kBlank, false, true), ColText("j2", 20, kBlank, false, true),
                            ColInt("tn1"), ColInt("tn2"), ColText("Tt1", 10, kBlank, false, true),
                            ColText("Tt2", 10, kBlank, false, true)},
                           {{"lab_setup_key", {"key"}, false}}};
  return t;
}

const StepTable& LabList_Table() {
  // Three single-column indexes, none unique, so the key does not limit how many rows share it.
  static const StepTable t{"lab_list",
                           {ColText("key", 50, kBlank, false, true), ColText("no", 3, kBlank, false, true),
                            ColText("code", 10, kBlank, false, true), ColText("g", 3, kBlank, false, true), ColInt("h"),
                            ColText("nm", 50, kBlank, false, true), ColText("chtno", 15, kBlank, false, true),
                            ColText("ymd", 8, kBlank, false, true), ColText("kulga", 100, kBlank, false, true),
                            ColInt("tn1"), ColInt("tn2"), ColText("Tt1", 10, kBlank, false, true),
                            ColText("Tt2", 10, kBlank, false, true), ColText("Tt3", 10, kBlank, false, true),
                            ColText("Tt4", 20, kBlank, false, true), ColText("tt5", 10, kBlank, false, true)},
                           {{"lab_list_key", {"key"}, false}, {"lab_list_chtno", {"chtno"}, false},
                            {"lab_list_ymd", {"ymd"}, false}}};
  return t;
}

// A room's routines: up to 80 items of its master, each by fee code, group and head flag.
const StepTable& LabRoutine_Table() {
  static const StepTable t = [] {
    StepTable r{"lab_routine",
                {ColText("key", 30, kBlank, false, true), ColText("code", 10, kBlank, false, true),
                 ColText("g", 3, kBlank, false, true), ColText("nm", 30, kBlank, false, true)},
                {{"lab_routine_key", {"key"}, false}, {"lab_routine_nm", {"nm"}, false}}};
    // All 80 code columns come first, then all g, then all h, so item 5 is spread over code5, g5
    // and h5. With the four leading and four trailing columns that makes 248.
    for (int n = 1; n <= 80; ++n) r.columns.push_back(ColText(QStringLiteral("code%1").arg(n), 10, kBlank, false, true));
    for (int n = 1; n <= 80; ++n) r.columns.push_back(ColText(QStringLiteral("g%1").arg(n), 3, kBlank, false, true));
    for (int n = 1; n <= 80; ++n) r.columns.push_back(ColInt(QStringLiteral("h%1").arg(n)));
    for (const char* c : {"tn1", "tn2"}) r.columns.push_back(ColInt(QString::fromLatin1(c)));
    for (const char* c : {"Tt1", "Tt2"}) r.columns.push_back(ColText(QString::fromLatin1(c), 10, kBlank, false, true));
    return r;
  }();
  return t;
}

// --- the conversions -----------------------------------------------------------------------------

bool Is_Long(const QString& decl) {
  // SMALLINT is not in the list, so a column made as Integer counts as not Long and is replaced.
  const QString d = decl.trimmed().toUpper();
  return d == "INTEGER" || d == "INT" || d == "LONG" || d == "BIGINT";
}

// An OdPrice of another type than Long is dropped and added again as Long (its values go).
bool OdPrice_NotLong(Database& db, const QString&) {
  // The presence test comes first because a missing column has an empty type, which would also
  // count as not Long, and there would be nothing to drop.
  return Has_Column(db, "list", "OdPrice") && !Is_Long(Column_DeclType(db, "list", "OdPrice"));
}
bool OdPrice_Drop(Database& db, const QString&, DbError* err) {
  // Only removes the column. The step that follows in List_Steps then finds it missing, adds it as
  // Long and fills it again where the path ends in 2007.
  return db.Exec("ALTER TABLE " + Db_QuoteName(Stored_Name(db, "list")) + " DROP COLUMN \"OdPrice\"", {}, err);
}

// In December 2007 the cash parts of the 2007 list were filled again where both parts were 0.
bool PaySplit2007_Pending(Database& db, const QString& path) {
  // Eight-digit dates of year, month and day sort as texts in calendar order, so plain comparisons
  // are enough. The cheap tests stand first and the column tests precede the count, whose SQL
  // would fail on a list without them.
  const QString today = Clock_Today().toString("yyyyMMdd");
  return path.endsWith("2007") && today >= "20071201" && today <= "20071231" && Has_Column(db, "list", "SHPrice_CH") &&
         Has_Column(db, "list", "IPrice_CH") &&
         db.Scalar("SELECT count(*) FROM list WHERE (SHPrice_CH = 0 AND SHPrice_CD = 0 AND SHPrice > 0)"
                   " OR (IPrice_CH = 0 AND IPrice_CD = 0 AND IPrice > 0)")
                 .toInt() > 0;
}
bool PaySplit2007_Run(Database& db, const QString&, DbError* err) {
  // A row with SHPrice 5000 and both parts 0 gets SHPrice_CH 5000 and no longer matches, so a
  // second run leaves it alone. Rows in which either part is filled are not touched.
  return db.Exec("UPDATE list SET SHPrice_CH = SHPrice WHERE SHPrice_CH = 0 AND SHPrice_CD = 0 AND SHPrice > 0", {},
                 err) &&
         db.Exec("UPDATE list SET IPrice_CH = IPrice WHERE IPrice_CH = 0 AND IPrice_CD = 0 AND IPrice > 0", {}, err);
}

// An audit log whose key refuses a second row of the same second is given an ordinary key.
bool ListLog_UniqueKey(Database& db, const QString&) {
  // Any unique index counts, whichever way it was made; the run function tells the kinds apart by
  // their origin.
  if (!db.TableExists("ListLog")) return false;
  for (const IndexInfo& ix : Indexes_Of(db, "ListLog"))
    if (ix.unique) return true;
  return false;
}
bool ListLog_KeepEveryRow(Database& db, const QString&, DbError* err) {
  const QString table = Stored_Name(db, "ListLog");
  bool rebuild = false;
  // Indexes_Of returns a finished list, so dropping indexes inside the loop does not disturb it.
  for (const IndexInfo& ix : Indexes_Of(db, table)) {
    if (!ix.unique) continue;
    // Only an index made by CREATE INDEX can be dropped. SQLite refuses that for the one behind a
    // PRIMARY KEY or UNIQUE clause, hence the rebuild.
    if (ix.origin == "c") {
      if (!db.Exec("DROP INDEX " + Db_QuoteName(ix.name), {}, err)) return false;
    } else {
      rebuild = true;  // a key declared with the table goes only with a new table
    }
  }
  // The ordinary index is not made here. The table step listed after this conversion finds it
  // missing and creates it; after a rebuild it creates all three, as the old indexes go with the
  // old table.
  if (!rebuild) return true;
  // The new table keeps every column of the old one: the log's own as the log declares them, any
  // other as it stands.
  QStringList decls, names;
  {
    Query q(db, "SELECT name, type FROM pragma_table_info(?) ORDER BY cid");
    q.Bind(1, table);
    while (q.Next()) {
      const QString name = q.Value(0).toString();
      names << Db_QuoteName(name);
      // A column that ListLog_Table does not know keeps its name and type; its default and
      // constraints are not carried over.
      QString decl = Db_QuoteName(name) + ' ' + q.Value(1).toString();
      for (const StepColumn& c : ListLog_Table().columns)
        if (c.name.compare(name, Qt::CaseInsensitive) == 0) decl = Step_ColumnSql(c);
      decls << decl;
    }
  }
  const QString tmp = table + "__rebuild";
  // The rename needs the old name to be free, so it comes after the DROP, and the DROP only after
  // the rows are copied. A failure at any point returns false, and Schema_Apply rolls the whole
  // chain back.
  return db.Exec("DROP TABLE IF EXISTS " + Db_QuoteName(tmp), {}, err) &&
         db.Exec("CREATE TABLE " + Db_QuoteName(tmp) + " (" + decls.join(", ") + ")", {}, err) &&
         db.Exec("INSERT INTO " + Db_QuoteName(tmp) + " (" + names.join(", ") + ") SELECT " + names.join(", ") + " FROM " +
                     Db_QuoteName(table),
                 {}, err) &&
         db.Exec("DROP TABLE " + Db_QuoteName(table), {}, err) &&
         db.Exec("ALTER TABLE " + Db_QuoteName(tmp) + " RENAME TO " + Db_QuoteName(table), {}, err);
}

// Widening of the insurer-result tables: the held columns move through holding columns into their
// new size at the end of the table, followed by the columns of the tail that are missing.
struct Widening {
  const char* table;
  std::vector<StepColumn> tail;  // the columns at the end, in order; the first ones are held
  int held;                      // how many of the tail's first columns are held (and widened)
};

const Widening& M2Result_Widening() {
  // The first three columns are moved and widened; the remaining five are only added where
  // missing.
  static const Widening w{"M2Result",
                          {ColText("sujinjaJuminNm", 40, kBlank, false, true), ColText("sedaejuNm", 40, kBlank, false, true),
                           ColText("protAdminSym", 11, kBlank, false, true), ColText("disRegPrson1", 45, kBlank, false, true),
                           ColText("disRegPrson2", 91, kBlank, false, true), ColText("disRegPrson3", 21, kBlank, false, true),
                           ColText("disRegPrson4", 40, kBlank, false, true), ColText("ORGsbrdnType", 4, kBlank, false, true)},
                          3};
  return w;
}

const Widening& M3Approval_Widening() {
  // Only sujinjaJuminNm is moved; protAdminSym is added if the table lacks it and otherwise keeps
  // its size.
  static const Widening w{
      "M3Approval",
      {ColText("sujinjaJuminNm", 40, kBlank, false, true), ColText("protAdminSym", 11, kBlank, false, true)},
      1};
  return w;
}

// The confirmation number the insurer returns is 23 characters (the claim's MT019 line and the ARS
// entry take exactly 23): a file made with a narrower column has it widened, its numbers kept.
const Widening& M3ApprovalNo_Widening() {
  static const Widening w{"M3Approval", {ColText("Ret_cfhcCfrNo", 23, kBlank, false, true)}, 1};
  return w;
}

// A table without sujinjaJuminNm, or with it at 40 already, is left as it is.
bool Widen_Pending(Database& db, const Widening& w) {
  // This one column stands for the whole set: the sizes of the other held columns are not
  // examined. A column declared without a size reads as 0, which is not 40, so it is converted as
  // well.
  return Has_Column(db, w.table, "sujinjaJuminNm") && Column_Size(db, w.table, "sujinjaJuminNm") != 40;
}

// SQLite cannot change the type of a column, so values are copied to tmp columns, the old columns
// dropped, new ones added at their full size and the values copied back. A sujinjaJuminNm of
// TEXT(20) passes through tmpsujinjaJuminNm and ends as TEXT(40), after which the step is no
// longer pending. The caller's transaction covers the moments when the values exist only in the
// tmp columns.
bool Widen_Run(Database& db, const Widening& w, DbError* err) {
  const QString table = Stored_Name(db, w.table);
  const QString t = Db_QuoteName(table);
  // Held columns that the file lacks are left out of the move; the loop over the tail adds them
  // later as new ones.
  QStringList held;
  for (int i = 0; i < w.held; ++i)
    if (Has_Column(db, table, w.tail[i].name)) held << w.tail[i].name;
  QStringList save, restore;
  for (const QString& c : held) {
    // The first tail column serves as a pattern for type, default and flags, so the held columns
    // of one widening must agree in these; only name and size are replaced.
    StepColumn tmp = w.tail[0];
    tmp.name = "tmp" + c;
    for (const StepColumn& s : w.tail)
      if (s.name == c) tmp.size = s.size;
    if (!Has_Column(db, table, tmp.name) && !Add_Column(db, table, tmp, err)) return false;
    save << Db_QuoteName(tmp.name) + " = " + Db_QuoteName(c);
    restore << Db_QuoteName(c) + " = " + Db_QuoteName(tmp.name);
  }
  // One UPDATE saves all held columns together. With none present the SET list would be empty and
  // the SQL invalid, hence the test.
  if (!held.isEmpty() && !db.Exec("UPDATE " + t + " SET " + save.join(", "), {}, err)) return false;
  // SQLite refuses to drop a column that an index uses, so a held column must not be indexed. The
  // indexes declared for M2Result and M3Approval name none of them.
  for (const QString& c : held)
    if (!db.Exec("ALTER TABLE " + t + " DROP COLUMN " + Db_QuoteName(c), {}, err)) return false;
  // Adds back the columns just dropped along with the missing ones, in the order of the tail. The
  // restore must wait for this, since it writes into the new columns.
  for (const StepColumn& c : w.tail)
    if (!Has_Column(db, table, c.name) && !Add_Column(db, table, c, err)) return false;
  if (!held.isEmpty() && !db.Exec("UPDATE " + t + " SET " + restore.join(", "), {}, err)) return false;
  for (const QString& c : held)
    if (!db.Exec("ALTER TABLE " + t + " DROP COLUMN " + Db_QuoteName("tmp" + c), {}, err)) return false;
  return true;
}

bool M2Result_Pending(Database& db, const QString&) { return Widen_Pending(db, M2Result_Widening()); }
bool M2Result_Run(Database& db, const QString&, DbError* err) { return Widen_Run(db, M2Result_Widening(), err); }
bool M3Approval_Pending(Database& db, const QString&) { return Widen_Pending(db, M3Approval_Widening()); }
bool M3Approval_Run(Database& db, const QString&, DbError* err) { return Widen_Run(db, M3Approval_Widening(), err); }
// a column declared without a size holds any length already
bool M3ApprovalNo_Pending(Database& db, const QString&) {
  const int size = Column_Size(db, "M3Approval", "Ret_cfhcCfrNo");
  // A size of 20 is widened and 23 is left alone. A missing column also reads as 0 and is not
  // pending.
  return size > 0 && size < 23;
}
bool M3ApprovalNo_Run(Database& db, const QString&, DbError* err) {
  return Widen_Run(db, M3ApprovalNo_Widening(), err);
}

// --- the step tables -----------------------------------------------------------------------------

SchemaStep Step_Col(const char* op, const char* table, const StepColumn& c, const QString& fill = QString(),
               const QString& fillIfPathEnds = QString(), StepCopy copy = StepCopy::None) {
  SchemaStep s;
  s.kind = SchemaStep::Column;
  s.op = op;
  s.table = table;
  s.column = c;
  s.fill = fill;
  s.fillIfPathEnds = fillIfPathEnds;
  s.copy = copy;
  return s;
}

SchemaStep Step_Tab(const char* op, const StepTable& t) {
  SchemaStep s;
  s.kind = SchemaStep::Table;
  s.op = op;
  s.table = t.name;
  // Stores the address, not a copy, so the table must outlive the step; the table functions return
  // references to static objects.
  s.create = &t;
  return s;
}

SchemaStep Step_Conv(const char* op, const char* table, bool (*pending)(Database&, const QString&),
                bool (*run)(Database&, const QString&, DbError*), StepCopy copy = StepCopy::None) {
  SchemaStep s;
  s.kind = SchemaStep::Convert;
  s.op = op;
  s.table = table;
  s.pending = pending;
  s.run = run;
  // The copy is made only when this step itself is pending.
  s.copy = copy;
  return s;
}

std::vector<SchemaStep> Ro_Steps(const char* op, const char* table) {
  std::vector<SchemaStep> out;
  // Twelve separate steps, so a table that already has ro1 to ro5 gets only the other seven.
  for (int n = 1; n <= 12; ++n) out.push_back(Step_Col(op, table, ColInt("ro" + QString::number(n))));
  return out;
}

std::vector<SchemaStep> List_Steps() {
  // The order is part of the logic: the OdPrice drop stands before the step that adds the column,
  // and the 2007 conversion after the steps that add the four parts it reads. Rows present when
  // the parts are added get the full SHPrice and IPrice in the _CH columns and 0 in the _CD ones.
  return {
      Step_Col("List_AddGb6", "list", ColInt("Gb6")),
      Step_Col("List_AddGb6", "list", ColLong("jiwon")),
      Step_Conv("List_AddOdPrice", "list", OdPrice_NotLong, OdPrice_Drop),
      Step_Col("List_AddOdPrice", "list", ColLong("OdPrice"), "IFNULL(BPrice, 0) + IFNULL(BiPrice, 0)", "2007"),
      Step_Col("List_AddPaySplit", "list", ColLong("SHPrice_CH"), "IFNULL(SHPrice, 0)"),
      Step_Col("List_AddPaySplit", "list", ColLong("SHPrice_CD")),
      Step_Col("List_AddPaySplit", "list", ColLong("IPrice_CH"), "IFNULL(IPrice, 0)"),
      Step_Col("List_AddPaySplit", "list", ColLong("IPrice_CD")),
      Step_Conv("List_AddPaySplit", "list", PaySplit2007_Pending, PaySplit2007_Run),
  };
}

// Each component column on its own, so that a set left half-added by an older run is completed.
std::vector<SchemaStep> Medi_CompSteps() {
  std::vector<SchemaStep> out;
  for (int n = 1; n <= 5; ++n)
    out.push_back(Step_Col("Medi_CompColumns_Add", "medi", ColText("comp" + QString::number(n), 50, kBlank, false, true)));
  return out;
}

// The week digit that begins a claim key, for the rows present when Ju is added.
const QString kKeyWeek = QStringLiteral("CAST(substr(\"Key\", 1, instr(\"Key\", '^') - 1) AS INTEGER)");

std::vector<SchemaStep> Chart_Steps() {
  // DisDay is created before its ro steps. In a file without DisDay those steps are not pending at
  // first; they become so once the table exists, because Schema_Apply asks each step again just
  // before its turn.
  std::vector<SchemaStep> out = {
      Step_Col("Chart_AddGb6", "slip", ColInt("Gb6")),
      Step_Col("Chart_AddGb6", "slip", ColLong("jiwon")),
      Step_Tab("Create_DisDay", DisDay_Table()),
  };
  for (const SchemaStep& s : Ro_Steps("DisDay_AddRo", "DisDay")) out.push_back(s);
  for (const SchemaStep& s : Ro_Steps("Dis_AddRo", "dis")) out.push_back(s);
  return out;
}

const std::map<SchemaFamily, std::vector<SchemaStep>>& All_Steps() {
  // Steps run in the order in which they are listed. In ListLog the conversion precedes the table
  // step, which then restores the indexes; several steps may share one op and are then run
  // together. A family missing from the map has no steps.
  static const std::map<SchemaFamily, std::vector<SchemaStep>> all = {
      {SchemaFamily::List, List_Steps()},
      {SchemaFamily::Chart, Chart_Steps()},
      {SchemaFamily::ListLog,
       {Step_Conv("Create_ListLog", "ListLog", ListLog_UniqueKey, ListLog_KeepEveryRow, StepCopy::Old),
        Step_Tab("Create_ListLog", ListLog_Table())}},
      {SchemaFamily::ListSub, {Step_Tab("Create_ListSub", ListSub_Table())}},
      {SchemaFamily::LabEtc, {Step_Tab("Create_LabEtc", LabEtc_Table())}},
      {SchemaFamily::PersonSub, {Step_Tab("Create_PersonSub", PersonSub_Table())}},
      {SchemaFamily::CardSungIn, {Step_Tab("Create_CardSungIn", CardSungIn_Table())}},
      {SchemaFamily::M3Trans, {Step_Tab("Create_M3Trans", M3Trans_Table())}},
      {SchemaFamily::GoDangResult, {Step_Tab("Create_GoDangResult", GoDangResult_Table())}},
      {SchemaFamily::M2Result,
       {Step_Conv("M2Result_Widen", "M2Result", M2Result_Pending, M2Result_Run, StepCopy::Old)}},
      {SchemaFamily::M3Approval,
       {Step_Conv("M3Approval_Widen", "M3Approval", M3Approval_Pending, M3Approval_Run, StepCopy::Old),
        Step_Conv("M3Approval_Widen", "M3Approval", M3ApprovalNo_Pending, M3ApprovalNo_Run, StepCopy::Old)}},
      {SchemaFamily::XrayReport, {Step_Tab("Create_OdList", OdList_Table())}},
      {SchemaFamily::Room, {Step_Tab("Create_RoomDb", LabSetup_Table()), Step_Tab("Create_RoomDb", LabList_Table()),
                            Step_Tab("Create_RoomDb", LabRoutine_Table())}},
      {SchemaFamily::AskMemo,
       {Step_Col("AskMemo_AddSau", "ask_memo", ColMemo("Sau", kBlank, true), {}, {}, StepCopy::Dated),
        Step_Col("AskMemo_AddSau", "ask_memo", ColText("sorttag", 20, kBlank, false, true), {}, {}, StepCopy::Dated)}},
      {SchemaFamily::Person,
       {Step_Col("Person_AlterColumns", "person", ColText("LastYmd", 8, kBlank, false, true)),
        Step_Col("Person_AlterColumns", "person", ColText("EMail", 40, kBlank, false, true)),
        Step_Col("Person_AlterColumns", "person", ColText("Hpp", 20, kBlank, false, true)),
        // patients registered before the column came count as consenting to SMS
        Step_Col("Person_AlterColumns", "person", ColInt("Susin"), "1")}},
      {SchemaFamily::Receipt,
       {Step_Tab("Create_Incmn", Incmnh_Table()), Step_Tab("Create_Incmn", Incmnb_Table()),
        Step_Col("Incmnh_AlterColumns", "Incmnh", ColText("hgb", 2, kBlank, false, true)),
        Step_Col("Incmnh_AlterColumns", "Incmnh", ColText("paykey", 28, kBlank, false, true)),
        Step_Conv("Create_Incmn", "incmncnt", IncmnCnt_Pending, IncmnCnt_Run)}},
      {SchemaFamily::Medi, Medi_CompSteps()},
      // the claim week: written by the claim run, compared as a number by the claim statistics; the rows
      // of an older file carry it as the first part of their key ("0^4^00001")
      {SchemaFamily::Claim,
       {Step_Col("Ask_AddJu", "ask_head", ColInt("Ju"), kKeyWeek),
        Step_Col("Ask_AddJu", "ask_nae", ColInt("Ju"), kKeyWeek)}},
  };
  return all;
}

// An empty op selects all steps of the family.
bool In_Op(const SchemaStep& s, const QString& op) { return op.isEmpty() || s.op == op; }

QString Copy_Path(const QString& path, StepCopy copy) {
  // The Old copy has one fixed name per file, while the other kind carries the current day in its
  // name. Callers test for StepCopy::None first, as it would otherwise be given the dated name.
  if (copy == StepCopy::Old) return path + "_Old.mdb";
  return path + "_" + Clock_Today().toString("yyyyMMdd") + ".mdb";
}

std::unique_ptr<Database> Open_Existing(const QString& path, DbError* err, bool* missing) {
  *missing = !QFileInfo(Path_Local(path + ".mdb")).isFile();
  // Sets missing apart from a failed open, because Schema_Apply treats a file that does not exist
  // as success and one that cannot be opened as an error.
  if (*missing) return nullptr;
  auto db = Database::Open(path + ".mdb", Database::ReadWrite, err);
  if (db) db->SetBusyTimeout(kBusyMs);
  return db;
}

// What a family's steps still have to do on an open database, and the copy they ask for first.
bool Any_Pending(Database& db, SchemaFamily family, const QString& path, const QString& op, StepCopy* copy) {
  bool any = false;
  *copy = StepCopy::None;
  for (const SchemaStep& s : Schema_Steps(family)) {
    // Only pending steps have a say in the copy.
    if (!In_Op(s, op) || !Step_Pending(db, s, path)) continue;
    any = true;
    // If pending steps ask for different copies, the last one in the list decides; a step that
    // asks for none does not cancel an earlier request.
    if (s.copy != StepCopy::None) *copy = s.copy;
  }
  return any;
}

}  // namespace

// --- public --------------------------------------------------------------------------------------

const std::vector<SchemaStep>& Schema_Steps(SchemaFamily family) {
  // Gives a family without steps an empty list to refer to, so callers can loop without a test.
  static const std::vector<SchemaStep> none;
  const auto& all = All_Steps();
  const auto it = all.find(family);
  return it == all.end() ? none : it->second;
}

std::vector<int16_t> Schema_BaseTables(SchemaFamily family) {
  // Catalogue numbers of the tables that Schema_Create makes from the record layouts before the
  // steps run. The other families get their tables from their table steps, and M2Result and
  // M3Approval from InsurerResult_Create.
  switch (family) {
    case SchemaFamily::List: return {19};
    case SchemaFamily::Chart: return {33, 35, 37, 330};
    case SchemaFamily::PersonSub: return {18};
    case SchemaFamily::Person: return {17};
    case SchemaFamily::Claim: return {25, 27};
    default: return {};
  }
}

// Writes one column declaration. A required text of size 15 named Code, without default and not
// allowed to be empty, becomes TEXT(15) COLLATE RTRIM NOT NULL CHECK (length(Code) > 0) after its
// quoted name; when it is added to an existing table, the NOT NULL is left out.
QString Step_ColumnSql(const StepColumn& c, bool adding) {
  QString sql = Db_QuoteName(c.name) + ' ';
  switch (c.type) {
    case FieldType::Integer: sql += Schema_ColumnType(ColType::I2, 0); break;
    case FieldType::Long: sql += Schema_ColumnType(ColType::I4, 0); break;
    case FieldType::Text: sql += Schema_ColumnType(ColType::Text, c.size); break;
    case FieldType::Memo: sql += Schema_ColumnType(ColType::VarText, 0); break;
  }
  // A column added to a table that holds rows cannot refuse a missing value without a default.
  if (c.required && (!adding || c.def != FieldDefault::None)) sql += " NOT NULL";
  // Blank is a single space and passes the length check below, the empty text does not.
  // FieldDefault::Empty therefore has to go together with allowEmpty, or a row that omits the
  // column is refused.
  switch (c.def) {
    case FieldDefault::None: break;
    case FieldDefault::Blank: sql += " DEFAULT ' '"; break;
    case FieldDefault::Empty: sql += " DEFAULT ''"; break;
    case FieldDefault::Zero: sql += " DEFAULT 0"; break;
  }
  // length(), not a comparison: under RTRIM one blank would compare equal to the empty text
  if ((c.type == FieldType::Text || c.type == FieldType::Memo) && !c.allowEmpty)
    sql += " CHECK (length(" + Db_QuoteName(c.name) + ") > 0)";
  // The length check lets NULL through, since SQLite rejects a row only when a CHECK is false.
  // Keeping NULL out is the task of required.
  return sql;
}

bool Schema_CreateWithSteps(Database& db, const TableLayout& layout, SchemaFamily family, DbError* err) {
  // The layout describes the first version of the table, and the column steps for it are added to
  // the same CREATE TABLE. For ask_memo the 13 columns of the layout are followed by Sau and
  // sorttag. Fill expressions are not needed, as the new table has no rows.
  QStringList extra;
  for (const SchemaStep& step : Schema_Steps(family))
    if (step.kind == SchemaStep::Column && step.table.compare(layout.name, Qt::CaseInsensitive) == 0)
      extra << Step_ColumnSql(step.column);
  return Schema_CreateTableLayout(db, layout, err, extra);
}

QString Column_DeclType(Database& db, const QString& table, const QString& column) {
  Query q(db, "SELECT type FROM pragma_table_info(?) WHERE name = ? COLLATE NOCASE");
  q.Bind(1, table);
  q.Bind(2, column);
  // Empty for a missing column and also for one declared without a type, so a caller that must
  // tell them apart tests Has_Column first.
  return q.Next() ? q.Value(0).toString().trimmed().toUpper() : QString();
}

int Column_Size(Database& db, const QString& table, const QString& column) {
  // Matches one number in brackets: TEXT(40) gives 40, while TEXT, or a type with two numbers such
  // as DECIMAL(10,2), gives 0.
  static const QRegularExpression size(R"(\(\s*(\d+)\s*\))");
  const auto m = size.match(Column_DeclType(db, table, column));
  return m.hasMatch() ? m.captured(1).toInt() : 0;
}

bool Schema_Pending(SchemaFamily family, const QString& path, const QString& op) {
  bool missing = false;
  auto db = Open_Existing(path, nullptr, &missing);
  // False also covers a file that is missing or cannot be opened, so a false answer alone does not
  // prove that the file is up to date.
  if (!db) return false;
  for (const SchemaStep& s : Schema_Steps(family))
    if (In_Op(s, op) && Step_Pending(*db, s, path)) return true;
  return false;
}

bool Schema_Apply(SchemaFamily family, const QString& path, DbError* err, const QString& op, int* changes) {
  // Set before anything can fail, so the count is 0 on each early return, also when steps ran but
  // were rolled back.
  if (changes) *changes = 0;
  bool missing = false;
  auto db = Open_Existing(path, err, &missing);
  if (missing) return true;
  if (!db) return false;
  // Nothing pending: no write lock is taken, so a file at the schema is never touched.
  StepCopy copy = StepCopy::None;
  if (!Any_Pending(*db, family, path, op, &copy)) return true;
  // The first look was taken without a lock and only saves work. The decision that counts is the
  // second one, made inside the transaction.
  if (!db->Begin(err)) return false;
  // Under the write lock another workstation may have done the work meanwhile; the copy beside the
  // file shows the state before this run's steps, and a step that rebuilds goes on only when it exists.
  if (!Any_Pending(*db, family, path, op, &copy)) {
    db->Rollback();
    return true;
  }
  // The copy must come before the first step, and its failure ends the run with the file
  // unchanged. path has no ending, so it is added here for the source, while Copy_Path adds its
  // own.
  if (copy != StepCopy::None && !Db_BackupCopy(path + ".mdb", Copy_Path(path, copy), err)) {
    db->Rollback();
    return false;
  }
  int done = 0;
  for (const SchemaStep& s : Schema_Steps(family)) {
    // Asked again for each step, because an earlier one may have created or removed what this one
    // looks at.
    if (!In_Op(s, op) || !Step_Pending(*db, s, path)) continue;
    if (!Step_Run(*db, s, path, err)) {
      // Undoes all steps of this run, not just the failed one, so that the next attempt starts
      // from the former state.
      db->Rollback();
      return false;
    }
    ++done;
  }
  if (!db->Commit(err)) {
    db->Rollback();
    return false;
  }
  if (changes) *changes = done;
  return true;
}

bool Schema_Create(SchemaFamily family, const QString& path, DbError* err) {
  const QString local = Path_Local(path + ".mdb");
  if (QFileInfo::exists(local)) {
    Fail(err, 1, QStringLiteral("파일이 이미 있습니다: ") + path + ".mdb");
    return false;
  }
  QDir().mkpath(QFileInfo(local).absolutePath());
  // The random number is written as 8 hexadecimal digits, so 42 gives the ending ".0000002a.new".
  // Being in the same folder as the target, the file can be renamed without being copied to
  // another drive.
  const QString tmp = local + QString(".%1.new").arg(QRandomGenerator::global()->generate(), 8, 16, QChar('0'));
  bool ok = false;
  {
    // The inner block closes the database before the rename, which Windows would refuse on an open
    // file.
    auto db = Database::Open(tmp, Database::Create, err);
    if (db && db->Begin(err)) {
      ok = true;
      // Base tables come first: the steps then see them as existing tables and add only what the
      // records do not have.
      for (int16_t no : Schema_BaseTables(family))
        if (ok && !Schema_CreateTable(*db, no, err)) ok = false;
      for (const SchemaStep& s : Schema_Steps(family)) {
        if (!ok) break;
        // The steps receive the final path, not the temporary one, since some of them look at how
        // it ends.
        if (Step_Pending(*db, s, path) && !Step_Run(*db, s, path, err)) ok = false;
      }
      if (ok) ok = db->Commit(err);
      if (!ok) db->Rollback();
    }
  }
  // Moved into place whole; a file that another workstation made meanwhile is kept.
  if (ok && !QFile::rename(tmp, local)) {
    // QFile::rename does not overwrite, so losing the race shows up as a failure here;
    // Create_Missing accepts the other file in that case.
    ok = false;
    Fail(err, 1, QStringLiteral("파일을 만들 수 없습니다: ") + path + ".mdb");
  }
  // After a successful rename there is nothing left under this name and the call has no effect;
  // after a failure it clears the unfinished file.
  QFile::remove(tmp);
  QFile::remove(tmp + "-journal");
  return ok;
}

QStringList Schema_DatedFiles(const QString& prefix, bool months) {
  // Both kinds of separator are accepted and the later one splits folder from name. Without one,
  // cut is -1, the whole prefix is the name and the current folder is searched.
  const int cut = std::max(prefix.lastIndexOf('\\'), prefix.lastIndexOf('/'));
  const QString folder = cut < 0 ? QString() : prefix.left(cut);
  const QString name = prefix.mid(cut + 1);
  // The name is escaped, so special characters in it match themselves. Exactly four digits must
  // follow it directly: the prefix "ask" finds ask0803.mdb but not askre0803.mdb.
  const QRegularExpression re("^" + QRegularExpression::escape(name) + R"((\d{4})\.mdb$)",
                              QRegularExpression::CaseInsensitiveOption);
  std::vector<std::pair<int, QString>> found;
  const QDir dir(Path_Local(folder.isEmpty() ? QStringLiteral(".") : folder));
  for (const QString& f : dir.entryList(QDir::Files)) {
    const auto m = re.match(f);
    if (!m.hasMatch()) continue;
    const QString d = m.captured(1);
    int order = d.toInt();
    if (months) {
      const int yy = d.left(2).toInt(), mm = d.right(2).toInt();
      // Four digits that cannot be a year and month, such as 0813, are skipped.
      if (mm < 1 || mm > 12) continue;
      // Two-digit years from 70 on belong to the 1900s: 9912 becomes 199912 and 0803 becomes
      // 200803, so the older file sorts first, which the bare digits would not give.
      order = (yy >= 70 ? 1900 + yy : 2000 + yy) * 100 + mm;
    }
    found.emplace_back(order, prefix + d);
  }
  // Sorts by the number, then by path. The results carry no ".mdb", which is the form that
  // Schema_Apply expects.
  std::sort(found.begin(), found.end());
  QStringList out;
  for (const auto& f : found) out << f.second;
  return out;
}

// --- the system's operations ---------------------------------------------------------------------

bool List_AddGb6(const QString& path) { return Schema_Apply(SchemaFamily::List, path, nullptr, "List_AddGb6"); }
bool Chart_AddGb6(const QString& path) { return Schema_Apply(SchemaFamily::Chart, path, nullptr, "Chart_AddGb6"); }
bool List_AddOdPrice(const QString& path) {
  // Runs both steps of this op in order, the drop of a wrongly typed column and its addition. The
  // caller only learns whether it worked, as no error object is passed.
  return Schema_Apply(SchemaFamily::List, path, nullptr, "List_AddOdPrice");
}
bool List_AddPaySplit(const QString& path) {
  return Schema_Apply(SchemaFamily::List, path, nullptr, "List_AddPaySplit");
}
bool Create_DisDay(const QString& path) { return Schema_Apply(SchemaFamily::Chart, path, nullptr, "Create_DisDay"); }
// Adds the columns only where DisDay exists; without the table there is nothing pending and the
// result is true.
bool DisDay_AddRo(const QString& path) { return Schema_Apply(SchemaFamily::Chart, path, nullptr, "DisDay_AddRo"); }
bool Dis_AddRo(const QString& path) { return Schema_Apply(SchemaFamily::Chart, path, nullptr, "Dis_AddRo"); }

bool Chart_FixNewYear2008(const QString& pathMdb) {
  // pathMdb includes the file ending here. A missing file counts as done, like a file without the
  // slip table below.
  if (!QFileInfo(Path_Local(pathMdb)).isFile()) return true;
  DbError err;
  auto db = Database::Open(pathMdb, Database::ReadWrite, &err);
  if (!db) return false;
  db->SetBusyTimeout(kBusyMs);
  if (!db->TableExists("slip")) return true;
  // On the order pages of 1 January 2008 the class 1 became 3 and 4 became 6.
  if (!db->Begin(&err)) return false;
  // The values written, 3 and 6, are not among those searched for, 1 and 4, so neither update
  // touches the other's rows and a repeated run changes nothing.
  if (db->Exec("UPDATE Slip SET Gb2 = 3 WHERE YMD = '20080101' AND Gb2 = 1") &&
      db->Exec("UPDATE Slip SET Gb2 = 6 WHERE YMD = '20080101' AND Gb2 = 4") && db->Commit())
    return true;
  db->Rollback();
  return false;
}

namespace {
// Creates a side database that is missing; an existing one is left alone.
bool Create_Missing(SchemaFamily family, const QString& path) {
  if (QFileInfo::exists(Path_Local(path + ".mdb"))) return true;
  DbError err;
  if (Schema_Create(family, path, &err)) return true;
  // Creation can fail because another workstation was faster. The file then exists, and it is
  // accepted when no step is pending on it.
  return QFileInfo::exists(Path_Local(path + ".mdb")) && !Schema_Pending(family, path);
}
}  // namespace

bool Create_ListLog(const QString& path) { return Create_Missing(SchemaFamily::ListLog, path); }
bool Create_PersonSub(const QString& path) { return Create_Missing(SchemaFamily::PersonSub, path); }
bool Create_CardSungIn(const QString& dbFolder) {
  return Create_Missing(SchemaFamily::CardSungIn, dbFolder + "\\CardSungIn");
}
bool Create_M3Trans(const QString& dbFolder) { return Create_Missing(SchemaFamily::M3Trans, dbFolder + "\\M3Trans"); }
bool Create_GoDangResult(const QString& dbFolder) {
  return Create_Missing(SchemaFamily::GoDangResult, dbFolder + "\\GoDangResult");
}
// Uses Schema_Apply, not Create_Missing: the table is added to a file that exists, and a missing
// file is left missing with the result true.
bool Create_OdList(const QString& path) { return Schema_Apply(SchemaFamily::XrayReport, path); }
namespace {
// The insurer-result tables as a new installation gets them; text columns space-defaulted.
const StepTable& M2Result_Table() {
  static const StepTable t = [] {
    // The columns already have the sizes that the widening aims for, so a new file is not pending.
    // In a widened file the moved columns stand at the end, here they stand in between; read them
    // by name.
    StepTable d{"M2Result", {}, {{"ymdJumin", {"ymd", "sujinjaJuminNo"}, false}}};
    const std::pair<const char*, int> cols[] = {
        {"ymd", 8},           {"sujinjaJuminNo", 13}, {"sujinjaJuminNm", 40}, {"ykiho", 8},       {"qlfType", 2},
        {"qlfChwidukDt", 8},  {"sedaejuNm", 40},      {"protAdminSym", 11},   {"asylmSym", 20},   {"payRestricDt", 8},
        {"ORGsbrdnType", 4},  {"sbrdnType", 4},       {"cfhcRem", 15},        {"ykiho1", 8},      {"ykiho2", 8},
        {"ykiho3", 8},        {"ykiho4", 8},          {"yoyangNm1", 50},      {"yoyangNm2", 50},  {"yoyangNm3", 50},
        {"yoyangNm4", 50},    {"dprtYn", 1},          {"obstRegDt", 8},       {"messagecode", 10}, {"message", 255},
        {"disRegPrson1", 45}, {"disRegPrson2", 91},   {"disRegPrson3", 21},   {"disRegPrson4", 40}};
    for (const auto& [n, w] : cols) d.columns.push_back(ColText(n, w, kBlank, false, true));
    return d;
  }();
  return t;
}

const StepTable& M3Approval_Table() {
  static const StepTable t = [] {
    // Key is unique, while the index on code and YMD allows several rows for one visit.
    StepTable d{"M3Approval", {}, {{"PrimaryKey", {"Key"}, true}, {"CodeYmd", {"code", "YMD"}, false}}};
    const std::pair<const char*, int> cols[] = {
        {"Key", 23},          {"code", 15},         {"YMD", 8},            {"sujinjaJuminNo", 13}, {"sujinjaJuminNm", 40},
        {"ykiho", 8},         {"diagType", 1},      {"payDdCnt", 0},       {"tuyakDdCnt", 0},      {"selfPartBrdnAmt", 0},
        {"cfhcDmdAmt", 0},    {"adminBrdnamt", 0},  {"mainSickSym", 10},   {"diagDt", 8},          {"prscGnoAdmin", 20},
        {"sbrdnType", 4},     {"otherRequestYn", 1}, {"cfhcCfrNo", 20},    {"Date", 15},           {"clientInfo", 40},
        {"operatorJuminNo", 13}, {"M2qlfType", 2},  {"M2sbrdnType", 4},    {"M2yoyangNm", 50},     {"protAdminSym", 11},
        {"TotAmt", 0},        {"totSelfAmt", 0},    {"Ret_AdmType", 2},    {"Ret_cfhcCfrNo", 23},  {"Ret_selfPartBrdnAmt", 15},
        {"Ret_cfhcDmdAmt", 15}, {"Ret_cfhcRem", 15}, {"Ret_messageCode", 10}, {"Ret_message", 255}, {"Tjcode", 4}};
    // A width of 0 in the list marks a number: payDdCnt becomes an INTEGER with default 0, ykiho a
    // text of size 8 with a blank as default.
    for (const auto& [n, w] : cols)
      d.columns.push_back(w ? ColText(n, w, kBlank, false, true) : ColLong(n));
    return d;
  }();
  return t;
}
}  // namespace

bool InsurerResult_Create(SchemaFamily family, const QString& path, DbError* err) {
  const StepTable* t = family == SchemaFamily::M2Result     ? &M2Result_Table()
                       : family == SchemaFamily::M3Approval ? &M3Approval_Table()
                                                            : nullptr;
  // Only the two insurer-result families are handled; for another one nothing is done and the
  // result is true.
  if (!t) return true;
  auto db = Database::Open(path + ".mdb", File_Exists(path + ".mdb") ? Database::ReadWrite : Database::Create, err);
  if (!db) return false;
  // An existing table is left as it is, even with older sizes. M2Result_Widen and M3Approval_Widen
  // take care of those.
  if (db->TableExists(t->name)) return true;
  return Table_Run(*db, *t, err);
}

bool M2Result_Widen(const QString& path) { return Schema_Apply(SchemaFamily::M2Result, path); }
bool M3Approval_Widen(const QString& path) { return Schema_Apply(SchemaFamily::M3Approval, path); }
bool AskMemo_AddSau(const QString& path) { return Schema_Apply(SchemaFamily::AskMemo, path); }
bool Ask_AddJu(const QString& path) { return Schema_Apply(SchemaFamily::Claim, path, nullptr, "Ask_AddJu"); }

QStringList Ask_ClaimDbs(const QString& askPrefix, const QString& claimFolder) {
  QStringList out;
  if (!askPrefix.isEmpty()) {
    if (File_Exists(askPrefix + ".mdb")) out << askPrefix;
    // Each mark is followed by a year and month, as in ask0803 or askre0803. The list is ordered
    // by mark first and by month only within a mark.
    for (const char* mark : {"", "re", "ad", "dr"}) out << Schema_DatedFiles(askPrefix + mark, true);
  }
  if (!claimFolder.isEmpty())
    for (const char* mark : {"", "re", "ad", "dr"}) out << Schema_DatedFiles(claimFolder + "\\ask" + mark, true);
  // Both sources may point to the same folder. The first occurrence is kept; paths that differ
  // only in case are not recognised as equal.
  out.removeDuplicates();
  return out;
}

namespace {
// Adds a reception-side set of columns once per workstation: the flag is written, and the message
// shown, only by the workstation that added them; a failure is tried again at the next load.
void Alter_Once(SchemaFamily family, const QString& op, int setupCode, const QString& section, const QString& key,
                const QString& message) {
  if (Ini_Get("alter.ini", section, key, QString()) == "YES") return;
  int changes = 0;
  // No changes means that the file is missing or already has the columns. Both cases return
  // without setting the flag, so this workstation checks again at the next load.
  if (!Schema_Apply(family, Trim(Setup_Ary(setupCode)), nullptr, op, &changes) || changes == 0) return;
  Ini_Put("alter.ini", section, key, "YES");
  Msg_Box(message, vbInformation, QStringLiteral("확인"));
}
}  // namespace

void Person_AlterColumns() {
  // The op covers four columns, each added only where missing; the flag is named after the last of
  // them.
  Alter_Once(SchemaFamily::Person, "Person_AlterColumns", 26, "person", "Susin",
             QStringLiteral("DATABASE에 [휴대폰번호]컬럼을 성공적으로 추가하였습니다."));
}

void Incmnh_AlterColumns() {
  // Selects only the two column steps of the receipt family, so this call creates neither the
  // receipt tables nor the view.
  Alter_Once(SchemaFamily::Receipt, "Incmnh_AlterColumns", 249, "Incmnh", "paykey",
             QStringLiteral("영수증 DATABASE에 [현금영수증구분]컬럼을 성공적으로 추가하였습니다."));
}

bool Medi_CompColumns_Add() {
  const QString medi = Trim(Db_Medi);
  // Tested here because Schema_Apply reports success for a missing file, whereas this function has
  // to answer false.
  if (medi.isEmpty() || !QFileInfo::exists(Path_Local(medi + ".mdb"))) return false;
  return Schema_Apply(SchemaFamily::Medi, medi);
}

}  // namespace qel
