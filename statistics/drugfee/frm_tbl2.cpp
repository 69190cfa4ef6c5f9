/*
 * Builds and runs the drug and fee window with its six tabs: drug list, usage, stock, registered
 * items, slip conversion and DUR lists. The constructor creates the widgets and connections, and
 * Form_Load then fills the choosers and restores saved options. Showing or activating the window
 * runs Form_Activate, and the command buttons go through Cmdmain_Click, which picks the work by
 * the current tab. The searching itself is done by functions of other modules that get the grids
 * and a progress callback. loading_ keeps changes made in code from being handled as user clicks,
 * and Form_Unload saves the options once on closing.
 */
#include "statistics/drugfee/frm_tbl2.h"

#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <QVBoxLayout>

#include "core/frm_columns.h"
#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/drugfee/dur_lists.h"
#include "statistics/drugfee/dur_prep.h"
#include "statistics/drugfee/item_lists.h"
#include "statistics/drugfee/medi_list.h"
#include "statistics/drugfee/slip_convert.h"
#include "statistics/drugfee/stock_list.h"
#include "statistics/drugfee/tbl2_lists.h"
#include "statistics/drugfee/tbl2_print.h"
#include "statistics/drugfee/usage_panel.h"
#include "statistics/drugfee/usage_search.h"
#include "statistics/drugfee/usage_summary.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_activation.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/frame/tbl_widgets.h"

namespace qel {

namespace {

const QString kTbl2Section = QStringLiteral("통계");
// The order is fixed: Tab() returns the position, and TabTbl_Click, Cmdmain_Click and its table of
// print kinds select by that number.
const char* const kTbl2Tabs[] = {" 약품,수가현황", " 약품,수가사용현황", " 약품재고현황", " 등록 Item", " 사용약품변환", " DUR 정보"};
const char* const kTbl2SubTabs[] = {" 일자별 사용량", " 약품별 사용량", " 개인별 사용량"};
const char* const kTbl2DurTabs[] = {" 병용금기성분조회", " 연령금기성분조회", " 병용금기성분별 약품조회", " 연령금기성분별 약품조회"};
const char* const kTbl2ClassTitles[] = {"분류항목", "확장분류", "일반분류", "추가분류", "마약분류"};
const char* const kTbl2Print[] = {"Past History", "Present Illness", "Disease", "Medi", "Routine"};
constexpr VbColor kTbl2Unprinted = Rgb(202, 225, 208);
const QString kTbl2Preparing = QStringLiteral("[DUR정보] 작성을 위한 준비중입니다...");

// The option keys of the "통계" section and the default of each when missing.
struct Tbl2Option {
  const char* key;
  const char* fallback;
};

QCheckBox* Tbl2_Check(QWidget* parent, const QString& name, const QString& caption) {
  auto* c = new QCheckBox(caption, parent);
  c->setObjectName(name);
  return c;
}

// A check box state as the INI keeps it.
QString Tbl2_State(const QCheckBox* c) { return c->isChecked() ? QStringLiteral("1") : QStringLiteral("0"); }
// The setting is read as a number, so "1" means ticked, while "0", an empty value or plain text
// means not ticked.
bool Tbl2_ReadState(const char* key, const char* fallback) {
  return Val(ChartIni_Get(kTbl2Section, QString::fromUtf8(key), QString::fromUtf8(fallback))) != 0;
}

}  // namespace

// Builds the button bar and then one block per tab. A page widget is the parent of its controls,
// so the tabs are created before the blocks, and Form_Load comes last because it writes to
// controls of nearly every tab.
FrmTbl2::FrmTbl2(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTbl2"));
  setWindowTitle(QStringLiteral("약품수가"));
  // 15240 x 11115 twips, fixed border, no maximise box
  setFixedSize(1016, 741);
  setWindowFlag(Qt::WindowMaximizeButtonHint, false);
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  // --- button bar ---------------------------------------------------------------------------------
  auto* bar = new QHBoxLayout;
  bar->addStretch(1);
  Tbl_MarginBoxes(this, bar, txtMargin, [this](int i) { txtMargin_Change(i); });
  const char* const captions[] = {"종  료", "프린터설정", "프린트", "열  기"};
  // Counting down puts the open button on the left and the close button on the right, while the
  // index passed on still matches the cases of Cmdmain_Click.
  for (int i = 3; i >= 0; --i) {
    auto* b = Tbl_CommandButton(this, i, captions[i], [this](int k) { Cmdmain_Click(k); });
    bar->addWidget(b);
    Cmdmain[size_t(i)] = b;
  }
  Cmdmain[0]->setToolTip(QStringLiteral("약품수가현황을 종료합니다."));
  Cmdmain[1]->setToolTip(QStringLiteral("프린터를 재설정합니다."));
  root->addLayout(bar);

  std::array<QWidget*, 6> page{};
  TabTbl = Tbl_Tabs(this, root, kTbl2Tabs, page);
  Tbl_TabClicks(TabTbl, this, [this] { TabTbl_Click(); });

  Prgtbl = Tbl_ProgressBar(this, root, true);
  // Belongs to no layout: it floats above the tabs, is centred in Form_Load and shown by
  // Dur_Prepare while the DUR lists load.
  pnlStatusInfo = new QLabel(kTbl2Preparing, this);
  pnlStatusInfo->setObjectName(QStringLiteral("pnlStatusInfo"));
  pnlStatusInfo->setAlignment(Qt::AlignCenter);
  pnlStatusInfo->setFrameShape(QFrame::Box);
  pnlStatusInfo->setAutoFillBackground(true);
  pnlStatusInfo->resize(420, 60);
  pnlStatusInfo->hide();

  // SpAge and the two SpFind5 grids have no view. They hold the data from which the DUR trees and
  // the age lists are built.
  SpAge = new Spread(0, 1, this);
  SpAge->setObjectName(QStringLiteral("SpAge"));
  for (int i = 0; i < 2; ++i) {
    // The first list holds code and name, the second age code, ingredient and name.
    SpFind5[size_t(i)] = new Spread(0, i == 0 ? 2 : 3, this);
    SpFind5[size_t(i)]->setObjectName(QStringLiteral("SpFind5_%1").arg(i));
  }

  // --- tab 0 ----------------------------------------------------------------------------------------
  {
    auto* box = new QHBoxLayout(page[0]);
    auto* panel = new QVBoxLayout;
    Check2 = Tbl2_Check(page[0], QStringLiteral("Check2"), QStringLiteral("자기수가"));
    Check2->setChecked(true);
    SCmd = new QPushButton(QStringLiteral("Clear All"), page[0]);
    SCmd->setObjectName(QStringLiteral("SCmd"));
    connect(SCmd, &QPushButton::clicked, this, [this] { SCmd_Click(); });
    auto* top = new QHBoxLayout;
    top->addWidget(Check2);
    top->addWidget(SCmd);
    panel->addLayout(top);
    for (int n = 0; n < 5; ++n) {
      panel->addWidget(new QLabel(QString::fromUtf8(kTbl2ClassTitles[n]), page[0]));
      SList[size_t(n)] = new QListWidget(page[0]);
      SList[size_t(n)]->setObjectName(QStringLiteral("SList_%1").arg(n));
      // itemChanged is also emitted when code changes a tick, so loading_ must be set around such
      // changes or SList_ItemClick would run for each of them.
      connect(SList[size_t(n)], &QListWidget::itemChanged, this, [this, n](QListWidgetItem* it) {
        if (!loading_) SList_ItemClick(n, SList[size_t(n)]->row(it));
      });
      panel->addWidget(SList[size_t(n)], n == 0 ? 3 : 1);
    }
    box->addLayout(panel);
    Sptbl[0] = Tbl_Grid(this, page[0], QStringLiteral("Sptbl_0"), &SptblView[0]);
    box->addWidget(SptblView[0], 1);
    Medi_List_Layout(*Sptbl[0]);
    connect(Sptbl[0], &Spread::Click, this, [this](int col, int row) { Sptbl_Click(col, row); });
    // Ticking a check box cell is reported separately from a plain click, so the mark columns are
    // handled here and the headings in Sptbl_Click.
    connect(Sptbl[0], &Spread::ButtonClicked, this, [this](int col, int row, int) { Sptbl_ButtonClicked(col, row); });
  }

  // --- tab 1 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[1]);
    auto* top = new QHBoxLayout;
    const char* const dateCaptions[] = {"검색시작", "검색종료"};
    for (int i = 0; i < 2; ++i) {
      top->addWidget(new QLabel(QString::fromUtf8(dateCaptions[i]), page[1]));
      SDate[size_t(i)] = Tbl_DateBox(page[1], QStringLiteral("SDate_%1").arg(i), QString::fromUtf8(dateCaptions[i]));
      top->addWidget(SDate[size_t(i)]);
    }
    const char* const comboCaptions[] = {"진료과", "진료실", "보험구분"};
    for (int i = 0; i < 3; ++i) {
      top->addWidget(new QLabel(QString::fromUtf8(comboCaptions[i]), page[1]));
      // Created without items; Form_Load fills the choosers from the code lists.
      SCombo[size_t(i)] = Tbl_Combo(page[1], QStringLiteral("SCombo_%1").arg(i), {});
      top->addWidget(SCombo[size_t(i)]);
    }
    top->addWidget(new QLabel(QStringLiteral("Dos"), page[1]));
    TextDos = new QLineEdit(page[1]);
    TextDos->setObjectName(QStringLiteral("TextDos"));
    TextDos->setMaximumWidth(50);
    top->addWidget(TextDos);
    chkSelect = Tbl2_Check(page[1], QStringLiteral("chkSelect"), QStringLiteral("선택만 검색"));
    top->addWidget(chkSelect);
    const char* const marks[] = {"v", "+", "-", "*"};
    for (int i = 0; i < 4; ++i) {
      Check3[size_t(i)] = Tbl2_Check(page[1], QStringLiteral("Check3_%1").arg(i), QString::fromUtf8(marks[i]));
      top->addWidget(Check3[size_t(i)]);
    }
    top->addStretch(1);
    box->addLayout(top);
    auto* second = new QHBoxLayout;
    Check4[0] = Tbl2_Check(page[1], QStringLiteral("Check4_0"), QStringLiteral("원내조제"));
    Check4[1] = Tbl2_Check(page[1], QStringLiteral("Check4_1"), QStringLiteral("원외처방"));
    chkOpen[1] = Tbl2_Check(page[1], QStringLiteral("chkOpen_1"), QStringLiteral("약품별 사용량"));
    chkOpen[2] = Tbl2_Check(page[1], QStringLiteral("chkOpen_2"), QStringLiteral("개인별 사용량"));
    for (QCheckBox* c : {Check4[0], Check4[1], chkOpen[1], chkOpen[2]}) second->addWidget(c);
    Command2 = new QPushButton(QStringLiteral("전체 약가"), page[1]);
    Command3 = new QPushButton(QStringLiteral("전체 수가"), page[1]);
    Command4 = new QPushButton(QStringLiteral("전체 약수가"), page[1]);
    // Couples each button with the kind number that Whole_Fill passes to UsePanel_Whole. The
    // object names follow from the position: index 0 is Command2.
    const std::array<std::pair<QPushButton*, int>, 3> whole{{{Command2, 3}, {Command3, 1}, {Command4, 0}}};
    for (int i = 0; i < 3; ++i) {
      QPushButton* b = whole[size_t(i)].first;
      const int kind = whole[size_t(i)].second;
      b->setObjectName(QStringLiteral("Command%1").arg(i + 2));
      connect(b, &QPushButton::clicked, this, [this, kind] { Whole_Fill(kind); });
      second->addWidget(b);
    }
    second->addStretch(1);
    box->addLayout(second);
    auto* body = new QHBoxLayout;
    Pnltbl2 = new QWidget(page[1]);
    Pnltbl2->setObjectName(QStringLiteral("Pnltbl_2"));
    Pnltbl2->setFixedWidth(260);
    auto* sel = new QVBoxLayout(Pnltbl2);
    auto* firstRow = new QHBoxLayout;
    Combo1 = Tbl_Combo(Pnltbl2, QStringLiteral("Combo1"),
                        {QStringLiteral("분류항목"), QStringLiteral("마약분류"), QStringLiteral("제약회사")});
    ChkDrug = Tbl2_Check(Pnltbl2, QStringLiteral("ChkDrug"), QStringLiteral("자기수가"));
    ChkDrug->setChecked(true);
    firstRow->addWidget(Combo1);
    firstRow->addWidget(ChkDrug);
    sel->addLayout(firstRow);
    // activated is emitted when the user picks an item, not when code calls setCurrentIndex. Code
    // that changes the index therefore has to call the handler itself, as TabTbl_Click does.
    connect(Combo1, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo1_Click(); });
    Combo2 = Tbl_Combo(Pnltbl2, QStringLiteral("Combo2"), {QStringLiteral("수가"), QStringLiteral("등록수가")});
    connect(Combo2, QOverload<int>::of(&QComboBox::activated), this, [this] { Combo2_Click(); });
    for (int i = 0; i < 2; ++i) {
      CmdAdd[size_t(i)] = new QPushButton(QStringLiteral("Add List"), Pnltbl2);
      CmdAdd[size_t(i)]->setObjectName(QStringLiteral("CmdAdd_%1").arg(i));
      connect(CmdAdd[size_t(i)], &QPushButton::clicked, this, [this, i] { CmdAdd_Click(i); });
    }
    // With this policy a right click arrives as a signal and opens no menu. It adds the whole code
    // list, where a left click adds the selected codes.
    CmdAdd[0]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(CmdAdd[0], &QWidget::customContextMenuRequested, this, [this] { CmdAdd0_RightDown(); });
    TxtAdd = new QLineEdit(Pnltbl2);
    TxtAdd->setObjectName(QStringLiteral("TxtAdd"));
    // QLineEdit has no signal for gaining focus, so eventFilter watches for it and calls
    // TxtAdd_GotFocus.
    TxtAdd->installEventFilter(this);
    connect(TxtAdd, &QLineEdit::returnPressed, this, [this] { TxtAdd_Enter(); });
    PnlAdd = new QLabel(Pnltbl2);
    PnlAdd->setObjectName(QStringLiteral("PnlAdd"));
    PnlAdd->setFrameShape(QFrame::Panel);
    UseListClear = new QPushButton(QStringLiteral("Clear List"), Pnltbl2);
    UseListClear->setObjectName(QStringLiteral("UseListClear"));
    connect(UseListClear, &QPushButton::clicked, this, [this] { UseListClear_Click(); });
    for (int i = 0; i < 3; ++i) {
      UseList[size_t(i)] = new QListWidget(Pnltbl2);
      UseList[size_t(i)]->setObjectName(QStringLiteral("UseList_%1").arg(i));
      connect(UseList[size_t(i)], &QListWidget::itemDoubleClicked, this,
              [this, i](QListWidgetItem* it) { UseList_DblClick(i, UseList[size_t(i)]->row(it)); });
    }
    UseList[0]->setSelectionMode(QAbstractItemView::SingleSelection);
    // Several codes can be selected at once, which CmdAdd_Click needs for adding a selection. The
    // class list above stays at one row because Code_List_Fill works on its current row.
    UseList[1]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UseList[2]->setSelectionMode(QAbstractItemView::ExtendedSelection);
    UseList[0]->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(UseList[0], &QWidget::customContextMenuRequested, this, [this] { UseList0_RightDown(); });
    sel->addWidget(UseList[0], 2);
    auto* codeRow = new QHBoxLayout;
    codeRow->addWidget(Combo2);
    codeRow->addWidget(CmdAdd[0]);
    sel->addLayout(codeRow);
    sel->addWidget(UseList[1], 3);
    auto* typed = new QHBoxLayout;
    typed->addWidget(TxtAdd);
    typed->addWidget(CmdAdd[1]);
    sel->addLayout(typed);
    sel->addWidget(PnlAdd);
    auto* listRow = new QHBoxLayout;
    listRow->addWidget(new QLabel(QStringLiteral("검색수가"), Pnltbl2));
    listRow->addWidget(UseListClear);
    sel->addLayout(listRow);
    sel->addWidget(UseList[2], 3);
    body->addWidget(Pnltbl2);
    auto* results = new QVBoxLayout;
    TabSub = new QTabWidget(page[1]);
    TabSub->setObjectName(QStringLiteral("TabSub"));
    for (int i = 0; i < 3; ++i) {
      auto* sub = new QWidget(TabSub);
      auto* subBox = new QVBoxLayout(sub);
      Sptbl1[size_t(i)] = Tbl_Grid(this, sub, QStringLiteral("Sptbl1_%1").arg(i), &Sptbl1View[size_t(i)]);
      subBox->addWidget(Sptbl1View[size_t(i)]);
      if (i == 2) {
        CmdChart = new QPushButton(QStringLiteral("차트출력"), sub);
        CmdChart->setObjectName(QStringLiteral("CmdChart"));
        connect(CmdChart, &QPushButton::clicked, this, [this] { Usage_ChartList(*this); });
        subBox->addWidget(CmdChart, 0, Qt::AlignRight);
      }
      TabSub->addTab(sub, QString::fromUtf8(kTbl2SubTabs[i]));
      // The first grid shows usage by day and has its own layout; the other two share the summary
      // layout and pass their index to tell them apart.
      if (i == 0) UsageDay_Layout(*Sptbl1[0]);
      else UsageSum_Layout(*Sptbl1[size_t(i)], i);
      connect(Sptbl1[size_t(i)], &Spread::Click, this, [this, i](int col, int row) { Sptbl1_Click(i, col, row); });
      connect(Sptbl1[size_t(i)], &Spread::ButtonClicked, this, [this, i](int col, int row, int) {
        // The two mark columns lie side by side, but their position differs by grid, so the first
        // one is asked for by index.
        const int start = UsageMark_Start(i);
        if (col == start || col == start + 1) Grid_OneMark(*Sptbl1[size_t(i)], col, row);
      });
    }
    // Connected after the sub-tabs are added, because adding the first page already changes the
    // current index and would call TabSub_Click too early.
    connect(TabSub, &QTabWidget::currentChanged, this, [this] { TabSub_Click(); });
    results->addWidget(TabSub, 1);
    results->addWidget(new QLabel(QStringLiteral("***  분류(제약회사, 마약)항목에서 더블클릭시 해당하는 약품, 수가가 검색됩니다."), page[1]));
    results->addWidget(new QLabel(
        QStringLiteral("***  분류(제약회사, 마약)항목에서 마우스 오른쪽버튼 클릭시 바로 검색리스트로 추가되어 시간을 단축할 수 있습니다."), page[1]));
    body->addLayout(results, 1);
    box->addLayout(body, 1);
  }

  // --- tab 2 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[2]);
    Sptbl2 = Tbl_Grid(this, page[2], QStringLiteral("Sptbl2"), &Sptbl2View);
    box->addWidget(Sptbl2View);
    Stock_List_Layout(*Sptbl2);
    connect(Sptbl2, &Spread::Click, this, [this](int col, int row) { Sptbl2_Click(col, row); });
  }

  // --- tab 3 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[3]);
    auto* checks = new QHBoxLayout;
    auto* grids = new QHBoxLayout;
    for (int i = 0; i < 5; ++i) {
      Check1[size_t(i)] = Tbl2_Check(page[3], QStringLiteral("Check1_%1").arg(i),
                                     QStringLiteral("Print ") + QString::fromUtf8(kTbl2Print[i]));
      Check1[size_t(i)]->setChecked(true);
      // clicked reacts to the user alone, so the initial tick above does not run the handler. Its
      // caption already has the "Print " form that Check1_Click gives a ticked box.
      connect(Check1[size_t(i)], &QCheckBox::clicked, this, [this, i] { Check1_Click(i); });
      checks->addWidget(Check1[size_t(i)]);
      Sptbl3[size_t(i)] = Tbl_Grid(this, page[3], QStringLiteral("Sptbl3_%1").arg(i), &Sptbl3View[size_t(i)]);
      grids->addWidget(Sptbl3View[size_t(i)], i == 4 ? 2 : 1);
    }
    box->addLayout(checks);
    box->addLayout(grids, 1);
    // Called after the loop because it lays out the five grids together.
    Item_Lists_Layout(Sptbl3);
  }

  // --- tab 4 ----------------------------------------------------------------------------------------
  {
    auto* box = new QVBoxLayout(page[4]);
    auto* top = new QHBoxLayout;
    for (int i = 0; i < 2; ++i) {
      SDate0[size_t(i)] = Tbl_DateBox(page[4], QStringLiteral("SDate0_%1").arg(i));
      top->addWidget(SDate0[size_t(i)]);
    }
    Tbl_PeriodNames(SDate0[0], SDate0[1], QStringLiteral("기간"));
    SMask0 = new QLineEdit(page[4]);
    SMask0->setObjectName(QStringLiteral("SMask0"));
    SMask0->setMaxLength(15);
    top->addWidget(new QLabel(QStringLiteral("챠트번호"), page[4]));
    top->addWidget(SMask0);
    for (int i = 0; i < 5; ++i) {
      SCombo0[size_t(i)] = Tbl_Combo(page[4], QStringLiteral("SCombo0_%1").arg(i), {});
      top->addWidget(SCombo0[size_t(i)]);
    }
    Command1 = new QPushButton(QStringLiteral("Clear"), page[4]);
    Command1->setObjectName(QStringLiteral("Command1"));
    connect(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    top->addWidget(Command1);
    top->addStretch(1);
    box->addLayout(top);
    Sptbl4 = Tbl_Grid(this, page[4], QStringLiteral("Sptbl4"), &Sptbl4View);
    box->addWidget(Sptbl4View, 1);
    Conv_Grid_Layout(*Sptbl4);
    // The key arrives by reference, as the signal declares it; the handler reads it and leaves it
    // unchanged.
    connect(Sptbl4, &Spread::KeyDown, this, [this](int& key, int) { Sptbl4_KeyDown(key); });
  }

  // --- tab 5 ----------------------------------------------------------------------------------------
  {
    auto* box = new QHBoxLayout(page[5]);
    Pnltb5[0] = new QWidget(page[5]);
    Pnltb5[0]->setObjectName(QStringLiteral("Pnltb5_0"));
    Pnltb5[0]->setFixedWidth(220);
    auto* left = new QVBoxLayout(Pnltb5[0]);
    Chk5[0] = Tbl2_Check(Pnltb5[0], QStringLiteral("Chk5_0"), QStringLiteral("약품분류 [일반적용] 검색제외"));
    Chk5[1] = Tbl2_Check(Pnltb5[0], QStringLiteral("Chk5_1"), QStringLiteral("자기코드만 검색"));
    pnl5[0] = new QLabel(Pnltb5[0]);
    pnl5[0]->setObjectName(QStringLiteral("pnl5_0"));
    left->addWidget(Chk5[0]);
    left->addWidget(Chk5[1]);
    left->addWidget(pnl5[0]);
    for (int i = 0; i < 2; ++i) {
      TreeView5[size_t(i)] = new QTreeWidget(Pnltb5[0]);
      TreeView5[size_t(i)]->setObjectName(QStringLiteral("TreeView5_%1").arg(i));
      TreeView5[size_t(i)]->setHeaderHidden(true);
      // both trees lie on the same spot, one of them shown
      left->addWidget(TreeView5[size_t(i)], 1);
    }
    box->addWidget(Pnltb5[0]);
    SSTab5 = new QTabWidget(page[5]);
    SSTab5->setObjectName(QStringLiteral("SSTab5"));
    for (int t = 0; t < 4; ++t) {
      auto* sub = new QWidget(SSTab5);
      auto* subBox = new QVBoxLayout(sub);
      // Maps sub-tabs to grids: 0 to grid 0, 1 to grid 1, 2 to grids 2 and 3, and 3 to grid 4.
      // Dur_List_Build uses the same mapping, so both must change together.
      const std::vector<int> grids = t < 2 ? std::vector<int>{t} : (t == 2 ? std::vector<int>{2, 3} : std::vector<int>{4});
      for (int g : grids) {
        if (t == 2)
          subBox->addWidget(new QLabel(g == 2 ? QStringLiteral("금기성분1 해당 성분별 약품목록") : QStringLiteral("금기성분2 해당 성분별 약품목록"), sub));
        Sptbl5[size_t(g)] = Tbl_Grid(this, sub, QStringLiteral("Sptbl5_%1").arg(g), &Sptbl5View[size_t(g)]);
        DurGrid_Layout(*Sptbl5[size_t(g)], g);
        // Clicks and check box changes share one handler, which ignores columns other than the two
        // marks.
        connect(Sptbl5[size_t(g)], &Spread::Click, this, [this, g](int col, int row) { Sptbl5_Click(g, col, row); });
        connect(Sptbl5[size_t(g)], &Spread::ButtonClicked, this, [this, g](int col, int row, int) { Sptbl5_Click(g, col, row); });
        subBox->addWidget(Sptbl5View[size_t(g)], 1);
      }
      SSTab5->addTab(sub, QString::fromUtf8(kTbl2DurTabs[t]));
    }
    // Connected after the pages exist, and skipped while the form is loading.
    connect(SSTab5, &QTabWidget::currentChanged, this, [this] {
      if (!loading_) SSTab5_Click();
    });
    for (int i = 0; i < 2; ++i)
      connect(TreeView5[size_t(i)], &QTreeWidget::itemClicked, this,
              [this, i](QTreeWidgetItem* node) { TreeView5_NodeClick(i, node); });
    box->addWidget(SSTab5, 1);
  }
  Form_Load();
}

FrmTbl2::~FrmTbl2() = default;

// Brings the controls to their starting state: choosers on the first item, class lists unticked,
// working lists empty and options read from the INI. It runs under loading_, since ticking items
// in code would otherwise call SList_ItemClick.
void FrmTbl2::Form_Load() {
  loading_ = true;
  move(0, 0);
  Make_IniFolders();
  // the choosers: departments and rooms, visit classes, kinds, special cases
  auto fill = [](QComboBox* c, const QStringList& items) {
    c->clear();
    c->addItems(items);
    c->setCurrentIndex(0);
  };
  fill(SCombo[0], Tbl2_CodeList(1));
  fill(SCombo[1], Tbl2_CodeList(2));
  fill(SCombo[2], Tbl2_InsuranceKinds());
  fill(SCombo0[0], Tbl2_CodeList(3));
  fill(SCombo0[1], Tbl2_CodeList(4));
  fill(SCombo0[2], Tbl2_CodeList(5));
  fill(SCombo0[3], Tbl2_CodeList(1));
  fill(SCombo0[4], Tbl2_CodeList(2));
  // the class lists, checkable; the usage tab's class list takes the first one's items
  for (int n = 0; n < 5; ++n) {
    SList[size_t(n)]->clear();
    for (const QString& item : Tbl2_ClassList(n)) {
      // Passing the list as parent appends the item and gives the list ownership. The check box
      // appears once a check state is set.
      auto* it = new QListWidgetItem(item, SList[size_t(n)]);
      it->setFlags(it->flags() | Qt::ItemIsUserCheckable);
      it->setCheckState(Qt::Unchecked);
    }
  }
  for (QListWidget* l : UseList) l->clear();
  UseList[0]->addItems(Tbl2_ClassList(0));
  Chk5[0]->setChecked(Tbl2_ReadState("DUR_일반약체크", "0"));
  Chk5[1]->setChecked(Tbl2_ReadState("DUR_자기코드", "0"));
  // Empty working lists are the sign for Dur_Prepare to load them at the next visit to the DUR
  // tab.
  SpAge->SetMaxRows(0);
  for (Spread* g : SpFind5) g->SetMaxRows(0);
  for (Spread* g : Sptbl5) g->SetMaxRows(0);
  TreeView5[0]->show();
  TreeView5[1]->hide();
  // The usage options default to ticked, unlike the two DUR options above, which default to
  // unticked.
  chkOpen[1]->setChecked(Tbl2_ReadState("약품수가Open1", "1"));
  chkOpen[2]->setChecked(Tbl2_ReadState("약품수가Open2", "1"));
  // The key ends in the box number, from "약품수가검색조건1_0" to "약품수가검색조건1_3". The temporary UTF-8
  // buffer lives until the end of the full expression, so the pointer stays valid during the call.
  for (int i = 0; i < 4; ++i)
    Check3[size_t(i)]->setChecked(Tbl2_ReadState(QStringLiteral("약품수가검색조건1_%1").arg(i).toUtf8().constData(), "1"));
  for (int i = 0; i < 2; ++i)
    Check4[size_t(i)]->setChecked(Tbl2_ReadState(QStringLiteral("약품수가검색조건2_%1").arg(i).toUtf8().constData(), "1"));
  // Any text other than blanks under this key switches the shared print option on; its content is
  // not looked at.
  Tbl_PrintOp = !Trim(ChartIni_Get(QStringLiteral("Printer"), QStringLiteral("op"), QString())).isEmpty();
  pnlStatusInfo->move((width() - pnlStatusInfo->width()) / 2, (height() - pnlStatusInfo->height()) / 2);
  pnlStatusInfo->hide();
  loading_ = false;
}

// Puts the class lists back to their first item, so ticks set earlier are gone after an
// activation. The tab handlers then run once to bring margins, lists and the DUR panel in line
// with the tab shown.
void FrmTbl2::Form_Activate() {
  loading_ = true;
  for (QListWidget* l : SList)
    for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
  loading_ = false;
  SList[0]->setFocus();
  TabTbl_Click();
  SSTab5_Click();
}

// Writes the options under the same keys that Form_Load reads. The flag makes later calls return
// without writing, since a window can receive more than one close event.
void FrmTbl2::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  ChartIni_Put(kTbl2Section, QStringLiteral("약품수가Open1"), Tbl2_State(chkOpen[1]));
  ChartIni_Put(kTbl2Section, QStringLiteral("약품수가Open2"), Tbl2_State(chkOpen[2]));
  for (int i = 0; i < 4; ++i) ChartIni_Put(kTbl2Section, QStringLiteral("약품수가검색조건1_%1").arg(i), Tbl2_State(Check3[size_t(i)]));
  for (int i = 0; i < 2; ++i) ChartIni_Put(kTbl2Section, QStringLiteral("약품수가검색조건2_%1").arg(i), Tbl2_State(Check4[size_t(i)]));
  ChartIni_Put(kTbl2Section, QStringLiteral("DUR_일반약체크"), Tbl2_State(Chk5[0]));
  ChartIni_Put(kTbl2Section, QStringLiteral("DUR_자기코드"), Tbl2_State(Chk5[1]));
}

void FrmTbl2::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

// Not every change event is an activation; activation_ decides which ones count.
void FrmTbl2::changeEvent(QEvent* e) {
  QWidget::changeEvent(e);
  if (activation_.Activated(this, e)) Form_Activate();
}

// The options are read from the check boxes, so they are saved before the base class finishes the
// close.
void FrmTbl2::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QWidget::closeEvent(e);
}

int FrmTbl2::Tab() const { return TabTbl->currentIndex(); }

// The usage tab shows three grids, so the slot depends on the sub-tab as well as on the main tab.
int FrmTbl2::MarginSlot() const { return Tbl2_MarginSlot(Tab(), TabSub->currentIndex()); }

// Shows the margins stored for the tab, then prepares what the tab needs. Going to the usage tab
// puts both choosers back on their first item, and going to the DUR tab loads its working lists if
// they are missing.
void FrmTbl2::TabTbl_Click() {
  const int slot = MarginSlot();
  Tbl_Margin_Show(slot, txtMargin[0], txtMargin[1]);
  if (Tab() == 1) {
    // a chooser already on its first item keeps the lists the user gathered
    if (Combo1->currentIndex() != 0) {
      // Setting the index in code does not emit activated, so the handler is called directly to
      // refill the lists.
      Combo1->setCurrentIndex(0);
      Combo1_Click();
    }
    if (Combo2->currentIndex() != 0) {
      Combo2->setCurrentIndex(0);
      Combo2_Click();
    }
  }
  if (Tab() == 5) Dur_Prepare();
}

void FrmTbl2::TabSub_Click() {
  // The sub-tab affects the margin slot on the usage tab alone, so a change made while another tab
  // is shown is ignored.
  if (Tab() != 1) return;
  const int slot = MarginSlot();
  Tbl_Margin_Show(slot, txtMargin[0], txtMargin[1]);
}

void FrmTbl2::txtMargin_Change(int index) {
  const int slot = MarginSlot();
  // Slot 0 stands for no stored margins, so typed values are not kept there.
  if (slot == 0) return;
  Tbl_Margin_Store(slot, index, txtMargin[size_t(index)]->text());
}

// Copies the usage tab's dates into the shared Tbl_Period. In "2024-03-15" the positions 0, 5 and
// 8 give "2024", "03" and "15", so month and day keep their leading zero.
void FrmTbl2::Period_Set() {
  const QString from = SDate[0]->date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString to = SDate[1]->date().toString(QStringLiteral("yyyy-MM-dd"));
  Tbl_Period.FromYear = from.mid(0, 4);
  Tbl_Period.FromMonth = from.mid(5, 2);
  Tbl_Period.FromDay = from.mid(8, 2);
  Tbl_Period.ToYear = to.mid(0, 4);
  Tbl_Period.ToMonth = to.mid(5, 2);
  Tbl_Period.ToDay = to.mid(8, 2);
}

// A maximum of 0 or less leaves the bar's range as it is and sets the value to 0. Pending events
// are processed so that the bar is redrawn while a search holds the user interface thread.
void FrmTbl2::Progress(int max, int value) {
  if (max > 0) Prgtbl->setMaximum(max);
  Prgtbl->setValue(max > 0 ? value : 0);
  QApplication::processEvents();
}

// Runs one of four commands by button index: 0 close, 1 printer setup, 2 print, 3 open. Printing
// and opening depend on the current tab as well.
void FrmTbl2::Cmdmain_Click(int index) {
  // Done for every button, so printing and searching find the dates now on screen. A conversion
  // replaces them later with the dates of its own tab.
  Period_Set();
  const int tab = Tab();
  switch (index) {
    // Leads to closeEvent, which saves the options through Form_Unload.
    case 0: close(); break;
    case 1: {
      auto* main = qobject_cast<FrmTable*>(parentWidget());
      // The printer dialog belongs to the parent window. With no parent, or one of another type,
      // the cast gives null and the button does nothing.
      if (main) main->CmDlgMain.ShowPrinter(this);
      break;
    }
    case 2: {
      // Position is the tab number and value the print kind. Tab 4 has 0 and is not printed, so
      // tab 5 gets kind 5. For the usage tab the sub-tab goes along as 1 to 3; other tabs pass 0.
      static const int kinds[] = {1, 2, 3, 4, 0, 5};
      if (tab < 0 || tab > 5 || kinds[tab] == 0) break;
      Tbl2_Grid_Print(*this, kinds[tab], tab == 1 ? TabSub->currentIndex() + 1 : 0);
      break;
    }
    case 3:
      Opened.Keep(tab, {TabTbl->currentWidget()});
      switch (tab) {
        case 0: Medi_List_Search(); break;
        case 1:
          // Cleared before the search so that results of an earlier run do not stay on screen
          // while the new one is under way.
          for (Spread* g : Sptbl1) g->SetMaxRows(0);
          Usage_Run();
          break;
        case 2: Stock_List_Search(); break;
        case 3: Item_Lists_Search(); break;
        case 4:
          // The second button, Cancel, is the default, so pressing Enter by habit does not start
          // the conversion.
          if (Msg_Box(QStringLiteral("사용약품 또는 수가를 변환합니다."), vbOKCancel + vbQuestion + vbDefaultButton2,
                      QStringLiteral("변환확인")) == vbOK)
            Slip_Convert_Run();
          break;
        case 5:
          // The DUR builders append rows, so without this a second build would land below the
          // first. The five grids are emptied together, including those of the sub-tabs not being
          // built.
          for (Spread* g : Sptbl5) g->SetMaxRows(0);
          Dur_List_Build();
          break;
        default: break;
      }
      break;
    default: break;
  }
}

// Keeps the first item apart from the rest. Ticking it unticks the others, and changing any other
// item unticks it. Unticking the first item itself changes nothing else.
void FrmTbl2::SList_ItemClick(int index, int item) {
  QListWidget* l = SList[size_t(index)];
  if (item < 0 || item >= l->count()) return;
  // The changes below emit itemChanged again; without the flag the handler would call itself for
  // each item.
  loading_ = true;
  if (item == 0) {
    if (l->item(0)->checkState() == Qt::Checked)
      for (int i = 1; i < l->count(); ++i) l->item(i)->setCheckState(Qt::Unchecked);
  } else {
    l->item(0)->setCheckState(Qt::Unchecked);
  }
  loading_ = false;
}

void FrmTbl2::SCmd_Click() {
  loading_ = true;
  for (QListWidget* l : SList) {
    for (int i = 0; i < l->count(); ++i) l->item(i)->setCheckState(i == 0 ? Qt::Checked : Qt::Unchecked);
    l->setCurrentRow(0);
  }
  loading_ = false;
  // Cutting the grid to one row leaves the old content of row 1, so that row is cleared as well.
  Sptbl[0]->SetMaxRows(1);
  Sptbl[0]->ClearRange(1, 1, 1, MediList_Cols, true);
  SList[0]->setFocus();
}

void FrmTbl2::Medi_List_Search() {
  // One vector per class list, with the item position as index, so the query sees exactly the
  // ticks on screen.
  std::array<std::vector<bool>, 5> checked;
  for (int n = 0; n < 5; ++n)
    for (int i = 0; i < SList[size_t(n)]->count(); ++i)
      checked[size_t(n)].push_back(SList[size_t(n)]->item(i)->checkState() == Qt::Checked);
  const MediListQuery q = Medi_List_Query(checked, Check2->isChecked());
  // The query can report that there is nothing to run; the grid then keeps what it shows.
  if (!q.run) return;
  if (!Medi_List_Fill(*Sptbl[0], q, [this](int max, int value) { Progress(max, value); })) {
    Msg_Box(QStringLiteral("수가 자료를 읽을 수 없습니다.\n") + Db_Medi + QStringLiteral(".mdb"), vbExclamation,
            QStringLiteral("확인"));
    return;
  }
  // an empty grid says which condition found nothing: "자기수가" is on by default
  if (Sptbl[0]->MaxRows() == 0)
    Msg_Box(Check2->isChecked() ? QStringLiteral("선택한 분류에 자기수가(자체 코드)로 등록된 약품,수가가 없습니다.\n"
                                                 "모든 수가를 보려면 '자기수가'를 해제하세요.")
                                : QStringLiteral("선택한 분류에 해당하는 약품,수가가 없습니다."),
            vbInformation, QStringLiteral("확인"));
}

// The corner cell opens the column setup for this grid, stored under its own INI section. Other
// heading cells go to the mark handling, and clicks in the data rows are left alone.
void FrmTbl2::Sptbl_Click(int col, int row) {
  Spread& g = *Sptbl[0];
  if (row == 0 && col == 0) {
    FrmSetCol w(this);
    w.SpCtl = &g;
    w.Ini_Section = QStringLiteral("통계-약품수가현황");
    Show_Modal(&w);
    return;
  }
  if (row == 0) MarkGrid_Click(g, MediList_ColStart, col, row);
}

void FrmTbl2::Sptbl_ButtonClicked(int col, int row) {
  if (col == MediList_ColStart || col == MediList_ColEnd) Grid_OneMark(*Sptbl[0], col, row);
}

void FrmTbl2::Stock_List_Search() {
  // The qualifier is needed because this member has the same name as the free function and hides
  // it inside the class.
  if (!qel::Stock_List_Search(*Sptbl2, [this](int max, int value) { Progress(max, value); })) {
    // A failed search does not tell its cause. An empty path means that no stock database is set
    // up, any other that it could not be read.
    const QString path = Stock_DbPath();
    Msg_Box(path.isEmpty() ? QStringLiteral("재고 데이타베이스가 설정되어 있지 않습니다. (설정 35)")
                           : QStringLiteral("재고 데이타베이스를 읽을 수 없습니다.\n") + path,
            vbInformation);
  }
}

void FrmTbl2::Sptbl2_Click(int col, int row) {
  // Sorting starts from a heading cell; columns 9 and 10 are left out, as is the row heading
  // column.
  if (row != 0 || col < 1 || col == 9 || col == 10) return;
  if (Sptbl2->MaxRows() > 0) Sp_SortOnColumn(*Sptbl2, col);
}

void FrmTbl2::Item_Lists_Search() {
  // Qualified for the same reason as the stock search: the member name would hide the free
  // function.
  qel::Item_Lists_Search(Sptbl3, [this](int max, int value) { Progress(max, value); });
}

// Shows the tick in two more ways: a ticked box reads "Print Medi" in black, an unticked one
// "Medi" in the pale colour. The caption is rebuilt from the table, so repeated clicks do not pile
// up prefixes.
void FrmTbl2::Check1_Click(int index) {
  QCheckBox* c = Check1[size_t(index)];
  const QString name = QString::fromUtf8(kTbl2Print[index]);
  QPalette p = c->palette();
  if (c->isChecked()) {
    c->setText(QStringLiteral("Print ") + name);
    p.setColor(QPalette::WindowText, Qt::black);
  } else {
    c->setText(name);
    p.setColor(QPalette::WindowText, To_QColor(kTbl2Unprinted));
  }
  c->setPalette(p);
}

void FrmTbl2::Command1_Click() {
  // Going through 0 rows drops the old content; setting 1 directly would keep the first row as it
  // was.
  Sptbl4->SetMaxRows(0);
  Sptbl4->SetMaxRows(1);
}

// Makes Enter manage the rows of the conversion list. In an empty column 1 it removes the row, and
// in column 12 it adds a new row at the end, provided the last row has a text in column 1. That
// condition keeps blank rows from piling up.
void FrmTbl2::Sptbl4_KeyDown(int& key) {
  if (key != vbKeyReturn) return;
  Spread& g = *Sptbl4;
  const int row = g.ActiveRow(), col = g.ActiveCol();
  if (col == 1 && Trim(g.GetText(row, 1)).isEmpty()) {
    // the empty row goes; one row always stays
    if (g.MaxRows() > 1 && row >= 1 && row <= g.MaxRows()) {
      g.DeleteRows(row, 1);
      g.SetMaxRows(g.MaxRows() - 1);
    }
  } else if (col == 12 && !Trim(g.GetText(g.MaxRows(), 1)).isEmpty()) {
    g.SetMaxRows(g.MaxRows() + 1);
  }
}

// Converts the slips of the period chosen on this tab. The period is passed on and also stored in
// Tbl_Period, replacing the usage dates that Cmdmain_Click put there.
void FrmTbl2::Slip_Convert_Run() {
  TblPeriod period;
  const QString from = SDate0[0]->date().toString(QStringLiteral("yyyy-MM-dd"));
  const QString to = SDate0[1]->date().toString(QStringLiteral("yyyy-MM-dd"));
  period.FromYear = from.mid(0, 4);
  period.FromMonth = from.mid(5, 2);
  period.FromDay = from.mid(8, 2);
  period.ToYear = to.mid(0, 4);
  period.ToMonth = to.mid(5, 2);
  period.ToDay = to.mid(8, 2);
  Tbl_Period = period;
  ConvFilter filter;
  filter.chartNo = Trim(SMask0->text());
  // Shifted by one: the first item of a chooser gives -1, the second 0, so list positions in the
  // filter count from the second item.
  for (int i = 0; i < 5; ++i) filter.gb[size_t(i)] = SCombo0[size_t(i)]->currentIndex() - 1;
  // Unlike Progress(), this callback does not process pending events itself.
  const ConvResult result = Slip_Convert(*Sptbl4, period, filter, [this](int max, int value) {
    if (max > 0) Prgtbl->setMaximum(max);
    Prgtbl->setValue(value);
  });
  // The conversion refuses a period it cannot use, and nothing more is reported in that case.
  if (!result.ran) {
    Msg_Box(QStringLiteral("기간입력오류!!!"), vbOKOnly);
    return;
  }
  // Months that could not be converted do not stop the others. They are named first, and the
  // completion message follows in either case.
  if (!result.failedMonths.isEmpty())
    Msg_Box(QStringLiteral("다음 달의 차트자료는 다른 사용자가 사용중이거나 읽을 수 없어 변환하지 못했습니다: ") +
                result.failedMonths.join(QStringLiteral(", ")),
            vbExclamation);
  Msg_Box(QStringLiteral("변환완료. 청구전에 `심사-다시계산` 을 해야 정확한 금액이 산출됨."), vbOKOnly + vbInformation);
}

// Loads the DUR working lists and fills both trees, with a notice on screen meanwhile. Lists that
// already have rows are not read again, so later visits return at once. A list left empty, for
// example after a failed open, is tried again at the next visit.
void FrmTbl2::Dur_Prepare() {
  const bool any = SpFind5[0]->MaxRows() == 0 || SpFind5[1]->MaxRows() == 0 || SpAge->MaxRows() == 0;
  if (!any) return;
  pnlStatusInfo->setText(kTbl2Preparing);
  pnlStatusInfo->show();
  pnlStatusInfo->raise();
  // Lets the notice be painted before the loading blocks the window. User input is held back so
  // that no click starts other work in between.
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
  ++durPreparations;
  auto fillTree = [](QTreeWidget* tree, const std::vector<DurNode>& nodes) {
    tree->clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const DurNode& n : nodes) {
      // Looks the parent up among the nodes created so far, so a parent must come before its
      // children. An empty parent key finds nothing and gives a top-level node.
      QTreeWidgetItem* parent = byKey.value(n.parent);
      auto* it = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(tree);
      it->setText(0, n.text);
      it->setData(0, Qt::UserRole, n.key);
      byKey.insert(n.key, it);
      it->setExpanded(true);
    }
  };
  if (SpFind5[0]->MaxRows() == 0) {
    Dur_Ingredients_Load(*SpFind5[0]);
    fillTree(TreeView5[0], Dur_IngredientTree(*SpFind5[0]));
  }
  // The ages go first: the next step searches for the codes in SpAge, and with none it would leave
  // its list empty.
  if (SpAge->MaxRows() == 0) Dur_Ages_Load(*SpAge);
  if (SpFind5[1]->MaxRows() == 0) Dur_AgeIngredients_Load(*SpFind5[1], *SpAge);
  fillTree(TreeView5[1], Dur_AgeTree(*SpFind5[1]));
  pnlStatusInfo->hide();
}

// Watches the code box gaining focus and then passes the event on, so the box still handles it
// normally.
bool FrmTbl2::eventFilter(QObject* o, QEvent* e) {
  if (o == TxtAdd && e->type() == QEvent::FocusIn) TxtAdd_GotFocus();
  return QWidget::eventFilter(o, e);
}

// --- the usage tab's panel ---------------------------------------------------------------------------

void FrmTbl2::Combo1_Click() {
  // Switching the kind of list empties the codes and the search list too, since they were gathered
  // under the former kind.
  switch (Combo1->currentIndex()) {
    case 1:
      for (QListWidget* l : UseList) l->clear();
      UseList[0]->addItems(UsePanel_Narcotics());
      break;
    case 2: {
      const QStringList makers = UsePanel_Makers(ChkDrug->isChecked());
      // With no makers found the three lists keep what they hold, though the chooser already shows
      // the maker entry.
      if (makers.isEmpty()) break;
      for (QListWidget* l : UseList) l->clear();
      UseList[0]->addItems(makers);
      break;
    }
    default:
      for (QListWidget* l : UseList) l->clear();
      UseList[0]->addItems(Tbl2_ClassList(0));
      break;
  }
}

// Looks up the codes behind the current row of the first list and puts them into target, replacing
// its content or adding to it. Without a current row nothing changes.
void FrmTbl2::Code_List_Fill(QListWidget* target, bool append) {
  const int position = UseList[0]->currentRow();
  if (position < 0) return;
  // The chooser position is used as the UseKind value, so both must keep the same order. An index
  // of -1, meaning no choice, is treated as 0.
  const UseKind kind = UseKind(std::clamp(Combo1->currentIndex(), 0, 2));
  if (kind == UseKind::Classes && Combo2->currentIndex() == 1) {
    Combo2->setCurrentIndex(0);
    Combo2_Click();
  }
  if (!append) target->clear();
  target->addItems(Code_List_Codes(kind, position, UseList[0]->count(), UseList[0]->item(position)->text(),
                                   ChkDrug->isChecked()));
}

// The action depends on the list: the class list loads its codes into the second list, the second
// list adds one code to the search list unless it is there, and the search list drops the code.
void FrmTbl2::UseList_DblClick(int index, int item) {
  QListWidget* l = UseList[size_t(index)];
  if (item < 0 || item >= l->count()) return;
  if (index == 0) {
    // Code_List_Fill reads the current row rather than taking a parameter, so the row is set
    // first.
    UseList[0]->setCurrentRow(item);
    Code_List_Fill(UseList[1], false);
  } else if (index == 1) {
    const QString text = l->item(item)->text();
    if (UseList[2]->findItems(text, Qt::MatchExactly).isEmpty()) UseList[2]->addItem(text);
  } else {
    // takeItem removes the item and hands its ownership to the caller, so it has to be deleted
    // here.
    delete UseList[2]->takeItem(item);
  }
}

// Takes the codes of the current class straight into the search list, leaving the second list as
// it is.
void FrmTbl2::UseList0_RightDown() { Code_List_Fill(UseList[2], true); }

// Serves both add buttons. Button 0 moves the selected codes into the search list, or offers to
// take the whole list when none is selected. Button 1 adds the typed code after checking it
// against the fee master.
void FrmTbl2::CmdAdd_Click(int index) {
  QListWidget* search = UseList[2];
  if (index == 0) {
    bool any = false;
    for (int i = 0; i < UseList[1]->count(); ++i) {
      QListWidgetItem* it = UseList[1]->item(i);
      if (!it->isSelected()) continue;
      any = true;
      // Compared by the full entry text, so a code already in the search list is not added twice.
      if (!search->findItems(it->text(), Qt::MatchExactly).isEmpty()) continue;
      search->addItem(it->text());
      search->item(search->count() - 1)->setSelected(true);
    }
    if (!any && Msg_Box(QStringLiteral("모든내용을 검색조건으로 추가하시겠습니까?"), vbYesNo + vbInformation,
                        QStringLiteral("확인")) == vbYes)
      CmdAdd0_RightDown();
    return;
  }
  // a code typed without Enter is looked up as Enter would; an empty box or a code the master lacks is told
  if (Trim(TxtAdd->text()).isEmpty()) {
    Msg_Box(QStringLiteral("추가할 코드를 입력하세요."), vbInformation, QStringLiteral("확인"));
    TxtAdd->setFocus();
    return;
  }
  // An empty name label means that the typed code has not been looked up yet. A failed lookup has
  // already told the user, so this just returns to the box.
  if (Trim(PnlAdd->text()).isEmpty() && !TxtAdd_Look()) {
    TxtAdd->setFocus();
    return;
  }
  // Read after the lookup, which turns the box to upper case. An earlier copy could still hold the
  // lower case text.
  const QString typed = Trim(TxtAdd->text());
  if (!Trim(PnlAdd->text()).isEmpty() && !typed.isEmpty()) {
    bool held = false;
    // The first eight characters of an entry hold the code, padded with blanks, so the part is
    // trimmed before comparing. The name behind it does not matter.
    for (int i = 0; i < search->count() && !held; ++i) held = Trim(search->item(i)->text().left(8)) == typed;
    if (!held) {
      search->addItem(Use_Entry(typed, Trim(PnlAdd->text())));
      search->item(search->count() - 1)->setSelected(true);
    }
  }
  // Returning to the box also runs TxtAdd_GotFocus, which clears the name and selects the text,
  // ready for the next code.
  TxtAdd->setFocus();
}

void FrmTbl2::CmdAdd0_RightDown() {
  QListWidget* search = UseList[2];
  if (UseList[1]->count() == 0) return;
  for (int i = 0; i < UseList[1]->count(); ++i) {
    const QString text = UseList[1]->item(i)->text();
    const QString there = i < search->count() ? search->item(i)->text() : QString();
    if (text == there) continue;
    search->addItem(text);
    search->item(search->count() - 1)->setSelected(true);
  }
  if (search->count() > 0) search->setCurrentRow(0);
}

// Clearing the name marks the code as not looked up, so a name found for an earlier code cannot be
// joined to a new one.
void FrmTbl2::TxtAdd_GotFocus() {
  PnlAdd->clear();
  TxtAdd->selectAll();
}

void FrmTbl2::TxtAdd_Enter() {
  // After a hit the focus moves to the add button; after a miss it stays in the box for
  // correction.
  if (TxtAdd_Look()) CmdAdd[1]->setFocus();
}

// Looks the typed code up and, when found, shows its name and turns the box to upper case. An
// empty box returns false without a message, because CmdAdd_Click has its own text for that case.
bool FrmTbl2::TxtAdd_Look() {
  QString name;
  if (!UsePanel_Find(TxtAdd->text(), &name)) {
    if (!Trim(TxtAdd->text()).isEmpty())
      Msg_Box(QStringLiteral("수가자료에 없는 코드입니다: ") + Trim(TxtAdd->text()).toUpper(), vbInformation,
              QStringLiteral("확인"));
    return false;
  }
  TxtAdd->setText(TxtAdd->text().toUpper());
  PnlAdd->setText(name);
  return true;
}

void FrmTbl2::UseListClear_Click() { UseList[2]->clear(); }

// Only the second item loads anything. Back on the first item the list keeps its codes until a
// class is opened.
void FrmTbl2::Combo2_Click() {
  if (Combo2->currentIndex() != 1) return;
  UseList[1]->clear();
  UseList[1]->addItems(UsePanel_Registered());
  QApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

// Replaces the search list with the codes of one kind. ChkDrug decides, as it does for the class
// lists, whether the clinic's own codes alone are taken.
void FrmTbl2::Whole_Fill(int kind) {
  if (Combo2->currentIndex() == 1) {
    Combo2->setCurrentIndex(0);
    Combo2_Click();
  }
  UseList[2]->clear();
  UseList[2]->addItems(UsePanel_Whole(kind, ChkDrug->isChecked()));
}

// Gathers the search conditions from the controls into one value, so the search does not have to
// read the window.
UsageInput FrmTbl2::Usage_Input() const {
  UsageInput in;
  in.fromDate = SDate[0]->date().toString(QStringLiteral("yyyyMMdd"));
  in.toDate = SDate[1]->date().toString(QStringLiteral("yyyyMMdd"));
  // As in the conversion filter, the first item gives -1 and the second 0. The insurance kind
  // below is not shifted: its first item is 0, and a missing choice is raised to 0.
  in.dept = SCombo[0]->currentIndex() - 1;
  in.room = SCombo[1]->currentIndex() - 1;
  in.insurance = std::max(0, SCombo[2]->currentIndex());
  in.dos = float(Val(TextDos->text()));
  in.selectOnly = chkSelect->isChecked();
  in.v = Check3[0]->isChecked();
  in.plus = Check3[1]->isChecked();
  in.minus = Check3[2]->isChecked();
  in.star = Check3[3]->isChecked();
  in.inHouse = Check4[0]->isChecked();
  in.outside = Check4[1]->isChecked();
  // Takes the whole search list in its order, whether entries are selected or not.
  for (int i = 0; i < UseList[2]->count(); ++i) in.entries << UseList[2]->item(i)->text();
  return in;
}

// Searches first and summarises second, because the summary gets the day grid that the search has
// just filled. Both report their progress in the window title, so the title is kept and put back
// at the end.
void FrmTbl2::Usage_Run() {
  const QString kept = windowTitle();
  Usage_Search(*Sptbl1[0], Usage_Input(),
               [this, kept](const QString& month) {
                 // A month is shown behind the kept title, as in "약품수가 (month)"; an empty month
                 // restores it. Starting from kept stops the months from piling up.
                 setWindowTitle(month.isEmpty() ? kept : kept + QStringLiteral(" (") + month + QLatin1Char(')'));
               },
               [this](int max, int value) { Progress(max, value); });
  Usage_Summarize(*Sptbl1[0], *Sptbl1[1], *Sptbl1[2], chkOpen[1]->isChecked(), chkOpen[2]->isChecked(),
                  [this](const QString& text) { setWindowTitle(text); });
  setWindowTitle(kept);
}

void FrmTbl2::Sptbl1_Click(int index, int col, int row) {
  if (row == 0) MarkGrid_Click(*Sptbl1[size_t(index)], UsageMark_Start(index), col, row);
}

// --- the DUR tab -------------------------------------------------------------------------------------

void FrmTbl2::SSTab5_Click() {
  const int inner = SSTab5->currentIndex();
  // The first two sub-tabs list everything and take no choice, so the panel with the options and
  // trees is enabled from the third on.
  Pnltb5[0]->setEnabled(inner >= 2);
  if (inner == 2) {
    pnl5[0]->setText(QStringLiteral("병용금기 검색조건"));
    TreeView5[0]->show();
    TreeView5[1]->hide();
  } else if (inner == 3) {
    pnl5[0]->setText(QStringLiteral("연령금기 검색조건"));
    TreeView5[1]->show();
    TreeView5[0]->hide();
  }
}

// Remembers the chosen node for the next list build. For an ingredient in the age tree the age of
// its group is needed too, since the node text holds just the ingredient code and name.
void FrmTbl2::TreeView5_NodeClick(int index, QTreeWidgetItem* node) {
  if (!node) return;
  Dur_SelText = node->text(0);
  // Singles out an ingredient node: neither "전체" nor an age text, and with a parent. Under "12세미만"
  // the age kept is "312"; for the other nodes Dur_SelAge stays as it was and is not needed.
  if (index == 1 && Dur_SelText != QStringLiteral("전체") && !Dur_SelText.endsWith(QStringLiteral("미만")) && node->parent()) {
    const QString age = Dur_Age_Parse(node->parent()->text(0));
    if (!age.isEmpty()) Dur_SelAge = age;
  }
}

// Allows one mark per mark column in the drug grids by clearing the column in the other rows.
// Column 7 is the start and column 8 the end, and they do not affect each other.
void FrmTbl2::Sptbl5_Click(int index, int col, int row) {
  if (index < 2 || row < 1 || (col != 7 && col != 8)) return;
  Spread& g = *Sptbl5[size_t(index)];
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (r != row) g.SetValue(r, col, QString());
}

// Builds the list of the current DUR sub-tab. The caller has already emptied the grids, so
// stopping for a missing choice leaves them blank.
void FrmTbl2::Dur_List_Build() {
  const QString kept = windowTitle();
  const int inner = SSTab5->currentIndex();
  // The drug lists need a node chosen in a tree beforehand. The first two lists have no such
  // condition.
  if (inner == 2 && Dur_SelText.isEmpty()) {
    Msg_Box(QStringLiteral("병용금기성분을 선택하세요."), vbInformation, QStringLiteral("확인"));
    return;
  }
  if (inner == 3 && Dur_SelText.isEmpty()) {
    Msg_Box(QStringLiteral("연령금기성분을 선택하세요."), vbInformation, QStringLiteral("확인"));
    return;
  }
  auto progress = [this](int max, int value) {
    if (max > 0) Prgtbl->setMaximum(max);
    // For a single age choice the maximum arrives as 0 and the value is a growing row count.
    // QProgressBar ignores values outside its range, so the count is capped and the bar stays
    // full.
    Prgtbl->setValue(std::min(value, Prgtbl->maximum()));
  };
  switch (inner) {
    case 0: Dur_Pairs(*Sptbl5[0], progress); break;
    case 1: Dur_AgeLimits(*Sptbl5[1], *SpAge, progress); break;
    case 2:
      setWindowTitle(kept + QStringLiteral(" - 병용 금기성분목록 작성중...."));
      Dur_PairDrugs(*Sptbl5[2], *Sptbl5[3], Dur_SelText, Chk5[0]->isChecked(), Chk5[1]->isChecked(), progress);
      break;
    case 3: Dur_AgeDrugs(*Sptbl5[4], Dur_SelText, Dur_SelAge, *SpAge, progress); break;
    default: return;
  }
  Msg_Box(SSTab5->tabText(inner) + QStringLiteral(" 작성완료"), vbInformation, QStringLiteral("확인"));
  Prgtbl->setValue(0);
  // Sub-tab 2 takes up two grids, so the last sub-tab has grid 4 and the others the grid of their
  // own number.
  const int first = inner == 3 ? 4 : inner;
  Sptbl5[size_t(first)]->SetActiveCell(1, 1);
  // The partner grid is the second one of this sub-tab and goes back to its first cell as well;
  // the focus stays with the first grid.
  if (inner == 2) Sptbl5[3]->SetActiveCell(1, 1);
  Sptbl5View[size_t(first)]->setFocus();
  // Removes the notice that the pair drug list put into the title; for the other lists the title
  // has not changed.
  setWindowTitle(kept);
}

}  // namespace qel
