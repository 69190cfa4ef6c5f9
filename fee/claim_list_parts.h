// Pieces the claim-list modules share among themselves (not for other callers).
#pragma once
#include <QHash>
#include <QString>

#include "core/text_width.h"
#include "platform/db/database.h"

namespace qel {

class ClaimListHost;
class Spread;
struct ClaimVisit;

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

// The select list of the visit loaders: the slip columns 0 to 25 that AskList_VisitRead reads.
inline constexpr const char* kAskList_VisitSelect =
    "select slip.[key] as [Key],slip.code as code,slip.ymd as ymd,slip.[no] as [no],slip.gb1 as gb1,slip.gb2 as gb2"
    ",slip.gb3 as gb3,slip.gb4 as gb4,slip.gb5 as gb5,slip.tn1 as tn1,slip.tn2 as tn2,slip.tt1 as tt1"
    ",slip.johap_bun as johap_bun,slip.johap as johap,slip.jumin as jumin,slip.yulyek as yulyek,slip.nm as nm"
    ",slip.so1 as so1,slip.so2 as so2,slip.ga as ga,slip.pga as pga,slip.tot as tot,slip.bu as bu,slip.cho as cho"
    ",slip.jang as jang,slip.dae as dae";
// The visit of a query row that begins with kAskList_VisitSelect; withDis reads the first diagnosis
// from column 27 (dis.code1 after dis.code).
ClaimVisit AskList_VisitRead(const Query& q, bool withDis);
// The insurer condition of a claim kind on the visit table, its columns prefixed with t ("slip.",
// an alias or none); the weekly list takes every insurer for the kinds 5, 6, 9 and 10.
QString AskList_InsurerCond(int kind, const QString& t, bool weekly);
// False when the additional claim's filter leaves the visit out of the list.
bool AskList_VisitKept(const QString& chartDb, const QString& code, const QString& ymd);

// A psychiatric main diagnosis (F, G40, G41).
inline bool Is_Psychiatric(const QString& code) {
  const QString c = Trim(code).toUpper();
  return c.startsWith('F') || c.startsWith(QLatin1String("G40")) || c.startsWith(QLatin1String("G41"));
}

// Drops the medical-aid rows (category "3...") whose main diagnosis is psychiatric, or, with
// psychiatric false, those whose main diagnosis is not.
void AskList_DropAidRows(Spread& list, bool psychiatric);

}  // namespace qel
