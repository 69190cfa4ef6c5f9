// The drug and fee window's usage tab (code selection panel, search, summaries), its DUR lists and
// its prints.
#include <gtest/gtest.h>

#include <QTest>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTabWidget>
#include <QTreeWidget>
#include <memory>

#include "core/dur_refs.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/drugfee/dur_lists.h"
#include "statistics/drugfee/dur_prep.h"
#include "statistics/drugfee/frm_tbl2.h"
#include "statistics/drugfee/tbl2_print.h"
#include "statistics/drugfee/usage_panel.h"
#include "statistics/drugfee/usage_search.h"
#include "statistics/drugfee/usage_summary.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drugfee_usage_test {

class Usage : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Setup_Ary(409) = "";
    const QString medi = "c:\\qel\\db\\usemedi";
    {
      auto db = Database::Open(medi + ".mdb", Database::Create);
      ASSERT_TRUE(db->Exec("create table medi (code text collate rtrim, nme5 text, nmk5 text, ycode5 text, Unit text, "
                           "comp5 text, br1 integer, br2 integer, br4 integer, br5 integer, tn1 integer, jk5 text, "
                           "price15 real, price25 real, sungbun5 text, dursw5 text, durage5 integer, duragesw5 integer)"));
    }
    // ABC a drug of 100 won, NOP a drug without price, FEE a fee; narcotics N1 (own) and N2 (not own)
    const QVariantMap rows[] = {
        {{"code", "ABC"}, {"nme5", "Abc tab"}, {"comp5", "가제약"}, {"br1", 12}, {"br2", 0}, {"br4", 3}, {"tn1", 1}, {"jk5", "20200101"}, {"price15", 100.0}},
        {{"code", "NOP"}, {"nme5", "No price"}, {"br1", 12}, {"br4", 3}, {"tn1", 1}},
        {{"code", "FEE"}, {"nme5", "A fee"}, {"br1", 24}, {"br4", 1}, {"tn1", 1}, {"comp5", "나제약"}},
        {{"code", "UNIT"}, {"nme5", "Unit drug"}, {"br1", 0}, {"br4", 3}, {"tn1", 0}, {"Unit", ">5"}},
        {{"code", "N1"}, {"nme5", "Narc 1"}, {"br5", 1}, {"br4", 3}, {"tn1", 1}},
        {{"code", "N2"}, {"nme5", "Narc 2"}, {"br5", 2}, {"br4", 3}, {"tn1", 0}},
        {{"code", "LONGCODE12"}, {"nme5", "Long"}, {"br4", 3}, {"tn1", 1}},
    };
    for (const QVariantMap& r : rows) Insert_Row(medi + ".mdb", "medi", r);
    Db_Medi = medi;
  }
  void TearDown() override { Clock_Set(QDateTime()); }
  void Month(const QString& yymm) { ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm)); }
  // A page: date, chart number, gb1, gb3, lines (code, dose, days, sw).
  void PageRow(const QString& yymm, const QString& ymd, const QString& chart, int gb1, int gb3,
               std::initializer_list<std::tuple<const char*, double, double, int>> lines) {
    QVariantMap row{{"Key", ymd + chart + "^1"}, {"code", chart}, {"YMD", ymd}, {"gb1", gb1}, {"gb3", gb3}};
    int n = 1;
    for (const auto& [code, dos, day, sw] : lines) {
      row[QString("code%1").arg(n)] = code;
      row[QString("dos%1").arg(n)] = dos;
      row[QString("day%1").arg(n)] = day;
      row[QString("sw%1").arg(n)] = sw;
      ++n;
    }
    Insert_Row(Tbl_DbChartPrefix + yymm + ".mdb", "slip", row);
  }
  static UsageInput Input(const char* from, const char* to, QStringList codes) {
    UsageInput in;
    in.fromDate = from;
    in.toDate = to;
    for (QString& c : codes) c = Use_Entry(c, ":x");
    in.entries = codes;
    return in;
  }
  static QStringList Column(const Spread& g, int c) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(r, c);
    return out;
  }
  TempRoot root_{true};
};

TEST_F(Usage, UnitRulesAndTheirMendedNumbers) {
  struct Case {
    const char* unit;
    float dose, expected;
  } cases[] = {{">5", 7, 10},   {">=5", 7, 2}, {"=2", 7, 3.5f}, {">5", 0, 5},   {">=5", 0, 1}, {">5", 5, 5},
               {"=3", 1, 0.33f}, {">0", 7, 7}, {">", 7, 7},     {"=0", 7, 7},   {">-2", 7, 7}, {"정", 7, 7},
               {">=2.5", 6, 3}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Unit_Dose(c.unit, c.dose), c.expected) << c.unit << " " << c.dose;
  EXPECT_EQ(Chknull(QVariant()), " ");
  EXPECT_EQ(Chknull(QString("  x ")), "x");
}

TEST_F(Usage, SearchReadsEveryMonthWithTheWholePeriodAndTheMarkerForms) {
  Month("2612");
  Month("2701");
  PageRow("2612", "20261214", "9001", 1, 1, {{"ABC", 1, 3, 0}});  // before the period
  PageRow("2612", "20261215", "9001", 1, 1, {{"ABC", 1, 3, 0}, {"ABC+", 2, 1, 0}, {"abc-", 1, 1, 0}, {"ABC*", 1, 2, 0},
                                             {"", 0, 0, 0}, {"ABC", 9, 9, 0}});
  PageRow("2701", "20270110", "9002", 1, 1, {{"NOP", 2, 2, 0}, {"ABCD", 1, 1, 0}, {"UNIT", 7, 1, 0}});
  PageRow("2701", "20270111", "9002", 1, 1, {{"ABC", 1, 1, 0}});  // after the period
  Spread g;
  UsageDay_Layout(g);
  QStringList months;
  Usage_Search(g, Input("20261215", "20270110", {"ABC", "NOP", "UNIT"}), [&](const QString& m) { months << m; });
  EXPECT_EQ(months, (QStringList{"202612", "202701", ""}));
  ASSERT_EQ(g.MaxRows(), 6);
  EXPECT_EQ(Column(g, 4), (QStringList{"ABC", "ABC", "ABC", "ABC", "NOP", "UNIT"}));
  EXPECT_EQ(g.GetText(1, 1), "2026-12-15");
  EXPECT_EQ(g.GetText(1, 2), "9001");
  EXPECT_EQ(g.GetText(1, 5), "Abc tab");
  EXPECT_EQ(g.GetText(1, 6), "가제약");
  EXPECT_EQ(g.GetText(4, 9), "2");
  EXPECT_EQ(g.GetText(4, 10), "200");
  EXPECT_EQ(g.GetText(4, 13), "100");
  EXPECT_EQ(g.GetText(5, 10), "");  // no price: no amount
  EXPECT_EQ(g.GetText(5, 13), "0");
  EXPECT_EQ(g.GetText(6, 7), "10");  // 7 under ">5"

  // "+" unchecked drops ABC+ only; the list holding ABC twice gives two rows a line
  Spread h(0, UsageDay_Cols);
  UsageInput in = Input("20261215", "20261231", {"ABC", "ABC"});
  in.plus = false;
  Usage_Search(h, in);
  EXPECT_EQ(h.MaxRows(), 6);
  // a first date after the last reads nothing
  Spread none(0, UsageDay_Cols);
  Usage_Search(none, Input("20270110", "20261215", {"ABC"}));
  EXPECT_EQ(none.MaxRows(), 0);
}

TEST_F(Usage, SelectionModesAndDispensingRules) {
  Month("2603");
  // an inpatient line, an outpatient line of kind 0, an outpatient line of kind 5, a marked line
  PageRow("2603", "20260302", "9001", 7, 0, {{"ABC", 1, 1, 0}});
  PageRow("2603", "20260302", "9002", 1, 0, {{"ABC", 1, 1, 0}});
  PageRow("2603", "20260302", "9003", 1, 5, {{"ABC", 1, 1, 0}});
  PageRow("2603", "20260302", "9004", 1, 0, {{"ABC", 1, 1, 1}, {"ABC+", 1, 1, 0}});
  auto charts = [&](const UsageInput& in) {
    Spread g(0, UsageDay_Cols);
    Usage_Search(g, in);
    return Column(g, 2);
  };
  UsageInput in = Input("20260301", "20260331", {"ABC"});
  EXPECT_EQ(charts(in), (QStringList{"9001", "9002", "9003", "9004", "9004"}));  // mode 0, both boxes: no rule
  in.inHouse = false;  // mode 0: the in-house rule drops inpatient and kind-5 lines
  EXPECT_EQ(charts(in), (QStringList{"9002", "9004", "9004"}));
  in.inHouse = true;
  in.outside = false;  // the outside rule drops outpatient lines of kinds 0 to 8 but 5
  EXPECT_EQ(charts(in), (QStringList{"9001", "9003"}));
  // mode 1 ("선택만 검색" with "v"): both checked rules drop every one of these lines
  UsageInput sel = Input("20260301", "20260331", {"ABC"});
  sel.selectOnly = true;
  EXPECT_TRUE(charts(sel).isEmpty());
  // "v" off: the "+" form alone is chosen (mode 1); the marked line is excluded
  sel.v = false;
  sel.inHouse = sel.outside = false;
  EXPECT_EQ(charts(sel), (QStringList{"9004"}));
  // a dose filter
  UsageInput dose = Input("20260301", "20260331", {"ABC"});
  dose.dos = 2;
  EXPECT_TRUE(charts(dose).isEmpty());
}

TEST_F(Usage, SetPrescriptionsExpandIntoTheirLines) {
  const QString setpre = "c:\\qel\\db\\usesets";
  {
    auto db = Database::Open(setpre + ".mdb", Database::Create);
    QStringList cols{"Key text collate rtrim"};
    for (int n = 1; n <= 30; ++n) cols << QString("code%1 text, dos%1 real, day%1 real, sw%1 integer").arg(n);
    ASSERT_TRUE(db->Exec("create table slip (" + cols.join(", ") + ")"));
  }
  Insert_Row(setpre + ".mdb", "slip", {{"Key", "SET1"}, {"code1", ""}, {"code2", "ABC"}, {"dos2", 2}, {"day2", 5},
                                       {"code3", "FEE"}, {"dos3", 1}, {"day3", 1}});
  Db_SetPre = setpre;
  Month("2603");
  PageRow("2603", "20260302", "9001", 1, 1, {{"**SET1", 0, 3, 0}, {"**SET1", 1, 3, 0}, {"**NONE", 1, 1, 0}});
  Spread g(0, UsageDay_Cols);
  Usage_Search(g, Input("20260301", "20260331", {"ABC"}));
  ASSERT_EQ(g.MaxRows(), 2);
  EXPECT_EQ(g.GetText(1, 7), "2");
  EXPECT_EQ(g.GetText(1, 8), "3");
  EXPECT_EQ(g.GetText(1, 9), "6");
  EXPECT_EQ(g.GetText(1, 10), "600");
  EXPECT_EQ(g.GetText(2, 7), "1");
  EXPECT_EQ(g.GetText(2, 9), "3");
}

TEST_F(Usage, SummariesPerCodeAndPerPatient) {
  Spread day, perCode, perPatient;
  UsageDay_Layout(day);
  UsageSum_Layout(perCode, 1);
  UsageSum_Layout(perPatient, 2);
  // with nothing found the per-code grid holds its totals row alone
  Usage_Summarize(day, perCode, perPatient, true, true);
  ASSERT_EQ(perCode.MaxRows(), 1);
  EXPECT_EQ(perCode.GetText(1, 2), "                   총  계");
  EXPECT_EQ(perCode.GetText(1, 4), "0");
  EXPECT_EQ(perPatient.MaxRows(), 0);
  const char* rows[][5] = {{"9002", "B", "B약", "2", "200"}, {"9001", "A", "A약", "3", ""},
                           {"9001", "A", "A약", "1", "10"},  {"9001", "B", "B약", "4", "400"},
                           {"9003", "A", "A약", "5", "50"}};
  day.SetMaxRows(5);
  for (int r = 0; r < 5; ++r) {
    day.SetText(r + 1, 2, rows[r][0]);
    day.SetText(r + 1, 4, rows[r][1]);
    day.SetText(r + 1, 5, rows[r][2]);
    day.SetText(r + 1, 9, rows[r][3]);
    day.SetText(r + 1, 10, rows[r][4]);
  }
  perCode.SetMaxRows(0);
  Usage_Summarize(day, perCode, perPatient, true, true);
  ASSERT_EQ(perCode.MaxRows(), 3);
  EXPECT_EQ(perCode.GetText(1, 1), "A");
  EXPECT_EQ(perCode.GetText(1, 4), "9");
  EXPECT_EQ(perCode.GetText(1, 5), "60");
  EXPECT_EQ(perCode.GetText(2, 4), "6");
  EXPECT_EQ(perCode.GetText(3, 4), "15");
  EXPECT_EQ(perCode.GetText(3, 5), "660");
  ASSERT_EQ(perPatient.MaxRows(), 4);
  EXPECT_EQ(Column(perPatient, 1), (QStringList{"9001", "9001", "9002", "9003"}));
  EXPECT_EQ(perPatient.GetText(1, 5), "4");
  EXPECT_EQ(perPatient.GetText(1, 6), "10");
  EXPECT_EQ(Column(day, 2), (QStringList{"9001", "9001", "9001", "9002", "9003"}));  // left sorted by patient, code
  EXPECT_EQ(Column(day, 4), (QStringList{"A", "A", "B", "B", "A"}));
  // the mark columns keep one mark each; their headers toggle single-row selection
  perCode.SetValue(1, 6, "1");
  MarkGrid_Click(perCode, 6, 6, 1);
  perCode.SetValue(2, 6, "1");
  MarkGrid_Click(perCode, 6, 6, 2);
  EXPECT_EQ(perCode.GetValue(1, 6), "0");
  MarkGrid_Click(perCode, 6, 7, 0);
  EXPECT_EQ(perCode.OperationMode(), Spread::OperationModeSingle);
  MarkGrid_Click(perPatient, 7, 1, 0);  // a header sorts
  EXPECT_EQ(perPatient.GetText(4, 1), "9003");
}

TEST_F(Usage, SelectionPanelLists) {
  EXPECT_EQ(Use_Entry("longcode12", ":n"), "LONGCODE:n");
  EXPECT_EQ(Use_Entry(" ab ", "이름"), "AB      이름");
  EXPECT_EQ(Code_List_Codes(UseKind::Narcotics, 0, 3, "", true), (QStringList{"N1      :Narc 1"}));
  EXPECT_EQ(Code_List_Codes(UseKind::Narcotics, 0, 3, "", false).size(), 2);
  EXPECT_EQ(Code_List_Codes(UseKind::Narcotics, 2, 3, "", false), (QStringList{"N2      :Narc 2"}));
  EXPECT_EQ(Code_List_Codes(UseKind::Classes, 24, 54, "", true), (QStringList{"FEE     :A fee"}));
  EXPECT_EQ(Code_List_Codes(UseKind::Classes, 53, 54, "", false), (QStringList{"UNIT    :Unit drug"}));  // "99.구분없음": br1 0
  const QStringList makers = UsePanel_Makers(true);
  EXPECT_EQ(makers, (QStringList{"001.가제약", "002.나제약"}));
  EXPECT_EQ(Code_List_Codes(UseKind::Makers, 1, 2, "002.나제약", true), (QStringList{"FEE     :A fee"}));
  // a maker with an apostrophe is a value like any other
  EXPECT_TRUE(Code_List_Codes(UseKind::Makers, 1, 2, "003.it's", true).isEmpty());
  EXPECT_EQ(UsePanel_Whole(3, true).size() + UsePanel_Whole(1, true).size(), UsePanel_Whole(0, true).size());
  EXPECT_TRUE(UsePanel_Whole(3, true).contains("LONGCODE:Long"));
  QString name;
  EXPECT_TRUE(UsePanel_Find(" abc ", &name));
  EXPECT_EQ(name, "Abc tab");
  EXPECT_FALSE(UsePanel_Find("ZZZ", &name));
}

TEST_F(Usage, PanelClicksOnTheWindow) {
  Dialog_Script script;
  FrmTbl2 w;
  w.TabTbl->setCurrentIndex(1);
  w.TabTbl_Click();
  ASSERT_EQ(w.UseList[0]->count(), 54);
  w.UseList[2]->addItem("X");
  w.Combo1->setCurrentIndex(1);
  w.Combo1_Click();  // narcotic classes: every list emptied
  EXPECT_EQ(w.UseList[0]->count(), 3);
  EXPECT_EQ(w.UseList[2]->count(), 0);
  // right button on a class appends its codes, twice when pressed twice
  w.UseList[0]->setCurrentRow(0);
  w.UseList0_RightDown();
  w.UseList0_RightDown();
  EXPECT_EQ(w.UseList[2]->count(), 2);
  w.UseListClear_Click();
  // double click on a class fills the code list; on a code twice adds it once
  w.Combo1->setCurrentIndex(0);
  w.Combo1_Click();
  w.UseList_DblClick(0, 12);
  ASSERT_EQ(w.UseList[1]->count(), 2);
  w.UseList_DblClick(1, 0);
  w.UseList_DblClick(1, 0);
  EXPECT_EQ(w.UseList[2]->count(), 1);
  w.UseList_DblClick(2, 0);
  EXPECT_EQ(w.UseList[2]->count(), 0);
  // "Add List" with nothing chosen asks; No changes nothing, Yes adds everything
  w.UseList[1]->clearSelection();
  script.Answer(vbNo);
  w.CmdAdd_Click(0);
  EXPECT_EQ(script.Messages().last(), "모든내용을 검색조건으로 추가하시겠습니까?");
  EXPECT_EQ(w.UseList[2]->count(), 0);
  script.Answer(vbYes);
  w.CmdAdd_Click(0);
  EXPECT_EQ(w.UseList[2]->count(), 2);
  // a typed code the master lacks leaves "Add List" without effect, and is named
  w.TxtAdd_GotFocus();
  w.TxtAdd->setText("zzz");
  w.TxtAdd_Enter();
  EXPECT_EQ(script.Messages().last(), "수가자료에 없는 코드입니다: ZZZ");
  w.CmdAdd_Click(1);
  EXPECT_EQ(w.UseList[2]->count(), 2);
  // an empty box is told; a code typed without Enter is looked up and added by "Add List" itself
  w.TxtAdd->clear();
  QTest::mouseClick(w.CmdAdd[1], Qt::LeftButton);
  EXPECT_EQ(script.Messages().last(), "추가할 코드를 입력하세요.");
  w.TxtAdd_GotFocus();
  QTest::keyClicks(w.TxtAdd, "fee");
  const int told = int(script.Messages().size());
  QTest::mouseClick(w.CmdAdd[1], Qt::LeftButton);
  ASSERT_EQ(w.UseList[2]->count(), 3);
  EXPECT_EQ(w.UseList[2]->item(2)->text(), "FEE     A fee");
  EXPECT_EQ(int(script.Messages().size()), told);
  w.TxtAdd->setText("fee");
  w.TxtAdd_Enter();
  EXPECT_EQ(w.PnlAdd->text(), "A fee");
  w.CmdAdd_Click(1);
  EXPECT_EQ(w.UseList[2]->count(), 3);
  // the registered codes of an empty bundle list no laboratory items either
  w.Combo2->setCurrentIndex(1);
  w.Combo2_Click();
  EXPECT_EQ(w.UseList[1]->count(), 0);
  // a whole-kind fill goes back to "수가"
  w.Whole_Fill(3);
  EXPECT_EQ(w.Combo2->currentIndex(), 0);
  EXPECT_EQ(w.UseList[2]->count(), 4);
}

// ---- DUR lists ------------------------------------------------------------------------------------

class DurLists : public Usage {
 protected:
  void SetUp() override {
    Usage::SetUp();
    QFile::remove(Path_Local(Dur_RefDb));
    QFile::remove(Path_Local(Sungbun_Db));
    auto d = Database::Open(Dur_RefDb, Database::Create);
    ASSERT_TRUE(d->Exec("create table dur (\"금기주성분_1\" text, \"금기주성분명_1\" text, \"금기주성분_2\" text, \"금기주성분명_2\" text)"));
    ASSERT_TRUE(d->Exec("insert into dur values ('AAAA', '에이', 'BBBB', '비'), ('AAAA', '에이', 'BBBB', '비'), "
                        "('AAAA', '에이', '미등재의약품', ''), ('BBBB', '비', 'AAAA', '에이'), ('미등재의약품', '', 'AAAA', '')"));
    auto s = Database::Open(Sungbun_Db, Database::Create);
    ASSERT_TRUE(s->Exec("create table sungbun (code text, nm text)"));
    ASSERT_TRUE(s->Exec("insert into sungbun values ('AAAA01', '에이성분'), ('BBBB01', '비성분')"));
    const QVariantMap drugs[] = {
        {{"code", "D1"}, {"br1", 12}, {"ycode5", "Y1"}, {"nmk5", "에이정"}, {"sungbun5", "AAAA01"}, {"dursw5", "Y"}, {"tn1", 1}, {"durage5", 12}, {"duragesw5", 3}},
        {{"code", "D2"}, {"br1", 1}, {"ycode5", "Y2"}, {"nmk5", "에이시럽"}, {"sungbun5", "AAAA02"}, {"dursw5", "Y"}, {"tn1", 0}},
        {{"code", "D3"}, {"br1", 13}, {"ycode5", "Y3"}, {"nmk5", "비연고"}, {"sungbun5", "BBBB01"}, {"dursw5", "Y"}, {"tn1", 1}, {"durage5", 6}, {"duragesw5", 2}},
    };
    for (const QVariantMap& r : drugs) Insert_Row(Db_Medi + ".mdb", "medi", r);
    ASSERT_TRUE(Dur_Ages_Load(ages_));
  }
  Spread ages_;
};

TEST_F(DurLists, NamesAndAgeTexts) {
  EXPECT_EQ(Medi_ClassName(0), "일반적용");
  EXPECT_EQ(Medi_ClassName(1), "일반적용");
  EXPECT_EQ(Medi_ClassName(2), "응급의료관리료");
  EXPECT_EQ(Medi_ClassName(52), "자보,산재 기타");
  EXPECT_EQ(Medi_ClassName(53), "");
  EXPECT_EQ(Dur_Age_Parse("10세미만"), "310");
  EXPECT_EQ(Dur_Age_Parse("6개월미만"), "26");
  EXPECT_EQ(Dur_Age_Parse("2주미만"), "12");
  EXPECT_EQ(Dur_Age_Parse("2년미만"), "");
  EXPECT_EQ(Dur_Age_Parse("전체"), "");
}

TEST_F(DurLists, PairsAgeLimitsAndTheirDrugs) {
  Spread pairs, limits, l1, l2, byAge;
  for (auto [g, i] : {std::pair{&pairs, 0}, {&limits, 1}, {&l1, 2}, {&l2, 3}, {&byAge, 4}}) DurGrid_Layout(*g, i);
  Dur_Pairs(pairs);
  // groups in stored order; unlisted rows left out
  EXPECT_EQ(pairs.MaxRows(), 5);
  EXPECT_EQ(pairs.GetText(1, 1), "1");
  EXPECT_EQ(pairs.GetText(1, 2), "AAAA");
  EXPECT_EQ(pairs.GetText(2, 4), "BBBB");
  EXPECT_EQ(pairs.GetText(4, 1), "2");
  EXPECT_EQ(pairs.Format(1, 5).backColor, Rgb(240, 240, 240));
  Dur_AgeLimits(limits, ages_);
  ASSERT_EQ(limits.MaxRows(), 4);
  EXPECT_EQ(limits.GetText(1, 2), "6개월미만  ");
  EXPECT_EQ(limits.GetText(2, 4), "비성분");
  // all pairs: a partner repeated in its group listed once, the unlisted partner not at all
  Dur_PairDrugs(l1, l2, "전체", false, false);
  EXPECT_EQ(l1.GetText(1, 2), "성분");
  EXPECT_EQ(l1.GetText(2, 4), "D1");
  EXPECT_EQ(l1.GetText(2, 5), "내복약");
  EXPECT_EQ(l1.GetText(3, 4), "D2");
  EXPECT_EQ(l1.GetText(3, 5), "일반적용");
  EXPECT_EQ(l2.Format(1, 1).backColor, Rgb(200, 200, 200));
  EXPECT_EQ(l2.GetText(2, 1), "1-1");
  EXPECT_EQ(l2.GetText(3, 4), "D3");
  EXPECT_EQ(l2.MaxRows(), 7);  // group 1, its partner and the partner's drug; group 2, its partner and two drugs
  // one ingredient, the general class and others' codes left out
  Spread m1, m2;
  DurGrid_Layout(m1, 2);
  DurGrid_Layout(m2, 3);
  Dur_PairDrugs(m1, m2, "AAAA  (에이)", true, true);
  EXPECT_EQ(m1.MaxRows(), 2);
  // an age node searched as a pair lists nothing
  Spread n1(0, 8), n2(0, 8);
  Dur_PairDrugs(n1, n2, "12세미만", false, false);
  EXPECT_EQ(n1.MaxRows() + n2.MaxRows(), 0);
  // drugs by age: every age code, one age text, one ingredient of the chosen age
  Dur_AgeDrugs(byAge, "전체", "", ages_);
  ASSERT_EQ(byAge.MaxRows(), 6);
  EXPECT_EQ(byAge.GetText(1, 2), "6개월미만 ");
  EXPECT_EQ(byAge.GetText(2, 3), "비성분");
  EXPECT_EQ(byAge.GetText(3, 4), "D3");
  Spread one(0, 8);
  Dur_AgeDrugs(one, "12세미만", "", ages_);
  EXPECT_EQ(one.MaxRows(), 3);
  Spread ingredient(0, 8);
  Dur_AgeDrugs(ingredient, "AAAA  (에이성분)", "312", ages_);
  EXPECT_EQ(ingredient.MaxRows(), 3);
  Spread wrong(0, 8);
  Dur_AgeDrugs(wrong, "12년미만", "", ages_);
  EXPECT_EQ(wrong.MaxRows(), 0);
}

TEST_F(DurLists, WindowSelectionMessagesAndMarks) {
  Dialog_Script script;
  FrmTbl2 w;
  w.TabTbl->setCurrentIndex(5);
  w.TabTbl_Click();
  w.SSTab5->setCurrentIndex(1);
  EXPECT_FALSE(w.Pnltb5[0]->isEnabled());
  w.SSTab5->setCurrentIndex(2);
  EXPECT_TRUE(w.Pnltb5[0]->isEnabled());
  EXPECT_EQ(w.pnl5[0]->text(), "병용금기 검색조건");
  w.Cmdmain_Click(3);
  EXPECT_EQ(script.Messages().last(), "병용금기성분을 선택하세요.");
  // a node of the pair tree
  w.TreeView5_NodeClick(0, w.TreeView5[0]->topLevelItem(1));
  EXPECT_EQ(w.Dur_SelText, "AAAA  (에이)");
  w.Cmdmain_Click(3);
  EXPECT_EQ(script.Messages().last(), " 병용금기성분별 약품조회 작성완료");
  EXPECT_GT(w.Sptbl5[2]->MaxRows(), 0);
  // an ingredient node of the age tree gives its group's age code
  w.SSTab5->setCurrentIndex(3);
  QTreeWidgetItem* group = w.TreeView5[1]->topLevelItem(2);
  ASSERT_TRUE(group);
  w.TreeView5_NodeClick(1, group->child(0));
  EXPECT_EQ(w.Dur_SelAge, "312");
  w.Cmdmain_Click(3);
  ASSERT_GT(w.Sptbl5[4]->MaxRows(), 2);
  w.Sptbl5[4]->SetValue(2, 7, "1");
  w.Sptbl5_Click(4, 7, 2);
  w.Sptbl5[4]->SetValue(3, 7, "1");
  w.Sptbl5_Click(4, 7, 3);
  EXPECT_EQ(w.Sptbl5[4]->GetValue(2, 7), "");
}

// ---- prints ----------------------------------------------------------------------------------------

QStringList Titles(const Print_Recorder& rec) {
  QStringList out;
  for (const PrintJob& j : rec.Jobs()) {
    QString t;
    for (const PrintStep& s : j.doc.Texts()) t += s.text + "|";
    out << t;
  }
  return out;
}

TEST_F(Usage, PrintsTakeTheMarkedRowsAndAskWhatThePartAsks) {
  Dialog_Script script;
  FrmTbl2 w;
  Print_Recorder rec;
  Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
  // an empty grid prints nothing and asks nothing
  Tbl2_Grid_Print(w, 2, 1);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_TRUE(script.Shown().empty());
  // marked rows
  Spread& g = *w.Sptbl2;
  g.SetMaxRows(5);
  for (int r = 1; r <= 5; ++r) g.SetText(r, 1, QString("R%1").arg(r));
  EXPECT_EQ(Print_MarkedRows(g, 9, 10).first, 1);
  EXPECT_EQ(Print_MarkedRows(g, 9, 10).last, 5);
  g.SetValue(2, 9, "1");
  EXPECT_EQ(Print_MarkedRows(g, 9, 10).first, 2);
  EXPECT_EQ(Print_MarkedRows(g, 9, 10).last, 5);
  g.SetValue(4, 10, "1");
  EXPECT_EQ(Print_MarkedRows(g, 9, 10).last, 4);
  Tbl2_Grid_Print(w, 3, 0);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  const QString stock = Titles(rec)[0];
  EXPECT_TRUE(stock.contains("약품재고현황 (출력일:2026-12-18)")) << stock.toStdString();
  EXPECT_TRUE(stock.contains("R2") && stock.contains("R4"));
  EXPECT_FALSE(stock.contains("R1|") || stock.contains("R5"));
  rec.Clear();
  // the usage print asks for the date; No leaves the period alone
  Spread& d = *w.Sptbl1[1];
  d.SetMaxRows(1);
  d.SetText(1, 1, "ABC");
  script.Answer(vbNo);
  Tbl2_Grid_Print(w, 2, 2);
  EXPECT_EQ(script.Messages().last(), "제목에 출력일도 포함할까요?");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(Titles(rec)[0].contains("약품수가사용현황(약품별)"));
  EXPECT_FALSE(Titles(rec)[0].contains("출력일"));
  rec.Clear();
  // registered items: a job per checked grid with data, column 2 back at 25
  w.Sptbl3[0]->SetMaxRows(1);
  w.Sptbl3[0]->SetText(1, 1, "P1");
  w.Sptbl3[2]->SetMaxRows(1);
  w.Sptbl3[2]->SetText(1, 1, "K29");
  w.Sptbl3[3]->SetMaxRows(1);  // only an empty row
  w.Check1[2]->setChecked(false);
  Tbl2_Grid_Print(w, 4, 0);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(Titles(rec)[0].contains("Past History (출력일:2026-12-18)"));
  EXPECT_EQ(w.Sptbl3[0]->ColWidth(2), 25);
  rec.Clear();
  // the fee list with the print option: column 4 narrower on paper only
  Tbl_PrintOp = true;
  w.Sptbl[0]->SetMaxRows(1);
  w.Sptbl[0]->SetText(1, 1, "A1");
  const double width = w.Sptbl[0]->ColWidth(4);
  Tbl2_Grid_Print(w, 1, 0);
  Tbl_PrintOp = false;
  EXPECT_EQ(w.Sptbl[0]->ColWidth(4), std::round(width));
  ASSERT_EQ(rec.Jobs().size(), 1u);
  rec.Clear();
  // the DUR drug lists: Yes the first, No the second, Cancel both
  w.SSTab5->setCurrentIndex(2);
  for (int i : {2, 3}) {
    w.Sptbl5[size_t(i)]->SetMaxRows(1);
    w.Sptbl5[size_t(i)]->SetText(1, 4, QString("L%1").arg(i));
  }
  for (auto [answer, jobs] : {std::pair{vbYes, 1}, {vbNo, 1}, {vbCancel, 2}}) {
    rec.Clear();
    script.Answer(answer);
    Tbl2_Grid_Print(w, 5, 0);
    EXPECT_EQ(int(rec.Jobs().size()), jobs) << answer;
  }
  EXPECT_TRUE(Titles(rec)[0].contains("금기성분1 목록"));
  EXPECT_TRUE(Titles(rec)[1].contains("금기성분2 목록"));
}

}  // namespace drugfee_usage_test
}  // namespace qel::test
