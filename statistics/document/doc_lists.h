// The document window's fixed lists: the filter lists of its patient search (an item stands for its
// position less the list's offset) and the texts a treatment record shows for a slip's class, visit
// kind and special case. Both the page-printer and the receipt-printer records read the texts.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// The filter lists in order, each beginning with "ALL": departments and consulting rooms (offset 1),
// insurance and visit classes (offset 2: "구분없음" is -1), visit kinds and special cases (offset 1).
QStringList Doc_DeptItems();
QStringList Doc_RoomItems();
QStringList Doc_ClassItems();
QStringList Doc_KindItems();
QStringList Doc_CaseItems();

// The texts of a slip's Gb1 (class), Gb2 (visit kind) and Gb3 (special case); "" for a number the
// table does not hold.
QString Doc_ClassText(int gb1);
QString Doc_KindText(int gb2);
QString Doc_CaseText(int gb3);

}  // namespace qel
