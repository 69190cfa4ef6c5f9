// The prescription state of one settlement, shared by the settlement window, its save and print
// commands and the prescription prints.
#pragma once
#include <QStringList>

namespace qel {

// Note lines the prescription prints in its remarks (first line first); emptied by the settlement
// window's first activation, grown by it and by the drug-review notes of an issued prescription.
inline QStringList Ps_NoteLines;
// The last print command issued and printed an outside prescription.
inline bool Ps_Issued = false;

}  // namespace qel
