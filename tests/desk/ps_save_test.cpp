// The outside prescription in the month's database: issue numbers (also between processes), the
// save from the panel with its move to another number, the doctor rules, the delivery copies and the
// readers of stored prescriptions and care days.
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QThread>

#include "core/ini_files.h"
#include "core/paths.h"
#include "desk/prescription/ps_save.h"
#include "platform/outside/krd_server.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/login_secrets.h"
#include "reception/visit_recalc.h"
#include "tests/desk/settle_fixture.h"

namespace qel::test {
namespace {

// Setting 350 gives the prefix C:\QEL\DB\PS and characters 3 to 6 of the date give the month, so
// 20261217 lands in PS2612.mdb. The other December 2026 dates used below share this file, which is
// why numbering has to be kept apart by date inside it.
const QString kPs = "C:\\QEL\\DB\\PS2612.mdb";

// Fixture for saves from a panel filled in by hand. Ps_Save is called in two ways: with a null
// panel it only reserves the next issue number, and with panel_ it writes the header and lines
// under the number in MaskCb[1]. Most tests reserve first, copy the number into the panel, save,
// and then read the month's file back through Rows.
class PsSave : public SettleTest {
 public:
  // Only the template PS.mdb is created here. The month's file appears with the first reservation,
  // so a test that opens kPs directly has to reserve a number first. The Rx_ and Hira_ variables
  // are reset because their values outlive a single test.
  void SetUp() override {
    SettleTest::SetUp();
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(2) = "12345678";
    Setup_Ary(3) = "11111";
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(11) = "김의사";
    ASSERT_TRUE(Ps_TemplateCreate("C:\\QEL\\DB\\PS.mdb"));
    Rx_LastSeq.clear();
    Rx_DaysEdited = false;
    Hira_DaysFix = false;
    Rx_DoctorNo = 0;
    lines_ = std::make_unique<Spread>(100, 17);
    remarks1_ = std::make_unique<Spread>(20, 2);
    remarks2_ = std::make_unique<Spread>(20, 2);
    // Element 0 is the date, element 1 the issue number, left empty until a test sets it, and
    // element 2 the 7 that comes back as uday in the header.
    panel_.MaskCb = {"20261217", "", "7", "3", ""};
    panel_.CheckCb = false;
    // The panel holds plain pointers to grids that the fixture owns, so replacing a grid means
    // setting SpCb again.
    panel_.SpCb = {lines_.get(), remarks1_.get(), remarks2_.get()};
    panel_.ins = "1";
    panel_.psnm = "김환자";
    panel_.psid = "8001011234567";
    panel_.pspid = "800101-1******";
    panel_.psboho = "0";
    panel_.psgongsang = "0";
    panel_.discode1 = "J00";
    panel_.discode2 = "";
    panel_.Insurer = "11111";
    panel_.CardNo = "123456789";
    panel_.InsuredName = "김가입";
    Krd_SetServer(nullptr);
  }
  void TearDown() override {
    Krd_SetServer(nullptr);
    Hira_DaysFix = false;
    Rx_DoctorNo = 0;
    Rx_LastSeq.clear();
    SettleTest::TearDown();
  }
  // Column 4 holds the days and column 9 the drug code. The row number of the grid becomes rowno
  // of the stored line, and Medicine on a row already filled overwrites it, which the tests use to
  // change a prescription between two saves.
  void Medicine(int row, const QString& name, const QString& code, double days) {
    lines_->SetText(row, 1, name);
    lines_->SetText(row, 2, "1");
    lines_->SetText(row, 3, "3");
    lines_->SetText(row, 4, QString::number(days));
    lines_->SetText(row, 5, "0");
    lines_->SetText(row, 6, "식후30분");
    lines_->SetText(row, 7, "1");
    lines_->SetText(row, 8, "1");
    lines_->SetText(row, 9, code);
    lines_->SetText(row, 10, "A" + code.left(4));
  }
  // Each record becomes one string with its columns joined by a bar, so a whole result can be
  // compared at once. A database that does not open gives an empty list, the same as a query
  // without records. The connection closes on return and cannot hold up the next save.
  static QStringList Rows(const QString& sql, int cols) {
    QStringList out;
    auto db = Database::Open(kPs, Database::ReadOnly);
    if (!db) return out;
    Query q(*db, sql);
    while (q.Next()) {
      QStringList f;
      for (int i = 0; i < cols; ++i) f << q.Value(i).toString();
      out << f.join('|');
    }
    return out;
  }
  // The result of Ps_Save is dropped on purpose: a refused reservation leaves seq empty, and
  // callers compare the returned text.
  QString Reserve(const QString& code = "100") {
    QString seq;
    Ps_Save(code, "20261217", seq, false, nullptr);
    return seq;
  }
  std::unique_ptr<Spread> lines_, remarks1_, remarks2_;
  PsPanel panel_;
};

// The next number follows the highest one stored for the same date. With 00001 to 00012 on the
// 17th the next is 00013, although the 18th already holds 00040 in the same file, and the 19th
// starts again at 00001.
TEST_F(PsSave, ReserveNumbersPerDate) {
  EXPECT_EQ(Reserve(), "00001");
  EXPECT_EQ(Rx_LastSeq, "00001");
  EXPECT_TRUE(File_Exists(kPs));
  auto db = Database::Open(kPs, Database::ReadWrite);
  for (int n = 2; n <= 12; ++n)
    ASSERT_TRUE(db->Exec("INSERT INTO pshead (ymd, seq, chtno) VALUES ('20261217', ?, '9')", {QString::number(n).rightJustified(5, '0')}));
  ASSERT_TRUE(db->Exec("INSERT INTO pshead (ymd, seq, chtno) VALUES ('20261218', '00040', '9')"));
  db.reset();
  EXPECT_EQ(Reserve("200"), "00013");
  QString other;
  Ps_Save("100", "20261219", other, false, nullptr);
  EXPECT_EQ(other, "00001");
  // The last number of a date: refused, nothing wraps.
  auto db2 = Database::Open(kPs, Database::ReadWrite);
  // One record is enough to use up the date: the refusal depends on the stored number 99999, not
  // on how many prescriptions there are.
  ASSERT_TRUE(db2->Exec("INSERT INTO pshead (ymd, seq, chtno) VALUES ('20261220', '99999', '9')"));
  db2.reset();
  QString full;
  EXPECT_FALSE(Ps_Save("100", "20261220", full, false, nullptr));
  EXPECT_TRUE(full.isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("99999"));
}

// Neither the month's file nor the template, or a file held by another desk: the desk is told why.
TEST_F(PsSave, MissingOrBusyDatabaseIsToldNotSilent) {
  // SetUp has reserved nothing, so without the template there is neither a month's file nor
  // anything to make one from. The message has to name both the setting and the full path.
  ASSERT_TRUE(QFile::remove(Path_Local("C:\\QEL\\DB\\PS.mdb")));
  QString seq;
  EXPECT_FALSE(Ps_Save("100", "20261217", seq, false, nullptr));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("처방전 데이타가 없어 처방전을 저장할 수 없습니다.")) << script_->Messages()[0].toStdString();
  EXPECT_TRUE(script_->Messages()[0].contains("설정 350"));
  EXPECT_TRUE(script_->Messages()[0].contains("C:\\QEL\\DB\\PS2612.mdb"));
  EXPECT_TRUE(seq.isEmpty());
  // a month's file locked by another desk: the save fails with the database's own reason
  ASSERT_TRUE(Ps_TemplateCreate("C:\\QEL\\DB\\PS.mdb"));
  ASSERT_EQ(Reserve(), "00001");
  auto other = Database::Open(kPs, Database::ReadWrite);
  // The exclusive transaction stays open on a second connection while Ps_Save tries to write.
  // ROLLBACK has to come before the later steps, or they would meet the same lock.
  ASSERT_TRUE(other && other->Exec("BEGIN EXCLUSIVE"));
  QString next;
  EXPECT_FALSE(Ps_Save("100", "20261217", next, false, nullptr));
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].startsWith("처방전 저장 중에 오류가 발생했습니다.")) << script_->Messages()[1].toStdString();
  // The database's reason follows the general sentence on a new line and in parentheses, so the
  // check needs no knowledge of its wording.
  EXPECT_TRUE(script_->Messages()[1].contains("\r\n(")) << script_->Messages()[1].toStdString();
  other->Exec("ROLLBACK");
  // no chart number: said, nothing reserved
  QString none;
  EXPECT_FALSE(Ps_Save("", "20261217", none, false, nullptr));
  EXPECT_EQ(script_->Messages().last(), "처방전을 저장할 챠트번호나 진료일자가 없습니다.");
}

TEST_F(PsSave, NoReserveWithoutOutsideLinesUnderSetting368) {
  // With 368 at YES and an order grid passed in, a number is given only if some line is for
  // outside. The same drug line is refused with br3 1 in column 12 and accepted with br3 3, and
  // the refusal must use up no number: the later save still gets 00001.
  Setup_Ary(368) = "YES";
  Spread orders(10, 34);
  // an in-house drug: class 1 with br3 1
  orders.SetText(2, 1, "640001");
  orders.SetText(2, 2, "내복약");
  orders.SetText(2, 3, "1");
  orders.SetText(2, 4, "3");
  orders.SetText(2, 5, "31000");
  orders.SetText(2, 10, "1");
  orders.SetText(2, 11, "1");
  orders.SetText(2, 12, "1");
  orders.SetText(2, 14, "50");
  QString seq;
  EXPECT_FALSE(Ps_Save("100", "20261217", seq, false, nullptr, &orders));
  EXPECT_TRUE(seq.isEmpty());
  EXPECT_TRUE(Rx_LastSeq.isEmpty());
  orders.SetText(2, 12, "3");  // an outside line
  EXPECT_TRUE(Ps_HasOutsideLine(orders, "20261217"));
  EXPECT_TRUE(Ps_Save("100", "20261217", seq, false, nullptr, &orders));
  EXPECT_EQ(seq, "00001");
  // The injection test: from setting 385 only br2 29 counts.
  Spread inj(10, 34);
  inj.SetText(2, 1, "INJ1");
  inj.SetText(2, 2, "주사");
  inj.SetText(2, 3, "1");
  inj.SetText(2, 4, "1");
  inj.SetText(2, 10, "16");
  inj.SetText(2, 11, "1");
  inj.SetText(2, 14, "100");
  EXPECT_TRUE(Ps_HasOutsideLine(inj, "20261217"));
  // The setting holds a start date, and the visit of 20261217 is after 20260101, so the narrower
  // rule applies. The injection with br2 1 counted as outside before; now it does not, and
  // changing column 11 to 29 makes it count again.
  Setup_Ary(385) = "20260101";
  EXPECT_FALSE(Ps_HasOutsideLine(inj, "20261217"));
  inj.SetText(2, 11, "29");
  EXPECT_TRUE(Ps_HasOutsideLine(inj, "20261217"));
}

// Follows one prescription through three saves: the first fills the reserved header, the second
// has fewer lines, and the third is refused for want of a number. The stored lines have to match
// the last successful save exactly.
TEST_F(PsSave, SaveFillsTheHeaderAndReplacesTheLines) {
  const QString seq0 = Reserve();
  Medicine(1, "타이레놀정", "641234567", 3);
  Medicine(2, "아스피린장용정", "642222222", 5);
  Medicine(3, "무코스타정", "643333333", 3);
  remarks1_->SetText(1, 1, "  식후 복용");
  remarks1_->SetText(1, 2, "1");
  remarks1_->SetText(2, 1, "체크 안 됨");
  remarks1_->SetText(3, 1, "두번째");
  remarks1_->SetText(3, 2, "1");
  // A number typed without its zeros is padded to five digits and written back to the panel: 1
  // becomes 00001, the number reserved above.
  panel_.MaskCb[1] = "1";
  QString seq = seq0;
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(panel_.MaskCb[1], "00001");
  // Some column names do not tell what they hold: htel takes Insurer, hfax takes CardNo, hemail
  // takes InsuredName and tt2 the masked pspid. uday is the panel's 7, although the lines have 3,
  // 5 and 3 days. mdoc has the two ticked remarks, each ended by a line break, without the
  // unticked row 2.
  const QStringList head = Rows("SELECT chtno, ins, hnm, drnm, drbno, pnm, pid, dsw, dcode1, hpsw, uday, htel, hfax, hemail, tn1, tt2, mdoc FROM pshead", 17);
  ASSERT_EQ(head.size(), 1);
  // fitted texts: one blank after a text narrower than its field; the remarks trimmed before each addition
  EXPECT_EQ(head[0], "100 |1|큐엘내과의원 |김의사 |11111 |김환자 |8001011234567|0|J00 |1|7|11111 |"
                     "123456789 |김가입 |0|800101-1******|식후 복용\r\n두번째\r\n")
      << head[0].toStdString();
  EXPECT_EQ(Rows("SELECT rowno, trim(mnm), mday, trim(mcode), trim(tt1) FROM psslip ORDER BY rowno", 5).size(), 3);
  EXPECT_EQ(Ps_DrName.trimmed(), "김의사");

  // A row removed at the desk disappears; special case 20 prints the disease codes.
  lines_->ClearRange(2, 1, 3, 17, true);
  panel_.SpecialCase = 20;
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(Rows("SELECT trim(mnm) FROM psslip", 1), QStringList{"타이레놀정"});
  EXPECT_EQ(Rows("SELECT dsw FROM pshead", 1), QStringList{"1"});

  // An empty panel number: the save error, nothing changed.
  panel_.MaskCb[1] = "";
  EXPECT_FALSE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_TRUE(script_->Messages().last().startsWith("처방전 저장 중에 오류가 발생했습니다."));
  EXPECT_EQ(Rows("SELECT trim(mnm) FROM psslip", 1), QStringList{"타이레놀정"});
}

// Three sources compete for the doctor's name and number: the stored header, the settings of the
// chosen doctor, and settings 11 and 3 of this desk. The steps build on each other, as each save
// leaves the header that the next one starts from.
TEST_F(PsSave, DoctorRulesOf425And431) {
  QString seq = Reserve();
  panel_.MaskCb[1] = seq;
  Medicine(1, "타이레놀정", "641234567", 3);
  auto db = Database::Open(kPs, Database::ReadWrite);
  ASSERT_TRUE(db->Exec("UPDATE pshead SET drnm = '박선생', drbno = '22222'"));
  db.reset();
  // With 425 at YES a repeated save keeps the doctor already in the header, here the one written
  // directly by the UPDATE, instead of settings 11 and 3.
  Setup_Ary(425) = "YES";
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(Rows("SELECT trim(drnm), trim(drbno) FROM pshead", 2), QStringList{"박선생|22222"});
  // The doctor chosen through the orders wins under setting 431.
  Put_Setup("C:\\QEL\\SETUP2.mdb", {{3, "33333"}, {11, "최원장"}});
  Rx_DoctorNo = 2;
  Setup_Ary(431) = "YES";
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(Rows("SELECT trim(drnm), trim(drbno) FROM pshead", 2), QStringList{"최원장|33333"});
  // With both settings cleared the desk's own doctor returns, although Rx_DoctorNo is still 2: the
  // choice alone does not change the header.
  Setup_Ary(431) = "";
  Setup_Ary(425) = "";
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(Rows("SELECT trim(drnm), trim(drbno) FROM pshead", 2), QStringList{"김의사|11111"});
  // A chosen doctor's settings file that cannot be read stops the save before anything is written.
  QFile::remove(Path_Local("C:\\QEL\\SETUP2.mdb"));
  // 431 was cleared above and the save still stops, so while Rx_DoctorNo is 2 its settings file
  // has to be readable even with that setting off.
  root_->WriteFile("C:\\QEL\\SETUP2.mdb", "not a database");
  EXPECT_FALSE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(script_->Messages().last(), "설정431을 확인하세요.\r\n");
}

// Chart 100 holds 00001 and asks for 00002, which belongs to chart 200. Taking it over would
// delete another patient's prescription, so the question has to name that patient and nothing may
// change before it is answered.
TEST_F(PsSave, MovingToANumberAnotherPrescriptionHolds) {
  const QString mine = Reserve("100");
  const QString other = Reserve("200");
  ASSERT_EQ(other, "00002");
  auto db = Database::Open(kPs, Database::ReadWrite);
  ASSERT_TRUE(db->Exec("UPDATE pshead SET pnm = '이환자' WHERE seq = '00002'"));
  ASSERT_TRUE(db->Exec("INSERT INTO psslip (ymd, seq, chtno, rowno, mnm) VALUES ('20261217', '00002', '200', 1, '남의약')"));
  db.reset();
  Medicine(1, "타이레놀정", "641234567", 3);
  QString seq = mine;
  panel_.MaskCb[1] = "2";
  script_->Answer(vbCancel);
  // Cancel counts as success: Ps_Save returns true, seq stays 00001 and both headers remain. The
  // panel still asks for 2, so the next save puts the same question again.
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(seq, "00001");
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].title, "처방전 교부번호 확인");
  EXPECT_EQ(script_->Shown()[0].text,
            "처방전 교부번호(20261217-00002)가 이미 (수진자명:이환자) 저장되어 있습니다.\r\n"
            "위 처방전 교부번호에 저장되어있는 수진자의 처방전 내역을 삭제하고\r\n현재 수진자의 처방내역을 저장하시겠습니까?");
  EXPECT_EQ(Rows("SELECT seq, trim(chtno) FROM pshead ORDER BY seq", 2), (QStringList{"00001|100", "00002|200"}));

  std::vector<QString> cancelled;
  // The lambda keeps a reference to the local vector, so the hook has to be reset before the
  // vector goes out of scope.
  Pds_Cancel = [&](const QString&, const QString& s, const QString&, const QString&, const QString&) { cancelled.push_back(s); };
  panel_.SendMode = true;
  script_->Answer(vbOK);
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  Pds_Cancel = nullptr;
  EXPECT_EQ(seq, "00002");
  EXPECT_EQ(Rx_LastSeq, "00002");
  // Two deliveries are withdrawn, in this order: the prescription that was stored under the target
  // number, then the patient's own one under the number being left.
  EXPECT_EQ(cancelled, (std::vector<QString>{"00002", "00001"}));
  EXPECT_EQ(Rows("SELECT seq, trim(chtno) FROM pshead ORDER BY seq", 2), QStringList{"00002|100"});
  EXPECT_EQ(Rows("SELECT trim(mnm) FROM psslip", 1), QStringList{"타이레놀정"});
}

// A failure half-way through the lines leaves the stored prescription as it was.
TEST_F(PsSave, FailureMidSaveKeepsThePrescription) {
  QString seq = Reserve();
  panel_.MaskCb[1] = seq;
  Medicine(1, "타이레놀정", "641234567", 3);
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  auto db = Database::Open(kPs, Database::ReadWrite);
  ASSERT_TRUE(db->Exec("CREATE TRIGGER stop BEFORE INSERT ON psslip WHEN NEW.rowno = 2 BEGIN SELECT RAISE(ABORT, 'disk'); END"));
  db.reset();
  Medicine(1, "새약", "649999999", 5);
  Medicine(2, "둘째약", "648888888", 5);
  panel_.psnm = "바뀐이름";
  EXPECT_FALSE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_EQ(Rows("SELECT trim(mnm) FROM psslip", 1), QStringList{"타이레놀정"});
  EXPECT_EQ(Rows("SELECT trim(pnm) FROM pshead", 1), QStringList{"김환자"});
}

// An issued save with lines has two outputs: a line added to krd1217.txt in the folder of setting
// 369, named after month and day, and a record in the server table reached through database.ini in
// the folder of setting 480. Issued here means the fourth argument of Ps_Save is true.
TEST_F(PsSave, DeliveryOfAnIssuedPrescription) {
  Setup_Ary(369) = "C:\\QEL\\KRD";
  Setup_Ary(480) = "C:\\QEL\\NET";
  QDir().mkpath(Path_Local("C:\\QEL\\KRD"));
  root_->WriteFile("C:\\QEL\\NET\\database.ini", "[Database]\nalias1=KRD\n[KRD]\nserver=krd.example\ndatabase=krd\nuid=clinic\npwd=123456\n");
  Krd_SetServer(std::make_unique<KrdServerSim>("123456"));
  QString seq = Reserve();
  panel_.MaskCb[1] = seq;
  // Not issued, or issued without lines: no delivery.
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, true, &panel_));
  EXPECT_FALSE(File_Exists("C:\\QEL\\KRD\\krd1217.txt"));
  Medicine(1, "타이레놀정", "641234567", 3);
  Medicine(2, "아스피린", "642222222", 5);
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, false, &panel_));
  EXPECT_FALSE(File_Exists("C:\\QEL\\KRD\\krd1217.txt"));
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, true, &panel_));
  EXPECT_EQ(Rows("SELECT tn1 FROM pshead", 1), QStringList{"2"});
  QFile f(Path_Local("C:\\QEL\\KRD\\krd1217.txt"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray("1 100\r\n"));
  f.close();
  // The password is kept sealed from its first read on.
  const QString pwd = Ini_Get("C:\\QEL\\NET\\database.ini", "KRD", "pwd", "");
  EXPECT_TRUE(Secret_IsSealed(pwd));
  EXPECT_FALSE(pwd.contains("123456"));

  auto db = Database::Open(KrdServerSim::TablePath("krd"), Database::ReadOnly);
  ASSERT_TRUE(db);
  Query q(*db, "SELECT code, SongsinHno, YMD, Kwa, Seq, Pcd, PNm, Pid, Data, Sw1, SongsinDate, SongsinTime, SongsinHnm FROM krd");
  ASSERT_TRUE(q.Next());
  // The key joins clinic number, date, issue number and 000 with carets; the same parts are also
  // stored in columns of their own.
  EXPECT_EQ(q.Value(0).toString(), "12345678^20261217^00001^000");
  EXPECT_EQ(q.Value(1).toString(), "12345678");
  EXPECT_EQ(q.Value(3).toString(), "000");
  EXPECT_EQ(q.Value(4).toString(), "00001");
  EXPECT_EQ(q.Value(5).toString(), "100 ");
  EXPECT_EQ(q.Value(6).toString(), "김환자 ");
  const QString data = q.Value(8).toString();
  EXPECT_EQ(data,
            "0^2^12345678^^^20261217^00001^1^12345678^큐엘내과의원^11111^123456789^김가입^김환자^8001011234567^J00^^0^7^^^"
            "김의사^11111^0^800101-1******^"
            "1^1^0^타이레놀정^1^1^641234567^1^3^3^식후30분^^"
            "1^2^0^아스피린^1^1^642222222^1^3^5^식후30분^^")
      << data.toStdString();
  EXPECT_EQ(q.Value(9).toString(), "0");
  EXPECT_EQ(q.Value(10).toString(), "20261217");
  EXPECT_EQ(q.Value(11).toString(), "105000");
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();

  // A refused login: told, the prescription stays saved and issued, a second wireless line.
  Krd_SetServer(std::make_unique<KrdServerSim>("999999"));
  ASSERT_TRUE(Ps_Save("100", "20261217", seq, true, &panel_));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("로그인이 거부되었습니다."));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // The second line shows that the text file is added to, not rewritten, and that it is written
  // even when the server refuses the login.
  EXPECT_EQ(f.readAll(), QByteArray("1 100\r\n1 100\r\n"));
}

// With no server installed the name in database.ini decides: the delivery service's own server is
// not one this build reaches, which the save tells naming it, the prescription kept; only the name
// "sim" is the simulator's.
TEST_F(PsSave, DeliveryToTheServicesServerIsNeverTheSimulators) {
  Setup_Ary(369) = "C:\\QEL\\KRD";
  Setup_Ary(480) = "C:\\QEL\\NET";
  QDir().mkpath(Path_Local("C:\\QEL\\KRD"));
  Krd_SetServer(nullptr);
  QString seq = Reserve();
  panel_.MaskCb[1] = seq;
  Medicine(1, "타이레놀정", "641234567", 3);
  // The order matters: krd.example must leave no table file behind, and sim then creates it. The
  // other way round, the file would already be there when the first check looks for its absence.
  for (const char* server : {"krd.example", "sim"}) {
    root_->WriteFile("C:\\QEL\\NET\\database.ini",
                     QByteArray("[Database]\nalias1=KRD\n[KRD]\nserver=") + server + "\ndatabase=krd\nuid=clinic\npwd=123456\n");
    // A new script for each server, so the message checks see only what this round said.
    script_ = std::make_unique<Dialog_Script>();
    ASSERT_TRUE(Ps_Save("100", "20261217", seq, true, &panel_)) << server;
    const bool sim = QByteArray(server) == "sim";
    EXPECT_EQ(File_Exists(KrdServerSim::TablePath("krd")), sim) << server;
    if (sim) {
      EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
    } else {
      ASSERT_EQ(script_->Messages().size(), 1);
      EXPECT_TRUE(script_->Messages()[0].startsWith("인터넷 처방전달 서버에 처방전을 보내지 못했습니다."));
      EXPECT_TRUE(script_->Messages()[0].contains("서버 : krd.example")) << script_->Messages()[0].toStdString();
    }
  }
}

// The readers treat a missing month's file and a missing prescription differently. Without the
// file PsHead_Last leaves Rx_LastSeq alone; with the file but no record for the chart it sets the
// number to empty and the days to 0.
TEST_F(PsSave, ReadersOfStoredPrescriptions) {
  auto db = Database::Open("C:\\QEL\\DB\\PS2612.mdb", Database::Create);
  db.reset();
  QFile::remove(Path_Local(kPs));
  EXPECT_EQ(PsSlip_IssueNo("100", "20261217"), "");
  PsHead_Last("100", "20261217");  // no file: nothing changes
  Rx_LastSeq = "keep";
  PsHead_Last("100", "20261217");
  EXPECT_EQ(Rx_LastSeq, "keep");
  Rx_LastSeq.clear();
  Reserve("100");
  Reserve("200");
  Reserve("100");
  auto w = Database::Open(kPs, Database::ReadWrite);
  ASSERT_TRUE(w->Exec("UPDATE pshead SET tt1 = '0012' WHERE seq = '00003'"));
  ASSERT_TRUE(w->Exec("INSERT INTO psslip (ymd, seq, chtno, rowno, mnm) VALUES ('20261217', '00003', '100', 1, 'a'), "
                      "('20261217', '00003', '100', 2, 'b')"));
  w.reset();
  Hira_DaysFix = true;
  Rx_LastSeq.clear();
  // Chart 100 has 00001 and 00003 on this date and the later one is taken. Its tt1 text 0012
  // becomes 12 saved days.
  PsHead_Last("100", "20261217");
  EXPECT_EQ(Rx_LastSeq, "00003");
  EXPECT_EQ(Rx_SavedDays, 12);
  PsHead_Last("300", "20261217");
  EXPECT_EQ(Rx_LastSeq, "");
  EXPECT_EQ(Rx_SavedDays, 0);
  EXPECT_EQ(PsSlip_Count("100", "20261217"), 2);
  EXPECT_EQ(PsSlip_IssueNo("100", "20261217"), "2026-12-17-00003");
  // Chart 200 has the header 00002 but no lines, and a prescription without lines gives no issue
  // number.
  EXPECT_EQ(PsSlip_IssueNo("200", "20261217"), "");
  EXPECT_EQ(LowDrug_ReasonText("b"), "b : 자가조절");
  EXPECT_EQ(LowDrug_ReasonText("A"), "A : 용량조절");
  EXPECT_EQ(LowDrug_ReasonText("D"), "");
  // An empty reason takes its letter from this hook, and only the first character counts: Exx
  // gives E. A given letter is accepted in either case, and an unknown one such as D gives an
  // empty text.
  LowDrug_ResultLetter = [] { return QString("Exx"); };
  EXPECT_EQ(LowDrug_ReasonText(""), "E : 기타고려");
  LowDrug_ResultLetter = nullptr;
}

// Tuyak_Read chooses between the 5 days stored for chart 100 and the computed days. Tuyak_Write
// stores what the desk typed, with 0 for a day count that equals the computed one.
TEST_F(PsSave, CareDaysKeptUnderTheDaysFix) {
  auto db = Database::Open("C:\\QEL\\DB\\Tuyak.mdb", Database::Create);
  ASSERT_TRUE(db->Exec("CREATE TABLE tuyak (ChtNo TEXT, YMD TEXT, tn1 INTEGER)"));
  ASSERT_TRUE(db->Exec("INSERT INTO tuyak VALUES ('100', '20261217', 5)"));
  db.reset();
  EXPECT_EQ(Tuyak_Path(), "C:\\QEL\\DB\\Tuyak.mdb");
  struct Case {
    bool fix;
    int32_t calc;
    const char* text;
    bool red;
  } cases[] = {{true, 3, "5", true}, {true, 7, "7", false}, {true, 0, "", false}, {false, 3, "3", false}, {false, 0, "0", false}};
  // With Hira_DaysFix on, the larger value is shown, red when it is the stored one: computed 3
  // gives a red 5, computed 7 a plain 7, and computed 0 an empty box. With it off the stored 5 is
  // ignored. Each read also clears CareDays_Edited, so it has to be set again for every case.
  for (const Case& c : cases) {
    Hira_DaysFix = c.fix;
    CareDays_Calc = c.calc;
    CareDays_Edited = true;
    bool changed = false;
    const CareDaysBox box = Tuyak_Read("100", "20261217", &changed);
    EXPECT_TRUE(changed);
    EXPECT_EQ(box.text, c.text) << c.fix << c.calc;
    EXPECT_EQ(box.red, c.red) << c.fix << c.calc;
    EXPECT_FALSE(CareDays_Edited);
  }
  auto stored = [] {
    auto r = Database::Open("C:\\QEL\\DB\\Tuyak.mdb", Database::ReadOnly);
    return r->Scalar("SELECT group_concat(ChtNo || ':' || tn1) FROM tuyak").toString();
  };
  // Untouched: nothing written. Raised: kept. Back to the computed value: 0.
  CareDays_Calc = 3;
  CareDays_Edited = false;
  QString box = "9";
  Tuyak_Write("200", "20261217", &box);
  EXPECT_EQ(stored(), "100:5");
  CareDays_Edited = true;
  Tuyak_Write("200", "20261217", &box);
  EXPECT_EQ(stored(), "100:5,200:9");
  box = "3";
  // The box equals CareDays_Calc, so it is emptied and the existing record of chart 100 goes from
  // 5 to 0 instead of a second one being added.
  Tuyak_Write("100", "20261217", &box);
  EXPECT_EQ(box, "");
  EXPECT_EQ(stored(), "100:0,200:9");
}

// Child of the test below: reserves ten numbers on one date.
TEST(PsReserveChild, DISABLED_Reserve) {
  const QString root = qEnvironmentVariable("QEL_PS_ROOT");
  if (root.isEmpty()) GTEST_SKIP();
  // Each process has to wait for the other's lock instead of failing at once, or some reservations
  // would come back empty.
  Db_BusyTimeoutMs = 5000;
  Qel_SetRoot(root);
  Setup_Ary(350) = "C:\\QEL\\DB\\PS";
  // The parent creates this file once both children are started, so they begin close together.
  // After 20 seconds without it a child goes on anyway instead of hanging.
  const QString go = root + "/go";
  QElapsedTimer t;
  t.start();
  while (!QFileInfo::exists(go) && t.elapsed() < 20000) QThread::usleep(200);
  Dialog_Script quiet;
  for (int i = 0; i < 10; ++i) {
    QString seq;
    Ps_Save("C" + QString::number(i), "20261217", seq, false, nullptr);
    printf("SEQ:%s\n", qPrintable(seq));
  }
  fflush(stdout);
}

TEST_F(PsSave, TwoProcessesReservingOneDateGetDistinctNumbers) {
  // With the file in place the children compete only for numbers, not for creating the file. This
  // also uses up 00001.
  Reserve();  // the month's file exists before the race
  std::vector<std::unique_ptr<QProcess>> children;
  for (int i = 0; i < 2; ++i) {
    auto p = std::make_unique<QProcess>();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("QEL_PS_ROOT", root_->Root());
    p->setProcessEnvironment(env);
    p->start(QCoreApplication::applicationFilePath(), {"--gtest_filter=PsReserveChild.DISABLED_Reserve", "--gtest_also_run_disabled_tests"});
    ASSERT_TRUE(p->waitForStarted());
    children.push_back(std::move(p));
  }
  QFile go(root_->Root() + "/go");
  ASSERT_TRUE(go.open(QIODevice::WriteOnly));
  go.close();
  QStringList seqs;
  for (auto& p : children) {
    ASSERT_TRUE(p->waitForFinished(30000));
    // The test framework prints to the same output, so only lines with the SEQ: mark are taken. A
    // failed reservation still prints its mark with nothing after it, which the check for an empty
    // entry below catches.
    for (const QString& line : QString::fromUtf8(p->readAllStandardOutput()).split('\n'))
      if (line.startsWith("SEQ:")) seqs << line.mid(4);
  }
  ASSERT_EQ(seqs.size(), 20);
  const QSet<QString> distinct(seqs.begin(), seqs.end());
  EXPECT_EQ(distinct.size(), 20) << seqs.join(",").toStdString();
  EXPECT_FALSE(distinct.contains(""));
  // One number from the parent and twenty from the children end at 00021, so together with the
  // distinct count this shows that no number was skipped.
  EXPECT_TRUE(distinct.contains("00021"));
}

}  // namespace
}  // namespace qel::test
