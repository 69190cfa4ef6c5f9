// The ingredient lists of the drug review (FrmDataInfo) from fixture databases: the fee master, the
// contraindicated pairs "dur.mdb" and the ingredient names "sungbun.mdb".
#include <gtest/gtest.h>

#include <QScreen>
#include <algorithm>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "chart/frm_data_info.h"
#include "chart/ingredient_lists.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// The path has no extension: Db_Medi takes it bare, and the fixture adds ".mdb" wherever it opens
// the file or inserts into it.
const QString kMediPath = QStringLiteral("c:\\qel\\db\\medi");

// SetUp builds the three databases anew for each test; a test then calls Ingredient_ListBuild on
// sp_ and tmp_ and compares the grid through Rows. The drugs are chosen so that each list has at
// least one drug to take in and one to leave out.
class IngredientLists : public ::testing::Test {
 protected:
  void SetUp() override {
    Db_Medi = kMediPath;
    {
      auto db = Database::Open(kMediPath + ".mdb", Database::Create);
      // COLLATE RTRIM makes comparisons ignore trailing spaces. D3 is stored with "A00101 " and
      // still has to fall under the header A00101.
      ASSERT_TRUE(db->Exec("CREATE TABLE medi (code TEXT COLLATE RTRIM, ycode5 TEXT, sungbun5 TEXT COLLATE RTRIM, "
                           "br1 INTEGER, nmk5 TEXT, dursw5 TEXT, durage5 INTEGER, duragesw5 INTEGER)"));
    }
    {
      auto db = Database::Open(Dur_RefDb, Database::Create);
      ASSERT_TRUE(db->Exec("CREATE TABLE dur (\"금기주성분_1\" TEXT, \"금기주성분명_1\" TEXT, "
                           "\"금기주성분_2\" TEXT, \"금기주성분명_2\" TEXT)"));
    }
    {
      auto db = Database::Open(Sungbun_Db, Database::Create);
      ASSERT_TRUE(db->Exec("CREATE TABLE sungbun (code TEXT COLLATE RTRIM, nm TEXT)"));
      ASSERT_TRUE(db->Exec("CREATE INDEX sungbun_code ON sungbun (code)"));
    }
    // main ingredient A001 in two strengths, its partner B002, an unrelated C003
    Drug("D1", "A00101", 12, "Y", "아목시 250");
    Drug("D2", "A00102", 12, "N", "아목시 500");
    // The trailing space in the ingredient code is deliberate; trimming it here would take that
    // case out of the first test.
    Drug("D3", "A00101 ", 16, "Y", "아목시 주");
    // Number 15 with unit 2 is what the age test asks for as 215.
    Drug("D4", "B00201", 14, "Y", "비약 정", 15, 2);
    Drug("D5", "B00201", 13, "N", "비약 연고", 15, 2);
    // C003 has neither a name row nor a pair, so it serves for the titles without a name and for
    // the empty partner list.
    Drug("D6", "C00301", 20, "Y", "씨약 수액", 12, 3);
    Name("A00101", "아목시실린 250");
    Name("A00102", "아목시실린 500");
    Name("B00201", "비성분");
    test::Insert_Row(Dur_RefDb, "dur",
               {{"금기주성분_1", "A001"}, {"금기주성분명_1", "아목시실린"}, {"금기주성분_2", "B002"}, {"금기주성분명_2", "비성분"}});
  }
  // Runs before root_ is destroyed, so the data files are closed while their folder still exists.
  // Db_Medi is global and would otherwise carry over into the next test.
  void TearDown() override {
    Data_CloseAll();
    Db_Medi.clear();
  }
  // The "Y" put before the code gives ycode5 a value of its own, so a test can tell column 3
  // ("YD1") from column 2 ("D1").
  void Drug(const QString& code, const QString& sungbun, int br1, const QString& dur, const QString& name, int age = 0,
            int unit = 0) {
    test::Insert_Row(kMediPath + ".mdb", "medi",
               {{"code", code}, {"ycode5", "Y" + code}, {"sungbun5", sungbun}, {"br1", br1}, {"nmk5", name},
                {"dursw5", dur}, {"durage5", age}, {"duragesw5", unit}});
  }
  void Name(const QString& code, const QString& nm) { test::Insert_Row(Sungbun_Db, "sungbun", {{"code", code}, {"nm", nm}}); }
  // The list rows as "col1|col2|col4|col5" (header rows start with their ingredient code).
  QStringList Rows(const Spread& sp) {
    QStringList out;
    // Row 1 is the one the grid is created with and never holds list data. An empty list leaves
    // MaxRows at 1, and the result is then empty.
    for (int r = 2; r <= sp.MaxRows(); ++r)
      out << sp.GetText(r, 1) + "|" + sp.GetText(r, 2) + "|" + sp.GetText(r, 4) + "|" + sp.GetText(r, 5);
    return out;
  }

  // Declared first, so it is destroyed last, after the grids and the dialog script.
  test::TempRoot root_;
  Dialog_Script script_;
  Spread sp_{1, 6};
  Spread tmp_{0, 2};
};

TEST_F(IngredientLists, SameMainIngredientInTwoStrengthsShowsTheExactHeaderOnTop) {
  // The first four characters, A001, choose the drugs, while the full code A00102 chooses the
  // returned row. Header A00101 stands in row 2, D1 and D3 in rows 3 and 4, so the exact header is
  // row 5. D2 is listed although its dursw5 is "N": this list does not look at that flag.
  const int top = Ingredient_ListBuild(sp_, tmp_, 1, "A00102", 0);
  EXPECT_EQ(Rows(sp_), (QStringList{"A00101|아목시실린 250||", "|D1|내복약|아목시 250", "|D3|피하근육내 주사|아목시 주",
                                    "A00102|아목시실린 500||", "|D2|내복약|아목시 500"}));
  EXPECT_EQ(top, 5);
  EXPECT_EQ(sp_.GetText(top, 6), "A00102^2");
  EXPECT_EQ(sp_.Format(top, 3).backColor, Rgb(240, 240, 240));
  EXPECT_NE(sp_.Format(top + 1, 3).backColor, Rgb(240, 240, 240));
  EXPECT_EQ(sp_.GetText(3, 3), "YD1");
  // The name in brackets is the one the pair table gives for A001; the sungbun table would have
  // given "아목시실린 250". C003 is in no pair, so its brackets are left out.
  EXPECT_EQ(Ingredient_Title(1, "A00102", 0), "A001(아목시실린) 성분을 포함하는 약품목록");
  EXPECT_EQ(Ingredient_Title(1, "C00301", 0), "C003 성분을 포함하는 약품목록");
}

TEST_F(IngredientLists, ContraindicatedPartnersListOnlyReviewedDrugs) {
  // A00101 is cut to A001, whose pair gives B002; that code is left in tmp_, and the drugs under
  // it are then listed.
  const int top = Ingredient_ListBuild(sp_, tmp_, 2, "A00101", 0);
  // the partner's name from the pair table; D5 is not under drug review
  EXPECT_EQ(Rows(sp_), (QStringList{"B00201|비성분||", "|D4|일반|비약 정"}));
  EXPECT_EQ(top, 1);
  EXPECT_EQ(tmp_.GetText(1, 1), "B002");
  EXPECT_EQ(Ingredient_Title(2, "A00101", 0), "A001(아목시실린) 성분과 병용금기 성분의 약품목록");
  // no pair: the title alone and an empty list
  Spread sp(1, 6), tmp(0, 2);
  Ingredient_ListBuild(sp, tmp, 2, "C00301", 0);
  EXPECT_EQ(sp.MaxRows(), 1);
  EXPECT_EQ(Ingredient_Title(2, "C00301", 0), "C003 성분과 병용금기 성분의 약품목록");
}

TEST_F(IngredientLists, AgeLimitListsAllDrugsOfThatLimit) {
  // The ingredient is not used here. D5 appears despite its "N", unlike in the partner list, and
  // D6 stays out because its limit is 12 with unit 3.
  Ingredient_ListBuild(sp_, tmp_, 3, QString(), 215);
  EXPECT_EQ(Rows(sp_), (QStringList{"B00201|비성분||", "|D4|일반|비약 정", "|D5|외용약|비약 연고"}));
  EXPECT_EQ(Ingredient_Title(3, QString(), 215), "연령 [15개월미만] 금기성분 약품목록");
  EXPECT_EQ(Ingredient_Title(3, QString(), 312), "연령 [12세미만] 금기성분 약품목록");
  // The first digit is the unit and the rest the number: 14 is unit 1 with 4, just as 215 is unit
  // 2 with 15. Reading it as hundreds would go wrong here.
  EXPECT_EQ(Ingredient_Title(3, QString(), 14), "연령 [4주미만] 금기성분 약품목록");
  // Unit 5 has no wording, so the number stands alone.
  EXPECT_EQ(Ingredient_Title(3, QString(), 512), "연령 [12] 금기성분 약품목록");
  EXPECT_EQ(Ingredient_Title(4, "A001", 0), "");
}

TEST_F(IngredientLists, DosageFormsAndBoundCodes) {
  // Codes 14 and 0 have no form of their own and fall back to the general name.
  const std::pair<int, const char*> forms[] = {{12, "내복약"},           {13, "외용약"},
                                               {16, "피하근육내 주사"}, {17, "정맥내 주사"},
                                               {18, "수액제 100ml 미만"}, {19, "수액제 101~500ml 미만"},
                                               {20, "수액제 500ml 이상"}, {14, "일반"}, {0, "일반"}};
  for (const auto& [br1, text] : forms) EXPECT_EQ(DosageForm_Name(br1), QString::fromUtf8(text)) << br1;
  // an ingredient code from the drug review reaches SQL bound
  Ingredient_ListBuild(sp_, tmp_, 1, "x' OR '1'='1", 0);
  EXPECT_EQ(sp_.MaxRows(), 1);
  // The title shows the cut to four characters: only "A00'" is left of the text, quote included.
  EXPECT_EQ(Ingredient_Title(2, "A00' OR 1=1 --", 0), "A00' 성분과 병용금기 성분의 약품목록");
  Ingredient_ListBuild(sp_, tmp_, 2, "A00' OR 1=1 --", 0);
  EXPECT_EQ(sp_.MaxRows(), 1);
  // A statement broken by the quote could also end in an empty list, so the test checks too that
  // no message was shown.
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(IngredientLists, TheFormBuildsOnceAndCentresOverItsCaller) {
  QWidget chart;
  chart.setGeometry(100, 80, 1000, 800);
  FrmDataInfo f;
  f.frm = &chart;
  f.g_Gb = 1;
  f.g_SungbunCd = "A00101";
  int shown = 0;
  // The callback stands in for the user while Show_Modal runs. ASSERT_TRUE and QTRY_VERIFY return
  // from it on failure, so it must return void.
  script_.Modal([&](QWidget* w) {
    ++shown;
    auto* form = qobject_cast<FrmDataInfo*>(w);
    ASSERT_TRUE(form);
    // The list is built after the form opens; this keeps events running until it is there.
    QTRY_VERIFY(form->Built());
    EXPECT_EQ(form->windowTitle(), "성분 정보");
    EXPECT_EQ(form->pnlTitle->text(), "A001(아목시실린) 성분을 포함하는 약품목록");
    // Row 1 plus five list rows: two headers and three drugs. The active row is 2, the header of
    // the exact code A00101.
    EXPECT_EQ(form->Sp->MaxRows(), 6);
    EXPECT_EQ(form->Sp->ActiveRow(), 2);
    // centred over its caller, kept whole on the screen
    const QRect area = form->screen()->availableGeometry();
    // With a form 600 wide over a frame 1000 wide at 100, this gives (1000 - 600) / 2 + 100 = 300.
    const int centred = (chart.frameGeometry().width() - form->width()) / 2 + chart.frameGeometry().left();
    EXPECT_EQ(form->x(), std::clamp(centred, area.left(), area.left() + area.width() - form->frameGeometry().width()));
    // a later activation leaves the list as it is
    form->Sp->SetText(2, 5, "손대지 않음");
    // The marker text would be overwritten if a second activation filled the grid again.
    form->Form_Activate();
    EXPECT_EQ(form->Sp->GetText(2, 5), "손대지 않음");
  });
  Show_Modal(&f);
  // Without this count the test would pass even if the form never opened and none of the checks
  // ran.
  EXPECT_EQ(shown, 1);
}

}  // namespace
}  // namespace qel
