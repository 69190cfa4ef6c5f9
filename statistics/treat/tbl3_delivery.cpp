/*
 * Lists expected deliveries or delivery notes of a period in two grids and prints listed notes
 * through a form page. A search loads all matching records first, then looks up each patient in
 * the person database and leaves out records whose patient is not found. Due dates give one row
 * per record, with a room taken from the yearly visit lists. Notes are stored one item per record
 * and are merged into one row per patient and date, which relies on the sort order of the query.
 * Printing reads the notes grid, not the database, so it needs a laid-out and filled grid.
 */
#include "statistics/treat/tbl3_delivery.h"

#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>

#include "core/paths.h"
#include "core/records/delivery_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"

namespace qel {

namespace {

// The order is the column order: entry c - 1 heads column c, and Tbl3_Delivery_Search writes its
// values by the same numbers.
const char* const kDueHeads[] = {"챠트번호", "이    름", "E D C",   "진료실", "L M P", "P M P",  "초   경", "폐   경",
                                 "Para",     "L     D",  "피   임", "결   혼", "P A P", "시작",   "끝"};
// The order follows the item numbers of the stored notes: item n belongs in column n + 3. Runs of
// blanks mark where Dv_NoteTitle breaks the heading.
const char* const kNoteItems[] = {"Gestation",          "Para",          "Time of Delivery",  "Weight",
                                  "Sex",                "Mode of    Delivery", "Episiotomy", "Repair",
                                  "Laceration",         "Block",         "Placenta     Delivery", "Umbilical Cord",
                                  "Cord      Neck",     "Fetal  Membrane   Rupture", "Amniotic Fluid", "Analgesia",
                                  "Postpartum Hemorrhage", "Apger     Score", "Baby            Complication", "담당의"};
// Titles of items 1 to 19 for the printed page. Item 20 has its own label near the foot of the
// page and is not in this list.
const char* const kPageItems[] = {" Gestation",  " Para",          " Time of Delivery", " Weight",
                                  " Sex",        " Mode of Delivery", " Episiotomy",   " Repair",
                                  " Laceration", " Block",         " Placenta Delivery", " Umbillical Card",
                                  " Cord Neck",  " Fetal Menbrane Rupture", " Amniotic Fluid", " Analgesia",
                                  " Postpartum Bemorrhage", " Apger Score", " Baby Complication"};
const QString kDeliveryTitle = QStringLiteral("분만예정일/분만기록");

// "20240315" becomes "2024-03-15"; a text of another length, including an empty one, comes back
// trimmed but otherwise unchanged.
QString Dv_DateText(const QString& ymd) {
  const QString d = Trim(ymd);
  return d.size() == 8 ? d.left(4) + QStringLiteral("-") + d.mid(4, 2) + QStringLiteral("-") + d.mid(6) : d;
}

// Turns two neighbouring columns into tick cells: 14 and 15 in the due-date grid, 24 and 25 in the
// notes grid.
void Dv_Marks(Spread& g, int from) {
  g.SetRow(-1);
  for (int c : {from, from + 1}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
  }
}

// A delivery-note item's title on the lines its design spaces it into (a run of blanks breaks the
// line; a title of several words wider than a column breaks at its last blank), the column as wide
// as its longest line: on one line the items ran far past their columns.
void Dv_NoteTitle(Spread& g, int col, const QString& design) {
  // "Mode of    Delivery" splits at its run of blanks into "Mode of" and "Delivery". "Umbilical
  // Cord" has no such run but 14 characters, so it breaks at its last blank. "Gestation" has
  // exactly 9 and stays on one line.
  QStringList lines = design.split(QRegularExpression(QStringLiteral("\\s{2,}")), Qt::SkipEmptyParts);
  constexpr int kOneLine = 9;  // what the grid's default column holds of these Latin titles
  if (lines.size() == 1 && lines[0].size() > kOneLine && lines[0].contains(QLatin1Char(' '))) {
    const int at = int(lines[0].lastIndexOf(QLatin1Char(' ')));
    lines = QStringList{lines[0].left(at), lines[0].mid(at + 1)};
  }
  // The longest line sets the width: "Umbilical" has 9 letters and asks for 9 * 1.1 + 2 = 11.9. A
  // column that is already wider keeps its width.
  int longest = 0;
  for (const QString& l : lines) longest = std::max(longest, int(l.size()));
  g.SetText(0, col, lines.join(QLatin1Char('\n')));
  // a Latin letter takes about one average character of the grid font, the margins two more
  g.SetColWidth(col, std::max(g.ColWidth(col), longest * 1.1 + 2));
}

// Row 1 is the totals row, so the number is that of the rows below it: four rows give 3.
void Dv_Totals(Spread& g) {
  if (g.MaxRows() < 1) g.SetMaxRows(1);
  g.SetText(1, 1, QStringLiteral("※ 총 인원수 : "));
  g.SetText(1, 2, QString::number(g.MaxRows() - 1));
  g.SetRow(1);
  g.SetCol(-1);
  g.SetFontBold(true);
}

// The room of a patient's latest visit in the year of the expected date, else the year before, from
// the visit lists (gb5); one open file per year and one answer per patient and year.
class Dv_RoomLookup {
 public:
  // For an expected date of 20240110 the list of 2024 is asked first, then that of 2023. Room 0 is
  // a valid answer and ends the search; -1 means that the year gave none. When both years give
  // none, the text is that of room 0.
  QString Text(const QString& chartNo, const QString& edc) {
    const int year = int(Val(edc.left(4)));
    for (int y : {year, year - 1}) {
      const QString key = QString::number(y) + QLatin1Char('|') + chartNo;
      auto hit = cache_.constFind(key);
      int room = -1;
      if (hit != cache_.constEnd()) {
        room = *hit;
      } else {
        Query* q = Year(y);
        if (q) {
          q->Reset();
          q->Bind(1, chartNo);
          if (q->Next()) room = int(Val(q->Value(0).toString()));
        }
        // A miss is stored as well, so the same patient and year are not queried a second time.
        cache_.insert(key, room);
      }
      if (room >= 0) return Tbl3_RoomText(room);
    }
    return Tbl3_RoomText(0);
  }

 private:
  // The query works on the database of the same entry. It is declared after db and is therefore
  // destroyed before it; swapping the two would close the database under a living query.
  struct YearFile {
    std::unique_ptr<Database> db;
    std::unique_ptr<Query> q;
  };
  // Opens a year's file at its first use and keeps it open with its prepared query. The returned
  // pointer stays owned by years_. Without a usable file the result is null and db stays empty, so
  // the next uncached patient tries that year again.
  Query* Year(int y) {
    YearFile& f = years_[y];
    if (!f.db) {
      const QString path = Tbl_DbListPrefix + QString::number(y) + QStringLiteral(".mdb");
      if (Trim(Tbl_DbListPrefix).isEmpty() || !File_Exists(path)) return nullptr;
      f.db = Database::Open(path, Database::ReadOnly);
      if (!f.db) return nullptr;
      f.q = std::make_unique<Query>(*f.db, QStringLiteral("SELECT gb5 FROM list WHERE code = ? ORDER BY ymd DESC LIMIT 1"));
    }
    return f.q && f.q->Ok() ? f.q.get() : nullptr;
  }
  std::map<int, YearFile> years_;
  QHash<QString, int> cache_;
};

}  // namespace

QString Tbl3_RoomText(int room) {
  if (room == 0) return QStringLiteral("구분없음");
  if (room >= 1 && room <= 10) return QStringLiteral("제%1진료실").arg(room);
  return QString();
}

void Tbl3_DeliveryGrids_Layout(Spread& due, Spread& notes) {
  due.SetMaxCols(15);
  for (int c = 1; c <= 15; ++c) due.SetText(0, c, QString::fromUtf8(kDueHeads[c - 1]));
  Dv_Marks(due, 14);
  notes.SetMaxCols(27);
  notes.SetText(0, 1, QStringLiteral("챠트번호"));
  notes.SetText(0, 2, QStringLiteral("이    름"));
  notes.SetText(0, 3, QStringLiteral("작성일"));
  // Items 1 to 20 take columns 4 to 23, directly before the two tick columns.
  for (int i = 1; i <= Dv_NoteItems; ++i) Dv_NoteTitle(notes, i + 3, QString::fromUtf8(kNoteItems[i - 1]));
  notes.SetText(0, 24, QStringLiteral("시작"));
  notes.SetText(0, 25, QStringLiteral("끝"));
  Dv_Marks(notes, 24);
  // The hidden columns keep the insured person's name and the id that the search stores, for
  // Tbl3_DeliveryPage_Fill to print.
  notes.SetColHidden(26, true);
  notes.SetColHidden(27, true);
}

// Labels stand in columns 2 and 4, and Tbl3_DeliveryPage_Fill writes the values beside them in
// columns 3 and 5. A label moved to another row needs the same change there.
void Tbl3_DeliveryPage_Layout(Spread& page) {
  page.SetMaxRows(28);
  page.SetMaxCols(6);
  page.SetText(2, 2, QStringLiteral("      Delivery Note "));
  page.SetText(3, 2, QStringLiteral(" 병    록     번    호:"));
  page.SetText(3, 4, QStringLiteral("산    모    명 :"));
  page.SetText(4, 2, QStringLiteral(" 주  민  등  록  번 호:"));
  page.SetText(4, 4, QStringLiteral("피 보 험 자 명 :"));
  for (int i = 0; i < 19; ++i) page.SetText(6 + i, 2, QString::fromUtf8(kPageItems[i]));
  page.SetText(26, 4, QStringLiteral("       작성일 :"));
  page.SetText(27, 4, QStringLiteral("       담당의 : "));
  page.SetColWidth(2, 22);
  page.SetColWidth(3, 30);
  page.SetColWidth(4, 16);
  page.SetColWidth(5, 16);
}

// Each value cell is overwritten, with an empty text where the note has none, so one page can
// serve note after note without being cleared.
void Tbl3_DeliveryPage_Fill(Spread& page, const Spread& notes, int r) {
  const QString id = notes.GetText(r, 27);
  page.SetText(3, 3, QStringLiteral("  ") + notes.GetText(r, 1));
  page.SetText(3, 5, notes.GetText(r, 2));
  // An id longer than six characters gets a dash after the sixth: 1234567 prints as 123456-7. A
  // shorter one prints as it is.
  page.SetText(4, 3, QStringLiteral("  ") + (id.size() > 6 ? id.left(6) + QStringLiteral("-") + id.mid(6) : id));
  page.SetText(4, 5, notes.GetText(r, 26));
  // Item 1 goes from column 4 to row 6, item 19 from column 22 to row 24. Item 20, in column 23,
  // is written to row 27 below.
  for (int i = 1; i <= 19; ++i) page.SetText(5 + i, 3, notes.GetText(r, i + 3));
  page.SetText(26, 5, notes.GetText(r, 3));
  page.SetText(27, 5, notes.GetText(r, 23));
}

void Tbl3_Delivery_Search(FrmTbl3& w, int sub) {
  const QString path = Prg_DbFile();
  if (Prg_DbPath().isEmpty() || Ob_Setting() || !File_Exists(path)) return;
  // Sub-tab 0 uses date pickers 0 and 1 with chart field 0, sub-tab 1 uses pickers 2 and 3 with
  // chart field 1. A value other than 1 counts as 0.
  const int s = sub == 1 ? 1 : 0;
  const QString from = w.EdcDate[size_t(2 * s)]->date().toString(QStringLiteral("yyyyMMdd"));
  QString to = w.EdcDate[size_t(2 * s + 1)]->date().toString(QStringLiteral("yyyyMMdd"));
  // Texts in yyyyMMdd form compare in the same order as their dates.
  if (from > to) to = from;
  const QString chart = Trim(w.MskEdc[size_t(s)]->text());

  // The order of the selected columns is fixed by the code below, which reads each record by
  // position: para1 to para6 are rec[6] to rec[11], ld to pap are rec[12] to rec[15]. In dvnote,
  // rowid carries the item number and dresult its text.
  QString sql = s == 0 ? QStringLiteral("SELECT ChartNo, edc, lmp, pmp, startm, endm, para1, para2, para3, para4, para5, "
                                        "para6, ld, cont, mary, pap FROM prgdata WHERE edc >= ? and edc <= ?")
                       : QStringLiteral("SELECT ChartNo, wrdate, \"rowid\", dresult FROM dvnote WHERE wrdate >= ? and wrdate <= ?");
  QVariantList args{from, to};
  if (!chart.isEmpty()) {
    sql += QStringLiteral(" and ChartNo = ?");
    args << chart;
  }
  // Notes must arrive by patient and date, because only consecutive records are merged into one
  // row.
  sql += s == 0 ? QStringLiteral(" ORDER BY edc, ChartNo") : QStringLiteral(" ORDER BY ChartNo, wrdate, \"rowid\"");

  DbError err;
  std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly, &err);
  if (!db) {
    Msg_Box(path + QStringLiteral(" : ") + err.text, vbExclamation, kDeliveryTitle);
    return;
  }
  const QString personPath = Db_Person + QStringLiteral(".mdb");
  std::unique_ptr<Database> people = Database::Open(personPath, Database::ReadOnly, &err);
  if (!people) {
    Msg_Box(personPath + QStringLiteral(" : ") + err.text, vbExclamation, kDeliveryTitle);
    return;
  }
  // the records first: the bar's maximum is their number
  std::vector<QVariantList> records;
  {
    Query q(*db, sql);
    if (q.Ok()) {
      q.BindAll(args);
      while (q.Next()) {
        QVariantList rec;
        for (int i = 0; i < q.ColumnCount(); ++i) rec << q.Value(i);
        records.push_back(std::move(rec));
      }
    }
    if (!q.Ok() || q.Error().Failed()) {
      Msg_Box(path + QStringLiteral(" : ") + q.Error().text, vbExclamation, kDeliveryTitle);
      return;
    }
  }
  // The grids are touched only from here on, so a database that cannot be opened or read leaves
  // the earlier list on the screen.
  w.SpTab4->SetMaxRows(1);
  w.SpTab41->SetMaxRows(1);
  Spread& g = s == 0 ? *w.SpTab4 : *w.SpTab41;
  g.ClearRange(1, 1, 1, g.MaxCols(), true);
  if (records.empty()) {
    Msg_Box(QStringLiteral("조건에 해당하는 자료가 없습니다!!"), vbExclamation, kDeliveryTitle);
    return;
  }

  Query person(*people, QStringLiteral("SELECT Nm, pnm5, id FROM person WHERE code = ? LIMIT 1"));
  struct Who {
    bool found = false;
    QString nm, pnm5, id;
  };
  QHash<QString, Who> known;
  // Each chart number is asked once, which matters for notes, where up to 20 item records share a
  // patient. Misses are remembered too.
  auto lookup = [&](const QString& code) {
    auto hit = known.constFind(code);
    if (hit != known.constEnd()) return *hit;
    Who who;
    if (person.Ok()) {
      person.Reset();
      person.Bind(1, code);
      if (person.Next()) {
        who.found = true;
        who.nm = Trim(person.Value(0).toString());
        who.pnm5 = Trim(person.Value(1).toString());
        who.id = Trim(person.Value(2).toString());
      }
    }
    known.insert(code, who);
    return who;
  };

  Dv_RoomLookup rooms;
  QProgressBar& bar = *w.Prgtbl;
  bar.setMaximum(int(records.size()));
  bar.setValue(0);
  QString lastChart, lastDate;
  // Marks that a note row exists. Without it a first record with an empty chart number and date
  // would equal the initial lastChart and lastDate and be written into the totals row.
  bool placed = false;
  Spread::Batch batch(&g);
  for (const QVariantList& rec : records) {
    const QString code = Trim(rec[0].toString());
    const Who who = lookup(code);
    if (who.found) {
      if (s == 0) {
        const int r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        const QString edc = Trim(rec[1].toString());
        g.SetText(r, 1, code);
        g.SetText(r, 2, who.nm);
        g.SetText(r, 3, Dv_DateText(edc));
        g.SetText(r, 4, rooms.Text(code, edc));
        g.SetText(r, 5, Dv_DateText(rec[2].toString()));
        g.SetText(r, 6, Dv_DateText(rec[3].toString()));
        g.SetText(r, 7, Trim(rec[4].toString()));
        g.SetText(r, 8, Trim(rec[5].toString()));
        QStringList para;
        // The six values stay in their places even when empty: 2, 0, 1, 2 and two blanks give
        // "2,0,1,2,,".
        for (int i = 6; i <= 11; ++i) para << Trim(rec[i].toString());
        g.SetText(r, 9, para.join(QLatin1Char(',')));
        // Columns 10 to 13 take rec[12] to rec[15]: ld, cont, mary and pap.
        for (int c = 10; c <= 13; ++c) g.SetText(r, c, Trim(rec[c + 2].toString()));
      } else {
        const QString date = Trim(rec[1].toString());
        // A new row starts when patient or date changes. Items 1 and 4 of one patient on one date
        // therefore fill columns 4 and 7 of the same row.
        if (!placed || code != lastChart || date != lastDate) g.SetMaxRows(g.MaxRows() + 1);
        const int r = g.MaxRows();
        g.SetText(r, 1, code);
        g.SetText(r, 2, who.nm);
        g.SetText(r, 3, Dv_DateText(date));
        const int item = int(Val(rec[2].toString()));
        // an item number outside the note's 20 items has no column
        if (item >= 1 && item <= Dv_NoteItems) g.SetText(r, item + 3, Trim(rec[3].toString()));
        g.SetText(r, 26, who.pnm5);
        g.SetText(r, 27, who.id);
        lastChart = code;
        lastDate = date;
        placed = true;
      }
      Dv_Totals(g);
    }
    bar.setValue(bar.value() + 1);
  }
}

int Tbl3_DeliveryNotes_Print(FrmTbl3& w) {
  Tbl_Printer_Select();
  const Spread& notes = *w.SpTab41;
  int printed = 0;
  if (notes.MaxRows() >= 1) {
    // 0 stands for "no tick found"; the first tick from the top counts in each column. Ticks in
    // rows 3 and 5 print three pages, and no ticks in a grid of six rows print rows 2 to 6.
    int start = 0, end = 0;
    for (int r = 1; r <= notes.MaxRows() && !start; ++r)
      if (Val(notes.GetValue(r, 24)) == 1) start = r;
    for (int r = 1; r <= notes.MaxRows() && !end; ++r)
      if (Val(notes.GetValue(r, 25)) == 1) end = r;
    // row 1 is the totals row, never a note
    start = std::max(start, 2);
    // An end row above the start row, as in a grid holding just the totals row, leaves the loop
    // without a pass and the result 0.
    if (!end) end = notes.MaxRows();
    const int slot = Tbl3_MarginSlot(4, 1);
    for (int r = start; r <= end; ++r) {
      Tbl3_DeliveryPage_Fill(*w.Printdeli, notes, r);
      GridPrint p;
      p.colHeaders = p.rowHeaders = p.border = p.gridLines = p.rowNumbers = false;
      p.fitToPage = true;
      p.rowHeight = 0;
      p.headWidth = 0;
      p.row1 = 1;
      // The printed range is the page size set in Tbl3_DeliveryPage_Layout; rows or columns added
      // there must be added here to be printed.
      p.row2 = 28;
      p.col1 = 1;
      p.col2 = 6;
      p.leftMargin = Tbl_MarginLeft[size_t(slot)];
      p.topMargin = Tbl_MarginTop[size_t(slot)];
      QString err;
      if (!Grid_Print(*w.Printdeli, p, Tbl_PrintPrinter(), &err)) {
        Msg_Box(err, vbExclamation, QStringLiteral("확인"));
        // Leaves the loop instead of returning, so that Tbl_Printer_Restore still follows the
        // selection made at the start. The refused page is not counted.
        break;
      }
      ++printed;
    }
  }
  Tbl_Printer_Restore();
  return printed;
}

}  // namespace qel
