#include "fee/hang_table.h"

#include <unordered_map>

#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/visit_record.h"

namespace qel {

namespace {

// One code pair with its category index; hang == nullptr means "as in the Default column".
struct HangPair {
  const char* hang = nullptr;
  const char* mok = nullptr;
  int16_t index = 0;
};

// One row of the category table. The industrial-accident column holds one pair for a line with a
// material price only (price kind 1) and one for every other line; most rows give the same pair.
struct HangRow {
  int16_t cats[5];  // the categories of the row, ended by -1
  const char* name;
  HangPair def;
  HangPair car;       // classes 12, 13
  HangPair sanMat;    // classes 14, 15, price kind 1
  HangPair sanOther;  // classes 14, 15, other price kinds
};

constexpr int16_t E = -1;
constexpr HangPair Same{};

// Categories 0 and 1 (항 from br2), 30 and 31 with br2 2 to 6, and the inpatient variants of 40 and
// 41 are settled in Hang_Table after the look-up.
constexpr HangRow kHangTable[] = {
    {{0, 1, E}, "비급여", {"", "01", 36}, Same, Same, Same},
    {{2, E}, "응급및회송료", {"01", "03", 4}, Same, {"12", "01", 4}, {"12", "01", 4}},
    {{3, E}, "응급및회송료", {"01", "03", 4}, {"01", "04", 5}, {"12", "02", 4}, {"12", "02", 4}},
    {{4, E}, "진찰료기타", {"01", "03", 6}, {"01", "05", 6}, {"12", "03", 6}, {"12", "03", 6}},
    {{5, E}, "일반입원료", {"02", "01", 7}, Same, {"03", "01", 7}, {"03", "01", 7}},
    {{6, E}, "내.소.정", {"02", "02", 8}, Same, {"03", "02", 8}, {"03", "02", 8}},
    {{7, E}, "집중치료실", {"02", "03", 9}, Same, {"03", "03", 9}, {"03", "03", 9}},
    {{8, E}, "격리병실", {"02", "04", 10}, Same, {"03", "04", 10}, {"03", "04", 10}},
    {{9, E}, "분만관련관리", {"02", "05", 11}, {"11", "01", 60}, {"03", "05", 11}, {"03", "05", 11}},
    {{10, E}, "무균치료", {"J.", "01", 12}, {"02", "05", 12}, {"03", "06", 12}, {"03", "06", 12}},
    {{11, E}, "기타", {"02", "06", 13}, {"11", "01", 60}, {"03", "07", 13}, {"03", "07", 13}},
    {{12, 14, E}, "내복", {"03", "01", 14}, Same, {"04", "01", 14}, {"15", "01", 14}},
    {{13, 15, E}, "외용", {"03", "02", 15}, Same, {"04", "02", 15}, {"15", "02", 15}},
    {{16, E}, "피하근육내", {"04", "01", 17}, Same, {"04", "04", 17}, {"16", "01", 17}},
    {{17, E}, "정맥", {"04", "02", 18}, Same, {"04", "05", 18}, {"16", "02", 18}},
    {{18, 19, 20, E}, "수액", {"04", "03", 19}, Same, {"04", "06", 19}, {"16", "03", 19}},
    {{21, E}, "기타", {"04", "04", 20}, Same, {"04", "07", 20}, {"16", "04", 20}},
    {{22, E}, "특정재료", {"04", "05", 21}, {"04", "06", 21}, {"04", "08", 21}, {"16", "05", 21}},
    {{23, E}, "마취", {"05", "01", 22}, Same, {"07", "01", 22}, {"17", "01", 22}},
    {{24, E}, "이학요법", {"06", "01", 23}, Same, {"07", "02", 23}, {"18", "01", 23}},
    {{25, E}, "정신", {"07", "01", 24}, Same, {"07", "03", 24}, {"19", "01", 24}},
    {{26, E}, "처치수술", {"08", "01", 25}, Same, {"07", "04", 25}, {"20", "01", 25}},
    {{27, E}, "처치수술", {"08", "01", 26}, {"08", "02", 26}, {"07", "05", 26}, {"20", "02", 26}},
    {{28, E}, "수혈", {"08", "02", 27}, {"08", "03", 27}, {"09", "03", 27}, {"20", "03", 27}},
    {{29, 54, 55, E}, "캐스트", {"08", "03", 28}, {"08", "04", 28}, {"07", "16", 28}, {"20", "04", 28}},
    {{30, 31, E}, "자체검사", {"09", "01", 29}, Same, {"07", "07", 29}, {"13", "02", 29}},
    {{32, 33, 34, 35, 37}, "영상진단", {"10", "01", 31}, Same, {"07", "08", 31}, {"14", "01", 31}},
    {{36, E}, "방사선치료", {"10", "02", 32}, Same, {"07", "09", 32}, {"14", "02", 32}},
    {{38, E}, "CT", {"S ", "01", 33}, Same, {"07", "10", 33}, {"10", "01", 33}},
    {{39, E}, "MRI", {"S ", "02", 34}, Same, {"07", "11", 34}, {"10", "02", 34}},
    {{65, E}, "MRI", {"S ", "03", 34}, Same, {"07", "11", 34}, {"10", "02", 34}},
    {{40, E}, "식대", {"J.", "02", 35}, {"12", "01", 35}, {"05", "01", 35}, {"05", "01", 35}},
    {{41, E}, "안치료", {"J.", "09", 43}, {"11", "01", 60}, {"12", "04", 43}, {"12", "04", 43}},
    {{42, E}, "보조기장착료", {"J.", "03", 37}, {"11", "01", 60}, {"06", "01", 37}, {"06", "01", 37}},
    {{43, E}, "마취전문의번호", {"MA", "01", 61}, Same, Same, Same},
    {{44, E}, "마취전문의주민번호", {"MA", "02", 62}, Same, Same, Same},
    {{45, E}, "마취전문의성명", {"MA", "03", 63}, Same, Same, Same},
    {{46, E}, "지정진료료", {"J.", "10", 44}, {"11", "01", 60}, {"12", "05", 44}, {"12", "05", 44}},
    {{47, E}, "보열교정료", {"J.", "08", 42}, {"11", "01", 60}, {"07", "15", 42}, {"23", "01", 42}},
    {{48, E}, "확인수수료", {"J.", "05", 39}, {"11", "01", 60}, {"11", "01", 39}, {"11", "01", 39}},
    {{49, E}, "이송료", {"J.", "11", 45}, {"11", "01", 60}, {"08", "01", 45}, {"08", "01", 45}},
    {{51, E}, "퇴원후조제료", {"03", "01", 14}, Same, {"15", "01", 14}, {"15", "01", 14}},
    {{52, E}, "자보산재기타", {"J.", "99", 60}, {"11", "01", 60}, {"12", "06", 60}, {"12", "06", 60}},
    {{53, E}, "명세서메모", {"MO", "01", 0}, Same, Same, Same},
    {{57, E}, "심사차수", {"ER", "01", 64}, Same, Same, Same},
    {{58, E}, "묶음번호", {"ER", "02", 65}, Same, Same, Same},
    {{59, E}, "접수번호", {"ER", "03", 66}, Same, Same, Same},
    {{60, E}, "명세서번호", {"ER", "04", 67}, Same, Same, Same},
    {{61, E}, "사유코드", {"ER", "05", 67}, Same, Same, Same},
    {{64, E}, "대불금", {"ER", "06", 68}, Same, Same, Same},
};

// A text of the table as a QString, made once: a category is looked up for every priced line.
const QString& Table_Text(const char* utf8) {
  static std::unordered_map<const char*, QString> made;  // keyed by the table's own literals
  auto it = made.find(utf8);
  if (it == made.end()) it = made.emplace(utf8, QString::fromUtf8(utf8)).first;
  return it->second;
}

const HangRow* Find_Row(int16_t br1) {
  for (const HangRow& row : kHangTable)
    for (int16_t c : row.cats) {
      if (c == E) break;
      if (c == br1) return &row;
    }
  return nullptr;
}

// The 25 laboratory claim codes that count towards the reduction, and its bands by the count.
constexpr const char* kLabCodes[] = {"B2500", "B2510", "B2521", "B2550", "B2561", "B2562", "B2570",
                                     "B2580", "B2590", "B2601", "B2602", "B2710", "B2720", "B2730",
                                     "B2740", "B2770", "B2790", "B2800", "B2810", "B2820", "B2830",
                                     "B2901", "B2902", "B2903", "B2950"};

struct LabBand {
  int16_t from;
  const char* suffix;
  double factor;
};
constexpr LabBand kLabBands[] = {{18, "004", 0.5}, {14, "003", 0.6}, {12, "002", 0.7}, {8, "001", 0.8}};

}  // namespace

int16_t Hang_Table(int16_t br1, int16_t br2, int16_t& gb1, int16_t priceKind) {
  const int16_t callerClass = gb1;
  const int16_t cls = (Hang_Force1 || Hang_Force2) ? int16_t(1) : gb1;

  const HangRow* row = Find_Row(br1);
  if (!row) {
    // An item of no listed category is filed under the other row, never under the codes that the
    // previous line happened to leave.
    Hang_Code = QString::fromUtf8(Hang_OtherHang);
    Mok_Code = QString::fromUtf8(Hang_OtherMok);
    HangMok_Name = QString::fromUtf8(Hang_OtherName);
    return Hang_OtherIndex;
  }

  const bool car = cls == 12 || cls == 13;
  const bool san = cls == 14 || cls == 15;
  HangPair pick = row->def;
  if (car && row->car.hang) pick = row->car;
  if (san) {
    const HangPair& s = priceKind == 1 ? row->sanMat : row->sanOther;
    if (s.hang) pick = s;
  }
  QString hang = Table_Text(pick.hang);
  QString mok = Table_Text(pick.mok);
  QString name = Table_Text(row->name);
  int16_t index = pick.index;

  switch (br1) {
    case 0:
    case 1:
      hang = QStringLiteral("%1").arg(br2, 2, 10, QLatin1Char('0'));
      break;
    case 30:
    case 31:
      if (br2 >= 2 && br2 <= 6) {
        name = QStringLiteral("위탁검사");
        // The car column is the Default one here: outsourced tests keep their own item.
        if (!san) mok = QStringLiteral("02");
        index = 30;
      }
      break;
    case 40:
      if (!car && !san && ((cls >= 7 && cls <= 11) || cls == 16 || cls == 17)) {
        hang = QStringLiteral("02");
        mok = br2 == 39 ? QStringLiteral("11") : QStringLiteral("10");
      }
      break;
    case 41:
      if (!car && !san && cls >= 8 && cls <= 11) {
        hang = QStringLiteral("02");
        mok = QStringLiteral("08");
      }
      break;
    default:
      break;
  }

  Hang_Code = hang;
  Mok_Code = mok;
  HangMok_Name = name;
  gb1 = callerClass;
  return index;
}

int16_t Lab_CountSet(FeeWindow* /*win*/) {
  ChartTempLine& rec = ChartTemp[3];
  const QString marker = Order_MarkChar();

  // Slots that take part: charged lines inside the insurance with one of the laboratory codes.
  auto counted = [&](int i) {
    if (rec.sw[i] != 0) return false;
    const QString code = Trim(rec.code[i]);
    if (code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) || code.endsWith(marker)) return false;
    const QString five = rec.ycode[i].Text().left(5).toUpper();
    for (const char* lab : kLabCodes)
      if (five == QLatin1String(lab)) return true;
    return false;
  };
  auto lineEnd = [&](int i) { return Trim(rec.code[i]).isEmpty(); };

  int16_t count = 0;
  for (int i = 1; i <= ChartTemp_Lines && !lineEnd(i); ++i)
    if (counted(i)) ++count;
  if (count < 8) return count;

  const LabBand* band = nullptr;
  for (const LabBand& b : kLabBands)
    if (count >= b.from) {
      band = &b;
      break;
    }
  for (int i = 1; i <= ChartTemp_Lines && !lineEnd(i); ++i) {
    if (!counted(i)) continue;
    rec.ycode[i] = rec.ycode[i].Text().left(5).toUpper() + QLatin1String(band->suffix);
    rec.price2[i] = static_cast<float>(static_cast<double>(rec.price2[i]) * band->factor);
  }
  return count;
}

}  // namespace qel
