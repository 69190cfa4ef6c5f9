// The drug stock list: what the outside stock program's database (setting 35, read only) holds as
// received and used per drug and supplier, with the drug's name and the supplier's contact.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class Spread;

inline constexpr int StockList_Cols = 10;

// The supplier found last by Stock_Supplier_Find (emptied before each seek).
struct StockSupplier {
  QString Code, Nm, Ant, Tel;
};
inline StockSupplier Stock_Supplier;

// The stock database of setting 35 (".mdb" added when the setting has no extension).
QString Stock_DbPath();

// Seeks the trimmed supplier code in stockhead; true and Stock_Supplier filled when found.
bool Stock_Supplier_Find(const QString& code);

// Headings, widths and mark columns of the stock grid; no rows.
void Stock_List_Layout(Spread& grid);

// Fills the grid (emptied first: no rows) with one row per drug and supplier. False, with the grid
// empty, when the stock database is not set or cannot be read; the caller names it.
bool Stock_List_Search(Spread& grid, const std::function<void(int max, int value)>& progress = {});

}  // namespace qel
