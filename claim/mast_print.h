// The reprint of the statements of a supplementary, additional or omitted claim (Mast_Main): each row
// of the printing tab's statement list is read back from the month's claim database of its type
// (ask_head and its ask_nae pages), rebuilt into the claim window's statement grids with its
// diagnoses and prescriptions, and handed to the printer of its category. Nothing is priced or
// written. Installed as Mast_MainHook by the claim window.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

class Database;
class Spread;
class frmAskInf;

// The amounts of categories 33 and 34 of the statement in work (i + ii with the ZX surcharge).
inline double Stmt_Cat33Amount = 0, Stmt_Cat34Amount = 0;

// Mode 1: prints the statements of ChoSpread(list). In the Qel_Ask build the reprint is not offered:
// the user is told so and nothing is read.
void Mast_Main(frmAskInf& w, int16_t list, int16_t mode, int16_t dept, int16_t kind, int16_t year, int16_t month);

// Keys of the stored statements of one list row: same chart number, category number and insurer.
QStringList Mast_FindKeys(Database& db, const QString& chartNo, int category, const QString& johap);

// Merges the ten lines of Rec_AskNae into the fee grid (equal items add up; "MA" and "ER" texts into
// the rows of their kind when a line stands before them).
void AskNae_ToSumPrice(Spread& g);

// The column-24 code of an ask_nae line's class ("1" -> "01", ..., "Z" -> "99"; others "").
QString AskNae_BunColumn(const QString& bun);

}  // namespace qel
