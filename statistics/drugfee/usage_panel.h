// The code lists of the usage tab's selection panel: the class, narcotic-class and maker lists, the
// fee-master codes of a chosen entry, the clinic's registered pick lists and the whole-kind fills.
// Every list entry begins with its code in eight characters, upper-cased; fee-master codes follow
// with ":" and the English name, registered and typed codes directly with their name.
#pragma once
#include <QString>
#include <QStringList>

namespace qel {

// The entry of a code and what follows it.
QString Use_Entry(const QString& code, const QString& rest);

// What Combo1 lists: 0 "분류항목", 1 "마약분류", 2 "제약회사".
enum class UseKind { Classes = 0, Narcotics = 1, Makers = 2 };

// The narcotic classes "00.전체선택", "01.마약", "02.습관성약".
QStringList UsePanel_Narcotics();
// The makers (comp5) of the fee master, numbered "001." on in the order read; own: the clinic's own
// codes only. Empty when the master holds none (or cannot be read).
QStringList UsePanel_Makers(bool own);
// The fee-master codes of entry position (its text for a maker) of the list of kind: code + ":" +
// English name, in the order the master gives them. Values bound.
QStringList Code_List_Codes(UseKind kind, int position, int count, const QString& entry, bool own);
// The bundle's registered fee codes, then (when there were some) the laboratory items.
QStringList UsePanel_Registered();
// Every drug (kind 3), every fee (1) or both (0) of the fee master, own codes only when asked.
QStringList UsePanel_Whole(int kind, bool own);
// A typed code sought in the fee master: its English name, trimmed; false when it is not there.
bool UsePanel_Find(const QString& code, QString* name);

}  // namespace qel
