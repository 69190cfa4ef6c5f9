/*
 * Turns industrial-accident statements into text lines in their group's column of the output
 * grids, then writes a header line for the group. Sanje_Join hangs two functions on the claim run:
 * one gathers the run's globals into a SanjeStmt for Sanje_Edi_Write, the other builds the header
 * through SanjeHead_Call. Both share Sanje_Group, which carries line counters and claimed totals
 * between statements, so the header must come after the group's last statement. Each record is
 * filled with Put, formatted by SanjeEDIText and, once stored, cleared by the statement writer
 * before the next.
 */
#include "claim/files/sanje_edi.h"

#include <QFileInfo>
#include <array>
#include <cmath>

#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/edi_numbers.h"
#include "claim/files/record_grids.h"
#include "claim/files/record_layouts.h"
#include "claim/frm_ask_inf.h"
#include "core/paths.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/claim_conditions.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "fee/inpatient_days.h"
#include "fee/stmt_totals.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {
// File-local helpers, named apart for batched compiles.
namespace sanje_edi_impl {

// --- the item categories ------------------------------------------------------------------------

struct Pair {
  const char* section;
  const char* item;
};

struct Category {
  int number;
  const char* hang;  // 항번호
  const char* mok;   // 목번호
  // Unnamed places are zero by initialization, so a short list ends itself; a list of five is
  // ended by the array's size.
  std::array<int, 5> rows;    // fee-grid rows of its sums (0 ends)
  std::array<Pair, 5> pairs;  // fee-line (section, item) pairs (nullptr ends)
  bool confirm;               // 확인코드 from the line's condition column
};

// The table order is the order of the subtotal records and of the treatment lines. Category_Sums
// returns its sums by position in this table, not by the number in the first column.
constexpr Category kCategories[] = {
    {1, "70A", "7A1", {2}, {{{"01", "01"}}}, false},
    {2, "70A", "7A2", {3}, {{{"01", "02"}}}, false},
    {3, "70A", "7A3", {4, 5, 6}, {{{"01", "03"}}}, false},
    {4, "70B", "7B1", {7}, {{{"02", "01"}}}, false},
    {5, "70B", "7B2", {8}, {{{"02", "02"}}}, false},
    {6, "70B", "7B3", {9}, {{{"02", "03"}}}, false},
    {7, "70B", "7B4", {10}, {{{"02", "04"}}}, false},
    {9, "70B", "7B5", {11, 12, 13}, {{{"02", "05"}, {"J.", "01"}, {"02", "06"}}}, false},
    {10, "70C", "7C1", {14}, {{{"03", "01"}}}, false},
    {11, "70C", "7C2", {15}, {{{"03", "02"}}}, false},
    {12, "70C", "7C3", {16}, {{{"03", "03"}}}, false},
    {13, "70D", "7D1", {17, 18, 19, 20, 21}, {{{"04", "01"}, {"04", "02"}, {"04", "03"}, {"04", "04"}, {"04", "05"}}}, false},
    {18, "70E", "7E1", {22}, {{{"05", "01"}}}, true},
    {19, "70F", "7F1", {23}, {{{"06", "01"}}}, true},
    {20, "70G", "7G1", {24}, {{{"07", "01"}}}, false},
    {21, "70H", "7H1", {25, 26}, {{{"08", "01"}}}, false},
    {22, "70H", "7H2", {27}, {{{"08", "02"}}}, false},
    {23, "70H", "7H3", {28}, {{{"08", "03"}}}, false},
    {24, "70I", "7I1", {29, 30}, {{{"09", "01"}, {"09", "02"}}}, false},
    {26, "70J", "7J1", {31}, {{{"10", "01"}}}, true},
    {27, "70J", "7J2", {32}, {{{"10", "02"}}}, true},
    {28, "71A", "7JA", {33}, {{{"C", "01"}, {"S", "01"}}}, true},
    {29, "71B", "7JB", {34}, {{{"M", "01"}, {"S", "02"}}}, false},
    {33, "71E", "7JE", {44}, {{{"J.", "03"}}}, true},
    {34, "71F", "7JF", {35}, {{{"J.", "02"}, {"02", "07"}}}, true},
    {35, "71G", "7JG", {46}, {{{"J.", "05"}}}, false},
    {36, "71H", "7JH", {49, 50, 52, 67}, {{{"J.", "09"}, {"02", "08"}, {"J.", "08"}, {"J.", "11"}, {"J.", "99"}}}, false},
};
constexpr size_t kCategoryCount = std::size(kCategories);

// One category's amounts: a from fee-grid column 4, b from column 5, both already rounded.
struct Sums {
  int64_t a = 0, b = 0;
};

// A missing grid reads as empty text, which Num turns into 0.
QString Cell(Spread* g, int row, int col) { return g ? g->GetText(row, col) : QString(); }
double Num(Spread* g, int row, int col) { return Val(Trim(Cell(g, row, col))); }
QString Whole(double v) { return QString::number(static_cast<qint64>(Round_HalfEven(v))); }
// An empty cell comes out as "0", not as a blank field.
QString WholeCell(Spread* g, int row, int col) { return Whole(Num(g, row, col)); }

// yymmdd of a yyyy-mm-dd date, blank-padded to six characters.
QString Yymmdd6(const QString& date) {
  const QString d = Mid(date, 3, 2) + Mid(date, 6, 2) + Mid(date, 9, 2);
  // The fixed six characters keep the two dates of a treatment line in place: with no start date,
  // an end of 2024-03-05 gives six blanks and then "240305".
  return (d + QStringLiteral("      ")).left(6);
}

// A category outside this list, such as "80", counts as inpatient.
bool Outpatient(const QString& cat) {
  static const QStringList out{"11", "21", "32", "33", "71", "81"};
  return out.contains(cat);
}

void Put(Spread* t, int row, const QString& value) {
  // Column 4 is the value column of a record grid. A set the grids do not hold comes as nullptr
  // and is passed over.
  if (t) t->SetText(row, 4, value);
}

// The category sums of fee-grid rows 2 to 67.
std::array<Sums, kCategoryCount> Category_Sums(Spread* fee) {
  std::array<double, kCategoryCount> a{}, b{};
  for (size_t c = 0; c < kCategoryCount; ++c) {
    for (int r : kCategories[c].rows) {
      if (r == 0) break;
      a[c] += Num(fee, r, 4);
      // Rows 2 and 3 count in column 4 alone; their column 5 is left out of b.
      if (r >= 4) b[c] += Num(fee, r, 5);
    }
  }
  std::array<Sums, kCategoryCount> s{};
  for (size_t c = 0; c < kCategoryCount; ++c) {
    // Rounded after adding, not cell by cell: two cells of 0.4 make 0.8 and give 1, where rounding
    // each first would give 0.
    s[c].a = static_cast<int64_t>(Round_HalfEven(a[c]));
    s[c].b = static_cast<int64_t>(Round_HalfEven(b[c]));
  }
  return s;
}

// Memo lines, then the diagnoses 1 to 6 with "(" in their name, then 7 to 12 up to the first empty name.
QString Reference_Text(Spread* fee, Spread* dis) {
  QString text;
  int memos = 0;
  for (int r = 2; fee && r <= fee->MaxRows(); ++r) {
    const QString sec = Trim(fee->GetText(r, 6));
    // The first row without a section ends the fee lines; rows of other sections are stepped over.
    if (sec.isEmpty()) break;
    if (sec != QLatin1String("MO")) continue;
    // At most 100 memo lines are taken.
    if (memos >= 100) break;
    text += QLatin1Char(' ') + Trim(fee->GetText(r, 12));
    ++memos;
  }
  for (int r = 1; r <= 6; ++r) {
    const QString name = Trim(Cell(dis, r, 2));
    // Each part brings its own leading blank, so memo "A" and diagnosis "B(C)" give " A B(C)".
    if (name.contains(QLatin1Char('('))) text += QLatin1Char(' ') + name;
  }
  for (int r = 7; r <= 12; ++r) {
    const QString name = Trim(Cell(dis, r, 2));
    if (name.isEmpty()) break;
    text += QLatin1Char(' ') + name;
  }
  return text;
}

QString Code_Kind(const QString& kind) {
  // The codes do not follow the numbers: 4 gives 7I6, while 7 and 8 give 7I4 and 7I5. An unlisted
  // kind leaves the field empty.
  switch (static_cast<int>(Val(Trim(kind)))) {
    case 1: return QStringLiteral("7I1");
    case 2: return QStringLiteral("7I2");
    case 3: return QStringLiteral("7I3");
    case 4: return QStringLiteral("7I6");
    case 7: return QStringLiteral("7I4");
    case 8: return QStringLiteral("7I5");
    default: return QString();
  }
}

// Takes the lines written from `from` on out of a column again.
void Take_Out(Spread* out, int col, int32_t from, int32_t to) {
  if (!out) return;
  // The counter in from is the last row of the statement before, so its line stays: from 3 to 5
  // blanks rows 4 and 5. The bound by MaxRows is needed because counters are raised before a line
  // is stored.
  for (int32_t r = from + 1; r <= to && r <= out->MaxRows(); ++r) out->SetText(r, col, QString());
}

}  // namespace sanje_edi_impl

// For yymm "2403" and number "12" this gives "24030012", and with sub-kind 2 "2403A012". A number
// longer than four characters keeps its last four.
QString Sanje_ClaimNo(const QString& yymm, const QString& ediNo, int16_t subKind) {
  const QString no = Right(QStringLiteral("0000") + Trim(ediNo), 4);
  if (subKind == 2) return yymm + QStringLiteral("A") + Right(no, 3);
  return yymm + no;
}

QString Sanje_PeriodFile(const QString& workDb, const QString& category, const QString& yyyymm) {
  using namespace sanje_edi_impl;
  // The category is compared whole, so the caller passes the two-character code, already trimmed
  // and cut.
  const QString kind = category == QLatin1String("80") ? QStringLiteral("\\산재입원추가청구") : QStringLiteral("\\산재통원추가청구");
  return Path_Folder(workDb) + kind + yyyymm + QStringLiteral(".ini");
}

// Besides filling the grid this hands the claim number to WriteEdino on each call, before the
// record is formatted. That number is the plain four digits, without the "A" of sub-kind 2.
void SanjeHead_Fill(ClaimRecordGrids& grids, const SanjeHeadArgs& a, const SanjeGroupState& g) {
  using namespace sanje_edi_impl;
  Spread* t = grids.SanjeSpread(0);
  const QString claimNo = Sanje_ClaimNo(a.yymm, a.ediNo, a.subKind);
  Put(t, 1, claimNo);
  Put(t, 2, QStringLiteral("M010"));
  Put(t, 3, a.instCode);
  Put(t, 4, a.yymm);
  Put(t, 5, a.today);  // the field keeps yymmdd
  // Types 0 and 3 are both written as "0".
  Put(t, 6, a.claimType == 1 ? QStringLiteral("1") : a.claimType == 2 ? QStringLiteral("2") : QStringLiteral("0"));
  const QString claimant = Setting_DiskClaimantName();
  // Without a claimant name in the settings the director's name is used.
  Put(t, 13, claimant.isEmpty() ? Setting_DirectorName() : claimant);
  Put(t, 14, QString());
  Put(t, 7, QString::number(a.inCount + a.outCount));
  Put(t, 8, QString::number(a.inCount));
  Put(t, 9, QString::number(a.outCount));
  Put(t, 10, QString::number(g.inTotal + g.outTotal));
  Put(t, 11, QString::number(g.inTotal));
  Put(t, 12, QString::number(g.outTotal));
  // a number that cannot be stored is stored again (and listed) when the files are written
  WriteEdino(a.yymm, Right(QStringLiteral("0000") + Trim(a.ediNo), 4));
}

// The totals in g must be complete, as the header is formatted from them here and not touched
// again.
bool SanjeHead_Call(ClaimRecordGrids& grids, const SanjeHeadArgs& a, const SanjeGroupState& g, QStringList* notes) {
  using namespace sanje_edi_impl;
  grids.SanjeSpread_Clear(0);
  SanjeHead_Fill(grids, a, g);
  // Cuts left from earlier records are dropped first, so that the notes name texts of this header
  // alone.
  grids.Cuts.clear();
  // The group number is the output column, so groups stand side by side and each header is in row
  // 1.
  if (!grids.SanjeEDIText(0, int16_t(a.group), 1)) {
    grids.Cuts.clear();
    return false;
  }
  grids.Cuts_Told(QStringLiteral("산재 %1군 청구서").arg(a.group), notes);
  return true;
}

// Builds the records in a fixed order: general, diagnoses, subtotals, treatment lines. The
// counters in g advance as lines are stored, and each early return goes through fail, which sets
// them back.
bool Sanje_Edi_Write(ClaimRecordGrids& grids, const SanjeStmt& st, SanjeGroupState& g) {
  using namespace sanje_edi_impl;
  Err_Proc = QStringLiteral("Edi_Write");
  Spread* fee = st.fee;
  Spread* dis = st.dis;
  Spread* list = st.list;
  const int col = st.group;
  // Copied before any counter or total changes; fail needs it both to find the rows to blank and
  // to restore the state.
  const SanjeGroupState before = g;
  for (int16_t s = 1; s <= 4; ++s) grids.SanjeSpread_Clear(s);

  grids.Cuts.clear();  // told only when the statement is written
  // The order matters: Take_Out needs the advanced counters in g to know how far to blank, so g is
  // restored last.
  const auto fail = [&] {
    grids.Cuts.clear();
    Take_Out(grids.SanjeSpread(51), col, before.general, g.general);
    Take_Out(grids.SanjeSpread(52), col, before.diagnosis, g.diagnosis);
    Take_Out(grids.SanjeSpread(53), col, before.subtotal, g.subtotal);
    Take_Out(grids.SanjeSpread(54), col, before.line, g.line);
    for (int16_t s = 1; s <= 4; ++s) grids.SanjeSpread_Clear(s);
    g = before;
    return false;
  };

  const QString claimNo = Sanje_ClaimNo(Mid(st.yyyymm, 3, 4), st.ediNo, st.subKind);
  // The text as listed goes into the period file's section name; the records get its whole-number
  // form.
  const QString serialText = Trim(Cell(list, st.row, 0));
  const QString serial = Whole(Val(serialText));
  const QString cat = Left(Trim(Cell(list, st.row, 3)), 2);
  const QString chartNo = Trim(Cell(list, st.row, 4));
  const bool out = Outpatient(cat);
  const QString who = QStringLiteral("산재 명세서 %1(챠트번호 %2)").arg(serial, chartNo);

  // category sums
  const auto sums = Category_Sums(fee);

  // group total
  const auto claimed = static_cast<int64_t>(Round_HalfEven(Num(fee, 42, 5)));
  // Added before any record is formatted; a later refusal takes it back with the rest of g. The
  // general record writes the same cell, rounded the same way, so the header's totals match the
  // sum of its statements.
  if (out) g.outTotal += claimed;
  else g.inTotal += claimed;

  const QString reference = Reference_Text(fee, dis);

  // the episode that covers the period start gives the treatment period and the business data
  QString from = Trim(Cell(list, st.row, 37)), to = Trim(Cell(list, st.row, 38));
  QString office, balil, startil, saup, yoyang;
  int tn2 = 0, chiro = 0;
  // The lookup leaves its result in the globals read below. When it finds no episode, the list's
  // own dates stay and the other values remain empty or 0.
  if (Findipinf(chartNo, from)) {
    from = Date_Plain(Rec_IpInf.ChoStartil);
    to = Date_Plain(Rec_IpInf.ChoEndil);
    office = IpInf_Officenm;
    balil = Date_Plain(IpInf_Balil);
    startil = Date_Plain(IpInf_Startil);
    tn2 = IpInf_Tn2;
    chiro = IpInf_Chirokulga;
    // Without this setting the two business fields stay empty here and are written as "000" below.
    if (Setting_EdiPartnerIdIndustrialValue() > 0) {
      saup = Trim(Rec_IpInf.SanSaup);
      yoyang = Trim(Rec_IpInf.SanYoyang);
    }
  }
  Err_Proc = QStringLiteral("Edi_Write");

  // general record
  Spread* t = grids.SanjeSpread(1);
  Put(t, 1, claimNo);
  Put(t, 2, serial);
  Put(t, 3, QStringLiteral("M020"));
  Put(t, 4, st.instCode);
  // With tn2 at 2 an inpatient statement gets "2" and an outpatient one "3". Without it the values
  // are "1" and "2".
  Put(t, 5, tn2 > 0 ? QString::number(out ? tn2 + 1 : tn2) : out ? QStringLiteral("2") : QStringLiteral("1"));
  Put(t, 6, Trim(Cell(fee, 73, 2)));
  Put(t, 7, Trim(Cell(fee, 74, 2)));
  Put(t, 8, Trim(Cell(fee, 106, 2)));
  Put(t, 9, saup.isEmpty() ? QStringLiteral("000") : saup);
  Put(t, 10, office);
  Put(t, 11, yoyang.isEmpty() ? QStringLiteral("000") : yoyang);
  Put(t, 12, Trim(Cell(fee, 107, 2)));
  // A value outside 1 to 7 leaves the field empty.
  Put(t, 13, chiro >= 1 && chiro <= 7 ? QString::number(chiro) : QString());
  Put(t, 14, Mid(balil, 3, 6));
  Put(t, 15, Mid(startil, 3, 6));
  // The dates are taken as yyyymmdd: "20240305" and "20240310" give "240305240310".
  Put(t, 16, Mid(from, 3, 6) + Mid(to, 3, 6));
  // An additional claim (type 2) gets zero here, whatever the fee grid holds.
  Put(t, 17, st.claimType == 2 ? QStringLiteral("0") : WholeCell(fee, 113, 2));
  Put(t, 18, WholeCell(fee, 116, 2));
  Put(t, 19, WholeCell(fee, 2, 3));
  Put(t, 20, WholeCell(fee, 3, 3));
  Put(t, 21, WholeCell(fee, 16, 3));
  Put(t, 22, WholeCell(fee, 36, 4));
  Put(t, 23, WholeCell(fee, 36, 5));
  Put(t, 24, WholeCell(fee, 37, 5));
  Put(t, 25, WholeCell(fee, 42, 5));
  Put(t, 26, WholeCell(fee, 37, 4));
  Put(t, 27, reference);
  // The counter is raised first, so a fresh group starts at row 1. If the field is refused, the
  // raised counter is undone by fail.
  if (!grids.SanjeEDIText(1, int16_t(col), ++g.general)) return fail();
  grids.SanjeSpread_Clear(1);

  // diagnosis records
  for (int r = 1; r <= 12; ++r) {
    QString code = Trim(Cell(dis, r, 1));
    // An empty code is skipped and does not end the list, so diagnoses after a gap are still
    // written.
    if (code.isEmpty()) continue;
    const int dot = code.indexOf(QLatin1Char('.'));
    // The record takes the code without its point and in capitals: "s82.1" becomes "S821".
    if (dot >= 0) code.remove(dot, 1);
    t = grids.SanjeSpread(2);
    Put(t, 1, claimNo);
    Put(t, 2, serial);
    Put(t, 3, code.toUpper());
    Put(t, 4, Trim(Cell(dis, r, 2)));
    if (!grids.SanjeEDIText(2, int16_t(col), ++g.diagnosis)) return fail();
    grids.SanjeSpread_Clear(2);
  }

  // subtotal records
  for (size_t c = 0; c < kCategoryCount; ++c) {
    // A category is left out when neither sum is positive. The treatment lines below use the same
    // test, so no line is written for a category without a subtotal record; keep the two alike.
    if (sums[c].a <= 0 && sums[c].b <= 0) continue;
    t = grids.SanjeSpread(3);
    Put(t, 1, claimNo);
    Put(t, 2, serial);
    Put(t, 3, QString::fromLatin1(kCategories[c].hang));
    Put(t, 4, QString::fromLatin1(kCategories[c].mok));
    Put(t, 5, QString::number(sums[c].a));
    Put(t, 6, QString::number(sums[c].b));
    if (!grids.SanjeEDIText(3, int16_t(col), ++g.subtotal)) return fail();
    grids.SanjeSpread_Clear(3);
  }

  // treatment lines
  const QString periodFile = Sanje_PeriodFile(st.workDb, cat, st.yyyymm);
  const bool havePeriods = !st.workDb.isEmpty() && File_Exists(periodFile);
  // Numbers the lines within this statement across all categories, starting at 1, while g.line
  // counts the output rows of the whole group.
  int lineNo = 0;
  const int last = fee ? fee->MaxRows() : 0;
  for (size_t c = 0; c < kCategoryCount; ++c) {
    if (sums[c].a <= 0 && sums[c].b <= 0) continue;
    const Category& k = kCategories[c];
    for (const Pair& p : k.pairs) {
      if (!p.section) break;
      const QString pairSec = QString::fromLatin1(p.section);
      const double pairItem = Val(QString::fromLatin1(p.item));
      // The whole grid is searched again for each pair, which puts the lines in category and pair
      // order instead of grid order.
      for (int r = 2; r <= last; ++r) {
        // The section is compared as text but the item as a number, so "1" in the grid matches
        // "01" in the table.
        if (Trim(fee->GetText(r, 6)) != pairSec || Val(Trim(fee->GetText(r, 7))) != pairItem) continue;
        const QString code = Trim(fee->GetText(r, 10));
        if (code.isEmpty()) continue;
        const QString price = Trim(fee->GetText(r, 13));
        if (!price.isEmpty() && havePeriods) {
          // The section name is the seven texts joined by "^", for example
          // "3^120^AB123^1^500^2^4". They are used as the grids show them, so another spelling of
          // the same number, such as "500.0", names another section.
          const QString section = QStringList{serialText, chartNo, code, Trim(fee->GetText(r, 11)), price,
                                              Trim(fee->GetText(r, 14)), Trim(fee->GetText(r, 15))}
                                      .join(QLatin1Char('^'));
          // Written into the fee grid itself, from which field 11 is read below. With no period
          // file, columns 22 and 23 keep what they held.
          fee->SetText(r, 22, Ini_Get(periodFile, section, QStringLiteral("start"), QString()));
          fee->SetText(r, 23, Ini_Get(periodFile, section, QStringLiteral("end"), QString()));
        }
        grids.SanjeSpread_Clear(4);
        if (!(Val(price) > 0)) continue;  // no record and no line number
        const QString kind = fee->GetText(r, 8);
        QString written = code;
        // For kind 1 a code whose characters 6 to 8 count as zero is shortened to five: "AB123000"
        // becomes "AB123", while "AB123010" stays whole.
        if (static_cast<int>(Val(Trim(kind))) == 1 && Val(Mid(code, 6, 3)) == 0) written = Left(code, 5);
        QString confirm;
        const QString cond = Trim(fee->GetText(r, 20));
        // The first character of the condition is dropped before it is expanded, so a condition of
        // one character gives no code.
        if (k.confirm && cond.size() > 1) {
          confirm = Condition_Expand(Trim(Mid(cond, 2)));
          if (confirm.endsWith(QLatin1Char('/'))) confirm.chop(1);
        }
        t = grids.SanjeSpread(4);
        Put(t, 1, claimNo);
        Put(t, 2, serial);
        Put(t, 3, QString::fromLatin1(k.hang));
        Put(t, 4, QString::fromLatin1(k.mok));
        // Raised only here, after the tests that skip a row, so the written lines are numbered
        // without gaps.
        Put(t, 5, QString::number(++lineNo));
        Put(t, 6, Code_Kind(kind));
        Put(t, 7, Trim(fee->GetText(r, 9)) == QLatin1String("1") ? QStringLiteral("7I1") : QStringLiteral("7I2"));
        Put(t, 8, written);
        // the whole name: the record's field cuts it, and a cut is told
        Put(t, 9, Trim(fee->GetText(r, 12)));
        Put(t, 10, confirm);
        Put(t, 11, Yymmdd6(Trim(fee->GetText(r, 22))) + Yymmdd6(Trim(fee->GetText(r, 23))));
        Put(t, 12, Trim(fee->GetText(r, 15)));
        Put(t, 13, Trim(fee->GetText(r, 14)));
        Put(t, 14, Trim(fee->GetText(r, 16)));
        Put(t, 15, price);
            if (!grids.SanjeEDIText(4, int16_t(col), ++g.line)) return fail();
        grids.SanjeSpread_Clear(4);
      }
    }
  }
  // Reached only when all records were stored, so a refused statement leaves no notes about cut
  // texts.
  grids.Cuts_Told(who, st.notes);
  return true;
}

void Sanje_Join() {
  SanjeHead_Hook = [](frmAskInf& w, int group) {
    if (!w.RecordGrids) return false;
    const ClaimOutputState& o = Ask_Output;
    SanjeHeadArgs a;
    a.yyyymm = Ask_Run.yyyymm;
    a.yymm = Ask_Run.yymm;
    a.group = group;
    a.claimType = Ask_ClaimType;
    a.today = Clock_Now().date().toString(QStringLiteral("yyyyMMdd"));
    a.ediNo = Ask_EdiNo;
    a.subKind = o.files.subKind;
    a.instCode = Ask_Run.Sanje_InstNo;
    a.inCount = o.Grp_InStatements;
    a.outCount = o.Grp_OutStatements;
    // A state left from another group is not used; the header then carries zero totals.
    const SanjeGroupState g = Sanje_Group.group == group ? Sanje_Group : SanjeGroupState{};
    const bool ok = SanjeHead_Call(*w.RecordGrids, a, g, &Ask_Output.notes);
    // Reset after a refused header too, so the totals cannot flow into the next group.
    Sanje_Group = SanjeGroupState{};
    return ok;
  };
  Sanje_Write_Hook = [](frmAskInf& w) {
    if (!w.RecordGrids) return false;
    const ClaimOutputState& o = Ask_Output;
    // the first statement of a group (of this run) starts the group's counters and totals
    if (o.Grp_Statements <= 1 || Sanje_Group.group != o.current) {
      Sanje_Group = SanjeGroupState{};
      Sanje_Group.group = o.current;
    }
    SanjeStmt st;
    st.list = w.ChoSpread(AskIdx_List2);  // the tab's written statements: ChoSpread(8) on the EDI tab
    st.row = Ask_Row;
    st.fee = w.SumPriceSpread();
    st.dis = w.AskDisSpread();
    st.yyyymm = Ask_Run.yyyymm;
    st.ediNo = Ask_EdiNo;
    st.subKind = o.files.subKind;
    st.claimType = Ask_ClaimType;
    st.group = o.current;
    st.instCode = Ask_Run.Sanje_InstNo;
    st.workDb = Ask_WorkDb;
    // Notes go straight into the run's list, the same one the header hook uses.
    st.notes = &Ask_Output.notes;
    return Sanje_Edi_Write(*w.RecordGrids, st, Sanje_Group);
  };
}

}  // namespace qel
