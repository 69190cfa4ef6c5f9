// The document window's patient list (the period search and the chart list of the usage patients)
// and the treatment record: what it reads, how it lies in the sixteen-column sheet, and its print.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/document/doc_form.h"
#include "statistics/document/doc_lists.h"
#include "statistics/document/doc_patients.h"
#include "statistics/document/doc_record.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace document_record_test {

// One order line of a slip. Slip spreads each line over the numbered columns of the row (code1,
// nm1, dos1 and so on). A line with sw 1 is left out of the normal print and shown only with the
// full option.
struct Order {
  const char* code;
  const char* nm;
  double dos, day;
  const char* yb;
  int sw;
};

class DocRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(11) = "김원장";
    Setup_Ary(337) = "";
    QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/챠트출력.ss2"));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The template is written under the path the program itself reads, below the temporary root.
    // That lets the print test delete it and see the missing-form message without touching the
    // source tree.
    root_.WriteFile(FrmPrintForm::kSpread1File, f.readAll());
    Tbl_MarginLeft[1] = 300;
    Tbl_MarginTop[1] = 500;
    {
      // The history table is made by hand here. The block ends the handle's life before the tests
      // insert rows into the same file through Insert_Row.
      auto db = Database::Open(Db_Past + ".mdb", Database::Create);
      ASSERT_TRUE(db->Exec("create table history (Key text, code text, YMD text, No text, Nae text)"));
    }
    Person("9001", "홍길동", "5001011234567");
  }
  // The form and the margins are global, so they would carry over into the next test. Unloading
  // makes the next PrintForm_Load start from the freshly written template.
  void TearDown() override {
    PrintForm_Unload();
    Tbl_MarginLeft[1] = Tbl_MarginTop[1] = 0;
  }
  // The address parts carry blanks around them on purpose: " 서울시 " and " 중구 1" must come out as
  // "서울시중구 1", trimmed at the ends and joined without a blank between.
  void Person(const QString& code, const QString& nm, const QString& id) {
    Insert_Row(Db_Person + ".mdb", "person",
               {{"code", code}, {"Nm", nm}, {"YMD", "20050301"}, {"Id", id}, {"Tel", "02-123-4567"},
                {"Addr1", " 서울시 "}, {"Addr2", " 중구 1"}, {"pnm5", "홍아버지"}});
  }
  // There is one list database per year, so a test must call this before Visit writes into that
  // year. The ASSERT leaves only this helper when it fails; the calling test runs on.
  void Year(const QString& yyyy) { ASSERT_TRUE(Schema_Create(SchemaFamily::List, Tbl_DbListPrefix + yyyy)); }
  // The first four digits of ymd choose the database. gb1 is what the class filter compares and
  // gb2 what the department filter compares; a price of 0 makes the visit unpaid, which the
  // patient search leaves out but the usage list counts.
  void Visit(const QString& ymd, const QString& code, const QString& nm, int price, int gb1 = 1, int gb2 = 1) {
    Insert_Row(Tbl_DbListPrefix + ymd.left(4) + ".mdb", "list",
               {{"ymd", ymd}, {"code", code}, {"nm", nm}, {"totprice", price}, {"gb1", gb1}, {"gb2", gb2}});
  }
  void Month(const QString& yymm) { ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm)); }
  // Writes one page of a visit. Pages of the same visit share chart and date and differ in no. The
  // chart database is picked by ymd.mid(2, 4), so "20080305" goes to month "0803", which Month
  // must have created before.
  void Slip(const QString& ymd, const QString& no, int gb1, std::initializer_list<Order> orders,
            const QString& chart = "9001") {
    QVariantMap row{{"Key", ymd + chart + "^" + no}, {"code", chart}, {"YMD", ymd}, {"No", no}, {"gb1", gb1},
                    {"gb2", 4}, {"gb3", 0}, {"Johap", "12345"}, {"Boho_Sung", "홍아버지"},
                    {"DefDay", ymd.left(4) + "년 " + ymd.mid(4, 2) + "월 " + ymd.mid(6) + "일"}};
    int n = 1;
    for (const Order& o : orders) {
      row[QString("code%1").arg(n)] = o.code;
      row[QString("nm%1").arg(n)] = o.nm;
      row[QString("dos%1").arg(n)] = o.dos;
      row[QString("day%1").arg(n)] = o.day;
      row[QString("yb%1").arg(n)] = o.yb;
      row[QString("sw%1").arg(n)] = o.sw;
      ++n;
    }
    Insert_Row(Tbl_DbChartPrefix + ymd.mid(2, 4) + ".mdb", "slip", row);
  }
  void Present(const QString& ymd, const QStringList& lines) {
    QVariantMap row{{"Key", ymd + "9001"}, {"code", "9001"}, {"YMD", ymd}};
    for (int k = 0; k < lines.size(); ++k) row[QString("pre%1").arg(k + 1)] = lines[k];
    Insert_Row(Tbl_DbChartPrefix + ymd.mid(2, 4) + ".mdb", "present", row);
  }
  // The pairs are numbered as they stand, so an empty pair keeps its place: {"j00"}, {""}, {"I10"}
  // fills code1, code2 and code3 with a gap in the middle. The key comes from the caller because
  // one patient has several rows in a month.
  void DisDay(const QString& ymd, const QString& key, std::initializer_list<std::pair<const char*, const char*>> dx) {
    QVariantMap row{{"Key", key}, {"code", "9001"}, {"YMD", ymd}};
    int n = 1;
    for (const auto& [c, nm] : dx) {
      row[QString("code%1").arg(n)] = c;
      // The counter moves on with the name, after the code has used the same number. Swapping the
      // two lines would pair each name with the wrong code.
      row[QString("nm%1").arg(n++)] = nm;
    }
    Insert_Row(Tbl_DbChartPrefix + ymd.mid(2, 4) + ".mdb", "DisDay", row);
  }
  // One row per patient and month, with the chart number as key. Unlike DisDay, each diagnosis
  // brings its own start date in dayN.
  void Dis(const QString& yymm, std::initializer_list<std::tuple<const char*, const char*, const char*>> dx) {
    QVariantMap row{{"Key", "9001"}, {"code", "9001"}, {"Sw", "1"}};
    int n = 1;
    for (const auto& [c, nm, day] : dx) {
      row[QString("code%1").arg(n)] = c;
      row[QString("nm%1").arg(n)] = nm;
      row[QString("day%1").arg(n++)] = day;
    }
    Insert_Row(Tbl_DbChartPrefix + yymm + ".mdb", "dis", row);
  }
  static TblPeriod Period(const QString& from, const QString& to) {
    return {from.left(4), from.mid(4, 2), from.mid(6, 2), to.left(4), to.mid(4, 2), to.mid(6, 2)};
  }
  // The sheet's texts of a row, "col=text" joined by "|".
  static QString RowText(const Spread& s, int r) {
    // Empty cells are left out, so a blank row gives an empty text and a stray value in any of the
    // sixteen columns shows up in a comparison. A row with J00 in column 3 and its name in column
    // 4 reads "3=J00|4=감기".
    QStringList out;
    for (int c = 1; c <= 16; ++c)
      if (!s.GetText(r, c).isEmpty()) out << QString("%1=%2").arg(c).arg(s.GetText(r, c));
    return out.join("|");
  }
  // GoogleTest prints a std::string as readable text, so a failed comparison shows the rows line
  // by line.
  static std::string J(const QStringList& l) { return l.join("\n").toStdString(); }
  // The default start is row 6 because the template reset leaves five rows of heading; item i of
  // the returned list is therefore sheet row i + 6.
  static QStringList Rows(const Spread& s, int from = 6) {
    QStringList out;
    for (int r = from; r <= s.MaxRows(); ++r) out << RowText(s, r);
    return out;
  }
  // The record of 9001 laid out on the template.
  QStringList Layout(const TblPeriod& p, const QString& from, const QString& to, const DocRecordOptions& o,
                     std::vector<GridFrame>* frames = nullptr, Spread* out = nullptr) {
    // The sheet belongs to the shared form and keeps its rows between calls. Without the reset, a
    // test that lays out twice would find the first record above the second.
    Doc_Template_Reset(1);
    Spread& s = PrintForm_Load().Spread1;
    // The qel:: prefix is needed: inside this fixture the plain name DocRecord means the fixture
    // class. All callers pass from and to equal to the ends of the period, so both date ranges of
    // the read agree.
    const qel::DocRecord rec = ChartRecord_Read("9001", from, to, p, p.FromYear + p.FromMonth + p.FromDay,
                                                p.ToYear + p.ToMonth + p.ToDay, o);
    // EXPECT and not ASSERT, because ASSERT can only be used in a function that returns void.
    EXPECT_TRUE(rec.found);
    std::vector<GridFrame> f;
    ChartRecord_Layout(rec, o, s, frames ? frames : &f);
    if (out) {
      out->SetMaxCols(16);
      out->SetMaxRows(s.MaxRows());
      for (int r = 1; r <= s.MaxRows(); ++r)
        for (int c = 1; c <= 16; ++c) out->SetText(r, c, s.GetText(r, c));
    }
    return Rows(s);
  }
  // As a member it is built before SetUp and destroyed after TearDown, so the files outlive the
  // unloading of the form.
  TempRoot root_{true};
};

// --- the patient list ----------------------------------------------------------------------------------

TEST_F(DocRecord, SearchReadsEveryYearOfThePeriodAndMergesOnePatientIntoOneRow) {
  for (const char* y : {"2007", "2008", "2009"}) Year(y);
  Visit("20071114", "9001", "홍길동", 1000);  // before the period
  Visit("20071120", "9001", "홍길동", 1000);
  Visit("20071203", "9001", "홍길동", 1000);
  Visit("20080510", "9002", "김철수", 2000);
  Visit("20080511", "9003", "이영희", 0);  // not paid: not listed
  Visit("20090201", "9001", "홍길동", 1000);
  Visit("20090220", "9001", "홍길동", 1000);  // after the period
  Spread g;
  Doc_PatientGrid_Layout(g);
  ASSERT_TRUE(Doc_Patient_Search(g, Period("20071115", "20090210"), {}));
  ASSERT_EQ(g.MaxRows(), 2);
  // 9001 has five visits, and those of 2007-11-14 and 2009-02-20 lie outside the period. The other
  // three come from two year databases and are merged into one count, with the earliest date in
  // column 4 and the latest in column 5.
  EXPECT_EQ(RowText(g, 1), "1=9001|2=홍길동|3=3|4=2007-11-20|5=2009-02-01");
  EXPECT_EQ(RowText(g, 2), "1=9002|2=김철수|3=1|4=2008-05-10|5=2008-05-10");
  const auto years = Doc_YearRanges("20071115", "20090210");
  ASSERT_EQ(years.size(), 3u);
  // The first year begins at the start of the period, the middle year runs from 0101 to 1231, and
  // the last stops at the end of the period. Ranges that overlapped would count a visit twice.
  EXPECT_EQ(years[0].from + years[0].to + years[1].from + years[1].to + years[2].from + years[2].to,
            "200711152007123120080101200812312009010120090210");
}

TEST_F(DocRecord, SearchFiltersAreBoundAndAMissingYearOrAReversedPeriodGivesNothing) {
  Year("2008");
  Visit("20080510", "9001", "홍길동", 1000, 1, 26);
  Visit("20080511", "9002", "김철수", 1000, 0, 1);
  Spread g;
  Doc_PatientGrid_Layout(g);
  struct Case {
    const char* name;
    DocFilters f;
    QStringList charts;
  };
  // The chart number is compared as a plain value, quotes included, so this text matches no
  // patient instead of widening the search to all of them.
  DocFilters chart{"9001' or '1'='1", {}, {}, {}, {}, {}};
  DocFilters dental;
  dental.dept = 26;  // "55.치과"
  DocFilters noClass;
  noClass.cls = -1;  // "구분없음"
  DocFilters general;
  general.cls = 0;
  const Case cases[] = {{"typed chart number", chart, {}},
                        {"dentistry", dental, {"9001"}},
                        {"no class", noClass, {}},
                        {"general outpatient", general, {"9002"}},
                        {"all", {}, {"9001", "9002"}}};
  for (const Case& c : cases) {
    // The same grid serves all cases, so each search has to replace the rows of the one before.
    Doc_Patient_Search(g, Period("20080101", "20081231"), c.f);
    QStringList got;
    for (int r = 1; r <= g.MaxRows(); ++r) got << g.GetText(r, 1);
    EXPECT_EQ(got, c.charts) << c.name;
  }
  // The filter value is the place in the drop-down list less an offset, 1 for departments and 2
  // for classes. "55.치과" at index 27 gives 26 and "구분없음" at index 1 gives -1. Inserting an item
  // into either list shifts the values after it.
  EXPECT_EQ(Doc_DeptItems().indexOf("55.치과") - 1, 26);
  EXPECT_EQ(Doc_ClassItems().indexOf("구분없음") - 2, -1);
  // a start date after the end date within a year: nothing, no message
  Dialog_Script script;
  // Both dates lie in 2008, so the check on reversed years lets them through and the search simply
  // finds no date in the range.
  Doc_Patient_Search(g, Period("20081201", "20080101"), {});
  EXPECT_EQ(g.MaxRows(), 0);
  EXPECT_TRUE(script.Messages().isEmpty());
  // reversed years: the message, nothing listed; a year without database passes over
  EXPECT_FALSE(Doc_Patient_Search(g, Period("20090101", "20080101"), {}));
  EXPECT_EQ(script.Messages(), QStringList{"기간입력오류! 검색기간을 확인하세요."});
  // No 2007 database was created. The search still succeeds and lists the two patients of 2008.
  ASSERT_TRUE(Doc_Patient_Search(g, Period("20070101", "20081231"), {}));
  EXPECT_EQ(g.MaxRows(), 2);
}

// The usage grid names 9001 three times and is not sorted. The list must hold each chart once, in
// order of chart number, and keep a patient without any visit as a row with only number and name.
TEST_F(DocRecord, ChartListOfTheUsagePatientsCountsTheirVisitsOverTheYears) {
  Year("2008");
  Year("2009");
  Visit("20081105", "9001", "홍길동", 1000);
  Visit("20081220", "9001", "홍길동", 0);  // every visit counts here, paid or not
  Visit("20090110", "9001", "홍길동", 1000, 7);
  Visit("20090301", "9001", "홍길동", 1000);  // after the period
  Visit("20090115", "9002", "김철수", 1000);
  Spread usage(0, 6);
  for (const auto& [chart, name] : std::initializer_list<std::pair<const char*, const char*>>{
           {"9002", "김철수"}, {"9001", "홍길동"}, {"9003", "이영희"}, {"9001", "홍길동"}, {"9001", "홍길동"}}) {
    // The grid starts with no rows, so it is made one row longer before the texts are set.
    const int r = usage.MaxRows() + 1;
    usage.SetMaxRows(r);
    usage.SetText(r, 1, chart);
    usage.SetText(r, 2, name);
  }
  Spread list;
  Doc_PatientGrid_Layout(list);
  Usage_ChartList_Fill(usage, list, "20081101", "20090228", std::nullopt);
  ASSERT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(RowText(list, 1), "1=9001|2=홍길동|3=3|4=2008-11-05|5=2009-01-10");
  EXPECT_EQ(RowText(list, 2), "1=9002|2=김철수|3=1|4=2009-01-15|5=2009-01-15");
  EXPECT_EQ(RowText(list, 3), "1=9003|2=이영희");
  // a class chosen; a year without database; a reversed period
  Usage_ChartList_Fill(usage, list, "20081101", "20090228", 7);
  // Class 7 matches only the visit of 2009-01-10, which is then both first and last date. The
  // counts of the earlier fill must be gone from the row.
  EXPECT_EQ(RowText(list, 1), "1=9001|2=홍길동|3=1|4=2009-01-10|5=2009-01-10");
  Usage_ChartList_Fill(usage, list, "20071101", "20081231", std::nullopt);
  EXPECT_EQ(RowText(list, 1), "1=9001|2=홍길동|3=2|4=2008-11-05|5=2008-12-20");
  Usage_ChartList_Fill(usage, list, "20090228", "20081101", std::nullopt);
  // With the dates reversed the patients stay listed, but without count and dates, since the names
  // come from the usage grid and not from the visits.
  EXPECT_EQ(J(Rows(list, 1)), J({"1=9001|2=홍길동", "1=9002|2=김철수", "1=9003|2=이영희"}));
}

// --- the record ----------------------------------------------------------------------------------------

TEST_F(DocRecord, MarksChooseTheRowsOfThePrint) {
  Spread g;
  Doc_PatientGrid_Layout(g);
  for (int i = 0; i < 6; ++i) Doc_PatientRow_Add(g, QString::number(9001 + i), "x");
  struct Case {
    int start, end, row;
    std::pair<int, int> rows;
  } cases[] = {{5, 0, 0, {5, 6}}, {0, 2, 0, {1, 2}}, {4, 2, 0, {4, 2}}, {0, 0, 0, {1, 6}}, {2, 5, 3, {3, 3}}};
  // A lone start mark runs to the last row (5 to 6) and a lone end mark from the first (1 to 2).
  // No marks mean all six rows. Marks in reverse order come back as they are, {4, 2}, which a loop
  // treats as empty. A row number given directly, 3, beats both marks.
  for (const Case& c : cases) {
    for (int r = 1; r <= 6; ++r) {
      // All marks are written anew for each case, the cleared ones too, or a mark from the case
      // before would still count.
      g.SetValue(r, 6, r == c.start ? "1" : "0");
      g.SetValue(r, 7, r == c.end ? "1" : "0");
    }
    EXPECT_EQ(Doc_Record_Rows(g, c.row), c.rows) << c.start << " " << c.end << " " << c.row;
  }
}

TEST_F(DocRecord, PatientHistoryDiagnosesAndMonthsAcrossAYear) {
  // The entry with No 2 is inserted first although it must print second, which shows that the
  // order comes from No and not from the insertion.
  Insert_Row(Db_Past + ".mdb", "history", {{"code", "9001"}, {"YMD", "20080101"}, {"No", "2"}, {"Nae", "고혈압 10년"}});
  Insert_Row(Db_Past + ".mdb", "history", {{"code", "9001"}, {"YMD", "20080101"}, {"No", "1"}, {"Nae", "당뇨"}});
  Month("0706");
  Month("0707");
  Dis("0706", {{"J00", "감기", "20070601"}});
  DisDay("20070605", "a", {{"I10", "고혈압"}});  // a month before July 2007 has no DisDay block
  // The lower-case j00 must merge with the J00 of ten days later into one entry, and the empty
  // pair in between must not stop the reading here, as it does in the dis block.
  DisDay("20070710", "b", {{"j00", "감기"}, {"", ""}, {"I10", "고혈압"}});
  DisDay("20070720", "c", {{"J00", "감기"}, {"E11", "당뇨"}});
  // The empty third code ends the dis block, so K29 after it must not appear.
  Dis("0707", {{"J00", "감기", "20070710"}, {"I10", "고혈압", "20070710"}, {"", "", ""}, {"K29", "위염", ""}});
  DocRecordOptions o;
  o.disDate = false;
  // March 2007 to February 2008: twelve months, an empty row each, the missing chart months passed over
  const QStringList rows = Layout(Period("20070301", "20080229"), "20070301", "20080229", o);
  // The rows of March to May are not in this list, so it is compared in pieces: items 0 to 3 with
  // rows 0 to 3, items 4 to 8 with rows 7 to 11, and items 9 to 18 with rows 12 to 21.
  const QStringList expected = {
      "2=PAST HISTORY", "3=당뇨", "3=고혈압 10년", "",
      // June: the dis block only
      "2=DISEASE", "2=2007-06", "3=J00|4=감기", "",
      "",  // the end of June (March to May before it)
      // July: DisDay block (codes once, in capitals, first date), then the dis block up to its first empty code
      "2=DISEASE", "2=2007-07", "3=J00|4=감기|10=I10|11=고혈압", "3=E11|4=당뇨", "",
      "2=DISEASE", "2=2007-07", "3=J00|4=감기|10=I10|11=고혈압", "",
      ""};
  ASSERT_GE(rows.size(), size_t(expected.size()));
  QStringList head = rows.mid(0, 4);
  EXPECT_EQ(J(head), J(expected.mid(0, 4)));
  // three empty rows for March to May come before June's block
  EXPECT_EQ(J(rows.mid(4, 3)), J({"", "", ""}));
  EXPECT_EQ(J(rows.mid(7, 5)), J(expected.mid(4, 5)));
  EXPECT_EQ(J(rows.mid(12, 10)), J(expected.mid(9, 10)));
  EXPECT_EQ(rows.size(), 4 + 3 + 5 + 10 + 7);  // August to February: one empty row each
  const Spread& s = PrintForm_Load().Spread1;
  EXPECT_EQ(RowText(s, 2), "2= 챠트번호|4=9001  -|7=  수진자|9=홍길동|12=  등록일|14=2005-03-01");
  EXPECT_EQ(RowText(s, 3), "2= 주민번호|4=500101-1234567|7=  보호자|9=홍아버지|12= 전화번호|14=02-123-4567");
  EXPECT_EQ(RowText(s, 4), "2=  주  소|4=서울시중구 1");
  // the start dates under their diagnoses
  o.disDate = true;
  const QStringList dated = Layout(Period("20070701", "20070731"), "20070701", "20070731", o);
  // The piece starts at 4 to step over the past history. J00 occurs on 07-10 and on 07-20 and
  // keeps the earlier date; E11 occurs only on the later day.
  EXPECT_EQ(J(dated.mid(4, 7)), J({"2=DISEASE", "2=2007-07", "3=J00|4=감기|10=I10|11=고혈압",
                                          "3=병명개시일 : 20070710|10=병명개시일 : 20070710", "3=E11|4=당뇨",
                                          "3=병명개시일 : 20070720", ""}));
}

TEST_F(DocRecord, VisitsWithInsuranceExaminationsLaboratoryOrdersAndSymptoms) {
  Month("0803");
  // Setup entry 350 holds the path without month and extension. The month "0803" is added to it,
  // so the file created below is the one the record looks into for the issue number.
  Setup_Ary(350) = "C:\\QEL\\DB\\PS";
  {
    auto db = Database::Open("C:\\QEL\\DB\\PS0803.mdb", Database::Create);
    ASSERT_TRUE(db->Exec("create table pshead (chtno text, ymd text, seq text)"));
    ASSERT_TRUE(db->Exec("insert into pshead values ('9001', '20080305', '00012')"));
  }
  Insert_Row(Tbl_DataFolder + "M3Approval.mdb", "M3Approval",
             {{"Key", "a"}, {"code", "9001"}, {"YMD", "20080310"}, {"Ret_cfhcCfrNo", "C123"}, {"Tjcode", "M001"}});
  Insert_Row(Tbl_DataFolder + "M3Approval.mdb", "M3Approval",
             {{"Key", "b"}, {"code", "9001"}, {"YMD", "20080312"}, {"Ret_cfhcCfrNo", "C999"}});
  // Ten captions belong to the first group of the basic examination. Only three are filled, and
  // the empty fourth ends the caption row.
  for (int i = 0; i < 10; ++i) Setup_Ary(51 + i) = i < 3 ? QString("기%1").arg(i + 1) : QString();
  Setup_Ary(61) = "혈압";
  Setup_Ary(62) = "맥박";
  // Twenty captions print as two lines of ten in columns 5 to 14. Value nm12 therefore lies under
  // S12, in column 6 of the second line.
  for (int i = 0; i < 20; ++i) Setup_Ary(171 + i) = QString("S%1").arg(i + 1);
  const QString labetc = Db_LabEtc + ".mdb";
  Insert_Row(labetc, "labetc", {{"key", "1"}, {"code", "9001"}, {"ymd", "20080305"}, {"sw", "기"}, {"nm1", "170"},
                                {"nm2", "60"}, {"nm11", "120"}, {"nm12", ""}});
  Insert_Row(labetc, "labetc", {{"key", "2"}, {"code", "9001"}, {"ymd", "20080305"}, {"sw", "좌"}, {"nm1", "1.0"}, {"nm12", "x"}});
  Insert_Row(labetc, "labetc", {{"key", "3"}, {"code", "9001"}, {"ymd", "20080305"}, {"sw", "우"}, {"nm1", "0.8"}});
  const QString lab = Db_Lab + ".mdb";
  // The third value marks a title without result. Results lie two to a row, and a new group begins
  // a new row: HB is alone as the third of group 1, then the title takes the left half beside GOT.
  const std::tuple<const char*, const char*, int, const char*, const char*> labs[] = {
      {"1", "1", 0, "WBC", "5.0"}, {"1", "2", 0, "RBC", "4.5"}, {"1", "3", 0, "HB", "14"},
      {"2", "1", 1, "간기능", ""},  {"2", "2", 0, "GOT", "20"}, {"2", "3", 0, "GPT", "22"}};
  for (const auto& [g, no, h, nm, kulga] : labs)
    Insert_Row(lab, "lab_list", {{"chtno", "9001"}, {"ymd", "20080305"}, {"g", g}, {"no", no}, {"h", h}, {"nm", nm}, {"kulga", kulga}});
  // a two-page visit: orders of page 2 after those of page 1 (a "+" line and a line of switch 1 left out)
  Slip("20080305", "1", 1, {{"AA157", "재진진찰료", 1, 1, "", 0}, {"B1010+", "가산", 1, 1, "", 0},
                            {"640001", "타이레놀", 3, 3, "TID", 0}, {"SW1", "스위치", 1, 1, "", 1}, {"", "", 0, 0, "", 0},
                            {"AFTER", "빈칸뒤", 1, 1, "", 0}});
  Slip("20080305", "2", 1, {{"641002", "소화제", 1.5, 3, "TID", 0}});
  // There are five symptom lines and only two printed orders on page 1. The order of page 2
  // therefore stands in the row after the last symptom, not beside the third one.
  Present("20080305", {"기침", "가래", "발열", "두통", "콧물"});
  // class 3 (medical aid) shows the confirmation; class 6 never does
  Slip("20080310", "1", 3, {{"AA157", "재진진찰료", 1, 1, "", 0}});
  Slip("20080312", "1", 6, {{"AA157", "재진진찰료", 1, 1, "", 0}});
  DocRecordOptions o;
  std::vector<GridFrame> frames;
  const QStringList rows = Layout(Period("20080301", "20080331"), "20080301", "20080331", o, &frames);
  const QStringList first = {
      "2=2008년 03월 05일", "3=ASURANCE", "3=12345|11=홍아버지", "3=보험외래|7=재진|11=구분없음",
      "3=※처방전교부번호 : 20080305-00012",
      // basic examination: captions up to the first empty one; the second group ends at its first empty value
      "3=기초검사|5=기1|6=기2|7=기3", "5=170|6=60", "5=혈압", "5=120",
      // in the order of sw: 우 before 좌
      "3=좌우검사|5=S1|6=S2|7=S3|8=S4|9=S5|10=S6|11=S7|12=S8|13=S9|14=S10", "3=  우|5=0.8",
      "3=좌우검사|5=S1|6=S2|7=S3|8=S4|9=S5|10=S6|11=S7|12=S8|13=S9|14=S10", "3=  좌|5=1.0",
      "5=S11|6=S12|7=S13|8=S14|9=S15|10=S16|11=S17|12=S18|13=S19|14=S20", "6=x",
      "3=검사", "3=항목|7=결과|9=항목|13=결과", "3=WBC|7=5.0|9=RBC|13=4.5", "3=HB|7=14", "3=간기능|9=GOT|13=20",
      "3=GPT|7=22",
      "3=PRESENT ILLNESS|8=CODE|9=ITEM|14=DOS|15=DAY|16=DEV", "3=기침|8=AA157|9=재진진찰료|14=1|15=1",
      "3=가래|8=640001|9=타이레놀|14=3|15=3|16=TID", "3=발열", "3=두통", "3=콧물",
      "8=641002|9=소화제|14=1.5|15=3|16=TID", "", "14=Dr.김원장"};
  ASSERT_GE(rows.size(), size_t(first.size()));
  EXPECT_EQ(J(rows.mid(0, first.size())), J(first));
  EXPECT_EQ(J(rows.mid(first.size(), 6)), J({"2=2008년 03월 10일", "3=ASURANCE", "3=12345|11=홍아버지",
                                                    "3=보호2종외래|7=재진|11=구분없음", "3=진료확인번호 : C123   본인부담구분코드 : M001",
                                                    "3=PRESENT ILLNESS|8=CODE|9=ITEM|14=DOS|15=DAY|16=DEV"}));
  EXPECT_FALSE(rows.join("\n").contains("C999"));  // class 6
  EXPECT_EQ(rows.last(), "");                       // the month's empty row
  // one frame around the visit from its heading to its one "Dr." row, the "PRESENT ILLNESS" frame inside
  const int heading = 6, dr = 6 + first.size() - 1;
  int visitFrames = 0;
  for (const GridFrame& f : frames) {
    EXPECT_EQ(f.col1, 2);
    EXPECT_EQ(f.col2, 16);
    EXPECT_LE(f.row2, dr + 20);
    if (f.row1 == heading) {
      // The visit has two slip pages, and a frame drawn per page would make this count two.
      ++visitFrames;
      EXPECT_EQ(f.row2, dr);
    }
  }
  EXPECT_EQ(visitFrames, 1);
  // the styles of the heading, titles and laboratory rows
  const Spread& s = PrintForm_Load().Spread1;
  // Offsets from the heading pick the rows: 1 is the insurance title, 16 the column titles of the
  // laboratory and 19 the row with the group title. Adding a row to the expected visit above moves
  // the last two.
  const CellFormat h = s.Format(heading, 2), t = s.Format(heading + 1, 3), lt = s.Format(heading + 16, 3),
                   lg = s.Format(heading + 19, 3);
  EXPECT_EQ(std::tuple(h.fontSize, h.bold, h.italic, s.RowHeight(heading)), std::tuple(13.0, true, false, 18.0));
  EXPECT_EQ(std::tuple(t.fontSize, t.italic, t.underline), std::tuple(12.0, true, true));
  EXPECT_EQ(std::tuple(lt.fontSize, lt.underline), std::tuple(12.0, true));
  EXPECT_EQ(std::tuple(lg.fontSize, lg.bold, lg.underline), std::tuple(11.0, true, false));
  // the full print shows every order line
  o.full = true;
  const QString full = Layout(Period("20080301", "20080331"), "20080301", "20080331", o).join("\n");
  EXPECT_TRUE(full.contains("8=B1010+|9=가산")) << full.toStdString();
  EXPECT_TRUE(full.contains("8=SW1|9=스위치"));
  EXPECT_FALSE(full.contains("AFTER"));
  // options off: no examinations, laboratory, issue number nor confirmation
  DocRecordOptions none{false, false, false, false, false, false, false};
  const QString bare = Layout(Period("20080301", "20080331"), "20080301", "20080331", none).join("\n");
  for (const char* gone : {"기초검사", "좌우검사", "3=검사", "처방전교부번호", "진료확인번호"})
    EXPECT_FALSE(bare.contains(QString::fromUtf8(gone))) << gone;
}

// --- the print -----------------------------------------------------------------------------------------

TEST_F(DocRecord, PrintMakesOneJobPerPatientWithContentAndNamesBadRows) {
  Month("0803");
  Person("9002", "김철수", "6001011234567");
  Person("9003", "이영희", "7001012234567");
  Slip("20080305", "1", 1, {{"AA157", "재진진찰료", 1, 1, "", 0}});
  Slip("20080306", "1", 1, {{"AA157", "재진진찰료", 1, 1, "", 0}}, "9002");
  Spread g;
  Doc_PatientGrid_Layout(g);
  const std::tuple<const char*, const char*, const char*> rows[] = {
      {"9001", "2008-03-01", "2008-03-31"}, {"9009", "2008-03-01", "2008-03-31"},  // not in person
      {"9003", "2008-03-01", "2008-03-31"},                                        // nothing to show
      {"9002", "2008-03-01", "2008-13-01"},                                        // typed over: no date
      {"9002", "2008-03-01", "2008-03-31"}};
  for (const auto& [chart, from, to] : rows) {
    // The new row's number is returned and used to place the period of this patient in columns 4
    // and 5, from which the print takes the dates.
    const int r = Doc_PatientRow_Add(g, chart, "x");
    g.SetText(r, 4, from);
    g.SetText(r, 5, to);
  }
  DocPrintInput in;
  in.search = Period("20080301", "20080331");
  in.disFrom = "20080301";
  in.disTo = "20080331";
  Print_Recorder rec;
  Dialog_Script script;
  // Five rows give two jobs. The unknown chart and the patient without content are passed over
  // without a word; only the row with month 13 is reported, and the rows after it still print.
  EXPECT_EQ(Doc_Record_Print(g, 0, in), 2);
  EXPECT_EQ(script.Messages(),
            QStringList{"4번째 줄(챠트번호 9002)의 출력시작일 또는 출력종료일이 날짜가 아닙니다. 이 환자는 출력하지 않습니다."});
  ASSERT_EQ(rec.Jobs().size(), 2u);
  const auto texts = rec.Jobs()[0].doc.Texts();
  ASSERT_FALSE(texts.empty());
  EXPECT_EQ(texts.front().text, "큐엘내과의원 챠 트");
  EXPECT_EQ(texts.front().font.size, 20);
  EXPECT_TRUE(texts.front().font.bold && texts.front().font.underline);
  EXPECT_EQ(texts.back().text, "1");  // the page number
  QStringList printed;
  for (const auto& t : texts) printed << t.text;
  EXPECT_TRUE(printed.contains("Dr.김원장"));
  EXPECT_TRUE(printed.contains("9001  -"));
  EXPECT_FALSE(rec.Jobs()[1].doc.Texts().empty());
  // one row alone; a missing template prints nothing and says so
  rec.Clear();
  // Row 2 is the chart number missing from the person table, so asking for it alone gives no job.
  EXPECT_EQ(Doc_Record_Print(g, 2, in), 0);
  EXPECT_TRUE(rec.Jobs().empty());
  QFile::remove(root_.Local(FrmPrintForm::kSpread1File));
  // Row 1 printed well a moment ago. It now gives 0 because the file is gone, so the message does
  // not depend on this being the first print.
  EXPECT_EQ(Doc_Record_Print(g, 1, in), 0);
  EXPECT_TRUE(script.Messages().last().startsWith("챠트 출력 양식 파일이 없습니다."));
}

// A reset cuts the rows that a record added and empties the value cells, but the captions of the
// template stay, as " 챠트번호" in column 2 shows.
TEST_F(DocRecord, TemplateResetAndRangeTexts) {
  Doc_Template_Reset(1);
  Spread& s = PrintForm_Load().Spread1;
  s.SetMaxRows(9);
  s.SetText(2, 4, "x");
  s.SetText(3, 14, "y");
  Doc_Template_Reset(1);
  EXPECT_EQ(s.MaxRows(), 5);
  EXPECT_EQ(s.GetText(2, 4) + s.GetText(3, 14), "");
  EXPECT_EQ(s.GetText(2, 2), " 챠트번호");
  Spread lab(9, 16);
  lab.SetText(2, 9, "z");
  // Given a sheet, the reset works on that one instead of the form's. Kind 2 keeps six rows, one
  // more than kind 1.
  Doc_Template_Reset(2, &lab);
  EXPECT_EQ(lab.MaxRows(), 6);
  EXPECT_EQ(lab.GetText(2, 9), "");
  struct Case {
    const char *low, *high, *unit, *text;
  } cases[] = {{" 1 ", "5", "mg", "1~5(mg)"}, {"1", "5", "", "1~5"}, {"1", "", "mg", "1(mg)"}, {"1", "", " ", "1"},
               {"", "5", "mg", "5(mg)"},     {"", "5", "", "5"},   {"", "", "mg", "(mg)"},   {"", " ", "", ""}};
  // Both limits are trimmed and the "~" stands only when both are there. The unit goes in brackets
  // unless it is blank, even with no limit at all, which gives "(mg)".
  for (const Case& c : cases) EXPECT_EQ(Lab_Range_Text(c.low, c.high, c.unit), c.text) << c.low << c.high << c.unit;
}

}  // namespace document_record_test
}  // namespace qel::test
