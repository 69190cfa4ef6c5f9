// The statistics windows' lookups of one key at a time in the master tables: patients, fees with
// their dated prices, insurers, diseases, a patient's first diagnosis of a month and the health-life
// amount of a medical-aid approval. They share one result record, Tbl_Lookup: each lookup empties
// the fields it owns, seeks the trimmed key and copies the found row there; the other fields keep
// what earlier lookups left. Every call opens its database read-only and closes it before it returns.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <memory>

#include "core/currency.h"

namespace qel {

struct DbError;
class Database;

struct TblLookup {
  QString Code, Nm;
  int16_t Gb = 0;                       // insurer kind
  QString Id, Tel, Post, Addr1, Addr;   // patient
  QString Pnm5, Pid, Jhid5, Mm;
  QString Nmk5, Unit;                   // fee
  int16_t Br1 = 0, Br2 = 0, Br3 = 0, Br4 = 0;
  float Price1 = 0, Price2 = 0;
  QString Dos1, Day1, Jg1;
  QString Comp1, Comp2, Comp3, Comp4, Comp5;
};
inline TblLookup Tbl_Lookup;

// How many times a patient or fee lookup repeats a step that met another workstation's lock before it
// reports not found.
inline constexpr int Tbl_LockRepeats = 20;
// Test hook: called with the count (1 to 20) each time a lookup repeats a step after a lock.
inline std::function<void(int repeat)> Tbl_OnLockRetry;

// The patient of a chart number (person of Db_Person): Code, Id, Nm, Tel, Post, Addr1, Addr (addr1
// and addr2 joined by one blank), Pnm5, Pid, Jhid5, Mm. False when not found, when the lock outlasted
// the repeats or the read failed (*err tells which; fields copied before a failure keep their values).
bool Tbl_Person_Find(const QString& chartNo, DbError* err = nullptr);
// Tbl_Person_Find, kept only for a diving-disease patient: Mv begins with "잠수병" (its first six
// bytes, trimmed) and neither Mv nor Mm is blank; otherwise the patient's fields stay empty.
void Tbl_DiverPerson_Find(const QString& chartNo, DbError* err = nullptr);
// The fee of a code (medi of Db_Medi): Code, Nm (nme5), Nmk5, Unit, Br1 to Br4, Dos1, Day1, Jg1,
// Comp1 to Comp5, and on a date (yyyymmdd) Price1 and Price2 of the latest slot begun by then (a
// slot without a date counts as the earliest; points (Br4 1) are priced by ZX30 in force on the
// date, Price2 cut to whole won); prices 0 without a date or before every slot. Dos1 .. Comp5 are
// not emptied: a code not found leaves them as the previous lookup left them. False as above.
bool Tbl_Medi_Find(const QString& code, const QString& ymd, DbError* err = nullptr);
// The insurer of a code (johap of Db_Johap): Code, Nm and Gb. False when not found or the read failed.
bool Tbl_Johap_Find(const QString& code, DbError* err = nullptr);
// The disease of a code (dis of Db_Dis) by its code, else by the clinic's own code: Code is the code
// it was found by (code or mycode), Nm its Korean name. False when neither finds it or the read failed.
bool Tbl_DisName_Find(const QString& code, DbError* err = nullptr);
// The patient's first diagnosis of a month (dis of Tbl_DbChartPrefix + yymm): Code = code1,
// Nm = Nm1. Both stay empty when the month's database or the patient's row is missing.
void Tbl_MonthDis_Read(const QString& yymm, const QString& chartNo);
// The health-life amount claimed ("건강생활유지비청구액", cfhcDmdAmt) of the medical-aid approval of
// a visit (M3Approval.mdb of Tbl_DataFolder, chart number and visit date yyyymmdd); 0 without an
// approval, also when the read failed (*err then tells it).
Currency Tbl_M3HealthAmt_Read(const QString& chartNo, const QString& ymd, DbError* err = nullptr);

// A dated database a statistics run reads (a year's visit list, a month's charts), opened read-only.
// A file that is not there gives nullptr with *err empty: the run passes over it. A file that is
// there but cannot be read (damaged, held past the lock wait) gives nullptr with *err the message
// naming it and the reason: the run stops, since its totals would be short. The caller owns the result.
std::unique_ptr<Database> Tbl_RunDb_Open(const QString& path, QString* err);
// The message for a read of such a database that failed: its name and the database's reason.
QString Tbl_RunDb_Failed(const QString& path, const DbError& e);
// Shows a run's stop message (nothing when it is empty); returns whether one was shown.
bool Tbl_RunDb_Tell(const QString& err);

}  // namespace qel
