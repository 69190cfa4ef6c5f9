// The automobile-insurance (자보) paper statements: inpatient and outpatient text pages of 84 lines
// (21 header lines, 57 body lines beside a 57-line item table, the footer), built whole from the
// claim window's statement grids and sent in one piece as the other text statements are.
#pragma once
#include <QByteArray>
#include <QString>

namespace qel {

class frmAskInf;

struct JaboArgs {
  QString no;       // Myungno: the statement number of the footer
  QString office;   // Officenm
  QString kulga;    // KulGa: the result code as the text of a whole number
  QString kigan;    // KiGan: start yyyymmdd followed by end yyyymmdd
  QString kigan2;   // KiGan2: admission date followed by the discharge date (inpatient only)
  QString chartNo;  // ChartNo
};

// The statement's text; empty when it has no body line. False in *ok (with the reason in *why) when
// a step failed: nothing of it is to be sent then.
QByteArray Jabo_Text(frmAskInf& w, bool inpatient, const JaboArgs& a, bool* ok = nullptr, QString* why = nullptr);

// Builds and sends one statement; a statement that cannot be built or sent is listed in the run's
// failures (row, chart number, reason) and nothing of it is printed.
void Jabo_Print(frmAskInf& w, bool inpatient, const JaboArgs& a);

}  // namespace qel
