// The rebuild of the visit lists from the billing slips: the walk over a period, the paid-amount
// adjustment, and the rows written over small chart and list databases.
#include <gtest/gtest.h>

#include <QFile>

#include "core/schema_steps.h"
#include "platform/db/database.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tools/mend_setup.h"
#include "tools/rebuild_list.h"

namespace qel::test {

namespace {

using M = RebuildMonth;

std::vector<M> Months(const char* from, const char* to) { return Rebuild_Months(from, to); }

}  // namespace

TEST(RebuildMonths, PeriodsAreWalkedMonthByMonth) {
  EXPECT_EQ(Months("20080415", "20080415"), (std::vector<M>{{2008, 4, "15", "15"}}));
  // an end day before the start day in one month reads the start day alone
  EXPECT_EQ(Months("20080415", "20080410"), (std::vector<M>{{2008, 4, "15", "15"}}));
  EXPECT_EQ(Months("20080415", "20080620"),
            (std::vector<M>{{2008, 4, "15", "31"}, {2008, 5, "01", "31"}, {2008, 6, "01", "20"}}));
  // months reversed within a year: the start month alone, its days as a one-month period
  EXPECT_EQ(Months("20080615", "20080420"), (std::vector<M>{{2008, 6, "15", "20"}}));

  const std::vector<M> three = Months("20071120", "20090210");
  ASSERT_EQ(three.size(), 2u + 12u + 2u);
  EXPECT_EQ(three.front(), (M{2007, 11, "20", "31"}));
  EXPECT_EQ(three[1], (M{2007, 12, "01", "31"}));
  EXPECT_EQ(three[2], (M{2008, 1, "01", "31"}));
  EXPECT_EQ(three[13], (M{2008, 12, "01", "31"}));
  EXPECT_EQ(three[14], (M{2009, 1, "01", "31"}));
  EXPECT_EQ(three.back(), (M{2009, 2, "01", "10"}));

  // an end year before the start year is refused, not taken inside the start year
  EXPECT_TRUE(Rebuild_PeriodReversed("20090310", "20080520"));
  EXPECT_TRUE(Months("20090310", "20080520").empty());
  EXPECT_FALSE(Rebuild_PeriodReversed("20080310", "20080220"));
}

TEST(RebuildPaidAdjust, ModesSettingsAndClasses) {
  const auto modeText = [](int m) { return QStringLiteral("%1.x").arg(m, 2, 10, QLatin1Char('0')); };
  struct Case {
    int mode;
    int32_t amount, adjusted;
  };
  const Case cases[] = {
      {0, 1234, 1234},   {1, 1299, 1200},   {1, -150, -100},   {2, 1234, 1300},  {2, 1200, 1200},
      {2, -150, -100},   {3, 1250, 1200},   {3, 1350, 1400},   {3, -150, -200},  {4, 1239, 1230},
      {5, 1231, 1240},   {6, 1225, 1220},   {6, 1235, 1240},   {7, 1499, 1000},  {8, 1001, 1500},
      {9, 1250, 1000},   {9, 1750, 2000},   {10, 1234, 1234},  {11, 1249, 1200}, {12, 1201, 1250},
      {13, 1225, 1200},  {13, 1275, 1300},  {14, 1234, 1234},
      // negative amounts: down and up cut toward zero, nearest with halves to even
      {4, -1239, -1230}, {5, -1231, -1230}, {6, -1225, -1220}, {7, -1499, -1000}, {8, -1001, -1000},
      {9, -1250, -1000}, {11, -1249, -1200}, {12, -1201, -1200}, {13, -1225, -1200}, {10, -1234, -1234},
  };
  for (const Case& c : cases) {
    for (QString& s : Setup_Data) s.clear();
    Setup_Data[143] = modeText(c.mode);  // outpatients
    EXPECT_EQ(Paid_Adjust(c.amount, 1), c.adjusted) << "mode " << c.mode << " amount " << c.amount;
    // inpatients take 406: 144 alone leaves their amount
    EXPECT_EQ(Paid_Adjust(c.amount, 7), c.amount) << c.mode;
    Setup_Data[405] = modeText(c.mode);
    EXPECT_EQ(Paid_Adjust(c.amount, 7), c.adjusted) << c.mode;
  }

  for (QString& s : Setup_Data) s.clear();
  Setup_Data[143] = "01.100원 단위 절사";
  Setup_Data[405] = "02.100원 단위 절상";
  // gb1 6: general (326 applies) and inpatient-class (406); gb1 12: outpatient-class, not general
  Setup_Data[325] = "90";
  EXPECT_EQ(Paid_Adjust(10000, 0), 9000);
  EXPECT_EQ(Paid_Adjust(10050, 6), 9100);  // 9045 up to 100
  EXPECT_EQ(Paid_Adjust(10050, 12), 10000);
  EXPECT_EQ(Paid_Adjust(10050, 14), 10000);
  // the percentage rounds half to even to whole won: 0.5 x 1001 = 500.5 -> 500, x 1003 = 501.5 -> 502
  Setup_Data[143].clear();
  Setup_Data[325] = "50";
  EXPECT_EQ(Paid_Adjust(1001, 0), 500);
  EXPECT_EQ(Paid_Adjust(1003, 0), 502);
  Setup_Data[325] = "0";
  EXPECT_EQ(Paid_Adjust(1001, 0), 1001);
  for (QString& s : Setup_Data) s.clear();
}

namespace rebuild_list_test {

// A data folder with chart months and a list template; slip pages added per test.
class RebuildRun : public ::testing::Test {
 protected:
  void SetUp() override {
    for (QString& s : Setup_Data) s.clear();
    Setup_DataUnread = false;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST", &e)) << e.text.toStdString();
  }
  void TearDown() override {
    for (QString& s : Setup_Data) s.clear();
    Setup_DataUnread = false;
  }
  void Chart(const QString& yymm) {
    if (QFile::exists(Path_Local("C:\\QEL\\DB\\CH" + yymm + ".mdb"))) return;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  void List(const QString& yyyy) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::List, "C:\\QEL\\DB\\LIST" + yyyy, &e)) << e.text.toStdString();
  }
  // A slip page; amounts and classification as given, the rest plain.
  void Slip(const QString& ymd, const QString& code, const QVariantMap& more = {}, const QString& no = "01") {
    Chart(ymd.mid(2, 4));
    QVariantMap row{{"Key", ymd + code + "^" + no}, {"code", code}, {"YMD", ymd}, {"No", no},
                    {"Jumin", "8001011234567"}, {"Nm", "홍길동"}, {"gb1", 1}, {"gb2", 2}, {"gb3", 3}, {"gb4", 4},
                    {"gb5", 5}, {"Tot", 15000.0}, {"bu", 4500.0}, {"Cho", 10500.0}, {"Catolic", 0.0},
                    {"Jiwon", 0}, {"Johap", "12345678"}, {"Johap_Bun", 2}, {"YulYek", 1}};
    for (auto it = more.begin(); it != more.end(); ++it) row[it.key()] = it.value();
    Insert_Row("C:\\QEL\\DB\\CH" + ymd.mid(2, 4) + ".mdb", "slip", row);
  }
  static QVariantMap Row(const QString& yyyy, const QString& key) {
    auto db = Database::Open("C:\\QEL\\DB\\LIST" + yyyy + ".mdb", Database::ReadOnly);
    QVariantMap out;
    if (!db) return out;
    Query q(*db, "SELECT * FROM list WHERE Key = ?");
    q.Bind(1, key);
    if (!q.Next()) return out;
    for (int i = 0; i < q.ColumnCount(); ++i) out[q.ColumnName(i).toLower()] = q.Value(i);
    return out;
  }
  static int Count(const QString& yyyy) {
    auto db = Database::Open("C:\\QEL\\DB\\LIST" + yyyy + ".mdb", Database::ReadOnly);
    return db ? db->Scalar("SELECT count(*) FROM list").toInt() : -1;
  }
  static RebuildOptions Opt(const QString& from, const QString& to) {
    RebuildOptions o;
    o.startYmd = from;
    o.endYmd = to;
    return o;
  }
  TempRoot root_;
};


TEST_F(RebuildRun, NewRowFromPageOneWithEveryColumn) {
  List("2008");
  Slip("20080331", "0000001", {{"bu", 4567.0}, {"Jiwon", 1000}});
  Slip("20080331", "0000001", {{"bu", 99999.0}}, "02");  // a second page never counts
  Slip("20080401", "0000002", {{"bu", 4567.0}, {"Jiwon", 1000}, {"Nm", QVariant()}, {"Johap", "  "}});
  Slip("20080402", "0000003", {}, "02");  // a visit of which only page 02 stands
  Setup_Data[143] = "01.100원 단위 절사";
  const RebuildResult r = Rebuild_Run(Opt("20080301", "20080430"));
  EXPECT_EQ(r.added, 2);
  EXPECT_TRUE(r.monthsNotWritten.isEmpty());
  EXPECT_EQ(Count("2008"), 2);

  const QVariantMap a = Row("2008", "200803310000001");
  ASSERT_FALSE(a.isEmpty());
  const std::vector<std::pair<const char*, QVariant>> want = {
      {"code", "0000001"}, {"ymd", "20080331"}, {"id", "8001011234567"}, {"nm", "홍길동"}, {"gb1", 1},
      {"gb2", 4},  // the slip's gb4
      {"gb3", 3}, {"gb4", 0}, {"gb5", 5}, {"nw", 0}, {"tme", "00:00:00"}, {"tprice", 15000}, {"totprice", 15000},
      {"bprice", 4567},  // before the support rule: bu alone, no support
      {"jiwon", 0}, {"cprice", 10500}, {"biprice", 0},
      {"sprice", 4500},  // 4567 cut to 100 by setting 144
      {"ascode", "12345678"}, {"sw1", 9}, {"sw2", 1}, {"sw3", 0}, {"sw4", 2}, {"sw5", 0}, {"tn1", 2}, {"tn2", 1},
      {"tn3", 0}, {"tt1", " "}, {"tt5", " "}, {"shprice", 4500}, {"dc", 0}, {"mprice", 0}, {"hprice", 0},
      {"iprice", 0}};
  for (const auto& [col, v] : want) EXPECT_EQ(a.value(col).toString(), v.toString()) << col;

  const QVariantMap b = Row("2008", "200804010000002");
  ASSERT_FALSE(b.isEmpty());
  EXPECT_EQ(b.value("bprice").toInt(), 3567);  // from 20080401: bu - jiwon, support copied
  EXPECT_EQ(b.value("jiwon").toInt(), 1000);
  EXPECT_EQ(b.value("sprice").toInt(), 3500);
  EXPECT_EQ(b.value("nm").toString(), " ");  // a missing text is one space
  EXPECT_EQ(b.value("ascode").toString(), " ");

  // a second run adds nothing and leaves the rows as they stand
  const RebuildResult again = Rebuild_Run(Opt("20080301", "20080430"));
  EXPECT_EQ(again.added, 0);
  EXPECT_EQ(Count("2008"), 2);
  EXPECT_EQ(Row("2008", "200803310000001"), a);
}

TEST_F(RebuildRun, MissingYearMadeFromTemplateAndMissingMonthsSkipped) {
  Slip("20071120", "0000001");
  Slip("20071119", "0000002");  // before the period's first day
  Slip("20080615", "0000003");
  Slip("20090210", "0000004");
  Slip("20090211", "0000005");  // after the period's last day
  // 2007-12 to 2008-05 and others have no chart database: skipped
  const RebuildResult r = Rebuild_Run(Opt("20071120", "20090210"));
  EXPECT_EQ(r.added, 3);
  EXPECT_TRUE(r.monthsNotWritten.isEmpty());
  for (const char* y : {"2007", "2008", "2009"}) {
    EXPECT_EQ(Count(y), 1) << y;
    EXPECT_FALSE(Schema_Pending(SchemaFamily::List, QString("C:\\QEL\\DB\\LIST") + y)) << y;
  }
  EXPECT_FALSE(Row("2007", "200711200000001").isEmpty());
  EXPECT_FALSE(Row("2009", "200902100000004").isEmpty());
}

TEST_F(RebuildRun, GeneralVisitsCatolicAndFilters) {
  List("2008");
  Slip("20080510", "0000001", {{"gb1", 0}, {"bu", 10000.0}});
  Slip("20080510", "0000002", {{"gb1", 6}, {"bu", 10000.0}});
  Slip("20080511", "0000003", {{"Tot", 0.0}, {"bu", 0.0}, {"Cho", 0.0}, {"Catolic", 3000.0}});
  Slip("20080512", "0000004");
  Insert_Row("C:\\QEL\\DB\\LIST2008.mdb", "list",
             {{"Key", "200805100000002"}, {"code", "0000002"}, {"YMD", "20080510"}, {"gb1", 6}, {"SPrice", 777}});
  RebuildOptions o = Opt("20080501", "20080531");
  o.skipGeneral = true;
  o.firstCode = "0000001";
  o.lastCode = "0000003";
  Setup_Data[325] = "90";
  const RebuildResult r = Rebuild_Run(o);
  EXPECT_EQ(r.added, 1);  // 1 general and left out, 2 exists, 4 outside the range
  EXPECT_TRUE(Row("2008", "200805100000001").isEmpty());
  EXPECT_EQ(Row("2008", "200805100000002").value("sprice").toInt(), 777);  // existing general row untouched
  const QVariantMap c = Row("2008", "200805110000003");
  EXPECT_EQ(c.value("sprice").toInt(), 3000);
  EXPECT_EQ(c.value("shprice").toInt(), 3000);
  EXPECT_TRUE(Row("2008", "200805120000004").isEmpty());

  // the first box alone: that chart number only; the second alone: no filter
  o.skipGeneral = false;
  o.lastCode.clear();
  EXPECT_EQ(Rebuild_Run(o).added, 1);
  EXPECT_EQ(Row("2008", "200805100000001").value("sprice").toInt(), 9000);  // setting 326, no rounding
  o.firstCode.clear();
  o.lastCode = "0000001";
  o.applyPaySettings = false;
  EXPECT_EQ(Rebuild_Run(o).added, 1);
  EXPECT_EQ(Row("2008", "200805120000004").value("sprice").toInt(), 4500);
  // both boxes with no number between them: nothing
  o.firstCode = "0000009";
  o.lastCode = "0000010";
  Slip("20080513", "0000005");
  EXPECT_EQ(Rebuild_Run(o).added, 0);
}

TEST_F(RebuildRun, ExistingRowsRewrittenByTheOptions) {
  List("2008");
  Slip("20080601", "0000001", {{"bu", 4567.0}, {"Jiwon", 500}, {"gb1", 12}, {"Tot", 20000.0}});
  Slip("20080601", "0000002", {{"gb1", 0}, {"bu", 8000.0}});
  const QVariantMap old{{"Key", "200806010000001"}, {"code", "old"}, {"YMD", "20080601"}, {"TPrice", 111},
                        {"TotPrice", 222},  {"BiPrice", 1000},  {"SPrice", 333},       {"SHPrice", 444},
                        {"sw1", 3},         {"sw3", 7},         {"tn3", 5},            {"tt2", "ROOM"},
                        {"Jiwon", 9},       {"Tme", "09:10:11"}};
  Insert_Row("C:\\QEL\\DB\\LIST2008.mdb", "list", old);
  Insert_Row("C:\\QEL\\DB\\LIST2008.mdb", "list",
             {{"Key", "200806010000002"}, {"code", "0000002"}, {"YMD", "20080601"}, {"SPrice", 555}});
  // a visit with no cost and no payment but the further amount
  Slip("20080601", "0000003", {{"Tot", 0.0}, {"bu", 0.0}, {"Catolic", 2500.0}});
  Insert_Row("C:\\QEL\\DB\\LIST2008.mdb", "list",
             {{"Key", "200806010000003"}, {"code", "0000003"}, {"YMD", "20080601"}, {"SPrice", 100}, {"TotPrice", 100}});
  Slip("20080602", "0000004");  // outside the one-day period
  Setup_Data[143] = "05.10원 단위 절상";
  RebuildOptions o = Opt("20080601", "20080601");
  // without Check6 existing rows are left alone
  EXPECT_EQ(Rebuild_Run(o).rewritten, 0);
  EXPECT_EQ(Row("2008", "200806010000001").value("sprice").toInt(), 333);

  o.recalcExisting = true;
  o.optionA = true;
  o.optionB = false;
  o.keepGeneralPaid = true;
  EXPECT_EQ(Rebuild_Run(o).rewritten, 3);
  EXPECT_EQ(Count("2008"), 3);
  EXPECT_EQ(Row("2008", "200806010000003").value("sprice").toInt(), 2500);
  QVariantMap a = Row("2008", "200806010000001");
  EXPECT_EQ(a.value("code").toString(), "0000001");
  EXPECT_EQ(a.value("gb2").toInt(), 4);
  EXPECT_EQ(a.value("totprice").toInt(), 20000);
  EXPECT_EQ(a.value("bprice").toInt(), 4067);
  EXPECT_EQ(a.value("sprice").toInt(), 5070);  // 4067 + 1000 up to 10 won
  EXPECT_EQ(a.value("ascode").toString(), "12345678");
  EXPECT_EQ(a.value("sw4").toInt(), 2);
  EXPECT_EQ(a.value("tn1").toInt(), 2);
  EXPECT_EQ(a.value("tn2").toInt(), 1);
  // untouched columns
  for (const char* col : {"tprice", "biprice", "shprice", "sw1", "sw3", "tn3", "tt2", "jiwon", "tme"})
    EXPECT_EQ(a.value(col).toString(), old.value(QString(col) == "tprice"    ? "TPrice"
                                                     : QString(col) == "biprice" ? "BiPrice"
                                                     : QString(col) == "shprice" ? "SHPrice"
                                                     : QString(col) == "jiwon"   ? "Jiwon"
                                                     : QString(col) == "tme"     ? "Tme"
                                                                                 : col)
                                          .toString())
        << col;
  EXPECT_EQ(Row("2008", "200806010000002").value("sprice").toInt(), 555);  // general kept by Check5

  o.optionA = false;
  o.optionB = true;
  o.keepGeneralPaid = false;
  EXPECT_EQ(Rebuild_Run(o).rewritten, 3);
  EXPECT_EQ(Row("2008", "200806010000001").value("sprice").toInt(), 4070);
  EXPECT_EQ(Row("2008", "200806010000002").value("sprice").toInt(), 8000);
}

TEST_F(RebuildRun, AFailingRowRollsBackAlone) {
  List("2008");
  Slip("20080901", "0000001");
  Slip("20080901", "0000002");
  Slip("20080901", "0000003");
  {
    auto db = Database::Open("C:\\QEL\\DB\\LIST2008.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("CREATE TRIGGER refuse BEFORE INSERT ON list WHEN NEW.code = '0000002' "
                               "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  }
  const RebuildResult r = Rebuild_Run(Opt("20080901", "20080930"));
  EXPECT_EQ(r.added, 2);
  EXPECT_EQ(r.failedRows, 1);
  EXPECT_TRUE(r.monthsNotWritten.isEmpty());
  EXPECT_FALSE(Row("2008", "200809010000001").isEmpty());
  EXPECT_TRUE(Row("2008", "200809010000002").isEmpty());
  EXPECT_FALSE(Row("2008", "200809010000003").isEmpty());
}

TEST_F(RebuildRun, HeldListDatabaseNamesTheMonthsNotWritten) {
  List("2008");
  Slip("20080701", "0000001");
  Slip("20080801", "0000002");
  const int wait = Db_BusyTimeoutMs;
  Db_BusyTimeoutMs = 100;
  {
    auto holder = Db_MakeUnreadable("C:\\QEL\\DB\\LIST2008.mdb", false);
    const RebuildResult r = Rebuild_Run(Opt("20080701", "20080831"));
    EXPECT_EQ(r.added, 0);
    EXPECT_EQ(r.monthsNotWritten, (QStringList{"2008년 07월", "2008년 08월"}));
  }
  Db_BusyTimeoutMs = wait;
  const RebuildResult r = Rebuild_Run(Opt("20080701", "20080831"));
  EXPECT_EQ(r.added, 2);
  EXPECT_TRUE(r.monthsNotWritten.isEmpty());
}

// Settings that could not be read leave the rounding unknown: a run that would work paid amounts out
// by them writes nothing; one that copies the slip's share as it stands runs.
TEST_F(RebuildRun, UnreadSettingsRefusePaidAmounts) {
  List("2008");
  Slip("20080701", "0000001", {{"bu", 4567.0}});
  Setup_DataUnread = true;
  struct Case {
    const char* what;
    bool apply, recalc, a, b;
    bool refused;
  };
  const Case cases[] = {
      {"new rows by the settings", true, false, false, true, true},
      {"existing rows by (a)", false, true, true, false, true},
      {"existing rows by (b)", false, true, false, true, true},
      {"(b) ticked but no recalculation", false, false, false, true, false},
  };
  for (const Case& c : cases) {
    RebuildOptions o = Opt("20080701", "20080731");
    o.applyPaySettings = c.apply;
    o.recalcExisting = c.recalc;
    o.optionA = c.a;
    o.optionB = c.b;
    EXPECT_EQ(Rebuild_AdjustsPaid(o), c.refused) << c.what;
    const RebuildResult r = Rebuild_Run(o);
    EXPECT_EQ(r.paidRefused, c.refused) << c.what;
    if (c.refused) EXPECT_EQ(Count("2008"), 0) << c.what;
  }
  EXPECT_EQ(Row("2008", "200807010000001").value("sprice").toInt(), 4567);  // the slip's share, unrounded
}

}  // namespace rebuild_list_test
}  // namespace qel::test
