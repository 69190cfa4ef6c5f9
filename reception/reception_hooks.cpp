#include "reception/reception_hooks.h"

#include <QNetworkDatagram>
#include <QPointer>
#include <QUdpSocket>

#include "core/db_upgrade.h"
#include "core/hook_table.h"
#include "reception/card_device.h"
#include "reception/card_nhic_handover.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/frm_ip_stats.h"
#include "reception/frm_nhicpw.h"
#include "reception/frm_vc.h"
#include "reception/patient_call.h"
#include "reception/reception_searches.h"
#include "reception/relay_reply.h"
#include "reception/tool_menu.h"

namespace qel {

namespace {

// The program's relay reply socket: replies are taken as the reception window takes them.
class RelayHost : public QObject {
 public:
  explicit RelayHost(QObject* parent) : QObject(parent) {
    connect(&socket, &QUdpSocket::readyRead, this, [this] {
      while (socket.hasPendingDatagrams()) Relay_TakeReply(socket.receiveDatagram(), holder);
    });
  }
  QUdpSocket socket;
  QString holder;
};

}  // namespace

void Relay_HostOpen(QObject* owner) {
  QPointer<RelayHost> host = new RelayHost(owner);
  Relay_Endpoint = [host]() -> RelayEndpoint {
    if (!host) return {};
    // bound at the first request: a reception running beside the chart keeps the port till then
    if (host->socket.state() == QAbstractSocket::UnconnectedState && !Relay_ReplyBind(host->socket))
      return {nullptr, nullptr, true};
    return {&host->socket, &host->holder};
  };
}

void ReceptionWindow_Hooks(HookTable& t) {
  t.Install("FrmPerList_Show", FrmPerList_Show, [](QWidget* parent) { PerList_Show(parent); });
  t.Install("FrmIpStats_Show", FrmIpStats_Show, [] { FrmIpStats_Open(); });

  // FrmDv1_Show and FrmDv2_Show: the chart folder's side records (SideRecords_Hooks)
  // FrmRes_Show: the chart folder's appointment window (Shared_Hooks)
  // VaccDb_Check, VacSetup_Columns_Add, Frmvacnew_Show, Frmvac_Show, Vacc_Patient_Write and Vacc_Register_Post: the vaccination services (Vaccination_Hooks)
  t.Install("FrmNhicpw_Show", FrmNhicpw_Show, [](QWidget* caller) { FrmNhicpw_Open(caller); });
  t.Install("FrmVc_Show", FrmVc_Show, [](QWidget* caller) { FrmVc_Open(caller); });

  const QString bySend = QStringLiteral("the messaging window installs it when it opens");
  t.Unset("FrmSend_BannerSw", FrmSend_BannerSw, bySend);
  t.Unset("Upgrade_FrmSendClose", Upgrade_FrmSendClose, bySend);
  t.Unset("Upgrade_FrmSendShow", Upgrade_FrmSendShow, bySend);
  const QString seam = QStringLiteral("a test's stand-in; unset, the program's own behaviour runs");
  t.Unset("Internet_ConnectedHook", Internet_ConnectedHook, seam);
  t.Unset("Voice_PlayHook", Voice_PlayHook, seam);
  t.Unset("Call_PauseHook", Call_PauseHook, seam);
  t.Unset("Card_WaitHook", Card_WaitHook, seam);
  t.Unset("Card_HelperAnswerHook", Card_HelperAnswerHook, seam);
  t.Unset("Upgrade_NameHook", Upgrade_NameHook, seam);
  t.Unset("Upgrade_StepHook", Upgrade_StepHook, seam);
}

}  // namespace qel
