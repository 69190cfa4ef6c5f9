// The payment ledger's waiting list and reservations, the removal from the waiting list with its
// dBASE mirror, the patient searches, the pick into a reservation and the two list prints.
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QLineEdit>
#include <QTabWidget>
#include <QTest>
#include <QUdpSocket>
#include <shapefil.h>
#include <memory>

#include "core/patient_helpers.h"
#include "desk/ledger/frm_list.h"
#include "desk/ledger/ledger_lists.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "reception/waitsys.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test {

class LedgerListsTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Db_Person = Setup_Ary(26);
    Db_Reserve = "C:\\QEL\\DB\\RESERVE";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
    {
      auto db = Database::Open(Db_Reserve + ".mdb", Database::Create);
      Schema_CreateTable(*db, 59);
      auto side = Database::Open(Person_SidePath(Db_Person + ".mdb"), Database::Create);
      Schema_CreateTable(*side, 18);
    }
    Hand_Mode = 0;
    Hand_ChartNo.clear();
    Hand_AddReserve = false;
  }
  void TearDown() override {
    Db_Person.clear();
    Db_Reserve.clear();
    LedgerTest::TearDown();
  }
  void Patient(const QString& code, const QString& name, const QString& id = "7501011234567") {
    Insert_Row(Db_Person + ".mdb", "person", {{"code", code}, {"nm", name}, {"id", id}});
    Insert_Row(Person_SidePath(Db_Person + ".mdb"), "personsub", {{"code", code}});
  }
  int Reservations() {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT count(*) FROM reserve").toInt();
  }
  QVariant VisitCol(const QString& ymd, const QString& code, const QString& col) {
    auto db = Database::Open(ListFile(ymd.left(4).toInt()), Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM list WHERE Key = ?", {ymd + code});
  }
  // A patient with one reservation on 2026-12-17 at 09:30, the ledger on screen listing it, its
  // reservation grid open for typing.
  std::unique_ptr<frmList> Reserved_OnScreen(const QString& code, const QString& name) {
    Patient(code, name);
    Insert_Row(Db_Reserve + ".mdb", "reserve", {{"Key", "20261217" + code}, {"code", code}, {"YMD", "20261217"},
                                                {"Nm", name}, {"Tme", "09:30:00"}, {"tn1", 1}});
    Hand_Mode = 2;
    auto w = std::make_unique<frmList>();
    w->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(w.get()));
    w->Form_Activate();
    EXPECT_EQ(w->ListSpread[2]->GetText(1, 2), code);
    w->ListSpread[2]->SetOperationMode(Spread::OperationModeNormal);
    return w;
  }
  QString Reserve_Stored(const QString& col) {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT " + col + " FROM reserve").toString().trimmed();
  }
  // A click makes the cell of the first reservation current, the first key typed opens its editor
  // over the text, then the rest and Enter; waits for a message or the edit's end.
  void Type_IntoReservation(frmList& w, int col, const QString& text) {
    ASSERT_TRUE(Grid_Click(w.ListSpreadView[2], 1, col, Qt::LeftButton));
    Type_Keys(text.left(1));
    ASSERT_TRUE(w.ListSpread[2]->IsEditMode()) << Focus_Name().toStdString();
    Type_Keys(text.mid(1));
    Type_Key(Qt::Key_Return);
    for (int i = 0; i < 500 && script_->Messages().isEmpty() && w.ListSpread[2]->IsEditMode(); ++i) QTest::qWait(10);
  }
};

TEST_F(LedgerListsTest, WaitingListStatusAndVisitsOnHold) {
  Visit("20261217", "1", {{"sw1", 1}, {"Tme", "09:00:00"}, {"Nw", -1}, {"gb1", 1}, {"tt2", "1"}});
  Visit("20261217", "2", {{"sw1", 2}, {"Tme", "09:10:00"}, {"gb1", 0}});
  Visit("20261217", "3", {{"sw1", 9}, {"Tme", "09:20:00"}});
  Visit("20261217", "4", {{"sw1", 0}, {"Tme", "09:30:00"}});
  Spread g;
  WaitListQuery q;
  q.from = q.to = "20261217";
  q.insItems = {"00.일반외래", "01.보험외래"};
  EXPECT_EQ(WaitList_Fill(g, q), 2);
  EXPECT_EQ(g.MaxRows(), 22);  // 20 spare rows stay at the end
  EXPECT_EQ(g.GetText(1, 2), "환자1(신");
  EXPECT_EQ(g.GetText(1, 5), "3검지");
  EXPECT_EQ(g.GetText(1, 6), "01.보험외래");
  EXPECT_EQ(g.GetText(2, 5), "2보류");
  Setup_Ary(305) = "YES";
  EXPECT_EQ(WaitList_Fill(g, q), 1);
  q.status = 5;
  EXPECT_EQ(WaitList_Fill(g, q), 1);
  EXPECT_EQ(g.GetText(1, 1), "3");

  const QString none[4] = {"", "", "", ""};
  EXPECT_EQ(WaitList_StatusText(3, none), "");
  const QString rooms[4] = {"2", "0", "1", "2"};
  EXPECT_EQ(WaitList_StatusText(1, rooms), "4방종");
}

TEST_F(LedgerListsTest, PendingReservationsUpToNowWithYes1) {
  Visit("20261217", "1", {{"sw1", 1}, {"Tme", "09:00:00"}});
  Patient("501", "예약환자", "8001011234567");
  Insert_Row(Db_Reserve + ".mdb", "reserve", {{"Key", "20261217501"}, {"code", "501"}, {"YMD", "20261217"}, {"Nm", "예약"},
                                              {"Tme", "09:30:00"}, {"tn1", 1}});
  Insert_Row(Db_Reserve + ".mdb", "reserve", {{"Key", "20261217502"}, {"code", "502"}, {"YMD", "20261217"}, {"Nm", "늦게"},
                                              {"Tme", "10:30:00"}, {"tn1", 1}});
  Insert_Row(Db_Reserve + ".mdb", "reserve", {{"Key", "20261217503"}, {"code", "503"}, {"YMD", "20261217"}, {"Nm", "완료"},
                                              {"Tme", "08:30:00"}, {"tn1", 9}});
  Spread g;
  WaitListQuery q;
  q.from = q.to = "20261217";
  EXPECT_EQ(WaitList_Fill(g, q), 1);
  Setup_Ary(100) = "YES";
  EXPECT_EQ(WaitList_Fill(g, q), 3);
  Setup_Ary(100) = "YES1";  // the clock stands at 10:00
  EXPECT_EQ(WaitList_Fill(g, q), 2);
  bool found = false;
  for (int r = 1; r <= 2; ++r)
    if (g.GetText(r, 1) == "501") {
      found = true;
      EXPECT_EQ(g.GetText(r, 3), "8001011234567");
      EXPECT_EQ(g.GetText(r, 6), "예약환자");
      EXPECT_EQ(g.GetText(r, 10), "00.All");
    }
  EXPECT_TRUE(found);
}

TEST_F(LedgerListsTest, RemovalDeletesOnlyARowWithoutSlipAndAmountAndTheMirrorFollows) {
  Setup_Ary(255) = "C:\\QEL\\VISION";
  ASSERT_TRUE(ListDbf_Create(Setup_Ary(255)));
  struct Case {
    const char* code;
    QVariantMap more;
    bool slip;
    bool deleted;
  } const cases[] = {
      {"10", {}, false, true},
      {"11", {{"HPrice", 500}}, false, false},
      {"12", {{"IPrice", 500}}, false, false},
      {"13", {{"SPrice", 3000}}, false, false},  // an amount received is never deleted either
      {"14", {{"MPrice", 100}}, false, false},
      {"15", {}, true, false},
  };
  {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e)) << e.text.toStdString();
  }
  const QByteArray dbf = QFile::encodeName(Path_Local("C:\\QEL\\VISION\\list.dbf"));
  for (const Case& c : cases) {
    QVariantMap more = c.more;
    more.insert("sw1", 1);
    Visit("20261217", c.code, more);
    if (c.slip) Insert_Row("C:\\QEL\\DB\\CH2612.mdb", "slip", {{"Key", QString("20261217") + c.code + "^01"}});
    DBFHandle h = DBFOpen(dbf.constData(), "rb+");
    const int rec = DBFGetRecordCount(h);
    DBFWriteStringAttribute(h, rec, DBFGetFieldIndex(h, "Key"), (QByteArray("20261217") + c.code).constData());
    DBFWriteDoubleAttribute(h, rec, DBFGetFieldIndex(h, "sw1"), 1);
    DBFClose(h);
  }
  for (const Case& c : cases) {
    const WaitRemove r = WaitList_Remove(c.code, "20261217");
    EXPECT_EQ(r, c.deleted ? WaitRemove::Deleted : WaitRemove::Held) << c.code;
    const QVariant sw1 = VisitCol("20261217", c.code, "sw1");
    if (c.deleted)
      EXPECT_TRUE(sw1.isNull()) << c.code;
    else
      EXPECT_EQ(sw1.toInt(), 0) << c.code;
  }
  DBFHandle h = DBFOpen(dbf.constData(), "rb");
  for (int i = 0; i < DBFGetRecordCount(h); ++i) {
    const QString key = QString::fromLatin1(DBFReadStringAttribute(h, i, DBFGetFieldIndex(h, "Key"))).trimmed();
    const bool deleted = DBFIsRecordDeleted(h, i);
    EXPECT_EQ(deleted, key == "2026121710") << key.toStdString();
    if (!deleted) EXPECT_EQ(DBFReadIntegerAttribute(h, i, DBFGetFieldIndex(h, "sw1")), 0) << key.toStdString();
  }
  DBFClose(h);
  EXPECT_EQ(WaitList_Remove("99", "20261217"), WaitRemove::NoRow);
  EXPECT_EQ(Db_List, "C:\\QEL\\DB\\LIST2020");
  EXPECT_EQ(Db_Chart, "C:\\QEL\\DB\\CH2001");
}

// A chart file that is there but cannot be read (held past the wait, damaged) is no "no order page":
// the zero-amount visit row is kept, only taken off the waiting list, and the window says why.
TEST_F(LedgerListsTest, UnreadChartFileKeepsTheVisitRow) {
  {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612", &e)) << e.text.toStdString();
  }
  const QString chart = "C:\\QEL\\DB\\CH2612.mdb";
  Db_BusyTimeoutMs = 100;
  int n = 30;
  for (const bool damaged : {false, true}) {
    SCOPED_TRACE(damaged ? "damaged" : "locked");
    const QString code = QString::number(++n);
    Visit("20261217", code, {{"sw1", 1}});
    std::unique_ptr<Database> holder;
    holder = Db_MakeUnreadable(chart, damaged);
    QString path;
    EXPECT_EQ(WaitList_Remove(code, "20261217", &path), WaitRemove::HeldUnread);
    EXPECT_EQ(path, chart);
    EXPECT_EQ(VisitCol("20261217", code, "sw1").toInt(), 0);  // kept, off the waiting list
  }
  // "대기자삭제" of the window says why the row stays
  Visit("20261217", "33", {{"sw1", 1}});
  {
    frmList w;
    w.Form_Activate();
    ASSERT_EQ(w.ListSpread[0]->GetText(1, 1), "33");
    w.ListSpread[0]->SetActiveCell(1, 1);
    script_ = std::make_unique<Dialog_Script>();
    w.SSCommand1_Click();
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages()[0].contains("읽을 수 없어")) << script_->Messages()[0].toStdString();
    EXPECT_TRUE(script_->Messages()[0].contains(chart)) << script_->Messages()[0].toStdString();
    EXPECT_EQ(VisitCol("20261217", "33", "sw1").toInt(), 0);
  }
  Db_BusyTimeoutMs = 5000;
  // a month without a chart file has no order page: the row goes
  QFile::remove(Path_Local(chart));
  Visit("20261217", "40", {{"sw1", 1}});
  EXPECT_EQ(WaitList_Remove("40", "20261217"), WaitRemove::Deleted);
  EXPECT_TRUE(VisitCol("20261217", "40", "sw1").isNull());
}

TEST_F(LedgerListsTest, TheWindowSendsDelAndRefreshes) {
  QUdpSocket rx;
  ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
  WaitSys_Ports[0] = WaitSys_Ports[1] = WaitSys_Ports[2] = rx.localPort();
  Setup_Ary(261) = "YES";
  Setup_Ary(262) = "127.0.0.1";
  Visit("20261217", "10", {{"sw1", 1}});
  frmList w;
  w.Form_Activate();
  ASSERT_EQ(w.ListSpread[0]->GetText(1, 1), "10");
  w.ListSpread[0]->SetActiveCell(1, 1);
  w.SSCommand1_Click();
  EXPECT_EQ(w.ListSpread[0]->GetText(1, 1), "");
  EXPECT_TRUE(VisitCol("20261217", "10", "sw1").isNull());
  QStringList got;
  for (int i = 0; i < 30 && got.isEmpty(); ++i) {
    rx.waitForReadyRead(100);
    while (rx.hasPendingDatagrams()) {
      QByteArray b(int(rx.pendingDatagramSize()), 0);
      rx.readDatagram(b.data(), b.size());
      got << Cp949_Decode(b);
    }
  }
  ASSERT_FALSE(got.isEmpty());
  EXPECT_TRUE(got[0].contains("^Del")) << got[0].toStdString();
  WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
}

TEST_F(LedgerListsTest, ReservationRowsSaveAtOnceAndStayOneReservation) {
  Patient("700", "김예약");
  Hand_Mode = 2;
  frmList w;
  w.Form_Activate();
  Spread& g = *w.ListSpread[2];
  g.SetOperationMode(Spread::OperationModeNormal);
  // a date without a chart number is not saved
  g.SetText(1, 1, "2026-12-20");
  emit g.Change(1, 1);
  EXPECT_EQ(Reservations(), 0);
  // typing the chart number fills the name and saves
  g.SetText(1, 2, "700");
  emit g.Change(2, 1);
  EXPECT_EQ(g.GetText(1, 3), "김예약");
  EXPECT_EQ(Reservations(), 1);
  EXPECT_EQ(g.GetText(1, 9), "20261220700");
  // Enter on an empty time writes the current time and saves
  g.SetActiveCell(1, 4);
  w.ListSpread2_Enter();
  EXPECT_EQ(g.GetText(1, 4), "10:00:00");
  // a second edit of the new row, and a change of its date, keep one reservation
  g.SetText(1, 5, "메모");
  emit g.Change(5, 1);
  g.SetText(1, 1, "2026-12-21");
  emit g.Change(1, 1);
  EXPECT_EQ(Reservations(), 1);
  {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    EXPECT_EQ(db->Scalar("SELECT Key FROM reserve").toString().trimmed(), "20261221700");
    EXPECT_EQ(db->Scalar("SELECT Tme FROM reserve").toString().trimmed(), "10:00:00");
    EXPECT_EQ(db->Scalar("SELECT tn1 FROM reserve").toInt(), 1);
  }
  // erasing the chart number of a new row does nothing; of a stored row deletes it
  g.SetText(2, 1, "2026-12-20");
  emit g.Change(2, 2);
  EXPECT_EQ(Reservations(), 1);
  g.SetText(1, 2, "");
  emit g.Change(2, 1);
  EXPECT_EQ(Reservations(), 0);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
}

// A date or time typed into an empty reservation cell and Enter: the typed value is kept and saved
// (Enter's KeyDown comes before the editor's commit; the cell was read empty and filled with today or
// now); an empty cell left by Enter still gets today or now.
TEST_F(LedgerListsTest, ATypedDateOrTimeIsKeptOnEnter) {
  Patient("700", "김예약");
  Patient("701", "이예약");
  Hand_Mode = 2;
  frmList w;
  w.show();
  w.activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
  w.Form_Activate();
  Spread& g = *w.ListSpread[2];
  SpreadView* view = w.ListSpreadView[2];
  ASSERT_TRUE(Grid_Click(view, 0, 1, Qt::LeftButton));
  ASSERT_EQ(g.OperationMode(), Spread::OperationModeNormal);
  auto typeEnter = [&](int row, int col, const QString& text) {
    ASSERT_TRUE(Grid_Click(view, row, col, Qt::LeftButton));
    if (!text.isEmpty()) {
      Type_Keys(text);
      ASSERT_TRUE(g.IsEditMode()) << Focus_Name().toStdString();
    }
    Type_Key(Qt::Key_Return);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !g.IsEditMode(); }, 5000));
  };
  struct Case {
    int row;
    QString date, time;      // typed; empty: Enter on the empty cell
    QString key, tme;        // stored
  } cases[] = {
      {1, "2026-12-24", "09:15", "20261224700", "09:15"},
      {2, "", "", "20261217701", "10:00:00"},
  };
  const QStringList codes = {"700", "701"};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    typeEnter(c.row, 1, c.date);
    EXPECT_EQ(g.GetText(c.row, 1), c.date.isEmpty() ? QString("2026-12-17") : c.date);
    typeEnter(c.row, 2, codes[c.row - 1]);
    typeEnter(c.row, 4, c.time);
    EXPECT_EQ(g.GetText(c.row, 4).left(c.tme.size()), c.tme);
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    EXPECT_EQ(db->Scalar("SELECT Key FROM reserve WHERE code = ?", {codes[c.row - 1]}).toString().trimmed(), c.key);
    EXPECT_EQ(db->Scalar("SELECT Tme FROM reserve WHERE code = ?", {codes[c.row - 1]}).toString().trimmed().left(c.tme.size()),
              c.tme);
  }
  EXPECT_EQ(Reservations(), 2);
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  w.close();
}

TEST_F(LedgerListsTest, ReservationQueryDeleteAndTheRoomMessage) {
  QUdpSocket rx;
  ASSERT_TRUE(rx.bind(QHostAddress("127.0.0.1"), 0));
  WaitSys_Ports[0] = WaitSys_Ports[1] = WaitSys_Ports[2] = rx.localPort();
  Setup_Ary(261) = "YES";
  Setup_Ary(262) = "127.0.0.1";
  Insert_Row(Db_Reserve + ".mdb", "reserve", {{"Key", "20261217800"}, {"code", "800"}, {"YMD", "20261217"}, {"Nm", "박"},
                                              {"Tme", "09:30"}, {"gb1", 1}, {"gb2", 2}, {"tn1", 9}});
  Hand_Mode = 2;
  frmList w;
  w.Form_Activate();
  Spread& g = *w.ListSpread[2];
  ASSERT_EQ(g.GetText(1, 2), "800");
  EXPECT_EQ(g.GetText(1, 4), "09:30:00");
  EXPECT_EQ(g.GetText(1, 6), "01.내과");
  EXPECT_EQ(g.GetText(1, 7), "2.제2진료실");
  g.SetOperationMode(Spread::OperationModeNormal);
  g.SetValue(1, 7, "1");  // the room chosen
  emit g.Change(7, 1);
  QStringList got;
  for (int i = 0; i < 30 && got.isEmpty(); ++i) {
    rx.waitForReadyRead(100);
    while (rx.hasPendingDatagrams()) {
      QByteArray b(int(rx.pendingDatagramSize()), 0);
      rx.readDatagram(b.data(), b.size());
      got << Cp949_Decode(b);
    }
  }
  ASSERT_FALSE(got.isEmpty());
  EXPECT_TRUE(got[0].contains("^Ins1^800^")) << got[0].toStdString();
  WaitSys_Ports[0] = 9010, WaitSys_Ports[1] = 9020, WaitSys_Ports[2] = 9030;
  g.SetActiveCell(1, 1);
  w.SSCommand6_Click();
  EXPECT_EQ(Reservations(), 0);
  EXPECT_EQ(g.GetText(1, 2), "");
}

TEST_F(LedgerListsTest, SearchesByEachFieldWithBoundText) {
  for (const char* c : {"12", "120", "1289", "13", "12999", "11"}) Patient(c, QString("환자") + c);
  Patient("500", "O'Neil", "9001011111111");
  Spread g;
  EXPECT_EQ(Patient_Search(g, 0, "12", true, false), 3);
  EXPECT_EQ(g.GetText(1, 1), "12");
  EXPECT_EQ(g.GetText(2, 1), "120");
  EXPECT_EQ(g.GetText(3, 1), "1289");
  EXPECT_EQ(Patient_Search(g, 1, "O'Neil", true, false), 1);
  EXPECT_EQ(Patient_Search(g, 1, "Neil", true, false), 0);
  EXPECT_EQ(Patient_Search(g, 1, "Neil", true, true), 1);
  EXPECT_EQ(Patient_Search(g, 1, "%", true, true), 0);  // a wildcard typed is a character
  EXPECT_EQ(Patient_Search(g, 2, "900101", true, false), 1);
  EXPECT_EQ(Patient_Search(g, 0, "", true, false), 0);
  // beside the reservations: numbers begin with the text, names contain it
  EXPECT_EQ(Patient_Search(g, 0, "12", false, false), 4);
  EXPECT_EQ(Patient_Search(g, 1, "환자1", false, false), 6);
  EXPECT_EQ(g.MaxRows(), 36);
}

TEST_F(LedgerListsTest, PickIntoTheReservationRowAndTheListPrints) {
  Patient("700", "김예약");
  Hand_Mode = 2;
  frmList w;
  w.Form_Activate();
  w.NmText1[0]->setText("700");
  QTest::keyClick(w.NmText1[0], Qt::Key_Return);
  ASSERT_EQ(w.NmSpread->GetText(1, 1), "700");
  Spread& g = *w.ListSpread[2];
  w.NmSpread_DblClick(1, 1);  // the grid is in its selection mode: nothing
  EXPECT_EQ(g.GetText(1, 2), "");
  g.SetOperationMode(Spread::OperationModeNormal);
  g.SetText(1, 1, "2026-12-20");
  g.SetActiveCell(1, 2);
  w.NmSpread_DblClick(1, 2);  // an empty row: nothing
  EXPECT_EQ(g.GetText(1, 2), "");
  w.NmSpread_DblClick(1, 1);
  EXPECT_EQ(g.GetText(1, 2), "700");
  EXPECT_EQ(g.GetText(1, 3), "김예약");
  EXPECT_EQ(Reservations(), 1);

  Print_Recorder rec;
  w.txtRes[0]->setText("0");
  w.txtRes[1]->setText("");
  w.SSCommand8_Click();
  w.SSCommand7_Click();
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_FALSE(rec.Jobs()[0].raw);
  EXPECT_FALSE(rec.Jobs()[0].doc.Steps().empty());
}

}  // namespace qel::test

namespace qel::test {

// A reservation's name typed longer than the record's 12-byte name field is told at its cell and the row
// is not saved (before, it was cut at the save without a word); a name that fits is saved as typed.
TEST_F(LedgerListsTest, ATypedReservationNameTooLongIsToldAtItsCell) {
  Patient("701", "박예약");
  Hand_Mode = 2;
  frmList w;
  w.Form_Activate();
  Spread& g = *w.ListSpread[2];
  g.SetOperationMode(Spread::OperationModeNormal);
  g.SetText(1, 1, "2026-12-20");
  g.SetText(1, 2, "701");
  emit g.Change(2, 1);
  ASSERT_EQ(Reservations(), 1);
  auto stored = [&] {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT Nm FROM reserve").toString().trimmed();
  };
  const struct {
    const char* typed;
    int col;  // the column whose change saves the row
    bool told;
    const char* kept;
  } cases[] = {
      {"A김철수박영희최민서윤", 3, true, "박예약"},  // 21 bytes
      {"홍길수박영희최", 3, true, "박예약"},          // 14 bytes
      {"홍길수박영희최", 5, true, "박예약"},          // the row saved by another cell keeps the rule
      {"홍길수박영희", 3, false, "홍길수박영희"},     // 12 bytes: fits
      {"AB김철수박영", 3, false, "AB김철수박영"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    script_ = std::make_unique<Dialog_Script>();
    g.SetText(1, 3, QString::fromUtf8(c.typed));
    emit g.Change(c.col, 1);
    // the cell's Enter and its edit both tell the change: told once, after the grid's handling
    emit g.Change(c.col, 1);
    EXPECT_EQ(stored(), QString::fromUtf8(c.kept));
    for (int i = 0; i < 20 && script_->Messages().isEmpty(); ++i) QCoreApplication::processEvents();
    if (!c.told) {
      EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
      continue;
    }
    ASSERT_EQ(script_->Messages().size(), 1);
    const QString m = script_->Messages()[0];
    EXPECT_TRUE(m.startsWith(QString("예약 1번째 줄의 이름(") + QString::fromUtf8(c.typed))) << m.toStdString();
    EXPECT_TRUE(m.contains("12바이트")) << m.toStdString();
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.ActiveCol(), 3);
  }
}

}  // namespace qel::test

namespace qel::test {

// The same typed into the reservation grid on screen: a long name typed into the name cell and
// Enter is told once, after the cell's edit (a message box inside the edit left its editor a key
// event after the editor was gone); a shorter name typed over it then is saved and not told.
TEST_F(LedgerListsTest, ALongNameTypedIntoTheCellIsToldOnceAfterTheEdit) {
  const auto w = Reserved_OnScreen("702", "최예약");
  ASSERT_FALSE(HasFailure());
  Type_IntoReservation(*w, 3, "Kim Chulsoo Park");
  for (int i = 0; i < 500 && script_->Messages().isEmpty(); ++i) QTest::qWait(10);
  ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
  EXPECT_TRUE(script_->Messages()[0].contains("Kim Chulsoo Park")) << script_->Messages()[0].toStdString();
  EXPECT_EQ(Reserve_Stored("Nm"), "최예약");
  script_ = std::make_unique<Dialog_Script>();
  Type_IntoReservation(*w, 3, "Kim Park");
  EXPECT_FALSE(w->ListSpread[2]->IsEditMode());
  EXPECT_EQ(Reserve_Stored("Nm"), "Kim Park");
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
}

}  // namespace qel::test

namespace qel::test {

// A reservation's memo longer than the record's 50-byte memo field is told at its cell and the row is
// not saved, whichever cell's change saves it (before, the store cut it without a word); a memo that
// fits is saved as typed.
TEST_F(LedgerListsTest, AReservationMemoTooLongIsToldAtItsCell) {
  Patient("703", "정예약");
  Hand_Mode = 2;
  frmList w;
  w.Form_Activate();
  Spread& g = *w.ListSpread[2];
  g.SetOperationMode(Spread::OperationModeNormal);
  g.SetText(1, 1, "2026-12-20");
  g.SetText(1, 2, "703");
  emit g.Change(2, 1);
  ASSERT_EQ(Reservations(), 1);
  auto stored = [&] {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadOnly);
    return db->Scalar("SELECT Mem FROM reserve").toString().trimmed();
  };
  const QString fits = QString("초진상담").repeated(6) + "AB";  // 50 bytes
  const struct {
    QString typed;
    int col;
    bool told;
    QString kept;
  } cases[] = {
      {fits + "C", 5, true, ""},  // 51 bytes
      {QString("다음주 재진 예약 확인 전화").repeated(3), 5, true, ""},
      {fits + "C", 3, true, ""},  // saved by the name's cell: the same rule
      {fits, 5, false, fits},
      {"재진", 5, false, "재진"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed.toStdString());
    script_ = std::make_unique<Dialog_Script>();
    g.SetText(1, 5, c.typed);
    emit g.Change(c.col, 1);
    emit g.Change(c.col, 1);  // told once
    EXPECT_EQ(stored(), c.kept);
    for (int i = 0; i < 20 && script_->Messages().isEmpty(); ++i) QCoreApplication::processEvents();
    if (!c.told) {
      EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
      continue;
    }
    ASSERT_EQ(script_->Messages().size(), 1);
    const QString m = script_->Messages()[0];
    EXPECT_TRUE(m.startsWith("예약 1번째 줄의 메모(" + c.typed + ")가 ")) << m.toStdString();
    EXPECT_TRUE(m.contains("메모 칸(50바이트")) << m.toStdString();
    EXPECT_EQ(g.ActiveRow(), 1);
    EXPECT_EQ(g.ActiveCol(), 5);
  }
}

}  // namespace qel::test

namespace qel::test {

// A reservation time typed in the shapes a clerk types ("1100", "930", "9:30") is stored as the
// record's hh:mm:ss and shown so after the list is read again (before, "1100" was stored as typed,
// shown blank and lost at the row's next save); a text that is no time is told naming its cell and
// not stored; a stored time of another shape is shown, never blank.
TEST_F(LedgerListsTest, ATypedTimeIsKeptAsTheRecordHoldsIt) {
  const auto window = Reserved_OnScreen("703", "한시간");
  ASSERT_FALSE(HasFailure());
  frmList& w = *window;
  Spread& g = *w.ListSpread[2];
  auto stored = [&] { return Reserve_Stored("Tme"); };
  auto typeTime = [&](const QString& time) { Type_IntoReservation(w, 4, time); };
  const struct {
    const char* typed;
    const char* kept;
  } good[] = {{"1100", "11:00:00"}, {"930", "09:30:00"}, {"9:45", "09:45:00"}, {"14:05", "14:05:00"},
              {"083015", "08:30:15"}, {"17:20:10", "17:20:10"}};
  for (const auto& c : good) {
    SCOPED_TRACE(c.typed);
    typeTime(QString::fromLatin1(c.typed));
    EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
    EXPECT_EQ(stored(), c.kept);
    EXPECT_EQ(g.GetText(1, 4), c.kept);
    // read again: the cell shows the stored time
    w.ListCom_Click(2);
    EXPECT_EQ(g.GetText(1, 4), c.kept);
  }
  const char* bad[] = {"2500", "1160", "11", "abc", "11:5"};
  for (const char* b : bad) {
    SCOPED_TRACE(b);
    script_ = std::make_unique<Dialog_Script>();
    typeTime(QString::fromLatin1(b));
    ASSERT_EQ(script_->Messages().size(), 1) << script_->Messages().join("|").toStdString();
    EXPECT_TRUE(script_->Messages()[0].contains("1번째 줄의 시간(" + QString::fromLatin1(b) + ")"))
        << script_->Messages()[0].toStdString();
    EXPECT_EQ(stored(), "17:20:10");
    EXPECT_EQ(g.GetText(1, 4), QString::fromLatin1(b));  // kept as typed to be mended
    g.SetText(1, 4, "17:20:10");
    w.ListCom_Click(2);
  }
  // a time stored by an older save in another shape shows as the time it reads, or as stored
  {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadWrite);
    db->Exec("UPDATE reserve SET Tme = '1100'");
  }
  w.ListCom_Click(2);
  EXPECT_EQ(g.GetText(1, 4), "11:00:00");
  {
    auto db = Database::Open(Db_Reserve + ".mdb", Database::ReadWrite);
    db->Exec("UPDATE reserve SET Tme = '11시'");
  }
  w.ListCom_Click(2);
  EXPECT_EQ(g.GetText(1, 4), "11시");
}

}  // namespace qel::test
