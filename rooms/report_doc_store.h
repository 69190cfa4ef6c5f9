// The reading-report document database of the report editor FrmReport (setting 331 + ".mdb"): the
// reports line by line (table report), the clinic's page layout of thirteen elements (ctltype) and
// the phrase list (selitem). Each call opens the file, works and closes it. A missing file makes
// every call a no-op: readers give nothing, writers store nothing and report no error.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariant>
#include <array>
#include <optional>
#include <vector>

namespace qel {

// The font of a report line or a page element.
struct ReportFont {
  QString name;
  double size = 0;
  bool italic = false, bold = false, underline = false, strike = false;
};

struct ReportLine {
  QString text;
  ReportFont font;
};

// One report as the editor holds it: block 0 the clinical lines, block 1 the finding lines.
struct ReportDoc {
  QString chartNo, date;  // date yyyymmdd
  QString count;          // the report-number box as typed; stored as its numeric value
  QString name, ageSex;
  std::array<std::vector<ReportLine>, 2> blocks;
};

// One stored row of a report, as Read_Report gives them (ordered by rno, rrow).
struct ReportRow {
  int rno = 0, rrow = 0;
  QString name, ageSex, date;
  ReportLine line;
};

// One entry of the report list.
struct ReportListEntry {
  QString date;  // yyyy-mm-dd
  QString chartNo, name, ageSex;
  int count = 0;
};

// One layout element (ctlno 0 to 12).
struct CtlType {
  int no = 0;
  QString text;
  int align = 0;  // panel code 0 to 8, or a cell's horizontal alignment 0 to 2
  ReportFont font;
};

// The database: setting 331 followed by ".mdb" ("" when the setting is empty).
QString Db_Report();
bool ReportDoc_Exists();
// Empty or blank (or null): one space; otherwise the text without trailing blanks.
QString chknull(const QVariant& value);

std::vector<ReportRow> Read_Report(const QString& chartNo, const QString& date, const QString& count);
// Stores the report in one write transaction: its lines replace the stored ones of the key (lines
// beyond the blocks' lengths stay). fresh: the number was offered, not loaded; when another
// workstation stored that number meanwhile the report takes the next free one. *savedCount gets the
// number stored. False and *err when nothing was stored (the stored report is then unchanged); true
// without storing when the file is missing.
bool Write_Report(const ReportDoc& doc, bool fresh, int* savedCount, QString* err);
bool Delete_Report(const QString& chartNo, const QString& date, const QString& count, QString* err = nullptr);
// The next free number of the chart number and date ("1" when none); nullopt when the file is missing.
std::optional<QString> Last_Report(const QString& chartNo, const QString& date);
// The list: every filter empty lists the reports of curChartNo only.
std::vector<ReportListEntry> Read_ReportList(const QString& dateFilter, const QString& chartFilter,
                                             const QString& nameFilter, const QString& curChartNo);

// Rows ordered by ctlno; nullopt when the file is missing.
std::optional<std::vector<CtlType>> Read_Ctltype();
// Replaces the layout with the thirteen rows in one transaction.
bool Write_Ctltype(const std::vector<CtlType>& rows, QString* err = nullptr);
// (sino, text without trailing blanks), ordered by sino.
std::vector<std::pair<int, QString>> Read_Selitem();
// Stores rows 1 to texts.size() (blank ones as " ") in one transaction; rows beyond stay.
bool Write_Selitem(const QStringList& texts, QString* err = nullptr);

}  // namespace qel
