// The fixed field tables of every claim record (EDI, diskette, psychiatric fixed-sum EDI and
// industrial-accident EDI), one table per record set and claim form version, declared once as data.
#pragma once
#include <QString>
#include <cstdint>
#include <span>
#include <vector>

namespace qel {

// Grid families of the claim window: each has its record grids (by set index) and output grids.
enum class ClaimFamily : uint8_t { Edi, Disk, Jungsin, Sanje };

// Claim form versions: "065" (the earlier claim program) and "066" (the current one).
enum class ClaimForm : uint8_t { F065, F066 };

// One field row of a record grid. A type or length may hold two alternatives separated by "|".
struct ClaimField {
  const char* name;    // as the layout stores it (UTF-8)
  const char* type;    // "9", "X", "Y", "Z", or "" (ends the record)
  const char* length;  // "n" or "n.m"
};

// One record set: its family, set index, title (row 0) and fields, valid for one or both forms.
struct ClaimLayout {
  ClaimFamily family;
  int16_t set;
  const char* title;
  std::span<const ClaimField> fields;
  // Which forms use this table: both, or only one (a set that differs between forms has two).
  bool f065 = true;
  bool f066 = true;
};

// The tables of one family. The psychiatric and industrial-accident families are filled by their
// own modules (jungsin_layouts.cpp, sanje_layouts.cpp); an empty span means none are held yet.
std::span<const ClaimLayout> Edi_Layouts();
std::span<const ClaimLayout> Disk_Layouts();
std::span<const ClaimLayout> Jungsin_Layouts();
std::span<const ClaimLayout> Sanje_Layouts();

// The table of a set for a form; nullptr when the family holds no such set.
const ClaimLayout* Claim_Layout(ClaimFamily family, int16_t set, ClaimForm form);
// Every set index of a family held for a form, in table order.
std::vector<int16_t> Claim_LayoutSets(ClaimFamily family, ClaimForm form);

// Width in bytes of one field: n + m of "n.m" (of the chosen alternative: 0 first, 1 second).
int Claim_FieldWidth(const ClaimField& field, int alternative = 0);
// Width of a record up to its first row with an empty type (alternative as above).
int Claim_RecordWidth(const ClaimLayout& layout, int alternative = 0);
// One alternative of a cell that may hold "a|b" (index 0 or 1); a cell without "|" is itself.
QString Claim_Alternative(const QString& cell, int index);

}  // namespace qel
