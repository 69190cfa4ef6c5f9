/*
 * Builds the condition list from the code table and turns picked two-character indexes back into
 * code text. An entry's place in the list is its index, so the table order is part of the stored
 * data. Condition_Expand builds the list itself when it does not hold 139 entries, then cuts the
 * code out of fixed columns, so the two functions must agree on the entry layout.
 */
#include "fee/claim_conditions.h"

#include <utility>

#include "core/vb_convert.h"

namespace qel {

namespace {

// The code and meaning at the same position belong together. A code added in the middle shifts the
// index of those after it, and a new total also means changing the 139 and 138 in
// Condition_Expand.
struct Group {
  const char* codes;     // space separated
  const char* meanings;  // "|" separated
};

// Codes and meanings in index order.
const Group kGroups[] = {
    {"U B M", "편측|양측|다발성부위"},
    {"LF1 LF2 LF3 LF4 LF5", "왼쪽손가락엄지|왼쪽손가락검지|왼쪽손가락중지|왼쪽손가락약지|왼쪽손가락시지"},
    {"RF1 RF2 RF3 RF4 RF5", "오른쪽손가락엄지|오른쪽손가락검지|오른쪽손가락중지|오른쪽손가락약지|오른쪽손가락시지"},
    {"LT1 LT2 LT3 LT4 LT5", "왼쪽발가락엄지|왼쪽발가락검지|왼쪽발가락중지|왼쪽발가락약지|왼쪽발가락시지"},
    {"RT1 RT2 RT3 RT4 RT5", "오른쪽발가락엄지|오른쪽발가락검지|오른쪽발가락중지|오른쪽발가락약지|오른쪽발가락시지"},
    {"C01 C02 C03 C04 C05 C06 C07", "경추 1번|경추 2번|경추 3번|경추 4번|경추 5번|경추 6번|경추 7번"},
    {"T01 T02 T03 T04 T05 T06 T07 T08 T09 T10 T11 T12",
     "흉추 1번|흉추 2번|흉추 3번|흉추 4번|흉추 5번|흉추 6번|흉추 7번|흉추 8번|흉추 9번|흉추10번|흉추11번|흉추12번"},
    {"L01 L02 L03 L04 L05", "요추 1번|요추 2번|요추 3번|요추 4번|요추 5번"},
    {"S01 S02 S03 S04 S05", "선추 1번|선추 2번|선추 3번|선추 4번|선추 5번"},
    {"ANES APATH", "마취통증의학과|해부병리과"},
    {"B01 B02", "혈액|제대혈"},
    {"CPATH CS", "임상병리과|흉부외과"},
    {"D01 D02 D03 D04 D05 D06 D07 D08 D09 D10 D11",
     "눈의분비물|귀의분비물|비인두분비물|구강분비물|욕창부위|질분비물|창상|요도분비물|결막분비물|자궁경부분비물|항문Swab"},
    {"DENT DERM DR", "치과|피부과|영상의학과"},
    {"E01 E02 E03 E04 E05 E06 E07", "골수|카테타팁|수포,낭포|손톱|발톱|뼈|치아"},
    {"EM ENT", "응급의학과|이비인후과"},
    {"F01 F02 F03 F04 F05 F06 F07 F08 F09 F10 F11 F12 F13 F14 F15 F16",
     "뇌척수액|E-TUBE흡입액|기관흡입액|기관지흡입액|폐흡입액|심낭액|늑막액|담즙|위액|복수액|복막투석액|양수|정액|"
     "전립선흡입액|관절액|체액(기타)"},
    {"FM GS", "가정의학과|일반외과"},
    {"IM KM L NEURO NM NS OBGY OM OPH OS", "내과|한방|위탁검사|신경과|핵의학과|신경외과|산부인과|산업의학과|안과|정형외과"},
    {"P01 P02 P03 P04 P05", "농양(개방성)|농양(폐쇄성)|항문농양|간농양|뇌농양"},
    {"PED PM PS PSYC RM", "소아청소년과|예방의학과|성형외과|정신과|재활의학과"},
    {"S21 S22", "대변|객담"},
    {"T21 T22 T23 T24 T25 T26 T27 T28 T29", "생검(조직,피부)|유방결절|간조직|비장조직|신장조직|심낭조직|췌장|폐|난소"},
    {"TB TR", "결핵과|치료방사선과"},
    {"U01 U02 U03 U04", "소변|소변-치골상부|소변(도뇨)|소변-24시간"},
    {"URO T", "비뇨기과|위탁진료"},
};

// 7 gives "07", 100 gives "A0" and 138 gives "D8"; Condition_Expand reverses this.
QString Index_Text(int i) {
  if (i < 100) return QStringLiteral("%1").arg(i, 2, 10, QLatin1Char('0'));
  return QString(QChar('A' + (i - 100) / 10)) + QString::number(i % 10);
}

}  // namespace

void Condition_List() {
  QStringList list;
  // The six blanks stand where other entries have their code, so index "00" expands to nothing.
  list << QStringLiteral("00.      조건없음");
  for (const Group& g : kGroups) {
    const QStringList codes = QString::fromUtf8(g.codes).split(QLatin1Char(' '));
    const QStringList names = QString::fromUtf8(g.meanings).split(QLatin1Char('|'));
    for (int k = 0; k < codes.size(); ++k) {
      QString code = codes[k] + QLatin1Char('/');
      // Condition_Expand reads six characters here. "U/" is padded to fill them; "NEURO/" already
      // does and gets one blank before its meaning.
      code = code.size() >= 6 ? code + QLatin1Char(' ') : code.leftJustified(6, QLatin1Char(' '));
      list << Index_Text(int(list.size())) + QLatin1Char('.') + code + names.value(k);
    }
  }
  Cond_Codes = std::move(list);
}

// Reads two characters at a time; a single one left at the end is read on its own.
QString Condition_Expand(const QString& picked) {
  if (Cond_Codes.size() != 139) Condition_List();
  QString out;
  for (int i = 0; i < picked.size(); i += 2) {
    const QString pair = picked.mid(i, 2);
    const QChar a = pair.at(0).toUpper();
    // Q to Z stand for 0 to 9 and bypass the list: "R2" becomes "A12/".
    if (a >= QLatin1Char('Q') && a <= QLatin1Char('Z')) {
      out += QLatin1Char('A') + QString::number(a.unicode() - 'Q') + pair.mid(1) + QLatin1Char('/');
      continue;
    }
    int n = 0;
    if (a >= QLatin1Char('A') && a <= QLatin1Char('D')) {
      n = 100 + (a.unicode() - 'A') * 10 + int(Val(pair.mid(1)));
    } else {
      n = int(Val(pair));  // "H1" and other marks read as no condition
    }
    // One index out of range, such as "D9" for 139, discards the text gathered so far as well.
    if (n < 0 || n > 138) return QString();
    out += Cond_Codes[n].mid(3, 6).trimmed();
  }
  return out;
}

}  // namespace qel
