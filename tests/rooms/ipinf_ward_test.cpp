// The ward window's stores from fixture files: the admission list with its room file, an admission
// column's save, the bedside schedule, the payments of a stay and its quick total.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QSet>
#include <unistd.h>

#include "core/ipinf_grid.h"
#include "core/records/claim_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "desk/print/receipt_amounts.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "rooms/ipinf_ward.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/kill_loop.h"
#include "tests/support/write_race.h"

namespace qel::test {
namespace {

class WardTest : public RoomTest {
 public:
  // A row of a table, the file and table made when missing.
  static void Row(const QString& path, int16_t tableNo, const QString& table, const QVariantMap& row) {
    DbError e;
    auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    if (!db->TableExists(table)) ASSERT_TRUE(Schema_CreateTable(*db, tableNo, &e)) << e.text.toStdString();
    db.reset();
    Insert_Row(path, table, row);
  }
  static void Table(const QString& path, int16_t tableNo, const QString& table) {
    DbError e;
    auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    if (!db->TableExists(table)) ASSERT_TRUE(Schema_CreateTable(*db, tableNo, &e)) << e.text.toStdString();
  }
  static void Admission(const QString& code, const QString& no, const QString& ward, const QString& room,
                        const QString& inil, int tn1 = 0, int bun = 1, const QVariantMap& more = {}) {
    QVariantMap r{{"Key", code + "^" + no}, {"code", code}, {"Nm", "환자" + code}, {"No", no}, {"Bun", bun},
                  {"Inil", inil},           {"Outil", tn1 ? "20261201" : ""},   {"tn1", tn1}, {"IpBil", ward},
                  {"Iproom", room}};
    for (auto it = more.begin(); it != more.end(); ++it) r.insert(it.key(), it.value());
    Row(Db_IpInf + ".mdb", 61, "ipinf", r);
  }
  static void RoomFile(const QByteArray& text) {
    QFile f(Path_Local(RoomFile_Path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
  }
  static QVariant Value(const QString& path, const QString& sql, const QVariantList& args = {}) {
    Data_CloseAll();
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
};

TEST_F(WardTest, ListWithoutRoomFileShowsEachOpenAdmissionOnceAfterReload) {
  Admission("1001", "00001", "A", "101", "20261201");
  Admission("1002", "00001", "A", "102", "20261202");
  Admission("1003", "00001", "B", "201", "20261203");
  Spread list(0, 14), editor(20, 3);
  for (int i = 0; i < 2; ++i) {
    IpList_Load(list, editor, 0, 1);
    ASSERT_EQ(list.MaxRows(), 3);
  }
  EXPECT_EQ(list.GetText(3, 1), "B");
  EXPECT_EQ(list.GetText(3, 2), "201");
  EXPECT_EQ(list.GetText(3, 3), "1003");
  EXPECT_EQ(list.GetText(1, 12), "20261201");
  EXPECT_EQ(editor.MaxRows(), 20);  // a missing file leaves the editor as it was
}

TEST_F(WardTest, RoomRowsTakeTheLaterAdmissionAndClosedOnesAreAppendedPink) {
  RoomFile("A^101^1\r\nA^102^2\r\n");
  Admission("1001", "00001", "A", "101", "20261201");
  Admission("1002", "00001", "a", "101 ", "20261205", 0, 1, {{"tt1", "9"}});
  Admission("1003", "00001", "A", "102", "20261101", 1);
  Spread list(0, 14), editor(20, 3);
  IpList_Load(list, editor, 0, 0);
  ASSERT_EQ(list.MaxRows(), 3);
  EXPECT_EQ(list.GetText(1, 3), "1002");
  EXPECT_EQ(list.GetText(1, 14), "9");
  EXPECT_EQ(list.GetText(2, 3), "");  // room 102's admission is closed
  EXPECT_EQ(list.GetText(3, 3), "1003");
  EXPECT_EQ(list.GetText(3, 5), "퇴");
  EXPECT_EQ(list.Format(3, 4).backColor, kIpClosedColor);
  EXPECT_NE(list.Format(1, 4).backColor, kIpClosedColor);
  EXPECT_EQ(editor.MaxRows(), 2);
  EXPECT_EQ(editor.GetText(2, 3), "2");
}

TEST_F(WardTest, KindAndStayFilters) {
  EXPECT_EQ(IpList_Sql(10, 0), "select * from ipinf where trim(inil) <> '' and bun = 0 order by inil");
  EXPECT_EQ(IpList_Sql(9, 3),
            "select * from ipinf where trim(inil) <> '' and bun = 9 and tn1 = 1 and trim(outil) <> '' order by inil");
  Admission("1001", "00001", "A", "1", "20261201", 0, 0);
  Admission("1002", "00001", "A", "2", "20261201", 0, 9);
  Spread list(0, 14), editor(20, 3);
  IpList_Load(list, editor, 10, 1);
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, 3), "1001");
  IpList_Load(list, editor, 9, 1);
  ASSERT_EQ(list.MaxRows(), 1);
  EXPECT_EQ(list.GetText(1, 3), "1002");
}

TEST_F(WardTest, RoomFileLineWithOneCaretAndEditorSave) {
  RoomFile("A^VIP\r\nB^201^2\r\n");
  const auto lines = RoomFile_Read(RoomFile_Path());
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].ward, "A");
  EXPECT_EQ(lines[0].room, "");
  EXPECT_EQ(lines[0].grade, "VIP");
  Spread list(0, 14), editor(20, 3);
  IpList_Load(list, editor, 0, 1);
  editor.SetMaxRows(3);
  editor.SetText(3, 1, " C ");
  editor.SetText(3, 2, "301");
  QString msg;
  ASSERT_TRUE(RoomFile_Save(editor, RoomFile_Path(), &msg));
  QFile f(Path_Local(RoomFile_Path()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), "A^^VIP\r\nB^201^2\r\nC^301^\r\n");
  f.close();
  IpList_Load(list, editor, 0, 1);
  EXPECT_EQ(editor.MaxRows(), 3);
  EXPECT_EQ(list.GetText(3, 1), "C");
  // a caret in a cell would split the line: refused, the file kept
  editor.SetText(1, 2, "1^2");
  EXPECT_FALSE(RoomFile_Save(editor, RoomFile_Path(), &msg));
  EXPECT_TRUE(msg.contains("1행"));
  EXPECT_EQ(RoomFile_Read(RoomFile_Path()).size(), 3u);
}

// --- admission records

class AdmissionTest : public WardTest {
 public:
  void SetUp() override {
    WardTest::SetUp();
    g_ = std::make_unique<Spread>(30, 5);
  }
  bool Save(int c, int r, const QString& kind = QString(), QString* msg = nullptr) {
    // as the window does: a column once stored saves under its key from then on
    QString m;
    const QString no = QString("%1").arg(c, 5, 10, QChar('0'));
    const bool mine = saved_.contains(c);
    const bool ok = Admission_Save(*g_, c, r, "1001", "홍길동", kind, &m, mine ? "1001^" + no : QString(), mine ? no : QString());
    if (ok) saved_.insert(c);
    if (msg) *msg = m;
    return ok;
  }
  QSet<int> saved_;
  QVariant Stored(const QString& key, const QString& col) {
    return Value(Db_IpInf + ".mdb", "select " + col + " from ipinf where key = ?", {key});
  }
  std::unique_ptr<Spread> g_;
};

TEST_F(AdmissionTest, EmptyColumnMakesAdmissionAndOtherProgramsColumnsSurvive) {
  g_->SetText(2, 3, "2026-12-01");
  g_->SetText(1, 3, "1.보험입원");
  ASSERT_TRUE(Save(3, 2));
  EXPECT_EQ(Stored("1001^00003", "No").toString(), "00003");
  EXPECT_EQ(Stored("1001^00003", "Inil").toString(), "20261201");
  EXPECT_EQ(Stored("1001^00003", "Bun").toInt(), 1);
  // other programs' columns
  Data_CloseAll();
  {
    auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update ipinf set tt1 = '9', tn4 = 7, SHTot = 12345 where key = '1001^00003'"));
  }
  g_->SetText(14, 3, "김의사");
  ASSERT_TRUE(Save(3, 14));
  EXPECT_EQ(Trim(Stored("1001^00003", "tt1").toString()), "9");
  EXPECT_EQ(Stored("1001^00003", "tn4").toInt(), 7);
  EXPECT_EQ(Stored("1001^00003", "SHTot").toInt(), 12345);
  EXPECT_EQ(Trim(Stored("1001^00003", "Drnm").toString()), "김의사");
}

TEST_F(AdmissionTest, ColumnReadFromTheFileSavesItsOwnRow) {
  // admissions 1 and 3: the loader packs them into columns 1 and 2
  Admission("1001", "00001", "A", "101", "20261101", 1);
  Admission("1001", "00003", "A", "102", "20261201");
  std::vector<IpInfColumn> cols;
  IpInf_Search(*g_, "1001", &cols);
  ASSERT_EQ(cols.size(), 2u);
  g_->SetText(14, 2, "의사");
  QString msg;
  ASSERT_TRUE(Admission_Save(*g_, 2, 14, "1001", "홍길동", "1.보험입원", &msg, cols[1].key, cols[1].no));
  EXPECT_EQ(Trim(Stored("1001^00003", "Drnm").toString()), "의사");
  EXPECT_FALSE(Stored("1001^00002", "No").isValid());
}

TEST_F(AdmissionTest, BadDateRefusedNamingTheRowAndNothingStored) {
  g_->SetText(3, 0, "퇴원(통원끝)일자");
  g_->SetText(2, 1, "2026-12-01");
  g_->SetText(3, 1, "2026-02-30");
  QString msg;
  EXPECT_FALSE(Save(1, 3, QString(), &msg));
  EXPECT_TRUE(msg.startsWith("퇴원(통원끝)일자")) << msg.toStdString();
  EXPECT_FALSE(Stored("1001^00001", "No").isValid());
}

TEST_F(AdmissionTest, ConfirmedDischargeResetsClassForMedicalAidOnly) {
  Data_CloseAll();
  {
    auto db = Database::Open(Db_Person + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update person set gb1 = 8 where code = '1001'"));
  }
  g_->SetText(2, 1, "2026-12-01");
  g_->SetText(15, 1, "1");
  ASSERT_TRUE(Save(1, 15, "3.자보입원"));
  EXPECT_EQ(Value(Db_Person + ".mdb", "select gb1 from person where code = '1001'").toInt(), 8);
  ASSERT_TRUE(Save(1, 15, "8.보호1입원"));
  EXPECT_EQ(Value(Db_Person + ".mdb", "select gb1 from person where code = '1001'").toInt(), 2);
}

TEST_F(AdmissionTest, MedicalAidApprovalKeptAndRightClickEmptiedDateStored) {
  g_->SetText(1, 1, "8.보호1입원");
  g_->SetText(2, 1, "2007-07-01");
  g_->SetText(7, 1, "2007-07-01");
  g_->SetText(11, 1, "A123");
  g_->SetText(21, 1, "회사");
  ASSERT_TRUE(Save(1, 11));
  g_->SetText(14, 1, "의사");
  ASSERT_TRUE(Save(1, 14));
  EXPECT_EQ(Trim(Stored("1001^00001", "Officenm").toString()), "A123");
  g_->SetText(7, 1, "");  // the right click's empty date
  ASSERT_TRUE(Save(1, 14));
  EXPECT_EQ(Trim(Stored("1001^00001", "ChoStartil").toString()), "");
  EXPECT_EQ(Trim(Stored("1001^00001", "Officenm").toString()), "회사");  // no longer a medical-aid claim
}

TEST_F(AdmissionTest, HosilSelectionAndFreeRoomProposal) {
  g_->SetText(5, 1, "");
  g_->SetText(6, 1, "101");
  EXPECT_EQ(Admission_Hosil(*g_, 1), "101");
  g_->SetText(5, 1, "A");
  EXPECT_EQ(Admission_Hosil(*g_, 1), "A-101");
  g_->SetText(2, 2, "2026-12-01");
  g_->SetText(3, 2, "2026-12-05");
  EXPECT_EQ(Admission_Find(*g_, QString()), 2);
  EXPECT_EQ(Admission_Find(*g_, "2026120120261205"), 2);
  EXPECT_EQ(Admission_Find(*g_, "20261101"), 0);

  RoomFile("A^101^1\r\nA^102^1\r\n");
  Admission("2002", "00001", "A", "101", "20261201");
  g_->SetText(2, 3, "2026-12-10");
  g_->SetText(5, 3, "A");
  ASSERT_TRUE(Save(3, 5));
  EXPECT_EQ(g_->GetText(6, 3), "102");
  EXPECT_EQ(Trim(Stored("1001^00003", "Iproom").toString()), "102");
  Admission("2003", "00001", "A", "102", "20261201");
  g_->SetText(2, 4, "2026-12-10");
  g_->SetText(5, 4, "A");
  Dialog_Script script;
  ASSERT_TRUE(Save(4, 5));
  EXPECT_EQ(script.Messages(), QStringList{"해당입원실에 환자가 등록되어 있습니다."});
  EXPECT_EQ(g_->GetText(6, 4), "");
}

// --- schedule

TEST_F(WardTest, ScheduleDaysSlotsAndLabels) {
  const QString hol = Db_Holiday + ".mdb";
  auto entry = [&](const QString& ymd, const QString& no, const QString& mem) {
    Row(hol, 65, "schedule", {{"Key", "^" + ymd + "1001^" + no}, {"code", "^1001"}, {"YMD", ymd}, {"No", no}, {"Mem", mem}});
  };
  entry("20261201", "03", "투약");
  entry("20261201", "05", "검사");
  entry("20261399", "01", "잘못");
  entry("20261210", "01", "퇴원");
  EXPECT_EQ(Schedule_Days("1001"), (QStringList{"20261201", "20261210"}));
  const QStringList s = Schedule_Slots("1001", "20261201");
  EXPECT_EQ(s[3], "투약");
  EXPECT_EQ(s[5], "검사");
  // emptied: the row stays with no text; the day is no longer marked
  ASSERT_EQ(Schedule_Store("1001", "홍길동", "20261210", 1, ""), 0);
  EXPECT_EQ(Value(hol, "select count(*) from schedule where key = '^202612101001^01'").toInt(), 1);
  EXPECT_EQ(Schedule_Days("1001"), QStringList{"20261201"});
  ASSERT_EQ(Schedule_Store("1001", "홍길동", "20261202", 48, "취침"), 0);
  EXPECT_EQ(Value(hol, "select No from schedule where key = '^202612021001^48'").toString(), "48");
  EXPECT_EQ(Value(hol, "select code from schedule where key = '^202612021001^48'").toString(), "^1001");
  // a day another desk wrote into since this desk read it is not deleted; read again, it is
  const QStringList read = Schedule_Slots("1001", "20261201");
  ASSERT_EQ(Schedule_Store("1001", "홍길동", "20261201", 5, "다른 책상"), 0);
  bool changed = false;
  EXPECT_FALSE(Schedule_DeleteDay("1001", "20261201", &read, &changed));
  EXPECT_TRUE(changed);
  EXPECT_EQ(Schedule_Slots("1001", "20261201")[5], "다른 책상");
  const QStringList again = Schedule_Slots("1001", "20261201");
  ASSERT_TRUE(Schedule_DeleteDay("1001", "20261201", &again, &changed));
  EXPECT_FALSE(changed);
  ASSERT_EQ(Schedule_Store("1001", "홍길동", "20261201", 5, "다른 책상"), 0);
  // delete the day, then type again
  ASSERT_TRUE(Schedule_DeleteDay("1001", "20261201"));
  EXPECT_EQ(Value(hol, "select count(*) from schedule where ymd = '20261201'").toInt(), 0);
  ASSERT_EQ(Schedule_Store("1001", "홍길동", "20261201", 3, "다시"), 0);
  EXPECT_EQ(Schedule_Slots("1001", "20261201")[3], "다시");

  EXPECT_EQ(Schedule_SlotLabel(1), "00:00오전");
  EXPECT_EQ(Schedule_SlotLabel(24), "11:30오전");
  EXPECT_EQ(Schedule_SlotLabel(25), "12:00오후");
  EXPECT_EQ(Schedule_SlotLabel(26), "12:30오후");
  EXPECT_EQ(Schedule_SlotLabel(27), "01:00오후");
  EXPECT_EQ(Schedule_SlotLabel(48), "11:30오후");
}

// --- payments and total

TEST_F(WardTest, PaymentsOfOneDayAllKeptAcrossAdmissions) {
  Table(Db_Misu + ".mdb", 21, "misu");
  QString msg;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-01", "10000", "", "", &msg)) << msg.toStdString();
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-01", "20000", "500", "", &msg));
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 2, "2026-12-01", "30000", "", "", &msg));
  int64_t paid = 0;
  auto rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(paid, 30500);
  EXPECT_EQ(Payments_Read("1001", 2, &paid).size(), 1u);
  // an old key (date and chart number) is read as it stands and kept on an edit of the same date
  Row(Db_Misu + ".mdb", 21, "misu", {{"Key", "202611301001"}, {"code", "1001"}, {"YMD", "20261130"}, {"SPrice", 5000}, {"tn1", 1}});
  rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].key, "202611301001");
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-11-30", "6000", "", "202611301001", &msg));
  rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(rows[0].sprice, 6000);
  // a changed date moves the row: the old one goes, the sum paid stays
  const int64_t before = paid;
  QString moved;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-02", "6000", "", "202611301001", &msg, &moved));
  rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ(paid, before);
  EXPECT_EQ(rows.back().ymd, "20261202");
  EXPECT_EQ(rows.back().key, moved);
  EXPECT_TRUE(moved.startsWith("202612021001^")) << moved.toStdString();
  EXPECT_EQ(Value(Db_Misu + ".mdb", "select count(*) from misu where key = '202611301001'").toInt(), 0);
  // an emptied date deletes
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "", "6000", "", moved, &msg));
  rows = Payments_Read("1001", 1, &paid);
  EXPECT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].ymd, "20261201");
}

// A row another desk moved or deleted is not written again from a grid that still shows it: not by
// an edit of its amount, nor by a second move.
TEST_F(WardTest, PaymentMovedElsewhereIsNeitherWrittenAgainNorMovedTwice) {
  Table(Db_Misu + ".mdb", 21, "misu");
  QString msg, key, moved;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-01", "50000", "", "", &msg, &key));
  // the other desk moves it
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-03", "50000", "", key, &msg, &moved));
  struct Case {
    const char* date;
    const char* amount;
  } cases[] = {{"2026-12-01", "60000"}, {"2026-12-05", "50000"}, {"2026-12-03", "50000"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    bool stale = false;
    msg.clear();
    EXPECT_FALSE(Payment_Store("1001", "홍길동", 1, c.date, c.amount, "", key, &msg, nullptr, &stale));
    EXPECT_TRUE(stale);
    EXPECT_TRUE(msg.contains("다른 곳에서")) << msg.toStdString();
  }
  int64_t paid = 0;
  const auto rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].key, moved);
  EXPECT_EQ(paid, 50000);
  // the row as it stands now is edited under its own key
  bool stale = true;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-03", "50000", "1000", moved, &msg, &key, &stale));
  EXPECT_FALSE(stale);
  EXPECT_EQ(key, moved);

  // the freed key taken by another payment of its date: a grid that still shows the first payment
  // under it moves and edits nothing
  WardPayment shown;
  shown.key = key;
  shown.sprice = 50000;
  shown.dc = 1000;
  QString again;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-05", "50000", "1000", key, &msg, &moved, nullptr, &shown));
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-03", "70000", "", "", &msg, &again));
  ASSERT_EQ(again, key);
  for (const char* date : {"2026-12-03", "2026-12-07"}) {
    stale = false;
    EXPECT_FALSE(Payment_Store("1001", "홍길동", 1, date, "50000", "1000", key, &msg, nullptr, &stale, &shown)) << date;
    EXPECT_TRUE(stale);
  }
  const auto now = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(now.size(), 2u);
  EXPECT_EQ(paid, 121000);
}

TEST_F(WardTest, PaymentBadInputRefusedNothingOverwritten) {
  Table(Db_Misu + ".mdb", 21, "misu");
  QString msg;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-01", "10000", "", "", &msg));
  int64_t paid = 0;
  const QString key = Payments_Read("1001", 1, &paid)[0].key;
  struct Case {
    const char* date;
    const char* amount;
    const char* dc;
    const char* old;
    const char* msgStart;
  } cases[] = {{"", "5000", "", "", "입금일자를"},
               {"2026-13-01", "5000", "", "", "입금일자"},
               {"2026-12-01", "오천", "", "", "입금액"},
               {"2026-12-01", "5000", "1x", "", "할인액"},
               {"2026-12-01", "abc", "", "", "입금액"}};
  for (const Case& c : cases) {
    msg.clear();
    EXPECT_FALSE(Payment_Store("1001", "홍길동", 1, c.date, c.amount, c.dc, c.old, &msg)) << c.date << c.amount;
    EXPECT_TRUE(msg.startsWith(QString::fromUtf8(c.msgStart))) << msg.toStdString();
  }
  msg.clear();
  EXPECT_FALSE(Payment_Store("1001", "홍길동", 1, "2026-12-01", "x", "", key, &msg));
  auto rows = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].sprice, 10000);
}

// One desk of the two below: stores payments for one patient, column and day, and prints each
// acknowledged amount.
// Two desks storing payments of one patient on one day at once: every payment a desk was told is
// stored under its own key with its amount, none twice, every key within its column.
TEST_F(WardTest, TwoDesksStoringPaymentsForOnePatientLoseNone) {
  Table(Db_Misu + ".mdb", 21, "misu");
  auto misu = [](const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Db_Misu + ".mdb", Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  };
  Write_Path p;
  p.save = [](Desk_Log& log, int desk, int k) {
    Db_BusyTimeoutMs = 10000;
    Dialog_Script quiet;
    log.Start(k);
    QString msg, key;
    if (Payment_Store("1001", "홍길동", 1, "2026-12-01", QString::number(desk * 100000 + k), "", "", &msg, &key))
      log.Ok(key, k);
    else
      log.Refused(k);
  };
  p.check = [&](const QString& key, int desk, int k) {
    const QVariant amount = misu("SELECT SPrice FROM misu WHERE Key = ?", {key});
    if (amount.isNull()) return Held::Lost;
    return amount.toInt() == desk * 100000 + k && key.size() <= 25 ? Held::Whole : Held::Overwritten;
  };
  p.doubled = [&] { return misu("SELECT count(*) - count(DISTINCT SPrice) FROM misu").toInt(); };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, 150, root_->Root(), &failed);
  printf("two desks storing 150 payments each: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_EQ(t.acknowledged, 300);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  int64_t paid = 0;
  EXPECT_EQ(Payments_Read("1001", 1, &paid).size(), 300u);
}

// Two desks show one patient's days and type into the same slots, each from what it read a moment
// before (the clerk's typing between). A desk's text is "d<desk>k<k>", then "<" and the writer of the
// text it read. A text a desk was told was stored is still there, or was replaced by the other desk
// that had read it; never replaced unseen.
TEST_F(WardTest, TwoDesksTypingIntoTheSameSlotsNeverReplaceATextUnseen) {
  Table(Db_Holiday + ".mdb", 65, "schedule");
  auto where = [](int k, QString* day) {
    *day = QStringLiteral("202612%1").arg(1 + (k - 1) / 48, 2, 10, QLatin1Char('0'));
    return 1 + (k - 1) % 48;
  };
  Write_Path p;
  p.name = QStringLiteral("ward schedule");
  p.save = [where](Desk_Log& log, int desk, int k) {
    Dialog_Script quiet;
    QString day;
    const int slot = where(k, &day);
    const QString seen = Schedule_Slots("1001", day)[slot];
    const QString mine = QStringLiteral("d%1k%2").arg(desk).arg(k);
    usleep(10000);  // the typing
    log.Start(k);
    if (Schedule_Store("1001", "홍길동", day, slot, mine + "<" + seen.section('<', 0, 0), &seen) == 0) log.Ok(mine, k);
    else log.Refused(k);
  };
  p.check = [where](const QString& mine, int, int k) {
    QString day;
    const int slot = where(k, &day);
    Data_CloseAll();
    const QString stored = Schedule_Slots("1001", day)[slot];
    if (stored.isEmpty()) return Held::Lost;
    return stored.section('<', 0, 0) == mine || stored.section('<', 1) == mine ? Held::Whole : Held::Overwritten;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, 96, root_->Root(), &failed);
  printf("two desks typing 96 slots each: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GE(t.acknowledged, 96);  // a slot is refused only to a desk that another one stored before
  EXPECT_EQ(t.acknowledged + t.refused, 192);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
}

// Two desks add a room each to the room file from what their editor read a moment before. Every
// room a desk was told was saved is in the file afterwards.
TEST_F(WardTest, TwoDesksAddingRoomsToTheRoomFileLoseNone) {
  RoomFile("A^101^1\r\n");
  Write_Path p;
  p.name = QStringLiteral("room file");
  p.save = [](Desk_Log& log, int desk, int k) {
    Dialog_Script quiet;
    Spread list(0, 14), editor(20, 3);
    RoomFileRead read;
    IpList_Load(list, editor, 0, 0, &read);
    editor.SetMaxRows(editor.MaxRows() + 1);
    editor.SetText(editor.MaxRows(), 1, QStringLiteral("D%1").arg(desk));
    editor.SetText(editor.MaxRows(), 2, QString::number(k));
    editor.SetText(editor.MaxRows(), 3, "1");
    usleep(3000);  // the typing
    log.Start(k);
    QString msg;
    if (RoomFile_Save(editor, RoomFile_Path(), &msg, &read)) log.Ok(QStringLiteral("D%1^%2").arg(desk).arg(k), k);
    else log.Refused(k);
  };
  p.check = [](const QString&, int desk, int k) {
    for (const RoomLine& l : RoomFile_Read(RoomFile_Path()))
      if (l.ward == QStringLiteral("D%1").arg(desk) && l.room == QString::number(k)) return Held::Whole;
    return Held::Lost;
  };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, 40, root_->Root(), &failed);
  printf("two desks adding 40 rooms each: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_GE(t.acknowledged, 40);
  EXPECT_EQ(t.acknowledged + t.refused, 80);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(RoomFile_Read(RoomFile_Path()).size(), size_t(1 + t.acknowledged));
  // a file saved elsewhere since the editor read it is told, not replaced
  Spread list(0, 14), editor(20, 3);
  RoomFileRead read;
  IpList_Load(list, editor, 0, 0, &read);
  RoomFile("B^201^2\r\n");
  QString msg;
  bool stale = false;
  EXPECT_FALSE(RoomFile_Save(editor, RoomFile_Path(), &msg, &read, &stale));
  EXPECT_TRUE(stale);
  EXPECT_TRUE(msg.contains("다른 곳에서 바뀌어")) << msg.toStdString();
  ASSERT_EQ(RoomFile_Read(RoomFile_Path()).size(), 1u);
  EXPECT_EQ(RoomFile_Read(RoomFile_Path())[0].ward, "B");
}

// Two desks correcting the dates of the same stay's payments, each from what it read last, killed
// at random moments (half of them the moment a write is under way): after every round each payment
// is stored exactly once with its amount.
TEST_F(WardTest, TwoDesksMovingPaymentDatesUnderKillsDoubleAndLoseNone) {
  Table(Db_Misu + ".mdb", 21, "misu");
  constexpr int kPayments = 6;
  QSet<qlonglong> amounts;
  QString msg;
  for (int i = 1; i <= kPayments; ++i) {
    ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-01", QString::number(i * 10000), "", "", &msg)) << msg.toStdString();
    amounts << i * 10000;
  }
  const QString journal = Path_Local(Db_Misu + ".mdb") + "-journal";
  const QString logs[2] = {root_->Root() + "/move1.log", root_->Root() + "/move2.log"};
  auto desk = [&](int d, const QString& log) {
    Data_CloseAll();
    return Child_Start(log, [d](QFile& f) {
      Db_BusyTimeoutMs = 20000;
      for (int i = 0; i < 400; ++i) {
        int64_t paid = 0;
        const std::vector<WardPayment> rows = Payments_Read("1001", 1, &paid);
        if (rows.empty()) return 3;
        const WardPayment& p = rows[size_t((i * 7 + d) % int(rows.size()))];
        const QString date = QStringLiteral("2026-12-%1").arg(1 + (i * 3 + d) % 9, 2, 10, QLatin1Char('0'));
        QString m;
        bool stale = false;
        const bool ok = Payment_Store("1001", "홍길동", 1, date, QString::number(p.sprice), QString::number(p.dc), p.key, &m,
                                      nullptr, &stale, &p);
        if (!ok && !stale) return 4;  // a failure other than a row moved by the other desk
        f.write(ok ? "moved\n" : "stale\n");
        f.flush();
      }
      return 0;
    });
  };
  srandom(158);
  int kills = 0, moves = 0, stales = 0;
  for (int round = 0; round < 12; ++round) {
    SCOPED_TRACE(round);
    const pid_t a = desk(1, logs[0]);
    const pid_t b = desk(2, logs[1]);
    const bool onJournal = round % 2 == 0;
    const int after = 1 + int(random() % 200);
    int status = 0;
    if (Kill_When(a, [&] { return onJournal ? QFileInfo::exists(journal) && Log_Lines(logs[0]) > 0 : Log_Lines(logs[0]) >= after; },
                  &status))
      ++kills;
    else
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
    if (Kill_When(b, [&] { return Log_Lines(logs[1]) >= after / 2; }, &status))
      ++kills;
    else
      EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << WEXITSTATUS(status);
    for (const QString& log : logs) {
      QFile f(log);
      if (f.open(QIODevice::ReadOnly)) {
        const QByteArray all = f.readAll();
        moves += int(all.count("moved"));
        stales += int(all.count("stale"));
      }
    }
    Data_CloseAll();
    int64_t paid = 0;
    const std::vector<WardPayment> rows = Payments_Read("1001", 1, &paid);
    QSet<qlonglong> stored;
    QSet<QString> keys;
    for (const WardPayment& r : rows) {
      stored << r.sprice;
      keys << r.key;
    }
    ASSERT_EQ(int(rows.size()), kPayments);
    EXPECT_EQ(stored, amounts);
    EXPECT_EQ(int(keys.size()), kPayments);
    EXPECT_EQ(paid, 210000);
  }
  EXPECT_GT(moves, 100);
  printf("payment dates moved by two desks under %d kills: %d moves, %d refused as moved elsewhere; 6 payments, "
         "none doubled or lost\n",
         kills, moves, stales);
}

TEST_F(WardTest, PaymentKeysOfTheLongestChartNumberFitTheirColumn) {
  Table(Db_Misu + ".mdb", 21, "misu");
  const QString code = "123456789012345";  // the chart number column's width
  QString msg;
  for (int i = 1; i <= 35; ++i)
    ASSERT_TRUE(Payment_Store(code, "홍길동", 1, "2026-12-01", QString::number(i), "", "", &msg)) << i << msg.toStdString();
  // the day's serials are used up: refused with a word, nothing replaced
  EXPECT_FALSE(Payment_Store(code, "홍길동", 1, "2026-12-01", "999", "", "", &msg));
  EXPECT_TRUE(msg.startsWith("입금일자")) << msg.toStdString();
  int64_t paid = 0;
  const std::vector<WardPayment> rows = Payments_Read(code, 1, &paid);
  ASSERT_EQ(rows.size(), 35u);
  EXPECT_EQ(paid, 35 * 36 / 2);
  for (const WardPayment& r : rows) EXPECT_EQ(r.key.size(), 25) << r.key.toStdString();
}

TEST_F(AdmissionTest, NewColumnNeverReplacesAnAdmissionAnotherDeskStored) {
  // another desk stored admission 2 after this window read the patient
  Admission("1001", "00002", "B", "201", "20261110");
  g_->SetText(2, 2, "2026-12-01");
  QString msg;
  EXPECT_FALSE(Save(2, 2, QString(), &msg));
  EXPECT_FALSE(msg.isEmpty());
  EXPECT_EQ(Stored("1001^00002", "Inil").toString(), "20261110");
  EXPECT_EQ(Trim(Stored("1001^00002", "IpBil").toString()), "B");
}

TEST_F(AdmissionTest, StoredColumnWhoseReadFailsIsNotWritten) {
  Admission("1001", "00001", "A", "101", "20261101", 0, 1, {{"tt1", "9"}, {"SHTot", 12345}});
  std::vector<IpInfColumn> cols;
  IpInf_Search(*g_, "1001", &cols);
  ASSERT_EQ(cols.size(), 1u);
  g_->SetText(14, 1, "의사");
  // another workstation holds the file past every repeat of the read
  Data_CloseAll();
  const int wait = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 20;
  QString msg;
  bool ok = true;
  {
    auto holder = Database::Open(Db_IpInf + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(holder && holder->Exec("BEGIN EXCLUSIVE"));
    ok = Admission_Save(*g_, 1, 14, "1001", "홍길동", "1.보험입원", &msg, cols[0].key, cols[0].no);
    holder->Exec("COMMIT");
  }
  Db_BusyTimeoutMs = wait;
  EXPECT_FALSE(ok);
  EXPECT_TRUE(msg.contains("읽지 못해")) << msg.toStdString();
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();  // no write was tried
  EXPECT_EQ(Trim(Stored("1001^00001", "tt1").toString()), "9");
  EXPECT_EQ(Stored("1001^00001", "SHTot").toInt(), 12345);
  EXPECT_EQ(Trim(Stored("1001^00001", "IpBil").toString()), "A");
}

// The stay's months, across a year's end (the calculation reads the chart file of each).
TEST_F(WardTest, StayMonthsCrossTheYear) {
  EXPECT_EQ(Stay_Months("20071220", "20080105"), (QStringList{"0712", "0801"}));
  EXPECT_EQ(Stay_Months("20071101", "20071231"), (QStringList{"0711", "0712"}));
}

TEST_F(WardTest, RoundingOfSetting406) {
  struct Case {
    int k;
    int64_t d, want;
  } cases[] = {{1, 12399, 12300}, {2, 12301, 12400}, {2, 12300, 12300}, {3, 12350, 12400}, {3, 12250, 12200},
               {4, 12399, 12390}, {5, 12391, 12400}, {6, 12345, 12340}, {6, 12355, 12360}, {7, 12999, 12500},
               {8, 12501, 13000}, {9, 12750, 13000}, {9, 12250, 12000}, {11, 12399, 12350}, {12, 12301, 12350},
               {13, 12325, 12300}, {13, 12375, 12400}, {0, 12345, 12345}, {10, 12345, 12345}, {21, 12345, 12345}};
  for (const Case& c : cases) {
    Setup_Ary(406) = QStringLiteral("%1.규칙").arg(c.k, 2, 10, QLatin1Char('0'));
    EXPECT_EQ(IpTotal_Round(c.d), c.want) << c.k << " " << c.d;
  }
}

}  // namespace
}  // namespace qel::test
