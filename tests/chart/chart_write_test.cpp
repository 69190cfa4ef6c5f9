// The chart write: exactly the rows of a visit (pages by line count, keys, the claim header of page
// 1, the dated or standing diagnoses, the symptom text), one transaction per visit (a failing row
// leaves the stored visit as it was), and a save killed at any point leaving the old or the new
// visit, never a mix. Beside it the frequency check and the special-code dialogs' rules.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "chart/chart_write.h"
#include "chart/frm_spnum.h"
#include "chart/order_repeat.h"
#include "core/paths.h"
#include "core/choice_dialogs.h"
#include "core/text_width.h"
#include "core/records/chart_records.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

class ChartWriteTest : public VisitDbTest {
 protected:
  void SetUp() override {
    VisitDbTest::SetUp();
    Setup_Ary(14) = "02";
    MakeChart("2612");
    Visit_Claim = VisitClaimAmounts{};
    Calc_Surgery = 0;
    Calc_Physio = 0;
  }
  void TearDown() override {
    ChartTemp_Clear(1);
    Cht_LineCount = Cht_PreCount = 0;
    Clear_Present();
    VisitDbTest::TearDown();
  }
  // n order lines "<prefix>0001".. and the symptom lines.
  static void Lines(int n, const QString& prefix = "C", const QStringList& symptoms = {}) {
    ChartTemp_Clear(1);
    for (int i = 1; i <= n; ++i) {
      ChartTemp[1].code[size_t(i)] = prefix + QStringLiteral("%1").arg(i, 4, 10, QLatin1Char('0'));
      ChartTemp[1].name[size_t(i)] = prefix + QStringLiteral(" 처방 %1").arg(i);
      ChartTemp[1].dos[size_t(i)] = 1;
      ChartTemp[1].day[size_t(i)] = 3;
      ChartTemp[1].yb[size_t(i)] = "3A0001234";
      ChartTemp[1].br1[size_t(i)] = 11;
    }
    Cht_LineCount = int16_t(n);
    Clear_Present();
    for (int j = 0; j < symptoms.size(); ++j) Rec_Present.pre[j + 1] = symptoms[j];
    Cht_PreCount = int16_t(symptoms.size());
  }
  ChartWriteVisit Visit(int gb1 = 1, const QString& date = "20261217") {
    ChartWriteVisit v;
    v.chartNo = "100";
    v.date = date;
    v.gb = {int16_t(gb1), 4, 0, 1, 0, 0};
    v.name = "홍길동";
    v.johapBun = 1;
    v.johap = "J1";
    v.bohoSung = "12345";
    v.jumin = "9001011234567";
    v.pnm = "홍아버지";
    v.kwanGe = 2;
    v.dx = &dx_;
    return v;
  }
  QStringList SlipKeys(const QString& yymm = "2612") {
    auto db = Database::Open(ChartPath(yymm), Database::ReadOnly);
    QStringList keys;
    Query q(*db, "SELECT Key FROM slip ORDER BY Key");
    while (q.Next()) keys << q.Value(0).toString().trimmed();
    return keys;
  }
  bool Page(const QString& key) { return Find_Data(35, key, ChartPath("2612"), 1); }

  Spread dx_{12, 12};
};

TEST_F(ChartWriteTest, PagesByLineCountWithTheirKeys) {
  const struct {
    int lines;
    QStringList keys;
  } cases[] = {{0, {"20261217100^01"}},
               {30, {"20261217100^01"}},
               {31, {"20261217100^01", "20261217100^02"}},
               {90, {"20261217100^01", "20261217100^02", "20261217100^03"}}};
  for (const auto& c : cases) {
    Data_CloseAll();
    Database::Open(ChartPath("2612"), Database::ReadWrite)->Exec("DELETE FROM slip");
    Lines(c.lines);
    ASSERT_TRUE(ChtWrite(Visit()));
    EXPECT_EQ(SlipKeys(), c.keys) << c.lines;
    for (int p = 1; p <= c.keys.size(); ++p) {
      ASSERT_TRUE(Page(c.keys[p - 1]));
      EXPECT_EQ(Rec_Slip.tn[1], c.keys.size()) << c.lines;
      EXPECT_EQ(Trim(Rec_Slip.No), QStringLiteral("0%1").arg(p));
      EXPECT_EQ(Trim(Rec_Slip.Ln[1].code), c.lines == 0 ? QString() : QStringLiteral("C%1").arg(30 * (p - 1) + 1, 4, 10, QChar('0')));
    }
  }
  // 31 lines: line 31 in slot 1 of page 2, the other slots blank
  Lines(31);
  ASSERT_TRUE(ChtWrite(Visit()));
  ASSERT_TRUE(Page("20261217100^02"));
  EXPECT_EQ(Trim(Rec_Slip.Ln[1].code), "C0031");
  EXPECT_EQ(Trim(Rec_Slip.Ln[1].yb), "3A000");
  EXPECT_EQ(Rec_Slip.Ln[1].bun, 11);
  EXPECT_EQ(Trim(Rec_Slip.Ln[2].code), "");
  EXPECT_EQ(Trim(Rec_Slip.Ln[30].nm), "");
}

TEST_F(ChartWriteTest, FirstPageCarriesTheClaimHeaderOnly) {
  Lines(35, "C", {"기침", "발열"});
  Visit_Claim.Tot = 12380;
  Visit_Claim.bu = 3700;
  Visit_Claim.Cho = 8680;
  Visit_Claim.YulYek = 1;
  Calc_Surgery = 9;
  Calc_Physio = 1;
  ChartWriteVisit v = Visit(13);
  v.marker = true;
  v.dayNote = "  ";
  ASSERT_TRUE(ChtWrite(v));
  ASSERT_TRUE(Page("20261217100^01"));
  EXPECT_EQ(Trim(Rec_Slip.DefDay), "2026-12-17");
  EXPECT_EQ(Rec_Slip.Johap_Bun, 7);  // car insurance, whatever the insurer kind
  EXPECT_EQ(Trim(Rec_Slip.Johap), "J1");
  EXPECT_EQ(Rec_Slip.KwanGe, 2);
  EXPECT_EQ(Trim(Rec_Slip.PNm), "홍아버지");
  EXPECT_EQ(Trim(Rec_Slip.Nm), "홍길동");
  EXPECT_FLOAT_EQ(Rec_Slip.Tot, 12380);
  EXPECT_FLOAT_EQ(Rec_Slip.bu, 3700);
  EXPECT_EQ(Rec_Slip.YulYek, 1);
  EXPECT_EQ(Rec_Slip.gb[1], 13);
  EXPECT_EQ(Rec_Slip.gb[5], 2);  // this workstation's room
  EXPECT_EQ(Rec_Slip.tn[2], 1);
  EXPECT_EQ(Trim(Rec_Slip.tt[1]), "9");
  EXPECT_EQ(Trim(Rec_Slip.tt[2]), "1");
  EXPECT_EQ(Trim(dx_.GetText(1, 5)), "1");  // the first diagnosis marked surgical
  ASSERT_TRUE(Page("20261217100^02"));
  EXPECT_EQ(Trim(Rec_Slip.tt[1]), "9");
  EXPECT_EQ(Trim(Rec_Slip.tt[2]), "");
  EXPECT_EQ(Trim(Rec_Slip.Johap), "");
  EXPECT_FLOAT_EQ(Rec_Slip.Tot, 0);
  ASSERT_TRUE(Find_Data(37, "20261217100", ChartPath("2612"), 1));
  EXPECT_EQ(Trim(Rec_Present.pre[2]), "발열");
  EXPECT_EQ(Rec_Present.tn[2], 1);
}

TEST_F(ChartWriteTest, DiagnosesGoToTheDatedOrTheStandingList) {
  dx_.SetText(1, 1, "j00");
  dx_.SetText(1, 2, "급성 비인두염");
  dx_.SetText(3, 1, "K29");
  dx_.SetText(3, 9, "H");
  dx_.SetText(5, 1, "M54");
  dx_.SetRow(5);
  dx_.SetCol(-1);
  dx_.SetBackColor(33023);
  Lines(1);
  ASSERT_TRUE(ChtWrite(Visit(1)));
  ASSERT_TRUE(Find_Data(330, "100^01^20261217", ChartPath("2612"), 1));
  EXPECT_EQ(Trim(Rec_DisDay.Dx[1].code), "J00");
  EXPECT_EQ(Trim(Rec_DisDay.Dx[2].code), "K29");
  EXPECT_EQ(Trim(Rec_DisDay.sang[2]), "H");
  EXPECT_EQ(Trim(Rec_DisDay.Dx[3].code), "M54");
  EXPECT_EQ(Trim(Rec_DisDay.Dx[3].day), "20261217");
  EXPECT_EQ(Trim(Rec_DisDay.Dx[4].code), "");
  // class 7 (insurance inpatient) keeps the standing list, under the visit's group code
  Lines(1);
  ASSERT_TRUE(ChtWrite(Visit(7)));
  ASSERT_TRUE(Find_Data(33, "100^02", ChartPath("2612"), 1));
  EXPECT_EQ(Trim(Rec_ChtDis.Sw), "02");
  EXPECT_EQ(Trim(Rec_ChtDis.Dx[3].code), "M54");
  EXPECT_EQ(Trim(Rec_ChtDis.temptext[3]), "9");  // the stored line 3, not grid row 3
  EXPECT_EQ(Trim(Rec_ChtDis.temptext[2]), "");
  // a hospital-type institution keeps every visit's diagnoses in the standing list
  Hosp_Kind = true;
  EXPECT_FALSE(Dis_KeptByDay("20261217", 1));
  Hosp_Kind = false;
  EXPECT_FALSE(Dis_KeptByDay("20070630", 1));
  EXPECT_TRUE(Dis_KeptByDay("20070701", 16));
}

TEST_F(ChartWriteTest, SurplusPagesGoAndARecalculationKeepsTheRest) {
  Lines(90, "A", {"기침"});
  ASSERT_TRUE(ChtWrite(Visit()));
  Lines(35, "B");
  ChartWriteVisit v = Visit();
  v.pagesLoaded = 3;
  Calc_Mode = 1;
  ASSERT_TRUE(ChtWrite(v));  // a recalculation removes no page and keeps the symptoms
  EXPECT_EQ(SlipKeys().size(), 3);
  EXPECT_TRUE(Find_Data(37, "20261217100", ChartPath("2612"), 1));
  Calc_Mode = 0;
  ASSERT_TRUE(ChtWrite(v));
  EXPECT_EQ(SlipKeys(), QStringList({"20261217100^01", "20261217100^02"}));
  EXPECT_FALSE(Find_Data(37, "20261217100", ChartPath("2612"), 1));  // no symptom line: removed
}

TEST_F(ChartWriteTest, AFailingRowLeavesTheStoredVisitAsItWas) {
  Lines(90, "A", {"기침"});
  ASSERT_TRUE(ChtWrite(Visit()));
  Data_CloseAll();
  ASSERT_TRUE(Database::Open(ChartPath("2612"), Database::ReadWrite)
                  ->Exec("CREATE TRIGGER refuse BEFORE UPDATE ON slip WHEN NEW.No = '03' BEGIN SELECT RAISE(ABORT, 'disk'); END"));
  Lines(90, "B", {"두통"});
  EXPECT_FALSE(ChtWrite(Visit()));
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().endsWith("CH2612 데이타베이스 확인")) << script_->Messages().last().toStdString();
  for (const QString& key : SlipKeys()) {
    ASSERT_TRUE(Page(key));
    EXPECT_TRUE(Trim(Rec_Slip.Ln[1].code).startsWith("A")) << key.toStdString();
  }
  ASSERT_TRUE(Find_Data(37, "20261217100", ChartPath("2612"), 1));
  EXPECT_EQ(Trim(Rec_Present.pre[1]), "기침");
}

TEST_F(ChartWriteTest, VerifyBeforeAsksOnlyOverStoredLines) {
  Lines(3);
  ASSERT_TRUE(ChtWrite(Visit()));
  EXPECT_EQ(ChtWrite_Verify_before("100", "20261217", 3), 0);
  script_->Answer(vbNo);
  EXPECT_EQ(ChtWrite_Verify_before("100", "20261217", 0), vbNo);
  EXPECT_EQ(script_->Shown().back().title, "확인");
  EXPECT_EQ(ChtWrite_Verify_before("200", "20261217", 0), 0);
  // the read-back warns about a first page that disagrees
  ChtWrite_Verify_after("100", "20261217", 0);
  EXPECT_EQ(script_->Messages().last(), "다시 저장을 하세요. 다른사용자가 사용중입니다.");
  ChtWrite_Verify_after("300", "20261217", 0);
  EXPECT_EQ(script_->Messages().last(), "데이타베이스 확인 후 챠트를 다시 저장하세요.");
}

// A desk saves the visit over and over, alternating two versions (each marked with its save: even
// saves A, odd saves B), killed on its progress or while the month file's journal stands: after every
// kill the visit in the file is one whole version, and never older than a save the desk was told.
TEST_F(ChartWriteTest, KilledSavesLeaveTheOldOrTheNewVisit) {
  Lines(90, "A", {"기침", "0"});
  ASSERT_TRUE(ChtWrite(Visit()));
  // the save whose version is stored; -1 when the visit is not one whole version
  auto stored = [this]() -> int {
    const QStringList keys = SlipKeys();
    if (keys.isEmpty() || !Page(keys[0])) return -1;
    const bool a = Trim(Rec_Slip.Ln[1].code).startsWith("A");
    if (keys.size() != (a ? 3 : 2)) return -1;
    for (const QString& key : keys)
      if (!Page(key) || Trim(Rec_Slip.Ln[1].code).left(1) != (a ? "A" : "B") || Rec_Slip.tn[1] != (a ? 3 : 2)) return -1;
    if (!Find_Data(37, "20261217100", ChartPath("2612"), 1) || Trim(Rec_Present.pre[1]) != (a ? "기침" : "두통"))
      return -1;
    const int k = Trim(Rec_Present.pre[2]).toInt();
    return k % 2 == (a ? 0 : 1) ? k : -1;
  };
  Write_Path p;
  p.save = [this](Desk_Log& log, int, int k) {
    ChartWriteVisit v = Visit();
    v.pagesLoaded = 3;
    if (k % 2) Lines(35, "B", {"두통", QString::number(k)});
    else Lines(90, "A", {"기침", QString::number(k)});
    log.Start(k);
    if (ChtWrite(v))
      log.Ok(QString::number(k), k);
    else
      log.Refused(k);
  };
  p.check = [&](const QString&, int, int k) { return stored() >= k ? Held::Whole : Held::Lost; };
  int seenA = 0, seenB = 0;
  Kill_Plan plan;
  plan.kills = 12;
  plan.each = 8;  // a desk given more saves than a kill lets it make
  plan.spread = 30;
  plan.journal = root_->Local(ChartPath("2612")) + "-journal";
  plan.seed = 29;
  plan.after_each = [&](int kill) {
    const int k = stored();
    if (k < 0) ADD_FAILURE() << "after kill " << kill << " the visit is not one whole version";
    else (k % 2 ? seenB : seenA)++;
    Data_CloseAll();
  };
  bool failed = true;
  const Race_Tally t = Kill_Loop(p, plan, root_->Local("C:\\QEL"), &failed);
  std::printf("visit saves under kills: %s; versions seen A %d, B %d\n", qPrintable(t.Text()), seenA, seenB);
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, plan.kills / 2) << "the kills fell inside the saves";
  EXPECT_GT(seenA + seenB, 0);
}

// --- the frequency check ------------------------------------------------------------------------

class RepeatCheckTest : public ChartWriteTest {
 protected:
  // An earlier visit on the date with the code charged.
  void Charged(const QString& date, const QString& code, int16_t sw = 0) {
    if (!File_Exists(ChartPath(date.mid(2, 4)))) MakeChart(date.mid(2, 4));
    Clear_Slip();
    Rec_Slip.Key = date + "100^01";
    Rec_Slip.code = "100";
    Rec_Slip.YMD = date;
    Rec_Slip.No = "01";
    Rec_Slip.Ln[1].code = code;
    Rec_Slip.Ln[1].sw = sw;
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, ChartPath(date.mid(2, 4)), 1), 0);
  }
  // The visit's one line with its limits; returns its code and switch after the check.
  QString Check(const QString& date, float tt1, float tt2, float tt3, const QString& code = "MM101") {
    ChartTemp_Clear(1);
    ChartTemp[1].code[1] = code;
    ChartTemp[1].tt1[1] = tt1;
    ChartTemp[1].tt2[1] = tt2;
    ChartTemp[1].tt3[1] = tt3;
    tooWide_ = Order_RepeatCheck("100", date);
    return Trim(ChartTemp[1].code[1]) + "/" + QString::number(ChartTemp[1].sw[1]);
  }
  QStringList tooWide_;
};

TEST_F(RepeatCheckTest, LimitsMarkTheOffendingLine) {
  Setup_Ary(151) = "1";
  Charged("20260301", "MM101");
  Charged("20260309", "MM101");
  EXPECT_EQ(Check("20260315", 7, 0, 0), "MM101+/0");  // 6 days after the counted 9th
  EXPECT_EQ(Check("20260317", 7, 0, 0), "MM101/0");
  EXPECT_EQ(Check("20260305", 0, 2, 0), "MM101/0");   // the 9th is later: one charge in the window
  Setup_Ary(151) = "2";
  EXPECT_EQ(Check("20260315", 7, 0, 0), "MM101/1");
  Setup_Ary(151) = "0";
  EXPECT_EQ(Check("20260315", 7, 0, 0), "MM101/0");
  Calc_Mode = 1;
  Setup_Ary(151) = "1";
  EXPECT_EQ(Check("20260315", 7, 0, 0), "MM101/1");  // a recalculation switches it off
  Calc_Mode = 0;
}

TEST_F(RepeatCheckTest, SevenDayWindowAndOwnMonth) {
  Setup_Ary(151) = "1";
  Charged("20260301", "MM101");
  Charged("20260303", "MM101");
  EXPECT_EQ(Check("20260305", 0, 2, 0), "MM101+/0");
  EXPECT_EQ(Check("20260308", 0, 2, 0), "MM101/0");
  Charged("20260227", "MM200");
  EXPECT_EQ(Check("20260302", 3, 0, 0, "MM200"), "MM200+/0");
  Setup_Ary(449) = "YES";  // the previous month's charge does not count
  EXPECT_EQ(Check("20260302", 3, 0, 0, "MM200"), "MM200/0");
  Setup_Ary(449) = "";
  // a switched-off earlier charge is no charge
  Charged("20260310", "MM300", 1);
  EXPECT_EQ(Check("20260311", 3, 0, 0, "MM300"), "MM300/0");
}

TEST_F(RepeatCheckTest, ATenCharacterCodeIsSwitchedOffInsteadOfCutMark) {
  Setup_Ary(151) = "1";
  Charged("20260301", "ABCDEFGHIJ");
  EXPECT_EQ(Check("20260303", 7, 0, 0, "ABCDEFGHIJ"), "ABCDEFGHIJ/1");
  EXPECT_EQ(tooWide_, QStringList({"ABCDEFGHIJ"}));
}

// --- the special-code dialogs ---------------------------------------------------------------------

TEST(SpNum, ShippedRowsAndCompletion) {
  const auto& v = SpNum_DefaultV();
  ASSERT_EQ(v.size(), 169u);
  EXPECT_EQ(v[0].code, "V001");
  EXPECT_EQ(v[0].to, "20031231");
  EXPECT_EQ(v[1].text, "인공신장투석 실시 당일");
  EXPECT_EQ(v[48].code, "V101");
  EXPECT_EQ(v[145].code, "V191");
  EXPECT_EQ(v[148].code, "V194");
  EXPECT_EQ(v[149].code, "V201");
  EXPECT_EQ(v[168].code, "V218");
  int ended = 0;
  for (const auto& r : v) ended += r.to.isEmpty() ? 0 : 1;
  EXPECT_EQ(ended, 29);
  EXPECT_EQ(SpNum_DefaultF().size(), 3u);
  const struct {
    const char* typed;
    QChar letter;
    const char* code;
  } cases[] = {{"3", 'V', "V003"}, {"27", 'V', "V027"}, {"193", 'V', "V193"}, {"v0271", 'V', "V0271"},
               {"V1", 'V', "V0V1"}, {"1", 'F', "F001"}};
  for (const auto& c : cases) EXPECT_EQ(SpNum_Complete(c.typed, c.letter), c.code) << c.typed;
}

class SpNumDialog : public VisitDbTest {};

TEST_F(SpNumDialog, ConfirmTrimsTheCodeAndTheClinicFileReplacesTheList) {
  FrmSpNum d(nullptr);
  Sel_Code.clear();
  d.Text1->setText("  ");
  d.Command1_Click(0);
  EXPECT_EQ(Sel_Code, "");  // a blank box keeps the dialog open
  d.Text1->setText(" v193 ");
  d.Command1_Click(0);
  EXPECT_EQ(Sel_Code, "V193");
  // a click on a row takes its code; the heading row changes nothing
  d.sp1_Click(1, 146);
  EXPECT_EQ(d.Text1->text(), "V191");
  d.sp1_Click(1, 0);
  EXPECT_EQ(d.Text1->text(), "V191");
  d.startRow = 146;
  d.Form_Activate();
  EXPECT_EQ(d.sp1->ActiveRow(), 146);

  root_->WriteFile("c:\\qel\\db\\ini\\SpNumV.txt", "# the clinic's list\nV999\t새 특정기호\t20260101\t\n");
  FrmSpNum mine(nullptr);
  ASSERT_EQ(mine.sp1->MaxRows(), 1);
  EXPECT_EQ(mine.sp1->GetText(1, 2), "새 특정기호");
  FrmSpNum f(nullptr, true);
  EXPECT_EQ(f.sp1->MaxRows(), 3);
  f.Text1->setText("4");
  f.Text1_Enter();
  EXPECT_EQ(f.Text1->text(), "F004");
}

}  // namespace
}  // namespace qel::test
