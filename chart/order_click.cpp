/*
 * Turns clicks in the chart window's grids into order lines, diagnosis codes, history text, page
 * changes and pictures. ChtSp_Click checks grid and row, sends row 0 to Header and passes other
 * rows to the handler of that grid. Handlers that add a single coded order line write the code
 * below the last used row and replay the Enter key through Enter_On, so the line is filled as if
 * typed; values of their own must follow that step or it could overwrite them. Repeating a past
 * visit fills its lines through Line_FromMaster instead and recalculates once at the end. Window
 * callbacks such as Usage_Show and Tab_Page may be unset and are tested before use.
 */
#include "chart/order_click.h"

#include <QImageReader>

#include <QFileInfo>

#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "chart/pick_lists.h"
#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/reception_globals.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// Takes a grid out of its pick and block modes before a line is written into it.
void Normal_Mode(Spread& g) {
  g.SetOperationMode(0);
  g.SetBlockMode(false);
  g.ClearSelection();
}

// The caller must have written the code into the cell already; this only makes the cell active and
// sends the key.
void Enter_On(ChartEntry& e, int index, int row, int col) {
  e.ChtSp[size_t(index)]->SetActiveCell(row, col);
  int key = vbKeyReturn;
  e.ChtSp_KeyDown(index, key, 0);
}

// Puts a diagnosis code into the first empty row of 1..last unless a row holds it already.
void Dis_Take(ChartEntry& e, const QString& code, int last) {
  Spread& d = *e.ChtSp[ChtGrid::Dis];
  // Both limits apply: with last = 6 and a grid of 12 rows, rows 1 to 6 are searched. If none is
  // empty, the code is dropped without a message.
  for (int r = 1; r <= std::min(last, d.MaxRows()); ++r) {
    const QString have = Cell(d, r, DisCol::Code);
    // A duplicate above the first gap ends the call with nothing typed. An empty code matches the
    // first blank row here and ends it too.
    if (have == code) return;
    if (have.isEmpty()) {
      d.SetText(r, DisCol::Code, code);
      Enter_On(e, ChtGrid::Dis, r, DisCol::Code);
      return;
    }
  }
}

}  // namespace

// A line belongs to a class if either b1 or b3 says so, and it can belong to two: b1 = 12 with b3
// = 5 is both oral and inj. For example, b1 = 16 with b3 = 0 is taken for k = 2, 4, 5 and 6 but
// not for 1, 3 or 7. A k outside 1 to 7, including 0, takes everything.
bool Repeat_Takes(int k, int b1, int b3) {
  const bool oral = b1 == 12 || b3 == 3, ext = b1 == 13 || b3 == 4, inj = (b1 >= 16 && b1 <= 22) || b3 == 5;
  const bool ward = (b1 >= 5 && b1 <= 11) || b3 == 2;
  switch (k) {
    case 1: return oral;
    case 2: return inj;
    case 3: return oral || ext;
    case 4: return oral || ext || inj;
    case 5: return oral || ext || inj || ward;
    case 6: return oral || inj;
    case 7: return ext;
    default: return true;
  }
}

// The menu is not in the order of the kinds: entry 2 means kind 7 and entry 5 means kind 6. An
// index outside 0 to 7 gives -1, which mnu_J4_Click ignores.
int Repeat_MenuKind(int index) {
  static const int kinds[8] = {0, 1, 7, 2, 3, 6, 4, 5};
  return index >= 0 && index <= 7 ? kinds[index] : -1;
}

// b2 from 16 to 27 rules a line out whatever the rest says. Otherwise b1 = 12 or 13 is enough,
// while b3 = 3 or 4 counts only with b1 = 0 or 1: (0, 0, 3) passes, (5, 0, 3) does not.
bool Line_TakesUsage(int b1, int b2, int b3) {
  const bool outside = b2 < 16 || b2 > 27;
  return outside && ((b1 == 12 || b1 == 13) || ((b1 == 0 || b1 == 1) && (b3 == 3 || b3 == 4)));
}

// A line with only a name counts as used, so free text is not overwritten. With no used line the
// result is 1, and callers that add 1 start in row 2.
int Order_LastUsed(const Spread& g) {
  for (int r = g.MaxRows(); r >= OrdCol::FirstLine; --r)
    if (!Cell(g, r, OrdCol::Code).isEmpty() || !Cell(g, r, OrdCol::Name).isEmpty()) return r;
  return 1;
}

// An empty date mask counts as blank. With 30 rows and row 8 the first blank one, a setting
// starting with "1" gives 6 and any other gives 7; a full grid gives 29 or 30.
int WideLab_Row(const Spread& wide, const QString& s287) {
  int f = wide.MaxRows() + 1;
  for (int r = 1; r <= wide.MaxRows(); ++r) {
    const QString t = Cell(wide, r, 1);
    if (t.isEmpty() || t == QLatin1String("-  -")) {
      f = r;
      break;
    }
  }
  return s287.startsWith(QLatin1Char('1')) ? f - 2 : f - 1;
}

// With X as the mark, repeated calls turn "A1" into "A1+", "A1-", "A1X" and back into "A1". The
// length tests keep a code that is a single marker character from losing its only character.
QString Marker_Cycle(const QString& code) {
  const QString c = Trim(code);
  const QString mark = Order_MarkChar();
  const QString last = c.right(1), base = c.left(c.size() - 1);
  if (c.size() > 1 && last == QLatin1String("+")) return base + QLatin1Char('-');
  if (c.size() > 1 && last == QLatin1String("-")) return base + mark;
  if (c.size() > 1 && last == mark) return base;
  return c + QLatin1Char('+');
}

void OrderClick::Recalc() {
  Yield();
  if (Entry.Auto_Recalc) Entry.Auto_Recalc();
  Yield();
}

// ---------------------------------------------------------------------------------------------
// the dispatch

void OrderClick::ChtSp_Click(int p, int c, int r) {
  // The range is tested before the cast to size_t below, which would turn -1 into a huge index.
  if (p < 0 || p > 12) return;
  Spread& g = *Entry.ChtSp[size_t(p)];
  // This stands before the row tests, so a click on the title row or an empty row of that column
  // also opens the window.
  if (p == ChtGrid::Info && c == 1 && int(Val(Setting_ChartExamViewChoice())) != 0 && LabEtc_Show) LabEtc_Show();
  if (r == 0) {
    Header(p, c);
    return;
  }
  if (r > g.MaxRows()) return;
  // A routine line may hold text without a code, so here both columns must be empty for the click
  // to be ignored; the other grids need column 1 filled.
  if (p == ChtGrid::RoutineWork) {
    if (Cell(g, r, 1).isEmpty() && Cell(g, r, 2).isEmpty()) return;
  } else if (Cell(g, r, 1).isEmpty()) {
    return;
  }
  switch (p) {
    case ChtGrid::Order:
      if (c == OrdCol::Usage) {
        const int b1 = int(Val(g.GetText(r, OrdCol::Br1))), b2 = int(Val(g.GetText(r, OrdCol::Br2)));
        const int b3 = int(Val(g.GetText(r, OrdCol::Br3)));
        // The usage window opens only for an empty usage cell; existing usage is not touched by a
        // click.
        if (Line_TakesUsage(b1, b2, b3) && Cell(g, r, OrdCol::Usage).isEmpty() && Usage_Show)
          Usage_Show(g.GetText(r, OrdCol::Name), g.GetText(r, OrdCol::Usage), r, 1);
      }
      break;
    // In operation mode 0 the list is open for editing, so a click must not pick from it. Header
    // switches the mode through Pick_Edit.
    case ChtGrid::PickPast: if (g.OperationMode() != 0) Pick_Past(c, r); break;
    case ChtGrid::PickDis: if (g.OperationMode() != 0) Pick_Dis(c, r); break;
    case ChtGrid::PickMedi: if (g.OperationMode() != 0) Pick_Medi(c, r); break;
    case ChtGrid::PickPre: if (g.OperationMode() != 0) Pick_Pre(c, r); break;
    case ChtGrid::Routines: if (g.OperationMode() != 0) Pick_Routine(c, r); break;
    case ChtGrid::RoutineWork: Work_Line(r); break;
    case ChtGrid::PastChart: Past_Click(c, r); break;
    default: break;
  }
}

void OrderClick::Header(int p, int c) {
  // Brings the order grid back to its normal place, unless the small past history setting is on.
  auto normalSize = [this] {
    if (!Setting_SmallPastHistoryOn() && OrderGrid_Place) OrderGrid_Place(OrderGrid_Top, OrderGrid_Height);
  };
  // A second click on the same title goes back to page 0. Without Tab_Page the current page counts
  // as -1, so the requested page is shown every time.
  auto toggle = [this](int page) {
    const int now = Tab_Page ? Tab_Page(3) : -1;
    Show(3, now == page ? 0 : page);
  };
  switch (p) {
    case ChtGrid::History: {
      const QString s287 = Setting_ExamLargeView().left(1);
      if (s287 == QLatin1String("1") || s287 == QLatin1String("2")) {
        // With setting "1" or "2" the title opens and closes the wide lab window instead of
        // changing the page.
        if (WideLab_Visible && WideLab_Visible()) {
          if (WideLab_Hide) WideLab_Hide();
          Focus(ChtGrid::Order);
        } else if (WideLab_ShowAt && WideLab) {
          WideLab_ShowAt(WideLab_Row(*WideLab, s287));
        }
      } else {
        toggle(1);
      }
      normalSize();
      break;
    }
    case ChtGrid::Dis:
      toggle(3);
      normalSize();
      break;
    case ChtGrid::Order:
      if (c == 1) toggle(4);
      if (c == 2) toggle(2);
      if (c >= 3 && !Setting_SmallPastHistoryOn() && OrderGrid_Place) {
        const int top = OrderGrid_CurTop ? OrderGrid_CurTop() : OrderGrid_Top;
        // Any place other than the normal one is undone first; enlarging happens only from the
        // normal place, so successive clicks alternate.
        if (top != OrderGrid_Top) {
          OrderGrid_Place(OrderGrid_Top, OrderGrid_Height);
        } else {
          const QString s135 = Setting_OrderColumnAutoSize().left(1);
          // Both enlarged places end at the same lower edge: 720 + 7635 and 2490 + 5865 are each
          // 8355.
          if (s135 == QLatin1String("1")) OrderGrid_Place(720, 7635);
          else if (s135 == QLatin1String("2")) OrderGrid_Place(2490, 5865);
        }
      }
      // Row 0 is passed in place of a line number, with the title for the usage of the whole
      // order.
      if (c == OrdCol::Usage && Usage_Show) Usage_Show(QStringLiteral("전체용법"), QString(), 0, 1);
      break;
    case ChtGrid::PickPast:
    case ChtGrid::PickDis:
    case ChtGrid::PickMedi:
    case ChtGrid::PickPre:
    case ChtGrid::RoutineWork:
    case ChtGrid::Routines:
      Pick_Edit(p);
      break;
    default:
      break;
  }
}

void OrderClick::Pick_Edit(int p) {
  Spread& g = *Entry.ChtSp[size_t(p)];
  const int mode = g.OperationMode();
  int next;
  // A routine list in any pick mode goes to 0, and from 0 to 3 or 1 by the setting. In the other
  // lists only mode 1 goes to 0; anything else becomes 1.
  if (p == ChtGrid::Routines) next = mode >= 1 ? 0 : (Setting_SetOrderBarOn() ? 3 : 1);
  else next = mode == 1 ? 0 : 1;
  g.SetOperationMode(next);
  g.SetBlockMode(false);
  g.ClearSelection();
  // A list is read again when it returns to picking, so picks work on freshly loaded rows. The
  // routine work grid is left out, as Routine_Load fills it from the chosen routine.
  if (next != 0 && p != ChtGrid::RoutineWork) PickList_Load(g, p);
}

// ---------------------------------------------------------------------------------------------
// pick lists and routine lines

bool OrderClick::Pick_Jump(Spread& list, int r) {
  // "*" in the group column marks a heading whose code names its group. The result is true even
  // when no member follows, so a heading is never taken as an entry by callers that test it.
  if (Cell(list, r, PickCol::Gp) != QLatin1String("*")) return false;
  const QString k = Cell(list, r, PickCol::Code);
  for (int q = r + 1; q <= list.MaxRows(); ++q)
    if (Cell(list, q, PickCol::Gp) == k) {
      // The cursor passes through the last row first, so row q is reached from below and not from
      // wherever the cursor stood.
      list.SetActiveCell(list.MaxRows(), list.ActiveCol());
      list.SetActiveCell(q, list.ActiveCol());
      return true;
    }
  return true;
}

void OrderClick::Pick_Past(int c, int r) {
  Spread& list = *Entry.ChtSp[ChtGrid::PickPast];
  const int tabPage = Tab_Page ? Tab_Page(1) : 0;
  // The text goes to the notes when tab 1 is on a page above 0, otherwise to the history.
  const int t = tabPage > 0 ? ChtGrid::Notes : ChtGrid::History;
  Spread& T = *Entry.ChtSp[size_t(t)];
  int i = 1;
  for (int q = T.MaxRows(); q >= 1; --q)
    if (!Cell(T, q, 1).isEmpty()) {
      // The text goes below the last filled row: if that is row 7, i becomes 8, and an empty grid
      // keeps 1.
      i = q + 1;
      break;
    }
  if (Setup_Yes(Setup_Ary(430)))  // 히스토리 입력시 커서위치로
    for (int q = std::max(1, T.ActiveRow()); q <= T.MaxRows(); ++q)
      if (Cell(T, q, 1).isEmpty()) {
        i = q;
        break;
      }
  auto put = [&](int row, int from) {
    // Unlike the order grid, this target grows when the text runs past its end.
    if (row > T.MaxRows()) T.SetMaxRows(row);
    T.SetText(row, 1, Cell(list, from, PickCol::Nm));
    // The change handler is called explicitly for the row just written.
    if (ChtSp_Change) ChtSp_Change(t, 1, row);
  };
  if (c == PickCol::Nm) {
    if (Pick_Jump(list, r)) return;
    put(i, r);
  } else if (c == PickCol::Gp) {
    const QString g = Cell(list, r, PickCol::Gp);
    put(i, r);
    Yield();
    // A group is a run of adjacent rows; the first row with another group value ends it.
    for (int q = r + 1; q <= list.MaxRows() && Cell(list, q, PickCol::Gp) == g; ++q) {
      ++i;
      put(i, q);
      T.SetActiveCell(i, 1);
    }
  } else if (c == PickCol::Code) {
    list.SetActiveCell(1, list.ActiveCol());
  }
  // A click in the code column adds nothing, so with a full grid i can still be one past the last
  // row.
  T.SetActiveCell(std::min(i, T.MaxRows()), 1);
  Focus(t);
}

void OrderClick::Pick_Dis(int c, int r) {
  Spread& list = *Entry.ChtSp[ChtGrid::PickDis];
  if (c == PickCol::Code) {
    list.SetActiveCell(1, list.ActiveCol());
    return;
  }
  if (Pick_Jump(list, r)) return;
  Normal_Mode(*Entry.ChtSp[ChtGrid::Dis]);
  Dis_Take(Entry, Cell(list, r, PickCol::Code), DisCol::Rows);
  Show(1, 0);
  Focus(ChtGrid::Dis);
}

void OrderClick::Pick_Medi(int c, int r) {
  Spread& list = *Entry.ChtSp[ChtGrid::PickMedi];
  if (c == PickCol::Code) {
    list.SetActiveCell(1, list.ActiveCol());
    return;
  }
  if (Pick_Jump(list, r)) return;
  Spread& o = *Entry.ChtSp[ChtGrid::Order];
  Normal_Mode(o);
  // The row is found before the code is written, because the new code would itself count as used.
  const int i = Order_LastUsed(o) + 1;
  if (i > o.MaxRows()) return;  // a full grid takes nothing
  o.SetText(i, OrdCol::Code, Cell(list, r, PickCol::Code));
  Enter_On(Entry, ChtGrid::Order, i, OrdCol::Code);
  Recalc();
  Show(1, 0);
  Focus(ChtGrid::Order);
}

void OrderClick::Pick_Pre(int c, int r) {
  Spread& list = *Entry.ChtSp[ChtGrid::PickPre];
  Spread& o = *Entry.ChtSp[ChtGrid::Order];
  Normal_Mode(o);
  // Here i is the last used row, not the free one, so the branches below add 1 before they write.
  int i = Order_LastUsed(o);
  if (i == 0 || i >= o.MaxRows()) return;
  if (c == PickCol::Nm) {
    if (Pick_Jump(list, r)) return;
    o.SetText(i + 1, OrdCol::Name, Cell(list, r, PickCol::Nm));
    o.SetActiveCell(i + 1, OrdCol::Name);
    o.SetEditModeReplace(Setting_SymptomOverwriteOn());
  } else if (c == PickCol::Gp) {
    const QString g = Cell(list, r, PickCol::Gp);
    ++i;
    o.SetText(i, OrdCol::Name, Cell(list, r, PickCol::Nm));
    Yield();
    for (int q = r + 1; q <= list.MaxRows() && Cell(list, q, PickCol::Gp) == g; ++q) {
      if (i >= o.MaxRows()) return;
      ++i;
      o.SetText(i, OrdCol::Name, Cell(list, q, PickCol::Nm));
      Yield();
      o.SetActiveCell(i, OrdCol::Name);
      o.SetEditModeReplace(Setting_SymptomOverwriteOn());
    }
  } else if (c == PickCol::Code) {
    list.SetActiveCell(1, list.ActiveCol());
  } else {
    // A click in any other column leaves the page and the focus unchanged.
    return;
  }
  Show(1, 0);
  Focus(ChtGrid::Order);
}

void OrderClick::Pick_Routine(int c, int r) {
  Spread& list = *Entry.ChtSp[ChtGrid::Routines];
  int row = r;
  // The key column works as a jump to the top, and the routine of row 1 is loaded with it.
  if (c == RouCol::Key) {
    row = 1;
    list.SetActiveCell(1, list.ActiveCol());
  } else if (Cell(list, r, RouCol::Group) == QLatin1String("*")) {
    // The last row is the fallback when the heading has no member below it.
    row = list.MaxRows();
    const QString k = Cell(list, r, RouCol::Key);
    for (int q = r + 1; q <= list.MaxRows(); ++q)
      if (Cell(list, q, RouCol::Group) == k) {
        row = q;
        break;
      }
    // The second test tells a member found in the last row from the fallback, which does not move
    // the cursor.
    if (row != list.MaxRows() || Cell(list, row, RouCol::Group) == k) {
      list.SetActiveCell(list.MaxRows(), list.ActiveCol());
      list.SetActiveCell(row, list.ActiveCol());
    }
  }
  Routine_Load(*Entry.ChtSp[ChtGrid::RoutineWork], Cell(list, row, RouCol::Key).toUpper());
}

void OrderClick::Work_Line(int r) {
  Spread& w = *Entry.ChtSp[ChtGrid::RoutineWork];
  Spread& o = *Entry.ChtSp[ChtGrid::Order];
  const QString code = Cell(w, r, WorkCol::Code), text = Cell(w, r, WorkCol::Text);
  const QString kind = Cell(w, r, WorkCol::Kind).toUpper();
  const int i = Order_LastUsed(o);
  if (kind == QLatin1String("DIS")) {
    // Routine diagnoses are limited to the first 6 rows, whereas picks from the lists use
    // DisCol::Rows.
    Dis_Take(Entry, code, 6);
  } else if (kind == QLatin1String("PRE")) {
    // On a full order grid the line is left out.
    if (i + 1 <= o.MaxRows()) o.SetText(i + 1, OrdCol::Name, text);
  } else if (kind == QLatin1String("SLIP") && i + 1 <= o.MaxRows()) {
    o.SetText(i + 1, OrdCol::Code, code);
    Enter_On(Entry, ChtGrid::Order, i + 1, OrdCol::Code);
    // The order matters: Enter fills the line from the code first, then the routine's own values
    // replace what it put there. The name is replaced only when this option is off.
    if (!Setup_Yes(Setup_Ary(198))) o.SetText(i + 1, OrdCol::Name, text);  // 약속(수가명칭)수가자료사용
    // The text is normalised through a number: "1.50" becomes "1.5" and an empty cell becomes "0".
    o.SetText(i + 1, OrdCol::Dos, QString::number(Val(w.GetText(r, WorkCol::Dos)), 'g', 10));
    o.SetText(i + 1, OrdCol::Day, QString::number(Val(w.GetText(r, WorkCol::Day)), 'g', 10));
    o.SetText(i + 1, OrdCol::Usage, Cell(w, r, WorkCol::Usage));
    o.SetText(i + 1, OrdCol::Sw, w.GetText(r, WorkCol::Sw));
    Recalc();
  }
  Focus(ChtGrid::Order);
}

// ---------------------------------------------------------------------------------------------
// the past-chart list

void OrderClick::Past_Click(int c, int r) {
  Spread& past = *Entry.ChtSp[ChtGrid::PastChart];
  const QString kind = Cell(past, r, PastCol::Kind).left(1).toUpper();
  // The first letter of the kind decides: A is a diagnosis, B a whole visit, C a picture, D text,
  // E a coded line and F a memo.
  if (kind == QLatin1String("A")) {
    Normal_Mode(*Entry.ChtSp[ChtGrid::Dis]);
    Focus(ChtGrid::Dis);
    Yield();
    Dis_Take(Entry, Cell(past, r, PastCol::Code), DisCol::Rows);
  } else if (kind == QLatin1String("B")) {
    Past_Repeat(r);
  } else if (kind == QLatin1String("D") || kind == QLatin1String("E")) {
    Past_Line(r);
  } else if (kind == QLatin1String("C")) {
    Picture_Row(c, r);
  } else if (kind == QLatin1String("F")) {
    // The first 20 characters of the row's text are cut off before it is shown.
    if (Memo_Show) Memo_Show(past.GetText(r, 1).mid(20), past.GetText(r, PastCol::Date));
  }
}

void OrderClick::Past_Line(int r) {
  Spread& past = *Entry.ChtSp[ChtGrid::PastChart];
  Spread& o = *Entry.ChtSp[ChtGrid::Order];
  Normal_Mode(o);
  const int i = Order_LastUsed(o) + 1;
  if (i > o.MaxRows()) return;
  // A text row needs neither the Enter step nor a recalculation, since it carries no code.
  if (Cell(past, r, PastCol::Kind).left(1).toUpper() == QLatin1String("D")) {
    o.SetText(i, OrdCol::Name, Cell(past, r, 5));
    o.SetActiveCell(i, OrdCol::Name);
    Focus(ChtGrid::Order);
    return;
  }
  o.SetText(i, OrdCol::Code, Cell(past, r, PastCol::Code));
  Focus(ChtGrid::Order);
  Enter_On(Entry, ChtGrid::Order, i, OrdCol::Code);
  // If the Enter step left the code cell empty, the line was not accepted and no past values are
  // copied onto it.
  if (Cell(o, i, OrdCol::Code).isEmpty()) return;
  if (Setting_RepeatWithNamesOn()) o.SetText(i, OrdCol::Name, past.GetText(r, 5));
  o.SetText(i, OrdCol::Dos, past.GetText(r, 6));
  o.SetText(i, OrdCol::Day, past.GetText(r, 7));
  o.SetText(i, OrdCol::Usage, past.GetText(r, 8));
  // The past "V" becomes "1" only when the validity choice is 0; otherwise the cell is cleared.
  const bool sw = past.GetText(r, 9) == QLatin1String("V") && int(Val(Setting_ClaimFeeValidityChoice())) == 0;
  o.SetText(i, OrdCol::Sw, sw ? QStringLiteral("1") : QString());
  Recalc();
}

void OrderClick::Past_Repeat(int r) {
  Spread& past = *Entry.ChtSp[ChtGrid::PastChart];
  Spread& o = *Entry.ChtSp[ChtGrid::Order];
  Normal_Mode(o);
  // i is the row before the first one written, as the loop raises it first. With the cursor on row
  // 5 it starts at 4 and fills row 5; a cursor on row 1 gives 0 and ends the call below.
  int i = Entry.Repeat_AtCursor ? o.ActiveRow() - 1 : Order_LastUsed(o);
  if (i <= 0 || i >= o.MaxRows()) return;
  // A choice from the menu goes before the stored setting, of which only the leading character
  // counts.
  const int k = Repeat_ByMenu ? Repeat_Kind : int(Val(Trim(Setup_Ary(134)).left(1)));  // 챠트 Repeat(처방) 조건
  const QString mark = Order_MarkChar();
  const QString date = Entry.VisitDate ? Entry.VisitDate() : QString();
  Yield();
  // The visit's lines follow its B row and end at a blank kind or at the next B row.
  for (int q = r + 1; q <= past.MaxRows(); ++q) {
    const QString kindText = Cell(past, q, PastCol::Kind);
    if (kindText.isEmpty()) break;
    const QString kind = kindText.left(1).toUpper();
    if (kind == QLatin1String("B")) break;
    if (kind == QLatin1String("D")) {
      if (int(Val(Trim(Setup_Ary(133)).left(1))) != 0) continue;  // 챠트 Repeat(처방,증상)조건
      // The count is raised before the test, so on a full grid i stops one past the last row; it
      // is clamped after the loop.
      if (++i > o.MaxRows()) break;
      o.SetText(i, OrdCol::Name, Cell(past, q, 5));
      continue;
    }
    if (kind != QLatin1String("E")) continue;
    const QString c = Cell(past, q, PastCol::Code);
    QString b = c;
    // The master is searched without the marker, so "A1+" is looked up as "A1". A code of one
    // character is left whole.
    if (c.size() > 1 && (c.endsWith(QLatin1Char('+')) || c.endsWith(QLatin1Char('-')) || c.right(1) == mark))
      b.chop(1);
    b = Trim(b);
    if (b.isEmpty() || !Find_Data(15, b.toUpper(), Db_Medi + QStringLiteral(".mdb"), 1)) {
      // Codes missing from the master are skipped, except "**" lines: these are copied as they
      // stand, past columns 5 to 7 going into order columns 2 to 4.
      if (!b.startsWith(QLatin1String("**"))) continue;
      if (++i > o.MaxRows()) break;
      o.SetText(i, OrdCol::Code, b);
      for (int col = 2; col <= 4; ++col) o.SetText(i, col, Cell(past, q, col + 3));
      continue;
    }
    // A copy is kept because Rec_Medi is a shared record that a later lookup can refill.
    const MediRecord m = Rec_Medi;
    // The classes come from the slot for the present visit date, not from the past visit.
    const MediSlot slot = Medi_SlotOn(m, date);
    const int b1 = slot.Br(m, 1), b2 = slot.Br(m, 2), b3 = slot.Br(m, 3);
    // The filter runs before i is raised, so a line that is not taken leaves no empty row.
    if (!Repeat_Takes(k, b1, b3)) continue;
    if (++i > o.MaxRows()) break;
    // The line is filled as a typed code is (its payment kind in column 13), then takes the past
    // line's code, dose, days and usage.
    o.ClearRange(i, 1, i, o.MaxCols(), true);
    Entry.Line_FromMaster(i, b);
    // a line without a price keeps the mark order entry gave it
    if (Setting_ClassColoursOn() && slot.priced) {
      o.SetRow(i);
      // Column -1 stands for the whole row, so the colour covers the full line.
      o.SetCol(-1);
      o.SetForeColor(c.endsWith(mark) ? VbColor(0x8000) : VbColor(Br1_Color(int16_t(b1))));
    }
    // The plus is dropped only when the validity choice is not 0 and the second setting starts
    // with 2 or 3: "A1+" is then entered as "A1". Otherwise the past code is kept with its marker.
    QString shown = (int(Val(Setting_ClaimFeeValidityChoice())) != 0 && (Setting_FeeValidityWhen().startsWith(QLatin1Char('2')) || Setting_FeeValidityWhen().startsWith(QLatin1Char('3'))) &&
                     c.endsWith(QLatin1Char('+')))
                        ? b
                        : c;
    // Class 31 gets the mark unless the code already ends in a marker, which avoids doubling it.
    if (b2 == 31 && !Code_IsMarker(shown.right(1))) shown += mark;
    o.SetText(i, OrdCol::Code, shown);
    if (Setting_RepeatWithNamesOn()) o.SetText(i, OrdCol::Name, past.GetText(q, 5));
    o.SetText(i, OrdCol::Dos, past.GetText(q, 6));
    o.SetText(i, OrdCol::Day, past.GetText(q, 7));
    o.SetText(i, OrdCol::Usage, past.GetText(q, 8));
    const bool sw = past.GetText(q, 9) == QLatin1String("V") && int(Val(Setting_ClaimFeeValidityChoice())) == 0;
    o.SetText(i, OrdCol::Sw, sw ? QStringLiteral("1") : QString());
  }
  // With 40 rows, an overrun of 41 comes back to 40 and the cursor stays there; after filling row
  // 12 it goes to row 13.
  i = std::min(i, o.MaxRows());
  o.SetActiveCell(i < o.MaxRows() ? i + 1 : i, OrdCol::Day);
  Focus(ChtGrid::Order);
  Recalc();
}

bool PictureCell_Load(Spread& grid, int row, int col, const QString& path) {
  QImageReader reader(Path_Local(path));
  // Applies the orientation stored in the image file, so photos taken sideways stand upright.
  reader.setAutoTransform(true);
  const QImage picture = reader.read();
  // The cell is touched only after a successful read.
  if (picture.isNull()) return false;
  grid.SetRow(row);
  grid.SetCol(col);
  grid.SetTypePictPicture(picture);
  return true;
}

bool ChtSp_Picture_Put(Spread& past, int col, int row, const QString& folder, const QString& file, bool formatCell) {
  const QString dir = Trim(folder), name = Trim(file);
  // The search counts down from the folder's number, so a folder that does not end in a digit is
  // refused.
  if (dir.isEmpty() || name.isEmpty() || !dir.back().isDigit()) return false;
  // "D:\img\pic3": parent "D:\img\", stem "pic", number 3; the older folders are pic2, pic1, pic
  const qsizetype cut = dir.lastIndexOf(QLatin1Char('\\')) + 1;
  const QString parent = dir.left(cut), last = dir.mid(cut);
  qsizetype d = 0;
  while (d < last.size() && !last[d].isDigit()) ++d;
  const QString stem = last.left(d);
  const int top = int(Val(last.mid(d)));
  QString found;
  // The given folder itself is not searched, as counting starts one below its number. The highest
  // number that holds the file wins.
  for (int n = top - 1; n >= 0 && found.isEmpty(); --n) {
    const QString candidate = parent + stem + (n > 0 ? QString::number(n) : QString()) + QLatin1Char('\\') + name;
    if (QFileInfo::exists(Path_Local(candidate))) found = candidate;
  }
  if (found.isEmpty()) return false;
  // The cell must have the picture type before the image is set, so a caller that skips this has
  // to prepare the cell itself.
  if (formatCell) {
    past.SetRow(row);
    past.SetCol(col);
    past.SetCellType(CellType::Picture);
    past.SetTypePictCenter(true);
    past.SetTypePictMaintainScale(true);
    past.SetTypePictStretch(true);
    past.SetRowHeight(row, 120);
  }
  PictureCell_Load(past, row, col, found);  // a picture that does not read leaves the cell empty
  // True means that the file was found, not that it could be displayed.
  return true;
}

void OrderClick::Picture_Row(int c, int r) {
  Spread& past = *Entry.ChtSp[ChtGrid::PastChart];
  // The background of column 1 is the mark itself; no separate flag is kept.
  auto marked = [&] { return past.Format(r, 1).backColor == VbColor(kPastMarkColor); };
  auto mark = [&](bool on) {
    past.SetRow(r);
    past.SetCol(1);
    // Unmarking takes the background from column 2, which restores the row's own colour.
    past.SetBackColor(on ? VbColor(kPastMarkColor) : past.Format(r, 2).backColor);
  };
  const QString c9 = past.GetText(r, 9);
  // Column 9 holds a path and a caption split by a caret: "D:\a.jpg^knee" gives the path
  // "D:\a.jpg" and the text "knee".
  const int caret = c9.indexOf(QLatin1Char('^'));
  if (Setting_PictureNameFirstOn()) {
    if (c != 5) {
      mark(!marked());
      return;
    }
    past.SetRow(r);
    past.SetCol(5);
    // A picture already shown is folded back into its caption, and the row returns to text height
    // and loses its mark.
    if (past.GetCellType() == CellType::Picture) {
      past.SetRowHeight(r, 11.9);
      past.SetCellType(CellType::Edit);
      past.SetTypePictPicture(QImage());
      past.SetText(r, 5, caret >= 0 ? Trim(c9.mid(caret + 1)) : c9);
      mark(false);
      return;
    }
    const QString path = caret >= 0 ? Trim(c9.left(caret)) : QString();
    if (path.isEmpty()) return;
    // The stored path is tried first; if that file is gone, the older picture folders are searched
    // by the name in column 10.
    if (QFileInfo::exists(Path_Local(path))) {
      past.SetRowHeight(r, 120);
      past.SetCellType(CellType::Picture);
      past.SetTypePictCenter(true);
      past.SetTypePictMaintainScale(true);
      past.SetTypePictStretch(true);
      if (Picture_Load) Picture_Load(r, path);
      else PictureCell_Load(past, r, 5, path);
      mark(true);
    } else if (Picture_Put ? Picture_Put(r, Setting_ChartPictureFolder(), Cell(past, r, 10))
                           : ChtSp_Picture_Put(past, 5, r, Setting_ChartPictureFolder(), Cell(past, r, 10), true)) {
      mark(true);
    }
    return;
  }
  if (c == 5) {
    // Height alone tells the state: a row of 11.9 grows to 120, and one of 120 shrinks back.
    const bool grow = past.RowHeight(r) < 50;
    past.SetRowHeight(r, grow ? 120 : 11.9);
    mark(grow);
  } else {
    mark(!marked());
  }
}

void OrderClick::mnu_J4_Click(int index) {
  const int k = Repeat_MenuKind(index);
  if (k >= 0) {
    // The kind and the flag are set before the replayed click, because Past_Repeat reads both.
    Repeat_Kind = k;
    Repeat_ByMenu = true;
    ChtSp_Click(ChtGrid::PastChart, 5, Repeat_Row);
  }
  // The choice holds for one repeat; later plain clicks follow the stored setting again.
  Repeat_ByMenu = false;
  Repeat_Row = 0;
}

}  // namespace qel
