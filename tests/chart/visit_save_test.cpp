// Saving a visit from the chart window of the demo clinic: the checks that refuse with their
// messages and write nothing, the rows a save writes with its audit row, the drug review's answers
// driving the reasons window and the settlement, and the rules of the save beside the window.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QStackedWidget>
#include <QTest>

#include "chart/chart_write.h"
#include "chart/chart_program.h"
#include "chart/claim_line.h"
#include "chart/frm_data_info.h"
#include "chart/frm_dur.h"
#include "chart/order_grid.h"
#include "chart/price_joint.h"
#include "chart/visit_details.h"
#include "chart/visit_save.h"
#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "core/text_width.h"
#include "desk/prescription/ps_globals.h"
#include "desk/settlement/frm_price.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/visit_write.h"
#include "reception/wait_lists.h"
#include "core/list_search2.h"
#include "tests/reception/visit_fixture.h"
#include "services/class_dur.h"
#include "services/drugreview/frm_hiradur.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

const QString kSaveChart = "C:\\QEL\\DB\\CH2612.mdb";

class VisitSave : public ChartTest {
 protected:
  void TearDown() override {
    review_.Clear();
    HiraDur_Show = nullptr;
    Visit_SaveHooks = VisitSaveHooks{};
    ChartTest::TearDown();
  }
  // The drug review's windows as the programs install them.
  void Install_Review() { DrugReview_Hooks(review_); }
  // The doctor clicks the command bar's save.
  void Click_Save(frmchart& w) {
    const QRect cell = w.ChtComSpreadView->CellRect(1, 8);
    ASSERT_FALSE(cell.isEmpty());
    QTest::mouseClick(w.ChtComSpreadView->viewport(), Qt::LeftButton, {}, cell.center());
  }
  // The visit's row of the visit list: "sw1 gb1 tn1 name", "" when none.
  QString ListRow() {
    Data_CloseAll();
    auto db = Database::Open(VisitList_Path("2026"), Database::ReadOnly);
    if (!db) return "no list";
    Query q(*db, "SELECT sw1, gb1, tn1, Nm FROM list WHERE Key = '202612171'");
    if (!q.Next()) return QString();
    return QStringList{q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString(), Trim(q.Value(3).toString())}.join(' ');
  }
  HookTable review_;
  frmchart& Start(std::vector<std::pair<int, QString>> settings = {}) {
    DurInstalled(true);
    settings.push_back({351, "0"});
    settings.push_back({584, "1"});
    Settings(settings);
    frmchart& w = Open();
    Clear_Person();
    Rec_Person.code = "1";
    Rec_Person.Nm = "홍길동";
    Rec_Person.Id = "9001011234567";
    Rec_Person.gb[1] = 1;
    Rec_Person.jk[5] = "20200101";
    Rec_Person.jh[5] = "J1";
    Rec_Person.jhid[5] = "12345";
    Rec_Person.pnm[5] = "홍길동";
    EXPECT_EQ(Save_Data(17, "1", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText("1");
    w.ChtMask[1]->SetText("20261217");
    w.ChtMask_KeyDown(0, vbKeyReturn);
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    return w;
  }
  // Types a code into the next order row and lets order entry fill it.
  void Order(frmchart& w, int row, const QString& code, const QString& dos = "1", const QString& day = "1") {
    Spread& o = *w.ChtSp[ChtGrid::Order];
    o.SetText(row, OrdCol::Code, code);
    o.SetActiveCell(row, OrdCol::Code);
    int key = vbKeyReturn;
    w.ChtSp_KeyDown(ChtGrid::Order, key, 0);
    o.SetText(row, OrdCol::Dos, dos);
    o.SetText(row, OrdCol::Day, day);
  }
  int Rows(const QString& path, const QString& sql, const QVariantList& args = {}) {
    Data_CloseAll();
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toInt() : -1;
  }
  int Pages() { return Rows(kSaveChart, "SELECT COUNT(*) FROM slip WHERE code = '1' AND ymd = '20261217'"); }
  int AuditRows() {
    return Rows("C:\\QEL\\DB\\ListLog2026.mdb", "SELECT COUNT(*) FROM ListLog WHERE ChartNo = '1' AND YMD = '20261217'");
  }
  QStringList Titles() const {
    QStringList t;
    for (const DialogRecord& r : script_->Shown()) t << r.title;
    return t;
  }
};

TEST_F(VisitSave, SaveWritesTheVisitItsAuditRowAndHandsOverToTheSettlement) {
  frmchart& w = Start();
  ASSERT_EQ(w.Text1->text().isEmpty(), false);
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "AA254");
  Order(w, 3, "640001", "3", "3");
  w.ChtSp[ChtGrid::Order]->SetText(4, 2, "기침이 심함");
  w.Visit_Dirty = true;
  int settled = 0;
  double nonCovered = -1, total = 0, share = 0;
  Visit_SaveHooks.frmPrice_Show = [&](frmchart& c) {
    ++settled;
    EXPECT_FALSE(Save_Hold);
    nonCovered = Sum_Bi;
    total = Sum_Tot;
    share = Sum_Bonin;
    c.Close_Sw = true;
  };
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(settled, 1);
  EXPECT_FALSE(w.Visit_Dirty);
  EXPECT_EQ(Pages(), 1);
  ASSERT_TRUE(Find_Data(35, "202612171^01", kSaveChart, 1));
  EXPECT_EQ(Trim(Rec_Slip.Ln[1].code), "AA254");
  EXPECT_EQ(Trim(Rec_Slip.Ln[2].code), "640001");
  EXPECT_EQ(Rec_Slip.gb[1], 1);
  // the claim header holds the amounts the settlement was handed: the demo's items are covered by
  // their classes of 2026, so nothing is non-covered and the patient pays a share of the total
  EXPECT_EQ(nonCovered, 0);
  EXPECT_FLOAT_EQ(Rec_Slip.Catolic, 0);
  EXPECT_GT(total, 0);
  EXPECT_FLOAT_EQ(Rec_Slip.Tot, total);
  EXPECT_FLOAT_EQ(Rec_Slip.bu, share);
  EXPECT_LT(share, total);
  ASSERT_TRUE(Find_Data(37, "202612171", kSaveChart, 1));
  EXPECT_EQ(Trim(Rec_Present.pre[1]), "기침이 심함");
  EXPECT_TRUE(Find_Data(330, "1^01^20261217", kSaveChart, 1));
  EXPECT_EQ(AuditRows(), 1);
  EXPECT_TRUE(w.ChtComSpreadView->isEnabled());
  // column 15 saves and holds
  bool held = false;
  Visit_SaveHooks.frmPrice_Show = [&](frmchart&) { held = Save_Hold; };
  w.ChtComSpread_ButtonClicked(15, 1, 0);
  EXPECT_TRUE(held);
  EXPECT_FALSE(Save_Hold);
  EXPECT_EQ(AuditRows(), 2);
}

TEST_F(VisitSave, Setting138Of2PicksTheNextPatientFromTheLedgersWaitingTab) {
  frmchart& w = Start({{138, "2"}});
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "AA254");
  w.Visit_Dirty = true;
  Visit_SaveHooks.frmPrice_Show = [](frmchart& c) { c.Close_Sw = true; };
  QStringList opened;
  // the ledger (a stand-in) is left without a choice first, then picks the patient again
  QString pick;
  FrmList_Show = [&](QWidget* parent) {
    opened << QStringLiteral("tab %1 %2 %3").arg(List_Tab).arg(Sel_Ymd).arg(parent == &w ? "chart" : "?");
    Sel_Code = pick;
  };
  Click_Save(w);
  EXPECT_EQ(opened, QStringList{"tab 0 20261217 chart"});
  EXPECT_EQ(Focus(), w.ChtSpView[ChtGrid::Order]->objectName());
  pick = "1";
  w.Visit_Dirty = true;
  Click_Save(w);
  ASSERT_EQ(opened.size(), 2);
  EXPECT_EQ(Trim(w.ChtMask[0]->Text()), "1");
  EXPECT_EQ(w.Text1->text(), "홍길동");
}

TEST_F(VisitSave, TheSaveOpensTheSettlementWindowOverTheSavedVisit) {
  frmchart& w = Start();
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "AA254");
  w.Visit_Dirty = true;
  PriceChart_Install();
  PriceChart seen;
  script_->Modal([&](QWidget* win) {
    auto* price = qobject_cast<frmPrice*>(win);
    ASSERT_NE(price, nullptr);
    seen = price->Chart();
    Ps_Issued = true;  // as the print command leaves it
  });
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(seen.ClassText, w.ChtComBo[0]->currentText());
  EXPECT_EQ(seen.SpecialText, w.ChtComBo[2]->currentText());
  EXPECT_EQ(seen.ExamGrid, w.PersonSpread[3]);
  EXPECT_TRUE(Price_IssuedRx);  // the save hands the issued prescription to the sending
  Ps_Issued = false;
  EXPECT_EQ(seen.ChartNo, "1");
  EXPECT_EQ(seen.VisitDate, "20261217");
  EXPECT_EQ(seen.Name, w.Text1->text());
  EXPECT_EQ(seen.VisitKind, 1);
  EXPECT_EQ(seen.ConsultKind, 4);
  EXPECT_EQ(seen.FeeGrid, w.SumPriceSpread);
  EXPECT_EQ(seen.Close_Sw, &w.Close_Sw);
  EXPECT_EQ(script_->Pending(), 0);
  // the settlement's fee-grid command shows the grid on its page
  ASSERT_TRUE(seen.ShowFeeGrid);
  w.ChtTab[1]->setCurrentIndex(frmchart::Tab1_Chart);
  seen.ShowFeeGrid();
  EXPECT_EQ(w.ChtTab[1]->currentIndex(), frmchart::Tab1_Remark);
  EXPECT_TRUE(w.findChild<SpreadView*>("SumPriceSpread")->isVisibleTo(w.ChtTab[1]));
}

TEST_F(VisitSave, ChecksRefuseWithTheirMessagesAndWriteNothing) {
  frmchart& w = Start();
  Order(w, 2, "AA254");
  const struct {
    int gb1, gb3, gb6;
    QString date;
    QString message;
  } cases[] = {
      {1, 0, 3, "20080331", "차상위계층 건강보험 본인부담경감 제도는 2008년 4월 1일 부터 시행됩니다."},
      {2, 0, 3, "20261217", "차상위대상자는 보험에 해당합니다."},
      {1, 24, 3, "20261217", "차상위대상자는 아래의 진료구분이 해당될 수 없습니다."},
      {1, 0, 2, "20080331", "희귀난치성 질환자 의료비 지원제도는 2008년 4월 1일 부터 시행됩니다."},
      {9, 0, 2, "20261217", "희귀난치대상자는 보험에 해당합니다."},
  };
  for (const auto& c : cases) {
    w.ChtMask[1]->SetText(c.date);
    w.ChtComBo[0]->setCurrentIndex(c.gb1);
    w.ChtComBo[1]->setCurrentIndex(1);
    w.ChtComBo[2]->setCurrentIndex(c.gb3);
    w.ChtComBo[5]->setCurrentIndex(c.gb6);
    w.ChtComSpread_ButtonClicked(8, 1, 0);
    ASSERT_FALSE(script_->Messages().isEmpty());
    EXPECT_TRUE(script_->Messages().last().contains(c.message)) << script_->Messages().last().toStdString();
    EXPECT_EQ(script_->Shown().back().title, "에러..");
    EXPECT_TRUE(w.ChtComSpreadView->isEnabled());
  }
  // the first diagnosis may not be a rule-out
  w.ChtMask[1]->SetText("20261217");
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[5]->setCurrentIndex(0);
  w.ChtComBo[2]->setCurrentIndex(0);
  w.ChtSp[ChtGrid::Dis]->SetText(2, 1, "J00");
  w.ChtSp[ChtGrid::Dis]->SetText(2, 3, "1");
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(script_->Messages().last(), "상병칸의 첫줄이 배제진단이 될 수 없습니다.");
  EXPECT_EQ(w.ChtSp[ChtGrid::Dis]->ActiveRow(), 2);
  // no consultation kind: No ends the save
  w.ChtSp[ChtGrid::Dis]->SetText(2, 3, "");
  w.ChtComBo[1]->setCurrentIndex(0);
  script_->Answer(vbNo);
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(script_->Messages().last(), "진찰료 산정이 안되었습니다. 저장할까요 ?");
  EXPECT_EQ(Pages(), 0);
  EXPECT_EQ(AuditRows(), 0);
}

TEST_F(VisitSave, DrugReviewAnswersDriveTheReasonsWindow) {
  frmchart& w = Start();
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  Order(w, 2, "640001", "3", "3");
  Order(w, 3, "641002", "3", "3");
  Spread& o = *w.ChtSp[ChtGrid::Order];
  for (int r : {2, 3}) {
    o.SetText(r, OrdCol::Br1, "11");
    o.SetText(r, 34, "3");
  }
  o.SetText(2, OrdCol::Claim, "DUR1AGE01");  // an age finding: a reason is needed
  int asked = 0, settled = 0;
  Visit_SaveHooks.frmPrice_Show = [&](frmchart&) { ++settled; };
  HiraDur_Show = [&](QWidget*, Class_DUR& dur) {
    ++asked;
    EXPECT_TRUE(dur.isDur);
    EXPECT_EQ(dur.Rows(), 2);
    EXPECT_EQ(dur.Cell(1, 5), "2");  // the order row the finding points back to
    EXPECT_TRUE(dur.durMessage().startsWith("[연령금기 처방 의약품]"));
    return false;
  };
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(asked, 1);
  EXPECT_EQ(settled, 0);  // not confirmed: no settlement
  EXPECT_EQ(Pages(), 1);  // the chart is written all the same
  EXPECT_EQ(AuditRows(), 1);
  EXPECT_TRUE(w.ChtComSpreadView->isEnabled());

  HiraDur_Show = [&](QWidget*, Class_DUR&) { return ++asked, true; };
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(settled, 1);

  // a maximum-dose finding needs no reason: the warning, then the settlement
  o.SetText(2, OrdCol::Claim, "DUR3MAX01");
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(asked, 2);
  EXPECT_EQ(settled, 2);
  EXPECT_TRUE(Titles().contains("의약품 처방/조제 지원시스템 경고 메시지"));
}

// A review client that fails: told once, the save settles as with no findings, and the reasons
// stored before for the visit stay.
TEST_F(VisitSave, AFailedDrugReviewKeepsTheStoredReasons) {
  frmchart& w = Start();
  AskMemo_CreateDb(AskMemo_Path());
  test::Insert_Row(AskMemo_Path(), "ask_memo",
                   {{"chartno_t", "1"}, {"ymd_t", "20261217"}, {"row_i", 1}, {"memocode_t", "JT0112"}, {"sau", "사유"}});
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  Order(w, 2, "640001", "3", "3");
  Spread& o = *w.ChtSp[ChtGrid::Order];
  o.SetText(2, OrdCol::Br1, "11");
  o.SetText(2, 34, "3");
  o.SetText(2, OrdCol::Claim, "DURERR001");  // the simulator's failed check
  int asked = 0, settled = 0;
  Visit_SaveHooks.frmPrice_Show = [&](frmchart&) { ++settled; };
  HiraDur_Show = [&](QWidget*, Class_DUR&) { return ++asked, true; };
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(asked, 0);
  EXPECT_EQ(settled, 1);
  EXPECT_EQ(script_->Messages().filter("점검을 하지 못했습니다").size(), 1);
  EXPECT_EQ(Rows(AskMemo_Path(), "SELECT COUNT(*) FROM ask_memo WHERE memocode_t = 'JT0112'"), 1);
}

// An item whose every price slot starts after the visit: typed, saved, reopened and priced again,
// and read back as a claim-review line, it has no price and stays marked; the visit's amounts do
// not change between the save and the re-save.
TEST_F(VisitSave, AnItemWithoutAPriceInForceStaysUnpricedThroughSaveAndReopen) {
  frmchart& w = Start({{376, "YES"}});
  Clear_Medi();
  Rec_Medi.code = "LATE1";
  Rec_Medi.Unit = "T";
  for (int s = 1; s <= 5; ++s) {
    Rec_Medi.jk[s] = QString::number(202700 + s) + "01";
    Rec_Medi.nmk[s] = "새수가" + QString::number(s);
    Rec_Medi.nme[s] = "new fee " + QString::number(s);
    Rec_Medi.ycode[s] = "LATE1";
    Rec_Medi.price[1][s] = Currency::FromWon(1000 * s);
    Rec_Medi.price[2][s] = Currency::FromWon(1000 * s);
  }
  ASSERT_EQ(Save_Data(15, "LATE1", Db_Medi + ".mdb", 1), 0);
  auto expectUnpriced = [&](Spread& o, int r) {
    SCOPED_TRACE(r);
    EXPECT_EQ(Trim(o.GetText(r, OrdCol::Code)), "LATE1");
    for (int c = OrdCol::Price1; c < OrdCol::Price1 + 5; ++c) EXPECT_EQ(o.GetText(r, c), "0") << c;
    EXPECT_EQ(o.Format(r, OrdCol::Code).foreColor, kAttentionColor);
  };

  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "AA254");
  Order(w, 3, "LATE1");
  expectUnpriced(*w.ChtSp[ChtGrid::Order], 3);
  w.Visit_Dirty = true;
  std::vector<double> totals;
  Visit_SaveHooks.frmPrice_Show = [&](frmchart& c) {
    totals.push_back(Sum_Tot + Sum_Bi);
    c.Close_Sw = true;
  };
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  ASSERT_EQ(totals.size(), 1u);
  EXPECT_EQ(totals[0], 22680);  // the consultations alone: the late item adds nothing

  // reopened from the stored page
  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("1");
  w.ChtMask[1]->SetText("20261217");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  expectUnpriced(*w.ChtSp[ChtGrid::Order], 3);
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  ASSERT_EQ(totals.size(), 2u);
  EXPECT_EQ(totals[1], totals[0]);

  // the same page read as a claim-review line
  ASSERT_TRUE(Find_Data(35, "202612171^01", kSaveChart, 1));
  const SlipRecord page = Rec_Slip;
  Spread review(10, 35);
  ASSERT_TRUE(AskLine_Fill(review, 2, page, 2, "20261217", Db_Medi + ".mdb"));
  expectUnpriced(review, 2);
  EXPECT_EQ(review.GetText(2, OrdCol::Claim), "LATE1");
}

// A night visit saved, opened again and saved again keeps its night times: the rows the claim run
// reads by key (date, chart number, line, "simyatime") are the same after both saves.
TEST_F(VisitSave, NightTimesSurviveReopeningAndSavingAgain) {
  const QString tj = "C:\\QEL\\DB\\ASK_tj.mdb";
  ASSERT_TRUE(Database::Open(tj, Database::Create));
  frmchart& w = Start();
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "AA254");
  Order(w, 3, "640001", "3", "3");
  w.ChtSp[ChtGrid::Order]->SetText(3, OrdCol::NightTime, "23:10");
  Visit_SaveHooks.frmPrice_Show = [](frmchart& c) { c.Close_Sw = true; };
  auto rows = [&] {
    Data_CloseAll();
    QStringList out;
    auto db = Database::Open(tj, Database::ReadOnly);
    Query q(*db, "SELECT key_t, row_i, ycode_t, memo1_t FROM ask_tj ORDER BY key_t");
    while (q.Next()) out << QStringList{q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString(), q.Value(3).toString()}.join('|');
    return out;
  };
  w.Visit_Dirty = true;
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  const QStringList saved = rows();
  ASSERT_EQ(saved, QStringList{"202612171^2^simyatime|2|640001|23:10"});

  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("1");
  w.ChtMask[1]->SetText("20261217");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  ASSERT_EQ(Trim(w.ChtSp[ChtGrid::Order]->GetText(3, OrdCol::Code)), "640001");
  EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(3, OrdCol::NightTime), "23:10");
  EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(2, OrdCol::NightTime), "");
  w.Visit_Dirty = true;
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  EXPECT_EQ(rows(), saved);
}

// The doctor leaves the reasons window of the demo's age-limit drug by "이전 화면으로": the chart page
// is stored, so the visit is kept whole: it stands in the visit list as a waiting, unsettled visit
// (a row is written when reception never registered it; a settled row goes back to waiting), and the
// doctor is told that the visit was not settled.
TEST_F(VisitSave, BackingOutOfTheReasonsWindowLeavesTheVisitWhole) {
  frmchart& w = Start();
  Install_Review();
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "AA254");
  Order(w, 3, "649012", "1", "3");
  int settled = 0;
  Visit_SaveHooks.frmPrice_Show = [&](frmchart&) { ++settled; };
  const struct {
    const char* name;
    int listedAs;  // the visit's list row before the save: -1 none
  } cases[] = {{"opened in the chart alone", -1}, {"settled before", 9}, {"registered, waiting", 1}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    {
      Data_CloseAll();
      auto db = Database::Open(VisitList_Path("2026"), Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("DELETE FROM list WHERE Key = '202612171'"));
    }
    if (c.listedAs >= 0) {
      Rec_List = ListRecord{};
      Rec_List.Key = "202612171";
      Rec_List.code = "1";
      Rec_List.YMD = "20261217";
      Rec_List.Nm = "홍길동";
      Rec_List.gb[1] = 1;
      Rec_List.tn[1] = 4;
      Rec_List.sw[1] = int16_t(c.listedAs);
      ASSERT_EQ(Save_Data(19, "202612171", VisitList_Path("2026"), 1), 0);
    }
    const size_t shown = script_->Messages().size();
    bool reasonsShown = false;
    script_->Modal([&](QWidget* win) {
      auto* reasons = qobject_cast<Frm_HiraDur*>(win);
      ASSERT_NE(reasons, nullptr);
      reasonsShown = true;
      EXPECT_EQ(reasons->Rows(1), 1);  // the age finding
      QTest::mouseClick(reasons->Button[1], Qt::LeftButton);
      EXPECT_FALSE(reasons->isVisible());
    });
    Click_Save(w);
    EXPECT_TRUE(reasonsShown);
    EXPECT_EQ(settled, 0);
    EXPECT_EQ(Pages(), 1);
    EXPECT_EQ(ListRow(), "1 1 4 " + w.Text1->text().trimmed());
    const QStringList told = script_->Messages().mid(qsizetype(shown));
    EXPECT_EQ(told.filter("수납으로 넘어가지 않았습니다").size(), 1) << told.join('|').toStdString();
    EXPECT_TRUE(w.ChtComSpreadView->isEnabled());
  }
}

// A dental clinic ("55.치과"): the visit the chart keeps unsettled and the visit the reception registers
// store the department alike, as its list place 26, and both waiting lists filtered by 치과 list
// them, with a row an older chart save stored under the code 55; another department lists none.
TEST_F(VisitSave, ADentalVisitIsStoredAndListedAlikeFromTheChartAndTheReception) {
  Start({{12, "55.치과"}, {14, "01.제1진료실"}});
  {
    Data_CloseAll();
    auto db = Database::Open(VisitList_Path("2026"), Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM list WHERE ymd = '20261217'"));
  }
  ListWaitRow chart;
  chart.chartNo = "1";
  chart.date = "20261217";
  chart.name = "홍길동";
  chart.visitKind = 1;
  ASSERT_TRUE(List_KeepUnsettled(chart));
  FakeForm desk;
  desk.mask[2] = "8001011234567";
  desk.text[0] = "이몽룡";
  desk.combo[1] = 26;  // the reception's department box on "55.치과"
  ASSERT_EQ(Visit_Write(desk, 0, "20261217", "2", QString(), QString()), 0);
  Rec_List = ListRecord{};
  Rec_List.Key = "202612173";
  Rec_List.code = "3";
  Rec_List.YMD = "20261217";
  Rec_List.Nm = "성춘향";
  Rec_List.gb[1] = 1;
  Rec_List.gb[2] = 55;
  Rec_List.sw[1] = 1;
  ASSERT_EQ(Save_Data(19, "202612173", VisitList_Path("2026"), 1), 0);
  EXPECT_EQ(Rows(VisitList_Path("2026"), "SELECT COUNT(*) FROM list WHERE ymd = '20261217' AND gb2 = 26"), 2);

  auto names = [](Spread& g) {
    QStringList n;
    const QRegularExpression patient("홍길동|이몽룡|성춘향");
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= 2; ++c) {
        const QRegularExpressionMatch m = patient.match(g.GetText(r, c));
        if (m.hasMatch()) n << m.captured(0);
      }
    n.sort();
    return n.join(',');
  };
  for (const int place : {26, 1}) {
    SCOPED_TRACE(place);
    const QString listed = place == 26 ? "성춘향,이몽룡,홍길동" : "";
    Data_CloseAll();
    Spread chartList(20, 13);
    ListSearch2Form form;
    form.name = "frmchart";
    form.ChtDeGi = &chartList;
    form.DeGiComBo[0] = 0;
    form.DeGiComBo[1] = place;
    List_Search2(form, "20261217", "0");
    EXPECT_EQ(names(chartList), listed);
    Spread waiting(20, 8), paying(20, 12);
    ReceptionWait desk_list;
    desk_list.waitGrid = &waiting;
    desk_list.payGrid = &paying;
    desk_list.receptionDate = "20261217";
    desk_list.Dept_Filter = int16_t(place);
    List_Search(desk_list);
    EXPECT_EQ(names(waiting), listed);
  }
}

// From the reasons window the doctor opens the review's result window ("성분 정보") and from it the
// ingredient lists of the findings' drugs, by mouse and keys: the drugs not to be combined with the
// demo's combination drug, and the drugs of the age drug's limit. A missing reference of the
// combinations is told instead of an empty list.
TEST_F(VisitSave, TheReasonsWindowOpensTheResultWindowAndItsIngredientLists) {
  frmchart& w = Start();
  Install_Review();
  {
    // a drug of the partner ingredient, subject to the review
    auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("UPDATE medi SET sungbun5 = '6440ATB', dursw5 = 'Y' WHERE code = '644005'"));
  }
  w.ChtComBo[0]->setCurrentIndex(1);
  w.ChtComBo[1]->setCurrentIndex(4);
  w.ChtSp[ChtGrid::Dis]->SetText(1, 1, "J00");
  Order(w, 2, "649011", "1", "3");  // a combination finding, paired with the next drug
  Order(w, 3, "649012", "1", "3");  // an age finding
  Visit_SaveHooks.frmPrice_Show = [](frmchart&) {};
  const QString durDb = root_->Local("c:\\qel\\dur.mdb");
  ASSERT_TRUE(QFile::exists(durDb));
  auto listCodes = [](QWidget* win) {
    auto* info = qobject_cast<FrmDataInfo*>(win);
    EXPECT_NE(info, nullptr);
    QStringList codes;
    if (!info) return codes;
    for (int i = 0; i < 100 && !info->Built(); ++i) QCoreApplication::processEvents();
    EXPECT_TRUE(info->Built());
    for (int r = 2; r <= info->Sp->MaxRows(); ++r)
      if (!info->Sp->GetText(r, 3).isEmpty()) codes << info->Sp->GetText(r, 2);
    codes << info->pnlTitle->text();
    return codes;
  };
  QStringList combination, age;
  int dataInfoMessages = -1;
  bool resultShown = false;
  script_->Modal([&](QWidget* win) {
    auto* reasons = qobject_cast<Frm_HiraDur*>(win);
    ASSERT_NE(reasons, nullptr);
    ASSERT_TRUE(reasons->cmdDurInfo->isVisible());
    QTest::mouseClick(reasons->cmdDurInfo, Qt::LeftButton);
    QTest::mouseClick(reasons->Button[1], Qt::LeftButton);
  });
  script_->Modal([&](QWidget* win) {
    auto* result = qobject_cast<frmDur*>(win);
    ASSERT_NE(result, nullptr);
    resultShown = true;
    // the combination's two drugs and the age drug
    ASSERT_EQ(result->Sp->MaxRows(), 3);
    EXPECT_EQ(result->Sp->GetText(1, 2), "DUR0PAIR1");
    EXPECT_EQ(result->Sp->GetText(2, 2), "DUR1AGE01");
    EXPECT_EQ(result->Sp->GetText(3, 1), "연령금기");
    // without the combinations' reference the doctor is told, and no list opens
    ASSERT_TRUE(QFile::rename(durDb, durDb + ".away"));
    const QRect first = result->SpView->CellRect(1, 3);
    QTest::mouseClick(result->SpView->viewport(), Qt::LeftButton, {}, first.center());
    QTest::mouseClick(result->cmdList[1], Qt::LeftButton);
    dataInfoMessages = int(script_->Messages().filter("병용금기 성분자료").size());
    ASSERT_TRUE(QFile::rename(durDb + ".away", durDb));
    // with it, the list of the partner ingredient's drugs
    QTest::mouseClick(result->cmdList[1], Qt::LeftButton);
    // the age drug, chosen by keys: its age limit's list
    result->SpView->setFocus();
    QTest::keyClick(result->SpView, Qt::Key_Down);
    QTest::keyClick(result->SpView, Qt::Key_Down);
    EXPECT_EQ(result->Sp->ActiveRow(), 3);
    QTest::mouseClick(result->cmdList[2], Qt::LeftButton);
    QTest::mouseClick(result->cmdList[3], Qt::LeftButton);
    EXPECT_FALSE(result->isVisible());
  });
  script_->Modal([&](QWidget* win) { combination = listCodes(win); });
  script_->Modal([&](QWidget* win) { age = listCodes(win); });
  Click_Save(w);
  EXPECT_TRUE(resultShown);
  EXPECT_EQ(dataInfoMessages, 1);
  ASSERT_FALSE(combination.isEmpty());
  EXPECT_TRUE(combination.contains("644005")) << combination.join('|').toStdString();
  EXPECT_FALSE(combination.contains("649011"));
  EXPECT_TRUE(combination.last().contains("병용금기")) << combination.last().toStdString();
  ASSERT_FALSE(age.isEmpty());
  EXPECT_TRUE(age.contains("649012")) << age.join('|').toStdString();
  EXPECT_EQ(age.last(), "연령 [12세미만] 금기성분 약품목록");
  EXPECT_EQ(script_->Pending(), 0);
}

TEST_F(VisitSave, RulesBesideTheWindow) {
  Spread order(20, 35);
  order.SetText(2, 9, "AJ0011");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "JT004");
  order.SetText(2, 9, "AJ0021");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "JT003");
  order.SetText(2, 9, "R4380");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "JT005");
  order.SetText(2, 9, "AB12312");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "JS003");
  order.SetText(2, 9, "AB12332");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "");
  order.SetText(2, 9, "L1212");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "JS001");
  order.SetText(3, 10, "44");
  EXPECT_EQ(ClaimMemo_Code(order, 0, ""), "");
  EXPECT_EQ(ClaimMemo_Code(order, 25, "v193"), "MT014");
  EXPECT_EQ(Dis_SpecialCode("G35"), "V022");
  EXPECT_EQ(Dis_SpecialCode("E713"), "V025");
  EXPECT_EQ(Dis_SpecialCode("J00"), "");
  // the general-visit rule: every line of class 0 or 1
  ChartTemp_Clear(1);
  ChartTemp[1].code[1] = "VAC01";
  ChartTemp[1].br1[1] = 1;
  EXPECT_TRUE(Gb_GeneralVisit(1, 4));
  EXPECT_FALSE(Gb_GeneralVisit(0, 0));
  ChartTemp[1].code[2] = "**SET1";
  EXPECT_FALSE(Gb_GeneralVisit(1, 4));
  ChartTemp_Clear(1);
}

}  // namespace
}  // namespace qel::test
