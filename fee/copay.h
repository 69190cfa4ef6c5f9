// Co-payment by insurance kind: what the patient pays, the fund share, the insurer share, the cap
// excess and the rare-disease support, for a claim statement (many visit days) and for the one visit
// open in the chart. The two differ on purpose in places (the statement reads YulYek, the visit works
// it out; the visit caps the support amount; only the statement forms the cap excess) and share the
// helpers below.
//
// Amounts are won as reals; rates are read at the date from the ZX items (a missing item reads 0).
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

#include "platform/db/database.h"

namespace qel {

// Working values of one co-payment step. The caller fills what its path reads.
struct CopayIn {
  QString date;            // yyyymmdd (statement date or visit date)
  int gb1 = 0, gb2 = 0, gb3 = 0, gb6 = 0;
  double T = 0;            // total after the surcharge, truncated to tens
  double CT = 0, MR = 0;   // categories 33 and 34 with their surcharge
  double K35 = 0;          // category 35
  double G = 0;            // HangAmt1(14) + HangAmt1(15)
  double D23 = 0;          // rows 2 and 3, column 4 (consultation items)
  int P = 0;               // visit days
  int N = 0, N0 = 0;       // prescription days after and before the raise (statement)
  int rxDayAdd = 0;        // Ask_RxDayAdd (statement)
  double age = 0;          // years with fraction
  int yulYek = 0;          // statement: 1 percentage co-payment, else fixed amount
  bool newborn = false;    // at most 26 days old at the date
  bool gongje = false;     // chkGongje ticked
  bool hStatement = false; // main diagnosis row holds "H" (statement)
  bool psychDiag = false;  // main diagnosis psychiatric (Dis_IsPsych)
  bool approvalM = false;  // statement: an approval "M..." on one of its dates
  bool claimForm = false;  // statement: the form is the claim form frmAskInf
  QString jumin;           // registration number (newborn without own number)
  double mealExtra = 0, mealBasic = 0;
  // Visit only.
  bool issued = false;     // category 16 has a count or an amount
  bool drugLine = false;   // Calc_DrugLine
  bool sterile = false;    // Calc_Sterile
  QString sbrdnType;       // Visit_SbrdnType
  double tn2Ins = 0;       // Tn2_InsTotal
  // Statement: the cap excess of an outpatient within the claim run (key of the claim-list row)
  // and of an inpatient (IpCap_Excess); unset reads 0.
  QString capKey1, capKey2;
  std::function<double(double)> ipCapExcess;
};

struct CopayOut {
  double T = 0;          // total (inpatient meals may add to it)
  double C = 0, F = 0, I = 0, E = 0, R = 0;
  double X = 0;          // visit: co-payment reported when separately priced lines exist
  bool hasX = false;
  QString specialCode;   // "F004" / "F005" for insurance inpatient children
  bool drugRuleMarker = false;  // append the "TJ" "00" "F003" marker line
  int mt020Days = 0;
  bool hasMt020 = false;
  bool deskRound = false;       // visit: Copay_DeskRound
};

// Shared helpers.
double Copay_Cut(double amount, int unit);  // integer part of amount / unit, times unit
bool Copay_Hospital();                      // setting 13 number 3 or 6
bool Copay_FirstLevel();                    // setting 13 number 4 or 0
int Copay_InstKind();                       // setting 13 number
bool Copay_RareByKinds(const QString& date, int gb3, int gb6);  // Copay_IsRareRate / Cht_IsRareRate
bool Copay_Severe(const QString& date, int gb3);                // gb3 25 or 26 with ZX2 46 > 0
double Copay_RareSplit(const CopayIn& in);                      // (CT+MR) ZX43 + (T-CT-MR) ZX46
double Copay_MealShare(const QString& date, double mealExtra, double mealBasic);
bool Copay_NewbornNoNumber(const QString& jumin);
int Copay_EpisodeKind(int gb1);             // bun of ipinf for gb1

// Running co-payment of the claim run (cleared by the calculation reset).
inline QString Cap_PrevKey1 = QStringLiteral("0"), Cap_PrevKey2 = QStringLiteral("0");
inline double Cap_Running = 0;
void Cap_Reset();
double Cap_RunExcess(const QString& key1, const QString& key2, double C);

// The statement's co-payment, for the statement totals.
CopayOut Copay_Statement(const CopayIn& in);
// The open visit's co-payment: total, co-payment by class and the adjustments before the totals block.
// The caller gives A1, A2 and the surcharge; T is formed here.
CopayOut Copay_Visit(const CopayIn& in, double A1, double A2, double S, double psychFixed);
// The surcharge rate of the open visit by class.
double Copay_VisitSurcharge(const CopayIn& in);
// The statement's surcharge rate, for the statement totals.
double Copay_StmtSurcharge(int gb1, int gb3, const QString& date);

// Whether the patient holds a medical-aid approval whose TJCode begins "M" on one of the dates
// (M3Approval.mdb of the data folder); each date is bound. False with err filled on failure.
bool Copay_ApprovalM(const QString& chartNo, const QStringList& dates, bool* found, DbError* err = nullptr);
// Stmt_DateList ("'d1','d2'" as the claim-row opener keeps it) split into its dates.
QStringList Stmt_DateListDates(const QString& list);
// IpCap_Excess: the part of an inpatient co-payment above the yearly cap of 2,000,000 won.
bool IpCap_Excess(const QString& chartNo, int gb1, double C, double* excess, DbError* err = nullptr);
// IpInf_SaveTotals: the episode's totals into ipinf, one transaction; nothing for a statement without
// an admission date (IpInf_Inil blank). False (rolled back) on failure.
bool IpInf_SaveTotals(const QString& chartNo, int gb1, double T, double C, double I, double E,
                      DbError* err = nullptr);

}  // namespace qel
