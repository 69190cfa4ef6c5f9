// A patient typed at the reception as the receptionist types it: a new patient without a chart number
// is told and kept, the box proposes the next number, and typed data goes only when the receptionist
// agrees (back into the chart-number box, Enter there, a picked patient, Esc). The demo's card button,
// staff register and eligibility program are what a new user meets.
#include <QElapsedTimer>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTimer>
#include <QUdpSocket>

#include "core/staff_register.h"
#include "platform/outside/eligibility_program.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/nhic_channel.h"
#include "reception/person_checks.h"
#include "reception/person_lists.h"
#include "reception/reception_small.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/typing.h"

namespace qel::test {

namespace {

const QString kNoChartNo = "챠트번호가 비어 있습니다.\r\n챠트번호 칸에 새 챠트번호를 넣고 다시 저장하세요.";

QString Discard(const QString& name) {
  return "입력한 '" + name + "'님의 자료가 저장되지 않았습니다.\r\n저장하지 않고 지울까요?";
}

int TypedVisitRows(const QString& code) {
  auto db = Database::Open(Trim(Setup_Ary(28)) + "2024.mdb", Database::ReadOnly);
  return db ? db->Scalar("SELECT count(*) FROM list WHERE code = ?", {code}).toInt() : -1;
}

}  // namespace

class ReceptionTyping : public PersonWindowTest {
 public:
  // Keys into the control that holds the focus.
  void Type(const QString& text) { Type_Keys(text); }
  void Key(Qt::Key key) { Type_Key(key); }
  // The insurance grid's cell reached by a click (unless Enter has put the cursor there), then text
  // typed into it and Enter.
  void InsCell(int row, int col, const QString& text) {
    SpreadView* v = w_->PersonSpreadView[0];
    Spread& g = *w_->PersonSpread[0];
    if (FocusName() != "PersonSpread_0" || g.ActiveRow() != row || g.ActiveCol() != col)
      QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->CellRect(row, col).center());
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    Key(Qt::Key_Return);
    QCoreApplication::processEvents();
  }
  // A new patient typed from the name box on: name, resident number, telephone, an insurer row.
  void TypePatient(const QString& name, const QString& residentNo = "7505052345676") {
    ASSERT_EQ(FocusName(), "PersonText_0");
    Type(name);
    Key(Qt::Key_Return);
    ASSERT_EQ(FocusName(), "PersonMask_2");
    Type(residentNo);
    Key(Qt::Key_Return);
    ASSERT_EQ(FocusName(), "PersonText_1");
    Type("02-555-1234");
    InsCell(1, kInsDate, "");  // Enter on the empty date of a new patient: today
    InsCell(1, kInsCode, "12345678");
    InsCell(1, kInsCard, "5551234");
  }
  // The insurer row as typed: row 1 (nothing moved it), or where the save's sort put it.
  void ExpectInsurerRow(int row) {
    Spread& ins = *w_->PersonSpread[0];
    EXPECT_EQ(ins.GetText(row, kInsDate), "2024-03-05");
    EXPECT_EQ(ins.GetText(row, kInsCode), "12345678");
    EXPECT_EQ(ins.GetText(row, kInsCard), "5551234");
  }
};

// Insert with the chart-number box empty: a message names the box, the focus goes there, nothing is
// stored and nothing typed moves. A number typed with Enter joins the typed patient, who is then saved
// and registered under it. With stored patients the box proposes the next number itself.
TEST_F(ReceptionTyping, NewPatientWithoutChartNumberIsToldAndKept) {
  frmperson& w = Open();
  ASSERT_EQ(FocusName(), "PersonMask_0");
  ASSERT_TRUE(w.PersonMask[0]->Text().isEmpty());  // no patient yet: nothing to propose
  Key(Qt::Key_Return);
  TypePatient("김신환");
  Key(Qt::Key_Insert);
  ASSERT_EQ(script_->Messages(), QStringList{kNoChartNo});
  EXPECT_EQ(FocusName(), "PersonMask_0");
  EXPECT_EQ(w.PersonText[0]->text(), "김신환");
  EXPECT_EQ(w.PersonMask[2]->Text(), "7505052345676");
  EXPECT_EQ(w.PersonText[1]->text(), "02-555-1234");
  ExpectInsurerRow(1);
  EXPECT_EQ(PatientCount(), 0);
  EXPECT_EQ(Panel(2), "신환");

  // F7 is told the same way.
  Key(Qt::Key_F7);
  EXPECT_EQ(script_->Messages(), QStringList({kNoChartNo, kNoChartNo}));
  EXPECT_EQ(FocusName(), "PersonMask_0");
  ExpectInsurerRow(1);

  Type("5001");
  Key(Qt::Key_Return);  // a free number: nothing typed is replaced, nothing asked
  EXPECT_EQ(script_->Messages().size(), 2);
  EXPECT_EQ(FocusName(), "PersonText_0");
  EXPECT_EQ(w.PersonText[0]->text(), "김신환");
  Key(Qt::Key_Insert);
  EXPECT_EQ(script_->Messages().size(), 2) << script_->Messages().join("|").toStdString();
  ASSERT_TRUE(FindPatient("5001"));
  EXPECT_EQ(Trim(Rec_Person.Nm), "김신환");
  EXPECT_EQ(Trim(Rec_Person.Id), "7505052345676");
  EXPECT_EQ(Trim(Rec_Person.Tel), "02-555-1234");
  EXPECT_EQ(Trim(Rec_Person.jh[5]), "12345678");
  EXPECT_EQ(TypedVisitRows("5001"), 1);

  // The registration put the focus back into the box without a question, and the demo's serial
  // numbers (settings 71 and 327) propose the next one there.
  EXPECT_EQ(FocusName(), "PersonMask_0");
  EXPECT_EQ(w.PersonMask[0]->Text(), "5002");
  // The proposal deleted, a patient typed, Insert: the number comes back into the box.
  Key(Qt::Key_Delete);
  ASSERT_TRUE(w.PersonMask[0]->Text().isEmpty());
  Key(Qt::Key_Return);
  TypePatient("이신환", "9002031345670");
  Key(Qt::Key_Insert);
  EXPECT_EQ(script_->Messages().size(), 3);
  EXPECT_EQ(script_->Messages().last(), kNoChartNo);
  EXPECT_EQ(w.PersonMask[0]->Text(), "5002");
  EXPECT_EQ(w.PersonText[0]->text(), "이신환");
  Key(Qt::Key_Insert);
  EXPECT_EQ(script_->Messages().size(), 3) << script_->Messages().join("|").toStdString();
  ASSERT_TRUE(FindPatient("5002"));
  EXPECT_EQ(Trim(Rec_Person.Nm), "이신환");
  EXPECT_EQ(TypedVisitRows("5002"), 1);
}

// Going back into the chart-number box, Enter on a stored patient's number, and a patient picked in
// the waiting list each ask before the typed patient goes; No keeps everything, Yes lets it go.
TEST_F(ReceptionTyping, TypedPatientGoesOnlyWhenTheReceptionistAgrees) {
  AddPatient("1001", "김하나", "8001011234560");
  {
    auto db = Database::Open(Trim(Setup_Ary(28)) + "2024.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("INSERT INTO list (Key, code, YMD, Nm, Id, Tme, sw1, sw2, gb1, gb2, gb4, gb5) VALUES "
                         "('202403051001', '1001', '20240305', '김하나', '8001011234560', '09:00:00', 1, 0, 1, 1, 1, 1)"));
  }
  frmperson& w = Open();
  w.List_Search();
  w.PersonMask[0]->SetText(QString());
  Key(Qt::Key_Return);
  TypePatient("박입력");
  const auto kept = [&] {
    EXPECT_EQ(w.PersonText[0]->text(), "박입력");
    EXPECT_EQ(w.PersonMask[2]->Text(), "7505052345676");
    ExpectInsurerRow(1);
  };

  // back into the box by mouse: asked, No keeps
  script_->Answer(vbNo);
  QTest::mouseClick(w.PersonMask[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_EQ(script_->Messages(), QStringList{Discard("박입력")});
  EXPECT_EQ(FocusName(), "PersonMask_0");
  kept();

  // Enter on a stored patient's number: asked, No keeps and looks nothing up
  EXPECT_EQ(w.PersonMask[0]->Text(), "1002");  // the empty box got the next number
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
  Type("1001");
  script_->Answer(vbNo);
  Key(Qt::Key_Return);
  EXPECT_EQ(script_->Messages(), QStringList({Discard("박입력"), Discard("박입력")}));
  kept();
  EXPECT_EQ(Panel(2), "신환");

  // a patient picked in the waiting list: asked, No keeps
  SpreadView* wait = w.PersonSpreadView[5];
  ASSERT_EQ(w.PersonSpread[5]->GetText(1, 7), "1001");
  script_->Answer(vbNo);
  QTest::mouseDClick(wait->viewport(), Qt::LeftButton, {}, wait->CellRect(1, 2).center());
  QCoreApplication::processEvents();
  EXPECT_EQ(script_->Messages().size(), 3);
  EXPECT_EQ(script_->Messages().last(), Discard("박입력"));
  kept();
  EXPECT_EQ(PatientCount(), 1);

  // back into the box (No), then Enter with Yes: the stored patient is shown
  script_->Answer(vbNo).Answer(vbYes);
  QTest::mouseClick(w.PersonMask[0], Qt::LeftButton);
  kept();
  w.PersonMask[0]->SetText("1001");
  Key(Qt::Key_Return);
  EXPECT_EQ(script_->Messages().size(), 5);
  EXPECT_EQ(w.PersonText[0]->text(), "김하나");
  EXPECT_EQ(Panel(2), "구환");
  EXPECT_TRUE(w.PersonSpread[0]->GetText(1, kInsCode).isEmpty());

  // a looked-up patient left unchanged goes without a question
  QTest::mouseClick(w.PersonMask[1], Qt::LeftButton);
  QTest::mouseClick(w.PersonMask[0], Qt::LeftButton);
  EXPECT_EQ(script_->Messages().size(), 5);
  EXPECT_TRUE(w.PersonText[0]->text().isEmpty());
  EXPECT_EQ(script_->Unanswered(), 0);
}

// Esc: the exit's question says that the typed patient goes with the window; No keeps both. Inside
// the chart program the exit asks only then.
TEST_F(ReceptionTyping, EscSaysThatTheTypedPatientGoesWithTheWindow) {
  const struct {
    int host;
    bool typed;
    QString question;  // "" when none is asked
  } cases[] = {
      {0, true, "접수를 종료합니다. \r\n입력한 '최종료'님의 자료는 저장되지 않고 지워집니다."},
      {0, false, "접수를 종료합니다. "},
      {9, true, "접수를 종료합니다. \r\n입력한 '최종료'님의 자료는 저장되지 않고 지워집니다."},
  };
  frmperson& w = Open();
  for (const auto& c : cases) {
    Host_Chart = c.host;
    script_ = std::make_unique<Dialog_Script>();
    LookUpDiscarding("3001");
    if (c.typed) Type("최종료");
    script_->Answer(vbNo);
    Key(Qt::Key_Escape);
    ASSERT_EQ(script_->Messages(), QStringList{c.question}) << c.host << c.typed;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.PersonText[0]->text(), c.typed ? "최종료" : "");
  }
  Host_Chart = 9;
}

// The demo clinic's buttons: the card button is shown under its caption; the staff register holds an
// operator the insurer query accepts.
TEST_F(ReceptionTyping, DemoButtonsDoWhatTheyAreFor) {
  frmperson& w = Open();
  EXPECT_EQ(w.Button_Card->text(), "카드");
  EXPECT_TRUE(w.Button_Card->isVisible());
  EXPECT_EQ(w.cmdboho->text(), "수진자자격조회");
  EXPECT_EQ(w.cmdnhic->text(), "수진자자격조회");

  Class_Employee staff;
  ASSERT_TRUE(staff.Read());
  ASSERT_EQ(staff.Cnt, 1);
  EXPECT_EQ(Employee_FirstInvalid({{1, staff.Rec_EmpName(1), staff.Rec_EmpJuminNo(1)}}), 0);
}

// The left "수진자자격조회" asks the eligibility program: not installed, the click says so and no wait
// starts; installed as the demo installs it (its simulator), the first click starts it with the
// clipboard request and its answer fills the registration (the insurer simulator's medical aid type 1
// since January 1st, the patient the subscriber); the next click reaches the running program by
// datagram and, the slot's date being the answer's, asks before it applies. The reception's exit
// ends the program.
TEST_F(ReceptionTyping, EligibilityButtonAsksTheProgramAndFillsTheRegistration) {
  frmperson& w = Open();
  ASSERT_TRUE(w.cmdnhic->isVisible());
  Nhic_TaskId = 0;
  const std::shared_ptr<void> ended(nullptr, [](void*) {
    Elig_Simulator().Stop();
    Nhic_Port = 9050;
    Nhic_TaskId = 0;
  });
  // any free port for the program: one may be listening on 9050 of this machine
  {
    QUdpSocket probe;
    ASSERT_TRUE(probe.bind(Own_Address(), 0));
    Nhic_Port = probe.localPort();
  }
  LookUp("4001");
  Type("정자격");
  w.PersonMask[2]->SetText("8001011234568");
  QTest::mouseClick(w.cmdnhic, Qt::LeftButton);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "자격조회 프로그램을 실행할 수 없습니다.\r\n(" + Nhic_Program +
                                        ")\r\n\r\n공단 웹서비스 자격조회는 옆의 '수진자자격조회' 버튼으로 하세요.");
  EXPECT_FALSE(w.Timer2->isActive());

  ASSERT_TRUE(Elig_SimInstall(Nhic_Program));
  EligSimulator& program = Elig_Simulator();
  program.requests.clear();
  QTest::mouseClick(w.cmdnhic, Qt::LeftButton);
  EXPECT_TRUE(w.Timer2->isActive());
  EXPECT_EQ(program.requests, QStringList{"8001011234568,정자격"});
  EXPECT_TRUE(Elig_Running(Nhic_TaskId));
  const auto answered = [&] { return w.PersonCombo[0]->currentIndex() == 2; };
  QElapsedTimer waited;
  waited.start();
  while (!answered() && waited.elapsed() < 10000) QTest::qWait(50);
  ASSERT_TRUE(answered());
  Spread& ins = *w.PersonSpread[0];
  EXPECT_EQ(w.PersonText[0]->text(), "정자격");
  EXPECT_EQ(w.PersonCombo[0]->currentText(), "02.보호1외래");
  EXPECT_EQ(ins.GetText(5, kInsDate), "2024-01-01");
  EXPECT_EQ(ins.GetText(5, kInsCode), "1168000");
  EXPECT_EQ(ins.GetText(5, kInsCard), "");
  EXPECT_EQ(ins.GetText(5, kInsPnm), "정자격");
  EXPECT_EQ(ins.GetText(5, kInsKind), InsurerKind_Items().value(2));
  EXPECT_EQ(ins.GetText(5, kInsRelation), Relation_Items().value(0));
  EXPECT_EQ(w.PersonMask[4]->Text(), "8001011234568");
  EXPECT_EQ(w.PersonMask[2]->Text(), "8001011234568");
  EXPECT_EQ(script_->Messages().size(), 1);

  // the program runs: the request goes by datagram, and the same date asks first (No: as it was)
  const qint64 task = Nhic_TaskId;
  script_->Answer(vbNo);
  QTest::mouseClick(w.cmdnhic, Qt::LeftButton);
  waited.restart();
  while (script_->Messages().size() < 2 && waited.elapsed() < 10000) QTest::qWait(50);
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].startsWith("2024-01-01 일자에 적용할까요 ?")) << script_->Messages()[1].toStdString();
  EXPECT_EQ(Nhic_TaskId, task);
  EXPECT_EQ(program.requests.size(), 2);
  EXPECT_EQ(ins.GetText(4, kInsDate), "");

  Nhic_Exit(*w.Winsock1);
  waited.restart();
  while (Elig_Running(task) && waited.elapsed() < 10000) QTest::qWait(50);
  EXPECT_FALSE(Elig_Running(task));
}

// The eligibility program's late answer about another person arrives while a new patient is typed:
// the poll asks whether to take it (No by default) and the typed person stays on screen; Insert
// stores the typed person under the chart number. A Yes on the next such answer takes it on purpose.
TEST_F(ReceptionTyping, EligibilityAnswerAboutAnotherPersonLeavesTheTypedPatient) {
  frmperson& w = Open();
  EligibilityStandIn standIn;
  QUdpSocket& program = standIn.program;
  const QStringList other = {"1", "12345678901", "12345678", "남다른", "남다른", "7001011234567", "20240101", "", "다른회사", ""};
  const auto answerAndPoll = [&] {
    QTest::mouseClick(w.cmdnhic, Qt::LeftButton);
    EXPECT_TRUE(w.Timer2->isActive());
    ASSERT_TRUE(program.waitForReadyRead(10000));  // the request reached the program
    while (program.hasPendingDatagrams()) program.readDatagram(nullptr, 0);
    QFile f(Path_Local(kNhicAnswerFile));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Cp949_Encode(other.join("\r\n") + "\r\n"));
    f.close();
    QElapsedTimer waited;
    waited.start();
    while (w.Timer2->isActive() && waited.elapsed() < 10000) QTest::qWait(50);
    ASSERT_FALSE(w.Timer2->isActive());
  };

  LookUp("4001");
  Type("정자격");
  Key(Qt::Key_Return);
  ASSERT_EQ(FocusName(), "PersonMask_2");
  Type("8001011234568");
  w.PersonCombo[0]->setCurrentIndex(0);
  answerAndPoll();
  ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(script_->Messages()[0],
            "자격조회 응답이 조회한 환자의 것이 아닙니다.\r\n\r\n조회한 환자 : 정자격 (800101-1234568)\r\n"
            "응답의 환자 : 남다른 (700101-1234567)\r\n\r\n남다른님의 자격을 정자격님에게 적용할까요 ?\r\n"
            "(이름과 주민등록번호가 응답의 것으로 바뀝니다.)");
  EXPECT_EQ(script_->Shown().back().answer, vbNo);  // the default
  EXPECT_EQ(w.PersonText[0]->text(), "정자격");
  EXPECT_EQ(w.PersonMask[2]->Text(), "8001011234568");
  EXPECT_EQ(w.PersonCombo[0]->currentIndex(), 0);
  EXPECT_EQ(w.PersonSpread[0]->GetText(5, kInsCode), "");

  script_->Answer(vbYes);  // the number's check digit is off: saved all the same
  Key(Qt::Key_Insert);
  ASSERT_TRUE(FindPatient("4001")) << script_->Messages().join("|").toStdString();
  EXPECT_EQ(Trim(Rec_Person.Nm), "정자격");
  EXPECT_EQ(Trim(Rec_Person.Id), "8001011234568");
  EXPECT_EQ(TypedVisitRows("4001"), 1);

  // asked again, Yes: the other person's answer is taken on purpose
  LookUp("4001");
  ASSERT_EQ(w.PersonMask[2]->Text(), "8001011234568");
  script_->Answer(vbYes);
  answerAndPoll();
  EXPECT_EQ(script_->Messages().size(), 3);
  EXPECT_EQ(w.PersonText[0]->text(), "남다른");
  EXPECT_EQ(w.PersonMask[2]->Text(), "7001011234567");
  EXPECT_EQ(w.PersonSpread[0]->GetText(5, kInsCode), "12345678");
}

}  // namespace qel::test
