// The visit record: one visit's order lines (at most 90) with the fee-master data that pricing
// needs, shared by the chart's saving, the fee engine, the settlement window, the claim run and the
// inpatient window. Entry 1 holds the lines as entered, entry 2 the lines ready for pricing, entry 3
// the work copy a fee calculation runs on.
#pragma once
#include <QString>
#include <algorithm>
#include <array>
#include <cstdint>

#include "core/currency.h"

namespace qel {

class FeeWindow;

// A text field of a fixed width in characters: padded with spaces, cut when longer. The text
// without its outer blanks is kept beside it: pricing reads every field trimmed, many times a line.
template <int W>
class FixedText {
 public:
  static constexpr int kWidth = W;
  FixedText() : s_(Blank()) {}
  // Copied, never moved from: a field left empty by a move would pass for a fresh blank one.
  FixedText(const FixedText&) = default;
  FixedText& operator=(const FixedText&) = default;
  FixedText(const QString& text) : s_(Fit(text)), trimmed_(Strip(text.left(W))), fresh_(false) {}  // NOLINT: assigned like a QString
  FixedText& operator=(const QString& text) {
    s_ = Fit(text);
    trimmed_ = Strip(text.left(W));
    fresh_ = false;
    return *this;
  }
  // Back to a new field's state, in place (a field not written since costs one test).
  void Reset() {
    if (fresh_) return;
    if (!s_.isSharedWith(Blank())) s_ = Blank();
    if (!trimmed_.isNull()) trimmed_ = QString();
    fresh_ = true;
  }
  // Reset of every field of an array, with the blank text looked up once: a visit record is cleared
  // for every visit priced, most of its slots unwritten.
  template <size_t N>
  static void ResetAll(std::array<FixedText, N>& fields) {
    const QString& blank = Blank();
    for (FixedText& f : fields) {
      if (f.fresh_) continue;
      if (!f.s_.isSharedWith(blank)) f.s_ = blank;
      if (!f.trimmed_.isNull()) f.trimmed_ = QString();
      f.fresh_ = true;
    }
  }
  operator const QString&() const { return s_; }  // NOLINT
  const QString& Text() const { return s_; }
  const QString& Trimmed() const { return trimmed_; }

 private:
  // Blanks (spaces) off both ends, as Trim takes them; a text without any is shared, not copied.
  static QString Strip(const QString& t) {
    qsizetype b = 0, e = t.size();
    while (e > 0 && t[e - 1] == QLatin1Char(' ')) --e;
    while (b < e && t[b] == QLatin1Char(' ')) ++b;
    if (b == 0 && e == t.size()) return t;
    return t.mid(b, e - b);
  }
  static const QString& Blank() {
    static const QString blank(W, QLatin1Char(' '));
    return blank;
  }
  // One allocation: the padded text is made at its width and filled in place.
  static QString Fit(const QString& t) {
    if (t.size() >= W) return t.left(W);
    if (t.isEmpty()) return Blank();
    QString r(W, Qt::Uninitialized);
    QChar* out = r.data();
    const qsizetype n = t.size();
    std::copy_n(t.constData(), n, out);
    std::fill(out + n, out + W, QLatin1Char(' '));
    return r;
  }
  QString s_;
  QString trimmed_;
  bool fresh_ = true;  // in a new field's state: blank, not written since made or reset
};

// Trim of a fixed-width field: the kept trimmed text, without a copy of the padded one.
template <int W>
QString Trim(const FixedText<W>& text) {
  return text.Trimmed();
}

inline constexpr int ChartTemp_Lines = 90;
// Line slots 1..90; element 0 is not used.
template <typename T>
using LineSlots = std::array<T, ChartTemp_Lines + 1>;

// One visit record: parallel arrays, one per field of a line. Used slots are packed from slot 1;
// the first slot whose code trims to empty ends the lines.
// A field added here is also reset by ChartTemp_Clear.
struct ChartTempLine {
  LineSlots<FixedText<10>> code;  // order code, maybe with "+", "-" or the marker of setting 409; "**" + set key
  LineSlots<FixedText<26>> name;
  LineSlots<float> dos{};          // quantity per day
  LineSlots<float> day{};          // days
  LineSlots<FixedText<10>> yb;    // usage code
  LineSlots<int16_t> sw{};         // 1 takes the line out of charging
  LineSlots<FixedText<20>> unit;
  LineSlots<int16_t> nc{};
  LineSlots<FixedText<10>> ycode;  // claim code
  LineSlots<int16_t> br1{}, br2{}, br3{};
  LineSlots<int16_t> br4{};        // payment kind
  LineSlots<float> price1{}, price2{}, price3{}, price4{}, price5{};
  LineSlots<float> tt1{}, tt2{}, tt3{};  // frequency limits
  LineSlots<float> tt5{};                // own add-on percentage
  LineSlots<FixedText<20>> tn2;
  LineSlots<FixedText<8>> jk;            // effective date of the fee-master slot (expanded sets only)
  LineSlots<Currency> famprice1{}, famprice2{}, famprice3{}, famprice4{}, famprice5{};
};

// Entries 1 to 3; element 0 is not used.
inline std::array<ChartTempLine, 4> ChartTemp;

// True when the last gathering met a line whose code begins "**" (a set prescription).
inline bool SetPre_Flag = false;
// Order lines placed in entry 1 and symptom lines placed in the symptom record by the last gathering.
inline int16_t Cht_LineCount = 0;
inline int16_t Cht_PreCount = 0;
inline constexpr int Cht_MaxPre = 30;

// Resets every slot of entry 1, 2 or 3: texts to blanks of their width, numbers and amounts to 0.
// Any other entry number does nothing.
void ChartTemp_Clear(int entry);

// Copies every field of line slot i of entry `from` into slot j of entry `to` (entries 1 to 3,
// slots 1 to 90; anything else does nothing).
void ChartTemp_CopyLine(int from, int i, int to, int j);

// Gathers the window's order grid ChtSp(3) into entry 1 and its symptom rows into Rec_Present
// (cleared first; the texts fill pre(1) on, 50 characters each). Rows from 2 on: a code in column 1 makes an order line, else a text in
// column 2 a symptom line; the lines beyond 90 orders or 30 symptoms are left out after one warning
// each. With setting 157 "YES" and Calc_Mode 0 the grid is first sorted by class Br1 (column 10)
// and code, keeping the entered order of equal rows. A window without an order grid gathers nothing.
void ChtSp_Gather(FeeWindow& win);

}  // namespace qel
