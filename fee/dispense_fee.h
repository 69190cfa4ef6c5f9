// The dispensing-fee lines of a visit's drugs: the fee of internal drugs by days of supply for a
// prescription dispensed under the clinic's fee (Fee_Dispense) and the in-house dispensing fee of
// internal or external drugs (Fee_InDispense). Each chooses the day bands in force on the date
// (before 2008-01-01 and from then on). They read only the dated rates.
#pragma once
#include <QString>
#include <cstdint>

#include "core/currency.h"

namespace qel {

// The dispensing fee of internal drugs for `days` days: amount (tens of won), "J1" code and the name
// after `prefix`. A child under 6 (age as years.months) takes the ZX 77 add-on. date is yyyymmdd or
// yyyy-mm-dd; wonPerPoint multiplies the rate. Days of 0 and less take the highest band.
void Fee_Dispense(int16_t days, Currency& amount, QString& code, QString& name, const QString& prefix,
                  const QString& date, float wonPerPoint, double age);
void Fee_DispenseDays(int16_t days, Currency& amount, QString& code, QString& name, const QString& prefix,
                      const QString& date, float wonPerPoint, double age);
void Fee_DispenseDays2008(int16_t days, Currency& amount, QString& code, QString& name, const QString& prefix,
                          const QString& date, float wonPerPoint, double age);

// The in-house dispensing fee ("J5" codes) of kind 1 (internal drugs, by internalDays) or 2 (external
// drugs: with or without internal drugs). externalDays is not used.
void Fee_InDispense(int16_t kind, int16_t internalDays, int16_t externalDays, Currency& amount, QString& code,
                    QString& name, const QString& date, float wonPerPoint);
void Fee_InDispenseDays(int16_t kind, int16_t internalDays, int16_t externalDays, Currency& amount, QString& code,
                        QString& name, const QString& date, float wonPerPoint);
void Fee_InDispenseDays2008(int16_t kind, int16_t internalDays, int16_t externalDays, Currency& amount,
                            QString& code, QString& name, const QString& date, float wonPerPoint);

}  // namespace qel
