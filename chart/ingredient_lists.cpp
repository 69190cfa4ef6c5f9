/*
 * Builds a grouped drug list by running one or more queries over the fee master and appending
 * their rows to the grid, with a header row for each ingredient. Build carries the grid and a
 * group counter through all passes of one list, and Pass turns query rows into headers and drug
 * rows. A text key written on each row then lets one sort order the whole list while headers stay
 * above their drugs. Databases are opened read-only for each call and closed on return.
 */
#include "chart/ingredient_lists.h"

#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"

namespace qel {

namespace {

constexpr VbColor kHeaderBack = Rgb(240, 240, 240);

// The columns of the "dur" table, named in Korean by the reference data.
const QString kDurCode1 = QStringLiteral("\"금기주성분_1\"");
const QString kDurName1 = QStringLiteral("\"금기주성분명_1\"");
const QString kDurCode2 = QStringLiteral("\"금기주성분_2\"");
const QString kDurName2 = QStringLiteral("\"금기주성분명_2\"");

// Holds references and a plain pointer, so the grid, the callback and the database must outlive
// it. group runs on from pass to pass, which gives every header of one list its own number.
struct Build {
  Spread& sp;
  int gb;
  const std::function<void()>& yield;
  Database* sungbun;
  int group = 0;

  QString Ingredient_Name(const QString& code) const {
    // Without the reference database the headers simply show no name.
    if (!sungbun) return QString();
    return Trim(sungbun->Scalar(QStringLiteral("SELECT nm FROM sungbun WHERE code = ?"), {code}).toString());
  }
  int Append() {
    sp.SetMaxRows(sp.MaxRows() + 1);
    return sp.MaxRows();
  }
  // One pass over the drugs the query reads; a header before each new ingredient code.
  void Pass(Query& q, const QString& partnerName) {
    // Grouping starts afresh in each pass, so an ingredient reached by two passes gets a header in
    // each. Equal codes must arrive next to each other, which the ORDER BY of the queries ensures.
    QString previous;
    bool first = true;
    while (q.Next()) {
      int r = Append();
      const QString ingredient = Trim(q.Value(2).toString());
      // The first flag gives a leading blank ingredient code its header too; compared with the
      // empty previous alone it would look like a repeat.
      if (first || ingredient != previous) {
        first = false;
        previous = ingredient;
        ++group;
        sp.SetText(r, IngCol::Ingredient, ingredient);
        // Contraindicated lists take the name that came with the partner from the dur table; the
        // other kinds look it up by the full ingredient code.
        sp.SetText(r, IngCol::Name, gb == IngredientKind::Contraindicated ? partnerName : Ingredient_Name(ingredient));
        // The header's key is the start of its drugs' keys: "1234^2" for the header and
        // "1234^2^A1" for drug A1, so the header sorts first within its group.
        sp.SetText(r, IngCol::SortKey, ingredient + QLatin1Char('^') + QString::number(group));
        sp.SetRow(r);
        sp.SetCol(-1);
        sp.SetBackColor(kHeaderBack);
        // The header used up the row just added, so the drug needs another one.
        r = Append();
      }
      const QString code = Trim(q.Value(0).toString());
      sp.SetText(r, IngCol::Code, code);
      sp.SetText(r, IngCol::Claim, Trim(q.Value(1).toString()));
      sp.SetText(r, IngCol::Form, DosageForm_Name(q.Value(3).toInt()));
      sp.SetText(r, IngCol::DrugName, Trim(q.Value(4).toString()));
      sp.SetText(r, IngCol::SortKey,
                 ingredient + QLatin1Char('^') + QString::number(group) + QLatin1Char('^') + code);
      if (yield) yield();
    }
  }
};

std::unique_ptr<Database> Open_ReadOnly(const QString& path) { return Database::Open(path, Database::ReadOnly); }

}  // namespace

QString DosageForm_Name(int br1) {
  switch (br1) {
    case 12: return QStringLiteral("내복약");
    case 13: return QStringLiteral("외용약");
    case 16: return QStringLiteral("피하근육내 주사");
    case 17: return QStringLiteral("정맥내 주사");
    case 18: return QStringLiteral("수액제 100ml 미만");
    case 19: return QStringLiteral("수액제 101~500ml 미만");
    case 20: return QStringLiteral("수액제 500ml 이상");
    // Also covers an empty class, which arrives here as 0.
    default: return QStringLiteral("일반");
  }
}

QString Ingredient_Title(int gb, const QString& sungbunCd, int age) {
  const QString c = Left(sungbunCd, 4);
  if (gb == IngredientKind::SameIngredient || gb == IngredientKind::Contraindicated) {
    QString n;
    if (auto db = Open_ReadOnly(Dur_RefDb))
      n = Trim(db->Scalar(QStringLiteral("SELECT ") + kDurName1 + QStringLiteral(" FROM dur WHERE trim(") + kDurCode1 +
                              QStringLiteral(") = ?"),
                          {c})
                   .toString());
    // Falls back to the bare code when the database or the name is missing, so the title is never
    // blank for these kinds.
    const QString named = n.isEmpty() ? c : c + QLatin1Char('(') + n + QLatin1Char(')');
    return named + (gb == IngredientKind::SameIngredient ? QStringLiteral(" 성분을 포함하는 약품목록")
                                                         : QStringLiteral(" 성분과 병용금기 성분의 약품목록"));
  }
  if (gb == IngredientKind::AgeLimit) {
    // The first digit selects the unit and the rest is the number: 312 gives "12" and "세미만", shown
    // as [12세미만]. Another first digit leaves the unit out.
    const QString a = QString::number(age);
    const QString number = a.mid(1);
    QString unit;
    switch (a.left(1).toInt()) {
      case 1: unit = QStringLiteral("주미만"); break;
      case 2: unit = QStringLiteral("개월미만"); break;
      case 3: unit = QStringLiteral("세미만"); break;
      default: break;
    }
    return QStringLiteral("연령 [") + number + unit + QStringLiteral("] 금기성분 약품목록");
  }
  return QString();
}

// Appends to whatever rows Sp already has and clears only SpTmp, so Sp must arrive with just its
// empty row 1 for the list to begin at row 2.
int Ingredient_ListBuild(Spread& Sp, Spread& SpTmp, int gb, const QString& sungbunCd, int age,
                         const std::function<void()>& yield) {
  SpTmp.ClearRange(1, 1, SpTmp.MaxRows(), SpTmp.MaxCols(), false);
  SpTmp.SetMaxRows(0);
  auto sungbun = Open_ReadOnly(Sungbun_Db);
  auto medi = Open_ReadOnly(Db_Medi + QStringLiteral(".mdb"));
  Build b{Sp, gb, yield, sungbun.get()};
  auto pass = [&](const QString& ingredient, const QString& partnerName) {
    // Without the fee master there are no drugs to list; the partners are still read, but each
    // pass ends here.
    if (!medi) return;
    // Matches on the first four characters, so one pass can bring several full codes and therefore
    // several headers. The column order is fixed, because Pass reads by position.
    QString sql = QStringLiteral("SELECT code, ycode5, sungbun5, br1, nmk5 FROM medi WHERE substr(sungbun5, 1, 4) = ?");
    // Only this kind asks for the drug's own flag as well, so a drug of a partner ingredient
    // without 'Y' stays out of the list.
    if (gb == IngredientKind::Contraindicated) sql += QStringLiteral(" AND dursw5 = 'Y'");
    Query q(*medi, sql + QStringLiteral(" ORDER BY sungbun5"));
    q.Bind(1, Left(ingredient, 4));
    b.Pass(q, partnerName);
  };

  const QString code = Trim(sungbunCd);
  QString shownKey;
  if (gb == IngredientKind::SameIngredient) {
    pass(code, QString());
    for (int r = 2; r <= Sp.MaxRows(); ++r)
      if (Sp.GetText(r, IngCol::Ingredient) == code && !code.isEmpty()) {
        shownKey = Sp.GetText(r, IngCol::SortKey);
        break;
      }
  } else if (gb == IngredientKind::Contraindicated) {
    if (auto dur = Open_ReadOnly(Dur_RefDb)) {
      Query q(*dur, QStringLiteral("SELECT ") + kDurCode2 + QStringLiteral(", ") + kDurName2 +
                        QStringLiteral(" FROM dur WHERE substr(") + kDurCode1 + QStringLiteral(", 1, 4) = ?"));
      q.Bind(1, Left(code, 4));
      // Makes room for code and name, since the work grid may come with a single column.
      SpTmp.SetMaxCols(std::max(SpTmp.MaxCols(), 2));
      while (q.Next()) {
        SpTmp.SetMaxRows(SpTmp.MaxRows() + 1);
        SpTmp.SetText(SpTmp.MaxRows(), 1, q.Value(0).toString());
        SpTmp.SetText(SpTmp.MaxRows(), 2, q.Value(1).toString());
      }
    }
    // Each partner gets its own pass, so a partner stored twice is listed twice, under different
    // group numbers.
    for (int r = 1; r <= SpTmp.MaxRows(); ++r) pass(Trim(SpTmp.GetText(r, 1)), Trim(SpTmp.GetText(r, 2)));
  } else if (gb == IngredientKind::AgeLimit && medi) {
    // the unit digit followed by the number equals the age limit asked for
    Query q(*medi, QStringLiteral("SELECT code, ycode5, sungbun5, br1, nmk5, "
                                  "CAST(durage5 AS TEXT) || CAST(duragesw5 AS TEXT) FROM medi "
                                  "WHERE CAST(duragesw5 AS TEXT) || CAST(durage5 AS TEXT) = ? ORDER BY sungbun5"));
    // An age of 312 finds the drugs whose duragesw5 is 3 and durage5 is 12, the same form that
    // Ingredient_Title takes apart. The first five columns keep the order Pass expects.
    q.Bind(1, QString::number(age));
    b.Pass(q, QString());
  }

  // A list with any drug has at least three rows: the empty one, a header and the drug. Sorting
  // from row 2 keeps the empty row on top.
  if (Sp.MaxRows() > 2) {
    Sp.SortRows(2, 1, Sp.MaxRows(), Sp.MaxCols(), {{IngCol::SortKey}});
  }
  // the header of the exact ingredient, found again by its key after the sort
  if (!shownKey.isEmpty())
    for (int r = 2; r <= Sp.MaxRows(); ++r)
      if (Sp.GetText(r, IngCol::SortKey) == shownKey) return r;
  // Reached for the other kinds, and for kind 1 when no header carries exactly the code asked for,
  // as when only the first four characters matched.
  return 1;
}

}  // namespace qel
