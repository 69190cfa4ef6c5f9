// The drug lines of the outside prescriptions of the claim-list row open in the chart's claim tab,
// read into the print host's SpPs for the statement printers (Read_PsSlip, Read_PsSlip_ip).
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FeeWindow;
class Spread;

// The claim folder's copy of a month's prescription database: copied from the source (setting 350
// + yymm) by the backup API when missing or when the file times differ; the copy keeps the source's
// time, so an unchanged source is not copied again. False with *err (Korean, naming the file).
bool PsCopy_Refresh(const QString& source, const QString& copy, QString* err);

// Fills sp (columns 1 to 13, corner = distinct dates) from the claim row: outpatient (outpatient
// false: the classes 6 to 17). visitClass is frmchart.ChtComBo(0)'s list index. False with *err
// when a copy or open failed: the statement must not print from the half-filled grid.
bool PsSlip_Read(FeeWindow& win, int16_t visitClass, bool outpatient, Spread& sp, QString* err);

}  // namespace qel
