// The ingredient lists of the drug review: the drugs of one main ingredient, the drugs of the
// ingredients that must not be combined with it, or the drugs of an age limit, grouped by
// ingredient, from the fee master and the two reference databases of the install folder.
#pragma once
#include <QString>
#include <functional>

#include "core/dur_refs.h"

namespace qel {

class Spread;

// List kinds.
namespace IngredientKind {
inline constexpr int SameIngredient = 1, Contraindicated = 2, AgeLimit = 3;
}

// Columns of the list grid Sp.
namespace IngCol {
inline constexpr int Ingredient = 1, Name = 2, Code = 2, Claim = 3, Form = 4, DrugName = 5, SortKey = 6, Count = 6;
}

// Dosage-form text of a first class (br1): "12" 내복약 ... "20" 수액제 500ml 이상, anything else 일반.
QString DosageForm_Name(int br1);

// The title of the list: for kinds 1 and 2 with the name of the main ingredient (first four characters
// of sungbunCd) from the "dur" table; for kind 3 the age limit (first digit the unit: 1 weeks,
// 2 months, 3 years); "" for another kind.
QString Ingredient_Title(int gb, const QString& sungbunCd, int age);

// Builds the list into Sp (row 1 left empty, list rows from row 2, sorted by the sort key), with the
// partners of kind 2 in the hidden work grid SpTmp. yield runs after every row. Returns the row to
// show on top: the header of the exact ingredient code for kind 1, else 1. Databases that cannot be
// opened give an empty list (a missing reference database is no error: the drug review has none).
int Ingredient_ListBuild(Spread& Sp, Spread& SpTmp, int gb, const QString& sungbunCd, int age,
                         const std::function<void()>& yield = {});

}  // namespace qel
