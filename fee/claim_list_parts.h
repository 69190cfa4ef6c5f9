// Pieces the claim-list modules share among themselves (not for other callers).
#pragma once
#include <QHash>
#include <QString>

#include "core/text_width.h"
#include "platform/db/database.h"

namespace qel {

class ClaimListHost;
class Spread;

// Group key of a category text: its first two characters, 31 read as 30, 32 and 33 as 31.
QString AskList_GroupKey(const QString& category);
// A number as a cell text: whole numbers without decimals, others with up to 15 digits.
QString Ask_NumText(double v);
// The leading number of a list cell (0 when it holds none).
double AskList_Cell(const Spread& list, int row, int col);
// Sorts rows 1 to rows (every column) by category and then by sort key.
void AskList_SortRows(Spread& list, int rows);
// Paints the whole row in the over-limit colour.
void AskList_PaintRow(Spread& list, int row);
// Shows "청구 List Loading : <pct>%" in the caption; lets the window draw it when the text changed.
void AskList_Progress(ClaimListHost& win, double percent);

// The claim folder's disease master, read once per code.
class AskList_DisMaster {
 public:
  explicit AskList_DisMaster(Database& db) : byCode_(db, "select code, tt1 from dis where code = ?"),
                                     byOwn_(db, "select code, tt1 from dis where mycode = ?") {}
  bool Ok() const { return byCode_.Ok() && byOwn_.Ok(); }
  bool Lookup(QString& code, QString& limit) {
    auto it = cache_.find(code);
    if (it == cache_.end()) {
      Entry e;
      if (Seek(byCode_, code, e) || Seek(byOwn_, code, e)) e.found = true;
      it = cache_.insert(code, e);
    }
    if (!it->found) return false;
    code = it->code;
    limit = it->limit;
    return true;
  }

 private:
  struct Entry {
    bool found = false;
    QString code, limit;
  };
  static bool Seek(Query& q, const QString& key, Entry& e) {
    q.Reset();
    q.Bind(1, key);
    if (!q.Next()) return false;
    e.code = Trim(q.Value(0).toString()).toUpper();
    e.limit = Trim(q.Value(1).toString());
    return true;
  }
  Query byCode_, byOwn_;
  QHash<QString, Entry> cache_;
};

// A psychiatric main diagnosis (F, G40, G41).
inline bool Is_Psychiatric(const QString& code) {
  const QString c = Trim(code).toUpper();
  return c.startsWith('F') || c.startsWith(QLatin1String("G40")) || c.startsWith(QLatin1String("G41"));
}

}  // namespace qel
