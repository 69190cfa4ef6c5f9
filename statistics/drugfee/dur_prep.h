// The hidden working lists of the drug and fee window's DUR tab, built once per opening of the
// window: the contraindicated main ingredients of dur.mdb, the age codes of the fee master and the
// ingredients of each age code, with the two trees shown beside the lists.
#pragma once
#include <QString>
#include <vector>

namespace qel {

class Spread;

// A node of a DUR tree: parent "" for a top-level node; picture and selected picture of the window's
// image list.
struct DurNode {
  QString key, text, parent;
  int image = 1, selectedImage = 1;
};

// The name (trimmed) of the first ingredient of sungbun.mdb whose code begins with the code, in the
// table's order; "" when there is none or the database cannot be read.
QString Sungbun_Name(const QString& code);

// An age code ("1" weeks, "2" months, "3" years, then the number) as its group text: "4주미만",
// "6개월미만", "12세미만"; "" for another unit.
QString Dur_AgeText(const QString& ageCode);

// SpFind5(0): one row per contraindicated main ingredient of dur.mdb (column 1 code, 2 name), sorted
// by code. False when dur.mdb cannot be read (the list then stays empty).
bool Dur_Ingredients_Load(Spread& list);
// The ingredient tree: "전체" then one node per row.
std::vector<DurNode> Dur_IngredientTree(const Spread& list);
// SpAge: the age codes of the fee master above 0, by unit, then by number. False when unreadable.
bool Dur_Ages_Load(Spread& ages);
// SpFind5(1): per age code its ingredients (column 1 age code, 2 four-character ingredient, 3 name),
// ordered by age code and ingredient. False when unreadable.
bool Dur_AgeIngredients_Load(Spread& list, const Spread& ages);
// The age tree: "전체", one group node per age text, the ingredients beneath.
std::vector<DurNode> Dur_AgeTree(const Spread& list);

}  // namespace qel
