// The chart window's order entry: the entry grids' keys and focus handed to ChartEntry, the pick
// lists and the usage abbreviations.
#include <QLabel>
#include <QLineEdit>

#include "chart/chart_globals.h"
#include "chart/frmchart.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "chart/visit_calc.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "services/search_lists.h"

namespace qel {

void frmchart::Entry_Wire() {
  Entry = std::make_unique<ChartEntry>(ChtSp);
  Entry->ChartNo = [this] { return ChtMask[0] ? ChtMask[0]->Text() : QString(); };
  Entry->VisitDate = [this] { return ChtMask[1] ? ChtMask[1]->Text() : QString(); };
  Entry->Auto_Recalc = [this] { qel::Auto_Recalc(*this); };
  Entry->MediList_Show = [this] {
    FrmMediList w(this);
    Show_Modal(&w);
  };
  Entry->DisList_Show = [this] {
    frmDisList w(this);
    Show_Modal(&w);
  };
  for (int i = 0; i <= 12; ++i) {
    Spread* g = ChtSp[size_t(i)];
    connect(g, &Spread::KeyDown, this, [this, i](int& key, int shift) { ChtSp_KeyDown(i, key, shift); });
    connect(g, &Spread::GotFocus, this, [this, i] { ChtSp_GotFocus(i); });
    if (i <= 3) connect(g, &Spread::LostFocus, this, [this, i] { ChtSp_LostFocus(i); });
  }
}

void frmchart::ChtSp_KeyDown(int index, int& keyCode, int shift) {
  Spread& g = *ChtSp[size_t(index)];
  const bool entry = index == ChtGrid::Dis || index == ChtGrid::Order || index == ChtGrid::Routines;
  if (!entry) return;
  if (keyCode != vbKeyReturn) {
    // line keys (delete, move) change the orders without a cell's change event
    Entry_Watch([&] { Entry->ChtSp_KeyDown(index, keyCode, shift); });
    return;
  }
  // The typed text counts: the cell editor is closed first; a cell the handler leaves where it
  // was moves on by one column, as Enter does in these grids.
  if (g.IsEditMode()) g.SetEditMode(false);
  const int row = g.ActiveRow(), col = g.ActiveCol();
  int key = keyCode;
  // The handler keeps lines (pick lists, routines, the keypad) or tells a code that finds nothing
  // and empties it: only what stays is work not yet saved.
  Entry_Watch([&] { Entry->ChtSp_KeyDown(index, key, shift); });
  Entry_TypedNotKept();
  if (key != 0 && shift == 0 && index != ChtGrid::Routines && g.ActiveRow() == row && g.ActiveCol() == col && col < g.MaxCols())
    g.SetActiveCell(row, col + 1);
  keyCode = 0;
}

void frmchart::tmp_ChtSp_KeyDown(int index, int keyCode, int shift) { ChtSp_KeyDown(index, keyCode, shift); }

// The entry grids are typed into only while they hold the focus.
void frmchart::ChtSp_GotFocus(int index) {
  if (StatusPanel[1]) StatusPanel[1]->setText(Clock_Now().toString(QStringLiteral("HH:mm")));
  if (index > 3) return;
  Spread& g = *ChtSp[size_t(index)];
  g.SetOperationMode(Spread::OperationModeNormal);
  g.SetBlockMode(false);
  g.ClearSelection();
  if (index == ChtGrid::Order) {
    const bool open = !Trim(Text1->text()).isEmpty();
    for (int c : {OrdCol::Code, OrdCol::Name}) {
      g.SetRow(1);
      g.SetCol(c);
      g.SetCellType(open ? CellType::StaticText : CellType::Edit);
    }
  }
}

void frmchart::ChtSp_LostFocus(int index) {
  Spread& g = *ChtSp[size_t(index)];
  if (g.IsEditMode()) return;  // into its own cell editor
  g.SetOperationMode(Spread::OperationModeReadOnly);
  g.SetBlockMode(false);
  g.ClearSelection();
}

void frmchart::Read_YbSel() { qel::Read_YbSel(YbSel); }

void frmchart::SlipYb_Load() {
  if (!SlipYb) {
    SlipYb = std::make_unique<FrmSlipYb>(ChtSp[ChtGrid::Order], this);
    SlipYb->OnYbSelRead = [this] { Read_YbSel(); };
  }
  SlipYb->Read_YbSel();
  Read_YbSel();  // the hot-key tables also when the selection file is missing
}

void frmchart::SlipYb_Show(int row) {
  if (!SlipYb) SlipYb_Load();
  Spread& g = *ChtSp[ChtGrid::Order];
  SlipYb->Clear_Yb();
  SlipYb->setWindowTitle(row > 0 ? g.GetText(row, OrdCol::Name) : QStringLiteral("전체용법"));
  SlipYb->YbText = row > 0 ? g.GetText(row, OrdCol::Usage) : QString();
  SlipYb->SlipRow = row;
  const bool drug =
      row <= 0 || Usage_DrugLine(g.GetText(row, OrdCol::Br1), g.GetText(row, OrdCol::Br2), g.GetText(row, OrdCol::Br3));
  SlipYb->CurYb = drug ? 1 : 0;
  Show_Modal(SlipYb.get());
}

void frmchart::PickList_Load(int p) { qel::PickList_Load(*ChtSp[size_t(p)], p); }

void frmchart::ChtSp_Clear(int p) {
  qel::ChtSp_Clear(*ChtSp[size_t(p)], p, ChtColor_Slot(ChtColor_Set, *vaSpread1, p + 11));
}

}  // namespace qel
