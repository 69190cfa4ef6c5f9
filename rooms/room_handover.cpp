#include "rooms/room_handover.h"

#include "core/vb_convert.h"
#include "platform/io/clipboard_channel.h"

namespace qel {

RoomHandOver Room_HandParse(const QString& text) {
  RoomHandOver h;
  const int first = text.indexOf(QLatin1Char('^'));
  if (first < 0) return h;
  // a leftover result is not a request: its code would be taken as the number and the rest as a chart
  if (text.left(first).trimmed() != QLatin1String("Search")) return h;
  const QString rest = text.mid(first + 1);
  const int second = rest.indexOf(QLatin1Char('^'));
  if (second < 0) return h;
  bool overflow = false;
  const int16_t kind = CInt(Val(rest.left(second)), &overflow);
  h.kind = overflow ? int16_t(0) : kind;
  h.chartNo = rest.mid(second + 1);
  h.handed = true;
  return h;
}

RoomHandOver Room_HandTake() {
  const QString text = Clip_Text();
  Clip_Clear();
  return Room_HandParse(text);
}

}  // namespace qel
