// Small helpers the reception files share; one copy, so files compiled together do not clash.
#pragma once
#include <QHostAddress>
#include <QString>

#include "core/jumin.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_rate.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"
#include <QTimer>

#include "reception/wait_lists.h"

namespace qel {

inline const QString kDbCheck = QStringLiteral(" 데이타베이스 확인");
inline const QString kNew = QStringLiteral("신환");
inline constexpr VbColor kFocusColor = 33023;  // orange

// The digits of a text, in order (a date or resident number without its dashes and blanks).
inline QString Digits_Of(const QString& text) {
  QString d;
  for (QChar c : text)
    if (c.isDigit()) d += c;
  return d;
}
// A date setting's value that is set and not after the visit date.
inline bool DateReached(const QString& s, const QString& ymd) {
  return !s.isEmpty() && ymd.compare(s) >= 0;
}
inline double Zx(int item, const QString& ymd, int set = 1) { return double(Zx_Price(int16_t(item), ymd, int16_t(set))); }
// The institution kinds that give primary care.
inline bool Primary(int instKind) { return instKind == 4 || instKind == 0; }
// A cell's number, thousands separators allowed.
inline double Cell_Num(const Spread& grid, int row, int col) {
  QString v = grid.GetValue(row, col);
  v.remove(QLatin1Char(','));
  return Val(v);
}
inline QString Today_Dashed() { return Clock_Today().toString(QStringLiteral("yyyy-MM-dd")); }
inline int Twips(int t) { return t / 15; }
inline QString Sex_Text(const QString& jumin) {
  switch (Jumin_Sex(jumin)) {
    case 1: return QStringLiteral("남");
    case 2: return QStringLiteral("여");
    default: return {};
  }
}
inline QHostAddress Own_Address() {
  QHostAddress a(Trim(Local_IP));
  return a.isNull() ? QHostAddress(QHostAddress::LocalHost) : a;
}
inline void Timer_Stop(ReceptionWait& w) {
  if (w.Timer1) w.Timer1->stop();
}
inline void Timer_Start(ReceptionWait& w) {
  if (w.Timer1) w.Timer1->start();
}

}  // namespace qel
