/*
 * Builds the four-tab document window, fills its pickers and grids, and routes each button press
 * by the current tab. Tab 0's search and page print run here; the other tabs' work goes through
 * Tbl1_Hooks, so those functions must be installed before the window is used, as calling an empty
 * std::function throws. Searches leave their period in globals such as Tbl_Period, Tbl_FromDate
 * and Tbl_ToDate, which later prints can read. Tbl_GridFocus records whether a grid or a chart
 * number box last had the focus and steers the name search. The last two functions find or create
 * the window and fill it from the drug usage window.
 */
#include "statistics/document/frm_tbl1.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "core/ini_files.h"
#include "core/settings.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/document/doc_labs.h"
#include "statistics/document/doc_lists.h"
#include "statistics/document/doc_notice.h"
#include "statistics/document/doc_xray.h"
#include "statistics/document/doc_patients.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/frame/frm_find_per.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/frame/tbl_widgets.h"

namespace qel {

namespace {

const char* const kTbl1Tabs[] = {"챠트 출력", "검사결과지 출력", "진료사실통보서 출력", "판독소견서 출력"};
const char* const kTbl1Options[] = {"기초검사", "좌우검사", "일반검사", "처방전교부번호", "병명개시일", "진료확인번호"};

QLineEdit* Tbl1_Mask(QWidget* parent, const QString& name) {
  auto* m = new QLineEdit(parent);
  m->setObjectName(name);
  m->setMaxLength(15);
  m->setMaximumWidth(110);
  return m;
}

// The grid belongs to owner (the window) and its view to the tab page, so the grid's data does not
// hang on the life of the page. The pointer written through grid is valid before the view is made,
// since the view is constructed on it.
SpreadView* Tbl1_Grid(QObject* owner, QWidget* page, Spread** grid, const QString& name) {
  *grid = new Spread(0, 0, owner);
  (*grid)->setObjectName(name);
  auto* view = new SpreadView(*grid, page);
  view->setObjectName(name + QStringLiteral("View"));
  return view;
}

// A caption panel over its controls: each caption above its control, left to right.
QWidget* Tbl1_Panel(QWidget* page, const QString& name, const std::vector<std::pair<QString, QWidget*>>& items) {
  auto* panel = new QWidget(page);
  panel->setObjectName(name);
  auto* grid = new QGridLayout(panel);
  grid->setContentsMargins(2, 2, 2, 2);
  for (int i = 0; i < int(items.size()); ++i) {
    grid->addWidget(new QLabel(items[size_t(i)].first, panel), 0, i);
    // The controls come in as children of the page and are moved under the panel here, so the
    // panel owns them from now on.
    items[size_t(i)].second->setParent(panel);
    grid->addWidget(items[size_t(i)].second, 1, i);
  }
  // The column after the last control is empty and takes the spare width, which keeps the controls
  // packed to the left at their own size.
  grid->setColumnStretch(int(items.size()), 1);
  return panel;
}

void Tbl1_Fill(QComboBox* c, const QStringList& items) {
  c->clear();
  c->addItems(items);
  c->setCurrentIndex(0);
}

// The value of a chosen list item: its position less the offset; none on "ALL".
std::optional<int> Tbl1_Filter(const QComboBox* c, int offset) {
  // Position 0 is "ALL" and -1 is an empty list; both give no filter. Otherwise position 1 with
  // offset 1 gives 0, and position 3 with offset 2 gives 1. Because 0 is a real value, callers
  // must test whether the optional is set and not whether the number is zero.
  if (c->currentIndex() <= 0) return std::nullopt;
  return c->currentIndex() - offset;
}

// The first row whose trimmed column 1 is the chart number; 0 when none.
int Tbl1_FindRow(const Spread& g, const QString& chartNo) {
  // Data rows count from 1 and row 0 is the header, which is why 0 can stand for "not found". With
  // duplicates the topmost row wins, so the result depends on the current sort order.
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (Trim(g.GetText(r, 1)) == chartNo) return r;
  return 0;
}

}  // namespace

// Callers must treat 0 as "no margins": TabTbl_Click then leaves the boxes as they are, and
// txtMargin_Change stores nothing.
int Tbl1_MarginSlot(int tab) { return tab >= 0 && tab <= 2 ? tab + 1 : 0; }

// Widgets are made tab by tab and Form_Load runs last, because it touches controls of every tab.
// The fixed size is the twip size at 15 twips a pixel: 15240 / 15 = 1016 and 11115 / 15 = 741.
FrmTbl1::FrmTbl1(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTbl1"));
  setWindowTitle(QStringLiteral("서식출력"));
  // 15240 x 11115 twips, fixed border, neither minimise nor maximise box
  setFixedSize(1016, 741);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  setWindowFlag(Qt::WindowMinimizeButtonHint, false);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  // --- top bar ---------------------------------------------------------------------------------------
  auto* bar = new QHBoxLayout;
  const char* const labels[] = {"진료과", "진료실"};
  for (int i = 0; i < 2; ++i) {
    auto* l = new QLabel(QString::fromUtf8(labels[i]), this);
    l->setObjectName(QStringLiteral("Label1_%1").arg(i));
    bar->addWidget(l);
    SCombo[size_t(i)] = Tbl_Combo(this, QStringLiteral("SCombo_%1").arg(i));
    bar->addWidget(SCombo[size_t(i)]);
  }
  bar->addStretch(1);
  // txtMargin_Change asks TabTbl for the current tab, and TabTbl is created further down. No
  // margin change may therefore be raised before the tabs exist.
  Tbl_MarginBoxes(this, bar, txtMargin, [this](int i) { txtMargin_Change(i); });
  const char* const captions[] = {"열  기", "이름찾기", "프린트", "프린터설정", "종  료"};
  for (int i = 0; i < 5; ++i) {
    auto* b = Tbl_CommandButton(this, i, captions[i], [this](int k) { Cmdmain_Click(k); });
    bar->addWidget(b);
    Cmdmain[size_t(i)] = b;
  }
  // A push button emits clicked for the left button alone, so the right press that starts the full
  // print has to be caught in eventFilter.
  Cmdmain[2]->installEventFilter(this);
  root->addLayout(bar);

  std::array<QWidget*, 4> page{};
  TabTbl = Tbl_Tabs(this, root, kTbl1Tabs, page);
  Tbl_TabClicks(TabTbl, this, [this] { TabTbl_Click(); });
  Prgtbl = Tbl_ProgressBar(this, root, true);

  // --- tab 0 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[0]);
    for (int i = 0; i < 2; ++i) SDate0[size_t(i)] = Tbl_DateBox(page[0], QStringLiteral("SDate0_%1").arg(i));
    Tbl_PeriodNames(SDate0[0], SDate0[1], QStringLiteral("기간"));
    SMask0 = Tbl1_Mask(page[0], QStringLiteral("SMask0"));
    SMask0->installEventFilter(this);
    for (int i = 0; i < 3; ++i) SCombo0[size_t(i)] = Tbl_Combo(page[0], QStringLiteral("SCombo0_%1").arg(i));
    box->addWidget(Tbl1_Panel(page[0], QStringLiteral("SPnl_2"),
                              {{QStringLiteral("검색시작"), SDate0[0]},
                               {QStringLiteral("검색종료"), SDate0[1]},
                               {QStringLiteral("챠트번호"), SMask0},
                               {QStringLiteral("보험구분"), SCombo0[0]},
                               {QStringLiteral("내원구분"), SCombo0[1]},
                               {QStringLiteral("진료구분"), SCombo0[2]}}));
    auto* options = new QHBoxLayout;
    const char* const dest[] = {"기본프린터", "POS"};
    for (int i = 0; i < 2; ++i) {
      SSOption1[size_t(i)] = new QRadioButton(QString::fromUtf8(dest[i]), page[0]);
      SSOption1[size_t(i)]->setObjectName(QStringLiteral("SSOption1_%1").arg(i));
      connect(SSOption1[size_t(i)], &QRadioButton::clicked, this, [this, i] { SSOption1_Click(i); });
      options->addWidget(SSOption1[size_t(i)]);
    }
    options->addSpacing(20);
    for (int i = 0; i < 6; ++i) {
      Check1[size_t(i)] = new QCheckBox(QString::fromUtf8(kTbl1Options[i]), page[0]);
      Check1[size_t(i)]->setObjectName(QStringLiteral("Check1_%1").arg(i));
      options->addWidget(Check1[size_t(i)]);
    }
    options->addStretch(1);
    box->addLayout(options);
    SpTbl0View = Tbl1_Grid(this, page[0], &SpTbl0, QStringLiteral("SpTbl0"));
    box->addWidget(SpTbl0View, 1);
    Doc_PatientGrid_Layout(*SpTbl0);
    connect(SpTbl0, &Spread::Click, this, [this](int col, int row) { SpTbl0_Click(col, row); });
    connect(SpTbl0, &Spread::RightClick, this, [this](int type, int col, int row, int, int) {
      if (type == 0) SpTbl0_RightClick(col, row);
    });
    connect(SpTbl0, &Spread::ButtonClicked, this, [this](int col, int row, int) { SpTbl0_ButtonClicked(col, row); });
    // Clicking a command button may take the focus away from the grid, but this flag stays set, so
    // Name_Search still knows that the user was last working in the grid.
    connect(SpTbl0, &Spread::GotFocus, this, [] { Tbl_GridFocus = true; });
    SpTMPB = new Spread(0, 0, this);
    SpTMPY = new Spread(0, 0, this);
    SpTmpPre = new Spread(0, 0, this);
    spTmp = new Spread(0, 0, this);
    SpTMPB->setObjectName(QStringLiteral("SpTMPB"));
    SpTMPY->setObjectName(QStringLiteral("SpTMPY"));
    SpTmpPre->setObjectName(QStringLiteral("SpTmpPre"));
    spTmp->setObjectName(QStringLiteral("spTmp"));
  }

  // --- tab 1 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[1]);
    for (int i = 0; i < 2; ++i) SDate1[size_t(i)] = Tbl_DateBox(page[1], QStringLiteral("SDate1_%1").arg(i));
    Tbl_PeriodNames(SDate1[0], SDate1[1], QStringLiteral("기간"));
    SMask1 = Tbl1_Mask(page[1], QStringLiteral("SMask1"));
    SMask1->installEventFilter(this);
    box->addWidget(Tbl1_Panel(page[1], QStringLiteral("SPnl_0"),
                              {{QStringLiteral("검색시작"), SDate1[0]},
                               {QStringLiteral("검색종료"), SDate1[1]},
                               {QStringLiteral("챠트번호"), SMask1}}));
    auto* row = new QHBoxLayout;
    CmdClear1 = new QPushButton(QStringLiteral("결과 Clear"), page[1]);
    CmdClear1->setObjectName(QStringLiteral("CmdClear1"));
    CmdClear2 = new QPushButton(QStringLiteral("참고치Clear"), page[1]);
    CmdClear2->setObjectName(QStringLiteral("CmdClear2"));
    CmdClear2->hide();
    row->addWidget(CmdClear1);
    row->addWidget(CmdClear2);
    const std::pair<const char*, std::array<QCheckBox*, 2>*> pairs[] = {{"chkDivide", &chkDivide}, {"chkRef", &chkRef}};
    for (const auto& [name, boxes] : pairs) {
      for (int i = 0; i < 2; ++i) {
        auto* c = new QCheckBox(page[1]);
        c->setObjectName(QStringLiteral("%1_%2").arg(QLatin1String(name)).arg(i));
        (*boxes)[size_t(i)] = c;
      }
    }
    for (int i = 0; i < 2; ++i) {
      // pressed comes before the box toggles and clicked after it. Pressing "No" while "Yes" is
      // ticked first clears "Yes", then the release ticks "No". Clicking the ticked "Yes" itself
      // unticks it, leaving neither, and the release handler ticks it again.
      connect(chkDivide[size_t(i)], &QCheckBox::pressed, this, [this, i] { chkDivide_MouseDown(i); });
      connect(chkDivide[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkDivide_MouseUp(i); });
      connect(chkRef[size_t(i)], &QCheckBox::pressed, this, [this, i] { chkRef_MouseDown(i); });
      connect(chkRef[size_t(i)], &QCheckBox::clicked, this, [this, i] { chkRef_MouseUp(i); });
    }
    // "Yes" is box 1 in chkDivide but box 0 in chkRef. The print choice in Cmdmain_Click and the
    // stored setting of chkRef depend on these positions, so the two pairs cannot share one index
    // rule.
    chkDivide[1]->setText(QStringLiteral("Yes"));
    chkDivide[0]->setText(QStringLiteral("No"));
    chkRef[0]->setText(QStringLiteral("Yes"));
    chkRef[1]->setText(QStringLiteral("No"));
    row->addSpacing(20);
    row->addWidget(chkDivide[1]);
    row->addWidget(chkDivide[0]);
    row->addSpacing(20);
    row->addWidget(chkRef[0]);
    row->addWidget(chkRef[1]);
    row->addStretch(1);
    box->addLayout(row);
    SpTbl1View = Tbl1_Grid(this, page[1], &SpTbl1, QStringLiteral("SpTbl1"));
    box->addWidget(SpTbl1View, 1);
    Lab_Grid_Layout(*SpTbl1);
    connect(SpTbl1, &Spread::GotFocus, this, [] { Tbl_GridFocus = true; });
  }

  // --- tab 2 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[2]);
    for (int i = 0; i < 2; ++i) ComboDate[size_t(i)] = Tbl_Combo(page[2], QStringLiteral("ComboDate_%1").arg(i));
    TxtDefDay = new QLineEdit(page[2]);
    TxtDefDay->setObjectName(QStringLiteral("TxtDefDay"));
    TxtDefDay->setMaximumWidth(50);
    ChkJhap = new QCheckBox(QStringLiteral("전체선택"), page[2]);
    ChkJhap->setObjectName(QStringLiteral("ChkJhap"));
    box->addWidget(Tbl1_Panel(page[2], QStringLiteral("SPnl_1"),
                              {{QStringLiteral("진료년도"), ComboDate[0]},
                               {QStringLiteral("진료월"), ComboDate[1]},
                               {QStringLiteral("내원일수"), TxtDefDay},
                               {QString(), ChkJhap}}));
    auto* grids = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
      SpTbl2View[size_t(i)] = Tbl1_Grid(this, page[2], &SpTbl2[size_t(i)], QStringLiteral("SpTbl2_%1").arg(i));
      grids->addWidget(SpTbl2View[size_t(i)], i == 0 ? 1 : 2);
      connect(SpTbl2[size_t(i)], &Spread::Click, this, [this, i](int col, int row) { SpTbl2_Click(i, col, row, false); });
      connect(SpTbl2[size_t(i)], &Spread::RightClick, this, [this, i](int type, int col, int row, int, int) {
        if (type == 0) SpTbl2_Click(i, col, row, true);
      });
      connect(SpTbl2[size_t(i)], &Spread::GotFocus, this, [] { Tbl_GridFocus = true; });
    }
    Notice_InsurerGrid_Layout(*SpTbl2[0]);
    Notice_PatientGrid_Layout(*SpTbl2[1]);
    connect(SpTbl2[1], &Spread::ButtonClicked, this, [this](int col, int row, int) {
      if (col == 14 || col == 15) Grid_OneMark(*SpTbl2[1], col, row);
    });
    // activated is emitted for a choice by the user and not for setCurrentIndex, so filling the
    // year and month lists in Form_Load does not load the insurers for each step.
    for (QComboBox* c : ComboDate)
      connect(c, QOverload<int>::of(&QComboBox::activated), this, [this] { ComboDate_Click(); });
    box->addLayout(grids, 1);
  }

  // --- tab 3 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[3]);
    for (int i = 0; i < 2; ++i) SDate3[size_t(i)] = Tbl_DateBox(page[3], QStringLiteral("SDate3_%1").arg(i));
    Tbl_PeriodNames(SDate3[0], SDate3[1], QStringLiteral("기간"));
    SMask3 = Tbl1_Mask(page[3], QStringLiteral("SMask3"));
    SMask3->installEventFilter(this);
    box->addWidget(Tbl1_Panel(page[3], QStringLiteral("SPnl_3"),
                              {{QStringLiteral("검색시작"), SDate3[0]},
                               {QStringLiteral("검색종료"), SDate3[1]},
                               {QStringLiteral("챠트번호"), SMask3}}));
    // an empty picker (its lowest date, shown blank) leaves that end of the period open
    for (QDateEdit* d : SDate3) {
      // With the minimum at 1900-01-01, a picker standing on that date shows the special text. The
      // text is one space because Qt treats an empty special text as none and would show the date
      // itself.
      d->setMinimumDate(QDate(1900, 1, 1));
      d->setSpecialValueText(QStringLiteral(" "));
    }
    SpTbl3View = Tbl1_Grid(this, page[3], &SpTbl3, QStringLiteral("SpTbl3"));
    box->addWidget(SpTbl3View, 1);
    XrayList_Layout(*SpTbl3);
    connect(SpTbl3, &Spread::ButtonClicked, this, [this](int col, int row, int) {
      if (col == 7 || col == 8) Grid_OneMark(*SpTbl3, col, row);
    });
    connect(SpTbl3, &Spread::GotFocus, this, [] { Tbl_GridFocus = true; });
  }
  Form_Load();
}

FrmTbl1::~FrmTbl1() = default;

int FrmTbl1::Tab() const { return TabTbl->currentIndex(); }

void FrmTbl1::Form_Load() {
  loading_ = true;
  move(0, 0);
  Tbl1_Fill(SCombo[0], Doc_DeptItems());
  Tbl1_Fill(SCombo[1], Doc_RoomItems());
  Tbl1_Fill(SCombo0[0], Doc_ClassItems());
  Tbl1_Fill(SCombo0[1], Doc_KindItems());
  Tbl1_Fill(SCombo0[2], Doc_CaseItems());
  // the program's start-up date
  const QDate today = Clock_Today();
  // The start-up globals win over the clock when they are filled. The list runs from ten years
  // before to ten years after, 21 entries, so index 10 is the year itself: for 2005 it holds 1995
  // to 2015. The month is clamped to 1 to 12 before it becomes an index, so a text that reads as 0
  // selects January.
  const int year = Tbl_TodayYear.isEmpty() ? today.year() : int(Val(Tbl_TodayYear));
  const int month = Tbl_TodayMonth.isEmpty() ? today.month() : int(Val(Tbl_TodayMonth));
  ComboDate[0]->clear();
  for (int y = year - 10; y <= year + 10; ++y) ComboDate[0]->addItem(QStringLiteral("%1년").arg(y, 4, 10, QLatin1Char('0')));
  ComboDate[0]->setCurrentIndex(10);
  ComboDate[1]->clear();
  for (int m = 1; m <= 12; ++m) ComboDate[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  ComboDate[1]->setCurrentIndex(std::clamp(month, 1, 12) - 1);
  // setChecked emits no clicked signal, so SSOption1_Click does not run here. The option boxes are
  // visible from their creation, which already matches the first destination.
  SSOption1[0]->setChecked(true);
  for (QCheckBox* c : Check1) c->setChecked(true);
  TxtDefDay->setText(QStringLiteral("4"));
  Tbl_GridFocus = false;
  chkDivide[1]->setChecked(true);
  TabTbl_Click();
  for (Spread* g : {SpTbl0, SpTbl1, SpTbl3, SpTbl2[1]}) g->SetMaxRows(0);
  loading_ = false;
}

// Runs when the window is shown and when it becomes active again, so the pair follows the ini
// file. Just "0" means "Yes"; a missing entry comes back empty and gives "No". Ticking by
// setChecked raises no clicked signal, so reading the setting does not write it back.
void FrmTbl1::Form_Activate() {
  Make_IniFolders();
  const bool yes = Trim(ChartIni_Get(QStringLiteral("통계"), QStringLiteral("참고치출력여부"), QString())) == QStringLiteral("0");
  chkRef[0]->setChecked(yes);
  chkRef[1]->setChecked(!yes);
}

// The margin boxes are shared by the tabs, so each switch loads the new tab's pair into them; tab
// 3 has no slot and keeps the former texts. Tab 2 sets the grid flag at once and reloads its
// insurers each time it is shown.
void FrmTbl1::TabTbl_Click() {
  Tbl_GridFocus = false;
  const int slot = Tbl1_MarginSlot(Tab());
  if (slot > 0) {
    // the boxes show the tab's pair; writing them is no change by the user
    txtMargin[0]->setText(QString::number(double(Tbl_MarginLeft[size_t(slot)])));
    txtMargin[1]->setText(QString::number(double(Tbl_MarginTop[size_t(slot)])));
  }
  if (Tab() == 2) {
    Tbl_GridFocus = true;
    Tbl1_Hooks.Insurer_List_Load(*this);
  }
}

// The value goes straight into the margin globals under the current tab's slot: a left margin
// typed on tab 1 lands in Tbl_MarginLeft[2]. There is no separate save step.
void FrmTbl1::txtMargin_Change(int index) {
  const int slot = Tbl1_MarginSlot(Tab());
  if (slot == 0) return;
  const float v = float(Val(txtMargin[size_t(index)]->text()));
  if (index == 0) Tbl_MarginLeft[size_t(slot)] = v;
  else Tbl_MarginTop[size_t(slot)] = v;
}

void FrmTbl1::SSOption1_Click(int index) {
  for (QCheckBox* c : Check1) c->setVisible(index == 0);
}

void FrmTbl1::Progress(int max, int value) {
  // The maximum is set before the value because a progress bar ignores a value outside its range.
  // A value above max is cut to it, so 60 of 50 shows 50. A max of 0 or less keeps the old maximum
  // and empties the bar.
  if (max > 0) Prgtbl->setMaximum(max);
  Prgtbl->setValue(max > 0 ? std::min(value, max) : 0);
}

void FrmTbl1::Patient_Search() {
  const QString from = SDate0[0]->date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString to = SDate0[1]->date().toString(QStringLiteral("yyyy-MM-dd"));
  // The six parts are year, month and day of both ends, cut from yyyy-MM-dd: "2005-03-07" gives
  // "2005", "03" and "07". They are stored before the search because the search takes them as its
  // period and Print_Input hands them on later.
  Tbl_Period = {from.mid(0, 4), from.mid(5, 2), from.mid(8, 2), to.mid(0, 4), to.mid(5, 2), to.mid(8, 2)};
  DocFilters f;
  f.chartNo = Trim(SMask0->text());
  // Departments, rooms, visit kinds and special cases count from 0 right after "ALL" (offset 1),
  // whereas classes use offset 2. Adding or removing an entry at the head of one of these lists
  // shifts the values filtered on.
  f.dept = Tbl1_Filter(SCombo[0], 1);
  f.room = Tbl1_Filter(SCombo[1], 1);
  f.cls = Tbl1_Filter(SCombo0[0], 2);
  f.kind = Tbl1_Filter(SCombo0[1], 1);
  f.special = Tbl1_Filter(SCombo0[2], 1);
  // an empty list says what found nothing: a mistyped chart number reads otherwise as a patient without visits
  if (Doc_Patient_Search(*SpTbl0, Tbl_Period, f, [this](int max, int value) { Progress(max, value); }) &&
      SpTbl0->MaxRows() == 0)
    Msg_Box(f.chartNo.isEmpty() ? QStringLiteral("검색기간에 해당하는 진료내역이 없습니다.")
                                : QStringLiteral("챠트번호 ") + f.chartNo + QStringLiteral("의 검색기간 진료내역이 없습니다."),
            vbInformation, QStringLiteral("확인"));
  SpTbl0View->setFocus();
}

// search is the period stored by the last listing, while disFrom and disTo are read from the
// pickers at the moment of printing. They can differ if the user moves a picker after searching.
DocPrintInput FrmTbl1::Print_Input() const {
  DocPrintInput in;
  in.search = Tbl_Period;
  in.disFrom = SDate0[0]->date().toString(QStringLiteral("yyyyMMdd"));
  in.disTo = SDate0[1]->date().toString(QStringLiteral("yyyyMMdd"));
  in.options.basic = Check1[0]->isChecked();
  in.options.sides = Check1[1]->isChecked();
  in.options.lab = Check1[2]->isChecked();
  in.options.psNo = Check1[3]->isChecked();
  in.options.disDate = Check1[4]->isChecked();
  in.options.confirm = Check1[5]->isChecked();
  in.options.full = GenSw;
  return in;
}

void FrmTbl1::Record_Print(int row) {
  QApplication::setOverrideCursor(Qt::WaitCursor);
  Doc_Record_Print(*SpTbl0, row, Print_Input());
  QApplication::restoreOverrideCursor();
}

// The index is the button's position in the bar; 0 (open) and 2 (print) branch again on the tab.
// Globals that a hook may read, such as the period of tab 1, have to be set before the hook is
// called.
void FrmTbl1::Cmdmain_Click(int index) {
  const int tab = Tab();
  switch (index) {
    case 0:
      switch (tab) {
        case 0: Patient_Search(); break;
        case 1:
          Tbl_FromDate = SDate1[0]->date().toString(QStringLiteral("yyyyMMdd"));
          Tbl_ToDate = SDate1[1]->date().toString(QStringLiteral("yyyyMMdd"));
          Tbl1_Hooks.Lab_List_Search(*this);
          SpTbl1View->setFocus();
          break;
        case 2: {
          // The list texts have fixed widths, so they can be sliced: "2005년" gives "05" and "03월"
          // gives "03", together "0503". That is appended to Db_Ask to name the month's claim
          // database, and whether the file exists decides which listing runs and which source the
          // messages name.
          const QString yymm = ComboDate[0]->currentText().left(4).right(2) + ComboDate[1]->currentText().left(2);
          const QString claimDb = Trim(Db_Ask) + yymm + QStringLiteral(".mdb");
          const bool claims = File_Exists(claimDb);
          // an empty list is told, naming the month, what was read and the minimum, never left blank
          const QString month = ComboDate[0]->currentText() + QLatin1Char(' ') + ComboDate[1]->currentText();
          const QString source = claims ? QStringLiteral("청구자료") : QStringLiteral("진료자료");
          if (SpTbl2[0]->MaxRows() < 1) {
            Msg_Box(QStringLiteral("%1 %2에 조합이 없어 통보할 환자가 없습니다.").arg(month, source), vbInformation, QStringLiteral("확인"));
            break;
          }
          (claims ? Tbl1_Hooks.Notice_List_FromClaims : Tbl1_Hooks.Notice_List_FromSlip)(*this);
          // An empty result has two causes, told apart by whether an insurer row has "1" in column
          // 3. With a tick, no patient reached the minimum of days; without one, nothing was
          // selected. NoticeFailed suppresses both texts, as the listing has already reported its
          // failure.
          if (SpTbl2[1]->MaxRows() < 1 && !NoticeFailed) {
            bool ticked = false;
            for (int r = 1; r <= SpTbl2[0]->MaxRows() && !ticked; ++r) ticked = SpTbl2[0]->GetValue(r, 3) == QStringLiteral("1");
            Msg_Box(ticked ? QStringLiteral("%1 %2에 내원일수 %3일 이상인 환자가 없습니다.").arg(month, source).arg(NoticeDays)
                           : QStringLiteral("선택한 조합이 없습니다. 조합을 선택하거나 '전체선택'을 누른 뒤 다시 여세요."),
                    vbInformation, QStringLiteral("확인"));
          }
          SpTbl2View[1]->setFocus();
          break;
        }
        case 3:
          Tbl1_Hooks.XrayReport_Search(*this);
          SpTbl3View->setFocus();
          break;
        default: break;
      }
      break;
    case 1: Name_Search(); break;
    case 2:
      switch (tab) {
        case 0:
          // The right button sets GenSw for the full print, so the normal print has to clear it
          // before Print_Input copies it.
          GenSw = false;
          if (SSOption1[0]->isChecked()) Record_Print(0);
          else Tbl1_Hooks.ChartRec_PosPrint(*this);
          break;
        // "No" (box 0) prints one item a row; otherwise the split sheet with two items a row is
        // printed.
        case 1: (chkDivide[0]->isChecked() ? Tbl1_Hooks.Lab_Sheet_Print : Tbl1_Hooks.Lab_Sheet_PrintSplit)(*this); break;
        case 2: Tbl1_Hooks.Notice_Print(*this); break;
        case 3: Tbl1_Hooks.XrayReport_Print(*this); break;
        default: break;
      }
      break;
    case 3: {
      // The printer dialog belongs to the main window. If the parent is absent or of another type,
      // the cast gives null and the button does nothing.
      auto* main = qobject_cast<FrmTable*>(parentWidget());
      if (main) main->CmDlgMain.ShowPrinter(this);
      break;
    }
    case 4: close(); break;
    default: break;
  }
}

// Does not look at SSOption1: the full print goes to the page printer even when "POS" is chosen.
// On the other tabs a right press has no effect.
void FrmTbl1::Cmdmain2_RightDown() {
  if (Tab() != 0) return;
  GenSw = true;
  Record_Print(0);
}

void FrmTbl1::Name_Search() {
  // The dialog hands its choice back through this global. Clearing it first makes a cancelled
  // dialog read as "nothing chosen" and not as the code of an earlier search.
  Tbl_SelCode.clear();
  FrmFindPer find(this);
  Show_Modal(&find);
  const QString code = Trim(Tbl_SelCode);
  if (code.isEmpty()) return;
  // Moves to the first row with the chosen code and leaves the grid alone when there is none. The
  // row and column are set before the action because the action works on the current cell. Pending
  // repaints are then handled, with user input held back so that no click can start another
  // command in between.
  auto moveTo = [code](Spread& g) {
    const int r = Tbl1_FindRow(g, code);
    if (r == 0) return;
    g.SetActiveCell(r, 1);
    g.SetRow(r);
    g.SetCol(1);
    g.SetAction(Spread::ActionGotoCell);
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  };
  switch (Tab()) {
    case 0:
      // Here the number box is filled in either case and the grid may move as well; tabs 1 and 3
      // do one or the other.
      SMask0->setText(code);
      if (Tbl_GridFocus) moveTo(*SpTbl0);
      break;
    case 1:
      if (Tbl_GridFocus) moveTo(*SpTbl1);
      else SMask1->setText(code);
      break;
    case 2:
      // the patient list holds names in column 1: a chart number is found in no row
      moveTo(*SpTbl2[1]);
      break;
    case 3:
      if (Tbl_GridFocus) moveTo(*SpTbl3);
      else SMask3->setText(code);
      break;
    default: break;
  }
}

// Row 0 is the header, so just a header click sorts. The third argument is the order, 1 ascending
// here and 2 descending in SpTbl0_RightClick; the last four bound the sorted block to the data
// rows and columns 1 to 5, leaving out the mark and print columns.
void FrmTbl1::SpTbl0_Click(int col, int row) {
  if (row == 0 && col >= 1 && col <= 5 && SpTbl0->MaxRows() > 0)
    Tbl_SpSort(*SpTbl0, col, 1, 1, SpTbl0->MaxRows(), 1, 5);
}

void FrmTbl1::SpTbl0_RightClick(int col, int row) {
  if (row == 0 && col >= 1 && col <= 5 && SpTbl0->MaxRows() > 0)
    Tbl_SpSort(*SpTbl0, col, 2, 1, SpTbl0->MaxRows(), 1, 5);
}

void FrmTbl1::SpTbl0_ButtonClicked(int col, int row) {
  Spread& g = *SpTbl0;
  if (row < 1 || row > g.MaxRows()) return;
  if (col == 6 || col == 7) {
    Grid_OneMark(g, col, row);
  } else if (col == 8) {
    if (SSOption1[0]->isChecked()) Record_Print(row);
    else Tbl1_Hooks.ChartRec_PosPrint(*this);
  }
}

void FrmTbl1::ComboDate_Click() {
  // Emptied before the load so that insurers of the previously chosen month are not left standing
  // while the new list is fetched.
  SpTbl2[0]->SetMaxRows(0);
  Tbl1_Hooks.Insurer_List_Load(*this);
}

void FrmTbl1::SpTbl2_Click(int index, int col, int row, bool descending) {
  Spread& g = *SpTbl2[size_t(index)];
  // The insurer list sorts over its 3 columns, the patient list over columns 1 to 13, which stops
  // short of its mark columns 14 and 15.
  const int cols = index == 0 ? 3 : 13;
  if (row == 0 && col >= 1 && col <= cols && g.MaxRows() > 0) Tbl_SpSort(g, col, descending ? 2 : 1, 1, g.MaxRows(), 1, cols);
}

void FrmTbl1::chkDivide_MouseDown(int index) { chkDivide[size_t(1 - index)]->setChecked(false); }
void FrmTbl1::chkDivide_MouseUp(int) {
  if (!chkDivide[0]->isChecked() && !chkDivide[1]->isChecked()) chkDivide[1]->setChecked(true);
}
void FrmTbl1::chkRef_MouseDown(int index) { chkRef[size_t(1 - index)]->setChecked(false); }
void FrmTbl1::chkRef_MouseUp(int) {
  // With neither box ticked, "No" is restored before the setting is written, so the stored value
  // matches what is shown. "Yes" is stored as "0" and "No" as "-1"; Form_Activate relies on
  // exactly "0" for "Yes".
  if (!chkRef[0]->isChecked() && !chkRef[1]->isChecked()) chkRef[1]->setChecked(true);
  ChartIni_Put(QStringLiteral("통계"), QStringLiteral("참고치출력여부"),
               chkRef[0]->isChecked() ? QStringLiteral("0") : QStringLiteral("-1"));
}

void FrmTbl1::Grid_OneMark(Spread& g, int col, int row) {
  if (row < 1 || row > g.MaxRows()) return;
  // The value is read first because the loop clears the clicked row too. Writing it back keeps the
  // box as the user left it, so unticking the sole mark leaves the column without a mark.
  const QString value = g.GetValue(row, col);
  for (int r = 1; r <= g.MaxRows(); ++r) g.SetValue(r, col, QString());
  g.SetValue(row, col, value);
}

void FrmTbl1::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

// Losing activation records whether a dialog of the program took it; the next activation then uses
// up that flag and skips Form_Activate. Coming back from another window reloads the setting. The
// visibility test leaves the first display to showEvent.
void FrmTbl1::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (e->type() != QEvent::ActivationChange) return;
  if (!isActiveWindow()) {
    // a message box or dialog of its own is no other window: coming back from it is no activation
    overModal_ = QApplication::activeModalWidget() != nullptr || qobject_cast<QDialog*>(QApplication::activeWindow());
    return;
  }
  if (overModal_) {
    overModal_ = false;
    return;
  }
  if (isVisible()) Form_Activate();
}

bool FrmTbl1::eventFilter(QObject* o, QEvent* e) {
  if (o == Cmdmain[2] && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    Cmdmain2_RightDown();
    // Returning true ends the press here, so the button does not handle it as well. The focus
    // branch below falls through instead, because the line edit still needs its focus event.
    return true;
  }
  if (e->type() == QEvent::FocusIn && (o == SMask0 || o == SMask1 || o == SMask3)) {
    QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    auto* m = static_cast<QLineEdit*>(o);
    // Queued so that it runs after the mouse press that brought the focus; selecting at once would
    // be undone when that press places the cursor.
    QMetaObject::invokeMethod(m, &QLineEdit::selectAll, Qt::QueuedConnection);
    Tbl_GridFocus = false;
  }
  return QWidget::eventFilter(o, e);
}

// Qt::Window makes it a window of its own while it stays a child of main, so the loop finds it
// again and parentWidget() still leads to the main window. Closing deletes it, and the next call
// then builds a fresh one. A null main always gives a new window.
FrmTbl1* FrmTbl1_Get(QWidget* main) {
  if (main)
    for (QObject* o : main->children())
      if (auto* w = dynamic_cast<FrmTbl1*>(o)) return w;
  auto* w = new FrmTbl1(main);
  w->setWindowFlag(Qt::Window, true);
  w->setAttribute(Qt::WA_DeleteOnClose, true);
  return w;
}

// Does nothing when the per-patient grid is empty. The window is fetched first because its
// constructor runs Form_Load, which would otherwise reset what is set here.
void Usage_ChartList(FrmTbl2& u) {
  Spread& perPatient = *u.Sptbl1[2];
  if (perPatient.MaxRows() < 1) return;
  FrmTbl1* w = FrmTbl1_Get(u.parentWidget());
  w->SDate0[0]->setDate(u.SDate[0]->date());
  w->SDate0[1]->setDate(u.SDate[1]->date());
  // the usage tab's insurance groups are no classes of the document window: every class counts
  w->SCombo0[0]->setCurrentIndex(0);
  const QString from = u.SDate[0]->date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString to = u.SDate[1]->date().toString(QStringLiteral("yyyy-MM-dd"));
  // Patient_Search is not run on this path, so the period global is filled here in the same form;
  // Print_Input would otherwise pass on the period of an earlier search.
  Tbl_Period = {from.mid(0, 4), from.mid(5, 2), from.mid(8, 2), to.mid(0, 4), to.mid(5, 2), to.mid(8, 2)};
  // The period goes in without dashes, "2005-03-07" as "20050307"; the copies are needed because
  // remove changes the string in place. With the class list on "ALL" the filter is empty. Progress
  // is shown on the usage window's bar, as the document window may not be visible yet.
  Usage_ChartList_Fill(perPatient, *w->SpTbl0, QString(from).remove(QLatin1Char('-')), QString(to).remove(QLatin1Char('-')),
                       Tbl1_Filter(w->SCombo0[0], 2), [&u](int max, int value) {
                         if (max > 0) u.Prgtbl->setMaximum(max);
                         u.Prgtbl->setValue(max > 0 ? std::min(value, max) : 0);
                       });
  u.Prgtbl->setValue(0);
  w->show();
  w->raise();
  w->activateWindow();
}

}  // namespace qel
