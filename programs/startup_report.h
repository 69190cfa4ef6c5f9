// What a program does at start before its main window exists, and what it says on its console.
#pragma once
#include <cstdio>

#include "core/choice_dialogs.h"
#include "core/frm_password.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"

namespace qel {

// The start-up password of a program: shown when its setting is not empty. False when refused.
inline bool Startup_Password(int code) {
  if (Setup_Ary(code).isEmpty()) return true;
  Clear_Sel();
  Sel_Code = Setup_Ary(code);
  FrmPassWord w;
  Show_Modal(&w);
  return !Pw_Refused;
}

inline int Startup_Report() {
  const QString name = Setup_Ary(6);
  std::fprintf(stdout, "%s\n",
               (name.isEmpty() ? QStringLiteral("설정을 읽지 않았습니다.") : QStringLiteral("설정을 읽었습니다: ") + name)
                   .toLocal8Bit()
                   .constData());
  return 0;
}

}  // namespace qel
