// The registry's fields held to their layout before anything of them is stored or put in a box: the
// patient answer (StrUsrInf), the vaccination answer (strVcnInf) and the lot page's seven values, one
// rule each (Answer_FieldsDamage) with the widths of tpatient and of the vaccine set-up's lot columns.
#pragma once
#include <QString>
#include <QStringList>
#include <array>

namespace qel {

// The first field of the patient answer's items (cut at "|", item 0 the operation) that breaks its
// rule, told as "예방접종등록 응답의 <field>(<value>)가 ... 아니어서"; "" when all hold. The person's
// number (item 1) is the person check's.
QString VaccUsr_Damage(const QStringList& items);
// The same for the vaccination answer (the date, dose and vaccine checked by the window besides).
QString VaccVcn_Damage(const QStringList& items);
// The lot's values in the lot page's order (lot, expiry, unit, product code, product name, maker code,
// maker name), with what names them: "제조번호 응답" for the page, "제조번호 입력" for the boxes.
QString VaccLot_Damage(const std::array<QString, 7>& values, const QString& what);

}  // namespace qel
