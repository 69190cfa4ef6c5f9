// Pieces shared by the class rules and the visit-level fees of the point-based calculation; not a
// public interface (fee/point_rules.h is).
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"
#include "fee/fee_small.h"

namespace qel {

class FeeWindow;
struct PointRun;

namespace point_rules {

// The visit date against a date setting's value (yyyymmdd or yyyy-mm-dd): true when the value is
// blank or the visit is before it.
bool Before_Setting(const PointRun& run, const QString& setting);
// Counts a quantity under the line's class.
void Add_Count(const PointRun& run, float q);
// The claim program's filter for a line of switch sw: side 0 when it has a material amount, side 1
// when it has an act amount (side 0 when it has neither); side >= 0 tests that side only. Sets and
// returns run.pass.
bool Filter(PointRun& run, int sw, int side = -1);
// Raises a count of HangCnt to at least v (rounded as every count is).
void Raise_Count(int index, float v);
// 항 and 목 of a fee; industrial-accident classes 14 and 15 take their own pair unless a category
// force is on.
void Set_HangMok(const PointRun& run, const char* hang, const char* mok, const char* sanHang, const char* sanMok);
// A special row "TJ" 목 "01" with the claim and own code and the text; the codes before it come back.
void Night_Row(FeeWindow& win, const PointRun& run, const QString& code, const QString& text);
// A visit-level fee line (payment kind 1, empty own code, the last order line's usage code) and the
// amount it shows.
Currency Fee_Line(FeeWindow& win, const PointRun& run, int32_t priceKind, const QString& code, const QString& name,
                  Currency unit, float count = 1, float days = 1, bool withUsage = true);
// The claim code padded on the right with "0" to eight characters, then character pos (1-based)
// set to c.
void Code_Set(QString& code, int pos, QChar c);
QString Code_Pad8(const QString& code);

// A visit-level fee of switch sw on side `side` passes the claim program's filter; refused, the count
// HangCnt[count] (when count >= 0) becomes 0.
bool Fee_Passes(int sw, int side, int count = -1);
// Calc_MaxRxDays raised to the outside-prescription internal days (and external days under setting
// 380).
void Rx_RaiseMaxDays(const PointRun& run);
// The outside-prescription fee by days of supply (항 "03", 목 "03"; 항 "15" for insurance class
// ownHangClass unless Hang_Force2).
void Rx_Fee(FeeWindow& win, PointRun& run, int16_t ownHangClass);
// The drip technique fees by fluid volume class (항 "04", 목 "03"), added to HangAmt2[19]; with
// writeLines false the amounts only (their lines were written with the fluid lines).
void Drip_Fees(FeeWindow& win, PointRun& run, bool writeLines);

// The rules of the act classes 23 to 65, of general items (classes 0 and 1) and of payment kind 2.
void Act_Rule(FeeWindow& win, PointRun& run);
void General_Rule(PointRun& run);
void PayKind2_Rule(PointRun& run);

}  // namespace point_rules

// The name of fluid class n (1 under 100 ml, 2 100 to 500 ml, 3 501 to 1000 ml).
QString Fluid_Name(int n);
// The drip technique fee of fluid class n: unit amount, "KK05" code and name, with the add-on under
// age 8.
void Fluid_TechFee(int n, float age, const QString& ymd, float factor, Currency& unit, QString& code, QString& name);

}  // namespace qel
