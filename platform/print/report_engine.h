// The report engine of the print host (the system's report control): a report file is one of our
// layouts (report_layout.h), read from the report path itself or from its layout file beside it;
// formulas are set by name as plain values (never as formula text), and each print run draws the
// layout with the formulas of the moment as one page on the default printer, one copy.
#pragma once
#include <QMap>
#include <QString>
#include <vector>

#include "platform/print/page_printer.h"
#include "platform/print/report_layout.h"

namespace qel {

class ReportEngine {
 public:
  // Selects the report. False with *err (Korean, naming the file) when it is missing or not a
  // layout; the formulas are kept.
  bool SetReportFileName(const QString& rptPath, QString* err);
  // A formula by name; "" clears it.
  void SetFormula(const QString& name, const QString& value);
  // Every formula empty (the names stay listed).
  void ClearFormulas();
  // The printer the next prints go to (empty: the default printer).
  void SetPrinter(const PrinterChoice& printer) { printer_ = printer; }
  // One page of the formulas on the chosen printer. False with *err when no report is selected
  // or the printer refused the job.
  bool PrintOut(QString* err);
  // The formula maps of the pages printed so far (what the report showed), in order.
  const std::vector<QMap<QString, QString>>& Printed() const { return printed_; }
  // The page as drawn (no printing).
  PageDocument PageOf(const QMap<QString, QString>& formulas) const;

 private:
  QString path_;
  ReportLayout layout_;
  bool loaded_ = false;
  PrinterChoice printer_;
  QMap<QString, QString> formulas_;
  std::vector<QMap<QString, QString>> printed_;
};

}  // namespace qel
