/*
 * Turns the order lines of ChartTemp[1] into priced lines in two passes over shared global arrays.
 * Slip_LoadLines packs them into ChartTemp[2], replacing a set reference by the set's own lines,
 * and Visit_Prepare then folds equal lines together into ChartTemp[3] and raises the visit flags.
 * The second pass depends on the first leaving no gaps. Set look-ups deliver through Rec_Medi and
 * Rec_Slip41, so each record has to be used before the next look-up. Medi_BrClass stands apart and
 * classifies a stored page's drug line without touching the arrays.
 */
#include "fee/visit_prepare.h"

#include <optional>

#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/family_prices.h"
#include "fee/medi_slot.h"
#include "fee/money_round.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int16_t kMediTable = 15;
constexpr int16_t kSetTable = 41;

// Classes whose set lines keep the set's own text as their name (anaesthetist, memo, correction data).
bool Keeps_SetName(int16_t br1) {
  switch (br1) {
    case 43: case 44: case 45: case 50: case 53: case 57: case 58:
    case 59: case 60: case 61: case 62: case 63: case 64:
      return true;
    default:
      return false;
  }
}

// One set line k of Rec_Slip41 into slot n of entry 2, with the fee-master row in Rec_Medi.
void Fill_SetLine(int n, const SlipLine& setLine, const QString& setCode, float refDos, float refDay,
                  const QString& ymd) {
  // Reads the record of the caller's last fee-master look-up, so nothing may look up another item
  // between that and this call.
  const MediRecord& m = Rec_Medi;
  ChartTempLine& e = ChartTemp[2];
  // As a typed line: without a slot in force the item has no price that day.
  const MediSlot slot = Medi_SlotOn(m, ymd);
  // The same slot number picks the claim code, jk and name, so that texts, classes and prices all
  // come from one dated slot.
  const int s = slot.n;
  const int16_t br1 = slot.Br(m, 1);
  auto price = [&](int k) { return static_cast<float>(slot.Price(m, k).ToDouble()); };

  e.unit[n] = Trim(m.Unit);
  e.nc[n] = m.Nc;
  e.ycode[n] = Trim(m.ycode[s]);
  e.br1[n] = br1;
  e.br2[n] = slot.Br(m, 2);
  e.br3[n] = slot.Br(m, 3);
  int16_t kind = slot.PayKind(m);
  // Dates compare as yyyymmdd text: kind 7 stays 7 on 20001231 and becomes 8 on 20010101.
  if (kind == 7 && ymd >= QLatin1String("20010101")) kind = 8;
  e.br4[n] = kind;
  e.price1[n] = price(1);
  e.price2[n] = price(2);
  e.price3[n] = price(3);
  e.price4[n] = price(4);
  e.price5[n] = price(5);
  e.tt1[n] = static_cast<float>(Val(Trim(m.tt[1])));
  e.tt2[n] = static_cast<float>(Val(Trim(m.tt[2])));
  e.tt3[n] = static_cast<float>(Val(Trim(m.tt[3])));
  e.tt5[n] = static_cast<float>(Val(Trim(m.tt[5])));
  // The set's code goes in with its trailing mark, not in the shortened form used for the look-up,
  // because Visit_Prepare reads the mark from it.
  e.code[n] = setCode;
  e.jk[n] = Trim(m.jk[s]);
  e.name[n] = Keeps_SetName(br1) ? Trim(setLine.nm) : Trim(m.nmk[s]);
  // A dose or day count above zero on the reference line replaces the set's own: a reference with
  // dose 0 and 3 days keeps each set line's dose and gives it 3 days.
  e.dos[n] = refDos > 0 ? refDos : setLine.dos;
  e.day[n] = refDay > 0 ? refDay : setLine.day;
  e.yb[n] = Trim(setLine.yb);
  e.sw[n] = setLine.sw;
}

// The keys a line is compared by: its code and claim code, trimmed and upper-cased.
struct LineKeys {
  QString code, claim;
};
LineKeys Keys_Of(const ChartTempLine& e, int i) { return {Trim(e.code[i]).toUpper(), Trim(e.ycode[i]).toUpper()}; }

// Whether line i of entry 2 is taken by slot s of entry 3, which then holds it merged. Cheap
// comparisons come first: most slots hold another code.
bool Merge_Into(const ChartTempLine& a, int i, const LineKeys& ka, ChartTempLine& b, int s, const LineKeys& kb,
                bool nonCovered, bool dayCompare) {
  // The slot's class picks the rule. Classes 12 to 15 are settled entirely in this block, where
  // non-covered lines and lines with sw 1 may merge too, provided sw, code and yb agree.
  if (b.br1[s] >= 12 && b.br1[s] <= 15) {
    if (Ask_ClaimType == 2 || a.sw[i] != b.sw[s] || ka.code != kb.code || Trim(a.yb[i]) != Trim(b.yb[s])) return false;
    // Setting 247 keeps the dispensing days apart: equal days add their doses instead.
    if (dayCompare) {
      if (a.day[i] != b.day[s]) return false;
      b.dos[s] += a.dos[i];
    } else {
      // Equal doses add their days: 1 for 3 days and 1 for 2 days become 1 for 5 days. With
      // dayCompare, 1 and 2 for 3 days each become 3 for 3 days.
      if (a.dos[i] != b.dos[s]) return false;
      b.day[s] += a.day[i];
    }
    return true;
  }
  // Outside classes 12 to 15, a non-covered line or one with sw 1 keeps a slot of its own.
  if (nonCovered || a.sw[i] == 1 || a.sw[i] != b.sw[s]) return false;
  // Class 32 with payment kind 1 is matched by claim code, so two different item codes can merge;
  // the slot keeps the code and name of the line that came first.
  if (a.br1[i] == 32 && a.br4[i] == 1 && a.dos[i] == b.dos[s] && a.br1[i] == b.br1[s] && a.br2[i] == b.br2[s] &&
      ka.claim == kb.claim) {
    b.day[s] += a.day[i];
    return true;
  }
  // Other lines need the same code and days and add their doses. Slots of class 53 and 32 are shut
  // out, so a class 32 line that failed the test above does not merge by item code.
  if (a.day[i] == b.day[s] && b.br1[s] != 53 && b.br1[s] != 32 && ka.code == kb.code) {
    b.dos[s] += a.dos[i];
    return true;
  }
  return false;
}

// The visit-level flags that line i of entry 2 raises; claim is its claim code upper-cased, doctorRule
// setting 431.
void Raise_Flags(const ChartTempLine& a, int i, bool nonCovered, const QString& claim, bool doctorRule) {
  if (a.sw[i] != 1 && a.br1[i] == 27 && !nonCovered) Calc_Surgery = 9;
  // "SETUP3-11" gives doctor 3: the digit stands at index 5 and "-11" follows it. A later line of
  // this form overwrites an earlier one.
  if (doctorRule && a.br1[i] == 1 && claim.left(5) == QLatin1String("SETUP") &&
      claim.mid(6, 3) == QLatin1String("-11"))
    Rx_DoctorNo = static_cast<int16_t>(Val(claim.mid(5, 1)));
  // The range is compared as text, so a longer code such as "MM1015" falls inside it, while
  // "MM3021" sorts after "MM302" and falls outside.
  if (a.br1[i] == 24 && claim >= QLatin1String("MM000") && claim <= QLatin1String("MM302") &&
      claim != QLatin1String("MM300") && claim != QLatin1String("MM131") && claim != QLatin1String("MM132") &&
      a.sw[i] == 0 && !Code_HasMark(Trim(a.code[i]), true))
    Calc_Physio = 1;
}

}  // namespace

int16_t Slip_LoadLines(const QString& date) {
  const QString ymd = Date_Plain(date);
  ChartTemp_Clear(2);
  const ChartTempLine& src = ChartTemp[1];
  const QString marker = Order_MarkChar();
  int n = 0;
  int16_t left = 0;
  // The look-ups go through the global records; whoever holds them keeps what they held.
  struct Keep {
    MediRecord medi = Rec_Medi;
    Slip41Record set = Rec_Slip41;
    // The destructor puts both records back however the function is left.
    ~Keep() {
      Rec_Medi = medi;
      Rec_Slip41 = set;
    }
  };
  std::optional<Keep> keep;
  // Without a set reference no look-up is made, so the two records are not copied.
  if (SetPre_Flag) keep.emplace();

  for (int i = 1; i <= ChartTemp_Lines; ++i) {
    const QString code = Trim(src.code[i]);
    // Blank slots are dropped and n counts what was written, which keeps entry 2 free of gaps.
    if (code.isEmpty()) continue;
    if (!SetPre_Flag || !code.startsWith(QLatin1String("**"))) {
      if (n < ChartTemp_Lines) ChartTemp_CopyLine(1, i, 2, ++n);
      else ++left;
      continue;
    }
    // Set keys are stored upper-cased.
    if (!Find_Data(kSetTable, Trim(code.mid(2)).toUpper(), Db_SetPre + QStringLiteral(".mdb"), 1)) continue;
    const Slip41Record set = Rec_Slip41;
    for (int k = 1; k <= 30; ++k) {
      const SlipLine& line = set.Ln[k];
      const QString setCode = Trim(line.code);
      if (setCode.isEmpty()) continue;
      QString lookup = setCode;
      // One trailing character is cut at most: "ABC+" is looked up as "ABC", but "ABC++" as
      // "ABC+".
      if (lookup.endsWith(QLatin1Char('+')) || lookup.endsWith(QLatin1Char('-')) || lookup.endsWith(marker))
        lookup.chop(1);
      if (!Find_Data(kMediTable, lookup, Db_Medi + QStringLiteral(".mdb"), 1)) continue;
      // Tested after the look-up, so a code missing from the fee master is not counted as left
      // out. The loop goes on when full, to get the whole count for the message.
      if (n >= ChartTemp_Lines) {
        ++left;
        continue;
      }
      Fill_SetLine(++n, line, setCode, src.dos[i], src.day[i], ymd);
      // Has to follow Fill_SetLine, since the family prices are chosen by the classes, payment
      // kind and claim code it has just stored.
      if (Medi_SlotOn(Rec_Medi, ymd).priced) Medi_PriceCols(2, n, ymd);
    }
  }
  return left;
}

bool Visit_Prepare(const QString& date) {
  int16_t left = Slip_LoadLines(date);
  ChartTemp_Clear(3);
  // Raise_Flags sets these but does not clear them, so values of the previous visit must go first.
  Calc_Surgery = 0;
  Rx_DoctorNo = 0;
  Calc_Physio = 0;

  const ChartTempLine& a = ChartTemp[2];
  ChartTempLine& b = ChartTemp[3];
  const bool dayCompare = Setting_SameDrugNoAccumulateOn();
  const bool doctorRule = Setting_PrescribingDoctorOn();  // 챠트에서 처방의사선택
  LineSlots<LineKeys> keys;  // of the slots of entry 3 in use
  int used = 0;
  for (int i = 1; i <= ChartTemp_Lines; ++i) {
    const QString code = Trim(a.code[i]);
    // The first empty code ends the visit, because the loader packs entry 2 from slot 1.
    if (code.isEmpty()) break;
    const bool nonCovered = Code_HasMark(code, false);
    const LineKeys ka = Keys_Of(a, i);
    // Flags come from the line before merging, so a line absorbed by another still raises its own.
    Raise_Flags(a, i, nonCovered, ka.claim, doctorRule);

    bool placed = false;
    // The first slot that accepts the line wins, so the result depends on the entered order.
    for (int s = 1; s <= used && !placed; ++s) placed = Merge_Into(a, i, ka, b, s, keys[s], nonCovered, dayCompare);
    if (!placed && used < ChartTemp_Lines) {
      ChartTemp_CopyLine(2, i, 3, ++used);
      keys[used] = ka;
      placed = true;
    }
    if (!placed) ++left;
  }

  // Stored on success too, so that 0 replaces the count of an earlier visit.
  Visit_LinesLeft = left;
  if (left == 0) return true;
  Msg_Box(QStringLiteral("약속처방을 풀어 합친 처방이 ") + QString::number(ChartTemp_Lines) +
              QStringLiteral("줄을 넘습니다. (넘는 처방 ") + QString::number(left) +
              QStringLiteral("줄)\r\n진료비를 계산하지 않았습니다. 처방을 나누어 입력하시기 바랍니다."),
          vbExclamation, QStringLiteral("확인"));
  return false;
}

void Medi_PriceCols(int entry, int line, const QString& date) {
  if (entry < 1 || entry > 3 || line < 1 || line > ChartTemp_Lines) return;
  ChartTempLine& e = ChartTemp[static_cast<size_t>(entry)];
  const QString ymd = Date_Plain(date);
  if (!Family_Applies(ymd, e.br1[line], e.br2[line], e.br4[line], e.ycode[line])) return;
  const FamilyPriceSet fam = Family_Prices(e.ycode[line], ymd);
  // Index 0 is a filler, so that d is the price number itself. A price with no family row leaves
  // its column unchanged.
  Currency* cols[] = {nullptr, &e.famprice1[line], &e.famprice2[line], &e.famprice3[line], &e.famprice4[line],
                      &e.famprice5[line]};
  for (int d = 1; d <= 5; ++d)
    if (fam[size_t(d)]) *cols[d] = Round_Won(*fam[size_t(d)]);
}

int16_t Medi_BrClass(const SlipRecord& page, const MediRecord& row) {
  const QString ymd = Trim(page.YMD);
  const int s = Medi_SlotInForce(row, ymd);
  // With no slot in force all four classes read as 0, and the payment kind test below then returns
  // 0.
  const int16_t br1 = s ? row.brk[1][s] : 0, br2 = s ? row.brk[2][s] : 0, br3 = s ? row.brk[3][s] : 0,
                br4 = s ? row.brk[4][s] : 0;
  if ((br4 != 3 && br4 != 4 && br4 != 9) || br2 == 28) return 0;

  const int16_t gb1 = page.gb[1], gb3 = page.gb[3];
  const bool inpatientLike = !((gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16);
  const bool a = Setting_DrugSeparation().startsWith(QLatin1Char('1'));
  bool b = false;
  if (inpatientLike) b = gb3 == 19 || gb3 == 26 || gb3 == 27;
  else
    b = (gb3 >= 0 && gb3 <= 4) || (gb3 >= 6 && gb3 <= 8) || (gb3 >= 19 && gb3 <= 21) || gb3 == 23 ||
        (gb3 >= 25 && gb3 <= 27);
  bool c = false;
  // For br1 12 or 13, or br3 3 or 4, c excludes br2 16 to 27: br1 12 with br2 20 fails. For br1 16
  // to 21, or br3 5, it takes br2 29 alone.
  if (br1 == 12 || br1 == 13 || br3 == 3 || br3 == 4) c = br2 < 16 || br2 > 27;
  else if ((br1 <= 15 || br1 >= 22) && br3 != 5) c = false;
  else c = br2 == 29;

  // Comes before the br2 15 test: br1 12 with br2 15 gives 1 when a and b hold, and 2 otherwise.
  if (a && b && c) return 1;
  if (br2 == 15 || (br2 == 26 && !inpatientLike)) return 2;
  return 3;
}

}  // namespace qel
