/*
 * Fills the claim grid from the monthly chart databases along three paths. The inpatient path
 * reads a month's episodes, walks the chart files those episodes span, and folds visits into rows
 * itself. The grouped path collects visits joined to their diagnoses and hands them to a
 * ClaimGrouper, and the weekly path writes one row per visit. The paths append to rows already in
 * the grid and share globals such as Ask_ChartDb and Err_Key. The grouped and weekly paths also
 * read the Ask_Period values, which are not set here and have to stand for the wanted period
 * beforehand.
 */
#include "fee/claim_list_loaders.h"

#include <QDate>
#include <array>
#include <map>
#include <memory>

#include "core/app_build.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list.h"
#include "fee/claim_list_outpatient.h"
#include "fee/claim_list_parts.h"
#include "fee/fee_grid.h"
#include "fee/fee_small.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Adds a number to a cell.
void AddTo(Spread& list, int row, int col, double v) { list.SetText(row, col, Ask_NumText(AskList_Cell(list, row, col) + v)); }

// Steps a yyyymm text by one month, rolling December into the next year: "200812" gives month 13,
// which becomes 1 of 2009, so "200901".
QString Next_Month(const QString& yyyymm) {
  int y = yyyymm.left(4).toInt(), m = yyyymm.mid(4, 2).toInt() + 1;
  if (m > 12) {
    m = 1;
    ++y;
  }
  // Both parts are zero-padded so the result keeps six characters; the caller cuts the chart
  // file's suffix out of it by position, "200901" giving "0901".
  return QStringLiteral("%1%2").arg(y, 4, 10, QLatin1Char('0')).arg(m, 2, 10, QLatin1Char('0'));
}

// --- inpatient episodes ----------------------------------------------------------------------

QString Ip_Category(int16_t johapBun, int16_t gb1, int16_t gb3) {
  // Builds the category text as insurer digit, treatment digit, an optional "0" and the insurer's
  // name. For example johapBun 3, gb1 2 and gb3 25 give "2", "2", "0" and "공단", so "220공단". A gb1
  // outside the listed values keeps the treatment digit 0.
  QString sub = QStringLiteral("0");
  if (gb1 == 0 || gb1 == 1 || gb1 == 12 || gb1 == 14 || gb1 == 16 || (gb1 >= 9 && gb1 <= 11)) sub = "1";
  else if (gb1 == 2) sub = "2";
  else if (gb1 >= 3 && gb1 <= 5) sub = "3";
  // The extra digit gives gb3 25 and 26 a category of their own: "210공단" never equals "21공단", so
  // the row search, which compares whole texts, does not mix them.
  if (gb3 == 25 || gb3 == 26) sub += "0";
  QString digit = "0", name = QStringLiteral("일반");
  // The digit is not johapBun itself: 2 maps to "3" and 3 maps to "2". Values without a case keep
  // "0" and "일반".
  switch (johapBun) {
    case 1: digit = "1"; name = QStringLiteral("연합"); break;
    case 2: digit = "3"; name = QStringLiteral("보호"); break;
    case 3: digit = "2"; name = QStringLiteral("공단"); break;
    case 7: case 71: case 72: digit = "7"; name = QStringLiteral("자보"); break;
    case 8: case 81: case 82: digit = "8"; name = QStringLiteral("산재"); break;
    default: break;
  }
  // Runs after the switch because gb1 from 12 to 17 overrides the insurer found there. The dot in
  // ".공단" matters: johapBun 3 with gb1 16 gives "21.공단", which stays apart from the "21공단" of an
  // ordinary visit.
  if (gb1 == 12 || gb1 == 13) { digit = "7"; name = QStringLiteral("자보"); }
  else if (gb1 == 14 || gb1 == 15) { digit = "8"; name = QStringLiteral("산재"); }
  else if (gb1 == 16 || gb1 == 17) { digit = "2"; name = QStringLiteral(".공단"); }
  return digit + sub + name;
}

// Days of a claim period, both ends counted; -1 when the dates are no days.
int Period_Days(const QString& from, const QString& to) {
  const QDate a = QDate::fromString(from, QStringLiteral("yyyyMMdd")), b = QDate::fromString(to, QStringLiteral("yyyyMMdd"));
  if (!a.isValid() || !b.isValid()) return -1;
  // 20080130 to 20080202 is 3 days apart and counts as 4. An end before the start gives 0 or less,
  // which is why the callers use the result only when it is above 0.
  return int(a.daysTo(b)) + 1;
}

// Turns the kind chosen in the window into a condition on the episode's bun. The text starts with
// " and" because it is appended to an existing where clause. A kind without a case still excludes
// bun 0, which kind 11 alone asks for.
QString Ip_ClassFilter(int kind) {
  switch (kind) {
    case 0: case 4: return QStringLiteral(" and bun in (1,6,7,8,9)");
    case 1: case 3: return QStringLiteral(" and bun in (1,6,7)");
    case 2: case 9: case 10: return QStringLiteral(" and bun in (8,9)");
    case 5: return QStringLiteral(" and bun in (2,3)");
    case 6: return QStringLiteral(" and bun in (4,5)");
    // Here bun 6 counts or not depending on Hosp_Kind.
    case 7: return Hosp_Kind ? QStringLiteral(" and bun <> 0") : QStringLiteral(" and bun <> 0 and bun <> 6");
    case 8: return QStringLiteral(" and bun = 1");
    case 11: return QStringLiteral(" and bun = 0");
    default: return QStringLiteral(" and bun <> 0");
  }
}

// Maps an episode's bun to the gb1 its visits carry in the chart, so that the walk picks up just
// the visits of that sort of episode. Class 9 covers three values, 9 to 11. A bun without a case
// returns an empty text, and the visits are then not narrowed by gb1.
QString Ip_VisitClass(int bun) {
  switch (bun) {
    case 0: return QStringLiteral(" and gb1 = 6");
    case 1: return QStringLiteral(" and gb1 = 7");
    case 2: return QStringLiteral(" and gb1 = 12");
    case 3: return QStringLiteral(" and gb1 = 13");
    case 4: return QStringLiteral(" and gb1 = 14");
    case 5: return QStringLiteral(" and gb1 = 15");
    case 6: return QStringLiteral(" and gb1 = 16");
    case 7: return QStringLiteral(" and gb1 = 17");
    case 8: return QStringLiteral(" and gb1 = 8");
    case 9: return QStringLiteral(" and gb1 >= 9 and gb1 <= 11");
    default: return QString();
  }
}

// One row of the episode table, copied out so that the read can finish before the chart files are
// walked. start and end are trimmed yyyyMMdd texts and bound the visit search; the fields from
// startil to dispart go into the grid as they were read.
struct Episode {
  QString key, code, no, inil, outil, start, end, startil, sungil, balil, officenm, dispart;
  int bun = 0, jinkulga = 0, chirokulga = 0;
};

// Reads the episodes whose ascode is the chosen month, then for each one visits every chart month
// from its start to its end. A visit is added to a matching row or opens a new one. severe decides
// which half of the visits is taken, gb3 25 and 26 or the rest, so the two calls together do not
// load a visit twice.
int32_t Search_Inpatient(ClaimListHost& win, int16_t listIdx, int16_t dept, int16_t kindIdx, int16_t year,
                         int16_t month, bool severe) {
  Err_Proc = severe ? QStringLiteral("AskList_Search0") : QStringLiteral("AskList_Search1");
  Spread* grid = win.ChoSpread(listIdx);
  // Without a grid there is no row count to give, so the result is 0; the later exits return the
  // grid's count, because rows of earlier loaders may be in it.
  if (!grid) return 0;
  Spread& list = *grid;
  // A negative list index is raised to 0 and handled as the first kind.
  const int kind = std::max(win.AskComBo_ListIndex(kindIdx), 0);
  const int16_t deptPlace = AskList_DeptPlace(win, dept);
  // The first four characters of the year text and the first two of the month text form the key,
  // such as "2008" and "04" to "200804". It is compared with ascode as text, so the month needs
  // its leading zero.
  Ask_YYMM = win.AskComBo(year).left(4) + win.AskComBo(month).left(2);
  const QString ipPath = Db_IpInf + QStringLiteral(".mdb");
  if (!File_Exists(ipPath)) {
    Msg_Box(Db_IpInf + QStringLiteral(" 화일 찾을수가 없습니다."));
    return list.MaxRows();
  }
  bool wrote = false;
  // A failure before this loader wrote anything is told; the rows of the loaders before it stay.
  auto failed = [&](const QString& what) {
    if (!wrote)
      Msg_Box(what + QStringLiteral("\n\n경로 : ") + Db_IpInf + QStringLiteral(".mdb"), vbOKOnly, QStringLiteral("에러.."));
    return list.MaxRows();
  };
  QString sql = QStringLiteral(" from ipinf where ascode = ?") + Ip_ClassFilter(kind);
  QVariantList args{Ask_YYMM};
  // Sanje_SubKind counts from 1 and tn3 from 0, so a choice of 3 asks for tn3 = 2; 0 leaves the
  // sub-kind open.
  if (kind == 6 && Sanje_SubKind > 0) {
    sql += QStringLiteral(" and tn3 = ?");
    args << int(Sanje_SubKind - 1);
  }
  sql += QStringLiteral(" order by chostartil");
  std::vector<Episode> episodes;
  // Set inside the read callback and checked after it, since opened tells nothing about the
  // statement or the reading of its rows.
  bool prepared = false, readFailed = false;
  // The store's kept connection: a clinic runs this at every load and mostly finds no episode.
  const bool opened = Data_Read(
      ipPath,
      [&](Database& ip) {
        // The columns read below, which a statement prepares at a fraction of the cost of all of
        // them; a file that lacks one of them is read whole, as before.
        // Both kept prepared with the connection, as the list's own query is.
        Query* q = ip.KeptQuery(
            QStringLiteral("select [key],code,[no],inil,outil,chostartil,choendil,startil,sungil,balil,officenm,"
                           "dispart,bun,jinkulga,chirokulga") + sql);
        if (!q) q = ip.KeptQuery(QStringLiteral("select *") + sql);
        if (!q) return;
        Query& eq = *q;
        prepared = true;
        eq.BindAll(args);
        while (eq.Next()) {
          Episode e;
          // Values are fetched by name, not position, because the fallback "select *" returns the
          // columns in the table's own order.
          auto s = [&](const char* n) { return eq.Value(QString::fromLatin1(n)).toString(); };
          e.key = s("key");
          e.code = Trim(s("code"));
          e.no = Trim(s("no"));
          e.inil = s("inil");
          e.outil = s("outil");
          e.start = Trim(s("chostartil"));
          e.end = Trim(s("choendil"));
          e.startil = s("startil");
          e.sungil = s("sungil");
          e.balil = s("balil");
          e.officenm = s("officenm");
          e.dispart = s("dispart");
          e.bun = eq.Value(QStringLiteral("bun")).toInt();
          e.jinkulga = eq.Value(QStringLiteral("jinkulga")).toInt();
          e.chirokulga = eq.Value(QStringLiteral("chirokulga")).toInt();
          episodes.push_back(e);
        }
        // The loop ends the same way on an error as at the last row, so the error has to be asked
        // for here; otherwise a broken read would pass for a shorter list.
        readFailed = eq.Error().Failed();
      },
      nullptr);
  if (!opened) return failed(QStringLiteral("입원정보 파일을 여는중 에러가 발생했습니다."));
  if (!prepared || readFailed) return failed(QStringLiteral("입원정보 데이터를 읽는중 에러가 발생했습니다."));

  // Without an episode there is nothing to look up in the disease master.
  const QString disPath = Setting_ClaimFolder() + QStringLiteral("\\dis.mdb");
  // A disease master that does not open is no failure: the rows are still made, just without the
  // DisLimit text.
  std::unique_ptr<Database> disDb = episodes.empty() ? nullptr : Database::Open(disPath, Database::ReadOnly);
  std::unique_ptr<AskList_DisMaster> master;
  // master is built on *disDb and declared after it, so it is destroyed first; keep that order.
  if (disDb) master = std::make_unique<AskList_DisMaster>(*disDb);
  // The support column is left alone for the severe visits and in the Qel_Ask_200803 build.
  const bool support = !severe && App_Build != AppBuild::Qel_Ask_200803;
  const bool clinicPublic = !Hosp_Kind;

  // A month's chart database is opened once for the walk: the episodes of a month all read it.
  std::map<QString, std::unique_ptr<Database>> charts;
  for (const Episode& e : episodes) {
    Err_Key = e.key;
    // The month to start with is cut from this text and the visit dates are compared with it
    // character by character, so an episode without a full eight-character start is skipped.
    if (e.start.size() != 8) continue;
    // Counts this episode's visits that met a list with rows in it. Only the first of them may add
    // the period's days to an existing row, so an episode of ten visits adds its days once.
    int i = 0;
    // Becomes true when this episode has opened a row, which lets its later visits join that row
    // even when episodes are billed separately.
    bool ownRow = false;
    QString work = e.start.left(6);
    const int days = Period_Days(e.start, e.end);
    QString filter = Ip_VisitClass(e.bun);
    // Kind 8 takes the visits with gb3 8 and the other kinds leave them out.
    filter += kind == 8 ? QStringLiteral(" and gb3 = 8") : QStringLiteral(" and gb3 <> 8");
    // Walks month by month, so an episode from 20080130 to 20080202 reads the files of 200801 and
    // 200802. An end month before the start month runs no pass.
    while (Val(e.end.left(6)) >= Val(work)) {
      // The file suffix is the four-digit yymm, "200804" giving "0804". The global is set as well
      // because the AskList_VisitKept call below is given this same path.
      Ask_ChartDb = Setting_ChartDb() + work.mid(2, 4);
      const QString chartPath = Ask_ChartDb + QStringLiteral(".mdb");
      if (!File_Exists(chartPath)) {
        // The month has to advance before the continue, or a missing chart file would keep the
        // loop on the same month forever.
        work = Next_Month(work);
        continue;
      }
      // A reference to the map's slot, so the connection opened on the next line stays in the map
      // for later episodes.
      std::unique_ptr<Database>& chart = charts[chartPath];
      if (!chart) chart = Database::Open(chartPath, Database::ReadOnly);
      if (!chart) return failed(QStringLiteral("입원정보 데이터를 읽는중 에러가 발생했습니다."));
      // The whole episode's dates are bound for each month's file; the file itself limits the rows
      // to its month. The values in va must stay in the order of the question marks, with the
      // department appended last.
      QString vs = QStringLiteral("select * from slip where ymd >= ? and ymd <= ? and [no] = '01' and code = ?");
      QVariantList va{e.start, e.end, e.code};
      vs += severe ? QStringLiteral(" and (slip.gb3 = 25 or slip.gb3 = 26)") : QStringLiteral(" and slip.gb3 <> 25 and slip.gb3 <> 26");
      vs += filter;
      if (deptPlace != 0) {
        vs += QStringLiteral(" and gb4 = ?");
        va << deptPlace;
      }
      vs += AskList_InsurerCond(kind, QString(), false) + QStringLiteral(" order by [key] asc");
      Query vq(*chart, vs);
      if (!vq.Ok()) return failed(QStringLiteral("입원정보 데이터를 읽는중 에러가 발생했습니다."));
      vq.BindAll(va);
      // Prepared once per month file and rebound for each new row.
      Query disq(*chart, QStringLiteral("select code1 from dis where [key] = ?"));
      while (vq.Next()) {
        auto s = [&](const char* n) { return vq.Value(QString::fromLatin1(n)).toString(); };
        auto d = [&](const char* n) { return vq.Value(QString::fromLatin1(n)).toDouble(); };
        const QString ymd = Trim(s("ymd"));
        if (!AskList_VisitKept(Ask_ChartDb, e.code, ymd)) continue;
        const int16_t gb1 = int16_t(d("gb1")), gb3 = int16_t(d("gb3")), johapBun = int16_t(d("johap_bun"));
        const QString johap = Trim(s("johap"));
        int row = 0;
        if (list.MaxRows() > 0) {
          ++i;
          const QString cat = Ip_Category(johapBun, gb1, gb3);
          // Searches from the bottom, so the latest matching row wins. Category and chart number
          // must agree; for categories starting with 1, 2 or 3 the johap must agree too, while the
          // others ignore it.
          for (int r = list.MaxRows(); r >= 1; --r) {
            if (Trim(list.GetText(r, AskCol::Category)) != cat || Trim(list.GetText(r, AskCol::ChartNo)) != e.code) continue;
            if ((cat.startsWith('1') || cat.startsWith('2') || cat.startsWith('3')) &&
                Trim(list.GetText(r, AskCol::Johap)) != johap)
              continue;
            row = r;
            break;
          }
          // Drops the match so that a new row is opened. With setting 307 on, an episode does not
          // join a row made before it opened its own. A gb1 16 visit at a clinic gets a row for
          // itself every time.
          if (row && ((Setup_Yes(Setup_Ary(307)) && !ownRow) || (gb1 == 16 && clinicPublic))) row = 0;  // 입원 분리청구 사용
        }
        // jiwon is asked for only on visits from 20080401 on; earlier ones count as 0. The text
        // comparison works because both sides are yyyyMMdd.
        const double jiwon = ymd >= QLatin1String("20080401") ? d("jiwon") : 0;
        if (row) {
          AddTo(list, row, AskCol::Total, d("tot"));
          AddTo(list, row, AskCol::CoPay, d("bu"));
          // Days and Tn1 grow as comma lists in step with each other and with Count: after visits
          // on 20080401 and 20080403 there are two dates, two tn1 values and a count of 2. Adding
          // to one without the other would break the pairing.
          list.SetText(row, AskCol::Days, list.GetText(row, AskCol::Days) + QStringLiteral(",") + ymd);
          AddTo(list, row, AskCol::So1, d("so1"));
          AddTo(list, row, AskCol::So2, d("so2"));
          AddTo(list, row, AskCol::Ga, d("pga"));
          AddTo(list, row, AskCol::Claim, d("cho"));
          AddTo(list, row, AskCol::Count, 1);
          AddTo(list, row, AskCol::Jang, d("jang"));
          AddTo(list, row, AskCol::Dae, d("dae"));
          list.SetText(row, AskCol::Tn1, list.GetText(row, AskCol::Tn1) + QStringLiteral(",") + QString::number(int(d("tn1"))));
          // Adds this episode's length when its first visit lands in a row made for another
          // period. A row of 20080401 to 20080405 holds 5 days; an episode of 20080410 to 20080412
          // joining it adds 3, making 8. Both ends must differ, so the episode that opened the row
          // does not count itself again.
          if (i == 1 && Trim(list.GetText(row, AskCol::PeriodFrom)) != e.start &&
              Trim(list.GetText(row, AskCol::PeriodTo)) != e.end && days > 0)
            AddTo(list, row, AskCol::PeriodDays, days);
          if (support) AddTo(list, row, AskCol::Support, jiwon);
          wrote = true;
          continue;
        }
        // a new row
        row = list.MaxRows() + 1;
        // The row has to exist before its cells are written.
        list.SetMaxRows(row);
        // From here on a failure is no longer announced by a message; the rows made so far stay.
        wrote = true;
        ownRow = true;
        const bool publicVisit = gb1 == 16 && clinicPublic;
        list.SetText(row, AskCol::Category, Ip_Category(johapBun, gb1, gb3));
        list.SetText(row, AskCol::ChartNo, e.code);
        list.SetText(row, AskCol::Name, Trim(s("nm")));
        list.SetText(row, AskCol::CoPayType, QStringLiteral("0.율"));
        list.SetText(row, AskCol::Total, Trim(s("tot")));
        list.SetText(row, AskCol::Johap, johap);
        list.SetText(row, AskCol::CoPay, Trim(s("bu")));
        // A gb1 16 visit at a clinic shows its date in this column instead of gb4.
        list.SetText(row, AskCol::Dept, publicVisit ? ymd : s("gb4"));
        list.SetText(row, AskCol::Days, ymd);
        list.SetText(row, AskCol::So1, s("so1"));
        list.SetText(row, AskCol::So2, s("so2"));
        list.SetText(row, AskCol::GaRate, s("ga"));
        list.SetText(row, AskCol::Ga, s("pga"));
        list.SetText(row, AskCol::Claim, s("cho"));
        list.SetText(row, AskCol::Count, QStringLiteral("1"));
        list.SetText(row, AskCol::Jang, s("jang"));
        list.SetText(row, AskCol::Dae, s("dae"));
        list.SetText(row, AskCol::Tn1, QString::number(int(d("tn1"))));
        list.SetText(row, AskCol::InDate, e.inil);
        list.SetText(row, AskCol::OutDate, e.outil);
        // The visit date is added to the key of the gb1 16 rows, so several such rows of one
        // patient have different keys by date.
        list.SetText(row, AskCol::SortKey, QStringLiteral("0") + Trim(s("jumin")) + QStringLiteral("0.율") + e.no +
                                               (publicVisit ? ymd : QString()));
        // Which of the two rates is shown depends on the episode: bun 2 and 3 take jinkulga, the
        // others chirokulga.
        list.SetText(row, 27, QString::number((e.bun == 2 || e.bun == 3) ? e.jinkulga : e.chirokulga));
        list.SetText(row, 28, e.startil);
        list.SetText(row, 29, e.sungil);
        list.SetText(row, 30, e.balil);
        list.SetText(row, 31, e.officenm);
        list.SetText(row, 32, e.dispart);
        list.SetText(row, 33, Trim(e.inil) + Trim(e.outil));
        if (Trim(s("tt1")) == QLatin1String("9")) list.SetText(row, AskCol::Mark9, QStringLiteral("9"));
        // These two cells are what later episodes are compared with when they join this row.
        list.SetText(row, AskCol::PeriodFrom, e.start);
        list.SetText(row, AskCol::PeriodTo, e.end);
        // Invalid or reversed dates leave the cell without a number.
        if (days > 0) list.SetText(row, AskCol::PeriodDays, QString::number(days));
        if (support) list.SetText(row, AskCol::Support, Ask_NumText(jiwon));
        // The main diagnosis of the patient's kind-"02" record, by its standard code.
        disq.Reset();
        disq.Bind(1, e.code + QStringLiteral("^02"));
        if (disq.Next()) {
          QString code = Trim(disq.Value(0).toString());
          if (!code.isEmpty()) {
            // One trailing sign is cut before the lookup, so "A170+" is looked up as "A170".
            if (code.endsWith('+') || code.endsWith('*') || code.endsWith('-')) code.chop(1);
            QString limit;
            if (master && master->Lookup(code, limit)) list.SetText(row, AskCol::DisLimit, limit);
            list.SetText(row, AskCol::MainDis, code);
          }
        }
      }
      if (vq.Error().Failed()) return failed(QStringLiteral("입원정보 데이터를 읽는중 에러가 발생했습니다."));
      work = Next_Month(work);
    }
  }
  // The rows are dropped only after the walk is complete, since they take part in the row search
  // until then.
  if (!severe && kind == 7 && Setting_PsychFlatEdiOn()) AskList_DropAidRows(list, true);
  return list.MaxRows();
}

// --- special kinds and support groups --------------------------------------------------------

// One grouping walk of the month's visits of a special or support selection.
int32_t Search_Grouped(ClaimListHost& win, int16_t listIdx, int16_t dept, int16_t kindIdx, int16_t year, int16_t month,
                       bool supportList) {
  // Collects all visits first and groups them afterwards, so a failed query or read returns before
  // a row is touched. supportList switches the visit filter, the extra columns and the grouping
  // rules together; these must agree with one another.
  Err_Proc = supportList ? QStringLiteral("AskList_Search_Higiwe") : QStringLiteral("AskList_Search2");
  Spread* grid = win.ChoSpread(listIdx);
  if (!grid) return 0;
  Spread& list = *grid;
  if (!AskList_DisRefresh()) return list.MaxRows();
  if (AskList_ChartMonth(win, year, month).isEmpty()) return list.MaxRows();
  const bool gongje = win.chkGongje();
  // The mutual-aid list has no special-kind statements.
  if (gongje && !supportList) return list.MaxRows();
  const int kind = std::max(win.AskComBo_ListIndex(kindIdx), 0);
  const int16_t deptPlace = AskList_DeptPlace(win, dept);
  // Kept to be put back after the progress calls at the end.
  const QString kept = win.Caption();

  auto disDb = Database::Open(Setting_ClaimFolder() + QStringLiteral("\\dis.mdb"), Database::ReadOnly);
  auto chart = Database::Open(Ask_ChartDb + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!disDb || !chart) return list.MaxRows();
  AskList_DisMaster master(*disDb);
  // Later columns are read by position, so a column added to this select shifts 28 and 29 below.
  QString sql = QString::fromLatin1(kAskList_VisitSelect) + QStringLiteral(",dis.code as dcode,dis.code1 as dcode1");
  // The support columns follow the diagnosis: 28 and 29.
  if (supportList) sql += QStringLiteral(",slip.gb6 as gb6,slip.jiwon as jiwon");
  // The inner join drops a visit without a matching diagnosis record and repeats one that matches
  // several; the dis.sw condition added below narrows which records count.
  sql += QStringLiteral(" from slip inner join dis on slip.code = dis.code"
                        " where slip.[no] = '01' and slip.gb1 > 0 and slip.gb1 < 6 and ");
  if (supportList) {
    sql += QStringLiteral("slip.gb6 >= 2 and dis.sw = '03'");
  } else {
    sql += QStringLiteral("(slip.gb3 = 5 or slip.gb3 = 20 or slip.gb3 = 21 or slip.gb3 = 25 or slip.gb3 = 26) and yulyek <= 1");
    // From 2008-04 the support groups have their own loader.
    if (Ask_PeriodMonth >= QLatin1String("200804") && App_Build != AppBuild::Qel_Ask_200803)
      sql += QStringLiteral(" and slip.gb6 <= 1");
    sql += QStringLiteral(" and dis.sw = '02'");
  }
  // The values follow the question marks in the text: department first, when one is chosen, then
  // the amount.
  QVariantList args;
  if (deptPlace != 0) {
    sql += QStringLiteral(" and slip.gb4 = ?");
    args << deptPlace;
  }
  sql += AskList_InsurerCond(kind, QStringLiteral("slip."), false);
  // The comparison is strict: a visit whose total equals the set amount is left out.
  sql += QStringLiteral(" and slip.tot > ?");
  args << Setting_ClaimKindAmountValue();
  if (Setting_HiddenNoClaimOn()) sql += QStringLiteral(" and slip.tn2 <> 1");
  // Visits that may share a row come one after another for the grouping walk; the order belongs to
  // the grouping and not just to the display.
  sql += QStringLiteral(" order by slip.gb1 asc,slip.code asc,slip.johap asc,slip.yulyek asc,slip.[key] asc");
  Query q(*chart, sql);
  if (!q.Ok() || !master.Ok()) return list.MaxRows();
  q.BindAll(args);
  std::vector<ClaimVisit> visits;
  while (q.Next()) {
    visits.push_back(AskList_VisitRead(q, true));
    // gb6 and jiwon are in the select only for the support list, so reading them otherwise would
    // ask for columns that are not there.
    if (supportList) {
      visits.back().gb6 = int16_t(q.Value(28).toInt());
      visits.back().jiwon = q.Value(29).toDouble();
    }
  }
  // Nothing has been written yet, so a read that breaks off leaves the list as it was.
  if (q.Error().Failed()) return list.MaxRows();

  ClaimGroupRules rules;
  // The same gb3 values that the special-kind query selects; a value added to one belongs in the
  // other.
  rules.zeroModes = {5, 20, 21, 25, 26};
  rules.kindOnlySpecial = true;
  rules.byGb6 = supportList;
  rules.mutualAidRate = supportList && gongje;
  rules.support = supportList ? ClaimGroupRules::SupportSum : ClaimGroupRules::SupportZero;
  rules.yymm = Ask_PeriodYymm;
  ClaimGrouper walk(list, rules, [&](QString& code, QString& limit) { return master.Lookup(code, limit); });
  // The 4 added keeps the progress short of 100 percent: with 96 visits the last one reports 96.
  const double total = double(visits.size()) + 4;
  for (size_t k = 0; k < visits.size(); ++k) {
    Err_Key = visits[k].key;
    // Visits that are not kept are also handed over, with the flag telling the grouper so, instead
    // of being skipped here.
    walk.Add(visits[k], AskList_VisitKept(Ask_ChartDb, visits[k].code, visits[k].ymd));
    AskList_Progress(win, double(k + 1) / total * 100.0);
  }
  win.SetCaption(kept);
  return list.MaxRows();
}

// --- the weekly list ----------------------------------------------------------------------------

// The texts are made once: the list writes one on every row.
const QString& Week_Category(int16_t johapBun, int16_t gb1) {
  // Rows are indexed by johapBun and columns by treatment group, so the row order is not that of
  // the leading digits: johapBun 2 gives "3x" and 3 gives "2x". For instance johapBun 3 with gb1 4
  // picks texts[3][2], "23공단". The array is static, so the returned reference stays valid.
  static const QString texts[4][3] = {
      {QStringLiteral("01일반"), QStringLiteral("02일반"), QStringLiteral("03일반")},
      {QStringLiteral("11연합"), QStringLiteral("12연합"), QStringLiteral("13연합")},
      {QStringLiteral("31보호"), QStringLiteral("32보호"), QStringLiteral("33보호")},
      {QStringLiteral("21공단"), QStringLiteral("22공단"), QStringLiteral("23공단")}};
  // Any insurer outside 1 to 3 falls back to the general row, unlike Ip_Category, which has names
  // for 7 and 8.
  const int insurer = (johapBun >= 1 && johapBun <= 3) ? johapBun : 0;
  const int sub = gb1 == 2 ? 1 : (gb1 >= 3 && gb1 <= 5) ? 2 : 0;
  return texts[insurer][sub];
}

}  // namespace

int32_t AskList_Search0(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  return Search_Inpatient(win, list, dept, kind, year, month, true);
}

int32_t AskList_Search1(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  return Search_Inpatient(win, list, dept, kind, year, month, false);
}

int32_t AskList_Search2(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  return Search_Grouped(win, list, dept, kind, year, month, false);
}

int32_t AskList_Search_Higiwe(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year,
                              int16_t month) {
  return Search_Grouped(win, list, dept, kind, year, month, true);
}

// Lists single visits between Ask_PeriodFrom and Ask_PeriodTo. Apart from the grid's index the
// arguments are ignored: kind and department come from the window's own AskIdx_Kind and
// AskIdx_Dept boxes. The visits are read into memory, then written one row each.
void AskList_Search3_Week(ClaimListHost& win, int16_t listIdx, int16_t, int16_t, int16_t, int16_t) {
  Err_Proc = QStringLiteral("AskList_Search3_Week");
  Spread* grid = win.ChoSpread(listIdx);
  if (!grid) return;
  Spread& list = *grid;
  const int kind = std::max(win.AskComBo_ListIndex(AskIdx_Kind), 0);
  const int16_t deptPlace = AskList_DeptPlace(win, AskIdx_Dept);
  const bool early = App_Build == AppBuild::Qel_Ask_200803;
  // The claim month decides by its four digits of year (Ask_PeriodMonth), never by the two-digit yymm.
  const bool support = !early && Ask_PeriodMonth >= QLatin1String("200804");
  // From 200707 on the diagnosis is joined by patient and day through disday; earlier months join
  // dis by patient alone. Either join can return a visit more than once.
  const bool dated = Ask_PeriodMonth >= QLatin1String("200707");
  Ask_ChartDb = Setting_ChartDb() + Ask_PeriodYymm;
  QString sql = QStringLiteral(
      "select s.[key] as [key],s.code as code,s.ymd as ymd,s.gb1 as gb1,s.gb3 as gb3,s.tt1 as tt1,s.johap_bun as johap_bun,"
      "s.johap as johap,s.jumin as jumin,s.yulyek as yulyek,s.nm as nm,s.so1 as so1,s.so2 as so2,s.pga as pga,"
      "s.tot as tot,s.bu as bu,s.cho as cho,s.jang as jang,s.dae as dae,s.tn1 as tn1,d.code1 as dcode1");
  // A constant stands in for the column when support does not apply, so the statement does not
  // name jiwon and the index Jiwon still fits.
  sql += support ? QStringLiteral(",s.jiwon as jiwon") : QStringLiteral(",0 as jiwon");
  sql += dated ? QStringLiteral(" from slip as s inner join disday as d on s.code = d.code and s.ymd = d.ymd")
               : QStringLiteral(" from slip as s inner join [dis] as d on s.code = d.code");
  sql += kind == 11 ? QStringLiteral(" where s.[no] = '01' and s.gb1 = 0")
                    : QStringLiteral(" where s.[no] = '01' and s.gb1 in (1,2,3,4,5)");
  sql += QStringLiteral(" and s.ymd >= ? and s.ymd <= ?");
  QVariantList args{Ask_PeriodFrom, Ask_PeriodTo};
  if (deptPlace != 0) {
    sql += QStringLiteral(" and s.gb4 = ?");
    args << deptPlace;
  }
  sql += AskList_InsurerCond(kind, QStringLiteral("s."), true);
  // Visits with gb3 7 or 23 are listed whatever their total, even below the set amount.
  sql += QStringLiteral(" and (s.tot > ? or s.gb3 = 7 or s.gb3 = 23)");
  args << Setting_ClaimKindAmountValue();
  if (Setting_HiddenNoClaimOn()) sql += QStringLiteral(" and s.tn2 <> 1");
  // The repeat test further down looks only at the row before, so it depends on the rows of one
  // visit coming together in this order.
  sql += QStringLiteral(" order by s.gb1 asc,s.code asc,s.ymd asc,s.johap asc");
  // Indexes of the select list above.
  enum { Key, Code, Ymd, Gb1, Gb3, Tt1, JohapBun, Johap, Jumin, Yulyek, Nm, So1, So2, Pga, Tot, Bu, Cho, Jang, Dae,
         Tn1, Dcode1, Jiwon };
  // The rows as the list takes them, each value converted once as it is read.
  struct WeekRow {
    QString key, code, ymd, tt1, johap, jumin, nm, dcode1;
    // Tells a null diagnosis from a text, so that a null leaves the MainDis cell unwritten.
    bool hasDcode1 = false;
    int16_t gb1 = 0, johapBun = 0, yulyek = 0;
    int tn1 = 0;
    double so1 = 0, so2 = 0, pga = 0, tot = 0, bu = 0, cho = 0, jang = 0, dae = 0, jiwon = 0;
  };
  std::vector<WeekRow> rows;
  bool prepared = false;
  // The store's kept connection: a load after the first reads no schema and opens no file.
  const bool opened = Data_Read(
      Ask_ChartDb + QStringLiteral(".mdb"),
      [&](Database& chart) {
        // kept prepared with the connection: a clinic loads the list again and again
        Query* keptQuery = chart.KeptQuery(sql);
        if (!keptQuery) return;
        Query& q = *keptQuery;
        prepared = true;
        q.BindAll(args);
        while (q.Next()) {
          WeekRow w;
          w.key = q.Text(Key);
          w.code = q.Text(Code);
          w.ymd = q.Text(Ymd);
          w.gb1 = int16_t(q.Int(Gb1));
          w.tt1 = q.Text(Tt1);
          w.johapBun = int16_t(q.Int(JohapBun));
          w.johap = q.Text(Johap);
          w.jumin = q.Text(Jumin);
          w.yulyek = int16_t(q.Int(Yulyek));
          w.nm = q.Text(Nm);
          w.so1 = q.Double(So1);
          w.so2 = q.Double(So2);
          w.pga = q.Double(Pga);
          w.tot = q.Double(Tot);
          w.bu = q.Double(Bu);
          w.cho = q.Double(Cho);
          w.jang = q.Double(Jang);
          w.dae = q.Double(Dae);
          w.tn1 = q.Int(Tn1);
          w.hasDcode1 = !q.IsNull(Dcode1);
          w.dcode1 = q.Text(Dcode1);
          w.jiwon = q.Double(Jiwon);
          rows.push_back(std::move(w));
        }
      },
      nullptr);
  // Ends without a message, leaving the rows of earlier loaders as they are.
  if (!opened || !prepared) return;
  const QString kept = win.Caption();
  QString prevKey;
  const double total = double(rows.size()) + 4;
  // One cell buffer is reused for all rows and reaches up to AskCol::Support; a column beyond that
  // would not fit. A cell filled only under a condition must be on the clearing list below, or it
  // would carry over the text of the visit before.
  std::array<QString, AskCol::Support + 1> cells;
  const QString rate = QStringLiteral("1.율"), amount = QStringLiteral("2.액"), one = QStringLiteral("1"),
                nine = QStringLiteral("9"), zero = Ask_NumText(0);
  // Most amounts of a visit are nothing: their text is shared, not made again for each.
  auto num = [&zero](double v) { return v == 0 ? zero : Ask_NumText(v); };
  for (size_t k = 0; k < rows.size(); ++k) {
    const WeekRow& v = rows[k];
    const QString& key = v.key;
    const bool repeat = k > 0 && key == prevKey;  // a visit with a second diagnosis row
    // Set even for a visit that is then filtered out, so its further diagnosis rows are skipped as
    // well.
    prevKey = key;
    if (!repeat) {
      Err_Key = key;
      const QString ymd = Trim(v.ymd);
      if (AskList_VisitKept(Ask_ChartDb, v.code, ymd)) {
        const int r = list.MaxRows() + 1;
        list.SetMaxRows(r);
        // The row's cells are made apart and written at once; a cell without a text is left as it
        // is (empty in a new row). Only the cells a row may go without are cleared for the next.
        for (int c : {int(AskCol::CoPayType), int(AskCol::Mark9), int(AskCol::MainDis), int(AskCol::Support)})
          cells[size_t(c)] = QString();
        const QString tot = num(v.tot), bu = num(v.bu), cho = num(v.cho);
        cells[AskCol::Category] = Week_Category(v.johapBun, v.gb1);
        cells[AskCol::ChartNo] = Trim(v.code);
        cells[AskCol::Name] = Trim(v.nm);
        if (v.yulyek == 1) cells[AskCol::CoPayType] = rate;
        else if (v.yulyek == 2) cells[AskCol::CoPayType] = amount;
        cells[AskCol::Total] = tot;
        cells[AskCol::Johap] = Trim(v.johap);
        cells[AskCol::CoPay] = bu;
        cells[AskCol::Dept] = ymd;
        // Only the day is shown here, "20080403" giving "03"; the full date stands in the Dept
        // column.
        cells[AskCol::Days] = ymd.right(2);
        cells[AskCol::So1] = num(v.so1);
        cells[AskCol::So2] = num(v.so2);
        cells[AskCol::Ga] = num(v.pga);
        cells[AskCol::Claim] = cho;
        cells[AskCol::Count] = one;
        cells[AskCol::Jang] = num(v.jang);
        cells[AskCol::Dae] = num(v.dae);
        cells[AskCol::SetTotal] = tot;
        cells[AskCol::SetCoPay] = bu;
        cells[AskCol::SetClaim] = cho;
        cells[AskCol::Tn1] = QString::number(v.tn1);
        cells[AskCol::SortKey] = Trim(v.jumin) + ymd;
        if (Trim(v.tt1) == QLatin1String("9")) cells[AskCol::Mark9] = nine;
        if (v.hasDcode1) cells[AskCol::MainDis] = Trim(v.dcode1).toUpper();
        // Both the claim month and the visit's own date must reach April 2008; otherwise the
        // amount is written as zero. The early build leaves the cell without a text.
        if (!early) cells[AskCol::Support] = num(support && ymd >= QLatin1String("20080401") ? v.jiwon : 0);
        list.SetRowTexts(r, cells.data(), int(cells.size()));
      }
    }
    AskList_Progress(win, double(k + 1) / total * 100.0);
  }
  if (Setting_PsychFlatEdiOn()) AskList_DropAidRows(list, true);
  win.SetCaption(kept);
}

// Builds the insurer condition for a query. t is the table prefix including its dot, such as "s.",
// or empty when a single table is read. With weekly set, kinds 5, 6, 9 and 10 put no limit on the
// insurer; kinds without a case never do.
QString AskList_InsurerCond(int kind, const QString& t, bool weekly) {
  const QString f = t + QStringLiteral("johap_bun");
  switch (kind) {
    case 1: return QStringLiteral(" and %1 = 1").arg(f);
    case 2: return QStringLiteral(" and %1 = 2").arg(f);
    case 9: case 10: return weekly ? QString() : QStringLiteral(" and %1 = 2").arg(f);
    case 3: return QStringLiteral(" and %1 = 3").arg(f);
    // arg replaces both places: with "s." the text is " and s.johap_bun >= 1 and s.johap_bun <=
    // 3".
    case 4: return QStringLiteral(" and %1 >= 1 and %1 <= 3").arg(f);
    case 5: return weekly ? QString() : QStringLiteral(" and %1 = 7").arg(f);
    case 6: return weekly ? QString() : QStringLiteral(" and %1 = 8").arg(f);
    default: return QString();
  }
}

bool AskList_VisitKept(const QString& chartDb, const QString& code, const QString& ymd) {
  // With the filter off every visit is kept and no lookup is made.
  if (!Append_Filter) return true;
  return FrmMediAdd_FindAppend(chartDb, Trim(code), Trim(ymd));
}

// Fills the table through which the loaders are called, so it has to run before a load goes
// through these entries. Running it again just stores the same functions.
void AskList_LoadersInstall() {
  AskList_Loaders.Search0 = AskList_Search0;
  AskList_Loaders.Search1 = AskList_Search1;
  AskList_Loaders.Search_Higiwe = AskList_Search_Higiwe;
  AskList_Loaders.Search2 = AskList_Search2;
  AskList_Loaders.Search3_Week = AskList_Search3_Week;
}

}  // namespace qel
