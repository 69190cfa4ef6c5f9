// The claim-file viewer; its settings are the lines of eye_setup.ini in its program folder.
#include <QApplication>

#include "core/app_build.h"
#include "programs/startup_report.h"
#include "viewer/eye_setup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Tarv_Eye;
  qel::EyeSetup_Read();
  return qel::Startup_Report(qel::Eye_SetupText[0]);
}
