// The card approval table: yearly serials taken inside the write, approvals never lost, card numbers
// sealed in the file and masked in every list, the patient's and the period's lists.
#include <QFile>
#include <QRegularExpression>

#include "desk/card/card_sungin.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/desk/card_fixture.h"

namespace qel::test {

class CardSungInTest : public CardTest {
 public:
  // An approval made at the network and stored, as the card window does it.
  CardWrite Approve(const QString& chartNo, const QString& ymd, int32_t price,
                    const QString& swipe = QStringLiteral("4579123456783456=28121010000012345678")) {
    Fill_Approval(chartNo, ymd, price, swipe);
    Rec_CardApproval.Serial6_Number_T = CardSungIn_NextSerial(Clock_Today().toString("yyyy"));
    Rec_CardApproval.No_L = Rec_CardApproval.Serial6_Number_T.toInt();
    EXPECT_TRUE(Fdik_CreditApprove(false));
    return CardSungIn_Write();
  }
  static QVariant Value(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(CardSungIn_Path(), Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  static void Raw_Row(const QString& chartNo, const QString& ymd, int no, int cancel = 0) {
    Insert_Row(CardSungIn_Path(), "CardSungIn",
               {{"chartno_t", chartNo}, {"Ymd_T", ymd}, {"No_L", no}, {"Cancel_I", cancel},
                {"SungIn_Number_T", QString::number(90000000 + no)}});
  }
  static QStringList Row_Texts(const Spread& g, int row) {
    QStringList t;
    for (int c = 1; c <= g.MaxCols(); ++c) t << g.GetText(row, c);
    return t;
  }
};

TEST_F(CardSungInTest, YearlySerialFromNoneAndAfterGaps) {
  EXPECT_EQ(CardSungIn_NextSerial("2026"), "000001");
  Raw_Row("100", "20260301", 7);
  Raw_Row("200", "20261101", 12);
  Raw_Row("100", "20251231", 40);  // last year's rows do not count
  Raw_Row("100", "20270101", 50);
  EXPECT_EQ(CardSungIn_NextSerial("2026"), "000013");
  EXPECT_EQ(CardSungIn_NextSerial("2025"), "000041");

  // the write takes the serial itself, from the current year, whatever the window showed
  Fill_Approval("100", "20261217", 15000);
  Rec_CardApproval.Serial6_Number_T = "000001";
  Rec_CardApproval.No_L = 1;
  ASSERT_TRUE(Fdik_CreditApprove(false));
  ASSERT_EQ(CardSungIn_Write(), CardWrite::Stored);
  EXPECT_EQ(Rec_CardApproval.No_L, 13);
  EXPECT_EQ(Rec_CardApproval.Serial6_Number_T, "000013");
  EXPECT_EQ(Value("SELECT Serial6_Number_T FROM CardSungIn WHERE No_L = 13").toString(), "000013");

  // a visit of last year takes this year's number
  ASSERT_EQ(Approve("200", "20251230", 8000), CardWrite::Stored);
  EXPECT_EQ(Rec_CardApproval.No_L, 14);
}

// The serial the sign pad is given is taken inside a write: its row holds it until the answer, blocks
// no approval of the visit, and is completed by the store or removed after a refusal.
TEST_F(CardSungInTest, AReservedSerialIsTheOneStored) {
  Raw_Row("200", "20261101", 12);
  Fill_Approval("100", "20261217", 15000);
  ASSERT_TRUE(CardSungIn_Reserve());
  EXPECT_EQ(Rec_CardApproval.Serial6_Number_T, "000013");
  EXPECT_EQ(Value("SELECT Cancel_Memo_T FROM CardSungIn WHERE No_L = 13").toString(), "승인요청중");
  EXPECT_FALSE(CardSungIn_Exists("100", "20261217"));
  // another desk's approval meanwhile takes the next serial
  const CardApproval mine = Rec_CardApproval;
  ASSERT_EQ(Approve("200", "20261217", 8000), CardWrite::Stored);
  EXPECT_EQ(Rec_CardApproval.No_L, 14);
  Rec_CardApproval = mine;
  ASSERT_TRUE(Fdik_CreditApprove(false));
  ASSERT_EQ(CardSungIn_Write(), CardWrite::Stored);
  EXPECT_EQ(Rec_CardApproval.No_L, 13);
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn WHERE chartno_t = '100'").toInt(), 1);
  EXPECT_EQ(Value("SELECT trim(Cancel_Memo_T) || '|' || Serial6_Number_T FROM CardSungIn WHERE chartno_t = '100'").toString(),
            "|000013");
  EXPECT_TRUE(CardSungIn_Exists("100", "20261217"));

  // refused at the network: the reservation goes
  Fill_Approval("300", "20261217", 3);
  ASSERT_TRUE(CardSungIn_Reserve());
  EXPECT_EQ(Rec_CardApproval.No_L, 15);
  EXPECT_FALSE(Fdik_CreditApprove(false));
  CardSungIn_Unreserve();
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn WHERE chartno_t = '300'").toInt(), 0);
  // a blank key reserves nothing
  Fill_Approval("", "20261217", 1000);
  EXPECT_FALSE(CardSungIn_Reserve());
}

TEST_F(CardSungInTest, ASerialTakenForThatVisitDateMovesToTheNext) {
  // the key (visit date, serial) refuses a second row whoever the patient
  Raw_Row("100", "20251230", 1);
  auto db = Database::Open(CardSungIn_Path(), Database::ReadWrite);
  EXPECT_FALSE(db->Exec("INSERT INTO CardSungIn (chartno_t, Ymd_T, No_L) VALUES ('200', '20251230', 1)"));
  db.reset();
  // this year has no row: serial 1, which the earlier approval of that visit date holds
  ASSERT_EQ(Approve("200", "20251230", 8000), CardWrite::Stored);
  EXPECT_EQ(Rec_CardApproval.No_L, 2);
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn").toInt(), 2);
  EXPECT_TRUE(Messages().isEmpty());
}

TEST_F(CardSungInTest, CancelledApprovalDoesNotBlockANewOneForTheVisit) {
  EXPECT_FALSE(CardSungIn_Exists("100", "20261217"));
  ASSERT_EQ(Approve("100", "20261217", 15000), CardWrite::Stored);
  const QString first = Rec_CardApproval.SungIn_Number_T;
  EXPECT_TRUE(CardSungIn_Exists("100", "20261217"));
  EXPECT_FALSE(CardSungIn_Exists("100", "20261216"));
  EXPECT_FALSE(CardSungIn_Exists("200", "20261217"));
  EXPECT_FALSE(CardSungIn_Exists("", "20261217"));
  EXPECT_FALSE(CardSungIn_Exists("100", " "));

  EXPECT_FALSE(CardSungIn_MarkCancel("100", "20261217", ""));
  Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
  ASSERT_TRUE(CardSungIn_MarkCancel("100", "20261217", first));
  EXPECT_EQ(Value("SELECT Cancel_I || '/' || Cancel_YMD_T FROM CardSungIn").toString(), "1/20261218");
  EXPECT_FALSE(CardSungIn_Exists("100", "20261217"));
  ASSERT_EQ(Approve("100", "20261217", 15000), CardWrite::Stored);
  EXPECT_TRUE(CardSungIn_Exists("100", "20261217"));
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn").toInt(), 2);
}

TEST_F(CardSungInTest, AnApprovalWithoutNumberIsStoredFlaggedAndTold) {
  // the network approved, the library's answer lacks the number: two such approvals are two rows
  for (int i = 0; i < 2; ++i) {
    script_ = std::make_unique<Dialog_Script>();
    Fill_Approval("100", "20261217", 15000);
    ASSERT_TRUE(Fdik_CreditApprove(false));
    Rec_CardApproval.SungIn_Number_Ret.clear();
    Rec_CardApproval.SungIn_Number_T.clear();
    EXPECT_EQ(CardSungIn_Write(), CardWrite::Flagged);
    ASSERT_EQ(Messages().size(), 1);
    EXPECT_TRUE(Messages()[0].startsWith("카드 승인은 되었으나 카드사 응답에 빠진 항목이 있습니다: 승인번호\r\n"));
    EXPECT_TRUE(Messages()[0].contains("승인금액 : 15000원"));
    EXPECT_TRUE(Messages()[0].contains("카드번호 : 457912******3456"));
  }
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn WHERE Cancel_Memo_T = '누락: 승인번호'").toInt(), 2);
  EXPECT_TRUE(CardSungIn_Exists("100", "20261217"));

  // nothing to store it under: the cashier gets the approval's data to note
  script_ = std::make_unique<Dialog_Script>();
  Fill_Approval("", "20261217", 15000);
  ASSERT_TRUE(Fdik_CreditApprove(false));
  EXPECT_EQ(CardSungIn_Write(), CardWrite::NotWritten);
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].contains("승인번호 : " + Rec_CardApproval.SungIn_Number_T));
}

TEST_F(CardSungInTest, AFailedWriteRollsBackAndTellsTheApproval) {
  Fill_Approval("100", "20261217", 15000);
  ASSERT_TRUE(Fdik_CreditApprove(false));
  // another desk holds the file past the wait
  auto holder = Database::Open(CardSungIn_Path(), Database::ReadWrite);
  ASSERT_TRUE(holder->Begin());
  EXPECT_EQ(CardSungIn_Write(), CardWrite::Failed);
  holder->Rollback();
  ASSERT_EQ(Messages().size(), 1);
  EXPECT_TRUE(Messages()[0].startsWith("카드 승인 기록을 저장하지 못했습니다."));
  EXPECT_TRUE(Messages()[0].contains("승인번호 : " + Rec_CardApproval.SungIn_Number_T));
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn").toInt(), 0);
  // a table that went missing is made again rather than the approval lost
  holder.reset();
  QFile::remove(Path_Local(CardSungIn_Path()));
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_EQ(CardSungIn_Write(), CardWrite::Stored);
  EXPECT_EQ(Value("SELECT count(*) FROM CardSungIn").toInt(), 1);
}

TEST_F(CardSungInTest, CardNumbersAreSealedInTheFileAndMaskedInEveryList) {
  CardIn_ChartNo = "100";
  ASSERT_EQ(Approve("100", "20261217", 15000), CardWrite::Stored);
  const QString approval = Rec_CardApproval.SungIn_Number_T;
  // the column holds no digit, the swipe data nothing at all
  const QString stored = Value("SELECT Card_Number_T FROM CardSungIn").toString();
  EXPECT_FALSE(stored.isEmpty());
  EXPECT_FALSE(stored.contains(QRegularExpression("[0-9]"))) << stored.toStdString();
  EXPECT_EQ(Value("SELECT Card_Number_Org_T FROM CardSungIn").toString(), "");
  QFile f(Path_Local(CardSungIn_Path()));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray bytes = f.readAll();
  for (const char* part : {"4579123456783456", "45791234", "2812101000"}) EXPECT_FALSE(bytes.contains(part)) << part;
  // the key: the install's user alone
  const QFileDevice::Permissions p = QFile::permissions(Path_Local(Card_KeyFile()));
  EXPECT_TRUE(p & QFileDevice::ReadOwner);
  EXPECT_FALSE(p & (QFileDevice::ReadGroup | QFileDevice::ReadOther));

  // opened inside the program for the cancellation
  bool ok = false;
  EXPECT_EQ(CardSungIn_CardNumber("100", "20261217", approval, &ok), "4579123456783456");
  EXPECT_TRUE(ok);
  EXPECT_EQ(CardSungIn_CardNumber("100", "20261217", "nope", &ok), "");
  EXPECT_FALSE(ok);

  Spread per, all;
  ASSERT_TRUE(CardSungIn_ListPatient(per));
  ASSERT_TRUE(CardSungIn_ListAll(all, "20261201", "20261231", 0));
  EXPECT_EQ(per.GetText(1, 4), "457912******3456(2812)");
  EXPECT_EQ(per.GetText(1, 11), "457912******3456");
  EXPECT_EQ(all.GetText(1, 6), "457912******34562812");
  EXPECT_EQ(all.GetText(1, 13), "457912******3456");
  for (const Spread* g : {&per, &all})
    for (const QString& cell : Row_Texts(*g, 1)) EXPECT_FALSE(cell.contains("78345")) << cell.toStdString();

  // a number another program left in the clear is still shown masked
  Insert_Row(CardSungIn_Path(), "CardSungIn",
             {{"chartno_t", "100"}, {"Ymd_T", "20261101"}, {"No_L", 3}, {"Card_Number_T", "5123456789012345"},
              {"Card_Number_Org_T", "5123456789012345=2901"}});
  ASSERT_TRUE(CardSungIn_ListPatient(per));
  EXPECT_EQ(per.GetText(2, 4), "512345******2345()");
  EXPECT_EQ(per.GetText(2, 11), "512345******2345");
}

TEST_F(CardSungInTest, PatientListNewestFirstWithCancelledRowsRed) {
  CardIn_ChartNo = "100";
  ASSERT_EQ(Approve("100", "20261101", 12000), CardWrite::Stored);
  ASSERT_EQ(Approve("100", "20261217", 15000), CardWrite::Stored);
  const QString newest = Rec_CardApproval.SungIn_Number_T;
  ASSERT_EQ(Approve("200", "20261217", 9000), CardWrite::Stored);
  ASSERT_TRUE(CardSungIn_MarkCancel("100", "20261217", newest));

  Spread g;
  ASSERT_TRUE(CardSungIn_ListPatient(g));
  ASSERT_EQ(g.MaxRows(), 2);
  ASSERT_EQ(g.MaxCols(), 14);
  EXPECT_EQ(g.GetText(0, 1), "승인일자");
  EXPECT_EQ(g.GetText(0, 14), "진료일자");
  EXPECT_EQ(Row_Texts(g, 1), (QStringList{"20261217", "15000", "비자카드", "457912******3456(2812)", "03", newest, "1",
                                          "20261217", "비자카드", "비씨카드", "457912******3456", "15000", "0",
                                          "20261217"}));
  EXPECT_EQ(g.GetText(2, 14), "20261101");
  EXPECT_EQ(g.GetText(2, 7), "0");
  for (int c = 1; c <= 14; ++c) {
    EXPECT_EQ(g.Format(1, c).foreColor, vbRed) << c;
    EXPECT_NE(g.Format(2, c).foreColor, vbRed) << c;
  }
  EXPECT_DOUBLE_EQ(g.RowHeight(1), 17.65);

  // a refill starts empty: another patient's single uncancelled row is not red
  CardIn_ChartNo = "200";
  ASSERT_TRUE(CardSungIn_ListPatient(g));
  ASSERT_EQ(g.MaxRows(), 1);
  EXPECT_NE(g.Format(1, 3).foreColor, vbRed);
  CardIn_ChartNo = "";
  ASSERT_TRUE(CardSungIn_ListPatient(g));
  EXPECT_EQ(g.MaxRows(), 0);
}

TEST_F(CardSungInTest, PeriodListFilterNamesAndOrder) {
  ASSERT_EQ(Approve("200", "20261215", 9000), CardWrite::Stored);
  ASSERT_EQ(Approve("100", "20261215", 12000), CardWrite::Stored);
  const QString cancelled = Rec_CardApproval.SungIn_Number_T;
  ASSERT_EQ(Approve("300", "20261216", 7000), CardWrite::Stored);  // no patient record
  ASSERT_EQ(Approve("100", "20261130", 5000), CardWrite::Stored);  // before the period
  ASSERT_TRUE(CardSungIn_MarkCancel("100", "20261215", cancelled));

  const auto charts = [](const Spread& g) {
    QStringList t;
    for (int r = 1; r <= g.MaxRows(); ++r) t << g.GetText(r, 1) + "/" + g.GetText(r, 3);
    return t;
  };
  Spread g;
  ASSERT_EQ(CardSer_Items().size(), 3);
  ASSERT_TRUE(CardSungIn_ListAll(g, "20261201", "20261216", 0));
  EXPECT_EQ(charts(g), (QStringList{"300/20261216", "100/20261215", "200/20261215"}));
  EXPECT_EQ(g.GetText(1, 2), "");
  EXPECT_EQ(g.GetText(2, 2), "김환자");
  EXPECT_EQ(g.GetText(3, 2), "이환자");
  EXPECT_EQ(g.GetText(2, 9), "1");
  EXPECT_EQ(g.Format(2, 15).foreColor, vbRed);
  EXPECT_NE(g.Format(1, 15).foreColor, vbRed);
  ASSERT_TRUE(CardSungIn_ListAll(g, "20261201", "20261216", 1));
  EXPECT_EQ(charts(g), (QStringList{"300/20261216", "200/20261215"}));
  ASSERT_TRUE(CardSungIn_ListAll(g, "20261201", "20261216", 2));
  EXPECT_EQ(charts(g), (QStringList{"100/20261215"}));
  ASSERT_TRUE(CardSungIn_ListAll(g, "20261130", "20261130", 0));
  EXPECT_EQ(charts(g), (QStringList{"100/20261130"}));
  // a period typed with a quote is a value, not SQL
  ASSERT_TRUE(CardSungIn_ListAll(g, "20261201", "0' OR '1'='1", 0));
  EXPECT_EQ(g.MaxRows(), 0);
  // without the patient database the names stay empty
  QFile::remove(Path_Local(Db_Person + ".mdb"));
  ASSERT_TRUE(CardSungIn_ListAll(g, "20261201", "20261216", 0));
  EXPECT_EQ(g.GetText(2, 2), "");
}

// The desk's whole road: signature, approval, the stored row, the cancellation sent keyed with the
// number opened from the table, and the row marked.
TEST_F(CardSungInTest, ApproveListAndCancelEndToEnd) {
  CardIn_ChartNo = "100";
  Card_Setup.signPad = 1;
  Fill_Approval("100", "20261217", 15000);
  Rec_CardApproval.Serial6_Number_T = CardSungIn_NextSerial("2026");
  const bool signed_ = Fdik_SignCapture();
  ASSERT_TRUE(signed_);
  ASSERT_TRUE(Fdik_CreditApprove(signed_));
  EXPECT_TRUE(pos_->Last().signInfo);
  ASSERT_EQ(CardSungIn_Write(), CardWrite::Stored);

  Spread g;
  ASSERT_TRUE(CardSungIn_ListPatient(g));
  const QString date = g.GetText(1, 1), number = g.GetText(1, 6), visit = g.GetText(1, 14);
  const QString card = CardSungIn_CardNumber("100", visit, number);
  ASSERT_TRUE(Fdik_CreditCancel(card, g.GetText(1, 2).toInt(), int16_t(g.GetText(1, 5).toInt()), number, date));
  EXPECT_EQ(pos_->Last().cardData, "4579123456783456");
  EXPECT_EQ(pos_->Last().entryKind, "K");
  EXPECT_EQ(pos_->Last().cancelDate, "261217");
  ASSERT_TRUE(CardSungIn_MarkCancel("100", visit, number));
  ASSERT_TRUE(CardSungIn_ListPatient(g));
  EXPECT_EQ(g.GetText(1, 7), "1");
  EXPECT_EQ(g.Format(1, 1).foreColor, vbRed);
}

}  // namespace qel::test
