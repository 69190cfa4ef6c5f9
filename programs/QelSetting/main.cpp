// The settings program: it loads the settings and shows the settings window, whose end tab (or its
// closing) ends the program.
#include <QApplication>

#include "core/app_build.h"
#include "core/frm_setting.h"
#include "core/settings.h"
#include "programs/startup_report.h"
#include "core/setting_names.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::QelSetting;
  qel::Load_Setup();
  qel::Startup_Say(qel::Setting_ClinicName());
  qel::frmsetup window;
  window.show();
  return app.exec();
}
