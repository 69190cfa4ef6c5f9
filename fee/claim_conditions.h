// Claim condition codes of an order line (side, site, specimen, department): the list the usage
// dialog offers and the condition text the claim files write for a line's picked codes.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// The 139 entries "ii.CODE/ meaning", indexed 0 to 138; ii is "00".."99", then "A0".."D8".
inline QStringList Cond_Codes;

// Fills Cond_Codes (the chart at its load, the claim form when it needs the list).
void Condition_List();

// The condition text of picked two-character indexes ("01A3" gives "U/NEURO/"); a treatment area
// "Q5" gives "A05/". Empty on any failure (an index beyond 138).
QString Condition_Expand(const QString& picked);

}  // namespace qel
