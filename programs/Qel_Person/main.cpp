// The reception program: its start form is the reception window, whose load starts the program.
#include <QApplication>

#include "core/app_build.h"
#include "core/settings.h"
#include "desk/card/frm_card.h"
#include "desk/ledger/frm_list.h"
#include "desk/prescription/frm_yak_paper.h"
#include "programs/startup_report.h"
#include "reception/frmperson.h"

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  qel::Startup_Korean();
  qel::Startup_FileMode();
  qel::App_Build = qel::AppBuild::Qel_Person;
  qel::FrmCard_Install();
  if (!qel::frmperson::Form_Initialize()) return 0;
  qel::Ledger_Install();
  qel::YakPaper_Install();
  qel::frmperson window;
  window.Form_Load();
  // A refused password or a second copy unloads the window during its load: the program ends.
  if (window.Unloaded()) return 0;
  window.show();
  qel::Startup_Say(qel::Setup_Ary(6));
  return app.exec();
}
