/*
 * Fills the shared Setup_Ary and many global variables from the numbered rows of a setup database.
 * Load_Setup is the full pass: it reads the main file, forces or defaults some codes, checks that
 * the fee data can be reached, loads its rows, and then derives the claim flags and approval
 * number. Load_DrSetup overwrites the same shared state from another setup file, without the fee
 * checks. The remaining database functions read or add single rows directly and leave Setup_Ary
 * untouched.
 */
#include "core/settings.h"

#include <QDir>
#include <QFileInfo>

#include "core/app_build.h"
#include "core/fee_rates.h"
#include "core/frm_password.h"
#include "core/ini_files.h"
#include "core/josa.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"

namespace qel {

// The comparison is case-sensitive after trimming: " YES " matches, "yes" does not.
bool Setup_Yes(const QString& value) { return Trim_View(value) == QLatin1String("YES"); }
// Looser than Setup_Yes: text may follow the word, so "YES1" also counts.
bool Setup_YesLead(const QString& value) { return Trim_View(value).startsWith(QLatin1String("YES")); }

// Empties the strings in place, so the number of elements stays the same.
void SetupArray::Clear() {
  for (QString& s : v_) s.clear();
  scratch_.clear();
}

// Hands back the address of the global so that the loaders can assign through it. Codes without a
// path global give nullptr, which callers must test.
QString* Setup_PathGlobal(int code) {
  switch (code) {
    case 20: return &Db_Post;
    case 21: return &Db_Johap;
    case 22: return &Db_Dis;
    case 23: return &Db_Medi;
    case 24: return &Db_Holiday;
    case 25: return &Db_Bundle;
    case 26: return &Db_Person;
    case 27: return &Db_Reserve;
    case 28: return &Db_List;
    case 29: return &Db_IpInf;
    case 30: return &Db_Chart;
    case 31: return &Db_Past;
    case 32: return &Db_Graph;
    case 33: return &Db_Ask;
    case 34: return &Db_SetPre;
    case 36: return &Db_SimsaErr;
    case 37: return &Db_Lab;
    case 38: return &Db_LabEtc;
    case 39: return &Db_Diagnose;
    case 44: return &Db_Vac;
    case 45: return &Db_Pic;
    case 46: return &Db_Misu;
    case 73: return &Db_Xray;
    case 74: return &Db_Physio;
    case 75: return &Db_Cast;
    case 350: return &Db_Prescription;
    default: return nullptr;
  }
}

// Department names that were renamed: the loaded value follows the new name; the file is not changed.
QString Department_Normalise(const QString& raw, const QString& loaded) {
  // A match anywhere in the raw text replaces the whole value, including its leading number.
  if (raw.contains(QStringLiteral("진단방사선과"))) return QStringLiteral("16.영상의학과");
  if (App_Build != AppBuild::Qel_Ask_200803 && raw.contains(QStringLiteral("소아과")))
    return QStringLiteral("11.소아청소년과");
  return loaded;
}

// Appends to rows without clearing it, and a failure part way through can leave some rows behind,
// so use the result only when this returns true.
bool Read_SetupRows(const QString& file, std::vector<SetupRow>* rows) {
  auto db = Database::Open(file, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select * from setup where code <= ? order by code"));
  if (!q.Ok()) return false;
  q.Bind(1, 700);
  const int ci = q.ColumnIndex("code"), vi = q.ColumnIndex("Nm");
  if (ci < 0 || vi < 0) return false;
  while (q.Next()) rows->push_back({static_cast<int>(q.Value(ci).toLongLong()), q.Value(vi).toString()});
  // Next() also stops on a read error, so this check tells a complete read from a broken one.
  return !q.Error().Failed();
}

namespace {

QString Claim_FormVersion() { return App_Build == AppBuild::Qel_Ask_200803 ? QStringLiteral("065") : QStringLiteral("066"); }


// A missing key falls back to "0", which turns its flag off; any non-zero number turns it on.
void Read_HiraFlags() {
  const QString ini = QStringLiteral("c:\\qel\\db\\ini\\hira.ini");
  Hira_RoundUp = Val(Ini_Get(ini, QStringLiteral("hira"), QStringLiteral("절상조건"), QStringLiteral("0"))) != 0;
  Hira_LinkDis = Val(Ini_Get(ini, QStringLiteral("hira"), QStringLiteral("연결병명"), QStringLiteral("0"))) != 0;
  Hira_DaysFix = Val(Ini_Get(ini, QStringLiteral("hira"), QStringLiteral("요양일수수정"), QStringLiteral("0"))) != 0;
}

// Must run after Read_HiraFlags, because setting 450 overrides the flags from the ini file. When
// 450 is not YES, everything stays as it was, including Hira_UnderSelf, which the ini read does
// not set.
void Apply_ClaimPreset() {
  if (Setup_Yes(Setup_Ary(450))) {
    Hira_RoundUp = true;
    Hira_UnderSelf = false;
    Hira_LinkDis = true;
    Hira_DaysFix = true;
  }
}

// Hidden and system files count, but subfolders do not: a folder holding only folders is treated
// as empty.
bool Folder_HasFiles(const QString& folder) {
  const QString local = Path_Local(folder);
  if (local.isEmpty()) return false;
  QDir d(local);
  return d.exists() && !d.entryList(QDir::Files | QDir::Hidden | QDir::System).isEmpty();
}

// The settings program is where a wrong fee path is mended: instead of ending, it tells which setting
// to mend and opens. Every other program ends on the fee data (true: told, the caller goes on).
bool Fee_SettingMendable(const QString& said, const QString& where) {
  if (App_Build != AppBuild::QelSetting) return false;
  Msg_Box(said + QStringLiteral("\n\n설정 23 '수가자료 데이타'가 가리키는 곳을 읽을 수 없습니다: ") +
          (Trim(where).isEmpty() ? QStringLiteral("(비어 있음)") : where) +
          QStringLiteral("\n설정 23을 고친 뒤 프로그램을 다시 시작하세요."));
  return true;
}

}  // namespace

bool Load_Setup() {
  // Cleared before reading, so a failed read leaves the settings empty rather than stale.
  Setup_Ary.Clear();
  Zx_TablesClear();

  std::vector<SetupRow> rows;
  if (!Read_SetupRows(Setup_MainFile, &rows)) {
    Msg_Box(QStringLiteral("'C:\\QEL\\SETUP.MDB'를 확인 하세요."));
    return false;
  }
  for (const SetupRow& row : rows) {
    // The query limits codes only from above, so zero and negative codes have to be dropped here.
    if (row.code < 1 || row.code > 700) continue;
    const QString t = Trim(row.value);
    QString& el = Setup_Ary(row.code);
    // Values are stored in upper case, except 356 here and 460 to 464 below. The path globals take
    // the trimmed text with its case unchanged.
    el = (row.code == 356) ? t : t.toUpper();
    if (row.code == 12) el = Department_Normalise(row.value, el);
    if (row.code >= 460 && row.code <= 464) {
      el = t;
      continue;
    }
    if (row.code == 17) Dr_Multi = Setup_Yes(t.toUpper());
    if (row.code == 18) {
      // Relies on rows arriving in code order: 17 has already set Dr_Multi when 18 is handled.
      // With 17 = YES and 18 = 0, the count becomes 1 and Dr_Multi goes back to false.
      Dr_Count = CInt(Val(t));
      if (Dr_Count < 1) {
        Dr_Count = 1;
        Dr_Multi = false;
      }
    }
    if (QString* g = Setup_PathGlobal(row.code)) {
      *g = t;
      if (row.code == 23) Medi_Ver = Medi_Format();
    }
  }
  Password_SecureSettings();
  // Drops the last three characters, so 12 characters become 9. The clamp matters for shorter
  // values, because left() with a negative length returns the whole string.
  Db_Folder = Db_Chart.left(std::max<qsizetype>(0, Db_Chart.size() - 3));

  // Set after the loop so that these values win over whatever the file holds.
  Setup_Ary(442) = QStringLiteral("YES");
  Setup_Ary(485) = QStringLiteral("YES");
  Setup_Ary(554) = Claim_FormVersion();

  if (!Folder_HasFiles(Path_Folder(Db_Medi))) {
    if (Fee_SettingMendable(QStringLiteral("'네트워크'를 점검 하세요."), Path_Folder(Db_Medi))) return false;
    Msg_Box(QStringLiteral("'네트워크'를 점검 하세요."));
    App_End(1);
    return false;
  }
  if (Setup_Ary(409).isEmpty()) Setup_Ary(409) = QStringLiteral("*");

  auto medi = Database::Open(Db_Medi + ".mdb", Database::ReadOnly);
  if (!medi) {
    if (Fee_SettingMendable(QStringLiteral("'수가자료'를 확인 하세요."), Db_Medi + ".mdb")) return false;
    Msg_Box(QStringLiteral("'수가자료'를 확인 하세요."));
    App_End(1);
    return false;
  }
  if (!medi->TableExists(QStringLiteral("medi"))) {
    Msg_Box(QStringLiteral("'수가자료'를 확인 하세요."));
    return true;
  }
  Zx_LoadRows(*medi);
  medi.reset();

  Read_HiraFlags();
  if (Val(Setup_Ary(379)) == 0) Setup_Ary(379) = QStringLiteral("30");
  Apply_ClaimPreset();
  const int kind = Setup_InstKind();
  // Has to be set before Approval_Choose, which picks the number by Hosp_Kind.
  Hosp_Kind = kind == 3 || kind == 6;
  Approval_Choose();
  if (App_Build == AppBuild::Qel_Ask_200803) {
    // In this build 390 keeps its loaded value unless 577 holds exactly this text; the other
    // builds always force it to YES.
    if (Setup_Ary(577) == QStringLiteral("등록시스템 사용")) Setup_Ary(390) = QStringLiteral("YES");
  } else {
    Setup_Ary(390) = QStringLiteral("YES");
  }
  return true;
}

// Takes the number from the first two characters of setting 13, so a value starting "03." gives 3
// and an empty one gives 0.
int Setup_InstKind() { return static_cast<int>(Val(Left(Trim(Setup_Ary(13)), 2))); }

void Approval_Choose() {
  // The approval numbers of this build, 30 digits each.
  static const QString clinic = QStringLiteral("000000000000000000000000000000");
  static const QString hospital = QStringLiteral("000000000000000000000000000000");
  Approval_No = Hosp_Kind ? hospital : clinic;
}

QString Claim_ApprovalNo() {
  const int kind = Setup_InstKind();
  // Kinds 0 and 3 to 6 get the number; 1, 2, 7 and above get an empty string.
  return kind == 0 || (kind >= 3 && kind <= 6) ? Approval_No : QString();
}

// 1 means the main file, while 2 means c:\qel\setup2.mdb. Dr_Multi, Dr_Count, Db_Folder, Hosp_Kind
// and Approval_No are not recalculated here.
void Load_DrSetup(int16_t n) {
  const QString file = (n == 1) ? Setup_MainFile : QStringLiteral("c:\\qel\\setup%1.mdb").arg(n);
  std::vector<SetupRow> rows;
  if (!Read_SetupRows(file, &rows)) {
    Msg_Box(Josa(file, QStringLiteral("을/를")) + QStringLiteral(" 확인 하세요."));
    return;
  }
  // Cleared only after a successful read, so a bad file leaves the current settings in force.
  Setup_Ary.Clear();
  for (const SetupRow& row : rows) {
    if (row.code < 1 || row.code > 700) continue;
    const QString t = Trim(row.value);
    Setup_Ary(row.code) = t;
    if (row.code == 12) Setup_Ary(12) = Department_Normalise(row.value, t);
    // Setting 350 is stored in the array, but Db_Prescription keeps the path it already had.
    if (row.code == 350) continue;
    if (QString* g = Setup_PathGlobal(row.code)) {
      *g = t;
      if (row.code == 23) Medi_Ver = Medi_Format();
    }
  }
  if (Setup_Ary(409).isEmpty()) Setup_Ary(409) = QStringLiteral("*");
  Read_HiraFlags();
  if (Val(Setup_Ary(379)) == 0) Setup_Ary(379) = QStringLiteral("30");
  Setup_Ary(442) = QStringLiteral("YES");
  Setup_Ary(485) = QStringLiteral("YES");
  Setup_Ary(554) = Claim_FormVersion();
  Apply_ClaimPreset();
}

// Adds a row only where the code is absent. A missing file is skipped silently, while database
// failures are shown to the user.
void Setup_AddCode(const QString& path, int16_t code, const QString& value) {
  if (!QFileInfo(Path_Local(path)).isFile()) return;
  const QString title = QStringLiteral("에러..");
  auto db = Database::Open(path, Database::ReadWrite);
  if (!db || !db->TableExists(QStringLiteral("setup"))) {
    Msg_Box(QStringLiteral("셋업 데이터베이스를 여는중 에러가 발생했습니다."), 0, title);
    return;
  }
  DbError err;
  const QVariant found = db->Scalar(QStringLiteral("select count(*) from setup where code = ?"), {code}, &err);
  if (err.Failed()) {
    Msg_Box(QStringLiteral("셋업 데이터를 읽는중 에러가 발생했습니다."), 0, title);
    return;
  }
  // An existing row is left alone even if its value is empty, so repeated calls do not overwrite a
  // user's choice.
  if (found.toInt() > 0) return;
  if (!db->Exec(QStringLiteral("insert into setup (code, Nm) values (?, ?)"), {code, Trim(value)}, &err))
    Msg_Box(QStringLiteral("셋업 데이터를 수정중 에러가 발생했습니다."), 0, title);
}

void Setup_AddDefaults() {
  struct Default {
    int16_t code;
    const char* value;
  };
  static const Default defaults[] = {
      {572, "20070801"},  // start of the fixed-amount abolition
      {574, "3.차트저장 및 계산심사시"},
      {582, "1.사용"},
  };
  // Eleven candidate paths: setup.mdb and setup1.mdb to setup10.mdb. Those that do not exist are
  // passed over by Setup_AddCode.
  QStringList files{QStringLiteral("C:\\Qel\\setup.mdb")};
  for (int i = 1; i <= 10; ++i) files << QStringLiteral("C:\\Qel\\setup%1.mdb").arg(i);
  for (const QString& f : files)
    for (const Default& d : defaults) {
      if (App_Build == AppBuild::Qel_Ask_200803 && d.code == 582) continue;
      Setup_AddCode(f, d.code, QString::fromUtf8(d.value));
    }
}

QString Setup_DbFolder(int16_t code) {
  if (!QFileInfo(Path_Local(Setup_MainFile)).isFile()) {
    Msg_Box(QStringLiteral("Setup.mdb 파일경로를 확인하세요."));
    return QString();
  }
  DbError err;
  auto db = Database::Open(Setup_MainFile, Database::ReadOnly, &err);
  QVariant v;
  if (db) v = db->Scalar(QStringLiteral("select Nm from setup where code = ?"), {code}, &err);
  // Open and Scalar share err, so this one check reports a failure of either.
  if (err.Failed()) {
    Msg_Box(QString::number(err.code) + ":" + err.text);
    return QString();
  }
  if (v.isNull()) return QString();
  const QString t = Trim(v.toString());
  const int p = t.toUpper().indexOf(QLatin1String("DB")) + 1;  // 1-based, 0 when absent
  // Keeps everything through the first "DB", in its original case: for "c:\qel\db\post" p is 8,
  // and the 9 characters "c:\qel\db" are returned.
  return t.left(p + 1);
}

// Reads the file afresh instead of using Setup_Ary, and shows no messages: a missing file, a
// failed open and an absent row all give an empty string.
QString Setup_ReadMain(int16_t code) {
  if (!QFileInfo(Path_Local(Setup_MainFile)).isFile()) return QString();
  auto db = Database::Open(Setup_MainFile, Database::ReadOnly);
  if (!db) return QString();
  const QVariant v = db->Scalar(QStringLiteral("select Nm from setup where code = ?"), {code});
  return v.isNull() ? QString() : Trim(v.toString());
}

}  // namespace qel
