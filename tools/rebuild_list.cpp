/*
 * Rebuilds yearly visit lists from monthly billing slips. Rebuild_Run cuts the period into months,
 * Rebuild_Month reads one month's slips and opens the year's list database, and Rebuild_Row
 * inserts or updates one row for each slip. Paid amounts go through Paid_Adjust, which reads the
 * shared Setup_Data, so Setup_Read has to run first. A month or row that fails is noted in the
 * RebuildResult and the walk goes on with the next.
 */
#include "tools/rebuild_list.h"

#include <QFile>

#include "core/schema_steps.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "desk/settlement/desk_rules.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"
#include "tools/mend_setup.h"

namespace qel {

namespace {

// Pads to two digits, 4 to "04", as the file names and the text dates need.
QString Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }

// General and outpatient overlap: class 0 is both, while class 6 is general but takes the other
// rounding setting in Paid_Adjust.
bool Rebuild_General(int gb1) { return gb1 == 0 || gb1 == 6; }
bool Rebuild_Outpatient(int gb1) { return (gb1 >= 0 && gb1 <= 5) || gb1 == 12 || gb1 == 14 || gb1 == 16; }
// Comparing as text works because yyyymmdd sorts by date: "20080331" is before the rule,
// "20080401" under it.
bool Rebuild_Support(const QString& ymd) { return ymd >= QStringLiteral("20080401"); }

// The slip page "01" of a visit, as the run reads it.
struct RebuildSlip {
  QString ymd, code;
  QVariant jumin, nm, johap;
  // Slot 0 stays zero so that gb[i] matches the column of the same number.
  int16_t gb[6] = {};
  float tot = 0, bu = 0, cho = 0, catolic = 0;
  int32_t jiwon = 0;
  int16_t johapBun = 0, yulyek = 0;
};

// The patient's share of the slip in won: under the support rule less the support amount.
double Rebuild_Share(const RebuildSlip& s) {
  // With bu 5000 and jiwon 1000, a visit of 20080401 gives 4000 and one of 20080331 gives 5000.
  return Rebuild_Support(Trim(s.ymd)) ? double(s.bu) - double(s.jiwon) : double(s.bu);
}

int Rebuild_Lead(const QString& setting) { return int(Val(Left(setting, 2))); }

// Writes one visit's row in its own transaction; false when the row was rolled back.
enum class RowOutcome { Added, Rewritten, Untouched, Failed };

// Looks the visit up by date plus code, then inserts a new row or updates the one found. Existing
// rows are left alone unless recalcExisting is set.
RowOutcome Rebuild_Row(Database& db, const RebuildOptions& opt, const RebuildSlip& s) {
  const QString key = Trim(s.ymd) + Trim(s.code);
  DbError err;
  Query seek(db, QStringLiteral("SELECT rowid, BiPrice, SPrice FROM list WHERE Key = ?"));
  if (!seek.Ok()) return RowOutcome::Failed;
  seek.Bind(1, key);
  const bool found = seek.Next();
  // Next() gives false for a failed read as well as for no row; without this test a failure would
  // lead to an insert for a visit that may already have its row.
  if (seek.Error().Failed()) return RowOutcome::Failed;
  if (found && !opt.recalcExisting) return RowOutcome::Untouched;
  const qint64 rowid = found ? seek.Value(0).toLongLong() : 0;
  const int32_t biprice = found ? seek.Value(1).toInt() : 0;
  int32_t sprice = found ? seek.Value(2).toInt() : 0;
  // The values were copied out above, so the read can end before a write starts on the same
  // connection.
  seek.Reset();

  const int gb1 = s.gb[1];
  const bool support = Rebuild_Support(Trim(s.ymd));
  const int32_t share = CLng(Rebuild_Share(s));
  const int32_t totprice = CLng(double(s.tot));
  // A visit without cost or payment but with the further amount pays that amount.
  auto catolicRule = [&](int32_t sprice) {
    return totprice == 0 && sprice == 0 && s.catolic > 0 ? CLng(double(s.catolic)) : sprice;
  };

  if (!found) {
    // This holds back new rows only; a general visit already in the list isn't removed.
    if (opt.skipGeneral && Rebuild_General(gb1)) return RowOutcome::Untouched;
    // The adjusted amount starts from the share cut to whole won, the plain one from the rounded
    // share: 1234.6 enters Paid_Adjust as 1234 but is stored as 1235.
    sprice = opt.applyPaySettings ? Paid_Adjust(int32_t(Fix(Rebuild_Share(s))), int16_t(gb1)) : share;
    sprice = catolicRule(sprice);
    QStringList cols = {"Key", "code", "YMD", "Id", "Nm", "gb1", "gb2", "gb3", "gb4", "gb5", "Nw", "Tme",
                        "TPrice", "TotPrice", "BPrice"};
    // The slip's gb fields don't map straight across: gb4 goes to the list's gb2, gb3 stays, the
    // list's gb4 is 0, and the slip's gb2 lands in tn1 below. The update further down uses the
    // same mapping.
    QVariantList vals = {key, Trim_Sp(s.code), Trim_Sp(s.ymd), Trim_Sp(s.jumin), Trim_Sp(s.nm), s.gb[1], s.gb[4],
                         s.gb[3], 0, s.gb[5], 0, QStringLiteral("00:00:00"), totprice, totprice, share};
    if (support) {
      cols << "Jiwon";
      vals << s.jiwon;
    }
    cols << "CPrice" << "BiPrice" << "SPrice" << "AsCode";
    vals << CLng(double(s.cho)) << 0 << sprice << Trim_Sp(s.johap);
    // the status and room slots start blank; the row is done and its insurer kept
    const int16_t sw[6] = {0, 9, 1, 0, s.johapBun, 0};
    const int32_t tn[6] = {0, s.gb[2], s.yulyek, 0, 0, 0};
    for (int i = 1; i <= 5; ++i) {
      // cols and vals must grow in step, since the placeholders are counted from cols and filled
      // from vals in order.
      cols << QStringLiteral("sw%1").arg(i) << QStringLiteral("tn%1").arg(i) << QStringLiteral("tt%1").arg(i);
      vals << sw[i] << tn[i] << QStringLiteral(" ");
    }
    cols << "SHPrice" << "Dc" << "MPrice" << "HPrice" << "IPrice";
    vals << sprice << 0 << 0 << 0 << 0;
    QStringList marks, quoted;
    for (const QString& c : cols) {
      quoted << Db_QuoteName(c);
      marks << QStringLiteral("?");
    }
    if (!db.Begin(&err)) return RowOutcome::Failed;
    if (!db.Exec(QStringLiteral("INSERT INTO list (%1) VALUES (%2)").arg(quoted.join(','), marks.join(',')), vals, &err)) {
      db.Rollback();
      return RowOutcome::Failed;
    }
    if (!db.Commit(&err)) {
      // A failed commit can leave the transaction open, which would make the next row's Begin
      // fail.
      db.Rollback();
      return RowOutcome::Failed;
    }
    return RowOutcome::Added;
  }

  // A general visit under keepGeneralPaid keeps its stored paid amount. Otherwise (a) adds the
  // row's own BiPrice to the share before adjusting, 3000 + 2000 = 5000, and (b) adjusts the share
  // alone.
  if (!(opt.keepGeneralPaid && Rebuild_General(gb1))) {
    if (opt.optionA)
      sprice = Paid_Adjust(int32_t(Fix(Rebuild_Share(s))) + biprice, int16_t(gb1));
    else if (opt.optionB)
      sprice = Paid_Adjust(int32_t(Fix(Rebuild_Share(s))), int16_t(gb1));
  }
  sprice = catolicRule(sprice);
  // BiPrice isn't among the updated columns, so running (a) again starts from the same figure. The
  // order must match the statement, with rowid last for its WHERE.
  const QVariantList vals = {key, Trim_Sp(s.code), Trim_Sp(s.ymd), Trim_Sp(s.jumin), Trim_Sp(s.nm), s.gb[1], s.gb[4],
                             s.gb[3], 0, s.gb[5], totprice, share, CLng(double(s.cho)), sprice, Trim_Sp(s.johap),
                             s.johapBun, s.gb[2], s.yulyek, rowid};
  if (!db.Begin(&err)) return RowOutcome::Failed;
  if (!db.Exec(QStringLiteral("UPDATE list SET Key = ?, code = ?, YMD = ?, Id = ?, Nm = ?, gb1 = ?, gb2 = ?, gb3 = ?, "
                              "gb4 = ?, gb5 = ?, TotPrice = ?, BPrice = ?, CPrice = ?, SPrice = ?, AsCode = ?, sw4 = ?, "
                              "tn1 = ?, tn2 = ? WHERE rowid = ?"),
               vals, &err) ||
      !db.Commit(&err)) {
    db.Rollback();
    return RowOutcome::Failed;
  }
  return RowOutcome::Rewritten;
}

// Takes the year's list database for this connection alone until it is closed: another program
// that has it open keeps the run from writing, and nobody reads a month half rebuilt.
bool Rebuild_Hold(Database& db) {
  DbError err;
  if (!db.Exec(QStringLiteral("PRAGMA locking_mode = EXCLUSIVE"), {}, &err)) return false;
  if (!db.Exec(QStringLiteral("BEGIN EXCLUSIVE"), {}, &err)) return false;
  return db.Commit(&err);
}

// One month: its slips read from the chart database, each visit given its row.
void Rebuild_Month(const RebuildOptions& opt, const RebuildMonth& m, const RebuildView& view, RebuildResult& out) {
  const QString yyyy = QString::number(m.year);
  const QString chart = opt.chartPrefix + yyyy.right(2) + Two(m.month) + QStringLiteral(".mdb");
  const QString listBase = opt.listPrefix + yyyy;
  // A month without a chart file is passed over and isn't reported as unwritten.
  if (!QFile::exists(Path_Local(chart))) return;
  if (!QFile::exists(Path_Local(listBase + QStringLiteral(".mdb"))))
    Template_Copy(opt.listPrefix, listBase, SchemaFamily::List);
  if (view.caption) view.caption(chart);

  auto ch = Database::Open(chart, Database::ReadOnly);
  if (!ch) return;
  // The last day may be "31" even in a short month: as text, "20080431" still takes in all of
  // April.
  const QString from = yyyy + Two(m.month) + m.first, to = yyyy + Two(m.month) + m.last;
  QString where = from == to ? QStringLiteral("YMD = ?") : QStringLiteral("YMD >= ? AND YMD <= ?");
  QVariantList args = from == to ? QVariantList{from} : QVariantList{from, to};
  where += QStringLiteral(" AND No = '01'");
  QString order;
  // The first code alone picks that one chart, both codes pick a range, and the last code alone
  // adds no filter.
  if (!opt.firstCode.isEmpty() && opt.lastCode.isEmpty()) {
    where += QStringLiteral(" AND code = ?");
    args << opt.firstCode;
    order = QStringLiteral(" ORDER BY YMD");
  } else if (!opt.firstCode.isEmpty()) {
    where += QStringLiteral(" AND code >= ? AND code <= ?");
    args << opt.firstCode << opt.lastCode;
    order = QStringLiteral(" ORDER BY YMD, code");
  }
  // older months may lack the support column: no support then
  const bool hasJiwon = ch->Columns(QStringLiteral("slip")).contains(QStringLiteral("jiwon"), Qt::CaseInsensitive);
  DbError err;
  const int count = ch->Scalar(QStringLiteral("SELECT count(*) FROM slip WHERE ") + where, args, &err).toInt();
  // Leaving here, before the list database is opened, keeps a month without matching slips out of
  // monthsNotWritten.
  if (err.Failed() || count == 0) return;

  // The literal 0 stands in for a missing column so that the positions read below stay the same.
  Query q(*ch, QStringLiteral("SELECT YMD, code, Jumin, Nm, gb1, gb2, gb3, gb4, gb5, Tot, bu, Cho, Catolic, %1, Johap, "
                              "Johap_Bun, YulYek FROM slip WHERE ")
                   .arg(hasJiwon ? QStringLiteral("Jiwon") : QStringLiteral("0")) +
                   where + order);
  if (!q.Ok()) return;
  q.BindAll(args);

  auto list = Database::Open(listBase + QStringLiteral(".mdb"), Database::ReadWrite);
  // The tests run left to right, each needing the one before. If any fails the slips are still
  // walked, so each is counted in failedRows.
  const bool held = list && list->TableExists(QStringLiteral("list")) && Rebuild_Hold(*list);
  if (!held) out.monthsNotWritten << QStringLiteral("%1년 %2월").arg(yyyy, Two(m.month));

  int done = 0;
  while (q.Next()) {
    RebuildSlip s;
    s.ymd = q.Value(0).toString();
    s.code = q.Value(1).toString();
    s.jumin = q.Value(2);
    s.nm = q.Value(3);
    // gb1 is the fifth column, position 4, hence 3 + i.
    for (int i = 1; i <= 5; ++i) s.gb[i] = int16_t(q.Value(3 + i).toInt());
    s.tot = q.Value(9).toFloat();
    s.bu = q.Value(10).toFloat();
    s.cho = q.Value(11).toFloat();
    s.catolic = q.Value(12).toFloat();
    s.jiwon = q.Value(13).toInt();
    s.johap = q.Value(14);
    s.johapBun = int16_t(q.Value(15).toInt());
    s.yulyek = int16_t(q.Value(16).toInt());
    if (held) {
      switch (Rebuild_Row(*list, opt, s)) {
        case RowOutcome::Added: ++out.added; break;
        case RowOutcome::Rewritten: ++out.rewritten; break;
        case RowOutcome::Failed: ++out.failedRows; break;
        case RowOutcome::Untouched: break;
      }
    } else {
      ++out.failedRows;
    }
    ++done;
    // The fraction is cut, so 1 of 3 shows 33; the last slip brings it to 100 before the reset for
    // the next month.
    if (view.progress) view.progress(int(double(done) / double(count) * 100.0));
    if (view.yield) view.yield();
  }
  if (view.progress) view.progress(0);
}

}  // namespace

// Months and days play no part, so a reversed period within one year isn't caught here.
bool Rebuild_PeriodReversed(const QString& startYmd, const QString& endYmd) {
  return endYmd.left(4).toInt() < startYmd.left(4).toInt();
}

// Inner months run from "01" to "31"; only the two ends carry the given days. 20071115 to 20080210
// gives November from 15, December, January, and February up to 10.
std::vector<RebuildMonth> Rebuild_Months(const QString& startYmd, const QString& endYmd) {
  std::vector<RebuildMonth> out;
  if (Rebuild_PeriodReversed(startYmd, endYmd)) return out;
  const int sy = startYmd.left(4).toInt(), sm = startYmd.mid(4, 2).toInt();
  const int ey = endYmd.left(4).toInt(), em = endYmd.mid(4, 2).toInt();
  const QString sd = startYmd.mid(6, 2), ed = endYmd.mid(6, 2);
  const QString d01 = QStringLiteral("01"), d31 = QStringLiteral("31");
  if (ey > sy) {
    for (int y = sy; y <= ey; ++y) {
      const int m0 = y == sy ? sm : 1, m1 = y == ey ? em : 12;
      for (int m = m0; m <= m1; ++m)
        out.push_back({y, m, y == sy && m == sm ? sd : d01, y == ey && m == em ? ed : d31});
    }
  } else if (em > sm) {
    for (int m = sm; m <= em; ++m) out.push_back({sy, m, m == sm ? sd : d01, m == em ? ed : d31});
  } else {
    // One entry for the start month; an end day before the start day narrows it to the start day,
    // so 20080420 to 20080405 gives the 20th alone.
    out.push_back({sy, sm, sd, ed > sd ? ed : sd});
  }
  return out;
}

int32_t Paid_Adjust(int32_t amount, int16_t gb1) {
  // Slots are one below the setting codes: 143 is code 144, 405 is 406 and 325 is 326.
  const int mode = Rebuild_Lead(Setup_Data[Rebuild_Outpatient(gb1) ? 143 : 405]);
  const double flat = Val(Setup_Data[325]);
  // With a percentage of 30, a general visit of 10000 becomes 3000 before rounding; zero leaves
  // the amount as it is.
  if (flat > 0 && Rebuild_General(gb1)) amount = CLng(flat / 100.0 * double(amount));
  return int32_t(Desk_RoundMode(mode, amount));
}

// optionA and optionB count only together with recalcExisting, because optionB is true by default.
bool Rebuild_AdjustsPaid(const RebuildOptions& opt) {
  return opt.applyPaySettings || (opt.recalcExisting && (opt.optionA || opt.optionB));
}

RebuildResult Rebuild_Run(const RebuildOptions& opt, const RebuildView& view) {
  RebuildResult out;
  // Tested before any database is touched, so a refused run changes nothing.
  if (Setup_DataUnread && Rebuild_AdjustsPaid(opt)) {
    out.paidRefused = true;
    return out;
  }
  for (const RebuildMonth& m : Rebuild_Months(opt.startYmd, opt.endYmd)) Rebuild_Month(opt, m, view, out);
  return out;
}

}  // namespace qel
