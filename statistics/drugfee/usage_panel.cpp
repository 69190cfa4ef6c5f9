/*
 * Reads the fee master, the bundle and the laboratory databases and returns their codes as entries
 * for the selection panel. Each function opens its database read-only for the one call and returns
 * an empty list, or false, when it cannot be opened. Use_Entry fixes the shape of the code
 * entries, and Usage_Search later cuts the code back out of the first eight characters, so the two
 * must stay in step.
 */
#include "statistics/drugfee/usage_panel.h"

#include <QVariantList>
#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"

namespace qel {

namespace {

std::unique_ptr<Database> UsePanel_Open(const QString& path) {
  const QString file = path.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive) ? path : path + QStringLiteral(".mdb");
  return Database::Open(file, Database::ReadOnly);
}

// code + ":" + nme5 of every row the query gives.
QStringList UsePanel_Codes(const QString& where, const QVariantList& args) {
  // The text in where follows the table name directly, so it must be empty or begin with a space;
  // args must stand in the order of its question marks. An empty result can mean no rows or a
  // failed query.
  QStringList out;
  auto db = UsePanel_Open(Db_Medi);
  if (!db) return out;
  Query q(*db, QStringLiteral("select code, nme5 from medi") + where);
  if (!q.Ok()) return out;
  q.BindAll(args);
  while (q.Next()) out << Use_Entry(q.Value(0).toString(), QLatin1Char(':') + Trim(q.Value(1).toString()));
  return out;
}

}  // namespace

QString Use_Entry(const QString& code, const QString& rest) {
  // Cutting and padding to eight keeps the rest at a fixed place: "ab12" with ":X" gives "AB12",
  // four spaces, then ":X". The rest keeps its case.
  return Trim(code).left(8).leftJustified(8, QLatin1Char(' ')).toUpper() + rest;
}

QStringList UsePanel_Narcotics() { return {QStringLiteral("00.전체선택"), QStringLiteral("01.마약"), QStringLiteral("02.습관성약")}; }

QStringList UsePanel_Makers(bool own) {
  QStringList out;
  auto db = UsePanel_Open(Db_Medi);
  if (!db) return out;
  Query q(*db, QStringLiteral("select distinct comp5 from medi") + (own ? QStringLiteral(" where tn1 = 1") : QString()));
  int n = 0;
  while (q.Ok() && q.Next()) {
    const QString maker = q.Value(0).toString();
    // Blank makers are skipped before the number is raised, so the numbering has no gaps.
    if (Trim(maker).isEmpty()) continue;
    // The maker goes out untrimmed because Code_List_Codes compares the entry's text with comp5 as
    // stored.
    out << QStringLiteral("%1.").arg(++n, 3, 10, QLatin1Char('0')) + maker;
  }
  return out;
}

QStringList Code_List_Codes(UseKind kind, int position, int count, const QString& entry, bool own) {
  QStringList conds;
  QVariantList args;
  switch (kind) {
    case UseKind::Classes:
      // Works on the position because Tbl2_ClassValue gives 0 for both the first and the last
      // item. With count 5, position 0 sets no condition, position 2 asks for br1 = 2 and position
      // 4 for br1 = 0.
      if (position == count - 1) {
        conds << QStringLiteral("br1 = 0");
      } else if (position > 0) {
        conds << QStringLiteral("br1 = ?");
        args << position;
      }
      break;
    case UseKind::Narcotics:
      if (position <= 0) {
        conds << QStringLiteral("(br5 = 1 or br5 = 2)");
      } else {
        conds << QStringLiteral("br5 = ?");
        args << position;
      }
      break;
    case UseKind::Makers:
      conds << QStringLiteral("comp5 = ?");
      // Drops the number and its dot: "007.ABC" is sought as "ABC".
      args << entry.mid(4);
      break;
  }
  if (own) conds << QStringLiteral("tn1 = 1");
  return UsePanel_Codes(conds.isEmpty() ? QString() : QStringLiteral(" where ") + conds.join(QStringLiteral(" and ")), args);
}

QStringList UsePanel_Registered() {
  QStringList out;
  {
    auto db = UsePanel_Open(Db_Bundle);
    if (db && db->TableExists(QStringLiteral("medi"))) {
      Query q(*db, QStringLiteral("select code, nm from medi where gp <> '*' and code <> '*' order by gp, code"));
      while (q.Ok() && q.Next()) out << Use_Entry(q.Value(0).toString(), Trim(q.Value(1).toString()));
    }
  }
  // Without registered fee codes the laboratory items are not read at all.
  if (out.isEmpty()) return out;
  auto lab = UsePanel_Open(Db_Lab);
  if (lab && lab->TableExists(QStringLiteral("lab_setup"))) {
    Query q(*lab, QStringLiteral("select code, nm from lab_setup where code <> '*' order by code"));
    while (q.Ok() && q.Next()) out << Use_Entry(q.Value(0).toString(), Trim(q.Value(1).toString()));
  }
  return out;
}

QStringList UsePanel_Whole(int kind, bool own) {
  // The brackets matter once the own-codes condition is added: "and" binds tighter than "or", so
  // without them tn1 would restrict br4 = 3 alone.
  QString where = kind == 3 ? QStringLiteral(" where br4 = 3") : kind == 1 ? QStringLiteral(" where br4 = 1")
                                                                           : QStringLiteral(" where (br4 = 1 or br4 = 3)");
  if (own) where += QStringLiteral(" and tn1 = 1");
  return UsePanel_Codes(where, {});
}

bool UsePanel_Find(const QString& code, QString* name) {
  auto db = UsePanel_Open(Db_Medi);
  if (!db) return false;
  Query q(*db, QStringLiteral("select nme5 from medi where code = ?"));
  if (!q.Ok()) return false;
  q.Bind(1, Trim(code).toUpper());
  if (!q.Next()) return false;
  // The name may be null when the caller wants just the answer; it is left untouched when the code
  // is not found.
  if (name) *name = Trim(q.Value(0).toString());
  return true;
}

}  // namespace qel
