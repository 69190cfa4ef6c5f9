// The chart window's single clicks and right clicks of the entry grids handed to OrderClick: its
// tabs, focus, the claim-memo window, the exam grids, the order grid's size and the menus.
#include <QAction>
#include <QComboBox>
#include <QCoreApplication>
#include <QCheckBox>
#include <QCursor>
#include <QFrame>
#include <QImageReader>
#include <QLineEdit>
#include <QMenu>
#include <QStackedWidget>
#include <QTime>

#include "chart/frm_cgmemo.h"
#include "chart/frmchart.h"
#include "platform/win/clock.h"
#include "chart/order_click.h"
#include "chart/order_edit.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_save.h"
#include "desk/prescription/frm_slipyb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"

namespace qel {

// Hands the clicks of the entry grids to OrderClick and their cell changes to PickSave, giving
// both their access to the window's tabs, grids, dialogs and menus through callbacks. Entry must
// exist and have its list callbacks set before this runs, since OrderClick is built on it and
// PickSave copies those callbacks. A left click travels from the grid's signal through
// Entry->ChtSp_Click to OrderClick, while a right click goes to OrderClick directly. Both run
// under Entry_Watch, so what they leave in the grids counts as unsaved work.
void frmchart::Click_Wire() {
  Click = std::make_unique<OrderClick>(*Entry);
  OrderClick& k = *Click;
  // Returns -1 for a number out of range and for a tab that was not built: ChtTab(2) stays null,
  // so Tab_Page(2) gives -1.
  k.Tab_Page = [this](int tab) {
    QStackedWidget* t = tab >= 0 && tab < int(ChtTab.size()) ? ChtTab[size_t(tab)] : nullptr;
    return t ? t->currentIndex() : -1;
  };
  k.Tab_Show = [this](int tab, int page) {
    QStackedWidget* t = tab >= 0 && tab < int(ChtTab.size()) ? ChtTab[size_t(tab)] : nullptr;
    if (t && page >= 0 && page < t->count()) t->setCurrentIndex(page);
  };
  // The index is not range checked, so callers must pass a valid grid number; a grid without a
  // view is skipped.
  k.Grid_Focus = [this](int i) {
    if (ChtSpView[size_t(i)]) ChtSpView[size_t(i)]->setFocus();
  };
  // Repaints and timers run here, but mouse and key events stay queued, so a second click cannot
  // enter a handler that is still working.
  k.Events = [] { QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents); };
  // The usage dialog of a line (row > 0) or of every drug line without a usage (row 0), on its
  // usage page (1) or its conditions page (0).
  k.Usage_Show = [this](const QString& caption, const QString& usage, int row, int curYb) {
    if (!SlipYb) SlipYb_Load();
    // The dialog is kept between calls, so it is cleared before the new line's values are set;
    // clearing afterwards could lose them.
    SlipYb->Clear_Yb();
    SlipYb->setWindowTitle(caption);
    SlipYb->YbText = usage;
    SlipYb->SlipRow = row;
    SlipYb->CurYb = int16_t(curYb);
    Show_Modal(SlipYb.get());
  };
  k.Memo_Show = [this](const QString& code, const QString& date) {
    frmCgmemo w(*this, this);
    w.MemoCode = code;
    w.MemoDate = date;
    Show_Modal(&w);
  };
  k.LabEtc_Show = [this] {
    if (LabEtcSpView) LabEtcSpView->show();
  };
  k.WideLab = SpWideLabetc;
  k.WideLab_Visible = [this] { return SpWideLabetcView && SpWideLabetcView->isVisible(); };
  k.WideLab_Hide = [this] {
    if (SpWideLabetcView) SpWideLabetcView->hide();
  };
  k.WideLab_ShowAt = [this](int row) {
    if (!SpWideLabetcView) return;
    SpWideLabetcView->show();
    SpWideLabetcView->raise();
    SpWideLabetc->SetBlockMode(false);
    // Row 0 or a negative row becomes row 1, so the cursor lands on a data row and not on the
    // header.
    SpWideLabetc->SetActiveCell(std::max(1, row), 3);
    SpWideLabetcView->setFocus();
  };
  // These are copies taken at wiring time and do not follow later layout changes;
  // Entry->ChtSp_Click below refreshes them.
  k.OrderGrid_Top = OrderGrid_Top;
  k.OrderGrid_Height = OrderGrid_Height;
  // Reads where the grid is placed now, which differs from OrderGrid_Top while the grid is moved
  // or enlarged.
  k.OrderGrid_CurTop = [this] { return Twips(ChtSpView[ChtGrid::Order]).y(); };
  k.OrderGrid_Place = [this](int top, int height) {
    Place_Top(ChtSpView[ChtGrid::Order], top);
    Place_Height(ChtSpView[ChtGrid::Order], height);
  };
  // Pictures load straight from the file (no shared temporary copy).
  k.Picture_Load = [this](int row, const QString& path) { return PictureCell_Load(*ChtSp[ChtGrid::PastChart], row, 5, path); };
  k.Picture_Put = [this](int row, const QString& folder, const QString& file) {
    return ChtSp_Picture_Put(*ChtSp[ChtGrid::PastChart], 5, row, folder, file, true);
  };
  k.UsageMenu_Show = [this] { mnu_J_3->popup(QCursor::pos()); };
  k.RepeatMenu_Show = [this] { mnu_J_4->popup(QCursor::pos()); };
  k.NightPanel_Show = [this] {
    // Entry 1 is "(심야-" in the list that Edit_Wire fills; entry 0 is blank.
    Combo1->setCurrentIndex(1);
    MaskEdBox1->SetText(Clock_Now().toString(QStringLiteral("HH:mm")));
    const QRect tab = ChtTab[1] ? Twips(ChtTab[1]) : QRect();
    // Only the left edge changes: 780 twips (52 design pixels) right of ChtTab(1), or 780 from the
    // edge if that tab is absent.
    Place(SSPanel2, tab.x() + 780, Twips(SSPanel2).y(), Twips(SSPanel2).width(), Twips(SSPanel2).height());
    SSPanel2->show();
    SSPanel2->raise();
  };

  // the immediate saves
  Save = std::make_unique<PickSave>(ChtSp);
  Save->ChartNo = [this] { return ChtMask[0] ? ChtMask[0]->Text() : QString(); };
  Save->VisitDate = [this] { return ChtMask[1] ? ChtMask[1]->Text() : QString(); };
  Save->PatientName = [this] { return Text1 ? Text1->text() : QString(); };
  Save->DisList_Show = Entry->DisList_Show;
  Save->MediList_Show = Entry->MediList_Show;
  Save->Grid_Focus = k.Grid_Focus;
  k.ChtSp_Change = [this](int i, int c, int r) { Save->ChtSp_Change(i, c, r); };
  if (Edit) Edit->History_Change = [this](int c, int r) { Save->ChtSp_Change(ChtGrid::History, c, r); };
  // Grids 2, 3, 9, 10 and 12 are left out, so a change signal there stores nothing through
  // PickSave.
  for (int i : {0, 1, 4, 5, 6, 7, 8, 11})
    connect(ChtSp[size_t(i)], &Spread::Change, this, [this, i](int col, int row) { Save->ChtSp_Change(i, col, row); });

  Entry->ChtSp_Click = [this](int index, int col, int row) {
    // The layout may have changed the normal place since the last click, so it is copied again
    // before OrderClick uses it.
    Click->OrderGrid_Top = OrderGrid_Top;
    Click->OrderGrid_Height = OrderGrid_Height;
    Click->ChtSp_Click(index, col, row);
  };
  for (int i = 0; i <= 12; ++i) {
    Spread* g = ChtSp[size_t(i)];
    // a click takes pick-list rows, routines and past visits into the grids: kept work
    connect(g, &Spread::Click, this, [this, i](int col, int row) {
      Entry_Watch([&] { Entry->ChtSp_Click(i, col, row); });
    });
    // With "Color" ticked the colour panel takes the right click.
    connect(g, &Spread::RightClick, this, [this, i](int type, int col, int row, int, int) {
      if (!Check1->isChecked()) Entry_Watch([&] { Click->ChtSp_RightClick(i, type, col, row); });
    });
  }

  const char16_t* entries[10] = {u"All", u"내복", u"외용", u"주사", u"내복+외용", u"내복+주사", u"내복+외용+주사",
                                 u"내복+외용+주사+입원", u"-", u"취소"};
  for (int n = 0; n < 10; ++n) {
    // The separator uses up number 8, so "취소" reaches mnu_J4_Click as 9; inserting an entry shifts
    // the numbers after it.
    if (n == 8) {
      mnu_J_4->addSeparator();
      continue;
    }
    QAction* a = mnu_J_4->addAction(QString::fromUtf16(entries[n]));
    connect(a, &QAction::triggered, this, [this, n] { Click->mnu_J4_Click(n); });
  }
}

}  // namespace qel
