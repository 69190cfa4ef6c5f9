// The x-ray room's built-in examination lists with their default fees (special: 56 rows, simple: 63
// rows), the two rows they make in the rooms' default-fee insertion, and the usage list's file.
#pragma once
#include <QList>
#include <QString>

#include "rooms/room_fee_insert.h"
#include "rooms/room_fee_tables.h"

namespace qel {

class Spread;

const QList<RoomFeeRow>& Xray_SpecialTable();
const QList<RoomFeeRow>& Xray_SimpleTable();

// Fills a list grid (11 columns, the button "Insert" in row 1, column 10) with the special (true) or
// the simple examinations.
void Xray_ExamGrid_Fill(Spread& grid, bool special);

// The insertion's values: the special list's computed tomography codes take class 38 wherever their
// rows stand, its other rows 37; the simple list 32.
const RoomFeeRoom& Xray_SpecialFeeRoom();
const RoomFeeRoom& Xray_SimpleFeeRoom();
// The codes of the special list that are computed tomography.
bool Xray_IsCtCode(const QString& code);

// The usage texts, one a line, code page 949, CR LF.
inline const QString kXrayUsageFile = QStringLiteral("c:\\qel\\Xyb.lst");
// When the file exists: the list gets an empty row 1 and the file's lines below it; true. A missing
// file leaves the list as it is.
bool Xray_UsageList_Read(Spread& list, const QString& file = kXrayUsageFile);
// Writes the file anew with the trimmed, non-empty texts of column 1, top to bottom.
bool Xray_UsageList_Write(const Spread& list, const QString& file = kXrayUsageFile);

}  // namespace qel
