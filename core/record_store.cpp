#include "core/record_store.h"

#include <SQLiteCpp/Database.h>
#include <sqlite3.h>
#include <sys/stat.h>

#include <QFile>
#include <QVarLengthArray>
#include <unordered_map>

#include "core/app_build.h"
#include "core/joint_write.h"
#include "core/paths.h"
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {
namespace {

// The table catalogue. Several numbers name one table in different databases or with another record.
const TableDef kCatalogue[] = {
    {1, "Dis", {"key"}, &Bundle_Layout, &Clear_Bundle, kPartMain, true},
    {3, "Medi", {"key"}, &Bundle_Layout, &Clear_Bundle, kPartMain, true},
    {5, "Pre", {"key"}, &Bundle_Layout, &Clear_Bundle, kPartMain, true},
    {7, "Past", {"key"}, &Bundle_Layout, &Clear_Bundle, kPartMain, true},
    {9, "Setup", {"code"}, &Setup_Layout, &Clear_Setup, kPartMain, true},
    {11, "johap", {"code", "nm"}, &Johap_Layout, &Clear_Johap, kPartMain, true},
    {13, "dis", {"code", "nmk", "nme", "mycode"}, &DisMaster_Layout, &Clear_DisMaster, kPartMain, true},
    {15, "medi", {"code", "nmk5", "nme5", "ycode5"}, &Medi_Layout, &Clear_Medi, kPartMain, true},
    {17, "person", {"code", "nm", "id", "pid"}, &Person_Layout, &Clear_Person, kPartMain, true},
    {18, "personsub", {"code"}, &Person_Layout, nullptr, kPartSub, true},
    {19, "list", {"key", "code", "ymd", "ascode"}, &List_Layout, &Clear_List, kPartMain, true},
    {21, "misu", {"key", "code"}, &Misu_Layout, &Clear_Misu, kPartMain, true},
    // a postal code covers many addresses
    {23, "post", {"code", "nm"}, &Post_Layout, &Clear_Post, kPartMain, false},
    {25, "ask_head", {"key", "code"}, &AskHead_Layout, &Clear_AskHead, kPartMain, true},
    {27, "ask_nae", {"key", "code"}, &AskNae_Layout, &Clear_AskNae, kPartMain, true},
    {29, "history", {"key", "code"}, &History_Layout, &Clear_History, kPartMain, true},
    {31, "listyy", {"key", "code"}, nullptr, nullptr, kPartMain, false},
    {33, "dis", {"key", "code", "sw"}, &ChtDis_Layout, &Clear_ChtDis, kPartMain, true},
    {35, "slip", {"key", "code", "ymd"}, &Slip_Layout, &Clear_Slip, kPartMain, true},
    {37, "present", {"key", "code", "ymd"}, &Present_Layout, &Clear_Present, kPartMain, true},
    {39, "dis", {"key", "code"}, &ChtDisOld_Layout, &Clear_ChtDisOld, kPartMain, true},
    {41, "slip", {"key", "code", "ymd"}, &Slip41_Layout, &Clear_Slip41, kPartMain, true},
    {43, "present", {"key", "code", "ymd"}, &Present43_Layout, &Clear_Present43, kPartMain, true},
    {45, "simsa_err", {"key"}, &SimsaErr_Layout, &Clear_SimsaErr, kPartMain, true},
    {47, "lab_setup", {"key"}, nullptr, nullptr, kPartMain, false},
    {49, "lab_list", {"key", "chtno", "ymd"}, nullptr, nullptr, kPartMain, false},
    {51, "lab_routine", {"key", "nm"}, nullptr, nullptr, kPartMain, false},
    {53, "labetc", {"key", "code", "ymd"}, nullptr, nullptr, kPartMain, false},
    {55, "history", {"key", "code"}, &History55_Layout, &Clear_History55, kPartMain, true},
    {57, "list", {"key", "code"}, nullptr, nullptr, kPartMain, false},
    {59, "reserve", {"key", "code"}, &Reserve_Layout, &Clear_Reserve, kPartMain, true},
    {61, "ipinf", {"key", "code"}, &IpInf_Layout, &Clear_IpInf, kPartMain, true},
    {63, "holiday", {"key"}, &Holiday_Layout, &Clear_Holiday, kPartMain, true},
    {65, "schedule", {"key", "code"}, &Schedule_Layout, &Clear_Schedule, kPartMain, true},
    {67, "ps", {"code"}, &Ps_Layout, &Clear_Ps, kPartMain, true},
    {69, "askmaster", {"key", "code"}, nullptr, nullptr, kPartMain, false},
    {71, "vac_setup", {"key", "code"}, &VacSetup_Layout, &Clear_VacSetup, kPartMain, true},
    {73, "vac_list", {"key", "code"}, &VacList_Layout, &Clear_VacList, kPartMain, true},
    {75, "pic", {"key"}, nullptr, nullptr, kPartMain, false},
    {77, "diagnose", {"key"}, nullptr, nullptr, kPartMain, false},
    {79, "sel", {"key"}, nullptr, nullptr, kPartMain, false},
    {330, "DisDay", {"key", "code", "ymd"}, &DisDay_Layout, &Clear_DisDay, kPartMain, true},
};

const QString kMsgNoName = QStringLiteral("테이블명 또는 인덱스명이 없습니다.");
const QString kMsgNoSide = QStringLiteral("PersonSub.mdb 파일설 설치되지 않았습니다. Database 업그레이드를 재시도하십시오!");
const QString kMsgBusy = QStringLiteral("다시 저장을 하세요. 다른사용자가 사용중입니다.");

// How many times a find repeats a step that met another workstation's lock (each step has waited
// Db_BusyTimeoutMs already; Db_LockPause between the tries).
constexpr int kLockRepeats = 20;

// ---- open connections, kept per file between calls ----------------------------------------
//
// A kept connection holds no lock between calls (every statement is reset and every transaction
// ended before a call returns), so other workstations work as if it were closed. A file that was
// removed or replaced (a backup copy renamed over it) has another identity, and is opened afresh.
// Windows cannot replace or delete an open file, so there nothing is kept.
#ifdef Q_OS_WIN
constexpr bool kKeepOpen = false;
#else
constexpr bool kKeepOpen = true;
#endif
constexpr size_t kMaxOpen = 8;

struct StmtKey {
  int kind, no, idx, build;
  uint64_t mask;
  int schema = 0;  // 0: the connection's own file; n: the file attached as "joint<n>"
  bool operator==(const StmtKey&) const = default;
};
struct StmtKeyHash {
  size_t operator()(const StmtKey& k) const {
    return std::hash<uint64_t>()(k.mask) ^ (size_t(k.kind) << 1) ^ (size_t(k.no) << 4) ^ (size_t(k.idx) << 14) ^
           (size_t(k.build) << 18) ^ (size_t(k.schema) << 26);
  }
};
enum StmtKind { kFind = 1, kSeek, kUpdate, kInsert, kErase, kDelete, kBegin, kCommit, kRollback, kFindPart, kFindLines };

struct Stmt {
  sqlite3_stmt* st = nullptr;
  int prepares = -1;       // re-prepare count when colOf was built
  std::vector<int> colOf;  // layout column -> result column, -1 when the table lacks it
};

// A file as a connection holds it: a file removed or replaced since has another identity.
struct FileId {
  QString local;
  dev_t dev = 0;
  ino_t ino = 0;
  bool operator==(const FileId&) const = default;
};

// The identity of a file now; false when it is no regular file.
bool File_Id(const QString& local, FileId* id) {
  struct stat st {};
  if (::stat(QFile::encodeName(local).constData(), &st) != 0 || !S_ISREG(st.st_mode)) return false;
  *id = FileId{local, st.st_dev, st.st_ino};
  return true;
}

// The schema name of the n-th file attached to a connection (n from 1).
QString Joint_Schema(int n) { return QStringLiteral("j%1").arg(n); }

// A connection to one file, with the files of a joint write attached as "j1", "j2"... A joint
// write has a connection of its own, so that the plain saves of its file never lock the attached
// ones (BEGIN IMMEDIATE locks every file of a connection).
struct Conn {
  FileId file;
  std::vector<FileId> attached;
  std::unique_ptr<Database> db;
  int busyMs = 0;  // the lock wait it was given
  bool persist = true;  // its files keep their journal between commits
  std::unordered_map<StmtKey, Stmt, StmtKeyHash> stmts;
  ~Conn() {
    for (auto& [k, s] : stmts) sqlite3_finalize(s.st);
  }
  sqlite3* Handle() { return db->Raw().getHandle(); }
};

std::vector<std::unique_ptr<Conn>> g_open;  // most recently used first

DbError Sqlite_Error(sqlite3* h, int rc) {
  return DbError{rc & 0xff, QString::fromUtf8(h ? sqlite3_errmsg(h) : sqlite3_errstr(rc))};
}

// The connection for a file with the files of `attach` (local paths) attached in their order,
// opened when not kept or when one of them changed. nullptr and err on failure (a missing file is
// SQLITE_CANTOPEN), with *failedFile the index of the failing file (0 the file, n attach[n - 1]).
// local: the file's local path when the caller has it already. persist: the files keep their journal
// between commits (a connection that deletes it at each commit is another one).
Conn* Conn_Get(const QString& path, DbError* err, const QStringList& attach = {}, int* failedFile = nullptr,
               const QString& local = QString(), bool persist = true) {
  if (failedFile) *failedFile = 0;
  FileId main;
  main.local = local.isEmpty() ? Path_Local(path) : local;
  const bool isFile = File_Id(main.local, &main);
  std::vector<FileId> others(size_t(attach.size()));
  int missing = 0;
  for (int i = 0; i < attach.size(); ++i) {
    others[size_t(i)].local = attach[i];
    if (!missing && !File_Id(others[size_t(i)].local, &others[size_t(i)])) missing = i + 1;
  }
  for (size_t i = 0; i < g_open.size(); ++i) {
    Conn* c = g_open[i].get();
    if (c->file.local != main.local || c->attached.size() != others.size() || c->persist != persist) continue;
    bool same = true;
    for (size_t k = 0; k < others.size() && same; ++k) same = c->attached[k].local == others[k].local;
    if (!same) continue;
    if (isFile && !missing && c->file == main && c->attached == others) {
      if (i != 0) std::rotate(g_open.begin(), g_open.begin() + i, g_open.begin() + i + 1);
      return c;
    }
    g_open.erase(g_open.begin() + i);  // removed or replaced
    break;
  }
  if (!isFile || missing) {
    // an attached file is never created by its attach: each must exist, as the file itself must
    const QString name = missing ? attach[missing - 1] : path;  // the caller names an attached file
    *err = DbError{SQLITE_CANTOPEN, QStringLiteral("파일이 없습니다: ") + name};
    if (failedFile) *failedFile = missing;
    return nullptr;
  }
  auto db = Database::Open(path, Database::ReadWrite, err);
  if (!db) return nullptr;
  // The kept connection keeps its journal file between commits (its header is zeroed and synced as
  // the commit): a save then neither creates the journal, syncs its folder, nor deletes it.
  if (persist && !db->ExecScript(QStringLiteral("PRAGMA journal_mode = PERSIST"), err)) return nullptr;
  for (size_t k = 0; k < others.size(); ++k) {
    if (!db->Exec(QStringLiteral("ATTACH DATABASE ? AS ") + Db_QuoteName(Joint_Schema(int(k) + 1)), {others[k].local}, err)) {
      if (failedFile) *failedFile = int(k) + 1;
      return nullptr;
    }
  }
  auto c = std::make_unique<Conn>();
  c->file = main;
  c->attached = others;
  c->persist = persist;
  c->db = std::move(db);
  c->busyMs = Db_BusyTimeoutMs;
  g_open.insert(g_open.begin(), std::move(c));
  while (g_open.size() > kMaxOpen) g_open.pop_back();
  return g_open.front().get();
}

// Ends a call: nothing is kept where files cannot stay open.
void Conn_Done() {
  if (!kKeepOpen) g_open.clear();
}

// Drops a connection after a failure that may have left it unusable.
void Conn_Drop(Conn* c) {
  for (size_t i = 0; i < g_open.size(); ++i)
    if (g_open[i].get() == c) {
      g_open.erase(g_open.begin() + i);
      return;
    }
}

// The prepared statement of a key, prepared from sql() when missing. nullptr and err on failure.
template <class MakeSql>
Stmt* Stmt_Get(Conn& c, const StmtKey& key, MakeSql sql, DbError* err) {
  auto it = c.stmts.find(key);
  if (it != c.stmts.end()) return &it->second;
  sqlite3_stmt* st = nullptr;
  const QByteArray text = sql().toUtf8();
  const int rc = sqlite3_prepare_v2(c.Handle(), text.constData(), int(text.size()), &st, nullptr);
  if (rc != SQLITE_OK) {
    *err = Sqlite_Error(c.Handle(), rc);
    sqlite3_finalize(st);
    return nullptr;
  }
  Stmt& s = c.stmts[key];
  s.st = st;
  return &s;
}

// Runs a statement without results (BEGIN, COMMIT, UPDATE ...); resets it after.
bool Stmt_Run(Conn& c, Stmt* s, DbError* err) {
  const int rc = sqlite3_step(s->st);
  const bool ok = rc == SQLITE_DONE || rc == SQLITE_ROW;
  if (!ok) *err = Sqlite_Error(c.Handle(), rc);
  sqlite3_reset(s->st);
  sqlite3_clear_bindings(s->st);
  return ok;
}

bool Exec_Fixed(Conn& c, StmtKind kind, const char* sql, DbError* err) {
  Stmt* s = Stmt_Get(c, StmtKey{kind, 0, 0, 0, 0}, [&] { return QString::fromLatin1(sql); }, err);
  return s && Stmt_Run(c, s, err);
}

void Rollback(Conn& c) {
  if (sqlite3_get_autocommit(c.Handle())) return;
  DbError ignored;
  if (!Exec_Fixed(c, kRollback, "ROLLBACK", &ignored)) sqlite3_exec(c.Handle(), "ROLLBACK", nullptr, nullptr, nullptr);
}

void Bind_Value(sqlite3_stmt* st, int i, const QVariant& v) {
  if (!v.isValid() || v.isNull()) {
    sqlite3_bind_null(st, i);
    return;
  }
  switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
      sqlite3_bind_int64(st, i, v.toLongLong());
      return;
    case QMetaType::Double:
      sqlite3_bind_double(st, i, v.toDouble());
      return;
    default: {
      const QByteArray u = v.toString().toUtf8();
      sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
      return;
    }
  }
}

QVariant Column_Value(sqlite3_stmt* st, int i) {
  switch (sqlite3_column_type(st, i)) {
    case SQLITE_INTEGER:
      return qlonglong(sqlite3_column_int64(st, i));
    case SQLITE_FLOAT:
      return sqlite3_column_double(st, i);
    case SQLITE_TEXT:
      return QString::fromUtf8(reinterpret_cast<const char*>(sqlite3_column_text(st, i)), sqlite3_column_bytes(st, i));
    case SQLITE_BLOB:
      return QByteArray(static_cast<const char*>(sqlite3_column_blob(st, i)), sqlite3_column_bytes(st, i));
    default:
      return {};
  }
}

// A result column as the record's fields take it, without a QVariant (Read_Row's hot path). The
// value's own accessors take no lock, unlike each sqlite3_column_ call: the store's connections are
// used from one thread only.
StoredValue Column_Stored(sqlite3_stmt* st, int i) {
  sqlite3_value* c = sqlite3_column_value(st, i);
  StoredValue v;
  switch (sqlite3_value_type(c)) {
    case SQLITE_INTEGER:
      v.kind = StoredValue::Integer;
      v.whole = sqlite3_value_int64(c);
      break;
    case SQLITE_FLOAT:
      v.kind = StoredValue::Real;
      v.real = sqlite3_value_double(c);
      break;
    case SQLITE_TEXT:
      v.kind = StoredValue::Text;
      v.bytes = reinterpret_cast<const char*>(sqlite3_value_text(c));
      v.size = sqlite3_value_bytes(c);
      break;
    case SQLITE_BLOB:
      v.kind = StoredValue::Blob;
      v.bytes = static_cast<const char*>(sqlite3_value_blob(c));
      v.size = sqlite3_value_bytes(c);
      break;
    default:
      break;
  }
  return v;
}

// Whether a layout column belongs to the table of a catalogue row in this build.
bool In_Table(const TableDef& t, const ColDesc& d) { return (d.part & t.part) && Col_InBuild(d); }

// The key column of an index of a table: the layout column of that name, or (tables without a
// record) the index name itself.
const LayoutColumn* Key_Column(const TableDef& t, const QString& index) {
  if (!t.layout) return nullptr;
  const QString l = index.toLower();
  for (const LayoutColumn& c : Layout_Columns(*t.layout))
    if (c.lname == l && In_Table(t, *c.desc)) return &c;
  return nullptr;
}

QString Key_ColumnName(const TableDef& t, const QString& index) {
  const LayoutColumn* c = Key_Column(t, index);
  return c ? c->name : index;
}

// A key bound as the key column holds it: a numeric key column takes the number.
void Bind_Key(sqlite3_stmt* st, int i, const TableDef& t, const QString& key) {
  const LayoutColumn* c = Key_Column(t, Rec_Index);
  const bool numeric = c && c->desc->type != ColType::Text && c->desc->type != ColType::VarText;
  if (numeric && Is_Numeric(key)) {
    const double v = To_Double(key);
    if (v == Fix(v)) {
      sqlite3_bind_int64(st, i, static_cast<sqlite3_int64>(v));
      return;
    }
    sqlite3_bind_double(st, i, v);
    return;
  }
  const QByteArray u = key.toUtf8();
  sqlite3_bind_text(st, i, u.constData(), int(u.size()), SQLITE_TRANSIENT);
}

int Build_No() { return static_cast<int>(App_Build); }

// Maps the layout's columns onto the result columns of a statement; redone when SQLite has
// re-prepared it (another workstation changed the table).
void Map_Columns(const TableDef& t, Stmt& s, int firstColumn) {
  const int prepares = sqlite3_stmt_status(s.st, SQLITE_STMTSTATUS_REPREPARE, 0);
  const auto& cols = Layout_Columns(*t.layout);
  if (s.prepares == prepares && s.colOf.size() == cols.size()) return;
  QHash<QString, int> byName;
  const int n = sqlite3_column_count(s.st);
  for (int i = firstColumn; i < n; ++i) {
    const QString name = QString::fromUtf8(sqlite3_column_name(s.st, i)).toLower();
    if (!byName.contains(name)) byName.insert(name, i);
  }
  s.colOf.assign(cols.size(), -1);
  for (size_t i = 0; i < cols.size(); ++i) s.colOf[i] = byName.value(cols[i].lname, -1);
  s.prepares = prepares;
}

// How a partial find treats each column of a table's layout in this build, made from a Find_Part.
struct PartPlan {
  enum Role : uint8_t { kRead, kNever, kDependent };
  // what it was made from
  const TableDef* table = nullptr;
  int build = 0;
  std::string lead;
  std::vector<std::string> dependent, never;
  uint64_t id = 0;  // tells its statements apart
  std::vector<uint8_t> role;   // per layout column
  std::vector<int> leadOf;     // per layout column: the lead column of a dependent's line
  // the fetch of only the kept columns; off where a lead is not read before its dependents as
  // Find_Data reads (then every find takes the whole row)
  bool fast = false;
  std::vector<int> head;                   // the row statement's columns: every kept one but the dependents
  std::vector<int> lineLead;               // per line number: its lead column, -1 when none
  std::vector<const QString*> leadText;    // per layout column: its text field (none for numbers), as a lead
  std::vector<std::vector<int>> lineCols;  // per line number: its dependent columns
};

bool Names_Any(const std::vector<std::string>& names, const char* name) {
  for (const std::string& n : names)
    if (n == name) return true;
  return false;
}

const PartPlan& Part_PlanOf(const TableDef& t, const Find_Part& part) {
  // node-based: plans are referred to while they live, which is as long as the program
  static std::vector<std::unique_ptr<PartPlan>> plans;
  const int build = Build_No();
  const std::string lead = part.lead ? part.lead : "";
  auto same = [&](const std::vector<std::string>& a, const std::vector<const char*>& b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
      if (!b[i] || a[i] != b[i]) return false;
    return true;
  };
  for (const auto& p : plans)
    if (p->table == &t && p->build == build && p->lead == lead && same(p->dependent, part.dependent) &&
        same(p->never, part.never))
      return *p;

  auto p = std::make_unique<PartPlan>();
  p->table = &t;
  p->build = build;
  p->lead = lead;
  for (const char* n : part.dependent) p->dependent.emplace_back(n ? n : "");
  for (const char* n : part.never) p->never.emplace_back(n ? n : "");
  p->id = plans.size() + 1;
  const auto& cols = Layout_Columns(*t.layout);
  p->role.assign(cols.size(), PartPlan::kRead);
  p->leadOf.assign(cols.size(), -1);
  auto readable = [&](const ColDesc& d) { return In_Table(t, d) && d.read != ColRead::Never; };
  // a line column: one of a numbered group, by the group's name
  auto lineNamed = [&](const LayoutColumn& c, const std::string& name) {
    return c.desc->Grouped() && c.desc->hi2 == 0 && c.desc->lo2 == 0 && name == c.desc->name;
  };
  int lines = 0;
  for (const LayoutColumn& c : cols) lines = std::max(lines, c.n);
  p->lineLead.assign(size_t(lines) + 1, -1);
  p->lineCols.assign(size_t(lines) + 1, {});
  for (size_t i = 0; i < cols.size(); ++i)
    if (lineNamed(cols[i], lead) && readable(*cols[i].desc) && cols[i].n >= 0) p->lineLead[size_t(cols[i].n)] = int(i);
  p->fast = t.clear != nullptr;
  for (size_t i = 0; i < cols.size(); ++i) {
    const LayoutColumn& c = cols[i];
    const bool grouped = c.desc->Grouped() && c.desc->hi2 == 0 && c.desc->lo2 == 0;
    if (grouped && Names_Any(p->never, c.desc->name)) {
      p->role[i] = PartPlan::kNever;
      continue;
    }
    if (!grouped || !Names_Any(p->dependent, c.desc->name) || c.n < 0) continue;
    p->role[i] = PartPlan::kDependent;
    const int l = p->lineLead[size_t(c.n)];
    p->leadOf[i] = l;
    if (!readable(*c.desc) || l < 0) continue;  // a line without a lead is never read
    // Find_Data's order reads the lead first, and only an unconditional lead is read before them all
    if (size_t(l) > i || cols[size_t(l)].desc->cond != ColCond::Always) p->fast = false;
    else p->lineCols[size_t(c.n)].push_back(int(i));
  }
  for (size_t i = 0; i < cols.size(); ++i)
    if (p->role[i] == PartPlan::kRead && readable(*cols[i].desc)) p->head.push_back(int(i));
  // the record is a global: its lead fields never move
  p->leadText.assign(cols.size(), nullptr);
  for (size_t i = 0; i < cols.size(); ++i) {
    const ColType type = cols[i].desc->type;
    if (type == ColType::Text || type == ColType::VarText) p->leadText[i] = static_cast<const QString*>(cols[i].Field(t.layout->rec));
  }
  plans.push_back(std::move(p));
  return *plans.back();
}

// A lead text of blanks only (or empty) is no lead; a line without a lead column has none either.
// A lead of another type makes every line one with a lead.
bool Line_Blank(const PartPlan& plan, int leadColumn) {
  if (leadColumn < 0) return true;
  const QString* text = plan.leadText[size_t(leadColumn)];
  if (!text) return false;
  for (const QChar ch : *text)
    if (ch != QLatin1Char(' ')) return false;
  return true;
}

// Whether a partial find leaves a column of the layout out, with the record as read so far.
bool Part_Skips(const PartPlan& plan, size_t column) {
  switch (plan.role[column]) {
    case PartPlan::kNever: return true;
    case PartPlan::kDependent: return Line_Blank(plan, plan.leadOf[column]);
    default: return false;
  }
}

// Copies one result column into its field. False and err when the column or its value does not fit.
bool Read_Column(const LayoutColumn& c, void* rec, sqlite3_stmt* st, int at, DbError* err) {
  const ColDesc& d = *c.desc;
  if (at < 0) {
    if (d.read == ColRead::Tolerant) return true;
    *err = DbError{3265, QStringLiteral("열이 없습니다: ") + c.name};
    return false;
  }
  const StoredValue value = Column_Stored(st, at);
  const ReadOutcome got = Layout_ReadValue(c, rec, value);
  if (got == ReadOutcome::Ok || d.read == ColRead::Tolerant || d.read == ColRead::KeepIfBlank) return true;
  if (got == ReadOutcome::Empty && d.read == ColRead::NullZero) {
    StoredValue zero;
    zero.kind = StoredValue::Integer;
    Layout_ReadValue(c, rec, zero);
    return true;
  }
  if (got == ReadOutcome::Empty)
    *err = DbError{94, QStringLiteral("값이 비어 있습니다: ") + c.name};
  else
    *err = DbError{value.kind == StoredValue::Text || value.kind == StoredValue::Blob ? 13 : 6,
                   QStringLiteral("값이 맞지 않습니다: ") + c.name};
  return false;
}

// Copies the found row into the record: the unconditional fields first, so that the date
// conditions test the row's own date. False and err when a column or value does not fit. A column
// that a partial find's plan leaves out is left as the clear left it.
bool Read_Row(const TableDef& t, Stmt& s, DbError* err, const PartPlan* plan = nullptr) {
  const RecordLayout& layout = *t.layout;
  const auto& cols = Layout_Columns(layout);
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < cols.size(); ++i) {
      const LayoutColumn& c = cols[i];
      const ColDesc& d = *c.desc;
      if (!In_Table(t, d) || d.read == ColRead::Never) continue;
      const bool conditional = d.cond != ColCond::Always;
      if (conditional != (pass == 1)) continue;
      if (conditional && !Layout_CondHolds(layout, d.cond)) continue;
      if (plan && Part_Skips(*plan, i)) continue;
      if (!Read_Column(c, layout.rec, s.st, s.colOf[i], err)) return false;
    }
  }
  return true;
}

const TableDef* Def_OrNull(int16_t no) {
  if (no == 18 && App_Build == AppBuild::Qel_Ask_200803) return nullptr;
  for (const TableDef& t : kCatalogue)
    if (t.no == no) return &t;
  return nullptr;
}

QString Db_Message(const QString& path, const DbError& e, bool askAgain) {
  QString m = QStringLiteral("데이타베이스 : ") + path + "\r\n" + QStringLiteral("오류번호 : ") + QString::number(e.code) +
              "\r\n" + QStringLiteral("오류설명 : ") + e.text;
  if (askAgain) m += "\r\n" + QStringLiteral("데이타베이스 확인 후 다시 저장하세요.");
  return m;
}

// The file a table number lives in: the patient side file for table 18. Empty (after the message)
// when that side file is missing.
QString Table_File(int16_t no, const QString& path) {
  if (no != 18) return path;
  const QString side = Person_SidePath(path);
  if (!File_Exists(side)) {
    Msg_Box(kMsgNoSide);
    return QString();
  }
  return side;
}

// Appends the kept texts of a deleted history row to the day's deletion log.
bool History_Log(const QStringList& texts, DbError* err) {
  const QDate today = Clock_Today();
  const QString folder = QStringLiteral("C:\\qel\\Log\\history\\") + today.toString(QStringLiteral("yyyy")) + "\\" +
                         today.toString(QStringLiteral("MM"));
  Create_Folders(folder);
  QFile f(Path_Local(folder + "\\" + today.toString(QStringLiteral("dd")) + ".log"));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Append) ||
      f.write(Cp949_Encode(texts.join('\t') + "\r\n")) < 0 || !f.flush()) {
    *err = DbError{75, QStringLiteral("삭제 기록을 쓸 수 없습니다: ") + f.fileName()};
    return false;
  }
  return true;
}

}  // namespace

const TableDef* Table_Def(int16_t tableNo) { return Def_OrNull(tableNo); }

std::vector<int16_t> Table_Numbers() {
  std::vector<int16_t> out;
  for (const TableDef& t : kCatalogue)
    if (Def_OrNull(t.no)) out.push_back(t.no);
  return out;
}

void Table_Set(int16_t tableNo, int16_t indexNo) {
  Rec_Table.clear();
  Rec_Index.clear();
  const TableDef* t = Def_OrNull(tableNo);
  if (!t) return;
  Rec_Table = QString::fromLatin1(t->table);
  if (indexNo >= 1 && indexNo <= 4 && t->index[indexNo - 1]) Rec_Index = QString::fromLatin1(t->index[indexNo - 1]);
}

void Clear_Data(int16_t tableNo) {
  const TableDef* t = Def_OrNull(tableNo);
  if (t && t->clear) t->clear();
}

QString Person_SidePath(const QString& personPath) {
  return Str_ReplaceAll(personPath, QStringLiteral(".mdb"), QString()) + QStringLiteral("sub.mdb");
}

void Data_CloseAll() { g_open.clear(); }

namespace {
bool Find_Row(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo, const Find_Part* part);
}  // namespace

bool Find_Data(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo, int16_t mode) {
  (void)mode;
  return Find_Row(tableNo, key, path, indexNo, nullptr);
}

bool Find_DataPart(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo, const Find_Part& part) {
  return Find_Row(tableNo, key, path, indexNo, &part);
}

Data_ReadHold::Data_ReadHold(const QString& path) : path_(path) {
  DbError e;
  Conn* c = Conn_Get(path, &e);
  if (c && sqlite3_get_autocommit(c->Handle()) && c->db->ExecKept("BEGIN")) conn_ = c;
  Conn_Done();
}

Data_ReadHold::~Data_ReadHold() {
  if (!conn_) return;
  // Only the connection it began on, if the store still keeps it (a failure or a replaced file
  // closed it, and its transaction with it).
  for (const auto& kept : g_open) {
    if (kept.get() != conn_) continue;
    if (!sqlite3_get_autocommit(kept->Handle()) && !kept->db->ExecKept("COMMIT")) kept->db->ExecKept("ROLLBACK");
    break;
  }
}

namespace {

// A statement of the partial find, prepared once per connection. One that cannot be prepared (the
// table lacks a column) is kept as none: that connection's finds read whole rows. A lock met in the
// preparing goes to *lock.
template <class MakeSql>
Stmt* Part_Stmt(Conn& c, const StmtKey& key, MakeSql sql, DbError* lock) {
  auto it = c.stmts.find(key);
  if (it != c.stmts.end()) return it->second.st ? &it->second : nullptr;
  DbError e;
  Stmt* s = Stmt_Get(c, key, sql, &e);
  if (!s && e.IsLock()) *lock = e;
  else if (!s) c.stmts[key] = Stmt{};
  return s;
}

// After a step that failed other than on a lock (the table changed under a kept statement): the
// statement is made again at the next find.
void Part_Forget(Conn& c, const StmtKey& key) {
  auto it = c.stmts.find(key);
  if (it == c.stmts.end()) return;
  sqlite3_finalize(it->second.st);
  c.stmts.erase(it);
}

// A column named in a partial find's statement: in brackets, which SQLite never takes for a text
// (a double-quoted name the table lacks would read as the name's own text).
QString Part_Column(const LayoutColumn& c) { return '[' + c.name + ']'; }

// Locked: a statement met another workstation's lock (in *lock), as the whole row's read would;
// LockedStep when its step met it.
enum class PartRead { Found, Missing, Fallback, Locked, LockedStep };

// The partial find's fetch of only the kept columns: the row statement reads the key's row without
// the dependents, a second statement by rowid the dependents of the lines up to the last with a
// lead, while the first still holds the row (so both read one state of the file). Fallback when
// anything did not fit: the caller then reads the whole row, which tells a failure as Find_Data does.
PartRead Read_Part(Conn& c, const TableDef& t, int16_t tableNo, int16_t indexNo, const QString& key,
                   const PartPlan& plan, DbError* lock) {
  const RecordLayout& layout = *t.layout;
  const auto& cols = Layout_Columns(layout);
  const StmtKey headKey{kFindPart, tableNo, indexNo, Build_No(), plan.id};
  Stmt* a = Part_Stmt(c, headKey, [&] {
    QStringList names{QStringLiteral("rowid")};
    for (int i : plan.head) names << Part_Column(cols[size_t(i)]);
    return "SELECT " + names.join(", ") + " FROM " + Db_QuoteName(Rec_Table) + " WHERE " +
           Db_QuoteName(Key_ColumnName(t, Rec_Index)) + " = ? ORDER BY rowid LIMIT 1";
  }, lock);
  if (!a) return lock->Failed() ? PartRead::Locked : PartRead::Fallback;
  Bind_Key(a->st, 1, t, key);
  int rc = sqlite3_step(a->st);
  if (rc != SQLITE_ROW) {
    const DbError e = rc == SQLITE_DONE ? DbError{} : Sqlite_Error(c.Handle(), rc);
    sqlite3_reset(a->st);
    if (rc == SQLITE_DONE) return PartRead::Missing;
    if (e.IsLock()) {
      *lock = e;
      return PartRead::LockedStep;
    }
    Part_Forget(c, headKey);
    return PartRead::Fallback;
  }
  // held over the row's many column reads, so that each of them only re-enters it
  sqlite3_mutex* held = sqlite3_db_mutex(c.Handle());
  sqlite3_mutex_enter(held);
  Stmt* b = nullptr;
  auto done = [&](PartRead r) {
    sqlite3_mutex_leave(held);
    if (b) sqlite3_reset(b->st);
    sqlite3_reset(a->st);
    return r;
  };
  DbError ignored;  // a failure is told by the whole row's read
  for (size_t k = 0; k < plan.head.size(); ++k) {
    const LayoutColumn& col = cols[size_t(plan.head[k])];
    if (col.desc->cond == ColCond::Always && !Read_Column(col, layout.rec, a->st, int(k) + 1, &ignored))
      return done(PartRead::Fallback);
  }
  const int lines = int(plan.lineLead.size());
  QVarLengthArray<uint8_t, 64> blank(lines, 1);
  int last = -1;
  for (int n = 0; n < lines; ++n) {
    if (plan.lineCols[size_t(n)].empty()) continue;
    blank[size_t(n)] = Line_Blank(plan, plan.lineLead[size_t(n)]);
    if (!blank[size_t(n)]) last = n;
  }
  if (last >= 0) {
    const StmtKey linesKey{kFindLines, tableNo, last, Build_No(), plan.id};
    b = Part_Stmt(c, linesKey, [&] {
      QStringList names;
      for (int n = 0; n <= last; ++n)
        for (int i : plan.lineCols[size_t(n)]) names << Part_Column(cols[size_t(i)]);
      return "SELECT " + names.join(", ") + " FROM " + Db_QuoteName(Rec_Table) + " WHERE rowid = ?";
    }, lock);
    if (!b) return done(lock->Failed() ? PartRead::Locked : PartRead::Fallback);
    sqlite3_bind_int64(b->st, 1, sqlite3_column_int64(a->st, 0));
    rc = sqlite3_step(b->st);
    if (rc != SQLITE_ROW) {
      const DbError e = rc == SQLITE_DONE ? DbError{} : Sqlite_Error(c.Handle(), rc);
      sqlite3_reset(b->st);
      b = nullptr;
      if (e.IsLock()) {
        *lock = e;
        return done(PartRead::LockedStep);
      }
      if (rc != SQLITE_DONE) Part_Forget(c, linesKey);
      return done(PartRead::Fallback);
    }
  }
  // the unconditional fields first, so that the conditions test the row's own date
  for (int pass = 0; pass < 2; ++pass) {
    if (pass == 1) {
      for (size_t k = 0; k < plan.head.size(); ++k) {
        const LayoutColumn& col = cols[size_t(plan.head[k])];
        const ColCond cond = col.desc->cond;
        if (cond != ColCond::Always && Layout_CondHolds(layout, cond) &&
            !Read_Column(col, layout.rec, a->st, int(k) + 1, &ignored))
          return done(PartRead::Fallback);
      }
    }
    int at = 0;
    for (int n = 0; n <= last; ++n) {
      for (int i : plan.lineCols[size_t(n)]) {
        const LayoutColumn& col = cols[size_t(i)];
        const ColCond cond = col.desc->cond;
        const bool now = pass == 0 ? cond == ColCond::Always : cond != ColCond::Always && Layout_CondHolds(layout, cond);
        if (now && !blank[size_t(n)] && !Read_Column(col, layout.rec, b->st, at, &ignored)) return done(PartRead::Fallback);
        ++at;
      }
    }
  }
  return done(PartRead::Found);
}

bool Find_Row(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo, const Find_Part* part) {
  Data_Err.Clear();
  Clear_Data(tableNo);
  Table_Set(tableNo, indexNo);
  Err_Proc = QStringLiteral("Find_Data");
  Err_Key = Rec_Table;
  if (Rec_Table.isEmpty() || Rec_Index.isEmpty()) {
    Msg_Box(kMsgNoName);
    return false;
  }
  const TableDef& t = *Def_OrNull(tableNo);
  const QString file = Table_File(tableNo, path);
  if (file.isEmpty()) return false;
  // the side table only overlays the patient: put back what it may have changed on a failure
  const QString keptNm = Rec_Person.Nm;
  const int16_t keptGb6 = Rec_Person.gb[6];
  auto failed = [&](const DbError& e) {
    Data_Err = e;
    if (tableNo == 18) {
      Rec_Person.Nm = keptNm;
      Rec_Person.gb[6] = keptGb6;
    } else {
      Clear_Data(tableNo);
    }
    Conn_Done();
    return false;
  };

  int locks = 0;
  auto repeat = [&](const DbError& e) {
    if (!e.IsLock() || locks >= kLockRepeats) return false;
    ++locks;
    if (Data_OnLockRetry) Data_OnLockRetry(locks);
    Db_LockPause();
    return true;
  };

  const PartPlan* plan = part && t.layout ? &Part_PlanOf(t, *part) : nullptr;
  bool fast = plan && plan->fast;
  for (;;) {
    DbError e;
    Conn* c = Conn_Get(file, &e);
    if (!c) {
      if (repeat(e)) continue;
      return failed(e);
    }
    if (fast) {
      DbError lock;
      const PartRead r = Read_Part(*c, t, tableNo, indexNo, key, *plan, &lock);
      if (r == PartRead::Found || r == PartRead::Missing) {
        Conn_Done();
        return r == PartRead::Found;
      }
      Clear_Data(tableNo);  // as the find began
      // a lock is repeated as the whole row's read repeats it
      if (r == PartRead::Locked || r == PartRead::LockedStep) {
        if (repeat(lock)) continue;
        if (r == PartRead::LockedStep) Conn_Drop(c);
        return failed(lock);
      }
      fast = false;
    }
    const StmtKey k{kFind, tableNo, indexNo, Build_No(), 0};
    Stmt* s = Stmt_Get(*c, k, [&] {
      const QString where = Db_QuoteName(Key_ColumnName(t, Rec_Index)) + " = ?";
      if (!t.layout) return "SELECT 1 FROM " + Db_QuoteName(Rec_Table) + " WHERE " + where + " LIMIT 1";
      return "SELECT * FROM " + Db_QuoteName(Rec_Table) + " WHERE " + where + " ORDER BY rowid LIMIT 1";
    }, &e);
    if (!s) {
      if (repeat(e)) continue;
      return failed(e);
    }
    Bind_Key(s->st, 1, t, key);
    const int rc = sqlite3_step(s->st);
    if (rc == SQLITE_DONE) {
      sqlite3_reset(s->st);
      Conn_Done();
      return false;
    }
    if (rc != SQLITE_ROW) {
      e = Sqlite_Error(c->Handle(), rc);
      sqlite3_reset(s->st);
      if (repeat(e)) continue;
      Conn_Drop(c);
      return failed(e);
    }
    bool ok = true;
    if (t.layout) {
      Map_Columns(t, *s, 0);
      ok = Read_Row(t, *s, &e, plan);
    }
    sqlite3_reset(s->st);
    if (!ok) return failed(e);
    Conn_Done();
    return true;
  }
}

}  // namespace

namespace {

// A table name qualified by the schema of a joint write's file (0: the connection's own).
QString Schema_Table(int schema, const QString& table) {
  return schema == 0 ? Db_QuoteName(table) : Db_QuoteName(Joint_Schema(schema)) + "." + Db_QuoteName(table);
}

// The checks of a save before any file is touched, after those of the catalogue names: a patient
// name for table 17, the side file of table 18. The file to write, or empty after the message.
QString Save_Check(int16_t tableNo, const QString& path) {
  if (tableNo == 17 && Trim(Rec_Person.Nm).isEmpty()) {
    Msg_Box(kMsgBusy);
    return QString();
  }
  return Table_File(tableNo, path);
}

// NoTable: the table cannot be opened (told without the "save again" line, as a failed open).
enum class RowResult { Written, BlankName, NoTable, Failed };

// Writes the table's record into the row with the key (added when missing) inside the transaction
// the caller holds on c; the table lives in the connection's file (schema 0) or an attached one.
RowResult Save_Row(Conn& c, int schema, int16_t tableNo, const QString& key, int16_t indexNo, DbError* e) {
  Table_Set(tableNo, indexNo);
  const TableDef& t = *Def_OrNull(tableNo);
  // the columns and values, fixed before the database is touched; the statement differs by which
  // optional columns take part
  const RecordLayout& layout = *t.layout;
  const std::vector<WrittenColumn> written = Layout_WrittenColumns(layout, t.part);
  uint64_t mask = 0;
  for (const WrittenColumn& w : written) {
    const ColDesc& d = *w.column->desc;
    if (d.cond != ColCond::Always || d.write == ColWrite::AsIsNotBlank) mask |= uint64_t(1) << ((&d - layout.cols) % 64);
  }
  const QString table = Schema_Table(schema, Rec_Table);
  const QString keyColumn = Db_QuoteName(Key_ColumnName(t, Rec_Index));
  Stmt* seek = Stmt_Get(c, StmtKey{kSeek, tableNo, indexNo, Build_No(), 0, schema}, [&] {
    return "SELECT rowid FROM " + table + " WHERE " + keyColumn + " = ? ORDER BY rowid LIMIT 1";
  }, e);
  if (!seek) return RowResult::NoTable;
  Bind_Key(seek->st, 1, t, key);
  bool found = false;
  sqlite3_int64 rowid = 0;
  const int rc = sqlite3_step(seek->st);
  if (rc == SQLITE_ROW) {
    found = true;
    rowid = sqlite3_column_int64(seek->st, 0);
  } else if (rc != SQLITE_DONE) {
    *e = Sqlite_Error(c.Handle(), rc);
  }
  sqlite3_reset(seek->st);
  if (rc != SQLITE_ROW && rc != SQLITE_DONE) return RowResult::Failed;
  if ((tableNo == 17 || tableNo == 18) && Trim(Rec_Person.Nm).isEmpty()) return RowResult::BlankName;

  const StmtKey k{found ? kUpdate : kInsert, tableNo, 0, Build_No(), mask, schema};
  Stmt* w = Stmt_Get(c, k, [&] {
    QStringList parts;
    if (found) {
      for (const WrittenColumn& col : written) parts << Db_QuoteName(col.column->name) + " = ?";
      return "UPDATE " + table + " SET " + parts.join(", ") + " WHERE rowid = ?";
    }
    QStringList marks;
    for (const WrittenColumn& col : written) {
      parts << Db_QuoteName(col.column->name);
      marks << QStringLiteral("?");
    }
    return "INSERT INTO " + table + " (" + parts.join(", ") + ") VALUES (" + marks.join(", ") + ")";
  }, e);
  if (!w) return RowResult::Failed;
  for (size_t i = 0; i < written.size(); ++i) Bind_Value(w->st, int(i) + 1, written[i].value);
  if (found) sqlite3_bind_int64(w->st, int(written.size()) + 1, rowid);
  return Stmt_Run(c, w, e) ? RowResult::Written : RowResult::Failed;
}

// Ends a failed write: rolled back, the connection dropped unless a lock was all that failed.
void Save_Fail(Conn& c, const DbError& e) {
  Rollback(c);
  if (!e.IsLock()) Conn_Drop(&c);
  Conn_Done();
  Data_Err = e;
}

// After a joint write could not take its locks: the first of its files another workstation holds
// (tried without waiting, on a connection of its own), or `fallback` when none is held now.
int Locked_Step(const QStringList& files, int fallback) {
  for (int i = 0; i < files.size(); ++i) {
    sqlite3* h = nullptr;
    const QByteArray local = Path_Local(files[i]).toUtf8();
    bool held = sqlite3_open_v2(local.constData(), &h, SQLITE_OPEN_READWRITE, nullptr) != SQLITE_OK ||
                sqlite3_exec(h, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK;
    if (!held) sqlite3_exec(h, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_close(h);
    if (held) return i;
  }
  return fallback;
}

// How many files SQLite lets one connection attach in this build (10 unless built otherwise).
int Max_Attached() {
  static const int n = [] {
    sqlite3* h = nullptr;
    const int got = sqlite3_open(":memory:", &h) == SQLITE_OK ? sqlite3_limit(h, SQLITE_LIMIT_ATTACHED, -1) : 10;
    sqlite3_close(h);
    return got;
  }();
  return n;
}

// How a joint write ended. NotOpened: a file is missing, cannot be opened or attached, or one too many.
enum class JointEnd { Committed, Abandoned, NotOpened, Failed };

// The one write under Save_Joint and Joint_Transact. files are the write's files (system paths, in the
// caller's order, a file given twice sharing one schema); files[own] is the connection's own, the store's
// kept connection of that file with every other one attached (none is created), whose files keep their
// journal between commits when persist (Save_Joint's, as every save of the store's) or delete it at each
// commit (Joint_Transact's: no file of its own is left beside them). The write lock of every
// file is taken at the start (BEGIN IMMEDIATE, each waiting the database layer's bound), then body runs
// with, per given file, its schema number (0 the connection's own, n the file attached as Joint_Schema(n));
// SQLite commits them all or none, also when the program dies midway (rollback journal). body returns
// false with err filled to fail the write, setting *failed to the position of the failing file (own when
// it leaves it), or false with err empty to abandon it. On a failure *failed names the file: the missing,
// unopened or unattached one (the first in the given order), the first one held elsewhere when the locks
// could not be taken, own for the commit. Nothing is shown.
JointEnd Joint_Run(const QStringList& files, int own, bool persist,
                   const std::function<bool(Conn& c, const std::vector<int>& schemaOf, int* failed, DbError* err)>& body,
                   DbError* err, int* failed) {
  *failed = own;
  QStringList locals;
  for (const QString& f : files) locals << Path_Local(f);
  std::vector<int> schemaOf(size_t(files.size()), 0);
  QStringList attached;       // local paths, in schema order
  std::vector<int> firstOf;   // the first position of each attached file
  for (int i = 0; i < files.size(); ++i) {
    if (locals[i] == locals[own]) continue;
    int n = int(attached.indexOf(locals[i])) + 1;
    if (n == 0) {
      attached << locals[i];
      firstOf.push_back(i);
      n = int(attached.size());
    }
    schemaOf[size_t(i)] = n;
  }
  // an attached file that is missing would be made empty by SQLite: every file must be there
  for (int i = 0; i < files.size(); ++i) {
    FileId id;
    if (!File_Id(locals[i], &id)) {
      *err = DbError{SQLITE_CANTOPEN, QStringLiteral("파일이 없습니다: ") + files[i]};
      *failed = i;
      return JointEnd::NotOpened;
    }
  }
  // SQLite's own refusal would name no file, in English
  if (int(attached.size()) > Max_Attached()) {
    *failed = firstOf[size_t(Max_Attached())];
    *err = DbError{SQLITE_ERROR, QStringLiteral("한 번에 함께 저장할 수 있는 파일은 %1개까지입니다: ").arg(Max_Attached() + 1) +
                                     files[*failed]};
    return JointEnd::NotOpened;
  }
  int failedFile = 0;
  Conn* c = Conn_Get(files[own], err, attached, &failedFile, locals[own], persist);
  if (!c) {
    Conn_Done();
    *failed = failedFile == 0 ? own : firstOf[size_t(failedFile - 1)];
    return JointEnd::NotOpened;
  }
  // a kept connection waits as long as a fresh one would now
  if (c->busyMs != Db_BusyTimeoutMs) {
    c->db->SetBusyTimeout(Db_BusyTimeoutMs);
    c->busyMs = Db_BusyTimeoutMs;
  }
  JointEnd end = JointEnd::Committed;
  if (!Exec_Fixed(*c, kBegin, "BEGIN IMMEDIATE", err)) {
    *failed = Locked_Step(files, own);
    end = JointEnd::Failed;
  } else if (!body(*c, schemaOf, failed, err)) {
    end = err->Failed() ? JointEnd::Failed : JointEnd::Abandoned;
  } else if (!Exec_Fixed(*c, kCommit, "COMMIT", err)) {
    *failed = own;
    end = JointEnd::Failed;
  }
  if (end != JointEnd::Committed) Rollback(*c);
  if (end == JointEnd::Failed && !err->IsLock()) Conn_Drop(c);  // a lock leaves it usable
  Conn_Done();
  return end;
}

}  // namespace

int16_t Save_Data(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo) {
  Data_Err.Clear();
  Table_Set(tableNo, indexNo);
  if (Rec_Table.isEmpty() || Rec_Index.isEmpty()) {
    Msg_Box(kMsgNoName);
    return 9;
  }
  const QString file = Save_Check(tableNo, path);
  if (file.isEmpty()) return 9;
  if (!Def_OrNull(tableNo)->layout) return 9;  // nothing to write: no caller saves these

  DbError e;
  Conn* c = Conn_Get(file, &e);
  if (!c) {
    Data_Err = e;
    Msg_Box(Db_Message(file, e, false));
    return 9;
  }
  RowResult r = Exec_Fixed(*c, kBegin, "BEGIN IMMEDIATE", &e) ? Save_Row(*c, 0, tableNo, key, indexNo, &e)
                                                             : RowResult::Failed;
  if (r == RowResult::BlankName) {
    Rollback(*c);
    Conn_Done();
    Msg_Box(kMsgBusy);
    return 9;
  }
  if (r == RowResult::Written && !Exec_Fixed(*c, kCommit, "COMMIT", &e)) r = RowResult::Failed;
  if (r != RowResult::Written) {
    Save_Fail(*c, e);
    Msg_Box(Db_Message(file, e, r != RowResult::NoTable));
    return 9;
  }
  Conn_Done();
  return 0;
}

int16_t Save_Joint(const std::vector<JointStep>& steps) {
  Data_Err.Clear();
  if (steps.empty()) return 0;
  // The file of every step; the first record step's file is the connection's own (the store keeps
  // it open), the others are attached to it.
  QStringList files;
  int own = -1;
  for (const JointStep& s : steps) {
    QString file = s.path;
    if (s.tableNo != 0) {
      Table_Set(s.tableNo, s.indexNo);
      if (Rec_Table.isEmpty() || Rec_Index.isEmpty()) {
        Msg_Box(kMsgNoName);
        return 9;
      }
      file = Save_Check(s.tableNo, s.path);
      if (file.isEmpty()) return 9;
      if (!Def_OrNull(s.tableNo)->layout) return 9;
      if (own < 0) own = int(files.size());
    }
    files << file;
  }
  if (own < 0) own = 0;

  bool blank = false, noTable = false;
  DbError e;
  int failed = own;
  const JointEnd end = Joint_Run(
      files, own, true,
      [&](Conn& c, const std::vector<int>& schemaOf, int* failedAt, DbError* err) {
        for (size_t at = 0; at < steps.size(); ++at) {
          const JointStep& s = steps[at];
          *failedAt = int(at);
          if (s.tableNo == 0) {
            const QString schema = schemaOf[at] == 0 ? QStringLiteral("main") : Joint_Schema(schemaOf[at]);
            if (!s.run || !s.run(*c.db, Db_QuoteName(schema), err)) return false;
            continue;
          }
          if (s.fill) s.fill();
          const RowResult r = Save_Row(c, schemaOf[at], s.tableNo, s.key, s.indexNo, err);
          blank = r == RowResult::BlankName;
          noTable = r == RowResult::NoTable;
          if (r != RowResult::Written) return false;
        }
        return true;
      },
      &e, &failed);
  if (end == JointEnd::Committed) return 0;
  if (end == JointEnd::Abandoned) {
    if (!blank) return -1;
    Msg_Box(kMsgBusy);
    return 9;
  }
  Data_Err = e;
  Msg_Box(Db_Message(files[failed], e, end == JointEnd::Failed && !noTable));
  return 9;
}

bool Joint_Transact(const QStringList& paths,
                    const std::function<bool(Database& db, const QStringList& schemas, DbError* err)>& run,
                    DbError* err, QString* failedPath) {
  DbError local;
  DbError& e = err ? *err : local;
  e.Clear();
  if (failedPath) failedPath->clear();
  if (paths.isEmpty()) return false;
  int failed = 0;
  const JointEnd end = Joint_Run(
      paths, 0, false,  // its files' journals go at each commit, as they always have
      [&](Conn& c, const std::vector<int>& schemaOf, int* failedAt, DbError* runErr) {
        QStringList schemas;
        for (const int n : schemaOf) schemas << (n == 0 ? QStringLiteral("main") : Joint_Schema(n));
        *failedAt = 0;  // one run over every file: the first one
        return run(*c.db, schemas, runErr);
      },
      &e, &failed);
  if (end == JointEnd::Committed) return true;
  if (failedPath) *failedPath = paths[failed];
  return false;
}

int16_t Erase_Data(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo) {
  Data_Err.Clear();
  Table_Set(tableNo, indexNo);
  if (Rec_Table.isEmpty() || Rec_Index.isEmpty()) {
    Msg_Box(kMsgNoName);
    return 9;
  }
  const QString file = Table_File(tableNo, path);
  if (file.isEmpty()) return 9;
  const TableDef& t = *Def_OrNull(tableNo);

  DbError e;
  Conn* c = Conn_Get(file, &e);
  if (!c) {
    Data_Err = e;
    return int16_t(e.code);
  }
  bool ok = Exec_Fixed(*c, kBegin, "BEGIN IMMEDIATE", &e);
  bool deleted = false;
  QStringList kept;
  if (ok) {
    Stmt* seek = Stmt_Get(*c, StmtKey{kErase, tableNo, indexNo, Build_No(), 0}, [&] {
      return "SELECT rowid, * FROM " + Db_QuoteName(Rec_Table) + " WHERE " + Db_QuoteName(Key_ColumnName(t, Rec_Index)) +
             " = ? ORDER BY rowid LIMIT 1";
    }, &e);
    ok = seek != nullptr;
    sqlite3_int64 rowid = 0;
    bool found = false;
    if (ok) {
      Bind_Key(seek->st, 1, t, key);
      const int rc = sqlite3_step(seek->st);
      if (rc == SQLITE_ROW) {
        found = true;
        rowid = sqlite3_column_int64(seek->st, 0);
        // the row's first four columns, for the deletion log
        const int n = sqlite3_column_count(seek->st);
        for (int i = 1; i <= 4 && i < n; ++i) kept << Column_Value(seek->st, i).toString();
      } else if (rc != SQLITE_DONE) {
        e = Sqlite_Error(c->Handle(), rc);
        ok = false;
      }
      sqlite3_reset(seek->st);
    }
    if (ok && found) {
      Stmt* del = Stmt_Get(*c, StmtKey{kDelete, tableNo, 0, 0, 0}, [&] {
        return "DELETE FROM " + Db_QuoteName(Rec_Table) + " WHERE rowid = ?";
      }, &e);
      ok = del != nullptr;
      if (ok) {
        sqlite3_bind_int64(del->st, 1, rowid);
        ok = Stmt_Run(*c, del, &e);
      }
      deleted = ok;
    }
  }
  if (ok) ok = Exec_Fixed(*c, kCommit, "COMMIT", &e);
  if (!ok) {
    Rollback(*c);
    if (!e.IsLock()) Conn_Drop(c);
    Conn_Done();
    Data_Err = e;
    return int16_t(e.code);
  }
  Conn_Done();
  if (deleted && Rec_Table.toLower() == QLatin1String("history") && !History_Log(kept, &e)) {
    Data_Err = e;
    return int16_t(e.code);
  }
  return 0;
}

bool Data_Transact(const QString& path, const std::function<bool(Database& db, DbError* err)>& run, DbError* err) {
  DbError e;
  Conn* c = Conn_Get(path, &e);
  if (!c) {
    Conn_Done();
    if (err) *err = e;
    return false;
  }
  bool ok = Exec_Fixed(*c, kBegin, "BEGIN IMMEDIATE", &e) && run(*c->db, &e) && Exec_Fixed(*c, kCommit, "COMMIT", &e);
  if (!ok) {
    Rollback(*c);
    if (!e.IsLock()) Conn_Drop(c);
  }
  Conn_Done();
  if (!ok && err) *err = e;
  return ok;
}

bool Data_Read(const QString& path, const std::function<void(Database& db)>& run, DbError* err) {
  DbError e;
  Conn* c = Conn_Get(path, &e);
  if (!c) {
    Conn_Done();
    if (err) *err = e;
    return false;
  }
  run(*c->db);
  Conn_Done();
  return true;
}

}  // namespace qel
