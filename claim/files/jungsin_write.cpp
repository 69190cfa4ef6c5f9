/*
 * Turns a psychiatric claim's header and its priced statements into fixed-width output lines, once
 * for the EDI grid and once for the diskette grid. Each record is built by putting values into a
 * field sheet and asking the grid object to format that sheet into one output line. The inputs are
 * read first into the run values, which both statement writers then take, and a shared builder
 * supplies their specific-detail rows. A statement is stored whole or not at all: a refused field
 * blanks the lines already stored and restores the counters. Notes about cut texts are passed on
 * only after success.
 */
#include "claim/files/jungsin_write.h"

#include <QFileInfo>

#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/inpatient_fees.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// A null grid or a row past the end reads as empty, so callers can ask for optional rows without
// checking first. Only the upper bound is tested; the row must not be negative.
QString Js_Cell(Spread* g, int r, int c) { return g && r <= g->MaxRows() ? Trim(g->GetText(r, c)) : QString(); }
// The fee grid is read by fixed row number, with the value in column 2.
QString Js_Fee(const JungsinRunValues& v, int row) { return Js_Cell(v.fee, row, 2); }
// An amount as a whole number; 0 as an empty text, which the formatter zero-fills.
QString Js_Amt(int64_t v) { return v == 0 ? QString() : QString::number(v); }
QString Js_X(int n, const QString& v) { return EdiDetail_X(n, v); }
QString Js_N9(int n, const QString& v) { return EdiField_Format(QStringLiteral("9"), QString::number(n), v); }

// Maps the circled band mark to its digit; a mark outside these four, or none, leaves the field
// empty.
QString Js_BandDigit(const QString& band) {
  if (band == QStringLiteral("①")) return QStringLiteral("1");
  if (band == QStringLiteral("②")) return QStringLiteral("2");
  if (band == QStringLiteral("③")) return QStringLiteral("3");
  if (band == QStringLiteral("⑦")) return QStringLiteral("7");
  return QString();
}

// A positive count or the flag alone is enough for the mark; otherwise the field stays empty.
QString Js_Guardian(const JungsinStmt& s) {
  return s.GuardianCount > 0 || s.GuardianFlag ? QStringLiteral("9") : QString();
}

// Diagnosis code without its first point, upper-cased.
QString Js_DisCode(const QString& raw) {
  // Only the first point goes: " f20.0 " becomes "F200", and a code without a point is just
  // trimmed and upper-cased.
  QString code = Trim(raw);
  const int dot = int(code.indexOf('.'));
  if (dot >= 0) code = code.left(dot) + code.mid(dot + 1);
  return Trim(code).toUpper();
}

// The first-start rule of stay statements: list column 24 differs from column 37.
bool Js_FirstStartDiffers(const JungsinRunValues& v) {
  // Two blank cells count as equal, so a stay with neither date filled does not take the
  // first-start path.
  return Js_Cell(v.list, v.row, 24) != Js_Cell(v.list, v.row, 37);
}
// Claim type 0 gives "3" only when both passed fields are filled; types 1 and 2 give their own
// digit, and type 3 gives an empty text. The callers read the two fields back from the record
// sheet, so those must be set before this is called.
QString Js_FirstStartCode(int16_t claimType, const QString& f9, const QString& f10) {
  switch (claimType) {
    case 0:
      return !Trim(f9).isEmpty() && !Trim(f10).isEmpty() ? QStringLiteral("3") : QString();
    case 1:
      return QStringLiteral("1");
    case 2:
      return QStringLiteral("2");
    default:
      return QString();
  }
}

// A field sheet has one row per field and holds the value in column 4, so the field number is the
// row.
void Js_Set(Spread* g, int field, const QString& value) { g->SetText(field, 4, value); }

// Takes out the lines a failed call stored (rows from..to of a column).
void Js_ClearRows(Spread* out, int col, int from, int to) {
  // Does nothing when from is greater than to, which is the case when a call fails before storing
  // a line. Rows beyond the grid's end are skipped.
  if (!out) return;
  for (int r = from; r <= to && r <= out->MaxRows(); ++r) out->SetText(r, col, QString());
}

}  // namespace

// Fills v.approvals and v.memos, replacing what an earlier statement left there. It has to run
// before either statement writer, since the detail rows are built from these two lists.
void Jungsin_ReadInputs(JungsinRunValues& v, const QString& chartNo, const std::vector<QString>& approvalDates,
                        const QString& episodeStart, const std::vector<QString>& memoDates, bool period,
                        const QString& from, const QString& to) {
  v.approvals.clear();
  v.memos.clear();
  // Without a database folder the approvals stay empty, while the memos are still read below.
  if (!Db_Folder.isEmpty()) {
    const QString m3 = Db_Folder + QStringLiteral("\\M3Approval.mdb");
    v.approvals = EdiDetail_ReadApprovals(m3, chartNo, approvalDates);
    // the episode's start only when the dates themselves found nothing (else its lines came twice)
    if (v.approvals.empty() && !approvalDates.empty() && Trim(episodeStart).size() >= 8) {
      // Only the first approval found for the episode's start is taken, even if the reader returns
      // several. The start is reduced to its first eight characters, the yyyymmdd part.
      std::vector<EdiApproval> first = EdiDetail_ReadApprovals(m3, chartNo, {Left(Trim(episodeStart), 8)});
      if (!first.empty()) v.approvals.push_back(first.front());
    }
  }
  // The memo database path is the claim database setting with "_memo.mdb" appended, so that
  // setting is used as a path stem here.
  v.memos = EdiDetail_ReadMemos(Setting_ClaimDb() + QStringLiteral("_memo.mdb"), chartNo, memoDates, period, from, to,
                                false);
}

// Builds set 620 from an emptied sheet and formats it into row 1 of the group's column. Fields not
// set here stay as the clear left them. Returns false when the formatter refuses a value, and then
// no cut notes are passed on.
bool JungsinHead_Fill(ClaimRecordGrids& grids, const JungsinHeadArgs& a) {
  grids.JungsinSpread_Clear(620);
  Spread* g = grids.JungsinSpread(620);
  const int s13 = Setup_InstKind();
  const int grp = a.group;
  // both claim programs write form 065 here
  Js_Set(g, 1, QStringLiteral("065"));
  Js_Set(g, 2, QStringLiteral("065"));
  Js_Set(g, 3, a.yyyymm + a.ediNo);
  Js_Set(g, 4, QStringLiteral("H011"));
  Js_Set(g, 5, Setting_InstitutionNo());
  Js_Set(g, 6, QStringLiteral("1"));
  // Group 1 gives "2" and groups other than 1 and 2 give "4". Group 2 depends on the institution
  // kind: 4 or 0 gives "1", any other kind "2".
  Js_Set(g, 7,
         grp == 1   ? QStringLiteral("2")
         : grp == 2 ? (s13 == 4 || s13 == 0 ? QStringLiteral("1") : QStringLiteral("2"))
                    : QStringLiteral("4"));
  Js_Set(g, 8, a.claimType == 1 ? QStringLiteral("1") : a.claimType == 2 ? QStringLiteral("2") : QStringLiteral(" "));
  Js_Set(g, 10, QStringLiteral("5"));
  QString form = grp == 1 || grp == 3 ? QStringLiteral("3") : grp == 2 || grp == 4 ? QStringLiteral("4") : QString();
  // Kind 10 replaces the form chosen from the group, so this must come after that choice.
  if (a.kind == 10) form = QStringLiteral("5");
  Js_Set(g, 12, form);
  Js_Set(g, 13, a.yyyymm);
  // One header carries one total set: the stay totals if they count at least one statement, else
  // the day totals. When both counts are zero, t is null and the count and amount fields stay
  // cleared.
  const JungsinTotalSet* t = a.totals.stay.count >= 1  ? &a.totals.stay
                             : a.totals.day.count >= 1 ? &a.totals.day
                                                       : nullptr;
  if (t) {
    Js_Set(g, 14, QString::number(t->count));
    Js_Set(g, 15, QString::number(t->Total));
    Js_Set(g, 16, QString::number(t->CoPay));
    Js_Set(g, 18, QString::number(t->ClaimAmt));
    Js_Set(g, 19, QString::number(t->Disabled));
  }
  Js_Set(g, 20, QStringLiteral("0"));
  Js_Set(g, 21, QStringLiteral("0"));
  Js_Set(g, 26, a.runDate);
  const QString s79 = Setting_DiskClaimantName();
  Js_Set(g, 27, s79.isEmpty() ? Setting_DirectorName() : s79);
  Js_Set(g, 28, Setting_DiskWriterName());
  const QString s78 = Setting_DiskWriterResident();
  // A number of 13 characters is used as it stands. Any other length drops the seventh character,
  // so a 14-character text with a separator after the sixth keeps positions 1 to 6 and 8 to 14,
  // which makes 13.
  Js_Set(g, 29, s78.size() == 13 ? s78 : Mid(s78, 1, 6) + Mid(s78, 8, 7));
  Js_Set(g, 30, Claim_ApprovalNo());
  Js_Set(g, 31, Setting_AgentGroup());
  // Emptied before formatting so that the notes told below come from this header alone.
  grids.Cuts.clear();
  if (!grids.JungsinEDIText(620, int16_t(grp), 1)) {
    grids.Cuts.clear();
    return false;
  }
  // every group's header carries the same names: the lines name no group, so they are told once
  grids.Cuts_Told(QStringLiteral("정신과 청구 파일"), a.notes);
  return true;
}

// Names the statement in cut notes by its serial and by the chart number in column 4 of its list
// row.
QString Jungsin_StmtWho(const JungsinRunValues& v, const QString& serial) {
  return QStringLiteral("정신과 명세서 %1(챠트번호 %2)").arg(serial, Js_Cell(v.list, v.row, 4));
}

// Builds the specific-detail rows for both outputs in unsorted form; the callers sort them and
// collect EdiDetail_Cuts afterwards. The disk flag changes the order of the first codes, adds the
// MX999 lines and selects which start date is tested.
std::vector<EdiMemoRow> Jungsin_MemoRows(const JungsinRunValues& v, const JungsinStmt& s, bool disk) {
  std::vector<EdiMemoRow> rows;
  // the grid's rows keep their sequence numbers; the writer's own continue after the grid's last row
  int seq = v.memo ? v.memo->MaxRows() : 0;
  EdiDetail_CutsStart();
  // The text argument is already formatted when this body runs, so the cuts are named with the
  // code after the Js_X call that produced the text. Each added row takes the next sequence
  // number, so the order of the add calls matters.
  auto add = [&rows, &seq](const QString& code, const QString& text) {
    EdiDetail_NameCuts(code);
    rows.push_back({QStringLiteral("1"), QString(), code, text, ++seq, QString()});
  };
  for (int r = 1; v.memo && r <= v.memo->MaxRows(); ++r)
    if (!Js_Cell(v.memo, r, 3).isEmpty()) {
      // A row without a positive number in column 5 takes its own row number. Rows with no code in
      // column 3 are skipped.
      const int n = int(Val(Js_Cell(v.memo, r, 5)));
      rows.push_back({Js_Cell(v.memo, r, 1), Js_Cell(v.memo, r, 2), Js_Cell(v.memo, r, 3), v.memo->GetText(r, 4),
                      n > 0 ? n : r, Js_Cell(v.memo, r, 6)});
    }
  const bool outpatient = s.Kind == 2;
  // Outpatient statements only. A class code that formats to zero is added with an empty text, and
  // the EDI writer later skips rows whose text is blank.
  auto ms003 = [&] {
    if (!outpatient) return;
    const QString t = Js_N9(2, s.ClassCode);
    add(QStringLiteral("MS003"), Val(t) == 0 ? QString() : t);
  };
  auto mt002 = [&] {
    for (int k = 1; k <= 12 && v.dis; ++k) {
      const QString sp = Js_Cell(v.dis, k, 8);
      if (!sp.isEmpty()) add(QStringLiteral("MT002"), Js_X(4, sp.toUpper()));
    }
  };
  if (disk) {
    mt002();
    ms003();
    // Reads fee lines from row 2 to the first one without a section and keeps the text in column
    // 12 of section MO. Texts starting with "F," are left out, and so are night entries that begin
    // with a dashed date, such as "2024-03-05 심야", whose dashes stand at indexes 4 and 7.
    for (int r = 2; v.fee && r <= v.fee->MaxRows(); ++r) {
      const QString sec = Js_Cell(v.fee, r, 6);
      if (sec.isEmpty()) break;
      if (sec != QLatin1String("MO")) continue;
      const QString c12 = Js_Cell(v.fee, r, 12);
      const bool night = c12.contains(QStringLiteral("심야")) && c12.mid(4, 1) == QLatin1String("-") &&
                         c12.mid(7, 1) == QLatin1String("-");
      if (!c12.isEmpty() && !c12.startsWith(QLatin1String("F,")) && !night)
        add(QStringLiteral("MX999"), Js_X(700, c12));
    }
  } else {
    ms003();
    mt002();
  }
  const QString start = disk ? v.startYmd : s.StartYmd;
  // Both sides are yyyymmdd, so text order is date order. An empty start sorts before the limit
  // and drops the approval rows, which is why the diskette writer fills in a missing start date
  // first.
  if (start >= QLatin1String("20070701"))
    for (const EdiApproval& a : v.approvals) {
      const QString cfr = Trim(a.cfrNo), tj = Trim(a.tjCode);
      // The length selects usable numbers: a 23-character one loses its first 10 and gives the
      // last 13. Other lengths add no row.
      if (cfr.size() == 23) add(QStringLiteral("MT019"), cfr.mid(10));
      if (tj.size() == 4) add(QStringLiteral("MT018"), tj.toUpper());
    }
  QString period;
  // An exact MS005 memo sets the period text, and later codes that begin with MS005 reuse it. List
  // order therefore matters: a longer code met before the plain one gets an empty text. Other
  // codes are ignored.
  for (const EdiAskMemo& m : v.memos) {
    const QString code = Trim(m.code).toUpper();
    if (code == QLatin1String("MS005")) period = EdiDetail_MemoText(m, code, false);
    if (code.left(5) == QLatin1String("MS005")) add(code, Js_X(700, period));
  }
  return rows;
}

// Writes sets 621 to 624 for one statement into the column given by s.Kind, continuing from the
// line counters in g. On failure g is as it was on entry, so the next statement reuses the same
// serial and lines.
bool JungsinEdi_Write(ClaimRecordGrids& grids, const JungsinRunValues& v, const JungsinStmt& s, JungsinGroupState& g) {
  Err_Proc = QStringLiteral("Edi_Write");
  const JungsinGroupState before = g;
  const int16_t col = s.Kind;
  const QString claimNo = v.yyyymm + v.ediNo;
  grids.Cuts.clear();
  // Blanks the lines between the saved and the current counters, then the field sheets, then
  // restores g. The restore must come last, because the current counters tell which rows to blank.
  auto fail = [&] {
    grids.Cuts.clear();  // a statement not written: its cuts are not told
    for (int k = 1; k <= 4; ++k)
      Js_ClearRows(grids.JungsinSpread(int16_t(FamilyOut_Base + k)), col, before.lines[size_t(k)] + 1,
                   g.lines[size_t(k)]);
    for (int set = 621; set <= 624; ++set) grids.JungsinSpread_Clear(int16_t(set));
    g = before;
    return false;
  };
  // The counter goes up before formatting, so a refused line lies inside the range that fail
  // blanks. Clearing the sheet after a stored line keeps fields that are set only sometimes, such
  // as field 12, from reaching the next record.
  auto put = [&](int set) {
    const int k = set - 620;
    ++g.lines[size_t(k)];
    if (!grids.JungsinEDIText(int16_t(set), col, g.lines[size_t(k)])) return false;
    grids.JungsinSpread_Clear(int16_t(set));
    return true;
  };
  const bool inpatient = s.Kind == 1;

  // general statement
  ++g.stmtSerial;
  const QString serial = QString::number(g.stmtSerial);
  Spread* r = grids.JungsinSpread(621);
  Js_Set(r, 1, claimNo);
  Js_Set(r, 2, serial);
  Js_Set(r, 3,
         !inpatient              ? QStringLiteral("H041")
         : SumPrice_HasAF(v.fee) ? QStringLiteral("H042")
                                 : QStringLiteral("H040"));
  Js_Set(r, 4, Setting_InstitutionNo());
  Js_Set(r, 5, Js_Fee(v, 100));
  Js_Set(r, 6, Js_Fee(v, 105));
  Js_Set(r, 8, v.claimType == 0 || v.claimType == 3 ? QString() : QString::number(v.claimType));
  Js_Set(r, 9, Js_Fee(v, 73));
  Js_Set(r, 10, Js_Fee(v, 74));
  Js_Set(r, 11, Js_Fee(v, 75));
  Js_Set(r, 13, s.StartYmd);
  Js_Set(r, 14, Js_Fee(v, 104));
  Js_Set(r, 15, Js_Fee(v, 103));
  Js_Set(r, 16, Js_Fee(v, 106));
  Js_Set(r, 17, Js_Fee(v, 107));
  Js_Set(r, 18, QString::number(s.BenefitDays));
  Js_Set(r, 19, inpatient ? QString::number(s.StayDays) : Js_Fee(v, 113));
  Js_Set(r, 20, Js_BandDigit(s.Band));
  Js_Set(r, 21, Js_Guardian(s));
  if (!inpatient) Js_Set(r, 22, QString::number(s.InDrugDays));
  Js_Set(r, 23, QString::number(s.OutRxDays));
  Js_Set(r, 24, Js_Amt(s.Total));
  Js_Set(r, 25, Js_Amt(s.CoPay));
  Js_Set(r, 26, Js_Amt(s.ClaimAmt));
  Js_Set(r, 27, Js_Amt(s.Disabled));
  Js_Set(r, 28, Js_Amt(s.Advance));
  Js_Set(r, 29, QStringLiteral("0"));
  Js_Set(r, 30, QStringLiteral("0"));
  Js_Set(r, 31, QStringLiteral("0"));
  // Overrides field 8 for a stay whose two list dates differ. It reads fields 9 and 10 back from
  // the sheet, so it has to follow their assignment.
  if (inpatient && Js_FirstStartDiffers(v)) {
    Js_Set(r, 12, Js_Cell(v.list, v.row, 24));
    Js_Set(r, 8, Js_FirstStartCode(v.claimType, r->GetText(9, 4), r->GetText(10, 4)));
  }
  if (!put(621)) return fail();

  // diagnoses
  Spread* d = grids.JungsinSpread(622);
  for (int k = 1; k <= 12 && v.dis; ++k) {
    if (Js_Cell(v.dis, k, 1).isEmpty()) continue;
    Js_Set(d, 1, claimNo);
    Js_Set(d, 2, serial);
    // The first diagnosis row is always "1"; later rows are "3" when column 3 holds "1", else "2".
    Js_Set(d, 3,
           k == 1                                       ? QStringLiteral("1")
           : Js_Cell(v.dis, k, 3) == QLatin1String("1") ? QStringLiteral("3")
                                                        : QStringLiteral("2"));
    Js_Set(d, 4, Js_DisCode(v.dis->GetText(k, 1)));
    if (!put(622)) return fail();
  }

  // prescription issues: "yyyymmdd-sssss" entries, each followed by one separator
  Spread* p = grids.JungsinSpread(623);
  QString rest = s.RxNumbers;
  // Takes 14 characters and steps over 15: "20240305-00012," is stored as "2024030500012". A
  // remainder shorter than 14 characters ends the loop without a record.
  while (rest.size() >= 14) {
    const QString e = rest.left(14);
    rest = rest.mid(15);
    Js_Set(p, 1, claimNo);
    Js_Set(p, 2, serial);
    Js_Set(p, 3, e.left(8) + e.mid(9, 5));
    if (!put(623)) return fail();
  }

  // specific details
  std::vector<EdiMemoRow> rows = Jungsin_MemoRows(v, s, false);
  EdiDetail_Sort(rows);
  // The detail builder keeps its cuts in a list of its own, so they are joined to the statement's
  // here, before the notes are told.
  grids.Cuts.insert(grids.Cuts.end(), EdiDetail_Cuts.begin(), EdiDetail_Cuts.end());
  Spread* m = grids.JungsinSpread(624);
  QString lastCode, lastText;
  bool any = false;
  for (const EdiMemoRow& row : rows) {
    if (Trim(row.text).isEmpty()) continue;
    // Drops a row that repeats the code and text of the last stored row, but only if it has no
    // line reference. Only neighbours are compared, so this relies on the sort above.
    if (row.line.isEmpty() && any && row.code == lastCode && row.text == lastText) continue;
    Js_Set(m, 1, claimNo);
    Js_Set(m, 2, serial);
    Js_Set(m, 3, row.level);
    Js_Set(m, 4, row.code);
    Js_Set(m, 5, row.text);
    if (!put(624)) return fail();
    any = true;
    lastCode = row.code;
    lastText = row.text;
  }
  grids.Cuts_Told(Jungsin_StmtWho(v, serial), v.notes);
  return true;
}

// Writes one statement to the diskette grid from *nextLine on and leaves *nextLine at the next
// free line. On failure the line number and the totals, if given, return to their values on entry.
bool JungsinDisk_Write(ClaimRecordGrids& grids, const JungsinRunValues& v, const JungsinStmt& s, int32_t* nextLine,
                       EdiGroupTotals* totals) {
  Err_Proc = QStringLiteral("Disk_Write");
  const int32_t firstLine = *nextLine;
  const EdiGroupTotals savedTotals = totals ? *totals : EdiGroupTotals{};
  const int16_t col = s.Kind;
  const bool inpatient = s.Kind == 1;
  Spread* out = grids.DiskSpread(DiskOut_Index);
  grids.Cuts.clear();
  auto fail = [&] {
    grids.Cuts.clear();  // a statement not written: its cuts are not told
    Js_ClearRows(out, col, firstLine, *nextLine - 1);
    for (int set : {6210, 622, 6230, 624}) grids.DiskSpread_Clear(int16_t(set));
    *nextLine = firstLine;
    if (totals) *totals = savedTotals;
    return false;
  };
  // Numbers the records of this statement from 1 across all record kinds; the detail writer
  // receives its address and goes on from there.
  int recordNo = 0;
  // Here *nextLine moves only after a line is stored, so it is always the next free line, and fail
  // blanks up to *nextLine - 1.
  auto put = [&](int set) {
    if (!grids.DiskText(int16_t(set), col, *nextLine)) return false;
    ++*nextLine;
    grids.DiskSpread_Clear(int16_t(set));
    return true;
  };

  // care start date: the first visit day of the month, else Ask_StartYmd; a stay's row 114
  QString first;
  // Stops at the first flagged day: with month 202403 and days 5 and 12 set, first is "20240305".
  // It stays empty when no day is flagged.
  for (int d = 1; d <= 31 && first.isEmpty(); ++d)
    if (v.days[size_t(d)]) first = v.yyyymm + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
  QString start = first.isEmpty() ? Trim(v.startYmd) : first;
  if (inpatient && Js_Fee(v, 114).size() == 8) start = Js_Fee(v, 114);

  // The amounts are added before anything is written, and fail puts the saved copy back. Index 2,
  // the over-ceiling amount, is not changed here.
  if (totals) {
    auto& a = inpatient ? totals->in : totals->out;
    a[0] += int32_t(s.Total);
    a[1] += int32_t(s.CoPay);
    a[3] += int32_t(s.ClaimAmt);
    a[4] += int32_t(s.Disabled);
  }

  const QString inst = Setting_InstitutionNo();
  // Column 0 is the list's row header. If it is blank the row number serves, so row 7 becomes
  // serial "7".
  QString serial = Js_Cell(v.list, v.row, 0);
  if (serial.isEmpty()) serial = QString::number(v.row);

  // general record
  grids.DiskSpread_Clear(6210);
  Spread* r = grids.DiskSpread(6210);
  Js_Set(r, 1, inst);
  Js_Set(r, 2, serial);
  Js_Set(r, 3, QString::number(++recordNo));
  Js_Set(r, 4, QStringLiteral("1"));
  Js_Set(r, 5, inpatient ? QStringLiteral("10") : QStringLiteral("11"));
  Js_Set(r, 6, QStringLiteral("5"));
  Js_Set(r, 8, Js_Fee(v, 100));
  Js_Set(r, 9, Js_Fee(v, 103));
  Js_Set(r, 10, QString::number(s.OutRxDays));
  Js_Set(r, 12, Js_Fee(v, 104));
  Js_Set(r, 13, Js_Fee(v, 106));
  Js_Set(r, 14, Js_Fee(v, 107));
  Js_Set(r, 16, inpatient ? QString::number(s.StayDays) : Js_Fee(v, 113));
  Js_Set(r, 17, QString::number(s.BenefitDays));
  if (grids.Form() == ClaimForm::F065) Js_Set(r, 18, QStringLiteral("0"));
  if (!inpatient) Js_Set(r, 19, QString::number(s.InDrugDays));
  Js_Set(r, 24, Js_BandDigit(s.Band));
  Js_Set(r, 25, Js_Guardian(s));
  Js_Set(r, 29, Js_Amt(s.Total));
  Js_Set(r, 30, Js_Amt(s.CoPay));
  Js_Set(r, 31, Js_Amt(s.ClaimAmt));
  Js_Set(r, 32, Js_Fee(v, 105));
  Js_Set(r, 33, Js_Amt(s.Advance));
  Js_Set(r, 34, Js_Fee(v, 73));
  Js_Set(r, 35, Js_Fee(v, 74));
  Js_Set(r, 36, Js_Fee(v, 75));
  Js_Set(r, 37, QString::number(v.claimType));
  // Fields 34 and 35 must already be set, as they decide the code for claim type 0, which replaces
  // the plain claim type in field 37.
  if (inpatient && Js_FirstStartDiffers(v)) {
    Js_Set(r, 38, Js_Cell(v.list, v.row, 24));
    Js_Set(r, 37, Js_FirstStartCode(v.claimType, r->GetText(34, 4), r->GetText(35, 4)));
  }
  if (!put(6210)) return fail();

  // diagnoses
  const QString firstAdm = Js_Cell(v.list, v.row, 24);
  Spread* d = grids.DiskSpread(622);
  for (int k = 1; k <= 12 && v.dis; ++k) {
    if (Js_Cell(v.dis, k, 1).isEmpty()) continue;
    grids.DiskSpread_Clear(622);
    Js_Set(d, 1, inst);
    Js_Set(d, 2, serial);
    Js_Set(d, 3, QString::number(++recordNo));
    Js_Set(d, 4, QStringLiteral("2"));
    Js_Set(d, 6,
           k == 1                                       ? QStringLiteral("1")
           : Js_Cell(v.dis, k, 3) == QLatin1String("1") ? QStringLiteral("3")
                                                        : QStringLiteral("2"));
    Js_Set(d, 7, Js_DisCode(v.dis->GetText(k, 1)));
    // The first diagnosis takes the care start. Later ones in a stay take the later of their own
    // date and list column 24. Later outpatient ones keep their own date only if its day is a
    // flagged visit day: "20240312" stays when day 12 is set, else the care start is used. The
    // range test must precede the array lookup.
    QString date = start;
    if (k > 1) {
      const QString c4 = Js_Cell(v.dis, k, 4);
      if (inpatient) {
        date = c4 > firstAdm ? c4 : firstAdm;
      } else {
        const int day = int(Val(Right(c4, 2)));
        date = c4.size() == 8 && day >= 1 && day <= 31 && v.days[size_t(day)] ? c4 : start;
      }
    }
    Js_Set(d, 8, date);
    const int kwa = int(Val(Js_Cell(v.dis, k, 6)));
    // Pads to two digits by keeping the right end: 3 becomes "003" and then "03". Without a
    // department on the row, the first two characters of the department setting are used.
    Js_Set(d, 9, Right(QStringLiteral("00") + (kwa >= 1 ? QString::number(kwa) : Left(Setting_Department(), 2)), 2));
    if (inpatient) {
      const int arr = int(Val(Js_Cell(v.dis, k, 11))), adm = int(Val(Js_Cell(v.dis, k, 12)));
      // Two digits side by side, each with its own default: with both cells blank the field is
      // "32".
      Js_Set(d, 10,
             (arr < 1 ? QStringLiteral("3") : QString::number(arr)) +
                 (adm < 1 ? QStringLiteral("2") : QString::number(adm)));
    } else {
      Js_Set(d, 10, QStringLiteral("00"));
    }
    const int resIdx = int(Val(Js_Cell(v.dis, k, 7)));
    QString result = resIdx < 1 ? QStringLiteral("1") : Left(Js_Cell(v.dis, k, 7), 1);
    // A result set for the whole episode overrides the one on each diagnosis row. The change of
    // "5" to "1" comes last so that it applies to either source.
    if (v.result > 0) result = QString::number(v.result);
    if (result == QLatin1String("5")) result = QStringLiteral("1");
    Js_Set(d, 11, result);
    if (!put(622)) return fail();
  }

  // outside prescription lines
  Spread* p = grids.DiskSpread(6230);
  for (int k = 1; v.ps && k <= v.ps->MaxRows(); ++k) {
    // The first row without a value in column 1 ends the list, unlike the diagnoses, where a blank
    // row is only passed over.
    if (Js_Cell(v.ps, k, 1).isEmpty()) break;
    grids.DiskSpread_Clear(6230);
    Js_Set(p, 1, inst);
    Js_Set(p, 2, serial);
    Js_Set(p, 3, QString::number(++recordNo));
    Js_Set(p, 4, QStringLiteral("5"));
    Js_Set(p, 6, Js_Cell(v.ps, k, 5));
    Js_Set(p, 8, Js_Cell(v.ps, k, 6));
    Js_Set(p, 10, Js_Cell(v.ps, k, 7));
    Js_Set(p, 11, Js_Cell(v.ps, k, 8));
    Js_Set(p, 12, Js_Cell(v.ps, k, 9));
    Js_Set(p, 14, Js_Cell(v.ps, k, 11));
    Js_Set(p, 16, Js_Cell(v.ps, k, 1));
    Js_Set(p, 17, Js_Cell(v.ps, k, 2));
    if (!put(6230)) return fail();
  }

  // specific details
  JungsinRunValues started = v;
  // Works on a copy so the caller's run values stay unchanged. The first visit day stands in for a
  // missing start date, which the detail builder needs for its approval rows.
  started.startYmd = Trim(v.startYmd).isEmpty() ? first : v.startYmd;
  std::vector<EdiMemoRow> rows = Jungsin_MemoRows(started, s, true);
  EdiDetail_Sort(rows);
  grids.Cuts.insert(grids.Cuts.end(), EdiDetail_Cuts.begin(), EdiDetail_Cuts.end());
  grids.DiskSpread_Clear(624);
  // The detail writer counts by the last line used, not the next free one, hence minus one here
  // and plus one afterwards. *nextLine is updated before fail too, so that detail lines already
  // stored are blanked with the rest.
  int32_t last = *nextLine - 1;
  DiskDetailArgs a;
  a.group = col;
  a.serial = serial;
  a.recordNo = &recordNo;
  a.lineNo = &last;
  if (!EdiDetail_WriteDisk(grids, a, rows)) {
    *nextLine = last + 1;
    return fail();
  }
  *nextLine = last + 1;
  // Reached only when the whole statement is stored, so no note names a statement that was taken
  // back.
  grids.Cuts_Told(Jungsin_StmtWho(v, serial), v.notes);
  return true;
}

}  // namespace qel
