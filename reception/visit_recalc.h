// The recalculation of checked visits on the reception's refund tab ("계 산"): what the insurer and
// the patient should have paid under the insurance class and support programme now selected, the
// amount received, the amount now payable and the refund. It reads the databases and writes only
// the grid, the tab's panels and the refund box.
#pragma once
#include <QString>
#include <array>
#include <cstdint>

namespace qel {

class PersonForm;

// The captions of the refund tab's panels HanPanel(0) (received), (1) payable, (2) hidden; the window
// copies them to and from its labels around a run.
struct RefundTab {
  std::array<QString, 3> HanPanel;
};

// One visit as the share rules see it.
struct RecalcVisit {
  QString ymd;       // yyyymmdd
  double total = 0;  // total fee T
  int tn1 = 0;       // consultation kind
  int gb2 = 0;       // department of the visit's list row
  int gb3 = 0;       // visit kind of the list row
  bool listFound = true;  // the visit's list row was read (else gb2 and gb3 count as 0, price set 1)
  bool rx = false;   // the visit issued an outside prescription
};

// The run's values that are the same for every visit.
struct RecalcContext {
  int cls = 0;        // current insurance class
  int programme = 0;  // registration kind (2 rare disease, 3 near poverty; confirmed when asked)
  double age = 0;     // years, months as the fraction
  int instKind = 0;   // first two characters of setting 13
};

// Shares of a visit in whole won.
struct RecalcShares {
  int32_t insurer = 0, share = 0, fund = 0, support = 0;
};

// The consultation fee of a visit by its department's price set and consultation kind (the older
// hospital rule's C).
double Recalc_ConsultFee(const RecalcVisit& v, const RecalcContext& c);
// The insurer share, patient share, disability-fund amount and support amount of a visit.
RecalcShares Recalc_Shares(const RecalcVisit& v, const RecalcContext& c);
// The medical-aid type 1 patient share of a visit on its date (also the return-visit correction's).
int32_t MedAid1_Share(const QString& ymd, bool rx, int instKind);

// The amount payable rounded by the desk rounding mode (first two characters of setting 144).
int64_t Desk_Round(int mode, int64_t amount);

// The number of prescription lines of the chart number on the date (yyyymmdd) in the month's
// prescription database (setting 350 + yymm); 0 when the setting, the file or the table is missing.
int32_t PsSlip_Count(const QString& chartNo, const QString& ymd);

// "계 산" (Command3 Click): recalculates the checked rows of PersonSpread(4), writes columns 18,
// 19, 20 and 23 of each, columns 6 and 7 of Today_Row, the panels and PersonMask(5), and puts the
// focus into the refund box. Ends after its message on a refused check, class or insurance row.
void Visit_Recalc(PersonForm& form, RefundTab& tab);

}  // namespace qel
