// Layout files of the grid (.ss2 templates and the users' saved layouts): a text format of our own.
//
//   QELSS2<TAB>1
//   sheet<TAB>rows=30<TAB>cols=10<TAB>mode=0<TAB>protect=1<TAB>enter=0<TAB>seq=57
//   style<TAB>back:3=255                       formats of the whole sheet
//   col<TAB>3<TAB>width=8.5<TAB>hidden=1<TAB>lock:4=1
//   row<TAB>2<TAB>height=12<TAB>hidden=1
//   cell<TAB>2<TAB>3<TAB>text=abc<TAB>type:5=8<TAB>list:5=a\tb
//
// A format is "name:order=value"; the order says which of cell, row, column and sheet was written
// last, so that a loaded grid shows what the saved one showed. Values escape \\, \t, \n and \r.
#include <QFile>
#include <QSaveFile>
#include <limits>

#include "platform/ui/spread.h"
#include "platform/ui/spread_impl.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// First tab field of the first line. LoadFromBytes compares it before it builds anything, so a
// file of another kind is refused at once.
constexpr char kMagic[] = "QELSS2";
// Applied to the counts in the sheet line before Resize runs: rows=2000000 fails the load instead
// of allocating that many rows.
constexpr int kLimit = 1000000;  // more rows or columns than any grid has: the file is damaged

// The name is what the file holds, the kind picks the conversion in Value_Text and Parse_Value.
// Changing a name makes layouts saved under the old one fail to load, because Read_Style_Field
// refuses a name it cannot find.
struct PropInfo {
  const char* name;
  QMetaType::Type kind;
};

// Indexed by SpreadProp.
constexpr PropInfo kProps[PropCount] = {
    {"type", QMetaType::Int},      {"fore", QMetaType::UInt},         {"back", QMetaType::UInt},
    {"bold", QMetaType::Bool},     {"italic", QMetaType::Bool},       {"font", QMetaType::QString},
    {"size", QMetaType::Double},   {"lock", QMetaType::Bool},         {"align", QMetaType::Int},
    {"list", QMetaType::QStringList}, {"button", QMetaType::QString}, {"dec", QMetaType::Int},
    {"sep", QMetaType::Bool},      {"min", QMetaType::Double},        {"max", QMetaType::Double},
    {"picture", QMetaType::QImage}, {"pcenter", QMetaType::Bool},     {"pstretch", QMetaType::Bool},
    {"pscale", QMetaType::Bool},   {"under", QMetaType::Bool},        {"strike", QMetaType::Bool},
    {"border", QMetaType::Int},     {"multiline", QMetaType::Bool},
};

// Tabs and line breaks separate fields and lines, so they may not appear raw in a value. The
// backslash is doubled so that a typed backslash followed by t does not come back as a tab. An "="
// needs no escape, since readers cut at the first one only.
QString Escape(const QString& s) {
  QString out;
  out.reserve(s.size());
  for (QChar ch : s) {
    switch (ch.unicode()) {
      case '\\': out += QLatin1String("\\\\"); break;
      case '\t': out += QLatin1String("\\t"); break;
      case '\n': out += QLatin1String("\\n"); break;
      case '\r': out += QLatin1String("\\r"); break;
      default: out += ch;
    }
  }
  return out;
}

// Reverses Escape. On false, out holds the part decoded so far and must not be used.
bool Unescape(const QString& s, QString* out) {
  out->clear();
  for (qsizetype i = 0; i < s.size(); ++i) {
    if (s[i] != QLatin1Char('\\')) {
      *out += s[i];
      continue;
    }
    // Steps onto the character after the backslash; a backslash that ends the text has none and
    // fails.
    if (++i >= s.size()) return false;
    switch (s[i].unicode()) {
      case '\\': *out += QLatin1Char('\\'); break;
      case 't': *out += QLatin1Char('\t'); break;
      case 'n': *out += QLatin1Char('\n'); break;
      case 'r': *out += QLatin1Char('\r'); break;
      default: return false;
    }
  }
  return true;
}

// 17 significant digits bring any finite double back unchanged: 0.1 is written as
// 0.10000000000000001 and reads as 0.1 again.
QString Number_Text(double v) { return QString::number(v, 'g', 17); }

QString Value_Text(int prop, const QVariant& v) {
  switch (kProps[prop].kind) {
    case QMetaType::Int: return QString::number(v.toInt());
    case QMetaType::UInt: return QString::number(v.toUInt());
    case QMetaType::Bool: return v.toBool() ? QStringLiteral("1") : QStringLiteral("0");
    case QMetaType::Double: return Number_Text(v.toDouble());
    // Joined first and escaped afterwards, so the tabs between entries are escaped too and do not
    // end the field: entries a and b become a\tb.
    case QMetaType::QStringList: return Escape(v.toStringList().join(QLatin1Char('\t')));
    default: return Escape(v.toString());
  }
}

// Must accept whatever Value_Text writes for the same kind. out is assigned even when the text
// does not parse, so callers have to look at the result first.
bool Parse_Value(int prop, const QString& text, QVariant* out) {
  bool ok = true;
  switch (kProps[prop].kind) {
    case QMetaType::Int: *out = text.toInt(&ok); break;
    case QMetaType::UInt: *out = text.toUInt(&ok); break;
    case QMetaType::Bool:
      ok = text == QLatin1String("0") || text == QLatin1String("1");
      *out = text == QLatin1String("1");
      break;
    case QMetaType::Double: *out = text.toDouble(&ok); break;
    case QMetaType::QStringList: {
      // Unescaping turns the separators back into tabs, then the split finds the entries. Empty
      // text is handled apart because split would return one empty entry instead of an empty list.
      QString s;
      ok = Unescape(text, &s);
      *out = s.isEmpty() ? QStringList() : s.split(QLatin1Char('\t'));
      break;
    }
    default: {
      QString s;
      ok = Unescape(text, &s);
      *out = s;
    }
  }
  return ok;
}

// Each format brings its own leading tab, so the caller starts the line with its kind and
// position. Pictures are left out; a cell whose only format is a picture leaves a bare cell line,
// which still loads.
void Write_Style(QString& line, const SpreadStyle& style) {
  for (const PropValue& p : style.props)
    if (p.prop != PropPicture)
      line += QStringLiteral("\t%1:%2=%3").arg(QLatin1String(kProps[p.prop].name)).arg(p.seq).arg(Value_Text(p.prop, p.value));
}

// Reads "name:order=value" into the style; false when the field is no format.
bool Read_Style_Field(const QString& field, SpreadStyle& style, uint32_t* maxSeq) {
  // Only the first "=" and the first ":" count, so the value may contain both: button:7=a:b=c
  // gives the name button, order 7 and value a:b=c. A colon found only after the "=" belongs to a
  // value, and the field is refused.
  const qsizetype eq = field.indexOf(QLatin1Char('='));
  const qsizetype colon = field.indexOf(QLatin1Char(':'));
  if (eq < 0 || colon < 0 || colon > eq) return false;
  const int prop = Spread_PropByName(field.left(colon));
  if (prop == PropPicture) return false;  // never written: not from a layout file
  bool ok = false;
  const uint32_t seq = field.mid(colon + 1, eq - colon - 1).toUInt(&ok);
  // An unknown name has to stop here, as Parse_Value uses prop as an index into kProps.
  if (prop < 0 || !ok) return false;
  QVariant v;
  if (!Parse_Value(prop, field.mid(eq + 1), &v)) return false;
  style.Set(prop, v, seq);
  // Tracks the highest order loaded, which LoadFromBytes hands to the new sheet's counter.
  if (seq > *maxSeq) *maxSeq = seq;
  return true;
}

// Both bounds are allowed values. out is left untouched on failure.
bool To_Int(const QString& s, int lo, int hi, int* out) {
  bool ok = false;
  const int v = s.toInt(&ok);
  if (!ok || v < lo || v > hi) return false;
  *out = v;
  return true;
}

}  // namespace

int Spread_PropByName(const QString& name) {
  for (int i = 0; i < PropCount; ++i)
    if (name == QLatin1String(kProps[i].name)) return i;
  return -1;
}

// The sheet line comes before all others because the loader needs the sizes before it can place
// anything. Cursor, selection and frozen rows and columns are not written.
QByteArray Spread::SaveToBytes() const {
  QStringList lines;
  lines << QStringLiteral("%1\t1").arg(QLatin1String(kMagic));
  lines << QStringLiteral("sheet\trows=%1\tcols=%2\tmode=%3\tprotect=%4\tenter=%5\tseq=%6")
               .arg(d_->maxRows)
               .arg(d_->maxCols)
               .arg(operationMode_)
               .arg(protect_ ? 1 : 0)
               .arg(editEnterAction_)
               .arg(d_->seq);
  if (!d_->sheet.Empty()) {
    QString line = QStringLiteral("style");
    Write_Style(line, d_->sheet);
    lines << line;
  }
  // Starts at 0 to include the row headings and runs through maxCols, so cols holds maxCols + 1
  // entries.
  for (int c = 0; c <= d_->maxCols; ++c) {
    const SpreadColumn& col = d_->cols[static_cast<size_t>(c)];
    // A negative width stands for the default. Columns with nothing of their own get no line, and
    // the loader leaves them as Resize made them.
    if (col.width < 0 && !col.hidden && col.style.Empty()) continue;
    QString line = QStringLiteral("col\t%1").arg(c);
    if (col.width >= 0) line += QStringLiteral("\twidth=") + Number_Text(col.width);
    if (col.hidden) line += QStringLiteral("\thidden=1");
    Write_Style(line, col.style);
    lines << line;
  }
  for (int r = 0; r <= d_->maxRows; ++r) {
    const SpreadRow& row = d_->rows[static_cast<size_t>(r)];
    if (row.height >= 0 || row.hidden || !row.style.Empty()) {
      QString line = QStringLiteral("row\t%1").arg(r);
      if (row.height >= 0) line += QStringLiteral("\theight=") + Number_Text(row.height);
      if (row.hidden) line += QStringLiteral("\thidden=1");
      Write_Style(line, row.style);
      lines << line;
    }
    // Runs over the cells the row actually holds, not up to maxCols.
    for (size_t c = 0; c < row.cells.size(); ++c) {
      const SpreadCell& cell = row.cells[c];
      if (cell.Empty()) continue;
      QString line = QStringLiteral("cell\t%1\t%2").arg(r).arg(c);
      if (!cell.text.isEmpty()) line += QStringLiteral("\ttext=") + Escape(cell.text);
      if (cell.format) Write_Style(line, *cell.format);
      lines << line;
    }
  }
  // The closing line break gives the loader an empty last line, which it skips.
  return (lines.join(QLatin1Char('\n')) + QLatin1Char('\n')).toUtf8();
}

// Everything is read into a separate Impl that replaces d_ only after the last line has passed, so
// each return of false leaves the sheet, its modes and its views untouched.
bool Spread::LoadFromBytes(const QByteArray& bytes) {
  QStringList lines = QString::fromUtf8(bytes).split(QLatin1Char('\n'));
  for (QString& l : lines)
    if (l.endsWith(QLatin1Char('\r'))) l.chop(1);
  if (lines.isEmpty() || lines[0].split(QLatin1Char('\t')).value(0) != QLatin1String(kMagic)) return false;

  auto next = std::make_unique<Impl>();
  int mode = OperationModeNormal, enter = EnterNone;
  bool protect = true, sized = false;
  uint32_t maxSeq = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    if (lines[i].isEmpty()) continue;
    const QStringList f = lines[i].split(QLatin1Char('\t'));
    const QString& kind = f[0];
    if (kind == QLatin1String("sheet")) {
      int rows = 0, cols = 0;
      for (qsizetype k = 1; k < f.size(); ++k) {
        const QString key = f[k].section(QLatin1Char('='), 0, 0), val = f[k].section(QLatin1Char('='), 1);
        int v = 0;
        // The order counter grows with use and may pass kLimit, so it skips the range check and is
        // read as unsigned.
        const bool isSeq = key == QLatin1String("seq");
        if (!isSeq && !To_Int(val, -1, kLimit, &v)) return false;
        if (key == QLatin1String("rows")) rows = v;
        else if (key == QLatin1String("cols")) cols = v;
        else if (key == QLatin1String("mode")) mode = v;
        else if (key == QLatin1String("protect")) protect = v != 0;
        else if (key == QLatin1String("enter")) enter = v;
        else if (isSeq) maxSeq = std::max<uint32_t>(maxSeq, val.toUInt());
      }
      next->Resize(rows, cols);
      sized = true;
      continue;
    }
    // Column, row and cell lines index arrays that the sheet line sizes, so none may come before
    // it.
    if (!sized) return false;
    if (kind == QLatin1String("style")) {
      for (qsizetype k = 1; k < f.size(); ++k)
        if (!Read_Style_Field(f[k], next->sheet, &maxSeq)) return false;
    } else if (kind == QLatin1String("col") || kind == QLatin1String("row")) {
      const bool isCol = kind == QLatin1String("col");
      int at = 0;
      // Position 0 is valid, being the headings. The check comes before the indexing below.
      if (f.size() < 2 || !To_Int(f[1], 0, isCol ? next->maxCols : next->maxRows, &at)) return false;
      SpreadStyle& style = isCol ? next->cols[static_cast<size_t>(at)].style : next->rows[static_cast<size_t>(at)].style;
      for (qsizetype k = 2; k < f.size(); ++k) {
        bool ok = true;
        if (f[k].startsWith(QLatin1String("width=")) || f[k].startsWith(QLatin1String("height="))) {
          const double v = f[k].section(QLatin1Char('='), 1).toDouble(&ok);
          (isCol ? next->cols[static_cast<size_t>(at)].width : next->rows[static_cast<size_t>(at)].height) = v;
        } else if (f[k] == QLatin1String("hidden=1")) {
          (isCol ? next->cols[static_cast<size_t>(at)].hidden : next->rows[static_cast<size_t>(at)].hidden) = true;
        } else {
          ok = Read_Style_Field(f[k], style, &maxSeq);
        }
        if (!ok) return false;
      }
    } else if (kind == QLatin1String("cell")) {
      int r = 0, c = 0;
      if (f.size() < 3 || !To_Int(f[1], 0, next->maxRows, &r) || !To_Int(f[2], 0, next->maxCols, &c)) return false;
      SpreadCell& cell = next->CellRef(r, c);
      for (qsizetype k = 3; k < f.size(); ++k) {
        if (f[k].startsWith(QLatin1String("text="))) {
          if (!Unescape(f[k].mid(5), &cell.text)) return false;
        } else if (!Read_Style_Field(f[k], cell.Style(), &maxSeq)) {
          return false;
        }
      }
    } else {
      return false;
    }
  }
  if (!sized) return false;

  // Counting goes on from the highest order found: with seq=57 in the sheet line and a format of
  // order 60, it is 60. A lower counter would let loaded formats win over later writes.
  next->seq = maxSeq;
  d_ = std::move(next);
  operationMode_ = mode;
  protect_ = protect;
  editEnterAction_ = enter;
  // Old positions may lie outside the new sheet, so cursor, active cell and selection start
  // afresh.
  row_ = col_ = row2_ = col2_ = 1;
  blockMode_ = false;
  activeRow_ = activeCol_ = 1;
  selRow_ = selCol_ = selRow2_ = selCol2_ = 0;
  editMode_ = false;
  // Comes after all state is set, because views read the grid again when they hear it. Inside a
  // Batch both notices wait for its end.
  NoteReset();
  NoteDimensions();
  return true;
}

bool Spread::LoadFromFile(const QString& path) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return false;
  return LoadFromBytes(f.readAll());
}

bool Spread::SaveToFile(const QString& path) const {
  QSaveFile f(Path_Local(path));
  if (!f.open(QIODevice::WriteOnly)) return false;
  // The result is not tested here: QSaveFile remembers a failed write, and commit then returns
  // false and keeps the existing file.
  f.write(SaveToBytes());
  return f.commit();
}

}  // namespace qel
