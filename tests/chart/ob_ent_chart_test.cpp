// The obstetric and ENT windows from the chart of the demo clinic: the pregnancy line at visit opening,
// F4 and F9, the obstetric record popping up with the visit and unloaded at the next patient, and the
// ENT window from the memo panel, and the reading-report editor from the laboratory panel.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

#include "chart/chart_program.h"
#include "chart/chart_side.h"
#include "chart/command_bar.h"
#include "chart/frm_dv1.h"
#include "chart/frm_dv2.h"
#include "chart/frm_ent.h"
#include "chart/frm_ob.h"
#include "chart/side_record_files.h"
#include "core/hook_table.h"
#include "core/records/person_records.h"
#include "core/record_store.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "rooms/frm_report.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

// Each test opens a chart window on an installed clinic with patient 200 on file, and then works
// the side windows through the chart's own handlers. The base class supplies the window and the
// scripted dialogs. This class adds the patient, the hooks and the closing of the side windows.
class ChartObEnt : public ChartTest {
 protected:
  // The side windows live outside the fixture, so they are unloaded here, or the next test would
  // find them still current. Their deletion is posted as a deferred event and no event loop runs
  // between tests, so the posted events are sent by hand. The hooks made for the chart window are
  // cleared before the base class tears down.
  void TearDown() override {
    FrmDv1_Unload();
    FrmOB_Unload();
    FrmEnt_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    table_.Clear();
    ChartTest::TearDown();
  }
  // Takes settings as pairs of number and value, which are in place before the chart opens.
  // Patient 200 is then saved to the person file, so OpenVisit can look the number up. The seventh
  // digit of the Id is 2, which marks a woman in a Korean resident number; the tests about the
  // pregnancy windows rest on that.
  frmchart& Start(const std::vector<std::pair<int, QString>>& settings) {
    DurInstalled(true);
    Settings(settings);
    frmchart& w = Open();
    table_ = ChartProgram_Hooks(w);
    // Rec_Person is a shared global record, so it is emptied before it is filled. Otherwise fields
    // left by an earlier patient would be saved with this one.
    Clear_Person();
    Rec_Person.code = "200";
    Rec_Person.Nm = "김영희";
    Rec_Person.Id = "9502022345678";
    Rec_Person.gb[1] = 1;
    Rec_Person.jk[5] = "20200101";
    Rec_Person.jh[5] = "J1";
    Rec_Person.jhnm[5] = "건강보험";
    Rec_Person.jhid[5] = "12345";
    Rec_Person.pnm[5] = "김영희";
    EXPECT_EQ(Save_Data(17, "200", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    return w;
  }
  // Follows the user's order: enter the number box, type the number, press Enter. The focus step
  // matters, because that is where the side windows of the patient before are unloaded.
  void OpenVisit(frmchart& w, const QString& code) {
    w.ChtMask_GotFocus(0);
    w.ChtMask[0]->SetText(code);
    w.ChtMask_KeyDown(0, vbKeyReturn);
  }
  // Finds a window by its type among the visible top-level widgets and gives null when there is
  // none. A window that is hidden but not yet deleted does not count as shown.
  template <class W>
  static W* Shown() {
    for (QWidget* x : QApplication::topLevelWidgets())
      if (auto* found = qobject_cast<W*>(x); found && found->isVisible()) return found;
    return nullptr;
  }
  HookTable table_;
};

TEST_F(ChartObEnt, PregnancyLineAndTheKeys) {
  frmchart& w = Start({{271, "C:\\QEL\\DB\\PRG.mdb"}});
  ASSERT_TRUE(Prg_DbCreate("C:\\QEL\\DB\\PRG.mdb"));
  Insert_Row("C:\\QEL\\DB\\PRG.mdb", "prgdata", {{"ChartNo", "200"}, {"edc", "20270301"}});
  // The age counts back from the EDC: 280 - 74 = 206 days, which is 29 weeks and 3 days.
  OpenVisit(w, "200");
  // 74 days before the EDC on 2026-12-17
  EXPECT_EQ(w.ChtSp[3]->GetText(2, 2), QStringLiteral("29주 3일"));

  // F4 opens the record where the command bar does not offer "집계F4" on it
  w.ChtComSpread->SetRow(1);
  w.ChtComSpread->SetCol(7);
  w.ChtComSpread->SetTypeButtonText("집계");
  w.Form_KeyDown(vbKeyF4, 0);
  FrmDv1* dv1 = Shown<FrmDv1>();
  ASSERT_TRUE(dv1);
  EXPECT_EQ(dv1->windowTitle(), QStringLiteral("29주 3일"));
  EXPECT_EQ(Cur_Ymd, "20261217");
  // the tool cell closes it before it acts
  ASSERT_TRUE(Chart_BarHooks.FrmDv1_Unload);
  Chart_BarHooks.FrmDv1_Unload();
  // The unload only posts the deletion; sending it now makes the next check independent of when an
  // event loop would run.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(Shown<FrmDv1>());

  QString modal;
  // The delivery notes are modal, so Form_KeyDown does not return while they are up. The callback
  // reads the date cell during that time. No note is stored for this patient, so the sheet is a
  // new one carrying the visit's date.
  script_->Modal([&](QWidget* shown) {
    if (auto* dv2 = qobject_cast<FrmDv2*>(shown)) modal = dv2->SpDv->GetText(0, 2);
  });
  w.Form_KeyDown(vbKeyF9, 0);
  EXPECT_EQ(modal, "2026-12-17");
}

// F4 and F9 on a man's chart: the pregnancy record and the delivery notes open only after a Yes; a
// woman's open at once.
TEST_F(ChartObEnt, AMansRecordsOpenOnlyAfterTheQuestion) {
  frmchart& w = Start({{271, "C:\\QEL\\DB\\PRG.mdb"}});
  ASSERT_TRUE(Prg_DbCreate("C:\\QEL\\DB\\PRG.mdb"));
  // The same global record is reused for a second person. Here the seventh digit of the Id is 1, a
  // man, and that digit is what sets the two patients apart for the question.
  Clear_Person();
  Rec_Person.code = "300";
  Rec_Person.Nm = "이철수";
  Rec_Person.Id = "8001011345678";
  Rec_Person.gb[1] = 1;
  ASSERT_EQ(Save_Data(17, "300", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  w.ChtComSpread->SetRow(1);
  w.ChtComSpread->SetCol(7);
  w.ChtComSpread->SetTypeButtonText("집계");  // F4 opens the pregnancy record
  // The first row is the control: the scripted answer is No, yet the woman's notes open, which
  // shows that she was not asked. The other rows pair each key with both answers for the man.
  const struct {
    const char* chartNo;
    Qt::Key key;
    int answer;
    const char* asked;  // the question's second line, or nothing
    bool opened;
  } cases[] = {
      {"200", Qt::Key_F9, vbNo, "", true},
      {"300", Qt::Key_F9, vbNo, "분만기록을 여시겠습니까?", false},
      {"300", Qt::Key_F9, vbYes, "분만기록을 여시겠습니까?", true},
      {"300", Qt::Key_F4, vbNo, "임신기록을 여시겠습니까?", false},
      {"300", Qt::Key_F4, vbYes, "임신기록을 여시겠습니까?", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chartNo) + (c.key == Qt::Key_F9 ? " F9" : " F4") + (c.answer == vbYes ? " yes" : " no"));
    OpenVisit(w, c.chartNo);
    // A new script for each case starts with no messages and no answer, so the count of questions
    // below belongs to this case alone.
    script_ = std::make_unique<Dialog_Script>();
    script_->Answer(c.answer);
    bool notes = false;
    script_->Modal([&](QWidget* shown) { notes = notes || qobject_cast<FrmDv2*>(shown); });
    // The key goes to the number box, where the focus is after a visit opens, and not straight to
    // Form_KeyDown. The case thus covers the key's way from the box to the chart as well.
    QTest::keyClick(w.ChtMask[0], c.key);
    const QStringList asked = script_->Messages().filter("남자 환자입니다.");
    // An empty text in the table means that no question may appear; otherwise exactly one must,
    // naming the record that the key opens.
    if (*c.asked) {
      ASSERT_EQ(asked.size(), 1) << script_->Messages().join("|").toStdString();
      EXPECT_TRUE(asked[0].contains(QString::fromUtf8(c.asked))) << asked[0].toStdString();
    } else {
      EXPECT_TRUE(asked.isEmpty()) << asked.join("|").toStdString();
    }
    // The two windows are seen in different ways. F9 opens a modal one, which is already gone here
    // and was noted by the callback; F4 opens one that stays up and is looked for among the
    // visible windows.
    EXPECT_EQ(c.key == Qt::Key_F9 ? notes : Shown<FrmDv1>() != nullptr, c.opened);
    FrmDv1_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

TEST_F(ChartObEnt, ObstetricRecordComesWithTheVisitAndGoesWithTheNextPatient) {
  // Setting 271 named the pregnancy file in the tests above. Here it names OB without an
  // extension, and the obstetric record takes the place of the pregnancy line, which therefore
  // stays empty below.
  frmchart& w = Start({{271, "C:\\QEL\\DB\\OB"}, {309, "C:\\QEL\\DB\\ENT"}});
  ASSERT_TRUE(Ob_DbCreate("C:\\QEL\\DB\\OB.mdb"));
  Insert_Row("C:\\QEL\\DB\\OB.mdb", "ob", {{"code", "200"}, {"rowid", 8}, {"obtext", "20260901"}});
  OpenVisit(w, "200");
  FrmOB* ob = FrmOB_Current();
  ASSERT_TRUE(ob);
  EXPECT_TRUE(ob->isVisible());
  // Row 8 holds the LMP. 1 September 2026 plus 280 days is 8 June 2027, and the visit on 17
  // December 2026 falls 107 days after the LMP, 15 weeks and 2 days.
  EXPECT_EQ(ob->MaskOB[2]->Text(), "20270608");
  EXPECT_EQ(ob->PanelTitle[1]->text(), QStringLiteral("  월  경  력  [15주 2일]"));
  EXPECT_EQ(w.ChtSp[3]->GetText(2, 2), QString());

  // Marks the record as changed by the user, so that moving to the next patient saves it and does
  // not just close it.
  ob->Touched();
  ob->TextOB[4]->setText("12");
  w.ChtMask_GotFocus(0);  // the next patient
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(FrmOB_Current());
  std::unique_ptr<Database> db = Database::Open("C:\\QEL\\DB\\OB.mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT obtext FROM ob WHERE code = '200' AND \"rowid\" = 5").toString(), "12");
  // The LMP row and the new row 5 make two. Empty boxes add no rows, and neither does the EDC,
  // which is worked out from the LMP.
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM ob").toInt(), 2);
}

TEST_F(ChartObEnt, EntWindowFromTheMemoPanel) {
  frmchart& w = Start({{309, "C:\\QEL\\DB\\ENT"}});
  ASSERT_TRUE(Ent_DbCreate("C:\\QEL\\DB\\ENT.mdb"));
  OpenVisit(w, "200");
  w.Side->ChtPan_MouseDown(6, Qt::RightButton);
  FrmEnt* ent = FrmEnt_Current();
  ASSERT_TRUE(ent);
  EXPECT_TRUE(ent->isVisible());
  EXPECT_EQ(ent->CmbCnt->currentText(), "1");
  // Button 2 stores the drawn test as number 1 and moves on to the next free number of the day.
  ent->CmdEnt_Click(2);
  EXPECT_EQ(ent->CmbCnt->currentText(), "2");
  w.ChtMask_GotFocus(0);
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(FrmEnt_Current());
}

TEST_F(ChartObEnt, ReportEditorFromTheLabPanelFollowsThePatientInWork) {
  frmchart& w = Start({});
  OpenVisit(w, "200");
  // Setup_Ary(331) gives access to the setting itself, so the path must be copied before the
  // setting is cleared, to be put back for the second half.
  const QString path = Setup_Ary(331);
  Setup_Ary(331).clear();  // no document database named: the panel opens nothing
  w.Side->ChtPan_MouseDown(8, Qt::RightButton);
  EXPECT_FALSE(FrmReport_Open());
  Setup_Ary(331) = path;
  w.Side->ChtPan_MouseDown(8, Qt::RightButton);
  // The QPointer turns null when the window is deleted, so the last check can tell a deleted
  // window from one that was merely hidden by close().
  QPointer<FrmReport> r = FrmReport_Open();
  ASSERT_TRUE(r);
  EXPECT_TRUE(r->isVisible());
  r->Form_Activate();
  EXPECT_EQ(r->MaskField[0]->Text(), "200");
  EXPECT_EQ(r->TextField[0]->text(), "김영희");
  EXPECT_EQ(r->TextField[2]->text(), "1");
  r->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  EXPECT_FALSE(r);
}

}  // namespace
}  // namespace qel::test
