// The chart program: its start form is the chart window, whose load starts the program.
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>

#include "chart/frmchart.h"
#include "chart/price_joint.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "desk/card/frm_card.h"
#include "desk/prescription/pds_message.h"
#include "desk/prescription/pds_setup.h"
#include "desk/prescription/ps_save.h"
#include "desk/settlement/frm_price.h"
#include "chart/visit_save.h"
#include "platform/win/clock.h"
#include "desk/ledger/frm_list.h"
#include "desk/prescription/frm_yak_paper.h"
#include "desk/print/stmt_sources.h"
#include "platform/ui/dialogs.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel;
  qel::FrmCard_Install();
  if (!qel::frmchart::Form_Initialize()) return 0;
  qel::Ledger_Install();
  qel::PriceChart_Install();
  qel::YakPaper_Install();
  qel::frmchart window;
  // the claim tab's statements: what the print host reads of the chart beyond its fee window
  qel::AskPaper_Install([&window] {
    qel::StatementChart c;
    c.text1 = window.Text1 ? window.Text1->text() : QString();
    c.visitClass = window.ChtComBo[0] ? int16_t(window.ChtComBo[0]->currentIndex()) : int16_t(-1);
    c.choSpread0 = window.ChoSpread[0];
    c.askComBo2 = window.AskComBo[2] ? window.AskComBo[2]->currentText() : QString();
    c.askComBo3 = window.AskComBo[3] ? window.AskComBo[3]->currentText() : QString();
    return c;
  });
  window.Form_Load(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
  // The drug-review registration, a refused password or a second copy end the program during the load.
  if (window.Unloaded()) return 0;
  // The electronic prescription of the chart's save: the workstation state, the header columns.
  qel::Pds_LoadState();
  if (qel::Pds_SendMode) {
    qel::PsHead_AddPdsCols(QString());
    qel::PsHead_AddPdsCols(qel::Clock_Today().toString(QStringLiteral("yyMM")));
  }
  qel::Visit_SaveHooks.Pds_IsSent = qel::Pds_IsSent;
  qel::Visit_SaveHooks.Pds_Send = [](const QString& ymd, const QString& seq, const QString& chtno) {
    QString err;
    if (!qel::Pds_Send(ymd, seq, chtno, &err) && !err.isEmpty())
      qel::Msg_Box(QStringLiteral("전자처방전을 보내지 못했습니다.\r\n") + err, qel::vbOKOnly | qel::vbExclamation);
    qel::Pds_LastOk = qel::Pds_Sent;
  };
  qel::Visit_SaveHooks.PsHead_SendClear = qel::PsHead_SaveSendResult;
  // the settlement's menu and the prescription save reach the e-prescription module
  qel::Pds_Cancel = [](const QString& ymd, const QString& seq, const QString& chtno, const QString& file,
                       const QString& msgId) { qel::Pds_CancelSend(ymd, seq, chtno, file, msgId); };
  qel::PdsSetup_Show = [](const QString& cap) { qel::FrmPdsSetup_Show(QApplication::activeWindow(), cap); };
  window.show();
  qel::Startup_Say(qel::Setup_Ary(6));
  return app.exec();
}
