// The chart window's editing of the entry grids: double clicks, the order grid's line keys, the mark
// and side panels, the usage-clear menu, the grids' cell moves, the keypad and the routine name
// dialog, handed to OrderEdit, the mark functions and the focus rules.
#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>

#include "chart/frmchart.h"
#include "chart/grid_focus.h"
#include "chart/order_edit.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/order_marks.h"
#include "chart/pick_lists.h"
#include "chart/routine_save.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/ime.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

// Builds OrderEdit on Entry and connects the grids' double clicks and cell moves, the mark panel,
// the side panel, the usage-clear menu and the keypad to the handlers below. The header's Entry,
// grids, panels and menus must exist first, and it should run once, because another run would add
// a second set of buttons, menu entries and connections. The mark panel's handlers rewrite the
// title in row 1 of the order grid, while the side panel marks the active diagnosis row. Keypad
// presses act on the order grid, and its Enter takes the same path as the keyboard's.
void frmchart::Edit_Wire() {
  Edit = std::make_unique<OrderEdit>(*Entry, YbSel);
  Edit->MarkerPanel_Show = [this](int i) {
    List1->setCurrentRow(i);
    // A negative i means no entry is preselected, so a highlight left from an earlier opening is
    // removed too.
    if (i < 0) List1->clearSelection();
    ChtPanelBody->show();
    ChtPanelBody->raise();
    List1->setFocus();
  };
  Edit->Order_Focus = [this] { ChtSpView[ChtGrid::Order]->setFocus(); };
  Edit->Edit_Text = [this] { return ChtSpView[ChtGrid::Order]->EditorText(); };
  Entry->OrderLineKeys = [this](int& key, int shift) { Edit->Order_LineKeys(key, shift); };
  Entry->ChtSp_DblClick = [this](int index, int col, int row) { ChtSp_DblClick(index, col, row); };
  // Must come after Edit is made, because Click_Wire sets Edit's History_Change only if Edit
  // exists; it also sets the Entry->ChtSp_Click used below.
  Click_Wire();

  for (int i = 0; i <= 12; ++i) {
    Spread* g = ChtSp[size_t(i)];
    connect(g, &Spread::DblClick, this, [this, i](int col, int row) {
      // A double click on a routine from column 2 on runs the click handler first and then the
      // double click; the header row and column 1 get only the double click.
      if (i == ChtGrid::Routines && row > 0 && col >= 2 && Entry->ChtSp_Click) Entry->ChtSp_Click(i, col, row);
      ChtSp_DblClick(i, col, row);
    });
    connect(g, &Spread::LeaveCell, this, [this, i](int col, int row, int newCol, int newRow, bool& cancel) {
      ChtSp_LeaveCell(i, col, row, newCol, newRow, cancel);
    });
  }

  // the mark panel
  Combo1->clear();
  // The order matters: the list position is passed to Title_Marked, and the night panel opens on
  // position 1.
  Combo1->addItems({QString(), QStringLiteral("(심야-"), QStringLiteral("(공휴")});
  const char16_t* captions[3] = {u"적  용", u"해  제", u"닫  기"};
  QPushButton** buttons[3] = {&SSCommand4, &SSCommand5, &SSCommand7};
  const char* names[3] = {"SSCommand4", "SSCommand5", "SSCommand7"};
  for (int k = 0; k < 3; ++k) {
    auto* b = new QPushButton(QString::fromUtf16(captions[k]), SSPanel2);
    b->setObjectName(QString::fromLatin1(names[k]));
    // Pixels, not twips: the buttons start at 4, 68 and 132, each 60 wide with a gap of 4.
    b->setGeometry(4 + k * 64, 32, 60, 24);
    *buttons[k] = b;
  }
  Combo1->setGeometry(4, 4, 90, 24);
  MaskEdBox1->setGeometry(100, 4, 60, 24);
  connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
  connect(SSCommand5, &QPushButton::clicked, this, [this] { SSCommand5_Click(); });
  connect(SSCommand7, &QPushButton::clicked, this, [this] { SSCommand7_Click(); });

  // the side panel
  connect(List1, &QListWidget::itemClicked, this, [this] { List1_Click(); });
  // Activation covers the Enter key. Where one mouse action raises both signals, the second finds
  // the panel hidden and List1_Click returns at once.
  connect(List1, &QListWidget::itemActivated, this, [this] { List1_Click(); });
  connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });

  // the usage-clear menu
  const char16_t* usage[3] = {u"용법 모두 Clear", u"용법 내복만 Clear", u"용법 외용만 Clear"};
  for (int k = 0; k < 3; ++k) {
    mnu_J3[size_t(k)] = mnu_J_3->addAction(QString::fromUtf16(usage[k]));
    mnu_J3[size_t(k)]->setObjectName(QStringLiteral("mnu_J3_%1").arg(k));
    // The position is the kind passed to Usage_Clear: 0 all, 1 내복, 2 외용.
    connect(mnu_J3[size_t(k)], &QAction::triggered, this, [this, k] { mnu_J3_Click(k); });
  }

  // the keypad types into the order grid: its buttons never take the focus from it
  for (QPushButton* b : chtnum->findChildren<QPushButton*>()) {
    b->setFocusPolicy(Qt::NoFocus);
    // The button's caption is itself the key sent to Keypad_Press, so changing a caption changes
    // what the button does.
    connect(b, &QPushButton::clicked, this, [this, b] { chtnum_ButtonClicked(b->text()); });
  }
}

void frmchart::ChtSp_DblClick(int index, int col, int row) {
  // a double click deletes a line or expands a routine without a cell's change event
  Entry_Watch([&] { Edit->ChtSp_DblClick(index, col, row); });
}

void frmchart::ChtSp_LeaveCell(int index, int col, int row, int newCol, int newRow, bool& cancel) {
  (void)col;
  (void)row;
  (void)cancel;
  // The hooks are made anew for each move, so the rule works with the layout's current normal
  // place. It looks only at the cell being entered, and cancel is left untouched, so no move is
  // refused here.
  GridFocusHooks hooks;
  hooks.Ime_Alphanumeric = [this](int i) { Ime_SetAlphanumeric(ChtSpView[size_t(i)]); };
  hooks.OrderGrid_Place = [this](int top, int height) {
    const QRect now = Twips(ChtSpView[ChtGrid::Order]);
    // Moving between cells that need the same size would otherwise place and raise the grid again
    // at each step.
    if (now.y() == top && now.height() == height) return;
    Place(ChtSpView[ChtGrid::Order], now.x(), top, now.width(), height);
    ChtSpView[ChtGrid::Order]->raise();
  };
  hooks.normalTop = OrderGrid_Top;
  hooks.normalHeight = OrderGrid_Height;
  ChtSp_LeaveCellRule(index, *ChtSp[size_t(index)], newCol, newRow, hooks);
}

void frmchart::chtnum_ButtonClicked(const QString& caption) {
  KeypadHooks hooks;
  hooks.Hide = [this] {
    // Gives ChtDeGi its place back as the keypad closes: top 5670 and height 2415 with small
    // pictures on, otherwise the taller 660 and 7395. Left and width stay as they are.
    if (Setting_ChartSmallPicturesOn()) Place(ChtDeGiView, Twips(ChtDeGiView).x(), 5670, Twips(ChtDeGiView).width(), 2415);
    else Place(ChtDeGiView, Twips(ChtDeGiView).x(), 660, Twips(ChtDeGiView).width(), 7395);
    chtnum->hide();
  };
  hooks.Enter = [this] {
    // ChtSp_KeyDown takes the key by reference and sets it to 0, so it needs a variable. It closes
    // an open cell editor first, so digits typed on the keypad are in the cell before the handler
    // reads it.
    int key = 13;
    ChtSp_KeyDown(ChtGrid::Order, key, 0);
  };
  hooks.Focus = [this] { ChtSpView[ChtGrid::Order]->setFocus(); };
  Keypad_Press(*ChtSp[ChtGrid::Order], caption, hooks);
}

void frmchart::SSCommand4_Click() {
  Spread& g = *ChtSp[ChtGrid::Order];
  const int i = Combo1->currentIndex();
  // The mark goes to the name in row 1, whichever row is active, and the result replaces the whole
  // text of that cell.
  g.SetText(1, OrdCol::Name, Title_Marked(g.GetText(1, OrdCol::Name), i, Combo1->itemText(i), MaskEdBox1->Text()));
  SSPanel2->hide();
}

void frmchart::SSCommand5_Click() {
  Spread& g = *ChtSp[ChtGrid::Order];
  g.SetText(1, OrdCol::Name, Title_Unmarked(g.GetText(1, OrdCol::Name)));
  SSPanel2->hide();
}

// Closes without touching the title; the choice and time left in the panel are set again when
// NightPanel_Show next opens it.
void frmchart::SSCommand7_Click() { SSPanel2->hide(); }

void frmchart::List1_Click() {
  if (!ChtPanelBody->isVisible()) return;
  Spread& d = *ChtSp[ChtGrid::Dis];
  const int i = List1->currentRow();
  // The mark goes to the row active now, not one remembered when the panel opened. With nothing
  // selected i is -1 and an empty text is passed, as there is no item to read.
  Dis_SideMark(d, d.ActiveRow(), i, i >= 0 ? List1->item(i)->text() : QString());
  ChtPanelBody->hide();
  ChtSpView[ChtGrid::Dis]->setFocus();
}

// Cancels the side mark: the diagnosis row stays as it was and the focus returns to its grid.
void frmchart::Command1_Click() {
  ChtPanelBody->hide();
  ChtSpView[ChtGrid::Dis]->setFocus();
}

void frmchart::mnu_J3_Click(int index) { Usage_Clear(*ChtSp[ChtGrid::Order], index); }

void frmchart::Routine_AskName() {
  RouCode.clear();
  RouG.clear();
  RouName.clear();
  // Declared before the dialog, which fills it by reference, so it outlives the dialog. If the
  // dialog is not confirmed it stays empty, and so do the three fields, which were cleared first
  // so that no earlier routine's name remains.
  RoutineName got;
  FrmRoutine w(this, *ChtSp[ChtGrid::Routines], got);
  Show_Modal(&w);
  RouCode = got.code;
  RouG = got.group;
  RouName = got.name;
}

}  // namespace qel
