/*
 * Builds monthly statistics per diagnosis code in three grids whose row r stands for the same
 * code. DiseaseStats_Build runs Dis_Pass for the chosen month and, when comparing, again for the
 * month before; the first run settles codes and row order, the second only fills the offset
 * columns. Each run loads the month with Dis_ReadMonth, matches patients to codes, saves the
 * matches in a work database and sums the visits that pass the filter boxes. Dis_Totals must
 * precede Dis_SideBySide, because the joined copy in SpTmp[0] needs the totals row. Heading clicks
 * sort that copy and report pages read it, so reports follow the sorted order.
 */
#include "statistics/treat/tbl3_disease.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QSet>
#include <algorithm>
#include <cmath>
#include <array>
#include <map>
#include <memory>
#include <vector>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_lists.h"

namespace qel {

namespace {

// Grid 0 holds code, name and 6 + 6 averages, grid 1 code and 9 + 9 figures, grid 2 code and 21 +
// 21 age figures. The previous-month offsets 6, 9 and 21 used below follow from this, so they must
// change together.
constexpr int kDisCols0 = 14, kDisCols1 = 19, kDisCols2 = 43;
// Also the mark at which DiseaseReport_FillPage stops. It compares with trimmed texts, so this
// label must not begin or end with a space.
const QString kDisTotal = QStringLiteral("합 계");
// Eleven edges make ten bands: band j runs from kBands[j - 1] up to but not including kBands[j],
// so age 6 falls in band 3, not in band 2.
const int kBands[11] = {0, 3, 6, 10, 20, 30, 40, 50, 60, 70, 200};

// A first page of a visit as the statistics read it.
struct DisVisit {
  QString key, ymd, chart, nm, jumin, defday;
  // Slots 1 to 5 hold gb1 to gb5; slot 0 stays unused so that index and column number agree.
  std::array<int, 6> gb{};
  int yulyek = 0;
  double so1 = 0, so2 = 0, tot = 0, bu = 0, cho = 0;
  // These two come from the yearly list database, the other fields from the slip table.
  qint64 bi = 0, sp = 0;
};

// One month read once: the diagnosis dxSlots of every row and the first pages.
struct DisMonth {
  QString yyyy, mm;
  std::vector<std::pair<QString, std::array<QString, 13>>> diagnoses;  // chart, dxSlots 1..12 (upper, trimmed)
  std::vector<DisVisit> visits;
  // Chart number to positions in visits. Positions stay valid while the vector grows, which
  // pointers to its elements would not.
  QHash<QString, std::vector<int>> byChart;
};

double DisNum(const QVariant& v) { return v.typeId() == QMetaType::QString ? Val(v.toString()) : v.toDouble(); }

// Year 2007 and month 07 give the prefix followed by "0707.mdb".
QString DisDbPath(const QString& yyyy, const QString& mm) { return Tbl_DbChartPrefix + yyyy.right(2) + mm + QStringLiteral(".mdb"); }

// Reads the month; false after one message naming the database when it is missing or unreadable.
bool Dis_ReadMonth(DisMonth* m) {
  const QString path = DisDbPath(m->yyyy, m->mm);
  // Both parts have a fixed width, so comparing them as text orders them like dates: "200706"
  // reads dis, "200707" and later read DisDay.
  const bool day = (m->yyyy + m->mm) >= QLatin1String("200707");
  std::unique_ptr<Database> db = File_Exists(path) ? Database::Open(path, Database::ReadOnly) : nullptr;
  bool ok = db != nullptr;
  if (ok) {
    Query q(*db, QStringLiteral("SELECT * FROM ") + (day ? QStringLiteral("DisDay") : QStringLiteral("dis")));
    ok = q.Ok();
    std::array<int, 13> ci{};
    bool looked = false;
    while (ok && q.Next()) {
      if (!looked) {
        // Positions are looked up once, at the first row. A code column that is not found has a
        // negative index, and its slot then stays empty.
        for (int s = 1; s <= 12; ++s) ci[size_t(s)] = q.ColumnIndex(QStringLiteral("code%1").arg(s));
        looked = true;
      }
      std::array<QString, 13> dxSlots;
      for (int s = 1; s <= 12; ++s)
        if (ci[size_t(s)] >= 0) dxSlots[size_t(s)] = Trim(q.Value(ci[size_t(s)]).toString()).toUpper();
      m->diagnoses.push_back({Trim(q.Value(QStringLiteral("code")).toString()), dxSlots});
    }
    // The loop ends the same way after the last row and on a read error; only this check tells
    // them apart.
    ok = ok && !q.Error().Failed();
  }
  if (ok) {
    // This order carries through byChart into the running numbers that Dis_Pass gives a patient's
    // visits.
    Query q(*db, QStringLiteral("SELECT * FROM slip WHERE No = ? ORDER BY YMD, Key"));
    ok = q.Ok();
    if (ok) q.Bind(1, QStringLiteral("01"));
    while (ok && q.Next()) {
      DisVisit v;
      v.key = Trim(q.Value(QStringLiteral("Key")).toString());
      v.ymd = Trim(q.Value(QStringLiteral("YMD")).toString());
      v.chart = Trim(q.Value(QStringLiteral("code")).toString());
      v.nm = Trim(q.Value(QStringLiteral("Nm")).toString());
      v.jumin = Trim(q.Value(QStringLiteral("Jumin")).toString());
      v.defday = q.Value(QStringLiteral("DefDay")).toString();
      for (int g = 1; g <= 5; ++g) v.gb[size_t(g)] = int(DisNum(q.Value(QStringLiteral("gb%1").arg(g))));
      v.yulyek = int(DisNum(q.Value(QStringLiteral("YulYek"))));
      v.so1 = DisNum(q.Value(QStringLiteral("so1")));
      v.so2 = DisNum(q.Value(QStringLiteral("so2")));
      v.tot = DisNum(q.Value(QStringLiteral("Tot")));
      v.bu = DisNum(q.Value(QStringLiteral("bu")));
      v.cho = DisNum(q.Value(QStringLiteral("Cho")));
      // Must come before the push_back below: the size at this moment is the position the new
      // visit will get.
      m->byChart[v.chart].push_back(int(m->visits.size()));
      m->visits.push_back(v);
    }
    ok = ok && !q.Error().Failed();
  }
  if (!ok) {
    Msg_Box(QStringLiteral("해당하는 년월의 차트자료가 없습니다.\n") + path, vbInformation, QStringLiteral("확인"));
    return false;
  }
  // the visit list's amounts of the month's pages (0 without a row)
  const QString list = Tbl_DbListPrefix + m->yyyy + QStringLiteral(".mdb");
  // This part is optional: if the file, the open or the query fails, the amounts stay 0 and the
  // month still counts as read.
  if (File_Exists(list)) {
    std::unique_ptr<Database> ldb = Database::Open(list, Database::ReadOnly);
    if (ldb) {
      Query q(*ldb, QStringLiteral("SELECT Key, BiPrice, SPrice FROM list WHERE YMD >= ? AND YMD <= ?"));
      if (q.Ok()) {
        // The bounds are texts, so day 31 serves as the upper end of shorter months too.
        q.BindAll({m->yyyy + m->mm + QStringLiteral("01"), m->yyyy + m->mm + QStringLiteral("31")});
        QHash<QString, std::pair<qint64, qint64>> amounts;
        while (q.Next()) {
          const QString key = Trim(q.Value(0).toString());
          // When a key repeats, the first row's amounts are kept and later ones ignored.
          if (!amounts.contains(key)) amounts.insert(key, {qint64(DisNum(q.Value(1))), qint64(DisNum(q.Value(2)))});
        }
        for (DisVisit& v : m->visits) {
          // The list key is the date followed by the chart number, so first pages of one patient
          // on one day would share the same amounts.
          auto hit = amounts.constFind(v.ymd + v.chart);
          if (hit != amounts.constEnd()) {
            v.bi = hit->first;
            v.sp = hit->second;
          }
        }
      }
    }
  }
  return true;
}

// The work database of the month: a copy of its chart database holding the rows of the listed codes.
void Dis_WriteWork(const DisMonth& m, const QStringList& codes, const std::vector<QSet<QString>>& patients,
                   const std::vector<std::vector<std::pair<int, int>>>& rows) {
  const QString folder = Tbl_TempFolder.isEmpty() ? QStringLiteral("c:\\qel\\Temp") : Tbl_TempFolder;
  // March 2024 gives TmpCh2403.mdb, so the two months of a comparison write to separate files.
  const QString work = folder + QStringLiteral("\\TmpCh") + m.yyyy.right(2) + m.mm + QStringLiteral(".mdb");
  QFile::remove(Path_Local(work));
  DbError err;
  // A failed copy costs only the work file. Nothing is reported back, and Dis_Pass goes on to
  // compute its figures from memory.
  if (!Db_BackupCopy(DisDbPath(m.yyyy, m.mm), work, &err)) {
    Msg_Box(work + QStringLiteral(" : ") + err.text, vbExclamation, QStringLiteral("확인"));
    return;
  }
  std::unique_ptr<Database> db = Database::Open(work, Database::ReadWrite);
  if (!db) return;
  // Gives up crash protection for faster writing; the file is made afresh on each run, so nothing
  // lasting depends on it.
  db->ExecScript(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;"));
  // The copy arrives with the month's own rows. They are deleted so that the tables keep their
  // structure but hold only the matches inserted below.
  for (const char* t : {"dis", "DisDay", "present", "slip"})
    if (db->TableExists(QString::fromLatin1(t))) db->Exec(QStringLiteral("DELETE FROM ") + QString::fromLatin1(t));
  const QStringList cols = db->Columns(QStringLiteral("slip"));
  for (const char* c : {"BiPrice", "SPrice"})
    if (!cols.contains(QString::fromLatin1(c), Qt::CaseInsensitive))
      db->Exec(QStringLiteral("ALTER TABLE slip ADD COLUMN %1 INTEGER DEFAULT 0").arg(QString::fromLatin1(c)));
  // Matches go into dis for every month, including those whose diagnoses were read from DisDay.
  Query dis(*db, QStringLiteral("INSERT INTO dis (Key, code, code1) VALUES (?, ?, ?)"));
  Query slip(*db, QStringLiteral("INSERT INTO slip (Key, code, YMD, No, gb1, gb2, gb3, gb4, gb5, DefDay, Jumin, YulYek, Nm, "
                                 "so1, so2, Tot, bu, Cho, tt1, BiPrice, SPrice) VALUES "
                                 "(?, ?, ?, '01', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"));
  if (!dis.Ok() || !slip.Ok()) return;
  // a failing insert undoes itself alone (SQLite rolls one statement back), the others go on
  auto one = [](Query& q, const QVariantList& v) {
    q.Reset();
    q.BindAll(v);
    q.Next();
    if (q.Error().Failed()) Msg_Box(q.Error().text, vbOKOnly);
  };
  // One transaction around all inserts saves SQLite a separate commit for each row.
  if (!db->Begin()) return;
  for (int k = 0; k < codes.size(); ++k) {
    for (const QString& c : patients[size_t(k)]) one(dis, {codes.at(k) + QLatin1Char('^') + c, c, codes.at(k)});
    for (const auto& [vi, n] : rows[size_t(k)]) {
      const DisVisit& v = m.visits[size_t(vi)];
      // Code J20, chart 1234 and number 7 give the key "J20^1234^07" and tt1 "007". The widths are
      // minimums: number 100 appears in the key as "100".
      one(slip, {codes.at(k) + QLatin1Char('^') + v.chart + QLatin1Char('^') + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')),
                 v.chart, v.ymd, v.gb[1], v.gb[2], v.gb[3], v.gb[4], v.gb[5], v.defday, v.jumin, v.yulyek, v.nm, v.so1, v.so2,
                 v.tot, v.bu, v.cho, QStringLiteral("%1").arg(n, 3, 10, QLatin1Char('0')), v.bi, v.sp});
    }
  }
  if (!db->Commit()) db->Rollback();
}

// Whether a value of the grids is to be written: not zero.
void Dis_Put(Spread& g, int r, int c, double v) {
  // Zero leaves the cell as it is. Otherwise 12 is written as "12" and 5.5 as "5.5".
  if (v != 0) g.SetText(r, c, QString::number(v, 'f', std::fmod(v, 1.0) != 0 ? 1 : 0));
}

// The first/return classes of gb2: 1 first, 2 return, 3 mixed, 0 neither.
int Dis_VisitClass(int gb2) {
  // By the numbers of the visit kind list, 7 (초진+재진) joins a first and a return visit; it is class
  // 3, which Dis_Pass later splits half and half.
  if ((gb2 >= 1 && gb2 <= 3) || gb2 == 15 || (gb2 >= 19 && gb2 <= 22)) return 1;
  if ((gb2 >= 4 && gb2 <= 6) || gb2 == 9 || gb2 == 10 || gb2 == 12 || gb2 == 14) return 2;
  if (gb2 == 7 || gb2 == 8 || gb2 == 11 || gb2 == 13) return 3;
  return 0;
}

// One pass: the figures of every listed code into the grids (offsets 0 or the previous-month ones).
// False when the month cannot be read (the message is shown).
bool Dis_Pass(FrmTbl3& w, const QString& yyyy, const QString& mm, bool previous, QStringList* codes, const QDate& first) {
  std::array<Spread*, 3> g{w.spTbl9[0], w.spTbl9[1], w.spTbl9[2]};
  DisMonth m;
  m.yyyy = yyyy;
  m.mm = mm;
  if (!Dis_ReadMonth(&m)) return false;
  std::vector<int> dxSlots;
  // The first box picks slot 1, the second slots 2 to 12. With neither ticked no code is found and
  // the grids end up with just a totals row.
  if (w.chk9[0]->isChecked()) dxSlots.push_back(1);
  if (w.chk9[1]->isChecked())
    for (int s = 2; s <= 12; ++s) dxSlots.push_back(s);
  // Only the current month settles the rows. The previous-month pass relies on codes being filled
  // already, since row k + 1 is codes[k] in both; a code used only in the previous month gets no
  // row.
  if (!previous) {
    w.setWindowTitle(w.caption + QStringLiteral(" 사용병명코드를 작성중입니다..."));
    QApplication::processEvents();
    QSet<QString> seen, listed;
    std::vector<std::pair<QString, QString>> list;
    for (int s : dxSlots)
      for (const auto& d : m.diagnoses) {
        const QString& v = d.second[size_t(s)];
        // Two sets are needed: seen holds the raw diagnosis texts already handled, listed the
        // final codes, because different raw texts such as "J20" and "J20+" can lead to one code.
        if (v.isEmpty() || seen.contains(v)) continue;
        seen.insert(v);
        QString code = v;
        if (v.endsWith(QLatin1Char('+')) || v.endsWith(QLatin1Char('-')) || v.endsWith(QLatin1Char('*'))) {
          // A code ending in a mark is looked up without it and dropped when that is not found.
          // The answer lies in the shared Tbl_Lookup, so it must be read before the next search.
          if (!Tbl_DisName_Find(v.left(v.size() - 1))) continue;
          code = Trim(Tbl_Lookup.Code);
        }
        const QString up = code.toUpper();
        if (listed.contains(up)) continue;
        listed.insert(up);
        // Searches by the final code, so that the name read from Tbl_Lookup belongs to it and not
        // to an earlier search.
        Tbl_DisName_Find(code);
        list.push_back({code, Trim(Tbl_Lookup.Nm)});
      }
    // Sorts by code, then name. The grids and codes are all filled in this order, which keeps them
    // aligned.
    std::sort(list.begin(), list.end());
    for (Spread* x : g) x->SetMaxRows(int(list.size()));
    for (int r = 1; r <= int(list.size()); ++r) {
      for (Spread* x : g) {
        x->SetText(r, 1, list[size_t(r - 1)].first);
        x->SetRowHeight(r, 10.91);
      }
      g[0]->SetText(r, 2, list[size_t(r - 1)].second);
      *codes << list[size_t(r - 1)].first;
    }
  }
  const QString mark = previous ? QStringLiteral(" [과월자료] ") : QString();
  const QString phase = mark + QStringLiteral(" 사용병명코드에 해당하는 통계작성중입니다...");
  w.setWindowTitle(w.caption + phase);
  w.pnlStatusInfo->setText(phase + QStringLiteral("\n\n잠시만 기다려 주십시요..."));
  w.pnlStatusInfo->show();
  // Lets the window paint the panel before the long loops, which run on the same thread.
  QApplication::processEvents();

  // patients and their first pages per code, running numbers per patient across codes
  std::vector<QSet<QString>> patients(size_t(codes->size()));
  // Each pair is a position in m.visits and the running number of that visit.
  std::vector<std::vector<std::pair<int, int>>> rows(size_t(codes->size()));
  // Numbers continue from code to code: a patient with two visits who matches two codes gets 1 and
  // 2 under the first, 3 and 4 under the second. This keeps the work file's slip keys apart.
  QHash<QString, int> running;
  for (int k = 0; k < codes->size(); ++k) {
    const QString x = codes->at(k).toUpper();
    // Codes match by prefix: J20 also collects J209, so a patient can count in several rows. One
    // matching slot is enough, hence the break.
    for (const auto& d : m.diagnoses)
      for (int s : dxSlots)
        if (d.second[size_t(s)].startsWith(x)) {
          patients[size_t(k)].insert(d.first);
          break;
        }
    // A QSet has no fixed order; sorting makes the slip rows come out in the same order on each
    // run.
    QStringList sorted(patients[size_t(k)].begin(), patients[size_t(k)].end());
    sorted.sort();
    for (const QString& c : sorted) {
      int& n = running[c];
      // A chart without a first page yields an empty list: the patient still gets a dis row but
      // adds no visit.
      for (int vi : m.byChart.value(c)) rows[size_t(k)].push_back({vi, ++n});
    }
  }
  // Receives the matches before the filter boxes apply; those affect only the figures in the
  // grids.
  Dis_WriteWork(m, *codes, patients, rows);
  w.pnlStatusInfo->hide();
  // A stop returns false like an unreadable month, so the caller empties the grids, but no message
  // is shown.
  if (w.stopRun) return false;

  const int dept = List_Code(w.SCombo9[0]), room = List_Code(w.SCombo9[1]);
  const int ins = w.SCombo9[2]->currentIndex(), kind = w.SCombo9[3]->currentIndex();
  auto passes = [&](const DisVisit& v) {
    // The position is tested first because position 0 sets no condition, while List_Code would
    // still return a number for it.
    if (w.SCombo9[0]->currentIndex() > 0 && v.gb[4] != dept) return false;
    if (w.SCombo9[1]->currentIndex() > 0 && v.gb[5] != room) return false;
    // Position 1 looks for -1, position 2 for 0 and so on, the same numbering List_Code gives for
    // insurance kinds.
    if (ins > 0 && v.gb[1] != ins - 2) return false;
    if (kind > 0 && v.gb[2] != kind - 1) return false;
    return true;
  };
  // Shifts to the previous-month half: in grid 0 column 3 becomes 9, in grid 1 column 2 becomes
  // 11, in grid 2 column 2 becomes 23.
  const int o0 = previous ? 6 : 0, o1 = previous ? 9 : 0, o2 = previous ? 21 : 0;
  QProgressBar& bar = *w.Prgtbl;
  // At least 1, because a QProgressBar whose minimum and maximum are both 0 turns into a busy
  // indicator.
  bar.setMaximum(std::max(1, int(codes->size())));
  Spread::Batch b0(g[0]), b1(g[1]), b2(g[2]);
  for (int k = 0; k < codes->size(); ++k) {
    const int r = k + 1;
    double tot = 0, bu = 0, cho = 0, bi = 0, sp = 0, first1 = 0, ret = 0, mixed = 0;
    int cnt = 0;
    QSet<QString> people;
    std::array<std::array<int, 11>, 3> band{};
    for (const auto& [vi, n] : rows[size_t(k)]) {
      const DisVisit& v = m.visits[size_t(vi)];
      if (!passes(v)) continue;
      ++cnt;
      // Patients are counted from the visits that passed the filters, not from the matched
      // diagnoses, so several visits of one chart count once.
      people.insert(v.chart);
      tot += v.tot;
      bu += v.bu;
      cho += v.cho;
      bi += double(v.bi);
      sp += double(v.sp);
      switch (Dis_VisitClass(v.gb[2])) {
        case 1: ++first1; break;
        case 2: ++ret; break;
        case 3: ++mixed; break;
        default: break;
      }
      // Sexes and bands do not overlap, so a visit lands in one cell at most, and in none when its
      // resident number cannot be used.
      for (int grp = 1; grp <= 2; ++grp)
        for (int j = 1; j <= 10; ++j)
          if (DiseaseStats_AgeBand(v.jumin, kBands[j - 1], kBands[j], grp, first)) ++band[size_t(grp)][size_t(j)];
    }
    // Fractions are cut before dividing: 1000.9 over 3 visits becomes 1000 / 3, written as 333.
    const double t = std::trunc(tot), b = std::trunc(bu), c = std::trunc(cho);
    const int p = int(people.size());
    if (p > 0 && cnt > 0) {
      const double avg[6] = {t / cnt, b / cnt, c / cnt, t / p, b / p, c / p};
      for (int i = 0; i < 6; ++i) Dis_Put(*g[0], r, 3 + i + o0, Round_HalfEven(avg[i]));
    }
    Dis_Put(*g[1], r, 2 + o1, p);
    Dis_Put(*g[1], r, 3 + o1, cnt);
    // A mixed visit counts half on each side: 4 first, 3 return and 3 mixed visits give 5.5 and
    // 4.5.
    Dis_Put(*g[1], r, 4 + o1, first1 + mixed / 2);
    Dis_Put(*g[1], r, 5 + o1, ret + mixed / 2);
    Dis_Put(*g[1], r, 6 + o1, t);
    Dis_Put(*g[1], r, 7 + o1, b);
    Dis_Put(*g[1], r, 8 + o1, c);
    Dis_Put(*g[1], r, 9 + o1, std::trunc(bi));
    Dis_Put(*g[1], r, 10 + o1, std::trunc(sp));
    int sum = 0;
    for (int grp = 1; grp <= 2; ++grp)
      for (int j = 1; j <= 10; ++j) {
        // Sex group 1 fills columns 2 to 11 and group 2 columns 12 to 21, before the month offset.
        Dis_Put(*g[2], r, (grp == 1 ? 1 : 11) + j + o2, band[size_t(grp)][size_t(j)]);
        sum += band[size_t(grp)][size_t(j)];
      }
    // Adds only visits placed in a band, so it can be lower than the visit count in grid 1.
    Dis_Put(*g[2], r, 22 + o2, sum);
    bar.setValue(std::min(bar.maximum(), r));
    // Events are handled every 20 rows; only then can a stop request reach this loop.
    if (r % 20 == 0) {
      QApplication::processEvents();
      if (w.stopRun) return false;
    }
  }
  w.setWindowTitle(w.caption);
  return true;
}

// The totals row of each grid: the column sums of the data rows, bold, with separators.
void Dis_Totals(FrmTbl3& w) {
  for (int k = 0; k < 3; ++k) {
    Spread& g = *w.spTbl9[size_t(k)];
    // Taken before the row is added, so that the sums below do not include the totals row itself.
    const int last = g.MaxRows();
    const int r = last + 1;
    g.SetMaxRows(r);
    g.SetText(r, 0, QString());
    g.SetText(r, 1, kDisTotal);
    g.SetRow(r);
    g.SetCol(1);
    g.SetTypeHAlign(Spread::AlignCenter);
    g.SetFontBold(true);
    // Grid 0 starts at column 3 because its column 2 holds names.
    for (int c = k == 0 ? 3 : 2; c <= g.MaxCols(); ++c) {
      double s = 0;
      for (int i = 1; i <= last; ++i) s += Val(g.GetText(i, c));
      g.SetRow(r);
      g.SetCol(c);
      g.SetCellType(CellType::Number);
      g.SetTypeNumberDecPlaces(0);
      g.SetTypeNumberShowSep(true);
      g.SetTypeNumberMin(-999999999);
      g.SetTypeNumberMax(999999999);
      g.SetTypeHAlign(Spread::AlignRight);
      g.SetFontBold(true);
      // Unlike Dis_Put this also writes 0, so a column without figures still shows a total.
      g.SetText(r, c, QString::number(s, 'f', std::fmod(s, 1.0) != 0 ? 1 : 0));
    }
  }
}

// SpTmp(0): the three grids side by side, trimmed texts.
void Dis_SideBySide(FrmTbl3& w) {
  Spread& t = *w.SpTmp[0];
  t.Reset();
  const int rows = w.spTbl9[0]->MaxRows();
  t.SetMaxRows(rows);
  t.SetMaxCols(kDisCols0 + kDisCols1 + kDisCols2);
  Spread::Batch batch(&t);
  for (int r = 1; r <= rows; ++r) {
    int base = 0;
    for (Spread* g : w.spTbl9) {
      for (int c = 1; c <= g->MaxCols(); ++c) t.SetText(r, base + c, Trim(g->GetText(r, c)));
      // The grids start after 0, 14 and 33 columns, the same starts DiseaseReport_FillPage derives
      // from the column constants.
      base += g->MaxCols();
    }
  }
}

}  // namespace

void Disease_GridsLayout(FrmTbl3& w) {
  Spread& a = *w.spTbl9[0];
  Spread& b = *w.spTbl9[1];
  Spread& c = *w.spTbl9[2];
  a.SetMaxCols(kDisCols0);
  b.SetMaxCols(kDisCols1);
  c.SetMaxCols(kDisCols2);
  const char* const h0[] = {"상병코드", "상명명", "총진료비/연인원", "본인부담/연인원", "청구액/연인원", "총진료비/실인원", "본인부담/실인원", "청구액/실인원",
                            " 총진료비/연인원 (과월)", " 본인부담/연인원 (과월)", "  청구액/연인원  (과월)", " 총진료비/실인원 (과월)",
                            " 본인부담/실인원 (과월)", "  청구액/실인원  (과월)"};
  for (int i = 0; i < kDisCols0; ++i) a.SetText(0, i + 1, QString::fromUtf8(h0[i]));
  const char* const h1[] = {"상병코드", "실인원", "연인원", "초진", "재진", "총진료비", "본인부담", "청구액", "비급여", "수납액",
                            "    실인원    (과월)", "    연인원    (과월)", "      초진      (과월)", "      재진      (과월)",
                            "    총진료비    (과월)", "    본인부담    (과월)", "     청구액     (과월)", "     비급여     (과월)",
                            "     수납액     (과월)"};
  for (int i = 0; i < kDisCols1; ++i) b.SetText(0, i + 1, QString::fromUtf8(h1[i]));
  const char* const bands[] = {"3~6", "6~10", "10~20", "20~30", "30~40", "40~50", "50~60", "60~70", "70~"};
  c.SetText(0, 1, QStringLiteral("상병코드"));
  // The second half repeats the 21 headings 21 columns further on, for the previous month.
  for (int half = 0; half < 2; ++half) {
    const int o = half * 21;
    c.SetText(0, 2 + o, QStringLiteral(" 3세 (♂)"));
    c.SetText(0, 12 + o, QStringLiteral(" 3세 (♀)"));
    for (int j = 0; j < 9; ++j) {
      c.SetText(0, 3 + j + o, QString::fromUtf8(bands[j]));
      c.SetText(0, 13 + j + o, QString::fromUtf8(bands[j]));
    }
    c.SetText(0, 22 + o, half == 0 ? QStringLiteral(" 당월 합계") : QStringLiteral(" 과월 합계"));
  }
  a.SetColWidth(2, 24);
  // Comes last because it needs the column counts set above and copies widths from the
  // current-month columns.
  Disease_CompareSwitch(w);
}

void DiseaseReport_Layout(Spread& page) {
  // Removes what an earlier page left; DiseaseReport_FillPage does not clear the rows it leaves
  // unused.
  page.Reset();
  page.SetMaxCols(24);
  // Six heading rows plus ten codes of three rows each.
  page.SetMaxRows(36);
  const std::pair<int, const char*> r4[] = {{4, "      상병명칭"}, {7, "   총진료비/연인원"}, {10, "   본인부담/연인원"}, {13, "    청구액/연인원"},
                                            {16, "   총진료비/실인원"}, {19, "   본인부담/실인원"}, {22, "    청구액/연인원"}};
  for (const auto& [c, t] : r4) page.SetText(4, c, QString::fromUtf8(t));
  const std::pair<int, const char*> r5[] = {{2, "순번"}, {3, "상병코드"}, {4, "    실인원"}, {6, "    연인원"}, {8, "     초진"},
                                            {10, "     재진"}, {12, "      총진료비"}, {15, "      본인부담"}, {18, "       청구액"},
                                            {21, "    비급여"}, {23, "    수납액"}};
  for (const auto& [c, t] : r5) page.SetText(5, c, QString::fromUtf8(t));
  const char* const bands[] = {"3세", "3~6", "6~10", "10~20", "20~30", "30~40", "40~50", "50~60", "60~70", "70~"};
  for (int j = 0; j < 10; ++j) {
    page.SetText(6, 4 + j, QString::fromUtf8(bands[j]) + (j == 0 ? QStringLiteral("(♂)") : QString()));
    page.SetText(6, 14 + j, QString::fromUtf8(bands[j]) + (j == 0 ? QStringLiteral("(♀)") : QString()));
  }
  page.SetText(6, 24, QStringLiteral("합 계"));
}

bool DiseaseStats_AgeBand(const QString& jumin, int lower, int upper, int group, const QDate& first) {
  const QString id = Trim(jumin);
  if (id.size() < 7) return false;
  const QChar d = id.at(6);
  int century = 0;
  // The seventh digit gives both century and sex; a number with any digit not listed here is not
  // counted.
  if (d == QLatin1Char('9') || d == QLatin1Char('0')) century = 1800;
  else if (d == QLatin1Char('1') || d == QLatin1Char('2')) century = 1900;
  else if (d == QLatin1Char('3') || d == QLatin1Char('4')) century = 2000;
  else return false;
  const bool male = d == QLatin1Char('9') || d == QLatin1Char('1') || d == QLatin1Char('3');
  if ((group == 1) != male) return false;
  bool ok1 = false, ok2 = false, ok3 = false;
  const int yy = id.left(2).toInt(&ok1), mo = id.mid(2, 2).toInt(&ok2), dd = id.mid(4, 2).toInt(&ok3);
  // A part that is not a number reads as 0 here; the ok flags and isValid below then reject the
  // date.
  const QDate birth(century + yy, mo, dd);
  // A birth after the reference day is refused too, so a child born later in the chosen month
  // falls in no band.
  if (!ok1 || !ok2 || !ok3 || !birth.isValid() || birth > first) return false;
  int age = first.year() - birth.year();
  // Takes a year off before the birthday: born 15 March 2005, reference 1 March 2024, gives 19 - 1
  // = 18, which lies in band 10 to 20.
  if (first.month() < birth.month() || (first.month() == birth.month() && first.day() < birth.day())) --age;
  return age >= lower && age < upper;
}

void DiseaseStats_Build(FrmTbl3& w) {
  for (Spread* g : w.spTbl9) {
    g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), false);
    g->SetMaxRows(0);
  }
  w.SpTmp[0]->Reset();
  w.SpTmp[0]->SetMaxRows(0);
  // Cleared before the passes; a stop left over from an earlier run would end this one at once.
  w.stopRun = false;
  const QString yyyy = w.ComboY9->currentText().left(4), mm = w.ComboM9->currentText().left(2);
  const QDate first(int(Val(yyyy)), int(Val(mm)), 1);
  QStringList codes;
  bool ok = Dis_Pass(w, yyyy, mm, false, &codes, first);
  if (ok && w.chk9[2]->isChecked()) {
    // The day before the first always lies in the previous month, also across a year: 1 January
    // 2024 gives December 2023.
    const QDate prev = first.addDays(-1);
    // Takes the same reference day as the first pass, so both months measure age on one date.
    ok = Dis_Pass(w, prev.toString(QStringLiteral("yyyy")), prev.toString(QStringLiteral("MM")), true, &codes, first);
    if (ok) {
      // Completes headings that end in an open bracket: December gives "12월)".
      const QString m = QString::number(prev.month()) + QStringLiteral("월)");
      const char* const t0[] = {" 총진료비/연인원 (", " 본인부담/연인원 (", "  청구액/연인원  (", " 총진료비/실인원 (", " 본인부담/실인원 (", "  청구액/실인원  ("};
      for (int i = 0; i < 6; ++i) w.spTbl9[0]->SetText(0, 9 + i, QString::fromUtf8(t0[i]) + m);
      const char* const t1[] = {"    실인원    (", "    연인원    (", "      초진      (", "      재진      (", "    총진료비    (",
                                "    본인부담    (", "     청구액     (", "     비급여     (", "     수납액     ("};
      for (int i = 0; i < 9; ++i) w.spTbl9[1]->SetText(0, 11 + i, QString::fromUtf8(t1[i]) + m);
    }
  }
  w.setWindowTitle(w.caption);
  w.Prgtbl->setValue(0);
  if (!ok) {
    // a month that cannot be read shows no figures, not even of the other month
    for (Spread* g : w.spTbl9) {
      g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), false);
      g->SetMaxRows(0);
    }
    return;
  }
  Dis_Totals(w);
  Dis_SideBySide(w);
  Msg_Box(QStringLiteral("작성완료"), vbInformation, QStringLiteral("확인"));
  w.spTbl9[0]->SetActiveCell(1, 1);
}

void Disease_CompareSwitch(FrmTbl3& w) {
  const bool on = w.chk9[2]->isChecked();
  // First previous-month column of each grid and its distance from the matching current-month
  // column: in grid 0, column 9 takes its width from column 3.
  const std::array<std::pair<int, int>, 3> from{{{9, 6}, {11, 9}, {23, 21}}};
  for (int k = 0; k < 3; ++k) {
    Spread& g = *w.spTbl9[size_t(k)];
    for (int c = from[size_t(k)].first; c <= g.MaxCols(); ++c) {
      g.SetColWidth(c, g.ColWidth(c - from[size_t(k)].second));
      g.SetColHidden(c, !on);
    }
  }
}

void Disease_Grid_Click(FrmTbl3& w, int grid, int col, int row) {
  if (grid < 0 || grid > 2) return;
  if (row == 0) {
    Spread& t = *w.SpTmp[0];
    // Sorting needs at least one data row besides the totals row; after a failed run the copy is
    // empty and the click does nothing.
    if (t.MaxRows() < 2 || col < 1) return;
    int offset = 0;
    for (int k = 0; k < grid; ++k) offset += w.spTbl9[size_t(k)]->MaxCols();
    // Column 3 of grid 1 is column 14 + 3 = 17 of the copy. The range ends one row early to leave
    // the totals row in place.
    Tbl_SpSort(t, offset + col, 1, 1, t.MaxRows() - 1, 1, t.MaxCols());
    int base = 0;
    for (Spread* g : w.spTbl9) {
      Spread::Batch batch(g);
      // The grids are rewritten from the sorted copy, so a code's cells stay in one row across all
      // three.
      g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), true);
      for (int r = 1; r <= t.MaxRows(); ++r)
        for (int c = 1; c <= g->MaxCols(); ++c) g->SetText(r, c, t.GetText(r, base + c));
      base += g->MaxCols();
    }
    return;
  }
  for (Spread* g : w.spTbl9)
    if (row <= g->MaxRows()) g->SetSelection(row, 1, row, g->MaxCols());
}

void DiseaseReport_FillPage(FrmTbl3& w, Spread& page, int first, int month) {
  const Spread& t = *w.SpTmp[0];
  // Columns of the copy that lie before each grid's part.
  const int b0 = 0, b1 = kDisCols0, b2 = kDisCols0 + kDisCols1;
  const int o0 = month == 2 ? 6 : 0, o1 = month == 2 ? 9 : 0, o2 = month == 2 ? 21 : 0;
  Spread::Batch batch(&page);
  for (int j = 1; j <= 10; ++j) {
    const int r = first + j - 1;
    if (r > t.MaxRows()) break;
    const QString code = t.GetText(r, b0 + 1);
    // The totals row ends the page early, so the last page may hold fewer than ten codes.
    if (code.isEmpty() || code == kDisTotal) break;
    // Code 1 starts at page row 7, just below the headings, and code 10 at row 34, using rows up
    // to 36.
    const int p = 4 + 3 * j;
    page.SetText(p, 2, QString::number(j));
    page.SetText(p, 3, code);
    page.SetText(p, 4, t.GetText(r, b0 + 2));
    const int avg[] = {7, 10, 13, 16, 19, 22};
    for (int i = 0; i < 6; ++i) page.SetText(p, avg[i], t.GetText(r, b0 + 3 + i + o0));
    const int fig[] = {4, 6, 8, 10, 12, 15, 18, 21, 23};
    for (int i = 0; i < 9; ++i) page.SetText(p + 1, fig[i], t.GetText(r, b1 + 2 + i + o1));
    // Twenty age cells and their sum fill page columns 4 to 24.
    for (int i = 0; i < 21; ++i) page.SetText(p + 2, 4 + i, t.GetText(r, b2 + 2 + i + o2));
  }
}

}  // namespace qel
