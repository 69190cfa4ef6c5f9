#include "platform/print/grid_print.h"

#include <algorithm>
#include <vector>

#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

constexpr double kCellPad = 40;  // twips between a cell's edge and its text

}  // namespace

void Grid_Print(const Spread& g, const GridPrintOptions& o, PageDocument* doc) {
  const int r1 = o.row1 > 0 ? o.row1 : 1, c1 = o.col1 > 0 ? o.col1 : 1;
  const int r2 = o.row2 > 0 ? std::min(o.row2, g.MaxRows()) : g.MaxRows();
  const int c2 = o.col2 > 0 ? std::min(o.col2, g.MaxCols()) : g.MaxCols();
  std::vector<int> rows, cols;
  if (o.colHeaders) rows.push_back(0);
  for (int r = r1; r <= r2; ++r)
    if (!g.RowHidden(r)) rows.push_back(r);
  if (o.rowHeaders) cols.push_back(0);
  for (int c = c1; c <= c2; ++c)
    if (!g.ColHidden(c)) cols.push_back(c);
  if (rows.empty() || cols.empty()) return;

  // widths count characters of the grid font (120 twips), heights points (20 twips)
  std::vector<double> w, h;
  double totalW = 0, totalH = 0;
  for (int c : cols) totalW += w.emplace_back(g.ColWidth(c) * kTwipsPerCharX);
  for (int r : rows) totalH += h.emplace_back(g.RowHeight(r) * 20);
  double scale = 1;
  if (o.fitToPage) {
    scale = std::min({1.0, doc->PrintableWidth() / totalW, doc->PrintableHeight() / totalH});
  }
  const double top0 = doc->ToTwipsY(doc->CurrentY());
  double y = top0;
  for (size_t ri = 0; ri < rows.size(); ++ri) {
    const double rowH = h[ri] * scale;
    if (!o.fitToPage && y + rowH > doc->PrintableHeight() && y > 0) {
      doc->NewPage();
      y = 0;
    }
    double x = 0;
    for (size_t ci = 0; ci < cols.size(); ++ci) {
      const double colW = w[ci] * scale;
      const int r = rows[ri], c = cols[ci];
      const QString text = g.GetText(r, c);
      if (!text.isEmpty()) {
        const CellFormat f = g.Format(r, c);
        PrintStep s;
        s.kind = PrintStep::Text;
        s.font.name = f.fontName.isEmpty() ? QStringLiteral("굴림체") : f.fontName;
        s.font.size = f.fontSize > 0 ? f.fontSize : 9;
        s.font.bold = f.bold || r == 0 || c == 0;
        s.font.italic = f.italic;
        s.scale = scale;
        s.text = text;
        PrintFont scaled = s.font;
        scaled.size *= scale;
        const double tw = Text_WidthTwips(scaled, text);
        int align = f.hAlign;
        if (align < 0) align = f.IsNumeric() ? Spread::AlignRight : Spread::AlignLeft;
        if (align == Spread::AlignRight) s.x = x + colW - tw - kCellPad * scale;
        else if (align == Spread::AlignCenter) s.x = x + (colW - tw) / 2;
        else s.x = x + kCellPad * scale;
        s.y = y + std::max(0.0, (rowH - scaled.size * 20 * 1.2) / 2);
        doc->Add(s);
      }
      if (o.gridLines) {
        PrintStep b;
        b.kind = PrintStep::Box;
        b.x = x;
        b.y = y;
        b.x2 = x + colW;
        b.y2 = y + rowH;
        doc->Add(b);
      }
      x += colW;
    }
    y += rowH;
  }
  if (o.border) {
    PrintStep b;
    b.kind = PrintStep::Box;
    b.x = 0;
    b.y = top0;
    b.x2 = totalW * scale;
    b.y2 = y;
    b.lineWidth = 20;
    doc->Add(b);
  }
  doc->SetCurrentX(0);
  doc->SetCurrentY(doc->FromTwipsY(y));
}

void Grid_PrintInstall(PrinterChoice (*printer)(), void (*fail)(const QString& message)) {
  Spread::SetPrintHandler([printer, fail](Spread& grid, int action) {
    GridPrintOptions o;
    o.fitToPage = action == Spread::ActionSmartPrint;
    o.colHeaders = o.rowHeaders = o.gridLines = o.border = true;
    PageDocument doc;
    Grid_Print(grid, o, &doc);
    QString err;
    if (!Print_Document(doc, printer ? printer() : PrinterChoice{}, &err) && fail) fail(err);
  });
}

PageDocument Grid_PrintMoved(const Spread& grid, const GridPrintOptions& options, double left, double top) {
  PageDocument drawn;
  Grid_Print(grid, options, &drawn);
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
