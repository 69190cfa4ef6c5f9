// The family prices of a fee item: the priced variants kept in the fee master under "!!" + the first
// four characters of the item's claim code + one character, each read in the slot in force on the
// date and filed by the last digit (1 to 5) of its own claim code. The visit loader and the chart's
// order lines both take them from here.
#pragma once
#include <QString>
#include <array>
#include <optional>

#include "core/currency.h"

namespace qel {

// Index 1..5: the second price of the variant whose claim code ends in that digit (the row read last
// wins); unset where the master has no such variant. Index 0 is never set.
using FamilyPriceSet = std::array<std::optional<Currency>, 6>;

// Whether a line of these classes on this date has family prices at all: from 2008-01-01, Br1 32,
// payment kind 1, a claim code of five characters or more, Br2 neither 32 nor 38.
bool Family_Applies(const QString& ymd, int br1, int br2, int payKind, const QString& claimCode);

// Reads the variants of the claim code from the fee master Db_Medi (the code bound, its wildcards
// escaped). A variant whose slots are all dated after the date takes slot 5. A fee database that
// cannot be read gives an empty set.
FamilyPriceSet Family_Prices(const QString& claimCode, const QString& ymd);

}  // namespace qel
