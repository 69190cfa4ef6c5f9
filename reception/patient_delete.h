// The reception's patient deletion (Ctrl+Alt+F12): after three confirmations and the deletion
// password, the patient's visit rows and chart records (all since the data start date, or one
// month's) and then the patient record itself, each file in one transaction, the rows copied into
// the deletion archive first. What could not be deleted is reported by file.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class PersonForm;

// Copies the patient's person row into the deletion archive (patient database + "D.mdb") stamped
// with the deletion date (yyyymmdd) and time (hhmmss), this workstation and its address. True when
// copied, and also when the archive file does not exist (nothing to do) or the patient is not
// there; false when the archive exists and the copy failed (nothing copied).
bool Person_Archive_Deleted(const QString& personDb, const QString& chartNo, const QString& dymd, const QString& dtime);

// Copies the patient's list rows of a visit-list database (ymd from..to, or every row with to
// "all") into the archive's list table in one transaction, numbering them from runningNo + 1
// (runningNo is left on the last number). A failed try is tried again until the failures pass the
// count of setting 553; then a warning box names the error and the file. The same results as
// Person_Archive_Deleted.
bool List_Archive_Deleted(const QString& listDb, const QString& chartNo, const QString& from, const QString& to,
                          const QString& dymd, const QString& dtime, int& runningNo, const QString& kind);

// What a deletion run did: the files whose rows could not be archived or deleted (those rows
// stay), and whether the patient record went.
struct PatientDeleteResult {
  bool ran = false;  // every question answered to go on
  bool personDeleted = false;
  QStringList failedFiles;
};

// The deletion of the patient on screen (chart number, name, date box, outstanding amount).
// The visit and chart data go first, file by file, each archived and deleted in one transaction;
// the patient record goes last and only when every file was done, so that no visit is left
// without its patient. Ends with "삭제 완료", or with the list of files that failed.
PatientDeleteResult Patient_Delete(PersonForm& form);

}  // namespace qel
