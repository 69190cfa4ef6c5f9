// The claim program of the current claim form. Its start form is the claim window, whose load starts the program.
#include <QApplication>

#include "claim/claim_program.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "programs/startup_report.h"
#include "core/setting_names.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel_Ask;
  qel::frmAskInf window;
  // the claim run, its files and statements
  const qel::HookTable hooks = qel::ClaimProgram_Hooks(window);
  window.Form_Load();
  // Unread settings (code 1, after the message naming the file), setting 218 or a refused password end
  // the program during the load.
  if (window.Unloaded()) return qel::App_EndCode;
  // A hand-over leaves the window unseen; the closing window ends the program.
  if (!window.HandedOver()) {
    window.show();
    qel::Startup_Say(qel::Setting_ClinicName());
  }
  return app.exec();
}
