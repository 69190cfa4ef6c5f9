// The print margins of the statistics reports: one left and one top margin for each of 60 report
// slots, kept per workstation in "c:\qel\prnset.mdb" (table ask_head, row "qeltable", columns
// "i" + slot and "ii" + slot), loaded at start-up and saved when the main window closes.
#pragma once
#include <QString>
#include <array>

class QLineEdit;

namespace qel {

inline constexpr int Tbl_MarginSlots = 60;
// Index = report slot 1 to 60 (0 unused). Each window puts its slots' pair into its grid's print margins.
inline std::array<float, Tbl_MarginSlots + 1> Tbl_MarginLeft{}, Tbl_MarginTop{};

// Shows the slot's left and top margin in a window's two margin boxes; nothing for a slot outside 1 to 60.
void Tbl_Margin_Show(int slot, QLineEdit* left, QLineEdit* top);
// Stores what a margin box holds (its leading number, 0 when none) as the slot's left (index 0) or top
// margin; nothing for a slot outside 1 to 60.
void Tbl_Margin_Store(int slot, int index, const QString& text);

// Zeroes the margins, then reads them from prnset.mdb. A missing file or row leaves them 0 and is
// true; a file that cannot be read is named in a message and gives false (margins 0).
bool Tbl_Margins_Load();

// Writes the margins into prnset.mdb in one transaction; the file is first made from the template
// "c:\qel\ask.mdb" when it is missing. True when saved. Without file and template nothing is saved
// (a message only when some margin was set); a failed write is rolled back and named in a message.
bool Tbl_Margins_Save();

}  // namespace qel
