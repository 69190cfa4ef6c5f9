/*
 * Adds up, per patient and calendar month, the fee codes mapped to AH200 that the slip rows of the
 * monthly chart databases carry. The period is cut into months, each existing month file is
 * queried with the tab's conditions, and the hits are added straight into the grid cells, so the
 * grid itself is the accumulator. Row 1 is kept for the totals, which are calculated after the
 * last month from the cell values. The grid must have its 17 columns before a count runs.
 */
#include "statistics/treat/tbl3_chronic.h"

#include <QApplication>
#include <QComboBox>
#include <QHash>
#include <QLineEdit>
#include <QProgressBar>
#include <memory>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_lists.h"

namespace qel {

// A period from 2024-03-15 to 2024-05-20 gives 2403 (20240315 to 20240331), 2404 (20240401 to
// 20240431) and 2405 (20240501 to 20240520). The end dates serve as bounds in an SQL comparison,
// so they need not exist in the calendar.
std::vector<Tbl3Month> Tbl3_YearMonths(const TblPeriod& p) {
  std::vector<Tbl3Month> out;
  if (p.FromYear != p.ToYear) return out;
  const int m1 = p.FromMonth.toInt(), m2 = p.ToMonth.toInt();
  for (int m = m1; m <= m2; ++m) {
    const QString mm = QStringLiteral("%1").arg(m, 2, 10, QLatin1Char('0'));
    Tbl3Month month;
    month.yymm = p.FromYear.right(2) + mm;
    month.from = p.FromYear + mm + (m == m1 ? p.FromDay : QStringLiteral("01"));
    month.to = p.FromYear + mm + (m == m2 ? p.ToDay : QStringLiteral("31"));
    out.push_back(month);
  }
  return out;
}

QStringList Tbl3_ChronicCodes(DbError* err) {
  QStringList codes;
  std::unique_ptr<Database> db = Database::Open(Db_Medi + QStringLiteral(".mdb"), Database::ReadOnly, err);
  if (!db) return codes;
  Query q(*db, QStringLiteral("SELECT code FROM medi WHERE ycode5 = ?"));
  q.Bind(1, QStringLiteral("AH200"));
  while (q.Next()) {
    const QString c = Trim(q.Value(0).toString());
    // Duplicates are dropped because Tbl3_PageCodeCount loops over this list: a code held twice
    // would count one page twice.
    if (!c.isEmpty() && !codes.contains(c)) codes << c;
  }
  if (err && q.Error().Failed()) *err = q.Error();
  return codes;
}

void Tbl3_ChronicCodes_Missing() {
  Msg_Box(QStringLiteral("수가자료을 확인하세요\n만성질환관리료(AH200) 코드가 없습니다."), vbCritical,
          QStringLiteral("코드없음"));
}

// Counts by fee code, not by position: a page listing one fee code three times gives 1, a page
// with two different fee codes gives 2.
int Tbl3_PageCodeCount(const QStringList& pageCodes, const QStringList& feeCodesUpper) {
  int n = 0;
  for (const QString& fee : feeCodesUpper)
    if (pageCodes.contains(fee)) ++n;
  return n;
}

void Tbl3_ChronicGrid_Layout(Spread& g) {
  g.SetMaxCols(17);
  g.SetText(0, 1, QStringLiteral("챠트번호"));
  g.SetText(0, 2, QStringLiteral("이    름"));
  for (int m = 1; m <= 12; ++m) g.SetText(0, m + 2, QStringLiteral("%1월").arg(m));
  g.SetText(0, 15, QStringLiteral("년 총계"));
  g.SetText(0, 16, QStringLiteral("시작"));
  g.SetText(0, 17, QStringLiteral("끝"));
  g.SetRow(-1);
  for (int c : {16, 17}) {
    g.SetCol(c);
    g.SetCellType(CellType::CheckBox);
  }
}

// A month that is there but cannot be read: the counts would be short, so none is shown.
void ChronicFee_Stop(FrmTbl3& w, const QString& err) {
  // Cutting back to row 1 also drops the patient rows of months already counted.
  w.SpTbl7->SetMaxRows(1);
  w.SpTbl7->ClearRange(1, 1, 1, 17, true);
  w.Prgtbl->setValue(0);
  Tbl_RunDb_Tell(err);
}

void ChronicFee_Usage(FrmTbl3& w) {
  Spread& g = *w.SpTbl7;
  QProgressBar& bar = *w.Prgtbl;
  const TblPeriod& p = Tbl_Period;
  // An end year before the start year shows no message: Tbl3_YearMonths then returns no months and
  // the totals come out as 0.
  if (p.ToYear.toInt() > p.FromYear.toInt()) {
    Msg_Box(QStringLiteral("기간입력오류!!!"));
    return;
  }
  g.SetMaxRows(1);
  g.ClearRange(1, 1, 1, 17, true);
  QHash<QString, int> rowOf;
  QStringList feeCodes;
  // The fee codes are read once, at the first month whose file exists, so a period without files
  // never opens the fee master.
  bool codesRead = false;
  for (const Tbl3Month& month : Tbl3_YearMonths(p)) {
    const QString path = Tbl_DbChartPrefix + month.yymm + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    if (!codesRead) {
      DbError err;
      for (const QString& c : Tbl3_ChronicCodes(&err)) feeCodes << c.toUpper();
      codesRead = true;
      if (feeCodes.isEmpty()) {
        if (err.Failed()) Msg_Box(Db_Medi + QStringLiteral(".mdb : ") + err.text, vbExclamation, QStringLiteral("확인"));
        else Tbl3_ChronicCodes_Missing();
        return;
      }
    }
    QString err;
    std::unique_ptr<Database> db = Tbl_RunDb_Open(path, &err);
    // No database and no error text means the month is passed over; with an error text the whole
    // run stops.
    if (!db && err.isEmpty()) continue;
    if (!db) return ChronicFee_Stop(w, err);
    QString sql = QStringLiteral("SELECT * FROM slip WHERE ymd >= ? and ymd <= ?");
    QVariantList args{month.from, month.to};
    const QString chart = Trim(w.SMask7->text());
    if (!chart.isEmpty()) {
      sql += QStringLiteral(" and code = ?");
      args << chart;
    }
    // sql and args must grow together and in the same order, since the values are bound to the
    // placeholders by position.
    bool first = false;
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb4"), w.SCombo7[0]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb5"), w.SCombo7[1]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb1"), w.SCombo7[2]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb2"), w.SCombo7[3]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb3"), w.SCombo7[4]);
    Query q(*db, sql + QStringLiteral(" ORDER BY rowid"));
    if (!q.Ok()) return ChronicFee_Stop(w, Tbl_RunDb_Failed(path, q.Error()));
    q.BindAll(args);
    // Index n holds the column of code n, so slot 0 stays unused. The names are resolved at the
    // first row of each file, and a negative index ends the code list at the first missing column.
    std::array<int, 31> ci{};
    bool looked = false;
    // Month 2403 goes to column 5: columns 3 to 14 are January to December.
    const int col = month.yymm.right(2).toInt() + 2;
    while (q.Next()) {
      if (!looked) {
        for (int n = 1; n <= 30; ++n) ci[size_t(n)] = q.ColumnIndex(QStringLiteral("code%1").arg(n));
        looked = true;
      }
      QStringList codes;
      for (int n = 1; n <= 30 && ci[size_t(n)] >= 0; ++n) codes << Trim(q.Value(ci[size_t(n)]).toString()).toUpper();
      const int hits = Tbl3_PageCodeCount(codes, feeCodes);
      if (hits == 0) continue;
      const QString code = Trim(q.Value(QStringLiteral("code")).toString());
      // 0 can mean "not listed yet" because patient rows start at 2. A row is added at the first
      // hit, so patients without one do not appear.
      int r = rowOf.value(code, 0);
      if (!r) {
        r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        rowOf.insert(code, r);
        g.SetText(r, 1, code);
        g.SetText(r, 2, Tbl_Person_Find(code) ? Tbl_Lookup.Nm : QString());
      }
      g.SetText(r, col, QString::number(int(Val(g.GetValue(r, col))) + hits));
      // The number of pages is not known beforehand, so the bar simply stops at its maximum.
      bar.setValue(std::min(bar.maximum(), bar.value() + 1));
    }
    if (q.Error().Failed()) return ChronicFee_Stop(w, Tbl_RunDb_Failed(path, q.Error()));
    QApplication::processEvents();
  }
  // the totals: values in place of the grid's formulas
  const int last = g.MaxRows();
  if (last >= 2) {
    g.SetText(1, 2, QStringLiteral(" ※ 총 계 "));
    g.SetRow(1);
    g.SetCol(2);
    g.SetFontBold(true);
  }
  // Column totals come first: the next loop includes row 1 and builds its year total from the sums
  // written here.
  for (int c = 3; c <= 14; ++c) {
    int sum = 0;
    for (int r = 2; r <= last; ++r) sum += int(Val(g.GetValue(r, c)));
    g.SetText(1, c, QString::number(sum));
  }
  for (int r = 1; r <= last; ++r) {
    int sum = 0;
    for (int c = 3; c <= 14; ++c) sum += int(Val(g.GetValue(r, c)));
    g.SetText(r, 15, QString::number(sum));
  }
  g.SetRow(1);
  g.SetCol(-1);
  g.SetFontBold(true);
  bar.setValue(0);
}

void ChronicFee_Click(FrmTbl3& w, int col, int row) {
  Spread& g = *w.SpTbl7;
  if (row == 0) {
    // Sorting starts at row 2 to keep the totals row on top, and needs at least two patient rows.
    if (col >= 1 && col <= 10 && g.MaxRows() > 2) Tbl_SpSort(g, col, 1, 2, g.MaxRows(), 1, g.MaxCols());
    return;
  }
  if (col == 16 || col == 17) Tbl3_Mark_KeepOne(g, col, row);
}

}  // namespace qel
