/*
 * Counts physical-therapy orders from the monthly chart databases and shows them as a monthly or
 * yearly table or as a daily ledger. Physio_BuildWork drives a run: month by month it reads the
 * pages, collects their codes in Physio_CodeList and copies the qualifying pages into a fresh work
 * database, which Physio_FillTable or Physio_FillLedger then reads back. The fill step needs the
 * code list and Tbl_Period unchanged since the build, because columns and file name come from
 * them. Long loops ask PhysioRun whether to stop. Printing uses the filled grids and does not
 * repeat the build.
 */
#include "statistics/treat/tbl3_physio.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QFile>
#include <QHash>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSet>
#include <array>
#include <memory>
#include <vector>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_print.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kPhysioSlots = 30;
constexpr int kPhysioPrintSlot = 30;
const QString kPhysioTotal = QStringLiteral("합  계 :");
// Physio_LedgerPage recognises a subtotal row by comparing column 2 with exactly this text, which
// differs from kPhysioTotal in spacing and colon.
const QString kPhysioSubtotal = QStringLiteral("합 계");

// One order line of a visit page.
struct PhysioLine {
  QString code;  // trimmed, as stored
  // Kept as doubles, since the table sums dos * day and rounds only the finished cell.
  double dos = 0, day = 0;
  QString yb;
  int bun = 0, sw = 0;
};
// One visit page (a row of slip), its lines in slot order; empty slots kept so slot numbers hold.
struct PhysioPage {
  QString key, ymd, chart, nm;
  int gb1 = 0, gb2 = 0, gb5 = 0;
  std::vector<PhysioLine> lines;
};

// The column positions of slip, looked up once a query.
struct PhysioCols {
  // A negative index stands for a column the result does not have; the PhysioCol readers turn it
  // into 0 or empty text without asking the query.
  int key = -1, ymd = -1, code = -1, nm = -1, gb1 = -1, gb2 = -1, gb5 = -1;
  // One element more than there are slots: index 0 is unused, so slot n is found at [n].
  std::array<int, kPhysioSlots + 1> c{}, d{}, y{}, yb{}, b{}, s{};
  // Looks up 187 names, seven for the page and six for each of 30 slots, which is why it is kept
  // out of the row loop.
  void Find(const Query& q) {
    key = q.ColumnIndex(QStringLiteral("Key"));
    ymd = q.ColumnIndex(QStringLiteral("YMD"));
    code = q.ColumnIndex(QStringLiteral("code"));
    nm = q.ColumnIndex(QStringLiteral("Nm"));
    gb1 = q.ColumnIndex(QStringLiteral("gb1"));
    gb2 = q.ColumnIndex(QStringLiteral("gb2"));
    gb5 = q.ColumnIndex(QStringLiteral("gb5"));
    for (int n = 1; n <= kPhysioSlots; ++n) {
      c[size_t(n)] = q.ColumnIndex(QStringLiteral("code%1").arg(n));
      d[size_t(n)] = q.ColumnIndex(QStringLiteral("dos%1").arg(n));
      y[size_t(n)] = q.ColumnIndex(QStringLiteral("day%1").arg(n));
      yb[size_t(n)] = q.ColumnIndex(QStringLiteral("yb%1").arg(n));
      b[size_t(n)] = q.ColumnIndex(QStringLiteral("bun%1").arg(n));
      s[size_t(n)] = q.ColumnIndex(QStringLiteral("sw%1").arg(n));
    }
  }
};

// Number columns hold numbers; a text among them is read as the system reads it.
double PhysioCol_Num(const Query& q, int i) {
  if (i < 0) return 0;
  const QVariant v = q.Value(i);
  // Text goes through Val, which reads the leading number; other types are converted directly, and
  // a null gives 0.
  return v.typeId() == QMetaType::QString ? Val(v.toString()) : v.toDouble();
}
// Cuts the decimals off toward zero: 1.9 becomes 1.
int PhysioCol_Int(const Query& q, int i) { return int(PhysioCol_Num(q, i)); }
QString PhysioCol_Text(const Query& q, int i) { return i < 0 ? QString() : Trim(q.Value(i).toString()); }

PhysioPage Physio_ReadPage(const Query& q, const PhysioCols& k) {
  PhysioPage p;
  p.key = PhysioCol_Text(q, k.key);
  p.ymd = PhysioCol_Text(q, k.ymd);
  p.chart = PhysioCol_Text(q, k.code);
  p.nm = PhysioCol_Text(q, k.nm);
  p.gb1 = PhysioCol_Int(q, k.gb1);
  p.gb2 = PhysioCol_Int(q, k.gb2);
  p.gb5 = PhysioCol_Int(q, k.gb5);
  p.lines.resize(kPhysioSlots);
  for (int n = 1; n <= kPhysioSlots; ++n) {
    // A slip table with fewer slots ends the loop here. The vector keeps its full length and the
    // remaining lines stay empty.
    if (k.c[size_t(n)] < 0) break;
    PhysioLine& l = p.lines[size_t(n - 1)];
    l.code = PhysioCol_Text(q, k.c[size_t(n)]);
    // The other fields of an empty slot keep their zeros, so values left in its columns cannot
    // take part in a category or sw test.
    if (l.code.isEmpty()) continue;
    l.dos = PhysioCol_Num(q, k.d[size_t(n)]);
    l.day = PhysioCol_Num(q, k.y[size_t(n)]);
    l.yb = PhysioCol_Text(q, k.yb[size_t(n)]);
    l.bun = PhysioCol_Int(q, k.b[size_t(n)]);
    l.sw = PhysioCol_Int(q, k.s[size_t(n)]);
  }
  return p;
}

// The marker characters a line code may end in: "+", "-", "*" and the marker of setting 409.
bool Physio_IsMarker(QChar c) {
  if (c == QLatin1Char('+') || c == QLatin1Char('-') || c == QLatin1Char('*')) return true;
  // The setting counts only when it is exactly one character; empty or longer, it leaves just the
  // three fixed markers.
  const QString m = Setting_FullCopayCodes();
  return m.size() == 1 && m.at(0) == c;
}
bool Physio_HasMarker(const QString& code) { return !code.isEmpty() && Physio_IsMarker(code.back()); }
// Trims first, as a trailing space would hide the marker, and removes at most one character:
// "AB12+" gives "AB12", while "AB12" comes back as it is.
QString Physio_NoMarker(const QString& code) {
  const QString t = Trim(code);
  return Physio_HasMarker(t) ? t.left(t.size() - 1) : t;
}

// The checked code kinds.
struct PhysioKinds {
  bool ins = false, non = false;
  bool Both() const { return ins && non; }
};
PhysioKinds Physio_Kinds(const FrmTbl3& w) { return {w.chk8[0]->isChecked(), w.chk8[1]->isChecked()}; }

// The conditions of the three combos on a page.
struct PhysioCombos {
  int ins = 0, kind = 0, room = 0;
  bool Pass(const PhysioPage& p) const {
    // Entries without a case of their own compare gb1 with the index less 2, so entry 3 wants gb1
    // 1. Entries 20 and 21 take the ranges 1 to 5 and 7 to 11, and 22 accepts either range; 6 is
    // in none of them.
    switch (ins) {
      case 0: break;
      case 20: if (p.gb1 < 1 || p.gb1 > 5) return false; break;
      case 21: if (p.gb1 < 7 || p.gb1 > 11) return false; break;
      case 22: if (!((p.gb1 >= 1 && p.gb1 <= 5) || (p.gb1 >= 7 && p.gb1 <= 11))) return false; break;
      default: if (p.gb1 != ins - 2) return false; break;
    }
    // Index 0 means no condition here, so the stored values are shifted by one: entry 1 wants 0,
    // entry 2 wants 1.
    if (kind > 0 && p.gb2 != kind - 1) return false;
    if (room > 0 && p.gb5 != room - 1) return false;
    return true;
  }
};

// A line counted under a listed code (upper case) in the tables, by the checked kinds.
bool Physio_LineCounts(const PhysioKinds& k, const QString& lineUpper, int sw, const QString& code) {
  // For a listed "AB12": with both kinds, "AB12" and "AB12+" count; with ins alone, only "AB12"
  // itself with sw 0; otherwise only something longer, such as "AB12+". The listed code must
  // already be in upper case, as Physio_BuildWork stores it.
  if (k.Both()) return lineUpper.startsWith(code);
  if (k.ins) return lineUpper == code && sw == 0;
  return lineUpper.size() > code.size() && lineUpper.startsWith(code);
}

// The fee master rows a run needs, each read once.
struct PhysioFee {
  // Tells a code missing from the fee master apart from one whose fields are empty.
  bool found = false;
  int16_t br3 = 0;
  QString ycode5, nmk5;
};
// Reads fee rows on demand and keeps them by trimmed upper-case code, so "ab12" and "AB12 " cost
// one read. Misses are kept as well and are not asked for again.
class PhysioFees {
 public:
  // False after a message naming the fee master when it cannot be read.
  bool Open() {
    const QString path = Db_Medi + QStringLiteral(".mdb");
    db_ = Database::Open(path, Database::ReadOnly);
    if (db_) q_ = std::make_unique<Query>(*db_, QStringLiteral("SELECT br3, ycode5, nmk5 FROM medi WHERE code = ? LIMIT 1"));
    // The order of the test matters: without a database there is no query object to ask.
    if (!db_ || !q_->Ok()) {
      Msg_Box(path + QStringLiteral(" : 수가자료를 읽을 수 없습니다."), vbExclamation, QStringLiteral("확인"));
      q_.reset();
      db_.reset();
      return false;
    }
    return true;
  }
  // The reference points into the cache, and a later Find may insert and move the entries. Use or
  // copy the result before the next call.
  const PhysioFee& Find(const QString& code) {
    const QString key = Trim(code).toUpper();
    auto hit = cache_.constFind(key);
    if (hit != cache_.constEnd()) return *hit;
    PhysioFee f;
    if (q_ && !key.isEmpty()) {
      q_->Reset();
      q_->Bind(1, key);
      if (q_->Next()) {
        f.found = true;
        f.br3 = int16_t(Val(q_->Value(0).toString()));
        f.ycode5 = Trim(q_->Value(1).toString());
        f.nmk5 = Trim(q_->Value(2).toString());
      }
    }
    return *cache_.insert(key, f);
  }

 private:
  // Declared ahead of q_ so that it is destroyed after it: the query must not outlive its
  // database.
  std::unique_ptr<Database> db_;
  std::unique_ptr<Query> q_;
  QHash<QString, PhysioFee> cache_;
};

QString Physio_Ymd(const QString& y, const QString& m, const QString& d) { return y + m + d; }
QString Physio_Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// The run's guard: commands off while it runs, the caption and the bar given back at its end.
class PhysioRun {
 public:
  explicit PhysioRun(FrmTbl3& w) : w_(w) {}
  // Runs on each way out of Physio_BuildWork, also on an error or a stop in mid-run, so the early
  // returns there need no clean-up of title and bar.
  ~PhysioRun() {
    w_.setWindowTitle(w_.caption);
    w_.Prgtbl->setValue(0);
  }
  // Lets the window breathe; true when the window asked the run to stop.
  bool Stopped() {
    // Handlers of the window run inside this call, which is how stopRun can change while a loop
    // holds the thread. The loops ask at intervals: after 500 pages read, 200 copied, 100 ledger
    // pages, or one table row.
    QApplication::processEvents();
    return w_.stopRun;
  }

 private:
  FrmTbl3& w_;
};

// Opens the work database as a scratch file of this workstation: no journal on disk, no syncs.
std::unique_ptr<Database> Physio_OpenWork(const QString& path) {
  std::unique_ptr<Database> db = Database::Open(path, Database::ReadWrite);
  if (db) {
    // A crash may leave a damaged file with these settings. That is bearable only because
    // Physio_MakeWork builds the file anew for each run, so do not use this for data that must
    // last.
    db->ExecScript(QStringLiteral("PRAGMA synchronous = OFF; PRAGMA journal_mode = MEMORY;"));
  }
  return db;
}

// The work database made anew from the chart template; false after a message naming what failed.
bool Physio_MakeWork(const QString& path) {
  // The file of the last run goes first, so its pages cannot turn up in the new counts even if a
  // later step fails.
  QFile::remove(Path_Local(path));
  const QString templ = Setting_ChartDb() + QStringLiteral(".mdb");
  if (!File_Exists(templ)) {
    Msg_Box(templ + QStringLiteral(" : 챠트 기본 데이타베이스가 없습니다."), vbExclamation, QStringLiteral("확인"));
    return false;
  }
  DbError err;
  QString base = path;
  // Schema_Apply is given the name without its extension: the four characters of ".mdb" come off.
  base.chop(4);
  bool ok = Db_BackupCopy(templ, path, &err) && Schema_Apply(SchemaFamily::Chart, base, &err);
  if (ok) {
    std::unique_ptr<Database> db = Physio_OpenWork(path);
    ok = db != nullptr;
    // The template may bring rows of its own, and a table may be absent, so each one is emptied
    // only where it exists. After a first failure ok skips the rest and err keeps its text.
    for (const char* table : {"dis", "present", "slip"})
      if (ok && db->TableExists(QString::fromLatin1(table)))
        ok = db->Exec(QStringLiteral("DELETE FROM ") + Db_QuoteName(QString::fromLatin1(table)), {}, &err);
  }
  if (!ok) {
    Msg_Box(path + QStringLiteral(" : 작업 데이타베이스를 만들 수 없습니다.\n") + err.text, vbExclamation,
            QStringLiteral("확인"));
    // A half-made file is not left behind where a later read could take it for a finished one.
    QFile::remove(Path_Local(path));
  }
  return ok;
}

// Every page of the work database in date, chart-number and page order; false when it cannot be read.
bool Physio_ReadWork(const QString& path, const QString& from, const QString& to, std::vector<PhysioPage>* pages) {
  std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT * FROM slip WHERE YMD >= ? AND YMD <= ? ORDER BY YMD, code, Key"));
  if (!q.Ok()) return false;
  q.BindAll({from, to});
  PhysioCols k;
  bool looked = false;
  while (q.Next()) {
    if (!looked) {
      k.Find(q);
      looked = true;
    }
    pages->push_back(Physio_ReadPage(q, k));
  }
  return !q.Error().Failed();
}

// Rows of a kind's table: the heading of column 1 and the row count with its total row.
Spread& Physio_Table(FrmTbl3& w, const QString& kind) { return *w.spTbl8[kind == QLatin1String("Year") ? 1 : 0]; }

void Physio_ShowGrid(FrmTbl3& w, int index) {
  for (int i = 0; i < 3; ++i) w.spTbl8View[size_t(i)]->setVisible(i == index);
}

// Physio_CountPatients over pages already read: the chart numbers of the pages that meet the marker
// (or, with marker empty, the claim-exclusion) condition joined over all slots, added to the set.
void Physio_CountPatients(const std::vector<const PhysioPage*>& pages, bool notEqual, const QString& marker,
                          QSet<QString>* charts) {
  // Takes each page as a whole. For marker "+" and the lines "AB12" and "CD34+", the "<>" form
  // rejects the page at the second line, while the "=" form accepts it there.
  for (const PhysioPage* p : pages) {
    // empty slots: their last character is none and their sw 0, so "<>" passes and "=" fails
    bool meets = notEqual;
    for (const PhysioLine& l : p->lines) {
      if (l.code.isEmpty()) continue;
      // An empty marker switches the test from the end of the code to the sw flag.
      const bool eq = marker.isEmpty() ? l.sw == 1 : l.code.endsWith(marker);
      if (notEqual && eq) {
        // "<>" has to hold on each filled line, so one match settles it; "=" below needs only one
        // line and is settled just as early.
        meets = false;
        break;
      }
      if (!notEqual && eq) {
        meets = true;
        break;
      }
    }
    if (meets) charts->insert(p->chart);
  }
}

// Declared ahead because Physio_BuildWork, which comes before their bodies, ends by calling one of
// them.
void Physio_FillTable(FrmTbl3& w, const QString& kind, PhysioRun& run);
void Physio_FillLedger(FrmTbl3& w, PhysioRun& run);

}  // namespace

void Physio_GridsLayout(FrmTbl3& w) {
  Spread& m = *w.spTbl8[0];
  Spread& y = *w.spTbl8[1];
  // The first three columns are alike in both tables. The code columns from 4 on get their
  // headings during a run, when the codes are known.
  for (Spread* g : {&m, &y}) {
    g->SetText(0, 2, QStringLiteral("실인원소계"));
    g->SetText(0, 3, QStringLiteral("연인원소계"));
    g->SetColWidth(1, 12);
  }
  m.SetText(0, 1, QStringLiteral("일자"));
  y.SetText(0, 1, QStringLiteral("년/월"));
  Spread& l = *w.spTbl8[2];
  l.SetMaxCols(9);
  const char* const heads[] = {"일 자", "일자별 Count", "차트번호", "환자명", "수가코드", "연합코드", "수가명칭", "Dos", "물리치료사"};
  for (int c = 1; c <= 9; ++c) l.SetText(0, c, QString::fromUtf8(heads[c - 1]));
  l.SetColWidth(1, 11);
  l.SetColWidth(7, 32.5);
  l.SetColWidth(8, 12.5);
  l.SetColHidden(9, true);
}

// Two halves of six columns stand side by side, so the second starts at column 7. Four heading
// rows and 60 data rows make the 64; Physio_LedgerPage relies on both numbers.
void Physio_LedgerLayout(Spread& page) {
  page.Reset();
  page.SetMaxCols(13);
  page.SetMaxRows(64);
  const char* const heads[] = {"일자", "횟수", "차트번호", "수진자명", "수가코드", "Dos"};
  for (int half = 0; half < 2; ++half)
    for (int c = 1; c <= 6; ++c) page.SetText(4, half * 6 + c, QString::fromUtf8(heads[c - 1]));
  const double widths[] = {10, 4, 8, 8, 8, 4};
  // The remainder repeats the six widths for the right half: column 7 takes widths[0], as column 1
  // does.
  for (int c = 1; c <= 12; ++c) page.SetColWidth(c, widths[(c - 1) % 6]);
  page.SetColWidth(13, 1);
  page.SetRow(2);
  page.SetCol(3);
  page.SetFontBold(true);
  page.SetFontSize(14);
}

void Physio_ShowMode(FrmTbl3& w, int mode) {
  for (int i = 0; i < 2; ++i) {
    const bool on = i == mode;
    w.pnlSelect8[size_t(i)]->setStyleSheet(
        on ? QStringLiteral("QPushButton { background: rgb(0, 83, 166); color: white; border: 2px inset gray; }")
           : QStringLiteral("QPushButton { background: rgb(215, 235, 255); color: black; border: 2px outset gray; }"));
  }
  const bool tables = mode == 0;
  w.ComboY8->setVisible(tables);
  w.ComboM8->setVisible(tables);
  w.SSPanel3->setVisible(tables);
  for (QDateEdit* d : w.SDate8) d->setVisible(!tables);
  w.cboMulRiPer->setVisible(!tables);
  if (tables) {
    w.SPnl13->setText(QStringLiteral(
        "   검색년도      검색월        보험구분       내원구분      진료실       검색코드조건    표시될코드조건        기타"));
    // Coming back from the ledger shows the table, monthly or yearly, that Opt8_Click last chose.
    Physio_ShowGrid(w, w.physioYearly == 1 ? 1 : 0);
  } else {
    w.SPnl13->setText(QStringLiteral(
        "   검색시작      검색종료     보험구분       내원구분      진료실       검색코드조건    표시될코드조건     물리치료사"));
    Physio_ShowGrid(w, 2);
  }
}

void pnlSelect8_Click(FrmTbl3& w, int index) {
  // Printing decides by this value between table and ledger, so it must follow the shown mode.
  w.physioKind = index;
  ChartIni_Put(QStringLiteral("통계"), QStringLiteral("물리치료현황-검색조건"), QString::number(index));
  Physio_ShowMode(w, index);
}

void Opt8_Click(FrmTbl3& w, int index) {
  // Buttons 2 and 3 become 0 for monthly and 1 for yearly. The others change nothing here; button
  // 1 is read directly when a run starts.
  if (index == 2 || index == 3) {
    w.physioYearly = index - 2;
    Physio_ShowGrid(w, index - 2);
  }
}

void cboMulRiPer_Click(FrmTbl3& w) {
  Spread& g = *w.spTbl8[2];
  const int index = w.cboMulRiPer->currentIndex();
  // The therapist column is paid for by the two before it: 28 + 8.13 + 9.88 is about 46, close to
  // the 32.5 + 12.5 = 45 used without it.
  if (index >= 2) {
    g.SetColHidden(9, false);
    g.SetColWidth(7, 28);
    g.SetColWidth(8, 8.13);
    g.SetColWidth(9, 9.88);
    return;
  }
  // the separator is no choice: back to "조건없음", which lays the columns out again
  if (index == 1) {
    w.cboMulRiPer->setCurrentIndex(0);
    return;
  }
  g.SetColHidden(9, true);
  g.SetColWidth(7, 32.5);
  g.SetColWidth(8, 12.5);
}

// The yearly file has a fixed name; the other kinds are named after the start month, so 2023 and
// 05 give TmpCh2305.mdb. A ledger and a monthly table of the same month share that file, which
// works because each run makes it anew and reads it back at once.
QString Physio_WorkPath(const QString& kind) {
  const QString folder = Tbl_TempFolder.isEmpty() ? QStringLiteral("c:\\qel\\Temp") : Tbl_TempFolder;
  if (kind == QLatin1String("Year")) return folder + QStringLiteral("\\TmpChYear.mdb");
  return folder + QStringLiteral("\\TmpCh") + Tbl_Period.FromYear.right(2) + Tbl_Period.FromMonth + QStringLiteral(".mdb");
}

// Runs in a fixed order: clear the grid, make the work file, then for each month scan codes before
// copying pages, and fill the grid last. A return on the way can leave the grid without figures
// and the work file incomplete; the next run starts both over.
void Physio_BuildWork(FrmTbl3& w, const QString& kind) {
  const PhysioKinds kinds = Physio_Kinds(w);
  const bool table = kind != QLatin1String("Date");
  const QString work = Physio_WorkPath(kind);
  QProgressBar& bar = *w.Prgtbl;
  // Cleared at the start, or a stop asked of an earlier run would end this one at its first check.
  w.stopRun = false;
  PhysioRun run(w);

  // the grid of the kind
  if (table) {
    Spread& g = Physio_Table(w, kind);
    Spread::Batch batch(&g);
    // Back to the three fixed columns, which drops the code columns of an earlier run.
    g.SetMaxCols(3);
    g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), false);
    g.SetText(g.MaxRows(), 1, kPhysioTotal);
  } else {
    Spread& g = *w.spTbl8[2];
    g.SetMaxRows(1);
    g.SetMaxCols(9);
    g.ClearRange(1, 1, 1, 9, false);
  }

  const bool unionCodes = w.Opt8[1]->isChecked();
  PhysioFees fees;
  // The fee master is needed only for union-code headings and for the br3 test, so a run without
  // either works even when it cannot be read.
  if ((unionCodes || kinds.non) && !fees.Open()) return;

  // The list outlives this function: its order is the column order, and Physio_FillTable reads it
  // again.
  Physio_CodeList.clear();
  Physio_CodeList.reserve(10);
  if (!Physio_MakeWork(work)) return;
  std::unique_ptr<Database> wdb = Physio_OpenWork(work);
  if (!wdb) {
    Msg_Box(work + QStringLiteral(" : 작업 데이타베이스를 열 수 없습니다."), vbExclamation, QStringLiteral("확인"));
    return;
  }

  // the months of the period
  const int fy = int(Val(Tbl_Period.FromYear)), ty = int(Val(Tbl_Period.ToYear));
  if (ty < fy) {
    Msg_Box(QStringLiteral("기간입력오류!!!"), vbOKOnly);
    return;
  }
  struct PhysioMonth {
    QString yyyy, mm, from, to;
  };
  std::vector<PhysioMonth> months;
  // Months are counted from year 0 so that a year's end needs no special case: 2022-11 is 2022 *
  // 12 + 10 = 24274 and 2023-02 is 24277. The four numbers between and including them turn back
  // into 11, 12, 01 and 02 by division and remainder.
  const int first = fy * 12 + int(Val(Tbl_Period.FromMonth)) - 1, last = ty * 12 + int(Val(Tbl_Period.ToMonth)) - 1;
  for (int m = first; m <= last; ++m) {
    // Day 31 serves short months too, since it is only an upper bound for the comparison. The
    // period's own days replace the bounds in the first and last month, both of them when these
    // are the same month.
    PhysioMonth pm{QString::number(m / 12), Physio_Two(m % 12 + 1), QStringLiteral("01"), QStringLiteral("31")};
    if (m == first) pm.from = Tbl_Period.FromDay;
    if (m == last) pm.to = Tbl_Period.ToDay;
    months.push_back(pm);
  }

  const PhysioCombos combos{w.SCombo8[0]->currentIndex(), w.SCombo8[1]->currentIndex(), w.SCombo8[2]->currentIndex()};
  // Mirrors Physio_CodeList for quick membership tests; the two must be added to together.
  QSet<QString> codes;      // the list, upper case
  // Shared by all months, so a page key met again in a later file is not inserted twice.
  QSet<QString> copied;     // keys already in the work database
  QHash<QString, QString> heads;  // code -> its column heading
  // one insert a number of packed lines: the slots after them keep the template's defaults
  std::array<std::unique_ptr<Query>, kPhysioSlots + 1> inserts;
  // Prepares a statement the first time its slot count is needed. Three lines give 4 + 3 * 6 = 22
  // columns and as many marks; the column order has to match the value list built in the copy
  // below.
  auto insertFor = [&](int lines) -> Query* {
    std::unique_ptr<Query>& q = inserts[size_t(lines)];
    if (!q) {
      QStringList cols{QStringLiteral("Key"), QStringLiteral("YMD"), QStringLiteral("code"), QStringLiteral("Nm")};
      for (int n = 1; n <= lines; ++n)
        for (const char* f : {"code", "dos", "day", "yb", "bun", "sw"}) cols << QString::fromLatin1(f) + QString::number(n);
      QStringList marks;
      for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
      q = std::make_unique<Query>(
          *wdb, QStringLiteral("INSERT INTO slip (%1) VALUES (%2)").arg(cols.join(QLatin1Char(',')), marks.join(QLatin1Char(','))));
    }
    return q.get();
  };
  for (const PhysioMonth& pm : months) {
    const QString chart = Tbl_DbChartPrefix + pm.yyyy.right(2) + pm.mm + QStringLiteral(".mdb");
    if (!File_Exists(chart)) continue;
    std::unique_ptr<Database> db = Database::Open(chart, Database::ReadOnly);
    if (!db) {
      Msg_Box(chart + QStringLiteral(" : 챠트 데이타베이스를 열 수 없습니다."), vbExclamation, QStringLiteral("확인"));
      return;
    }
    w.setWindowTitle(w.caption + QStringLiteral(" 물리치료코드를 작성중입니다...") + QStringLiteral("[") + pm.yyyy + pm.mm +
                     QStringLiteral("]"));
    // the pages of the month's day range, read once for the code scans and the copy
    std::vector<PhysioPage> pages;
    {
      Query q(*db, QStringLiteral("SELECT * FROM slip WHERE YMD >= ? AND YMD <= ? ORDER BY YMD, code, Key"));
      if (!q.Ok()) {
        Msg_Box(chart + QStringLiteral(" : 챠트 데이타베이스를 읽을 수 없습니다.\n") + q.Error().text, vbExclamation,
                QStringLiteral("확인"));
        return;
      }
      q.BindAll({Physio_Ymd(pm.yyyy, pm.mm, pm.from), Physio_Ymd(pm.yyyy, pm.mm, pm.to)});
      PhysioCols k;
      bool looked = false;
      int n = 0;
      while (q.Next()) {
        if (!looked) {
          k.Find(q);
          looked = true;
        }
        pages.push_back(Physio_ReadPage(q, k));
        // Stopping here is simple: nothing of this month has been written yet.
        if (++n % 500 == 0 && run.Stopped()) return;
      }
    }
    db.reset();

    // the code scans: category 24, then with "비급여" the general codes the fee master marks br3 7
    auto add = [&](const QString& code) {
      // New codes go to the end only, so the columns of earlier months keep their places and
      // repeated codes change nothing.
      const QString c = code.toUpper();
      if (c.isEmpty() || codes.contains(c)) return;
      codes.insert(c);
      Physio_CodeList << c;
    };
    // The marker comes off before a code is listed, so "AB12" and "AB12+" share one column.
    for (const PhysioPage& p : pages)
      for (const PhysioLine& l : p.lines)
        if (l.bun == 24 && !l.code.isEmpty()) add(Physio_NoMarker(l.code));
    if (kinds.non) {
      for (const PhysioPage& p : pages)
        for (const PhysioLine& l : p.lines) {
          if (l.bun != 1 || l.code.isEmpty()) continue;
          const QString c = Physio_NoMarker(l.code);
          // Codes already listed are passed over first, which spares the fee lookup.
          if (codes.contains(c.toUpper())) continue;
          const PhysioFee& f = fees.Find(c);
          if (f.found && f.br3 == 7) add(c);
        }
    }
    if (run.Stopped()) return;

    // the code columns of the table, earlier months' columns kept in their places
    if (table) {
      Spread& g = Physio_Table(w, kind);
      Spread::Batch batch(&g);
      // Code i stands in column 4 + i, a rule that Physio_FillTable repeats when it writes the
      // figures.
      g.SetMaxCols(3 + int(Physio_CodeList.size()));
      for (int i = 0; i < Physio_CodeList.size(); ++i) {
        const QString& code = Physio_CodeList.at(i);
        if (!heads.contains(code)) {
          QString head = code;
          if (unionCodes) {
            const PhysioFee& f = fees.Find(code);
            // Without a union code the heading stays the code itself. The result is kept in heads,
            // so later months do not work it out again.
            if (f.found && !f.ycode5.isEmpty()) head = f.ycode5;
          }
          heads.insert(code, head);
        }
        const int col = 4 + i;
        g.SetText(0, col, heads.value(code));
        g.SetRow(-1);
        g.SetCol(col);
        g.SetCellType(CellType::Integer);
      }
    }

    // the copy: every page of the combos that uses a listed code, with its physical-therapy lines
    bar.setMaximum(std::max(1, int(Physio_CodeList.size())));
    bar.setValue(0);
    // The widest statement names the columns of all 30 slots, so preparing it first shows a work
    // table that does not fit before a transaction is open.
    if (!insertFor(kPhysioSlots)->Ok()) {
      Msg_Box(work + QStringLiteral(" : 작업 데이타베이스를 쓸 수 없습니다.\n") + insertFor(kPhysioSlots)->Error().text,
              vbExclamation, QStringLiteral("확인"));
      return;
    }
    DbError err;
    // One transaction for each month: a stop or a failed commit loses the pages of this month
    // only, and the inserts need not be committed one by one.
    if (!wdb->Begin(&err)) {
      Msg_Box(work + QStringLiteral(" : ") + err.text, vbExclamation, QStringLiteral("확인"));
      return;
    }
    int done = 0;
    for (const PhysioPage& p : pages) {
      if (copied.contains(p.key) || !combos.Pass(p)) continue;
      bool uses = false;
      for (const PhysioLine& l : p.lines) {
        if (l.code.isEmpty()) continue;
        const QString up = l.code.toUpper();
        // With ins alone a page needs a line of category 24 whose whole code is listed and whose
        // sw is 0; a marked "AB12+" is not in the set. Otherwise a line of category 24 or 1 is
        // enough if it begins with a listed code. The first such line decides.
        if (kinds.ins && !kinds.non) {
          uses = l.sw == 0 && l.bun == 24 && codes.contains(up);
        } else if (l.bun == 24 || l.bun == 1) {
          for (const QString& c : Physio_CodeList)
            if (up.startsWith(c)) {
              uses = true;
              break;
            }
        }
        if (uses) break;
      }
      if (!uses) continue;
      QVariantList v{p.key, p.ymd, p.chart, p.nm};
      // Lines are packed: source slots 2 and 5 become 1 and 2 here. Physio_FillLedger stops at the
      // first empty line and would lose the rest of a page that had gaps.
      int slot = 0;
      for (const PhysioLine& l : p.lines) {
        if (l.code.isEmpty() || !(l.bun == 24 || (kinds.non && l.bun == 1))) continue;
        v << l.code << l.dos << l.day << l.yb << l.bun << l.sw;
        ++slot;
      }
      // each page alone: a page that cannot be written is shown and left out, the others go on
      Query* insert = insertFor(slot);
      // The savepoint lies inside the month's transaction. ROLLBACK TO undoes the page but leaves
      // the savepoint open, so RELEASE must follow in the failure case as well.
      wdb->Exec(QStringLiteral("SAVEPOINT page"));
      insert->Reset();
      insert->BindAll(v);
      // An insert returns no rows; this call is there to run the statement, and success is judged
      // by the error and not by its result.
      insert->Next();
      if (insert->Error().Failed()) {
        const QString why = insert->Error().text;
        wdb->Exec(QStringLiteral("ROLLBACK TO page"));
        wdb->Exec(QStringLiteral("RELEASE page"));
        Msg_Box(why, vbExclamation, QStringLiteral("확인"));
        continue;
      }
      wdb->Exec(QStringLiteral("RELEASE page"));
      // Marked only after a successful insert, so a page that failed is not taken for one already
      // stored.
      copied.insert(p.key);
      if (++done % 200 == 0) {
        // Scales pages to the bar: 400 of 1000 pages with a maximum of 20 gives 8. Both guards to
        // 1 keep the range and the division valid for empty lists.
        bar.setValue(std::min(bar.maximum(), done * bar.maximum() / std::max<int>(1, int(pages.size()))));
        if (run.Stopped()) {
          wdb->Rollback();
          return;
        }
      }
    }
    if (!wdb->Commit(&err)) {
      Msg_Box(work + QStringLiteral(" : ") + err.text, vbExclamation, QStringLiteral("확인"));
      wdb->Rollback();
      return;
    }
    bar.setValue(bar.maximum());
    if (run.Stopped()) return;
  }
  // The statements belong to the work database and have to go before it is closed. The fill step
  // then opens the file again on its own.
  for (auto& q : inserts) q.reset();
  wdb.reset();
  if (table) Physio_FillTable(w, kind, run);
  else Physio_FillLedger(w, run);
}

namespace {

void Physio_FillTable(FrmTbl3& w, const QString& kind, PhysioRun& run) {
  const bool year = kind == QLatin1String("Year");
  const PhysioKinds kinds = Physio_Kinds(w);
  Spread& g = Physio_Table(w, kind);
  QProgressBar& bar = *w.Prgtbl;
  w.setWindowTitle(w.caption + (year ? QStringLiteral(" 년간 물리치료현황 작성중...") : QStringLiteral(" 월간 물리치료현황 작성중...")));
  const QString yyyy = Tbl_Period.FromYear, mm = Tbl_Period.FromMonth;
  std::vector<PhysioPage> pages;
  const QString work = Physio_WorkPath(kind);
  // These bounds take in any eight-digit date; sorting pages to their rows is done below. A
  // missing file leaves the list empty, and the table is filled with zeros.
  if (File_Exists(work) && !Physio_ReadWork(work, QStringLiteral("0"), QStringLiteral("99999999"), &pages)) {
    Msg_Box(work + QStringLiteral(" : 작업 데이타베이스를 읽을 수 없습니다."), vbExclamation, QStringLiteral("확인"));
    return;
  }
  const int rows = year ? 12 : QDate(int(Val(yyyy)), int(Val(mm)), 1).daysInMonth();
  // The total row is fixed and does not follow the month's length: a February of 28 days fills
  // rows 1 to 28, and its total still stands in row 32.
  const int total = year ? 13 : 32;
  const int codeCount = int(Physio_CodeList.size());
  bar.setMaximum(year ? 12 : 31);
  bar.setValue(0);
  // the pages of each row, in the order read
  std::vector<std::vector<const PhysioPage*>> byRow(size_t(rows + 1));
  // The rows hold pointers into pages, so that vector must not grow from here on. For 20230517 the
  // monthly table uses row 17 and the yearly one row 5; a page of another year or month finds no
  // row.
  for (const PhysioPage& p : pages) {
    if (p.ymd.left(4) != yyyy) continue;
    const int r = year ? int(Val(p.ymd.mid(4, 2))) : (p.ymd.mid(4, 2) == mm ? int(Val(p.ymd.mid(6, 2))) : 0);
    if (r >= 1 && r <= rows) byRow[size_t(r)].push_back(&p);
  }
  Spread::Batch batch(&g);
  // Indexed by grid column: with two codes the size is 6 and the sums stand at 2 to 5, while 0 and
  // 1 stay unused.
  std::vector<double> sums(size_t(3 + codeCount + 1), 0.0);
  for (int r = 1; r <= rows; ++r) {
    g.SetText(r, 1, year ? yyyy + QLatin1Char('/') + Physio_Two(r) : yyyy + QLatin1Char('-') + mm + QLatin1Char('-') + Physio_Two(r));
    const auto& rp = byRow[size_t(r)];
    double treatments = 0;
    for (int k = 0; k < codeCount; ++k) {
      const QString& code = Physio_CodeList.at(k);
      double sum = 0;
      for (const PhysioPage* p : rp)
        for (const PhysioLine& l : p->lines)
          if (!l.code.isEmpty() && Physio_LineCounts(kinds, l.code.toUpper(), l.sw, code)) sum += l.dos * l.day;
      // Rounded before it is added on, so the totals agree with the cells shown: two codes of 1.4
      // each appear as 1 and 1 and make 2, where the raw sum would round to 3.
      const qint64 cell = CLng(sum);  // an integer cell
      g.SetText(r, 4 + k, QString::number(cell));
      treatments += double(cell);
      sums[size_t(4 + k)] += double(cell);
    }
    int patients = 0;
    // With both kinds the yearly table counts pages, so repeated visits count again, while the
    // monthly one counts each chart number once a day.
    if (kinds.Both()) {
      if (year) {
        patients = int(rp.size());
      } else {
        QSet<QString> charts;
        for (const PhysioPage* p : rp) charts.insert(p->chart);
        patients = int(charts.size());
      }
    } else {
      // the four counts of the marker and claim-exclusion conditions, each chart number once
      QSet<QString> charts;
      // With ins checked the conditions read "<>", otherwise "=". The four results go into one
      // set, so a chart number counts once if one of its pages meets at least one of them.
      const bool notEqual = kinds.ins;
      for (const QString& marker : {QStringLiteral("+"), QStringLiteral("-"), QStringLiteral("*"), QString()})
        Physio_CountPatients(rp, notEqual, marker, &charts);
      patients = int(charts.size());
    }
    g.SetText(r, 2, QString::number(patients));
    g.SetText(r, 3, QString::number(qint64(treatments)));
    for (int c = 2; c <= 3; ++c) {
      g.SetRow(r);
      g.SetCol(c);
      g.SetFontBold(true);
    }
    // The total adds up the row counts: a patient who came on two days is in it twice.
    sums[2] += patients;
    sums[3] += treatments;
    bar.setValue(r);
    if (run.Stopped()) return;
  }
  // the total row: the sums of rows 1 to 31 (12), blank rows counting nothing
  g.SetText(total, 1, kPhysioTotal);
  for (int c = 2; c <= 3 + codeCount; ++c) g.SetText(total, c, QString::number(qint64(sums[size_t(c)])));
  g.SetRow(total);
  g.SetCol(-1);
  g.SetFontBold(true);
  if (year) g.SetCellType(CellType::Integer);
  w.setWindowTitle(w.caption);
  Msg_Box(QStringLiteral("작성완료"), vbInformation, QStringLiteral("확인"));
  bar.setValue(0);
}

// Depends on the date order in which Physio_ReadWork returns the pages, since a change of date is
// what closes a day with its subtotal.
void Physio_FillLedger(FrmTbl3& w, PhysioRun& run) {
  const PhysioKinds kinds = Physio_Kinds(w);
  Spread& g = *w.spTbl8[2];
  QProgressBar& bar = *w.Prgtbl;
  w.setWindowTitle(w.caption + QStringLiteral(" 물리치료일일대장 작성중..."));
  const int therapist = w.cboMulRiPer->currentIndex();
  std::unique_ptr<Database> room;
  std::unique_ptr<Query> roomQuery;
  QString chosen;
  // Entries 0 and 1 set no condition, 2 accepts any line with a therapist entered, and those after
  // it ask for one therapist by number.
  if (therapist > 1) {
    const QString path = Setting_PhysioDb() + QStringLiteral(".mdb");
    room = Database::Open(path, Database::ReadOnly);
    if (room) {
      QString sql = QStringLiteral("SELECT Tt4 FROM lab_list WHERE chtno = ? AND code = ? AND trim(Tt4) <> ''");
      if (therapist > 2) {
        // Going through a number drops a leading zero: an entry starting with "03" is compared as
        // "3".
        chosen = QString::number(int(Val(w.cboMulRiPer->currentText().left(2))));
        sql += QStringLiteral(" AND trim(Tt4) = ?");
      }
      roomQuery = std::make_unique<Query>(*room, sql + QStringLiteral(" LIMIT 1"));
    }
    if (!room || !roomQuery->Ok()) {
      Msg_Box(path + QStringLiteral(" : 물리치료실 데이타베이스를 읽을 수 없습니다."), vbExclamation, QStringLiteral("확인"));
      return;
    }
  }
  g.SetMaxRows(0);
  PhysioFees fees;
  if (!fees.Open()) return;
  const QString from = Tbl_Period.FromYear + Tbl_Period.FromMonth + Tbl_Period.FromDay;
  const QString to = Tbl_Period.ToYear + Tbl_Period.ToMonth + Tbl_Period.ToDay;
  std::vector<PhysioPage> pages;
  const QString work = Physio_WorkPath(QStringLiteral("Date"));
  if (!Physio_ReadWork(work, from, to, &pages)) {
    Msg_Box(work + QStringLiteral(" : 작업 데이타베이스를 읽을 수 없습니다."), vbExclamation, QStringLiteral("확인"));
    return;
  }
  // Physio_TherapistName opens a database at each call, so every number is asked for once and its
  // name kept, an empty one too.
  QHash<int, QString> names;
  auto therapistName = [&names](int no) {
    auto hit = names.constFind(no);
    if (hit != names.constEnd()) return *hit;
    return *names.insert(no, Physio_TherapistName(int16_t(no)));
  };
  const QString marker409 = Setting_FullCopayCodes();
  // The first match wins, so the order is the rule: a line ending in "+" whose sw is 1 gets only
  // the first label.
  auto label = [&](const PhysioLine& l) {
    if (l.code.endsWith(QLatin1Char('+')) || l.code.endsWith(QLatin1Char('-'))) return QStringLiteral("[사용자비급여] ");
    if (l.code.endsWith(QLatin1Char('*')) || (marker409.size() == 1 && l.code.endsWith(marker409)))
      return QStringLiteral("[본인부담100] ");
    if (l.sw == 1) return QStringLiteral("[청구제외] ");
    if (l.bun == 1) return QStringLiteral("[수가일반분류] ");
    return QString();
  };

  Spread::Batch batch(&g);
  bar.setMaximum(std::max<int>(1, int(pages.size())));
  QString current;
  int count = 0;
  bool listedToday = false;
  // Reads current and count by reference and therefore has to be called before they are changed
  // for the next day.
  auto subtotal = [&g, &count, &current]() {
    const int r = g.MaxRows() + 1;
    g.SetMaxRows(r);
    g.SetText(r, 1, current.left(4) + QLatin1Char('-') + current.mid(4, 2) + QLatin1Char('-') + current.mid(6, 2));
    g.SetRow(r);
    g.SetCol(2);
    g.SetCellType(CellType::StaticText);
    g.SetTypeHAlign(Spread::AlignCenter);
    g.SetText(r, 2, kPhysioSubtotal);
    g.SetText(r, 3, QString::number(count));
    g.SetCol(-1);
    g.SetFontBold(true);
    g.SetBackColor(Rgb(140, 140, 140));
    g.SetForeColor(Rgb(255, 255, 255));
  };
  int position = 0;
  for (const PhysioPage& p : pages) {
    if (p.ymd != current) {
      if (!current.isEmpty()) subtotal();
      current = p.ymd;
      count = 0;
      listedToday = false;
    }
    // Both flags last for one page: advanced raises the visit number once, and listedPage writes
    // number, chart and name on the first listed line only.
    bool advanced = false, listedPage = false;
    for (const PhysioLine& l : p.lines) {
      // The work pages are packed, so the first empty line is the end of the page.
      if (l.code.isEmpty()) break;
      QString name;
      if (therapist > 1) {
        roomQuery->Reset();
        roomQuery->Bind(1, p.chart);
        roomQuery->Bind(2, l.code);
        if (therapist > 2) roomQuery->Bind(3, chosen);
        // A line without a fitting entry in the therapy room's list is left out before the count,
        // so a page made up of such lines gets no visit number.
        if (!roomQuery->Next()) continue;
        name = therapistName(int(Val(roomQuery->Value(0).toString())));
      }
      // Stands before the listing test: a page counts as a visit even when none of its lines is
      // listed below.
      if (!advanced) {
        advanced = true;
        ++count;
      }
      QString lookup = l.code;
      bool listed = false;
      // Decides listing by kind: both take each line, ins alone wants no marker and sw 0, and the
      // rest takes marked lines, excluded ones and those of category 1. The marker is removed only
      // for the fee lookup; column 5 shows the code as stored.
      if (kinds.Both()) {
        listed = true;
        lookup = Physio_NoMarker(l.code);
      } else if (kinds.ins) {
        listed = !Physio_HasMarker(l.code) && l.sw == 0;
      } else if (Physio_HasMarker(l.code)) {
        listed = true;
        lookup = Physio_NoMarker(l.code);
      } else {
        listed = l.sw == 1 || l.bun == 1;
      }
      if (!listed) continue;
      const int r = g.MaxRows() + 1;
      g.SetMaxRows(r);
      if (!listedPage) {
        listedPage = true;
        if (count == 1) g.SetText(r, 1, p.ymd.left(4) + QLatin1Char('-') + p.ymd.mid(4, 2) + QLatin1Char('-') + p.ymd.mid(6, 2));
        g.SetText(r, 2, QString::number(count));
        g.SetText(r, 3, p.chart);
        g.SetText(r, 4, p.nm);
      }
      const PhysioFee& f = fees.Find(lookup);
      g.SetText(r, 5, l.code);
      g.SetText(r, 6, f.found ? f.ycode5 : QString());
      // The limit of 26 bytes holds for the fee name alone, and the label comes in addition. An
      // unknown code shows just its label.
      g.SetText(r, 7, label(l) + (f.found ? Str_MidByte(f.nmk5, 1, 26) : QString()));
      g.SetText(r, 8, QString::number(l.dos));
      if (therapist > 1) g.SetText(r, 9, name);
      listedToday = true;
    }
    bar.setValue(++position);
    if (position % 100 == 0 && run.Stopped()) return;
  }
  // The last day has no following page to set off its subtotal, so it is written here if the day
  // has listed lines.
  if (!current.isEmpty() && listedToday) subtotal();
  w.setWindowTitle(w.caption);
  Msg_Box(QStringLiteral("작성완료"), vbInformation, QStringLiteral("확인"));
  bar.setValue(0);
}

}  // namespace

// An unreadable database and an unknown number both give an empty name without a message, and the
// ledger then shows an empty cell.
QString Physio_TherapistName(int16_t no) {
  std::unique_ptr<Database> db = Database::Open(Setting_PhysioDb() + QStringLiteral("config.mdb"), Database::ReadOnly);
  if (!db) return QString();
  Query q(*db, QStringLiteral("SELECT Nm FROM MulRiPerlist WHERE No = ? LIMIT 1"));
  if (!q.Ok()) return QString();
  q.Bind(1, int(no));
  return q.Next() ? Trim(q.Value(0).toString()) : QString();
}

// Copies up to 120 ledger rows onto one page, the first 60 to the left half and the next 60 to the
// right. With first 121, rows 121 to 180 go left and 181 to 240 right, both into page rows 5 to
// 64.
void Physio_LedgerPage(const Spread& ledger, Spread& page, int first) {
  Spread::Batch batch(&page);
  for (int half = 0; half < 2; ++half) {
    const int base = half * 6;
    for (int i = 0; i < 60; ++i) {
      const int src = first + half * 60 + i, dst = 5 + i;
      if (src > ledger.MaxRows()) break;
      for (int c = 1; c <= 5; ++c) page.SetText(dst, base + c, ledger.GetText(src, c));
      // Dos moves from ledger column 8 to the sixth place, and the union code, fee name and
      // therapist are not printed.
      page.SetText(dst, base + 6, ledger.GetText(src, 8));
      const bool sub = ledger.GetText(src, 2) == kPhysioSubtotal;
      // Weight and colour are set for ordinary rows too, so the shading of a subtotal on the page
      // before does not remain. The seventh column reaches past the half; for the left one the
      // right half then sets it again.
      for (int c = base + 1; c <= base + 7; ++c) {
        page.SetRow(dst);
        page.SetCol(c);
        page.SetFontBold(sub);
        page.SetBackColor(sub ? Rgb(240, 240, 240) : Rgb(255, 255, 255));
      }
      page.SetRow(dst);
      page.SetCol(base + 3);
      page.SetTypeHAlign(sub ? Spread::AlignCenter : Spread::AlignRight);
    }
  }
}

void Tbl3_Physio_Print(FrmTbl3& w) {
  Tbl_Printer_Select();
  if (w.physioKind == 0) {
    // Takes the texts kept when the tab was opened, so the title fits the table shown even if the
    // combos have been changed since.
    const QString y = Trim(w.Opened.Text(w.Tab(), w.ComboY8));
    if (w.physioYearly == 0)
      Tbl3_TablePrintFrm(*w.spTbl8[0], true, true, 1, Spread::ActionSmartPrint,
                         QStringLiteral("물리치료수가현황(") + y + QLatin1Char(' ') + Trim(w.Opened.Text(w.Tab(), w.ComboM8)) + QLatin1Char(')'),
                         kPhysioPrintSlot);
    else
      Tbl3_TablePrintFrm(*w.spTbl8[1], true, true, 1, Spread::ActionSmartPrint,
                         QStringLiteral("물리치료수가현황(") + y + QLatin1Char(')'), kPhysioPrintSlot);
  } else if (w.physioKind == 1) {
    const Spread& ledger = *w.spTbl8[2];
    Spread& page = *w.SpTmp[1];
    const QString title = QStringLiteral("물리치료일일대장 (") + Trim(w.Opened.Text(w.Tab(), w.SDate8[0])) + QStringLiteral(" ~ ") +
                          Trim(w.Opened.Text(w.Tab(), w.SDate8[1])) + QLatin1Char(')');
    // The step of 120 is two halves of 60 rows and must change together with Physio_LedgerPage.
    // Clearing starts at row 5, so the headings in row 4 remain.
    for (int r = 1; r <= ledger.MaxRows(); r += 120) {
      page.ClearRange(5, 1, page.MaxRows(), page.MaxCols(), false);
      page.SetText(2, 3, QStringLiteral("      ") + title);
      page.SetText(3, 12, Setting_ClinicName() + QLatin1Char(' '));
      Physio_LedgerPage(ledger, page, r);
      // A page that fails ends the loop, so the rest is not sent, and the printer is still
      // restored below.
      if (!Tbl3_PagePrint(page, kPhysioPrintSlot)) break;
    }
  }
  Tbl_Printer_Restore();
}

}  // namespace qel
