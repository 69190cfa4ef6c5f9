/*
 * Supplies the numbered choices of the class boxes and the insurance grid, each a text of number,
 * dot and name. The fixed lists are built once, at the first call, and handed out by const
 * reference; the reception kinds are read from the settings at each call. Item_Number gets the
 * number back out of a text and Item_IndexOfNumber finds its position, so both depend on that text
 * form.
 */
#include "reception/person_lists.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"

namespace qel {

// Visit_Refund takes the box's value as the class and treats 1 differently from 2 to 5, so the
// order must stay.
const QStringList& InsClass_Items() {
  static const QStringList items{
      QStringLiteral("00.일반외래"),     QStringLiteral("01.보험외래"),         QStringLiteral("02.보호1외래"),
      QStringLiteral("03.보호2외래"),     QStringLiteral("04.보호2종장애"),      QStringLiteral("05.보호2종장애2차"),
      QStringLiteral("06.일반입원"),     QStringLiteral("07.보험입원"),         QStringLiteral("08.보호1입원"),
      QStringLiteral("09.보호2입원"),     QStringLiteral("10.보호2종장애입원"),  QStringLiteral("11.보호2종장애입원2차"),
      QStringLiteral("12.자보통원"),     QStringLiteral("13.자보입원"),         QStringLiteral("14.산재통원"),
      QStringLiteral("15.산재입원"),     QStringLiteral("16.공상외래"),         QStringLiteral("17.공상입원"),
  };
  return items;
}

// Number and index agree only up to 25: "55.치과" stands at index 26, so Item_IndexOfNumber gives 26
// for 55 and -1 for 26.
const QStringList& Dept_Items() {
  static const QStringList items{
      QStringLiteral("00.All"),          QStringLiteral("01.내과"),           QStringLiteral("02.신경과"),
      QStringLiteral("03.정신과"),       QStringLiteral("04.일반외과"),       QStringLiteral("05.정형외과"),
      QStringLiteral("06.신경외과"),     QStringLiteral("07.흉부외과"),       QStringLiteral("08.성형외과"),
      QStringLiteral("09.마취통증의학과"), QStringLiteral("10.산부인과"),     QStringLiteral("11.소아청소년과"),
      QStringLiteral("12.안과"),         QStringLiteral("13.이비인후과"),     QStringLiteral("14.피부과"),
      QStringLiteral("15.비뇨기과"),     QStringLiteral("16.영상의학과"),     QStringLiteral("17.치료방사선과"),
      QStringLiteral("18.해부병리과"),   QStringLiteral("19.임상병리과"),     QStringLiteral("20.결핵과"),
      QStringLiteral("21.재활의학과"),   QStringLiteral("22.핵의학과"),       QStringLiteral("23.가정의학과"),
      QStringLiteral("24.응급의학과"),   QStringLiteral("25.산업의학과"),     QStringLiteral("55.치과"),
  };
  return items;
}

const QStringList& Special_Items() {
  static const QStringList items{
      QStringLiteral("00.구분없음"),   QStringLiteral("01.Block"),        QStringLiteral("02.불임수술"),
      QStringLiteral("03.행려"),       QStringLiteral("04.성병"),         QStringLiteral("05.투석"),
      QStringLiteral("06.카톨릭공제"), QStringLiteral("07.성인병검진"),   QStringLiteral("08.DRG"),
      QStringLiteral("09.응급환자"),   QStringLiteral("10.정신질환자"),   QStringLiteral("11.전염병환자"),
      QStringLiteral("12.국가유공자"), QStringLiteral("13.장애인"),       QStringLiteral("14.파킨슨나병"),
      QStringLiteral("15.장기이식.AIDS"), QStringLiteral("16.사회복지시설"), QStringLiteral("17.가정간호"),
      QStringLiteral("18.협진환자"),   QStringLiteral("19.입원원외처방"), QStringLiteral("20.투석원외처방"),
      QStringLiteral("21.희귀질환"),   QStringLiteral("22.정신과외박"),   QStringLiteral("23.의사본인처방"),
      QStringLiteral("24.본인면제"),   QStringLiteral("25.중증/등록암"),  QStringLiteral("26.중증입원원외"),
      QStringLiteral("27.면제입원원외"),
  };
  return items;
}

const QStringList& Room_Items() {
  static const QStringList items = [] {
    QStringList l{QStringLiteral("00.구분없음")};
    // The first number is padded to two digits, the second is not: 3 gives "03.제3진료실".
    for (int n = 1; n <= 10; ++n) l << QStringLiteral("%1.제%2진료실").arg(n, 2, 10, QLatin1Char('0')).arg(n);
    return l;
  }();
  return items;
}

const QStringList& RegKind_Items() {
  static const QStringList items{QStringLiteral("0.등록구분"), QStringLiteral("1.보훈"),
                                 QStringLiteral("2.희귀난치대상자"), QStringLiteral("3.차상위대상자")};
  return items;
}

// Visit_Refund stores the number it reads from the cell's text, so here the digits count, not the
// position.
const QStringList& Relation_Items() {
  static const QStringList items{QStringLiteral("0.본인"), QStringLiteral("1.배우자"), QStringLiteral("2.자녀"),
                                 QStringLiteral("3.부모"), QStringLiteral("4.기타")};
  return items;
}

const QStringList& InsurerKind_Items() {
  static const QStringList items{QStringLiteral("0.미정"), QStringLiteral("1.연합"), QStringLiteral("2.보호"),
                                 QStringLiteral("3.공단"), QStringLiteral("4.기타")};
  return items;
}

QStringList ReceptionKind_Items() {
  QStringList items{QStringLiteral("0.구분없음")};
  for (int code = 80; code <= 89; ++code) {
    // A blank setting is skipped but keeps its number: with only 82 blank the list starts 0, 1, 2,
    // 4, so index 3 holds number 4 and the number must be read from the text.
    const QString name = Trim(Setup_Ary(code));
    if (!name.isEmpty()) items << QString::number(code - 79) + "." + name;
  }
  return items;
}

int16_t Item_Number(const QString& item) {
  const int dot = item.indexOf(QLatin1Char('.'));
  // Covers a missing dot (-1) and a leading one (0); the 0 returned looks the same as a real item
  // 0.
  if (dot <= 0) return 0;
  return int16_t(CInt(Val(item.left(dot))));
}

int Item_IndexOfNumber(const QStringList& items, int n) {
  // The dot is tested first because Item_Number gives 0 for a text without a number, which would
  // match a search for 0. The first match wins.
  for (int i = 0; i < items.size(); ++i)
    if (items[i].indexOf(QLatin1Char('.')) > 0 && Item_Number(items[i]) == n) return i;
  return -1;
}

}  // namespace qel
