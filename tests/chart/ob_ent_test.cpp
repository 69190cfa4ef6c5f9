// The obstetric and ENT side windows: the pregnancy date rules, the pregnancy record, the delivery
// notes, the obstetric record with its automatic close, and the ENT tests drawn, stored and overlaid.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QApplication>
#include <QChart>
#include <QPushButton>
#include <QTest>
#include <QTimer>

#include "chart/frm_dv1.h"
#include "chart/frm_dv2.h"
#include "chart/frm_ent.h"
#include "chart/frm_ob.h"
#include "chart/pregnancy_dates.h"
#include "chart/side_record_files.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

// The EDC is the LMP plus 280 calendar days, not a shift of months. From 1 June 2023 there are 213
// days to the end of the year; the other 67 end on 7 March 2024 because February has 29 days, but
// on 8 March a year earlier. An LMP that is too short, impossible or empty gives an empty EDC.
TEST(PregnancyDates, EdcAndGestationalAge) {
  const struct {
    QString lmp, edc;
  } edcs[] = {
      {"20240101", "20241007"},
      {"20230601", "20240307"},  // over 29 February
      {"20220601", "20230308"},
      {"2024010", ""},
      {"20240230", ""},
      {"", ""},
  };
  for (const auto& c : edcs) EXPECT_EQ(Calc_Edc(c.lmp), c.edc) << c.lmp.toStdString();

  // The age is 280 less the days from the visit to the EDC, split into weeks and days. For 1 March
  // and 7 October 2024 that is 280 - 220 = 60 days, 8 weeks and 4 days. Past the EDC the count
  // runs on above 40 weeks; a visit before day 0, or a date that is not eight valid digits, gives
  // an empty text.
  const struct {
    QString edc, visit, age;
  } ages[] = {
      {"20241007", "20240301", "8주 4일"},
      {"20241007", "20241010", "40주 3일"},    // three days past the EDC
      {"20241007", "20241007", "40주 0일"},
      {"20241007", "20240101", "0주 0일"},     // exactly 280 days before
      {"20241007", "20231231", ""},            // one day more
      {"20241007", "20231201", ""},            // 311 days before
      {"2024100", "20240301", ""},             // fewer than 8 digits
      {"20241007", "2024-03-01", ""},
      {"20240229", "20240229", "40주 0일"},    // a leap day is a day
      {"20230229", "20230301", ""},
  };
  for (const auto& c : ages)
    EXPECT_EQ(Gest_AgeText(c.edc, c.visit), c.age) << c.edc.toStdString() << " " << c.visit.toStdString();
}

// A temporary install with the side-record files created and the settings naming them.
class SideRecordTest : public ::testing::Test {
 public:
  // The settings, the chart number and the visit date are globals that the windows read, so each
  // test sets them afresh. Patient 100 on 1 March 2024 is the starting point of the ages and sheet
  // dates expected below.
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(false);
    // An empty file puts the db folder in place, so the databases can be created in it.
    root_->WriteFile(QStringLiteral("c:\\qel\\db\\keep.txt"), "");
    Cur_ChartNo = QStringLiteral("100");
    Cur_Ymd = QStringLiteral("20240301");
    script_ = std::make_unique<Dialog_Script>();
  }
  // Windows closed by the test may still wait for deletion; they are deleted while the globals
  // they read are still set. The globals are emptied last, so the next test inherits nothing.
  void TearDown() override {
    script_.reset();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    Setup_Ary.Clear();
    Cur_ChartNo.clear();
    Cur_Ymd.clear();
  }
  // Opens its own read-only connection for each query, so it sees what the window really stored in
  // the file and not what the window holds in memory. If the file cannot be opened the result is a
  // null QVariant, which reads as 0 or as an empty string.
  static QVariant Scalar(const QString& path, const QString& sql, const QVariantList& args = {}) {
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  // Changes the file behind the window's back, mostly to make a later save fail. The function
  // returns void because ASSERT needs that; a failed ASSERT leaves this helper but not the test
  // that called it.
  static void Exec(const QString& path, const QString& sql, const QVariantList& args = {}) {
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec(sql, args)) << sql.toStdString();
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

// ---------------------------------------------------------------------------------------------
// the pregnancy record

class PregnancyRecord : public SideRecordTest {
 public:
  void SetUp() override {
    SideRecordTest::SetUp();
    // The setting has blanks around the path. Tests reach the file through Prg_DbPath() and not
    // through the raw setting, so they use the same path as the code that creates it.
    Setup_Ary(271) = QStringLiteral(" c:\\qel\\db\\prg.mdb ");
    ASSERT_TRUE(Prg_DbCreate(Prg_DbPath()));
  }
  // A column name cannot be a bound parameter, so it is placed into the SQL text, while the chart
  // number is bound. A patient without a row gives an empty string, which differs from the single
  // space stored for an empty box.
  QString Field(const QString& chartNo, const QString& field) {
    return Scalar(Prg_DbPath(), QStringLiteral("SELECT %1 FROM prgdata WHERE ChartNo = ?").arg(field), {chartNo})
        .toString();
  }
};

TEST_F(PregnancyRecord, FirstSaveAddsTheRowAndEmptyBoxesStoreOneSpace) {
  FrmDv1 w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), QString());
  for (MaskEdBox* m : w.MaskDv) EXPECT_EQ(m->Text(), QString());

  // Saving an empty form still adds the patient's row. The second save below must update that row,
  // so the count stays at 1.
  w.CmdDv_Click(0);
  EXPECT_EQ(Scalar(Prg_DbPath(), "SELECT COUNT(*) FROM prgdata").toInt(), 1);
  for (const char* f : {"edc", "lmp", "pmp", "startm", "endm", "para1", "para6", "ld", "cont", "mary", "pap"})
    EXPECT_EQ(Field("100", QLatin1String(f)), QStringLiteral(" ")) << f;

  w.MaskDv[0]->SetText("20241007");
  // Typed text is trimmed before it is stored: " 2 " is kept as "2".
  w.TextDv[2]->setText(" 2 ");
  w.TextDv[10]->setText("normal");
  w.CmdDv_Click(0);
  EXPECT_EQ(Scalar(Prg_DbPath(), "SELECT COUNT(*) FROM prgdata").toInt(), 1);
  EXPECT_EQ(Field("100", "edc"), "20241007");
  EXPECT_EQ(Field("100", "para1"), "2");
  EXPECT_EQ(Field("100", "pap"), "normal");
  // The save also refreshes the title from the EDC just stored, 60 days into the pregnancy on the
  // visit's date.
  EXPECT_EQ(w.windowTitle(), QStringLiteral("8주 4일"));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(PregnancyRecord, EnterInTheLmpBoxFillsAnEmptyEdcOnly) {
  FrmDv1 w;
  w.Form_Load();
  w.MaskDv[1]->SetText("20240101");
  EXPECT_TRUE(w.Box_KeyDown(w.MaskDv[1], vbKeyReturn));
  EXPECT_EQ(w.MaskDv[0]->Text(), "20241007");

  // An EDC already in the box wins over the computed one: 20241010 stays, though the LMP would
  // give 20241007. The down arrow leaves the LMP box as Enter does, and it must not overwrite the
  // EDC either.
  w.MaskDv[0]->SetText("20241010");
  w.Box_KeyDown(w.MaskDv[1], vbKeyDown);
  EXPECT_EQ(w.MaskDv[0]->Text(), "20241010");
}

TEST_F(PregnancyRecord, ActivationKeepsTypedWorkAndNeverAnotherPatientsAge) {
  Insert_Row(Prg_DbPath(), "prgdata", {{"ChartNo", "100"}, {"edc", "20241007"}, {"lmp", "20240101"}});
  FrmDv1 w;
  w.Form_Load();
  EXPECT_EQ(w.windowTitle(), QStringLiteral("8주 4일"));
  w.TextDv[8]->setText("IUD");
  // Activation happens each time the user comes back to the window. For the same patient it must
  // not reload from the file, or the unsaved "IUD" would be lost.
  w.Form_Activate();
  EXPECT_EQ(w.TextDv[8]->text(), "IUD");

  // With a new chart number the same call does reload. Patient 200 has no row, so the boxes and
  // the title are emptied and do not keep those of patient 100.
  Cur_ChartNo = "200";
  w.Form_Activate();
  EXPECT_EQ(w.windowTitle(), QString());
  EXPECT_EQ(w.TextDv[8]->text(), QString());
  EXPECT_EQ(w.MaskDv[0]->Text(), QString());
  // the chart's pregnancy line for a patient without a record
  EXPECT_EQ(FrmDv1_Caption(), QString());
  Cur_ChartNo = "100";
  EXPECT_EQ(FrmDv1_Caption(), QStringLiteral("8주 4일"));
  // This date lies 311 days before the EDC, more than the 280 that a pregnancy counts, so no age
  // is shown.
  Cur_Ymd = "20231201";
  EXPECT_EQ(FrmDv1_Caption(), QString());
}

TEST_F(PregnancyRecord, BadDateAndFailedSave) {
  Insert_Row(Prg_DbPath(), "prgdata", {{"ChartNo", "100"}, {"pmp", "20231201"}});
  FrmDv1 w;
  w.Form_Load();
  // Month 13 makes the PMP impossible. That field alone is held back, with a message naming it,
  // and the other boxes are still saved.
  w.MaskDv[2]->SetText("20231340");
  w.TextDv[0]->setText("13");
  w.CmdDv_Click(0);
  EXPECT_EQ(Field("100", "pmp"), "20231201");  // what was stored stays
  EXPECT_EQ(Field("100", "startm"), "13");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("PMP"));

  // Without its table the save must fail. The boxes are then to keep what was typed, so the user
  // can try again.
  Exec(Prg_DbPath(), "DROP TABLE prgdata");
  w.TextDv[1]->setText("50");
  w.CmdDv_Click(0);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("임신기록을 저장하지 못했습니다."));
  EXPECT_EQ(w.TextDv[1]->text(), "50");
  EXPECT_EQ(w.TextDv[0]->text(), "13");
}

// ---------------------------------------------------------------------------------------------
// the delivery notes

class DeliveryNotes : public PregnancyRecord {
 public:
  // Counts the stored cells of patient 100, for one sheet or for all of them. The date is bound
  // twice: the first use switches the filter off when no date is given, the second compares.
  int Rows(const QString& date = QStringLiteral("")) {
    return Scalar(Prg_DbPath(), "SELECT COUNT(*) FROM dvnote WHERE ChartNo = '100' AND (? = '' OR wrdate = ?)",
                  {date, date})
        .toInt();
  }
  // One table row is one filled cell of a sheet: rowid is the cell's row on screen and wrdate
  // tells which sheet it belongs to.
  void Note(const QString& date, int row, const QString& value) {
    Insert_Row(Prg_DbPath(), "dvnote", {{"ChartNo", "100"}, {"wrdate", date}, {"rowid", row}, {"dresult", value}});
  }
};

TEST_F(DeliveryNotes, NewSheetClearedValuesAndAllCleared) {
  FrmDv2 w;
  w.Form_Load();
  // Nothing is stored yet, so the list of dates is empty, while the sheet already shows the
  // visit's date in row 0.
  EXPECT_EQ(w.SpDvdate->GetText(1, 1), QString());
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2024-03-01");
  EXPECT_EQ(w.SpDv->GetText(20, 1), "Doctor' sign");

  w.SpDv->SetText(1, 2, "39+2");
  w.SpDv->SetText(5, 2, " F ");
  // Two filled cells give two rows. The date in row 0 is not stored as a cell of its own; it
  // becomes the wrdate of the others.
  w.CmdDv_Click(0);
  EXPECT_EQ(Rows("20240301"), 2);
  EXPECT_EQ(Scalar(Prg_DbPath(), "SELECT dresult FROM dvnote WHERE \"rowid\" = 5").toString(), "F");
  EXPECT_EQ(w.SpDvdate->GetText(1, 1), "2024-03-01");
  EXPECT_EQ(w.SpDv->GetText(5, 2), "F");

  // Clearing a cell and saving removes its row. When the last one goes, the sheet no longer
  // exists: its date leaves the list and the window falls back to a new sheet for the visit.
  w.SpDv->SetText(5, 2, "");
  w.CmdDv_Click(0);
  EXPECT_EQ(Rows(), 1);
  w.SpDv->SetText(1, 2, "");
  w.CmdDv_Click(0);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(w.SpDvdate->GetText(1, 1), QString());
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2024-03-01");
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(DeliveryNotes, DeleteShowsTheNewestLeftAndAnOlderSheetKeepsItsDate) {
  Note("20230105", 1, "38+0");
  Note("20230810", 1, "40+1");
  Note("20230810", 3, "10:20");
  FrmDv2 w;
  w.Form_Load();
  EXPECT_EQ(w.SpDvdate->GetText(1, 1), "2023-08-10");
  EXPECT_EQ(w.SpDvdate->GetText(2, 1), "2023-01-05");
  // Loading opens the newest stored sheet, not a new one for the visit, so an edit made right away
  // would go to 10 August 2023.
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2023-08-10");
  EXPECT_EQ(w.SpDv->GetText(3, 2), "10:20");

  // the older sheet saved under its own date
  w.SpDvdate_Click(1, 2);
  // SpDvdate_Click takes column and then row, while GetText takes row and then column. The click
  // on (1, 2) therefore picked the second date in the list, 5 January 2023.
  EXPECT_EQ(w.SpDv->GetText(1, 2), "38+0");
  w.SpDv->SetText(2, 2, "G1P1");
  w.CmdDv_Click(0);
  EXPECT_EQ(Rows("20230105"), 2);
  // The save used the date of the sheet on screen. Had it used the visit's date, the edit would
  // have made a second sheet under 20240301.
  EXPECT_EQ(Rows("20240301"), 0);

  // INSERT starts the visit's sheet
  w.SpDvdate_Click(1, 0);
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2024-03-01");
  EXPECT_EQ(w.SpDv->GetText(1, 2), QString());

  w.SpDvdate_Click(1, 1);
  // Button 1 deletes the sheet on screen and then shows the newest one left. The second delete
  // leaves none, so the visit's new sheet appears.
  w.CmdDv_Click(1);
  EXPECT_EQ(Rows("20230810"), 0);
  EXPECT_EQ(Rows("20230105"), 2);
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2023-01-05");
  w.CmdDv_Click(1);
  EXPECT_EQ(Rows(), 0);
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2024-03-01");
}

// The nurse clicks the first value cell and types the sheet down with Enter: each value lands in its own
// row, none typed over the last, and "저  장" stores them all.
TEST_F(DeliveryNotes, EnterMovesDownTheSheet) {
  FrmDv2 w;
  w.Form_Load();
  w.show();
  w.activateWindow();
  // Typed keys go to the widget with the focus, which needs an active window.
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  SpreadView* view = Grid_View(&w, w.SpDv);
  ASSERT_TRUE(view);
  ASSERT_TRUE(Grid_Click(view, 1, 2, Qt::LeftButton));
  for (const char* v : {"39+2", "G2P1", "10:20"}) {
    Type_Keys(QString::fromLatin1(v));
    Type_Key(Qt::Key_Return);
    // the editor closes on the event loop's next turns, before the next key
    QTRY_VERIFY(!w.SpDv->IsEditMode());
    QCoreApplication::processEvents();
  }
  EXPECT_EQ(w.SpDv->GetText(1, 2), "39+2");
  EXPECT_EQ(w.SpDv->GetText(2, 2), "G2P1");
  EXPECT_EQ(w.SpDv->GetText(3, 2), "10:20");
  // The real button is clicked, so the path from the button to the save is covered as well.
  QTest::mouseClick(w.findChild<QPushButton*>("CmdDv_0"), Qt::LeftButton);
  EXPECT_EQ(Rows("20240301"), 3);
}

TEST_F(DeliveryNotes, AFailingSaveIsReportedOnceAndTheSheetKept) {
  FrmDv2 w;
  w.Form_Load();
  Exec(Prg_DbPath(), "DROP TABLE dvnote");
  w.SpDv->SetText(1, 2, "39+2");
  w.SpDv->SetText(2, 2, "G2P1");
  w.CmdDv_Click(0);
  // Two cells fail to save, yet the whole message list is compared with a single entry: the
  // failure is reported once for the sheet, not once for each cell.
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("분만기록을 모두 저장하지 못했습니다.")});
  EXPECT_EQ(w.SpDv->GetText(1, 2), "39+2");
  EXPECT_EQ(w.SpDv->GetText(0, 2), "2024-03-01");
}

// ---------------------------------------------------------------------------------------------
// the obstetric record

class ObstetricRecord : public SideRecordTest {
 public:
  void SetUp() override {
    SideRecordTest::SetUp();
    Setup_Ary(271) = QStringLiteral("c:\\qel\\db\\OB");
    ASSERT_TRUE(Ob_DbCreate(Ob_DbPath()));
  }
  void TearDown() override {
    delete FrmOB_Current();  // a test's window never outlives it
    SideRecordTest::TearDown();
  }
  // Counts the stored fields of patient 100; this table keeps one row for each filled field, not
  // one for each patient.
  int Rows() { return Scalar(Ob_DbPath(), "SELECT COUNT(*) FROM ob WHERE code = '100'").toInt(); }
  // The window as the chart shows it at visit opening.
  FrmOB* Open() {
    FrmOB_Open([] { return QStringLiteral("20240301"); });
    return FrmOB_Current();
  }
  // Closing only posts the deletion, so it is carried out here before the current window is asked
  // for. Without that a closed window would still look open.
  bool Gone() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return FrmOB_Current() == nullptr;
  }
};

TEST_F(ObstetricRecord, UntouchedClosesByItselfAndWritesNothing) {
  FrmOB* w = Open();
  ASSERT_TRUE(w);
  EXPECT_EQ(w->PanelTitle[1]->text(), QStringLiteral("  월  경  력"));
  // Four ticks leave an untouched window open and the fifth closes it. Nothing was typed, so
  // closing must not write a record either.
  for (int i = 0; i < 4; ++i) w->TimerDelay_Timer();
  EXPECT_FALSE(Gone());
  w->TimerDelay_Timer();
  EXPECT_TRUE(Gone());
  EXPECT_EQ(Rows(), 0);
}

TEST_F(ObstetricRecord, LmpGivesEdcAndAgeAndATouchedWindowSavesOnClose) {
  FrmOB* w = Open();
  // Typing the eighth digit completes the LMP, which fills the EDC and the age in the title. The
  // typing also sets Touch() to 99, which keeps the timer from closing the window: ten ticks,
  // twice the usual span, change nothing.
  QTest::keyClicks(w->MaskOB[0], "20240101");
  EXPECT_EQ(w->Touch(), 99);
  EXPECT_EQ(w->MaskOB[2]->Text(), "20241007");
  EXPECT_EQ(w->PanelTitle[1]->text(), QStringLiteral("  월  경  력  [8주 4일]"));
  for (int i = 0; i < 10; ++i) w->TimerDelay_Timer();
  EXPECT_FALSE(Gone());
  // activated again for the same patient: the typed LMP and the touch stay
  w->Form_Activate();
  EXPECT_EQ(w->MaskOB[0]->Text(), "20240101");
  EXPECT_EQ(w->Touch(), 99);

  // An impossible or incomplete LMP must clear the EDC and the age worked out from the one before,
  // so that they never stand beside a date they do not belong to.
  w->MaskOB[0]->SetText("20241340");
  EXPECT_EQ(w->MaskOB[2]->Text(), QString());
  EXPECT_EQ(w->PanelTitle[1]->text(), QStringLiteral("  월  경  력"));
  w->MaskOB[0]->SetText("2024010");
  EXPECT_EQ(w->MaskOB[2]->Text(), QString());
  w->MaskOB[0]->SetText("20221201");  // a visit long past the EDC still counts on
  // From 1 December 2022 to the visit there are 456 days, 65 weeks and 1 day; the check asks only
  // that an age is shown.
  EXPECT_TRUE(w->PanelTitle[1]->text().startsWith(QStringLiteral("  월  경  력  [")));
  w->MaskOB[0]->SetText(QString());
  w->MaskOB[1]->SetText("20231201");
  w->CmdOB_Click();
  EXPECT_TRUE(Gone());
  EXPECT_EQ(Rows(), 1);
  // The one filled box, the PMP, is kept under row 29. The emptied LMP leaves no row behind.
  EXPECT_EQ(Scalar(Ob_DbPath(), "SELECT \"rowid\" FROM ob WHERE code = '100'").toInt(), 29);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(ObstetricRecord, AVisitLongBeforeTheEdcShowsThePlainTitle) {
  FrmOB w;
  // The window is built directly and not through FrmOB_Open, so the function that gives the
  // visit's date must be set by hand. That must come before the LMP is set, since setting it works
  // out the title at once.
  w.VisitDate = [] { return QStringLiteral("20231201"); };
  w.MaskOB[0]->SetText("20240101");
  EXPECT_EQ(w.MaskOB[2]->Text(), "20241007");
  // The visit is 31 days before the LMP, so there is no age to show, though the EDC is still
  // filled from the LMP alone.
  EXPECT_EQ(w.PanelTitle[1]->text(), QStringLiteral("  월  경  력"));
}

TEST_F(ObstetricRecord, StoredRowsAreShownAndAComboTextNotInItsListAsTyped) {
  for (auto [id, text] : std::initializer_list<std::pair<int, const char*>>{
           {1, "2"}, {8, "20240101"}, {9, "every 3 weeks"}, {13, "AV"}, {28, " "}, {40, "x"}})
    Insert_Row(Ob_DbPath(), "ob", {{"code", "100"}, {"rowid", id}, {"obtext", QString::fromUtf8(text)}});
  FrmOB* w = Open();
  // The row number picks the box: 1 is the first text box, 8 the LMP, 9 the first combo, 13 the
  // fifth and 28 the twentieth. A stored single space is shown as empty.
  EXPECT_EQ(w->TextOB[0]->text(), "2");
  EXPECT_EQ(w->ComboOB[0]->currentText(), "every 3 weeks");
  EXPECT_EQ(w->ComboOB[4]->currentIndex(), 1);
  EXPECT_EQ(w->ComboOB[19]->currentText(), QString());
  EXPECT_EQ(w->PanelTitle[1]->text(), QStringLiteral("  월  경  력  [8주 4일]"));
  EXPECT_EQ(w->ComboOB[4]->itemText(2), QStringLiteral("1`RVF"));
  // Filling the boxes from the file must not count as a touch; otherwise a record that was only
  // looked at would stay open and be saved again.
  EXPECT_EQ(w->Touch(), 0);

  // another patient: nothing of the last one stays
  Cur_ChartNo = "200";
  // Activation for another chart number reloads the window. Patient 200 has no rows, so each box
  // has to be emptied and not just those that a row would fill.
  w->Form_Activate();
  EXPECT_EQ(w->TextOB[0]->text(), QString());
  EXPECT_EQ(w->ComboOB[0]->currentText(), QString());
  FrmOB_Unload();
  EXPECT_TRUE(Gone());
}

TEST_F(ObstetricRecord, KeysTravelAndADigitMovesOn) {
  FrmOB* w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  w->TextOB[0]->setFocus();
  QTest::keyClick(w->TextOB[0], Qt::Key_3);
  EXPECT_EQ(w->TextOB[0]->text(), "3");
  EXPECT_EQ(QApplication::focusWidget(), w->TextOB[1]);
  EXPECT_EQ(w->Touch(), 99);
  // One digit is enough for each of the first four text boxes, so four digits in a row carry the
  // focus from the first box to the LMP.
  for (QLineEdit* t : {w->TextOB[1], w->TextOB[2], w->TextOB[3]}) QTest::keyClick(t, Qt::Key_1);
  EXPECT_EQ(QApplication::focusWidget(), w->MaskOB[0]);
  QTest::keyClick(w->MaskOB[0], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w->MaskOB[1]);
  QTest::keyClick(w->MaskOB[1], Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w->MaskOB[0]);
  w->ComboOB[18]->setFocus();
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ComboOB_19");
  EXPECT_EQ(w->ComboOB[18]->currentIndex(), 0);  // the combo's own list is not moved
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget()->objectName(), "ComboOB_19");  // the travel stops there
  // The EDC box leads on to the sixth text box, so the order of travel does not follow the order
  // of the arrays.
  w->MaskOB[2]->setFocus();
  QTest::keyClick(w->MaskOB[2], Qt::Key_Down);
  EXPECT_EQ(QApplication::focusWidget(), w->TextOB[5]);
}

// An impossible LMP or PMP typed into its box: "저장" refuses the record with a message naming the box,
// the window and the typing stay, and the stored record is unchanged until the date is mended.
TEST_F(ObstetricRecord, AnImpossibleDateIsRefusedNamingItsBox) {
  Insert_Row(Ob_DbPath(), "ob", {{"code", "100"}, {"rowid", 8}, {"obtext", "20240101"}});
  FrmOB* w = Open();
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  // Two ways of being wrong: month 13 in a full date, and a date one digit short.
  for (const char* typed : {"20241340", "2024021"}) {
    SCOPED_TRACE(typed);
    // The focus goes to another box first, because a date is selected on entering its box. Without
    // leaving it, the second date would not replace the refused one.
    QTest::mouseClick(w->TextOB[0], Qt::LeftButton);
    QTest::mouseClick(w->MaskOB[1], Qt::LeftButton);  // entering the box selects its date
    // Lets the events of the click be handled before the keys arrive, so the typing starts on the
    // selected date.
    QCoreApplication::processEvents();
    QTest::keyClicks(w->MaskOB[1], typed);
    QTest::mouseClick(w->CmdOB, Qt::LeftButton);
    EXPECT_FALSE(Gone());
    EXPECT_EQ(script_->Messages().last(), QStringLiteral("PMP 날짜가 올바르지 않아 저장하지 않았습니다."));
    EXPECT_EQ(QApplication::focusWidget(), w->MaskOB[1]);
    EXPECT_EQ(Rows(), 1);
  }
  QTest::mouseClick(w->TextOB[0], Qt::LeftButton);
  QTest::mouseClick(w->MaskOB[1], Qt::LeftButton);
  QCoreApplication::processEvents();
  QTest::keyClicks(w->MaskOB[1], "20231201");
  QTest::mouseClick(w->CmdOB, Qt::LeftButton);
  EXPECT_TRUE(Gone());
  // The stored LMP row and the new PMP row make two. The message count of two covers the two
  // refusals, so the good save said nothing.
  EXPECT_EQ(Rows(), 2);
  EXPECT_EQ(script_->Messages().size(), 2);
}

TEST_F(ObstetricRecord, AFailureMidSaveLeavesTheStoredRecord) {
  Insert_Row(Ob_DbPath(), "ob", {{"code", "100"}, {"rowid", 5}, {"obtext", "13"}});
  // The trigger makes the insert of row 29, the PMP, fail while row 5 can still be written. The
  // save has to be all or nothing: the stored "13" must come back and the new "14" must not
  // remain.
  Exec(Ob_DbPath(), "CREATE TRIGGER no_pmp BEFORE INSERT ON ob WHEN NEW.\"rowid\" = 29 BEGIN SELECT RAISE(ABORT, 'x'); END");
  FrmOB* w = Open();
  EXPECT_EQ(w->TextOB[4]->text(), "13");
  w->Touched();
  w->TextOB[4]->setText("14");
  w->MaskOB[1]->SetText("20231201");
  w->CmdOB_Click();
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("산부인과 데이타를 저장하지 못했습니다.")});
  EXPECT_FALSE(Gone());  // the user's work stays on screen
  EXPECT_EQ(Rows(), 1);
  EXPECT_EQ(Scalar(Ob_DbPath(), "SELECT obtext FROM ob WHERE code = '100'").toString(), "13");
  FrmOB_Unload();  // the chart moving on closes it all the same
  EXPECT_TRUE(Gone());
}

// ---------------------------------------------------------------------------------------------
// the ENT tests

TEST(EntUnits, PressureAndHearingLevel) {
  // The tympanogram's axis positions are turned into pressure as (x - 4) * 100, so 3.5 gives -50.
  const std::pair<double, int> pressures[] = {{0, -400}, {2, -200}, {4, 0}, {6, 200}, {3.5, -50}};
  for (auto [x, daPa] : pressures) EXPECT_EQ(Ent_Pressure(x), daPa) << x;
  // The hearing level runs downwards: 100 - 10 * y, so 5.5 gives 45 and 11 gives -10, above the
  // zero line.
  const std::pair<double, int> levels[] = {{0, 100}, {10, 0}, {11, -10}, {5.5, 45}, {2, 80}};
  for (auto [y, dB] : levels) EXPECT_EQ(Ent_Db(y), dB) << y;
}

// Keeps one ENT window open on a fixed day for patient 100. Tests store rows in the file, let the
// window read them, and compare its lists and curves.
class EntTests : public SideRecordTest {
 public:
  void SetUp() override {
    SideRecordTest::SetUp();
    Setup_Ary(309) = QStringLiteral("c:\\qel\\db\\ENT");
    ASSERT_TRUE(Ent_DbCreate(Ent_DbPath()));
    w_ = std::make_unique<FrmEnt>();
    w_->Form_Load();
    // Test numbers belong to a date, so the day is fixed before activation; the numbers expected
    // below then do not depend on when the tests run.
    w_->DateEnt->setDate(QDate(2024, 3, 1));
    w_->Form_Activate();
  }
  // The window goes first, while the settings and the chart number are still in place; the base
  // class clears them.
  void TearDown() override {
    w_.reset();
    SideRecordTest::TearDown();
  }
  // Stores a test as a level line: seven points at x = 0 to 6, all at height y0. The height then
  // tells the curves apart when they are overlaid. Kind 0 is the tympanogram and 1 the audiogram;
  // ear 0 is the left and 1 the right.
  void Test(const QString& date, int kind, double cnt, int ear, double y0) {
    QVariantMap row{{"chtno", "100"}, {"sdate", date}, {"sw", kind}, {"cnt", cnt}, {"leri", ear}};
    for (int i = 1; i <= 7; ++i) {
      row[QStringLiteral("%1xvalue").arg(i)] = i - 1;
      row[QStringLiteral("%1yvalue").arg(i)] = y0;
    }
    Insert_Row(Ent_DbPath(), "entlab", row);
  }
  QStringList Numbers() const {
    QStringList n;
    for (int i = 0; i < w_->CmbCnt->count(); ++i) n << w_->CmbCnt->itemText(i);
    return n;
  }
  // Writes each listed test as date_number, with a star when it is ticked. Row 0 is the heading,
  // so the rows start at 1.
  QStringList Listed() const {
    QStringList l;
    for (int r = 1; r <= w_->SpOld->MaxRows(); ++r)
      l << w_->SpOld->GetText(r, 2) + "_" + w_->SpOld->GetText(r, 3) + (w_->SpOld->GetText(r, 1) == "1" ? "*" : "");
    return l;
  }
  int Count() const { return Scalar(Ent_DbPath(), "SELECT COUNT(*) FROM entlab").toInt(); }
  std::unique_ptr<FrmEnt> w_;
};

TEST_F(EntTests, DefaultCurvesAndTheFirstTestOfADay) {
  const EntChart& t = *w_->ChartEnt[0];
  ASSERT_EQ(t.Series.size(), 1u);
  const double tymp[] = {0.1, 0.2, 0.3, 0.4, 0.3, 0.2, 0.1};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(t.Series[0].points[size_t(i)], QPointF(i, tymp[i]));
  const double audio[] = {0, 0, 9, 9, 9, 9, 9};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(w_->ChartEnt[1]->Series[0].points[size_t(i)].y(), audio[i]);
  EXPECT_TRUE(w_->ChartEnt[1]->isHidden());
  EXPECT_EQ(w_->PnlMenu[0]->text(), QStringLiteral("    cm³"));

  EXPECT_EQ(Numbers(), QStringList{"1"});
  w_->ChartEnt[0]->Point_Move(3, QPointF(2.5, 1.2));
  // The point aimed at (-3, 9) ends at (0, 1.5), the corner of the axes, and that is what the
  // stored row shows below.
  w_->ChartEnt[0]->Point_Move(0, QPointF(-3, 9));  // kept within the axes
  w_->CmdEnt_Click(2);
  EXPECT_EQ(Numbers(), (QStringList{"1", "2"}));
  EXPECT_EQ(w_->CmbCnt->currentText(), "2");
  EXPECT_EQ(w_->ChartEnt[0]->Series[0].points[3], QPointF(3, 0.4));  // back to the default
  // The column names begin with a digit, so they need quotes in the SQL. The text joins points 4
  // and 1 of the stored test.
  EXPECT_EQ(Scalar(Ent_DbPath(), "SELECT \"4xvalue\" || '/' || \"4yvalue\" || '/' || \"1xvalue\" || '/' || \"1yvalue\""
                                 " FROM entlab WHERE cnt = 1 AND sdate = '2024-03-01' AND sw = 0 AND leri = 0")
                .toString(),
            "2.5/1.2/0.0/1.5");

  // opening number 1 shows its curve again
  w_->CmbCnt->setCurrentIndex(0);
  EXPECT_EQ(w_->ChartEnt[0]->Series[0].points[3], QPointF(2.5, 1.2));
  // Button 0 leaves the stored test for a new one: the next free number and the default curve.
  // Nothing is stored under number 2 yet.
  w_->CmdEnt_Click(0);
  EXPECT_EQ(w_->CmbCnt->currentText(), "2");
  EXPECT_EQ(w_->ChartEnt[0]->Series[0].points[3], QPointF(3, 0.4));
}

TEST_F(EntTests, ListByKindAndEarNewestFirstWithTicks) {
  Test("2024-03-01", 0, 1, 0, 0.5);
  Test("2024-03-01", 0, 2, 0, 0.6);
  Test("2024-02-01", 0, 1, 0, 0.7);
  Test("2023-12-24", 0, 1, 0, 0.8);
  Test("2024-03-01", 0, 1, 1, 0.9);  // right ear
  Test("2024-03-01", 1, 1, 0, 5);    // audiometry
  w_->Read_List("100");
  EXPECT_EQ(Listed(), (QStringList{"2024-03-01_2*", "2024-03-01_1*", "2024-02-01_1", "2023-12-24_1"}));
  // Two tests of this kind and ear are stored for the day, so the list offers 1 and 2 and then 3
  // for the next one, which is selected.
  EXPECT_EQ(Numbers(), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(w_->CmbCnt->currentText(), "3");

  // CmbFind sets which listed tests are ticked: two at the start, three with index 2 and all four
  // with index 0.
  w_->CmbFind->setCurrentIndex(2);
  EXPECT_EQ(Listed().filter("*").size(), 3);
  w_->CmbFind->setCurrentIndex(0);
  EXPECT_EQ(Listed().filter("*").size(), 4);

  w_->CmbLR->setCurrentIndex(1);
  EXPECT_EQ(Listed(), QStringList{"2024-03-01_1*"});
  w_->CmbLR->setCurrentIndex(0);
  w_->CmbEnt->setCurrentIndex(1);
  EXPECT_EQ(Listed(), QStringList{"2024-03-01_1*"});
  EXPECT_TRUE(w_->ChartEnt[0]->isHidden());
  EXPECT_FALSE(w_->ChartEnt[1]->isHidden());
  EXPECT_EQ(w_->PnlMenu[1]->text(), QStringLiteral("Hz    "));

  // another date numbers its own tests only
  w_->CmbEnt->setCurrentIndex(0);
  // On 1 February one test is stored, so the choices are 1 and the new 2. The list of old tests
  // does not depend on this date and keeps its four entries.
  w_->DateEnt->setDate(QDate(2024, 2, 1));
  EXPECT_EQ(Numbers(), (QStringList{"1", "2"}));
  EXPECT_EQ(Listed().size(), 4);
}

TEST_F(EntTests, OverlaysAndDelete) {
  Test("2024-03-01", 0, 1, 0, 0.5);
  Test("2024-03-01", 0, 2, 0, 0.6);
  Test("2024-02-01", 0, 1, 0, 0.7);
  Test("2024-03-01", 1, 1, 0, 5);
  w_->Read_List("100");
  // Reading the list ticks some tests by itself, so the ticks are taken off to reach the case
  // where nothing is chosen.
  for (int r = 1; r <= 3; ++r) w_->SpOld->SetText(r, 1, "0");
  w_->Show_Old();
  EXPECT_EQ(w_->ChartEnt[0]->Series.size(), 1u);  // nothing ticked: unchanged
  EXPECT_FALSE(w_->ChartEnt[0]->LegendShown);

  w_->CmbFind->setCurrentIndex(0);
  w_->Show_Old();
  const EntChart& c = *w_->ChartEnt[0];
  // The three ticked tests replace the curve that was drawn, or there would be four series. They
  // follow the order of the list, newest first, each with its date and number as legend.
  ASSERT_EQ(c.Series.size(), 3u);
  EXPECT_EQ(c.Series[0].legend, "2024-03-01_2");
  EXPECT_EQ(c.Series[2].legend, "2024-02-01_1");
  EXPECT_EQ(c.Series[2].points[6], QPointF(6, 0.7));
  EXPECT_TRUE(c.LegendShown);
  EXPECT_EQ(c.chart()->series().size(), 3);

  w_->CmbCnt->setCurrentIndex(1);  // number 2 of 2024-03-01
  // Button 3 deletes the test whose number is selected, for this date, kind and ear. Of the four
  // rows three stay, among them the audiogram of the same day.
  w_->CmdEnt_Click(3);
  EXPECT_EQ(Count(), 3);
  EXPECT_EQ(Scalar(Ent_DbPath(), "SELECT COUNT(*) FROM entlab WHERE cnt = 2").toInt(), 0);
  EXPECT_EQ(Listed(), (QStringList{"2024-03-01_1*", "2024-02-01_1*"}));
  // With number 2 deleted it is the next free number again, so it is offered for a new test.
  EXPECT_EQ(Numbers(), (QStringList{"1", "2"}));
}

TEST_F(EntTests, APointIsDraggedWithTheMouse) {
  EntChart& c = *w_->ChartEnt[0];
  w_->resize(500, 700);
  w_->show();
  // Positions on the chart depend on its layout, so the window must be exposed before values are
  // turned into pixels.
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w_.get()));
  QCoreApplication::processEvents();
  ASSERT_FALSE(c.chart()->series().isEmpty());
  auto* s = c.chart()->series().first();
  // The curve's value is mapped to a position in the chart and then to a pixel of the view, where
  // the mouse events are sent.
  const QPoint from = c.mapFromScene(c.chart()->mapToPosition(QPointF(3, 0.4), s));
  const QPoint to = c.mapFromScene(c.chart()->mapToPosition(QPointF(4.2, 1.0), s));
  QTest::mousePress(c.viewport(), Qt::LeftButton, {}, from);
  // The move event is built by hand so that it carries the left button as held down, which is what
  // makes it a drag.
  QMouseEvent move(QEvent::MouseMove, QPointF(to), c.viewport()->mapToGlobal(QPointF(to)), Qt::LeftButton,
                   Qt::LeftButton, Qt::NoModifier);
  QCoreApplication::sendEvent(c.viewport(), &move);
  QTest::mouseRelease(c.viewport(), Qt::LeftButton, {}, to);
  // The mouse moves in whole pixels, so the point can land only near the value aimed at.
  EXPECT_NEAR(c.Series[0].points[3].x(), 4.2, 0.05);
  EXPECT_NEAR(c.Series[0].points[3].y(), 1.0, 0.05);
  EXPECT_EQ(c.Series[0].points[2], QPointF(2, 0.3));
}

TEST_F(EntTests, AFailingSaveKeepsTheDrawnCurve) {
  Exec(Ent_DbPath(), "DROP TABLE entlab");
  // A point is moved first, so a reset to the default curve after the failed save would show.
  w_->ChartEnt[0]->Point_Move(2, QPointF(2, 1.4));
  w_->CmdEnt_Click(2);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("검사를 저장하지 못했습니다.")});
  EXPECT_EQ(w_->ChartEnt[0]->Series[0].points[2], QPointF(2, 1.4));
}

}  // namespace
}  // namespace qel::test
