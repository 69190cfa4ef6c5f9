// Opening a visit in the chart window of the demo clinic: the header from the patient record, the
// stored visit back in the grids, the classification of a new visit, a failed load that blocks the
// save, the question before unsaved work is cleared, and the clear step.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <tuple>

#include "chart/chart_header.h"
#include "chart/chart_side.h"
#include "chart/open_patient.h"
#include "core/records/chart_records.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/settings.h"
#include "core/records/person_records.h"
#include <QApplication>
#include <QTest>

#include "core/schema_steps.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class VisitOpen : public ChartTest {
 protected:
  frmchart& Start(const std::vector<std::pair<int, QString>>& settings = {}) {
    DurInstalled(true);
    Settings(settings);
    frmchart& w = Open();
    DbError e;
    Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e);
    Patient("100", "홍길동", "9001011234567", "%15%할인환자");
    Patient("200", "김영희", "9502022345678", "");
    return w;
  }
  void Patient(const QString& code, const QString& name, const QString& id, const QString& mm) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = id;
    Rec_Person.Tel = "02-111-2222";
    Rec_Person.Addr1 = "서울";
    Rec_Person.Addr2 = "강남";
    Rec_Person.Mm = mm;
    Rec_Person.gb[1] = 1;
    Rec_Person.jk[5] = "20200101";
    Rec_Person.jh[5] = "J1";
    Rec_Person.jhnm[5] = "건강보험";
    Rec_Person.jhid[5] = "12345";
    Rec_Person.pnm[5] = name;
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  }
  void StoredVisit(const QString& code) {
    Clear_Present();
    Rec_Present.Key = "20261217" + code;
    Rec_Present.code = code;
    Rec_Present.YMD = "20261217";
    Rec_Present.pre[1] = "기침";
    ASSERT_EQ(Save_Data(37, Rec_Present.Key, "C:\\QEL\\DB\\CH2612.mdb", 1), 0);
    Clear_Slip();
    Rec_Slip.Key = "20261217" + code + "^01";
    Rec_Slip.code = code;
    Rec_Slip.YMD = "20261217";
    Rec_Slip.DefDay = "2026-12-17";
    Rec_Slip.gb[1] = 1;
    Rec_Slip.gb[2] = 4;
    Rec_Slip.gb[4] = 1;
    Rec_Slip.Ln[1].code = "AA254";
    Rec_Slip.Ln[1].nm = "재진진찰료";
    Rec_Slip.Ln[1].dos = 1;
    Rec_Slip.Ln[1].day = 1;
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, "C:\\QEL\\DB\\CH2612.mdb", 1), 0);
  }
  void OpenVisit(frmchart& w, const QString& code) {
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText(code);
    w.ChtMask_KeyDown(0, vbKeyReturn);
  }
};

TEST_F(VisitOpen, StoredVisitComesBackWithItsHeader) {
  frmchart& w = Start();
  StoredVisit("100");
  OpenVisit(w, "100");
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(Cur_ChartNo, "100");
  EXPECT_EQ(w.ChtSp[0]->GetText(2, 2), "J1 ,건강보험 ,12345");
  EXPECT_EQ(w.ChtSp[0]->GetText(8, 2), "9001011234567");
  EXPECT_FLOAT_EQ(Cur_DcRate, 0.15f);
  EXPECT_TRUE(w.Visit_Saved);
  EXPECT_EQ(w.OrderPage_Count, 1);
  EXPECT_EQ(w.ChtComBo[0]->currentIndex(), 1);
  EXPECT_EQ(w.ChtComBo[1]->currentIndex(), 4);  // stored, not classified again
  EXPECT_EQ(w.ChtSp[3]->GetText(1, 2), "2026-12-17");
  EXPECT_EQ(w.ChtSp[3]->GetText(2, 2), "기침");
  EXPECT_EQ(w.ChtSp[3]->GetText(3, 1), "AA254");
  EXPECT_EQ(w.ChtSp[3]->GetText(3, 9), "AA254");
  EXPECT_EQ(Visit_AgeText, "36.11");
  EXPECT_EQ(w.StatusPanel[2]->text(), "신환");
  EXPECT_EQ(w.StatusPanel[3]->text(), "36.11 ♂");
  EXPECT_TRUE(w.windowTitle().startsWith("Qel_Chart (큐엘내과의원) [홍길동]Tel:02-111-2222"));
  EXPECT_TRUE(w.windowTitle().endsWith(" (%15%할인환자) Addr:서울 (36.11♂)")) << w.windowTitle().toStdString();
  EXPECT_EQ(w.Gb_Saved[1], 4);
  EXPECT_FALSE(w.Visit_Dirty);
}

TEST_F(VisitOpen, PastChartOfTheOpenedPatientAndItsFilterKey) {
  frmchart& w = Start();
  StoredVisit("100");
  {
    auto db = Database::Open("C:\\QEL\\DB\\CH2612.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("UPDATE slip SET No = '01'"));
  }
  // the codes of the patient opened before (during a claim review, say) do not stay
  Elig_DisCodes = QStringList({"E751", "", "", "", ""});
  const QString chartDb = Db_Chart;
  OpenVisit(w, "100");
  EXPECT_TRUE(Elig_DisCodes.join("").isEmpty());
  EXPECT_EQ(Db_Chart, chartDb);
  EXPECT_EQ(Cht_Yymm, "202612");
  Spread& past = *w.ChtSp[10];
  QStringList keys;
  for (int r = 1; r <= past.MaxRows() && !past.GetText(r, 4).isEmpty(); ++r) keys << past.GetText(r, 4);
  EXPECT_EQ(keys, QStringList({"B", "D001", "E001"}));
  EXPECT_EQ(past.GetText(3, 1), "AA254");
  // F5: symptoms only, shown at once; again: everything
  ASSERT_EQ(w.SlipComBo[2]->currentIndex(), 0);
  w.Form_KeyDown(vbKeyF5, 0);
  EXPECT_EQ(w.SlipComBo[2]->currentText(), "2. 증상만");
  EXPECT_EQ(past.GetText(2, 4), "D001");
  EXPECT_TRUE(past.GetText(3, 4).isEmpty());
  w.Form_KeyDown(vbKeyF5, 0);
  EXPECT_EQ(past.GetText(3, 4), "E001");
}

TEST_F(VisitOpen, FamilyListOfTheFamilyKey) {
  frmchart& w = Start();
  for (const char* code : {"100", "200"}) {
    ASSERT_TRUE(Find_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1));
    Rec_Person.Pid = "F1";
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  }
  w.ChtLabSp[0]->SetText(15, 1, "OLD");
  OpenVisit(w, "100");
  EXPECT_EQ(w.ChtSp[0]->GetText(7, 2), "F1");
  QStringList names;
  for (int r = 1; r <= w.ChtLabSp[0]->MaxRows(); ++r) names << w.ChtLabSp[0]->GetText(r, 1);
  EXPECT_TRUE(names.contains("홍길동"));
  EXPECT_TRUE(names.contains("김영희"));
  EXPECT_FALSE(names.contains("OLD"));
}

TEST_F(VisitOpen, NewVisitIsClassifiedAndClearingLeavesAnEmptyWindow) {
  frmchart& w = Start({{333, "YES"}});
  OpenVisit(w, "200");
  EXPECT_FALSE(w.Visit_Saved);
  EXPECT_EQ(w.ChtComBo[1]->currentIndex(), 1);  // no earlier visit: 01.초진 at 09:30 on a Thursday
  EXPECT_EQ(w.ChtSp[3]->GetText(1, 2), "2026-12-17");
  EXPECT_EQ(w.StatusPanel[3]->text(), "31.10 ♀");
  EXPECT_TRUE(Exists("C:\\QEL\\DB\\LIST01.ini"));

  // the same chart number on another day re-runs the chain
  w.ChtMask[1]->SetText("20261220");
  w.ChtMask_KeyDown(1, vbKeyReturn);
  EXPECT_EQ(w.ChtSp[3]->GetText(1, 2), "2026-12-20(공휴)");
  EXPECT_EQ(w.ChtComBo[1]->currentIndex(), 3);

  w.ChtSp[2]->SetText(1, 1, "J00");
  EXPECT_TRUE(w.ChtMask_GotFocus(0));
  for (int i : {0, 1, 2, 3}) EXPECT_EQ(w.ChtSp[size_t(i)]->GetText(1, 2), "") << i;
  EXPECT_EQ(w.ChtSp[2]->GetText(1, 1), "");
  EXPECT_EQ(w.ChtSp[2]->MaxRows(), 12);
  EXPECT_EQ(w.ChtSp[3]->MaxRows(), 100);
  EXPECT_EQ(w.Text1->text(), "");
  EXPECT_EQ(w.ChtMask[0]->Text(), "200");
  EXPECT_EQ(w.ChtMask[1]->Text(), "20261217");
  EXPECT_EQ(w.windowTitle(), "Qel_Chart (큐엘내과의원)");
  EXPECT_EQ(Cur_Jh, "");
  EXPECT_EQ(Cur_Tel, "");
  EXPECT_FALSE(w.Visit_Saved);
  EXPECT_EQ(w.ChtSp[3]->GetText(0, 1), "코드");
  EXPECT_FALSE(Exists("C:\\QEL\\DB\\LIST01.ini"));
  for (int i : {0, 1, 2, 3, 5}) EXPECT_EQ(w.Gb_Saved[size_t(i)], w.ChtComBo[size_t(i)]->currentIndex()) << i;
  // twice in a row is the same as once
  EXPECT_TRUE(w.ChtMask_GotFocus(0));
  EXPECT_EQ(w.Text1->text(), "");
}

TEST_F(VisitOpen, PeekOpenLeavesTheRoomFlagOfThePatientBefore) {
  frmchart& w = Start({{333, "YES"}});
  OpenVisit(w, "100");
  EXPECT_TRUE(Exists("C:\\QEL\\DB\\LIST01.ini"));
  w.Peek_Open = true;
  OpenVisit(w, "200");
  EXPECT_FALSE(w.Peek_Open);
  QFile f(root_->Local("C:\\QEL\\DB\\LIST01.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().trimmed(), "100");
}

TEST_F(VisitOpen, FailedLoadBlocksTheSave) {
  frmchart& w = Start();
  StoredVisit("100");
  Data_CloseAll();
  {
    auto db = Database::Open("C:\\QEL\\DB\\CH2612.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DROP TABLE slip"));
  }
  OpenVisit(w, "100");
  EXPECT_TRUE(w.Visit_LoadFailed);
  for (int r = 1; r <= 5; ++r) EXPECT_EQ(w.ChtSp[3]->GetText(r, 2), "") << r;
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("저장할 수 없습니다"));
  const size_t shown = script_->Shown().size();
  w.ChtComSpread_ButtonClicked(8, 1, 0);
  ASSERT_EQ(script_->Shown().size(), shown + 1);
  EXPECT_TRUE(script_->Shown().back().text.contains("저장할 수 없습니다"));
  // a visit that reads well may be saved again
  w.ChtMask_GotFocus(0);
  w.ChtMask[0]->SetText("200");
  w.ChtMask[1]->SetText("20270105");
  w.ChtMask_KeyDown(0, vbKeyReturn);
  EXPECT_EQ(w.Text1->text(), "김영희");
  EXPECT_FALSE(w.Visit_LoadFailed);
}

TEST_F(VisitOpen, UnsavedChangesAreNotClearedWithoutAQuestion) {
  frmchart& w = Start();
  StoredVisit("100");
  OpenVisit(w, "100");
  w.ChtSp[3]->SetText(4, 1, "AA154");
  emit w.ChtSp[3]->Change(1, 4);
  EXPECT_TRUE(w.Visit_Dirty);
  script_->Answer(vbNo);
  EXPECT_FALSE(w.ChtMask_GotFocus(0));
  EXPECT_EQ(w.Text1->text(), "홍길동");
  EXPECT_EQ(w.ChtSp[3]->GetText(4, 1), "AA154");
  // Enter in the date box would reload over it too
  script_->Answer(vbNo);
  w.ChtMask_KeyDown(1, vbKeyReturn);
  EXPECT_EQ(w.ChtSp[3]->GetText(4, 1), "AA154");
  script_->Answer(vbYes);
  EXPECT_TRUE(w.ChtMask_GotFocus(0));
  EXPECT_EQ(w.ChtSp[3]->GetText(4, 1), "");
  EXPECT_FALSE(w.Visit_Dirty);
}

TEST_F(VisitOpen, EscWithUnsavedOrdersAsksBeforeTheExit) {
  frmchart& w = Start({{47, ""}, {72, ""}});  // no end-of-day backup question
  OpenVisit(w, "100");
  w.ChtSp[3]->SetText(4, 1, "AA154");
  emit w.ChtSp[3]->Change(1, 4);
  ASSERT_TRUE(w.Visit_Dirty);
  // No to leaving the typed orders: no exit question, the work stays
  size_t shown = script_->Shown().size();
  script_->Answer(vbNo);
  EXPECT_TRUE(w.Form_KeyDown(vbKeyEscape, 0));
  ASSERT_EQ(script_->Shown().size(), shown + 1);
  EXPECT_TRUE(script_->Shown().back().text.contains("저장하지 않고 종료하시겠습니까?"));
  EXPECT_EQ(script_->Shown().back().title, "작업 종료");
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(w.ChtSp[3]->GetText(4, 1), "AA154");
  // Yes, then Cancel on the exit question: still open, still unsaved
  script_->Answer(vbYes).Answer(vbCancel);
  w.Form_KeyDown(vbKeyEscape, 0);
  EXPECT_FALSE(w.Unloaded());
  EXPECT_TRUE(w.Visit_Dirty);
  EXPECT_EQ(script_->Shown().back().text, "종료합니다.");
  // Yes and OK: the chart ends
  shown = script_->Shown().size();
  script_->Answer(vbYes).Answer(vbOK);
  w.Form_KeyDown(vbKeyEscape, 0);
  EXPECT_EQ(script_->Shown().size(), shown + 2);
  EXPECT_TRUE(w.Unloaded());
  EXPECT_EQ(ended_, 1);
}

TEST_F(VisitOpen, EscWithNothingTypedAsksOnlyTheExitQuestion) {
  frmchart& w = Start({{47, ""}, {72, ""}});  // no end-of-day backup question
  OpenVisit(w, "100");
  ASSERT_FALSE(w.Visit_Dirty);
  const size_t shown = script_->Shown().size();
  script_->Answer(vbOK);
  w.Form_KeyDown(vbKeyEscape, 0);
  ASSERT_EQ(script_->Shown().size(), shown + 1);
  EXPECT_EQ(script_->Shown().back().text, "종료합니다.");
  EXPECT_TRUE(w.Unloaded());
}

TEST_F(VisitOpen, SpecialCaseThreeHasNoAgeAndReloadsTheDiagnoses) {
  frmchart& w = Start();
  OpenVisit(w, "100");
  const QString title = w.windowTitle();
  w.ChtComBo[1]->setCurrentIndex(5);
  w.ChtComBo[3]->setCurrentIndex(2);
  EXPECT_EQ(w.windowTitle(), title);  // neither touches the caption
  w.ChtComBo[2]->setCurrentIndex(3);
  EXPECT_EQ(Visit_AgeText, "계산불능");
  EXPECT_EQ(w.StatusPanel[3]->text(), "계산불능");
  EXPECT_EQ(w.windowTitle(), w.Caption_Patient + " (계산불능)");
  EXPECT_EQ(w.Gb_Saved[2], 3);
}

TEST_F(VisitOpen, MedicalAidOutpatientWithoutEligibilityIsWarned) {
  frmchart& w = Start();
  Rec_Person.gb[1] = 2;
  ASSERT_EQ(Save_Data(17, "200", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  const QString keep = Db_List;
  OpenVisit(w, "200");
  EXPECT_EQ(Db_List, keep);  // the visit lists were read through paths of their own
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().startsWith("자격조회 기록이 없습니다 !"));
}

TEST_F(VisitOpen, FocusBackFromABoxIsNotTheNextPatient) {
  frmchart& w = Start();
  OpenVisit(w, "100");
  QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
  QCoreApplication::sendEvent(w.ChtMask[0], &back);
  EXPECT_EQ(w.Text1->text(), "홍길동");
  QFocusEvent click(QEvent::FocusIn, Qt::MouseFocusReason);
  QCoreApplication::sendEvent(w.ChtMask[0], &click);
  EXPECT_EQ(w.Text1->text(), "");
}

// A date typed into the date box that is no calendar day is named with its box, and nothing of that
// day is loaded; a real day typed over it opens the visit.
TEST_F(VisitOpen, ImpossibleTypedDateNamesTheDateBox) {
  frmchart& w = Start();
  OpenVisit(w, "100");
  EXPECT_EQ(w.ChtMask[0]->toolTip(), "챠트번호");
  EXPECT_TRUE(w.ChtMask[1]->toolTip().startsWith("진료일자"));
  const size_t shown = script_->Shown().size();
  w.ChtMask[1]->setFocus();
  QTest::keyClicks(w.ChtMask[1], "20260230");
  QTest::keyClick(w.ChtMask[1], Qt::Key_Return);
  ASSERT_EQ(script_->Messages().size(), shown + 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages().last(), "진료일자(20260230)가 올바른 날짜가 아닙니다.\r\n진료일자를 확인하세요.");
  EXPECT_EQ(QApplication::focusWidget(), w.ChtMask[1]);
  EXPECT_EQ(w.ChtSp[3]->GetText(1, 2), "2026-12-17");  // the visit shown stays the one opened
  QTest::keyClicks(w.ChtMask[1], "20261220");
  QTest::keyClick(w.ChtMask[1], Qt::Key_Return);
  EXPECT_EQ(script_->Messages().size(), shown + 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(w.ChtSp[3]->GetText(1, 2), "2026-12-20(공휴)");
}

TEST_F(VisitOpen, UnknownChartNumberStopsQuietly) {
  frmchart& w = Start();
  const size_t shown = script_->Shown().size();
  OpenVisit(w, "999");
  EXPECT_EQ(w.Text1->text(), "");
  EXPECT_EQ(script_->Shown().size(), shown);
  EXPECT_EQ(w.windowTitle(), "Qel_Chart (큐엘내과의원)");
}

// The latest weight on or before the visit date picks the dose band of a weight-banded drug; a
// patient without a weight has 0 kg, the band of the smallest bound.
TEST_F(VisitOpen, LatestStoredWeightPicksTheDoseBand) {
  frmchart& w = Start({{155, "1.체중별 적용"}, {51, "키"}, {52, "체중"}});
  {
    auto db = Database::Open(Db_LabEtc + ".mdb", Database::Create);
    QStringList values;
    for (int i = 1; i <= 20; ++i) values << QString("nm%1 TEXT DEFAULT ' '").arg(i);
    ASSERT_TRUE(db->Exec("CREATE TABLE IF NOT EXISTS labetc (key TEXT, code TEXT, ymd TEXT, nm TEXT, sw TEXT, no TEXT, " +
                         values.join(", ") + ", tn1 SMALLINT DEFAULT 0, tn2 SMALLINT DEFAULT 0, Tt1 TEXT, Tt2 TEXT)"));
    // a later weight than the visit and an earlier row without a weight are passed over
    for (const auto& [ymd, no, height, weight] :
         std::vector<std::tuple<QString, QString, QString, QString>>{{"20261001", "01", "90", "12.5kg"},
                                                                     {"20261101", "01", "92", ""},
                                                                     {"20261220", "01", "93", "30"}})
      ASSERT_TRUE(db->Exec("INSERT INTO labetc (key, code, ymd, nm, sw, no, nm1, nm2) VALUES (?, '100', ?, '홍길동', '기', ?, ?, ?)",
                           {ymd + "100^기^" + no, ymd, no, height, weight}));
  }
  Clear_Medi();
  Rec_Medi.code = "W1";
  Rec_Medi.br[1] = 12;
  for (int s = 1; s <= 5; ++s) Rec_Medi.jk[s] = "20080101";
  Rec_Medi.nmk[5] = "체중약";
  const char* bounds[6] = {"", "30", "20", "10", "", ""};
  for (int b = 1; b <= 5; ++b) {
    Rec_Medi.age[b] = bounds[b];
    Rec_Medi.dos[b] = QString::number(b * 10);
  }
  ASSERT_EQ(Save_Data(15, "W1", Db_Medi + ".mdb", 1), 0);
  auto typed = [&] {
    Spread& o = *w.ChtSp[3];
    o.SetText(3, 1, "W1");
    o.SetActiveCell(3, 1);
    int key = vbKeyReturn;
    w.ChtSp_KeyDown(3, key, 0);
    return o.GetText(3, 3);
  };
  OpenVisit(w, "100");
  EXPECT_FLOAT_EQ(Cur_Weight, 12.5f);
  EXPECT_EQ(typed(), "20");  // band 2: the highest whose bound is at least 12.5 kg
  // the line the entry kept is work not yet saved: the next patient asks, and Yes lets it go
  script_->Answer(vbYes);
  OpenVisit(w, "200");
  EXPECT_EQ(script_->Pending(), 0);
  EXPECT_FLOAT_EQ(Cur_Weight, 0.0f);
  EXPECT_EQ(typed(), "50");  // band 5, whose empty bound is 0
  // without setting 155 no weight is looked up
  Setup_Ary(155) = "0";
  script_->Answer(vbYes);
  OpenVisit(w, "100");
  EXPECT_FLOAT_EQ(Cur_Weight, 0.0f);
}

// The automatic routines of a visit not yet stored: setting 276 for a first visit (and setting 277's
// panel), setting 481 for a return visit; a stored visit takes none.
TEST_F(VisitOpen, NewVisitTakesItsAutomaticRoutine) {
  frmchart& w = Start({{276, "first"}, {277, "2"}, {481, "AGAIN"}});
  Spread& list = *w.ChtSp[8];
  list.ClearRange(1, 1, list.MaxRows(), list.MaxCols(), true);
  for (const auto& [r, key, name] : std::vector<std::tuple<int, QString, QString>>{
           {1, "OTHER", "다른 묶음"}, {2, "FIRST", "초진 묶음"}, {3, "AGAIN", "재진 묶음"}}) {
    list.SetText(r, 1, key);
    list.SetText(r, 3, name);
  }
  {
    auto db = Database::Open(Trim(Setup_Ary(34)) + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE IF NOT EXISTS present ([key] TEXT, pre1 TEXT)"));
    ASSERT_TRUE(db->Exec("INSERT INTO present ([key], pre1) VALUES ('FIRST', '초진 묶음 내용'), ('AGAIN', '재진 묶음 내용')"));
  }
  auto lines = [&] {
    QStringList t;
    for (int r = 2; r <= 12; ++r) t << Trim(w.ChtSp[3]->GetText(r, 2));
    t.removeAll(QString());
    return t;
  };
  // 276: the first visit of patient 200 takes routine FIRST and opens panel 9 + 2
  OpenVisit(w, "200");
  ASSERT_EQ(w.ChtComBo[1]->currentIndex(), 1);
  EXPECT_EQ(lines(), QStringList{"초진 묶음 내용"});
  EXPECT_TRUE(w.Side->Panel_Selected(11));
  // 481: a return visit takes routine AGAIN
  w.ChtComBo[1]->setCurrentIndex(4);
  w.Visit_AutoRoutines();
  EXPECT_EQ(lines(), QStringList({"초진 묶음 내용", "재진 묶음 내용"}));
  // a stored visit takes no routine
  StoredVisit("100");
  w.Visit_Dirty = false;
  OpenVisit(w, "100");
  ASSERT_TRUE(w.Visit_Saved);
  EXPECT_EQ(lines(), QStringList({"기침", "재진진찰료"}));
}

TEST(ChartHeader, AgeSignSlotAndDepartment) {
  EXPECT_EQ(Age_WithSign("20261217", "9001011234567", 0).closing, "♂)");
  const AgeSign none = Age_WithSign("20261217", "900101X234567", 0);
  EXPECT_EQ(none.status, none.age);
  EXPECT_EQ(none.closing, ")");
  const AgeSign lost = Age_WithSign("20261217", "9001011234567", 3);
  EXPECT_EQ(lost.age, "계산불능");
  EXPECT_EQ(lost.status, "계산불능");
  EXPECT_EQ(lost.closing, ")");
  Rec_Array<QString, 1, 5> jk;
  for (int s = 1; s <= 5; ++s) jk[s] = "20270101";
  EXPECT_EQ(Slot_InEffect(jk, "20261217"), 5);
  jk[2] = "20260101";
  EXPECT_EQ(Slot_InEffect(jk, "20261217"), 2);
  jk[3] = "";
  EXPECT_EQ(Slot_InEffect(jk, "20261217"), 3);
  EXPECT_EQ(Dept_Index("55.치과"), 26);
  EXPECT_EQ(Dept_Index("01.내과"), 1);
}

}  // namespace
}  // namespace qel::test
