#include "core/records/record_layout.h"

#include <QHash>
#include <algorithm>
#include <array>
#include <map>
#include <tuple>
#include <unordered_map>

#include "core/app_build.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/win/codepage.h"

namespace qel {

const std::vector<LayoutColumn>& Layout_Columns(const RecordLayout& layout) {
  // node-based: a layout's columns never move once built, callers keep pointers into them
  static std::unordered_map<const RecordLayout*, std::vector<LayoutColumn>> cache;
  auto it = cache.find(&layout);
  if (it != cache.end()) return it->second;
  std::vector<LayoutColumn> out;
  for (int i = 0; i < layout.count; ++i) {
    const ColDesc& d = layout.cols[i];
    const QString base = QString::fromLatin1(d.name);
    if (!d.Grouped()) {
      out.push_back({base, base.toLower(), &d, 0, 0});
      continue;
    }
    for (int n = d.lo; n <= d.hi; ++n) {
      if (d.hi2 == 0 && d.lo2 == 0) {
        const QString name = base + QString::number(n);
        out.push_back({name, name.toLower(), &d, n, 0});
        continue;
      }
      for (int m = d.lo2; m <= d.hi2; ++m) {
        const QString name = base + QString::number(n) + QString::number(m);
        out.push_back({name, name.toLower(), &d, n, m});
      }
    }
  }
  return cache.emplace(&layout, std::move(out)).first->second;
}

bool Col_InBuild(const ColDesc& d) {
  const bool ask0803 = App_Build == AppBuild::Qel_Ask_200803;
  switch (d.build) {
    case ColBuild::All: return true;
    case ColBuild::NotAsk0803: return !ask0803;
    case ColBuild::OnlyAsk0803: return ask0803;
    case ColBuild::NotAsk0803NorSetup: return !ask0803 && App_Build != AppBuild::QelSetting;
  }
  return true;
}

QString Fixed_Text(const QString& text, int width) {
  if (text.size() == width) return text;
  if (text.size() > width) return text.left(width);
  QString s = text;
  s.resize(width, QLatin1Char(' '));
  return s;
}

namespace {

// Blanks of a field's width, made once and shared: a record is cleared before every read.
const QString& Layout_BlankText(int width) {
  static const std::array<QString, 256> made = [] {
    std::array<QString, 256> a;
    for (int w = 0; w < 256; ++w) a[size_t(w)] = QString(w, QLatin1Char(' '));
    return a;
  }();
  static thread_local QString wide;
  if (width >= 0 && width < 256) return made[size_t(width)];
  wide = QString(width, QLatin1Char(' '));
  return wide;
}

// A record's fields as a clear reaches them, for one build: a layout's record is a global, so its
// fields never move. The texts in layout order (the field of another build, a wider name, is cleared
// by its own descriptor), the numbers by type.
struct ClearPlan {
  AppBuild build;
  std::vector<std::pair<QString*, int>> texts;
  std::vector<int16_t*> i2;
  std::vector<int32_t*> i4;
  std::vector<float*> r4;
  std::vector<Currency*> cy;
};

const ClearPlan& Layout_ClearPlan(const RecordLayout& layout) {
  static std::unordered_map<const RecordLayout*, ClearPlan> cache;
  auto it = cache.find(&layout);
  if (it != cache.end() && it->second.build == App_Build) return it->second;
  ClearPlan plan{App_Build, {}, {}, {}, {}, {}};
  for (const LayoutColumn& c : Layout_Columns(layout)) {
    const ColDesc& d = *c.desc;
    void* f = c.Field(layout.rec);
    switch (d.type) {
      case ColType::Text:
        if (Col_InBuild(d)) plan.texts.push_back({static_cast<QString*>(f), d.width});
        break;
      case ColType::VarText: plan.texts.push_back({static_cast<QString*>(f), d.width}); break;
      case ColType::I2: plan.i2.push_back(static_cast<int16_t*>(f)); break;
      case ColType::I4: plan.i4.push_back(static_cast<int32_t*>(f)); break;
      case ColType::R4: plan.r4.push_back(static_cast<float*>(f)); break;
      case ColType::Cy: plan.cy.push_back(static_cast<Currency*>(f)); break;
    }
  }
  ClearPlan& kept = cache[&layout];
  kept = std::move(plan);
  return kept;
}

// A text field set to blanks: one that shares them already (not read since the last clear) is left,
// one of its own of that width is filled where it is (a find refills it there in turn).
void Blank_Into(QString& field, int width) {
  const QString& blank = Layout_BlankText(width);
  if (field.isSharedWith(blank)) return;
  if (field.size() == width && field.isDetached()) {
    field.fill(QLatin1Char(' '));
    return;
  }
  field = blank;
}

}  // namespace

void Layout_Clear(const RecordLayout& layout) {
  const ClearPlan& plan = Layout_ClearPlan(layout);
  for (const auto& [field, width] : plan.texts) Blank_Into(*field, width);
  for (int16_t* f : plan.i2) *f = 0;
  for (int32_t* f : plan.i4) *f = 0;
  for (float* f : plan.r4) *f = 0.0f;
  for (Currency* f : plan.cy) *f = Currency();
}

namespace record_layout_local {

// The YMD field of a layout, found once by name.
const QString* Layout_YmdField(const RecordLayout& layout) {
  static QHash<const RecordLayout*, int> found;
  auto it = found.find(&layout);
  if (it == found.end()) {
    int at = -1;
    for (int i = 0; i < layout.count; ++i) {
      const ColDesc& d = layout.cols[i];
      if (!d.Grouped() && d.type == ColType::Text && QLatin1String(d.name).compare(QLatin1String("YMD"), Qt::CaseInsensitive) == 0) {
        at = i;
        break;
      }
    }
    it = found.insert(&layout, at);
  }
  if (*it < 0) return nullptr;
  return static_cast<const QString*>(layout.cols[*it].at(layout.rec, 0, 0));
}

int64_t Int_Of(const void* f, ColType t) {
  switch (t) {
    case ColType::I2: return *static_cast<const int16_t*>(f);
    case ColType::I4: return *static_cast<const int32_t*>(f);
    case ColType::R4: return *static_cast<const float*>(f) != 0.0f ? 1 : 0;
    case ColType::Cy: return static_cast<const Currency*>(f)->Raw();
    default: return 0;
  }
}

// A stored text as a number: empty when blank, bad when it is no number.
ReadOutcome Number_OfText(const QString& s, double* real) {
  if (Trim(s).isEmpty()) return ReadOutcome::Empty;
  if (!Is_Numeric(s)) return ReadOutcome::Bad;
  *real = To_Double(s);
  return ReadOutcome::Ok;
}

// A stored number as a real, or nothing (empty or not a number).
ReadOutcome Number_Of(const QVariant& v, double* real, qlonglong* whole, bool* isWhole) {
  if (!v.isValid() || v.isNull()) return ReadOutcome::Empty;
  switch (v.typeId()) {
    case QMetaType::LongLong:
    case QMetaType::Int:
    case QMetaType::Long:
    case QMetaType::Short:
    case QMetaType::UInt:
    case QMetaType::ULongLong:
      *whole = v.toLongLong();
      *isWhole = true;
      return ReadOutcome::Ok;
    case QMetaType::Double:
    case QMetaType::Float:
      *real = v.toDouble();
      *isWhole = false;
      return ReadOutcome::Ok;
    case QMetaType::QString:
      *isWhole = false;
      return Number_OfText(v.toString(), real);
    default:
      return ReadOutcome::Bad;
  }
}

// The rules of both reads, once: a text into a text field, a number into a number field.
ReadOutcome Text_Into(const ColDesc& d, void* f, const QString& s) {
  if (d.read == ColRead::KeepIfBlank && Trim(s).isEmpty()) return ReadOutcome::Empty;
  if (d.type == ColType::VarText) {
    // its own length is its width in bytes, so that saving it again fits it unchanged
    *static_cast<QString*>(f) = Fixed_Text(s, std::max<int>(int(s.size()), Str_ByteLen(s)));
    return ReadOutcome::Ok;
  }
  *static_cast<QString*>(f) = Fixed_Text(s, d.width);
  return ReadOutcome::Ok;
}

ReadOutcome Number_Into(const ColDesc& d, void* f, bool isWhole, qlonglong whole, double real) {
  bool overflow = false;
  switch (d.type) {
    case ColType::I2: {
      if (isWhole) {
        if (whole < INT16_MIN || whole > INT16_MAX) return ReadOutcome::Bad;
        *static_cast<int16_t*>(f) = int16_t(whole);
      } else {
        const int16_t v = CInt(real, &overflow);
        if (overflow) return ReadOutcome::Bad;
        *static_cast<int16_t*>(f) = v;
      }
      return ReadOutcome::Ok;
    }
    case ColType::I4: {
      if (isWhole) {
        if (whole < INT32_MIN || whole > INT32_MAX) return ReadOutcome::Bad;
        *static_cast<int32_t*>(f) = int32_t(whole);
      } else {
        const int32_t v = CLng(real, &overflow);
        if (overflow) return ReadOutcome::Bad;
        *static_cast<int32_t*>(f) = v;
      }
      return ReadOutcome::Ok;
    }
    case ColType::R4:
      *static_cast<float*>(f) = isWhole ? float(whole) : float(real);
      return ReadOutcome::Ok;
    case ColType::Cy:
      *static_cast<Currency*>(f) = isWhole ? Currency::FromWon(whole) : Currency::FromDouble(real);
      return ReadOutcome::Ok;
    default:
      return ReadOutcome::Bad;
  }
}

// A fixed-width field from UTF-8 whose first width bytes are ASCII: those bytes are its first
// characters, so it is filled without decoding (what Fixed_Text of the decoded text gives), in the
// field's own memory when no other text shares it. False when another byte comes first.
bool Ascii_Into(const char* bytes, qsizetype size, int width, QString* field) {
  const qsizetype n = std::min<qsizetype>(size, width);
  for (qsizetype i = 0; i < n; ++i)
    if (static_cast<unsigned char>(bytes[i]) >= 0x80) return false;
  if (field->size() != width || !field->isDetached()) *field = QString(width, Qt::Uninitialized);
  QChar* out = field->data();
  for (qsizetype i = 0; i < n; ++i) out[i] = QLatin1Char(bytes[i]);
  for (qsizetype i = n; i < width; ++i) out[i] = QLatin1Char(' ');
  return true;
}

}  // namespace record_layout_local
using namespace record_layout_local;

bool Layout_CondHolds(const RecordLayout& layout, ColCond cond) {
  switch (cond) {
    case ColCond::Always: return true;
    case ColCond::MediVer2: return Medi_Ver == 2;
    case ColCond::Ymd20080401:
    case ColCond::Year2007: {
      const QString* ymd = Layout_YmdField(layout);
      if (!ymd) return false;
      if (cond == ColCond::Year2007) return ymd->left(4).compare(QLatin1String("2007")) >= 0;
      return ymd->compare(QLatin1String("20080401")) >= 0;
    }
  }
  return true;
}

namespace {

// Str_FixWidth(t, 0) of the text t (its first `width` characters, padded to `width` with blanks)
// without copies while the trimmed text fits the width in bytes; made holds the text otherwise.
void Fitted_Cell(const QString& field, int width, bool padded, WriteCell* cell) {
  const QStringView tt = Trim_View(QStringView(field).left(std::min<qsizetype>(field.size(), width)));
  if (tt.isEmpty()) {
    cell->text = u" ";
    return;
  }
  int bytes = 0;
  for (QChar c : tt) bytes += c.unicode() < 0x80 ? 1 : Cp949_CharWidth(c);
  if (bytes > width) {
    cell->made = Str_FixWidth(padded ? Fixed_Text(field, width) : field, 0);
    cell->text = cell->made;
    return;
  }
  cell->text = tt;
  if (tt.size() == field.size()) cell->field = &field;
}

void Whole_Cell(const QString& field, WriteCell* cell) {
  cell->text = field;
  cell->field = &field;
}

// Fixed_Text(field, width) as a cell.
void Fixed_Cell(const QString& field, int width, WriteCell* cell) {
  if (field.size() == width) return Whole_Cell(field, cell);
  if (field.size() > width) {
    cell->text = QStringView(field).left(width);
    return;
  }
  cell->made = Fixed_Text(field, width);
  cell->text = cell->made;
}

}  // namespace

void Layout_WriteCell(const LayoutColumn& column, const void* rec, WriteCell* cell) {
  using Kind = WriteCell::Kind;
  // field by field: a long insert fills one cell per column for every row
  cell->kind = Kind::None;
  cell->whole = 0;
  cell->real = 0;
  cell->text = QStringView();
  cell->field = nullptr;
  if (!cell->made.isNull()) cell->made = QString();
  const ColDesc& d = *column.desc;
  if (d.write == ColWrite::None) return;
  void* r = const_cast<void*>(rec);
  const void* f = d.at(r, column.n, column.m);
  if (d.type == ColType::VarText) {
    const QString& t = *static_cast<const QString*>(f);
    cell->kind = Kind::Text;
    if (d.write == ColWrite::AsIs)
      Whole_Cell(t, cell);
    else
      Fitted_Cell(t, int(t.size()), false, cell);
    return;
  }
  if (d.type == ColType::Text) {
    // a field is never wider than its column, whatever the caller put into it
    const QString& t = *static_cast<const QString*>(f);
    cell->kind = Kind::Text;
    switch (d.write) {
      case ColWrite::Fitted: return Fitted_Cell(t, d.width, true, cell);
      case ColWrite::Trimmed:
        cell->text = Trim_View(QStringView(t).left(std::min<qsizetype>(t.size(), d.width)));
        if (cell->text.size() == t.size()) cell->field = &t;
        return;
      case ColWrite::AsIsNotBlank:
        if (Trim_View(QStringView(t).left(std::min<qsizetype>(t.size(), d.width))).isEmpty()) {
          cell->kind = Kind::None;
          return;
        }
        return Fixed_Cell(t, d.width, cell);
      case ColWrite::CardMasked:
        cell->made = Fixed_Text(Card_MaskNumber(Fixed_Text(t, d.width)), d.width);
        cell->text = cell->made;
        return;
      default: return Fixed_Cell(t, d.width, cell);
    }
  }
  if (d.write == ColWrite::Paired) {
    const void* partner = d.pair(r, column.n, column.m);
    if (Int_Of(f, d.type) == 0 || Int_Of(partner, d.type) == 0) {
      cell->kind = Kind::Int;
      return;
    }
  }
  switch (d.type) {
    case ColType::I2: cell->kind = Kind::Int; cell->whole = *static_cast<const int16_t*>(f); return;
    case ColType::I4: cell->kind = Kind::Int; cell->whole = *static_cast<const int32_t*>(f); return;
    case ColType::R4: cell->kind = Kind::Real; cell->real = double(*static_cast<const float*>(f)); return;
    case ColType::Cy: {
      const Currency c = *static_cast<const Currency*>(f);
      // whole amounts stay integers in the file; fractions are reals, exact to four decimals
      if (c.Raw() % Currency::kScale == 0) {
        cell->kind = Kind::Int;
        cell->whole = c.WholeWon();
      } else {
        cell->kind = Kind::Real;
        cell->real = c.ToDouble();
      }
      return;
    }
    default: return;
  }
}

QVariant WriteCell::ToVariant() const {
  switch (kind) {
    case Kind::None: return {};
    case Kind::Int: return qlonglong(whole);
    case Kind::Real: return real;
    case Kind::Text:
      if (field) return *field;
      if (!made.isNull() && text.data() == made.constData() && text.size() == made.size()) return made;
      return text.toString();
  }
  return {};
}

void Layout_BindCell(Query& q, int index, const WriteCell& cell) {
  switch (cell.kind) {
    case WriteCell::Kind::None: return;
    case WriteCell::Kind::Int: q.BindInt(index, cell.whole); return;
    case WriteCell::Kind::Real: q.BindReal(index, cell.real); return;
    case WriteCell::Kind::Text: q.BindText(index, cell.text); return;
  }
}

QVariant Layout_WriteValue(const LayoutColumn& column, const void* rec) {
  WriteCell cell;
  Layout_WriteCell(column, rec, &cell);
  return cell.ToVariant();
}

const std::vector<const LayoutColumn*>& Layout_WriteColumns(const RecordLayout& layout, uint8_t part) {
  // which columns a build writes never changes while it runs; tests switch builds, so the build is
  // part of the key (node-based: callers keep the list)
  static std::map<std::tuple<const RecordLayout*, uint8_t, AppBuild>, std::vector<const LayoutColumn*>> made;
  const auto key = std::make_tuple(&layout, part, App_Build);
  auto it = made.find(key);
  if (it != made.end()) return it->second;
  std::vector<const LayoutColumn*> out;
  for (const LayoutColumn& c : Layout_Columns(layout)) {
    const ColDesc& d = *c.desc;
    if ((d.part & part) && Col_InBuild(d) && d.write != ColWrite::None) out.push_back(&c);
  }
  return made.emplace(key, std::move(out)).first->second;
}

void Layout_WrittenCells(const RecordLayout& layout, uint8_t part, std::vector<WriteCell>* cells,
                         std::vector<const LayoutColumn*>* written) {
  const std::vector<const LayoutColumn*>& columns = Layout_WriteColumns(layout, part);
  if (cells->size() < columns.size()) cells->resize(columns.size());
  written->clear();
  for (const LayoutColumn* c : columns) {
    const ColDesc& d = *c->desc;
    if (d.cond != ColCond::Always && !Layout_CondHolds(layout, d.cond)) continue;
    WriteCell& cell = (*cells)[written->size()];
    Layout_WriteCell(*c, layout.rec, &cell);
    if (cell.kind != WriteCell::Kind::None) written->push_back(c);
  }
}

std::vector<WrittenColumn> Layout_WrittenColumns(const RecordLayout& layout, uint8_t part) {
  std::vector<WriteCell> cells;
  std::vector<const LayoutColumn*> written;
  Layout_WrittenCells(layout, part, &cells, &written);
  std::vector<WrittenColumn> out;
  out.reserve(written.size());
  for (size_t i = 0; i < written.size(); ++i) out.push_back({written[i], cells[i].ToVariant()});
  return out;
}

ReadOutcome Layout_ReadValue(const LayoutColumn& column, void* rec, const QVariant& value) {
  const ColDesc& d = *column.desc;
  void* f = d.at(rec, column.n, column.m);
  if (d.type == ColType::Text || d.type == ColType::VarText) {
    if (!value.isValid() || value.isNull()) return ReadOutcome::Empty;
    if (value.typeId() == QMetaType::QByteArray) return ReadOutcome::Bad;
    return Text_Into(d, f, value.toString());
  }
  double real = 0;
  qlonglong whole = 0;
  bool isWhole = false;
  const ReadOutcome got = Number_Of(value, &real, &whole, &isWhole);
  if (got != ReadOutcome::Ok) return got;
  return Number_Into(d, f, isWhole, whole, real);
}

ReadOutcome Layout_ReadValue(const LayoutColumn& column, void* rec, const StoredValue& value) {
  const ColDesc& d = *column.desc;
  void* f = d.at(rec, column.n, column.m);
  if (d.type == ColType::Text || d.type == ColType::VarText) {
    switch (value.kind) {
      case StoredValue::Null: return ReadOutcome::Empty;
      case StoredValue::Blob: return ReadOutcome::Bad;
      case StoredValue::Integer: return Text_Into(d, f, QString::number(value.whole));
      case StoredValue::Real: return Text_Into(d, f, QVariant(value.real).toString());
      case StoredValue::Text:
        if (d.type == ColType::Text && d.read != ColRead::KeepIfBlank && d.width > 0 &&
            Ascii_Into(value.bytes, value.size, d.width, static_cast<QString*>(f)))
          return ReadOutcome::Ok;
        return Text_Into(d, f, QString::fromUtf8(value.bytes, value.size));
    }
    return ReadOutcome::Bad;
  }
  switch (value.kind) {
    case StoredValue::Null: return ReadOutcome::Empty;
    case StoredValue::Integer: return Number_Into(d, f, true, value.whole, 0);
    case StoredValue::Real: return Number_Into(d, f, false, 0, value.real);
    case StoredValue::Text: {
      double real = 0;
      const ReadOutcome got = Number_OfText(QString::fromUtf8(value.bytes, value.size), &real);
      if (got != ReadOutcome::Ok) return got;
      return Number_Into(d, f, false, 0, real);
    }
    case StoredValue::Blob: return ReadOutcome::Bad;
  }
  return ReadOutcome::Bad;
}

}  // namespace qel
