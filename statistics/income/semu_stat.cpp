/*
 * Reworks one year's visit rows for a chosen period into per-class figures, and shows them as
 * grids, a visit list and a one-page sheet. SemuStat_Run settles the period in Tbl_Period, records
 * it on the window and calls SemuStat_Build, which fills SpTbl1, spList and the four refund and
 * receivable totals. SemuSheet_Fill then carries row 32 of the grids into SpTMP and reads the
 * receivables with a query of its own; SemuSheet_Print prints a copy of that sheet. FrmTbl4 holds
 * the shared state, so titles and receivables follow the last build, not the current choice in the
 * combo boxes.
 */
#include "statistics/income/semu_stat.h"

#include <QApplication>
#include <QDate>
#include <algorithm>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/grid_print.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_kinds.h"
#include "statistics/income/income_money.h"
#include "statistics/income/income_reports.h"
#include "statistics/income/income_runs.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The cast to qint64 drops any fraction, and the English locale fixes the comma grouping whatever
// the system locale is: 1234567 gives "1,234,567". Unlike Semu_Thousands, 0 is written as "0".
QString Semu_Amount(const Currency& c) {
  // "###,###,##0"
  return QLocale(QLocale::English).toString(qint64(c.ToDouble()));
}

// "#,###": thousands separated, 0 as nothing.
QString Semu_Thousands(int64_t v) { return v == 0 ? QString() : QLocale(QLocale::English).toString(qint64(v)); }

// The print-sheet row of an insurance class: 5 to 10 outpatient, 13 to 18 inpatient; 0 for none.
int Semu_SheetRow(int gb1) {
  // 0 can stand for "no row" because the real rows start at 5. Grid 2 gives row 7 with base 1 and
  // row 15 with any other base.
  int grid = 0, base = 0;
  if (!IncomeKind_Class(gb1, &grid, &base)) return 0;
  return (base == 1 ? 5 : 13) + grid;
}

// The condition of the tax report: the year and months of Tbl_Period with the chosen days.
IncomeCond Semu_Cond(const FrmTbl4& w) {
  IncomeCond c;
  const auto day = [](const QComboBox* b) { return QStringLiteral("%1").arg(int(Val(b->currentText())), 2, 10, QLatin1Char('0')); };
  // Days are padded to two digits so that the bounds have the same width as ymd: 2024, 03 and 5
  // give "20240305". Both bounds take FromYear, which keeps the condition inside the one year
  // whose list is opened. Tbl_Period must be filled before this is called.
  c.from = Tbl_Period.FromYear + Tbl_Period.FromMonth + day(w.cboDay[0]);
  c.to = Tbl_Period.FromYear + Tbl_Period.ToMonth + day(w.cboDay[1]);
  c.dept = w.DeptFilter();
  c.room = w.RoomFilter();
  return c;
}

// A date of the build's range as the paper names it: the chosen day "31" of a shorter month is its last day.
QString Semu_DateText(const QString& ymd) {
  // The date is formed on day 1, so it is valid for any real month and daysInMonth can cap the
  // chosen day: "20240231" becomes "2024-02-29". If year and month form no date, the day is kept
  // as given.
  const QDate first(int(Val(ymd.left(4))), int(Val(ymd.mid(4, 2))), 1);
  const int day = first.isValid() ? std::min(int(Val(ymd.mid(6, 2))), first.daysInMonth()) : int(Val(ymd.mid(6, 2)));
  return ymd.left(4) + QLatin1Char('-') + ymd.mid(4, 2) + QLatin1Char('-') + QStringLiteral("%1").arg(day, 2, 10, QLatin1Char('0'));
}

double Semu_Num(const Spread& g, int r, int c) { return Tbl_CellNumber(g.GetText(r, c)); }

}  // namespace

QString Semu_GuideText() {
  // The indents put continuation lines under the text that follows the dash, not under the dash
  // itself.
  const QString four(4, QLatin1Char(' ')), six(6, QLatin1Char(' '));
  QStringList l{QString(), QStringLiteral("[세무신고통계 작성안내]"), QString(), QString(), QString()};
  l << four + QStringLiteral("- 진료비수납시 정보를 세부신고를 위한 정보로 재작성하여 표시합니다.") << QString();
  l << four + QStringLiteral("- 환불이 발생하고 환원됨에 따라 총진료비, 본인부담금, 청구액이 집계에")
    << six + QStringLiteral("비해 다소 낮아보일 수 있습니다.") << QString();
  l << four + QStringLiteral("- 일반을 제외한 보험유형별 총진료비, 본인부담금, 청구액은 실제로 청구한")
    << six + QStringLiteral("총액과 거의 일치해야 합니다.") << QString();
  l << four + QStringLiteral("- 세무신고통계에서는 미수금, 미수입금을 표시하지 않으며, 세무신고출력에서")
    << six + QStringLiteral("반영된 금액을 확인할 수 있습니다.");
  return l.join(QLatin1Char('\n'));
}

// One routine serves two places: with sheet set it gives four compact lines for the print panel,
// otherwise a heading, blank lines between the entries and a closing hint for the information box.
QString Semu_SummaryText(const FrmTbl4& w, bool sheet) {
  const QString labels[] = {QStringLiteral("▷ 환불만 발생(금액/연인원) : "), QStringLiteral("▷ 미수입금 발생(금액/연인원) : "),
                            QStringLiteral("▷ 미수금 발생(금액/연인원) : "),
                            sheet ? QStringLiteral("▷ 환불 발생차액[실수납액-본인부담금] (금액/연인원) : ")
                                  : QStringLiteral("▷  환불 발생차액[실수납액-본인부담금] (금액/연인원) : ")};
  // The order here must match labels and the indexes of Semu_Count, which SemuStat_Build raises as
  // 0 refund only, 1 iprice, 2 mprice and 3 refund difference.
  const Currency sums[] = {w.Semu_RefundOnly, w.Semu_MisuIn, w.Semu_Misu, w.Semu_RefundDiff};
  QStringList l;
  if (!sheet) l << QStringLiteral("< 확인 >") << QString();
  for (int i = 0; i < 4; ++i) {
    l << labels[i] + Semu_Amount(sums[i]) + QStringLiteral(" / ") + QString::number(w.Semu_Count[size_t(i)]);
    if (!sheet) l << QString();
  }
  if (!sheet) l << QString() << QString() << QString() << QString()
                << QStringLiteral(" (이 메세지는 [세무신고통계] 마우스 오른쪽버튼 클릭시 다시 볼 수 있습니다.)");
  return l.join(QLatin1Char('\n'));
}

void SemuStat_Run(FrmTbl4& w) {
  w.pnlInfo->hide();
  w.SemuList_Ready = true;
  w.SemuList_Controls();
  w.pnlPrintSemu->hide();
  // Semu_Cond reads these fields, so they are set before it is called. In year mode the months run
  // from 01 to 12, while the chosen days still apply to the first and the last month.
  Tbl_Period.FromYear = w.YearText();
  Tbl_Period.ToYear = w.YearText();
  if (w.MonthMode()) {
    Tbl_Period.FromMonth = Tbl_Period.ToMonth = w.MonthText();
  } else {
    Tbl_Period.FromMonth = QStringLiteral("01");
    Tbl_Period.ToMonth = QStringLiteral("12");
  }
  for (Spread* g : w.SpTbl1) g->ClearRange(1, 1, 32, 18, true);
  const IncomeCond cond = Semu_Cond(w);
  // what the grids, the list and the sheet now hold, as their prints name it
  w.Semu_BuiltCond = cond;
  // SemuSheet_Fill titles the sheet from these three. An empty Kinds_Month marks a year build, and
  // an empty Kinds_Year means that nothing has been built yet.
  w.Kinds_Year = w.ComboY->currentText();
  w.Kinds_Month = w.MonthMode() ? w.ComboM->currentText() : QString();
  // Entries 0 and 30 are the first and the 31st of the day lists; only a narrower choice puts a
  // day range into the title.
  const bool wholeMonths = w.cboDay[0]->currentIndex() == 0 && w.cboDay[1]->currentIndex() == 30;
  w.Kinds_Days = wholeMonths ? QString() : QStringLiteral(" %1일~%2일").arg(w.cboDay[0]->currentText(), w.cboDay[1]->currentText());
  w.SemuList_Period = Semu_DateText(cond.from) + QStringLiteral("~") + Semu_DateText(cond.to);
  SemuStat_Build(w, Income_ListPath(Tbl_Period.FromYear), cond);
  w.SpTbl1View[0]->setFocus();
}

// Rows 1 to 31 of the grids have to be clear on entry, as SemuStat_Run leaves them: only row 32 is
// cleared here, and the last grid adds to whatever its cells already hold.
bool SemuStat_Build(FrmTbl4& w, const QString& path, const IncomeCond& cond) {
  Spread& list = *w.spList;
  // The list and the totals are reset before the file is opened, so every early return below
  // leaves them empty instead of showing the previous period.
  list.SetMaxRows(0);
  w.Semu_RefundOnly = w.Semu_MisuIn = w.Semu_Misu = w.Semu_RefundDiff = Currency();
  w.Semu_Count.fill(0);
  for (Spread* g : w.SpTbl1) {
    g->ClearRange(32, 1, 32, 18, false);
    IncomeKinds_Hide(*g);
  }
  QString err;
  auto db = Tbl_RunDb_Open(path, &err);
  if (!db) return !Tbl_RunDb_Tell(err);
  QVariantList args;
  QString sql = QStringLiteral("select ymd, code, nm, gb1, totprice, bprice, biprice, sprice, mprice, iprice, hprice "
                               "from list where ") +
                cond.Sql(args);
  if (w.Tn4_Exclude) sql += QStringLiteral(" and tn4 <> 1");
  // The order by ymd is needed by the slots below, which start again whenever the day or month
  // changes; unsorted rows would restart a slot and overwrite a sum already shown.
  sql += QStringLiteral(" and gb3 <> 8 and (totprice > 0 or cprice > 0 or bprice > 0 or sprice > 0 or hprice > 0)"
                        " order by ymd, gb1");
  Query q(*db, sql);
  q.BindAll(args);
  struct Row {
    QString ymd, code, nm;
    int gb1;
    int64_t tot, bp, bip, sp, mp, ip, hp;
  };
  std::vector<Row> rows;
  while (q.Next())
    rows.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(2).toString()),
                    q.Value(3).toInt(), q.Value(4).toLongLong(), q.Value(5).toLongLong(), q.Value(6).toLongLong(),
                    q.Value(7).toLongLong(), q.Value(8).toLongLong(), q.Value(9).toLongLong(),
                    q.Value(10).toLongLong()});
  // The rows are read completely before any is shown, so a read that breaks off halfway leaves no
  // partial figures in the grids or the list.
  if (!q.Ok() || q.Error().Failed()) return !Tbl_RunDb_Tell(Tbl_RunDb_Failed(path, q.Error()));
  if (rows.empty()) return true;
  const bool monthMode = w.MonthMode();
  const double s = Setting_GeneralFlatRateValue();
  struct Slot {
    QString date;
    int32_t count = 0;
    int64_t t = 0, c = 0, p = 0, n = 0, r = 0;
  };
  // One running sum for each of the six class grids and each of its two halves, twelve in all. The
  // empty date differs from any real ymd, so the first visit of a slot starts it.
  std::array<Slot, 12> semuSlots;
  w.Prgtbl->setMaximum(int(rows.size()));
  list.SetMaxCols(13);
  list.SetMaxRows(int(rows.size()));
  Spread::Batch lb(&list);
  for (size_t i = 0; i < rows.size(); ++i) {
    const Row& x = rows[i];
    int grid = -1, base = 0;
    const bool counted = IncomeKind_Class(x.gb1, &grid, &base);
    int64_t T = 0, P = 0, C = 0, R = 0, N = 0;
    // A visit with a refund but neither totprice nor biprice adds only to the refund-only total.
    // Its T, P, C, N and R stay 0, yet it still counts as one visit in the grids and gets a row in
    // the list.
    const bool refundOnly = x.hp > 0 && x.tot == 0 && x.bip == 0;
    if (refundOnly) {
      w.Semu_RefundOnly += Currency::FromWon(x.hp);
      ++w.Semu_Count[0];
    } else {
      // The two checks are independent: a visit with both iprice and mprice raises both totals and
      // both counts.
      if (x.ip > 0) {
        w.Semu_MisuIn += Currency::FromWon(x.ip);
        ++w.Semu_Count[1];
      }
      if (x.mp > 0) {
        w.Semu_Misu += Currency::FromWon(x.mp);
        ++w.Semu_Count[2];
      }
      T = Money_Trunc10(x.tot);
      P = Money_Trunc10(x.bp);
      // C is taken as the remainder and not from cprice, so P and C add up to T exactly after the
      // rounding.
      C = T - P;
      R = x.sp;
      N = x.bip;
      // With gb1 0 only the received amount R is kept.
      if (x.gb1 == 0) T = P = C = N = 0;
      if (x.gb1 >= 1 && x.gb1 <= 5) {
        const double full = double(T + N);
        // the second band only for a flat rate that is set: a blank setting would take every unpaid visit
        // for a full payment
        const bool paidFull = (full - 99 < R && R < full + 99) || (s > 0 && full * s / 100 - 99 < R && R < full * s / 100 + 99);
        // The bands are open, 99 won to either side. With T 10000, P 3000 and N 0, a received
        // amount from 9902 to 10098 counts as paid in full: R is put back to P + N = 3000, and the
        // difference of 7000 goes to Semu_RefundDiff.
        if (paidFull) {
          R = P + N;
          w.Semu_RefundDiff += Currency::FromWon(T - (P + N));
          ++w.Semu_Count[3];
        }
      }
    }
    if (counted) {
      // Even slots hold the half that starts at column 1, odd slots the half that starts at column
      // 7: grid 2 with base 7 is slot 5.
      Slot& slot = semuSlots[size_t(grid * 2 + (base == 7 ? 1 : 0))];
      // Month mode sums by day and year mode by month, which is why only the first six digits are
      // compared there.
      const bool restart = monthMode ? x.ymd != slot.date : x.ymd.left(6) != slot.date.left(6);
      if (restart) slot = Slot{x.ymd};
      ++slot.count;
      slot.t += T;
      slot.c += C;
      slot.p += P;
      slot.n += N;
      slot.r += R;
      // "20240315" goes to row 15 in month mode and to row 3 in year mode. Days end at 31, so row
      // 32 stays free for the totals.
      const int r = int(Val(monthMode ? slot.date.mid(6, 2) : slot.date.mid(4, 2)));
      Spread& g = *w.SpTbl1[size_t(grid)];
      const int64_t m[6] = {slot.count, slot.t, slot.c, slot.p, slot.n, slot.r};
      // The slot's sums are written again after each visit; the last write before the slot
      // restarts is the day's or month's final figure.
      for (int k = 0; k < 6; ++k) g.SetText(r, base + k, QString::number(m[k]));
      // The seventh grid takes all classes together. It has no slot, so each visit is added to the
      // number read back from the cell.
      Spread& all = *w.SpTbl1[6];
      const int64_t a[6] = {1, T, C, P, N, R};
      for (int k = 0; k < 6; ++k)
        all.SetText(r, base + k, QString::number(int64_t(Tbl_CellNumber(all.GetText(r, base + k))) + a[k]));
    }
    const int lr = int(i) + 1;
    // Columns 5 to 8 are constant zeros. The list carries the reworked R, T, P, C and N, not the
    // amounts as stored, so it agrees with the grids.
    const QString cells[] = {x.ymd.left(4) + QLatin1Char('-') + x.ymd.mid(4, 2) + QLatin1Char('-') + x.ymd.mid(6, 2),
                             x.code,
                             x.nm,
                             QString::number(R),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             QStringLiteral("0"),
                             QString::number(T),
                             QString::number(P),
                             QString::number(C),
                             QString::number(N),
                             QString::number(x.gb1)};
    for (int c = 0; c < 13; ++c) list.SetText(lr, c + 1, cells[c]);
    w.Prgtbl->setValue(lr);
    QApplication::processEvents();
  }
  for (Spread* g : w.SpTbl1) IncomeKinds_Formulas(*g);
  w.Prgtbl->setValue(0);
  return true;
}

void SemuSheet_Fill(FrmTbl4& w) {
  Spread& s = *w.SpTMP;
  // The print area ends at row 51, so a sheet with fewer rows means that the template was not
  // loaded.
  if (s.MaxRows() < 51) {
    Msg_Box(Semu_SheetFile + QStringLiteral(" 파일이 없습니다."), vbExclamation, QStringLiteral("확인"));
    return;
  }
  w.lblPrintSemu->setText(Semu_SummaryText(w, true));
  w.pnlPrintSemu->show();
  w.pnlPrintSemu->raise();
  // the sheet carries the grids' totals, so it names the period they were built for
  const bool built = !w.Kinds_Year.isEmpty();
  const QString year = built ? w.Kinds_Year.left(4) : w.YearText();
  const bool monthly = built ? !w.Kinds_Month.isEmpty() : w.MonthMode();
  const QString month = built ? w.Kinds_Month.left(2) : w.MonthText();
  if (monthly)
    s.SetText(2, 5, QString(6, QLatin1Char(' ')) + year + QStringLiteral("년 ") + QString::number(int(Val(month))) +
                        QStringLiteral("월") + w.Kinds_Days + QStringLiteral(" 수입현황"));
  else
    s.SetText(2, 5, QString(8, QLatin1Char(' ')) + year + QStringLiteral("년도") + w.Kinds_Days + QStringLiteral(" 수입현황"));
  s.SetText(3, 10, Setting_ClinicName().isEmpty() ? QString() : QStringLiteral("  ") + Setting_ClinicName());
  s.ClearRange(5, 3, 10, 10, true);
  s.ClearRange(13, 3, 18, 10, true);
  // Grid columns 3 and 4 hold C and P, while the sheet wants P before C; hence 6 stands before 5.
  static const int kSheetCol[6] = {3, 4, 6, 5, 7, 8};
  // Classes 0 to 5 fill rows 5 to 10 and 13 to 18. Index 6, the grid of all classes, falls on rows
  // 11 and 19, the two subtotal rows.
  for (int i = 0; i <= 6; ++i) {
    const Spread& g = *w.SpTbl1[size_t(i)];
    for (int k = 0; k < 6; ++k) {
      s.SetText(5 + i, kSheetCol[k], g.GetText(32, 1 + k));
      s.SetText(13 + i, kSheetCol[k], g.GetText(32, 7 + k));
    }
  }
  // the receivables of the period the grids were built for, by class
  if (w.Semu_BuiltCond.from.isEmpty()) {
    // Semu_Cond takes year and months from Tbl_Period, so without a build the period is set here
    // first, by the same rule as in SemuStat_Run.
    Tbl_Period.FromYear = w.YearText();
    Tbl_Period.FromMonth = Tbl_Period.ToMonth = w.MonthText();
    if (!w.MonthMode()) {
      Tbl_Period.FromMonth = QStringLiteral("01");
      Tbl_Period.ToMonth = QStringLiteral("12");
    }
  }
  const IncomeCond misuCond = w.Semu_BuiltCond.from.isEmpty() ? Semu_Cond(w) : w.Semu_BuiltCond;
  // Indexed directly by sheet row; 22 entries cover the highest class row, 18, and rows without
  // receivables stay 0.
  std::array<int64_t, 22> misu{};
  const QString listPath = Income_ListPath(misuCond.from.isEmpty() ? w.YearText() : misuCond.from.left(4));
  QString err;
  auto db = Tbl_RunDb_Open(listPath, &err);
  if (db) {
    QVariantList args;
    const QString sql = QStringLiteral("select gb1, sum(mprice), sum(iprice) from list where ") + misuCond.Sql(args) +
                        QStringLiteral(" and gb3 <> 8 and (mprice > 0 or iprice > 0) group by gb1");
    Query q(*db, sql);
    q.BindAll(args);
    while (q.Next()) {
      const int row = Semu_SheetRow(q.Value(0).toInt());
      // Net receivables: mprice less iprice. The += lets several gb1 values share one sheet row.
      if (row) misu[size_t(row)] += q.Value(1).toLongLong() - q.Value(2).toLongLong();
    }
    if (!q.Ok() || q.Error().Failed()) err = Tbl_RunDb_Failed(listPath, q.Error());
  }
  // the sheet is not shown with receivables that were never read
  if (Tbl_RunDb_Tell(err)) {
    // The panel was raised at the start, so it has to be hidden again here. A null db with an
    // empty err does not stop the fill; the receivables then count as 0.
    w.pnlPrintSemu->hide();
    return;
  }
  for (int r : {5, 6, 7, 8, 9, 10, 13, 14, 15, 16, 17, 18}) {
    s.SetText(r, 9, QString::number(misu[size_t(r)]));
    // Column 10 is what was received less the net receivables: 200000 in column 8 and 30000 in
    // column 9 give 170000.
    s.SetText(r, 10, QString::number(int64_t(Semu_Num(s, r, 8)) - misu[size_t(r)]));
  }
  // Only columns 9 and 10 are summed here; columns 3 to 8 of rows 11 and 19 were already copied
  // from the seventh grid.
  for (const auto& [total, first] : {std::pair{11, 5}, std::pair{19, 13}}) {
    int64_t m = 0, in = 0;
    for (int r = first; r < first + 6; ++r) {
      m += int64_t(Semu_Num(s, r, 9));
      in += int64_t(Semu_Num(s, r, 8) - Semu_Num(s, r, 9));
    }
    s.SetText(total, 9, QString::number(m));
    s.SetText(total, 10, QString::number(in));
  }
  const Spread& all = *w.SpTbl1[6];
  // Columns 13 to 18 follow the same order as each half, so C and P change places here as well.
  static const int kFrom[6] = {13, 14, 16, 15, 17, 18};  // into columns 3 to 8
  for (int k = 0; k < 6; ++k) s.SetText(21, 3 + k, Semu_Thousands(int64_t(Tbl_CellNumber(all.GetText(32, kFrom[k])))));
  for (int c : {9, 10}) s.SetText(21, c, QString::number(int64_t(Semu_Num(s, 11, c) + Semu_Num(s, 19, c))));
}

// Sums columns 3 to 8 again from the sheet's own class rows instead of the grids. Columns 9 and 10
// are not touched and keep what SemuSheet_Fill wrote.
void SemuSheet_Recalc(FrmTbl4& w) {
  Spread& s = *w.SpTMP;
  if (s.MaxRows() < 21) return;
  for (int c = 3; c <= 8; ++c) {
    int64_t out = 0, in = 0;
    for (int r = 5; r <= 10; ++r) out += int64_t(Semu_Num(s, r, c));
    for (int r = 13; r <= 18; ++r) in += int64_t(Semu_Num(s, r, c));
    s.SetText(11, c, QString::number(out));
    s.SetText(19, c, QString::number(in));
    s.SetText(21, c, QString::number(out + in));
  }
}

void SemuSheet_Print(FrmTbl4& w) {
  Spread& s = *w.SpTMP;
  if (s.MaxRows() < 51) return;
  // The print copy lies 30 rows below the sheet: titles go from rows 2 and 3 to 32 and 33, figures
  // from rows 5 to 21 to 35 to 51. Blanking zeros in the copy leaves the working sheet's zeros in
  // place. The copy is made before the question, so it stays even when the answer is no.
  s.SetText(32, 5, s.GetText(2, 5));
  s.SetText(33, 10, s.GetText(3, 10));
  for (int r = 5; r <= 21; ++r)
    for (int c = 3; c <= s.MaxCols(); ++c) {
      const QString t = s.GetText(r, c);
      s.SetText(r + 30, c, t == QLatin1String("0") ? QString() : t);
    }
  if (Msg_Box(QStringLiteral("출력하겠습니까?"), vbYesNo + vbInformation, QStringLiteral("확인")) != vbYes) return;
  Tbl_Printer_Select();
  GridPrint p;
  p.colHeaders = p.rowHeaders = p.border = p.gridLines = p.rowNumbers = false;
  p.rowHeight = 0;
  p.headWidth = 0;
  p.fitToPage = true;
  p.row1 = 31;
  p.row2 = s.MaxRows();
  p.col1 = 1;
  p.col2 = s.MaxCols();
  p.leftMargin = Tbl_MarginLeft[33];
  p.topMargin = Tbl_MarginTop[33];
  QString err;
  const bool ok = Grid_Print(s, p, Tbl_PrintPrinter(), &err);
  // Restored before the result is looked at, so that a failed print also gives back the printer
  // chosen before.
  Tbl_Printer_Restore();
  if (!ok) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return;
  }
  Msg_Box(QStringLiteral("세무신고용통계 출력완료"), vbInformation, QStringLiteral("확인"));
  // The panel closes only after a successful print; after a refusal or an error it stays open for
  // another try.
  w.pnlPrintSemu->hide();
}

// --- the window's tax-report controls -----------------------------------------------------------------

void SemuCommand_Click(FrmTbl4& w, int index) {
  switch (index) {
    case 0:
      w.lblinfo->setText(Semu_GuideText());
      // isHidden tells whether the panel itself was hidden, even while its parent is not on
      // screen, so each click switches the state reliably.
      w.pnlInfo->setVisible(w.pnlInfo->isHidden());
      if (!w.pnlInfo->isHidden()) w.pnlInfo->raise();
      break;
    case 1: SemuSheet_Fill(w); break;
    case 2: SemuSheet_Print(w); break;
    case 3: w.pnlPrintSemu->hide(); break;
    case 4: SemuStat_Run(w); break;
    case 5: w.pnlInfo->hide(); break;
    default: break;
  }
}

// Shares pnlInfo with the guide text, so calling this while the guide is open closes the panel
// instead of changing to the summary.
void SemuSummary_Toggle(FrmTbl4& w) {
  w.lblinfo->setText(Semu_SummaryText(w, false));
  w.pnlInfo->setVisible(w.pnlInfo->isHidden());
  if (!w.pnlInfo->isHidden()) w.pnlInfo->raise();
}

namespace {

// The tax list's print: the list as a cell range with its title and period, at the margins of slot 33.
bool SemuList_GridPrint(FrmTbl4& w) {
  Spread& g = *w.spList;
  GridPrint p;
  p.colHeaders = true;
  p.rowHeaders = p.gridLines = p.rowNumbers = false;
  p.border = true;
  p.rowHeight = 0;
  p.headWidth = 0;
  p.fitToPage = true;
  p.row1 = 1;
  p.row2 = g.MaxRows();
  p.col1 = 1;
  p.col2 = g.MaxCols();
  p.leftMargin = Tbl_MarginLeft[33];
  p.topMargin = Tbl_MarginTop[33];
  p.footer = QStringLiteral("/c/p");
  // SemuList_Period was set by the run, so the printed title names the period of the listed rows
  // even if the day lists have been changed since.
  p.header = QStringLiteral("/fn\"굴림체\"/fz\"14\"/fb1/fi0/fu1/fk0/fs1/l세무신고통계 리스트/n") + w.SemuList_Period +
             QStringLiteral("(출력일:") +
             Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(")/n");
  QString err;
  if (!Grid_Print(g, p, Tbl_PrintPrinter(), &err)) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  return true;
}

}  // namespace

void SemuList_Print(FrmTbl4& w) {
  if (w.spList->MaxRows() < 1) return;
  if (SemuList_GridPrint(w)) Msg_Box(QStringLiteral("출력완료"), vbExclamation, QStringLiteral("완  료"));
}

// Prints like SemuList_Print but without a message on success; an error is still shown by
// SemuList_GridPrint.
void SemuList_SmartPrint(FrmTbl4& w) {
  if (w.spList->MaxRows() >= 1) SemuList_GridPrint(w);
}

}  // namespace qel
