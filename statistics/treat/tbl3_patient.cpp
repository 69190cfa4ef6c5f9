/*
 * Fills the patient grid of tab 0 by walking the years of the period, one list database per year,
 * and merging each year's sums per patient into the rows already shown. The search owns a
 * Tbl3PatientRun and hands it from year to year; it remembers the grid row of each patient, the
 * distinct patients and the running totals. A year is read completely into memory by two queries,
 * one for visit dates and one for grouped amounts, before the grid is touched. Totals are then
 * written again from the run, so the grid is complete after each year.
 */
#include "statistics/treat/tbl3_patient.h"

#include <QComboBox>
#include <QLineEdit>
#include <QLocale>
#include <QProgressBar>
#include <QVariantList>
#include <memory>
#include <vector>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_lists.h"

namespace qel {

namespace {

// Entry c - 1 is the heading of column c, so this order must agree with the column numbers used
// where rows are written.
const char* const kTbl3PatientHeads[] = {"챠트번호", "이    름", "처음내원일", "마지막내원일", "총내원일수", "내원일",
                                         "총진료비", "청구액",   "본인부담",   "수납금액",     "시작",       "끝"};

// "###,###": empty for 0.
QString Tbl3Patient_Count(int n) { return n == 0 ? QString() : QLocale(QLocale::English).toString(n); }

// The conditions of tab 0 after the period, each value bound.
void Tbl3Patient_Where(const FrmTbl3& w, QString& sql, QVariantList& args) {
  bool first = false;
  const QString chart = Trim(w.SMask1->text());
  if (!chart.isEmpty()) {
    // The caller's text already holds a WHERE with the two dates, so this condition can start with
    // "and". Its value goes behind the dates in args because the ? marks are filled by position.
    sql += QStringLiteral(" and code = ?");
    args << chart;
  }
  Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb2"), w.SCombo1[0]);
  Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb5"), w.SCombo1[1]);
  Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb1"), w.SCombo1[2]);
  Tbl3_Condition_Add(sql, args, &first, QStringLiteral("tn1"), w.SCombo1[3]);
  Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb3"), w.SCombo1[4]);
}

// Works from the run's sums and not from the grid, so calling it again after a further year counts
// nothing twice. The person count is the size of a set: a patient seen in two years counts once.
void Tbl3Patient_Totals(Spread& g, const Tbl3PatientRun& run) {
  if (g.MaxRows() < 1) g.SetMaxRows(1);
  for (int c = 1; c <= 9; ++c) g.SetText(1, c, QString());
  g.SetText(1, 6, QStringLiteral("          ※ 총 인원수 : ") + Tbl3Patient_Count(int(run.people.size())));
  g.SetText(1, 7, run.tot.ToString());
  g.SetText(1, 8, run.claim.ToString());
  g.SetText(1, 9, run.share.ToString());
  g.SetRow(1);
  g.SetCol(-1);
  g.SetFontBold(true);
}

}  // namespace

void Tbl3_PatientGrid_Layout(Spread& g) {
  g.SetMaxCols(12);
  for (int c = 1; c <= 12; ++c) g.SetText(0, c, QString::fromUtf8(kTbl3PatientHeads[c - 1]));
  // Row -1 addresses a column as a whole, so the cell types below are not tied to one row.
  g.SetRow(-1);
  for (int c = 7; c <= 10; ++c) {
    g.SetCol(c);
    g.SetCellType(CellType::Number);
    g.SetTypeNumberShowSep(true);
    g.SetTypeNumberDecPlaces(0);  // whole won
    g.SetColWidth(c, 12);         // a period's totals run to millions
  }
  for (int c : {11, 12}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
  }
  g.SetColWidth(4, 12);  // "마지막내원일" whole
  g.SetColWidth(6, 40);
  // The paid sum is still written and added up here by the year reader; it is just not shown.
  g.SetColHidden(10, true);
}

void Tbl3_Patient_Search(FrmTbl3& w) {
  Spread& g = *w.SpTbl1;
  g.SetMaxRows(0);
  Tbl3PatientRun run;
  const TblPeriod& p = Tbl_Period;
  // Compared and bound as text, which gives date order only while month and day carry their
  // leading zeros.
  const QString from = p.FromYear + p.FromMonth + p.FromDay, to = p.ToYear + p.ToMonth + p.ToDay;
  const int y1 = int(Val(p.FromYear)), y2 = int(Val(p.ToYear));
  // a start after the end (also by its day) finds nothing: say so instead of an empty grid
  if (y1 > y2 || from > to) {
    Msg_Box(QStringLiteral("기간입력오류! 검색기간을 확인하세요."), vbOKOnly);
    return;
  }
  for (int y = y1; y <= y2; ++y) {
    const QString year = QString::number(y);
    // Only the outer years are cut: 20221115 to 20240210 reads 2022 from 20221115 to 20221231, the
    // whole of 2023, and 2024 from 20240101 to 20240210.
    const QString a = y == y1 ? from : year + QStringLiteral("0101");
    const QString b = y == y2 ? to : year + QStringLiteral("1231");
    const QString path = Tbl_DbListPrefix + year + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    // The result is not needed: a year that failed has shown its message, and the later years are
    // still read. Ascending order matters, since the merge takes the later file's last visit as
    // the newer one.
    Tbl3_PatientYear_Read(w, path, a, b, run);
  }
}

bool Tbl3_PatientYear_Read(FrmTbl3& w, const QString& path, const QString& from, const QString& to, Tbl3PatientRun& run) {
  Spread& g = *w.SpTbl1;
  QProgressBar& bar = *w.Prgtbl;
  DbError err;
  std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly, &err);
  // Common exit for the steps before the grid is changed, so a failure here leaves the rows and
  // the run as they were.
  auto fail = [&](const QString& text) {
    bar.setValue(0);
    Msg_Box(path + QStringLiteral(" : ") + text, vbExclamation, QStringLiteral("검색결과확인"));
    return false;
  };
  if (!db) return fail(err.text);

  QString where = QStringLiteral(" FROM list WHERE ymd >= ? and ymd <= ?");
  // Both queries bind this same list. The second one may add conditions only without ? marks, or
  // the positions would no longer fit.
  QVariantList args{from, to};
  Tbl3Patient_Where(w, where, args);

  // the visit dates of every patient, also of visits without an amount
  QHash<QString, QStringList> dates;
  {
    // The order by ymd makes each patient's list ascending. Codes are trimmed here and in the
    // second query alike, so that stored padding cannot part a patient from the dates.
    Query q(*db, QStringLiteral("SELECT code, ymd") + where + QStringLiteral(" ORDER BY code, ymd"));
    if (!q.Ok()) return fail(q.Error().text);
    q.BindAll(args);
    while (q.Next()) dates[Trim(q.Value(0).toString())] << Trim(q.Value(1).toString());
    if (q.Error().Failed()) return fail(q.Error().text);
  }
  struct Patient {
    QString code, first, last;
    int visits = 0;
    Currency tot, claim, share, paid;
  };
  std::vector<Patient> patients;
  {
    // First, last, count and sums cover only visits with an amount, so column 5 can be smaller
    // than the number of dates in column 6. The test on hprice also lets negative values through.
    Query q(*db, QStringLiteral("SELECT code, MIN(ymd), MAX(ymd), COUNT(*), SUM(totprice), SUM(cprice), SUM(bprice), "
                                "SUM(sprice)") +
                     where +
                     QStringLiteral(" and (sprice > 0 or totprice > 0 or mprice > 0 or hprice <> 0 or iprice > 0)"
                                    " GROUP BY code ORDER BY code"));
    if (!q.Ok()) return fail(q.Error().text);
    q.BindAll(args);
    while (q.Next()) {
      Patient pt;
      pt.code = Trim(q.Value(0).toString());
      pt.first = Trim(q.Value(1).toString());
      pt.last = Trim(q.Value(2).toString());
      pt.visits = q.Value(3).toInt();
      pt.tot = Currency::FromDouble(q.Value(4).toDouble());
      pt.claim = Currency::FromDouble(q.Value(5).toDouble());
      pt.share = Currency::FromDouble(q.Value(6).toDouble());
      pt.paid = Currency::FromDouble(q.Value(7).toDouble());
      patients.push_back(std::move(pt));
    }
    if (q.Error().Failed()) return fail(q.Error().text);
  }
  db.reset();
  // Also reached when there were visits but none with an amount; the run and its totals stay
  // unchanged.
  if (patients.empty()) {
    Msg_Box(QStringLiteral("검색내역이 없습니다!"), vbOKOnly, QStringLiteral("검색결과확인"));
    return true;
  }

  // the patients' names from one open patient database
  std::unique_ptr<Database> people = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly);
  std::unique_ptr<Query> name;
  // One prepared query serves all new patients by reset and rebind. If it cannot be had, the
  // search goes on and the name column stays empty.
  if (people) name = std::make_unique<Query>(*people, QStringLiteral("SELECT Nm FROM person WHERE code = ? LIMIT 1"));

  bar.setMaximum(int(patients.size()));
  bar.setValue(0);
  {
    Spread::Batch batch(&g);
    for (const Patient& pt : patients) {
      run.people.insert(pt.code);
      const QString visitDates = dates.value(pt.code).join(QLatin1Char(','));
      const auto found = run.rowOf.constFind(pt.code);
      if (found == run.rowOf.constEnd()) {
        // row 1 is the totals row: a patient row never takes it
        if (g.MaxRows() < 1) g.SetMaxRows(1);
        // In an empty grid the line above has just made row 1, so the first patient gets row 2.
        const int r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        run.rowOf.insert(pt.code, r);
        QString nm;
        if (name && name->Ok()) {
          name->Reset();
          name->Bind(1, pt.code);
          if (name->Next()) nm = Trim(name->Value(0).toString());
        }
        g.SetText(r, 1, pt.code);
        g.SetText(r, 2, nm);
        g.SetText(r, 3, pt.first);
        g.SetText(r, 4, pt.last);
        g.SetText(r, 5, QString::number(pt.visits));
        g.SetText(r, 6, visitDates);
        g.SetText(r, 7, pt.tot.ToString());
        g.SetText(r, 8, pt.claim.ToString());
        g.SetText(r, 9, pt.share.ToString());
        g.SetText(r, 10, pt.paid.ToString());
      } else {
        // a later year of a patient already listed
        const int r = *found;
        // The grid itself keeps a patient's sums between files: the cell is read back, added to
        // and rewritten, so 12000 shown plus 3500 from this year gives 15500. Moving rows between
        // two files would make rowOf point at the wrong patient.
        auto add = [&](int c, Currency v) {
          g.SetText(r, c, (Currency::FromDouble(Val(g.GetValue(r, c))) + v).ToString());
        };
        // Column 3 is left alone, because the years come in ascending order and the first file
        // already gave the earliest visit.
        g.SetText(r, 4, pt.last);
        g.SetText(r, 5, QString::number(int(Val(g.GetValue(r, 5))) + pt.visits));
        const QString old = g.GetText(r, 6);
        g.SetText(r, 6, old.isEmpty() ? visitDates : old + QStringLiteral(",") + visitDates);
        add(7, pt.tot);
        add(8, pt.claim);
        add(9, pt.share);
        add(10, pt.paid);
      }
      run.tot += pt.tot;
      run.claim += pt.claim;
      run.share += pt.share;
      bar.setValue(bar.value() + 1);
    }
    Tbl3Patient_Totals(g, run);
  }
  bar.setValue(0);
  return true;
}

}  // namespace qel
