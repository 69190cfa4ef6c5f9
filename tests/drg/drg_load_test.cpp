// The DRG main window's fee lookups, the claim-month preparation of its commands, the loading of a
// month's stays and the options window.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QRadioButton>
#include <QTest>
#include <memory>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "drg/drg_grids.h"
#include "drg/drg_load.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "drg/frm_option.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// The database constants are paths without an extension: Make and the other helpers append ".mdb",
// while some tests put the same values into Setup_Ary as they stand. kChart is only a prefix that
// ChartDb completes with four digits, so "0801" gives c:\t\CH0801.mdb. kClaim is a folder.
const QString kMedi = QStringLiteral("c:\\t\\medi");
const QString kDis = QStringLiteral("c:\\t\\dis");
const QString kWard = QStringLiteral("c:\\t\\ipinf");
const QString kChart = QStringLiteral("c:\\t\\CH");
const QString kClaim = QStringLiteral("c:\\t\\drg");

// One line of a chart page, written as a short brace list such as {"IMG1", 3}; whatever is left
// out means dose 1, day 1, sw 0 and empty texts. An empty nm does not reach the database empty,
// because Page fills it in from the code.
struct DrgLine {
  QString code;
  double dos = 1, day = 1;
  int sw = 0;
  QString yb, nm;
};

// Fixture giving each test an empty set of fee, diagnosis and inpatient databases under a
// temporary root, and a FrmDRG set to February 2008. The helpers insert only what a test asks for,
// so every expected amount can be traced to rows written in that test.
class DrgLoad : public ::testing::Test {
 protected:
  // The temporary root has to exist before the first mkpath or Make, since both resolve their
  // paths through it. Setting 310, the claim folder, is left unset although the folder itself is
  // created: ClaimMonthPreparation relies on that, and tests needing the folder set it themselves.
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2008, 3, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    App_EndHook = [] {};
    Setup_Ary(2) = QStringLiteral("12345678");
    Setup_Ary(12) = QStringLiteral("01.내과");
    Setup_Ary(22) = kDis;
    Setup_Ary(23) = kMedi;
    Setup_Ary(29) = kWard;
    Setup_Ary(30) = kChart;
    Setup_Ary(409) = QStringLiteral("*");
    // These two are globals outside Setup_Ary, so Setup_Ary.Clear() does not reach them. They are
    // set here and again in TearDown, otherwise a test that turns copies on would change the next
    // one.
    DrgIni_UseCopy = 0;
    Medi_DatedBr = 1;
    QDir().mkpath(root_->Local(kClaim));
    // Five dated slots per fee item. In the two-digit column names the last digit is the slot and
    // the first the number of the price or br, so price15 is price 1 of slot 5 and price25 is
    // price 2 of the same slot.
    QStringList cols{"code text", "ycode5 text", "br1 int", "br2 int", "br3 int", "br4 int"};
    for (int k = 1; k <= 5; ++k) {
      cols << QStringLiteral("jk%1 text").arg(k) << QStringLiteral("nmk%1 text").arg(k);
      for (int p = 1; p <= 5; ++p) cols << QStringLiteral("price%1%2 real").arg(p).arg(k);
      for (int b = 1; b <= 4; ++b) cols << QStringLiteral("br%1%2 int").arg(b).arg(k);
    }
    Make(kMedi, QStringLiteral("create table medi (") + cols.join(',') + QStringLiteral(")"));
    Make(kDis, QStringLiteral("create table dis (code text, mycode text, nmk text)"));
    Make(kWard, QStringLiteral("create table ipinf (ascode text, code text, [no] text, nm text, ChoStartil text, ChoEndil text)"));
    w_ = std::make_unique<FrmDRG>();
    w_->CmbFind[0]->addItems({QStringLiteral("2002년"), QStringLiteral("2006년"), QStringLiteral("2008년")});
    w_->CmbFind[0]->setCurrentIndex(2);
    for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    Month("2008", 2);
  }
  // The window goes first, while settings, dialog script and temporary root still exist; the root
  // goes last because everything before it may still resolve paths there.
  void TearDown() override {
    w_.reset();
    App_EndHook = nullptr;
    Setup_Ary.Clear();
    DrgIni_UseCopy = 0;
    Medi_DatedBr = 1;
    App_Build = AppBuild::Qel;
    script_.reset();
    root_.reset();
  }
  // Creates one database with a single table. The path comes without ".mdb", and the parent folder
  // is made first because opening with Create is given a file name below it.
  void Make(const QString& path, const QString& sql) {
    QDir().mkpath(root_->Local(QStringLiteral("c:\\t")));
    DbError err;
    auto db = Database::Open(path + QStringLiteral(".mdb"), Database::Create, &err);
    ASSERT_TRUE(db) << err.text.toStdString();
    ASSERT_TRUE(db->Exec(sql, {}, &err)) << err.text.toStdString();
  }
  // The year is chosen by its text and must be one of those SetUp added (2002, 2006, 2008). The
  // month is chosen by position, so month 2 is index 1.
  void Month(const QString& year, int month) {
    w_->CmbFind[0]->setCurrentText(year + QStringLiteral("년"));
    w_->CmbFind[1]->setCurrentIndex(month - 1);
  }
  // A fee item whose newest slot 5 holds its prices (every slot starts in 2000).
  void Medi(const QString& code, const QString& ycode5, int br1, int br2, int br3, int br4, double p15, double p25 = 0,
            const QVariantMap& more = {}) {
    // The name is built from ycode5 and not from code, which is why a lookup of M0001 is expected
    // to answer "M0001명".
    QVariantMap row{{"code", code}, {"ycode5", ycode5}, {"nmk5", ycode5 + QStringLiteral("명")}, {"br1", br1},
                    {"br2", br2},   {"br3", br3},       {"br4", br4},  {"price15", p15}, {"price25", p25}};
    for (int k = 1; k <= 5; ++k) row[QStringLiteral("jk%1").arg(k)] = QStringLiteral("20000101");
    // Applied last, so entries in more replace the defaults above, including slot dates and prices
    // already given as arguments. FeeLookups uses this to move slots 4 and 5 to 2008.
    for (auto it = more.begin(); it != more.end(); ++it) row[it.key()] = it.value();
    Insert_Row(kMedi + QStringLiteral(".mdb"), QStringLiteral("medi"), row);
  }
  // ascode is the claim month the stay is billed in, which may differ from the month of admission:
  // a stay from 20080128 can carry 200802.
  void Stay(const QString& ascode, const QString& code, const QString& nm, const QString& from, const QString& to) {
    Insert_Row(kWard + QStringLiteral(".mdb"), QStringLiteral("ipinf"),
               {{"ascode", ascode}, {"code", code}, {"no", "00001"}, {"nm", nm}, {"ChoStartil", from}, {"ChoEndil", to}});
  }
  // Returns the chart database of one month, creating it with its slip and dis tables on first
  // use; later calls find the file and only return its path. The checks are EXPECT because gtest's
  // ASSERT macros cannot be used in a function that returns a value.
  QString ChartDb(const QString& yymm) {
    const QString path = kChart + yymm + QStringLiteral(".mdb");
    if (!QFile::exists(root_->Local(path))) {
      QStringList cols{"code text", "ymd text", "no text", "gb1 int", "gb3 int", "gb6 int", "nm text", "johap text",
                       "boho_sung text", "pnm text", "jumin text"};
      // A page has room for thirty lines of six columns each, code1 to yb30. A longer list passed
      // to Page would name columns that do not exist.
      for (int n = 1; n <= 30; ++n)
        for (const char* w : {"code", "nm", "dos", "day", "sw", "yb"}) cols << QString::fromLatin1(w) + QString::number(n);
      auto db = Database::Open(path, Database::Create);
      EXPECT_TRUE(db && db->Exec(QStringLiteral("create table slip (") + cols.join(',') + QStringLiteral(")")));
      QStringList dis{"code text", "sw text", "way1", "wayy1", "kwa1", "sang1", "tuk1", "kulka1", "tuk2"};
      for (int n = 1; n <= 10; ++n) dis << QStringLiteral("code%1").arg(n);
      EXPECT_TRUE(db->Exec(QStringLiteral("create table dis (") + dis.join(',') + QStringLiteral(")")));
    }
    return path;
  }
  // Inserts one chart page into the database of its own month, taken from characters 3 to 6 of the
  // date: "20080128" goes to 0801. A stay crossing a month end therefore spreads over two
  // databases. The default gb3 of 8 makes a DRG page; a test passes another value for a page the
  // loading must leave out.
  void Page(const QString& chart, const QString& ymd, const QString& no, const std::vector<DrgLine>& lines, int gb3 = 8) {
    QVariantMap row{{"code", chart}, {"ymd", ymd},     {"no", no},     {"gb1", 7},       {"gb3", gb3},      {"gb6", 1},
                    {"nm", "홍길동"}, {"johap", "J1"}, {"boho_sung", "B1"}, {"pnm", "홍부모"}, {"jumin", "8001011234567"}};
    for (size_t i = 0; i < lines.size(); ++i) {
      // List entries count from 0 but the columns from 1, so the first line fills code1, dos1 and
      // so on.
      const QString n = QString::number(i + 1);
      row["code" + n] = lines[i].code;
      row["dos" + n] = lines[i].dos;
      row["day" + n] = lines[i].day;
      row["sw" + n] = lines[i].sw;
      row["yb" + n] = lines[i].yb;
      row["nm" + n] = lines[i].nm.isEmpty() ? lines[i].code + QStringLiteral(" 내역") : lines[i].nm;
    }
    Insert_Row(ChartDb(ymd.mid(2, 4)), QStringLiteral("slip"), row);
  }
  // Writes a patient's diagnosis row for one month. Unlike Page, the month is given directly as
  // four digits. Up to ten codes fill code1 onward, and more is applied last to override the fixed
  // values.
  void Diagnosis(const QString& yymm, const QString& chart, const QStringList& codes, const QVariantMap& more = {}) {
    QVariantMap row{{"code", chart}, {"sw", "02"}, {"way1", "0"}, {"wayy1", "0"}, {"kwa1", ""}, {"sang1", "A1"},
                    {"tuk1", "V0012"}, {"kulka1", "6"}, {"tuk2", "V0023"}};
    for (int i = 0; i < codes.size(); ++i) row[QStringLiteral("code%1").arg(i + 1)] = codes[i];
    for (auto it = more.begin(); it != more.end(); ++it) row[it.key()] = it.value();
    Insert_Row(ChartDb(yymm), QStringLiteral("dis"), row);
  }
  QString Cell(int row, int col) const { return w_->SpList->GetText(row, col); }
  // Condenses the memo grid to one text per row, columns 3, 4 and 6 joined by "|". Column 4 is
  // trimmed, so the expected texts need not repeat its trailing blanks.
  QStringList MemoLines() const {
    QStringList out;
    for (int r = 1; r <= w_->tmpEdiMemo->MaxRows(); ++r)
      out << w_->tmpEdiMemo->GetText(r, 3) + QStringLiteral("|") + w_->tmpEdiMemo->GetText(r, 4).trimmed() + QStringLiteral("|") +
                 w_->tmpEdiMemo->GetText(r, 6);
    return out;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
};

// The fee master holds its codes in capitals, as the demo and the fee engine store them; the lookups'
// own codes are written in small letters and still find them.
TEST_F(DrgLoad, FeeLookups) {
  // Two price periods for one code: slot 4 holds 65.3 from 2008-01-01 and slot 5 holds 66.1 from
  // 2008-03-01. Asking for 200803 must reach slot 5, and 2008-02-29, a day earlier, must still
  // give 65.3.
  Medi(QStringLiteral("ZX30"), QStringLiteral(""), 0, 0, 0, 1, 66.1, 0,
       {{"jk4", "20080101"}, {"price14", 65.3}, {"jk5", "20080301"}, {"nmk5", "점수당단가"}, {"price35", 7}});
  Medi(QStringLiteral("AA100"), QStringLiteral("AA100"), 2, 0, 0, 1, 10, 150);
  Medi(QStringLiteral("AA200"), QStringLiteral("AA200"), 2, 0, 0, 1, 100, 0);
  Medi(QStringLiteral("AA300"), QStringLiteral("AA300"), 2, 0, 0, 3, 1234.5, 150);
  FrmDRG& w = *w_;
  int16_t kind = 9;
  QString name;
  // the six-character month reads the slot of its 1st; "zx" codes keep the stored kind-1 price
  EXPECT_FLOAT_EQ(w.Find_Danga(QStringLiteral("zx30"), QStringLiteral("200803"), kind, name), 66.1f);
  EXPECT_EQ(name, QStringLiteral("점수당단가"));
  EXPECT_FLOAT_EQ(w.Find_Danga(QStringLiteral("zx30"), QStringLiteral("20080229")), 65.3f);
  struct Case {
    const char* code;
    float point;
    float price;
    int16_t kind;
  };
  // With br4 1 the price is points times Point_Danga, rounded to tens. AA100 uses its second
  // price: 150 x 65.3 = 9795 gives 9800, and 150 x 65.2 = 9780 stays. AA200 has no second price,
  // so the first counts, 100 x 65.3 = 6530, and the kind is 1. AA300 has br4 3: its stored 1234.5
  // comes back unmultiplied and unrounded, although a second price exists.
  for (const Case& c : {Case{"AA100", 65.3f, 9800, 2}, Case{"AA100", 65.2f, 9780, 2}, Case{"AA200", 65.3f, 6530, 1},
                        Case{"AA300", 65.3f, 1234.5f, 1}}) {
    w.Point_Danga = c.point;
    // Cleared before each lookup so that a kind left by the previous case cannot pass for this
    // one's answer.
    kind = 0;
    EXPECT_FLOAT_EQ(w.Find_Danga(QString::fromLatin1(c.code), QStringLiteral("20080301"), kind, name), c.price) << c.code;
    EXPECT_EQ(kind, c.kind) << c.code;
  }
  // missing code, a date before every slot: 0 and the kind untouched
  kind = 7;
  EXPECT_EQ(w.Find_Danga(QStringLiteral("NONE"), QStringLiteral("20080301"), kind, name), 0);
  EXPECT_EQ(w.Find_Danga(QStringLiteral("AA100"), QStringLiteral("19991231"), kind, name), 0);
  EXPECT_EQ(kind, 7);
  // The third argument picks the price number, here price35 of the slot valid in March.
  EXPECT_EQ(w.Find_ZX(QStringLiteral("zx30"), QStringLiteral("200803"), 3), Currency::FromWon(7));
  // Checked before the next call: a code or date that is not found gives 0 silently, while a price
  // number outside the five stored ones gives 0 and a message.
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(w.Find_ZX(QStringLiteral("zx30"), QStringLiteral("200803"), 6), Currency());
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("find_zx function error")});

  // the code kind of a payment kind
  const std::vector<std::pair<int, QString>> kinds{{1, "1"}, {2, "2"}, {3, "3"}, {4, "4"}, {5, "8"}, {6, "8"}, {0, "1"}, {7, "1"}};
  // Kinds 5 and 6 share code "8", and values outside 1 to 6, here 0 and 7, fall back to "1".
  for (const auto& [k, g] : kinds) EXPECT_EQ(FrmDRG::CodeGb(int16_t(k)), g) << k;

  // the rounding rules
  EXPECT_EQ(FrmDRG::SaSa_O_Ip(Currency::FromDouble(12.4999)), Currency::FromWon(12));
  // Exactly half a won goes up, so 12.5 becomes 13 while 12.4999 stays at 12.
  EXPECT_EQ(FrmDRG::SaSa_O_Ip(Currency::FromDouble(12.5)), Currency::FromWon(13));
  EXPECT_EQ(FrmDRG::SaSa_O_Ip(Currency::FromWon(12)), Currency::FromWon(12));
  // Rounding to tens looks at the whole value once. 1234.9 gives 1230; rounding it to 1235 first
  // would wrongly lead to 1240.
  const std::vector<std::pair<float, int>> tens{{1234, 1230}, {1235, 1240}, {1234.9f, 1230}, {4, 0}, {5, 10}};
  for (const auto& [v, r] : tens) EXPECT_EQ(FrmDRG::RoundPrice(v), Currency::FromWon(r)) << v;
}

// FindData returns a name and also rewrites its arguments: the caller's code gets its dot, and for
// diagnoses std receives the undotted standard code. The two rows are crossed on purpose of the
// lookup order, since A01.0 is the mycode of the first row and the code of the second.
TEST_F(DrgLoad, FindDataDiagnosesAndFeeNames) {
  Insert_Row(kDis + QStringLiteral(".mdb"), QStringLiteral("dis"), {{"code", "J20.9"}, {"mycode", "A01.0"}, {"nmk", " 급성기관지염 "}});
  Insert_Row(kDis + QStringLiteral(".mdb"), QStringLiteral("dis"), {{"code", "A01.0"}, {"mycode", "Z99.9"}, {"nmk", "장티푸스"}});
  Medi(QStringLiteral("AA100"), QStringLiteral("M0001"), 2, 0, 0, 1, 10);
  struct Case {
    const char* own;  // setting 132
    const char* in;
    const char* fcode;  // the caller's text afterwards
    const char* std;
    const char* name;
  };
  // Setting 132 decides which column is tried. With "01", A010 matches code and names the second
  // row; with "02" it matches mycode, so the first row answers and std becomes J209. J209+ under
  // "02" has no mycode match and is then found by code. A trailing -, + or * is dropped,
  // three-character codes get no dot, and letter case does not matter. An unknown code still fills
  // std but returns no name.
  for (const Case& c : {Case{"01", "A010", "A01.0", "A010", "장티푸스"}, Case{"01", "A010-", "A01.0", "A010", "장티푸스"},
                        Case{"02", "A010", "A01.0", "J209", "급성기관지염"}, Case{"02", "J209+", "J20.9", "J209", "급성기관지염"},
                        Case{"01", "j209", "j20.9", "J209", "급성기관지염"},
                        Case{"01", "Q123*", "Q12.3", "Q123", ""}, Case{"01", "J20", "J20", "J20", ""}}) {
    Setup_Ary(132) = QString::fromLatin1(c.own);
    QString fcode = QString::fromLatin1(c.in), std = QStringLiteral("unchanged");
    EXPECT_EQ(w_->FindData(0, fcode, std), QString::fromUtf8(c.name)) << c.in;
    EXPECT_EQ(fcode, QString::fromLatin1(c.fcode)) << c.in;
    EXPECT_EQ(std, QString::fromLatin1(c.std)) << c.in;
  }
  // Kind 1 searches the fee master by ycode5: M0001 belongs to the item whose own code is AA100.
  // std is not written for this kind.
  QString code = QStringLiteral("m0001"), std = QStringLiteral("kept");
  EXPECT_EQ(w_->FindData(1, code, std), QStringLiteral("M0001명"));
  EXPECT_EQ(std, QStringLiteral("kept"));
  code = QStringLiteral("  ");
  EXPECT_EQ(w_->FindData(0, code, std), QString());
}

// ClaimPrepare must refuse without leaving the command half prepared, or load the month's rates:
// ZX30 into Point_Danga, ZX40 into Kasan_Rate, ZX43 into Bonin_Rate and ZX153 into Zx153_Rate. The
// steps below share one window and build on each other's settings, so their order matters.
TEST_F(DrgLoad, ClaimMonthPreparation) {
  Medi(QStringLiteral("ZX30"), QString(), 0, 0, 0, 1, 65.3);
  Medi(QStringLiteral("ZX40"), QString(), 0, 0, 0, 1, 15);
  Medi(QStringLiteral("ZX43"), QString(), 0, 0, 0, 1, 20);
  Medi(QStringLiteral("ZX153"), QString(), 0, 0, 0, 1, 3000);
  FrmDRG& w = *w_;
  // no claim folder: the open command stops, the receipt command still prepares
  EXPECT_FALSE(w.ClaimPrepare(0));
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("DRG 청구 디렉토리를 확인하세요 - 설정310")});
  EXPECT_TRUE(w.ClaimPrepare(4));
  EXPECT_FLOAT_EQ(w.Point_Danga, 65.3f);
  EXPECT_FLOAT_EQ(w.Kasan_Rate, 15);
  EXPECT_FLOAT_EQ(w.Bonin_Rate, 20);
  EXPECT_EQ(w.Zx153_Rate, Currency::FromWon(3000));
  Setup_Ary(310) = QStringLiteral("c:\\t\\missing");
  // A claim folder that is set but does not exist is refused just like an unset one.
  EXPECT_FALSE(w.ClaimPrepare(0));

  // copies: the emptied folder gets the fee master
  Setup_Ary(310) = kClaim;
  DrgIni_UseCopy = 1;
  // A leftover from an earlier run, which must be gone after preparation so that the copy folder
  // holds only current copies.
  root_->WriteFile(kClaim + QStringLiteral("\\Copy_DB\\old.mdb"), "x");
  script_ = std::make_unique<Dialog_Script>();
  ASSERT_TRUE(w.ClaimPrepare(0));
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_TRUE(w.Medi_Copy_DB.endsWith(QStringLiteral("\\Copy_DB\\medi")));
  EXPECT_FALSE(QFile::exists(root_->Local(kClaim + QStringLiteral("\\Copy_DB\\old.mdb"))));
  EXPECT_TRUE(QFile::exists(root_->Local(kClaim + QStringLiteral("\\Copy_DB\\medi.mdb"))));
  EXPECT_EQ(w.SpBody[2]->GetText(1, 1), QStringLiteral("DRG점수당단가"));

  // a read-only file stays: named, and the command stops
  const QString locked = root_->Local(kClaim + QStringLiteral("\\Copy_DB\\locked.mdb"));
  root_->WriteFile(kClaim + QStringLiteral("\\Copy_DB\\locked.mdb"), "x");
  // On Windows a file without write permission cannot be deleted, which is how the emptying of the
  // folder is made to fail.
  QFile::setPermissions(locked, QFileDevice::ReadOwner);
  EXPECT_FALSE(w.ClaimPrepare(0));
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("DB를 삭제하는중 에러가 발생했습니다.\r\nDB : locked.mdb"));
  // Write permission has to come back before the removal; a locked file left behind would stop the
  // following ClaimPrepare calls at the deletion step.
  QFile::setPermissions(locked, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
  QFile::remove(locked);

  // the fee master cannot be copied: the open command stops naming it
  Setup_Ary(23) = QStringLiteral("c:\\t\\nomedi");
  EXPECT_FALSE(w.ClaimPrepare(0));
  EXPECT_TRUE(script_->Messages().last().contains(QStringLiteral("c:\\t\\nomedi.mdb")));
  Setup_Ary(23) = kMedi;

  // claim year 2002: this year's and last year's point values, the settings read again
  Put_Setup(Setup_MainFile, {{23, kMedi}, {310, kClaim}});
  Month(QStringLiteral("2002"), 5);
  // A value planted to show that the cell is really written again, not left over from the earlier
  // preparation.
  w.SpBody[2]->SetText(1, 2, QStringLiteral("stale"));
  ASSERT_TRUE(w.ClaimPrepare(0));
  EXPECT_EQ(w.SpBody[2]->GetText(1, 1), QStringLiteral("올해점수당단가"));
  EXPECT_EQ(w.SpBody[2]->GetText(2, 1), QStringLiteral("작년점수당단가"));
  EXPECT_EQ(w.SpBody[2]->GetText(1, 2), QStringLiteral("65.3"));

  // the program's end empties the copies
  w.Form_Unload();
  EXPECT_TRUE(QDir(root_->Local(kClaim + QStringLiteral("\\Copy_DB"))).entryList(QDir::Files).isEmpty());
}

// A stay from 28 January to 3 February claimed in February: its pages and diagnoses lie in two
// chart databases and must end up in one list row with its memo lines.
TEST_F(DrgLoad, StayOverTwoMonths) {
  Medi(QStringLiteral("ZX30"), QString(), 0, 0, 0, 1, 65.3);
  Medi(QStringLiteral("IMG1"), QStringLiteral("HA401"), 32, 0, 0, 1, 100);
  Medi(QStringLiteral("IMG2"), QStringLiteral("HB411"), 32, 0, 0, 1, 100);
  Medi(QStringLiteral("IMG3"), QStringLiteral("HC401"), 33, 0, 0, 1, 100);
  Medi(QStringLiteral("OP1"), QStringLiteral("Q1234"), 26, 0, 0, 1, 100);
  Medi(QStringLiteral("MRI2"), QStringLiteral("HE101"), 39, 0, 0, 2, 100, 1000);
  Medi(QStringLiteral("MRI1"), QStringLiteral("HE135"), 39, 0, 0, 1, 0, 1000);
  Medi(QStringLiteral("EAT1"), QStringLiteral("Z9000"), 40, 0, 0, 3, 5000);
  Medi(QStringLiteral("UN1"), QStringLiteral("N0001"), 0, 0, 1, 0, 0, 0, {{"price15", 100}, {"price25", 50}});
  Medi(QStringLiteral("UN2"), QStringLiteral("N0002"), 5, 0, 0, 1, 0, 0, {{"price15", 30}});
  Medi(QStringLiteral("HOME"), QStringLiteral("T0001"), 12, 0, 0, 1, 10);
  Medi(QStringLiteral("C59"), QStringLiteral("C0059"), 59, 0, 0, 1, 0);
  Stay(QStringLiteral("200802"), QStringLiteral("0000001"), QStringLiteral("홍길동"), QStringLiteral("20080128"), QStringLiteral("20080203"));
  // Image items put their count in the last digit: HA401 with 3 becomes HA403, a second line of 3
  // does not raise it, and HB411 with 7 stops at HB415. The "bs" of OP1 is split into B and S in
  // columns 46 and 47. A mark after a code, as in UN2*, does not hinder finding UN2.
  Page(QStringLiteral("0000001"), QStringLiteral("20080128"), QStringLiteral("01"),
       {{"IMG1", 3}, {"IMG1", 3}, {"IMG2", 7}, {"IMG3", 1}, {"OP1", 1, 1, 0, "bs"}, {"MRI2", 1}, {"MRI1", 1}, {"EAT1", 1, 3},
        {"UN1", 2, 3}, {"UN2*", 1, 2, 1}, {"C59", 1, 1, 0, "", "1234567890"}});
  Page(QStringLiteral("0000001"), QStringLiteral("20080202"), QStringLiteral("01"), {{"HOME", 1, 5}});
  // UN2+ has sw 0 here, so it adds neither to column 102 nor to the memo; only the January line
  // with sw 1 does, 30 x 1 x 2 = 60.
  Page(QStringLiteral("0000001"), QStringLiteral("20080203"), QStringLiteral("01"), {{"HOME", 1, 7}, {"UN2+", 2, 1}});
  Page(QStringLiteral("0000001"), QStringLiteral("20080203"), QStringLiteral("02"), {{"OP1", 1, 1, 0, "L"}}, 1);  // not DRG
  Diagnosis(QStringLiteral("0801"), QStringLiteral("0000001"), {"J209", "K297", "I10"});
  Diagnosis(QStringLiteral("0802"), QStringLiteral("0000001"), {"J209-"}, {{"way1", "1"}, {"kulka1", "2"}});
  Insert_Row(kDis + QStringLiteral(".mdb"), QStringLiteral("dis"), {{"code", "J20.9"}, {"mycode", ""}, {"nmk", "기관지염"}});
  Setup_Ary(310) = kClaim;
  // The two percentages are set by hand because ClaimPrepare is not called; the point value 65.3
  // comes from the ZX30 row.
  w_->Kasan_Rate = 15;
  w_->Bonin_Rate = 20;
  // Cancelling the question for a patient name loads every stay of the month, as a blank name does
  // in the next test.
  script_->Cancel();
  w_->ReadFromDb();
  ASSERT_EQ(w_->SpList->MaxRows(), 1);
  // MRI1 costs 1000 points x 65.3 = 65300 (column 72). Adding 15 percent gives 75095, kept as
  // 75090; 20 percent of that is 15018, kept as 15010, leaving 60080. Meals are 5000 x 3 days =
  // 15000, and UN1 gives (100 + 50) x 2 x 3 = 900 in column 101. Column 57 counts both end days, 7
  // in all. V0012 and V0023 are cut to four characters.
  const std::vector<std::pair<int, QString>> cols{
      {1, "4공단"},   {2, "홍길동"},  {3, "12345678"},  {5, "02"},        {6, "4"},          {7, "J1"},       {8, "B1"},
      {9, "홍부모"},  {10, "홍길동"}, {11, "8001011234567"}, {12, "1"},    {13, "1234567"},   {16, "J209"},    {17, ""},
      {18, ""},       {26, "Q1234"},  {27, ""},          {41, "HA403"},     {42, "HB415"},     {43, "HC401"},   {44, ""},
      {46, "B"},      {47, "S"},      {48, ""},          {51, "12"},        {52, "9"},         {53, "01"},      {54, "A"},
      {55, "V001"},   {56, "20080128"}, {57, "7"},       {58, "13"},        {59, "2"},         {65, "0000001"}, {67, "V002"},
      {71, "0"},      {72, "65300"},  {73, "75090"},     {74, "15010"},     {75, "60080"},     {77, "15000"},   {101, "900"},
      {102, "60"},    {119, ""},      {122, "1"},        {200, "1"}};
  for (const auto& [c, v] : cols) EXPECT_EQ(Cell(1, c), v) << "column " << c;
  // MT007 entries carry unit price, dose in hundredths, days and total, each padded with zeros: a
  // dose of 1 is 0000100. MRI2 and the meal-free days leave no line.
  EXPECT_EQ(MemoLines(), (QStringList{"MT007|MRI/20080128/1/HE135    /0000065300/0000100/001/0000065300/|1",
                                      "MT007|EAT/20080128/3/Z9000    /0000005000/0000100/003/0000015000/|1",
                                      "MT998|1/N0002    /0000100/002/UN2* 내역|1"}));
  EXPECT_EQ(script_->Messages(), QStringList{});
}

// Which stays become rows, and from which day meals count. All four stays carry claim month 200606
// and differ only in their dates, names and pages.
TEST_F(DrgLoad, NamesDatesAndMealStart) {
  Medi(QStringLiteral("ZX30"), QString(), 0, 0, 0, 1, 60);
  Medi(QStringLiteral("EAT1"), QStringLiteral("M0101"), 40, 0, 0, 3, 3000);
  Stay(QStringLiteral("200606"), QStringLiteral("0000001"), QStringLiteral("갑"), QStringLiteral("20060531"), QStringLiteral("20060601"));
  // June has 30 days, so this admission date has the right length but names no real day. Such a
  // stay is still listed, unlike the seven-character date of the last one.
  Stay(QStringLiteral("200606"), QStringLiteral("0000002"), QStringLiteral("을"), QStringLiteral("20060631"), QStringLiteral("20060702"));
  Stay(QStringLiteral("200606"), QStringLiteral("0000003"), QStringLiteral("병"), QStringLiteral("20060601"), QStringLiteral("20060602"));
  Stay(QStringLiteral("200606"), QStringLiteral("0000004"), QStringLiteral("정"), QStringLiteral("2006061"), QStringLiteral("20060602"));
  Page(QStringLiteral("0000001"), QStringLiteral("20060531"), QStringLiteral("01"), {{"EAT1", 1, 1}});
  Page(QStringLiteral("0000001"), QStringLiteral("20060601"), QStringLiteral("01"), {{"EAT1", 1, 1}});
  // One page in June and one in July give this stay pages in two months, hence the same message
  // twice.
  Page(QStringLiteral("0000002"), QStringLiteral("20060632"), QStringLiteral("01"), {{"EAT1", 1, 1}});
  Page(QStringLiteral("0000002"), QStringLiteral("20060701"), QStringLiteral("01"), {{"EAT1", 1, 1}});
  Diagnosis(QStringLiteral("0606"), QStringLiteral("0000002"), {"J20"});
  Diagnosis(QStringLiteral("0607"), QStringLiteral("0000002"), {"J20"});
  Setup_Ary(310) = kClaim;
  Month(QStringLiteral("2006"), 6);
  script_->Input(QStringLiteral("  "));
  w_->ReadFromDb();
  // stay 3 has no pages, stay 4 a malformed admission date
  ASSERT_EQ(w_->SpList->MaxRows(), 2);
  EXPECT_EQ(Cell(1, 65), QStringLiteral("0000001"));
  // the meal of 2006-05-31 adds nothing; of 2006-06-01 it does (visit year = claim year: sum A)
  EXPECT_EQ(Cell(1, 77), QStringLiteral("3000"));
  // One line for the first stay's June meal and two for the second stay; the meal of 31 May leaves
  // none.
  EXPECT_EQ(MemoLines().size(), 3);
  EXPECT_TRUE(MemoLines()[0].startsWith(QStringLiteral("MT007|EAT/20060601/")));
  // invalid admission date: told once per month with pages, no days, result or diagnoses
  EXPECT_EQ(script_->Messages(), (QStringList{"차트번호 : 0000002 의 입원정보를 확인하세요", "차트번호 : 0000002 의 입원정보를 확인하세요"}));
  EXPECT_EQ(Cell(2, 56), QStringLiteral("20060631"));
  EXPECT_EQ(Cell(2, 57), QString());
  // Empty although diagnoses were stored for both months, since an invalid admission date keeps
  // them from being read.
  EXPECT_EQ(Cell(2, 16), QString());
  EXPECT_EQ(Cell(2, 58), QStringLiteral("0"));

  // a name given: only that patient's stays
  script_ = std::make_unique<Dialog_Script>();
  script_->Input(QStringLiteral("을"));
  w_->ReadFromDb();
  ASSERT_EQ(w_->SpList->MaxRows(), 1);
  EXPECT_EQ(Cell(1, 65), QStringLiteral("0000002"));
  script_->Input(QStringLiteral("없는사람"));
  w_->ReadFromDb();
  // A name that matches nobody must also clear the rows of the previous loading.
  EXPECT_EQ(w_->SpList->MaxRows(), 0);

  // no inpatient database
  Setup_Ary(29) = QStringLiteral("c:\\t\\none");
  script_ = std::make_unique<Dialog_Script>();
  w_->ReadFromDb();
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("c:\\t\\none.mdb가 없거나 경로가 맞지 않습니다.")});
}

TEST_F(DrgLoad, OptionsWindow) {
  // FrmOption fills its boxes from these globals when it is built. TearDown resets only
  // DrgIni_UseCopy, so every value this test depends on is assigned here first.
  DrgIni_Folder = QStringLiteral("c:\\drg2002");
  DrgIni_Program = QStringLiteral("drg2002.exe");
  DrgIni_InFile = QStringLiteral("in.txt");
  DrgIni_OutFile = QStringLiteral("out.txt");
  DrgIni_FeeDb = QStringLiteral("c:\\qel\\drg.mdb");
  DrgIni_SortOrder.clear();
  DrgIni_UseCopy = 0;
  {
    FrmOption f;
    EXPECT_EQ(f.TextOption[1]->text(), QStringLiteral("drg2002.exe"));
    EXPECT_TRUE(f.Option1[0]->isChecked());
    EXPECT_FALSE(f.Check_Cp->isChecked());
    // every release over the box tells to restart
    QTest::mouseClick(f.Check_Cp, Qt::LeftButton);
    QTest::mouseClick(f.Check_Cp, Qt::LeftButton);
    QTest::mouseClick(f.Check_Cp, Qt::LeftButton);
    EXPECT_EQ(script_->Messages().size(), 3);
    EXPECT_EQ(script_->Messages()[0], QStringLiteral("설정 변경후 프로그램을 재실행 하십시오 !"));
    EXPECT_TRUE(f.Check_Cp->isChecked());
    // The trailing blanks are followed through storing and reading: the global and the written
    // line keep them, and only DrgIni_Read trims them.
    f.TextOption[0]->setText(QStringLiteral("d:\\grouper  "));
    f.Option1[1]->setChecked(true);
    f.CmdOption_Click(0);
  }
  EXPECT_EQ(DrgIni_Folder, QStringLiteral("d:\\grouper  "));
  EXPECT_EQ(DrgIni_SortOrder, QStringLiteral("1"));
  EXPECT_EQ(DrgIni_UseCopy, 1);
  QFile ini(root_->Local(QStringLiteral("c:\\qel\\qel_rer3.ini")));
  ASSERT_TRUE(ini.open(QIODevice::ReadOnly));
  // One value per line without names, so the order is the format: folder, program, input, output,
  // fee database, sort order, use of copies.
  EXPECT_EQ(ini.readAll(), QByteArray("d:\\grouper  \r\ndrg2002.exe\r\nin.txt\r\nout.txt\r\nc:\\qel\\drg.mdb\r\n1\r\n1\r\n"));
  ini.close();
  DrgIni_Read();
  EXPECT_EQ(DrgIni_Folder, QStringLiteral("d:\\grouper"));

  // a program given with a folder is refused and not stored; cancelling changes nothing
  for (const char* bad : {"c:\\x\\cmd.exe", "..\\cmd.exe", "d:cmd.exe", "sub/cmd.exe"}) {
    FrmOption f;
    f.TextOption[1]->setText(QString::fromLatin1(bad));
    f.CmdOption_Click(0);
    EXPECT_EQ(DrgIni_Program, QStringLiteral("drg2002.exe")) << bad;
  }
  EXPECT_TRUE(script_->Messages().last().contains(QStringLiteral("파일 이름만")));
  FrmOption f;
  f.TextOption[0]->setText(QStringLiteral("x"));
  // Button 1 cancels where button 0 stores, so the "x" typed above must not reach DrgIni_Folder.
  f.CmdOption_Click(1);
  EXPECT_EQ(DrgIni_Folder, QStringLiteral("d:\\grouper"));

  // the program's "설정" command opens it
  HookTable t = DrgProgram_Hooks();
  w_->mOptionDRG->trigger();
  // The script records an opened window under its class name in Shown, apart from the texts in
  // Messages.
  EXPECT_EQ(script_->Shown().back().text, QStringLiteral("FrmOption"));
  t.Clear();
}

}  // namespace
}  // namespace qel::test
