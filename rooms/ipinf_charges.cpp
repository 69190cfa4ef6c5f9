/*
 * Collects one patient's inpatient visits from the monthly chart databases into claim rows of a
 * spread, then recalculates every such row into a statement. IpClaimRows_Load and IpClaimRows_Calc
 * meet only in the spread's columns: label in 3, chart code in 4, insurer in 8, the comma-joined
 * visit dates in 11 and the visit count in 17, so a column moved in one must move in the other.
 * The calculation runs through shared globals and a single fee grid. Each row therefore resets
 * them, finds its admission, prices its dates one by one, sorts, totals, and copies the grid out
 * before the next row starts.
 */
#include "rooms/ipinf_charges.h"

#include <QFile>

#include <map>
#include <memory>
#include <optional>

#include "core/choice_dialogs.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/claim_open.h"
#include "fee/copay.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/medi_slot.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "rooms/ipinf_ward.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Pads to two digits, so page 3 becomes "03" as the order page keys need.
QString IpcTwo(int n) { return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0')); }
// Up to 12 significant digits and no trailing zeros; from 1e12 upwards the 'g' format turns to
// exponent notation.
QString IpcNum(double v) { return QString::number(v, 'g', 12); }
// "20240305" becomes "2024-03-05"; text of another length comes back unchanged.
QString IpcDashed(const QString& ymd) {
  return ymd.size() == 8 ? ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2) : ymd;
}

// The values of a visit's first order page the claim rows take.
struct IpcVisit {
  QString code, nm, johap, ymd, jumin, tn1;
  int gb1 = 0, gb4 = 0, johapBun = 0, ga = 0;
  double tot = 0, bu = 0, so1 = 0, so2 = 0, pga = 0, cho = 0, jang = 0, dae = 0;
};

// The cell's text is itself the running total: it is parsed, added to and written back, so "1500"
// plus 200 leaves "1700".
void IpcAdd(Spread& g, int r, int c, double v) { g.SetText(r, c, IpcNum(Val(g.GetText(r, c)) + v)); }

}  // namespace

// Only the first two characters of the kind decide. A number outside 0 to 9 returns false and
// leaves *filter untouched. The text returned begins with " and", so it can only be appended to an
// existing where clause.
bool IpKind_Filter(const QString& kind, QString* filter) {
  switch (int(Val(Trim(kind).left(2)))) {
    case 0: *filter = QStringLiteral(" and gb1 = 6"); return true;
    case 1: *filter = QStringLiteral(" and gb1 = 7"); return true;
    case 2: *filter = QStringLiteral(" and gb1 = 12"); return true;
    case 3: *filter = QStringLiteral(" and gb1 = 13"); return true;
    case 4: *filter = QStringLiteral(" and gb1 = 14"); return true;
    case 5: *filter = QStringLiteral(" and gb1 = 15"); return true;
    case 6: *filter = QStringLiteral(" and gb1 = 16"); return true;
    case 7: *filter = QStringLiteral(" and gb1 = 17"); return true;
    case 8: *filter = QStringLiteral(" and gb1 = 8"); return true;
    // The one kind that covers several gb1 values; IpClaim_Label gives 9, 10 and 11 the same label
    // too, so they can share a row.
    case 9: *filter = QStringLiteral(" and gb1 >= 9 and gb1 <= 11"); return true;
    default: return false;
  }
}

// Builds a group digit, then the 0 or 1 of s, then the name: gb1 14 gives "81산재" and 15 gives
// "80산재". IpClaimRows_Load compares whole labels to find a row and reads the group digit to decide
// whether the insurer counts, so a change here regroups the claims.
QString IpClaim_Label(int gb1, int johapBun) {
  const bool s1 = gb1 == 9 || gb1 == 10 || gb1 == 11 || gb1 == 12 || gb1 == 14 || gb1 == 16;
  const QString s = s1 ? QStringLiteral("1") : QStringLiteral("0");
  switch (gb1) {
    case 6: return QStringLiteral("0") + s + QStringLiteral("일반");
    case 7:
      // every visit by its own insurer kind: an unknown one has no label
      if (johapBun == 1) return QStringLiteral("1") + s + QStringLiteral("연합");
      if (johapBun == 3) return QStringLiteral("2") + s + QStringLiteral("공단");
      return QString();
    case 8: case 9: case 10: case 11: return QStringLiteral("3") + s + QStringLiteral("보호");
    case 12: case 13: return QStringLiteral("7") + s + QStringLiteral("자보");
    case 14: case 15: return QStringLiteral("8") + s + QStringLiteral("산재");
    case 16: case 17: return QStringLiteral("9") + s + QStringLiteral("공상");
    default: return QString();
  }
}

// Returns false if a month failed to open or to be read, but still goes on with the other months,
// so the list may hold part of the stay; *err then has the last failure. A blank or unknown kind
// gives an empty list and true.
bool IpClaimRows_Load(Spread& list, const QString& chartNo, const QString& kind, const QString& start,
                      const QString& end, DbError* err) {
  list.ClearRange(1, 1, list.MaxRows(), list.MaxCols(), true);
  list.SetMaxRows(0);
  // Column 26 is the highest one written below.
  if (list.MaxCols() < 26) list.SetMaxCols(26);
  QString filter;
  if (Trim(kind).isEmpty() || !IpKind_Filter(kind, &filter)) return true;
  const QString code = Trim(chartNo);
  bool ok = true;
  for (const QString& yymm : Stay_Months(start, end)) {
    // The shared path is left pointing at the last month of the loop, whether or not its file
    // exists.
    Ask_ChartDb = Setting_ChartDb() + yymm;
    const QString path = Ask_ChartDb + QStringLiteral(".mdb");
    // A month without a file simply has no visits and does not count as a failure.
    if (!QFile::exists(Path_Local(path))) continue;
    DbError e;
    auto db = Database::Open(path, Database::ReadOnly, &e);
    if (!db) {
      if (err) *err = e;
      ok = false;
      continue;
    }
    // Only page '01' is read, so a visit with several order pages enters the sums once. The filter
    // is one of the fixed texts of IpKind_Filter; dates and code are bound.
    Query q(*db, QStringLiteral("select code, Nm, Tot, Johap, bu, gb4, YMD, So1, So2, Ga, PGa, Cho, Jang, Dae, tn1, "
                                "Jumin, gb1, Johap_Bun from slip where ymd >= ? and ymd <= ? and [no] = '01' and "
                                "code = ?") +
                     filter + QStringLiteral(" order by gb1, johap, yulyek, [key] asc"));
    if (!q.Ok()) {
      if (err) *err = q.Error();
      ok = false;
      continue;
    }
    q.BindAll({start, end, code});
    while (q.Next()) {
      IpcVisit v;
      v.code = Trim(q.Value(0).toString());
      v.nm = Trim(q.Value(1).toString());
      v.tot = q.Value(2).toDouble();
      v.johap = Trim(q.Value(3).toString());
      v.bu = q.Value(4).toDouble();
      v.gb4 = q.Value(5).toInt();
      v.ymd = Trim(q.Value(6).toString());
      v.so1 = q.Value(7).toDouble();
      v.so2 = q.Value(8).toDouble();
      v.ga = q.Value(9).toInt();
      v.pga = q.Value(10).toDouble();
      v.cho = q.Value(11).toDouble();
      v.jang = q.Value(12).toDouble();
      v.dae = q.Value(13).toDouble();
      v.tn1 = QString::number(q.Value(14).toInt());
      v.jumin = Trim(q.Value(15).toString());
      v.gb1 = q.Value(16).toInt();
      v.johapBun = q.Value(17).toInt();
      const QString label = IpClaim_Label(v.gb1, v.johapBun);
      // Labels of groups 1, 2 and 3 keep a row for each insurer; the other groups are joined by
      // label and chart code alone.
      const bool byInsurer = label.startsWith('1') || label.startsWith('2') || label.startsWith('3');
      int row = 0;
      // The search covers rows from earlier months as well, so a stay running over a month end
      // gathers in one row.
      for (int r = 1; r <= list.MaxRows() && row == 0; ++r)
        if (Trim(list.GetText(r, 3)) == label && Trim(list.GetText(r, 4)) == v.code &&
            (!byInsurer || Trim(list.GetText(r, 8)) == v.johap))
          row = r;
      // Amounts are added and lists extended, while the name, insurer, gb4 and ga stay those of
      // the row's first visit.
      if (row > 0) {
        IpcAdd(list, row, 7, v.tot);
        IpcAdd(list, row, 9, v.bu);
        // Two visits give "20240305,20240306"; IpClaimRows_Calc splits this text again to get its
        // dates.
        list.SetText(row, 11, list.GetText(row, 11) + ',' + v.ymd);
        IpcAdd(list, row, 12, v.so1);
        IpcAdd(list, row, 13, v.so2);
        IpcAdd(list, row, 15, v.pga);
        IpcAdd(list, row, 16, v.cho);
        IpcAdd(list, row, 17, 1);
        IpcAdd(list, row, 18, v.jang);
        IpcAdd(list, row, 19, v.dae);
        // Extended in step with column 11, so the nth entry here belongs to the nth date there.
        list.SetText(row, 23, list.GetText(row, 23) + ',' + v.tn1);
        continue;
      }
      row = list.MaxRows() + 1;
      list.SetMaxRows(row);
      list.SetText(row, 3, label);
      list.SetText(row, 4, v.code);
      list.SetText(row, 5, v.nm);
      // The calculation takes the first two characters, "0.", as the rate kind, which is 0.
      list.SetText(row, 6, QStringLiteral("0.율"));
      list.SetText(row, 7, IpcNum(v.tot));
      list.SetText(row, 8, v.johap);
      list.SetText(row, 9, IpcNum(v.bu));
      list.SetText(row, 10, QString::number(v.gb4));
      list.SetText(row, 11, v.ymd);
      list.SetText(row, 12, IpcNum(v.so1));
      list.SetText(row, 13, IpcNum(v.so2));
      list.SetText(row, 14, QString::number(v.ga));
      list.SetText(row, 15, IpcNum(v.pga));
      list.SetText(row, 16, IpcNum(v.cho));
      list.SetText(row, 17, QStringLiteral("1"));
      list.SetText(row, 18, IpcNum(v.jang));
      list.SetText(row, 19, IpcNum(v.dae));
      list.SetText(row, 23, v.tn1);
      list.SetText(row, 26, QStringLiteral("0") + v.jumin + QStringLiteral("0.율"));
    }
    // Next() returns false both at the end of the rows and on a read error, so only this check
    // tells them apart. Rows added before the error stay in the list.
    if (q.Error().Failed()) {
      if (err) *err = q.Error();
      ok = false;
    }
  }
  return ok;
}

// Only non-empty cells are kept, so an empty result means either a blank cell or one outside the
// grid.
QString IpStatement::Cell(int r, int c) const {
  for (const auto& [cr, cc, text] : cells)
    if (cr == r && cc == c) return text;
  return QString();
}

// Clears what one statement leaves behind, in the grid and in the shared totals. The totals are
// cleared even when the window has no grid.
void FeeGrid_Reset(FeeWindow& win) {
  if (Spread* g = win.SumPriceSpread()) {
    const Spread::Batch quiet(g);
    // Row 1 is kept, and column 2 is cleared only from row 43 down, so its upper cells survive
    // from one statement to the next.
    if (g->MaxRows() >= 2 && g->MaxCols() >= 3) g->ClearRange(2, 3, g->MaxRows(), g->MaxCols(), true);
    if (g->MaxRows() >= 43) g->ClearRange(43, 2, g->MaxRows(), 2, true);
  }
  HangCnt.fill(0);
  HangAmt1.fill(Currency());
  HangAmt2.fill(Currency());
  Visit_Claim = VisitClaimAmounts{};
  Sum_RareSupport = Currency();
  Cap_Reset();
  Meal_Extra = Meal_Basic = Currency();
  // the statement's memo texts start afresh with each statement
  Memo_Reset();
}

// Finds the stay column covering day x and copies its four dates into the globals. When none fits,
// the globals keep their old values, so the caller must blank them first. Columns run from last to
// first, so the rightmost match wins: for 20240310, a statement start of 20240301 with a blank end
// matches.
void Admission_ForDate(const Spread& ipInf, const QString& x) {
  const double day = Val(x);
  for (int c = ipInf.MaxCols(); c >= 1; --c) {
    const QString in = Date_Plain(ipInf.GetText(2, c));
    if (in.isEmpty() || Val(in) > day) continue;
    // a blank statement end is a stay still open: it covers the day
    const QString end = Date_Plain(ipInf.GetText(8, c));
    if (Val(Date_Plain(ipInf.GetText(7, c))) <= day && (end.isEmpty() || Val(end) >= day)) {
      // The comparison used the plain form of the dates, but the globals take the text as the grid
      // shows it.
      IpInf_Inil = Trim(ipInf.GetText(2, c));
      IpInf_Outil = Trim(ipInf.GetText(3, c));
      Stmt_StartDate = Trim(ipInf.GetText(7, c));
      Stmt_EndDate = Trim(ipInf.GetText(8, c));
      return;
    }
  }
}

namespace {

// The fee-master rows of one run, each code read once.
class IpcMedi {
 public:
  // Returns null for a code that was not found, and remembers that too, so the file is not asked
  // again. The record is copied out of the shared Rec_Medi, which the next lookup may overwrite;
  // the pointer stays valid as long as this object lives.
  const MediRecord* Row(const QString& code) {
    auto it = rows_.find(code);
    if (it == rows_.end()) {
      std::shared_ptr<MediRecord> read;
      if (Find_Data(15, code, Db_Medi + QStringLiteral(".mdb"), 1)) read = std::make_shared<MediRecord>(Rec_Medi);
      it = rows_.emplace(code, read).first;
    }
    return it->second.get();
  }

 private:
  std::map<QString, std::shared_ptr<MediRecord>> rows_;
};

// The fee classes whose line keeps the name written on the order page.
bool IpcKeepsPageName(int br1) {
  switch (br1) {
    case 0: case 1: case 43: case 44: case 45: case 50: case 52: case 53: case 56: case 57: case 58: case 59:
    case 60: case 61: case 62: case 63: case 64: return true;
    default: return false;
  }
}

// One non-empty line of an order page into entry 1 at line n.
void IpcLine(IpcMedi& medi, const SlipLine& sl, int n, const QString& date) {
  ChartTempLine& e = ChartTemp[1];
  const QString code = Trim(sl.code);
  QString lookup = code;
  // The master is searched without the trailing mark, while the line keeps the code as written.
  if (Code_HasMark(code, true)) lookup.chop(1);
  e.code[n] = code;
  e.name[n] = Trim(sl.nm);
  e.dos[n] = sl.dos;
  e.day[n] = sl.day;
  e.yb[n] = Trim(sl.yb);
  e.sw[n] = sl.sw;
  // For a code missing from the master, the line has only its order page values; the remaining
  // fields stay as ChartTemp_Clear left them.
  if (const MediRecord* m = medi.Row(lookup)) {
    // The slot is chosen by the visit's date, so the name, fee classes and prices all come from
    // the same dated entry.
    const MediSlot s = Medi_SlotOn(*m, date);
    const int16_t br1 = s.Br(*m, 1);
    if (!IpcKeepsPageName(br1) && !code.startsWith(QLatin1String("**"))) e.name[n] = Trim(m->nmk[s.n]);
    e.unit[n] = m->Unit;
    e.nc[n] = m->Nc;
    e.ycode[n] = Trim(m->ycode[s.n]);
    e.br1[n] = br1;
    e.br2[n] = s.Br(*m, 2);
    e.br3[n] = s.Br(*m, 3);
    e.br4[n] = s.PayKind(*m);
    e.price1[n] = float(s.Price(*m, 1).ToDouble());
    e.price2[n] = float(s.Price(*m, 2).ToDouble());
    e.price3[n] = float(s.Price(*m, 3).ToDouble());
    e.price4[n] = float(s.Price(*m, 4).ToDouble());
    e.price5[n] = float(s.Price(*m, 5).ToDouble());
    e.tt1[n] = float(Val(m->tt[1]));
    e.tt2[n] = float(Val(m->tt[2]));
    e.tt3[n] = float(Val(m->tt[3]));
    e.tt5[n] = float(Val(m->tt[5]));
    e.tn2[n] = QString::number(m->tn[2]);
  }
}

// The ward's own rule of row 105: 1 medical aid type 1, 2 type 2, 0 otherwise.
QString IpcAidKind(int gb1) {
  if (gb1 == 2 || gb1 == 8) return QStringLiteral("1");
  if (gb1 == 3 || gb1 == 4 || gb1 == 5 || gb1 == 9 || gb1 == 10 || gb1 == 11) return QStringLiteral("2");
  return QStringLiteral("0");
}

// An order page as the run reads it: of the 30 lines only those with a code, and of those the
// columns a line takes (code, name, dose, days, usage, sw); the page's own columns whole.
bool IpcPageFind(const QString& key, const QString& month) {
  static const Find_Part part{"code", {"nm", "dos", "day", "yb", "sw"}, {"bun"}};
  return Find_DataPart(35, key, month, 1, part);
}

void IpcKeep(FeeWindow& win, IpStatement& st) {
  // The grid is shared by all statements and wiped by the next FeeGrid_Reset, so its non-empty
  // cells are copied into the statement here.
  Spread* g = win.SumPriceSpread();
  if (!g) return;
  for (int r = 1; r <= g->MaxRows(); ++r)
    for (int c = 1; c <= g->MaxCols(); ++c)
      if (QStringView t = g->TextView(r, c); !t.isEmpty()) st.cells.emplace_back(r, c, t.toString());
}

}  // namespace

// Makes one statement per claim row. Failures and surplus order lines are collected in the result
// and do not stop the run, so the caller has to look at them before relying on the amounts.
// Without a list, a grid or any row, the result is empty.
IpCalcResult IpClaimRows_Calc(FeeWindow& win, const IpCalcInput& in) {
  IpCalcResult out;
  Spread* list = win.ChoSpread(0);
  Spread* g = win.SumPriceSpread();
  const auto caption = [&](const char* text) {
    if (in.caption) in.caption(QString::fromLatin1(text));
  };
  // no value of an earlier run (perhaps another patient's) passes into this one
  Ask_PatAmt = Ask_PatAmt2 = 0;
  Ask_MainDis.clear();
  Ask_DateSpan.clear();
  if (!list || !g || list->MaxRows() < 1) return out;
  const QString chartNo = Trim(in.chartNo);
  IpcMedi medi;
  std::map<QString, bool> monthsThere;  // each month's file looked up once a run
  // the open patient's own resident number for the statement totals (the shared patient record
  // may hold whichever patient another window read last, and stays as it is)
  QString personId;
  if (auto db = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly)) {
    Query q(*db, QStringLiteral("select id from person where code = ?"));
    q.Bind(1, chartNo);
    if (q.Next()) personId = Trim(q.Value(0).toString());
  }

  for (int j = 1; j <= list->MaxRows(); ++j) {
    caption("Calc....... 20%");
    Ask_DateSpan.clear();
    // Has to come before anything is written to the grid for this row, as it would wipe it.
    FeeGrid_Reset(win);
    caption("Calc....... 40%");
    Ask_DayFlag.fill(0);
    Ask_VisitDays.fill(0);
    HangCntSum.fill(0);
    Ask_RateKind = int(Val(list->GetText(j, 6).left(2)));
    const QString dateList = list->GetText(j, 11);
    // A row without dates ends the whole run; rows below it are not calculated.
    if (Trim(dateList).isEmpty()) break;
    Ask_PatAmt = Ask_PatAmt2 = 0;
    IpInf_Inil.clear();
    IpInf_Outil.clear();
    Stmt_StartDate.clear();
    Stmt_EndDate.clear();
    Stmt_DateList.clear();
    Room_DaysDone = 0;
    Ask_Row = j;
    // The four dates were blanked above, so a bill date outside every stay leaves them empty and
    // shows no earlier row's admission.
    if (Spread* ip = win.IpInfSpread()) Admission_ForDate(*ip, in.billDate);
    const QString admission = IpInf_Inil;
    // Replaces the start just taken from the stay with the caller's; the end date remains the
    // stay's.
    Stmt_StartDate = in.startDate;

    // the dates: at least one, then on while eight characters of the list remain
    QStringList dates;
    // pos is where the unread part of the list begins. With "20240305,20240306" it is 9 after the
    // first date, eight characters remain, and the second is taken. A trailing comma leaves
    // nothing and ends the loop. The first entry is taken whatever its length.
    int pos = 0;
    for (const QString& raw : dateList.split(',')) {
      const QString rest = dateList.mid(pos);
      pos += int(raw.size()) + 1;
      if (!dates.isEmpty() && rest.size() < 8) break;
      dates << Trim(raw);
    }
    // One date gives ",20240305"; several give only the first and last, such as
    // "20240305,20240307" for three days.
    Ask_DateSpan = dates.size() == 1 ? QStringLiteral(",") + dates[0] : dates.first() + ',' + dates.last();
    Ask_DayCount = 0;
    IpStatement st;
    st.row = j;
    st.label = Trim(list->GetText(j, 3));
    st.chartNo = Trim(list->GetText(j, 4));
    st.insurer = Trim(list->GetText(j, 8));
    for (int k = 0; k < dates.size(); ++k) {
      const QString d = dates[k];
      if (k == 0) {
        Stmt_FirstDate = d;
        g->SetText(SumRow_FirstDate, 2, d);
      }
      ChartTemp_Clear(1);
      ChartTemp_Clear(2);
      ChartTemp_Clear(3);
      SetPre_Flag = false;
      // Characters 3 to 6 of the date name the month's file: "20240305" gives "2403".
      const QString month = Setting_ChartDb() + d.mid(2, 4) + QStringLiteral(".mdb");
      auto known = monthsThere.find(month);
      if (known == monthsThere.end()) known = monthsThere.emplace(month, QFile::exists(Path_Local(month))).first;
      const bool monthThere = known->second;
      // Emptied only at the start of the run, so the first code found serves the later dates and
      // rows, and the lookup is repeated only while it is still empty.
      if (monthThere && Ask_MainDis.isEmpty()) {
        if (Find_Data(33, st.chartNo + QStringLiteral("^02"), month, 1)) Ask_MainDis = Trim(Rec_ChtDis.Dx[1].code);
        else if (Data_Err.Failed()) out.failures << month + QStringLiteral(" dis");
      }
      // n numbers the lines across all pages of the date; left counts those that no longer fit.
      int n = 0, left = 0;
      int16_t gb1 = 0, gb2 = 0, gb3 = 0, gb4 = 0;
      QString defDay;
      // Pages are read in order up to 20, and the first one not found ends the date, so a page
      // after a gap is not reached.
      for (int p = 1; p <= 20 && monthThere; ++p) {
        if (!IpcPageFind(d + st.chartNo + '^' + IpcTwo(p), month)) {
          if (Data_Err.Failed()) out.failures << month + QStringLiteral(" slip ") + IpcDashed(d);
          break;
        }
        // A copy, because Rec_Slip is shared and the page is still needed while other calls run.
        const SlipRecord page = Rec_Slip;
        // The visit's head values come from page 1 alone. If it is missing, the gb values stay 0
        // and are passed to the pricing like that.
        if (p == 1) {
          Ask_HeadLoad(win, 2, page);
          g->SetText(SumRow_Johap, 2, Trim(page.Johap));
          g->SetText(SumRow_AidKind, 2, IpcAidKind(page.gb[1]));
          g->SetText(112, 2, Trim(list->GetText(j, 24)));
          // Comparing as text is enough because the dates are fixed-width year, month, day:
          // "20080331" sorts before the limit and gives 0.
          Visit_Gb6 = Trim(page.YMD) >= QLatin1String("20080401") ? page.gb[6] : int16_t(0);
          Visit_DefDay = defDay = Trim(page.DefDay);
          gb1 = page.gb[1];
          gb2 = page.gb[2];
          gb3 = page.gb[3];
          gb4 = page.gb[4];
        }
        for (int l = 1; l <= 30; ++l) {
          if (Trim(page.Ln[l].code).isEmpty()) continue;
          // Lines past the table's capacity are counted and reported with the date, as in
          // "2024-03-05 (3줄)", and are not priced.
          if (n >= ChartTemp_Lines) {
            ++left;
            continue;
          }
          IpcLine(medi, page.Ln[l], ++n, d);
          if (Trim(page.Ln[l].code).startsWith(QLatin1String("**"))) SetPre_Flag = true;
        }
      }
      if (left > 0) out.overflow << IpcDashed(d) + QStringLiteral(" (%1줄)").arg(left);
      // A step set in IpCalc_Steps takes the place of the standard function; the same choice is
      // made for pricing, sorting and totals below.
      if (IpCalc_Steps.Visit_Prepare) IpCalc_Steps.Visit_Prepare(d);
      else Visit_Prepare(d);
      // Mode 3 holds only during the pricing call and goes back to 0 right after it.
      Calc_Mode = 3;
      Sel_Code = chartNo;
      Visit_Code = chartNo;
      // The pricing gets its own copy, so the date list stays as it was read.
      QString priced = d;
      if (IpCalc_Steps.SumPrice_Calc) IpCalc_Steps.SumPrice_Calc(win, priced, admission, gb1, gb2, gb3, defDay, gb4);
      else SumPrice_Calc(win, priced, admission, gb1, gb2, gb3, defDay, gb4);
      Calc_Mode = 0;
      // Moves this date's counts into the statement's sums and empties them for the next date: 2
      // on one day and 3 on the next make 5. Without the zeroing, the first day would be added
      // twice.
      for (int c = 0; c <= Hang_MaxIndex; ++c) {
        HangCntSum[size_t(c)] = int16_t(HangCntSum[size_t(c)] + HangCnt[size_t(c)]);
        HangCnt[size_t(c)] = 0;
      }
    }
    caption("Calc....... 60%");
    if (IpCalc_Steps.SumPrice_Sort) IpCalc_Steps.SumPrice_Sort(win);
    else SumPrice_Sort(win);
    caption("Calc....... 80%");
    // Set after the pricing and before the totals, which should see the open patient's own number.
    // If none was read, the present value stays.
    if (!personId.isEmpty()) Visit_Jumin = personId;
    QString start = Stmt_StartDate;
    DbError err;
    const int16_t count = int16_t(dates.size());
    const bool totalled = IpCalc_Steps.AskSumPrice_Hap
                              ? IpCalc_Steps.AskSumPrice_Hap(win, start, count, Visit_Gb1, st.chartNo, &err)
                              : AskSumPrice_Hap(win, start, count, Visit_Gb1, st.chartNo, &err);
    if (!totalled) out.failures << QStringLiteral("합계: ") + err.text;
    // The amount can be read only now that the totals step has run, from column 5 of the copay
    // row.
    Ask_PatAmt = Val(g->GetText(SumRow_Copay, 5));
    Ask_PatAmt2 = Sum_Bi;
    caption("Calc....... 100%");
    // Written before the grid is copied, so that the visit count is part of the kept statement.
    g->SetText(113, 2, list->GetText(j, 17));
    st.dates = count;
    st.patAmt = Ask_PatAmt;
    st.patAmt2 = Ask_PatAmt2;
    IpcKeep(win, st);
    out.patientTotal += st.patAmt + st.patAmt2;
    out.statements.push_back(std::move(st));
  }
  return out;
}

}  // namespace qel
