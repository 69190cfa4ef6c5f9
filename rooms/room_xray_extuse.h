// The x-ray room's extra-use lists in usexray.mdb of the data folder: per group heading of the item
// list, named uses, each with an adult and a child list of item numbers and quantities (table t2),
// and a flat word list (t1). The window's panel (SSPanel5) works its grids through these.
#pragma once
#include <QString>

namespace qel {

class Spread;

// Setting 30 less its last two characters (the data folder with its backslash) and "usexray.mdb".
QString ExtUse_DbPath();
// The feature is on when the file exists.
bool ExtUse_Available();
// A key text as stored: trimmed, one space when empty.
QString ExtUse_Key(const QString& text);

// Read_ExtUse1: column 1 of sp1 emptied, then the words in their order; the grid grows when needed.
void ExtUse_Words_Read(const QString& path, Spread& sp1);
// Write_ExtUse1: the word list is replaced by the non-empty rows of sp1, numbered 1, 2, ... from the
// top (rows left empty close up). False when nothing could be written (the old list stays).
bool ExtUse_Words_Write(const QString& path, const Spread& sp1);

// Read_ExtUse2: spno 2 fills sp3 with the use names of group item; any other spno fills the adult
// list sp4 and the child list sp5 of group item and use. Columns 1 and 2 of sp4 and sp5 are emptied
// first in both cases.
void ExtUse_Lists_Read(const QString& path, int spno, const QString& item, const QString& use, Spread& sp3, Spread& sp4,
                       Spread& sp5);
// Write_ExtUse2: the adult (child false) or child list of group item (named name) and use is replaced
// by the rows of list with an item number; an item listed twice is stored once, with the quantity of
// its lower row. Each row is undone alone when it fails. Returns the rows written; -1 when the
// database could not be opened.
int ExtUse_List_Write(const QString& path, bool child, const QString& item, const QString& name, const QString& use,
                      const Spread& list);
// "삭제": both lists of group item and use.
bool ExtUse_Use_Delete(const QString& path, const QString& item, const QString& use);

// The age panel's text: a number at its start below 8 takes the child list.
bool ExtUse_IsChild(const QString& ageText);
// Order mode, a use chosen: each item of list (from row 1 to its first empty item number) marks the
// first entry-grid row with that item number (compared trimmed, case ignored; the search stops at the
// first row without an item number) with its quantity; the first row marked of the run also gets
// word ":" use as its usage. Returns the rows marked.
int ExtUse_Mark(Spread& entry, const Spread& list, const QString& word, const QString& use);

}  // namespace qel
