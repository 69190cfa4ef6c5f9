/*
 * Loads the working lists of the DUR tab from the databases and turns them into tree nodes. The
 * age codes must be loaded before the ingredients by age, which take their search values from
 * them. Loaders clear their grid before opening a database, so a failed open leaves an empty list,
 * and the tree builders read nothing but the grids. Sungbun_Name and Dur_AgeText also serve the
 * list builders of the tab.
 */
#include "statistics/drugfee/dur_prep.h"

#include <QStringList>
#include <algorithm>
#include <memory>

#include "core/dur_refs.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"

namespace qel {

namespace {

int Dur_AddRow(Spread& g) {
  g.SetMaxRows(g.MaxRows() + 1);
  return g.MaxRows();
}

// The age code of a fee row: unit character and number joined as text.
const QString kDurAgeExpr = QStringLiteral("(cast(duragesw5 as text) || cast(durage5 as text))");

}  // namespace

// The code is used as a prefix with its wildcards escaped, so "%" or "_" in it match themselves.
// An empty code becomes the pattern "%" and returns the first name of the table.
QString Sungbun_Name(const QString& code) {
  auto db = Database::Open(Sungbun_Db, Database::ReadOnly);
  if (!db) return QString();
  return Trim(db->Scalar(QStringLiteral("select nm from sungbun where code like ? escape '\\' order by rowid limit 1"),
                         {Db_LikeEscape(code) + QLatin1Char('%')})
                  .toString());
}

// "212" splits into unit 2 and number 12 and gives "12개월미만". Going through Val drops leading
// zeros, and an empty code falls to the default.
QString Dur_AgeText(const QString& ageCode) {
  const QString number = QString::number(qlonglong(Val(ageCode.mid(1))));
  switch (ageCode.left(1).toInt()) {
    case 1: return number + QStringLiteral("주미만");
    case 2: return number + QStringLiteral("개월미만");
    case 3: return number + QStringLiteral("세미만");
    default: return QString();
  }
}

bool Dur_Ingredients_Load(Spread& list) {
  Spread::Batch batch(&list);
  list.SetMaxRows(0);
  if (list.MaxCols() < 2) list.SetMaxCols(2);
  auto db = Database::Open(Dur_RefDb, Database::ReadOnly);
  if (!db) return false;
  // Grouping takes code and name together, so a code stored with two spellings of its name gives
  // two rows.
  Query q(*db, QStringLiteral("select \"금기주성분_1\", \"금기주성분명_1\" from dur where \"금기주성분_1\" <> '미등재의약품' "
                              "group by \"금기주성분_1\", \"금기주성분명_1\""));
  if (!q.Ok()) return false;
  while (q.Next()) {
    const int r = Dur_AddRow(list);
    list.SetText(r, 1, Trim(q.Value(0).toString()));
    list.SetText(r, 2, Trim(q.Value(1).toString()));
  }
  // With no rows the sort range would run from 1 to 0.
  if (list.MaxRows() > 0) Tbl_SpSort(list, 1, 1, 1, list.MaxRows(), 1, list.MaxCols());
  return !q.Error().Failed();
}

std::vector<DurNode> Dur_IngredientTree(const Spread& list) {
  std::vector<DurNode> nodes{{QStringLiteral("dursw0"), QStringLiteral("전체"), QString(), 1, 1}};
  for (int r = 1; r <= list.MaxRows(); ++r)
    nodes.push_back({QStringLiteral("dursw%1").arg(r),
                     list.GetText(r, 1) + QStringLiteral("  (") + list.GetText(r, 2) + QLatin1Char(')'), QString(), 1, 1});
  return nodes;
}

bool Dur_Ages_Load(Spread& ages) {
  Spread::Batch batch(&ages);
  ages.SetMaxRows(0);
  if (ages.MaxCols() < 1) ages.SetMaxCols(1);
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select distinct ") + kDurAgeExpr + QStringLiteral(" from medi"));
  if (!q.Ok()) return false;
  QStringList codes;
  while (q.Next()) {
    const QString code = Trim(q.Value(0).toString());
    // A null unit or number makes the joined text null, which reads as "" and is dropped here, as
    // is "00".
    if (Val(code) > 0) codes << code;
  }
  // by unit character, then by the number's value
  std::sort(codes.begin(), codes.end(), [](const QString& a, const QString& b) {
    // Plain text order would put "310" before "39". Comparing unit and number separately places 9
    // before 10.
    if (a.left(1) != b.left(1)) return a.left(1) < b.left(1);
    return Val(a.mid(1)) < Val(b.mid(1));
  });
  for (const QString& c : codes) ages.SetText(Dur_AddRow(ages), 1, c);
  return !q.Error().Failed();
}

bool Dur_AgeIngredients_Load(Spread& list, const Spread& ages) {
  Spread::Batch batch(&list);
  list.SetMaxRows(0);
  if (list.MaxCols() < 3) list.SetMaxCols(3);
  // Without codes the condition would be an empty "in ()", so an empty age list counts as a
  // success with no rows.
  if (ages.MaxRows() == 0) return true;
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return false;
  QStringList marks;
  QVariantList args;
  for (int r = 1; r <= ages.MaxRows(); ++r) {
    marks << QStringLiteral("?");
    // Bound as text because the SQL side of the comparison is a joined text.
    args << QString::number(qlonglong(Val(ages.GetText(r, 1))));
  }
  std::vector<std::pair<QString, QString>> rows;
  {
    // Sorts by the code as one whole number, so 39 comes before 110 although its unit is higher.
    // Equal codes stay together, which Dur_AgeTree relies on.
    Query q(*db, QStringLiteral("select substr(sungbun5, 1, 4) as sb, ") + kDurAgeExpr + QStringLiteral(" as age1 from medi where ") +
                     kDurAgeExpr + QStringLiteral(" in (") + marks.join(QStringLiteral(", ")) +
                     QStringLiteral(") group by sb, age1 order by cast(age1 as integer), sb"));
    if (!q.Ok()) return false;
    q.BindAll(args);
    while (q.Next()) rows.emplace_back(q.Value(1).toString(), q.Value(0).toString());
    if (q.Error().Failed()) return false;
  }
  // The rows are already copied and the query has gone out of scope, so the database can close
  // before the name lookups open theirs.
  db.reset();
  for (const auto& [age, sb] : rows) {
    const int r = Dur_AddRow(list);
    list.SetText(r, 1, age);
    list.SetText(r, 2, sb);
    list.SetText(r, 3, Sungbun_Name(sb));
  }
  return true;
}

std::vector<DurNode> Dur_AgeTree(const Spread& list) {
  std::vector<DurNode> nodes{{QStringLiteral("durage0"), QStringLiteral("전체"), QString(), 1, 1}};
  QString previous;
  int group = 0, child = 0;
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString text = Dur_AgeText(list.GetText(r, 1));
    // An unknown unit gives "", which equals the initial previous, so the first row needs its own
    // test to get a group node.
    if (r == 1 || text != previous) {
      previous = text;
      ++group;
      child = 0;
      nodes.push_back({QStringLiteral("durage%1").arg(group), text, QString(), 1, 1});
    }
    ++child;
    // The third ingredient of group 2 has the key "duragechild2_3" and the parent "durage2". The
    // parent is pushed first because the tree is filled in this order.
    nodes.push_back({QStringLiteral("duragechild%1_%2").arg(group).arg(child),
                     list.GetText(r, 2) + QStringLiteral("  (") + list.GetText(r, 3) + QLatin1Char(')'),
                     QStringLiteral("durage%1").arg(group), 1, 2});
  }
  return nodes;
}

}  // namespace qel
