// Chart-cover printing: the patient's personal data printed onto the paper chart ("진료기록부")
// in the mode of setting 169 (the print window's template, the clinic's own positions, three
// fixed layouts, the form grid), or through the clinic's report layout "jinryo"; and the ruler
// page of the print-position panel. Works on what the reception window shows, given as data.
#pragma once
#include <QString>
#include <array>

#include "platform/print/page_printer.h"
#include "platform/print/report_layout.h"

namespace qel {

class Spread;

// The reception window's values at the moment of printing.
struct ChartCoverInput {
  QString chartNo;        // PersonMask(0)
  QString name;           // PersonText(0)
  QString juminNo;        // PersonMask(2), the 13 characters without the dash
  QString age;            // status bar panel 3
  QString phone;          // PersonText(1)
  QString zip;            // PersonMask(3)
  QString address1;       // PersonText(2)
  QString address2;       // PersonText(3)
  std::array<QString, 7> insRow;  // insurance grid PersonSpread(0) row 5, columns 1 to 6
  QString note;           // PersonText(4) "전달"
  QString memo;           // PersonText(5)
  QString receptionDate;  // reception date box, yyyymmdd
  QString insClass, dept, special, regClass;  // chosen entries of PersonCombo(0) to (3)
  QString mobile;         // PersonText(8)
  QString email;          // PersonText(9)
};

// The 23 printed fields, 1-based (index 0 unused); field 4 is "남", "여" or "".
using ChartCoverFields = std::array<QString, 24>;
ChartCoverFields ChartCover_Fields(const ChartCoverInput& in);
// The captions of the 23 fields ("챠트번호" .. "E-Mail"), 1-based.
const std::array<QString, 24>& ChartCover_Captions();

// The page of the modes "YES-OLD", "YES-0", "YES-1" and "YES-2" (printSet: SpChtPrintSet, read
// by "YES-OLD"). False for any other mode, the document untouched.
bool ChartCover_Page(const QString& mode, const ChartCoverInput& in, const Spread& printSet, PageDocument* doc);
// The hidden form grid Spchtprint of "YES-FRM" ("환자진료챠트"), empty, and filled for a patient.
void Spchtprint_Design(Spread& grid);
void Spchtprint_Fill(Spread& grid, const ChartCoverInput& in);
// The name/value pairs of the report "jinryo"; "성별" only when character 7 is a digit.
ReportFields ChartCover_ReportFields(const ChartCoverInput& in);

// The report path the reception prints the chart cover with.
inline const QString kJinryoRpt = QStringLiteral("C:\\Qel\\RPT\\jinryo.rpt");

// The printer of the workstation: the default printer the settings selected (win.ini).
PrinterChoice ChartCover_Printer();

// Asks "진료기록부에 신상을 출력 할까요?" and prints in the mode of setting 169; any other value
// of the setting does nothing and asks nothing. A printer error is shown to the receptionist.
// True when a page went to the printer.
bool ChartCover_Print(const ChartCoverInput& in, const Spread& printSet);
// The same question, then the report layout filled with the fields. True when printed.
bool ChartCover_Report(const ChartCoverInput& in);

// The ruler page of "시험출력": the 90-character digit line and the numbers 1 to 63, one a line.
PageDocument ChartCover_RulerPage();
// Prints it; a printer error is shown. True when printed.
bool ChartCover_TestPrint();

// Texts formatted as the system's Format does with "&" places ("&&&&&&-&&&&&&&"): the places are
// filled from the right, literals kept.
QString Format_Amp(const QString& text, const QString& pattern);

}  // namespace qel
