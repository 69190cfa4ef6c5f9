#include "services/vaccination/vacc_fields.h"

#include "services/insurer/answer_fields.h"

namespace qel {

namespace {

const QString kRegistryAnswer = QStringLiteral("예방접종등록 응답");

// The lot's values as the lot page, the lot table and the vaccination answer carry them: the lot number
// as the set-up keeps it (30), the expiry a day, the product code of the set-up's three characters.
QList<AnswerField> Lot_Fields(const QString& lot, const QString& expiry, const QString& unit, const QString& vacode,
                              const QString& vaname, const QString& vendorcode, const QString& vendorname) {
  return {{"제조번호", lot, FieldKind::Text, 30},
          {"유효기간", expiry, FieldKind::Day, 8},
          {"약품규격", unit, FieldKind::Text, 0},
          {"백신약품코드", vacode, FieldKind::Code, 3},
          {"백신명", vaname, FieldKind::Text, 0},
          {"제조사코드", vendorcode, FieldKind::Code, 0},
          {"제조사명", vendorname, FieldKind::Text, 0}};
}

}  // namespace

QString VaccUsr_Damage(const QStringList& it) {
  auto v = [&](int n) { return it.value(n); };
  return Answer_FieldsDamage(kRegistryAnswer,
                             {{"자녀구분(babygubun)", v(2), FieldKind::Digits, 2},
                              {"보호자주민번호(hperid)", v(3), FieldKind::Digits, 13},
                              {"기관기호(write_gcode)", v(4), FieldKind::Digits, 8},
                              {"기관명(write_id)", v(5), FieldKind::Text, 10},
                              {"성명(pname)", v(6), FieldKind::Text, 20},
                              {"보호자성명(hname)", v(7), FieldKind::Text, 20},
                              {"전화번호(ptelno1)", v(8), FieldKind::Text, 4},
                              {"전화번호(ptelno2)", v(9), FieldKind::Text, 4},
                              {"전화번호(ptelno3)", v(10), FieldKind::Text, 4},
                              {"휴대전화(mphone1)", v(11), FieldKind::Text, 3},
                              {"휴대전화(mphone2)", v(12), FieldKind::Text, 4},
                              {"휴대전화(mphone3)", v(13), FieldKind::Text, 4},
                              {"우편번호(plno)", v(14), FieldKind::Text, 6},
                              {"상세주소(padd3)", v(15), FieldKind::Text, 50},
                              {"관계(rela)", v(16), FieldKind::Text, 10},
                              {"E-mail(email)", v(17), FieldKind::Text, 50},
                              {"수정일(last_update)", v(18), FieldKind::Day, 8},
                              {"정보활용동의(pinfousedyon)", v(19), FieldKind::Code, 1},
                              {"생년월일(birthday)", v(20), FieldKind::Day, 8},
                              {"접종의사(aname)", v(21), FieldKind::Text, 20},
                              {"의사명(Doctor_Name)", v(22), FieldKind::Text, 20},
                              {"병원명(hospi_name)", v(23), FieldKind::Text, 50},
                              {"주소(padd1)", v(24), FieldKind::Text, 100},
                              {"자녀구분(babygubun)", v(26), FieldKind::Digits, 2}});
}

QString VaccVcn_Damage(const QStringList& it) {
  auto v = [&](int n) { return it.value(n); };
  QList<AnswerField> f{{"자녀구분(babygubun)", v(2), FieldKind::Digits, 2},
                       {"보호자주민번호(hperid)", v(3), FieldKind::Digits, 13},
                       {"백신종류(vcode)", v(5), FieldKind::Code, 4, false},
                       {"우편번호(plno)", v(9), FieldKind::Text, 6}};
  f << Lot_Fields(v(10), v(11), v(16), v(12), v(13), v(14), v(15));
  f << QList<AnswerField>{{"접종방법(amethod)", v(17), FieldKind::Text, 0},
                          {"접종부위(apart)", v(18), FieldKind::Text, 0},
                          {"접종용량(volumn)", v(19), FieldKind::Text, 0},
                          {"나이(p_age)", v(20), FieldKind::Digits, 3},
                          {"개월(p_month)", v(21), FieldKind::Digits, 2},
                          {"청구여부(billyon)", v(22), FieldKind::Digits, 1},
                          {"접종의사(aname)", v(23), FieldKind::Text, 20},
                          {"의사명(Doctor_Name)", v(24), FieldKind::Text, 20},
                          {"자녀구분(babygubun)", v(27), FieldKind::Digits, 2}};
  return Answer_FieldsDamage(kRegistryAnswer, f);
}

QString VaccLot_Damage(const std::array<QString, 7>& v, const QString& what) {
  return Answer_FieldsDamage(what, Lot_Fields(v[0], v[1], v[2], v[3], v[4], v[5], v[6]));
}

}  // namespace qel
