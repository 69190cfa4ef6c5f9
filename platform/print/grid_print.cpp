#include "platform/print/grid_print.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <vector>

#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

constexpr double kCellPad = 40;   // twips between a cell's edge and its text
constexpr double kBandGap = 120;  // twips between a header or footer and the cells
constexpr double kTextGap = 120;  // twips at least between a form's text and the next one of its row

// The rows and columns printed, with their sizes in twips at full size.
struct GridCells {
  std::vector<int> rows, cols;
  std::vector<double> w, h;
  double totalW = 0;
};

double GridCells_Height(const Spread& g, const GridPrintOptions& o, int r) {
  return o.rowHeight > 0 ? o.rowHeight : g.RowHeight(r) * 20;  // points
}

QStringList GridCell_Wrap(const QString& text, const PrintFont& font, double width);

// The font a cell prints in at full size: the grid's own, headings bold.
PrintFont GridCell_Font(const Spread& g, int r, int c) {
  const CellFormat f = g.Format(r, c);
  PrintFont font;
  font.name = f.fontName.isEmpty() ? QStringLiteral("굴림체") : f.fontName;
  font.size = f.fontSize > 0 ? f.fontSize : 9;
  font.bold = f.bold || r == 0 || c == 0;
  font.italic = f.italic;
  font.underline = f.underline;
  font.strikeOut = f.strike;
  return font;
}

double GridFont_LineHeight(const PrintFont& font) { return font.size * 20 * 1.2; }

// Whether the cell's text is broken into lines within its column: a multi-line cell, or a heading
// that would run over its neighbour.
bool GridCell_Wraps(const Spread& g, int r, int c, const QString& text, const PrintFont& font, double colW) {
  if (g.Format(r, c).multiLine) return true;
  return r == 0 && c > 0 && Text_WidthTwips(font, text) > colW - 2 * kCellPad;
}

// The heading row as tall as its widest-broken heading needs (never lower than its own height).
void GridCells_HeadHeight(const Spread& g, const GridPrintOptions& o, GridCells* s) {
  if (!o.colHeaders || s->rows.empty() || s->rows[0] != 0) return;
  double need = GridCells_Height(g, o, 0);
  for (size_t ci = 0; ci < s->cols.size(); ++ci) {
    const int c = s->cols[ci];
    const QString text = g.GetText(0, c);
    if (c == 0 || text.isEmpty()) continue;
    const PrintFont font = GridCell_Font(g, 0, c);
    if (!GridCell_Wraps(g, 0, c, text, font, s->w[ci])) continue;
    const double lines = double(GridCell_Wrap(text, font, s->w[ci] - 2 * kCellPad).size());
    need = std::max(need, lines * GridFont_LineHeight(font) + 2 * kCellPad);
  }
  s->h[0] = need;
}

// Every column of the sheet (not the row headings) narrowed to the widest text it prints in the
// shown rows r1..r2: a heading or a multi-line cell by its widest word, as it wraps.
void GridCells_Narrow(const Spread& g, const GridPrintOptions& o, int r1, int r2, GridCells* s) {
  s->totalW = 0;
  for (size_t ci = 0; ci < s->cols.size(); ++ci) {
    const int c = s->cols[ci];
    if (c > 0) {
      double need = 0;
      const auto measure = [&](int r) {
        const QString text = g.GetText(r, c);
        if (text.trimmed().isEmpty()) return;
        const PrintFont font = GridCell_Font(g, r, c);
        if (r == 0 || g.Format(r, c).multiLine) {
          for (const QString& word : text.split(QRegularExpression(QStringLiteral("[ \n]")), Qt::SkipEmptyParts)) {
            // a heading's long word may go on two lines
            const qsizetype half = r == 0 && word.size() > 3 ? (word.size() + 1) / 2 : word.size();
            need = std::max({need, Text_WidthTwips(font, word.left(half)), Text_WidthTwips(font, word.mid(half))});
          }
        } else {
          need = std::max(need, Text_WidthTwips(font, text));
        }
      };
      if (o.colHeaders) measure(0);
      for (int r = r1; r <= r2; ++r)
        if (!g.RowHidden(r)) measure(r);
      s->w[ci] = std::min(s->w[ci], need + 2 * kCellPad + kCellPad);
    }
    s->totalW += s->w[ci];
  }
  GridCells_HeadHeight(g, o, s);
}

// The heading row (when asked) and the shown rows r1..r2; every shown column of the range.
GridCells GridCells_Of(const Spread& g, const GridPrintOptions& o, int r1, int r2) {
  GridCells s;
  const int c1 = o.col1 > 0 ? o.col1 : 1;
  const int c2 = o.col2 > 0 ? std::min(o.col2, g.MaxCols()) : g.MaxCols();
  if (o.colHeaders) s.rows.push_back(0);
  for (int r = r1; r <= r2; ++r)
    if (!g.RowHidden(r)) s.rows.push_back(r);
  if (o.rowHeaders) s.cols.push_back(0);
  for (int c = c1; c <= c2; ++c)
    if (!g.ColHidden(c)) s.cols.push_back(c);
  // widths count characters of the grid font (120 twips)
  for (int c : s.cols)
    s.totalW += s.w.emplace_back(c == 0 && o.headWidth > 0 ? o.headWidth : g.ColWidth(c) * kTwipsPerCharX);
  for (int r : s.rows) s.h.push_back(GridCells_Height(g, o, r));
  GridCells_HeadHeight(g, o, &s);
  return s;
}

// The text of a multi-line cell in lines no wider than width: broken at blanks, a word wider than
// the cell broken between characters; line ends in the text are kept.
QStringList GridCell_Wrap(const QString& text, const PrintFont& font, double width) {
  QStringList out;
  for (const QString& para : text.split(QLatin1Char('\n'))) {
    QString line;
    bool open = false;  // the line has begun (leading blanks count)
    const auto fits = [&](const QString& t) { return Text_WidthTwips(font, t) <= width; };
    for (const QString& word : para.split(QLatin1Char(' '))) {
      const QString joined = open ? line + QLatin1Char(' ') + word : word;
      if (fits(joined)) {
        line = joined;
        open = true;
        continue;
      }
      if (!line.isEmpty()) out << line;
      line.clear();
      for (QChar ch : word) {
        if (!line.isEmpty() && !fits(line + ch)) {
          out << line;
          line.clear();
        }
        line += ch;
      }
      open = true;
    }
    out << line;
  }
  return out;
}

// Draws the cells from (x0, y0) at the scale; with runOn a row that does not fit the page goes
// to a new one. The bottom of the last row.
double GridCells_Draw(const Spread& g, const GridPrintOptions& o, const GridCells& s, double scale, double x0,
                      double y0, bool runOn, PageDocument* doc) {
  double y = y0;
  for (size_t ri = 0; ri < s.rows.size(); ++ri) {
    const double rowH = s.h[ri] * scale;
    if (runOn && y + rowH > doc->PrintableHeight() && y > 0) {
      doc->NewPage();
      y = 0;
    }
    double x = x0;
    for (size_t ci = 0; ci < s.cols.size(); ++ci) {
      const double colW = s.w[ci] * scale;
      const int r = s.rows[ri], c = s.cols[ci];
      QString text = g.GetText(r, c);
      if (text.isEmpty() && c == 0 && r > 0 && o.rowNumbers) text = QString::number(r);
      const CellFormat f = g.Format(r, c);
      if (!text.isEmpty()) {
        PrintStep st;
        st.kind = PrintStep::Text;
        st.font = GridCell_Font(g, r, c);
        st.scale = scale;
        PrintFont scaled = st.font;
        scaled.size *= scale;
        const double lineH = GridFont_LineHeight(scaled);
        const QStringList lines = GridCell_Wraps(g, r, c, text, st.font, s.w[ci])
                                      ? GridCell_Wrap(text, scaled, colW - 2 * kCellPad * scale)
                                      : QStringList{text};
        int align = f.hAlign;
        if (align < 0) align = f.IsNumeric() ? Spread::AlignRight : Spread::AlignLeft;
        // a left-aligned text runs on over the empty cells after it; its leading blanks (a heading
        // placed over its group) give way before it runs over the next filled cell
        double room = colW - kCellPad * scale;
        for (size_t k = ci + 1; k < s.cols.size() && g.GetText(r, s.cols[k]).isEmpty(); ++k) room += s.w[k] * scale;
        double ly = y + std::max(0.0, (rowH - lineH * double(lines.size())) / 2);
        for (QString line : lines) {
          if (align == Spread::AlignLeft)
            while (line.startsWith(QLatin1Char(' ')) && kCellPad * scale + Text_WidthTwips(scaled, line) > room) line.remove(0, 1);
          st.text = line;
          const double tw = Text_WidthTwips(scaled, line);
          if (align == Spread::AlignRight) st.x = x + colW - tw - kCellPad * scale;
          else if (align == Spread::AlignCenter) st.x = x + (colW - tw) / 2;
          else st.x = x + kCellPad * scale;
          st.y = ly;
          doc->Add(st);
          ly += lineH;
        }
      }
      if (r > 0 && c > 0) {
        // the cell's own border lines print whatever the grid lines are
        const int sides = f.border;
        const auto side = [&](int bit, double x1, double y1, double x2, double y2) {
          if (!(sides & bit)) return;
          PrintStep l;
          l.kind = PrintStep::Line;
          l.x = x1, l.y = y1, l.x2 = x2, l.y2 = y2;
          doc->Add(l);
        };
        side(Spread::BorderLeft, x, y, x, y + rowH);
        side(Spread::BorderRight, x + colW, y, x + colW, y + rowH);
        side(Spread::BorderTop, x, y, x + colW, y);
        side(Spread::BorderBottom, x, y + rowH, x + colW, y + rowH);
      }
      // the grid lines as the grid shows them between its cells: both ways a box per cell, one way
      // only those lines (the headings keep their boxes)
      const bool head = r == 0 || c == 0;
      const bool horiz = o.gridLines && (head || g.GridShowHoriz()), vert = o.gridLines && (head || g.GridShowVert());
      if (horiz && vert) {
        PrintStep b;
        b.kind = PrintStep::Box;
        b.x = x;
        b.y = y;
        b.x2 = x + colW;
        b.y2 = y + rowH;
        doc->Add(b);
      } else if (horiz || vert) {
        const auto line = [&](double x1, double y1, double x2, double y2) {
          PrintStep l;
          l.kind = PrintStep::Line;
          l.x = x1;
          l.y = y1;
          l.x2 = x2;
          l.y2 = y2;
          doc->Add(l);
        };
        if (horiz) {
          line(x, y, x + colW, y);
          line(x, y + rowH, x + colW, y + rowH);
        } else {
          line(x, y, x, y + rowH);
          line(x + colW, y, x + colW, y + rowH);
        }
      }
      x += colW;
    }
    y += rowH;
  }
  if (o.border) {
    PrintStep b;
    b.kind = PrintStep::Box;
    b.x = x0;
    b.y = y0;
    b.x2 = x0 + s.totalW * scale;
    b.y2 = y;
    b.lineWidth = 20;
    doc->Add(b);
  }
  return y;
}

// The frames over the rows and columns of one page's cells, drawn from (x0, y0) at the scale.
void GridFrames_Draw(const GridPrintOptions& o, const GridCells& s, double scale, double x0, double y0,
                     PageDocument* doc) {
  for (const GridFrame& f : o.frames) {
    double y = y0, top = -1, bottom = -1;
    for (size_t ri = 0; ri < s.rows.size(); ++ri) {
      const int r = s.rows[ri];
      if (r >= f.row1 && r <= f.row2) {
        if (top < 0) top = y;
        bottom = y + s.h[ri] * scale;
      }
      y += s.h[ri] * scale;
    }
    double x = x0, left = -1, right = -1;
    for (size_t ci = 0; ci < s.cols.size(); ++ci) {
      const int c = s.cols[ci];
      if (c >= f.col1 && c <= f.col2) {
        if (left < 0) left = x;
        right = x + s.w[ci] * scale;
      }
      x += s.w[ci] * scale;
    }
    if (top < 0 || left < 0) continue;
    PrintStep b;
    b.kind = f.sides == GridFrame::Box ? PrintStep::Box : PrintStep::Line;
    b.lineWidth = 15;
    auto side = [&](double x1, double y1, double x2, double y2) {
      b.x = x1;
      b.y = y1;
      b.x2 = x2;
      b.y2 = y2;
      doc->Add(b);
    };
    if (f.sides == GridFrame::Box) {
      side(left, top, right, bottom);
      continue;
    }
    if (f.sides & GridFrame::Top) side(left, top, right, top);
    if (f.sides & GridFrame::Bottom) side(left, bottom, right, bottom);
    if (f.sides & GridFrame::Left) side(left, top, left, bottom);
    if (f.sides & GridFrame::Right) side(right, top, right, bottom);
  }
}

struct BandLine {
  QString text;
  PrintFont font = PrintFont{QStringLiteral("굴림체"), 10};
  int align = 0;  // 0 left, 1 centred, 2 right
};

// The quoted argument of a code at i ("/fz\"14\""); i moves to its closing quote. Empty when unquoted.
bool BandCode_Quoted(const QString& codes, int* i, QString* out) {
  if (*i + 1 >= codes.size() || codes[*i + 1] != '"') return false;
  const int close = codes.indexOf('"', *i + 2);
  if (close < 0) return false;
  *out = codes.mid(*i + 2, close - *i - 2);
  *i = close;
  return true;
}

// The 0 or 1 of a font flag at i (also written "1"); i moves past it. False when none follows.
bool BandCode_Flag(const QString& codes, int* i, bool* on) {
  QString q;
  if (BandCode_Quoted(codes, i, &q)) {
    *on = q.trimmed() == QLatin1String("1");
    return true;
  }
  if (*i + 1 < codes.size() && codes[*i + 1].isDigit()) {
    *on = codes[*i + 1] == '1';
    ++*i;
    return true;
  }
  return false;
}

// One page's header or footer lines with the page number put in.
std::vector<BandLine> Band_Lines(const QString& codes, int page) {
  std::vector<BandLine> lines;
  BandLine cur;
  for (int i = 0; i < codes.size(); ++i) {
    const QChar c = codes[i];
    if (c == '/' && i + 1 < codes.size()) {
      const QChar k = codes[i + 1];
      if (k == 'f' && i + 2 < codes.size()) {
        const QChar f = codes[i + 2];
        int j = i + 2;
        QString arg;
        bool on = false;
        if (f == 'z' && BandCode_Quoted(codes, &j, &arg)) {
          cur.font.size = arg.toDouble();
        } else if (f == 'n' && BandCode_Quoted(codes, &j, &arg)) {
          cur.font.name = arg;
        } else if ((f == 'b' || f == 'i' || f == 'u' || f == 'k') && BandCode_Flag(codes, &j, &on)) {
          if (f == 'b') cur.font.bold = on;
          else if (f == 'i') cur.font.italic = on;
          else if (f == 'u') cur.font.underline = on;
          else cur.font.strikeOut = on;
        } else if (f == 's' && BandCode_Flag(codes, &j, &on)) {
          // a font slot of the grid's own: nothing to draw
        } else {
          cur.text += c;
          continue;
        }
        i = j;
        continue;
      }
      if (k == 'l' || k == 'c' || k == 'r') {
        cur.align = k == 'l' ? 0 : k == 'c' ? 1 : 2;
        ++i;
        continue;
      }
      if (k == 'p') {
        cur.text += QString::number(page);
        ++i;
        continue;
      }
      if (k == 'n') {
        lines.push_back(cur);
        cur.text.clear();
        cur.align = 0;
        ++i;
        continue;
      }
    }
    cur.text += c;
  }
  if (!cur.text.trimmed().isEmpty()) lines.push_back(cur);
  return lines;
}

double BandLine_Height(const BandLine& l) { return l.font.size * 20 * 1.2; }

double Band_Height(const QString& codes) {
  double h = 0;
  for (const BandLine& l : Band_Lines(codes, 1)) h += BandLine_Height(l);
  return h;
}

// The band's lines from y down (a header) or up to y (a footer).
void Band_Draw(const QString& codes, int page, double y, bool up, double left, PageDocument* doc) {
  std::vector<BandLine> lines = Band_Lines(codes, page);
  if (up) std::reverse(lines.begin(), lines.end());
  for (const BandLine& l : lines) {
    if (up) y -= BandLine_Height(l);
    PrintStep s;
    s.kind = PrintStep::Text;
    s.font = l.font;
    s.text = l.text;
    const double w = Text_WidthTwips(s.font, l.text);
    s.x = l.align == 1 ? std::max(0.0, (doc->PrintableWidth() - w) / 2)
          : l.align == 2 ? std::max(left, doc->PrintableWidth() - w)
                         : left;
    s.y = y;
    doc->Add(s);
    if (!up) y += BandLine_Height(l);
  }
}

}  // namespace

namespace {

// Grid_Print within a room narrower or lower than the page by the margins a caller adds afterwards.
void Grid_PrintIn(const Spread& g, const GridPrintOptions& o, double lessW, double lessH, PageDocument* doc) {
  const int r1 = o.row1 > 0 ? o.row1 : 1;
  const int r2 = o.row2 > 0 ? std::min(o.row2, g.MaxRows()) : g.MaxRows();
  GridCells s = GridCells_Of(g, o, r1, r2);
  if (s.rows.empty() || s.cols.empty()) return;
  const auto fit = [&] {
    double totalH = 0;
    for (double h : s.h) totalH += h;
    return std::min({1.0, (doc->PrintableWidth() - lessW) / s.totalW, (doc->PrintableHeight() - lessH) / totalH});
  };
  double scale = 1;
  if (o.fitToPage) {
    scale = fit();
    if (o.minTextPt > 0 && 9 * scale < o.minTextPt) {
      GridCells_Narrow(g, o, r1, r2, &s);
      scale = fit();
    }
  }
  const double y = GridCells_Draw(g, o, s, scale, 0, doc->ToTwipsY(doc->CurrentY()), !o.fitToPage, doc);
  doc->SetCurrentX(0);
  doc->SetCurrentY(doc->FromTwipsY(y));
}

}  // namespace

void Grid_Print(const Spread& g, const GridPrintOptions& o, PageDocument* doc) { Grid_PrintIn(g, o, 0, 0, doc); }

double PageDocument_SmallestText(const PageDocument& doc) {
  double least = 0;
  for (const PrintStep& st : doc.Steps())
    if (st.kind == PrintStep::Text && !st.text.trimmed().isEmpty()) {
      const double pt = st.font.size * st.scale;
      if (least == 0 || pt < least) least = pt;
    }
  return least;
}

PageDocument Grid_PrintDocument(const Spread& g, const GridPrint& p) {
  PageDocument doc;
  doc.SetOrientation(p.orientation);
  const double pageW = doc.PrintableWidth(), pageH = doc.PrintableHeight();
  const double headerH = Band_Height(p.header), footerH = Band_Height(p.footer);
  const double top = p.topMargin + (headerH > 0 ? headerH + kBandGap : 0);
  const double room = pageH - top - (footerH > 0 ? footerH + kBandGap : 0);
  std::vector<int> shown;
  const int r1 = p.row1 > 0 ? p.row1 : 1;
  const int r2 = p.row2 > 0 ? std::min(p.row2, g.MaxRows()) : g.MaxRows();
  for (int r = r1; r <= r2; ++r)
    if (!g.RowHidden(r)) shown.push_back(r);
  // the columns of every page as the whole range prints them: the heading row and, where the page
  // would make the text too small, the narrowed widths
  GridCells all = GridCells_Of(g, p, r1, r2);
  if (p.fitToPage && p.minTextPt > 0 && !all.cols.empty() && 9 * (pageW - p.leftMargin) / all.totalW < p.minTextPt)
    GridCells_Narrow(g, p, r1, r2, &all);
  const double headRow = p.colHeaders && !all.h.empty() ? all.h[0] : 0;
  size_t next = 0;
  int page = 1;
  do {
    if (page > 1) doc.NewPage();
    Band_Draw(p.header, page, p.topMargin, false, p.leftMargin, &doc);
    // as many rows as the room between the bands holds; a taller row gets a page of its own
    double used = headRow;
    size_t end = next;
    while (end < shown.size() && used + GridCells_Height(g, p, shown[end]) <= room)
      used += GridCells_Height(g, p, shown[end++]);
    if (end == next && next < shown.size()) used += GridCells_Height(g, p, shown[end++]);
    if (end > next || shown.empty()) {  // a sheet without rows still prints its headings
      GridCells s = end > next ? GridCells_Of(g, p, shown[next], shown[end - 1]) : GridCells_Of(g, p, 1, 0);
      if (!s.rows.empty() && !s.cols.empty()) {
        s.w = all.w;
        s.totalW = all.totalW;
        if (p.colHeaders) s.h[0] = headRow;
        double scale = 1;
        if (p.fitToPage) scale = std::min({1.0, (pageW - p.leftMargin) / s.totalW, used > 0 ? room / used : 1.0});
        GridCells_Draw(g, p, s, scale, p.leftMargin, top, false, &doc);
        GridFrames_Draw(p, s, scale, p.leftMargin, top, &doc);
      }
    }
    Band_Draw(p.footer, page, pageH, true, p.leftMargin, &doc);
    next = end;
    ++page;
  } while (next < shown.size());
  return doc;
}

bool Grid_Print(const Spread& g, const GridPrint& p, const PrinterChoice& printer, QString* err) {
  return Print_Document(Grid_PrintDocument(g, p), printer, err);
}

void Grid_PrintInstall(PrinterChoice (*printer)(), void (*fail)(const QString& message)) {
  Spread::SetPrintHandler([printer, fail](Spread& grid, int action) {
    GridPrintOptions o;
    o.fitToPage = action == Spread::ActionSmartPrint;
    o.colHeaders = o.rowHeaders = o.gridLines = o.border = true;
    PageDocument doc;
    Grid_Print(grid, o, &doc);
    QString err;
    if (Print_Document(doc, printer ? printer() : PrinterChoice{}, &err)) return;
    if (fail)
      fail(err);
    else  // a grid the user asked to print never fails silently
      Msg_Box(QStringLiteral("표를 출력하지 못했습니다.\r\n") + err, vbExclamation, QStringLiteral("출력오류"));
  });
}

void Grid_FitColumnsToTexts(Spread* g, int row1, int row2, double minWidth) {
  const int r1 = row1 > 0 ? row1 : 1, r2 = row2 > 0 ? std::min(row2, g->MaxRows()) : g->MaxRows();
  const int cols = g->MaxCols();
  if (cols < 1) return;
  std::vector<double> w(size_t(cols) + 1, 0);
  for (int c = 1; c <= cols; ++c) w[size_t(c)] = minWidth * kTwipsPerCharX;
  // each text needs the columns c..last (last: before the next filled cell, or its own when not left-aligned)
  struct Need {
    int first, last;
    double twips;
  };
  std::vector<Need> needs;
  for (int r = r1; r <= r2; ++r) {
    int next = cols + 1;
    for (int c = cols; c >= 1; --c) {
      const QString text = g->GetText(r, c);
      // a ruled side ends the run of a text as a filled cell does: a text stays in its box
      const bool ruled = (g->Format(r, c).border & Spread::BorderLeft) ||
                         (c > 1 && (g->Format(r, c - 1).border & Spread::BorderRight));
      if (text.isEmpty()) {
        if (ruled) next = c;
        continue;
      }
      const CellFormat f = g->Format(r, c);
      PrintFont font;
      font.name = f.fontName.isEmpty() ? QStringLiteral("굴림체") : f.fontName;
      font.size = f.fontSize > 0 ? f.fontSize : 9;
      font.bold = f.bold;
      int align = f.hAlign;
      if (align < 0) align = f.IsNumeric() ? Spread::AlignRight : Spread::AlignLeft;
      double width = 0;
      for (const QString& line : text.split(QLatin1Char('\n'))) width = std::max(width, Text_WidthTwips(font, line));
      needs.push_back({c, align == Spread::AlignLeft ? next - 1 : c, width + kCellPad + kTextGap});
      next = c;
    }
  }
  // by the last column: widening it never undoes a need that ends earlier
  std::sort(needs.begin(), needs.end(), [](const Need& a, const Need& b) { return a.last < b.last; });
  for (const Need& n : needs) {
    double have = 0;
    for (int c = n.first; c <= n.last; ++c) have += w[size_t(c)];
    if (have < n.twips) w[size_t(n.last)] += n.twips - have;
  }
  for (int c = 1; c <= cols; ++c) g->SetColWidth(c, std::ceil(w[size_t(c)] / kTwipsPerCharX * 10) / 10);
}

PageDocument Grid_PrintMoved(const Spread& grid, const GridPrintOptions& options, double left, double top) {
  PageDocument drawn;
  Grid_PrintIn(grid, options, std::max(0.0, left), std::max(0.0, top), &drawn);
  PageDocument doc;
  for (PrintStep step : drawn.Steps()) {
    step.x += left;
    step.x2 += left;
    step.y += top;
    step.y2 += top;
    doc.Add(step);
  }
  return doc;
}

}  // namespace qel
