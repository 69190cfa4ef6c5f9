// The quick right-click edits of the entry grids (the colour choice of a ticked "Color" box stays
// with the chart window).
#include <algorithm>
#include <vector>

#include "chart/order_click.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "core/code_helpers.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "chart/chart_small.h"

namespace qel {

namespace {


// A Br1 value that passes here is settled by PayKind alone. The Usage branch below does not try
// its second test for such a line, so with a PayKind other than 1 no usage window opens.
bool Usage_Kind(int v) {
  return v == 4 || v == 23 || v == 24 || v == 26 || v == 27 || (v >= 29 && v <= 34) || (v >= 37 && v <= 39) ||
         v == 65;
}

}  // namespace

// The index is checked first because it picks the grid from Entry.ChtSp. Row 0 is let through
// since the order grid answers clicks on it, so the other cases check their own lowest row.
void OrderClick::ChtSp_RightClick(int index, int clickType, int col, int row) {
  if (clickType != 1 || index < 0 || index > 12) return;
  Spread& g = *Entry.ChtSp[size_t(index)];
  if (row > g.MaxRows()) return;
  switch (index) {
    case ChtGrid::Dis: {
      // Row 1 is already at the top, and a row without a code is not worth moving.
      if (row < 2 || row > DisCol::Rows || Cell(g, row, DisCol::Code).isEmpty()) return;
      // Only the texts move: the clicked row to the top, the others keep their order.
      const int cols = g.MaxCols();
      std::vector<QStringList> rows;
      for (int r = 1; r <= std::min(DisCol::Rows, g.MaxRows()); ++r) {
        QStringList t;
        for (int c = 1; c <= cols; ++c) t << g.GetText(r, c);
        rows.push_back(t);
      }
      // Brings the clicked row to the front of the rows before it. With row 3, the texts A B C D
      // become C A B D. All texts were copied beforehand, so writing back cannot overwrite a row
      // still to be read.
      std::rotate(rows.begin(), rows.begin() + (row - 1), rows.begin() + row);
      for (size_t r = 0; r < rows.size(); ++r)
        for (int c = 1; c <= cols; ++c) g.SetText(int(r) + 1, c, rows[r][c - 1]);
      return;
    }
    case ChtGrid::Order: {
      // Rows 0 and 1 are not order lines. They open a menu or a panel, and the callbacks are
      // tested because they may be unset.
      if (row == 0) {
        if (col == OrdCol::Usage && UsageMenu_Show) UsageMenu_Show();
        return;
      }
      if (row == 1) {
        if (col == OrdCol::Name && NightPanel_Show) NightPanel_Show();
        return;
      }
      if (col == OrdCol::Code) {
        // A click in the code column edits whichever of the code and name columns holds the active
        // cell. With the active cell anywhere else nothing changes.
        if (g.ActiveCol() == OrdCol::Code) {
          const QString t = Cell(g, row, OrdCol::Code);
          if (!t.isEmpty()) g.SetText(row, OrdCol::Code, Marker_Cycle(t));
        } else if (g.ActiveCol() == OrdCol::Name) {
          QString t = Cell(g, row, OrdCol::Name);
          if (t.isEmpty()) return;
          // This way the "+" is switched: "abc" becomes "abc+", and the next click gives "abc"
          // again.
          if (t.endsWith(QLatin1Char('+'))) t.chop(1);
          else t += QLatin1Char('+');
          g.SetText(row, OrdCol::Name, t);
        }
      } else if (col == OrdCol::Name) {
        // A click in the name column itself adds one more "+" each time, so two clicks turn "abc"
        // into "abc++".
        const QString t = g.GetText(row, OrdCol::Name);
        if (!Trim(t).isEmpty()) g.SetText(row, OrdCol::Name, t + QLatin1Char('+'));
      } else if (col == OrdCol::Dos || col == OrdCol::Day) {
        const QString t = Cell(g, row, col);
        // The 'g' format drops trailing zeros: "1.5" becomes "2.5" and "3" becomes "4".
        if (!t.isEmpty()) g.SetText(row, col, QString::number(Val(t) + 1, 'g', 10));
      } else if (col == OrdCol::Usage) {
        g.SetActiveCell(row, OrdCol::Usage);
        if (Cell(g, row, OrdCol::Code).isEmpty() || Cell(g, row, OrdCol::Name).isEmpty()) return;
        const int v = int(Val(g.GetText(row, OrdCol::Br1))), a = int(Val(g.GetText(row, OrdCol::Br2)));
        const int b = int(Val(g.GetText(row, OrdCol::Br3)));
        // -1 opens no window. Br1 30 with PayKind 1 gives 0; Br1 12 with Br2 0 gives 1, but with
        // Br2 20 it stays -1 because 16 to 27 are shut out.
        int curYb = -1;
        if (Usage_Kind(v)) {
          if (Val(g.GetText(row, OrdCol::PayKind)) == 1) curYb = 0;
        } else if ((a < 16 || a > 27) && (v == 12 || v == 13 || (v < 2 && (b == 3 || b == 4)))) {
          curYb = 1;
        }
        if (curYb >= 0 && Usage_Show) Usage_Show(g.GetText(row, OrdCol::Name), g.GetText(row, OrdCol::Usage), row, curYb);
      }
      return;
    }
    case ChtGrid::PickPast:
    case ChtGrid::PickPre: {
      if (row < 1) return;
      // Both phrase grids feed PicTab_Text, but just PickPre goes on to the order line.
      if (PicTab_Open) PicTab_Text = g.GetText(row, PickCol::Nm);
      if (index == ChtGrid::PickPast) return;
      Spread& o = *Entry.ChtSp[ChtGrid::Order];
      const int tab = Tab_Page ? Tab_Page(1) : 0;
      if (tab != 0 || o.ActiveRow() < OrdCol::FirstLine) return;
      o.SetOperationMode(0);
      o.SetBlockMode(false);
      o.ClearSelection();
      const QString phrase = Cell(g, row, PickCol::Nm);
      // Name "A" and phrase "B" give "A>B".
      if (!phrase.isEmpty())
        o.SetText(o.ActiveRow(), OrdCol::Name, Cell(o, o.ActiveRow(), OrdCol::Name) + QLatin1Char('>') + phrase);
      return;
    }
    case ChtGrid::Routines: {
      if (row < 1) return;
      const QString code = Cell(g, row, RouCol::Key), title = Cell(g, row, RouCol::Name);
      if (code.isEmpty()) return;
      Spread& o = *Entry.ChtSp[ChtGrid::Order];
      // The routine goes below the last used line, held between FirstLine and the grid's last row.
      const int used = Order_LastUsed(o);
      const int r = used < OrdCol::FirstLine ? OrdCol::FirstLine : std::min(used + 1, o.MaxRows());
      // The Enter of the code column knows a routine line by its leading "**".
      o.SetText(r, OrdCol::Code, QStringLiteral("**") + code);
      o.SetText(r, OrdCol::Name, title);
      // ChtSp_KeyDown is given no row or column, so the active cell has to stand on the new code
      // before the call.
      o.SetActiveCell(r, OrdCol::Code);
      int key = vbKeyReturn;
      Entry.ChtSp_KeyDown(ChtGrid::Order, key, 0);
      // The row is read again because the Enter handling may have moved the active cell.
      o.SetActiveCell(o.ActiveRow(), OrdCol::Dos);
      if (Grid_Focus) Grid_Focus(ChtGrid::Order);
      return;
    }
    case ChtGrid::PastChart: {
      if (row < 1) return;
      // A visit heading. Column 5 offers the repeat menu, with Repeat_Row set before it shows;
      // other columns do nothing.
      if (g.GetText(row, 1).startsWith(QLatin1Char('(')) && Cell(g, row, PastCol::Kind) == QLatin1String("B")) {
        if (col == 5) {
          Repeat_Row = row;
          if (RepeatMenu_Show) RepeatMenu_Show();
        }
        return;
      }
      QString paths;
      int marked = 0;
      // Beyond the headings, the clicked row does not matter: the rows carrying the mark colour
      // are gathered, up to the first row with columns 1 and 2 empty.
      for (int r = 1; r <= g.MaxRows(); ++r) {
        if (Cell(g, r, 1).isEmpty() && Cell(g, r, 2).isEmpty()) break;
        if (g.Format(r, 1).backColor != VbColor(kPastMarkColor)) continue;
        // Removes the mark by giving column 1 the background that column 2 of the same row still
        // has.
        g.SetRow(r);
        g.SetCol(1);
        g.SetBackColor(g.Format(r, 2).backColor);
        // Counted after the unmarking, so rows past the ninth lose their mark too but add no path.
        if (++marked > 9) continue;
        const QString c9 = g.GetText(r, 9);
        const int caret = c9.indexOf(QLatin1Char('^'));
        if (caret >= 0) paths += Trim(c9.left(caret)) + QLatin1Char('^');
      }
      if (marked == 0) {
        if (Grid_Focus) Grid_Focus(ChtGrid::PastChart);
        return;
      }
      if (Viewer_Show) Viewer_Show(paths);
      return;
    }
    default:
      return;
  }
}

}  // namespace qel
