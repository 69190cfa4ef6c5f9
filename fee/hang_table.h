// Statement item categories: the 항 / 목 code pair, Korean name and category-sum index of a fee-master
// category for each insurance class (Hang_Table), and the reduction of many laboratory lines of an
// old visit (Lab_CountSet).
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

class FeeWindow;

// The row of an item whose first class no category lists: 항 "J.", 목 "99" "기타", index 36.
inline constexpr const char* Hang_OtherHang = "J.";
inline constexpr const char* Hang_OtherMok = "99";
inline constexpr const char* Hang_OtherName = "기타";
inline constexpr int16_t Hang_OtherIndex = 36;

// Korean name of the category of the current line, set by Hang_Table.
inline QString HangMok_Name;
// While either is on, Hang_Table takes every visit as insurance class 1: Hang_Force1 when a claim-list
// row of a category beginning "8" is opened in the consulting room, Hang_Force2 in the claim program's
// industrial-accident run with setting 416 holding a date.
inline bool Hang_Force1 = false;
inline bool Hang_Force2 = false;

// The category index of a line (0 to 68) from its first and second fee-master classes, the visit's
// insurance class gb1 (0 to 17; unchanged after the call) and its price kind (1 a drug or material
// price only). Sets Hang_Code, Mok_Code and HangMok_Name; a category the table does not list gets the
// other row (Hang_Other*).
int16_t Hang_Table(int16_t br1, int16_t br2, int16_t& gb1, int16_t priceKind);

// On visit record 3: counts the laboratory lines (charged, not outside the insurance) and, when there
// are 8 or more, gives each counted line the reduced claim code and price2 of its band. Returns the
// count. The window is not used.
int16_t Lab_CountSet(FeeWindow* win = nullptr);

}  // namespace qel
