// The industrial-accident claim tab of the claim statistics window: the forms' prefill, the care-fee and
// after-effect lists of a month, the option buttons, the office names kept per workstation and the prints.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <memory>

#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/claim/san_claim.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace san_claim_test {

// One row to seed into a month's claims. In the tests below, claims with bun 80 are counted in
// column 7 of the care-fee form and those with bun 81 in column 8.
struct SanHead {
  const char* code;
  int bun;
  const char* workplace;
  const char* name;
  double tot;
  // Any nonzero value moves the claim from the care-fee list to the after-effect list; the tests
  // use both 1 and 2.
  int afterEffect = 0;  // tn3 of the month's inpatient row (none when 0)
};

// Each test gets a fixed clock, known settings and a dialog script that collects messages. Tests
// seed data with Month and drive the window through Open, or take the bare window from Window.
class SanClaim : public ::testing::Test {
 protected:
  void SetUp() override {
    // With the clock in January 2027 the window opens on a different month from the December 2026
    // that Open selects, so a form still showing the prefilled month would be noticed.
    Clock_Set(QDateTime(QDate(2027, 1, 20), QTime(9, 0)));
    // the window opens on the clock's month: no year or month another fixture set stands in for it
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    // The settings are loaded before the entries below are overwritten, so the forms are prefilled
    // from these values.
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Ini_File.clear();
    Setup_Ary(270) = "12345678";
    Setup_Ary(7) = "";
    Setup_Ary(8) = "서울시 강남구";
    Setup_Ary(11) = "김원장";
    hooks_ = TableProgram_Hooks();
    script_ = std::make_unique<Dialog_Script>();
  }
  // The window is destroyed first, while the script and hooks it worked with still exist.
  void TearDown() override {
    w_.reset();
    script_.reset();
    hooks_.Clear();
    Ini_File.clear();
    Clock_Set(QDateTime());
  }
  // Writes the claims to the database for December 2026, the month that Open selects.
  void Month(const std::vector<SanHead>& heads) {
    const QString path = Db_Ask + "2612.mdb";
    {
      // The inner scope closes this handle before Insert_Row is given the same path.
      auto db = Database::Open(path, Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, 25));
    }
    int n = 0;
    for (const SanHead& h : heads) {
      // Keys run S1, S2 and so on in list order, separate from the patient code. Every claim gets
      // the same care period, which the list shows as 2026.12.01~2026.12.31.
      Insert_Row(path, "ask_head",
                 {{"Key", QStringLiteral("S%1").arg(++n)}, {"code", h.code}, {"Johap_Bun", h.bun}, {"Boho_Sung", h.workplace},
                  {"Nm", h.name}, {"Tot", h.tot}, {"NaeWon", "20261201,20261231"}});
      // A claim without this row counts as a care-fee claim. AsCode is the month padded with two
      // blanks, the same form the tests pass to IpInf_SanKind.
      if (h.afterEffect)
        Insert_Row(Db_IpInf + ".mdb", "ipinf",
                   {{"Key", QStringLiteral("%1^9").arg(h.code)}, {"code", h.code}, {"AsCode", "202612  "}, {"tn3", h.afterEffect}});
    }
  }
  // Built on first use, so a test can store an office name before the constructor reads it. Later
  // calls return the same window until w_ is reset.
  FrmTbl5& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl5>();
    return *w_;
  }
  // Chooses year, month and tab before pressing the button that loads the claims. A second call
  // reloads in the existing window, so state left from the first load is exercised too.
  FrmTbl5& Open() {
    FrmTbl5& w = Window();
    w.ComboY[0]->setCurrentIndex(w.ComboY[0]->findText("2026년"));
    w.ComboM[0]->setCurrentIndex(w.ComboM[0]->findText("12월"));
    w.TabTbl->setCurrentIndex(6);
    w.Cmdmain_Click(4);
    return w;
  }
  // Starts at row 1 because row 0 holds the headings; the total row is included.
  static QStringList Column(const Spread& g, int c) {
    QStringList out;
    for (int r = 1; r <= g.MaxRows(); ++r) out << g.GetText(r, c);
    return out;
  }

  // Declared first and so destroyed last, after the window.
  TempRoot root_{true};
  HookTable hooks_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl5> w_;
};

// Two dates are reformatted with either a comma or a tilde between them; other text, such as a
// list of days, passes through unchanged.
TEST(SanClaimText, CarePeriodFromTwoDates) {
  struct Case {
    const char* naewon;
    const char* shown;
  } cases[] = {{"20080301,20080331", "2008.03.01~2008.03.31"},
               {"20080301~20080331", "2008.03.01~2008.03.31"},
               {"15,16,17", "15,16,17"},
               {"", ""}};
  for (const Case& c : cases) EXPECT_EQ(San_CarePeriod(c.naewon), c.shown) << c.naewon;
}

TEST_F(SanClaim, LoadPrefillsBothFormsAndHidesTheAfterEffectForm) {
  ChartIni_Put("통계", "청구현황-산재공단명칭", "seoul office");
  FrmTbl5& w = Window();
  // Grid 0 is the care-fee form, 2 the after-effect form, and 1 the list that both share.
  const Spread& a = *w.Sp_W_San[0];
  const Spread& b = *w.Sp_W_San[2];
  EXPECT_EQ(a.GetText(2, 2), "(별지 제16호 서식)");
  EXPECT_EQ(b.GetText(31, 2), "※ 구비서류 : 내역서 및 영수증, 기타 지급에 필요한 서류");
  EXPECT_EQ(a.GetText(9, 4), "12345678");
  EXPECT_EQ(a.GetText(10, 4), "(      ) 서울시 강남구");
  EXPECT_EQ(b.GetText(6, 5), "서울시 강남구");
  EXPECT_EQ(a.GetText(20, 3), "2027년 1월분");
  // This form pads the month to two digits, while the after-effect form below writes it unpadded.
  EXPECT_EQ(a.GetText(22, 8), "2027년 01월 20일");
  EXPECT_EQ(b.GetText(13, 8), "2027년 1월 20일");
  EXPECT_EQ(a.GetText(25, 4), "SEOUL OFFICE");  // as the workstation file reads back
  EXPECT_EQ(b.GetText(18, 7), "");
  // isHidden reads the view's own state, so the check works without the window being on screen.
  EXPECT_TRUE(w.Sp_W_SanView[2]->isHidden());
  EXPECT_TRUE(w.optReport[0]->isChecked());
  EXPECT_EQ(w.optReport[1]->text(), "후유증상비용청구서");
  EXPECT_EQ(w.Sp_W_San[1]->GetText(0, 9), "사감사유");
}

TEST_F(SanClaim, OpenSplitsCareFeeAndAfterEffectClaims) {
  // The after-effect claim sits between care-fee claims, and the last row is a care-fee claim,
  // which decides what Open shows. The blanks around the first name must be trimmed.
  Month({{"C1", 80, "가공장", " 홍길동 ", 100000},
         {"C2", 80, "나공장", "이몽룡", 50000},
         {"A1", 81, "가공장", "성춘향", 7000, 1},
         {"C3", 81, "다공장", "변학도", 3000}});
  FrmTbl5& w = Open();
  EXPECT_TRUE(script_->Shown().empty());
  const Spread& a = *w.Sp_W_San[0];
  const Spread& list = *w.Sp_W_San[1];
  // the last row read was a care-fee claim: its list and figures
  EXPECT_EQ(Column(list, 2), (QStringList{"홍길동", "이몽룡", "변학도", " 합    계"}));
  // 100000 + 50000 + 3000 = 153000; the after-effect claim's 7000 stays out of the total.
  EXPECT_EQ(Column(list, 4), (QStringList{"100000", "50000", "3000", "153000"}));
  EXPECT_EQ(list.GetText(1, 1), "가공장");
  EXPECT_EQ(list.GetText(1, 3), "2026.12.01~2026.12.31");
  EXPECT_EQ(a.GetText(17, 4), "3");
  EXPECT_EQ(a.GetText(17, 7), "2");
  EXPECT_EQ(a.GetText(17, 8), "1");
  EXPECT_EQ(a.GetText(18, 4), "153000");
  EXPECT_EQ(a.GetText(18, 7), "150000");
  EXPECT_EQ(a.GetText(18, 8), "3000");
  // The sentence names the first claimant and counts the others: 3 claims give 2 more.
  EXPECT_EQ(a.GetText(20, 4), "홍길동 외 2명에 대한 진료비를 위와 같이 청구합니다.");
  EXPECT_EQ(a.GetText(20, 3), "2026년 12월분");

  // the after-effect list replaces the list and its form is shown; what the clerk typed goes
  ChartIni_Put("통계", "청구현황-산재후유증상공단명칭", "부산지사");
  w.optReport[1]->click();
  EXPECT_EQ(Column(list, 2), (QStringList{"성춘향", " 합    계"}));
  EXPECT_EQ(w.Sp_W_San[2]->GetText(10, 6), "1");
  EXPECT_EQ(w.Sp_W_San[2]->GetText(10, 11), "7000");
  EXPECT_TRUE(w.Sp_W_SanView[0]->isHidden());
  EXPECT_FALSE(w.Sp_W_SanView[2]->isHidden());
  w.Sp_W_San[1]->SetText(1, 5, "6000");
  w.Sp_W_San[1]->SetText(1, 9, "과잉");
  w.optReport[0]->click();
  w.optReport[1]->click();
  EXPECT_EQ(w.Sp_W_San[1]->GetText(1, 5), "");
  EXPECT_EQ(w.Sp_W_San[1]->GetText(1, 9), "");
  // Switching between the forms must leave the stored name as it is.
  EXPECT_EQ(ChartIni_Get("통계", "청구현황-산재후유증상공단명칭", ""), "부산지사");

  // the next Open takes the kept office name
  Open();
  EXPECT_EQ(w.Sp_W_San[2]->GetText(18, 7), "부산지사");
}

TEST_F(SanClaim, OutpatientOnlyMonthsEmptyMonthsAndMissingDatabases) {
  // no claim database: named by the system's message, the list emptied
  FrmTbl5& w = Window();
  // Starts with two rows, so that zero afterwards proves the list was emptied.
  w.Sp_W_San[1]->SetMaxRows(2);
  Open();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "마스터화일이 작성되어 있지 않습니다.");
  EXPECT_EQ(w.Sp_W_San[1]->MaxRows(), 0);
  // before any care-fee claim was read the option keeps the blank sentence
  w.optReport[0]->click();
  EXPECT_EQ(w.Sp_W_San[0]->GetText(20, 4), "       외     명에 대한 진료비를 위와 같이 청구합니다.");
  // Blank while nothing has been read, unlike the "0" a loaded month shows for a group without
  // claims.
  EXPECT_EQ(w.Sp_W_San[0]->GetText(17, 4), "");

  Month({{"C1", 81, "가공장", "홍길동", 1000}, {"C2", 81, "나공장", "이몽룡", 2000}});
  Open();
  const Spread& a = *w.Sp_W_San[0];
  EXPECT_EQ(a.GetText(17, 4), "2");
  EXPECT_EQ(a.GetText(17, 7), "0");
  EXPECT_EQ(a.GetText(18, 4), "3000");
  EXPECT_EQ(a.GetText(18, 7), "0");
  EXPECT_EQ(IpInf_SanKind("202612  ", "C1"), 0);

  // an inpatient database that cannot be read: every claim taken as a care-fee claim, and said so
  const auto holder = Db_MakeUnreadable(Db_IpInf + ".mdb", true);
  // Starts true, so false can come only from the call. The result is 0 for a missing row and for a
  // failed read alike; ok tells them apart.
  bool ok = true;
  EXPECT_EQ(IpInf_SanKind("202612  ", "C1", &ok), 0);
  EXPECT_FALSE(ok);
  Open();
  // Messages accumulate over the test: one from the first Open, one from this one, none from the
  // successful load between them.
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].contains("IPINF.mdb", Qt::CaseInsensitive));
  EXPECT_EQ(w.Sp_W_San[0]->GetText(17, 4), "2");
}

TEST_F(SanClaim, OfficeNamesAreKeptPerWorkstationAndFailuresSaid) {
  FrmTbl5& w = Window();
  w.Sp_W_San[0]->SetText(25, 4, " incheon ");
  // SetText takes row then column, but Change carries column then row, so cell (25, 4) is
  // announced as (4, 25).
  emit w.Sp_W_San[0]->Change(4, 25);
  w.Sp_W_San[2]->SetText(18, 7, "대구");
  emit w.Sp_W_San[2]->Change(7, 18);
  // This cell holds the claim sentence, not an office name; its change must pass without a dialog.
  w.Sp_W_San[0]->SetText(20, 4, "not kept");
  emit w.Sp_W_San[0]->Change(4, 20);
  EXPECT_TRUE(script_->Shown().empty());
  // A new window has to read the names back from the workstation file, where the first one returns
  // trimmed and in capitals.
  w_.reset();
  FrmTbl5& again = Window();
  EXPECT_EQ(again.Sp_W_San[0]->GetText(25, 4), "INCHEON");
  EXPECT_EQ(again.Sp_W_San[2]->GetText(18, 7), "대구");

  // a workstation file that cannot be written is reported
  const QString ini = Path_Local("c:\\qel\\db\\ini\\QelChart.ini");
  // A directory takes the file's place, which makes writing fail. The file must go first, since
  // mkpath cannot create a directory over it.
  QFile::remove(ini);
  ASSERT_TRUE(QDir().mkpath(ini));
  again.Sp_W_San[0]->SetText(25, 4, "광주");
  emit again.Sp_W_San[0]->Change(4, 25);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "공단 명칭을 QelChart.ini에 저장하지 못했습니다.");
}

TEST_F(SanClaim, FormsAndListPrintFromTheirGrids) {
  Month({{"C1", 80, "가공장", "홍길동", 1000}, {"A1", 81, "나공장", "성춘향", 500, 2}});
  FrmTbl5& w = Open();
  Print_Recorder rec;
  // Captures the recorder by reference, so it sees jobs printed later. Each job count is asserted
  // before its index is used.
  auto texts = [&rec](size_t job) {
    QStringList out;
    for (const PrintStep& s : rec.Jobs()[job].doc.Texts()) out << s.text;
    return out;
  };
  // This button prints the form of the selected option, so the same click gives a different form
  // after optReport[1] is chosen.
  w.SanCom[0]->click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(texts(0).contains("(별지 제16호 서식)"));
  w.optReport[1]->click();
  w.SanCom[0]->click();
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_TRUE(texts(1).contains("(별지 제4호 서식)"));
  EXPECT_FALSE(texts(1).contains("(별지 제16호 서식)"));
  // Prints the shared list, which still holds the after-effect claim because that option remains
  // selected.
  w.SanCom[1]->click();
  ASSERT_EQ(rec.Jobs().size(), 3u);
  const QStringList list = texts(2);
  EXPECT_TRUE(list.contains("성춘향"));
  EXPECT_TRUE(list.contains("사업장명/창립번호"));
  // The title is looked for inside each printed text, whereas QStringList::contains would need the
  // whole string to match.
  EXPECT_TRUE(std::any_of(list.begin(), list.end(),
                          [](const QString& t) { return t.contains("산재 진료비신청 내역서 (2026년 12월분)"); }))
      << list.join("|").toStdString();
  // the frame's print does nothing on this tab
  w.Cmdmain_Click(2);
  EXPECT_EQ(rec.Jobs().size(), 3u);
}

}  // namespace san_claim_test
}  // namespace qel::test
