/*
 * Shows a patient's visits, a strip of months and the past chart of one month in three grids, and
 * loads them again when the window becomes active. FrmOldSlip_Open makes the window or hands an
 * open one the next patient; SlipChartno has to be set before Form_Activate, which passes it to
 * each load. The flag OldSlip_Open, together with the window pointer, tells whether a window is in
 * use. Its place goes to the ini settings when it closes or the program quits, and Form_Load reads
 * it back.
 */
#include "chart/frm_old_slip.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <QVBoxLayout>

#include "chart/chart_globals.h"
#include "chart/chart_small.h"
#include "chart/open_patient.h"
#include "chart/past_chart.h"
#include "chart/visit_history.h"
#include "core/ini_files.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/clock.h"
#include "reception/person_layouts.h"
#include "reception/side_records.h"

namespace qel {

namespace {

const QString kOldSlipSection = QStringLiteral("접수과거력");
QPointer<FrmOldSlip> OldSlip_Window;
// True while Form_Activate runs. Its processEvents calls can deliver another activation, which
// would otherwise start the same load inside the first.
bool OldSlip_Busy = false;

}  // namespace

FrmOldSlip::FrmOldSlip(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmOldSlip"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* top = new QVBoxLayout(this);
  auto* bar = new QHBoxLayout;
  for (int i = 0; i < 3; ++i) {
    SlipComBo[size_t(i)] = new QComboBox(this);
    SlipComBo[size_t(i)]->setObjectName(QStringLiteral("SlipComBo_%1").arg(i));
    bar->addWidget(SlipComBo[size_t(i)]);
  }
  SlipComBo[0]->addItems(PastChart_PeriodItems());
  SlipComBo[1]->addItems(PastChart_CategoryItems());
  SlipComBo[2]->addItems(PastChart_KindItems());
  SSCommand6 = new QPushButton(QStringLiteral("조회"), this);
  SSCommand6->setObjectName(QStringLiteral("SSCommand6"));
  bar->addWidget(SSCommand6);
  PersonSpread4 = new Spread(20, 23, this);
  PersonSpread4->setObjectName(QStringLiteral("PersonSpread_4"));
  chtmonth = new Spread(2, 13, this);
  chtmonth->setObjectName(QStringLiteral("chtmonth"));
  ChtSp10 = new Spread(500, 11, this);
  ChtSp10->setObjectName(QStringLiteral("ChtSp_10"));
  PersonSpread4View = new SpreadView(PersonSpread4, this);
  chtmonthView = new SpreadView(chtmonth, this);
  ChtSp10View = new SpreadView(ChtSp10, this);
  // A view bears the same object name as its grid model, so a search by name has to give the type
  // too.
  PersonSpread4View->setObjectName(QStringLiteral("PersonSpread_4"));
  chtmonthView->setObjectName(QStringLiteral("chtmonth"));
  ChtSp10View->setObjectName(QStringLiteral("ChtSp_10"));
  chtmonthView->setMaximumHeight(60);
  PersonSpread4View->setMaximumHeight(140);
  top->addWidget(PersonSpread4View);
  top->addWidget(chtmonthView);
  top->addLayout(bar);
  top->addWidget(ChtSp10View, 1);
  resize(640, 720);
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  connect(chtmonth, &Spread::Click, this, [this](int col, int row) { chtmonth_Click(col, row); });
}

void FrmOldSlip::Form_Load() {
  int left = 3800, top = 0;
  // The stored place is read only when OldSlip_Open is set, so FrmOldSlip_Open sets the flag
  // before it calls this. Places are stored in twips and divided by kTwips for move().
  if (OldSlip_Open) {
    left = int(Val(ChartIni_Get(kOldSlipSection, QStringLiteral("left"), QStringLiteral("3800"))));
    top = int(Val(ChartIni_Get(kOldSlipSection, QStringLiteral("top"), QStringLiteral("0"))));
  }
  move(left / kTwips, top / kTwips);
  // the layouts of the workstation, over the built-in ones
  PersonSpread_Design(4, *PersonSpread4);
  PastChart_Design(*ChtSp10, *chtmonth);
  PersonSpread4->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\PerSp4.ss2"));
  chtmonth->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\ChtMonth.ss2"));
  ChtSp10->LoadFromFile(QStringLiteral("c:\\qel\\ss_tab\\chtsp10.ss2"));
  ++LayoutLoads;
  for (QComboBox* c : SlipComBo) c->setCurrentIndex(0);
}

void FrmOldSlip::Load_Past(const QString& yymm) {
  PastChartForm f = PastChart_FormOf(ChtSp10, SlipComBo, PersonSpread4);
  PastChart_Load(f, yymm, QStringLiteral("01"), Trim(SlipChartno), QString(), QString());
}

// The order matters: the visit grid is filled first because both month steps are handed it, and
// Cht_Yymm is read only after VisitMonth_Pick has run.
void FrmOldSlip::Form_Activate() {
  if (OldSlip_Busy) return;
  OldSlip_Busy = true;
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  VisitPay_History_Load(*PersonSpread4, Trim(SlipChartno), false, !Visits_ShowAll);
  QCoreApplication::processEvents();
  ChtMonth_Mark(*chtmonth, *PersonSpread4, today);
  QCoreApplication::processEvents();
  VisitMonth_Pick(*PersonSpread4, today);
  QCoreApplication::processEvents();
  Load_Past(Cht_Yymm);
  OldSlip_Busy = false;
}

void FrmOldSlip::chtmonth_Click(int col, int row) {
  const QString ym = ChtMonth_Clicked(*chtmonth, col, row);
  if (!ym.isEmpty()) Load_Past(ym);
}

// Loads again with the combo boxes as they now stand; choosing another entry does nothing until
// this button is pressed.
void FrmOldSlip::SSCommand6_Click() { Load_Past(Cht_Yymm); }

void FrmOldSlip::Form_KeyDown(int keyCode, int) {
  if (keyCode == vbKeyF6) close();
}

// The flag is cleared after saving, so a second call, such as one at quitting after a close,
// writes nothing more.
void FrmOldSlip::Form_QueryUnload() {
  if (OldSlip_Open) {
    const QPoint p = pos();
    ChartIni_Put(kOldSlipSection, QStringLiteral("left"), QString::number(float(p.x() * kTwips)));
    ChartIni_Put(kOldSlipSection, QStringLiteral("top"), QString::number(float(p.y() * kTwips)));
  }
  OldSlip_Open = false;
}

void FrmOldSlip::closeEvent(QCloseEvent* e) {
  Form_QueryUnload();
  e->accept();
}

void FrmOldSlip::keyPressEvent(QKeyEvent* e) {
  if (e->key() == Qt::Key_F6) {
    Form_KeyDown(vbKeyF6, 0);
    return;
  }
  QWidget::keyPressEvent(e);
}

bool FrmOldSlip::event(QEvent* e) {
  // back from a message box of its own load the window does not load again (the box would return)
  if (e->type() == QEvent::WindowDeactivate) backFromModal_ = QApplication::activeModalWidget() != nullptr;
  // An activation before a patient is set loads nothing. After a message box one reload is skipped
  // and the mark cleared, so the next ordinary return to the window loads again.
  if (e->type() == QEvent::WindowActivate && !Trim(SlipChartno).isEmpty()) {
    if (!backFromModal_) Form_Activate();
    backFromModal_ = false;
  }
  return QWidget::event(e);
}

FrmOldSlip* FrmOldSlip_Instance() { return OldSlip_Window; }

void FrmOldSlip_Open(const QString& slipChartno, const QString& caption) {
  // Both are tested because closing clears the flag at once, while the pointer stays set until the
  // window is really deleted.
  if (OldSlip_Open && OldSlip_Window) {
    OldSlip_Window->SlipChartno = Trim(slipChartno);
    OldSlip_Window->Form_Activate();
  } else {
    OldSlip_Open = true;
    // a window closed before is on its way out (deleted on close): a new one takes its place
    if (OldSlip_Window) OldSlip_Window->hide();
    OldSlip_Window = new FrmOldSlip;
    // the program ending with the window open keeps its place as a close would
    FrmOldSlip* w = OldSlip_Window;
    // With w as context the connection ends when the window is deleted, and the comparison keeps a
    // replaced window from storing its place.
    QObject::connect(qApp, &QCoreApplication::aboutToQuit, w, [w] {
      if (OldSlip_Open && OldSlip_Window == w) w->Form_QueryUnload();
    });
    // Set before show(), since an activation that arrives without a patient is passed over by
    // event().
    OldSlip_Window->SlipChartno = Trim(slipChartno);
    OldSlip_Window->Form_Load();
    OldSlip_Window->show();
    OldSlip_Window->Form_Activate();
  }
  OldSlip_Window->setWindowTitle(caption);
}

}  // namespace qel
