// The pre-claim review run: the insured order pages of a period of one month, read from the claim
// folder's copies of the month's chart, prescription and fee databases, checked visit by visit and
// line by line (with a drug review a page); every finding goes through SimsaErr_Write.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>

class QWidget;

namespace qel {

struct DbError;

// The medical-aid approval comparison the run uses: Class_M3::M3_Compare(chart number, date, no
// claim date, 0) when unset (tests put a stand-in).
inline std::function<int(const QString& chartNo, const QString& ymd, DbError* err)> Simsa_M3Compare;

// The kind filter of the review window: 0 all, 1 health insurance and medical aid, 2 car
// insurance, 3 industrial accident.
inline int16_t Simsa_KindFilter = 0;

// The filter's condition on gb1 (" AND (...)", empty for 0).
QString Simsa_KindSql(int16_t kindFilter);

// Runs the review of from .. to (yyyymmdd, one month) with the kind filter. caption: the window
// whose title shows the progress (restored at every exit), or none. The month's live databases
// and Db_Chart are left as they were. False when the run ended early (a period over two months,
// a failed copy, a database of the walk that could not be opened or read: one message each).
bool Simsa_Run(const QString& from, const QString& to, int16_t kindFilter, QWidget* caption = nullptr);

// What the last run checked: the visits walked (their first pages) and the findings of the period
// stored in the month's review-error database afterwards (-1 when it could not be read).
struct SimsaRunCounts {
  int visits = 0;
  int findings = 0;
};
inline SimsaRunCounts Simsa_LastCounts;
// The counts as the end message states them.
QString Simsa_CountText(const SimsaRunCounts& c);

// The outside-prescription lines (mbr1 above 1) of a visit in the prescription database at path:
// 0 when the path is empty, the file is missing or it cannot be read; a lock is tried again up to
// 20 times.
int16_t PsSlip_Count(const QString& path, const QString& chartNo, const QString& ymd);

}  // namespace qel
