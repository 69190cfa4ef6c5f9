/*
 * Reads one printer setting by two separate rules, each ending in a port name or in an empty
 * string for no port. The message text stands apart from both, so a caller tests for the empty
 * string and shows it itself.
 */
#include "statistics/frame/tbl_pos_port.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/setting_names.h"

namespace qel {

QString Tbl_PosPort_Dm() {
  switch (int(Val(Setting_PrescriptionPrintModeChoice()))) {
    case 0: case 4: case 6: return QStringLiteral("LPT1.");
    case 1: case 5: return QStringLiteral("LPT2.");
    default: return QString();
  }
}

QString Tbl_PosNoPortText() {
  return QStringLiteral("환경설정 139번(영수증 프린터 포트)에 포트가 지정되어 있지 않습니다. 설정을 확인하세요.");
}

QString Tbl_PosPort_Record() {
  // Two characters are read here, one digit more than the other rule needs, so "08" counts as 8.
  const int code = int(Val(Setting_PrescriptionPrintMode().left(2)));
  const QString other = Setting_Lpt2Path();
  switch (code) {
    case 0: case 4: case 8: return QStringLiteral("LPT1.");
    // A filled-in path replaces the fixed port name whole; the fixed name is only the fallback.
    case 2: case 5: case 6: return other.isEmpty() ? QStringLiteral("LPT2.") : other;
    case 9: return other.isEmpty() ? QStringLiteral("LPT1.") : other;
    default: return QString();
  }
}

}  // namespace qel
