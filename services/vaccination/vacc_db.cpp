/*
 * Gives the vaccination code its access to local_vacc_db.mdb and adds the registry columns to
 * vac_setup. The path is derived from the vaccine database setting, and the readers share one open
 * function that refuses a missing file, so they fall back to false, zero or empty lists without a
 * message. One column table drives both the reading and the writing of a patient row, and the row
 * last read is left in the global Rec_TPatient. The kind lists and the Jcode parser depend on the
 * same three-character prefix.
 */
#include "services/vaccination/vacc_db.h"

#include <array>
#include <utility>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "reception/command_bar.h"

namespace qel {

namespace {

using TPatientField = QString TPatientRecord::*;
// TPatient_Columns, TPatient_Values and TPatient_Read all walk this table, and VaccPatient_Store
// pairs names with values by position, so the order lives here alone. A new field needs an entry
// here and a larger array size; a size without its entry would leave a null name at the end.
constexpr std::array<std::pair<const char*, TPatientField>, 25> kTPatientCols{{
    {"code", &TPatientRecord::code},
    {"pperid", &TPatientRecord::pperid},
    {"pname", &TPatientRecord::pname},
    {"hperid", &TPatientRecord::hperid},
    {"hname", &TPatientRecord::hname},
    {"rela", &TPatientRecord::rela},
    {"ptelno1", &TPatientRecord::ptelno1},
    {"ptelno2", &TPatientRecord::ptelno2},
    {"ptelno3", &TPatientRecord::ptelno3},
    {"plno", &TPatientRecord::plno},
    {"padd1", &TPatientRecord::padd1},
    {"padd3", &TPatientRecord::padd3},
    {"email", &TPatientRecord::email},
    {"write_gcode", &TPatientRecord::write_gcode},
    {"write_id", &TPatientRecord::write_id},
    {"mphone1", &TPatientRecord::mphone1},
    {"mphone2", &TPatientRecord::mphone2},
    {"mphone3", &TPatientRecord::mphone3},
    {"hospi_name", &TPatientRecord::hospi_name},
    {"babygubun", &TPatientRecord::babygubun},
    {"birthday", &TPatientRecord::birthday},
    {"last_update", &TPatientRecord::last_update},
    {"pinfousedyon", &TPatientRecord::pinfousedyon},
    {"aname", &TPatientRecord::aname},
    {"Doctor_Name", &TPatientRecord::Doctor_Name},
}};

// The registry columns vac_setup gains on an older vaccine database (texts of 30, 3 and 30).
constexpr std::array<const char*, 3> kVacSetupRegistryCols{"jcode", "vacode", "lotno"};

}  // namespace

void Clear_TPatient() { Rec_TPatient = TPatientRecord{}; }

QStringList TPatient_Columns() {
  QStringList out;
  for (const auto& c : kTPatientCols) out << QLatin1String(c.first);
  return out;
}

QStringList TPatient_Values(const TPatientRecord& row) {
  QStringList out;
  for (const auto& c : kTPatientCols) out << row.*(c.second);
  return out;
}

QString VaccDb_Path() {
  const QString vac = Trim(Db_Vac);
  if (vac.isEmpty()) return QString();
  return Path_Folder(vac) + QStringLiteral("\\local_vacc_db.mdb");
}

bool VaccDb_CheckFile() {
  const QString path = VaccDb_Path();
  if (!path.isEmpty() && File_Exists(path)) return true;
  if (!path.isEmpty() && File_Exists(VaccDb_Template)) {
    // a database copy: another workstation may hold the template open
    DbError e;
    if (Db_BackupCopy(VaccDb_Template, path, &e)) return true;
    Msg_Box(QStringLiteral("[local_vacc_db.mdb] 파일을 서버의 데이터경로에 복사하지 못했습니다.\r\n\r\n") + e.text,
            vbInformation, QStringLiteral("확인"));
    return false;
  }
  // An empty setting also ends here, since both tests above need a path.
  Msg_Box(QStringLiteral("서버의 데이터경로에 [local_vacc_db.mdb] 파일이 존재하지 않습니다.\r\n\r\n"
                         "국가필수예방접종시스템을 사용하려면,\r\n예방접종연계시스템을 설치완료 후 사용이 가능합니다."),
          vbInformation, QStringLiteral("확인"));
  return false;
}

std::unique_ptr<Database> VaccDb_Open(bool write, DbError* err) {
  const QString path = VaccDb_Path();
  // A missing file is reported here with its own text, before any attempt to open it.
  if (path.isEmpty() || !File_Exists(path)) {
    if (err) {
      err->code = 14;  // SQLITE_CANTOPEN
      err->text = QStringLiteral("local_vacc_db.mdb 파일이 없습니다.");
    }
    return nullptr;
  }
  return Database::Open(path, write ? Database::ReadWrite : Database::ReadOnly, err);
}

bool TPatient_Read(const QString& chartNo) {
  // Cleared before anything can fail, so a failed read never leaves the previous patient in
  // Rec_TPatient.
  Clear_TPatient();
  auto db = VaccDb_Open(false);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT * FROM tpatient WHERE code = ?"));
  q.Bind(1, Trim(chartNo));
  if (!q.Ok() || !q.Next()) return false;
  for (const auto& [name, field] : kTPatientCols) {
    const int i = q.ColumnIndex(QLatin1String(name));
    // A column the table does not have leaves its field empty and does not fail the read.
    if (i >= 0) Rec_TPatient.*field = Trim(q.Value(i).toString());
  }
  return true;
}

// The set-up key has a "^" of its own: chart 1234, set-up key "07^A" and dose 2 give
// "1234^07^A^2". Code that cuts this key apart must expect four parts.
QString TPreven_Key(const QString& chartNo, const QString& setupKey, int dose) {
  return Trim(chartNo) + QLatin1Char('^') + Trim(setupKey) + QLatin1Char('^') + QString::number(dose);
}

// Drops the "nn." that VaccKind_Load puts in front: "03.ABCD" gives "ABCD". Text shorter than four
// characters gives an empty code.
QString VaccKind_OfJcode(const QString& jcode) { return Trim(Mid(jcode, 4)); }

VaccKindLists VaccKind_Load() {
  VaccKindLists out;
  auto db = VaccDb_Open(false);
  if (!db) return out;
  Query q(*db, QStringLiteral("SELECT vcncod, vcnnam FROM pckind ORDER BY vcncod, vcncodsub"));
  int n = 0;
  while (q.Ok() && q.Next()) {
    // The ninth kind gets "09.". Both lists take the same prefix in the same pass, so one index
    // means the same kind in each, and Load_VacSetup finds the entry again from the two digits.
    // The number is a place in the sort order, not something stored in pckind.
    const QString nn = QString::number(++n).rightJustified(2, QLatin1Char('0')) + QLatin1Char('.');
    out.codes << nn + Trim(q.Value(0).toString());
    out.names << nn + Trim(q.Value(1).toString());
  }
  return out;
}

int VaccKind_DoseCount(const QString& kindCode) {
  auto db = VaccDb_Open(false);
  if (!db) return 0;
  // A result that is not a number converts to 0, the same answer as for a kind without doses.
  return db->Scalar(QStringLiteral("SELECT count(*) FROM PCINJCTIME WHERE trim(vcncod) = ?"), {Trim(kindCode)}).toInt();
}

bool VacSetup_AddColumns() {
  const QString vac = Trim(Db_Vac);
  if (vac.isEmpty()) return false;
  DbError e;
  auto db = Database::Open(vac + QStringLiteral(".mdb"), Database::ReadWrite, &e);
  if (!db || !db->TableExists(QStringLiteral("vac_setup"))) return false;
  // the columns themselves say what is missing: every workstation after the first finds them there
  QStringList have;
  // Compared in lower case because SQLite treats column names without regard to case, so "Jcode"
  // counts as present.
  for (const QString& c : db->Columns(QStringLiteral("vac_setup"))) have << c.toLower();
  QStringList missing;
  for (const char* name : kVacSetupRegistryCols)
    if (!have.contains(QLatin1String(name))) missing << QLatin1String(name);
  if (missing.isEmpty()) return false;
  bool ok = db->Begin(&e);
  // After the first failure the remaining columns are skipped, and the commit is reached only when
  // all were added; otherwise the rollback leaves the table as it was. SQLite accepts a NOT NULL
  // column on an existing table only with a non-null default, hence the blank.
  for (const QString& c : missing)
    ok = ok && db->Exec(QStringLiteral("ALTER TABLE vac_setup ADD COLUMN ") + Db_QuoteName(c) +
                            QStringLiteral(" TEXT COLLATE RTRIM NOT NULL DEFAULT ' '"),
                        {}, &e);
  if (ok) ok = db->Commit(&e);
  if (!ok) {
    db->Rollback();
    return false;
  }
  // Closed before the message box, so the database is not held open while the message waits for an
  // answer.
  db.reset();
  Ini_Put(QStringLiteral("alter.ini"), QStringLiteral("vac_setup"), QStringLiteral("jcode"), QStringLiteral("YES"));
  Msg_Box(QStringLiteral("백신 DATABASE에 [접종코드]컬럼을 성공적으로 추가하였습니다."), vbInformation, QStringLiteral("확인"));
  return true;
}

}  // namespace qel
