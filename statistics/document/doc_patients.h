// The document window's patient list: the patients with paid visits in a period (one row each, merged
// over the years the period touches), and the same list filled from the drug and fee window's
// per-patient usage grid. The rows are what the treatment-record prints read.
#pragma once
#include <QString>
#include <QVariantList>
#include <functional>
#include <optional>
#include <vector>

namespace qel {

class Spread;
struct TblPeriod;

// The patient grid SpTbl0: 1 "챠트번호", 2 "이    름", 3 "총내원일수", 4 "출력시작일", 5 "출력종료일"
// (yyyy-mm-dd), 6 "시작" and 7 "끝" (check cells), 8 "개인출력" (button "출  력").
inline constexpr int DocPat_Cols = 8;
void Doc_PatientGrid_Layout(Spread& grid);
// Appends a patient row (columns 1 and 2) and gives its number.
int Doc_PatientRow_Add(Spread& grid, const QString& chartNo, const QString& name);

// "yyyy-mm-dd" of a yyyymmdd text.
QString Doc_DateShown(const QString& ymd);

// One year's date range of a period: the year's visit list and the dates yyyymmdd within it.
struct DocYearRange {
  QString year, from, to;
};
// The years of a period from yyyymmdd to yyyymmdd in increasing order: the first from its date to
// 31 December, the years between whole, the last from 1 January; one range when both lie in one
// year; none when the first year lies after the last.
std::vector<DocYearRange> Doc_YearRanges(const QString& from, const QString& to);

// The search's filters: the chart number (trimmed; empty: every patient) and the values of the
// chosen list items (none: "ALL").
struct DocFilters {
  QString chartNo;
  std::optional<int> dept, room, cls, kind, special;
};

// Doc_Patient_Search: empties the grid and fills it from the visit lists of every year the period
// touches (a year without its database passed over). Start year after end year: shows "기간입력오류!
// 검색기간을 확인하세요." and leaves the grid empty (false).
bool Doc_Patient_Search(Spread& grid, const TblPeriod& period, const DocFilters& filters,
                        const std::function<void(int max, int value)>& progress = {});
// One year's patients with a paid visit (total price above 0) under the condition (its values
// bound in args) appended, or, when the period spans several years, merged into the row of the same
// chart number (count added, last date replaced). A year that cannot be read adds nothing further.
void Doc_Patient_Load(Spread& grid, const QString& dbPath, const QString& where, const QVariantList& args,
                      bool multiYear, const std::function<void(int max, int value)>& progress = {});

// The chart list of the usage patients: the per-patient usage grid (column 1 chart number, column 2
// name) sorted by chart number, then one list row per patient with the visits in the period from
// yyyymmdd to yyyymmdd counted over the years' visit lists (class cls when given; a year without
// database skipped): count, first and last visit. A patient without visits keeps a row with empty
// cells; a reversed period lists the patients without counts.
void Usage_ChartList_Fill(Spread& perPatient, Spread& list, const QString& from, const QString& to,
                          std::optional<int> cls, const std::function<void(int max, int value)>& progress = {});

}  // namespace qel
