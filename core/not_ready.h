// The word for a room window that no room of the suite names (every program installs the windows it reaches).
#pragma once
#include <QString>

namespace qel {

inline const QString kNotReady = QStringLiteral("아직 준비되지 않았습니다.");

}  // namespace qel
