// The chart window's listener port, SMS button, status-bar actions, screen protection and visit
// marker, the inpatient episode grid and the base-data link of the order grid.
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QNetworkDatagram>
#include <QPushButton>
#include <QStatusBar>
#include <QUdpSocket>

#include "chart/base_data_link.h"
#include "chart/chart_globals.h"
#include "chart/chart_inpatient.h"
#include "chart/chart_listener.h"
#include "chart/chart_side.h"
#include "chart/chart_startup.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "core/text_width.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/reception_searches.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {

// Mouse events of plain controls handed to the window's handlers.
class MouseHook : public QObject {
 public:
  using Handler = std::function<bool(QMouseEvent*)>;
  MouseHook(QObject* parent, QEvent::Type type, Handler h) : QObject(parent), type_(type), h_(std::move(h)) {}
  bool eventFilter(QObject* watched, QEvent* e) override {
    // Only events of the one type given at construction reach the handler, so the cast holds as
    // long as that type is a mouse event. The handler's result is the filter's result: true stops
    // the event before the control sees it, false lets the control handle it as well.
    if (e->type() == type_) return h_(static_cast<QMouseEvent*>(e));
    return QObject::eventFilter(watched, e);
  }

 private:
  QEvent::Type type_;
  Handler h_;
};

void Hook(QObject* target, QEvent::Type type, MouseHook::Handler h) {
  // The hook is a child of its target, so Qt deletes it together with the control and no one else
  // has to keep or free it.
  target->installEventFilter(new MouseHook(target, type, std::move(h)));
}

// Gives the button as a single bit number: left 1, right 2, middle 4, and 0 for other buttons.
int Vb_Button(Qt::MouseButton b) { return b == Qt::LeftButton ? 1 : b == Qt::RightButton ? 2 : b == Qt::MiddleButton ? 4 : 0; }

// Combines the held keys as bits, so a handler that compares the result with one mask matches only
// when that key is held alone among Shift, Ctrl and Alt.
int Vb_Shift(Qt::KeyboardModifiers m) {
  return (m & Qt::ShiftModifier ? vbShiftMask : 0) | (m & Qt::ControlModifier ? vbCtrlMask : 0) |
         (m & Qt::AltModifier ? vbAltMask : 0);
}

}  // namespace

// Must run before Listener_Start, Winsock1_DataArrival and the inpatient handlers, because they
// use Listener and Inpatient without a null check.
void frmchart::Links_Wire() {
  Listener = std::make_unique<ChartListener>();
  Listener->Kill = [this] { Kill_Exit(); };
  connect(Winsock1, &QUdpSocket::readyRead, this, [this] { Winsock1_DataArrival(); });

  connect(cmdSMS, &QPushButton::clicked, this, [this] { cmdSMS_Click(); });
  // QCheckBox::clicked comes from the user's click, not from setChecked, so setting the box in
  // code leaves Visits_ShowAll as it was.
  connect(Check4, &QCheckBox::clicked, this, [this] { Check4_Click(); });
  connect(SSCommand6, &QPushButton::clicked, this, [this] { SSCommand6_Click(); });
  connect(chtmonth, &Spread::Click, this, [this](int col, int row) { chtmonth_Click(col, row); });
  Hook(ilBanPanel, QEvent::MouseButtonRelease, [this](QMouseEvent* e) {
    if (e->button() == Qt::LeftButton) ilBanPanel_Click();
    return true;
  });
  for (int p = 1; p <= 3; ++p)
    Hook(StatusPanel[size_t(p)], QEvent::MouseButtonDblClick, [this, p](QMouseEvent*) {
      StatusBar1_PanelDblClick(p);
      return true;
    });
  for (QObject* o : std::initializer_list<QObject*>{StatusBar1, StatusPanel[1], StatusPanel[2], StatusPanel[3]})
    Hook(o, QEvent::MouseButtonPress, [this](QMouseEvent* e) {
      // The press is only observed here: returning false lets it continue to the bar or panel.
      StatusBar1_MouseDown(Vb_Button(e->button()));
      return false;
    });

  // The episodes sit on the Remark page.
  IpInf_Design(*IpInfSpread);
  Inpatient = std::make_unique<ChartInpatient>();
  Inpatient->grid = IpInfSpread;
  Inpatient->order = ChtSp[3];
  Inpatient->dis = ChtSp[2];
  Inpatient->window = this;
  // These accessors read the controls at the time of the call, so the episode grid works with the
  // patient and date shown then, not those present at wiring.
  Inpatient->ChartNo = [this] { return ChtMask[0]->Text(); };
  Inpatient->VisitDate = [this] { return ChtMask[1]->Text(); };
  Inpatient->Name = [this] { return Text1->text(); };
  Inpatient->Gb1 = [this] { return ChtComBo[0]->currentIndex(); };
  // Enters an order line through the same handler as the Enter key on the order grid, so both ways
  // share its processing.
  Inpatient->Order_Enter = [this] {
    int key = vbKeyReturn;
    ChtSp_KeyDown(ChtGrid::Order, key, 0);
  };
  connect(IpInfSpread, &Spread::Change, this, [this](int c, int r) { IpInfSpread_Change(c, r); });
  // the Remark page's default admission kind is a change of the grid as if typed
  Chart_SideHooks.IpInfSpread_Change = [this](int c, int r) { IpInfSpread_Change(c, r); };
  connect(IpInfSpread, &Spread::ButtonClicked, this, [this](int c, int r, int down) { IpInfSpread_ButtonClicked(c, r, down); });
  connect(IpInfSpread, &Spread::RightClick, this,
          [this](int type, int c, int r, int, int) { IpInfSpread_RightClick(type, c, r); });

  // Mouse events of a scroll area arrive at its viewport, so the hook sits there and not on the
  // view itself. It returns false so that the grid still completes its own click.
  Hook(ChtSpView[3]->viewport(), QEvent::MouseButtonRelease, [this](QMouseEvent* e) {
    ChtSp_MouseUp(ChtGrid::Order, Vb_Button(e->button()), Vb_Shift(e->modifiers()));
    return false;
  });
}

void frmchart::Listener_Start() {
  Listener->Kill_Token = Kill_TokenNew();
  // If the token cannot be written to the file, the copy in memory is cleared too, so the listener
  // does not hold a token that was never published.
  if (!Kill_TokenWrite(Chart_HwndFile, Listener->Kill_Token)) Listener->Kill_Token.clear();
}

void frmchart::Winsock1_DataArrival() {
  // One readyRead can stand for several datagrams, so the queue is emptied here.
  while (Winsock1->hasPendingDatagrams()) {
    const QNetworkDatagram d = Winsock1->receiveDatagram();
    if (!d.isValid()) continue;
    Listener->Datagram(d.data(), d.senderAddress());
    // A datagram can end the chart through Kill_Exit; once unloaded_ is set, the remaining ones
    // are left unread.
    if (unloaded_) return;
  }
}

// The ordered end goes the way of every other exit; typed orders not yet saved are asked about.
void frmchart::Kill_Exit() {
  if (unloaded_) return;
  if (Visit_Dirty &&
      Msg_Box(Msg_Lines(QStringLiteral("저장하지 않은 진료 내용이 있습니다.[][]저장하지 않고 종료하시겠습니까?")),
              vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("작업 종료")) != vbYes)
    return;
  // Form_Unload sets unloaded_ before close() runs, so closeEvent skips its questions and does not
  // unload a second time.
  Form_QueryUnload();
  Form_Unload();
  close();
}

void frmchart::cmdSMS_Click() {
  // the datagram is sent in any case; a program that is missing or will not start is told
  if (!Sms_Send(Winsock1, ChtMask[0]->Text(), Text1->text())) Program_Refused(Sms_Program);
}

void frmchart::StatusBar1_PanelDblClick(int panel) {
  (void)panel;
  ChtSpView[0]->setFocus();
  QString error;
  const bool started = DateTime_Settings(&error);
  QCoreApplication::processEvents();
  if (!started) Msg_Box(error);
}

void frmchart::StatusBar1_MouseDown(int button) {
  // 2 is the right button as Vb_Button numbers it.
  if (button == 2) PersonCnt_Show(this);
}

// The box works inverted: checked sets Visits_ShowAll to false, unchecked to true.
void frmchart::Check4_Click() { Visits_ShowAll = !Check4->isChecked(); }


// Flips the marker from its "inset" property; while that property is unset it reads as false, so
// the click passes true.
void frmchart::ilBanPanel_Click() { Visit_Marker(!ilBanPanel->property("inset").toBool()); }

void frmchart::IpInfSpread_Change(int col, int row) { Inpatient->Change(col, row); }

void frmchart::IpInfSpread_ButtonClicked(int col, int row, int buttonDown) {
  (void)buttonDown;
  Inpatient->ButtonClicked(col, row);
}

void frmchart::IpInfSpread_RightClick(int clickType, int col, int row) { Inpatient->RightClick(clickType, col, row); }

void frmchart::Inpatient_FeeCodes(const QString& chartNo) {
  // The qel:: prefix is needed because this member's name hides the free function of the same
  // name.
  qel::Inpatient_FeeCodes(*ChtSp[3], chartNo, Inpatient->Order_Enter);
}

void frmchart::ChtSp_MouseUp(int index, int button, int shift) {
  (void)button;
  // Shift must equal the Ctrl mask exactly, so Ctrl+Shift does nothing, while the mouse button
  // makes no difference.
  if (index != ChtGrid::Order || shift != vbCtrlMask) return;
  // A click during the wait for the program's answer does not start a second wait.
  static bool busy = false;
  if (busy) return;
  busy = true;
  DrugData_Show(*Winsock1, *Listener, DrugData_Code(*ChtSp[3]));
  // The flag is static and nothing else clears it, so a return added before this line would block
  // later lookups until the program ends.
  busy = false;
}

}  // namespace qel
