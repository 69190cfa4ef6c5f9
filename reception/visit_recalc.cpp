/*
 * Works out what checked visits should have cost the patient and what is to be refunded.
 * Visit_Recalc checks the form, builds one RecalcContext for the run and one RecalcVisit for each
 * checked row, and passes both to Recalc_Shares. The shares go back into the grid and are summed,
 * rounded by Desk_Round and set against the amount received. Prices and percentages come from Zx
 * by item number, visit date and sometimes a set number, so an old visit is priced by the rules of
 * its own day.
 */
#include "reception/visit_recalc.h"

#include "core/currency.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/misu_banner.h"
#include "reception/person_checks.h"
#include "reception/visit_register.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// A rate product in whole won, halves to even.
int32_t Won(double v) { return CLng(v); }
// Drops the remainder toward zero: 1,234 cut to 100 gives 1,200.
int32_t Cut(int32_t v, int32_t unit) { return v - v % unit; }

bool HospitalType(int instKind) { return instKind == 3 || instKind == 6; }


int PriceSet(const RecalcVisit& v, int instKind) {
  // a visit without its list row is priced in set 1, at every kind of institution
  if (!v.listFound) return 1;
  int g = 1;
  switch (v.gb2) {
    case 1: case 2: case 3: case 11: case 20: case 23: g = 1; break;
    case 4: case 5: case 6: case 7: case 8: case 9: case 10: case 12: case 13: case 14: case 15: case 21: g = 2; break;
    case 24: g = v.ymd.compare(QStringLiteral("20020101")) < 0 ? 3 : 4; break;
    default: g = 3; break;
  }
  // Must follow the switch, since it overrides whatever set was chosen there. For gb2 24 the set
  // is 3 on 20011231 and 4 on 20020101, but 2 on the later date at institution kinds 3 and 6.
  if (v.ymd.compare(QStringLiteral("20020101")) >= 0 && HospitalType(instKind)) g = 2;
  return g;
}

}  // namespace

double Recalc_ConsultFee(const RecalcVisit& v, const RecalcContext& c) {
  const int g = PriceSet(v, c.instKind);
  auto z = [&](int item) { return Zx(item, v.ymd, g); };
  double fee = 0;
  // Some kinds add two items, such as 7, which is item 53 plus item 51. A kind not listed leaves
  // the fee at 0.
  switch (v.tn1) {
    case 1: fee = z(51); break;
    case 2: case 3: fee = z(52); break;
    case 4: fee = z(53); break;
    case 5: case 6: fee = z(54); break;
    case 7: fee = z(53) + z(51); break;
    case 8: fee = z(54) + z(51); break;
    case 9: fee = z(53) + z(53); break;
    case 10: fee = z(54) + z(53); break;
    case 11: case 13: fee = z(54) + z(52); break;
    case 12: case 14: fee = z(54) + z(54); break;
    default: break;
  }
  if (DateReached(Setting_RelativeValueFrom(), v.ymd)) fee = Round_Won10(float(fee * Zx(30, v.ymd))).WholeWon();
  return fee;
}

// From 20070701 the amount depends on the institution and on the prescription; before that, one
// amount holds for both.
int32_t MedAid1_Share(const QString& ymd, bool rx, int instKind) {
  if (ymd.compare(QStringLiteral("20070701")) >= 0) return Won(Zx(Primary(instKind) ? 122 : 123, ymd, rx ? 2 : 1));
  return Won(Zx(44, ymd));
}

// In classes 1 to 5 the insurer's part is the remainder, so insurer, share and fund add up to the
// total in whole won. It has to be computed again after any change to the share. Support lies
// outside that sum: it repeats a share that is not to be collected. Any other class leaves all
// four at 0.
RecalcShares Recalc_Shares(const RecalcVisit& v, const RecalcContext& c) {
  RecalcShares r;
  const QString& d = v.ymd;
  const double T = v.total;
  const int rxSet = v.rx ? 2 : 1;
  // The age limit for the older rules only; the branch after the flat end date tests 65 directly.
  const double a0 = d.compare(QStringLiteral("20000701")) >= 0 ? 65 : 70;
  const bool special = RareAid_Applies(d, int16_t(v.gb3), int16_t(c.programme));
  // Requires a rate above 0 on the visit date, so dates without one fall back to the ordinary
  // rules.
  const bool severe = (v.gb3 == 25 || v.gb3 == 26) && Zx(46, d, 2) > 0;
  const bool severe25 = v.gb3 == 25 && Zx(46, d, 2) > 0;

  switch (c.cls) {
    case 1:
      if (DateReached(Setting_FlatEndDate(), d)) {
        // Reduces the percentage share of children under 6. If item 126 were 70, the factor would
        // be 0.7, and 10,000 won at 30 percent would give 2,100 instead of 3,000. The severe rate
        // is not reduced.
        const double f = c.age < 6 ? Vb_Round(Zx(126, d) / 100, 4) : 1;
        auto byRate = [&]() {
          if (special) return Won(T * Zx(46, d) / 100 * f);
          if (severe) return Won(T * Zx(46, d, 2) / 100);
          return Won(T * Zx(43, d) / 100 * f);
        };
        if (HospitalType(c.instKind)) {
          r.share = Cut(byRate(), 10);
        } else {
          // Up to the item 41 limit, patients of 65 and over pay a fixed amount, unless the severe
          // rate applies. Above it they pay by percentage like the others.
          if (c.age >= 65 && T <= Zx(41, d))
            r.share = severe ? Won(T * Zx(46, d, 2) / 100) : Won(Zx(50, d));
          else
            r.share = byRate();
          r.share = Cut(r.share, 100);
        }
        r.insurer = Won(T) - r.share;
        // Either programme brings the visit's payable amount to 0: programme 2 keeps the share and
        // offsets it with equal support, programme 3 moves the whole total to the insurer.
        if (d.compare(QStringLiteral("20080401")) >= 0) {
          if (c.programme == 2) r.support = r.share;
          if (c.programme == 3) {
            r.share = 0;
            r.insurer = Won(T);
          }
        }
      } else {
        if (special) {
          r.share = Won(T * Zx(46, d) / 100);
        } else if (c.instKind == 3) {
          if (DateReached(Setting_GradedFeeFrom(), d)) {
            r.share = Won(T * Zx(43, d) / 100);
          } else {
            // The consultation fee is paid in full and the percentage applies to the rest: a total
            // of 20,000 with a fee of 8,000 at 50 percent gives 8,000 + 6,000 = 14,000.
            const double fee = Recalc_ConsultFee(v, c);
            r.share = Won(fee + (T - fee) * Zx(43, d) / 100);
          }
        } else if (c.instKind == 6) {
          if (!DateReached(Setting_RelativeValueFrom(), d))
            r.share = Won(T * Zx(43, d) / 100);
          else
            r.share = Won(T <= Zx(31, d) ? Zx(32, d, rxSet) : Zx(42, d, rxSet));
        } else {
          if (T > Zx(41, d))
            r.share = Won(T * Zx(43, d) / 100);
          else
            r.share = Won(c.age >= a0 ? Zx(50, d, rxSet) : Zx(42, d, rxSet));
        }
        r.insurer = Won(T) - r.share;
        // Replaces the share found by any branch above, so the insurer's part is taken again.
        if (severe25) {
          r.share = Won(T * Zx(46, d, 2) / 100);
          r.insurer = Won(T) - r.share;
        }
      }
      break;
    case 2:
      r.share = MedAid1_Share(d, v.rx, c.instKind);
      r.insurer = Won(T) - r.share;
      break;
    case 3: {
      const bool fixed = Primary(c.instKind) || v.gb3 == 5 || v.gb3 == 20 || v.gb3 == 21 || v.gb3 == 25 || v.gb3 == 26;
      r.share = fixed ? Won(Zx(45, d, rxSet)) : Won(T * Zx(49, d) / 100);
      if (v.gb3 == 7 && r.share > T) r.share = Won(T);
      if (v.gb3 == 2 && T == 0 && d.compare(QStringLiteral("20041201")) < 0) r.share = 0;
      r.share = Cut(r.share, 10);
      r.insurer = Won(T) - r.share;
      break;
    }
    case 4:
    case 5:
      // Class 4, and class 5 at a Primary institution, split a fixed amount between fund and
      // patient. Class 5 elsewhere charges the percentage to the fund and nothing to the patient.
      if (c.cls == 4 || Primary(c.instKind)) {
        r.fund = Won(Zx(47, d));
        r.share = Won(Zx(45, d, rxSet)) - r.fund;
      } else {
        r.fund = Won(T * Zx(49, d) / 100);
        r.share = 0;
      }
      if (v.gb3 == 7 && r.share > T) r.share = Won(T);
      // Cutting comes before the insurer line so that the dropped won go to the insurer: a share
      // of 1,505 becomes 1,500 and the 5 won stay in the sum.
      r.share = Cut(r.share, 10);
      r.insurer = Won(T) - r.share - r.fund;
      break;
    default:
      break;
  }
  return r;
}

// For 1,250, mode 1 gives 1,200, mode 2 gives 1,300 and mode 3 gives 1,200, as 12.5 goes to the
// even 12; 1,350 in mode 3 gives 1,400. A negative amount moves toward zero in both the down and
// up modes. Unlisted modes, 0 and 10 among them, round to 10 half to even.
int64_t Desk_Round(int mode, int64_t amount) {
  auto down = [&](int64_t m) { return amount - amount % m; };
  auto up = [&](int64_t m) { return amount % m != 0 ? down(m) + (amount > 0 ? m : 0) : amount; };
  auto even = [&](int64_t m) { return int64_t(Round_HalfEven(double(amount) / double(m))) * m; };
  switch (mode) {
    case 1: return down(100);
    case 2: return up(100);
    case 3: return even(100);
    case 4: return down(10);
    case 5: return up(10);
    case 6: return even(10);
    case 7: return down(500);
    case 8: return up(500);
    case 9: return even(500);
    case 11: return down(50);
    case 12: return up(50);
    case 13: return even(50);
    default: return even(10);
  }
}

int32_t PsSlip_Count(const QString& chartNo, const QString& ymd) {
  const QString prefix = Setting_PrescriptionDb();
  if (prefix.isEmpty() || ymd.size() != 8) return 0;
  // Characters 3 to 6 of the date pick the month's file: 20240315 opens the prefix followed by
  // "2403.mdb".
  auto db = Database::Open(prefix + ymd.mid(2, 4) + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db || !db->TableExists(QStringLiteral("psslip"))) return 0;
  return db->Scalar(QStringLiteral("SELECT count(*) FROM psslip WHERE chtno = ? AND ymd = ?"), {Trim(chartNo), ymd}).toInt();
}

// The checks that can end the run come before any visit row is written. The confirmation is
// remembered because it also relaxes the class check and is passed to Recalc_Row.
void Visit_Recalc(PersonForm& form, RefundTab& tab) {
  if (!SupportProg_Check(form)) return;
  const QString chartNo = Trim(form.PersonMask(0));
  if (chartNo.isEmpty() || Trim(form.PersonText(0)).isEmpty()) return;

  RecalcContext c;
  c.programme = form.PersonCombo(5);
  bool confirmed = false;
  if (c.programme == 2 || c.programme == 3) {
    const QString q =
        c.programme == 2
            ? QStringLiteral("체크하신 환불 대상일을 모두 희귀난치 진료분으로 변경하시겠습니까 ?[][]* 자격 확인후 등록신청일 이후 "
                             "진료분인지 확인하시기 바랍니다.[]* 환불 적용시 차트 기록이 변경되므로 주의하시기 바랍니다.[][](해당 "
                             "일자별 차트에 입력된 상병에 따라 본인부담금(수납금액)이 다르므로 원장님의 확인후 적용하시기 바랍니다.)")
            : QStringLiteral("체크하신 환불 대상일을 모두 차상위 진료분으로 변경하시겠습니까 ?[][]* 환불 적용시 차트 기록이 "
                             "변경되므로 주의하시기 바랍니다.");
    // The second button is the default, so pressing Enter at once declines; any answer but yes
    // ends the run.
    if (Msg_Box(Msg_Lines(q), vbYesNo + vbDefaultButton2 + vbExclamation, QStringLiteral("주의")) != vbYes) return;
    confirmed = true;
  }
  c.cls = form.PersonCombo(0);
  if (c.cls < 1 || c.cls > 5) {
    if (!confirmed) {
      Msg_Box(QStringLiteral("보험구분을 확인 하세요."));
      return;
    }
    // After a confirmed programme the run goes on without a valid class; class 0 gives zero shares
    // in Recalc_Shares.
    c.cls = 0;
  }
  // A typed insurance row without its date would be emptied by the sort: it stays and its date is asked for.
  if (!InsuranceDates_Check(form)) return;
  Spread& ins = form.PersonSpread(0);
  Insurance_Sort(ins);
  // Tests row kInsRows as it stands after the sort: it needs a ten-character date and either a
  // code or a card number.
  if (Trim(ins.GetText(kInsRows, kInsDate)).size() != 10 ||
      (Trim(ins.GetText(kInsRows, kInsCode)).isEmpty() && Trim(ins.GetText(kInsRows, kInsCard)).isEmpty())) {
    Msg_Box(QStringLiteral("조합관련부분을 확인 하세요."));
    return;
  }
  c.age = Val(form.StatusPanel(3));
  c.instKind = int(Setting_InstitutionKindNo());

  Spread& grid = form.PersonSpread(4);
  int64_t received = 0, nonCovered = 0, payable = 0;
  int rows = 0;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    // The first row without a date ends the list; rows below it are not looked at.
    if (Trim(grid.GetText(r, kPayDate)).isEmpty()) break;
    if (!Recalc_Row(grid, r, confirmed)) continue;
    ++rows;
    RecalcVisit v;
    // Without dashes the date fits the text comparisons of the share rules and, followed by the
    // chart number, forms the key of the visit's list row.
    v.ymd = Str_ReplaceAll(Trim(grid.GetText(r, kPayDate)), QStringLiteral("-"), QString());
    v.total = Cell_Num(grid, r, kPayTotPrice);
    v.tn1 = int(Cell_Num(grid, r, 16));
    {
      // a list that cannot be read counts as a missing row
      auto db = Database::Open(VisitList_Path(Left(v.ymd, 4)), Database::ReadOnly);
      v.listFound = false;
      if (db) {
        Query q(*db, QStringLiteral("SELECT gb2, gb3 FROM list WHERE key = ?"));
        q.Bind(1, v.ymd + chartNo);
        if (q.Ok() && q.Next()) {
          v.listFound = true;
          v.gb2 = q.Value(0).toInt();
          v.gb3 = q.Value(1).toInt();
        }
      }
    }
    v.rx = PsSlip_Count(chartNo, v.ymd) > 0;
    const RecalcShares s = Recalc_Shares(v, c);
    grid.SetText(r, 18, QString::number(s.insurer));
    grid.SetText(r, 19, QString::number(s.share));
    grid.SetText(r, 20, QString::number(s.fund));
    grid.SetText(r, 23, QString::number(s.support));
    payable += s.share - s.support;
    received += int64_t(Cell_Num(grid, r, kPaySPrice));
    nonCovered += int64_t(Cell_Num(grid, r, 11));
  }

  Currency& misuRef = form.Misu_Total();
  // This is a reference, so a negative balance is reset to 0 in the form itself, even when no row
  // turns out to be checked.
  if (misuRef < Currency()) misuRef = Currency();
  const int64_t misu = misuRef.WholeWon();
  if (rows == 0) {
    for (QString& p : tab.HanPanel) p.clear();
    return;
  }
  // Uncovered charges are added before rounding, the outstanding balance after it. With 4,530 +
  // 2,000 in mode 1 the amount is 6,500; a balance of 1,000 makes 7,500 payable, and 10,000
  // received leaves a refund of 2,500.
  payable = Desk_Round(int(Val(Left(Setting_OutpatientRounding(), 2))), payable + nonCovered);
  tab.HanPanel[0] = QString::number(received);
  tab.HanPanel[1] = QString::number(payable + misu);
  const int64_t refund = received - (payable + misu);
  form.SetPersonMask(5, QString::number(refund));
  const int32_t today = form.Today_Row();
  if (today > 0) {
    // Adding the balance back gives received less the rounded amount, 3,500 in that example, while
    // the balance of 1,000 goes into its own column.
    grid.SetText(today, kPayHPrice, QString::number(refund + misu));
    grid.SetText(today, kPayIPrice, QString::number(misu));
  }
  form.SetFocusTo(QStringLiteral("PersonMask_5"));
}

}  // namespace qel
