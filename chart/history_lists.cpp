/*
 * Reads a patient's dated entries from two history databases into the chart's grids, then numbers
 * the blank rows below them so that new entries continue the visit date's sequence. HistRead
 * fetches the rows, the two Fill functions lay them out and return the last number given, and the
 * two Load functions hand that number to the window's Save object before it reads the lines back.
 * The opinion letter is built later from the filled memo and reading grids, not from the database,
 * so it shows what the grids hold at that moment. The wiring at the end ties the letter and the
 * family list to mouse clicks.
 */
#include "chart/history_lists.h"

#include <QAbstractItemModel>
#include <QLabel>
#include <QLineEdit>

#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/pick_save.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/print/frm_printform.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "reception/person_store.h"
#include "core/setting_names.h"

namespace qel {

namespace {


QString HistNo4(int n) { return QString::number(n).rightJustified(4, QLatin1Char('0')); }

// Expects eight digits: 20240305 gives 2024-03-05. The length is not checked, so an empty date
// gives just the two dashes.
QString HistDashed(const QString& ymd) { return ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2); }

// Moves the grid's current row and column to the cell, since the colour is set through them.
void HistBack(Spread& g, int row, int col, VbColor c) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetBackColor(c);
}

// The patient's entries of a history database, oldest or newest date first; false when the file is
// there but cannot be read (a missing file is a patient without entries).
struct HistRow {
  QString ymd, no, nae;
};
// A missing file or a missing table counts as success with no rows, so numbering can start at 1.
// When reading breaks off midway, rows may already hold some entries, so callers must drop them on
// false.
bool HistRead(const QString& db, const QString& chartNo, bool readings, std::vector<HistRow>* rows) {
  const QString path = db + QStringLiteral(".mdb");
  if (!File_Exists(path)) return true;
  auto conn = Database::Open(path, Database::ReadOnly);
  if (!conn) return false;
  if (!conn->TableExists(QStringLiteral("history"))) return true;
  // The order matters to both callers: within a date the entries come by No, so the last one seen
  // carries the number to continue from. Readings come newest date first, past history oldest
  // first.
  Query q(*conn, readings ? QStringLiteral("SELECT YMD, No, Nae FROM history WHERE code = ? AND tn1 = 0 ORDER BY YMD DESC, No")
                          : QStringLiteral("SELECT YMD, No, Nae FROM history WHERE code = ? ORDER BY YMD, No"));
  if (!q.Ok()) return false;
  q.Bind(1, Trim(chartNo));
  while (q.Next()) rows->push_back({Trim(q.Value(0).toString()), q.Value(1).toString(), q.Value(2).toString()});
  return !q.Error().Failed();
}

// Rows from `from` to the grid's end: the visit date and the next numbers.
int HistNumberBlank(Spread& g, int from, const QString& visit, int counter) {
  for (int r = from; r <= g.MaxRows(); ++r) {
    g.SetText(r, 2, visit);
    // Counts up before writing, so counter is the last number in use: with 3 passed in, the first
    // blank row gets 0004. With no blank row the counter comes back unchanged.
    g.SetText(r, 3, HistNo4(++counter));
  }
  return counter;
}

}  // namespace

// Writes color only on a match, so the caller's value stays as it was on false; a null color
// merely tests the text.
bool History_MarkerColor(const QString& text, VbColor* color) {
  const QString first = text.left(1);
  VbColor c;
  if (first == QLatin1String("*")) c = Rgb(0xFF, 0x80, 0x80);
  else if (first == QLatin1String("+")) c = Rgb(0xC0, 0xC0, 0xFF);
  else if (first == QLatin1String("-")) c = Rgb(0xFF, 0xFF, 0x80);
  else if (first == QLatin1String("/")) c = Rgb(0xC0, 0xFF, 0xC0);
  else return false;
  if (color) *color = c;
  return true;
}

int History_Chart_Fill(Spread& grid, const QString& chartNo, const QString& visitDate, int* topRow) {
  if (topRow) *topRow = 0;
  const QString visit = Trim(visitDate);
  std::vector<HistRow> rows;
  // Leaves before any row is numbered, with *topRow already 0, so the caller does not scroll
  // either.
  if (!HistRead(Db_Past, chartNo, false, &rows)) return 0;
  const bool dated = Setup_Yes(Setup_Ary(233));  // 챠트에서 과거력날짜 자동
  int counter = 0, j = 0;
  for (const HistRow& h : rows) {
    ++j;
    // Keeps ten rows beyond the current entry, which become the numbered blanks after the loop.
    // Without entries the size is not touched, and the grid's existing rows are numbered from
    // 0001.
    grid.SetMaxRows(j + 10);
    QString shown = Trim(h.nae);
    if (dated) {
      VbColor unused;
      // The marker has to stay the first character, so the date goes in behind it: "*천식" of
      // 20240305 becomes "*2024-03-05:천식", while "천식" becomes "2024-03-05:천식".
      if (History_MarkerColor(shown, &unused))
        shown = shown.left(1) + HistDashed(h.ymd) + ':' + shown.mid(1);
      else
        shown = HistDashed(h.ymd) + ':' + shown;
    }
    grid.SetText(j, 1, shown);
    VbColor c;
    // Tests the stored text, not the shown one, which may have had a date put into it.
    if (History_MarkerColor(h.nae, &c)) HistBack(grid, j, 1, c);
    grid.SetText(j, 2, h.ymd);
    grid.SetText(j, 3, HistNo4(int(Val(h.no))));
    // Overwritten by each entry of the visit date, so the last one counts. Entries of other dates
    // leave it alone, and a visit without entries starts from 0.
    if (h.ymd == visit) counter = int(Val(h.no));
  }
  if (topRow && Setup_Yes(Setup_Ary(344))) {  // 최근 History 보기
    // Picks how many entries stay visible above the blank rows. With 10 entries the top row is 10,
    // 4 or 7 for the three cases; in the last two, a list too short to need it gives 0, no scroll.
    const QString s208 = Setting_SmallPastHistory();
    if (Setup_Yes(s208)) *topRow = j;
    else if (s208 == QLatin1String("YES1")) *topRow = j > 6 ? j - 6 : 0;
    else *topRow = j > 3 ? j - 3 : 0;
  }
  return HistNumberBlank(grid, j + 1, visit, counter);
}

int History_List_Fill(Spread& memo, Spread& list, const QString& chartNo, const QString& visitDate) {
  const QString visit = Trim(visitDate);
  // Both grids are emptied before the read, so a failed read does not leave another patient's
  // entries showing.
  memo.ClearRange(1, 1, memo.MaxRows(), memo.MaxCols(), false);
  memo.SetMaxRows(50);
  list.ClearRange(1, 1, list.MaxRows(), list.MaxCols(), false);
  list.SetMaxRows(0);
  std::vector<HistRow> rows;
  if (!HistRead(Db_Diagnose, chartNo, true, &rows)) return 0;
  int counter = 0, k = 0, i = 0;
  QString previous;
  for (const HistRow& h : rows) {
    list.SetMaxRows(++i);
    // Column 1 shows a date only on its first row, and Opinion_Print relies on this to start a new
    // date heading. Column 4 carries the date on every row.
    if (h.ymd != previous) list.SetText(i, 1, h.ymd);
    previous = h.ymd;
    list.SetText(i, 2, Trim(h.nae));
    list.SetText(i, 4, h.ymd);
    if (h.ymd != visit) continue;
    // Adds one row per entry to the 50 set above, so 50 blank rows remain: 3 readings of the visit
    // date give 53 rows, and rows 4 to 53 are numbered.
    memo.SetMaxRows(memo.MaxRows() + 1);
    ++k;
    memo.SetText(k, 1, Trim(h.nae));
    VbColor c;
    if (History_MarkerColor(Trim(h.nae), &c)) HistBack(memo, k, 1, c);
    memo.SetText(k, 2, h.ymd);
    memo.SetText(k, 3, HistNo4(int(Val(h.no))));
    counter = int(Val(h.no));
  }
  return HistNumberBlank(memo, k + 1, visit, counter);
}

void History_Chart_Load(frmchart& w) {
  w.ChtSp_Clear(ChtGrid::History);
  Spread& grid = *w.ChtSp[ChtGrid::History];
  const QString visit = Trim(w.ChtMask[1]->Text());
  // Without a full eight-character visit date and a patient name the grid stays cleared and Save
  // is not touched.
  if (visit.size() != 8 || Trim(w.Text1->text()).isEmpty()) return;
  int top = 0;
  const int counter = History_Chart_Fill(grid, w.ChtMask[0]->Text(), visit, &top);
  // Runs after the fill, because Lines_Read is given only the grid's index and the rows must be in
  // place by then.
  if (w.Save) {
    w.Save->SymptomNo_Next = counter;
    w.Save->Lines_Read(ChtGrid::History);
  }
  SpreadView* view = w.ChtSpView[ChtGrid::History];
  // Grid rows count from 1 and model rows from 0, hence top - 1.
  if (top > 0 && view && view->model()) view->scrollTo(view->model()->index(top - 1, 0), QAbstractItemView::PositionAtTop);
}

void History_List_Load(frmchart& w) {
  const int counter =
      History_List_Fill(*w.ChtSp[ChtGrid::Notes], *w.BangListSpread, w.ChtMask[0]->Text(), w.ChtMask[1]->Text());
  if (w.Save) {
    w.Save->NoteNo_Next = counter;
    w.Save->Lines_Read(ChtGrid::Notes);
  }
}

bool Opinion_Print(const Spread& memo, const Spread& list, const OpinionPatient& p) {
  if (Msg_Box(QStringLiteral("소견서를 출력할까요?"), vbOKCancel + vbQuestion) != vbOK) return false;
  frmPrintform host;
  Spread& g = host.vaSpread1;
  GridPrint print;
  print.colHeaders = print.rowHeaders = print.border = print.gridLines = print.rowNumbers = false;
  print.rowHeight = 0;
  print.headWidth = 0;
  const QString tpl = QStringLiteral("c:\\qel\\pdprint.ss2");
  if (File_Exists(tpl) && g.LoadFromFile(tpl)) {
    g.ClearRange(1, 1, 32, g.MaxCols(), true);
    // Grows the grid when a cell lies outside the template, so a long memo is not limited by the
    // template's row count.
    auto put = [&g](int row, int col, const QString& text) {
      if (row > g.MaxRows()) g.SetMaxRows(row);
      if (col > g.MaxCols()) g.SetMaxCols(col);
      g.SetText(row, col, text);
    };
    // Pads with blanks and then cuts, so the text is exactly 20 characters wide; the name below
    // gets 12 in the same way.
    put(3, 3, (p.chartNo + QString(20, ' ')).left(20));
    put(4, 2, (p.name + QString(12, ' ')).left(12));
    put(4, 4, p.status.contains(QStringLiteral("♂")) ? QStringLiteral("남")
              : p.status.contains(QStringLiteral("♀")) ? QStringLiteral("여")
                                                        : QString());
    // The age holds years and months, and only the whole years are printed: 45.3 gives 45세.
    put(4, 5, QString::number(int(Val(p.age))) + QStringLiteral("세"));
    put(4, 6, p.regNo.left(6) + '-' + p.regNo.mid(6));
    put(4, 7, QStringLiteral("판독일자 ") + p.visitDate.left(4) + '.' + p.visitDate.mid(4, 2) + '.' + p.visitDate.mid(6, 2));
    int row = 8;
    // Blank memo rows are skipped and the others move up, so the letter's text runs without gaps
    // from row 8.
    for (int r = 1; r <= memo.MaxRows(); ++r) {
      const QString t = Trim(memo.GetText(r, 1));
      if (!t.isEmpty()) put(row++, 2, t);
    }
  } else {
    // the listing: a narrow margin column and the text column
    g.Reset();
    // Also reached when the template exists but does not load. Rows 4 and 5 hold the patient's
    // details, and the entries are appended after them.
    g.SetMaxCols(2);
    g.SetMaxRows(5);
    g.SetColWidth(1, 2);
    g.SetColWidth(2, 90);
    g.SetText(4, 2, QStringLiteral("  챠트번호 : ") + (p.chartNo + QString(20, ' ')).left(20) + QStringLiteral("  성    명 : ") +
                        (p.name + QString(12, ' ')).left(12) + QStringLiteral("  나이,성별 : ") + Trim(p.status));
    g.SetText(5, 2, QStringLiteral("  주    소 : ") + Trim(p.addr1) + ' ' + Trim(p.addr2));
    for (int r = 1; r <= list.MaxRows(); ++r) {
      const QString date = Trim(list.GetText(r, 1));
      if (!date.isEmpty()) {
        // Two rows are added and only the second is filled, which leaves an empty line above each
        // date.
        g.SetMaxRows(g.MaxRows() + 2);
        g.SetText(g.MaxRows(), 2, QStringLiteral("  소견일자 : ") + HistDashed(date));
      }
      const QString text = Trim(list.GetText(r, 2));
      if (!text.isEmpty()) {
        g.SetMaxRows(g.MaxRows() + 1);
        g.SetText(g.MaxRows(), 2, QString(13, ' ') + text);
      }
    }
    // The heading takes 5 rows and a first date 2 more, so 6 or fewer means there is no dated
    // entry; nothing is printed and no message appears.
    if (g.MaxRows() <= 6) return false;
    print.footer = QStringLiteral("/c/p");
  }
  QString err;
  if (!Grid_Print(g, print, Printer_Default(), &err)) {
    Msg_Box(err, vbExclamation);
    return false;
  }
  return true;
}

void BangListSpread_RightClick(frmchart& w, int clickType, int col, int row) {
  (void)col;
  if (clickType != 0 || row != 0) return;
  OpinionPatient p;
  p.chartNo = Trim(w.ChtMask[0]->Text());
  p.name = Trim(w.Text1->text());
  p.visitDate = Trim(w.ChtMask[1]->Text());
  p.status = w.StatusPanel[3] ? w.StatusPanel[3]->text() : QString();
  p.age = Visit_AgeText;
  // The dash is removed because Opinion_Print splits the number by position and puts its own dash
  // after the sixth digit.
  p.regNo = QString(Trim(w.ChtSp[ChtGrid::Info]->GetText(8, 2))).remove('-');
  // A successful search leaves the person in the shared Rec_Person, so the address is copied at
  // once. If nothing is found the address stays empty and the letter is still offered.
  if (!p.chartNo.isEmpty() && Find_Data(17, p.chartNo, Person_DbPath(), 1)) {
    p.addr1 = Rec_Person.Addr1;
    p.addr2 = Rec_Person.Addr2;
  }
  Opinion_Print(*w.ChtSp[ChtGrid::Notes], *w.BangListSpread, p);
}

// Call it once per window: a second call would connect the handlers again and run them twice per
// click. The window is the context object, so the connections end with it.
void History_Wire(frmchart& w) {
  frmchart* win = &w;
  if (w.BangListSpread)
    QObject::connect(w.BangListSpread, &Spread::RightClick, win,
                     [win](int type, int col, int row, int, int) { BangListSpread_RightClick(*win, type, col, row); });
  if (w.ChtLabSp[0])
    QObject::connect(w.ChtLabSp[0], &Spread::DblClick, win, [win](int col, int row) { ChtLabSp_DblClick(*win, 0, col, row); });
}

QString Family_RowChartNo(const Spread& family, int row) {
  const QString t = Trim(family.GetText(row, 3));
  // Drops the seventh character without looking at it, so column 3 must hold the dashed form; six
  // characters or fewer come back whole.
  return t.size() > 6 ? t.left(6) + t.mid(7) : t;
}

void ChtLabSp_DblClick(frmchart& w, int index, int col, int row) {
  (void)col;
  // Row 0 is the header, and only the family list at index 0 opens charts.
  if (index != 0 || row <= 0) return;
  const QString chartNo = Family_RowChartNo(*w.ChtLabSp[0], row);
  if (chartNo.isEmpty()) return;
  w.Open_ChartNo(chartNo);
}

}  // namespace qel
