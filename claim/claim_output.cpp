/*
 * Splits a run's statements into file groups and hands each to its writer: general EDI records
 * through Edi_Write, the other families through the hooks. Ask_Output holds the state,
 * Edi_GroupTotals mirrors its in and out counts, and Ask_EdiNo is the current claim number.
 * ClaimOutput_Start comes first, since it resets the state and sets active; ClaimOutput_Statement
 * follows for each list row, and ClaimOutput_End closes the run. A header needs its group's final
 * counts, so it is made when the next group begins or at the end.
 */
#include "claim/claim_output.h"

#include <QDate>

#include "claim/claim_run.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "claim/frm_ask_inf.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/diff_consult.h"
#include "fee/fee_grid.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"

namespace qel {
namespace {

// Pads with zeros and keeps the last four characters: "0012" becomes 13, then "000013", then
// "0013".
QString NextNo(const QString& no) { return QStringLiteral("0000%1").arg(static_cast<qint64>(Val(no)) + 1).right(4); }

// Decides which of the two group counts a statement goes to. Categories 20, 31 and 41 count as in,
// 21 as out; 81 is in on diskette but out in EDI, because that test comes first.
bool InType(const QString& cat, bool edi) {
  if (edi && cat == QLatin1String("81")) return false;
  if (cat.size() < 2) return false;
  return cat.at(1) == '0' || cat.at(0).digitValue() > 3 || cat == QLatin1String("31");
}

// The header of the finished group, and in an EDI run the next claim number.
bool Head_Finished(frmAskInf& w, bool raise) {
  ClaimOutputState& o = Ask_Output;
  // There is nothing to close before the first statement (group 0) or when every write of the
  // group failed. The claim number is not used up then either.
  if (o.current <= 0 || o.Grp_Statements <= 0) return true;
  // A sanje run is tested before the psychiatric kind. A general EDI group above 4 gets no header
  // and still counts as success.
  bool ok = true;
  const ClaimFilesRun& f = o.files;
  if (!f.edi) ok = DiskHead_Hook(w, o.current);
  else if (f.sanje) ok = SanjeHead_Hook(w, o.current);
  else if (f.Psychiatric()) ok = JungsinHead_Hook(w, o.current);
  else if (o.current <= 4) ok = EdiHead_Call(w, o.current);
  // A failed header does not stop the run; it only adds this line to the completion message.
  if (!ok) o.notes << QStringLiteral("%1군 청구서 : %2").arg(o.current).arg(w.RecordGrids ? w.RecordGrids->Record_Refused : QString());
  // The number moves on even after a failed header. ClaimOutput_End passes raise as false, so
  // Ask_EdiNo ends on the last group's number.
  if (raise && f.edi) Ask_EdiNo = NextNo(Ask_EdiNo);
  return ok;
}

void Group_Restart(int group) {
  ClaimOutputState& o = Ask_Output;
  o.current = group;
  o.Grp_Statements = o.Grp_InStatements = o.Grp_OutStatements = 0;
  // Row 1 is kept for the header, which is filled in last.
  o.nextLine = 2;
  Edi_GroupTotals = EdiGroupTotals{};
}

}  // namespace

bool EdiHead_Call(frmAskInf& w, int group) {
  if (!w.RecordGrids) return false;
  const ClaimRun& run = Ask_Run;
  Spread* cha = w.SpCha(3);
  // Must run before EdiHead_Fill, which is given this same sheet for group 2 and null for other
  // groups.
  if (group == 2 && cha) Rip_Chadung(run.yyyymm, w, 3, Ask_ClaimType, Ask_Week);
  EdiHeadArgs a;
  a.yyyymm = run.yyyymm;
  a.group = int16_t(group);
  a.claimType = Ask_ClaimType;
  a.runDate = Clock_Now().date().toString(QStringLiteral("yyyyMMdd"));
  a.ediNo = Ask_EdiNo;
  a.week = Ask_Week;
  a.spCha = group == 2 ? cha : nullptr;
  QString note;
  a.referNote = &note;
  const bool ok = EdiHead_Fill(*w.RecordGrids, a);
  // every group's header carries the same text: told once in the run's summary
  if (!note.isEmpty() && !Ask_Output.notes.contains(note)) Ask_Output.notes << note;
  return ok;
}

bool ClaimOutput_Start(frmAskInf& w, int16_t list, int16_t mode, int16_t kind, QString* message) {
  ClaimOutputState& o = Ask_Output;
  // Clears the previous run even in modes other than 3 and 4; active then stays false and later
  // statement calls return at once.
  o = ClaimOutputState{};
  if (mode != 3 && mode != 4) return true;
  o.mode = mode;
  ClaimFilesRun& f = o.files;
  f.edi = mode == 4;
  f.kind = w.AskComBo_ListIndex(kind);
  f.sanje = f.edi && Ask_Run.Sanje_Mode;
  f.claimType = Ask_ClaimType;
  f.yymm = Ask_Run.yymm;
  f.week = Left(Trim(Ask_Week), 1).isEmpty() ? QStringLiteral("0") : Left(Trim(Ask_Week), 1);
  f.subKind = Sanje_SubKind;
  if (!w.RecordGrids) w.RecordGrids = std::make_unique<ClaimRecordGrids>();

  Spread* L = w.ChoSpread(list);
  const int rows = L ? L->MaxRows() : 0;
  QString bad;
  // A group that reappeared further down would be closed twice and, in EDI, take two claim
  // numbers, so such a list is refused.
  if (L && !ClaimFiles_Contiguous(*L, rows, f, &bad)) {
    if (message)
      *message = QStringLiteral("청구 목록이 종별 순서로 정렬되어 있지 않습니다 (%1행). 정렬한 뒤 다시 실행하십시오.").arg(bad);
    return false;
  }
  if (f.edi) {
    if (Trim(Ask_EdiNo).isEmpty() || Val(Ask_EdiNo) < 1) {
      if (message) *message = QStringLiteral("EDI 청구번호가 없습니다.");
      return false;
    }
    Ask_EdiNo = QStringLiteral("0000%1").arg(static_cast<qint64>(Val(Ask_EdiNo))).right(4);
    if (f.sanje) {
      // the industrial-accident names keep three digits of the number
      bool in = false, out = false;
      for (int r = 1; L && r <= rows; ++r) {
        const QString c = Left(Trim(L->GetText(r, 3)), 2);
        in = in || c == QLatin1String("80");
        out = out || c == QLatin1String("81");
      }
      // With both 80 and 81 listed, a second number is reserved: 998 passes and 999 is refused.
      // With only one of them, 999 still passes.
      if (Val(Ask_EdiNo) + (in && out ? 1 : 0) > 999) {
        if (message) *message = QStringLiteral("산재 EDI 청구번호는 999를 넘을 수 없습니다 (%1).").arg(Ask_EdiNo);
        return false;
      }
    }
  }
  // Comes after the other checks because it clears earlier output; a run refused above leaves that
  // output as it was.
  if (!ClaimFiles_Begin(*w.RecordGrids, f, message)) return false;
  o.active = true;
  // Group 0 means none yet, so Head_Finished writes no header when the first statement opens its
  // group.
  Group_Restart(0);
  return true;
}

bool ClaimOutput_Statement(frmAskInf& w, int16_t list, int row, QString* step) {
  ClaimOutputState& o = Ask_Output;
  if (!o.active) return true;
  const ClaimFilesRun& f = o.files;
  Spread* L = w.ChoSpread(list);
  const QString cat = L ? Left(Trim(L->GetText(row, 3)), 2) : QString();
  Read_Ps(w, f.edi ? 3 : 2);
  // Returning true here keeps the run going; the open group, its counts and its next line stay
  // unchanged.
  if (!ClaimFile_GroupWritten(cat, f)) {
    // no claim file takes it: kept out of every file and its totals, named in the summary
    const QString shown = Trim(L->GetText(row, 3)).isEmpty() ? cat : Trim(L->GetText(row, 3));
    const QString name = Trim(L->GetText(row, 5));
    o.noFile << QStringLiteral("%1행 %2%3 (%4): %5")
                    .arg(row)
                    .arg(Trim(L->GetText(row, 4)), name.isEmpty() ? QString() : " " + name, shown,
                         ClaimFile_LeftOutReason(shown, f));
    return true;
  }
  const int group = ClaimFile_Group(cat, f.edi, f.Psychiatric(), o.current);
  if (group != o.current) {
    // Must precede Group_Restart, which wipes the counts and group number that the header depends
    // on. It also raises Ask_EdiNo before the new group's first statement copies it.
    Head_Finished(w, true);
    Group_Restart(group);
  }
  // Counted before writing, so the totals already include this statement while its writer runs.
  ++o.Grp_Statements;
  if (InType(cat, f.edi)) ++o.Grp_InStatements;
  else ++o.Grp_OutStatements;
  Edi_GroupTotals.inCount = o.Grp_InStatements;
  Edi_GroupTotals.outCount = o.Grp_OutStatements;

  bool ok = true;
  if (!f.edi) ok = f.Psychiatric() ? Jungsin_Write_Hook(w) : DiskWrite_Hook(w);
  else if (f.sanje) ok = Sanje_Write_Hook(w);
  else if (f.Psychiatric()) ok = Jungsin_Write_Hook(w);
  else {
    const ClaimRun& run = Ask_Run;
    EdiStmt st;
    st.list = L;
    st.row = row;
    st.fee = w.SumPriceSpread();
    st.dis = w.AskDisSpread();
    st.ps = w.SpPs;
    st.memo = w.EdiMemo();
    st.yyyymm = run.yyyymm;
    st.ediNo = Ask_EdiNo;
    st.claimType = Ask_ClaimType;
    st.group = int16_t(group);
    st.days = run.Day_Visited;
    st.startYmd = Stmt_FirstDate;
    st.periodMemo = run.Stmt_InRule;
    st.stayDays = static_cast<int>(Val(run.Stmt_PeriodDays));
    if (Ask_ClaimType == 2) {
      st.medDayTotal = run.Stmt_DayTotal;
      st.earlierDays = run.Stmt_EarlierDays;
    }
    st.gb3 = run.gb3;
    st.gb6 = run.gb6;
    st.chartNo = run.chartNo;
    st.nextLine = o.nextLine;
    st.notes = &o.notes;
    ok = Edi_Write(*w.RecordGrids, st);
    // Handing the advanced line back lets the group's next statement continue after this one.
    o.nextLine = st.nextLine;
  }
  if (!ok) {
    // the statement is not in the file: it is not counted either
    --o.Grp_Statements;
    // The same InType test as above, so the counter that was raised is the one lowered.
    if (InType(cat, f.edi)) --o.Grp_InStatements;
    else --o.Grp_OutStatements;
    Edi_GroupTotals.inCount = o.Grp_InStatements;
    Edi_GroupTotals.outCount = o.Grp_OutStatements;
    // the file that refused it, told in the run's summary before the writer's reason
    const QString writer = !f.edi ? (f.Psychiatric() ? QStringLiteral("정신과 정액 청구파일에 쓰지 못했습니다: ")
                                                     : QStringLiteral("디스켓 청구파일에 쓰지 못했습니다: "))
                           : f.sanje         ? QStringLiteral("산재 EDI 청구파일에 쓰지 못했습니다: ")
                           : f.Psychiatric() ? QStringLiteral("정신과 정액 청구파일에 쓰지 못했습니다: ")
                                             : QStringLiteral("EDI 청구파일에 쓰지 못했습니다: ");
    if (step) *step = writer + (w.RecordGrids ? w.RecordGrids->Record_Refused : QString());
  }
  return ok;
}

QStringList ClaimOutput_End(frmAskInf& w) {
  ClaimOutputState& o = Ask_Output;
  QStringList lines = o.notes;
  if (!o.active) return lines;
  Head_Finished(w, false);
  // Read again because the last header may just have added a note.
  lines = o.notes;
  QStringList written, failed;
  // On failure the folder call supplies the message, and names already in either list are still
  // reported below.
  if (!ClaimFiles_Write(*w.RecordGrids, o.files, &written, &failed)) {
    QString msg;
    ClaimFiles_Folder(o.files, &msg);
    lines << msg;
  }
  o.written = written;
  if (!written.isEmpty()) lines << QStringLiteral("청구 파일: ") + written.join(QStringLiteral(", "));
  if (!failed.isEmpty()) lines << QStringLiteral("기록하지 못한 파일: ") + failed.join(QStringLiteral(", "));
  if (!o.noFile.isEmpty())
    lines << QStringLiteral("청구 파일에 들어가지 않은 명세서:\n") + o.noFile.join(QLatin1Char('\n'));
  // A second call then returns only the notes and writes nothing.
  o.active = false;
  return lines;
}

}  // namespace qel
