// Maintenance of the database files of the data folder, without widgets: the families of files by
// their path settings, the files a family finds, repair, compaction with a backup copy, and the
// creation of a year's dated files from their templates. The settings window's two maintenance tabs
// are built on it.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/db/database.h"

namespace qel {

// How long a maintenance step waits for another workstation's lock before it fails (ms).
inline int Maint_BusyMs = 5000;

// The settings files that exist: "00.Setup", then "01.Setup2" ... "09.Setup10" for each
// "c:\qel\setup<i>.mdb" present. The leading number + 2 is the settings grid column of the file.
QStringList Maint_SetupItems();
// The family list of the repair tab, by the code of the family's path setting ("00.All",
// "01.All(*.mdb)", "02.SETUP", "20.우편번호", ... "350.처방전").
QStringList Maint_FamilyItems();
// The family list of the creation tab: "00.All", "28.대기자", "30.챠트", "38.기타검사".
QStringList Maint_YearKindItems();
// The years of the creation tab around the current one (ten before, five after), each "yyyy 년".
QStringList Maint_YearItems(int currentYear);
// True for the families whose files carry a year or a month in their name (the prefix + "*.mdb").
bool Maint_FamilyDated(int code);

// The files of a family item as system paths (folder of the setting + file name on disk), sorted
// by path, each once. valueOf(code) is the trimmed path setting of the chosen settings file.
QStringList Maint_FoundFiles(const QString& familyItem, const std::function<QString(int)>& valueOf);

// Repairs a database file: every index rebuilt, then the engine's integrity check and a read of every
// table to its last row. A file whose rows all read but which is still damaged (an index that cannot
// be rebuilt in place) is made again from its rows, checked and put back through the backup API.
// Returns the errors the engine reported, one per problem, and one for each table that does not read
// whole, named also in *unreadTables; such a file is left as it is (no row is given up). Empty: the
// file is sound and reads whole.
std::vector<DbError> Db_Repair(const QString& path, QStringList* unreadTables = nullptr);

enum class CompactResult { Skipped, Done, Failed };
// Compacts the database (path with ".mdb") into the backup copy backupFolder + "\" + name and puts
// the compacted content back into the database. The compaction goes to a new file, which is checked
// (integrity and the row count of every table) before it replaces an older backup copy; the
// database is then rewritten from the backup copy through the backup API, in one transaction of
// the engine, so that another workstation's open connection sees either the old or the new content.
// Skipped when the folder is empty. Failed with err: the database is as it was (an older backup copy
// too, unless the new copy had already replaced it).
CompactResult Db_CompactBackup(const QString& path, const QString& name, const QString& backupFolder,
                               DbError* err = nullptr);

// The creation tab's choices.
enum class YearKind { All, List, Chart, LabEtc };
// Copies the missing dated files of the year from their templates (settings 28, 30 and 38 as
// given): the visit list, its log, the twelve chart months, the other-laboratory values and the
// visit side-rows; each new copy is brought to the current schema of its family and an existing
// file is never touched. A missing template or a failed copy shows the template message and stops
// (copies made stay): false. True when every file is there, after the message "자료 생성 완료".
bool Year_Create(YearKind kind, int year, const QString& s28, const QString& s30, const QString& s38);

}  // namespace qel
