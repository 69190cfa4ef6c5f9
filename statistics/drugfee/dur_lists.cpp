/*
 * Fills the DUR grids from the pair table behind Dur_RefDb and from the fee master, with
 * ingredient names looked up through Sungbun_Name. The builders append below whatever a grid
 * already holds, so the caller clears the grid first, and DurGrid_Layout must have set the columns
 * before rows are written. Each builder walks its records in order and starts a shaded group row
 * when the leading code changes, then writes the detail rows under it. When a database cannot be
 * opened the builder returns with the grid unchanged.
 */
#include "statistics/drugfee/dur_lists.h"

#include <QRegularExpression>
#include <QStringList>
#include <memory>

#include "core/dur_refs.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "statistics/drugfee/dur_prep.h"
#include "statistics/drugfee/tbl2_lists.h"
#include "statistics/drugfee/usage_search.h"

namespace qel {

namespace {

constexpr VbColor kDurLight = Rgb(240, 240, 240);
constexpr VbColor kDurDark = Rgb(200, 200, 200);
const QString kUnlisted = QStringLiteral("미등재의약품");
// The age code of a fee row: unit character and number joined as text.
const QString kDurAgeOf = QStringLiteral("(cast(duragesw5 as text) || cast(durage5 as text))");

// Rows count from 1, so the new row count is also the number of the row just added.
int DurList_Add(Spread& g) {
  g.SetMaxRows(g.MaxRows() + 1);
  return g.MaxRows();
}

// Colours through the grid's current cell, which is left on the last column of row r. The builders
// pass explicit coordinates to SetText and so do not depend on where it stands.
void DurList_Shade(Spread& g, int r, VbColor c, int lastCol) {
  g.SetRow(r);
  for (int col = 1; col <= lastCol; ++col) {
    g.SetCol(col);
    g.SetBackColor(c);
  }
}

// The builders default progress to an empty function, and calling an empty std::function throws,
// hence the test.
void DurList_Report(const DurProgress& p, int max, int value) {
  if (p) p(max, value);
}

// The drugs of one main ingredient (dursw5 "Y") into the grid.
void Dur_Drugs(Database& medi, const QString& ingredient, Spread& g, bool noGeneral, bool ownOnly) {
  // The ingredient is compared with the first four characters of sungbun5, so a longer code finds
  // no drug.
  QString sql = QStringLiteral("select code, br1, ycode5, nmk5, sungbun5 from medi where dursw5 = 'Y' and substr(sungbun5, 1, 4) = ?");
  // A null br1 fails both comparisons in SQL and is left out too. That fits the class column,
  // where a null turns into 0 and reads as "일반적용".
  if (noGeneral) sql += QStringLiteral(" and br1 <> 0 and br1 <> 1");
  if (ownOnly) sql += QStringLiteral(" and tn1 = 1");
  sql += QStringLiteral(" order by sungbun5, ycode5, code");
  Query q(medi, sql);
  if (!q.Ok()) return;
  q.Bind(1, ingredient);
  while (q.Next()) {
    const int r = DurList_Add(g);
    g.SetText(r, 2, Trim(q.Value(4).toString()));
    g.SetText(r, 3, Trim(q.Value(2).toString()));
    g.SetText(r, 4, Trim(q.Value(0).toString()));
    g.SetText(r, 5, Medi_ClassName(q.Value(1).toInt()));
    g.SetText(r, 6, Trim(q.Value(3).toString()));
  }
}

std::unique_ptr<Database> Dur_Medi() { return Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly); }

}  // namespace

QString Medi_ClassName(int cls) {
  if (cls == 0 || cls == 1) return QStringLiteral("일반적용");
  // The range test must come before at(), which does not accept an index outside the list. Class
  // 52 needs a class list of at least 53 items.
  if (cls < 2 || cls > 52) return QString();
  // the class list's item without its "nn." number
  return Tbl2_ClassList(0).at(cls).mid(3);
}

// Reverses Dur_AgeText: "10세미만" splits into "10" and "세미만" and becomes "3" + "10" = "310". The
// unit must match to the last character, so a text with a trailing blank, as in the group rows of
// the age grids, gives "".
QString Dur_Age_Parse(const QString& text) {
  const QRegularExpressionMatch m = QRegularExpression(QStringLiteral("^(\\d+)(.*)$")).match(text);
  if (!m.hasMatch()) return QString();
  const QString rest = m.captured(2);
  const QString number = m.captured(1);
  if (rest == QStringLiteral("주미만")) return QStringLiteral("1") + number;
  if (rest == QStringLiteral("개월미만")) return QStringLiteral("2") + number;
  if (rest == QStringLiteral("세미만")) return QStringLiteral("3") + number;
  return QString();
}

// Sets up the columns by grid index. Indexes 2 to 4 share the drug headings, and their columns 7
// and 8 are the check boxes that mark a start and an end row.
void DurGrid_Layout(Spread& g, int index) {
  static const QStringList drugs{QStringLiteral("순번"), QStringLiteral("성분코드"), QStringLiteral("연합코드"), QStringLiteral("약품코드"),
                                 QStringLiteral("분류"), QStringLiteral("약품명"),   QStringLiteral("시작"),   QStringLiteral("끝")};
  const QStringList heads =
      index == 0 ? QStringList{QStringLiteral("순번"), QStringLiteral("금기성분1"), QStringLiteral("금기성분1 명칭"),
                               QStringLiteral("금기성분2"), QStringLiteral("금기성분2 명칭")}
      : index == 1 ? QStringList{QStringLiteral("순번"), QStringLiteral("제한연령"), QStringLiteral("성분코드"), QStringLiteral("성분명칭")}
                   : drugs;
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  g.SetMaxCols(int(heads.size()));
  // Row 0 is the heading row. Columns count from 1 and the list from 0, hence c - 1.
  for (int c = 1; c <= g.MaxCols(); ++c) g.SetText(0, c, heads[c - 1]);
  if (index >= 2) {
    // There are no rows yet, so the check box type is set for the column through row -1 instead of
    // row by row.
    g.SetRow(-1);
    for (int c : {7, 8}) {
      g.SetCol(c);
      g.SetCellType(CellType::CheckBox);
      g.SetColWidth(c, 4);
    }
    g.SetColWidth(6, 30);
  } else {
    g.SetColWidth(index == 0 ? 3 : 4, 24);
    if (index == 0) g.SetColWidth(5, 24);
  }
}

// A group ends when the first ingredient changes from one record to the next. Records are read in
// stored order, so first ingredients A, A, B, A give three groups, the last one a second group for
// A.
void Dur_Pairs(Spread& g, const DurProgress& progress) {
  auto db = Database::Open(Dur_RefDb, Database::ReadOnly);
  if (!db) return;
  const int total = db->Scalar(QStringLiteral("select count(*) from dur")).toInt();
  Query q(*db, QStringLiteral("select \"금기주성분_1\", \"금기주성분명_1\", \"금기주성분_2\", \"금기주성분명_2\" from dur order by rowid"));
  int done = 0, group = 0;
  QString previous;
  bool first = true;
  while (q.Ok() && q.Next()) {
    // Counted before the unlisted records are skipped, because total includes them and the bar
    // would otherwise stop short.
    DurList_Report(progress, total, ++done);
    const QString c1 = Chknull(q.Value(0)), n1 = Chknull(q.Value(1)), c2 = Chknull(q.Value(2)), n2 = Chknull(q.Value(3));
    if (c1 == kUnlisted || c2 == kUnlisted) continue;
    // An empty code equals the initial value of previous, so without the flag a first record with
    // an empty code would get no group row.
    if (first || c1 != previous) {
      first = false;
      previous = c1;
      const int r = DurList_Add(g);
      g.SetText(r, 1, QString::number(++group));
      g.SetText(r, 2, c1);
      g.SetText(r, 3, n1);
      DurList_Shade(g, r, kDurLight, g.MaxCols());
    }
    const int r = DurList_Add(g);
    g.SetText(r, 4, c2);
    g.SetText(r, 5, n2);
  }
}

// Runs one query per age code. The group row is written with the first ingredient found, so an age
// without ingredients takes neither a row nor a group number.
void Dur_AgeLimits(Spread& g, const Spread& ages, const DurProgress& progress) {
  auto db = Dur_Medi();
  if (!db) return;
  int group = 0;
  for (int a = 1; a <= ages.MaxRows(); ++a) {
    DurList_Report(progress, ages.MaxRows(), a);
    const QString code = Trim(ages.GetText(a, 1));
    Query q(*db, QStringLiteral("select sungbun5 from medi where ") + kDurAgeOf + QStringLiteral(" = ? group by sungbun5"));
    if (!q.Ok()) continue;
    q.Bind(1, code);
    bool first = true;
    while (q.Next()) {
      if (first) {
        first = false;
        const int r = DurList_Add(g);
        g.SetText(r, 1, QString::number(++group));
        g.SetText(r, 2, Dur_AgeText(code) + QStringLiteral("  "));
        DurList_Shade(g, r, kDurLight, g.MaxCols());
      }
      const QString sungbun = Trim(q.Value(0).toString());
      const int r = DurList_Add(g);
      g.SetText(r, 3, sungbun);
      // Sungbun_Name opens its database on each call, which makes this lookup the costly part of a
      // row.
      g.SetText(r, 4, Sungbun_Name(sungbun.left(4)));
    }
  }
}

// Walks the pairs sorted by first ingredient and then partner. A new first ingredient puts a
// heading into both grids and its drugs into list1; a new partner puts a heading and its drugs
// into list2. Both grids use the same group number, so their rows can be matched.
void Dur_PairDrugs(Spread& list1, Spread& list2, const QString& selText, bool noGeneral, bool ownOnly,
                   const DurProgress& progress) {
  auto dur = Database::Open(Dur_RefDb, Database::ReadOnly);
  auto medi = Dur_Medi();
  if (!dur || !medi) return;
  QString where;
  QVariantList args;
  // A tree text has the form "code  (name)", so its first four characters are the code. The count
  // and the row query share this condition, which keeps the progress maximum equal to the records
  // read.
  if (selText != QStringLiteral("전체")) {
    where = QStringLiteral(" where \"금기주성분_1\" = ?");
    args << selText.left(4);
  }
  const int total = dur->Scalar(QStringLiteral("select count(*) from dur") + where, args).toInt();
  Query q(*dur, QStringLiteral("select \"금기주성분_1\", \"금기주성분명_1\", \"금기주성분_2\", \"금기주성분명_2\" from dur") + where +
                    QStringLiteral(" order by \"금기주성분_1\", \"금기주성분_2\""));
  if (!q.Ok()) return;
  q.BindAll(args);
  int done = 0, group = 0, partner = 0;
  QString previous, previousPartner;
  bool first = true;
  while (q.Next()) {
    DurList_Report(progress, total, ++done);
    const QString c1 = Trim(q.Value(0).toString()), c2 = Trim(q.Value(2).toString());
    if (c1 == kUnlisted) continue;
    if (first || c1 != previous) {
      first = false;
      previous = c1;
      // Two first ingredients may share a partner. Without this reset, a group starting with the
      // partner that closed the group before would lose it.
      previousPartner.clear();
      ++group;
      partner = 0;
      for (Spread* g : {&list1, &list2}) {
        const int r = DurList_Add(*g);
        g->SetText(r, 1, QString::number(group));
        g->SetText(r, 2, QStringLiteral("성분"));
        g->SetText(r, 3, c1);
        g->SetText(r, 4, Trim(q.Value(1).toString()));
        DurList_Shade(*g, r, g == &list1 ? kDurLight : kDurDark, 6);
      }
      Dur_Drugs(*medi, c1, list1, noGeneral, ownOnly);
    }
    // The sort puts equal partners next to each other, so comparing with the last one is enough to
    // list a partner once per group. An empty code at the start of a group equals the cleared
    // value and gets no row.
    if (c2 != kUnlisted && c2 != previousPartner) {
      previousPartner = c2;
      ++partner;
      const int r = DurList_Add(list2);
      // The third partner of group 2 is numbered "2-3".
      list2.SetText(r, 1, QStringLiteral("%1-%2").arg(group).arg(partner));
      list2.SetText(r, 2, QStringLiteral("금기성분"));
      list2.SetText(r, 3, c2);
      list2.SetText(r, 4, Trim(q.Value(3).toString()));
      DurList_Shade(list2, r, kDurLight, 6);
      Dur_Drugs(*medi, c2, list2, noGeneral, ownOnly);
    }
  }
}

// Turns the choice into a list of age and ingredient pairs, then runs the same query for each
// pair. An empty ingredient means that the age alone decides.
void Dur_AgeDrugs(Spread& g, const QString& selText, const QString& selAge, const Spread& ages,
                  const DurProgress& progress) {
  auto medi = Dur_Medi();
  if (!medi) return;
  struct Selection {
    QString age, ingredient;
  };
  std::vector<Selection> selections;
  const bool all = selText == QStringLiteral("전체");
  if (all) {
    for (int a = 1; a <= ages.MaxRows(); ++a) selections.push_back({Trim(ages.GetText(a, 1)), QString()});
  } else if (selText.endsWith(QStringLiteral("미만"))) {
    selections.push_back({Dur_Age_Parse(selText), QString()});
  } else {
    // The same ingredient can stand under several ages, so the age comes separately in selAge.
    // When that is empty the selection is skipped below.
    selections.push_back({selAge, selText.left(4)});
  }
  int step = 0;
  for (const Selection& s : selections) {
    if (all) DurList_Report(progress, int(selections.size()), ++step);
    if (s.age.isEmpty()) continue;
    QString sql = QStringLiteral("select code, br1, ycode5, nmk5, sungbun5 from medi where durage5 > 0 and duragesw5 > 0 and ") +
                  kDurAgeOf + QStringLiteral(" = ?");
    QVariantList args{s.age};
    if (!s.ingredient.isEmpty()) {
      sql += QStringLiteral(" and substr(sungbun5, 1, 4) = ?");
      args << s.ingredient;
    }
    sql += QStringLiteral(" order by sungbun5, ycode5, code");
    Query q(*medi, sql);
    if (!q.Ok()) continue;
    q.BindAll(args);
    bool first = true;
    int number = 0, rows = 0;
    QString remembered;
    while (q.Next()) {
      // A single selection has no known total, so it reports a maximum of 0 and a running row
      // count.
      if (!all) DurList_Report(progress, 0, ++rows);
      if (first) {
        first = false;
        const int r = DurList_Add(g);
        g.SetText(r, 2, Dur_AgeText(s.age) + QLatin1Char(' '));
        DurList_Shade(g, r, kDurDark, 6);
      }
      const QString sungbun = Trim(q.Value(4).toString());
      // Rows come sorted by ingredient, so one remembered code is enough to find group changes.
      // Drugs with an empty ingredient code equal the initial value and follow the age row without
      // a group row.
      if (sungbun.left(4) != remembered) {
        remembered = sungbun.left(4);
        const int r = DurList_Add(g);
        g.SetText(r, 1, QString::number(++number));
        g.SetText(r, 2, remembered);
        g.SetText(r, 3, Sungbun_Name(remembered));
        DurList_Shade(g, r, kDurLight, 6);
      }
      const int r = DurList_Add(g);
      g.SetText(r, 3, Trim(q.Value(2).toString()));
      g.SetText(r, 4, Trim(q.Value(0).toString()));
      g.SetText(r, 5, Medi_ClassName(q.Value(1).toInt()));
      g.SetText(r, 6, Trim(q.Value(3).toString()));
    }
  }
}

}  // namespace qel
