// The word of a command whose window is not built yet.
#pragma once
#include <QString>

namespace qel {

inline const QString kNotReady = QStringLiteral("아직 준비되지 않았습니다.");

}  // namespace qel
