// The demo clinic's visits of the month before today, made through the programs' own windows.
#pragma once
#include <QDate>
#include <QString>

namespace qel {

// Registers, charts, prices, saves and settles about two hundred visits of the month before today's
// month (working days, new and returning insured patients). False and *err when the windows cannot
// be opened or too few visits were settled.
bool Demo_Month(const QDate& today, QString* err);

}  // namespace qel
