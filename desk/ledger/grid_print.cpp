/*
 * Lays a grid out as text and box steps, page by page, and sends the result to the default
 * printer. Header and footer codes are parsed again for each page so that its number can be put
 * in. A running y in twips passes from the header through the rows, which stop above the space
 * kept for the footer.
 */
#include "desk/ledger/grid_print.h"

#include <QStringList>
#include <vector>

#include "core/ini_files.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

struct CodeLine {
  QString text;
  double size = 10;
  bool centred = false;
};

// One page's header or footer lines with the page number put in.
std::vector<CodeLine> Code_Lines(const QString& codes, int page) {
  std::vector<CodeLine> lines;
  CodeLine cur;
  for (int i = 0; i < codes.size(); ++i) {
    const QChar c = codes[i];
    if (c == '/' && i + 1 < codes.size()) {
      const QChar k = codes[i + 1];
      // A /fz" without its closing quote falls through and prints as plain text, as an unknown
      // code does.
      if (k == 'f' && codes.mid(i + 2, 2) == "z\"") {
        const int close = codes.indexOf('"', i + 4);
        if (close > 0) {
          cur.size = codes.mid(i + 4, close - i - 4).toDouble();
          i = close;
          continue;
        }
      } else if (k == 'c') {
        cur.centred = true;
        ++i;
        continue;
      } else if (k == 'p') {
        cur.text += QString::number(page);
        ++i;
        continue;
      } else if (k == 'n') {
        lines.push_back(cur);
        // The type size carries over to the next line but centring does not: /fz"14"/cA/nB gives A
        // centred and B at the left margin, both at size 14.
        cur = CodeLine{QString(), cur.size, false};
        ++i;
        continue;
      }
    }
    cur.text += c;
  }
  // Text after the last /n makes a line only when it is not blank, while a blank line ended by /n
  // is kept and takes up its height.
  if (!cur.text.trimmed().isEmpty()) lines.push_back(cur);
  return lines;
}

}  // namespace

PageDocument Grid_PrintDocument(Spread& g, const GridPrint& p) {
  PageDocument doc;
  doc.SetOrientation(p.orientation);
  const double pageW = doc.PrintableWidth(), pageH = doc.PrintableHeight();
  const double rowH = 300, headW = p.rowHeaders ? 600 : 0;
  std::vector<int> cols;
  for (int c = 1; c <= g.MaxCols(); ++c)
    if (!g.ColHidden(c)) cols.push_back(c);
  auto colW = [&g](int c) { return std::max(1.0, g.ColWidth(c)) * kTwipsPerCharX; };
  auto bands = [&](const QString& codes, int page, double y, double dir) {
    for (const CodeLine& l : Code_Lines(codes, page)) {
      // A point is 20 twips and the line spacing 1.2, so size 10 takes 240 twips.
      const double h = l.size * 20 * 1.2;
      if (dir < 0) y -= h;
      PrintStep s;
      s.kind = PrintStep::Text;
      s.page = page;
      s.font = PrintFont{QStringLiteral("굴림체"), l.size};
      s.text = l.text;
      const double w = Text_WidthTwips(s.font, l.text);
      s.x = l.centred ? std::max(0.0, (pageW - w) / 2) : p.leftMargin;
      s.y = y;
      doc.Add(s);
      if (dir > 0) y += h;
    }
    return y;
  };
  auto cellText = [&](int page, double x, double y, double w, const QString& text) {
    if (p.gridLines || p.border) {
      PrintStep b;
      b.kind = PrintStep::Box;
      b.page = page;
      b.x = x, b.y = y, b.x2 = x + w, b.y2 = y + rowH;
      doc.Add(b);
    }
    // The box is already added, so an empty cell keeps its frame.
    if (text.isEmpty()) return;
    PrintStep s;
    s.kind = PrintStep::Text;
    s.page = page;
    s.font = PrintFont{QStringLiteral("굴림체"), 9};
    s.text = text;
    s.x = x + 30, s.y = y + 40;
    doc.Add(s);
  };
  // Keeps 336 twips a footer line, the height of size 14, plus 200: one line reserves 536.
  const double footerH = Code_Lines(p.footer, 1).size() * 14 * 24 + 200;
  int page = 1, row = 1;
  while (true) {
    double y = bands(p.header, page, p.topMargin, 1) + 100;
    auto headRow = [&](int r) {
      double x = p.leftMargin;
      if (p.rowHeaders) {
        cellText(page, x, y, headW, r == 0 ? QString() : QString::number(r));
        x += headW;
      }
      for (int c : cols) {
        cellText(page, x, y, colW(c), g.GetText(r, c));
        x += colW(c);
      }
      y += rowH;
    };
    if (p.colHeaders) headRow(0);
    while (row <= g.MaxRows() && y + rowH <= pageH - footerH) headRow(row++);
    bands(p.footer, page, pageH, -1);
    // Tested after the page is drawn, so a grid without rows still gives one page and no blank
    // page follows the last row.
    if (row > g.MaxRows()) break;
    doc.NewPage();
    ++page;
  }
  return doc;
}

bool Grid_Print(Spread& g, const GridPrint& p, QString* err) {
  return Print_Document(Grid_PrintDocument(g, p), PrinterChoice{Default_PrinterName(), Default_PrinterPort()}, err);
}

}  // namespace qel
