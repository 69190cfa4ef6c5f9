// Dated rate tables: slot choice, the loads from the fee schedule, Class_Zx and the 2008 codes.
#include <gtest/gtest.h>

#include "core/app_build.h"
#include "core/currency.h"
#include "core/demo_clinic.h"
#include "core/fee_rates.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

const QString kMedi = QStringLiteral("c:\\qel\\db\\medi");

// A fee schedule with every slot column of the fee-schedule record (layout 1 unless withBr75).
void Create_Medi(bool withBr75 = false) {
  auto db = Database::Open(kMedi + ".mdb", Database::Create);
  ASSERT_TRUE(db);
  QStringList cols{"code TEXT COLLATE RTRIM", "Unit TEXT COLLATE RTRIM", "br1 INTEGER"};
  for (int s = 1; s <= 5; ++s) {
    cols << QStringLiteral("jk%1 TEXT COLLATE RTRIM").arg(s);
    for (int p = 1; p <= 5; ++p) cols << QStringLiteral("price%1%2 REAL").arg(p).arg(s);
    cols << QStringLiteral("nmk%1 TEXT COLLATE RTRIM").arg(s) << QStringLiteral("nme%1 TEXT COLLATE RTRIM").arg(s)
         << QStringLiteral("ycode%1 TEXT COLLATE RTRIM").arg(s);
  }
  if (withBr75) cols << "bR75 INTEGER";
  ASSERT_TRUE(db->Exec("CREATE TABLE medi (" + cols.join(", ") + ")"));
  ASSERT_TRUE(db->Exec("CREATE UNIQUE INDEX code ON medi (code)"));
}

// One rate row: dates of slots 1..5 ("" for none) and price set p of slot s = p * 1000 + s * 10 + base.
void Put_Rate(const QString& code, const QStringList& dates, double base = 0) {
  auto db = Database::Open(kMedi + ".mdb", Database::ReadWrite);
  ASSERT_TRUE(db);
  QStringList cols{"code", "br1"};
  QVariantList vals{code, 1};
  for (int s = 1; s <= 5; ++s) {
    if (dates.value(s - 1).isEmpty()) continue;
    cols << QStringLiteral("jk%1").arg(s) << QStringLiteral("nmk%1").arg(s);
    vals << dates[s - 1] << QStringLiteral("이름%1").arg(s);
    for (int p = 1; p <= 5; ++p) {
      cols << QStringLiteral("price%1%2").arg(p).arg(s);
      vals << p * 1000 + s * 10 + base;
    }
  }
  QStringList marks;
  for (int i = 0; i < cols.size(); ++i) marks << "?";
  DbError err;
  ASSERT_TRUE(db->Exec("INSERT INTO medi (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")", vals, &err))
      << err.text.toStdString();
}

struct Row {
  bool found = false;
  int br1 = 0;
  QString jk[6], nmk[6], nme[6], ycode[6];
  double price[6][6] = {};  // [set][slot]
};

Row Read_Row(const QString& code) {
  Row r;
  auto db = Database::Open(kMedi + ".mdb", Database::ReadOnly);
  if (!db) return r;
  Query q(*db, "SELECT * FROM medi WHERE upper(code) = upper(?)");
  q.Bind(1, code);
  if (!q.Next()) return r;
  r.found = true;
  r.br1 = q.Value("br1").toInt();
  for (int s = 1; s <= 5; ++s) {
    r.jk[s] = q.Value(QStringLiteral("jk%1").arg(s)).toString();
    r.nmk[s] = q.Value(QStringLiteral("nmk%1").arg(s)).toString();
    r.nme[s] = q.Value(QStringLiteral("nme%1").arg(s)).toString();
    r.ycode[s] = q.Value(QStringLiteral("ycode%1").arg(s)).toString();
    for (int p = 1; p <= 5; ++p) r.price[p][s] = q.Value(QStringLiteral("price%1%2").arg(p).arg(s)).toDouble();
  }
  return r;
}

class FeeRatesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel;
    ended_ = false;
    App_EndHook = [this] { ended_ = true; };
    Setup_Ary.Clear();
    Db_Medi = kMedi;
    Zx_TablesClear();
  }
  void TearDown() override {
    App_EndHook = nullptr;
    Setup_Ary.Clear();
  }
  test::TempRoot root_;
  bool ended_ = false;
};

// --- slot choice --------------------------------------------------------------------------------

TEST_F(FeeRatesTest, SlotChoiceBeforeOnAndAfterEachEffectiveDate) {
  // ZX7: slots 4 and 5 dated, slot 3 and below empty (date 0, value 0).
  Zx_TabJk(7, 4) = 20070701;
  Zx_TabJk(7, 5) = 20080101;
  Zx_Tab1(7, 4) = 11;
  Zx_Tab1(7, 5) = 12;
  // ZX8: all five slots dated.
  const int32_t d8[6] = {0, 20050101, 20060101, 20070101, 20080101, 20090101};
  for (int s = 1; s <= 5; ++s) Zx_TabJk(8, s) = d8[s];

  struct Case {
    int item;
    const char* date;
    int slot;
  };
  const Case cases[] = {
      {7, "20060501", 3},   {7, "2006-05-01", 3}, {7, "20070630", 3}, {7, "20070701", 4}, {7, "2007-07-01", 4},
      {7, "20070702", 4},   {7, "2007-12-31", 4}, {7, "20071231", 4}, {7, "20080101", 5}, {7, "2008-01-01", 5},
      {7, "20080102", 5},   {7, "29991231", 5},   {7, "", 3},         {8, "20041231", 0}, {8, "20050101", 1},
      {8, "20051231", 1},   {8, "20060101", 2},   {8, "2006-06-30", 2}, {8, "20070101", 3}, {8, "20071231", 3},
      {8, "20080101", 4},   {8, "20081231", 4},   {8, "20090101", 5},   {8, "20090102", 5},  {8, "", 0},
      {9, "20080101", 5},   {0, "20080101", 0},   {155, "20080101", 0}, {-1, "20080101", 0},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Zx_Slot(c.item, QString::fromLatin1(c.date)), c.slot) << "ZX" << c.item << " on " << c.date;

  // The value read from the slot: slot 3 of ZX7 holds 0; a missing slot reads 0 from every table.
  EXPECT_EQ(Zx_Tab1(7, Zx_Slot(7, QStringLiteral("2007-12-31"))), 11.0f);
  EXPECT_EQ(Zx_Tab1(7, Zx_Slot(7, QStringLiteral("20080101"))), 12.0f);
  EXPECT_EQ(Zx_Tab1(7, Zx_Slot(7, QStringLiteral("20060501"))), 0.0f);
  EXPECT_EQ(std::as_const(Zx_Tab3)(8, Zx_Slot(8, QStringLiteral("20041231"))), 0.0f);
}

TEST_F(FeeRatesTest, ZdSlotChoiceReadsTheStoredDateTexts) {
  Zd_TabJk.Fill(QString());
  Zd_TabJk(1, 3) = "20050101";
  Zd_TabJk(1, 4) = "20070701 ";  // stored with a trailing blank: its numeric value counts
  Zd_TabJk(1, 5) = "20080101";
  struct Case {
    const char* date;
    int slot;
  } const cases[] = {{"20041231", 2}, {"20050101", 3}, {"20070630", 3}, {"2007-07-01", 4},
                     {"20071231", 4}, {"20080101", 5}, {"2008-01-02", 5}};
  for (const auto& c : cases) EXPECT_EQ(Zd_Slot(1, QString::fromLatin1(c.date)), c.slot) << c.date;
  EXPECT_EQ(Zd_Slot(101, QStringLiteral("20080101")), 5);  // item 101 exists, only cleared
  EXPECT_EQ(Zd_Slot(102, QStringLiteral("20080101")), 0);
}

// --- loads --------------------------------------------------------------------------------------

TEST_F(FeeRatesTest, LoadsRateRowsByCodeInAnyCaseAndNothingElse) {
  Create_Medi();
  Put_Rate("ZX7", {"", "", "", "20070701", "20080101"});
  Put_Rate("zx30 ", {"", "", "", "", "20080101"}, 0.5);  // small letters and a trailing blank
  Put_Rate("ZX07", {"", "", "", "", "19990101"}, 7);     // not the row of item 7
  Put_Rate("ZX155", {"", "", "", "", "20080101"});
  Put_Rate("ZXA", {"", "", "", "", "20080101"});
  Put_Rate("ZD001", {"", "", "", "20070701", "20080101"});
  Put_Rate("zd100", {"", "", "", "", "20080101"});
  Put_Rate("ZD101", {"", "", "", "", "20080101"});
  Put_Rate("ZD1", {"", "", "", "", "19990101"}, 9);  // not ZD001
  Put_Rate("AA154", {"", "", "", "", "20260101"});

  auto db = Database::Open(kMedi + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  Zx_LoadRows(*db);
  EXPECT_EQ(Zx_TabJk(7, 4), 20070701);
  EXPECT_EQ(Zx_TabJk(7, 5), 20080101);
  EXPECT_EQ(Zx_TabJk(7, 3), 0);
  EXPECT_EQ(Zx_Tab1(7, 5), 1050.0f);
  EXPECT_EQ(Zx_Tab2(7, 4), 2040.0f);
  EXPECT_EQ(Zx_Tab5(7, 5), 5050.0f);
  EXPECT_EQ(Zx_Tab1(30, 5), 1050.5f);
  EXPECT_EQ(Zx_TabJk(154, 5), 0);

  Setup_Ary(553) = "5";
  Load_ZdRates();
  EXPECT_FALSE(ended_);
  EXPECT_EQ(Zd_TabJk(1, 4), "20070701");
  EXPECT_EQ(Zd_TabJk(1, 3), "");
  EXPECT_EQ(Zd_Tab1(1, 5), 1050.0f);
  EXPECT_EQ(Zd_Tab2(1, 5), 2050.0f);
  EXPECT_EQ(Zd_Tab1(100, 5), 1050.0f);
  EXPECT_EQ(Zd_TabJk(101, 5), "");
  EXPECT_EQ(Setup_Ary(553), "5");

  // A reload clears first: a row removed since is gone from the tables.
  db.reset();
  {
    auto w = Database::Open(kMedi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(w->Exec("DELETE FROM medi WHERE code = 'ZX7'"));
    Zx_TablesClear();
    Zx_LoadRows(*w);
  }
  EXPECT_EQ(Zx_TabJk(7, 5), 0);
  EXPECT_EQ(Zx_Tab1(7, 5), 0.0f);
}

TEST_F(FeeRatesTest, RetrySettingDefaultsAndMissingFeeDatabase) {
  Create_Medi();
  for (const char* v : {"", "0", "abc"}) {
    Setup_Ary(553) = v;
    Load_ZdRates();
    EXPECT_EQ(Setup_Ary(553), "20") << v;
  }

  Dialog_Script script;
  // A fee database without table medi: message, tables empty, the program goes on.
  Put_Rate("ZD001", {"", "", "", "", "20080101"});
  Load_ZdRates();
  ASSERT_EQ(Zd_Tab1(1, 5), 1050.0f);
  {
    auto db = Database::Open(kMedi + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DROP TABLE medi"));
  }
  Load_ZdRates();
  EXPECT_EQ(Zd_Tab1(1, 5), 0.0f);
  EXPECT_FALSE(ended_);
  // No fee database at all: the same message, and the program ends.
  Db_Medi = "c:\\qel\\db\\nomedi";
  Load_ZdRates();
  EXPECT_TRUE(ended_);
  EXPECT_EQ(script.Messages(), QStringList({"'수가자료'를 확인 하세요.", "'수가자료'를 확인 하세요."}));
}

TEST_F(FeeRatesTest, MediFormatFollowsColumnBr75) {
  Medi_Ver = 7;
  EXPECT_EQ(Medi_Format(), 7);  // no database: unchanged
  Create_Medi(false);
  EXPECT_EQ(Medi_Format(), 1);
  Db_Medi = "c:\\qel\\db\\medi2";
  {
    auto db = Database::Open(Db_Medi + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE medi (code TEXT, bR75 INTEGER)"));
  }
  EXPECT_EQ(Medi_Format(), 2);
  Medi_Ver = 1;
}

// --- Class_Zx -----------------------------------------------------------------------------------

TEST_F(FeeRatesTest, UpdatePlacesANewlyDatedValueAmongTheSlots) {
  Create_Medi();
  Dialog_Script script;
  // Slots 1..5 dated 2004..2008; price set p of slot s = p*1000 + s*10.
  Put_Rate("ZX8", {"20040101", "20050101", "20060101", "20070101", "20080101"});
  Put_Rate("ZX9", {"20040101", "20050101", "20060101", "20070101", "20080101"});

  Class_Zx zx;
  // A value newer than every slot: everything moves down, the 2004 slot is gone.
  zx.Code = "ZX8";
  zx.Jk = "20090101";
  zx.Nmk = "  새 이름  ";
  zx.YCode = " Y9 ";
  zx.Price1 = Currency::FromWon(91);
  zx.Price3 = Currency::FromWon(93);
  EXPECT_TRUE(zx.Update());
  Row r = Read_Row("ZX8");
  EXPECT_EQ(r.jk[1], "20050101");
  EXPECT_EQ(r.price[1][1], 1020.0);
  EXPECT_EQ(r.nmk[1], "이름2");
  EXPECT_EQ(r.jk[4], "20080101");
  EXPECT_EQ(r.price[5][4], 5050.0);
  EXPECT_EQ(r.jk[5], "20090101");
  EXPECT_EQ(r.price[1][5], 91.0);
  EXPECT_EQ(r.price[2][5], 0.0);
  EXPECT_EQ(r.price[3][5], 93.0);
  EXPECT_EQ(r.nmk[5], Str_CutByte("새 이름", 50));
  EXPECT_EQ(r.nme[5], r.nmk[5]);
  EXPECT_EQ(r.ycode[5], "Y9");
  // Clear ran: the values are gone, the code stays.
  EXPECT_EQ(zx.Code, "ZX8");
  EXPECT_TRUE(zx.Jk.isEmpty() && zx.Nmk.isEmpty() && zx.YCode.isEmpty());
  EXPECT_EQ(zx.Price1, Currency());

  // A date between slots 4 and 5: slots 2..4 move down, slot 5 keeps the newest value.
  zx.Code = "zx9";  // found in any letter case
  zx.Jk = "20070701";
  zx.Price1 = Currency::FromWon(77);
  EXPECT_TRUE(zx.Update());
  r = Read_Row("ZX9");
  EXPECT_EQ(r.jk[1], "20050101");
  EXPECT_EQ(r.jk[2], "20060101");
  EXPECT_EQ(r.jk[3], "20070101");
  EXPECT_EQ(r.jk[4], "20070701");
  EXPECT_EQ(r.price[1][4], 77.0);
  EXPECT_EQ(r.jk[5], "20080101");
  EXPECT_EQ(r.price[1][5], 1050.0);
  EXPECT_TRUE(script.Messages().isEmpty());
}

TEST_F(FeeRatesTest, UpdateOfAMissingCodeAddsTheRowWithItsValueInSlot5) {
  Create_Medi();
  Class_Zx zx;
  zx.Code = " ZX44 ";
  zx.Jk = "20080101";
  zx.Nmk = "테스트";
  zx.Price1 = Currency::FromDouble(62.1);
  EXPECT_TRUE(zx.Update());
  const Row r = Read_Row("ZX44");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.br1, 1);
  EXPECT_EQ(r.jk[5], "20080101");
  EXPECT_FLOAT_EQ(r.price[1][5], 62.1);
  for (int s = 1; s <= 4; ++s) EXPECT_TRUE(r.jk[s].isEmpty()) << s;
}

TEST_F(FeeRatesTest, UpdateNeverOverwritesAStoredDate) {
  Create_Medi();
  Put_Rate("ZX30", {"", "", "20060101", "20070101", "20080101"});
  const Row before = Read_Row("ZX30");
  Class_Zx zx;
  struct Case {
    const char* jk;
    double price1;
    bool warned;
  } const cases[] = {
      {"20070101", 1040, false},  // the same value: nothing written, no message
      {"20070101", 0, false},     // no value given: nothing to compare
      {"20070101", 55, true},     // a different value for a stored date: warning
  };
  for (const Case& c : cases) {
    Dialog_Script script;
    zx.Code = "ZX30";
    zx.Jk = c.jk;
    zx.Nmk = "점수당 단가";
    zx.Price1 = Currency::FromDouble(c.price1);
    EXPECT_FALSE(zx.Update()) << c.price1;
    if (c.warned) {
      ASSERT_EQ(script.Messages().size(), 1);
      EXPECT_EQ(script.Messages()[0], Msg_Lines("자동수가 코드(ZX) 또는 종별구분(설정13)을 확인하세요[][]코드 : ZX30"
                                                "[]적용일자 : 20070101[]명칭 : 점수당 단가"));
      EXPECT_EQ(script.Shown()[0].title, "에러..");
    } else {
      EXPECT_TRUE(script.Messages().isEmpty()) << c.price1;
    }
    const Row after = Read_Row("ZX30");
    for (int s = 1; s <= 5; ++s) {
      EXPECT_EQ(after.jk[s], before.jk[s]);
      EXPECT_EQ(after.price[1][s], before.price[1][s]);
    }
  }
}

TEST_F(FeeRatesTest, UpdateRefusesADateOlderThanEverySlotFrom2Up) {
  Create_Medi();
  Put_Rate("ZX30", {"20040101", "20050101", "20060101", "20070101", "20080101"});
  const Row before = Read_Row("ZX30");
  Dialog_Script script;
  Class_Zx zx;
  zx.Code = "ZX30";
  zx.Jk = "20041231";
  zx.Price1 = Currency::FromWon(1);
  EXPECT_FALSE(zx.Update());
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].contains("20041231"));
  const Row after = Read_Row("ZX30");
  for (int s = 1; s <= 5; ++s) {
    EXPECT_EQ(after.jk[s], before.jk[s]) << s;
    EXPECT_EQ(after.price[1][s], before.price[1][s]) << s;
  }
  EXPECT_TRUE(zx.Jk.isEmpty());

  // With slot 2 still empty the same date finds its place there (the older slot 2 moves to slot 1).
  Put_Rate("ZX31", {"", "", "20060101", "20070101", "20080101"});
  zx.Code = "ZX31";
  zx.Jk = "20041231";
  zx.Price1 = Currency::FromWon(1);
  EXPECT_TRUE(zx.Update());
  EXPECT_EQ(Read_Row("ZX31").jk[2], "20041231");
  EXPECT_EQ(Read_Row("ZX31").jk[3], "20060101");
}

TEST_F(FeeRatesTest, InsertAddsOnlyAMissingCode) {
  Create_Medi();
  Put_Rate("ZX122", {"", "", "", "", "20070701"}, 0.25);
  Class_Zx zx;
  zx.Code = "zx122";
  zx.Jk = "20070701";
  zx.Price1 = Currency::FromWon(1500);
  EXPECT_FALSE(zx.Insert());
  EXPECT_EQ(Read_Row("ZX122").price[1][5], 1050.25);
  EXPECT_TRUE(zx.Jk.isEmpty());

  const QString longName = QString(30, QChar(0xAC00));  // 60 display bytes
  zx.Code = " ZX123 ";
  zx.Jk = " 20070701 ";
  zx.Nmk = longName;
  zx.Price1 = Currency::FromWon(2000);
  zx.Price2 = Currency::FromWon(1500);
  zx.Price5 = Currency::FromDouble(0.5);
  EXPECT_TRUE(zx.Insert());
  const Row r = Read_Row("ZX123");
  ASSERT_TRUE(r.found);
  EXPECT_EQ(r.br1, 1);
  EXPECT_EQ(r.jk[5], "20070701");
  EXPECT_EQ(r.nmk[5], QString(25, QChar(0xAC00)));
  EXPECT_EQ(r.nme[5], r.nmk[5]);
  EXPECT_EQ(r.price[1][5], 2000.0);
  EXPECT_EQ(r.price[2][5], 1500.0);
  EXPECT_EQ(r.price[5][5], 0.5);
}

TEST_F(FeeRatesTest, Update2008AddsTheCodesAndTheFactorOnce) {
  Create_Medi();
  Put_Rate("ZX122", {"", "", "", "", "20070701"});  // other amounts: kept
  Setup_Ary(13) = "04.의원(보호1차진료기관)";
  {
    Dialog_Script script;
    Zx_Update2008();
    ASSERT_EQ(script.Messages().size(), 1);
    EXPECT_TRUE(script.Messages()[0].startsWith("의원급 점수당 단가 62.1원을 적용하였습니다.\r\n\r\n2008년도부터"));
    EXPECT_TRUE(script.Messages()[0].endsWith("\r\n\r\n\r\n* 이메세지는 다시 표시되지 않습니다."));
    EXPECT_EQ(script.Shown()[0].title, "점수당단가 업데이트 알림");
  }
  EXPECT_EQ(Read_Row("ZX122").price[1][5], 1050.0);
  struct Want {
    const char* code;
    const char* jk;
    double p1, p2;
  } const wants[] = {{"ZX123", "20070701", 2000, 1500}, {"ZX124", "20070701", 5, 0}, {"ZX125", "20070701", 5, 0},
                     {"ZX126", "20070801", 70, 0},      {"ZX153", "20080101", 50, 0}, {"ZX154", "20080101", 10, 0}};
  for (const Want& w : wants) {
    const Row r = Read_Row(w.code);
    ASSERT_TRUE(r.found) << w.code;
    EXPECT_EQ(r.jk[5], w.jk) << w.code;
    EXPECT_EQ(r.price[1][5], w.p1) << w.code;
    EXPECT_EQ(r.price[2][5], w.p2) << w.code;
  }
  EXPECT_EQ(Read_Row("ZX126").nmk[5], Str_CutByte("6세미만 외래 본인부담율", 50));
  EXPECT_FLOAT_EQ(Read_Row("ZX30").price[1][5], 62.1);

  // The next start finds the 2008 slot: no message.
  {
    Dialog_Script script;
    Zx_Update2008();
    EXPECT_TRUE(script.Messages().isEmpty());
  }
  // The rows reach the tables at the next load.
  {
    auto db = Database::Open(kMedi + ".mdb", Database::ReadOnly);
    Zx_LoadRows(*db);
  }
  EXPECT_FLOAT_EQ(Zx_Tab1(30, Zx_Slot(30, QStringLiteral("2026-01-01"))), 62.1f);
  EXPECT_EQ(Zx_Tab2(123, Zx_Slot(123, QStringLiteral("20070701"))), 1500.0f);
  EXPECT_EQ(Zx_Tab1(123, Zx_Slot(123, QStringLiteral("20070630"))), 0.0f);

  // Setting 13 changed to a hospital: the factor differs from the stored one, the warning says so.
  Setup_Ary(13) = "03.병원";
  Dialog_Script script;
  Zx_Update2008();
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("자동수가 코드(ZX) 또는 종별구분(설정13)을 확인하세요"));
  EXPECT_FLOAT_EQ(Read_Row("ZX30").price[1][5], 62.1);
}

TEST_F(FeeRatesTest, Update2008ForAHospitalOnTopOfANewerFactor) {
  Create_Medi();
  Put_Rate("ZX30", {"", "", "", "", "20260101"}, -955);  // price set 1 of slot 5: 95
  Setup_Ary(13) = "06.병원(군)";
  Dialog_Script script;
  Zx_Update2008();
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].startsWith("병원급 점수당 단가 62.2원을 적용하였습니다."));
  const Row r = Read_Row("ZX30");
  EXPECT_EQ(r.jk[4], "20080101");
  EXPECT_FLOAT_EQ(r.price[1][4], 62.2);
  EXPECT_EQ(r.jk[5], "20260101");
  EXPECT_EQ(r.price[1][5], 95.0);
}

// The demo clinic on the fee schedule of the record layouts: a chart start adds the 2007 and 2008
// codes and places the 2008 factor below the demo's current one; the next load reads both.
TEST_F(FeeRatesTest, DemoClinicChartStart) {
  {
    auto db = Database::Open("c:\\qel\\db\\medi.mdb", Database::Create);
    ASSERT_TRUE(db);
    DbError err;
    ASSERT_TRUE(Schema_CreateTable(*db, 15, &err)) << err.text.toStdString();
  }
  QString err;
  ASSERT_TRUE(Demo_Create(QString(QEL_SOURCE_DIR) + "/data/demo", &err)) << err.toStdString();
  Dialog_Script script;
  Load_Setup();
  Load_ZdRates();
  // The demo is installed with the 2008 codes and values in place: its chart start says nothing.
  Zx_Update2008();
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  Load_Setup();
  EXPECT_FALSE(ended_);
  EXPECT_EQ(Setup_Ary(553), "20");
  // the won per point of 2026, of 2025 and, before them, of the 2008 update
  EXPECT_FLOAT_EQ(Zx_Tab1(30, Zx_Slot(30, QStringLiteral("2026-03-02"))), 97.0f);
  EXPECT_FLOAT_EQ(Zx_Tab1(30, Zx_Slot(30, QStringLiteral("2025-12-31"))), 95.4f);
  EXPECT_FLOAT_EQ(Zx_Tab1(30, Zx_Slot(30, QStringLiteral("2024-12-31"))), 62.1f);
  EXPECT_FLOAT_EQ(Zx_Tab1(126, Zx_Slot(126, QStringLiteral("2026-03-02"))), 70.0f);
  EXPECT_EQ(Zx_Tab2(122, Zx_Slot(122, QStringLiteral("2026-03-02"))), 1000.0f);
  // every automatic fee code the engine reads is dated in 2026
  for (int item : {1, 2, 3, 16, 30, 40, 43, 51, 53, 84, 85, 101, 102, 103, 126, 137, 152})
    EXPECT_GT(Zx_Tab1(item, Zx_Slot(item, QStringLiteral("2026-03-02"))), 0.0f) << item;
  EXPECT_GT(Zx_Tab2(51, Zx_Slot(51, QStringLiteral("2026-03-02"))), 0.0f);
  // A second start changes nothing and shows nothing.
  Zx_Update2008();
  EXPECT_TRUE(script.Messages().isEmpty());
}

}  // namespace
}  // namespace qel
