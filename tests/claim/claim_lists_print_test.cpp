// The statement lists printed from a right click on a claim list's header row.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>
#include <memory>

#include "claim/frm_ask_inf.h"
#include "claim/print/cho_list_print.h"
#include "core/app_build.h"
#include "core/settings.h"
#include "fee/fee_grid.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/claim/stmt_window.h"
#include "tests/support/temp_root.h"

using namespace qel;
using qel::test::TempRoot;

namespace {

class ClaimListsPrintTest : public qel::test::StmtWindow {
 public:
  void SetUp() override {
    OpenWindow();
    PrintMonth();
    for (int i = 0; i <= 8; ++i) w_->ChoSpread(i)->SetMaxRows(0);
    AskIdx_Year = 6;
    AskIdx_Month = 7;
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(10) = "02-123-4567";
  }
  void TearDown() override { CloseWindow(); }
  // A list row: serial (row header), category text, chart number, name, column 10, claimed amount.
  void Row(int list, const QString& serial, const QString& cat, const QString& chart, const QString& name,
           const QString& c10 = "0", const QString& claimed = "1000") {
    Spread& g = *w_->ChoSpread(list);
    if (g.MaxCols() < 51) g.SetMaxCols(51);
    const int r = g.MaxRows() + 1;
    g.SetMaxRows(r);
    g.SetText(r, 0, serial);
    g.SetText(r, 3, cat);
    g.SetText(r, 4, chart);
    g.SetText(r, 5, name);
    g.SetText(r, 6, "1");
    g.SetText(r, 7, "5000");
    g.SetText(r, 8, "12345");
    g.SetText(r, 9, "1500");
    g.SetText(r, 10, c10);
    g.SetText(r, 16, claimed);
  }
  static QStringList Texts(const PrintJob& job) {
    QStringList t;
    for (const PrintStep& s : job.doc.Texts()) t << s.text;
    return t;
  }
};

TEST_F(ClaimListsPrintTest, CategoryListsOfTheWrittenStatements) {
  Row(4, "1", "11연합", "000001", "김하나");
  Row(4, "2", "11연합", "000002", "이둘");
  Row(4, "1", "21공단", "000003", "박셋");
  script_->Input("1");
  Print_Recorder rec;
  w_->ChoSpread_RightClick(4, 0);
  ASSERT_EQ(script_->Shown().size(), 2u);
  EXPECT_EQ(script_->Shown()[0].title, "리스트출력");
  EXPECT_EQ(script_->Shown()[0].text,
            "명세서 List를 출력합니다\r\n\r\n\r\n\r\n1 : 전체 출력\r\n\r\n2 : 소명자료 List만 \r\n\r\n3 : 심사참고자료 일람표\r\n\r\n");
  EXPECT_EQ(script_->Messages(), QStringList{"완료"});
  ASSERT_EQ(rec.Jobs().size(), 2u);
  const QStringList first = Texts(rec.Jobs()[0]), second = Texts(rec.Jobs()[1]);
  EXPECT_EQ(first.first(), "11연합 ");  // page header
  EXPECT_EQ(first.last(), "11연합 ");   // page footer
  EXPECT_TRUE(first.contains("조합구분") && first.contains("청구액"));
  EXPECT_TRUE(first.contains("000001") && first.contains("000002") && !first.contains("000003"));
  EXPECT_EQ(second.first(), "21공단 ");
  EXPECT_TRUE(second.contains("박셋"));
  // no grid lines and no border
  for (const PrintJob& j : rec.Jobs())
    for (const PrintStep& s : j.doc.Steps()) EXPECT_NE(s.kind, PrintStep::Box);
  // the sheet holds the last group: list columns 3 to 10 and 16, the serial as row header
  Spread& sheet = *w_->vaSpread1;
  ASSERT_EQ(sheet.MaxRows(), 1);
  EXPECT_EQ(sheet.GetText(0, 1), "조합구분");
  EXPECT_EQ(sheet.GetText(1, 0), "1");
  EXPECT_EQ(sheet.GetText(1, 2), "000003");
  EXPECT_EQ(sheet.GetText(1, 9), "1000");
}

TEST_F(ClaimListsPrintTest, ClaimListsAskYesWithTheMonthHeading) {
  Row(3, "1", "11연합", "000001", "김하나");
  Row(3, "2", "11연합", "000002", "이둘");
  Row(3, "1", "21공단", "000003", "박셋");
  script_->Answer(vbYes);
  Print_Recorder rec;
  w_->ChoSpread_RightClick(3, 0);
  ASSERT_FALSE(script_->Shown().empty());
  EXPECT_EQ(script_->Shown()[0].title, "명세서 List 출력");
  EXPECT_EQ(script_->Shown()[0].buttons, vbYesNo + vbQuestion);
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_EQ(Texts(rec.Jobs()[0]).first(), "11연합(2008년05월분   청구 List");
  EXPECT_EQ(Texts(rec.Jobs()[1]).first(), "21공단(2008년05월분   청구 List");
  EXPECT_EQ(script_->Messages().last(), "완료");
  // No prints nothing and says 완료; Yes on an empty list does nothing at all.
  rec.Clear();
  script_->Answer(vbNo);
  w_->ChoSpread_RightClick(3, 0);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Messages().last(), "완료");
  const size_t shown = script_->Shown().size();
  script_->Answer(vbYes);
  w_->ChoSpread_RightClick(0, 0);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Shown().size(), shown + 1);  // the question only
}

TEST_F(ClaimListsPrintTest, MarkedStatementsAndTheReferenceList) {
  Row(6, "3", "11연합", "000001", "김하나", "1");
  Row(6, "5", "21공단", "000002", "이둘", "1^9");
  Row(6, "8", "21공단", "000003", "박셋", "0^9");
  Row(6, "9", "71자보", "000004", "최넷", "1^9");

  // Answer 2: the marked statements on one sheet, without header or footer.
  Print_Recorder rec;
  script_->Input("2");
  w_->ChoSpread_RightClick(6, 0);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QStringList t = Texts(rec.Jobs()[0]);
  EXPECT_TRUE(t.contains("000002") && t.contains("000003") && t.contains("000004") && !t.contains("000001"));
  EXPECT_EQ(t.first(), "조합구분");

  // Answer 3: one page per insurer kind with marked statements (here 공단 only; 자보 is not counted).
  rec.Clear();
  script_->Input("3");
  w_->ChoSpread_RightClick(6, 0);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  t = Texts(rec.Jobs()[0]);
  EXPECT_TRUE(t.contains("보험자종별구분: 공단"));
  EXPECT_TRUE(t.contains("2"));
  EXPECT_TRUE(t.contains("5, 8"));
  EXPECT_TRUE(t.contains(" 첨부: 심사참고자료(사본)    2   매"));
  EXPECT_TRUE(t.contains("큐엘내과의원") && t.contains("12345678") && t.contains(" 전화번호: 02-123-4567"));
  EXPECT_TRUE(t.contains("    심사참고자료 일람표"));
  EXPECT_FALSE(t.contains("조합구분"));  // no headers
  EXPECT_EQ(script_->Messages().last(), "완료");

  // Answer 2 without marked statements prints nothing and says 완료.
  for (int r = 1; r <= 4; ++r) w_->ChoSpread(6)->SetText(r, 10, "0");
  rec.Clear();
  script_->Input("2.4");  // rounded to 2
  w_->ChoSpread_RightClick(6, 0);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Messages().last(), "완료");
}

TEST_F(ClaimListsPrintTest, CancelEmptyListsAndDataRows) {
  Row(8, "1", "11연합", "000001", "김하나");
  Print_Recorder rec;
  script_->Cancel();
  w_->ChoSpread_RightClick(8, 0);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Messages(), QStringList{"완료"});
  // An empty written list: answers 1 to 3 end without a word; another answer says 완료.
  script_->Input("1");
  w_->ChoSpread_RightClick(4, 0);
  EXPECT_EQ(script_->Messages().size(), 1);
  script_->Input("7");
  w_->ChoSpread_RightClick(4, 0);
  EXPECT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(rec.Jobs().empty());
  // A data row opens the search box for that list; another click type does nothing.
  w_->show();
  w_->ChoSpread_RightClick(8, 1, 1);
  EXPECT_TRUE(w_->PerSer_Panel->isHidden());
  w_->ChoSpread_RightClick(8, 1);
  EXPECT_FALSE(w_->PerSer_Panel->isHidden());
  EXPECT_EQ(w_->Search_Grid, 8);
  const size_t shown = script_->Shown().size();
  w_->ChoSpread_RightClick(8, 0, 1);
  EXPECT_EQ(script_->Shown().size(), shown);
  // A printer that refuses the job is told, and nothing is said done.
  rec.FailWith("용지 없음");
  script_->Input("1");
  w_->ChoSpread_RightClick(8, 0);
  EXPECT_EQ(script_->Messages().last(), "용지 없음");
}

TEST(ClaimListsSheet, LongSheetsRunOnWithHeaderAndFooterOnEveryPage) {
  Spread sheet;
  ChoList_SheetReset(sheet);
  Spread list;
  list.SetMaxCols(20);
  list.SetMaxRows(150);
  for (int r = 1; r <= 150; ++r) {
    list.SetText(r, 0, QString::number(r));
    list.SetText(r, 4, QString("C%1").arg(r));
  }
  for (int r = 1; r <= 150; ++r) ChoList_SheetAdd(sheet, list, r);
  const PageDocument doc = ChoList_SheetDocument(sheet, "머리", "꼬리", true);
  ASSERT_GT(doc.PageCount(), 2);
  int heads = 0, tails = 0;
  QStringList charts;
  for (const PrintStep& s : doc.Texts()) {
    heads += s.text == "머리";
    tails += s.text == "꼬리";
    if (s.text.startsWith("C")) charts << s.text;
    EXPECT_LE(s.y, doc.PrintableHeight());
  }
  EXPECT_EQ(heads, doc.PageCount());
  EXPECT_EQ(tails, doc.PageCount());
  EXPECT_EQ(charts.size(), 150);  // every row once
}

}  // namespace
