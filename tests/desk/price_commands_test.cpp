// The settlement window's commands: save without printing (with and without an outside
// prescription, under the calculation review, refused for a missing referral code), the send-mode
// panel and its menu, the amounts' caption echo, the days boxes and lines, the panels and the files
// the window keeps its choices in. Driven offscreen by keys and clicks.
#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>

#include "core/ini_files.h"
#include "core/paths.h"
#include "desk/prescription/ps_save.h"
#include "desk/settlement/frm_price.h"
#include "desk/settlement/price_model.h"
#include "platform/ui/spread_view.h"
#include "services/insurer_lookups.h"
#include "platform/win/path_local.h"
#include "tests/desk/settle_fixture.h"

namespace qel::test {
namespace {

class PriceCommands : public SettleTest {
 public:
  void SetUp() override {
    SettleTest::SetUp();
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(351) = "1.의약분업";
    ASSERT_TRUE(Ps_TemplateCreate("C:\\QEL\\DB\\PS.mdb"));
    auto db = Database::Open("C:\\QEL\\DB\\Tuyak.mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE tuyak (ChtNo TEXT, YMD TEXT, tn1 INTEGER)"));
    Totals(20000, 14000, 6000, 0);
    Rx_LastSeq.clear();
    CareDays_Calc = 3;
  }
  void TearDown() override {
    Rx_LastSeq.clear();
    CareDays_Calc = 0;
    SettleTest::TearDown();
  }
  std::unique_ptr<frmPrice> Open() {
    auto w = std::make_unique<frmPrice>(chart_);
    w->Form_Activate();
    return w;
  }
  // A reserved prescription with one line on the panel, as the list fills it.
  void Prescription(frmPrice& w) {
    QString seq;
    ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, nullptr));
    Rx_LastSeq = seq;
    w.MaskCb[1]->setText(seq);
    w.SpCb[0]->SetText(1, 1, "타이레놀정");
    w.SpCb[0]->SetText(1, 4, "3");
    w.psnm = "김환자";
  }
};

TEST_F(PriceCommands, SaveWithAndWithoutAnOutsidePrescription) {
  auto w = Open();
  Prescription(*w);
  w->MaskCb[4]->setText("5");  // the desk raises the care days
  QTest::keyClick(w->InPriceView, Qt::Key_Escape);
  EXPECT_TRUE(w->Unloaded());
  EXPECT_TRUE(closeSw_);
  EXPECT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT group_concat(trim(mnm)) FROM psslip"), "타이레놀정");
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT trim(pnm) FROM pshead"), "김환자");
  EXPECT_EQ(Count("C:\\QEL\\DB\\Tuyak.mdb", "SELECT tn1 FROM tuyak WHERE ChtNo = '100'"), "5");

  // An inpatient visit of special case 0 issues none: no prescription, the care days still kept.
  chart_.ChartNo = "200";
  chart_.VisitKind = 7;
  auto w2 = Open();
  w2->SpCb[0]->SetText(1, 1, "입원약");
  w2->MaskCb[4]->setText("6");
  w2->Price_SaveOnly();
  EXPECT_TRUE(w2->Unloaded());
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT count(*) FROM pshead WHERE chtno = '200'"), "0");
  EXPECT_EQ(Count("C:\\QEL\\DB\\Tuyak.mdb", "SELECT tn1 FROM tuyak WHERE ChtNo = '200'"), "6");
}

// A settled visit opened again offers what is still due, not what it paid once more; its list row
// keeps the whole amount the visit received.
TEST_F(PriceCommands, SettledVisitOpenedAgainOffersWhatIsStillDue) {
  auto first = Open();
  EXPECT_EQ(first->InPriceSpread->GetText(5, 2), "6000");
  first->InPriceSpread->SetText(5, 2, "2000");  // the patient paid part of it
  QTest::keyClick(first->InPriceView, Qt::Key_Escape);
  ASSERT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Rec_List.OdPrice, 2000);
  struct Case {
    int paid;           // the visit's row in the chart's history
    const char* offered;
    int32_t stored;     // the row's amount received after the save
  } const cases[] = {{2000, "4000", 6000}, {6000, "0", 6000}};
  for (const Case& c : cases) {
    History(1, "2026-12-17", c.paid);
    auto w = Open();
    EXPECT_EQ(w->InPriceSpread->GetText(5, 2), c.offered) << c.paid;
    QTest::keyClick(w->InPriceView, Qt::Key_Escape);
    ASSERT_TRUE(Row("20261217", "100"));
    EXPECT_EQ(Rec_List.OdPrice, c.stored) << c.paid;
    EXPECT_EQ(Rec_List.SPrice, c.stored) << c.paid;
  }
}

TEST_F(PriceCommands, CalculationReviewSavesThePrescriptionOnlyUnderItsOption) {
  Calc_Mode = 3;
  auto w = Open();
  Prescription(*w);
  w->SpCb[0]->SetText(1, 1, "바뀐약");
  w->MaskCb[4]->setText("5");
  w->Price_SaveOnly();
  EXPECT_TRUE(Row("20261217", "100"));
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT count(*) FROM psslip"), "0");
  EXPECT_EQ(Count("C:\\QEL\\DB\\Tuyak.mdb", "SELECT count(*) FROM tuyak"), "0");
  chart_.ReviewPsOpt = true;
  auto w2 = Open();
  Prescription(*w2);
  w2->Price_SaveOnly();
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT count(*) FROM psslip"), "1");
}

TEST_F(PriceCommands, MissingReferralCodeRefusesTheSave) {
  chart_.VisitKind = 2;
  Setup_Ary(2) = "12345678";
  ASSERT_TRUE(Create_M3Trans(Db_Folder));
  GoDang_ProcInfoHook = [](Class_GoDang&) {};
  auto db = Database::Open(Db_Folder + "\\M2Result.mdb", Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE M2Result (ymd TEXT, sujinjaJuminNO TEXT, ORGsbrdnType TEXT, ykiho1 TEXT, ykiho2 TEXT,"
                       " ykiho3 TEXT, ykiho4 TEXT)"));
  ASSERT_TRUE(db->Exec("INSERT INTO M2Result VALUES ('20261217', '8001011234567', 'M001', '99999999', '', '', '')"));
  db.reset();
  auto w = Open();
  ASSERT_TRUE(w->Referral);
  QTest::keyClick(w->InPriceView, Qt::Key_Escape);
  EXPECT_FALSE(w->Unloaded());
  EXPECT_FALSE(closeSw_);
  EXPECT_TRUE(w->Command1->isEnabled());
  EXPECT_TRUE(w->Command2->isEnabled());
  EXPECT_FALSE(Row("20261217", "100"));
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].title, "확인");
  EXPECT_EQ(script_->Shown()[0].text, "본인부담구분코드가 선택되지 않았습니다.\r\n\r\n의뢰서가 없을경우 전액본인부담(보험구분:일반)입니다.");
  // A chosen code is stored with the visit.
  w->BonBuDamCombo->setCurrentIndex(1);
  QTest::mouseClick(w->Command2, Qt::LeftButton);
  EXPECT_TRUE(w->Unloaded());
  EXPECT_TRUE(closeSw_);
  EXPECT_EQ(M3Trans_ReferralKind("100", "20261217"), 1);

  // Under "ARS사용" an empty code is stored and the visit saved.
  Setup_Ary(571) = "ARS사용";
  closeSw_ = false;
  chart_.ChartNo = "300";
  auto w2 = Open();
  w2->Price_SaveOnly();
  EXPECT_TRUE(w2->Unloaded());
  EXPECT_EQ(Count(Db_Folder + "\\M3Trans.mdb", "SELECT '[' || ReqSbrdnType || ']' FROM M3trans WHERE Code = '300'"), "[]");
}

TEST_F(PriceCommands, SendModePanelAndMenu) {
  Setup_Ary(488) = "YES";
  const QString ps = "c:\\qel\\db\\ini\\ps.ini";
  Ini_Put(ps, "전자처방전", "송신조건", "일시적으로 송신중지");
  auto w = Open();
  EXPECT_TRUE(w->pnlPDS->isVisibleTo(w.get()));
  EXPECT_EQ(w->pnlPDS->text(), " 전자처방전 중지모드");
  EXPECT_FALSE(sendMode_);
  EXPECT_TRUE(w->mnuSub[4]->isChecked());
  // A left click toggles for this window only.
  QTest::mouseClick(w->pnlPDS, Qt::LeftButton);
  EXPECT_EQ(w->pnlPDS->text(), " 전자처방전 사용모드");
  EXPECT_TRUE(sendMode_);
  EXPECT_EQ(Ini_Get(ps, "전자처방전", "송신조건", ""), "일시적으로 송신중지");
  w->mnuSub[3]->trigger();
  EXPECT_FALSE(sendMode_);
  EXPECT_TRUE(w->mnuSub[3]->isChecked());
  EXPECT_FALSE(w->mnuSub[4]->isChecked());
  EXPECT_EQ(Ini_Get(ps, "전자처방전", "송신조건", ""), "일시적으로 송신중지");
  w->mnuSub[5]->trigger();
  EXPECT_TRUE(sendMode_);
  EXPECT_EQ(Ini_Get(ps, "전자처방전", "송신조건", ""), "전자처방전 송신");
  w->mnuSub[4]->trigger();
  EXPECT_FALSE(sendMode_);
  EXPECT_EQ(Ini_Get(ps, "전자처방전", "송신조건", ""), "일시적으로 송신중지");
  // The settings pages open the e-prescription setup the programs install (a stand-in here) under the
  // menu's caption; cancelling a number not stored says so and sends nothing.
  QStringList opened;
  int cancels = 0;
  PdsSetup_Show = [&](const QString& caption) { opened << caption; };
  Pds_Cancel = [&](const QString&, const QString&, const QString&, const QString&, const QString&) { ++cancels; };
  w->mnuSub[0]->trigger();
  w->mnuSub[9]->trigger();
  w->MaskCb[1]->setText("00042");
  w->mnuSub[7]->trigger();
  PdsSetup_Show = nullptr;
  Pds_Cancel = nullptr;
  EXPECT_EQ(opened, (QStringList{w->mnuSub[0]->text(), "전자처방전 도움말"}));
  EXPECT_EQ(cancels, 0);
  EXPECT_EQ(script_->Messages(), QStringList{"취소할 내역이 없습니다."});
}

TEST_F(PriceCommands, CaptionEchoOfTypedAmounts) {
  auto w = Open();
  w->InPriceView->setFocus();
  w->EchoReset = true;
  QTest::keyClicks(w->InPriceView, "12000");
  EXPECT_EQ(w->windowTitle(), "12000");
  QTest::keyClick(QApplication::focusWidget() ? QApplication::focusWidget() : w->InPriceView, Qt::Key_Backspace);
  EXPECT_EQ(w->windowTitle(), "1200");
}

// The amount to receive takes a number only: letters typed into it are refused as they are typed,
// the digits around them kept. The amount grid has titles of its own.
TEST_F(PriceCommands, LettersTypedIntoTheAmountAreRefused) {
  auto w = Open();
  EXPECT_EQ(w->InPriceSpread->GetText(0, 1), "구  분");
  EXPECT_EQ(w->InPriceSpread->GetText(0, 2), "금  액");
  // the captions of the right column show whole in the font the system has, inside the window
  for (QWidget* c : std::initializer_list<QWidget*>{w->PrintComBo, w->PosCheck, w->PrtCheck, w->PriceCheck}) {
    EXPECT_GE(c->width(), c->sizeHint().width()) << c->objectName().toStdString();
    EXPECT_LE(c->geometry().right(), w->width()) << c->objectName().toStdString();
  }
  EXPECT_GE(w->PriceCheck2->x(), w->PriceCheck->geometry().right());
  EXPECT_LE(w->PriceCheck2->geometry().right(), w->width());
  w->InPriceView->setFocus();
  w->InPriceSpread->SetActiveCell(5, 2);
  QTest::keyClick(w->InPriceView, Qt::Key_1);
  auto* editor = w->InPriceView->findChild<QLineEdit*>();
  ASSERT_NE(editor, nullptr);
  EXPECT_EQ(editor->text(), "1");
  QTest::keyClicks(editor, "5x0a0");
  QTest::keyClick(editor, Qt::Key_Return);
  EXPECT_EQ(w->InPriceSpread->GetText(5, 2), "1500");
  // a text set by code that is no number is no amount either
  w->InPriceSpread->SetText(5, 2, "abc");
  EXPECT_EQ(w->InPriceSpread->GetText(5, 2), "");
}

TEST_F(PriceCommands, DaysBoxesAndLineDays) {
  Rx_Days = 3;
  auto w = Open();
  Spread& g = *w->SpCb[0];
  g.SetText(1, 1, "a");
  g.SetText(1, 4, "3");
  g.SetText(1, 17, "3");
  g.SetText(2, 1, "b");
  g.SetText(2, 4, "7");
  g.SetText(2, 17, "7");
  g.SetText(3, 1, "c");
  g.SetText(3, 4, "2");  // the first row with column 17 at 0 still counts
  g.SetText(4, 1, "d");
  g.SetText(4, 4, "9");  // after it: not counted
  // A cleared day cell gets the chart's days back.
  g.SetText(2, 4, "");
  emit g.Change(4, 2);
  EXPECT_EQ(g.GetText(2, 4), "7");
  EXPECT_EQ(g.Format(2, 4).foreColor, vbBlack);
  g.SetText(2, 4, "5");
  emit g.Change(4, 2);
  EXPECT_EQ(g.Format(2, 4).foreColor, vbRed);
  EXPECT_EQ(w->MaskCb[3]->text(), "5");
  // Marking and restoring the boxes.
  Rx_DaysEdited = false;
  w->MaskCb[3]->setText("4");
  EXPECT_TRUE(Rx_DaysEdited);
  EXPECT_TRUE(w->MaskCb[3]->styleSheet().contains("255,0,0"));
  w->MaskCb[4]->setText("");
  QTest::keyClick(w->MaskCb[4], Qt::Key_Return);
  EXPECT_EQ(w->MaskCb[4]->text(), "3");
  EXPECT_FALSE(w->MaskCb[4]->styleSheet().contains("255,0,0"));
  w->MaskCb[4]->setText("8");
  QTest::keyClick(w->MaskCb[4], Qt::Key_Return);
  EXPECT_EQ(w->MaskCb[4]->text(), "8");
}

TEST_F(PriceCommands, PanelsAndTheFilesOfTheChoices) {
  Setup_Ary(153) = "1";
  bool feeGridShown = false;
  chart_.ShowFeeGrid = [&] { feeGridShown = true; };
  auto w = Open();
  EXPECT_EQ(w->SSPanel1_Bevel, 2);
  const int shortHeight = w->height();
  QTest::mouseClick(w->SSPanel1, Qt::LeftButton);
  EXPECT_EQ(w->SSPanel1_Bevel, 1);
  EXPECT_GT(w->height(), shortHeight);
  QFile show(Path_Local("c:\\qel\\psshow.ini"));
  ASSERT_TRUE(show.open(QIODevice::ReadOnly));
  EXPECT_EQ(show.readAll().trimmed(), "1");
  show.close();
  // The next window opens tall.
  auto w2 = Open();
  EXPECT_EQ(w2->SSPanel1_Bevel, 1);

  QTest::mouseClick(w->CheckCb, Qt::LeftButton);
  QFile dis(Path_Local("c:\\qel\\psdis.ini"));
  ASSERT_TRUE(dis.open(QIODevice::ReadOnly));
  EXPECT_EQ(dis.readAll().trimmed(), "0");
  QTest::mouseClick(w->PriceCheck2, Qt::LeftButton);
  EXPECT_EQ(ChartIni_Get("영수증", "진료실공급자용출력", ""), "1");

  // A click on the labels shows the hidden amounts and the chart's fee grid.
  EXPECT_EQ(w->InPriceSpread->Format(2, 2).foreColor, w->InPriceSpread->Format(2, 2).backColor);
  emit w->InPriceSpread->Click(2, 3);
  EXPECT_FALSE(feeGridShown);
  emit w->InPriceSpread->Click(1, 3);
  EXPECT_TRUE(feeGridShown);
  EXPECT_EQ(w->InPriceSpread->Format(2, 2).foreColor, vbWindowText);
  EXPECT_EQ(w->InPriceSpread->ActiveRow(), 5);

  // The pharmacy-cost panel: the button opens it (and the tall window), "확인" closes it.
  QTest::mouseClick(w->Button_GJ[0], Qt::LeftButton);
  EXPECT_TRUE(w->Pnl_Pharm->isVisibleTo(w.get()));
  EXPECT_FALSE(w->SpmsView->isVisibleTo(w.get()));
  QTest::mouseClick(w->Command3, Qt::LeftButton);
  EXPECT_FALSE(w->Pnl_Pharm->isVisibleTo(w.get()));
  EXPECT_TRUE(w->SpmsView->isVisibleTo(w.get()));
}

TEST_F(PriceCommands, ProgrammeButtonExplainsOrDeducts) {
  Setup_Ary(577) = "등록시스템 사용";
  GoDang_ProcInfoHook = [](Class_GoDang& g) { g.GodangErr = "조건[]미달"; };
  auto w = Open();
  EXPECT_TRUE(w->Button_GJ[1]->isVisibleTo(w.get()));
  QTest::mouseClick(w->Button_GJ[1], Qt::LeftButton);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].text, "조건\r\n미달");
  EXPECT_EQ(script_->Shown()[0].title, "고혈압 당뇨 등록관리시스템 해당 환자가 아닙니다.");
  ASSERT_TRUE(Create_GoDangResult(Db_Folder));
  Insert_Row(Db_Folder + "\\GoDangResult.mdb", "GoDangResult", {{"Code", "100"}, {"Ymd", "20261217"}, {"retAmt", 1500}});
  std::vector<QString> bodies;
  GoDang_ProcInfoHook = [](Class_GoDang& g) {
    g.isGoDang = true;
    g.PatientInfo = "p";
    g.TreatInfo = "t";
  };
  GoDang_SubmitShow = [&](const QString&, const QString&, const QString& body) { bodies.push_back(body); };
  QTest::mouseClick(w->Button_GJ[1], Qt::LeftButton);
  QTest::mouseClick(w->Button_GJ[1], Qt::LeftButton);
  GoDang_ProcInfoHook = [](Class_GoDang&) {};
  GoDang_SubmitShow = nullptr;
  EXPECT_EQ(bodies, (std::vector<QString>{"p&t", "p&t"}));
  EXPECT_EQ(w->InPriceSpread->GetText(5, 2), "4500");  // from the amount due, once
  EXPECT_EQ(w->InPriceView->toolTip(), "고혈압 당뇨 차감액이 적용되었습니다. (1500원)");
}

// The activation lists the chart's outside prescription; the save stores it under the reserved number.
TEST_F(PriceCommands, ActivationListsThePrescriptionThatTheSaveStores) {
  Spread orders(10, 34);
  orders.SetText(2, 1, "ORAL1");
  orders.SetText(2, 2, "타이레놀");
  orders.SetText(2, 3, "3");
  orders.SetText(2, 4, "5");
  orders.SetText(2, 5, "30111");
  orders.SetText(2, 7, "=0");  // reported, listed whole
  orders.SetText(2, 9, "641234567");
  orders.SetText(2, 10, "12");
  orders.SetText(2, 11, "1");
  orders.SetText(2, 14, "100");
  chart_.Orders = &orders;
  chart_.InfoRow3 = "8001011234567,외";
  QString seq;
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, nullptr));
  PsHead_Last("100", "20261217");
  ASSERT_EQ(Rx_LastSeq, "00001");
  auto w = Open();
  EXPECT_EQ(w->SpCb[0]->GetText(1, 1), "타이레놀(641234567)");
  EXPECT_EQ(w->SpCb[0]->GetText(1, 4), "5");
  EXPECT_EQ(w->MaskCb[1]->text(), "00001");
  EXPECT_EQ(w->MaskCb[3]->text(), "5");
  EXPECT_EQ(w->ins, "1");
  EXPECT_EQ(w->ldt1[0]->text(), "5");
  EXPECT_EQ(w->ldt2[0]->text(), "1500");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("타이레놀"));
  w->Price_SaveOnly();
  EXPECT_TRUE(w->Unloaded());
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT trim(pnm) || '/' || trim(pid) || '/' || ins FROM pshead"), "김환자/8001011234567/1.0");
  EXPECT_EQ(Count("C:\\QEL\\DB\\PS2612.mdb", "SELECT trim(mnm) || '/' || mday FROM psslip"), "타이레놀(641234567)/5.0");
}

}  // namespace
}  // namespace qel::test
