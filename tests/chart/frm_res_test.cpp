// The appointment window: the lists it opens with, the save with its checks and the question
// before a stored appointment is replaced, the waiting-list message, and the appointment card.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QApplication>
#include <QTest>
#include <QUdpSocket>

#include "chart/frm_res.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/waitsys.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Runs the appointment window FrmRes on a temporary reserve database with the clock set to
// 2026-12-17 09:41:27, so default times can be compared exactly. Open fills in patient and date,
// loads the form and keeps it in w_; the tests then save through Write_Res, a button click or the
// Insert key. Row and Rows check the result over separate read-only connections. A row's key is
// the date followed by the patient code, so 20261224 and 100 give 20261224100. Questions are
// answered in advance through script_, since they come up inside the call that saves.
class FrmResTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    Ini_File.clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 41, 27)));
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    Db_Reserve = "C:\\QEL\\DB\\RESERVE";
    auto db = Database::Open(Db_Reserve + ".mdb", Database::Create);
    ASSERT_TRUE(db);
    ASSERT_TRUE(Schema_CreateTable(*db, 59));
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(8) = "서울";
    Setup_Ary(9) = "3층";
    Setup_Ary(10) = "02-1";
    Setup_Ary(11) = "김원장";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(14) = "02";
  }
  void TearDown() override {
    // The window goes first, while the database path and the files it works with still exist; the
    // open stores are closed before the temporary root is removed.
    w_.reset();
    Data_CloseAll();
    script_.reset();
    root_.reset();
    Db_Reserve.clear();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }
  FrmRes& Open(const QString& code = "100", const QString& name = "홍길동") {
    // Assigning to w_ destroys the previous window, so a reference from an earlier Open must not
    // be used after this line.
    w_ = std::make_unique<FrmRes>();
    w_->CodeRes = code;
    w_->NameRes = name;
    w_->FocusDateRes = QDate(2026, 12, 24);
    // The patient and the date must be set by now, because loading looks up a stored appointment
    // for them.
    w_->Form_Load();
    return *w_;
  }
  QVariantList Row(const QString& key) {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    QVariantList r;
    // The order here gives the indexes used in the tests: [4] is the time Tme and [5] the
    // appointment name Mem.
    for (const char* c : {"code", "YMD", "Nm", "No", "Tme", "Mem", "gb1", "gb2", "gb3", "tn1"})
      r << Trim(db->Scalar(QStringLiteral("SELECT %1 FROM reserve WHERE Key = ?").arg(c), {key}).toString());
    return r;
  }
  int Rows() {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT COUNT(*) FROM reserve").toInt();
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmRes> w_;
};

TEST_F(FrmResTest, OpensWithTheCallersDateAndTheSettingsLists) {
  Setup_Ary(90) = " 재진예약 ";
  Setup_Ary(92) = "검사예약";
  FrmRes& w = Open();
  EXPECT_EQ(w.windowTitle(), "진료예약");
  EXPECT_EQ(w.DateRes->date(), QDate(2026, 12, 24));
  EXPECT_EQ(w.MaskRes_Text(), "09:41:00");
  // The two filled settings follow one leading entry, which makes three, and the spaces around the
  // first are trimmed.
  EXPECT_EQ(w.ComboRes[0]->count(), 3);
  EXPECT_EQ(w.ComboRes[0]->itemText(1), "재진예약");
  EXPECT_EQ(w.ComboRes[1]->count(), 27);
  EXPECT_EQ(w.ComboRes[1]->currentText(), "01.내과");
  // setting 291 empty: the ten default rooms; setting 14 "02" picks the second
  ASSERT_EQ(w.ComboRes[2]->count(), 11);
  EXPECT_EQ(w.ComboRes[2]->itemText(10), "10.제10진료실");
  EXPECT_EQ(w.ComboRes[2]->currentIndex(), 2);
  EXPECT_EQ(w.ComboRes[3]->count(), 4);
  EXPECT_EQ(w.ComboRes[3]->currentIndex(), 0);

  // A bare number without a name is enough to find its department, here the last of the 27
  // entries.
  Setup_Ary(12) = "55";
  // Once setting 291 names a room, the default names are gone: room 2, left without a name, shows
  // only "2.". Setting 395 supplies room 10.
  Setup_Ary(291) = "내과1";
  Setup_Ary(395) = "주사실";
  Setup_Ary(14) = "77";  // a room beyond the list leaves none chosen
  FrmRes& v = Open();
  EXPECT_EQ(v.ComboRes[1]->currentIndex(), 26);
  EXPECT_EQ(v.ComboRes[1]->currentText(), "55.치과");
  EXPECT_EQ(v.ComboRes[2]->itemText(1), "1.내과1");
  EXPECT_EQ(v.ComboRes[2]->itemText(2), "2.");
  EXPECT_EQ(v.ComboRes[2]->itemText(10), "10.주사실");
  EXPECT_EQ(v.ComboRes[2]->currentIndex(), 0);
}

TEST_F(FrmResTest, SavesTheAppointmentAndRefusesABlankTime) {
  FrmRes& w = Open();
  w.MaskRes->setText("14:30");
  w.ComboRes[0]->setEditText(QString(30, QChar(0xAC00)));  // 60 bytes: 25 syllables fit in 50
  w.ComboRes[3]->setCurrentIndex(2);
  ASSERT_TRUE(w.Write_Res());
  // The typed 14:30 is stored with seconds. gb1 to gb3 follow the second, third and fourth combos:
  // 1 from setting 12, 2 from setting 14, and 2 from the choice made above.
  EXPECT_EQ(Row("20261224100"), QVariantList({"100", "20261224", "홍길동", "01", "14:30:00", QString(25, QChar(0xAC00)), "1",
                                              "2", "2", "1"}));

  // a blank time: the message, nothing written, the window open
  FrmRes& v = Open("200", "김");
  v.MaskRes->clear();
  v.CmdRes_Click(0);
  EXPECT_EQ(script_->Messages(), QStringList({"예약시간을 확인 하세요\r\n예약이 저장되지 않았습니다."}));
  EXPECT_EQ(script_->Shown().back().title, "저장실패");
  EXPECT_EQ(Rows(), 1);

  // an empty appointment name is one space
  v.MaskRes->setText("09:05:00");
  ASSERT_TRUE(v.Write_Res());
  EXPECT_EQ(Row("20261224200")[5], "");  // a blank text, not a missing one
}

TEST_F(FrmResTest, AStoredAppointmentIsShownAndReplacedOnlyAfterYes) {
  {
    FrmRes& w = Open();
    w.MaskRes->setText("10:00:00");
    w.ComboRes[0]->setEditText("검사");
    w.ComboRes[2]->setCurrentIndex(5);
    ASSERT_TRUE(w.Write_Res());
  }
  // Opening again for the same patient and day shows the stored values instead of the defaults,
  // which would be 09:41:00 and room 2.
  FrmRes& w = Open();
  EXPECT_EQ(w.MaskRes_Text(), "10:00:00");
  EXPECT_EQ(w.ComboRes[0]->currentText(), "검사");
  EXPECT_EQ(w.ComboRes[2]->currentIndex(), 5);
  // another date has none: the boxes keep what they show
  w.DateRes->setDate(QDate(2026, 12, 25));
  EXPECT_EQ(w.MaskRes_Text(), "10:00:00");
  w.DateRes->setDate(QDate(2026, 12, 24));

  // The new time is typed only after the date is back on the booked day, so that showing the
  // stored booking again cannot replace it.
  w.MaskRes->setText("11:15:00");
  script_->Answer(vbNo);
  w.CmdRes_Click(0);
  EXPECT_EQ(script_->Messages().size(), 1);  // the question only, no failure message
  EXPECT_TRUE(script_->Messages()[0].contains("이미 예약이 있습니다"));
  EXPECT_EQ(Row("20261224100")[4], "10:00:00");

  script_->Answer(vbYes);
  ASSERT_TRUE(w.Write_Res());
  EXPECT_EQ(Row("20261224100")[4], "11:15:00");
  // Patient and date are unchanged, so the key is too, and the row is replaced rather than joined
  // by a second.
  EXPECT_EQ(Rows(), 1);
}

TEST_F(FrmResTest, TheStationsHearOfTheAppointmentWhileTheWindowIsOpen) {
  QUdpSocket rx;
  // Port 0 lets the system pick a free port. All three station ports are then pointed at it, so a
  // message to whichever station arrives here.
  ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
  WaitSys_Ports[0] = WaitSys_Ports[1] = WaitSys_Ports[2] = rx.localPort();
  Setup_Ary(261) = "YES";
  Setup_Ary(262) = "127.0.0.1";
  WaitSys_Src.chartNo = [] { return QStringLiteral("100"); };
  WaitSys_Src.name = [] { return QStringLiteral("홍길동"); };
  FrmRes& w = Open();
  w.ComboRes[1]->setCurrentIndex(3);
  w.MaskRes->setText("14:30");
  w.CmdRes_Click(0);
  QStringList got;
  // Waits at most about 30 seconds, 300 rounds of 100 ms, and stops after the round that brings
  // the first datagram.
  for (int i = 0; i < 300 && got.isEmpty(); ++i) {
    rx.waitForReadyRead(100);
    while (rx.hasPendingDatagrams()) {
      // The buffer takes the size of the waiting datagram, because readDatagram discards whatever
      // does not fit.
      QByteArray b(int(rx.pendingDatagramSize()), 0);
      rx.readDatagram(b.data(), b.size());
      got << Cp949_Decode(b);
    }
  }
  ASSERT_FALSE(got.isEmpty());
  // Only the tail is compared. The 3 is the department chosen above, the 2 the room from setting
  // 14, and 143000 the typed 14:30 with seconds and without colons.
  EXPECT_TRUE(got[0].endsWith("^Ins1^100^홍길동^3^2^143000^8>")) << got[0].toStdString();
  WaitSys_Src.chartNo = nullptr;
  WaitSys_Src.name = nullptr;
  w_.reset();
  // The resTime callback must be empty once the window is destroyed, or a later message could call
  // into a dead object.
  EXPECT_FALSE(WaitSys_Src.resTime);
  // The ports are globals that SetUp does not touch, so they are put back here for the tests that
  // follow.
  WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
}

TEST_F(FrmResTest, TheCardGoesToTheMiniPrinter) {
  Setup_Ary(143) = "2";
  FrmRes& w = Open("1234567890123", "홍길동");
  w.MaskRes->setText("14:05:00");
  w.ComboRes[0]->setEditText("검사예약");
  w.Check_Print[0]->setChecked(true);
  w.Check_Print[1]->setChecked(true);
  w.Check_Print[5]->setChecked(true);
  w.Text_Print->setText(" lpt2 ");
  Print_Recorder rec;
  w.Command_Print_Click();
  // Printing trims and upper-cases the target in the box itself, not only in the job.
  EXPECT_EQ(w.Text_Print->text(), "LPT2");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT2");
  const QString r(40, '-');
  QByteArray want;
  // The expected card is built line by line in CP949, each line ended by CR LF. The 13-digit
  // number is split after six digits, 14:05 becomes 오후 2시 05분, and five empty lines feed the paper
  // at the end.
  for (const QString& l : {QString("\x0e     진료 예약증"), QString(" "), "\x13" + r, QString("챠트번호 : 123456-7890123"),
                           QString("환자성명 : 홍길동"), QString("예약일자 : 2026년 12월 24일"),
                           QString("예약시간 : 오후 2시 05분"), "\x13" + r, QString("예약명칭 : 검사예약"),
                           QString("진 료 과 : 01.내과"), "\x13" + r, QString("서울"), QString("  3층"), "\x13" + r,
                           QString("\x0e감사합니다."), QString(), QString(), QString(), QString(), QString()})
    want += Cp949_Encode(l) + "\r\n";
  // The length 3 is given because the sequence ends in a zero byte, which would otherwise be taken
  // as the end of the string and lost.
  want += QByteArray("\x1bP\0", 3) + "\r\n\r\n";
  EXPECT_EQ(rec.Jobs()[0].bytes, want);

  // no clinic box: no clinic block; a short name prints to LPT1.; an 8-character number stays
  rec.Clear();
  FrmRes& v = Open("12345678", "김");
  // Ticks can carry over from an earlier window, so all are cleared before the plain card is
  // printed.
  for (QCheckBox* c : v.Check_Print) c->setChecked(false);
  v.MaskRes->setText("09:30:00");
  v.Text_Print->setText("PRN");
  v.Command_Print_Click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
  const QByteArray b = rec.Jobs()[0].bytes;
  EXPECT_TRUE(b.contains(Cp949_Encode("챠트번호 : 12345678\r\n")));
  // A morning hour keeps its leading zero, 09시, where the afternoon card had 2시. The closing
  // thanks follow directly after the rule under the time.
  EXPECT_TRUE(b.contains(Cp949_Encode("예약시간 : 오전 09시 30분\r\n\x13") + r.toLatin1() + "\r\n" +
                         Cp949_Encode("\x0e감사합니다.")));
  // The full card has four rules. Without the name and department block and the clinic block, only
  // the two around the patient lines remain.
  EXPECT_EQ(b.count(r.toLatin1()), 2);

  // a typed path is never written, and the message says why; a port that fails gives its reason
  v.Text_Print->setText("c:\\qel\\setup.mdb");
  QTest::mouseClick(v.Command_Print, Qt::LeftButton);
  // The count is still the one from the card before, so the refused path never reached the
  // printer.
  EXPECT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(script_->Messages().last(),
            "프린터 에러. 프린터 확인\nC:\\QEL\\SETUP.MDB : 프린터 포트(LPT1~LPT3)나 공유 프린터(\\\\컴퓨터\\프린터)가 아닙니다.");
  rec.FailWith("LPT2 : 프린터가 응답하지 않습니다.");
  v.Text_Print->setText("LPT2");
  QTest::mouseClick(v.Command_Print, Qt::LeftButton);
  EXPECT_EQ(script_->Messages().last(), "프린터 에러. 프린터 확인\nLPT2 : 프린터가 응답하지 않습니다.");
}

TEST_F(FrmResTest, TheCardSettingsAreKeptBetweenOpenings) {
  FrmRes& w = Open();
  w.Check_Print[2]->setChecked(true);
  w.Check_Print[7]->setChecked(true);
  w.Text_Print->setText(" \\\\desk2\\pos ");
  // Button 1 closes without booking, yet the ticks and the printer target are kept.
  w.CmdRes_Click(1);
  EXPECT_EQ(Rows(), 0);
  FrmRes& v = Open();
  EXPECT_TRUE(v.Check_Print[2]->isChecked());
  EXPECT_TRUE(v.Check_Print[7]->isChecked());
  EXPECT_FALSE(v.Check_Print[0]->isChecked());
  // The kept target is trimmed but stays in lower case, unlike at printing, where lpt2 became
  // LPT2.
  EXPECT_EQ(v.Text_Print->text(), "\\\\desk2\\pos");
}

TEST_F(FrmResTest, KeysTravelTheBoxesAndInsertSaves) {
  FrmRes& w = Open();
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  // Focus reaches the time box only after events have run, so it is polled for instead of checked
  // once.
  QTRY_COMPARE(QApplication::focusWidget(), static_cast<QWidget*>(w.MaskRes));
  QTest::keyClick(w.MaskRes, Qt::Key_Down);
  EXPECT_TRUE(w.ComboRes[0]->hasFocus());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_TRUE(w.ComboRes[1]->hasFocus());
  QTest::keyClick(w.ComboRes[1], Qt::Key_Down);  // the combo moves on, its choice stays
  EXPECT_TRUE(w.ComboRes[2]->hasFocus());
  EXPECT_EQ(w.ComboRes[1]->currentIndex(), 1);
  QTest::keyClick(w.ComboRes[2], Qt::Key_Up);
  EXPECT_TRUE(w.ComboRes[1]->hasFocus());
  // Insert pressed in a combo saves the appointment with the untouched default time and hides the
  // window; w_ still owns it, so w stays valid below.
  QTest::keyClick(w.ComboRes[1], Qt::Key_Insert);
  EXPECT_EQ(Row("20261224100")[4], "09:41:00");
  EXPECT_TRUE(w.isHidden());
}

TEST_F(FrmResTest, TheOpenerNeedsAPatient) {
  // An empty code or a name of only spaces ends the call without a window or a message.
  FrmRes_Open("", "홍길동", QDate(2026, 12, 24));
  FrmRes_Open("100", " ", QDate(2026, 12, 24));
  EXPECT_TRUE(script_->Shown().empty());
  // FrmRes_Open blocks while its window is up, so the steps to run inside it are registered
  // beforehand.
  script_->Modal([](QWidget* win) {
    auto* w = qobject_cast<FrmRes*>(win);
    ASSERT_TRUE(w);
    EXPECT_EQ(w->CodeRes, "100");
    w->MaskRes->setText("16:00:00");
    w->CmdRes_Click(0);
  });
  // The spaces around the code are trimmed before the window gets it, so the row is stored under
  // 20261224100.
  FrmRes_Open(" 100 ", "홍길동", QDate(2026, 12, 24));
  EXPECT_EQ(Row("20261224100")[4], "16:00:00");
}

}  // namespace
}  // namespace qel::test
