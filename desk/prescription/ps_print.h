// The outside prescription's print: Ps_Print decides device, paper and copies and composes the 2-D
// barcode; the A4 preprinted and compact blank-A4 forms are filled here, the receipt-printer text
// and the dot-printer form beside it (ps_print_text.cpp, ps_print_dot.cpp). Everything is read from
// the settlement window's prescription panel, handed over as PsPrintPanel.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "platform/print/page_document.h"

namespace qel {

class Spread;

// What the print reads of the settlement window (frmPrice), the chart and the prescription save.
// The settlement window fills it (its prescription panel, GetBoninFF, the templates) and passes it.
struct PsPrintPanel {
  Spread* SpCb[3] = {nullptr, nullptr, nullptr};  // medicine list, remark lists 1 and 2
  QString MaskCb[3];        // issue date yyyymmdd, issue sequence, validity days
  int ComboCb = 0;          // copies (list index)
  int ComboCbPrint = 0;     // print method (list index)
  bool CheckCb = false;     // "질병기호"
  QString psnm, psid, discode1, discode2, psgongsang;
  int ins = 0;              // insurance kind 1 to 6
  Spread* InPriceSpread = nullptr;
  bool boninFlag = false;   // frmPrice.GetBoninFF: the co-payment flag ...
  QString referralCode;     // ... and the referral co-payment code ("B005", "B006" or "")
  Spread* SpFormA4 = nullptr;
  Spread* SpCbPrint = nullptr;
  Spread* SpFormDot = nullptr;
  int visitKind = 0;        // frmchart.ChtComBo(0) list index
  int specialCase = 0;      // frmchart.ChtComBo(2) list index
  Spread* ChtSp2 = nullptr; // the chart's diagnosis grid
  QString Ps_DrName, Ps_DrLicence;
  QString Pat_Insurer, Pat_InsurerName, Pat_CardNo, Pat_InsuredName;
  int Pat_Relation = 0;
  QStringList* Ps_NoteLines = nullptr;  // consumed by the first copy that prints them
};

class frmPrice;
// The inputs the settlement window holds today (prescription panel grids and boxes, copies, method,
// disease-code box, amounts, GetBoninFF, visit kind, special case, the note lines); the hidden
// labels, the templates, the diagnosis grid, the doctor and the insurance slot are set by the caller.
void Ps_PanelFrom(frmPrice& window, PsPrintPanel* panel);

// The dose per time of a medicine-list cell as every printed form shows it: two decimals, half up on
// the third, decimals only where the dose has them ("0.33" for a third, "1.5", "3"), as the claim
// writes the same dose; an empty cell stays empty and a text that is no number stays as it is.
QString Ps_DoseText(const QString& cell);

// Line kinds of a medicine-list row, and the counts n, m, l of the print.
enum class PsLine { None, Drug, OutInjection, InInjection };
PsLine Ps_LineKind(Spread& list, int row);
struct PsCounts {
  int16_t n = 0, m = 0, l = 0;
};
PsCounts Ps_Count(Spread& list);

// The barcode text: 36 header fields and medicine rows at their byte widths in code page 949.
class Class_BarCode {
 public:
  Class_BarCode();  // EDB_Defaults
  void Set_EDB_Head(int index, const QString& text);
  QByteArray EDB_Head(int index) const;
  void Set_EDB_Medi(int field, int row, const QString& text);
  QByteArray EDB_Medi(int field, int row) const;
  int MediRows() const { return int(medi_.size()); }
  // Header, rows and "#E" joined.
  QByteArray Text() const;
  // Draws the picture "c:\qel\edbimg.bmp" from the text (nothing written elsewhere); sets
  // BarCodeImage ("" when the library failed).
  void Make_BarCode();
  QString BarCodeImage;

 private:
  std::vector<QByteArray> head_;
  std::vector<std::vector<QByteArray>> medi_;
};

// A text or number cut or padded to a width in code page 949 bytes (a double-byte character that
// would cross the end is dropped and a blank put in).
QByteArray Edb_Field(const QString& text, int width, bool right);

// Fills the barcode of the prescription (header 3 to 32, the medicine rows by groups).
void Ps_BarcodeFill(const PsPrintPanel& p, const PsCounts& c, Class_BarCode& bc);

// The barcode picture's path.
QString Ps_BarcodePath();

// The whole print. False after a Korean message when a port or printer failed (the run ends then).
bool Ps_Print(PsPrintPanel& p);

// Steps of the print, for the print and its tests.
void Ps_TotalDaysRemarks(PsPrintPanel& p);
// One copy on the A4 form (compact: the blank-A4 form); the page documents printed (or, with
// docs, kept there instead of printed). False with *err when the printer failed.
bool Ps_PrintForm(PsPrintPanel& p, const PsCounts& c, int copy, bool compact, QString* err,
                  std::vector<PageDocument>* docs = nullptr);
// The receipt-printer text of a copy: lineFeed the variant of setting 199 "1...".
QByteArray Ps_TextBytes(PsPrintPanel& p, const PsCounts& c, int copy, bool lineFeed);
// Ps_PrintText: the line-feed variant written to the port.
bool Ps_PrintText(PsPrintPanel& p, const QString& port, const PsCounts& c, int copy, QString* err);
// The continuous-paper form on the dot printer.
bool Ps_PrintDot(PsPrintPanel& p, const PsCounts& c, QString* err, std::vector<PageDocument>* docs = nullptr);

class ReportEngine;
// The report file of the blank-A4 prescription (C:\Qel\RPT\chb.rpt) and one copy printed through it,
// page by page (engine: the report control to use, a fresh one when null). False with *err when
// the report or the printer failed; the note lines printed are taken from Ps_NoteLines.
QString Ps_ReportPath();
bool Ps_PrintReport(PsPrintPanel& p, const PsCounts& c, int copy, QString* err, ReportEngine* engine = nullptr);

// Shared by the forms: whether the disease codes print, the ticked rows of a remark list, the
// medical-aid class text of the insurer block, an item allowed by setting 360 and Ps.ini.
bool Ps_DiseaseCodesShown(const PsPrintPanel& p);
bool Ps_Item360(const QString& key);
QString Ps_AidClassText(int visitKind);
// With setting 366 "YES", the insurer block (insurer, card and insured, aid class) added in lines
// under the cell's text; cutName cuts the insurer's name to 16 bytes.
void Ps_InsurerBlock(const PsPrintPanel& p, Spread& f, int row, int col, bool cutName);
QString Ps_SpecialCode(const PsPrintPanel& p);
// The note lines as the remark prints them, in place: a drug-review pair the settlement keeps as two
// lines ("병용금기<" and the first 22 bytes of the memo, then the rest and ">") joined back into one
// remark without the first part's pad blank, trailing blanks dropped, and every remark broken into
// lines of at most width bytes of code page 949 (0: unbroken) between characters, held in its entry
// joined by "\n", its closing ">" never alone on a line. Emptied entries stay empty; a second call
// changes nothing. The form places a remark's lines together or leaves it for the next page.
void Ps_NoteLines_Whole(QStringList& notes, int width);

}  // namespace qel
