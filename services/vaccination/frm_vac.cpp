/*
 * Shows one patient's vaccinations in a schedule grid above two tabbed lists, with a set-up view
 * that takes the schedule's place while VacCheck is ticked. The constructor copies the Sel_*
 * globals into panels, and each show then loads memos, vaccines and patient in that order, because
 * the vaccine list offers the memo texts as states. Grid edits reach handlers picked by grid
 * index. SSCommand1_Click hands the order back through the clipboard and globals; SSCommand2_Click
 * closes the window as rejected.
 */
#include "services/vaccination/frm_vac.h"

#include <QApplication>
#include <QCheckBox>
#include <QColorDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

#include "core/choice_dialogs.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_paste.h"
#include "platform/io/clipboard_channel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "services/vaccination/frm_vacnew.h"
#include "core/vac_memo.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vac_setup.h"

namespace qel {

namespace {

// The number is the index in VacSpread, so each of the four grids has a layout file of its own.
QString VacOld_Template(int index) { return QStringLiteral("c:\\qel\\ss_tab\\Vac%1.ss2").arg(index); }

// The built-in layouts: the current window's schedule and set-up without the registry columns, and
// lists with the state number in column 5.
void VacOld_DesignGrid(int index, Spread& g) {
  // Columns are hidden rather than removed, so the column numbers used with the shared layout stay
  // the same here.
  if (index == 0 || index == 3) {
    VacNew_DesignGrid(index, g);
    for (int c = VacSetupCol_Kind; c <= VacSetupCol_Lotno; ++c) g.SetColHidden(c, true);
    return;
  }
  Spread::Batch b(&g);
  g.Reset();
  g.SetMaxCols(6);
  g.SetMaxRows(0);
  // Both lists hold the same fields in another order, and the widths follow them: the date is 10
  // wide in column 4 of list 1 but in column 1 of list 2, where number, code and name each move
  // one column right.
  const QStringList heads = index == 1 ? QStringList{"번호", "코드", "백신명", "접종일자", "부위", ""}
                                       : QStringList{"접종일자", "번호", "코드", "백신명", "부위", ""};
  const double widths[6] = {index == 1 ? 4.0 : 10.0, index == 1 ? 8.0 : 4.0, index == 1 ? 16.0 : 8.0, index == 1 ? 10.0 : 16.0, 5, 4};
  for (int c = 1; c <= 6; ++c) {
    g.SetText(0, c, heads[c - 1]);
    g.SetColWidth(c, widths[c - 1]);
  }
  g.SetColHidden(6, true);
  // Row -1 with column -1 addresses the whole grid, so the lock covers every cell and the lists
  // can only be read.
  g.SetRow(-1);
  g.SetCol(-1);
  g.SetLock(true);
}

}  // namespace

// Writes *chosen only after the dialog was accepted, so on false the caller's variable keeps its
// old value. The current colour is where the dialog starts.
bool VacColor_Pick(QWidget* owner, VbColor current, VbColor* chosen) {
  QColorDialog dlg(To_QColor(current), owner);
  dlg.setObjectName(QStringLiteral("CmDlg"));
  Show_Modal(&dlg);
  if (dlg.result() != QDialog::Accepted) return false;
  *chosen = From_QColor(dlg.currentColor());
  return true;
}

// Builds the widgets, connects them, then applies layouts and fills the panels. Vaccines and
// patient are not loaded here; that waits for the show event.
frmvac::frmvac(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmvac"));
  setWindowTitle(QStringLiteral("Qel_Vaccine"));
  auto* top = new QGridLayout(this);
  auto* head = new QHBoxLayout;
  SSPanel1 = new QLabel(QStringLiteral("챠트번호"), this);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  head->addWidget(SSPanel1);
  ChtNoPanel = Vac_InfoPanel(this, QStringLiteral("ChtNoPanel"));
  ChtNmPanel = Vac_InfoPanel(this, QStringLiteral("ChtNmPanel"));
  JuMinPanel = Vac_InfoPanel(this, QStringLiteral("JuMinPanel"));
  YMDPanel = Vac_InfoPanel(this, QStringLiteral("YMDPanel"));
  AgePanel = Vac_InfoPanel(this, QStringLiteral("AgePanel"));
  for (QLabel* p : {ChtNoPanel, ChtNmPanel, JuMinPanel, YMDPanel, AgePanel}) head->addWidget(p);
  VacCheck = new QCheckBox(QStringLiteral("설  정"), this);
  VacCheck->setObjectName(QStringLiteral("VacCheck"));
  head->addWidget(VacCheck);
  head->addStretch();
  top->addLayout(head, 0, 0, 1, 2);

  for (int i = 0; i < 4; ++i) {
    VacSpread[size_t(i)] = new Spread(this);
    VacSpread[size_t(i)]->setObjectName(QStringLiteral("VacSpread_%1").arg(i));
  }
  VacView[0] = new SpreadView(VacSpread[0], this);
  VacView[3] = new SpreadView(VacSpread[3], this);
  // Schedule and set-up share row 1 of the layout. The schedule spans both columns, the set-up
  // only the first, which leaves the second for the memo grid; only one of the two views is
  // visible at a time.
  top->addWidget(VacView[0], 1, 0, 1, 2);
  top->addWidget(VacView[3], 1, 0, 1, 1);
  Spvacmemo = new Spread(20, 2, this);
  Spvacmemo->setObjectName(QStringLiteral("Spvacmemo"));
  Spvacmemo->SetText(0, 1, QStringLiteral("접종메모"));
  Spvacmemo->SetText(0, 2, QStringLiteral("색"));
  Spvacmemo->SetColWidth(1, 16);
  Spvacmemo->SetColWidth(2, 4);
  // Row -1 with column 2 means the whole colour column: it takes no typing, and the user changes a
  // colour by clicking it, through Spvacmemo_Click.
  Spvacmemo->SetRow(-1);
  Spvacmemo->SetCol(2);
  Spvacmemo->SetLock(true);
  SpvacmemoView = new SpreadView(Spvacmemo, this);
  SpvacmemoView->setObjectName(QStringLiteral("SpvacmemoView"));
  SpvacmemoView->setMaximumWidth(260);
  top->addWidget(SpvacmemoView, 1, 1);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  VacView[1] = new SpreadView(VacSpread[1], SSTab1);
  VacView[2] = new SpreadView(VacSpread[2], SSTab1);
  SSTab1->addTab(VacView[1], QStringLiteral("접종코드"));
  SSTab1->addTab(VacView[2], QStringLiteral("접종일자"));
  top->addWidget(SSTab1, 2, 0, 1, 2);
  for (int i = 0; i < 4; ++i) VacView[size_t(i)]->setObjectName(QStringLiteral("VacView_%1").arg(i));

  auto* buttons = new QHBoxLayout;
  buttons->addStretch();
  SSCommand1 = new QPushButton(QStringLiteral("접종지시"), this);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand2 = new QPushButton(QStringLiteral("종  료"), this);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
  for (QPushButton* b : {SSCommand1, SSCommand2}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  top->addLayout(buttons, 3, 0, 1, 2);
  top->setRowStretch(1, 3);
  top->setRowStretch(2, 2);

  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  connect(VacCheck, &QCheckBox::clicked, this, [this] { VacCheck_Click(); });
  // The index is captured by value, so one pair of handlers serves all four grids and still knows
  // which one sent the signal.
  for (int i = 0; i < 4; ++i) {
    Spread* g = VacSpread[size_t(i)];
    connect(g, &Spread::Change, this, [this, i](int col, int row) { VacSpread_Change(i, col, row); });
    connect(g, &Spread::RightClick, this,
            [this, i](int clickType, int col, int row, int, int) { VacSpread_RightClick(i, clickType, col, row); });
  }
  connect(Spvacmemo, &Spread::Click, this, [this](int col, int row) { Spvacmemo_Click(col, row); });
  resize(1000, 700);

  // the window's load
  move(0, 0);
  Form_DualOffset(this);
  // A layout file that loads wins; the built-in design is used only for a grid whose file could
  // not be loaded.
  for (int i = 0; i < 4; ++i)
    if (!VacSpread[size_t(i)]->LoadFromFile(VacOld_Template(i))) VacOld_DesignGrid(i, *VacSpread[size_t(i)]);
  ChtNoPanel->setText(Sel_Code);
  ChtNmPanel->setText(Sel_Name);
  const QString id = Sel_Etc;
  // Six characters, a hyphen, then up to seven more: 1234567890123 shows as 123456-7890123. An
  // empty number leaves the panel empty instead of showing a lone hyphen.
  JuMinPanel->setText(id.isEmpty() ? QString() : id.left(6) + QLatin1Char('-') + id.mid(6, 7));
  const QString visit = Str_RemoveChar(Trim(Sel_Date), QStringLiteral("-"));
  YMDPanel->setText(Vac_ShowDate(visit));
  if (!Trim(id).isEmpty()) {
    QString at = Vac_ShowDate(visit);
    int32_t days = 0;
    QString age = Age_Text(at, id, 0, days);
    // The seventh character picks the sign: odd digits give the male one, even digits the female
    // one, anything else only the age unit. A shorter number shows the age text as it came.
    if (id.size() >= 7) {
      const QChar s = id[6];
      if (QStringLiteral("13579").contains(s)) age += QStringLiteral("세 ♂");
      else if (QStringLiteral("02468").contains(s)) age += QStringLiteral("세 ♀");
      else age += QStringLiteral("세");
    }
    AgePanel->setText(age);
  }
  // The starting state matches an unticked VacCheck: schedule visible, set-up and memos hidden.
  VacView[3]->hide();
  SpvacmemoView->hide();
}

void frmvac::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

// Memos must come before vaccines, since Load_Vaccines takes the state choices from the memo grid.
// The patient is loaded by the chart number in ChtNoPanel, not by the global.
void frmvac::Form_Activate() {
  Clear_Sel();
  visitDate_ = Str_RemoveChar(Trim(Sel_Date), QStringLiteral("-"));
  Read_Vacmemo();
  Load_Vaccines();
  Load_OldVacPatient();
}

// Without a memo file the grid stays as it is. Otherwise rows from 1 on are cleared, which keeps
// the titles in row 0.
void frmvac::Read_Vacmemo() {
  if (!File_Exists(VacMemo_File)) return;
  Spread& g = *Spvacmemo;
  Spread::Batch b(&g);
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), false);
  const QList<VacMemo> memos = VacMemo_Read();
  // The grid only grows, with five spare rows for new memos: 23 memos in a grid of 20 rows make it
  // 28.
  if (memos.size() > g.MaxRows()) g.SetMaxRows(int(memos.size()) + 5);
  for (int i = 0; i < memos.size(); ++i) {
    g.SetText(i + 1, 1, memos[i].text);
    g.SetRow(i + 1);
    g.SetCol(2);
    g.SetBackColor(memos[i].colour);
  }
}

// Rows without text are skipped along with their colour, so gaps close at the next read: memos in
// rows 1 and 4 come back in rows 1 and 2.
void frmvac::Write_Vacmemo() {
  QList<VacMemo> memos;
  for (int r = 1; r <= Spvacmemo->MaxRows(); ++r) {
    const QString text = Trim(Spvacmemo->GetText(r, 1));
    if (text.isEmpty()) continue;
    memos << VacMemo{text, Spvacmemo->Format(r, 2).backColor};
  }
  if (!VacMemo_Write(memos))
    Msg_Box(QStringLiteral("접종메모를 저장하지 못했습니다.\r\n") + VacMemo_File, vbExclamation, QStringLiteral("확인"));
}

// Texts and colours are gathered in step, so the same position in both lists belongs to one memo.
// With no memo at all, the choices stay as Load_OldVacSetup left them.
void frmvac::Load_Vaccines() {
  Load_OldVacSetup(*VacSpread[0], *VacSpread[3]);
  QStringList texts;
  QList<VbColor> colours;
  for (int r = 1; r <= Spvacmemo->MaxRows(); ++r) {
    const QString text = Trim(Spvacmemo->GetText(r, 1));
    if (text.isEmpty()) continue;
    texts << text;
    colours << Spvacmemo->Format(r, 2).backColor;
  }
  if (!texts.isEmpty()) VacOld_StateChoices(*VacSpread[0], VacOld_MemoChoices(texts, colours));
}

void frmvac::Load_OldVacPatient() {
  // The qel:: is needed: the member of the same name hides the free function, and the unqualified
  // call would not compile with these arguments.
  qel::Load_OldVacPatient(VacGrids{VacSpread[0], VacSpread[1], VacSpread[2], VacSpread[3]}, ChtNoPanel->text());
}

// Changes in the two lists, grids 1 and 2, are ignored. The set-up handler gets a callback that
// reloads the vaccine list.
void frmvac::VacSpread_Change(int index, int col, int row) {
  if (index == 0)
    VacSched_Change(*VacSpread[0], col, row, ChtNoPanel->text(), ChtNmPanel->text(), true);
  else if (index == 3)
    VacSetup_Change(*VacSpread[3], col, row, true, this, [this] { Load_Vaccines(); });
}

// Acts only on the schedule and on click type 0. When the quick entry is taken, it goes through
// the same change handler as a typed one before NextVaccine runs.
void frmvac::VacSpread_RightClick(int index, int clickType, int col, int row) {
  if (index != 0 || clickType != 0) return;
  if (!VacOld_QuickEntry(*VacSpread[0], col, row)) return;
  VacSpread_Change(0, col, row);
  NextVaccine(*VacSpread[0], col, row);
}

void frmvac::Spvacmemo_Click(int col, int row) {
  if (col != 2 || row < 1) return;
  VbColor chosen = 0;
  if (!VacColor_Pick(this, Spvacmemo->Format(row, 2).backColor, &chosen)) return;
  Spvacmemo->SetRow(row);
  Spvacmemo->SetCol(2);
  Spvacmemo->SetBackColor(chosen);
}

// Unticking writes the memos before reading them back; the other order would replace the user's
// edits with the old file. The patient is loaded again because Load_Vaccines has just refilled the
// schedule grid.
void frmvac::VacCheck_Click() {
  if (VacCheck->isChecked()) {
    VacView[0]->hide();
    VacView[3]->show();
    SpvacmemoView->show();
    Read_Vacmemo();
    Load_Vaccines();
  } else {
    VacView[3]->hide();
    SpvacmemoView->hide();
    VacView[0]->show();
    Write_Vacmemo();
    Read_Vacmemo();
    Load_Vaccines();
    Load_OldVacPatient();
  }
}

void frmvac::SSCommand1_Click() {
  const QString chartNo = Trim(ChtNoPanel->text());
  // Without visit date, name or chart number the window still closes as accepted; the empty
  // Sel_Code is what tells the caller that there is no order.
  if (visitDate_.isEmpty() || Trim(ChtNmPanel->text()).isEmpty() || chartNo.isEmpty()) {
    Sel_Code.clear();
    accept();
    return;
  }
  Sel_Code = chartNo;
  const VacOrder order = Vac_OrderList(*VacSpread[0], visitDate_, true);
  // The order travels in three parts: codes on the clipboard, whose former content is lost, sites
  // in Sel_Etc, and Vac_OrderFlag to mark that an order is there.
  Clip_Clear();
  Clip_Set(order.codes);
  Vac_OrderFlag = true;
  Sel_Etc = order.sites;
  accept();
}

void frmvac::SSCommand2_Click() { reject(); }

void Frmvac_Open() {
  frmvac w(QApplication::activeWindow());
  Show_Modal(&w);
}

}  // namespace qel
