// The settings program: it loads the settings and shows the settings window, whose end tab (or its
// closing) ends the program.
#include <QApplication>

#include "core/app_build.h"
#include "core/frm_setting.h"
#include "core/settings.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::App_Build = qel::AppBuild::QelSetting;
  qel::Load_Setup();
  qel::frmsetup window;
  window.show();
  return app.exec();
}
