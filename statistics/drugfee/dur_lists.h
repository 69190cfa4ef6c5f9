// The DUR tab's four lists: every contraindicated pair of dur.mdb, the ingredients under each age
// limit of the fee master, the drugs of a chosen ingredient with its partners and their drugs, and
// the drugs under a chosen age limit or ingredient. Every chosen text reaches the queries bound.
#pragma once
#include <QString>
#include <functional>

namespace qel {

class Spread;

// The class name of a fee class without its number: 0 and 1 "일반적용", 2 to 52 the class list's
// names; "" for another class.
QString Medi_ClassName(int cls);
// The age code of an age text ("10세미만" 310, "6개월미만" 26, "2주미만" 12); "" when the rest of the
// text is no unit.
QString Dur_Age_Parse(const QString& text);

// Headings (and mark columns of the drug grids 2 to 4) of grid index 0 to 4; no rows.
void DurGrid_Layout(Spread& grid, int index);

using DurProgress = std::function<void(int max, int value)>;
// Sub-tab 0: the pairs in stored order, a group row per first ingredient.
void Dur_Pairs(Spread& grid, const DurProgress& progress = {});
// Sub-tab 1: per age code of ages, its ingredients.
void Dur_AgeLimits(Spread& grid, const Spread& ages, const DurProgress& progress = {});
// Sub-tab 2: the first ingredients chosen (selText "전체", or its first four characters) with their
// drugs into list1, their partners with their drugs into list2. noGeneral leaves class "일반적용" out,
// ownOnly keeps the clinic's own codes.
void Dur_PairDrugs(Spread& list1, Spread& list2, const QString& selText, bool noGeneral, bool ownOnly,
                   const DurProgress& progress = {});
// Sub-tab 3: the drugs under every age code ("전체"), one age text, or one ingredient of selAge.
void Dur_AgeDrugs(Spread& grid, const QString& selText, const QString& selAge, const Spread& ages,
                  const DurProgress& progress = {});

}  // namespace qel
