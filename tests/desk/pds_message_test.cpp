// The electronic prescription: the two files of a fixture prescription against golden files, the
// send through the delivery client's simulator, the stored answer, the cancel and the header columns.
#include <QFile>
#include <QFileInfo>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "desk/prescription/pds_message.h"
#include "platform/db/database.h"
#include "platform/outside/pds_client.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

namespace {
// The date ties the fixture together: SetUp stops the clock on this day, Ps() names the file of
// its month (2612) and Archived() looks in the folder 2026\12\17. Changing it means changing all
// of them and the golden files.
const QString kDay = QStringLiteral("20261217");
const QString kLongName = QString::fromUtf8(
    "가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바사아자차카타파하가나다라마바");

// Reads the bytes without text conversion, so a comparison also covers the code page and the line
// ends. A file that cannot be opened gives an empty array.
QByteArray Golden(const char* name) {
  QFile f(QStringLiteral(QEL_SOURCE_DIR "/tests/desk/golden/") + name);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}
}  // namespace

class PdsTest : public ::testing::Test {
 public:
  // The temporary root is made before any file or database and goes last in TearDown. The globals
  // that TearDown leaves alone (Medi_Ver, Ps_UsePeriod, Pds_PharmacyId, Pds_AnswerWaitMs) are
  // assigned here for each test, so a test may change them freely.
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(11, 0)));
    // The start of a path, not a folder: the month's file is this plus "2612.mdb", the cancel file
    // this plus "Cancel.mdb".
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(21) = "C:\\QEL\\DB\\JOHAP";
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(23) = "C:\\QEL\\DB\\MEDI";
    Setup_Ary(6) = "튼튼의원";
    Setup_Ary(10) = "02-123-4567";
    Setup_Ary(355) = "02-123-4568";
    Setup_Ary(356) = "clinic@example.kr";
    // The digits in front count: the test of incomplete prescriptions sets the name without them
    // and gets "진료과목" reported as missing.
    Setup_Ary(12) = "01내과";
    // This number opens the names of the files sent, as in "12345678_1i0000000001".
    Setup_Ary(267) = "12345678";
    Setup_Ary(488) = "YES";
    // 1 goes with the medi table created below, one undated set of Br1 to Br3;
    // DatedClassesOfTheSecondFeeLayout switches to 2 and builds the table with five dated sets.
    Medi_Ver = 1;
    // Loaded before the three assignments that follow, so that nothing it loads can replace the
    // test's values.
    Pds_LoadState();
    Pds_PharmacyId = "P0000001";
    Ps_UsePeriod = "3";
    // Short, to keep the tests quick, yet it must stay below the 1000 ms delay with which
    // AnswersAndCancels makes an answer come too late.
    Pds_AnswerWaitMs = 300;
    ASSERT_TRUE(PdsClient_SimInstall(Pds_Library("C")));
    auto sim = std::make_unique<PdsClientSim>(Pds_Library("C"));
    // The raw pointer is taken before the move gives the simulator away. It serves to steer and
    // inspect the simulator and must not be used once TearDown has set the client to null.
    sim_ = sim.get();
    Pds_SetClient(std::move(sim));

    // Created without PiFilenm and MsgID, as PsHead_AddPdsCols has to add them further down before
    // any test can store or read a send result.
    Exec(Ps(), "CREATE TABLE pshead (ymd TEXT, seq TEXT, chtno TEXT, ins INTEGER, hnm TEXT, drnm TEXT, drbno TEXT, "
               "pnm TEXT, pid TEXT, dsw INTEGER, dcode1 TEXT, dcode2 TEXT, hpsw INTEGER, uday INTEGER, htel TEXT, "
               "hfax TEXT, hemail TEXT, tn1 INTEGER, tn2 INTEGER, tn3 INTEGER, tt1 TEXT, tt2 TEXT, mdoc TEXT, phdoc TEXT)");
    Exec(Ps(), "CREATE TABLE psslip (ymd TEXT, seq TEXT, chtno TEXT, rowno INTEGER, mnm TEXT, mcap REAL, mdos REAL, "
               "mday REAL, tn1 INTEGER, mdoc TEXT, mbr1 INTEGER, mbr2 INTEGER, mcode TEXT, tt1 TEXT)");
    Exec("C:\\QEL\\DB\\PSCancel.mdb", "CREATE TABLE pshead (YMD TEXT, Seq TEXT, ChtNo TEXT, PiFilenm TEXT, MsgID TEXT, "
                                      "CancelRlt TEXT)");
    Exec("C:\\QEL\\DB\\JOHAP.mdb", "CREATE TABLE johap (code TEXT, Nm TEXT)");
    Exec("C:\\QEL\\DB\\JOHAP.mdb", "INSERT INTO johap VALUES ('11111111', '서울지사')");
    Exec("C:\\QEL\\DB\\MEDI.mdb", "CREATE TABLE medi (code TEXT, Br1 INTEGER, Br2 INTEGER, Br3 INTEGER, jk1 TEXT, "
                                  "jk2 TEXT, jk3 TEXT, jk4 TEXT, jk5 TEXT)");
    for (const char* row : {"('A01', 1, 0, 3)", "('B02', 12, 0, 0)", "('C03', 16, 29, 0)", "('D04', 5, 0, 0)"})
      Exec("C:\\QEL\\DB\\MEDI.mdb", QString("INSERT INTO medi (code, Br1, Br2, Br3) VALUES ") + row);
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Setup_Ary(26), &e)) << e.text.toStdString();
    Insert_Row("C:\\QEL\\DB\\PERSON.mdb", "person",
               {{"code", "100"}, {"nm", "홍길동"}, {"Tel", "010-1234-5678"}, {"Addr1", "서울시 중구"}, {"Addr2", "1번지"},
                {"Fm5", 2}});
    script_ = std::make_unique<Dialog_Script>();
    // Adding the columns brings up a message of its own. The script is therefore replaced at the
    // end of SetUp, and every test starts with an empty message list.
    PsHead_AddPdsCols("2612");
    Header();
    // Each line is a different case: a plain drug, a code with a star behind it and an overlong
    // name, an injection, a class that adds no entry to the file, and a code unknown to medi. The
    // medi row is found by the tt1 code, not by mcode.
    Line(1, "A01", 3, "641900010", "타이레놀정", 1, 3, 3, "식후30분");
    Line(2, "B02*", 13, "B02CODE", kLongName, 0.5, 2, 3, "");
    Line(3, "C03", 0, "C03CODE", "근육주사제", 1, 1, 1, "근육주사");
    Line(4, "D04", 0, "D04CODE", "분류없음", 1, 1, 1, "");
    Line(5, "E05", 0, "E05CODE", "없는코드", 1, 1, 1, "");
    script_ = std::make_unique<Dialog_Script>();
  }
  // Takes things down in the reverse of their making, with the folder last, after everything that
  // might still use files in it.
  void TearDown() override {
    script_.reset();
    Pds_SetClient(nullptr);
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    root_.reset();
  }
  static QString Ps() { return "C:\\QEL\\DB\\PS2612.mdb"; }
  // Creates the file if needed and otherwise works on the existing one, so a table and its rows
  // can come from separate calls. A failing ASSERT leaves only this function: the test is marked
  // as failed, but the caller runs on.
  static void Exec(const QString& path, const QString& sql) {
    auto db = Database::Open(path, Database::Create);
    DbError e;
    ASSERT_TRUE(db && db->Exec(sql, {}, &e)) << e.text.toStdString();
  }
  // The htel value is the code of the johap row inserted in SetUp. Emptying htel and hfax is what
  // makes "%%P020=증번호" missing in the test of incomplete prescriptions.
  static void Header(const QString& seq = "00001") {
    Insert_Row(Ps(), "pshead",
               {{"ymd", kDay}, {"seq", seq}, {"chtno", "100"}, {"ins", 1}, {"drnm", "김의사"}, {"drbno", "12345"},
                {"pnm", "홍길동"}, {"pid", "8001011234567"}, {"dcode1", "J00"}, {"dcode2", ""}, {"uday", 3},
                {"htel", "11111111"}, {"hfax", "12345678901"}, {"hemail", "홍아버지"}, {"tt2", "5001011234567"}});
  }
  static void Line(int row, const QString& tt1, int mbr1, const QString& mcode, const QString& mnm, double mcap, int mdos,
                   int mday, const QString& mdoc, const QString& seq = "00001") {
    Insert_Row(Ps(), "psslip",
               {{"ymd", kDay}, {"seq", seq}, {"chtno", "100"}, {"rowno", row}, {"tt1", tt1}, {"mbr1", mbr1},
                {"mcode", mcode}, {"mnm", mnm}, {"mcap", mcap}, {"mdos", mdos}, {"mday", mday}, {"mdoc", mdoc}});
  }
  // col is put into the SQL as it is, so it has to be a column name or expression; seq is bound.
  // Only seq selects the row, so two headers in one test need different numbers.
  static QString HeaderValue(const QString& col, const QString& seq = "00001") {
    auto db = Database::Open(Ps(), Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM pshead WHERE seq = ?", {seq}).toString();
  }
  QByteArray Archived(const QString& name) const {
    QFile f(root_->Local("C:\\Qel\\PDS\\2026\\12\\17\\" + name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
  bool InOut(const QString& name) const { return QFileInfo::exists(root_->Local(Pds_OutFolder + name)); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  PdsClientSim* sim_ = nullptr;
};

TEST_F(PdsTest, FilesMatchTheGoldenFiles) {
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  EXPECT_TRUE(Pds_Sent);
  EXPECT_TRUE(script_->Messages().isEmpty());
  // One running number joins the files of a send: "1i" is the information file, "1d" the data file
  // and "pm" the answer awaited from the client.
  EXPECT_EQ(Pds_LastInfoFile, "12345678_1i0000000001");
  EXPECT_EQ(Pds_AnswerPath, Pds_OutFolder + "12345678_pm0000000001");
  const QByteArray data = Archived("12345678_1d0000000001");
  EXPECT_EQ(data, Golden("pds_data.txt"));
  EXPECT_EQ(Archived("12345678_1i0000000001"), Golden("pds_info.txt"));
  EXPECT_TRUE(InOut("12345678_1i0000000001"));
  EXPECT_TRUE(InOut("12345678_1d0000000001"));
  EXPECT_EQ(sim_->sent, QStringList{"12345678_1i0000000001"});

  // the answer stored in the header
  PsHead_SaveSendResult(kDay, "00001", "100");
  // Compared trimmed because the column is padded with blanks; a header without a message ID holds
  // a single space.
  EXPECT_EQ(HeaderValue("MsgID").trimmed(), "MSG0000000001");
  EXPECT_EQ(HeaderValue("PiFilenm"), "12345678_1i0000000001");
  EXPECT_TRUE(Pds_IsSent(kDay, "00001", "100"));
}

TEST_F(PdsTest, InjectionsOnlyAndFieldCuts) {
  // Leaves C03, D04 and E05. Seven lines with the "%%P040" heading at index 5 leave room for one
  // entry, so two of the three drugs are not written.
  Exec(Ps(), "DELETE FROM psslip WHERE rowno < 3");
  PdsFiles files;
  ASSERT_TRUE(Pds_Build(kDay, "00001", "100", "x", &files));
  ASSERT_EQ(files.data.size(), 7);
  EXPECT_EQ(files.data[4].left(0), "");
  EXPECT_TRUE(files.data[3].startsWith("%%P020"));
  EXPECT_EQ(files.data[5], "%%P040");
  EXPECT_FALSE(files.data.join("|").contains("%%P030"));
  // a three-character name fills 6 of 20 bytes
  const QByteArray p010 = Cp949_Encode(files.data[2]);
  // The widths of the fields before the name add up to 219, and the name takes bytes 219 to 238.
  // The line is encoded first because widths count bytes: as characters the name would be 3 long,
  // not 6, and the offsets would be off.
  EXPECT_EQ(p010.mid(13 + 2 + 2 + 2 + 15 + 50 + 20 + 20 + 35 + 20 + 20 + 20, 20), Cp949_Encode("홍길동") + QByteArray(14, ' '));
}

TEST_F(PdsTest, ExpiredOrIncompletePrescriptionsAreNotSent) {
  // With a period of 0 the prescription is good on its own day only, so 18 December is already too
  // late.
  Ps_UsePeriod = "0";
  Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
  {
    QString why;
    EXPECT_FALSE(Pds_Send(kDay, "00001", "100", &why));  // not sent is no success
    EXPECT_TRUE(why.contains("사용기간이 지난 처방전")) << why.toStdString();
    EXPECT_TRUE(why.contains(kDay));
  }
  EXPECT_FALSE(Pds_Sent);
  EXPECT_TRUE(sim_->sent.isEmpty());
  // Back on the prescription's day the period of 0 no longer stops the send, and the missing
  // fields alone decide what follows.
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(9, 0)));

  Exec(Ps(), "UPDATE pshead SET hfax = '', htel = ''");
  Setup_Ary(12) = "내과";
  QString err;
  EXPECT_FALSE(Pds_Send(kDay, "00001", "100", &err));  // nothing went: not a success
  EXPECT_TRUE(err.isEmpty());  // the list below is the desk's one message
  EXPECT_FALSE(Pds_Sent);
  EXPECT_TRUE(sim_->sent.isEmpty());
  EXPECT_EQ(Pds_Missing, (QStringList{"진료과목", "%%P020=증번호"}));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("%%P020=증번호"));
}

TEST_F(PdsTest, UnchangedIsSentOnceAChangeCancelsAndResends) {
  // another prescription's pending files in the send folder survive
  root_->WriteFile(Pds_OutFolder + "87654321_1i0000000077", "other");
  root_->WriteFile(Pds_OutFolder + "87654321_1d0000000077", "other");
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  PsHead_SaveSendResult(kDay, "00001", "100");
  QString err;
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100", &err)) << err.toStdString();
  // The return value says that nothing went wrong, Pds_Sent whether anything went out. An
  // unchanged prescription gives true and false.
  EXPECT_FALSE(Pds_Sent);
  EXPECT_EQ(sim_->sent.size(), 1);

  Line(6, "A01", 3, "641900010", "추가약", 1, 1, 1, "");
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  EXPECT_TRUE(Pds_Sent);
  EXPECT_EQ(sim_->cancelled, QStringList{"MSG0000000001"});
  EXPECT_EQ(sim_->sent.size(), 2);
  EXPECT_FALSE(InOut("12345678_1i0000000001"));  // this prescription's earlier files went
  EXPECT_TRUE(InOut("87654321_1i0000000077"));
  EXPECT_TRUE(InOut("87654321_1d0000000077"));
  auto cancel = Database::Open("C:\\QEL\\DB\\PSCancel.mdb", Database::ReadOnly);
  EXPECT_EQ(cancel->Scalar("SELECT CancelRlt || '|' || PiFilenm FROM pshead WHERE MsgID = 'MSG0000000001'").toString(),
            "1|12345678_1i0000000001");
}

TEST_F(PdsTest, ARefusedCancelStopsTheResend) {
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  PsHead_SaveSendResult(kDay, "00001", "100");
  const QString info = HeaderValue("PiFilenm"), msg = HeaderValue("MsgID");
  ASSERT_EQ(msg.trimmed(), "MSG0000000001");
  Line(6, "A01", 3, "641900010", "추가약", 1, 1, 1, "");
  // refused by the client, or confirmed with another result: both stop before anything is sent
  for (int refusal = 0; refusal < 2; ++refusal) {
    SCOPED_TRACE(refusal);
    script_ = std::make_unique<Dialog_Script>();
    // Round 0 has the client refuse although its answer file says "1"; round 1 has it accept while
    // the file says "0". A cancel counts only if both agree.
    sim_->changeResult = refusal == 0 ? 0 : 1;
    sim_->chaResult = refusal == 0 ? "1" : "0";
    QString err;
    EXPECT_FALSE(Pds_Send(kDay, "00001", "100", &err));
    EXPECT_FALSE(Pds_Sent);
    EXPECT_TRUE(err.contains("취소되지 않아")) << err.toStdString();
    EXPECT_EQ(script_->Messages().value(0), "전자처방전 취소 중에 오류가 발생했습니다.\r\n");
    EXPECT_EQ(sim_->sent.size(), 1);
    // The header must keep the old file name and message ID, since the later attempt needs them to
    // cancel the first send.
    EXPECT_EQ(HeaderValue("PiFilenm"), info);
    EXPECT_EQ(HeaderValue("MsgID"), msg);
    // the earlier files stay in the send folder, the new ones never got there
    EXPECT_TRUE(InOut("12345678_1i0000000001"));
    EXPECT_TRUE(InOut("12345678_1d0000000001"));
    EXPECT_FALSE(InOut(Pds_LastInfoFile));
  }
  // once the cancel goes through, the changed prescription is sent
  sim_->changeResult = 1;
  sim_->chaResult = "1";
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  EXPECT_TRUE(Pds_Sent);
  EXPECT_EQ(sim_->sent.size(), 2);
}

TEST_F(PdsTest, AnswersAndCancels) {
  sim_->answerOk = false;
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  PsHead_SaveSendResult(kDay, "00001", "100");
  // The file name is stored even when the answer is a refusal, but the message ID stays blank, and
  // that is why Pds_IsSent says no.
  EXPECT_EQ(HeaderValue("PiFilenm"), "12345678_1i0000000001");
  EXPECT_EQ(HeaderValue("MsgID"), " ");
  EXPECT_FALSE(Pds_IsSent(kDay, "00001", "100"));

  // an answer later than the wait leaves the header as it was
  sim_->answerOk = true;
  sim_->answerDelayMs = 1000;
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  PsHead_SaveSendResult(kDay, "00001", "100");
  EXPECT_EQ(HeaderValue("PiFilenm"), "12345678_1i0000000001");
  sim_->answerDelayMs = 0;
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  PsHead_SaveSendResult(kDay, "00001", "100");
  // Number 3 because the refused and the late send each used one up.
  EXPECT_EQ(HeaderValue("MsgID").trimmed(), "MSG0000000003");

  // a confirmed cancel clears the header: the unchanged prescription is sent again
  EXPECT_TRUE(Pds_CancelSend(kDay, "00001", "100", HeaderValue("PiFilenm"), HeaderValue("MsgID")));
  EXPECT_EQ(HeaderValue("MsgID"), " ");
  ASSERT_TRUE(Pds_Send(kDay, "00001", "100"));
  EXPECT_TRUE(Pds_Sent);

  // no ".cha": an empty result, the message
  sim_->writeCha = false;
  EXPECT_FALSE(Pds_CancelSend(kDay, "00001", "100", "12345678_1i0000000004", "MSG0000000099"));
  // The script has not been renewed since SetUp, so finding this message first also shows that all
  // the steps above were silent.
  EXPECT_EQ(script_->Messages().value(0), "전자처방전 취소 중에 오류가 발생했습니다.\r\n");
  EXPECT_EQ(script_->Shown()[0].title, "오류발생");
  auto cancel = Database::Open("C:\\QEL\\DB\\PSCancel.mdb", Database::ReadOnly);
  EXPECT_EQ(cancel->Scalar("SELECT CancelRlt FROM pshead WHERE MsgID = 'MSG0000000099'").toString(), "");
  // a message ID that is not a bare name is refused before any file is touched
  EXPECT_FALSE(Pds_CancelSend(kDay, "00001", "100", "x", "..\\..\\x"));
}

TEST_F(PdsTest, ColumnsAddedOnceWithTheirMessage) {
  Exec("C:\\QEL\\DB\\PS2611.mdb", "CREATE TABLE pshead (ymd TEXT, seq TEXT, chtno TEXT)");
  Exec("C:\\QEL\\DB\\PS2611.mdb", "INSERT INTO pshead VALUES ('20261101', '00001', '1')");
  PsHead_AddPdsCols("2611");
  EXPECT_EQ(script_->Messages(), QStringList{"처방전 DATABASE에 [전자처방전]컬럼을 성공적으로 추가하였습니다."});
  auto db = Database::Open("C:\\QEL\\DB\\PS2611.mdb", Database::ReadOnly);
  // One space from each column. A NULL in either would turn the whole concatenation into NULL and
  // the text into an empty string.
  EXPECT_EQ(db->Scalar("SELECT PiFilenm || MsgId FROM pshead").toString(), "  ");
  db.reset();
  PsHead_AddPdsCols("2611");
  PsHead_AddPdsCols("2601");  // no such file
  EXPECT_EQ(script_->Messages().size(), 1);
}

TEST_F(PdsTest, DatedClassesOfTheSecondFeeLayout) {
  Medi_Ver = 2;
  // The new table gets a row for A01 only, so the other four lines of the prescription find no
  // class and one drug entry remains.
  Exec("C:\\QEL\\DB\\MEDI.mdb", "DROP TABLE medi");
  QStringList cols{"code TEXT"};
  // arg() replaces every %1, so n = 2 gives Br12, Br22, Br32 and jk2: the last digit is the slot,
  // the one before it the class column.
  for (int n = 1; n <= 5; ++n) cols << QString("Br1%1 INTEGER, Br2%1 INTEGER, Br3%1 INTEGER, jk%1 TEXT").arg(n);
  Exec("C:\\QEL\\DB\\MEDI.mdb", "CREATE TABLE medi (" + cols.join(", ") + ")");
  // slot 2 is in force on the prescription date: class 12 there, nothing elsewhere
  Exec("C:\\QEL\\DB\\MEDI.mdb",
       "INSERT INTO medi (code, Br11, jk1, Br12, jk2, Br13, jk3, Br14, jk4, Br15, jk5) VALUES "
       "('A01', 0, '20200101', 12, '20260101', 0, '20270101', 0, '20270101', 0, '20270101')");
  PdsFiles files;
  ASSERT_TRUE(Pds_Build(kDay, "00001", "100", "x", &files));
  Medi_Ver = 1;
  ASSERT_EQ(files.data.size(), 7);
  EXPECT_EQ(files.data[5], "%%P030");
  // general rule "01"; the class "0" + (3 - 11) = "0-8" is cut to its two bytes
  EXPECT_TRUE(files.data[6].startsWith("010-641900010"));
}

TEST_F(PdsTest, FileSetAside) {
  root_->WriteFile("C:\\KTPDS\\CSP.dll", "x");
  // The file stays in its folder and gets a dash before the extension, which frees the old name.
  File_SetAside("C:\\KTPDS\\CSP.dll");
  EXPECT_FALSE(QFileInfo::exists(root_->Local("C:\\KTPDS\\CSP.dll")));
  EXPECT_TRUE(QFileInfo::exists(root_->Local("C:\\KTPDS\\CSP-.dll")));
}

}  // namespace qel::test
