/*
 * Finds record tables by family, set and form, and derives widths from the tables' length texts.
 * Claim_RecordWidth adds up Claim_FieldWidth, which takes its alternative from Claim_Alternative.
 */
#include "claim/files/record_layouts.h"

#include "core/vb_convert.h"

namespace qel {
namespace {

std::span<const ClaimLayout> Family_Layouts(ClaimFamily family) {
  switch (family) {
    case ClaimFamily::Edi: return Edi_Layouts();
    case ClaimFamily::Disk: return Disk_Layouts();
    case ClaimFamily::Jungsin: return Jungsin_Layouts();
    case ClaimFamily::Sanje: return Sanje_Layouts();
  }
  return {};
}

// Claim_Layout and Claim_LayoutSets both filter through this test, so a set they list can also be
// found.
bool For_Form(const ClaimLayout& l, ClaimForm form) { return form == ClaimForm::F065 ? l.f065 : l.f066; }

}  // namespace

// The first match in table order wins, so two tables of one set must not both be valid for the
// same form.
const ClaimLayout* Claim_Layout(ClaimFamily family, int16_t set, ClaimForm form) {
  for (const ClaimLayout& l : Family_Layouts(family))
    if (l.set == set && For_Form(l, form)) return &l;
  return nullptr;
}

std::vector<int16_t> Claim_LayoutSets(ClaimFamily family, ClaimForm form) {
  std::vector<int16_t> sets;
  for (const ClaimLayout& l : Family_Layouts(family))
    if (For_Form(l, form)) sets.push_back(l.set);
  return sets;
}

QString Claim_Alternative(const QString& cell, int index) {
  const int bar = cell.indexOf('|');
  if (bar < 0) return cell;
  return index == 0 ? cell.left(bar) : cell.mid(bar + 1);
}

// A length of "5.2|8" gives 5 + 2 = 7 for alternative 0 and 8 for alternative 1.
int Claim_FieldWidth(const ClaimField& field, int alternative) {
  const QString len = Claim_Alternative(QString::fromUtf8(field.length), alternative);
  const int dot = len.indexOf('.');
  if (dot < 0) return static_cast<int>(Val(len));
  return static_cast<int>(Val(len.left(dot))) + static_cast<int>(Val(len.mid(dot + 1)));
}

int Claim_RecordWidth(const ClaimLayout& layout, int alternative) {
  int w = 0;
  for (const ClaimField& f : layout.fields) {
    if (!*f.type) break;
    w += Claim_FieldWidth(f, alternative);
  }
  return w;
}

}  // namespace qel
