/*
 * Builds the chart window: its grids, tab pages, command bar, status bar, menus and timers. The
 * constructor runs Build first and then the wiring steps, which find their widgets already made.
 * Build sets the scale, makes the thirteen ChtSp grids and the four tab stacks, and lets the
 * Build_ methods move those grids onto pages. Places are given in twips, go through Place and Px
 * to pixels, and are kept in twips_ so that a widget can later be moved from its design numbers.
 * The order grid's name column is fitted again, a little delayed, after its view or its sheet
 * changes.
 */
#include "chart/frmchart.h"

#include "chart/claim_review.h"

#include "chart/frm_cgmemo.h"
#include "chart/chart_inpatient.h"
#include "chart/chart_listener.h"
#include "chart/order_click.h"
#include "chart/pick_save.h"
#include "chart/order_edit.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/chart_side.h"
#include "chart/past_chart.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QFrame>
#include <QGuiApplication>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QScreen>
#include <QStackedWidget>
#include <QStatusBar>
#include <QScrollBar>
#include <QTimer>
#include <QUdpSocket>
#include <algorithm>
#include <cmath>
#include <functional>

#include "platform/io/serial_device.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/mask_edit.h"
#include "reception/month_calendar.h"

namespace qel {

namespace {

constexpr int kTwipsPerPixel = 15;
// Room a window manager takes around the window (title bar and borders), kept free of the screen.
constexpr int kFrameRoomX = 16, kFrameRoomY = 48;
// The client area: the three columns of areas, then the command bar and the status bar.
constexpr int kAreasHeight = 10665;
constexpr int kBarHeight = 420;
// All design sizes here are twips. The width is the third column's left edge plus its width, 11940
// + 3315 = 15255, which is 1017 pixels at scale 1. A changed column place in Build needs this
// number changed too.
constexpr int kWidth = 15255;
constexpr int kPanelHeight = 300;
// The status bar under the areas, in pixels.
constexpr int kStatusRoom = 24;
// The narrowest the order grid's name column becomes to keep the typed columns in view.
constexpr double kNameMinChars = 8;

// The header panels' design captions and widths, row by row.
struct PanelDesign {
  // UTF-8 text, read back with fromUtf8; a Latin-1 reading would spoil the Korean captions.
  const char* caption;
  // In twips, as Place expects it.
  int width;
};
// Each row's widths add up to the width of the area it heads: 1500 + 1500 + 1500 + 1485 = 5985 for
// the first, 829 + 829 + 829 + 828 = 3315 for the last. The position in the table is the ChtPan
// index, so the rows start at 0, 4, 9 and 15, and an entry put in between would shift the later
// ones.
constexpr PanelDesign kPanels[19] = {
    {"신상", 1500},  {"가계도", 1500}, {"기초검사", 1500}, {"좌우검사", 1485},                       // ChtTab(0)
    {"Chart", 1197}, {"Graph", 1197},  {"Memo", 1197},     {"Remark", 1197},  {"LabHead", 1197},    // ChtTab(1)
    {"Slip", 998},   {"Hx", 998},      {"P/I", 998},       {"Dis", 997},      {"Medi", 997},        // ChtTab(3)
    {"Rt", 997},     {"   대기", 829}, {"수납", 829},      {"청구", 829},     {"예약", 828},        // ChtTab(4)
};

// The command bar as designed: the tool list in column 3, buttons in columns 4 to 19.
const char* const kButtons[] = {"삭제F12", "약속",    "예약F3", "집계F4", "저장Ins", "색인F1", "대기F2", "그림F6",
                                "숫자판F7", "백신F8", "검사F9", "보류F10", "입원F11", "심사",   "Lab",    "종료Esc"};

QFrame* Frame(QWidget* parent, const char* name) {
  auto* f = new QFrame(parent);
  f->setObjectName(QString::fromLatin1(name));
  f->setFrameShape(QFrame::StyledPanel);
  return f;
}

// Runs a step when the watched widget changes size.
class Resize_Watch : public QObject {
 public:
  // The watch is a child of the widget it watches and is deleted with it, so the caller keeps no
  // pointer. Whatever the step captures must live at least as long as that widget.
  Resize_Watch(QWidget* watched, std::function<void()> step) : QObject(watched), step_(std::move(step)) {
    watched->installEventFilter(this);
  }
  // The filter sees the event before the widget does, so a step that needs the settled layout has
  // to postpone its work. The base class result lets the event go on to the widget.
  bool eventFilter(QObject* o, QEvent* e) override {
    if (e->type() == QEvent::Resize) step_();
    return QObject::eventFilter(o, e);
  }

 private:
  std::function<void()> step_;
};

QComboBox* Combo(QWidget* parent, const QString& name) {
  auto* c = new QComboBox(parent);
  c->setObjectName(name);
  return c;
}

}  // namespace

frmchart::frmchart(QWidget* parent) : QMainWindow(parent) {
  setObjectName(QStringLiteral("frmchart"));
  setWindowTitle(QStringLiteral("Qel_Chart"));
  setWindowFlags(windowFlags() & ~Qt::WindowMaximizeButtonHint);
  // Build comes before the installs and wiring below because they are handed a form whose widgets
  // exist.
  Build();
  CgMemo_Install(*this);  // right click on ChtPan(17): the claim-memo window
  ClaimReview_Install(*this);  // the claim page "청구" and its grids' mouse actions
  Links_Wire();
  Edit_Wire();
  Exam_Wire();
  // From here on the events of the whole application pass through this form's eventFilter, not
  // just those of its own widgets. It is installed last, so the events raised while the widgets
  // are made do not reach it.
  qApp->installEventFilter(this);
}

frmchart::~frmchart() {
  // qApp is null when the window is destroyed after the application object.
  if (qApp) qApp->removeEventFilter(this);
}

// The sheet belongs to the form, the view to the given parent, so moving a view to another page
// leaves the sheet's ownership alone. Both carry the same object name: a search by name must also
// give the type, as findChild<SpreadView*> does below. A caller that passes null for view can get
// it back in that way.
Spread* frmchart::New_Grid(QWidget* parent, const QString& name, SpreadView** view, int rows, int cols) {
  auto* g = new Spread(rows, cols, this);
  g->setObjectName(name);
  auto* v = new SpreadView(g, parent);
  v->setObjectName(name);
  if (view) *view = v;
  return g;
}

// The design is 15 twips a pixel on a screen of 1024 x 768; a larger screen shows it larger, so
// that the grids' columns get the room the screen has. Never smaller than designed.
double frmchart::Screen_Scale() {
  const QScreen* s = QGuiApplication::primaryScreen();
  if (!s) return 1;
  const QRect a = s->availableGeometry();
  const double w = double(a.width() - kFrameRoomX) / (kWidth / kTwipsPerPixel);
  const double h = double(a.height() - kFrameRoomY - kStatusRoom) / ((kAreasHeight + kBarHeight) / kTwipsPerPixel);
  // The smaller ratio wins, so both directions fit, and it is cut to two decimals, never rounded
  // up past the screen. With 1920 x 1040 available: 1904 / 1017 = 1.87 across and 968 / 739 =
  // 1.309 down, giving 1.30. A screen with less room than the design gets 1.
  return std::max(1.0, std::floor(std::min(w, h) * 100) / 100);
}

// Cuts off the fraction: at scale 1, 1197 twips are 79.8 pixels and become 79. scale_ must be set
// before the first call.
int frmchart::Px(int twips) const { return int(twips * scale_ / kTwipsPerPixel); }

// The place is relative to the widget's parent. The twips are remembered before the conversion, so
// later moves start from exact design numbers and rounding does not add up. Left and width are cut
// separately, so neighbours can end a pixel apart: 998 and 998 give 66 + 66 = 132, while a third
// one at 1996 starts at 133.
void frmchart::Place(QWidget* w, int left, int top, int width, int height) {
  twips_[w] = QRect(left, top, width, height);
  w->setGeometry(Px(left), Px(top), Px(width), Px(height));
}
// Keeps the other three numbers from the last Place. A widget that was never placed yields an
// empty rectangle here, and so would shrink to no size; the same holds for Place_Top and
// Place_Height.
void frmchart::Place_Left(QWidget* w, int left) {
  const QRect r = twips_.value(w);
  Place(w, left, r.y(), r.width(), r.height());
}
void frmchart::Place_Top(QWidget* w, int top) {
  const QRect r = twips_.value(w);
  Place(w, r.x(), top, r.width(), r.height());
}
void frmchart::Place_Height(QWidget* w, int height) {
  const QRect r = twips_.value(w);
  Place(w, r.x(), r.y(), r.width(), height);
}

// In twips: the lower edge of the areas, where the command bar begins.
int frmchart::Status_Top() const { return kAreasHeight; }

void frmchart::Build() {
  auto* central = new QWidget(this);
  central->setObjectName(QStringLiteral("ChartBody"));
  // Set before anything is placed, since Px multiplies by it.
  scale_ = Screen_Scale();
  central->setFixedSize(Px(kWidth), Px(kAreasHeight + kBarHeight));
  setCentralWidget(central);

  // ChtSp(0) .. (12) are made first; each area puts its own into place.
  for (int i = 0; i <= 12; ++i)
    ChtSp[size_t(i)] = New_Grid(central, QStringLiteral("ChtSp_%1").arg(i), &ChtSpView[size_t(i)]);
  Entry_Wire();
  // The order grid's typed columns stay in view whatever its layout file and place give it.
  new Resize_Watch(ChtSpView[3]->viewport(), [this] { OrderGrid_FitLater(); });
  connect(ChtSp[3], &Spread::dimensionsChanged, this, [this] { OrderGrid_FitLater(); });
  connect(ChtSp[3], &Spread::sheetReset, this, [this] { OrderGrid_FitLater(); });

  for (int i : {0, 1, 3, 4}) {
    ChtTab[size_t(i)] = new QStackedWidget(central);
    ChtTab[size_t(i)]->setObjectName(QStringLiteral("ChtTab_%1").arg(i));
  }
  // These four fill the stacks made above and take their ChtSpView grids over from central. They
  // also make MonthPanel and SSMonth1, which are placed further down, so they cannot move below
  // that part.
  Build_Header(central);
  Build_Entry(central);
  Build_Lists(central);
  Build_Side(central);

  // Made after the tab stacks so that the panels lie over them, later children of one parent being
  // drawn on top. All start in the top left corner with just their design width and the common
  // height; they are not yet spread over their areas.
  for (int i = 0; i < 19; ++i) {
    auto* p = new QLabel(QString::fromUtf8(kPanels[i].caption), central);
    p->setObjectName(QStringLiteral("ChtPan_%1").arg(i));
    p->setFrameShape(QFrame::Panel);
    p->setFrameShadow(QFrame::Raised);
    p->setAlignment(Qt::AlignCenter);
    p->setAutoFillBackground(true);
    ChtPan[size_t(i)] = p;
    Place(p, 0, 0, kPanels[i].width, kPanelHeight);
  }
  cmdSMS = new QPushButton(QStringLiteral("SMS"), ChtPan[0]);
  cmdSMS->setObjectName(QStringLiteral("cmdSMS"));
  cmdSMS->setGeometry(2, 2, 30, 16);
  // The leading blanks in this panel's caption push the centred text to the right, away from the
  // blue square.
  ilBanPanel = new QLabel(ChtPan[15]);
  ilBanPanel->setObjectName(QStringLiteral("ilBanPanel"));
  ilBanPanel->setGeometry(2, 4, 12, 12);
  ilBanPanel->setAutoFillBackground(true);
  ilBanPanel->setStyleSheet(QStringLiteral("background-color: rgb(0, 0, 255);"));

  // Design places of the areas.
  Place(ChtTab[0], 0, 0, 5985, 2235);
  Place(ChtTab[1], 0, 2220, 5985, 8415);
  Place(MonthPanel, 5970, 0, 5985, 585);
  Place(ChtTab[3], 5970, 600, 5985, 10065);
  Place(SSMonth1, 11940, 0, 3315, 2505);
  Place(ChtTab[4], 11940, 2490, 3315, 8145);

  SpWideLabetc = New_Grid(central, QStringLiteral("SpWideLabetc"), &SpWideLabetcView, 20, 23);
  // Spans all three columns and covers the lower part of the areas when shown, hence hidden at the
  // start.
  Place(SpWideLabetcView, 60, 4380, 15165, 6255);
  SpWideLabetcView->hide();

  HotPanel[2] = Frame(central, "HotPanel_2");
  HotLabSp = New_Grid(HotPanel[2], QStringLiteral("HotLabSp"), nullptr, 30, 10);
  Place(HotPanel[2], 0, 0, 5985, 4000);
  HotPanel[2]->hide();

  inf_color = Frame(central, "inf_color");
  vaSpread1 = New_Grid(inf_color, QStringLiteral("vaSpread1"), nullptr, 10, 10);
  vaSpread2 = New_Grid(inf_color, QStringLiteral("vaSpread2"), nullptr, 10, 10);
  SSCommand1 = new QPushButton(QStringLiteral("적용"), inf_color);
  SSCommand1->setObjectName(QStringLiteral("SSCommand1"));
  SSCommand2 = new QPushButton(QStringLiteral("닫기"), inf_color);
  SSCommand2->setObjectName(QStringLiteral("SSCommand2"));
  inf_color->hide();

  ChtComSpread = new Spread(1, 19, this);
  ChtComSpread->setObjectName(QStringLiteral("ChtComSpread"));
  ChtComSpread->SetColHidden(1, true);
  ChtComSpread->SetColHidden(2, true);
  ChtComSpread->SetColWidth(3, 9);
  for (int c = 4; c <= 19; ++c) {
    // SetRow and SetCol choose the cell that the two cell settings after them act on, so they have
    // to come first in each round.
    ChtComSpread->SetRow(1);
    ChtComSpread->SetCol(c);
    ChtComSpread->SetCellType(CellType::Button);
    // Column 4 takes entry 0 and column 19 entry 15. The table must keep sixteen entries, or this
    // reads past its end.
    ChtComSpread->SetTypeButtonText(QString::fromUtf8(kButtons[c - 4]));
    ChtComSpread->SetColWidth(c, 7.2);
  }
  ChtComSpreadView = new SpreadView(ChtComSpread, central);
  ChtComSpreadView->setObjectName(QStringLiteral("ChtComSpread"));
  ChtComSpreadView->horizontalHeader()->hide();
  ChtComSpreadView->verticalHeader()->hide();
  Place(ChtComSpreadView, 0, kAreasHeight, kWidth, kBarHeight);
  connect(ChtComSpread, &Spread::ButtonClicked, this,
          [this](int col, int row, int down) { ChtComSpread_ButtonClicked(col, row, down); });
  connect(ChtComSpread, &Spread::Change, this, [this](int col, int row) { ChtComSpread_Change(col, row); });
  connect(ChtComSpread, &Spread::RightClick, this,
          [this](int type, int col, int row, int, int) { ChtComSpread_RightClick(type, col, row); });
  ChtComSpread_Lists();

  StatusBar1 = new QStatusBar(this);
  StatusBar1->setObjectName(QStringLiteral("StatusBar1"));
  for (int p = 1; p <= 3; ++p) {
    auto* l = new QLabel(StatusBar1);
    l->setObjectName(QStringLiteral("StatusBar1_%1").arg(p));
    l->setFrameShape(QFrame::Panel);
    l->setFrameShadow(QFrame::Sunken);
    l->setMinimumWidth(p == 1 ? 60 : 160);
    // Slots count from 1, matching the object names StatusBar1_1 to StatusBar1_3. As permanent
    // widgets the panels stay visible while a temporary message is shown.
    StatusPanel[size_t(p)] = l;
    StatusBar1->addPermanentWidget(l);
  }
  setStatusBar(StatusBar1);

  mnu_J_2 = new QMenu(QStringLiteral("진료실대기자보기"), this);
  mnu_J_2->setObjectName(QStringLiteral("mnu_J_2"));
  for (int i = 0; i <= 10; ++i) {
    // Only the first entry has a text now; the ten others start empty.
    mnu_J2[size_t(i)] = mnu_J_2->addAction(i == 0 ? QStringLiteral("All") : QString());
    mnu_J2[size_t(i)]->setObjectName(QStringLiteral("mnu_J2_%1").arg(i));
  }
  mnu_J_3 = new QMenu(QStringLiteral("용법Clear"), this);
  mnu_J_3->setObjectName(QStringLiteral("mnu_J_3"));
  mnu_J_4 = new QMenu(QStringLiteral("Repeat조건"), this);
  mnu_J_4->setObjectName(QStringLiteral("mnu_J_4"));

  // The timers get their intervals in milliseconds here, but none is started, so a tick comes only
  // after a start() elsewhere.
  Timer1 = new QTimer(this);
  Timer1->setObjectName(QStringLiteral("Timer1"));
  Timer1->setInterval(1000);
  Timer2 = new QTimer(this);
  Timer2->setObjectName(QStringLiteral("Timer2"));
  Timer2->setInterval(500);
  Timer3 = new QTimer(this);
  Timer3->setObjectName(QStringLiteral("Timer3"));
  Timer3->setInterval(100);
  connect(Timer3, &QTimer::timeout, this, [this] { Timer3_Timer(); });
  Winsock1 = new QUdpSocket(this);
  Winsock1->setObjectName(QStringLiteral("Winsock1"));
  CommBoard = std::make_unique<SerialDevice>();

  // Design widths and captions; the start-up keeps them again before its layout.
  for (int i = 0; i < 19; ++i) {
    ChtPan_DesignWidth[size_t(i)] = kPanels[i].width;
    ChtPan_DesignCaption[size_t(i)] = QString::fromUtf8(kPanels[i].caption);
  }
  // Made once the widgets exist, since it is given the whole form.
  Side = std::make_unique<ChartSide>(*this);
  adjustSize();
  // The central widget has a fixed size, so the hint is that size plus the status bar. Fixing the
  // window to it keeps the places right, as nothing here lays the areas out again for another
  // window size.
  setFixedSize(sizeHint());
}

// Gathers many changes into one fit: the first request sets the flag and later ones return until
// the timer has run. The zero timer fires when control is back in the event loop, after the change
// that asked for it is finished. The flag is cleared before the fit, so a request caused by the
// fit itself is not lost; that second pass finds the width already right and stops there.
void frmchart::OrderGrid_FitLater() {
  if (fitPending_) return;
  fitPending_ = true;
  QTimer::singleShot(0, this, [this] {
    fitPending_ = false;
    OrderGrid_FitColumns();
  });
}

// The columns the doctor types (code, name, dose, days, usage) side by side in the grid's view:
// when they are wider than the view, the name column gives up the difference (down to a few
// characters), and it gets its own width back as the view grows.
void frmchart::OrderGrid_FitColumns() {
  SpreadView* v = ChtSpView[3];
  Spread& g = *ChtSp[3];
  if (!v || g.MaxCols() < OrdCol::Usage) return;
  const double now = g.ColWidth(OrdCol::Name);
  // nameFitted_ is the width this method last chose, nameDesign_ the one to return to. If the
  // layout says 30 and the fit gives 21, the next pass reads 21, knows it as its own and keeps 30
  // as the goal. The comparison is exact, so ColWidth has to give back the very number that was
  // set.
  if (now != nameFitted_) nameDesign_ = now;  // the layout set it: that is the width it wants
  // A name column without width is left as it is.
  if (nameDesign_ <= 0) return;
  // At least 1, as it is a divisor below.
  const int charPx = std::max(v->fontMetrics().averageCharWidth(), 1);
  // Pixels taken by the other visible typed columns. The sheet counts columns from 1 and the view
  // from 0, hence the c - 1.
  int others = 0;
  for (int c = OrdCol::Code; c <= OrdCol::Usage; ++c)
    if (c != OrdCol::Name && !v->isColumnHidden(c - 1)) others += v->columnWidth(c - 1);
  // room for the vertical scroll bar even before it shows
  const int room = v->viewport()->width() - (v->verticalScrollBar()->isVisible() ? 0 : v->verticalScrollBar()->sizeHint().width());
  // Column widths are in characters, so the pixels left over are divided by the average character
  // width, with 6 pixels to spare. With room 420, others 264 and 7 pixels a character: 150 / 7 =
  // 21.4, so 21.
  const double fits = std::floor(double(room - others - 6) / charPx);
  // A design width of 30 becomes 21 in that case. If only 4 characters fit, the result is 8, and
  // the grid is then wider than its view. A design width below 8 is not widened.
  const double want = std::min(nameDesign_, std::max(kNameMinChars, fits));
  nameFitted_ = want;
  // Setting the width only when it differs ends the cycle of fit, change signal and next fit.
  if (want != now) g.SetColWidth(OrdCol::Name, want);
}

// The order of the addWidget calls is the page number, here 0 to 3, matching the panels ChtPan(0)
// to (3). ChtTab[0] must exist already.
QWidget* frmchart::Build_Header(QWidget* central) {
  (void)central;
  QStackedWidget* tab = ChtTab[0];
  // page 0 "신상": the visit header
  auto* page = new QWidget(tab);
  ChtMask[0] = new MaskEdBox(QString(), page);
  ChtMask[0]->setObjectName(QStringLiteral("ChtMask_0"));
  ChtMask[0]->setMaxLength(15);
  ChtMask[1] = new MaskEdBox(QStringLiteral("########"), page);
  ChtMask[1]->setObjectName(QStringLiteral("ChtMask_1"));
  // the header page gives the two boxes no captions: the pointer names them, as the messages do
  ChtMask[0]->setToolTip(QStringLiteral("챠트번호"));
  ChtMask[1]->setToolTip(QStringLiteral("진료일자 (yyyymmdd)"));
  Text1 = new QLineEdit(page);
  Text1->setObjectName(QStringLiteral("Text1"));
  Place(ChtMask[0], 60, 330, 1200, 300);
  Place(ChtMask[1], 1290, 330, 1200, 300);
  Place(Text1, 2520, 330, 1455, 300);
  OrderCombo = Combo(page, QStringLiteral("OrderCombo"));
  Place(OrderCombo, 4005, 330, 1920, 300);
  for (int i : {0, 1, 2, 3, 5}) ChtComBo[size_t(i)] = Combo(page, QStringLiteral("ChtComBo_%1").arg(i));
  Place(ChtComBo[0], 60, 660, 1500, 300);
  Place(ChtComBo[1], 1590, 660, 1200, 300);
  Place(ChtComBo[2], 2820, 660, 1200, 300);
  Place(ChtComBo[3], 4050, 660, 1000, 300);
  Place(ChtComBo[5], 5070, 660, 855, 300);
  ChtSpView[0]->setParent(page);
  Place(ChtSpView[0], 60, 990, 3000, 1200);
  // Sheet and view are set up as New_Grid does it, with the form owning the sheet and the page the
  // view.
  LabEtcSp = new Spread(20, 23, this);
  LabEtcSp->setObjectName(QStringLiteral("LabEtcSp"));
  LabEtcSpView = new SpreadView(LabEtcSp, page);
  LabEtcSpView->setObjectName(QStringLiteral("LabEtcSp"));
  Place(LabEtcSpView, 3090, 990, 2835, 1200);
  tab->addWidget(page);
  // page 1 "가계도": the family list
  auto* family = new QWidget(tab);
  ChtLabSp[0] = New_Grid(family, QStringLiteral("ChtLabSp_0"), &ChtLabSpView[0], 10, 8);
  Place(ChtLabSpView[0], 60, 330, 5865, 1860);
  tab->addWidget(family);
  // pages 2 and 3: the measurements and the eye tests
  for (int i : {2, 3}) {
    auto* p = new QWidget(tab);
    // The index is also the page number here. The same array serves other areas too: slot 0 holds
    // the reservations and slot 4 the visits on the payment page.
    PersonSpread[size_t(i)] = new Spread(20, 23, this);
    PersonSpread[size_t(i)]->setObjectName(QStringLiteral("PersonSpread_%1").arg(i));
    PersonSpreadView[size_t(i)] = new SpreadView(PersonSpread[size_t(i)], p);
    PersonSpreadView[size_t(i)]->setObjectName(QStringLiteral("PersonSpread_%1").arg(i));
    Place(PersonSpreadView[size_t(i)], 60, 330, 5865, 1860);
    tab->addWidget(p);
  }
  return tab;
}

QWidget* frmchart::Build_Entry(QWidget* central) {
  (void)central;
  QStackedWidget* tab = ChtTab[1];
  // page 0 "Chart": symptoms, diagnoses and orders
  auto* page = new QWidget(tab);
  for (int i : {1, 2, 3}) ChtSpView[size_t(i)]->setParent(page);
  Place(ChtSpView[1], 60, 300, 5865, 1845);
  Place(ChtSpView[2], 60, 2160, 5865, 1995);
  Place(ChtSpView[3], 60, 4140, 5865, 4215);
  // Made after the grids were moved to this page, so it lies over the order grid when shown. The
  // same goes for ChtPanelBody, which covers parts of the diagnosis and order grids.
  SSPanel2 = Frame(page, "SSPanel2");
  Combo1 = Combo(SSPanel2, QStringLiteral("Combo1"));
  MaskEdBox1 = new MaskEdBox(QStringLiteral("##:##"), SSPanel2);
  MaskEdBox1->setObjectName(QStringLiteral("MaskEdBox1"));
  Place(SSPanel2, 1200, 4440, 3000, 900);
  SSPanel2->hide();
  ChtPanelBody = Frame(page, "ChtPanelBody");
  List1 = new QListWidget(ChtPanelBody);
  List1->setObjectName(QStringLiteral("List1"));
  // Fixed pixels, measured for the panel at scale 1: 1950 x 2160 twips are 130 x 144 pixels, and
  // the button below the list ends at 118 + 22 = 140. These places do not grow with the scale.
  List1->setGeometry(4, 4, 120, 110);
  Command1 = new QPushButton(QStringLiteral("취  소"), ChtPanelBody);
  Command1->setObjectName(QStringLiteral("Command1"));
  Command1->setGeometry(4, 118, 120, 22);
  Place(ChtPanelBody, 3000, 2400, 1950, 2160);
  ChtPanelBody->hide();
  ChtSpView[12]->setParent(page);
  ChtSpView[12]->hide();
  tab->addWidget(page);

  // page 1 "Graph": the pictures of the visit and the sketch pad
  auto* graph = new QWidget(tab);
  PnlLead = Frame(graph, "PnlLead");
  Place(PnlLead, 60, 300, 3900, 5400);
  for (int i = 1; i <= 5; ++i) {
    Lead[size_t(i)] = new QLabel(PnlLead);
    Lead[size_t(i)]->setObjectName(QStringLiteral("Lead%1").arg(i));
    // The five labels share one rectangle, the full panel at scale 1 (3900 / 15 = 260, 5400 / 15 =
    // 360), so a later one covers the earlier ones.
    Lead[size_t(i)]->setGeometry(0, 0, 260, 360);
  }
  TabSpPic = new QStackedWidget(graph);
  TabSpPic->setObjectName(QStringLiteral("TabSpPic"));
  TabSpTool = new QStackedWidget(graph);
  TabSpTool->setObjectName(QStringLiteral("TabSpTool"));
  Place(TabSpPic, 4020, 300, 1905, 300);
  Place(TabSpTool, 4020, 630, 1905, 300);
  SpPic = New_Grid(graph, QStringLiteral("SpPic"), nullptr, 10, 4);
  SpCap = New_Grid(graph, QStringLiteral("SpCap"), nullptr, 30, 4);
  SpPicMemo = New_Grid(graph, QStringLiteral("SpPicMemo"), nullptr, 3, 10);
  {
    static const char* const capHeads[4] = {"진료일자", "번호", "파일명", "메모"};
    // Row 0 is the heading row; the data rows start at 1.
    for (int c = 1; c <= 4; ++c) SpCap->SetText(0, c, QString::fromUtf8(capHeads[c - 1]));
    // the memo grid's column k belongs to picture tab k
    for (int c = 1; c <= 10; ++c) SpPicMemo->SetText(0, c, QString::number(c));
  }
  SmallPicSp = New_Grid(graph, QStringLiteral("SmallPicSp"), nullptr, 10, 4);
  Picture1 = new QLabel(graph);
  Picture1->setObjectName(QStringLiteral("Picture1"));
  Picture2 = new QLabel(graph);
  Picture2->setObjectName(QStringLiteral("Picture2"));
  SPicCombo = Combo(graph, QStringLiteral("SPicCombo"));
  Place(SPicCombo, 4020, 960, 1905, 300);
  tab->addWidget(graph);

  // page 2 "Memo": the note lines and the radiology list
  auto* memo = new QWidget(tab);
  ChtSpView[11]->setParent(memo);
  Place(ChtSpView[11], 60, 300, 5865, 4500);
  // the reading list below the note lines, never over them
  SpreadView* bangView = nullptr;
  BangListSpread = New_Grid(memo, QStringLiteral("BangListSpread"), &bangView, 30, 5);
  Place(bangView, 60, 4860, 5865, 3495);
  tab->addWidget(memo);
  // page 3 "Remark": the inpatient episodes, the fee lines of the visit and the statement memo
  auto* remark = new QWidget(tab);
  SpreadView* ipInfView = nullptr;
  IpInfSpread = New_Grid(remark, QStringLiteral("IpInfSpread"), &ipInfView, 30, 5);
  Place(ipInfView, 60, 300, 5865, 8055);
  SumPriceSpread = New_Grid(remark, QStringLiteral("SumPriceSpread"), nullptr, 90, 25);
  EdiMemo = New_Grid(remark, QStringLiteral("EdiMemo"), nullptr, 30, 5);
  tmpSp = New_Grid(remark, QStringLiteral("tmpSp"), nullptr, 50, 30);
  // No view pointer was kept, so it is looked up by type and name. Hiding it keeps the scratch
  // grid from showing over the page.
  remark->findChild<SpreadView*>(QStringLiteral("tmpSp"))->hide();
  // the statement's memo lines are the fee engine's work, read by the claim, not by the doctor
  remark->findChild<SpreadView*>(QStringLiteral("EdiMemo"))->hide();
  tab->addWidget(remark);
  // page 4 "LabHead": lab results
  auto* lab = new QWidget(tab);
  LabListSpread = New_Grid(lab, QStringLiteral("LabListSpread"), nullptr, 30, 8);
  tab->addWidget(lab);
  return tab;
}

QWidget* frmchart::Build_Lists(QWidget* central) {
  MonthPanel = Frame(central, "MonthPanel");
  chtmonth = New_Grid(MonthPanel, QStringLiteral("chtmonth"), nullptr, 2, 13);
  // This strip is laid out in fixed pixels too: the panel is 399 x 39 at scale 1, and its
  // rightmost box ends at 390.
  MonthPanel->findChild<SpreadView*>(QStringLiteral("chtmonth"))->setGeometry(2, 2, 230, 34);
  Check1 = new QCheckBox(QStringLiteral("Color"), MonthPanel);
  Check1->setObjectName(QStringLiteral("Check1"));
  Check1->setGeometry(236, 2, 60, 16);
  Check3 = new QCheckBox(QStringLiteral("대기자"), MonthPanel);
  Check3->setObjectName(QStringLiteral("Check3"));
  Check3->setGeometry(236, 20, 70, 16);
  Check4 = new QCheckBox(QStringLiteral("화면보호"), MonthPanel);
  Check4->setObjectName(QStringLiteral("Check4"));
  Check4->setGeometry(310, 2, 80, 16);

  QStackedWidget* tab = ChtTab[3];
  // page 0 "Slip": the past charts with their filters
  auto* slip = new QWidget(tab);
  for (int i = 0; i < 3; ++i) SlipComBo[size_t(i)] = Combo(slip, QStringLiteral("SlipComBo_%1").arg(i));
  SlipComBo[0]->addItems(PastChart_PeriodItems());
  SlipComBo[1]->addItems(PastChart_CategoryItems());
  SlipComBo[2]->addItems(PastChart_KindItems());
  Place(SlipComBo[0], 60, 330, 1500, 300);
  Place(SlipComBo[1], 1590, 330, 1500, 300);
  Place(SlipComBo[2], 3120, 330, 1500, 300);
  SSCommand6 = new QPushButton(QStringLiteral("조회"), slip);
  SSCommand6->setObjectName(QStringLiteral("SSCommand6"));
  Place(SSCommand6, 4650, 330, 1275, 300);
  ChtSpView[10]->setParent(slip);
  Place(ChtSpView[10], 60, 660, 5865, 9345);
  tab->addWidget(slip);
  // pages 1 to 4: the pick lists
  for (int i : {4, 7, 5, 6}) {
    auto* p = new QWidget(tab);
    // The grid index is not the page number: pages 1, 2, 3 and 4 hold ChtSp 4, 7, 5 and 6, under
    // the panels "Hx", "P/I", "Dis" and "Medi". Code that goes from a page to its grid has to
    // follow this order.
    ChtSpView[size_t(i)]->setParent(p);
    Place(ChtSpView[size_t(i)], 60, 300, 5865, 9705);
    tab->addWidget(p);
  }
  // page 5 "Rt": the routines and the lines of one routine
  auto* rt = new QWidget(tab);
  ChtSpView[8]->setParent(rt);
  ChtSpView[9]->setParent(rt);
  Place(ChtSpView[8], 60, 300, 5865, 4815);
  Place(ChtSpView[9], 60, 5130, 5865, 4875);
  // The routine's lines start hidden; their place below the routine list stays reserved.
  ChtSpView[9]->hide();
  tab->addWidget(rt);
  return tab;
}

QWidget* frmchart::Build_Side(QWidget* central) {
  SSMonth1 = new MonthCalendar(central);
  SSMonth1->setObjectName(QStringLiteral("SSMonth1"));

  QStackedWidget* tab = ChtTab[4];
  // page 0 "대기": the waiting list with its filters and the keypad
  auto* wait = new QWidget(tab);
  for (int i = 0; i < 3; ++i) DeGiComBo[size_t(i)] = Combo(wait, QStringLiteral("DeGiComBo_%1").arg(i));
  DeGiComBo[0]->addItems({QStringLiteral("0.All"), QStringLiteral("1.접수"), QStringLiteral("2.보류"),
                          QStringLiteral("3.지시"), QStringLiteral("4.완료"), QStringLiteral("5.입,자,산")});
  Place(DeGiComBo[0], 60, 330, 1050, 300);
  Place(DeGiComBo[1], 1125, 330, 1050, 300);
  Place(DeGiComBo[2], 2190, 330, 1065, 300);
  ChtDeGi = New_Grid(wait, QStringLiteral("ChtDeGi"), &ChtDeGiView, 50, 13);
  Place(ChtDeGiView, 60, 5670, 3195, 2415);
  chtnum = Frame(wait, "chtnum");
  Place(chtnum, 60, 690, 3195, 2400);
  for (int k = 0; k < 15; ++k) {
    static const char* const kKeys[15] = {"7", "8", "9",  "4",     "5",     "6",     "1",      "2",
                                          "3", "0", ">>", "<<", "Clear", "Enter", "감추기"};
    auto* b = new QPushButton(QString::fromUtf8(kKeys[k]), chtnum);
    b->setObjectName(QStringLiteral("chtnum_%1").arg(k));
    // Three keys a row, five rows. Key 10 (">>") is in column 1 of row 3, at x = 4 + 68 = 72 and y
    // = 4 + 90 = 94. The index is the position and not the digit: chtnum_0 is the key "7".
    b->setGeometry(4 + (k % 3) * 68, 4 + (k / 3) * 30, 64, 28);
  }
  chtnum->hide();
  tab->addWidget(wait);

  // page 1 "수납": the day's payments, or the patient's visits with Check2
  auto* pay = new QWidget(tab);
  Panel_YMD_SuNap = new QLabel(pay);
  Panel_YMD_SuNap->setObjectName(QStringLiteral("Panel_YMD_SuNap"));
  Panel_YMD_SuNap->setFrameShape(QFrame::Panel);
  Place(Panel_YMD_SuNap, 60, 330, 1500, 300);
  Check2 = new QCheckBox(QStringLiteral("개인 수납현황"), pay);
  Check2->setObjectName(QStringLiteral("Check2"));
  Place(Check2, 1620, 330, 1635, 300);
  SuNapSpread = New_Grid(pay, QStringLiteral("SuNapSpread"), nullptr, 50, 8);
  Place(pay->findChild<SpreadView*>(QStringLiteral("SuNapSpread")), 60, 660, 3195, 7395);
  PersonSpread[4] = New_Grid(pay, QStringLiteral("PersonSpread_4"), &PersonSpreadView[4], 50, 23);
  // The same place as the day's payments, so only one of the two grids should be visible; this one
  // starts hidden.
  Place(PersonSpreadView[4], 60, 660, 3195, 7395);
  PersonSpreadView[4]->hide();
  tab->addWidget(pay);

  // page 2 "청구": the claim list, its summary and the review errors
  auto* ask = new QWidget(tab);
  for (int i = 0; i < 4; ++i) AskComBo[size_t(i)] = Combo(ask, QStringLiteral("AskComBo_%1").arg(i));
  // The boxes stand in the order 2, 3, 0, 1 from left to right, so the index does not tell the
  // position.
  Place(AskComBo[2], 60, 330, 900, 300);
  Place(AskComBo[3], 975, 330, 600, 300);
  Place(AskComBo[0], 1590, 330, 800, 300);
  Place(AskComBo[1], 2405, 330, 850, 300);
  CmbWeek[0] = Combo(ask, QStringLiteral("CmbWeek_0"));
  AskCom = new QPushButton(QStringLiteral("청구 List"), ask);
  AskCom->setObjectName(QStringLiteral("AskCom"));
  Place(CmbWeek[0], 60, 660, 900, 300);
  Place(AskCom, 975, 660, 1200, 300);
  chkGongje = new QCheckBox(QStringLiteral("공제"), ask);
  chkGongje->setObjectName(QStringLiteral("chkGongje"));
  Place(chkGongje, 2190, 660, 1065, 300);
  ChoSpread[0] = New_Grid(ask, QStringLiteral("ChoSpread_0"), &ChoSpreadView[0], 50, 46);
  Place(ChoSpreadView[0], 60, 990, 3195, 4500);
  ChoHapSp[0] = New_Grid(ask, QStringLiteral("ChoHapSp_0"), &ChoHapSpView[0], 5, 6);
  Place(ChoHapSpView[0], 60, 5520, 3195, 900);
  ErrSpread = New_Grid(ask, QStringLiteral("ErrSpread"), nullptr, 30, 6);
  Place(ask->findChild<SpreadView*>(QStringLiteral("ErrSpread")), 60, 6780, 3195, 1300);
  for (int i = 0; i < 2; ++i) ErrComBoDay[size_t(i)] = Combo(ask, QStringLiteral("ErrComBoDay_%1").arg(i));
  Place(ErrComBoDay[0], 60, 6450, 1000, 300);
  Place(ErrComBoDay[1], 1075, 6450, 1000, 300);
  Command4 = new QPushButton(QStringLiteral("Err 수정"), ask);
  Command4->setObjectName(QStringLiteral("Command4"));
  Place(Command4, 2090, 6450, 1165, 300);
  connect(Command4, &QPushButton::clicked, this, [this] { Command4_Click(); });
  SSCommand3 = new QPushButton(QStringLiteral("Err 조회"), ask);
  SSCommand3->setObjectName(QStringLiteral("SSCommand3"));
  Place(SSCommand3, 3270, 6450, 1165, 300);
  connect(SSCommand3, &QPushButton::clicked, this, [this] { SSCommand3_Click(); });
  // With this policy Qt sends a signal for a right click instead of opening a menu. The slot
  // passes 2 on as the button number; the keyboard's menu key raises the same signal and takes the
  // same path.
  SSCommand3->setContextMenuPolicy(Qt::CustomContextMenu);
  connect(SSCommand3, &QPushButton::customContextMenuRequested, this, [this](const QPoint&) { SSCommand3_MouseDown(2); });
  tab->addWidget(ask);

  // page 3 "예약": the reservations of the chosen day
  auto* res = new QWidget(tab);
  for (int i = 0; i < 3; ++i) YeYakComBo[size_t(i)] = Combo(res, QStringLiteral("YeYakComBo_%1").arg(i));
  Place(YeYakComBo[0], 60, 330, 1050, 300);
  Place(YeYakComBo[1], 1125, 330, 1050, 300);
  Place(YeYakComBo[2], 2190, 330, 1065, 300);
  // Slot 0 of the array shared with the header and payment pages, with 8 columns where those have
  // 23.
  PersonSpread[0] = New_Grid(res, QStringLiteral("PersonSpread_0"), &PersonSpreadView[0], 50, 8);
  Place(PersonSpreadView[0], 60, 660, 3195, 7395);
  tab->addWidget(res);
  return tab;
}

}  // namespace qel
