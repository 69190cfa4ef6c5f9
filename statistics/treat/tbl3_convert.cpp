/*
 * Rewrites the class gb2 of slip rows according to the rules typed into a grid. The rules are read
 * once, then each existing month file is opened for writing, its matching rows are loaded into
 * memory, and the rules run over them in grid order inside one transaction. A rule sees the class
 * that earlier rules and pages have left, so the order of the rules matters. A month that fails is
 * rolled back and listed in a message at the end, while the other months still run.
 */
#include "statistics/treat/tbl3_convert.h"

#include <QApplication>
#include <QComboBox>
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
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_chronic.h"
#include "statistics/treat/tbl3_lists.h"

namespace qel {

namespace {

// The class of a choice cell: its chosen position, -1 when nothing is chosen.
int Rule_Class(const Spread& g, int row, int col) {
  const QString text = Trim(g.GetText(row, col));
  if (text.isEmpty()) return -1;
  // Dropping the first entry makes the position equal to the number in front of the item:
  // "00.구분없음" is 0 and "22.초공+초공" is 22, the values compared with and written to gb2.
  const QStringList items = Tbl3_VisitKindItems(false).mid(1);
  const int i = int(items.indexOf(text));
  return i >= 0 ? i : -1;
}

// A class of -1 makes the row unusable and it is skipped. An empty fee or disease sets no
// condition. count holds the successful updates of the current month only and returns to 0 after
// each month, written or failed.
struct Rule {
  int from = -1, to = -1;
  QString fee, disease;  // upper-cased, trimmed
  int count = 0;
};

}  // namespace

void Tbl3_RuleRow_Choices(Spread& g, int row) {
  const QStringList items = Tbl3_VisitKindItems(false).mid(1);  // "00.구분없음" .. "22.초공+초공"
  g.SetRow(row);
  g.SetCol(1);
  g.SetCellType(CellType::ComboBox);
  g.SetTypeComboBoxList(items.join(QLatin1Char('\t')));
  g.SetCol(3);
  g.SetCellType(CellType::ComboBox);
  // Cutting the list at its end leaves positions 0 to 21 unchanged, so Rule_Class can look up both
  // choice columns in the same full list.
  g.SetTypeComboBoxList(items.mid(0, 22).join(QLatin1Char('\t')));
}

void Tbl3_RuleGrid_Layout(Spread& g) {
  g.SetMaxCols(7);
  g.SetMaxRows(1);
  const char* const heads[] = {"초/재진 구분", ".", "초/재진 구분", ".", "Count", "조건(약수가코드)", "조건(병명코드)  ex-J02.9"};
  for (int c = 1; c <= 7; ++c) g.SetText(0, c, QString::fromUtf8(heads[c - 1]));
  g.SetColWidth(2, 1);
  g.SetColWidth(4, 1);
  // the titles whole
  for (const int c : {1, 3}) g.SetColWidth(c, 12);
  g.SetColWidth(6, 16);
  g.SetColWidth(7, 24);
  Tbl3_RuleRow_Choices(g, 1);
}

void Tbl3_RuleGrid_Enter(Spread& g, int col, int row) {
  if (col == 5) {
    g.SetMaxRows(g.MaxRows() + 1);
    Tbl3_RuleRow_Choices(g, g.MaxRows());
  } else if (col == 1) {
    if (g.MaxRows() > 1) g.SetMaxRows(g.MaxRows() - 1);
    // The row where Enter was pressed may be the one just removed: with three rows, Enter in row 3
    // leaves two and there is nothing to set up.
    if (row >= 1 && row <= g.MaxRows()) Tbl3_RuleRow_Choices(g, row);
  }
}

void Tbl3_RuleGrid_Clear(Spread& g) {
  // Passing through zero rows discards row 1 with its contents; going straight to one row would
  // keep them.
  g.SetMaxRows(0);
  g.SetMaxRows(1);
  Tbl3_RuleRow_Choices(g, 1);
}

QStringList VisitClass_Convert(FrmTbl3& w) {
  Spread& rules = *w.SpTbl6;
  QProgressBar& bar = *w.Prgtbl;
  QStringList written;
  // The counts are emptied before the run because each written month adds to the number already in
  // the cell.
  for (int r = 1; r <= rules.MaxRows(); ++r) rules.SetText(r, 5, QString());
  FrmTbl3::Period_Set(w.SDate6);
  const TblPeriod& p = Tbl_Period;
  if (p.ToYear.toInt() > p.FromYear.toInt()) {
    Msg_Box(QStringLiteral("기간입력오류!!!"));
    return written;
  }
  std::vector<Rule> list;
  // Unfinished rows enter the list too, so that list[i] remains grid row i + 1 when the counts are
  // written back.
  for (int r = 1; r <= rules.MaxRows(); ++r) {
    Rule rule;
    rule.from = Rule_Class(rules, r, 1);
    rule.to = Rule_Class(rules, r, 3);
    rule.fee = Trim(rules.GetText(r, 6)).toUpper();
    rule.disease = Trim(rules.GetText(r, 7)).toUpper();
    list.push_back(rule);
  }
  QStringList failed;
  for (const Tbl3Month& m : Tbl3_YearMonths(p)) {
    const QString path = Tbl_DbChartPrefix + m.yymm + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    DbError err;
    // The transaction begins before the pages are read, so from here each way out of the loop body
    // has to commit or roll back.
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadWrite, &err);
    // the month is written in one step while other workstations wait on it
    if (!db || !db->Begin(&err)) {
      failed << path + QStringLiteral(" : ") + err.text;
      continue;
    }
    // rowid comes first and is read as column 0; it identifies the page for the class check and
    // for the single-row update.
    QString sql = QStringLiteral("SELECT rowid, * FROM slip WHERE ymd >= ? and ymd <= ?");
    QVariantList args{m.from, m.to};
    const QString chart = Trim(w.SMask6->text());
    if (!chart.isEmpty()) {
      sql += QStringLiteral(" and code = ?");
      args << chart;
    }
    bool first = false;
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb4"), w.SCombo6[0]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb5"), w.SCombo6[1]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb1"), w.SCombo6[2]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb2"), w.SCombo6[3]);
    Tbl3_Condition_Add(sql, args, &first, QStringLiteral("gb3"), w.SCombo6[4]);
    struct Page {
      qint64 rowid = 0;
      QString code, ymd;
      int gb1 = 0;
      QStringList codes;
    };
    // The pages are collected first, and the inner block ends the reading query before the first
    // UPDATE, so no open cursor runs over rows that are being changed.
    std::vector<Page> pages;
    {
      Query q(*db, sql + QStringLiteral(" ORDER BY rowid"));
      if (q.Ok()) {
        q.BindAll(args);
        while (q.Next()) {
          Page pg;
          pg.rowid = q.Value(0).toLongLong();
          pg.code = Trim(q.Value(QStringLiteral("code")).toString());
          pg.ymd = Trim(q.Value(QStringLiteral("ymd")).toString());
          pg.gb1 = q.Value(QStringLiteral("gb1")).toInt();
          for (int n = 1; n <= 30; ++n) {
            const QString c = Trim(q.Value(QStringLiteral("code%1").arg(n)).toString()).toUpper();
            // The list ends at the first empty code, so a code stored after a gap is not seen by
            // the rules.
            if (c.isEmpty()) break;
            pg.codes << c;
          }
          pages.push_back(pg);
        }
      }
      if (!q.Ok() || q.Error().Failed()) {
        db->Rollback();
        failed << path + QStringLiteral(" : ") + q.Error().text;
        continue;
      }
    }
    if (pages.empty()) {
      db->Rollback();
      continue;
    }
    // Only the first rule is checked with a message, and only once a month has matching pages;
    // later rows without both classes are skipped silently in the rule loop.
    if (list.empty() || list[0].from < 0 || list[0].to < 0) {
      db->Rollback();
      if (list.empty() || list[0].from < 0)
        Msg_Box(QStringLiteral("변환할 초/재진 구분을 선택하세요!"), vbCritical, QStringLiteral("변환할 구분선택 착오"));
      else
        Msg_Box(QStringLiteral("변환될 초/재진 구분을 선택하세요!"), vbCritical, QStringLiteral("변환될 구분선택 착오"));
      continue;
    }
    // the visit's diagnoses: its day row from 2007-07 for outpatient classes, else the standing ones
    Query disDay(*db, QStringLiteral("SELECT * FROM DisDay WHERE code = ? and ymd = ? LIMIT 1"));
    Query dis(*db, QStringLiteral("SELECT * FROM dis WHERE key = ? LIMIT 1"));
    Query current(*db, QStringLiteral("SELECT gb2 FROM slip WHERE rowid = ?"));
    // Returns the twelve codes of one diagnosis row, or nothing when there is no such row or the
    // query is unusable; a rule with a diagnosis then does not match.
    auto diagnoses = [&](const Page& pg) {
      QStringList out;
      const bool daily = m.yymm >= QLatin1String("0707") && ((pg.gb1 >= 0 && pg.gb1 <= 5) || pg.gb1 == 16);
      Query& q = daily ? disDay : dis;
      if (!q.Ok()) return out;
      q.Reset();
      if (daily) {
        q.BindAll({pg.code, pg.ymd});
      } else {
        static const QList<int> outpatient{1, 2, 3, 4, 5, 12, 14, 16};
        // In month 2403, patient 123 with gb1 14 is not read by day and uses key "123^01"; gb1 6
        // uses "123^02".
        q.Bind(1, pg.code + (outpatient.contains(pg.gb1) ? QStringLiteral("^01") : QStringLiteral("^02")));
      }
      if (q.Next())
        for (int n = 1; n <= 12; ++n) out << Trim(q.Value(QStringLiteral("code%1").arg(n)).toString()).toUpper();
      return out;
    };
    bool ok = true;
    bar.setMaximum(int(pages.size()));
    bar.setValue(0);
    for (const Page& pg : pages) {
      // With rules 1 to 2 and 2 to 3 in this order, a page of class 1 ends as 3. The class is read
      // again for each rule because an earlier rule, or a day-wide update made for another page,
      // may have changed it.
      for (Rule& rule : list) {
        // After a failed update no further rule is applied in this month; the remaining pages only
        // move the bar.
        if (!ok) break;
        if (rule.from < 0 || rule.to < 0) continue;
        // the page's class as this run has left it
        current.Reset();
        current.Bind(1, pg.rowid);
        if (!current.Next()) continue;
        if (current.Value(0).toInt() != rule.from) continue;
        if (!rule.fee.isEmpty() && !pg.codes.contains(rule.fee)) continue;
        if (!rule.disease.isEmpty() && !diagnoses(pg).contains(rule.disease)) continue;
        // A rule with a fee or diagnosis condition applies to the visit, so it sets the class on
        // all slip rows of that patient and day; a rule without one changes just this page.
        if (!rule.fee.isEmpty() || !rule.disease.isEmpty())
          ok = db->Exec(QStringLiteral("UPDATE slip SET gb2 = ? WHERE code = ? and ymd = ?"), {rule.to, pg.code, pg.ymd}, &err);
        else
          ok = db->Exec(QStringLiteral("UPDATE slip SET gb2 = ? WHERE rowid = ?"), {rule.to, pg.rowid}, &err);
        // Counts update statements, not changed rows: a day-wide update of three pages adds 1.
        if (ok) ++rule.count;
      }
      bar.setValue(bar.value() + 1);
      QApplication::processEvents();
    }
    ok = ok && db->Commit(&err);
    if (!ok) {
      // The rollback depends on whether the transaction is still open, since a failed commit also
      // leads here.
      if (db->InTransaction()) db->Rollback();
      failed << path + QStringLiteral(" : ") + err.text;
      for (Rule& rule : list) rule.count = 0;
      continue;
    }
    written << m.yymm;
    // Reached only after the commit, so the grid shows no counts of a month that was rolled back.
    // A cell holding 4 becomes 7 when this month adds 3.
    for (size_t i = 0; i < list.size(); ++i)
      rules.SetText(int(i) + 1, 5, QString::number(Val(rules.GetValue(int(i) + 1, 5)) + list[i].count));
    for (Rule& rule : list) rule.count = 0;
    Msg_Box(QStringLiteral("변환완료. 청구전에 `심사-다시계산` 을 해야 정확한 금액이 산출됨."));
  }
  bar.setValue(0);
  if (!failed.isEmpty())
    Msg_Box(failed.join(QStringLiteral("\n")) + QStringLiteral("\n\n위 자료를 변환하지 못했습니다."), vbCritical,
            QStringLiteral("변환실패"));
  return written;
}

}  // namespace qel
