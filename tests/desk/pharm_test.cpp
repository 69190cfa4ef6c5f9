// The prescription list of the settlement window and the pharmacy-cost estimate: the fee tables of
// both variants, the three groups of the list with their names, marks and days, and the estimate's
// totals and co-payments by insurance kind.
#include "core/fee_rates.h"
#include "desk/prescription/pharm_estimate.h"
#include "desk/prescription/pharm_fees.h"
#include "desk/prescription/usage_codes.h"
#include "core/vb_convert.h"
#include "fee/money_round.h"
#include "tests/desk/settle_fixture.h"

namespace qel::test {
namespace {

class Pharm : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    Zd_TabJk.Fill(QString());
    Zd_Tab1.Fill(0);
    Zd_Tab2.Fill(0);
    for (int item = 1; item <= Zd_ItemCount; ++item) Zd(item, float(item * 10));  // distinct points per item
    Zd(30, 60);  // won per point
    Zd(3, 30);
    Zd(4, 50);
    Zd(9, 30);
    Zd(10, 50);
    Zd(33, 30);
    Zd(34, 50);
    Zd(7, 30);
    Zd(8, 50);
    Rx_LastSeq.clear();
    Rx_SavedDays = 0;
    Hira_DaysFix = false;
    lists_.Times = {"0", "1.1", "2.2", "3.3"};
    lists_.Usage = {"00", "01.식후30분"};
    lists_.Taking = {"0", "1.복용"};
    lists_.Time = {"0", "1.아침"};
    orders_ = std::make_unique<Spread>(30, 34);
    dis_ = std::make_unique<Spread>(12, 8);
    for (int i = 0; i < 3; ++i) grids_[size_t(i)] = std::make_unique<Spread>(i == 0 ? 10 : 5, i == 0 ? 17 : 2);
    sp1_ = std::make_unique<Spread>(1, 4);
    pc_.ChartNo = "100";
    pc_.VisitDate = "20261217";
    pc_.VisitKind = 1;
    pc_.KindText = "04.재진";
    pc_.Name = "김환자";
    pc_.InfoRow3 = "8001011234567,외 1";
    pc_.InfoRow7 = " 800101-1 ";
    pc_.AgeText = "46.00";
    pc_.Dis = dis_.get();
    pc_.Orders = orders_.get();
    pc_.Lists = &lists_;
    for (int i = 0; i < 3; ++i) panel_.SpCb[size_t(i)] = grids_[size_t(i)].get();
    panel_.sp1 = sp1_.get();
  }
  void TearDown() override {
    Zd_TabJk.Fill(QString());
    Zd_Tab1.Fill(0);
    Rx_Days = 0;
    SettleTest::TearDown();
  }
  static void Zd(int item, float value) {
    Zd_TabJk(item, 5) = "19900101";
    Zd_Tab1(item, 5) = value;
  }
  // An order line: code, name, dose, days, usage, br1, br2, br3, price1, insurance code.
  int Order(const QString& code, const QString& name, double dose, double days, const QString& usage, int br1, int br2,
            int br3, double price1, const QString& ins = "641234567", const QString& unit = "") {
    const int r = ++orderRow_;
    Spread& g = *orders_;
    g.SetText(r, 1, code);
    g.SetText(r, 2, name);
    g.SetText(r, 3, QString::number(dose));
    g.SetText(r, 4, QString::number(days));
    g.SetText(r, 5, usage);
    g.SetText(r, 7, unit);
    g.SetText(r, 9, ins);
    g.SetText(r, 10, QString::number(br1));
    g.SetText(r, 11, QString::number(br2));
    g.SetText(r, 12, QString::number(br3));
    g.SetText(r, 14, QString::number(price1));
    return r;
  }
  QString Cell(int row, int col) const { return grids_[0]->GetText(row, col); }
  QStringList Names() const {
    QStringList out;
    for (int r = 1; r <= grids_[0]->MaxRows() && !grids_[0]->GetText(r, 10).isEmpty(); ++r) out << Cell(r, 1);
    return out;
  }
  QStringList FeeCodes() const {
    QStringList out;
    for (int r = 2; r <= sp1_->MaxRows(); ++r)
      if (sp1_->Format(r, 1).foreColor == Rgb(192, 64, 0)) out << sp1_->GetText(r, 1);
    return out;
  }

  UsageLists lists_;
  std::unique_ptr<Spread> orders_, dis_, sp1_;
  std::array<std::unique_ptr<Spread>, 3> grids_;
  PharmChart pc_;
  PharmPanel panel_;
  int orderRow_ = 1;
};

// ---- fee tables -------------------------------------------------------------------------------

TEST_F(Pharm, PointsIntoWon) {
  EXPECT_EQ(Pharm_ToWon(12.58, "20261217"), 750);
  EXPECT_EQ(Pharm_ToWon(12.6, "20261217"), 760);
  EXPECT_EQ(Pharm_ToWon(0, "20261217"), 0);
}

TEST_F(Pharm, FeeRowsByDaysTimeAndAge) {
  const QString d = "20261217";
  PharmFees f = Pharm_FeeRows(3, 0, 0, d, "04.재진", "46.00", true);
  ASSERT_GE(f.rows.size(), 1u);
  EXPECT_EQ(f.rows[0].code, "Z4103");
  EXPECT_EQ(f.rows[0].name, "처방조제-내복약 3일분");
  EXPECT_DOUBLE_EQ(f.rows[0].points, 130);
  EXPECT_EQ(f.oral, Pharm_ToWon(130, d));
  QStringList codes;
  for (const auto& r : f.rows) codes << r.code;
  EXPECT_EQ(codes, (QStringList{"Z4103", "Z5030", "Z3000", "Z2000", "Z1000"}));

  // 17 days at night in 2008.
  f = Pharm_FeeRows(17, 0, 0, d, "05.재진심야", "46.00", true);
  EXPECT_EQ(f.rows[0].code, "Z4316010");
  EXPECT_EQ(f.rows[0].name, "처방조제-내복약 16~20일분 - 야간");
  EXPECT_DOUBLE_EQ(f.rows[0].points, Round_Dec2(float(800 * 1.3)));
  EXPECT_EQ(f.rows[1].code, "Z5216");  // no surcharge on the drug management fee
  // "심" and "공" together count as night.
  f = Pharm_FeeRows(3, 0, 0, d, "심공", "46.00", true);
  EXPECT_EQ(f.rows[0].code, "Z4103010");

  // External medicine only.
  f = Pharm_FeeRows(0, 4, 0, d, "04.재진", "46.00", true);
  codes.clear();
  for (const auto& r : f.rows) codes << r.code;
  EXPECT_EQ(codes, (QStringList{"Z4120", "Z5010", "Z3000", "Z2000", "Z1000"}));
  EXPECT_EQ(f.rows[0].name, "처방조제-외용-단독");
  EXPECT_DOUBLE_EQ(f.rows[1].points, 610);
  f = Pharm_FeeRows(2, 4, 0, d, "04.재진", "46.00", true);
  EXPECT_EQ(f.rows[1].code, "Z4121");
  EXPECT_EQ(f.rows[1].name, "처방조제-외용-내복동시");

  // Injections only: a day of drug management and nothing more.
  f = Pharm_FeeRows(0, 0, 2, d, "04.재진", "46.00", true);
  ASSERT_EQ(f.rows.size(), 1u);
  EXPECT_EQ(f.rows[0].code, "Z5010");
  EXPECT_TRUE(f.injectionsOnly);

  // Aged 5.11 on a holiday.
  f = Pharm_FeeRows(3, 0, 0, d, "06.재진공휴", "5.11", true);
  const auto basic = std::find_if(f.rows.begin(), f.rows.end(), [](const PharmFeeRow& r) { return r.code.startsWith("Z2000"); });
  ASSERT_NE(basic, f.rows.end());
  EXPECT_EQ(basic->code, "Z2000650");
  EXPECT_EQ(basic->name, "기본조제기술료(방문당) - 6세미만공휴");
  EXPECT_DOUBLE_EQ(basic->points, Round_Dec2(float(20 * 1.5 + 50)));
  EXPECT_EQ(f.rows[0].code, "Z4103050");
  EXPECT_EQ(f.rows.back().code, "Z1000");  // no surcharge
  EXPECT_DOUBLE_EQ(f.rows.back().points, 10);
}

TEST_F(Pharm, DayBandsAtTheirBoundaries) {
  struct Case {
    const char* date;
    bool y2008;
    int oral;
    const char* oralCode;
    const char* mgmtCode;
  } cases[] = {
      {"20261217", true, 15, "Z4115", "Z5215"},  {"20261217", true, 16, "Z4316", "Z5216"},
      {"20261217", true, 20, "Z4316", "Z5216"},  {"20261217", true, 21, "Z4321", "Z5221"},
      {"20261217", true, 90, "Z4381", "Z5281"},  {"20261217", true, 91, "Z4391", "Z5291"},
      {"20261217", true, 13, "Z4113", "Z5130"},  {"20261217", true, 14, "Z4114", "Z5214"},
      {"20050101", false, 16, "Z4116", "Z5140"}, {"20050101", false, 30, "Z4116", "Z5160"},
      {"20050101", false, 31, "Z4117", "Z5160"}, {"20050101", false, 19, "Z4116", "Z5140"},
      {"20050101", false, 20, "Z4116", "Z5150"}, {"20050101", false, 90, "Z4117", "Z5190"},
  };
  for (const Case& c : cases) {
    const PharmFees f = Pharm_FeeRows(c.oral, 0, 0, c.date, "04", "46.00", c.y2008);
    ASSERT_GE(f.rows.size(), 2u);
    EXPECT_EQ(f.rows[0].code, c.oralCode) << c.date << " " << c.oral;
    EXPECT_EQ(f.rows[1].code, c.mgmtCode) << c.date << " " << c.oral;
  }
  // Before 2002: one management fee per dispensing day; before 2001-07: injections count as external.
  PharmFees f = Pharm_FeeRows(4, 0, 0, "20011001", "04", "46.00", false);
  EXPECT_EQ(f.rows[1].code, "Z5000");
  EXPECT_EQ(f.rows[1].name, "의약품관리료(조제1일당)");
  EXPECT_DOUBLE_EQ(f.rows[1].points, 500 * 4);
  f = Pharm_FeeRows(0, 0, 3, "20010601", "04", "46.00", false);
  QStringList codes;
  for (const auto& r : f.rows) codes << r.code;
  EXPECT_EQ(codes, (QStringList{"Z4120", "Z5000", "Z3000", "Z2000", "Z1000"}));
  EXPECT_EQ(f.rows[0].name, "처방조제-외용또는주사-단독");
  EXPECT_FALSE(f.injectionsOnly);
}

// ---- the list ---------------------------------------------------------------------------------

TEST_F(Pharm, DiagnosisCodesAndHeaderLabels) {
  Setup_Ary(22) = "C:\\QEL\\DB\\DIS";
  Db_Dis = Setup_Ary(22);
  auto db = Database::Open("C:\\QEL\\DB\\DIS.mdb", Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE dis (code TEXT, mycode TEXT)"));
  ASSERT_TRUE(db->Exec("INSERT INTO dis VALUES ('J20.9', 'MY1'), ('K29.7', 'K29')"));
  db.reset();
  struct Case {
    const char* grid;
    const char* shown;
  } cases[] = {{"J20.9+", "J209"}, {"MY1", "J209"}, {"X99.9", " "}, {"", ""}};
  for (const Case& c : cases) {
    dis_->SetText(1, 1, c.grid);
    Pharm_Estimate(pc_, panel_);
    EXPECT_EQ(panel_.discode1, c.shown) << c.grid;
  }
  // A code of three characters or fewer stays as it is, even when found.
  auto db2 = Database::Open("C:\\QEL\\DB\\DIS.mdb", Database::ReadWrite);
  ASSERT_TRUE(db2->Exec("INSERT INTO dis VALUES ('A09', 'A09')"));
  db2.reset();
  dis_->SetText(1, 1, "A09");
  dis_->SetText(2, 1, "K29.7");
  Setup_Ary(286) = "YES";  // own codes
  Pharm_Estimate(pc_, panel_);
  EXPECT_EQ(panel_.discode1, "A09");
  EXPECT_EQ(panel_.discode2, "K29");
  EXPECT_EQ(panel_.ins, "1");
  EXPECT_EQ(panel_.psnm, "김환자");
  EXPECT_EQ(panel_.psid, "8001011234567");
  EXPECT_EQ(panel_.pspid, "800101-1");

  const struct {
    int16_t kind;
    const char *ins, *boho, *gong;
  } marks[] = {{0, "5", "", ""}, {8, "2", "1", ""}, {4, "2", "2", ""}, {13, "4", "", ""}, {14, "3", "", ""}, {17, "1", "", "1"}};
  for (const auto& m : marks) {
    PharmPanel p;
    for (int i = 0; i < 3; ++i) p.SpCb[size_t(i)] = grids_[size_t(i)].get();
    p.sp1 = sp1_.get();
    pc_.VisitKind = m.kind;
    Pharm_Estimate(pc_, p);
    EXPECT_EQ(p.ins, m.ins) << m.kind;
    EXPECT_EQ(p.psboho, m.boho) << m.kind;
    EXPECT_EQ(p.psgongsang, m.gong) << m.kind;
  }
}

TEST_F(Pharm, GroupsNamesMarksAndDays) {
  Setup_Ary(409) = "#";
  Setup_Ary(361) = "YES";
  Order("ORAL1", "타이레놀", 3, 3, "30111", 12, 1, 0, 100);                        // group 1, insured
  Order("EXCL", "제외약", 3, 3, "30111", 12, 1, 0, 100);
  orders_->SetText(orderRow_, 6, "1");                                              // excluded
  Order("ZERO", "영일약", 3, 0, "30111", 12, 1, 0, 100);                           // 0 days
  Order("NC34", "비급여-파스", 2, 5, "10111", 0, 34, 4, 500, "");                 // by name only
  orders_->SetText(orderRow_, 13, "1");                                             // br4 1 still listed
  Order("BR4", "제외될약", 3, 3, "30111", 12, 1, 0, 100);
  orders_->SetText(orderRow_, 13, "1");                                             // br4 1: not listed
  Order("FULL#", "전액약", 3, 7, "30111", 12, 1, 0, 200);                          // 100/100 marker
  Order("INJ1", "외부주사", 2, 1, "2", 16, 1, 0, 300);                              // group 2
  Order("INJ2", "원내주사", 1, 1, "1", 16, 20, 0, 400);                             // group 3
  Order("REM", "가루로 조제", 1, 1, "", 62, 0, 0, 0, "");                           // remark for the patient
  Pharm_Estimate(pc_, panel_);
  EXPECT_EQ(Names(), (QStringList{"타이레놀(641234567)", "비급여-파스", "전액약(641234567)부담100%", "외부주사(641234567)",
                                  "원내주사(641234567)"}));
  EXPECT_EQ(Cell(1, 2), "1");  // 3 a day in 3 times
  EXPECT_EQ(Cell(1, 3), "3");
  EXPECT_EQ(Cell(1, 4), "3");
  EXPECT_EQ(Cell(1, 5), "1");
  EXPECT_EQ(Cell(1, 6), "식후30분 복용 아침");
  EXPECT_EQ(Cell(1, 14), "0");
  EXPECT_EQ(Cell(2, 2), "");  // br2 34: by name only
  EXPECT_EQ(Cell(2, 4), "");
  EXPECT_EQ(Cell(2, 14), "");  // br2 34 takes no group mark
  EXPECT_EQ(Cell(3, 14), "1");
  EXPECT_EQ(Cell(4, 3), "2");  // injections: times from the usage code itself
  EXPECT_EQ(Cell(4, 6), "");
  EXPECT_EQ(Cell(5, 12), "");  // no price1 on in-house injections
  EXPECT_EQ(Rx_Days, 7);
  EXPECT_EQ(panel_.MaskCb3, "7");
  EXPECT_EQ(grids_[1]->GetText(1, 1), "가루로 조제");
  EXPECT_EQ(grids_[1]->GetText(1, 2), "1");
  // Summary lines after the last row.
  EXPECT_TRUE(Cell(6, 6).startsWith("[본인부담]"));
  EXPECT_TRUE(Cell(10, 6).startsWith("[일반약가]"));
  EXPECT_EQ(Cell(9, 6), "[보험약가]" + QString("1,500").rightJustified(10));  // 100 x 3 x 3 + 300 x 2 x 1
}

TEST_F(Pharm, NonCoveredDisplayExternalDateSpecialCaseAndHiddenInjections) {
  Setup_Ary(367) = "YES";
  Setup_Ary(482) = "20260101";
  Setup_Ary(363) = "YES";
  Order("NC1", "비급여-영양제", 2, 3, "20111", 1, 1, 3, 500, "");
  Order("EXT", "연고", 2, 5, "10111", 13, 1, 0, 100);
  Order("INJ2", "원내주사", 1, 1, "1", 16, 20, 0, 400);
  pc_.SpecialCase = 20;
  dis_->SetText(3, 8, "v193");
  Pharm_Estimate(pc_, panel_);
  EXPECT_EQ(Names(), (QStringList{"영양제(비급여)", "연고(641234567)"}));
  EXPECT_EQ(Cell(2, 2), "2");  // the daily dose per unit, once a day
  EXPECT_EQ(Cell(2, 3), "1");
  EXPECT_EQ(grids_[2]->GetText(1, 1), "본인부담산정특례(V193)");
  EXPECT_TRUE(Cell(3, 6).startsWith("[본인부담]"));  // summary lines still written
}

TEST_F(Pharm, UnitOfZeroIsReportedAndTheListStaysWhole) {
  Order("ORAL1", "타이레놀", 6, 3, "30111", 12, 1, 0, 100, "641234567", "=0");
  Order("ORAL2", "게보린", 4, 3, "20111", 12, 1, 0, 100, "641234568", ">=2");
  Pharm_Estimate(pc_, panel_);
  EXPECT_EQ(Names().size(), 2);
  EXPECT_EQ(Cell(1, 2), "2");  // 6 a day in 3 times, undivided
  EXPECT_EQ(Cell(2, 2), "1");  // 4 / 2 in 2 times
  ASSERT_EQ(panel_.Problems.size(), 1);
  EXPECT_TRUE(panel_.Problems[0].contains("타이레놀"));
}

TEST_F(Pharm, NoSummaryWithoutAPositiveValueAndKeptDays) {
  Order("ZP", "영원약", 1, 3, "30111", 12, 1, 0, 0.4);  // value 0.4 x 1 x 3 rounds to 1
  Hira_DaysFix = true;
  Rx_SavedDays = 9;
  Rx_LastSeq = "00004";
  Pharm_Estimate(pc_, panel_);
  EXPECT_EQ(panel_.MaskCb1, "00004");
  EXPECT_EQ(panel_.MaskCb3, "9");
  EXPECT_TRUE(panel_.MaskCb3Red);
  EXPECT_TRUE(Cell(2, 6).startsWith("[본인부담]"));
  orders_->ClearRange(2, 1, 30, 34, true);
  orderRow_ = 1;
  for (auto& g : grids_) g->ClearRange(1, 1, g->MaxRows(), g->MaxCols(), true);
  Order("NC", "없는값", 1, 3, "30111", 0, 1, 9, 100, "");  // listed nowhere
  Pharm_Estimate(pc_, panel_);
  EXPECT_TRUE(Cell(1, 6).isEmpty());
  EXPECT_EQ(panel_.MaskCb3, "");  // no days listed
}

// ---- the estimate -----------------------------------------------------------------------------

// The medicine list as the fill leaves it: name, days, br1, insurance code, order code, br3, price1,
// group mark, daily dose.
void Line(Spread& g, int r, const QString& name, double days, int br1, const QString& ins, const QString& code, int br3,
          double price1, const QString& mark, double dose) {
  g.SetText(r, 1, name);
  g.SetText(r, 4, QString::number(days));
  g.SetText(r, 7, QString::number(br1));
  g.SetText(r, 9, ins);
  g.SetText(r, 10, code);
  g.SetText(r, 11, QString::number(br3));
  g.SetText(r, 12, QString::number(price1));
  g.SetText(r, 14, mark);
  g.SetText(r, 16, QString::number(dose));
}

TEST_F(Pharm, EstimateLinesAndTotals) {
  Setup_Ary(409) = "#";
  Zd(53, 30);
  Spread& g = *grids_[0];
  Line(g, 1, "B약", 3, 12, "641234567", "B1", 0, 100, "0", 3);   // insured oral, 900
  Line(g, 2, "A약", 5, 12, "", "A1", 0, 100, "0", 1);            // no insurance code: patient-paid, days not counted
  Line(g, 3, "C약", 9, 12, "6412", "C1", 0, 100, "0", 1);        // short code: nowhere
  Line(g, 4, "D약", 4, 12, "641234568", "D1#", 0, 50, "0", 2);   // marker: paid, days count
  Pharm_Calc2008(pc_, panel_);
  EXPECT_EQ(panel_.ldt1[0], "4");
  EXPECT_EQ(panel_.ldt2[0], "900");
  EXPECT_EQ(panel_.ldt3[6], "900");  // 500 + 400
  EXPECT_EQ(sp1_->GetText(2, 1), "B1");
  EXPECT_EQ(sp1_->Format(3, 1).foreColor, vbRed);
  EXPECT_EQ(sp1_->Format(4, 1).foreColor, vbBlack);
  EXPECT_EQ(sp1_->Format(5, 1).foreColor, vbRed);
  EXPECT_EQ(FeeCodes().first(), "Z4104");
  // The total cut to tens; the 2008 co-payment cut to hundreds.
  const int64_t total = Val(panel_.ldt1[5]);
  EXPECT_EQ(total % 10, 0);
  EXPECT_EQ(int64_t(Val(panel_.ldt1[6])), total * 30 / 10000 * 100);
  EXPECT_EQ(Val(panel_.ldt3[5]), total - Val(panel_.ldt1[6]));
  EXPECT_EQ(Val(panel_.ldt1[7]), Val(panel_.ldt1[6]) + 900);

  // The earlier variant sorts its detail rows by code.
  PharmPanel p2 = panel_;
  Pharm_Calc2007(pc_, p2);
  QStringList codes;
  for (int r = 2; r <= sp1_->MaxRows(); ++r) codes << sp1_->GetText(r, 1);
  QStringList sorted = codes;
  std::sort(sorted.begin(), sorted.end());
  EXPECT_EQ(codes, sorted);
}

TEST_F(Pharm, CoPaymentByKindAndAge) {
  Spread& g = *grids_[0];
  // Only patient-paid lines: no fees, total 0.
  Line(g, 1, "A약", 3, 12, "", "A1", 0, 100, "1", 1);
  pc_.VisitKind = 2;
  Zd(54, 1000);
  Pharm_Calc2008(pc_, panel_);
  EXPECT_EQ(panel_.ldt1[5], "0");
  EXPECT_EQ(panel_.ldt1[6], "1000");
  EXPECT_EQ(panel_.ldt3[5], "0");
  EXPECT_TRUE(FeeCodes().isEmpty());

  // Kind 1, 70 years, total not above item 51: the fixed amount, capped at the total.
  Line(g, 1, "B약", 3, 12, "641234567", "B1", 0, 100, "0", 1);
  pc_.VisitKind = 1;
  pc_.AgeText = "70.00";
  Zd(51, 1e9);
  Zd(60, 1200);
  Pharm_Calc2008(pc_, panel_);
  const int64_t total = Val(panel_.ldt1[5]);
  ASSERT_GT(total, 1200);
  EXPECT_EQ(panel_.ldt1[6], "1200");
  EXPECT_EQ(Val(panel_.ldt3[5]), total - 1200);
  Zd(60, 1e8);  // above the total: never a negative claim
  Pharm_Calc2008(pc_, panel_);
  EXPECT_EQ(Val(panel_.ldt1[6]), total / 100 * 100);
  EXPECT_GE(Val(panel_.ldt3[5]), 0);

  // Age 3: the percentage times ZX 126.
  pc_.AgeText = "3.02";
  Zd(51, 0);
  Zd(53, 30);
  Zx_TabJk(126, 5) = 19900101;
  Zx_Tab1(126, 5) = 70;
  Pharm_Calc2008(pc_, panel_);
  const int64_t child = Val(panel_.ldt1[5]);  // the under-6 basic fee raises the total
  EXPECT_GT(child, total);
  EXPECT_EQ(Val(panel_.ldt1[6]), qint64(Fix(child * 0.30 * 0.70 / 100)) * 100);

  // Car insurance and public duty.
  pc_.VisitKind = 12;
  Pharm_Calc2008(pc_, panel_);
  EXPECT_EQ(panel_.ldt1[6], "0");
  EXPECT_EQ(Val(panel_.ldt3[5]), child);
  EXPECT_EQ(Val(panel_.ldt1[7]), child);
  pc_.VisitKind = 16;
  Line(g, 2, "A약", 3, 12, "", "A1", 0, 100, "1", 1);
  Pharm_Calc2008(pc_, panel_);
  EXPECT_EQ(panel_.ldt1[7], "300");

  // Injections only under kind 3 with a total below item 55: the co-payment is the total.
  g.ClearRange(1, 1, g.MaxRows(), 17, true);
  Line(g, 1, "주사", 1, 16, "641234567", "I1", 0, 10, "0", 1);
  pc_.VisitKind = 3;
  Zd(55, 1e7);
  Pharm_Calc2008(pc_, panel_);
  EXPECT_EQ(FeeCodes(), QStringList{"Z5010"});
  EXPECT_EQ(panel_.ldt1[6], panel_.ldt1[5]);
  EXPECT_EQ(panel_.ldt3[5], "0");
}

}  // namespace
}  // namespace qel::test
