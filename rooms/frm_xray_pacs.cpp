// The x-ray room's imaging commands and order list, and its history lines with the phrase pick list.
#include <QCoreApplication>
#include <algorithm>
#include <QComboBox>
#include <QCursor>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>

#include "core/code_helpers.h"
#include "core/josa.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/ledger_layouts.h"
#include "platform/db/database.h"
#include "platform/outside/pacs_his.h"
#include "platform/ui/dialogs.h"
#include "reception/mask_edit.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "rooms/frm_room.h"
#include "rooms/room_pacs.h"
#include "rooms/rooms_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const QString kPacsBusyText = QStringLiteral("Order 처리중.. 잠시만 기다리세요.");

// Gives 14 digits down to the second. SSCmdPacs_Click builds cancel keys from it and also hands
// the function itself to Pacs_ResultFields.
QString PacsStamp() { return Clock_Now().toString(QStringLiteral("yyyyMMddHHmmss")); }

// colours of the history lines (&HBBGGRR)
VbColor HistoryMarker_Color(const QString& text, bool* any) {
  *any = true;
  // The value is in blue-green-red byte order: 0x8080FF is blue 80, green 80, red FF, the light
  // red of #FF8080. The first character alone decides, so callers trim the text before they pass
  // it.
  if (text.startsWith(QLatin1Char('*'))) return 0x8080FF;  // #FF8080
  if (text.startsWith(QLatin1Char('+'))) return 0xFFC0C0;  // #C0C0FF
  if (text.startsWith(QLatin1Char('-'))) return 0x80FFFF;  // #FFFF80
  if (text.startsWith(QLatin1Char('/'))) return 0xC0FFC0;  // #C0FFC0
  *any = false;
  return vbWhite;
}
constexpr VbColor kHistoryOrange = 0x0080FF;  // #FF8000
constexpr VbColor kPhraseHead = 0x0000C0;     // #C00000

// Pads to four digits by cutting the right end of a longer string: 7 becomes "00007" and then
// "0007". A number above 9999 keeps its last four digits.
QString No4(int n) { return Right(QStringLiteral("0000") + QString::number(n), 4); }

// Whole rows move, across every column, so the hidden columns stay with the text they belong to.
// Rows outside first to last are untouched, and a range of fewer than two rows is left alone,
// which also covers an empty list.
void HistorySort_Rows(Spread& s, int first, int last, int key1, int key2) {
  if (last <= first) return;
  s.SortRows(first, 1, last, s.MaxCols(), {{key1}, {key2}});
}

}  // namespace

// --- imaging commands ----------------------------------------------------------------------------

bool FrmRoom::PacsMedi(const QString& code) {
  // Cleared before any test, so a refused code cannot leave the previous item's name behind for
  // the order that SSCmdPacs_Click fills.
  PacsExamName.clear();
  auto db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return false;
  // The class and the flag sit in different columns depending on Medi_Ver: br15 and br45 for
  // version 2, br1 and br4 otherwise. The name comes from nme5 in both.
  const bool v2 = Medi_Ver == 2;
  Query q(*db, QStringLiteral("select %1, %2, nme5 from medi where code = ?")
                   .arg(v2 ? QStringLiteral("br15") : QStringLiteral("br1"), v2 ? QStringLiteral("br45") : QStringLiteral("br4")));
  q.Bind(1, code);
  if (!q.Ok() || !q.Next()) return false;
  // An item passes when its class is in this list and its second column equals 1. The list is not
  // a plain range: 35 is absent, so an item of class 35 is refused although 34 and 36 pass.
  static const int kSent[] = {32, 33, 34, 36, 37, 38, 39};
  const int cls = q.Value(0).toInt();
  if (std::find(std::begin(kSent), std::end(kSent), cls) == std::end(kSent)) return false;
  if (q.Value(1).toInt() != 1) return false;
  PacsExamName = Trim(q.Value(2).toString());
  return true;
}

// Rebuilds the open order list from the order database. Column 1 is the chart number, 2 the order
// key, 3 the modality, 4 the name and 5 the tick that cancelling reads. Each reload sets the ticks
// back to "0", so a selection does not survive it.
void FrmRoom::Xray_PacsList_Load() {
  Spread& s = *spPacsOrder;
  s.SetMaxRows(0);
  const std::vector<PacsOrder> rows = Pacs_OpenOrders(Pacs_DbPath());
  s.SetMaxRows(int(rows.size()));
  // Row -1 addresses the whole column, so one call makes column 5 a check box in each row. The row
  // count has to be set first.
  s.SetRow(-1);
  s.SetCol(5);
  s.SetCellType(CellType::CheckBox);
  int r = 0;
  for (const PacsOrder& o : rows) {
    ++r;
    s.SetText(r, 1, o.code);
    s.SetText(r, 2, o.key);
    s.SetText(r, 3, o.modality);
    s.SetText(r, 4, o.nm);
    s.SetText(r, 5, QStringLiteral("0"));
  }
}

// Index 0 ticks every row and any other index unticks them. Besides the menu, the
// cancel-everything command uses it to select the rows it is about to cancel.
void FrmRoom::mnu11_Click(int index) {
  for (int r = 1; r <= spPacsOrder->MaxRows(); ++r) spPacsOrder->SetText(r, 5, index == 0 ? QStringLiteral("1") : QStringLiteral("0"));
}

// A right click on the heading row reloads the list; one on an order row opens the selection menu.
// The menu is made at the first use and then kept, with this form as its parent.
void FrmRoom::spPacsOrder_RightClick(int, int row) {
  if (row == 0) return Xray_PacsList_Load();
  if (row < 0 || row > spPacsOrder->MaxRows()) return;
  if (!mnu10) {
    mnu10 = new QMenu(QStringLiteral("선택메뉴"), this);
    mnu10->setObjectName(QStringLiteral("mnu10"));
    mnu10->addAction(QStringLiteral("전체선택"), this, [this] { mnu11_Click(0); });
    mnu10->addAction(QStringLiteral("전체선택취소"), this, [this] { mnu11_Click(1); });
  }
  mnu10->popup(QCursor::pos());
}

// Runs one imaging command: 0 sends new orders for the marked items, 1 cancels the ticked orders,
// 2 cancels the whole list, 3 sends the findings, 9 completes the patient's orders. Inside the
// switch a case ends with break and not return, because the lines after it must release PacsBusy.
// Failures are gathered and shown together at the end.
void FrmRoom::SSCmdPacs_Click(int index) {
  const QString jumin = SSPanel1->text();
  // The cancel command calls processEvents, which can deliver another button click while the first
  // is still running. The flag turns such a click away with a message.
  if (PacsBusy) {
    Msg_Box(kPacsBusyText, vbOKOnly);
    return;
  }
  PacsBusy = true;
  const QString chartNo = Trim(LabMask[0]->Text());
  const QString dbPath = Pacs_DbPath();
  QStringList failed;
  switch (index) {
    case 0: {
      if (chartNo.isEmpty()) break;
      Spread& g = *LabSpread;
      for (int r = 1; r <= g.MaxRows(); ++r) {
        // An item counts as chosen by the background colour of its column 5, not by a tick. Rows
        // without a code, rows with code "*" and items that PacsMedi refuses are passed over
        // without a message.
        if (rooms_small::Back(g, r, 5) != rooms_small::kMarked) continue;
        const QString code = Trim(g.GetText(r, 2));
        if (code.isEmpty() || code == QLatin1String("*") || !PacsMedi(code)) continue;
        PacsOrder o;
        o.code = chartNo;
        o.nm = Trim(Text1->text());
        o.birth = Pacs_Birth(jumin);
        o.mf = Pacs_Sex(jumin);
        o.modality = Trim(cmbPacsEq->currentText());
        o.gumcode = code;
        // PacsExamName was set by the PacsMedi call just above for this same code. When the item
        // has no such name, the text shown in the grid is sent instead.
        o.gumname = PacsExamName.isEmpty() ? Trim(g.GetText(r, 5)) : PacsExamName;
        o.orderdrname = Trim(pickGb5_);
        o.kwa = Trim(pickGb2_);
        QString err;
        if (!Pacs_Order_New(dbPath, pacsProduct_, o, Clock_Now(), &err)) failed << code + QStringLiteral(": ") + err;
      }
      break;
    }
    case 2:
      // Only a yes goes on: it ticks each row and falls through to case 1, which then finds them
      // all selected. Any other answer leaves the ticks as they were.
      if (Msg_Box(QStringLiteral("모두 취소할까요?"), vbYesNo + vbExclamation, QStringLiteral("확인")) != vbYes) break;
      mnu11_Click(0);
      [[fallthrough]];
    case 1: {
      Spread& s = *spPacsOrder;
      if (s.MaxRows() == 0) break;
      QCoreApplication::processEvents();
      QStringList sent;
      for (int r = 1; r <= s.MaxRows(); ++r) {
        if (Trim(s.GetText(r, 5)) != QLatin1String("1")) continue;
        PacsOrder o;
        const QString key = Trim(s.GetText(r, 2));
        // birth date and sex of the order itself, whichever patient is on screen
        if (!Pacs_Order_Find(dbPath, key, &o)) {
          // The order could not be read from the database, so the cancel is built from the four
          // texts of the grid row. Birth date and sex are then not filled in here.
          o.key = key;
          o.code = Trim(s.GetText(r, 1));
          o.modality = s.GetText(r, 3);
          o.nm = s.GetText(r, 4);
        }
        const QString rowChart = Trim(s.GetText(r, 1));
        // The cancel gets a key of its own: the time stamp followed by characters 15 and 16 of the
        // order's key. For order key 2024030509150003 cancelled at 10:20:30 on the same day it is
        // 2024030510203003.
        const QString cancelKey = PacsStamp() + key.mid(14, 2);
        QString err;
        if (!Pacs_Send(pacsProduct_, PacsKind::Cancel, cancelKey, rowChart, Pacs_CancelFields(o), &err)) {
          failed << key + QStringLiteral(": ") + err;
          continue;
        }
        // the channel puts the file in place before it returns: it is visible now, or the imaging
        // system has taken it already; either way the cancel is out, so nothing waits without end
        QCoreApplication::processEvents();
        sent << key;
      }
      // only orders whose cancel went out are closed
      for (const QString& key : sent)
        if (!Pacs_Order_Close(dbPath, key)) failed << key + QStringLiteral(": ") + dbPath;
      break;
    }
    case 3: {
      if (chartNo.isEmpty()) break;
      QString text;
      // Joins the report lines with single blanks and skips empty ones: rows "a", "" and "b" give
      // " a b", which the trim turns into "a b". With no text at all nothing is sent.
      for (int r = 1; r <= BangSpread5->MaxRows(); ++r) {
        const QString line = BangSpread5->GetText(r, 1);
        if (!line.isEmpty()) text += QLatin1Char(' ') + line;
      }
      text = Trim(text);
      if (text.isEmpty()) break;
      PacsOrder o;
      // The findings go to the newest order that fits the chart number, the work date and the
      // chosen equipment. The order is not closed by this command; that is left to command 9.
      if (!Pacs_Order_Newest(dbPath, chartNo, LabMask[1]->Text(), cmbPacsEq->currentText(), &o)) {
        Msg_Box(QStringLiteral("Order를 찾을 수 없습니다."), vbOKOnly);
        break;
      }
      QString err;
      if (!Pacs_Send(pacsProduct_, PacsKind::Result, o.key, chartNo,
                     Pacs_ResultFields(o, chartNo, text, Setting_DirectorName(), PacsStamp), &err))
        failed << o.key + QStringLiteral(": ") + err;
      break;
    }
    case 9: {
      if (chartNo.isEmpty()) break;
      // every open order of the patient, whatever its day or equipment
      Spread& s = *spPacsOrder;
      // Works on the rows the list holds now, picked by chart number and regardless of their
      // ticks. An order that can no longer be found is skipped, and one whose message fails stays
      // open because the close comes after a successful send.
      for (int r = 1; r <= s.MaxRows(); ++r) {
        if (Trim(s.GetText(r, 1)) != chartNo) continue;
        PacsOrder o;
        if (!Pacs_Order_Find(dbPath, Trim(s.GetText(r, 2)), &o)) continue;
        QString err;
        if (!Pacs_Send(pacsProduct_, PacsKind::Complete, o.key, chartNo, Pacs_OrderFields(o, chartNo), &err)) {
          failed << o.key + QStringLiteral(": ") + err;
          continue;
        }
        if (!Pacs_Order_Close(dbPath, o.key)) failed << o.key + QStringLiteral(": ") + dbPath;
      }
      break;
    }
    default: break;
  }
  // Released before the reload and the message box. The list is reloaded even after a failure, so
  // it shows what is really still open while the user reads the message.
  PacsBusy = false;
  Xray_PacsList_Load();
  if (!failed.isEmpty())
    Msg_Box(QStringLiteral("영상 전송을 하지 못했습니다.\n") + failed.join(QLatin1Char('\n')), vbExclamation);
}

void FrmRoom::Xray_Orders_Complete() { SSCmdPacs_Click(9); }

// --- history lines and phrases -------------------------------------------------------------------

void FrmRoom::Xray_History_Load(const QString& chartNo) {
  Spread& rep = *BangSpread5;
  Spread& past = *LabListSpread;
  rep.ClearRange(1, 1, rep.MaxRows(), rep.MaxCols(), false);
  rep.SetMaxRows(10);
  int last = 0;
  // Looks upwards for the last row with a date or text, so the history is added below what
  // LabListSpread already holds. An empty grid gives last = 0 and the history starts at row 1.
  for (int r = past.MaxRows(); r >= 1; --r) {
    if (!past.GetText(r, 1).isEmpty() || !past.GetText(r, 2).isEmpty()) {
      last = r;
      break;
    }
  }
  HistoryNo = 0;
  HistoryRows.clear();
  QString remembered;
  const QString workDate = Trim(LabMask[1]->Text());
  const int first = last + 1;
  int written = 0, repRow = 0, lastNo = 0;
  auto db = Database::Open(Db_Diagnose + QStringLiteral(".mdb"), Database::ReadOnly);
  if (db) {
    Query q(*db, QStringLiteral("select YMD, No, Nae, key from history where code = ? and ifnull(tn1, 0) = 0 order by rowid"));
    q.Bind(1, Trim(chartNo));
    while (q.Ok() && q.Next()) {
      const QString ymd = Trim(q.Value(0).toString()), no = Trim(q.Value(1).toString()), nae = q.Value(2).toString();
      const int pr = last + (++written);
      if (pr > past.MaxRows()) past.SetMaxRows(pr);
      // The date is written in column 1 when it differs from the line before, so a run of one day
      // shows it once. Column 9 carries it on each row, because the sort below needs it there.
      if (ymd != remembered) {
        past.SetText(pr, 1, ymd);
        remembered = ymd;
      }
      past.SetText(pr, 2, nae);
      rooms_small::Set_Fore(past, pr, 2, kHistoryOrange);
      past.SetText(pr, 9, ymd);
      // Second sort key within a date: the 7th line read gets "B07" and the 12th "B12".
      past.SetText(pr, 10, QStringLiteral("B") + Right(QStringLiteral("0") + QString::number(written), 2));
      if (ymd == workDate) {
        // The grid grows by one row for each stored line of the work date, which keeps ten blank
        // rows below them: three stored lines make 13 rows.
        rep.SetMaxRows(rep.MaxRows() + 1);
        ++repRow;
        rep.SetText(repRow, 1, nae);
        bool any = false;
        const VbColor c = HistoryMarker_Color(Trim(nae), &any);
        if (any) rooms_small::Set_Back(rep, repRow, 1, c);
        rep.SetText(repRow, 2, ymd);
        lastNo = int(Val(no));
        rep.SetText(repRow, 3, No4(lastNo));
        // Remembers for the report row which record it shows and the text it had.
        // BangSpread5_Change needs both to tell its own line from one changed elsewhere.
        HistoryRows.insert(repRow, {q.Value(3).toString(), nae});  // the key as stored
      }
    }
  }
  // The blank rows are dated and numbered in advance, on from the last stored number: after 0003
  // come 0004, 0005 and so on. If the database did not open, they start at 0001.
  for (int r = repRow + 1; r <= rep.MaxRows(); ++r) {
    rep.SetText(r, 2, workDate);
    rep.SetText(r, 3, No4(++lastNo));
  }
  HistoryNo = lastNo;
  if (written > 0) {
    // Sorts the added rows by date and then by the "B" number; the rows that were there before
    // keep their places.
    HistorySort_Rows(past, first, last + written, 9, 10);
    past.SetActiveCell(last + written, 1);
  }
}

void FrmRoom::Xray_Past_Load() {
  Spread& s = *BangSelectSpread;
  s.ClearRange(1, 1, s.MaxRows(), s.MaxCols(), false);
  s.SetMaxRows(10);
  int r = 0;
  auto db = Database::Open(Db_Bundle + QStringLiteral(".mdb"), Database::ReadOnly);
  if (db) {
    Query q(*db, QStringLiteral("select code, Gp, Nm from past order by rowid"));
    while (q.Ok() && q.Next()) {
      ++r;
      if (r > s.MaxRows()) s.SetMaxRows(r);
      const QString code = q.Value(0).toString(), gp = q.Value(1).toString();
      s.SetText(r, 1, code);
      s.SetText(r, 2, gp);
      s.SetText(r, 3, q.Value(2).toString());
      // Columns 4 and 5 repeat code and group as they are stored. BangSelectSpread_Change compares
      // them with the edited columns 1 and 2 to see that a phrase has moved to another key.
      s.SetText(r, 4, code);
      s.SetText(r, 5, gp);
      if (Trim(gp) == QLatin1String("*")) rooms_small::Set_Fore(s, r, 3, kPhraseHead);
    }
  }
  // Leaves ten blank rows for new phrases. The sort that follows stops at row r, so these stay at
  // the end; it orders by group first and by code within it, which the picking of a whole group
  // relies on.
  s.SetMaxRows(r + 10);
  HistorySort_Rows(s, 1, r, 2, 1);
  PhraseList_Fit();
}

void FrmRoom::PhraseList_Fit() {
  // every code, group and phrase of the pick list reads whole on its line (the list scrolls sideways
  // beside the report when a phrase is wider than its room)
  Spread& s = *BangSelectSpread;
  Spread::Batch b(&s);
  for (int c = 1; c <= 3; ++c) {
    // A column starts at the width of its heading, with a minimum of 4 characters, and widens to
    // its longest text. Cells holding just blanks do not count.
    double w = std::max(4.0, Layout_CharsFor(*BangSelectSpreadView, s.GetText(0, c)));
    for (int r = 1; r <= s.MaxRows(); ++r) {
      const QString t = s.GetText(r, c);
      if (!Trim(t).isEmpty()) w = std::max(w, Layout_CharsFor(*BangSelectSpreadView, t));
    }
    s.SetColWidth(c, w);
  }
}

// Stores, changes or erases the history line of one report row after an edit. Without an
// eight-character work date and a patient name nothing happens. Picked phrases come through here
// as well, called from BangSelectSpread_Click.
void FrmRoom::BangSpread5_Change(int, int row) {
  const QString workDate = Trim(LabMask[1]->Text());
  if (workDate.size() != 8 || Trim(Text1->text()).isEmpty()) return;
  Spread& rep = *BangSpread5;
  const QString text = Codes_ToNames(*BangSelectSpread, Trim(rep.GetText(row, 1)));
  rep.SetText(row, 1, text);
  const QString date = Trim(rep.GetText(row, 2));
  const QString chartNo = Trim(LabMask[0]->Text());
  const QString path = Db_Diagnose + QStringLiteral(".mdb");
  const QString failed = Db_Diagnose + QStringLiteral(" 데이타베이스 확인");
  const QString elsewhere = QStringLiteral("이 소견은 다른 곳에서 바뀌었거나 지워졌습니다.");
  // only a line this grid read or stored is written again under its key
  const auto kept = HistoryRows.constFind(row);
  // The remembered key must also begin with the row's date, the chart number and "^", for example
  // "202403051234^" for chart 1234. An entry that does not fit is treated as if the row had none,
  // and the text is stored as a new line.
  const bool own = kept != HistoryRows.constEnd() && kept->key.startsWith(date + chartNo + QLatin1Char('^'));
  if (!text.isEmpty()) {
    QString key;
    int no = 0;
    const HistoryStore r = History_Line_Store(path, date, chartNo, int(Val(rep.GetText(row, 3))), text,
                                              own ? kept->key : QString(), own ? kept->nae : QString(), &key, &no);
    if (r == HistoryStore::Full) {
      Msg_Box(QStringLiteral("이 날짜의 소견 번호가 모두 쓰였습니다."), vbExclamation);
      return;
    }
    if (r == HistoryStore::Failed) {
      Msg_Box(failed, vbExclamation);
      return;
    }
    // The store decides the number, which can differ from the one set in advance, so it is written
    // back. The remembered key and text are replaced too; the next edit of this row is compared
    // with them.
    rep.SetText(row, 3, No4(no));
    HistoryRows.insert(row, {key, text.left(100)});
    if (r == HistoryStore::StoredAsNew)
      Msg_Box(elsewhere + QStringLiteral("\n\n고친 소견은 새 번호 ") + Josa(No4(no), QStringLiteral("으로/로")) + QStringLiteral(" 저장했습니다."),
              vbExclamation);
    // one more empty line, numbered on, after every stored change
    HistoryNo = std::max(HistoryNo, no);
    const int n = rep.MaxRows() + 1;
    rep.SetMaxRows(n);
    rep.SetText(n, 2, LabMask[1]->Text());
    rep.SetText(n, 3, No4(++HistoryNo));
    return;
  }
  if (!own) return;  // nothing of this grid's is stored under the row
  // After Erased or Changed the row is forgotten, so text typed there later is stored as a new
  // line. After Failed the entry is kept and the erase can be tried again.
  switch (History_Line_Erase(path, kept->key, kept->nae)) {
    case HistoryErase::Erased: HistoryRows.remove(row); break;
    case HistoryErase::Changed:
      HistoryRows.remove(row);
      Msg_Box(elsewhere + QStringLiteral("\n\n지우지 않았습니다. 환자를 다시 불러 확인하세요."), vbExclamation);
      break;
    case HistoryErase::Failed: Msg_Box(failed, vbExclamation); break;
  }
}

// A click on the heading switches between editing the list and picking from it; going back to
// picking reloads the list. While picking, column 3 takes one phrase or jumps to a group, column 2
// takes a run of phrases of one group, and column 1 goes to the top.
void FrmRoom::BangSelectSpread_Click(int col, int row) {
  Spread& s = *BangSelectSpread;
  if (row == 0) {
    if (s.OperationMode() != Spread::OperationModeNormal) {
      s.SetOperationMode(Spread::OperationModeNormal);
      s.SetBlockMode(false);
    } else {
      s.SetOperationMode(Spread::OperationModeReadOnly);
      s.SetActiveCell(1, 1);
      Xray_Past_Load();
    }
    return;
  }
  if (s.OperationMode() == Spread::OperationModeNormal || row < 0 || Trim(s.GetText(row, 1)).isEmpty()) return;
  Spread& rep = *BangSpread5;
  // The phrase goes below the last filled report row; for rows 1, 2 and 4 filled it is row 5. An
  // empty report starts at row 1.
  int target = 1;
  for (int r = rep.MaxRows(); r >= 1; --r) {
    if (!Trim(rep.GetText(r, 1)).isEmpty()) {
      target = r + 1;
      break;
    }
  }
  auto put = [&](int listRow, int repRow) {
    if (repRow > rep.MaxRows()) rep.SetMaxRows(repRow);
    rep.SetText(repRow, 1, Trim(s.GetText(listRow, 3)));
    // Calls the change handler itself, so a picked phrase is stored in the same way as a typed
    // one, and the report gains its next empty row.
    BangSpread5_Change(1, repRow);
  };
  if (col == 3) {
    // A row with group "*" is a heading: its code is the group of the phrases under it. The list
    // moves to the first such row below, and nothing is put in the report.
    if (Trim(s.GetText(row, 2)) == QLatin1String("*")) {
      const QString group = Trim(s.GetText(row, 1));
      for (int r = row + 1; r <= s.MaxRows(); ++r) {
        if (Trim(s.GetText(r, 2)) == group) {
          // The list goes to its last row first and then back to r, so the group's first phrase is
          // approached from below.
          s.SetRow(s.MaxRows());
          s.SetAction(Spread::ActionGotoCell);
          s.SetActiveCell(r, 3);
          s.SetRow(r);
          s.SetAction(Spread::ActionGotoCell);
          break;
        }
      }
      return;
    }
    put(row, target);
  } else if (col == 2) {
    const QString group = Trim(s.GetText(row, 2));
    put(row, target);
    QCoreApplication::processEvents();
    // Takes the rows that follow while group and code go on, and stops at the first other group or
    // blank code. This depends on the list being sorted by group.
    for (int r = row + 1; r <= s.MaxRows() && Trim(s.GetText(r, 2)) == group && !Trim(s.GetText(r, 1)).isEmpty(); ++r) {
      put(r, ++target);
      QCoreApplication::processEvents();
      rep.SetActiveCell(target, 1);
    }
  } else if (col == 1) {
    s.SetActiveCell(1, 1);
  } else {
    return;
  }
  rep.SetActiveCell(target, 1);
}

// Stores an edited phrase row. With code and group filled it is saved under group^code, and a
// former key is dropped in the same step. With either of them blank, a phrase stored before is
// erased. A new row that is still incomplete does nothing.
void FrmRoom::BangSelectSpread_Change(int, int row) {
  Spread& s = *BangSelectSpread;
  const QString code = Trim(s.GetText(row, 1));
  if (code.isEmpty()) {
    s.SetText(row, 2, QString());
    s.SetText(row, 3, QString());
  }
  s.SetText(row, 1, code);
  PhraseList_Fit();  // a phrase typed in the editing mode reads whole too
  const QString group = Trim(s.GetText(row, 2)), phrase = Trim(s.GetText(row, 3));
  const QString oldCode = Trim(s.GetText(row, 4)), oldGroup = Trim(s.GetText(row, 5));
  const QString path = Db_Bundle + QStringLiteral(".mdb");
  // A row counts as moved when its code or group differs from the loaded copy and it had a code
  // before. Changing code 12 of group A to 13 gives oldKey "A^12" and key "A^13".
  const bool moved = (code != oldCode || group != oldGroup) && !oldCode.isEmpty();
  const QString oldKey = oldGroup + QLatin1Char('^') + oldCode;
  if (!code.isEmpty() && !group.isEmpty()) {
    // Rec_Bundle is shared, so it is emptied before it is filled and must be complete before
    // Save_Joint runs.
    Clear_Bundle();
    const QString key = group + QLatin1Char('^') + code;
    Rec_Bundle.Key = key;
    Rec_Bundle.code = code;
    Rec_Bundle.Gp = group;
    Rec_Bundle.Nm = phrase;
    // a moved phrase leaves its old key in the write that stores the new one: a kill between two
    // writes left it under neither
    std::vector<JointStep> steps{JointStep{path, 7, key, 1, {}}};
    if (moved) {
      JointStep drop;
      drop.path = path;
      drop.run = [oldKey](Database& db, const QString& schema, DbError* err) {
        return db.Exec(QStringLiteral("DELETE FROM ") + schema + QStringLiteral(".Past WHERE key = ?"), {oldKey}, err);
      };
      steps.push_back(drop);
    }
    if (Save_Joint(steps) != 0) {
      Msg_Box(Db_Bundle + QStringLiteral(" 데이타베이스 확인"), vbExclamation);
    } else {
      // the row's phrase is now under the new key: a later change moves it from there
      s.SetText(row, 4, code);
      s.SetText(row, 5, group);
    }
    s.SetMaxRows(s.MaxRows() + 1);
  } else if (moved && Erase_Data(7, oldKey, path, 1) > 0) {
    Msg_Box(Db_Bundle + QStringLiteral(" 데이타베이스 확인"), vbExclamation);
  } else if (moved) {
    s.SetText(row, 4, QString());
    s.SetText(row, 5, QString());
  }
}

}  // namespace qel
