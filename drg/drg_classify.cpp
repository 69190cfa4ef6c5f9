// Classification of the DRG main window: a stay between its list row and the body grids, the grouper
// hand-over, pricing, the complete / cancel / automatic commands, the code grids' keys and right
// click, and the list's name search.
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/app_build.h"
#include "core/grid_helpers.h"
#include "core/josa.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "drg/drg_grouper_answer.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_price.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/outside/drg_grouper.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

bool DrgClassify_Current() { return App_Build != AppBuild::Qel_RER3_200803; }

QString DrgClassify_Join(const QString& folder, const QString& name) { return folder + QLatin1Char('\\') + name; }

}  // namespace

bool FrmDRG::RowMarked(int row) const {
  if (row < 1 || row > SpList->MaxRows()) return false;
  return SpList->Format(row, 1).backColor == DrgList_MarkedColor;
}

void FrmDRG::ColorRow(int row, bool marked) {
  if (row < 1 || row > SpList->MaxRows()) return;
  SpList->SetRow(row);
  SpList->SetCol(1);
  SpList->SetRow2(row);
  SpList->SetCol2(SpList->MaxCols());
  SpList->SetBlockMode(true);
  SpList->SetBackColor(marked ? DrgList_MarkedColor : vbWhite);
  SpList->SetBlockMode(false);
}

void FrmDRG::SpList_Click(int col, int row) {
  Q_UNUSED(col);
  Drg_CurRow = row;
  if (row <= 0 || row > SpList->MaxRows()) {
    Drg_CurRow = 0;
    return;
  }
  Listout(row);
  if (!ChkFind->isChecked()) CmdReDRG_Click();
  CmdDelete->setEnabled(RowMarked(row));
}

void FrmDRG::Listout(int row, bool keepMri) {
  const bool current = DrgClassify_Current();
  Spread::Batch batch0(SpBody[0]);
  const std::vector<int> head = DrgBody_Columns(0, current);
  for (size_t i = 0; i < head.size(); ++i) SpBody[0]->SetText(int(i) + 1, 2, SpList->GetText(row, head[i]));
  SpBody[1]->SetText(1, 2, SpList->GetText(row, DrgCol_DrgNo));
  SpBody[1]->SetText(2, 2, QString());
  SpBody[1]->SetText(3, 2, SpList->GetText(row, DrgCol_Total));
  SpBody[1]->SetText(4, 2, SpList->GetText(row, DrgCol_Share));
  SpBody[1]->SetText(5, 2, SpList->GetText(row, DrgCol_Claimed));
  if (current) {
    SpBody[1]->SetText(6, 2, SpList->GetText(row, DrgCol_Support));
  } else {
    SpBody[1]->SetText(6, 2, SpList->GetText(row, DrgCol_FeeTotal));
    SpBody[1]->SetText(7, 2, SpList->GetText(row, DrgCol_Veterans));
  }
  if (!keepMri) {
    for (int r = 1; r <= 5; ++r) SpBody[3]->SetText(r, 2, SpList->GetText(row, DrgCol_MriMaterial + r - 1));
    SpBody[3]->SetText(6, 2, QString::number(double(Kasan_Rate)));
    SpBody[3]->SetText(7, 2, QString::number(double(Bonin_Rate)));
  }
  for (int g = 0; g < 5; ++g) {
    Spread* grid = SpSelect[size_t(g)];
    const std::vector<int> cols = DrgSelect_Columns(g);
    for (size_t i = 0; i < cols.size(); ++i) {
      const int r = int(i) + 1;
      grid->SetText(r, 2, QString());
      grid->SetText(r, 1, SpList->GetText(row, cols[i]));
      if (!Trim(grid->GetText(r, 1)).isEmpty()) {
        grid->SetActiveCell(r, 1);
        int enter = 13;
        SpSelect_KeyDown(g, enter, 0);
      }
    }
    grid->SetActiveCell(1, 1);
  }
}

void FrmDRG::Listin() {
  const int row = Drg_CurRow;
  if (row < 1 || row > SpList->MaxRows()) return;
  const bool current = DrgClassify_Current();
  const std::vector<int> head = DrgBody_Columns(0, current);
  for (size_t i = 0; i < head.size(); ++i) ListPut(row, head[i], SpBody[0]->GetText(int(i) + 1, 2));
  ListPut(row, DrgCol_DrgNo, SpBody[1]->GetText(1, 2));
  ListPut(row, DrgCol_Total, SpBody[1]->GetText(3, 2));
  ListPut(row, DrgCol_Share, SpBody[1]->GetText(4, 2));
  ListPut(row, DrgCol_Claimed, SpBody[1]->GetText(5, 2));
  if (current) {
    ListPut(row, DrgCol_Support, SpBody[1]->GetText(6, 2));
  } else {
    ListPut(row, DrgCol_FeeTotal, SpBody[1]->GetText(6, 2));
    ListPut(row, DrgCol_Veterans, SpBody[1]->GetText(7, 2));
    // the MRI amounts are stored by the earlier build only
    for (int r = 1; r <= 5; ++r) ListPut(row, DrgCol_MriMaterial + r - 1, SpBody[3]->GetText(r, 2));
  }
  for (int g = 0; g < 5; ++g) {
    const std::vector<int> cols = DrgSelect_Columns(g);
    for (size_t i = 0; i < cols.size(); ++i) ListPut(row, cols[i], SpSelect[size_t(g)]->GetText(int(i) + 1, 1));
  }
}

void FrmDRG::SpDef(Spread* grid, int32_t row, int16_t column) {
  // only the stay list is written to after its limits are set
  if (grid != SpList) return;
  QString type;
  int width = 0;
  for (int i = 1; i <= 100 && Drg_LayoutField(i, column, &type, &width); ++i) {
    const int col = column == DrgLay_Master ? i + 2 : i;
    listMaxLen_.insert((qint64(row) << 16) | col, width);
  }
}

void FrmDRG::ListPut(int row, int col, const QString& text) {
  const auto it = listMaxLen_.constFind((qint64(row) << 16) | col);
  SpList->SetText(row, col, it != listMaxLen_.constEnd() && text.size() > *it ? text.left(*it) : text);
}

void FrmDRG::CmdComplete_Click() {
  if (Drg_CurRow <= 0 || Drg_CurRow > SpList->MaxRows()) return;
  CmdComplete->setEnabled(false);
  // every stored master column is cut to its width
  SpDef(SpList, Drg_CurRow, DrgLay_Master);
  Listin();
  ColorRow(Drg_CurRow, !Trim(SpList->GetText(Drg_CurRow, DrgCol_DrgNo)).isEmpty());
  CmdComplete->setEnabled(true);
  CmdDelete->setEnabled(true);
}

void FrmDRG::CmdDelete_Click() {
  // the stay shown in the body grids, not the row a name search moved to
  if (!RowMarked(Drg_CurRow)) return;
  ColorRow(Drg_CurRow, false);
  CmdDelete->setEnabled(false);
}

void FrmDRG::CmdAuto_Click() {
  autoRun_ = true;
  struct AutoEnd {
    FrmDRG* w;
    ~AutoEnd() { w->autoRun_ = false; }
  } autoEnd{this};
  QStringList left;
  int grouped = 0;
  for (int r = 1; r <= SpList->MaxRows(); ++r) {
    if (!ChkFind->isChecked()) {
      groupProblem_.clear();
      SpList->SetActiveCell(r, 1);
      SpList_Click(1, r);
      CmdComplete_Click();
      // a stay counts as grouped only by this run's answer, not by a number it was loaded with
      if (groupProblem_.isEmpty() && RowMarked(r)) {
        ++grouped;
      } else {
        const QString why = groupProblem_.isEmpty() ? QStringLiteral("DRG번호가 없습니다.") : groupProblem_;
        left << QStringLiteral("%1 (%2): %3")
                    .arg(Trim(SpList->GetText(r, DrgCol_Name)), Trim(SpList->GetText(r, DrgCol_ChartNo)),
                         QString(why).replace(QLatin1String("\r\n"), QLatin1String(" ")));
      }
    } else {
      // an opened master file is shown stay by stay, nothing priced or coloured
      Listout(r, DrgClassify_Current());
    }
    QCoreApplication::processEvents();
  }
  if (left.isEmpty()) {
    Msg_Box(QStringLiteral("자동분류완료"), vbExclamation, QStringLiteral("분류완료"));
    return;
  }
  // the stays left without a group are named, and a run that grouped none is not reported as done
  const int shown = 20;
  QString list = QStringList(left.mid(0, shown)).join(QStringLiteral("\r\n"));
  if (left.size() > shown) list += QStringLiteral("\r\n외 %1건").arg(left.size() - shown);
  const QString head = grouped == 0 ? QStringLiteral("분류된 입원이 없습니다. DRG번호를 받지 못한 입원 %1건:").arg(left.size())
                                    : QStringLiteral("자동분류완료 (%1건 분류). DRG번호를 받지 못한 입원 %2건:")
                                          .arg(grouped)
                                          .arg(left.size());
  Msg_Box(head + QStringLiteral("\r\n") + list, vbExclamation, QStringLiteral("분류완료"));
}

void FrmDRG::SpSelect_KeyDown(int index, int& keyCode, int shift) {
  Q_UNUSED(shift);
  if (index < 0 || index > 4) return;
  Spread* grid = SpSelect[size_t(index)];
  if (keyCode == 229) {
    if (!grid->IsEditMode()) grid->SetEditMode(true);
    return;
  }
  if (keyCode == 13) {
    if (index > 3) return;
    const int r = grid->ActiveRow();
    if (r < 1 || r > grid->MaxRows()) return;
    QString code = grid->GetText(r, 1), standard;
    const QString name = FindData(int16_t(index), code, standard);
    grid->SetText(r, 2, name);
    if (index == 0) grid->SetText(r, 1, standard);
    return;
  }
  if (keyCode == 9) {
    const int next = (index + 1) % 5;
    SpreadView* view = SpSelectView[size_t(next)];
    view->setFocus(Qt::TabFocusReason);
    DrgGrid_FocusShow(view, false);
    keyCode = 0;
  }
}

void FrmDRG::SpSelect_RightClick(int index, int clickType, int col, int row) {
  Q_UNUSED(col);
  if (index < 0 || index > 4 || clickType != 0) return;
  Spread* grid = SpSelect[size_t(index)];
  if (row < 1 || row > grid->MaxRows()) return;
  const QString code = grid->GetText(row, 1);
  if (Trim(code).isEmpty()) return;
  const QString name = grid->GetText(row, 2);
  grid->DeleteRows(row, 1);
  grid->InsertRows(1, 1);
  grid->SetText(1, 1, code);
  grid->SetText(1, 2, name);
}

void FrmDRG::TxtFindList_KeyDown(int keyCode, int shift) {
  Q_UNUSED(shift);
  if (keyCode != 13) return;
  const QString name = Trim(TxtFindList->text());
  if (name.isEmpty() || SpList->MaxRows() == 0) return;
  const int active = SpList->ActiveRow();
  int found = 0;
  for (int r = active + 1; r <= SpList->MaxRows() && found == 0; ++r)
    if (Trim(SpList->GetText(r, DrgCol_Name)) == name) found = r;
  for (int r = 1; r < active && found == 0; ++r)
    if (Trim(SpList->GetText(r, DrgCol_Name)) == name) found = r;
  if (found > 0) SpList->SetActiveCell(found, DrgCol_Name);
  TxtFindList->selectAll();
}

QString FrmDRG::SndtoDRGtmp() {
  Sptmp->SetMaxRows(0);
  Sptmp->SetMaxRows(1);
  const auto body = [this](int r) { return SpBody[0]->GetText(r, 2); };
  Sptmp->SetText(1, 1, body(1));
  Sptmp->SetText(1, 2, body(8).left(6));
  Sptmp->SetText(1, 3, body(8).mid(6));
  Sptmp->SetText(1, 4, body(13));
  Sptmp->SetText(1, 5, body(15));
  Sptmp->SetText(1, 6, body(14));
  static const int first[5] = {7, 17, 27, 32, 37};
  static const int rows[5] = {10, 10, 5, 5, 5};
  for (int g = 0; g < 5; ++g)
    for (int r = 1; r <= rows[g]; ++r) Sptmp->SetText(1, first[g] + r - 1, SpSelect[size_t(g)]->GetText(r, 1));
  SpDef(Sptmp, 1, DrgLay_Grouper);
  return MakeSam(Sptmp, 1, DrgLay_Grouper);
}

void FrmDRG::GroupTell(const QString& text) {
  groupProblem_ = text;
  if (!autoRun_) Msg_Box(text, vbExclamation);
}

void FrmDRG::RcvFromDRGTmp(const QString* answer) {
  Drg_Fee = DrgFeeEntry();
  if (!answer) {
    GroupTell(QStringLiteral("DRG분류파일이 없거나 경로가 잘못되었습니다."));
    return;
  }
  const QString number = answer->mid(190, 6);
  if (Trim(number).isEmpty()) {
    // an empty answer is no group: the stay is not priced as one
    GroupTell(QStringLiteral("DRG분류프로그램이 DRG번호를 주지 않았습니다. 입원일수와 상병, 처치 코드를 확인하세요."));
    return;
  }
  FindDRG(number);
  SpBody[1]->SetText(1, 2, Drg_Fee.code);
  SpBody[1]->SetText(2, 2, Drg_Fee.name);
}

void FrmDRG::FindDRG(const QString& number) {
  const QString admitYear = Left(Drg_CurRow > 0 ? SpList->GetText(Drg_CurRow, DrgCol_AdmitDate) : QString(), 4);
  bool missing = false;
  Drg_FindFee(DrgIni_FeeDb, admitYear, number, int(Setting_InstitutionKindNo()), Hosp_Kind, &Drg_Fee, &missing);
  if (missing) {
    GroupTell(QStringLiteral("DRG수가파일이 없거나 경로가 잘못되었습니다.\r\n") + Drg_FeeDbFile(DrgIni_FeeDb, admitYear));
  } else if (Drg_Fee.code.isEmpty()) {
    GroupTell(QStringLiteral("DRG번호 %1 DRG수가파일에 없습니다.\r\n").arg(Josa(Trim(number), QStringLiteral("은/는"))) +
              Drg_FeeDbFile(DrgIni_FeeDb, admitYear));
  }
}

void FrmDRG::Drg_PutSpecialCode(const QString& code) {
  const int row = Drg_CurRow;
  if (row < 1 || row > SpList->MaxRows()) return;
  int col = 0;
  if (Trim(SpList->GetText(row, DrgCol_Special1)).isEmpty()) col = DrgCol_Special1;
  else if (Trim(SpList->GetText(row, DrgCol_Special2)).isEmpty()) col = DrgCol_Special2;
  if (col == 0) return;
  SpList->SetText(row, col, code);
  // a body cell bound to the column would write the old value back at completion
  const std::vector<int> head = DrgBody_Columns(0, DrgClassify_Current());
  for (size_t i = 0; i < head.size(); ++i)
    if (head[i] == col) SpBody[0]->SetText(int(i) + 1, 2, code);
}

void FrmDRG::CalcDRG() {
  Drg_TotalFee = Drg_PatientShare = Drg_Claimed = Drg_Support = Currency();
  const int row = Drg_CurRow;
  const auto list = [this, row](int col) {
    return row >= 1 && row <= SpList->MaxRows() ? SpList->GetText(row, col) : QString();
  };
  const auto money = [](const QString& t) { return Currency::FromDouble(Val(t)); };
  DrgPriceInput in;
  in.fee = Drg_Fee;
  in.los = int(Fix(Val(SpBody[0]->GetText(15, 2))));
  if (in.fee.point == 0 || in.los == 0) return;
  in.admitYear = Left(list(DrgCol_AdmitDate), 4);
  in.claimYear = ClaimYear();
  if (in.admitYear >= QLatin1String("2003")) {
    // the DRG's own won per point is shown and read back from the point-value grid
    SpBody[2]->SetText(1, 2, QString::number(in.fee.jumdang, 'g', 15));
    in.fee.jumdang = Val(SpBody[2]->GetText(1, 2));
  }
  in.unitThis = Val(SpBody[2]->GetText(1, 2));
  in.unitLast = Val(SpBody[2]->GetText(2, 2));
  in.drgNo = SpBody[1]->GetText(1, 2);
  in.feeForService = Sp_GetCur(*SpBody[0], 17, 2);
  for (int r = 1; r <= SpSelect[1]->MaxRows(); ++r) in.procedures << SpSelect[1]->GetText(r, 1);
  in.special1 = list(DrgCol_Special1);
  in.special2 = list(DrgCol_Special2);
  in.admitDate = list(DrgCol_AdmitDate);
  in.jumin = list(DrgCol_Jumin);
  in.mealA = money(list(DrgCol_MealA));
  in.mealB = money(list(DrgCol_MealB));
  in.mealC = money(list(DrgCol_MealC));
  in.mealD = money(list(DrgCol_MealD));
  in.mriTotal = money(list(DrgCol_MriTotal));
  in.mriShare = money(list(DrgCol_MriShare));
  in.mriClaimed = money(list(DrgCol_MriClaimed));
  in.current = DrgClassify_Current();
  in.visitKind = int(Val(list(DrgCol_VisitKind)));
  in.zx46 = Zx46_Rate;
  in.zx121 = Zx121_Rate;
  in.zx153 = Zx153_Rate;
  in.zx154 = Zx154_Rate;
  const DrgPriceResult r = Drg_Price(in);
  Drg_UnitPrice = r.unitPrice;
  if (!r.specialCode.isEmpty()) Drg_PutSpecialCode(r.specialCode);
  Drg_TotalFee = r.total;
  Drg_PatientShare = r.share;
  Drg_Claimed = r.claimed;
  Drg_Support = r.support;
  if (in.current && Label_Pergb) Label_Pergb->setText(r.caption);
}

void FrmDRG::GroupEmpty() {
  Spread& res = *SpBody[1];
  res.SetText(1, 2, QString());
  res.SetText(2, 2, QString());
  const QString zero = Drg_TenDigits(Currency());
  for (int r = 3; r <= 5; ++r) res.SetText(r, 2, zero);
  if (DrgClassify_Current()) {
    res.SetText(6, 2, Currency().ToString());
  } else {
    res.SetText(6, 2, zero);
    res.SetText(7, 2, zero);
  }
}

void FrmDRG::CmdReDRG_Click() {
  const QString folder = DrgIni_Folder;
  const bool present = !Trim(folder).isEmpty() && QFileInfo(Path_Local(folder)).isDir() &&
                       DrgGrouper_PlainName(DrgIni_Program) &&
                       QFileInfo(Path_Local(DrgClassify_Join(folder, Trim(DrgIni_Program)))).isFile();
  const QString noProgram = QStringLiteral("DRG분류프로그램이 없거나 경로가 잘못되었습니다.");
  if (!present) {
    groupProblem_ = noProgram;
    Msg_Box(noProgram, vbExclamation);
    return;
  }
  groupProblem_.clear();
  CmdReDRG->setEnabled(false);
  SpListView->setEnabled(false);
  struct Enable {
    FrmDRG* w;
    ~Enable() {
      w->CmdReDRG->setEnabled(true);
      w->SpListView->setEnabled(true);
    }
  } enable{this};
  const QString line = SndtoDRGtmp();
  QCoreApplication::processEvents();
  QString answer;
  const DrgGroupResult result =
      Drg_Grouper().Group({DrgIni_Folder, DrgIni_Program, DrgIni_InFile, DrgIni_OutFile}, line, &answer);
  const QString inPath = DrgClassify_Join(folder, DrgIni_InFile);
  const QString outPath = DrgClassify_Join(folder, DrgIni_OutFile);
  // a failed hand-over leaves the stay ungrouped: told at once, and named by the automatic run
  // and its result grid without the number and price of an earlier run, which no longer stand for it
  const auto failed = [this](const QString& text) {
    groupProblem_ = text;
    Drg_Fee = DrgFeeEntry();
    GroupEmpty();
    Msg_Box(text, vbExclamation);
  };
  switch (result) {
    case DrgGroupResult::NoProgram:
      failed(noProgram);
      return;
    case DrgGroupResult::InputFailed:
      failed(Msg_Lines(QStringLiteral("DRG분류 입력파일을 만들 수 없습니다.[]") + inPath));
      return;
    case DrgGroupResult::StaleOutput:
      failed(Msg_Lines(QStringLiteral("이전 DRG분류 결과파일을 지울 수 없습니다.[]") + outPath));
      return;
    case DrgGroupResult::StartFailed:
      failed(Msg_Lines(QStringLiteral("DRG분류프로그램을 실행할 수 없습니다.[]") + DrgClassify_Join(folder, DrgIni_Program)));
      return;
    case DrgGroupResult::TimedOut:
      failed(QStringLiteral("DRG분류프로그램이 응답하지 않습니다. 분류를 다시 하세요."));
      return;
    case DrgGroupResult::NoOutput:
      RcvFromDRGTmp(nullptr);
      break;
    case DrgGroupResult::Ok: {
      // a damaged answer, or another patient's, prices nothing, as a missing one
      const QString damage = DrgGrouper_AnswerDamage(line, answer);
      if (damage.isEmpty()) {
        RcvFromDRGTmp(&answer);
      } else {
        Drg_Fee = DrgFeeEntry();
        GroupEmpty();
        GroupTell(damage);
      }
      break;
    }
  }
  QCoreApplication::processEvents();
  CalcDRG();
  SpBody[1]->SetText(3, 2, Drg_TenDigits(Drg_TotalFee));
  SpBody[1]->SetText(4, 2, Drg_TenDigits(Drg_PatientShare));
  SpBody[1]->SetText(5, 2, Drg_TenDigits(Drg_Claimed));
  if (DrgClassify_Current()) {
    SpBody[1]->SetText(6, 2, Drg_Support.ToString());
  } else {
    SpBody[1]->SetText(6, 2, QStringLiteral("0000000000"));
    SpBody[1]->SetText(7, 2, QStringLiteral("0000000000"));
  }
}

}  // namespace qel
