// The dated databases of a year made as copies of their templates (each copy then brought to the
// current schema of its family), and the normalisation of missing and blank values of a database.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>

namespace qel {

enum class SchemaFamily : uint8_t;
struct DbError;

// The outcome of one template copy.
enum class TemplateCopy { Made, Exists, NoTemplate, Failed };

// Copies template + ".mdb" to copy + ".mdb" (paths without ".mdb") when the copy is missing, through
// the backup API, brings the new copy to the current schema of its family, and only then puts it at
// its path. An existing copy is not touched (Exists); a missing template gives NoTemplate; a failed
// copy or schema step gives Failed, and no file is left at the copy's path. A measurement copy
// (SchemaFamily::LabEtc, its name ending in a year) keeps only the template's records of that year.
TemplateCopy Template_Copy(const QString& templ, const QString& copy, SchemaFamily family);

// The yearly measurement file of the year of ymd (prefix: setting 38, without ".mdb"; the path with
// ".mdb" returned), made from the template when missing by Template_Copy: a copy of the measurement
// template keeps only its own year's records.
QString LabEtc_YearFile(const QString& prefix, const QString& ymd);

// The message of a template that is missing or cannot be copied (templ: path without ".mdb").
void Template_Message(const QString& templ);

// The year whose copies Year_Templates makes: from 21 December on, the coming year.
int Year_TemplatesTarget(const QDate& today);

// Makes the missing copies of this year and of the target year: the visit list (setting 28), the twelve chart months
// (setting 30), the other-laboratory values (setting 38) and the visit side-rows (setting 28 +
// "SUB"), each from its template beside it, and brings each new copy to the current schema. An
// existing copy is never touched. A missing template or a failed copy shows one message and stops.
// Returns false when a copy of an existing template or the schema of a new copy failed (worth
// another try at the next start); true otherwise, also after the missing-template message.
bool Year_Templates();
// The same copies for one year (also this year's, made when missing: a clinic installed after 20 December,
// or the demo's last month in the year before). False when one could not be made (its message shown);
// *retry then tells Year_Templates' result: true after a missing template, false after a failed copy.
bool Year_TemplatesFor(int year, bool* retry = nullptr);

// Replaces missing and blank values of every table of the database (path without ".mdb") by 0 in
// number columns and one blank in text columns; other columns (dates, currency, flags) stay. One
// transaction: a failing statement leaves the database as it was, and false with *err tells the
// caller (the file cannot be opened, is held by another workstation past the wait, or is damaged).
bool Db_NullToBlank(const QString& path, DbError* err = nullptr);

}  // namespace qel
