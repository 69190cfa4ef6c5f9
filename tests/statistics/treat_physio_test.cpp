// Tab 7 of the treatment statistics window over fixture month chart databases and a fixture fee
// master: the code tables by day and by month, the daily ledger with its therapist conditions and
// subtotal rows, and the ledger's two-column pages.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTimer>
#include <QDeadlineTimer>
#include <QCoreApplication>
#include <memory>

#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_physio.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace treat_physio_test {

struct PtLine {
  QString code;
  int bun = 24;
  int sw = 0;
  double dos = 1, day = 1;
};

class TreatPhysio : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 6, 15), QTime(9, 0)));
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = QStringLiteral("2008");
    Tbl_TodayMonth = QStringLiteral("06");
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    Tbl_Period = TblPeriod{};
    Setup_Ary(409) = "#";
    script_ = std::make_unique<Dialog_Script>();
    Fee("PT1", 24, 0, "U-PT1", "표층열치료");
    Fee("PT2", 24, 0, "", "간섭파전류치료");
    Fee("GEN7", 1, 7, "U-GEN7", "도수치료");
    Fee("GEN0", 1, 0, "U-GEN0", "일반");
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    Tbl3_Hooks = Tbl3Hooks{};
    Physio_CodeList.clear();
    Clock_Set(QDateTime());
  }
  void Fee(const QString& code, int br1, int br3, const QString& ycode, const QString& nmk) {
    Insert_Row(Db_Medi + ".mdb", "medi", {{"code", code}, {"br1", br1}, {"br3", br3}, {"ycode5", ycode}, {"nmk5", nmk}});
  }
  QString Month(const QString& yymm) {
    const QString prefix = Tbl_DbChartPrefix + yymm;
    if (!QFile::exists(Path_Local(prefix + ".mdb"))) {
      DbError e;
      EXPECT_TRUE(Schema_Create(SchemaFamily::Chart, prefix, &e)) << e.text.toStdString();
    }
    return prefix + ".mdb";
  }
  void Page(const QString& chart, const QString& ymd, const std::vector<PtLine>& lines, int page = 1, int gb1 = 1,
            int gb2 = 1, int gb5 = 1) {
    QVariantMap row{{"Key", ymd + chart + QString("^%1").arg(page, 2, 10, QChar('0'))}, {"code", chart}, {"YMD", ymd},
                    {"Nm", "환자" + chart}, {"gb1", gb1}, {"gb2", gb2}, {"gb5", gb5}};
    int n = 0;
    for (const PtLine& l : lines) {
      ++n;
      row.insert(QString("code%1").arg(n), l.code);
      row.insert(QString("bun%1").arg(n), l.bun);
      row.insert(QString("sw%1").arg(n), l.sw);
      row.insert(QString("dos%1").arg(n), l.dos);
      row.insert(QString("day%1").arg(n), l.day);
    }
    Insert_Row(Month(ymd.mid(2, 4)), "slip", row);
  }
  FrmTbl3& Window() {
    if (!w_) {
      w_ = std::make_unique<FrmTbl3>();
      Tbl3_Hooks.Physio_Search = [](FrmTbl3& w, const QString& kind) { Physio_BuildWork(w, kind); };
      w_->TabTbl->setCurrentIndex(7);
    }
    return *w_;
  }
  void Kinds(bool ins, bool non) {
    Window().chk8[0]->setChecked(ins);
    Window().chk8[1]->setChecked(non);
  }
  // A monthly (or yearly) table of 2008-02 (2008).
  const Spread& Table(bool yearly = false) {
    FrmTbl3& w = Window();
    w.pnlSelect8[0]->click();
    w.Opt8[yearly ? 3 : 2]->setChecked(true);
    w.ComboY8->setCurrentText("2008년");
    w.ComboM8->setCurrentText("02월");
    if (yearly) script_->Answer(vbYes);
    w.Cmdmain_Click(0);
    return *w.spTbl8[yearly ? 1 : 0];
  }
  const Spread& Ledger(const QDate& from, const QDate& to) {
    FrmTbl3& w = Window();
    w.pnlSelect8[1]->click();
    w.SDate8[0]->setDate(from);
    w.SDate8[1]->setDate(to);
    w.Cmdmain_Click(0);
    return *w.spTbl8[2];
  }
  static int ColOf(const Spread& g, const QString& head) {
    for (int c = 1; c <= g.MaxCols(); ++c)
      if (g.GetText(0, c) == head) return c;
    return 0;
  }
  static QString Row(const Spread& g, int r, int last = 9) {
    QStringList out;
    for (int c = 1; c <= last; ++c) out << g.GetText(r, c);
    return out.join('|');
  }
  void Therapists(const std::vector<std::pair<int, QString>>& rows) {
    auto db = Database::Open(Setup_Ary(74) + "config.mdb", Database::Create);
    ASSERT_TRUE(db && db->Exec("create table if not exists MulRiPerlist (No smallint, Nm varchar(50), Key varchar(60))"));
    for (const auto& [no, nm] : rows) ASSERT_TRUE(db->Exec("insert into MulRiPerlist (No, Nm, Key) values (?, ?, ?)", {no, nm, nm}));
  }
  void Treated(const QString& chart, const QString& code, const QString& tt4) {
    Insert_Row(Setup_Ary(74) + ".mdb", "lab_list",
               {{"key", chart + code + tt4 + QString::number(++n_)}, {"chtno", chart}, {"code", code}, {"Tt4", tt4}});
  }

  TempRoot root_{true};
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl3> w_;
  int n_ = 0;
};

TEST_F(TreatPhysio, NoKindCheckedShowsTheMessageAndKeepsTheGrids) {
  Page("C1", "20080205", {{"PT1"}});
  Kinds(true, true);
  const Spread& g = Table();
  ASSERT_EQ(g.GetText(5, 2), "1");
  script_ = std::make_unique<Dialog_Script>();
  Kinds(false, false);
  Window().Cmdmain_Click(0);
  EXPECT_EQ(script_->Messages(), QStringList{"검색코드조건을 선택하세요."});
  EXPECT_EQ(g.GetText(5, 2), "1");
  EXPECT_EQ(g.GetText(0, 4), "PT1");
}

TEST_F(TreatPhysio, MonthlyTableCountsByDayWithTotals) {
  // a page with two listed codes, a marked code, a longer code, an excluded line, a general code
  Page("C1", "20080201", {{"PT1", 24, 0, 2, 3}, {"PT2", 24, 0, 1, 1}});
  Page("C1", "20080201", {{"PT1+", 24, 0, 1, 1}}, 2);
  Page("C2", "20080201", {{"PT1", 24, 1, 1, 1}, {"PT1X", 1, 0, 1, 1}});
  Page("C3", "20080229", {{"GEN7", 1, 0, 4, 1}, {"GEN0", 1, 0, 1, 1}});
  Page("C4", "20080210", {{"PT3", 24, 0, 1, 1}}, 1, 15);  // only a visit the combo below excludes uses PT3
  Page("C5", "20080301", {{"PT1", 24, 0, 9, 9}});          // next month
  struct Case {
    bool ins, non;
    QStringList heads;
    QString day1;  // row 1: patients|treatments|codes...
    QString total;
  };
  const Case cases[] = {
      // both: PT1 counts PT1, PT1+ and PT1X (and the excluded line); patients are distinct charts
      {true, true, {"PT1", "PT2", "PT3", "GEN7"}, "2|10|9|1|0|0", "4|15|9|1|1|4"},
      // insured alone: the exact code with sw 0 only; the general code never enters
      {true, false, {"PT1", "PT2", "PT3"}, "1|7|6|1|0", "2|8|6|1|1"},
      // non-covered alone: longer codes (the marked and PT1X) but not the exact code; patients with a
      // marked or excluded line
      {false, true, {"PT1", "PT2", "PT3", "GEN7"}, "2|2|2|0|0|0", "2|2|2|0|0|0"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2").arg(c.ins).arg(c.non).toStdString());
    Kinds(c.ins, c.non);
    const Spread& g = Table();
    QStringList heads;
    for (int col = 4; col <= g.MaxCols(); ++col) heads << g.GetText(0, col);
    EXPECT_EQ(heads, c.heads);
    EXPECT_EQ(g.GetText(1, 1), "2008-02-01");
    EXPECT_EQ(Row(g, 1, g.MaxCols()).section('|', 1), c.day1);
    EXPECT_EQ(g.GetText(29, 1), "2008-02-29");
    for (int r = 30; r <= 31; ++r) EXPECT_EQ(Row(g, r, g.MaxCols()).remove('|'), "");
    EXPECT_EQ(g.GetText(32, 1), "합  계 :");
    EXPECT_EQ(Row(g, 32, g.MaxCols()).section('|', 1), c.total);
    EXPECT_TRUE(g.Format(32, 2).bold);
  }
  EXPECT_EQ(script_->Messages().count("작성완료"), 3);

  // the insurance combo: PT3's only visit is industrial-accident inpatient (15): its column stays, with zeros
  Kinds(true, true);
  Window().SCombo8[0]->setCurrentIndex(20);  // "18.외래(보험,보호)": gb1 1 to 5
  const Spread& g = Table();
  const int pt3 = ColOf(g, "PT3");
  ASSERT_GT(pt3, 0);
  EXPECT_EQ(g.GetText(10, pt3), "0");
  EXPECT_EQ(g.GetText(32, pt3), "0");
  Window().SCombo8[0]->setCurrentIndex(17);  // "15.산재입원"
  Table();
  EXPECT_EQ(g.GetText(10, ColOf(g, "PT3")), "1");
  EXPECT_EQ(g.GetText(1, ColOf(g, "PT1")), "0");

  // union codes head the columns; a code the fee master lacks (PT3) or without one (PT2) keeps its own
  Window().SCombo8[0]->setCurrentIndex(0);
  Window().Opt8[1]->setChecked(true);
  Table();
  QStringList heads;
  for (int col = 4; col <= g.MaxCols(); ++col) heads << g.GetText(0, col);
  EXPECT_EQ(heads, (QStringList{"U-PT1", "PT2", "PT3", "U-GEN7"}));

  // the work database holds each page once, with its physical-therapy lines packed
  auto db = Database::Open(Physio_WorkPath("Month"), Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("select count(*) from slip").toInt(), 5);
  EXPECT_EQ(db->Scalar("select code2 from slip where code = 'C3'").toString().trimmed(), "GEN0");
  EXPECT_TRUE(Physio_WorkPath("Month").endsWith("TmpCh0802.mdb"));
}

TEST_F(TreatPhysio, EmptyPeriodAndYearlyPatientCounts) {
  Kinds(true, true);
  const Spread& m = Table();
  EXPECT_EQ(m.MaxCols(), 3);
  EXPECT_EQ(Row(m, 1, 3), "2008-02-01|0|0");
  EXPECT_EQ(Row(m, 32, 3), "합  계 :|0|0");

  // one patient with two pages on a day: one patient by day, two pages in the yearly column
  Page("C1", "20080204", {{"PT1"}});
  Page("C1", "20080204", {{"PT1"}}, 2);
  Page("C2", "20080305", {{"PT1"}});
  Table();
  EXPECT_EQ(m.GetText(4, 2), "1");
  const Spread& y = Table(true);
  EXPECT_EQ(Row(y, 2, 4), "2008/02|2|2|2");
  EXPECT_EQ(Row(y, 3, 4), "2008/03|1|1|1");
  EXPECT_EQ(Row(y, 13, 4), "합  계 :|3|3|3");
  EXPECT_TRUE(QFile::exists(Path_Local(Physio_WorkPath("Year"))));
  // a yearly run answered No leaves the table alone
  script_->Answer(vbNo);
  Window().Cmdmain_Click(0);
  EXPECT_EQ(y.GetText(13, 2), "3");
}

TEST_F(TreatPhysio, LedgerOverFourMonthsWithLabelsAndRunningNumbers) {
  Setup_Ary(409) = "#";
  Page("C1", "20071115", {{"PT1"}, {"PT1+"}, {"PT1#"}, {"GEN7", 1}, {"PT2", 24, 1}, {"ZZ9"}});
  Page("C1", "20071115", {{"PT2", 24, 0, 2, 1}}, 2);  // two pages of one patient: two numbers
  Page("C2", "20071231", {{"PT1*"}});
  Page("C3", "20080115", {{"PT1"}});
  Page("C4", "20080202", {{"PT1"}});
  Page("C4", "20080203", {{"PT1"}});  // after the period
  Kinds(true, true);
  const Spread& g = Ledger(QDate(2007, 11, 14), QDate(2008, 2, 2));
  EXPECT_TRUE(Physio_WorkPath("Date").endsWith("TmpCh0711.mdb"));
  {
    auto db = Database::Open(Physio_WorkPath("Date"), Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("select count(*) from slip").toInt(), 5);
  }
  QStringList rows;
  for (int r = 1; r <= g.MaxRows(); ++r) rows << Row(g, r, 8);
  const QStringList want = {
      "2007-11-15|1|C1|환자C1|PT1|U-PT1|표층열치료 |1",
      "||||PT1+|U-PT1|[사용자비급여] 표층열치료 |1",
      "||||PT1#|U-PT1|[본인부담100] 표층열치료 |1",
      "||||GEN7|U-GEN7|[수가일반분류] 도수치료 |1",
      "||||PT2||[청구제외] 간섭파전류치료 |1",
      "||||ZZ9|||1",
      "|2|C1|환자C1|PT2||간섭파전류치료 |2",
      "2007-11-15|합 계|2|||||",
      "2007-12-31|1|C2|환자C2|PT1*|U-PT1|[본인부담100] 표층열치료 |1",
      "2007-12-31|합 계|1|||||",
      "2008-01-15|1|C3|환자C3|PT1|U-PT1|표층열치료 |1",
      "2008-01-15|합 계|1|||||",
      "2008-02-02|1|C4|환자C4|PT1|U-PT1|표층열치료 |1",
      "2008-02-02|합 계|1|||||",
  };
  EXPECT_EQ(rows, want);
  EXPECT_TRUE(g.Format(8, 4).bold);
  EXPECT_EQ(g.Format(8, 4).backColor, Rgb(140, 140, 140));
  EXPECT_EQ(g.Format(8, 2).hAlign, Spread::AlignCenter);
  EXPECT_TRUE(g.ColHidden(9));

  // insured alone: no marked line, whatever setting 409 holds
  Kinds(true, false);
  Page("C7", "20080302", {{"PT1"}, {"PT1*"}, {"PT1+"}});
  Ledger(QDate(2008, 3, 2), QDate(2008, 3, 2));
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(Row(g, 1, 5), "2008-03-02|1|C7|환자C7|PT1");
  // non-covered alone: the marked, the excluded and the general lines; a page listing nothing still
  // takes a running number
  Kinds(false, true);
  Ledger(QDate(2007, 11, 15), QDate(2007, 11, 15));
  QStringList codes;
  for (int r = 1; r <= g.MaxRows(); ++r) codes << g.GetText(r, 5);
  EXPECT_EQ(codes, (QStringList{"PT1+", "PT1#", "GEN7", "PT2", ""}));
  Page("C5", "20080301", {{"PT1"}});
  Page("C6", "20080301", {{"PT1+"}});
  Ledger(QDate(2008, 3, 1), QDate(2008, 3, 1));
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(Row(g, 1, 5), "|2|C6|환자C6|PT1+");
  EXPECT_EQ(Row(g, 2, 3), "2008-03-01|합 계|2");
}

TEST_F(TreatPhysio, LedgerTherapistConditions) {
  Therapists({{1, "김치료"}, {2, "이치료"}});
  Page("C1", "20080301", {{"PT1"}, {"PT2"}});
  Page("C2", "20080302", {{"PT1"}});
  Page("C3", "20080303", {{"PT1"}});
  Treated("C1", "PT1", "1");
  Treated("C1", "PT2", "2");
  Treated("C3", "PT1", "2");
  Treated("C2", "PT1", " ");
  Kinds(true, true);  // the window loads the therapists now
  FrmTbl3& win = Window();
  ASSERT_EQ(win.cboMulRiPer->count(), 5);
  EXPECT_EQ(win.cboMulRiPer->itemText(4), "02.이치료");
  Spread& g = *win.spTbl8[2];

  // the separator goes back to "조건없음" and hides column 9
  win.cboMulRiPer->setCurrentIndex(2);
  EXPECT_FALSE(g.ColHidden(9));
  win.cboMulRiPer->setCurrentIndex(1);
  EXPECT_EQ(win.cboMulRiPer->currentIndex(), 0);
  EXPECT_TRUE(g.ColHidden(9));

  // "00.All": only lines with a recorded therapist; 03-02 closes with 0 since a later date follows
  win.cboMulRiPer->setCurrentIndex(2);
  Ledger(QDate(2008, 3, 1), QDate(2008, 3, 3));
  QStringList rows;
  for (int r = 1; r <= g.MaxRows(); ++r) rows << Row(g, r, 9).section('|', 0, 4) + "|" + g.GetText(r, 9);
  EXPECT_EQ(rows, (QStringList{"2008-03-01|1|C1|환자C1|PT1|김치료", "||||PT2|이치료", "2008-03-01|합 계|1|||",
                               "2008-03-02|합 계|0|||", "2008-03-03|1|C3|환자C3|PT1|이치료", "2008-03-03|합 계|1|||"}));
  // one therapist: the last date without a listed line gets no subtotal
  win.cboMulRiPer->setCurrentIndex(3);
  Ledger(QDate(2008, 3, 1), QDate(2008, 3, 3));
  rows.clear();
  for (int r = 1; r <= g.MaxRows(); ++r) rows << Row(g, r, 5) + "|" + g.GetText(r, 9);
  EXPECT_EQ(rows, (QStringList{"2008-03-01|1|C1|환자C1|PT1|김치료", "2008-03-01|합 계|1|||", "2008-03-02|합 계|0|||"}));
}

TEST_F(TreatPhysio, LedgerPrintsSixtyRowsAHalfAndStopsOnClose) {
  Kinds(true, true);
  for (int i = 0; i < 124; ++i) Page(QString("P%1").arg(i, 3, 10, QChar('0')), "20080305", {{"PT1"}});
  const Spread& g = Ledger(QDate(2008, 3, 5), QDate(2008, 3, 5));
  ASSERT_EQ(g.MaxRows(), 125);
  Print_Recorder rec;
  Window().Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 2u);
  const Spread& page = *Window().SpTmp[1];
  // the last page printed: ledger rows 121 to 125 in the left half, the subtotal bold on light grey
  EXPECT_EQ(page.GetText(5, 3), "P120");
  EXPECT_EQ(page.GetText(9, 2), "합 계");
  EXPECT_EQ(page.GetText(9, 3), "124");
  EXPECT_TRUE(page.Format(9, 1).bold);
  EXPECT_EQ(page.Format(9, 1).backColor, Rgb(240, 240, 240));
  EXPECT_EQ(page.GetText(10, 3), "");
  EXPECT_EQ(page.GetText(5, 9), "");
  EXPECT_TRUE(page.GetText(2, 3).startsWith("      물리치료일일대장 (2008-03-05 ~ 2008-03-05)"));
  Spread left;
  left.SetMaxRows(125);
  left.SetMaxCols(9);
  for (int r = 1; r <= 125; ++r) left.SetText(r, 3, QString::number(r));
  Physio_LedgerLayout(*Window().SpTmp[1]);
  Physio_LedgerPage(left, *Window().SpTmp[1], 1);
  EXPECT_EQ(page.GetText(5, 3), "1");
  EXPECT_EQ(page.GetText(64, 3), "60");
  EXPECT_EQ(page.GetText(5, 9), "61");
  EXPECT_EQ(page.GetText(64, 9), "120");

  // closing the window during a run ends the run without "작성완료"; the window closes after it
  script_ = std::make_unique<Dialog_Script>();
  FrmTbl3& w = Window();
  w.show();
  QTimer::singleShot(0, &w, [&w] { w.close(); });
  w.Cmdmain_Click(0);
  EXPECT_FALSE(script_->Messages().contains("작성완료"));
  EXPECT_TRUE(w.isVisible());
  const QDeadlineTimer deadline(10000);
  while (w.isVisible() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 50);
  EXPECT_FALSE(w.isVisible());
}

}  // namespace treat_physio_test
}  // namespace qel::test
