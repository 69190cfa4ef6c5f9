// Record layouts as data: one table of column descriptors per fixed-length record, read by the record
// store (find and save) and by the base schema (CREATE TABLE), so that every column is declared once.
#pragma once
#include <QString>
#include <QStringView>
#include <QVariant>
#include <cstdint>
#include <type_traits>
#include <vector>

#include "core/currency.h"

namespace qel {

class Query;

// A repeated field of a record, indexed as the system numbers it (gb(1) to gb(5), he(0) to he(60)).
// An index outside Lo..Hi reaches a spare element, never memory beyond the array.
template <class T, int Lo, int Hi>
struct Rec_Array {
  static_assert(Hi >= Lo);
  using value_type = T;
  static constexpr int kLo = Lo, kHi = Hi;
  T v[Hi - Lo + 1]{};
  T spare{};

  T& operator[](int i) { return (i >= Lo && i <= Hi) ? v[i - Lo] : spare; }
  const T& operator[](int i) const { return (i >= Lo && i <= Hi) ? v[i - Lo] : spare; }
  T& operator()(int i) { return (*this)[i]; }
  const T& operator()(int i) const { return (*this)[i]; }
};

// How a column holds its field. Text is fixed-width (padded to its width), VarText is a text of
// its own length (the claim statement's tx fields).
enum class ColType : uint8_t { Text, VarText, I2, I4, R4, Cy };

// How a save writes a field.
enum class ColWrite : uint8_t {
  AsIs,          // the field's full text with its padding
  Fitted,        // Str_FixWidth(field, 0): blank gives one space, too wide is cut a byte short, trimmed
  Trimmed,       // leading and trailing blanks removed; blank gives the empty text
  AsIsNotBlank,  // as is, but only when the field is not blank (the column keeps its value otherwise)
  Number,        // numbers as they stand
  Paired,        // a number stored with its partner: both become 0 unless both are non-zero
  CardMasked,    // card data: only the masked card number is stored, never the track itself
  None,          // never written
};

// How a find reads a field.
enum class ColRead : uint8_t {
  Normal,       // a missing column or an empty (null) value fails the find
  Tolerant,     // a missing column or empty value leaves the field blank or 0
  NullZero,     // an empty value reads as 0 (a missing column still fails)
  KeepIfBlank,  // an empty or blank value leaves the field as it was (side-table overlay)
  Never,        // never read
};

// When a field takes part, tested on the record (the date of a visit, the fee database's layout).
enum class ColCond : uint8_t {
  Always,
  Ymd20080401,  // the record's YMD is "20080401" or later (visit support amount and sixth class)
  Year2007,     // the first four characters of YMD are "2007" or later
  MediVer2,     // the fee database has the second layout (Medi_Ver = 2)
};

// Which program builds carry a field (App_Build).
enum class ColBuild : uint8_t {
  All,
  NotAsk0803,          // every build except the earlier claim program
  OnlyAsk0803,         // only the earlier claim program
  NotAsk0803NorSetup,  // neither the earlier claim program nor the settings program
};

// Parts of a record kept in different tables (the patient's side table holds three of its fields).
inline constexpr uint8_t kPartMain = 1;
inline constexpr uint8_t kPartSub = 2;

using FieldAt = void* (*)(void* rec, int n, int m);

// One column, or one numbered group of columns: name + n (lo..hi), or name + n + m for the fee
// slot matrices (price11 to price55).
struct ColDesc {
  const char* name = nullptr;
  ColType type = ColType::Text;
  int16_t width = 0;  // characters, texts only; VarText: the width a clear fills
  ColWrite write = ColWrite::AsIs;
  ColRead read = ColRead::Normal;
  ColCond cond = ColCond::Always;
  ColBuild build = ColBuild::All;
  uint8_t part = kPartMain;
  int8_t lo = 0, hi = 0;    // numbered group; 0..0 with hi == 0: one column
  int8_t lo2 = 0, hi2 = 0;  // second number of a matrix
  FieldAt at = nullptr;
  FieldAt pair = nullptr;  // ColWrite::Paired: the partner field

  constexpr ColDesc Range(int a, int b) const { ColDesc d = *this; d.lo = int8_t(a); d.hi = int8_t(b); return d; }
  constexpr ColDesc If(ColCond c) const { ColDesc d = *this; d.cond = c; return d; }
  constexpr ColDesc Only(ColBuild b) const { ColDesc d = *this; d.build = b; return d; }
  constexpr ColDesc Reads(ColRead r) const { ColDesc d = *this; d.read = r; return d; }
  constexpr ColDesc Writes(ColWrite w) const { ColDesc d = *this; d.write = w; return d; }
  constexpr ColDesc InPart(uint8_t p) const { ColDesc d = *this; d.part = p; return d; }
  constexpr ColDesc PairedWith(FieldAt p) const { ColDesc d = *this; d.write = ColWrite::Paired; d.pair = p; return d; }
  // A text of its own length; width is then what a clear fills it with.
  constexpr ColDesc Var() const { ColDesc d = *this; d.type = ColType::VarText; return d; }
  constexpr bool Grouped() const { return hi != 0 || lo != 0; }
};

// A record: its descriptor table, the global it describes and its clear.
struct RecordLayout {
  const char* name;  // "Rec_Person"
  void* rec;         // the global record
  const ColDesc* cols;
  int count;
};

// One column of a layout, expanded from its descriptor.
struct LayoutColumn {
  QString name;   // as declared: "jk3", "price25"
  QString lname;  // lower case, for name lookups
  const ColDesc* desc;
  int n, m;  // the field's numbers (0 when single)
  void* Field(void* rec) const { return desc->at(rec, n, m); }
};

// Every column of a layout in declaration order (built once, owned by the layout module).
const std::vector<LayoutColumn>& Layout_Columns(const RecordLayout& layout);

// Blanks a record: every text to spaces of its width (for this build), VarText to its clear width,
// every number to 0.
void Layout_Clear(const RecordLayout& layout);

// True when the descriptor belongs to the running build.
bool Col_InBuild(const ColDesc& d);

// A text fitted to a fixed field: cut to width characters or padded with spaces.
QString Fixed_Text(const QString& text, int width);

// True when a conditional field takes part for the record as it stands (its YMD, Medi_Ver).
bool Layout_CondHolds(const RecordLayout& layout, ColCond cond);

// The value a save writes for a column: a text fitted by the column's rule, a number as it stands
// (integers as qlonglong, reals and fractional amounts as double). An invalid QVariant when the
// column is not written (ColWrite::None, a blank AsIsNotBlank field).
QVariant Layout_WriteValue(const LayoutColumn& column, const void* rec);

// Puts a stored value into a field. Empty: the value is null (or, for a number or a
// KeepIfBlank text, empty or blank) and the field is left as it was. Bad: the value does not fit
// the field (a number beyond its range, a text in a number field); the field is left as it was.
enum class ReadOutcome { Ok, Empty, Bad };
ReadOutcome Layout_ReadValue(const LayoutColumn& column, void* rec, const QVariant& value);

// A value as SQLite holds it, for a reader that takes it straight from a statement (no QVariant):
// Text is UTF-8 and Blob raw bytes, both owned by the statement and valid until its next step.
struct StoredValue {
  enum Kind : uint8_t { Null, Integer, Real, Text, Blob };
  Kind kind = Null;
  qlonglong whole = 0;
  double real = 0;
  const char* bytes = nullptr;
  qsizetype size = 0;
};
// Layout_ReadValue for a stored value: the same outcome and field as Layout_ReadValue gives for the
// QVariant of that value (qlonglong, double, QString from UTF-8, QByteArray, null).
ReadOutcome Layout_ReadValue(const LayoutColumn& column, void* rec, const StoredValue& value);

// The value a save writes for a column, typed instead of a QVariant: Layout_WriteValue is made from
// it, so both follow one rule. A text is a view into the record's field or into made; it stays
// valid while the field is unchanged and the cell is neither copied nor reused.
struct WriteCell {
  enum class Kind : uint8_t { None, Int, Real, Text };  // None: the column is not written
  Kind kind = Kind::None;
  int64_t whole = 0;
  double real = 0;
  QStringView text;
  const QString* field = nullptr;  // the field itself, when text is its whole text
  QString made;                    // a text the rule had to make (padded, cut, masked)
  QVariant ToVariant() const;      // what Layout_WriteValue gives
};
void Layout_WriteCell(const LayoutColumn& column, const void* rec, WriteCell* cell);
// Binds the cell's value at index (1-based) as Query::Bind binds ToVariant(); None binds nothing.
void Layout_BindCell(Query& q, int index, const WriteCell& cell);

// The columns a save of the layout's part can write for the running build (in the part and the
// build, not ColWrite::None), in layout order. Made once per layout, part and build; owned by the
// layout module.
const std::vector<const LayoutColumn*>& Layout_WriteColumns(const RecordLayout& layout, uint8_t part);
// What a save of the layout's part writes now, typed: (*written)[i] is the column of (*cells)[i]. The
// rule of Layout_WrittenColumns, which is made from it; the vectors keep their room between calls.
void Layout_WrittenCells(const RecordLayout& layout, uint8_t part, std::vector<WriteCell>* cells,
                         std::vector<const LayoutColumn*>* written);

// One column a save writes, with its value.
struct WrittenColumn {
  const LayoutColumn* column;  // owned by the layout module
  QVariant value;
};
// The columns a save of the layout's part writes for the record as it stands, in layout order: those
// of the running build whose condition holds and that have a value to write.
std::vector<WrittenColumn> Layout_WrittenColumns(const RecordLayout& layout, uint8_t part);

namespace layout_detail {

template <class T> struct IsRecArray : std::false_type {};
template <class T, int Lo, int Hi> struct IsRecArray<Rec_Array<T, Lo, Hi>> : std::true_type {};

template <class T> constexpr ColType TypeOf() {
  if constexpr (std::is_same_v<T, QString>) return ColType::Text;
  else if constexpr (std::is_same_v<T, int16_t>) return ColType::I2;
  else if constexpr (std::is_same_v<T, int32_t>) return ColType::I4;
  else if constexpr (std::is_same_v<T, float>) return ColType::R4;
  else if constexpr (std::is_same_v<T, Currency>) return ColType::Cy;
  else static_assert(sizeof(T) == 0, "record fields are QString, int16_t, int32_t, float or Currency");
}

// The element type of a field, through up to two Rec_Array levels.
template <class F> struct Elem { using type = F; static constexpr int lo = 0, hi = 0, lo2 = 0, hi2 = 0; };
template <class T, int Lo, int Hi> struct Elem<Rec_Array<T, Lo, Hi>> {
  using type = T;
  static constexpr int lo = Lo, hi = Hi, lo2 = 0, hi2 = 0;
};
template <class T, int Lo, int Hi, int Lo2, int Hi2> struct Elem<Rec_Array<Rec_Array<T, Lo2, Hi2>, Lo, Hi>> {
  using type = T;
  static constexpr int lo = Lo, hi = Hi, lo2 = Lo2, hi2 = Hi2;
};

template <class R, auto M>
void* At(void* r, int n, int m) {
  auto& f = static_cast<R*>(r)->*M;
  using F = std::remove_reference_t<decltype(f)>;
  if constexpr (IsRecArray<F>::value) {
    auto& e = f[n];
    using E = std::remove_reference_t<decltype(e)>;
    if constexpr (IsRecArray<E>::value) return &e[m];
    else return &e;
  } else {
    (void)n;
    (void)m;
    return &f;
  }
}

template <class R, auto L, auto M>
void* AtLine(void* r, int n, int) {
  return &((static_cast<R*>(r)->*L)[n].*M);
}

template <class C, class T> C ClassOf(T C::*);
template <class C, class T> T MemberOf(T C::*);

}  // namespace layout_detail

// A descriptor of field M of record R (a single field or a Rec_Array): type and numbers come from
// the member. Text fields give their width; numbers are written as they stand.
template <class R, auto M>
constexpr ColDesc Txt(const char* name, int width, ColWrite write) {
  using F = decltype(layout_detail::MemberOf(M));
  using E = layout_detail::Elem<F>;
  static_assert(std::is_same_v<typename E::type, QString>, "Txt is for text fields");
  ColDesc d;
  d.name = name;
  d.type = ColType::Text;
  d.width = int16_t(width);
  d.write = write;
  d.lo = int8_t(E::lo), d.hi = int8_t(E::hi), d.lo2 = int8_t(E::lo2), d.hi2 = int8_t(E::hi2);
  d.at = &layout_detail::At<R, M>;
  return d;
}

template <class R, auto M>
constexpr ColDesc Num(const char* name) {
  using F = decltype(layout_detail::MemberOf(M));
  using E = layout_detail::Elem<F>;
  ColDesc d;
  d.name = name;
  d.type = layout_detail::TypeOf<typename E::type>();
  static_assert(!std::is_same_v<typename E::type, QString>, "Num is for number fields");
  d.write = ColWrite::Number;
  d.lo = int8_t(E::lo), d.hi = int8_t(E::hi), d.lo2 = int8_t(E::lo2), d.hi2 = int8_t(E::hi2);
  d.at = &layout_detail::At<R, M>;
  return d;
}

// A field of each line of a line array L (Rec_Array of a line struct): columns name + line number.
template <class R, auto L, auto M>
constexpr ColDesc LineTxt(const char* name, int width, ColWrite write) {
  using A = decltype(layout_detail::MemberOf(L));
  ColDesc d;
  d.name = name;
  d.type = ColType::Text;
  d.width = int16_t(width);
  d.write = write;
  d.lo = int8_t(A::kLo), d.hi = int8_t(A::kHi);
  d.at = &layout_detail::AtLine<R, L, M>;
  return d;
}

template <class R, auto L, auto M>
constexpr ColDesc LineNum(const char* name) {
  using A = decltype(layout_detail::MemberOf(L));
  using T = decltype(layout_detail::MemberOf(M));
  ColDesc d;
  d.name = name;
  d.type = layout_detail::TypeOf<T>();
  d.write = ColWrite::Number;
  d.lo = int8_t(A::kLo), d.hi = int8_t(A::kHi);
  d.at = &layout_detail::AtLine<R, L, M>;
  return d;
}

}  // namespace qel
