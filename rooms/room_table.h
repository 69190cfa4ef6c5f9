// What sets the four department room windows apart (laboratory, physical therapy, cast room, x-ray), as one
// table: the windows, their status slots, databases, files and lists all come from a room's row.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

enum class RoomKind : uint8_t { Lab, Physio, Cast, Xray };

struct RoomDef {
  RoomKind kind;
  const char* window;       // the window's class and object name
  QString caption;          // also the name the openers use for the room
  int16_t slot;             // status slot of the visit row (tt1..tt4) and List_Search2's room kind
  int16_t dbSetting;        // setting of the room database path
  QString itemLayout;       // layout of the item grid LabSpread; empty: as designed
  QString extraLayout;      // prefix of the room's further layouts ("c:\qel\ss_tab\mulrisp"); empty: none
  int keyCol;               // the item grid's hidden key column
  QStringList mainTabs;     // SSTab5
  int exitTab;
  QStringList worklistTabs; // SSTab6
  int statusEntries;        // entries of DeGiComBo(0)
  QString resultWord;       // first item of the result text the order save hands back
};

const RoomDef& Room_Def(RoomKind kind);
// The room an opener names ("검사", "물리치료", "캐스트", "방사선"); nullptr for any other name.
const RoomDef* Room_ByCaption(const QString& caption);
// The room database path (setting of the row, trimmed) with ".mdb".
QString Room_DbPath(const RoomDef& def);

// The status list DeGiComBo(0) of a room.
QStringList Room_StatusEntries(const RoomDef& def);

// Files kept by the windows.
inline const QString kLabViewFile = QStringLiteral("c:\\qel\\labview.ini");
inline const QString kLabOptFile = QStringLiteral("c:\\qel\\labopt.ini");
// the x-ray room's saved item-grid layout (loaded when present) and its default template
inline const QString kXrayLayout = QStringLiteral("c:\\qel\\Xraysp.ini");
inline const QString kXrayTemplate = QStringLiteral("c:\\qel\\ss_tab\\Xraysp.ss2");

}  // namespace qel
