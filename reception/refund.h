// The refund of checked visits on the reception's refund tab ("환 불"): it stores what the
// recalculation left in the visits-and-payments grid on each visit's first order page and list row,
// rebills the next insured visit within 30 days as a return visit, saves the patient, books the
// refund on today's visit and reloads the grid.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class PersonForm;
class Spread;
struct ListRecord;
struct RefundTab;

// A refund of the day booked on the patient's list row of the day (row as read; found false: a new
// row that holds only the refund): the row's identity, and the amount added to what the row has
// booked as refunded already (another refund of the day, here or at another desk, stays beside it).
void Refund_Book(ListRecord& row, bool found, const QString& ymd, const QString& chartNo, const QString& name,
                 const QString& id, int32_t amount);

// The gap in days from a reference visit (yyyymmdd, "" for none: 31) to a visit, lessened by the
// reference's medication days minus one when setting 200 is "YES".
int Refund_Gap(const QString& refYmd, int refDays, const QString& ymd);

// The return-visit correction after a refund: from the last rewritten row, finds the next row of an
// insured class within 30 days and rebills its first order page as a return visit, its list row's
// tn1 with it in one transaction over both files. Returns the visit date (yyyy-mm-dd) whose page and
// list row could not be written (neither is then changed), also when the page's kind is no longer
// the grid's (rebilled meanwhile), "" when nothing failed.
QString ReturnVisit_Correct(Spread& grid, int lastRow, const QString& chartNo, double age);

// "환 불" (Command4 Click). Nothing happens while HanPanel(0) is empty. Each visit's page and its
// list row are written in one transaction over the chart file and the visit list, so a failure or a
// kill leaves both as they were or both rewritten (a missing page or row is passed over); the patient
// and its side row likewise. Ends with "환불 완료", or with the dates of the visits that could not be
// written. Returns those dates.
QStringList Visit_Refund(PersonForm& form, const RefundTab& tab);

}  // namespace qel
