/*
 * Turns the marked rows of the patient grid into address labels and sends them to the statistics
 * printer. Three builders draw text at character-cell positions into a PageDocument, taking their
 * rows from DmLabel_Rows and their pages from DmLabelPage. The fourth path fills the hidden grid
 * SpLabel as a sheet of cells and prints that grid. The window functions at the end read margins
 * and choices, call a builder and hand the result to DmLabel_Send, which shows the error text of a
 * failed print.
 */
#include "statistics/dm/dm_labels.h"

#include <QComboBox>
#include <QLineEdit>
#include <vector>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Index into Tbl_MarginLeft and Tbl_MarginTop shared by the three character-cell layouts; the A4
// cell sheet takes its margins from the window's text fields instead.
constexpr int kDmLabelSlot = 51;

// The rows that get a label: the mark range in order, the rows marked "출력안함" left out.
std::vector<int> DmLabel_Rows(const Spread& g) {
  std::vector<int> rows;
  const auto [first, last] = Dm_MarkRange(g);
  for (int r = first; r <= last && r <= g.MaxRows(); ++r)
    if (g.GetValue(r, DmCol::NoPrint) != QStringLiteral("1")) rows.push_back(r);
  return rows;
}

// Characters from..from+n-1 of the text padded with blanks.
QString DmLabel_Part(const QString& text, int from, int n) { return Mid(text + QString(from + n, ' '), from, n); }

// The font stays set on the document until the next call, so a change of size or weight has to
// come before the text it is meant for, and nothing restores the earlier font.
void DmLabel_Font(PageDocument& doc, double size, bool bold) {
  doc.SetFontName(QStringLiteral("굴림체"));
  doc.SetFontSize(size);
  doc.SetFontBold(bold);
}

// A page of labels in character cells; the next page begins only when another label follows, so a
// full last page leaves no empty page behind.
struct DmLabelPage {
  PageDocument doc;
  bool pending = false;
  DmLabelPage() { doc.SetScaleMode(PrintUnit::Characters); }
  PageDocument& Next() {
    // The break is made before drawing and pending is cleared at once, so one full page gives
    // exactly one break.
    if (pending) doc.NewPage();
    pending = false;
    return doc;
  }
};

// The patient label of the continuous form at (x, y).
void DmLabel_Dot12Patient(PageDocument& doc, const Spread& g, int row, double x, double y) {
  const QString addr = g.GetText(row, DmCol::Addr);
  DmLabel_Font(doc, 10, false);
  // The address takes two lines of 30 characters; text past the 60th is not printed.
  doc.TextAt(x + 5, y, DmLabel_Part(addr, 1, 30));
  doc.TextAt(x + 5, y + 1, DmLabel_Part(addr, 31, 30));
  DmLabel_Font(doc, 15, true);
  doc.TextAt(x + 25, y + 3, Trim(g.GetText(row, DmCol::Name)));
  DmLabel_Font(doc, 10, false);
  doc.SetCurrentY(y + 3.5);  // the honorific follows the name, a little lower
  doc.Print(QStringLiteral(" 님 귀하"));
  DmLabel_Font(doc, 15, true);
  doc.TextAt(x + 25, y + 5, g.GetText(row, DmCol::Post));
}

QString DmLabel_Fit40(const QString& text) { return DmLabel_Part(Trim(text), 1, 40); }

// An empty document counts as success without a print job, so a range with no printable rows
// passes silently.
bool DmLabel_Send(const PageDocument& doc) {
  if (doc.IsEmpty()) return true;
  QString err;
  if (Print_Document(doc, Tbl_PrintPrinter(), &err)) return true;
  Msg_Box(err, vbExclamation, QStringLiteral("확인"));
  return false;
}

}  // namespace

// Two columns of six labels: even n goes left, odd n right, and y drops 9 lines after a right-hand
// label. With L = 0 the columns stand at 6 and 56, with L = 3 at 3 and 53. The fifth label (n = 4)
// is on the left at T + 18.
PageDocument Dm_Dot12_Document(const Spread& g, double L, double T) {
  DmLabelPage page;
  double y = T;
  int n = 0;
  for (int row : DmLabel_Rows(g)) {
    PageDocument& doc = page.Next();
    const double x = n % 2 == 0 ? (L != 0 ? L : 6) : (L != 0 ? L + 50 : 56);
    DmLabel_Dot12Patient(doc, g, row, x, y);
    if (n % 2 == 1) y += 9;
    if (++n == 12) {
      y = T;
      page.pending = true;
      n = 0;
    }
  }
  return page.doc;
}

PageDocument Dm_Dot12Memo_Document(const Spread& g, double L, double T) {
  DmLabelPage page;
  double y = T;
  int n = 0;
  const double x = L != 0 ? L : 6, xm = L != 0 ? L + 50 : 56;
  for (int row : DmLabel_Rows(g)) {
    PageDocument& doc = page.Next();
    DmLabel_Dot12Patient(doc, g, row, x, y);
    DmLabel_Font(doc, 10, true);
    doc.TextAt(xm, y, DmLabel_Fit40(g.GetText(row, DmCol::Addr)));
    doc.TextAt(xm, y + 1.5, DmLabel_Fit40(g.GetText(row, DmCol::Memo)));
    doc.TextAt(xm, y + 3, Setting_ClinicPostCode());
    DmLabel_Font(doc, 10, false);
    doc.TextAt(xm, y + 4, DmLabel_Fit40(Setting_ClinicAddress1()));
    DmLabel_Font(doc, 10, true);
    doc.TextAt(xm, y + 5, QStringLiteral("Tel:") + Setting_ClinicPhone());
    DmLabel_Font(doc, 12, true);
    doc.TextAt(xm + 20, y + 5, Setting_ClinicName());
    // The first step is one line shorter than the others, which puts the six rows at T, T + 8, T +
    // 17, T + 26, T + 35 and T + 44.
    y += n == 0 ? 8 : 9;
    if (++n == 6) {
      y = T;
      page.pending = true;
      n = 0;
    }
  }
  return page.doc;
}

PageDocument Dm_A4x24_Document(const Spread& g, double L, double T) {
  DmLabelPage page;
  double y = T;
  int n = 0;
  for (int row : DmLabel_Rows(g)) {
    PageDocument& doc = page.Next();
    // L is a plain offset here, so zero needs no default: the columns then stand at 2, 33 and 65.
    const double x = L + (n % 3 == 0 ? 2 : n % 3 == 1 ? 33 : 65);
    const QString addr = g.GetText(row, DmCol::Addr);
    DmLabel_Font(doc, 9, false);
    doc.TextAt(x, y + 2.5, DmLabel_Part(addr, 1, 22));
    doc.TextAt(x, y + 3.5, DmLabel_Part(addr, 23, 22));
    DmLabel_Font(doc, 11, true);
    doc.TextAt(x + 7, y + 5, Trim(g.GetText(row, DmCol::Name)));
    DmLabel_Font(doc, 9, false);
    doc.Print(QStringLiteral(" 님 귀하"));
    DmLabel_Font(doc, 11, true);
    doc.TextAt(x + 10, y + 7, g.GetText(row, DmCol::Post));
    // y moves on after the third column; eight such rows make up the 24 places of a page.
    if (n % 3 == 2) y += 8;
    if (++n == 24) {
      y = T;
      page.pending = true;
      n = 0;
    }
  }
  return page.doc;
}

void Dm_A4Sheet_Fill(Spread& s, const Spread& g, int stock, bool memo) {
  Spread::Batch batch(&s);
  // Going down to zero rows and columns drops what an earlier fill left. Labels then go in columns
  // 2 and 4, column 1 has no width and column 3 is the gap between them.
  s.SetMaxRows(0);
  s.SetMaxCols(0);
  s.SetMaxCols(4);
  s.SetColWidth(1, 0);
  s.SetColWidth(2, 43);
  s.SetColWidth(3, 4);
  s.SetColWidth(4, 43);
  const double h14[] = {38, 38, 37}, h16[] = {34, 34, 32.6};
  // Any stock other than 2 gets the heights of the 14-label sheet.
  const double* heights = stock == 2 ? h16 : h14;
  const auto cell = [&s](int row, int col, const QString& text, double size, bool bold, bool right = false, bool wrap = false) {
    s.SetRow(row);
    s.SetCol(col);
    s.SetText(text);
    s.SetFontSize(size);
    s.SetFontBold(bold);
    if (right) s.SetTypeHAlign(Spread::AlignRight);
    if (wrap) s.SetTypeEditMultiLine(true);
  };
  bool rightNext = false;
  for (int row : DmLabel_Rows(g)) {
    const QString name = Trim(g.GetText(row, DmCol::Name));
    // A nameless patient is passed over before rightNext changes, so the next one takes the place
    // and no gap is left.
    if (name.isEmpty()) continue;
    const bool right = !memo && rightNext;
    // A left label adds three grid rows and the right label shares them: without memo the first
    // two patients both have top = 1 and the third has top = 4. With memo no label goes right, so
    // each patient adds three rows.
    if (!right) s.SetMaxRows(s.MaxRows() + 3);
    const int top = s.MaxRows() - 2;
    const int col = right ? 4 : 2;
    cell(top, col, Trim(g.GetText(row, DmCol::Addr)), 11, false, false, true);
    cell(top + 1, col, QString(right ? 4 : 2, ' ') + name + QStringLiteral(" 귀하"), 16, true);
    cell(top + 2, col, g.GetText(row, DmCol::Post) + QString(right ? 0 : 2, ' '), 16, true, true);
    if (memo) {
      cell(top, 4, QStringLiteral("  ") + Trim(g.GetText(row, DmCol::Memo)), 11, false, false, true);
      cell(top + 1, 4, QStringLiteral("  "), 11, false, false, true);
      cell(top + 2, 4, Setting_ClinicName() + QStringLiteral(" TEL:") + Setting_ClinicPhone(), 12, false);
    }
    for (int i = 0; i < 3; ++i) s.SetRowHeight(top + i, heights[i]);
    rightNext = !right;
  }
}

GridPrint Dm_A4Sheet_Print(const QString& leftField, const QString& topField) {
  GridPrint p;
  p.colHeaders = p.rowHeaders = p.gridLines = p.border = p.rowNumbers = false;
  p.fitToPage = false;
  p.rowHeight = 0;  // each row at its own height
  p.headWidth = 0;
  // A left field of "2" gives 283.5 + 200 = 483.5 twips.
  p.leftMargin = 283.5 + 100 * Val(leftField);
  p.topMargin = 400 + 100 * Val(topField);
  return p;
}

void Dm_Label_Dot12(FrmTbl6& w) {
  DmLabel_Send(Dm_Dot12_Document(*w.SpTbl, Tbl_MarginLeft[kDmLabelSlot], Tbl_MarginTop[kDmLabelSlot]));
}

void Dm_LabelMemo_Dot12(FrmTbl6& w) {
  DmLabel_Send(Dm_Dot12Memo_Document(*w.SpTbl, Tbl_MarginLeft[kDmLabelSlot], Tbl_MarginTop[kDmLabelSlot]));
}

void Dm_Label_A4x24(FrmTbl6& w) {
  DmLabel_Send(Dm_A4x24_Document(*w.SpTbl, Tbl_MarginLeft[kDmLabelSlot], Tbl_MarginTop[kDmLabelSlot]));
}

void DMPrintA4(FrmTbl6& w) {
  Dm_A4Sheet_Fill(*w.SpLabel, *w.SpTbl, w.Combo1->currentIndex(), w.Combo3->currentIndex() == 1);
  if (w.SpLabel->MaxRows() < 1) return;
  DmLabel_Send(Grid_PrintDocument(*w.SpLabel, Dm_A4Sheet_Print(w.txtMargin[0]->text(), w.txtMargin[1]->text())));
}

}  // namespace qel
