// What a DRG program loads at start before its main window waits: the seven lines of qel_rer3.ini,
// the settings read by the program itself (FrmDRG.ReadSetup) and the values derived from them.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// The lines of qel_rer3.ini in the program's folder; the defaults when the file is missing.
inline QString DrgIni_Folder, DrgIni_Program, DrgIni_InFile, DrgIni_OutFile, DrgIni_FeeDb, DrgIni_SortOrder;
inline int16_t DrgIni_UseCopy = 0;
// 2 when the fee schedule has the dated-class column "BR75", else 1.
inline int16_t Medi_DatedBr = 1;
// Cash receipts are issued: setting 474 holds a date that is not after today.
inline bool CashReceipt_On = false;

// Reads "<program folder>\qel_rer3.ini" line by line into the DrgIni_* values (line 7 as a number);
// a missing file gives every default, a short file leaves the missing lines empty (0).
void DrgIni_Read();

// The settings of "c:\qel\setup.mdb" (codes 1 to 700, trimmed and upper-cased; codes without a row
// keep their value), Medi_DatedBr, the fixed settings 409, 442, 485 and 558, Approval_No and
// Hosp_Kind. False when the settings database cannot be read; the caller tells it.
bool Drg_ReadSetup();
// The fee database of setting 23 can be opened (read-only).
bool Drg_FeeDbOpens();
// The start-up's word when a database it needs cannot be opened: the file named, the program ends.
QString Drg_NoDatabaseText(const QString& path);
// CashReceipt_On from setting 474 and today.
void Drg_CashReceiptSet();

// The start-up values of a DRG program in their order: qel_rer3.ini, the settings, CashReceipt_On.
// False when the settings or the fee database could not be read.
bool Drg_Startup();

}  // namespace qel
