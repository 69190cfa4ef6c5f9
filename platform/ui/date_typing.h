// Typing a date into a calendar box (QDateEdit): wherever the caret stands and however the box was
// entered, a typed date starts at the year and is taken as typed, or refused with a message naming the
// box and the box goes back to the date it had; never another date.
#pragma once
#include <QString>

class QDateEdit;

namespace qel {

// Makes box take typed dates so: eight digits (20261101), or the parts with separators (2026-11-01,
// 2026.1.5, 2026/11/1). The entry ends at its day's last digit, or when the box is left (Enter, Tab,
// a click elsewhere) or clicked again; an unfinished or impossible date is refused there. The message
// names the box by its accessible name (else "날짜").
void DateEdit_Typing(QDateEdit* box);

// The refusal the box shows for typed, e.g. "검색시작 날짜가 올바르지 않습니다: 2026-13-01 ...".
QString DateEdit_Refusal(const QDateEdit* box, const QString& typed);

}  // namespace qel
