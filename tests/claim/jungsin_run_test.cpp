// Psychiatric fixed-sum claim runs over a claim folder: the visit-day pass over the order pages, the
// stay bands with leave days and deductions, the amounts stored back, and the claim files.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTimer>

#include "claim/ask_copy.h"
#include "claim/claim_jungsin.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/disk_write.h"
#include "claim/files/record_grids.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/fee_rates.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "claim/claim_small.h"
#include "tests/claim/claim_clinic.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace jungsin_run_test {

QString RX(const QString& v, int n) {
  const int bytes = int(Cp949_Encode(v).size());
  return v + QString(std::max(0, n - bytes), ' ');
}
QString RN(int64_t v, int n) {
  const QString s = QString::number(v);
  return QString(std::max(0, n - int(s.size())), '0') + s;
}

struct PageLine {
  QString code;
  int sw = 0, bun = 2;
};

class JungsinRun : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    {
      auto db = Database::Open("C:\\QEL\\DB\\PS0805.mdb", Database::Create);
      ASSERT_TRUE(db && db->Exec("create table pshead (chtno text, ymd text, seq int, tt1 text)") &&
                  db->Exec("create table psslip (chtno text, ymd text, seq int, rowno int, mnm text, mcode text, "
                           "mcap real, mdos real, mday real, tt1 text)"));
    }
    {
      // the statements' own few columns in place of the demo's approval table
      QFile::remove(Path_Local("C:\\QEL\\DB\\M3Approval.mdb"));
      auto db = Database::Open("C:\\QEL\\DB\\M3Approval.mdb", Database::Create);
      ASSERT_TRUE(db && db->Exec("create table M3Approval (code text, ymd text, TJCode text, Ret_cfhcCfrNO text)"));
    }
    QDir().mkpath(Path_Local(kEdi));
    QDir().mkpath(Path_Local(kDisk));
    Load();
    Tab(3);
    ASSERT_TRUE(Ask_SourceCopy("0805", 0));
    {
      auto db = Database::Open(kWork + "\\medi.mdb", Database::ReadWrite);
      ASSERT_TRUE(db);
      // a drug of in-house class 41, a drug of no per-day code, an act
      ASSERT_TRUE(
          db->Exec("insert into medi (code,br1,br2,br4,br15,br25,br45,nmk5) values "
                   "('PSY41',12,16,3,12,16,3,'정신약'), ('PSYX',12,30,1,12,30,1,'기타약'), "
                   "('ACT1',30,0,1,30,0,1,'처치')"));
    }
    Zx_TablesClear();
    const std::pair<int, std::array<float, 5>> rates[] = {
        {25, {40000, 36000, 32000, 20000, 0}},
        {65, {2770, 0, 0, 0, 0}},
        {66, {1300, 0, 0, 0, 0}},
        {45, {1000, 1500, 0, 0, 0}},
        {47, {300, 0, 0, 0, 0}},
        {49, {10, 0, 0, 0, 0}},
        {122, {1000, 0, 0, 0, 0}},
        {123, {500, 0, 0, 0, 0}},
    };
    for (const auto& [item, v] : rates) {
      Zx_TabJk(item, 5) = 19900101;
      Zx_Tab1(item, 5) = v[0];
      Zx_Tab2(item, 5) = v[1];
      Zx_Tab3(item, 5) = v[2];
      Zx_Tab4(item, 5) = v[3];
      Zx_Tab5(item, 5) = v[4];
    }
    Jungsin_Join();
  }
  void TearDown() override {
    CloseWindow();
    Jungsin_Write_Hook = nullptr;
    JungsinHead_Hook = nullptr;
    Zx_TablesClear();
    CloseClinic();
    Calc_Mode = 0;
  }

  // The EDI (3) or diskette (2) tab at 2008-05, kind "9. 정신과정액" or "10.정신과낮병동".
  void Tab(int tab, int kind = 9) { ChooseMonth(tab, kind); }
  int List() const { return AskIdx_Tab == 2 ? 6 : 8; }
  Spread& L() { return *w_->ChoSpread(List()); }
  void Row(int r, const QString& cat, const QString& chart, const QString& days, const QString& firstAdm = {},
           const QString& from = {}, const QString& to = {}) {
    Spread& l = ListRow(List(), r, cat, chart, days);
    l.SetText(r, 24, firstAdm);
    l.SetText(r, 37, from);
    l.SetText(r, 38, to);
  }
  // A first order page in the month's chart database and the claim folder's copy.
  void Page(const QString& chart, const QString& ymd, int gb1, int gb2, int gb3, const QList<PageLine>& lines,
            const QString& extra = {}) {
    for (const QString& path : {kWork + "\\ch0805.mdb", QString("C:\\QEL\\DB\\CH0805.mdb")}) {
      auto db = Database::Open(path, Database::ReadWrite);
      ASSERT_TRUE(db);
      QString cols = "key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,pnm,yulyek";
      QString marks = "?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?";
      QVariantList args{ymd + chart + "^01", chart,          ymd,      "01", gb1, gb2, gb3, 1, 0, 0, 2, "31100001",
                        "8001011234567",     "환자" + chart, "보호자", 1};
      for (int i = 0; i < lines.size(); ++i) {
        cols += QString(",code%1,dos%1,day%1,sw%1,bun%1").arg(i + 1);
        marks += ",?,?,?,?,?";
        args << lines[i].code << 1 << 1 << lines[i].sw << lines[i].bun;
      }
      if (!extra.isEmpty()) {
        cols += ",code30,nm30,bun30";
        marks += ",?,?,?";
        args << "DED" << extra << 64;
      }
      DbError e;
      ASSERT_TRUE(db->Exec("insert into slip (" + cols + ") values (" + marks + ")", args, &e)) << e.text.toStdString();
    }
  }
  void Rx(const QString& chart, const QString& ymd, int seq, int days) {
    auto db = Database::Open("C:\\QEL\\DB\\PS0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("insert into pshead values (?,?,?,?)", {chart, ymd, seq, QString::number(days)}));
    ASSERT_TRUE(db->Exec("insert into psslip values (?,?,?,1,'약','M1',1,3,?,'PSY41')", {chart, ymd, seq, days}));
  }
  void Approval(const QString& chart, const QString& ymd, const QString& tj, const QString& cfr = {}) {
    auto db = Database::Open("C:\\QEL\\DB\\M3Approval.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("insert into M3Approval values (?,?,?,?)", {chart, ymd, tj, cfr}));
  }
  void RunEdi(const QString& no = "0007") {
    Ask_EdiNo = no;
    Ask_Main(*w_, int16_t(List()), 4, 12, 13, 14, 15);
  }
  void RunDisk() { Ask_Main(*w_, int16_t(List()), 3, 8, 9, 10, 11); }
  QByteArray File(const QString& folder, const QString& name) {
    QFile f(QDir(Path_Local(folder)).filePath(name));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
  }
  QStringList Files(const QString& folder) {
    QStringList f = QDir(Path_Local(folder)).entryList(QDir::Files);
    f.sort();
    return f;
  }
  QVariant Head(int row, const QString& col) {
    auto db = Database::Open(Ask_WorkDb, Database::ReadOnly);
    return db ? db->Scalar("select " + col + " from ask_head where Key = ?", {Trim(L().GetText(row, 49))}) : QVariant();
  }
  QString Out(int set, int row, int col) {
    Spread* out = w_->RecordGrids->JungsinSpread(int16_t(FamilyOut_Base + set % 10));
    return row <= out->MaxRows() ? out->GetText(row, col) : QString();
  }
};



// The fixture month: a stay from 2007-12-03 (day 181 on 05-31, the 29th a leave day) and a visit-day
// statement of the 3rd (an ordinary in-house day of class 41) and the 10th (a marked day with an outside
// prescription of 14 days).
void Js_Month(JungsinRun& t) {
  t.Page("V1", "20080503", 3, 0, 0, {{"PSY41"}});
  t.Page("V1", "20080510", 3, 0, 0, {{"PSYX"}});
  t.Rx("V1", "20080510", 3, 14);
  t.Page("S1", "20080529", 9, 0, 22, {{"ACT1"}});
  t.Page("S1", "20080530", 9, 0, 0, {{"ACT1"}});
  t.Page("S1", "20080531", 9, 0, 0, {{"ACT1"}});
  t.Row(1, "30 보호", "S1", "20080529,20080530,20080531", "20071203", "20080529", "20080531");
  t.Row(2, "32 보호", "V1", "03,10");
}

QString Js_Header(const QString& claimNo, const QString& f7, const QString& f12, int count, int64_t total,
                  int64_t copay, int64_t claim) {
  return "065065" + claimNo + "H011" + "12345678" + "1" + f7 + " " + " " + "5" + " " + f12 + "200805" + RN(count, 6) +
         RN(total, 12) + RN(copay, 12) + RN(0, 12) + RN(claim, 12) + RN(0, 12) + RN(0, 12) + RN(0, 12) + RN(0, 6) +
         RN(0, 4) + RN(0, 8) + RN(0, 12) + "20080603" +
         RX(Trim(Setup_Ary(79)).isEmpty() ? Trim(Setup_Ary(11)) : Trim(Setup_Ary(79)), 20) +
         RX(Trim(Setup_Ary(77)), 20) + RX("", 13) + RX(Approval_No, 35) + RX(Trim(Setup_Ary(443)), 5) +
         QString(1750, ' ');
}


TEST_F(JungsinRun, EdiRunOfKind9WritesTheFilesByteForByte) {
  Setup_Ary(2) = "12345678";
  Setup_Ary(78) = "";
  Js_Month(*this);
  RunEdi();
  EXPECT_EQ(Files(kEdi), QStringList({"08050007.M10", "08050007.M11", "08050007.M12", "08050008.M20", "08050008.M21",
                                      "08050008.M22", "08050008.M23", "08050008.M24"}))
      << Message().toStdString();
  auto same = [this](const QString& name, const QStringList& lines) {
    QByteArray expect;
    for (const QString& l : lines) expect += Cp949_Encode(l) + "\r\n";
    const QByteArray got = File(kEdi, name);
    const QStringList gotLines = Cp949_Decode(got).split("\r\n");
    for (int k = 0; k < lines.size() && k < gotLines.size(); ++k)
      EXPECT_EQ(gotLines[k].toStdString(), lines[k].toStdString()) << name.toStdString() << " line " << k + 1;
    EXPECT_EQ(got, expect) << name.toStdString();
  };
  // the stay: band ② of one day at set 2 from the 31st (billing 3 - 2), band ① of two days less the
  // leave day, the leave day as ⑦ at set 4; class 2: 10% co-payment
  auto stay = [](int serial, const QString& start, int days, const QString& band, int64_t total) {
    return "2008050007" + RN(serial, 5) + "H040" + "12345678" + RX("31100001", 8) + "2" + " " + " " + RN(0, 7) +
           RN(0, 5) + "  " + "20071203" + start + RX("보호자", 20) + RX("", 20) + RX("환자S1", 20) + "8001011234567" +
           RN(days, 3) + RN(days, 3) + band + " " + "000" + "000" + RN(total, 10) + RN(total / 10, 10) +
           RN(total - total / 10, 10) + RN(0, 10) + RN(0, 10) + RN(0, 10) + RN(0, 10) + RN(0, 10);
  };
  same("08050007.M10", {Js_Header("2008050007", "2", "3", 3, 96000, 9600, 86400)});
  same("08050007.M11",
       {stay(1, "20080531", 1, "2", 36000), stay(2, "20080529", 1, "1", 40000), stay(3, "20080529", 1, "7", 20000)});
  EXPECT_EQ(File(kEdi, "08050007.M12"), "");
  // the visit days: 1 ordinary day (1000 won) with 1 in-house day, 1 marked day (1500 won at set 2)
  same("08050008.M20", {Js_Header("2008050008", "1", "4", 1, 6840, 2500, 4340)});
  same("08050008.M21", {"2008050008" + RN(1, 5) + "H041" + "12345678" + RX("31100001", 8) + "2" + " " + " " + RN(0, 7) +
                        RN(0, 5) + "  " + RX("", 8) + "20080503" + RX("보호자", 20) + RX("", 20) + RX("환자V1", 20) +
                        "8001011234567" + "002" + "002" + " " + " " + "001" + "014" + RN(6840, 10) + RN(2500, 10) +
                        RN(4340, 10) + RN(0, 10) + RN(0, 10) + RN(0, 10) + RN(0, 10) + RN(0, 10)});
  same("08050008.M23", {"2008050008" + RN(1, 5) + "2008051000003"});
  same("08050008.M24", {"2008050008" + RN(1, 5) + "1" + "MS003" + RX("41", 700)});
  EXPECT_EQ(Ask_EdiNo, "0008");
  // the visit-day amounts went back into ask_head and the list; the stay's row was left as computed
  EXPECT_EQ(Head(2, "tot").toDouble(), 6840);
  EXPECT_EQ(Head(2, "bu").toDouble(), 2500);
  EXPECT_EQ(Head(2, "cho").toDouble(), 4340);
  EXPECT_EQ(Head(2, "dae").toDouble(), 0);
  EXPECT_EQ(L().GetText(2, 7), "6840");
  EXPECT_EQ(L().GetText(2, 16), "4340");
  EXPECT_NE(Head(1, "tot").toDouble(), 96000);
}

// A visit saved in the chart month while a psychiatric run works, after its statement was computed:
// the later statements' passes keep the run's own copy of the month (a refreshed copy held the save, so
// that the run's end compared the changed month with itself and said "완료!"), and the save is told.
TEST_F(JungsinRun, ASaveInTheRunKeepsTheRunsCopyAndIsTold) {
  Setup_Ary(2) = "12345678";
  Js_Month(*this);
  bool saved = false;
  QTimer poll;
  poll.setInterval(0);
  QObject::connect(&poll, &QTimer::timeout, [&] {
    if (saved || !w_->Ask_Running || Ask_Row < 2) return;
    saved = true;
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("update slip set code2 = 'ACT1', dos2 = 1, day2 = 1, bun2 = 2 where Key = '20080531S1^01'"));
  });
  poll.start();
  RunEdi();
  poll.stop();
  ASSERT_TRUE(saved);
  const QString told = Message();
  EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
  EXPECT_TRUE(told.contains("2008-05-31 S1 환자S1 (챠트)")) << told.toStdString();
  EXPECT_TRUE(Files(kEdi).isEmpty()) << "kept claim files of the month as it was: " << Files(kEdi).join(' ').toStdString();
}

TEST_F(JungsinRun, DayWardRunNamesItsStayFilesM3) {
  Tab(3, 10);
  Js_Month(*this);
  RunEdi("0001");
  EXPECT_EQ(Files(kEdi), QStringList({"08050001.M30", "08050001.M31", "08050001.M32", "08050002.M20", "08050002.M21",
                                      "08050002.M22", "08050002.M23", "08050002.M24"}))
      << Message().toStdString();
  // the day ward's form on both headers
  EXPECT_EQ(File(kEdi, "08050001.M30").mid(34, 1), "5");
  EXPECT_EQ(File(kEdi, "08050002.M20").mid(34, 1), "5");
}

TEST_F(JungsinRun, DisketteRunWritesM51AndM01AfterTheHeader) {
  // the general diskette header and end record of the diskette writer, as the programs join it
  const auto head = DiskHead_Hook;
  const auto write = DiskWrite_Hook;
  DiskWrite_Join();
  Tab(2);
  Setup_Ary(2) = "12345678";
  Js_Month(*this);
  RunDisk();
  DiskHead_Hook = head;
  DiskWrite_Hook = write;
  EXPECT_EQ(Files(kDisk), QStringList({"0805.M01", "0805.M51"})) << Message().toStdString();
  const QStringList m51 = Cp949_Decode(File(kDisk, "0805.M51")).split("\r\n");
  ASSERT_EQ(m51.size(), 6);  // header, three bands, the end record, the last line's end
  EXPECT_TRUE(m51[0].startsWith("12345678" "00000000000" "15I2000")) << m51[0].toStdString();
  EXPECT_EQ(m51[4], "123456789999999999");
  const QString key = "12345678" + RN(1, 5) + "0001" + "1" + "10" + "5";
  for (int k = 1; k <= 3; ++k) EXPECT_TRUE(m51[k].startsWith(key)) << m51[k].toStdString();
  const QByteArray b2 = Cp949_Encode(m51[2]);
  EXPECT_EQ(b2.mid(88, 3), "001");            // days of band ① less its leave day
  EXPECT_EQ(b2.mid(105, 1), "1");             // 정액수가구분
  EXPECT_EQ(b2.mid(117, 10), RN(40000, 10));  // total
  EXPECT_EQ(Cp949_Encode(m51[3]).mid(105, 1), "7");
  const QStringList m01 = Cp949_Decode(File(kDisk, "0805.M01")).split("\r\n");
  ASSERT_EQ(m01.size(), 6);  // header, general record, the outside drug line, the MS003 line, the end record
  EXPECT_TRUE(m01[0].startsWith("12345678" "00000000000" "15I2000")) << m01[0].toStdString();
  EXPECT_EQ(m01[4], "123456789999999999");
  EXPECT_TRUE(m01[1].startsWith("12345678" + RN(2, 5) + "0001" + "1" + "11" + "5")) << m01[1].toStdString();
  EXPECT_TRUE(m01[2].startsWith("12345678" + RN(2, 5) + "0002" + "5")) << m01[2].toStdString();
  EXPECT_TRUE(
      m01[2].endsWith("20080510"
                      "00003"))
      << m01[2].toStdString();
  EXPECT_TRUE(m01[3].startsWith("12345678" + RN(2, 5) + "0003" + "8")) << m01[3].toStdString();
  EXPECT_TRUE(m01[3].contains("MS00341"));
  // the group totals the header reads: visit days
  EXPECT_EQ(Head(2, "tot").toDouble(), 6840);
}

// The visit-day pass under setting 351, the guardian count, the exemption and drug-day rules.
TEST_F(JungsinRun, PassBySetting351) {
  Page("V1", "20080503", 3, 0, 0, {{"PSY41"}});
  Page("V1", "20080510", 3, 0, 0, {{"PSYX"}});
  Page("V1", "20080517", 3, 17, 9, {{"PSYX"}});  // per-day code 11 from the special case
  Rx("V1", "20080510", 12, 7);
  Rx("V1", "20080510", 3, 14);
  auto calc = [this](const QString& s351, const QString& days, const QString& cls) {
    Setup_Ary(351) = s351;
    Ask_Run = ClaimRun{};
    Ask_Run.yyyymm = "200805";
    Ask_Run.yymm = "0805";
    Ask_Row = 1;
    Row(1, "32 보호", "V1", days);
    Spread& g = *w_->SumPriceSpread();
    if (g.MaxRows() < SumPrice_Rows) g.SetMaxRows(SumPrice_Rows);
    if (g.MaxCols() < 29) g.SetMaxCols(29);
    g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
    g.SetText(SumRow_Code, 2, "V1");
    g.SetText(SumRow_AidKind, 2, cls);
    g.SetText(SumRow_Day(3), 2, "3");
    return Jungsin_Calc(*w_, int16_t(List()), 1);
  };
  struct Case {
    QString s351, days;
    int ordinary, marked, inDrug, billing, guardian, rxDays;
    QString detail, rx;
  };
  const Case cases[] = {
      {"1.의약분업대상", "03,10,17", 2, 1, 3, 5, 1, 14, "41", "20080510-00012,"},
      {"0", "03,10,17", 3, 0, 0, 5, 0, 0, "", ""},
      {"", "03,10,17", 3, 0, 0, 5, 0, 0, "", ""},
      {"2", "03,10,17", 3, 0, 3, 5, 0, 0, "01", ""},
      {"1", "10", 0, 1, 0, 1, 0, 14, "", "20080510-00012,"},
      {"1", "3", 1, 0, 3, 3, 0, 0, "41", ""},  // a single entry without a ","
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "351 " << c.s351.toStdString() << " days " << c.days.toStdString());
    const JungsinCalcResult r = calc(c.s351, c.days, "2");
    ASSERT_EQ(r.segments.size(), 1u);
    const JungsinStmt& s = r.segments[0];
    EXPECT_EQ(s.Kind, 2);
    EXPECT_EQ(s.OrdinaryDays, c.ordinary);
    EXPECT_EQ(s.MarkedDays, c.marked);
    EXPECT_EQ(s.InDrugDays, c.inDrug);
    EXPECT_EQ(s.BenefitDays, c.billing);
    EXPECT_EQ(s.GuardianCount, c.guardian);
    EXPECT_EQ(s.OutRxDays, c.rxDays);
    EXPECT_EQ(s.ClassCode, c.detail);
    EXPECT_EQ(s.RxNumbers, c.rx);
  }
  // of the marked day's two prescriptions: the largest days, the issue number of the last, five digits
  // an exempt day: no co-payment for it; the 3rd is a drug day, the 17th not: 500 won less once
  Approval("V1", "20080517", "M001");
  Approval("V1", "20080510", "B005");
  const JungsinCalcResult r = calc("1", "03,17", "1");
  EXPECT_EQ(r.segments[0].CoPay, (2 - 1) * 1000 - 500 * (2 - 1));
  EXPECT_EQ(r.segments[0].StayDays, 0);
  EXPECT_EQ(r.segments[0].Total, 2 * 2770 + 3 * 1300 - 2770);  // the guardian visit of the 17th off
}

// A prescription copy or approval database that is there but cannot be read (held by another
// workstation past the wait, or damaged) is no "none": the statement is refused with the file named.
TEST_F(JungsinRun, UnreadablePrescriptionOrApprovalDatabaseRefusesTheStatement) {
  Page("V1", "20080503", 3, 0, 0, {{"PSY41"}});  // an ordinary day: its approval is looked up
  Page("V1", "20080510", 3, 0, 0, {{"PSYX"}});   // a marked day: its prescription is read
  Rx("V1", "20080510", 3, 14);
  Setup_Ary(351) = "1";
  Row(1, "32 보호", "V1", "03,10");
  Spread& g = *w_->SumPriceSpread();
  if (g.MaxRows() < SumPrice_Rows) g.SetMaxRows(SumPrice_Rows);
  if (g.MaxCols() < 29) g.SetMaxCols(29);
  g.SetText(SumRow_Code, 2, "V1");
  g.SetText(SumRow_AidKind, 2, "2");
  const auto calc = [this] {
    Ask_Run = ClaimRun{};
    Ask_Run.yyyymm = "200805";
    Ask_Run.yymm = "0805";
    Ask_Row = 1;
    return Jungsin_Calc(*w_, int16_t(List()), 1);
  };
  {
    const JungsinCalcResult r = calc();  // the copy made, both read
    ASSERT_TRUE(r.refused.isEmpty()) << r.refused.toStdString();
    ASSERT_EQ(r.segments.size(), 1u);
    EXPECT_EQ(r.segments[0].OutRxDays, 14);
  }
  const QString psCopy = kWork + "\\ps0805.mdb", approvals = "C:\\QEL\\DB\\M3Approval.mdb";
  Db_BusyTimeoutMs = 100;
  struct Case {
    QString file, step;
    bool damaged;
  } cases[] = {{psCopy, "처방 기록을 읽지 못했습니다", false}, {approvals, "정신과 정액 승인 기록을 읽지 못했습니다", false},
               {psCopy, "처방 기록을 읽지 못했습니다", true}, {approvals, "정신과 정액 승인 기록을 읽지 못했습니다", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE((c.step + (c.damaged ? " damaged" : " locked")).toStdString());
    std::unique_ptr<Database> holder;
    if (c.damaged) {
      const QString source = "C:\\QEL\\DB\\PS0805.mdb";
      QFile f(Path_Local(c.file));
      ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
      f.write(QByteArray(8192, 'x'));
      f.close();
      if (c.file == psCopy) File_KeepTime(source, c.file);  // the copy counts as current: not made again
    } else {
      holder = Database::Open(c.file, Database::ReadWrite);
      ASSERT_TRUE(holder && holder->Exec("BEGIN EXCLUSIVE"));
    }
    const JungsinCalcResult r = calc();
    EXPECT_TRUE(r.refused.startsWith(c.step)) << r.refused.toStdString();
    EXPECT_TRUE(r.refused.contains(c.file)) << r.refused.toStdString();
    EXPECT_TRUE(r.segments.empty());
  }
  Db_BusyTimeoutMs = 5000;
}

// Stays: the first admission after the statement's end, a stay of no day, the day-ward (AF) stay with
// its visit count, the deduction from an order line.
TEST_F(JungsinRun, StayLimitsDayWardAndDeduction) {
  Page("S2", "20080520", 9, 0, 0, {{"ACT1"}});
  Page("S3", "20080520", 9, 0, 0, {{"ACT1"}});
  Page("S4", "20080520", 9, 0, 0, {{"ACT1"}});
  Row(1, "30 보호", "S2", "20080520", "20080603", "20080520", "20080531");  // L below 0
  Row(2, "30 보호", "S3", "20080520", "20080601", "20080520", "20080531");  // L of 0
  Row(3, "30 보호", "S4", "20080520", "20080520", "20080520", "20080531");
  RunEdi();
  const QString m = Message();
  EXPECT_TRUE(m.contains("1행 S2 : 정신과 정액 청구파일에 쓰지 못했습니다: 최초 입원일자가 청구일자보다 큽니다")) << m.toStdString();
  EXPECT_TRUE(m.contains("2행 S3 : 정신과 정액 청구파일에 쓰지 못했습니다: 입원일수 0일")) << m.toStdString();
  bool told = false;
  for (const DialogRecord& d : script_->Shown())
    told |= d.text == "최초 입원일자가 청구일자보다 큽니다. 입원일자를 확인하세요.." &&
            d.title == "최초입원일자 착오  ♤챠트번호 : S2" && (d.buttons & vbExclamation);
  EXPECT_TRUE(told);
  EXPECT_EQ(Files(kEdi), QStringList({"08050007.M10", "08050007.M11", "08050007.M12"}));
  const QStringList m11 = Cp949_Decode(File(kEdi, "08050007.M11")).split("\r\n");
  ASSERT_EQ(m11.size(), 2);
  EXPECT_TRUE(m11[0].startsWith("200805000700001H040")) << m11[0].toStdString();

  // day-ward stay: the visit count of column 17 as its days, one ① band at set 5 (0: set 1)
  Setup_Ary(473) = "YES";
  Ask_Run = ClaimRun{};
  Ask_Run.yyyymm = "200805";
  Ask_Row = 1;
  IpInf_Inil.clear();
  L().SetMaxRows(1);
  Row(1, "30 보호", "S4", "20080520", "20080520", "20080520", "20080531");
  L().SetText(1, 17, "5");
  Spread& g = *w_->SumPriceSpread();
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  g.SetText(SumRow_Code, 2, "S4");
  g.SetText(SumRow_AidKind, 2, "2");
  for (int d = 20; d <= 24; ++d) g.SetText(SumRow_Day(d), 2, "1");
  g.SetText(2, 6, "02");
  g.SetText(2, 9, "1");
  g.SetText(2, 10, "AF1000");
  // a deduction of 100 on the stay's order line
  Page("S4", "20080521", 9, 0, 0, {{"ACT1"}}, "100");
  JungsinCalcResult r = Jungsin_Calc(*w_, int16_t(List()), 1);
  ASSERT_EQ(r.segments.size(), 1u);
  EXPECT_EQ(r.segments[0].Band, "①");
  EXPECT_EQ(r.segments[0].StayDays, 5);
  EXPECT_EQ(r.segments[0].Total, 200000);
  EXPECT_EQ(r.segments[0].CoPay, 0);  // the deduction of 100 took the whole co-payment
  EXPECT_EQ(r.segments[0].Advance, 20000);
  EXPECT_EQ(r.segments[0].ClaimAmt, 200000);
  // admission the day after the end: L of 0, nothing written, no message
  const int shown = int(script_->Shown().size());
  L().SetText(1, 24, "20080601");
  Setup_Ary(473).clear();
  r = Jungsin_Calc(*w_, int16_t(List()), 1);
  EXPECT_TRUE(r.segments.empty());
  EXPECT_FALSE(r.refused.isEmpty());
  EXPECT_TRUE(r.message.isEmpty());
  EXPECT_EQ(int(script_->Shown().size()), shown);
}

}  // namespace jungsin_run_test
}  // namespace qel::test
