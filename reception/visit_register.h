// The reception's registration of a visit ("접수Ins" and the patient-only save F7), the change
// handling of the reception window's patient grids, and the support-programme checks that the
// registration, the recalculation and the refund of checked visits run first.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace qel {

class PersonForm;
class Spread;

// The eligibility answer of the day read at a registration ("NULL" when there is none); emptied
// first by every registration.
inline QString M2_Sbrdn;

// Registers the patient on screen for the date box: checks, saves the patient when changed, writes
// the audit row and the day's visit row, refreshes the waiting lists and tells the stations, then
// offers the follow-ups. Stops with nothing further written at the first refused check, and when
// the patient, its side table or the visit row cannot be saved (or read).
void Visit_Registration(PersonForm& form);

// F7: checks and saves the patient on screen without registering a visit.
void Person_SaveOnly(PersonForm& form);

// The date box before anything is written: empty, or a calendar date (yyyymmdd); with forVisit also
// a date whose year has its visit list. False after a Korean message, the focus in the date box.
bool ReceptionDate_Check(PersonForm& form, bool forVisit);

// The width of the patient record's name (Nm, bytes of code page 949).
inline constexpr int16_t kPersonNameWidth = 12;
// The name box before anything is written: a name longer than the patient record's name field is
// refused with a message naming the box and its width, the focus in the name box (false).
bool PersonName_Check(PersonForm& form);

// The qualification dates of the insurance rows before they are sorted: a typed row without its full
// date (the sort would empty it) or a full date that is no calendar day. False after a Korean message
// naming the row, the date cell of that row active and the focus in the insurance grid.
bool InsuranceDates_Check(PersonForm& form);

// The patient save shared by both (when the patient's data changed): Person_FromScreen, then person
// and personsub (a new patient through Person_SaveNew: inserted only while its chart number is free,
// the next free serial number otherwise, the receptionist told), then the family and the insurer.
// A new patient stored once by this entry (Person_SavedCode) is updated by every later save, never
// inserted again. False when it stopped: a name or chart number is empty, the number is taken, or a
// save failed (its message has been shown).
bool Person_SaveChanged(PersonForm& form);

// The Change event of PersonSpread(index) at (col, row).
void PersonSpread_Change(PersonForm& form, int index, int col, int row);

// The support-programme check of the registration kind PersonCombo(5) on the date box, the
// insurance class and the visit kind. True: pass; false: its message has been shown.
bool SupportProg_Check(PersonForm& form);
// The message of the first failing check for programme gb6 (2 or 3) with the date (yyyymmdd),
// class gb1 and kind gb3; "" when every check passes or the kind is no programme. The text is as
// stored, with "[]" for the line breaks.
QString SupportProg_Message(int16_t gb6, const QString& ymd, int16_t gb1, int16_t gb3);

// Whether row r of the visits-and-payments grid qualifies for a recalculation or refund: a full
// date, checked, and class "0" unless a programme run is on.
bool Recalc_Row(const Spread& grid, int row, bool programmeRun);
// The qualifying rows from row 1 down to the first row without a date.
std::vector<int> Recalc_Rows(const Spread& grid, bool programmeRun);

}  // namespace qel
