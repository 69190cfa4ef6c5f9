/*
 * Checks the values of the registry's answers and of a vaccine lot against a kind and a width for
 * each field, and returns the text that describes the damage. Each function only lays out a list
 * of label, rule and value; Answer_FieldsDamage does the testing. The lot fields are described
 * once and shared by the vaccination answer and the lot check, so both hold a lot to the same
 * rules. Items are addressed by number, so the numbers must follow the order in which the fields
 * travel.
 */
#include "services/vaccination/vacc_fields.h"

#include "core/answer_fields.h"

namespace qel {

namespace {

// Names the source in the messages about both registry answers; the lot check gets its name from
// the caller.
const QString kRegistryAnswer = QStringLiteral("예방접종등록 응답");

// The lot's values as the lot page, the lot table and the vaccination answer carry them: the lot number
// as the set-up keeps it (30), the expiry a day, the product code of the set-up's three characters.
QList<AnswerValue> Lot_Fields(const QString& lot, const QString& expiry, const QString& unit, const QString& vacode,
                              const QString& vaname, const QString& vendorcode, const QString& vendorname) {
  // The order is lot, expiry, unit, product code, product name, maker code, maker name. All seven
  // parameters are plain strings, so the compiler will not notice two that are swapped.
  return {{{"제조번호", AnswerKind::Text, 30}, lot},
          {{"유효기간", AnswerKind::Ymd8, 8}, expiry},
          {{"약품규격", AnswerKind::Text, 0}, unit},
          {{"백신약품코드", AnswerKind::Code, 3}, vacode},
          {{"백신명", AnswerKind::Text, 0}, vaname},
          {{"제조사코드", AnswerKind::Code, 0}, vendorcode},
          {{"제조사명", AnswerKind::Text, 0}, vendorname}};
}

}  // namespace

// The numbers match the order in which VaccUsr_Text writes the items: its leading "|" makes item 0
// empty, so babygubun is item 2 and padd1 item 24. After that the first fields come again, which
// is why babygubun is tested a second time as item 26.
QString VaccUsr_Damage(const QStringList& it) {
  // QStringList::value gives an empty string past the end, so a short answer is tested as empty
  // fields and is not read out of range.
  auto v = [&](int n) { return it.value(n); };
  return Answer_FieldsDamage(kRegistryAnswer,
                             {{{"자녀구분(babygubun)", AnswerKind::Digits, 2}, v(2)},
                              {{"보호자주민번호(hperid)", AnswerKind::Digits, 13}, v(3)},
                              {{"기관기호(write_gcode)", AnswerKind::Digits, 8}, v(4)},
                              {{"기관명(write_id)", AnswerKind::Text, 10}, v(5)},
                              {{"성명(pname)", AnswerKind::Text, 20}, v(6)},
                              {{"보호자성명(hname)", AnswerKind::Text, 20}, v(7)},
                              {{"전화번호(ptelno1)", AnswerKind::Text, 4}, v(8)},
                              {{"전화번호(ptelno2)", AnswerKind::Text, 4}, v(9)},
                              {{"전화번호(ptelno3)", AnswerKind::Text, 4}, v(10)},
                              {{"휴대전화(mphone1)", AnswerKind::Text, 3}, v(11)},
                              {{"휴대전화(mphone2)", AnswerKind::Text, 4}, v(12)},
                              {{"휴대전화(mphone3)", AnswerKind::Text, 4}, v(13)},
                              {{"우편번호(plno)", AnswerKind::Text, 6}, v(14)},
                              {{"상세주소(padd3)", AnswerKind::Text, 50}, v(15)},
                              {{"관계(rela)", AnswerKind::Text, 10}, v(16)},
                              {{"E-mail(email)", AnswerKind::Text, 50}, v(17)},
                              {{"수정일(last_update)", AnswerKind::Ymd8, 8}, v(18)},
                              {{"정보활용동의(pinfousedyon)", AnswerKind::Code, 1}, v(19)},
                              {{"생년월일(birthday)", AnswerKind::Ymd8, 8}, v(20)},
                              {{"접종의사(aname)", AnswerKind::Text, 20}, v(21)},
                              {{"의사명(Doctor_Name)", AnswerKind::Text, 20}, v(22)},
                              {{"병원명(hospi_name)", AnswerKind::Text, 50}, v(23)},
                              {{"주소(padd1)", AnswerKind::Text, 100}, v(24)},
                              {{"자녀구분(babygubun)", AnswerKind::Digits, 2}, v(26)}});
}

// Numbered like the column list in VaccVcn_Read, where vcode is item 5 and the repeated babygubun
// item 27.
QString VaccVcn_Damage(const QStringList& it) {
  auto v = [&](int n) { return it.value(n); };
  QList<AnswerValue> f{{{"자녀구분(babygubun)", AnswerKind::Digits, 2}, v(2)},
                       {{"보호자주민번호(hperid)", AnswerKind::Digits, 13}, v(3)},
                       {{"백신종류(vcode)", AnswerKind::Code, 4, false, true}, v(5)},
                       {{"우편번호(plno)", AnswerKind::Text, 6}, v(9)}};
  // The unit travels after the maker, as item 16, but Lot_Fields takes it third; the other lot
  // items run from 10 to 15 in order.
  f << Lot_Fields(v(10), v(11), v(16), v(12), v(13), v(14), v(15));
  f << QList<AnswerValue>{{{"접종방법(amethod)", AnswerKind::Text, 0}, v(17)},
                          {{"접종부위(apart)", AnswerKind::Text, 0}, v(18)},
                          {{"접종용량(volumn)", AnswerKind::Text, 0}, v(19)},
                          {{"나이(p_age)", AnswerKind::Digits, 3}, v(20)},
                          {{"개월(p_month)", AnswerKind::Digits, 2}, v(21)},
                          {{"청구여부(billyon)", AnswerKind::Digits, 1}, v(22)},
                          {{"접종의사(aname)", AnswerKind::Text, 20}, v(23)},
                          {{"의사명(Doctor_Name)", AnswerKind::Text, 20}, v(24)},
                          {{"자녀구분(babygubun)", AnswerKind::Digits, 2}, v(27)}};
  return Answer_FieldsDamage(kRegistryAnswer, f);
}

// The array type fixes the count at seven, so the indexes need no guard of the kind the item lists
// have.
QString VaccLot_Damage(const std::array<QString, 7>& v, const QString& what) {
  return Answer_FieldsDamage(what, Lot_Fields(v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
}

}  // namespace qel
