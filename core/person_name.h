// A typed name saved into a record's name field: the patient record's, a family row's, an insurance
// row's subscriber, a reservation's. Each keeps 12 bytes of code page 949; a longer name would be cut at
// the save without a word, so it is told at its box first.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// The width of the records' name field (Nm, bytes of code page 949).
inline constexpr int16_t kNameFieldWidth = 12;

// The message that refuses a name longer than its field, naming the box ("수진자명", "가족 2번째 줄의
// 이름") and the record's field ("환자 기록의 이름 칸"); empty when it fits. Another text field of a
// record is told by the same rule with its own width.
QString PersonName_TooLong(const QString& box, const QString& name,
                           const QString& field = QStringLiteral("환자 기록의 이름 칸"), int16_t width = kNameFieldWidth);

}  // namespace qel
