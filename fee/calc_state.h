// The globals a fee calculation reads and leaves behind: the visit or statement being priced, the
// claim program's switches, the visit-level flags of the loaded visit and the results of the
// point-based calculation. The callers set the inputs before a run; the engine writes the results.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace qel {

// --- the visit or statement being priced (set by the visit loader and the claim-row openers) ----

// Age at the visit date as years.months ("7.11"); "계산불능" when it cannot be worked out.
inline QString Visit_AgeText;
// Chart number of the visit; room of its list row (0 none); the visit's day note (order grid row 1,
// column 2).
inline QString Visit_Code;
inline int16_t Visit_Gb5 = 0;
inline QString Visit_DefDay;
// First and last day of the statement or bill, yyyymmdd; admission and discharge of the inpatient
// episode.
inline QString Stmt_StartDate, Stmt_EndDate;
inline QString IpInf_Inil, IpInf_Outil;
// Stay days already numbered by earlier calculations of the same statement or bill.
inline int16_t Room_DaysDone = 0;

// --- switches of the calling program -------------------------------------------------------------

// On in the chart and reception programs (their main windows turn it on), off in the claim programs.
inline bool Calc_HostWin = false;
// Claim type of the claim run: 0 general, 1 supplementary, 2 additional, 3 omitted; 0 in the chart.
inline int16_t Ask_ClaimType = 0;
// The claim program's switches; never set in the chart program. Calc_NoTotals leaves out the
// consultation and visit-level fees; Calc_ClaimFilter prices only the categories that
// Claim_CatSwitch allows; Calc_ZeroLines writes a zero line for a line without one of its own;
// DrugMgmt_Stop stops before the drug-management fee.
inline bool Calc_NoTotals = false, Calc_ClaimFilter = false, Calc_ZeroLines = false, DrugMgmt_Stop = false;
// Claim_CatSwitch[category 0..29][side]: side 0 drugs and materials, side 1 acts; 1 = selected.
inline std::array<std::array<int16_t, 2>, 30> Claim_CatSwitch{};
// The additional claim's options 0 "수기료 포함", 1 "진찰료 제외", 2 "의약품관리료 제외" (0 or 1).
inline std::array<int16_t, 3> Append_Opts{};
// Night-consultation time of the statement, the text of the night-surcharge detail rows.
inline QString Rx_Night;

// True when the category of a line passes the claim program's selection (always when the filter is
// off). A category or side outside the table never passes while the filter is on.
bool Claim_Passes(int category, int side);

// --- visit-level flags of the loaded visit (reset by Visit_Prepare) -----------------------------

// 9 when the visit holds a surgery line, else 0.
inline int16_t Calc_Surgery = 0;
// 1 when the visit holds a counted physiotherapy line, else 0.
inline int16_t Calc_Physio = 0;
// Number of the prescribing doctor chosen by an order line; 0 none.
inline int16_t Rx_DoctorNo = 0;
// Lines of the last Visit_Prepare that found no slot of entry 2 or 3 (0: every line was placed).
inline int16_t Visit_LinesLeft = 0;

// --- results of the point-based calculation -------------------------------------------------------

inline bool Calc_DrugLine = false;  // a drug line of payment kind 3 without a mark was met
inline bool Calc_Sterile = false;   // the sterilization line was found
inline float Tn2_GenTotal = 0, Tn2_InsTotal = 0;
inline int16_t Calc_MaxDays = 1, Calc_MaxRxDays = 1;
inline float Calc_MedDays = 0;
inline float Drug1_MaxDays = 0, Inj1_MaxDays = 0;
inline float Consult_AA222Cnt = 0;

// --- shared readings -----------------------------------------------------------------------------

// The patient's age for this calculation as a number (years.months; a text that is not a number
// counts as 0). Special case 3 (행려) adds 30 years so that no child add-on applies; the add-on is
// local to the calculation and Visit_AgeText is never changed.
double Calc_Age(int16_t specialCase);

// The special-order marker character of setting 409 ("*" when the setting is blank).
QString Order_MarkChar();
// True when the trimmed code ends with "+" or "-" (non-covered), or also with the marker of
// setting 409 when withMarker.
bool Code_HasMark(const QString& trimmedCode, bool withMarker);

// True for hospitals: setting 13 ("병원구분") begins with 3 or 6 as a number.
bool Clinic_IsHospital();

// A date as yyyymmdd: a 10-character yyyy-mm-dd loses its dashes; any other text is only trimmed.
QString Date_Plain(const QString& date);

}  // namespace qel
