// The condition lists of the treatment statistics window: departments, consulting rooms, insurance
// kinds, visit kinds (with or without the four group items) and special cases, filled once at load;
// and the list code a search compares with a visit's classification field.
#pragma once
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <vector>

class QComboBox;

namespace qel {

QStringList Tbl3_DeptItems();
QStringList Tbl3_RoomItems();
QStringList Tbl3_InsItems();
// The 24 visit kinds; with groups the 28 items ending "23.초진류" .. "26.공휴류".
QStringList Tbl3_VisitKindItems(bool groups);
QStringList Tbl3_SpecialItems();

// Each appends its list's items and selects position 0.
void Tbl3_DeptList_Fill(QComboBox* list);
void Tbl3_RoomList_Fill(QComboBox* list);
void Tbl3_InsList_Fill(QComboBox* list);
void Tbl3_VisitKindList_Fill(QComboBox* list, int groups);
void Tbl3_SpecialList_Fill(QComboBox* list);

// The list code of an item: its position less the number of items before the item "00" (departments,
// rooms, visit kinds, special cases: position - 1, "55.치과" is 26; insurance kinds: position - 2, so
// "구분없음" is -1). Never the number printed in the item.
int List_Code(const QComboBox* list);

// The values a visit field is compared with for the list's choice: empty for "All" (position 0, or
// no choice); the group's codes for a group item of the visit-kind list with groups (25 or more
// items: "23.초진류" 1, 2, 3; "24.재진류" 4, 5, 6; "25.심야류" 2, 5, 8, 10, 11, 12, 15, 16, 20, 21;
// "26.공휴류" 3, 6, 13, 14, 22); otherwise the one list code.
std::vector<int> List_Values(const QComboBox* list);

// Appends to sql the condition "field = ?" (or "field IN (?, ...)") for the list's choice, with
// " Where " before the first condition and " and " before the others (*first tells which), and binds
// its values into args. Nothing for "All". field comes from the caller's own code, never from a box.
void Tbl3_Condition_Add(QString& sql, QVariantList& args, bool* first, const QString& field, const QComboBox* list);

}  // namespace qel
