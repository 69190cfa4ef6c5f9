// Psychiatric fixed-sum statements: the band table, the stay and visit-day amounts, the EDI claim
// header, the EDI and diskette statement records.
#include <gtest/gtest.h>

#include <QDir>

#include "claim/claim_jungsin.h"
#include "claim/files/edi_write.h"
#include "claim/files/jungsin_write.h"
#include "claim/files/record_grids.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// Pads on the right to a width in CP949 bytes, not characters, since a Hangul syllable takes two
// bytes there: 보호자 is 6 bytes, so a width of 20 adds 14 spaces. A value already wider than n comes
// back uncut, so an expected string that is too long shows up as a mismatch.
QString JX(const QString& v, int n) {
  const int bytes = int(Cp949_Encode(v).size());
  return v + QString(std::max(0, n - bytes), ' ');
}
// Zeros go on the left and the width is counted in characters, which equals bytes for digits. An
// empty value gives a field of zeros, and a value wider than n is not cut.
QString JN(const QString& v, int n) { return QString(std::max(0, n - int(v.size())), '0') + v; }
QString JN(int64_t v, int n) { return JN(QString::number(v), n); }
// Offsets into a record are byte offsets. Once a name in Hangul stands before a field,
// QString::mid() would land too far on, so such fields are cut from these bytes instead.
QByteArray JB(const QString& line) { return Cp949_Encode(line); }

// Entries 1 to 3 of zx25 are the daily rates of bands ① to ③. They differ, so the rate in a result
// shows which entry was read.
JungsinRates Js_TestRates() {
  JungsinRates r;
  r.zx25 = {0, 40000, 36000, 32000, 20000, 0};  // set 5 empty: the set 1 rate
  r.zx65 = 2770;
  r.zx66 = 1300;
  r.zx45 = 1000;
  r.zx45s2 = 1500;
  r.zx47 = 300;
  r.zx49 = 10;
  r.zx122 = 1000;
  r.zx123 = 500;
  return r;
}

// --- the band table ----------------------------------------------------------------------------------

TEST(JungsinBands, BandLimitsCrossingsAndDayWard) {
  const JungsinRates r = Js_TestRates();
  struct Case {
    int L, S, billed;
    bool af;
    QStringList expect;  // band days billing start rate
  };
  // The limits lie after day 180 and day 360. In the 190 row the 20 days are 171 to 190: ten past
  // the limit go to ② from 20080521, ten stay in ① from 20080511. In the 370 row the one billing
  // day beyond the 20 days goes to the later band, 11 against 10. The expected lists put the
  // latest band first, and a count of 0 or below gives no band.
  const Case cases[] = {
      {180, 20, 20, false, {"① 20 20 20080511 40000"}},
      {1, 20, 22, false, {"① 20 22 20080511 40000"}},
      {181, 20, 20, false, {"② 1 1 20080530 36000", "① 19 19 20080511 40000"}},
      {190, 20, 20, false, {"② 10 10 20080521 36000", "① 10 10 20080511 40000"}},
      {200, 20, 20, false, {"② 20 20 20080511 36000"}},
      {360, 20, 22, false, {"② 20 22 20080511 36000"}},
      {361, 20, 20, false, {"③ 1 1 20080530 32000", "② 19 19 20080511 36000"}},
      {370, 20, 21, false, {"③ 10 11 20080521 32000", "② 10 10 20080511 36000"}},
      {400, 20, 20, false, {"③ 20 20 20080511 32000"}},
      {1, 3, 3, true, {"① 3 3 20080511 40000"}},  // set 5 at 0: set 1
      {0, 20, 20, false, {}},
      {-4, 20, 20, false, {}},
  };
  for (const Case& c : cases) {
    QStringList got;
    // Flattening a band to one string lets a single list comparison check the number of bands,
    // their order and their five values together.
    for (const JungsinBand& b : Jungsin_Bands(c.L, c.S, c.billed, "20080511", "20080530", c.af, r))
      got << QString("%1 %2 %3 %4 %5").arg(b.band).arg(b.days).arg(b.billing).arg(b.start).arg(b.rate);
    EXPECT_EQ(got, c.expect) << "L " << c.L;
  }
  // A copy of the rates, so that the table above keeps its empty set 5. Once that set has a rate,
  // the day ward takes it instead of the 40000 of set 1.
  JungsinRates r5 = r;
  r5.zx25[5] = 30000;
  EXPECT_EQ(Jungsin_Bands(1, 3, 3, "20080511", "20080530", true, r5)[0].rate, 30000);
}

// --- the stay amounts and the deduction rule ---------------------------------------------------------

TEST(JungsinStay, ExtraDaysClassesAndTheDeductionAtTheLimit) {
  const JungsinRates r = Js_TestRates();
  // The first six members are the input and the last five the expected result. dedOut is the
  // deduction really applied, which can differ from the ded asked for.
  struct Case {
    int days, billing;
    int64_t amount;
    int cls, gb3;
    int64_t ded;
    int64_t total, copay, support, claim, dedOut;
  };
  // The co-payment is a tenth, cut down to 10 won: 199990 gives 19999, so 19990, and 180000 is
  // left to claim. In the first row two billing days beyond the ten days add 2 × 1300 to 400000,
  // giving 402600. Classes 6 and 8 carry the same tenth as support instead of co-payment.
  const Case cases[] = {
      // billing days beyond the days at ZX66
      {10, 12, 400000, 1, 0, 0, 402600, 0, 0, 402600, 0},
      {10, 10, 400000, 2, 0, 0, 400000, 40000, 0, 360000, 0},
      {10, 10, 400000, 6, 0, 0, 400000, 0, 40000, 360000, 0},
      {10, 10, 400000, 8, 0, 0, 400000, 0, 40000, 360000, 0},
      {10, 10, 400000, 2, 24, 0, 400000, 0, 0, 400000, 0},  // special case 24: no co-payment
      // 100 takes the whole co-payment, at the limit
      {5, 5, 200000, 2, 0, 100, 200000, 0, 0, 200000, 20000},
      // 10 won below the limit: unchanged, the deduction passed on
      {5, 5, 199990, 2, 0, 100, 199990, 19990, 0, 180000, 100},
      // a deduction above the co-payment is cut to it; below it lowers it
      {10, 10, 400000, 2, 0, 50000, 400000, 0, 0, 400000, 40000},
      {10, 10, 400000, 2, 0, 3000, 400000, 37000, 0, 363000, 3000},
      // classes 6 and 8 have no co-payment: the deduction falls to it
      {10, 10, 400000, 6, 0, 3000, 400000, 0, 40000, 360000, 0},
      {10, 10, 400000, 8, 0, 100, 400000, 0, 40000, 360000, 0},
      // other classes: no deduction
      {10, 10, 400000, 1, 0, 3000, 400000, 0, 0, 400000, 0},
      {10, 10, 400000, 0, 0, 3000, 400000, 0, 0, 400000, 0},
  };
  for (const Case& c : cases) {
    const JungsinAmounts a = Jungsin_StayAmounts(c.days, c.billing, c.amount, c.cls, c.gb3, c.ded, r);
    SCOPED_TRACE(testing::Message() << "class " << c.cls << " amount " << c.amount << " ded " << c.ded);
    EXPECT_EQ(a.total, c.total);
    EXPECT_EQ(a.copay, c.copay);
    EXPECT_EQ(a.support, c.support);
    EXPECT_EQ(a.claim, c.claim);
    EXPECT_EQ(a.deduction, c.dedOut);
    // The deduction is not a fourth part of the sum, because it has already moved from the
    // co-payment to the claim: with 3000 deducted, 37000 + 0 + 363000 is still 400000.
    EXPECT_EQ(a.total, a.copay + a.support + a.claim);
  }
}

// --- the visit-day amounts ---------------------------------------------------------------------------

TEST(JungsinDays, ClassesKindsAndTheDatedRules) {
  const JungsinRates r = Js_TestRates();
  // Four ordinary days, one of them exempt, leave three that pay a fixed amount in class 1. Two of
  // the four have a drug line, so the rule from 2008-04 lowers the co-payment for the other two.
  JungsinPass p;
  p.ordinary = 4;
  p.marked = 2;
  p.inDrug = 3;
  p.exempt = 1;
  p.drugDays = 2;
  // ordinary total 4 × 2770 + 3 × 1300 = 14980; marked total 5540
  struct Case {
    int cls, kind;
    QString month;
    bool qelAsk;
    int64_t copay, support;
  };
  // The tenth is taken and cut to 10 won for the ordinary and the marked total separately: 1498
  // becomes 1490 and 554 becomes 550, together 2040. A tenth of the joint 20520 would give 2050.
  // In class 8, 300 won of each day's amount move to support, so 1000 splits into 700 and 300, and
  // 1500 into 1200 and 300.
  const Case cases[] = {
      {1, 4, "20070601", false, 3000, 0},  // (4 - 1) × ZX122
      {4, 0, "20070601", false, 3000, 0},
      {1, 31, "20070601", false, 0, 0},           // hospitals before 2007-07
      {4, 31, "20070701", false, 1500, 0},        // (4 - 1) × ZX123
      {2, 31, "20070701", false, 1490 + 550, 0},  // percentages of 14980 and 5540
      {2, 4, "20070701", false, 4000 + 3000, 0},  // 4 × ZX45, 2 × ZX45 of set 2
      {6, 31, "20070701", false, 0, 1490 + 550},
      {8, 4, "20070701", false, 4 * 700 + 2 * 1200, 4 * 300 + 2 * 300},
      {5, 4, "20070701", false, 0, 0},
      // 500 won less per ordinary day without a drug line from 2008-04 in the current build
      {1, 31, "20080401", true, 500, 0},
      {1, 4, "20080401", true, 3000 - 1000, 0},
      {1, 4, "20080301", true, 3000, 0},
      {1, 4, "20080401", false, 3000, 0},
      {2, 4, "20080401", true, 4000 - 1000 + 3000, 0},
      {2, 31, "20080401", true, 1490 + 550, 0},  // the percentage rule stays
      {8, 0, "20080401", true, 2800 - 1000 + 2400, 1800},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "class " << c.cls << " kind " << c.kind << " " << c.month.toStdString());
    const JungsinAmounts a = Jungsin_DayAmounts(p, c.cls, c.kind, c.month, r, c.qelAsk);
    // Class, kind and month change how the amount is split, not the amount itself, so one total
    // holds for the whole table.
    EXPECT_EQ(a.total, 14980 + 5540);
    EXPECT_EQ(a.copay, c.copay);
    EXPECT_EQ(a.support, c.support);
    EXPECT_EQ(a.claim, a.total - a.copay - a.support);
  }
  // the guardian visits come off the total; the co-payment never falls below 0
  p.guardian17 = 2;
  // With the four ordinary days exempt the fixed part is (4 - 4) × 1000 = 0, and four days without
  // a drug line would take off 4 × 500. That makes -2000, which has to come out as 0.
  p.exempt = 4;
  p.drugDays = 0;
  const JungsinAmounts a = Jungsin_DayAmounts(p, 1, 4, "20080401", r, true);
  EXPECT_EQ(a.total, 14980 + 5540 - 2 * 2770);
  EXPECT_EQ(a.copay, 0);
}

// --- the writers ---------------------------------------------------------------------------------------

class JungsinWriters : public ::testing::Test {
 protected:
  void SetUp() override {
    // Settings are shared by the whole process, so values left by another test would reach the
    // records. Slot 33 is among those emptied here, so it has to be set after this loop.
    for (int c : {2, 11, 12, 13, 33, 77, 78, 79, 443, 473}) Setup_Ary(c).clear();
    Claim_WriterClinic("03");
    Setup_Ary(33) = "C:\\QEL\\DB\\ASK";
    Approval_No = "APPROVAL-NO";
    Db_Folder = "C:\\QEL\\DB";
    // The Windows path is turned into a local one, and the folder is made here so that a test can
    // create its databases in it.
    QDir().mkpath(Path_Local("C:\\QEL\\DB"));
    list_.SetMaxRows(3);
    list_.SetMaxCols(50);
    fee_.SetMaxRows(160);
    fee_.SetMaxCols(29);
    dis_.SetMaxRows(12);
    dis_.SetMaxCols(13);
    // ps_ and memo_ get columns but no rows. A test that wants prescription or memo lines sets the
    // row count itself before it fills them.
    ps_.SetMaxCols(14);
    memo_.SetMaxCols(6);
    // Column 2 of the fee grid holds one patient's values by fixed row. The writers pick them up
    // by these row numbers, and they come back in the expected records: the two names, the card
    // text, and the 4 of row 113 as the three digits 004.
    fee_.SetText(100, 2, "31100001");
    fee_.SetText(103, 2, "CARD");
    fee_.SetText(104, 2, "보호자");
    fee_.SetText(105, 2, "1");
    fee_.SetText(106, 2, "환자");
    fee_.SetText(107, 2, "8001011234567");
    fee_.SetText(113, 2, "4");
    dis_.SetText(1, 1, "F20.0");
  }
  // Approval_No, Db_Folder and the setting slots outlive the fixture object, so they are emptied
  // again for whichever test runs next.
  void TearDown() override {
    for (int c : {2, 11, 12, 13, 33, 77, 78, 79, 443, 473}) Setup_Ary(c).clear();
    Approval_No.clear();
    Db_Folder.clear();
  }
  // The result points at the fixture's own grids and owns none of them. A cell changed after this
  // call is therefore seen by the next write, which the memo test relies on. Approvals and memos
  // are left for Jungsin_ReadInputs to fill.
  JungsinRunValues Values(int row) {
    JungsinRunValues v;
    v.list = &list_;
    v.row = row;
    v.fee = &fee_;
    v.dis = &dis_;
    v.ps = &ps_;
    v.memo = &memo_;
    v.yyyymm = "200805";
    v.ediNo = "0012";
    return v;
  }
  // A visit-day statement, Kind 2, whose records are read from column 2 of the output. The amounts
  // agree with each other, 2000 + 18000 = 20000, so a test that wants a refusal has to spoil one
  // itself.
  static JungsinStmt Day(const QString& classCode = "41") {
    JungsinStmt s;
    s.Kind = 2;
    s.BenefitDays = 6;
    s.StartYmd = "20080503";
    s.InDrugDays = 3;
    s.ClassCode = classCode;
    s.Total = 20000;
    s.CoPay = 2000;
    s.ClaimAmt = 18000;
    return s;
  }
  // A stay statement, Kind 1, read from column 1. The co-payment is 0, so total and claim are the
  // same 400000.
  static JungsinStmt Stay(const QString& band = "①") {
    JungsinStmt s;
    s.Kind = 1;
    s.StayDays = 10;
    s.BenefitDays = 10;
    s.Band = band;
    s.StartYmd = "20080511";
    s.Total = 400000;
    s.CoPay = 0;
    s.ClaimAmt = 400000;
    return s;
  }
  // The last digit of the set picks the grid: 620 is the header, 621 the general record, 624 the
  // detail lines. A row past the end gives an empty string, so a comparison with "" checks that no
  // record was written there.
  QString Out(int set, int row, int col) {
    Spread* out = grids_.JungsinSpread(int16_t(FamilyOut_Base + set % 10));
    return row <= out->MaxRows() ? out->GetText(row, col) : QString();
  }
  // Diskette records of different kinds share this one grid, one below the other, with stays in
  // column 1 and visit days in column 2. As in Out, a row that does not exist reads as empty.
  QString DiskOut(int row, int col) {
    Spread* out = grids_.DiskSpread(DiskOut_Index);
    return row <= out->MaxRows() ? out->GetText(row, col) : QString();
  }

  // Declared first, so it is constructed before the grids below and destroyed after them.
  test::TempRoot root_;
  ClaimRecordGrids grids_{ClaimForm::F065};
  Spread list_, fee_, dis_, ps_, memo_;
};

TEST_F(JungsinWriters, HeaderFieldsByGroupKindClassAndSettings) {
  JungsinHeadArgs a;
  a.yyyymm = "200805";
  a.ediNo = "0012";
  a.runDate = "20080603";
  // The order is count, total, co-payment, claim, deduction. The record has the claim after a zero
  // amount, not directly after the co-payment.
  a.totals.day = {2, 30000, 3000, 27000, 0};
  a.group = 2;
  ASSERT_TRUE(JungsinHead_Fill(grids_, a));
  const QString h = Out(620, 1, 2);
  const QString expect = "065065" + JX("2008050012", 10) + "H011" + "12345678" + "1" + "2" + " " + " " + "5" + " " +
                         "4" + "200805" + JN(2, 6) + JN(30000, 12) + JN(3000, 12) + JN(0, 12) + JN(27000, 12) +
                         JN(0, 12) + JN(0, 12) + JN(0, 12) + JN(0, 6) + JN(0, 4) + JN(0, 8) + JN(0, 12) + "20080603" +
                         JX("김원장", 20) + JX("이작성", 20) + "8001011234567" + JX("", 35) + JX("", 5) +
                         QString(1750, ' ');
  // 2012 is the byte width of the 065 header. The string has fewer characters than that because
  // the names are in Hangul, so it is encoded before it is measured.
  EXPECT_EQ(Cp949_Encode(h).size(), 2012);
  EXPECT_EQ(h.toStdString(), expect.toStdString());

  struct Case {
    int group;
    QString s13;
    int kind, claimType;
    // The members carry field numbers of the header. Fields 7, 8 and 12 start at bytes 30, 31 and
    // 35 and field 30 at byte 223, and the offsets used below are one less because mid() counts
    // from 0.
    QString f7, f8, f12, f30;
  };
  // Claim types 1 and 2 appear as they are in field 8, while 0 and 3 leave it blank. Kind 10 gives
  // 5 in field 12; kind 9 gives 4 for group 2 and 3 for groups 1 and 3.
  const Case cases[] = {
      {2, "04", 9, 0, "1", " ", "4", "APPROVAL-NO"}, {2, "31", 9, 3, "2", " ", "4", ""},
      {1, "04", 9, 1, "2", "1", "3", "APPROVAL-NO"}, {1, "01", 10, 2, "2", "2", "5", ""},
      {2, "", 10, 0, "1", " ", "5", "APPROVAL-NO"},  {3, "21", 9, 0, "4", " ", "3", ""},
  };
  for (const Case& c : cases) {
    Setup_Ary(13) = c.s13;
    a.group = int16_t(c.group);
    a.kind = c.kind;
    a.claimType = int16_t(c.claimType);
    ASSERT_TRUE(JungsinHead_Fill(grids_, a));
    const QString l = Out(620, 1, c.group);
    SCOPED_TRACE(testing::Message() << "group " << c.group << " s13 " << c.s13.toStdString());
    EXPECT_EQ(l.mid(29, 1), c.f7);
    EXPECT_EQ(l.mid(30, 1), c.f8);
    EXPECT_EQ(l.mid(34, 1), c.f12);
    // Field 30 lies behind the two names, so it is cut by bytes. The three fields before it can be
    // cut by characters because nothing but ASCII precedes them.
    EXPECT_EQ(QString::fromLatin1(JB(l).mid(222, 35)).trimmed(), c.f30);
    EXPECT_TRUE(l.startsWith("065065"));
  }
  // the stay set wins when it counts; none: zeros; setting 78 of 13 characters and 79 as claimant
  Setup_Ary(78) = "8001011234567";
  Setup_Ary(79) = "청구인";
  a.group = 1;
  // The day totals from above are still in place with a count of 2, so the 000003 expected below
  // shows that the stay set was taken.
  a.totals.stay = {3, 900000, 0, 880000, 20000};
  ASSERT_TRUE(JungsinHead_Fill(grids_, a));
  QString l = Out(620, 1, 1);
  EXPECT_EQ(l.mid(41, 6), "000003");
  EXPECT_EQ(l.mid(95, 12), JN(20000, 12));
  EXPECT_EQ(JB(l).mid(209, 13), "8001011234567");
  EXPECT_EQ(Cp949_Decode(Cp949_Encode(l).mid(169, 20)).trimmed(), "청구인");
  a.totals = JungsinTotals{};
  ASSERT_TRUE(JungsinHead_Fill(grids_, a));
  l = Out(620, 1, 1);
  // 66 characters are the count of 6 digits and five amounts of 12. Empty totals still give a
  // header, filled with zeros instead of spaces.
  EXPECT_EQ(l.mid(41, 66), QString(66, '0'));
}

TEST_F(JungsinWriters, EdiGeneralDiagnosisPrescriptionAndDetailRecords) {
  list_.SetText(1, 3, "32 보호");
  list_.SetText(1, 4, "P1");
  // Row 2 stays empty on purpose: the diagnosis of row 3 must follow the first one as the second
  // record, without a gap. The lower-case codes check that they are written in capitals.
  dis_.SetText(3, 1, "f32.1");
  dis_.SetText(3, 3, "1");
  dis_.SetText(3, 8, "v193");
  JungsinStmt s = Day("03");
  // The list ends with a comma, so splitting it leaves an empty last part. That part must not
  // become a third prescription record.
  s.RxNumbers = "20080503-00001,20080510-00012,";
  s.OutRxDays = 14;
  s.GuardianFlag = true;
  // The group state runs on from statement to statement. It holds the last serial given out and
  // the number of lines so far in each record set, so the same object has to be passed to
  // successive calls.
  JungsinGroupState g;
  JungsinRunValues v = Values(1);
  ASSERT_TRUE(JungsinEdi_Write(grids_, v, s, g)) << grids_.Record_Refused.toStdString();
  const QString general = JX("2008050012", 10) + "00001" + "H041" + "12345678" + JX("31100001", 8) + "1" + " " + " " +
                          JN(0, 7) + JN(0, 5) + "  " + JX("", 8) + "20080503" + JX("보호자", 20) + JX("CARD", 20) +
                          JX("환자", 20) + "8001011234567" + "006" + "004" + " " + "9" + "003" + "014" + JN(20000, 10) +
                          JN(2000, 10) + JN(18000, 10) + JN(0, 10) + JN(0, 10) + JN(0, 10) + JN(0, 10) + JN(0, 10);
  EXPECT_EQ(Cp949_Encode(Out(621, 1, 2)).size(), 235);
  EXPECT_EQ(Out(621, 1, 2).toStdString(), general.toStdString());
  // F20.0 without its point; the third row's rule-out flag
  EXPECT_EQ(Out(622, 1, 2), JX("2008050012", 10) + "00001" + "1" + "F200 ");
  EXPECT_EQ(Out(622, 2, 2), JX("2008050012", 10) + "00001" + "3" + "F321 ");
  EXPECT_EQ(Out(622, 3, 2), "");
  // two prescription issues in list order, the dash dropped
  EXPECT_EQ(Out(623, 1, 2), JX("2008050012", 10) + "00001" + "2008050300001");
  EXPECT_EQ(Out(623, 2, 2), JX("2008050012", 10) + "00001" + "2008051000012");
  // MS003 with the class code, MT002 of the special code
  EXPECT_EQ(Out(624, 1, 2), JX("2008050012", 10) + "00001" + "1" + "MS003" + JX("03", 700));
  EXPECT_EQ(Out(624, 2, 2), JX("2008050012", 10) + "00001" + "1" + "MT002" + JX("V193", 700));
  EXPECT_EQ(Out(624, 3, 2), "");
  EXPECT_EQ(g.stmtSerial, 1);
  // Indexed by the last digit of the set: one general record, two diagnoses, two prescription
  // issues and two detail lines. Entry 0 stays 0 because the header is written by a separate call.
  EXPECT_EQ(g.lines, (std::array<int32_t, 5>{0, 1, 2, 2, 2}));

  // class code 0: no MS003; the second statement's serial 2 after the first's lines
  ASSERT_TRUE(JungsinEdi_Write(grids_, v, Day("00"), g));
  EXPECT_TRUE(Out(621, 2, 2).startsWith(JX("2008050012", 10) + "00002H041"));
  // The code starts at offset 16, behind the claim number of 10, the serial of 5 and one more
  // digit. This statement adds a single detail line, so the count goes from 2 to 3.
  EXPECT_EQ(Out(624, 3, 2).mid(16, 5), "MT002");
  EXPECT_EQ(g.lines[4], 3);
}

TEST_F(JungsinWriters, EdiFormsFirstStartRuleAndBands) {
  list_.SetText(1, 3, "30 보호");
  list_.SetText(1, 24, "20080301");
  list_.SetText(1, 37, "20080501");
  fee_.SetText(73, 2, "1234567");
  fee_.SetText(74, 2, "00007");
  // an AF line makes the stay an H042 only with setting 473
  fee_.SetText(2, 6, "02");
  fee_.SetText(2, 9, "1");
  fee_.SetText(2, 10, "af100");
  struct Case {
    QString s473;
    int claimType;
    bool filled;
    QString form, f8;
  };
  // A claim type of 1 or 2 decides field f8 by itself, even with row 74 filled. The 3 appears for
  // type 0 when row 74 has a value, and type 3 leaves the field blank.
  const Case cases[] = {
      {"YES", 0, true, "H042", "3"}, {"", 0, true, "H040", "3"},  {"", 0, false, "H040", " "},
      {"", 1, true, "H040", "1"},    {"", 2, false, "H040", "2"}, {"", 3, true, "H040", " "},
  };
  for (const Case& c : cases) {
    Setup_Ary(473) = c.s473;
    fee_.SetText(74, 2, c.filled ? "00007" : "");
    // A new state for every case starts the counters at zero, so the record lands in row 1 each
    // time and the reads below need no running row number.
    JungsinGroupState g;
    JungsinRunValues v = Values(1);
    v.claimType = int16_t(c.claimType);
    ASSERT_TRUE(JungsinEdi_Write(grids_, v, Stay("②"), g));
    const QString l = Out(621, 1, 1);
    SCOPED_TRACE(testing::Message() << c.s473.toStdString() << " class " << c.claimType);
    EXPECT_EQ(l.mid(15, 4), c.form);
    EXPECT_EQ(l.mid(37, 1), c.f8);
    EXPECT_EQ(l.mid(52, 8), "20080301");  // the first admission
    // From here on the offsets are bytes, because the names stand between the admission date and
    // these fields. The form and date above come before the first name.
    EXPECT_EQ(JB(l).mid(144, 3), "010");  // the band's days
    EXPECT_EQ(JB(l).mid(147, 1), "2");
    EXPECT_EQ(JB(l).mid(149, 3), "000");  // no in-house days on a stay
  }
  // the same start: no first-start rule; an outpatient of a general claim leaves the code empty
  list_.SetText(1, 24, "20080501");
  JungsinGroupState g;
  ASSERT_TRUE(JungsinEdi_Write(grids_, Values(1), Stay("⑦"), g));
  EXPECT_EQ(Out(621, 1, 1).mid(37, 1), " ");
  EXPECT_EQ(Out(621, 1, 1).mid(52, 8), QString(8, ' '));
  EXPECT_EQ(JB(Out(621, 1, 1)).mid(147, 1), "7");
}

TEST_F(JungsinWriters, ApprovalsMemosAndRepeatedLines) {
  {
    auto db = Database::Open("C:\\QEL\\DB\\M3Approval.mdb", Database::Create);
    ASSERT_TRUE(db->Exec("create table M3Approval (code text, ymd text, TJCode text, Ret_cfhcCfrNO text)"));
    // The 23-character number appears in MT019 without its first ten characters, as 1234567890123,
    // and the code in capitals as B005. The next row has a 22-character number and a code one
    // character short; it is read but gives no line.
    ASSERT_TRUE(db->Exec("insert into M3Approval values ('P1', '20080503', 'b005', '12345678901234567890123')"));
    ASSERT_TRUE(db->Exec("insert into M3Approval values ('P1', '20080510', 'B05', '1234567890123456789012')"));
    ASSERT_TRUE(db->Exec("insert into M3Approval values ('P1', '20080301', 'M001', '99999999990000000000001')"));
    ASSERT_TRUE(db->Exec("insert into M3Approval values ('P1', '20080511', 'M002', '')"));
  }
  {
    auto db = Database::Open("C:\\QEL\\DB\\ASK_memo.mdb", Database::Create);
    ASSERT_TRUE(
        db->Exec("create table ask_memo (chartno_t text, ymd_t text, memocode_t text, memo1_t text, memo2_t "
                 "text, memo3_t text, memo4_t text, memo5_t text, memo6_t text, memo7_t text, sau text)"));
    ASSERT_TRUE(
        db->Exec("insert into ask_memo values ('P1','20080503','ms005','20080503','0900','1800','','','','','')"));
    ASSERT_TRUE(db->Exec("insert into ask_memo values ('P1','20080510','MT004','x','','','','','','','')"));
    ASSERT_TRUE(db->Exec("insert into ask_memo values ('P1','20080510','MS005A','','','','','','','','')"));
  }
  JungsinRunValues v = Values(1);
  Jungsin_ReadInputs(v, "P1", {"20080503", "20080510"}, "20080301", {"20080503", "20080510"}, false, "", "");
  ASSERT_EQ(v.approvals.size(), 2u);  // the episode's start is not read again when the dates found rows
  ASSERT_EQ(v.memos.size(), 3u);
  std::vector<EdiMemoRow> rows = Jungsin_MemoRows(v, Day("00"), false);
  QStringList got;
  for (const EdiMemoRow& r : rows) got << r.code + "=" + Trim(r.text);
  const QString period = "200805030900/200805031800";
  // The MS003 row is there with an empty text for class code 00, and it is the record writer that
  // leaves it out. MT004 is read but gives no row. MS005A has no times of its own and shows the
  // same period as MS005, from 20080503 09:00 to 18:00.
  EXPECT_EQ(got, QStringList({"MS003=", "MT019=1234567890123", "MT018=B005", "MS005=" + period, "MS005A=" + period}));
  // before 2007-07 no approval lines
  JungsinStmt early = Day("00");
  early.StartYmd = "20070630";
  // Three rows remain: MS003, MS005 and MS005A. The start date of the statement decides, so one
  // day later, on 20070701, the two approval lines are back.
  EXPECT_EQ(Jungsin_MemoRows(v, early, false).size(), 3u);
  early.StartYmd = "20070701";
  EXPECT_EQ(Jungsin_MemoRows(v, early, false).size(), 5u);
  // no row of the dates: the episode's start gives its row
  Jungsin_ReadInputs(v, "P1", {"20080520"}, "20080301", {}, true, "20080501", "20080531");
  // One row, not three: a second read replaces the approvals of the first instead of adding to
  // them.
  ASSERT_EQ(v.approvals.size(), 1u);
  EXPECT_EQ(v.approvals[0].tjCode, "M001");

  // equal lines next to each other give one record; with another between them, two
  memo_.SetMaxRows(3);
  const QString same = JX("같은 내용", 700);
  memo_.SetText(1, 1, "1"), memo_.SetText(1, 3, "MT999"), memo_.SetText(1, 4, same), memo_.SetText(1, 5, "1");
  memo_.SetText(2, 1, "1"), memo_.SetText(2, 3, "MT999"), memo_.SetText(2, 4, same), memo_.SetText(2, 5, "2");
  memo_.SetText(3, 1, "1"), memo_.SetText(3, 3, "MT998"), memo_.SetText(3, 4, ""), memo_.SetText(3, 5, "3");
  // With approvals and memos emptied, the rows of the memo grid are the sole source of detail
  // lines, and the counts below can be compared directly.
  v.approvals.clear();
  v.memos.clear();
  JungsinGroupState g;
  ASSERT_TRUE(JungsinEdi_Write(grids_, v, Day("00"), g));
  EXPECT_EQ(g.lines[4], 1);  // one MT999, no record of the empty MT998
  memo_.SetText(2, 3, "MT999");
  memo_.SetText(3, 3, "MT999");
  memo_.SetText(3, 4, JX("다른 내용", 700));
  // Column 5 sets the order of the lines. By it the different text comes between the two equal
  // ones, which gives three records. In grid order the equal lines would be neighbours and give
  // two.
  memo_.SetText(3, 5, "2");
  memo_.SetText(2, 5, "3");
  JungsinGroupState g2;
  ASSERT_TRUE(JungsinEdi_Write(grids_, v, Day("00"), g2));
  EXPECT_EQ(g2.lines[4], 3);
}

TEST_F(JungsinWriters, RefusedValueTakesTheStatementOut) {
  JungsinGroupState g;
  JungsinRunValues v = Values(1);
  ASSERT_TRUE(JungsinEdi_Write(grids_, v, Day(), g));
  JungsinStmt bad = Day();
  // The prescription number would add a record of its own, so the check also covers sets that the
  // refused statement was the first to use: their line count has to stay 0.
  bad.RxNumbers = "20080503-00001,";
  bad.CoPay = -5;
  EXPECT_FALSE(JungsinEdi_Write(grids_, v, bad, g));
  EXPECT_EQ(g.stmtSerial, 1);
  EXPECT_EQ(g.lines, (std::array<int32_t, 5>{0, 1, 1, 0, 1}));
  EXPECT_EQ(Out(621, 2, 2), "");
  // diskette: nothing of the statement stays, the line and the totals as before
  int32_t next = 2;
  EdiGroupTotals t;
  ASSERT_TRUE(JungsinDisk_Write(grids_, v, Day(), &next, &t));
  const int32_t after = next;
  EXPECT_FALSE(JungsinDisk_Write(grids_, v, bad, &next, &t));
  EXPECT_EQ(next, after);
  // The good statement's total is still the whole sum, so the refused one added nothing. Visit
  // days are summed in out, stays in in.
  EXPECT_EQ(t.out[0], 20000);
  EXPECT_EQ(DiskOut(after, 2), "");
}

TEST_F(JungsinWriters, DisketteRecords) {
  list_.SetText(1, 0, "7");
  list_.SetText(1, 3, "30 보호");
  list_.SetText(1, 24, "20080301");
  list_.SetText(1, 37, "20080501");
  fee_.SetText(114, 2, "20080511");
  dis_.SetText(2, 1, "F41.1");
  dis_.SetText(2, 4, "20080201");  // before the first admission: the first admission
  dis_.SetText(2, 6, "2");
  dis_.SetText(2, 7, "5 완쾌");
  dis_.SetText(2, 11, "1");
  // Three memo lines in the fee grid: plain text, one starting with F and a comma, and one
  // starting with a date. The second and third must give no MX999 record.
  fee_.SetText(2, 6, "MO");
  fee_.SetText(2, 12, "메모 내용");
  fee_.SetText(3, 6, "MO");
  fee_.SetText(3, 12, "F,제외");
  fee_.SetText(4, 6, "MO");
  fee_.SetText(4, 12, "2008-05-03 심야");
  JungsinRunValues v = Values(1);
  v.startYmd = "20080511";
  int32_t next = 2;
  EdiGroupTotals t;
  JungsinStmt s = Stay("③");
  s.OutRxDays = 0;
  ASSERT_TRUE(JungsinDisk_Write(grids_, v, s, &next, &t)) << grids_.Record_Refused.toStdString();
  const QString g = DiskOut(2, 1);
  // Each diskette row starts with these 13 characters, the clinic number and column 0 of the list
  // row as five digits. A four-digit line number within the statement follows.
  const QString key = "12345678" + JN(7, 5);
  const QString expect = key + "0001" + "1" + "10" + "5" + " " + JX("31100001", 11) + JX("CARD", 4) + "000" +
                         JX("", 6) + JX("보호자", 12) + JX("환자", 12) + "8001011234567" + JX("", 5) + "010" + "010" +
                         "0" + "000" + "00" + "000" + " " + " " + "3" + " " + " " + " " + JN(0, 8) + JN(400000, 10) +
                         JN(0, 10) + JN(400000, 10) + "01" + JN(0, 10) + JN(0, 7) + JN(0, 5) + "  " + "0" + "20080301" +
                         JN(0, 10) + JN(0, 10) + JN(0, 10);
  EXPECT_EQ(g.toStdString(), expect.toStdString());
  // first diagnosis: the row 114 date; the second: the first admission, department 2, result 5 as 1
  EXPECT_EQ(DiskOut(3, 1),
            key + "0002" + "2" + "   " + "1" + "F200 " + "20080511" + "03" + "32" + "1" + JX("", 6) + QString(32, ' '));
  EXPECT_EQ(DiskOut(4, 1),
            key + "0003" + "2" + "   " + "2" + "F411 " + "20080301" + "02" + "12" + "1" + JX("", 6) + QString(32, ' '));
  // no SpPs rows: the memo line follows the diagnoses; only the plain memo line gives MX999
  EXPECT_EQ(DiskOut(5, 1), key + "0004" + "8" + "    " + "1" + JN("", 13) + JN(0, 4) + "MX999" + JX("메모 내용", 700));
  EXPECT_EQ(DiskOut(6, 1), "");
  // Rows 2 to 5 are taken by the general record, two diagnoses and one memo line, so next points
  // at the first free row, 6.
  EXPECT_EQ(next, 6);
  EXPECT_EQ(t.in[0], 400000);
  EXPECT_EQ(t.in[3], 400000);

  // an outpatient: 서식 11, code "0" of a general claim, the visit day's start, prescription lines
  list_.SetText(2, 0, "1");
  list_.SetText(2, 3, "32 보호");
  ps_.SetMaxRows(1);
  ps_.SetText(1, 1, "20080503");
  ps_.SetText(1, 2, "00004");
  ps_.SetText(1, 5, "3");
  ps_.SetText(1, 6, "641900010");
  // Doses are written in hundredths without a point, six digits wide: 0.5 becomes 000050 and the 3
  // of column 8 becomes 000300. The 7 days become 007.
  ps_.SetText(1, 7, "0.5");
  ps_.SetText(1, 8, "3");
  ps_.SetText(1, 9, "7");
  ps_.SetText(1, 11, "7");
  // Without its MO mark the plain memo line gives no record any more, so row 6 has to be empty
  // after the prescription line in row 5.
  fee_.SetText(2, 6, "");
  dis_.SetText(2, 4, "20080504");  // not a visit day: the start date
  JungsinRunValues o = Values(2);
  // The 3rd and the 10th are the visit days. The diagnosis date 20080504 set above is neither, so
  // the statement's start, 20080503, stands in for it.
  o.days[3] = o.days[10] = 1;
  // Visit days fill their own column, so their rows start again at 2 beside the stay's records.
  next = 2;
  ASSERT_TRUE(JungsinDisk_Write(grids_, o, Day("00"), &next, &t));
  const QString og = DiskOut(2, 2);
  EXPECT_EQ(og.mid(17, 2), "11");
  EXPECT_EQ(JB(og).mid(88, 3), "004");  // visit days from the fee grid
  EXPECT_EQ(JB(og).mid(95, 3), "003");  // in-house days
  EXPECT_EQ(JB(og).mid(173, 1), "0");   // 코드 of a general claim
  EXPECT_EQ(DiskOut(3, 2).mid(27, 8), "20080503");
  EXPECT_EQ(DiskOut(4, 2).mid(27, 8), "20080503");
  EXPECT_EQ(DiskOut(4, 2).mid(37, 3), "001");
  EXPECT_EQ(DiskOut(5, 2), "12345678" + JN(1, 5) + "0004" + "5" + JX("", 8) + "3" + " " + JX("641900010", 9) +
                               JX("", 6) + "000050" + "000300" + "007" + JX("", 22) + "007" + "00" + "20080503" +
                               "00004");
  EXPECT_EQ(DiskOut(6, 2), "");
}

}  // namespace
}  // namespace qel
