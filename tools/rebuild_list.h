// The rebuild of the yearly visit lists from the billing slips of a period (the run of Frmrepair),
// kept free of widgets: the window hands it a snapshot of its inputs and shows what it reports.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

// The window's inputs, read once when a run starts.
struct RebuildOptions {
  QString chartPrefix = QStringLiteral("C:\\QEL\\DB\\CH");   // Textrepair(0)
  QString listPrefix = QStringLiteral("C:\\QEL\\DB\\LIST");  // Textrepair(1)
  QString startYmd, endYmd;  // yyyymmdd of Daterepair(0) and Daterepair(1)
  QString firstCode, lastCode;  // Maskrepair(0) and (1), trimmed; empty when blank
  bool applyPaySettings = true;  // Check1
  bool skipGeneral = false;      // Check2
  bool recalcExisting = false;   // Check6
  bool optionA = false;          // Check3: paid = share + non-covered
  bool optionB = true;           // Check4: paid = share
  bool keepGeneralPaid = false;  // Check5
};

// One month of the walk: the list database's year, the chart month and the day range (two-digit
// texts, compared as texts).
struct RebuildMonth {
  int year = 0, month = 0;
  QString first, last;
  bool operator==(const RebuildMonth&) const = default;
};

// The months of a period in order. A period whose end year is before its start year gives none
// (the window refuses it before a run).
std::vector<RebuildMonth> Rebuild_Months(const QString& startYmd, const QString& endYmd);

// A period the run refuses: its end year is before its start year.
bool Rebuild_PeriodReversed(const QString& startYmd, const QString& endYmd);

// The paid amount after the clinic's settings (Setup_Data 144 or 406 by the visit's class, 326 for
// general visits): the flat percentage first, then the rounding mode.
int32_t Paid_Adjust(int32_t amount, int16_t gb1);

// True when a run with these options works paid amounts out by the clinic's settings (Paid_Adjust):
// new rows with the payment settings applied, or existing rows recalculated by (a) or (b).
bool Rebuild_AdjustsPaid(const RebuildOptions& opt);

// What a run tells its window as it goes.
struct RebuildView {
  std::function<void(const QString&)> caption;  // the path of the chart month in work
  std::function<void(int)> progress;            // percent of the month's rows done
  std::function<void()> yield;                  // after every row: let the window repaint
};

// What a run did.
struct RebuildResult {
  int added = 0, rewritten = 0, failedRows = 0;
  // Months with slips whose rows could not be written ("2008년 04월"): the list database was held by
  // another program, or it was missing and could not be made from its template.
  QStringList monthsNotWritten;
  // The run was refused before its first month: it would work paid amounts out by settings that
  // could not be read (Setup_DataUnread), which would write them without the clinic's rounding.
  bool paidRefused = false;
};

// Walks the period month by month and gives every visit its list row (Rebuild_List without the
// window). Never shows a message; failures are in the result.
RebuildResult Rebuild_Run(const RebuildOptions& opt, const RebuildView& view = {});

}  // namespace qel
