// The reception's small services: sealed login passwords, relay replies and their sender, the
// vaccination notice, and the side lists of the patient (family, visits, exam rows).
#include <gtest/gtest.h>

#include <QFile>
#include <QHostAddress>

#include "core/base64.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "reception/login_secrets.h"
#include "reception/person_layouts.h"
#include "reception/relay_reply.h"
#include "reception/side_records.h"
#include "reception/vacc_due.h"
#include "tests/support/visit_root.h"

namespace qel::test {

// Works on real files under the temporary root of the visit fixture: a test seeds ini files or
// databases, calls a service and compares what it returns, shows or leaves behind. The database
// paths are process-wide globals, set by a test before its first save and emptied by the tear-down
// for the next one.
class ServicesTest : public VisitRootTest {
 public:
  void SetUp() override {
    VisitRootTest::SetUp();
    Clock_Set(QDateTime(QDate(2008, 3, 15), QTime(9, 0)));
  }
  void TearDown() override {
    VisitRootTest::TearDown();
    Db_Vac.clear();
    Db_Person.clear();
    Db_LabEtc.clear();
    Db_List.clear();
  }
  QByteArray Read(const QString& path) {
    QFile f(root_->Local(path));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ServicesTest, PlainPasswordsAreReadOnceAndStoredSealed) {
  // The first line is the id, here with a trailing blank that must not come back; the second is
  // the password.
  root_->WriteFile("c:\\qel\\nhic.ini", "user01 \r\nsecret-pw\r\n");
  // The old file held the password as UTF-16 bytes in Base64.
  QByteArray utf16;
  // Low byte first: 인 is U+C778 and gives 78 C7.
  for (QChar c : QString("인증암호")) utf16 += char(c.unicode() & 0xFF), utf16 += char(c.unicode() >> 8);
  root_->WriteFile("c:\\qel\\npki.ini", "[npki]\r\nrow=3\r\npw=" + B64_Encode(utf16).toLatin1() + "\r\nautologin=1\r\n");

  QString id, pw;
  // The read has a side effect: it returns the plain password and rewrites the file with that line
  // sealed, leaving the id readable. The raw bytes are therefore looked at after it.
  ASSERT_TRUE(NhicLogin_Read(&id, &pw));
  EXPECT_EQ(id, "user01");
  EXPECT_EQ(pw, "secret-pw");
  const QByteArray nhic = Read("c:\\qel\\nhic.ini");
  EXPECT_FALSE(nhic.contains("secret-pw"));
  EXPECT_TRUE(nhic.startsWith("user01"));
  // The key file is the install user's alone.
  const QFileDevice::Permissions perms = QFile::permissions(root_->Local(Secret_KeyFile));
  EXPECT_TRUE(perms & QFileDevice::ReadOwner);
  EXPECT_FALSE(perms & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

  int32_t row = 0, autoLogin = 0;
  QString npki;
  Npki_Read(&row, &npki, &autoLogin);
  EXPECT_EQ(row, 3);
  EXPECT_EQ(autoLogin, 1);
  EXPECT_EQ(npki, "인증암호");
  // Base64 is only an encoding, so the encoded form that stood in the file must be gone too.
  EXPECT_FALSE(Read("c:\\qel\\npki.ini").contains(B64_Encode(utf16).toLatin1()));

  // Read again from the sealed files: the same passwords.
  ASSERT_TRUE(NhicLogin_Read(&id, &pw));
  EXPECT_EQ(pw, "secret-pw");
  Npki_Read(&row, &npki, &autoLogin);
  EXPECT_EQ(npki, "인증암호");

  // Without the key a sealed value opens to nothing.
  const QString sealed = QString::fromLatin1(Read("c:\\qel\\nhic.ini").split('\n').value(1)).trimmed();
  EXPECT_TRUE(Secret_IsSealed(sealed));
  // The key file goes before the value is opened, and ok starts true, so the false below can only
  // have been written by Secret_Open.
  QFile::remove(root_->Local(Secret_KeyFile));
  bool ok = true;
  EXPECT_TRUE(Secret_Open(sealed, &ok).isEmpty());
  EXPECT_FALSE(ok);
  EXPECT_TRUE(script_->Shown().empty());
}

TEST(RelayReply, FieldsOfTheFrame) {
  struct Case {
    const char* datagram;
    const char* text;
  };
  // Counting the fields between the carets from 0, field 1 names the kind in either letter case.
  // LIVE! returns field 2; cmd100! and cmd200! return field 4, provided field 3 is 1. So
  // x^cmd100!^a^1^00AB123456^more^ gives 00ab123456, in lower case. Another kind, or text without
  // a frame, gives an empty result.
  const Case cases[] = {
      {"<relay^LIVE!^CashServer^>", "cashserver"},
      {"<x^cmd100!^a^1^00AB123456^more^>", "00ab123456"},
      {"<x^CMD200!^a^1^99^>", "99"},
      {"<x^cmd100!^a^0^00AB123456^>", ""},
      {"<x^cmd100!^a^1^00AB123456>", ""},  // text after the last "^" is no field
      {"   ", ""},
      {"no frame", ""},
      {"<x^other^a^1^b^>", ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Relay_ReplyText(c.datagram), QString::fromUtf8(c.text)) << c.datagram;
}

TEST(RelayReply, OnlyTheRelayHostIsHeard) {
  // An empty relay setting admits no sender. No fixture restores Setup_Ary here, so the test
  // clears it at its end.
  Setup_Ary(476) = "";
  EXPECT_FALSE(Relay_SenderAllowed(QHostAddress("192.168.0.10")));
  Setup_Ary(476) = "192.168.0.10";
  EXPECT_TRUE(Relay_SenderAllowed(QHostAddress("192.168.0.10")));
  // An IPv6 socket can report an IPv4 sender in this mapped form, so it must count as the plain
  // address.
  EXPECT_TRUE(Relay_SenderAllowed(QHostAddress("::ffff:192.168.0.10")));
  EXPECT_FALSE(Relay_SenderAllowed(QHostAddress("192.168.0.11")));
  EXPECT_FALSE(Relay_SenderAllowed(QHostAddress::LocalHost));
  Setup_Ary(476) = "127.0.0.1";
  EXPECT_TRUE(Relay_SenderAllowed(QHostAddress::LocalHost));
  Setup_Ary.Clear();
}

TEST_F(ServicesTest, VaccinationNoticeNamesTheDueDates) {
  Db_Vac = "C:\\QEL\\DB\\VAC";
  // A missing vaccine database shows nothing and ends nothing.
  VaccDue_Notice("1001", "김하나", 1);
  EXPECT_TRUE(script_->Shown().empty());

  DbError e;
  auto db = Database::Open(Db_Vac + ".mdb", Database::Create, &e);
  ASSERT_TRUE(db && Schema_CreateTable(*db, 73, &e)) << e.text.toStdString();
  auto add = [&](const QString& code, const QString& key, std::initializer_list<std::pair<const char*, int>> entries) {
    Clear_VacList();
    Rec_VacList.Key = key;
    Rec_VacList.code = code;
    int i = 0;
    for (const auto& [d, chk] : entries) {
      // The record's arrays are filled from 1, hence the increment before the store.
      ++i;
      Rec_VacList.ymd[i] = d;
      Rec_VacList.chk[i] = int16_t(chk);
    }
    ASSERT_EQ(Save_Data(73, key, Db_Vac + ".mdb", 1), 0);
  };
  add("1001", "a", {{"20080110", 1}, {"20080401", 0}});
  add("2002", "b", {{"20071201", 0}, {"20080201", 0}});
  Data_CloseAll();

  VaccDue due;
  ASSERT_TRUE(VaccDue_Find("1001", false, QDate(2008, 3, 15), &due));
  EXPECT_EQ(due.next, "20080401");
  EXPECT_EQ(VaccDue_Text("김하나", false, due), "김하나님의 \r\n\r\n 차기 백신 예정일은 [2008-04-01]입니다.");

  // Both dates of chart 2002 are past, so next stays empty and the later one, 1 February, is the
  // missed date. The text names it in the words used for a next date, and is empty when missed
  // dates are not asked for.
  ASSERT_TRUE(VaccDue_Find("2002", true, QDate(2008, 3, 15), &due));
  EXPECT_TRUE(due.next.isEmpty());
  EXPECT_EQ(VaccDue_Text("이둘", true, due), "이둘님의 \r\n\r\n 차기 백신 예정일은 [2008-02-01]입니다.");
  EXPECT_EQ(VaccDue_Text("이둘", false, due), "");

  // The next date comes first and the missed one second; the text names them the other way round.
  due = VaccDue{"20080401", "20080201"};
  EXPECT_EQ(VaccDue_Text("셋", true, due),
            "셋님의 \r\n\r\n 미접종 백신 예정일은 [2008-02-01],\r\n 차기 백신 예정일은 [2008-04-01]입니다.");

  // No date is passed, so the notice goes by the clock, fixed at 15 March 2008.
  VaccDue_Notice("1001", "김하나", 0);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].title, "백신접종확인");
  EXPECT_EQ(script_->Shown()[0].buttons, vbInformation);
}

TEST_F(ServicesTest, FamilyAndVisitsOfThePatient) {
  Setup_Ary(26) = Db_Person = "C:\\QEL\\DB\\PERSON";
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::Person, Db_Person, &e)) << e.text.toStdString();
  // The family is tied together by Pid, the same for father and daughter; 3003 has another and
  // must not appear.
  auto add = [&](const QString& code, const QString& name, const QString& id, const QString& pid, const char* fm) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = name;
    Rec_Person.Id = id;
    Rec_Person.Pid = pid;
    Rec_Person.fm[5] = fm;
    Rec_Person.YMD = "20070101";
    ASSERT_EQ(Save_Data(17, code, Db_Person + ".mdb", 1), 0);
  };
  add("1001", "아빠", "7001011234567", "7001011234567", "0");
  add("8001011234567", "딸", "8001011234567", "7001011234567", "2");
  add("3003", "남", "9001011234567", "9999", "0");
  Data_CloseAll();

  Spread family;
  PersonSpread_Design(1, family);
  Family_List_Load(family, "7001011234567 ");
  EXPECT_EQ(family.GetText(1, 1), "아빠");
  EXPECT_EQ(family.GetText(1, 2), "700101-1234567");
  EXPECT_EQ(family.GetText(1, 3), "1001");
  // Her chart number is her 13-digit id and is shown with the dash, while 1001 above stays as
  // stored.
  EXPECT_EQ(family.GetText(2, 3), "800101-1234567");
  EXPECT_EQ(family.GetText(2, 4), "2.자녀");
  EXPECT_EQ(family.GetText(2, 7), "20070101");
  EXPECT_TRUE(family.GetText(3, 1).isEmpty());
  EXPECT_EQ(family.MaxRows(), 12);

  // Visits of two years; the filter leaves out a visit without amounts.
  Setup_Ary(19) = "2007-01-01";
  Setup_Ary(28) = "C:\\QEL\\DB\\LIST";
  for (const char* year : {"2007", "2008"}) {
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, QString("C:\\QEL\\DB\\LIST") + year, &e)) << e.text.toStdString();
  }
  // The year in ymd picks the file, so the visits land in LIST2007 and LIST2008 and the load has
  // to read both.
  auto visit = [&](const QString& ymd, int total, int card) {
    Clear_List();
    Rec_List.Key = ymd + "1001";
    Rec_List.code = "1001";
    Rec_List.YMD = ymd;
    Rec_List.TotPrice = total;
    Rec_List.SPrice = total;
    Rec_List.SHPrice_CD = card;
    Rec_List.gb[1] = 1;
    Rec_List.Jiwon = Currency::FromWon(500);
    ASSERT_EQ(Save_Data(19, ymd + "1001", "C:\\QEL\\DB\\LIST" + ymd.left(4) + ".mdb", 1), 0);
  };
  visit("20071203", 10000, 0);
  visit("20080310", 0, 0);
  visit("20080402", 3000, 1000);
  Data_CloseAll();
  Spread visits;
  PersonSpread_Design(4, visits);
  visits.SetMaxCols(23);
  // Moved on from 15 March, so that the visit of 2 April 2008 lies in the past.
  Clock_Set(QDateTime(QDate(2008, 5, 1), QTime(9, 0)));
  EXPECT_EQ(VisitPay_History_Load(visits, "1001", true), "2008-04-02");
  EXPECT_EQ(visits.GetText(1, 1), "2007-12-03");
  EXPECT_EQ(visits.RawText(1, 10), "10000");
  // Both visits were stored with 500, but the one of 2007 leaves column 23 empty and the one of
  // April 2008 shows it.
  EXPECT_TRUE(visits.RawText(1, 23).isEmpty());
  EXPECT_EQ(visits.GetText(2, 1), "2008-04-02");
  EXPECT_EQ(visits.RawText(2, 23), "500");
  EXPECT_EQ(visits.Format(2, 3).backColor, 15453660u);
  EXPECT_EQ(visits.MaxRows(), 22);
  // The load leaves Db_List on the last year's file, so the tear-down has to clear it.
  EXPECT_EQ(Db_List, "C:\\QEL\\DB\\LIST2008.mdb");
}

TEST_F(ServicesTest, ExamRowsLoadAsRowsAndPairsWithTodaysEntry) {
  Db_LabEtc = "C:\\QEL\\DB\\LABETC";
  DbError e;
  ASSERT_TRUE(Schema_Create(SchemaFamily::LabEtc, Db_LabEtc, &e)) << e.text.toStdString();
  // the schema makes the table: the template of every yearly file
  Spread basic, eye;
  PersonSpread_Design(2, basic);
  PersonSpread_Design(3, eye);

  // A patient without records: today's row and pair, then fifty empty rows.
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(basic.GetText(1, 1), "2008-03-15");
  EXPECT_EQ(basic.GetText(1, 2), "01");
  // Column 23 carries the record key: date, chart number, kind and row number. The grid holds
  // today's entry plus 50 blank rows, 51 here and 52 for a pair.
  EXPECT_EQ(basic.GetText(1, 23), "200803151001^기^01");
  EXPECT_EQ(basic.MaxRows(), 51);
  EXPECT_EQ(basic.ActiveRow(), 1);
  EXPECT_EQ(basic.ActiveCol(), 3);
  LabEtc_List_Load(eye, "좌", "1001");
  // Left and right are two records numbered on, 01 and 02; in their keys no caret stands before
  // the number.
  EXPECT_EQ(eye.GetText(1, 23), "200803151001^좌01");
  EXPECT_EQ(eye.GetText(2, 23), "200803151001^우02");
  EXPECT_EQ(eye.Format(1, 5).backColor, 33023u);
  EXPECT_EQ(eye.MaxRows(), 52);

  // Rows written from the grid come back; a right record alone shows its empty left partner.
  basic.SetText(1, 3, "170");
  LabEtc_Row_Write(basic, 1, "기", "20080315", "1001", "김하나", "20080315", basic.GetText(1, 23));
  // Only the right side is stored. On loading, its number 02 gives the left partner 01, shown
  // empty but with its key, and today's next pair goes on with 03 and 04.
  eye.SetText(2, 3, "1.0");
  LabEtc_Row_Write(eye, 2, "우", "20080315", "1001", "김하나", "20080315", eye.GetText(2, 23));
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(basic.GetText(1, 3), "170");
  EXPECT_EQ(basic.GetText(2, 2), "02");  // today's next row
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(eye.GetText(1, 2), "좌");
  EXPECT_TRUE(eye.GetText(1, 3).isEmpty());
  EXPECT_EQ(eye.GetText(1, 23), "200803151001^좌01");
  EXPECT_EQ(eye.GetText(2, 3), "1.0");
  EXPECT_EQ(eye.GetText(3, 23), "200803151001^좌03");
  EXPECT_EQ(eye.GetText(4, 23), "200803151001^우04");

  // A cleared date deletes the stored row.
  LabEtc_Row_Write(basic, 1, "기", "20080315", "1001", "김하나", "", basic.GetText(1, 23));
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_TRUE(basic.GetText(1, 3).isEmpty());
  EXPECT_EQ(basic.GetText(1, 2), "01");
}

}  // namespace qel::test
