// The cash receipts' store in the folder of the receipts database (Payment_Folder): a store left at
// the path of earlier installs, and the empty store the demo ships.
//
// Earlier installs made the store under setting 249 less its last five characters, which is the
// folder only for a five-character name ("C:\QEL\DB\RECEIPT" gave "C:\QEL\DB\REpayment.mdb"). The
// first use of the store in a run brings such a file to the folder once, told: moved when the folder
// has none, else its approvals added to the folder's (the old file kept beside as ".moved").
#pragma once
#include <QString>

#include "reception/payment_paths.h"

namespace qel {

// Brings a store left at the old path to the folder, once per setting value in a run (Payment_DbPath
// runs it). True when nothing was left or all of it is now in the folder; a failure is told naming
// both files and leaves the old file as it is, so that no approval is lost.
bool Payment_StoreSettle();

// Makes the empty store (the table, no rows) in the folder when it is missing: the demo ships it.
bool Payment_StoreInstall(QString* err = nullptr);

}  // namespace qel
