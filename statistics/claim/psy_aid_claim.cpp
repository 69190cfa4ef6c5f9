/*
 * Prints the claim sheet from the totals of grid Sptbl(4) and picks the form to print.
 * PsyAidClaim_Command1 takes the earlier sheet when the setting is off, the current one when it is
 * on but no report is found, and the report otherwise. Both sheets share one run: select the
 * printer, load a fresh template, fill and print it, then unload the template and restore the
 * printer, on failure as well.
 */
#include "statistics/claim/psy_aid_claim.h"

#include <QCheckBox>
#include <QFileInfo>

#include "core/settings.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/print/report_layout.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_printer.h"
#include "core/setting_names.h"

namespace qel {

bool PsyAidClaimSheet_Fill(FrmTbl5& w, FrmPrintForm& form, bool form060, PsyAidFigures* figures, QString* err) {
  // The box is read at print time and decides how the grid is interpreted, so it must still stand
  // as it did when the grid was filled: inpatient and outpatient rows hold their amounts in
  // different columns.
  const bool inpatient = w.IpWon_ChkBox->isChecked();
  const PsyAidFigures p = PsyAid_Figures(*w.Sptbl[4], inpatient);
  if (figures) *figures = p;
  return AidSheet_Fill(w, form060 ? form.SpPrint060boho : form.Spread5, !inpatient, form060,
                       {p.count, p.total, p.copay, p.disabled, p.claim}, err);
}

namespace {

void PsyClaimSheet_Print(FrmTbl5& w, bool form060) {
  Tbl_Printer_Select();
  const bool inpatient = w.IpWon_ChkBox->isChecked();
  // a fresh copy of the template
  PrintForm_Unload();
  FrmPrintForm& form = PrintForm_Load();
  Spread& sheet = form060 ? form.SpPrint060boho : form.Spread5;
  PsyAidFigures p;
  QString err;
  bool ok = PsyAidClaimSheet_Fill(w, form, form060, &p, &err);
  if (ok) {
    GridPrintOptions o;
    o.fitToPage = true;
    PageDocument doc = form060 ? Grid_PrintMoved(sheet, o, 0, 0) : Grid_PrintMoved(sheet, o, 283.5, 850.5);
    doc.SetOrientation(QPageLayout::Portrait);
    ok = Print_Document(doc, Tbl_PrintPrinter(), &err);
  }
  if (!ok) {
    PrintForm_Unload();
    Tbl_Printer_Restore();
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return;
  }
  // the drawn sheet reports its own failure; the claim sheet is printed all the same
  if (form060) AidCover_Draw(w, inpatient ? 22 : 21, p.disabled, AidCover_Level(!inpatient));
  PrintForm_Unload();
  Tbl_Printer_Restore();
  Msg_Box(QStringLiteral("출력완료"), vbInformation, QStringLiteral("출력완료"));
}

}  // namespace

void TablePrintFrm50(FrmTbl5& w) { PsyClaimSheet_Print(w, false); }
void TablePrintFrm50_060(FrmTbl5& w) { PsyClaimSheet_Print(w, true); }

void PsyAidClaim_Command1(FrmTbl5& w) {
  if (!Setting_Form060On()) {
    TablePrintFrm50(w);
    return;
  }
  // Either test is enough: a file on disk or a report known to Report_Exists leads past this
  // branch.
  if (!QFileInfo(Path_Local(kPsyClaimRpt)).isFile() && !Report_Exists(kPsyClaimRpt)) {
    TablePrintFrm50_060(w);
    return;
  }
  PsyAidCover_Report(w);
}

}  // namespace qel
