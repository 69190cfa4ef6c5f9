#include "core/app_build.h"

#include <QCoreApplication>
#include <cstdlib>

namespace qel {

void App_End() {
  if (App_EndHook) {
    App_EndHook();
    return;
  }
  std::exit(0);
}

}  // namespace qel
