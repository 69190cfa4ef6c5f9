// Tabs 1 to 3 of the document window: the laboratory result list and its sheets, the treatment
// notices and the reading reports.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTest>

#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/document/doc_labs.h"
#include "statistics/document/doc_notice.h"
#include "statistics/document/doc_xray.h"
#include "platform/print/page_preview.h"
#include "platform/win/path_local.h"
#include "statistics/document/frm_tbl1.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace document_tabs_test {

// Common ground for the tests of the three tabs. The fixtures for notices and reports derive from
// it and call its SetUp first, since they add rows to the databases and files it prepares.
class DocTabs : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Setup_Ary(6) = "큐엘내과의원";
    Tbl_TodayYear = "2008";
    Tbl_TodayMonth = "03";
    // The clock is fixed so that ages don't change with the day the tests run. A birth date of
    // 1973-09-05 gives 34 years and 7 months on this day, the "34,7" expected on the laboratory
    // sheet.
    Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(9, 0)));
    hooks_ = TableProgram_Hooks();
    for (const QString& f : {FrmPrintForm::kSpread2File, FrmPrintForm::kSpread2_1File, FrmPrintForm::kSpread2_2File,
                             FrmPrintForm::kSpread2_3File, FrmPrintForm::kSpread3File}) {
      // The form's paths use backslashes, so the bare file name is cut off after the last one to
      // find the file of the same name in the source data.
      const QString name = f.mid(f.lastIndexOf('\\') + 1);
      QFile src(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/") + name);
      ASSERT_TRUE(src.open(QIODevice::ReadOnly)) << name.toStdString();
      root_.WriteFile(f, src.readAll());
    }
    // The margins differ from each other and from zero, so a print that used the entry of another
    // tab would put its texts at a place the tests notice.
    Tbl_MarginLeft[2] = 222;
    Tbl_MarginTop[2] = 444;
    Tbl_MarginLeft[3] = 333;
    lab_ = Db_Lab + ".mdb";
    // The three codes cover both limits, an upper limit only, and nothing at all. They print as
    // "1~5(mg)", "9(g/dL)" and an empty cell. A code without a row here, such as T9, also shows no
    // range.
    const std::tuple<const char*, const char*, const char*, const char*> ranges[] = {
        {"T1", "1", "5", "mg"}, {"T2", "", "9", "g/dL"}, {"T3", "", "", ""}};
    for (const auto& [code, j1, j2, unit] : ranges)
      Insert_Row(lab_, "lab_setup", {{"code", code}, {"j1", j1}, {"j2", j2}, {"unit", unit}});
    Insert_Row(Db_Person + ".mdb", "person",
               {{"code", "9001"}, {"Nm", "홍길동"}, {"Id", "7309051234567"}, {"Tel", "02-1"}, {"Addr1", "서울"}, {"Addr2", "중구"},
                {"pnm5", "홍부"}});
  }
  // Hooks, form, margins, today's texts and the clock are global and would otherwise reach the
  // next test. The fixture must put back whatever SetUp changes.
  void TearDown() override {
    hooks_.Clear();
    PrintForm_Unload();
    Tbl_MarginLeft = {};
    Tbl_MarginTop = {};
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    Clock_Set(QDateTime());
  }
  // g is the group, no the place in it, and h is 1 for a title line that has no result. The
  // patient's name is stored with each result, so rows of one patient can carry different names.
  void Lab(const QString& chart, const QString& ymd, const QString& g, int h, const QString& no, const QString& code,
           const QString& nm, const QString& kulga, const QString& name = "환자") {
    Insert_Row(lab_, "lab_list", {{"chtno", chart}, {"ymd", ymd}, {"g", g}, {"h", h}, {"no", no}, {"code", code},
                                  {"nm", nm}, {"kulga", kulga}, {"Tt1", name}});
  }
  static QString RowText(const Spread& s, int r, int cols) {
    QStringList out;
    for (int c = 1; c <= cols; ++c)
      if (!s.GetText(r, c).isEmpty()) out << QString("%1=%2").arg(c).arg(s.GetText(r, c));
    return out.join("|");
  }
  static std::string Rows(const Spread& s, int from, int cols) {
    QStringList out;
    for (int r = from; r <= s.MaxRows(); ++r) out << RowText(s, r, cols);
    return out.join("\n").toStdString();
  }
  // Every sheet of a print: its rows from 7 and its rules.
  struct Printed {
    QString header;
    std::string body;
    std::vector<GridFrame> rules;
  };
  static std::vector<Printed> Sheets(const Spread& g, bool split, bool ranges) {
    // Each sheet is turned into texts while the callback runs, because the sheet is only passed by
    // reference. The heading is taken from rows 2 to 4 and the results from row 7 on.
    std::vector<Printed> out;
    Lab_Sheets(g, split, ranges, [&](const Spread& s, const LabSheet& info) {
      out.push_back({RowText(s, 2, 17) + " / " + RowText(s, 3, 17) + " / " + RowText(s, 4, 17), Rows(s, 7, 17), info.rules});
      return true;
    });
    return out;
  }
  TempRoot root_{true};
  HookTable hooks_;
  QString lab_;
};

TEST_F(DocTabs, LabListGroupsPatientsDatesAndItemsTwoToARow) {
  // The higher chart number is inserted first and the newer date of 9001 late, so the expected
  // order can't come from the order of insertion.
  Lab("9002", "20080301", "1", 0, "1", "T1", "B항목", "3", "김철수");
  Lab("9001", "20080301", "1", 0, "1", "T1", "A1", "4", "홍길동");
  Lab("9001", "20080301", "1", 0, "2", "T2", "A2", "8");
  Lab("9001", "20080301", "1", 0, "3", "T3", "A3", "x");
  Lab("9001", "20080301", "2", 1, "0", "", "간기능", "");
  Lab("9001", "20080301", "2", 0, "1", "T1", "GOT", "20");
  Lab("9001", "20080301", "2", 0, "2", "T9", "GPT", "22");
  Lab("9001", "20080305", "1", 0, "1", "T1", "새날", "1");
  Lab("9001", "20080401", "1", 0, "1", "T1", "기간밖", "1");
  Spread g;
  Lab_Grid_Layout(g);
  ASSERT_TRUE(Lab_List_Fill(g, "", "20080301", "20080331"));
  // Charts go up and dates go down. The three results of group 1 fill one row and half of the
  // next. The title then starts a new row, alone and with the date repeated. The name is that of
  // the patient's first listed row, here the one of 03-05.
  EXPECT_EQ(Rows(g, 1, 9),
            "1=9001|2=환자|3=2008-03-05|4=새날|5=1|6=1~5(mg)\n"
            "3=2008-03-01|4=A1|5=4|6=1~5(mg)|7=A2|8=8|9=9(g/dL)\n"
            "4=A3|5=x\n"
            "3=2008-03-01|4=간기능\n"
            "4=GOT|5=20|6=1~5(mg)|7=GPT|8=22\n"
            "1=9002|2=김철수|3=2008-03-01|4=B항목|5=3|6=1~5(mg)");
  for (int c = 1; c <= 3; ++c) EXPECT_TRUE(g.Format(1, c).bold) << c;
  // The date is bold wherever it starts a block, while the ordinary result beside it is not; only
  // a title row is bold in the result columns too.
  EXPECT_TRUE(g.Format(2, 3).bold);
  EXPECT_FALSE(g.Format(2, 4).bold);
  EXPECT_TRUE(g.Format(4, 4).bold && g.Format(4, 5).bold);
  EXPECT_EQ(g.RowHeight(4), 15);
  // one patient, the chart number bound
  ASSERT_TRUE(Lab_List_Fill(g, " 9002 ", "20080301", "20080331"));
  EXPECT_EQ(g.MaxRows(), 1);
  // The text is compared as one value, quotes included, and so finds nobody.
  ASSERT_TRUE(Lab_List_Fill(g, "9002' or '1'='1", "20080301", "20080331"));
  EXPECT_EQ(g.MaxRows(), 0);
}

TEST_F(DocTabs, LabSheetsOnePerPatientWithDatesCarriedAndRules) {
  for (const char* chart : {"9001", "9002", "9003"}) Lab(chart, "20080301", "1", 0, "1", "T1", "WBC", "5");
  Lab("9001", "20080301", "1", 0, "2", "T2", "RBC", "4");
  Lab("9001", "20080301", "1", 0, "3", "T3", "HB", "14");
  Lab("9001", "20080201", "1", 0, "1", "T1", "WBC", "6");
  Spread g;
  Lab_Grid_Layout(g);
  ASSERT_TRUE(Lab_List_Fill(g, "", "20080101", "20080331"));
  std::vector<Printed> sheets = Sheets(g, false, true);
  ASSERT_EQ(sheets.size(), 3u);
  // The heading is read from the person table for the chart of the sheet. The address parts are
  // joined with a blank here, unlike in the treatment record.
  EXPECT_EQ(sheets[0].header.toStdString(),
            "2= 챠트번호|4=9001|7=  수진자|9=환자|12=  나  이|14=34,7 / 2= 주민번호|4=7309051234567|7=  보호자|9=홍부|12= 전화번호|14=02-1 / "
            "2=  주  소|4=서울 중구");
  // The sheet without split puts one result in a row, and the date stands only on the first row of
  // its block. With ranges the result is in column 10 and the range in 14; without them the result
  // moves to 11.
  EXPECT_EQ(sheets[0].body,
            "2=2008-03-01|5=WBC|10=5|14=1~5(mg)\n5=RBC|10=4|14=9(g/dL)\n5=HB|10=14\n2=2008-02-01|5=WBC|10=6|14=1~5(mg)");
  // one rule between the two dates (along the top of the second date's row), none above the first
  int tops = 0;
  for (const GridFrame& f : sheets[0].rules)
    if (f.sides == GridFrame::Top) {
      ++tops;
      // The results start in row 7 and the first date takes rows 7 to 9, so the second date begins
      // in row 10.
      EXPECT_EQ(f.row1, 10);
    }
  EXPECT_EQ(tops, 1);
  EXPECT_EQ(sheets[1].body, "2=2008-03-01|5=WBC|10=5|14=1~5(mg)");
  // a start mark inside the first patient: that patient's sheet, the date carried from above in bold
  g.SetValue(2, 10, "1");
  sheets = Sheets(g, false, false);
  ASSERT_EQ(sheets.size(), 3u);
  EXPECT_EQ(sheets[0].body, "2=2008-03-01|5=HB|11=14\n2=2008-02-01|5=WBC|11=6");
  // "끝" above "시작": nothing
  g.SetValue(1, 11, "1");
  EXPECT_TRUE(Sheets(g, false, false).empty());
}

TEST_F(DocTabs, SplitSheetCutsALongNameOntoAContinuationRow) {
  Lab("9001", "20080301", "1", 0, "1", "T1", "가나다라마바사아자차카", "5");
  Lab("9001", "20080301", "1", 0, "2", "T2", "RBC", "4");
  Spread g;
  Lab_Grid_Layout(g);
  ASSERT_TRUE(Lab_List_Fill(g, "", "20080301", "20080331"));
  std::vector<Printed> sheets = Sheets(g, true, true);
  ASSERT_EQ(sheets.size(), 1u);
  // The name has eleven syllables; nine fit and the last two go to the row below. The second
  // result stays in the right half of the first row, so the continuation row holds nothing but the
  // rest of the name.
  EXPECT_EQ(sheets[0].body, "2=2008-03-01|4=가나다라마바사아자|7=5|9=1~5(mg)|11=RBC|14=4|16=9(g/dL)\n4=차카\n");
  bool ruleUnderContinuation = false;
  for (const GridFrame& f : sheets[0].rules)
    ruleUnderContinuation = ruleUnderContinuation || (f.sides == GridFrame::Bottom && f.row1 == 8 && f.col1 == 4 && f.col2 == 17);
  EXPECT_TRUE(ruleUnderContinuation);
}

TEST_F(DocTabs, LabWindowSearchPrintAndOptionPairs) {
  Lab("9001", "20080301", "1", 0, "1", "T1", "WBC", "5");
  Lab("9002", "20080301", "1", 0, "1", "T1", "WBC", "6");
  FrmTbl1 w;
  w.TabTbl->setCurrentIndex(1);
  // The handler is called directly after the index is set, so the tab is set up whether or not the
  // change of index triggers it.
  w.TabTbl_Click();
  w.SDate1[0]->setDate(QDate(2008, 3, 1));
  w.SDate1[1]->setDate(QDate(2008, 3, 31));
  w.Cmdmain[0]->click();
  // The search leaves its period in these globals, in the form yyyymmdd.
  EXPECT_EQ(Tbl_FromDate + Tbl_ToDate, "2008030120080331");
  EXPECT_EQ(w.SpTbl1->MaxRows(), 2);
  Print_Recorder rec;
  w.Cmdmain[2]->click();
  ASSERT_EQ(rec.Jobs().size(), 2u);
  const auto texts = rec.Jobs()[0].doc.Texts();
  EXPECT_EQ(texts.front().text, "큐엘내과의원 검사결과지");
  EXPECT_EQ(texts.front().y, 444);  // the top margin of entry 2
  double left = 1e9;
  // The smallest x of all texts is compared with the left margin, since texts set in the middle or
  // on the right say nothing about it.
  for (const auto& t : texts) left = std::min(left, t.x);
  EXPECT_GE(left, 222);
  // the option pairs: a press clears the other box, a release with none ticks the default; chkRef is kept
  w.show();
  QTest::mouseClick(w.chkDivide[0], Qt::LeftButton);
  EXPECT_TRUE(w.chkDivide[0]->isChecked());
  EXPECT_FALSE(w.chkDivide[1]->isChecked());
  // The second click unticks the box that was set and leaves none, upon which the default, box 1,
  // is ticked.
  QTest::mouseClick(w.chkDivide[0], Qt::LeftButton);
  EXPECT_TRUE(w.chkDivide[1]->isChecked());
  QTest::mouseClick(w.chkRef[0], Qt::LeftButton);
  EXPECT_TRUE(w.chkRef[0]->isChecked() && !w.chkRef[1]->isChecked());
  // The choice is stored at once: "0" for the first box and "-1" for the second.
  EXPECT_EQ(ChartIni_Get("통계", "참고치출력여부", "?"), "0");
  QTest::mouseClick(w.chkRef[0], Qt::LeftButton);
  EXPECT_TRUE(w.chkRef[1]->isChecked());
  EXPECT_EQ(ChartIni_Get("통계", "참고치출력여부", "?"), "-1");
  // a laboratory database that cannot be read is said, the list stays empty
  QFile::remove(Path_Local(lab_));
  Dialog_Script script;
  w.TabTbl->setCurrentIndex(1);
  w.Cmdmain[0]->click();
  EXPECT_EQ(w.SpTbl1->MaxRows(), 0);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("검사 데이타베이스를 읽을 수 없습니다."));
}


// --- treatment notices -----------------------------------------------------------------------------------

class DocNotice : public DocTabs {
 protected:
  void SetUp() override {
    DocTabs::SetUp();
    Setup_Ary(2) = "12345678";
    Setup_Ary(89) = "서울시 중구";
    // Only J001 gets a name. J002, used by slips later, must still be listed, with the name cell
    // empty.
    Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "J001"}, {"Nm", "서울공단"}});
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + "0803"));
    Insert_Row(Db_Person + ".mdb", "person",
               {{"code", "9002"}, {"Nm", "김철수"}, {"Id", "6001011234567"}, {"jhid5", "C-77"}, {"pnm5", "김부"},
                {"Pid", "3001011234567"}});
  }
  // Writes one slip a day from the third of March on, so a count of 4 covers 03-03 to 03-06. The
  // key contains chart, class and day number, which keeps the rows of one patient apart when
  // inpatient and outpatient days are added in two calls.
  void Slips(const QString& chart, int gb1, int count, const QString& johap = "J001") {
    for (int d = 1; d <= count; ++d)
      Insert_Row(Tbl_DbChartPrefix + "0803.mdb", "slip",
                 {{"Key", QString("%1%2%3").arg(chart).arg(gb1).arg(d)}, {"code", chart}, {"YMD", QString("200803%1").arg(d + 2, 2, 10, QChar('0'))},
                  {"No", "1"}, {"gb1", gb1}, {"Johap", johap}, {"Johap_Bun", 1}});
  }
  // Creates the claim database of the month. A test that doesn't call this has only the chart
  // database, and the window then takes the patients from there.
  QString ClaimDb() {
    const QString path = Db_Ask + "0803.mdb";
    auto db = Database::Open(path, Database::Create);
    EXPECT_TRUE(db && Schema_CreateTable(*db, 25));
    return path;
  }
  Spread ins_, pat_;
};

TEST_F(DocNotice, InsurersAndPatientsFromTheChartDatabase) {
  Slips("9001", 1, 3);
  Slips("9002", 1, 4);
  Slips("9002", 7, 5);
  Slips("9003", 1, 9, "J002");
  Notice_InsurerGrid_Layout(ins_);
  Notice_PatientGrid_Layout(pat_);
  EXPECT_EQ(Insurer_List_Fill(ins_, "0803", false), 2);
  // From the chart database the insurers come unticked, so a patient search needs a tick first.
  EXPECT_EQ(Rows(ins_, 1, 3), "1=J001|2=서울공단|3=0\n1=J002|3=0");
  ins_.SetValue(1, 3, "1");
  // With a minimum of 4, the three days of 9001 fall out. The outpatient and inpatient days of
  // 9002 are counted apart, 4 and 5, and give two rows instead of one with 9. 9003 has nine days
  // but belongs to an insurer that isn't ticked.
  EXPECT_EQ(Notice_Slip_Fill(ins_, pat_, "0803", 4), 2);
  EXPECT_EQ(Rows(pat_, 1, 13),
            "1=김철수|2=6001011234567|3=J001|4=서울공단|5=C-77|6=김부|7=3001011234567|8=외래|9=03-06|10=4\n"
            "1=김철수|2=6001011234567|3=J001|4=서울공단|5=C-77|6=김부|7=3001011234567|8=입원|9=03-07|10=5");
  // A minimum of 3 is met exactly by 9001, so the limit itself counts as enough.
  EXPECT_EQ(Notice_Slip_Fill(ins_, pat_, "0803", 3), 3);
  // a month without databases lists no insurers and leaves the list
  EXPECT_EQ(Insurer_List_Fill(ins_, "0912", true), 0);
  EXPECT_EQ(ins_.MaxRows(), 2);
}

TEST_F(DocNotice, PatientsFromTheClaimDatabaseByInsurerAndStay) {
  const QString ask = ClaimDb();
  // The values are chart, insurer, kind, days and first and last day. Kind 10 is listed as
  // inpatient, 11 and 21 as outpatient, and "0305" becomes 03-05.
  const std::tuple<const char*, const char*, int, int, const char*> heads[] = {
      {"9002", "J001", 11, 4, "0305"}, {"9002", "J001", 11, 2, "1720"}, {"9002", "J001", 10, 5, "1012"},
      {"9004", "J001", 21, 3, "0101"}, {"9005", "J009", 11, 9, "0101"}};
  int n = 0;
  for (const auto& [code, johap, bun, tn5, naewon] : heads)
    Insert_Row(ask, "ask_head", {{"Key", QString::number(++n)}, {"code", code}, {"Johap", johap}, {"Johap_Bun", bun},
                                 {"tn5", tn5}, {"NaeWon", naewon}, {"Nm", "김철수"}, {"Jumin", "600101"}, {"tt1", "J00"},
                                 {"Boho_Sung", "C-77"}, {"PNm", "김부"}});
  Notice_InsurerGrid_Layout(ins_);
  Notice_PatientGrid_Layout(pat_);
  EXPECT_EQ(Insurer_List_Fill(ins_, "0803", true), 2);  // the claim database holds the month
  // From the claim database the insurers come already ticked, so the test unticks J009 instead of
  // ticking J001.
  EXPECT_EQ(ins_.GetValue(1, 3), "1");
  ins_.SetValue(2, 3, "0");
  // the minimum holds per statement: the one of 2 days is left out of the outpatient sum
  EXPECT_EQ(Notice_Claims_Fill(ins_, pat_, "0803", 3), 3);
  // Within a patient the inpatient row comes first. Column 7 is empty for 9004, who has no row in
  // the person table. The name of the diagnosis is not in the claim rows and is looked up by its
  // code.
  EXPECT_EQ(Rows(pat_, 1, 12),
            "1=김철수|2=600101|3=J001|4=서울공단|5=C-77|6=김부|7=3001011234567|8=입원|9=10-12|10=5|11=J00|12=급성 비인두염[감기]\n"
            "1=김철수|2=600101|3=J001|4=서울공단|5=C-77|6=김부|7=3001011234567|8=외래|9=03-05|10=4|11=J00|12=급성 비인두염[감기]\n"
            "1=김철수|2=600101|3=J001|4=서울공단|5=C-77|6=김부|8=외래|9=01-01|10=3|11=J00|12=급성 비인두염[감기]");
  // A minimum of 5 leaves only the inpatient claim; the outpatient claims of 4 and 2 days are not
  // added up to 6.
  EXPECT_EQ(Notice_Claims_Fill(ins_, pat_, "0803", 5), 1);
}

// A database the notices read that cannot be read is told naming the file, never taken for a month in
// which nobody qualifies (the fills returned 0 without a word, and the window then said nobody had
// the minimum of days).
TEST_F(DocNotice, AnUnreadableDatabaseIsToldNamingIt) {
  Slips("9002", 1, 4);
  const QString chart = Tbl_DbChartPrefix + "0803.mdb", ask = Db_Ask + "0803.mdb";
  // The file exists and has a plausible size but is no database. A deleted file would test
  // something else, since a missing month counts as empty.
  const QByteArray damaged(4096, 'x');
  FrmTbl1 w;
  w.ComboDate[0]->setCurrentIndex(w.ComboDate[0]->findText("2008년"));
  w.ComboDate[1]->setCurrentIndex(2);
  w.TabTbl->setCurrentIndex(2);
  w.TabTbl_Click();
  // The insurer list must be filled while the chart database is still readable; the damage follows
  // below, so that only the patient search meets it.
  ASSERT_EQ(w.SpTbl2[0]->MaxRows(), 1);
  w.SpTbl2[0]->SetValue(1, 3, "1");
  w.TxtDefDay->setText("3");
  root_.WriteFile(chart, damaged);
  {
    Dialog_Script script;
    w.Cmdmain[0]->click();
    ASSERT_EQ(script.Messages().size(), 1) << script.Messages().join("\n").toStdString();
    EXPECT_TRUE(script.Messages()[0].contains(chart)) << script.Messages()[0].toStdString();
    EXPECT_FALSE(script.Messages()[0].contains("환자가 없습니다"));
    EXPECT_EQ(w.SpTbl2[1]->MaxRows(), 0);
  }

  // each fill: the file it could not read named once, -1 for it
  root_.WriteFile(ask, damaged);
  // The patient fills get the window's own insurer grid because it holds a ticked row. With none
  // ticked a fill might have no reason to open the file at all.
  const struct {
    const char* what;
    std::function<int()> fill;
    QString file;
  } cases[] = {
      {"insurers of the claims", [&] { return Insurer_List_Fill(ins_, "0803", true); }, ask},
      {"patients of the claims", [&] { return Notice_Claims_Fill(*w.SpTbl2[0], pat_, "0803", 3); }, ask},
      {"patients of the chart", [&] { return Notice_Slip_Fill(*w.SpTbl2[0], pat_, "0803", 3); }, chart},
  };
  for (const auto& c : cases) {
    // A new script for each case starts the messages from none, so the count shows that one fill
    // reports once.
    Dialog_Script script;
    EXPECT_EQ(c.fill(), -1) << c.what;
    ASSERT_EQ(script.Messages().size(), 1) << c.what;
    EXPECT_TRUE(script.Messages()[0].contains(c.file)) << c.what << ": " << script.Messages()[0].toStdString();
  }
  // a month without either database has no insurers, and that is no failure
  Dialog_Script script;
  // Callers can tell the two outcomes apart: 0 for a month that isn't there and -1 for one that
  // can't be read.
  EXPECT_EQ(Insurer_List_Fill(ins_, "0912", true), 0);
  EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(DocNotice, NoticeStatesTheSearchedMinimumAndPrintsOnePerNamedRow) {
  Slips("9002", 1, 4);
  FrmTbl1 w;
  w.ComboDate[0]->setCurrentIndex(w.ComboDate[0]->findText("2008년"));
  w.ComboDate[1]->setCurrentIndex(2);
  w.TabTbl->setCurrentIndex(2);
  w.TabTbl_Click();
  ASSERT_EQ(w.SpTbl2[0]->MaxRows(), 1);
  w.SpTbl2[0]->SetValue(1, 3, "1");
  w.TxtDefDay->setText("3");
  w.Cmdmain[0]->click();  // no claim database: from the chart database
  ASSERT_EQ(w.SpTbl2[1]->MaxRows(), 1);
  // The minimum comes from NoticeDays, which the search has set. The notice thus states the number
  // the patients were chosen by, even if the field was edited afterwards.
  Notice_Fill(*w.SpTbl2[1], 1, "200803", QDate(2008, 4, 5), w.NoticeDays);
  const Spread& s = PrintForm_Load().Spread3;
  EXPECT_EQ(s.GetText(12, 2), "    기관에서 진료를 3일이상 받고 있음을 통보합니다.");
  // The "03-06" of the list is a span of days within the month, not a date; together with "200803"
  // it becomes these two full dates.
  EXPECT_EQ(s.GetText(8, 6), "   2008.03.03. ~ 2008.03.06.");
  EXPECT_EQ(s.GetText(14, 5), "2008 년  4 월  5 일");
  // The kind that applies gets the circled number, and the other keeps its plain one.
  EXPECT_EQ(s.GetText(8, 4), "②.외래");
  EXPECT_EQ(s.GetText(8, 3), "  1.입  원");
  EXPECT_EQ(s.GetText(3, 3), "");  // the notice number stays blank
  EXPECT_EQ(s.GetText(4, 3) + s.GetText(6, 4) + s.GetText(16, 5) + s.GetText(18, 5), "J001김철수12345678큐엘내과의원");
  Notice_Fill(*w.SpTbl2[1], 1, "200803", QDate(2008, 4, 5), 4);
  EXPECT_EQ(s.GetText(12, 2), "    기관에서 진료를 4일이상 받고 있음을 통보합니다.");
  // The reference s belongs to the form unloaded here, so nothing below may read it.
  PrintForm_Unload();
  // marks: one per column; one job per named row of the range
  Spread& p = *w.SpTbl2[1];
  // The range now has a named row, an unnamed one and a named one, which is how the print can show
  // that it skips the middle row.
  p.SetMaxRows(3);
  p.SetText(3, 1, "이름");
  p.SetValue(1, 14, "1");
  // Setting a value by code stands for the tick, and the signal is sent by hand as a click would
  // send it. On the second signal the handler must clear the mark in row 1, for column 14 holds
  // one start mark at a time.
  emit p.ButtonClicked(14, 1, 1);
  p.SetValue(3, 14, "1");
  emit p.ButtonClicked(14, 3, 1);
  EXPECT_EQ(p.GetValue(1, 14), "");
  Print_Recorder rec;
  w.Cmdmain[2]->click();
  // The start mark is in row 3, the last row, so the range is that row alone.
  EXPECT_EQ(rec.Jobs().size(), 1u);
  p.SetValue(3, 14, "");
  rec.Clear();
  w.Cmdmain[2]->click();
  ASSERT_EQ(rec.Jobs().size(), 2u);  // row 2 has no name
  double left = 1e9;
  for (const auto& t : rec.Jobs()[0].doc.Texts()) left = std::min(left, t.x);
  EXPECT_GE(left, 333);  // the left margin of entry 3
  // without its template the print names the missing form and prints nothing
  ASSERT_TRUE(QFile::remove(root_.Local(FrmPrintForm::kSpread3File)));
  Dialog_Script script;
  rec.Clear();
  w.Cmdmain[2]->click();
  EXPECT_TRUE(rec.Jobs().empty());
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_EQ(script.Messages().first(), "진료사실통보서 양식 파일이 없습니다.\n" + FrmPrintForm::kSpread3File);
}

// --- reading reports ------------------------------------------------------------------------------------

class DocXray : public DocTabs {
 protected:
  void SetUp() override {
    DocTabs::SetUp();
    QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/rpt/TableXrayReport.json"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    root_.WriteFile("c:\\qel\\rpt\\TableXrayReport.json", f.readAll());
    reports_ = "C:\\QEL\\DB\\Xrayreport.mdb";
    // The database already exists below the temporary root and is only emptied of its reports, so
    // the row counts of the tests hold.
    auto db = Database::Open(reports_, Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("delete from Report"));
    // an older work table: the print adds the columns it writes
    auto work = Database::Open(Tbl_TempReportDb, Database::Create);
    ASSERT_TRUE(work->Exec("drop table if exists imsi"));
    // Of the columns the preview test reads, Sep, str04 and Val20 are missing here, so the print
    // fails unless it adds them. The row 'old' must be gone afterwards as well.
    ASSERT_TRUE(work->Exec("create table imsi (str01 TEXT, str02 TEXT, str03 TEXT, Page INTEGER, Memo01 TEXT)"));
    ASSERT_TRUE(work->Exec("insert into imsi (str01) values ('old')"));
  }
  void Report(const QString& chart, const QString& nm, const QString& ymd, int no, const QString& text) {
    Insert_Row(reports_, "Report", {{"ChartNO_T", chart}, {"Nm_T", nm}, {"Ymd_T", ymd}, {"No", no}, {"Tm_T", "0930"},
                                    {"Ymd_Doc_T", ymd}, {"Tm_Doc_T", "1015"}, {"Dr_T", "이판독"}, {"Tx1", text}});
  }
  void Order(const QString& chart, const QString& ymd, const QString& no, const QString& nm) {
    // The chart number is stored with a blank in front, and the orders must still be found for the
    // report of that chart.
    Insert_Row(Trim(Setup_Ary(73)) + ".mdb", "lab_list", {{"chtno", " " + chart}, {"ymd", ymd}, {"no", no}, {"nm", nm}});
  }
  QString reports_;
};

TEST_F(DocXray, ListWithOpenEndsAndAgesInWholeYears) {
  Report("9002", "김철수", "20080310", 1, "x");
  Report("9001", "홍길동", "20080301", 2, "y");
  Report("9001", "홍길동", "20080301", 1, "z");
  Report("9001", "홍길동", "20080401", 1, "w");
  Spread g;
  XrayList_Layout(g);
  // Empty texts leave the chart number and both ends of the period open, so all four reports are
  // listed, sorted by chart, date and number.
  ASSERT_TRUE(XrayList_Fill(g, "", "", ""));
  EXPECT_EQ(Rows(g, 1, 10),
            "1=9001|2=홍길동|3=이판독|4=2008-03-01|5=2008-03-01|6=1|9=09:30|10=10:15\n"
            "1=9001|2=홍길동|3=이판독|4=2008-03-01|5=2008-03-01|6=2|9=09:30|10=10:15\n"
            "1=9001|2=홍길동|3=이판독|4=2008-04-01|5=2008-04-01|6=1|9=09:30|10=10:15\n"
            "1=9002|2=김철수|3=이판독|4=2008-03-10|5=2008-03-10|6=1|9=09:30|10=10:15");
  ASSERT_TRUE(XrayList_Fill(g, "9001", "20080302", ""));
  // Of the three reports of 9001 only that of 04-01 lies after the start date; with the end left
  // open it still counts.
  EXPECT_EQ(g.MaxRows(), 1);
  ASSERT_TRUE(XrayList_Fill(g, "9001' or '1'='1", "", ""));
  EXPECT_EQ(g.MaxRows(), 0);
  struct Case {
    const char *date, *jumin, *age;
  } cases[] = {{"20080315", "7309051234567", "34"}, {"20080904", "7309051234567", "34"}, {"20080905", "7309051234567", "35"},
               {"20080315", "0503013234567", "3"},  {"20080315", "9901019234567", "109"}, {"20080315", "7335051234567", ""},
               {"20080315", "7353051234567", ""},  {"20080315", "7313451234567", ""},   {"", "7309051234567", "34"}};
  // The day before the birthday gives 34 and the birthday itself 35. The seventh digit sets the
  // century: 3 puts 050301 in 2005, age 3, and 9 puts 990101 in 1899, age 109. A month 35, 53 or
  // 13 gives an empty text. Without a date the fixed clock is used.
  for (const Case& c : cases) EXPECT_EQ(Tbl_AgeYears(c.date, c.jumin), c.age) << c.date << " " << c.jumin;
}

TEST_F(DocXray, WorkRowsPerReportAndThePreview) {
  Report("9001", "홍길동", "20080301", 1, "양측 폐야 '정상'");
  // The apostrophe in the name and the quotes in the text above must reach the work table and the
  // page unchanged.
  Report("9002", "O'Neil", "20080302", 1, "");
  Order("9001", "20080301", "1", "Chest PA");
  Order("9001", "20080301", "2", "Chest Lat");
  Order("9001", "20080301", "3", "Abdomen");
  FrmTbl1 w;
  w.TabTbl->setCurrentIndex(3);
  w.TabTbl_Click();
  // A date field at its minimum counts as not filled in, so the search runs with both ends open.
  w.SDate3[0]->setDate(w.SDate3[0]->minimumDate());
  w.SDate3[1]->setDate(w.SDate3[1]->minimumDate());
  w.Cmdmain[0]->click();
  ASSERT_EQ(w.SpTbl3->MaxRows(), 2);
  Dialog_Script script;
  PageDocument shown;
  // The preview is modal, so the test looks at it from this callback while the click below is
  // still running. The document is copied out because the window is not at hand afterwards.
  script.Modal([&shown](QWidget* win) {
    auto* p = qobject_cast<PagePreview*>(win);
    ASSERT_TRUE(p);
    shown = p->Document();
  });
  w.Cmdmain[2]->click();
  auto db = Database::Open(Tbl_TempReportDb, Database::ReadOnly);
  Query q(*db, "select str01, Sep, str02, str03, str04, Memo01, Val20 from imsi order by Val20");
  QStringList rows;
  while (q.Next()) {
    QStringList r;
    for (int i = 0; i < 7; ++i) r << q.Value(i).toString();
    rows << r.join("|");
  }
  // The key joins chart, date and the number in two digits, and Sep numbers the sections of a
  // report. Orders go two to a row, so three need two rows, and a report without orders still gets
  // its ORDER row. Val20 runs on across the reports and alone fixes the order.
  EXPECT_EQ(rows.join("\n").toStdString(),
            "90012008030101|1|9001|홍길동|34||1\n"
            "90012008030101|2|2008-03-01 09:30|2008-03-01 10:15|이판독||2\n"
            "90012008030101|3|ORDER|Chest PA|Chest Lat||3\n"
            "90012008030101|3||Abdomen|||4\n"
            "90012008030101|4||||양측 폐야 '정상'|5\n"
            "90022008030201|1|9002|O'Neil|||6\n"
            "90022008030201|2|2008-03-02 09:30|2008-03-02 10:15|이판독||7\n"
            "90022008030201|3|ORDER||||8\n"
            "90022008030201|4|||||9");
  // Each of the two reports starts its own page.
  EXPECT_EQ(shown.PageCount(), 2);
  QStringList texts;
  for (const PrintStep& t : shown.Texts()) texts << t.text;
  EXPECT_TRUE(texts.contains("양측 폐야 '정상'"));
  EXPECT_TRUE(texts.contains("판 독 소 견 서"));
}

TEST_F(DocXray, MissingReportOrWorkDatabaseIsSaid) {
  Report("9001", "홍길동", "20080301", 1, "x");
  FrmTbl1 w;
  w.TabTbl->setCurrentIndex(3);
  w.TabTbl_Click();
  w.SDate3[0]->setDate(w.SDate3[0]->minimumDate());
  w.SDate3[1]->setDate(w.SDate3[1]->minimumDate());
  w.Cmdmain[0]->click();
  ASSERT_EQ(w.SpTbl3->MaxRows(), 1);
  Dialog_Script script;
  QFile::remove(Path_Local(Tbl_TempReportDb));
  w.Cmdmain[2]->click();
  // The work database is not put back, so the second print lacks both files, yet it must name only
  // the report. The message gives the name with .rpt although the file read is the .json one.
  QFile::remove(Path_Local("c:\\qel\\rpt\\TableXrayReport.json"));
  w.Cmdmain[2]->click();
  EXPECT_EQ(script.Messages(), (QStringList{"레포트 출력 임시파일이 존재하지 않습니다.\r\n\r\n파일경로 :C:\\Qel\\tempReport.mdb",
                                            "레포트 파일이 존재하지 않습니다.\r\n\r\n파일경로 :c:\\qel\\rpt\\TableXrayReport.rpt"}));
  EXPECT_EQ(script.Shown().back().title, "에러..");
}

}  // namespace document_tabs_test
}  // namespace qel::test
