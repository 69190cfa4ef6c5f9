// The patient's side lists that the reception window shows beside the record: the family list, the
// visits and payments, the measurement and eye-exam rows and their column titles. Each fills a grid
// model and only reads the databases.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class Spread;

// Fills the family grid with the patients whose Pid equals the trimmed key, ordered by resident
// number: name, resident number and chart number (a dash after the sixth character when longer),
// relation (fm5) as list item, Mv, Mm, registration date (today when empty). Ten empty rows follow.
// An empty key leaves the grid as it is; a database that cannot be read leaves it emptied.
void Family_List_Load(Spread& grid, const QString& key);

// Fills the visits-and-payments grid with the patient's visits from the yearly visit lists (year of
// setting 19 to this year), oldest first; twenty empty rows follow. reception: column 23 receives
// the support amount of visits from 2008-04-01. screenGuard: visits marked tn4 = 1 are left out.
// Db_List is left on the current year's file. A failing file is read again up to setting 553 times
// and then reported in a warning box; the rows read so far stay. Returns the date of the last visit
// ("yyyy-mm-dd", "" when none).
QString VisitPay_History_Load(Spread& grid, const QString& chartNo, bool reception, bool screenGuard = false);

// Fills an exam grid with the patient's rows of one kind from table labetc: kind "기" the basic
// rows, any other kind the left and right pairs; then today's entry row (basic) or pair, whose
// column 3 becomes the active cell, and fifty empty rows. A file that cannot be read adds nothing.
// The records read are what this desk knows the patient's rows of that kind hold (LabEtc_Row_Write).
// When the day's next number would pass 99 no entry row is added.
void LabEtc_List_Load(Spread& grid, const QString& kind, const QString& chartNo);

// What a row write did: written (or nothing to do), failed (the file could not be opened or read,
// or the write was rolled back), refused because the row's new date and number (or side) already
// hold another record (Taken), because the record this desk read was changed or deleted at another
// desk meanwhile (Changed), or because the day has no number left (Full).
enum class LabEtcWrite { Written, Failed, Taken, Changed, Full };

// Writes one exam row as one labetc record, or deletes it. rowDate (yyyymmdd) blank or "-  -"
// deletes the record of key; otherwise the key is rebuilt from rowDate, the chart number, the kind
// and the number at its end and the row written in one transaction (code, ymd, nm, sw, no, nm1 to
// nm20 from columns 3 to 22), the key put into column 23.
// A row whose record this desk loaded or wrote is written again (or deleted) only while the record
// still holds what was read or written (else Changed, nothing written). Any other row is new: it is
// inserted under its number when that is free (for an eye row: its partner's number too, unless this
// desk stored it), else under the day's next number (pair) taken inside the same write; the grid then
// shows the number (column 2 of a basic row, the partner row's key of an eye row). A deletion of a row
// never stored deletes nothing.
// A rebuilt key that differs from the old one of a stored row (the date or side changed) moves the
// record: the old key is deleted in the same transaction; a rebuilt key another record already holds
// writes nothing (Taken). With setting 337 "YES" a record stays in the file of its own year (the year
// of the old key; a new date's year receives a moved one, the old year's record deleted in the same
// transaction over both files), made from the template when missing; visitDate serves only where the
// key carries no date. onlyIfStored: write only a row whose record this desk holds (a move by a date
// or side change). Nothing happens without a visit date, chart number or key. A probe that fails is a
// failure, never an absent record.
LabEtcWrite LabEtc_Row_Write(Spread& grid, int row, const QString& kind, const QString& visitDate,
                             const QString& chartNo, const QString& name, const QString& rowDate, const QString& key,
                             bool onlyIfStored = false);

// The column titles of the basic grid (settings 51 to 70) and the eye grid (171 to 190, and its
// side column by setting 275); "." for a blank setting.
void PersonSpread_Heads_Load(Spread& basicGrid, Spread& eyeGrid);

// The patient's weight for weight-banded doses (setting 155 "1"; else 0): the value in the basic
// grid's column titled "WT", "WT." or "체중" (settings 51 to 70) of the last row dated on or before
// visitYmd (yyyymmdd) with a weight above 0; without such a row the value of row 1; 0 when there is
// no weight column or no number.
double LabEtc_LatestWeight(const Spread& basic, const QString& visitYmd);

// The side shown first in an eye-exam pair by setting 275: "우" when its first character is a digit
// other than 0, else "좌".
QString EyePair_FirstSide();

}  // namespace qel
