// The refund tab: the recalculation of checked visits under each class and programme, the desk
// rounding, the refund that rewrites pages and list rows and books the refund, and the return-visit
// correction of the following visit.
#include <gtest/gtest.h>

#include "core/fee_rates.h"
#include "core/vb_convert.h"
#include "reception/refund.h"
#include "reception/visit_recalc.h"
#include "tests/reception/visit_fixture.h"
#include "tests/support/write_race.h"

#include <QDir>
#include <QFileInfo>

namespace qel::test {
namespace {

struct Rate {
  int item;
  float set1, set2;
};
// ZX rates of the tests, in force from 1990.
const Rate kRates[] = {{30, 70, 0},     {31, 10000, 0},  {32, 1500, 1300}, {33, 1200, 0},    {41, 15000, 0},
                       {42, 3000, 2500}, {43, 30, 0},     {44, 1000, 0},    {45, 1500, 1000}, {46, 10, 5},
                       {47, 1000, 0},   {48, 15, 0},     {49, 15, 0},      {50, 1500, 1200}, {51, 10000, 10000},
                       {52, 13000, 0},  {53, 7000, 0},   {54, 9000, 0},    {122, 1000, 1500}, {123, 2000, 2500},
                       {126, 70, 0}};

class RefundTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Zx_TablesClear();
    for (const Rate& r : kRates) {
      Zx_TabJk(r.item, 5) = 19900101;
      Zx_Tab1(r.item, 5) = r.set1;
      Zx_Tab2(r.item, 5) = r.set2;
    }
    Setup_Ary(13) = "01";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(572) = "20070101";
  }
  void TearDown() override {
    Zx_TablesClear();
    VisitTest::TearDown();
  }

  static QString ChartPath(const QString& yymm) { return "C:\\QEL\\DB\\CH" + yymm + ".mdb"; }
  void MakeChart(const QString& yymm) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  void AddPage(const QString& ymd, const QString& code, int gb1, int gb2, double tot, double so2 = 0) {
    auto db = Database::Open(ChartPath(ymd.mid(2, 4)), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("INSERT INTO slip (Key, code, YMD, No, gb1, gb2, gb3, Tot, so1, so2, bu, Cho, YulYek) "
                         "VALUES (?, ?, ?, '01', ?, ?, 0, ?, ?, ?, 0, 0, 1)",
                         {ymd + code + "^01", code, ymd, gb1, gb2, tot, tot - so2, so2}));
  }
  QVariant PageCol(const QString& ymd, const QString& code, const QString& col) {
    Data_CloseAll();
    auto db = Database::Open(ChartPath(ymd.mid(2, 4)), Database::ReadOnly);
    return db ? db->Scalar(QString("SELECT %1 FROM slip WHERE Key = ?").arg(col), {ymd + code + "^01"}) : QVariant();
  }

  // One row of the visits-and-payments grid.
  void Row(int r, const QString& date, const QString& cls, bool checked, int total, int received, int tn1, int days = 0) {
    Spread& g = form_.grids[4];
    g.SetText(r, 1, date);
    g.SetText(r, 2, checked ? "1" : "0");
    g.SetText(r, 3, QString::number(received));
    g.SetText(r, 8, cls);
    g.SetText(r, 10, QString::number(total));
    g.SetText(r, 16, QString::number(tn1));
    g.SetText(r, 22, QString::number(days));
  }
  // The patient on screen with a current insurance row.
  void Patient(const QString& code) {
    form_.mask[0] = code;
    form_.mask[1] = "20240305";
    form_.mask[2] = "8001011234567";
    form_.text[0] = "홍길동";
    form_.status = "40.02";
    Spread& ins = form_.grids[0];
    ins.SetMaxRows(5);
    ins.SetText(5, 1, "2024-01-01");
    ins.SetText(5, 2, "12345678");
    ins.SetText(5, 4, "9876543210");
    ins.SetText(5, 5, "홍판서");
    ins.SetText(5, 6, "1.배우자");
    ins.SetText(5, 7, "3.공단");
  }

  FakeForm form_;
};

// The shares of one visit under each class, programme and institution, in whole won.
TEST_F(RefundTest, SharesFollowClassProgrammeAndInstitution) {
  struct Case {
    const char* name;
    const char* inst;  // setting 13
    const char* ymd;
    double total;
    int cls, programme;
    double age;
    int gb2, gb3, tn1;
    bool rx;
    int insurer, share, fund, support;
  };
  const Case cases[] = {
      // current rule, clinic: rate cut to hundreds; hospital: to tens
      {"clinic rate", "01", "20240110", 25555, 1, 0, 40, 1, 0, 1, false, 17955, 7600, 0, 0},
      {"hospital rate", "03", "20240110", 25555, 1, 0, 40, 1, 0, 1, false, 17895, 7660, 0, 0},
      {"elderly at the threshold", "01", "20240110", 15000, 1, 0, 65, 1, 0, 1, false, 13500, 1500, 0, 0},
      {"elderly above it", "01", "20240110", 15001, 1, 0, 65, 1, 0, 1, false, 10501, 4500, 0, 0},
      {"near poverty", "01", "20080401", 20000, 1, 3, 40, 1, 0, 1, false, 20000, 0, 0, 0},
      {"rare disease", "01", "20080401", 20000, 1, 2, 40, 1, 0, 1, false, 18000, 2000, 0, 2000},
      {"rare disease child", "01", "20080401", 20000, 1, 2, 3, 1, 0, 1, false, 18600, 1400, 0, 1400},
      {"severe case", "01", "20240110", 20000, 1, 0, 40, 1, 25, 1, false, 19000, 1000, 0, 0},
      // older rule: whole won, halves to even
      {"older clinic rate", "01", "20060110", 16015, 1, 0, 40, 1, 0, 1, false, 11211, 4804, 0, 0},
      {"older clinic elderly rx", "01", "20050110", 9000, 1, 0, 70, 1, 0, 1, true, 7800, 1200, 0, 0},
      {"older hospital with consultation", "03", "20060110", 30000, 1, 0, 40, 1, 0, 1, false, 14000, 16000, 0, 0},
      {"older severe 25", "01", "20060110", 20000, 1, 0, 40, 1, 25, 1, false, 19000, 1000, 0, 0},
      // medical aid
      {"aid 1 primary rx", "04", "20240110", 20000, 2, 0, 40, 1, 0, 1, true, 18500, 1500, 0, 0},
      {"aid 1 secondary", "01", "20240110", 20000, 2, 0, 40, 1, 0, 1, false, 18000, 2000, 0, 0},
      {"aid 1 before 2007-07", "01", "20070630", 20000, 2, 0, 40, 1, 0, 1, false, 19000, 1000, 0, 0},
      {"aid 2 rate cut to tens", "01", "20240110", 20005, 3, 0, 40, 1, 0, 1, false, 17005, 3000, 0, 0},
      {"aid 2 primary", "04", "20240110", 20000, 3, 0, 40, 1, 0, 1, false, 18500, 1500, 0, 0},
      {"aid 2 disabled, class 4", "01", "20240110", 20000, 4, 0, 40, 1, 0, 1, false, 18500, 500, 1000, 0},
      {"aid 2 disabled, class 5 secondary", "01", "20240110", 20000, 5, 0, 40, 1, 0, 1, false, 17000, 0, 3000, 0},
      {"general", "01", "20240110", 20000, 0, 2, 40, 1, 0, 1, false, 0, 0, 0, 0},
  };
  for (const Case& c : cases) {
    Setup_Ary(13) = c.inst;
    RecalcVisit v;
    v.ymd = c.ymd;
    v.total = c.total;
    v.gb2 = c.gb2;
    v.gb3 = c.gb3;
    v.tn1 = c.tn1;
    v.rx = c.rx;
    RecalcContext ctx;
    ctx.cls = c.cls;
    ctx.programme = c.programme;
    ctx.age = c.age;
    ctx.instKind = int(Val(QString::fromLatin1(c.inst)));
    const RecalcShares s = Recalc_Shares(v, ctx);
    EXPECT_EQ(s.insurer, c.insurer) << c.name;
    EXPECT_EQ(s.share, c.share) << c.name;
    EXPECT_EQ(s.fund, c.fund) << c.name;
    EXPECT_EQ(s.support, c.support) << c.name;
  }
}

// The consultation price set of the older hospital rule: a visit whose list row is missing takes set 1,
// at a hospital as at a clinic; with its row, a hospital takes set 2 whatever the department.
TEST_F(RefundTest, ConsultationPriceSetOfAVisitWithoutItsListRow) {
  Zx_Tab2(51, 5) = 12000;  // set 1 keeps 10000
  struct Case {
    const char* inst;
    bool listFound;
    int gb2;
    double fee;
  } const cases[] = {{"03", false, 0, 10000}, {"06", false, 4, 10000}, {"03", true, 1, 12000},
                     {"01", false, 0, 10000}, {"01", true, 4, 12000}, {"01", true, 1, 10000}};
  for (const Case& c : cases) {
    RecalcVisit v;
    v.ymd = "20060110";
    v.tn1 = 1;
    v.gb2 = c.gb2;
    v.listFound = c.listFound;
    RecalcContext ctx;
    ctx.instKind = int(Val(QString::fromLatin1(c.inst)));
    EXPECT_EQ(Recalc_ConsultFee(v, ctx), c.fee) << c.inst << " " << c.listFound << " " << c.gb2;
  }
}

TEST_F(RefundTest, DeskRoundingModes) {
  struct Case {
    int mode;
    int64_t amount, rounded;
  };
  const Case cases[] = {{1, 1299, 1200}, {2, 1201, 1300}, {2, 1200, 1200}, {3, 1250, 1200}, {3, 1350, 1400},
                        {4, 1249, 1240}, {5, 1241, 1250}, {6, 1245, 1240}, {6, 1255, 1260}, {7, 999, 500},
                        {8, 501, 1000},  {9, 1250, 1000}, {9, 1750, 2000}, {11, 149, 100},  {12, 101, 150},
                        {13, 125, 100},  {13, 175, 200},  {10, 1235, 1240}, {0, 1225, 1220}};
  for (const Case& c : cases) EXPECT_EQ(Desk_Round(c.mode, c.amount), c.rounded) << c.mode << " " << c.amount;
}

// A general visit recalculated as insured: the grid's share columns, the panels, the refund box and
// today's row; a second checked visit that is already insured is left out without a programme.
TEST_F(RefundTest, RecalculationFillsTheGridAndThePanels) {
  MakeList("2024");
  Patient("1001");
  Setup_Ary(144) = "03";
  Row(1, "2024-01-30", "0", true, 20000, 20000, 1);
  Row(2, "2024-02-10", "1", true, 20000, 6000, 4);
  Row(3, "2024-03-05", "1", false, 0, 0, 0);
  form_.grids[4].SetText(1, 11, "1,250");  // non-covered, as the grid shows amounts
  form_.grids[4].SetText(1, 10, "20,000");
  form_.todayRow = 3;
  form_.misu = Currency::FromWon(500);
  RefundTab tab;
  Visit_Recalc(form_, tab);
  Spread& g = form_.grids[4];
  EXPECT_EQ(g.GetText(1, 18), "14000");
  EXPECT_EQ(g.GetText(1, 19), "6000");
  EXPECT_EQ(g.GetText(2, 19), "");  // not a general visit
  // 6000 + 1250 = 7250, to the nearest hundred halves to even: 7200; plus the outstanding 500
  EXPECT_EQ(tab.HanPanel[0], "20000");
  EXPECT_EQ(tab.HanPanel[1], "7700");
  EXPECT_EQ(form_.mask[5], "12300");
  EXPECT_EQ(g.GetText(3, 6), "12800");
  EXPECT_EQ(g.GetText(3, 7), "500");
  EXPECT_TRUE(form_.Called("focus:PersonMask_5"));

  // a class outside 1 to 5 without a programme is refused; nothing qualifying empties the panels
  form_.combo[0] = 0;
  Visit_Recalc(form_, tab);
  EXPECT_EQ(Messages().last(), "보험구분을 확인 하세요.");
  form_.combo[0] = 1;
  g.SetText(1, 2, "0");
  Visit_Recalc(form_, tab);
  EXPECT_EQ(tab.HanPanel[0], "");
}

// A support programme is asked for first; confirmed, every checked visit is recalculated.
TEST_F(RefundTest, ProgrammeRunAsksAndTakesEveryCheckedVisit) {
  MakeList("2024");
  Patient("1001");
  form_.combo[5] = 3;
  Row(1, "2024-01-30", "1", true, 20000, 6000, 4);
  Row(2, "2024-03-05", "1", false, 0, 0, 0);
  form_.todayRow = 2;
  RefundTab tab;
  script_->Answer(vbNo);
  Visit_Recalc(form_, tab);
  EXPECT_TRUE(Messages()[0].startsWith("체크하신 환불 대상일을 모두 차상위 진료분으로 변경하시겠습니까 ?\r\n"));
  EXPECT_EQ(tab.HanPanel[0], "");
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbYes);
  Visit_Recalc(form_, tab);
  // near poverty from 2008-04-01: the insurer pays the whole visit
  EXPECT_EQ(form_.grids[4].GetText(1, 18), "20000");
  EXPECT_EQ(form_.grids[4].GetText(1, 19), "0");
  EXPECT_EQ(tab.HanPanel[1], "0");
  EXPECT_EQ(form_.mask[5], "6000");
}

// The refund: the converted visit's page and list row, the following insured visit rebilled as a
// return visit, the refund booked on today's visit and the patient saved.
TEST_F(RefundTest, RefundRewritesPagesAndListRowsAndRebillsTheNextVisit) {
  MakeList("2024");
  MakePerson();
  MakeChart("2401");
  MakeChart("2402");
  Patient("1001");
  AddVisit("20240110", "1001", {{"gb1", 1}, {"tn1", 1}});
  AddVisit("20240130", "1001", {{"gb1", 0}, {"tn1", 1}, {"gb2", 1}});
  AddVisit("20240215", "1001", {{"gb1", 1}, {"tn1", 1}});
  // today's visit holds a refund booked earlier today (another visit's, here or at another desk)
  AddVisit("20240305", "1001", {{"gb1", 1}, {"IPrice_CD", 0}, {"HPrice", 5000}});
  AddPage("20240130", "1001", 0, 1, 20000);
  AddPage("20240215", "1001", 1, 1, 25000);
  Row(1, "2024-01-10", "1", false, 18000, 5400, 1);
  Row(2, "2024-01-30", "0", true, 20000, 20000, 1);
  Row(3, "2024-02-15", "1", false, 25000, 7500, 1);
  Row(4, "2024-03-05", "1", false, 0, 0, 0);
  form_.todayRow = 4;
  RefundTab tab;
  Visit_Recalc(form_, tab);
  ASSERT_EQ(form_.mask[5], "14000");

  script_ = std::make_unique<Dialog_Script>();
  EXPECT_TRUE(Visit_Refund(form_, tab).isEmpty());
  EXPECT_EQ(Messages(), QStringList{"환불 완료"});
  // 20 days after an insured visit: a return visit now
  EXPECT_EQ(PageCol("20240130", "1001", "gb1").toInt(), 1);
  EXPECT_EQ(PageCol("20240130", "1001", "gb2").toInt(), 4);
  EXPECT_EQ(PageCol("20240130", "1001", "bu").toInt(), 6000);
  EXPECT_EQ(PageCol("20240130", "1001", "Cho").toInt(), 14000);
  EXPECT_EQ(PageCol("20240130", "1001", "Johap").toString().trimmed(), "12345678");
  EXPECT_EQ(PageCol("20240130", "1001", "KwanGe").toInt(), 1);
  EXPECT_EQ(PageCol("20240130", "1001", "Johap_Bun").toInt(), 3);
  EXPECT_EQ(VisitCol("20240130", "1001", "gb1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240130", "1001", "tn1").toInt(), 4);
  EXPECT_EQ(VisitCol("20240130", "1001", "BPrice").toInt(), 6000);
  EXPECT_EQ(VisitCol("20240130", "1001", "CPrice").toInt(), 14000);
  // the next insured visit, 16 days later, billed as a first visit: rebilled as a return visit
  EXPECT_EQ(PageCol("20240215", "1001", "gb2").toInt(), 4);
  EXPECT_EQ(PageCol("20240215", "1001", "Tot").toInt(), 22000);
  EXPECT_EQ(PageCol("20240215", "1001", "so1").toInt(), 22000);
  EXPECT_EQ(PageCol("20240215", "1001", "bu").toInt(), 6600);
  EXPECT_EQ(PageCol("20240215", "1001", "Cho").toInt(), 15400);
  EXPECT_EQ(VisitCol("20240215", "1001", "tn1").toInt(), 4);
  // the refund booked on today's visit, beside the one booked before (it used to replace it)
  EXPECT_EQ(VisitCol("20240305", "1001", "HPrice").toInt(), 5000 + 14000);
  EXPECT_EQ(VisitCol("20240305", "1001", "IPrice").toInt(), 0);
  EXPECT_EQ(VisitCol("20240305", "1001", "gb1").toInt(), 1);  // the rest of the row kept
  EXPECT_EQ(Count("C:\\QEL\\DB\\PERSON.mdb", "SELECT count(*) FROM person WHERE code = '1001'"), 1);
  EXPECT_TRUE(form_.Called("VisitPay_History_Load:1001"));

  // without the recalculation's panel nothing happens
  script_ = std::make_unique<Dialog_Script>();
  Visit_Refund(form_, RefundTab());
  EXPECT_TRUE(Messages().isEmpty());
}

// A page that cannot be written leaves the whole refund unwritten: no visit's page or list row, no
// booking; the visits are reported. Once the page can be written the refund goes through whole, a
// visit without a page getting its list row rewritten.
TEST_F(RefundTest, RefundReportsVisitsWhosePageFailed) {
  MakeList("2024");
  MakePerson();
  MakeChart("2401");
  Patient("1001");
  AddVisit("20240120", "1001", {{"gb1", 0}, {"tn1", 1}});
  AddVisit("20240125", "1001", {{"gb1", 0}, {"tn1", 1}});
  AddPage("20240120", "1001", 0, 1, 20000);
  {
    auto db = Database::Open(ChartPath("2401"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON slip BEGIN SELECT RAISE(ABORT, 'in use'); END"));
  }
  Row(1, "2024-01-20", "0", true, 20000, 20000, 1);
  Row(2, "2024-01-25", "0", true, 10000, 10000, 1);  // no page
  Row(3, "2024-03-05", "", false, 0, 0, 0);
  form_.todayRow = 3;
  RefundTab tab;
  Visit_Recalc(form_, tab);
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_EQ(Visit_Refund(form_, tab), (QStringList{"2024-01-20", "2024-01-25"}));
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("환불하지 못한 진료일이 있습니다: 2024-01-20, 2024-01-25")) << Messages()[0].toStdString();
  EXPECT_TRUE(Messages()[0].contains("2024-01-20, C:\\QEL\\DB\\CH2401.mdb: in use")) << Messages()[0].toStdString();
  EXPECT_EQ(VisitCol("20240120", "1001", "gb1").toInt(), 0);
  EXPECT_EQ(PageCol("20240120", "1001", "gb1").toInt(), 0);
  EXPECT_EQ(VisitCol("20240125", "1001", "gb1").toInt(), 0);
  EXPECT_FALSE(VisitCol("20240305", "1001", "code").isValid());
  EXPECT_EQ(Count("C:\\QEL\\DB\\PERSON.mdb", "SELECT count(*) FROM person WHERE code = '1001'"), 0);

  {
    auto db = Database::Open(ChartPath("2401"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TRIGGER refuse"));
  }
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_TRUE(Visit_Refund(form_, tab).isEmpty());
  EXPECT_EQ(Messages(), QStringList{"환불 완료"});
  EXPECT_EQ(PageCol("20240120", "1001", "gb1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240120", "1001", "gb1").toInt(), 1);
  EXPECT_EQ(VisitCol("20240125", "1001", "gb1").toInt(), 1);
  // today had no list row: one is made with the refund alone
  EXPECT_EQ(VisitCol("20240305", "1001", "code").toString().trimmed(), "1001");
  EXPECT_EQ(VisitCol("20240305", "1001", "HPrice").toInt(), 30000 - 6000 - 3000);
}

// The following medical-aid type 1 visit takes the share of its date, and a page whose update
// fails leaves the list row's kind alone.
TEST_F(RefundTest, ReturnVisitCorrectionOfMedicalAidAndFailedPage) {
  MakeList("2024");
  MakeChart("2402");
  AddVisit("20240215", "1001", {{"gb1", 2}, {"tn1", 1}});
  AddPage("20240215", "1001", 2, 1, 25000, 5000);
  Spread& g = form_.grids[4];
  Row(1, "2024-02-01", "1", true, 0, 0, 1, 10);
  Row(2, "2024-02-15", "2", false, 25000, 1000, 1);
  EXPECT_EQ(ReturnVisit_Correct(g, 1, "1001", 40), "");
  // So1 20000 - 3000; PGa 5000 x 15%; the share of a secondary institution after 2007-07-01
  EXPECT_EQ(PageCol("20240215", "1001", "Tot").toInt(), 17000 + 5000 + 750);
  EXPECT_EQ(PageCol("20240215", "1001", "bu").toInt(), 2000);
  EXPECT_EQ(PageCol("20240215", "1001", "Cho").toInt(), 22750 - 2000);
  EXPECT_EQ(PageCol("20240215", "1001", "YulYek").toInt(), 0);
  EXPECT_EQ(VisitCol("20240215", "1001", "tn1").toInt(), 4);

  // the next one: already a return visit on the page; when its update fails the list keeps its kind
  {
    auto db = Database::Open(ChartPath("2402"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE slip SET gb2 = 1"));
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON slip BEGIN SELECT RAISE(ABORT, 'in use'); END"));
  }
  auto list = Database::Open(ListPath("2024"), Database::ReadWrite);
  ASSERT_TRUE(list->Exec("UPDATE list SET tn1 = 1"));
  list.reset();
  EXPECT_EQ(ReturnVisit_Correct(g, 1, "1001", 40), "2024-02-15");
  EXPECT_EQ(VisitCol("20240215", "1001", "tn1").toInt(), 1);

  // a visit 40 days on is not corrected; with setting 200 the medication days shorten the gap
  EXPECT_EQ(Refund_Gap("20240201", 10, "20240312"), 40);
  Setup_Ary(200) = "YES";
  EXPECT_EQ(Refund_Gap("20240201", 10, "20240312"), 31);
  EXPECT_EQ(Refund_Gap("20240201", 10, "20240307"), 26);
  EXPECT_EQ(Refund_Gap("", 10, "20240307"), 31);
}


// ---- the refund under two desks and kill -9 --------------------------------------------------------

// Patients whose general visit is refunded as insured, each with an insured visit before it, the next
// insured visit billed as a first visit 16 days later and today's visit; a desk's save k refunds
// patient k as the tab's two buttons do. A refund told "환불 완료" holds when the converted visit's page
// and list row carry the class and the return-visit kind and the next visit is rebilled once.
class RefundRaceTest : public RefundTest {
 public:
  void SetUp() override {
    RefundTest::SetUp();
    busy_ = Db_BusyTimeoutMs;
    Db_BusyTimeoutMs = 5000;  // the real wait: these desks do meet each other's locks
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    RefundTest::TearDown();
  }
  int busy_ = 0;
  static QString Code(int k) { return QString::number(3000 + k); }
  void Patients(int n) {
    MakeList("2024");
    MakePerson();
    MakeChart("2401");
    MakeChart("2402");
    for (int k = 1; k <= n; ++k) {
      const QString c = Code(k);
      AddVisit("20240110", c, {{"gb1", 1}, {"tn1", 1}});
      AddVisit("20240130", c, {{"gb1", 0}, {"tn1", 1}});
      AddVisit("20240215", c, {{"gb1", 1}, {"tn1", 1}});
      AddVisit("20240305", c, {{"gb1", 1}});
      AddPage("20240130", c, 0, 1, 20000);
      AddPage("20240215", c, 1, 1, 25000);
    }
    Data_CloseAll();
  }
  Write_Path Path() {
    Write_Path p;
    p.save = [this](Desk_Log& log, int, int k) {
      form_.calls.clear();
      Patient(Code(k));
      Row(1, "2024-01-10", "1", false, 18000, 5400, 1);
      Row(2, "2024-01-30", "0", true, 20000, 20000, 1);
      Row(3, "2024-02-15", "1", false, 25000, 7500, 1);
      Row(4, "2024-03-05", "1", false, 0, 0, 0);
      form_.todayRow = 4;
      script_ = std::make_unique<Dialog_Script>();
      RefundTab tab;
      Visit_Recalc(form_, tab);
      log.Start(k);
      const bool told = Visit_Refund(form_, tab).isEmpty() && Messages().value(Messages().size() - 1) == "환불 완료";
      if (told)
        log.Ok(Code(k), k);
      else
        log.Refused(k);
    };
    p.check = [this](const QString& code, int, int) {
      const bool whole = PageCol("20240130", code, "gb1").toInt() == 1 && PageCol("20240130", code, "gb2").toInt() == 4 &&
                         VisitCol("20240130", code, "gb1").toInt() == 1 && VisitCol("20240130", code, "tn1").toInt() == 4 &&
                         PageCol("20240215", code, "gb2").toInt() == 4 && PageCol("20240215", code, "Tot").toInt() == 22000 &&
                         VisitCol("20240215", code, "tn1").toInt() == 4;
      return whole ? Held::Whole : Held::Lost;
    };
    return p;
  }
  // Pages whose class or kind disagree with their list rows, and following visits rebilled twice.
  int Disagreeing(int n) {
    int bad = 0;
    for (int k = 1; k <= n; ++k) {
      const QString c = Code(k);
      if (PageCol("20240130", c, "gb1").toInt() != VisitCol("20240130", c, "gb1").toInt() ||
          PageCol("20240130", c, "gb2").toInt() != VisitCol("20240130", c, "tn1").toInt() ||
          PageCol("20240215", c, "gb2").toInt() != VisitCol("20240215", c, "tn1").toInt() ||
          PageCol("20240215", c, "Tot").toInt() < 22000)
        ++bad;
    }
    return bad;
  }
  QString Dir(const QString& name) {
    const QString d = root_->Local("C:\\QEL\\" + name);
    QDir().mkpath(d);
    return d;
  }
};

// The change counter in a database file's header: every commit changes it.
QByteArray Change_Counter(const QString& local) {
  QFile f(local);
  return f.open(QIODevice::ReadOnly) && f.seek(24) ? f.read(4) : QByteArray();
}

// Kills a desk each time its refund has committed a chart page (the chart file's journal came and
// went), so that the kill falls between the page and what the refund writes after it. The harness
// kills on a journal that is there; the visit list keeps its journal between the record store's
// commits, so its presence tells nothing. A busy machine may not look while the journal is there: a
// changed header with no journal beside it is a committed page too.
Race_Tally Kill_AfterPage(const Write_Path& p, int from, int kills, const QString& journal, const QString& dir) {
  Race_Tally t;
  QHash<QString, int> keys;
  QStringList logs;
  const QString file = journal.chopped(int(qstrlen("-journal")));
  for (int k = from; k < from + kills; ++k) {
    const QString log = dir + QStringLiteral("/killed%1.log").arg(k);
    logs << log;
    p.before_child();
    const QByteArray before = Change_Counter(file);
    const pid_t pid = Child_Start(log, [&p, k](QFile& f) {
      Desk_Log l(f);
      p.save(l, 1, k);
      return 0;
    });
    bool seen = false;
    const bool killed = Kill_When(pid, [&] {
      const bool changed = Change_Counter(file) != before;  // read first: then no journal means committed
      const bool now = QFileInfo::exists(journal);
      seen = seen || now || changed;
      return seen && !now;
    });
    ++(killed ? t.kills : t.ended_first);
  }
  for (const QString& l : logs) write_race_detail::Read_Log(p, l, 1, &t, &keys, false);  // killed desks
  write_race_detail::Finish(p, &t);
  return t;
}

// A desk killed in the middle of its refunds leaves every visit's page beside its list row: both
// rewritten or both as they were, and what it was told is stored. Half the kills fall after the
// converted visit's page, half after the following visit's page of the return-visit correction.
TEST_F(RefundRaceTest, AKilledRefundLeavesNoPageBesideAnOldListRow) {
  constexpr int kKills = 20;
  Patients(2 * kKills);
  Write_Path p = Path();
  p.half = [this] { return Disagreeing(2 * kKills); };
  // a killed desk's journal is rolled back before the next desk starts
  p.before_child = [] {
    for (const QString& f : {ChartPath("2401"), ChartPath("2402"), ListPath("2024")}) Database::Open(f, Database::ReadWrite);
    Data_CloseAll();
  };
  for (const QString yymm : {"2401", "2402"}) {
    SCOPED_TRACE(yymm.toStdString());
    const Race_Tally t = Kill_AfterPage(p, yymm == "2401" ? 1 : kKills + 1, kKills,
                                        root_->Local(ChartPath(yymm)) + "-journal", Dir("kills" + yymm));
    std::printf("refunds, a desk killed after the page of %s: %s\n", qPrintable(yymm), qPrintable(t.Text()));
    EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
    EXPECT_GT(t.kills, kKills / 2) << t.Text().toStdString();
  }
  for (const QString& f : {ChartPath("2401"), ChartPath("2402"), ListPath("2024")}) EXPECT_EQ(Integrity(f), "ok");
}

// Two desks refunding the same patients at once: the next visit is rebilled once, never twice, and
// every page stays beside its list row.
TEST_F(RefundRaceTest, TwoDesksRefundingOnePatientRebillTheNextVisitOnce) {
  const int n = 12;
  Patients(n);
  Write_Path p = Path();
  p.half = [this, n] { return Disagreeing(n); };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, n, Dir("desks"), &failed);
  std::printf("refunds at two desks: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GE(t.acknowledged, n);
}

}  // namespace
}  // namespace qel::test
