// The clinic's registered items: the pick lists of the bundle database (past histories, present
// illnesses, diseases, fee codes) and the routines of the set-prescription database with their
// diagnoses, symptom lines and order lines, each into its grid. Both databases are read only.
#pragma once
#include <array>
#include <functional>

namespace qel {

class Spread;

// Headings of the five grids; no rows.
void Item_Lists_Layout(const std::array<Spread*, 5>& grids);

// Fills the four pick-list grids and the routine grid. A step that fails is passed over: its grid
// keeps one empty row and the next step runs.
void Item_Lists_Search(const std::array<Spread*, 5>& grids, const std::function<void(int max, int value)>& progress = {});

}  // namespace qel
