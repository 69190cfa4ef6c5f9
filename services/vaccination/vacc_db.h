// The registry-link database local_vacc_db.mdb beside the vaccine database (setting 44): where it
// lies, its copy-in from the install folder's template, the registry patient row, the key of a
// registry vaccination row, the registry's kind lists, the one-off registry columns of vac_setup and
// the internet check. Every call opens the file, does its work and closes it again.
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace qel {

class Database;
struct DbError;

// One row of tpatient, every column a trimmed text (empty when cleared).
struct TPatientRecord {
  QString code, pperid, pname, hperid, hname, rela, ptelno1, ptelno2, ptelno3, plno, padd1, padd3, email,
      write_gcode, write_id, mphone1, mphone2, mphone3, hospi_name, babygubun, birthday, last_update,
      pinfousedyon, aname, Doctor_Name;
};
inline TPatientRecord Rec_TPatient;
void Clear_TPatient();
// The columns of tpatient in their order, and a row's values in the same order.
QStringList TPatient_Columns();
QStringList TPatient_Values(const TPatientRecord& row);

// The template the registry link installs on each workstation.
inline const QString VaccDb_Template = QStringLiteral("c:\\qel\\db\\local_vacc_db.mdb");
// The folder of setting 44 followed by "\local_vacc_db.mdb", built from the setting at each call;
// "" when setting 44 is empty.
QString VaccDb_Path();

// The check behind the hook VaccDb_Check: true when the file is there; a missing file is copied in
// from the template (database backup, never over an existing file) without a message. False, after
// the message that the registry link is not installed (or that the copy failed), when it cannot be had.
bool VaccDb_CheckFile();

// Opens the file (shared; read-only unless write). nullptr and err filled when it is missing.
std::unique_ptr<Database> VaccDb_Open(bool write, DbError* err = nullptr);

// Reads the chart number's tpatient row into Rec_TPatient (cleared first); false when there is none
// or the file cannot be read.
bool TPatient_Read(const QString& chartNo);

// The key of a ttpreven row: chart number, "^", the vaccine's set-up key, "^", the dose number.
QString TPreven_Key(const QString& chartNo, const QString& setupKey, int dose);

// The registry's vaccine kinds of pckind in order of vcncod, vcncodsub: names "nn.<vcnnam>" and
// codes "nn.<vcncod>", n counting from 1. Both empty when the file or table is missing.
struct VaccKindLists {
  QStringList names, codes;
};
VaccKindLists VaccKind_Load();
// The rows of PCINJCTIME for the kind code (its dose names); 0 when none or unreadable.
int VaccKind_DoseCount(const QString& kindCode);
// The registry kind code of a vac_setup Jcode: the text from its fourth character, trimmed.
QString VaccKind_OfJcode(const QString& jcode);

// Adds to vac_setup of the vaccine database whichever of jcode, vacode and lotno it lacks (text, one
// space by default), in one transaction, and then marks alter.ini [vac_setup] jcode "YES" and says so.
// A database that has all three is left alone without a word, whatever the flag says; a missing
// database or a failure is silent (tried again at the next start). True when columns were added.
bool VacSetup_AddColumns();

}  // namespace qel
