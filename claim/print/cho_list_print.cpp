/*
 * Prints claim lists on the default printer: rows picked from a claim list are copied into one of
 * two grids of the claim window, that grid is turned into a page document, and the document is
 * sent. The menu routine asks what to print and hands over to a printing helper. The helpers fill
 * the same shared grid again for each sheet, so a sheet must be printed before the next reset. A
 * failed print tells the user on the spot and returns false up the chain, which stops the
 * remaining sheets and leaves out the closing "완료".
 */
#include "claim/print/cho_list_print.h"

#include <cmath>

#include "claim/frm_ask_inf.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Entry c-1 heads sheet column c, so this order must match the column copy in ChoList_SheetAdd,
// where the last heading, 청구액, goes with list column 16.
const char* const kListSheetHeads[] = {"조합구분", "챠트번호", "성명", "율액", "총진료비", "조합기호", "본인액", "진료과", "청구액"};

// Prints on the default printer; false after telling the user why not.
bool List_PrintSheet(const Spread& sheet, const QString& header, const QString& footer, bool headers) {
  QString err;
  const PageDocument doc = ChoList_SheetDocument(sheet, header, footer, headers);
  if (Print_Document(doc, PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, &err)) return true;
  // A failure that leaves no reason in err gets the general text, so the message box is not blank.
  Msg_Box(err.isEmpty() ? QStringLiteral("인쇄하지 못했습니다.") : err, vbExclamation);
  return false;
}

int List_Rows(const Spread& list) { return list.MaxRows(); }

// The mark is a caret anywhere in list column 10, whatever else the cell holds.
bool List_Marked(const Spread& list, int row) { return list.GetText(row, 10).contains(QLatin1Char('^')); }

// The lists by category: one sheet per run of equal category texts, headed by `heading`(key).
bool List_PrintCategories(frmAskInf& w, const Spread& list, const std::function<QString(const QString&)>& heading) {
  Spread& sheet = *w.vaSpread1;
  ChoList_SheetReset(sheet);
  QString key;
  for (int r = 1; r <= List_Rows(list); ++r) {
    // Only neighbouring rows are grouped: column 3 reading 1, 1, 2, 1 gives three sheets, the last
    // one again for 1. One sheet per category needs a list already ordered by that column.
    const QString k = Trim(list.GetText(r, 3));
    if (r > 1 && k != key) {
      // key still names the finished group here, so the heading fits the rows in the sheet; it
      // moves on after the reset.
      if (!List_PrintSheet(sheet, heading(key), heading(key), true)) return false;
      ChoList_SheetReset(sheet);
    }
    key = k;
    ChoList_SheetAdd(sheet, list, r);
  }
  // No later row closes the last group, so it is printed after the loop. An empty list prints
  // nothing and counts as success.
  if (List_Rows(list) > 0 && !List_PrintSheet(sheet, heading(key), heading(key), true)) return false;
  return true;
}

bool List_PrintMarked(frmAskInf& w, const Spread& list) {
  Spread& sheet = *w.vaSpread1;
  ChoList_SheetReset(sheet);
  for (int r = 1; r <= List_Rows(list); ++r)
    if (List_Marked(list, r)) ChoList_SheetAdd(sheet, list, r);
  // With no marked row no paper comes out, but this is not a failure and the menu still reports
  // completion.
  if (sheet.MaxRows() == 0) return true;
  return List_PrintSheet(sheet, QString(), QString(), true);
}

bool List_PrintReferences(frmAskInf& w, const Spread& list) {
  Spread& so = *w.Spso;
  ChoList_SoTemplate(so);
  so.SetText(5, 4, Setting_ClinicName());
  so.SetText(6, 4, Setting_InstitutionNo());
  so.SetText(7, 2, QStringLiteral(" 전화번호: ") + Setting_ClinicPhone());
  static const char* const kinds[] = {"연합", "공단", "보호"};
  // A row belongs to the kind whose digit starts its column 3, so a text beginning with 2 counts
  // for 공단. The template is reused for all three kinds, so each cell that varies must be written
  // again before its print.
  for (int kind = 1; kind <= 3; ++kind) {
    so.SetText(7, 5, QStringLiteral("보험자종별구분: ") + QString::fromUtf8(kinds[kind - 1]));
    int count = 0;
    QStringList serials;
    for (int r = 1; r <= List_Rows(list); ++r) {
      if (Left(Trim(list.GetText(r, 3)), 1) != QString::number(kind) || !List_Marked(list, r)) continue;
      ++count;
      serials << list.GetText(r, 0);
    }
    if (count == 0) continue;
    so.SetText(10, 4, QString::number(count));
    so.SetText(10, 5, serials.join(QStringLiteral(", ")));
    so.SetText(13, 2, QStringLiteral(" 첨부: 심사참고자료(사본)    ") + QString::number(count) + QStringLiteral("   매"));
    if (!List_PrintSheet(so, QString(), QString(), false)) return false;
  }
  return true;
}

}  // namespace

void ChoList_SheetReset(Spread& sheet) {
  sheet.SetMaxRows(0);
  if (sheet.MaxCols() != 9) sheet.SetMaxCols(9);
  for (int c = 1; c <= 9; ++c) sheet.SetText(0, c, QString::fromUtf8(kListSheetHeads[c - 1]));
}

void ChoList_SheetAdd(Spread& sheet, const Spread& list, int row) {
  const int r = sheet.MaxRows() + 1;
  sheet.SetMaxRows(r);
  // The shift by two puts list columns 3 to 10 into sheet columns 1 to 8; list column 16 then
  // fills the ninth.
  for (int c = 3; c <= 10; ++c) sheet.SetText(r, c - 2, list.GetText(row, c));
  sheet.SetText(r, 9, list.GetText(row, 16));
  sheet.SetText(r, 0, list.GetText(row, 0));
}

void ChoList_SoTemplate(Spread& so) {
  // The grid is only enlarged here, and only fixed texts are written; List_PrintReferences fills
  // the cells that vary.
  if (so.MaxRows() < 13) so.SetMaxRows(13);
  if (so.MaxCols() < 5) so.SetMaxCols(5);
  const double widths[] = {2, 24, 2, 10, 60};
  for (int c = 1; c <= 5; ++c) so.SetColWidth(c, widths[c - 1]);
  so.SetText(3, 5, QStringLiteral("    심사참고자료 일람표"));
  so.SetText(5, 2, QStringLiteral(" 요양기관명칭:"));
  so.SetText(6, 2, QStringLiteral(" 요양기관지정번호:"));
  so.SetText(8, 2, QStringLiteral(" 심사참고자료종류"));
  so.SetText(8, 4, QStringLiteral("건수"));
  so.SetText(8, 5, QStringLiteral("명  세  서  일  련  번  호"));
  so.SetText(9, 2, QStringLiteral("      처방전"));
  so.SetText(10, 2, QStringLiteral("    검사결과지"));
  so.SetText(11, 2, QStringLiteral("    진료소견서"));
  so.SetText(12, 2, QStringLiteral("  기타"));
}

PageDocument ChoList_SheetDocument(const Spread& sheet, const QString& header, const QString& footer, bool headers) {
  GridPrint p;
  p.header = header;
  p.footer = footer;
  p.colHeaders = p.rowHeaders = headers;
  p.border = p.gridLines = p.rowNumbers = false;
  p.rowHeight = p.headWidth = 0;  // the sheet's own sizes
  p.fitToPage = true;             // wide sheets shrink to the paper's width
  return Grid_PrintDocument(sheet, p);
}

void ChoList_PrintMenu(frmAskInf& w, int index) {
  const Spread* listp = w.ChoSpread(index);
  if (!listp || !w.vaSpread1 || !w.Spso) return;
  const Spread& list = *listp;
  w.vaSpread1->SetMaxRows(0);
  if (index == 4 || index == 6 || index == 8) {
    const QString crlf = QStringLiteral("\r\n");
    const QString prompt = QStringLiteral("명세서 List를 출력합니다") + crlf.repeated(4) + QStringLiteral("1 : 전체 출력") +
                           crlf.repeated(2) + QStringLiteral("2 : 소명자료 List만 ") + crlf.repeated(2) +
                           QStringLiteral("3 : 심사참고자료 일람표") + crlf.repeated(2);
    const QString answer = Input_Box(prompt, QStringLiteral("리스트출력"));
    // An empty answer gives 0. A number outside 1 to 3 prints nothing but still reaches the
    // closing message, while a valid choice on an empty list returns without one.
    const int choice = int(std::nearbyint(Val(Trim(answer))));
    if (choice >= 1 && choice <= 3) {
      if (List_Rows(list) == 0) return;
      bool printed = true;
      if (choice == 1) printed = List_PrintCategories(w, list, [](const QString& key) { return key + QStringLiteral(" "); });
      else if (choice == 2) printed = List_PrintMarked(w, list);
      else printed = List_PrintReferences(w, list);
      if (!printed) return;
    }
    Msg_Box(QStringLiteral("완료"));
    return;
  }
  if (Msg_Box(QStringLiteral("명세서 List를 출력합니다"), vbYesNo + vbQuestion, QStringLiteral("명세서 List 출력")) != vbYes) {
    Msg_Box(QStringLiteral("완료"));
    return;
  }
  if (List_Rows(list) == 0) return;
  const QString month = w.AskComBo(AskIdx_Year) + w.AskComBo(AskIdx_Month);
  if (!List_PrintCategories(w, list, [&month](const QString& key) {
        return key + QStringLiteral("(") + month + QStringLiteral("분   청구 List");
      }))
    return;
  Msg_Box(QStringLiteral("완료"));
}

}  // namespace qel
