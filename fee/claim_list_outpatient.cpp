/*
 * Turns the visits of a claim month into rows of a claim list and then works out the list's
 * settled amounts. AskList_Search3 drives it: it queries the visits, hands them one by one to a
 * ClaimGrouper, sorts, runs a second grouping for public-duty visits, and settles, numbers and
 * sums up the list. A grouper compares a visit only with the current row, so visits must arrive
 * sorted. The grid is the shared state: labels written into cells are read back by later steps.
 * Row numbers held by a grouper are good only until the next sort.
 */
#include "fee/claim_list_outpatient.h"

#include <QHash>
#include <algorithm>
#include <memory>

#include "core/app_build.h"
#include "core/jumin.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list.h"
#include "fee/claim_list_parts.h"
#include "fee/claim_split.h"
#include "fee/claim_summary.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {
namespace {

bool Contains(const std::vector<int16_t>& v, int16_t x) { return std::find(v.begin(), v.end(), x) != v.end(); }

// The type cell is read back as state: Add, AskList_PublicMatch and AskList_Settle decide by this
// text, so a changed label has to be changed in all of them.
QString Type_Of(const Spread& list, int row) { return Trim(list.GetText(row, AskCol::CoPayType)); }

}  // namespace

// Works on yyyymmdd text, where text order is date order. An empty date sorts first and gives 70.
int ClaimElderly_Age(const QString& ymd) { return ymd >= QLatin1String("20000701") ? 65 : 70; }

// The fallback of 30 lies between the limits the grouper tests, under 6 and from 65 or 70, so a
// visit of unknown age counts neither as a small child nor as elderly.
double ClaimVisit_Age(const ClaimVisit& v, int16_t mode) {
  QString date = Trim(v.ymd);
  // A page without a readable date has no age (and no message per visit).
  if (!Ymd_ToDate(date).isValid()) return 30.0;
  int32_t days = 0;
  const QString text = Age_Text(date, Trim(v.jumin), mode, days);
  return text == QStringLiteral("계산불능") ? 30.0 : Val(text);
}

// New rows go after those already in the list. Until the first one is made, LastRow is one less
// than FirstRow, so a loop from first to last does nothing.
ClaimGrouper::ClaimGrouper(Spread& list, ClaimGroupRules rules, DisLookup lookup)
    : list_(list), rules_(std::move(rules)), lookup_(std::move(lookup)) {
  firstRow_ = list_.MaxRows() + 1;
  row_ = list_.MaxRows();
}

// jumins_ has one entry per new row in the order of making, so the answer is right only while the
// list has not been sorted or had rows removed since the walk.
QString ClaimGrouper::RowJumin(int row) const {
  const int i = row - firstRow_;
  return (i >= 0 && i < int(jumins_.size())) ? jumins_[size_t(i)] : QString();
}

// mutualAidRate wins over mutualAid. With a price of 1000 for item 39 and a bu of 1500, the first
// rule gives -500 and the second 500.
double ClaimGrouper::CoPay(const ClaimVisit& v) const {
  if (rules_.mutualAidRate) return Zx_Price(39, Trim(v.ymd), 0) - v.bu;
  if (rules_.mutualAid && !rules_.publicDuty) return v.bu - Zx_Price(39, Trim(v.ymd), 0);
  return v.bu;
}

// Writes type and sort key together, because the key ends in the type and the two must agree. Rows
// with the same digit, jumin and counter differ only in that ending, so 21.율 comes ahead of 22.액.
void ClaimGrouper::SetKey(int row, const QString& digit, const QString& jumin, const QString& type) {
  list_.SetText(row, AskCol::CoPayType, type);
  list_.SetText(row, AskCol::SortKey, digit + jumin + QString::number(counter_) + type);
}

// Decides whether the visit joins the current row or opens a new one, and relabels the row before
// when a split shows it to be the first half. A visit with taken false skips that part and moves
// on none of the compared values except prevAge_.
void ClaimGrouper::Add(const ClaimVisit& v, bool taken) {
  const QString ymd = Trim(v.ymd);
  const bool specialKind = Contains(rules_.specialKinds, v.gb3);
  // For example, gb3 20 with yulyek 1 stays mode 20 and is special, while with yulyek 2 it becomes
  // mode 19 and is not. With kindOnlySpecial set, both stay 20 and are special.
  const int16_t mode = (specialKind && v.yulyek == 2 && !rules_.kindOnlySpecial) ? int16_t(19) : v.gb3;
  const bool special = specialKind && (v.yulyek != 2 || rules_.kindOnlySpecial);
  const double age = ClaimVisit_Age(v, mode);
  bool ageFlag = false;
  if (!rules_.publicDuty && ymd >= QLatin1String("20070801")) {
    // Only crossing six matters: 5.11 followed by 6.0 sets the flag, 6.0 followed by 7.0 does not.
    // The visit before may belong to another patient, but the flag is looked at only after code
    // and johap have proved equal.
    if (!prevAge_.isEmpty() && ((age < 6) != (Val(prevAge_) < 6))) ageFlag = true;
    prevAge_ = QString::number(age);
  }
  splitLast_ = false;

  if (taken) {
    const QString code = Trim(v.code), johap = Trim(v.johap);
    // The first difference found below decides, so the order of the tests matters: ageFlag and
    // yulyek are compared only for visits that agree in code and johap.
    enum { Join, New, Split, Elder33, Elder23 } where = Join;
    if (rules_.publicDuty) {
      if (!started_ || johap != prevJohap_ || code != prevCode_) where = New;
    } else if (!started_ || v.gb1 != prevGb1_ || (rules_.byGb6 && v.gb6 != prevGb6_)) {
      where = New;
    } else if (special != rowSpecial_) {
      where = New;
    } else if (code != prevCode_) {
      where = New;
      counter_ = 0;
    } else if (johap != prevJohap_) {
      where = New;
      // The counter keeps the sort keys of one patient's statements apart: after the first johap
      // with 0, the next one gets 1.
      ++counter_;
    } else if (ageFlag || v.yulyek != prevYulyek_) {
      where = Split;
    } else if (v.yulyek == 2 && age >= ClaimElderly_Age(ymd)) {
      // A fixed-amount row changes once when the patient reaches the elderly age: after visits at
      // 64 in a 3.액 row, the first at 65 opens a 33.액 row. Later visits find 33.액, match neither
      // test and join it. A 22.액 row is followed by 23.액 in the same way.
      const QString type = Type_Of(list_, row_);
      if (type == QStringLiteral("3.액") && !rules_.kindOnlySpecial) where = Elder33;
      else if (type == QStringLiteral("22.액")) where = Elder23;
    }
    if (where == Join) {
      AddToRow(v);
    } else {
      // The compared values move only when a row is opened; a joining visit has already been found
      // equal in those its rules compare.
      started_ = true;
      prevGb1_ = v.gb1;
      prevCode_ = code;
      prevJohap_ = johap;
      prevYulyek_ = v.yulyek;
      prevGb6_ = v.gb6;
      NewRow(v, mode, age, special);
      const QString jumin = Trim(v.jumin);
      const bool elderly = age >= ClaimElderly_Age(ymd);
      if (where == Split) {
        // NewRow has just written the type of an unsplit row, so both halves get their type and
        // key again here. Row row_ - 1 exists because a split needs a row already started by this
        // walk.
        SetKey(row_, "2", jumin, elderly ? QStringLiteral("23.액") : QStringLiteral("22.액"));
        SetKey(row_ - 1, "2", jumin, QStringLiteral("21.율"));
        splitLast_ = true;
      } else if (where == Elder33) {
        SetKey(row_, "3", jumin, QStringLiteral("33.액"));
      } else if (where == Elder23) {
        SetKey(row_, "2", jumin, QStringLiteral("23.액"));
      }
    }
  }

  // Sterilization patients of claim months before 2004-12 are marked on both rows of their split.
  if (!rules_.publicDuty && mode == 2 && !rules_.yymm.isEmpty() && rules_.yymm < QLatin1String("0412") &&
      row_ >= 1) {
    // After a split in this same call the marking starts from the first half, row_ - 1. Otherwise
    // row_ is the later half and the row above it is marked as well. Rows of other types get no
    // mark.
    const int r = splitLast_ ? row_ - 1 : row_;
    const QString type = Type_Of(list_, r);
    if (type.startsWith(QLatin1String("21"))) {
      list_.SetText(r, AskCol::Sterile, "1");
      list_.SetText(r + 1, AskCol::Sterile, "1");
    } else if (type.startsWith(QLatin1String("22")) || type.startsWith(QLatin1String("23"))) {
      list_.SetText(r, AskCol::Sterile, "1");
      if (r > 1) list_.SetText(r - 1, AskCol::Sterile, "1");
    }
  }
}

// Opens a row with the cells that come from its first visit alone, clears the running sums and
// passes the visit to AddToRow, which counts it as the first. Later visits that join change only
// the sums, the count and the day lists.
void ClaimGrouper::NewRow(const ClaimVisit& v, int16_t mode, double age, bool special) {
  ++row_;
  if (list_.MaxRows() < row_) list_.SetMaxRows(row_);
  const QString ymd = Trim(v.ymd), jumin = Trim(v.jumin);
  // Added together with the row, so that the index row - firstRow_ in RowJumin stays right.
  jumins_.push_back(jumin);
  rowSpecial_ = special;
  list_.SetText(row_, AskCol::Category,
                Ask_CategoryText(v.johapBun, v.gb1, Contains(rules_.zeroModes, mode), rules_.publicDuty));
  list_.SetText(row_, AskCol::ChartNo, Trim(v.code));
  list_.SetText(row_, AskCol::Name, Trim(v.nm));
  if (rules_.publicDuty) {
    // A provisional label: AskList_PublicMatch replaces it where the patient has a suitable row of
    // category 21.
    list_.SetText(row_, AskCol::CoPayType, QStringLiteral("0.공"));
    list_.SetText(row_, AskCol::SortKey, "0" + jumin + QStringLiteral("1.율공"));
  } else if (v.yulyek == 1) {
    SetKey(row_, "1", jumin, QStringLiteral("1.율"));
  } else if (v.yulyek == 2) {
    SetKey(row_, "3", jumin,
           (age >= ClaimElderly_Age(ymd) && v.gb1 == 1 && !rules_.kindOnlySpecial) ? QStringLiteral("33.액")
                                                                                   : QStringLiteral("3.액"));
  } else {
    SetKey(row_, "0", jumin, QStringLiteral("0.율"));
  }
  list_.SetText(row_, AskCol::Johap, Trim(v.johap));
  list_.SetText(row_, AskCol::Dept, QString::number(v.gb4));
  list_.SetText(row_, AskCol::GaRate, QString::number(v.ga));
  if (Trim(v.tt1) == QLatin1String("9")) list_.SetText(row_, AskCol::Mark9, "9");
  if (!rules_.publicDuty && !Trim(v.dcode1).isEmpty()) {
    QString code = Trim(v.dcode1).toUpper();
    // One closing mark is cut before the lookup, so A09+ is sought as A09. When the lookup fails,
    // the cut code is still written but DisLimit stays empty, and AskList_Settle then makes no
    // average for the row.
    if (code.endsWith('+') || code.endsWith('*') || code.endsWith('-')) code.chop(1);
    QString limit;
    if (lookup_ && lookup_(code, limit)) list_.SetText(row_, AskCol::DisLimit, limit);
    list_.SetText(row_, AskCol::MainDis, code);
  }
  tot_ = bu_ = so1_ = so2_ = pga_ = cho_ = jang_ = dae_ = jiwon_ = 0;
  count_ = 0;
  days_.clear();
  tn1_.clear();
  AddToRow(v);
}

// Adds a visit to the running sums and writes them all to the row at once, so the row is complete
// after each visit and the walk needs no closing step.
void ClaimGrouper::AddToRow(const ClaimVisit& v) {
  const bool first = count_ == 0;
  tot_ += v.tot;
  bu_ += CoPay(v);
  so1_ += v.so1;
  so2_ += v.so2;
  pga_ += v.pga;
  cho_ += v.cho;
  jang_ += v.jang;
  dae_ += v.dae;
  ++count_;
  // Visits on 20080403 and 20080407 give 03,07. tn1_ grows alongside, so the same place in both
  // lists belongs to the same visit.
  days_ += (first ? QString() : QStringLiteral(",")) + Right(Trim(v.ymd), 2);
  tn1_ += (first ? QString() : QStringLiteral(",")) + QString::number(v.tn1);
  const std::pair<int, double> sums[] = {{AskCol::Total, tot_}, {AskCol::CoPay, bu_}, {AskCol::So1, so1_},
                                         {AskCol::So2, so2_},   {AskCol::Ga, pga_},    {AskCol::Claim, cho_},
                                         {AskCol::Jang, jang_}, {AskCol::Dae, dae_}};
  for (const auto& [col, value] : sums) list_.SetText(row_, col, Ask_NumText(value));
  list_.SetText(row_, AskCol::Count, QString::number(count_));
  // SupportZero has its cell written too, but with jiwon_ still 0; only SupportSum adds to it.
  if (rules_.support == ClaimGroupRules::SupportSum && Trim(v.ymd) >= QLatin1String("20080401")) jiwon_ += v.jiwon;
  if (rules_.support != ClaimGroupRules::SupportNone) list_.SetText(row_, AskCol::Support, Ask_NumText(jiwon_));
  list_.SetText(row_, AskCol::Days, days_);
  list_.SetText(row_, AskCol::Tn1, tn1_);
}

// Must run before the list is sorted again, because it uses the row numbers and jumins of pub as
// the walk left them.
void AskList_PublicMatch(Spread& list, const ClaimGrouper& pub, int from21, int to21, int counter) {
  for (int r = pub.FirstRow(); r <= pub.LastRow(); ++r) {
    const QString chart = list.GetText(r, AskCol::ChartNo);
    const QString jumin = pub.RowJumin(r);
    // from21 is 0 when the list has no row of category 21, and the loop then does not run.
    for (int s = from21; from21 > 0 && s <= to21; ++s) {
      if (!Trim(list.GetText(s, AskCol::Category)).startsWith(QLatin1String("21"))) continue;
      if (list.GetText(s, AskCol::ChartNo) != chart) continue;
      // Val reads the number in front of the point, so 21.율 gives 21. The patient's first row
      // decides, even if its number fits no case below; the public-duty row then keeps its 0.공.
      const int n = int(Val(Type_Of(list, s)));
      QString type, key;
      if (n == 1) {
        type = QStringLiteral("11.공");
        key = "1" + jumin + QString::number(counter) + QStringLiteral("1.율공");
      } else if (n == 21 || n == 22) {
        type = QStringLiteral("24.공");
        key = "2" + jumin + QString::number(counter) + QStringLiteral("22.율공");
      } else if (n == 3) {
        type = QStringLiteral("31.공");
        key = "3" + jumin + QString::number(counter) + QStringLiteral("3.율공");
      }
      if (!type.isEmpty()) {
        list.SetText(r, AskCol::CoPayType, type);
        list.SetText(r, AskCol::SortKey, key);
      }
      break;
    }
  }
}

// Works from the cells alone, so the sums must be in place before it runs, whichever step made the
// row.
void AskList_Settle(Spread& list) {
  const QString first = Ask_YYMM + QStringLiteral("01");
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const double t = AskList_Cell(list, r, AskCol::Total), b = AskList_Cell(list, r, AskCol::CoPay);
    const double so1 = AskList_Cell(list, r, AskCol::So1), so2 = AskList_Cell(list, r, AskCol::So2);
    const double g = AskList_Cell(list, r, AskCol::GaRate), n = AskList_Cell(list, r, AskCol::Count);
    const double j = AskList_Cell(list, r, AskCol::Jang), d = AskList_Cell(list, r, AskCol::Dae);
    const double limit = AskList_Cell(list, r, AskCol::DisLimit);
    // The test of n keeps a row without visits from dividing by zero, and an empty limit reads as
    // 0 and skips the check. A total of 45000 over 3 visits with a limit of 14000 gives an average
    // of 15000, and the row is painted.
    if (n > 0 && limit > 0 && t > 0) {
      const double average = Round_Won(Currency::FromDouble(t / n)).ToDouble();
      list.SetText(r, AskCol::Average, Ask_NumText(average));
      if (average > limit) AskList_PaintRow(list, r);
    }
    const QString cat = Trim(list.GetText(r, AskCol::Category)), type = Type_Of(list, r);
    const bool rateRow = type == QStringLiteral("1.율") || type == QStringLiteral("21.율");
    // An item other than 0 means that the co-payment is worked out again from a percentage in the
    // price table, read for day 01 of the month. Rows left at 0 keep the co-payments summed from
    // the visits.
    int16_t item = 0;
    if (rateRow && (cat == QStringLiteral("11연합") || cat == QStringLiteral("21공단"))) item = 43;
    else if (rateRow && (cat == QStringLiteral("110연합") || cat == QStringLiteral("210공단"))) item = 46;
    double t2 = 0, b2 = 0, claim = 0;
    if (item != 0) {
      // With so1 10000, so2 5000 and a GaRate of 15 the addition is 750 and the total 15750; a
      // price of 30 then makes the co-payment 4725 before its cut. The claim is the difference of
      // the two cut amounts, so co-payment and claim add up to the total.
      t2 = Ask_CutTens(so1 + so2 + Round_Won(Currency::FromDouble(so2 * g / 100.0)).ToDouble());
      b2 = Ask_CutTens(t2 * Zx_Price(item, first, 0) / 100.0);
      claim = t2 - b2;
    } else {
      t2 = Ask_CutTens(t);
      b2 = Ask_CutTens(b);
      // Jang and Dae are taken off only in this case: a total of 20000 with a co-payment of 6000,
      // 1000 and 500 leaves a claim of 12500.
      claim = t2 - b2 - j - d;
    }
    list.SetText(r, AskCol::SetTotal, Ask_NumText(t2));
    list.SetText(r, AskCol::SetCoPay, Ask_NumText(b2));
    list.SetText(r, AskCol::SetClaim, Ask_NumText(claim));
  }
}

void AskList_DropAidRows(Spread& list, bool psychiatric) {
  int r = 1;
  while (r <= list.MaxRows()) {
    if (Trim(list.GetText(r, AskCol::Category)).startsWith('3') &&
        Is_Psychiatric(list.GetText(r, AskCol::MainDis)) == psychiatric) {
      // The next row moves up to place r, so r is not advanced; otherwise that row would be
      // skipped. Lowering MaxRows with each deletion moves the end of the loop as well.
      list.DeleteRows(r, 1);
      list.SetMaxRows(list.MaxRows() - 1);
      continue;
    }
    ++r;
  }
}

// Reads by position, so the numbers must follow the column order of kAskList_VisitSelect. Column 3
// is passed over, and gb6 and jiwon are not read and keep their 0.
ClaimVisit AskList_VisitRead(const Query& q, bool withDis) {
  ClaimVisit v;
  auto s = [&](int i) { return q.Value(i).toString(); };
  auto n = [&](int i) { return int16_t(q.Value(i).toInt()); };
  auto d = [&](int i) { return q.Value(i).toDouble(); };
  v.key = s(0);
  v.code = s(1);
  v.ymd = s(2);
  v.gb1 = n(4);
  v.gb2 = n(5);
  v.gb3 = n(6);
  v.gb4 = n(7);
  v.gb5 = n(8);
  v.tn1 = n(9);
  v.tn2 = n(10);
  v.tt1 = s(11);
  v.johapBun = n(12);
  v.johap = s(13);
  v.jumin = s(14);
  v.yulyek = n(15);
  v.nm = s(16);
  v.so1 = d(17);
  v.so2 = d(18);
  v.ga = n(19);
  v.pga = d(20);
  v.tot = d(21);
  v.bu = d(22);
  v.cho = d(23);
  v.jang = d(24);
  v.dae = d(25);
  if (withDis) v.dcode1 = s(27);
  return v;
}

namespace {

// The two conditions are opposites and list the same five gb3 values as the default specialKinds
// of ClaimGroupRules, so a change to one has to be made in all three.
const char* kSpecialOut = "(slip.gb3 <> 5 and slip.gb3 <> 20 and slip.gb3 <> 21 and slip.gb3 <> 25 and slip.gb3 <> 26)";
const char* kSpecialIn = "(slip.gb3 = 5 or slip.gb3 = 20 or slip.gb3 = 21 or slip.gb3 = 25 or slip.gb3 = 26)";

// Err_Proc and Err_Key are shared state that AskList_Search3 sets as it goes, so the message names
// the procedure and the last visit key put there.
void Show_Stopped(const DbError& e) {
  Msg_Box(QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [") + Err_Proc + "/" + Err_Key +
              QStringLiteral("]\n\n오류번호 : ") + QString::number(e.code) + QStringLiteral("\n오류설명 : ") + e.text,
          vbInformation);
}

// Reads every visit of a query; false after the stop message when a row cannot be read.
bool Read_Visits(Query& q, bool withDis, std::vector<ClaimVisit>& out) {
  while (q.Next()) out.push_back(AskList_VisitRead(q, withDis));
  // Next gives false at the end of the rows and on an error alike, so the two are told apart only
  // here, after the loop.
  if (q.Error().Failed()) {
    Show_Stopped(q.Error());
    return false;
  }
  return true;
}

// Medical-aid rows kept or dropped by their main diagnosis for the psychiatric lists, then the
// row-splitting passes.
void Psychiatric_Split(ClaimListHost& win, Spread& list, int kind) {
  const bool psychList = kind == 9 || kind == 10;
  // Read before rows are dropped, because the deletion can take away the last row.
  const QString lastCat = list.MaxRows() > 0 ? Trim(list.GetText(list.MaxRows(), AskCol::Category)) : QString();
  AskList_DropAidRows(list, !psychList);
  // Without a scratch grid the rows stay undivided, but the dropping above has already been done.
  Spread* tmp = win.TmpSp();
  if (!tmp) return;
  if (lastCat.startsWith('3') && psychList) {
    AskList_VisitDates17(list, *tmp, int16_t(kind));
    AskList_VisitDates(list, *tmp, int16_t(kind));
  }
  if (Setup_Yes(Setup_Ary(459))) AskList_VisitDates22(list, *tmp);  // 정신과 외박 자동 분리청구
}

}  // namespace

// The order of steps is binding: grouping, psychiatric splits, sort, public-duty rows, second
// sort, settling, numbering, summary. Progress is shown in the window caption, so exits after that
// point put the kept caption back.
void AskList_Search3(ClaimListHost& win, int16_t list, int16_t dept, int16_t kind, int16_t year, int16_t month) {
  Err_Proc = QStringLiteral("AskList_Search3");
  Spread* grid = win.ChoSpread(list);
  if (!grid || !AskList_DisRefresh()) return;
  const QString kept = win.Caption();
  const QString yymm = AskList_ChartMonth(win, year, month);
  if (yymm.isEmpty()) return;
  const int claimKind = std::max(win.AskComBo_ListIndex(kind), 0);
  const int16_t deptPlace = AskList_DeptPlace(win, dept);
  const bool gongje = win.chkGongje();
  const double minTotal = Setting_ClaimKindAmountValue();
  // The 4 keeps the divisor above zero without any visits and the display below 100: 96 visits
  // give a base of 100 and end at 96 percent.
  double base = 4;
  int done = 0;
  int walkCounter = 0;

  if (claimKind != 7 && claimKind != 8) {
    const QString disPath = Setting_ClaimFolder() + QStringLiteral("\\dis.mdb");
    std::unique_ptr<Database> disDb = Database::Open(disPath, Database::ReadOnly);
    std::unique_ptr<Database> chart = Database::Open(Ask_ChartDb + QStringLiteral(".mdb"), Database::ReadOnly);
    if (!disDb || !chart) {
      win.SetCaption(kept);
      return;
    }
    AskList_DisMaster master(*disDb);
    const bool psych = Ask_PeriodMonth >= QLatin1String("200707") && (claimKind == 9 || claimKind == 10) && !Hosp_Kind;
    QString sql = QString::fromLatin1(kAskList_VisitSelect) + QStringLiteral(",dis.code as dcode,dis.code1 as dcode1");
    QVariantList args;
    if (psych) {
      // Taking the disday row with the lowest key of each code keeps a visit from coming back once
      // per diagnosis row.
      sql += QStringLiteral(
          " from slip, [disday] as dis where slip.code = dis.code and dis.[key] in (select min([key]) from [disday] group "
          "by code) and slip.[no] = '01' and slip.gb1 >= 2 and slip.gb1 <= 5 and slip.johap_bun = 2"
          " and (slip.tot > ? or slip.gb3 = 7 or slip.gb3 = 23)");
      args << minTotal;
    } else {
      sql += QStringLiteral(" from slip inner join dis on slip.code = dis.code");
      sql += claimKind == 11 ? QStringLiteral(" where slip.[no] = '01' and slip.gb1 = 0 and ")
                             : QStringLiteral(" where slip.[no] = '01' and slip.gb1 > 0 and slip.gb1 < 6 and ");
      if (Ask_PeriodMonth >= QLatin1String("200804") && App_Build != AppBuild::Qel_Ask_200803)
        sql += QStringLiteral(" slip.gb6 <= 1 and");
      // The special kinds come in only with yulyek 2, so the walk sees them as mode 19 and not as
      // special.
      sql += QStringLiteral(" (%1 or (%2 and slip.yulyek = 2)) and ").arg(kSpecialOut, kSpecialIn);
      if (gongje)
        sql += QStringLiteral("(dis.sw = '01' and slip.gb3 = 6)");
      else
        sql += QStringLiteral("((dis.sw = '01' and %1) or (%2 and dis.sw = '02'))").arg(kSpecialOut, kSpecialIn);
      if (deptPlace != 0) {
        sql += QStringLiteral(" and slip.gb4 = ?");
        // Values are bound by position, so args must grow in the order in which the question marks
        // enter sql: department first, then minTotal.
        args << deptPlace;
      }
      sql += AskList_InsurerCond(claimKind, QStringLiteral("slip."), false);
      sql += QStringLiteral(" and (slip.tot > ? or slip.gb3 = 7 or slip.gb3 = 23)");
      args << minTotal;
      if (Setting_HiddenNoClaimOn()) sql += QStringLiteral(" and slip.tn2 <> 1");  // 감추기 청구 않함
    }
    // The walk depends on this order: visits of one code and johap must follow each other, and
    // ascending yulyek brings rate visits (1) before fixed amounts (2), as the split into 21.율 and
    // 22.액 expects.
    sql += QStringLiteral(" order by slip.gb1 asc,slip.code asc,slip.johap asc,slip.yulyek asc,slip.[key] asc");
    Query q(*chart, sql);
    if (!q.Ok() || !master.Ok()) {
      win.SetCaption(kept);
      return;
    }
    q.BindAll(args);
    std::vector<ClaimVisit> visits;
    if (!Read_Visits(q, true, visits)) {
      win.SetCaption(kept);
      return;
    }
    base = double(visits.size()) + 4;
    if (claimKind != 10) {
      ClaimGroupRules rules;
      rules.mutualAid = gongje;
      rules.yymm = yymm;
      ClaimGrouper walk(*grid, rules, [&](QString& code, QString& limit) { return master.Lookup(code, limit); });
      for (const ClaimVisit& v : visits) {
        Err_Key = v.key;
        walk.Add(v, AskList_VisitKept(Ask_ChartDb, v.code, v.ymd));
        AskList_Progress(win, ++done / base * 100.0);
      }
      walkCounter = walk.Counter();
    }
  }

  if (claimKind != 7 && claimKind != 8 && Setting_PsychFlatEdiOn())
    Psychiatric_Split(win, *grid, claimKind);
  AskList_SortRows(*grid, grid->MaxRows());

  if (claimKind == 0 || claimKind == 1 || claimKind == 3 || claimKind == 4) {
    int from21 = 0, to21 = 0;
    // Finds the first and last row whose category begins with 21, which includes 210공단. The sort
    // above brings such rows together, and AskList_PublicMatch tests each category again.
    for (int r = 1; r <= grid->MaxRows(); ++r)
      if (Trim(grid->GetText(r, AskCol::Category)).startsWith(QLatin1String("21"))) {
        if (from21 == 0) from21 = r;
        to21 = r;
      }
    std::unique_ptr<Database> chart = Database::Open(Ask_ChartDb + QStringLiteral(".mdb"), Database::ReadOnly);
    // If the chart cannot be opened, the public-duty rows are left out and the list is still
    // finished.
    if (chart) {
      QString sql = QString::fromLatin1(kAskList_VisitSelect) + QStringLiteral(" from slip where slip.[no] = '01' and slip.gb1 = 16");
      QVariantList args;
      if (deptPlace != 0) {
        sql += QStringLiteral(" and slip.gb4 = ?");
        args << deptPlace;
      }
      sql += QStringLiteral(" and slip.tot > ? order by slip.gb1 asc,slip.code asc,slip.johap asc,slip.yulyek asc,slip.[key] asc");
      args << minTotal;
      Query q(*chart, sql);
      std::vector<ClaimVisit> visits;
      if (q.Ok()) {
        q.BindAll(args);
        if (!Read_Visits(q, false, visits)) {
          win.SetCaption(kept);
          return;
        }
      }
      ClaimGroupRules rules;
      rules.publicDuty = true;
      rules.zeroModes = {5, 20, 21, 25, 26};
      ClaimGrouper pub(*grid, rules);
      for (const ClaimVisit& v : visits) {
        Err_Key = v.key;
        pub.Add(v, AskList_VisitKept(Ask_ChartDb, v.code, v.ymd));
      }
      // Matching comes before the sort because pub knows its rows by number; the sort then moves
      // the relabelled rows to their places.
      AskList_PublicMatch(*grid, pub, from21, to21, walkCounter);
      AskList_SortRows(*grid, grid->MaxRows());
    }
  }

  AskList_Settle(*grid);
  AskList_Number(*grid);
  if (Spread* hap = win.ChoHapSp(list)) AskHap_Fill(*grid, *hap, true);
  AskList_Progress(win, done / base * 100.0);
  win.SetCaption(kept);
}

}  // namespace qel
