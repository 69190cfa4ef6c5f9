// Tab 8 of the treatment statistics window over a fixture month and its previous month: the disease
// statistics with their totals, comparison, sorting and age bands; the diagnosed-patient panel; and
// the window's prints read as page documents.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_disease.h"
#include "statistics/treat/tbl3_perlist.h"
#include "statistics/treat/tbl3_print.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace treat_disease_test {

class TreatDisease : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 6, 15), QTime(9, 0)));
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = QStringLiteral("2008");
    Tbl_TodayMonth = QStringLiteral("06");
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    script_ = std::make_unique<Dialog_Script>();
    Tbl3_Hooks.Disease_Search = [](FrmTbl3& w) { DiseaseStats_Build(w); };
    Tbl3_Hooks.PerList_Show = [](FrmTbl3& w) { Tbl3_PerList_Show(w); };
    Tbl3_Hooks.Tab_Print = [](FrmTbl3& w) { Tbl3_Tab_Print(w); };
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    Tbl3_Hooks = Tbl3Hooks{};
    Clock_Set(QDateTime());
  }
  QString Month(const QString& yymm) {
    const QString prefix = Tbl_DbChartPrefix + yymm;
    if (!QFile::exists(Path_Local(prefix + ".mdb"))) {
      DbError e;
      EXPECT_TRUE(Schema_Create(SchemaFamily::Chart, prefix, &e)) << e.text.toStdString();
    }
    return prefix + ".mdb";
  }
  void Dx(const QString& yymm, const QString& table, const QString& chart, const QStringList& codes, int sw = 1) {
    QVariantMap row{{"Key", chart + QString::number(++n_)}, {"code", chart}, {"Sw", QString::number(sw)}};
    if (table == "DisDay") row.insert("YMD", "20" + yymm + "01");
    for (int i = 0; i < codes.size(); ++i) {
      row.insert(QString("code%1").arg(i + 1), codes[i]);
      row.insert(QString("day%1").arg(i + 1), "20" + yymm + "01");
    }
    Insert_Row(Month(yymm), table, row);
  }
  void Visit(const QString& chart, const QString& ymd, int gb2, double tot, const QString& jumin, const QString& no = "01") {
    Insert_Row(Month(ymd.mid(2, 4)), "slip",
               {{"Key", ymd + chart + "^" + no}, {"code", chart}, {"YMD", ymd}, {"No", no}, {"gb1", 1}, {"gb2", gb2},
                {"gb4", 1}, {"gb5", 1}, {"Jumin", jumin}, {"Tot", tot}, {"bu", tot * 0.3}, {"Cho", tot * 0.7}});
  }
  FrmTbl3& Window() {
    if (!w_) {
      w_ = std::make_unique<FrmTbl3>();
      w_->TabTbl->setCurrentIndex(8);
      w_->chk9[0]->setChecked(true);
      w_->chk9[1]->setChecked(true);
    }
    return *w_;
  }
  void Open(const QString& year, const QString& month, bool compare) {
    FrmTbl3& w = Window();
    w.ComboY9->setCurrentText(year + "년");
    w.ComboM9->setCurrentText(month + "월");
    w.chk9[2]->setChecked(compare);
    w.Cmdmain_Click(0);
  }
  // January 2008 beside December 2007.
  void TwoMonths() {
    if (!QFile::exists(Path_Local(Tbl_DbListPrefix + "2008.mdb"))) {
      DbError e;
      EXPECT_TRUE(Schema_Create(SchemaFamily::List, Tbl_DbListPrefix + "2008", &e));
    }
    Dx("0801", "DisDay", "A", {"J00", "I10"});
    Dx("0801", "DisDay", "B", {"J00.1"});
    Dx("0801", "DisDay", "C", {"Q88+", "K29.7*"});
    Visit("A", "20080105", 1, 10000, "8001011234567");
    Visit("A", "20080105", 1, 99999, "8001011234567", "02");  // not a first page
    Visit("A", "20080120", 4, 20000, "8001011234567");
    Visit("B", "20080110", 7, 5000, "0712153234567");   // born in December: under one year
    Visit("C", "20080111", 0, 1000, "5001015234567");   // seventh digit 5: no band
    Insert_Row(Tbl_DbListPrefix + "2008.mdb", "list", {{"Key", "20080105A"}, {"code", "A"}, {"YMD", "20080105"},
                                                       {"BiPrice", 100}, {"SPrice", 3000}});
    Dx("0712", "DisDay", "D", {"J00"});
    Dx("0712", "DisDay", "E", {"R51"});
    Visit("D", "20071203", 1, 1000, "7001012234567");
  }
  static QString Row(const Spread& g, int r, int c1, int c2) {
    QStringList out;
    for (int c = c1; c <= c2; ++c) out << g.GetText(r, c);
    return out.join('|');
  }
  static int RowOf(const Spread& g, const QString& code) {
    for (int r = 1; r <= g.MaxRows(); ++r)
      if (g.GetText(r, 1) == code) return r;
    return 0;
  }

  TempRoot root_{true};
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl3> w_;
  int n_ = 0;
};

TEST_F(TreatDisease, MonthBesideItsPreviousMonth) {
  TwoMonths();
  Open("2008", "01", true);
  EXPECT_EQ(script_->Messages(), QStringList{"작성완료"});
  FrmTbl3& w = Window();
  const Spread& a = *w.spTbl9[0];
  const Spread& b = *w.spTbl9[1];
  const Spread& c = *w.spTbl9[2];
  // the marked code whose stripped code the master lacks is left out; R51 of December alone too
  QStringList codes;
  for (int r = 1; r <= a.MaxRows(); ++r) codes << a.GetText(r, 1) + "=" + a.GetText(r, 2).left(3);
  EXPECT_EQ(codes, (QStringList{"I10=본태성", "J00=급성 ", "J00.1=", "K29.7=상세불", "합 계="}));
  const int j00 = RowOf(b, "J00");
  // A's two first pages and B's (J00.1 counts under J00); the mixed visit halves
  EXPECT_EQ(Row(b, j00, 2, 10), "2|3|1.5|1.5|35000|10500|24500|100|3000");
  EXPECT_EQ(Row(a, j00, 3, 8), "11667|3500|8167|17500|5250|12250");
  EXPECT_EQ(Row(b, RowOf(b, "I10"), 2, 5), "1|2|1|1");
  EXPECT_EQ(Row(b, RowOf(b, "J00.1"), 2, 5), "1|1|0.5|0.5");
  EXPECT_EQ(Row(b, RowOf(b, "K29.7"), 2, 5), "1|1||");
  // bands: the man of 1980 in [20,30) twice, the December baby in [0,3), digit 5 nowhere
  EXPECT_EQ(c.GetText(j00, 2), "1");
  EXPECT_EQ(c.GetText(j00, 6), "2");
  EXPECT_EQ(c.GetText(j00, 22), "3");
  EXPECT_EQ(c.GetText(RowOf(c, "K29.7"), 22), "");
  // December beside it, read from December's own database
  EXPECT_EQ(Row(b, j00, 11, 12), "1|1");
  EXPECT_EQ(b.GetText(0, 11), "    실인원    (12월)");
  EXPECT_EQ(b.GetText(RowOf(b, "I10"), 11), "");
  // totals rows last, summing the data rows
  const int total = b.MaxRows();
  EXPECT_EQ(b.GetText(total, 1), "합 계");
  EXPECT_EQ(b.GetText(total, 3), "7");
  EXPECT_TRUE(b.Format(total, 3).bold);

  // sorting by any column keeps the totals last and the grids aligned
  Disease_Grid_Click(w, 1, 3, 0);
  EXPECT_EQ(b.GetText(total, 1), "합 계");
  EXPECT_EQ(b.GetText(total - 1, 1), "J00");
  for (int r = 1; r <= total; ++r) {
    EXPECT_EQ(a.GetText(r, 1), b.GetText(r, 1));
    EXPECT_EQ(c.GetText(r, 1), b.GetText(r, 1));
  }
  EXPECT_EQ(Row(b, total - 1, 2, 3), "2|3");
  // the comparison columns hidden and shown, their figures kept
  w.chk9[2]->click();
  EXPECT_TRUE(b.ColHidden(11));
  EXPECT_TRUE(a.ColHidden(9));
  EXPECT_TRUE(c.ColHidden(23));
  EXPECT_EQ(b.GetText(total - 1, 11), "1");
  w.chk9[2]->click();
  EXPECT_FALSE(b.ColHidden(19));

  // the button on the totals row opens the code of the previous opening
  w.spTbl9[0]->SetActiveCell(RowOf(a, "I10"), 1);
  w.cmdFindPerson9->click();
  ASSERT_GE(w.lstFind->count(), 1);
  EXPECT_EQ(w.lstFind->item(0)->text(), "I10");
  Tbl3_PerList_Close(w);
  w.spTbl9[0]->SetActiveCell(total, 1);
  w.cmdFindPerson9->click();
  EXPECT_EQ(w.lstFind->item(0)->text(), "I10");
  EXPECT_FALSE(w.Cmdmain[0]->isEnabled());
  Tbl3_PerList_Close(w);
  EXPECT_TRUE(w.Cmdmain[0]->isEnabled());
}

TEST_F(TreatDisease, UnreadableOrEmptyMonths) {
  TwoMonths();
  // December beside a missing November: one message naming it, no figures of December either
  Open("2007", "12", true);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("해당하는 년월의 차트자료가 없습니다."));
  EXPECT_TRUE(script_->Messages()[0].contains("CH0711"));
  for (Spread* g : Window().spTbl9) EXPECT_EQ(g->MaxRows(), 0);
  // a month whose diagnoses use no code: the totals rows only
  Month("0802");
  script_ = std::make_unique<Dialog_Script>();
  Open("2008", "02", false);
  EXPECT_EQ(script_->Messages(), QStringList{"작성완료"});
  for (Spread* g : Window().spTbl9) {
    ASSERT_EQ(g->MaxRows(), 1);
    EXPECT_EQ(g->GetText(1, 1), "합 계");
  }
}

TEST_F(TreatDisease, AgeBandsByTheAgeOnTheFirstDay) {
  const QDate d(2007, 7, 1);
  struct Case {
    QString jumin;
    int lower, upper, group;
    bool in;
  };
  const Case cases[] = {
      {"0407013000000", 0, 3, 1, false},  // three on the first day
      {"0407023000000", 0, 3, 1, true},
      {"0606304000000", 0, 3, 2, true},
      {"0706303000000", 0, 3, 1, true},   // under one year
      {"0707023000000", 0, 3, 1, false},  // born after the first day
      {"9912312000000", 3, 10, 2, true},  // across the centuries
      {"0001013000000", 3, 10, 1, true},
      {"3707011000000", 70, 200, 1, true},
      {"0001015000000", 0, 200, 1, false},  // digits 5 to 8 count nowhere
      {"0001018000000", 0, 200, 2, false},
      {"8001011000000", 20, 30, 2, false},  // a man is not in the women's group
  };
  for (const Case& c : cases)
    EXPECT_EQ(DiseaseStats_AgeBand(c.jumin, c.lower, c.upper, c.group, d), c.in) << c.jumin.toStdString();
}

TEST_F(TreatDisease, DiagnosedPatientsExactCodesSelectedItemsBothTables) {
  Dx("0707", "dis", "P1", {"J00"});
  Dx("0707", "dis", "P2", {"J00.1"});
  Dx("0707", "dis", "P3", {"J00+"}, 2);
  Dx("0707", "dis", "P4", {"K29.7", "I10"});
  Dx("0707", "DisDay", "P1", {"J00"});
  FrmTbl3& w = Window();
  w.ComboY9->setCurrentText("2007년");
  w.ComboM9->setCurrentText("07월");
  w.chk9_bohum[0]->setChecked(true);
  w.chk9_bohum[1]->setChecked(true);
  Tbl3_PerList_ShowCode(w, "J00");
  const Spread& g = *w.spResult;
  QStringList rows;
  for (int r = 1; r <= g.MaxRows(); ++r) rows << Row(g, r, 2, 3) + "|" + g.GetText(r, 6);
  rows.sort();
  EXPECT_EQ(rows, (QStringList{"J00|P1|외래", "J00|P1|외래", "J00|P3|입원"}));
  EXPECT_EQ(g.GetText(1, 7), "2007-07-01");
  // the typed code looked up and added; only the selected item searched
  w.txtFind->setText("i10");
  txtFind_Enter(w);
  EXPECT_FALSE(w.pnlFind->text().isEmpty());
  DiagnosedPatient_AddCode(w);
  ASSERT_EQ(w.lstFind->count(), 2);
  w.lstFind->item(0)->setSelected(false);
  DiagnosedPatient_Search(w);
  ASSERT_EQ(g.MaxRows(), 1);
  EXPECT_EQ(Row(g, 1, 2, 3), "I10|P4");
  // only the inpatient filter: nobody with I10
  w.chk9_bohum[0]->setChecked(false);
  DiagnosedPatient_Search(w);
  EXPECT_EQ(g.MaxRows(), 0);
  // nothing selected
  w.lstFind->clearSelection();
  DiagnosedPatient_Search(w);
  EXPECT_EQ(script_->Messages().last(), "선택된 상병코드가 없습니다.");
  // the list's print dates itself as every print of the suite does
  w.lstFind->item(1)->setSelected(true);
  w.chk9_bohum[0]->setChecked(true);
  DiagnosedPatient_Search(w);
  ASSERT_EQ(g.MaxRows(), 1);
  Print_Recorder rec;
  QTest::mouseClick(w.cmdPerList[3], Qt::LeftButton);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QString text;
  for (const PrintStep& s : rec.Jobs()[0].doc.Steps()) text += s.text + "\n";
  EXPECT_TRUE(text.contains("진단환자목록(출력일:2008-06-15)")) << text.toStdString();
}

TEST_F(TreatDisease, MarkedRowsAndPrintsOfTheTabs) {
  Spread g(6, 11);
  struct Case {
    int start, end, first, last;
  };
  const Case cases[] = {{0, 0, 1, 6}, {0, 5, 1, 5}, {3, 0, 3, 6}, {5, 2, 2, 5}};
  for (const Case& c : cases) {
    g.ClearRange(1, 1, 6, 11, true);
    if (c.start) g.SetText(c.start, 10, "1");
    if (c.end) g.SetText(c.end, 11, "1");
    const Tbl3PrintRows rows = Tbl3_MarkedRows(g, 10, 11);
    EXPECT_EQ(rows.first, c.first);
    EXPECT_EQ(rows.last, c.last);
  }

  FrmTbl3& w = Window();
  Print_Recorder rec;
  // tab 0 prints the period of SDate1, tab 6 that of SDate7
  auto printed = [&rec]() {
    QString all;
    for (const PrintJob& j : rec.Jobs())
      for (const PrintStep& s : j.doc.Steps()) all += s.text + "\n";
    return all;
  };
  w.TabTbl->setCurrentIndex(0);
  w.SDate1[0]->setDate(QDate(2008, 1, 2));
  w.SDate1[1]->setDate(QDate(2008, 1, 31));
  w.SDate7[0]->setDate(QDate(2008, 3, 1));
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(printed().contains("2008-01-02~2008-01-31(출력일:2008-06-15)"));
  rec.Clear();
  w.TabTbl->setCurrentIndex(6);
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(printed().contains("만성질환관리료사용현황"));
  EXPECT_TRUE(printed().contains("2008-03-01~"));

  // tab 8's report: 11 rows of SpTmp(0) (totals included) make one page, 12 rows two
  w.TabTbl->setCurrentIndex(8);
  Spread& t = *w.SpTmp[0];
  for (int n : {11, 12}) {
    rec.Clear();
    t.Reset();
    t.SetMaxRows(n);
    t.SetMaxCols(76);
    for (int r = 1; r < n; ++r) t.SetText(r, 1, QString("C%1").arg(r, 2, 10, QChar('0')));
    t.SetText(n, 1, "합 계");
    script_->Input("4");
    w.Cmdmain_Click(2);
    EXPECT_EQ(int(rec.Jobs().size()), n == 11 ? 1 : 2);
    EXPECT_EQ(w.SpTmp[2]->GetText(7, 3), n == 11 ? "C01" : "C11");
  }
  // an empty or non-numeric answer prints nothing
  rec.Clear();
  script_->Input("");
  w.Cmdmain_Click(2);
  script_->Input("abc");
  w.Cmdmain_Click(2);
  EXPECT_TRUE(rec.Jobs().empty());
}

// The month's chart file there but unreadable: the search names it instead of finding nobody.
TEST_F(TreatDisease, DiagnosedPatientsUnreadableMonthIsNamed) {
  Dx("0707", "dis", "P1", {"J00"});
  FrmTbl3& w = Window();
  w.ComboY9->setCurrentText("2007년");
  w.ComboM9->setCurrentText("07월");
  w.chk9_bohum[0]->setChecked(true);
  Tbl3_PerList_ShowCode(w, "J00");
  ASSERT_EQ(w.spResult->MaxRows(), 1);
  const QString month = Tbl_DbChartPrefix + "0707.mdb";
  Db_BusyTimeoutMs = 100;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "held");
    auto holder = Db_MakeUnreadable(month, damaged);
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(w.cmdPerList[2], Qt::LeftButton);
    holder.reset();
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages().first().contains(month)) << script_->Messages().first().toStdString();
    EXPECT_EQ(w.spResult->MaxRows(), 0);
  }
  Db_BusyTimeoutMs = 5000;
  // a month without its file finds nobody, as before
  w.ComboM9->setCurrentText("08월");
  script_ = std::make_unique<Dialog_Script>();
  QTest::mouseClick(w.cmdPerList[2], Qt::LeftButton);
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(w.spResult->MaxRows(), 0);
}

}  // namespace treat_disease_test
}  // namespace qel::test
