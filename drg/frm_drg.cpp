/*
 * Builds and runs the DRG claim window: the stay list on the left, the current stay and the claim
 * summary as two pages on the right. Menu commands other than exit, tool buttons and list clicks
 * go through Run with a function of Drg_Hooks, so DrgProgram_Hooks must have installed them before
 * the first command. The constructor only creates widgets and connections; Form_Load then fills
 * the combos, reads the settings, checks the databases, asks for the password and opens the relay
 * socket. The claim year and month are taken from the combo texts wherever they are needed.
 * Closing the window ends the whole program through Form_Unload.
 */
#include "drg/frm_drg.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QShortcut>
#include <QNetworkDatagram>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QToolButton>
#include <QUdpSocket>
#include <QVBoxLayout>

#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/choice_dialogs.h"
#include "core/frm_about.h"
#include "core/frm_password.h"
#include "core/hook_table.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_load.h"
#include "drg/drg_master.h"
#include "drg/drg_setup.h"
#include "drg/frm_file.h"
#include "drg/frm_money.h"
#include "desk/card/frm_card.h"
#include "reception/card_nhic_handover.h"
#include "drg/frm_option.h"
#include "reception/relay_reply.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Window sizes are given in twips (15 to a pixel).
int DrgTw(int twips) { return twips / 15; }

// The view becomes the grid's parent, so a grid created without a parent is deleted together with
// its view and needs no delete of its own.
SpreadView* DrgGridView(Spread* grid, QWidget* parent) {
  auto* v = new SpreadView(grid, parent);
  grid->setParent(v);
  return v;
}

// A two-column grid: column 1 the label or code, column 2 the value or name.
Spread* DrgPairGrid(int rows, const QStringList& labels, const QStringList& headings = {}) {
  // Labels go down column 1 from row 1 and headings along title row 0. Labels beyond the number of
  // rows are dropped, so the row count decides the size of the sheet.
  auto* g = new Spread(rows, 2);
  for (int r = 0; r < labels.size() && r < rows; ++r) g->SetText(r + 1, 1, labels[r]);
  for (int c = 0; c < headings.size(); ++c) g->SetText(0, c + 1, headings[c]);
  // a label and value sheet reads without a title row
  if (headings.isEmpty()) g->SetRowHidden(0, true);
  return g;
}

// Titles of the stay list: the master line's fields and the working columns by what they hold; a
// column that nothing fills is titled blank.
void DrgList_Titles(Spread& g) {
  // The position in this table is the column number: entry 0 titles column 1. Inserting an entry
  // shifts each title after it away from the data of its column.
  static const char* const kHeads[] = {
      "구분",       "성명",         "요양기관번호", "명세서번호",   "진료형태",   "보험자종별", "보험자기호",
      "보험증번호", "피보험자",     "수진자",       "주민등록번호", "청구구분",   "접수번호",   "명세서번호",
      "사유코드"};
  // Blank titles are written first over the whole width, so that a column not named below keeps a
  // blank head.
  for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(0, c, QStringLiteral(" "));
  for (int c = 1; c <= 15; ++c) g.SetText(0, c, QString::fromUtf8(kHeads[c - 1]));
  const auto numbered = [&g](int first, int count, const QString& head) {
    for (int k = 1; k <= count; ++k) g.SetText(0, first + k - 1, head + QString::number(k));
  };
  // The numbered groups join without a gap: 16 to 25, 26 to 35, 36 to 40, 41 to 45 and 46 to 50,
  // so the tail table can start at column 51.
  numbered(16, 10, QStringLiteral("상병"));
  numbered(26, 10, QStringLiteral("처치수술"));
  numbered(36, 5, QStringLiteral("검사"));
  numbered(41, 5, QStringLiteral("영상"));
  numbered(46, 5, QStringLiteral("접근법"));
  static const char* const kTail[] = {"입원경로", "수술여부",   "진료과목",   "상해외인기호", "특정기호1",   "입원일자",
                                      "입원일수", "당월진료기간", "진료결과", "총진료비",     "본인부담",    "청구액",
                                      "DRG번호",  "행위별총진료비", "병록번호", "참조",       "특정기호2",   "비급여총액",
                                      "진료비총액", "보훈청구액", "MRI 재료소계", "MRI 행위소계", "MRI 총액", "MRI 본인부담",
                                      "MRI 청구액", " ",          "식대A",      "식대B",        "식대C"};
  // The 29 tail titles fill columns 51 to 79; "DRG번호", entry 12, lands on column 63. The blank
  // entry holds column 76 open so that the three meal titles after it fall on 77 to 79.
  for (int i = 0; i < int(std::size(kTail)); ++i) g.SetText(0, 51 + i, QString::fromUtf8(kTail[i]));
  numbered(101, 20, QStringLiteral("비급여"));
  g.SetText(0, 121, QStringLiteral("식대D"));
  g.SetText(0, 122, QStringLiteral("내원구분"));
  g.SetText(0, 123, QStringLiteral("지원금"));
  g.SetText(0, 200, QStringLiteral("행번호"));
  Grid_WidenToTitles(g, 1, g.MaxCols());
}

const QString kDrgEdiBin = QStringLiteral("c:\\ktedi\\ui\\bin");

}  // namespace

// The mark is hidden by painting the inactive highlight in the plain base and text colours, which
// makes the current cell look like its neighbours. Switching off takes the colours from the
// application's palette, not from the view's own, since that one may already have been changed by
// an earlier call.
void DrgGrid_FocusShow(SpreadView* view, bool on) {
  if (!view) return;
  // on: the current cell is marked only while the grid has the focus
  const QPalette app = QApplication::palette(view);
  QPalette p = view->palette();
  p.setColor(QPalette::Inactive, QPalette::Highlight,
             on ? app.color(QPalette::Inactive, QPalette::Base) : app.color(QPalette::Inactive, QPalette::Highlight));
  p.setColor(QPalette::Inactive, QPalette::HighlightedText,
             on ? app.color(QPalette::Inactive, QPalette::Text) : app.color(QPalette::Inactive, QPalette::HighlightedText));
  view->setPalette(p);
}

// Ties each command to its work on the window that is passed in. The number given to ClaimPrepare
// is the position of the command's tool button: 0 open, 1 save, 2 copy, 3 EDI, 4 receipt, 5
// options. When ClaimPrepare returns false the command stops before it has done anything here.
HookTable DrgProgram_Hooks() {
  HookTable t;
  DrgHooks& h = Drg_Hooks;
  t.Install("Drg_Hooks.Open", h.Open, [](FrmDRG* w) {
    if (!w->ClaimPrepare(0)) return;
    // What belongs to the list before is dropped before the new one is read, and only after
    // ClaimPrepare agreed; a refused open leaves list and current stay as they were.
    Drg_MasterOpened.clear();
    // a stay of the list before is no stay of the new one
    Drg_CurRow = 0;
    w->SpDef_Clear();
    // With "기존파일" ticked, the list is emptied and filled from the text alone, and the summary is
    // then totalled. Otherwise the database is read first and the text after it, in mode 1.
    if (w->ChkFind->isChecked()) {
      w->SpList->SetMaxRows(0);
      w->ReadFromText(0);
      w->SumHead();
    } else {
      w->ReadFromDb();
      w->ReadFromText(1);
    }
    // Ordering comes last because both branches have to have added their rows by then.
    w->ListOrder();
    Msg_Box(QStringLiteral("완료"), vbExclamation, QStringLiteral("Loading 완료"));
  });
  t.Install("Drg_Hooks.Options", h.Options, [](FrmDRG* w) {
    if (!w->ClaimPrepare(5)) return;
    FrmOption option(w);
    Show_Modal(&option);
  });
  // A hook takes only the window, so the clicked cell travels in ListClickCol and ListClickRow,
  // which the list's click handler sets just before running this.
  t.Install("Drg_Hooks.RowChosen", h.RowChosen, [](FrmDRG* w) { w->SpList_Click(w->ListClickCol, w->ListClickRow); });
  t.Install("Drg_Hooks.ReDrg", h.ReDrg, [](FrmDRG* w) { w->CmdReDRG_Click(); });
  t.Install("Drg_Hooks.Complete", h.Complete, [](FrmDRG* w) { w->CmdComplete_Click(); });
  t.Install("Drg_Hooks.Auto", h.Auto, [](FrmDRG* w) { w->CmdAuto_Click(); });
  t.Install("Drg_Hooks.Cancel", h.Cancel, [](FrmDRG* w) { w->CmdDelete_Click(); });
  t.Install("Drg_Hooks.SaveAs", h.SaveAs, [](FrmDRG* w) { w->SaveasFile(); });
  t.Install("Drg_Hooks.Save", h.Save, [](FrmDRG* w) {
    if (w->ClaimPrepare(1)) w->SaveCommand();
  });
  t.Install("Drg_Hooks.Copy", h.Copy, [](FrmDRG* w) {
    if (!w->ClaimPrepare(2)) return;
    FrmFile file(w, w);  // a fresh window every time
    Show_Modal(&file);
  });
  t.Install("Drg_Hooks.Edi", h.Edi, [](FrmDRG* w) {
    if (w->ClaimPrepare(3)) w->StartEdiClient();
  });
  t.Install("Drg_Hooks.HeadPrint", h.HeadPrint, [](FrmDRG* w) { w->CmdHeadPrint_Click(); });
  // the bill window's card step shows the desk's card window
  FrmCard_Install();
  t.Installed("frmCard_Show", frmCard_Show);
  t.Install("Drg_Hooks.Receipt", h.Receipt, [](FrmDRG* w) {
    if (!w->ClaimPrepare(4)) return;
    FrmMoney money(w, w);  // a fresh window every time
    Show_Modal(&money);
  });
  // No function is installed here on purpose; the entry records why this hook stays empty.
  t.Unset("DrgMaster_FileDialog", DrgMaster_FileDialog,
          QStringLiteral("a test's stand-in for the master files' file dialog; unset, the dialog shows"));
  return t;
}

FrmDRG::FrmDRG(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("FrmDRG"));
  setWindowTitle(QStringLiteral("DRG 청구"));
  setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                 Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
  // 15270 by 10530 twips give 1018 by 702 pixels.
  setFixedSize(DrgTw(15270), DrgTw(10530));
  BuildMenus();

  auto* central = new QWidget(this);
  setCentralWidget(central);
  auto* outer = new QVBoxLayout(central);
  outer->setContentsMargins(4, 2, 4, 4);
  outer->setSpacing(3);
  auto* top = new QWidget(central);
  BuildTopBar(top);
  outer->addWidget(top);

  auto* body = new QHBoxLayout;
  outer->addLayout(body, 1);
  auto* left = new QVBoxLayout;
  auto* find = new QHBoxLayout;
  LblFindList = new QLabel(QStringLiteral("이름색인 :"), central);
  TxtFindList = new QLineEdit(central);
  TxtFindList->setObjectName(QStringLiteral("TxtFindList"));
  find->addWidget(LblFindList);
  find->addWidget(TxtFindList, 1);
  SpList = new Spread(0, DrgList_Cols);
  SpList->setObjectName(QStringLiteral("SpList"));
  DrgList_Titles(*SpList);
  SpListView = DrgGridView(SpList, central);
  left->addWidget(SpListView, 1);
  left->addLayout(find);
  body->addLayout(left, 4);
  auto* right = new QWidget(central);
  // BuildPages creates the SpSelect grids and CmdHeadPrint, so it must run before the connections
  // and event filters at the end of the constructor use them.
  BuildPages(right);
  body->addWidget(right, 5);

  // Hidden work grids.
  const auto work = [this](int rows, int cols, const char* name) {
    // These grids get no view, so the window itself is their parent and deletes them.
    auto* g = new Spread(rows, cols, this);
    g->setObjectName(QString::fromLatin1(name));
    return g;
  };
  SpAsk = work(0, 10, "SpAsk");
  Sptmp = work(1, 100, "Sptmp");
  SpPrint = work(0, 10, "SpPrint");
  SpPrint060 = work(0, 10, "SpPrint060");
  SpPrint061 = work(0, 10, "SpPrint061");
  SpPrint062 = work(0, 10, "SpPrint062");
  vaSpread2 = work(0, 10, "vaSpread2");
  // This grid is created in each build but Qel_RER3_200803; code that uses it has to make the same
  // distinction.
  if (App_Build != AppBuild::Qel_RER3_200803) SpPrint066 = work(0, 10, "SpPrint066");
  tmpEdiMemo = work(0, 7, "tmpEdiMemo");
  EdiMemo = work(0, 7, "EdiMemo");
  const QStringList memoHeads{"발생단위구분", "줄번호", "특정내역구분", "특정내역", "seq", "List 번호", "일련번호"};
  for (Spread* g : {tmpEdiMemo, EdiMemo})
    for (int c = 0; c < memoHeads.size(); ++c) g->SetText(0, c + 1, memoHeads[c]);
  Winsock1 = new QUdpSocket(this);

  // Row 0, the title row, passes this test, so the RowChosen hook is also run for a click on a
  // title. The cell has to be stored before the hook runs, as the hook reads it back from the
  // window.
  connect(SpList, &Spread::Click, this, [this](int col, int row) {
    if (row < 0 || row > SpList->MaxRows()) return;
    ListClickCol = col;
    ListClickRow = row;
    Run(Drg_Hooks.RowChosen);
  });
  for (int i = 0; i < 5; ++i) {
    connect(SpSelect[size_t(i)], &Spread::KeyDown, this, [this, i](int& key, int shift) { SpSelect_KeyDown(i, key, shift); });
    connect(SpSelect[size_t(i)], &Spread::RightClick, this,
            [this, i](int type, int col, int row, int, int) { SpSelect_RightClick(i, type, col, row); });
  }
  // The filter is set only on these two widgets, and eventFilter tells them apart by pointer; a
  // further widget needs both an entry here and a branch there.
  TxtFindList->installEventFilter(this);
  CmdHeadPrint->installEventFilter(this);
  connect(Winsock1, &QUdpSocket::readyRead, this, [this] { Winsock1_DataArrival(); });
  // Ctrl+I anywhere in the window: the About window
  auto* about = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_I), this);
  about->setContext(Qt::WindowShortcut);
  connect(about, &QShortcut::activated, this, [this] {
    FrmAbout a(this);
    a.frmx = this;
    Show_Modal(&a);
  });
}

// The endpoint function holds a pointer to this window. It is taken back before the window goes,
// but only when this window installed it, so that an endpoint set by someone else survives.
FrmDRG::~FrmDRG() {
  if (relayOwned_) Relay_Endpoint = nullptr;
}

void FrmDRG::BuildMenus() {
  QMenu* file = menuBar()->addMenu(QStringLiteral("파일"));
  mFileOpen = file->addAction(QStringLiteral("열기"));
  mFileSave = file->addAction(QStringLiteral("저장"));
  mFileSaveas = file->addAction(QStringLiteral("다른 이름으로 저장..."));
  file->addSeparator();
  mFileExit = file->addAction(QStringLiteral("종료"));
  QMenu* exec = menuBar()->addMenu(QStringLiteral("실행"));
  mExecCopy = exec->addAction(QStringLiteral("파일복사..."));
  mExecEdi = exec->addAction(QStringLiteral("DRG EDI..."));
  exec->addSeparator();
  mExecPrint = exec->addAction(QStringLiteral("영수증출력..."));
  QMenu* option = menuBar()->addMenu(QStringLiteral("설정"));
  mOptionDRG = option->addAction(QStringLiteral("DRG분류"));
  // Each handler reads the hook at the time of the click, not when the menu is built, so hooks may
  // be installed after the window was created. Menu entry and tool button share one hook and
  // therefore behave alike.
  connect(mFileOpen, &QAction::triggered, this, [this] { Run(Drg_Hooks.Open); });
  connect(mFileSave, &QAction::triggered, this, [this] { Run(Drg_Hooks.Save); });
  connect(mFileSaveas, &QAction::triggered, this, [this] { Run(Drg_Hooks.SaveAs); });
  connect(mFileExit, &QAction::triggered, this, [this] { Form_Unload(); });
  connect(mExecCopy, &QAction::triggered, this, [this] { Run(Drg_Hooks.Copy); });
  connect(mExecEdi, &QAction::triggered, this, [this] { Run(Drg_Hooks.Edi); });
  connect(mExecPrint, &QAction::triggered, this, [this] { Run(Drg_Hooks.Receipt); });
  connect(mOptionDRG, &QAction::triggered, this, [this] { Run(Drg_Hooks.Options); });
}

void FrmDRG::BuildTopBar(QWidget* top) {
  auto* bar = new QHBoxLayout(top);
  bar->setContentsMargins(0, 0, 0, 0);
  // The combo's index, not its place on the bar, is its meaning for the rest of the window: 0
  // year, 1 month, 2 claim kind, 3 file kind, 4 insurer. The insurer is merely shown third.
  static const char* names[5] = {"CmbFind0", "CmbFind1", "CmbFind2", "CmbFind3", "CmbFind4"};
  for (int i = 0; i < 5; ++i) {
    CmbFind[size_t(i)] = new QComboBox(top);
    CmbFind[size_t(i)]->setObjectName(QString::fromLatin1(names[i]));
  }
  // left to right: year, month, insurer, claim kind, file kind
  for (int i : {0, 1, 4, 2, 3}) bar->addWidget(CmbFind[size_t(i)]);
  ChkFind = new QCheckBox(QStringLiteral("기존파일"), top);
  bar->addWidget(ChkFind);
  static const char* tips[7] = {"열기", "저장", "복사", "EDI", "영수증", "설정", "청구화면보기"};
  for (int i = 0; i < 7; ++i) {
    auto* b = new QToolButton(top);
    b->setObjectName(QStringLiteral("CmdTool%1").arg(i));
    b->setText(QString::fromUtf8(tips[i]));
    b->setToolTip(QString::fromUtf8(tips[i]));
    CmdTool[size_t(i)] = b;
    bar->addWidget(b);
  }
  // The order must follow the captions above, as button i runs entry i. Pointers to the hooks are
  // kept rather than copies, so a hook installed later is the one that runs. The seventh button
  // has no entry.
  const std::function<void(FrmDRG*)>* commands[6] = {&Drg_Hooks.Open, &Drg_Hooks.Save,    &Drg_Hooks.Copy,
                                                     &Drg_Hooks.Edi,  &Drg_Hooks.Receipt, &Drg_Hooks.Options};
  for (int i = 0; i < 6; ++i)
    connect(CmdTool[size_t(i)], &QToolButton::clicked, this, [this, hook = commands[i]] { Run(*hook); });
  PnlProgress = new QLabel(top);
  PnlProgress->setObjectName(QStringLiteral("PnlProgress"));
  PnlProgress->setFrameShape(QFrame::Panel);
  PnlProgress->setFrameShadow(QFrame::Sunken);
  bar->addWidget(PnlProgress, 1);
}

void FrmDRG::BuildPages(QWidget* right) {
  const bool current = App_Build != AppBuild::Qel_RER3_200803;
  auto* col = new QVBoxLayout(right);
  col->setContentsMargins(0, 0, 0, 0);
  auto* selectors = new QHBoxLayout;
  static const char* captions[2] = {"명세서내역", "청구서내역"};
  for (int i = 0; i < 2; ++i) {
    PnlSelect[size_t(i)] = new QPushButton(QString::fromUtf8(captions[i]), right);
    PnlSelect[size_t(i)]->setCheckable(true);
    selectors->addWidget(PnlSelect[size_t(i)]);
    // A click on a checkable button toggles it by itself, so ShowPage sets both states again;
    // pressing the selector of the page already shown leaves it pressed.
    connect(PnlSelect[size_t(i)], &QPushButton::clicked, this, [this, i] { ShowPage(i); });
  }
  col->addLayout(selectors);

  // Page 0: the current stay.
  auto* page0 = new QWidget(right);
  PnlBorder[0] = page0;
  auto* g = new QGridLayout(page0);
  g->setContentsMargins(0, 0, 0, 0);
  for (int i = 0; i < 4; ++i) {
    const QStringList labels = DrgBody_Labels(i, current);
    // Rows come from DrgBody_Columns and labels from DrgBody_Labels, both asked for the same sheet
    // and build. The two lists must keep the same order, or a label would stand beside another
    // column's value.
    SpBody[size_t(i)] = DrgPairGrid(int(DrgBody_Columns(i, current).size()), labels);
    SpBody[size_t(i)]->setObjectName(QStringLiteral("SpBody%1").arg(i));
    SpBodyView[size_t(i)] = DrgGridView(SpBody[size_t(i)], page0);
    SpBody[size_t(i)]->SetColWidth(1, 16);  // "DRG점수당단가" whole
    SpBody[size_t(i)]->SetColWidth(2, 14);
  }
  for (int i = 0; i < 5; ++i) {
    SpSelect[size_t(i)] = DrgPairGrid(int(DrgSelect_Columns(i).size()), {}, DrgSelect_Headings(i));
    SpSelect[size_t(i)]->setObjectName(QStringLiteral("SpSelect%1").arg(i));
    SpSelectView[size_t(i)] = DrgGridView(SpSelect[size_t(i)], page0);
    SpSelect[size_t(i)]->SetColWidth(1, 7);
    SpSelect[size_t(i)]->SetColWidth(2, 22);
  }
  CmdReDRG = new QPushButton(QStringLiteral("DRG계산"), page0);
  CmdComplete = new QPushButton(QStringLiteral("분류완료"), page0);
  CmdAuto = new QPushButton(QStringLiteral("자동분류"), page0);
  CmdDelete = new QPushButton(QStringLiteral("분류취소"), page0);
  connect(CmdReDRG, &QPushButton::clicked, this, [this] { Run(Drg_Hooks.ReDrg); });
  connect(CmdComplete, &QPushButton::clicked, this, [this] { Run(Drg_Hooks.Complete); });
  connect(CmdAuto, &QPushButton::clicked, this, [this] { Run(Drg_Hooks.Auto); });
  connect(CmdDelete, &QPushButton::clicked, this, [this] { Run(Drg_Hooks.Cancel); });
  PnlText = new QLabel(page0);
  PnlText->setFrameShape(QFrame::Panel);
  PnlText->setWordWrap(true);
  auto* legend = new QLabel(QStringLiteral("B:양측, S:소절개(4Cm이내), L:복강경이용"), page0);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {CmdReDRG, CmdComplete, CmdAuto, CmdDelete}) buttons->addWidget(b);
  // The first sheet spans four layout rows, level with the other three sheets and the button row
  // in the second column.
  g->addWidget(SpBodyView[0], 0, 0, 4, 1);
  g->addWidget(SpBodyView[1], 0, 1);
  g->addWidget(SpBodyView[2], 1, 1);
  g->addWidget(SpBodyView[3], 2, 1);
  g->addLayout(buttons, 3, 1);
  g->addWidget(SpSelectView[0], 4, 0);
  g->addWidget(SpSelectView[1], 4, 1);
  g->addWidget(SpSelectView[2], 5, 0);
  g->addWidget(SpSelectView[3], 5, 1);
  g->addWidget(SpSelectView[4], 6, 0);
  g->addWidget(legend, 7, 0);
  g->addWidget(PnlText, 6, 1, 2, 1);
  if (current) {
    // The label exists only in this branch, which is why Form_Load tests the pointer before using
    // it.
    Label_Pergb = new QLabel(QStringLiteral("[차상위본인부담 경감대상자]"), page0);
    g->addWidget(Label_Pergb, 8, 1);
  }
  g->setRowStretch(0, 3);
  g->setRowStretch(4, 2);
  col->addWidget(page0, 1);

  // Page 1: the claim summary.
  auto* page1 = new QWidget(right);
  PnlBorder[1] = page1;
  auto* v1 = new QVBoxLayout(page1);
  v1->setContentsMargins(0, 0, 0, 0);
  SpHead = new Spread(20, 3);
  SpHead->setObjectName(QStringLiteral("SpHead"));
  SpHead->SetRowHidden(0, true);
  SpHeadView = DrgGridView(SpHead, page1);
  CmdHeadPrint = new QPushButton(QStringLiteral("청구서출력"), page1);
  connect(CmdHeadPrint, &QPushButton::clicked, this, [this] { Run(Drg_Hooks.HeadPrint); });
  PicBarCode = new QLabel(page1);
  PicBarCode->hide();
  v1->addWidget(SpHeadView, 1);
  v1->addWidget(CmdHeadPrint, 0, Qt::AlignRight);
  col->addWidget(page1, 1);
  // Both pages and both selectors must exist by now, since ShowPage touches all four.
  ShowPage(0);
}

void FrmDRG::ShowPage(int page) {
  // the chosen selector stays pressed (inset), the other raised
  for (int i = 0; i < 2; ++i) {
    PnlBorder[size_t(i)]->setVisible(i == page);
    PnlSelect[size_t(i)]->setChecked(i == page);
  }
}

// The hook must be installed: calling an empty std::function throws std::bad_function_call.
void FrmDRG::Run(const std::function<void(FrmDRG*)>& hook) { hook(this); }

// These readers cut the leading characters from the combo text: "2008년" gives "2008", "03월" gives
// "03" and "0.일반청구" gives "0". The texts filled in by FillCombos must keep that shape. File kind
// and insurer go by index instead, so there the order of the entries counts.
QString FrmDRG::ClaimYear() const { return Left(CmbFind[0]->currentText(), 4); }
QString FrmDRG::ClaimMonth() const { return Left(CmbFind[1]->currentText(), 2); }
QString FrmDRG::ClaimKind() const { return Left(CmbFind[2]->currentText(), 1); }
int FrmDRG::FileKind() const { return CmbFind[3]->currentIndex(); }
int FrmDRG::Insurer() const { return CmbFind[4]->currentIndex(); }

void FrmDRG::FillCombos() {
  const QDate today = Clock_Today();
  // Emptying first lets the combos be filled again without doubling their entries.
  for (QComboBox* c : CmbFind) c->clear();
  // The list runs from ten years back to ten ahead, 21 entries, so index 10 is the current year:
  // in 2008 it holds 1998 to 2018 with 2008 chosen.
  for (int y = today.year() - 10; y <= today.year() + 10; ++y) CmbFind[0]->addItem(QStringLiteral("%1년").arg(y));
  CmbFind[0]->setCurrentIndex(10);
  // The zero in front keeps the month two digits wide; year and month can then be joined to yyyymm
  // text and compared as text.
  for (int m = 1; m <= 12; ++m) CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  CmbFind[1]->setCurrentIndex(today.month() - 1);
  CmbFind[2]->addItems({QStringLiteral("0.일반청구"), QStringLiteral("1.보완청구")});
  CmbFind[2]->setCurrentIndex(0);
  CmbFind[3]->addItems({QStringLiteral("0.디스켓청구"), QStringLiteral("1.EDI청구")});
  CmbFind[3]->setCurrentIndex(1);
  CmbFind[4]->addItems({QStringLiteral("0.건강보험"), QStringLiteral("1.보훈국비")});
  CmbFind[4]->setCurrentIndex(0);
}

void FrmDRG::EdiButtonState() {
  // The button is enabled only when both the client's folder and its trui.exe are found.
  const bool client = File_Exists(kDrgEdiBin) && File_Exists(kDrgEdiBin + QStringLiteral("\\trui.exe"));
  CmdTool[3]->setEnabled(client);
}

// The order of the steps matters: the combos are filled before ReadSetup, which asks them for the
// claim year and month, and the password and the cash receipt switch come after it because they
// are settings.
void FrmDRG::Form_Load() {
  const bool current = App_Build != AppBuild::Qel_RER3_200803;
  CmdTool[6]->hide();  // the claim view has no command
  Form_CenterScreen(this);
  DrgIni_Read();
  FillCombos();
  if (current && Label_Pergb) Label_Pergb->clear();
  TxtFindList->clear();
  SpList->SetMaxRows(0);
  SpList->SetMaxCols(DrgList_Cols);
  EdiButtonState();
  for (SpreadView* v : {SpBodyView[0], SpBodyView[1], SpBodyView[2], SpHeadView}) DrgGrid_FocusShow(v, true);
  for (SpreadView* v : SpSelectView) DrgGrid_FocusShow(v, true);

  // The program needs both databases; without them it ends before its window shows.
  const bool setupRead = ReadSetup();
  if (!setupRead || !Drg_FeeDbOpens()) {
    // The message names the database that failed. The fee database is not tried when the settings
    // could not be read, so in that case the settings file is the one to name.
    const QString path = setupRead ? Setting_FeeDb() + QStringLiteral(".mdb") : Setup_MainFile;
    Msg_Box(Msg_Lines(Drg_NoDatabaseText(path)), vbCritical, QStringLiteral("에러.."));
    // With this flag set, a later activation of the window does not bring up the expiry message of
    // Form_Activate.
    unloaded_ = true;
    // A failed start ends with a code that says so. The claim's copies are left alone: this copy made
    // none, and another copy of the program may be working on them.
    App_End(1);
    return;
  }
  // The program takes payments and writes claims: the claim programs' password comes first.
  if (!Setting_ClaimPassword().isEmpty()) {
    Clear_Sel();
    // The password window gets the expected password in Sel_Code and answers in Pw_Refused, which
    // is therefore reset before it is shown.
    Sel_Code = Setting_ClaimPassword();
    Pw_Refused = false;
    FrmPassWord pw(this);
    Show_Modal(&pw);
    // The password is not left behind in the shared variable once the window has closed.
    Sel_Code.clear();
    // A refusal ends the start here, before the layout is loaded and the relay port is taken.
    if (Pw_Refused) {
      unloaded_ = true;
      Form_Unload();
      return;
    }
  }
  LoadLayout();
  // Four-digit years compare correctly as text. From 2003 on only one point value has a label,
  // matching the two cells that ReadSetup blanks for those years.
  const bool before2003 = ClaimYear() < QLatin1String("2003");
  SpBody[2]->SetText(1, 1, before2003 ? QStringLiteral("올해점수당단가") : QStringLiteral("DRG점수당단가"));
  SpBody[2]->SetText(2, 1, before2003 ? QStringLiteral("작년점수당단가") : QString());
  Winsock1_LocalPort = 9110;  // the cash-receipt relay replies here
  // DontShareAddress takes the port exclusively, so no other program can bind it while this window
  // holds it.
  Winsock1->bind(QHostAddress::AnyIPv4, quint16(Winsock1_LocalPort), QUdpSocket::DontShareAddress);
  // the cash-receipt form sends its relay requests through this socket
  if (!Relay_Endpoint) {
    // Set only when no endpoint was there yet; the flag tells the destructor that this one is its
    // own to remove.
    relayOwned_ = true;
    Relay_Endpoint = [this] { return RelayEndpoint{Winsock1, &SockR_text}; };
  }
  // This must follow ReadSetup, as setting 474 is empty or outdated before it.
  Drg_CashReceiptSet();
  HandOver();
}

// The layout depends on the claim year chosen in the combo, so FillCombos has to run first.
void FrmDRG::LoadLayout() { Drg_LoadLayout(Drg_BuildForm(), ClaimYear()); }

bool FrmDRG::ReadSetup() {
  const bool read = Drg_ReadSetup();
  // Claims before 2003 show this year's and last year's point value from the fee schedule; later
  // years show neither, and the cells are cleared so that no value of another year remains.
  if (ClaimYear() >= QLatin1String("2003")) {
    SpBody[2]->SetText(1, 2, QString());
    SpBody[2]->SetText(2, 2, QString());
  } else {
    PointValues();
  }
  return read;
}

// Finds the point value valid in the claim month in the fee schedule row ZX30 and writes it to row
// 1, the value before it to row 2. When the database, the row or a started slot is missing, the
// cells stay as they are.
void FrmDRG::PointValues() {
  auto db = Database::Open(Setting_FeeDb() + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("select * from medi where upper(trim(code)) = 'ZX30'"));
  if (!q.Ok() || !q.Next()) return;
  // Day 31 serves for each month, because this is only compared as text: "20020231" is not before
  // any day of February 2002 and is before "20020301".
  const QString monthEnd = ClaimYear() + ClaimMonth() + QStringLiteral("31");
  // A column the table does not have reads as empty, so its slot counts as not started or its
  // price as 0.
  const auto value = [&q](const QString& column) {
    const int i = q.ColumnIndex(column);
    return i < 0 ? QString() : Trim(q.Value(i).toString());
  };
  // The slots are tried from 5 down to 1 and the first one started by the month's end is taken.
  // For February 2002 with jk5 empty, jk4 "20020301" and jk3 "20020101", slot 3 is chosen: row 1
  // shows price13 and row 2 price12.
  for (int i = 5; i >= 1; --i) {
    // a slot without a start date has not started
    const QString jk = value(QStringLiteral("jk%1").arg(i));
    if (jk.isEmpty() || jk > monthEnd) continue;
    const double now = Val(value(QStringLiteral("price1%1").arg(i)));
    const double last = i > 1 ? Val(value(QStringLiteral("price1%1").arg(i - 1))) : 0;
    SpBody[2]->SetText(1, 2, QString::number(now));
    // Slot 1 has no slot before it, and a price of 0 counts as none; row 2 then repeats the
    // current value.
    SpBody[2]->SetText(2, 2, QString::number(i == 1 || last == 0 ? now : last));
    return;
  }
}

void FrmDRG::HandOver() {
  const bool current = App_Build != AppBuild::Qel_RER3_200803;
  // The flag is set only when Period_HandOver reports true, and it keeps Form_Activate from
  // showing its message afterwards.
  if (Period_HandOver(this, current, current ? kDrg200803Exe : kDrg200712Exe, QStringLiteral("DRG 프로그램"))) handedOver_ = true;
}

// Called on each activation of the window, so a program left open past midnight is caught too.
// Only the build Qel_RER3_200803 goes further: on 2008-03-31 it still works, from 2008-04-01 it
// tells the user and ends.
void FrmDRG::Form_Activate() {
  if (App_Build != AppBuild::Qel_RER3_200803 || ending_ || handedOver_ || unloaded_) return;
  if (Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) < QLatin1String("2008-04-01")) return;
  // Set before the message is shown, because closing the message activates the window again and
  // would otherwise bring up the same message once more.
  ending_ = true;
  Msg_Box(Msg_Lines(QStringLiteral("'2008년 3월 DRG 프로그램' 을 실행하셨습니다.[][]2008년 3월 31일 까지만 사용하실 수 "
                                   "있습니다.[]현재의 DRG 프로그램을 사용하세요.[][]프로그램을 종료합니다.")),
          vbExclamation, QStringLiteral("주의하세요.."));
  App_End();
}

// The common way out for the exit menu, the window's close button and a refused password. The
// copies have to be removed before App_End.
void FrmDRG::Form_Unload() {
  // the claim's copies of the fee master and the inpatient data leave with the program
  CopyFolder_Empty();
  App_End();
}

bool FrmDRG::eventFilter(QObject* watched, QEvent* e) {
  if (watched == CmdHeadPrint && e->type() == QEvent::MouseButtonPress &&
      static_cast<QMouseEvent*>(e)->button() == Qt::RightButton) {
    // The right button has its own action; returning true keeps the press from the button, while a
    // left press goes on and becomes the normal click. The 2 stands for the right button.
    CmdHeadPrint_MouseDown(2);
    return true;
  }
  if (watched == TxtFindList && e->type() == QEvent::KeyPress) {
    const int key = static_cast<QKeyEvent*>(e)->key();
    if (key == Qt::Key_Return || key == Qt::Key_Enter) {
      // Both Enter keys arrive as code 13, and the line edit itself does not see them. Other keys
      // go on to the field.
      TxtFindList_KeyDown(13, 0);
      return true;
    }
  }
  return QMainWindow::eventFilter(watched, e);
}

bool FrmDRG::event(QEvent* e) {
  // The expiry check runs before the base class handles the event, which is passed on in either
  // case.
  if (e->type() == QEvent::WindowActivate) Form_Activate();

  return QMainWindow::event(e);
}

void FrmDRG::closeEvent(QCloseEvent* e) {
  // Accepting the event closes only this window; Form_Unload then ends the program as the exit
  // menu does.
  e->accept();
  Form_Unload();
}

}  // namespace qel
