// The drug review's reference databases of the install folder: pairs of ingredients contraindicated
// in combination (table "dur", columns named in Korean) and ingredient names (table "sungbun").
#pragma once
#include <QString>

namespace qel {

inline const QString Dur_RefDb = QStringLiteral("c:\\qel\\dur.mdb");
inline const QString Sungbun_Db = QStringLiteral("c:\\qel\\sungbun.mdb");

}  // namespace qel
