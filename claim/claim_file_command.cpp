#include "claim/claim_file_command.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <exception>
#include <set>

#include "claim/ask_copy.h"
#include "claim/cho_list.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/claim_files.h"
#include "claim/files/edi_numbers.h"
#include "claim/files/edi_write.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_exam_list.h"
#include "claim/month_check.h"
#include "core/app_build.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/claim_conditions.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "claim/claim_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


const QString kBusy = QStringLiteral("다른사용자가 사용중입니다. 잠시후에 다시하세요.");


// Whether a left-list row of the diskette or EDI tab is taken by "->>".
bool MoveAll_Takes(const QString& category, int listFrom, int kind) {
  if (listFrom != 5 && listFrom != 7) return true;
  const QChar c = category.isEmpty() ? QChar() : category.at(0);
  return (c == QLatin1Char('8') && kind == 6) || c == QLatin1Char('1') || c == QLatin1Char('2') || c == QLatin1Char('3');
}

// The work copy put over the claim database, the copy keeping the work copy's time, as the next
// command compares the two times. False after the error report.
bool Copy_Back(frmAskInf& w, const QString& work, const QString& claimDb) {
  DbError err;
  if (!Db_BackupCopy(work, claimDb, &err)) {
    Err_Proc = QStringLiteral("MastCom_Click");
    Err_Key = claimDb;
    w.Ask_ReportError(err.code, err.text);
    return false;
  }
  File_KeepTime(work, claimDb);
  return true;
}

// The file groups (consecutive EDI claim numbers) that statements of these categories will fill.
int Groups_Of(const QStringList& categories, const ClaimFilesRun& run) {
  std::set<int> groups;
  for (const QString& c : categories) {
    const QString cat = Left(Trim(c), 2);
    if (ClaimFile_GroupWritten(cat, run)) groups.insert(ClaimFile_Group(cat, run.edi, run.Psychiatric(), 0));
  }
  return std::max<int>(1, int(groups.size()));
}

}  // namespace

void ChoList_Sort(Spread& grid, int listIndex) {
  const int rows = grid.MaxRows();
  if (rows < 1) return;
  if (listIndex == 4)
    grid.SortRows(1, 0, rows, grid.MaxCols(), {{43}, {3}, {44}});
  else
    grid.SortRows(1, 0, rows, grid.MaxCols(), {{3}, {44}});
}

void ChoList_MoveAll(ClaimListHost& win, int from, int to) {
  Spread* src = win.ChoSpread(from);
  Spread* dst = win.ChoSpread(to);
  if (!src || !dst) return;
  const QString caption = win.Caption();
  ChoList_Clear(*dst);
  const int rows = src->MaxRows();
  dst->SetMaxRows(rows);
  if (dst->MaxCols() < std::max(src->MaxCols(), 44)) dst->SetMaxCols(std::max(src->MaxCols(), 44));
  const int kind = win.AskComBo_ListIndex(AskIdx_Kind);
  int taken = 0;
  for (int j = 1; j <= rows; ++j) {
    win.SetCaption(QStringLiteral("Loading....... ") + QString::number(int(double(j) / rows * 100)) + QStringLiteral("%"));
    const QString cat = Trim(src->GetText(j, 3));
    if (cat.isEmpty()) break;
    if (!MoveAll_Takes(cat, from, kind)) continue;
    ++taken;
    for (int c = 0; c <= src->MaxCols(); ++c) dst->SetText(taken, c, Trim(src->GetText(j, c)));
    dst->SetText(taken, 44, Right(QStringLiteral("00000") + Trim(src->GetText(j, 0)), 5));
  }
  dst->SetMaxRows(taken);
  win.SetCaption(caption);
}

QString AskFile_WorkCopy(const QString& yymm, int16_t claimType) {
  return Setting_ClaimFolder() + QStringLiteral("\\ask") + Ask_ClaimMark(claimType) + yymm + QStringLiteral(".mdb");
}

bool AskFile_SourceCopy(const QString& yymm) {
  const QString folder = Setting_ClaimFolder();
  const AskFiles f = Ask_Files(yymm, 0);
  auto step = [](const char* name) {
    Err_Proc = QString::fromLatin1(name);
    Err_Key.clear();
  };

  step("AskMemoCopym");
  const QString memo = Setting_ClaimDb() + QStringLiteral("_memo.mdb");
  if (File_Exists(memo)) {
    if (!Ask_CopyFile(memo, folder + QStringLiteral("\\ask_memo.mdb"),
                      QStringLiteral("청구전용 디렉토리가 없거나 청구용 원청구자료가 없습니다."), true))
      return false;
    Pump();
  }

  step("ChtCopym");
  if (!Ask_ChartCopy(f, QStringLiteral("청구전용 디렉토리가 없거나 청구용 챠트자료가 없습니다."))) return false;
  Pump();

  const struct {
    const char* step;
    QString src, dst;
    const char* message;
  } masters[] = {
      {"MediCopym", Db_Medi + QStringLiteral(".mdb"), folder + QStringLiteral("\\medi.mdb"),
       "청구전용 디렉토리가 없거나 청구용 수가자료가 없습니다."},
      {"JohapCopym", Db_Johap + QStringLiteral(".mdb"), folder + QStringLiteral("\\johap.mdb"),
       "청구전용 디렉토리가 없거나 청구용 조합자료가 없습니다."},
      {"PersonCopym", Db_Person + QStringLiteral(".mdb"), folder + QStringLiteral("\\person.mdb"),
       "청구전용 디렉토리가 없거나 청구용 신상자료가 없습니다."},
  };
  for (const auto& m : masters) {
    step(m.step);
    if (!Ask_CopyFile(m.src, m.dst, QString::fromUtf8(m.message), true)) return false;
    Pump();
  }

  step("PsCopym");
  if (File_Exists(f.ps)) {
    Kill_IfExists(f.psCopy);
    // Only a clinic whose claims carry outside prescriptions needs them: for the others a failure is
    // passed over without a word.
    const bool needed = Setting_DrugSeparationChoice() == QLatin1String("1");
    const QString message = needed ? QStringLiteral("청구전용 디렉토리가 없거나 청구용 처방전자료가 없습니다.") : QString();
    if (!Ask_CopyFile(f.ps, f.psCopy, message, false) && needed) return false;
    Pump();
  }
  return true;
}

// --- the buttons of the claim tabs ------------------------------------------------------------------

void frmAskInf::MastCom_Click(int index) {
  try {
    AskPeriod_Set();
    if (Spread* right = ChoSpread(AskIdx_List2); right && AskIdx_Tab >= 1 && AskIdx_Tab <= 3) ChoList_Renumber(*right);
  } catch (const std::exception& e) {
    Ask_ReportError(0, QString::fromLocal8Bit(e.what()));
    return;
  }
  int left = 0;
  switch (index) {
    case 5: case 6: case 7: left = 3; break;
    case 9: case 10: case 11: left = 5; break;
    case 15: case 16: case 17: left = 7; break;
    default: break;
  }
  if (left > 0) {
    Spread& to = *ChoSpread_[size_t(left + 1)];
    const int first = left == 3 ? 5 : left == 5 ? 9 : 15;
    switch (index - first) {
      case 0:
        ChoList_MoveSel(*this, left, left + 1);
        ChoList_Sort(to, left + 1);
        break;
      case 1:
        ChoList_MoveAll(*this, left, left + 1);
        ChoList_Sort(to, left + 1);
        break;
      default:
        ChoList_Clear(to);
        to.SetMaxRows(0);
        break;
    }
    return;
  }
  if (index == 8) Mast_PrintSelected();
  else if ((index >= 12 && index <= 14) || (index >= 18 && index <= 20)) AskFile_Command(index >= 18);
}

void frmAskInf::Mast_PrintSelected() {
  Err_Proc = QStringLiteral("MastCom_Click");
  Err_Key.clear();
  const QString yymm = Mid(AskComBo(6), 3, 2) + Left(AskComBo(7), 2);
  const int16_t type = int16_t(std::max(0, CmbMaster[1]->currentIndex()));
  const AskFiles f = Ask_Files(yymm, type);
  const QString work = AskFile_WorkCopy(yymm, type);
  // the work copy is this command's until its copy-back
  Ask_WorkHold hold;
  if (!hold.Take(work)) return;
  if (type == 0) {
    if (!File_SameTime(f.typeDb, work)) {
      const bool stored = File_Exists(f.typeDb);
      if (!Ask_CopyFile(stored ? f.typeDb : f.templ, work, kBusy, false)) return;
    }
  } else {
    Ask_ClaimType = type;
    if (!File_SameTime(f.typeDb, work)) {
      if (!File_Exists(f.typeDb)) {
        Msg_Box(yymm + QStringLiteral(" 해당 월에 마스터화일을 작성하신적이 없습니다."));
        return;
      }
      if (!Ask_CopyFile(f.typeDb, work, kBusy, false)) return;
    }
  }
  Ask_WorkDb = work;
  if (!AskFile_SourceCopy(yymm)) return;

  if (type == 0) {
    Ask_Run.Run_Finished = false;
    Ask_Run.Month_Stale = false;
    Ask_MainHook(*this, 4, 2, 4, 5, 6, 7);
    Pump();
    if (Ask_Run.Run_Finished) Copy_Back(*this, work, f.typeDb);
    else if (!Ask_Run.Month_Stale)  // the run has told why
      Msg_Box(QStringLiteral("작업이 끝까지 진행되지 않아 청구 데이타베이스(") + f.typeDb +
                  QStringLiteral(")를 바꾸지 않았습니다.\n이번에 출력한 명세서는 다시 출력해야 저장됩니다."),
              vbExclamation);
    Pump();
    return;
  }
  Mast_MainHook(*this, 4, 1, 4, 5, 6, 7);
}

void frmAskInf::AskFile_Command(bool edi) {
  Err_Proc = QStringLiteral("MastCom_Click");
  Err_Key.clear();
  const QString year = AskComBo(AskIdx_Year), month = AskComBo(AskIdx_Month);
  const QString yymm = Mid(year, 3, 2) + Left(month, 2);
  const QString yyyymm = Left(year, 4) + Left(month, 2);
  const int kind = AskComBo_ListIndex(AskIdx_Kind);
  // The work copy is this command's from here to its copy-back: another command on the claim folder
  // is refused before it asks anything.
  const int16_t type = int16_t(std::max(0, CmbMaster[AskIdx_Master]->currentIndex()));
  const QString work = AskFile_WorkCopy(yymm, type);
  Ask_WorkHold hold;
  if (!hold.Take(work)) return;
  Spread* cha = SpCha(AskIdx_Cha);
  if (cha && cha->MaxCols() < 2) cha->SetMaxCols(2);
  if (cha && cha->MaxRows() < 2) cha->SetMaxRows(2);

  // 1. The doctors' working days and the reference text of the claim form.
  if (yyyymm >= QLatin1String("200511") && kind != 5 && kind != 6 && kind != 8 && kind != 9 && kind != 10) {
    if (cha) cha->SetText(1, 2, QString());
    FrmExamList exam(this);
    exam.AskYY = Left(year, 4);
    exam.AskMM = Left(month, 2);
    Show_Modal(&exam);
    Exam_TotalDays = exam.TotalDays;
    Ask_ReferText = exam.AskRefer;
    // A cancelled dialog stops the command, even when saved rows gave it a total.
    if (!exam.Confirmed) return;
    if (Exam_TotalDays < 1) {
      Msg_Box(QStringLiteral("진료일수를 입력해주세요."), vbExclamation);
      return;
    }
    if (cha) cha->SetText(1, 2, QString::number(Exam_TotalDays));
  }

  Spread* right = ChoSpread(AskIdx_List2);
  const bool takeAll = (type == 0 || type == 1) && right && right->MaxRows() == 0;

  // 2. The claim condition codes, and the first EDI claim number. A number reserved for the run is
  // taken only when a claim file is written under it: on every way out the others are given back.
  struct Unwritten {
    QString yymm;
    QStringList numbers;
    ~Unwritten() {
      if (!numbers.isEmpty()) EdiNo_Release(yymm, numbers);
    }
  } unwritten;
  Condition_List();
  if (edi) {
    ClaimFilesRun run;
    run.edi = true;
    run.kind = kind;
    run.sanje = kind == 6 && Setting_EdiPartnerIdIndustrial().size() == 8;
    run.claimType = type;
    // The categories of the statements the run will take: the rows "->>" is about to move, or the
    // right list up to its first row without visit days, where the run stops.
    QStringList cats;
    if (takeAll) {
      Spread* from = ChoSpread(AskIdx_List);
      for (int r = 1; from && r <= from->MaxRows(); ++r) {
        const QString cat = Trim(from->GetText(r, 3));
        if (cat.isEmpty()) break;
        if (MoveAll_Takes(cat, AskIdx_List, kind)) cats << cat;
      }
    } else {
      for (int r = 1; right && r <= right->MaxRows(); ++r) {
        if (Trim(right->GetText(r, 11)).isEmpty()) break;
        cats << right->GetText(r, 3);
      }
    }
    const int groups = Groups_Of(cats, run);
    bool failed = false;
    DbError err;
    const QString number = EdiNo_Ask(yymm, groups, &failed, &err, &unwritten.numbers);
    if (failed) {
      Err_Key = EdiNo_Path();
      Ask_ReportError(err.code, err.text);
      return;
    }
    if (number.isEmpty()) return;
    Ask_EdiNo = number;
    unwritten.yymm = yymm;
  }

  // 3. A general or supplementary claim with an empty right list takes every qualifying row.
  if (takeAll) ChoList_MoveAll(*this, AskIdx_List, AskIdx_List2);

  // 4. Every claim-file run starts from the empty claim database.
  Ask_ClaimType = type;
  const AskFiles f = Ask_Files(yymm, type);
  Err_Proc = QStringLiteral("MastCom_Click");
  if (!Ask_CopyFile(f.templ, work, kBusy, false)) return;
  Ask_WorkDb = work;

  // 5. The sources.
  if (!AskFile_SourceCopy(yymm)) return;

  // 6. The run.
  Ask_Run.Run_Finished = false;
  Ask_Run.Month_Stale = false;
  Ask_Output.written.clear();
  Ask_MainHook(*this, AskIdx_List2, edi ? 4 : 3, AskIdx_Dept, AskIdx_Kind, AskIdx_Year, AskIdx_Month);
  Pump();
  const QStringList written = Ask_Output.written;
  const QString prefix = ClaimFile_Prefix(type);
  for (const QString& name : written) unwritten.numbers.removeAll(EdiNo_OfFileName(name.mid(prefix.size())));

  // 7. Only a run that went through its list replaces the month's claim database of the type: a
  // stopped or refused one would leave it with part of the statements.
  if (Ask_Run.Run_Finished) {
    Copy_Back(*this, work, f.typeDb);
  } else if (!Ask_Run.Month_Stale) {  // a stale month the run has told itself
    const bool stored = File_Exists(f.typeDb);
    Msg_Box(QStringLiteral("작업이 끝까지 진행되지 않아 청구 데이타베이스(") + f.typeDb +
                (stored ? QStringLiteral(")를 바꾸지 않았습니다.\n앞서 저장된 청구자료가 그대로 남아 있습니다.")
                        : QStringLiteral(")를 만들지 않았습니다.")),
            vbExclamation);
  }

  // The EDI panel lists the month's claim files with the ones just written.
  if (edi && !written.isEmpty()) EdiPanel_ShowWritten(year, month, type, Left(Trim(Ask_Week), 1), written.first());

  // 8. The working-days file of claim months before 2005-11.
  if (yyyymm < QLatin1String("200511") && cha && !Trim(cha->GetText(1, 2)).isEmpty()) {
    QSaveFile out(Path_Local(f.daysFile));
    const QByteArray bytes = Cp949_Encode(cha->GetText(1, 2)) + "\r\n" + Cp949_Encode(cha->GetText(2, 2)) + "\r\n";
    if (!out.open(QIODevice::WriteOnly) || out.write(bytes) != bytes.size() || !out.commit()) {
      out.cancelWriting();
      Err_Key = f.daysFile;
      Ask_ReportError(int(out.error()), out.errorString());
    }
  }
}

}  // namespace qel
