/*
 * Fills the chart's laboratory grid with items and past results, stores the rows picked there as a
 * lab order, and types the codes that come back into the order grid. The load and save functions
 * go through LabPanel_Parts, which on its first call for a window builds the buttons, the hidden
 * snapshot grid and the event connections. Loading and saving take the chart number and date from
 * the same two masks. On a completed save the status mark is settled before the panel closes; the
 * codes are typed last, so a full order grid cuts nothing else short.
 */
#include "chart/lab_panel.h"

#include <QPushButton>
#include <algorithm>
#include <vector>

#include "chart/chart_small.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_paste.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "rooms/room_grid.h"
#include "rooms/room_orders.h"
#include "rooms/room_status.h"
#include "rooms/room_table.h"

namespace qel {

namespace {

// The chart window's order grid and its Enter step.
struct LabPanelOrderGrid : OrderGridWindow {
  explicit LabPanelOrderGrid(frmchart& w) : w_(w) {}
  Spread* OrderGrid() override { return w_.ChtSp[ChtGrid::Order]; }
  void ChtSp_KeyDown(int index, int& keyCode, int shift) override { w_.ChtSp_KeyDown(index, keyCode, shift); }
  void OrderGrid_SetFocus() override { w_.ChtSpView[ChtGrid::Order]->setFocus(); }
  frmchart& w_;
};

// The panel's buttons, snapshot and grid events, made once per chart window.
Spread& LabPanel_Parts(frmchart& w) {
  // The snapshot's presence is the sign that the panel is already wired. Without this early return
  // a second call would connect the signals again, and one click would then save twice.
  if (auto* snap = w.findChild<Spread*>(QStringLiteral("HotLab_TempSpread_0"), Qt::FindDirectChildrenOnly)) return *snap;
  auto* snap = new Spread(0, kSnapCols, &w);
  snap->setObjectName(QStringLiteral("HotLab_TempSpread_0"));
  QFrame* panel = w.HotPanel[2];
  panel->setAutoFillBackground(true);
  // the grid above, the two commands below it
  if (auto* view = panel->findChild<SpreadView*>(QStringLiteral("HotLabSp"))) view->setGeometry(0, 0, panel->width(), panel->height() - 30);
  const auto button = [&](const char* name, const QString& text, bool orderOnly, int left) {
    auto* b = new QPushButton(text, panel);
    b->setObjectName(QString::fromLatin1(name));
    // With a panel 300 high the grid ends at 270 and the buttons run from 272 to 298.
    b->setGeometry(left, panel->height() - 28, 130, 26);
    // orderOnly is captured by value because the connection outlives this call; w is also the
    // context object, so the connection goes when the window does.
    QObject::connect(b, &QPushButton::clicked, &w, [&w, orderOnly] { HotLab_Order_Save(w, orderOnly); });
    b->show();
  };
  button("SSCommand9", QStringLiteral("검사지시 + Order"), false, 4);
  button("SSCommand10", QStringLiteral("Order 만"), true, 140);
  Spread* s = w.HotLabSp;
  QObject::connect(s, &Spread::Click, &w, [s](int col, int row) { Room_Mark_Click(*s, col, row); });
  QObject::connect(s, &Spread::DblClick, &w, [s](int col, int row) {
    // Row 0 is the title row; double clicks on item rows are left alone.
    if (row != 0) return;
    Room_ColumnView(*s, col, row);
    Room_LabView_Store(*s);
  });
  QObject::connect(s, &Spread::LeaveCell, &w,
                   [s](int, int row, int newCol, int newRow, bool&) { Room_Entry_Leave(*s, row, newCol, newRow); });
  return *snap;
}

QString LabPanel_Date(frmchart& w) { return Date_Plain(w.ChtMask[1]->Text()); }

}  // namespace

Spread& HotLab_Snapshot(frmchart& w) { return LabPanel_Parts(w); }

void HotLab_Design(Spread& s) {
  const QStringList titles{QStringLiteral("번호"), QStringLiteral("코드"), QStringLiteral("그룹"), QStringLiteral("H"),
                           QStringLiteral("검사명"), QStringLiteral("단위"), QStringLiteral("하한"), QStringLiteral("상한"),
                           QStringLiteral("결과"), QStringLiteral("key")};
  // The grid is widened but never narrowed, so date columns already present survive.
  if (s.MaxCols() < int(titles.size())) s.SetMaxCols(int(titles.size()));
  for (int c = 0; c < titles.size(); ++c) s.SetText(0, c + 1, titles[c]);
  // the date columns from 11 on take their dates as titles when the results load
  for (int c = int(titles.size()) + 1; c <= s.MaxCols(); ++c)
    if (s.GetText(0, c).isEmpty()) s.SetText(0, c, QStringLiteral(" "));
  s.SetColWidth(5, 20);
  for (int c = 6; c <= 8; ++c) s.SetColWidth(c, 6);
  s.SetColWidth(9, 10);
}

void HotLab_Items_Load(frmchart& w) {
  // Called for its wiring alone; the returned snapshot is not needed here.
  LabPanel_Parts(w);
  Spread& s = *w.HotLabSp;
  // Titles and widths are set in code only when the layout file is absent.
  if (!File_Exists(QStringLiteral("c:\\qel\\ss_tab\\LabTemp.ss2"))) HotLab_Design(s);
  // the grid emptied
  s.ClearRange(1, 1, s.MaxRows(), s.MaxCols(), false);
  s.SetMaxRows(50);
  if (s.MaxCols() < 10) s.SetMaxCols(10);
  // the lab's item setup
  struct Item {
    QString key, no, code, g, nm, unit, j1, j2;
    int h;
  };
  std::vector<Item> items;
  // If the database does not open, items stays empty and the grid ends up with 50 blank rows.
  if (auto db = Database::Open(Room_DbPath(Room_Def(RoomKind::Lab)), Database::ReadOnly)) {
    // h is the fifth column read (index 4) but the last member of Item, so the push_back below
    // takes the values out of query order.
    Query q(*db, QStringLiteral("select [key],[no],code,g,h,nm,unit,j1,j2 from lab_setup order by G,H,[no] asc"));
    while (q.Next())
      items.push_back({q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString(), q.Value(3).toString(),
                       q.Value(5).toString(), q.Value(6).toString(), q.Value(7).toString(), q.Value(8).toString(),
                       q.Value(4).toInt()});
  }
  // each group's head first, then its items by number
  if (items.size() > 1)
    std::stable_sort(items.begin(), items.end(), [](const Item& a, const Item& b) {
      if (a.g != b.g) return a.g < b.g;
      // The query sorts H ascending; this turns it round within a group, so h = 1 comes before h =
      // 0.
      if (a.h != b.h) return a.h > b.h;
      // The numbers are compared as text: "10" comes before "2" unless they are stored with
      // leading zeros.
      return a.no < b.no;
    });
  // Twelve items give 62 rows, the last 50 of them blank.
  s.SetMaxRows(int(items.size()) + 50);
  // a row an item; group heads in bold blue
  for (size_t i = 0; i < items.size(); ++i) {
    const int r = int(i) + 1;
    const Item& it = items[i];
    const QString vals[8] = {it.no, it.code, it.g, QString::number(it.h), it.nm, it.unit, it.j1, it.j2};
    for (int c = 0; c < 8; ++c) s.SetText(r, c + 1, vals[c]);
    s.SetText(r, 10, Trim(it.key));
    // Row and column are set first because the colour and font calls below act on the current
    // cell.
    s.SetRow(r);
    s.SetCol(5);
    s.SetBackColor(vbWhite);
    if (it.h == 1) {
      s.SetForeColor(0xC00000);  // #0000C0
      s.SetFontBold(true);
    }
  }
  Room_LabView_Apply(s);
}

void HotLab_Results_Load(frmchart& w) {
  RoomPastView p;
  p.kind = RoomKind::Lab;
  p.dbPath = Room_DbPath(Room_Def(RoomKind::Lab));
  p.chartNo = w.ChtMask[0]->Text();
  p.date = LabPanel_Date(w);
  p.grid = w.HotLabSp;
  p.list = w.LabListSpread;
  p.snap = &LabPanel_Parts(w);
  p.period = 3;
  p.snapAll = true;
  // The title is taken before the load starts, since the caption callback can overwrite it.
  p.keptCaption = w.windowTitle();
  p.caption = [&w](const QString& t) { w.setWindowTitle(t); };
  Room_PastView_Load(p);
}

void HotLab_Order_Save(frmchart& w, bool orderOnly, OrderGridWindow* grid) {
  RoomVisit v;
  v.kind = RoomKind::Lab;
  v.dbPath = Room_DbPath(Room_Def(RoomKind::Lab));
  v.chartNo = w.ChtMask[0]->Text();
  v.date = LabPanel_Date(w);
  v.name = w.Text1->text();
  v.grid = w.HotLabSp;
  v.snap = &LabPanel_Parts(w);
  // Nothing has been changed up to here, so a visit that is not ready leaves status and grids as
  // they were.
  if (!Room_Visit_Ready(v)) return;
  // the lab marked as ordered while the rows are stored
  Room_Status[2] = 1;
  Sel_Code = QStringLiteral("11");
  // the ordered rows stored and reported
  const RoomSaveResult r = Room_Order_Save(v);
  if (r.nothing || r.dbFailed) return;
  Room_Save_Report(r);
  // the visit row's lab mark, written unless only the orders were saved
  if (orderOnly) {
    // Only the mark in memory is cleared; this branch does not write the visit row.
    Room_Status[2] = 0;
  } else {
    // no row left ordered: the visit row must not show an order that no longer exists
    Room_Status[2] = r.ordered ? 1 : 0;
    Room_Status_Write(2, Trim(v.date), Trim(v.chartNo), Trim(v.name), QString());
  }
  // the panel closes
  w.HotPanel[2]->hide();
  // codes the lab hands back are typed into the order grid
  if (!r.handText.contains(QLatin1Char('^'))) return;
  // The text before the first caret is not a code, and "*" entries are dropped: "x^A1^*^B2" leaves
  // A1 and B2.
  QStringList codes = r.handText.split(QLatin1Char('^'));
  codes.removeFirst();
  codes.removeAll(QStringLiteral("*"));
  LabPanelOrderGrid own(w);
  // A grid passed by the caller replaces the window's own Enter step, for the typing and for the
  // cursor and focus below.
  OrderGridWindow& g = grid ? *grid : own;
  const QStringList untyped = Order_TypeCodes(g, codes);
  // Order_TypeCodes has already put the focus on the order grid in this case, so the cursor step
  // is skipped.
  if (!untyped.isEmpty()) {
    Order_Untyped_Report(untyped);
    return;
  }
  // the order grid's cursor goes below the typed codes
  Spread& o = *g.OrderGrid();
  // From row 5 of 40 the cursor goes to row 6. From row 39 it stays there, as the last row is not
  // entered.
  if (o.ActiveRow() + 1 < o.MaxRows()) o.SetActiveCell(o.ActiveRow() + 1, 1);
  else o.SetActiveCell(o.ActiveRow(), 1);
  g.OrderGrid_SetFocus();
}

QStringList Order_TypeCodes(OrderGridWindow& w, const QStringList& codes) {
  QStringList untyped;
  Spread* grid = w.OrderGrid();
  // Without a grid, all codes go back to the caller as untyped.
  if (!grid) return codes;
  Spread& o = *grid;
  // The search runs from the bottom and looks at column 2, so gaps higher up are not filled. An
  // empty grid gives 1, which puts the first code in row 2.
  const auto lastUsed = [&] {
    for (int r = o.MaxRows(); r >= 2; --r)
      if (!Trim(o.GetText(r, 2)).isEmpty()) return r;
    return 1;
  };
  // Checked afresh for each code, so a code repeated within the list is also caught once its first
  // copy stands in column 1.
  const auto present = [&](const QString& code) {
    for (int r = 2; r <= o.MaxRows(); ++r)
      if (Trim(o.GetText(r, 1)).compare(Trim(code), Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  for (const QString& raw : codes) {
    const QString code = Trim(raw);
    if (code.isEmpty() || present(code)) continue;
    const int r = lastUsed() + 1;
    // After one code fails, the later ones are not tried either, which keeps the untyped list in
    // its original order. With 10 rows and row 9 the last used, the first new code takes row 10,
    // and the second and third are returned.
    if (r > o.MaxRows() || !untyped.isEmpty()) {
      untyped << code;
      continue;
    }
    o.SetText(r, 1, code);
    // The Enter step works on the active cell, so the code must be in place and its cell active
    // before the key is sent.
    o.SetActiveCell(r, 1);
    // The key is a variable because the handler takes it by reference.
    int key = vbKeyReturn;
    w.ChtSp_KeyDown(ChtGrid::Order, key, 0);
    Yield();
  }
  if (!untyped.isEmpty()) w.OrderGrid_SetFocus();
  return untyped;
}

void Order_Untyped_Report(const QStringList& codes) {
  if (codes.isEmpty()) return;
  Msg_Box(QStringLiteral("처방란이 가득 차 다음 수가코드를 입력하지 못했습니다.\n") + codes.join(QStringLiteral(", ")), vbExclamation);
}

}  // namespace qel
