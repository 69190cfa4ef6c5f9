// The statement's diagnoses: the loaders of the chart's diagnosis records and the choice of the
// statement's diagnoses into AskDisSpread.
#include <QDate>

#include "claim/claim_run.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Prefers the claim folder's copy of the disease master and falls back to the master itself when
// there is no copy.
QString Master_Path() {
  bool there = false;
  const QString copy = Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\dis.mdb"), &there);
  return there ? copy : Ask_RunPath(Db_Dis + QStringLiteral(".mdb"));
}

// The source of a record decides two rules in Resolve: InList leaves a department of 0 as it is,
// and only OutList may have its day replaced by the statement's first date.
enum class Loader { InList, OutList, DayRow };

// One slot of a diagnosis record through the disease master; false when the slot is dropped.
bool Resolve(const DisLine& d, const QString& sang, const QString& temptext, Loader kind, AskDisSlot& out) {
  QString code = Trim(d.code).toUpper();
  if (code.isEmpty()) return false;
  // Takes off one trailing mark, so "A17.0+" is looked up as "A17.0".
  if (code.endsWith('+') || code.endsWith('*') || code.endsWith('-')) code.chop(1);
  const QString nm = Trim(d.nm);
  QString prefix;
  // A leading bracketed part of the entered name is kept and put before the master's name; the
  // rest of the entered name is not used.
  if (nm.startsWith('(')) {
    const int close = int(nm.indexOf(')'));
    if (close >= 0) prefix = nm.left(close + 1);
  }
  const QString master = Master_Path();
  // A hit here keeps the entered code, while a hit of the second lookup replaces it with the
  // master's own code. Both leave the found entry in Rec_DisMaster, from which the name and
  // department are taken below.
  if (Find_Data(13, code, master, 1)) {
    if (Setting_OwnDiseaseCodesOn() && !Trim(Rec_DisMaster.Mycode).isEmpty()) code = Trim(Rec_DisMaster.Mycode);
  } else if (Find_Data(13, code, master, 4)) {
    code = Trim(Rec_DisMaster.code).toUpper();
    if (Setting_OwnDiseaseCodesOn() && !Trim(Rec_DisMaster.Mycode).isEmpty()) code = Trim(Rec_DisMaster.Mycode);
  } else {
    // Last try for a code written without its dot: "J209" is looked up as "J20.9". Codes of three
    // characters or fewer, or with a dot already, are dropped.
    if (code.contains('.') || code.size() <= 3) return false;
    const QString dotted = code.left(3) + QStringLiteral(".") + code.mid(3);
    if (!Find_Data(13, dotted, master, 1)) return false;
    code = dotted;
  }
  // Nothing is written to out before this point, so a dropped slot stays unfilled and the callers
  // skip it.
  out.code = code;
  // The padding gives even a short name at least 28 characters, the same blank width that
  // Clear_Grid puts into unused rows.
  out.name = Left(prefix + Trim(Rec_DisMaster.Nmk) + QString(28, ' '), 50);
  int16_t kwa = d.kwa;
  // The statement's consultation kinds that keep the entry's own department: none flagged here.
  if (Setting_ClaimDiseaseOwnDeptOn()) kwa = int16_t(Setting_DepartmentNo());
  if (kwa == 0 && kind != Loader::InList) kwa = Rec_DisMaster.Kwa;
  out.kwa = kwa;
  out.day = Trim(d.day);
  // The statement's first visit date (fee grid row 114).
  if (kind == Loader::OutList && Setting_DiseaseNoStartCheck() == QLatin1String("YES1")) out.day = Trim(Stmt_FirstDate);
  out.susul = d.susul;
  out.kulka = d.kulka;
  out.tuk = Trim(d.tuk);
  out.gb = d.gb;
  out.way = d.way;
  out.wayy = d.wayy;
  out.ro = d.ro;
  out.sang = Trim(sang);
  out.temptext = Trim(temptext);
  out.filled = true;
  return true;
}

// Slot n of the result is slot n of the record, and index 0 is unused. Dropped slots leave gaps
// instead of moving the later ones up, because the slot number still decides about sang and the
// order of taking.
template <class Rec>
AskDisSlots Load(const Rec& rec, Loader kind) {
  AskDisSlots dx{};
  for (int n = 1; n <= 12; ++n) {
    const QString sang = n <= 6 || std::is_same_v<Rec, DisDayRecord> ? QString(rec.sang[std::min(n, 12)]) : QString();
    const QString temp = n <= 6 ? QString(rec.temptext[std::min(n, 6)]) : QString();
    // Slots 7 to 12 pass on an empty sang and temptext, whichever record type is loaded.
    Resolve(rec.Dx[n], n <= 6 ? sang : QString(), temp, kind, dx[size_t(n)]);
  }
  return dx;
}

// r is the grid row and n the slot number, which may differ; n only decides whether sang is
// written. Column 13 is left to Number_AndSort, and isRepeat reads the code and department back
// from columns 1 and 6.
void Write_Row(Spread& g, int r, const AskDisSlot& s, int n) {
  g.SetText(r, 1, s.code);
  g.SetText(r, 2, s.name);
  g.SetText(r, 3, QString::number(s.ro));
  g.SetText(r, 4, s.day);
  g.SetText(r, 5, QString::number(s.susul));
  g.SetText(r, 6, QString::number(s.kwa));
  g.SetText(r, 7, QString::number(s.kulka));
  g.SetText(r, 8, s.tuk.toUpper());
  g.SetText(r, 9, n <= 6 ? s.sang.toUpper() : QString());
  g.SetText(r, 10, QString::number(s.gb));
  g.SetText(r, 11, QString::number(s.way));
  g.SetText(r, 12, QString::number(s.wayy));
}

// Leaves twelve empty rows whatever the grid held before; Number_AndSort relies on exactly that
// size.
void Clear_Grid(Spread& g) {
  if (g.MaxRows() > 0 && g.MaxCols() > 0) g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetMaxRows(0);
  g.SetMaxRows(12);
  g.SetMaxCols(13);
  for (int r = 1; r <= 12; ++r) g.SetText(r, 2, QString(28, ' '));
}

void Number_AndSort(Spread& g) {
  // the entered order as the third key, "01" to "12"
  static const QString kNumbers[] = {QString(), QStringLiteral("01"), QStringLiteral("02"), QStringLiteral("03"),
                                     QStringLiteral("04"), QStringLiteral("05"), QStringLiteral("06"),
                                     QStringLiteral("07"), QStringLiteral("08"), QStringLiteral("09"),
                                     QStringLiteral("10"), QStringLiteral("11"), QStringLiteral("12")};
  for (int r = 1; r <= 12; ++r) g.SetText(r, 13, kNumbers[r]);
  // Orders by day, then by column 3, and lets the entered order decide between equal rows. The
  // numbers must therefore be written after the rows are filled and before this sort.
  g.SortRows(1, 1, 12, 13, {{4}, {3}, {13}});
}

// "202412" gives "202501". A month that is no date gives an empty string, which ends the month
// loop in AskDis_Select.
QString Month_After(const QString& yyyymm) {
  return QDate::fromString(yyyymm + QStringLiteral("01"), QStringLiteral("yyyyMMdd")).addMonths(1).toString(QStringLiteral("yyyyMM"));
}

}  // namespace

// These three read the global record that the last successful lookup filled, so call them directly
// after Find_Data 33 (month record) or 330 (day record).
AskDisSlots AskDis_InList() { return Load(Rec_ChtDis, Loader::InList); }
AskDisSlots AskDis_OutList() { return Load(Rec_ChtDis, Loader::OutList); }
AskDisSlots AskDis_DayRow() { return Load(Rec_DisDay, Loader::DayRow); }

// Collects the diagnoses of all the statement's days into one list of at most twelve. The days are
// read in date order, so a code that occurs on several days keeps the values of its earliest one.
void AskDis_DayRows(frmAskInf& w) {
  ClaimRun& run = Ask_Run;
  Spread& g = *w.AskDisSpread();
  Clear_DisDay();
  bool there = false;
  const QString path =
      Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\ch") + run.yymm + QStringLiteral(".mdb"), &there);
  QStringList dates;
  // The list comes quoted for SQL, as '20240302','20240305'; the dates are bound as parameters
  // here, so the quotes must go.
  for (QString d : run.Stmt_DayDates.split(',', Qt::SkipEmptyParts)) dates << d.remove('\'').trimmed();
  if (dates.isEmpty() || !there) return;
  // the day rows of a copy that is there but unread are no "no diagnoses": the run lists the statement
  const auto failed = [&](const DbError& e) {
    // Keeps the first failure of the run; later ones do not overwrite it.
    if (run.failedStep.isEmpty()) run.failedStep = QStringLiteral("진료일별 상병을 읽지 못했습니다 ") + path + QStringLiteral(": ") + e.text;
  };
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) return failed(e);
  QStringList marks;
  for (int i = 0; i < dates.size(); ++i) marks << QStringLiteral("?");
  QString cols;
  // Fixes the result's layout: ymd is column 0, slot n takes ten columns from 1 + (n - 1) * 10
  // (slot 12: 111 to 120), and the pairs of sang and temptext start at 121. The reads below count
  // on this order.
  for (int n = 1; n <= 12; ++n)
    cols += QStringLiteral(",code%1,day%1,susul%1,kwa%1,kulka%1,tuk%1,gb%1,way%1,wayy%1,ro%1").arg(n);
  for (int n = 1; n <= 6; ++n) cols += QStringLiteral(",sang%1,temptext%1").arg(n);
  Query q(*db, QStringLiteral("select ymd") + cols + QStringLiteral(" from disday where code = ? and ymd in (") + marks.join(',') +
                   QStringLiteral(") order by ymd"));
  if (!q.Ok()) return failed(q.Error());
  QVariantList args{run.chartNo};
  for (const QString& d : dates) args << d;
  q.BindAll(args);
  QStringList taken;
  int row = 0;
  const QString master = Master_Path();
  while (q.Next() && row < 12) {
    for (int n = 1; n <= 12 && row < 12; ++n) {
      const int base = 1 + (n - 1) * 10;
      const QString code = q.Value(base).toString();
      if (Trim(code).isEmpty() || taken.contains(Trim(code).toLower())) continue;
      // A code the master does not know takes up no row and is not noted as taken.
      if (!Find_Data(13, code, master, 1)) continue;
      taken << Trim(code).toLower();
      AskDisSlot s;
      s.code = Trim(code);
      s.name = Left(Trim(Rec_DisMaster.Nmk) + QString(28, ' '), 50);
      s.day = Setting_DiseaseNoStartCheck() == QLatin1String("YES1") ? Trim(Stmt_FirstDate) : Trim(q.Value(base + 1).toString());
      s.susul = int16_t(q.Value(base + 2).toInt());
      s.kwa = int16_t(q.Value(base + 3).toInt());
      if (Setting_ClaimDiseaseOwnDeptOn()) s.kwa = int16_t(Setting_DepartmentNo());
      if (s.kwa == 0) s.kwa = Rec_DisMaster.Kwa;
      s.kulka = int16_t(q.Value(base + 4).toInt());
      s.tuk = Trim(q.Value(base + 5).toString());
      s.gb = int16_t(q.Value(base + 6).toInt());
      s.way = int16_t(q.Value(base + 7).toInt());
      s.wayy = int16_t(q.Value(base + 8).toInt());
      s.ro = int16_t(q.Value(base + 9).toInt());
      ++row;
      // The slot must be one of the first six, which have a sang column, and so must the grid row,
      // since Write_Row gets the row as its slot number.
      if (row <= 6 && n <= 6) s.sang = Trim(q.Value(121 + (n - 1) * 2).toString());
      Write_Row(g, row, s, row);
    }
  }
  // The loop also ends when a read fails, so the error is checked here; otherwise a partial list
  // would pass for a complete one.
  if (q.Error().Failed()) failed(q.Error());
}

// Fills the grid from one of three sources: the month records of the statement's period when
// Stmt_InRule is set, the day records for the classes and months tested below, or else the claim
// month's record. Without a matching record the grid keeps its empty rows.
void AskDis_Select(frmAskInf& w, int16_t list, int row) {
  ClaimRun& run = Ask_Run;
  Spread& g = *w.AskDisSpread();
  Clear_Grid(g);
  Spread& L = *w.ChoSpread(list);
  const QString chartNo = run.chartNo;
  const QString sw = App_Build == AppBuild::Qel_Ask ? Visit_SwCode(run.gb1, run.gb3, run.gb6) : Visit_SwCode(run.gb1, run.gb3);
  // True means that repeats are left out, not that they are allowed.
  const bool repeats = Setting_DiseaseClaimModeChoice() == QLatin1String("2");
  int next = 0;
  auto isRepeat = [&](const AskDisSlot& s) {
    if (!repeats) return false;
    // The same code with the same department (column 6).
    for (int r = 1; r <= next; ++r)
      if (Trim(g.GetText(r, 1)) == s.code && int(Val(g.GetText(r, 6))) == s.kwa) return true;
    return false;
  };
  // Gives false when the grid is full or the slot is a left-out repeat. The rows already taken
  // win, so the order of the calls matters.
  auto take = [&](const AskDisSlot& s, int n) {
    if (next >= 12 || isRepeat(s)) return false;
    Write_Row(g, ++next, s, n);
    return true;
  };

  if (run.Stmt_InRule) {
    const QChar rule = Setting_DiseaseClaimModeChoice().isEmpty() ? QChar('0') : Setting_DiseaseClaimMode().at(0);
    // For a statement from 20240125 to 20240310, rule 1 reads 202403, rule 2 reads 202401 to
    // 202403, and any other rule reads 202401.
    QString from = Left(run.Stmt_From, 6), to = Left(run.Stmt_From, 6);
    if (rule == '1') from = to = Left(run.Stmt_To, 6);
    else if (rule == '2') to = Left(run.Stmt_To, 6);
    for (QString m = from; m.size() == 6 && m <= to; m = Month_After(m)) {
      // "202403" gives the file mark "2403". The claim folder's copy covers the claim month alone,
      // so the chart database of each month is named here.
      const QString db = Ask_RunPath(Setting_ChartDb() + Mid(m, 3, 4) + QStringLiteral(".mdb"));
      if (!Find_Data(33, chartNo + QStringLiteral("^") + sw, db, 1)) continue;
      const AskDisSlots dx = AskDis_InList();
      int takenHere = 0;
      auto dated = [&](AskDisSlot s) {
        // A diagnosis begun before the statement's period is shown with the statement's first day
        // instead of its own.
        if (!run.Stmt_From.isEmpty() && s.day < run.Stmt_From) s.day = run.Stmt_FirstDay;
        return s;
      };
      for (int n = 1; n <= 12; ++n) {
        const AskDisSlot& s = dx[size_t(n)];
        if (!s.filled) continue;
        if (!run.Stmt_To.isEmpty() && s.day > run.Stmt_To) continue;
        if (take(dated(s), n)) ++takenHere;
      }
      // Every filled slot so far began after the statement's end. The first one is taken all the
      // same, so that the statement is not left without a diagnosis.
      if (next == 0) {
        for (int n = 1; n <= 12; ++n)
          if (dx[size_t(n)].filled) {
            take(dated(dx[size_t(n)]), n);
            break;
          }
      }
      (void)takenHere;
    }
  } else if (run.yyyymm >= QLatin1String("200707") && (run.gb1 < 6 || run.gb1 == 16) && !Hosp_Kind) {
    // This choice gathers all days of the statement instead of the one visit date. AskDis_DayRows
    // writes its rows itself, past take and its repeat test, so the grid is sorted here before
    // leaving.
    if (w.AskComBo_ListIndex(AskIdx_Kind) == 9) {
      AskDis_DayRows(w);
      Number_AndSort(g);
      return;
    }
    const QString db = Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\ch") + run.yymm + QStringLiteral(".mdb"));
    if (Find_Data(330, chartNo + QStringLiteral("^01^") + run.Stmt_VisitDate, db, 1)) {
      const AskDisSlots dx = AskDis_DayRow();
      for (int n = 1; n <= 12; ++n)
        if (dx[size_t(n)].filled) take(dx[size_t(n)], n);
    }
  } else {
    const QString db = Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\ch") + run.yymm + QStringLiteral(".mdb"));
    if (Find_Data(33, chartNo + QStringLiteral("^") + sw, db, 1)) {
      const AskDisSlots dx = AskDis_OutList();
      const bool dayCheck = Setting_FlatDayDiseaseOn() || Trim(L.GetText(row, 46)) == QLatin1String("1");
      auto visited = [&](const AskDisSlot& s) {
        // The last two digits are the day of the month: "20240315" tests day 15. An empty or
        // unreadable day gives 0 and counts as not visited.
        const int d = int(Val(Right(s.day, 2)));
        return d >= 1 && d <= 31 && run.Day_Visited[size_t(d)] == 1;
      };
      std::vector<int> order;
      std::vector<bool> checked;
      // For these two kinds the slots marked "9" come first and skip the visit-day test. With slot
      // 4 marked the order is 4, 1, 2, 3, 5, 6, then 7 to 12, which carry no mark.
      if (run.Stmt_CopayKind == 22 || run.Stmt_CopayKind == 23) {
        for (int n = 1; n <= 6; ++n)
          if (Trim(dx[size_t(n)].temptext) == QLatin1String("9")) order.push_back(n), checked.push_back(false);
        for (int n = 1; n <= 6; ++n)
          if (Trim(dx[size_t(n)].temptext) != QLatin1String("9")) order.push_back(n), checked.push_back(true);
        for (int n = 7; n <= 12; ++n) order.push_back(n), checked.push_back(true);
      } else {
        for (int n = 1; n <= 12; ++n) order.push_back(n), checked.push_back(true);
      }
      for (size_t i = 0; i < order.size(); ++i) {
        const AskDisSlot& s = dx[size_t(order[i])];
        if (!s.filled) continue;
        if (checked[i] && dayCheck && !visited(s)) continue;
        take(s, order[i]);
      }
      // When the visit-day test has refused every slot, all filled ones are taken without it, so
      // that the statement still has its diagnoses.
      if (next == 0 && (Trim(L.GetText(row, 46)) == QLatin1String("1") || Setting_FlatDayDiseaseOn()))
        for (int n = 1; n <= 12; ++n)
          if (dx[size_t(n)].filled) take(dx[size_t(n)], n);
    }
  }
  Number_AndSort(g);
}

// Gives code outside this unit the same column layout that the selection uses.
void AskDis_WriteRow(Spread& g, int row, const AskDisSlot& s, int n) { Write_Row(g, row, s, n); }

}  // namespace qel
