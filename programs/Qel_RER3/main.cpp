// The DRG claim and inpatient payment program; its start form is the DRG main window, whose load
// starts the program.
#include <QApplication>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "drg/frm_drg.h"
#include "programs/startup_report.h"
#include "core/setting_names.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel_RER3;
  // the commands of the main window
  const qel::HookTable hooks = qel::DrgProgram_Hooks();
  qel::FrmDRG window;
  window.Form_Load();
  // A missing database (code 1, after the message naming it) or a refused password end the program
  // during the load.
  if (window.Unloaded()) return qel::App_EndCode;
  // A hand-over leaves the window unseen; the closing window ends the program.
  if (!window.HandedOver()) {
    window.show();
    qel::Startup_Say(qel::Setting_ClinicName());
  }
  return app.exec();
}
