/*
 * Keeps the chart window's waiting list grid current and carries edits made on it to the waiting
 * database and the other stations. A refresh empties and recolours the grid, then hands it to
 * List_Search2 with the filters and the visit date. The timer tick counts DeGi_Tick up to the
 * refresh period and works out waiting minutes and the hold alarm from the rows. A drop stores a
 * new time and leaves DeGi_Dropped and DeGi_DropRow for DeGi_Change, which must follow to re-read
 * the list and send "Sort1".
 */
#include "chart/chart_wait.h"

#include <QCoreApplication>
#include <QTimer>

#include "chart/chart_colors.h"
#include "core/list_search2.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/wait_edit.h"
#include "reception/waitsys.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kChartCol = 7;
constexpr int kTimeCol = 5;

// Zero-padded 24-hour text, so comparing two such strings also compares the times.
QString Now_Text() { return Clock_Now().toString(QStringLiteral("HH:mm:ss")); }

void Timer_Stop(ChartWait& w) {
  if (w.Timer1) w.Timer1->stop();
}
void Timer_Start(ChartWait& w) {
  if (w.Timer1) w.Timer1->start();
}
// After an edit the next tick comes early.
void Timer_Soon(ChartWait& w) {
  if (!w.Timer1) return;
  // The short interval lasts for one tick, because DeGi_TimerTick sets 1000 ms again.
  w.Timer1->setInterval(100);
  w.Timer1->start();
}

QString Visit_Date(const ChartWait& w) { return w.visitDate ? Trim(w.visitDate()) : QString(); }

// One update with bound values; the number of rows it changed (0 when it failed).
int Update_Rows(const QString& path, const QString& sql, const QVariantList& args) {
  // A failed open, a failed statement and a key without a row come back alike as 0; the error goes
  // no further than here.
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db || !db->Exec(sql, args, &e)) return 0;
  return db->Changes();
}

// The list is kept in one file per year: for 20240315 the name ends in 2024.mdb.
QString List_Path(const QString& date) { return Setting_WaitingDb() + date.left(4) + QStringLiteral(".mdb"); }

}  // namespace

int DeGi_Period() { return List_RefreshPeriod(); }

void DeGi_Colors(Spread& grid, const Spread& palette, const QStringList& colorSet) {
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), true);
  grid.SetMaxRows(500);
  grid.SetActiveCell(1, 1);
  const PaletteCell cell = ChtColor_Cell(colorSet.value(26));
  const CellFormat f = palette.Format(cell.row, cell.col);
  grid.SetBlockMode(true);
  grid.SetRow(1);
  grid.SetCol(1);
  grid.SetRow2(grid.MaxRows());
  grid.SetCol2(grid.MaxCols());
  grid.SetBackColor(f.backColor);
  grid.SetForeColor(f.foreColor);
  grid.SetBlockMode(false);
}

void DeGi_Refresh(ChartWait& w) {
  if (!w.ChtDeGi) return;
  if (w.vaSpread1) {
    DeGi_Colors(*w.ChtDeGi, *w.vaSpread1, w.ChtColor_Set ? *w.ChtColor_Set : QStringList());
  } else {
    // Without a palette an empty 1 by 1 grid stands in, so the list is still cleared and set to
    // 500 rows before the search fills it.
    const Spread none(1, 1);
    DeGi_Colors(*w.ChtDeGi, none, QStringList());
  }
  ListSearch2Form form;
  form.name = QStringLiteral("frmchart");
  form.ChtDeGi = w.ChtDeGi;
  if (w.filters) {
    const std::array<int, 3> f = w.filters();
    for (int i = 0; i < 3; ++i) form.DeGiComBo[i] = f[size_t(i)];
  } else {
    form.DeGiComBo[0] = 0;
  }
  List_Search2(form, Visit_Date(w), QStringLiteral("0"));
}

void DeGi_WaitMinutes(Spread& grid, const QString& nowHhmmss) {
  const int nh = int(Val(nowHhmmss.mid(0, 2))), nm = int(Val(nowHhmmss.mid(3, 2))), ns = int(Val(nowHhmmss.mid(6, 2)));
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    if (Trim(grid.GetText(r, 1)).isEmpty()) break;
    // The added "00" completes a time without seconds: "09:05" becomes "09:0500", whose text from
    // position 6 reads as 0 seconds, while "09:05:20" is cut back to itself.
    const QString t = (Trim(grid.GetText(r, kTimeCol)) + QStringLiteral("00")).left(8);
    if (t > nowHhmmss) {
      grid.SetText(r, 4, QStringLiteral("0"));
      continue;
    }
    // the difference as a clock time: borrowing across the fields, wrapping at midnight
    int secs = (nh - int(Val(t.mid(0, 2)))) * 3600 + (nm - int(Val(t.mid(3, 2)))) * 60 + (ns - int(Val(t.mid(6, 2))));
    secs %= 86400;
    if (secs < 0) secs += 86400;
    // From 09:10:30 to 11:00:00 is 6570 seconds: one hour gives 60, the remaining 2970 seconds
    // give 49, so 109 is shown.
    grid.SetText(r, 4, QString::number(secs / 3600 * 60 + secs % 3600 / 60));
  }
}

QString DeGi_HoldAlarm(const Spread& grid, const QString& nowHhmmss) {
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    const QString name = grid.GetText(r, 1);
    if (Trim(name).isEmpty()) break;
    if (!Trim(grid.GetText(r, 2)).startsWith(QLatin1Char('2'))) continue;
    // "09:30" sorts before "09:30:00", so a time without seconds is due as its minute begins; a
    // blank time is due at once.
    if (Trim(grid.GetText(r, kTimeCol)) > nowHhmmss) continue;
    return name + QStringLiteral(" > ") + grid.GetText(r, kChartCol);
  }
  return QString();
}

void DeGi_TimerTick(ChartWait& w) {
  if (w.Timer1) w.Timer1->setInterval(1000);
  if (++DeGi_Tick >= DeGi_Period()) {
    DeGi_Tick = 0;
    if (w.clock) w.clock(Clock_Now().toString(QStringLiteral("HH:mm")));
    if (Calc_Mode == 0 && w.refreshOn && w.refreshOn()) DeGi_Refresh(w);
    if (Setting_HeldPatientCallNoticeOn() && Calc_Mode == 0 && w.ChtDeGi) {  // 보류환자 호출 안내
      // The old caption is taken down first, so an alarm disappears once no held row is due any
      // more.
      if (w.alarm) w.alarm(QString());
      const QString caption = DeGi_HoldAlarm(*w.ChtDeGi, Now_Text());
      if (!caption.isEmpty()) {
        if (w.beep) {
          w.beep();
          w.beep();
        }
        if (w.alarm) w.alarm(caption);
      }
    }
  }
  // DeGi_Tick is 0 right after a period ends, so the minutes are also rewritten on the refresh
  // tick, even when the period is no multiple of five.
  if (Setting_WaitingTimeShownOn() && DeGi_Tick % 5 == 0 && w.ChtDeGi) DeGi_WaitMinutes(*w.ChtDeGi, Now_Text());
}

bool DeGi_OtherRoomShown(const ChartWait& w) {
  if (!w.filters) return false;
  const int room = w.filters()[2];
  return room > 0 && room != int(Setting_RoomNo());
}

void DeGi_DblClick(ChartWait& w, int col, int row) {
  (void)col;
  if (!w.ChtDeGi || row <= 0) return;
  // Read before anything else, since the refresh below empties the grid.
  const QString chartNo = Trim(Cell_Raw(*w.ChtDeGi, row, kChartCol));
  if (chartNo.isEmpty()) return;
  if (w.openPatient) w.openPatient(chartNo, false);
  if (DeGi_OtherRoomShown(w)) {
    Timer_Stop(w);
    DeGi_Refresh(w);
    Timer_Start(w);
    WaitSys_Send(QStringLiteral("List"), 0, QString(), 0, 0);
  }
  WaitSys_Send(QStringLiteral("Call"), row, QString(), 0, 0);
  QCoreApplication::processEvents();
  if (w.announce) w.announce(row);
}

void Text1_DblClick(ChartWait& w) {
  Timer_Stop(w);
  DeGi_Refresh(w);
  Timer_Start(w);
  if (DeGi_OtherRoomShown(w)) WaitSys_Send(QStringLiteral("List"), 0, QString(), 0, 0);
  WaitSys_Send(QStringLiteral("Call"), 0, QStringLiteral("1"), 0, 0);
  QCoreApplication::processEvents();
  if (w.announce) w.announce(1);
}

void DeGi_RightClick(ChartWait& w, int clickType, int col, int row) {
  if (!w.ChtDeGi) return;
  if (w.colorMode && w.colorMode()) {
    if (w.colorPanel) w.colorPanel(row == 0 ? 25 : 26);
    return;
  }
  if (clickType != 0 || row < 1) return;
  Spread& g = *w.ChtDeGi;
  // DeGi_MoveRoom takes its patient from the active row, so the clicked row must become active
  // before the room menu is offered.
  g.SetActiveCell(row, 1);
  const QString chartNo = Trim(Cell_Raw(g, row, kChartCol));
  if (!chartNo.isEmpty() && w.openPatient) w.openPatient(chartNo, true);
  if (col != 4 || !w.roomMenuNamed || !w.roomMenuNamed()) return;
  const int room = int(Val(Cell_Raw(g, row, 4).left(2)));
  if (chartNo.isEmpty()) return;
  if (w.roomMenu) w.roomMenu(room >= 0 && room <= 10 ? room : -1);
}

bool DeGi_MoveRoom(ChartWait& w, int index) {
  Timer_Stop(w);
  bool changed = false;
  if (w.ChtDeGi) {
    Spread& g = *w.ChtDeGi;
    const int row = g.ActiveRow();
    g.SetRow(row);
    const QString chartNo = Trim(Cell_Raw(g, row, kChartCol));
    const QString date = Visit_Date(w);
    if (!chartNo.isEmpty() && !date.isEmpty()) {
      changed = WaitRoom_MoveJoint(List_Path(date), Setting_PersonDb() + QStringLiteral(".mdb"), date + chartNo, chartNo,
                               QString::number(index));
      // The stations hear of a move only when a visit row was moved (a reservation row has none).
      if (changed) WaitSys_Send(QStringLiteral("Sort2"), row, QStringLiteral("Jin"), int16_t(index), 0);
      DeGi_Refresh(w);
    }
  }
  // Reached on every path, so the timer stopped at the top runs again even when there was nothing
  // to move.
  Timer_Soon(w);
  return changed;
}

bool DeGi_Drop(ChartWait& w, int row, int newRow) {
  if (!w.ChtDeGi) return false;
  if (newRow == row + 1) {
    // dropped where it was: nothing is written, and no earlier reordering is reported again
    w.DeGi_Dropped = true;
    DeGi_DropRow = 0;
    return false;
  }
  Timer_Stop(w);
  const Spread& g = *w.ChtDeGi;
  const QString chartNo = Trim(Cell_Raw(g, row, kChartCol));
  auto secs = [&](int r) { return WaitTime_Seconds(Cell_Raw(g, r, kTimeCol)); };
  auto charted = [&](int r) { return !Trim(Cell_Raw(g, r, kChartCol)).isEmpty(); };

  // newRow is the row the patient is dropped in front of, so its new neighbours are newRow - 1 and
  // newRow; 0 stands for no neighbour or no time.
  const int above = newRow >= 2 ? secs(newRow - 1) : 0;
  const int below = charted(newRow) ? secs(newRow) : 0;
  int t = 0, moved = 0;
  bool have = true;
  if (above != 0 || below != 0) {
    if (above == 0) {
      t = below - 60;
    } else if (below != 0) {
      // Halfway between the neighbours: 09:00:00 and 09:10:00 give 32400 + 300 seconds, 09:05:00.
      // On a move downwards the patient's old row closes up, so row 2 dropped on row 5 ends as row
      // 4.
      t = above + int(Fix((below - above) / 2.0));
      if (newRow >= row) --newRow;
    } else {
      t = above + 60;
      --newRow;
    }
    moved = newRow;
  } else {
    // Dropped in the blank area under the list: the search goes up to the last charted row and
    // adds a minute to its time. Without such a row, or with no time in it, nothing is written.
    int found = 0;
    for (int r = newRow; r >= 1; --r)
      if (charted(r)) {
        found = r;
        break;
      }
    if (found == 0 || secs(found) == 0) {
      have = false;
    } else {
      moved = found;
      t = secs(found) + 60;
    }
  }

  bool changed = false;
  const QString date = Visit_Date(w);
  if (have && !chartNo.isEmpty() && !date.isEmpty()) {
    changed = Update_Rows(List_Path(date), QStringLiteral("update list set tme = ? where \"Key\" = ?"),
                          {WaitTime_Text(t), date + chartNo}) > 0;
    w.DeGi_Dropped = true;
  }
  // With 0 here DeGi_Change still re-reads the list but sends no "Sort1".
  DeGi_DropRow = changed ? moved : 0;
  Timer_Soon(w);
  return changed;
}

void DeGi_Change(ChartWait& w) {
  if (!w.DeGi_Dropped) return;
  // Cleared before the refresh, so a Change raised while the list is refilled returns at once.
  w.DeGi_Dropped = false;
  DeGi_Refresh(w);
  if (DeGi_DropRow > 0) WaitSys_Send(QStringLiteral("Sort1"), DeGi_DropRow, QStringLiteral("Jin"), 0, 0);
}

}  // namespace qel
