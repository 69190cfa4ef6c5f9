// The prescription print's inputs taken from the settlement window.
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>

#include "desk/prescription/ps_globals.h"
#include "desk/prescription/ps_print.h"
#include "desk/settlement/frm_price.h"

namespace qel {

// Fills only what the window holds; the patient, doctor and form fields of the panel are left as
// they were. The grids are shared, not copied.
void Ps_PanelFrom(frmPrice& w, PsPrintPanel* p) {
  for (int i = 0; i < 3; ++i) {
    p->SpCb[i] = w.SpCb[size_t(i)];
    p->MaskCb[i] = w.MaskCb[size_t(i)]->text();
  }
  p->ComboCb = w.ComboCb->currentIndex();
  p->ComboCbPrint = w.ComboCbPrint->currentIndex();
  p->CheckCb = w.CheckCb->isChecked();
  p->InPriceSpread = w.InPriceSpread;
  w.GetBoninFF(p->boninFlag, p->referralCode);
  p->visitKind = w.Chart().VisitKind;
  p->specialCase = w.Chart().SpecialCase;
  // Shared as well: Ps_PrintForm rewraps these lines in place and blanks those it has printed.
  p->Ps_NoteLines = &Ps_NoteLines;
}

}  // namespace qel
