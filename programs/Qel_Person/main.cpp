// The reception program: its start form is the reception window, whose load starts the program.
#include <QApplication>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "core/start_undo.h"
#include "chart/chart_program.h"
#include "programs/startup_report.h"
#include "reception/frmperson.h"
#include "core/setting_names.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel_Person;
  // every window the reception reaches
  const qel::HookTable hooks = qel::ReceptionProgram_Hooks();
  qel::Start_Note();  // what the start makes, taken away again when it fails
  if (!qel::frmperson::Form_Initialize()) return 1;  // a second copy: this one did not start
  qel::frmperson window;
  window.Form_Load();
  // A refused password or a second copy unloads the window during its load: the program ends.
  if (window.Unloaded()) return qel::App_EndCode;
  qel::Start_Done();
  window.show();
  qel::Startup_Say(qel::Setting_ClinicName());
  return app.exec();
}
