// The claim program of the earlier claim form.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::App_Build = qel::AppBuild::Qel_Ask_200803;
  qel::Load_Setup();
  return qel::Startup_Report(qel::Setup_Ary(6));
}
