// The chart program: its start-up sequence; the chart window joins when it is built.
#include <QApplication>

#include "core/app_build.h"
#include "core/db_upgrade.h"
#include "core/fee_rates.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "programs/startup_report.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::App_Build = qel::AppBuild::Qel;
  qel::Load_Setup();
  qel::Load_ZdRates();
  qel::Zx_Update2008();
  qel::Setup_AddDefaults();
  if (!qel::Startup_Password(102)) return 0;
  qel::Load_Holidays();
  qel::Db_Upgrade();
  return qel::Startup_Report(qel::Setup_Ary(6));
}
