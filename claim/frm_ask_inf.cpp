/*
 * Builds the claim window and runs its start-up, tabs, period, lists and name search. Controls sit
 * in arrays shared by the tabs, and kTabs tells which element plays which role on tabs 0 to 3.
 * AskIdx_SetTab copies the current tab's row into the shared AskIdx_ values; AskPeriod_Set then
 * reads the combos they name and derives the period, claim type and append flags, so after a tab
 * change the two run in that order. The claim commands work from these shared values. Form_Load
 * must follow construction: it reads the settings, fills the combos, shapes the grids and asks the
 * password before the window is usable.
 */
#include "claim/frm_ask_inf.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QStyle>
#include <QTabWidget>
#include <QVBoxLayout>

#include "claim/cho_list.h"
#include "claim/claim_run.h"
#include "claim/cls_yb.h"
#include "claim/files/disk_copy.h"
#include "claim/files/record_grids.h"
#include "claim/frm_end.h"
#include "claim/frm_medi_add.h"
#include "claim/mast_print.h"
#include "claim/print/cho_list_print.h"
#include "claim/print/stmt_text.h"
#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/frm_about.h"
#include "core/frm_password.h"
#include "core/jumin.h"
#include "core/machine.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/claim_list_loaders.h"
#include "fee/claim_summary.h"
#include "fee/fee_grid.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Each member is an index into the array of its role: dept, kind, year and month into AskComBo_,
// week into CmbWeek, master into CmbMaster, list and list2 into ChoSpread_, hap into ChoHapSp_,
// cha into SpCha_. The EDI tab, for example, reads its year from AskComBo_[14] and moves rows from
// grid 7 to grid 8.
struct TabIdx {
  int dept, kind, year, month, week, master, list, list2, hap, cha;
};
// Control-array elements of each tab's roles (tab 0 holds them hidden).
constexpr TabIdx kTabs[4] = {{0, 1, 2, 3, 0, 0, 0, 1, 0, 0},
                             {4, 5, 6, 7, 1, 1, 3, 4, 3, 1},
                             {8, 9, 10, 11, 2, 2, 5, 6, 5, 2},
                             {12, 13, 14, 15, 3, 3, 7, 8, 7, 3}};
// The AskCom element that opens each tab's list; AskCom_Click branches on these same numbers.
// Element 0 belongs to the hidden tab and does nothing there.
constexpr int kOpenButton[4] = {0, 17, 15, 16};
// A year's place in the combos is the year less kFirstYear, so 2008 is entry 12.
constexpr int kFirstYear = 1996, kLastYear = 2100;

QString Build_Caption() {
  const QString head = QStringLiteral("청 구  ---색인:마우스우측버튼, 출력:헤드에서 우측버튼, 넘기기 OR 지우기:더블클릭 ");
  return head + (App_Build == AppBuild::Qel_Ask ? QStringLiteral("(2008년 4월 066 청구서식)")
                                                : QStringLiteral("(2008년 3월 청구 프로그램 - 065 청구서식)"));
}

// The two digits in front are the code. It equals the entry's position only up to 25: "55.치과"
// stands at position 26, so the code has to be taken from the text.
QStringList DeptItems() {
  return {"00.All", "01.내과", "02.신경과", "03.정신과", "04.일반외과", "05.정형외과", "06.신경외과", "07.흉부외과",
          "08.성형외과", "09.마취통증의학과", "10.산부인과", "11.소아과", "12.안과", "13.이비인후과", "14.피부과",
          "15.비뇨기과", "16.영상의학과", "17.치료방사선과", "18.해부병리과", "19.임상병리과", "20.결핵과",
          "21.재활의학과", "22.핵의학과", "23.가정의학과", "24.응급의학과", "25.산업의학과", "55.치과"};
}

// The position equals the number in front, and AskCom_Click relies on it when it tests for entry 6
// (산재). The printing tab keeps the first nine entries and so ends at "8. DRG".
QStringList KindItems(bool printTab) {
  QStringList items = {"0. All", "1. 연합", "2. 보호", "3. 공단", "4. 의료보험", "5. 자보", "6. 산재", "7. 입원만",
                       "8. DRG", "9. 정신과정액", "10.정신과낮병동"};
  return printTab ? items.mid(0, 9) : items;
}

QStringList YearItems() {
  QStringList items;
  for (int y = kFirstYear; y <= kLastYear; ++y) items << QString::number(y) + QStringLiteral("년");
  return items;
}

// Months are padded to two digits because callers cut the first two characters: "04월" gives "04",
// while "4월" would give "4월".
QStringList MonthItems() {
  QStringList items;
  for (int m = 1; m <= 12; ++m) items << QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0'));
  return items;
}

QComboBox* Combo(QWidget* parent, const QString& name, const QStringList& items) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  c->addItems(items);
  return c;
}

QPushButton* Button(QWidget* parent, const QString& name, const QString& text) {
  auto* b = new QPushButton(text, parent);
  b->setObjectName(name);
  return b;
}

// Selects an entry as if the user had chosen it. setCurrentIndex does not emit activated, the
// signal the Click handlers are connected to, so it is emitted here.
void SelectIndex(QComboBox* c, int index) {
  if (!c) return;
  // Choosing the same entry again still raises the Click, as the system's ListIndex does.
  if (c->currentIndex() == index) emit c->activated(index);
  else {
    // The index is set before the signal because the handlers read the combo itself and ignore the
    // signal's argument.
    c->setCurrentIndex(index);
    emit c->activated(index);
  }
}

const char* kNotice =
    "일반청구 마스터파일 청구 방식을 지원하지 않습니다.\n\n"
    "청구 마스터화일 작성 과정 없이 일반청구, 보완청구, 추가청구, 누락청구를 하실 수 있습니다.\n\n"
    "<변경된 청구 방법>\n\n"
    "  1.일반청구\n"
    "    EDI 청구 또는 디스켓 청구 탭에서\n"
    "    OPEN 후, 전체 환자를 좌측에서 우측으로 넘깁니다.('>>' 버튼을 클릭하세요)\n"
    "    이 후 작업은 전과 동일한 방법으로 진행하시면 됩니다.\n\n"
    "  2.보완청구, 추가청구, 누락청구\n"
    "    EDI 청구 또는 디스켓 청구 탭에서\n"
    "    OPEN 후, 해당 환자를 좌측에서 우측으로 넘깁니다.('>' 버튼 또는 해당 환자를 '더블클릭' 하세요)\n"
    "    이 후 작업은 전과 동일한 방법으로 진행하시면 됩니다.";

}  // namespace

// Makes the controls and the links to printing and disk copy; no settings are read and the year
// combos stay empty until Form_Load.
frmAskInf::frmAskInf(QWidget* parent) : QWidget(parent) {
  setObjectName(FeeWin_Claim);
  // Closing hides the window but does not destroy the object; its owner does that.
  setAttribute(Qt::WA_DeleteOnClose, false);
  setWindowFlags(Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                 Qt::WindowCloseButtonHint);
  caption_ = Build_Caption();
  setWindowTitle(caption_);
  BuildControls();
  FrmMediAdd_Install();
  StmtPrint_Install(*this);
  DiskCopy_Install(*this);
  // The default runs are put in only where no hook is set, so a hook set before the window is made
  // stays in force. AskCom_Click prints through these two.
  if (!Ask_MainHook) Ask_MainHook = [](frmAskInf& w, int16_t l, int16_t m, int16_t d, int16_t k, int16_t y, int16_t mo) {
    Ask_Main(w, l, m, d, k, y, mo);
  };
  if (!Mast_MainHook) Mast_MainHook = [](frmAskInf& w, int16_t l, int16_t m, int16_t d, int16_t k, int16_t y, int16_t mo) {
    Mast_Main(w, l, m, d, k, y, mo);
  };
}

frmAskInf::~frmAskInf() { StmtPrint_Uninstall(*this); }

// --- controls -----------------------------------------------------------------------------------

void frmAskInf::BuildControls() {
  auto* top = new QVBoxLayout(this);
  SSTab1 = new QTabWidget(this);
  SSTab1->setObjectName(QStringLiteral("SSTab1"));
  top->addWidget(SSTab1);

  // Makes one list grid with its view and passes its signals to the handlers with the element
  // number, captured by value. The grid belongs to the window, while the view goes to the given
  // parent; views made with a null parent get one when they are put into a tab's layout.
  auto grid = [this](int i, QWidget* parent) {
    ChoSpread_[i] = new Spread(this);
    ChoSpread_[i]->setObjectName(QStringLiteral("ChoSpread_%1").arg(i));
    ChoSpreadView[i] = new SpreadView(ChoSpread_[i], parent);
    ChoSpreadView[i]->setObjectName(QStringLiteral("ChoSpreadView_%1").arg(i));
    Spread* g = ChoSpread_[i];
    connect(g, &Spread::DblClick, this, [this, i](int col, int row) { ChoSpread_DblClick(i, col, row); });
    connect(g, &Spread::Click, this, [this, i](int col, int row) { ChoSpread_Click(i, col, row); });
    connect(g, &Spread::ButtonClicked, this, [this, i](int col, int row, int) { ChoSpread_ButtonClicked(i, col, row); });
    connect(g, &Spread::RightClick, this,
            [this, i](int type, int, int row, int, int) { ChoSpread_RightClick(i, row, type); });
  };
  // The working-days and total grids have to exist before BuildWorkTab, which puts views on them.
  for (int i = 0; i < 4; ++i) {
    SpCha_[i] = new Spread(this);
    SpCha_[i]->setObjectName(QStringLiteral("SpCha_%1").arg(i));
  }
  // The four elements named in the hap column of kTabs; no grid is made for the numbers between
  // them.
  for (int i : {0, 3, 5, 7}) {
    ChoHapSp_[i] = new Spread(this);
    ChoHapSp_[i]->setObjectName(QStringLiteral("ChoHapSp_%1").arg(i));
  }

  // Tab 0: a notice; its controls exist hidden.
  auto* tab0 = new QWidget;
  auto* tab0Lay = new QVBoxLayout(tab0);
  QWidget* hidden0 = BuildWorkTab(0);
  hidden0->setParent(tab0);
  hidden0->hide();
  // Grid 2 has no role in kTabs; it is kept hidden so that the numbers 0 to 8 have no gap.
  grid(2, tab0);
  ChoSpreadView[2]->hide();
  SSPanel4 = new QFrame(tab0);
  SSPanel4->setObjectName(QStringLiteral("SSPanel4"));
  SSPanel4->setFrameShape(QFrame::Panel);
  auto* p4 = new QVBoxLayout(SSPanel4);
  Label2 = new QLabel(QString::fromUtf8(kNotice), SSPanel4);
  Label2->setObjectName(QStringLiteral("Label2"));
  p4->addWidget(Label2);
  tab0Lay->addWidget(SSPanel4);
  tab0Lay->addStretch();
  SSTab1->addTab(tab0, QStringLiteral("청구 마스터화일 작성"));

  for (int t = 1; t <= 3; ++t) {
    static const char* captions[] = {"", "  명세서 출력  ", "  디스켓 청구  ", "    EDI 청구    "};
    SSTab1->addTab(BuildWorkTab(t), QString::fromUtf8(captions[t]));
  }
  // BuildWorkTab makes no list grids, so the two of each tab are made here. Those of tabs 1 to 3
  // are placed in the next loop.
  for (int t = 0; t <= 3; ++t) {
    const TabIdx& x = kTabs[t];
    if (t > 0) {
      grid(x.list, nullptr);
      grid(x.list2, nullptr);
    } else {
      grid(0, hidden0);
      grid(1, hidden0);
    }
  }
  // Place the list grids of the working tabs.
  for (int t = 1; t <= 3; ++t) {
    // Found by the object name BuildWorkTab gives it; a changed name on one side would leave
    // nothing to insert into. The layout holds the column of transfer buttons, so the left list
    // goes in at position 0 and the right list after it.
    auto* lay = SSTab1->widget(t)->findChild<QHBoxLayout*>(QStringLiteral("grids"));
    const TabIdx& x = kTabs[t];
    lay->insertWidget(0, ChoSpreadView[x.list], 3);
    lay->addWidget(ChoSpreadView[x.list2], 3);
  }

  // Tabs 4 and 5: the hidden grids.
  auto* tab4 = new QWidget;
  auto* tab5 = new QWidget;
  SSTab1->addTab(tab4, QStringLiteral("     종  료     "));
  SSTab1->addTab(tab5, QStringLiteral("작업 정지"));
  // These grids get no view: they serve as cell storage that other code fills and reads.
  auto hiddenGrid = [this](const char* name) {
    auto* g = new Spread(this);
    g->setObjectName(QString::fromLatin1(name));
    return g;
  };
  SumPriceSpread_ = hiddenGrid("SumPriceSpread");
  AskDisSpread_ = hiddenGrid("AskDisSpread");
  EdiMemo_ = hiddenGrid("EdiMemo");
  tmpSp = hiddenGrid("tmpSp");
  vaSpread1 = hiddenGrid("vaSpread1");
  SpPs = hiddenGrid("SpPs");
  SpLabel = hiddenGrid("SpLabel");
  Spso = hiddenGrid("Spso");
  SpPrint = hiddenGrid("SpPrint");

  // The name search, outside the tabs.
  PerSer_Panel = new QFrame(this);
  PerSer_Panel->setObjectName(QStringLiteral("PerSer_Panel"));
  PerSer_Panel->setFrameShape(QFrame::Panel);
  auto* ps = new QHBoxLayout(PerSer_Panel);
  ps->addWidget(new QLabel(QStringLiteral(" 찾을 성명"), PerSer_Panel));
  Text1 = new QLineEdit(PerSer_Panel);
  Text1->setObjectName(QStringLiteral("Text1"));
  // Escape and Return typed in the search field reach Text1_KeyDown through eventFilter.
  Text1->installEventFilter(this);
  ps->addWidget(Text1);
  Command1 = Button(PerSer_Panel, QStringLiteral("Command1"), QStringLiteral("감추기"));
  ps->addWidget(Command1);
  connect(Command1, &QPushButton::clicked, this, &frmAskInf::Command1_Click);
  PerSer_Panel->hide();
  top->addWidget(PerSer_Panel);

  // The window previews keys: Ctrl+I opens About from any control.
  auto* about = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
  about->setContext(Qt::WindowShortcut);
  connect(about, &QShortcut::activated, this, [this] {
    FrmAbout box(this);
    box.frmx = this;
    Show_Modal(&box);
  });

  // tabBarClicked comes from the mouse only, also for the tab already shown, and gives -1 beside
  // the tabs. The index is set first because AskIdx_SetTab reads it from the widget. Code that
  // changes the tab must call the two period methods itself, as Form_Load does.
  connect(SSTab1, &QTabWidget::tabBarClicked, this, [this](int tab) {
    if (tab >= 0) {
      SSTab1->setCurrentIndex(tab);
      SSTab1_Click(tab);
    }
  });
}

// Builds the page of one tab: the choice row, the transfer and run buttons, the total and
// working-days views, and then the part special to the tab. Every control is stored under the
// element number from kTabs or from the tables below, and its signal is connected here. Tab 0 goes
// through the same steps, so its array elements exist although the page is hidden.
QWidget* frmAskInf::BuildWorkTab(int t) {
  auto* page = new QWidget;
  auto* v = new QVBoxLayout(page);
  const TabIdx& x = kTabs[t];
  auto* row = new QHBoxLayout;
  v->addLayout(row);
  AskComBo_[x.dept] = Combo(page, QStringLiteral("AskComBo_%1").arg(x.dept), DeptItems());
  AskComBo_[x.kind] = Combo(page, QStringLiteral("AskComBo_%1").arg(x.kind), KindItems(t == 1));
  // Left empty, like the week combo: Form_Load adds the years, and the weeks follow from the
  // chosen year and month.
  AskComBo_[x.year] = Combo(page, QStringLiteral("AskComBo_%1").arg(x.year), {});
  AskComBo_[x.month] = Combo(page, QStringLiteral("AskComBo_%1").arg(x.month), MonthItems());
  CmbWeek[t] = Combo(page, QStringLiteral("CmbWeek_%1").arg(t), {});
  // The captions count from 1 on the working tabs and from 0 on tab 0, but the code goes by
  // position, where 2 is the additional claim on every tab.
  QStringList types = {"1.일반청구", "2.보완청구", "3.추가청구", "4.누락청구"};
  if (t == 0) types = {"0.일반청구", "1.보완청구", "2.추가청구", "3.누락청구"};
  CmbMaster[t] = Combo(page, QStringLiteral("CmbMaster_%1").arg(t), types);
  CmbAppend[t] = Combo(page, QStringLiteral("CmbAppend_%1").arg(t), {"전체추가", "일부추가", "선택추가"});
  // Enabled by CmbMaster_Click once the additional claim is chosen.
  CmbAppend[t]->setEnabled(false);
  CmdAppend[t] = Button(page, QStringLiteral("CmdAppend_%1").arg(t), QStringLiteral("추가선택"));
  AskCom[kOpenButton[t]] = Button(page, QStringLiteral("AskCom_%1").arg(kOpenButton[t]), QStringLiteral("Open"));
  for (QWidget* w : {static_cast<QWidget*>(AskComBo_[x.year]), static_cast<QWidget*>(AskComBo_[x.month]),
                     static_cast<QWidget*>(CmbWeek[t]), static_cast<QWidget*>(AskComBo_[x.dept]),
                     static_cast<QWidget*>(AskComBo_[x.kind]), static_cast<QWidget*>(CmbMaster[t]),
                     static_cast<QWidget*>(CmbAppend[t]), static_cast<QWidget*>(CmdAppend[t]),
                     static_cast<QWidget*>(AskCom[kOpenButton[t]])})
    row->addWidget(w);
  // activated is raised by the user's choice or by SelectIndex, not by a plain setCurrentIndex.
  for (int i : {x.dept, x.kind, x.year, x.month})
    connect(AskComBo_[i], &QComboBox::activated, this, [this, i](int) { AskComBo_Click(i); });
  connect(CmbMaster[t], &QComboBox::activated, this, [this, t](int) { CmbMaster_Click(t); });
  connect(CmbAppend[t], &QComboBox::activated, this, [this, t](int) { CmbAppend_Click(t); });
  connect(CmdAppend[t], &QPushButton::clicked, this, [this, t] { CmdAppend_Click(t); });
  connect(AskCom[kOpenButton[t]], &QPushButton::clicked, this, [this, t] { AskCom_Click(kOpenButton[t]); });

  // All four tabs get this box, but only the one of the printing tab has a handler.
  auto* check = new QCheckBox(QStringLiteral("청구용 마스터 화일을 만들지 않은 상태"), page);
  row->addWidget(check);
  if (t == 1) {
    check->setObjectName(QStringLiteral("MCheck"));
    MCheck = check;
    connect(MCheck, &QCheckBox::clicked, this, &frmAskInf::MCheck_Click);
  } else if (t == 2) {
    check->setObjectName(QStringLiteral("DCheck"));
    DCheck = check;
  } else if (t == 3) {
    check->setObjectName(QStringLiteral("ECheck"));
    ECheck = check;
  } else {
    check->setObjectName(QStringLiteral("Check_0"));
  }

  auto* grids = new QHBoxLayout;
  grids->setObjectName(QStringLiteral("grids"));
  v->addLayout(grids, 5);
  auto* mid = new QVBoxLayout;
  grids->addLayout(mid);
  // First MastCom element of each tab. The three transfer buttons take the first numbers and the
  // tab's own buttons follow: tab 2 has 9 to 11 and then 12 to 14, tab 3 has 15 to 17 and then 18
  // to 20.
  static const int firstMast[4] = {0, 5, 9, 15};
  static const char* transfer[] = {"->", "->>", "<<-"};
  for (int k = 0; k < 3; ++k) {
    const int i = firstMast[t] + k;
    MastCom[i] = Button(page, QStringLiteral("MastCom_%1").arg(i), QString::fromUtf8(transfer[k]));
    mid->addWidget(MastCom[i]);
  }
  if (t == 0) {
    MastCom[3] = Button(page, QStringLiteral("MastCom_3"), QString());
    MastCom[4] = Button(page, QStringLiteral("MastCom_4"), QString());
  } else if (t == 1) {
    MastCom[8] = Button(page, QStringLiteral("MastCom_8"), QStringLiteral("선택된 것 출력"));
    mid->addWidget(MastCom[8]);
  } else {
    const int run = t == 2 ? 12 : 18;
    static const char* runs[] = {"일반청구", "보완청구", "추가청구"};
    for (int k = 0; k < 3; ++k) {
      MastCom[run + k] = Button(page, QStringLiteral("MastCom_%1").arg(run + k), QString::fromUtf8(runs[k]));
      mid->addWidget(MastCom[run + k]);
      // Only the first run button shows; CmbMaster_Click gives it the caption of the chosen claim
      // type.
      if (k > 0) MastCom[run + k]->hide();
    }
  }
  mid->addStretch();
  // MastCom fills up tab by tab. The test on the parent keeps the buttons of earlier tabs from
  // being connected again, which would run their command more than once per click.
  for (int i = 0; i < int(MastCom.size()); ++i)
    if (MastCom[i] && MastCom[i]->parent() == page)
      connect(MastCom[i], &QPushButton::clicked, this, [this, i] { MastCom_Click(i); });

  auto* bottom = new QHBoxLayout;
  v->addLayout(bottom, 2);
  for (Spread* g : {ChoHapSp_[x.hap], SpCha_[x.cha]}) {
    auto* view = new SpreadView(g, page);
    view->setObjectName(g->objectName() + QStringLiteral("View"));
    bottom->addWidget(view);
  }

  if (t == 1) {
    auto* prints = new QGridLayout;
    v->addLayout(prints);
    static const char* captions[] = {"",
                                     "입원(연합,공단) 출력", "입원(보호) 출력", "외래(연합,공단) 출력", "외래(보호) 출력",
                                     "자보(입원,통원) 출력", "자보(입원) 출력", "자보(통원) 출력", "공상(입원,통원) 출력",
                                     "공상(입원) 출력", "공상(통원) 출력", "시작~끝 조건별 출력",
                                     "산재(입원,통원) 출력", "산재(입원) 출력", "산재(통원) 출력"};
    // Two rows of seven: button 8 lands in row 1, column 0. The numbers are those Print_Takes and
    // AskCom_Click test; 8 to 10 are shown, but AskCom_Click returns at once for them.
    for (int i = 1; i <= 14; ++i) {
      AskCom[i] = Button(page, QStringLiteral("AskCom_%1").arg(i), QString::fromUtf8(captions[i]));
      prints->addWidget(AskCom[i], (i - 1) / 7, (i - 1) % 7);
      connect(AskCom[i], &QPushButton::clicked, this, [this, i] { AskCom_Click(i); });
    }
    chkGongje_ = new QCheckBox(QStringLiteral("공제"), page);
    chkGongje_->setObjectName(QStringLiteral("chkGongje"));
    row->addWidget(chkGongje_);
    connect(chkGongje_, &QCheckBox::clicked, this, &frmAskInf::chkGongje_Click);
  } else if (t == 2) {
    SSPanel3 = new QFrame(page);
    SSPanel3->setObjectName(QStringLiteral("SSPanel3"));
    SSPanel3->setFrameShape(QFrame::Panel);
    auto* p = new QHBoxLayout(SSPanel3);
    // Filled with the years in Form_Load, as is ComboEdi[0].
    Comboy = Combo(SSPanel3, QStringLiteral("Comboy"), {});
    Combom = Combo(SSPanel3, QStringLiteral("Combom"), MonthItems());
    Comboipwe = Combo(SSPanel3, QStringLiteral("Comboipwe"), {"입원", "외래"});
    ComboCopy = Combo(SSPanel3, QStringLiteral("ComboCopy"), {"일반청구", "보완청구", "추가청구", "누락청구"});
    Option1 = new QRadioButton(QStringLiteral("A:"), SSPanel3);
    Option1->setObjectName(QStringLiteral("Option1"));
    Option2 = new QRadioButton(QStringLiteral("B:"), SSPanel3);
    Option2->setObjectName(QStringLiteral("Option2"));
    lbOption = new QLabel(QStringLiteral("F:"), SSPanel3);
    lbOption->setObjectName(QStringLiteral("lbOption"));
    CmdDisk = Button(SSPanel3, QStringLiteral("CmdDisk"), QStringLiteral("TARV_EYE"));
    for (QWidget* w : std::initializer_list<QWidget*>{Comboy, Combom, Comboipwe, ComboCopy, Option1, Option2, lbOption, CmdDisk})
      p->addWidget(w);
    v->addWidget(SSPanel3);
  } else if (t == 3) {
    PanelEdi = new QFrame(page);
    PanelEdi->setObjectName(QStringLiteral("PanelEdi"));
    PanelEdi->setFrameShape(QFrame::Panel);
    auto* p = new QHBoxLayout(PanelEdi);
    ComboEdi[0] = Combo(PanelEdi, QStringLiteral("ComboEdi_0"), {});
    ComboEdi[1] = Combo(PanelEdi, QStringLiteral("ComboEdi_1"), MonthItems());
    // The order has to match the file prefixes in CmdEdi_Click, which are picked by position.
    ComboEdi[2] = Combo(PanelEdi, QStringLiteral("ComboEdi_2"), {"일반", "보완", "추가", "누락"});
    CmbEdiWeek = Combo(PanelEdi, QStringLiteral("CmbEdiWeek"), {});
    ListEdi = new QListWidget(PanelEdi);
    ListEdi->setObjectName(QStringLiteral("ListEdi"));
    ListEdi->setMaximumHeight(60);
    for (QWidget* w : std::initializer_list<QWidget*>{ComboEdi[0], ComboEdi[1], ComboEdi[2], CmbEdiWeek, ListEdi}) p->addWidget(w);
    static const char* edi[] = {"", "변환", "송신", "TARV_EYE", "TR/UI", "Config"};
    for (int i = 0; i < 6; ++i) {
      CmdEdi[i] = Button(PanelEdi, QStringLiteral("CmdEdi_%1").arg(i), QString::fromUtf8(edi[i]));
      if (i == 0) {
        CmdEdi[0]->setIcon(CmdEdi[0]->style()->standardIcon(QStyle::SP_FileDialogContentsView));
        CmdEdi[0]->setToolTip(QStringLiteral("청구파일 목록"));
      }
      p->addWidget(CmdEdi[i]);
      connect(CmdEdi[i], &QPushButton::clicked, this, [this, i] { CmdEdi_Click(i); });
    }
    // Connected to activated, so Form_Load and EdiPanel_ShowWritten, which set these combos from
    // code, call ComboEdi_Click themselves.
    for (int i = 0; i < 3; ++i) connect(ComboEdi[i], &QComboBox::activated, this, [this, i](int) { ComboEdi_Click(i); });
    connect(ListEdi, &QListWidget::itemDoubleClicked, this, [this] { ListEdi_DblClick(); });
    v->addWidget(PanelEdi);
  }
  return page;
}


// --- host interface -----------------------------------------------------------------------------

Spread* frmAskInf::ChoSpread(int index) { return index >= 0 && index < 9 ? ChoSpread_[index] : nullptr; }
// The range test covers the array only: BuildControls makes grids 0, 3, 5 and 7, so a caller must
// not count on one at another number.
Spread* frmAskInf::ChoHapSp(int index) { return index >= 0 && index < 8 ? ChoHapSp_[index] : nullptr; }
Spread* frmAskInf::SpCha(int index) { return index >= 0 && index < 4 ? SpCha_[index] : nullptr; }
// A number out of range or a combo not yet made gives an empty text, and from AskComBo_ListIndex
// -1, so the period can be worked out without a test at each call.
QString frmAskInf::AskComBo(int index) const {
  return index >= 0 && index < 16 && AskComBo_[index] ? AskComBo_[index]->currentText() : QString();
}
int frmAskInf::AskComBo_ListIndex(int index) const {
  return index >= 0 && index < 16 && AskComBo_[index] ? AskComBo_[index]->currentIndex() : -1;
}
bool frmAskInf::chkGongje() const { return chkGongje_ && chkGongje_->isChecked(); }
QString frmAskInf::Caption() const { return caption_; }
void frmAskInf::SetCaption(const QString& text) {
  caption_ = text;
  setWindowTitle(text);
}

// --- start-up -----------------------------------------------------------------------------------

void frmAskInf::Form_Load() {
  // Start-up in a fixed order: settings, tab indexes and period, combos, grids, password, and last
  // the hand-over. Each early end sets unloaded_ and clears loading_ before Form_Unload, so that
  // closeEvent and Form_Activate know the window is already finished.
  loading_ = true;
  Prog_Path = Path_NoSlash(App_Path());
  // Records the window handle under the name that Form_Unload removes again.
  Write_Hwnd(int32_t(winId()), kHwndAskFile);
  // A claim without the clinic's institution code and approval number is refused: without its settings
  // the program ends after the message naming the file.
  if (!Load_Setup()) {
    unloaded_ = true;
    loading_ = false;
    Form_Unload(1);
    return;
  }
  // With this setting the program ends here, before the combos and grids are prepared.
  if (Setting_WaitingNoTitle() == QLatin1String("YES1")) {
    unloaded_ = true;
    loading_ = false;
    Form_Unload();
    return;
  }
  AskIdx_SetTab();
  AskPeriod_Set();
  AskList_LoadersInstall();  // the inpatient, special, support and weekly loaders of the claim list
  QCoreApplication::processEvents();

  // Combos: this year and month, the usual claim kind and type; each choice raises its Click.
  const QDate today = Clock_Today();
  // A clock outside 1996 to 2100 selects the first or last year instead of no entry.
  const int yearIdx = std::clamp(today.year() - kFirstYear, 0, kLastYear - kFirstYear);
  for (QComboBox* c : {AskComBo_[2], AskComBo_[6], AskComBo_[10], AskComBo_[14], Comboy, ComboEdi[0]}) {
    c->clear();
    c->addItems(YearItems());
  }
  // Year and month go through SelectIndex so that AskComBo_Click fills the week combos and works
  // out the period. The months come after the years, so the last refill sees both.
  for (int i : {2, 6, 10, 14}) SelectIndex(AskComBo_[i], yearIdx);
  Comboy->setCurrentIndex(yearIdx);
  ComboEdi[0]->setCurrentIndex(yearIdx);
  ComboEdi[1]->setCurrentIndex(today.month() - 1);
  for (int i : {3, 7, 11, 15}) SelectIndex(AskComBo_[i], today.month() - 1);
  Combom->setCurrentIndex(today.month() - 1);
  ComboEdi[2]->setCurrentIndex(0);
  ComboEdi_Click(0);  // the claim weeks of the panel's month
  for (int i : {0, 4, 8, 12}) SelectIndex(AskComBo_[i], 0);
  // Entry 4 is "4. 의료보험".
  for (int i : {1, 5, 9, 13}) SelectIndex(AskComBo_[i], 4);
  // Entry 0 is the general claim, so this also disables the append combos and captions the run
  // buttons of tabs 2 and 3.
  for (int t = 0; t < 4; ++t) SelectIndex(CmbMaster[t], 0);
  ComboCopy->setCurrentIndex(0);
  Comboipwe->setCurrentIndex(1);
  Comboipwe->addItems({"정신과입원", "정신과외래", "정신과낮병동"});
  Comboipwe->setCurrentIndex(1);
  // Entry 0 switches Append_Filter off and disables the selection button.
  for (int t = 0; t < 4; ++t) SelectIndex(CmbAppend[t], 0);
  move(0, 0);
  SetupGrids();
  // Every additional-claim category is chosen until the user narrows them.
  for (int c = 0; c < 30; ++c) {
    // The first switch is set for all 30 categories, the second for 9 to 28 only.
    Claim_CatSwitch[c][0] = 1;
    if (c >= 9 && c <= 28) Claim_CatSwitch[c][1] = 1;
  }
  Claim_Yb().Def_Load();

  if (!PasswordPassed()) {
    // After a refused password the window is moved its own width to the left, out of view, before
    // the program is ended.
    move(-width(), y());
    unloaded_ = true;
    loading_ = false;
    Form_Unload();
    return;
  }
  DriveOptions();
  // The window opens on the EDI tab. No tab click is raised by this, so the indexes and the period
  // are brought up to date by the two calls after it; without them they would still describe the
  // tab that was current before.
  SSTab1->setCurrentIndex(3);
  AskIdx_SetTab();
  AskPeriod_Set();
  HandOver();
  loading_ = false;
}

// Gives the grids their columns, headings and selection modes from the layout files, with shapes
// set in code to go with them.
void frmAskInf::SetupGrids() {
  // Each grid's shown views lay out its rows once, at the end, not at every width and height set.
  std::vector<std::unique_ptr<Spread::Batch>> batches;
  for (Spread* g : ChoSpread_) batches.push_back(std::make_unique<Spread::Batch>(g));
  for (Spread* g : ChoHapSp_) batches.push_back(std::make_unique<Spread::Batch>(g));
  batches.push_back(std::make_unique<Spread::Batch>(SumPriceSpread_));
  batches.push_back(std::make_unique<Spread::Batch>(AskDisSpread_));
  for (int i = 0; i < 9; ++i) {
    Spread* g = ChoSpread_[i];
    // Grids 7 and 8 share the layouts of 5 and 6: grid 8 loads chosp6.ss2.
    const int layout = i == 7 ? 5 : i == 8 ? 6 : i;
    g->LoadFromFile(Path_Local(QStringLiteral("c:\\qel\\ss_tab\\chosp%1.ss2").arg(layout)));
    // The lists start without rows, whatever the layout file holds; the loaders append to them.
    g->SetMaxRows(0);
    AskList_Shape(*g, false);
    g->SetColWidth(8, 7.5);
    ChoList_Headings(*g);
  }
  // The printing list starts in extended selection; the others select a row per click.
  ChoSpread_[3]->SetOperationMode(Spread::OperationModeExtended);
  // Grids 4 to 8 get the same extended selection as grid 3, but only grid 3 can be switched by a
  // click on its heading.
  for (int i : {4, 5, 6, 7, 8}) ChoSpread_[i]->SetOperationMode(Spread::OperationModeExtended);
  SumPriceSpread_->LoadFromFile(Path_Local(QStringLiteral("c:\\qel\\ss_tab\\chosum.ss2")));
  SumPriceSpread_->SetMaxCols(29);
  // Column 6 becomes a combo in the rows below, so it has to exist.
  if (AskDisSpread_->MaxCols() < 6) AskDisSpread_->SetMaxCols(6);
  for (int r = 1; r <= AskDisSpread_->MaxRows(); ++r) {
    AskDisSpread_->SetRow(r);
    AskDisSpread_->SetCol(6);
    // Tabs separate the entries. The digit in front is not the position: "9.퇴원" is the seventh
    // entry.
    AskDisSpread_->SetTypeComboBoxList(
        QStringLiteral("0.기타\t1.계속\t2.이송\t3.회송\t4.사망\t5.기타\t9.퇴원"));
  }
  for (int i : {0, 3, 5, 7}) {
    Spread* h = ChoHapSp_[i];
    const bool laidOut = h->LoadFromFile(Path_Local(QStringLiteral("c:\\qel\\ss_tab\\ChoHapSp.ss2")));
    // Without the layout file the grid is shaped in code.
    if (!laidOut) AskHap_Shape(*h);
    if (App_Build == AppBuild::Qel_Ask && i != 0) {
      // the support row follows the layout's nine rows; the grid shaped without one has it as row 10
      const int row = laidOut ? h->MaxRows() + 1 : 10;
      h->SetMaxRows(row);
      h->SetText(row, 0, QStringLiteral("희귀질환지원금"));
      h->SetColWidth(0, 13);
      for (int r = 0; r <= row; ++r) h->SetRowHeight(r, 13.63);
    }
  }
  // The working-days grids: the doctor's working days in cell (2, 1), under titles of their own.
  for (Spread* g : SpCha_) {
    g->SetMaxCols(2);
    g->SetMaxRows(2);
    g->SetText(0, 1, QStringLiteral("구분"));
    g->SetText(0, 2, QStringLiteral("일수"));
    g->SetText(1, 1, QStringLiteral("진료일수"));
  }
  // Made once and kept for later calls.
  if (!RecordGrids) RecordGrids = std::make_unique<ClaimRecordGrids>();
}

// True when no claim password is set or the dialog accepted the entry. The two sides talk through
// shared values: Sel_Code takes the stored password to the dialog and Pw_Refused brings the answer
// back.
bool frmAskInf::PasswordPassed() {
  if (Setting_ClaimPassword().isEmpty()) return true;
  // The stored password is a hash (or an old clear value): the window checks it with Password_Check.
  Clear_Sel();
  Sel_Code = Setting_ClaimPassword();
  // Reset first, so that a refusal left from an earlier dialog does not count.
  Pw_Refused = false;
  FrmPassWord pw(this);
  Show_Modal(&pw);
  // Cleared again so that the stored password does not stay in a value other windows use.
  Sel_Code.clear();
  return !Pw_Refused;
}

// Shows the disk drive from the first letter of its setting. C to Z appears as a fixed label in
// place of the two option buttons; B checks the second button, and anything else, an empty setting
// included, the first. "f:" therefore shows "F:".
void frmAskInf::DriveOptions() {
  const QString d = Left(Setting_DiskDrive(), 1).toUpper();
  if (d >= QLatin1String("C") && d <= QLatin1String("Z")) {
    lbOption->setText(d + QLatin1Char(':'));
    lbOption->setVisible(true);
    lbOption->move(lbOption->x(), Option2->y());
    Option1->setVisible(false);
    Option2->setVisible(false);
  } else {
    lbOption->clear();
    lbOption->setVisible(false);
    (d == QLatin1String("B") ? Option2 : Option1)->setChecked(true);
  }
}

// Names the program of the other period: the current build passes kAsk200803Exe, the other one
// kAsk200712Exe. handedOver_ then keeps Form_Activate from showing its expiry message.
void frmAskInf::HandOver() {
  const bool current = App_Build == AppBuild::Qel_Ask;
  if (Period_HandOver(this, current, current ? kAsk200803Exe : kAsk200712Exe, QStringLiteral("청구 프로그램"))) handedOver_ = true;
}

// Ends the March 2008 build once its period is over. It runs at each activation of the window, so
// the flags stop it from repeating and from interfering with an end or hand-over already under
// way.
void frmAskInf::Form_Activate() {
  if (App_Build != AppBuild::Qel_Ask_200803 || ending_ || handedOver_ || unloaded_) return;
  // Dates written as yyyy-MM-dd sort as text in date order: "2008-04-01" itself is already too
  // late.
  if (Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) < QLatin1String("2008-04-01")) return;
  // Set before the message box, because closing the box activates this window again and would
  // bring a second message.
  ending_ = true;
  const QString crlf = QStringLiteral("\r\n");
  Msg_Box(Str_ReplaceAll(QStringLiteral("'2008년 3월 청구 프로그램' 을 실행하셨습니다.[][]2008년 3월 31일 까지만 한시적으로 "
                                        "사용하실 수 있으며[]이후에는 프로그램이 동작하지 않습니다.[][][]프로그램을 종료합니다."),
                         QStringLiteral("[]"), crlf),
          vbExclamation, QStringLiteral("주의하세요.."));
  App_End();
}

// The common way out, from closeEvent and from the early ends of Form_Load. The window record is
// removed and the update step run before App_End, which receives the exit code: 1 when the
// settings are missing.
void frmAskInf::Form_Unload(int code) {
  Kill_IfExists(kHwndAskFile);
  AutoUpdate_OnExit();
  App_End(code);
}

bool frmAskInf::event(QEvent* e) {
  if (e->type() == QEvent::WindowActivate) Form_Activate();
  return QWidget::event(e);
}

void frmAskInf::closeEvent(QCloseEvent* e) {
  // A start-up that ended early has already gone through Form_Unload; a close that reaches the
  // hidden window afterwards is only accepted.
  if (unloaded_ && !isVisible()) {
    e->accept();
    return;
  }
  // Set before Form_Unload so that an activation during the exit finds the window finished.
  unloaded_ = true;
  e->accept();
  Form_Unload();
}

void frmAskInf::keyPressEvent(QKeyEvent* e) {
  QWidget::keyPressEvent(e);
}

// --- tabs and period ----------------------------------------------------------------------------

void frmAskInf::AskIdx_SetTab() {
  // The tab number is stored for every tab, but tabs 4 and 5 have no controls in kTabs, so the
  // other indexes keep naming the last working tab.
  const int tab = SSTab1->currentIndex();
  AskIdx_Tab = int16_t(tab);
  if (tab < 0 || tab > 3) return;
  const TabIdx& x = kTabs[tab];
  AskIdx_Dept = int16_t(x.dept);
  AskIdx_Kind = int16_t(x.kind);
  AskIdx_Year = int16_t(x.year);
  AskIdx_Month = int16_t(x.month);
  AskIdx_Week = int16_t(x.week);
  AskIdx_Master = int16_t(x.master);
  AskIdx_Cha = int16_t(x.cha);
  AskIdx_List = int16_t(x.list);
  AskIdx_List2 = int16_t(x.list2);
  AskIdx_Hap = int16_t(x.hap);
}

// Works out the shared period and append values from the combos named by the AskIdx_ values. It
// runs on each choice and again at the start of a claim command, so a command sees what the combos
// show then.
void frmAskInf::AskPeriod_Set() {
  const int tab = SSTab1->currentIndex();
  // The stop tab leaves the period of the work in hand as it was.
  if (tab == 5) return;
  AskIdx_Tab = int16_t(tab);
  const QString week = CmbWeek[AskIdx_Week] ? CmbWeek[AskIdx_Week]->currentText() : QString();
  Ask_Week = Left(week, 1);
  const QString year = AskComBo(AskIdx_Year), month = AskComBo(AskIdx_Month);
  const QString claimMonth = Left(year, 4) + Left(month, 2);
  // Week "0", or no week yet, means the whole month. The end is day 31 whatever the month's
  // length: April 2008 gives 20080401 to 20080431, so the end need not be a real date.
  if (Ask_Week == QLatin1String("0") || Ask_Week.isEmpty()) {
    Ask_PeriodFrom = claimMonth + QStringLiteral("01");
    Ask_PeriodTo = claimMonth + QStringLiteral("31");
  } else {
    // The week entry holds its first day in characters 6 and 7 and its last day in 9 and 10,
    // counted from 1.
    Ask_PeriodFrom = claimMonth + Mid(week, 6, 2);
    Ask_PeriodTo = claimMonth + Mid(week, 9, 2);
  }
  QComboBox* governing = AskIdx_Tab >= 0 && AskIdx_Tab < 4 ? CmbMaster[AskIdx_Tab] : nullptr;
  // Append_Filter outlives this call only while the additional claim is chosen; the four flags on
  // the next line are cleared at every call.
  if (!governing || governing->currentIndex() != 2) Append_Filter = false;
  Append_Partial = Append_Select = Append_NoList = Append_SelectRun = false;
  Ask_ClaimType = int16_t(std::max(0, CmbMaster[AskIdx_Master]->currentIndex()));
  if (Ask_ClaimType == 2 && AskIdx_Tab >= 0 && AskIdx_Tab < 4) {
    // Entry 0 (전체추가) sets nothing here; 1 and 2 both switch the filter on and differ in the flag
    // beside it.
    const int mode = CmbAppend[AskIdx_Tab]->currentIndex();
    if (mode == 1) Append_Filter = Append_Partial = true;
    if (mode == 2) Append_Filter = Append_Select = true;
  }
  // "2008년" and "04월" give "0804" here and "200804" for Ask_PeriodMonth.
  Ask_PeriodYymm = Mid(year, 3, 2) + Left(month, 2);
  Ask_PeriodMonth = claimMonth;
}

// The last two tabs act as buttons. Tab 4 closes the window, which ends the program through
// closeEvent; tab 5 clears the shared run flag and leaves the period untouched, since
// AskPeriod_Set returns at once for it.
void frmAskInf::SSTab1_Click(int tab) {
  if (tab == 4) {
    close();
    return;
  }
  if (tab == 5) Ask_Running = false;
  AskIdx_SetTab();
  AskPeriod_Set();
}

// A new year or month changes the weeks, so the tab's week combo is filled before the period is
// read from it. Department and kind only need the period step.
void frmAskInf::AskComBo_Click(int index) {
  static const int yearMonth[] = {2, 3, 6, 7, 10, 11, 14, 15};
  if (std::find(std::begin(yearMonth), std::end(yearMonth), index) != std::end(yearMonth)) {
    // Each tab owns four consecutive combos, so 14 / 4 = 3 is the EDI tab.
    const int tab = index / 4;
    const TabIdx& x = kTabs[tab];
    Fill_WeekCombo(Left(AskComBo(x.year), 4), Left(AskComBo(x.month), 2), CmbWeek[x.week]);
  }
  AskPeriod_Set();
}

void frmAskInf::CmbMaster_Click(int n) {
  const int type = CmbMaster[n]->currentIndex();
  // The append modes apply to the additional claim alone, which is entry 2.
  CmbAppend[n]->setEnabled(type == 2);
  if (n == 1 && chkGongje_) chkGongje_->setVisible(type == 0);
  if (n == 2 || n == 3) {
    QPushButton* run = MastCom[n == 2 ? 12 : 18];
    // Skips the number and its dot: characters 3 to 6 of "2.보완청구" are "보완청구".
    run->setText(type == 0 ? QStringLiteral("일반청구") : Mid(CmbMaster[n]->currentText(), 3, 4));
  }
}

// Sets the flags for the moment of the choice and opens the selection button for entry 2 only.
// AskPeriod_Set works them out again from the same combo when a command starts.
void frmAskInf::CmbAppend_Click(int n) {
  switch (CmbAppend[n]->currentIndex()) {
    case 0:
      Append_Filter = false;
      CmdAppend[n]->setEnabled(false);
      break;
    case 1:
      Append_Filter = true;
      CmdAppend[n]->setEnabled(false);
      break;
    case 2:
      Append_Select = true;
      CmdAppend[n]->setEnabled(true);
      break;
    default: break;
  }
}

void frmAskInf::CmdAppend_Click(int) {
  FrmAppend dialog(this);
  Show_Modal(&dialog);
}

// While the box is checked, the fourteen print buttons are disabled; Open, element 17, stays
// usable.
void frmAskInf::chkGongje_Click() {
  const bool on = chkGongje();
  for (int i = 1; i <= 14; ++i) AskCom[i]->setEnabled(!on);
}

// Either change of the box empties the printing list, so no rows opened under the other setting
// stay in it.
void frmAskInf::MCheck_Click() {
  ChoList_Clear(*ChoSpread_[3]);
  ChoSpread_[3]->SetMaxRows(0);
}

// --- list interactions --------------------------------------------------------------------------

void frmAskInf::ChoSpread_DblClick(int index, int, int row) {
  // Row 0 is the heading, which ChoSpread_Click handles.
  if (row <= 0) return;
  Spread* g = ChoSpread_[index];
  if (index == 3 || index == 5 || index == 7) {
    // A double click on a row outside the selection moves that row.
    if (!ChoList_IsSelected(*g, row)) {
      // Dropping the old selection leaves just this row for ChoList_MoveSel, which would otherwise
      // take the selected rows too.
      g->SetActiveCell(row, g->ActiveCol());
      g->ClearSelection();
    }
    // The right list of a tab has the number after its left list: 3 to 4, 5 to 6, 7 to 8.
    ChoList_MoveSel(*this, index, index + 1);
    Spread* to = ChoSpread_[index + 1];
    // The last row becomes the active one, so the right list follows what was added.
    to->SetActiveCell(to->MaxRows(), 3);
  } else if (index == 4 || index == 6 || index == 8) {
    if (row > g->MaxRows()) return;
    g->DeleteRows(row, 1);
    // The row count is lowered along with the deletion, so that the list gets shorter by the
    // removed row.
    g->SetMaxRows(g->MaxRows() - 1);
  }
}

// Clicks on the heading row only. On grid 3 they switch between extended and normal selection; on
// grids 6 and 8 they offer to number the rows again, with No as the default answer.
void frmAskInf::ChoSpread_Click(int index, int, int row) {
  if (row != 0) return;
  Spread* g = ChoSpread_[index];
  if (index == 3) {
    g->SetOperationMode(g->OperationMode() == Spread::OperationModeExtended ? Spread::OperationModeNormal
                                                                             : Spread::OperationModeExtended);
  } else if ((index == 6 || index == 8) && g->MaxRows() > 0) {
    if (Msg_Box(QStringLiteral("일련번호를 재작성 하시겠습니까?"), vbYesNo + vbDefaultButton2 + vbQuestion,
                QStringLiteral("확인")) == vbYes)
      ChoList_Renumber(*g);
  }
}

void frmAskInf::ChoSpread_ButtonClicked(int index, int col, int row) {
  // Marks count only in grid 3 and only in normal mode. They are the start and end marks in
  // columns 1 and 2, which Ask_PrintSelect reads for button 11.
  if (index != 3 || ChoSpread_[3]->OperationMode() != Spread::OperationModeNormal) return;
  ChoList_MarkOnly(*ChoSpread_[3], col, row);
}

// A right click on the heading opens the print menu of that list; on a row it opens the name
// search and remembers the grid, since Return in the search field has to know which list to look
// through.
void frmAskInf::ChoSpread_RightClick(int index, int row, int clickType) {
  if (clickType != 0) return;
  if (row <= 0) {
    ChoList_PrintMenu(*this, index);
    return;
  }
  PerSer_Panel->show();
  Search_Grid = int16_t(index);
  Text1->setFocus();
  // Comes after setFocus, because Text1_GotFocus moves the cursor and would drop a selection made
  // earlier.
  Text1->selectAll();
}

void frmAskInf::Text1_GotFocus() { Text1->setCursorPosition(int(Trim(Text1->text()).size())); }

// Escape hides the panel. Return looks for the name, passing the grid's active row to the search;
// 0 means not found, and the panel then stays open with its text for another try.
void frmAskInf::Text1_KeyDown(int keyCode) {
  if (keyCode == vbKeyEscape) {
    PerSer_Panel->hide();
    return;
  }
  if (keyCode != vbKeyReturn) return;
  Spread* g = ChoSpread(Search_Grid);
  if (!g) return;
  const int hit = ChoList_FindName(*g, Text1->text(), g->ActiveRow());
  if (hit == 0) return;
  // The row found becomes the active row, which the next search is given in turn.
  g->SetActiveCell(hit, AskCol::Name);
  if (ChoSpreadView[Search_Grid]) ChoSpreadView[Search_Grid]->setFocus();
  PerSer_Panel->hide();
}

void frmAskInf::Command1_Click() { PerSer_Panel->hide(); }

// Only Escape and Return are consumed, so they do not travel on to the window; other keys and the
// focus event reach the field as usual.
bool frmAskInf::eventFilter(QObject* watched, QEvent* e) {
  if (watched == Text1) {
    if (e->type() == QEvent::FocusIn) Text1_GotFocus();
    if (e->type() == QEvent::KeyPress) {
      const int key = Vb_KeyCode(static_cast<QKeyEvent*>(e));
      if (key == vbKeyEscape || key == vbKeyReturn) {
        Text1_KeyDown(key);
        return true;
      }
    }
  }
  return QWidget::eventFilter(watched, e);
}

}  // namespace qel
