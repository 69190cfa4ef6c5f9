#include "claim/files/record_grids.h"

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"

namespace qel {
namespace {

constexpr int kOutCols = 9;  // file groups 1 to 9

bool Is_OutputIndex(ClaimFamily family, int16_t index) {
  switch (family) {
    case ClaimFamily::Edi: return index == EdiOut_Index;
    case ClaimFamily::Disk: return index == DiskOut_Index;
    default: return index >= FamilyOut_Base && index <= FamilyOut_Base + 4;
  }
}

}  // namespace

ClaimForm Claim_FormOfBuild() { return App_Build == AppBuild::Qel_Ask ? ClaimForm::F066 : ClaimForm::F065; }

namespace {

// A field's length "n.m" as numbers.
void Field_Length(const QString& length, int* n, int* m) {
  const int dot = length.indexOf('.');
  *n = std::max(0, static_cast<int>(Val(dot < 0 ? length : length.left(dot))));
  *m = dot < 0 ? 0 : std::max(0, static_cast<int>(Val(length.mid(dot + 1))));
}

// Record_FieldText with the length already read. Built in place: a month's files format about a
// million fields.
bool Field_Text(const QString& type, int n, int m, const QString& value, QString* out, bool claimMark) {
  if (type == QLatin1String("9")) {
    // "-12" would come out as digits with a minus sign inside: no reader takes that field
    if (Trim(value).startsWith('-')) return false;
    // a letter or a sign inside would spoil the fixed-width record
    if (!EdiField_IsNumber(value, claimMark)) return false;
    // the whole part right-aligned in n zero-filled digits (its last n when longer), then m
    // digits of the fraction filled with zeros
    const qsizetype vdot = value.indexOf('.');
    const QStringView whole = vdot < 0 ? QStringView(value) : QStringView(value).left(vdot);
    QString r;
    r.reserve(n + m);
    if (whole.size() >= n) {
      r.append(whole.right(n));
    } else {
      r.fill(QLatin1Char('0'), n - whole.size());
      r.append(whole);
    }
    const QStringView frac = vdot < 0 ? QStringView() : QStringView(value).mid(vdot + 1);
    const qsizetype take = std::min<qsizetype>(frac.size(), m);
    r.append(frac.left(take));
    for (qsizetype i = take; i < m; ++i) r.append(QLatin1Char('0'));
    *out = std::move(r);
  } else if (type == QLatin1String("X")) {
    // the value, then blanks, cut at n code-page-949 bytes; a double-byte letter that does not
    // fit whole leaves a blank
    QString r;
    r.reserve(n + 1);
    int w = 0;
    bool cut = false;
    for (QChar c : value) {
      w += Cp949_CharWidth(c);
      if (w > n) {
        cut = true;
        break;
      }
      r.append(c);
    }
    for (int i = 0; !cut && i < n; ++i) {
      w += Cp949_CharWidth(QLatin1Char(' '));
      if (w > n) break;
      r.append(QLatin1Char(' '));
    }
    if (Str_ByteLen(r) < n) r.append(QLatin1Char(' '));
    *out = std::move(r);
  } else if (type == QLatin1String("Y")) {
    *out = (value + QString(n + m, '0')).left(n + m);
  } else if (type == QLatin1String("Z")) {
    *out = value.isEmpty() ? QString(n, ' ') : (QString(n, '0') + value).right(n);
  } else {
    *out = value;
  }
  return true;
}

}  // namespace

bool Record_FieldText(const QString& type, const QString& length, const QString& value, QString* out,
                      bool claimMark) {
  int n = 0, m = 0;
  Field_Length(length, &n, &m);
  return Field_Text(type, n, m, value, out, claimMark);
}

ClaimRecordGrids::ClaimRecordGrids(ClaimForm form) : form_(form) {}
ClaimRecordGrids::~ClaimRecordGrids() = default;

Spread* ClaimRecordGrids::Grid(ClaimFamily family, int16_t set) {
  const auto key = std::make_pair(static_cast<int>(family), static_cast<int>(set));
  if (auto it = grids_.find(key); it != grids_.end()) return it->second.get();
  if (Is_OutputIndex(family, set)) {
    auto g = std::make_unique<Spread>(family == ClaimFamily::Edi ? 0 : 1, kOutCols);
    if (family == ClaimFamily::Edi) {
      // a click on a shown EDI line shows the part of it beyond the grid's width
      Spread* out = g.get();
      QObject::connect(out, &Spread::Click, out, [out](int col, int row) {
        if (row >= 1 && col >= 1) Msg_Box(Mid(Trim(out->GetText(row, col)), 100));
      });
    }
    return grids_.emplace(key, std::move(g)).first->second.get();
  }
  const ClaimLayout* layout = Claim_Layout(family, set, form_);
  if (!layout) return nullptr;
  auto g = std::make_unique<Spread>(static_cast<int>(layout->fields.size()), 4);
  g->SetText(0, 1, QString::fromUtf8(layout->title));
  g->SetText(0, 2, QStringLiteral("T"));
  g->SetText(0, 3, QStringLiteral("S"));
  int row = 1;
  for (const ClaimField& f : layout->fields) {
    g->SetText(row, 1, QString::fromUtf8(f.name));
    g->SetText(row, 2, QString::fromUtf8(f.type));
    g->SetText(row, 3, QString::fromUtf8(f.length));
    ++row;
  }
  return grids_.emplace(key, std::move(g)).first->second.get();
}

Spread* ClaimRecordGrids::EdiSpread(int16_t index) { return Grid(ClaimFamily::Edi, index); }
Spread* ClaimRecordGrids::DiskSpread(int16_t index) { return Grid(ClaimFamily::Disk, index); }
Spread* ClaimRecordGrids::JungsinSpread(int16_t index) { return Grid(ClaimFamily::Jungsin, index); }
Spread* ClaimRecordGrids::SanjeSpread(int16_t index) { return Grid(ClaimFamily::Sanje, index); }

const std::vector<ClaimRecordGrids::FieldSpec>& ClaimRecordGrids::Specs(Spread* g, Alt alt) {
  // The type and length columns are made once with the grid: their fields are read once too.
  Spec_Cache& c = specs_[std::make_pair(g, static_cast<int>(alt))];
  if (c.rows == g->MaxRows()) return c.fields;
  c.fields.clear();
  for (int r = 1; r <= g->MaxRows(); ++r) {
    QString type = g->GetText(r, 2);
    if (type.isEmpty()) break;
    FieldSpec f;
    f.type = type;
    f.length = g->GetText(r, 3);
    if (alt == Alt::EdiSecond) {
      f.type = Claim_Alternative(f.type, 1);
      f.length = Claim_Alternative(f.length, 1);
    } else if (alt == Alt::LengthSecond) {
      f.length = Claim_Alternative(f.length, 1);
    }
    Field_Length(f.length, &f.n, &f.m);
    c.fields.push_back(std::move(f));
  }
  c.rows = g->MaxRows();
  return c.fields;
}

bool ClaimRecordGrids::Format(ClaimFamily family, int16_t set, Alt alt, Spread* out, int16_t col, int32_t row) {
  Record_Refused.clear();
  Spread* g = Grid(family, set);
  if (!g || !out) return true;
  QString line;
  QString field;
  if (alt != Alt::DiskRule) {
    const std::vector<FieldSpec>& specs = Specs(g, alt);
    int width = 0;
    for (const FieldSpec& f : specs) width += f.n + f.m;
    line.reserve(width + 16);
    for (size_t i = 0; i < specs.size(); ++i) {
      const FieldSpec& f = specs[i];
      const int r = static_cast<int>(i) + 1;
      const QString value = g->RawText(r, 4);  // record grids carry no number cells: the text as set
      // the industrial-accident claim number of a sequela claim carries "A" in its number field
      const bool claimMark = family == ClaimFamily::Sanje && g->GetText(r, 1) == QStringLiteral("청구번호");
      if (!Field_Text(f.type, f.n, f.m, value, &field, claimMark)) {
        Record_Refused = g->GetText(0, 1) + ' ' + QString::number(r) + ". " + g->GetText(r, 1) + " = " + value;
        return false;
      }
      g->SetText(r, 4, field);
      line += field;
    }
  } else {
    for (int r = 1; r <= g->MaxRows(); ++r) {
      QString type = g->GetText(r, 2);
      if (type.isEmpty()) break;
      QString length = g->GetText(r, 3);
      // field 8 has been formatted and written back by the time a later field asks for it
      const int pick = set == 3 && g->GetText(8, 4) == QLatin1String("0") ? 1 : 0;
      type = Claim_Alternative(type, pick);
      length = Claim_Alternative(length, pick);
      const QString value = g->GetText(r, 4);
      if (!Record_FieldText(type, length, value, &field)) {
        Record_Refused = g->GetText(0, 1) + ' ' + QString::number(r) + ". " + g->GetText(r, 1) + " = " + value;
        return false;
      }
      g->SetText(r, 4, field);
      line += field;
    }
  }
  // lines are numbered consecutively; the grid grows to the row so that no line is dropped
  if (out->MaxRows() < row) out->SetMaxRows(row);
  if (out->MaxCols() < col) out->SetMaxCols(col);
  out->SetRow(row);
  out->SetCol(col);
  out->SetText(line);
  return true;
}

bool ClaimRecordGrids::EDIText(int16_t set, int16_t col, int32_t row) {
  return Format(ClaimFamily::Edi, set, Alt::EdiSecond, EdiSpread(EdiOut_Index), col, row);
}

bool ClaimRecordGrids::DiskText(int16_t set, int16_t col, int32_t row) {
  return Format(ClaimFamily::Disk, set, Alt::DiskRule, DiskSpread(DiskOut_Index), col, row);
}

bool ClaimRecordGrids::JungsinEDIText(int16_t set, int16_t col, int32_t row) {
  if (set == 0 && Setup_Ary(485) == QLatin1String("YES")) set = 60;
  return Format(ClaimFamily::Jungsin, set, Alt::LengthSecond, JungsinSpread(FamilyOut_Base + set % 10), col, row);
}

bool ClaimRecordGrids::SanjeEDIText(int16_t set, int16_t col, int32_t row) {
  if (set < 0 || set > 4) return true;
  return Format(ClaimFamily::Sanje, set, Alt::LengthSecond, SanjeSpread(FamilyOut_Base + set), col, row);
}

void ClaimRecordGrids::Clear_Values(Spread* grid) {
  if (!grid) return;
  if (grid->MaxRows() >= 1) grid->ClearRange(1, 4, grid->MaxRows(), 4, true);
  grid->SetRow(1);
  grid->SetCol(1);
  grid->SetActiveCell(1, 1);
}

void ClaimRecordGrids::EdiSpread_Clear(int16_t& set) {
  if (set == 0 && Setup_Ary(485) == QLatin1String("YES")) set = 60;
  const QString s554 = Setup_Ary(554);
  if ((set == 0 || set == 60) && (s554 == QLatin1String("062") || s554 == QLatin1String("064"))) set = 620;
  if (set == EdiOut_Index) {
    Spread* out = EdiSpread(EdiOut_Index);
    out->Reset();
    out->SetMaxRows(0);
    return;
  }
  Clear_Values(EdiSpread(set));
}

void ClaimRecordGrids::DiskSpread_Clear(int16_t set) {
  if (set == DiskOut_Index) {
    Spread* out = DiskSpread(DiskOut_Index);
    out->Reset();
    out->SetMaxRows(1);
    out->SetActiveCell(1, 1);
    return;
  }
  Clear_Values(DiskSpread(set));
}

void ClaimRecordGrids::JungsinSpread_Clear(int16_t set) {
  if (set == 0 && Setup_Ary(485) == QLatin1String("YES")) set = 60;
  Clear_Values(JungsinSpread(set));
}

void ClaimRecordGrids::SanjeSpread_Clear(int16_t set) { Clear_Values(SanjeSpread(set)); }

}  // namespace qel
