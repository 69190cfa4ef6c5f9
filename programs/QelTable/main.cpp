// The statistics and reports program; it reads the settings with a loader of its own: the first
// settings database of the install folder, letter case kept.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "programs/startup_report.h"
#include "statistics/frame/tbl_setup.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::QelTable;
  const QDate today = qel::Clock_Today();
  qel::Tbl_TodayYear = today.toString(QStringLiteral("yyyy"));
  qel::Tbl_TodayMonth = today.toString(QStringLiteral("MM"));
  if (!qel::Tbl_Setup_Load(0)) qel::Msg_Box(QStringLiteral("'C:\\QEL\\SETUP.MDB'를 확인 하세요."));
  return qel::Startup_Report(qel::Setup_Ary(6));
}
