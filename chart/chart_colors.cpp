/*
 * Turns the colour set into colours on the chart window and stores changed choices. Applying it
 * reads each slot's palette cell, takes that cell's back colour and hands it to the grid or hook
 * the slot number stands for; the text colour follows only for headers, calendar and panels, and
 * only with inverse text on. The palette must therefore hold its colours before the set is
 * applied. Saving a choice does not repaint anything here.
 */
#include "chart/chart_colors.h"

#include <QColor>
#include <QFile>

#include "core/frm_setting.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

int Digit(const QString& s, int at) { return at < s.size() && s[at].isDigit() ? s[at].digitValue() : 0; }

bool Inverse_On() { return Setting_ChartInverseColoursOn(); }  // 챠트 글자색을 반전색 사용

// Block mode makes the one colour call cover the whole rectangle; it is switched off again so that
// later calls on the grid address single cells.
void Block_Back(Spread& g, int row, int col, int row2, int col2, VbColor back) {
  g.SetBlockMode(true);
  g.SetRow(row);
  g.SetCol(col);
  g.SetRow2(row2);
  g.SetCol2(col2);
  g.SetBackColor(back);
  g.SetBlockMode(false);
}

void Header(Spread& g, VbColor back) {
  g.SetRow(0);
  g.SetCol(-1);
  g.SetBackColor(back);
  if (Inverse_On()) g.SetForeColor(ChtColor_Inverse(back));
}

}  // namespace

PaletteCell ChtColor_Cell(const QString& entry) { return {Digit(entry, 0), Digit(entry, 2)}; }

QString ChtColor_Entry(int col, int row) { return QString::number(col) + QLatin1Char(',') + QString::number(row); }

// The mask keeps the subtraction within 24 bits: &H0000FF gives &HFFFF00.
VbColor ChtColor_Inverse(VbColor back) { return 0xFFFFFF - (back & 0xFFFFFF); }

void ChtColor_Apply(const QStringList& colorSet, const Spread& palette, ChartColorParts& parts) {
  std::vector<int> order;
  for (int k = 1; k <= 21; ++k) order.push_back(k);
  order.push_back(0);
  order.push_back(11);
  for (int k = 22; k <= 30; ++k) order.push_back(k);
  const bool inverse = Inverse_On();
  for (int k : order) {
    const QString entry = Trim(colorSet.value(k));
    // Skipped before decoding, since an empty entry would read as the corner cell (0, 0) and paint
    // its colour.
    if (entry.isEmpty()) continue;
    const PaletteCell cell = ChtColor_Cell(entry);
    const VbColor back = palette.Format(cell.row, cell.col).backColor;
    const std::optional<VbColor> fore = inverse ? std::optional<VbColor>(ChtColor_Inverse(back)) : std::nullopt;
    if (k >= 1 && k <= 10) {
      if (Spread* g = parts.ChtSp[size_t(k)]) Header(*g, back);
    } else if (k == 0 || k == 11) {
      if (Spread* g = parts.ChtSp[0]) Block_Back(*g, 1, k == 0 ? 1 : 2, g->MaxRows(), k == 0 ? 1 : 2, back);
    } else if (k >= 12 && k <= 21) {
      const int p = k - 11;
      // Slots 12 to 21 colour the bodies of grids 1 to 10; in grids 3 and 9 (slots 14 and 20) only
      // columns 1 to 5 are painted.
      if (Spread* g = parts.ChtSp[size_t(p)]) Block_Back(*g, 1, 1, g->MaxRows(), p == 3 || p == 9 ? 5 : g->MaxCols(), back);
    } else if (k == 22 || k == 23) {
      if (Spread* g = parts.chtmonth) Block_Back(*g, k == 22 ? 1 : 2, 1, k == 22 ? 1 : 2, 12, back);
    } else if (k == 24) {
      if (parts.calendar) parts.calendar(back, fore);
    } else if (k == 25) {
      if (Spread* g = parts.ChtDeGi) Header(*g, back);
    } else if (k == 26) {
      if (Spread* g = parts.ChtDeGi) Block_Back(*g, 1, 1, g->MaxRows(), g->MaxCols(), back);
    } else if (k >= 27 && k <= 30) {
      // First and last panel by slot: 28 colours panels 4 to 8.
      static const int kFirst[4] = {0, 4, 9, 15}, kLast[4] = {3, 8, 14, 18};
      if (parts.panels) parts.panels(kFirst[k - 27], kLast[k - 27], back, fore);
    }
  }
}

bool ChtColor_SaveSlot(QStringList& colorSet, int slot, const QString& entry) {
  if (slot < 0 || slot > 40) return false;
  // The file is written before the list changes, so a failed write leaves both in step. Slot 40
  // goes to code 541; a shorter list is then padded with empty entries, which applying skips.
  if (!Setup_StoreRow(Setup_MainFile, slot + 501, entry)) return false;
  while (colorSet.size() <= slot) colorSet << QString();
  colorSet[slot] = entry;
  return true;
}

bool ChtColor_SaveFee(const Spread& classList) {
  QFile f(Path_Local(QStringLiteral("c:\\qel\\Color_y.ini")));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  QByteArray text;
  for (int r = 1; r <= 14; ++r) {
    const QString value = QString::number(classList.Format(r, 1).foreColor);
    Color_Tab(r) = value;
    text += value.toLatin1() + "\r\n";
  }
  const bool ok = f.write(text) == text.size();
  // Closing flushes the buffered text, so the reload that follows reads the complete file.
  f.close();
  Load_ColorIni();
  return ok;
}

void ChtColor_DesignPalette(Spread& palette) {
  palette.Reset();
  palette.SetMaxRows(9);
  palette.SetMaxCols(9);
  Grid_SheetView(palette);  // a field of colours without titles
  // nine hues across, from pale to deep down the rows
  static const int kHue[9] = {0, 30, 55, 90, 140, 180, 210, 270, 320};
  for (int c = 1; c <= 9; ++c) {
    palette.SetColWidth(c, 2.5);
    for (int r = 1; r <= 9; ++r) {
      // Column 9 is a grey ramp from lightness 255 down to 15; the others go from 235 to 59. White
      // text starts at row 6 of the greys and row 7 of the colours, where lightness falls below
      // 110.
      const QColor q = c == 9 && r > 0 ? QColor::fromHsl(0, 0, 255 - (r - 1) * 30)
                                       : QColor::fromHsl(kHue[c - 1], 200, 235 - (r - 1) * 22);
      palette.SetRow(r);
      palette.SetCol(c);
      palette.SetBackColor(Rgb(q.red(), q.green(), q.blue()));
      palette.SetForeColor(q.lightness() < 110 ? vbWhite : vbBlack);
    }
  }
}

}  // namespace qel
