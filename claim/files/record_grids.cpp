#include "claim/files/record_grids.h"

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"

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

bool Record_FieldText(const QString& type, const QString& length, const QString& value, QString* out,
                      bool claimMark) {
  const int dot = length.indexOf('.');
  const int n = std::max(0, static_cast<int>(Val(dot < 0 ? length : length.left(dot))));
  const int m = dot < 0 ? 0 : std::max(0, static_cast<int>(Val(length.mid(dot + 1))));
  if (type == QLatin1String("9")) {
    // "-12" would come out as digits with a minus sign inside: no reader takes that field
    if (Trim(value).startsWith('-')) return false;
    // a letter or a sign inside would spoil the fixed-width record
    if (!EdiField_IsNumber(value, claimMark)) return false;
    *out = EdiField_Format(type, length, value);
  } else if (type == QLatin1String("X")) {
    *out = EdiField_Format(type, QString::number(n), value);
  } else if (type == QLatin1String("Y")) {
    *out = (value + QString(n + m, '0')).left(n + m);
  } else if (type == QLatin1String("Z")) {
    *out = value.isEmpty() ? QString(n, ' ') : (QString(n, '0') + value).right(n);
  } else {
    *out = value;
  }
  return true;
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

bool ClaimRecordGrids::Format(ClaimFamily family, int16_t set, Alt alt, Spread* out, int16_t col, int32_t row) {
  Record_Refused.clear();
  Spread* g = Grid(family, set);
  if (!g || !out) return true;
  QString line;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    QString type = g->GetText(r, 2);
    if (type.isEmpty()) break;
    QString length = g->GetText(r, 3);
    switch (alt) {
      case Alt::EdiSecond:
        type = Claim_Alternative(type, 1);
        length = Claim_Alternative(length, 1);
        break;
      case Alt::DiskRule: {
        // field 8 has been formatted and written back by the time a later field asks for it
        const int pick = set == 3 && g->GetText(8, 4) == QLatin1String("0") ? 1 : 0;
        type = Claim_Alternative(type, pick);
        length = Claim_Alternative(length, pick);
        break;
      }
      case Alt::LengthSecond: length = Claim_Alternative(length, 1); break;
    }
    const QString value = g->GetText(r, 4);
    QString field;
    // the industrial-accident claim number of a sequela claim carries "A" in its number field
    const bool claimMark = family == ClaimFamily::Sanje && g->GetText(r, 1) == QStringLiteral("청구번호");
    if (!Record_FieldText(type, length, value, &field, claimMark)) {
      Record_Refused = g->GetText(0, 1) + ' ' + QString::number(r) + ". " + g->GetText(r, 1) + " = " + value;
      return false;
    }
    g->SetText(r, 4, field);
    line += field;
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
