// The reception window's channels and devices: the messaging window, the patient-card device, the
// eligibility program, the tool and room menus of the command bar, the eye-instrument and SMS
// buttons. The work is done by their modules; this wires the window to them.
#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>

#include "core/app_build.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "core/text_width.h"
#include "platform/io/serial_device.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/card_device.h"
#include "reception/frm_send.h"
#include "reception/frmperson.h"
#include "reception/mask_edit.h"
#include "reception/nhic_channel.h"
#include "reception/patient_call.h"
#include "reception/tool_menu.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"
#include "core/paths.h"
#include "platform/win/clock.h"

namespace qel {

void frmperson::Wire_Channels() {
  connect(cmdEye, &QPushButton::clicked, this, [this] { cmdEye_Click(); });
  connect(cmdnhic, &QPushButton::clicked, this, [this] { cmdnhic_Click(); });
  connect(cmdSMS, &QPushButton::clicked, this, [this] { cmdSMS_Click(); });
  connect(ComCardWrite, &QPushButton::clicked, this, [this] { ComCardWrite_Click(); });
  connect(ComCardReset, &QPushButton::clicked, this, [this] { ComCardReset_Click(); });
  connect(Timer2, &QTimer::timeout, this, [this] { Timer2_Timer(); });
  connect(ChtComSpread, &Spread::Change, this, [this](int col, int row) { ChtComSpread_Change(col, row); });

  // the command bar's two list cells
  Spread& bar = *ChtComSpread;
  for (const auto& [col, items] : {std::pair{3, ToolMenu_Items()}, std::pair{11, RoomMenu_Items()}}) {
    bar.SetColHidden(col, false);
    bar.SetRow(1);
    bar.SetCol(col);
    bar.SetCellType(CellType::ComboBox);
    bar.SetTypeComboBoxList(items.join(QLatin1Char('\t')));
    bar.SetColWidth(col, 10);
    bar.SetText(1, col, items.first());
  }
  Grid_SheetView(bar);  // the bar shows no headings
  // The two list cells act on the pick, as a change of the cell: the item picked runs at once.
  SpreadView_PickRuns(ChtComSpreadView, [](int col, int row) { return row == 1 && (col == 3 || col == 11); });

  Card->port = CommIF.get();
  Card->cardRead = [this](const QString& chartNo) {
    // a visit the card could not register is told: the clerk would take the patient as waiting
    if (!WriteCard2List(chartNo))
      Msg_Box(QStringLiteral("챠트번호 ") + Trim(chartNo) + QStringLiteral(" 환자의 진료카드 접수를 저장하지 못했습니다.\n") +
                  VisitList_Path(Clock_Today().toString(QStringLiteral("yyyy"))) + kDbCheck,
              vbExclamation);
    List_Search();
  };
  Card->cardLookup = [this](const QString& chartNo) {
    Focus_ByName(QStringLiteral("PersonMask_0"));
    PersonMask[0]->SetText(chartNo);
    PersonMask_KeyDown(0, 13, 0);
  };
}

void frmperson::FrmSend_Start() {
  frmSend& send = FrmSend_Open();
  send.WaitMessage = [this](const QString& text) {
    CallWindow window;
    window.name = QStringLiteral("frmperson");
    window.reception = &Wait;
    window.CommBoard = CommBoard.get();
    QString said = text;
    Call_Voice(window, said, 0);
    Call_Board(window, text);
  };
  FrmSend_StartShow();
}

void frmperson::ComCardWrite_Click() {
  const QString chartNo = Trim(PersonMask[0]->Text());
  const QString name = Trim(PersonText[0]->text());
  switch (Card->kind) {
    case 1:
      Card->Write1(chartNo);
      break;
    case 2:
      if (!Card->Open() || chartNo.isEmpty() || name.isEmpty()) return;
      Card->Init();
      Card_Wait(0.1);
      Card->WriteHold(chartNo);
      if (App_Build != AppBuild::Qel_Person) break;  // the chart program has no card window
      FrmVc_Show(this);
      break;
    case 3:
    case 4:
    case 5:
      Card_Print(Card->kind, chartNo, name, PersonMask[2]->Text());
      break;
    default:
      break;
  }
}

void frmperson::ComCardReset_Click() { Card->Reset(); }

void frmperson::CommIF_OnComm() { Card->Received(); }

void frmperson::cmdnhic_Click() {
  if (!Nhic_Request(PersonMask[2]->Text(), PersonText[0]->text(), *Winsock1)) return;
  Focus_ByName(QStringLiteral("PersonText_1"));
  Wait.Refresh_Count = 0;
  Timer2->start(1000);
}

void frmperson::Timer2_Timer() {
  Timer2->stop();
  if (Nhic_Poll(Form())) Timer2->start(1000);
}

void frmperson::cmdEye_Click() {
  if (Trim(PersonMask[0]->Text()).isEmpty() || Trim(PersonText[0]->text()).isEmpty()) return;
  Focus_ByName(QStringLiteral("PersonMask_0"));
  Eye_Start(PersonMask[0]->Text(), PersonText[0]->text());
}

void frmperson::cmdSMS_Click() {
  QUdpSocket* socket = FrmSend ? FrmSend->Winsock1 : Winsock1;
  Sms_Send(*socket, PersonMask[0]->Text(), PersonText[0]->text());
}

void frmperson::ChtComSpread_Change(int col, int row) {
  if (row != 1) return;
  Spread& bar = *ChtComSpread;
  const QString item = bar.GetText(1, col);
  // The list's editor that held the focus goes with the pick: the focus stays on the bar, else the
  // window given back the keys after a room or tool window enters its first box, the chart number,
  // and that entry starts a new patient over the one on screen.
  if (col == 3) {
    if (item != kToolMenuRest) ToolMenu_Run(item, PersonMask[0]->Text(), this);
    bar.SetText(1, 3, kToolMenuRest);
    ChtComSpreadView->setFocus(Qt::OtherFocusReason);
  } else if (col == 11) {
    RoomMenu_Run(item, PersonMask[0]->Text(), this);
    List_Search();
    Form().WaitList_Notify(QStringLiteral("All"), 0, QString(), 0, 0);
    bar.SetText(1, 11, kRoomMenuRest);
    ChtComSpreadView->setFocus(Qt::OtherFocusReason);
  }
}

}  // namespace qel
