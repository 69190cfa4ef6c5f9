#include "viewer/eye_program.h"

#include "viewer/eye_hooks.h"

namespace qel {

HookTable EyeProgram_Hooks() {
  const QString title = QStringLiteral("Diskette, EDI 청구 화면보기");
  HookTable t;
  t.Placeholder(QStringLiteral("DiskList_Load"), Eye_Hooks.DiskList_Load, 141, title);
  t.Placeholder(QStringLiteral("EdiList_Other"), Eye_Hooks.EdiList_Other, 140, title);
  t.Placeholder(QStringLiteral("EdiStatement_Show"), Eye_Hooks.EdiStatement_Show, 131, title);
  t.Placeholder(QStringLiteral("EdiStatement_Find"), Eye_Hooks.EdiStatement_Find, 131, title);
  t.Placeholder(QStringLiteral("DiskStatement_Find"), Eye_Hooks.DiskStatement_Find, 141, title);
  t.Placeholder(QStringLiteral("Fee_Check"), Eye_Hooks.Fee_Check, 131, title);
  return t;
}

}  // namespace qel
