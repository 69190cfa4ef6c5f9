#include "claim/files/record_grids.h"

#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "core/setting_names.h"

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

// The field types as the formatters tell them apart, read once from a type cell.
enum class FieldKind : uint8_t { Number, Text, Filled, Zeros, AsIs };

FieldKind Field_Kind(const QString& type) {
  using K = FieldKind;
  if (type == QLatin1String("9")) return K::Number;
  if (type == QLatin1String("X")) return K::Text;
  if (type == QLatin1String("Y")) return K::Filled;
  if (type == QLatin1String("Z")) return K::Zeros;
  return K::AsIs;
}

int Cp949_Width(QChar c) { return c.unicode() < 0x80 ? 1 : Cp949_CharWidth(c); }

// A tab, a line break or another control character inside a fixed-width line would spoil it for every
// reader (a line break even splits the record): it is written as a blank.
bool Is_Control(QChar c) { return c.unicode() < 0x20 || (c.unicode() >= 0x7F && c.unicode() <= 0x9F); }

bool All_Digits(QStringView v) {
  for (QChar c : v)
    if (c < QLatin1Char('0') || c > QLatin1Char('9')) return false;
  return true;
}

// A resident number is written as its digits or not at all: a letter or a dash in it, or a digit too
// many or too few, names nobody or another person. Empty stays the field's blank form; the left-aligned
// number form "Y" fills fewer digits with zeros (a newborn's birth date and sex digit).
bool Resident_Ok(FieldKind kind, int width, const QString& value) {
  if (value.isEmpty()) return true;
  if (!All_Digits(value)) return false;
  return kind == FieldKind::Filled ? value.size() <= width : value.size() == width;
}

// Resident-number fields, by the name the layouts give them.
bool Is_ResidentField(const QString& name) {
  return name.endsWith(QStringLiteral("주민번호")) || name.endsWith(QStringLiteral("주민등록번호"));
}

QChar* Fill(QChar* o, qsizetype count, char c) {
  for (qsizetype i = 0; i < count; ++i) *o++ = QLatin1Char(c);
  return o;
}

QChar* Copy(QChar* o, QStringView v) {
  for (QChar c : v) *o++ = c;
  return o;
}

// Room a field needs in a line: n + m characters, or the value's own when it is written as it is.
qsizetype Field_Room(int n, int m, const QString& value) { return std::max<qsizetype>(qsizetype(n) + m, value.size()); }

// The field form of a value written at o, which has Field_Room characters. Built in place in the
// record's text: a month's files format about a million fields. The end of the field, or nullptr
// when the value has no field form.
QChar* Field_Write(FieldKind kind, int n, int m, const QString& value, QChar* o, bool claimMark) {
  using K = FieldKind;
  const QStringView v(value);
  switch (kind) {
    case K::Number: {
      // "-12" would come out as digits with a minus sign inside: no reader takes that field
      qsizetype b = 0;
      while (b < v.size() && v[b] == QLatin1Char(' ')) ++b;
      if (b < v.size() && v[b] == QLatin1Char('-')) return nullptr;
      // a letter or a sign inside would spoil the fixed-width record
      if (!EdiField_IsNumber(value, claimMark)) return nullptr;
      // the whole part right-aligned in n zero-filled digits (its last n when longer), then m
      // digits of the fraction filled with zeros
      qsizetype vdot = 0;
      while (vdot < v.size() && v[vdot] != QLatin1Char('.')) ++vdot;
      const QStringView whole = v.left(vdot);
      if (whole.size() >= n) {
        o = Copy(o, whole.right(n));
      } else {
        o = Fill(o, n - whole.size(), '0');
        o = Copy(o, whole);
      }
      const QStringView frac = vdot < v.size() ? v.mid(vdot + 1) : QStringView();
      const qsizetype take = std::min<qsizetype>(frac.size(), m);
      o = Copy(o, frac.left(take));
      return Fill(o, m - take, '0');
    }
    case K::Text: {
      // the value, then blanks, cut at n code-page-949 bytes; a double-byte letter that does not
      // fit whole leaves a blank
      int w = 0;
      bool cut = false;
      for (qsizetype i = 0; i < v.size(); ++i) {
        QChar c = v[i];
        // a character outside the code page is written as one "?", a pair of surrogates too: counted
        // as two it would leave the line a byte short
        const bool pair = c.isHighSurrogate() && i + 1 < v.size() && v[i + 1].isLowSurrogate();
        if (c.isSurrogate()) c = QLatin1Char('?');
        else if (Is_Control(c)) c = QLatin1Char(' ');
        const int cw = Cp949_Width(c);
        if (w + cw > n) {
          cut = true;
          break;
        }
        w += cw;
        *o++ = c;
        if (pair) ++i;
      }
      if (!cut && w < n) {
        o = Fill(o, n - w, ' ');
        w = n;
      }
      if (int16_t(w) < n) *o++ = QLatin1Char(' ');
      return o;
    }
    case K::Filled: {
      // a left-aligned number (the resident numbers): digits only, and never cut
      const qsizetype width = qsizetype(n) + m;
      if (v.size() > width || !All_Digits(v)) return nullptr;
      o = Copy(o, v);
      return Fill(o, width - v.size(), '0');
    }
    case K::Zeros: {
      if (v.isEmpty()) return Fill(o, n, ' ');
      const QStringView t = v.size() >= n ? v.right(n) : v;
      o = Fill(o, n - t.size(), '0');
      for (QChar c : t) *o++ = Is_Control(c) ? QLatin1Char(' ') : c;
      return o;
    }
    case K::AsIs:
      return Copy(o, v);
  }
  return o;
}

// Field_Write into a text of its own.
bool Field_Text(FieldKind kind, int n, int m, const QString& value, QString* out, bool claimMark) {
  QString r(Field_Room(n, m, value), Qt::Uninitialized);
  const QChar* end = Field_Write(kind, n, m, value, r.data(), claimMark);
  if (!end) return false;
  r.truncate(end - r.constData());
  *out = std::move(r);
  return true;
}

// A text of at most half its width in characters fits: its bytes need no counting.
bool May_Cut(FieldKind kind, int n, const QString& value) { return kind == FieldKind::Text && value.size() * 2 > n; }

}  // namespace

int Record_TextBytes(const QString& value) {
  int w = 0;
  for (qsizetype i = 0; i < value.size(); ++i) {
    const QChar c = value[i];
    if (c.isSurrogate()) {
      ++w;
      if (c.isHighSurrogate() && i + 1 < value.size() && value[i + 1].isLowSurrogate()) ++i;
    } else {
      w += Is_Control(c) ? 1 : Cp949_Width(c);
    }
  }
  return w;
}

QString Record_CutLine(const QString& who, const QString& record, const QString& field, int bytes, int width) {
  return who + QLatin1Char(' ') + record + QStringLiteral("의 ") + field +
         QStringLiteral(": %1바이트 중 앞의 %2바이트만 기록했습니다.").arg(bytes).arg(width);
}

void ClaimRecordGrids::Cuts_Told(const QString& who, QStringList* notes) {
  if (notes)
    for (const RecordCut& c : Cuts) {
      const QString line = Record_CutLine(who, c.record, c.field, c.bytes, c.width);
      if (!notes->contains(line)) *notes << line;
    }
  Cuts.clear();
}

bool Record_FieldText(const QString& type, const QString& length, const QString& value, QString* out,
                      bool claimMark) {
  int n = 0, m = 0;
  Field_Length(length, &n, &m);
  return Field_Text(Field_Kind(type), n, m, value, out, claimMark);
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

const ClaimRecordGrids::Spec_Cache& ClaimRecordGrids::Specs(Spread* g, Alt alt) {
  // The type and length columns are made once with the grid: their fields are read once too.
  Spec_Cache& c = specs_[std::make_pair(g, static_cast<int>(alt))];
  if (c.rows == g->MaxRows()) return c;
  c.fields.clear();
  c.width = 0;
  for (int r = 1; r <= g->MaxRows(); ++r) {
    QString type = g->GetText(r, 2);
    if (type.isEmpty()) break;
    QString length = g->GetText(r, 3);
    if (alt == Alt::EdiSecond) {
      type = Claim_Alternative(type, 1);
      length = Claim_Alternative(length, 1);
    } else if (alt == Alt::LengthSecond) {
      length = Claim_Alternative(length, 1);
    }
    FieldSpec f;
    f.kind = static_cast<uint8_t>(Field_Kind(type));
    Field_Length(length, &f.n, &f.m);
    f.resident = Is_ResidentField(g->GetText(r, 1));
    c.width += f.n + f.m;
    c.fields.push_back(f);
  }
  c.rows = g->MaxRows();
  return c;
}

bool ClaimRecordGrids::Format(ClaimFamily family, int16_t set, Alt alt, Spread* out, int16_t col, int32_t row,
                              bool writeBack) {
  Record_Refused.clear();
  Spread* g = Grid(family, set);
  if (!g || !out) return true;
  QString line;
  QString field;
  if (alt != Alt::DiskRule) {
    const Spec_Cache& specs = Specs(g, alt);
    line = QString(specs.width + 16, Qt::Uninitialized);
    qsizetype at = 0;
    for (size_t i = 0; i < specs.fields.size(); ++i) {
      const FieldSpec& f = specs.fields[i];
      const int r = static_cast<int>(i) + 1;
      const QString value = g->RawText(r, 4);  // record grids carry no number cells: the text as set
      // the industrial-accident claim number of a sequela claim carries "A" in its number field
      const bool claimMark = family == ClaimFamily::Sanje && g->GetText(r, 1) == QStringLiteral("청구번호");
      const qsizetype room = Field_Room(f.n, f.m, value);
      if (at + room > line.size()) line.resize(at + room + 64);
      QChar* const start = line.data() + at;
      const QChar* end = !f.resident || Resident_Ok(FieldKind(f.kind), f.n + f.m, value)
                             ? Field_Write(FieldKind(f.kind), f.n, f.m, value, start, claimMark)
                             : nullptr;
      if (!end) {
        Record_Refused = g->GetText(0, 1) + ' ' + QString::number(r) + ". " + g->GetText(r, 1) + " = " + value;
        // the fields before the refused one stand formatted, as the caller that clears finds them
        if (!writeBack)
          for (int k = 1; k < r; ++k) {
            const FieldSpec& e = specs.fields[size_t(k - 1)];
            const bool mark = family == ClaimFamily::Sanje && g->GetText(k, 1) == QStringLiteral("청구번호");
            Field_Text(FieldKind(e.kind), e.n, e.m, g->RawText(k, 4), &field, mark);
            g->SetText(k, 4, field);
          }
        return false;
      }
      if (May_Cut(FieldKind(f.kind), f.n, value)) Note_Cut(g, r, f.n, value);
      if (writeBack) g->SetText(r, 4, QString(start, end - start));
      at = end - line.constData();
    }
    line.truncate(at);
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
      int n = 0, m = 0;
      Field_Length(length, &n, &m);
      if ((Is_ResidentField(g->GetText(r, 1)) && !Resident_Ok(Field_Kind(type), n + m, value)) ||
          !Record_FieldText(type, length, value, &field)) {
        Record_Refused = g->GetText(0, 1) + ' ' + QString::number(r) + ". " + g->GetText(r, 1) + " = " + value;
        return false;
      }
      if (May_Cut(Field_Kind(type), n, value)) Note_Cut(g, r, n, value);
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
  return Format(ClaimFamily::Edi, set, Alt::EdiSecond, EdiSpread(EdiOut_Index), col, row, true);
}

bool ClaimRecordGrids::EDIText_Clear(int16_t set, int16_t col, int32_t row) {
  // the cleared values need not be written back formatted first
  if (!Format(ClaimFamily::Edi, set, Alt::EdiSecond, EdiSpread(EdiOut_Index), col, row, false)) return false;
  int16_t s = set;
  EdiSpread_Clear(s);
  return true;
}

bool ClaimRecordGrids::DiskText(int16_t set, int16_t col, int32_t row) {
  return Format(ClaimFamily::Disk, set, Alt::DiskRule, DiskSpread(DiskOut_Index), col, row, true);
}

bool ClaimRecordGrids::JungsinEDIText(int16_t set, int16_t col, int32_t row) {
  if (set == 0 && Setting_Form060On()) set = 60;
  return Format(ClaimFamily::Jungsin, set, Alt::LengthSecond, JungsinSpread(FamilyOut_Base + set % 10), col, row, true);
}

bool ClaimRecordGrids::SanjeEDIText(int16_t set, int16_t col, int32_t row) {
  if (set < 0 || set > 4) return true;
  return Format(ClaimFamily::Sanje, set, Alt::LengthSecond, SanjeSpread(FamilyOut_Base + set), col, row, true);
}

void ClaimRecordGrids::Note_Cut(Spread* g, int row, int width, const QString& value) {
  const int bytes = Record_TextBytes(value);
  if (bytes > width) Cuts.push_back({g->GetText(0, 1), g->GetText(row, 1), bytes, width});
}

void ClaimRecordGrids::Clear_Values(Spread* grid) {
  if (!grid) return;
  if (grid->MaxRows() >= 1) grid->ClearRange(1, 4, grid->MaxRows(), 4, true);
  grid->SetRow(1);
  grid->SetCol(1);
  grid->SetActiveCell(1, 1);
}

void ClaimRecordGrids::EdiSpread_Clear(int16_t& set) {
  if (set == 0 && Setting_Form060On()) set = 60;
  const QString s554 = Setup_Ary(554);  // 청구서식버전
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
  if (set == 0 && Setting_Form060On()) set = 60;
  Clear_Values(JungsinSpread(set));
}

void ClaimRecordGrids::SanjeSpread_Clear(int16_t set) { Clear_Values(SanjeSpread(set)); }

}  // namespace qel
