// The DRG program of the earlier claim form; it reads the settings with a loader of its own.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "drg/drg_setup.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel_RER3_200803;
  qel::Drg_Startup();
  return qel::Startup_Report(qel::Setup_Ary(6));
}
