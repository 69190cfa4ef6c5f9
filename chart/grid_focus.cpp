/*
 * Decides how typing acts on the chart grid cell being entered, and turns keypad captions into
 * edits of the order grid. Neither function knows the window: whatever reaches beyond the grid
 * goes through the hooks, and a hook left unset is skipped. Nothing is kept between calls, so the
 * result rests on the arguments, the settings read at that moment and, for the keypad, the active
 * cell.
 */
#include "chart/grid_focus.h"

#include "chart/order_grid.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

void ChtSp_LeaveCellRule(int index, Spread& grid, int newCol, int newRow, const GridFocusHooks& hooks) {
  switch (index) {
    case ChtGrid::History:
      grid.SetEditModeReplace(false);
      return;
    case ChtGrid::Dis:
    case ChtGrid::Order:
      if (Setup_Yes(Setup_Ary(414)) && newCol == 1 && hooks.Ime_Alphanumeric) hooks.Ime_Alphanumeric(index);  // 챠트 한영모드 자동설정
      break;
    default:
      return;
  }
  if (index == ChtGrid::Dis) {
    grid.SetEditModeReplace(newCol != DisCol::Name);
    return;
  }
  if (!Setting_SmallPastHistoryOn() && hooks.OrderGrid_Place) {
    // Past row 12 a setting other than 1 or 2 leaves the grid where it stands; row 12 or above
    // restores the normal place whatever the setting.
    if (newRow > 12) {
      const QString s135 = Setting_OrderColumnAutoSize().left(1);  // 챠트 처방칸 자동 크기조절
      if (s135 == QLatin1String("1")) hooks.OrderGrid_Place(720, 7635);
      else if (s135 == QLatin1String("2")) hooks.OrderGrid_Place(2490, 5865);
    } else {
      hooks.OrderGrid_Place(hooks.normalTop, hooks.normalHeight);
    }
  }
  grid.SetEditModeReplace(Setting_SymptomOverwriteOn() || newCol != OrdCol::Name);
}

bool Keypad_Press(Spread& order, const QString& caption, const KeypadHooks& hooks) {
  const int r = order.ActiveRow(), c = order.ActiveCol();
  if (c < 1 || c > 5 || r < 2) return false;
  const QString key = Trim(caption);
  const QString text = order.GetText(r, c);
  if (key == QStringLiteral("감추기")) {
    if (hooks.Hide) hooks.Hide();
  } else if (key == QLatin1String(">>")) {
    order.SetText(r, c, text + QLatin1Char(' '));
  } else if (key == QLatin1String("<<")) {
    // The length is counted in bytes; the test for empty text keeps it from becoming -1.
    if (!text.isEmpty()) order.SetText(r, c, Str_CutByte(text, int16_t(Str_ByteLen(text) - 1)));
  } else if (key == QLatin1String("Clear")) {
    order.SetText(r, c, QString());
  } else if (key == QLatin1String("Enter")) {
    if (hooks.Enter) hooks.Enter();
  } else {
    order.SetText(r, c, text + key);
  }
  if (hooks.Focus) hooks.Focus();
  return true;
}

}  // namespace qel
