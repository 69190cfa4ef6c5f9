// The treatment record of a visit on the clinic's receipt or record printer: the record gathered per
// slip page from the patient, chart, visit-list, prescription, approval and other-laboratory databases,
// and its writers: three port layouts (bytes in code page 949), a page on the Windows printer, and a
// label program for the SRP-770 label printer.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <utility>
#include <vector>

namespace qel {

class FrmTbl1;
class PageDocument;
struct TblPeriod;

// One order line of a record.
struct PosOrder {
  QString code, nm, dos, day, yb;
  int bun = 0;
};

// The record handed to the writers (texts trimmed).
struct PosRecord {
  QString ymd, chartNo, nm, johap, pnm, bohoSung, jumin, age;
  int gb1 = 0, gb2 = 0, gb3 = 0;
  QString tel, memo;
  std::vector<PosOrder> orders;
  QStringList symptoms;
  std::vector<std::pair<QString, QString>> diagnoses;
  int orderNo = 0;
  double paid = 0, unpaid = 0;
  QString time, psDate, psSeq, approvalNo, tjCode;
  QString basicLabel, basicValue;  // the basic-examination item of setting 335 and its value
};

// The usage text of an order line: "VAC" + n as the vaccination site (1 "좌측", 2 "우측", 3 "기타", 4 on
// the lines of vacmemo.ini, 0 empty), any other code as it stands.
QString Vac_UsageText(const QString& yb);

// The record's writer: 0 to 3 (setting 199's first digit), 4 the SRP-770 (setting 471 names an
// installed printer: *device gets its name), -1 none of them.
int Pos_RecordMode(QString* device);

// The records of the patient grid's marked range over the search period, in order (a patient missing
// from person is passed over). classPos is the position of the class list (above 6: diagnosis kind "02").
std::vector<PosRecord> Pos_Records(const FrmTbl1& w, const TblPeriod& search, int classPos);

// The record's bytes for port modes 0, 1 and 3.
QByteArray Pos_RecordBytes(const PosRecord& r, int mode);
// The record as one page of the Windows printer (mode 2).
PageDocument Pos_RecordPage(const PosRecord& r);
// The record's lines for the label printer with their style ("B", "C" or "").
std::vector<std::pair<QString, QString>> Pos_LabelLines(const PosRecord& r);
// The label program of the lines in the SRP-770 command buffer (Srp_Buf, Srp_Count).
void Pos_LabelProgram(const std::vector<std::pair<QString, QString>>& lines);

// Prints the treatment record of every visit of the marked patients (the "POS" print of tab 0).
void ChartRec_PosPrint(FrmTbl1& w);

}  // namespace qel
