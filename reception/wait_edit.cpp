#include "reception/wait_edit.h"

#include <QFile>
#include <QTimer>
#include <optional>

#include "core/choice_dialogs.h"
#include "core/list_search2.h"
#include "core/patient_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/person_store.h"
#include "reception/reception_globals.h"
#include "reception/visit_write.h"
#include "reception/wait_lists.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"
#include "reception/tool_menu.h"

namespace qel {
namespace {


// Medical-aid classes whose co-payment comes from the insurer's approval; 8 to 11 are inpatients.
bool MedAid_Class(int gb1) { return (gb1 >= 2 && gb1 <= 5) || (gb1 >= 8 && gb1 <= 11); }

// After an edit the next tick refreshes both lists at once.
void Timer_RefreshSoon(ReceptionWait& w) {
  w.Refresh_Count = 30;
  if (w.Timer1) {
    w.Timer1->setInterval(100);
    w.Timer1->start();
  }
}

QString List_PathOf(const QString& ymd) { return VisitList_Path(Trim(ymd).left(4)); }

// Writes a file of one line (the system's Print #): replaced whole; false when it cannot.
bool Write_Line(const QString& path, const QString& line) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(line.toLatin1() + "\r\n") >= 0;
}

// One update of the visit list or the patient table with bound values; false on failure.
bool Update_One(const QString& path, const QString& sql, const QVariantList& args) {
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  if (!db) return false;
  return db->Exec(sql, args, &e);
}

// Puts the stored state of the visit back into a payment row after a failed store.
void PayRow_Reload(ReceptionWait& w, int row, const QString& chartNo, const QString& ymd) {
  Spread& g = *w.payGrid;
  DbError e;
  auto db = Database::Open(List_PathOf(ymd), Database::ReadOnly, &e);
  if (!db) return;
  Query q(*db, QStringLiteral("select SHPrice, sw2, SHPrice_CD, IPrice_CD from list where code = ? and ymd = ?"));
  q.Bind(1, chartNo);
  q.Bind(2, ymd);
  if (!q.Next()) return;
  const int sw2 = q.Value(1).toInt();
  g.SetText(row, PayCol::Amount, QString::number(q.Value(0).toLongLong()));
  g.SetText(row, PayCol::Sw2, QString::number(sw2));
  PayWait_CheckMark(g, row, sw2);
  const bool card = q.Value(2).toLongLong() + q.Value(3).toLongLong() > 0;
  g.SetText(row, PayCol::Card, card ? QStringLiteral("1") : QString());
}

// The grid's change event for a cell of a row, with the row active: the window's change handler
// writes the confirmation flag of the active row into the visit (Visit_Write mode 2).
void Raise_Change(Spread& grid, int col, int row) {
  grid.SetActiveCell(row, col);
  emit grid.Change(col, row);
}

// The row's name as the list shows it, without the birth month.
QString Row_Name(const QString& cell) {
  const QString name = Trim(cell);
  return name.contains('(') ? Trim(name.left(name.indexOf('('))) : name;
}

// A list filled before another window deleted or moved the visit: a change from it would act on a
// visit that is no longer there. Told, the lists read again; false then. A list that cannot be read
// now lets the change go on: its write reads the row itself and tells a failure.
bool Row_StillThere(ReceptionWait& w, int listed, const QString& name, const QString& chartNo, const QString& what) {
  if (listed != 0) return true;
  const QString date = Trim(w.receptionDate);
  Msg_Box(Msg_Lines(name + QStringLiteral(" (챠트번호 ") + chartNo + QStringLiteral(")의 ") + date.left(4) + "-" + date.mid(4, 2) +
                    "-" + date.mid(6, 2) + QStringLiteral(" 접수가 목록을 읽은 뒤 삭제되었거나 바뀌었습니다.[]") + what +
                    QStringLiteral("[]목록을 다시 읽습니다.")),
          vbExclamation, QStringLiteral("확인"));
  WaitList_Refresh(w);
  w.Refresh_Count = 0;
  return false;
}

bool PayRow_StillListed(ReceptionWait& w, int row, const QString& what) {
  const QString chartNo = Trim(w.payGrid->GetText(row, PayCol::ChartNo));
  return Row_StillThere(w, PayWait_Listed(w, chartNo), Row_Name(w.payGrid->GetText(row, PayCol::Name)), chartNo, what);
}

QString Wait_Text(const ReceptionWait& w, int row, WaitRole role) {
  const int col = WaitGrid_Col(w.WaitGrid_TimeLayout, role);
  return col > 0 ? w.waitGrid->GetText(row, col) : QString();
}

}  // namespace

int WaitTime_Seconds(const QString& t) {
  return static_cast<int>(Val(Mid(t, 1, 2))) * 3600 + static_cast<int>(Val(Mid(t, 4, 2))) * 60 +
         static_cast<int>(Val(Mid(t, 7, 2)));
}

QString WaitTime_Text(int t) {
  if (t < 0) t = 0;  // a drop before the first minute of the day stays at midnight
  const int h = t / 3600;
  const int m = (t - h * 3600) / 60;
  const int s = t - h * 3600 - m * 60;
  auto two = [](int n) { return Right(QStringLiteral("00") + QString::number(n), 2); };
  return two(h) + ":" + two(m) + ":" + two(s);
}

int WaitGrid_RowRoom(const ReceptionWait& w, int row) {
  if (!w.waitGrid) return 0;
  return static_cast<int>(Val(Left(Wait_Text(w, row, WaitRole::Room), 2)));
}

bool VisitPrice_Update(const QString& chartNo, const QString& ymd, Currency amount, DbError* err) {
  DbError local;
  DbError& e = err ? *err : local;
  const QString path = List_PathOf(ymd);
  const int limit = List_RetryLimit();
  const int32_t price = CLng(amount.ToDouble());
  int failures = 0;
  for (;;) {
    e.Clear();
    if (auto db = Database::Open(path, Database::ReadWrite, &e)) {
      if (db->Begin(&e)) {
        Query cd(*db, QStringLiteral("select SHPrice_CD from list where code = ? and ymd = ?"));
        cd.Bind(1, chartNo);
        cd.Bind(2, ymd);
        const qint64 cardPart = cd.Next() ? cd.Value(0).toLongLong() : 0;
        e = cd.Error();
        if (!e.Failed() &&
            db->Exec(QStringLiteral("update list set SHPrice = ?, SPrice = ?, SHPrice_CH = ? where code = ? and ymd = ?"),
                     {price, price, qint64(price) - cardPart, chartNo, ymd}, &e) &&
            db->Commit(&e))
          return true;
        db->Rollback();
      }
    }
    if (!e.Failed()) e = DbError{1, path};
    if (e.IsLock()) Db_LockPause();
    if (++failures > limit) return false;
  }
}

void PayWait_Confirm(ReceptionWait& w, int row) {
  if (!w.payGrid) return;
  Spread& g = *w.payGrid;
  Timer_Stop(w);
  const QString date = Trim(w.receptionDate);
  const int oldFlag = static_cast<int>(Val(g.GetText(row, PayCol::Sw2)));
  const QString oldAmountText = g.GetText(row, PayCol::Amount);
  const Currency amount = Currency::FromDouble(Val(oldAmountText));
  const QString chartNo = Trim(g.GetText(row, PayCol::ChartNo));
  const int gb1 = static_cast<int>(Val(g.GetText(row, PayCol::Gb1)));
  // a visit deleted since the fill is not confirmed (nothing is written, the lists read again)
  if (!PayRow_StillListed(w, row, QStringLiteral("수납확인을 하지 않았습니다."))) {
    Timer_Start(w);
    return;
  }

  // The confirmation is one save: the flag, a changed co-payment and the audit row "C" together.
  std::optional<int> flag;
  std::optional<Currency> price;
  if (MedAid_Class(gb1)) {
    MedAid_CoPay = amount;
    MedAid_Services.approvalOpen(chartNo, date);
    bool changed = false;
    int newFlag = 1;
    if (MedAid_Services.approvalCount(chartNo, date) <= 0) {
      newFlag = 0;
      // a message without the amount keeps the row's amount: a visit is never priced at 0 by a gap
      const QString item = Trim(MedAid_Services.messageItem(chartNo, date, 34));
      if (!item.isEmpty()) MedAid_CoPay = Currency::FromDouble(Val(item));
      changed = oldFlag == 1;
    } else {
      changed = oldFlag == 0;
    }
    if (gb1 >= 8) newFlag = 1;
    g.SetText(row, PayCol::Sw2, QString::number(newFlag));
    PayWait_CheckMark(g, row, newFlag);
    if (MedAid_CoPay != amount || changed) {
      flag = newFlag;
      price = MedAid_CoPay;
      g.SetText(row, PayCol::Amount, MedAid_CoPay.ToString());
    }
  } else {
    flag = Trim(g.GetText(row, PayCol::Sw2)) == QLatin1String("1") ? 0 : 1;
    g.SetText(row, PayCol::Sw2, QString::number(*flag));
    PayWait_CheckMark(g, row, *flag);
  }
  if (PayConfirm_Write(date, chartNo, flag, price) != 0) {
    // the grid must not show what the visit list does not hold (the save has told the failing file)
    g.SetText(row, PayCol::Amount, oldAmountText);
    g.SetText(row, PayCol::Sw2, QString::number(oldFlag));
    PayWait_CheckMark(g, row, oldFlag);
    PayRow_Reload(w, row, chartNo, date);
  }
  Timer_Start(w);
}

void WaitGrids_Click(ReceptionWait& w, int index, int col, int row, const WaitGridHooks& hooks) {
  if (index == 5 && row == 0 && col == 0) {
    if (hooks.roomFilterMenu) hooks.roomFilterMenu();
    return;
  }
  if ((index == 5 || index == 6) && row == 0) {
    WaitList_Refresh(w);
    w.Refresh_Count = 0;
    return;
  }
  if (index != 6 || row < 1 || !w.payGrid) return;
  Grid_MarkRow(*w.payGrid, row, PayColor_Marked, 0);
  const QString date = Trim(w.receptionDate);
  if (col == PayCol::Mark && date >= QLatin1String("20070701") &&
      !Trim(w.payGrid->GetText(row, PayCol::ChartNo)).isEmpty() &&
      QDate::fromString(date, QStringLiteral("yyyyMMdd")).isValid())
    PayWait_Confirm(w, row);
}

void WaitGrids_DblClick(ReceptionWait& w, int index, int col, int row, const WaitGridHooks& hooks) {
  (void)col;
  QString chartNo;
  if (index == 5 && w.waitGrid && row >= 1) chartNo = Trim(Wait_Text(w, row, WaitRole::ChartNo));
  if (index == 6 && w.payGrid && row >= 1) chartNo = Trim(w.payGrid->GetText(row, PayCol::ChartNo));
  if (!chartNo.isEmpty() && hooks.openPatient) hooks.openPatient(chartNo);
  if (hooks.visitGridFormat) hooks.visitGridFormat();
}

void WaitGrids_RightClick(ReceptionWait& w, int index, int clickType, int col, int row, int mouseY,
                          const WaitGridHooks& hooks) {
  if (index == 6 && w.payGrid && row >= 1 && clickType == 0) {
    Spread& g = *w.payGrid;
    const QString chartNo = Trim(g.GetText(row, PayCol::ChartNo));
    if (chartNo.isEmpty()) return;
    if (col != PayCol::Mark) {
      if (!Setup_Yes(Setup_Ary(238))) return;  // 접수에서 약봉투 출력
      Sel_Code = chartNo;
      Sel_Date = w.receptionDate;
      const QString name = Trim(g.GetText(row, PayCol::Name));
      Sel_Name = name.contains('(') ? name.left(name.indexOf('(')) : name;
      if (hooks.medicineEnvelope) hooks.medicineEnvelope();
      return;
    }
    if (!PayRow_StillListed(w, row, QStringLiteral("수납확인을 바꾸지 않았습니다."))) return;
    const int flag = Trim(g.GetText(row, PayCol::Sw2)) == QLatin1String("0") ? 1 : 0;
    g.SetText(row, PayCol::Sw2, QString::number(flag));
    PayWait_CheckMark(g, row, flag);
    Raise_Change(g, PayCol::Mark, row);
    if (flag == 1 && Val(g.GetText(row, PayCol::Amount)) > 0 && hooks.credit)
      hooks.credit(g.GetText(row, PayCol::Amount), mouseY);
    return;
  }
  if (index != 5 || !w.waitGrid) return;
  if (row == 0) {
    if (clickType == 0 && hooks.userResize) {
      if (*hooks.userResize) {
        *hooks.userResize = false;
        Kill_IfExists(QStringLiteral("c:\\qel\\persp5.ini"));
        w.waitGrid->SetMaxRows(0);
        w.waitGrid->SetMaxRows(20);
        w.waitGrid->SaveToFile(QStringLiteral("c:\\qel\\persp5.ini"));
        List_Search(w);
      } else {
        *hooks.userResize = true;
      }
    } else if (clickType == 2) {
      // a template that cannot be read is told; the list stays laid out as it is
      if (!Template_ReloadTold(*w.waitGrid, QStringLiteral("c:\\qel\\ss_tab\\PerSp5.ss2"))) return;
      if (hooks.allowDrag) hooks.allowDrag(true);
      w.waitGrid->SetMaxCols(7);
      w.waitGrid->SetColHidden(7, true);
      w.WaitGrid_TimeLayout = true;  // the fill must write the seven columns the grid now has
      List_Search(w);
    }
    return;
  }
  // the menu acts on the row that was clicked: it becomes the active row the move reads
  w.waitGrid->SetActiveCell(row, col < 1 ? 1 : col);
  if (Trim(Wait_Text(w, row, WaitRole::ChartNo)).isEmpty()) return;
  if (hooks.roomMoveMenu) hooks.roomMoveMenu(WaitGrid_RowRoom(w, row));
}

void WaitGrids_ButtonClicked(ReceptionWait& w, int index, int col, int row, int buttonDown) {
  if (index != 6 || col != PayCol::Mark || row < 1 || buttonDown == 0 || !w.payGrid) return;
  Spread& g = *w.payGrid;
  const QString chartNo = Trim(g.GetText(row, PayCol::ChartNo));
  if (Setting_WirelessPrescriptionPlace().isEmpty() || chartNo.isEmpty()) return;
  if (Val(g.GetText(row, PayCol::Sw2)) != 1 || g.GetText(row, PayCol::HandOver) == QLatin1String("1")) return;
  if (!PayRow_StillListed(w, row, QStringLiteral("처방전 전달을 하지 않았습니다."))) return;
  if (Write_Line(QStringLiteral("c:\\qel\\krd.txt"), QStringLiteral("1 ") + chartNo))
    g.SetText(row, PayCol::HandOver, QStringLiteral("1"));
}

void WaitList_RoomFilter(ReceptionWait& w, int k) {
  w.Room_Filter = QString::number(k);
  if (k < 0 || k >= w.roomMenu.size() || Trim(w.roomMenu[k]).isEmpty()) w.Room_Filter = QStringLiteral("0");
  List_Search(w);
  Write_Line(QStringLiteral("c:\\qel\\PerSil.ini"), w.Room_Filter);
}

bool WaitRoom_MoveJoint(const QString& listPath, const QString& personPath, const QString& key, const QString& chartNo,
                        const QVariant& room) {
  if (!File_Exists(listPath)) return false;
  int listed = 0;
  std::vector<JointStep> steps;
  JointStep list;
  list.path = listPath;
  list.run = [&](Database& db, const QString& schema, DbError* e) {
    if (!db.Exec(QStringLiteral("update ") + schema + QStringLiteral(".list set gb5 = ? where \"Key\" = ?"), {room, key}, e))
      return false;
    listed = db.Changes();
    return true;
  };
  steps.push_back(std::move(list));
  if (File_Exists(personPath)) {
    JointStep patient;
    patient.path = personPath;
    patient.run = [&](Database& db, const QString& schema, DbError* e) {
      return db.Exec(QStringLiteral("update ") + schema + QStringLiteral(".person set gb5 = ? where code = ?"),
                     {room, Trim(chartNo)}, e);
    };
    steps.push_back(std::move(patient));
  }
  return Save_Joint(steps) == 0 && listed > 0;
}

bool WaitList_MoveRoom(ReceptionWait& w, int k) {
  if (!w.waitGrid) return false;
  Timer_Stop(w);
  const int row = w.waitGrid->ActiveRow();
  const QString c = Wait_Text(w, row, WaitRole::ChartNo);
  const QString date = Trim(w.receptionDate);
  bool written = false;
  if (!Trim(c).isEmpty() && !date.isEmpty()) {
    // a visit deleted since the fill is not moved, and the stations hear of no move (an
    // appointment's row has no visit row: it moves the patient's room alone, as before)
    const bool appointment =
        w.waitGrid->Format(row, WaitGrid_Col(w.WaitGrid_TimeLayout, WaitRole::Name)).foreColor == WaitColor_Reserve;
    if (!appointment && !Row_StillThere(w, WaitList_Listed(w, c), Row_Name(Wait_Text(w, row, WaitRole::Name)), Trim(c),
                        QStringLiteral("진료실을 옮기지 않았습니다."))) {
      Timer_RefreshSoon(w);
      return false;
    }
    written = WaitRoom_MoveJoint(List_PathOf(date), Person_DbPath(), date + Trim(c), c, k);
    if (w.notify) w.notify(QStringLiteral("Sort2"), row, QString(), static_cast<int16_t>(k), 0);
    List_Search(w);
  }
  Timer_RefreshSoon(w);
  return written;
}

bool WaitList_Drop(ReceptionWait& w, int r, int n) {
  if (!w.waitGrid) return false;
  if (n == r + 1) {
    w.Drop_Done = true;
    w.Drop_Moved = false;
    return false;
  }
  Timer_Stop(w);
  const QString c = Trim(Wait_Text(w, r, WaitRole::ChartNo));
  auto secs = [&](int row) { return WaitTime_Seconds(Wait_Text(w, row, WaitRole::Time)); };
  auto chart = [&](int row) { return Trim(Wait_Text(w, row, WaitRole::ChartNo)); };
  auto room = [&](int row) { return Wait_Text(w, row, WaitRole::Room); };

  const int A = n >= 2 ? secs(n - 1) : 0;
  const int B = chart(n).isEmpty() ? 0 : secs(n);
  int T = 0;
  bool have = true;
  if (!Setting_WaitingByRoomTimeOn() || room(r) == room(n)) {
    if (A == 0 && B != 0) {
      T = B - 60;
      Drop_Row = n;
    } else if (A != 0 && B != 0) {
      T = A + static_cast<int>(Int((B - A) / 2.0));
      Drop_Row = n >= r ? n - 1 : n;
    } else if (A != 0) {
      T = A + 60;
      Drop_Row = n - 1;
    } else {
      int found = 0;
      for (int i = n; i >= 1; --i)
        if (!chart(i).isEmpty()) {
          found = i;
          break;
        }
      if (found == 0 || secs(found) == 0) {
        have = false;
      } else {
        T = secs(found) + 60;
        Drop_Row = found;
      }
    }
  } else {
    // the patient stays inside its own room group
    const QString own = room(r);
    int last = r;
    const int step = r < n ? 1 : -1;
    for (int i = r; step > 0 ? i <= n : i >= n; i += step) {
      if (room(i) != own) break;
      last = i;
    }
    T = secs(last) + 60 * step;
    Drop_Row = last;
  }

  bool written = false;
  if (have && !c.isEmpty() && !Trim(w.receptionDate).isEmpty()) {
    const QString date = Trim(w.receptionDate);
    // a visit deleted since the fill gets no time and the stations hear of no new order (an
    // appointment's row has no visit row, as before)
    const bool appointment =
        w.waitGrid->Format(r, WaitGrid_Col(w.WaitGrid_TimeLayout, WaitRole::Name)).foreColor == WaitColor_Reserve;
    if (!appointment && !Row_StillThere(w, WaitList_Listed(w, c), Row_Name(Wait_Text(w, r, WaitRole::Name)), c,
                                        QStringLiteral("대기 순서를 바꾸지 않았습니다."))) {
      w.Drop_Done = true;
      w.Drop_Moved = false;
      Drop_Row = 0;
      Timer_RefreshSoon(w);
      return false;
    }
    written = Update_One(List_PathOf(date), QStringLiteral("update list set tme = ? where \"Key\" = ?"),
                         {WaitTime_Text(T), date + c});
    w.Drop_Done = true;
    w.Drop_Moved = written;
  }
  Timer_RefreshSoon(w);
  return written;
}

void WaitList_AfterDrop(ReceptionWait& w) {
  if (w.Drop_Done) {
    // The change that ends a drop: the stations hear of the new order at once, not at a later change.
    w.Drop_Done = false;
    List_Search(w);
    if (w.Drop_Moved && Drop_Row >= 1 && w.notify) w.notify(QStringLiteral("Sort1"), Drop_Row, QString(), 0, 0);
    w.Drop_Moved = false;
  } else if (Drop_Row >= 1) {
    List_Search(w);
    if (w.notify) w.notify(QStringLiteral("Sort1"), Drop_Row, QString(), 0, 0);
  }
}

bool WaitList_DoctorChoose(ReceptionWait& w, const QString& entry, const std::function<void()>& reloadPatient) {
  const int at = entry.indexOf('~');
  if (at < 0) return false;
  Load_DrSetup(static_cast<int16_t>(Val(Trim(entry.mid(at + 1)))));
  if (reloadPatient) reloadPatient();
  if (w.Window_Activated) WaitList_Refresh(w);
  return true;
}

QString WaitList_TimerTick(ReceptionWait& w) {
  if (w.Timer1) w.Timer1->setInterval(1000);
  const QString clock = Clock_Now().toString(QStringLiteral("HH:mm"));
  const QString s117 = Setting_WaitingKeepReading();
  if (Setup_YesLead(s117)) {
    int p = 30;
    const int comma = s117.indexOf(',');
    if (comma >= 0) {
      p = static_cast<int>(Val(s117.mid(comma + 1)));
      if (p <= 0) p = 30;
    }
    // a count set high by an edit refreshes at once
    if (++w.Refresh_Count >= p) {
      w.Refresh_Count = 0;
      WaitList_Refresh(w);
    }
  }
  return clock;
}

void WaitList_FirstActivation(ReceptionWait& w, const FirstActivationHooks& hooks) {
  if (w.Window_Activated) return;
  if (hooks.chooseFirstDoctor) hooks.chooseFirstDoctor();
  if (Host_Chart != 9) {
    if (Setup_YesLead(Setting_SerialChartNo())) Person_Tt5Index();
    if (hooks.focusDateThenChart) hooks.focusDateThenChart();
  }
  Person_PidIndex();
  if (Trim(w.receptionDate).isEmpty()) w.receptionDate = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  WaitList_Refresh(w);
  if (!PersonIn_ChartNo.isEmpty()) {
    const QString chartNo = PersonIn_ChartNo;
    PersonIn_ChartNo.clear();
    if (hooks.lookup) hooks.lookup(chartNo);
  } else if (hooks.focusChart) {
    hooks.focusChart();
  }
  w.Window_Activated = true;
  if (hooks.visitGridFormat) hooks.visitGridFormat();
}

}  // namespace qel
