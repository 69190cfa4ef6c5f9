// The specific details of a visit: the code table and document list, the rows of ask_memo written
// and read back with bound values, and the tab's numbering, listing, loading, prefilling, saving
// and deleting as the user works it on the form and list grids.
#include <gtest/gtest.h>

#include <QDir>
#include <memory>

#include "chart/visit_details.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const QString kMemo = QStringLiteral("C:\\QEL\\DB\\ASK_memo.mdb");

TEST(AskMemoCodes, TableAndDocumentList) {
  const auto& t = AskMemo_CodeTable();
  EXPECT_EQ(QString::fromUtf8(t[0].code), "MS004");
  EXPECT_EQ(QString::fromUtf8(t[4].items[0]), QStringLiteral("주민번호('-'생략)"));
  EXPECT_EQ(AskMemo_CodeIndex("MT016"), 18);
  EXPECT_EQ(AskMemo_CodeIndex("MT017"), -1);
  const QStringList docs = AskMemo_DocumentList();
  ASSERT_EQ(docs.size(), 32);
  EXPECT_EQ(docs[0], QString());
  EXPECT_EQ(docs[1], QStringLiteral("01.입퇴원기록지"));
  EXPECT_EQ(docs[20], QStringLiteral("41.X-RAY필름"));
  EXPECT_EQ(docs[21], QStringLiteral("42.CD"));
  EXPECT_EQ(docs[27], QStringLiteral("48.file(mail)"));
  EXPECT_EQ(docs[31], QStringLiteral("64.교과서적자료등근거자료"));
}

class VisitDetails : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Setup_Ary(33) = QStringLiteral("C:\\QEL\\DB\\ASK");
    root_ = std::make_unique<test::TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    DbError e;
    ASSERT_TRUE(AskMemo_CreateDb(kMemo, &e)) << e.text.toStdString();
    tab_ = std::make_unique<AskMemoTab>(form_, list_);
    tab_->Shape();
    tab_->ChartNo = QStringLiteral("1234");
    tab_->PatientName = QStringLiteral("홍길동");
    tab_->MemoDate = tab_->VisitDate = QStringLiteral("20261216");
    tab_->InpatientFlag = 2;
  }
  void TearDown() override {
    tab_.reset();
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }
  void Row(const QString& chart, const QString& ymd, int no, const QString& code, const QString& m1 = QString()) {
    test::Insert_Row(kMemo, "ask_memo",
                     {{"chartno_t", chart}, {"ymd_t", ymd}, {"ipwe_i", 1}, {"row_i", no}, {"memorow_i", 0},
                      {"memocode_t", code}, {"memoname_t", QStringLiteral("이름 ") + code}, {"memo1_t", m1},
                      {"memo2_t", ""}, {"memo3_t", ""}});
  }
  void Choose(const QString& code) {
    form_.SetRow(AskForm::Code);
    form_.SetCol(AskForm::Value);
    form_.SetTypeComboBoxCurSel(AskMemo_CodeIndex(code));
    tab_->Code_Chosen();
  }
  QString V(int row) const { return form_.GetText(row, AskForm::Value); }
  QStringList ListNames() const {
    QStringList n;
    for (int r = AskList::First; !list_.GetText(r, AskList::Code).isEmpty(); ++r)
      n << list_.GetText(r, AskList::Date) + " " + list_.GetText(r, AskList::Number) + " " + list_.GetText(r, AskList::Code);
    return n;
  }
  bool Activate(const QString& code = QString(), const QString& date = QString()) {
    QString c = code;
    const bool ok = tab_->Activate(c, date);
    EXPECT_TRUE(c.isEmpty());
    return ok;
  }

  std::unique_ptr<test::TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  Spread form_{AskForm::Rows, AskForm::Value};
  Spread list_{AskList::BaseRows, AskList::Cols};
  std::unique_ptr<AskMemoTab> tab_;
};

// The installed memo database is at the upgrade's schema already: nothing to add, no backup copy.
TEST_F(VisitDetails, InstalledDatabaseIsCurrent) {
  EXPECT_FALSE(Schema_Pending(SchemaFamily::AskMemo, QStringLiteral("C:\\QEL\\DB\\ASK_memo")));
  EXPECT_EQ(QDir(root_->Local("C:\\QEL\\DB")).entryList({"ASK_memo*"}), QStringList({"ASK_memo.mdb"}));
  EXPECT_FALSE(AskMemo_CreateDb(kMemo));  // an installed file is never replaced
}

TEST_F(VisitDetails, MissingDatabaseIsReportedAndNothingLoads) {
  tab_->Path = QStringLiteral("C:\\QEL\\DB\\NONE_memo.mdb");
  QString code = QStringLiteral("MT014");
  EXPECT_FALSE(tab_->Activate(code, QString()));
  EXPECT_EQ(script_->Messages(), QStringList({"특정내역 데이터베이스가 존재하지 않습니다"}));
  EXPECT_EQ(V(AskForm::Chart), QString());
}

// Numbers count every row of the chart number and date, also other windows' codes; a save inserts
// a new entry and updates a loaded one, and the form then offers the next number.
TEST_F(VisitDetails, NumberingSaveAndUpdate) {
  Row("1234", "20261216", 1, "MT017");
  ASSERT_TRUE(Activate());
  EXPECT_EQ(V(AskForm::Chart), QStringLiteral("1234 / 홍길동"));
  EXPECT_EQ(V(AskForm::Date), "2026-12-16");
  EXPECT_EQ(V(AskForm::Number), "2");
  EXPECT_TRUE(ListNames().isEmpty());  // MT017 is another window's

  Choose("MX999");
  EXPECT_EQ(form_.GetText(AskForm::Item1, AskForm::Label), QStringLiteral("기타내역"));
  EXPECT_EQ(V(AskForm::Description), QStringLiteral("기타내역 기재"));
  form_.SetText(AskForm::Item1, AskForm::Value, QStringLiteral("o'brien; DROP TABLE ask_memo; --"));
  form_.SetText(AskForm::Item2, AskForm::Value, QStringLiteral("둘째 \"줄\" %_"));
  tab_->AskMemo_Save();
  EXPECT_EQ(V(AskForm::Number), "3");
  EXPECT_EQ(ListNames(), QStringList({"2026-12-16 2 MX999"}));

  AskMemoRow row;
  ASSERT_TRUE(AskMemo_Read(kMemo, "1234", "20261216", 2, &row));
  EXPECT_EQ(row.memo[0], QStringLiteral("O'BRIEN; DROP TABLE ASK_MEMO; --"));  // item 1 in capitals
  EXPECT_EQ(row.memo[1], QStringLiteral("둘째 \"줄\" %_"));
  EXPECT_EQ(row.ipwe, 2);
  EXPECT_EQ(row.memoRow, 11);
  EXPECT_EQ(row.name, QStringLiteral("기타내역"));

  // the list row loads into the form; a save now updates it
  tab_->List_LeaveCell(AskList::First);
  EXPECT_EQ(V(AskForm::Number), "2");
  form_.SetText(AskForm::Item3, AskForm::Value, QStringLiteral("셋째"));
  tab_->AskMemo_Save();
  ASSERT_TRUE(AskMemo_Read(kMemo, "1234", "20261216", 2, &row));
  EXPECT_EQ(row.memo[2], QStringLiteral("셋째"));
  EXPECT_EQ(row.ipwe, 2);
  EXPECT_EQ(ListNames().size(), 1);
  EXPECT_EQ(V(AskForm::Number), "3");
  EXPECT_TRUE(script_->Shown().empty());
}

// A new entry whose number another workstation took meanwhile keeps both rows.
TEST_F(VisitDetails, NewEntryNeverOverwritesARowTakenMeanwhile) {
  ASSERT_TRUE(Activate());
  EXPECT_EQ(V(AskForm::Number), "1");
  Row("1234", "20261216", 1, "MS004", "3200");
  Choose("JS003");
  form_.SetText(AskForm::Item1, AskForm::Value, "0130");
  tab_->AskMemo_Save();
  AskMemoRow a, b;
  ASSERT_TRUE(AskMemo_Read(kMemo, "1234", "20261216", 1, &a));
  ASSERT_TRUE(AskMemo_Read(kMemo, "1234", "20261216", 2, &b));
  EXPECT_EQ(a.code, "MS004");
  EXPECT_EQ(a.memo[0], "3200");
  EXPECT_EQ(b.code, "JS003");
}

TEST_F(VisitDetails, ListFiltersAndOtherWindowsCodes) {
  Row("1234", "20261216", 1, "MS004");
  Row("1234", "20261216", 2, "JT0111");
  Row("1234", "20261203", 1, "JS003");
  Row("1234", "20261203", 2, "mt017");
  Row("1234", "20261105", 1, "MT004");
  Row("9999", "20261216", 1, "MT004");
  tab_->MemoDate = "20261216";
  for (const auto& [filter, expected] :
       {std::pair{0, QStringList({"2026-12-16 1 MS004"})},
        std::pair{2, QStringList({"2026-12-03 1 JS003", "2026-12-16 1 MS004"})},
        std::pair{1, QStringList({"2026-11-05 1 MT004", "2026-12-03 1 JS003", "2026-12-16 1 MS004"})}}) {
    tab_->Filter = filter;
    tab_->AskMemo_ListLoad();
    EXPECT_EQ(ListNames(), expected) << filter;
  }
  // "오늘 내역 보기" is the memo date's, not the calendar day's
  tab_->Filter = 0;
  QString none;
  ASSERT_TRUE(tab_->Activate(none, "20261203"));
  EXPECT_EQ(ListNames(), QStringList({"2026-12-03 1 JS003"}));
  EXPECT_EQ(V(AskForm::Number), "3");
}

// Choosing a code that the memo date already holds loads that row; MT014 starts from the latest earlier
// registration number; MS005 starts from the visit date.
TEST_F(VisitDetails, ChoosingACodeLoadsOrPrefills) {
  Row("1234", "20261216", 1, "JS004", "2130");
  Row("1234", "20260310", 1, "MT014", "OLD-1");
  Row("1234", "20261001", 3, "MT014", "REG-77");
  Row("1234", "20261220", 1, "MT014", "LATER");
  test::Insert_Row(kMemo, "ask_memo",
                   {{"chartno_t", "1234"}, {"ymd_t", "20261216"}, {"row_i", 2}, {"memorow_i", 6},
                    {"memocode_t", "JS004"}, {"memoname_t", QStringLiteral("퇴원시각")}, {"memo1_t", "2200"}});
  ASSERT_TRUE(Activate());
  Choose("JS004");
  EXPECT_EQ(V(AskForm::Number), "2");
  EXPECT_EQ(V(AskForm::Item1), "2200");

  tab_->AskMemo_NewEntry();
  Choose("MT014");
  EXPECT_EQ(V(AskForm::Item1), "REG-77");
  EXPECT_EQ(V(AskForm::Number), "3");

  tab_->AskMemo_NewEntry();
  Choose("MS005");
  EXPECT_EQ(V(AskForm::Item1), "20261216");

  tab_->AskMemo_NewEntry();
  Choose("MT015");
  EXPECT_EQ(form_.Format(AskForm::Item1, AskForm::Value).type, CellType::ComboBox);
  EXPECT_EQ(form_.Format(AskForm::Item1, AskForm::Value).comboList.size(), 32);
  Choose("MS004");
  EXPECT_EQ(form_.Format(AskForm::Item1, AskForm::Value).type, CellType::Edit);
}

TEST_F(VisitDetails, OpeningWithACode) {
  Row("1234", "20261001", 1, "MT014", "REG-77");
  int shown = 0;
  tab_->ShowTab = [&] { ++shown; };
  ASSERT_TRUE(Activate("MT014"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(V(AskForm::Code), QStringLiteral("등록암환자 등록번호"));
  EXPECT_EQ(V(AskForm::Item1), "REG-77");
  EXPECT_EQ(form_.ActiveRow(), AskForm::Item1);

  // a row of that code on the memo date is loaded as it stands
  Row("1234", "20261216", 4, "MS006", "20261215");
  tab_->Filter = 1;
  ASSERT_TRUE(Activate("MS006"));
  EXPECT_EQ(shown, 1);
  EXPECT_EQ(V(AskForm::Number), "4");
  EXPECT_EQ(V(AskForm::Item1), "20261215");
}

TEST_F(VisitDetails, DeleteNeedsACodeAndANumber) {
  Row("1234", "20261216", 1, "MS004");
  ASSERT_TRUE(Activate());
  tab_->AskMemo_Delete();  // no code chosen
  Choose("MS004");          // loads row 1
  form_.SetText(AskForm::Number, AskForm::Value, "0");
  tab_->AskMemo_Delete();
  EXPECT_TRUE(AskMemo_Read(kMemo, "1234", "20261216", 1, nullptr));
  tab_->List_LeaveCell(AskList::First);
  tab_->AskMemo_Delete();
  EXPECT_FALSE(AskMemo_Read(kMemo, "1234", "20261216", 1, nullptr));
  EXPECT_TRUE(ListNames().isEmpty());
  EXPECT_EQ(V(AskForm::Number), "1");
  EXPECT_TRUE(script_->Shown().empty());
}

// The anaesthetist's resident number is checked before the save; a wrong or empty one asks, No
// keeps it unsaved, and the number never appears in a message.
TEST_F(VisitDetails, AnaesthetistNumberIsChecked) {
  ASSERT_TRUE(Activate());
  const QString ask = QStringLiteral("마취과전문의 주민번호가 부정확합니다.\n\n저장 하시겠습니까 ?");
  struct Case {
    QString number;
    bool asks;
    int answer;
    size_t rows;  // stored rows afterwards
  } cases[] = {{"", true, vbNo, 0},
               {"8001011234567", true, vbNo, 0},
               {"8001011234568", true, vbYes, 1},  // a wrong check digit, saved on Yes
               {"9001011234568", false, 0, 1}};    // a right one: the row of the date is loaded and updated
  for (const Case& c : cases) {
    Dialog_Script s;
    if (c.asks) s.Answer(c.answer);
    tab_->AskMemo_NewEntry();
    Choose("JS001");
    form_.SetText(AskForm::Item1, AskForm::Value, c.number);
    form_.SetText(AskForm::Item3, AskForm::Value, QStringLiteral("김마취"));
    tab_->AskMemo_Save();
    if (c.asks) {
      ASSERT_EQ(s.Shown().size(), 1u) << c.number.toStdString();
      EXPECT_EQ(s.Shown()[0].text, ask);
      EXPECT_EQ(s.Shown()[0].buttons, vbYesNo + vbExclamation + vbDefaultButton2);
      EXPECT_EQ(s.Shown()[0].title, QStringLiteral("확인하세요"));
    } else {
      EXPECT_TRUE(s.Shown().empty()) << c.number.toStdString();
    }
    EXPECT_EQ(AskMemo_ListRows(kMemo, "1234", 1, "").size(), c.rows) << c.number.toStdString();
  }
  AskMemoRow row;
  ASSERT_TRUE(AskMemo_Read(kMemo, "1234", "20261216", 1, &row));
  EXPECT_EQ(row.memo[0], "9001011234568");
  EXPECT_EQ(row.memo[2], QStringLiteral("김마취"));
  for (const DialogRecord& r : Dialog_Log()) EXPECT_FALSE(r.text.contains("80010112345")) << r.text.toStdString();
}

TEST_F(VisitDetails, FailingWriteKeepsTheForm) {
  ASSERT_TRUE(Activate());
  Choose("MX999");
  form_.SetText(AskForm::Item1, AskForm::Value, "KEEP");
  {
    auto db = Database::Open(kMemo, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DROP TABLE ask_memo"));
  }
  Data_CloseAll();
  tab_->AskMemo_Save();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("[AskMemo_Save/1234]"));
  EXPECT_EQ(V(AskForm::Item1), "KEEP");
}

}  // namespace
}  // namespace qel
