// The waiting-list rebuild tool; it reads the settings itself (codes up to 500).
#include <QApplication>

#include "core/app_build.h"
#include "programs/startup_report.h"
#include "tools/mend_setup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Mend_List;
  qel::Setup_Read();
  return qel::Startup_Report(qel::Setup_Data[5]);
}
