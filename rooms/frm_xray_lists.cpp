// The x-ray room window's code lists on the item tabs, the usage and dose pick lists, the extra-use
// panel and the small commands "소견서" (the rest of FrmXray is in frm_room.cpp).
#include <QCoreApplication>
#include <QCursor>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "rooms/frm_room.h"
#include "rooms/room_fee_insert.h"
#include "rooms/room_xray_extuse.h"
#include "rooms/room_xray_lists.h"
#include "rooms/rooms_small.h"

namespace qel {

namespace {

// Column count comes from heads, so the grid has exactly as many columns as headings. Row 0 is the
// header and columns count from 1, hence the c + 1. For the fee lists, two headings with widths 10
// and 40 give columns 1 and 2 with those widths.
Spread* XrayGrid_Make(QWidget* owner, const QString& name, int rows, const QStringList& heads, const std::vector<double>& widths) {
  auto* g = new Spread(rows, int(heads.size()), owner);
  g->setObjectName(name);
  for (int c = 0; c < heads.size(); ++c) g->SetText(0, c + 1, heads[c]);
  for (size_t c = 0; c < widths.size(); ++c) g->SetColWidth(int(c) + 1, widths[c]);
  return g;
}

// The panel is a child of the window, not a window of its own, so it needs a filled background to
// cover the controls beneath it. It starts hidden; the openers place, show and raise it.
QFrame* XrayPanel_Make(QWidget* owner, const QString& name) {
  auto* p = new QFrame(owner);
  p->setObjectName(name);
  p->setFrameShape(QFrame::Box);
  p->setAutoFillBackground(true);
  p->hide();
  return p;
}

}  // namespace

// Builds the widgets and connections without reading stored lists into the fee, usage or extra-use
// grids. The window's layout must already exist and be a QVBoxLayout, because the cast is
// unchecked.
void FrmRoom::Xray_ListsBuild() {
  auto* top = static_cast<QVBoxLayout*>(layout());
  XrayListPage = new QWidget(this);
  XrayListPage->setObjectName(QStringLiteral("XrayListPage"));
  auto* box = new QVBoxLayout(XrayListPage);
  // The numbers are BangSpread indexes in the order of the tabs that show them. The lambdas below
  // capture k by value, so one handler serves all four grids and knows which one was clicked.
  for (int k : {6, 7, 0, 1}) {
    Spread* g = nullptr;
    if (k >= 6) {
      g = new Spread(1, 11, this);
      g->setObjectName(QStringLiteral("BangSpread_%1").arg(k));
      Xray_ExamGrid_Fill(*g, k == 6);
    } else {
      g = XrayGrid_Make(this, QStringLiteral("BangSpread_%1").arg(k), 500, {QStringLiteral("Code"), QStringLiteral("명  칭")}, {10, 40});
    }
    BangSpread[size_t(k)] = g;
    BangSpreadView[size_t(k)] = new SpreadView(g, XrayListPage);
    // All four views share one page and start hidden; Xray_ListTab reveals the one that belongs to
    // the chosen tab.
    BangSpreadView[size_t(k)]->hide();
    box->addWidget(BangSpreadView[size_t(k)]);
    connect(g, &Spread::Click, this, [this, k](int c, int r) { BangSpread_Click(k, c, r); });
    connect(g, &Spread::DblClick, this, [this, k](int c, int r) { BangSpread_DblClick(k, c, r); });
    connect(g, &Spread::ButtonClicked, this, [this, k](int c, int r, int down) { BangSpread_ButtonClicked(k, c, r, down); });
  }
  BangSpreadView[5] = nullptr;  // the history lines stay under "REPORT"
  XrayListPage->hide();
  top->insertWidget(1, XrayListPage, 1);

  // the usage pick list
  pnlyb = XrayPanel_Make(this, QStringLiteral("pnlyb"));
  auto* yb = new QVBoxLayout(pnlyb);
  Spyb = XrayGrid_Make(this, QStringLiteral("Spyb"), 20, {QStringLiteral("용법")}, {24});
  Spyb->SetOperationMode(Spread::OperationModeSingle);
  yb->addWidget(new SpreadView(Spyb, pnlyb));
  pnlyb->resize(260, 320);
  connect(Spyb, &Spread::Click, this, &FrmRoom::Spyb_Click);

  // the extra-use panel
  SSPanel5 = XrayPanel_Make(this, QStringLiteral("SSPanel5"));
  auto* grid = new QGridLayout(SSPanel5);
  ExtUseLabel = new QLabel(QStringLiteral("방사선 설정"), SSPanel5);
  ExtUseLabel->setObjectName(QStringLiteral("ExtUseLabel"));
  grid->addWidget(ExtUseLabel, 0, 0, 1, 3);
  Sp1 = XrayGrid_Make(this, QStringLiteral("Sp1"), 30, {QStringLiteral("단어")}, {14});
  Sp2 = XrayGrid_Make(this, QStringLiteral("Sp2"), 30, {QStringLiteral("No"), QStringLiteral("명  칭")}, {5, 16});
  Sp3 = XrayGrid_Make(this, QStringLiteral("Sp3"), 30, {QStringLiteral("용도")}, {16});
  Sp4 = XrayGrid_Make(this, QStringLiteral("Sp4"), 30, {QStringLiteral("No"), QStringLiteral("수량")}, {6, 6});
  Sp5 = XrayGrid_Make(this, QStringLiteral("Sp5"), 30, {QStringLiteral("No"), QStringLiteral("수량")}, {6, 6});
  for (Spread* g : {Sp4, Sp5}) {
    // Row -1 with column 2 addresses the whole column, so every amount cell becomes numeric, not
    // just one row.
    g->SetRow(-1);
    g->SetCol(2);
    g->SetCellType(CellType::Number);
  }
  const auto view = [this](Spread* g) {
    auto* v = new SpreadView(g, SSPanel5);
    // ExtUse_OpenOrder and ExtUse_OpenSetting find these views by name ("Sp2View", "Sp4View",
    // "Sp5View"). They skip a name that is not found, so a changed suffix would leave the views
    // unswitched without any error.
    v->setObjectName(g->objectName() + QStringLiteral("View"));
    return v;
  };
  grid->addWidget(view(Sp2), 1, 0, 2, 1);
  grid->addWidget(view(Sp1), 1, 1, 2, 1);
  grid->addWidget(view(Sp3), 1, 2, 2, 1);
  static const char* const kLists[2] = {"성인", "소아"};
  for (int k = 0; k < 2; ++k) {
    ExtUseListLabels[size_t(k)] = new QLabel(QString::fromUtf8(kLists[k]), SSPanel5);
    grid->addWidget(ExtUseListLabels[size_t(k)], 0, 3 + k);
  }
  grid->addWidget(view(Sp4), 1, 3, 2, 1);
  grid->addWidget(view(Sp5), 1, 4, 2, 1);
  Command1 = new QPushButton(QStringLiteral("삭제"), SSPanel5);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command2 = new QPushButton(QStringLiteral("닫기"), SSPanel5);
  Command2->setObjectName(QStringLiteral("Command2"));
  auto* buttons = new QHBoxLayout;
  buttons->addWidget(Command1);
  buttons->addWidget(Command2);
  grid->addLayout(buttons, 3, 0, 1, 5);
  // Edits are stored as they happen; the panel has no save button. The 4 or 5 passed on tells
  // Write_ExtUse2 whether the adult or the child list changed.
  connect(Sp1, &Spread::Change, this, [this](int, int) { Write_ExtUse1(); });
  connect(Sp4, &Spread::Change, this, [this](int, int) { Write_ExtUse2(4); });
  connect(Sp5, &Spread::Change, this, [this](int, int) { Write_ExtUse2(5); });
  connect(Sp2, &Spread::Click, this, &FrmRoom::Sp2_Click);
  connect(Sp3, &Spread::Click, this, &FrmRoom::Sp3_Click);
  connect(Command1, &QPushButton::clicked, this, &FrmRoom::Command1_Click);
  connect(Command2, &QPushButton::clicked, this, &FrmRoom::Command2_Click);
}

void FrmRoom::Xray_ListTab(int tab) {
  // 4 "특수", 5 "일반", 6 "수가", 7 "재료"
  static const int kGrid[4] = {6, 7, 0, 1};
  const bool list = tab >= 4 && tab <= 7;
  XrayListPage->setVisible(list);
  // The test of list comes first and keeps kGrid[tab - 4] within its four entries for other tabs.
  // Tab 5 gives kGrid[1] = 7, so view 7 shows and 6, 0 and 1 hide; tab 2 hides all four.
  for (int k : kGrid) BangSpreadView[size_t(k)]->setVisible(list && kGrid[tab - 4] == k);
  // The fee and material lists are loaded together when either tab is first opened, and switching
  // between them afterwards does not load them again.
  if ((tab == 6 || tab == 7) && feeTabsPending_) {
    feeTabsPending_ = false;
    Xray_FeeLists_Load();
  }
}

// The qel:: is needed: inside the class the plain name finds this member, which takes no
// arguments, and hides the free function.
void FrmRoom::Xray_FeeLists_Load() { qel::Xray_FeeLists_Load(*BangSpread[0], *BangSpread[1]); }

void FrmRoom::Xray_ExamFees_Refresh() {
  Room_Fees_Refresh(*BangSpread[6]);
  Room_Fees_Refresh(*BangSpread[7]);
}

void FrmRoom::BangSpread_Click(int index, int, int row) {
  // the examination lists' header switches between picking a row and editing the fees
  if (row != 0 || (index != 6 && index != 7)) return;
  Spread& g = *BangSpread[size_t(index)];
  // Leaving fee editing also ends block mode and returns to the first cell, so picking starts from
  // a plain single row.
  if (g.OperationMode() != Spread::OperationModeSingle) {
    g.SetOperationMode(Spread::OperationModeSingle);
    g.SetBlockMode(false);
    g.SetActiveCell(1, 1);
  } else {
    g.SetOperationMode(Spread::OperationModeNormal);
  }
}

void FrmRoom::BangSpread_DblClick(int index, int, int row) {
  if (index != 0 && index != 1 && index != 6 && index != 7) return;
  if (row < 1 || mode_ != 3) return;  // the item list is built in the setting mode only
  // a group heading has no code either, but an examination code put there would turn the heading
  // into a priced item: the code goes into the first empty row that is not a heading
  int target = 0;
  // Column 2 holds the code and column 4 is "1" on a group heading. With a heading in row 1, a
  // code in row 2 and nothing in row 3, target becomes 3 and the loop stops. If no row is free,
  // the double click does nothing.
  for (int r = 1; r <= LabSpread->MaxRows() && !target; ++r)
    if (Trim(LabSpread->GetText(r, 2)).isEmpty() && Trim(LabSpread->GetText(r, 4)) != QLatin1String("1")) target = r;
  if (!target) return;
  // The examination lists (6 and 7) keep the code in column 3, the fee and material lists (0 and
  // 1) in column 1.
  const QString code = Trim(BangSpread[size_t(index)]->GetText(row, index >= 6 ? 3 : 1));
  if (code.isEmpty()) return;
  LabSpread->SetText(target, 2, code);
  // Runs the entry grid's own change handling for the code column, so a picked code is treated
  // like a typed one.
  LabSpread_Change(2, target);
}

void FrmRoom::BangSpread_ButtonClicked(int index, int, int, int buttonDown) {
  if (buttonDown != 0) return;
  if (index == 6) Room_Fees_Insert(*BangSpread[6], Xray_SpecialFeeRoom());
  if (index == 7) Room_Fees_Insert(*BangSpread[7], Xray_SimpleFeeRoom());
}

// --- the usage pick list --------------------------------------------------------------------------

void FrmRoom::Xray_Usage_Read() { Xray_UsageList_Read(*Spyb); }

void FrmRoom::Xray_Usage_Write() {
  if (!Xray_UsageList_Write(*Spyb))
    Msg_Box(kXrayUsageFile + QStringLiteral("\n용법 목록을 저장하지 못했습니다."), vbExclamation);
}

void FrmRoom::Panel_ShowAtPointer(QWidget* panel) {
  QPoint at = mapFromGlobal(QCursor::pos());
  // Keeps the panel inside the window. In a window 1000 wide, a panel 260 wide can start at 740 at
  // most, so a pointer at 900 gives 740. The inner qMax keeps the upper bound from going negative
  // when the panel is larger than the window; it then starts at 0.
  at.setX(qBound(0, at.x(), qMax(0, width() - panel->width())));
  at.setY(qBound(0, at.y(), qMax(0, height() - panel->height())));
  panel->move(at);
  panel->show();
  panel->raise();
}

void FrmRoom::Xray_Usage_Show(int row, int col) {
  // Remembers the entry grid cell that asked for a usage; Spyb_Click writes the picked text there.
  UsageRow = row;
  UsageCol = col;
  Spyb->SetActiveCell(1, 1);
  Panel_ShowAtPointer(pnlyb);
}

// A header click toggles between picking and editing the list. A click on a row copies its text
// into the remembered cell and closes the panel; an empty row therefore clears that cell.
void FrmRoom::Spyb_Click(int, int row) {
  if (row == 0) {
    if (Spyb->OperationMode() != Spread::OperationModeNormal) {
      Spyb->SetOperationMode(Spread::OperationModeNormal);
      Spyb->SetMaxRows(50);
    } else {
      // Written before it is read again, because the read refills the grid from the stored list.
      Xray_Usage_Write();
      Xray_Usage_Read();
      Spyb->SetOperationMode(Spread::OperationModeSingle);
    }
    return;
  }
  Spyb->SetActiveCell(row, 1);
  // Lets the new selection be painted before the panel disappears.
  QCoreApplication::processEvents();
  // Both numbers are 0 until Xray_Usage_Show has named a cell, and then nothing is written.
  if (UsageRow >= 1 && UsageCol >= 1) LabSpread->SetText(UsageRow, UsageCol, Trim(Spyb->GetText(row, 1)));
  LabSpreadView->setFocus();
  QCoreApplication::processEvents();
  pnlyb->hide();
}

// --- "소견서" ---------------------------------------------------------------------------------------

void FrmRoom::ButtonXrayReport_Click() {
  // XrayCall is shared, so it is emptied first to drop values of an earlier call, and filled
  // before the report window opens because that window reads it.
  Clear_XrayCall();
  XrayCall.Code = LabMask[0]->Text();
  XrayCall.Name = Trim(Text1->text());
  XrayCall.Key = LabMask[1]->Text();
  Room_XrayReport_Show(this);
}

// --- the extra-use panel ------------------------------------------------------------------------

void FrmRoom::Xray_PanelsHide() {
  SSPanel4->hide();
  pnlyb->hide();
  SSPanel5->hide();
  // Ends the setting mode along with the panels, so Write_ExtUse2 stores nothing until
  // ExtUse_OpenSetting turns it on again.
  ExtUseSetting = 0;
}

void FrmRoom::Read_ExtUse1() { ExtUse_Words_Read(ExtUse_DbPath(), *Sp1); }

void FrmRoom::Write_ExtUse1() { ExtUse_Words_Write(ExtUse_DbPath(), *Sp1); }

// The callers pass spno 2 with a blank second key once a group is known, to list its uses, and
// spno 3 with the use as second key to get the amounts for it.
void FrmRoom::Read_ExtUse2(int spno, const QString& fkey1, const QString& fkey2) {
  ExtUse_Lists_Read(ExtUse_DbPath(), spno, fkey1, fkey2, *Sp3, *Sp4, *Sp5);
}

void FrmRoom::Write_ExtUse2(int spno) {
  if (ExtUseSetting != 1) return;  // the lists are edited in the setting mode only
  // The keys of the stored list are the active rows of the group and use grids, which is why the
  // click handlers set the active cell themselves.
  const int g = Sp2->ActiveRow(), u = Sp3->ActiveRow();
  const QString item = g >= 1 ? Sp2->GetText(g, 1) : QString(), name = g >= 1 ? Sp2->GetText(g, 2) : QString();
  const QString use = u >= 1 ? Sp3->GetText(u, 1) : QString();
  // spno 4 passes false with the adult list Sp4, and 5 passes true with the child list Sp5. A
  // negative result means the write failed.
  if (ExtUse_List_Write(ExtUse_DbPath(), spno != 4, item, name, use, spno == 4 ? *Sp4 : *Sp5) < 0)
    Msg_Box(ExtUse_DbPath() + QStringLiteral(" 데이타베이스 확인"), vbExclamation);
}

// Opens the panel for picking. The row must be a group heading with a number, and its name cell
// must not be marked yet.
void FrmRoom::ExtUse_OpenOrder(int row) {
  if (!ExtUseOn || mode_ != 0 || row < 1) return;
  ExtUseSetting = 0;
  ExtUseNo.clear();
  Spread& s = *LabSpread;
  const QString no = Trim(s.GetText(row, 1));
  if (no.isEmpty() || Trim(s.GetText(row, 4)) != QLatin1String("1") || rooms_small::Back(s, row, 5) == rooms_small::kMarked)
    return;
  // Marked as soon as the panel opens, not when a use is picked, so another right click on the
  // same heading returns above while the mark stays.
  rooms_small::Set_Back(s, row, 5, rooms_small::kMarked);
  ExtUseNo = no;
  ExtUseLabel->hide();
  for (const QString& n : {QStringLiteral("Sp2View"), QStringLiteral("Sp4View"), QStringLiteral("Sp5View")})
    if (auto* v = SSPanel5->findChild<QWidget*>(n)) v->hide();
  for (QLabel* l : ExtUseListLabels) l->hide();
  Command1->hide();
  // Must come before Panel_ShowAtPointer, which uses the panel's size to keep it inside the
  // window; hiding the setting parts has just changed that size.
  SSPanel5->adjustSize();
  Panel_ShowAtPointer(SSPanel5);
  Read_ExtUse1();
  Read_ExtUse2(2, ExtUseNo, QStringLiteral(" "));
}

// Opens the same panel for editing and shows again the parts that ExtUse_OpenOrder hides. ExtUseNo
// is emptied because the group now comes from the active row of Sp2.
void FrmRoom::ExtUse_OpenSetting() {
  if (!ExtUseOn) return;
  ExtUseSetting = 1;
  ExtUseNo.clear();
  ExtUseLabel->show();
  for (const QString& n : {QStringLiteral("Sp2View"), QStringLiteral("Sp4View"), QStringLiteral("Sp5View")})
    if (auto* v = SSPanel5->findChild<QWidget*>(n)) v->show();
  for (QLabel* l : ExtUseListLabels) l->show();
  Command1->show();
  SSPanel5->adjustSize();
  SSPanel5->move(20, 60);
  SSPanel5->show();
  SSPanel5->raise();
  Read_ExtUse1();
  // one row for each group heading, in the entry grid's order
  Sp2->ClearRange(1, 1, Sp2->MaxRows(), 2, true);
  const Spread& s = *LabSpread;
  int n = 0;
  for (int r = 1; r <= s.MaxRows(); ++r) {
    if (Trim(s.GetText(r, 4)) != QLatin1String("1")) continue;
    // n counts headings, not grid rows: headings in rows 1, 4 and 9 fill rows 1, 2 and 3 of Sp2. A
    // 31st heading enlarges the 30-row grid before it is written.
    if (++n > Sp2->MaxRows()) Sp2->SetMaxRows(n);
    Sp2->SetText(n, 1, Trim(s.GetText(r, 1)));
    Sp2->SetText(n, 2, Trim(s.GetText(r, 5)));
  }
}

void FrmRoom::Sp2_Click(int col, int row) {
  if (row < 1) return;
  // A click may report column 0, so the column is raised to at least 1. The active row set here is
  // what Sp3_Click, Write_ExtUse2 and Command1_Click later take as the group.
  Sp2->SetActiveCell(row, qMax(col, 1));
  const QString item = Trim(Sp2->GetText(row, 1));
  if (item.isEmpty()) return;
  Read_ExtUse2(2, item, QStringLiteral(" "));
  Sp3->SetActiveCell(1, 1);
}

// In the order mode a click on a use applies it to the entry grid and closes the panel. In the
// setting mode it loads the amounts of that group and use for editing.
void FrmRoom::Sp3_Click(int, int row) {
  if (row < 1) return;
  Sp3->SetActiveCell(row, 1);
  const QString use = Trim(Sp3->GetText(row, 1));
  if (ExtUseSetting == 0) {
    // a row without a use offers nothing to choose
    if (use.isEmpty()) return;
    if (!ExtUseNo.isEmpty()) {
      // Sp4 and Sp5 are hidden in this mode but still filled, because ExtUse_Mark takes the
      // amounts from one of them.
      Read_ExtUse2(3, ExtUseNo, use);
      QCoreApplication::processEvents();
      // The age shown in SSPanel2 decides between the child and the adult list.
      const Spread& list = ExtUse_IsChild(SSPanel2->text()) ? *Sp5 : *Sp4;
      // The word is whichever row of Sp1 is active at this moment, so it has to be chosen before
      // the use; the click on the use closes the panel.
      const int w = Sp1->ActiveRow();
      ExtUse_Mark(*LabSpread, list, w >= 1 ? Sp1->GetText(w, 1) : QString(), use);
    }
    LabSpreadView->setFocus();
    SSPanel5->hide();
    return;
  }
  const int g = Sp2->ActiveRow();
  const QString item = g >= 1 ? Trim(Sp2->GetText(g, 1)) : QString();
  if (item.isEmpty()) return;
  Read_ExtUse2(3, item, use);
  Sp4->SetActiveCell(1, 1);
  Sp5->SetActiveCell(1, 1);
}

// Deletes the active use of the active group, then reads the group's uses again so that the
// deleted one disappears. On failure the lists stay as they are.
void FrmRoom::Command1_Click() {
  const int g = Sp2->ActiveRow(), u = Sp3->ActiveRow();
  const QString item = g >= 1 ? Trim(Sp2->GetText(g, 1)) : QString();
  const QString use = u >= 1 ? Sp3->GetText(u, 1) : QString();
  if (!ExtUse_Use_Delete(ExtUse_DbPath(), item, use)) {
    Msg_Box(ExtUse_DbPath() + QStringLiteral(" 데이타베이스 확인"), vbExclamation);
    return;
  }
  if (!item.isEmpty()) Read_ExtUse2(2, item, QStringLiteral(" "));
}

// Leaves ExtUseSetting as it is; both openers set it anew.
void FrmRoom::Command2_Click() { SSPanel5->hide(); }

}  // namespace qel
