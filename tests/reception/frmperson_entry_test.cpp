// The reception window as a receptionist works it under a window manager: dates that are no days,
// a save tried again after its visit failed, the resident number reached by Enter, the first click
// after a message box, an empty name, and the lists and calendar as they are shown.
#include <QHeaderView>
#include <QTableView>
#include <tuple>

#include "core/paths.h"
#include "core/schema_base.h"
#include "core/text_width.h"
#include "platform/ui/spread_view.h"
#include "platform/win/path_local.h"
#include "reception/month_calendar.h"
#include "reception/person_checks.h"
#include "reception/visit_write.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/typing.h"

namespace qel::test {

namespace {

QString ListFile(const QString& year) { return Trim(Setup_Ary(28)) + year + ".mdb"; }

int ListRows(const QString& year) {
  auto db = Database::Open(ListFile(year), Database::ReadOnly);
  return db ? db->Scalar("SELECT count(*) FROM list").toInt() : -1;
}

}  // namespace

TEST(ReceptionDates, CalendarDatesOnly) {
  const std::pair<const char*, bool> cases[] = {
      {"20240229", true},  {"2024-03-05", true}, {"20230229", false}, {"20260230", false}, {"20261345", false},
      {"2026030", false},  {"abcd0101", false},  {"", false},         {"00000101", false}, {"2026 0301", false},
  };
  for (const auto& [text, ok] : cases) EXPECT_EQ(Ymd_IsDate(text), ok) << text;
}

// A date box that is no calendar day refuses the registration and the patient-only save before
// anything is written, with a message and the focus in the date box.
TEST_F(PersonWindowTest, ImpossibleReceptionDateIsRefusedBeforeAnythingIsWritten) {
  {
    auto db = Database::Open(ListFile("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, Id, Tme, sw1, sw2, gb1, gb2, gb4, gb5) VALUES ('202403051001', '1001', '20240305', '오늘환자', '8001011234560', '09:00:00', 1, 0, 1, 1, 1, 1)"));
  }
  frmperson& w = Open();
  for (const char* date : {"20240230", "20241345", "2024030"}) {
    LookUpDiscarding("2001");
    w.PersonText[0]->insert("새환자");
    w.PersonCombo[0]->setCurrentIndex(0);
    w.PersonMask[1]->SetText(date);
    QTest::keyClick(w.PersonText[0], Qt::Key_Insert);
    ASSERT_EQ(script_->Messages().size(), 1) << date << " " << script_->Messages().join("|").toStdString();
    EXPECT_EQ(script_->Messages()[0], QString("접수일자(%1)가 올바른 날짜가 아닙니다.\r\n접수일자를 확인하세요.").arg(date));
    EXPECT_EQ(FocusName(), "PersonMask_1") << date;
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    EXPECT_EQ(script_->Messages().size(), 2) << date;
    EXPECT_EQ(PatientCount(), 0) << date;
    EXPECT_EQ(ListRows("2024"), 1) << date;
    script_ = std::make_unique<Dialog_Script>();
  }
  // The lists stay on today while the date box holds no day.
  w.List_Search();
  EXPECT_EQ(w.PersonSpread[5]->GetText(1, 7), "1001");

  // An insurance row dated on no calendar day is refused the same way.
  LookUpDiscarding("2001");
  w.PersonText[0]->insert("새환자");
  w.PersonSpread[0]->SetText(2, kInsDate, "2024-02-30");
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "자격취득일(2024-02-30)이 올바른 날짜가 아닙니다.\r\n자격취득일을 확인하세요.");
  EXPECT_EQ(PatientCount(), 0);

  // A row typed without its date is kept, the message names the row and the missing date, and the
  // insurance warnings of the other fields do not follow; with the date the save goes on.
  script_ = std::make_unique<Dialog_Script>();
  LookUpDiscarding("2001");
  w.PersonText[0]->insert("새환자");
  w.PersonMask[1]->SetText("20240305");
  w.PersonCombo[0]->setCurrentIndex(1);
  w.PersonSpread[0]->SetText(1, kInsCode, "12345678");
  w.PersonSpread[0]->SetText(1, kInsCard, "5551234");
  w.PersonSpread[0]->SetValue(1, kInsKind, "3");
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);
  ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages()[0], "1번째 보험(조합기호 12345678)에 자격취득일이 없습니다.\r\n"
                                    "자격취득일을 입력하세요. 자격취득일이 없는 보험은 저장할 수 없습니다.");
  EXPECT_EQ(FocusName(), "PersonSpread_0");
  EXPECT_EQ(w.PersonSpread[0]->ActiveRow(), 1);
  EXPECT_EQ(w.PersonSpread[0]->ActiveCol(), kInsDate);
  EXPECT_EQ(w.PersonSpread[0]->GetText(1, kInsCode), "12345678");
  EXPECT_EQ(w.PersonSpread[0]->GetText(1, kInsCard), "5551234");
  EXPECT_EQ(PatientCount(), 0);
  w.PersonSpread[0]->SetText(1, kInsDate, "2024-01-02");
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
  EXPECT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(PatientCount(), 1);
  {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_EQ(db->Scalar("SELECT trim(jh5) || ' ' || trim(jk5) FROM person").toString(), "12345678 20240102");
  }

  // A year that is no number never names an audit file.
  Setup_Ary(584) = "1";
  ListLog_Write("2001", "abcd0101", "A");
  EXPECT_FALSE(File_Exists(Left(Trim(Setup_Ary(28)), Trim(Setup_Ary(28)).size() - 4) + "ListLogabcd.mdb"));
}

// A name longer than the patient record's 12 bytes is told at the box (Enter keeps the focus there)
// and refused at the save, nothing stored; a name of exactly 12 bytes goes on and is stored whole.
TEST_F(PersonWindowTest, ANameLongerThanItsFieldIsToldAtTheBoxAndNotCut) {
  frmperson& w = Open();
  LookUp("2001");
  ASSERT_EQ(FocusName(), "PersonText_0");
  Type_Keys("A김철수박영희최민서윤");
  Type_Key(Qt::Key_Return);
  ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages()[0],
            "수진자명(A김철수박영희최민서윤)이 21바이트여서 환자 기록의 이름 칸(12바이트, 한글 6자)에 다 들어가지 않습니다.\r\n"
            "수진자명을 줄여 입력하세요.");
  EXPECT_EQ(FocusName(), "PersonText_0");
  EXPECT_EQ(w.PersonText[0]->text(), "A김철수박영희최민서윤");  // the typing kept
  w.PersonCombo[0]->setCurrentIndex(0);
  QTest::keyClick(w.PersonText[0], Qt::Key_Insert);
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].startsWith("수진자명(A김철수박영희최민서윤)이 21바이트여서"));
  EXPECT_EQ(PatientCount(), 0);
  EXPECT_EQ(FocusName(), "PersonText_0");
  // twelve bytes fit
  w.PersonText[0]->selectAll();
  Type_Keys("김철수박영희");
  Type_Key(Qt::Key_Return);
  EXPECT_EQ(script_->Messages().size(), 2) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(FocusName(), "PersonMask_2");
  Type_Key(Qt::Key_Insert);
  ASSERT_TRUE(FindPatient("2001")) << script_->Messages().join("|").toStdString() << PatientCount();
  EXPECT_EQ(Trim(Rec_Person.Nm), "김철수박영희");
}

// A date of a year without its visit list is told in Korean, before the patient is stored.
TEST_F(PersonWindowTest, YearWithoutVisitListIsToldBeforeThePatientIsStored) {
  frmperson& w = Open();
  LookUp("2001");
  w.PersonText[0]->insert("새환자");
  w.PersonCombo[0]->setCurrentIndex(0);
  w.PersonMask[1]->SetText("20250105");
  QTest::keyClick(w.PersonText[0], Qt::Key_Insert);
  ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages()[0],
            "2025년 대기자 자료가 없습니다.\r\n(" + Trim(Setup_Ary(28)) + "2025.mdb)\r\n접수일자를 확인하세요.");
  EXPECT_EQ(PatientCount(), 0);
  EXPECT_EQ(FocusName(), "PersonMask_1");
}

// The patient is stored, then its visit cannot be written: the second try updates that patient and
// registers the visit, and no second patient appears.
TEST_F(PersonWindowTest, RetryAfterAFailedVisitUpdatesThePatientStoredByTheFirstTry) {
  frmperson& w = Open();
  LookUp("2001");
  w.PersonText[0]->insert("새환자");
  w.PersonCombo[0]->setCurrentIndex(0);
  {
    auto db = Database::Open(ListFile("2024"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TABLE list"));
  }
  QTest::keyClick(w.PersonText[0], Qt::Key_Insert);
  ASSERT_EQ(script_->Messages(), QStringList({ListFile("2024") + " 데이타베이스 확인"}));
  ASSERT_EQ(PatientCount(), 1);
  EXPECT_EQ(Panel(2), "신환");

  Data_CloseAll();
  {
    auto db = Database::Open(ListFile("2024"), Database::ReadWrite);
    ASSERT_TRUE(Schema_CreateTable(*db, 19));
  }
  w.PersonText[1]->setText("02-777-0000");
  QTest::keyClick(w.PersonText[0], Qt::Key_Insert);
  EXPECT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(PatientCount(), 1);
  ASSERT_TRUE(FindPatient("2001"));
  EXPECT_EQ(Trim(Rec_Person.Tel), "02-777-0000");
  auto db = Database::Open(ListFile("2024"), Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM list WHERE code = '2001'").toInt(), 1);
  EXPECT_NE(db->Scalar("SELECT Nw FROM list WHERE code = '2001'").toInt(), 0);  // still the first visit
}

// Enter from the name box, Tab and a click past the value all let typed digits land in the box.
TEST_F(PersonWindowTest, ResidentNumberTypedAfterEnterTabOrClickLandsInTheBox) {
  frmperson& w = Open();
  LookUp("2001");
  ASSERT_EQ(FocusName(), "PersonText_0");
  QTest::keyClicks(w.PersonText[0], "abc");
  QTest::keyClick(w.PersonText[0], Qt::Key_Return);
  ASSERT_EQ(FocusName(), "PersonMask_2");
  QTest::keyClicks(w.PersonMask[2], "8001011234567");
  EXPECT_EQ(w.PersonMask[2]->Text(), "8001011234567");

  w.PersonMask[2]->SetText(QString());
  w.PersonMask[1]->setFocus();
  QTest::keyClick(w.PersonMask[1], Qt::Key_Tab);
  ASSERT_EQ(FocusName(), "PersonMask_2");
  QTest::keyClicks(w.PersonMask[2], "800101");
  EXPECT_EQ(w.PersonMask[2]->Text(), "800101");

  w.PersonMask[2]->SetText(QString());
  w.PersonText[0]->setFocus();
  QTest::mouseClick(w.PersonMask[2], Qt::LeftButton, {}, QPoint(w.PersonMask[2]->width() - 4, w.PersonMask[2]->height() / 2));
  QTest::keyClicks(w.PersonMask[2], "800101");
  EXPECT_EQ(w.PersonMask[2]->Text(), "800101");
}

// A click made while a message box held the focus moves into the chart-number box when the window
// comes back: that is an entry, so the previous patient is cleared.
TEST_F(PersonWindowTest, FirstClickAfterAMessageBoxEntersTheField) {
  AddPatient("1001", "김하나", "8001011234560");
  frmperson& w = Open();
  LookUp("1001");
  ASSERT_EQ(w.PersonText[0]->text(), "김하나");

  QWidget box;  // stands for the message box: it has the focus while it is up
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  QTest::mouseClick(w.PersonMask[0], Qt::LeftButton);
  box.hide();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QCoreApplication::processEvents();
  EXPECT_EQ(FocusName(), "PersonMask_0");
  EXPECT_TRUE(w.PersonText[0]->text().isEmpty());
  EXPECT_TRUE(Panel(2).isEmpty());

  // Coming back to the box that was entered is no new entry: what was typed stays.
  w.PersonMask[0]->SetText("1001");
  box.show();
  box.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&box));
  box.hide();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  EXPECT_EQ(w.PersonMask[0]->Text(), "1001");
}

// Saving without a name does nothing and puts the focus in the name box.
TEST_F(PersonWindowTest, EmptyNameSavesNothingAndShowsTheNameBox) {
  frmperson& w = Open();
  LookUp("2001");
  w.PersonText[1]->setFocus();
  QTest::keyClick(w.PersonText[1], Qt::Key_Insert);
  EXPECT_EQ(FocusName(), "PersonText_0");
  w.PersonText[1]->setFocus();
  QTest::keyClick(w.PersonText[1], Qt::Key_F7);
  EXPECT_EQ(FocusName(), "PersonText_0");
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(PatientCount(), 0);
  EXPECT_EQ(ListRows("2024"), 0);
}

// At the window's own size every column of the waiting and payment lists shows its title and its
// texts whole, and the calendar names its days in Korean.
TEST_F(PersonWindowTest, ListColumnsAreWholeAndTheCalendarIsKorean) {
  {
    auto db = Database::Open(ListFile("2024"), Database::ReadWrite);
    const std::tuple<const char*, const char*, int> visits[] = {{"1001", "23:36:12", 1}, {"1002", "09:05:00", 9}};
    for (const auto& [code, tme, sw1] : visits)
      ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, Id, Tme, sw1, sw2, gb1, gb2, gb4, gb5, SHPrice) "
                           "VALUES (?, ?, '20240305', '김하나둘', '8001011234560', ?, ?, 1, 1, 1, 1, 1, 123456)",
                           {QString("20240305") + code, code, tme, sw1}));
  }
  frmperson& w = Open();
  ASSERT_EQ(w.PersonSpread[5]->GetText(1, 4), "23:36:12");
  ASSERT_FALSE(w.PersonSpread[6]->GetText(1, 1).isEmpty());
  for (int i : {5, 6}) {
    SpreadView& v = *w.PersonSpreadView[size_t(i)];
    Spread& g = *w.PersonSpread[size_t(i)];
    const QFontMetrics fm = v.fontMetrics();
    const QFontMetrics hm = v.horizontalHeader()->fontMetrics();
    for (int c = 1; c <= g.MaxCols(); ++c) {
      if (v.isColumnHidden(c - 1)) continue;
      const int width = v.columnWidth(c - 1);
      EXPECT_LE(v.columnViewportPosition(c - 1) + width, v.viewport()->width()) << i << " col " << c;
      EXPECT_LE(hm.horizontalAdvance(g.GetText(0, c)) + 8, width) << i << " title " << c;
      for (int r = 1; r <= 2; ++r)
        EXPECT_LE(fm.horizontalAdvance(g.GetText(r, c)) + 6, width)
            << i << " col " << c << " " << g.GetText(r, c).toStdString();
    }
  }
  auto* days = w.SSMonth1->findChild<QTableView*>("qt_calendar_calendarview");
  ASSERT_TRUE(days);
  QStringList heads;
  for (int c = 0; c < days->model()->columnCount(); ++c) heads << days->model()->index(0, c).data().toString();
  EXPECT_TRUE(heads.contains("월")) << heads.join(",").toStdString();
  EXPECT_FALSE(heads.contains("Mon"));
}

// Two desks register new patients under the same chart number: the second is saved under the next
// free number and its visit keeps the department and room its form shows, as on the ordinary road.
TEST_F(PersonWindowTest, SavedUnderAnotherNumberTheVisitKeepsTheFormsDepartmentAndRoom) {
  Setup_Ary(71) = "YES";
  frmperson& w = Open();
  frmperson other;  // the other desk
  other.Form_Load();
  other.show();
  LookUp("2001");
  ASSERT_EQ(FocusName(), "PersonText_0");
  Type_Keys("늦은환자");
  w.PersonCombo[0]->setCurrentIndex(0);
  const int dept = w.PersonCombo[1]->currentIndex(), room = w.PersonCombo[4]->currentIndex();
  ASSERT_GT(dept, 0);
  ASSERT_GT(room, 0);

  other.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
  other.PersonMask[0]->setFocus();
  other.PersonMask[0]->SetText("2001");
  QTest::keyClick(other.PersonMask[0], Qt::Key_Return);
  Type_Keys("먼저온환자");
  other.PersonCombo[0]->setCurrentIndex(0);
  Type_Key(Qt::Key_Insert);
  ASSERT_TRUE(FindPatient("2001"));
  ASSERT_EQ(Trim(Rec_Person.Nm), "먼저온환자");

  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QCoreApplication::processEvents();
  w.PersonText[0]->setFocus();
  const int shown = script_->Messages().size();
  Type_Key(Qt::Key_Insert);
  ASSERT_EQ(script_->Messages().mid(shown),
            QStringList({"챠트번호 2001번은 다른 곳에서 먼저 등록되어 챠트번호 2002번으로 저장합니다."}));
  auto db = Database::Open(ListFile("2024"), Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM list WHERE code = '2002'").toInt(), 1);
  EXPECT_EQ(db->Scalar("SELECT gb2 FROM list WHERE code = '2002'").toInt(), dept);
  EXPECT_EQ(db->Scalar("SELECT gb5 FROM list WHERE code = '2002'").toInt(), room);
  EXPECT_EQ(Trim(db->Scalar("SELECT Nm FROM list WHERE code = '2002'").toString()), "늦은환자");
}

// The chart box proposes a new patient's number; the clerk goes on by mouse, without Enter in the box:
// the visit is registered under the department and room the form shows, the new patient's of the settings.
TEST_F(PersonWindowTest, AProposedNumberShowsAndRegistersTheNewPatientsDepartmentAndRoom) {
  Setup_Ary(71) = "YES";
  Setup_Ary(327) = "YES";
  Setup_Ary(12) = "01.내과";
  Setup_Ary(14) = "1.제1진료실";
  frmperson& w = Open();
  AddPatient("12", "십이", "");
  w.PersonText[0]->setFocus();
  w.PersonMask[0]->setFocus();
  QCoreApplication::processEvents();
  const QString proposed = Trim(w.PersonMask[0]->Text());
  ASSERT_FALSE(proposed.isEmpty());
  EXPECT_EQ(w.PersonCombo[1]->currentIndex(), 1);
  EXPECT_EQ(w.PersonCombo[4]->currentIndex(), 1);
  QTest::mouseClick(w.PersonText[0], Qt::LeftButton);
  w.PersonText[0]->setFocus();
  Type_Keys("마우스환자");
  w.PersonCombo[0]->setCurrentIndex(0);
  Type_Key(Qt::Key_Insert);
  auto db = Database::Open(ListFile("2024"), Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("SELECT gb2 FROM list WHERE code = ?", {proposed}).toInt(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(db->Scalar("SELECT gb5 FROM list WHERE code = ?", {proposed}).toInt(), 1);
}


// Insert registers the patient from every box of the form, as the button "접수Ins" does, whichever
// box the receptionist typed in last.
TEST_F(PersonWindowTest, InsertRegistersFromEveryBoxOfTheForm) {
  frmperson& w = Open();
  const char* const boxes[] = {"PersonText_1", "PersonText_8", "PersonMask_2", "PersonText_3", "PersonText_9",
                               "PersonText_4",  "PersonText_5", "PersonCombo_2", "PersonCheck_0", "PersonSpread_0"};
  int chartNo = 2001;
  for (const char* box : boxes) {
    SCOPED_TRACE(box);
    LookUpDiscarding(QString::number(chartNo++));
    w.PersonText[0]->insert("새환자");
    w.PersonCombo[0]->setCurrentIndex(0);
    const int before = ListRows("2024");
    w.Focus_ByName(box);
    ASSERT_TRUE(QTest::qWaitFor([&] { return Focus_Name() == box; })) << Focus_Name().toStdString();
    Type_Key(Qt::Key_Insert);
    EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
    EXPECT_EQ(ListRows("2024"), before + 1);
    EXPECT_TRUE(FindPatient(QString::number(chartNo - 1)));
  }
}

}  // namespace qel::test
