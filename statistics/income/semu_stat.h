// The tax-report statistics of the "합  계" sub-tab: the desk payments of a month or year re-worked into
// the tax return's figures in the SpTbl1 grids, the list of visit rows spList, the refund and
// receivable totals of the information box, and the one-page print sheet SpTMP (a template file).
#pragma once
#include <QString>

namespace qel {

class FrmTbl4;
struct IncomeCond;

// The template of the print sheet, installed with the program.
inline const QString Semu_SheetFile = QStringLiteral("c:\\qel\\ss_tab\\SemuSheet.ss2");

// The texts of the guide box and of the summary box (the window's last totals).
QString Semu_GuideText();
QString Semu_SummaryText(const FrmTbl4& w, bool sheet);

// "통계작성": the period from the year and month lists and the day lists, then the build.
void SemuStat_Run(FrmTbl4& w);
// The build on one year's visit list under the condition; leaves the grids cleared when the list
// holds no row or is not there. False (grids cleared, the message naming the file shown) when the list
// is there but cannot be read.
bool SemuStat_Build(FrmTbl4& w, const QString& path, const IncomeCond& cond);
// "세무신고출력": fills the print sheet from the grids' total rows and the year's receivables.
void SemuSheet_Fill(FrmTbl4& w);
// "출력": copies the sheet into its print rows (a 0 prints empty), asks, prints.
void SemuSheet_Print(FrmTbl4& w);

}  // namespace qel
