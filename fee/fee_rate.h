// The dated rates of the automatic fee items (ZX) and pharmacy-fee items (ZD) in force on a date,
// and the drug-management fee line built from them. They read only the in-memory rate tables.
//
// A date is yyyymmdd or yyyy-mm-dd. A date before every effective date of the item, an empty or
// unreadable date, and an item number outside the tables all give 0, which callers take as no fee.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

// Set 2 to 5 reads Zx_Tab2 to Zx_Tab5; any other set (1, 0, negative, above 5) reads Zx_Tab1.
float Zx_Price(int16_t item, const QString& date, int16_t set = 1);
float Zx_Price2(int16_t item, const QString& date);
float Zx_Price3(int16_t item, const QString& date);
float Zx_Price4(int16_t item, const QString& date);
float Zx_Price5(int16_t item, const QString& date);
// Zx_Price for a rate that a rule cannot do without (a factor, a consultation's points). A rate of 0
// shows one warning naming the item and the date, once per item and set until Zx_NeededReset, and
// is returned as it is: the lines it prices stay at 0 won, but never silently.
float Zx_Needed(int16_t item, const QString& date, int16_t set = 1);
// Forgets which zero rates have been warned about (the start of a program run or of a claim run).
void Zx_NeededReset();

// Kind 2 reads Zd_Tab2, every other kind Zd_Tab1.
float Zd_Price(int16_t item, const QString& date, int16_t kind = 1);
float Zd_Price2(int16_t item, const QString& date);

// The drug-management fee line (의약품관리료) of a visit before 2008-01-01: kind 1 an outpatient
// visit, any other an inpatient stay; days of drug supply; factor multiplies the rate. Sets the
// amount (tens of won), the code "AL" + hospital digit + band number + "000" and the line's name.
void Fee_DrugMgmt(int16_t kind, int16_t days, const QString& date, float factor, Currency& amount,
                  QString& code, QString& name);
// The same for visits from 2008-01-01, with the day bands of that date.
void Fee_DrugMgmt2008(int16_t kind, int16_t days, const QString& date, float factor, Currency& amount,
                      QString& code, QString& name);

}  // namespace qel
