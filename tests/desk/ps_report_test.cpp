// The outside prescription through the report file chb.rpt: the formula maps of each page.
#include <gtest/gtest.h>

#include <QFile>

#include "core/settings.h"
#include "desk/prescription/ps_print.h"
#include "platform/print/page_printer.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/desk/ps_fixture.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class PsReportTest : public PsPanelTest {
 public:
  void SetUp() override {
    PrintClinic::SetUp();
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "행복의원";
    Setup_Ary(357) = "0";
    Install_Demo("rpt", "chb.rpt");
    if (HasFatalFailure()) return;
    OpenPanel("O'Neil");
  }
  void Add(const QString& name, int br1, int br2 = 0, int br3 = 0, const QString& usage = {}) {
    const int r = ++rows_;
    list_.SetText(r, 1, name);
    list_.SetText(r, 2, "1");
    list_.SetText(r, 3, "3");
    list_.SetText(r, 4, "7");
    list_.SetText(r, 6, usage);
    list_.SetText(r, 7, QString::number(br1));
    list_.SetText(r, 8, QString::number(br2));
    list_.SetText(r, 11, QString::number(br3));
    list_.SetText(r, 17, "7");
  }
  bool Print(int copy = 1) {
    engine_ = ReportEngine();
    QString err;
    const bool ok = Ps_PrintReport(p_, Ps_Count(list_), copy, &err, &engine_);
    EXPECT_TRUE(ok) << err.toStdString();
    return ok;
  }
  QString P(size_t page, const QString& name) { return engine_.Printed().at(page).value(name); }
  size_t Pages() { return engine_.Printed().size(); }

  ReportEngine engine_;
};

TEST_F(PsReportTest, DrugLinesRunOnAndThePageCount) {
  for (int i = 1; i <= 16; ++i) Add("약" + QString::number(i), 12, 0, 0, i == 2 ? "식후 30분" : QString());
  list_.SetText(3, 5, "1");
  ASSERT_TRUE(Print());
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(P(0, "25MNAME1"), "약1");
  EXPECT_EQ(P(0, "39MNAME15"), "약15");
  EXPECT_EQ(P(0, "87MDAE3"), "불 가");
  EXPECT_EQ(P(0, "86MDAE2"), "");
  EXPECT_EQ(P(0, "100YOUNG1"), "");
  EXPECT_EQ(P(0, "101YOUNG2"), "->식후 30분");
  EXPECT_EQ(P(0, "102YOUNG3"), "");
  EXPECT_EQ(P(0, "1PGNM"), "1 OF 2");
  EXPECT_EQ(P(1, "25MNAME1"), "약16");
  EXPECT_EQ(P(1, "26MNAME2"), "");
  EXPECT_EQ(P(1, "1PGNM"), "2 OF 2");
  EXPECT_EQ(P(0, "6NAME"), "O''Neil");  // the report's quoting doubles a single quote
  EXPECT_EQ(P(0, "3GUBUN"), "(1)의료보험");
  EXPECT_EQ(P(0, "4DATE"), "2026-12-17");
  EXPECT_EQ(P(0, "5NUMBER"), "제 00001호");
  EXPECT_EQ(P(0, "7JUNM"), "800101-1234567");
  EXPECT_EQ(P(0, "24MNM"), "제12345호");
  EXPECT_EQ(P(0, "23MJONG"), "의    사");
  EXPECT_EQ(P(0, "153GUBUN"), "(약국보관용)");
  EXPECT_EQ(recorder_->Jobs().size(), 2u);

  // 3 drugs and 7 injections: two pages, the second without drug lines
  list_.SetMaxRows(0);
  list_.SetMaxRows(40);
  rows_ = 0;
  for (int i = 1; i <= 3; ++i) Add("약" + QString::number(i), 12);
  for (int i = 1; i <= 4; ++i) Add("원외주" + QString::number(i), 16, 0);
  for (int i = 1; i <= 3; ++i) Add("원내주" + QString::number(i), 16, 20);
  ASSERT_TRUE(Print(2));
  ASSERT_EQ(Pages(), 2u);
  EXPECT_EQ(P(0, "115JNAME1"), "원외주1");
  EXPECT_EQ(P(0, "138JDAE4"), "원 외");
  EXPECT_EQ(P(0, "119JNAME5"), "원내주1");
  EXPECT_EQ(P(0, "139JDAE5"), "원 내");
  EXPECT_EQ(P(1, "25MNAME1"), "");
  EXPECT_EQ(P(1, "115JNAME1"), "원내주2");
  EXPECT_EQ(P(1, "117JNAME3"), "");
  EXPECT_EQ(P(1, "153GUBUN"), "(환자보관용)");
}

// The report's dose fields take the dose as the forms print it: two decimals at most.
TEST_F(PsReportTest, DoseFieldsWithTwoDecimalsAtMost) {
  Add("약1", 12);
  Add("주1", 16);
  list_.SetText(1, 2, "0.3333333");
  list_.SetText(2, 2, "0.6666667");
  ASSERT_TRUE(Print());
  EXPECT_EQ(P(0, "40MYANG1"), "0.33");
  EXPECT_EQ(P(0, "120JYANG1"), "0.67");
}

TEST_F(PsReportTest, DiseaseCodesRemarksAndInsuranceKind) {
  Add("약1", 12);
  p_.CheckCb = false;
  p_.specialCase = 3;
  ASSERT_TRUE(Print());
  for (int k = 1; k <= 5; ++k) {
    EXPECT_EQ(P(0, QString("%1JIL1%2").arg(11 + k).arg(k)), "");
    EXPECT_EQ(P(0, QString("%1JIL2%2").arg(16 + k).arg(k)), "");
  }
  p_.specialCase = 20;
  ASSERT_TRUE(Print());
  EXPECT_EQ(P(0, "12JIL11"), "J");
  EXPECT_EQ(P(0, "16JIL15"), "0");
  EXPECT_EQ(P(0, "20JIL24"), "7");

  // a special code, a co-payment code and four notes: two codes and three notes on the page; the
  // fourth stays for the next page or copy
  dis_.SetText(2, 8, " V193 ");
  p_.boninFlag = true;
  p_.referralCode = "B005";
  notes_ = {"메모1", "", "메모2", "메모3", "메모4"};
  ASSERT_TRUE(Print());
  EXPECT_EQ(P(0, "140CHAM1"), "특정기호 : V193");
  EXPECT_EQ(P(0, "141CHAM2"), "본인부담구분코드 : B005");
  EXPECT_EQ(P(0, "142CHAM3"), "메모1");
  EXPECT_EQ(P(0, "144CHAM5"), "메모3");
  EXPECT_EQ(notes_, QStringList({"", "메모4"}));
  ASSERT_TRUE(Print(2));
  EXPECT_EQ(P(0, "142CHAM3"), "메모4");
  EXPECT_EQ(P(0, "143CHAM4"), "");

  // ticked remarks of list 1 after the usage lines; insurance kind 0 sets no 3GUBUN
  rem1_.SetText(1, 1, "가루약");
  rem1_.SetText(1, 2, "1");
  rem1_.SetText(2, 1, "안 보임");
  rem1_.SetText(3, 1, "식전");
  rem1_.SetText(3, 2, "1");
  p_.ins = 0;
  ASSERT_TRUE(Print());
  EXPECT_EQ(P(0, "100YOUNG1"), "가루약");
  EXPECT_EQ(P(0, "101YOUNG2"), "식전");
  EXPECT_FALSE(engine_.Printed().at(0).contains("3GUBUN"));
  EXPECT_EQ(P(0, "1PGNM"), "");
}

TEST_F(PsReportTest, TheDispatcherUsesTheReportAndTellsItsFailure) {
  Add("약1", 12);
  Setup_Ary(489) = "3";  // no barcode picture
  ASSERT_TRUE(Ps_Print(p_));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  bool name = false;
  for (const PrintStep& s : recorder_->Jobs()[0].doc.Texts()) name = name || s.text == "약1";
  EXPECT_TRUE(name);
  // a report file that is no layout: the print stops with a Korean message naming it
  root_->WriteFile("c:\\qel\\rpt\\chb.rpt", "binary report");
  EXPECT_FALSE(Ps_Print(p_));
  EXPECT_TRUE(script_->Messages().last().contains("chb.rpt")) << script_->Messages().last().toStdString();
}

}  // namespace qel::test
