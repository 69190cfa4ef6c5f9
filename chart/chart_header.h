// The chart window's visit header without the window: the patient rows of ChtSp(0), the
// open-patient globals, the caption text and the classification the header lists take from the
// patient record, the age with its sex sign, and the slot of five dated slots in effect on a date.
#pragma once
#include <QString>
#include <cstdint>

#include "core/records/record_layout.h"

namespace qel {

class Spread;

// The slot in effect on a date (yyyymmdd): the highest of 5 down to 1 whose start date read as a
// number is not after the date; 5 when none is.
int Slot_InEffect(const Rec_Array<QString, 1, 5>& starts, const QString& date);

// The list place of the department code in the first two characters of a text (55 is place 26);
// 0 for a code the list does not hold.
int16_t Dept_Index(const QString& text);

// What Chart_CaptionSet takes from the patient record for the window.
struct PatientHeader {
  QString name;     // Text1
  QString caption;  // the caption text after Chart_BaseCaption and one space
  // List places of ChtComBo(0), (2), (3) and (5).
  int16_t gb1 = 0, gb3 = 0, dept = 0, gb6 = 0;
};

// Reads person and personsub of the trimmed chart number; false (nothing changed) when the patient
// has no row. Otherwise fills column 2 of rows 1 to 8 of the patient grid, the open-patient
// globals (Cur_Tel, Cur_Jh .. Cur_JhBr, Cur_Jumin, Cur_Memo, Cur_DcRate, Cur_Gb2) and out, with the
// insurance slot in effect on visitDate (yyyymmdd).
bool Patient_HeaderRead(const QString& chartNo, const QString& visitDate, Spread& patientGrid, PatientHeader* out);

// The age at the visit date (yyyymmdd) by Age_Text with the sex sign of the seventh character of
// the registration number: status text (age + " ♂" / " ♀" / "") and caption ending ("♂)", "♀)"
// or ")"). "계산불능" (special case 3 or no birth date) carries no sign.
struct AgeSign {
  QString age, status, closing;
};
AgeSign Age_WithSign(const QString& visitDate, const QString& regNo, int16_t gb3);

}  // namespace qel
