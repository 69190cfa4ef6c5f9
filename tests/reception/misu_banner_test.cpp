// Receivable and exam banners, calendar days, and the visits-and-payments grid's own actions.
#include "core/grid_helpers.h"
#include "reception/misu_banner.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

// Drives the reception's receivable, exam, calendar, discount and refund functions against a fake
// form and checks what they leave behind. Two sources feed them: grids on the form, filled cell by
// cell, and yearly visit lists, where a test makes a year's list before adding visits to it.
// Results are read back from the form's panels and recorded calls, from stored visit columns and
// from the scripted dialogs. DiscountTest extends the fixture with one stored visit and its
// matching grid row, because a discount needs both.
class MisuTest : public VisitTest {
 public:
  // A visit row of the payments grid: date, unpaid, paid in later.
  void PayRow(int r, const QString& date, int unpaid, int paidIn) {
    Spread& g = form.grids[4];
    g.SetText(r, kPayDate, date);
    g.SetText(r, kPayMPrice, QString::number(unpaid));
    g.SetText(r, kPayIPrice, QString::number(paidIn));
  }
  // googletest builds a new fixture for each test, so grid cells and panel texts set in one test
  // never reach the next.
  FakeForm form;
};

// Unpaid amounts add and later payments subtract, up to and including the day in mask 1: 10000 -
// 3000 + 500 = 7500. The mask holds the day without dashes while the grid's dates have them, so
// the two forms must be matched.
TEST_F(MisuTest, BannerSumsUpToTheDayAndMarksItsRow) {
  form.mask[1] = "20240305";
  PayRow(1, "2024-01-10", 10000, 0);
  PayRow(2, "2024-02-01", 0, 3000);
  PayRow(3, "2024-03-05", 500, 0);
  PayRow(4, "2024-03-09", 9999, 0);  // after the day: not counted
  Misu_Show(form);
  EXPECT_EQ(form.todayRow, 3);
  EXPECT_EQ(form.grids[4].ActiveRow(), 3);
  EXPECT_EQ(form.panel20, "[현재미수금 '7500']");
  EXPECT_EQ(form.misu, Currency::FromWon(7500));

  // without a row of the day, the first empty row gets the day
  FakeForm other;
  other.mask[1] = "20240306";
  other.grids[4].SetText(1, kPayDate, "2024-01-10");
  Misu_Show(other);
  EXPECT_EQ(other.todayRow, 2);
  EXPECT_EQ(other.grids[4].GetText(2, kPayDate), "2024-03-06");
  EXPECT_EQ(other.panel20, "접수등록");  // nothing owed: the banner keeps its text
  EXPECT_EQ(other.misu, Currency());
}

// Once the debt reaches zero, Misu_Refresh empties the panel, whereas Misu_Show leaves the text
// that was there.
TEST_F(MisuTest, RefreshRemovesTheBannerOncePaid) {
  PayRow(1, "2024-01-10", 10000, 0);
  Misu_Refresh(form);
  EXPECT_EQ(form.panel20, "[현재미수금 '10000']");
  form.grids[4].SetText(2, kPayDate, "2024-03-05");
  // The thousands separator must be accepted: 10000 - 10,000 gives 0 only if the whole figure is
  // read.
  form.grids[4].SetText(2, kPayIPrice, "10,000");
  Misu_Refresh(form);
  EXPECT_EQ(form.panel20, "");
  EXPECT_EQ(form.misu, Currency());
}

// The sum starts at the year in setting 19 and passes over a year without a list. Patient 1001
// owes 6000 + 5000 - 1000 = 10000 and patient 1234567 stands at 1000 - 3000 = -2000. The credit
// lowers the family total to 8000, but only the member who owes is named.
TEST_F(MisuTest, FamilyReceivablesSumAcrossTheYearsFiles) {
  Setup_Ary(19) = "2022-05-01";
  MakeList("2022");
  MakeList("2024");  // 2023 has no file
  AddVisit("20220601", "1001", {{"MPrice", 6000}});
  AddVisit("20240105", "1001", {{"MPrice", 5000}, {"IPrice", 1000}});
  AddVisit("20240210", "1001", {{"MPrice", 0}});  // zero rows change nothing
  AddVisit("20220601", "1234567", {{"MPrice", 1000}});
  AddVisit("20240301", "1234567", {{"IPrice", 3000}});  // paid 2000 more than owed
  AddVisit("20240301", "1003", {});
  Spread& family = form.grids[1];
  family.SetText(1, 1, "홍길동");
  family.SetText(1, 3, "1001");
  family.SetText(2, 1, "홍길순");
  family.SetText(2, 3, "123456-7");  // the grid's dash after the sixth character
  family.SetText(3, 1, "홍길수");
  family.SetText(3, 3, "1003");
  family.SetText(4, 1, "-");  // ends the members
  family.SetText(5, 1, "남남");
  // The same number as the first member: reading past the "-" row would count that debt of 10000
  // twice.
  family.SetText(5, 3, "1001");
  FamilyMisu_Show(form);
  EXPECT_EQ(form.panel23, "미수자:,홍길동[가족 총미수금:8000]");
  EXPECT_TRUE(Messages().isEmpty());
}

// 500 owed less 500 paid leaves 0, so the panel text is not replaced.
TEST_F(MisuTest, FamilyWithoutDebtKeepsTheCaption) {
  MakeList("2024");
  AddVisit("20240105", "1001", {{"MPrice", 500}, {"IPrice", 500}});
  form.grids[1].SetText(1, 1, "홍길동");
  form.grids[1].SetText(1, 3, "1001");
  FamilyMisu_Show(form);
  EXPECT_EQ(form.panel23, "추가등록");
}

TEST_F(MisuTest, FamilyReadThatKeepsFailingEndsWithTheWarning) {
  Setup_Ary(19) = "2023-01-01";
  Setup_Ary(553) = "2";
  // The file exists but cannot be read as a database, so this year is an error and not a year to
  // pass over. One warning ending in the file's path is expected, and the panel stays as it was.
  root_->WriteFile(ListPath("2023"), QByteArray("this is not a database file at all, nothing of it is a table"));
  form.grids[1].SetText(1, 1, "홍길동");
  form.grids[1].SetText(1, 3, "1001");
  FamilyMisu_Show(form);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("오류번호 : ")) << Messages()[0].toStdString();
  EXPECT_TRUE(Messages()[0].contains("\r\n오류내용 : "));
  EXPECT_TRUE(Messages()[0].endsWith("\r\n(" + ListPath("2023") + ")"));
  EXPECT_EQ(form.panel23, "추가등록");
}

// The last filled row gives the exam date, and the row above joins it because it has the same
// date, so (우) comes before (좌). Empty cells are left out together with their heading, which is
// why 굴절 does not appear. The panel's old text is trimmed before the exam text is added.
TEST_F(MisuTest, LatestExamsInCaptionAndPanel) {
  Spread& eye = form.grids[3];
  eye.SetMaxCols(6);
  eye.SetText(0, 3, "시력");
  eye.SetText(0, 4, "안압");
  eye.SetText(0, 5, "굴절");
  eye.SetText(4, 1, "2024-01-02");
  eye.SetText(4, 2, "좌");
  eye.SetText(4, 3, "0.8");
  eye.SetText(4, 4, "15");
  eye.SetText(5, 1, "2024-01-02");
  eye.SetText(5, 2, "우");
  eye.SetText(5, 3, "1.0");
  eye.SetText(5, 6, "hidden key");  // the last column is never shown
  Spread& basic = form.grids[2];
  basic.SetMaxCols(5);
  basic.SetText(0, 3, "키");
  basic.SetText(0, 4, "몸무게");
  basic.SetText(2, 1, "2023-12-01");
  basic.SetText(2, 4, "60");
  form.panel20 = "  접수등록 ";
  LatestExam_Show(form);
  EXPECT_EQ(form.caption, "접수 [최근안검사일: 2024-01-02(우) 시력:1.0 (좌) 시력:0.8 안압:15]");
  EXPECT_EQ(form.panel20, "접수등록 [최근기초검사일: 2023-12-01 몸무게:60]");

  FakeForm small;  // grids of 10 rows or fewer are not read
  small.grids[3].SetMaxRows(10);
  small.grids[3].SetText(1, 3, "1.0");
  small.grids[2].SetMaxRows(10);
  LatestExam_Show(small);
  EXPECT_EQ(small.caption, "접수");
  EXPECT_EQ(small.panel20, "접수등록");
}

// The style is "B" followed by the class, with 17 accepted and 18 not. A total of "0" and an empty
// total are different cases: setting 197 lets in the first only. The empty row 6 ends the scan, so
// row 7 is never marked.
TEST_F(MisuTest, VisitDaysCarryTheirClassStyle) {
  Spread& g = form.grids[4];
  auto row = [&](int r, const char* date, const char* total, const char* gb1) {
    g.SetText(r, kPayDate, date);
    g.SetText(r, kPayTotPrice, total);
    g.SetText(r, kPayGb1, gb1);
  };
  row(1, "2024-01-02", "12000", "1");
  row(2, "2024-01-03", "0", "2");    // no amount: only with setting 197 "NO"
  row(3, "2024-01-04", "", "3");     // no total at all: never
  row(4, "2024-01-05", "100", "18");  // no such class
  row(5, "2024-01-06", "100", "17");
  row(7, "2024-01-08", "100", "1");  // after the first row without a date
  VisitDays_Mark(form);
  EXPECT_EQ(form.days, QStringList({"2024-01-02=B1", "2024-01-06=B17"}));
  // Emptied so that the second run is compared on its own.
  form.days.clear();
  Setup_Ary(197) = "NO";
  VisitDays_Mark(form);
  EXPECT_EQ(form.days, QStringList({"2024-01-02=B1", "2024-01-03=B2", "2024-01-06=B17"}));
}

TEST(RareAid, ColumnAndRule) {
  Spread g(5, 22);
  // The column is appended after the existing 22, so it becomes number 23.
  RareAid_ColumnAdd(g);
  EXPECT_EQ(g.MaxCols(), 23);
  EXPECT_EQ(g.GetText(0, 23), "희귀질환 지원금");
  EXPECT_DOUBLE_EQ(g.ColWidth(23), 11.5);
  EXPECT_EQ(g.Format(3, 23).type, CellType::Integer);
  EXPECT_DOUBLE_EQ(g.Format(3, 23).maxValue, 999999999);

  // Pairs of cases fix the limits: with gb6 at 2 the rule starts on 2008-04-01, not the day
  // before, and in 2024 a gb3 of 24 applies while 25 and 26 do not.
  struct Case {
    const char* ymd;
    int16_t gb3, gb6;
    bool applies;
  } cases[] = {{"20000101", 21, 0, true},  {"20000101", 5, 3, true},   {"20000101", 20, 0, true},
               {"20240101", 25, 2, false}, {"20240101", 26, 2, false}, {"20080331", 0, 2, false},
               {"20080401", 0, 2, true},   {"20240101", 0, 3, false},  {"20240101", 24, 2, true}};
  for (const Case& c : cases) EXPECT_EQ(RareAid_Applies(c.ymd, c.gb3, c.gb6), c.applies) << c.ymd << " " << c.gb3;
}

class DiscountTest : public MisuTest {
 public:
  void SetUp() override {
    MisuTest::SetUp();
    MakeList("2024");
    // SPrice is already net of the old discount, so the amount before discount is 20000 + 1000 =
    // 21000.
    AddVisit("20240110", "1001", {{"SPrice", 20000}, {"SHPrice", 20000}, {"SHPrice_CD", 5000}, {"Dc", 1000}});
    form.mask[0] = "1001";
    form.text[0] = "홍길동";
    form.grids[4].SetText(2, kPayDate, "2024-01-10");
  }
  QString Calls() const { return form.calls.join(","); }
  // Compared as one joined string, so the order matters and an extra call fails the test too.
  const QString kReload = "VisitPay_History_Load:1001,VisitGrid_Format,PayWait_Search";
};

// The new discount replaces the old one instead of adding to it: 21000 - 3000 = 18000. SHPrice_CH
// is then 18000 less the 5000 in SHPrice_CD, giving 13000.
TEST_F(DiscountTest, AppliedToTheStoredAmounts) {
  form.grids[4].SetText(2, kPayDc, "3000");
  script_->Answer(vbYes);
  VisitDc_Apply(form, 2);
  EXPECT_EQ(VisitCol("20240110", "1001", "SPrice").toInt(), 18000);
  EXPECT_EQ(VisitCol("20240110", "1001", "SHPrice").toInt(), 18000);
  EXPECT_EQ(VisitCol("20240110", "1001", "SHPrice_CH").toInt(), 13000);
  EXPECT_EQ(VisitCol("20240110", "1001", "Dc").toInt(), 3000);
  EXPECT_EQ(Calls(), kReload);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].title, "DC금액적용");
  // The second button, No, is the default, so pressing Enter by habit changes nothing.
  EXPECT_EQ(script_->Shown()[0].buttons, vbYesNo + vbExclamation + vbDefaultButton2);
}

// A discount beyond the amount before discount (here 20000 + 1000) would leave a negative amount.
TEST_F(DiscountTest, DiscountAboveTheAmountIsRefused) {
  // One won above the limit, and a negative amount.
  for (const char* dc : {"21001", "-10"}) {
    form.grids[4].SetText(2, kPayDc, dc);
    script_->Answer(vbYes);
    VisitDc_Apply(form, 2);
    EXPECT_EQ(VisitCol("20240110", "1001", "SPrice").toInt(), 20000) << dc;
    EXPECT_EQ(VisitCol("20240110", "1001", "Dc").toInt(), 1000) << dc;
  }
  // Two messages for each of the two refused amounts; the refusal comes second, hence index 1
  // below.
  EXPECT_EQ(Messages().size(), 4);
  EXPECT_EQ(Messages()[1], "DC금액은 진료비(21000원)보다 클 수 없습니다.");
  // the whole amount is a valid discount
  form.grids[4].SetText(2, kPayDc, "21000");
  // The refusals stored nothing, so the limit is still 21000 and this discount brings the price to
  // exactly 0.
  script_->Answer(vbYes);
  VisitDc_Apply(form, 2);
  EXPECT_EQ(VisitCol("20240110", "1001", "SPrice").toInt(), 0);
}

// The reload runs after a No and after a missing visit as well; only a year without a list ends
// with no call at all.
TEST_F(DiscountTest, NoOnlyReloadsAndMissingVisitIsTold) {
  form.grids[4].SetText(2, kPayDc, "3000");
  script_->Answer(vbNo);
  VisitDc_Apply(form, 2);
  EXPECT_EQ(VisitCol("20240110", "1001", "Dc").toInt(), 1000);
  EXPECT_EQ(Calls(), kReload);

  // The call log accumulates, so it is emptied before each further case.
  form.calls.clear();
  form.grids[4].SetText(3, kPayDate, "2024-02-01");
  script_->Answer(vbYes);
  VisitDc_Apply(form, 3);
  EXPECT_EQ(Messages().last(), "접수를 먼저 하시고 다시 등록하세요.");
  EXPECT_EQ(Calls(), kReload);

  form.calls.clear();  // a year without a visit list: nothing at all
  form.grids[4].SetText(4, kPayDate, "2019-02-01");
  script_->Answer(vbYes);
  VisitDc_Apply(form, 4);
  EXPECT_TRUE(form.calls.isEmpty());
}

// Until a row of the day is known, nothing may be written: the amount would otherwise land in row
// 0, the heading row.
TEST_F(MisuTest, RefundGoesIntoTheDaysRow) {
  form.mask[5] = "3000";
  Refund_ToTodayRow(form);
  EXPECT_EQ(form.grids[4].GetText(0, kPayHPrice), "");
  form.todayRow = 4;
  Refund_ToTodayRow(form);
  EXPECT_EQ(form.grids[4].GetText(4, kPayHPrice), "3000");
}

}  // namespace
}  // namespace qel::test
