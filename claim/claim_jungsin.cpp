/*
 * Prices one statement of a claim list at per-day rates, as visit days or as a stay, and writes it
 * to the EDI or diskette record grids. The calculation first walks the visit dates into a
 * JungsinPass of day counts. Visit days then become one segment, while a stay is cut into segments
 * by length of stay and by leave. The writing step takes the segments in order and adds each to
 * the file group's shared totals and line counters, all of which are put back if a segment is
 * refused. The group's head record reads those totals, and the claim run reaches both steps
 * through hooks that must be joined first.
 */
#include "claim/claim_jungsin.h"

#include <QDate>
#include <QDateTime>
#include <cmath>
#include <map>
#include <set>

#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/month_check.h"
#include "claim/claim_run.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/code_helpers.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/inpatient_days.h"
#include "fee/inpatient_fees.h"
#include "fee/medi_slot.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Reads a code from the first two characters of a trimmed cell, so "21" followed by a caption
// gives 21. An empty cell gives 0, which the callers treat as a value of its own.
int Js_Lead(const QString& text) { return int(Val(Left(Trim(text), 2))); }
QString Js_Two(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
int64_t Js_Trunc(double v) { return int64_t(std::trunc(v)); }
int64_t Js_Won(double v) { return int64_t(std::llround(v)); }
// trunc(x / 100 / 10) × 10 of a percentage
int64_t Js_Percent10(double amount, double percent) { return Js_Trunc(amount * percent / 100.0 / 10.0) * 10; }

// Empty or malformed text gives an invalid date rather than an error, so callers test isValid
// before doing arithmetic with it.
QDate Js_Ymd(const QString& s) { return QDate::fromString(Trim(s), QStringLiteral("yyyyMMdd")); }
QString Js_YmdText(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

// These categories are priced by visit day; any other category goes through the stay calculation.
bool Is_VisitDayCategory(int cat) { return cat == 11 || cat == 21 || cat == 32 || cat == 33; }

// The claim folder's copy of a monthly database, made again when its source is there and changed.
void Copy_Refresh(const QString& src, const QString& copy, const QString& failMessage) {
  // Without a source nothing is copied, and whatever copy the claim folder already holds is left
  // in place.
  bool there = false;
  Ask_RunPath(src, &there);
  if (there) Ask_CopyFile(src, copy, failMessage, true);
}

QString ChartCopy(const QString& yymm) {
  return Setting_ClaimFolder() + QStringLiteral("\\ch") + yymm + QStringLiteral(".mdb");
}
QString ChartSource(const QString& yymm) { return Setting_ChartDb() + yymm + QStringLiteral(".mdb"); }

// Lives for one Jungsin_Calc call. The set remembers the months already handled, so a statement
// with twenty visits in one month checks each source once; the "ch" and "ps" prefixes keep the two
// kinds of database apart.
struct MonthCopies {
  std::set<QString> refreshed;
  void Chart(const QString& yymm) {
    if (!refreshed.insert(QStringLiteral("ch") + yymm).second) return;
    // The claim month's copy is the one the run works from and compares at its end: made again under
    // the run it would hold a save the earlier statements did not see, and the end would find nothing.
    if (Ask_MonthSeen.taken && Ask_MonthSeen.yymm == yymm) return;
    Copy_Refresh(ChartSource(yymm), ChartCopy(yymm),
                 QStringLiteral("청구전용 디렉토리가 없거나 청구용 챠트자료화일이 없습니다."));
  }
  void Ps(const QString& yymm) {
    if (!refreshed.insert(QStringLiteral("ps") + yymm).second) return;
    Copy_Refresh(Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb"),
                 Setting_ClaimFolder() + QStringLiteral("\\ps") + yymm + QStringLiteral(".mdb"),
                 QStringLiteral("청구전용 디렉토리가 없거나 청구용 처방전자료가 없습니다."));
  }
};

// The largest days and the issue number of the last prescription of a marked day (claim folder's copy).
void Marked_Prescription(const QString& date, const QString& chartNo, JungsinPass& p) {
  bool there = false;
  const QString path =
      Ask_RunPath(Setting_ClaimFolder() + QStringLiteral("\\ps") + Mid(date, 3, 4) + QStringLiteral(".mdb"), &there);
  if (!there) return;
  // a copy that is there but unread is no "no prescription": the statement would lose its days
  const auto failed = [&](const DbError& e) {
    if (p.error.isEmpty()) p.error = QStringLiteral("처방 기록을 읽지 못했습니다 ") + path + QStringLiteral(": ") + e.text;
  };
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) return failed(e);
  Query q(*db, QStringLiteral(
                   "select pshead.ymd, pshead.seq, psslip.mday from pshead join psslip on pshead.ymd = psslip.ymd "
                   "and pshead.seq = psslip.seq and pshead.chtno = psslip.chtno where pshead.ymd = ? and "
                   "pshead.chtno = ? order by pshead.seq, psslip.rowno"));
  if (!q.Ok()) return failed(q.Error());
  q.BindAll({date, chartNo});
  // The two results come from different rows: the days are the largest over all lines of the date,
  // while the number is that of the last row in seq order. With seq 3 holding lines of 5 and 7
  // days and seq 12 one line of 3 days, rxDays grows by 7 and the list gets the entry ending in
  // "-00012".
  double most = 0;
  QString last;
  bool any = false;
  while (q.Next()) {
    any = true;
    most = std::max(most, q.Value(2).toDouble());
    // the serial padded: the writer cuts 14-character entries "yyyymmdd-sssss"
    last = Trim(q.Value(0).toString()) + QStringLiteral("-") +
           QStringLiteral("%1").arg(Trim(q.Value(1).toString()).toLongLong(), 5, 10, QLatin1Char('0'));
  }
  // Next returns false both at the end of the rows and on a failed read, so the error is tested
  // before an empty result may count as no prescription.
  if (q.Error().Failed()) return failed(q.Error());
  if (!any) return;
  p.rxDays += int(most);
  p.rxList += last + QStringLiteral(",");
}

// One visit date of the pass.
void Pass_Day(const QString& date, const QString& chartNo, bool stay, int rule351, bool qelAsk, Spread& fee,
              const QString& yyyymm, MonthCopies& copies, JungsinPass& p) {
  const QString yymm = Mid(date, 3, 4);
  copies.Chart(yymm);
  copies.Ps(yymm);
  const QString chartDb = Ask_RunPath(ChartCopy(yymm));
  // A day is marked only when both first (from the first page's special case) and second (from an
  // order line) hold. With setting value 0 no page is read, so all four flags stay false and the
  // day counts as ordinary without in-house drugs.
  bool first = false, second = false, inHouse = false, drugLine = false;
  QString perDay;
  if (rule351 == 2) perDay = QStringLiteral("01");
  if (rule351 != 0) {
    // Pages are numbered without gaps, so the first one missing ends the day; at most ten are
    // read.
    for (int pg = 1; pg <= 10; ++pg) {
      if (!Find_Data(35, date + chartNo + QStringLiteral("^") + Js_Two(pg), chartDb, 1)) break;
      const SlipRecord page = Rec_Slip;
      if (pg == 1 && rule351 != 2) {
        perDay = Gb3_DayCode(page.gb[3]);
        // The special case that allows a marked day depends on the kind of statement: one of three
        // listed values for a stay, or a value without a day code for a visit. This line is
        // skipped under setting value 2, so such a day can never be marked.
        first = stay ? (page.gb[3] == 19 || page.gb[3] == 26 || page.gb[3] == 27) : perDay.isEmpty();
        if (page.gb[2] == 17 && !perDay.isEmpty()) ++p.guardian17;
        if (page.gb[2] == 18) p.guardian18 = true;
      }
      const QString ymd = Trim(page.YMD);
      for (int i = 1; i <= 30; ++i) {
        const SlipLine& ln = page.Ln[i];
        const QString code = Trim(ln.code);
        if (code.isEmpty()) break;
        const MediRecord* m = Ask_MediRow(code);
        if (!m) continue;
        const MediSlot slot = Medi_SlotOn(*m, ymd);
        const int br1 = slot.Br(*m, 1);
        const int br2 = slot.Br(*m, 2);
        const int br4 = slot.Br(*m, 4);
        // Under setting value 2 only the in-house question is left to answer, so one matching line
        // settles the page. The break leaves the line loop only; later pages are still read.
        if (rule351 == 2) {
          if (br1 >= 12 && br1 <= 21) {
            inHouse = true;
            break;
          }
          continue;
        }
        // Lines in this range decide the day by their second code. A line without a day code sets
        // second, while one with a code replaces the day code taken from the first page, so the
        // last such line wins.
        if (br1 >= 12 && br1 <= 21) {
          const QString c = Br2_DayCode(br2);
          if (c.isEmpty())
            second = true;
          else
            perDay = c;
          if (br4 == 3 && br2 != 25) inHouse = true;
        }
        if (qelAsk) {
          const QString sw = QString::number(ln.sw);
          if (!sw.endsWith('+') && !sw.endsWith('-') && sw != QLatin1String("1") && ln.bun > 1 && m->br[4] == 3)
            drugLine = true;
        }
      }
    }
  }
  if (p.start.isEmpty()) p.start = date;
  const int day = int(Val(Right(date, 2)));
  // The fee sheet's day row gives the days supplied on that date. A date whose last two digits are
  // not 1 to 31 reads nothing and gives 0.
  const int dayCount = day >= 1 && day <= 31 ? int(Val(Trim(fee.GetText(SumRow_Day(day), 2)))) : 0;
  // A marked day bills exactly one day and returns before the ordinary counters, so marked and
  // ordinary days add up to the number of entries and no day is priced twice.
  if (first && second) {
    ++p.marked;
    ++p.billing;
    Marked_Prescription(date, chartNo, p);
    return;
  }
  ++p.ordinary;
  if (inHouse) p.inDrug += dayCount;
  if (p.detail.isEmpty()) p.detail = perDay;
  // A date without a figure on the fee sheet still bills one day but adds nothing to the in-house
  // drug days. With a figure of 3, billing grows by 3, and inDrug too when the drugs are in-house.
  p.billing += dayCount != 0 ? dayCount : 1;
  QString why;
  const bool exempt = !M3_TjCode(chartNo, yyyymm + Js_Two(day), &why).isEmpty();
  // A failed lookup also returns an empty code and would pass for "not exempt". The text is kept
  // in p.error, first error only, and makes Jungsin_Calc refuse the statement.
  if (!why.isEmpty() && p.error.isEmpty()) p.error = QStringLiteral("정신과 정액 승인 기록을 읽지 못했습니다 ") + why;
  if (exempt)
    ++p.exempt;
  else if (drugLine)
    ++p.drugDays;
}

// Leave days (special case 22) of a band's days, read from the source chart databases; the special
// case of the last first page found.
int Leave_Days(const QString& chartNo, const QString& start, int days, int* lastGb3) {
  int leave = 0;
  const QDate s = Js_Ymd(start);
  // A day without a first page counts as no leave and leaves *lastGb3 as it was, so the caller's
  // starting 0 survives when no page is found. An invalid start date gives 0 leave days.
  for (int k = 0; s.isValid() && k < days; ++k) {
    const QString d = Js_YmdText(s.addDays(k));
    const QString db = Ask_RunPath(ChartSource(Mid(d, 3, 4)));
    if (!Find_Data(35, d + chartNo + QStringLiteral("^01"), db, 1)) continue;
    if (Rec_Slip.gb[3] == 22) ++leave;
    *lastGb3 = Rec_Slip.gb[3];
  }
  return leave;
}

// The deduction of a segment: the first order line of division 64 whose name is a number above 0,
// month by month over the segment's dates.
int64_t Segment_Deduction(const QString& chartNo, const QString& start, int days, MonthCopies& copies) {
  const QDate s = Js_Ymd(start);
  if (!s.isValid()) return 0;
  const QDate e = s.addDays(std::max(0, days - 1));
  const QString from = Js_YmdText(s), to = Js_YmdText(e);
  // Steps by the first of each month so that a segment running from the 25th to the 3rd reads both
  // months. The yyyymmdd bounds in the query keep out other days, and the first positive amount
  // ends the search, so amounts are never added up.
  for (QDate m(s.year(), s.month(), 1); m <= QDate(e.year(), e.month(), 1); m = m.addMonths(1)) {
    const QString yymm = m.toString(QStringLiteral("yyMM"));
    copies.Chart(yymm);
    bool there = false;
    const QString path = Ask_RunPath(ChartSource(yymm), &there);
    if (!there) continue;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    Query q(*db, QStringLiteral("select * from slip where code = ? and ymd >= ? and ymd <= ? order by ymd, no"));
    if (!q.Ok()) continue;
    q.BindAll({chartNo, from, to});
    while (q.Next()) {
      for (int n = 1; n <= 30; ++n) {
        if (int(Val(Trim(q.Value(QStringLiteral("bun%1").arg(n)).toString()))) != 64) continue;
        const double v = Val(Trim(q.Value(QStringLiteral("nm%1").arg(n)).toString()));
        if (v > 0) return Js_Won(v);
      }
    }
  }
  return 0;
}

}  // namespace

// Takes every price on one date, the first of the claim month as Jungsin_Calc calls it, so all
// segments of a statement share one set of prices. Price sets are indexed from 1 to 5; index 0 is
// not filled.
JungsinRates Jungsin_Rates(const QString& date) {
  JungsinRates r;
  for (int s = 1; s <= 5; ++s) r.zx25[size_t(s)] = Zx_Price(25, date, int16_t(s));
  r.zx65 = Zx_Price(65, date);
  r.zx66 = Zx_Price(66, date);
  r.zx45 = Zx_Price(45, date);
  r.zx45s2 = Zx_Price2(45, date);
  r.zx47 = Zx_Price(47, date);
  r.zx49 = Zx_Price(49, date);
  r.zx122 = Zx_Price(122, date);
  r.zx123 = Zx_Price(123, date);
  return r;
}

JungsinAmounts Jungsin_DayAmounts(const JungsinPass& p, int cls, int instKind, const QString& month01,
                                  const JungsinRates& r, bool qelAsk) {
  const bool k40 = instKind == 4 || instKind == 0;
  // Ordinary and marked days are priced apart and joined at the end. With 5 ordinary days, 10
  // in-house drug days, zx65 at 20000 and zx66 at 1000, t1 is 100000 + 10000 = 110000.
  const int ord = p.ordinary, mk = p.marked;
  // ordinary days
  const int64_t t1 = Js_Won(ord * r.zx65 + p.inDrug * r.zx66);
  int64_t c1 = 0, s1 = 0;
  if (cls == 1 || cls == 4) {
    if (k40)
      c1 = Js_Trunc((ord - p.exempt) * r.zx122);
    else
      c1 = month01 < QLatin1String("20070701") ? 0 : Js_Trunc((ord - p.exempt) * r.zx123);
  } else if (cls == 2) {
    // Kinds 4 and 0 pay a fixed amount per day; the others pay a percentage cut to whole tens of
    // won, so 10 percent of 123456 is 12340.
    c1 = k40 ? Js_Trunc(ord * r.zx45) : Js_Percent10(double(t1), r.zx49);
  } else if (cls == 6 || cls == 8) {
    if (k40) {
      // The daily zx45 amount is split between patient and support. For 4 days with zx45 at 1500
      // and zx47 at 500, the patient pays 4000 and the support 2000.
      c1 = Js_Won(ord * r.zx45 - ord * r.zx47);
      s1 = Js_Won(ord * r.zx47);
    } else {
      s1 = Js_Percent10(double(t1), r.zx49);
    }
  }
  if (qelAsk && month01 >= QLatin1String("20080401") &&
      (cls == 1 || cls == 4 || (k40 && (cls == 2 || cls == 6 || cls == 8)))) {
    // days without a drug line pay 500 won less; exempt days already pay nothing
    c1 -= 500 * int64_t(ord - p.drugDays);
    // Stops the reduction at zero: a share of 1000 with three days without a drug line would fall
    // to -500, and the negative share would push the claim above the total.
    if (c1 < 0) c1 = 0;
  }
  // marked days
  const int64_t t2 = Js_Won(mk * r.zx65);
  // Marked days use the second zx45 price and carry no drug amount. Classes 1 and 4 get no branch
  // here, so their patient share for these days is 0.
  int64_t c2 = 0, s2 = 0;
  if (cls == 2) {
    c2 = k40 ? Js_Trunc(mk * r.zx45s2) : Js_Percent10(double(t2), r.zx49);
  } else if (cls == 6 || cls == 8) {
    if (k40) {
      c2 = Js_Won(mk * r.zx45s2 - mk * r.zx47);
      s2 = Js_Won(mk * r.zx47);
    } else {
      s2 = Js_Percent10(double(t2), r.zx49);
    }
  }
  JungsinAmounts a;
  // The guardian17 reduction comes after the shares were worked out on the full amounts, so it
  // lowers the claim and not what the patient or the support pays. Total always equals copay +
  // support + claim.
  a.total = t1 + t2 - Js_Won(p.guardian17 * r.zx65);
  a.copay = c1 + c2;
  a.support = s1 + s2;
  a.claim = a.total - a.copay - a.support;
  return a;
}

// L is the length of stay up to the statement's end and S the statement's own days. A statement
// crossing a limit gives two bands, the later one first, and billing days beyond the stay days go
// to that later band. With L 190, S 30 and 32 billed, band ② gets 10 days and 12 billed, band ① 20
// and 20.
std::vector<JungsinBand> Jungsin_Bands(int L, int S, int billed, const QString& first, const QString& stmtTo, bool af,
                                       const JungsinRates& r) {
  std::vector<JungsinBand> out;
  if (L < 1) return out;
  auto rate = [&r](int set) { return set > 1 && r.zx25[size_t(set)] == 0 ? r.zx25[1] : r.zx25[size_t(set)]; };
  const QDate to = Js_Ymd(stmtTo);
  // Both ends count, so a band of 10 days starts 9 days before the statement's end.
  auto from_end = [&](int days) { return Js_YmdText(to.addDays(-days + 1)); };
  if (L <= 180) {
    out.push_back({QStringLiteral("①"), S, billed, first, af ? rate(5) : rate(1)});
  } else if (L <= 360) {
    const int over = L - 180;
    if (over < S) {
      out.push_back({QStringLiteral("②"), over, billed - (S - over), from_end(over), rate(2)});
      out.push_back({QStringLiteral("①"), S - over, S - over, first, rate(1)});
    } else {
      out.push_back({QStringLiteral("②"), S, billed, first, rate(2)});
    }
  } else {
    const int over = L - 360;
    if (over < S) {
      out.push_back({QStringLiteral("③"), over, billed - (S - over), from_end(over), rate(3)});
      out.push_back({QStringLiteral("②"), S - over, S - over, first, rate(2)});
    } else {
      out.push_back({QStringLiteral("③"), S, billed, first, rate(3)});
    }
  }
  return out;
}

JungsinAmounts Jungsin_StayAmounts(int days, int billing, int64_t amount, int cls, int lastGb3, int64_t deduction,
                                   const JungsinRates& r) {
  JungsinAmounts a;
  // Billing days beyond the stay days are paid at zx66 and enter the amount before any percentage
  // is taken: 10 days with 12 billed add two times zx66.
  if (days < billing) amount += Js_Won((billing - days) * r.zx66);
  a.total = amount;
  if (cls == 2)
    a.copay = Js_Percent10(double(amount), r.zx49);
  else if (cls == 6 || cls == 8)
    a.support = Js_Percent10(double(amount), r.zx49);
  // Must come before the claim is worked out, so that the waived share moves into the claim.
  if (lastGb3 == 24) a.copay = 0;
  a.claim = amount - a.copay - a.support;
  a.deduction = deduction;
  // The deduction moves patient share into the claim, never more than the share itself. With a
  // share of 30000, a deduction of 10000 leaves 20000 to pay and adds 10000 to the claim; 50000,
  // or the special value 100, takes the whole 30000. Classes 6 and 8 have no patient share here,
  // so theirs ends at 0.
  if (deduction > 0 && amount >= 200000) {
    if (cls == 2 || cls == 6 || cls == 8) {
      if (deduction == 100 || deduction > a.copay) {
        a.deduction = a.copay;
        a.copay = 0;
      } else {
        a.copay -= deduction;
      }
      a.claim += a.deduction;
    } else {
      a.deduction = 0;
    }
  }
  return a;
}

// An empty result can mean no database, no matching row or a failed read. Only the failed read
// fills *error, which is otherwise left untouched, so a caller that must tell them apart passes a
// pointer that starts empty.
QString M3_TjCode(const QString& chartNo, const QString& ymd, QString* error) {
  if (Db_Folder.isEmpty()) return QString();
  bool there = false;
  const QString path = Ask_RunPath(Db_Folder + QStringLiteral("\\M3Approval.mdb"), &there);
  if (!there) return QString();
  const auto failed = [&](const DbError& e) {
    if (error) *error = path + QStringLiteral(": ") + e.text;
    return QString();
  };
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) return failed(e);
  Query q(*db,
          QStringLiteral("select TJCode from M3Approval where code = ? and ymd = ? and substr(TJCode, 1, 1) = 'M'"));
  if (!q.Ok()) return failed(q.Error());
  q.BindAll({chartNo, ymd});
  if (q.Next()) return q.Value(0).toString();
  return q.Error().Failed() ? failed(q.Error()) : QString();
}

// Works on the current Ask_Row. A row without a key in column 49 has no record to update and
// counts as success. The list cells change only after the database update went through, so a
// failure leaves both at the old amounts.
bool AskHead_SetTotals(frmAskInf& w, int16_t list, int64_t tot, int64_t bu, int64_t jang, int64_t dae, int64_t cho) {
  Spread* L = w.ChoSpread(list);
  if (!L) return false;
  const QString key = Trim(L->GetText(Ask_Row, 49));
  if (key.isEmpty()) return true;
  std::shared_ptr<Database> db = Ask_Run.workDb;
  if (!db) db = std::shared_ptr<Database>(Database::Open(Ask_WorkDb, Database::ReadWrite));
  if (!db) return false;
  // amounts and key bound: no locale decimal point, no key text inside the statement
  if (!db->Exec(QStringLiteral("update ask_head set tot = ?, bu = ?, jang = ?, dae = ?, cho = ? where [Key] = ?"),
                {qlonglong(tot), qlonglong(bu), qlonglong(jang), qlonglong(dae), qlonglong(cho), key}))
    return false;
  L->SetText(Ask_Row, 7, QString::number(tot));
  L->SetText(Ask_Row, 9, QString::number(bu));
  L->SetText(Ask_Row, 16, QString::number(cho));
  L->SetText(Ask_Row, 18, QString::number(jang));
  L->SetText(Ask_Row, 19, QString::number(dae));
  return true;
}

JungsinCalcResult Jungsin_Calc(frmAskInf& w, int16_t list, int row) {
  JungsinCalcResult res;
  Spread& L = *w.ChoSpread(list);
  Spread& g = *w.SumPriceSpread();
  ClaimRun& run = Ask_Run;
  const bool af = SumPrice_HasAF(&g);
  const int cat = Js_Lead(L.GetText(row, 3));
  res.visitDay = Is_VisitDayCategory(cat);
  const QString col11 = Trim(L.GetText(row, 11));
  auto fee = [&g](int r, int c) { return Trim(g.GetText(r, c)); };
  const int dayBudget = std::max(int(Val(fee(14, 3))), int(Val(fee(15, 3))));
  int billed = dayBudget;
  if (!res.visitDay) {
    billed = 0;
    for (int d = 1; d <= 31; ++d) billed += int(Val(fee(SumRow_Day(d), 2)));
  }
  const int cls = int(Val(fee(SumRow_AidKind, 2)));
  QString chartNo = fee(SumRow_Code, 2);
  if (chartNo.isEmpty()) chartNo = Trim(L.GetText(row, 4));
  const QString yyyymm = run.yyyymm;
  const QString month01 = yyyymm + QStringLiteral("01");
  const JungsinRates rates = Jungsin_Rates(month01);
  const int instKind = Js_Lead(Setting_InstitutionKind());
  const bool qelAsk = App_Build == AppBuild::Qel_Ask;

  // the visit-day pass over the entries of column 11
  JungsinPass p;
  MonthCopies copies;
  const int rule351 = Js_Lead(Setting_DrugSeparation());
  const QStringList entries = col11.split(',', Qt::SkipEmptyParts);
  for (const QString& e0 : entries) {
    const QString e = Trim(e0);
    // An eight-character entry is a full date; a shorter one is a day of the claim month, so "5"
    // becomes yyyymm followed by "05".
    const QString date = e.size() == 8 ? e : yyyymm + Right(QStringLiteral("0") + e, 2);
    Pass_Day(date, chartNo, !res.visitDay, rule351, qelAsk, g, yyyymm, copies, p);
  }
  if (!p.error.isEmpty()) {
    res.refused = p.error;
    return res;
  }

  // These fields are the same for every segment of the statement; each segment starts as a copy
  // and adds its own days, band and amounts.
  JungsinStmt base;
  base.Kind = res.visitDay ? 2 : 1;
  base.InDrugDays = int16_t(p.inDrug);
  base.ClassCode = p.detail;
  base.OutRxDays = int16_t(p.rxDays);
  base.RxNumbers = p.rxList;
  base.GuardianCount = int16_t(p.guardian17);
  base.GuardianFlag = p.guardian18;
  base.DayBudget = int16_t(dayBudget);
  base.OrdinaryDays = int16_t(p.ordinary);
  base.MarkedDays = int16_t(p.marked);

  if (res.visitDay) {
    const JungsinAmounts a = Jungsin_DayAmounts(p, cls, instKind, month01, rates, qelAsk);
    JungsinStmt s = base;
    s.StayDays = 0;
    s.BenefitDays = int16_t(p.billing);
    s.StartYmd = p.start;
    s.Total = a.total;
    s.CoPay = a.copay;
    s.Disabled = a.support;
    s.ClaimAmt = a.claim;
    res.head = a;
    res.segments.push_back(s);
    return res;
  }

  // stay: cumulative days from the first admission, days of this statement
  QString admission = IpInf_Inil;
  if (admission.size() > 8) admission = Date_Plain(admission);
  // Column 24 of the list stands in when the admission record's date is empty or unreadable.
  if (!Js_Ymd(admission).isValid()) admission = Trim(L.GetText(row, 24));
  const QString stmtTo = Trim(run.Stmt_To.isEmpty() ? L.GetText(row, 38) : run.Stmt_To);
  const QString first = entries.isEmpty() ? QString() : Trim(entries.first());
  const QDate adm = Js_Ymd(admission), to = Js_Ymd(stmtTo), fst = Js_Ymd(first);
  if (!to.isValid() || (!af && (!adm.isValid() || !fst.isValid()))) {
    res.refused = QStringLiteral("입원일자 또는 청구기간 없음");
    return res;
  }
  int Ldays = 0, S = 0;
  if (af) {
    S = int(Val(Trim(L.GetText(row, 17))));
    // A length of 1 keeps an AF statement in the first band, where price set 5 applies; its days
    // come from column 17, so it needs neither an admission date nor a first visit date.
    Ldays = 1;
  } else {
    // Both ends count: admission on the end date gives 1, an end one day before admission gives 0,
    // and an earlier end a negative number. The two checks below rely on this; only the negative
    // case also shows a message box.
    Ldays = 1 + int(adm.daysTo(to));
    S = 1 + int(fst.daysTo(to));
  }
  if (Ldays < 0) {
    res.message = QStringLiteral("최초 입원일자가 청구일자보다 큽니다. 입원일자를 확인하세요..");
    res.messageTitle = QStringLiteral("최초입원일자 착오  ♤챠트번호 : ") + chartNo;
    res.refused = QStringLiteral("최초 입원일자가 청구일자보다 큽니다");
    return res;
  }
  if (Ldays == 0) {
    res.refused = QStringLiteral("입원일수 0일: 기록하지 않음");
    return res;
  }
  const double p4 = rates.zx25[4] == 0 ? rates.zx25[1] : rates.zx25[4];
  for (const JungsinBand& b : Jungsin_Bands(Ldays, S, billed, first, stmtTo, af, rates)) {
    int days = b.days, billing = b.billing;
    int64_t amount = Js_Won(days * b.rate);
    int lastGb3 = 0;
    const int leave = Leave_Days(chartNo, b.start, b.days, &lastGb3);
    struct Part {
      QString band;
      int days, billing;
      QString start;
      int64_t amount;
    };
    std::vector<Part> parts;
    // Leave days leave the band and form a part of their own at the fourth price. A band of 20
    // days at 50000 with 3 leave days becomes 17 days for 850000 plus a ⑦ part of 3 days.
    if (leave > 0) {
      days -= leave;
      billing -= leave;
      amount -= Js_Won(leave * b.rate);
    }
    parts.push_back({b.band, days, billing, b.start, amount});
    if (leave > 0) parts.push_back({QStringLiteral("⑦"), leave, leave, first, Js_Won(leave * p4)});
    for (const Part& pt : parts) {
      const int64_t ded = Segment_Deduction(chartNo, pt.start, pt.days, copies);
      const JungsinAmounts a = Jungsin_StayAmounts(pt.days, pt.billing, pt.amount, cls, lastGb3, ded, rates);
      JungsinStmt s = base;
      s.StayDays = int16_t(pt.days);
      s.BenefitDays = int16_t(pt.billing);
      s.Band = pt.band;
      s.StartYmd = pt.start;
      s.Total = a.total;
      s.CoPay = a.copay;
      s.Disabled = a.support;
      s.ClaimAmt = a.claim;
      s.Advance = a.deduction;
      res.segments.push_back(s);
    }
  }
  return res;
}

namespace {

// The approval dates of a statement: its list dates (stay) or visit days, unquoted.
std::vector<QString> Quoted_Dates(const QString& text) {
  std::vector<QString> out;
  for (QString d : text.split(',', Qt::SkipEmptyParts)) {
    d.remove('\'');
    d = Trim(d);
    if (!d.isEmpty()) out.push_back(d);
  }
  return out;
}

JungsinRunValues Run_Values(frmAskInf& w, int16_t list, int row, bool stay) {
  const ClaimRun& run = Ask_Run;
  JungsinRunValues v;
  v.list = w.ChoSpread(list);
  v.row = row;
  v.fee = w.SumPriceSpread();
  v.dis = w.AskDisSpread();
  v.ps = w.SpPs;
  v.memo = w.EdiMemo();
  // A pointer to the run's own notes, not a copy: what the writers add lands there directly, which
  // is why Jungsin_Write cuts the list back after a refusal.
  v.notes = &Ask_Output.notes;
  v.yyyymm = run.yyyymm;
  v.ediNo = Ask_EdiNo;
  v.claimType = Ask_ClaimType;
  v.days = run.Day_Visited;
  v.startYmd = Stmt_FirstDate;
  v.result = IpInf_Jinkulga;
  const QString chartNo = v.list ? Trim(v.list->GetText(row, 4)) : QString();
  std::vector<QString> memoDates;
  for (int d = 1; d <= 31; ++d)
    if (run.Day_Visited[size_t(d)]) memoDates.push_back(run.yyyymm + Js_Two(d));
  const std::vector<QString> approvalDates = Quoted_Dates(stay ? run.Stmt_ListDates : run.Stmt_DayDates);
  Jungsin_ReadInputs(v, chartNo, approvalDates, stay ? Trim(Rec_IpInf.ChoStartil) : QString(), memoDates,
                     run.Stmt_InRule, run.Stmt_From, run.Stmt_To);
  return v;
}

}  // namespace

bool Jungsin_Write(frmAskInf& w) {
  ClaimOutputState& o = Ask_Output;
  const bool edi = o.files.edi;
  const int16_t list = edi ? 8 : 6;
  const int row = Ask_Row;
  if (!w.RecordGrids) w.RecordGrids = std::make_unique<ClaimRecordGrids>();
  ClaimRecordGrids& grids = *w.RecordGrids;
  // the first statement of a file group starts its serial, line counters and totals afresh
  if (o.Grp_Statements == 1) Jungsin_Group = JungsinGroupState{};

  JungsinCalcResult calc = Jungsin_Calc(w, list, row);
  if (!calc.message.isEmpty()) Msg_Box(calc.message, vbExclamation, calc.messageTitle);
  if (!calc.refused.isEmpty()) {
    grids.Record_Refused = calc.refused;
    return false;
  }

  const JungsinRunValues v = Run_Values(w, list, row, !calc.visitDay);
  // Taken after the calculation and before the first segment changes anything, so a refusal on the
  // second band can also undo the first.
  const JungsinGroupState before = Jungsin_Group;
  const int32_t lineBefore = o.nextLine;
  const EdiGroupTotals totalsBefore = Edi_GroupTotals;
  const qsizetype notesBefore = o.notes.size();
  Spread* diskOut = grids.DiskSpread(DiskOut_Index);
  for (const JungsinStmt& s : calc.segments) {
    // Added before the write, so the EDI writer is handed a group that already includes this
    // segment.
    JungsinTotalSet& set = s.Kind == 1 ? Jungsin_Group.totals.stay : Jungsin_Group.totals.day;
    set.Add(s);
    const bool ok = edi ? JungsinEdi_Write(grids, v, s, Jungsin_Group)
                        : JungsinDisk_Write(grids, v, s, &o.nextLine, &Edi_GroupTotals);
    if (!ok) {
      // no part of the statement stays: the bands written before this one are taken out as well
      const QString refused = grids.Record_Refused;
      if (edi) {
        for (int k = 1; k <= 4; ++k) {
          Spread* out = grids.JungsinSpread(int16_t(FamilyOut_Base + k));
          for (int r = before.lines[size_t(k)] + 1; r <= Jungsin_Group.lines[size_t(k)] && r <= out->MaxRows(); ++r)
            out->SetText(r, s.Kind, QString());
        }
      } else {
        for (int r = lineBefore; r < o.nextLine && r <= diskOut->MaxRows(); ++r) diskOut->SetText(r, s.Kind, QString());
      }
      Jungsin_Group = before;
      o.nextLine = lineBefore;
      Edi_GroupTotals = totalsBefore;
      o.notes.resize(notesBefore);  // the cuts told of the bands taken out
      grids.Record_Refused = refused;
      return false;
    }
  }
  if (calc.visitDay) {
    const JungsinAmounts& a = calc.head;
    // The records are already written by now, so a failed update only adds a note and the
    // statement still counts as written.
    if (!AskHead_SetTotals(w, list, a.total, a.copay, a.support, 0, a.claim))
      Ask_Output.notes << QStringLiteral("%1행 %2 : 청구 데이타베이스에 정액 금액을 기록하지 못했습니다.")
                              .arg(row)
                              .arg(v.list ? Trim(v.list->GetText(row, 4)) : QString());
  }
  return true;
}

bool JungsinHead_Call(frmAskInf& w, int group) {
  if (!w.RecordGrids) w.RecordGrids = std::make_unique<ClaimRecordGrids>();
  JungsinHeadArgs a;
  a.yyyymm = Ask_Run.yyyymm;
  a.ediNo = Ask_EdiNo;
  a.runDate = Clock_Now().date().toString(QStringLiteral("yyyyMMdd"));
  a.group = int16_t(group);
  a.claimType = Ask_ClaimType;
  a.kind = Ask_Output.files.kind;
  // The totals cover the statements written since the group began. This call therefore belongs
  // after the group's last statement and before the next group's first one, which resets them.
  a.totals = Jungsin_Group.totals;
  a.notes = &Ask_Output.notes;
  return JungsinHead_Fill(*w.RecordGrids, a);
}

// Has to run before a claim run can reach these two steps, as the hooks are its way into this
// code.
void Jungsin_Join() {
  Jungsin_Write_Hook = [](frmAskInf& w) { return Jungsin_Write(w); };
  JungsinHead_Hook = [](frmAskInf& w, int group) { return JungsinHead_Call(w, group); };
}

}  // namespace qel
