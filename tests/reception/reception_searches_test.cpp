// The name and postal-code searches, the inpatient status list and the day statistics of the
// reception, over small fixtures; and their wiring into the reception window.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "platform/win/clock.h"
#include "reception/chart_cover_menu.h"
#include "reception/frm_ip_stats.h"
#include "reception/frm_per_list.h"
#include "reception/frm_person_cnt.h"
#include "reception/frm_post_list.h"
#include "reception/reception_globals.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// A database of one table number, rows given as column -> value, in one transaction.
void Fill(const QString& path, int16_t tableNo, const QString& table, const std::vector<QVariantMap>& rows) {
  DbError e;
  // An existing file is opened for more rows and an absent one is created, so one path can be
  // filled repeatedly. A fatal check ends only this helper: after a failure here the calling test
  // still runs on.
  auto db = Database::Open(path, QFileInfo::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create, &e);
  ASSERT_TRUE(db) << e.text.toStdString();
  if (!db->TableExists(table)) ASSERT_TRUE(Schema_CreateTable(*db, tableNo, &e)) << e.text.toStdString();
  ASSERT_TRUE(db->Begin(&e));
  for (const QVariantMap& r : rows) {
    QStringList cols, marks;
    QVariantList args;
    // One pass builds names, marks and values, so each mark meets its own column. The values are
    // bound, which lets a name such as O'Neil be stored with its apostrophe.
    for (auto it = r.begin(); it != r.end(); ++it) {
      cols << it.key();
      marks << "?";
      args << it.value();
    }
    ASSERT_TRUE(db->Exec("INSERT INTO " + table + " (" + cols.join(",") + ") VALUES (" + marks.join(",") + ")", args, &e))
        << e.text.toStdString();
  }
  ASSERT_TRUE(db->Commit(&e));
}

// Base of the search, status and statistics tests: a temporary root with loaded settings, a clock
// fixed at 5 March 2024, from which the expected ages and day counts are worked out, and a dialog
// script.
class SearchesTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(true);
    Load_Setup();
    Db_Post = "c:\\qel\\db\\POST";
    Db_IpInf = "c:\\qel\\db\\IPINF";
    script_ = std::make_unique<Dialog_Script>();
    Clear_Sel();
  }
  // The selection, PersonIn_ChartNo and the Clip_ values are process-wide; a chart number left in
  // one would look like a choice made in the next test.
  void TearDown() override {
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    Clear_Sel();
    PersonIn_ChartNo.clear();
    Clip_OpenChart = 0;
    Clip_ChartNo.clear();
  }
  void Patients(const std::vector<QVariantMap>& rows) { Fill(Db_Person + ".mdb", 17, "person", rows); }
  // Cells tell their source: chart 11 has the telephone 02-000-11, and pnm5 is the name plus 부,
  // which separates a search of that column from one of nm.
  static QVariantMap P(const QString& code, const QString& nm, const QString& id = "8001011000000") {
    return {{"code", code}, {"nm", nm}, {"id", id}, {"pnm5", nm + "부"}, {"pid", id}, {"tel", "02-000-" + code},
            {"addr1", "서울"}, {"addr2", "강남"}, {"lastymd", "20240301"}};
  }
  // Reads down to the first empty cell, so the blank rows a search leaves under its hits are not
  // returned.
  QStringList Column(const Spread& g, int col) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows() && !g.GetText(r, col).isEmpty(); ++r) out << g.GetText(r, col);
    return out;
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

// ---------------------------------------------------------------------------------------------
// name search

TEST_F(SearchesTest, NameSearchByBoxWithBoundValues) {
  Patients({P("10", "김철수"), P("100", "이철민"), P("1099", "박철수"), P("11", "최영희"), P("12", "O'Neil")});
  Spread g(1, 7);
  // Box 0 matches the beginning of the chart number even with the fourth argument false: 10, 100
  // and 1099 are found, 11 and 12 are not. The grid gets the hits plus 30 blank rows, 33 here.
  EXPECT_EQ(PerList_Search(g, 0, "10", false, false), 3);
  EXPECT_EQ(Column(g, 1), QStringList({"10", "100", "1099"}));
  EXPECT_EQ(g.MaxRows(), 33);
  // Box 1 compares the whole name unless the fourth argument is true; then 철 is found anywhere in
  // it, as in 김철수, 이철민 and 박철수.
  EXPECT_EQ(PerList_Search(g, 1, "철", false, false), 0);
  EXPECT_EQ(g.MaxRows(), 30);
  EXPECT_EQ(PerList_Search(g, 1, "철", true, false), 3);
  EXPECT_EQ(PerList_Search(g, 1, " 김철수 ", false, false), 1);
  EXPECT_EQ(PerList_Search(g, 1, "O'Neil", false, false), 1);
  EXPECT_EQ(g.GetText(1, 1), "12");
  // an injected condition is only a name nobody has
  EXPECT_EQ(PerList_Search(g, 1, "x' OR '1'='1", false, false), 0);
  // The percent sign is looked for as a character; as a wildcard it would list all five patients.
  EXPECT_EQ(PerList_Search(g, 1, "%", true, false), 0);
  EXPECT_EQ(PerList_Search(g, 3, "박철수부", false, false), 1);
  // the last visit shifts telephone and address one column right
  EXPECT_EQ(PerList_Search(g, 0, "11", false, false), 1);
  EXPECT_EQ(g.GetText(1, 6), "02-000-11");
  g.SetMaxCols(8);
  EXPECT_EQ(PerList_Search(g, 0, "11", false, true), 1);
  EXPECT_EQ(g.GetText(1, 6), "2024-03-01");
  EXPECT_EQ(g.GetText(1, 7), "02-000-11");
  EXPECT_EQ(g.GetText(1, 8), "서울 강남");
}

TEST_F(SearchesTest, NameSearchListsAtMost301) {
  std::vector<QVariantMap> rows;
  // Codes run from 5000 to 5319. Of the 320 namesakes 301 are listed, and the grid gets 301 + 30 =
  // 331 rows.
  for (int i = 0; i < 320; ++i) rows.push_back(P(QString("5%1").arg(i, 3, 10, QChar('0')), "홍길동"));
  Patients(rows);
  Spread g(1, 7);
  EXPECT_EQ(PerList_Search(g, 1, "홍길동", false, false), 301);
  EXPECT_EQ(g.MaxRows(), 331);
}

TEST_F(SearchesTest, NameWindowSearchesAtOnceAndHandsBackByEnter) {
  Patients({P("10", "김철수"), P("20", "김철수", "9001012000000")});
  // The second line is the state of Check2, 1 for checked. It must be written before the window
  // opens, and the same bytes are expected after it closes.
  root_->WriteFile(kPerSrchIni, "0\r\n1\r\n");
  Sel_Name = "김철수";
  frmPerList frm;
  frm.show();
  QCoreApplication::processEvents();
  QCoreApplication::processEvents();
  EXPECT_TRUE(frm.Check2->isChecked());
  EXPECT_EQ(frm.PersonListSpread->GetText(0, 6), "최근내원일");
  EXPECT_EQ(frm.PersonListSpread->GetText(2, 1), "20");
  EXPECT_EQ(frm.PersonListSpread->GetText(2, 6), "2024-03-01");
  // Enter hands back the active row. Both patients have the same name, so only the chart number
  // shows that row 2 was taken and not the first.
  frm.PersonListSpread->SetActiveCell(2, 1);
  QTest::keyClick(frm.PersonListSpreadView, Qt::Key_Return);
  EXPECT_EQ(Sel_Code, "20");
  EXPECT_EQ(frm.result(), QDialog::Accepted);
  QFile f(root_->Local(kPerSrchIni));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "0\r\n1\r\n");
}

TEST_F(SearchesTest, NameWindowEscLeavesNothingChosen) {
  Patients({P("10", "김철수")});
  Sel_Name = "김철수";
  frmPerList frm;
  frm.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(frm.PersonListSpread->GetText(1, 1), "10");
  // Checking the box inserts the last visit as column 6 and moves the telephone to 7; unchecking
  // takes the column out again, back to 7 columns.
  frm.Check2->click();
  EXPECT_EQ(frm.PersonListSpread->GetText(0, 6), "최근내원일");
  EXPECT_EQ(frm.PersonListSpread->GetText(0, 7), "전화번호");
  frm.Check2->click();
  EXPECT_FALSE(frm.Check2->isChecked());
  EXPECT_EQ(frm.PersonListSpread->GetText(0, 6), "전화번호");
  EXPECT_EQ(frm.PersonListSpread->MaxCols(), 7);
  QTest::keyClick(frm.PersonListSpreadView, Qt::Key_Escape);
  EXPECT_EQ(Sel_Code, "");
  EXPECT_FALSE(frm.isVisible());
}

// ---------------------------------------------------------------------------------------------
// postal-code search

class PostTest : public SearchesTest {
 public:
  void SetUp() override {
    SearchesTest::SetUp();
    // The rows are stored out of code order, so a sorted result comes from the search. Only the
    // last address holds an underscore: a search for it finds 1 row, where a wildcard would find
    // all five.
    Fill(Db_Post + ".mdb", 23, "post",
         {{{"code", "135081"}, {"nm", "서울 강남구 역삼동"}},
          {{"code", "135080"}, {"nm", "서울 강남구 역삼1동"}},
          {{"code", "136010"}, {"nm", "서울 성북구 안암동"}},
          {{"code", "135"}, {"nm", "강남 사서함"}},
          {{"code", "612020"}, {"nm", "부산 해운대구 우동_1"}}});
  }
};

TEST_F(PostTest, CodeAndAddressSearchWithBoundValues) {
  Spread g(10, 2);
  // With the flag true the text is matched against the start of the code, so 136010 stays out. Six
  // digits are shown with a dash after the third, which PostList_Code takes out again; the short
  // 135 has none.
  EXPECT_EQ(PostList_Search(g, true, "135", nullptr), 3);
  EXPECT_EQ(Column(g, 1), QStringList({"135", "135-080", "135-081"}));
  EXPECT_EQ(g.MaxRows(), 3);
  EXPECT_EQ(PostList_Code(g.GetText(1, 1)), "135");
  EXPECT_EQ(PostList_Code(g.GetText(2, 1)), "135080");
  EXPECT_EQ(PostList_Search(g, false, "강남구", nullptr), 2);
  EXPECT_EQ(g.GetText(1, 2), "서울 강남구 역삼1동");
  EXPECT_EQ(PostList_Search(g, false, "_", nullptr), 1);
  EXPECT_EQ(PostList_Search(g, false, "' OR 1=1 --", nullptr), 0);
  // Without a hit the grid goes back to ten blank rows and loses the former texts; with hits it
  // has exactly as many rows as were found.
  EXPECT_EQ(g.MaxRows(), 10);
  EXPECT_EQ(g.GetText(1, 1), "");
  Db_Post = "c:\\qel\\db\\NOPOST";
  EXPECT_EQ(PostList_Search(g, true, "135", nullptr), 0);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(PostTest, WindowSearchesByCodeFirstAndHandsBackTheCodeWithoutDash) {
  // Both globals are filled but the code wins: 1360 finds 136-010 alone, whereas 강남 would have
  // matched three other addresses.
  Sel_Code = "1360";
  Sel_Name = "강남";
  frmPostList frm;
  frm.show();
  QCoreApplication::processEvents();
  EXPECT_EQ(frm.vaSpread6->GetText(1, 1), "136-010");
  EXPECT_EQ(frm.vaSpread6->GetText(2, 1), "");
  emit frm.vaSpread6->DblClick(1, 1);
  EXPECT_EQ(Sel_Code, "136010");
  EXPECT_EQ(Sel_Name, "서울 성북구 안암동");
}

// ---------------------------------------------------------------------------------------------
// inpatient status

class IpStatsTest : public SearchesTest {
 public:
  void SetUp() override {
    SearchesTest::SetUp();
    Patients({P("100", "김남", "8001019000000"), P("200", "이여", "8001010000000"), P("300", "박", "8001011000000")});
    // The key joins chart and episode number: 1001, 1009 and 10010 for chart 100. No is text, in
    // which 9 sorts after 10, so the latest episode has to be found by number.
    auto ep = [](const QString& code, const QString& nm, const QString& no, int bun, const QString& in,
                 const QString& out, int tn1) {
      return QVariantMap{{"Key", code + no}, {"code", code}, {"Nm", nm},   {"No", no},  {"Bun", bun},
                         {"Inil", in},       {"Outil", out}, {"tn1", tn1}, {"IpBil", "301"}};
    };
    Fill(Db_IpInf + ".mdb", 61, "ipinf",
         {ep("100", "김남", "1", 1, "20231201", "20231210", 1), ep("100", "김남", "9", 1, "20240101", "20240110", 1),
          ep("100", "김남", "10", 3, "20240305", "", 0), ep("200", "이여", "1", 9, "20240301", "20240306", 0),
          ep("300", "박", "1", 2, "20240301", "", 0), ep("400", "없음", "1", 5, "20240302", "", 0)});
  }
};

TEST_F(IpStatsTest, LatestEpisodePerPatientFilteredByDischargeState) {
  Spread g(1, 14);
  std::vector<int> progress;
  // 0 all kinds, 1 in hospital: the outpatient kind 2 and the discharge-dated episode stay out
  EXPECT_EQ(IpStats_Read(g, 0, 1, [&](int p) { progress.push_back(p); }), 2);
  EXPECT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(g.GetText(1, 1), "100");
  EXPECT_EQ(g.GetText(1, 5), "자보");  // episode 10, not 9
  EXPECT_EQ(g.GetText(1, 3), "남");    // digit 9
  EXPECT_EQ(g.GetText(1, 6), "2024-03-05");
  // Both end days count: admitted and read on 5 March is 1 day, and 1 to 6 March below is 6. An
  // open episode is counted up to the clock's date.
  EXPECT_EQ(g.GetText(1, 8), "1");
  EXPECT_EQ(g.Format(1, 1).foreColor, Rgb(255, 0, 255));
  EXPECT_EQ(g.Format(1, 14).foreColor, vbBlack);
  EXPECT_EQ(g.GetText(1, 4), "144.02");  // digit 9: born in the 1800s
  EXPECT_EQ(g.GetText(1, 13), "02-000-100");
  EXPECT_EQ(g.GetText(2, 1), "400");
  EXPECT_EQ(g.GetText(2, 3), "");  // no patient record
  EXPECT_EQ(progress.back(), 100);

  // State 2 wants a discharge date on the latest episode. Chart 100 has two closed ones, but its
  // episode 10 is open, so only chart 200 is listed.
  EXPECT_EQ(IpStats_Read(g, 0, 2), 1);
  EXPECT_EQ(g.GetText(1, 1), "200");
  EXPECT_EQ(g.GetText(1, 3), "여");  // digit 0
  EXPECT_EQ(g.GetText(1, 5), "보호2");
  EXPECT_EQ(g.GetText(1, 8), "6");
  // all states: three episodes of 100 give one row and three steps
  progress.clear();
  // Five of the six episodes are read, kind 2 being left out: three of chart 100 and one each of
  // 200 and 400. Progress is reported for each of the five.
  EXPECT_EQ(IpStats_Read(g, 0, 0, [&](int p) { progress.push_back(p); }), 3);
  EXPECT_EQ(progress.size(), 5u);
  // The second argument is the position in the list of kinds, not the stored Bun: position 2 lists
  // 자보, which is stored as 3.
  EXPECT_EQ(IpStats_Read(g, 2, 0), 1);  // 2.자보입원
  EXPECT_EQ(IpStats_Days("20080101", "20080110", QDate(2024, 1, 1)), 10);
  EXPECT_EQ(IpStats_Days("2008", "", QDate(2024, 1, 1)), -1);
}

TEST_F(IpStatsTest, WindowSortsPrintsAndHandsBack) {
  FrmIpStats* w = new FrmIpStats;
  w->Form_Load();
  EXPECT_EQ(w->SSPanel3->text(), "총인원 2명");
  w->Combo2->setCurrentIndex(0);
  EXPECT_EQ(w->sp1->MaxRows(), 2);  // not until read again
  w->Command1->click();
  EXPECT_EQ(w->sp1->MaxRows(), 3);
  // The signals take the column first and then the row, the reverse of GetText; row 0 is the
  // heading. The first click sorts downwards, the second upwards, which leaves 100, 200, 400 for
  // the printing below.
  emit w->sp1->Click(1, 0);
  EXPECT_EQ(w->sp1->GetText(1, 1), "400");
  emit w->sp1->Click(1, 0);
  EXPECT_EQ(w->sp1->GetText(1, 1), "100");

  int first = 0, last = 0;
  EXPECT_FALSE(IpStats_PrintRange("5-3", 10, &first, &last));
  EXPECT_FALSE(IpStats_PrintRange("", 10, &first, &last));
  EXPECT_TRUE(IpStats_PrintRange(" 0 ", 10, &first, &last));
  EXPECT_EQ(last, 10);
  {
    Print_Recorder rec;
    // The answer is queued before the click, because the print button asks for the range at once.
    // Rows 1 and 2 are charts 100 and 200, so 400 must not be printed.
    script_->Input("1-2");
    w->Command3->click();
    ASSERT_EQ(rec.Jobs().size(), 1u);
    QStringList texts;
    for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) texts << s.text;
    EXPECT_EQ(texts.first(), "  입원환자현황  ");
    EXPECT_TRUE(texts.contains("100"));
    EXPECT_TRUE(texts.contains("200"));
    EXPECT_FALSE(texts.contains("400"));
    EXPECT_TRUE(texts.contains("1"));  // the page number
  }
  QPointer<FrmIpStats> alive(w);
  w->show();
  emit w->sp1->DblClick(1, 2);
  EXPECT_EQ(PersonIn_ChartNo, "200");
  EXPECT_EQ(Clip_OpenChart, 1);
  // handed beside the flag; the user's clipboard keeps what it held
  EXPECT_EQ(Clip_ChartNo, "200");
  EXPECT_NE(QGuiApplication::clipboard()->text(), "200");
  // After the double-click the window goes by a deferred delete, which runs only when such events
  // are delivered. They are sent here by hand, and the QPointer turns null.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_TRUE(alive.isNull());
}

// ---------------------------------------------------------------------------------------------
// day statistics

class PersonCntTest : public SearchesTest {
 public:
  void SetUp() override {
    SearchesTest::SetUp();
    std::vector<QVariantMap> rows;
    int n = 0;
    auto visit = [&](int gb1, int tn2, int total, int b, int c, const QString& ymd = "20240305") {
      ++n;
      rows.push_back({{"Key", ymd + QString::number(n)}, {"code", QString::number(n)}, {"YMD", ymd}, {"gb1", gb1},
                      {"tn2", tn2}, {"TotPrice", total}, {"BPrice", b}, {"CPrice", c}});
    };
    for (int i = 0; i < 7; ++i) visit(1, 1, 10000, 3000, 7000);
    for (int i = 0; i < 3; ++i) visit(2, 2, 5000, 1000, 4000);
    visit(55, 1, 2000, 500, 1500);
    visit(1, 1, 0, 0, 0);                      // registered, not charged
    visit(1, 1, 9000, 900, 8100, "20240304");  // another day
    Fill(Trim(Setup_Ary(28)) + "2024.mdb", 19, "list", rows);
  }
  QStringList Row(const Spread& g, int r) { return {g.GetText(r, 1), g.GetText(r, 2), g.GetText(r, 3)}; }
};

TEST_F(PersonCntTest, FiguresByClassAndAverages) {
  Spread g(6, 3);
  // Eleven visits count, 7 + 3 + 1; the uncharged one and the one of 4 March stay out. The first
  // total is 70000 + 15000 + 2000 = 87000, and 87000 / 11 = 7909.09.
  ASSERT_TRUE(PersonCnt_Compute(g, QDate(2024, 3, 5), "A0.ALL"));
  EXPECT_EQ(Row(g, 2), QStringList({"11", "8", "3"}));
  EXPECT_EQ(Row(g, 4), QStringList({"87000", "24500", "62500"}));
  // every average divides by the number of visits
  EXPECT_EQ(Row(g, 6), QStringList({"7909.09", "2227.27", "5681.82"}));
  ASSERT_TRUE(PersonCnt_Compute(g, QDate(2024, 3, 5), "01.보험외래 "));
  EXPECT_EQ(Row(g, 2), QStringList({"7", "7", "0"}));
  // A6 covers Gb1 2 and 55, hence 3 + 1 = 4 visits, while 01 above selects the single Gb1 1.
  ASSERT_TRUE(PersonCnt_Compute(g, QDate(2024, 3, 5), "A6.보호외래"));
  EXPECT_EQ(Row(g, 2), QStringList({"4", "1", "3"}));
  // A day without visits gives averages of 0, although there is no count to divide by.
  ASSERT_TRUE(PersonCnt_Compute(g, QDate(2024, 3, 6), "A0.ALL"));
  EXPECT_EQ(Row(g, 2), QStringList({"0", "0", "0"}));
  EXPECT_EQ(Row(g, 4), QStringList({"0", "0", "0"}));
  EXPECT_EQ(Row(g, 6), QStringList({"0", "0", "0"}));
  EXPECT_EQ(PersonCnt_Condition("A5.공단외래"), "And (Gb1 = 1 Or Gb1 = 2 Or Gb1 = 3 Or Gb1 = 4 Or Gb1 = 55)");
  EXPECT_EQ(PersonCnt_Condition("07.보헙입원"), "And Gb1 = 7");
  EXPECT_EQ(chknullzero(QVariant()), 0);
  EXPECT_EQ(chknullzero(" 12 "), 12);
}

TEST_F(PersonCntTest, YearWithoutVisitListWarnsAfterTheRetries) {
  Setup_Ary(553) = "2";
  Spread g(6, 3);
  // The list file is chosen by the year asked for, 2019, not by the clock's. However often the
  // open is tried, one message is shown.
  EXPECT_FALSE(PersonCnt_Compute(g, QDate(2019, 3, 5), "A0.ALL"));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("오류번호 : "));
  EXPECT_TRUE(script_->Messages()[0].endsWith("LIST2019.mdb)"));
}

TEST_F(PersonCntTest, WindowOpensOnTheStoredClassAndRecomputesOnChange) {
  Patients({P("1", "가"), P("2", "나")});
  ChartIni_Put(QStringLiteral("진료정보"), QStringLiteral("보험구분"), QStringLiteral("18"));
  frmPersonCnt frm;
  frm.Form_Load();
  EXPECT_EQ(frm.lblPersonCnt->text(), "2");
  EXPECT_EQ(frm.lblDate->text(), "2024년 3월 5일 현재");
  EXPECT_EQ(frm.FCombo->currentText(), "A0.ALL");
  EXPECT_EQ(frm.spResult->GetText(2, 1), "11");
  EXPECT_EQ(frm.spResult->GetText(1, 1), "총건수");
  frm.FCombo->setCurrentIndex(2);
  // Changing the class or the date recomputes without a button. This class holds the 3 visits of
  // Gb1 2; on 4 March there is only one of Gb1 1, hence 0 below.
  EXPECT_EQ(frm.spResult->GetText(2, 1), "3");
  frm.FDate->setDate(QDate(2024, 3, 4));
  EXPECT_EQ(frm.spResult->GetText(2, 1), "0");
}

// ---------------------------------------------------------------------------------------------
// the reception window's wiring

TEST_F(PersonWindowTest, NameBoxOpensTheNameSearchAndLooksUpTheChoice) {
  AddPatient("77", "장보고", "8001011000000");
  Setup_Ary(170) = "YES";
  frmperson& w = Open();
  // The handler is registered before Enter is pressed, because the dialog is modal and has to be
  // answered while the key press is still being handled.
  script_->Modal([](QWidget* dlg) {
    QCoreApplication::processEvents();
    auto* frm = qobject_cast<frmPerList*>(dlg);
    ASSERT_TRUE(frm);
    EXPECT_EQ(frm->NmText[1]->text(), "장보고");
    frm->PersonListSpread_Pick(1);
  });
  w.PersonText[0]->setFocus();
  w.PersonText[0]->setText("장보고");
  QTest::keyClick(w.PersonText[0], Qt::Key_Return);
  EXPECT_EQ(w.PersonMask[0]->Text().trimmed(), "77");
  EXPECT_EQ(Cur_ChartNo.trimmed(), "77");
}

TEST_F(PersonWindowTest, AddressQuestionMarkOpensThePostalSearch) {
  frmperson& w = Open();
  script_->Modal([](QWidget* dlg) {
    EXPECT_EQ(dlg->objectName(), "frmPostList");
    // The handler stands in for the user by filling the two globals through which the window hands
    // back its choice, so no postal database is needed. The blanks around the address must be gone
    // in the box.
    Sel_Code = "135080";
    Sel_Name = " 서울 강남구 역삼1동 ";
  });
  w.PersonText[2]->setFocus();
  w.PersonText[2]->setText("?");
  QTest::keyClick(w.PersonText[2], Qt::Key_Return);
  EXPECT_EQ(w.PersonMask[3]->Text(), "135080");
  EXPECT_EQ(w.PersonText[2]->text(), "서울 강남구 역삼1동");
  ASSERT_TRUE(w.focusWidget());
  EXPECT_EQ(w.focusWidget()->objectName(), "PersonText_3");
}

TEST_F(PersonWindowTest, InpatientStatusHookIsInstalled) {
  Open();
  // The test asks only whether the hook holds a function once the window has loaded; it does not
  // call it.
  EXPECT_TRUE(static_cast<bool>(FrmIpStats_Show));
}

}  // namespace
}  // namespace qel::test
