// The chart's laboratory panel HotPanel(2) over the laboratory's lab_setup and lab_list: the item
// list, the patient's results, the doctor's picks and their order save, which types the picked fee
// codes into the order grid.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

class OrderGridWindow;
class Spread;
class frmchart;

// The laboratory entry grid's titles and widths as designed, where no layout file is installed.
void HotLab_Design(Spread& grid);
// HotLab_Items_Load: the item list of lab_setup in HotLabSp, the view options of labview.ini.
void HotLab_Items_Load(frmchart& w);
// HotLab_Results_Load: the patient's rows in HotLabSp, LabListSpread and the snapshot.
void HotLab_Results_Load(frmchart& w);
// HotLab_Order_Save: "검사지시 + Order" (false) or "Order 만" (true). grid: the order grid's Enter
// step to use; nullptr: the window's own.
void HotLab_Order_Save(frmchart& w, bool orderOnly, OrderGridWindow* grid = nullptr);
// The panel's hidden snapshot TempSpread(0) (made with the panel's buttons at first use).
Spread& HotLab_Snapshot(frmchart& w);

// Types each code once into a free row of the order grid through its Enter step; a code already in
// column 1 is passed over. Returns the codes that found no free row.
QStringList Order_TypeCodes(OrderGridWindow& w, const QStringList& codes);
// Tells the doctor which codes the full order grid did not take.
void Order_Untyped_Report(const QStringList& codes);

}  // namespace qel
