/*
 * Keeps one read-only table of rooms and answers questions from it. A row is found by its enum
 * value or by its caption, and the path and status functions then work from the row they are
 * given. Rows are handed out as references or pointers into the table, so callers neither own nor
 * free them.
 */
#include "rooms/room_table.h"

#include "core/settings.h"
#include "core/text_width.h"

namespace qel {

namespace {

const QStringList kRoomTabs{QStringLiteral("목록"), QStringLiteral("약속"), QStringLiteral("과거"), QStringLiteral("달력"),
                            QStringLiteral("일반"), QStringLiteral("수가"), QStringLiteral("재료"), QStringLiteral("종료")};

// Room_Def uses the enum value as the index, so the rows must stand in the order of RoomKind: Lab,
// Physio, Cast, Xray. exitTab counts from 0: 4 is "Exit" among the five laboratory tabs.
const RoomDef kRooms[] = {
    {RoomKind::Lab, "FrmLab", QStringLiteral("검사"), 2, 37,
     QStringLiteral("c:\\qel\\ss_tab\\LabTemp.ss2"), QString(), 10,
     {QStringLiteral("Header"), QStringLiteral("Routine"), QStringLiteral("List"), QStringLiteral("Calender"),
      QStringLiteral("Exit")},
     4, {QStringLiteral("   대기자   "), QStringLiteral(" 전화확인 ")}, 6, QStringLiteral("LAB")},
    {RoomKind::Physio, "FrmMulRi2", QStringLiteral("물리치료"), 3, 74,
     QString(), QStringLiteral("c:\\qel\\ss_tab\\mulrisp"), 11, kRoomTabs, 7,
     {QStringLiteral("   대기자   "), QStringLiteral(" 물리치료사등록 ")}, 5, QStringLiteral("Cast")},
    {RoomKind::Cast, "FrmCast2", QStringLiteral("캐스트"), 1, 75,
     QString(), QStringLiteral("c:\\qel\\ss_tab\\castsp"), 10, kRoomTabs, 7,
     {QStringLiteral("   대기자   ")}, 5, QStringLiteral("Cast")},
    {RoomKind::Xray, "FrmXray", QStringLiteral("방사선"), 4, 73,
     kXrayLayout, QString(), 10,
     {QStringLiteral("목록"), QStringLiteral("약속"), QStringLiteral("과거"), QStringLiteral("달력"), QStringLiteral("특수"),
      QStringLiteral("일반"), QStringLiteral("수가"), QStringLiteral("재료"), QStringLiteral("종료")},
     8, {QStringLiteral("   대기자   ")}, 5, QStringLiteral("Bang")},
};

}  // namespace

const RoomDef& Room_Def(RoomKind kind) { return kRooms[static_cast<int>(kind)]; }

// The match is exact: a caption with a stray blank finds no row, and the caller has to handle the
// nullptr.
const RoomDef* Room_ByCaption(const QString& caption) {
  for (const RoomDef& d : kRooms)
    if (d.caption == caption) return &d;
  return nullptr;
}

QString Room_DbPath(const RoomDef& def) { return Trim(Setup_Ary(def.dbSetting)) + QStringLiteral(".mdb"); }

QStringList Room_StatusEntries(const RoomDef& def) {
  static const QStringList all{QStringLiteral("0.All"), QStringLiteral("1.접수"), QStringLiteral("2.보류"),
                               QStringLiteral("3.지시"), QStringLiteral("4.완료"), QStringLiteral("5.확인")};
  // A count of 5 stops at "4.완료"; the laboratory's 6 also takes "5.확인".
  return all.mid(0, def.statusEntries);
}

}  // namespace qel
