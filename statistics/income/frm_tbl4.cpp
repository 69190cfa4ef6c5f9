/*
 * Builds the income window, seven report tabs under one shared command bar, and routes its clicks
 * to the report functions. The constructor creates and wires the widgets and ends with Form_Load,
 * which sets the start values. Opening goes through Open_Run: it takes the period from the
 * controls, stores it for the headings, and calls the report of the current tab, for some tabs by
 * way of IncomePeriod_Run. The reports receive the window itself and work on its grids and fields.
 * Tbl_Period, the stored period texts and the margin slots are state shared between these steps.
 */
#include "statistics/income/frm_tbl4.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QVBoxLayout>

#include "core/grid_helpers.h"
#include "core/ini_files.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/frame/tbl_widgets.h"
#include "statistics/income/income_kinds.h"
#include "statistics/income/income_reports.h"
#include "statistics/income/income_runs.h"
#include "statistics/income/visit_receipts.h"

namespace qel {

namespace {

// The entries of these three lists are numbered from 00 and their counts, 18, 23 and 28, are
// written out at the Tbl4_List calls. An entry added here stays out of its combo until the count
// there is raised.
const char* const kTbl4Classes[] = {"00.일반외래", "01.보험외래", "02.보호1외래", "03.보호2외래", "04.보호2장애", "05.보호2장애1",
                                    "06.일반입원", "07.보험입원", "08.보호1입원", "09.보호2입원", "10.보호2장입", "11.보호2장입1",
                                    "12.자보통원", "13.자보입원", "14.산재통원", "15.산재입원", "16.공상외래", "17.공상입원"};
const char* const kTbl4Kinds[] = {"00.구분없음", "01.초진",    "02.초진심야", "03.초진공휴", "04.재진",    "05.재진심야",
                                  "06.재진공휴", "07.초진+재진", "08.초진+재심", "09.재진+재진", "10.재진+재심", "11.초심+재심",
                                  "12.재심+재심", "13.초공+재공", "14.재공+재공", "15.입초+심야", "16.입재+심야", "17.재진가족",
                                  "18.재진치료", "19.초진+초진", "20.초진+초심", "21.초심+초심", "22.초공+초공"};
const char* const kTbl4Cases[] = {"00.구분없음", "01.Block",     "02.불임수술",   "03.행려",       "04.성병",     "05.투석",
                                  "06.카톨릭공제", "07.성인병검진", "08.DRG",        "09.응급환자",   "10.정신질환자", "11.전염병환자",
                                  "12.국가유공자", "13.장애인",    "14.파킨슨나병", "15.장기이식",   "16.사획복지시설", "17.가정간호",
                                  "18.협진환자",  "19.입원원외처방", "20.투석원외처방", "21.희귀질환", "22.정신과외박", "23.의사본인처방",
                                  "24.본인면제",  "25.중증/등록암", "26.중증입원원외", "27.면제입원원외"};
// The position in this list is the tab number that the switches in Open_Run, Print_Run and
// IncomePeriod_Run and the tables in TabTbl_Click work with, so the order cannot change alone.
const char* const kTbl4Tabs[] = {"진료비 수납 현황", "일자별 인원 및 수입", "미수금 현황", "잠수질병 진료비",
                                 "DRG 수입 현황",    "입원 수입 현황",     "건강생활유지비 차감현황"};
// The last entry, the total, is sub-tab 6, the one that also carries the tax-report controls.
const char* const kTbl4Sub1[] = {"일  반", "보  험", "보  호", "자  보", "산  재", "공  상", "합  계"};
// The six captions repeat over the 18 columns. The two "." columns keep a neutral heading, as
// their figures are not readable until SpTbl1_RightClick colours them.
const char* const kTbl4Measures[] = {"인원수", "총진료비", "청구액", "본인부담", ".", "."};

// Expects yyyymmdd with no check of the length: "20240301" gives "2024-03-01".
QString Receipts_DateText(const QString& ymd) { return ymd.left(4) + QLatin1Char('-') + ymd.mid(4, 2) + QLatin1Char('-') + ymd.mid(6, 2); }

// With "All" in front, a combo index is one higher than the number in the entry: "00." is index 1
// and "05." is index 6.
QStringList Tbl4_List(const char* const* items, int n, bool all) {
  QStringList l;
  if (all) l << QStringLiteral("All");
  for (int i = 0; i < n; ++i) l << QString::fromUtf8(items[i]);
  return l;
}

// The layout of one SpTbl1 grid: 32 rows (days or months and "계"), three blocks of six measures; the
// fifth and sixth measure of each block written in the background colour.
void Tbl4_KindsLayout(Spread& g) {
  g.SetMaxRows(32);
  g.SetMaxCols(18);
  for (int c = 1; c <= 18; ++c) {
    // The remainder finds the measure within a block: column 7 gives 0 and starts the second block
    // with the narrow head count, column 12 gives 5 and closes it.
    g.SetText(0, c, QString::fromUtf8(kTbl4Measures[(c - 1) % 6]));
    g.SetColWidth(c, (c - 1) % 6 == 0 ? 6 : 11);
  }
  for (int r = 1; r <= 31; ++r) g.SetText(r, 0, QString::number(r));
  g.SetText(32, 0, QStringLiteral("계"));
  // Row -1 and column -1 select the whole sheet, so the number format below applies to every cell
  // and not to the last one written.
  g.SetRow(-1);
  g.SetCol(-1);
  g.SetCellType(CellType::Number);
  g.SetTypeNumberShowSep(true);
  g.SetTypeNumberDecPlaces(0);
  g.SetOperationMode(Spread::OperationModeReadOnly);
}

}  // namespace

// The order of building matters. Grids come before the handlers and layouts that use them, signals
// that fire while tabs are being added are connected after the tabs, and Form_Load comes last
// because it touches widgets of all parts.
FrmTbl4::FrmTbl4(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTbl4"));
  setWindowTitle(QStringLiteral("수입현황"));
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  // --- bar ---------------------------------------------------------------------------------------
  auto* bar = new QHBoxLayout;
  SCombo[0] = Tbl_Combo(this, QStringLiteral("SCombo_0"), Tbl_DeptItems("All"));
  SCombo[1] = Tbl_Combo(this, QStringLiteral("SCombo_1"), Tbl_RoomItems("All"));
  ComboY = Tbl_Combo(this, QStringLiteral("ComboY"), {});
  ComboM = Tbl_Combo(this, QStringLiteral("ComboM"), {});
  for (QComboBox* c : {SCombo[0], SCombo[1], ComboY, ComboM}) bar->addWidget(c);
  Tbl_MarginBoxes(this, bar, txtMargin, [this](int i) { txtMargin_Change(i); });
  const char* const captions[] = {"작업종료", "프린터 설정", "출력하기", "그 래 프", "열  기"};
  // Created from 4 down to 0, so Open stands leftmost and the exit button last, while the index
  // remains the command number that Cmdmain_Click switches on.
  for (int i = 4; i >= 0; --i) {
    auto* b = Tbl_CommandButton(this, i, captions[i], [this](int k) { Cmdmain_Click(k); });
    // The clicked signal does not come for a right press, so the presses are watched through
    // eventFilter, which acts on the Open button of this row.
    b->installEventFilter(this);
    bar->addWidget(b);
    Cmdmain[size_t(i)] = b;
  }
  root->addLayout(bar);

  // --- tables and graph at one place ----------------------------------------------------------------
  auto* graphBox = Tbl_TabsOverGraph(this, root, &Pnltbl[1], &TabTbl, &Pnltbl[2]);
  auto* graphBar = new QHBoxLayout;
  const char* const grpLabels[] = {"보험구분", "내원구분", "데이터", "그래프모양"};
  const QStringList grpItems[] = {
      {"일반", "보험", "보호", "자보", "산재", "공상", "전체"},
      {"외래", "입원", "외래+입원"},
      {"인원수", "총진료비", "청구액", "본인부담금"},
      {"2D 파이", "3D 파이", "2D 막대", "3D 막대", "라인", "구역", "분산"}};
  for (int i = 0; i < 4; ++i) {
    PnlGrp[size_t(i)] = new QLabel(QString::fromUtf8(grpLabels[i]), Pnltbl[2]);
    PnlGrp[size_t(i)]->setObjectName(QStringLiteral("PnlGrp_%1").arg(i));
    ComboGrp[size_t(i)] = Tbl_Combo(Pnltbl[2], QStringLiteral("ComboGrp_%1").arg(i), grpItems[i]);
    // The activated signal comes only from a choice by the user, so the preset values that
    // Form_Load puts into these combos do not start a graph.
    connect(ComboGrp[size_t(i)], QOverload<int>::of(&QComboBox::activated), this, [this, i] { ComboGrp_Click(i); });
    graphBar->addWidget(PnlGrp[size_t(i)]);
    graphBar->addWidget(ComboGrp[size_t(i)]);
  }
  graphBar->addStretch(1);
  graphBox->addLayout(graphBar);
  GrpTbl = new IncomeGraphView(Pnltbl[2]);
  GrpTbl->setObjectName(QStringLiteral("GrpTbl"));
  graphBox->addWidget(GrpTbl, 1);

  std::array<QWidget*, 7> pages{};
  std::array<QVBoxLayout*, 7> boxes{};
  for (int t = 0; t < 7; ++t) {
    pages[size_t(t)] = Tbl_TabPage(TabTbl, t, kTbl4Tabs[t]);
    boxes[size_t(t)] = new QVBoxLayout(pages[size_t(t)]);
  }

  // tab 0: the receipts lists
  {
    QWidget* page = pages[0];
    auto* top = new QGridLayout;
    for (int i = 0; i < 2; ++i) SDate0[size_t(i)] = Tbl_DateBox(page, QStringLiteral("SDate0_%1").arg(i));
    Tbl_PeriodNames(SDate0[0], SDate0[1], QStringLiteral("기간"));
    SMask0 = new QLineEdit(page);
    SMask0->setObjectName(QStringLiteral("SMask0"));
    SCombo0[0] = Tbl_Combo(page, QStringLiteral("SCombo0_0"), Tbl4_List(kTbl4Classes, 18, true));
    SCombo0[1] = Tbl_Combo(page, QStringLiteral("SCombo0_1"), Tbl4_List(kTbl4Kinds, 23, true));
    SCombo0[2] = Tbl_Combo(page, QStringLiteral("SCombo0_2"), Tbl4_List(kTbl4Cases, 28, true));
    Chkday = new QCheckBox(QStringLiteral("수납일구분-누적"), page);
    Chkday->setObjectName(QStringLiteral("Chkday"));
    Printgb = new QCheckBox(QStringLiteral("출 력 구 분"), page);
    Printgb->setObjectName(QStringLiteral("Printgb"));
    auto* head = new QLabel(QStringLiteral("기간      챠트번호      보험구분      내원구분      진료구분"), page);
    head->setObjectName(QStringLiteral("SPnl_0"));
    top->addWidget(head, 0, 0, 1, 8);
    top->addWidget(SDate0[0], 1, 0);
    top->addWidget(SDate0[1], 1, 1);
    top->addWidget(SMask0, 1, 2);
    top->addWidget(SCombo0[0], 1, 3);
    top->addWidget(SCombo0[1], 1, 4);
    top->addWidget(SCombo0[2], 1, 5);
    top->addWidget(Chkday, 1, 6);
    top->addWidget(Printgb, 1, 7);
    boxes[0]->addLayout(top);
    TabSub0 = new QTabWidget(page);
    TabSub0->setObjectName(QStringLiteral("TabSub0"));
    for (int i = 0; i < 2; ++i) {
      // Sptbl0 is shared between two tabs: elements 0 and 1 are the receipts lists here, 2 and 3
      // are created for the diving-disease tab further down.
      Sptbl0[size_t(i)] = Tbl_Grid(this, TabSub0, QStringLiteral("Sptbl0_%1").arg(i), &Sptbl0View[size_t(i)]);
      TabSub0->addTab(Sptbl0View[size_t(i)], i == 0 ? QStringLiteral("수납현황") : QStringLiteral("수납보고"));
      VisitReceipts_Layout(*Sptbl0[size_t(i)], i);
    }
    // Connected after both pages are in, as adding the first page already changes the current
    // index.
    connect(TabSub0, &QTabWidget::currentChanged, this, [this] { TabSub0_Click(); });
    boxes[0]->addWidget(TabSub0, 1);
  }
  // tab 1: the seven kinds grids, the tax-report controls and the tax list
  {
    QWidget* page = pages[1];
    auto* top = new QHBoxLayout;
    Option1[0] = new QRadioButton(QStringLiteral("월간"), page);
    Option1[1] = new QRadioButton(QStringLiteral("년간"), page);
    for (int i = 0; i < 2; ++i) {
      Option1[size_t(i)]->setObjectName(QStringLiteral("Option1_%1").arg(i));
      top->addWidget(Option1[size_t(i)]);
    }
    Option1[0]->setChecked(true);
    // a group of their own: the hidden rounding option below is a radio of the same page, and without
    // it a click on the chosen "월간" would clear it and Open would run the year report
    auto* modes = new QButtonGroup(page);
    for (QRadioButton* b : Option1) modes->addButton(b);
    const char* const blocks[][2] = {{"SPnl_3", "외 래"}, {"SPnl_1", "입 원"}, {"SPnl_2", "합 계"}};
    for (const auto& b : blocks) {
      auto* l = new QLabel(QString::fromUtf8(b[1]), page);
      l->setObjectName(QString::fromLatin1(b[0]));
      l->setAlignment(Qt::AlignCenter);
      top->addWidget(l, 1);
    }
    boxes[1]->addLayout(top);
    TabSub1 = new QTabWidget(page);
    TabSub1->setObjectName(QStringLiteral("TabSub1"));
    for (int i = 0; i < 7; ++i) {
      auto* sub = new QWidget(TabSub1);
      auto* sb = new QVBoxLayout(sub);
      sb->setContentsMargins(0, 0, 0, 0);
      SpTbl1[size_t(i)] = Tbl_Grid(this, sub, QStringLiteral("SpTbl1_%1").arg(i), &SpTbl1View[size_t(i)]);
      Tbl4_KindsLayout(*SpTbl1[size_t(i)]);
      // The handler gets the number of the grid from the capture; the two mouse coordinates of the
      // signal are not needed.
      connect(SpTbl1[size_t(i)], &Spread::RightClick, this,
              [this, i](int type, int col, int row, int, int) { SpTbl1_RightClick(i, type, col, row); });
      if (i == 6) {
        auto* semu = new QHBoxLayout;
        const char* const semuCaps[] = {"세무신고통계", "세무신고출력"};
        for (int k = 0; k < 2; ++k) {
          // cmdSemu is filled in three places: 0 and 1 here, 2 and 3 in the print panel, 4 and 5
          // in the info panel. The loop that names and connects them has to follow the last of
          // these.
          cmdSemu[size_t(k)] = new QPushButton(QString::fromUtf8(semuCaps[k]), sub);
          semu->addWidget(cmdSemu[size_t(k)]);
        }
        cmdList = new QPushButton(QStringLiteral("List 보기"), sub);
        cmdList->setObjectName(QStringLiteral("cmdList"));
        cmdList->installEventFilter(this);
        connect(cmdList, &QPushButton::clicked, this, [this] { cmdList_Click(); });
        lblDay = new QLabel(QStringLiteral("일자"), sub);
        lblDay->setObjectName(QStringLiteral("lblDay"));
        Label1 = new QLabel(QStringLiteral("~"), sub);
        Label1->setObjectName(QStringLiteral("Label1"));
        for (int k = 0; k < 2; ++k) cboDay[size_t(k)] = Tbl_Combo(sub, QStringLiteral("cboDay_%1").arg(k), {});
        // Checked and hidden, so the user has no way to change this option on the page.
        optFixOk = new QRadioButton(QStringLiteral("금액 원단위 절사"), sub);
        optFixOk->setObjectName(QStringLiteral("optFixOk"));
        optFixOk->setChecked(true);
        optFixOk->hide();
        for (QWidget* x : std::initializer_list<QWidget*>{cmdList, lblDay, cboDay[0], Label1, cboDay[1]}) semu->addWidget(x);
        semu->addStretch(1);
        sb->addLayout(semu);
        auto* stackList = new QStackedLayout;
        // In this mode the layout hides neither of its two views. Whether the tax list is seen
        // depends on the explicit show and hide calls on spListView.
        stackList->setStackingMode(QStackedLayout::StackAll);
        stackList->addWidget(SpTbl1View[6]);
        spList = Tbl_Grid(this, sub, QStringLiteral("spList"), &spListView);
        stackList->addWidget(spListView);
        sb->addLayout(stackList, 1);
        connect(spList, &Spread::Click, this, [this](int col, int row) { spList_Click(col, row); });
      } else {
        sb->addWidget(SpTbl1View[size_t(i)]);
      }
      TabSub1->addTab(sub, QString::fromUtf8(kTbl4Sub1[i]));
    }
    boxes[1]->addWidget(TabSub1, 1);
  }
  // tab 2: receivables
  {
    QWidget* page = pages[2];
    auto* top = new QHBoxLayout;
    chkMisu = new QCheckBox(QStringLiteral("모든 미수 내역 보기"), page);
    chkMisu->setObjectName(QStringLiteral("chkMisu"));
    chkMisudate = new QCheckBox(QStringLiteral("검색 기간 지정"), page);
    chkMisudate->setObjectName(QStringLiteral("chkMisudate"));
    sdMisu1 = Tbl_DateBox(page, QStringLiteral("sdMisu1"));
    sdMisu2 = Tbl_DateBox(page, QStringLiteral("sdMisu2"));
    Tbl_PeriodNames(sdMisu1, sdMisu2, QStringLiteral("미수 검색 기간"));
    for (QWidget* x : std::initializer_list<QWidget*>{chkMisu, chkMisudate, sdMisu1, sdMisu2}) top->addWidget(x);
    top->addStretch(1);
    boxes[2]->addLayout(top);
    SpreadView* v = nullptr;
    Sptbl2 = Tbl_Grid(this, page, QStringLiteral("Sptbl2"), &v);
    boxes[2]->addWidget(v, 1);
    connect(Sptbl2, &Spread::Click, this, [this](int col, int row) { Sptbl2_Click(col, row); });
  }
  // tab 3: the diving-disease list (its second grid stays invisible)
  for (int i = 2; i < 4; ++i) {
    Sptbl0[size_t(i)] = Tbl_Grid(this, pages[3], QStringLiteral("Sptbl0_%1").arg(i), &Sptbl0View[size_t(i)]);
    boxes[3]->addWidget(Sptbl0View[size_t(i)], 1);
  }
  // The grid exists all the same, so code that walks through Sptbl0 finds no null element.
  Sptbl0View[3]->hide();
  // Runs after both creating loops because it spans the receipts lists and the first
  // diving-disease grid. The hidden grid 3 gets no handlers.
  for (int i = 0; i < 3; ++i) {
    connect(Sptbl0[size_t(i)], &Spread::Click, this, [this, i](int col, int row) { Sptbl0_Click(i, col, row); });
    connect(Sptbl0[size_t(i)], &Spread::RightClick, this,
            [this, i](int type, int col, int row, int, int) { Sptbl0_RightClick(i, type, col, row); });
  }
  // tab 4: DRG income
  {
    TabStrip1 = new QTabBar(pages[4]);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    TabStrip1->addTab(QStringLiteral("합계"));
    // A click is used here and not currentChanged, because DrgIncome_Read adds and removes tabs
    // itself and would otherwise start further reads. The index is set first so that
    // TabStrip1_Click takes the caption of the clicked tab.
    connect(TabStrip1, &QTabBar::tabBarClicked, this, [this](int i) {
      TabStrip1->setCurrentIndex(i);
      TabStrip1_Click();
    });
    boxes[4]->addWidget(TabStrip1);
    SpreadView* v = nullptr;
    spDRG = Tbl_Grid(this, pages[4], QStringLiteral("spDRG"), &v);
    boxes[4]->addWidget(v, 1);
  }
  // tab 5: inpatient income
  {
    TabStrip2 = new QTabBar(pages[5]);
    TabStrip2->setObjectName(QStringLiteral("TabStrip2"));
    for (const char* c : {"수익(청구액+수납액)", "총진료비", "본인부담", "청구액", "수납액"}) TabStrip2->addTab(QString::fromUtf8(c));
    // Connected after the five tabs are added: the first one changes the current index, and
    // IpIncome_Show would then be called while spIP is not yet created.
    connect(TabStrip2, &QTabBar::currentChanged, this, [this] { TabStrip2_Click(); });
    boxes[5]->addWidget(TabStrip2);
    SpreadView* v = nullptr;
    spIP = Tbl_Grid(this, pages[5], QStringLiteral("spIP"), &v);
    boxes[5]->addWidget(v, 1);
  }
  // tab 6: medical-aid approvals
  {
    QWidget* page = pages[6];
    auto* top = new QHBoxLayout;
    auto* h5 = new QLabel(QStringLiteral("진료기간"), page);
    h5->setObjectName(QStringLiteral("SPnl_5"));
    auto* h6 = new QLabel(QStringLiteral("챠트번호"), page);
    h6->setObjectName(QStringLiteral("SPnl_6"));
    for (int i = 0; i < 2; ++i) SDate6[size_t(i)] = Tbl_DateBox(page, QStringLiteral("SDate6_%1").arg(i));
    Tbl_PeriodNames(SDate6[0], SDate6[1], QStringLiteral("진료기간"));
    SMask6 = new QLineEdit(page);
    SMask6->setObjectName(QStringLiteral("SMask6"));
    for (QWidget* x : std::initializer_list<QWidget*>{h5, SDate6[0], SDate6[1], h6, SMask6}) top->addWidget(x);
    top->addStretch(1);
    boxes[6]->addLayout(top);
    SSTab1 = new QTabWidget(page);
    SSTab1->setObjectName(QStringLiteral("SSTab1"));
    for (int i = 0; i < 2; ++i) {
      SpreadView* v = nullptr;
      Sptbl6[size_t(i)] = Tbl_Grid(this, SSTab1, QStringLiteral("Sptbl6_%1").arg(i), &v);
      SSTab1->addTab(v, i == 0 ? QStringLiteral("일자별 진료확인번호") : QStringLiteral("조합별 진료확인번호"));
    }
    boxes[6]->addWidget(SSTab1, 1);
  }
  // Connected once the seven pages stand, so TabTbl_Click does not run during their creation.
  // Form_Activate makes the first call.
  connect(TabTbl, &QTabWidget::currentChanged, this, [this] { TabTbl_Click(); });

  // --- the tax-report panels, over the window -------------------------------------------------------
  pnlPrintSemu = new QWidget(this);
  pnlPrintSemu->setObjectName(QStringLiteral("pnlPrintSemu"));
  pnlPrintSemu->setAutoFillBackground(true);
  {
    auto* box = new QVBoxLayout(pnlPrintSemu);
    SpreadView* v = nullptr;
    SpTMP = Tbl_Grid(this, pnlPrintSemu, QStringLiteral("SpTMP"), &v);
    box->addWidget(v, 1);
    auto* frame = new QHBoxLayout;
    lblPrintSemu = new QLabel(pnlPrintSemu);
    lblPrintSemu->setObjectName(QStringLiteral("lblPrintSemu"));
    frame->addWidget(new QLabel(QStringLiteral(" 확  인 "), pnlPrintSemu));
    frame->addWidget(lblPrintSemu, 1);
    for (int k : {2, 3}) {
      cmdSemu[size_t(k)] = new QPushButton(k == 2 ? QStringLiteral("출력") : QStringLiteral("닫기"), pnlPrintSemu);
      frame->addWidget(cmdSemu[size_t(k)]);
    }
    box->addLayout(frame);
    // Each edit event in the sheet leads to a recalculation, whatever cell it came from.
    connect(SpTMP, &Spread::EditMode, this, [this](int, int, int, bool) { SpTMP_EditMode(); });
  }
  pnlInfo = new QWidget(this);
  pnlInfo->setObjectName(QStringLiteral("pnlInfo"));
  pnlInfo->setAutoFillBackground(true);
  {
    auto* box = new QVBoxLayout(pnlInfo);
    lblinfo = new QLabel(pnlInfo);
    lblinfo->setObjectName(QStringLiteral("lblinfo"));
    box->addWidget(lblinfo, 1);
    auto* row = new QHBoxLayout;
    for (int k : {4, 5}) {
      cmdSemu[size_t(k)] = new QPushButton(k == 4 ? QStringLiteral("통계작성") : QStringLiteral("취  소"), pnlInfo);
      row->addWidget(cmdSemu[size_t(k)]);
    }
    box->addLayout(row);
    Timer1 = new QTimer(pnlInfo);
    Timer1->setObjectName(QStringLiteral("Timer1"));
  }
  // By now all six buttons exist, so one loop can name and connect them under their command
  // number.
  for (int k = 0; k < 6; ++k) {
    cmdSemu[size_t(k)]->setObjectName(QStringLiteral("cmdSemu_%1").arg(k));
    connect(cmdSemu[size_t(k)], &QPushButton::clicked, this, [this, k] { cmdSemu_Click(k); });
  }
  cmdSemu[0]->installEventFilter(this);

  Prgtbl = new QProgressBar(this);
  Prgtbl->setObjectName(QStringLiteral("Prgtbl"));
  Prgtbl->setTextVisible(false);
  root->addWidget(Prgtbl);
  // The size must be set before Form_Load, which centres the panels from it: at 1000 by 640 the
  // print panel starts at x 180, y 60 and the info panel at x 240, y 140.
  resize(1000, 640);
  Form_Load();
}

FrmTbl4::~FrmTbl4() = default;

// Turns presses on three buttons into the MouseDown handlers, with 1 for left, 2 for right and 4
// for any other button. The event is passed on to the base class, so a left press still ends in
// the normal click.
bool FrmTbl4::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::MouseButtonPress) {
    const auto* m = static_cast<QMouseEvent*>(e);
    const int button = m->button() == Qt::RightButton ? 2 : m->button() == Qt::LeftButton ? 1 : 4;
    if (o == Cmdmain[4]) Cmdmain_MouseDown(4, button);
    else if (o == cmdList) cmdList_MouseDown(button);
    else if (o == cmdSemu[0]) cmdSemu_MouseDown(0, button);
  }
  return QWidget::eventFilter(o, e);
}

// Runs once, from the constructor. Values are set here in code, so this is the place for start
// values, not showEvent, which can come many times.
void FrmTbl4::Form_Load() {
  move(0, 0);
  pnlPrintSemu->setGeometry((width() - 640) / 2, (height() - 520) / 2, 640, 520);
  pnlInfo->setGeometry((width() - 520) / 2, (height() - 360) / 2, 520, 360);
  pnlPrintSemu->hide();
  pnlInfo->hide();
  SpTbl1_ColsShown = false;
  Pnltbl[2]->hide();
  for (Spread* g : SpTbl1) IncomeKinds_Hide(*g);
  const QDate today = Clock_Today();
  // Tbl_TodayYear and Tbl_TodayMonth take precedence over the clock when they are filled; an empty
  // one falls back to today's date.
  const int year = int(Val(Tbl_TodayYear.isEmpty() ? today.toString(QStringLiteral("yyyy")) : Tbl_TodayYear));
  const int month = int(Val(Tbl_TodayMonth.isEmpty() ? today.toString(QStringLiteral("MM")) : Tbl_TodayMonth));
  ComboY->clear();
  // Ten years either side make 21 entries, so index 10 is the current year: for 2024 the list runs
  // from 2014 to 2034. The suffix is why YearText takes four characters.
  for (int y = year - 10; y <= year + 10; ++y) ComboY->addItem(QString::number(y) + QStringLiteral("년"));
  ComboM->clear();
  for (int m = 1; m <= 12; ++m) ComboM->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  ComboY->setCurrentIndex(10);
  // A month outside 1 to 12 falls back to January instead of leaving the combo without a choice.
  ComboM->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : 0);
  for (QComboBox* c : {SCombo[0], SCombo[1], SCombo0[0], SCombo0[1], SCombo0[2]}) c->setCurrentIndex(0);
  // The graph starts with all insurances, outpatients and inpatients together, the total fee, and
  // 3D bars.
  ComboGrp[0]->setCurrentIndex(6);
  ComboGrp[1]->setCurrentIndex(2);
  ComboGrp[2]->setCurrentIndex(1);
  ComboGrp[3]->setCurrentIndex(3);
  for (QDateEdit* d : {SDate0[0], SDate0[1], sdMisu1, sdMisu2, SDate6[0], SDate6[1]}) d->setDate(today);
  Sptbl0[0]->SetMaxRows(0);
  Make_IniFolders();
  // Form_QueryUnload stores this tick as "1" or "0". With no stored value the default is empty
  // text and the box stays unticked.
  chkMisu->setChecked(Val(ChartIni_Get(QStringLiteral("통계"), QStringLiteral("미수금현황"), QString())) != 0);
  // Needs the grids to exist and therefore cannot move ahead of the building part of the
  // constructor.
  IncomeReports_Layout(*this);
  for (int k = 0; k < 2; ++k) {
    cboDay[size_t(k)]->clear();
    for (int d = 1; d <= 31; ++d) cboDay[size_t(k)]->addItem(QString::number(d));
  }
  // The pair starts on the whole month: index 0 is day 1 and index 30 is day 31.
  cboDay[0]->setCurrentIndex(0);
  cboDay[1]->setCurrentIndex(30);
  spListView->hide();
  // The flag is set before SemuList_Controls, which does nothing but copy it to the visibility of
  // the list controls.
  SemuList_Ready = false;
  SemuList_Controls();
  Sptbl6[0]->SetMaxRows(0);
  Sptbl6[1]->SetMaxRows(0);
  SMask6->clear();
}

void FrmTbl4::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

// Runs at each show of the window. The year and month combos are shown first, but TabTbl_Click has
// the last word and hides them again on tabs that do not use them.
void FrmTbl4::Form_Activate() {
  SDate0[0]->setFocus();
  ComboY->show();
  ComboM->show();
  TabTbl_Click();
}

// The guard makes a second call harmless, so the setting is written once per window.
void FrmTbl4::Form_QueryUnload() {
  if (unloaded_) return;
  unloaded_ = true;
  ChartIni_Put(QStringLiteral("통계"), QStringLiteral("미수금현황"), chkMisu->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
}

// The exit command also arrives here, since Cmdmain_Click calls close().
void FrmTbl4::closeEvent(QCloseEvent* e) {
  Form_QueryUnload();
  QWidget::closeEvent(e);
}

int FrmTbl4::Tab() const { return TabTbl->currentIndex(); }
// Index 0 is "All" and gives -1, meaning no filter; the entries behind it count from 0, so combo
// index 3 gives 2. A combo without a selection gives -1 as well.
int FrmTbl4::DeptFilter() const { return SCombo[0]->currentIndex() > 0 ? SCombo[0]->currentIndex() - 1 : -1; }
int FrmTbl4::RoomFilter() const { return SCombo[1]->currentIndex() > 0 ? SCombo[1]->currentIndex() - 1 : -1; }
bool FrmTbl4::MonthMode() const { return Option1[0]->isChecked(); }
// Asks for the hidden flag and not for isVisible, which would also be false while the window
// itself is not on screen.
bool FrmTbl4::GraphShown() const { return !Pnltbl[2]->isHidden(); }
// The combo shows "2024년", of which the first four characters are the year. MonthText likewise
// takes the two digits of "03월".
QString FrmTbl4::YearText() const { return ComboY->currentText().left(4); }
QString FrmTbl4::MonthText() const { return ComboM->currentText().left(2); }
// Joined from the texts stored at the last Open and not from the combos, so changing a combo
// afterwards does not change the period named for the figures on screen.
QString FrmTbl4::KindsPeriod_Text() const { return Kinds_Year + Kinds_Month + Kinds_Days; }

// Margins are stored per table: 31 and 32 for the two receipts lists, 33 for the kinds grids, 34
// for the receivables. The other tabs return 0, which Margin_Show and txtMargin_Change take as
// having no margins.
int FrmTbl4::MarginSlot() const {
  switch (Tab()) {
    case 0: return 31 + std::max(0, TabSub0->currentIndex());
    case 1: return 33;
    case 2: return 34;
    default: return 0;
  }
}

void FrmTbl4::Margin_Show(int slot) {
  if (slot <= 0) return;
  Tbl_Margin_Show(slot, txtMargin[0], txtMargin[1]);
}

// Sets the shared bar for the chosen tab. The three tables are indexed by tab number, so a new tab
// needs an entry in each and a wider range check.
void FrmTbl4::TabTbl_Click() {
  const int tab = Tab();
  static const bool kCombos[7] = {true, true, true, true, false, false, false};
  static const bool kYear[7] = {false, true, false, true, true, true, false};
  static const bool kMonth[7] = {false, true, false, true, false, true, false};
  if (tab < 0 || tab > 6) return;
  SCombo[0]->setVisible(kCombos[tab]);
  SCombo[1]->setVisible(kCombos[tab]);
  ComboY->setVisible(kYear[tab]);
  ComboM->setVisible(kMonth[tab]);
  Cmdmain[3]->setEnabled(tab == 1 || tab == 3);
  Margin_Show(MarginSlot());
}

void FrmTbl4::TabSub0_Click() {
  // The receipts lists have a slot each, so the boxes must follow the sub-tab. On another main tab
  // they belong to that tab and are left alone.
  if (Tab() == 0) Margin_Show(MarginSlot());
}

// The slot is worked out at the time of typing, so the margin goes to the table in front; index
// tells which of the two boxes changed.
void FrmTbl4::txtMargin_Change(int index) {
  const int slot = MarginSlot();
  if (slot == 0) return;
  Tbl_Margin_Store(slot, index, txtMargin[size_t(index)]->text());
}

void FrmTbl4::SemuList_Controls() {
  for (QWidget* x : std::initializer_list<QWidget*>{cmdList, cboDay[0], cboDay[1], lblDay, Label1})
    x->setVisible(SemuList_Ready);
}

// Income_Runs divides the stored period into runs, each with a database path and its conditions. A
// report that returns false ends the whole job, and the grand totals are then not written.
void FrmTbl4::IncomePeriod_Run() {
  const int tab = Tab();
  const auto runs = Income_Runs(Tbl_Period, DeptFilter(), RoomFilter());
  for (const IncomeRun& run : runs) {
    switch (tab) {
      case 0:
        // Without the cumulative tick each run clears the list and puts its own dates in the
        // heading, so the last run remains. With the tick the rows add up under the full period
        // set by Open_Run.
        if (!Chkday->isChecked()) {
          Sptbl0[0]->SetMaxRows(0);
          Receipts_Period[0] = Receipts_DateText(run.cond.from) + QStringLiteral("~") + Receipts_DateText(run.cond.to);
        }
        if (!VisitReceipts_List(*this, run.path, run.cond)) return;
        break;
      case 1:
        if (!IncomeMonth_Sum(*this, run.path, run.cond)) return;
        break;
      case 3:
        if (!DivingFee_List(*this, run.path, run.cond)) return;
        break;
      default: break;
    }
  }
  // The totals come after the last run, since they have to cover the rows of all runs.
  if (tab == 0) {
    VisitReceipts_GrandTotal(*Sptbl0[0], 0);
    VisitReceipts_GrandTotal(*Sptbl0[1], 1);
  }
}

// Called for each case read, so a caption that already has a tab is passed over. New codes line up
// in the order in which they are first met.
void FrmTbl4::DrgTab_Add(const QString& caption) {
  for (int i = 0; i < TabStrip1->count(); ++i)
    if (TabStrip1->tabText(i) == caption) return;
  TabStrip1->addTab(caption);
}

// A right press on Open is a variant of the command: Tn4_Exclude is false for this run, and
// Cmdmain_Click sets it back to true at the next ordinary command.
void FrmTbl4::Cmdmain_MouseDown(int index, int button) {
  if (index != 4 || button != 2) return;
  Tn4_Exclude = false;
  Open_Run(true);
}

void FrmTbl4::Cmdmain_Click(int index) {
  Tn4_Exclude = true;
  switch (index) {
    case 0: close(); break;
    case 1: {
      // The parent may be another kind of widget or none; the cast then gives null and a temporary
      // dialog object is used.
      auto* main = qobject_cast<FrmTable*>(parentWidget());
      if (main) main->CmDlgMain.ShowPrinter(this);
      else TblCommonDialog().ShowPrinter(this);
      break;
    }
    case 2: Print_Run(); break;
    case 3: Graph_Toggle(); break;
    case 4: Open_Run(false); break;
    default: break;
  }
}

// Fills the current tab. Each report gets its period from fields set here first, because the
// reports and the headings read those fields and not the controls. Cases leave by break, so the
// wait cursor is always restored at the end.
void FrmTbl4::Open_Run(bool right) {
  const int tab = Tab();
  // The right-button variant exists for tabs 0 to 2. The return stands before the cursor change,
  // which would otherwise not be undone.
  if (right && tab > 2) return;
  QApplication::setOverrideCursor(Qt::WaitCursor);
  switch (tab) {
    case 0: {
      const QString a = SDate0[0]->text(), b = SDate0[1]->text();
      // Cuts the date text at fixed places and so depends on the form "2024-03-15": year from 0,
      // month from 5, day from 8.
      Tbl_Period = {a.left(4), a.mid(5, 2), a.mid(8, 2), b.left(4), b.mid(5, 2), b.mid(8, 2)};
      // every Open shows its period once: a ticked "누적" adds the years of this period, not the last Open's rows
      Sptbl0[0]->SetMaxRows(0);
      Sptbl0[2]->SetMaxRows(0);
      Sptbl0[1]->SetMaxRows(0);
      // Fills all elements with the whole period. IncomePeriod_Run later replaces the first one
      // with the dates of a single run when the rows are not cumulative.
      Receipts_Period.fill(a + QStringLiteral("~") + b);
      IncomePeriod_Run();
      break;
    }
    case 1: {
      // An ordinary Open replaces the figures the tax list was made from, so the list and its
      // controls are withdrawn. A right-button run leaves them as they are.
      if (!right) {
        SemuList_Ready = false;
        SemuList_Controls();
        spListView->hide();
      }
      // Day 31 is a fixed upper bound for any month, so for February the text names a day that
      // does not exist. It must stay text and not be turned into a date.
      Tbl_Period = {YearText(), MonthText(), QStringLiteral("01"), YearText(), MonthText(), QStringLiteral("31")};
      for (Spread* g : SpTbl1) g->ClearRange(1, 1, 32, 18, true);
      Kinds_Year = ComboY->currentText();
      Kinds_Month = MonthMode() ? ComboM->currentText() : QString();
      Kinds_Days.clear();
      // the tax sheet taken from these grids reads the receivables of the same visits
      Semu_BuiltCond = {Tbl_Period.FromYear + (MonthMode() ? MonthText() + QStringLiteral("01") : QStringLiteral("0101")),
                        Tbl_Period.FromYear + (MonthMode() ? MonthText() + QStringLiteral("31") : QStringLiteral("1231")),
                        DeptFilter(), RoomFilter()};
      if (MonthMode()) IncomePeriod_Run();
      else IncomeYear_Sum(*this);
      break;
    }
    case 2:
      // Comparing the texts gives the order of the dates as long as year, month and day stand in
      // this order at fixed width. An unticked period box makes the range irrelevant, so it is not
      // checked then.
      if (!right && chkMisudate->isChecked() && sdMisu1->text() > sdMisu2->text()) {
        Msg_Box(QStringLiteral("검색 기간을 확인하세요 !!"), vbExclamation, QStringLiteral("에러"));
        break;
      }
      Misu_Period = chkMisudate->isChecked() ? sdMisu1->text() + QStringLiteral("~") + sdMisu2->text() : QString();
      Misu_Report(*this);
      break;
    case 3:
      Tbl_Period = {YearText(), MonthText(), QStringLiteral("01"), YearText(), MonthText(), QStringLiteral("31")};
      Diving_Period = ComboY->currentText() + ComboM->currentText();
      IncomePeriod_Run();
      break;
    case 4:
      // DrgIncome_Read lets events through while it reads, and a second press of Open would start
      // another read inside the first.
      Cmdmain[4]->setEnabled(false);
      DrgIncome_Read(*this, QString());
      Cmdmain[4]->setEnabled(true);
      break;
    case 5: IpIncome_Report(*this); break;
    case 6:
      // Equal dates pass, so a single day can be searched. A reversed period leaves both the list
      // and Approvals_Period as they were.
      if (SDate6[0]->text() <= SDate6[1]->text()) {
        Approvals_Period = SDate6[0]->text() + QStringLiteral("~") + SDate6[1]->text();
        M3Approval_List(*this);
      }
      else Msg_Box(QStringLiteral("검색 기간을 확인하세요 !!"), vbExclamation, QStringLiteral("에러"));
      break;
    default: break;
  }
  QApplication::restoreOverrideCursor();
}

// Prints what is in front: the graph if shown, otherwise the tax list if open, otherwise the table
// of the tab. The table number is the tab number plus one, and the last argument names the sub-tab
// where there are several.
void FrmTbl4::Print_Run() {
  if (GraphShown()) {
    GrpTbl->Print();
    return;
  }
  const int tab = Tab();
  if (spListView->isHidden()) {
    switch (tab) {
      case 0: IncomeTable_Print(*this, 1, TabSub0->currentIndex()); break;
      case 1: IncomeTable_Print(*this, 2, TabSub1->currentIndex()); break;
      case 2: IncomeTable_Print(*this, 3, 0); break;
      case 3: IncomeTable_Print(*this, 4, 0); break;
      case 4: IncomeTable_Print(*this, 5, 0); break;
      case 6: IncomeTable_Print(*this, 7, SSTab1->currentIndex()); break;
      default: break;  // the inpatient sheet has no print here
    }
    return;
  }
  SemuList_Print(*this);
}

// The graph takes the place of the tables, so Open is disabled while it is shown and enabled again
// on the way back. The graph is rebuilt at each switch, so it follows the mode and choices of that
// moment.
void FrmTbl4::Graph_Toggle() {
  if (GraphShown()) {
    Pnltbl[2]->hide();
    Pnltbl[1]->show();
    Cmdmain[4]->setEnabled(true);
    return;
  }
  Pnltbl[1]->hide();
  Pnltbl[2]->show();
  Pnltbl[2]->raise();
  Cmdmain[4]->setEnabled(false);
  Graph_Rebuild();
}

void FrmTbl4::Graph_Rebuild() {
  if (MonthMode()) IncomeGraph_Month(*this);
  else IncomeGraph_Year(*this);
}

void FrmTbl4::ComboGrp_Click(int index) {
  // The shape changes only how the graph is drawn, so the data in hand is drawn again. The other
  // three combos select different figures and need a rebuild. A type of 0 keeps the previous
  // shape.
  if (index == 3) {
    const int type = IncomeGraph_Type(ComboGrp[3]->currentIndex());
    if (type) graph.type = type;
    GrpTbl->Draw(graph);
    return;
  }
  Graph_Rebuild();
}

// Row 0 is the heading. The last row holds the total and stays out of the sorted range, so at
// least two other rows are needed: with 3 rows, rows 1 and 2 are sorted.
void FrmTbl4::Sptbl0_Click(int index, int col, int row) {
  if (row != 0 || col < 1) return;
  Spread& g = *Sptbl0[size_t(index)];
  if (g.MaxRows() > 2) Tbl_SpSort(g, col, 2, 1, g.MaxRows() - 1, 1, g.MaxCols());
}

void FrmTbl4::Sptbl0_RightClick(int index, int clickType, int col, int row) {
  if (clickType != 0 || row != 0) return;
  Spread& g = *Sptbl0[size_t(index)];
  // In the diving-disease grid a right click on the heading of column 10 has its own task; it is
  // handled before the column check meant for the receipts lists.
  if (index == 2 && col == 10) {
    DivingFee_Rerounding(*this);
    return;
  }
  if (g.MaxCols() < 15 || index > 1) return;
  g.SetText(0, 15, QStringLiteral("실수납액"));
  if (g.MaxRows() < 1) return;
  // Block mode makes the colour apply to column 15 from the first to the last row. It is switched
  // off again so that later settings affect single cells.
  g.SetRow(1);
  g.SetRow2(g.MaxRows());
  g.SetCol(15);
  g.SetCol2(15);
  g.SetBlockMode(true);
  g.SetForeColor(vbBlack);
  g.SetBlockMode(false);
}

void FrmTbl4::SpTbl1_RightClick(int, int clickType, int col, int row) {
  if (clickType != 0 || row != 0) return;
  // These are the fifth and sixth columns of the three blocks, the ones with a "." heading. A
  // right click on one of them uncovers the figures in all seven grids at once.
  if (col != 5 && col != 6 && col != 11 && col != 12 && col != 17 && col != 18) return;
  SpTbl1_ColsShown = true;
  for (Spread* g : SpTbl1) {
    g->SetRow(1);
    g->SetRow2(32);
    g->SetCol(1);
    g->SetCol2(18);
    g->SetBlockMode(true);
    g->SetForeColor(vbBlack);
    g->SetBlockMode(false);
  }
}

void FrmTbl4::Sptbl2_Click(int col, int row) {
  if (row != 0 || col < 1 || Sptbl2->MaxRows() < 1) return;
  // A second click on the same column turns order 1 into 2 and a third turns it back; another
  // column starts with 1 again. Both values are stored after the sort for the next click.
  const int16_t order = Sptbl2_SortCol == col && Sptbl2_SortOrder == 1 ? 2 : 1;
  Tbl_SpSort(*Sptbl2, col, order, 1, Sptbl2->MaxRows(), 1, Sptbl2->MaxCols());
  Sptbl2_SortCol = int16_t(col);
  Sptbl2_SortOrder = order;
}

void FrmTbl4::spList_Click(int col, int row) {
  if (row != 0 || col < 1 || spList->MaxRows() < 1) return;
  // Sorts all rows with order 1 each time; unlike Sptbl2_Click it keeps no memory of the last
  // click.
  Tbl_SpSort(*spList, col, 1, 1, spList->MaxRows(), 1, spList->MaxCols());
}

void FrmTbl4::cmdList_Click() { spListView->setVisible(spListView->isHidden()); }

void FrmTbl4::cmdList_MouseDown(int button) {
  if (button == 2) SemuList_SmartPrint(*this);
}

void FrmTbl4::cmdSemu_Click(int index) { SemuCommand_Click(*this, index); }

void FrmTbl4::cmdSemu_MouseDown(int index, int button) {
  if (index == 0 && button == 2) SemuSummary_Toggle(*this);
}

void FrmTbl4::SpTMP_EditMode() { SemuSheet_Recalc(*this); }

// The tab bar is disabled during the read, because events handled in it could bring a click on
// another tab and start a second read.
void FrmTbl4::TabStrip1_Click() {
  TabStrip1->setEnabled(false);
  // The caption is taken before the read, which may remove and add tabs. "합계" stands for no code,
  // and that run also rebuilds the code tabs.
  const QString caption = TabStrip1->tabText(TabStrip1->currentIndex());
  DrgIncome_Read(*this, caption == QLatin1String("합계") ? QString() : caption);
  TabStrip1->setEnabled(true);
}

// Changing the measure goes to IpIncome_Show alone; IpIncome_Report is started by Open.
void FrmTbl4::TabStrip2_Click() { IpIncome_Show(*this); }

}  // namespace qel
