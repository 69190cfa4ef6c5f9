// The visit-list rebuild tool: its one window reads the settings itself (codes up to 500) when it loads.
#include <QApplication>

#include "core/app_build.h"
#include "programs/startup_report.h"
#include "tools/frmrepair.h"
#include "tools/mend_setup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Mend_List;
  qel::Frmrepair w;
  qel::Startup_Say(qel::Setup_Data[5]);
  w.show();
  return app.exec();
}
