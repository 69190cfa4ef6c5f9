/*
 * Fills the per-patient grid SpTbl2 and the per-vaccine grid SpTbl21 from two sources, and prints
 * the register from what SpTbl2 then holds. A search empties both grids, reads vac_list and then,
 * if switched on, the national list, and appends the total rows last. Both sources pass each dose
 * through Vac_Row, which depends on records arriving sorted by patient and vaccine, and count it
 * by vaccine through Vac_Row21 and Vac_Bump. Printing opens the vaccination database again only
 * for the injection site. The column numbers are shared by search, sort, marks and print, and
 * lookups answer in the global Tbl_Lookup.
 */
#include "statistics/treat/tbl3_vaccination.h"

#include <QApplication>
#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <memory>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vac_memo.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/frame/tbl_text.h"
#include "statistics/treat/frm_tbl3.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The order here is the column order that the rest of the code addresses by bare number: 6 to 8
// for doses one to three, 9 for additional doses, 10 for the count, 11 and 12 for the marks.
// Moving a heading means changing search, click and print with it.
const char* const kVacHeads2[] = {"챠트번호", "이    름",  "주민번호",  "코드",       "명칭", "1차접종일",
                                  "2차접종일", "3차접종일", "추가접종일", "합계", "시작", "끝"};
const char* const kVacHeads21[] = {"코드", "명칭", "1차접종", "2차접종", "3차접종", "추가접종", "합계", "시작", "끝"};
const QString kVacTotal = QStringLiteral("        ※ 합계");

// Row -1 addresses the whole column, so the two mark columns, from and from + 1, become tick boxes
// without a loop over rows.
void Vac_Marks(Spread& g, int from) {
  g.SetRow(-1);
  for (int c : {from, from + 1}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
  }
}

// One search's state: the key of the last SpTbl2 row made and the dose count of each row.
struct VacRun {
  Spread* g2 = nullptr;
  Spread* g21 = nullptr;
  QString lastCode, lastVcode;  // trimmed; the vaccine code lower-cased
  // 0 means no row has been made yet, so the first dose can't match the blank key.
  int lastRow = 0;
  // Indexed by the grid's row number, which starts at 1; element 0 stays unused.
  std::vector<int> doses;  // per SpTbl2 row
};

// The SpTbl2 row a dose of (code, vcode) goes to: the last row when its key matches, else a new row.
// True when the row was appended.
bool Vac_Row(VacRun& run, const QString& code, const QString& vcode, const QString& vnm) {
  // Only the latest row is compared, so one patient's doses of a vaccine share a row just when
  // they come one after another. The ORDER BY of both queries provides that; without it the same
  // pair would get several rows.
  const QString c = Trim(code), v = Trim(vcode).toLower();
  if (run.lastRow > 0 && c == run.lastCode && v == run.lastVcode) {
    ++run.doses[size_t(run.lastRow)];
    return false;
  }
  Spread& g = *run.g2;
  const int r = g.MaxRows() + 1;
  g.SetMaxRows(r);
  // One element more than the row count, so that doses[r] exists: the third row needs size 4.
  run.doses.resize(size_t(r) + 1, 0);
  run.doses[size_t(r)] = 1;
  run.lastRow = r;
  run.lastCode = c;
  run.lastVcode = v;
  g.SetText(r, 1, c);
  if (Tbl_Person_Find(c)) {
    g.SetText(r, 2, Tbl_Lookup.Nm);
    // A blank number stays blank instead of turning into a lone dash.
    const QString id = Trim(Tbl_Lookup.Id);
    g.SetText(r, 3, id.isEmpty() ? QString() : Tbl_ByteInsert(id, QStringLiteral("-"), 7));
  }
  g.SetText(r, 4, Trim(vcode));
  g.SetText(r, 5, Trim(vnm));
  return true;
}

// The SpTbl21 row of a vaccine code: letter case counts for vac_list codes, not for the national list.
int Vac_Row21(VacRun& run, const QString& vcode, const QString& vnm, bool anyCase) {
  // Searches the whole grid rather than the last row, because a vaccine comes back with each
  // further patient. The name is taken from the first dose that makes the row; later spellings are
  // ignored.
  Spread& g = *run.g21;
  const QString v = Trim(vcode);
  for (int r = 1; r <= g.MaxRows(); ++r)
    if (Trim(g.GetText(r, 1)).compare(v, anyCase ? Qt::CaseInsensitive : Qt::CaseSensitive) == 0) return r;
  const int r = g.MaxRows() + 1;
  g.SetMaxRows(r);
  g.SetText(r, 1, v);
  g.SetText(r, 2, Trim(vnm));
  return r;
}

// Adds one to a count kept as cell text; a cell not yet written counts as 0 and becomes 1.
void Vac_Bump(Spread& g, int r, int c) { g.SetText(r, c, QString::number(int(Val(g.GetValue(r, c))) + 1)); }

void Vac_Bold(Spread& g, int r, int c) {
  g.SetRow(r);
  g.SetCol(c);
  g.SetFontBold(true);
}

}  // namespace

void Tbl3_VacGrids_Layout(Spread& g2, Spread& g21) {
  g2.SetMaxCols(12);
  for (int c = 1; c <= 12; ++c) g2.SetText(0, c, QString::fromUtf8(kVacHeads2[c - 1]));
  g2.SetColWidth(9, 30);
  Vac_Marks(g2, 11);
  g21.SetMaxCols(9);
  for (int c = 1; c <= 9; ++c) g21.SetText(0, c, QString::fromUtf8(kVacHeads21[c - 1]));
  Vac_Marks(g21, 8);
}

void Tbl3_Vaccination_Search(FrmTbl3& w) {
  const QString caption = w.windowTitle();
  VacRun run;
  run.g2 = w.SpTbl2;
  run.g21 = w.SpTbl21;
  run.g2->SetMaxRows(0);
  run.g21->SetMaxRows(0);
  QProgressBar& bar = *w.Prgtbl;
  bar.setValue(0);
  const TblPeriod& p = Tbl_Period;
  // Year, month and day joined into one text, so that comparing texts orders the dates, as in
  // 20260131 < 20260201.
  const QString from = p.FromYear + p.FromMonth + p.FromDay, to = p.ToYear + p.ToMonth + p.ToDay;
  // The dashes of the input mask are dropped before the number is compared with code. A blank box
  // means all patients.
  const QString chart = Trim(w.SMask2->text().remove(QLatin1Char('-')));
  auto say = [](const QString& path, const QString& text) {
    Msg_Box(path + QStringLiteral(" : ") + text, vbExclamation, QStringLiteral("확인"));
  };

  // vac_list: every row with a dose date in the period
  const QString vacPath = Trim(Db_Vac) + QStringLiteral(".mdb");
  {
    DbError err;
    // With no path set nothing is opened and err stays empty, which selects the fixed message
    // below. In either case the search goes on to the national list and the total rows.
    std::unique_ptr<Database> db = Trim(Db_Vac).isEmpty() ? nullptr : Database::Open(vacPath, Database::ReadOnly, &err);
    if (!db) {
      say(vacPath, err.text.isEmpty() ? QStringLiteral("예방접종 자료가 없습니다.") : err.text);
    } else {
      QStringList any;
      // The numbered parameters ?1 and ?2 recur in all fifteen conditions, so two binds serve them
      // all. ?3 exists only when a chart number is given, and is bound only then.
      for (int n = 1; n <= 15; ++n) any << QStringLiteral("(ymd%1 >= ?1 and ymd%1 <= ?2)").arg(n);
      QString sql = QStringLiteral("SELECT * FROM vac_list WHERE (") + any.join(QStringLiteral(" or ")) + QStringLiteral(")");
      if (!chart.isEmpty()) sql += QStringLiteral(" and code = ?3");
      sql += QStringLiteral(" ORDER BY code, vcode");
      Query q(*db, sql);
      std::vector<QVariantMap> rows;
      if (q.Ok()) {
        q.Bind(1, from);
        q.Bind(2, to);
        if (!chart.isEmpty()) q.Bind(3, chart);
        while (q.Next()) {
          QVariantMap m;
          // Names are lower-cased so that the lookups of ymd1, chk1 and the rest work whatever the
          // letter case in the table.
          for (int i = 0; i < q.ColumnCount(); ++i) m.insert(q.ColumnName(i).toLower(), q.Value(i));
          rows.push_back(std::move(m));
        }
      }
      // Rows are collected before any is shown: a read that fails halfway gives the message and
      // adds none of them, and the progress bar knows its maximum from the start.
      if (!q.Ok() || q.Error().Failed()) {
        say(vacPath, q.Error().text);
      } else if (!rows.empty()) {
        w.setWindowTitle(caption + QStringLiteral(" - 백신접종리스트 작성중..."));
        bar.setMaximum(int(rows.size()));
        int done = 0;
        for (const QVariantMap& m : rows) {
          const QString code = m.value(QStringLiteral("code")).toString();
          const QString vcode = m.value(QStringLiteral("vcode")).toString();
          const QString vnm = m.value(QStringLiteral("vnm")).toString();
          for (int n = 1; n <= 15; ++n) {
            const QString ymd = Trim(m.value(QStringLiteral("ymd%1").arg(n)).toString());
            const QString chk = Trim(m.value(QStringLiteral("chk%1").arg(n)).toString());
            // The query returns a record when any one of its fifteen dates fits, so each date is
            // tested again here. A blank date sorts before the period and drops out, as does a
            // dose whose chk is blank or 0. A record left with no dose makes no grid row.
            if (ymd < from || ymd > to || chk.isEmpty() || Val(chk) == 0) continue;
            Vac_Row(run, code, vcode, vnm);
            Spread& g = *run.g2;
            const int r = run.lastRow;
            // Dose 2 goes to column 7; doses 4 to 15 are joined in column 9, separated by a comma
            // and a blank, which the register splits again.
            if (n <= 3) {
              g.SetText(r, 5 + n, ymd);
            } else {
              const QString old = g.GetText(r, 9);
              g.SetText(r, 9, old.isEmpty() ? ymd : old + QStringLiteral(", ") + ymd);
            }
            g.SetText(r, 10, QString::number(run.doses[size_t(r)]));
            // Dose 2 counts in column 4 of SpTbl21, and every dose after the third in column 6.
            Vac_Bump(*run.g21, Vac_Row21(run, vcode, vnm, false), n <= 3 ? 2 + n : 6);
          }
          bar.setValue(++done);
          QApplication::processEvents();
        }
      }
    }
  }

  // the national immunization list beside the vaccination database
  if (Setting_VaccinationRegistryOn()) {
    const QString path = Path_Folder(Trim(Db_Vac)) + QStringLiteral("\\local_vacc_db.mdb");
    DbError err;
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly, &err);
    if (!db) {
      say(path, err.text);
    } else {
      QString sql = QStringLiteral("SELECT code, mycode, vaname, vdate, vkind FROM ttpreven WHERE vdate >= ? and vdate <= ?");
      QVariantList args{from, to};
      if (!chart.isEmpty()) {
        sql += QStringLiteral(" and code = ?");
        args << chart;
      }
      sql += QStringLiteral(" ORDER BY code, mycode");
      Query q(*db, sql);
      std::vector<QVariantList> rows;
      if (q.Ok()) {
        q.BindAll(args);
        while (q.Next()) rows.push_back({q.Value(0), q.Value(1), q.Value(2), q.Value(3), q.Value(4)});
      }
      if (!q.Ok() || q.Error().Failed()) {
        say(path, q.Error().text);
      } else if (!rows.empty()) {
        w.setWindowTitle(caption + QStringLiteral(" - 국가필수예방접종리스트 작성중..."));
        bar.setMaximum(int(rows.size()));
        int done = 0;
        for (const QVariantList& v : rows) {
          const QString vdate = Trim(v[3].toString());
          if (vdate >= from && vdate <= to) {
            // Here the dose number comes from vkind, one record a dose; anything outside 1 to 3 is
            // treated as an additional dose.
            const int k = int(Val(Trim(v[4].toString())));
            const bool appended = Vac_Row(run, v[0].toString(), v[1].toString(), v[2].toString());
            Spread& g = *run.g2;
            const int r = run.lastRow;
            if (k >= 1 && k <= 3) {
              g.SetText(r, 5 + k, vdate);
            } else if (appended) {
              // Only a dose that opens a row carries its number: vkind 4 gives 20260105[4차], and a
              // later one is added as a bare date.
              g.SetText(r, 9, vdate + QStringLiteral("[%1차]").arg(k));
            } else {
              const QString old = g.GetText(r, 9);
              g.SetText(r, 9, old.isEmpty() ? vdate : old + QStringLiteral(", ") + vdate);
            }
            g.SetText(r, 10, QString::number(run.doses[size_t(r)]));
            Vac_Bump(*run.g21, Vac_Row21(run, v[1].toString(), v[2].toString(), true), k >= 1 && k <= 3 ? 2 + k : 6);
          }
          bar.setValue(++done);
          QApplication::processEvents();
        }
      }
    }
  }

  // total rows: values in place of the grid's formulas
  Spread& g2 = *run.g2;
  // Taken before the total row is added, so the sum doesn't include the total itself. After an
  // empty search the total is row 1 and shows 0.
  const int last2 = g2.MaxRows();
  int sum = 0;
  for (int r = 1; r <= last2; ++r) sum += int(Val(g2.GetValue(r, 10)));
  g2.SetMaxRows(last2 + 1);
  g2.SetText(last2 + 1, 5, kVacTotal);
  g2.SetText(last2 + 1, 10, QString::number(sum));
  Vac_Bold(g2, last2 + 1, 5);
  Vac_Bold(g2, last2 + 1, 10);
  Spread& g21 = *run.g21;
  const int last21 = g21.MaxRows();
  // Indexed by grid column: 3 to 6 hold the column sums and 7 the grand total, the rest is unused.
  // A row with 2, 1, 0 and 3 gets 6 in column 7 and adds 6 to sums[7].
  std::array<int, 8> sums{};
  for (int r = 1; r <= last21; ++r) {
    int row = 0;
    for (int c = 3; c <= 6; ++c) {
      const int v = int(Val(g21.GetValue(r, c)));
      row += v;
      sums[size_t(c)] += v;
    }
    g21.SetText(r, 7, QString::number(row));
    sums[7] += row;
  }
  g21.SetMaxRows(last21 + 1);
  g21.SetText(last21 + 1, 2, kVacTotal);
  Vac_Bold(g21, last21 + 1, 2);
  for (int c = 3; c <= 7; ++c) {
    g21.SetText(last21 + 1, c, QString::number(sums[size_t(c)]));
    Vac_Bold(g21, last21 + 1, c);
  }
  w.setWindowTitle(caption);
}

void Tbl3_VacSubTab_Switch(FrmTbl3& w) {
  // Any index but 1, including the -1 of a tab widget without a current page, counts as the first
  // sub-tab.
  const int sub = w.TabSub2->currentIndex() == 1 ? 1 : 0;
  const int slot = 22 + sub;
  Tbl_Margin_Show(slot, w.txtMargin[0], w.txtMargin[1]);
  const QString v = ChartIni_Get(QStringLiteral("통계"), QStringLiteral("예방접종현황-출력조건%1").arg(sub + 1),
                                 QStringLiteral("0"));
  w.chkPrint->setChecked(Val(v) != 0);
}

void Tbl3_VacGrid_Click(FrmTbl3& w, int index, int col, int row) {
  Spread& g = index == 0 ? *w.SpTbl2 : *w.SpTbl21;
  const int mark = index == 0 ? 11 : 8;
  if (row == 0) {
    // the total row stays last
    if (col >= 1 && col < mark && g.MaxRows() > 2) Tbl_SpSort(g, col, 1, 1, g.MaxRows() - 1, 1, g.MaxCols());
    return;
  }
  if (col == mark || col == mark + 1) Tbl3_Mark_KeepOne(g, col, row);
}

void Tbl3_VacRegister_Layout(Spread& s) {
  s.Reset();
  // Five heading rows and 40 rows for twenty entries of two rows each.
  s.SetMaxRows(45);
  s.SetMaxCols(16);
  struct Fixed {
    int row, col;
    const char* text;
  };
  // Headings of two lines are split over rows 4 and 5, in the same columns the entries use.
  // Printing clears from row 6 down, so these texts last through all pages.
  static const Fixed kFixed[] = {
      {2, 7, "   예방접종실시대장"}, {3, 2, "  발신 :"}, {4, 2, "일련"},   {5, 2, "번호"},     {4, 3, "피접종"},
      {5, 3, "자성명"},           {4, 4, "주민등록"}, {5, 4, "번    호"}, {4, 5, "주  소"}, {4, 6, "보호자"},
      {5, 6, "성  명"},           {4, 7, "전화"},     {5, 7, "번호"},     {4, 8, "접종명"}, {4, 9, "접종내역"},
      {5, 9, "기초"},             {5, 10, "추가"},    {4, 11, "제조"},    {5, 11, "번호"},  {4, 12, "접종"},
      {5, 12, "방법"},            {4, 13, "접종"},    {5, 13, "부위"},    {4, 14, "접종"},  {5, 14, "일시"},
      {4, 15, "접종자"},          {4, 16, "접종"},    {5, 16, "기관"},
  };
  for (const Fixed& f : kFixed) s.SetText(f.row, f.col, QString::fromUtf8(f.text));
}

int Tbl3_VacRegister_Print(FrmTbl3& w) {
  const Spread& g = *w.SpTbl2;
  int start = 0, end = 0;
  for (int r = 1; r <= g.MaxRows(); ++r) {
    if (Val(g.GetValue(r, 11)) > 0) start = r;
    if (Val(g.GetValue(r, 12)) > 0) end = r;
  }
  // Without marks the whole grid is taken. An end mark above the start mark, or an empty grid,
  // prints nothing and returns 0.
  if (!start) start = 1;
  if (!end) end = g.MaxRows();
  // Every way out from here has to pass Tbl_Printer_Restore, the early return included.
  Tbl_Printer_Select();
  if (end < start) {
    Tbl_Printer_Restore();
    return 0;
  }
  Spread sheet;
  Tbl3_VacRegister_Layout(sheet);
  sheet.SetText(3, 4, Setting_ClinicName());
  const QString doctor = Setting_DirectorName(), institution = Setting_InstitutionNo();
  auto clearPage = [&] { sheet.ClearRange(6, 2, 45, 16, true); };
  clearPage();

  // A database that can't be opened isn't reported: site stays null and the register prints with
  // the site column blank. The query is declared after its database and so is destroyed before it.
  std::unique_ptr<Database> vac = Database::Open(Trim(Db_Vac) + QStringLiteral(".mdb"), Database::ReadOnly);
  std::unique_ptr<Query> site;
  if (vac) site = std::make_unique<Query>(*vac, QStringLiteral("SELECT * FROM vac_list WHERE code = ? and vcode = ? LIMIT 1"));
  // Finds the dose slot whose date equals the printed one and turns its chk number into the site
  // text. The one prepared query serves all entries, hence the Reset before each new bind.
  auto siteText = [&](const QString& code, const QString& vcode, const QString& date) {
    if (!site || !site->Ok()) return QString();
    site->Reset();
    site->BindAll({code, vcode});
    if (!site->Next()) return QString();
    for (int n = 1; n <= 15; ++n) {
      if (Trim(site->Value(QStringLiteral("ymd%1").arg(n)).toString()) != date) continue;
      const int chk = int(Val(site->Value(QStringLiteral("chk%1").arg(n)).toString()));
      if (chk > 0) return VacSite_Text(chk);
    }
    return QString();
  };

  // entry is the place on the current page, 1 to 20; serial numbers the entries through all pages.
  int entry = 0, serial = 0, pages = 0;
  QString failure;
  auto printPage = [&] {
    GridPrint p;
    p.colHeaders = p.rowHeaders = p.border = p.gridLines = p.rowNumbers = false;
    p.fitToPage = true;
    p.rowHeight = 0;
    p.headWidth = 0;
    p.orientation = QPageLayout::Landscape;
    // pages grows only after a successful print, so the page being printed is pages + 1.
    p.footer = QStringLiteral("/c ") + QString::number(pages + 1);
    QString err;
    if (!Grid_Print(sheet, p, Tbl_PrintPrinter(), &err)) {
      failure = err;
      return false;
    }
    ++pages;
    return true;
  };
  for (int r = start; r <= end && failure.isEmpty(); ++r) {
    const QString code = Trim(g.GetText(r, 1)), vcode = Trim(g.GetText(r, 4));
    if (!Tbl_Person_Find(code)) continue;
    QStringList dates;
    std::vector<int> doses;
    // Column 7 gives dose number 2. The parts of column 9 get 0, which marks an additional dose;
    // dates and doses stay parallel, one element each per entry.
    for (int c = 6; c <= 8; ++c) {
      const QString d = Trim(g.GetText(r, c));
      if (d.isEmpty()) continue;
      dates << d;
      doses.push_back(c - 5);
    }
    for (const QString& part : g.GetText(r, 9).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      dates << Trim(part);
      doses.push_back(0);
    }
    const QString vnm = g.GetText(r, 5);
    for (int i = 0; i < dates.size() && failure.isEmpty(); ++i) {
      // The person and the drug lookup both answer in Tbl_Lookup. The person is therefore found
      // again for each dose and copied out before Tbl_Medi_Find runs.
      Tbl_Person_Find(code);
      const TblLookup person = Tbl_Lookup;
      Tbl_Medi_Find(vcode, QString());
      const QString unit = Trim(Tbl_Lookup.Unit);
      ++entry;
      ++serial;
      // Entry 1 takes rows 6 and 7, entry 20 takes rows 44 and 45, the last of the sheet.
      const int a = 4 + 2 * entry, b = a + 1;
      // Splits a text by bytes over the entry's two rows. Width 6 puts bytes 1 to 6 above and 7 to
      // 12 below; what is longer is cut off.
      auto two = [&](int col, const QString& text, int width) {
        sheet.SetText(a, col, Trim(Str_MidByte(text, 1, int16_t(width))));
        sheet.SetText(b, col, Trim(Str_MidByte(text, int16_t(width + 1), int16_t(width))));
      };
      sheet.SetText(a, 2, QString::number(serial));
      two(3, Trim(person.Nm), 6);
      const QString id = Trim(person.Id);
      sheet.SetText(a, 4, Trim(Str_MidByte(id, 1, 6)) + QStringLiteral("-"));
      sheet.SetText(b, 4, Trim(Str_MidByte(id, 7, 7)));
      two(5, Trim(person.Addr1), 20);
      two(6, Trim(person.Pnm5), 6);
      two(7, Trim(person.Tel), 10);
      two(8, vnm, 15);
      if (doses[size_t(i)] >= 1) sheet.SetText(a, 9, QStringLiteral("%1차").arg(doses[size_t(i)]));
      else sheet.SetText(a, 10, QStringLiteral("추가"));
      two(11, unit, 10);
      sheet.SetText(a, 12, QStringLiteral("피하주사"));
      two(13, siteText(code, vcode, dates[i]), 8);
      sheet.SetText(a, 14, dates[i]);
      two(15, doctor, 6);
      sheet.SetText(a, 16, institution);
      // A full page is printed at once and its entries cleared. With entry back at 0, a run that
      // ends on a full page prints no empty one after it: 45 doses make pages of 20, 20 and 5. The
      // break leaves only the inner loop; the failure text ends the outer one.
      if (entry == 20) {
        if (!printPage()) break;
        entry = 0;
        clearPage();
      }
    }
  }
  if (failure.isEmpty() && entry > 0) printPage();
  Tbl_Printer_Restore();
  if (!failure.isEmpty()) Msg_Box(failure, vbExclamation, QStringLiteral("확인"));
  else Msg_Box(QStringLiteral("출력완료"), vbInformation, QStringLiteral("확인"));
  // After a failed print this is still the number of pages that went out before it.
  return pages;
}

}  // namespace qel
