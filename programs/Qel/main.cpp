// The chart program: its start form is the chart window, whose load starts the program.
#include <QApplication>

#include "chart/chart_program.h"
#include "chart/frmchart.h"
#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "core/start_undo.h"
#include "desk/prescription/pds_message.h"
#include "platform/win/clock.h"
#include "programs/startup_report.h"
#include "core/setting_names.h"

int main(int argc, char** argv) {
#ifdef QEL_WEBENGINE
  // the embedded browser of the programme's pages shares the program's GL contexts
  QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
#endif
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel;
  qel::Start_Note();  // what the start makes, taken away again when it fails
  if (!qel::frmchart::Form_Initialize()) return 1;  // a second copy: this one did not start
  qel::frmchart window;
  // every window the chart reaches
  const qel::HookTable hooks = qel::ChartProgram_Hooks(window);
  window.Form_Load(QCoreApplication::arguments().mid(1).join(QLatin1Char(' ')));
  // The drug-review registration, a refused password or a second copy end the program during the load.
  if (window.Unloaded()) return window.SetupFailed() ? 1 : qel::App_EndCode;
  qel::Start_Done();
  // The electronic prescription of the chart's save: the workstation state, the header columns.
  qel::Pds_LoadState();
  if (qel::Pds_SendMode) {
    qel::PsHead_AddPdsCols(QString());
    qel::PsHead_AddPdsCols(qel::Clock_Today().toString(QStringLiteral("yyMM")));
  }
  window.show();
  qel::Startup_Say(qel::Setting_ClinicName());
  return app.exec();
}
