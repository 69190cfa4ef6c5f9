/*
 * Turns the priced statements of a claim run into fixed-field diskette records in the output grid,
 * one column per insurance group. Values go into column 4 of a set's grid, one row per field, and
 * DiskText formats that set into one output line. Disk_Write adds each statement's amounts to
 * Edi_GroupTotals, and DiskHead_Fill reads those totals, so a group's statements have to be
 * written before its header. Both move the same line counter on, which puts the end record in the
 * row after the last statement line. The hooks set in DiskWrite_Join build the arguments from the
 * window and the run's globals.
 */
#include "claim/files/disk_write.h"

#include <QDate>
#include <QSet>
#include <array>
#include <cmath>
#include <vector>

#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "claim/frm_ask_inf.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/diff_consult.h"
#include "fee/fee_grid.h"
#include "fee/inpatient_days.h"
#include "fee/inpatient_fees.h"
#include "fee/money_round.h"
#include "fee/stmt_totals.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Rounds to a whole number, halves away from zero: 12.5 gives "13" and -12.5 gives "-13".
QString Dw_Num(double v) { return QString::number(static_cast<qint64>(std::llround(v))); }
QString Dw_Two(int d) { return QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')); }
// A missing grid or a row past its end reads as empty text, so callers need no check of their own.
// Column 2 is the default for texts, while Dw_FeeVal defaults to column 5 for amounts.
QString Dw_FeeText(Spread* fee, int row, int col = 2) {
  return fee && row <= fee->MaxRows() ? Trim(fee->GetText(row, col)) : QString();
}
double Dw_FeeVal(Spread* fee, int row, int col = 5) { return Val(Dw_FeeText(fee, row, col)); }

// The fee grid's summary rows 2 to 35 by the category index of the treatment-line walk.
int Dw_CategoryOfRow(int row) {
  // The results run from 1 to 29 for rows 2 to 35, within the 31 places of the caller's arrays.
  // Row 7 gives 4 and row 11 gives 8, row 14 gives 10 and row 24 gives 20, row 27 gives 22 and row
  // 34 gives 29. Row 35 is out of sequence and joins rows 12 and 13 in category 9.
  if (row == 2) return 1;
  if (row == 3) return 2;
  if (row >= 4 && row <= 6) return 3;
  if (row >= 7 && row <= 11) return row - 3;
  if (row == 12 || row == 13 || row == 35) return 9;
  if (row >= 14 && row <= 24) return row - 4;
  if (row == 25 || row == 26) return 21;
  if (row >= 27 && row <= 34) return row - 5;
  return 0;
}

// The 항 and 목 of an outside-prescription line by its fee category number.
std::pair<const char*, const char*> Dw_PsHangMok(int category) {
  // A category without a case of its own falls to 03/01, so a prescription line gets a section and
  // item whatever its number.
  switch (category) {
    case 13: return {"03", "02"};
    case 16: return {"04", "01"};
    case 17: return {"04", "02"};
    case 18:
    case 19:
    case 20: return {"04", "03"};
    case 21: return {"04", "99"};
    default: return {"03", "01"};
  }
}

// Special codes that take the days off a statement.
bool Dw_NoDays(const QString& code, bool f066) {
  // The comparison is exact, so the code has to arrive trimmed and in upper case, as Disk_Write
  // passes it.
  if (f066)
    return code == QLatin1String("C") || code == QLatin1String("D") || code == QLatin1String("F") ||
           code == QLatin1String("H") || code == QLatin1String("I");
  return code == QLatin1String("D");
}

}  // namespace

// Kinds 9 and 10 turn group 1 into 3 and any other group into 4. The result chooses field values
// only; the output column stays the group itself.
int DiskHead_Group(int group, int kind) {
  const bool psychiatric = kind == 9 || kind == 10;
  if (!psychiatric) return group;
  return group == 1 ? 3 : 4;
}

// Writes the header first and the end record second. If the header is refused, the end record is
// not written and the line counter stays where it was.
bool DiskHead_Fill(ClaimRecordGrids& grids, const DiskHeadArgs& a) {
  const bool psychiatric = a.kind == 9 || a.kind == 10;
  const int h = DiskHead_Group(a.group, a.kind);
  const bool f066 = grids.Form() == ClaimForm::F066;
  // Several fields below are set only under a condition, so values left from an earlier group
  // would otherwise go out with this header.
  grids.DiskSpread_Clear(620);
  Spread* g = grids.DiskSpread(620);
  auto set = [g](int n, const QString& v) { g->SetText(n, 4, v); };
  const int s13 = Setup_InstKind();
  const EdiGroupTotals& t = Edi_GroupTotals;
  // When a group has both kinds of statement, the inpatient side wins in field 13 and in the sums
  // of fields 21 to 26.
  const bool in = t.inCount > 0, out = t.outCount > 0;

  set(1, Setting_InstitutionNo());
  set(2, QStringLiteral("00000"));
  set(3, QStringLiteral("0000"));
  set(4, QStringLiteral("0"));
  set(5, QStringLiteral("01"));
  set(6, h == 3 || h == 4 ? QStringLiteral("5") : QStringLiteral("4"));
  set(7, QString(f066 ? QLatin1Char('I') : QLatin1Char('H')) + (psychiatric ? QLatin1Char('2') : QLatin1Char('1')));
  set(8, QStringLiteral("00"));
  set(9, a.claimType == 1 || a.claimType == 2 ? QString::number(a.claimType) : QStringLiteral("0"));
  // Stays "0" unless the header group is 3 or 4. Group 3 gives "2"; group 4 gives "1" for
  // institution kinds 4 and 0 and "2" for the others.
  QString f10 = QStringLiteral("0");
  if (h == 3) f10 = QStringLiteral("2");
  if (h == 4) f10 = s13 == 4 || s13 == 0 ? QStringLiteral("1") : QStringLiteral("2");
  set(10, f10);
  set(11, QStringLiteral("A"));
  set(12, psychiatric ? QStringLiteral("5") : QStringLiteral("1"));
  // Ordinary claims give "1" with inpatients, "2" with outpatients only and nothing with neither.
  // Kind 10 gives "5" without looking at the counts, and kind 9 gives "3" or "4" by the same
  // inpatient-first rule.
  QString f13;
  if (!psychiatric) f13 = in ? QStringLiteral("1") : out ? QStringLiteral("2") : QString();
  else f13 = a.kind == 10 ? QStringLiteral("5") : in ? QStringLiteral("3") : out ? QStringLiteral("4") : QString();
  set(13, f13);
  set(14, !in && !psychiatric && !Hosp_Kind ? Left(a.week, 1) : QString());
  set(16, a.yyyymm);
  set(17, a.runDate);
  // An empty claimant name falls back to the director's name.
  const QString s79 = Setting_DiskClaimantName();
  set(18, s79.isEmpty() ? Setting_DirectorName() : s79);
  set(19, Setting_DiskWriterName());
  // Thirteen characters go in unchanged. Any other length loses its seventh character, so an entry
  // of six characters, a separator and seven more also comes out as thirteen.
  const QString s78 = Setting_DiskWriterResident();
  set(20, s78.size() == 13 ? s78 : Mid(s78, 1, 6) + Mid(s78, 8, 7));
  if (in || out) {
    // Places 3 and 2 change over on the way out: field 24 takes the sum of fee row 42 and field 25
    // that of row 119, the same order as fields 19 and 20 of the general record.
    const auto& s = in ? t.in : t.out;
    set(21, QString::number(in ? t.inCount : t.outCount));
    set(22, QString::number(s[0]));
    set(23, QString::number(s[1]));
    set(24, QString::number(s[3]));
    set(25, QString::number(s[2]));
    set(26, QString::number(s[4]));
    if (f066) set(36, QString::number(in ? t.inSupport : t.outSupport));
  }
  // The header group is 2 only for group 2 of a kind that is not psychiatric, since psychiatric
  // kinds map to 3 or 4.
  if (h == 2 && a.spCha) {
    set(28, Trim(a.spCha->GetText(8, 2)));
    set(29, Trim(a.spCha->GetText(6, 2)));
    set(30, Trim(a.spCha->GetText(3, 2)));
    set(31, Trim(a.spCha->GetText(7, 2)));
  }
  set(32, Setting_AgentGroup());
  set(33, Claim_ApprovalNo());
  // Only cuts made by this header may be told under its heading below, so earlier ones are dropped
  // first.
  grids.Cuts.clear();
  if (!grids.DiskText(620, a.group, 1)) {
    grids.Cuts.clear();
    return false;
  }
  // every group's header carries the same names: the lines name no group, so they are told once
  grids.Cuts_Told(QStringLiteral("디스켓 청구 파일"), a.notes);

  // the end record follows the group's last statement line
  grids.DiskSpread_Clear(625);
  Spread* e = grids.DiskSpread(625);
  e->SetText(1, 4, Setting_InstitutionNo());
  e->SetText(2, 4, QStringLiteral("99999"));
  e->SetText(3, 4, QStringLiteral("9999"));
  e->SetText(4, 4, QStringLiteral("9"));
  // Without a counter the end record lands in row 2, directly under the header in row 1, and the
  // increment below is lost with the local variable.
  int32_t fallback = 2;
  int32_t& line = a.nextLine ? *a.nextLine : fallback;
  if (!grids.DiskText(625, a.group, line)) return false;
  ++line;
  return true;
}

// Both "11" and a category outside the table return 0; only *known tells them apart. Either
// pointer may be null.
int Disk_Group(const QString& category, bool* outpatient, bool* known) {
  // Text after the first two characters plays no part, so "20." is looked up as "20".
  const QString c = Left(Trim(category), 2);
  struct Row {
    const char* cat;
    bool out;
    int group;
  };
  static const Row table[] = {{"20", false, 1}, {"21", true, 2},  {"30", false, 3}, {"31", false, 3},
                              {"32", true, 4},  {"33", true, 4},  {"70", false, 7}, {"71", false, 7},
                              {"80", false, 8}, {"81", false, 8}, {"90", false, 9}, {"91", false, 9},
                              {"11", true, 0}};
  for (const Row& r : table)
    if (c == QLatin1String(r.cat)) {
      if (outpatient) *outpatient = r.out;
      if (known) *known = true;
      return r.group;
    }
  if (outpatient) *outpatient = false;
  if (known) *known = false;
  return 0;
}

// The steps build on each other: totals and day counts come before the general record, the
// treatment lines before the details that refer to them. Besides writing lines it changes st
// (group, serial, startYmd, nextLine) and the fee and prescription grids.
bool Disk_Write(ClaimRecordGrids& grids, EdiStmt& st, EdiStmtNotes* notesOut) {
  EdiStmtNotes notes;
  Spread* fee = st.fee;
  Spread* L = st.list;
  Spread* dis = st.dis;
  Spread* ps = st.ps;
  const bool f066 = grids.Form() == ClaimForm::F066;
  const QString catText = L ? Trim(L->GetText(st.row, 3)) : QString();
  const QString cat = Left(catText, 2);
  bool outp = false, known = false;
  const int grp = Disk_Group(cat, &outp, &known);
  const bool inp = !outp;
  st.group = int16_t(grp);
  const QString inst = Setting_InstitutionNo();
  // The row header counts only when it reads as a number above 0; otherwise the list row itself is
  // the serial number.
  const int serialNo = L ? int(Val(Trim(L->GetText(st.row, 0)))) : 0;
  const QString serial = QString::number(serialNo > 0 ? serialNo : st.row);
  if (st.serial <= 0) st.serial = serialNo > 0 ? serialNo : st.row;

  // The first line and a copy of the totals are what fail() needs to take the statement back, so
  // both are kept before anything is written.
  const int32_t firstLine = st.nextLine;
  const EdiGroupTotals savedTotals = Edi_GroupTotals;
  // With nextLine at 2 this starts at 1 and the first record goes to row 2. After five records it
  // is 6, and nextLine becomes 7.
  int32_t lineNo = st.nextLine - 1;  // Disk_LineNo: raised before each record
  // Restarts with each statement and then counts on through the diagnoses, treatment lines,
  // prescription lines and details.
  int recordNo = 0;
  grids.Cuts.clear();
  auto fail = [&]() {
    // a statement is written whole or not at all; its cuts are not told
    grids.Cuts.clear();
    Spread* out = grids.DiskSpread(DiskOut_Index);
    // lineNo already counts the refused record, which may lie beyond the grid's last row, hence
    // the second limit.
    for (int r = firstLine; r <= lineNo && r <= out->MaxRows(); ++r) out->SetText(r, grp, QString());
    Edi_GroupTotals = savedTotals;
    // put() clears a set only after its line was accepted, so the refused values are still there
    // and would leak into the next statement.
    for (int16_t s : {621, 622, 623, 624}) grids.DiskSpread_Clear(s);
    return false;
  };
  // Clearing after each line matters because records of one set do not fill the same fields: in
  // set 623 field 11 belongs to treatment lines, and fields 18, 20 and 21 to prescription lines.
  auto put = [&](int16_t set) {
    if (!grids.DiskText(set, int16_t(grp), lineNo)) return false;
    grids.DiskSpread_Clear(set);
    return true;
  };

  // 1. category sums
  std::array<double, 31> a4{}, a5{};
  // Column 4 is summed from row 2 on, but column 5 only from row 4, so categories 1 and 2 rest on
  // column 4 alone.
  for (int r = 2; r <= 35; ++r) {
    const int c = Dw_CategoryOfRow(r);
    a4[size_t(c)] += Dw_FeeVal(fee, r, 4);
    if (r >= 4) a5[size_t(c)] += Dw_FeeVal(fee, r, 5);
  }

  // 2. visit days
  int visitDays = 0;
  // Becomes the earliest visited day. With days 3 and 10 marked, visitDays is 2 and firstDate ends
  // in "03".
  QString firstDate;
  for (int d = 1; d <= 31; ++d)
    if (st.days[size_t(d)]) {
      ++visitDays;
      if (firstDate.isEmpty()) firstDate = st.yyyymm + Dw_Two(d);
    }
  // The two dates stand in for each other: a missing start date takes the first visit, and a month
  // without visits takes the start date.
  if (st.startYmd.isEmpty()) st.startYmd = firstDate;
  if (firstDate.isEmpty()) firstDate = st.startYmd;

  // 3. care days of the month
  int careDays = 0;
  // Statements taken by period keep careDays at 0; their days are worked out from the stay and fee
  // row 116 in field 13.
  if (!st.periodMemo) {
    QSet<int> covered;
    if (Hosp_Kind) {
      // Fee rows 121 to 151 hold a number of days for days 1 to 31. Five days from day 1 and five
      // from day 3 add up to 10 as a sum, but cover only days 1 to 7 in the set, which makes 7;
      // gb3 of 5 takes the set.
      for (int d = 1; d <= 31; ++d) {
        const int n = int(Val(Dw_FeeText(fee, 120 + d)));
        if (n <= 0) continue;
        const int m = outp ? Tuyak_Days(st.chartNo, st.yyyymm + Dw_Two(d)) : 0;
        for (int k = 0; k < n; ++k) covered.insert(d + k);
        if (st.gb3 != 5) careDays += std::max(n, m);
      }
    } else {
      // In this branch only the start day counts. The range check keeps the row index between 121
      // and 151 when the date is empty or malformed.
      const int day = int(Val(Right(st.startYmd, 2)));
      const int n = day >= 1 && day <= 31 ? int(Val(Dw_FeeText(fee, 120 + day))) : 0;
      const int m = st.startYmd.size() == 8 && (Setting_PrepareOn() || st.claimType == 2)
                        ? Tuyak_Days(st.chartNo, st.startYmd)
                        : 0;
      careDays = std::max(n, m);
    }
    if (st.gb3 == 5) careDays = Hosp_Kind ? int(covered.size()) : 0;
  }

  // 4. special code
  QString caseCode;
  // The loop ends at the first filled code, so a later diagnosis row cannot replace it.
  for (int r = 1; r <= 12 && dis && caseCode.isEmpty(); ++r) caseCode = Trim(dis->GetText(r, 9)).toUpper();
  notes.caseCode = caseCode;

  // 5. the 공상 mark
  const bool gongsang = (cat == QLatin1String("20") || cat == QLatin1String("21")) && Mid(catText, 3, 1) == QLatin1String(".");

  // 6, 7. co-payment setting and group totals; a category outside the table counts nowhere
  if (Setting_WorkplaceNoCopayOn() && fee) fee->SetText(39, 5, QStringLiteral("0"));
  if (known) {
    EdiGroupTotals& T = Edi_GroupTotals;
    auto& sums = outp ? T.out : T.in;
    sums[0] += int32_t(Dw_FeeVal(fee, 38));
    // With the workplace setting on, row 39 was set to 0 just above, so this sum and field 18 of
    // the general record agree.
    sums[1] += int32_t(Dw_FeeVal(fee, 39));
    sums[2] += int32_t(Dw_FeeVal(fee, 119));
    sums[3] += int32_t(Dw_FeeVal(fee, 42));
    // the advance payment counts for inpatients too here, unlike the EDI totals
    sums[4] += int32_t(Dw_FeeVal(fee, 40) + Dw_FeeVal(fee, 41));
    if (f066) (outp ? T.outSupport : T.inSupport) += int32_t(Dw_FeeVal(fee, 89));
  }

  // 8. day count and start date
  const bool af = SumPrice_HasAF(fee);
  const QString col17 = L ? Trim(L->GetText(st.row, 17)) : QString();
  int dayCount = visitDays;
  if (inp) {
    const QString r114 = Dw_FeeText(fee, 114);
    // For an inpatient a full eight-character date in row 114 replaces the first visited day, and
    // the diagnosis records use it too.
    if (r114.size() == 8) firstDate = r114;
    dayCount = af ? int(Val(col17)) : st.stayDays;
  }

  // 9. general record
  grids.DiskSpread_Clear(621);
  Spread* g = grids.DiskSpread(621);
  auto G = [g](int n, const QString& v) { g->SetText(n, 4, v); };
  ++lineNo;
  recordNo = 1;
  G(1, inst);
  G(2, serial);
  G(3, QStringLiteral("1"));
  G(4, QStringLiteral("1"));
  G(5, inp ? QStringLiteral("02") : QStringLiteral("03"));
  const bool grp34 = grp == 3 || grp == 4;
  G(6, grp == 1 || grp == 2 ? QStringLiteral("4") : grp34 ? QStringLiteral("5") : QString());
  G(7, Dw_FeeText(fee, 100));
  G(8, Dw_FeeText(fee, 103));
  G(9, Dw_FeeText(fee, 104));
  G(10, Dw_FeeText(fee, 106));
  G(11, Dw_FeeText(fee, 107));
  const bool noDays = Dw_NoDays(caseCode, f066);
  // Outpatients take row 113; inpatients take list column 17 or the stay days, the same choice as
  // dayCount. Claim type 2 and the codes of Dw_NoDays then force it to 0.
  int f12 = outp ? int(Val(Dw_FeeText(fee, 113))) : (af ? int(Val(col17)) : st.stayDays);
  if (st.claimType == 2 || noDays) f12 = 0;
  G(12, QString::number(f12));
  // The larger of visits and care days wins: 3 visits against 7 care days give 7. For a period
  // statement careDays is 0, so a stay of 10 with 5 in row 116 gives 15.
  int f13 = dayCount < careDays ? careDays : st.periodMemo ? dayCount + int(Val(Dw_FeeText(fee, 116))) : dayCount;
  if (st.claimType == 2) {
    // Claim type 2 reports only what earlier claims left: 7 days raised to a medication total of
    // 12, less 5 earlier days, give 7. The result does not go below 0.
    f13 = std::max(f13, st.medDayTotal);
    f13 = f13 > st.earlierDays ? f13 - st.earlierDays : 0;
  }
  // Comes last so that it overrides every count above. In the other form the special code clears
  // field 12 alone.
  if (f066 && noDays) f13 = 0;
  G(13, QString::number(f13));
  QString f14;
  if (Hosp_Kind) {
    const int r110 = int(Val(Dw_FeeText(fee, 110)));
    f14 = inp || r110 == 1 || r110 == 21 ? QStringLiteral("9") : QStringLiteral("0");
  }
  G(14, f14);
  // Later sources override earlier ones: first the 공상 mark, then row 87 column 3, then gb6.
  // Comparing the month as text works because yyyymm has a fixed width.
  QString f15 = gongsang ? QStringLiteral("1") : (f066 ? QString() : QStringLiteral("0"));
  if (f066) {
    const QString r87 = Dw_FeeText(fee, 87, 3);
    if (!r87.isEmpty()) f15 = Left(r87, 1);
    if (st.yyyymm >= QLatin1String("200804")) {
      if (st.gb6 == 2) f15 = QStringLiteral("H");
      if (st.gb6 == 3) f15 = QStringLiteral("C");
    }
  }
  G(15, f15);
  G(17, Dw_Num(Dw_FeeVal(fee, 38)));
  G(18, Dw_Num(Dw_FeeVal(fee, 39)));
  G(19, Dw_Num(Dw_FeeVal(fee, 42)));
  G(20, Dw_Num(Dw_FeeVal(fee, 119)));
  if (Hosp_Kind) {
    QString days;
    // One character per day, 31 in every month: "9" for a visited day and "0" for the others.
    for (int d = 1; d <= 31; ++d) days += st.days[size_t(d)] ? QLatin1Char('9') : QLatin1Char('0');
    G(21, days);
  }
  if (grp34) {
    G(23, Dw_FeeText(fee, 105));
    G(24, Dw_Num(Dw_FeeVal(fee, 40) + Dw_FeeVal(fee, 41)));
  }
  G(25, Dw_FeeText(fee, 73));
  G(26, Dw_FeeText(fee, 74));
  G(27, Dw_FeeText(fee, 75));
  QString f28 = st.claimType == 1 || st.claimType == 2 ? QString::number(st.claimType) : QStringLiteral("0");
  QString f29;
  const QString admission = L ? Trim(L->GetText(st.row, 24)) : QString();
  const QString periodStart = L ? Trim(L->GetText(st.row, 37)) : QString();
  // Applies to an inpatient whose admission date differs from the start of the period. Claim type
  // 0 then gives "3" if fee rows 73 and 74 are both filled and an empty field if not, type 3 gives
  // an empty field, and types 1 and 2 keep their number.
  if (inp && !admission.isEmpty() && !periodStart.isEmpty() && admission != periodStart) {
    f29 = admission;
    if (st.claimType == 0)
      f28 = !Dw_FeeText(fee, 73).isEmpty() && !Dw_FeeText(fee, 74).isEmpty() ? QStringLiteral("3") : QString();
    else if (st.claimType == 3)
      f28.clear();
  }
  G(28, f28);
  G(29, f29);
  if (f066) G(32, Dw_Num(Dw_FeeVal(fee, 89)));
  if (!put(621)) return fail();

  // 10. diagnosis records
  Spread* d = grids.DiskSpread(622);
  // Blank codes are skipped without using a record number, so the numbers stay consecutive. The
  // main diagnosis is still recognised by grid row 1.
  for (int k = 1; k <= 12 && dis; ++k) {
    QString code = Trim(dis->GetText(k, 1));
    if (code.isEmpty()) continue;
    const int dot = code.indexOf('.');
    // Drops the first point only: "J20.9" becomes "J209".
    if (dot >= 0) code = code.left(dot) + code.mid(dot + 1);
    ++lineNo;
    ++recordNo;
    d->SetText(1, 4, inst);
    d->SetText(2, 4, serial);
    d->SetText(3, 4, QString::number(recordNo));
    d->SetText(4, 4, QStringLiteral("2"));
    d->SetText(6, 4, k == 1 ? QStringLiteral("1") : Trim(dis->GetText(k, 3)) == QLatin1String("1") ? QStringLiteral("3") : QStringLiteral("2"));
    d->SetText(7, 4, Trim(code).toUpper());
    const QString start = Trim(dis->GetText(k, 4));
    // The main diagnosis always takes firstDate. Another one takes, for an inpatient, the later of
    // its own start and the admission, and for an outpatient its own start if that day is marked
    // as visited, else firstDate.
    QString f8 = firstDate;
    if (k > 1) {
      if (inp) {
        f8 = start > admission ? start : admission;
      } else {
        const int day = int(Val(Right(start, 2)));
        f8 = start.size() == 8 && day >= 1 && day <= 31 && st.days[size_t(day)] ? start : firstDate;
      }
    }
    d->SetText(8, 4, f8);
    const int kwa = int(Val(dis->GetText(k, 6)));
    const QString dept = kwa < 1 ? Left(Setting_Department(), 2) : Dw_Two(kwa);
    d->SetText(9, 4, dept);
    // dept1 keeps the first department and deptOther the last one that differs from it;
    // EdiDetail_Gather builds the JT002 text from both.
    if (notes.dept1.isEmpty()) notes.dept1 = dept;
    else if (dept != notes.dept1) notes.deptOther = dept;
    if (inp) {
      const int arr = int(Val(dis->GetText(k, 11))), adm = int(Val(dis->GetText(k, 12)));
      // The two digits default separately, so a diagnosis with neither value gives "32".
      d->SetText(10, 4, (arr < 1 ? QStringLiteral("3") : QString::number(arr)) + (adm < 1 ? QStringLiteral("2") : QString::number(adm)));
    } else {
      d->SetText(10, 4, QStringLiteral("00"));
    }
    const int resIdx = int(Val(dis->GetText(k, 7)));
    QString result = resIdx < 1 ? QStringLiteral("1") : Left(Trim(dis->GetText(k, 7)), 1);
    // The statement's own result replaces that of the diagnosis row. The change of "5" to "1"
    // comes after it and so applies to both sources.
    if (st.inResult > 0) result = QString::number(st.inResult);
    if (result == QLatin1String("5")) result = QStringLiteral("1");
    d->SetText(11, 4, result);
    if (!put(622)) return fail();
  }

  // 11. treatment lines
  int last = 0;
  for (int c = 1; c <= 30; ++c)
    if (a4[size_t(c)] > 0 || a5[size_t(c)] > 0) last = c;
  const int feeRows = fee ? fee->MaxRows() : 0;
  // Column 29 receives the record numbers below, so the grid is widened before the first write.
  if (fee && fee->MaxCols() < 29) fee->SetMaxCols(29);
  // the fee lines with a section, read once for all the pairs
  std::vector<std::pair<int, QString>> feeLines;
  // The walk below changes column 7 but not column 6, so the sections read here stay valid
  // throughout.
  for (int r = 2; r <= feeRows; ++r) {
    QString ls = Trim(fee->GetText(r, 6));
    if (!ls.isEmpty()) feeLines.emplace_back(r, std::move(ls));
  }
  Spread* t = grids.DiskSpread(623);
  // Records follow the order of categories and their section and item pairs, not that of the fee
  // grid. A category without an amount in either column writes nothing.
  for (int c = 1; c <= last; ++c) {
    if (a4[size_t(c)] <= 0 && a5[size_t(c)] <= 0) continue;
    for (const auto& [sec, item] : Edi_TreatPairs(c, false)) {
      const QString want = Trim(sec);
      for (const auto& [r, ls] : feeLines) {
        if (ls != want) continue;
        if (ls == QLatin1String("02")) {
          const int it = int(Val(fee->GetText(r, 7)));
          // Has to come before the comparison below: item 7 of section 02 becomes 99 in the grid
          // and is matched as 99 from then on.
          if (it > 5 && it != 10 && it != 11) fee->SetText(r, 7, QStringLiteral("99"));
        }
        const QString code = Trim(fee->GetText(r, 10));
        // Items are compared as numbers, so "1" matches "01". A line without a code gets no record
        // and keeps column 29 untouched.
        if (int(Val(fee->GetText(r, 7))) != int(Val(item)) || code.isEmpty()) continue;
        ++lineNo;
        ++recordNo;
        const QString kind = Trim(fee->GetText(r, 8));
        t->SetText(1, 4, inst);
        t->SetText(2, 4, serial);
        t->SetText(3, 4, QString::number(recordNo));
        t->SetText(4, 4, QStringLiteral("3"));
        t->SetText(6, 4, sec);
        t->SetText(7, 4, item);
        t->SetText(8, 4, kind);
        const QString mid = Mid(code, 6, 3);
        // For kind "1" a zero tail is dropped: "AA157000" goes out as "AA157", while "AA157010"
        // stays whole. A code of five characters has no tail and is not shortened.
        const bool zeroTail = !mid.isEmpty() && Is_Numeric(mid) && Val(mid) == 0;
        t->SetText(9, 4, kind == QLatin1String("1") && zeroTail ? Left(code, 5) : code);
        t->SetText(11, 4, Trim(fee->GetText(r, 13)));
        const double q = Val(Trim(fee->GetText(r, 14)));
        const bool drug = kind == QLatin1String("3") && (want == QLatin1String("03") || want == QLatin1String("04") ||
                                                         want == QLatin1String("V") || want == QLatin1String("W"));
        if (drug) {
          int times = 1;
          double p = 0;
          // If the dose text splits, field 12 gets the amount per dose and field 13 the number of
          // doses. Otherwise the whole quantity counts as one dose, so 1.5 goes out as "1.50" and
          // "1".
          if (Edi_DoseSplit(Trim(fee->GetText(r, 20)), q, &times, &p)) {
            t->SetText(12, 4, QString::number(p, 'f', 2));
            t->SetText(13, 4, QString::number(times));
          } else {
            t->SetText(12, 4, QString::number(q, 'f', 2));
            t->SetText(13, 4, QStringLiteral("1"));
          }
        } else {
          t->SetText(12, 4, QStringLiteral("1"));
          t->SetText(13, 4, Trim(fee->GetText(r, 14)));
        }
        t->SetText(14, 4, Trim(fee->GetText(r, 15)));
        t->SetText(15, 4, Trim(fee->GetText(r, 16)));
        t->SetText(16, 4, Trim(fee->GetText(r, 17)));
        // EdiDetail_Gather reads this number to tie a note to its line; fee rows without one count
        // there as not written.
        fee->SetText(r, 29, QString::number(recordNo));
        if (kind == QLatin1String("2")) notes.material = true;
        // Treatment records are written without others in between, so these two rows bound them in
        // the output grid, where the detail step reads them back.
        if (notes.firstTreatRow == 0) notes.firstTreatRow = lineNo;
        notes.lastTreatRow = lineNo;
        if (!put(623)) return fail();
      }
    }
  }

  // 12. outside-prescription lines
  if (ps && ps->MaxCols() < 14) ps->SetMaxCols(14);
  for (int r = 1; ps && r <= ps->MaxRows(); ++r) {
    const QString date = Trim(ps->GetText(r, 1));
    // The first row without a date ends the list, even if filled rows follow.
    if (date.isEmpty()) break;
    ++lineNo;
    ++recordNo;
    const auto [hang, mok] = Dw_PsHangMok(int(Val(ps->GetText(r, 12))));
    t->SetText(1, 4, inst);
    t->SetText(2, 4, serial);
    t->SetText(3, 4, QString::number(recordNo));
    // Notes on a prescription line refer to it by this number.
    ps->SetText(r, 14, QString::number(recordNo));
    t->SetText(4, 4, QStringLiteral("5"));
    t->SetText(6, 4, QLatin1String(hang));
    t->SetText(7, 4, QLatin1String(mok));
    t->SetText(8, 4, Trim(ps->GetText(r, 5)));
    t->SetText(9, 4, Trim(ps->GetText(r, 6)));
    t->SetText(12, 4, Trim(ps->GetText(r, 7)));
    t->SetText(13, 4, Trim(ps->GetText(r, 8)));
    t->SetText(14, 4, Trim(ps->GetText(r, 9)));
    t->SetText(18, 4, Trim(ps->GetText(r, 11)));
    t->SetText(20, 4, date);
    t->SetText(21, 4, Trim(ps->GetText(r, 2)));
    if (!put(623)) return fail();
  }

  // 13. specific details
  EdiDetailInput in = EdiDetail_Input(st);
  // Memos or approvals that could not be read refuse the whole statement instead of leaving its
  // notes out.
  if (!in.error.isEmpty()) {
    grids.Record_Refused = in.error;
    return fail();
  }
  in.disk = true;
  in.listRow = st.serial;
  in.qelAsk = f066;
  // Needs the treatment lines in the output grid and the record numbers in the fee and
  // prescription grids, so it runs after steps 11 and 12.
  std::vector<EdiMemoRow> rows = EdiDetail_Gather(st, notes, in, grids.DiskSpread(DiskOut_Index), notes.firstTreatRow,
                                                  notes.lastTreatRow);
  if (!EdiDetail_BadNumber.isEmpty()) {
    grids.Record_Refused = QStringLiteral("특정내역 ") + EdiDetail_BadNumber;
    return fail();
  }
  // Writing drops a repeated note only when it follows its twin directly, so the sort comes first.
  EdiDetail_Sort(rows);
  grids.Cuts.insert(grids.Cuts.end(), EdiDetail_Cuts.begin(), EdiDetail_Cuts.end());
  DiskDetailArgs da;
  da.group = int16_t(grp);
  da.serial = serial;
  // The detail writer raises the same two counters, so numbering continues and fail() also clears
  // detail lines already written.
  da.recordNo = &recordNo;
  da.lineNo = &lineNo;
  if (!EdiDetail_WriteDisk(grids, da, rows)) return fail();

  st.nextLine = lineNo + 1;
  grids.Cuts_Told(Edi_StmtWho(st, st.serial), st.notes);
  if (notesOut) *notesOut = notes;
  return true;
}

namespace {

// The statement of the run as the diskette writer takes it (list 6, row Ask_Row).
EdiStmt Dw_RunStmt(frmAskInf& w) {
  // Copies the run's values into one statement. The day total and earlier days are passed for
  // claim type 2 only and are 0 otherwise.
  const ClaimRun& run = Ask_Run;
  EdiStmt st;
  st.list = w.ChoSpread(6);
  st.row = Ask_Row;
  st.fee = w.SumPriceSpread();
  st.dis = w.AskDisSpread();
  st.ps = w.SpPs;
  st.memo = w.EdiMemo();
  st.yyyymm = run.yyyymm;
  st.claimType = Ask_ClaimType;
  st.days = run.Day_Visited;
  st.startYmd = Stmt_FirstDate;
  st.periodMemo = run.Stmt_InRule;
  st.stayDays = static_cast<int>(Val(run.Stmt_PeriodDays));
  st.inResult = IpInf_Jinkulga;
  st.medDayTotal = Ask_ClaimType == 2 ? run.Stmt_DayTotal : 0;
  st.earlierDays = Ask_ClaimType == 2 ? run.Stmt_EarlierDays : 0;
  st.gb3 = run.gb3;
  st.gb6 = run.gb6;
  st.chartNo = run.chartNo;
  st.nextLine = Ask_Output.nextLine;
  return st;
}

}  // namespace

// The hooks capture nothing and read the globals when they are called, so joining once at start is
// enough for every later run.
void DiskWrite_Join() {
  DiskWrite_Hook = [](frmAskInf& w) {
    if (!w.RecordGrids) return false;
    EdiStmt st = Dw_RunStmt(w);
    st.notes = &Ask_Output.notes;
    const bool ok = Disk_Write(*w.RecordGrids, st);
    // Disk_Write works on a copy of the counter. Storing it only on success lets the next
    // statement reuse the rows of a refused one.
    if (ok) Ask_Output.nextLine = st.nextLine;
    return ok;
  };
  DiskHead_Hook = [](frmAskInf& w, int group) {
    if (!w.RecordGrids) return false;
    const ClaimOutputState& o = Ask_Output;
    DiskHeadArgs a;
    a.yyyymm = Ask_Run.yyyymm;
    a.group = int16_t(group);
    a.claimType = Ask_ClaimType;
    a.runDate = Clock_Now().date().toString(QStringLiteral("yyyyMMdd"));
    a.week = o.files.week;
    a.kind = o.files.kind;
    Spread* cha = w.SpCha(2);
    // The differential-fee grid is filled here, right before the header reads it. For other header
    // groups spCha stays null and those fields are left out.
    if (DiskHead_Group(group, a.kind) == 2 && cha) {
      Rip_Chadung(Ask_Run.yyyymm, w, 2, Ask_ClaimType, Ask_Week);
      a.spCha = cha;
    }
    a.nextLine = &Ask_Output.nextLine;
    a.notes = &Ask_Output.notes;
    return DiskHead_Fill(*w.RecordGrids, a);
  };
}

}  // namespace qel
