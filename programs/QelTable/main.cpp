// The statistics and reports program. Its start form is the main window FrmTable, whose load starts the
// program with the statistics program's own settings load (the first settings database of the install
// folder, letter case kept), the print margins and the access lock; closing it saves the margins.
#include <QApplication>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "programs/startup_report.h"
#include "statistics/frame/frm_table.h"
#include "statistics/frame/tbl_program.h"
#include "core/setting_names.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::QelTable;
  // the statistics windows of the menu
  const qel::HookTable hooks = qel::TableProgram_Hooks();
  qel::FrmTable window;
  switch (window.Form_Load()) {
    case qel::FrmTable::Start::NoSettings:
      // the loader named the file it could not read; the program does not go on without settings
      qel::Startup_Say(QString());
      return 1;
    case qel::FrmTable::Start::Refused:
      return 0;
    case qel::FrmTable::Start::Ready:
      break;
  }
  window.show();
  qel::Startup_Say(qel::Setting_ClinicName());
  return app.exec();
}
