// The word of a command whose hook a test left unset (every program installs the windows it reaches).
#pragma once
#include <QString>

namespace qel {

inline const QString kNotReady = QStringLiteral("아직 준비되지 않았습니다.");

}  // namespace qel
