// The claim tests' folders and databases of the clinic under test, and the clinic that heads its files.
#pragma once
#include <QString>

#include "core/settings.h"

namespace qel {

inline const QString kWork = QStringLiteral("C:\\QEL\\DB\\ASKWORK");
inline const QString kEdi = QStringLiteral("C:\\QEL\\EDI");
inline const QString kList = QStringLiteral("C:\\QEL\\DB\\LIST");
inline const QString kDisk = QStringLiteral("C:\\QEL\\DISK");

// The clinic the claim writers put in a file's head: its number, doctor, kind, area, and the claim's
// writer with the writer's jumin number.
inline void Claim_WriterClinic(const QString& kind = QStringLiteral("01")) {
  Setup_Ary(2) = "12345678";
  Setup_Ary(11) = "김원장";
  Setup_Ary(12) = kind;
  Setup_Ary(13) = "41";
  Setup_Ary(77) = "이작성";
  Setup_Ary(78) = "800101-1234567";
}

}  // namespace qel
