// The claim tests' folders and databases of the clinic under test.
#pragma once
#include <QString>

namespace qel {

inline const QString kWork = QStringLiteral("C:\\QEL\\DB\\ASKWORK");
inline const QString kEdi = QStringLiteral("C:\\QEL\\EDI");
inline const QString kList = QStringLiteral("C:\\QEL\\DB\\LIST");
inline const QString kDisk = QStringLiteral("C:\\QEL\\DISK");

}  // namespace qel
