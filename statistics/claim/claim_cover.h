// The claim cover sheets (심사청구서) of the claim statistics window: the health-insurance report
// askb066, the medical-aid report chunggu2, the medical-aid claim sheet on the print templates of
// FrmPrintForm, the drawn QR sheet, and the template reset. The figures come from tab 0 (the kind grid
// Sptbl(0) and the differential-fee grid SpCha(0)) or, for the psychiatric sheet, from tab 4.
#pragma once
#include <QImage>
#include <QMap>
#include <QString>
#include <cstdint>
#include <memory>

#include "platform/print/page_document.h"
#include "platform/print/report_engine.h"
#include "platform/ui/spread.h"

namespace qel {

class FrmTbl5;

// The print-template window of the statistics program: the claim and statement sheets as grid models.
// It has no code of its own; the prints fill and print its sheets. The medical-aid claim sheets load
// from c:\qel\ss_tab\Spread5.ss2 and SpPrint060boho.ss2 (the built-in design when a file is missing).
class FrmPrintForm {
 public:
  FrmPrintForm();
  Spread Spread5;             // medical-aid claim sheet, earlier form
  Spread SpPrint060boho;      // medical-aid claim sheet, form 060 "(별지 제9-1호 서식)"
  Spread Spread7;             // psychiatric outpatient statement, earlier form
  Spread SpPrintJungsin060;   // psychiatric outpatient statement, form 060
  Spread Spread8;             // psychiatric inpatient statement, earlier form
  Spread SpPrintJungsinP060;  // psychiatric inpatient statement, form 060
  // The document window's templates, read from their layout files (kSpread1File ...) when the window
  // is made; a missing file leaves the sheet without rows and columns.
  Spread Spread1;             // treatment record (16 columns, 5 template rows)
  Spread Spread3;             // notice of treatment facts
  Spread Spread2_1;           // lab result sheet, one item a row
  Spread Spread2_3;           // the same with reference ranges
  Spread Spread2;             // lab result sheet, two items a row
  Spread Spread2_2;           // the same with reference ranges
  static inline const QString kSpread1File = QStringLiteral("c:\\qel\\ss_tab\\챠트출력.ss2");
  static inline const QString kSpread3File = QStringLiteral("c:\\qel\\ss_tab\\진료사실통보서.ss2");
  static inline const QString kSpread2_1File = QStringLiteral("c:\\qel\\ss_tab\\검사결과지.ss2");
  static inline const QString kSpread2_3File = QStringLiteral("c:\\qel\\ss_tab\\검사결과지(참고치).ss2");
  static inline const QString kSpread2File = QStringLiteral("c:\\qel\\ss_tab\\검사결과지(분할).ss2");
  static inline const QString kSpread2_2File = QStringLiteral("c:\\qel\\ss_tab\\검사결과지(분할참고치).ss2");
};

// The loaded print-template window (made on first use) and its unload.
FrmPrintForm& PrintForm_Load();
void PrintForm_Unload();
bool PrintForm_Loaded();

// The medical-aid claim sheet designs: the form's fixed texts in their cells.
void AidSheet_Design(Spread& sheet, bool form060);

// Empties the cells a print fills on the template of the code (2 Spread5, 5 Spread7, 6
// SpPrintJungsin060, 51 Spread8, 61 SpPrintJungsinP060) and writes back the labels a print marks.
// Loads the template window when it is not loaded. Other codes do nothing.
// (Claim_Template_Clear is the same routine.)
void PrintTemplate_Reset(int16_t code);
void PrintTemplate_Reset(FrmPrintForm& form, int16_t code);

// The report files of the cover sheets (system paths).
inline const QString kInsCoverRpt = QStringLiteral("C:\\Qel\\rpt\\askb066.rpt");
inline const QString kAidCoverRpt = QStringLiteral("C:\\Qel\\RPT\\chunggu2.rpt");

// The window's report controls: CryRep (askb066) and CryRep2 (chunggu2). Every print passes every
// formula of the sheet, empty where it has no value, so nothing of an earlier print stays.
inline ReportEngine Tbl5_CryRep, Tbl5_CryRep2;

// The claim files of the month in the claim-file folder (setting 41): setting 41 + the claim-kind
// folder ("\", "\RE", "\AD", "\DR" for kind 0 to 3) + yymm + division + "." + letter + "*", counted
// when the number of the name's last two characters lies in 1..49 (outpatient) or 51..99.
int Claim_File_Count(int claimKind, const QString& yymm, const QString& division, QChar letter, bool outpatient);

// The institution class of a medical-aid sheet: 1 for an outpatient sheet of an institution whose
// setting 13 begins "00" or "04", else 2.
int AidCover_Level(bool outpatient);

// The formulas of the health-insurance sheet (visit 11 outpatient, 10 inpatient; group 1) and of the
// medical-aid sheet (visit 12 outpatient, 11 inpatient; group 2), read from the window.
QMap<QString, QString> InsCover_Formulas(FrmTbl5& w, int16_t visit, int16_t group);
QMap<QString, QString> AidCover_Formulas(FrmTbl5& w, int16_t visit, int16_t group);

// Prints askb066 (on the printer of setting 463 when one of that name is installed) and chunggu2 (on
// the current printer). The kind does not change the sheet. A printer's refusal is named in a message.
// (Claim_CoverRpt_Health / Claim_CoverRpt_Boho.)
bool InsCover_Report(FrmTbl5& w, int16_t kind, int16_t visit, int16_t group);
bool AidCover_Report(FrmTbl5& w, int16_t kind, int16_t visit, int16_t group);

// The QR text of the drawn sheet: "01" + institution code + the amount as nine digits + the class
// digit + "9" + "0" + "C". Empty with *err (naming the amount) when the amount does not fit nine digits.
QString AidCover_QrText(const QString& institution, int64_t amount, int level, QString* err);
// The drawn medical-aid sheet: five lines and the QR code (kind 21 "보호 외래", else "보호 입원").
// False with *err when the code cannot be made; nothing is drawn then.
bool AidCover_Page(FrmTbl5& w, int16_t kind, int64_t amount, int level, PageDocument* doc, QString* err);
// Prints it on the current printer; a failure shows its message and prints nothing. True when printed.
// (Claim_QrSheet_Boho.)
bool AidCover_Draw(FrmTbl5& w, int16_t kind, int64_t amount, int level);

// The medical-aid claim sheet filled for one kind (21 outpatient, 22 inpatient) from the kind grid
// row: Spread5, or SpPrint060boho when form060. False with *err when a figure is longer than its
// cells (the sheet is then not to be printed). *qrAmount gets the support amount, *level the class.
bool Claim_Cover_Fill(FrmTbl5& w, FrmPrintForm& form, int16_t kind, bool form060, int64_t* qrAmount, int* level,
                      QString* err);

// The five figures of a medical-aid claim sheet (statement count and four amounts, whole won).
struct AidSheetFigures {
  int64_t count = 0, total = 0, copay = 0, disabled = 0, claim = 0;
};
// The cells of the medical-aid claim sheet (Spread5, or SpPrint060boho when form060) common to the tab-0
// cover print and the psychiatric claim sheet: the institution, the claim month, the level and foundation
// marks, the figures one digit a cell, the claim date and the claimant. False with *err (naming the
// figure) when a figure is longer than its cells; nothing is written then.
bool AidSheet_Fill(FrmTbl5& w, Spread& sheet, bool outpatient, bool form060, const AidSheetFigures& figures,
                   QString* err);

// The psychiatric claim's figures from tab 4: statement count, total cost, co-payment, disabled-person
// expense and claim amount.
struct PsyAidFigures {
  int64_t count = 0, total = 0, copay = 0, disabled = 0, claim = 0;
};
PsyAidFigures PsyAid_Figures(const Spread& sptbl4, bool inpatient);
// chunggu2 with the tab-4 figures, then the drawn sheet. True when the report printed.
bool PsyAidCover_Report(FrmTbl5& w);

// The cover-sheet print of tab 0 ("01.청구서" with 공  단 and / or 보  호 ticked). (Claim_Cover_Print.)
void ClaimCover_Print(FrmTbl5& w);

}  // namespace qel
