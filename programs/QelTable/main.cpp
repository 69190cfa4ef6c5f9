// The statistics and reports program; it reads the settings with a loader of its own: the first
// settings database of the install folder, letter case kept. Start-up order: today's year and month,
// the settings of database 0 with their rate tables, the print margins; closing saves the margins.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "programs/startup_report.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::QelTable;
  const QDate today = qel::Clock_Today();
  qel::Tbl_TodayYear = today.toString(QStringLiteral("yyyy"));
  qel::Tbl_TodayMonth = today.toString(QStringLiteral("MM"));
  // The loader names the file it could not read; the program does not go on without settings.
  if (!qel::Tbl_Setup_Load(0)) {
    qel::Startup_Say(QString());
    return 1;
  }
  qel::Tbl_Margins_Load();
  const int code = qel::Startup_Report(qel::Setup_Ary(6));
  // The main window's closing step: the margins go back to the workstation's store.
  qel::Tbl_Margins_Save();
  return code;
}
