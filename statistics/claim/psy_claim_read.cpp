/*
 * Reads a month's psychiatric medical-aid statements from the claim database into grid Sptbl(4)
 * and prices the rows. PsyAidClaim_Read opens the databases, loads the whole statement list and
 * hands each statement to the inpatient or outpatient builder, which appends rows at the end of
 * the grid. An inpatient stay is split by length of stay and leave days; an outpatient statement
 * gets two rows, the second for prescription visits. The grid itself carries the intermediate
 * values: amounts are worked out from cells written just before, so the day counts must be in
 * place before a row is priced.
 */
#include "statistics/claim/psy_claim_read.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDate>
#include <QFileInfo>
#include <QHash>
#include <QProgressBar>
#include <memory>
#include <vector>

#include "core/code_helpers.h"
#include "core/currency.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "statistics/claim/claim_rates.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const char* const kPsyHeadFixed[10] = {"보호기관기호", "보호기관명칭", "보호기관승인번호", "종별구분", "세대주성명",
                                       "수진자성명",   "주민등록번호", "상병기호",         "상병명",   "당월진료개시일"};
// The two kinds share columns 1 to 10 only. The total stands in column 14 for inpatients but in 15
// for outpatients, and the shares move with it, so a reader of the grid must know which kind
// filled it. Inpatient column 17 has a heading, but the row builders put no value there.
const char* const kPsyHeadIn[8] = {"적용수가구분",   "입원일수",     "당월진료일수", "보호비용총액",
                                   "본인일부부담금", "장애인의료비", "대불금",       "청구액"};
const char* const kPsyHeadOut[8] = {"내원일수",     "투약일수/총처방일수", "예외구분/처방전교부번호", "당월진료일수",
                                    "보호비용총액", "본인일부부담금",      "장애인의료비",            "청구액"};

constexpr VbColor kPsyTintFirst = Rgb(238, 238, 255);
constexpr VbColor kPsyTintSecond = Rgb(238, 255, 238);

// One statement of ask_head as the rows are built from it.
struct PsyStatement {
  // naewon depends on the kind: for an inpatient it is a range of eight digits, one separator and
  // eight digits; for an outpatient it is a comma list of visit days. tuyak is a comma list of
  // numbers, which the outpatient rows index by day of the month.
  QString johap, bohoSung, pnm, nm, jumin, tt1, code, ymd, naewon, tuyak;
  int16_t jong = 0;
};

// What one search keeps open: the chart, prescription and fee masters and the dates.
struct PsyContext {
  // ps may stay null, because a month without a prescription file is accepted; chart and medi are
  // open before the first row is built.
  std::unique_ptr<Database> chart, ps, medi;
  // rateDate is one date for the whole run: prices are looked up at it, not at the day of a visit.
  QString rateDate, yyyymm;
  QStringList refused;  // statements left out, with the file that could not be read
};

bool PsyFile_Exists(const QString& path) { return QFileInfo(Path_Local(path)).isFile(); }

QString PsyCell(const Spread& g, int r, int c) { return Trim(g.GetText(r, c)); }
double PsyNum(const Spread& g, int r, int c) { return Val(g.GetText(r, c)); }
void PsyPut(Spread& g, int r, int c, const QString& t) { g.SetText(r, c, t); }
void PsyPutMoney(Spread& g, int r, int c, Currency v) { g.SetText(r, c, v.ToString()); }
Currency PsyMoney(const Spread& g, int r, int c) { return Currency::FromDouble(Val(g.GetText(r, c))); }
// Adds n to a count cell (written only when something is added: an untouched cell stays empty).
void PsyAdd(Spread& g, int r, int c, double n) { g.SetText(r, c, QString::number(PsyNum(g, r, c) + n)); }

// Fix(x × percent / 100 / 10) × 10: a share cut to tens of won.
Currency PsyTens(Currency x, double percent) {
  // For example 27,770 won at 10 percent is 2,777, cut to 2,770. The cut goes toward zero, so the
  // remainder falls to the claimed amount.
  return Currency::FromWon(int64_t(Fix(x.ToDouble() * percent / 100.0 / 10.0)) * 10);
}

Currency PsyRate(float v) { return Currency::FromDouble(double(v)); }

// The numbers of a comma list, at most 31 (text after a 31st comma is passed over).
std::vector<double> PsyNumbers31(const QString& text) {
  std::vector<double> out;
  const QStringList items = text.split(QLatin1Char(','));
  for (int i = 0; i < items.size() && i < 31; ++i) out.push_back(Val(items[i]));
  return out;
}

QDate PsyDate(const QString& ymd) { return QDate::fromString(Trim(ymd), QStringLiteral("yyyyMMdd")); }
QString PsyYmd(const QDate& d) { return d.toString(QStringLiteral("yyyyMMdd")); }

void PsyTint(Spread& g, int row, VbColor color) {
  g.SetRow(row);
  g.SetCol(-1);
  g.SetBackColor(color);
}

// Columns 1 to 9 of a row from the statement: insurer, approval, kind, names, resident number, disease.
void PsyCommon_Fill(Spread& g, int row, const PsyStatement& s) {
  PsyPut(g, row, 1, s.johap);
  // Both finds leave their result in the shared Tbl_Lookup, so the name has to be copied out
  // before the next find replaces it.
  PsyPut(g, row, 2, Tbl_Johap_Find(s.johap) ? Trim(Tbl_Lookup.Nm) : QString());
  PsyPut(g, row, 3, s.bohoSung);
  PsyPut(g, row, 4, QString::number(s.jong));
  PsyPut(g, row, 5, s.pnm);
  PsyPut(g, row, 6, s.nm);
  // The dash at position 7 is relied on later: the statement sheets and the QR records cut the
  // second half from the character after it.
  PsyPut(g, row, 7, s.jumin.left(6) + QLatin1Char('-') + s.jumin.mid(6));
  QString dis = s.tt1;
  // One trailing mark is dropped before the lookup. "F20.0*" is looked up as "F20.0" and shown in
  // column 8 as "F200".
  if (dis.endsWith(QLatin1Char('*')) || dis.endsWith(QLatin1Char('-')) || dis.endsWith(QLatin1Char('+'))) dis.chop(1);
  // the name is looked up by the code as written (dot included); the column shows it without the dot
  const bool found = Tbl_DisName_Find(dis);
  const QString name = found ? Trim(Tbl_Lookup.Nm) : QString();
  const int dot = int(dis.indexOf(QLatin1Char('.')));
  if (dot >= 0) dis.remove(dot, 1);
  PsyPut(g, row, 8, dis);
  PsyPut(g, row, 9, name);
}

// A new row at the end whose columns 1 to 9 are those of the row above.
int PsyRow_Copy(Spread& g) {
  // Works only while the last row belongs to the statement in hand, since that is the row copied;
  // columns 10 to 18 are left for the caller to fill.
  const int row = g.MaxRows() + 1;
  g.SetMaxRows(row);
  for (int c = 1; c <= 9; ++c) g.SetText(row, c, g.GetText(row - 1, c));
  return row;
}

// --- inpatient ---------------------------------------------------------------------------------

struct PsyRates {
  Currency r1, r2, r3, r4;
  Currency ForSymbol(const QString& s) const {
    // Any symbol other than "②" and "③" is priced at r1; the leave rate r4 is not reached through
    // here.
    return s == QStringLiteral("②") ? r2 : s == QStringLiteral("③") ? r3 : r1;
  }
};

// Leave days of a finished range row become a "⑦" row; every finished row gets its amounts and tint.
// A chart month that cannot be read is left in `unreadable`; the caller then drops the statement.
void PsyRange_Finish(Spread& g, int row, const PsyStatement& s, const PsyRates& r, const QString& rateDate,
                     QString* unreadable) {
  // A result of -1 takes the same path as 0: the row is still priced, and it is the filled
  // `unreadable` that makes the caller remove it.
  const int k = PsyClaim_LeaveDays(PsyCell(g, row, 10), int(PsyNum(g, row, 12)), s.code, unreadable);
  if (k > 0) {
    const QString symbol = PsyCell(g, row, 11);
    PsyPut(g, row, 12, QString::number(PsyNum(g, row, 12) - k));
    PsyPut(g, row, 13, QString::number(PsyNum(g, row, 13) - k));
    // Leave days are taken out at the rate they were put in with. A "②" row of 20 days with 3
    // leave days keeps 17 days at r2, and the new "⑦" row gets 3 days at r4. This must come before
    // PsyClaim_Row_Amounts, which computes the shares from column 14.
    PsyPutMoney(g, row, 14, PsyMoney(g, row, 14) - r.ForSymbol(symbol) * int64_t(k));
    // the range row keeps its own share of the stay: the prints sum every row
    PsyClaim_Row_Amounts(g, row, s.jong, rateDate);
    PsyTint(g, row, kPsyTintFirst);
    const int leave = PsyRow_Copy(g);
    // The leave row shows the first day of the statement's period, not the first day of leave.
    PsyPut(g, leave, 10, s.naewon.left(8));
    PsyPut(g, leave, 11, QStringLiteral("⑦"));
    PsyPut(g, leave, 12, QString::number(k));
    PsyPut(g, leave, 13, QString::number(k));
    PsyPutMoney(g, leave, 14, r.r4 * int64_t(k));
    row = leave;
  }
  PsyClaim_Row_Amounts(g, row, s.jong, rateDate);
  PsyTint(g, row, kPsyTintFirst);
}

void PsyRange_Put(Spread& g, int row, const QString& from, const QString& symbol, int days, double care, Currency amount) {
  PsyPut(g, row, 10, from);
  PsyPut(g, row, 11, symbol);
  PsyPut(g, row, 12, QString::number(days));
  PsyPut(g, row, 13, QString::number(care));
  PsyPutMoney(g, row, 14, amount);
}

void PsyClaim_Inpatient_Rows(Spread& g, const PsyStatement& s, PsyContext& ctx) {
  double care = 0;
  for (double n : PsyNumbers31(s.tuyak)) care += n;
  const QDate start = PsyDate(s.naewon.left(8)), end = PsyDate(s.naewon.mid(9, 8)), first = PsyDate(s.ymd);
  int q = 0, r = 0;
  if (start.isValid() && end.isValid() && first.isValid()) {
    // Both counts include the last day. q is the length of stay since the first admission and
    // selects the rate class; r is the number of days in this statement's period, which are the
    // days charged.
    q = int(first.daysTo(end)) + 1;
    r = int(start.daysTo(end)) + 1;
  }
  if (q <= 0) {
    // also a first admission just after the period (Q = 0) and a date that cannot be read
    Msg_Box(QStringLiteral("최초 입원일자가 청구일자보다 큽니다. 입원일자를 확인하세요.."), vbExclamation,
            QStringLiteral("최초입원일자 착오  ♤챠트번호 : ") + s.code);
    q = 0;
  }
  PsyRates rt;
  rt.r1 = PsyRate(Tbl_ZxPrice_At(25, ctx.rateDate));
  const Currency r2 = PsyRate(Tbl_ZxPrice2_At(25, ctx.rateDate)), r3 = PsyRate(Tbl_ZxPrice3_At(25, ctx.rateDate)),
                 r4 = PsyRate(Tbl_ZxPrice4_At(25, ctx.rateDate));
  // A second, third or fourth rate of zero falls back to the first, so a price table without these
  // steps charges all days alike.
  rt.r2 = r2 == Currency() ? rt.r1 : r2;
  rt.r3 = r3 == Currency() ? rt.r1 : r3;
  rt.r4 = r4 == Currency() ? rt.r1 : r4;

  const int row = g.MaxRows() + 1;
  g.SetMaxRows(row);
  PsyCommon_Fill(g, row, s);
  // The row stays with only columns 1 to 9 filled. Its empty day count makes the sheets and QR
  // codes pass over it.
  if (q == 0) return;
  QString unreadable;
  const QString from = PsyYmd(start);
  // a range that crosses day 180 or 360: the later class first, from the day it begins
  const auto split = [&](int bound, const QString& later, Currency laterRate, const QString& earlier, Currency earlierRate) {
    // t is the number of days past the bound. With q = 190, r = 31 and a period ending on the
    // 31st, t is 10: the later class gets 10 days from the 22nd, the earlier one 21 days from the
    // 1st. When t reaches r, the whole period lies in the later class.
    const int t = q - bound;
    if (t >= r) {
      PsyRange_Put(g, row, from, later, r, care, laterRate * int64_t(r));
      PsyRange_Finish(g, row, s, rt, ctx.rateDate, &unreadable);
      return;
    }
    // The earlier part gets equal day and care counts, so any surplus of care over days stays on
    // this row and is charged once. With care = 35 in the example above, this row has 14 against
    // 10 days and the other 21 against 21.
    PsyRange_Put(g, row, PsyYmd(end.addDays(1 - t)), later, t, care - (r - t), laterRate * int64_t(t));
    PsyRange_Finish(g, row, s, rt, ctx.rateDate, &unreadable);
    const int second = PsyRow_Copy(g);
    PsyRange_Put(g, second, from, earlier, r - t, r - t, earlierRate * int64_t(r - t));
    PsyRange_Finish(g, second, s, rt, ctx.rateDate, &unreadable);
  };
  // Day 180 still belongs to "①" and day 360 to "②"; the next class starts the day after.
  if (q <= 180) {
    PsyRange_Put(g, row, from, QStringLiteral("①"), r, care, rt.r1 * int64_t(r));
    PsyRange_Finish(g, row, s, rt, ctx.rateDate, &unreadable);
  } else if (q <= 360) {
    split(180, QStringLiteral("②"), rt.r2, QStringLiteral("①"), rt.r1);
  } else {
    split(360, QStringLiteral("③"), rt.r3, QStringLiteral("②"), rt.r2);
  }
  if (!unreadable.isEmpty()) {
    // leave days unknown: the statement would be priced at the range rate, so none of its rows stay
    g.SetMaxRows(row - 1);
    ctx.refused << QStringLiteral("챠트번호 %1: %2").arg(s.code, unreadable);
  }
}

// --- outpatient --------------------------------------------------------------------------------

struct PsyMediClass {
  bool found = false;
  int br1 = 0, br2 = 0, br4 = 0;
};

PsyMediClass PsyMedi_Find(PsyContext& ctx, const QString& code) {
  PsyMediClass m;
  // Without an open master, as with an unknown code, `found` stays false and callers ignore the
  // order.
  if (!ctx.medi) return m;
  Query q(*ctx.medi, QStringLiteral("select br1, br2, br4 from medi where upper(rtrim(code)) = ? limit 1"));
  q.Bind(1, Trim(code).toUpper());
  if (!q.Next()) return m;
  m.found = true;
  m.br1 = int(Val(q.Value(0).toString()));
  m.br2 = int(Val(q.Value(1).toString()));
  m.br4 = int(Val(q.Value(2).toString()));
  return m;
}

// The visit's pages "01" to "10" of a day (stopping at the first missing): gb2, gb3 and the order codes
// down to the first empty one.
struct PsyPage {
  int gb2 = 0, gb3 = 0;
  QStringList codes;
};

std::vector<PsyPage> PsyPages_Read(PsyContext& ctx, const QString& date, const QString& chartNo) {
  std::vector<PsyPage> pages;
  if (!ctx.chart) return pages;
  QString sql = QStringLiteral("select gb2, gb3");
  for (int i = 1; i <= 30; ++i) sql += QStringLiteral(", code%1").arg(i);
  sql += QStringLiteral(" from slip where \"Key\" = ?");
  for (int p = 1; p <= 10; ++p) {
    Query q(*ctx.chart, sql);
    // The key is the eight-digit date, the chart number, "^" and a two-digit page, so page 1 ends
    // in "^01". A date with a one-digit day would match nothing.
    q.Bind(1, date + chartNo + QStringLiteral("^") + QStringLiteral("%1").arg(p, 2, 10, QLatin1Char('0')));
    if (!q.Next()) break;
    PsyPage page;
    page.gb2 = int(Val(q.Value(0).toString()));
    page.gb3 = int(Val(q.Value(1).toString()));
    for (int i = 1; i <= 30; ++i) {
      // code1 is at index 2, after gb2 and gb3, hence the 1 + i.
      const QString code = Trim(q.Value(1 + i).toString());
      if (code.isEmpty()) break;
      page.codes << code;
    }
    pages.push_back(page);
  }
  return pages;
}

void PsyOut_Amounts(Spread& g, int row, int16_t jong, int kind, bool prescription, PsyContext& ctx, int extra) {
  const QString& d = ctx.rateDate;
  // Visits and drug days come from the row itself, so this runs after the last visit has been
  // added.
  const double v = Fix(PsyNum(g, row, 11)), t = Fix(PsyNum(g, row, 12));
  const Currency zx65 = PsyRate(Tbl_ZxPrice_At(65, d)), zx66 = PsyRate(Tbl_ZxPrice_At(66, d));
  const Currency zx45 = PsyRate(prescription ? Tbl_ZxPrice2_At(45, d) : Tbl_ZxPrice_At(45, d));
  const Currency zx47 = PsyRate(Tbl_ZxPrice_At(47, d));
  const double zx49 = double(Tbl_ZxPrice_At(49, d));
  // Each extra visit is charged without the zx65 price. On the first row, 4 visits with 10 drug
  // days and 1 extra give 3 × zx65 + 10 × zx66; the prescription row has no drug charge.
  const Currency x = prescription ? zx65 * int64_t(v)
                                  : zx65 * int64_t(v) + zx66 * int64_t(t) - zx65 * int64_t(extra);
  PsyPutMoney(g, row, 15, x);
  // Institution kinds 0 and 4 take a fixed amount per visit; the others take the zx49 percentage
  // of the total, cut to tens.
  const bool fixedShare = kind == 0 || kind == 4;
  Currency copay, disabled;
  if (jong == 1 || jong == 4) {
    // kind 4 is free of charge on both rows, as kind 1
  } else if (jong == 2) {
    copay = fixedShare ? Currency::FromWon(int64_t(Fix((zx45 * int64_t(v)).ToDouble()))) : PsyTens(x, zx49);
  } else if (jong == 6 || jong == 8) {
    if (fixedShare) {
      // The per-visit share is divided here: zx47 goes to the disabled column and the rest of zx45
      // to the patient. Under the percentage rule the whole share goes to the disabled column.
      copay = (zx45 - zx47) * int64_t(v);
      disabled = zx47 * int64_t(v);
    } else {
      disabled = PsyTens(x, zx49);
    }
  } else {
    // For any other kind the total in column 15 is already written, while columns 16 to 18 stay as
    // they were.
    return;
  }
  PsyPutMoney(g, row, 16, copay);
  PsyPutMoney(g, row, 17, disabled);
  PsyPutMoney(g, row, 18, x - copay - disabled);
}

void PsyClaim_Outpatient_Rows(Spread& g, const PsyStatement& s, PsyContext& ctx) {
  // Both rows are made even if one gets no visit. The sheets and QR records tell them apart by row
  // number, odd for the first and even for the prescription row, so the grid must have an even
  // number of rows on entry.
  const int r1 = g.MaxRows() + 1, r2 = r1 + 1;
  g.SetMaxRows(r2);
  PsyCommon_Fill(g, r1, s);
  for (int c = 1; c <= 9; ++c) g.SetText(r2, c, g.GetText(r1, c));
  int extra = 0;
  std::vector<double> drug = PsyNumbers31(s.tuyak);
  // Padding with zeros lets any day from 1 to 31 be looked up, however short the list is.
  drug.resize(32, 0);
  const int rule = int(Val(Setting_DrugSeparation().left(2)));
  const int kind = int(Setting_InstitutionKindNo());
  for (const QString& item : s.naewon.split(QLatin1Char(','))) {
    const QString day = Trim(item);
    if (day.isEmpty()) continue;
    const int d = int(Val(day));
    // visit days are two digits in the page keys; a one-digit day still finds its pages
    const QString date = ctx.yyyymm + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0'));
    const double drugDays = d >= 1 && d <= 31 ? drug[size_t(d - 1)] : 0;
    QString e;
    bool none = false, rx = false, drugDay = false;
    if (rule == 2) {
      // Under rule 2 a visit always lands on the first row, because none and rx stay false; the
      // pages are read only to see whether a drug was ordered. Rule 0 reads no pages at all.
      e = QStringLiteral("01");
      for (const PsyPage& page : PsyPages_Read(ctx, date, s.code)) {
        for (const QString& code : page.codes) {
          const PsyMediClass m = PsyMedi_Find(ctx, code);
          if (m.found && m.br1 >= 12 && m.br1 <= 21) {
            drugDay = true;
            break;
          }
        }
      }
    } else if (rule != 0) {
      const std::vector<PsyPage> pages = PsyPages_Read(ctx, date, s.code);
      for (size_t p = 0; p < pages.size(); ++p) {
        if (p == 0) {
          e = Gb3_DayCode(pages[p].gb3);
          // Only the first page decides `none`. A day without pages leaves it false, so that visit
          // counts on the first row.
          none = e.isEmpty();
          // An extra visit has a day code, so `none` is false and the visit goes to the first row.
          // That is why only that row is priced with `extra`.
          if (pages[p].gb2 == 17 && !e.isEmpty()) ++extra;
        }
        for (const QString& code : pages[p].codes) {
          const PsyMediClass m = PsyMedi_Find(ctx, code);
          if (!m.found || m.br1 < 12 || m.br1 > 21) continue;
          // An order with a day code replaces e, the last one winning; an order without one marks
          // a prescription. `none` is not changed by either.
          const QString c = Br2_DayCode(m.br2);
          if (c.isEmpty()) rx = true;
          else e = c;
          if (m.br4 == 3) drugDay = true;
        }
      }
    }
    if (none && rx) {
      if (PsyCell(g, r2, 10).isEmpty()) PsyPut(g, r2, 10, date);
      PsyAdd(g, r2, 11, 1);
      PsyAdd(g, r2, 14, 1);
      if (ctx.ps) {
        Query q(*ctx.ps, QStringLiteral("select pshead.ymd as ymd, pshead.seq as seq, psslip.mday as mday"
                                        " from psslip join pshead on pshead.ymd = psslip.ymd"
                                        " and pshead.seq = psslip.seq and pshead.chtno = psslip.chtno"
                                        " where pshead.ymd = ? and pshead.chtno = ? order by pshead.seq, psslip.rowno"));
        q.BindAll({date, s.code});
        // A day may have several prescriptions with several lines. The longest mday counts for the
        // day, and the number kept is that of the highest seq, since the rows come sorted by it.
        double most = 0;
        QString last;
        while (q.Next()) {
          most = std::max(most, Val(q.Value(2).toString()));
          last = Trim(q.Value(0).toString()) + QLatin1Char('-') +
                 Trim(q.Value(1).toString()).rightJustified(5, QLatin1Char('0'));
        }
        PsyAdd(g, r2, 12, most);
        // Each number is added with a comma after it, as in "20240305-00042,". The sheets and QR
        // records count commas to get the number of prescriptions and take the last five digits
        // for their check sum, so the trailing comma and the zero padding must stay.
        if (!last.isEmpty()) PsyPut(g, r2, 13, g.GetText(r2, 13) + last + QLatin1Char(','));
      }
    } else {
      if (PsyCell(g, r1, 10).isEmpty()) PsyPut(g, r1, 10, date);
      PsyAdd(g, r1, 11, 1);
      if (drugDay) PsyAdd(g, r1, 12, drugDays);
      // The first day code that is not empty is kept; later visits do not overwrite it.
      if (PsyCell(g, r1, 13).isEmpty()) PsyPut(g, r1, 13, e);
      // A visit counts as many treatment days as its drug days, or one if it has none: visits with
      // 7 and 0 drug days add up to 8.
      PsyAdd(g, r1, 14, drugDays > 0 ? drugDays : 1);
    }
  }
  PsyOut_Amounts(g, r1, s.jong, kind, false, ctx, extra);
  PsyOut_Amounts(g, r2, s.jong, kind, true, ctx, 0);
  PsyTint(g, r1, kPsyTintFirst);
  PsyTint(g, r2, kPsyTintSecond);
}

QString PsyField(const Query& q, const char* name) { return Trim(q.Value(QLatin1String(name)).toString()); }

}  // namespace

void PsyClaim_Layout(Spread& g, bool inpatient) {
  g.SetMaxCols(PsyClaim_Cols);
  // The fixed titles fill columns 1 to 10 and the kind's own titles the rest, so each of those
  // lists needs PsyClaim_Cols - 10 entries.
  for (int c = 1; c <= 10; ++c) g.SetText(0, c, QString::fromUtf8(kPsyHeadFixed[c - 1]));
  for (int c = 11; c <= PsyClaim_Cols; ++c)
    g.SetText(0, c, QString::fromUtf8(inpatient ? kPsyHeadIn[c - 11] : kPsyHeadOut[c - 11]));
  g.SetColWidth(2, 12);
  g.SetColWidth(7, 14);
  g.SetColWidth(9, 20);
  g.SetColWidth(13, 22);
  Grid_WidenToTitles(g, 1, PsyClaim_Cols);
}

int PsyClaim_LeaveDays(const QString& first, int days, const QString& chartNo, QString* unreadable) {
  const QDate from = PsyDate(first);
  if (!from.isValid() || days <= 0) return 0;
  // A stay can reach into other months, and each month has its own chart file. Opened files are
  // kept here, so each is opened once per call.
  QHash<QString, std::shared_ptr<Database>> months;
  int n = 0;
  for (int i = 0; i < days; ++i) {
    const QDate day = from.addDays(i);
    const QString yymm = day.toString(QStringLiteral("yyMM"));
    const QString path = Setting_ChartDb() + yymm + QStringLiteral(".mdb");
    if (!months.contains(yymm)) {
      std::shared_ptr<Database> db;
      // A month without a file is stored as null and its days count as no leave. A file that
      // exists but cannot be opened is an error instead, because its leave days would be unknown.
      if (PsyFile_Exists(path)) {
        db = Database::Open(path, Database::ReadOnly);
        if (!db) {
          if (unreadable) *unreadable = path;
          return -1;
        }
      }
      months.insert(yymm, db);
    }
    const std::shared_ptr<Database>& db = months.value(yymm);
    if (!db) continue;
    Query q(*db, QStringLiteral("select gb3 from slip where \"Key\" = ?"));
    q.Bind(1, PsyYmd(day) + Trim(chartNo) + QStringLiteral("^01"));
    const bool found = q.Ok() && q.Next();
    // A missing page and a failed read both return no row; only the error state separates "no
    // leave that day" from "unknown".
    if (!q.Ok() || q.Error().Failed()) {
      if (unreadable) *unreadable = path;
      return -1;
    }
    if (found && int(Val(q.Value(0).toString())) == 22) ++n;
  }
  return n;
}

void PsyClaim_Row_Amounts(Spread& g, int row, int16_t jong, const QString& rateDate) {
  const double days = Fix(PsyNum(g, row, 12)), care = Fix(PsyNum(g, row, 13));
  // Care days beyond the row's days are charged at price 66 and added into column 14: 10 days with
  // 14 care days add 4 times the price. The cell is changed in place, so a second call on the same
  // row would add the charge again.
  if (days < care)
    PsyPutMoney(g, row, 14, PsyMoney(g, row, 14) + PsyRate(Tbl_ZxPrice_At(66, rateDate)) * int64_t(care - days));
  const Currency x = PsyMoney(g, row, 14);
  const double p = double(Tbl_ZxPrice_At(49, rateDate));
  Currency copay, disabled;
  if (jong == 1 || jong == 4) {
  } else if (jong == 2) {
    // With a total of 123,450 and 10 percent the share is 12,340, which leaves 111,110 to claim.
    copay = PsyTens(x, p);
  } else if (jong == 6 || jong == 8) {
    disabled = PsyTens(x, p);
  } else {
    return;
  }
  PsyPutMoney(g, row, 15, copay);
  PsyPutMoney(g, row, 16, disabled);
  PsyPutMoney(g, row, 18, x - copay - disabled);
}

void PsyAidClaim_Read(FrmTbl5& w) {
  Spread& g = *w.Sptbl[4];
  const bool inpatient = w.IpWon_ChkBox->isChecked();
  const QString year = w.YearText(), month = w.MonthText();
  const QString yymm = year.right(2) + month;
  PsyContext ctx;
  ctx.yyyymm = year + month;
  // The first two characters of the combo entry serve as the day of the rate date.
  ctx.rateDate = ctx.yyyymm + w.ComboD[0]->currentText().left(2);
  PsyClaim_Layout(g, inpatient);

  // the masters are read where they are: the claim folder's working copies stay the claim program's
  const QString askPath = Setting_ClaimDb() + yymm + QStringLiteral(".mdb");
  const QString chartPath = Setting_ChartDb() + yymm + QStringLiteral(".mdb");
  const QString psPath = Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb");
  const QString mediPath = Setting_FeeDb() + QStringLiteral(".mdb");
  QStringList missing;
  // The prescription file is not among these; without it the run goes on and prescription visits
  // get no numbers or drug days.
  for (const QString& p : {askPath, chartPath, mediPath})
    if (!PsyFile_Exists(p)) missing << p;
  if (!missing.isEmpty()) {
    Msg_Box(QStringLiteral("%1년 %2월 정신과 보호 청구를 읽을 파일이 없습니다.\r\n").arg(year, month) + missing.join("\r\n"),
            vbExclamation, QStringLiteral("검색결과확인"));
    return;
  }
  DbError err;
  auto ask = Database::Open(askPath, Database::ReadOnly, &err);
  // Each database is opened only if the one before it succeeded, so err still describes the first
  // failure when the message is built.
  if (ask) ctx.chart = Database::Open(chartPath, Database::ReadOnly, &err);
  if (ctx.chart) ctx.medi = Database::Open(mediPath, Database::ReadOnly, &err);
  if (!ask || !ctx.chart || !ctx.medi) {
    Msg_Box(QStringLiteral("정신과 보호 청구 자료를 읽지 못했습니다.\r\n") + err.text, vbExclamation,
            QStringLiteral("검색결과확인"));
    return;
  }
  if (PsyFile_Exists(psPath)) ctx.ps = Database::Open(psPath, Database::ReadOnly);

  QString sql = QStringLiteral("select * from ask_head");
  // johap_bun 30 and 31 select the inpatient statements, 32 and 33 the outpatient ones.
  sql += inpatient ? QStringLiteral(" where (johap_bun >= 30 and johap_bun <= 31)")
                   : QStringLiteral(" where (johap_bun >= 32 and johap_bun <= 33)");
  if (w.ChkFG40->isChecked())
    sql += QStringLiteral(" and (upper(substr(tt1, 1, 1)) = 'F' or upper(substr(tt1, 1, 3)) = 'G40'"
                          " or upper(substr(tt1, 1, 3)) = 'G41')");
  QVariantList args;
  // A negative code means no filter. Each condition appends its value together with its
  // placeholder, because BindAll relies on the two being in the same order.
  if (w.DeptCode() >= 0) {
    sql += QStringLiteral(" and tn2 = ?");
    args << w.DeptCode();
  }
  if (w.RoomCode() >= 0) {
    sql += QStringLiteral(" and tn3 = ?");
    args << w.RoomCode();
  }
  // The statement sheets start a new page whenever the insurer in column 1 changes, so an
  // insurer's statements have to be adjacent.
  sql += QStringLiteral(" order by johap, jong, code");
  std::vector<PsyStatement> list;
  {
    Query q(*ask, sql);
    q.BindAll(args);
    while (q.Next()) {
      PsyStatement s;
      s.johap = PsyField(q, "johap");
      s.bohoSung = PsyField(q, "boho_sung");
      s.jong = int16_t(Val(q.Value(QStringLiteral("jong")).toString()));
      s.pnm = PsyField(q, "pnm");
      s.nm = PsyField(q, "nm");
      s.jumin = PsyField(q, "jumin");
      s.tt1 = PsyField(q, "tt1");
      s.code = PsyField(q, "code");
      s.ymd = PsyField(q, "ymd");
      s.naewon = PsyField(q, "naewon");
      s.tuyak = PsyField(q, "tuyak");
      list.push_back(s);
    }
    // A read that broke off would leave a partial list. Since no row has been built yet, returning
    // here keeps partial results out of the grid.
    if (!q.Ok() || q.Error().Failed()) {
      Msg_Box(QStringLiteral("정신과 보호 청구 자료를 읽지 못했습니다.\r\n") + askPath + QStringLiteral("\r\n") +
                  q.Error().text,
              vbExclamation, QStringLiteral("검색결과확인"));
      return;
    }
  }
  // With a maximum of 0 the bar would turn into a busy indicator, so it is left alone for an empty
  // list.
  if (!list.empty()) {
    w.Prgtbl->setMaximum(int(list.size()));
    w.Prgtbl->setValue(0);
  }
  int done = 0;
  for (const PsyStatement& s : list) {
    if (inpatient) PsyClaim_Inpatient_Rows(g, s, ctx);
    else PsyClaim_Outpatient_Rows(g, s, ctx);
    w.Prgtbl->setValue(++done);
    // Lets the bar repaint between statements. Other pending events are handled too; the loop
    // depends only on the list already in memory, not on an open query.
    QCoreApplication::processEvents();
  }
  w.Prgtbl->setValue(0);
  // Only inpatient statements are refused this way. The other statements stay in the grid, so the
  // message lists what is absent from the totals.
  if (!ctx.refused.isEmpty())
    Msg_Box(QStringLiteral("외박일수를 읽을 챠트 파일을 열 수 없어 다음 명세서를 제외했습니다.\r\n") +
                ctx.refused.join(QStringLiteral("\r\n")),
            vbExclamation, QStringLiteral("검색결과확인"));
}

}  // namespace qel
