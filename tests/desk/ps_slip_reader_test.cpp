// The statement printers' readers of the outside prescriptions' drug lines (SpPs).
#include <gtest/gtest.h>

#include <QFileInfo>
#include <QThread>

#include "core/paths.h"
#include "core/settings.h"
#include "desk/print/frm_printform.h"
#include "desk/print/ps_slip_reader.h"
#include "fee/fee_window.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// Fixture for the two readers that fill host_.SpPs. A drug line has to pass several databases: the
// visit's order page in the CH file tells whether the date has an outside prescription, the PS
// file holds the lines, and medi.mdb in the claim folder gives the class that decides whether a
// line is shown.
class PsSlipTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(350) = "C:\\QEL\\DB\\PS";
    Setup_Ary(43) = "C:\\QEL\\ASK";
    Setup_Ary(351) = "1";
    // With 1 the classes come from the undated columns br1, br2 and br4, which Medi fills. The
    // test of dated classes switches to 2 and fills the numbered columns itself.
    Medi_Ver = 1;
    // Indexed by day of the month: a test sets element 3 to include the 3rd.
    Ask_DayFlag.fill(0);
    Exec("C:\\QEL\\ASK\\medi.mdb",
         "CREATE TABLE medi (code TEXT, br1 INTEGER, br2 INTEGER, br4 INTEGER, jk1 TEXT, jk2 TEXT, jk3 TEXT, jk4 TEXT, "
         "jk5 TEXT, br11 INTEGER, br21 INTEGER, br41 INTEGER, br15 INTEGER, br25 INTEGER, br45 INTEGER)");
    // The five drugs cover the class rules: br1 12 and 13 are shown, while for the injections of
    // br1 16 it depends on br2, where 15 and 28 are shown and 20 is left out.
    Medi("ORAL", 12, 0, 4);
    Medi("EXT", 13, 0, 9);
    Medi("INJ15", 16, 15, 0);
    Medi("INJ20", 16, 20, 0);
    Medi("INJ28", 16, 28, 0);
    win_.SetAskComBo(2, "2026년");
    win_.SetAskComBo(3, "12월");
    Spread* list = win_.ChoSpread(0);
    list->SetMaxRows(3);
    list->SetMaxCols(12);
    list->SetActiveCell(1, 1);
    list->SetText(1, 4, "1234");
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Ask_DayFlag.fill(0);
  }
  // Opens and closes the database on every call, so no connection is left open when a reader
  // copies or opens the file. A missing file is created, which lets the first statement for a path
  // be its CREATE TABLE.
  void Exec(const QString& path, const QString& sql, const QVariantList& args = {}) {
    DbError e;
    auto db = Database::Open(path, QFileInfo::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create, &e);
    ASSERT_TRUE(db) << e.text.toStdString();
    ASSERT_TRUE(db->Exec(sql, args, &e)) << e.text.toStdString();
  }
  void Medi(const QString& code, int br1, int br2, int br4) {
    Exec("C:\\QEL\\ASK\\medi.mdb", "INSERT INTO medi (code, br1, br2, br4) VALUES (?, ?, ?, ?)", {code, br1, br2, br4});
  }
  // The visit's first order page (outside prescription when gb3 is 0) and its prescription lines.
  void Visit(const QString& ymd, bool outRx = true) {
    const QString ch = "C:\\QEL\\DB\\CH" + ymd.mid(2, 4) + ".mdb";
    if (!QFileInfo::exists(Path_Local(ch))) Exec(ch, "CREATE TABLE slip (Key TEXT, gb1 INTEGER, gb3 INTEGER)");
    Exec(ch, "INSERT INTO slip VALUES (?, 1, ?)", {ymd + "1234^01", outRx ? 0 : 5});
  }
  // The drug's code goes into tt1, and mcode gets the same code with an M in front. Only tt1
  // matches a code in medi, so the class is looked up through it. A second call for the same month
  // adds another prescription to the existing file.
  void Rx(const QString& ymd, const QString& seq, const QList<std::pair<QString, int>>& lines) {
    const QString ps = "C:\\QEL\\DB\\PS" + ymd.mid(2, 4) + ".mdb";
    if (!QFileInfo::exists(Path_Local(ps))) {
      Exec(ps, "CREATE TABLE pshead (ymd TEXT, seq TEXT, chtno TEXT)");
      Exec(ps, "CREATE TABLE psslip (ymd TEXT, seq TEXT, chtno TEXT, rowno INTEGER, mnm TEXT, mcode TEXT, mcap REAL, "
               "mdos REAL, mday REAL, tt1 TEXT)");
    }
    Exec(ps, "INSERT INTO pshead VALUES (?, ?, '1234')", {ymd, seq});
    int row = 0;
    for (const auto& [code, days] : lines)
      Exec(ps, "INSERT INTO psslip VALUES (?, ?, '1234', ?, ?, ?, 1, 3, ?, ?)",
           {ymd, seq, ++row, "약" + code, "M" + code, days, code});
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  FeeModelWindow win_;
  frmPrintform host_;
};

// Of the six lines on the 3rd, INJ20 drops out and five remain, numbered on across both
// prescriptions. The largest days are 7, from INJ28 in the second one; the 9 of the dropped INJ20
// does not count. The 5th is flagged and has a line of 30 days, but its order page is not for
// outside.
TEST_F(PsSlipTest, OutpatientDaysTwoPrescriptionsOfADateAndTheClassRules) {
  Visit("20261203");
  Visit("20261205", false);  // no outside prescription that day
  Ask_DayFlag[3] = Ask_DayFlag[5] = 1;
  Rx("20261203", "00001", {{"ORAL", 3}, {"INJ20", 9}, {"EXT", 5}, {"INJ15", 2}});
  Rx("20261203", "00002", {{"INJ28", 7}, {"ORAL", 1}});
  Rx("20261205", "00001", {{"ORAL", 30}});
  QString err;
  ASSERT_TRUE(host_.Read_PsSlip(win_, 1, &err)) << err.toStdString();
  const Spread& sp = host_.SpPs;
  ASSERT_EQ(sp.MaxRows(), 5);
  EXPECT_EQ(sp.GetText(0, 0), "1");
  for (int r = 1; r <= 5; ++r) {
    EXPECT_EQ(sp.GetText(r, 3), QString::number(r));
    EXPECT_EQ(sp.GetText(r, 11), "7");  // the date's largest days on every row
  }
  EXPECT_EQ(sp.GetText(1, 4), "약ORAL");
  EXPECT_EQ(sp.GetText(1, 5), "4");
  EXPECT_EQ(sp.GetText(2, 5), "3");  // br4 9 shows 3
  EXPECT_EQ(sp.GetText(3, 10), "INJ15");
  EXPECT_EQ(sp.GetText(4, 10), "INJ28");
  EXPECT_EQ(sp.GetText(4, 2), "00002");
  EXPECT_EQ(sp.GetText(4, 12) + "/" + sp.GetText(4, 13), "16/28");
  // the copy is in the claim folder and is not copied again while the source is unchanged
  const QString copy = Path_Local("C:\\QEL\\ASK\\ps2612.mdb");
  ASSERT_TRUE(QFileInfo::exists(copy));
  {
    auto db = Database::Open("C:\\QEL\\ASK\\ps2612.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("DELETE FROM psslip WHERE tt1 = 'EXT'"));
  }
  // Deleting the line changed the copy's time. Setting it back to the source's makes the copy look
  // current, so the reader uses it as it is, and four rows instead of five prove that it was not
  // copied again.
  ASSERT_TRUE(File_KeepTime("C:\\QEL\\DB\\PS2612.mdb", copy));
  ASSERT_TRUE(host_.Read_PsSlip(win_, 1, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 4);
}

// The prescription lines exist, but gb3 is 5 on the order page. That is a normal result, not an
// error: the reader returns true and writes the count 0 into cell 0,0.
TEST_F(PsSlipTest, NoOutsidePrescriptionGivesAnEmptyGridCountedZero) {
  Visit("20261203", false);
  Ask_DayFlag[3] = 1;
  Rx("20261203", "00001", {{"ORAL", 3}});
  QString err;
  ASSERT_TRUE(host_.Read_PsSlip(win_, 1, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 0);
  EXPECT_EQ(host_.SpPs.GetText(0, 0), "0");
}

TEST_F(PsSlipTest, InpatientRowAcrossTheYearEndAndAMissingFirstMonth) {
  win_.SetAskComBo(2, "2008년");
  win_.SetAskComBo(3, "01월");
  // Column 11 lists the dates of the stay, and this one starts in December 2007 although January
  // 2008 is selected. The reader therefore needs PS0712 and PS0801. Two of the four dates have no
  // prescription, which is no error, and the visit on the 29th is ignored because it is not
  // listed.
  win_.ChoSpread(0)->SetText(1, 11, "20071228,20071230,20080102,20080103");
  for (const char* d : {"20071228", "20071229", "20071230", "20080102", "20080103"}) Visit(d);
  Rx("20071228", "00001", {{"ORAL", 1}});
  Rx("20071229", "00001", {{"ORAL", 2}});  // not a listed date
  Rx("20080103", "00001", {{"EXT", 4}});
  QString err;
  ASSERT_TRUE(host_.Read_PsSlip_ip(win_, 7, &err)) << err.toStdString();
  ASSERT_EQ(host_.SpPs.MaxRows(), 2);
  EXPECT_EQ(host_.SpPs.GetText(1, 1), "20071228");
  EXPECT_EQ(host_.SpPs.GetText(2, 1), "20080103");
  EXPECT_EQ(host_.SpPs.GetText(0, 0), "2");
  // the outpatient reader stops when the first month has no prescription database
  QFile::remove(Path_Local("C:\\QEL\\DB\\PS0712.mdb"));
  ASSERT_TRUE(host_.Read_PsSlip(win_, 7, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 0);
  // The inpatient reader passes over the missing December and still finds the line of 20080103.
  ASSERT_TRUE(host_.Read_PsSlip_ip(win_, 7, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 1);
  // outpatient classes give nothing to the inpatient reader
  ASSERT_TRUE(host_.Read_PsSlip_ip(win_, 3, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 0);
}

// The drug has one dated slot and slot 5. For the prescription of 20261203 a jk1 of 20270101 is
// still to come, so slot 5 applies with 16 and 20 and the line is left out. With jk1 at 20260101
// slot 1 applies with 12 and 0, and the same line is shown.
TEST_F(PsSlipTest, DatedClassesTakeSlotFiveBeforeEverySlotDate) {
  Medi_Ver = 2;
  Exec("C:\\QEL\\ASK\\medi.mdb",
       "INSERT INTO medi (code, jk1, br11, br21, br41, br15, br25, br45) VALUES ('D', '20270101', 12, 0, 4, 16, 20, 0)");
  Visit("20261203");
  Ask_DayFlag[3] = 1;
  Rx("20261203", "00001", {{"D", 3}});
  QString err;
  ASSERT_TRUE(host_.Read_PsSlip(win_, 1, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 0);  // slot 5: an inside injection, left out
  Exec("C:\\QEL\\ASK\\medi.mdb", "UPDATE medi SET jk1 = '20260101' WHERE code = 'D'");
  ASSERT_TRUE(host_.Read_PsSlip(win_, 1, &err));
  EXPECT_EQ(host_.SpPs.MaxRows(), 1);  // slot 1: an oral drug
}

// Visit, flag and prescription are all in place, so the missing fee master is what makes the
// reader return false. Its name has to be in the error text, unlike the cases above where nothing
// to show still counts as success.
TEST_F(PsSlipTest, AFeeMasterThatCannotBeOpenedStopsWithItsName) {
  QFile::remove(Path_Local("C:\\QEL\\ASK\\medi.mdb"));
  Visit("20261203");
  Ask_DayFlag[3] = 1;
  Rx("20261203", "00001", {{"ORAL", 3}});
  QString err;
  EXPECT_FALSE(host_.Read_PsSlip(win_, 1, &err));
  EXPECT_TRUE(err.contains("medi.mdb")) << err.toStdString();
}

}  // namespace qel::test
