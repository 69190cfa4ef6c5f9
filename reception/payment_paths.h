// The folder of the cash receipts' store (payment.mdb, payment.key, card.mdb): the folder of the
// receipts database, which setting 249 names without its extension, whatever the length of its name.
// desk's Payment_DbPath, Payment_CardDbPath and Payment_KeyFile build on it, and the reception's
// template copy uses it as they do.
#pragma once
#include <QString>

namespace qel {

// The folder of setting 249, with its closing separator ("" when the setting names no folder).
QString Payment_Folder();
// A file of the store as earlier installs placed it: setting 249 less its last five characters, then
// name (the folder only for a five-character base name: "C:\QEL\DB\RECEIPT" gave
// "C:\QEL\DB\REpayment.mdb").
QString Payment_OldPath(const QString& name);

}  // namespace qel
