// The room side of the hand-over channel: the opener's request "Search^<n>^<chart no>" read at the
// room window's load, and the texts the room writes back when it closes.
#pragma once
#include <QString>
#include <cstdint>

namespace qel {

// The text a room leaves when it closes without a result.
inline const QString kRoomEndText = QStringLiteral("labend");

struct RoomHandOver {
  int16_t kind = 0;  // the hand-over number (Sel_Kind); 0 when none or not a number
  QString chartNo;   // everything after the second "^"; empty when nothing was handed
  bool handed = false;
};

// Parses a hand-over text. Only a request, whose first item is "Search", hands anything over: a
// result text an earlier room left ("Bang^…", "LAB^…") or "labend" hands nothing.
RoomHandOver Room_HandParse(const QString& text);

// Reads the clipboard channel once and empties it, then parses what it held.
RoomHandOver Room_HandTake();

}  // namespace qel
