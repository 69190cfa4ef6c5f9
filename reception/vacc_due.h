// The vaccination due-date notice the reception shows after a registration.
#pragma once
#include <QDate>
#include <QString>

namespace qel {

// The due dates of a patient's vaccination series (yyyymmdd): the earliest slot not yet given and
// not before today, and, when overdue is asked for, the latest slot not given and before today.
struct VaccDue {
  QString next;
  QString overdue;
};

// Reads the patient's rows of vac_list in Db_Vac (read only). False when the vaccine database is
// missing or cannot be read; out is then empty.
bool VaccDue_Find(const QString& chartNo, bool withOverdue, const QDate& today, VaccDue* out);

// The notice text for the name; "" when there is nothing to tell.
QString VaccDue_Text(const QString& name, bool withOverdue, const VaccDue& due);

// Shows the notice (information icon, title "백신접종확인") when there is one. A missing or unreadable
// vaccine database shows nothing.
void VaccDue_Notice(const QString& chartNo, const QString& name, int overdueFlag);

}  // namespace qel
