// The reception window driven as a receptionist drives it: lookups, the next chart number, the
// checks before a save, the save with its insurance slots and family, and the record found again.
#include <QCheckBox>
#include <QPushButton>
#include <QFile>
#include <QTabWidget>
#include <QUdpSocket>
#include <tuple>

#include "core/app_build.h"
#include "core/jumin.h"
#include "core/text_width.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "reception/person_checks.h"
#include "reception/visit_write.h"
#include "reception/waitsys.h"
#include "tests/reception/person_window_fixture.h"

namespace qel::test {

namespace {

// Slots out of date order, one without a date: the lookup shows them sorted, the undated one empty.
void Three_Slots(PersonRecord& p) {
  // Index 0 stays unused. Slot 1 holds the newer date and slot 2 the older one, so showing the
  // slots in stored order would fail the row checks of the tests that use this record.
  p.jk[1] = "20230101";
  p.jh[1] = "12345678";
  p.jhnm[1] = "직장조합";
  p.jhid[1] = "555-01";
  p.pnm[1] = "김하나";
  p.fm[1] = "0";
  p.jhbr[1] = 3;
  p.jk[2] = "20200501";
  p.jh[2] = "1234";
  p.jhnm[2] = "옛조합";
  p.jhid[2] = "444";
  p.pnm[2] = "김하나";
  p.fm[2] = "1";
  p.jhbr[2] = 3;
  p.jh[3] = "9999";  // no date: not an insurance
}

}  // namespace

TEST_F(PersonWindowTest, ReturningPatientIsShownWithSortedSlotsAgeAndFocus) {
  AddPatient("1001", "김하나", "8001011234560", [](PersonRecord& p) {
    Three_Slots(p);
    p.Tel = "02-111-2222";
    p.Hpp = "010-1234-5678";
    p.gb[1] = 1;
    p.gb[3] = 0;
    p.tt[1] = "2024-03-01";
    p.Mv = "전달";
  });
  frmperson& w = Open();
  LookUp("1001");

  EXPECT_EQ(Panel(2), "구환");
  // The date is written out as the day the tests run on. It is the same 2024-03-05 that the window
  // shows as today elsewhere.
  QString today = "2024-03-05";
  int32_t days = 0;
  EXPECT_EQ(Panel(3), Age_Text(today, "8001011234560", 0, days));
  // The expected age comes from Age_Text itself, so the comparison above would also pass on two
  // empty texts. This line rules that out.
  EXPECT_FALSE(Panel(3).isEmpty());
  EXPECT_EQ(FocusName(), "PersonText_0");
  EXPECT_EQ(Cur_ChartNo, "1001");
  EXPECT_EQ(w.PersonText[0]->text(), "김하나");
  EXPECT_EQ(w.PersonMask[2]->Text(), "8001011234560");
  EXPECT_EQ(w.PersonText[8]->text(), "010-1234-5678");
  EXPECT_EQ(w.PersonCombo[0]->currentIndex(), 1);
  EXPECT_EQ(w.HakInPanel->text(), "2024-03-01");
  EXPECT_EQ(w.windowTitle(), "접수{마지막챠트번호: 1001} -최초 접수일: 20200101-");
  EXPECT_EQ(w.Person_FirstYmd, "20200101");
  // Filling the fields from the record must not count as an edit, though the same fields set the
  // flag when a user types in them.
  EXPECT_FALSE(w.Record_Changed);

  Spread& ins = *w.PersonSpread[0];
  // The dated slots fill the five rows from the bottom, newest last: 2023 lands in row 5 and 2020
  // in row 4. The stored eight digits 20230101 are shown with dashes.
  EXPECT_EQ(ins.GetText(5, kInsDate), "2023-01-01");
  EXPECT_EQ(ins.GetText(5, kInsCode), "12345678");
  EXPECT_EQ(ins.GetText(5, kInsKind), "3.공단");
  EXPECT_EQ(ins.GetText(4, kInsDate), "2020-05-01");
  EXPECT_EQ(ins.GetText(4, kInsRelation), "1.배우자");
  // Row 3 would show 9999 if the slot without a date were taken over.
  for (int r = 1; r <= 3; ++r) EXPECT_TRUE(Trim(ins.GetText(r, kInsCode)).isEmpty()) << r;
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
}

TEST_F(PersonWindowTest, NewChartNumberStartsANewPatient) {
  // Both settings must stand before Open and the lookup, which turn them into the preselected
  // entries of PersonCombo[1] and PersonCombo[4] checked below.
  Setup_Ary(12) = "55.치과";
  Setup_Ary(14) = "03.제3진료실";
  frmperson& w = Open();
  LookUp("2001");

  EXPECT_EQ(Panel(2), "신환");
  EXPECT_EQ(FocusName(), "PersonText_0");
  EXPECT_EQ(w.HakInPanel->text(), "2024-03-05");
  EXPECT_EQ(w.PersonCombo[4]->currentIndex(), 3);
  // The item number is not the list position: "55.치과" stands at index 26, so both the index and
  // the text are checked.
  EXPECT_EQ(w.PersonCombo[1]->currentIndex(), 26);
  EXPECT_EQ(w.PersonCombo[1]->currentText(), "55.치과");
  EXPECT_EQ(w.PersonMask[1]->Text(), "20240305");
  // Only today's entry rows in the exam grids.
  EXPECT_EQ(w.PersonSpread[2]->GetText(1, 1), "2024-03-05");
  // The text starts with the date and the chart number run together: 20240305 and 2001 give
  // 202403052001.
  EXPECT_EQ(w.PersonSpread[2]->GetText(1, 23), "202403052001^기^01");
  EXPECT_EQ(w.PersonSpread[3]->GetText(1, 2), "좌");
  EXPECT_EQ(w.PersonSpread[3]->GetText(2, 2), "우");
  EXPECT_TRUE(w.PersonSpread[3]->GetText(3, 1).isEmpty());
  // The defaults filled in for a new patient leave the flag down. It rises with the first typed
  // text below.
  EXPECT_FALSE(w.Record_Changed);

  // Typing marks the record changed; the special case "03.행려" cannot give an age.
  w.PersonText[0]->insert("새환자");
  EXPECT_TRUE(w.Record_Changed);
  w.PersonCombo[2]->setCurrentIndex(3);
  EXPECT_EQ(Panel(3), "계산불능");
}

TEST_F(PersonWindowTest, FocusOnTheChartNumberProposesTheNextOne) {
  Setup_Ary(327) = "YES";
  frmperson& w = Open();
  // An empty patient table proposes nothing.
  EXPECT_EQ(FocusName(), "PersonMask_0");
  // There is no highest number to count on from, so the box stays empty and the title carries no
  // number.
  EXPECT_TRUE(w.PersonMask[0]->Text().isEmpty());
  EXPECT_EQ(w.windowTitle(), "접수");

  // 999 is stored first and 12 last, so a proposal built on the latest insert would give 13. The
  // highest number gives 999 + 1 = 1000, which also gains a digit.
  AddPatient("999", "구구구", "");
  AddPatient("12", "십이", "");
  // The proposal is made when the box gains the focus. It has the focus already, so the focus must
  // go elsewhere first for the next call to raise a new event.
  w.PersonText[0]->setFocus();
  w.PersonMask[0]->setFocus();
  EXPECT_EQ(w.windowTitle(), "접수{마지막챠트번호: 999} ");
  EXPECT_EQ(w.PersonMask[0]->Text(), "1000");
  // The proposal is selected so that typing another number replaces it.
  EXPECT_EQ(w.PersonMask[0]->selectedText(), "1000");
  // A proposed number is not an entry, so the record still counts as unchanged.
  EXPECT_FALSE(w.Record_Changed);
}

TEST_F(PersonWindowTest, RefusedWarningSavesNothing) {
  frmperson& w = Open();
  LookUp("2001");
  w.PersonText[0]->insert("이보험");
  w.PersonCombo[0]->setCurrentIndex(1);  // insured outpatient without insurer code or card
  // For 800101123456 the weighted sum is 122, and 122 mod 11 is 1. 11 - 1 = 10 gives check digit
  // 0, so the number ending in 7 fails while the 8001011234560 of the other tests passes.
  w.PersonMask[2]->SetText("8001011234567");  // check digit wrong
  // The answer has to be queued before the key press, because the question comes up and is
  // answered while F7 is being handled.
  script_->Answer(vbNo);
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);

  const QStringList shown = script_->Messages();
  // Both complaints arrive in one message, so a single answer decides the whole save. The assert
  // also guards the shown[0] below.
  ASSERT_EQ(shown.size(), 1) << shown.join("|").toStdString();
  EXPECT_EQ(shown[0],
            "보험구분이 '01.보험외래'인데 조합기호나 증번호가 없습니다.\r 주민등록번호 부정확합니다. 그래도 저장 합니다.");
  EXPECT_EQ(script_->Shown()[0].title, "확인 하세요.");
  // The second button is the default, so a careless Enter means No and does not save.
  EXPECT_EQ(script_->Shown()[0].buttons, vbYesNo + vbDefaultButton2);
  EXPECT_EQ(PatientCount(), 0);
  // The window keeps the entry for correction.
  EXPECT_EQ(w.PersonText[0]->text(), "이보험");
}

TEST_F(PersonWindowTest, NewPatientSavedIsTheRecordFoundAgain) {
  frmperson& w = Open();
  LookUp("2001");
  w.PersonText[0]->insert("박새롬");
  w.PersonMask[2]->SetText("9001012234561");
  w.PersonText[1]->setText("02-555-0001");
  w.PersonText[8]->setText("010-5555-0001");
  w.PersonMask[3]->SetText("123456");
  w.PersonText[2]->setText("서울시 강남구");
  w.PersonText[3]->setText("101동");
  // Class 0 goes with the slot below that has a date but no insurer code. Class 1 without code or
  // card would bring up the warning of the test above.
  w.PersonCombo[0]->setCurrentIndex(0);
  w.PersonCombo[5]->setCurrentIndex(3);
  w.PersonText[9]->setText("a@b.kr");
  w.PersonText[4]->setText("전달사항");
  w.PersonText[5]->setText("메모");
  w.PersonCheck[0]->setChecked(false);
  Spread& ins = *w.PersonSpread[0];
  // The slot is typed into row 2 and expected in row 5 after the save and a new lookup. Its date
  // alone makes it count, since the code is left empty.
  ins.SetText(2, kInsDate, "2024-01-02");
  ins.SetText(2, kInsCode, "");
  ins.SetText(2, kInsPnm, "박새롬");
  // SetValue takes the number of the entry. The grid later shows the full item, "2.자녀".
  ins.SetValue(2, kInsRelation, "2");
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(FocusName(), "PersonMask_0");
  EXPECT_TRUE(w.PersonText[0]->text().isEmpty());  // the entry starts over

  // A successful FindPatient leaves the record in the global Rec_Person, which the next lines read
  // and the next search overwrites.
  ASSERT_TRUE(FindPatient("2001"));
  EXPECT_EQ(Trim(Rec_Person.YMD), "20240305");
  // Compared without Trim because the padding matters: the chart number is right-aligned in ten
  // characters, six blanks and then 2001.
  EXPECT_EQ(Rec_Person.tt[5], "      2001");
  // The unticked PersonCheck[0] is stored as 0 here and comes back unticked in the lookup below.
  EXPECT_EQ(Rec_Person.gb[4], 0);

  LookUp("2001");
  EXPECT_EQ(Panel(2), "구환");
  EXPECT_EQ(w.PersonText[0]->text(), "박새롬");
  EXPECT_EQ(w.PersonMask[2]->Text(), "9001012234561");
  EXPECT_EQ(w.PersonText[1]->text(), "02-555-0001");
  EXPECT_EQ(w.PersonText[8]->text(), "010-5555-0001");
  EXPECT_EQ(w.PersonMask[3]->Text(), "123456");
  EXPECT_EQ(w.PersonText[2]->text(), "서울시 강남구");
  EXPECT_EQ(w.PersonText[3]->text(), "101동");
  EXPECT_EQ(w.PersonCombo[5]->currentIndex(), 3);
  EXPECT_EQ(w.PersonText[9]->text(), "a@b.kr");
  EXPECT_EQ(w.PersonText[4]->text(), "전달사항");
  EXPECT_EQ(w.PersonText[5]->text(), "메모");
  EXPECT_FALSE(w.PersonCheck[0]->isChecked());
  EXPECT_EQ(w.HakInPanel->text(), "2024-03-05");
  EXPECT_EQ(w.PersonSpread[0]->GetText(5, kInsDate), "2024-01-02");
  EXPECT_EQ(w.PersonSpread[0]->GetText(5, kInsPnm), "박새롬");
  EXPECT_EQ(w.PersonSpread[0]->GetText(5, kInsRelation), "2.자녀");
  EXPECT_EQ(w.windowTitle(), "접수{마지막챠트번호: 2001} -최초 접수일: 20240305-");
}

TEST_F(PersonWindowTest, NewPatientNeverOverwritesAnotherDesksNewPatient) {
  Setup_Ary(71) = "NO";
  frmperson& w = Open();
  LookUp("2001");
  // The window settles on a new patient at the lookup, while the number is still free. The other
  // record appears after that, so the save has to look at the table once more.
  ASSERT_EQ(Panel(2), "신환");
  w.PersonText[0]->insert("나중환자");
  // Another desk saves its new patient under the same number meanwhile.
  AddPatient("2001", "먼저환자", "");
  script_->Answer(vbYes);  // the new patient's insurance warning
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);
  // The first message is the insurance warning, answered Yes. The second is the refusal itself,
  // which stops the save in spite of that Yes.
  ASSERT_EQ(script_->Messages().size(), 2) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages()[1], "챠트번호 2001번은 다른 곳에서 먼저 등록되었습니다. 챠트번호를 확인하세요.");
  ASSERT_TRUE(FindPatient("2001"));
  EXPECT_EQ(Trim(Rec_Person.Nm), "먼저환자");
  // One record means that the late entry neither replaced the first nor was added beside it under
  // the same number.
  EXPECT_EQ(PatientCount(), 1);
}

TEST_F(PersonWindowTest, SaveSortsTheSlotsAndCarriesChangesToTheFamily) {
  const QString key = "8001011234560";
  AddPatient("1001", "김하나", key, [&](PersonRecord& p) {
    Three_Slots(p);
    // Both records carry the resident number of 1001 in Pid. This shared value puts them in one
    // family list.
    p.Pid = key;
    p.gb[1] = 7;  // insured inpatient
  });
  AddPatient("1002", "김둘", "0501013234566", [&](PersonRecord& p) {
    p.Pid = key;
    p.fm[1] = "2";
    p.Tel = "old";
    p.gb[1] = 0;
  });
  frmperson& w = Open();
  LookUp("1001");
  Spread& family = *w.PersonSpread[1];
  // 0501013234566 sorts before 8001011234560, so 1002 stands in row 1 above 1001, against the
  // order of the chart numbers.
  ASSERT_EQ(family.GetText(1, 1), "김둘");  // ordered by resident number
  EXPECT_EQ(family.GetText(1, 3), "1002");
  EXPECT_EQ(family.GetText(2, 1), "김하나");
  // The 2 set here for 1002 is expected in all five of its fm fields after the save.
  family.SetValue(1, 4, "2");

  // A new latest insurance typed into the first row, the telephone changed.
  Spread& ins = *w.PersonSpread[0];
  // The lookup filled rows 4 and 5, so row 1 is free. The newest insurance thus starts at the top
  // and has to be moved to the last slot by the save.
  ins.SetText(1, kInsDate, "2024-02-01");
  ins.SetText(1, kInsCode, "87654321");
  ins.SetText(1, kInsName, "새조합");
  ins.SetText(1, kInsCard, "777");
  ins.SetText(1, kInsPnm, "김하나");
  ins.SetValue(1, kInsKind, "3");
  w.PersonText[1]->setText("02-999-0000");
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();

  ASSERT_TRUE(FindPatient("1001"));
  EXPECT_EQ(Trim(Rec_Person.Tel), "02-999-0000");
  // Sorted by date the slots end as 2020 in 3, 2023 in 4 and 2024 in 5. Slot 1, where the new one
  // was typed, is empty again.
  EXPECT_EQ(Trim(Rec_Person.jk[5]), "20240201");
  EXPECT_EQ(Trim(Rec_Person.jh[5]), "87654321");
  EXPECT_EQ(Trim(Rec_Person.jk[4]), "20230101");
  EXPECT_EQ(Trim(Rec_Person.jk[3]), "20200501");
  EXPECT_TRUE(Trim(Rec_Person.jh[1]).isEmpty());
  // The patient keeps inpatient class 7. The change to class 1 applies to the family member,
  // checked below.
  EXPECT_EQ(Rec_Person.gb[1], 7);

  ASSERT_TRUE(FindPatient("1002"));
  // The telephone and the insurance are carried over to the family member, but the name must
  // remain its own.
  EXPECT_EQ(Trim(Rec_Person.Nm), "김둘");
  EXPECT_EQ(Trim(Rec_Person.Tel), "02-999-0000");
  EXPECT_EQ(Trim(Rec_Person.jk[5]), "20240201");
  EXPECT_EQ(Trim(Rec_Person.jh[5]), "87654321");
  for (int k = 1; k <= 5; ++k) EXPECT_EQ(Trim(Rec_Person.fm[k]), "2") << k;
  EXPECT_EQ(Rec_Person.gb[1], 1);  // the inpatient class becomes the outpatient class

  // The new insurer code went into the insurer table.
  EXPECT_TRUE(Find_Data(11, "87654321", Db_Johap + ".mdb", 1));
  Data_CloseAll();
}

TEST_F(PersonWindowTest, InsuranceCardIsConfirmedOncePerMonth) {
  Setup_Ary(246) = "1.월1회";
  // The last confirmation lies in February and today is in March, so the once-a-month setting has
  // to ask although only two weeks have passed.
  AddPatient("1001", "김하나", "8001011234560", [](PersonRecord& p) { p.tt[1] = "2024-02-20"; });
  frmperson& w = Open();
  script_->Answer(vbYes);
  LookUp("1001");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "보험증을 확인하십시요.\r\n확인을 했으면 'Yes'\r\n확인을 안했으면 'No'");
  EXPECT_EQ(script_->Shown()[0].title, "보험증 확인");
  // Yes puts today's date in place of 2024-02-20. It reaches the record with the save below.
  EXPECT_EQ(w.HakInPanel->text(), "2024-03-05");
  // The confirmation is a change: F7 stores its date.
  EXPECT_TRUE(w.Record_Changed);
  QTest::keyClick(w.PersonText[0], Qt::Key_F7);
  ASSERT_TRUE(FindPatient("1001"));
  EXPECT_EQ(Trim(Rec_Person.tt[1]), "2024-03-05");

  // Confirmed this month: not asked again.
  LookUp("1001");
  // The message list keeps growing through the test, so a size that is still 1 after the second
  // lookup means that no new question came.
  EXPECT_EQ(script_->Messages().size(), 1);
}

TEST_F(PersonWindowTest, SameResidentNumberOffersTheStoredPatient) {
  AddPatient("1001", "김하나", "8001011234560");
  frmperson& w = Open();
  LookUp("2001");
  w.PersonText[0]->insert("김하나");
  w.PersonMask[2]->setFocus();
  w.PersonMask[2]->SetText("8001011234560");
  // Two answers are queued for two Enter presses: Cancel serves the first and OK the second,
  // further down.
  script_->Answer(vbCancel).Answer(vbOK);
  QTest::keyClick(w.PersonMask[2], Qt::Key_Return);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "동일한 주민번호에 이름이 김하나인 수진자가 있습니다. 이 수진자로 바꿀까요?");
  EXPECT_EQ(script_->Shown()[0].title, "동일수진자색인");
  // Cancel keeps the new entry and goes on.
  EXPECT_EQ(Panel(2), "신환");
  EXPECT_EQ(FocusName(), "PersonText_1");

  // The number is still in the box, so Enter asks the same question again. This time OK drops the
  // new entry and loads chart 1001.
  w.PersonMask[2]->setFocus();
  QTest::keyClick(w.PersonMask[2], Qt::Key_Return);
  EXPECT_EQ(w.PersonMask[0]->Text(), "1001");
  EXPECT_EQ(Panel(2), "구환");
  EXPECT_EQ(FocusName(), "PersonText_0");
}

TEST_F(PersonWindowTest, EnterUpAndDownMoveAlongTheEntry) {
  frmperson& w = Open();
  LookUp("2001");
  struct Step {
    const char* from;
    Qt::Key key;
    const char* to;
  };
  // The ways are not mirror images: both PersonCombo_5 and PersonText_9 go up to PersonCombo_3.
  // Each pair therefore needs its own row.
  const Step steps[] = {
      {"PersonText_0", Qt::Key_Down, "PersonMask_2"},  {"PersonText_1", Qt::Key_Return, "PersonText_8"},
      {"PersonText_8", Qt::Key_Up, "PersonText_1"},    {"PersonText_3", Qt::Key_Return, "PersonCombo_0"},
      {"PersonCombo_2", Qt::Key_Return, "PersonCombo_4"}, {"PersonCombo_4", Qt::Key_Down, "PersonCombo_3"},
      {"PersonCombo_5", Qt::Key_Up, "PersonCombo_3"},  {"PersonText_9", Qt::Key_Up, "PersonCombo_3"},
      {"PersonCheck_0", Qt::Key_Return, "PersonSpread_0"}, {"PersonText_5", Qt::Key_Return, "PersonMask_4"},
  };
  for (const Step& s : steps) {
    // The widget is found by its object name and focused for each step, so one wrong move does not
    // disturb the steps after it.
    auto* from = w.findChild<QWidget*>(s.from);
    ASSERT_TRUE(from) << s.from;
    from->setFocus();
    QTest::keyClick(from, s.key);
    EXPECT_EQ(FocusName(), s.to) << s.from;
  }
  // The class boxes keep their item: Up and Down move the focus only.
  EXPECT_EQ(w.PersonCombo[4]->currentIndex(), 1);
}

TEST_F(PersonWindowTest, ReceptionKindIsStoredByItsNumber) {
  Setup_Ary(81) = "";
  frmperson& w = Open();
  QStringList items;
  for (int i = 0; i < w.PersonCombo[3]->count(); ++i) items << w.PersonCombo[3]->itemText(i);
  // The list has no item 2, so from there on position and number differ: index 2 is kind 3 and
  // index 3 is kind 4.
  EXPECT_EQ(items, QStringList({"0.구분없음", "1.일반", "3.예방접종", "4.물리치료"}));
  w.PersonCombo[3]->setCurrentIndex(2);
  // The form's accessors work with the number in front of the dot, not the index. Index 2 reads as
  // 3, and setting 4 selects the fourth item.
  EXPECT_EQ(w.Form().PersonCombo(3), 3);
  w.Form().SetPersonCombo(3, 4);
  EXPECT_EQ(w.PersonCombo[3]->currentText(), "4.물리치료");
  // The lists find a kind's name at its number.
  EXPECT_EQ(w.Wait.regClassItems.value(3), "3.예방접종");
  // This list is indexed by the number itself, so the missing kind 2 leaves an empty place instead
  // of moving 3 up.
  EXPECT_TRUE(w.Wait.regClassItems.value(2).isEmpty());
}

TEST_F(PersonWindowTest, LoadSetsTheWindowFromTheSettings) {
  // The settings and the two ini files have to be in place before Open, since loading the window
  // reads them once and the checks below look at the result.
  Setup_Ary(278) = "12345";
  Setup_Ary(191) = "안과검사";
  Setup_Ary(311) = "3.프린터";
  Setup_Ary(474) = "20240305";
  Setup_Ary(103) = "";
  root_->WriteFile("c:\\qel\\PerSil.ini", "2\r\n");
  root_->WriteFile("c:\\qel\\chtprint.ini", "10|20\r\n30|40\r\n");
  // Cleared first so that the true found below can come only from loading the window.
  CardPanel_On = false;
  frmperson& w = Open();
  EXPECT_EQ(Run_Part, "접수");
  EXPECT_EQ(Host_Loaded, 9);
  EXPECT_TRUE(MainForm_Open);
  // isHidden tells whether the widget itself was hidden. isVisible would also be false for a
  // widget on a tab page that is not in front.
  EXPECT_FALSE(w.PersonText[6]->isHidden());
  EXPECT_EQ(w.SSTab1->tabText(2), "안과검사");
  EXPECT_EQ(w.SSTab1->tabText(1), "기초검사(F10)");
  EXPECT_FALSE(w.ComCardWrite->isHidden());
  EXPECT_TRUE(w.ComCardReset->isHidden());
  EXPECT_TRUE(CardPanel_On);
  EXPECT_EQ(w.Wait.Room_Filter, "2");
  // The second line of chtprint.ini, 30|40, lands in row 2, with its first value in column 2.
  EXPECT_EQ(w.SpChtPrintSet->GetText(2, 2), "30");
  EXPECT_EQ(w.SpChtPrintSet->GetText(2, 3), "40");
  // Row 0 of a grid holds the column titles.
  EXPECT_EQ(w.PersonSpread[0]->GetText(0, 2), "조합기호");
  EXPECT_EQ(w.PersonSpread[0]->GetText(0, 3), "조합명칭");
  EXPECT_EQ(w.PersonSpread[0]->GetText(0, 5), "피보험자명");
  EXPECT_EQ(w.PersonSpread[4]->GetText(0, w.PersonSpread[4]->MaxCols()), "희귀질환 지원금");
  EXPECT_EQ(w.PersonSpread[3]->GetText(0, 2), "좌우");
  EXPECT_EQ(w.PersonSpread[2]->GetText(0, 3), "키");  // the demo's first measurement
  EXPECT_EQ(w.PersonSpread[2]->GetText(0, 7), ".");
  EXPECT_EQ(w.PersonCombo[4]->itemText(0), "0.ALL");
}

TEST_F(PersonWindowTest, EyeGridEnterAddsThePairsSecondRow) {
  frmperson& w = Open();
  Spread& eye = *w.PersonSpread[3];
  eye.SetText(5, 1, "2024-03-04");
  eye.SetText(5, 2, "좌");
  eye.SetActiveCell(5, 2);
  // The handler takes the key by reference and can change it, so each call below starts with a
  // freshly set variable.
  int key = vbKeyReturn;
  w.PersonSpread_KeyDown(3, key, 0);
  // Enter on the left eye in row 5 copies the date to row 6 and puts the right eye there, so the
  // two rows make a pair.
  EXPECT_EQ(eye.GetText(6, 1), "2024-03-04");
  EXPECT_EQ(eye.GetText(6, 2), "우");
  // From the right eye nothing is added.
  eye.SetActiveCell(6, 2);
  key = vbKeyReturn;
  w.PersonSpread_KeyDown(3, key, 0);
  EXPECT_TRUE(eye.GetText(7, 1).isEmpty());
  // A column whose next title is "." (after the demo's six eye values) sends Enter to the next row's side.
  ASSERT_EQ(eye.GetText(0, 9), ".");
  eye.SetActiveCell(5, 8);
  key = vbKeyReturn;
  w.PersonSpread_KeyDown(3, key, 0);
  // A key of 0 means that the handler has used up the Enter. It has moved the active cell itself,
  // from row 5, column 8 to row 6, column 2.
  EXPECT_EQ(key, 0);
  EXPECT_EQ(eye.ActiveRow(), 6);
  EXPECT_EQ(eye.ActiveCol(), 2);
}

TEST_F(PersonWindowTest, HeaderRightClickSavesAnEmptyLayout) {
  frmperson& w = Open();
  Spread& basic = *w.PersonSpread[2];
  // A measured value is put in on purpose: the saved layout must come back without it.
  basic.SetText(1, 3, "170");
  w.PersonSpread_RightClick(2, 0, 3, 0);  // resizing on
  // The right click is a switch. The first one starts the resizing and writes nothing, the second
  // ends it and writes the file.
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\persp2.ini")));
  w.PersonSpread_RightClick(2, 0, 3, 0);  // off: the layout is kept
  ASSERT_TRUE(QFile::exists(root_->Local("c:\\qel\\persp2.ini")));
  // The file is loaded into a grid of its own, so the checks see what was saved and not what the
  // window holds.
  Spread saved;
  ASSERT_TRUE(saved.LoadFromFile("c:\\qel\\persp2.ini"));
  EXPECT_EQ(saved.MaxRows(), 20);
  EXPECT_TRUE(saved.GetText(1, 3).isEmpty());
  EXPECT_EQ(basic.GetText(0, 3), "키");
  EXPECT_EQ(basic.GetText(0, 7), ".");
}

}  // namespace qel::test

namespace qel::test {

TEST_F(PersonWindowTest, StartUpOfTheReceptionProgram) {
  Host_Chart = 0;
  int ended = 0;
  // The hook counts how often the program is ended. It refers to a local variable, so it is taken
  // away again at the end of the test.
  App_EndHook = [&] { ++ended; };
  // The reception password of the settings; the window is closed without it.
  {
    auto db = Database::Open("c:\\qel\\setup.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO setup (code, Nm) VALUES (103, '1234')"));
  }
  // Queued ahead of Form_Load, which brings up the password window. Closing that window without a
  // password counts as a refusal.
  script_->Modal([](QWidget* pw) { pw->close(); });
  auto refused = std::make_unique<frmperson>();
  refused->Form_Load();
  EXPECT_TRUE(refused->Unloaded());
  EXPECT_EQ(ended, 1);
  // A refused start must not leave the file that marks a running reception window. The accepted
  // start below writes it, and closing removes it.
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\hwndper.ini")));
  refused.reset();

  {
    auto db = Database::Open("c:\\qel\\setup.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM setup WHERE code = 103"));
  }
  // Emptied so that the check below shows that the start filled it in.
  Com_Name.clear();
  frmperson& w = Open();
  EXPECT_FALSE(w.Unloaded());
  EXPECT_EQ(Run_Part, "접수");
  EXPECT_EQ(Host_Loaded, 9);
  EXPECT_TRUE(QFile::exists(root_->Local("c:\\qel\\hwndper.ini")));
  EXPECT_FALSE(Com_Name.isEmpty());
  EXPECT_FALSE(Com_Addr.isEmpty());
  EXPECT_EQ(Setup_Ary(6), "큐엘내과의원");
  EXPECT_EQ(FocusName(), "PersonMask_0");
  EXPECT_EQ(w.PersonMask[1]->Text(), "20240305");
  w.close();
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\hwndper.ini")));
  // One end comes from the refused start and one from closing the second window.
  EXPECT_EQ(ended, 2);
  App_EndHook = nullptr;
}

}  // namespace qel::test

namespace qel::test {

TEST_F(PersonWindowTest, FamilyMemberRegisteredStraightFromTheList) {
  const QString key = "8001011234560";
  AddPatient("1001", "김하나", key, [&](PersonRecord& p) { p.Pid = key; });
  AddPatient("1002", "김둘", "0501013234566", [&](PersonRecord& p) { p.Pid = key; });
  frmperson& w = Open();
  LookUp("1001");
  Spread& family = *w.PersonSpread[1];
  ASSERT_EQ(family.GetText(1, 3), "1002");
  family.SetValue(1, 4, "2");
  // The active row decides which family member the button registers.
  family.SetActiveCell(1, 1);
  w.Command2_Click();
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(w.SSPanel23->text(), "추가등록  김둘");
  auto db = Database::Open(Trim(Setup_Ary(28)) + "2024.mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  // The visit key is the date followed by the chart number: 20240305 and 1002. The list is in the
  // database named after the year.
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM list WHERE Key = ?", {"202403051002"}).toInt(), 1);

  // A resident number that fails its check is asked about; No registers nothing.
  family.SetText(2, 2, "800101-1234567");
  family.SetActiveCell(2, 1);
  script_->Answer(vbNo);
  w.Command2_Click();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Shown()[0].title, "주민번호 부정확");
  EXPECT_EQ(db->Scalar("SELECT count(*) FROM list").toInt(), 1);
}

}  // namespace qel::test

namespace qel::test {

// The waiting grid of the designed (eight-column) layout: a row dragged to the top gets the time
// before the first patient, the list is read again, and the stations hear of the moved row and of a
// move to another room with the fields read by their role.
TEST_F(PersonWindowTest, WaitingGridDropAndRoomMoveTellTheStations) {
  QUdpSocket rx;
  // Port 0 lets the system choose a free port. All three station ports are pointed at it, so one
  // socket hears every message.
  ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
  WaitSys_Ports[0] = WaitSys_Ports[1] = WaitSys_Ports[2] = rx.localPort();
  const QString list = Trim(Setup_Ary(28)) + "2024.mdb";
  {
    auto db = Database::Open(list, Database::ReadWrite);
    ASSERT_TRUE(db);
    const std::tuple<const char*, const char*, const char*> visits[] = {
        {"1001", "가", "09:10:00"}, {"1002", "나", "09:20:00"}, {"1003", "다", "09:30:00"}};
    for (const auto& [code, name, tme] : visits)
      ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, Tme, sw1, gb2, gb5) VALUES (?, ?, ?, ?, ?, 1, 1, 1)",
                           {QString("20240305") + code, code, "20240305", name, tme}));
  }
  frmperson& w = Open();
  Setup_Ary(261) = "YES";
  Setup_Ary(262) = "127.0.0.1";  // this desk: the chart and display ports get the messages
  Local_IP = "127.0.0.1";
  auto received = [&](int expected) {
    QStringList got;
    // Waits in steps of up to 30 ms and at most 1000 times, about 30 seconds. It stops as soon as
    // enough has come. On a shortfall it returns what it has, and the comparison at the caller
    // reports the difference.
    for (int i = 0; i < 1000 && got.size() < expected; ++i) {
      rx.waitForReadyRead(30);
      while (rx.hasPendingDatagrams()) {
        // The buffer takes the exact size of the waiting datagram, because readDatagram drops
        // whatever does not fit.
        QByteArray b(int(rx.pendingDatagramSize()), 0);
        rx.readDatagram(b.data(), b.size());
        got << Cp949_Decode(b);
      }
    }
    return got;
  };

  Spread& g = *w.PersonSpread[5];
  ASSERT_FALSE(w.Wait.WaitGrid_TimeLayout);
  ASSERT_EQ(g.GetText(3, 7), "1003");
  // Columns 1 to 8 of row 3 are dropped at column 1, row 1.
  w.PersonSpreadView[5]->DropBlock(1, 3, 8, 3, 1, 1);
  auto db = Database::Open(list, Database::ReadOnly);
  // The first patient came at 09:10:00, so the moved one gets a minute less, 09:09:00, and sorts
  // ahead by time.
  EXPECT_EQ(Trim(db->Scalar("SELECT Tme FROM list WHERE code = '1003'").toString()), "09:09:00");
  EXPECT_EQ(g.GetText(1, 7), "1003");  // the list was read again after the drop
  EXPECT_FALSE(w.Wait.Drop_Done);
  // The stations hear of the moved row when the drop is done.
  EXPECT_EQ(received(2), QStringList({"<127.0.0.1^Sort1^1003^다^1^1^090900^1>", "<127.0.0.1^Sort1^1003^다^1^1^090900^1>"}));

  // A later change of the list tells them again.
  emit g.Change(1, 1);
  EXPECT_EQ(received(2), QStringList({"<127.0.0.1^Sort1^1003^다^1^1^090900^1>", "<127.0.0.1^Sort1^1003^다^1^1^090900^1>"}));

  // Row 2 (1001, room 1) moves to room 2.
  g.SetActiveCell(2, 1);
  w.mnu_J2[2]->trigger();
  EXPECT_EQ(received(2), QStringList({"<127.0.0.1^Sort2^1001^가^1^1^091000^2^1>", "<127.0.0.1^Sort2^1001^가^1^1^091000^2^1>"}));
  EXPECT_EQ(db->Scalar("SELECT gb5 FROM list WHERE code = '1001'").toInt(), 2);

  // Other grids take no drop.
  bool cancel = false;
  w.PersonSpread_DragDropBlock(2, 1, 1, 1, 3, cancel);
  EXPECT_TRUE(cancel);

  // Ctrl+F5 reads the list again and sends it whole to the stations.
  ASSERT_TRUE(w.Form_KeyDown(vbKeyF5, vbCtrlMask));
  const QStringList all = received(1);
  ASSERT_FALSE(all.isEmpty());
  EXPECT_TRUE(all.first().contains("List")) << all.first().toStdString();
  // The ports and the address are globals. They are set again here so that later tests do not send
  // to a socket that closes with this one.
  WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
  Local_IP.clear();
}

TEST_F(PersonWindowTest, EnterInTheDiscountColumnAppliesItToThePastVisit) {
  AddPatient("1001", "김하나", "8001011234560", [](PersonRecord&) {});
  {
    auto db = Database::Open(Trim(Setup_Ary(28)) + "2024.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, SPrice, SHPrice, Dc) VALUES (?, ?, ?, ?, 20000, 20000, 0)",
                         {QString("202402011001"), "1001", "20240201", QStringLiteral("김하나")}));
  }
  frmperson& w = Open();
  LookUp("1001");
  Spread& pay = *w.PersonSpread[4];
  int row = 0;
  // Finds the visit by its date and stops at the first match. Row 0 is the title row, so 0 can
  // stand for not found.
  for (int r = 1; r <= pay.MaxRows() && row == 0; ++r)
    if (pay.GetText(r, 1) == "2024-02-01") row = r;
  ASSERT_GT(row, 0);
  pay.SetText(row, 4, "2000");
  pay.SetActiveCell(row, 4);
  script_->Answer(vbYes);
  int key = vbKeyReturn;
  w.PersonSpread_KeyDown(4, key, 0);
  auto db = Database::Open(Trim(Setup_Ary(28)) + "2024.mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT Dc FROM list WHERE code = '1001'").toInt(), 2000);
  // The discount is taken off the price: 20000 - 2000 = 18000.
  EXPECT_EQ(db->Scalar("SELECT SPrice FROM list WHERE code = '1001'").toInt(), 18000);
}

TEST_F(PersonWindowTest, EligibilityButtonChecksThePatientOnScreen) {
  frmperson& w = Open();
  ASSERT_TRUE(w.cmdboho);
  // No patient was looked up, so there is no resident number to check. The button says so and
  // moves the focus to the box for it.
  w.cmdboho->click();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("수진자 주민등록번호를 확인하세요"));
  EXPECT_EQ(FocusName(), "PersonMask_2");
}

}  // namespace qel::test
