/*
 * Records the exit code, undoes a failed start, then calls the hook or exits.
 */
#include "core/app_build.h"

#include <QCoreApplication>
#include <cstdlib>

#include "core/start_undo.h"

namespace qel {

void App_End(int code) {
  App_EndCode = code;
  if (code != 0) Start_Undo();
  if (App_EndHook) {
    App_EndHook();
    return;
  }
  std::exit(code);
}

}  // namespace qel
