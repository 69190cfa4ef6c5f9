// The chart program: its start form is the chart window, whose load starts the program.
#include <QApplication>

#include "chart/frmchart.h"
#include "chart/price_joint.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "desk/card/frm_card.h"
#include "desk/ledger/frm_list.h"
#include "desk/prescription/frm_yak_paper.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::App_Build = qel::AppBuild::Qel;
  qel::FrmCard_Install();
  if (!qel::frmchart::Form_Initialize()) return 0;
  qel::Ledger_Install();
  qel::PriceChart_Install();
  qel::YakPaper_Install();
  qel::frmchart window;
  window.Form_Load(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
  // The drug-review registration, a refused password or a second copy end the program during the load.
  if (window.Unloaded()) return 0;
  window.show();
  qel::Startup_Say(qel::Setup_Ary(6));
  return app.exec();
}
