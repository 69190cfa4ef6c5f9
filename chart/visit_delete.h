// Deleting the visit open in the chart window: its visit-list row (archived first) and dBASE
// mirror row, its order pages, symptom text and dated diagnoses, on request the standing diagnosis
// list and the laboratory results, its prescriptions, its side-row mark and its itemised amounts
// (plain and monthly files). Every file is opened before anything is
// deleted, and the rows of all files go in one transaction over the attached files: the visit is
// whole or gone. The mirror row follows once the transaction is committed.
#pragma once
#include <QString>
#include <QStringList>
#include <vector>

namespace qel {

class Spread;

// What the deletion reads of the chart window.
struct VisitDeleteInput {
  QString chartNo;          // ChtMask(0), trimmed
  QString date;             // ChtMask(1), yyyymmdd
  int gb1 = 0, gb3 = 0, gb6 = 0;
  QStringList visitDates;   // PersonSpread(4) column 1 up to the first blank row
  bool labMarked = false;   // a row of HotLabSp holds results of the visit (colour 33023 in column 5)
};

// What a deletion did.
struct VisitDeleteResult {
  bool ran = false;         // not stopped before deleting
  QStringList failedFiles;  // files whose rows could not be deleted (their rows stay: on a failed
                            // transaction every file of it, nothing deleted)
};

// Deletes the visit (questions: outstanding amounts, the standing diagnosis list, laboratory
// results). Stops with "<path> 데이타베이스 확인" and deletes nothing when the visit list or the
// chart database cannot be opened. Failures of a file are named at the end.
VisitDeleteResult Visit_Delete(const VisitDeleteInput& in);

// The delete password of setting 420 asked in a masked box (title "암호"); true when setting 420 is
// empty or the typed text matches it (trimmed, upper-cased; the setting may hold its hash).
bool DeletePassword_Ok(QWidget* parent);

}  // namespace qel
