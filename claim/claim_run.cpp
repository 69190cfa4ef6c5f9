#include "claim/claim_run.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTime>
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <cmath>

#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/frm_ask_inf.h"
#include "claim/files/edi_numbers.h"
#include "claim/frm_medi_add.h"
#include "claim/month_check.h"
#include "core/app_build.h"
#include "desk/desk_small.h"
#include "core/code_helpers.h"
#include "core/jumin.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/claim_summary.h"
#include "fee/earlier_calc.h"
#include "fee/fee_rate.h"
#include "fee/fee_grid.h"
#include "fee/inpatient_days.h"
#include "fee/medi_slot.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "claim/claim_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// The number in the first two characters of a text ("10.정신과낮병동" 10, "4. 의료보험" 4).
int Lead2(const QString& text) { return int(Val(Left(Trim(text), 2))); }

QString Two(int n) {
  // page and line numbers are made for every page read: two digits without the text formatter
  if (n >= 0 && n <= 99) {
    const QChar digits[2] = {QLatin1Char(char('0' + n / 10)), QLatin1Char(char('0' + n % 10))};
    return QString(digits, 2);
  }
  return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// A date entry of column 11: eight characters as they stand, else a day of the claim month.
QString Entry_Date(const QString& entry, const QString& yyyymm) {
  const QString e = Trim(entry);
  if (e.size() == 8) return e;
  return yyyymm + Right(QStringLiteral("0") + e, 2);
}

// The fee classes whose line keeps the name typed on the chart.
bool Keeps_ChartName(int br1) {
  static const std::set<int> kinds = {43, 44, 45, 50, 53, 57, 58, 59, 60, 61, 64};
  return kinds.count(br1) > 0;
}

// Days between two yyyymmdd dates.
int Days_Between(const QString& from, const QString& to) {
  if (from.size() != 8 || to.size() != 8) return 0;
  const QDate a = Ymd_ToDate(from), b = Ymd_ToDate(to);
  return a.isValid() && b.isValid() ? int(a.daysTo(b)) : 0;
}

struct LineLoad {
  int next = 0;  // last line number used in entry 1
};

}  // namespace

// The rows of the run's fee schedule (Ask_Run.mediRows, whose rows stay put for the run) as the line
// loading has read them.
struct MediLineCache {
  // What one slot of a row gives every order line that uses it: the row's texts trimmed and fitted,
  // its prices and limits as numbers.
  struct SlotLine {
    FixedText<26> name;
    FixedText<20> unit, tn2;
    FixedText<10> ycode;
    FixedText<8> jk;
    int16_t nc = 0, br1 = 0, br2 = 0, br3 = 0;
    int16_t pay = 0;  // Medi_PayKind, before the rule of the claim month
    std::array<float, 6> price{};
    float tt1 = 0, tt2 = 0, tt3 = 0, tt5 = 0;
  };
  // A row: the dates of its slots as numbers, and each slot's line made at its first use.
  struct RowLines {
    bool filled = false;
    int16_t mediVer = 0;  // the layout the slot lines were made by
    std::array<double, 6> jkValue{};
    std::array<std::unique_ptr<SlotLine>, 6> line;
  };
  std::map<const MediRecord*, RowLines> rows;
};

namespace {

MediLineCache::SlotLine Medi_SlotLine(const MediRecord& m, int slot) {
  MediLineCache::SlotLine t;
  const int br1 = Medi_Ver == 2 ? m.brk[1][slot] : m.br[1];
  const int br4 = Medi_Ver == 2 ? m.brk[4][slot] : m.br[4];
  t.br1 = int16_t(br1);
  t.br2 = int16_t(Medi_Ver == 2 ? m.brk[2][slot] : m.br[2]);
  t.br3 = int16_t(Medi_Ver == 2 ? m.brk[3][slot] : m.br[3]);
  t.name = Trim(m.nmk[slot]);
  t.unit = Trim(m.Unit);
  t.nc = m.Nc;
  t.ycode = Trim(m.ycode[slot]);
  t.pay = Medi_PayKind(int16_t(br1), int16_t(br4), int32_t(m.price[1][slot].ToDouble()),
                       int32_t(m.price[2][slot].ToDouble()));
  for (int k = 1; k <= 5; ++k) t.price[size_t(k)] = float(m.price[k][slot].ToDouble());
  t.tt1 = float(Val(m.tt[1]));
  t.tt2 = float(Val(m.tt[2]));
  t.tt3 = float(Val(m.tt[3]));
  t.tt5 = float(Val(m.tt[5]));
  t.tn2 = QString::number(m.tn[2]);
  t.jk = Trim(m.jk[slot]);
  return t;
}

void Medi_RowLinesFill(MediLineCache::RowLines& r, const MediRecord& m) {
  r.filled = true;
  r.mediVer = Medi_Ver;
  for (int s = 1; s <= 5; ++s) {
    r.jkValue[size_t(s)] = Val(Trim(m.jk[s]));
    r.line[size_t(s)].reset();
  }
}

// One order line of a found page into visit record 1 (the line loading of the statement).
void Line_Load(ClaimRun& run, LineLoad& ld, const SlipRecord& page, int i, const QString& visitDate) {
  const SlipLine& sl = page.Ln[i];
  const QString code = Trim(sl.code);
  if (code.isEmpty()) return;
  const QString mark = Order_MarkChar();
  QString lookup = code;
  const bool marked = code.endsWith('+') || code.endsWith('-') || code.endsWith(mark);
  if (marked) lookup.chop(1);

  const MediRecord* row = Ask_MediRow(lookup);
  const bool found = row != nullptr;
  const MediRecord& m = found ? *row : Rec_Medi;
  if (run.lineFilter) {
    bool keep = FrmMediAdd_Window().FindAppendSlip(code);
    if (!keep && found) {
      const int cls = Medi_Ver == 2 ? m.brk[1][5] : m.br[1];
      keep = cls == 53 || cls == 59 || cls == 60 || cls == 61 || cls == 64;
    }
    if (!keep) return;
  }
  if (ld.next >= 90) return;  // lines past the 90th of a visit are not loaded
  const int n = ++ld.next;
  ChartTempLine& e = ChartTemp[1];
  e.code[n] = code;
  if (found) {
    // The row's slot dates and slot lines are read once a run; outside a run (no kept rows) each time.
    MediLineCache::RowLines single;
    MediLineCache::RowLines* lines = &single;
    if (run.mediRows && run.mediLines) lines = &run.mediLines->rows[row];
    if (!lines->filled || lines->mediVer != Medi_Ver) Medi_RowLinesFill(*lines, m);
    int slot = Medi_SlotOfDates(lines->jkValue, Val(Date_Plain(visitDate)));
    const bool priced = slot != 0;
    if (!priced) {
      // No price on the visit date: the line shows its newest slot without a price (a later slot's
      // price is never claimed), and the statement is listed, not written, naming each such line.
      slot = 5;
      static const QString kNoPrice = QStringLiteral("진료일 수가 없음 ");
      const QString what = lookup + QLatin1Char(' ') + Date_Plain(visitDate);
      if (run.failedStep.isEmpty()) run.failedStep = kNoPrice + what;
      else if (run.failedStep.startsWith(kNoPrice) && !run.failedStep.contains(what))
        run.failedStep += QStringLiteral(", ") + what;
    }
    std::unique_ptr<MediLineCache::SlotLine>& made = lines->line[size_t(slot)];
    if (!made) made = std::make_unique<MediLineCache::SlotLine>(Medi_SlotLine(m, slot));
    const MediLineCache::SlotLine& t = *made;
    const int br1 = t.br1, br2 = t.br2;
    e.name[n] = t.name;
    e.unit[n] = t.unit;
    e.nc[n] = t.nc;
    e.ycode[n] = t.ycode;
    e.br1[n] = t.br1;
    e.br2[n] = t.br2;
    e.br3[n] = t.br3;
    int16_t pay = t.pay;
    if (pay == 7 && run.yyyymm >= QLatin1String("200101")) pay = 8;
    e.br4[n] = pay;
    auto price = [&](int k) { return priced ? t.price[size_t(k)] : 0.0f; };
    e.price1[n] = price(1);
    e.price2[n] = price(2);
    e.price3[n] = price(3);
    e.price4[n] = price(4);
    e.price5[n] = price(5);
    e.tt1[n] = t.tt1;
    e.tt2[n] = t.tt2;
    e.tt3[n] = t.tt3;
    e.tt5[n] = t.tt5;
    e.tn2[n] = t.tn2;
    e.jk[n] = t.jk;
    if (marked && (br1 == 30 || br1 == 31) && br2 >= 2 && br2 <= 7) run.Stmt_MarkedClass = 9;
    if (priced) Medi_PriceCols(1, n, visitDate);
    if (Keeps_ChartName(br1)) e.name[n] = Trim(sl.nm);
  }
  if (code.startsWith(QLatin1String("**"))) {
    e.name[n] = Trim(sl.nm);
    run.Stmt_FreeText = Trim(sl.nm);
  }
  e.dos[n] = sl.dos;
  e.day[n] = sl.day;
  QString yb = Trim(sl.yb);
  if (e.br4[n] == 1 && yb.startsWith('1')) {
    QString why;
    const QString night = Tj_NightTime(run.chartNo, visitDate, i, QStringLiteral("simyatime"), code, &why);
    // unread is no "no night time": the statement is listed, not written without it
    if (!why.isEmpty() && run.failedStep.isEmpty()) run.failedStep = QStringLiteral("야간 진료시간을 읽지 못했습니다 ") + why;
    if (!night.isEmpty()) yb = Left(Left(yb, 5).leftJustified(5, ' ') + QStringLiteral("-") + night, 10);
  }
  e.yb[n] = yb;
  e.sw[n] = sl.sw;
}

// The insurer's name of a code in the claim folder's johap.mdb; false when it is not there. During a
// run each code is read once.
bool Stmt_JohapName(const QString& code, QString* name) {
  const QString path = Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\johap.mdb"));
  ClaimRun& run = Ask_Run;
  if (!run.johapNames) {
    if (!Find_Data(11, code, path, 1)) return false;
    *name = Trim(Rec_Johap.Nm);
    return true;
  }
  auto it = run.johapNames->find(code);
  if (it == run.johapNames->end()) {
    std::pair<bool, QString> read{false, QString()};
    if (Find_Data(11, code, path, 1)) read = {true, Trim(Rec_Johap.Nm)};
    it = run.johapNames->emplace(code, read).first;
  }
  *name = it->second.second;
  return it->second.first;
}

// The header rows and statement globals from a first page (date-list path).
void Head_FromPage(frmAskInf& w, ClaimRun& run, const SlipRecord& p, bool firstVisit) {
  Spread& g = *w.SumPriceSpread();
  g.SetText(SumRow_Johap, 2, Trim(p.Johap));
  g.SetText(SumRow_JohapBun, 2, QString::number(p.Johap_Bun));
  QString johapName;
  if (Trim(g.GetText(SumRow_JohapName, 2)).isEmpty() && Stmt_JohapName(Trim(p.Johap), &johapName))
    g.SetText(SumRow_JohapName, 2, johapName);
  g.SetText(SumRow_BohoSung, 2, Trim(p.Boho_Sung));
  g.SetText(SumRow_PNm, 2, Trim(p.PNm));
  g.SetText(SumRow_AidKind, 2, Stmt_AidKind(p.gb[1], p.gb[3]));
  g.SetText(SumRow_Nm, 2, Trim(p.Nm));
  g.SetText(SumRow_Jumin, 2, Trim(p.Jumin));
  g.SetText(SumRow_Ga, 2, QString::number(p.Ga));
  g.SetText(SumRow_Gb1, 2, QString::number(p.gb[1]));
  g.SetText(SumRow_YulYek, 2, QString::number(p.YulYek));
  g.SetText(SumRow_Code, 2, Trim(p.code));
  g.SetText(112, 2, QString());
  g.SetText(SumRow_KwanGe, 2, QString::number(p.KwanGe));
  run.chartNo = Trim(p.code);
  run.gb1 = p.gb[1];
  run.gb2 = p.gb[2];
  run.gb4 = p.gb[4];
  run.gb5 = p.gb[5];
  if (firstVisit || (run.gb3 != 19 && run.gb3 != 26 && run.gb3 != 27)) run.gb3 = p.gb[3];
  run.jumin = Trim(p.Jumin);
  QString ymd = Trim(p.YMD);
  QString d = Left(ymd, 4) + QStringLiteral("-") + Mid(ymd, 5, 2) + QStringLiteral("-") + Mid(ymd, 7, 2);
  int32_t days = 0;
  Visit_AgeText = Age_Text(d, run.jumin, run.gb3, days);
  Visit_Code = run.chartNo;
  Visit_Jumin = run.jumin;
  Visit_Gb1 = run.gb1;
  Visit_Gb2 = run.gb2;
  Visit_Gb3 = run.gb3;
  Visit_Gb4 = run.gb4;
  Visit_Gb5 = run.gb5;
  if (App_Build == AppBuild::Qel_Ask) run.gb6 = ymd >= QLatin1String("20080401") ? p.gb[6] : 0;
  Visit_Gb6 = run.gb6;
}

// Takes over a computed visit: its day span, the consultation-kind count, the category counters.
void Visit_TakeOver(ClaimRun& run) {
  Stmt_DayAdd(run, std::max(HangCnt[14], HangCnt[15]));
  if (HangCnt[17] > 0 || HangCnt[18] > 0 || HangCnt[19] > 0 || HangCnt[20] > 0) ++run.Stmt_VisitCount17;
  for (int k = 0; k <= Hang_MaxIndex; ++k) {
    HangCntSum[k] = int16_t(HangCntSum[k] + HangCnt[k]);
    HangCnt[k] = 0;
  }
}

// An order page as the statement reads it (Rec_Slip): of the 30 lines only those with a code, and
// of those what the line loading takes; the page's other columns as Find_Data reads them.
bool Stmt_PageFind(const QString& key, const QString& db) {
  // a line's other columns only where it has a code; its bundle mark never
  static const Find_Part part{"code", {"nm", "dos", "day", "yb", "sw"}, {"bun"}};
  return Find_DataPart(35, key, db, 1, part);
}

// Prices the visit loaded into record 1.
bool Visit_Price(frmAskInf& w, ClaimRun& run, const QString& date, const QString& admission, int16_t gb1, int16_t gb2,
                 int16_t gb3, int16_t gb4) {
  if (!Visit_Prepare(date)) {
    run.failedStep = QStringLiteral("진료일 %1의 처방을 읽지 못했습니다").arg(Date_Plain(date));
    return false;
  }
  Calc_Mode = 3;
  QString d = date;
  SumPrice_Calc(w, d, admission, gb1, gb2, gb3, run.defDay, gb4);
  Calc_Mode = 0;
  return true;
}

// A folder's change time in milliseconds since the epoch (-1 when it cannot be read), straight from
// the file system: a busy data folder is asked at every lookup of a missing file.
qint64 Run_FolderChanged(const QString& folder) {
  struct stat st {};
  if (::stat(QFile::encodeName(folder).constData(), &st) != 0) return -1;
  return qint64(st.st_mtim.tv_sec) * 1000 + qint64(st.st_mtim.tv_nsec) / 1000000;
}

// Every entry name of a folder but "." and "..", without reading each entry's details.
QStringList Run_FolderNames(const QString& folder) {
  QStringList names;
  DIR* d = ::opendir(QFile::encodeName(folder).constData());
  if (!d) return names;
  while (const dirent* e = ::readdir(d)) {
    if (std::strcmp(e->d_name, ".") == 0 || std::strcmp(e->d_name, "..") == 0) continue;
    names << QFile::decodeName(e->d_name);
  }
  ::closedir(d);
  // in the order a folder listing gives: by name without regard to case
  std::sort(names.begin(), names.end(), [](const QString& a, const QString& b) {
    const int c = a.compare(b, Qt::CaseInsensitive);
    return c != 0 ? c < 0 : a < b;
  });
  return names;
}

}  // namespace

QString Ask_RunPath(const QString& path, bool* exists) {
  if (exists) *exists = false;
  const auto& memo = Ask_Run.localPaths;
  if (!memo) {
    if (exists) *exists = File_Exists(path);
    return path;
  }
  auto it = memo->find(path);
  if (it != memo->end()) {
    if (exists) *exists = true;
    return it->second;
  }
  // The folder is mapped once; the file is looked up in it at each call until it is there.
  QString p = path;
  p.replace('\\', '/');
  const int cut = int(p.lastIndexOf('/'));
  if (cut <= 0) {
    if (exists) *exists = File_Exists(path);
    return path;
  }
  const QString folderKey = QStringLiteral("\x01") + p.left(cut);
  auto f = memo->find(folderKey);
  if (f == memo->end()) {
    const QString local = Path_Local(path.left(cut));
    if (!QFileInfo(local).isDir()) {
      if (exists) *exists = File_Exists(path);
      return path;
    }
    f = memo->emplace(folderKey, local).first;
  }
  const QString name = p.mid(cut + 1);
  QString local = f->second + QLatin1Char('/') + name;
  if (!QFileInfo::exists(local)) {
    local.clear();
    // The folder is listed again only when an entry was added or removed since (its change time moved).
    const qint64 changed = Run_FolderChanged(f->second);
    if (!Ask_Run.folderNames) Ask_Run.folderNames = std::make_shared<std::map<QString, std::pair<qint64, QStringList>>>();
    auto& listed = (*Ask_Run.folderNames)[f->second];
    // A folder changed within the last seconds is listed afresh: a change in the same instant keeps the time.
    const bool settled = changed < QDateTime::currentMSecsSinceEpoch() - 2000;
    if (listed.second.isEmpty() || listed.first != changed || !settled)
      listed = {settled ? changed : -1, Run_FolderNames(f->second)};
    for (const QString& n : listed.second)
      if (n.compare(name, Qt::CaseInsensitive) == 0) local = f->second + QLatin1Char('/') + n;
    if (local.isEmpty()) return path;  // missing: the path as given
  }
  memo->emplace(path, local);
  if (exists) *exists = true;
  return local;
}

// --- helpers of the statement -------------------------------------------------------------------

void Stmt_Reset(FeeWindow& win) {
  Spread* g = win.SumPriceSpread();
  if (g) {
    if (g->MaxRows() >= 2 && g->MaxCols() >= 3) g->ClearRange(2, 3, g->MaxRows(), g->MaxCols(), true);
    if (g->MaxRows() >= 43) g->ClearRange(43, 2, g->MaxRows(), 2, true);
  }
  HangCnt.fill(0);
  HangAmt1.fill(Currency());
  HangAmt2.fill(Currency());
  Memo_Reset();
}

void Stmt_DayAdd(ClaimRun& run, int days) {
  const int span = std::max(days, int(Calc_MaxDays));
  Calc_MaxDays = 1;
  if (run.prevDate.size() == 8) {
    const int gap = Days_Between(run.prevDate, run.Stmt_VisitDate);
    if (gap < run.prevSpan) run.Stmt_DayTotal = int16_t(run.Stmt_DayTotal + gap - run.prevSpan);
  }
  run.Stmt_DayTotal = int16_t(run.Stmt_DayTotal + span);
  run.prevSpan = span;
  run.prevDate = run.Stmt_VisitDate;
}

QString NightStamp_Make(const QString& note) {
  const QString n = Trim(note);
  const QString first = Left(n, 10);
  QString date = first;
  date.remove('-');
  date.remove('/');
  date.remove('.');
  date = Left(date, 8);
  QString sep;
  if (n.endsWith(')') && n.contains(QStringLiteral("심야-"))) sep = QStringLiteral("-");
  else if (n.contains(QStringLiteral("심야진료"))) sep = QStringLiteral("(");
  if (sep.isEmpty()) return date;
  // The separator is sought after the date, whose own dashes are no time.
  const int at = int(n.indexOf(sep, 10));
  if (at < 0) return date;
  return date + n.mid(at + 1, 2) + n.mid(at + 4, 2);
}

QString Tj_NightTime(const QString& chartNo, const QString& visitDate, int line, const QString& kind,
                     const QString& lineCode, QString* error) {
  const QString path = Setting_ClaimDb() + QStringLiteral("_tj.mdb");
  if (!File_Exists(path)) return QString();
  const auto failed = [&](const DbError& e) {
    if (error) *error = path + QStringLiteral(": ") + e.text;
    return QString();
  };
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) return failed(e);
  Query q(*db, QStringLiteral("SELECT ycode_t, memo1_t FROM ask_tj WHERE key_t = ?"));
  if (!q.Ok()) return failed(q.Error());
  q.Bind(1, visitDate + chartNo + QStringLiteral("^") + QString::number(line) + QStringLiteral("^") + kind);
  if (!q.Next()) return q.Error().Failed() ? failed(q.Error()) : QString();
  if (Trim(q.Value(0).toString()).toLower() != Trim(lineCode).toLower()) return QString();
  return q.Value(1).toString();
}

const MediRecord* Ask_MediRow(const QString& code) {
  ClaimRun& run = Ask_Run;
  // a kept row needs no path
  if (run.mediRows) {
    auto it = run.mediRows->find(code);
    if (it != run.mediRows->end()) return it->second.get();
  }
  const QString medi = Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\medi.mdb"));
  if (!run.mediRows) return Find_Data(15, code, medi, 1) ? &Rec_Medi : nullptr;
  std::shared_ptr<MediRecord> read;
  if (Find_Data(15, code, medi, 1)) read = std::make_shared<MediRecord>(Rec_Medi);
  return run.mediRows->emplace(code, read).first->second.get();
}

void Ask_KeepMediRows() {
  Ask_Run.mediRows = std::make_shared<std::map<QString, std::shared_ptr<MediRecord>>>();
  Ask_Run.mediLines = std::make_shared<MediLineCache>();
}

// --- the statement computation --------------------------------------------------------------------

bool Stmt_Compute(frmAskInf& w, int16_t list, int row) {
  ClaimRun& run = Ask_Run;
  Spread& L = *w.ChoSpread(list);
  Spread& g = *w.SumPriceSpread();
  const QString cat = Left(Trim(L.GetText(row, 3)), 2);
  const bool dateList = (cat.size() == 2 && (cat.at(0).digitValue() > 5 || cat.at(1) == '0')) || cat == QLatin1String("31");
  run.Stmt_IsSanje = cat == QLatin1String("80") || cat == QLatin1String("81");
  run.visits = 0;
  run.prevDate.clear();
  run.prevSpan = 0;
  run.Stmt_DisCode = Trim(L.GetText(row, 40));
  const QString chartNo = Trim(L.GetText(row, 4));
  run.chartNo = chartNo;
  QString firstDate;

  if (dateList) {
    run.Stmt_From = Trim(L.GetText(row, 37));
    run.Stmt_To = Trim(L.GetText(row, 38));
    run.Stmt_PeriodDays = Trim(L.GetText(row, 39));
    run.Stmt_DaysText = run.Stmt_From + QStringLiteral(",") + run.Stmt_To;
    const QStringList entries = Trim(L.GetText(row, 11)).split(',', Qt::SkipEmptyParts);
    run.Stmt_FirstDay = entries.isEmpty() ? QString() : Entry_Date(Left(entries[0], 8), run.yyyymm);
    QString lastAdmission;
    for (const QString& entry : entries) {
      const QString date = Entry_Date(entry, run.yyyymm);
      run.Stmt_VisitDate = date;
      ++run.visits;
      run.Stmt_ListDates += (run.Stmt_ListDates.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral("'") + date +
                            QStringLiteral("'");
      if (firstDate.isEmpty()) {
        firstDate = date;
        Stmt_FirstDate = date;
        g.SetText(SumRow_FirstDate, 2, date);
      }
      // Entries 2 and 3 are made afresh by Visit_Prepare from entry 1.
      ChartTemp_Clear(1);
      LineLoad ld;
      const QString db = Ask_RunPath(Setting_ChartDb() + Mid(date, 3, 4) + QStringLiteral(".mdb"));
      int16_t vg1 = 0, vg2 = 0, vg3 = 0, vg4 = 0;
      for (int p = 1; p <= 20; ++p) {
        if (!Stmt_PageFind(date + chartNo + QStringLiteral("^") + Two(p), db)) break;
        const SlipRecord page = Rec_Slip;
        if (p == 1) {
          Head_FromPage(w, run, page, run.visits == 1);
          g.SetText(112, 2, Trim(L.GetText(row, 24)));
          run.defDay = Trim(page.DefDay);
          run.Stmt_NightStamp = NightStamp_Make(run.defDay);
          vg1 = page.gb[1];
          vg2 = page.gb[2];
          vg3 = page.gb[3];
          vg4 = page.gb[4];
          if (Append_Running) {
            vg1 = run.gb1;
            vg2 = run.gb2;
            vg3 = run.gb3;
            vg4 = run.gb4;
          }
        }
        for (int i = 1; i <= 30; ++i) Line_Load(run, ld, page, i, date);
      }
      Findipinf(chartNo, date);
      QString admission = IpInf_Inil;
      if (admission.size() > 8) admission = Date_Plain(admission);
      if (admission != lastAdmission) lastAdmission = admission;
      if (!Visit_Price(w, run, date, admission, vg1, vg2, vg3, vg4)) return false;
      Visit_TakeOver(run);
    }
  } else {
    run.Stmt_From.clear();
    run.Stmt_To.clear();
    run.Stmt_PeriodDays.clear();
    const QStringList pages = Trim(L.GetText(row, 23)).split(',');
    const QStringList days = Trim(L.GetText(row, 11)).split(',', Qt::SkipEmptyParts);
    for (int k = 0; k < days.size(); ++k) {
      const int day = int(Val(Right(Trim(days[k]), 2)));
      if (day < 1 || day > 31) continue;
      run.Day_Visited[day] = 1;
      run.Day_Pages[day] = int16_t(k < pages.size() ? Val(pages[k]) : 1);
      run.Stmt_DayDates += (run.Stmt_DayDates.isEmpty() ? QString() : QStringLiteral(",")) + QStringLiteral("'") + run.yyyymm +
                           Two(day) + QStringLiteral("'");
    }
    run.Stmt_DaysText = Trim(L.GetText(row, 11));
    const QString db = Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\ch") + run.yymm + QStringLiteral(".mdb"));
    // The run's own copy of the month: the statement's pages are read under one lock of it.
    const Data_ReadHold pagesHeld(db);
    for (int day = 1; day <= 31; ++day) {
      if (run.Day_Visited[day] != 1) continue;
      const QString date = run.yyyymm + Two(day);
      run.Stmt_VisitDate = date;
      ++run.visits;
      if (firstDate.isEmpty()) {
        firstDate = date;
        Stmt_FirstDate = date;
      }
      // Entries 2 and 3 are made afresh by Visit_Prepare from entry 1.
      ChartTemp_Clear(1);
      LineLoad ld;
      for (int p = 1; p <= std::max<int>(1, run.Day_Pages[day]); ++p) {
        if (!Stmt_PageFind(date + chartNo + QStringLiteral("^") + Two(p), db)) break;
        const SlipRecord page = Rec_Slip;
        if (p == 1) {
          // Ask_HeadLoad reads the insurer's name only into an empty row: the run's memo fills it first
          QString johapName;
          if (Trim(g.RawText(SumRow_JohapName, SumCol_Text)).isEmpty() && Stmt_JohapName(Trim(page.Johap), &johapName))
            g.SetText(SumRow_JohapName, SumCol_Text, johapName);
          Ask_HeadLoad(w, 2, page);
          run.gb1 = Visit_Gb1;
          run.gb2 = Visit_Gb2;
          run.gb3 = Visit_Gb3;
          run.gb4 = Visit_Gb4;
          run.gb5 = Visit_Gb5;
          run.gb6 = Visit_Gb6;
          run.jumin = Visit_Jumin;
          run.chartNo = Trim(page.code);
          run.defDay = Trim(page.DefDay);
          run.Stmt_NightStamp = NightStamp_Make(run.defDay);
        }
        for (int i = 1; i <= 30; ++i) Line_Load(run, ld, page, i, date);
      }
      // The day-list path reads no inpatient stay: no admission date (not another patient's).
      if (!Visit_Price(w, run, date, QString(), run.gb1, run.gb2, run.gb3, run.gb4)) return false;
      Pump();
      Visit_TakeOver(run);
    }
  }

  g.SetText(117, 2, QString::number(run.Stmt_DayTotal));
  g.SetText(118, 2, QString::number(run.Stmt_VisitCount17));
  run.Stmt_IsSanje = false;
  SumPrice_Sort(w);
  Stmt_FirstDate = firstDate;
  g.SetText(113, 2, Trim(L.GetText(row, 17)));
  w.SetCaption(w.Caption() + Trim(L.GetText(row, 5)));
  return true;
}

// --- the claim database write --------------------------------------------------------------------

QString Ask_StmtKey(const QString& week, int kindNumber, int row) {
  return week + QStringLiteral("^") + QString::number(kindNumber) + QStringLiteral("^") +
         QStringLiteral("%1").arg(row, 5, 10, QLatin1Char('0'));
}

QString Ask_BunCode(const QString& cls) {
  static const char* kTable[][2] = {{"01", "1"}, {"11", "2"}, {"13", "3"}, {"15", "4"}, {"17", "5"}, {"19", "6"},
                                    {"21", "7"}, {"23", "8"}, {"25", "9"}, {"27", "A"}, {"29", "B"}, {"41", "C"},
                                    {"43", "D"}, {"45", "E"}, {"51", "F"}, {"53", "G"}, {"55", "H"}, {"57", "I"},
                                    {"61", "J"}, {"52", "K"}, {"99", "Z"}};
  const QString c = Trim(cls);
  for (const auto& e : kTable)
    if (c == QLatin1String(e[0])) return QString::fromLatin1(e[1]);
  return QStringLiteral("0");
}

int16_t Ask_SupplyDays(const std::array<int, 32>& values) {
  std::array<bool, 64> covered{};
  int highest = 0;
  for (int d = 1; d <= 31; ++d) {
    const int v = values[size_t(d)];
    for (int k = 0; k < v && d + k < 64; ++k) {
      covered[size_t(d + k)] = true;
      highest = std::max(highest, d + k);
    }
  }
  int16_t n = 0;
  for (int d = 1; d <= highest; ++d) n = int16_t(n + (covered[size_t(d)] ? 1 : 0));
  return n;
}

// An insert of a record's written columns (and the extra ones), prepared once per column list (a member
// of the run's prepared statements, so not file-local).
struct PreparedInsert {
  std::vector<const LayoutColumn*> columns;  // the layout's, kept for good by the layout module
  QStringList extra;
  std::unique_ptr<Query> q;
  // the record's values and columns as they are bound (kept, so each statement reuses their room)
  std::vector<WriteCell> cells;
  std::vector<const LayoutColumn*> written;
};

namespace {

// The row of a statement's key: the left claim list's row that a print selection carries in
// column 44, else the statement grid's row.
int Key_Row(Spread& L, int16_t list, int row) {
  if (list == 4) {
    const int carried = int(Val(Trim(L.GetText(row, 44))));
    if (carried > 0) return carried;
  }
  return row;
}

bool Insert_Record(Database& db, PreparedInsert* cache, const QString& table, const RecordLayout& layout,
                   const QVariantList& extraValues, const QStringList& extraCols, DbError* err) {
  auto sql = [&](const std::vector<const LayoutColumn*>& written) {
    QStringList quoted, marks;
    for (const LayoutColumn* c : written) quoted << Db_QuoteName(c->name);
    for (const QString& c : extraCols) quoted << Db_QuoteName(c);
    for (int i = 0; i < quoted.size(); ++i) marks << QStringLiteral("?");
    return QStringLiteral("insert into ") + table + QStringLiteral(" (") + quoted.join(',') + QStringLiteral(") values (") +
           marks.join(',') + QStringLiteral(")");
  };
  if (!cache) {
    const std::vector<WrittenColumn> written = Layout_WrittenColumns(layout, kPartMain);
    std::vector<const LayoutColumn*> columns;
    QVariantList values;
    values.reserve(int(written.size()) + int(extraValues.size()));
    for (const WrittenColumn& c : written) {
      columns.push_back(c.column);
      values << c.value;
    }
    for (const QVariant& v : extraValues) values << v;
    return db.Exec(sql(columns), values, err);
  }
  // The record's values straight from its fields, bound typed.
  Layout_WrittenCells(layout, kPartMain, &cache->cells, &cache->written);
  // The same columns as the prepared insert: the same column objects of the layout, in order.
  const bool same = cache->q && cache->extra == extraCols && cache->columns == cache->written;
  if (!same) {
    cache->q = std::make_unique<Query>(db, sql(cache->written));
    cache->columns = cache->written;
    cache->extra = extraCols;
  }
  Query& q = *cache->q;
  if (!q.Ok()) {
    if (err) *err = q.Error();
    cache->q.reset();
    return false;
  }
  // every parameter is bound again below: those whose value did not change since the last
  // statement keep their binding
  q.Rewind();
  int at = 1;
  for (size_t i = 0; i < cache->written.size(); ++i) Layout_BindCell(q, at++, cache->cells[i]);
  for (const QVariant& v : extraValues) q.Bind(at++, v);
  q.Next();
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    q.Reset();
    return false;
  }
  q.Rewind();
  return true;
}

}  // namespace

// The writer's prepared statements on the run's work database.
struct AskWriteStatements {
  PreparedInsert head, nae;
  std::unique_ptr<Query> delHead, delNae;
  bool hasJu = false, naeJu = false;
  bool read = false;
};

namespace {

// Str_CutByte(text, n).trimmed(): a text that fits n bytes is only trimmed (the cut would keep it
// whole and pad one blank that the trim takes off again).
QString Cut_Trimmed(const QString& text, int16_t n) {
  if (Str_ByteLen(text) <= n) return text.trimmed();
  return Str_CutByte(text, n).trimmed();
}

}  // namespace

int Stmt_LineCount(Spread& g) {
  int lines = 0;
  for (int r = 2; r <= g.MaxRows(); ++r) {
    if (Trim(g.GetText(r, SumCol_Hang)).isEmpty()) break;
    ++lines;
  }
  return lines;
}

bool Ask_HeldKey(Database& db, const QString& ownKey, const AskHeadRecord& h, QString* key, QStringList* copies,
                 QString* error) {
  *key = ownKey;
  copies->clear();
  const QStringList own = ownKey.split(QLatin1Char('^'));
  // "_" follows "^": the keys of the week are those between "w^" and "w_"
  Query q(db, QStringLiteral("select Key, tx4, Tot, bu from ask_head where Key > ? and Key < ? and code = ? and "
                             "Johap = ? and Johap_Bun = ? and Nae_Bun = ? and NaeWon = ? and YulYek = ? and TukYe = ? "
                             "order by Key"));
  q.BindAll({own.value(0) + QStringLiteral("^"), own.value(0) + QStringLiteral("_"), Trim(h.code), Trim(h.Johap),
             h.Johap_Bun, h.Nae_Bun, Trim(h.NaeWon), h.YulYek, h.TukYe});
  // A statement is one list row: patient, insurer and co-payment kind. The kind is kept in tx4; a row
  // stored before it was kept there is the same statement only when its amounts are the same too.
  const QString kind = Trim(h.tx[4]);
  QStringList held;
  while (q.Next()) {
    const QString heldKind = Trim(q.Value(1).toString());
    const bool same = heldKind.isEmpty() ? q.Value(2).toDouble() == h.Tot.ToDouble() && q.Value(3).toDouble() == h.bu.ToDouble()
                                         : heldKind == kind;
    if (same) held << Trim(q.Value(0).toString());
  }
  if (q.Error().Failed()) {
    if (error) *error = q.Error().text;
    return false;
  }
  for (const QString& k : held)
    if (k.split(QLatin1Char('^')).value(1) != own.value(1)) {
      *key = k;
      break;
    }
  for (const QString& k : held)
    if (k != *key) *copies << k;
  return true;
}

bool Stmt_Store(frmAskInf& w, const QString& ownKey, int16_t category, int lines, StorePages mode, QString* error,
                const QStringList& ownCopies, QString* heldKey) {
  ClaimRun& run = Ask_Run;
  Spread& g = *w.SumPriceSpread();
  AskHeadRecord& h = Rec_AskHead;
  DbError err;
  auto failed = [&](const QString& what) {
    if (error) *error = what + QStringLiteral(": ") + err.text;
    return false;
  };
  std::shared_ptr<Database> db = run.workDb;
  if (!db) db = std::shared_ptr<Database>(Database::Open(Ask_WorkDb, Database::ReadWrite, &err));
  if (!db) return failed(QStringLiteral("청구자료 ") + Ask_WorkDb + QStringLiteral("를 열지 못했습니다"));
  std::shared_ptr<AskWriteStatements> st = db == run.workDb ? run.writeStmts : nullptr;
  if (db == run.workDb && !st) st = run.writeStmts = std::make_shared<AskWriteStatements>();
  if (!st) st = std::make_shared<AskWriteStatements>();
  if (!st->read) {
    st->hasJu = db->Columns(QStringLiteral("ask_head")).contains(QStringLiteral("Ju"), Qt::CaseInsensitive);
    st->naeJu = db->Columns(QStringLiteral("ask_nae")).contains(QStringLiteral("Ju"), Qt::CaseInsensitive);
    st->read = true;
  }
  const bool hasJu = st->hasJu, naeJu = st->naeJu;
  const QVariant ju = int(Val(Ask_Week));
  if (!db->Begin(&err)) return failed(QStringLiteral("청구자료 ") + Ask_WorkDb + QStringLiteral("에 쓰기를 시작하지 못했습니다"));
  // The key a printed statement is held under is looked up under the write lock: another desk printing
  // the same statement under another kind meanwhile has stored it, or waits for this one.
  QString key = ownKey;
  QStringList copies = ownCopies;
  if (heldKey) {
    QString why;
    QStringList found;
    if (!Ask_HeldKey(*db, ownKey, h, &key, &found, &why)) {
      db->Rollback();
      if (error) *error = Ask_WorkDb + QStringLiteral(": ") + why;
      return false;
    }
    copies << found;
    h.Key = key;
    Err_Key = key;
    *heldKey = key;
  }
  // The statement replaces whatever its key held: header and every page, in one transaction.
  // The deletes are prepared once on the connection and run again for each statement.
  auto run_delete = [&](std::unique_ptr<Query>& q, const QString& sql, const QVariantList& args) {
    if (!q) q = std::make_unique<Query>(*db, sql);
    if (!q->Ok()) {
      err = q->Error();
      q.reset();
      return false;
    }
    q->Reset();
    q->BindAll(args);
    q->Next();
    const bool done = !q->Error().Failed();
    if (!done) err = q->Error();
    q->Reset();
    return done;
  };
  bool ok = run_delete(st->delHead, QStringLiteral("delete from ask_head where Key = ?"), {key}) &&
            // the pages of the key: "key^01" ..., found through the index ("_" follows "^")
            run_delete(st->delNae, QStringLiteral("delete from ask_nae where Key > ? and Key < ?"),
                       {key + QStringLiteral("^"), key + QStringLiteral("_")});
  for (const QString& copy : copies) {
    if (!ok) break;
    ok = db->Exec(QStringLiteral("delete from ask_head where Key = ?"), {copy}, &err) &&
         db->Exec(QStringLiteral("delete from ask_nae where Key > ? and Key < ?"),
                  {copy + QStringLiteral("^"), copy + QStringLiteral("_")}, &err);
  }
  if (ok && mode != StorePages::None)
    ok = Insert_Record(*db, &st->head, QStringLiteral("ask_head"), AskHead_Layout, hasJu ? QVariantList{ju} : QVariantList{},
                       hasJu ? QStringList{QStringLiteral("Ju")} : QStringList{}, &err);
  const int pages = mode == StorePages::Lines ? (lines - 1) / 10 + 1 : mode == StorePages::EmptyPage ? 1 : 0;
  for (int p = 1; ok && p <= pages; ++p) {
    Clear_AskNae();
    AskNaeRecord& n = Rec_AskNae;
    n.Key = key + QStringLiteral("^") + Two(p);
    n.code = h.code;
    n.YMD = QStringLiteral(" ");
    n.No = Two(p);
    n.Johap_Bun = category;
    n.Nae_Bun = h.Nae_Bun;
    n.Johap = h.Johap;
    if (mode == StorePages::Lines) {
      for (int s = 1; s <= 10; ++s) {
        const int r = 1 + 10 * (p - 1) + s;
        if (r > lines + 1) break;
        AskNaeLine& ln = n.Ln[s];
        auto t = [&](int c, int width) { return Fixed_Text(Trim(g.GetText(r, c)), width); };
        ln.hang = t(6, 2);
        ln.mok = t(7, 2);
        ln.gu = t(8, 2);
        ln.iii = t(9, 1);
        ln.ycode = Left(Trim(g.GetText(r, 10)), 10);
        ln.code = Left(Trim(g.GetText(r, 11)), 8);
        ln.mem = Cut_Trimmed(Trim(g.GetText(r, 12)), 30);
        ln.dan = t(13, 10);
        ln.day = t(14, 5);
        ln.tot = t(15, 8);
        ln.price = t(16, 10);
        QString ymd = Trim(g.GetText(r, 17));
        if (ymd.isEmpty() && Val(Trim(g.GetText(r, 18))) > 0) {
          const QString d = Trim(g.GetText(r, 22));
          const QDate dd = QDate::fromString(d.size() == 8 ? d : QString(d).remove('-'), QStringLiteral("yyyyMMdd"));
          ymd = QStringLiteral("L/") + dd.toString(QStringLiteral("yyMMdd"));
        }
        ln.ymd = Fixed_Text(ymd, 8);
        ln.sutak = t(18, 1);
        ln.bun = Ask_BunCode(g.GetText(r, 24));
        ln.yb = Cut_Trimmed(Trim(g.GetText(r, 20)), 10);
      }
    }
    n.Tt[1] = h.Nm;
    n.Tt[2] = QStringLiteral(" ");
    ok = Insert_Record(*db, &st->nae, QStringLiteral("ask_nae"), AskNae_Layout, naeJu ? QVariantList{ju} : QVariantList{},
                       naeJu ? QStringList{QStringLiteral("Ju")} : QStringList{}, &err);
  }
  if (!ok) {
    db->Rollback();
    return failed(QStringLiteral("명세서를 청구자료 ") + Ask_WorkDb + QStringLiteral("에 쓰지 못했습니다"));
  }
  if (!db->Commit(&err)) {
    db->Rollback();
    return failed(QStringLiteral("청구자료 ") + Ask_WorkDb + QStringLiteral("에 쓰기를 마치지 못했습니다"));
  }

  return true;
}

namespace {

// The statement's sixty item counts and amounts, flag sums and surcharge from the fee grid.
void Head_ItemAmounts(AskHeadRecord& h, const Spread& g) {
  auto cell = [&](int r, int c) { return Trim(g.GetText(r, c)); };
  auto cur = [&](int r, int c) { return Currency::FromDouble(Val(cell(r, c))); };
  // most categories are empty cells, which read as 0 whatever their format
  auto empty = [&](int r, int c) { return g.TextView(r, c).isEmpty(); };
  for (int k = 1; k <= 60; ++k) {
    const int r = SumRow_Hang(k);
    h.he[k] = empty(r, 3) ? int16_t(0) : int16_t(Val(cell(r, 3)));
    h.i[k] = empty(r, 4) ? Currency() : cur(r, 4);
    h.ii[k] = empty(r, 5) ? Currency() : cur(r, 5);
  }
  h.So[1] = cur(SumRow_FlagSums, 4);
  h.So[2] = cur(SumRow_FlagSums, 5);
  h.Ga = int16_t(Val(cell(SumRow_Surcharge, 4)));
  h.PGa = cur(SumRow_Surcharge, 5);
}

// The statement the month holds for this print: when its amounts differ from those just computed,
// the clerk is asked before the claim is rewritten. False (with the reason for the run's list) when
// the held values are kept; nothing is then stored or printed for it.
bool Stmt_HeldChangeAllowed(const QString& key, const AskHeadRecord& h, QString* error) {
  // what cannot be read here is not asked about: the store reads it again and tells its own failure
  std::shared_ptr<Database> db = Ask_Run.workDb;
  if (!db) db = std::shared_ptr<Database>(Database::Open(Ask_WorkDb, Database::ReadOnly));
  if (!db) return true;
  QString held;
  QStringList copies;
  if (!Ask_HeldKey(*db, key, h, &held, &copies)) return true;
  Query q(*db, QStringLiteral("select Tot, bu, Cho from ask_head where Key = ?"));
  q.Bind(1, held);
  if (!q.Next()) return true;  // not held yet: the first print stores it
  const double was[3] = {q.Value(0).toDouble(), q.Value(1).toDouble(), q.Value(2).toDouble()};
  const double now[3] = {h.Tot.ToDouble(), h.bu.ToDouble(), h.Cho.ToDouble()};
  if (std::fabs(was[0] - now[0]) < 0.5 && std::fabs(was[1] - now[1]) < 0.5 && std::fabs(was[2] - now[2]) < 0.5) return true;
  const auto amounts = [](const double* v) {
    return QStringLiteral("총진료비 %1, 본인부담 %2, 청구액 %3")
        .arg(Won_Grouped(std::llround(v[0])), Won_Grouped(std::llround(v[1])), Won_Grouped(std::llround(v[2])));
  };
  const QString text = QStringLiteral("이미 청구자료에 저장된 명세서의 금액이 챠트로 다시 계산한 금액과 다릅니다.\n\n") +
                       QStringLiteral("챠트번호: ") + Trim(h.code) + QStringLiteral(" ") + Trim(h.Nm) +
                       QStringLiteral("\n저장된 금액: ") + amounts(was) + QStringLiteral("\n다시 계산한 금액: ") + amounts(now) +
                       QStringLiteral("\n\n청구자료를 다시 계산한 금액으로 고칠까요?\n(아니오: 저장된 값을 그대로 두고 이 명세서는 출력하지 않습니다.)");
  if (Msg_Box(text, vbYesNo + vbQuestion + vbDefaultButton2, QStringLiteral("청구자료 확인")) == vbYes) return true;
  if (error) *error = QStringLiteral("청구된 명세서를 그대로 두었습니다(출력 안 함)");
  return false;
}

}  // namespace

bool Ask_Write(frmAskInf& w, int16_t cleanUp, int16_t list, QString* error) {
  (void)cleanUp;  // pages beyond the new count are always removed
  Err_Proc = QStringLiteral("Ask_Write");
  ClaimRun& run = Ask_Run;
  Spread& g = *w.SumPriceSpread();
  Spread& L = *w.ChoSpread(list);
  const int row = Ask_Row;
  Clear_AskHead();
  AskHeadRecord& h = Rec_AskHead;
  const int kindNumber = Lead2(w.AskComBo(AskIdx_Kind));
  const QString key = Ask_StmtKey(Ask_Week, kindNumber, Key_Row(L, list, row));
  Err_Key = key;
  auto cell = [&](int r, int c) { return Trim(g.GetText(r, c)); };
  auto cur = [&](int r, int c) { return Currency::FromDouble(Val(cell(r, c))); };
  const int16_t category = int16_t(Lead2(L.GetText(row, 3)));
  const int16_t insClass = int16_t(Val(cell(SumRow_Gb1, 2)));
  h.Key = key;
  h.code = cell(SumRow_Code, 2);
  h.YMD = cell(112, 2);
  h.Johap_Bun = category;
  h.Nae_Bun = run.gb1;
  h.Johap = cell(SumRow_Johap, 2);
  h.Jong = int16_t(Val(cell(SumRow_AidKind, 2)));
  h.ChoJe = run.ChoJe;
  h.TukYe = run.Stmt_CopayKind == 3 ? int16_t(0) : run.gb3;
  h.Boho_Sung = (insClass == 14 || insClass == 15) ? Trim(IpInf_Officenm) : cell(SumRow_BohoSung, 2);
  h.Jumin = cell(SumRow_Jumin, 2);
  h.YulYek = (insClass == 1 || insClass == 16) ? run.Stmt_CopayKind : int16_t(0);
  Head_ItemAmounts(h, g);
  h.Tot = cur(SumRow_Total, 5);
  if (Setting_WorkplaceNoCopayOn()) g.SetText(SumRow_Copay, 5, QStringLiteral("0"));
  h.bu = cur(SumRow_Copay, 5);
  h.Jang = cur(SumRow_Fund, 5);
  h.Dae = cur(SumRow_Deduction, 5);
  h.Cho = cur(SumRow_Insurer, 5);

  const int lines = Stmt_LineCount(g);
  h.tn[1] = int16_t(lines == 0 ? 0 : (lines - 1) / 10 + 1);
  h.tn[2] = run.gb4;
  h.tn[3] = run.gb5;
  std::array<int, 32> supply{};
  QString tuyak;
  tuyak.reserve(96);
  for (int d = 1; d <= 31; ++d) {
    // a day without supply is mostly an empty cell: 0 without reading it
    const int r = SumRow_Day(d);
    supply[size_t(d)] = g.TextView(r, 2).isEmpty() ? 0 : int(Val(cell(r, 2)));
    if (d > 1) tuyak += QLatin1Char(',');
    tuyak += QString::number(supply[size_t(d)]);
  }
  h.tn[4] = Ask_SupplyDays(supply);
  h.tn[5] = int16_t(Val(cell(113, 2)));
  QString dx = Trim(w.AskDisSpread() ? w.AskDisSpread()->GetText(1, 1) : QString());
  h.tt[1] = dx;
  h.tt[2] = cell(SumRow_KwanGe, 2);
  h.tt[3] = cell(SumRow_FirstDate, 2);
  h.tt[4] = QString::number(run.Stmt_MarkedClass);
  h.tt[5] = QString::number(Val(run.Stmt_PeriodDays));
  h.Nm = cell(SumRow_Nm, 2);
  h.PNm = cell(SumRow_PNm, 2);
  h.NaeWon = run.Stmt_DaysText;
  h.TuYak = tuyak;
  h.TuYakTeWon = int16_t(Val(cell(SumRow_DischargeDays, 2)));
  h.TuYakNeWe = int16_t(Val(cell(117, 2)));
  h.TuYakJu = int16_t(Val(cell(118, 2)));
  if (Setting_CopayCeilingOn()) h.tx[1] = Right(QStringLiteral("0000000000") + cell(SumRow_OverCap, 5), 10);
  h.tx[2] = Consult_AA222Cnt > 0 ? QString::number(double(Consult_AA222Cnt)) : QString();
  if (App_Build == AppBuild::Qel_Ask) h.tx[3] = QString::number(Val(cell(SumRow_RareSupport, 5)));
  // the co-payment kind of the list row, which keeps apart statements the columns above cannot
  h.tx[4] = QString::number(run.Stmt_CopayKind);

  // A print recomputes the statement from the charts: one the month's database holds already (claimed)
  // with other amounts, since a chart was edited, is rewritten only when the clerk says so.
  if (run.printAsks && !Stmt_HeldChangeAllowed(key, h, error)) return false;

  // A printed statement that the month holds under another kind is rewritten there (found inside the
  // write).
  QString stored = key;
  if (!Stmt_Store(w, key, category, lines, (lines > 0 && !Append_Filter) ? StorePages::Lines : StorePages::EmptyPage,
                  error, {}, run.mode == 2 ? &stored : nullptr))
    return false;

  // The list of written statements.
  L.SetText(row, 49, stored.leftJustified(40, ' '));
  L.SetText(row, 7, QString::number(h.Tot.ToDouble(), 'f', 0));
  L.SetText(row, 9, QString::number(h.bu.ToDouble(), 'f', 0));
  L.SetText(row, 16, QString::number(h.Cho.ToDouble(), 'f', 0));
  L.SetText(row, 18, QString::number(h.Jang.ToDouble(), 'f', 0));
  L.SetText(row, 19, QString::number(h.Dae.ToDouble(), 'f', 0));
  QString c10 = QString::number(h.tn[2]);
  if (Val(Trim(h.tt[4])) > 0) c10 += QStringLiteral("^") + Trim(h.tt[4]);
  L.SetText(row, 10, c10);
  return true;
}

bool AppendAsk_Write(frmAskInf& w, int16_t flag, int16_t list, QString* error) {
  (void)flag;
  Err_Proc = QStringLiteral("AppendAsk_Write");
  ClaimRun& run = Ask_Run;
  Spread& g = *w.SumPriceSpread();
  Spread& L = *w.ChoSpread(list);
  const int row = Ask_Row;
  auto cell = [&](int r, int c) { return Trim(g.GetText(r, c)); };
  auto cur = [&](int r, int c) { return Currency::FromDouble(Val(cell(r, c))); };
  const int16_t category = int16_t(Lead2(L.GetText(row, 3)));
  // the key Ask_Write stored the whole statement under
  const QString key = run.wholeHead ? Trim(run.wholeHead->Key)
                                    : Ask_StmtKey(Ask_Week, Lead2(w.AskComBo(AskIdx_Kind)), Key_Row(L, list, row));
  Err_Key = key;
  // Rec_AskHead: the whole statement as Ask_Write stored it (tx2 to tx5 and Ju stay with it).
  if (run.wholeHead) Rec_AskHead = *run.wholeHead;
  AskHeadRecord& h = Rec_AskHead;
  h.Key = key;
  h.code = cell(SumRow_Code, 2);
  h.Johap = cell(SumRow_Johap, 2);
  h.Johap_Bun = category;
  h.Nm = cell(SumRow_Nm, 2);
  Head_ItemAmounts(h, g);

  // The co-payment of the additional part, from the whole statement's total.
  const double whole = h.Tot.ToDouble();
  const double part = h.So[1].ToDouble() + h.So[2].ToDouble() + h.PGa.ToDouble();
  const QString claimDate = Left(w.AskComBo(2), 4) + Left(w.AskComBo(3), 2) + QStringLiteral("01");
  const QString since = Setting_FlatEndDate();
  const bool newRule = !since.isEmpty() && claimDate >= since;
  const double unit = newRule && category == 21 && !Hosp_Kind ? 100 : 10;
  auto down = [](double v, double u) { return std::floor(v / u) * u; };
  const int k = h.YulYek;
  double tot = down(part, 10), bu = 0;
  if (k == 1 || k == 21) {
    const double rate = Zx_Price(43, claimDate, 0);
    if (whole - part > Zx_Price(41, claimDate, 0)) {
      bu = down(tot * rate / 100, unit);
    } else {
      bu = down(whole * rate / 100, unit) - h.tn[5] * (newRule ? 1500.0 : double(Zx_Price(42, claimDate, 0)));
    }
  }
  if (bu < 0) {
    // A claim-file amount cannot be negative: no co-payment, the whole total claimed, and the clerk told.
    run.failures.push_back({row, h.code.trimmed(), QStringLiteral("추가청구 본인부담금이 0 미만: 0으로 기록"), true});
    bu = 0;
  }
  h.Tot = Currency::FromDouble(tot);
  h.bu = Currency::FromDouble(bu);
  h.Cho = Currency::FromDouble(tot - bu);
  g.SetText(SumRow_Total, 5, QString::number(tot, 'f', 0));
  g.SetText(SumRow_Copay, 5, QString::number(bu, 'f', 0));
  g.SetText(SumRow_Insurer, 5, QString::number(tot - bu, 'f', 0));

  const int lines = Stmt_LineCount(g);
  h.tn[1] = int16_t(lines == 0 ? 0 : (lines - 1) / 10 + 1);
  if (Setting_Form060On()) {
    h.TuYakTeWon = int16_t(Val(cell(SumRow_DischargeDays, 2)));
    h.TuYakNeWe = int16_t(Val(cell(117, 2)));
    h.TuYakJu = int16_t(Val(cell(118, 2)));
  }
  if (Setting_CopayCeilingOn()) h.tx[1] = Right(QStringLiteral("0000000000") + cell(SumRow_OverCap, 5), 10);
  // Without lines nothing of the statement stays: neither its header nor a page without header.
  if (!Stmt_Store(w, key, category, lines, lines > 0 ? StorePages::Lines : StorePages::None, error)) {
    Msg_Box(Ask_WorkDb + QStringLiteral(" 데이타베이스 확인"));
    return false;
  }
  return true;
}

// --- the run ------------------------------------------------------------------------------------

namespace {

void Print_Statement(frmAskInf& w, Spread& L, int row, const ClaimRun& run) {
  auto t = [&](int c) { return Trim(L.GetText(row, c)); };
  const QString catText = t(3);
  const int cat = Lead2(catText);
  if (cat != 10 && cat != 20 && cat != 11 && cat != 21 && cat != 30 && cat != 31 && cat != 32 && cat != 33 &&
      cat != 70 && cat != 71 && cat != 80 && cat != 81)
    return;
  StatementPrinter* p = Ask_Printer;
  if (!p) return;
  (void)w;
  const QString no = L.GetText(row, 0), chart = t(4), c43 = t(43);
  const QString period = t(37) + t(38);
  const QString c27 = QString::number(int64_t(Val(t(27))));
  switch (cat) {
    case 10:
    case 20:
      if (catText.startsWith(QLatin1String("100")) || catText.startsWith(QLatin1String("200")))
        p->PrintBohumWe(no, c43, chart, run.yyyymm);
      else
        p->PrintBohumIp(no, c43, chart);
      break;
    case 11:
    case 21: p->PrintBohumWe(no, c43, chart, run.yyyymm); break;
    case 30:
    case 31: p->PrintBohoIp(no, c43, chart); break;
    case 32:
    case 33: p->PrintBohoWe(no, c43, chart, run.yyyymm); break;
    case 70: p->PrintJaboIp(no, t(31), c27, period, t(33), chart); break;
    case 71: p->PrintJaboWe(no, t(31), c27, period, chart); break;
    case 80:
    case 81:
      p->Sanje_Statement_Print(int16_t(cat == 81 ? 1 : 0), int32_t(Val(no)), t(31), int32_t(Val(t(27))), period, t(29),
                               t(30), t(28), t(32));
      break;
    default: break;
  }
}

void Statement_Resets(frmAskInf& w, ClaimRun& run) {
  run.Stmt_DaysText.clear();
  Stmt_Reset(w);
  run.Day_Visited.fill(0);
  run.Day_Pages.fill(0);
  HangCntSum.fill(0);
  run.Stmt_DayTotal = 0;
  run.Stmt_VisitCount17 = 0;
  run.prevDate.clear();
  run.prevSpan = 0;
  run.Stmt_From.clear();
  run.Stmt_To.clear();
  run.Stmt_PeriodDays.clear();
  Calc_MaxDays = 1;
  Consult_AA222Cnt = 0;
}

}  // namespace

void Ask_Main(frmAskInf& w, int16_t list, int16_t mode, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  (void)dept;
  Err_Proc = QStringLiteral("Ask_Main");
  if (!AppendAsk_WriteHook) AppendAsk_WriteHook = [](frmAskInf& win, int16_t f, int16_t l, QString* e) {
    return AppendAsk_Write(win, f, l, e);
  };
  ClaimRun& run = Ask_Run;
  run = ClaimRun{};
  run.mode = mode;
  run.Ask_IsEdi = mode == 4;
  w.Ask_Running = true;
  run.yymm = Mid(w.AskComBo(year), 3, 2) + Left(w.AskComBo(month), 2);
  run.yyyymm = Left(w.AskComBo(year), 4) + Left(w.AskComBo(month), 2);
  run.yyyymm = Left(w.AskComBo(year), 4) + Left(w.AskComBo(month), 2);
  Ask_ClaimType = int16_t(std::max(0, w.CmbMaster[AskIdx_Master] ? w.CmbMaster[AskIdx_Master]->currentIndex() : 0));
  if (AskIdx_Tab == 2 || AskIdx_Tab == 3) {
    const int k = w.AskComBo_ListIndex(kind);
    run.Sanje_Mode = k == 6 && Setting_EdiPartnerIdIndustrial().size() == 8;
    run.Jungsin_Mode = k == 9 || k == 10;
  }
  // a psychiatric statement keeps the period of its list row (the episode's period is not taken)
  Ip_KeepPeriod = run.Jungsin_Mode;
  if (run.Sanje_Mode) run.Sanje_InstNo = Setting_IndustrialClass().remove('-');
  run.startTime = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  run.savedCaption = w.Caption();
  Spread* Lp = w.ChoSpread(list);
  Spread& g = *w.SumPriceSpread();
  if (g.MaxRows() < SumPrice_Rows) g.SetMaxRows(SumPrice_Rows);
  if (g.MaxCols() < 29) g.SetMaxCols(29);
  const int rows = Lp ? Lp->MaxRows() : 0;
  // A work copy made from an older template gets the claim week column first.
  if (Ask_WorkDb.endsWith(QStringLiteral(".mdb"), Qt::CaseInsensitive)) Ask_AddJu(Ask_WorkDb.left(Ask_WorkDb.size() - 4));
  // The work database stays open for the run; the writers fall back to their own connection.
  run.workDb = std::shared_ptr<Database>(Database::Open(Ask_WorkDb, Database::ReadWrite));
  // The work copy is the workstation's own scratch copy, made again from the claim database at every
  // Open: each statement stays one atomic transaction, without waiting for the disk at each commit.
  if (run.workDb) run.workDb->Exec(QStringLiteral("PRAGMA synchronous = OFF"));
  // The rollback journal is emptied at each commit rather than made and removed for every statement.
  if (run.workDb) run.workDb->Exec(QStringLiteral("PRAGMA journal_mode = TRUNCATE"));
  Ask_KeepMediRows();
  run.johapNames = std::make_shared<std::map<QString, std::pair<bool, QString>>>();
  run.localPaths = std::make_shared<std::map<QString, QString>>();
  {
    QString refused;
    if (!ClaimOutput_Start(w, list, mode, kind, &refused)) {
      run.workDb.reset();
      run.mediRows.reset();
      run.mediLines.reset();
      run.johapNames.reset();
      run.localPaths.reset();
      Msg_Box(refused);
      w.Ask_Running = false;
      Ip_KeepPeriod = false;
      return;
    }
  }

  bool stopped = false;
  run.printAsks = mode == 2;
  for (int k = 1; k <= rows && Lp; ++k) {
    Spread& L = *Lp;
    Ask_Row = k;
    run.Stmt_DayDates.clear();
    run.Stmt_ListDates.clear();
    if (w.EdiMemo()) w.EdiMemo()->SetMaxRows(0);
    Pump();
    run.ChoJe = 0;
    run.Stmt_MarkedClass = 0;
    run.failedStep.clear();
    Append_NoList = false;
    Append_SelectRun = false;
    if (!w.Ask_Running) {
      stopped = true;
      break;
    }
    w.SetCaption(QStringLiteral("Calc....... ") + QString::number(int(double(k) / rows * 100)) + QStringLiteral("%"));
    Statement_Resets(w, run);
    const QString chartNo = Trim(L.GetText(k, 4));
    Err_Key = chartNo;
    if (w.chkGongje()) {
      Person_Tt2.clear();
      Person_Tt3.clear();
      Person_Tt_Read(chartNo);
    }
    L.SetActiveCell(k, 6);
    run.Stmt_CopayKind = int16_t(Lead2(L.GetText(k, 6)));
    if (Trim(L.GetText(k, 11)).isEmpty()) break;
    const QString cat = Left(Trim(L.GetText(k, 3)), 2);
    const bool dateList = (cat.size() == 2 && (cat.at(0).digitValue() > 5 || cat.at(1) == '0')) || cat == QLatin1String("31");
    run.Stmt_InRule = dateList && cat != QLatin1String("71") && cat != QLatin1String("81");
    // an additional claim's file takes off the days already claimed: unread, nothing is written
    run.Stmt_EarlierDays = 0;
    if (Ask_ClaimType == 2 && (mode == 3 || mode == 4)) {
      QString why;
      if (!Ask_EarlierDays(run.yymm, chartNo, int(Val(cat)), &run.Stmt_EarlierDays, &why)) {
        run.failures.push_back({k, chartNo, QStringLiteral("이미 청구한 일수를 읽지 못했습니다 ") + why});
        Pump();
        continue;
      }
    }

    bool ok = Stmt_Compute(w, list, k);
    QString step = run.failedStep;
    if (ok && w.AskDisSpread()) AskDis_Select(w, list, k);
    // a read that failed on the way (night times, dated diagnoses) stops the statement
    if (ok && !run.failedStep.isEmpty()) {
      ok = false;
      step = run.failedStep;
    }
    if (ok) {
      QString date;
      DbError err;
      const int16_t visits = int16_t(std::max<int>(run.visits, 0));
      date = run.Stmt_From.isEmpty() ? Stmt_FirstDate : run.Stmt_From;
      if (!AskSumPrice_Hap(w, date, visits, run.gb1, chartNo, &err)) {
        ok = false;
        step = QStringLiteral("명세서 합계를 구하지 못했습니다");
      }
    }
    if (ok) {
      QString error;
      if (!Ask_Write(w, 0, list, &error)) {
        ok = false;
        step = error.isEmpty() ? QStringLiteral("명세서를 청구자료에 저장하지 못했습니다") : error;
      }
    }
    if (ok && (Append_Partial || Append_Select)) {
      run.wholeHead = std::make_shared<AskHeadRecord>(Rec_AskHead);
      // The additional statement: only the chosen codes or categories, stored in place of the whole one.
      Append_Running = true;
      run.lineFilter = Append_Partial;
      Statement_Resets(w, run);
      run.Stmt_DayDates.clear();
      run.Stmt_ListDates.clear();
      Append_NoList = Append_Partial && Append_Opts[0] == 0;
      Append_SelectRun = Append_Select;
      ok = Stmt_Compute(w, list, k) && run.failedStep.isEmpty();
      step = run.failedStep;
      if (ok) {
        QString date = run.Stmt_From.isEmpty() ? Stmt_FirstDate : run.Stmt_From;
        if (!AskSumPrice_Hap(w, date, int16_t(run.visits), run.gb1, chartNo)) {
          ok = false;
          step = QStringLiteral("명세서 합계를 구하지 못했습니다");
        }
      }
      QString error;
      if (ok && AppendAsk_WriteHook && !AppendAsk_WriteHook(w, 0, list, &error)) {
        ok = false;
        step = QStringLiteral("추가청구 명세서를 저장하지 못했습니다") + (error.isEmpty() ? QString() : QStringLiteral(": ") + error);
      }
      run.lineFilter = false;
      Append_NoList = Append_SelectRun = false;
      Append_Running = false;
    }
    if (!ok) {
      run.failures.push_back({k, chartNo, step});
      Pump();
      continue;
    }
    if (mode == 2) {
      if (cat == QLatin1String("71")) {
        for (const QString& e : Trim(L.GetText(k, 11)).split(',', Qt::SkipEmptyParts)) {
          const int d = int(Val(Right(Trim(e), 2)));
          if (d >= 1 && d <= 31) run.Day_Visited[size_t(d)] = 1;
        }
      }
      Read_Ps(w, 1);
      Print_Statement(w, L, k, run);
    } else if (mode == 3 || mode == 4) {
      QString outStep;
      if (!ClaimOutput_Statement(w, list, k, &outStep)) run.failures.push_back({k, chartNo, outStep, true});
    }
    Pump();
  }

  run.Run_Finished = !stopped;
  run.printAsks = false;
  run.writeStmts.reset();  // before the connection it was prepared on
  run.workDb.reset();
  run.mediRows.reset();
  run.mediLines.reset();
  run.johapNames.reset();
  run.localPaths.reset();
  run.folderNames.reset();
  if (Lp && w.ChoHapSp(AskIdx_Hap)) AskHap_Sum(*Lp, *w.ChoHapSp(AskIdx_Hap));
  const QStringList fileLines = ClaimOutput_End(w);
  // The claim sent is the month as it stands: a chart save or a settlement that landed while the run
  // worked from its copy, or a statement that did not read back as stored, keeps the run from being
  // done. Its claim files hold the month as it was and are taken away again.
  std::set<int> unstored;
  for (const ClaimRunFailure& f : run.failures)
    if (!f.written) unstored.insert(f.row);
  if (stopped) Ask_MonthSeen.taken = false;  // the next run works from its own copy
  QString stale = stopped ? QString() : Ask_MonthVerdict(run.yymm, Ask_WorkDb, Lp, unstored,
                                                    AskIdx_Tab >= 0 && AskIdx_Tab <= 3 ? &w.ListBasis[AskIdx_Tab] : nullptr);
  // the files as the receiving side reads them, against the statements stored
  if (!stopped) {
    std::set<int> told = unstored;
    for (const ClaimRunFailure& f : run.failures) told.insert(f.row);
    const QString files = Ask_FilesVerdict(Ask_WorkDb, Lp, told);
    if (!files.isEmpty()) stale += (stale.isEmpty() ? QString() : QStringLiteral("\n\n")) + files;
  }
  if (!stale.isEmpty()) {
    run.Month_Stale = true;
    run.Run_Finished = false;
    const QString folder = ClaimFiles_Folder(Ask_Output.files);
    QStringList removed;
    for (const QString& name : Ask_Output.written)
      if (!folder.isEmpty() && QFile::remove(folder + QLatin1Char('/') + name)) removed << name;
    Ask_Output.written.clear();
    QString said = stale;
    if (!removed.isEmpty()) said += QStringLiteral("\n\n이번에 만든 청구 파일을 지웠습니다: ") + removed.join(QStringLiteral(", "));
    // the claim numbers of the files taken away are the command's to give back, as if never written
    QStringList numbers;
    const QString prefix = ClaimFile_Prefix(Ask_ClaimType);
    for (const QString& name : removed)
      if (const QString n = EdiNo_OfFileName(name.mid(prefix.size())); !n.isEmpty() && !numbers.contains(n)) numbers << n;
    DbError numberErr;
    if (run.Ask_IsEdi && !EdiNo_Unwrite(run.yymm, numbers, &numberErr))
      said += QStringLiteral("\n청구번호 ") + numbers.join(QStringLiteral(", ")) + QStringLiteral("를 되돌리지 못했습니다 (") +
              EdiNo_Path() + QStringLiteral(": ") + numberErr.text + QStringLiteral(")");
    said += QStringLiteral("\n청구 데이타베이스는 바꾸지 않았습니다.");
    said += QStringLiteral("\n\n시작시간:") + run.startTime + QStringLiteral("~종료시간:") + Clock_Now().toString(QStringLiteral("HH:mm:ss"));
    Msg_Box(said, vbExclamation);
    w.SetCaption(run.savedCaption);
    w.Ask_Running = false;
    Ip_KeepPeriod = false;
    return;
  }
  QString text = QStringLiteral("완료!  시작시간:") + run.startTime + QStringLiteral("~종료시간:") +
                 Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  if (!run.failures.empty()) {
    text += QStringLiteral("\n\n확인할 명세서:");
    for (const ClaimRunFailure& f : run.failures)
      text += QStringLiteral("\n%1행 %2 : %3").arg(f.row).arg(f.chartNo, f.step) +
              (f.written ? QString() : QStringLiteral(" (기록되지 않음)"));
  }
  if (!fileLines.isEmpty()) text += QStringLiteral("\n\n") + fileLines.join(QLatin1Char('\n'));
  // done: the information icon; statements left to check: the warning one
  Msg_Box(text, run.failures.empty() ? vbInformation : vbExclamation);
  w.SetCaption(run.savedCaption);
  w.Ask_Running = false;
  Ip_KeepPeriod = false;
}

}  // namespace qel
