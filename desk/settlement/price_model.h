// The settlement window's model: the referral flag and panel measures, the outstanding total, the
// programme deduction, the stored referral code and the payment history rows. No widgets: the
// window (frm_price) and the tests drive these over Spread models.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class Spread;
struct PriceChart;

// The five panel measures (twips): top of Spms, of PanelSbrdn and of PanelCb, tall and short height.
struct PanelMeasures {
  int SpmsTop = 0, SbrdnTop = 0, CbTop = 0, Tall = 0, Short = 0;
};

// Price_Prepare: whether the referral co-payment panel applies (medical-aid outpatients, kinds 2 to
// 5: setting 571 "ARS사용", else the selected-clinic test; a failing lookup counts as false), and
// the panel measures by that flag and setting 290.
struct PricePrepared {
  bool Referral = false;
  PanelMeasures Measures;
};
PricePrepared Price_Prepare(const PriceChart& chart);

// The patient's outstanding total over the visit lists from the year of setting 19 (or last year)
// to this year: sum(mprice) - sum(iprice) - sum(dc) of the rows with mprice or iprice above 0, each
// year's positive sum added, with what rows priced again after their payment still owe (the visit of
// visitYmd left out); years without a file are skipped. Db_List is left on the last year.
int64_t Misu_Total(const QString& chartNo, const QString& visitYmd = QString());

// The hypertension/diabetes programme's deduction of the visit (0 when it does not qualify or has no
// result). request "button" shows the submit window again for a stored result, and for a visit that
// does not qualify the programme's reason.
Currency GoDang_Deduction(const QString& request, const QString& chartNo, const QString& visitDate);

// The referral code stored in M3Trans.mdb for the chart number and date: 1 "B005", 2 "B006", 0
// anything else, no row or any error.
int16_t M3Trans_ReferralKind(const QString& chartNo, const QString& ymd);

// Stores the referral co-payment code of a visit in M3Trans.mdb (added or edited, in a transaction
// of its own; errors are ignored and a failed write rolled back).
void M3Trans_Save(const QString& chartNo, const QString& ymd, const QString& code);

// Fills rows 7 on of the amount grid from the history grid, newest first (column 1 the date, column
// 2 the amount received). Returns the row that holds the visit date (0 none) and in *discount that
// row's discount as whole won.
int Price_HistoryFill(const Spread& history, Spread& amounts, const QString& visitDate, int64_t* discount);

// A grid cell's amount (thousands commas allowed; 0 when not a number).
double Cell_Amount(const Spread& grid, int row, int col);

}  // namespace qel
