// The x-ray room's imaging link (message files, accession numbers, the order table, the commands
// against the imaging system's simulator) and its history lines with the phrase pick list.
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QThread>

#include "core/hook_table.h"
#include "core/paths.h"
#include "platform/outside/pacs_his.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/codepage.h"
#include "reception/mask_edit.h"
#include "rooms/room_hooks.h"
#include "rooms/room_pacs.h"
#include "rooms/rooms_small.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/grid_titles.h"

namespace qel::test {
namespace {

// Exercises the x-ray room's orders from the message line up to the window. PacsTest builds an
// order table, a settings file and a simulated imaging system for each test; PacsWindow adds exam
// items, price rows and a patient, then drives the room window by its handlers; HistoryLines adds
// report lines and phrases. An order passes from the marked grid rows to a row in the pacs table
// and a .his file, which the simulator reads once a test calls TakeAll or Take. The tests then
// compare messages, table rows and grid contents, so a step often depends on the rows and messages
// left by the steps before it.
const char* const kPacsSchema =
    "CREATE TABLE IF NOT EXISTS pacs (key TEXT NOT NULL, code TEXT, ymd TEXT, nm TEXT, nme TEXT DEFAULT '', birth TEXT, mf TEXT,"
    " modality TEXT, gumcode TEXT, gumname TEXT, orderdrname TEXT, kwa TEXT, orderdate TEXT, gumdate TEXT, tn1 INTEGER DEFAULT 0);"
    "CREATE UNIQUE INDEX IF NOT EXISTS \"Key\" ON pacs (key);";

QString His() { return QStringLiteral("c:\\qel\\his"); }

// Base for tests of the link without a window. The simulator belongs to the link, and sim_ is only
// a borrowed pointer to it, usable until Pacs_His_Set installs something else.
class PacsTest : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    // Shared connections are closed before the order table is created through a connection of the
    // test's own.
    Data_CloseAll();
    DbError e;
    auto db = Database::Open(Pacs_DbPath(), Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->ExecScript(kPacsSchema, &e)) << e.text.toStdString();
    // product names the section to read, here [INF]. hispath ends in a backslash that Pacs_Folder
    // drops, and eq1 and eq2 fill the equipment box in that order, so index 0 is CR and index 1 is
    // CT.
    root_->WriteFile("c:\\qel\\db\\ini\\PACS.ini", "[pacs]\r\nproduct=INF\r\n[INF]\r\nhispath=c:\\qel\\his\\\r\neq1=CR\r\neq2=CT\r\n");
    // With -1 the simulator leaves files in the folder until TakeAll is called, which gives a test
    // time to look at them first.
    auto sim = std::make_unique<PacsHisSim>(-1);
    // The pointer has to be copied before the move, since the unique_ptr is empty afterwards.
    sim_ = sim.get();
    Pacs_His_Set(std::move(sim));
  }
  void TearDown() override {
    // The window goes first, while the hooks and the link it works with are still in place.
    w_.reset();
    hooks_.Clear();
    Pacs_His_Set(nullptr);
    Pacs_His_Factory = nullptr;
    RoomTest::TearDown();
  }
  // The condition is pasted into the SQL as it stands, so it must be a complete expression; the
  // default 1=1 counts every row, open or closed.
  static int Rows(const QString& where = "1=1") {
    auto db = Database::Open(Pacs_DbPath(), Database::ReadOnly);
    return db->Scalar("select count(*) from pacs where " + where).toInt();
  }
  // Lists what still waits in the message folder; an empty list after TakeAll means the simulator
  // accepted and removed the files.
  QStringList Files() const { return QDir(root_->Local(His())).entryList(QDir::Files); }

  PacsHisSim* sim_ = nullptr;
  HookTable hooks_;
  std::unique_ptr<FrmRoom> w_;
};

TEST_F(PacsTest, MessageLinesAreByteExactWithCleanedFields) {
  PacsOrder o;
  o.key = "2026121710111201";
  o.code = "1001";
  // Holds the field separator and a line break on purpose: the bar must become a space and the
  // outer blanks and line break must go, or the name would split the message into wrong fields.
  o.nm = " 홍|길동\r\n ";
  o.birth = "19800101";
  o.mf = "M";
  o.modality = "CR";
  o.gumcode = "G2101";
  o.gumname = "Chest PA";
  o.orderdrname = "김의사";
  o.kwa = "01";
  o.orderdate = o.gumdate = "20261217101112";
  const QString nw = Pacs_Line(PacsKind::New, Pacs_OrderFields(o, "1001"));
  EXPECT_EQ(nw, "ORM|NEW|26|1001|2026121710111201|홍 길동||19800101|M||CR||G2101|Chest PA||||김의사|01||20261217101112|"
                "20261217101112||||||||\r\n");
  // Three head parts (type, event, field count) and 26 fields each end in a bar, so 29 bars in
  // all, with only the line end after the last.
  EXPECT_EQ(nw.count('|'), 26 + 3);
  EXPECT_TRUE(Pacs_Line(PacsKind::Complete, Pacs_OrderFields(o, "1001")).startsWith("ORM|CMP|26|1001|"));
  EXPECT_EQ(Pacs_Line(PacsKind::Cancel, Pacs_CancelFields(o)),
            "ORM|CAN|11|1001|홍 길동||19800101|M|||2026121710111201|20261217101112|CR||\r\n");
  int n = 0;
  // The callback counts its calls, so the three numbers a result needs show the order they are
  // asked for: field 22 gets ...0, field 27 gets ...1 and field 28 gets ...2.
  const QString res = Pacs_Line(PacsKind::Result, Pacs_ResultFields(o, "1001", "폐야 | 깨끗함", " 박원장 ", [&n] {
                                  return QString("2026121711000%1").arg(n++);
                                }));
  const QStringList f = res.split('|');
  // 38 fields, 3 head parts and the line end that follows the last bar. Field i of the message is
  // therefore f[3 + i] below.
  ASSERT_EQ(f.size(), 38 + 3 + 1);
  EXPECT_EQ(f.mid(0, 3).join('|'), "ORU|UPD|38");
  EXPECT_EQ(f[3 + 21], "R");
  EXPECT_EQ(f[3 + 22], "20261217110000");
  EXPECT_EQ(f[3 + 27], "20261217110001");
  EXPECT_EQ(f[3 + 28], "20261217110002");
  // The bar turns into a space and the blanks around it stay, so three spaces remain: inner blanks
  // are not collapsed.
  EXPECT_EQ(f[3 + 31], "폐야   깨끗함");
  for (int i : {24, 34}) EXPECT_EQ(f[3 + i], "박원장");
  EXPECT_EQ(f.last(), "\r\n");

  // the file: name, code page 949 bytes, and the simulator reads it
  QString err;
  ASSERT_TRUE(Pacs_Send("INF", PacsKind::New, o.key, "1001", Pacs_OrderFields(o, "1001"), &err)) << err.toStdString();
  QFile file(root_->Local(His() + "\\2026121710111201_1001_ORM_NEW.his"));
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), Cp949_Encode(nw));
  // Closed before the simulator takes the file away; an open handle can block the removal on
  // Windows.
  file.close();
  sim_->TakeAll();
  ASSERT_EQ(sim_->Taken().size(), 1u);
  EXPECT_EQ(sim_->Taken()[0].fields.size(), 26);
  EXPECT_TRUE(Files().isEmpty());

  // a chart number that is not letters, digits and "-" never names a file
  for (const char* bad : {"../1001", "10\\01", "a b", "", "1001.x"}) {
    SCOPED_TRACE(bad);
    EXPECT_FALSE(Pacs_Send("INF", PacsKind::New, o.key, bad, Pacs_OrderFields(o, bad), &err));
  }
  EXPECT_TRUE(Files().isEmpty());
  // Catches a chart number such as ../1001 that would have led the file out of the message folder
  // into its parent.
  EXPECT_TRUE(QDir(root_->Local("c:\\qel")).entryList({"*.his"}, QDir::Files).isEmpty());
  // without PACS.ini's folder the files go to the program's folder
  EXPECT_EQ(Pacs_Folder(""), "c:\\qel");
  EXPECT_EQ(Pacs_Folder("INF"), "c:\\qel\\his");
}

TEST_F(PacsTest, SimulatorRefusesMalformedLines) {
  struct Case {
    QByteArray bytes;
    bool ok;
  };
  // Eleven empty fields make the shortest valid cancel line: the head, eleven bars and the line
  // end. The other cases each break one rule of it.
  const QByteArray good = Cp949_Encode(Pacs_Line(PacsKind::Cancel, QStringList(11)));
  // In order: valid; no line end; last bar dropped, so 10 fields where 11 are announced; the same
  // shortage written out; a line feed inside a field; an unknown event; and a NEW line with a
  // count of 11, where NEW has 26 fields.
  for (const Case& c : {Case{good, true}, Case{good.left(good.size() - 2), false}, Case{good.left(good.size() - 3) + "\r\n", false},
                        Case{"ORM|CAN|11|" + QByteArray(10, '|') + "\r\n", false}, Case{"ORM|CAN|11|a\nb|" + QByteArray(10, '|') + "\r\n", false},
                        Case{"ORM|XXX|11|" + QByteArray(11, '|') + "\r\n", false}, Case{"ORM|NEW|11|" + QByteArray(11, '|') + "\r\n", false}}) {
    SCOPED_TRACE(c.bytes.toStdString());
    EXPECT_EQ(PacsHisSim::Parse(c.bytes, nullptr, nullptr), c.ok);
  }
  QString err;
  // Announces 11 fields and carries none. A refused file is listed by name and stays in the folder
  // instead of being removed.
  ASSERT_TRUE(sim_->Write(His(), "x_1_ORM_CAN.his", "ORM|CAN|11|\r\n", &err));
  sim_->TakeAll();
  EXPECT_EQ(sim_->Refused(), QStringList{"x_1_ORM_CAN.his"});
  EXPECT_TRUE(sim_->Present(His(), "x_1_ORM_CAN.his"));
}

TEST_F(PacsTest, BirthDateSexAndDailyNumbers) {
  struct Case {
    const char* jumin;
    const char* birth;
    const char* sex;
  };
  // The digit after the hyphen decides both answers. 1 and 2 mean 19xx, 3 and 4 mean 20xx, 9 and 0
  // mean 18xx; odd is M, even is F. For 5 to 8 the six digits come back with no century, and a
  // blank number gives 000000 and O.
  for (const Case& c : {Case{"800101-1234567", "19800101", "M"}, Case{"800101-2234567", "19800101", "F"},
                        Case{"050101-3234567", "20050101", "M"}, Case{"050101-4234567", "20050101", "F"},
                        Case{"990101-9234567", "18990101", "M"}, Case{"990101-0234567", "18990101", "F"},
                        Case{"800101-5234567", "800101", "M"}, Case{"800101-6234567", "800101", "F"},
                        Case{"800101-7234567", "800101", "M"}, Case{"800101-8234567", "800101", "F"}, Case{"", "000000", "O"},
                        Case{"      -       ", "000000", "O"}}) {
    SCOPED_TRACE(c.jumin);
    EXPECT_EQ(Pacs_Birth(c.jumin), c.birth);
    EXPECT_EQ(Pacs_Sex(c.jumin), c.sex);
  }
  // The number is the day's count plus one, kept to two digits: 98 gives 99, 99 wraps to 00 and
  // 100 gives 01. After a wrap the number alone no longer tells orders apart; the key's date and
  // time must do that.
  for (auto [count, no] : std::vector<std::pair<int, const char*>>{{0, "01"}, {1, "02"}, {98, "99"}, {99, "00"}, {100, "01"}})
    EXPECT_EQ(Pacs_DailyNo(count), no) << count;
  EXPECT_EQ(readPacsAccessNo(Pacs_DbPath(), "20261217"), "01");
  {
    auto db = Database::Open(Pacs_DbPath(), Database::ReadWrite);
    // 99 rows for one day, every second one closed with tn1 = 1. If closed rows were left out the
    // count would be 49 or 50 and the answer below would not be 00.
    for (int i = 0; i < 99; ++i)
      db->Exec("insert into pacs (key, ymd, tn1) values (?, '20261217', ?)", {QString("20261217000000%1").arg(i, 2, 10, QChar('0')), i % 2});
    db->Exec("insert into pacs (key, ymd) values ('2026121600000001', '20261216')");
  }
  // closed rows count; other days do not
  EXPECT_EQ(readPacsAccessNo(Pacs_DbPath(), "20261217"), "00");
  EXPECT_EQ(readPacsAccessNo(Pacs_DbPath(), "20261216"), "02");
}

TEST_F(PacsTest, KeysAreUniqueInOneSecondAndAcrossWorkstations) {
  // A fixed time gives both orders the same first 14 digits, so only the two-digit number at the
  // end can keep their keys apart.
  const QDateTime at(QDate(2026, 12, 17), QTime(10, 11, 12));
  PacsOrder a, b;
  a.code = b.code = "1001";
  QString err;
  ASSERT_TRUE(Pacs_Order_New(Pacs_DbPath(), "INF", a, at, &err)) << err.toStdString();
  ASSERT_TRUE(Pacs_Order_New(Pacs_DbPath(), "INF", b, at, &err)) << err.toStdString();
  EXPECT_EQ(a.key, "2026121710111201");
  EXPECT_EQ(b.key, "2026121710111202");
  EXPECT_EQ(a.orderdate, "20261217101112");
  // a key another workstation stored already moves on to the next number
  {
    auto db = Database::Open(Pacs_DbPath(), Database::ReadWrite);
    // Lowers the day's count to 1 while the row numbered 02 stays, which makes the next number
    // taken from the count collide with a stored key.
    db->Exec("delete from pacs where key = ?", {a.key});
  }
  PacsOrder c;
  c.code = "1001";
  ASSERT_TRUE(Pacs_Order_New(Pacs_DbPath(), "INF", c, at, &err));
  EXPECT_EQ(c.key, "2026121710111203");  // count 1 gives 02, stored; 03 is free
  // two workstations ordering at once both keep their rows
  Pacs_His_Set(std::make_unique<PacsHisFile>());
  // Called on this thread before the workers start, so they all find the link already set up. The
  // simulator has been replaced, so sim_ must not be used in the rest of this test.
  Pacs_His();
  Data_CloseAll();
  const int before = Rows();
  // the workstations wait for each other's write as the programs do
  const int keptWait = Db_BusyTimeoutMs;
  // A global setting, so it is changed before the first thread starts and put back only after the
  // last has ended. With too short a wait a worker could fail on a locked database rather than
  // queue for it.
  Db_BusyTimeoutMs = 5000;
  // Sized in advance: each thread writes only its own slot, so the vectors need no lock and must
  // not grow while the threads run.
  std::vector<QString> keys(8), errs(8);
  std::vector<std::unique_ptr<QThread>> threads;
  for (int t = 0; t < 8; ++t) {
    // t and at are captured by value because the loop goes on changing t while the thread runs.
    threads.emplace_back(QThread::create([&keys, &errs, t, at] {
      PacsOrder o;
      o.code = "2002";
      QString e;
      // The key is kept only on success. A failed order leaves an empty string, which the check
      // for an empty key below reports even if the other seven are distinct.
      if (Pacs_Order_New(Pacs_DbPath(), "INF", o, at.addSecs(60), &e)) keys[size_t(t)] = o.key;
      errs[size_t(t)] = e;
    }));
    threads.back()->start();
  }
  // All threads must end before the slots are read and before the vectors they refer to go out of
  // scope.
  for (auto& t : threads) t->wait();
  Db_BusyTimeoutMs = keptWait;
  QStringList got;
  for (const QString& k : keys) got << k;
  got.removeDuplicates();
  // All eight use the same second, with two rows of the day already stored, so the numbers start
  // at 03 and a lost race would show as a duplicate or an error text.
  EXPECT_EQ(got.size(), 8) << QStringList(errs.begin(), errs.end()).join(" / ").toStdString();
  EXPECT_FALSE(got.contains(QString()));
  EXPECT_EQ(Rows(), before + 8);
}


// Adds what the room window needs: grid items, their price rows and a second patient. The window
// itself is made by Open, so a test can store more data or change the link first.
class PacsWindow : public PacsTest {
 public:
  void SetUp() override {
    PacsTest::SetUp();
    Room_Hooks(hooks_);
    // Cleared after the hooks are filled, so that the simulator installed by the base SetUp stays
    // the link the tests read from.
    Pacs_His_Factory = nullptr;
    Data_CloseAll();
    {
      auto db = Database::Open(Trim(Setup_Ary(73)) + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db);
      // Empties the item table so the grid holds just the rows added below; the block closes the
      // connection before they are inserted.
      db->Exec("delete from lab_setup");
    }
    // The row with h = 1 and no code is the group's heading; the others are exams that can be
    // marked.
    Item("A", "0", "", 1, "흉부");
    Item("A", "1", "G2101", 0, "흉부 PA");
    Item("A", "2", "G2102", 0, "흉부 LAT");
    Item("A", "3", "G2103", 0, "흉부 조영제");
    Item("A", "4", "*", 0, "별표");
    // The four rows cover each outcome of PacsMedi: G2101 is sent with its English name, G2102 has
    // none and falls back to the grid row's name, G2103 is refused for its class 35, and G2104 for
    // br4 = 0 although its class 33 is accepted.
    Medi("G2101", 32, 1, "Chest PA");
    Medi("G2102", 33, 1, "");
    Medi("G2103", 35, 1, "Contrast");
    Medi("G2104", 33, 0, "Not sent");
    Patient("2002", "김철수", "9001012234567");
  }
  // The key joins group, number and code, for example A^1^G2101, so two items may share a code as
  // long as their numbers differ.
  static void Item(const QString& g, const QString& no, const QString& code, int h, const QString& nm) {
    Insert_Row(Trim(Setup_Ary(73)) + ".mdb", "lab_setup",
               {{"key", g + "^" + no + "^" + code}, {"no", no}, {"code", code}, {"g", g}, {"h", h}, {"nm", nm},
                {"tn1", 0}, {"tn2", 0}, {"Tt1", " "}, {"Tt2", " "}});
  }
  // Replaces a row of the same code instead of adding a second one. The inner block ends the
  // deleting connection before Insert_Row writes to the same file.
  static void Medi(const QString& code, int br1, int br4, const QString& nme5) {
    {
      auto db = Database::Open(Db_Medi + ".mdb", Database::ReadWrite);
      db->Exec("delete from medi where code = ?", {code});
    }
    Insert_Row(Db_Medi + ".mdb", "medi", {{"code", code}, {"br1", br1}, {"br4", br4}, {"br15", br1}, {"br45", br4}, {"nme5", nme5}});
  }
  // Messages, hooks and data must be ready before this call, since Form_Load reads them. The
  // window stays in w_, so the returned reference is good until TearDown or another Open.
  FrmRoom& Open() {
    w_ = Room_Make(RoomKind::Xray);
    w_->Form_Load();
    w_->show();
    QCoreApplication::processEvents();
    return *w_;
  }
  // Goes the way a user does: the chart number is typed and Enter loads the patient.
  void Load(FrmRoom& w, const QString& chart) {
    w.LabMask[0]->SetText(chart);
    w.LabMask_KeyDown(0, vbKeyReturn);
  }
  // Data rows start at 1, so 0 means the code is not in the grid. Mark passes the result on
  // unchecked and therefore needs a code that is there.
  static int RowOf(FrmRoom& w, const QString& code) {
    for (int r = 1; r <= w.LabSpread->MaxRows(); ++r)
      if (Trim(w.LabSpread->GetText(r, 2)) == code) return r;
    return 0;
  }
  // An exam is chosen by the background colour of column 5, not by a value in the cell.
  static void Mark(FrmRoom& w, const QString& code) { rooms_small::Set_Back(*w.LabSpread, RowOf(w, code), 5, rooms_small::kMarked); }
  // The simulator's list grows over the whole test, so the sizes checked below are running totals:
  // 4, 5, 6 and then 10.
  std::vector<PacsHisMessage> Take() {
    sim_->TakeAll();
    auto t = sim_->Taken();
    return t;
  }
};

TEST_F(PacsWindow, NewOrdersCancelResultAndCompletion) {
  FrmRoom& w = Open();
  Load(w, "1001");
  ASSERT_EQ(Trim(w.Text1->text()), "홍길동");
  for (const char* c : {"G2101", "G2102", "G2103", "*"}) Mark(w, c);
  EXPECT_TRUE(w.PacsMedi("G2101"));
  EXPECT_EQ(w.PacsExamName, "Chest PA");
  // A refusal must also empty PacsExamName, or the name found for an earlier exam would be left
  // for the next one.
  for (const char* c : {"G2103", "G2104", "*", "NONE"}) {
    EXPECT_FALSE(w.PacsMedi(c)) << c;
    EXPECT_TRUE(w.PacsExamName.isEmpty());
  }
  w.SSCmdPacs_Click(0);
  // One second later the same marked rows are ordered again; the daily number goes on, so the
  // second click yields the numbers 03 and 04.
  Clock_Set(QDateTime(QDate(2026, 12, 17), QTime(10, 11, 13)));
  w.SSCmdPacs_Click(0);
  auto got = Take();
  ASSERT_EQ(got.size(), 4u);  // G2101 and G2102, twice; class 35 and "*" send nothing
  QStringList keys;
  for (const auto& m : got) keys << m.fields[1];
  keys.removeDuplicates();
  EXPECT_EQ(keys.size(), 4);
  EXPECT_EQ(got[0].file, "2026121710111201_1001_ORM_NEW.his");
  EXPECT_EQ(got[0].fields[4], "19800101");
  EXPECT_EQ(got[0].fields[5], "M");
  EXPECT_EQ(got[0].fields[7], "CR");
  EXPECT_EQ(got[0].fields[10], "Chest PA");
  EXPECT_EQ(got[1].fields[10], "흉부 LAT");  // no English name: the row's name
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 4);
  EXPECT_EQ(w.spPacsOrder->GetText(1, 2), "2026121710111304");  // newest first

  // a second click while a command runs
  w.PacsBusy = true;
  w.SSCmdPacs_Click(0);
  EXPECT_EQ(script_->Messages().value(0), "Order 처리중.. 잠시만 기다리세요.");
  w.PacsBusy = false;

  // cancel with another patient on screen: birth date and sex of the order's own row
  Load(w, "2002");
  // Column 5 of the order list is the tick that picks an order for cancelling; row 1 is the
  // newest, number 04.
  w.spPacsOrder->SetText(1, 5, "1");
  w.SSCmdPacs_Click(1);
  got = Take();
  ASSERT_EQ(got.size(), 5u);
  // Refers into got, so it may be used only until got is assigned again.
  const PacsHisMessage& can = got.back();
  EXPECT_EQ(can.event, "CAN");
  EXPECT_EQ(can.fields[0], "1001");
  EXPECT_EQ(can.fields[3], "19800101");
  EXPECT_EQ(can.fields[4], "M");
  EXPECT_EQ(can.fields[7], "2026121710111304");
  EXPECT_EQ(can.file, "2026121710111304_1001_ORM_CAN.his");
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 3);
  // A cancelled order leaves the list but keeps its table row with tn1 = 1, so it still counts
  // towards the day's next number.
  EXPECT_EQ(Rows("key = '2026121710111304' and tn1 = 1"), 1);
  EXPECT_FALSE(w.PacsBusy);

  // the reading text goes to the newest order of the day and equipment only
  Load(w, "1001");
  w.BangSpread5->SetText(1, 1, "폐야 깨끗함");
  w.BangSpread5->SetText(3, 1, "심비대 없음");
  w.cmbPacsEq->setCurrentIndex(1);  // CT
  w.SSCmdPacs_Click(3);
  EXPECT_EQ(script_->Messages().last(), "Order를 찾을 수 없습니다.");
  w.cmbPacsEq->setCurrentIndex(0);
  w.LabMask[1]->SetText("20261216");
  w.SSCmdPacs_Click(3);
  // The busy message and two refusals: no CT order on the 17th, then no CR order on the 16th.
  EXPECT_EQ(script_->Messages().size(), 3);
  w.LabMask[1]->SetText("20261217");
  w.SSCmdPacs_Click(3);
  got = Take();
  ASSERT_EQ(got.size(), 6u);
  EXPECT_EQ(got.back().file, "2026121710111304_1001_ORU_UPD.his");  // the newest, closed or not
  // The filled rows 1 and 3 are joined by one space; the empty row between them adds nothing.
  EXPECT_EQ(got.back().fields[31], "폐야 깨끗함 심비대 없음");
  EXPECT_EQ(got.back().fields[21], "R");

  // "완 료" with a working date of 7 characters sends nothing
  w.LabMask[1]->SetText("2026121");
  w.SSCommand2_Click();
  EXPECT_EQ(Take().size(), 6u);
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 3);
  // a whole visit completes every open order of the patient, of any day or equipment
  {
    auto db = Database::Open(Pacs_DbPath(), Database::ReadWrite);
    db->Exec("insert into pacs (key, code, ymd, nm, birth, mf, modality) values ('2026110109000001', '1001', '20261101', '홍길동', "
             "'19800101', 'M', 'CT')");
    db->Exec("insert into pacs (key, code, ymd, nm, modality) values ('2026110109000002', '2002', '20261101', '김철수', 'CT')");
  }
  // The rows were inserted behind the window's back, so the list is read again before the
  // completion.
  w.Xray_PacsList_Load();
  w.LabMask[1]->SetText("20261217");
  w.SSCommand2_Click();
  got = Take();
  // Six messages so far and four completions: the three orders still open from today and the CT
  // order of November. The order cancelled earlier is not completed as well.
  ASSERT_EQ(got.size(), 10u);
  for (size_t i = 6; i < 10; ++i) {
    EXPECT_EQ(got[i].event, "CMP");
    EXPECT_EQ(got[i].fields[0], "1001");
  }
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 1);
  EXPECT_EQ(w.spPacsOrder->GetText(1, 1), "2002");
  // Four completed orders and the one cancelled before; the other patient's order is still open.
  EXPECT_EQ(Rows("tn1 = 1"), 4 + 1);

  // "All Cancel": No changes nothing, Yes cancels the rest
  script_->Answer(vbNo);
  w.SSCmdPacs_Click(2);
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 1);
  script_->Answer(vbYes);
  w.SSCmdPacs_Click(2);
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 0);
  // Cancelling all only closes rows, so the six orders remain in the table.
  EXPECT_EQ(Rows(), 6);
  EXPECT_EQ(Rows("tn1 = 1"), 6);
}

TEST_F(PacsWindow, CancelWaitEndsWhenTheImagingSystemTookTheFile) {
  // a simulator that takes each file at once
  Pacs_His_Set(std::make_unique<PacsHisSim>(0));
  FrmRoom& w = Open();
  Load(w, "1001");
  Mark(w, "G2101");
  w.SSCmdPacs_Click(0);
  ASSERT_EQ(w.spPacsOrder->MaxRows(), 1);
  QCoreApplication::processEvents();
  w.mnu11_Click(0);
  w.SSCmdPacs_Click(1);
  EXPECT_EQ(w.spPacsOrder->MaxRows(), 0);
  EXPECT_EQ(Rows("tn1 = 1"), 1);
  // No message box at all: the cancel neither gave up waiting nor reported a file that the imaging
  // system had already taken.
  EXPECT_TRUE(script_->Messages().isEmpty());
}

// Adds report lines and phrases with direct access to both tables, so a test can compare what the
// window shows with what is really stored.
class HistoryLines : public PacsWindow {
 public:
  static void Line(const QString& code, const QString& ymd, int no, const QString& nae) {
    Insert_Row(Db_Diagnose + ".mdb", "history",
               {{"key", ymd + code + "^" + QString("%1").arg(no, 4, 10, QChar('0'))}, {"code", code}, {"ymd", ymd},
                {"no", QString("%1").arg(no, 4, 10, QChar('0'))}, {"nae", nae}, {"tn1", 0}});
  }
  // The key is group and code, as in P^p1. A phrase whose group is * is a heading, and its own
  // code is the group of the phrases under it.
  static void Phrase(const QString& code, const QString& gp, const QString& nm) {
    Insert_Row(Db_Bundle + ".mdb", "past", {{"key", gp + "^" + code}, {"code", code}, {"gp", gp}, {"nm", nm}});
  }
  static QStringList Stored(const QString& code) {
    // Shared connections are closed first, so the answer comes from the stored file and not from
    // anything the window still holds.
    Data_CloseAll();
    QStringList out;
    auto db = Database::Open(Db_Diagnose + ".mdb", Database::ReadOnly);
    Query q(*db, "select key, nae from history where code = ? order by key");
    q.Bind(1, code);
    while (q.Next()) out << q.Value(0).toString().trimmed() + "=" + q.Value(1).toString().trimmed();
    return out;
  }
  static QStringList Phrases() {
    Data_CloseAll();
    QStringList out;
    auto db = Database::Open(Db_Bundle + ".mdb", Database::ReadOnly);
    Query q(*db, "select key, nm from past order by key");
    while (q.Next()) out << q.Value(0).toString().trimmed() + "=" + q.Value(1).toString().trimmed();
    return out;
  }
};

TEST_F(HistoryLines, ReportGridNumbersColoursAndPastList) {
  FrmRoom& w = Open();
  Load(w, "2002");
  // A patient with no lines today gets ten blank rows, already numbered 0001 to 0010; HistoryNo
  // holds the last number given out.
  EXPECT_EQ(w.BangSpread5->MaxRows(), 10);
  EXPECT_EQ(w.HistoryNo, 10);
  EXPECT_EQ(w.BangSpread5->GetText(1, 3), "0001");
  EXPECT_EQ(w.BangSpread5->GetText(10, 3), "0010");
  EXPECT_EQ(w.BangSpread5->GetText(10, 2), "20261217");

  Line("1001", "20261201", 1, "지난 소견");
  Line("1001", "20261217", 1, "*주의");
  Line("1001", "20261217", 2, "+경과");
  Line("1001", "20261217", 5, "일반");
  Line("2002", "20261217", 1, "/다른 환자");
  Load(w, "1001");
  // Three stored lines of today and ten blank ones. Numbering continues after the highest stored
  // number, not after the row count: row 4 is 0006 and row 13 is 0015. The line of 20261201
  // appears only in the past list.
  EXPECT_EQ(w.BangSpread5->MaxRows(), 13);
  EXPECT_EQ(w.BangSpread5->GetText(3, 3), "0005");
  EXPECT_EQ(w.BangSpread5->GetText(4, 3), "0006");
  EXPECT_EQ(w.BangSpread5->GetText(13, 3), "0015");
  EXPECT_EQ(w.HistoryNo, 15);
  // The first character of the text sets the row's colour: * here, + in the next row and / further
  // down, while a plain line gets none of them.
  EXPECT_EQ(rooms_small::Back(*w.BangSpread5, 1, 1), VbColor(0x8080FF));
  EXPECT_EQ(rooms_small::Back(*w.BangSpread5, 2, 1), VbColor(0xFFC0C0));
  EXPECT_NE(rooms_small::Back(*w.BangSpread5, 3, 1), VbColor(0x80FFFF));
  // the past list: the date on the first line of each date, the text orange, sorted by date
  QStringList dates, texts;
  for (int r = 1; r <= w.LabListSpread->MaxRows(); ++r) {
    // Column 10 tells the kinds of row apart; only those starting with B are report lines, so the
    // others are skipped.
    if (!w.LabListSpread->GetText(r, 10).startsWith("B")) continue;
    dates << w.LabListSpread->GetText(r, 1);
    texts << w.LabListSpread->GetText(r, 2);
    // VB colours are written blue, green, red: 0x0080FF is full red with half green.
    EXPECT_EQ(rooms_small::Fore(*w.LabListSpread, r, 2), VbColor(0x0080FF));
  }
  EXPECT_EQ(dates, QStringList({"20261201", "20261217", "", ""}));
  EXPECT_EQ(texts, QStringList({"지난 소견", "*주의", "+경과", "일반"}));
  // another patient with lines of the same date shows the date again on its first line
  Load(w, "2002");
  dates.clear();
  for (int r = 1; r <= w.LabListSpread->MaxRows(); ++r)
    if (w.LabListSpread->GetText(r, 10).startsWith("B")) dates << w.LabListSpread->GetText(r, 1);
  EXPECT_EQ(dates, QStringList({"20261217"}));
  EXPECT_EQ(rooms_small::Back(*w.BangSpread5, 1, 1), VbColor(0xC0FFC0));
}

TEST_F(HistoryLines, TypedAndPickedLinesAreStoredAtOnce) {
  Phrase("*", "*", "폐");
  Phrase("P", "*", "폐 소견");
  Phrase("p1", "P", "폐야 깨끗함");
  Phrase("p2", "P", "결절 없음");
  Phrase("p3", "P", "흉막 정상");
  FrmRoom& w = Open();
  Load(w, "1001");
  // a phrase code in any letter case is replaced; the second word stays
  w.BangSpread5->SetText(1, 1, "P1 양측");
  // Setting a cell from code does not stand for typing here, so the handler is called directly,
  // with the column first and the row second.
  w.BangSpread5_Change(1, 1);
  EXPECT_EQ(w.BangSpread5->GetText(1, 1), "폐야 깨끗함 양측");
  EXPECT_EQ(Stored("1001"), QStringList{"202612171001^0001=폐야 깨끗함 양측"});
  // Storing a line adds a blank row with the next number at the end, so ten blank rows become
  // eleven.
  EXPECT_EQ(w.BangSpread5->MaxRows(), 11);
  EXPECT_EQ(w.BangSpread5->GetText(11, 3), "0011");
  EXPECT_EQ(w.HistoryNo, 11);
  // clearing a stored line deletes it and keeps the row
  w.BangSpread5->SetText(1, 1, "");
  w.BangSpread5_Change(1, 1);
  EXPECT_TRUE(Stored("1001").isEmpty());
  EXPECT_EQ(w.BangSpread5->GetText(1, 3), "0001");
  // no name: nothing is stored or expanded
  w.Text1->setText("");
  w.BangSpread5->SetText(1, 1, "p2");
  w.BangSpread5_Change(1, 1);
  EXPECT_EQ(w.BangSpread5->GetText(1, 1), "p2");
  EXPECT_TRUE(Stored("1001").isEmpty());
  // Loading again brings the name back and drops the unstored text, so the pick list starts at row
  // 1.
  Load(w, "1001");

  // the pick list: a group click fills consecutive rows, each stored; a heading's phrase only moves the list
  Spread& sel = *w.BangSelectSpread;
  int p1 = 0, head = 0;
  // Rows are found by their contents because their place depends on the list's order. The heading
  // needs both checks, on its code and on its group *.
  for (int r = 1; r <= sel.MaxRows(); ++r) {
    if (sel.GetText(r, 1) == "p1") p1 = r;
    if (sel.GetText(r, 1) == "P" && sel.GetText(r, 2) == "*") head = r;
  }
  ASSERT_GT(p1, 0);
  ASSERT_GT(head, 0);
  // Click handlers take column then row, while GetText and SetText take row then column; swapping
  // them would still compile.
  w.BangSelectSpread_Click(3, head);
  EXPECT_TRUE(Stored("1001").isEmpty());
  // A click in column 2, the group, takes every phrase of group P. The next click is in column 3,
  // the phrase itself, so it takes one and goes on at row 4.
  w.BangSelectSpread_Click(2, p1);
  EXPECT_EQ(Stored("1001"), QStringList({"202612171001^0001=폐야 깨끗함", "202612171001^0002=결절 없음", "202612171001^0003=흉막 정상"}));
  w.BangSelectSpread_Click(3, p1);
  EXPECT_EQ(Stored("1001").last(), "202612171001^0004=폐야 깨끗함");

  // the editing mode: a data click does nothing; a changed code moves the phrase to its new key
  w.BangSelectSpread_Click(1, 0);
  EXPECT_EQ(sel.OperationMode(), Spread::OperationModeNormal);
  w.BangSelectSpread_Click(3, p1);
  EXPECT_EQ(Stored("1001").size(), 4);
  // The blanks around the code must be cut before it becomes part of the key, or the phrase would
  // be stored under a key that p9 does not match.
  sel.SetText(p1, 1, " p9 ");
  w.BangSelectSpread_Change(1, p1);
  EXPECT_EQ(sel.GetText(p1, 1), "p9");
  EXPECT_TRUE(Phrases().contains("P^p9=폐야 깨끗함"));
  // The old key must be gone too: the change is a move, and a row left behind would list the
  // phrase twice.
  EXPECT_FALSE(Phrases().contains("P^p1=폐야 깨끗함"));
  w.BangSelectSpread_Click(1, 0);
  EXPECT_NE(sel.OperationMode(), Spread::OperationModeNormal);
  EXPECT_EQ(script_->Messages(), QStringList());
}

// The pick list shows every phrase whole on its line, as loaded and as typed in its editing mode; before,
// a phrase wider than the list's default column read "장폐색 …" (whole only in its tooltip).
TEST_F(HistoryLines, PhrasesReadWholeInThePickList) {
  Phrase("KUB", "*", "복부 단순 촬영 소견");
  Phrase("k1", "KUB", "장폐색 소견 없음");
  Phrase("k2", "KUB", "가스 분포 정상, 석회화 병변 없음");
  // A long code in a long group without a heading of its own, so the first two columns are tested
  // for width as well as the phrase column.
  Phrase("LONGCODE", "KUBXX", "간 비대 없음");
  FrmRoom& w = Open();
  Spread& sel = *w.BangSelectSpread;
  ASSERT_GE(sel.MaxRows(), 4);
  // Comparing joined text with an empty string, rather than a count with zero, makes a failure
  // print the cells that were cut.
  EXPECT_EQ(Cut_Cells(w.BangSelectSpreadView, 1, sel.MaxRows()).join("\n").toStdString(), "");
  EXPECT_EQ(Cut_Titles(w.BangSelectSpreadView).join("\n").toStdString(), "");
  // a longer phrase typed in the editing mode
  w.BangSelectSpread_Click(1, 0);
  int row = 0;
  // Takes the first row with an empty code, which the editing mode offers for a new phrase.
  for (int r = 1; r <= sel.MaxRows() && !row; ++r)
    if (Trim(sel.GetText(r, 1)).isEmpty()) row = r;
  ASSERT_GT(row, 0);
  sel.SetText(row, 1, "k3");
  sel.SetText(row, 2, "KUB");
  sel.SetText(row, 3, "소장 및 대장의 가스 음영이 정상 범위이며 장폐색 소견 없음");
  // Code, group and phrase are all filled in before this one call, so the handler sees a complete
  // row; the column must then be widened without a reload.
  w.BangSelectSpread_Change(3, row);
  EXPECT_EQ(Cut_Cells(w.BangSelectSpreadView, 1, sel.MaxRows()).join("\n").toStdString(), "") << "typed";
  w.BangSelectSpread_Click(1, 0);  // back to picking: the list is read again
  EXPECT_EQ(Cut_Cells(w.BangSelectSpreadView, 1, sel.MaxRows()).join("\n").toStdString(), "") << "reloaded";
  EXPECT_EQ(script_->Messages(), QStringList());
}

}  // namespace
}  // namespace qel::test
