// The fixed lists of the reception's class boxes and insurance grid, and the reception-kind list
// built from the settings.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

// PersonCombo(0) insurance and visit class (18 items), (1) department (27 items, "55.치과" at 26),
// (2) special case (28 items), (4) consulting room before the room names are filled (11 items),
// (5) registration kind (4 items). The item index is the stored number.
const QStringList& InsClass_Items();
const QStringList& Dept_Items();
const QStringList& Special_Items();
const QStringList& Room_Items();
const QStringList& RegKind_Items();

// Columns 6 and 7 of the insurance grid: relation and insurer kind.
const QStringList& Relation_Items();
const QStringList& InsurerKind_Items();

// PersonCombo(3): "0.구분없음", then "n." + trimmed setting (79 + n) for each of settings 80 to 89
// that is not blank. The number in an item is its class, so a gap in the settings leaves a gap in
// the numbers.
QStringList ReceptionKind_Items();

// The number before the first "." of a list item ("3.물리치료" -> 3); 0 when there is none.
int16_t Item_Number(const QString& item);

// The index of the item whose leading number is n among items; -1 when none has it.
int Item_IndexOfNumber(const QStringList& items, int n);

}  // namespace qel
