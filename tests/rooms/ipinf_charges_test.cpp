// The charge calculation of a stay from fixture month databases: the claim rows by category,
// patient and insurer; the run over them with the engine's steps recorded (dates, classes, lines
// loaded, the per-row reset); and the ward window's "계산 하기" through the engine itself.
#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <cmath>

#include "chart/open_patient.h"
#include "core/choice_dialogs.h"
#include "reception/command_bar.h"
#include "core/fee_rates.h"
#include "core/schema_base.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/stmt_header.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "desk/desk_small.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/price_chart.h"
#include "rooms/frmipinf.h"
#include "rooms/ipinf_charges.h"
#include "rooms/frmys.h"
#include "desk/cashreceipt/frm_payment.h"
#include "rooms/ipinf_ward.h"
#include "tests/rooms/rooms_fixture.h"

namespace qel::test {
namespace {

// One order line of a fixture page.
struct PageLine {
  QString code, nm;
  double dos = 1, day = 1;
};

class StayTest : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    Table(Db_Medi + ".mdb", 15, "medi");
    IpCalc_Steps = {};
    mediVer_ = Medi_Ver;
    Medi_Ver = 1;
  }
  void TearDown() override {
    IpCalc_Steps = {};
    Medi_Ver = mediVer_;
    RoomTest::TearDown();
  }
  static void Table(const QString& path, int16_t no, const QString& table) {
    auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create);
    ASSERT_TRUE(db);
    if (!db->TableExists(table)) ASSERT_TRUE(Schema_CreateTable(*db, no));
  }
  static QString Month(const QString& ymd) { return Trim(Setup_Ary(30)) + ymd.mid(2, 4) + ".mdb"; }
  // One order page of a visit (page 1 carries the claim amounts and classes).
  static void Page(const QString& code, const QString& ymd, int no, const QVariantMap& head,
                   const std::vector<PageLine>& lines = {}) {
    Table(Month(ymd), 35, "slip");
    Table(Month(ymd), 33, "dis");
    const QString n = QStringLiteral("%1").arg(no, 2, 10, QLatin1Char('0'));
    QVariantMap row{{"Key", ymd + code + "^" + n}, {"code", code}, {"YMD", ymd}, {"No", n}, {"Nm", "환자" + code},
                    {"Jumin", "8001011234567"}, {"gb1", 7}, {"Johap_Bun", 1}, {"Johap", "11111"}, {"tn1", 1}};
    for (auto it = head.begin(); it != head.end(); ++it) row.insert(it.key(), it.value());
    for (size_t i = 0; i < lines.size(); ++i) {
      const QString l = QString::number(i + 1);
      row.insert("code" + l, lines[i].code);
      row.insert("nm" + l, lines[i].nm);
      row.insert("dos" + l, lines[i].dos);
      row.insert("day" + l, lines[i].day);
    }
    Insert_Row(Month(ymd), "slip", row);
  }
  int16_t mediVer_ = 1;
  static void Medi(const QString& code, const QString& name, int br1, double price1) {
    Insert_Row(Db_Medi + ".mdb", "medi",
               {{"code", code}, {"nmk5", name}, {"br1", br1}, {"price15", price1}, {"jk5", "20000101"}, {"ycode5", "Y" + code}});
  }
};

// --- claim rows ---------------------------------------------------------------------------------

TEST_F(StayTest, LabelsOfEveryClassAndInsurerKind) {
  struct Case {
    int gb1, bun;
    const char* label;
  } cases[] = {{6, 0, "00일반"}, {7, 1, "10연합"}, {7, 3, "20공단"}, {7, 2, ""},      {7, 0, ""},
               {8, 0, "30보호"}, {9, 0, "31보호"}, {10, 0, "31보호"}, {11, 0, "31보호"}, {12, 0, "71자보"},
               {13, 0, "70자보"}, {14, 0, "81산재"}, {15, 0, "80산재"}, {16, 0, "91공상"}, {17, 0, "90공상"},
               {1, 0, ""}};
  for (const Case& c : cases) EXPECT_EQ(IpClaim_Label(c.gb1, c.bun), QString::fromUtf8(c.label)) << c.gb1 << " " << c.bun;
}

TEST_F(StayTest, ClaimRowsByInsurerAcrossMonthsAndClasses) {
  // two insurers: two rows; the insurer's own kind gives each its label
  Page("1001", "20080305", 1, {{"Johap", "11111"}, {"Johap_Bun", 1}, {"Tot", 1000}, {"bu", 200}, {"tn1", 2}});
  Page("1001", "20080306", 1, {{"Johap", "22222"}, {"Johap_Bun", 3}, {"Tot", 3000}, {"bu", 600}});
  Page("1001", "20080307", 1, {{"Johap", "11111"}, {"Johap_Bun", 1}, {"Tot", 500}, {"bu", 100}, {"tn1", 3}});
  Page("1001", "20080308", 1, {{"Johap", "33333"}, {"Johap_Bun", 1}, {"Tot", 10}});
  Page("1001", "20080309", 1, {{"gb1", 6}, {"Tot", 99999}});  // another kind's class
  Page("1002", "20080305", 1, {{"Tot", 77}});                  // another patient
  Spread list(5, 40);
  ASSERT_TRUE(IpClaimRows_Load(list, "1001", "1.보험입원", "20080301", "20080331"));
  ASSERT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(list.GetText(1, 3), "10연합");
  EXPECT_EQ(list.GetText(1, 8), "11111");
  EXPECT_EQ(list.GetText(1, 11), "20080305,20080307");
  EXPECT_EQ(list.GetText(1, 7), "1500");
  EXPECT_EQ(list.GetText(1, 9), "300");
  EXPECT_EQ(list.GetText(1, 17), "2");
  EXPECT_EQ(list.GetText(1, 23), "2,3");
  EXPECT_EQ(list.GetText(1, 6), "0.율");
  EXPECT_EQ(list.GetText(1, 26), "080010112345670.율");
  EXPECT_EQ(list.GetText(1, 5), "환자1001");
  EXPECT_EQ(list.GetText(2, 3), "20공단");
  EXPECT_EQ(list.GetText(2, 8), "22222");
  EXPECT_EQ(list.GetText(3, 3), "10연합");  // same label, another insurer
  EXPECT_EQ(list.GetText(3, 8), "33333");
  EXPECT_EQ(list.GetText(1, 27), "");

  // a stay over two months with one insurer: one row, the dates of both months in order; a missing
  // month is passed over
  Page("1003", "20071230", 1, {{"Tot", 100}});
  Page("1003", "20080102", 1, {{"Tot", 200}});
  ASSERT_FALSE(QFile::exists(Path_Local(Month("20071101"))));
  ASSERT_TRUE(IpClaimRows_Load(list, "1003", "1.보험입원", "20071120", "20080110"));
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, 11), "20071230,20080102");
  EXPECT_EQ(list.GetText(1, 17), "2");
  EXPECT_EQ(list.GetText(1, 7), "300");
  EXPECT_EQ(Ask_ChartDb, Trim(Setup_Ary(30)) + "0801");

  // medical aid type 2: classes 9, 10 and 11 in one row, class 8 left out
  for (auto [ymd, gb1] : {std::pair{"20080310", 9}, std::pair{"20080311", 10}, std::pair{"20080312", 11}, std::pair{"20080313", 8}})
    Page("1004", ymd, 1, {{"gb1", gb1}, {"Tot", 10}});
  ASSERT_TRUE(IpClaimRows_Load(list, "1004", "9.보호2입원", "20080301", "20080331"));
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, 3), "31보호");
  EXPECT_EQ(list.GetText(1, 17), "3");
  // a kind without a class filter, and no kind: no rows
  ASSERT_TRUE(IpClaimRows_Load(list, "1004", "12.기타", "20080301", "20080331"));
  EXPECT_EQ(list.MaxRows(), 0);
}

TEST_F(StayTest, UnknownInsurerKindGetsNoLabelOfTheVisitBefore) {
  Page("1001", "20080305", 1, {{"Johap_Bun", 1}});
  Page("1001", "20080306", 1, {{"Johap_Bun", 2}});
  Spread list(0, 40);
  ASSERT_TRUE(IpClaimRows_Load(list, "1001", "1.보험입원", "20080301", "20080331"));
  ASSERT_EQ(list.MaxRows(), 2);
  EXPECT_EQ(list.GetText(1, 3), "10연합");
  EXPECT_EQ(list.GetText(1, 17), "1");
  EXPECT_EQ(list.GetText(2, 3), "");
  EXPECT_EQ(list.GetText(2, 11), "20080306");
}

TEST_F(StayTest, ChartNumberTypedWithAQuoteIsOnlyAValue) {
  Page("1001", "20080305", 1, {});
  Spread list(0, 40);
  ASSERT_TRUE(IpClaimRows_Load(list, "1001' or '1'='1", "1.보험입원", "20080301", "20080331"));
  EXPECT_EQ(list.MaxRows(), 0);
}

// --- the run over the claim rows, the engine's steps recorded -----------------------------------

class StayRun : public StayTest {
 public:
  struct Priced {
    QString date, admission;
    int16_t gb1 = 0, gb6 = 0;
    ChartTempLine lines;
    bool starLine = false;
  };
  struct Totalled {
    QString date, chartNo;
    int16_t days = 0, gb1 = 0;
  };
  void SetUp() override {
    StayTest::SetUp();
    IpCalc_Steps.Visit_Prepare = [](const QString&) { return true; };
    IpCalc_Steps.SumPrice_Calc = [this](FeeWindow&, QString& d, const QString& admission, int16_t gb1, int16_t, int16_t,
                                        const QString&, int16_t) {
      priced.push_back({d, admission, gb1, Visit_Gb6, ChartTemp[1], SetPre_Flag});
    };
    IpCalc_Steps.SumPrice_Sort = [this](FeeWindow&) { ++sorts; };
    IpCalc_Steps.AskSumPrice_Hap = [this](FeeWindow& w, QString& d, int16_t days, int16_t gb1, const QString& chartNo,
                                          DbError*) {
      totalled.push_back({d, chartNo, days, gb1});
      // each statement's patient amounts: 1000, 2000, ... and a non-covered 10, 20, ...
      const int n = int(totalled.size());
      w.SumPriceSpread()->SetText(SumRow_Copay, 5, QString::number(1000 * n));
      Sum_Bi = 10 * n;
      return true;
    };
    win.SetName(FeeWin_Inpatient);
  }
  IpCalcResult Run(const QString& code, const QString& kind, const QString& start, const QString& end) {
    EXPECT_TRUE(IpClaimRows_Load(*win.ChoSpread(0), code, kind, start, end));
    IpCalcInput in;
    in.chartNo = code;
    in.startDate = start;
    in.billDate = end;
    return IpClaimRows_Calc(win, in);
  }
  FeeModelWindow win;
  std::vector<Priced> priced;
  std::vector<Totalled> totalled;
  int sorts = 0;
};

TEST_F(StayRun, OneRowOfThreeDatesAndASingleDate) {
  for (const char* d : {"20080305", "20080306", "20080307"}) Page("1001", d, 1, {});
  IpCalcResult r = Run("1001", "1.보험입원", "20080301", "20080331");
  ASSERT_EQ(priced.size(), 3u);
  EXPECT_EQ(priced[0].date, "20080305");
  EXPECT_EQ(priced[2].date, "20080307");
  EXPECT_EQ(priced[0].gb1, 7);
  EXPECT_EQ(sorts, 1);
  ASSERT_EQ(totalled.size(), 1u);
  EXPECT_EQ(totalled[0].days, 3);
  EXPECT_EQ(totalled[0].date, "20080301");
  EXPECT_EQ(totalled[0].chartNo, "1001");
  EXPECT_EQ(Ask_DateSpan, "20080305,20080307");
  EXPECT_EQ(Stmt_FirstDate, "20080305");
  EXPECT_EQ(win.SumPriceSpread()->GetText(SumRow_FirstDate, 2), "20080305");
  EXPECT_EQ(win.SumPriceSpread()->GetText(113, 2), "3");
  EXPECT_EQ(win.SumPriceSpread()->GetText(SumRow_Johap, 2), "11111");
  EXPECT_EQ(win.SumPriceSpread()->GetText(SumRow_AidKind, 2), "0");
  EXPECT_EQ(Ask_PatAmt, 1000);
  EXPECT_EQ(Ask_PatAmt2, 10);
  EXPECT_EQ(r.patientTotal, 1010);
  ASSERT_EQ(r.statements.size(), 1u);
  EXPECT_EQ(r.statements[0].Cell(SumRow_Copay, 5), "1000");

  priced.clear();
  totalled.clear();
  Page("1002", "20080310", 1, {});
  Run("1002", "1.보험입원", "20080301", "20080331");
  ASSERT_EQ(priced.size(), 1u);
  EXPECT_EQ(totalled[0].days, 1);
  EXPECT_EQ(Ask_DateSpan, ",20080310");
}

TEST_F(StayRun, RegistrationKindFromApril2008) {
  Page("1001", "20080331", 1, {{"gb6", 5}});
  Page("1001", "20080401", 1, {{"gb6", 5}});
  Run("1001", "1.보험입원", "20080330", "20080402");
  ASSERT_EQ(priced.size(), 2u);
  EXPECT_EQ(priced[0].gb6, 0);
  EXPECT_EQ(priced[1].gb6, 5);
}

TEST_F(StayRun, OrderLinesFromTheFeeMasterAndThePage) {
  Medi("AA100", "주사료", 30, 1234);
  Medi("NM430", "마취명", 43, 500);
  Page("1001", "20080305", 1, {},
       {{"AA100+", "종이이름"}, {"ZZ999", "없는코드", 2, 3}, {"NM430", "종이마취"}, {"**SET1", "묶음처방"}});
  Run("1001", "1.보험입원", "20080301", "20080331");
  ASSERT_EQ(priced.size(), 1u);
  const ChartTempLine& e = priced[0].lines;
  // priced from the code without "+", kept with it
  EXPECT_EQ(e.code[1].Trimmed(), "AA100+");
  EXPECT_EQ(e.name[1].Trimmed(), "주사료");
  EXPECT_EQ(e.price1[1], 1234.0f);
  EXPECT_EQ(e.br1[1], 30);
  EXPECT_EQ(e.ycode[1].Trimmed(), "YAA100");
  // not in the fee master: the page's values only
  EXPECT_EQ(e.code[2].Trimmed(), "ZZ999");
  EXPECT_EQ(e.name[2].Trimmed(), "없는코드");
  EXPECT_EQ(e.dos[2], 2.0f);
  EXPECT_EQ(e.day[2], 3.0f);
  EXPECT_EQ(e.price1[2], 0.0f);
  // class 43 and "**" codes keep the page's name
  EXPECT_EQ(e.name[3].Trimmed(), "종이마취");
  EXPECT_EQ(e.price1[3], 500.0f);
  EXPECT_EQ(e.name[4].Trimmed(), "묶음처방");
  EXPECT_TRUE(priced[0].starLine);
}

TEST_F(StayRun, LinesBeyondTheNinetiethAreReported) {
  std::vector<PageLine> page;
  for (int i = 1; i <= 30; ++i) page.push_back({QStringLiteral("C%1").arg(i, 3, 10, QLatin1Char('0')), "줄"});
  for (int p = 1; p <= 4; ++p) Page("1001", "20080305", p, {}, page);
  IpCalcResult r = Run("1001", "1.보험입원", "20080301", "20080331");
  ASSERT_EQ(priced.size(), 1u);
  EXPECT_EQ(priced[0].lines.code[90].Trimmed(), "C030");
  EXPECT_EQ(r.overflow, QStringList{"2008-03-05 (30줄)"});
}

TEST_F(StayRun, TwoClaimRowsAreSummedAndEachStatementKept) {
  Page("1001", "20080305", 1, {{"Johap", "11111"}, {"Johap_Bun", 1}});
  Page("1001", "20080306", 1, {{"Johap", "22222"}, {"Johap_Bun", 3}});
  IpCalcResult r = Run("1001", "1.보험입원", "20080301", "20080331");
  ASSERT_EQ(totalled.size(), 2u);
  ASSERT_EQ(r.statements.size(), 2u);
  EXPECT_EQ(r.patientTotal, 1010 + 2020);
  EXPECT_EQ(r.statements[0].label, "10연합");
  EXPECT_EQ(r.statements[0].Cell(SumRow_Copay, 5), "1000");
  EXPECT_EQ(r.statements[0].Cell(SumRow_Johap, 2), "11111");
  EXPECT_EQ(r.statements[1].label, "20공단");
  EXPECT_EQ(r.statements[1].Cell(SumRow_Copay, 5), "2000");
  EXPECT_EQ(r.statements[1].patAmt2, 20);
  // each row began on an empty fee grid
  EXPECT_EQ(r.statements[1].Cell(SumRow_Johap, 2), "22222");
  EXPECT_EQ(Ask_Row, 2);
}

TEST_F(StayRun, AdmissionOfTheBillDateAndNothingFromTheRunBefore) {
  Spread& ip = *win.IpInfSpread();
  ip.SetMaxRows(20);
  ip.SetMaxCols(3);
  ip.SetText(2, 1, "2008-03-01");
  ip.SetText(7, 1, "2008-03-01");
  ip.SetText(8, 1, "2008-03-31");
  Page("1001", "20080305", 1, {});
  Run("1001", "1.보험입원", "20080301", "20080320");
  EXPECT_EQ(IpInf_Inil, "2008-03-01");
  EXPECT_EQ(priced[0].admission, "2008-03-01");

  // another patient whose claim ended before the bill date: no admission, not the previous one's
  ip.ClearRange(1, 1, ip.MaxRows(), ip.MaxCols(), true);
  ip.SetText(2, 1, "2008-04-01");
  ip.SetText(7, 1, "2008-04-01");
  ip.SetText(8, 1, "2008-04-10");
  Page("1002", "20080405", 1, {});
  priced.clear();
  Run("1002", "1.보험입원", "20080401", "20080420");
  EXPECT_EQ(IpInf_Inil, "");
  EXPECT_EQ(priced[0].admission, "");

  // the latest qualifying column wins
  ip.SetText(2, 2, "2008-04-15");
  ip.SetText(7, 2, "2008-04-15");
  ip.SetText(8, 2, "2008-04-30");
  ip.SetText(8, 1, "2008-04-30");
  Admission_ForDate(ip, "20080420");
  EXPECT_EQ(IpInf_Inil, "2008-04-15");
  Admission_ForDate(ip, "20080410");
  EXPECT_EQ(IpInf_Inil, "2008-04-01");
  // a stay whose statement has no end yet is still open: a later day is in it
  ip.SetText(2, 3, "2008-05-01");
  ip.SetText(7, 3, "2008-05-01");
  ip.SetText(8, 3, "");
  Admission_ForDate(ip, "20080520");
  EXPECT_EQ(IpInf_Inil, "2008-05-01");
  EXPECT_TRUE(Stmt_EndDate.isEmpty());
}

// --- the ward window's button through the engine -------------------------------------------------

class StayWindow : public StayTest {
 public:
  // Opens the ward window as the menu does; the window shown, or nullptr.
  static FrmIpInf* Opened() {
    FrmIpInf_Open();
    for (QWidget* t : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<FrmIpInf*>(t); f && f->isVisible()) return f;
    return nullptr;
  }
  void SetUp() override {
    StayTest::SetUp();
    for (auto [path, no, table] : {std::tuple{Db_Misu + ".mdb", 21, "misu"}, std::tuple{Db_Holiday + ".mdb", 65, "schedule"},
                                    std::tuple{Db_IpInf + ".mdb", 61, "ipinf"}})
      Table(path, int16_t(no), table);
    Insert_Row(Db_IpInf + ".mdb", "ipinf",
               {{"Key", "1001^00001"}, {"code", "1001"}, {"Nm", "홍길동"}, {"No", "00001"}, {"Bun", 1},
                {"Inil", "20261201"}, {"Outil", ""}, {"tn1", 0}, {"IpBil", "A"}, {"Iproom", "101"}});
    Zx_TablesClear();
    for (int item = 1; item <= Zx_ItemCount; ++item) {
      Zx_TabJk(item, 5) = 20000101;
      Zx_Tab1(item, 5) = Zx_Tab2(item, 5) = 30;
    }
  }
  void TearDown() override {
    QList<QPointer<QWidget>> gone;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<FrmIpInf*>(w)) gone << w;
    for (const QPointer<QWidget>& w : gone) delete w.data();
    Zx_TablesClear();
    StayTest::TearDown();
  }
};

TEST_F(StayWindow, CalculateButtonPricesTheStayIntoTheAccount) {
  Medi("AA100", "주사료", 30, 1234);
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}}, {{"AA100", "주사"}});
  Page("1001", "20261211", 1, {{"Nm", "홍길동"}, {"Johap", "22222"}, {"Johap_Bun", 3}}, {{"AA100", "주사", 2, 1}});
  Setup_Ary(406) = "00";
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
  ASSERT_EQ(w->SSPanel5->text(), "1001");
  w->SSPanel7->setText("1.보험입원");
  w->IpStartDay->setDate(QDate(2026, 12, 1));
  w->CurDay->setDate(QDate(2026, 12, 17));
  Dialog_Script script;
  w->SSCommand1->click();
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  ASSERT_EQ(w->ChoSpread0->MaxRows(), 2);
  ASSERT_EQ(w->Charges_Statements.size(), 2u);
  double sum = 0;
  for (const IpStatement& st : w->Charges_Statements) {
    EXPECT_FALSE(st.Cell(SumRow_Total, 5).isEmpty()) << st.label.toStdString();
    sum += st.patAmt + st.patAmt2;
  }
  // the last statement stays in the fee grid; the account is the bill of both, cut to tens
  EXPECT_EQ(w->SumPriceSpread->GetText(SumRow_Copay, 5), w->Charges_Statements[1].Cell(SumRow_Copay, 5));
  EXPECT_GT(sum, 0);
  const double account = Val(w->HapSpread->GetText(1, 1));
  EXPECT_NEAR(account, sum, 20);
  EXPECT_EQ(std::fmod(account, 10), 0);
  EXPECT_EQ(w->windowTitle(), "Qel_Information    색인 : [F1]");
}

// The account after the calculation is the patient total the bill asks, whatever the rounding rule
// (setting 406) and a general patient's raise (setting 326) make of the statements' amounts.
TEST_F(StayWindow, AccountIsTheBillsPatientTotal) {
  Medi("AA100", "주사료", 30, 1234);
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}, {"gb1", 6}}, {{"AA100", "주사", 3, 1}});
  Page("1001", "20261211", 1, {{"Nm", "홍길동"}, {"gb1", 6}}, {{"AA100", "주사", 1, 1}});
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  Dialog_Script script;
  const std::pair<const char*, const char*> cases[] = {{"00", ""}, {"02.100원 단위 절상", ""}, {"00", "120"}, {"03.100원 단위 반올림", "120"}};
  for (const auto& [rounding, raise] : cases) {
    SCOPED_TRACE(std::string(rounding) + " / " + raise);
    Setup_Ary(406) = QString::fromUtf8(rounding);
    Setup_Ary(326) = QString::fromUtf8(raise);
    ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
    const QString account = w->HapSpread->GetText(1, 1);
    double billed = -1;
    script.Modal([&](QWidget* shown) {
      auto* ys = qobject_cast<Frmys*>(shown);
      ASSERT_NE(ys, nullptr);
      billed = Val(ys->Spyswe->GetText(13, 8));
    });
    w->SSCommand3->click();
    EXPECT_GT(billed, 0);
    EXPECT_EQ(Val(account), billed);
  }
}

TEST_F(StayWindow, SurchargeOfTheLastAdmissionCalculatesTheStayWhenThePatientIsPicked) {
  Medi("AA100", "주사료", 30, 1234);
  // a general inpatient visit: the stay's kind "0.일반입원" lists it
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}, {"gb1", 6}}, {{"AA100", "주사"}});
  {
    auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("UPDATE ipinf SET Nursenm = '%20'"));
  }
  Setup_Ary(406) = "00";
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  Dialog_Script script;
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
  ASSERT_EQ(w->SSPanel5->text(), "1001");
  EXPECT_EQ(Ask_IpAddPct, 20);
  // the whole calculation ran: its statements are kept for the bill, the account is theirs
  EXPECT_FALSE(w->Charges_Statements.empty()) << script.Messages().join("|").toStdString();
  double sum = 0;
  for (const IpStatement& st : w->Charges_Statements) sum += st.patAmt + st.patAmt2;
  EXPECT_NEAR(Val(w->HapSpread->GetText(1, 1)), sum, 10);
}

TEST_F(StayWindow, BillButtonOpensTheReceiptOfEveryClaimRow) {
  Medi("AA100", "주사료", 30, 1234);
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}}, {{"AA100", "주사"}});
  Page("1001", "20261211", 1, {{"Nm", "홍길동"}, {"Johap", "22222"}, {"Johap_Bun", 3}}, {{"AA100", "주사", 2, 1}});
  Setup_Ary(406) = "00";
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
  w->SSPanel7->setText("1.보험입원");
  w->IpStartDay->setDate(QDate(2026, 12, 1));
  w->CurDay->setDate(QDate(2026, 12, 17));
  Dialog_Script script;
  w->SSCommand1->click();
  ASSERT_EQ(w->Charges_Statements.size(), 2u);
  QString number, caption;
  double covered = 0, patient = 0;
  script.Modal([&](QWidget* shown) {
    auto* ys = qobject_cast<Frmys*>(shown);
    ASSERT_NE(ys, nullptr);
    caption = ys->windowTitle();
    number = Trim(ys->Spyswe->GetText(9, 7));
    covered = Val(ys->Spyswe->GetText(33, 5));
    patient = Val(ys->Spyswe->GetText(13, 8));
    EXPECT_TRUE(Receipt_FormOpen);
  });
  w->SSCommand3->click();
  EXPECT_EQ(caption, "영수증출력");
  EXPECT_EQ(number, "20261217-001");
  EXPECT_GT(covered, 0);
  EXPECT_GT(patient, 0);
  EXPECT_FALSE(Receipt_FormOpen);
}


// The bill is always of the patient shown: another patient opened by either way, a reopened
// patient, a calculation that failed half-way and a period changed after it leave nothing to bill.
TEST_F(StayWindow, BillHoldsOnlyTheShownPatientsWholeCalculation) {
  Medi("AA100", "주사료", 30, 1234);
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}}, {{"AA100", "주사"}});
  Page("1001", "20261211", 1, {{"Nm", "홍길동"}, {"Johap", "22222"}, {"Johap_Bun", 3}}, {{"AA100", "주사", 2, 1}});
  Patient("1002", "김철수", "9001011234567");
  Setup_Ary(406) = "00";
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  // the account's first figure is the patient's charge, not the stay's whole charge
  EXPECT_EQ(w->HapSpread->GetText(0, 1), "본인부담총액");
  Dialog_Script script;
  struct Bill {
    QString chartNo, room, paid;
    double covered = 0, nonCovered = 0, total = 0;
  };
  auto bill = [&] {
    Bill b;
    script.Modal([&](QWidget* shown) {
      auto* ys = qobject_cast<Frmys*>(shown);
      ASSERT_NE(ys, nullptr);
      b.chartNo = Trim(ys->Spyswe->GetText(7, 2));
      b.room = Trim(ys->Spyswe->GetText(9, 5));
      b.paid = Trim(ys->Spyswe->GetText(15, 8));
      b.covered = Val(ys->Spyswe->GetText(33, 5));
      b.nonCovered = Val(ys->Spyswe->GetText(33, 6));
      b.total = Val(ys->Spyswe->GetText(11, 8));
    });
    w->SSCommand3->click();
    return b;
  };
  auto openA = [&] {
    ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
    ASSERT_EQ(w->SSPanel5->text(), "1001");
    w->SSPanel7->setText("1.보험입원");
    w->IpStartDay->setDate(QDate(2026, 12, 1));
    w->CurDay->setDate(QDate(2026, 12, 17));
  };
  openA();
  w->SSCommand1->click();
  ASSERT_EQ(w->Charges_Statements.size(), 2u);
  const Bill a = bill();
  EXPECT_EQ(a.chartNo, "1001");
  EXPECT_EQ(a.room, "A-101");
  EXPECT_GT(a.covered, 0);
  EXPECT_GT(a.total, 0);

  // B (no admission, no visits) chosen with F1: B's header and no charges, no room, nothing paid
  FrmPerList_Show = [](QWidget*) {
    Sel_Code = "1002";
    Sel_Name = "김철수";
  };
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w, &f1);
  FrmPerList_Show = nullptr;
  ASSERT_EQ(w->SSPanel5->text(), "1002");
  EXPECT_EQ(w->HapSpread->GetText(1, 1), "");
  const Bill b = bill();
  EXPECT_EQ(b.chartNo, "1002");
  EXPECT_EQ(b.room, "");
  EXPECT_EQ(b.covered, 0);
  EXPECT_EQ(b.nonCovered, 0);
  EXPECT_EQ(b.total, 0);
  EXPECT_EQ(Val(b.paid), 0);

  // A opened again from the list: its earlier calculation is not billed, the bill calculates anew
  openA();
  EXPECT_EQ(bill().covered, a.covered);
  openA();

  // a run whose second claim row failed: told, and nothing billed
  IpCalc_Steps.AskSumPrice_Hap = [n = 0](FeeWindow& fw, QString& d, int16_t days, int16_t gb1, const QString& code,
                                         DbError* err) mutable {
    if (++n % 2 == 0) {  // every run's second claim row
      err->text = "합계 실패";
      return false;
    }
    return AskSumPrice_Hap(fw, d, days, gb1, code, err);
  };
  auto told = script.Messages().size();
  script.Answer(vbOK);
  w->SSCommand1->click();
  ASSERT_EQ(script.Messages().size(), told + 1);
  EXPECT_TRUE(script.Messages().last().contains("계산서에 넣을 계산 결과가 없습니다")) << script.Messages().last().toStdString();
  EXPECT_TRUE(w->Charges_Statements.empty());
  // the bill asked for then calculates again; failing again, it is told and no bill opens
  told = script.Messages().size();
  const auto shown = script.Shown().size();
  w->SSCommand3->click();
  IpCalc_Steps.AskSumPrice_Hap = nullptr;
  ASSERT_EQ(script.Messages().size(), told + 1) << script.Messages().join("|").toStdString();
  EXPECT_TRUE(script.Messages().last().contains("계산서에 넣을 계산 결과가 없습니다"));
  for (size_t i = shown; i < script.Shown().size(); ++i) EXPECT_NE(script.Shown()[i].kind, DialogRecord::Modal);

  // a whole run is billed; a bill date moved after it is priced anew for the period shown
  w->SSCommand1->click();
  EXPECT_EQ(bill().covered, a.covered);
  w->CurDay->setDate(QDate(2026, 12, 10));
  const Bill shorter = bill();
  EXPECT_GT(shorter.covered, 0);
  EXPECT_LT(shorter.covered, a.covered);
  EXPECT_TRUE(w->Charges_Current());
}

// "계산서" without "계산 하기": the stay is calculated first and billed whole; a bill with no charges
// (a patient never admitted) is refused by Insert, nothing stored; one whose deposits exceed it is
// stored as a refund after a question naming the amount.
TEST_F(StayWindow, BillWithoutCalculationIsCalculatedFirstAndNoEmptyOrNegativeBillIsStored) {
  Medi("AA100", "주사료", 30, 1234);
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}}, {{"AA100", "주사"}});
  Patient("1002", "김철수", "9001011234567");
  Setup_Ary(406) = "00";
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  Dialog_Script script;
  auto receipts = [] {
    Data_CloseAll();
    auto db = Database::Open(Trim(Setup_Ary(249)) + ".mdb", Database::ReadOnly);
    return db ? db->Scalar("SELECT count(*) FROM Incmnh").toInt() : 0;
  };
  // an item of the last receipt stored
  auto Receipt_Item = [](const QString& bno) {
    Data_CloseAll();
    auto db = Database::Open(Trim(Setup_Ary(249)) + ".mdb", Database::ReadOnly);
    return db ? db->Scalar("SELECT bval FROM Incmnb WHERE bno = " + bno + " ORDER BY bcount DESC LIMIT 1").toDouble() : 0.0;
  };
  struct Seen {
    double patient = 0, paid = 0, due = 0;
    QString refused;
  };
  // the bill opened and Insert pressed in its focused grid, the questions answered in turn
  auto insertOnBill = [&](std::initializer_list<int> answers = {vbNo}) {
    Seen seen;
    script.Modal([&](QWidget* shown) {
      auto* ys = qobject_cast<Frmys*>(shown);
      ASSERT_NE(ys, nullptr);
      seen.patient = Val(ys->Spyswe->GetText(13, 8));
      seen.paid = Val(ys->Spyswe->GetText(15, 8));
      seen.due = Val(ys->Spyswe->GetText(20, 8));
      ys->show();
      ys->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(ys));
      ys->SpysweView->setFocus();
      const auto before = script.Messages().size();
      for (int a : answers) script.Answer(a);  // "영수증을 출력할까요?" when it is saved
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
      if (script.Messages().size() > before) seen.refused = script.Messages()[before];
      ys->Cmdys[3]->click();
    });
    w->SSCommand3->click();
    return seen;
  };

  // A listed, nothing calculated: the bill is the whole calculation of the period shown
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
  ASSERT_EQ(w->SSPanel5->text(), "1001");
  w->SSPanel7->setText("1.보험입원");
  w->IpStartDay->setDate(QDate(2026, 12, 1));
  w->CurDay->setDate(QDate(2026, 12, 17));
  ASSERT_FALSE(w->Charges_Current());
  QString msg;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-05", "9000000", "", "", &msg)) << msg.toStdString();
  w->Payments_Load();
  Seen a = insertOnBill();
  EXPECT_TRUE(w->Charges_Current());
  EXPECT_GT(a.patient, 0);
  EXPECT_EQ(a.paid, 9000000);
  // more paid than billed: a refund, asked first naming its amount; No stores nothing
  EXPECT_LT(a.due, 0);
  EXPECT_TRUE(a.refused.startsWith("이미납부한금액 9,000,000원이")) << a.refused.toStdString();
  EXPECT_TRUE(a.refused.contains(QStringLiteral("환불할 금액 %1원").arg(Won_Grouped(int64_t(-a.due)))))
      << a.refused.toStdString();
  EXPECT_EQ(receipts(), 0);
  // Yes: the receipt is stored with the refund
  a = insertOnBill({vbYes, vbNo});
  EXPECT_EQ(receipts(), 1);
  EXPECT_EQ(Receipt_Item("314"), a.due);
  // the refund is one of the stay's payments, stored with its receipt: the stay owes nothing and is
  // offered no refund again
  int64_t paid = 0;
  const std::vector<WardPayment> rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].sprice, int64_t(a.due));
  EXPECT_EQ(paid, int64_t(a.patient));
  EXPECT_EQ(Val(w->HapSpread->GetText(1, 5)), 0);

  // without the deposit and its refund the bill is another one, saved by Insert
  for (const WardPayment& p : rows) ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "", "", "", p.key, &msg)) << msg.toStdString();
  w->Payments_Load();
  a = insertOnBill();
  EXPECT_EQ(a.due, a.patient);
  EXPECT_EQ(a.refused, "영수증을 출력할까요?");
  EXPECT_EQ(receipts(), 2);

  // B, never admitted, chosen with F1: an empty bill, refused
  FrmPerList_Show = [](QWidget*) {
    Sel_Code = "1002";
    Sel_Name = "김철수";
  };
  QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
  QApplication::sendEvent(w, &f1);
  FrmPerList_Show = nullptr;
  ASSERT_EQ(w->SSPanel5->text(), "1002");
  const Seen b = insertOnBill();
  EXPECT_EQ(b.patient, 0);
  EXPECT_TRUE(b.refused.startsWith("진료비가 없는 계산서는")) << b.refused.toStdString();
  EXPECT_EQ(receipts(), 2);
}

// An inpatient day closed at the chart's settlement leaves its money to the ward: the settlement asks
// nothing and stores nothing received (an amount typed there is refused), and the ward's bill, which
// counts every day of the stay, asks the day's share once.
TEST_F(StayWindow, InpatientDaySettledAtTheChartIsAskedOnceByTheWard) {
  Medi("AA100", "주사료", 30, 1234);
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}, {"bu", 18870}, {"tot", 62900}}, {{"AA100", "주사"}});
  Setup_Ary(406) = "01.100원 단위 절사";
  Spread history(500, 7), fee(120, 5);
  bool closeSw = false;
  PriceChart c;
  c.ChartNo = "1001";
  c.VisitDate = "20261210";
  c.Name = "홍길동";
  c.VisitKind = 7;  // 07.보험입원
  c.ConsultKind = 4;
  c.History = &history;
  c.FeeGrid = &fee;
  c.Close_Sw = &closeSw;
  c.Insurer = "11111";
  c.InsurerClass = 1;
  c.AgeText = "46.00";
  Sum_Tot = 62900;
  Sum_Chung = 44030;
  Sum_Bonin = 18870;
  Sum_Bi = 0;
  Sum_RareSupport = Currency();
  Copay_DeskRound = true;
  Dialog_Script script;
  {
    frmPrice typed(c);
    typed.Form_Activate();
    EXPECT_EQ(typed.InPriceSpread->GetText(3, 2), "18870");
    EXPECT_EQ(typed.InPriceSpread->GetText(5, 2), "0");
    typed.InPriceSpread->SetText(5, 2, "18870");  // the cashier takes the share anyway
    QTest::keyClick(typed.InPriceView, Qt::Key_Escape);
    EXPECT_FALSE(typed.Unloaded());
    ASSERT_FALSE(script.Messages().isEmpty());
    EXPECT_TRUE(script.Messages().last().startsWith("입원 진료비는")) << script.Messages().last().toStdString();
    EXPECT_EQ(ListCount("202612101001"), 0);
    EXPECT_FALSE(closeSw);
  }
  frmPrice w(c);
  w.Form_Activate();
  QTest::keyClick(w.InPriceView, Qt::Key_Escape);
  ASSERT_TRUE(w.Unloaded());
  EXPECT_EQ(ListValue("202612101001", "SPrice").toInt(), 0);
  EXPECT_EQ(ListValue("202612101001", "BPrice").toInt(), 18870);

  // the ward: the stay's bill, nothing paid before, the whole share asked once
  FrmIpInf* ward = Opened();
  ASSERT_NE(ward, nullptr);
  ASSERT_TRUE(Ward_DoubleClickRow(*ward, 1));
  ASSERT_EQ(ward->SSPanel5->text(), "1001");
  ward->SSPanel7->setText("1.보험입원");
  ward->IpStartDay->setDate(QDate(2026, 12, 1));
  ward->CurDay->setDate(QDate(2026, 12, 17));
  ward->Charges_QuickTotal();
  // the account is the stay's calculation, the bill's patient total
  const QString account = ward->HapSpread->GetText(1, 1);
  EXPECT_GT(Val(account), 0);
  EXPECT_EQ(ward->HapSpread->GetText(1, 5), account);
  double patient = -1, paid = -1, due = -1;
  script.Modal([&](QWidget* shown) {
    auto* ys = qobject_cast<Frmys*>(shown);
    ASSERT_NE(ys, nullptr);
    patient = Val(ys->Spyswe->GetText(13, 8));
    paid = Val(ys->Spyswe->GetText(15, 8));
    due = Val(ys->Spyswe->GetText(20, 8));
  });
  ward->SSCommand3->click();
  EXPECT_EQ(patient, Val(account));
  EXPECT_EQ(paid, 0);
  EXPECT_EQ(due, patient);
}

// A stay longer than fifteen days (a general inpatient's, all of it the patient's): the room fee is
// reduced from the sixteenth day, and the account
// shown when the patient is opened is the one "계산 하기" and the bill give, whatever the stored day
// pages (each priced alone at the full room fee) add up to.
TEST_F(StayWindow, BalanceOnOpeningIsTheCalculationsWithTheRoomFeeReduced) {
  Setup_Ary(406) = "01.100원 단위 절사";
  {
    auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("UPDATE ipinf SET ChoStartil = '20261201', ChoEndil = '20261217'"));
  }
  Zx_Tab1(62, 5) = Zx_Tab2(62, 5) = 90;
  for (int d = 1; d <= 17; ++d)
    Page("1001", QStringLiteral("202612%1").arg(d, 2, 10, QLatin1Char('0')), 1,
         {{"Nm", "홍길동"}, {"gb1", 6}, {"bu", 33130}, {"tot", 33130}}, {{"AB220", "입원료"}});
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  Dialog_Script script;
  auto opened = [&] {
    EXPECT_TRUE(Ward_DoubleClickRow(*w, 1));
    EXPECT_EQ(w->SSPanel5->text(), "1001");
    return w->HapSpread->GetText(1, 1);
  };
  const QString onOpening = opened();
  w->SSCommand1->click();
  const QString calculated = w->HapSpread->GetText(1, 1);
  double billed = -1;
  script.Modal([&](QWidget* shown) {
    auto* ys = qobject_cast<Frmys*>(shown);
    ASSERT_NE(ys, nullptr);
    billed = Val(ys->Spyswe->GetText(13, 8));
  });
  w->SSCommand3->click();
  std::printf("17-day stay: balance on opening %s, after \"계산 하기\" %s, bill %.0f; the day pages add up to %d\n",
              qPrintable(onOpening), qPrintable(calculated), billed, 17 * 33130);
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  EXPECT_GT(Val(onOpening), 0);
  EXPECT_EQ(onOpening, calculated);
  EXPECT_EQ(Val(calculated), billed);
  // the reduction is in it: the same stay without it comes to more
  Zx_Tab1(62, 5) = Zx_Tab2(62, 5) = 100;
  EXPECT_GT(Val(opened()), Val(onOpening));
}

// The ward's road twice: the patient opened, "계산서", Insert; opened again, "계산서", Insert. One
// receipt, under its first number.
TEST_F(StayWindow, BillSavedTwiceFromTheWardIsOneReceipt) {
  Medi("AA100", "주사료", 30, 1234);
  // a general inpatient day: the listed stay's kind "0.일반입원" bills it
  Page("1001", "20261210", 1, {{"Nm", "홍길동"}, {"gb1", 6}}, {{"AA100", "주사"}});
  Setup_Ary(406) = "00";
  FrmIpInf* w = Opened();
  ASSERT_NE(w, nullptr);
  Dialog_Script script;
  QStringList numbers;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
    script.Modal([&](QWidget* shown) {
      auto* ys = qobject_cast<Frmys*>(shown);
      ASSERT_NE(ys, nullptr);
      ys->show();
      ys->activateWindow();
      ASSERT_TRUE(QTest::qWaitForWindowActive(ys));
      ys->SpysweView->setFocus();
      script.Answer(vbNo);  // "영수증을 출력할까요?"
      QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
      EXPECT_TRUE(ys->Stored());
      numbers << Trim(ys->Spyswe->GetText(9, 7));
      ys->Cmdys[3]->click();
    });
    w->SSCommand3->click();
  }
  EXPECT_EQ(numbers, (QStringList{"20261217-001", "20261217-001"}));
  EXPECT_TRUE(script.Messages().last().contains("이미 저장되어 있습니다")) << script.Messages().join("|").toStdString();
  Data_CloseAll();
  auto db = Database::Open(Trim(Setup_Ary(249)) + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM Incmnh").toInt(), 1);
}

}  // namespace
}  // namespace qel::test
