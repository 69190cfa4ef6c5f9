/*
 * Builds two statistics for a chosen period: how much of each code was used, in spdMedi, and the
 * amounts of each charge item, in SpTbl4. The code reading gathers its rows in memory and writes
 * them to the grid; the pricing step then takes codes and quantities back from that grid, so it
 * must run after the reading, and the sort comes last. The item readings, one summed by SQL and
 * one walking visit by visit, share a table of sums that one function writes out with the derived
 * totals. All the readings move the same progress bar.
 */
#include "statistics/treat/tbl3_usage.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>
#include <QRegularExpression>
#include <QRadioButton>
#include <array>
#include <memory>
#include <vector>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// One line of the item table's two title columns. The position in kItemRows fixes the grid row, so
// inserting an entry shifts the rows to which the stored rowid values point.
struct ItemRow {
  const char* group;  // "" on continuation rows
  const char* item;
};
// Rows 2 to 53 of SpTbl4.
const ItemRow kItemRows[52] = {
    {"01. 진찰료", "초진"}, {"     (외래병원 관리료포함)", "재진"}, {"", "응급의료관리료"}, {"", "회송료"}, {"", "기타"},
    {"02. 입원료", "일반"}, {"", "내.정신.소아과"}, {"", "집중치료실"}, {"", "격리병실"}, {"", "분만관련관리료"},
    {"", "무균치료"}, {"", "기타"},
    {"03. 투약 및 처방전료", "내복"}, {"", "외용"}, {"", "처방전"},
    {"04. 주사료", "피하근육내"}, {"", "정맥내"}, {"", "수액제"}, {"", "기타"}, {"", "특정재료"},
    {"05. 마취료", ""}, {"06. 이학요법료", ""}, {"07. 정신요법료", ""},
    {"08. 처치 및 수술료", "처치"}, {"", "수술"}, {"", "수혈"}, {"", "캐스트"},
    {"09. 검사료", "기능.내시경검사"}, {"", "기타검사"},
    {"10. 방사선진단 및 치료료", "진단"}, {"", "치료"},
    {"C. CT", ""}, {"M. MRI", ""}, {"11.급여식대", ""}, {"급여소계", ""}, {"적용율(%)", ""}, {"총진료비", ""},
    {"본인일부부담금", ""}, {"장애인기금", ""}, {"대불신청금", ""}, {"청구액", ""}, {"비급여", ""},
    {"보조기장착료", ""}, {"컴퓨터단층촬영", ""}, {"확인수수료", ""}, {"치과", ""}, {"치과보철료", ""},
    {"보철교정료", ""}, {"안치료", ""}, {"지정진료료", ""}, {"이송료", ""}, {"비급여소계", ""},
};
// One title row and 52 item rows. The sums have kItemLast + 1 entries so that a grid row is its
// own index; entries 0 and 1 stay unused.
constexpr int kItemLast = 53;

// The month form picks the files and the day form bounds the rows in them.
QString Usage_Ym(const QDateEdit* d) { return d->date().toString(QStringLiteral("yyyyMM")); }
QString Usage_Ymd(const QDateEdit* d) { return d->date().toString(QStringLiteral("yyyyMMdd")); }

// The months yyyymm from the start month to the end month.
QStringList Usage_Months(const QString& from, const QString& to) {
  // Counts through the turn of the year: 202311 to 202402 gives 202311, 202312, 202401 and 202402.
  // A start after the end gives an empty list.
  QStringList out;
  int y = from.left(4).toInt(), m = from.mid(4, 2).toInt();
  const int end = to.toInt();
  while (y * 100 + m <= end) {
    out << QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
    if (++m > 12) {
      m = 1;
      ++y;
    }
  }
  return out;
}

QString Usage_Number(double v) {
  // Four decimals are always written first, so the trimming stops at the decimal point: 12.5
  // becomes "12.5000" and then "12.5", while 100 becomes "100.0000" and then "100".
  return QString::number(v, 'f', 4).remove(QRegularExpression(QStringLiteral("\\.?0+$")));
}

// The rows of spdMedi while a reading runs: written to the grid once at its end.
struct UsageRow {
  // The chart reading leaves ycode and amount empty and claim false; the claim reading fills them
  // all.
  QString code, ycode, name;
  double qty = 0;
  Currency amount;
  bool claim = false;
};

// One set prescription's lines, read once a reading.
struct SetLine {
  // The quantity of a set line is dos times day, as for a line written directly in a chart.
  QString code, name;
  double dos = 0, day = 0;
};

// Adds one item row of clspr into SpTbl4 by the layout's rule.
void Item_Add(std::array<std::array<double, 4>, kItemLast + 1>& sums, int rowid, double v1, double v2, double v3) {
  // The test guards the array index and also keeps row 53 out, because Item_Write works that row
  // out itself.
  if (rowid < 2 || rowid >= kItemLast) return;
  // Only values above zero are added. The third value counts from row 14 on, so the consultation
  // and admission rows, 2 to 13, never get one.
  if (v1 > 0) sums[size_t(rowid)][1] += v1;
  if (v2 > 0) sums[size_t(rowid)][2] += v2;
  if (rowid > 13 && v3 > 0) sums[size_t(rowid)][3] += v3;
}

// Sum k goes to column 2 + k, and a zero sum leaves the cell blank. The totals are then worked out
// from the cells just written, so the order of the three loops matters.
void Item_Write(Spread& g, const std::array<std::array<double, 4>, kItemLast + 1>& sums) {
  Spread::Batch batch(&g);
  for (int r = 2; r <= kItemLast; ++r) {
    for (int k = 1; k <= 3; ++k)
      g.SetText(r, 2 + k, sums[size_t(r)][size_t(k)] != 0 ? Usage_Number(sums[size_t(r)][size_t(k)]) : QString());
  }
  // the layout's formulas, as values
  double s4 = 0, s5 = 0;
  // Row 53 is the subtotal of rows 43 to 52, and it must be written before the next loop, which
  // gives row 53 its own total too.
  for (int r = 43; r <= 52; ++r) {
    s4 += Val(g.GetValue(r, 4));
    s5 += Val(g.GetValue(r, 5));
  }
  g.SetText(53, 4, s4 != 0 ? Usage_Number(s4) : QString());
  g.SetText(53, 5, s5 != 0 ? Usage_Number(s5) : QString());
  for (int r = 2; r <= kItemLast; ++r) {
    double total = Val(g.GetValue(r, 4));
    // Column 5 joins the total in rows 14 to 36 and 43 to 53: 1200 and 3000 in row 25 give 4200.
    // Rows 2 to 13 and 37 to 42 show column 4 alone.
    if (r >= 14 && (r <= 36 || r >= 43)) total += Val(g.GetValue(r, 5));
    g.SetText(r, 6, total != 0 ? Usage_Number(total) : QString());
  }
}

}  // namespace

void Tbl3_UsageGrids_Layout(Spread& medi, Spread& items) {
  medi.SetMaxCols(5);
  // Row 1 holds titles inside the grid, so data starts at row 2 and the sorts begin there.
  medi.SetMaxRows(1);
  const char* const heads[] = {"코  드", "사용량", "금  액", "연합코드", "명     칭"};
  const char* const titles[] = {"코    드", "사용량", "금  액", "연합코드", "명            칭"};
  for (int c = 1; c <= 5; ++c) {
    medi.SetText(0, c, QString::fromUtf8(heads[c - 1]));
    medi.SetText(1, c, QString::fromUtf8(titles[c - 1]));
  }
  medi.SetColWidth(5, 30);
  items.SetMaxCols(6);
  items.SetMaxRows(kItemLast);
  Grid_SheetView(items);  // its titles are its first row
  const char* const itemTitles[] = {"구", "분", "횟수", "재료대", "행위대", "합계"};
  for (int c = 1; c <= 6; ++c) items.SetText(1, c, QString::fromUtf8(itemTitles[c - 1]));
  for (int r = 2; r <= kItemLast; ++r) {
    items.SetText(r, 1, QString::fromUtf8(kItemRows[r - 2].group));
    items.SetText(r, 2, QString::fromUtf8(kItemRows[r - 2].item));
  }
  items.SetColWidth(1, 22);
  items.SetColWidth(2, 14);
}

void Tbl3_Usage_Search(FrmTbl3& w) {
  if (w.Check1[0]->isChecked()) {
    CodeUsage_Read(w);
    CodeUsage_Price(w);
    Spread& g = *w.spdMedi;
    // Row 1 is the title row, so a sort needs more than two rows to have anything to order.
    if (g.MaxRows() > 2) Tbl_SpSort(g, 1, 1, 2, g.MaxRows(), 1, g.MaxCols());
  }
  if (w.Check1[1]->isChecked()) {
    // The insurance class and the kind of visit are conditions on the visit list, not on the item
    // rows, so either choice calls for the slower reading that starts from the visits.
    if (w.SCombo4[0]->currentIndex() > 0 || w.SCombo4[1]->currentIndex() > 0) ItemStat_ReadByVisit(w);
    else ItemStat_Read(w);
  }
}

void CodeUsage_Read(FrmTbl3& w) {
  Spread& g = *w.spdMedi;
  QProgressBar& bar = *w.Prgtbl;
  g.SetMaxRows(1);
  const bool claim = w.Option1[1]->isChecked();
  QString fromYm = Usage_Ym(w.SDate4[0]), toYm = Usage_Ym(w.SDate4[1]);
  if (fromYm > toYm) {
    // the chart reading takes the start month alone; the claim reading reads nothing
    if (claim) return;
    toYm = fromYm;
  }
  const QString from = Usage_Ymd(w.SDate4[0]), to = Usage_Ymd(w.SDate4[1]);
  std::vector<UsageRow> rows;
  // Holds positions and not pointers, because rows may move in memory as it grows.
  QHash<QString, int> index;  // code (chart data) or code + "|" + union code (claim data) -> rows

  if (!claim) {
    // the set prescriptions, each read once
    std::unique_ptr<Database> sets;
    // Declared after the database so that it is destroyed first; the query must not outlive its
    // connection.
    std::unique_ptr<Query> setQuery;
    QHash<QString, std::vector<SetLine>> setCache;
    // The returned reference points into setCache and holds only until the next insert. The caller
    // uses it up before asking for another set. A key that is not found is stored with no lines,
    // so it is not searched for again.
    auto setLines = [&](const QString& key) -> const std::vector<SetLine>& {
      auto hit = setCache.find(key);
      if (hit != setCache.end()) return *hit;
      std::vector<SetLine> lines;
      if (!sets && !Setting_SetOrderDb().isEmpty() && File_Exists(Setting_SetOrderDb())) {
        sets = Database::Open(Setting_SetOrderDb(), Database::ReadOnly);
        if (sets) setQuery = std::make_unique<Query>(*sets, QStringLiteral("SELECT * FROM slip WHERE key = ? LIMIT 1"));
      }
      if (setQuery && setQuery->Ok()) {
        setQuery->Reset();
        setQuery->Bind(1, key);
        if (setQuery->Next()) {
          for (int n = 1; n <= 30; ++n) {
            SetLine l;
            l.code = Trim(setQuery->Value(QStringLiteral("code%1").arg(n)).toString());
            // The lines of a set are filled from the first on, so the first empty code ends it.
            if (l.code.isEmpty()) break;
            l.name = Trim(setQuery->Value(QStringLiteral("nm%1").arg(n)).toString());
            l.dos = setQuery->Value(QStringLiteral("dos%1").arg(n)).toDouble();
            l.day = setQuery->Value(QStringLiteral("day%1").arg(n)).toDouble();
            lines.push_back(l);
          }
        }
      }
      return *setCache.insert(key, lines);
    };
    // Later uses of a code add only their quantity; the name stays that of the first use.
    auto add = [&](const QString& code, double qty, const QString& name) {
      auto hit = index.constFind(code);
      if (hit != index.constEnd()) {
        rows[size_t(*hit)].qty += qty;
        return;
      }
      index.insert(code, int(rows.size()));
      rows.push_back({code, QString(), name, qty, Currency(), false});
    };
    for (const QString& ym : Usage_Months(fromYm, toYm)) {
      // The chart files carry a two-digit year: 202403 opens the file ending in "2403".
      const QString path = Tbl_DbChartPrefix + ym.mid(2) + QStringLiteral(".mdb");
      if (!File_Exists(path)) continue;
      std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly);
      if (!db) continue;
      Query q(*db, QStringLiteral("SELECT * FROM slip WHERE ymd >= ? and ymd <= ? ORDER BY code, ymd"));
      if (!q.Ok()) continue;
      // The full dates are bound for every month file, which cuts the first and last month to the
      // chosen days.
      q.BindAll({from, to});
      // the line columns, looked up once a month
      std::array<int, 31> ci{}, di{}, yi{}, ni{};
      bool looked = false;
      bar.setValue(0);
      while (q.Next()) {
        if (!looked) {
          for (int n = 1; n <= 30; ++n) {
            ci[size_t(n)] = q.ColumnIndex(QStringLiteral("code%1").arg(n));
            di[size_t(n)] = q.ColumnIndex(QStringLiteral("dos%1").arg(n));
            yi[size_t(n)] = q.ColumnIndex(QStringLiteral("day%1").arg(n));
            ni[size_t(n)] = q.ColumnIndex(QStringLiteral("nm%1").arg(n));
          }
          looked = true;
        }
        // A negative index means that the table has no such column, so the walk also ends at the
        // first missing code column.
        for (int n = 1; n <= 30 && ci[size_t(n)] >= 0; ++n) {
          const QString code = Trim(q.Value(ci[size_t(n)]).toString());
          if (code.startsWith(QLatin1String("**"))) {
            // A code such as "**AB1" names the set "AB1". Its lines are counted in its place with
            // their own dos and day: dos 2 and day 3 add 6.
            for (const SetLine& l : setLines(code.mid(2))) add(l.code, l.dos * l.day, l.name);
            continue;
          }
          if (code.isEmpty()) break;
          add(code, q.Value(di[size_t(n)]).toDouble() * q.Value(yi[size_t(n)]).toDouble(),
              ni[size_t(n)] >= 0 ? Trim(q.Value(ni[size_t(n)]).toString()) : QString());
        }
        // The number of rows is unknown, so the bar stops at its maximum.
        bar.setValue(std::min(bar.maximum(), bar.value() + 1));
      }
      // Lets the window repaint between files. Other events can run here too, which is why the
      // rows stay in local storage and reach the grid only after the last file.
      QApplication::processEvents();
    }
  } else {
    // The claim files are read whole, without a test on the day: 15 March to 3 April takes in all
    // of March and April.
    for (const QString& ym : Usage_Months(fromYm, toYm)) {
      const QString path = Trim(Db_Ask) + ym.mid(2) + QStringLiteral(".mdb");
      if (!File_Exists(path)) continue;
      std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly);
      if (!db) continue;
      Query q(*db, QStringLiteral("SELECT * FROM ask_nae"));
      if (!q.Ok()) continue;
      while (q.Next()) {
        for (int n = 1; n <= 10; ++n) {
          const QString code = Trim(q.Value(QStringLiteral("code%1").arg(n)).toString()).toUpper();
          const QString ycode = Trim(q.Value(QStringLiteral("ycode%1").arg(n)).toString()).toUpper();
          // A line with just one of the two codes still counts; the first line with neither ends
          // the row.
          if (code.isEmpty() && ycode.isEmpty()) break;
          const double day = Val(q.Value(QStringLiteral("day%1").arg(n)).toString());
          const double tot = Val(q.Value(QStringLiteral("tot%1").arg(n)).toString());
          const Currency price = Currency::FromDouble(Val(q.Value(QStringLiteral("price%1").arg(n)).toString()));
          // The pair is the key, so one code claimed under two union codes gives two rows.
          const QString key = code + QLatin1Char('|') + ycode;
          auto hit = index.constFind(key);
          if (hit != index.constEnd()) {
            rows[size_t(*hit)].qty += day * tot;
            // The price is added as it stands for each line; day times tot goes into the quantity
            // alone.
            rows[size_t(*hit)].amount += price;
            continue;
          }
          index.insert(key, int(rows.size()));
          rows.push_back({code, ycode, Trim(q.Value(QStringLiteral("mem%1").arg(n)).toString()), day * tot, price, true});
        }
      }
      QApplication::processEvents();
    }
  }
  Spread::Batch batch(&g);
  g.SetMaxRows(1 + int(rows.size()));
  int r = 1;
  for (const UsageRow& u : rows) {
    ++r;
    g.SetText(r, 1, u.code);
    g.SetText(r, 2, Usage_Number(u.qty));
    // Chart rows leave the amount and the union code blank, for CodeUsage_Price to fill.
    if (u.claim) {
      g.SetText(r, 3, u.amount.ToString());
      g.SetText(r, 4, u.ycode);
    }
    g.SetText(r, 5, u.name);
  }
  bar.setValue(0);
}

void CodeUsage_Price(FrmTbl3& w) {
  Spread& g = *w.spdMedi;
  std::unique_ptr<Database> db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT price15, price25, ycode5 FROM medi WHERE code = ? LIMIT 1"));
  if (!q.Ok()) return;
  QString marker = Setting_FullCopayCodes();
  // Every code ends with an empty text, so without this default an empty setting would cost each
  // code its last character.
  if (marker.isEmpty()) marker = QStringLiteral("*");
  Spread::Batch batch(&g);
  for (int r = 2; r <= g.MaxRows(); ++r) {
    QString code = Trim(g.GetText(r, 1));
    // With the default marker "A12*" is looked up as "A12"; the grid keeps the code as it was
    // read.
    if (code.endsWith(marker)) code.chop(1);
    q.Reset();
    q.Bind(1, code);
    // A code without a row in medi keeps the amount and union code that the reading gave it.
    if (!q.Next()) continue;
    const Currency unit = Currency::FromDouble(q.Value(0).toDouble()) + Currency::FromDouble(q.Value(1).toDouble());
    // The quantity is rounded before the multiplication while column 2 keeps its decimals, so the
    // amount can differ from price times the quantity shown.
    const double qty = Round_HalfEven(Val(g.GetValue(r, 2)));
    g.SetText(r, 3, (unit * qty).ToString());
    g.SetText(r, 4, Trim(q.Value(2).toString()));
  }
}

void CodeUsage_Sort(FrmTbl3& w, int col, int row, bool descending) {
  Spread& g = *w.spdMedi;
  // The titles are in row 1, so a click there asks for the sort, and fewer than two data rows
  // leave nothing to order.
  if (row != 1 || col < 1 || col > 5 || g.MaxRows() < 3) return;
  Tbl_SpSort(g, col, descending ? 2 : 1, 2, g.MaxRows(), 1, 5);
}

bool ItemStat_Read(FrmTbl3& w) {
  Spread& g = *w.SpTbl4;
  QProgressBar& bar = *w.Prgtbl;
  g.ClearRange(2, 3, kItemLast, 6, true);
  std::array<std::array<double, 4>, kItemLast + 1> sums{};
  const QString base = Setting_ItemAmountDb();
  const QString from = Usage_Ymd(w.SDate4[0]), to = Usage_Ymd(w.SDate4[1]);
  const QString chart = Trim(w.SMask4->text());
  QStringList files;
  // One file under the plain base name takes precedence; otherwise there is a file for each month,
  // and months without one are passed over.
  if (File_Exists(base + QStringLiteral(".mdb"))) {
    files << base + QStringLiteral(".mdb");
  } else {
    for (const QString& ym : Usage_Months(Usage_Ym(w.SDate4[0]), Usage_Ym(w.SDate4[1])))
      if (File_Exists(base + ym + QStringLiteral(".mdb"))) files << base + ym + QStringLiteral(".mdb");
  }
  bool ok = true;
  for (const QString& path : files) {
    DbError err;
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly, &err);
    QString sql = QStringLiteral("SELECT \"rowid\", SUM(value1), SUM(value2), SUM(value3) FROM clspr WHERE wdate >= ? and wdate <= ?");
    QVariantList args{from, to};
    if (!chart.isEmpty()) {
      sql += QStringLiteral(" and chtno = ?");
      args << chart;
    }
    sql += QStringLiteral(" GROUP BY \"rowid\" ORDER BY \"rowid\"");
    std::unique_ptr<Query> q;
    if (db) q = std::make_unique<Query>(*db, sql);
    // The query exists only when the database opened, so db is tested first here and in the
    // message.
    if (!db || !q->Ok()) {
      Msg_Box(path + QStringLiteral(" : ") + (db ? q->Error().text : err.text));
      ok = false;
      break;
    }
    q->BindAll(args);
    bar.setValue(0);
    while (q->Next()) {
      // SQL has already summed each item within the file, so the sign test of Item_Add meets the
      // sum: 500 and -200 arrive as 300.
      Item_Add(sums, q->Value(0).toInt(), q->Value(1).toDouble(), q->Value(2).toDouble(), q->Value(3).toDouble());
      bar.setValue(std::min(bar.maximum(), bar.value() + 1));
    }
  }
  // Runs after a failure too: the grid then shows the files read so far and the caller gets false.
  Item_Write(g, sums);
  bar.setValue(0);
  return ok;
}

bool ItemStat_ReadByVisit(FrmTbl3& w) {
  Spread& g = *w.SpTbl4;
  QProgressBar& bar = *w.Prgtbl;
  // Must come before Tbl_Period is read below, as the year, month and day texts are taken from
  // there.
  FrmTbl3::Period_Set(w.SDate4);
  const TblPeriod& p = Tbl_Period;
  const int y1 = p.FromYear.toInt(), y2 = p.ToYear.toInt();
  if (y1 > y2 || (y1 == y2 && p.FromMonth > p.ToMonth)) {
    Msg_Box(QStringLiteral("기간입력오류!"));
    return false;
  }
  g.ClearRange(2, 3, kItemLast, 6, true);
  std::array<std::array<double, 4>, kItemLast + 1> sums{};
  // Indexed by the position of the choice in its combo box, so the entries must keep the order of
  // the box. The empty first entry means no condition.
  static const std::vector<int> kIns[] = {{},         {1},   {2, 3, 4, 5}, {7},      {8, 9, 10, 11},
                                          {1, 2, 3, 4, 5, 7, 8, 9, 10, 11}, {1, 2, 3, 4, 5}, {7, 8, 9, 10, 11},
                                          {12, 13},   {14, 15}};
  static const std::vector<int> kKinds[] = {{}, {1, 2, 3}, {4, 5, 6}, {2, 5}, {3, 6}};
  // A combo box with nothing chosen reports -1, which becomes 0 and so no condition.
  const int ins = std::clamp(w.SCombo4[0]->currentIndex(), 0, 9), kind = std::clamp(w.SCombo4[1]->currentIndex(), 0, 4);
  QString cond;
  QVariantList condArgs;
  // Adds one condition and its values together, so the marks and condArgs stay in step: choice 2
  // gives " and gb1 IN (?, ?, ?, ?)" with 2, 3, 4 and 5.
  auto in = [&](const char* field, const std::vector<int>& values) {
    if (values.empty()) return;
    QStringList marks;
    for (int v : values) {
      marks << QStringLiteral("?");
      condArgs << v;
    }
    cond += QStringLiteral(" and %1 IN (%2)").arg(QLatin1String(field), marks.join(QStringLiteral(", ")));
  };
  in("gb1", kIns[ins]);
  in("tn1", kKinds[kind]);
  const QString base = Setting_ItemAmountDb();
  bool ok = true;
  for (int y = y1; y <= y2 && ok; ++y) {
    // Only the first and last year are cut: November 2023 to February 2024 runs through months 11
    // and 12, then 1 and 2.
    const int m1 = y == y1 ? p.FromMonth.toInt() : 1, m2 = y == y2 ? p.ToMonth.toInt() : 12;
    const QString year = QString::number(y);
    for (int m = m1; m <= m2 && ok; ++m) {
      const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
      const QString a = year + mm + (y == y1 && m == m1 ? p.FromDay : QStringLiteral("01"));
      // The dates are compared as text, so 31 serves as the end of every month: 20240231 lies
      // after each day of that February.
      const QString b = year + mm + (y == y2 && m == m2 ? p.ToDay : QStringLiteral("31"));
      const QString listPath = Tbl_DbListPrefix + year + QStringLiteral(".mdb");
      // A year without a visit list is passed over quietly, while a missing item file for a listed
      // month stops the reading with a message.
      if (!File_Exists(listPath)) continue;
      DbError err;
      std::unique_ptr<Database> list = Database::Open(listPath, Database::ReadOnly, &err);
      const QString itemPath = base + year + mm + QStringLiteral(".mdb");
      std::unique_ptr<Database> items =
          list && File_Exists(itemPath) ? Database::Open(itemPath, Database::ReadOnly, &err) : nullptr;
      if (!list || !items) {
        // No open was tried on a missing item file, so err.text is empty and the fixed text is
        // shown.
        Msg_Box((list ? itemPath : listPath) + QStringLiteral(" : ") +
                (err.text.isEmpty() ? QStringLiteral("파일이 없습니다.") : err.text));
        ok = false;
        break;
      }
      Query visits(*list, QStringLiteral("SELECT code, ymd FROM list WHERE ymd >= ? and ymd <= ?") + cond);
      Query item(*items, QStringLiteral("SELECT \"rowid\", value1, value2, value3 FROM clspr WHERE wdate = ? and chtno = ?"));
      if (!visits.Ok() || !item.Ok()) {
        Msg_Box(!visits.Ok() ? visits.Error().text : item.Error().text);
        ok = false;
        break;
      }
      QVariantList args{a, b};
      // The two dates come first because their marks stand before those of cond in the statement.
      args << condArgs;
      visits.BindAll(args);
      bar.setValue(0);
      while (visits.Next()) {
        // Each visit is matched to its item rows by date and chart number, with the same prepared
        // query used again.
        item.Reset();
        item.BindAll({Trim(visits.Value(1).toString()), Trim(visits.Value(0).toString())});
        while (item.Next())
          Item_Add(sums, item.Value(0).toInt(), item.Value(1).toDouble(), item.Value(2).toDouble(), item.Value(3).toDouble());
        bar.setValue(std::min(bar.maximum(), bar.value() + 1));
      }
      bar.setValue(0);
    }
  }
  // The months read before a stop are still shown; the result tells the caller whether they are
  // complete.
  Item_Write(g, sums);
  return ok;
}

}  // namespace qel
