// The receipts database's numbering: the day's count view, the next serial, and the older forms'
// header stored under a serial taken inside its own write.
#include <gtest/gtest.h>

#include <QFileInfo>
#include <thread>

#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/schema_steps.h"
#include "platform/ui/spread.h"
#include "tests/core/records_fixture.h"

namespace qel::test {

class ReceiptSerialTest : public RecordsTest {
 public:
  void SetUp() override {
    RecordsTest::SetUp();
    Setup_Ary(249) = QStringLiteral("c:\\qel\\db\\RECEIPT");
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, "c:\\qel\\db\\RECEIPT", &e)) << e.text.toStdString();
  }
  QString Db() const { return "c:\\qel\\db\\RECEIPT.mdb"; }
  ReceiptHeader Header() const {
    ReceiptHeader h;
    h.hbno = " 123-45-67890 ";
    h.hbnm = "행복의원";
    h.hbaddr = "서울시 강남구";
    h.hdnm = "김의사";
    h.hpno = "1234";
    h.hpnm = "홍길동";
    return h;
  }
};

TEST_F(ReceiptSerialTest, CountViewGivesTheNextSerialWhateverTheKind) {
  const QDate day(2026, 12, 17);
  EXPECT_EQ(Frmys_Readysno(day), 1);
  // a receipt of the payment ledger (kind 1) ...
  Spread g(40, 8);
  g.SetText(9, 7, "20261217-001");
  Incm_Write(g, day, 1, 1);
  EXPECT_EQ(Frmys_Readysno(day), 2);
  // ... then an older-form receipt takes serial 2, and the day before is untouched
  QString hno;
  QString err;
  EXPECT_EQ(Receipt_AddHeader(day, Header(), &hno, &err), 2) << err.toStdString();
  EXPECT_EQ(hno, "20261217-2");
  EXPECT_EQ(Frmys_Readysno(day), 3);
  EXPECT_EQ(Frmys_Readysno(day.addDays(-1)), 1);
  EXPECT_EQ(Scalar(Db(), "SELECT maxhcount FROM incmncnt WHERE hdate = '2026-12-17'").toInt(), 2);
}

// The settlement's header issued again as a ledger receipt: replaced under its number for the same
// chart number; another patient's, or a ward receipt's number, is left alone.
TEST_F(ReceiptSerialTest, ALedgerReceiptReplacesOnlyTheSamePatientsSettlementHeader) {
  const QDate day(2026, 12, 17);
  struct Case {
    const char* chartNo;
    int16_t kind;
    bool replaced;
  };
  const Case cases[] = {{"1234", 1, true}, {"9999", 1, false}, {"1234", 2, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chartNo) + " kind " + std::to_string(c.kind));
    Open(Db())->Exec("DELETE FROM Incmnh");
    QString hno, err;
    ASSERT_EQ(Receipt_AddHeader(day, Header(), &hno, &err), 1) << err.toStdString();
    Spread g(40, 8);
    g.SetText(7, 2, c.chartNo);
    g.SetText(7, 4, "다시발행");
    g.SetText(9, 7, "20261217-1");
    g.SetText(11, 5, "6600");
    g.SetText(11, 3, "진찰료");
    EXPECT_EQ(Incm_Write(g, day, 1, c.kind), c.replaced) << Messages().join("|").toStdString();
    EXPECT_EQ(Scalar(Db(), "SELECT count(*) FROM Incmnh").toInt(), 1);
    EXPECT_EQ(Scalar(Db(), "SELECT HNo FROM Incmnh").toString(), c.replaced ? "1^20261217-1" : "20261217-1");
    EXPECT_EQ(Scalar(Db(), "SELECT hpnm FROM Incmnh").toString(), c.replaced ? "다시발행" : "홍길동");
  }
}

TEST_F(ReceiptSerialTest, OlderFormHeaderHoldsExactlyItsColumns) {
  const QDate day(2026, 12, 17);
  QString hno, err;
  ASSERT_EQ(Receipt_AddHeader(day, Header(), &hno, &err), 1);
  EXPECT_EQ(hno, "20261217-1");
  auto db = Open(Db());
  Query q(*db, "SELECT HNo, hbno, hbnm, hbaddr, hdnm, hpno, hpnm, hpart, hseday, hday, hprm, hgb, paykey "
               "FROM Incmnh WHERE HDate = '2026-12-17' AND HCount = 1");
  ASSERT_TRUE(q.Next());
  EXPECT_EQ(q.Value(0).toString(), "20261217-1");
  EXPECT_EQ(q.Value(1).toString(), "123-45-67890");
  EXPECT_EQ(q.Value(2).toString(), "행복의원");
  EXPECT_EQ(q.Value(5).toString(), "1234");
  EXPECT_EQ(q.Value(7).toString(), " ");  // no department: blank
  EXPECT_EQ(q.Value(8).toString(), " ");
  EXPECT_EQ(q.Value(9).toString(), " ");
  // the patient class and the cash-receipt marks keep their defaults
  EXPECT_EQ(q.Value(10).toString().trimmed(), "");
  EXPECT_EQ(q.Value(11).toString().trimmed(), "");
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnb").toInt(), 0);
}

TEST_F(ReceiptSerialTest, AFileOfAnOlderInstallationGetsItsViewAndAMissingFileIsMade) {
  {
    auto db = Open(Db());
    ASSERT_TRUE(db->Exec("DROP VIEW incmncnt"));
    ASSERT_TRUE(db->Exec("INSERT INTO Incmnh (HDate, HCount, HNo) VALUES ('2026-12-17', 4, 'x')"));
  }
  // read without the view: the headers themselves
  EXPECT_EQ(Frmys_Readysno(QDate(2026, 12, 17)), 5);
  QString err;
  EXPECT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), Header(), nullptr, &err), 5);
  EXPECT_EQ(Scalar(Db(), "SELECT maxhcount FROM incmncnt WHERE hdate = '2026-12-17'").toInt(), 5);

  Setup_Ary(249) = "c:\\qel\\db\\NEWRECEIPT";
  EXPECT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), Header(), nullptr, &err), 1) << err.toStdString();
  EXPECT_TRUE(QFileInfo::exists(root_->Local("c:\\qel\\db\\NEWRECEIPT.mdb")));
}

TEST_F(ReceiptSerialTest, AFailedStoreSaysSoInKoreanAndLeavesNoRow) {
  {
    auto db = Open(Db());
    // a header table that refuses every new row
    ASSERT_TRUE(db->Exec("CREATE TRIGGER no_rows BEFORE INSERT ON Incmnh BEGIN SELECT RAISE(ABORT, 'full'); END"));
  }
  QString hno = "unchanged", err;
  EXPECT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), Header(), &hno, &err), 0);
  EXPECT_EQ(hno, "unchanged");
  EXPECT_TRUE(err.startsWith("영수증 번호를 저장하지 못했습니다.")) << err.toStdString();
  EXPECT_TRUE(err.contains("RECEIPT.mdb"));
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(*) FROM Incmnh").toInt(), 0);
}

// Two desks storing at the same moment: each its own connection, each its own serial.
TEST_F(ReceiptSerialTest, TwoDesksAtOnceGetDistinctSerials) {
  constexpr int kEach = 15;
  // the desks do meet each other's locks: they wait as long as the program does, not the short
  // wait of the other tests
  const int keptWait = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 5000;
  std::vector<int32_t> got[2];
  auto desk = [&](int who) {
    for (int i = 0; i < kEach; ++i) {
      QString err;
      got[who].push_back(Receipt_AddHeader(QDate(2026, 12, 17), Header(), nullptr, &err));
    }
  };
  std::thread a(desk, 0), b(desk, 1);
  a.join();
  b.join();
  Db_BusyTimeoutMs = keptWait;
  QSet<int32_t> all;
  for (auto& v : got)
    for (int32_t s : v) {
      EXPECT_GT(s, 0);
      all.insert(s);
    }
  EXPECT_EQ(all.size(), 2 * kEach);
  EXPECT_EQ(Scalar(Db(), "SELECT COUNT(DISTINCT HCount) FROM Incmnh").toInt(), 2 * kEach);
}

}  // namespace qel::test
