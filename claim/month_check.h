// The month a claim run works from against the month as it stands: the claim command notes the visit
// list's rows of the month and then copies the chart month into the claim folder; before the run says
// "완료!" the copy, the chart month and the visit list are compared inside one read of all three, and
// the statements the run stored are read back. A chart save or a settlement that landed while the run
// worked is then told with its visits, and the run's claim is not sent.
#pragma once
#include <QString>
#include <QStringList>
#include <map>
#include <set>
#include <vector>

namespace qel {

struct AskFiles;
class Spread;

// What the claim command copied for the run: the chart month, its copy and the visit list's rows of the
// month as they were read just before the copy (key -> the row's claim values).
struct AskMonthSeen {
  bool taken = false;
  QString yymm, chart, chartCopy, visitList;  // system paths
  bool listThere = false;
  std::map<QString, QString> listRows;
};
inline AskMonthSeen Ask_MonthSeen;

// The chart month copied into the claim folder ("ChtCopym"): the visit list's rows of the month noted
// first (a row changed after the note is told even when the copy caught it: never one missed), then
// the copy, which replaces an older one. False after the message (failMessage or the list's file and
// reason); Ask_MonthSeen is then not taken.
bool Ask_ChartCopy(const AskFiles& f, const QString& failMessage);

// The month's visits as a tab's claim list was opened: the first page of each visit with the values the
// list is made of (classes, insurer, co-payment kind, the amount over the claim limit, its diagnoses). A
// visit saved afterwards with another of these, or a new visit, is not in the list the run walks.
struct AskListBasis {
  bool taken = false;
  QString yymm;
  std::map<QString, QString> visits;  // page key -> values
};

// Notes the basis of a tab's list (the window keeps one a tab) from the claim folder's copy of the month
// just made for its Open. False with the file and the reason when the copy cannot be read (no basis).
bool Ask_ListOpened(const QString& yymm, AskListBasis* basis, QString* error);

// One visit that is not in the month as the run took it.
struct AskMonthChange {
  QString date, chartNo, name;
  QString what;  // "챠트", "상병", "접수", or "목록" (saved after the list was opened)
};

// Compares inside one read of the chart month, its claim-folder copy and the visit list: the order
// pages and diagnoses of the copy with the chart's, the visit list's rows of the month with the rows
// noted at the copy. True when they compared (changed empty: the month stands as the run took it);
// false with the file and the reason when they could not be read or compared.
// With a basis of the same month, the visits whose first page is not as the list was opened are added.
bool Ask_MonthCheck(const AskMonthSeen& seen, std::vector<AskMonthChange>* changed, QString* error,
                    const AskListBasis* basis = nullptr);

// The statements a run stored, read back from the work database: every list row whose statement key
// (column 49) the run set must be there with its page "01" and the amounts the list row shows (columns
// 7 Tot, 9 bu, 16 Cho). The lines of the rows that disagree ("n행 chart : why"); false with the reason
// when the work database cannot be read.
// Rows in `skip` (statements the run could not store, listed already) are passed over.
bool Ask_ReadBack(const QString& workDb, Spread& list, const std::set<int>& skip, QStringList* wrong, QString* error);

// The whole check of a run's end of claim month yymm, in the message the run shows instead of "완료!":
// empty when the month stands as the run took it and its statements read back as stored (no list: no
// read-back). The copy noted in Ask_MonthSeen is checked when it is of that month, and only once: the
// next run works from the next command's copy.
// basis: that of the list the run walks (compared when taken for the month).
QString Ask_MonthVerdict(const QString& yymm, const QString& workDb, Spread* list, const std::set<int>& skip = {},
                         const AskListBasis* basis = nullptr);

// The general EDI claim files the run wrote (Ask_Output), each read back and held against the work
// database and the list (ClaimFile_CheckEdi), or its general diskette files, each group's files read as
// one (ClaimFile_CheckDisk), in the message the run shows instead of "완료!": empty when
// every file agrees. Rows in `skip` are statements the run told already (not stored or not written).
QString Ask_FilesVerdict(const QString& workDb, Spread* list, const std::set<int>& skip);

}  // namespace qel
