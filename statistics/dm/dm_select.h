// The direct-mail selections: patients picked from the patient master by postal area or birth date,
// babies of a 100th day or first birthday, appointments and recorded vaccinations falling due, the
// built-in vaccination schedule, and diagnoses, orders or visits of a period. Each gives the rows of
// the direct-mail grid; every typed value reaches the queries bound.
#pragma once
#include <QDate>
#include <QString>
#include <QStringList>
#include <functional>
#include <vector>

namespace qel {

// One row of the direct-mail grid (columns 1 to 6).
struct DmRow {
  QString code, nm, tel, post, addr, memo;
};

// How a selection ended: Stopped leaves the grid as it was (incomplete input), Listed gave rows (or
// none), PeriodError ("기간입력오류!") and NoCodes ("검색할 상병코드를 입력하세요.") after emptying it.
enum class DmOutcome { Listed, Stopped, PeriodError, NoCodes };

struct DmResult {
  DmOutcome outcome = DmOutcome::Listed;
  std::vector<DmRow> rows;
  bool tooMany = false;  // more entries checked than a query takes: the first ones were used
};

using DmProgress = std::function<void(int max, int value)>;

// The birth date of a resident number (yymmdd and the century of the seventh character); invalid
// when the number is too short or no date.
QDate Dm_BirthDate(const QString& id);

// Postal area: a range of two six-digit codes, or the checked codes (the first 40).
DmResult Dm_Select_Area(bool range, const QString& from, const QString& to, const QStringList& checked, int dept,
                        const DmProgress& progress = {});
// Birthdays: a month-day range (mmdd; either blank: every day) or the checked month-days, and the age
// window "aabb" (blank: none) on the given day.
DmResult Dm_Select_Birthday(bool range, const QString& from, const QString& to, const QStringList& checked,
                            const QString& ages, int dept, const QDate& today, const DmProgress& progress = {});
// Babies whose 100th day falls on the month-days of the given year, with their greeting.
DmResult Dm_Select_Day100(bool range, const QString& from, const QString& to, const QStringList& checked, int dept,
                          int year, const DmProgress& progress = {});
// Babies whose first birthday falls on the month-days (born in the year before the given one).
DmResult Dm_Select_FirstBirthday(bool range, const QString& from, const QString& to, const QStringList& checked,
                                 int dept, int year, const DmProgress& progress = {});
// Appointments of a period (yyyymmdd), of every text or of the checked ones (the first 38).
DmResult Dm_Select_Reserve(const QString& from, const QString& to, bool allTexts, const QStringList& checked, int dept,
                           const DmProgress& progress = {});
// Recorded vaccinations whose first due dose not given falls in the period.
DmResult Dm_Select_VacDue(const QString& from, const QString& to, const DmProgress& progress = {});

// The schedule options of the vaccination tab.
struct DmSchedule {
  bool hepatitis238 = false;  // "간염 2,3,8"
  bool measles = false;       // "홍역유행"
  bool japanese = false;      // "일본뇌염유행"
};
// The two schedule tables: the standard one (15 entries) and the epidemic one (22).
QStringList Dm_StandardTable(const DmSchedule& s);
QStringList Dm_EpidemicTable(const DmSchedule& s);
// Reminders of the schedule for the months of the period, for children born in the twenty years up
// to it (ages in months counted from full birth dates).
DmResult Dm_Select_VacTable(const QString& from, const QString& to, const DmSchedule& s, const DmProgress& progress = {});

// The months (yyyymm) of a period and each one's day window; false for a reversed period.
struct DmMonth {
  QString yyyymm, first, last;  // first and last yyyymmdd of the window
};
bool Dm_Months(const QString& from, const QString& to, std::vector<DmMonth>* months);
// Whether the month's chart database (of start's yymm) holds a page of the patient from start to end.
bool Dm_Slip_Exists(const QString& chartNo, const QString& start, const QString& end);
// Patients with one of the checked diagnosis codes (position 0 all, 1 main, 2 the others) in the
// period, who visited within the month's window; one row each.
DmResult Dm_Select_Disease(const QString& from, const QString& to, int position, const QStringList& checked,
                           const DmProgress& progress = {});
// Patients with one of the checked order codes in the period; one row each. Stopped without codes.
DmResult Dm_Select_Orders(const QString& from, const QString& to, const QStringList& checked, int dept,
                          const DmProgress& progress = {});
// Visits of the period (one row per patient within one month, one per visit across months), with the
// patient's memo.
DmResult Dm_Select_Visits(const QString& from, const QString& to, int dept, const DmProgress& progress = {});

}  // namespace qel
