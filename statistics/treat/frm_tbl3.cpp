/*
 * Builds and runs the nine-tab treatment statistics window. The constructor creates the controls
 * and grids and connects them, then Form_Load fills the lists and restores options from the chart
 * ini; Form_Unload writes the options back. A command button goes through Cmdmain_Click to
 * Open_Run, which guards the run, and on to Open_Tab, which copies the tab's conditions into the
 * shared Tbl_Period where needed and calls the search of that tab. The tab index selects
 * everything: search, print, name target and margin slot. Tbl_GridFocus and Tbl_SelCode are shared
 * state that the name search depends on.
 */
#include "statistics/treat/frm_tbl3.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>
#include <memory>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/busy_run.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/frame/frm_find_per.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_widgets.h"
#include "statistics/treat/tbl3_delivery.h"
#include "statistics/treat/frm_mansung_cnt.h"
#include "statistics/treat/tbl3_chronic.h"
#include "statistics/treat/tbl3_convert.h"
#include "statistics/treat/tbl3_lists.h"
#include "statistics/treat/tbl3_usage.h"
#include "statistics/treat/tbl3_patient.h"
#include "statistics/treat/tbl3_disease.h"
#include "statistics/treat/tbl3_perlist.h"
#include "statistics/treat/tbl3_physio.h"
#include "statistics/treat/tbl3_registered.h"
#include "statistics/treat/tbl3_vaccination.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Section used both by Tbl3_IniOption when loading and by Form_Unload when saving; the two must
// agree, or saved options would not be found again.
const QString kTbl3Section = QStringLiteral("통계");
// The position of a caption is the tab number that Open_Tab, Print_Run, Name_Search, TabTbl_Click
// and Tbl3_MarginSlot switch on. Moving a caption means changing all of them, and the page indexes
// of the constructor too.
const char* const kTbl3Tabs[] = {"개인별 진료현황", "예방접종현황",   "등록환자현황",   "항목별 진료현황", "분만예정일/분만기록",
                                 "초/재진 구분변환", "만성질환관리료사용현황", "물리치료 현황", "병명별통계"};

QComboBox* Tbl3_Combo(QWidget* parent, const QString& name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  return c;
}

QDateEdit* Tbl3_Date(QWidget* parent, const QString& name) { return Tbl_DateBox(parent, name); }

QLineEdit* Tbl3_Edit(QWidget* parent, const QString& name, int width = 90) {
  auto* e = new QLineEdit(parent);
  e->setObjectName(name);
  e->setMaximumWidth(width);
  return e;
}

// The grid is a plain object holding the cells; it appears on screen once Tbl3_View wraps it.
// Printdeli and the SpTmp grids get no view in this window's constructor. The owner deletes the
// grid through Qt's parent rule.
Spread* Tbl3_Grid(QObject* owner, const QString& name, int rows, int cols) {
  auto* g = new Spread(rows, cols, owner);
  g->setObjectName(name);
  return g;
}

SpreadView* Tbl3_View(Spread* g, QWidget* parent) {
  auto* v = new SpreadView(g, parent);
  // The name follows the grid's: SpTbl1 gets the view SpTbl1View.
  v->setObjectName(g->objectName() + QStringLiteral("View"));
  return v;
}

// A label and its control, side by side on a condition panel.
void Tbl3_Labelled(QHBoxLayout* row, QWidget* parent, const QString& label, QWidget* control) {
  row->addWidget(new QLabel(label, parent));
  row->addWidget(control);
  control->setAccessibleName(label);
}

// An option value of QelChart.ini: its number when it is one of the allowed values, else the default.
int Tbl3_IniOption(const QString& key, int dflt, std::initializer_list<int> allowed) {
  // The result is used as an index into Opt8, so a hand-edited ini value must not get through
  // unchecked. With default 2 and the allowed values 2 and 3, a stored "3" gives 3, while "5" or
  // "abc" gives 2.
  const QString text = ChartIni_Get(kTbl3Section, key, QString::number(dflt));
  bool ok = false;
  const int v = text.toInt(&ok);
  if (!ok) return dflt;
  for (int a : allowed)
    if (a == v) return v;
  return dflt;
}

// The period and the chart number on a row of their own: beside the lists on one row they are
// squeezed under their minimum and the labels are drawn over the dates.
QHBoxLayout* Tbl3_PeriodRow(QVBoxLayout* box, QWidget* parent, const std::array<QDateEdit*, 2>& dates, QLineEdit* mask) {
  auto* row = new QHBoxLayout;
  Tbl3_Labelled(row, parent, QStringLiteral("검색시작"), dates[0]);
  Tbl3_Labelled(row, parent, QStringLiteral("검색종료"), dates[1]);
  if (mask) Tbl3_Labelled(row, parent, QStringLiteral("챠트번호"), mask);
  row->addStretch(1);
  box->addLayout(row);
  return row;
}

// A further row of conditions under the period, its controls kept left (stretch last).
QHBoxLayout* Tbl3_ConditionRow(QVBoxLayout* box) {
  auto* row = new QHBoxLayout;
  // This stretch has to remain the last item: Tbl3_RowAdd inserts at count() - 1. For the first
  // control the count is 1 and it lands at 0; the next lands at 1, still before the stretch.
  row->addStretch(1);
  box->addLayout(row);
  return row;
}

// Adds a control before the row's closing stretch.
void Tbl3_RowAdd(QHBoxLayout* row, QWidget* w) { row->insertWidget(row->count() - 1, w); }

// Counterpart of Tbl3_Labelled for rows made by Tbl3_ConditionRow or Tbl3_PeriodRow. Tbl3_Labelled
// appends, which would place the control behind the closing stretch, at the right edge.
void Tbl3_RowLabelled(QHBoxLayout* row, QWidget* parent, const QString& label, QWidget* control) {
  Tbl3_RowAdd(row, new QLabel(label, parent));
  Tbl3_RowAdd(row, control);
  control->setAccessibleName(label);
}

}  // namespace

// Maps a tab and its sub tab to the slot of its stored print margins. Tabs 1 and 4 own two slots,
// so the numbers after them are shifted: tab 4 with sub tab 1 gives 27 and tab 5 gives 28. A
// result of 0 means no slot, which Margins_Show and txtMargin_Change ignore.
int Tbl3_MarginSlot(int tab, int sub) {
  switch (tab) {
    case 0: return 21;
    case 1: return 22 + (sub == 1 ? 1 : 0);
    case 2: return 24;
    case 3: return 25;
    case 4: return 26 + (sub == 1 ? 1 : 0);
    case 5: return 28;
    case 6: return 29;
    case 7: return 30;
    case 8: return 31;
    default: return 0;
  }
}

// Searches column 1 from the top and stops at the first match, with blanks around both texts
// ignored. Returns the row, or 0 with the active cell left as it was. An empty code would match
// the first blank cell, so Name_Search turns it away beforehand.
int Tbl3_Grid_Locate(Spread& grid, const QString& code) {
  const QString key = Trim(code);
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    if (Trim(grid.GetText(r, 1)) == key) {
      grid.SetActiveCell(r, 1);
      grid.SetRow(r);
      grid.SetCol(1);
      grid.SetAction(Spread::ActionGotoCell);
      return r;
    }
  }
  return 0;
}

// Keeps a mark column down to one marked row by emptying the others. The cell of the given row is
// left as it is, and cells already empty are not written again. A header click (row 0) or a column
// outside the grid does nothing.
void Tbl3_Mark_KeepOne(Spread& grid, int col, int row) {
  if (row < 1 || col < 1 || col > grid.MaxCols()) return;
  for (int r = 1; r <= grid.MaxRows(); ++r)
    if (r != row && !grid.GetText(r, col).isEmpty()) grid.SetText(r, col, QString());
}

// The order matters: controls first, then their connections, then the fixed size, and Form_Load
// last, since it uses controls of all tabs and the final width and height.
FrmTbl3::FrmTbl3(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTbl3"));
  setWindowTitle(QStringLiteral("진료현황"));
  setWindowFlags(windowFlags() & ~(Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  // --- command bar -------------------------------------------------------------------------------
  auto* bar = new QHBoxLayout;
  const char* const captions[] = {"열  기", "이름찾기", "프린트", "프린터설정", "종  료", "만성질환관리료 다시계산"};
  // The index handed back by the button is the case number in Cmdmain_Click. Button 5 is placed at
  // the left of the bar and is shown on tab 6 alone, by TabTbl_Click.
  for (int i = 0; i < 6; ++i) Cmdmain[size_t(i)] = Tbl_CommandButton(this, i, captions[i], [this](int k) { Cmdmain_Click(k); });
  bar->addWidget(Cmdmain[5]);
  Tbl_MarginBoxes(this, bar, txtMargin, [this](int i) { txtMargin_Change(i); });
  bar->addStretch(1);
  for (int i = 0; i < 5; ++i) bar->addWidget(Cmdmain[size_t(i)]);
  root->addLayout(bar);

  std::array<QWidget*, 9> page{};
  TabTbl = Tbl_Tabs(this, root, kTbl3Tabs, page);
  std::array<QVBoxLayout*, 9> box{};
  for (size_t t = 0; t < box.size(); ++t) box[t] = new QVBoxLayout(page[t]);

  // --- tab 0 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[0];
    SDate1 = {Tbl3_Date(p, QStringLiteral("SDate1_0")), Tbl3_Date(p, QStringLiteral("SDate1_1"))};
    SMask1 = Tbl3_Edit(p, QStringLiteral("SMask1"));
    Tbl3_PeriodRow(box[0], p, SDate1, SMask1);
    QHBoxLayout* lists = Tbl3_ConditionRow(box[0]);
    const char* const labels[] = {"진료과", "진료실", "보험구분", "내원구분", "진료구분"};
    for (int i = 0; i < 5; ++i) {
      SCombo1[size_t(i)] = Tbl3_Combo(p, QStringLiteral("SCombo1_%1").arg(i));
      Tbl3_RowLabelled(lists, p, QString::fromUtf8(labels[i]), SCombo1[size_t(i)]);
    }
    SpTbl1 = Tbl3_Grid(this, QStringLiteral("SpTbl1"), 1, 12);
    Tbl3_PatientGrid_Layout(*SpTbl1);
    SpTbl1View = Tbl3_View(SpTbl1, p);
    box[0]->addWidget(SpTbl1View);
    connect(SpTbl1, &Spread::Click, this, [this](int c, int r) { SpTbl1_Click(c, r); });
    // Kind 0 is the one passed on to SpTbl1_RightClick; other kinds are dropped.
    connect(SpTbl1, &Spread::RightClick, this, [this](int kind, int c, int r, int, int) {
      if (kind == 0) SpTbl1_RightClick(c, r);
    });
  }
  // --- tab 1 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[1];
    auto* row = new QHBoxLayout;
    SDate2 = {Tbl3_Date(p, QStringLiteral("SDate2_0")), Tbl3_Date(p, QStringLiteral("SDate2_1"))};
    SMask2 = Tbl3_Edit(p, QStringLiteral("SMask2"));
    SCombo2[0] = Tbl3_Combo(p, QStringLiteral("SCombo2_0"));
    chkPrint = new QCheckBox(QStringLiteral("출력물에서 출력일자 빼기"), p);
    chkPrint->setObjectName(QStringLiteral("chkPrint"));
    Tbl3_Labelled(row, p, QStringLiteral("검색시작"), SDate2[0]);
    Tbl3_Labelled(row, p, QStringLiteral("검색종료"), SDate2[1]);
    Tbl3_Labelled(row, p, QStringLiteral("챠트번호"), SMask2);
    Tbl3_Labelled(row, p, QStringLiteral("출력양식"), SCombo2[0]);
    row->addWidget(chkPrint);
    row->addStretch(1);
    box[1]->addLayout(row);
    TabSub2 = new QTabWidget(p);
    TabSub2->setObjectName(QStringLiteral("TabSub2"));
    // SpTbl2 belongs to the first sub tab and SpTbl21 to the second. The 0 and 1 passed to
    // Tbl3_VacGrid_Click below tell them apart, as does the index from Sub().
    SpTbl2 = Tbl3_Grid(this, QStringLiteral("SpTbl2"), 1, 12);
    SpTbl21 = Tbl3_Grid(this, QStringLiteral("SpTbl21"), 1, 9);
    SpTbl2View = Tbl3_View(SpTbl2, TabSub2);
    TabSub2->addTab(SpTbl2View, QStringLiteral("개인별 접종"));
    TabSub2->addTab(Tbl3_View(SpTbl21, TabSub2), QStringLiteral("백신별 접종"));
    box[1]->addWidget(TabSub2);
    Tbl3_VacGrids_Layout(*SpTbl2, *SpTbl21);
    connect(TabSub2, &QTabWidget::currentChanged, this, [this] { Tbl3_VacSubTab_Switch(*this); });
    connect(SpTbl2, &Spread::Click, this, [this](int c, int r) { Tbl3_VacGrid_Click(*this, 0, c, r); });
    connect(SpTbl21, &Spread::Click, this, [this](int c, int r) { Tbl3_VacGrid_Click(*this, 1, c, r); });
  }
  // --- tab 2 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[2];
    auto* row = new QHBoxLayout;
    SDate3 = {Tbl3_Date(p, QStringLiteral("SDate3_0")), Tbl3_Date(p, QStringLiteral("SDate3_1"))};
    SMask3 = Tbl3_Edit(p, QStringLiteral("SMask3"));
    // The mask supplies the ~ itself, so six digits are enough: TabTbl_Click sets "000090" and the
    // box reads 000~090.
    SMask3->setInputMask(QStringLiteral("999~999"));
    Tbl3_Labelled(row, p, QStringLiteral("검색시작"), SDate3[0]);
    Tbl3_Labelled(row, p, QStringLiteral("검색종료"), SDate3[1]);
    Tbl3_Labelled(row, p, QStringLiteral("검색나이"), SMask3);
    const char* const labels[] = {"성별", "구분", "보험구분"};
    for (int i = 0; i < 3; ++i) {
      SCombo3[size_t(i)] = Tbl3_Combo(p, QStringLiteral("SCombo3_%1").arg(i));
      Tbl3_Labelled(row, p, QString::fromUtf8(labels[i]), SCombo3[size_t(i)]);
    }
    SCheck3 = new QCheckBox(QStringLiteral("진료확인"), p);
    SCheck3->setObjectName(QStringLiteral("SCheck3"));
    row->addWidget(SCheck3);
    row->addStretch(1);
    box[2]->addLayout(row);
    auto* grids = new QHBoxLayout;
    SpTbl3 = Tbl3_Grid(this, QStringLiteral("SpTbl3"), 1, 17);
    spTotal = Tbl3_Grid(this, QStringLiteral("spTotal"), 20, 2);
    SpTbl3View = Tbl3_View(SpTbl3, p);
    grids->addWidget(SpTbl3View, 4);
    grids->addWidget(Tbl3_View(spTotal, p), 1);
    box[2]->addLayout(grids);
    Tbl3_RegGrids_Layout(*SpTbl3, *spTotal);
    connect(SCombo3[1], QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] { Tbl3_RegKind_Click(*this); });
    connect(SpTbl3, &Spread::Click, this, [this](int c, int r) { Tbl3_RegGrid_Click(*this, c, r); });
  }
  // --- tab 3 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[3];
    SDate4 = {Tbl3_Date(p, QStringLiteral("SDate4_0")), Tbl3_Date(p, QStringLiteral("SDate4_1"))};
    SMask4 = Tbl3_Edit(p, QStringLiteral("SMask4"));
    // Sends the box's events through eventFilter, which selects the chart number when the box gets
    // the focus.
    SMask4->installEventFilter(this);
    Tbl3_PeriodRow(box[3], p, SDate4, SMask4);
    QHBoxLayout* row = Tbl3_ConditionRow(box[3]);
    const char* const labels[] = {"보험구분", "내원구분"};
    for (int i = 0; i < 2; ++i) {
      SCombo4[size_t(i)] = Tbl3_Combo(p, QStringLiteral("SCombo4_%1").arg(i));
      Tbl3_RowLabelled(row, p, QString::fromUtf8(labels[i]), SCombo4[size_t(i)]);
    }
    const char* const checks[] = {"월별 약품/수가 사용현황", "항목별 진료현황"};
    const char* const options[] = {"챠트자료에서 읽기", "청구자료에서 읽기"};
    auto* group = new QButtonGroup(p);
    for (int i = 0; i < 2; ++i) {
      Check1[size_t(i)] = new QCheckBox(QString::fromUtf8(checks[i]), p);
      Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
      Tbl3_RowAdd(row, Check1[size_t(i)]);
    }
    for (int i = 0; i < 2; ++i) {
      Option1[size_t(i)] = new QRadioButton(QString::fromUtf8(options[i]), p);
      Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
      group->addButton(Option1[size_t(i)]);
      Tbl3_RowAdd(row, Option1[size_t(i)]);
    }
    Option1[0]->setChecked(true);
    // clicked is not emitted by setChecked, so ticking the boxes further down does not run
    // Check1_Click; Form_Load calls it once to bring the options in line.
    connect(Check1[0], &QCheckBox::clicked, this, [this] { Check1_Click(); });
    auto* grids = new QHBoxLayout;
    spdMedi = Tbl3_Grid(this, QStringLiteral("spdMedi"), 1, 8);
    SpTbl4 = Tbl3_Grid(this, QStringLiteral("SpTbl4"), 53, 6);
    grids->addWidget(Tbl3_View(spdMedi, p), 3);
    grids->addWidget(Tbl3_View(SpTbl4, p), 2);
    box[3]->addLayout(grids);
    Tbl3_UsageGrids_Layout(*spdMedi, *SpTbl4);
    Check1[0]->setChecked(true);
    Check1[1]->setChecked(true);
    connect(spdMedi, &Spread::Click, this, [this](int c, int r) { CodeUsage_Sort(*this, c, r, false); });
    connect(spdMedi, &Spread::RightClick, this, [this](int kind, int c, int r, int, int) {
      if (kind == 0) CodeUsage_Sort(*this, c, r, true);
    });
  }
  // --- tab 4 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[4];
    DeliveryTab = new QTabWidget(p);
    DeliveryTab->setObjectName(QStringLiteral("DeliveryTab"));
    SpTab4 = Tbl3_Grid(this, QStringLiteral("SpTab4"), 1, 15);
    SpTab41 = Tbl3_Grid(this, QStringLiteral("SpTab41"), 1, 27);
    Printdeli = Tbl3_Grid(this, QStringLiteral("Printdeli"), 28, 6);
    Tbl3_DeliveryGrids_Layout(*SpTab4, *SpTab41);
    Tbl3_DeliveryPage_Layout(*Printdeli);
    auto* group = new QButtonGroup(p);
    for (int s = 0; s < 2; ++s) {
      auto* sub = new QWidget(DeliveryTab);
      auto* v = new QVBoxLayout(sub);
      auto* row = new QHBoxLayout;
      // Each sub tab takes two neighbouring pickers: s = 0 uses EdcDate 0 and 1, s = 1 uses 2 and
      // 3.
      EdcDate[size_t(2 * s)] = Tbl3_Date(sub, QStringLiteral("EdcDate_%1").arg(2 * s));
      EdcDate[size_t(2 * s + 1)] = Tbl3_Date(sub, QStringLiteral("EdcDate_%1").arg(2 * s + 1));
      MskEdc[size_t(s)] = Tbl3_Edit(sub, QStringLiteral("MskEdc_%1").arg(s));
      Tbl3_Labelled(row, sub, QStringLiteral("검색시작"), EdcDate[size_t(2 * s)]);
      Tbl3_Labelled(row, sub, QStringLiteral("검색종료"), EdcDate[size_t(2 * s + 1)]);
      Tbl3_Labelled(row, sub, QStringLiteral("챠트번호"), MskEdc[size_t(s)]);
      if (s == 1) {
        const char* const options[] = {"명단출력", "Delivery Note 출력"};
        for (int i = 0; i < 2; ++i) {
          OptDeli[size_t(i)] = new QRadioButton(QString::fromUtf8(options[i]), sub);
          OptDeli[size_t(i)]->setObjectName(QStringLiteral("OptDeli_%1").arg(i));
          group->addButton(OptDeli[size_t(i)]);
          row->addWidget(OptDeli[size_t(i)]);
        }
        OptDeli[0]->setChecked(true);
      }
      row->addStretch(1);
      v->addLayout(row);
      Spread* g = s == 0 ? SpTab4 : SpTab41;
      v->addWidget(Tbl3_View(g, sub));
      // s is captured by value, so each grid keeps reporting its own number, which SpTab4_Click
      // needs to find the mark columns.
      connect(g, &Spread::Click, this, [this, s](int c, int r) { SpTab4_Click(s, c, r); });
      DeliveryTab->addTab(sub, s == 0 ? QStringLiteral("  분만 예정일") : QStringLiteral("  분만 기록"));
    }
    box[4]->addWidget(DeliveryTab);
    connect(DeliveryTab, &QTabWidget::currentChanged, this, [this] { DeliveryTab_Click(); });
  }
  // --- tabs 5 and 6: the same condition panel ----------------------------------------------------
  for (int t : {5, 6}) {
    QWidget* p = page[size_t(t)];
    // The control names run one ahead of the tab index: tab 5 has SDate6, SCombo6 and SpTbl6, tab
    // 6 has SDate7 and so on. The references below bind to the members themselves, so assigning to
    // dates, mask or combos fills the form's fields.
    const int n = t == 5 ? 6 : 7;
    auto& dates = t == 5 ? SDate6 : SDate7;
    auto& combos = t == 5 ? SCombo6 : SCombo7;
    QLineEdit*& mask = t == 5 ? SMask6 : SMask7;
    dates = {Tbl3_Date(p, QStringLiteral("SDate%1_0").arg(n)), Tbl3_Date(p, QStringLiteral("SDate%1_1").arg(n))};
    mask = Tbl3_Edit(p, QStringLiteral("SMask%1").arg(n));
    if (t == 5) {
      auto* captions = new QHBoxLayout;
      captions->addWidget(new QLabel(QStringLiteral("변환할 초/재진구분"), p));
      captions->addWidget(new QLabel(QStringLiteral("변환될 초/재진구분"), p));
      captions->addStretch(1);
      box[size_t(t)]->addLayout(captions);
    }
    QHBoxLayout* row = Tbl3_PeriodRow(box[size_t(t)], p, dates, mask);
    QHBoxLayout* lists = Tbl3_ConditionRow(box[size_t(t)]);
    const char* const labels[] = {"진료과", "진료실", "보험구분", "내원구분", "진료구분"};
    for (int i = 0; i < 5; ++i) {
      combos[size_t(i)] = Tbl3_Combo(p, QStringLiteral("SCombo%1_%2").arg(n).arg(i));
      Tbl3_RowLabelled(lists, p, QString::fromUtf8(labels[i]), combos[size_t(i)]);
    }
    // A reference to the member pointer; the grid made in the next step is thereby stored in
    // SpTbl6 or SpTbl7 before the code below uses that name.
    Spread*& g = t == 5 ? SpTbl6 : SpTbl7;
    g = Tbl3_Grid(this, QStringLiteral("SpTbl%1").arg(n), 1, 17);
    SpreadView* v = Tbl3_View(g, p);
    if (t == 6) {
      SpTbl7View = v;
      Tbl3_ChronicGrid_Layout(*SpTbl7);
      connect(SpTbl7, &Spread::Click, this, [this](int c, int r) { ChronicFee_Click(*this, c, r); });
    } else {
      Tbl3_RuleGrid_Layout(*SpTbl6);
      cmdClear6 = new QPushButton(QStringLiteral("Clear"), p);
      cmdClear6->setObjectName(QStringLiteral("cmdClear6"));
      connect(cmdClear6, &QPushButton::clicked, this, [this] { Tbl3_RuleGrid_Clear(*SpTbl6); });
      // Qt's Return and Enter have codes of their own, and 13 is the plain carriage return; all
      // three enter the rule at the active cell.
      connect(SpTbl6, &Spread::KeyDown, this, [this](int& key, int) {
        if (key == Qt::Key_Return || key == Qt::Key_Enter || key == 13)
          Tbl3_RuleGrid_Enter(*SpTbl6, SpTbl6->ActiveCol(), SpTbl6->ActiveRow());
      });
      Tbl3_RowAdd(row, cmdClear6);
    }
    box[size_t(t)]->addWidget(v);
  }
  // --- tab 7 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[7];
    auto* kinds = new QHBoxLayout;
    const char* const panels[] = {"물리치료 수가별현황", "물리치료 일 일 대 장"};
    for (int i = 0; i < 2; ++i) {
      pnlSelect8[size_t(i)] = new QPushButton(QString::fromUtf8(panels[i]), p);
      pnlSelect8[size_t(i)]->setObjectName(QStringLiteral("pnlSelect8_%1").arg(i));
      connect(pnlSelect8[size_t(i)], &QPushButton::clicked, this, [this, i] { pnlSelect8_Click(*this, i); });
      kinds->addWidget(pnlSelect8[size_t(i)]);
    }
    kinds->addStretch(1);
    box[7]->addLayout(kinds);
    SPnl13 = new QLabel(p);
    SPnl13->setObjectName(QStringLiteral("SPnl13"));
    box[7]->addWidget(SPnl13);
    auto* row = new QHBoxLayout;
    ComboY8 = Tbl3_Combo(p, QStringLiteral("ComboY8"));
    ComboM8 = Tbl3_Combo(p, QStringLiteral("ComboM8"));
    Tbl3_Labelled(row, p, QStringLiteral("검색년도"), ComboY8);
    Tbl3_Labelled(row, p, QStringLiteral("검색월"), ComboM8);
    const char* const labels[] = {"보험구분", "내원구분", "진료실"};
    for (int i = 0; i < 3; ++i) {
      SCombo8[size_t(i)] = Tbl3_Combo(p, QStringLiteral("SCombo8_%1").arg(i));
      Tbl3_Labelled(row, p, QString::fromUtf8(labels[i]), SCombo8[size_t(i)]);
    }
    row->addStretch(1);
    box[7]->addLayout(row);
    // the code conditions on a row of their own: beside the lists their labels are cut
    row = new QHBoxLayout;
    row->addWidget(new QLabel(QStringLiteral("검색코드조건"), p));
    const char* const checks[] = {"보험", "비급여"};
    for (int i = 0; i < 2; ++i) {
      chk8[size_t(i)] = new QCheckBox(QString::fromUtf8(checks[i]), p);
      chk8[size_t(i)]->setObjectName(QStringLiteral("chk8_%1").arg(i));
      row->addWidget(chk8[size_t(i)]);
    }
    const char* const options[] = {"자기코드", "연합코드", "월간", "년간"};
    // Two groups, because the four buttons form two independent choices. Index i / 2 puts 0 and 1
    // (which code is shown) in the first and 2 and 3 (month or year) in the second; choosing one
    // pair leaves the other alone.
    std::array<QButtonGroup*, 2> groups{new QButtonGroup(p), new QButtonGroup(p)};
    // The month and year buttons have this panel as parent, so hiding or showing the panel affects
    // both at once.
    SSPanel3 = new QWidget(p);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    auto* panel3 = new QHBoxLayout(SSPanel3);
    panel3->setContentsMargins(0, 0, 0, 0);
    for (int i = 0; i < 4; ++i) {
      if (i == 0) row->addWidget(new QLabel(QStringLiteral("표시될코드조건"), p));
      Opt8[size_t(i)] = new QRadioButton(QString::fromUtf8(options[i]), i < 2 ? p : SSPanel3);
      Opt8[size_t(i)]->setObjectName(QStringLiteral("Opt8_%1").arg(i));
      groups[size_t(i / 2)]->addButton(Opt8[size_t(i)]);
      if (i < 2) row->addWidget(Opt8[size_t(i)]);
      else panel3->addWidget(Opt8[size_t(i)]);
    }
    // A change toggles two buttons, one off and one on; the test of on lets Opt8_Click run once,
    // for the chosen one. toggled also follows setChecked, so the option restored in Form_Load
    // goes through Opt8_Click as well.
    for (int i = 2; i < 4; ++i)
      connect(Opt8[size_t(i)], &QRadioButton::toggled, this, [this, i](bool on) { if (on) Opt8_Click(*this, i); });
    row->addWidget(new QLabel(QStringLiteral("기타"), p));
    row->addWidget(SSPanel3);
    cboMulRiPer = Tbl3_Combo(p, QStringLiteral("cboMulRiPer"));
    row->addWidget(cboMulRiPer);
    // Filling the list in Form_Load changes its index too; loading_ keeps cboMulRiPer_Click from
    // running on those changes.
    connect(cboMulRiPer, QOverload<int>::of(&QComboBox::currentIndexChanged), this, [this] {
      if (!loading_) cboMulRiPer_Click(*this);
    });
    row->addStretch(1);
    box[7]->addLayout(row);
    auto* dates = new QHBoxLayout;
    SDate8 = {Tbl3_Date(p, QStringLiteral("SDate8_0")), Tbl3_Date(p, QStringLiteral("SDate8_1"))};
    Tbl_PeriodNames(SDate8[0], SDate8[1], QStringLiteral("검색기간"));
    dates->addWidget(SDate8[0]);
    dates->addWidget(SDate8[1]);
    dates->addStretch(1);
    box[7]->addLayout(dates);
    for (int i = 0; i < 3; ++i) {
      // Created without rows. Form_Load sets the row counts and hides all three views, and a later
      // mode change decides which of them is seen.
      spTbl8[size_t(i)] = Tbl3_Grid(this, QStringLiteral("spTbl8_%1").arg(i), 0, 3);
      spTbl8View[size_t(i)] = Tbl3_View(spTbl8[size_t(i)], p);
      box[7]->addWidget(spTbl8View[size_t(i)]);
    }
  }
  // --- tab 8 -------------------------------------------------------------------------------------
  {
    QWidget* p = page[8];
    pnl9Caption = new QLabel(p);
    pnl9Caption->setObjectName(QStringLiteral("pnl9Caption"));
    box[8]->addWidget(pnl9Caption);
    auto* row = new QHBoxLayout;
    ComboY9 = Tbl3_Combo(p, QStringLiteral("ComboY9"));
    ComboM9 = Tbl3_Combo(p, QStringLiteral("ComboM9"));
    row->addWidget(ComboY9);
    row->addWidget(ComboM9);
    for (int i = 0; i < 4; ++i) {
      SCombo9[size_t(i)] = Tbl3_Combo(p, QStringLiteral("SCombo9_%1").arg(i));
      row->addWidget(SCombo9[size_t(i)]);
    }
    SSPanel2 = new QLabel(QStringLiteral("|"), p);
    SSPanel2->setObjectName(QStringLiteral("SSPanel2"));
    row->addWidget(SSPanel2);
    const char* const checks[] = {"주상병", "부상병", "전월비교"};
    for (int i = 0; i < 3; ++i) {
      chk9[size_t(i)] = new QCheckBox(QString::fromUtf8(checks[i]), p);
      chk9[size_t(i)]->setObjectName(QStringLiteral("chk9_%1").arg(i));
      row->addWidget(chk9[size_t(i)]);
    }
    const char* const bohum[] = {"외래환자 검색", "입원환자 검색"};
    for (int i = 0; i < 2; ++i) {
      chk9_bohum[size_t(i)] = new QCheckBox(QString::fromUtf8(bohum[i]), p);
      chk9_bohum[size_t(i)]->setObjectName(QStringLiteral("chk9_bohum_%1").arg(i));
      row->addWidget(chk9_bohum[size_t(i)]);
    }
    cmdFindPerson9 = new QPushButton(QStringLiteral("진단환자검      색"), p);
    cmdFindPerson9->setObjectName(QStringLiteral("cmdFindPerson9"));
    // The call goes through the Tbl3_Hooks table and not to a function by name, so PerList_Show
    // must be set there before the button is pressed. The physiotherapy search, the disease search
    // and the general print use the same table.
    connect(cmdFindPerson9, &QPushButton::clicked, this, [this] { Tbl3_Hooks.PerList_Show(*this); });
    row->addWidget(cmdFindPerson9);
    row->addStretch(1);
    box[8]->addLayout(row);
    auto* grids = new QHBoxLayout;
    for (int i = 0; i < 3; ++i) {
      spTbl9[size_t(i)] = Tbl3_Grid(this, QStringLiteral("spTbl9_%1").arg(i), 0, 10);
      grids->addWidget(Tbl3_View(spTbl9[size_t(i)], p));
      connect(spTbl9[size_t(i)], &Spread::Click, this, [this, i](int c, int r) { Disease_Grid_Click(*this, i, c, r); });
      // Opens the patient list for the code double-clicked in column 1. The header, empty cells
      // and the total row "합 계" are left out, as they hold no disease code.
      connect(spTbl9[size_t(i)], &Spread::DblClick, this, [this, i](int c, int r) {
        const QString code = Trim(spTbl9[size_t(i)]->GetText(r, 1));
        if (c == 1 && r >= 1 && !code.isEmpty() && code != QStringLiteral("합 계")) Tbl3_PerList_ShowCode(*this, code);
      });
    }
    box[8]->addLayout(grids);
    pnlStatusInfo = new QLabel(p);
    pnlStatusInfo->setObjectName(QStringLiteral("pnlStatusInfo"));
    pnlStatusInfo->setAlignment(Qt::AlignCenter);
    pnlStatusInfo->hide();
    box[8]->addWidget(pnlStatusInfo);
  }
  // the diagnosed-patient panel lies over the whole window while it is open
  pnlPerList = new QWidget(this);
  pnlPerList->setObjectName(QStringLiteral("pnlPerList"));
  // The panel belongs to no layout and lies above the tabs; without a filled background the
  // controls beneath would show through.
  pnlPerList->setAutoFillBackground(true);
  pnlPerList->hide();
  // Work grids without a view. The second and third receive the ledger and the disease report
  // layout here, so a run can fill them at once.
  for (int i = 0; i < 3; ++i) SpTmp[size_t(i)] = Tbl3_Grid(this, QStringLiteral("SpTmp_%1").arg(i), 0, 1);
  Physio_LedgerLayout(*SpTmp[1]);
  DiseaseReport_Layout(*SpTmp[2]);
  Tbl3_PerList_Build(*this);
  // Bound to clicked, which setChecked does not emit; the state loaded from the ini is applied by
  // Form_Activate when the window is shown.
  connect(chk9[2], &QCheckBox::clicked, this, [this] { Disease_CompareSwitch(*this); });

  // Connected once the tabs exist, so building them does not call TabTbl_Click.
  connect(TabTbl, &QTabWidget::currentChanged, this, [this] { TabTbl_Click(); });
  // Records that the user was last in a list. Name_Search then moves to the patient's row in that
  // list; with the flag false it writes the code into the chart number box.
  for (Spread* g : {SpTbl1, SpTbl2, SpTbl3, SpTbl6, SpTbl7})
    connect(g, &Spread::GotFocus, this, [] { Tbl_GridFocus = true; });

  Prgtbl = Tbl_ProgressBar(this, root, false);
  // The size must be final before Form_Load, which spreads pnlPerList over width() and height():
  // 1010 by 658, starting 2 below the top.
  resize(1010, 660);
  setFixedSize(size());
  Form_Load();
}

// Covers a window destroyed without being closed. The child widgets still exist while this body
// runs, so their states can be read, and after a normal close the call returns at once.
FrmTbl3::~FrmTbl3() { Form_Unload(); }

void FrmTbl3::Form_Load() {
  // Held until the end of the function so that signals caused by filling lists are not taken for
  // the user's choices.
  loading_ = true;
  move(0, 0);
  Create_Folders(QStringLiteral("c:\\qel\\Temp"));
  Tbl_TempFolder = QStringLiteral("c:\\qel\\Temp");

  for (QComboBox* c : {SCombo1[0], SCombo6[0], SCombo7[0], SCombo9[0]}) Tbl3_DeptList_Fill(c);
  for (QComboBox* c : {SCombo1[1], SCombo6[1], SCombo7[1], SCombo8[2], SCombo9[1]}) Tbl3_RoomList_Fill(c);
  for (QComboBox* c : {SCombo1[2], SCombo3[2], SCombo6[2], SCombo7[2], SCombo8[0], SCombo9[2]}) Tbl3_InsList_Fill(c);
  Tbl3_VisitKindList_Fill(SCombo1[3], 1);
  for (QComboBox* c : {SCombo6[3], SCombo7[3], SCombo8[1], SCombo9[3]}) Tbl3_VisitKindList_Fill(c, 0);
  for (QComboBox* c : {SCombo1[4], SCombo6[4], SCombo7[4]}) Tbl3_SpecialList_Fill(c);
  // These entries are added after the common insurance list has been filled, so they stand at its
  // end. The other insurance lists do not get them.
  SCombo8[0]->addItems({QStringLiteral("18.외래(보험,보호)"), QStringLiteral("19.입원(보험,보호)"),
                        QStringLiteral("20.전체(보험,보호)")});
  SCombo8[0]->setCurrentIndex(0);

  // the physiotherapists of the room configuration database, in table order
  cboMulRiPer->clear();
  // Three fixed entries come first and the names from the database follow. If the setting is
  // empty, or the file is absent or does not open, the list simply stays at these three.
  cboMulRiPer->addItems({QStringLiteral("조건없음"), QStringLiteral("-----------"), QStringLiteral("00.All")});
  const QString config = Setting_PhysioDb() + QStringLiteral("config.mdb");
  if (!Setting_PhysioDb().isEmpty() && File_Exists(config)) {
    std::unique_ptr<Database> db = Database::Open(config, Database::ReadOnly);
    if (db) {
      // Number and name are joined with the number padded to two digits: No 3 with the name X
      // becomes "03.X".
      Query q(*db, QStringLiteral("SELECT No, Nm FROM MulRiPerlist ORDER BY rowid"));
      while (q.Ok() && q.Next())
        cboMulRiPer->addItem(QStringLiteral("%1.").arg(int(Val(q.Value(0).toString())), 2, 10, QLatin1Char('0')) +
                             Trim(q.Value(1).toString()));
    }
  }
  cboMulRiPer->setCurrentIndex(0);

  Tbl3_OtherLists_Fill(*this);
  Tbl_GridFocus = false;
  // the first row (the totals row of the first two) stays in view while the others scroll
  for (Spread* g : {SpTbl1, SpTab4, SpTbl7}) {
    // SpTbl1 and SpTbl7 are cut back to one row before a search, and so is SpTab4, which means
    // this frozen row exists even in an empty list.
    g->SetRowsFrozen(1);
    g->SetActiveCell(1, 1);
  }
  // Needed explicitly, since the ticks set in the constructor did not emit clicked.
  Check1_Click();

  // the options of tab 7
  const int codes = Tbl3_IniOption(QStringLiteral("물리치료현황-검색코드조건"), 0, {0, 1, 2});
  chk8[0]->setChecked(codes == 0 || codes == 2);
  chk8[1]->setChecked(codes == 1 || codes == 2);
  Opt8[size_t(Tbl3_IniOption(QStringLiteral("물리치료현황-표시코드조건"), 0, {0, 1}))]->setChecked(true);
  // The stored value is the button's own index in Opt8, so 2 selects the monthly and 3 the yearly
  // button with no conversion.
  Opt8[size_t(Tbl3_IniOption(QStringLiteral("물리치료현황-월간년간조건"), 2, {2, 3}))]->setChecked(true);
  // The last row of a grid is its total: 31 days and a total make 32, 12 months and a total make
  // 13. The third grid starts with no rows and gets no total line here.
  const int rows8[] = {32, 13, 0};
  for (int i = 0; i < 3; ++i) {
    Spread& g = *spTbl8[size_t(i)];
    // Reset comes before the sizes and texts, as it would otherwise undo them.
    g.Reset();
    g.SetMaxRows(rows8[i]);
    g.SetMaxCols(3);
    if (rows8[i] > 0) g.SetText(rows8[i], 1, QStringLiteral("합  계 :"));
    spTbl8View[size_t(i)]->hide();
  }
  Physio_GridsLayout(*this);

  // the options of tab 8
  const char* const keys9[] = {"병명별통계-주상병조건", "병명별통계-부상병조건", "병명별통계-과월비교"};
  // An option counts as ticked for a stored 1; a missing or unusable value gives 0 and leaves the
  // box clear.
  for (int i = 0; i < 3; ++i) chk9[size_t(i)]->setChecked(Tbl3_IniOption(QString::fromUtf8(keys9[i]), 0, {0, 1}) == 1);
  chk9_bohum[0]->setChecked(Tbl3_IniOption(QStringLiteral("병명별통계-외래조건"), 0, {0, 1}) == 1);
  chk9_bohum[1]->setChecked(Tbl3_IniOption(QStringLiteral("병명별통계-입원조건"), 0, {0, 1}) == 1);
  for (Spread* g : spTbl9) g->SetMaxRows(0);
  Disease_GridsLayout(*this);
  pnl9Caption->setText(QStringLiteral(
      "   검색년도      검색월         진료과            진료실          보험구분          내원구분            검색상병조건"));
  for (QWidget* c : {static_cast<QWidget*>(SCombo9[0]), static_cast<QWidget*>(SCombo9[1]), static_cast<QWidget*>(SCombo9[2]),
                     static_cast<QWidget*>(SCombo9[3]), static_cast<QWidget*>(SSPanel2), static_cast<QWidget*>(chk9[2])})
    c->show();
  // Both boxes are hidden, yet their states are still loaded above and saved in Form_Unload, so
  // the stored values carry over from one session to the next.
  chk9_bohum[0]->hide();
  chk9_bohum[1]->hide();
  // Done here because the panel has no layout to size it. The window's size is fixed, so the
  // geometry does not need adjusting later.
  pnlPerList->setGeometry(0, 2, width(), height() - 2);
  pnlPerList->hide();

  caption = windowTitle();
  loading_ = false;
}

// Runs at each show event, not just the first. Showing the window again therefore enables the
// buttons anew, reloads the margins and, on tab 2, resets the age range.
void FrmTbl3::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

void FrmTbl3::Form_Activate() {
  TabTbl_Click();
  Disease_CompareSwitch(*this);
}

void FrmTbl3::closeEvent(QCloseEvent* e) {
  // a run that yields to the window ends first; the window closes after it
  if (running) {
    // Closing now would pull the window away from under a search that is still using its controls.
    // The run is asked to stop, the event is refused, and Open_Run closes the window once the
    // search has returned.
    stopRun = true;
    closePending_ = true;
    e->ignore();
    return;
  }
  Form_Unload();
  QWidget::closeEvent(e);
}

// The selection waits for the next turn of the event loop, because a mouse press that brings the
// focus would set the cursor afterwards and undo it. At most 13 characters are selected, fewer if
// the text is shorter. The event itself is passed on, so the box still receives its focus.
bool FrmTbl3::eventFilter(QObject* o, QEvent* e) {
  // the chart number is selected on entry, so that typing replaces it
  if (o == SMask4 && e->type() == QEvent::FocusIn)
    QTimer::singleShot(0, SMask4, [box = SMask4] { box->setSelection(0, std::min(13, int(box->text().size()))); });
  return QWidget::eventFilter(o, e);
}

// Called by closeEvent and again by the destructor; unloaded_ makes the second call do nothing, so
// the options are written and the work files removed once.
void FrmTbl3::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  ChartIni_Put(kTbl3Section, QStringLiteral("물리치료현황-검색조건"), QString::number(physioKind));
  // Reverse of the loading in Form_Load: both boxes give 2, the first alone 0, and the rest 1.
  const int codes = chk8[0]->isChecked() && chk8[1]->isChecked() ? 2 : chk8[0]->isChecked() ? 0 : 1;
  ChartIni_Put(kTbl3Section, QStringLiteral("물리치료현황-검색코드조건"), QString::number(codes));
  // With neither button of the pair chosen nothing is written, and the ini keeps its previous
  // value. The month and year pair below is handled the same way.
  if (Opt8[0]->isChecked() || Opt8[1]->isChecked())
    ChartIni_Put(kTbl3Section, QStringLiteral("물리치료현황-표시코드조건"), Opt8[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("1"));
  if (Opt8[2]->isChecked() || Opt8[3]->isChecked())
    ChartIni_Put(kTbl3Section, QStringLiteral("물리치료현황-월간년간조건"), Opt8[2]->isChecked() ? QStringLiteral("2") : QStringLiteral("3"));
  const char* const keys9[] = {"병명별통계-주상병조건", "병명별통계-부상병조건", "병명별통계-과월비교"};
  for (int i = 0; i < 3; ++i)
    ChartIni_Put(kTbl3Section, QString::fromUtf8(keys9[i]), chk9[size_t(i)]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ChartIni_Put(kTbl3Section, QStringLiteral("병명별통계-외래조건"), chk9_bohum[0]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  ChartIni_Put(kTbl3Section, QStringLiteral("병명별통계-입원조건"), chk9_bohum[1]->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
  // the work databases of the physical-therapy and disease runs
  if (!Tbl_TempFolder.isEmpty()) {
    // Limited to names of the form TmpCh*.mdb directly in the temp folder; other files there are
    // left alone. An empty folder setting skips the step, so the pattern is not applied to some
    // other directory.
    QDir dir(Path_Local(Tbl_TempFolder));
    for (const QString& f : dir.entryList({QStringLiteral("TmpCh*.mdb")}, QDir::Files))
      QFile::remove(dir.filePath(f));
  }
}

int FrmTbl3::Tab() const { return TabTbl->currentIndex(); }

// Only tabs 1 and 4 have sub tabs; for the others 0 is returned, which is also the value
// Tbl3_MarginSlot expects for them.
int FrmTbl3::Sub() const {
  switch (Tab()) {
    case 1: return TabSub2->currentIndex();
    case 4: return DeliveryTab->currentIndex();
    default: return 0;
  }
}

void FrmTbl3::Margins_Show(int slot) {
  // Slot 0, the answer of Tbl3_MarginSlot for an unknown tab, ends here and the boxes keep their
  // text.
  if (slot < 1 || slot > Tbl_MarginSlots) return;
  Tbl_Margin_Show(slot, txtMargin[0], txtMargin[1]);
}

// Brings buttons, focus flag and margins in line with the current tab. The buttons are enabled
// first and then restricted where a tab requires it. Tab 1 leaves early, handing the rest to
// Tbl3_VacSubTab_Switch, so the margins are not set here for it.
void FrmTbl3::TabTbl_Click() {
  for (QPushButton* b : Cmdmain) b->setEnabled(true);
  Tbl_GridFocus = false;
  QApplication::processEvents();
  const int tab = Tab();
  Cmdmain[5]->setVisible(tab == 6);
  if (tab == 1) {
    Tbl3_VacSubTab_Switch(*this);
    return;
  }
  if (tab == 2) {
    // Tab 2 has no chart number box, and its name search goes to the grid.
    Tbl_GridFocus = true;
    SMask3->setText(QStringLiteral("000090"));
  } else if (tab == 7) {
    // Read from the ini on every entry to the tab, then handed to Physio_ShowMode. Open_Tab later
    // uses physioKind to choose between the per-fee figures (0) and the daily ledger (1).
    physioKind = Tbl3_IniOption(QStringLiteral("물리치료현황-검색조건"), 0, {0, 1});
    Physio_ShowMode(*this, physioKind);
  } else if (tab == 8 && !pnlPerList->isHidden()) {
    // Leaving and re-entering tab 8 with the patient panel still open would otherwise unlock the
    // buttons that pnlPerList_Open had disabled.
    for (QPushButton* b : Cmdmain) b->setEnabled(false);
  }
  Margins_Show(Slot());
}

void FrmTbl3::DeliveryTab_Click() { Margins_Show(Tbl3_MarginSlot(4, DeliveryTab->currentIndex())); }

// Stores the edited margin under the slot of the tab now shown, so each tab, and each sub tab of
// tabs 1 and 4, keeps its own pair. index tells which of the two boxes changed.
void FrmTbl3::txtMargin_Change(int index) {
  const int slot = Slot();
  if (slot < 1 || slot > Tbl_MarginSlots) return;
  // a text that is no number stores 0
  Tbl_Margin_Store(slot, index, txtMargin[size_t(index)]->text());
}

void FrmTbl3::Check1_Click() {
  // The choice between chart and claim data applies to the monthly usage list alone, so it is
  // greyed out when that list is not wanted.
  for (QRadioButton* o : Option1) o->setEnabled(Check1[0]->isChecked());
}

void FrmTbl3::pnlPerList_Open() {
  pnlPerList->show();
  pnlPerList->raise();
  // The panel covers the tabs but the commands act on the tab beneath, so they are locked until
  // pnlPerList_Close enables them again.
  for (QPushButton* b : Cmdmain) b->setEnabled(false);
}

void FrmTbl3::pnlPerList_Close() {
  pnlPerList->hide();
  for (QPushButton* b : Cmdmain) b->setEnabled(true);
}

// Hands the period to the searches through the shared Tbl_Period. The parts are zero-padded text,
// so 5 March 2024 becomes 2024, 03 and 05, and such texts compare in date order.
void FrmTbl3::Period_Set(QDateEdit* from, QDateEdit* to) {
  const QDate a = from->date(), b = to->date();
  Tbl_Period.FromYear = a.toString(QStringLiteral("yyyy"));
  Tbl_Period.FromMonth = a.toString(QStringLiteral("MM"));
  Tbl_Period.FromDay = a.toString(QStringLiteral("dd"));
  Tbl_Period.ToYear = b.toString(QStringLiteral("yyyy"));
  Tbl_Period.ToMonth = b.toString(QStringLiteral("MM"));
  Tbl_Period.ToDay = b.toString(QStringLiteral("dd"));
}

void FrmTbl3::Period_Set(const std::array<QDateEdit*, 2>& pickers) { Period_Set(pickers[0], pickers[1]); }

void FrmTbl3::Cmdmain_Click(int index) {
  switch (index) {
    case 0: Open_Run(); break;
    case 1: Name_Search(); break;
    case 2: Print_Run(); break;
    case 3: {
      // Inside the main table window its own printer dialog object is used. With any other parent,
      // or none, the cast gives null and a temporary dialog serves for this one call.
      auto* main = qobject_cast<FrmTable*>(parentWidget());
      if (main) main->CmDlgMain.ShowPrinter(this);
      else TblCommonDialog().ShowPrinter(this);
      break;
    }
    case 4: close(); break;
    case 5: {
      // modeless over this window, made afresh each time
      auto* recount = new FrmMansungCnt(this);
      // A widget with a parent is normally drawn inside it; the flag makes it a window of its own
      // while this form still owns it.
      recount->setWindowFlag(Qt::Window, true);
      // Without this a closed window would live on until the form is destroyed, one more for each
      // press of the button.
      recount->setAttribute(Qt::WA_DeleteOnClose, true);
      recount->show();
      break;
    }
    default: break;
  }
}

void FrmTbl3::Open_Run() {
  // Disabled buttons alone do not prevent a second run: TabTbl_Click enables them again, and
  // events can be handled while a search is yielding. The flag also tells closeEvent to wait.
  if (running) return;
  running = true;
  stopRun = false;
  // The states are remembered, not assumed, so a button that was disabled before the run is
  // disabled after it as well.
  std::array<bool, 6> enabled{};
  for (size_t i = 0; i < Cmdmain.size(); ++i) {
    enabled[i] = Cmdmain[i]->isEnabled();
    Cmdmain[i]->setEnabled(false);
  }
  {
    // the wait cursor, and the progress bar painted as the run moves it
    Busy_Run busy(Prgtbl);
    Opened.Keep(Tab(), {TabTbl->currentWidget()});
    Open_Tab();
  }
  // By now the inner block has ended and Busy_Run is gone, so its wait state does not outlast the
  // search. Clearing the flag before close() is essential, since closeEvent refuses while it is
  // set.
  running = false;
  for (size_t i = 0; i < Cmdmain.size(); ++i) Cmdmain[i]->setEnabled(enabled[i]);
  if (closePending_) {
    closePending_ = false;
    // Posted to the event loop so that this function and the click that led to it have returned
    // before the window closes.
    QTimer::singleShot(0, this, [this] { close(); });
  }
}

// Most cases follow one pattern: cut the result grid to its first row, put the period into
// Tbl_Period, search, and give the list the focus. Cutting first keeps rows of an earlier search
// from standing under the new ones. Tabs 2, 3, 4 and 5 set no period here and pass the form to
// their functions.
void FrmTbl3::Open_Tab() {
  switch (Tab()) {
    case 0:
      SpTbl1->SetMaxRows(1);
      Period_Set(SDate1);
      Tbl3_Patient_Search(*this);
      SpTbl1View->setFocus();
      break;
    case 1:
      SpTbl2->SetMaxRows(1);
      SpTbl21->SetMaxRows(1);
      Period_Set(SDate2);
      Tbl3_Vaccination_Search(*this);
      SpTbl2View->setFocus();
      break;
    case 2:
      SpTbl3->SetMaxRows(1);
      // Index 0 is "등록환자" and 1 is "초진환자", in the order Tbl3_OtherLists_Fill adds them; reordering
      // that list would swap the two searches.
      if (SCombo3[1]->currentIndex() > 0) Tbl3_FirstVisit_Search(*this);
      else Tbl3_Registered_Search(*this);
      SpTbl3View->setFocus();
      break;
    case 3: Tbl3_Usage_Search(*this); break;
    case 4:
      SpTab4->SetMaxRows(1);
      SpTab41->SetMaxRows(1);
      Tbl3_Delivery_Search(*this, DeliveryTab->currentIndex());
      break;
    case 5:
      // The second button, Cancel, is the default, so pressing Enter by habit does not start a
      // conversion of the charts.
      if (Msg_Box(QStringLiteral("챠트의 초/재진 구분을 변환합니다."), vbOKCancel + vbQuestion + vbDefaultButton2,
                  QStringLiteral("변환확인")) == vbOK)
        VisitClass_Convert(*this);
      break;
    case 6:
      SpTbl7->SetMaxRows(1);
      Period_Set(SDate7);
      ChronicFee_Usage(*this);
      SpTbl7View->setFocus();
      break;
    case 7: {
      // With neither code condition ticked there is nothing to look for. The return comes before
      // Tbl_Period is touched, and the focus goes to the box to be set.
      if (!chk8[0]->isChecked() && !chk8[1]->isChecked()) {
        Msg_Box(QStringLiteral("검색코드조건을 선택하세요."), vbInformation, QStringLiteral("확인"));
        chk8[0]->setFocus();
        return;
      }
      // The list entries end in "년", so the first four characters are the year: "2024년" gives
      // 2024. The month is cut in the same way, "03월" giving 03.
      const QString year = ComboY8->currentText().left(4);
      if (physioKind == 0 && physioYearly == 1) {
        const QString ask = QStringLiteral("년간 물리치료현황을 작성하면 시스템의 성능 및\n\n"
                                           "데이터량에 따라 상당히 오랜 시간이 소요될 수 있습니다.\n\n그래도 작성하시겠습니까?");
        // Any answer but Yes leaves before the period is set, so refusing changes nothing.
        if (Msg_Box(ask, vbYesNo + vbInformation, QStringLiteral("확인")) != vbYes) return;
        Tbl_Period = {year, QStringLiteral("01"), QStringLiteral("01"), year, QStringLiteral("12"), QStringLiteral("31")};
        Tbl3_Hooks.Physio_Search(*this, QStringLiteral("Year"));
        spTbl8View[1]->setFocus();
      } else if (physioKind == 0) {
        // every month runs to day 31: the reading compares texts
        const QString month = ComboM8->currentText().left(2);
        // For March 2024 the period runs from 2024 03 01 to 2024 03 31, and for February likewise
        // to 31; no month length has to be worked out.
        Tbl_Period = {year, month, QStringLiteral("01"), year, month, QStringLiteral("31")};
        Tbl3_Hooks.Physio_Search(*this, QStringLiteral("Month"));
        spTbl8View[0]->setFocus();
      } else if (physioKind == 1) {
        // The ledger is the one physiotherapy run that takes its dates from the pickers and not
        // from the year and month lists.
        Period_Set(SDate8);
        Tbl3_Hooks.Physio_Search(*this, QStringLiteral("Date"));
        spTbl8View[2]->setFocus();
      }
      break;
    }
    case 8:
      // At least one of main and secondary diagnosis must be ticked; the third box, the comparison
      // with the previous month, does not count.
      if (!chk9[0]->isChecked() && !chk9[1]->isChecked()) {
        Msg_Box(QStringLiteral("검색상병조건을 확인하세요."), vbInformation, QStringLiteral("확인"));
        chk9[0]->setFocus();
        return;
      }
      Cmdmain[0]->setEnabled(false);
      Tbl3_Hooks.Disease_Search(*this);
      Cmdmain[0]->setEnabled(true);
      break;
    default: break;
  }
}

// The special cases come first and return: tab 5 has nothing to print, the register form of tab 1
// and the delivery notes of tab 4 have printers of their own, and tab 7 too. Whatever is left goes
// to the general Tab_Print hook.
void FrmTbl3::Print_Run() {
  const int tab = Tab();
  if (tab == 5) return;
  // Index 1 is "실시대장" in the list filled by Tbl3_OtherLists_Fill; with the empty first entry the
  // tab prints through the general hook.
  if (tab == 1 && SCombo2[0]->currentIndex() == 1) {
    Tbl3_VacRegister_Print(*this);
    return;
  }
  if (tab == 4 && DeliveryTab->currentIndex() == 1 && OptDeli[1]->isChecked()) {
    Tbl3_DeliveryNotes_Print(*this);
    return;
  }
  if (tab == 7) {
    Tbl3_Physio_Print(*this);
    return;
  }
  Tbl3_Hooks.Tab_Print(*this);
}

void FrmTbl3::Name_Search() {
  // Emptied first, so that a dialog left without a choice cannot hand back the code of an earlier
  // search.
  Tbl_SelCode.clear();
  {
    FrmFindPer find(this);
    Show_Modal(&find);
  }
  const QString code = Tbl_SelCode;
  if (code.isEmpty()) return;
  // Where a tab has both a list and a chart number box, Tbl_GridFocus decides: true looks the code
  // up in the rows already shown, false fills the box for the next search. Tab 2 has just the
  // list, tabs 3 and 4 just use the box, and tabs 7 and 8 ignore the code.
  switch (Tab()) {
    case 0:
      if (Tbl_GridFocus) Tbl3_Grid_Locate(*SpTbl1, code);
      else SMask1->setText(code);
      break;
    case 1:
      if (Tbl_GridFocus) Tbl3_Grid_Locate(*SpTbl2, code);
      else SMask2->setText(code);
      break;
    case 2: Tbl3_Grid_Locate(*SpTbl3, code); break;
    case 3: SMask4->setText(code); break;
    case 4: MskEdc[size_t(DeliveryTab->currentIndex() == 1 ? 1 : 0)]->setText(code); break;
    case 5:
      if (Tbl_GridFocus) Tbl3_Grid_Locate(*SpTbl6, code);
      else SMask6->setText(code);
      break;
    case 6:
      if (Tbl_GridFocus) Tbl3_Grid_Locate(*SpTbl7, code);
      else SMask7->setText(code);
      break;
    default: break;
  }
}

void FrmTbl3::SpTbl1_Click(int col, int row) {
  Spread& g = *SpTbl1;
  // Header clicks sort columns 1 to 10 and leave out the mark columns 11 and 12. Sorting starts at
  // row 2 and needs more than two rows: with the totals row and a single visit there is nothing to
  // reorder.
  if (row == 0) {
    // the totals row stays in row 1
    if (col >= 1 && col <= 10 && g.MaxRows() > 2) Tbl_SpSort(g, col, 1, 2, g.MaxRows(), 1, g.MaxCols());
    return;
  }
  // Columns 11 and 12 each hold one mark at most, and they are treated separately, so a mark in 11
  // does not clear one in 12.
  if (col == 11 || col == 12) Tbl3_Mark_KeepOne(g, col, row);
}

// Right-clicking the header of column 9 shows or hides column 10, and that of column 10 hides it.
// Tbl3_OtherLists_Fill hides it at the start, so column 9 is the way to bring it up.
void FrmTbl3::SpTbl1_RightClick(int col, int row) {
  if (row != 0) return;
  Spread& g = *SpTbl1;
  if (col == 9) {
    const bool hidden = g.ColHidden(10);
    // The width is set before the column is shown, so it does not depend on what width it had
    // while hidden.
    if (hidden) g.SetColWidth(10, 10);
    g.SetColHidden(10, !hidden);
  } else if (col == 10) {
    g.SetColHidden(10, true);
  }
}

void FrmTbl3::SpTab4_Click(int index, int col, int row) {
  if (row < 1) return;
  Spread& g = index == 0 ? *SpTab4 : *SpTab41;
  // The two neighbouring mark columns are 14 and 15 in the first grid and 24 and 25 in the second.
  // A click elsewhere in a row does nothing here.
  const int start = index == 0 ? 14 : 24;
  if (col == start || col == start + 1) Tbl3_Mark_KeepOne(g, col, row);
}

// Fills the lists with fixed entries, and their order is part of the logic: Print_Run and Open_Tab
// test the index of SCombo2[0] and SCombo3[1], not the text.
void Tbl3_OtherLists_Fill(FrmTbl3& w) {
  w.SCombo2[0]->addItems({QString(), QStringLiteral("실시대장")});
  w.SCombo2[0]->setCurrentIndex(0);
  w.SCombo3[0]->addItems({QStringLiteral("구분없음"), QStringLiteral("남자"), QStringLiteral("여자")});
  w.SCombo3[0]->setCurrentIndex(0);
  w.SCombo3[1]->addItems({QStringLiteral("등록환자"), QStringLiteral("초진환자")});
  w.SCombo3[1]->setCurrentIndex(0);
  w.SCombo4[0]->addItems({QStringLiteral("00.All"), QStringLiteral("01.보험외래"), QStringLiteral("02.보호외래"),
                          QStringLiteral("03.보험입원"), QStringLiteral("04.보호입원"), QStringLiteral("05.의료보험"),
                          QStringLiteral("06.외래전체"), QStringLiteral("07.입원전체"), QStringLiteral("08.자보"),
                          QStringLiteral("09.산재")});
  w.SCombo4[0]->setCurrentIndex(0);
  w.SCombo4[1]->addItems({QStringLiteral("00.All"), QStringLiteral("01.초 진"), QStringLiteral("02.재 진"),
                          QStringLiteral("03.심 야"), QStringLiteral("04.공 휴")});
  w.SCombo4[1]->setCurrentIndex(0);
  // The shared date of the program is preferred and the clock steps in when it is empty. Year and
  // month are decided separately.
  const int year = int(Val(Tbl_TodayYear.isEmpty() ? Clock_Today().toString(QStringLiteral("yyyy")) : Tbl_TodayYear));
  const int month = int(Val(Tbl_TodayMonth.isEmpty() ? Clock_Today().toString(QStringLiteral("MM")) : Tbl_TodayMonth));
  for (QComboBox* c : {w.ComboY8, w.ComboY9}) {
    c->clear();
    // Gives 21 years with the current one in the middle: for 2024 the list runs from 2014 to 2034,
    // and index 10 is 2024.
    for (int y = year - 10; y <= year + 10; ++y) c->addItem(QString::number(y) + QStringLiteral("년"));
    c->setCurrentIndex(10);
  }
  for (QComboBox* c : {w.ComboM8, w.ComboM9}) {
    c->clear();
    for (int m = 1; m <= 12; ++m) c->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    // The list counts from 0, so month 3 selects index 2. A value outside 1 to 12 selects January.
    c->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : 0);
  }
  w.SpTbl1->SetColHidden(10, true);
}

}  // namespace qel
