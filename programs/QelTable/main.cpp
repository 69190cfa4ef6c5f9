// The statistics and reports program; it reads the settings with a loader of its own.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::App_Build = qel::AppBuild::QelTable;

  return qel::Startup_Report();
}
