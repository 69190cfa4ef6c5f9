// The claim-file viewer: one window over the month's diskette and EDI claim files, started alone or by
// the claim programs with DISK or EDI, the claim year and the claim month.
#include <QApplication>
#include <QStringList>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "programs/startup_report.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Tarv_Eye;
  const qel::HookTable hooks = qel::EyeProgram_Hooks();
  qel::frmAskEye_Bun window;
  // words DISK or EDI, year and month; a claim program adds the path of the EDI claim file it chose
  const QStringList args = QApplication::arguments().mid(1);
  window.Form_Load(args.mid(0, 3).join(QLatin1Char(' ')));
  window.show();
  if (args.size() >= 4 && args[0] == QLatin1String("EDI")) window.EdiFile_Choose(args[3]);
  qel::Startup_Say(qel::Eye_SetupText[0]);
  return app.exec();
}
