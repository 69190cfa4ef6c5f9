#include "core/app_build.h"

#include <QCoreApplication>
#include <cstdlib>

namespace qel {

void App_End(int code) {
  App_EndCode = code;
  if (App_EndHook) {
    App_EndHook();
    return;
  }
  std::exit(code);
}

}  // namespace qel
