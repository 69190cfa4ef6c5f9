// Helpers of the DRG main window's loading and lookups that other parts of the DRG programs share.
#pragma once
#include <QString>
#include <memory>

namespace qel {

class Database;
class Query;

// The fee master's row of a code, sought as the original engine's index seek finds it: without regard
// to letter case or trailing blanks ("zx30" finds "ZX30"). The one seek of every DRG fee lookup.
class DrgMediSeek {
 public:
  explicit DrgMediSeek(Database& db);
  ~DrgMediSeek();
  // The row of code, positioned and valid until the next Seek; nullptr when the master has none.
  Query* Seek(const QString& code);

 private:
  std::unique_ptr<Query> exact_, folded_;
};

// The fee master a lookup reads: the claim's copy (without ".mdb") or setting 23, with ".mdb".
QString Drg_FeeDbPath(const QString& mediCopyDb);
// The dated slot of the fee-master row at q on a date (yyyymmdd): 5 down to 1, 0 when none is in force.
int Drg_MediSlot(const Query& row, const QString& date);
// Creates every missing folder level of the path; errors are passed over.
void Drg_MakeFolder(const QString& path);

// Category (1..20) of an uninsured amount: from the receipt class, or the fee class when that is 0.
int Drg_UninsuredCategory(int receiptClass, int feeClass);

}  // namespace qel
