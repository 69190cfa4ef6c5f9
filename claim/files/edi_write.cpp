#include "claim/files/edi_write.h"

#include <QSet>
#include <cmath>
#include <vector>

#include "claim/cls_yb.h"
#include "claim/files/record_grids.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/inpatient_fees.h"
#include "fee/money_round.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Rounds to the nearest whole number, halves away from zero: 1234.5 gives "1235".
QString Num(double v) { return QString::number(static_cast<qint64>(std::llround(v))); }
QString Dec2(double v) { return QString::number(v, 'f', 2); }

// Field numbers of form 065; form 066 has one more field from "지원금" (at `from`) on.
struct Fields {
  // Callers number fields as in form 065; on 066 each field from `from` on lands one row lower,
  // which leaves row `from` for Support. With from = 19, field 19 goes to row 20 and the support
  // amount to row 19, while field 18 stays. On form 065 Support does nothing.
  Spread* g;
  bool f066;
  int from;
  void Set(int n, const QString& v) const { g->SetText(f066 && n >= from ? n + 1 : n, 4, v); }
  void Support(const QString& v) const {
    if (f066) g->SetText(from, 4, v);
  }
};

// Most of the cells asked are empty: those are passed over unread.
QString FeeText(Spread* fee, int row, int col = 2) {
  // A null grid reads as empty text, and as 0 in FeeVal, so callers may ask without a check of
  // their own.
  return fee && !fee->TextView(row, col).isEmpty() ? Trim(fee->GetText(row, col)) : QString();
}
double FeeVal(Spread* fee, int row, int col = 5) {
  return fee && !fee->TextView(row, col).isEmpty() ? Val(Trim(fee->GetText(row, col))) : 0.0;
}

// The line number moves on only after the line is written, so on failure st.nextLine still names
// the row that was not filled. Edi_Write relies on this to know which rows to empty again.
bool Put(ClaimRecordGrids& grids, int16_t set, EdiStmt& st) {
  if (!grids.EDIText_Clear(set, st.group, st.nextLine)) return false;
  ++st.nextLine;
  return true;
}

}  // namespace

// Looks at the first two characters only. An empty category, as with a statement without a list
// grid, counts as inpatient.
bool Edi_IsOutpatient(const QString& category) {
  const QString c = Left(Trim(category), 2);
  return c == QLatin1String("11") || c == QLatin1String("21") || c == QLatin1String("32") || c == QLatin1String("33");
}

// The category is the index into the table, whose entry 0 is a placeholder. The first pair of an
// entry serves the EDI run and the second the other run: category 8 gives 02/99 for EDI and 02/05
// otherwise. Outside 1 to 30 both outputs stay as the caller left them, so they should be set
// beforehand.
void Edi_HangMok(int category, bool ediRun, QString* section, QString* item) {
  struct P { const char* s; const char* i; const char* ds; const char* di; };
  static const P t[] = {
      {"", "", "", ""},         {"01", "01", "01", "01"}, {"01", "02", "01", "02"}, {"01", "03", "01", "03"},
      {"02", "01", "02", "01"}, {"02", "02", "02", "02"}, {"02", "03", "02", "03"}, {"02", "04", "02", "04"},
      {"02", "99", "02", "05"}, {"02", "99", "02", "99"}, {"03", "01", "03", "01"}, {"03", "02", "03", "02"},
      {"03", "03", "03", "03"}, {"04", "01", "04", "01"}, {"04", "01", "04", "02"}, {"04", "01", "04", "03"},
      {"04", "01", "04", "04"}, {"04", "01", "04", "05"}, {"05", "01", "05", "01"}, {"06", "01", "06", "01"},
      {"07", "01", "07", "01"}, {"08", "01", "08", "01"}, {"08", "02", "08", "02"}, {"08", "03", "08", "03"},
      {"09", "01", "09", "01"}, {"09", "02", "09", "02"}, {"10", "01", "10", "01"}, {"10", "02", "10", "02"},
      {"C ", "01", "C ", "01"}, {"M ", "01", "M ", "01"}, {"02", "99", "02", "07"},
  };
  if (category < 1 || category > 30) return;
  const P& p = t[category];
  *section = QString::fromLatin1(ediRun ? p.s : p.ds);
  *item = QString::fromLatin1(ediRun ? p.i : p.di);
}

// Categories 9, 28 and 29 have fixed pairs whatever ediRun says; the others take their single pair
// from Edi_HangMok. An unknown category gives no pair, so nothing is written for it. The blank in
// "S " belongs to the value written to the file; Edi_Write trims it only for comparing.
std::vector<std::pair<QString, QString>> Edi_TreatPairs(int category, bool ediRun) {
  if (category == 9) return {{"02", "10"}, {"02", "11"}, {"02", "99"}};
  if (category == 28) return {{"S ", "01"}};
  if (category == 29) return {{"S ", "02"}, {"S ", "03"}};
  QString s, i;
  Edi_HangMok(category, ediRun, &s, &i);
  if (s.isEmpty()) return {};
  return {{s, i}};
}

// True when the rounded single dose times the count still covers the day's amount: 1.5 over 3
// times gives 0.5 and true. When rounding leaves it short, as 0.333 three times for 1, the result
// is false and the caller writes the whole amount as one dose. The 1e-9 absorbs floating-point
// error.
bool Edi_DoseSplit(const QString& usageCode, double daily, int* times, double* dose) {
  Cls_Yb& yb = Claim_Yb();
  // The call leaves its answer in yb.Dev, so it is read before anything else uses the object.
  yb.YbText_Out(usageCode, 1);
  *times = int(Val(yb.Dev));
  // A usage code without a count means once a day; this also keeps the division below from
  // dividing by zero.
  if (*times == 0) *times = 1;
  *dose = Round_Digits(daily / *times, -3);
  return *dose * *times + 1e-9 >= daily;
}

QString Edi_ReferText(const QString& text) {
  QString t;
  t.reserve(text.size());
  for (qsizetype i = 0; i < text.size(); ++i) {
    const QChar c = text[i];
    // Only the CR of a pair is dropped here; its LF becomes the blank in the next round. A lone CR
    // or LF becomes a blank by itself.
    if (c == QLatin1Char('\r') && i + 1 < text.size() && text[i + 1] == QLatin1Char('\n')) continue;  // CR LF: one blank
    const char16_t u = c.unicode();
    t += u < 0x20 || (u >= 0x7F && u <= 0x9F) || u == 0x2028 || u == 0x2029 ? QChar(QLatin1Char(' ')) : c;
  }
  // Text of nothing but line breaks ends up empty, and EdiHead_Fill then leaves the reference
  // fields unset.
  return Trim(t);
}

// Fills five fields of at most 350 code page 949 bytes each. A character is never split: with 349
// bytes used, a two-byte one opens the next field and the current one stays at 349. leftOut gets
// the number of characters that found no place: 1751 one-byte characters fill 1750 and leave 1.
std::array<QString, 5> Edi_ReferFields(const QString& text, qsizetype* leftOut) {
  constexpr int kWidth = 350;
  std::array<QString, 5> f;
  size_t k = 0;
  int w = 0;
  qsizetype i = 0;
  for (; i < text.size(); ++i) {
    const QChar c = text[i];
    // the second half of a surrogate pair: the pair is one "?" in the file, counted with its first
    const int cw = c.isLowSurrogate() && i > 0 && text[i - 1].isHighSurrogate() ? 0 : Cp949_CharWidth(c);
    // The zero width of a low surrogate keeps it from opening a new field, so a pair stays
    // together.
    if (cw > 0 && w + cw > kWidth) {
      if (++k == f.size()) break;
      w = 0;
    }
    f[k] += c;
    w += cw;
  }
  if (leftOut) {
    // characters, a surrogate pair counted once
    qsizetype n = 0;
    for (qsizetype j = i; j < text.size(); ++j)
      if (!(text[j].isLowSurrogate() && j > 0 && text[j - 1].isHighSurrogate())) ++n;
    *leftOut = n;
  }
  return f;
}

QString Edi_ReferTooLong(qsizetype leftOut) {
  return QStringLiteral("참조란 내용이 청구서의 참조란(350바이트씩 5칸)보다 길어 끝의 %1자가 들어가지 않습니다.").arg(leftOut);
}

bool EdiHead_Fill(ClaimRecordGrids& grids, const EdiHeadArgs& a) {
  int16_t set = 620;
  grids.EdiSpread_Clear(set);
  Spread* g = grids.EdiSpread(set);
  const bool f066 = grids.Form() == ClaimForm::F066;
  const Fields F{g, f066, 19};
  const int grp = a.group;
  const int s13 = Setup_InstKind();
  F.Set(1, f066 ? QStringLiteral("066") : QStringLiteral("065"));
  F.Set(2, f066 ? QStringLiteral("066") : QStringLiteral("065"));
  F.Set(3, a.yyyymm + a.ediNo);
  F.Set(4, grp == 3 || grp == 4 ? QStringLiteral("H011") : QStringLiteral("H010"));
  F.Set(5, Setting_InstitutionNo());
  F.Set(6, QStringLiteral("1"));
  QString f7 = QStringLiteral("4");
  if (grp == 3) f7 = QStringLiteral("2");
  // Group 4 depends on the institution kind: 4 or 0 gives "1", any other "2".
  if (grp == 4) f7 = s13 == 4 || s13 == 0 ? QStringLiteral("1") : QStringLiteral("2");
  F.Set(7, f7);
  F.Set(8, a.claimType == 1 ? QStringLiteral("1") : a.claimType == 2 ? QStringLiteral("2") : QString());
  F.Set(9, (grp == 2 || grp == 4) && !Hosp_Kind ? Left(a.week, 1) : QString());
  F.Set(10, QStringLiteral("1"));
  F.Set(12, grp == 1 || grp == 3 ? QStringLiteral("1") : QStringLiteral("2"));
  F.Set(13, a.yyyymm);
  if (grp == 2 && a.spCha) {
    F.Set(22, Trim(a.spCha->GetText(3, 2)));
    F.Set(23, Trim(a.spCha->GetText(7, 2)));
    F.Set(24, Trim(a.spCha->GetText(6, 2)));
    F.Set(25, Trim(a.spCha->GetText(8, 2)));
  }
  F.Set(26, a.runDate);
  const QString s79 = Setting_DiskClaimantName();
  F.Set(27, s79.isEmpty() ? Setting_DirectorName() : s79);
  F.Set(28, Setting_DiskWriterName());
  const QString s78 = Setting_DiskWriterResident();
  // A value of 13 characters is taken as it is; otherwise the 7th character, the place of a
  // separator, is left out.
  F.Set(29, s78.size() == 13 ? s78 : Mid(s78, 1, 6) + Mid(s78, 8, 7));
  F.Set(30, Claim_ApprovalNo());
  F.Set(31, Setting_AgentGroup());
  const QString referText = Edi_ReferText(Ask_ReferText);
  if (!referText.isEmpty()) {
    qsizetype leftOut = 0;
    const std::array<QString, 5> refer = Edi_ReferFields(referText, &leftOut);
    for (int k = 0; k < 5; ++k) F.Set(32 + k, refer[size_t(k)]);
    // cut, but never without a word
    if (leftOut > 0 && a.referNote) *a.referNote = Edi_ReferTooLong(leftOut);
  }
  const EdiGroupTotals& t = Edi_GroupTotals;
  // One set of totals goes into the header: the inpatient one as soon as inCount is above 0,
  // otherwise the outpatient one. With both counts 0 the fields stay unset. Edi_Write itself adds
  // only the amounts, not these counts.
  const bool in = t.inCount > 0;
  if (in || t.outCount > 0) {
    const auto& s = in ? t.in : t.out;
    F.Set(14, QString::number(in ? t.inCount : t.outCount));
    for (int k = 0; k < 5; ++k) F.Set(15 + k, QString::number(s[size_t(k)]));
    F.Support(QString::number(in ? t.inSupport : t.outSupport));
  }
  F.Set(20, QStringLiteral("0"));
  F.Set(21, QStringLiteral("0"));
  // Emptied first so that the cuts told below come from this header alone.
  grids.Cuts.clear();
  if (!grids.EDIText(620, int16_t(grp), 1)) {
    grids.Cuts.clear();
    return false;
  }
  // every group's header carries the same names: the lines name no group, so they are told once
  QStringList cut;
  grids.Cuts_Told(QStringLiteral("EDI 청구 파일"), &cut);
  if (a.referNote && !cut.isEmpty()) {
    // The note about reference text that did not fit goes first; without this the cut lines would
    // replace it.
    if (!a.referNote->isEmpty()) cut.prepend(*a.referNote);
    *a.referNote = cut.join(QLatin1Char('\n'));
  }
  return true;
}

// The chart number comes from the statement, else from column 4 of its list row, else it stays
// empty.
QString Edi_StmtWho(const EdiStmt& st, int serial) {
  const QString chartNo = !Trim(st.chartNo).isEmpty() ? Trim(st.chartNo)
                          : st.list                   ? Trim(st.list->GetText(st.row, 4))
                                                      : QString();
  return QStringLiteral("명세서 %1(챠트번호 %2)").arg(serial).arg(chartNo);
}

// The steps build on each other: category sums decide which treatment lines are looked for, and
// the day counts and case code decide the day fields of the general line. Besides the output lines
// it changes the fee grid (row 39 under a setting, item codes in column 7, line numbers in column
// 29), and fills st.startYmd when empty. Notes reach the caller only on success.
bool Edi_Write(ClaimRecordGrids& grids, EdiStmt& st, EdiStmtNotes* notesOut) {
  EdiStmtNotes notes;
  Spread* fee = st.fee;
  Spread* L = st.list;
  Spread* dis = st.dis;
  const bool f066 = grids.Form() == ClaimForm::F066;
  const QString catText = L ? Trim(L->GetText(st.row, 3)) : QString();
  const QString cat = Left(catText, 2);
  const bool outp = Edi_IsOutpatient(cat);
  const bool inp = !outp;
  const int grp = st.group;
  const QString claimNo = st.yyyymm + st.ediNo;
  const QString rowNo = QString::number(st.row);
  const int32_t firstLine = st.nextLine;
  // A copy, since step 5 adds to the shared totals long before the last line is written; fail()
  // puts it back.
  const EdiGroupTotals savedTotals = Edi_GroupTotals;
  grids.Cuts.clear();
  auto fail = [&]() {
    // a statement is written whole or not at all; its cuts are not told
    grids.Cuts.clear();
    Spread* out = grids.EdiSpread(EdiOut_Index);
    for (int r = firstLine; r < st.nextLine && r <= out->MaxRows(); ++r) out->SetText(r, grp, QString());
    st.nextLine = firstLine;
    Edi_GroupTotals = savedTotals;
    for (int16_t s : {621, 622, 623, 624}) grids.EdiSpread_Clear(s);
    return false;
  };

  // 1. sums of the statement item categories
  std::array<double, 30> a4{}, a5{};
  // Maps fee rows 2 to 35 to statement categories. Categories 8 and 14 to 17 never come out: their
  // EDI pairs repeat those of 9 and 13, so the same fee line would be written twice.
  auto catOf = [](int row) -> int {
    if (row == 2) return 1;
    if (row == 3) return 2;
    if (row >= 4 && row <= 6) return 3;
    if (row >= 7 && row <= 10) return row - 3;
    if ((row >= 11 && row <= 13) || row == 35) return 9;
    if (row >= 14 && row <= 16) return row - 4;
    if (row >= 17 && row <= 21) return 13;
    if (row >= 22 && row <= 24) return row - 4;
    if (row == 25 || row == 26) return 21;
    if (row >= 27 && row <= 34) return row - 5;
    return 0;
  };
  for (int r = 2; r <= 35; ++r) {
    const int c = catOf(r);
    a4[size_t(c)] += FeeVal(fee, r, 3) + FeeVal(fee, r, 4);
    if (r >= 4) a5[size_t(c)] += FeeVal(fee, r, 5);
  }

  // 2. visit days
  int visitDays = 0;
  QString firstDate;
  for (int d = 1; d <= 31; ++d)
    if (st.days[size_t(d)]) {
      ++visitDays;
      if (firstDate.isEmpty()) firstDate = st.yyyymm + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    }
  // The two dates stand in for each other: an empty start takes the first visit day, then a month
  // without visits takes the start. The medication days below need the start already set.
  if (st.startYmd.isEmpty()) st.startYmd = firstDate;
  if (firstDate.isEmpty()) firstDate = st.startYmd;

  // 3. medication days
  int medDays = 0;
  if (!st.periodMemo) {
    QSet<int> covered;
    if (Hosp_Kind) {
      for (int d = 1; d <= 31; ++d) {
        const int p = static_cast<int>(Val(FeeText(fee, 120 + d)));
        if (p <= 0) continue;
        const int t = outp ? Tuyak_Days(st.chartNo, st.yyyymm + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'))) : 0;
        // medDays adds up each prescription, while covered holds each day once. Three days from
        // the 1st and three from the 2nd make 6 in medDays but 4 in covered (1st to 4th); gb3 5
        // uses the second count.
        medDays += std::max(p, t);
        for (int k = 0; k < p; ++k) covered.insert(d + k);
      }
    } else {
      const int day = static_cast<int>(Val(Right(st.startYmd, 2)));
      if (day >= 1 && day <= 31) medDays = static_cast<int>(Val(FeeText(fee, 120 + day)));
      if ((Setting_PrepareOn() || st.medSource == 2) && st.startYmd.size() == 8)
        medDays = std::max<int>(medDays, Tuyak_Days(st.chartNo, st.startYmd));
    }
    if (st.gb3 == 5) medDays = Hosp_Kind ? int(covered.size()) : 0;
  }

  // 4. case code
  QString caseCode;
  for (int r = 1; r <= 12 && dis && caseCode.isEmpty(); ++r)
    if (!dis->TextView(r, 9).isEmpty()) caseCode = Trim(dis->GetText(r, 9)).toUpper();
  notes.caseCode = caseCode;
  const bool noDays = caseCode == QLatin1String("C") || caseCode == QLatin1String("D") || caseCode == QLatin1String("F") ||
                      (f066 && (caseCode == QLatin1String("H") || caseCode == QLatin1String("I")));

  // 5. group totals
  if (Setting_WorkplaceNoCopayOn() && fee) fee->SetText(39, 5, QStringLiteral("0"));
  // Row 39 has to be zeroed, where the setting asks for it, before this point: this sum and field
  // 25 of the general line both read it. The fifth sum includes row 41 for outpatients only.
  EdiGroupTotals& T = Edi_GroupTotals;
  auto& sums = outp ? T.out : T.in;
  sums[0] += int32_t(FeeVal(fee, 38));
  sums[1] += int32_t(FeeVal(fee, 39));
  sums[2] += int32_t(FeeVal(fee, 119));
  sums[3] += int32_t(FeeVal(fee, 42));
  sums[4] += int32_t(FeeVal(fee, 40) + (outp ? FeeVal(fee, 41) : 0));
  if (f066) (outp ? T.outSupport : T.inSupport) += int32_t(FeeVal(fee, 89));

  // 6. inpatient days
  const bool af = SumPrice_HasAF(fee);
  const QString col17 = L ? Trim(L->GetText(st.row, 17)) : QString();
  // Inpatient days come from the stay, not from the marked days, and an 8-character date in row
  // 114 replaces the first date that the diagnosis lines use.
  if (inp) {
    visitDays = st.stayDays;
    if (af) visitDays = static_cast<int>(Val(col17));
    const QString r114 = FeeText(fee, 114);
    if (r114.size() == 8) firstDate = r114;
  }

  // 7. general line
  int16_t set = 621;
  Spread* g = grids.EdiSpread(set);
  const Fields G{g, f066, 28};
  G.Set(1, claimNo);
  G.Set(2, rowNo);
  G.Set(3, QStringLiteral("A"));
  const bool grp34 = grp == 3 || grp == 4;
  G.Set(4, grp34 ? (inp ? QStringLiteral("H030") : QStringLiteral("H031")) : (inp ? QStringLiteral("H020") : QStringLiteral("H021")));
  G.Set(5, Setting_InstitutionNo());
  G.Set(6, FeeText(fee, 100));
  G.Set(7, grp34 ? FeeText(fee, 105) : QString());
  const bool gongsang = (cat == QLatin1String("20") || cat == QLatin1String("21")) && Mid(catText, 3, 1) == QLatin1String(".");
  // Later rules override earlier ones: on form 066 the first character of row 87 replaces the
  // value, and from claim month 200804 a gb6 of 2 or 3 replaces that again. The months compare
  // correctly as text because yyyymm has a fixed width.
  QString f8 = gongsang ? QStringLiteral("1") : (f066 ? QString() : QStringLiteral("0"));
  if (f066) {
    const QString r87 = FeeText(fee, 87, 3);
    if (!r87.isEmpty()) f8 = Left(r87, 1);
    if (st.yyyymm >= QLatin1String("200804")) {
      if (st.gb6 == 2) f8 = QStringLiteral("H");
      if (st.gb6 == 3) f8 = QStringLiteral("C");
    }
  }
  G.Set(8, f8);
  QString f9;
  if (Hosp_Kind) {
    const int r110 = static_cast<int>(Val(FeeText(fee, 110)));
    f9 = inp || r110 == 1 || r110 == 21 ? QStringLiteral("9") : QStringLiteral("0");
  }
  G.Set(9, f9);
  QString f10 = st.claimType == 1 ? QStringLiteral("1") : st.claimType == 2 ? QStringLiteral("2") : QString();
  QString f14;
  const QString firstAdm = L ? Trim(L->GetText(st.row, 24)) : QString();
  const QString periodStart = L ? Trim(L->GetText(st.row, 37)) : QString();
  // A stay whose period starts on another day than the first admission also reports that admission
  // in field 14. With claim type 0 it becomes "3" only when rows 73 and 74 are both filled.
  if (inp && !firstAdm.isEmpty() && !periodStart.isEmpty() && periodStart != firstAdm) {
    f14 = firstAdm;
    if (st.claimType == 0)
      f10 = !FeeText(fee, 73).isEmpty() && !FeeText(fee, 74).isEmpty() ? QStringLiteral("3") : QString();
    else if (st.claimType == 1 || st.claimType == 2)
      f10 = QString::number(st.claimType);
    else
      f10.clear();
  }
  G.Set(10, f10);
  if (!f10.isEmpty()) {
    G.Set(11, FeeText(fee, 73));
    G.Set(12, FeeText(fee, 74));
    G.Set(13, FeeText(fee, 75));
  }
  G.Set(14, f14);
  G.Set(15, FeeText(fee, 104));
  G.Set(16, FeeText(fee, 103));
  G.Set(17, FeeText(fee, 106));
  G.Set(18, FeeText(fee, 107));
  // The larger of medication and visit days counts. For claim type 2 only the days beyond the
  // earlier claim remain, never below 0: 7 medication days, 3 visits, medDayTotal 10 and
  // earlierDays 7 give 10, then 3. The case codes in noDays force 0 last.
  int benefit = medDays > visitDays ? medDays : (st.periodMemo ? visitDays + int(Val(FeeText(fee, 116))) : visitDays);
  if (st.claimType == 2) {
    benefit = std::max(benefit, st.medDayTotal);
    benefit = st.earlierDays < benefit ? benefit - st.earlierDays : 0;
  }
  if (noDays) benefit = 0;
  G.Set(19, QString::number(benefit));
  QString f20 = inp ? QString::number(af ? int(Val(col17)) : st.stayDays) : QString::number(int(Val(FeeText(fee, 113))));
  if (st.claimType == 2 || noDays) f20 = QStringLiteral("0");
  G.Set(20, f20);
  if (Hosp_Kind) {
    QString f21;
    // One character for each of 31 days, whatever the month's length: visits on the 1st and 3rd
    // start "909" and go on with zeros.
    for (int d = 1; d <= 31; ++d) f21 += st.days[size_t(d)] ? QLatin1Char('9') : QLatin1Char('0');
    G.Set(21, f21);
  }
  const int s13 = Setup_InstKind();
  if (inp && (s13 == 1 || s13 == 2 || s13 == 3 || s13 == 6) && dis) {
    const int arr = int(Val(dis->GetText(1, 11))), adm = int(Val(dis->GetText(1, 12)));
    G.Set(22, (arr < 1 ? QStringLiteral("3") : QString::number(arr)) + (adm < 1 ? QStringLiteral("2") : QString::number(adm)));
  }
  const int resIdx = dis ? int(Val(dis->GetText(1, 7))) : 0;
  // A cell below 1 means "1". This test also guards the dis-> call, as resIdx is 0 without a
  // diagnosis grid. st.inResult overrides the cell, and 5 is turned into 1 after both.
  QString result = resIdx < 1 ? QStringLiteral("1") : Left(Trim(dis->GetText(1, 7)), 1);
  if (st.inResult > 0) result = QString::number(st.inResult);
  if (result == QLatin1String("5")) result = QStringLiteral("1");
  G.Set(23, result);
  G.Set(24, Num(FeeVal(fee, 38)));
  G.Set(25, Num(FeeVal(fee, 39)));
  G.Set(26, Num(FeeVal(fee, 119)));
  G.Set(27, Num(FeeVal(fee, 42)));
  if (f066) G.Support(Num(FeeVal(fee, 89)));
  G.Set(28, grp34 ? Num(FeeVal(fee, 40)) : QString());
  G.Set(29, grp == 3 ? Num(FeeVal(fee, 41)) : QString());
  G.Set(30, QStringLiteral("0"));
  G.Set(31, QStringLiteral("0"));
  if (!Put(grids, 621, st)) return fail();

  // 8. diagnosis lines
  Spread* d = grids.EdiSpread(622);
  for (int k = 1; k <= 12 && dis; ++k) {
    if (dis->TextView(k, 1).isEmpty()) continue;
    QString code = Trim(dis->GetText(k, 1));
    const int dot = code.indexOf('.');
    // The first dot is taken out: "m54.5" is written as "M545".
    if (dot >= 0) code = code.left(dot) + code.mid(dot + 1);
    code = Trim(code).toUpper();
    if (code.isEmpty()) continue;
    d->SetText(1, 4, claimNo);
    d->SetText(2, 4, rowNo);
    d->SetText(3, 4, QStringLiteral("B"));
    d->SetText(4, 4, k == 1 ? QStringLiteral("1") : Trim(dis->GetText(k, 3)) == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("2"));
    d->SetText(5, 4, code);
    const int kwa = int(Val(dis->GetText(k, 6)));
    const QString dept = kwa < 1 ? Left(Setting_Department(), 2) : QStringLiteral("%1").arg(kwa, 2, 10, QLatin1Char('0'));
    d->SetText(6, 4, QStringLiteral("%1").arg(int(Val(dept)), 2, 10, QLatin1Char('0')));
    // dept1 keeps the department of the first line written; deptOther keeps the last one that
    // differs from it.
    if (notes.dept1.isEmpty()) notes.dept1 = dept;
    else if (dept != notes.dept1) notes.deptOther = dept;
    const QString start = Trim(dis->GetText(k, 4));
    // The first row takes the first date. Further inpatient rows take the later of their own start
    // and the first admission, an empty start giving the admission. Further outpatient rows keep
    // their start only when its day is a marked visit day.
    QString f8d = firstDate;
    if (k > 1) {
      if (inp) {
        f8d = start > firstAdm ? start : firstAdm;
      } else {
        const int day = int(Val(Right(start, 2)));
        f8d = start.size() == 8 && day >= 1 && day <= 31 && st.days[size_t(day)] ? start : firstDate;
      }
    }
    d->SetText(8, 4, f8d);
    if (!Put(grids, 622, st)) return fail();
  }

  // 9. treatment lines
  int last = 0;
  for (int c = 1; c <= 29; ++c)
    if (a4[size_t(c)] > 0 || a5[size_t(c)] > 0) last = c;
  int lineNo = 0;
  const int feeRows = fee ? fee->MaxRows() : 0;
  // the fee lines with a section, read once for all the pairs
  std::vector<std::pair<int, QString>> feeLines;
  // most of the grid's rows hold no line: their empty cells are passed over unread
  const int lastLine = fee ? fee->LastTextRow(feeRows, 6, 6) : 0;
  for (int r = 2; r <= lastLine; ++r) {
    if (fee->TextView(r, 6).isEmpty()) continue;
    QString ls = Trim(fee->GetText(r, 6));
    if (!ls.isEmpty()) feeLines.emplace_back(r, std::move(ls));
  }
  Spread* t = grids.EdiSpread(623);
  for (int c = 1; c <= last; ++c) {
    if (a4[size_t(c)] == 0 && a5[size_t(c)] == 0) continue;
    // Lines come out by category, then pair, then fee row, while lineNo runs on through the whole
    // statement. The section texts in feeLines stay valid because the loop changes only columns 7
    // and 29.
    for (const auto& [sec, item] : Edi_TreatPairs(c, true)) {
      const QString want = Trim(sec);
      for (const auto& [r, ls] : feeLines) {
        if (ls != want) continue;
        // The item codes are brought to the EDI pairs before the comparison below; otherwise a
        // line with item 05 of section 02 would match none. Items 10 and 11 keep their codes
        // because category 9 asks for them by name.
        if (ls == QLatin1String("04")) fee->SetText(r, 7, QStringLiteral("01"));
        if (ls == QLatin1String("02")) {
          const int it = int(Val(fee->GetText(r, 7)));
          if (it > 4 && it != 10 && it != 11) fee->SetText(r, 7, QStringLiteral("99"));
        }
        const QString code = Trim(fee->GetText(r, 10));
        if (int(Val(fee->GetText(r, 7))) != int(Val(item)) || code.isEmpty()) continue;
        ++lineNo;
        // Links the fee row to its line in the file; EdiDetail_Hook, run later, gets the same grid
        // through st.
        fee->SetText(r, 29, QString::number(lineNo));
        const QString kind = Trim(fee->GetText(r, 8));
        t->SetText(1, 4, claimNo);
        t->SetText(2, 4, rowNo);
        t->SetText(3, 4, QStringLiteral("C"));
        t->SetText(4, 4, sec);
        t->SetText(5, 4, item);
        t->SetText(6, 4, QString::number(lineNo));
        t->SetText(7, 4, kind);
        // A kind 1 code whose characters 6 to 8 have the value 0 is shortened to five: "AB123000"
        // becomes "AB123", while "AB123010" stays whole.
        t->SetText(8, 4, kind == QLatin1String("1") && Val(Mid(code, 6, 3)) == 0 ? Left(code, 5) : code);
        t->SetText(9, 4, Trim(fee->GetText(r, 13)));
        t->SetText(11, 4, Trim(fee->GetText(r, 15)));
        t->SetText(13, 4, Trim(fee->GetText(r, 16)));
        t->SetText(14, 4, Trim(fee->GetText(r, 17)));
        const double daily = Val(Trim(fee->GetText(r, 14)));
        const bool drug = kind == QLatin1String("3") &&
                          (ls == QLatin1String("03") || ls == QLatin1String("04") || ls == QLatin1String("V") || ls == QLatin1String("W"));
        if (drug) {
          int times = 1;
          double single = 0;
          // A day's 1.5 in 3 doses is written as "3.00" and "0.50"; a split that falls short, as 1
          // in 3, as "1" and "1.00".
          if (Edi_DoseSplit(Trim(fee->GetText(r, 20)), daily, &times, &single)) {
            t->SetText(10, 4, Dec2(times));
            t->SetText(12, 4, Dec2(single));
          } else {
            t->SetText(10, 4, QStringLiteral("1"));
            t->SetText(12, 4, Dec2(daily));
          }
        } else {
          t->SetText(10, 4, Trim(fee->GetText(r, 14)));
          t->SetText(12, 4, QStringLiteral("1"));
        }
        if (kind == QLatin1String("2")) notes.material = true;
        // Noted before Put, which moves st.nextLine past the line. 0 stands for no treatment line
        // yet.
        if (notes.firstTreatRow == 0) notes.firstTreatRow = st.nextLine;
        notes.lastTreatRow = st.nextLine;
        if (!Put(grids, 623, st)) return fail();
      }
    }
  }

  // 10. prescription-issue lines
  Spread* ps = st.ps;
  Spread* p = grids.EdiSpread(624);
  QString prevDate;
  int counter = 0;
  for (int r = 1; ps && r <= ps->MaxRows(); ++r) {
    const QString date = Trim(ps->GetText(r, 1));
    // Rows without text in column 6 are skipped before the date is remembered, so they neither use
    // a number nor restart the count.
    if (Trim(ps->GetText(r, 6)).isEmpty()) continue;
    // The count restarts whenever the date differs from the previous written row: three rows of
    // one date get 1, 2, 3 and the next date 1 again. Rows of one date therefore have to stand
    // together.
    if (date != prevDate) counter = 0;
    prevDate = date;
    ++counter;
    p->SetText(1, 4, claimNo);
    p->SetText(2, 4, rowNo);
    p->SetText(3, 4, QStringLiteral("D"));
    p->SetText(4, 4, date + Trim(ps->GetText(r, 2)));
    p->SetText(5, 4, Trim(ps->GetText(r, 11)));
    p->SetText(7, 4, QString::number(counter));
    p->SetText(8, 4, Trim(ps->GetText(r, 5)));
    p->SetText(9, 4, Trim(ps->GetText(r, 6)));
    p->SetText(10, 4, Trim(ps->GetText(r, 7)));
    p->SetText(11, 4, Trim(ps->GetText(r, 8)));
    p->SetText(12, 4, Trim(ps->GetText(r, 9)));
    if (!Put(grids, 624, st)) return fail();
  }

  // 11. specific-detail lines
  if (EdiDetail_Hook && !EdiDetail_Hook(grids, st, notes)) return fail();
  // Told only once every line, those of the hook included, has been written, since a failed
  // statement reports no cuts.
  grids.Cuts_Told(Edi_StmtWho(st, st.row), st.notes);
  if (notesOut) *notesOut = notes;
  return true;
}

}  // namespace qel
