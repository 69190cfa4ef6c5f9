// The reception program.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::App_Build = qel::AppBuild::Qel_Person;
  qel::Load_Setup();
  qel::Setup_AddDefaults();
  return qel::Startup_Report();
}
