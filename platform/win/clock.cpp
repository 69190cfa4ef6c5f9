/*
 * A default QDateTime is invalid, so the real clock runs until Clock_Set stores a valid moment.
 */
#include "platform/win/clock.h"

namespace qel {
namespace {
QDateTime g_fixed;
}

QDateTime Clock_Now() { return g_fixed.isValid() ? g_fixed : QDateTime::currentDateTime(); }
QDate Clock_Today() { return Clock_Now().date(); }
void Clock_Set(const QDateTime& at) { g_fixed = at; }

}  // namespace qel
