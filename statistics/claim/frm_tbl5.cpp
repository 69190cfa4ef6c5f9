/*
 * Builds the claim statistics window in code and routes its commands to the tab being shown. The
 * constructor creates the widgets tab by tab and ends with Form_Load, which sets the lists to the
 * working month. An Open publishes the chosen month in the global Tbl_ClaimMonth, records it for
 * the tab, empties the tab's grid and then calls that tab's read. Prints and graphs are chosen
 * from the tab, its option boxes and whether the graph panel is up. Most of that work goes through
 * Tbl5_Hooks, whose members must be installed before use, since calling an empty std::function
 * throws.
 */
#include "statistics/claim/frm_tbl5.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

#include "core/ini_files.h"
#include "core/jumin.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_grid_print.h"
#include "statistics/claim/claim_kinds.h"
#include "statistics/claim/claim_tables.h"
#include "statistics/claim/frm_fileselect.h"
#include "statistics/claim/san_claim.h"
#include "statistics/claim/psy_claim_read.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/frame/tbl_widgets.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char* const kTbl5Tabs[] = {"종별 진료비 비율", "정율, 정액 청구 비율", "조합별 분포", "보호청구",
                                 "정신과 보호 청구", "병명별 진료비",        "산 재 청 구"};

// The week list of the statistics program: the claim weeks are always listed.
void Tbl5_WeekFill(const QString& year, const QString& month, QComboBox* combo) {
  // The whole-month entry goes in first and is selected again on each refill, so changing the year
  // or month drops an earlier week choice. Its leading "0" is what WeekDigit returns.
  combo->clear();
  combo->addItem(QStringLiteral("0 : 월단위통합"));
  combo->addItems(Claim_Weeks(int(Val(year)), int(Val(month))));
  combo->setCurrentIndex(0);
}

}  // namespace

int Tbl5_MarginSlot(int tab) { return tab >= 0 && tab <= 5 ? 41 + tab : 0; }

FrmTbl5::FrmTbl5(QWidget* parent) : QWidget(parent) {
  setObjectName(QStringLiteral("FrmTbl5"));
  setWindowTitle(QStringLiteral("청구 현황"));
  mainWindow = parent;
  auto* root = new QVBoxLayout(this);
  root->setContentsMargins(4, 4, 4, 4);

  // --- condition bar -----------------------------------------------------------------------------
  auto* bar = new QHBoxLayout;
  // Both lists start with "All", so their positions lie one above the stored codes; DeptCode and
  // RoomCode undo that shift.
  SCombo[0] = Tbl_Combo(this, QStringLiteral("SCombo_0"), Tbl_DeptItems("All"));
  SCombo[1] = Tbl_Combo(this, QStringLiteral("SCombo_1"), Tbl_RoomItems("All"));
  ComboY[0] = Tbl_Combo(this, QStringLiteral("ComboY_0"), {});
  ComboM[0] = Tbl_Combo(this, QStringLiteral("ComboM_0"), {});
  ComboD[0] = Tbl_Combo(this, QStringLiteral("ComboD_0"), {});
  ComboWeek = Tbl_Combo(this, QStringLiteral("ComboWeek"), {});
  for (QComboBox* c : {SCombo[0], SCombo[1], ComboY[0], ComboM[0], ComboWeek}) bar->addWidget(c);
  // The day list is not placed in the bar and stays hidden, yet it must exist: Form_Load fills it
  // and Open_Run passes it to Opened.Keep.
  ComboD[0]->hide();
  Tbl_MarginBoxes(this, bar, txtMargin, [this](int i) { txtMargin_Change(i); });
  const char* const captions[] = {"종  료", "프린터설정", "프린트", "그래프", "열  기"};
  // Counting down puts "열  기" (4) first in the bar and "종  료" (0) last, while each button keeps
  // the number that Cmdmain_Click switches on.
  for (int i = 4; i >= 0; --i) {
    auto* b = Tbl_CommandButton(this, i, captions[i], [this](int k) { Cmdmain_Click(k); });
    bar->addWidget(b);
    Cmdmain[size_t(i)] = b;
  }
  Cmdmain[1]->setToolTip(QStringLiteral("프린터를 재설정합니다."));
  Cmdmain[0]->setToolTip(QStringLiteral("종료합니다."));
  root->addLayout(bar);

  // --- tabs and the graph panel at the same place -------------------------------------------------
  auto* graphBox = Tbl_TabsOverGraph(this, root, &Pnltbl[1], &TabTbl, &Pnltbl[2]);
  ComboGrp = Tbl_Combo(Pnltbl[2], QStringLiteral("ComboGrp"), {});
  ComboGrp1 = Tbl_Combo(Pnltbl[2], QStringLiteral("ComboGrp_1"), {});
  GrpTbl = new QWidget(Pnltbl[2]);
  GrpTbl->setObjectName(QStringLiteral("GrpTbl"));
  auto* graphBar = new QHBoxLayout;
  graphBar->addWidget(ComboGrp);
  graphBar->addWidget(ComboGrp1);
  graphBar->addStretch(1);
  graphBox->addLayout(graphBar);
  graphBox->addWidget(GrpTbl, 1);

  for (int t = 0; t < 7; ++t) {
    auto* page = Tbl_TabPage(TabTbl, t, kTbl5Tabs[t]);
    auto* box = new QVBoxLayout(page);
    // Tabs 0 to 5 each get a Spread with its view under the same index. Tab 6 has no entry in
    // Sptbl, so code that indexes Sptbl by tab has to rule it out first.
    if (t < 6) {
      Sptbl[size_t(t)] = new Spread(0, 0, this);
      Sptbl[size_t(t)]->setObjectName(QStringLiteral("Sptbl_%1").arg(t));
      SptblView[size_t(t)] = new SpreadView(Sptbl[size_t(t)], page);
      SptblView[size_t(t)]->setObjectName(QStringLiteral("SptblView_%1").arg(t));
      connect(Sptbl[size_t(t)], &Spread::Click, this, [this, t](int col, int row) { Sptbl_Click(t, col, row); });
    }
    if (t == 0) {
      auto* top = new QHBoxLayout;
      top->addWidget(new QLabel(QStringLiteral("    청구구분         출력양식"), page));
      SCombo1[0] = Tbl_Combo(page, QStringLiteral("SCombo1_0"),
                              {QStringLiteral("00.일반청구"), QStringLiteral("01.보완청구"), QStringLiteral("02.추가청구"),
                               QStringLiteral("03.누락청구")});
      SCombo1[1] = Tbl_Combo(page, QStringLiteral("SCombo1_1"), {QStringLiteral("00.일반"), QStringLiteral("01.청구서")});
      SCombo1[2] = Tbl_Combo(page, QStringLiteral("SCombo1_2"),
                              {QStringLiteral("00.서면청구"), QStringLiteral("01.디스켓청구")});
      SCombo1[3] = Tbl_Combo(page, QStringLiteral("SCombo1_3"), {QStringLiteral("00.비위탁분"), QStringLiteral("01.위탁분")});
      // These two lists are hidden but still hold a selection, which Form_Load sets.
      SCombo1[2]->hide();
      SCombo1[3]->hide();
      connect(SCombo1[1], QOverload<int>::of(&QComboBox::activated), this, [this] { SCombo1_Click(1); });
      top->addWidget(SCombo1[0]);
      top->addWidget(SCombo1[1]);
      // The caption is left empty here because ComboY_Click writes it with the chosen year, for
      // example "2026년 전체".
      Chkselect = new QCheckBox(page);
      Chkselect->setObjectName(QStringLiteral("Chkselect"));
      top->addWidget(Chkselect);
      const char* const groups[] = {"연합회", "공  단", "보  호"};
      for (int i = 0; i < 3; ++i) {
        ChkPrint1[size_t(i)] = new QCheckBox(QString::fromUtf8(groups[i]), page);
        ChkPrint1[size_t(i)]->setObjectName(QStringLiteral("ChkPrint1_%1").arg(i));
        ChkPrint1[size_t(i)]->hide();
        top->addWidget(ChkPrint1[size_t(i)]);
      }
      top->addStretch(1);
      box->addLayout(top);
      auto* grids = new QHBoxLayout;
      grids->addWidget(SptblView[0], 3);
      auto* cha = new QVBoxLayout;
      LblCha = new QLabel(QStringLiteral("차등수가 관련정보"), page);
      cha->addWidget(LblCha);
      SpCha[0] = new Spread(0, 0, this);
      SpCha[0]->setObjectName(QStringLiteral("SpCha_0"));
      auto* chaView = new SpreadView(SpCha[0], page);
      chaView->setObjectName(QStringLiteral("SpChaView_0"));
      cha->addWidget(chaView);
      grids->addLayout(cha, 1);
      box->addLayout(grids);
      ClaimKinds_Layout(*Sptbl[0]);
      Chadung_Layout(*SpCha[0]);
    } else if (t == 4) {
      auto* top = new QHBoxLayout;
      SCombo5 = Tbl_Combo(page, QStringLiteral("SCombo5"), {QStringLiteral("00.일반"), QStringLiteral("01.정액명세서")});
      IpWon_ChkBox = new QCheckBox(QStringLiteral("입원"), page);
      IpWon_ChkBox->setObjectName(QStringLiteral("IpWon_ChkBox"));
      Command1 = new QPushButton(QStringLiteral("청구서출력"), page);
      Command1->setObjectName(QStringLiteral("Command1"));
      connect(Command1, &QPushButton::clicked, this, [this] { Tbl5_Hooks.Command1_Click(*this); });
      ChkFG40 = new QCheckBox(QStringLiteral("F, G40"), page);
      ChkFG40->setObjectName(QStringLiteral("ChkFG40"));
      ChkFG40->setChecked(true);
      ChkSoge = new QCheckBox(QStringLiteral("기관별소계"), page);
      ChkSoge->setObjectName(QStringLiteral("ChkSoge"));
      top->addWidget(SCombo5);
      top->addWidget(IpWon_ChkBox);
      top->addWidget(ChkFG40);
      top->addWidget(ChkSoge);
      top->addWidget(Command1);
      top->addStretch(1);
      box->addLayout(top);
      box->addWidget(SptblView[4]);
      PsyClaim_Layout(*Sptbl[4], false);
    } else if (t == 6) {
      for (int i = 0; i < 4; ++i) {
        // Grids 0 and 2 become the two forms and grid 1 the list; grid 3 gets no layout here and
        // its view is hidden.
        Sp_W_San[size_t(i)] = new Spread(30, 12, this);
        Sp_W_San[size_t(i)]->setObjectName(QStringLiteral("Sp_W_San_%1").arg(i));
        Sp_W_SanView[size_t(i)] = new SpreadView(Sp_W_San[size_t(i)], page);
        Sp_W_SanView[size_t(i)]->setObjectName(QStringLiteral("Sp_W_SanView_%1").arg(i));
        connect(Sp_W_San[size_t(i)], &Spread::Change, this,
                [this, i](int col, int row) { SanClaim_Change(*this, i, col, row); });
      }
      SanForm_Design(*Sp_W_San[0], false);
      SanForm_Design(*Sp_W_San[2], true);
      SanList_Layout(*Sp_W_San[1]);
      Sp_W_SanView[3]->hide();
      // the form (the after-effect form takes the care-fee form's place), its choice and print; the list
      auto* row = new QHBoxLayout;
      auto* formBox = new QVBoxLayout;
      auto* forms = new QStackedLayout;
      // StackAll keeps both forms visible at one place instead of showing just the current one, so
      // showing and hiding is left to the views themselves. Form_Load hides the second form.
      forms->setStackingMode(QStackedLayout::StackAll);
      forms->addWidget(Sp_W_SanView[0]);
      forms->addWidget(Sp_W_SanView[2]);
      formBox->addLayout(forms, 1);
      auto* pick = new QGroupBox(QStringLiteral("양식선택"), page);
      pick->setObjectName(QStringLiteral("fraReport"));
      auto* pickBox = new QHBoxLayout(pick);
      const char* const forms2[] = {"진료비청구서", "후유증상비용청구서"};
      for (int i = 0; i < 2; ++i) {
        optReport[size_t(i)] = new QRadioButton(QString::fromUtf8(forms2[i]), pick);
        optReport[size_t(i)]->setObjectName(QStringLiteral("optReport_%1").arg(i));
        connect(optReport[size_t(i)], &QRadioButton::clicked, this, [this, i] { SanClaim_Report(*this, i); });
        pickBox->addWidget(optReport[size_t(i)]);
      }
      // setChecked does not emit clicked, so SanClaim_Report does not run during construction.
      optReport[0]->setChecked(true);
      auto* formBar = new QHBoxLayout;
      formBar->addWidget(pick);
      formBar->addStretch(1);
      auto* listBox = new QVBoxLayout;
      listBox->addWidget(Sp_W_SanView[1], 1);
      auto* listBar = new QHBoxLayout;
      listBar->addStretch(1);
      // Both print buttons are made in one loop and then placed apart: 0 goes under the forms and
      // 1 under the list, matching the index given to SanClaim_Print.
      for (int i = 0; i < 2; ++i) {
        SanCom[size_t(i)] = new QPushButton(QStringLiteral("프린트"), page);
        SanCom[size_t(i)]->setObjectName(QStringLiteral("SanCom_%1").arg(i));
        connect(SanCom[size_t(i)], &QPushButton::clicked, this, [this, i] { SanClaim_Print(*this, i); });
      }
      formBar->addWidget(SanCom[0]);
      listBar->addWidget(SanCom[1]);
      formBox->addLayout(formBar);
      listBox->addLayout(listBar);
      row->addLayout(formBox, 1);
      row->addLayout(listBox, 1);
      box->addLayout(row);
    } else {
      box->addWidget(SptblView[size_t(t)]);
    }
  }
  // This lays out the grids of tabs 1, 2, 3 and 5, so it has to follow the loop that creates them.
  ClaimTables_Layout(*this);
  // Connected after the pages exist, so that building them does not trigger the handler. The first
  // call comes from showEvent through Form_Activate.
  connect(TabTbl, &QTabWidget::currentChanged, this, [this] { TabTbl_Click(); });

  Prgtbl = Tbl_ProgressBar(this, root, false);

  // The activated signal fires on a user's choice and not on setCurrentIndex, which is why
  // Form_Load calls ComboY_Click and ComboM_Click itself.
  connect(ComboY[0], QOverload<int>::of(&QComboBox::activated), this, [this] { ComboY_Click(); });
  connect(ComboM[0], QOverload<int>::of(&QComboBox::activated), this, [this] { ComboM_Click(); });
  // Enter moves from the year to the month and from the department to the room
  ComboY[0]->installEventFilter(this);
  SCombo[0]->installEventFilter(this);
  resize(1000, 600);
  setFixedSize(size());
  // Form_Load touches widgets from the bar, tab 0, tab 4 and tab 6, so it must stay behind their
  // creation.
  Form_Load();
}

FrmTbl5::~FrmTbl5() = default;

// Handles both the main Enter key (Key_Return) and the keypad one (Key_Enter). Returning true
// consumes the key, so the list that had the focus does not see it; other keys go on to the base
// class.
bool FrmTbl5::eventFilter(QObject* o, QEvent* e) {
  if (e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      if (o == ComboY[0]) {
        ComboM[0]->setFocus();
        return true;
      }
      if (o == SCombo[0]) {
        SCombo[1]->setFocus();
        return true;
      }
    }
  }
  return QWidget::eventFilter(o, e);
}

void FrmTbl5::Form_Load() {
  loading_ = true;
  move(0, 0);
  Pnltbl[2]->hide();
  // Tbl_TodayYear and Tbl_TodayMonth take precedence over the clock when they are not empty, each
  // on its own.
  const int year = int(Val(Tbl_TodayYear.isEmpty() ? Clock_Today().toString(QStringLiteral("yyyy")) : Tbl_TodayYear));
  const int month = int(Val(Tbl_TodayMonth.isEmpty() ? Clock_Today().toString(QStringLiteral("MM")) : Tbl_TodayMonth));
  ComboY[0]->clear();
  for (int y = year - 10; y <= year + 10; ++y) ComboY[0]->addItem(QString::number(y) + QStringLiteral("년"));
  ComboM[0]->clear();
  // The month is padded to two digits, as in "03월", because MonthText takes the first two
  // characters and Tbl_ClaimMonth needs a fixed width.
  for (int m = 1; m <= 12; ++m) ComboM[0]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  ComboD[0]->clear();
  for (int d = 1; d <= 31; ++d) ComboD[0]->addItem(QStringLiteral("%1일").arg(d, 2, 10, QLatin1Char('0')));
  // List positions start at 0, so the 15th is position 14.
  ComboD[0]->setCurrentIndex(Clock_Today().day() - 1);
  SCombo[0]->setCurrentIndex(0);
  SCombo[1]->setCurrentIndex(0);
  SCombo1[0]->setCurrentIndex(0);
  SCombo1[1]->setCurrentIndex(0);
  SCombo1[2]->setCurrentIndex(1);
  SCombo1[3]->setCurrentIndex(0);
  SCombo5->setCurrentIndex(0);
  // The list runs from ten years back to ten years ahead, so position 10 is the working year: for
  // 2026 it holds 2016 to 2036 and entry 10 is 2026. Changing the range means changing this number
  // too.
  ComboY[0]->setCurrentIndex(10);
  ComboY_Click();
  // A month outside 1 to 12 falls back to January. The week list is rebuilt afterwards, since the
  // call for the year ran before this month was selected.
  ComboM[0]->setCurrentIndex(month >= 1 && month <= 12 ? month - 1 : 0);
  ComboM_Click();
  SanClaim_Prefill(*this, true);
  Sp_W_SanView[2]->hide();
  loading_ = false;
}

void FrmTbl5::showEvent(QShowEvent* e) {
  QWidget::showEvent(e);
  Form_Activate();
}

int FrmTbl5::Tab() const { return TabTbl->currentIndex(); }
QString FrmTbl5::YearText() const { return ComboY[0]->currentText().left(4); }
QString FrmTbl5::MonthText() const { return ComboM[0]->currentText().left(2); }
QString FrmTbl5::OpenedYear(int tab) const { return Opened.Text(tab, ComboY[0]); }
QString FrmTbl5::OpenedMonth(int tab) const { return Opened.Text(tab, ComboM[0]); }
// An empty week list counts as the whole month, the same as the "0" entry.
QString FrmTbl5::WeekDigit() const {
  const QString t = ComboWeek->currentText();
  return t.isEmpty() ? QStringLiteral("0") : t.left(1);
}
// A list without a selection reports -1; raising it to 0 keeps the value usable as an index into
// the prefix table in Open_Run.
int FrmTbl5::ClaimKind() const { return std::max(0, SCombo1[0]->currentIndex()); }
namespace {
// The claim run stores the visit's gb4 and gb5: the reception's list index of the department ("01.내과"
// 1, "55.치과" 26) and the room number. These lists put "All" before "00.구분없음", hence one less.
int Tbl5_ItemCode(const QComboBox* list) { return list->currentIndex() <= 0 ? -1 : list->currentIndex() - 1; }
}  // namespace
// Position 2, "01.내과", gives 1. Position 1, "00.구분없음", gives 0, which is a real code to filter by
// and must not be confused with the -1 of "All".
int FrmTbl5::DeptCode() const { return Tbl5_ItemCode(SCombo[0]); }
int FrmTbl5::RoomCode() const { return Tbl5_ItemCode(SCombo[1]); }
// isHidden reflects the panel's own state, so the answer holds even while the window as a whole is
// not on screen; isVisible would be false then.
bool FrmTbl5::GraphShown() const { return !Pnltbl[2]->isHidden(); }

void FrmTbl5::TabTbl_Click() {
  ComboD[0]->hide();
  const int tab = Tab();
  if (tab == 6) {
    // the after-effect form takes the place of the care-fee form
    Sp_W_SanView[2]->setGeometry(Sp_W_SanView[0]->geometry());
    return;
  }
  // Tabs 3 and 4 have no graph, so the button is disabled there and enabled again on tabs 0, 1, 2
  // and 5.
  Cmdmain[3]->setEnabled(tab != 3 && tab != 4);
  const int slot = Tbl5_MarginSlot(tab);
  if (slot == 0) return;
  Tbl_Margin_Show(slot, txtMargin[0], txtMargin[1]);
}

void FrmTbl5::ComboY_Click() {
  Chkselect->setText(ComboY[0]->currentText() + QStringLiteral(" 전체"));
  Tbl5_WeekFill(ComboY[0]->currentText(), ComboM[0]->currentText(), ComboWeek);
}

void FrmTbl5::ComboM_Click() { Tbl5_WeekFill(ComboY[0]->currentText(), ComboM[0]->currentText(), ComboWeek); }

// Just the output form list (1) matters here. Choosing "01.청구서" shows boxes 1 and 2 with their
// ticks cleared, so the user picks afresh; choosing "00.일반" hides them again. Box 0 stays hidden
// in both cases.
void FrmTbl5::SCombo1_Click(int index) {
  if (index != 1) return;
  const bool form = SCombo1[1]->currentIndex() == 1;
  for (int i = 1; i <= 2; ++i) {
    if (form) ChkPrint1[size_t(i)]->setChecked(false);
    ChkPrint1[size_t(i)]->setVisible(form);
  }
}

// The edit is stored under the slot of the tab now shown, so tabs 0 to 5 keep separate margins:
// tab 2 writes slot 43. Slot 0 means the tab has no margins here and the text is dropped.
void FrmTbl5::txtMargin_Change(int index) {
  const int slot = Tbl5_MarginSlot(Tab());
  if (slot == 0) return;
  Tbl_Margin_Store(slot, index, txtMargin[size_t(index)]->text());
}

// Row 0 is the heading, so a click on a data row or left of column 1 does nothing. Sorting exists
// for tabs 2 and 4. On tab 2 with five rows, rows 1 to 4 are sorted and row 5, the total, is left
// alone; fewer than two data rows need no sort.
void FrmTbl5::Sptbl_Click(int index, int col, int row) {
  if (row != 0 || col < 1) return;
  Spread& g = *Sptbl[size_t(index)];
  if (index == 2) {
    // the last row is the total and stays last
    if (g.MaxRows() > 2) Tbl_SpSort(g, col, 2, 1, g.MaxRows() - 1, 1, g.MaxCols());
  } else if (index == 4) {
    if (g.MaxRows() > 1) Tbl_SpSort(g, col, 1, 1, g.MaxRows(), 1, g.MaxCols());
  }
}

void FrmTbl5::Cmdmain_Click(int index) {
  switch (index) {
    case 0: close(); break;
    case 1: {
      // The cast gives null when the parent is missing or is not a FrmTable; the program-wide
      // dialog is used then.
      auto* main = qobject_cast<FrmTable*>(mainWindow);
      if (main) main->CmDlgMain.ShowPrinter(this);
      else TblCommonDialog().ShowPrinter(this);
      break;
    }
    case 2: Print_Run(); break;
    case 3: Graph_Toggle(); break;
    case 4: Open_Run(); break;
    default: break;
  }
}

// The order of the tests decides what is printed. Tab 6 leaves first because it has its own print
// buttons, a graph on screen wins over the tab's grid, and the special forms of tabs 0 and 4 come
// before the plain grid print at the end.
void FrmTbl5::Print_Run() {
  const int tab = Tab();
  if (tab == 6) return;
  if (GraphShown()) {
    Tbl5_Hooks.ClaimGraph_Print(*this);
    return;
  }
  if (tab == 0 && SCombo1[1]->currentIndex() == 1) {
    if (ChkPrint1[1]->isChecked() || ChkPrint1[2]->isChecked()) Tbl5_Hooks.ClaimCover_Print(*this);
    else Msg_Box(QStringLiteral("( 공단, 보호 ) 를 선택하세요"), vbInformation, QStringLiteral("출력조건 확인"));
    return;
  }
  if (tab == 4 && SCombo5->currentIndex() == 1) {
    const bool inpatient = IpWon_ChkBox->isChecked();
    // With the current forms the statement sheets are printed first and their QR pages second. The
    // earlier forms have no QR step, so they need a single call.
    if (Setting_Form060On()) {
      if (inpatient) {
        Tbl5_Hooks.PsyAidSheet_PrintInpatient060(*this);
        Tbl5_Hooks.PsyAidQr_PrintInpatient(*this);
      } else {
        Tbl5_Hooks.PsyAidSheet_PrintOutpatient060(*this);
        Tbl5_Hooks.PsyAidQr_PrintOutpatient(*this);
      }
    } else {
      (inpatient ? Tbl5_Hooks.PsyAidSheet_PrintInpatient : Tbl5_Hooks.PsyAidSheet_PrintOutpatient)(*this);
    }
    return;
  }
  ClaimGrid_Print(*this, tab);
}

// One button opens and closes the panel. "열  기" is disabled while the graph is up, so the data
// behind it cannot be reread from this window until the panel is closed.
void FrmTbl5::Graph_Toggle() {
  if (GraphShown()) {
    Cmdmain[4]->setEnabled(true);
    Pnltbl[2]->hide();
    return;
  }
  const int tab = Tab();
  Cmdmain[4]->setEnabled(false);
  Pnltbl[2]->show();
  Pnltbl[2]->raise();
  // The panel has just been shown, so pending layout and paint events are run first; otherwise the
  // graph could be drawn before its area has its real size.
  QApplication::processEvents();
  Tbl5_Hooks.ClaimGraph_Show(*this, tab);
}

void FrmTbl5::Open_Run() {
  QWidget* main = mainWindow ? mainWindow : this;
  main->setCursor(Qt::WaitCursor);
  // November 2026 becomes "202611" plus two blanks. It is set before anything is read, because the
  // reads take their month from this global.
  Tbl_ClaimMonth = (YearText() + MonthText()).leftJustified(8, QLatin1Char(' '));
  const int tab = Tab();
  // Records the year, month and day entries for this tab, so prints and graphs can name the month
  // that was opened even after the user changes the lists.
  Opened.Keep(tab, {ComboY[0], ComboM[0], ComboD[0]});
  ClaimGrid_ClearBlock(*this, tab);
  const QString yyyymm = Tbl_ClaimMonth.left(6);
  switch (tab) {
    case 0: {
      if (Chkselect->isChecked()) {
        static const char* const prefixes[] = {"ASK", "ASKRE", "ASKAD", "ASKDR"};
        FrmFileselect dlg(this);
        // Db_Ask ends in the three-letter file prefix, which is cut off to leave the folder; the
        // table above supplies the prefix again. The lower bound of 0 matters because
        // QString::left returns the entire string for a negative length.
        const QString folder = Db_Ask.left(std::max(0, int(Db_Ask.size()) - 3));
        dlg.FileAsk_Set(folder, QString::fromLatin1(prefixes[ClaimKind()]) + YearText().right(2) + QStringLiteral("??.MDB"));
        Show_Modal(&dlg);
        QString base = dlg.Folder();
        while (base.endsWith(QLatin1Char('\\'))) base.chop(1);
        // The grid was cleared once before this loop and is not cleared here between files. If
        // nothing is chosen no read takes place and the block stays empty.
        for (const QString& file : dlg.Chosen()) {
          Tbl_ClaimDbPath = base + QStringLiteral("\\") + file;
          ClaimKinds_Read(*this, true);
        }
      } else {
        ClaimKinds_Read(*this);
      }
      // Holds "2026" after a whole-year Open and "202611" after a single month, so the length
      // tells the two apart.
      kindGridMonth = Chkselect->isChecked() ? YearText() : yyyymm;
      Spread& cha = *SpCha[0];
      // Old values are blanked before the sources below run, so a month that supplies none does
      // not show those of the previous Open.
      for (int r = 1; r <= 8; ++r) cha.SetText(r, 2, QString());
      // Comparing as text is sound because both sides are six digits, year first: "200510" sorts
      // before "200511". Earlier months read the text file first, and Tbl_Chadung then runs for
      // any month. This side grid follows the selected month and week even in a whole-year Open.
      if (yyyymm < QLatin1String("200511")) Chadung_TextFile_Read(yyyymm, cha);
      Tbl_Chadung(yyyymm, cha, ComboWeek->currentText(), int16_t(ClaimKind()));
      break;
    }
    case 1: Tbl5_Hooks.ClaimRatio_Read(*this); break;
    case 2:
    case 3:
    case 5:
      // Dropping the rows beforehand means a read that fails leaves an empty grid and not the last
      // month's figures.
      Sptbl[size_t(tab)]->SetMaxRows(0);
      (tab == 2 ? Tbl5_Hooks.ClaimInsurer_Read : tab == 3 ? Tbl5_Hooks.ClaimMedAid_Read : Tbl5_Hooks.ClaimDisease_Read)(
          *this);
      break;
    case 4:
      Sptbl[4]->SetMaxRows(0);
      Tbl5_Hooks.PsyAidClaim_Read(*this);
      break;
    case 6: Tbl5_Hooks.SanJae_Read(*this); break;
    default: break;
  }
  main->unsetCursor();
}

// Tabs 0 and 1 have fixed rows, so their cells are blanked in place; on tab 0 the first two
// columns are kept. The grids of tabs 2 to 5 have as many rows as their data and are emptied in
// Open_Run instead.
void ClaimGrid_ClearBlock(FrmTbl5& w, int tab) {
  if (tab == 0) {
    Spread& g = *w.Sptbl[0];
    g.ClearRange(1, 3, 15, g.MaxCols(), true);
  } else if (tab == 1) {
    w.Sptbl[1]->ClearRange(1, 1, 4, 12, true);
  }
}

}  // namespace qel
