// What a program says on its console after start-up, until its main window is built.
#pragma once
#include <cstdio>

#include "core/settings.h"

namespace qel {

inline int Startup_Report() {
  const QString name = Setup_Ary(6);
  std::fprintf(stdout, "%s\n",
               (name.isEmpty() ? QStringLiteral("설정을 읽지 않았습니다.") : QStringLiteral("설정을 읽었습니다: ") + name)
                   .toLocal8Bit()
                   .constData());
  return 0;
}

}  // namespace qel
