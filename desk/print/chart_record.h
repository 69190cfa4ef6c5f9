// The chart record (진료기록부) the desk prints when it settles a visit: one content, gathered once,
// laid out for each target (the four POS kinds of setting 199, the SRP-770 thermal record of
// setting 471, the general record on the Windows printer, the plain text record and the department
// copy). The layouts are pure functions of the content; the Record_Print* operations send them.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class Spread;

// One order line of the visit record as the record prints it.
struct RecordOrder {
  QString code, name;  // trimmed
  float dose = 0, days = 0;
  QString usage;       // the usage code as saved (the general record prints it)
  QString usageText;   // Record_UsageText of the line (the other targets print it)
  int16_t category = 0;  // fee category br1
};

// Everything the record prints, gathered when it prints.
struct RecordContent {
  QString ChartNo, VisitDate, Name;  // chart number (trimmed), yyyymmdd, patient name (trimmed)
  // The chart's header lists: texts ("NN.name") and the special case's list index.
  QString ClassText, ConsultText, SpecialText;
  int16_t SpecialCase = 0;
  // Diagnoses with a non-empty code, in grid order (code, name).
  QStringList DisCodes, DisNames;
  // Patient: resident number, insurer code, insured person, card number, telephone, memo, age text.
  QString Jumin, Insurer, InsuredName, CardNo, Tel, Memo, AgeText;
  QStringList Symptoms;  // the non-empty symptom lines, trimmed, in order
  std::vector<RecordOrder> Orders;  // up to the first line with an empty code
  float Received = 0;
  int32_t Balance = 0;  // outstanding balance (0 without setting 290)
  int16_t OrderNo = 0;  // the visit's order number of the day
  QString IssueDate, IssueSeq;  // prescription panel MaskCb(0), MaskCb(1)
  bool PosReceipt = false;      // the POS receipt box is ticked (the feed is shorter then)
  QString BasicName, BasicValue;  // the basic exam (line B), empty when none
  // The left/right exam table: headings, first and second row values of the taken columns.
  QStringList ExamHeads, ExamFirst, ExamSecond;
  QString Time;  // "HH:MM" at print time
};

// The record's sources beside the settlement window's values: the symptoms of Rec_Present, the order
// lines of ChartTemp entry 1 with their usage texts, the basic exam, the exam table of the exam
// grid (PersonSpread(3), may be null) and the time. The caller has filled the other fields.
void Record_Gather(RecordContent& c, const Spread* examGrid);

// The basic-exam value of setting 335 (1 to 20) for the patient: the newest "기" row of labetc with
// that item filled; empty when none, when 335 is not 1 to 20 or the database cannot be read.
QString Record_BasicExam(const QString& chartNo, const QString& visitDate);
// The usage column of an order line: the usage code, or for a "VAC" code the vaccination site
// (registry link of setting 451, else "좌측", "우측", "기타" and c:\qel\vacmemo.ini).
QString Record_UsageText(const QString& usage, const QString& orderCode, const QString& chartNo);
// The exam table's columns of the visit date in the exam grid (row 0 headings, column 1 the date).
void Record_ExamTable(const Spread& grid, const QString& visitDate, RecordContent& c);

// The layouts. kind: the first character of setting 199 ('1' ESC/POS, '3' SO, else the default).
QByteArray Record_PosBytes(const RecordContent& c, QChar kind);
QByteArray Record_PlainBytes(const RecordContent& c);
// The department copy: empty when setting 374 or 375 is empty or no line has a listed category.
QByteArray Record_DeptBytes(const RecordContent& c);
PageDocument Record_DriverDocument(const RecordContent& c);
PageDocument Record_GeneralDocument(const RecordContent& c);

// The thermal record's lines: text, style ("" plain, "B" large, "C" order line; an order line keeps
// its five fields in fields).
struct ThermalLine {
  QString text, style;
  QStringList fields;
};
void Thermal_AddLine(std::vector<ThermalLine>& lines, const QString& text, const QString& style,
                     const QStringList& fields = {});
std::vector<ThermalLine> Record_ThermalLines(const RecordContent& c);
// The SRP-770 commands of the lines, built in the command buffer (Srp_Buf, Srp_Count); false when the
// buffer refused a part.
bool Record_ThermalCommands(const std::vector<ThermalLine>& lines);

// The prints. Each prints nothing when the leading number of setting 140 is 5 (the department copy
// excepted). False after a Korean message when the port or printer failed; the thermal printer
// missing is told and counts as done.
bool Record_PrintPos(const RecordContent& c, const QString& port);
bool Record_PrintGeneral(const RecordContent& c);
bool Record_PrintPlain(const RecordContent& c);
bool Record_PrintDept(const RecordContent& c);

}  // namespace qel
