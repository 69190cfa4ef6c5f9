// Totals of a claim statement or an inpatient bill (AskSumPrice_Hap) and of the visit open in the
// chart (ChtSumPrice_Hap): item rows of the fee grid, the total with the surcharge, the co-payment of
// fee/copay and the totals block. The settlement window reads the Sum_* globals.
#pragma once
#include <QPointer>
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

#include "core/currency.h"
#include "platform/db/database.h"

namespace qel {

class FeeWindow;

// Totals of the last calculation. The settlement's names for them: Sum_Tot is its total
// (총진료비), Sum_Bonin the patient's share, Sum_Chung the insurer's claim, Sum_Bi the non-covered.
inline double Sum_Tot = 0, Sum_Bonin = 0, Sum_Chung = 0, Sum_Bi = 0;
inline Currency Sum_RareSupport;
inline bool Copay_DeskRound = false;
inline double Sum_Cat33 = 0, Sum_Cat34 = 0;
// Amount of the injection lines with a material price that the industrial-accident item table files
// under materials ("0303") in the last statement totals; the accident statement moves it from drugs.
inline Currency Drug_MaterialAmt;
// Statement results and inputs kept by the claim-row opener.
inline int32_t Ask_Mt020Days = 0;
inline std::array<int32_t, 32> Ask_DayFlag{};
inline int16_t Ask_RxDayAdd = 0;
inline QString Stmt_DateList;        // the statement's visit dates, quoted, comma separated
inline int32_t Ask_Row = 0;          // claim-list row being computed (the calling window's ClaimList())
inline bool Hira_BelowCopay = false; // hira.ini "본인부담금이하청구"
// The eligibility burden type of the open visit: the day's answer for a medical-aid type 1 visit
// of 2007-07-01 or later ("NULL" when none), empty for any other visit. Set by the visit loader.
inline QString Visit_SbrdnType = QStringLiteral("NULL");
// The insurer services install the reader of the day's eligibility answer (date yyyymmdd, resident
// number); until they do, no answer is found.
inline std::function<QString(const QString& ymd, const QString& residentNo)> M2_SbrdnType_Hook;
// The day's burden type, upper-cased; "NULL" when there is none (or no reader).
QString M2_SbrdnType_Read(const QString& ymd, const QString& residentNo);
// Visit_SbrdnType for a visit of class gb1 on date (yyyymmdd).
QString Visit_SbrdnFor(const QString& ymd, int gb1, const QString& residentNo);

class Spread;
// The settlement window's grid InPriceSpread while that window exists; a calculation empties its
// texts (column 2 on) so that no total of the previous visit stays shown.
inline QPointer<Spread> Settle_InPriceSpread;

// The visit's claim amounts of the last calculation, stored on its first order page.
struct VisitClaimAmounts {
  double Tot = 0, so1 = 0, so2 = 0, Ga = 0, PGa = 0, bu = 0, Cho = 0, Jang = 0, Dae = 0, Catolic = 0, Jiwon = 0;
  int YulYek = 0;
};
inline VisitClaimAmounts Visit_Claim;

// The statement totals. date empty: Stmt_FirstDate, written back. False with err when a database
// step failed: the approval lookup or the inpatient cap (nothing written to the totals block), or
// the inpatient totals into ipinf (everything else written).
bool AskSumPrice_Hap(FeeWindow& form, QString& date, int16_t days, int16_t gb1, const QString& chartNo,
                     DbError* err = nullptr);

// The open visit's totals (reads the chart window's boxes through the form).
void ChtSumPrice_Hap(FeeWindow& form, const QString& date, int gb1, int gb2, int gb3, int gb6);
// Clears the grids, tables and amounts before a calculation.
void Calc_Reset(FeeWindow& form);
// The inpatient episode of the chart's grid that covers the visit date.
void IpInf_FindInGrid(FeeWindow& form, const QString& visitDate);
// Tables A to D: the target row of a fee line; newCode (table A only) the line's new item code.
int StmtRow_ForLine(const QString& hang, const QString& mok, int flag, int kind, int gb1, bool force1,
                    bool force2, int prevRow, QString* newCode);

}  // namespace qel
