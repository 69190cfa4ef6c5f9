// The one clock of the suite: today and now come from here so that tests can set them.
#pragma once
#include <QDateTime>

namespace qel {

// Current local date and time; the test clock when one is set.
QDateTime Clock_Now();
QDate Clock_Today();
// Fixes the clock at a moment (tests); an invalid value returns to the real clock.
void Clock_Set(const QDateTime& at);

}  // namespace qel
