// frmPrintform: the print host that is never shown. It holds the work sheets of the receipts and
// statements as grid models, fresh from their designs on every load, and offers the print
// operations as its members. A caller makes one, calls one member and drops it.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "core/receipt_serial.h"
#include "platform/print/page_document.h"
#include "platform/print/report_engine.h"
#include "platform/ui/spread.h"

namespace qel {

class FeeWindow;
class InvoiceChart;
class InvoiceDesk;
struct StatementChart;

// The templates of the outpatient invoice (c:\qel\ss_tab).
QString Invoice_TemplatePath();          // 외래진료비계산서.ss2
QString Invoice_SupplierTemplatePath();  // 외래진료비계산서(공급자용).ss2
// The template the invoice loads: the supplier's when the supplier copy is asked for (or the file
// named by Printer.ini [외래진료비계산서] ssTab when use = 1 and it exists); *custom when that one.
QString Invoice_ChooseTemplate(bool supplier, bool* custom);

// The visit-kind text of sheet 9:6 by class code ("" outside 0 to 17), the night / holiday mark of
// 7:7 by consultation kind, the item labels' defaults of rows 11 to 32.
QString Invoice_KindText(int code);
QString Invoice_NightMark(int kind);
QString Invoice_DefaultLabel(int row);
// The refund line the invoice writes into its free-use lines (column 7, rows 25 to 35): "환불금액: N원";
// "" when the sheet holds none.
QString Invoice_RefundLine(Spread& s);
// The older receipt sheet as designed: the recipient's copy in columns 2 to 10, the supplier's in
// 13 to 21.
void OldReceipt_Design(Spread& sheet);
// The statements' footer "/c/p": the page number, centred at the foot of the current page.
void Stmt_PageNumber(PageDocument& doc, int page);

class frmPrintform {
 public:
  // chart and desk: the windows the outpatient invoice reads (may be null for the other prints).
  explicit frmPrintform(InvoiceChart* chart = nullptr, InvoiceDesk* desk = nullptr);
  ~frmPrintform();
  frmPrintform(const frmPrintform&) = delete;
  frmPrintform& operator=(const frmPrintform&) = delete;

  // The window's place (twips), centred on a screen of the given size, moved by dual.ini's offset.
  void Form_Load(int screenWidth = 15360, int screenHeight = 11520);
  int Left = 0, Top = 0;
  static constexpr int Width = 12000, Height = 9000;

  // --- work sheets ----------------------------------------------------------------------------
  Spread vaSpread1;  // opinion letter
  Spread vaSpread2;  // outpatient receipt sheet; the invoice loads its templates into it
  Spread vaSpread3;  // itemised fee statement
  Spread vaSpread4;  // daily treatment list
  Spread SpPs;       // prescription lines of the open statement
  Spread vaSpread5;  // receipt on form paper
  Spread spTmp2;     // scratch
  Spread Sp_SanHead;
  Spread Sp_SanSlip;

  // --- the receipt number -------------------------------------------------------------------------
  // Every numbered receipt form of the host prints one stored number. The settlement hands the
  // receipt of its prints here (serial 0 while none is stored), so that all its forms share the one
  // number the first of them stored; a host given none keeps its own.
  void Receipt_Share(StoredReceipt* receipt) { receipt_ = receipt ? receipt : &ownReceipt_; }
  const StoredReceipt& Receipt() const { return *receipt_; }
  // Makes sure a number is held: when none is and no store was refused yet, stores the receipt
  // header of the open visit (the older form's cells) under the date's next serial, taken inside that
  // write. False after the one Korean message when nothing could be stored: the form then prints
  // without a number (a failed store leaves the paper unrecorded, never numbered).
  bool Receipt_Take(const QDate& date);

  // --- the outpatient invoice and receipt -------------------------------------------------------
  // Fills vaSpread2 from the chart and the settlement and prints it, numbered with the held receipt
  // (Receipt_Take): as POS text on the port when it is not blank, else on the receipt printer (the
  // supplier copy too when PriceCheck2 is ticked). A missing template stops with a message naming
  // it; nothing is printed or stored then.
  void PrintSpread2_New(QString& port);
  // The sheet's totals, payer split and settlement amounts (called by PrintSpread2_New).
  void PrintSpread2_New_soge(Spread& sheet);
  // Only the fill of PrintSpread2_New (template, header, amounts, totals, formatting; the receipt
  // number only when one is held, blank otherwise): false when the template is missing (the message
  // shown). For the printers and their tests.
  bool Invoice_Fill(bool supplier);

  // The POS text receipt of the filled sheet on the port (the SRP-770 page when setting 470 names
  // that printer); a port that cannot be written is told.
  void PosPrint_Weys(Spread& sheet, QString& port);
  // The receipt as one SRP-770 label page; nothing is sent when the printer is not installed or the
  // page did not fit the command buffer.
  void PosPrint_Weys_SRP770(Spread& sheet);

  // --- the older receipt forms ----------------------------------------------------------------
  // Plain paper on vaSpread2 (the newer invoice unless the chart's older-receipt flag is "YES"),
  // form paper on vaSpread5 (after the emptied dot-printer prescription when no drug is prescribed).
  // Each prints the held number, or takes one and stores its header before it prints; a failed
  // store prints nothing.
  void PrintSpread2();
  void PrintSpread5();
  // Header cells and amounts of the older receipt from the chart's fee grid and HangSum.
  void OldReceipt_Fill(Spread& sheet);
  // Stores the header of the receipt sheet under the date with the next serial and writes its number
  // (yyyymmdd-n) into (6, 4): the serial, or 0 after a Korean message naming the receipts file
  // (nothing stored, (6, 4) left empty).
  int32_t Write_weys(const QDate& date, Spread& sheet);
  // (6, 4) of an older receipt sheet: the held number, else the one Write_weys stores for it (then
  // held); empty when the store was refused (told once), and the sheet prints without a number.
  bool OldReceipt_Number(const QDate& date, Spread& sheet);

  // --- the claim tab's statements ---------------------------------------------------------------
  // The outside prescriptions' drug lines of the open claim row into SpPs (outpatient classes 0 to
  // 5; the others through Read_PsSlip_ip). visitClass: frmchart.ChtComBo(0)'s list index. False
  // with *err when a copy or open failed: nothing may print from the half-filled grid.
  bool Read_PsSlip(FeeWindow& win, int16_t visitClass, QString* err);
  bool Read_PsSlip_ip(FeeWindow& win, int16_t visitClass, QString* err);

  // The itemised fee statement of the open claim row on vaSpread3 (template 진료비명세서.ss2) and its
  // print on the default printer. chart: what the statement reads of the chart beyond win. False
  // (with a Korean message) when nothing was printed: a missing template, a failed line reader, a
  // printer that refused the job.
  bool PRINTASKPAPER(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind);
  // Only the fill from the fee grid, the chart and SpPs as they stand (no reader, no episode
  // search; jinkulga: the episode's treatment result). False when the template is missing. The
  // number of printed pages in *pages.
  bool AskPaper_Fill(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind,
                     int16_t jinkulga, int* pages, bool blankWithoutTemplate = false);
  // The episode search and the line reader of a statement; false after a Korean message when the
  // reader failed. *jinkulga: the episode's treatment result.
  bool AskPaper_Prepare(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t* jinkulga);
  // The filled vaSpread3 as the print's page document (rows 1 to 17 + 46 x pages).
  PageDocument AskPaper_Document(int pages) const;

  // The industrial-accident statement on Sp_SanHead and its detail sheet on Sp_SanSlip (templates
  // 산재진료비내역서.ss2 and 산재내역설명.ss2), printed as the statement page and the detail pages.
  bool PRINTASKPAPER_Sanje(FeeWindow& win, const StatementChart& chart, const QString& number);
  // Resets both grids from their templates; false after a message when one is missing (the
  // report print takes blank grids of the templates' size instead).
  bool Sp_San_Clear(bool blankWithoutTemplate = false);
  // Only the fill of both grids from the fee grid, the chart and SpPs as they stand; the row of
  // the last detail line in *lastRow (4 when none).
  bool Sanje_Fill(FeeWindow& win, const StatementChart& chart, int* lastRow);
  // The statement page and the detail pages (one document each; no detail page without lines).
  PageDocument Sanje_HeadDocument() const;
  std::vector<PageDocument> Sanje_SlipDocuments(int lastRow) const;

  // The report control: the report prints of the statements run through it.
  ReportEngine CryRep;
  // The itemised statement through c:\qel\rpt\myung.rpt, formulas a1 to a238, one run a page; the
  // accident statement through myung1.rpt and myung2.rpt. False after a Korean message when the
  // reader, the report or the printer failed (the caller's range stops there).
  bool PRINTASKPAPER_RPT(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind);
  bool PRINTASKPAPER_Sanje_RPT(FeeWindow& win, const StatementChart& chart, const QString& number);
  // Their prints after the line reader, from SpPs as it stands.
  bool AskPaper_Report(FeeWindow& win, const StatementChart& chart, const QString& number, int16_t kind,
                       int16_t jinkulga);
  bool Sanje_Report(FeeWindow& win, const StatementChart& chart);

 private:
  InvoiceChart* chart_;
  InvoiceDesk* desk_;
  StoredReceipt ownReceipt_;
  StoredReceipt* receipt_ = &ownReceipt_;
};

}  // namespace qel
