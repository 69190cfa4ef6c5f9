// The past chart view on fixture month files: which months the walk opens for each period, the rows
// of each kind, the category and protection filters, the colours, the final order, the insurer
// registration lines and the claim memos.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>

#include "chart/chart_globals.h"
#include "chart/open_patient.h"
#include "chart/past_chart.h"
#include "chart/visit_details.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/startup_tables.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Checks the past chart view by writing real rows into month database files, loading the view and
// reading its grid. Page, Present, Dis and DisDay create the month file they need and insert one
// row each, while Visits fills the list that tells the view which months to look at. Load then
// runs PastChart_Load with the period, category and kind set on form_. Keys, Codes and Count read
// the result through column 4, whose first letter tells the kind of row: A diagnosis, B header, D
// symptom, E order, F memo. Settings and colours are globals, so tests must put back what TearDown
// doesn't reset.
struct Line {
  QString code;
  int bun = 12;
  int sw = 0;
};

class PastChartTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    // A fixed clock keeps results independent of the day the tests run.
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(26) = Db_Person = "C:\\QEL\\DB\\PERSON";
    Db_Folder = "C:\\QEL\\DB";
    DbError e;
    // The view looks the patient up in this file, so 1001 must be there before a load; a number it
    // lacks gives an empty view. Schema_Create takes the path without extension, Insert_Row the
    // full file name.
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
    Insert_Row(Db_Person + ".mdb", "person", {{"code", "1001"}, {"nm", "환자"}});
    Visits_ShowAll = true;
    Calc_Mode = 0;
    Elig_DisCodes.clear();
    grid_.SetMaxRows(500);
    grid_.SetMaxCols(11);
    // The form only points at the two grids, which live in the fixture, so one grid serves all
    // loads of a test and rows left from an earlier load would show.
    form_.ChtSp10 = &grid_;
    form_.PersonSpread4 = &visits_;
    form_.period = 0;
    form_.category = 0;
    form_.kind = 0;
  }
  void TearDown() override {
    // Open databases are closed before the temporary root that holds their files is removed.
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Db_Person.clear();
    Db_Folder.clear();
    Visits_ShowAll = true;
    Calc_Mode = 0;
    Elig_DisCodes.clear();
  }

  static QString File(const QString& yymm) { return "C:\\QEL\\DB\\CH" + yymm + ".mdb"; }
  // Creates the month file once; later calls for the same month return early, so several helpers
  // can add rows to one file. The existence check needs the local path, as File gives the Windows
  // form.
  void Month(const QString& yymm) {
    if (QFile::exists(root_->Local(File(yymm)))) return;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  // One slip page of the patient.
  void Page(const QString& ymd, int no, const std::vector<Line>& lines, int gb2 = 4, int tn2 = 0,
            const QString& code = "1001") {
    // The month file follows from the date: 20261205 gives 2612.
    Month(ymd.mid(2, 4));
    // For page 2 of 20261205 the key is 202612051001^2, while No is the two-digit 02. A tn2 of 1
    // makes the page a protected one, and gb2 = 1 makes it a first visit.
    QVariantMap row{{"Key", ymd + code + "^" + QString::number(no)}, {"code", code}, {"YMD", ymd},
                    {"No", QString("%1").arg(no, 2, 10, QChar('0'))}, {"gb2", gb2}, {"gb4", "IM"}, {"gb5", "01"},
                    {"DefDay", "감기 " + ymd}, {"tn2", tn2}};
    // Slot columns count from 1, so the first line goes to code1, nm1 and so on. A line with an
    // empty code still takes its slot, which lets a test leave a gap in the page.
    for (size_t i = 0; i < lines.size(); ++i) {
      const int n = int(i) + 1;
      row["code" + QString::number(n)] = lines[i].code;
      row["nm" + QString::number(n)] = "약" + lines[i].code;
      row["dos" + QString::number(n)] = 1;
      row["day" + QString::number(n)] = 3;
      row["yb" + QString::number(n)] = "3";
      row["bun" + QString::number(n)] = lines[i].bun;
      row["sw" + QString::number(n)] = lines[i].sw;
    }
    Insert_Row(File(ymd.mid(2, 4)), "slip", row);
  }
  void Present(const QString& ymd, const QStringList& texts) {
    Month(ymd.mid(2, 4));
    QVariantMap row{{"Key", ymd + "1001"}, {"code", "1001"}, {"YMD", ymd}};
    for (int i = 0; i < texts.size(); ++i) row["pre" + QString::number(i + 1)] = texts[i];
    Insert_Row(File(ymd.mid(2, 4)), "present", row);
  }
  // A diagnosis list for the whole month: the row has no date, unlike the one DisDay writes.
  void Dis(const QString& yymm, const QString& sw, const QStringList& codes) {
    Month(yymm);
    QVariantMap row{{"Key", "1001^" + sw}, {"code", "1001"}, {"Sw", sw}};
    for (int i = 0; i < codes.size(); ++i) {
      row["code" + QString::number(i + 1)] = codes[i];
      row["nm" + QString::number(i + 1)] = "병" + codes[i];
      row["day" + QString::number(i + 1)] = "3";
    }
    Insert_Row(File(yymm), "dis", row);
  }
  // Diagnoses of a single visit day; the date stands both in the key and in YMD.
  void DisDay(const QString& ymd, const QStringList& codes) {
    Month(ymd.mid(2, 4));
    QVariantMap row{{"Key", ymd + "1001^01"}, {"code", "1001"}, {"Sw", "01"}, {"YMD", ymd}};
    for (int i = 0; i < codes.size(); ++i) {
      row["code" + QString::number(i + 1)] = codes[i];
      row["nm" + QString::number(i + 1)] = "병" + codes[i];
    }
    Insert_Row(File(ymd.mid(2, 4)), "DisDay", row);
  }
  // The visit list, oldest first: dates yyyymmdd with their totals.
  void Visits(const std::vector<std::pair<QString, int>>& list) {
    // The old list is emptied first, so a shorter new one leaves no earlier visits below it.
    visits_.ClearRange(1, 1, visits_.MaxRows(), visits_.MaxCols(), true);
    int r = 0;
    for (const auto& [ymd, total] : list) {
      ++r;
      visits_.SetText(r, 1, ymd.left(4) + "-" + ymd.mid(4, 2) + "-" + ymd.mid(6, 2));
      visits_.SetText(r, 10, QString::number(total));
    }
  }
  void Load(const QString& start = "202612", const QString& jumin = {}, const QString& date = {}) {
    // The helpers write through connections of their own, so the record store's open files are
    // closed first and the load opens the month files afresh. Without jumin and date no insurer
    // lines are asked for.
    Data_CloseAll();
    PastChart_Load(form_, start, "01", "1001", jumin, date);
  }
  // Column 4 of the rows written (the grid's row order).
  QStringList Keys() const {
    // Reading stops at the first row with an empty column 4, so only an unbroken block from row 1
    // counts.
    QStringList k;
    for (int r = 1; r <= grid_.MaxRows() && !grid_.GetText(r, 4).isEmpty(); ++r) k << grid_.GetText(r, 4);
    return k;
  }
  // Takes column 1 of the rows whose key starts with the given letter, in grid order.
  QStringList Codes(QChar kind) const {
    QStringList k;
    for (int r = 1; r <= grid_.MaxRows() && !grid_.GetText(r, 4).isEmpty(); ++r)
      if (grid_.GetText(r, 4).startsWith(kind)) k << grid_.GetText(r, 1).trimmed();
    return k;
  }
  int Count(QChar kind) const { return int(Codes(kind).size()); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  Spread grid_{500, 11};
  Spread visits_{40, 23};
  PastChartForm form_;
};

TEST_F(PastChartTest, EachPeriodOpensTheStartMonthAndOnlyListedMonths) {
  struct Case {
    int period;
    QString start;
    std::vector<std::pair<QString, int>> visits;
    QStringList opened;
  };
  // The start month is opened without being listed, except in period 5, which takes the two months
  // before it. From December 2026, period 1 reaches January 2026 but not December 2025, and period
  // 6 reaches July but not June. In period 3 the two June visits open that month once. In period 4
  // October has a total of 0, so the search goes on to September.
  const std::vector<Case> cases = {
      {0, "202612", {{"20261105", 100}}, {"2612", "2611"}},
      {0, "202601", {{"20251205", 100}}, {"2601", "2512"}},  // January goes back to December
      {0, "202612", {{"20261005", 100}}, {"2612"}},
      {1, "202612", {{"20251210", 100}, {"20260110", 100}, {"20260610", 100}, {"20261010", 100}}, {"2612", "2610", "2606", "2601"}},
      {2, "202612", {{"20250110", 100}, {"20251210", 100}}, {"2612", "2512", "2501"}},
      {3, "202612", {{"20250110", 100}, {"20260601", 100}, {"20260620", 100}}, {"2612", "2606", "2501"}},
      // the start month without any row: the latest earlier month with a total above 0
      {4, "202612", {{"20260910", 500}, {"20261010", 0}}, {"2612", "2609"}},
      {5, "202612", {{"20260910", 100}, {"20261010", 100}, {"20261110", 100}}, {"2611", "2610"}},
      {6, "202612", {{"20260610", 100}, {"20260710", 100}, {"20261201", 100}}, {"2612", "2607"}},
  };
  // every month of two years has a file; the patient's pages stand in the visit months and in
  // one month the list does not hold
  for (QDate d(2025, 1, 1); d <= QDate(2026, 12, 1); d = d.addMonths(1)) Month(d.toString("yyMM"));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.period);
    SCOPED_TRACE(c.start.toStdString());
    Data_CloseAll();
    // All cases share the same 24 files, so slips of the previous case are deleted first;
    // otherwise period 4 could find rows in a start month meant to be empty.
    for (QDate d(2025, 1, 1); d <= QDate(2026, 12, 1); d = d.addMonths(1)) {
      auto db = Database::Open(File(d.toString("yyMM")), Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM slip"));
    }
    // August 2026 is in no visit list, so code X in the grid would mean that an unlisted month was
    // opened.
    Page("20260815", 1, {{"X"}});
    // Only the zero-total October visit of period 4 gets no page.
    for (const auto& [ymd, total] : c.visits)
      if (total > 0 || c.period != 4) Page(ymd, 1, {{"A"}});
    Visits(c.visits);
    form_.period = c.period;
    Load(c.start);
    // The order counts too: months are opened from the newest back.
    EXPECT_EQ(PastChart_Opened, c.opened);
    EXPECT_FALSE(Codes('E').contains("X"));
  }
}

TEST_F(PastChartTest, OneMonthPeriodKeepsAStartMonthWithRowsAndUnusablePeriodsOpenNothing) {
  Page("20261201", 1, {{"A"}});
  Page("20261001", 1, {{"B"}});
  Visits({{"20261001", 500}, {"20261201", 500}});
  form_.period = 4;
  Load();
  // December has rows, so October isn't opened although its total is above 0.
  EXPECT_EQ(PastChart_Opened, QStringList{"2612"});
  // The load before this one left a month and rows behind; an unusable period must clear both, not
  // just skip the walk.
  form_.period = -1;
  Load();
  EXPECT_TRUE(PastChart_Opened.isEmpty());
  EXPECT_TRUE(Keys().isEmpty());
  // a chart number the master does not hold fills nothing
  form_.period = 0;
  Data_CloseAll();
  // Called directly because Load is fixed to patient 1001.
  PastChart_Load(form_, "202612", "01", "9999", "", "");
  EXPECT_TRUE(PastChart_Opened.isEmpty());
}

TEST_F(PastChartTest, KindsChooseDiagnosesHeadersSymptomsAndOrders) {
  Dis("2612", "01", {"J00"});
  DisDay("20261205", {"J01"});
  // Slot 2 is empty on purpose: the page holds two orders, numbered 1 and 3.
  Page("20261205", 1, {{"A1"}, {""}, {"B2"}}, 1);
  Page("20261205", 2, {{"C3"}});
  Present("20261205", {"기침", "", "^열"});
  Visits({{"20261205", 100}});
  struct Case {
    int kind;
    int dx, headers, symptoms, orders;
  };
  // Kind, then the expected counts of diagnoses, headers, symptoms and orders. Both diagnoses are
  // the month list and the visit's own. The two pages of the day share one header in kinds that
  // show orders, but kinds 2 and 4, with symptoms and no orders, give two. Blank symptom and order
  // slots make no row, hence 2 symptoms and 3 orders.
  const Case cases[] = {{0, 2, 1, 2, 3}, {1, 2, 0, 0, 0}, {2, 0, 2, 2, 0}, {3, 0, 1, 0, 3},
                        {4, 2, 2, 2, 0}, {5, 2, 1, 0, 3}, {6, 0, 1, 2, 3}, {7, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    form_.kind = c.kind;
    Load();
    EXPECT_EQ(Count('A'), c.dx);
    EXPECT_EQ(Count('B'), c.headers);
    EXPECT_EQ(Count('D'), c.symptoms);
    EXPECT_EQ(Count('E'), c.orders);
  }
  // "0. All": month list above the visit; then diagnoses, header, symptoms, orders of the day; the
  // order keys count every slot of the month's pages (the second page starts at 31)
  form_.kind = 0;
  // A month the load doesn't open, so that any change to Db_Chart by the walk would show at the
  // end.
  const QString chartDb = Db_Chart = "C:\\QEL\\DB\\CH2601";
  Load();
  // Numbers are slot positions, so the empty slot 2 leaves a gap after D001 and after E001. The
  // second page's only order is 30 + 1 = 31.
  EXPECT_EQ(Keys(), QStringList({"A001", "A001", "B", "D001", "D003", "E001", "E003", "E031"}));
  // Day 99 stands for the whole month and puts its list above every real day when the newest date
  // comes first.
  EXPECT_EQ(grid_.GetText(1, 3), "20261299");
  EXPECT_EQ(grid_.GetText(2, 3), "20261205");
  // The day count 3 and the Sw value 01 of the month row.
  EXPECT_EQ(grid_.GetText(1, 9), "3^01");
  EXPECT_EQ(grid_.Format(1, 1).foreColor, Rgb(0, 0, 255));
  // the header of a first visit, on light orange
  EXPECT_EQ(grid_.GetText(3, 1), "(IM,1)");
  EXPECT_EQ(grid_.GetText(3, 6), "초진");
  EXPECT_EQ(grid_.Format(3, 5).backColor, Rgb(255, 192, 128));
  // symptoms: "^" texts blue, others orange
  EXPECT_EQ(grid_.Format(4, 5).foreColor, Rgb(255, 128, 0));
  EXPECT_EQ(grid_.GetText(5, 5), "^열");
  EXPECT_EQ(grid_.Format(5, 9).foreColor, Rgb(0, 0, 255));
  EXPECT_EQ(grid_.GetText(6, 6), "1");
  EXPECT_EQ(grid_.GetText(6, 7), "3");
  // the walk left the month database path alone
  EXPECT_EQ(Db_Chart, chartDb);
}

TEST_F(PastChartTest, VisitDiagnosesOnlyFromJuly2007) {
  // Both months get a month list and a visit diagnosis, so a missing visit row can only come from
  // the date rule.
  for (const QString m : {"0706", "0707"}) {
    Dis(m, "01", {"K00"});
    DisDay("20" + m + "10", {"K01"});
  }
  Visits({{"20070610", 100}, {"20070710", 100}});
  form_.kind = 1;
  Load("200707");
  EXPECT_EQ(PastChart_Opened, QStringList({"0707", "0706"}));
  QStringList dates;
  for (int r = 1; r <= 4; ++r) dates << grid_.GetText(r, 3);
  // July shows its month list and its visit; June shows the month list alone, and the empty fourth
  // entry proves that 20070610 was left out.
  EXPECT_EQ(dates, QStringList({"20070799", "20070710", "20070699", ""}));
}

TEST_F(PastChartTest, CategoriesSelectTheirItemClasses) {
  // Each class becomes an order named after it, such as C16 for class 16, so the expected codes
  // follow from the class numbers. The 22 lines fit into one page of 30.
  const std::vector<int> classes = {0, 4, 5, 11, 12, 14, 15, 16, 22, 26, 29, 30, 31, 32, 33, 36, 37, 38, 39, 40, 41, 65};
  std::vector<Line> lines;
  for (int b : classes) lines.push_back({"C" + QString::number(b), b});
  Page("20261210", 1, lines);
  Visits({{"20261210", 100}});
  form_.kind = 3;
  struct Case {
    int index;
    std::vector<int> shown;
  };
  // Index 0 shows everything, even class 0, and -1 no order at all. The groups may overlap: 33 and
  // 36 appear under both 25 and 27, and 65 under both 29 and 31. Neighbouring classes, such as 4
  // and 12 beside group 1, catch a range that is too wide.
  const Case cases[] = {{0, classes},
                        {1, {5, 11}},
                        {4, {14, 15}},
                        {11, {16, 22}},
                        {19, {26, 29}},
                        {22, {30, 31}},
                        {25, {33, 36}},
                        {27, {32, 33, 36, 37}},
                        {29, {39, 65}},
                        {30, {40}},
                        {31, {41, 65}},
                        {-1, {}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.index);
    form_.category = c.index;
    Load();
    QStringList want;
    for (int b : c.shown) want << "C" + QString::number(b);
    EXPECT_EQ(Codes('E'), want);
    EXPECT_EQ(Count('B'), 1);  // the header stands even with nothing chosen
  }
}

TEST_F(PastChartTest, ScreenProtectionHidesPagesAndTheLinesOfSetting167) {
  // One line for each reason to hide: a trailing minus, a trailing plus, sw = 1, class 0 and class
  // 1. N has none of these and must stay in every case.
  Page("20261210", 1, {{"N"}, {"M-"}, {"P+"}, {"S", 12, 1}, {"Z", 0}, {"O", 1}});
  Page("20261211", 1, {{"H"}}, 4, 1);  // a protected page
  Present("20261211", {"보호된 날"});
  Visits({{"20261210", 100}, {"20261211", 100}});
  // protection off: everything, whatever setting 167 says
  Setup_Ary(167) = "07";
  Load();
  // H comes first because its page is a day newer.
  EXPECT_EQ(Codes('E'), QStringList({"H", "N", "M-", "P+", "S", "Z", "O"}));
  Visits_ShowAll = false;
  // With protection on, M- is hidden whatever the setting. The rest adds up: 1 hides P+, 2 hides
  // S, 4 hides classes 0 and 1. So 05 = 4 + 1 leaves N and S, and 07 leaves N alone. An empty
  // setting, 00 and 08 hide nothing more.
  const std::pair<QString, QStringList> cases[] = {
      {"", {"N", "P+", "S", "Z", "O"}}, {"00", {"N", "P+", "S", "Z", "O"}}, {"01", {"N", "S", "Z", "O"}},
      {"02", {"N", "P+", "Z", "O"}},    {"03", {"N", "Z", "O"}},             {"04", {"N", "P+", "S"}},
      {"05", {"N", "S"}},               {"06", {"N", "P+"}},                 {"07", {"N"}},
      {"08", {"N", "P+", "S", "Z", "O"}}};
  for (const auto& [s167, shown] : cases) {
    SCOPED_TRACE(s167.toStdString());
    Setup_Ary(167) = s167;
    Load();
    EXPECT_EQ(Codes('E'), shown);
    EXPECT_EQ(Count('B'), 1);  // the protected page has no header
    EXPECT_EQ(Count('D'), 1);  // its symptoms stay
  }
}

TEST_F(PastChartTest, OrderLinesColouredByClassAndSpecialMarker) {
  Page("20261210", 1, {{"G*", 12}, {"Q", 16}});
  Visits({{"20261210", 100}});
  form_.kind = 3;
  Load();
  // Row 1 is the header, so the orders G* and Q are rows 2 and 3. Without setting 376 the order
  // stays black.
  EXPECT_EQ(grid_.Format(2, 1).foreColor, vbBlack);
  Setup_Ary(376) = "YES";
  Setup_Ary(409) = "*";
  // Fourteen different values, so classes that use different entries can't match by chance.
  for (int i = 1; i <= 14; ++i) Color_Tab(i) = QString::number(1000 + i);
  Load();
  // The marker in G* wins over the colour of its class, across the row to column 11.
  EXPECT_EQ(grid_.Format(2, 1).foreColor, Rgb(0, 128, 0));
  EXPECT_EQ(grid_.Format(2, 11).foreColor, Rgb(0, 128, 0));
  EXPECT_EQ(grid_.Format(3, 5).foreColor, VbColor(Br1_Color(16)));
  // another marker: the same code takes its class colour
  Setup_Ary(409) = "#";
  Load();
  EXPECT_EQ(grid_.Format(2, 1).foreColor, VbColor(Br1_Color(12)));
  // TearDown doesn't reset Color_Tab, so the test empties it for those that follow.
  for (int i = 1; i <= 14; ++i) Color_Tab(i).clear();
}

TEST_F(PastChartTest, RowsSortNewestDateFirstAndTheGridGrowsPast500) {
  Page("20261203", 1, {{"A"}});
  Page("20261220", 1, {{"B"}});
  Present("20261203", {"기침"});
  Visits({{"20261203", 100}, {"20261220", 100}});
  Load();
  // Order numbers are given before the sort: the page of the 3rd takes 1 to 30 and that of the
  // 20th starts at 31, yet the newer date stands on top.
  EXPECT_EQ(Keys(), QStringList({"B", "E031", "B", "D001", "E001"}));
  EXPECT_EQ(grid_.GetText(1, 3), "20261220");
  // 17 pages of 30 lines: 510 order rows and 17 headers
  std::vector<Line> lines(30, Line{"L"});
  // One listed visit is enough for all 17 pages, since the month is read whole.
  for (int d = 1; d <= 17; ++d) Page(QString("202611%1").arg(d, 2, 10, QChar('0')), 1, lines);
  Visits({{"20261101", 100}});
  form_.kind = 3;
  Load("202611");
  EXPECT_EQ(Count('B'), 17);
  EXPECT_EQ(Count('E'), 510);
  // 510 orders and 17 headers make 527 rows. The grid grows by 527 - 499 = 28 to 528, one row more
  // than is filled.
  EXPECT_EQ(grid_.MaxRows(), 500 + (527 - 499));
  EXPECT_FALSE(grid_.GetText(527, 4).isEmpty());
  // the next view starts again at 500 rows
  Visits({});
  Load("202612");
  EXPECT_EQ(grid_.MaxRows(), 500);
}

TEST_F(PastChartTest, InsurerLinesOfTheVisitDayFillTheRareDiseaseCodes) {
  {
    auto db = Database::Open("C:\\QEL\\DB\\M2Result.mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("CREATE TABLE M2Result (ymd TEXT, sujinjaJuminNO TEXT, disRegPrson1 TEXT, disRegPrson3 TEXT, "
                         "disRegPrson4 TEXT)"));
    // The literals join into one fixed-width text: a registration code, start date, two filler
    // characters, end date, then five diagnosis codes of five characters each, padded with blanks.
    const QString rare = "V00101" "250101" "xx" "261231" "E751 " "G122 " "     " "     " "     ";
    ASSERT_TRUE(db->Exec("INSERT INTO M2Result VALUES ('20261210', '8001011234567', ?, '', '')", {rare}));
    // The closing 2 is the class that appears in the heading checked below.
    ASSERT_TRUE(db->Exec("INSERT INTO M2Result VALUES ('20261211', '8001011234567', '', ?, '')",
                         {QString("C00001" "250101" "xx" "261231" "2")}));
    // Three days with the same registration but a different five-character diagnosis code, to test
    // how the code is written out.
    for (const auto& [day, code] : {std::pair{"12", "C1600"}, {"13", "C161 "}, {"14", "C1612"}})
      ASSERT_TRUE(db->Exec("INSERT INTO M2Result VALUES (?, '8001011234567', '', '', ?)",
                           {QString("202612") + day, QString("V193" "123456789012345" "xx" "250101" "xx" "291231") + code}));
  }
  Load("202612", "8001011234567", "20261210");
  // The list keeps five places, with blanks trimmed to empty entries, while the line shown in row
  // 3 joins only the filled ones.
  EXPECT_EQ(Elig_DisCodes, QStringList({"E751", "G122", "", "", ""}));
  EXPECT_EQ(Keys(), QStringList({"20261210^S0^1", "20261210^S0^2", "20261210^S0^3"}));
  EXPECT_EQ(grid_.GetText(1, 1), "자격 :");
  EXPECT_EQ(grid_.GetText(1, 5), "[희귀난치성대상자]");
  EXPECT_EQ(grid_.GetText(2, 5), "승인:250101 종료:261231");
  EXPECT_EQ(grid_.GetText(3, 5), "승인상병:E751,G122");
  EXPECT_EQ(grid_.GetText(3, 3), "20261210");

  Load("202612", "8001011234567", "20261211");
  // A day without rare-disease text replaces the earlier codes by five empty ones.
  EXPECT_EQ(Elig_DisCodes, QStringList({"", "", "", "", ""}));
  EXPECT_EQ(grid_.GetText(1, 5), "[차상위 2종 대상자]");
  EXPECT_EQ(grid_.GetText(2, 5), "시작:250101 종료:261231");

  // A point follows the third character and the filler at the end is dropped: C1600 becomes C16,
  // C161 with a blank becomes C16.1, and C1612 becomes C16.12.
  const std::pair<QString, QString> cancer[] = {{"20261212", "상병기호:C16"}, {"20261213", "상병기호:C16.1"},
                                                {"20261214", "상병기호:C16.12"}};
  for (const auto& [day, line] : cancer) {
    Load("202612", "8001011234567", day);
    EXPECT_EQ(grid_.GetText(1, 5), "[중증암등록대상자]");
    EXPECT_EQ(grid_.GetText(2, 5), "등록번호:123456789012345");
    EXPECT_EQ(grid_.GetText(3, 5), "특정기호:V193 등록:250101 종료:291231");
    EXPECT_EQ(grid_.GetText(4, 5), line);
  }
  // without resident number and visit date the codes stay as they were (the chart empties them when
  // it opens a patient)
  Load("202612", "8001011234567", "20261210");
  Load("202612");
  EXPECT_EQ(Elig_DisCodes.value(0), "E751");
}

TEST_F(PastChartTest, ClaimMemosOfThePeriodNeedSetting486) {
  Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
  DbError e;
  // The memo file is the path of setting 33 with _memo.mdb added.
  ASSERT_TRUE(AskMemo_CreateDb("C:\\QEL\\DB\\ASK_memo.mdb", &e)) << e.text.toStdString();
  int no = 0;
  auto memo = [&](const QString& ymd, const QString& m1, const QString& m2) {
    Insert_Row("C:\\QEL\\DB\\ASK_memo.mdb", "ask_memo",
               {{"chartno_t", "1001"}, {"ymd_t", ymd}, {"ipwe_i", 1}, {"row_i", ++no}, {"memorow_i", 0},
                {"memocode_t", "M1"}, {"memoname_t", "사유 "}, {"memo1_t", m1}, {"memo2_t", m2}, {"memo3_t", ""}});
  };
  // November and December fall within the period and October lies before it. No visits are listed,
  // so the memos must be chosen by period and not by the visit list.
  memo("20261105", "첫째", "");
  memo("20261215", "둘째", "셋째");
  memo("20261001", "밖", "");
  Visits({});
  Month("2612");
  Load();
  // The memos are already stored, so only the missing setting 486 keeps them out.
  EXPECT_TRUE(Keys().isEmpty());
  Setup_Ary(486) = "YES";
  Color_Tab(14) = "255";
  Load();
  // period "0. 2개월": the start month and the month before it
  ASSERT_EQ(Keys(), QStringList({"F002", "F001"}));
  // The name loses its trailing blank before the colon, and only filled memo texts are joined by
  // commas, so the second row has none.
  EXPECT_EQ(grid_.GetText(1, 5), "사유: 둘째,셋째");
  EXPECT_EQ(grid_.GetText(2, 5), "사유: 첫째");
  EXPECT_EQ(grid_.GetText(2, 1), "*" + QString(19, ' ') + "M1");
  EXPECT_EQ(grid_.Format(2, 8).foreColor, 255u);
  // Reset here because TearDown leaves Color_Tab alone.
  Color_Tab(14).clear();
}

TEST_F(PastChartTest, UnreadableListedMonthIsNamedOnceAndTheRestShown) {
  Page("20261210", 1, {{"A"}});
  // 2611 exists but isn't a database, and 2610 is listed without any file. Both must end up in a
  // single message, while December is still shown.
  root_->WriteFile(File("2611"), "not a database");
  Visits({{"20261010", 100}, {"20261110", 100}, {"20261210", 100}});
  form_.period = 1;
  Load();
  EXPECT_EQ(Codes('E'), QStringList{"A"});
  // Stops the test when the count is wrong, as the next lines read the first entry.
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_TRUE(script_->Shown()[0].text.contains("CH2611.mdb"));
  EXPECT_TRUE(script_->Shown()[0].text.contains("CH2610.mdb"));
}

TEST_F(PastChartTest, PicturesOnlyDuringAFeeEngineRunLeaveTheGridEmpty) {
  Page("20261210", 1, {{"A"}});
  Visits({{"20261210", 100}});
  form_.kind = 7;
  // A load under Calc_Mode 1 with kind 7 stops early.
  Calc_Mode = 1;
  Load();
  EXPECT_TRUE(Keys().isEmpty());
  // a nested call while one runs returns at once; the guard is released after the early stop
  Calc_Mode = 0;
  form_.kind = 0;
  // If that stop had left the guard set, this load would return at once and order A would be
  // missing.
  Load();
  EXPECT_EQ(Codes('E'), QStringList{"A"});
}

}  // namespace
}  // namespace qel::test
