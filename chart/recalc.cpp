/*
 * Reopens stored visits in the chart window, prices them again and writes them back, either for
 * the visits in Simsa_Visits or for the rows of the review-error grid. Both runs go through
 * Recalc_VisitWrite, which drives the window's own controls, so the grids and the calculation
 * globals hold one visit at a time and the visits have to run one after another. The list run then
 * fills a missing diagnosis list and saves the settlement through Visit_SaveHooks, which must be
 * installed beforehand. The grid run moves Calc_Mode from 1 while pricing to 2 for the review and
 * back to 0.
 */
#include "chart/recalc.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>

#include "chart/chart_write.h"
#include "chart/command_bar.h"
#include "chart/frmchart.h"
#include "chart/order_grid.h"
#include "chart/order_repeat.h"
#include "chart/save_side.h"
#include "chart/visit_calc.h"
#include "chart/visit_classify.h"
#include "chart/visit_save.h"
#include "core/paths.h"
#include "desk/prescription/prescription_checks.h"
#include "core/patient_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/stmt_header.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/earlier_calc.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "fee/visit_prepare.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "chart/chart_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Recalc_Visit; with amounts, the visit's itemised amounts go in the pages' own write (a kill leaves
// the re-priced pages and their amounts together).
bool Recalc_VisitWrite(frmchart& w, const QString& chartNo, const QString& date, bool findAdmission, bool needPages,
                       bool amounts) {
  // open the visit as the doctor would
  w.ChtMask_GotFocus(0);
  Yield();
  w.ChtMask[0]->SetText(Trim(chartNo));
  w.ChtMask[1]->SetText(Trim(date));
  Yield();
  // Return in the chart number box is what opens the visit, so both masks must be filled before
  // it. The tests below read the outcome from the window's fields and flags.
  w.ChtMask_KeyDown(0, vbKeyReturn);
  Yield();
  // nothing to recalculate: no patient, no stored pages when they are needed, or a failed read
  if (Trim(w.ChtMask[0]->Text()).isEmpty() || Trim(w.ChtMask[1]->Text()).isEmpty() || Trim(w.Text1->text()).isEmpty()) return false;
  if (needPages && !w.OrderPage_Found) return false;
  if (w.Visit_LoadFailed) return false;
  // the grids gathered; repeated orders marked when set for recalculation
  ChartFeeWindow win(w);
  // The gathering comes before the repeat check, the preparation and the pricing, which work on
  // the visit gathered here and not on the stored pages.
  ChtSp_Gather(win);
  const QString s152 = Setting_FeeValidityWhenChoice();
  if (int(Val(Setting_ClaimFeeValidityChoice())) != 0 && (s152 == QLatin1String("2") || s152 == QLatin1String("3")))
    Order_RepeatCheck(Trim(chartNo), Trim(date));
  // a visit whose lines could not all be placed is not priced
  if (!Visit_Prepare(Trim(date))) return false;
  Calc_Reset(win);
  Yield();
  // an inpatient visit is priced from its admission day
  const int gb1 = std::max(0, w.ChtComBo[0]->currentIndex());
  // Stays empty for an outpatient visit and whenever findAdmission is false; the pricing then gets
  // no admission day.
  QString admission;
  if (findAdmission && Gb1_IsInpatient(gb1)) {
    IpInf_FindInGrid(win, Trim(date));
    admission = IpInf_Inil;
  }
  // price the visit
  Room_DaysDone = 0;
  Visit_Code = Trim(chartNo);
  Visit_DefDay = w.ChtSp[ChtGrid::Order]->GetText(1, 2);
  QString d = Trim(date);
  // A combo box with nothing selected reports index -1, which goes in as 0 here and in the totals
  // below.
  SumPrice_Calc(win, d, admission, int16_t(gb1), int16_t(std::max(0, w.ChtComBo[1]->currentIndex())),
                int16_t(std::max(0, w.ChtComBo[2]->currentIndex())), Visit_DefDay, int16_t(std::max(0, w.ChtComBo[3]->currentIndex())));
  Yield();
  ChtSumPrice_Hap(win, Trim(date), gb1, std::max(0, w.ChtComBo[1]->currentIndex()), std::max(0, w.ChtComBo[2]->currentIndex()),
                  std::max(0, w.ChtComBo[5]->currentIndex()));
  Yield();
  // Taken from the window only after pricing and totals, so that the write carries the new
  // figures.
  ChartWriteVisit v = Chart_WriteInput(w);
  if (amounts) {
    JointStep step;
    DbError e;
    // A failure here returns before ChtWrite, so neither the pages nor the amounts of this visit
    // are written.
    if (!Clspr_Step(*w.SumPriceSpread, Trim(chartNo), Trim(date), &step, &e)) {
      DbCheck_Tell(step.path, e);
      return false;
    }
    // An empty path means the step has nothing to write. The step is moved into the write's list
    // and must not be used afterwards.
    if (!step.path.isEmpty()) v.alongside.push_back(std::move(step));
  }
  return ChtWrite(v);
}

}  // namespace

bool Recalc_Visit(frmchart& w, const QString& chartNo, const QString& date, bool findAdmission, bool needPages) {
  return Recalc_VisitWrite(w, chartNo, date, findAdmission, needPages, false);
}

// A visit that could not be repriced skips its remaining steps and the run goes on with the next.
// With Simsa_PsOpt off, each repriced visit has its settlement saved; with it on, only a visit for
// which OutRx_Issues holds and Ps_CheckOrders returns nothing, and only under drug separation
// choice "1".
void Simsa_Recalc(frmchart& w) {
  const QString caption = w.windowTitle();
  const int n = int(Simsa_Visits.size());
  if (n > 0) {
    w.ChtSpView[10]->hide();
    for (int i = 0; i < n; ++i) {
      const SimsaVisit v = Simsa_Visits[size_t(i)];
      // The percentage counts the visit being started: the first of 3 shows 33%, the last 100%.
      w.setWindowTitle(QStringLiteral("계산심사 : Total(") + QString::number(n) + QStringLiteral(")") +
                       QString::number((i + 1) * 100 / n) + QStringLiteral("%"));
      if (!Recalc_VisitWrite(w, v.chartNo, v.date, true, false, Simsa_Clspr)) continue;
      if (Simsa_DisGen) {
        // False with an empty err means there was nothing to fill, so only a real failure is
        // shown, and even that does not hold up the settlement below.
        QString err;
        if (!DisDay_FillMissing(Trim(v.chartNo), Trim(v.date), &err) && !err.isEmpty())
          Msg_Box(err, vbExclamation, QStringLiteral("확인"));
      }
      // the settlement's save without printing (PriceChart_Install)
      if (!Simsa_PsOpt) {
        Yield();
        // The hook reads the visit from the chart's controls and globals, so it has to run before
        // the next visit is opened.
        Visit_SaveHooks.frmPrice_SaveOnly(w);
      } else if (Setting_DrugSeparationChoice() == QLatin1String("1") &&
                 OutRx_Issues(std::max(0, w.ChtComBo[0]->currentIndex()), std::max(0, w.ChtComBo[2]->currentIndex())) &&
                 Ps_CheckOrders(Chart_SaveView(w), std::max(0, w.ChtComBo[0]->currentIndex())).isEmpty()) {
        // the visit's prescription, numbered when it has none
        if (Trim(Visit_SaveHooks.PsHead_Last(Trim(v.chartNo), Trim(v.date))).isEmpty())
          Visit_SaveHooks.Ps_Save(Trim(v.chartNo), Trim(v.date), QString(), 0, w.ChtSp[ChtGrid::Order]);
        Yield();
        // Comes after the prescription save, so that the number exists when the settlement is
        // saved.
        Visit_SaveHooks.frmPrice_SaveOnly(w);
      }
    }
    w.ChtSpView[10]->show();
  }
  // Reset even when the list was empty, so no later calculation runs in the review's mode.
  Calc_Mode = 0;
  Simsa_DisGen = false;
  w.setWindowTitle(caption);
}

// Passes through three gates (the month's file exists, the class keeps diagnoses by day, no dated
// list yet), then picks a source row, copies it and stamps it with this visit's key and date.
// False covers both "nothing to do" and "failed"; only err tells them apart.
bool DisDay_FillMissing(const QString& chartNo, const QString& date, QString* err) {
  const QString code = Trim(chartNo), ymd = Trim(date);
  // only a visit that keeps its diagnoses by day (its class read from its first page)
  const QString path = ChartDb_Path(ymd) + QStringLiteral(".mdb");
  if (!File_Exists(path)) return false;
  DbError e;
  auto db = Database::Open(path, Database::ReadWrite, &e);
  auto fail = [&](const DbError& x) {
    if (err) *err = path + QStringLiteral(" 데이타베이스 확인\r\n") + x.text;
    return false;
  };
  if (!db) return fail(e);
  // A visit without a stored page gives null here and is treated as class 0.
  const QVariant gb1 =
      db->Scalar(QStringLiteral("SELECT gb1 FROM slip WHERE code = ? AND ymd = ? ORDER BY No LIMIT 1"), {code, ymd}, &e);
  if (e.Failed()) return fail(e);
  if (!Dis_KeptByDay(ymd, int16_t(gb1.isNull() ? 0 : gb1.toInt()))) return false;
  // A row whose first code is blank counts as no list. The DELETE before the insert clears such a
  // row when it has the same key.
  const QVariant have = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM DisDay WHERE code = ? AND ymd = ? AND TRIM(code1) <> ''"),
                                   {code, ymd}, &e);
  if (e.Failed()) return fail(e);
  if (have.toInt() > 0) return false;
  QStringList cols;
  for (int n = 1; n <= 12; ++n)
    for (const char* f : {"code", "nm", "tuk", "gb", "susul", "kwa", "way", "wayy", "kulka", "ro"}) cols << QString::fromLatin1(f) + QString::number(n);
  QStringList extra;
  for (int n = 1; n <= 6; ++n) extra << QStringLiteral("temptext%1").arg(n);
  extra << QStringLiteral("tn1") << QStringLiteral("tn2") << QStringLiteral("tt1") << QStringLiteral("tt2");
  // the source: the newest earlier dated list with a first code, else the standing list "01"
  QString from = QStringLiteral("DisDay"), where = QStringLiteral("code = ? AND ymd < ? AND TRIM(code1) <> '' ORDER BY ymd DESC");
  // yyyymmdd texts sort as dates, so a plain text comparison finds earlier days and the descending
  // order puts the newest first.
  QVariantList args{code, ymd};
  int sangs = 12;
  // Uses the same condition with everything from " ORDER" cut off, so the count and the later read
  // agree on which rows qualify.
  const QVariant dated = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM DisDay WHERE ") + where.left(where.indexOf(QLatin1String(" ORDER"))), args, &e);
  if (e.Failed()) return fail(e);
  if (dated.toInt() == 0) {
    from = QStringLiteral("dis");
    where = QStringLiteral("code = ? AND sw = '01'");
    args = {code};
    // Only sang1 to sang6 are read from the standing list, against twelve from a dated one; the
    // new row then leaves sang7 to sang12 unset.
    sangs = 6;
    const QVariant standing = db->Scalar(QStringLiteral("SELECT COUNT(*) FROM dis WHERE ") + where, args, &e);
    if (e.Failed()) return fail(e);
    if (standing.toInt() == 0) return false;
  }
  QStringList take = cols + extra;
  for (int n = 1; n <= sangs; ++n) take << QStringLiteral("sang%1").arg(n);
  Query q(*db, QStringLiteral("SELECT ") + take.join(QStringLiteral(", ")) + QStringLiteral(" FROM ") + from + QStringLiteral(" WHERE ") +
                  where + QStringLiteral(" LIMIT 1"));
  q.BindAll(args);
  if (!q.Next()) return q.Error().text.isEmpty() ? false : fail(q.Error());
  QVariantList values;
  // names and values grow in step from here on; each name needs its value at the same position,
  // because the INSERT binds by order.
  QStringList names = take;
  for (int i = 0; i < take.size(); ++i) values << q.Value(i);
  // the day of every copied line is the visit date
  for (int n = 1; n <= 12; ++n) {
    names << QStringLiteral("day%1").arg(n);
    // A line with a blank code gets a blank day, so that only filled lines carry the visit date.
    values << (Trim(q.Value((n - 1) * 10).toString()).isEmpty() ? QVariant(QString()) : QVariant(ymd));
  }
  names << QStringLiteral("Key") << QStringLiteral("code") << QStringLiteral("Sw") << QStringLiteral("YMD") << QStringLiteral("No");
  // Chart number 123 on 20240105 gives "123^01^20240105".
  const QString key = code + QStringLiteral("^01^") + ymd;
  values << key << code << QStringLiteral("01") << ymd << 0;
  QStringList marks;
  for (int i = 0; i < names.size(); ++i) marks << QStringLiteral("?");
  QVariantList insertArgs = values;
  // One transaction: the && chain stops at the first failing step, and the rollback then brings
  // back a row the DELETE had removed.
  const bool ok = db->Begin(&e) && db->Exec(QStringLiteral("DELETE FROM DisDay WHERE Key = ?"), {key}, &e) &&
                  db->Exec(QStringLiteral("INSERT INTO DisDay (") + names.join(QStringLiteral(", ")) + QStringLiteral(") VALUES (") +
                               marks.join(QStringLiteral(", ")) + QStringLiteral(")"),
                           insertArgs, &e) &&
                  db->Commit(&e);
  if (!ok) {
    db->Rollback();
    return fail(e);
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// the review-error tab

void frmchart::SSCommand3_Click() {
  const QString from = QString(ErrComBoDay[0]->currentText()).remove('-').trimmed();
  const QString to = QString(ErrComBoDay[1]->currentText()).remove('-').trimmed();
  // The file is chosen by the year and month of the start date: 2024-01-15 becomes 20240115 and
  // the suffix 2401.
  const QString base = Setting_ReviewErrorDb() + from.mid(2, 4);
  if (!File_Exists(base + QStringLiteral(".mdb"))) {
    Msg_Box(base + QStringLiteral(" 화일 찾을수가 없거나 Err가 없습니다."));
    return;
  }
  Spread& e = *ErrSpread;
  e.ClearRange(1, 1, e.MaxRows(), e.MaxCols(), true);
  e.SetMaxRows(1);
  e.SetMaxCols(6);
  // The sixth column holds tn1, the error kind used for filtering below; it is filled but kept out
  // of sight.
  e.SetColHidden(6, true);
  e.SetActiveCell(1, 1);
  auto db = Database::Open(base + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) {
    Msg_Box(base + QStringLiteral(" 데이타베이스 확인"));
    return;
  }
  const QString caption = windowTitle();
  // The column order is the grid's order: Command4_Click relies on the code in column 1, the error
  // text in 2 and the date in 3.
  Query q(*db, QStringLiteral("SELECT code, Errt, YMD, Nm, Tt1, tn1 FROM simsa_err WHERE ymd >= ? AND ymd <= ? ORDER BY code, ymd"));
  q.BindAll({from, to});
  int row = 0;
  while (q.Next()) {
    const int kind = q.Value(5).toInt();
    if (kind <= 0) continue;
    if (!Chart_BarHooks.SimsaCfg_On(kind)) continue;
    ++row;
    if (row > e.MaxRows()) e.SetMaxRows(row);
    for (int c = 0; c < 6; ++c) e.SetText(row, c + 1, Trim(q.Value(c).toString()));
    if (row % 50 == 0) setWindowTitle(QStringLiteral("청구 List Loading : ") + QString::number(row) + QStringLiteral("건"));
  }
  setWindowTitle(caption);
  // Reached only after the list was read; the early returns leave the button as it was.
  Command4->setEnabled(true);
}

void frmchart::Command4_Click() {
  Calc_Mode = 1;
  ChtSpView[3]->hide();
  ChtSpView[0]->hide();
  const QString caption = windowTitle();
  Spread& e = *ErrSpread;
  // The cleared grid still has one row, so the row count alone does not show whether anything is
  // listed; the first cell decides.
  const int n = e.MaxRows();
  if (n > 0 && !Trim(e.GetText(1, 1)).isEmpty()) {
    ChtSpView[10]->hide();
    for (int r = 1; r <= n; ++r) {
      if (Trim(e.GetText(r, 2)).startsWith(QStringLiteral("병명"))) continue;
      setWindowTitle(QStringLiteral("계산심사 : Total(") + QString::number(n) + QStringLiteral(")") + QString::number(r * 100 / n) +
                     QStringLiteral("%"));
      // The result is not used, so a visit that is passed over does not stop the run. A visit
      // listed with several errors is repriced once per row.
      Recalc_Visit(*this, e.GetText(r, 1), e.GetText(r, 3), false, true);
    }
  }
  ChtSpView[3]->show();
  ChtSpView[0]->show();
  // Simsa_Run takes no arguments, so the period has to be in the globals before it is called.
  Simsa_From = QString(ErrComBoDay[0]->currentText()).remove('-').trimmed();
  Simsa_To = QString(ErrComBoDay[1]->currentText()).remove('-').trimmed();
  Sel_Ymd = Simsa_From;
  Calc_Mode = 2;
  Chart_BarHooks.Simsa_Run();
  Calc_Mode = 0;
  ChtSpView[10]->show();
  setWindowTitle(caption);
  Msg_Box(QStringLiteral("에러 수정완료"));
  // Reads the list again for the same period, so the grid shows what the review run left.
  SSCommand3_Click();
}

}  // namespace qel
