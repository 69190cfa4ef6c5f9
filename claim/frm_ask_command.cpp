// The claim command of the claim window: the Open buttons of the tabs and the print buttons of the
// printing tab (frmAskInf::AskCom_Click and its steps).
#include <QComboBox>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <exception>

#include "claim/ask_copy.h"
#include "claim/cho_list.h"
#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_medi_add.h"
#include "claim/month_check.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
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


// Whether a printing-list row of category `cat` (first two characters of column 3) prints under button b.
bool Print_Takes(int b, const QString& cat) {
  const QChar c0 = cat.size() > 0 ? cat.at(0) : QChar(), c1 = cat.size() > 1 ? cat.at(1) : QChar();
  switch (b) {
    case 1: return (c0 == '1' || c0 == '2') && c1 == '0';
    case 2: return cat == QLatin1String("30") || cat == QLatin1String("31");
    case 3: return (c0 == '1' || c0 == '2') && c1 == '1';
    case 4: return cat == QLatin1String("32") || cat == QLatin1String("33");
    case 5: return cat == QLatin1String("70") || cat == QLatin1String("71");
    case 6: return cat == QLatin1String("70");
    case 7: return cat == QLatin1String("71");
    case 12: return cat == QLatin1String("80") || cat == QLatin1String("81");
    case 13: return cat == QLatin1String("80");
    case 14: return cat == QLatin1String("81");
    default: return false;
  }
}

}  // namespace

void frmAskInf::Ask_ReportError(int number, const QString& text) {
  Msg_Box(QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [") + Err_Proc + QStringLiteral("/") + Err_Key +
              QStringLiteral("]\n\n오류번호 : ") + QString::number(number) + QStringLiteral("\n오류설명 : ") + text,
          vbInformation);
}

int16_t frmAskInf::Sanje_AskSubKind() {
  const QString prompt = QStringLiteral("산재 EDI 청구\n\n\n0 : 산재전체\n1 : 산재일반\n2 : 산재후유증상\n");
  // The number becomes the inpatient loader's sub-kind: only the three offered answers are taken.
  for (;;) {
    const QString answer = Trim(Input_Box(prompt, QStringLiteral(" 선택")));
    if (answer.isEmpty()) return 0;
    if (answer == QLatin1String("0") || answer == QLatin1String("1") || answer == QLatin1String("2"))
      return int16_t(answer.toInt());
    Msg_Box(QStringLiteral("0, 1, 2 중에서 선택하세요."), vbExclamation);
  }
}

void frmAskInf::Ask_WorkDays(int cha) {
  const QString claimMonth = Left(AskComBo(AskIdx_Year), 4) + Left(AskComBo(AskIdx_Month), 2);
  if (claimMonth >= QLatin1String("200511")) return;
  const QString yymm = Mid(AskComBo(AskIdx_Year), 3, 2) + Left(AskComBo(AskIdx_Month), 2);
  const QString path = Setting_ClaimDb() + yymm + QStringLiteral(".txt");
  if (!File_Exists(path)) return;
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) {
    Err_Proc = QStringLiteral("AskCom_Click");
    Err_Key = path;
    Ask_ReportError(int(f.error()), f.errorString());
    return;
  }
  Spread* grid = SpCha(cha);
  if (!grid) return;
  QByteArray bytes = f.readAll();
  QStringList lines = Cp949_Decode(bytes).split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  if (grid->MaxCols() < 2) grid->SetMaxCols(2);
  for (int k = 1; k <= lines.size(); ++k) {
    QString line = lines[k - 1];
    if (line.endsWith('\r')) line.chop(1);
    if (k > grid->MaxRows()) grid->SetMaxRows(k);
    grid->SetText(k, 2, line);
  }
}

int frmAskInf::Ask_PrintSelect(int index) {
  Spread& from = *ChoSpread_[3];
  Spread& to = *ChoSpread_[4];
  ChoList_Clear(to);
  int copied = 0;
  auto copyRow = [&](int r) {
    ++copied;
    if (to.MaxCols() < from.MaxCols()) to.SetMaxCols(from.MaxCols());
    to.SetMaxRows(copied);
    for (int c = 0; c <= from.MaxCols(); ++c) to.SetText(copied, c, Trim(from.GetText(r, c)));
    // The left list's row goes with the row: the statement key is made unique by it, not by the
    // row of the selection, which restarts at 1 in every print.
    if (to.MaxCols() < 44) to.SetMaxCols(44);
    to.SetText(copied, 44, QStringLiteral("%1").arg(r, 5, 10, QLatin1Char('0')));
  };
  if (index == 11) {
    bool started = false;
    for (int r = 1; r <= from.MaxRows(); ++r) {
      const bool start = Trim(from.GetText(r, 1)) == QLatin1String("1");
      const bool end = Trim(from.GetText(r, 2)) == QLatin1String("1");
      if (!started && start) started = true;
      if (!started && end) break;  // the end mark above the start mark: nothing
      if (started) {
        copyRow(r);
        if (end) break;
      }
    }
  } else {
    for (int r = 1; r <= from.MaxRows(); ++r)
      if (Print_Takes(index, Left(Trim(from.GetText(r, 3)), 2))) copyRow(r);
  }
  // Nothing matched: no rows (the system kept the old row count with emptied cells).
  if (copied == 0) to.SetMaxRows(0);
  return copied;
}

void frmAskInf::Ask_SayEmpty(int list, int year, int month) {
  // an empty list after Open is never left without a word: the period may simply hold no visit
  Spread* g = ChoSpread(list);
  for (int r = 1; g && r <= g->MaxRows(); ++r)
    if (!Trim(g->GetText(r, 4)).isEmpty() || !Trim(g->GetText(r, 11)).isEmpty()) return;
  Msg_Box(QStringLiteral("%1년 %2월에 청구할 명세서가 없습니다.")
              .arg(Left(Trim(AskComBo(year)), 4), Left(Trim(AskComBo(month)), 2)),
          vbInformation, QStringLiteral("확인"));
}

void frmAskInf::AskCom_Click(int index) {
  const bool open = index == 15 || index == 16 || index == 17;
  const bool print = (index >= 1 && index <= 7) || (index >= 11 && index <= 14);
  if (!open && !print) return;  // 공상 buttons and the hidden tab's Open
  try {
    Err_Proc = QStringLiteral("AskCom_Click");
    Err_Key.clear();
    AskPeriod_Set();
    Sanje_SubKind = 0;
    Append_Opts = {};
    Append_Running = false;
    if (print && ChoSpread_[3]->MaxRows() == 0) return;
  } catch (const std::exception& e) {
    Ask_ReportError(0, QString::fromLocal8Bit(e.what()));
    return;
  }

  const QString yymm = Mid(AskComBo(AskIdx_Year), 3, 2) + Left(AskComBo(AskIdx_Month), 2);
  const int16_t claimType = int16_t(std::max(0, CmbMaster[AskIdx_Master]->currentIndex()));
  // the work copy is this command's through its source copy, its run and its copy-back
  Ask_WorkHold hold;
  if (!hold.Take(Ask_Files(yymm, claimType).work)) return;
  if (!Ask_SourceCopy(yymm, claimType)) return;
  if (open) {
    // what the list is made of, so that a run over it can tell a visit saved after this Open
    QString why;
    if (!Ask_ListOpened(yymm, &ListBasis[index == 17 ? 1 : index == 15 ? 2 : 3], &why)) {
      Msg_Box(QStringLiteral("청구용 챠트자료를 읽지 못해 목록을 열지 않았습니다.\n") + why, vbExclamation);
      return;
    }
  }

  if (index == 15 || index == 16) {
    if (index == 16 && AskComBo_ListIndex(AskIdx_Kind) == 6 && claimType != 2) Sanje_SubKind = Sanje_AskSubKind();
    ChoSpread(AskIdx_List)->SetMaxRows(0);
    ChoSpread(AskIdx_List2)->SetMaxRows(0);
    bool load = true;
    if (claimType == 2 && CmbAppend[AskIdx_Tab]->currentIndex() == 1) {
      FrmMediAdd& add = FrmMediAdd_Window();
      Show_Modal(&add);
      load = Append_Filter;
    }
    if (load) AskList_Load(*this, AskIdx_List, AskIdx_Dept, AskIdx_Kind, AskIdx_Year, AskIdx_Month);
    Ask_WorkDays(AskIdx_Cha);
    if (load) Ask_SayEmpty(AskIdx_List, AskIdx_Year, AskIdx_Month);
    return;
  }
  if (index == 17) {
    ChoList_Clear(*ChoSpread_[4]);
    ChoSpread_[4]->SetMaxRows(0);
    if (claimType == 0) {
      // the loaders only append: a list of another week or month left in the grid would be
      // printed with this period's statements
      ChoSpread_[3]->SetMaxRows(0);
      AskList_Load(*this, 3, 4, 5, 6, 7);
    } else {
      AskList_Master(*this, 3, 4, 5, 6, 7);
    }
    Ask_WorkDays(1);
    Ask_SayEmpty(3, 6, 7);
    return;
  }

  if (Ask_PrintSelect(index) == 0) return;
  if (claimType == 0) {
    Ask_Run.Month_Stale = false;
    Ask_MainHook(*this, 4, 2, 4, 5, 6, 7);
    Pump();
    // statements printed from a month that changed under the run are not stored (the run told so)
    if (Ask_Run.Month_Stale) return;
    // The printed statements become the month's general claim database.
    const AskFiles f = Ask_Files(yymm, 0);
    DbError err;
    if (!Db_BackupCopy(Ask_WorkDb, f.general, &err)) {
      Err_Proc = QStringLiteral("AskCom_Click");
      Err_Key = f.general;
      Ask_ReportError(err.code, err.text);
    } else {
      File_KeepTime(Ask_WorkDb, f.general);
    }
    Pump();
  } else {
    Ask_ClaimType = claimType;
    Mast_MainHook(*this, 4, 1, 4, 5, 6, 7);
  }
}

}  // namespace qel
