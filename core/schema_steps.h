// The schema beyond the record layouts: the tables, columns and indexes that the upgrade adds to
// each kind of database file, declared as step tables, and the operations that apply them where
// they are missing. The same steps upgrade an old file and finish a newly created one, so every
// file of a family, of any year or month, ends at the same schema.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qel {

class Database;
struct DbError;
struct TableLayout;

// Column types of the database engine as the system names them.
enum class FieldType : uint8_t { Integer, Long, Text, Memo };
// Defaults: none, one blank, the empty text, the number 0.
enum class FieldDefault : uint8_t { None, Blank, Empty, Zero };

struct StepColumn {
  QString name;
  FieldType type = FieldType::Text;
  int16_t size = 0;  // Text(n)
  FieldDefault def = FieldDefault::None;
  bool required = false;    // refuses a missing value
  bool allowEmpty = false;  // texts: the empty text may be stored
};

struct StepIndex {
  QString name;  // the system's index name ("PrimaryKey", "code")
  QStringList columns;
  bool unique = false;
};

struct StepTable {
  QString name;
  std::vector<StepColumn> columns;
  std::vector<StepIndex> indexes;
};

// The kinds of database file whose schema the upgrade knows.
enum class SchemaFamily : uint8_t {
  List,          // LIST<yyyy>.mdb: list
  Chart,         // CH<yymm>.mdb: dis, slip, present, DisDay
  ListLog,       // ListLog<yyyy>.mdb: the visit audit log
  ListSub,       // LISTSUB<yyyy>.mdb: visit side-rows: listsub
  LabEtc,        // the measurement and eye-exam rows (template and years): labetc
  PersonSub,     // the patient side file
  CardSungIn,    // card approvals
  M3Trans,       // insurer results
  GoDangResult,  // insurer results
  M2Result,      // insurer results, installed with the program: widened
  M3Approval,    // insurer results, installed with the program: widened
  XrayReport,    // the radiology reading reports: OdList
  AskMemo,       // the claim memo database
  Person,        // the patient database: the reception's additions to person
  Receipt,       // the receipt database: the reception's additions to Incmnh
  Room,          // a department room's database: lab_setup, lab_list
  Medi,          // the fee schedule: the component columns comp1 to comp5 of medi
  Claim,         // a claim database (ASK<yymm>, its template and work copies): ask_head, ask_nae and their Ju
};

// How a step keeps the file as it was before it rebuilds a table: a copy beside the file, made with
// the backup API before the step's transaction starts.
enum class StepCopy : uint8_t { None, Old /* path + "_Old.mdb" */, Dated /* path + "_" + yyyymmdd + ".mdb" */ };

// One step. Every step changes only what is missing, so a step that has been done does nothing.
struct SchemaStep {
  enum Kind : uint8_t {
    Table,    // create the table where missing, then add its missing columns and indexes
    Column,   // add the column where missing (nothing when the table is missing)
    Convert,  // a conversion of its own, run when Pending says so
  };
  Kind kind = Column;
  QString op;     // the system's operation the step belongs to ("List_AddGb6")
  QString table;
  const StepTable* create = nullptr;  // Table
  StepColumn column;                  // Column
  // Column: the value given to the rows present when the column is added (an SQL expression of the
  // row's own columns); empty: the column's default. fillIfPathEnds: only in the file whose path
  // (without ".mdb") ends so.
  QString fill;
  QString fillIfPathEnds;
  // Convert: whether there is something to do, and the work (inside the step's transaction).
  bool (*pending)(Database& db, const QString& path) = nullptr;
  bool (*run)(Database& db, const QString& path, DbError* err) = nullptr;
  StepCopy copy = StepCopy::None;
};

// The steps of a family, in the order they are applied.
const std::vector<SchemaStep>& Schema_Steps(SchemaFamily family);
// Record-store table numbers whose layouts make the base tables of a newly created file.
std::vector<int16_t> Schema_BaseTables(SchemaFamily family);

// The SQL declaration of a column: type, collation, constraints and default. adding: for a column
// added to a table that may hold rows (a required column without a default then allows none).
QString Step_ColumnSql(const StepColumn& column, bool adding = false);
// Creates a layout's table as a new file of its family holds it: the layout's columns, then the
// columns the family's steps add to that table, then the layout's indexes. False and err on failure.
bool Schema_CreateWithSteps(Database& db, const TableLayout& layout, SchemaFamily family, DbError* err = nullptr);
// The declared type of a column of an open database, upper-cased ("" when missing), and the size
// of a Text(n) column (0 when it has none).
QString Column_DeclType(Database& db, const QString& table, const QString& column);
int Column_Size(Database& db, const QString& table, const QString& column);

// Whether an existing file (path without ".mdb") lacks anything of its family's current schema (or
// of one operation's steps when op is given). False for a missing or unreadable file.
bool Schema_Pending(SchemaFamily family, const QString& path, const QString& op = QString());

// Brings an existing file to the current schema of its family (op: only that operation's steps):
// the copy a rebuilding step asks for first, then every pending step in one transaction. A file
// that is missing is nothing to do. True when the file is at the schema, or missing; false with err
// when it could not be opened, the copy failed or a step failed (nothing of the steps is then
// written, and the next run tries again). *changes: the number of steps that did something.
bool Schema_Apply(SchemaFamily family, const QString& path, DbError* err = nullptr, const QString& op = QString(),
                  int* changes = nullptr);

// Creates the file (path without ".mdb") with the current schema: the base tables from the record
// layouts, then every step. The file is built beside its path and moved there whole, so the path
// never holds a half-made file. False with err when the file exists already or on failure.
bool Schema_Create(SchemaFamily family, const QString& path, DbError* err = nullptr);

// Every dated file of a family prefix (a system path without ".mdb", such as setting 28 or 30)
// that exists: the prefix + 4 digits, in date order. Chart months must be 01 to 12.
QStringList Schema_DatedFiles(const QString& prefix, bool months);

// The system's operations. Each takes the database path without ".mdb" (Chart_FixNewYear2008: with
// it) and returns true when it did its work or found it done, or when the file is missing and the
// operation does not create it; false when a step failed (nothing of it is then written).
bool List_AddGb6(const QString& path);
bool Chart_AddGb6(const QString& path);
bool Chart_FixNewYear2008(const QString& pathMdb);
bool List_AddOdPrice(const QString& path);
bool List_AddPaySplit(const QString& path);
bool Create_DisDay(const QString& path);
bool DisDay_AddRo(const QString& path);
bool Dis_AddRo(const QString& path);
// The side databases: Create_* make the file when it is missing and leave an existing one alone.
bool Create_ListLog(const QString& path);
bool Create_PersonSub(const QString& path);
bool Create_CardSungIn(const QString& dbFolder);
bool Create_M3Trans(const QString& dbFolder);
bool Create_GoDangResult(const QString& dbFolder);
bool Create_OdList(const QString& path);
bool M2Result_Widen(const QString& path);
// A new installation's insurer-result table (M2Result or M3Approval) in the file at path (without
// ".mdb"), made when the file has none; other families and an existing table are left alone.
bool InsurerResult_Create(SchemaFamily family, const QString& path, DbError* err = nullptr);
bool M3Approval_Widen(const QString& path);
bool AskMemo_AddSau(const QString& path);
// The claim week Ju of ask_head and ask_nae; rows already there take the week digit that begins their key.
bool Ask_AddJu(const QString& path);
// Every claim database of the data folder and the claim folder that exists (paths without ".mdb"): the
// template (ask prefix alone), the months of each claim type (prefix + "", "re", "ad", "dr" + yymm) and
// the work copies (claim folder + "\\ask" + type + yymm).
QStringList Ask_ClaimDbs(const QString& askPrefix, const QString& claimFolder);

// The reception's once-per-workstation additions to person (setting 26) and Incmnh (setting 249),
// flagged in "alter.ini"; a success message is shown by the workstation that added the columns.
void Person_AlterColumns();
void Incmnh_AlterColumns();

// Makes sure table medi of the fee database (Db_Medi) has the component columns comp1 to comp5: each
// missing one is added, one blank in every row; present ones and their contents stay. Silent: false
// when the file is missing, held by another workstation or a step failed (tried again next time).
bool Medi_CompColumns_Add();

}  // namespace qel
