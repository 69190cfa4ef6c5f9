// Tab 3 of the document window: the x-ray reading reports of a period listed from the reading-report
// database beside the x-ray room's database, and a marked range written into the print work table
// imsi and shown in a preview from which the user prints (our layout "TableXrayReport").
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class Spread;
class FrmTbl1;

// The report file of the print and the workstation's print work database (table imsi).
inline const QString Tbl_XrayReportRpt = QStringLiteral("c:\\qel\\rpt\\TableXrayReport.rpt");
inline const QString Tbl_TempReportDb = QStringLiteral("C:\\Qel\\tempReport.mdb");

// The grid SpTbl3: "챠트번호", "환자성명", "판독의사명", "검사일자", "판독일자", "소견서No", "시작",
// "끝", and the exam and reading times (untitled).
void XrayList_Layout(Spread& grid);
// Fills the grid from Report of Xrayreport.mdb (setting 73 less its last four characters); an empty
// chart number or date leaves out its condition; every value bound. False, grid empty, on a failure.
bool XrayList_Fill(Spread& grid, const QString& chartNo, const QString& from, const QString& to,
                   const std::function<void(int max, int value)>& progress = {});

// Age in whole years on date (yyyymmdd; another length: today) of a registration number; "" when its
// third character is "3" or "5" or it gives no birth date. The century is core's Jumin_Century.
QString Tbl_AgeYears(const QString& date, const QString& jumin);

// One row of imsi.
struct XrayWorkRow {
  QString str01;
  int sep = 0;
  QString str02, str03, str04, memo01;
  int val20 = 0;
};
// The rows of the grid's print range (bottom-most "시작" to bottom-most "끝").
std::vector<XrayWorkRow> XrayList_WorkRows(const Spread& grid);
// Empties imsi, then writes the rows in one transaction (missing columns added first). False when a
// step failed: the table is then empty.
bool XrayList_WriteWork(const std::vector<XrayWorkRow>& rows);
// The report as drawn from imsi in Val20 order: the layout's fixed items on every page, each report
// on a page of its own. False with *err when the layout or the work table cannot be read.
bool XrayList_Document(PageDocument* doc, QString* err);

void XrayReport_Search(FrmTbl1& w);
void XrayReport_Print(FrmTbl1& w);

}  // namespace qel
