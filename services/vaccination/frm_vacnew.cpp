/*
 * Builds a patient vaccination window of four grids and moves its data from hand-over globals
 * through the grids to an entry dialog, the clipboard and back to globals. The constructor creates
 * the widgets and connects them, then Form_Load reads the layouts and patient panels; the database
 * loads wait for the first show. The vaccine list is loaded before the patient's doses, both at
 * activation and on leaving the set-up view. The schedule and set-up grids share one column layout
 * and one row numbering, so a click on a schedule row looks up its key in the set-up grid. Column
 * widths are derived from the base widths kept at load, so narrowing can be switched repeatedly
 * without drift.
 */
#include "services/vaccination/frm_vacnew.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QTabWidget>
#include <cmath>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_paste.h"
#include "platform/io/clipboard_channel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "services/vaccination/frm_vacnew_id.h"
#include "services/vaccination/frm_vacnewsub.h"
#include "core/vac_memo.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

namespace {

const QString kVacNewIni = QStringLiteral("vacc.ini");

QString VacNew_Template(int index) { return QStringLiteral("c:\\qel\\ss_tab\\VacN%1.ss2").arg(index); }

void VacNew_Header(Spread& g, int col, const QString& text, double width, bool hidden = false) {
  g.SetText(0, col, text);
  g.SetColWidth(col, width);
  g.SetColHidden(col, hidden);
}

// The width, in the view's characters, that column col of the view needs to show its title and
// every text of its cells whole, each at its own font (the view lays a column of w characters w
// average characters and 6 px wide).
double VacNew_CharsNeeded(const SpreadView& view, int col) {
  const Spread& g = *view.Sheet();
  const QAbstractItemModel* m = view.model();
  const QHeaderView* head = view.horizontalHeader();
  // The room a cell takes beside its text: a focus margin of 2 px, for example, gives 2 * (2 + 1)
  // + 1 = 7 px.
  const int cellMargin = 2 * (view.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &view) + 1) + 1;
  int px = 0;
  const QString title = g.GetText(0, col).trimmed();
  if (!title.isEmpty() && !head->isHidden())
    px = QFontMetrics(head->font()).horizontalAdvance(title) +
         2 * head->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, head);
  for (int r = 1; r <= g.MaxRows(); ++r) {
    const QString t = g.GetText(r, col);
    if (t.trimmed().isEmpty()) continue;
    QFont f = view.font();
    // The sheet counts cells from 1 with titles in row 0, while the Qt model counts from 0, hence
    // the - 1 on both indexes. A cell without a font of its own is measured in the view's font.
    const QVariant own = m ? m->index(r - 1, col - 1).data(Qt::FontRole) : QVariant();
    if (own.isValid()) f = own.value<QFont>();
    // the shaped text's own width, rounded up, and a pixel of its drawing: a column of exactly the
    // whole-pixel advance still showed "05.인플루…"
    px = std::max(px, int(std::ceil(QFontMetricsF(f).horizontalAdvance(t))) + 1 + cellMargin);
  }
  if (px == 0) return 0;
  // The max with 1 keeps the division defined should the font report an average width of 0.
  return std::ceil(2.0 * (px - 6) / std::max(view.fontMetrics().averageCharWidth(), 1)) / 2;
}

// Row -1 addresses the whole column, so the lock does not depend on the number of rows.
void VacNew_LockCol(Spread& g, int col) {
  g.SetRow(-1);
  g.SetCol(col);
  g.SetLock(true);
}

}  // namespace

// Reset comes first, so the layout does not depend on what the sheet held before. Grids 0 and 3
// get identical column positions and differ in what is hidden: the schedule shows the dose columns
// and hides the intervals, the set-up does the reverse. Code that reads the same row or column in
// both relies on this.
void VacNew_DesignGrid(int index, Spread& g) {
  Spread::Batch b(&g);
  g.Reset();
  if (index == 0 || index == 3) {
    g.SetMaxCols(53);
    g.SetMaxRows(30);
    VacNew_Header(g, VacSetupCol_No, QStringLiteral("번호"), 4);
    VacNew_Header(g, VacSetupCol_Code, QStringLiteral("코드"), 8);
    VacNew_Header(g, VacSetupCol_Name, QStringLiteral("백신명"), 16);
    const bool schedule = index == 0;
    for (int k = 1; k <= VacDose_Count; ++k) {
      // a date yyyy-mm-dd shows whole
      VacNew_Header(g, VacCol_Date(k), QStringLiteral("%1 차").arg(k), 11.5, !schedule);
      // a registry site of four Hangul letters ("좌측상완") shows whole
      VacNew_Header(g, VacCol_State(k), QStringLiteral("부 위"), 9, !schedule);
      g.SetRow(-1);
      g.SetCol(VacCol_State(k));
      g.SetCellType(CellType::ComboBox);
      g.SetTypeComboBoxList(Vac_FixedStates().join(QLatin1Char('\t')));
      // Doses 1, 3, 5 and so on are shaded across both their date and site columns, so each pair
      // reads as one block.
      if (k % 2 == 1) {
        for (int c : {VacCol_Date(k), VacCol_State(k)}) {
          g.SetRow(-1);
          g.SetCol(c);
          g.SetBackColor(VacColor_OddDose);
        }
      }
    }
    VacNew_Header(g, VacCol_ListKey, QStringLiteral("KEY"), 10, true);
    VacNew_Header(g, 35, QString(), 4, true);
    // The fourteen interval columns are adjacent: m = 1 falls on VacSetupCol_Term1 and m = 14 on
    // VacSetupCol_Term1 + 13.
    for (int m = 1; m <= 14; ++m) VacNew_Header(g, VacSetupCol_Term1 + m - 1, QStringLiteral("간격%1").arg(m), 6, schedule);
    VacNew_Header(g, VacSetupCol_Key, QStringLiteral("설정키"), 10, true);
    VacNew_Header(g, VacSetupCol_Kind, QStringLiteral("접종코드"), 14);
    VacNew_Header(g, VacSetupCol_Vacode, QStringLiteral("백신코드"), 8);
    VacNew_Header(g, VacSetupCol_Lotno, QStringLiteral("제조번호"), 12);
    // The schedule's descriptive columns are locked because they are edited in the set-up grid,
    // where they stay open.
    if (schedule) {
      for (int c : {VacSetupCol_No, VacSetupCol_Code, VacSetupCol_Name, VacSetupCol_Kind, VacSetupCol_Vacode, VacSetupCol_Lotno})
        VacNew_LockCol(g, c);
    }
    return;
  }
  // the lists: the last column is hidden at load
  g.SetMaxCols(11);
  g.SetMaxRows(0);
  // Index 1 puts the vaccine first, index 2 the date. Titles and widths are parallel lists, so a
  // column moved in one has to move in the other: the date is 11.5 wide as column 4 by code and as
  // column 1 by date.
  const bool byCode = index == 1;
  const QStringList heads =
      byCode ? QStringList{"번호", "코드", "백신명", "접종일자", "차수", "접종방법", "부위", "용량", "", "청구구분", ""}
             : QStringList{"접종일자", "번호", "코드", "백신명", "차수", "접종코드", "부위", "용량", "", "청구구분", ""};
  // Column 9 has no title and no width, and is hidden by the loop below.
  const double widths[11] = {byCode ? 4.0 : 11.5, byCode ? 8.0 : 4.0, byCode ? 16.0 : 8.0, byCode ? 11.5 : 16.0, 5, 8, 10, 7, 0, 8, 4};
  for (int c = 1; c <= 11; ++c) VacNew_Header(g, c, heads[c - 1], widths[c - 1], c == 9);
  g.SetRow(-1);
  g.SetCol(-1);
  g.SetLock(true);
}

QLabel* Vac_InfoPanel(QWidget* parent, const QString& name) {
  auto* p = new QLabel(parent);
  p->setObjectName(name);
  p->setFrameStyle(QFrame::Panel | QFrame::Sunken);
  p->setMinimumWidth(90);
  return p;
}

frmvacnew::frmvacnew(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("frmvacnew"));
  setWindowTitle(QStringLiteral("Qel_Vaccine 2.0"));
  auto* top = new QGridLayout(this);

  auto* head = new QHBoxLayout;
  SSPanel1 = new QLabel(QStringLiteral("챠트번호"), this);
  SSPanel1->setObjectName(QStringLiteral("SSPanel1"));
  head->addWidget(SSPanel1);
  ChtNoPanel = Vac_InfoPanel(this, QStringLiteral("ChtNoPanel"));
  ChtNmPanel = Vac_InfoPanel(this, QStringLiteral("ChtNmPanel"));
  JuMinPanel = Vac_InfoPanel(this, QStringLiteral("JuMinPanel"));
  YMDPanel = Vac_InfoPanel(this, QStringLiteral("YMDPanel"));
  for (QLabel* p : {ChtNoPanel, ChtNmPanel, JuMinPanel, YMDPanel}) head->addWidget(p);
  chkView = new QCheckBox(QStringLiteral("2차추가까지보이기"), this);
  chkView->setObjectName(QStringLiteral("chkView"));
  VacCheck = new QCheckBox(QStringLiteral("설정"), this);
  VacCheck->setObjectName(QStringLiteral("VacCheck"));
  head->addWidget(chkView);
  head->addWidget(VacCheck);
  head->addStretch();
  const QString legends[2] = {QStringLiteral("웹서버미전송"), QStringLiteral("웹서버전송완료")};
  const VbColor swatches[2] = {VacColor_Entered, VacColor_Registered};
  for (int i = 0; i < 2; ++i) {
    SSPanel2[size_t(i)] = new QLabel(this);
    SSPanel2[size_t(i)]->setObjectName(QStringLiteral("SSPanel2_%1").arg(i));
    SSPanel2[size_t(i)]->setFixedSize(18, 14);
    SSPanel2[size_t(i)]->setAutoFillBackground(true);
    QPalette pal = SSPanel2[size_t(i)]->palette();
    pal.setColor(QPalette::Window, To_QColor(swatches[i]));
    SSPanel2[size_t(i)]->setPalette(pal);
    Label1[size_t(i)] = new QLabel(legends[i], this);
    Label1[size_t(i)]->setObjectName(QStringLiteral("Label1_%1").arg(i));
    head->addWidget(SSPanel2[size_t(i)]);
    head->addWidget(Label1[size_t(i)]);
  }
  top->addLayout(head, 0, 0, 1, 2);

  for (int i = 0; i < 4; ++i) {
    VacSpread[size_t(i)] = new Spread(this);
    VacSpread[size_t(i)]->setObjectName(QStringLiteral("VacSpread_%1").arg(i));
  }
  VacView[0] = new SpreadView(VacSpread[0], this);
  VacView[3] = new SpreadView(VacSpread[3], this);
  // Both views occupy the same layout cell; Form_Load hides the set-up view and VacCheck_Click
  // swaps them, so one of the two is visible at a time.
  top->addWidget(VacView[0], 1, 0, 1, 2);
  top->addWidget(VacView[3], 1, 0, 1, 2);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  VacView[1] = new SpreadView(VacSpread[1], SSTab1);
  VacView[2] = new SpreadView(VacSpread[2], SSTab1);
  SSTab1->addTab(VacView[1], QStringLiteral("접종코드"));
  SSTab1->addTab(VacView[2], QStringLiteral("접종일자"));
  top->addWidget(SSTab1, 2, 0, 1, 2);
  for (int i = 0; i < 4; ++i) VacView[size_t(i)]->setObjectName(QStringLiteral("VacView_%1").arg(i));

  auto* buttons = new QHBoxLayout;
  SSCommand4 = new QPushButton(QStringLiteral("ID/PW 확인"), this);
  SSCommand4->setObjectName(QStringLiteral("SSCommand4"));
  SSCommand4->setToolTip(QStringLiteral("예방접종사이트 ID/PW 확인"));
  SSCommand3 = new QPushButton(QStringLiteral("일괄전송"), this);
  SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
  SSCommand3->setEnabled(false);  // the registry window sends; this one has nothing to send
  SSCommand1 = new QPushButton(QStringLiteral("접종지시"), this);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand2 = new QPushButton(QStringLiteral("종  료"), this);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
  buttons->addWidget(SSCommand4);
  buttons->addStretch();
  // Push buttons in a QDialog are auto-default unless told otherwise; switched off, Enter pressed
  // while editing a grid does not trigger one of them.
  for (QPushButton* b : {SSCommand3, SSCommand1, SSCommand2}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  SSCommand4->setAutoDefault(false);
  top->addLayout(buttons, 3, 0, 1, 2);
  top->setRowStretch(1, 3);
  top->setRowStretch(2, 2);

  connect(SSCommand1, &QPushButton::clicked, this, [this] { SSCommand1_Click(); });
  connect(SSCommand2, &QPushButton::clicked, this, [this] { SSCommand2_Click(); });
  connect(SSCommand4, &QPushButton::clicked, this, [this] { SSCommand4_Click(); });
  // clicked is emitted for the user's action and not for setChecked, so restoring the box in
  // Form_Load does not write the setting back to the ini file.
  connect(chkView, &QCheckBox::clicked, this, [this] { chkView_MouseUp(); });
  connect(VacCheck, &QCheckBox::clicked, this, [this] { VacCheck_Click(); });
  for (int i = 0; i < 4; ++i) {
    Spread* g = VacSpread[size_t(i)];
    connect(g, &Spread::Change, this, [this, i](int col, int row) { VacSpread_Change(i, col, row); });
    connect(g, &Spread::Click, this, [this, i](int col, int row) { VacSpread_Click(i, col, row); });
    connect(g, &Spread::RightClick, this,
            [this, i](int clickType, int col, int row, int, int) { VacSpread_RightClick(i, clickType, col, row); });
  }
  resize(1000, 700);
  // Runs last because it fills the panels, grids and views created above.
  Form_Load();
}

// The order of steps matters: layouts first, then the base widths, then the narrowing that is
// computed from them. The panels take the patient from the globals here, before Form_Activate
// calls Clear_Sel; later code therefore reads the chart number from ChtNoPanel rather than from
// Sel_Code.
void frmvacnew::Form_Load() {
  move(0, 0);
  Form_DualOffset(this);
  // Each grid falls back on its own, so one missing template does not affect the other three.
  for (int i = 0; i < 4; ++i)
    if (!VacSpread[size_t(i)]->LoadFromFile(VacNew_Template(i))) VacNew_DesignGrid(i, *VacSpread[size_t(i)]);
  // Taken before any narrowing; taken later, the reduced widths would become the base and each
  // restart from them would lose 3 more. Slot 0 is unused so that the index equals the column
  // number, and columns past 59 are left out.
  for (int c = 1; c < int(widths_.size()) && c <= VacSpread[0]->MaxCols(); ++c) widths_[size_t(c)] = VacSpread[0]->ColWidth(c);
  for (int i : {1, 2}) VacSpread[size_t(i)]->SetColHidden(VacSpread[size_t(i)]->MaxCols(), true);

  // A missing entry reads as "0", and any value other than "1" leaves the columns unnarrowed.
  chkView->setChecked(Trim(Ini_Get(kVacNewIni, QStringLiteral("View"), QStringLiteral("ViewCheck"), QStringLiteral("0"))) ==
                      QLatin1String("1"));
  if (chkView->isChecked()) View_Apply(true);

  // the registry kind code rides hidden beside the kind, at the same choice
  for (int i : {0, 3}) {
    Spread& g = *VacSpread[size_t(i)];
    g.SetMaxCols(VacSetupCol_KindCode);
    g.SetColHidden(VacSetupCol_KindCode, true);
  }

  VacView[3]->hide();
  // Shown whatever the template says, since the set-up grid is where these values are edited.
  for (int c : {VacSetupCol_Vacode, VacSetupCol_Lotno, VacSetupCol_No}) VacSpread[3]->SetColHidden(c, false);

  ChtNoPanel->setText(Sel_Code);
  ChtNmPanel->setText(Sel_Name);
  JuMinPanel->setText(Sel_Etc);
  YMDPanel->setText(Vac_ShowDate(Str_RemoveChar(Sel_Date, QStringLiteral("-"))));
}

// Fills the schedule and set-up grids together, which keeps their rows in step, then refits the
// widths to the new names and kinds.
void frmvacnew::Load_VacSetupGrids() {
  Load_VacSetup(*VacSpread[0], *VacSpread[3], VaccKind_Load());
  View_Fit();
}

void frmvacnew::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  Form_Activate();
}

// Every show event arrives here, but loaded_ lets the load run once until closeEvent resets it.
// The vaccine list has to stand before Load_VacPatient, which works on those same grids.
void frmvacnew::Form_Activate() {
  if (loaded_) return;
  Clear_Sel();
  visitDate_ = Str_RemoveChar(Trim(Sel_Date), QStringLiteral("-"));
  Load_VacSetupGrids();
  Load_VacPatient();
  loaded_ = true;
}

void frmvacnew::closeEvent(QCloseEvent* e) {
  loaded_ = false;
  QDialog::closeEvent(e);
}

// The qel:: prefix selects the free function; without it the name would find this member, which
// takes no arguments.
void frmvacnew::Load_VacPatient() {
  qel::Load_VacPatient(VacGrids{VacSpread[0], VacSpread[1], VacSpread[2], VacSpread[3]}, ChtNoPanel->text());
  View_Fit();
}

void frmvacnew::NextVaccine(int32_t col, int32_t row) { qel::NextVaccine(*VacSpread[0], col, row); }

// Edits in the two lists, 1 and 2, are ignored. A schedule edit may leave a longer text in a cell,
// hence the refit; a set-up edit is handed a callback that reloads both vaccine grids.
void frmvacnew::VacSpread_Change(int index, int col, int row) {
  if (index == 0) {
    VacSched_Change(*VacSpread[0], col, row, ChtNoPanel->text(), ChtNmPanel->text());
    View_Fit();
  } else if (index == 3) {
    VacSetup_Change(*VacSpread[3], col, row, false, this, [this] { Load_VacSetupGrids(); });
  }
}

void frmvacnew::VacSpread_Click(int index, int col, int row) {
  if (index == 0) {
    if (row < 1 || col < VacCol_FirstDate || col > VacCol_LastState) return;
    // Rows of grids 0 and 3 correspond, so a row without a set-up key has no vaccine to enter a
    // dose for.
    if (Trim(VacSpread[3]->GetText(row, VacSetupCol_Key)).isEmpty()) return;
    frmvacnewsub entry(this);
    // Dates stand in even columns and their sites in the odd column to the right. The entry is
    // given the date column either way: a click on 7 becomes 6, a click on 6 stays 6. Position is
    // set before Form_Load, which is called explicitly here.
    entry.cCol = int16_t(col % 2 == 1 ? col - 1 : col);
    entry.cRow = int16_t(row);
    entry.Form_Load();
    // a dose saved or deleted shows in the lists by code and by date at once, as a reopen shows it
    Show_Modal(&entry);
    if (entry.result() == QDialog::Accepted) {
      // The reload replaces the sorted rows, so both orders return to none and the next title
      // click sorts ascending.
      sortOrder_[1] = sortOrder_[2] = 0;
      Load_VacPatient();
    }
    return;
  }
  if ((index == 1 || index == 2) && row == 0 && col >= 1) {
    int& order = sortOrder_[size_t(index)];
    // The order runs 0, 1, 2, 1, 2: the first click on a title sorts ascending and later ones
    // alternate. It is kept per list, not per column, so clicking another column after an
    // ascending sort starts it descending.
    order = order == 1 ? 2 : 1;
    VacList_SortOn(*VacSpread[size_t(index)], col, order);
  }
}

// A right click on a title of either list drops the sorting of both by reloading the patient.
void frmvacnew::VacSpread_RightClick(int index, int clickType, int col, int row) {
  if (clickType != 0) return;
  (void)col;
  if ((index == 1 || index == 2) && row == 0) {
    sortOrder_[1] = sortOrder_[2] = 0;
    Load_VacPatient();
  }
}

void frmvacnew::SSCommand1_Click() {
  const QString chartNo = Trim(ChtNoPanel->text());
  // Without a visit date, name or chart number the dialog still closes as accepted, but Sel_Code
  // is empty and Vac_OrderFlag is left as it was. A caller therefore can't take acceptance alone
  // as a sign that an order was made.
  if (visitDate_.isEmpty() || Trim(ChtNmPanel->text()).isEmpty() || chartNo.isEmpty()) {
    Sel_Code.clear();
    accept();
    return;
  }
  Sel_Code = chartNo;
  // The order travels by three ways: the codes by the clipboard, whose former content is lost, the
  // sites by Sel_Etc, and the fact that there is an order by Vac_OrderFlag. Sel_Etc carried the
  // JuMinPanel text on the way in and is reused here.
  const VacOrder order = Vac_OrderList(*VacSpread[0], visitDate_);
  Clip_Clear();
  Clip_Set(order.codes);
  Vac_OrderFlag = true;
  Sel_Etc = order.sites;
  accept();
}

void frmvacnew::SSCommand2_Click() { reject(); }

void frmvacnew::SSCommand4_Click() { VaccLogin_Show(this); }

// Widths come from widths_, not from the current columns, so repeated switching does not add up: 9
// narrows to 6 and returns to 9, and 2 stops at 0. View_Fit then widens what became too narrow for
// its text.
void frmvacnew::View_Apply(bool narrow) {
  Spread& g = *VacSpread[0];
  Spread::Batch b(&g);
  for (int c = 1; c <= g.MaxCols() && c < int(widths_.size()); ++c) {
    const bool dateCol = c >= VacCol_FirstDate && c <= VacCol_LastDate && c % 2 == 0;
    if (dateCol) {
      // Date columns keep their width in both modes; just the first blank of the title goes, "1 차"
      // becoming "1차". A second call finds no blank and changes nothing.
      QString head = g.GetText(0, c);
      const int blank = head.indexOf(QLatin1Char(' '));
      if (blank >= 0) g.SetText(0, c, head.remove(blank, 1));
      continue;
    }
    const double w = widths_[size_t(c)];
    g.SetColWidth(c, narrow ? std::max(0.0, w - 3) : w);
  }
  View_Fit();
}

void frmvacnew::View_Fit() {
  // narrowed or not, a column holds what it shows whole: a site, a name, a kind, a title (the
  // layout's widths are counted in average characters, and Hangul is wider than they are)
  const bool narrow = chkView->isChecked();
  Spread& g = *VacSpread[0];
  Spread::Batch b(&g);
  for (int c = 1; c <= g.MaxCols() && c < int(widths_.size()); ++c) {
    const bool dateCol = c >= VacCol_FirstDate && c <= VacCol_LastDate && c % 2 == 0;
    if (dateCol || g.ColHidden(c)) continue;
    const double w = widths_[size_t(c)];
    // The largest of the three wins: a base of 9 narrowed to 6 with text needing 7.5 ends at 7.5.
    // Since the start is the base width, a column shrinks again once its long text is gone.
    g.SetColWidth(c, std::max({0.0, narrow ? w - 3 : w, VacNew_CharsNeeded(*VacView[0], c)}));
  }
}

// Stores the same "1" or "0" that Form_Load reads, so the choice holds for the next window.
void frmvacnew::chkView_MouseUp() {
  View_Apply(chkView->isChecked());
  Ini_Put(kVacNewIni, QStringLiteral("View"), QStringLiteral("ViewCheck"),
          chkView->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

void frmvacnew::VacCheck_Click() {
  if (VacCheck->isChecked()) {
    VacView[0]->hide();
    VacView[3]->show();
    Load_VacSetupGrids();
  } else {
    VacView[3]->hide();
    VacView[0]->show();
    // Coming back to the schedule, the vaccine rows are rebuilt from the set-up first and the
    // patient's doses are loaded after them. On the way into the set-up, the vaccine list alone is
    // enough.
    Load_VacSetupGrids();
    Load_VacPatient();
  }
}

// The dialog lives on the stack and is gone on return, so its outcome is left in the globals and
// the clipboard.
void Frmvacnew_Open() {
  frmvacnew w(QApplication::activeWindow());
  Show_Modal(&w);
}

}  // namespace qel
