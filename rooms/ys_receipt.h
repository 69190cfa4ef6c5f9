// The inpatient receipt of the ward (Frmys) as a model: the current-form grid Spyswe filled from the
// stay's fee grids, its reset and totals, and the receipts of kind "2^" in the receipts database
// listed, reloaded and deleted.
#pragma once
#include <QDate>
#include <QString>
#include <cstdint>
#include <vector>

#include "rooms/ipinf_charges.h"

namespace qel {

class Database;
class Spread;
struct DbError;

// What the receipt takes from the ward window at load.
struct YsBill {
  QString chartNo, name;
  QString kind;       // the insurance-kind caption (SSPanel7), e.g. "1.보험입원"
  QString startText;  // IpStartDay's text
  QString billText;   // CurDay's text
  QString hosil;      // iphosil
  QString paid;       // HapSpread row 1, column 3
  int ipte = 0;       // 1: discharge
  // The stay: its admission column (SSPanel8; 0 none), what its payments held when the bill was
  // read, and whether it is group-priced (DRG) with the DRG bill's share (-1: no DRG bill stored yet).
  int column = 0;
  int64_t paidRead = -1;
  bool groupPriced = false;
  int64_t drgShare = -1;
  // The fee grids of the stay: one per claim row of the last calculation (the receipt bills them all).
  std::vector<IpStatement> grids;
};

// Size and fixed texts of the current-form receipt (49 rows, 8 columns).
void Ys_Design(Spread& g);
// "yyyymmdd-nnn" of a date and serial.
QString Ys_ReceiptNo(const QDate& date, int32_t serial);
// Displayys on a fresh template: header, labels, the amounts of every fee grid, the general
// patients' raise of setting 326, the amount already paid and the totals. serial: today's number.
void Ys_Display(Spread& g, const YsBill& bill, int32_t serial);
// The amounts of one fee grid added into the receipt (a general patient's all into column 6).
void Ys_AddFeeGrid(Spread& g, const IpStatement& fee, bool general);
// The patient total (13, 8) of the bill of these fee grids for an insurance-kind caption: what the
// receipt asks before anything paid, the ward's account of the stay.
int64_t Ys_PatientTotal(const std::vector<IpStatement>& grids, const QString& kind);
// Clearys on this grid: everything of a receipt emptied, the fixed cells and INI lines refilled.
void Ys_Clear(Spread& g, int ipte);
// The totals of the grid (the desk's receipt totals with the setting-406 rounding).
void Ys_Totals(Spread& g);
// The payment block alone: (19, 8) and (20, 8) from (13, 8), (15, 8), (17, 8) and (18, 8).
void Payys_Calc(Spread& g);

// Why the receipt in the grid may not be stored: a bill without charges (no care total and no
// patient total: nothing was calculated) or with negative charges (a care or patient total below 0).
// Empty when it may be stored; deposits above the charges are a refund, stored after Ys_RefundQuestion.
QString Ys_BillRefusal(const Spread& g);
// The refund of the bill: the amount to receive (20, 8) below 0 as a positive amount, else 0.
int64_t Ys_Refund(const Spread& g);
// The question before a refund is stored, naming what was paid, the patient total and the refund.
QString Ys_RefundQuestion(const Spread& g);
// The free-use line "환불금액: n원" in the first empty of rows 25 to 33 (the stored ones), an earlier
// such line replaced; none when nothing is refunded.
void Ys_RefundNote(Spread& g);

// Why the ward bills no new receipt of a group-priced stay: the DRG bill settles it (its share, what
// the stay has paid and the balance named when the DRG bill is stored).
// A new bill of a group-priced stay is refused once its DRG bill is stored, and before that when it is
// a refund.
bool Ys_GroupPricedRefused(const YsBill& bill, const Spread& g);
QString Ys_GroupPricedText(const YsBill& bill);

// The list Spyslist: 영수증번호, 챠트번호, 환자성명, 신서식=1, 현금.
void Ys_ListDesign(Spread& list);
// Fills the list with the receipts of the chart number (personal) or of the dates, outpatient ("1^")
// and DRG ("3^") receipts left out. False with *err when the receipts file cannot be read.
bool Ys_ListFill(Spread& list, bool personal, const QString& chartNo, const QDate& from, const QDate& to,
                 DbError* err);
// The receipt of kind "2^" stored for the grid's bill (the same chart number, period and amounts of
// charges and payment), the latest first: true with its date and serial, the grid then showing that
// receipt as stored (reset by ipte first). db is the receipt file, inside the writing transaction.
bool Ys_FindStored(Database& db, Spread& g, int ipte, QDate* date, int32_t* serial);
// Loadys_New: the current-form receipt of date and serial into the grid (the caller resets it
// first). False when there is no such receipt of kind "2^" (the grid is then unchanged).
bool Ys_LoadNew(Spread& g, const QDate& date, int32_t serial, DbError* err = nullptr);

}  // namespace qel
