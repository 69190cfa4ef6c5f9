/*
 * Reads laboratory results of a period into a list grid and prints them as one sheet per patient.
 * Lab_List_Fill writes chart number and date only where they change, and Lab_Sheets relies on
 * this: a chart number starts a new sheet, a blank one continues the open sheet. LabSheetRun
 * carries the state between rows, copying them into a template sheet of the print form and
 * gathering the frame lines, then hands both to a print callback. LabSheet_Run supplies that
 * callback and loads and unloads the template window around the run.
 */
#include "statistics/document/doc_labs.h"

#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>

#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/document/doc_form.h"
#include "statistics/document/doc_patients.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/frame/tbl_dates.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char* const kLabHeads[LabList_Cols] = {"챠트번호", "이    름", "검사일자", "명칭", "결과", "참고치",
                                             "명칭",     "결과",     "참고치",   "시작", "끝"};

// Moves the grid's current cell and turns block mode off, so a caller must set its own position
// again afterwards. Bold is also data here: the fill and the sheets read it back through
// LabGrid_IsBold.
void LabGrid_Bold(Spread& g, int row, int col) {
  g.SetRow(row);
  g.SetCol(col);
  g.SetBlockMode(false);
  g.SetFontBold(true);
  g.SetRowHeight(row, 15);
}

bool LabGrid_IsBold(const Spread& g, int row, int col) { return g.Format(row, col).bold; }

// The columns of a sheet kind.
struct LabKind {
  // A member pointer, because the sheet belongs to the template window, which is loaded anew for a
  // run while this table stays.
  Spread FrmPrintForm::*sheet;
  const QString* file;
  bool split, ranges;
  // Sheet columns of name, result and range for the left and right half; 0 means the kind has no
  // such column.
  int lName, lRes, lRef, rName, rRes, rRef;
  // Characters of a name that fit on one row of a split sheet; the rest goes to the row below.
  int nameCut;
  std::vector<int> verticals;
  // The lines between items start at ruleFrom, to the right of the date in column 2, so a date's
  // block is not cut through.
  int ruleFrom, ruleTo, lastCol;
};

const LabKind& LabKind_Of(bool split, bool ranges) {
  static const LabKind kinds[] = {
      {&FrmPrintForm::Spread2_1, &FrmPrintForm::kSpread2_1File, false, false, 5, 11, 0, 0, 0, 0, 0, {5, 11}, 5, 16, 16},
      {&FrmPrintForm::Spread2_3, &FrmPrintForm::kSpread2_3File, false, true, 5, 10, 14, 0, 0, 0, 0, {5, 10, 14}, 5, 16, 16},
      {&FrmPrintForm::Spread2, &FrmPrintForm::kSpread2File, true, false, 5, 9, 0, 11, 15, 0, 12, {5, 9, 11, 15}, 5, 16, 16},
      {&FrmPrintForm::Spread2_2, &FrmPrintForm::kSpread2_2File, true, true, 4, 7, 9, 11, 14, 16, 9, {4, 7, 9, 11, 14, 16}, 4, 17, 17}};
  // The table order must match this sum: split with ranges is 2 + 1 = 3, the last entry.
  return kinds[(split ? 2 : 0) + (ranges ? 1 : 0)];
}

// The bottom-most row whose check column is ticked; def when none is.
int LabMark_Last(const Spread& g, int col, int def) {
  // Searching upwards makes the lowest tick win: with rows 3 and 8 ticked the answer is 8.
  for (int r = g.MaxRows(); r >= 1; --r)
    if (g.GetValue(r, col) == QStringLiteral("1")) return r;
  return def;
}

// The state of one print run. Open starts a patient's sheet, Place adds one list row, Close
// completes the sheet and prints it. The references must outlive the run.
struct LabSheetRun {
  const Spread& g;
  const LabKind& k;
  Spread& s;
  const std::function<bool(const Spread&, const LabSheet&)>& print;
  LabSheet info;
  // carried is the date in force when the range starts below the row that shows it; lastDate is
  // the last date met in the list rows of this patient.
  QString carried, lastDate;
  bool dated = false, open = false, stopped = false;
  // The next free sheet row; results start at 7, below the rows the reset keeps.
  int next = 7;

  void Put(int row, int col, const QString& text, bool bold) {
    if (row > s.MaxRows()) s.SetMaxRows(row);
    s.SetText(row, col, text);
    if (bold) {
      s.SetRow(row);
      s.SetCol(col);
      s.SetBlockMode(false);
      s.SetFontBold(true);
    }
  }
  // Row r must hold the chart number. The reset comes first, so when the person is not found the
  // cells for age, phone and address stay blank instead of showing the previous patient's.
  void Open(int r) {
    Doc_Template_Reset(2, &s);
    info = LabSheet{};
    info.lastCol = k.lastCol;
    const QString chart = Trim(g.GetText(r, 1));
    info.chartNo = chart;
    lastDate.clear();
    dated = false;
    next = 7;
    open = true;
    s.SetText(2, 4, chart);
    s.SetText(2, 9, Trim(g.GetText(r, 2)));
    if (Tbl_Person_Find(chart)) {
      QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
      s.SetText(2, 14, Tbl_Age_YearMonth(Tbl_Lookup.Id, today));
      s.SetText(3, 4, Tbl_Lookup.Id);
      s.SetText(3, 9, Tbl_Lookup.Pnm5);
      s.SetText(3, 14, Tbl_Lookup.Tel);
      s.SetText(4, 4, Tbl_Lookup.Addr);
    }
  }
  // Calling it with no sheet open does nothing, so the run can call it before every new patient
  // and once more at the end.
  void Close() {
    if (!open) return;
    open = false;
    if (Trim(s.GetText(2, 4)).isEmpty() || stopped) return;
    const int last = next - 1;
    // Without placed rows next is still 7 and last is 6, so no result frame is drawn.
    if (last >= 7) {
      info.rules.push_back({7, 2, last, k.lastCol, GridFrame::Box});
      for (int c : k.verticals) info.rules.push_back({7, c, last, c, GridFrame::Left});
    }
    // the split sheets end with one empty row
    if (k.split) s.SetMaxRows(std::max(s.MaxRows(), last + 1));
    info.lastRow = s.MaxRows();
    // the header band
    for (const auto& [r, c1, c2] : {std::tuple{2, 2, 3}, {3, 2, 3}, {4, 2, 3}, {2, 7, 8}, {3, 7, 8}, {2, 12, 13}, {3, 12, 13}})
      info.rules.push_back({r, c1, r, c2, GridFrame::Box});
    info.rules.push_back({2, 4, 4, k.lastCol, GridFrame::Top | GridFrame::Bottom});
    // A refused print ends the whole run; the patients that follow are not printed.
    if (!print(s, info)) stopped = true;
  }
  void Item(int row, int nameCol, int resCol, int refCol, int gr, int gc) {
    const QString name = Trim(g.GetText(gr, gc));
    Put(row, nameCol, name, LabGrid_IsBold(g, gr, gc));
    Put(row, resCol, Trim(g.GetText(gr, gc + 1)), LabGrid_IsBold(g, gr, gc + 1));
    if (refCol > 0) Put(row, refCol, Trim(g.GetText(gr, gc + 2)), false);
  }
  // Copies list row r to the sheet at next and moves next on by the one or two rows used. lastDate
  // must still be the date before this row, so the caller updates it only afterwards.
  void Place(int r) {
    const int b = next;
    if (b > s.MaxRows()) s.SetMaxRows(b);
    const QString date = Trim(g.GetText(r, 3));
    bool usedCarried = false;
    if (!carried.isEmpty() && s.GetText(b, 2).isEmpty()) {
      Put(b, 2, carried, true);
      carried.clear();
      usedCarried = true;
    } else if (!date.isEmpty() && date != lastDate) {
      Put(b, 2, date, LabGrid_IsBold(g, r, 3));
    }
    if (usedCarried || !date.isEmpty()) {
      // The line across the full width separates two dates; dated keeps it away from the first
      // date of a sheet.
      if (dated && date != lastDate) info.rules.push_back({b, 2, b, k.lastCol, GridFrame::Top});
      dated = true;
    }
    int used = 1;
    if (!k.split) {
      Item(b, k.lName, k.lRes, k.ranges ? k.lRef : 0, r, 4);
      info.rules.push_back({b, k.ruleFrom, b, k.ruleTo, GridFrame::Bottom});
      // The unsplit sheets put the right half of a list row beneath the left one, so such a row
      // takes two sheet rows.
      if (!Trim(g.GetText(r, 7)).isEmpty()) {
        Item(b + 1, k.lName, k.lRes, k.ranges ? k.lRef : 0, r, 7);
        info.rules.push_back({b + 1, k.ruleFrom, b + 1, k.ruleTo, GridFrame::Bottom});
        used = 2;
      }
    } else {
      auto half = [&](int nameCol, int resCol, int refCol, int gc) {
        const QString name = Trim(g.GetText(r, gc));
        if (name.isEmpty() && Trim(g.GetText(r, gc + 1)).isEmpty()) return;
        Item(b, nameCol, resCol, k.ranges ? refCol : 0, r, gc);
        // Replaces the full name Item has just written. With nameCut 12, a name of 15 characters
        // leaves 12 here and puts 3 on row b + 1.
        s.SetText(b, nameCol, name.left(k.nameCut));
        if (name.size() > k.nameCut) {
          Put(b + 1, nameCol, name.mid(k.nameCut), LabGrid_IsBold(g, r, gc));
          used = 2;
        }
      };
      half(k.lName, k.lRes, k.lRef, 4);
      half(k.rName, k.rRes, k.rRef, 7);
      // Both halves share the row, so the line goes under the lower one when either name ran over.
      info.rules.push_back({b + used - 1, k.ruleFrom, b + used - 1, k.ruleTo, GridFrame::Bottom});
    }
    next = b + used;
  }
};

}  // namespace

void Lab_Grid_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  g.SetMaxCols(LabList_Cols);
  for (int c = 1; c <= LabList_Cols; ++c) g.SetText(0, c, QString::fromUtf8(kLabHeads[c - 1]));
  // There are no rows yet; row -1 addresses the whole column, so rows appended later get the check
  // boxes.
  g.SetRow(-1);
  for (int c : {10, 11}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
    g.SetColWidth(c, 4);
  }
  const double widths[] = {9, 9, 10, 16, 8, 12, 16, 8, 12};
  for (int c = 1; c <= 9; ++c) g.SetColWidth(c, widths[c - 1]);
}

// Clears the grid before opening the database, so a failure leaves it empty. False means the
// database could not be read; a period without results returns true.
bool Lab_List_Fill(Spread& g, const QString& chartNo, const QString& from, const QString& to,
                   const std::function<void(int, int)>& progress) {
  g.SetMaxRows(0);
  auto db = Database::Open(Trim(Db_Lab) + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return false;
  QString sql = QStringLiteral("select chtno, ymd, g, h, no, code, nm, tt1, kulga from lab_list where ymd between ? and ?");
  QVariantList args{from, to};
  if (!Trim(chartNo).isEmpty()) {
    sql += QStringLiteral(" and chtno = ?");
    args << Trim(chartNo);
  }
  // The grouping below depends on this order: it compares a result only with the last grid row,
  // and h descending puts a heading (h = 1) ahead of the h = 0 results of its group.
  sql += QStringLiteral(" order by chtno asc, ymd desc, g asc, h desc, no asc");
  struct LabRow {
    QString chart, ymd, code, nm, tt1, kulga;
    bool header;
  };
  std::vector<LabRow> rows;
  {
    Query q(*db, sql);
    if (!q.Ok()) return false;
    q.BindAll(args);
    while (q.Next())
      rows.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(5).toString()),
                      Trim(q.Value(6).toString()), Trim(q.Value(7).toString()), Trim(q.Value(8).toString()),
                      q.Value(3).toInt() == 1});
    if (q.Error().Failed()) return false;
  }
  QHash<QString, QString> ranges;
  // Looks a code up once and keeps the text, even an empty one, so a code without a range is not
  // queried again.
  auto range = [&](const QString& code) {
    if (ranges.contains(code)) return ranges.value(code);
    QString text;
    Query q(*db, QStringLiteral("select unit, j1, j2 from lab_setup where trim(code) = ? limit 1"));
    if (q.Ok()) {
      q.Bind(1, code);
      if (q.Next()) text = Lab_Range_Text(q.Value(1).toString(), q.Value(2).toString(), q.Value(0).toString());
    }
    ranges.insert(code, text);
    return text;
  };
  Spread::Batch batch(&g);
  if (progress && !rows.empty()) progress(int(rows.size()), 0);
  QString chart, date;
  bool any = false;
  int done = 0;
  for (const LabRow& row : rows) {
    const int last = g.MaxRows();
    if (last > 0) {
      // Blank cells mean "as above", so the previous values stay. Each result adds at most one
      // row, hence looking at the last row misses no change. The dashes go because ymd is compared
      // without them.
      if (!Trim(g.GetText(last, 1)).isEmpty()) chart = Trim(g.GetText(last, 1));
      if (!Trim(g.GetText(last, 3)).isEmpty()) date = Trim(g.GetText(last, 3)).remove(QLatin1Char('-'));
    }
    auto left = [&](int r) {
      g.SetText(r, 4, row.nm);
      g.SetText(r, 5, row.kulga);
      if (row.header) {
        LabGrid_Bold(g, r, 4);
        LabGrid_Bold(g, r, 5);
      } else {
        g.SetText(r, 6, range(row.code));
      }
    };
    auto append = [&]() {
      const int r = g.MaxRows() + 1;
      g.SetMaxRows(r);
      return r;
    };
    // any forces the first result into a patient row even if its chart number is empty and so
    // equals the initial chart.
    if (!any || row.chart != chart) {
      const int r = append();
      g.SetText(r, 1, row.chart);
      g.SetText(r, 2, row.tt1);
      g.SetText(r, 3, Doc_DateShown(row.ymd));
      for (int c = 1; c <= 3; ++c) LabGrid_Bold(g, r, c);
      left(r);
    } else if (row.ymd != date || row.header) {
      const int r = append();
      g.SetText(r, 3, Doc_DateShown(row.ymd));
      LabGrid_Bold(g, r, 3);
      left(r);
    } else if (!Trim(g.GetText(last, 4)).isEmpty()) {
      // Plain results pair up, but nothing is set beside a bold heading. A heading followed by A,
      // B and C gives three rows: the heading, A with B, then C.
      if (!Trim(g.GetText(last, 7)).isEmpty() || LabGrid_IsBold(g, last, 4)) {
        left(append());
      } else {
        g.SetText(last, 7, row.nm);
        g.SetText(last, 8, row.kulga);
        g.SetText(last, 9, range(row.code));
      }
    }
    any = true;
    if (progress) progress(int(rows.size()), ++done);
  }
  if (progress) progress(0, 0);
  return true;
}

void Lab_List_Search(FrmTbl1& w) {
  const bool read = Lab_List_Fill(*w.SpTbl1, w.SMask1->text(), Tbl_FromDate, Tbl_ToDate, [&w](int max, int value) {
    // The closing call passes 0, which must not become the maximum: a QProgressBar with both
    // limits 0 shows a busy indicator.
    if (max > 0) w.Prgtbl->setMaximum(max);
    w.Prgtbl->setValue(max > 0 ? std::min(value, max) : 0);
  });
  w.Prgtbl->setValue(0);
  // an empty list must not look like a period without results
  if (!read)
    Msg_Box(QStringLiteral("검사 데이타베이스를 읽을 수 없습니다.\n") + Trim(Db_Lab) + QStringLiteral(".mdb"), vbExclamation,
            QStringLiteral("확인"));
}

void Lab_Sheets(const Spread& g, bool split, bool withRanges,
                const std::function<bool(const Spread&, const LabSheet&)>& print) {
  if (g.MaxRows() < 1) return;
  // Without ticks the range is the whole list. In a list of 20 rows with only row 8 ticked as
  // start, rows 8 to 20 are taken; an end above the start prints nothing.
  const int first = LabMark_Last(g, 10, 1), last = LabMark_Last(g, 11, g.MaxRows());
  if (last < first) return;
  const LabKind& k = LabKind_Of(split, withRanges);
  Spread& sheet = PrintForm_Load().*k.sheet;
  LabSheetRun run{g, k, sheet, print, {}, {}, {}};
  // A range that starts inside a patient's rows has no chart number of its own, so the nearest one
  // above opens the sheet. With the number in row 4, the date in row 5 and a start at row 6, the
  // sheet opens from row 4 and carries the date of row 5.
  if (Trim(g.GetText(first, 1)).isEmpty()) {
    for (int r = first - 1; r >= 1; --r)
      if (!Trim(g.GetText(r, 1)).isEmpty()) {
        run.Open(r);
        break;
      }
  }
  if (Trim(g.GetText(first, 3)).isEmpty()) {
    for (int r = first - 1; r >= 1; --r)
      if (!Trim(g.GetText(r, 3)).isEmpty()) {
        run.carried = Trim(g.GetText(r, 3));
        break;
      }
  }
  for (int r = first; r <= last && !run.stopped; ++r) {
    if (!Trim(g.GetText(r, 1)).isEmpty()) {
      run.Close();
      if (run.stopped) break;
      run.Open(r);
    }
    if (run.open) run.Place(r);
    if (!Trim(g.GetText(r, 3)).isEmpty()) run.lastDate = Trim(g.GetText(r, 3));
  }
  // No further chart number follows the last patient, so that sheet is printed here.
  run.Close();
}

namespace {

void LabSheet_Run(FrmTbl1& w, bool split) {
  if (w.SpTbl1->MaxRows() < 1) return;
  const bool ranges = !w.chkRef[1]->isChecked();
  const LabKind& k = LabKind_Of(split, ranges);
  // Too few columns is taken as a template that did not load; the check stands before any patient
  // is written.
  if ((PrintForm_Load().*k.sheet).MaxCols() < k.lastCol) {
    Msg_Box(QStringLiteral("검사결과지 양식 파일이 없습니다.\n") + *k.file, vbExclamation, QStringLiteral("확인"));
    PrintForm_Unload();
    return;
  }
  Lab_Sheets(*w.SpTbl1, split, ranges, [](const Spread& s, const LabSheet& info) {
    Tbl_Printer_Select();
    GridPrint p;
    p.colHeaders = p.rowHeaders = p.border = p.gridLines = p.rowNumbers = false;
    p.fitToPage = true;
    p.rowHeight = 0;
    p.headWidth = 0;
    p.row1 = 1;
    p.row2 = info.lastRow;
    p.col1 = 1;
    p.col2 = info.lastCol;
    p.frames = info.rules;
    p.header = QStringLiteral("/c/fn\"굴림체\"/fz\"20\"/fb1/fu1/fi0") + Setting_ClinicName() + QStringLiteral(" 검사결과지/n");
    p.footer = QStringLiteral("/c/p");
    p.leftMargin = Tbl_MarginLeft[2];
    p.topMargin = Tbl_MarginTop[2];
    QString err;
    const bool ok = Grid_Print(s, p, Tbl_PrintPrinter(), &err);
    // The printer chosen for this sheet is given back before the message, on success and on
    // failure alike.
    Tbl_Printer_Restore();
    if (!ok) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return ok;
  });
  PrintForm_Unload();
}

}  // namespace

void Lab_Sheet_Print(FrmTbl1& w) { LabSheet_Run(w, false); }
void Lab_Sheet_PrintSplit(FrmTbl1& w) { LabSheet_Run(w, true); }

}  // namespace qel
