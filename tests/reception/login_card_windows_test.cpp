// The reception's login window, its visual patient-card window and its card amount window.
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "platform/io/serial_device.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/card_device.h"
#include "reception/frm_credit.h"
#include "reception/frm_nhicpw.h"
#include "reception/frm_vc.h"
#include "reception/login_secrets.h"
#include "reception/mask_edit.h"
#include "reception/wait_edit.h"
#include "reception/wait_lists.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

QByteArray Read_Bytes(const QString& local) {
  QFile f(local);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class LoginWindowTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    App_Build = AppBuild::Qel_Person;
    QDir().mkpath(root_->Local("c:\\qel"));
    WsLogin_Id = "old-id";
    WsLogin_Pw = "old-pw";
    Npki_Row = 0;
    Npki_Pw.clear();
    Npki_Auto = 0;
  }
  void TearDown() override {
    WsLogin_Id.clear(), WsLogin_Pw.clear(), Npki_Pw.clear();
    Npki_Row = 0, Npki_Auto = 0;
    VisitTest::TearDown();
  }
  QByteArray File(const char* path) { return Read_Bytes(root_->Local(path)); }
  void Fill(FrmNhicpw& w, const char* id, const char* pw, const char* row, const char* certPw, bool autoLogin) {
    w.Text_Info[0]->setText(id), w.Text_Info[1]->setText(pw), w.Text_Info[2]->setText(row);
    w.Text_Info[3]->setText(certPw), w.Check_Info->setChecked(autoLogin);
  }
};

// With auto-login the certificate row and password are checked, each refusal with its text and the
// cursor in its box; without it anything is saved.
TEST_F(LoginWindowTest, CertificateChecksRefuseOnlyWithAutoLogin) {
  FrmNhicpw w;
  EXPECT_EQ(w.windowTitle(), "자격조회 로그인 정보");
  EXPECT_EQ(w.Text_Info[2]->text(), "0");  // never set: row 0
  EXPECT_EQ(w.Text_Info[1]->echoMode(), QLineEdit::Password);
  EXPECT_EQ(w.Text_Info[3]->echoMode(), QLineEdit::Password);
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  struct Case {
    const char* row;
    const char* certPw;
    bool autoLogin;
    const char* message;
    int focus;
  };
  const Case cases[] = {
      {"0", "x", true, "인증서 위치는 '1  번째 줄' 부터 시작 합니다.", 2},
      {"", "x", true, "인증서 위치는 '1  번째 줄' 부터 시작 합니다.", 2},
      {"1", "   ", true, "인증서 암호를 확인하세요", 3},
  };
  for (const Case& c : cases) {
    script_ = std::make_unique<Dialog_Script>();
    w.Text_Info[0]->setFocus();
    Fill(w, "id", "pw", c.row, c.certPw, c.autoLogin);
    w.Button_Info[0]->click();
    ASSERT_EQ(script_->Shown().size(), 1u) << c.row;
    EXPECT_EQ(script_->Shown()[0].text, QString::fromUtf8(c.message));
    EXPECT_EQ(script_->Shown()[0].title, "에러..");
    EXPECT_EQ(w.focusWidget(), w.Text_Info[size_t(c.focus)]) << c.row;
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(WsLogin_Id, "old-id");  // nothing saved
    EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\nhic.ini")));
  }
  // without auto-login: an empty row and password are saved as they are
  script_ = std::make_unique<Dialog_Script>();
  Fill(w, "id", "pw", "", "", false);
  w.Button_Info[0]->click();
  EXPECT_EQ(Messages(), QStringList({"저장이 완료되었습니다."}));
  EXPECT_EQ(script_->Shown()[0].title, "확인");
  EXPECT_EQ(script_->Shown()[0].buttons, vbOKOnly + vbInformation);
  EXPECT_FALSE(w.isVisible());
  int32_t row = -1, autoLogin = -1;
  QString pw = "x";
  Npki_Read(&row, &pw, &autoLogin);
  EXPECT_EQ(row, 0);
  EXPECT_EQ(pw, "");
  EXPECT_EQ(autoLogin, 0);
}

// A save writes both files sealed and the program-wide values; reading the files gives back what
// was saved, the certificate password with its spaces as typed.
TEST_F(LoginWindowTest, SaveWritesSealedFilesAndReadsBack) {
  FrmNhicpw w;
  Fill(w, "  user01 ", " web pw ", "2", " cert pw ", true);
  w.Button_Info[0]->click();
  EXPECT_EQ(Messages(), QStringList({"저장이 완료되었습니다."}));
  EXPECT_EQ(WsLogin_Id, "user01");
  EXPECT_EQ(WsLogin_Pw, "web pw");
  EXPECT_EQ(Npki_Row, 2);
  EXPECT_EQ(Npki_Pw, "cert pw");
  EXPECT_EQ(Npki_Auto, 1);

  const QByteArray nhic = File("c:\\qel\\nhic.ini");
  const QList<QByteArray> lines = nhic.split('\n');
  ASSERT_EQ(lines.size(), 3);  // two lines, each ended
  EXPECT_TRUE(lines[2].isEmpty());
  EXPECT_EQ(lines[0], "user01\r");
  EXPECT_FALSE(nhic.contains("web pw"));
  const QByteArray npki = File("c:\\qel\\npki.ini");
  EXPECT_TRUE(npki.contains("[npki]"));
  EXPECT_TRUE(npki.contains("row=2"));
  EXPECT_TRUE(npki.contains("autologin=1"));
  EXPECT_TRUE(npki.contains("pw=$QS1$"));
  EXPECT_FALSE(npki.contains("cert pw"));

  QString id, pw;
  ASSERT_TRUE(NhicLogin_Read(&id, &pw));
  EXPECT_EQ(id, "user01");
  EXPECT_EQ(pw, "web pw");
  int32_t row = 0, autoLogin = 0;
  QString certPw;
  Npki_Read(&row, &certPw, &autoLogin);
  EXPECT_EQ(row, 2);
  EXPECT_EQ(certPw, " cert pw ");
  EXPECT_EQ(autoLogin, 1);
}

// Cancel after typing changes nothing; a file that cannot be written is reported and the window
// stays open, the running program using the new values all the same.
TEST_F(LoginWindowTest, CancelKeepsEverythingAndAFailedWriteIsReported) {
  {
    FrmNhicpw w;
    Fill(w, "new", "new-pw", "3", "c", true);
    w.Button_Info[1]->click();
  }
  EXPECT_EQ(WsLogin_Id, "old-id");
  EXPECT_EQ(WsLogin_Pw, "old-pw");
  EXPECT_EQ(Npki_Row, 0);
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\nhic.ini")));
  EXPECT_FALSE(QFile::exists(root_->Local("c:\\qel\\npki.ini")));
  EXPECT_TRUE(Messages().isEmpty());

  QDir().mkpath(root_->Local("c:\\qel\\nhic.ini"));  // a folder where the file goes: not writable
  FrmNhicpw w;
  w.show();
  Fill(w, "new", "new-pw", "3", "c", true);
  w.Button_Info[0]->click();
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("nhic.ini"));
  EXPECT_FALSE(Messages()[0].contains("npki.ini"));
  EXPECT_TRUE(w.isVisible());
  EXPECT_EQ(WsLogin_Id, "new");
  EXPECT_EQ(Npki_Row, 3);
}

// The password boxes give nothing away: no copy or cut, by key or by call; Enter and Down step
// forward, Up back except in the first box.
TEST_F(LoginWindowTest, PasswordBoxesAndKeys) {
  FrmNhicpw w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  QGuiApplication::clipboard()->setText("before");
  for (QLineEdit* box : {w.Text_Info[1], w.Text_Info[3]}) {
    box->setText("secret");
    box->setFocus();
    box->selectAll();
    box->copy();
    QTest::keyClick(box, Qt::Key_C, Qt::ControlModifier);
    QTest::keyClick(box, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "before");
    EXPECT_EQ(box->text(), "secret");
    EXPECT_FALSE(box->testAttribute(Qt::WA_InputMethodEnabled));
  }
  w.Text_Info[0]->setFocus();
  QTest::keyClick(w.Text_Info[0], Qt::Key_Up);
  EXPECT_EQ(w.focusWidget(), w.Text_Info[0]);
  QTest::keyClick(w.Text_Info[0], Qt::Key_Return);
  EXPECT_EQ(w.focusWidget(), w.Text_Info[1]);
  QTest::keyClick(w.Text_Info[1], Qt::Key_Down);
  EXPECT_EQ(w.focusWidget(), w.Text_Info[2]);
  QTest::keyClick(w.Text_Info[2], Qt::Key_Up);
  EXPECT_EQ(w.focusWidget(), w.Text_Info[1]);
  w.Text_Info[3]->setFocus();
  QTest::keyClick(w.Text_Info[3], Qt::Key_Return);
  EXPECT_EQ(w.focusWidget(), w.Check_Info);
}

// The program's opener: the chart program's smaller window saves id and password as typed.
TEST_F(LoginWindowTest, ChartProgramWindowSavesAsTyped) {
  App_Build = AppBuild::Qel;
  QString title;
  script_->Modal([&](QWidget* shown) {
    auto* w = qobject_cast<FrmNhicpwChart*>(shown);
    ASSERT_TRUE(w);
    title = w->windowTitle();
    EXPECT_EQ(w->objectName(), "FrmNhicpw");
    EXPECT_EQ(w->userid->text(), "old-id");
    EXPECT_EQ(w->passwd->echoMode(), QLineEdit::Password);
    w->userid->setText(" id1 ");
    w->passwd->setText(" pw1 ");
    w->CmdRes[0]->click();
  });
  FrmNhicpw_Open(nullptr);
  EXPECT_EQ(title, "국민건강보험공단 요양기관 등록정보");
  EXPECT_EQ(WsLogin_Id, " id1 ");
  EXPECT_EQ(WsLogin_Pw, " pw1 ");
  EXPECT_TRUE(File("c:\\qel\\nhic.ini").startsWith(" id1 \r\n$QS1$"));
  QString id, pw;
  ASSERT_TRUE(NhicLogin_Read(&id, &pw));
  EXPECT_EQ(pw, "pw1");  // the start-up reads it trimmed
  EXPECT_TRUE(Messages().isEmpty());

  // "취 소" keeps everything; the reception program gets its own window
  script_->Modal([](QWidget* shown) {
    auto* w = qobject_cast<FrmNhicpwChart*>(shown);
    ASSERT_TRUE(w);
    w->userid->setText("other");
    w->CmdRes[1]->click();
  });
  FrmNhicpw_Open(nullptr);
  EXPECT_EQ(WsLogin_Id, " id1 ");
  App_Build = AppBuild::Qel_Person;
  bool reception = false;
  script_->Modal([&](QWidget* shown) { reception = qobject_cast<FrmNhicpw*>(shown) != nullptr; });
  FrmNhicpw_Open(nullptr);
  EXPECT_TRUE(reception);
}

// --- the visual patient card ----------------------------------------------------------------------

class VcPort : public CommPort {
 public:
  bool Open(int, const QString&, QString*) override { return true; }
  void Close() override {}
  bool IsOpen() const override { return true; }
  bool Write(const QByteArray& bytes, QString*) override {
    written += bytes;
    return true;
  }
  void ClearInput() override { ++clears; }
  QByteArray written;
  int clears = 0;
};

class VisualCardTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    App_Build = AppBuild::Qel_Person;
    Setup_Ary(27) = "C:\\QEL\\DB\\RESERVE";
    Db_Reserve = Setup_Ary(27);
    Setup_Ary(90) = "정기검진";
    Setup_Ary(92) = "위내시경 및 대장내시경 예약입니다";
    Card_WaitHook = [](double) {};
    // the stand-in card program records its argument; its answer is played on the clipboard
    log_ = root_->Local("c:\\qel\\lrcv30.log");
    root_->WriteFile(Card_HelperProgram, "#!/bin/sh\nprintf '%s' \"$1\" > '" + log_.toLocal8Bit() + "'\n");
    QFile(Path_Local(Card_HelperProgram)).setPermissions(QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    Card_HelperAnswerHook = [] { QGuiApplication::clipboard()->setText("CK"); };
  }
  void TearDown() override {
    Card_WaitHook = nullptr;
    Card_HelperAnswerHook = nullptr;
    Db_Reserve.clear();
    VisitTest::TearDown();
  }
  void MakeReserve() {
    DbError e;
    auto db = Database::Open(Db_Reserve + ".mdb", Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(Schema_CreateTable(*db, 59, &e)) << e.text.toStdString();
  }
  void Reserve(const QString& ymd, const QString& code, const QString& tme, const QString& mem, int tn1 = 1) {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("INSERT INTO reserve (Key, code, YMD, Nm, Tme, Mem, gb1, tn1) VALUES (?,?,?,?,?,?,?,?)",
                         {ymd + code, code, ymd, "홍길동", tme, mem, 7, tn1}));
  }
  QVariantList Rows() {
    Data_CloseAll();
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    QVariantList rows;
    Query q(*db, "SELECT Key, trim(code), YMD, trim(Nm), No, Tme, trim(Mem), gb1, tn1 FROM reserve ORDER BY Key");
    while (q.Next()) {
      QStringList r;
      for (int i = 0; i < 9; ++i) r << q.Value(i).toString().trimmed();
      rows << r.join("|");
    }
    return rows;
  }
  QString log_;
  VcPort port;
};

TEST_F(VisualCardTest, ListsAndTheNextReservation) {
  MakeReserve();
  Reserve("20240305", "1001", "08:00:00", "오늘");           // today: not shown
  Reserve("20240320", "1001", "14:45:00", "나중");
  Reserve("20240310", "1001", "09:30:00", "정기검진");       // the earliest later one
  Reserve("20240307", "1001", "10:00:00", "취소됨", 0);      // not active
  Reserve("20240306", "2002", "10:00:00", "다른 환자");
  root_->WriteFile("c:\\qel\\vcdata.ini", Cp949_Encode("진료시간 09:00~18:00\r\n둘째줄\r\n"));
  FrmVc w(" 1001 ", "홍길동", &port);
  EXPECT_EQ(w.windowTitle(), "비주얼 진료카드");
  EXPECT_EQ(w.TextVc[0]->text(), "진료시간 09:00~18:00");
  EXPECT_EQ(w.TextVc[1]->text(), "홍길동");
  EXPECT_EQ(w.DateVc->date(), QDate(2024, 3, 10));
  EXPECT_EQ(w.CboVc[0]->currentText(), "오전09시");
  EXPECT_EQ(w.CboVc[1]->currentText(), "30분");
  EXPECT_EQ(w.CboVc[2]->currentText(), "정기검진");
  EXPECT_EQ(w.CboVc[0]->count(), 25);
  EXPECT_EQ(w.CboVc[0]->itemText(13), "오후12시");
  EXPECT_EQ(w.CboVc[0]->itemText(24), "오후11시");
  EXPECT_EQ(w.CboVc[1]->count(), 61);
  EXPECT_EQ(w.CboVc[2]->count(), 3);  // the empty item and the two names set
  EXPECT_TRUE(w.CboVc[2]->isEditable());
  EXPECT_EQ(w.TextVc[0]->maxLength(), 22);
  EXPECT_EQ(w.TextVc[1]->maxLength(), 6);

  // a stored time outside the day selects the empty items
  Data_CloseAll();
  auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadWrite);
  ASSERT_TRUE(db->Exec("UPDATE reserve SET Tme = '25:10:00' WHERE Key = '202403101001'"));
  db.reset();
  FrmVc late("1001", "홍길동", &port);
  EXPECT_EQ(late.CboVc[0]->currentIndex(), 0);
  EXPECT_EQ(late.CboVc[1]->currentIndex(), 0);
}

// "기록": the reservation stored (twice is still one row, other fields kept) and the card command on
// the port byte for byte; closing keeps the notice.
TEST_F(VisualCardTest, RecordStoresOnceAndPrintsTheFrame) {
  MakeReserve();
  Reserve("20240502", "1001", "08:00:00", "예전", 1);
  FrmVc w("1001", "홍길동", &port);
  const QString notice = QString::fromUtf8("-\"휴진\" 'a' 안내");
  w.TextVc[0]->setText(notice);
  w.DateVc->setDate(QDate(2024, 5, 2));
  w.CboVc[0]->setCurrentIndex(10);  // 오전09시
  w.CboVc[1]->setCurrentIndex(31);  // 30분
  w.CboVc[2]->setEditText("위내시경 및 대장내시경 예약입니다");
  w.CmdVc[0]->click();
  w.CmdVc[0]->click();

  EXPECT_EQ(Rows(), QVariantList({"202405021001|1001|20240502|홍길동|01|09:30:00|위내시경 및 대장내시경 예약입니다|7|1"}));
  const QChar us(0x1f);
  const QString body = "6" + notice + us + "예약일 2024-05-02 오전09:30" + us + "위내시경 및 대장내시경 예약입" + "홍길동";
  const QByteArray frame = "\x06\x02" + Cp949_Encode(body) + "\x03" "CK\x06";
  EXPECT_EQ(port.written, frame + frame);
  EXPECT_EQ(QString::fromLocal8Bit(Read_Bytes(log_)), body + QChar(3));  // one argument, unchanged
  EXPECT_EQ(port.clears, 4);

  // a short name is filled to 16 characters; empty hour and minute items: ":" alone and 00:00:00
  port.written.clear();
  w.DateVc->setDate(QDate(2024, 6, 1));
  w.CboVc[0]->setCurrentIndex(0);
  w.CboVc[1]->setCurrentIndex(0);
  w.CboVc[2]->setEditText("검진");
  w.CmdVc[0]->click();
  EXPECT_EQ(w.Card_Body(), "6" + notice + us + "예약일 2024-06-01 :" + us + "검진              홍길동");
  EXPECT_EQ(Rows().value(1).toString(), "202406011001|1001|20240601|홍길동|01|00:00:00|검진|0|1");
  // 오후12시 00분 and 오후11시 59분
  for (auto [h, m, tme] : {std::tuple{13, 1, "12:00:00"}, std::tuple{24, 60, "23:59:00"}}) {
    w.CboVc[0]->setCurrentIndex(h);
    w.CboVc[1]->setCurrentIndex(m);
    w.CmdVc[0]->click();
    EXPECT_TRUE(Rows().value(1).toString().contains(QString("|") + tme + "|")) << tme;
  }
  EXPECT_TRUE(Messages().isEmpty());

  w.show();
  w.close();  // the window's close box does the same
  EXPECT_EQ(Read_Bytes(root_->Local("c:\\qel\\vcdata.ini")), Cp949_Encode(notice) + "\r\n");
}

// Without a reservation database the card is still printed; a failed write is reported (the card
// printed all the same); the card program's silence sends no frame.
TEST_F(VisualCardTest, FailuresAreToldAndThePortGetsNoUnvouchedFrame) {
  {
    FrmVc w("1001", "홍길동", &port);
    w.CmdVc[0]->click();
    EXPECT_TRUE(port.written.startsWith("\x06\x02"));
    EXPECT_TRUE(Messages().isEmpty());
  }
  {
    DbError e;
    auto db = Database::Open(Db_Reserve + ".mdb", Database::Create, &e);  // no table "reserve"
    ASSERT_TRUE(db);
  }
  port.written.clear();
  FrmVc w("1001", "홍길동", &port);
  w.CmdVc[0]->click();
  EXPECT_TRUE(Messages().contains("예약이 저장되지 않았습니다. 예약을 다시 입력하세요."));
  EXPECT_TRUE(port.written.startsWith("\x06\x02"));

  port.written.clear();
  Card_HelperAnswerHook = nullptr;
  QGuiApplication::clipboard()->setText("stale");
  w.PrintEject();
  EXPECT_EQ(port.written, QByteArray("\x06\x06"));
}

// --- the card amount window ------------------------------------------------------------------------

TEST(CardAmount, OpensOnlyForAFlagSwitchedOnWithAnAmount) {
  Spread g(4, 12);
  ReceptionWait w;
  w.payGrid = &g;
  for (int r = 1; r <= 4; ++r) g.SetText(r, PayCol::ChartNo, QString("100%1").arg(r));
  g.SetText(1, PayCol::Amount, "12,300"), g.SetText(1, PayCol::Sw2, "0");
  g.SetText(2, PayCol::Amount, "0"), g.SetText(2, PayCol::Sw2, "0");
  g.SetText(3, PayCol::Amount, ""), g.SetText(3, PayCol::Sw2, "0");
  g.SetText(4, PayCol::Amount, "5000"), g.SetText(4, PayCol::Sw2, "1");
  QStringList opened;
  WaitGridHooks hooks;
  hooks.credit = [&](const QString& amount, int y) { opened << amount + "@" + QString::number(y); };
  struct Case {
    int col, row;
    const char* flag;  // the row's flag after the click
    int opens;
  };
  const Case cases[] = {
      {2, 1, "1", 1},  // on with an amount: opens
      {2, 1, "0", 1},  // off again: nothing
      {2, 2, "1", 1},  // amount 0
      {2, 3, "1", 1},  // amount blank
      {2, 4, "0", 1},  // switched off
      {3, 1, "0", 1},  // another column: no switch
      {2, 0, "", 1},   // the heading row
  };
  for (const Case& c : cases) {
    WaitGrids_RightClick(w, 6, 0, c.col, c.row, 300, hooks);
    if (c.row > 0) EXPECT_EQ(Trim(g.GetText(c.row, PayCol::Sw2)), c.flag) << c.col << "," << c.row;
    EXPECT_EQ(opened.size(), c.opens) << c.col << "," << c.row;
  }
  EXPECT_EQ(opened, QStringList({"12,300@300"}));
}

TEST(CardAmount, WindowPlacedBesideTheRow) {
  QWidget window;
  window.resize(800, 600);
  QWidget* grid = new QWidget(&window);
  grid->setGeometry(30, 200, 500, 300);
  // 570 twips right of the grid, the click's height (900 twips) plus 480 twips below its top
  EXPECT_EQ(FrmCredit_Place(grid, 900), QPoint(30 + 38, 200 + 92));

  Dialog_Script script;
  QString shown;
  QPoint at;
  script.Modal([&](QWidget* w) {
    auto* credit = qobject_cast<FrmCredit*>(w);
    ASSERT_TRUE(credit);
    shown = credit->MskCredit->text() + "|" + credit->LblCredit->text() + "|" + credit->CmdCredit->text() + "|" +
            credit->windowTitle();
    at = credit->pos();
    credit->CmdCredit->click();
  });
  FrmCredit_Show(&window, "12,300", QPoint(68, 292));
  EXPECT_EQ(shown, "12,300|신용카드|확  인|신용카드 수납액");
  EXPECT_EQ(at, QPoint(68, 292));
}

// The reception window opens it from its payment grid, placed by the height the grid reports.
class CreditWindowTest : public PersonWindowTest {};

TEST_F(CreditWindowTest, ReceptionWindowOpensItBesideTheRow) {
  frmperson& w = Open();
  // the row is a finished visit of the day: the list acts only on a visit that is there
  auto list = Database::Open(Trim(Setup_Ary(28)) + "2024.mdb", Database::ReadWrite);
  ASSERT_TRUE(list && list->Exec("INSERT INTO list (Key, code, YMD, sw1, gb1) VALUES ('202403051001', '1001', '20240305', 9, 1)"));
  list.reset();
  Spread& g = *w.PersonSpread[6];
  if (g.MaxRows() < 1) g.SetMaxRows(1);
  g.SetText(1, PayCol::ChartNo, "1001"), g.SetText(1, PayCol::Amount, "5,000"), g.SetText(1, PayCol::Sw2, "0");
  QString shown, amount;
  QPoint at;
  script_->Modal([&](QWidget* m) {
    shown = m->objectName();
    at = m->pos();
    if (auto* credit = qobject_cast<FrmCredit*>(m)) amount = credit->MskCredit->text();
  });
  emit g.RightClick(0, PayCol::Mark, 1, 10, 20);
  EXPECT_EQ(shown, "FrmCredit");
  EXPECT_EQ(amount, "5,000");
  // beside the row, moved back onto the screen where the row's place would put it partly off it
  const QPoint want = FrmCredit_Place(w.PersonSpreadView[6], 20 * 15);
  EXPECT_EQ(at.y(), want.y());
  EXPECT_LE(at.x(), want.x());
}

}  // namespace
}  // namespace qel::test
