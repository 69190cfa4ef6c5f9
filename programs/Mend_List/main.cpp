// The waiting-list rebuild tool.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::App_Build = qel::AppBuild::Mend_List;

  return qel::Startup_Report();
}
