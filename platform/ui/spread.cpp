/*
 * Stores a grid of texts with layered formatting and drives it through a current cell or block.
 * Target turns that cell or block into a clamped rectangle, on which the property setters, the
 * block text setters and SetAction work. Properties lie on the sheet, its rows, columns or cells,
 * each with a rising stamp, and a read takes the latest one. Row 0 and column 0 hold the titles,
 * and data runs from 1. Text, structure and size changes are reported through NoteCells, NoteReset
 * and NoteDimensions, which a Batch holds back and merges.
 */
#include "platform/ui/spread.h"

#include <algorithm>
#include <QMetaMethod>
#include <QVarLengthArray>
#include <cmath>

#include "platform/ui/spread_impl.h"

namespace qel {

// One handler serves every sheet. Being a local static, it is built at the first call, so it can
// be installed even while other static objects are still being set up.
Spread::PrintHandler& Spread::Print_Handler() {
  static PrintHandler handler;
  return handler;
}

namespace {

// The bound of the one-based key indexes. sortKeys_ and sortOrders_ are indexed up to this number
// minus one, so both arrays need at least this many elements.
constexpr int kMaxSortKeys = 8;

// Reads a number as a number cell takes it: blanks and thousands commas are ignored.
bool Parse_Number(const QString& text, double* out) {
  QString t = text;
  t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
  if (t.isEmpty()) return false;
  bool ok = false;
  const double v = t.toDouble(&ok);
  if (!ok || !std::isfinite(v)) return false;
  *out = v;
  return true;
}

// The plain form kept in a number cell: fifteen significant digits, no exponent, no trailing zeros.
QString Plain_Number(double v) {
  // Zero has no logarithm, so it is answered first; negative zero also ends here and loses its
  // sign.
  if (v == 0) return QStringLiteral("0");
  // Counts the digits before the point and leaves the rest of the fifteen to the decimals. For
  // 1234.5 the logarithm is about 3.09, so there are 4 digits and 11 decimals: "1234.50000000000",
  // trimmed below to "1234.5". Values under 1 count as one digit.
  const int intDigits = std::max(1, static_cast<int>(std::floor(std::log10(std::fabs(v)))) + 1);
  QString s = QString::number(v, 'f', std::clamp(15 - intDigits, 0, 15));
  // Zeros may be cut only behind a point. A number with fifteen or more integer digits has none,
  // and cutting its zeros would change the value.
  if (s.contains(QLatin1Char('.'))) {
    while (s.endsWith(QLatin1Char('0'))) s.chop(1);
    if (s.endsWith(QLatin1Char('.'))) s.chop(1);
  }
  return s;
}

QString Show_Number(double v, int decimals, bool separator) {
  QString s = QString::number(v, 'f', std::clamp(decimals, 0, 14));
  if (!separator) return s;
  // The sign comes off before grouping; otherwise "-123456" would get a comma right behind the
  // minus.
  const bool neg = s.startsWith(QLatin1Char('-'));
  if (neg) s.remove(0, 1);
  int point = s.indexOf(QLatin1Char('.'));
  if (point < 0) point = s.size();
  // Goes from right to left, so an insertion doesn't shift the places still to come. "1234567.50"
  // has its point at 7: commas go in at 4 and at 1, giving "1,234,567.50".
  for (int i = point - 3; i > 0; i -= 3) s.insert(i, QLatin1Char(','));
  return neg ? QLatin1Char('-') + s : s;
}

bool Is_Numeric_Type(CellType t) {
  return t == CellType::Float || t == CellType::Integer || t == CellType::Currency || t == CellType::Number;
}

// What GetProp reports for a property that was set nowhere. Format doesn't use this table but
// starts from CellFormat's own defaults, so a changed default has to be changed in both. The -1
// for the decimals means not chosen; Format makes 0 or 2 of it by cell type.
QVariant Default_Of(int prop) {
  switch (prop) {
    case PropType: return static_cast<int>(CellType::Edit);
    case PropForeColor: return static_cast<uint>(vbBlack);
    case PropBackColor: return static_cast<uint>(vbWhite);
    case PropBold:
    case PropItalic:
    case PropLock:
    case PropShowSep: return false;
    case PropFontName:
    case PropButtonText: return QString();
    case PropFontSize:
    case PropMin:
    case PropMax: return 0.0;
    case PropHAlign:
    case PropDecPlaces: return -1;
    case PropBorder: return 0;
    case PropComboList: return QStringList();
    case PropPicture: return QImage();
    case PropPictCenter:
    case PropPictStretch:
    case PropPictScale:
    case PropUnderline:
    case PropMultiLine:
    case PropStrike: return false;
    default: return QVariant();
  }
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// storage

void SpreadStyle::Set(int prop, const QVariant& v, uint32_t seq) {
  // A property has one entry per style: setting it again replaces value and stamp in place. Find
  // relies on this when it stops at the first hit.
  for (PropValue& p : props) {
    if (p.prop == prop) {
      p.value = v;
      p.seq = seq;
      return;
    }
  }
  props.push_back(PropValue{prop, seq, v});
}

// The pointer reaches into props, so it must not be kept across a Set or a clear of this style.
const PropValue* SpreadStyle::Find(int prop) const {
  for (const PropValue& p : props)
    if (p.prop == prop) return &p;
  return nullptr;
}

// Both vectors have one element more than the maximum, for the titles at index 0. A row holds
// cells just as far as something needed them, so growing leaves the rows' cells alone. Shrinking
// cuts the longer rows; otherwise their old cells would come back when the sheet is widened again.
void Spread::Impl::Resize(int newRows, int newCols) {
  newRows = std::max(newRows, 0);
  newCols = std::max(newCols, 0);
  rows.resize(static_cast<size_t>(newRows) + 1);
  cols.resize(static_cast<size_t>(newCols) + 1);
  if (newCols < maxCols) {
    for (SpreadRow& r : rows)
      if (r.cells.size() > static_cast<size_t>(newCols) + 1) r.cells.resize(static_cast<size_t>(newCols) + 1);
  }
  // Stored last, because the test above compares with the old column count.
  maxRows = newRows;
  maxCols = newCols;
}

// Null means either a place outside the sheet or a cell its row has not grown to. Readers take
// both as an empty cell without a format of its own.
const SpreadCell* Spread::Impl::CellAt(int row, int col) const {
  if (!Inside(row, col)) return nullptr;
  const SpreadRow& r = rows[static_cast<size_t>(row)];
  if (static_cast<size_t>(col) >= r.cells.size()) return nullptr;
  return &r.cells[static_cast<size_t>(col)];
}

// Makes the cell when it is missing: column 5 of a row with two cells grows the row to six, the
// ones between staying empty. There is no range check, so callers test Inside or clamp first.
// Growing may move the row's cells, which ends the life of pointers got from CellAt.
SpreadCell& Spread::Impl::CellRef(int row, int col) {
  SpreadRow& r = rows[static_cast<size_t>(row)];
  // A row is mostly filled whole: room for all its columns at once, for grids of usual width.
  if (r.cells.capacity() == 0 && maxCols < 64) r.cells.reserve(static_cast<size_t>(maxCols) + 1);
  if (static_cast<size_t>(col) >= r.cells.size()) r.cells.resize(static_cast<size_t>(col) + 1);
  return r.cells[static_cast<size_t>(col)];
}

// The latest stamp wins, not the narrowest level: a cell coloured at stamp 7 shows its column's
// colour if that was set at stamp 9. A row or column of -1, meaning all, skips its level. Null
// means that the property was set nowhere.
const PropValue* Spread::Impl::Resolve(int prop, int row, int col) const {
  const PropValue* best = sheet.Find(prop);
  auto consider = [&best](const PropValue* p) {
    if (p && (!best || p->seq > best->seq)) best = p;
  };
  if (row >= 0 && row <= maxRows) consider(rows[static_cast<size_t>(row)].style.Find(prop));
  if (col >= 0 && col <= maxCols) consider(cols[static_cast<size_t>(col)].style.Find(prop));
  if (const SpreadCell* c = CellAt(row, col); c && c->format) consider(c->format->Find(prop));
  return best;
}

// The rule of Resolve for all properties in one pass over each level, so the two must be changed
// together. Entries stay null where nothing was set. The pointers lead into the sheet's own styles
// and have to be read before the sheet changes.
void Spread::Impl::ResolveAll(int row, int col, const PropValue* out[PropCount]) const {
  for (int i = 0; i < PropCount; ++i) out[i] = nullptr;
  auto take = [out](const SpreadStyle& style) {
    for (const PropValue& p : style.props)
      if (!out[p.prop] || p.seq > out[p.prop]->seq) out[p.prop] = &p;
  };
  take(sheet);
  if (row >= 0 && row <= maxRows) take(rows[static_cast<size_t>(row)].style);
  if (col >= 0 && col <= maxCols) take(cols[static_cast<size_t>(col)].style);
  if (const SpreadCell* c = CellAt(row, col); c && c->format) take(*c->format);
}

bool CellFormat::IsNumeric() const { return Is_Numeric_Type(type); }

// ---------------------------------------------------------------------------------------------
// sheet

Spread::Spread(QObject* parent) : Spread(500, 500, parent) {}

Spread::Spread(int maxRows, int maxCols, QObject* parent) : QObject(parent), d_(std::make_unique<Impl>()) {
  d_->Resize(maxRows, maxCols);
}

// Defined here, where spread_impl.h has made Impl complete, as unique_ptr needs that to delete it.
Spread::~Spread() = default;

int Spread::MaxRows() const { return d_->maxRows; }
int Spread::MaxCols() const { return d_->maxCols; }

void Spread::SetMaxRows(int rows) {
  rows = std::max(rows, 0);
  if (rows == d_->maxRows) return;
  d_->Resize(rows, d_->maxCols);
  NoteReset();
}

// Searches upwards from the given row and returns 0 when no row has a text in the columns c1 to
// c2; the title row is not searched. Both limits may lie outside the sheet, since they are
// clamped.
int Spread::LastTextRow(int from, int c1, int c2) const {
  c1 = std::max(c1, 0);
  for (int r = std::min(from, d_->maxRows); r >= 1; --r) {
    const std::vector<SpreadCell>& cells = d_->rows[static_cast<size_t>(r)].cells;
    // The size becomes an int before 1 is taken off, so a row without cells gives -1 and its loop
    // doesn't run.
    const int last = std::min(c2, std::min(d_->maxCols, int(cells.size()) - 1));
    for (int c = c1; c <= last; ++c)
      if (!cells[static_cast<size_t>(c)].text.isEmpty()) return r;
  }
  return 0;
}

void Spread::SetMaxCols(int cols) {
  cols = std::max(cols, 0);
  if (cols == d_->maxCols) return;
  d_->Resize(d_->maxRows, cols);
  NoteReset();
}

// A first coordinate of -1 takes all data rows or columns, without the titles, in block mode or
// not. In block mode the second corner counts too, and -1 there means up to the last one: row 5
// with row2 -1 in a sheet of 100 rows gives 5 to 100.
Spread::Rect Spread::Target() const {
  Rect t{};
  t.allRows = row_ == -1;
  t.allCols = col_ == -1;
  if (t.allRows) {
    t.r1 = 1;
    t.r2 = d_->maxRows;
  } else {
    t.r1 = row_;
    t.r2 = blockMode_ ? row2_ : row_;
    if (blockMode_ && row2_ == -1) t.r2 = d_->maxRows;
  }
  if (t.allCols) {
    t.c1 = 1;
    t.c2 = d_->maxCols;
  } else {
    t.c1 = col_;
    t.c2 = blockMode_ ? col2_ : col_;
    if (blockMode_ && col2_ == -1) t.c2 = d_->maxCols;
  }
  // Corners are put in order before clamping, not after. Row 12 of a sheet with 10 rows must come
  // out as 12 to 10, which the callers read as an empty target; a later swap would make it 10 to
  // 12.
  if (t.r1 > t.r2) std::swap(t.r1, t.r2);
  if (t.c1 > t.c2) std::swap(t.c1, t.c2);
  t.r1 = std::max(t.r1, 0);
  t.c1 = std::max(t.c1, 0);
  t.r2 = std::min(t.r2, d_->maxRows);
  t.c2 = std::min(t.c2, d_->maxCols);
  return t;
}

// ---------------------------------------------------------------------------------------------
// texts

QString Spread::RawText(int row, int col) const {
  const SpreadCell* c = d_->CellAt(row, col);
  return c ? c->text : QString();
}

// Gives the stored text without copying it. The view points into the cell's string, so it must not
// be kept across a change to the sheet.
QStringView Spread::TextView(int row, int col) const {
  const SpreadCell* c = d_->CellAt(row, col);
  return c ? QStringView(c->text) : QStringView();
}

// Batches may nest: each one raises the counter, and the notices go out when the last one ends. A
// null grid makes the batch do nothing.
Spread::Batch::Batch(Spread* grid) : grid_(grid) {
  if (grid_) ++grid_->batch_;
}

Spread::Batch::~Batch() {
  if (!grid_ || --grid_->batch_ > 0) return;
  Spread& g = *grid_;
  // The flags are copied and cleared before the first signal, so a slot that writes to the sheet
  // or opens its own batch starts from a clean state.
  const bool reset = g.batchReset_, cells = g.batchCells_, dims = g.batchDims_;
  g.batchReset_ = g.batchCells_ = g.batchDims_ = false;
  // A reset says everything; else one notice of the block of cells written.
  if (reset) emit g.sheetReset();
  else if (cells) emit g.cellsChanged(g.batchRect_.r1, g.batchRect_.c1, g.batchRect_.r2, g.batchRect_.c2);
  // Widths and heights once: a view lays out every row at each notice.
  if (dims) emit g.dimensionsChanged();
}

void Spread::NoteCells(int r1, int c1, int r2, int c2) {
  if (batch_ == 0) {
    emit cellsChanged(r1, c1, r2, c2);
    return;
  }
  // The first note of a batch replaces the rectangle, which may still hold the bounds of an
  // earlier batch.
  if (!batchCells_) {
    batchRect_ = Rect{r1, c1, r2, c2, false, false};
    batchCells_ = true;
    return;
  }
  // Later notes widen it to one enclosing block: cells (2,3) and (5,1) become rows 2 to 5, columns
  // 1 to 3. The notice can therefore name cells that were not written.
  batchRect_.r1 = std::min(batchRect_.r1, r1);
  batchRect_.c1 = std::min(batchRect_.c1, c1);
  batchRect_.r2 = std::max(batchRect_.r2, r2);
  batchRect_.c2 = std::max(batchRect_.c2, c2);
}

void Spread::NoteReset() {
  if (batch_ == 0) emit sheetReset();
  else batchReset_ = true;
}

void Spread::NoteDimensions() {
  if (batch_ == 0) emit dimensionsChanged();
  else batchDims_ = true;
}

// A quick test that spares the text functions the search for a type: with no property on any of
// the four levels the text stands as it is. Row and column index the vectors directly, so they
// must lie inside the sheet.
bool Spread::Unformatted(int row, int col, const SpreadCell* cell) const {
  return (!cell || !cell->format || cell->format->Empty()) && d_->sheet.Empty() &&
         d_->rows[static_cast<size_t>(row)].style.Empty() && d_->cols[static_cast<size_t>(col)].style.Empty();
}

// The cell keeps the plain number, and the shown form is made at each read: "1234.5" with two
// decimals and the separator on reads "1,234.50". RawText gives the stored form.
QString Spread::GetText(int row, int col) const {
  const SpreadCell* c = d_->CellAt(row, col);
  if (!c || c->text.isEmpty()) return QString();
  if (row == 0 || col == 0 || Unformatted(row, col, c)) return c->text;
  // The type is looked up alone first, so that resolving the full format is paid for numeric cells
  // only.
  const PropValue* type = d_->Resolve(PropType, row, col);
  if (!type || !Is_Numeric_Type(static_cast<CellType>(type->value.toInt()))) return c->text;
  double v = 0;
  // A numeric cell can hold a text that is no number, because setting the cell type doesn't touch
  // texts stored earlier. Such a text is shown unchanged.
  if (!Parse_Number(c->text, &v)) return c->text;
  const CellFormat f = Format(row, col);
  return Show_Number(v, f.decPlaces, f.showSep);
}

// In a numeric cell the text is brought to its plain form first: "1,234.50" is stored as "1234.5",
// and a text that is no number empties the cell. Titles take any text as it is.
void Spread::SetText(int row, int col, const QString& text) {
  if (!d_->Inside(row, col)) return;
  const SpreadCell* existing = d_->CellAt(row, col);
  QString stored = text;
  if (row > 0 && col > 0 && !text.isEmpty() && !Unformatted(row, col, existing)) {
    const PropValue* t = d_->Resolve(PropType, row, col);
    if (t && Is_Numeric_Type(static_cast<CellType>(t->value.toInt()))) {
      double v = 0;
      stored = Parse_Number(text, &v) ? Plain_Number(v) : QString();
    }
  }
  // Emptying a cell that was never made needs no cell, so the row isn't grown for it.
  if (!existing && stored.isEmpty()) return;
  // Compares the form to be stored, so "1,234.50" over "1234.5" in a numeric cell is no change and
  // sends no notice.
  if (existing && existing->text == stored) return;
  d_->CellRef(row, col).text = stored;
  NoteCells(row, col, row, col);
}

// Writes texts[0] to column 0, texts[1] to column 1 and so on, with one notice for the row. A null
// text leaves its cell alone, whereas an empty one that isn't null clears it. The array must hold
// count entries; those past the last column are ignored.
void Spread::SetRowTexts(int row, const QString* texts, int count) {
  if (row < 0 || row > d_->maxRows) return;
  const int last = std::min(count - 1, d_->maxCols);
  SpreadRow& line = d_->rows[static_cast<size_t>(row)];
  // The sheet's and the row's cell type are the same for every cell of the row: found once.
  const PropValue* sheetType = d_->sheet.Find(PropType);
  const PropValue* rowType = line.style.Find(PropType);
  // The texts to store, decided as SetText decides; the row then grows once to its last one.
  QVarLengthArray<std::pair<int, QString>, 64> writes;
  for (int col = 0; col <= last; ++col) {
    const QString& text = texts[col];
    if (text.isNull()) continue;
    const SpreadCell* existing = static_cast<size_t>(col) < line.cells.size() ? &line.cells[static_cast<size_t>(col)] : nullptr;
    QString stored = text;
    if (row > 0 && col > 0 && !text.isEmpty()) {
      // This is Resolve written out, with the sheet's and the row's entry already at hand. A
      // change to the ranking there belongs here too.
      const PropValue* t = sheetType;
      for (const PropValue* p : {rowType, d_->cols[static_cast<size_t>(col)].style.Find(PropType),
                                 existing && existing->format ? existing->format->Find(PropType) : nullptr})
        if (p && (!t || p->seq > t->seq)) t = p;
      if (t && Is_Numeric_Type(static_cast<CellType>(t->value.toInt()))) {
        double v = 0;
        stored = Parse_Number(text, &v) ? Plain_Number(v) : QString();
      }
    }
    if (!existing && stored.isEmpty()) continue;
    if (existing && existing->text == stored) continue;
    writes.append({col, std::move(stored)});
  }
  if (writes.isEmpty()) return;
  // The columns were collected in rising order, so the last entry is the highest and this one call
  // makes room for all. The cells are addressed by index afterwards because the growth may have
  // moved them.
  d_->CellRef(row, writes.back().first);
  for (auto& [col, stored] : writes) line.cells[static_cast<size_t>(col)].text = std::move(stored);
  NoteCells(row, writes.front().first, row, writes.back().first);
}

// A combo box cell gives the position of its text in the list, as a string: with the list a, b, c
// the text b gives "1", and a text not listed gives "-1". Other cells give the stored text, not
// the form GetText shows.
QString Spread::GetValue(int row, int col) const {
  const QString raw = RawText(row, col);
  if (row == 0 || col == 0) return raw;
  const CellFormat f = Format(row, col);
  if (f.type == CellType::ComboBox) return QString::number(f.comboList.indexOf(raw));
  return raw;
}

void Spread::SetValue(int row, int col, const QString& value) {
  if (row > 0 && col > 0 && d_->Inside(row, col)) {
    const CellFormat f = Format(row, col);
    if (f.type == CellType::ComboBox) {
      bool ok = false;
      const int i = value.trimmed().toInt(&ok);
      // The position becomes the list's text. A number outside the list, or no number at all,
      // empties the cell, so writing back the "-1" that GetValue gave clears it.
      SetText(row, col, ok && i >= 0 && i < f.comboList.size() ? f.comboList[i] : QString());
      return;
    }
  }
  SetText(row, col, value);
}

QString Spread::Text() const { return GetText(row_, col_); }
QString Spread::Value() const { return GetValue(row_, col_); }

void Spread::SetText(const QString& text) {
  if (!blockMode_ && row_ >= 0 && col_ >= 0) {
    SetText(row_, col_, text);
    return;
  }
  // Outside block mode a row or column of -1 writes no text, whereas SetProp takes it as a whole
  // row, column or sheet.
  if (!blockMode_) return;
  const Rect t = Target();
  if (t.r1 > t.r2 || t.c1 > t.c2) return;
  {
    // Silences the notice of each cell in favour of one for the block. The blocker holds back all
    // signals of this object, so the notice below has to wait until its scope has ended.
    const QSignalBlocker quiet(this);
    for (int r = t.r1; r <= t.r2; ++r)
      for (int c = t.c1; c <= t.c2; ++c) SetText(r, c, text);
  }
  NoteCells(t.r1, t.c1, t.r2, t.c2);
}

void Spread::SetValue(const QString& value) {
  if (!blockMode_) {
    if (row_ >= 0 && col_ >= 0) SetValue(row_, col_, value);
    return;
  }
  const Rect t = Target();
  if (t.r1 > t.r2 || t.c1 > t.c2) return;
  {
    // Each cell goes through its own SetValue, since an index can stand for different texts in
    // combo boxes with different lists.
    const QSignalBlocker quiet(this);
    for (int r = t.r1; r <= t.r2; ++r)
      for (int c = t.c1; c <= t.c2; ++c) SetValue(r, c, value);
  }
  NoteCells(t.r1, t.c1, t.r2, t.c2);
}

// ---------------------------------------------------------------------------------------------
// formats

CellFormat Spread::Format(int row, int col) const {
  CellFormat f;  // its defaults are the sheet's defaults
  const PropValue* p[PropCount];
  d_->ResolveAll(row, col, p);
  // Titles keep the default type even when the whole sheet or their column was given another one;
  // colours, fonts and the rest do reach them.
  if (p[PropType] && row != 0 && col != 0) f.type = static_cast<CellType>(p[PropType]->value.toInt());
  if (p[PropForeColor]) f.foreColor = p[PropForeColor]->value.toUInt();
  if (p[PropBackColor]) f.backColor = p[PropBackColor]->value.toUInt();
  if (p[PropBold]) f.bold = p[PropBold]->value.toBool();
  if (p[PropItalic]) f.italic = p[PropItalic]->value.toBool();
  if (p[PropUnderline]) f.underline = p[PropUnderline]->value.toBool();
  if (p[PropStrike]) f.strike = p[PropStrike]->value.toBool();
  if (p[PropBorder]) f.border = p[PropBorder]->value.toInt();
  if (p[PropMultiLine]) f.multiLine = p[PropMultiLine]->value.toBool();
  if (p[PropFontName]) f.fontName = p[PropFontName]->value.toString();
  if (p[PropFontSize]) f.fontSize = p[PropFontSize]->value.toDouble();
  if (p[PropLock]) f.lock = p[PropLock]->value.toBool();
  if (p[PropHAlign]) f.hAlign = p[PropHAlign]->value.toInt();
  if (p[PropComboList]) f.comboList = p[PropComboList]->value.toStringList();
  if (p[PropButtonText]) f.buttonText = p[PropButtonText]->value.toString();
  const int dec = p[PropDecPlaces] ? p[PropDecPlaces]->value.toInt() : -1;
  // Needs the type, which is why that is settled first. Without a chosen count an Integer cell
  // shows no decimals and the other types get 2.
  f.decPlaces = dec >= 0 ? dec : (f.type == CellType::Integer ? 0 : 2);
  if (p[PropShowSep]) f.showSep = p[PropShowSep]->value.toBool();
  if (p[PropMin]) f.minValue = p[PropMin]->value.toDouble();
  if (p[PropMax]) f.maxValue = p[PropMax]->value.toDouble();
  if (p[PropPicture]) f.picture = p[PropPicture]->value.value<QImage>();
  if (p[PropPictCenter]) f.pictCenter = p[PropPictCenter]->value.toBool();
  if (p[PropPictStretch]) f.pictStretch = p[PropPictStretch]->value.toBool();
  if (p[PropPictScale]) f.pictMaintainScale = p[PropPictScale]->value.toBool();
  return f;
}

// The lock property has no effect while protect_ is off, and a cell whose lock was never set
// counts as unlocked.
bool Spread::IsLockedCell(int row, int col) const {
  if (!protect_) return false;
  const PropValue* p = d_->Resolve(PropLock, row, col);
  return p && p->value.toBool();
}

// Stores the property at the widest level that fits the target: once for the sheet, else per whole
// column, per whole row or per cell. Colouring a full column thus costs one entry, not one per
// row. Everything written by one call shares a stamp higher than all earlier ones, and Resolve
// ranks by that.
void Spread::SetProp(int prop, const QVariant& v) {
  const uint32_t seq = ++d_->seq;
  const Rect t = Target();
  if (t.allRows && t.allCols) {
    // Older values on rows, columns and cells stay stored; they merely lose to the newer stamp.
    d_->sheet.Set(prop, v, seq);
    NoteCells(0, 0, d_->maxRows, d_->maxCols);
    return;
  }
  if (t.r1 > t.r2 || t.c1 > t.c2) return;
  if (t.allRows) {
    for (int c = t.c1; c <= t.c2; ++c) d_->cols[static_cast<size_t>(c)].style.Set(prop, v, seq);
    // Starts at row 0, since a column's style reaches its title cell too.
    NoteCells(0, t.c1, d_->maxRows, t.c2);
  } else if (t.allCols) {
    for (int r = t.r1; r <= t.r2; ++r) d_->rows[static_cast<size_t>(r)].style.Set(prop, v, seq);
    NoteCells(t.r1, 0, t.r2, d_->maxCols);
  } else {
    for (int r = t.r1; r <= t.r2; ++r)
      for (int c = t.c1; c <= t.c2; ++c) d_->CellRef(r, c).Style().Set(prop, v, seq);
    NoteCells(t.r1, t.c1, t.r2, t.c2);
  }
}

// Reads at the current row and column even in block mode, so a block whose cells differ answers
// for that one corner.
QVariant Spread::GetProp(int prop) const {
  const PropValue* p = d_->Resolve(prop, row_, col_);
  return p ? p->value : Default_Of(prop);
}

CellType Spread::GetCellType() const { return static_cast<CellType>(GetProp(PropType).toInt()); }
void Spread::SetCellType(CellType type) { SetProp(PropType, static_cast<int>(type)); }
VbColor Spread::ForeColor() const { return GetProp(PropForeColor).toUInt(); }
void Spread::SetForeColor(VbColor c) { SetProp(PropForeColor, static_cast<uint>(c)); }
VbColor Spread::BackColor() const { return GetProp(PropBackColor).toUInt(); }
void Spread::SetBackColor(VbColor c) { SetProp(PropBackColor, static_cast<uint>(c)); }
void Spread::SetFontBold(bool on) { SetProp(PropBold, on); }
void Spread::SetFontItalic(bool on) { SetProp(PropItalic, on); }
void Spread::SetFontUnderline(bool on) { SetProp(PropUnderline, on); }
void Spread::SetFontStrikethru(bool on) { SetProp(PropStrike, on); }
int Spread::CellBorder() const { return GetProp(PropBorder).toInt(); }
void Spread::SetCellBorder(int sides) { SetProp(PropBorder, sides); }
void Spread::SetTypeEditMultiLine(bool on) { SetProp(PropMultiLine, on); }
void Spread::SetFontName(const QString& name) { SetProp(PropFontName, name); }
double Spread::FontSize() const { return GetProp(PropFontSize).toDouble(); }
void Spread::SetFontSize(double size) { SetProp(PropFontSize, size); }
void Spread::SetLock(bool on) { SetProp(PropLock, on); }
void Spread::SetTypeHAlign(int align) { SetProp(PropHAlign, align); }
QString Spread::TypeComboBoxList() const { return GetProp(PropComboList).toStringList().join(QLatin1Char('\t')); }
void Spread::SetTypeComboBoxList(const QString& tabSeparated) {
  // Splitting an empty string would give a list with one empty entry, not an empty list.
  SetProp(PropComboList, tabSeparated.isEmpty() ? QStringList() : tabSeparated.split(QLatin1Char('\t')));
}
// The choice isn't stored: it is the place of the cell's text in the list, or -1. Changing either
// the text or the list can change it.
int Spread::TypeComboBoxCurSel() const {
  return GetProp(PropComboList).toStringList().indexOf(RawText(row_, col_));
}
void Spread::SetTypeComboBoxCurSel(int index) {
  const QStringList list = GetProp(PropComboList).toStringList();
  // Goes to the current cell alone, in block mode as well; an index outside the list empties it.
  SetText(row_, col_, index >= 0 && index < list.size() ? list[index] : QString());
}
QString Spread::TypeButtonText() const { return GetProp(PropButtonText).toString(); }
void Spread::SetTypeButtonText(const QString& text) { SetProp(PropButtonText, text); }
void Spread::SetTypeNumberDecPlaces(int places) { SetProp(PropDecPlaces, places); }
void Spread::SetTypeNumberShowSep(bool on) { SetProp(PropShowSep, on); }
void Spread::SetTypeNumberMin(double v) { SetProp(PropMin, v); }
void Spread::SetTypeNumberMax(double v) { SetProp(PropMax, v); }
void Spread::SetTypePictPicture(const QImage& picture) { SetProp(PropPicture, QVariant::fromValue(picture)); }
void Spread::SetTypePictCenter(bool on) { SetProp(PropPictCenter, on); }
void Spread::SetTypePictStretch(bool on) { SetProp(PropPictStretch, on); }
void Spread::SetTypePictMaintainScale(bool on) { SetProp(PropPictScale, on); }

// ---------------------------------------------------------------------------------------------
// sizes and visibility

double Spread::ColWidth(int col) const {
  if (col < 0 || col > d_->maxCols) return 0;
  const double w = d_->cols[static_cast<size_t>(col)].width;
  // A negative width means not set and gives the default, 4 for the title column and 9 for the
  // others. Zero is a width of its own.
  return w >= 0 ? w : (col == 0 ? 4.0 : 9.0);
}

void Spread::SetColWidth(int col, double width) {
  if (col < 0 || col > d_->maxCols) return;
  // Any negative width is kept as -1, which puts the column back to its default.
  d_->cols[static_cast<size_t>(col)].width = width < 0 ? -1 : width;
  NoteDimensions();
}

double Spread::RowHeight(int row) const {
  if (row < 0 || row > d_->maxRows) return 0;
  const double h = d_->rows[static_cast<size_t>(row)].height;
  // As with the columns, negative means not set; the title row has the same default as the others.
  return h >= 0 ? h : 12.0;
}

void Spread::SetRowHeight(int row, double height) {
  if (row < 0 || row > d_->maxRows) return;
  d_->rows[static_cast<size_t>(row)].height = height < 0 ? -1 : height;
  NoteDimensions();
}

bool Spread::ColHidden(int col) const {
  return col >= 0 && col <= d_->maxCols && d_->cols[static_cast<size_t>(col)].hidden;
}

void Spread::SetColHidden(int col, bool hidden) {
  if (col < 0 || col > d_->maxCols) return;
  // The width is left alone, so ColWidth goes on giving it and showing the column again brings it
  // back.
  d_->cols[static_cast<size_t>(col)].hidden = hidden;
  NoteDimensions();
}

bool Spread::RowHidden(int row) const {
  return row >= 0 && row <= d_->maxRows && d_->rows[static_cast<size_t>(row)].hidden;
}

void Spread::SetRowHidden(int row, bool hidden) {
  if (row < 0 || row > d_->maxRows) return;
  d_->rows[static_cast<size_t>(row)].hidden = hidden;
  NoteDimensions();
}

// ---------------------------------------------------------------------------------------------
// active cell, selection, modes

void Spread::SetActiveCell(int row, int col) {
  // Titles and the -1 for all can't be active, and such a call leaves the active cell where it
  // was. The signal below is sent even if the cell stays the same, and a Batch doesn't hold it
  // back.
  if (row < 1 || col < 1) return;
  activeRow_ = row;
  activeCol_ = col;
  emit activeCellMoved(row, col);
}

void Spread::SetSelection(int row, int col, int row2, int col2) {
  // The corners may come in any order; stored, the first is the upper left one.
  selRow_ = std::min(row, row2);
  selRow2_ = std::max(row, row2);
  selCol_ = std::min(col, col2);
  selCol2_ = std::max(col, col2);
  emit selectionChanged();
}

void Spread::ClearSelection() {
  // Zeros stand for no selection, as data rows and columns begin at 1.
  selRow_ = selCol_ = selRow2_ = selCol2_ = 0;
  emit selectionChanged();
}

// Keys count from 1 while the array counts from 0. An index out of range reads as 0, which
// SortBlock takes as an unused key.
int Spread::SortKey(int index) const {
  return index >= 1 && index <= kMaxSortKeys ? sortKeys_[index - 1] : 0;
}

void Spread::SetSortKey(int index, int colOrRow) {
  if (index >= 1 && index <= kMaxSortKeys) sortKeys_[index - 1] = colOrRow;
}

int Spread::SortKeyOrder(int index) const {
  return index >= 1 && index <= kMaxSortKeys ? sortOrders_[index - 1] : 0;
}

void Spread::SetSortKeyOrder(int index, int order) {
  if (index >= 1 && index <= kMaxSortKeys) sortOrders_[index - 1] = order;
}

// Runs a sort through the same properties a caller could set by hand. The current cell, the
// block's end and the sort keys keep the values given here, and block mode is off afterwards even
// if it was on before.
void Spread::SortRows(int row, int col, int row2, int col2, std::span<const RowSortKey> keys) {
  SetRow(row);
  SetCol(col);
  SetRow2(row2);
  SetCol2(col2);
  SetBlockMode(true);
  SetSortBy(SortByRow);
  // Goes over all the key slots, not just those given, so that no key of an earlier sort takes
  // part. Keys beyond the eighth are ignored.
  for (int i = 1; i <= kMaxSortKeys; ++i) {
    const bool used = i <= static_cast<int>(keys.size());
    SetSortKey(i, used ? keys[size_t(i - 1)].col : 0);
    SetSortKeyOrder(i, used ? keys[size_t(i - 1)].order : SortKeyOrderNone);
  }
  SetAction(ActionSort);
  SetBlockMode(false);
}

void Spread::SetOperationMode(int mode) {
  operationMode_ = mode;
  NoteDimensions();
}

void Spread::SetColsFrozen(int cols) {
  colsFrozen_ = std::max(cols, 0);
  NoteDimensions();
}

void Spread::SetRowsFrozen(int rows) {
  rowsFrozen_ = std::max(rows, 0);
  NoteDimensions();
}

void Spread::SetGridColor(VbColor c) {
  gridColor_ = c;
  NoteDimensions();
}

void Spread::SetGridShowHoriz(bool on) {
  gridHoriz_ = on;
  emit dimensionsChanged();
}

void Spread::SetGridShowVert(bool on) {
  gridVert_ = on;
  emit dimensionsChanged();
}

void Spread::SetEditMode(bool on) {
  // A view opens or closes its editor and reports back; without one the flag is all there is.
  if (isSignalConnected(QMetaMethod::fromSignal(&Spread::editModeRequested)))
    emit editModeRequested(on);
  else
    editMode_ = on;
}

// ---------------------------------------------------------------------------------------------
// actions

void Spread::SetAction(int action) {
  lastAction_ = action;
  const Rect t = Target();
  switch (action) {
    case ActionActiveCell: SetActiveCell(row_, col_); break;
    case ActionGotoCell: emit gotoCellRequested(row_, col_); break;
    case ActionSelectBlock: SetSelection(t.r1, t.c1, t.r2, t.c2); break;
    case ActionClear: ClearRect(t, false); break;
    case ActionClearText: ClearRect(t, true); break;
    // First line and count come from the target: columns 3 to 5 give a count of 3. An empty target
    // gives a count of zero or less, at which this and the three calls below do nothing.
    case ActionDeleteCol: DeleteCols(t.c1, t.c2 - t.c1 + 1); break;
    case ActionDeleteRow: DeleteRows(t.r1, t.r2 - t.r1 + 1); break;
    case ActionInsertCol: InsertCols(t.c1, t.c2 - t.c1 + 1); break;
    case ActionInsertRow: InsertRows(t.r1, t.r2 - t.r1 + 1); break;
    case ActionPrint:
    case ActionSmartPrint:
      // The handler does the printing; while none is installed both print actions have no effect.
      if (Print_Handler()) Print_Handler()(*this, action);
      break;
    case ActionDeselectBlock: ClearSelection(); break;
    case ActionCopyRange:
    case ActionMoveRange:
    case ActionSwapRange: CopyBlock(t, destRow_, destCol_, action); break;
    case ActionSort: SortBlock(t); break;
    case ActionReset: Reset(); break;
    default: break;
  }
}

void Spread::SetPrintHandler(PrintHandler handler) { Print_Handler() = std::move(handler); }

// Works on the cells already made and makes no new ones. A full clear also drops the styles of the
// levels the rectangle is marked to cover whole, since a column's colour would otherwise show
// through the cleared cells. The marks decide, not the bounds: ClearRange passes both as false and
// so leaves row, column and sheet styles in place.
void Spread::ClearRect(const Rect& t, bool textOnly) {
  if (t.r1 > t.r2 || t.c1 > t.c2) return;
  for (int r = t.r1; r <= t.r2; ++r) {
    SpreadRow& row = d_->rows[static_cast<size_t>(r)];
    // A row without cells gives -1 here, thanks to the cast before the subtraction, and is passed
    // over.
    const int last = std::min<int>(t.c2, static_cast<int>(row.cells.size()) - 1);
    for (int c = t.c1; c <= last; ++c) {
      SpreadCell& cell = row.cells[static_cast<size_t>(c)];
      cell.text.clear();
      if (!textOnly) cell.format.reset();
    }
    if (!textOnly && t.allCols) row.style.props.clear();
  }
  if (!textOnly && t.allRows)
    for (int c = t.c1; c <= t.c2; ++c) d_->cols[static_cast<size_t>(c)].style.props.clear();
  if (!textOnly && t.allRows && t.allCols) d_->sheet.props.clear();
  NoteCells(t.r1, t.c1, t.r2, t.c2);
}

void Spread::ClearRange(int row, int col, int row2, int col2, bool textOnly) {
  // The title row and column are cleared only when the first bound names them: emptying rows 1 to
  // MaxRows() of a list with no rows (1 to 0) must leave its titles.
  Rect t{std::max(std::min(row, row2), row >= 1 ? 1 : 0), std::max(std::min(col, col2), col >= 1 ? 1 : 0),
         std::min(std::max(row, row2), d_->maxRows), std::min(std::max(col, col2), d_->maxCols), false, false};
  // For rows 1 to 0 in a sheet of no rows, the first bound comes out as 1 and the second as 0, an
  // empty rectangle that ClearRect ignores. Bounds given backwards, such as 5 to 2, become 2 to 5.
  ClearRect(t, textOnly);
}

// The number of rows stays the same, so what is pushed past the end is lost. Inserting 3 at row 9
// of 10 is cut to 2: rows 9 and 10 become blank, and their old contents go.
void Spread::InsertRows(int row, int count) {
  const int n = d_->maxRows;
  if (row < 1 || row > n || count <= 0) return;
  count = std::min(count, n - row + 1);
  auto& rows = d_->rows;
  rows.insert(rows.begin() + row, static_cast<size_t>(count), SpreadRow{});
  rows.resize(static_cast<size_t>(n) + 1);
  NoteReset();
}

// The rows below move up with their styles and heights, and as many blank rows join the end, so
// MaxRows() doesn't change. Deleting 5 from row 8 of 10 takes rows 8 to 10.
void Spread::DeleteRows(int row, int count) {
  const int n = d_->maxRows;
  if (row < 1 || row > n || count <= 0) return;
  count = std::min(count, n - row + 1);
  auto& rows = d_->rows;
  rows.erase(rows.begin() + row, rows.begin() + row + count);
  rows.resize(static_cast<size_t>(n) + 1);
  NoteReset();
}

void Spread::InsertCols(int col, int count) {
  const int n = d_->maxCols;
  if (col < 1 || col > n || count <= 0) return;
  count = std::min(count, n - col + 1);
  for (SpreadRow& r : d_->rows) {
    // A row that ends before the column has nothing to shift; the cells it lacks read as blank
    // anyway.
    if (r.cells.size() <= static_cast<size_t>(col)) continue;
    r.cells.insert(r.cells.begin() + col, static_cast<size_t>(count), SpreadCell{});
    // Cells pushed past the last column are dropped, so no row holds more cells than the sheet has
    // columns.
    if (r.cells.size() > static_cast<size_t>(n) + 1) r.cells.resize(static_cast<size_t>(n) + 1);
  }
  d_->cols.insert(d_->cols.begin() + col, static_cast<size_t>(count), SpreadColumn{});
  d_->cols.resize(static_cast<size_t>(n) + 1);
  NoteReset();
}

void Spread::DeleteCols(int col, int count) {
  const int n = d_->maxCols;
  if (col < 1 || col > n || count <= 0) return;
  count = std::min(count, n - col + 1);
  for (SpreadRow& r : d_->rows) {
    if (r.cells.size() <= static_cast<size_t>(col)) continue;
    // A row may end inside the deleted range: with cells 0 to 6 and columns 5 to 9 going, the end
    // is 7, not 10.
    const size_t end = std::min(r.cells.size(), static_cast<size_t>(col + count));
    r.cells.erase(r.cells.begin() + col, r.cells.begin() + static_cast<std::ptrdiff_t>(end));
  }
  d_->cols.erase(d_->cols.begin() + col, d_->cols.begin() + col + count);
  d_->cols.resize(static_cast<size_t>(n) + 1);
  NoteReset();
}

// Cells travel with their own formats, stamps included, while row and column styles stay behind. A
// copied colour can therefore lose to a newer one set on the column it lands in.
void Spread::CopyBlock(const Rect& src, int destRow, int destCol, int mode) {
  if (src.r1 > src.r2 || src.c1 > src.c2) return;
  const int h = src.r2 - src.r1 + 1;
  const int w = src.c2 - src.c1 + 1;
  auto take = [this, h, w](int r0, int c0) {
    std::vector<SpreadCell> block(static_cast<size_t>(h) * static_cast<size_t>(w));
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c)
        if (const SpreadCell* cell = d_->CellAt(r0 + r, c0 + c)) block[static_cast<size_t>(r * w + c)] = *cell;
    return block;
  };
  auto put = [this, h, w](const std::vector<SpreadCell>& block, int r0, int c0) {
    for (int r = 0; r < h; ++r)
      for (int c = 0; c < w; ++c) {
        const int rr = r0 + r, cc = c0 + c;
        // The part of the block that falls outside the sheet is dropped.
        if (rr < 0 || cc < 0 || !d_->Inside(rr, cc)) continue;
        const SpreadCell& from = block[static_cast<size_t>(r * w + c)];
        // A blank must overwrite a cell that exists, but isn't worth making a new one.
        if (from.Empty() && !d_->CellAt(rr, cc)) continue;
        d_->CellRef(rr, cc) = from;
      }
  };
  // The source is copied out before anything is written, so a destination that overlaps it still
  // gets the original cells.
  const std::vector<SpreadCell> moving = take(src.r1, src.c1);
  if (mode == ActionSwapRange) {
    const std::vector<SpreadCell> other = take(destRow, destCol);
    put(moving, destRow, destCol);
    put(other, src.r1, src.c1);
  } else {
    // The source is blanked before the destination is filled. The other way round, a move by one
    // row would wipe most of what it had just written.
    if (mode == ActionMoveRange) put(std::vector<SpreadCell>(moving.size()), src.r1, src.c1);
    put(moving, destRow, destCol);
  }
  NoteCells(0, 0, d_->maxRows, d_->maxCols);
}

// Reads the key cells into a table, sorts a list of line numbers by it, then moves the lines into
// that order. The moving differs for whole rows, which are moved as units, and for the other
// cases, where cells are copied.
void Spread::SortBlock(const Rect& t) {
  if (t.r1 > t.r2 || t.c1 > t.c2) return;
  struct Key {
    int at;
    bool descending;
  };
  // Keys are collected in slot order, which is their rank: a later one decides when the earlier
  // ones are equal. Slots without a position or an order are left out.
  std::vector<Key> keys;
  for (int i = 0; i < kMaxSortKeys; ++i)
    if (sortKeys_[i] > 0 && sortOrders_[i] != SortKeyOrderNone)
      keys.push_back(Key{sortKeys_[i], sortOrders_[i] == SortKeyOrderDescending});
  if (keys.empty()) return;

  const bool byRow = sortBy_ != SortByCol;
  // Lines are rows when sorting rows, columns otherwise; a key names the cross position.
  const int first = byRow ? t.r1 : t.c1;
  const int last = byRow ? t.r2 : t.c2;
  auto cellAt = [&](int line, int key) { return byRow ? std::pair{line, key} : std::pair{key, line}; };

  auto numeric = [this](int r, int c) {
    const PropValue* p = d_->Resolve(PropType, r, c);
    return p && Is_Numeric_Type(static_cast<CellType>(p->value.toInt()));
  };
  // Blank cells go last in either order; numbers compare as numbers, other texts as texts. Each
  // line's keys are read once, not at every comparison.
  struct KeyCell {
    QString text;
    bool empty = true, number = false;
    double value = 0;
  };
  const size_t nk = keys.size();
  std::vector<KeyCell> cells(static_cast<size_t>(last - first + 1) * nk);
  for (int line = first; line <= last; ++line)
    for (size_t k = 0; k < nk; ++k) {
      const auto [r, c] = cellAt(line, keys[k].at);
      KeyCell& kc = cells[static_cast<size_t>(line - first) * nk + k];
      kc.text = RawText(r, c);
      kc.empty = kc.text.trimmed().isEmpty();
      // It takes both a numeric cell type and a text that parses. In an edit cell "10" is compared
      // as a text and comes before "9"; a number against a text is compared as two texts.
      kc.number = !kc.empty && numeric(r, c) && Parse_Number(kc.text, &kc.value);
    }
  auto compare = [&](int a, int b) {
    for (size_t k = 0; k < nk; ++k) {
      const KeyCell& x = cells[static_cast<size_t>(a - first) * nk + k];
      const KeyCell& y = cells[static_cast<size_t>(b - first) * nk + k];
      // Blanks are settled before the order is reversed below; otherwise a descending sort would
      // put them first. Two blanks leave the decision to the next key.
      if (x.empty || y.empty) {
        if (x.empty != y.empty) return x.empty ? 1 : -1;
        continue;
      }
      int c = 0;
      if (x.number && y.number)
        c = x.value < y.value ? -1 : (x.value > y.value ? 1 : 0);
      else
        c = QString::compare(x.text, y.text);
      if (c != 0) return keys[k].descending ? -c : c;
    }
    return 0;
  };

  std::vector<int> order;
  order.reserve(static_cast<size_t>(last - first + 1));
  for (int i = first; i <= last; ++i) order.push_back(i);
  std::stable_sort(order.begin(), order.end(), [&](int a, int b) { return compare(a, b) < 0; });

  const int crossFirst = byRow ? t.c1 : t.r1;
  const int crossLast = byRow ? t.c2 : t.r2;
  // A block over all data columns counts as whole rows, and the rows' style, height and hidden
  // state move along. In a narrower block only the cells move and those stay with their positions.
  const bool wholeLines = byRow ? (t.c1 <= 1 && t.c2 >= d_->maxCols) : (t.r1 <= 1 && t.r2 >= d_->maxRows);
  // Lines already in their order stay where they are: moving each onto itself changes nothing.
  if (std::is_sorted(order.begin(), order.end())) {
    NoteCells(t.r1, t.c1, t.r2, t.c2);
    if (wholeLines) NoteDimensions();
    return;
  }
  if (byRow && wholeLines) {
    // Whole rows move as they are (cells, style, height); a row heading left out of the block
    // (column 0) stays where it was.
    const bool keepHeads = crossFirst > 0;
    std::vector<SpreadCell> heads;
    if (keepHeads) {
      heads.reserve(order.size());
      for (int line = first; line <= last; ++line) {
        const SpreadCell* h = d_->CellAt(line, 0);
        heads.push_back(h ? *h : SpreadCell{});
      }
    }
    std::vector<SpreadRow> moved;
    moved.reserve(order.size());
    // All rows are taken out before the first is put back, since a place filled too early might
    // still hold a row to be read.
    for (int line : order) moved.push_back(std::move(d_->rows[static_cast<size_t>(line)]));
    for (size_t i = 0; i < moved.size(); ++i) {
      SpreadRow& dst = d_->rows[static_cast<size_t>(first) + i];
      dst = std::move(moved[i]);
      if (!keepHeads) continue;
      const SpreadCell& head = heads[i];
      // Headings return by position, heads[i] to the row it came from. A moved row without cells
      // gets one made only when the heading has something to keep.
      if (!dst.cells.empty()) dst.cells[0] = head;
      else if (!head.Empty()) dst.cells.push_back(head);
    }
    NoteCells(t.r1, t.c1, t.r2, t.c2);
    NoteDimensions();
    return;
  }
  // Column sorts, and row sorts over part of the columns, copy their cells out in the new order
  // first, so that no line is overwritten before it was read.
  std::vector<std::vector<SpreadCell>> lines;
  std::vector<SpreadRow> rowInfo;
  std::vector<SpreadColumn> colInfo;
  lines.reserve(order.size());
  for (int line : order) {
    std::vector<SpreadCell> lineCells;
    lineCells.reserve(static_cast<size_t>(crossLast - crossFirst + 1));
    for (int x = crossFirst; x <= crossLast; ++x) {
      const auto [r, c] = cellAt(line, x);
      const SpreadCell* cell = d_->CellAt(r, c);
      lineCells.push_back(cell ? *cell : SpreadCell{});
    }
    lines.push_back(std::move(lineCells));
    if (wholeLines && byRow) {
      const SpreadRow& src = d_->rows[static_cast<size_t>(line)];
      rowInfo.push_back(SpreadRow{{}, src.style, src.height, src.hidden});
    } else if (wholeLines) {
      // Columns sorted over their full height take their style, width and hidden state with them.
      colInfo.push_back(d_->cols[static_cast<size_t>(line)]);
    }
  }
  for (size_t i = 0; i < order.size(); ++i) {
    const int line = first + static_cast<int>(i);
    for (int x = crossFirst; x <= crossLast; ++x) {
      const auto [r, c] = cellAt(line, x);
      const SpreadCell& from = lines[i][static_cast<size_t>(x - crossFirst)];
      if (from.Empty() && !d_->CellAt(r, c)) continue;
      d_->CellRef(r, c) = from;
    }
    if (wholeLines && byRow) {
      SpreadRow& dst = d_->rows[static_cast<size_t>(line)];
      dst.style = rowInfo[i].style;
      dst.height = rowInfo[i].height;
      dst.hidden = rowInfo[i].hidden;
    } else if (wholeLines) {
      d_->cols[static_cast<size_t>(line)] = colInfo[i];
    }
  }
  NoteCells(t.r1, t.c1, t.r2, t.c2);
  if (wholeLines) NoteDimensions();
}

// Puts an empty store of the same size in place of the old one: texts, styles, widths, heights and
// hidden marks go. Sort keys, frozen counts and grid settings live outside it and remain. Pointers
// and text views into the old store end here.
void Spread::Reset() {
  const int rows = d_->maxRows, cols = d_->maxCols;
  const uint32_t seq = d_->seq;
  d_ = std::make_unique<Impl>();
  // The counter runs on, so stamps given after a reset stay higher than all given before it.
  d_->seq = seq;
  d_->Resize(rows, cols);
  activeRow_ = activeCol_ = 1;
  selRow_ = selCol_ = selRow2_ = selCol2_ = 0;
  NoteReset();
}

}  // namespace qel
