// The treatment record (챠트) of one patient over a period as the document window prints it on the
// page printer: what is read (patient, past history, the diagnoses of each month, every visit with
// its insurance data, examinations, laboratory results, orders and symptoms), the record laid out as
// rows of the sixteen-column template Spread1 with its text styles and frames, and the print run
// over the patient grid, one print job per patient.
#pragma once
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

#include "platform/print/grid_print.h"
#include "statistics/frame/tbl_setup.h"

namespace qel {

class Spread;

// The record options (Check1(0) to Check1(5)) and the full print switch GenSw.
struct DocRecordOptions {
  bool basic = true;    // "기초검사"
  bool sides = true;    // "좌우검사"
  bool lab = true;      // "일반검사"
  bool psNo = true;     // "처방전교부번호"
  bool disDate = true;  // "병명개시일"
  bool confirm = true;  // "진료확인번호"
  bool full = false;    // GenSw: every order line
};

struct DocDiag {
  QString code, name, date;
};
struct DocDiagBlock {
  QString month;  // yyyy-mm
  std::vector<DocDiag> diags;
};
// One examination row: its kind ("기", "좌", "우") and one or two groups of (caption, value).
struct DocExam {
  QString kind;
  std::vector<std::vector<std::pair<QString, QString>>> groups;
};
struct DocLabLine {
  bool group = false;
  QString name, result;
};
struct DocOrder {
  QString code, name, dos, day, yb;
};
struct DocVisit {
  QString ymd, heading;
  QString johap, johapName, bohoSung;
  QString classText, kindText, caseText;
  QString psLine, confirmLine;
  std::vector<DocExam> exams;
  std::vector<DocLabLine> labs;
  std::vector<std::vector<DocOrder>> pages;  // the printed order lines of each page
  QStringList symptoms;
};
struct DocMonth {
  QString month;  // yyyy-mm
  std::vector<DocDiagBlock> blocks;  // the DisDay block, then the dis block, as far as there are rows
  std::vector<DocVisit> visits;
};
struct DocRecord {
  bool found = false;  // the patient is in person
  QString chartNo, name, regDate, id, guardian, tel, address;
  QStringList history;
  std::vector<DocMonth> months;
  // Something to print: a history line, a diagnosis block or a visit.
  bool HasContent() const;
};

// The record of a patient: chart number, print period from and to (yyyymmdd), the months of the
// search period, the DisDay dates (the window's period pickers, yyyymmdd). A month without its chart
// database adds nothing; a missing prescription or approval database leaves its line out.
DocRecord ChartRecord_Read(const QString& chartNo, const QString& from, const QString& to, const TblPeriod& search,
                           const QString& disFrom, const QString& disTo, const DocRecordOptions& options);

// The months of a search period as yyyymm, from its first to its last month; none when reversed.
QStringList Doc_SearchMonths(const TblPeriod& search);

// The record laid out below the template rows of the sheet (reset to them before); the frames go to
// *frames. The last row is always an empty row that the print leaves out.
void ChartRecord_Layout(const DocRecord& record, const DocRecordOptions& options, Spread& sheet,
                        std::vector<GridFrame>* frames);

// The rows a print takes: row 0 the marked range (start mark or row 1 to end mark or the last row),
// any other row alone. first > last (nothing) when the marks are reversed or the grid is empty.
std::pair<int, int> Doc_Record_Rows(const Spread& grid, int row);

// What the print takes from the window.
struct DocPrintInput {
  TblPeriod search;         // the period of the last "열  기"
  QString disFrom, disTo;   // the period pickers now, yyyymmdd
  DocRecordOptions options;
};

// Prints the treatment records of the rows of the patient grid SpTbl0 (Doc_Record_Rows) on the
// statistics printer, one job per patient with content; a patient missing from person or without
// content gets none. A print period that is no date skips the patient with a message naming the row;
// a missing template or a printer's refusal is named in a message and ends the run. The records printed.
int Doc_Record_Print(const Spread& grid, int row, const DocPrintInput& input);

}  // namespace qel
