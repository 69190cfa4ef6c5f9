// The claim cover sheets: the run of tab 0 over a fixture kind grid, the formulas of the report sheets,
// the claim-file counts, the drawn QR sheet, the medical-aid templates and the template reset.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <cmath>
#include <memory>

#include "core/hook_table.h"
#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/print/report_layout.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_program.h"
#include "tests/support/print_check.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/print_fit.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

const char* const kLayout = R"({ "paper": "A4", "unit": "mm", "items": [
  { "text": "심사청구서", "x": 80, "y": 10 }, { "field": "1YY", "x": 20, "y": 20 }, { "field": "2MM", "x": 40, "y": 20 },
  { "field": "80DISKCNT", "x": 20, "y": 30 }, { "field": "DESIGNONLY", "x": 20, "y": 40 } ] })";

class ClaimCover : public ::testing::Test {
 protected:
  // The order matters: the clock is fixed before the window is built, because the window takes its
  // year and month from it. The printers, settings, dialog script and print recorder are also in
  // place before FrmTbl5 exists.
  void SetUp() override {
    // The claim date on the sheets comes from this clock, 2008-04-10, while the treatment month
    // picked below is the month before, 2008-03. Keeping the two different shows which one a cell
    // uses.
    Clock_Set(QDateTime(QDate(2008, 4, 10), QTime(9, 0)));
    // the windows open on the clock's year and month: none another fixture set stands in for them
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    // Desk is the default device and Stats a second one. Setting 463 below spells it STATS, so
    // finding the stats.pdf port depends on a lookup that ignores case.
    root_->WriteFile("c:\\windows\\win.ini",
                     "[windows]\ndevice=Desk,winspool,c:\\qel\\print\\desk.pdf\n[devices]\n"
                     "Desk=winspool,c:\\qel\\print\\desk.pdf\nStats=winspool,c:\\qel\\print\\stats.pdf\n");
    // Settings 77, 79 and 485 are left out on purpose of the defaults: the covers then fall back
    // to the head doctor in 11 and to the earlier form. Tests that need them set them themselves.
    const std::pair<int, const char*> settings[] = {
        {2, "12345678"}, {6, "튼튼의원"}, {7, "100-100"}, {8, "서울 중구"}, {10, "02-123-4567"}, {11, "김원장"},
        {13, "04.의원"}, {41, "C:\\QEL\\DISK"}, {78, "7001011234567"}, {443, "99"}, {460, "Desk"}, {463, "STATS"}};
    for (const auto& [code, value] : settings) Setup_Ary(code) = QString::fromUtf8(value);
    script_ = std::make_unique<Dialog_Script>();
    rec_ = std::make_unique<Print_Recorder>();
    w_ = std::make_unique<FrmTbl5>();
    Pick(w_->ComboY[0], "2008년");
    Pick(w_->ComboM[0], "03월");
    w_->ComboWeek->setCurrentIndex(0);
    // The tests fill the grid by hand instead of searching, so the month it belongs to is set
    // here. It must agree with the two combos, or ClaimCover_Print refuses the run with a message.
    w_->kindGridMonth = QStringLiteral("200803");
    w_->SCombo1[1]->setCurrentIndex(1);
    w_->SCombo1_Click(1);
    // Both report engines are globals shared by the tests. Fresh ones make Printed() start empty,
    // so the size checks count this test's prints alone.
    Tbl5_CryRep = ReportEngine();
    Tbl5_CryRep2 = ReportEngine();
  }
  // Takes things down in reverse order, the window first, while the script, recorder and temporary
  // root it may use still exist. Settings and clock are globals and would otherwise leak into the
  // next test.
  void TearDown() override {
    w_.reset();
    rec_.reset();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }
  static void Pick(QComboBox* c, const char* text) {
    // findText gives -1 for an entry that is not in the list. The assertion then leaves Pick but
    // not its caller, so the test runs on with the old selection and is reported as failed.
    const int i = c->findText(QString::fromUtf8(text));
    ASSERT_GE(i, 0) << text;
    c->setCurrentIndex(i);
  }
  // Grid row: count, total (5), claim (6), co-payment (7), support (8).
  void Row(int row, double count, double tot, double cho, double bu, double sup) {
    Spread& g = *w_->Sptbl[0];
    g.SetValue(row, 3, QString::number(count));
    // Format 'f' with no decimals keeps the digits whole. The default format has six significant
    // digits and would turn 1234567 into 1.23457e+06.
    g.SetValue(row, 5, QString::number(tot, 'f', 0));
    g.SetValue(row, 6, QString::number(cho, 'f', 0));
    g.SetValue(row, 7, QString::number(bu, 'f', 0));
    g.SetValue(row, 8, QString::number(sup, 'f', 0));
  }
  // Leaving a report out is a case of its own: without askb066 a health-insurance cover ends in a
  // warning, without chunggu2 a medical-aid cover falls back to a spreadsheet template.
  void Reports(bool ins, bool aid) {
    if (ins) root_->WriteFile("c:\\qel\\rpt\\askb066.json", kLayout);
    if (aid) root_->WriteFile("c:\\qel\\rpt\\chunggu2.json", kLayout);
  }
  // The directory is the one in setting 41. The counts depend on the file names, so the content is
  // a single filler byte.
  void Touch(const QString& name) { root_->WriteFile("C:\\QEL\\DISK\\" + name, "x"); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<Print_Recorder> rec_;
  std::unique_ptr<FrmTbl5> w_;
};

// --- the run ---------------------------------------------------------------------------------------

TEST_F(ClaimCover, RunPrintsRowsWithClaimsInOrderThenRestoresAndSaysDone) {
  Reports(true, true);
  // Grid rows used by the covers: 3 health insurance outpatient, 4 health insurance inpatient, 5
  // medical aid outpatient, 6 medical aid inpatient.
  Row(3, 10, 100000, 70000, 30000, 0);
  Row(4, 0, 0, 0, 0, 0);  // no inpatient health-insurance claims
  Row(5, 12, 50000, 45000, 5000, 1000);
  Row(6, 2, 800000, 790000, 10000, 0);
  // Box 1 selects the health-insurance rows 3 and 4, box 2 the medical-aid rows 5 and 6.
  w_->ChkPrint1[1]->setChecked(true);
  w_->ChkPrint1[2]->setChecked(true);
  // Emptied first, so the assertion below proves that TableProgram_Hooks fills the entry and not
  // some earlier test. The click then reaches the cover print through the hook, where other tests
  // call ClaimCover_Print directly.
  Tbl5_Hooks = {};
  TableProgram_Hooks();  // installs the cover print
  ASSERT_TRUE(Tbl5_Hooks.ClaimCover_Print);
  w_->Cmdmain_Click(2);

  // One print and not two: row 4 has a count of 0 and is passed over.
  ASSERT_EQ(Tbl5_CryRep.Printed().size(), 1u);
  EXPECT_EQ(Tbl5_CryRep.Printed()[0].value("25WWAMT1"), "10");  // row 3, outpatient
  ASSERT_EQ(Tbl5_CryRep2.Printed().size(), 2u);
  EXPECT_EQ(Tbl5_CryRep2.Printed()[0].value("25WWAMT1"), "12");  // row 5 before row 6
  EXPECT_EQ(Tbl5_CryRep2.Printed()[1].value("19WIPAMT1"), "2");
  // askb066 goes to the statistics printer (name in another case), the rest to the current printer
  ASSERT_EQ(rec_->Jobs().size(), 3u);
  EXPECT_EQ(rec_->Jobs()[0].printer.name, "STATS");
  EXPECT_EQ(rec_->Jobs()[0].printer.port, "c:\\qel\\print\\stats.pdf");
  EXPECT_TRUE(rec_->Jobs()[1].printer.name.isEmpty());
  // The done message comes once for the whole run of three sheets, not once per sheet.
  EXPECT_EQ(script_->Messages(), QStringList{"출력완료"});
  EXPECT_FALSE(PrintForm_Loaded());
  // the window's controls stay as they were
  EXPECT_EQ(w_->SCombo1[2]->currentText(), "01.디스켓청구");
  EXPECT_TRUE(w_->ChkPrint1[1]->isChecked());
  EXPECT_EQ(w_->ComboM[0]->currentText(), "03월");
}

TEST_F(ClaimCover, MissingHealthReportWarnsPerKindAndMedicalAidTemplatePrints) {
  Row(3, 1, 100, 70, 30, 0);
  Row(4, 1, 100, 70, 30, 0);
  Row(5, 12, 50000, 45000, 5000, 1000);
  w_->ChkPrint1[1]->setChecked(true);
  w_->ChkPrint1[2]->setChecked(true);
  ClaimCover_Print(*w_);
  // Rows 3 and 4 each give a warning because askb066 was not written. The run still goes on to row
  // 5, whose sheet prints, so the done message follows.
  const QStringList expected{"경고", "경고", "출력완료"};
  EXPECT_EQ(script_->Messages(), expected);
  EXPECT_EQ(script_->Shown()[0].title, "에러..");
  ASSERT_EQ(rec_->Jobs().size(), 1u);  // the earlier form, no QR sheet
  bool title = false;
  for (const PrintStep& s : rec_->Jobs()[0].doc.Texts()) title = title || s.text == "의료급여비용심사청구서";
  EXPECT_TRUE(title);
}

TEST_F(ClaimCover, NothingPrintedNoDoneAndMonthMismatchRefused) {
  w_->ChkPrint1[2]->setChecked(true);
  // The grid is still empty, so there is nothing to print. The run ends without a sheet and also
  // without the done message.
  ClaimCover_Print(*w_);  // no statements
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_TRUE(rec_->Jobs().empty());

  Row(5, 3, 300, 200, 100, 0);
  // The grid still belongs to 200803 while the combo now says April. Row 5 has three claims that
  // would print under the wrong month, so the run stops and its message names the month that was
  // searched.
  Pick(w_->ComboM[0], "04월");  // chosen after the search
  ClaimCover_Print(*w_);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("2008년 03월"));
  EXPECT_TRUE(rec_->Jobs().empty());
}

// --- formulas ----------------------------------------------------------------------------------------

TEST_F(ClaimCover, HealthFormulasOutpatientAndInpatient) {
  Row(3, 1234, 1234567, 900000, 334567, 5000);
  Row(4, 3, 3000, 2000, 1000, 7);
  // Source cells for the outpatient extras: "22" in row 3 becomes the four boxes 0 0 2 2, padded
  // on the left. "0.95" in row 6 becomes 0 9 5 0 0 0 0 0, without its point. The 12345 in row 10
  // becomes fee formula 5.
  Spread& cha = *w_->SpCha[0];
  cha.SetText(3, 2, "22");
  cha.SetText(6, 2, "0.95");
  cha.SetValue(10, 2, "12345");
  // The kind code is read per report: here 11 is the outpatient row 3 and 10 the inpatient row 4,
  // but in AidCover_Formulas 11 is the inpatient row 6 and 12 the outpatient row 5.
  QMap<QString, QString> f = InsCover_Formulas(*w_, 11, 1);
  EXPECT_EQ(f["1YY"], "2008");
  EXPECT_EQ(f["2MM"], "03");
  EXPECT_EQ(f["3KIHO"], "12345678");
  EXPECT_EQ(f["8CHUNGUBUN"], "0");
  EXPECT_EQ(f["9SUNGMYUNG"], "김원장");  // 77 empty: the head doctor
  EXPECT_EQ(f["85CHUNGNAME"], "김원장");  // 79 empty
  // Setting 78 holds thirteen digits without a dash and gets one after the sixth. A number that
  // already has its dash passes unchanged, and an empty setting stays empty instead of giving a
  // lone dash; both are checked further down.
  EXPECT_EQ(f["10JUNO"], "700101-1234567");
  EXPECT_EQ(f["82CHUNGYY"], "2008");
  EXPECT_EQ(f["84CHUNGDD"], "10");
  EXPECT_EQ(f["25WWAMT1"], "1,234");
  EXPECT_EQ(f["26WWAMT2"], "1,234,567");
  // The sheet's order is not the grid's: formula 3 takes the co-payment from column 7 and formula
  // 4 the claim from column 6. Here 900,000 + 334,567 makes the total of 1,234,567.
  EXPECT_EQ(f["27WWAMT3"], "334,567");
  EXPECT_EQ(f["28WWAMT4"], "900,000");
  EXPECT_EQ(f["29WWAMT5"], "12,345");
  EXPECT_EQ(f["31WWAMT7"], "5,000");
  EXPECT_EQ(f["17ALLAMT5"], "12,345");
  EXPECT_EQ(f["19ALLAMT7"], "5,000");
  EXPECT_EQ(f["19WIPAMT1"], "");
  const QStringList cha8{"0", "9", "5", "0", "0", "0", "0", "0"};
  // The number and the box index rise together, from 67CHA1 to 74CHA8. The next loop does the same
  // from 75JIN1 to 78JIN4.
  for (int i = 0; i < 8; ++i) EXPECT_EQ(f[QString("%1CHA%2").arg(67 + i).arg(i + 1)], cha8[i]) << i;
  const QStringList jin{"0", "0", "2", "2"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(f[QString("%1JIN%2").arg(75 + i).arg(i + 1)], jin[i]) << i;
  // Checked outside the loop because it breaks the pattern: its number is 78 again, the same as
  // 78JIN4.
  EXPECT_EQ(f["78JIN5"], "0");
  // the always-empty formulas are passed, empty
  for (const char* n : {"12DAENAME", "104WITAK", "31CHIPAMT1", "97PHJIKAMT6", "67DRGAMT7", "98CHA1", "100SUL1",
                        "79MYUNGCNT", "80DISKCNT", "81CHUCNT", "18ALLAMT6"}) {
    // The presence check has to come first. Indexing a non-const QMap inserts an empty value for a
    // missing key, so the comparison below would pass even if the formula had not been passed.
    ASSERT_TRUE(f.contains(n)) << n;
    EXPECT_EQ(f[n], "") << n;
  }

  Setup_Ary(77) = "박작성";
  Setup_Ary(78) = "700101-2222222";
  f = InsCover_Formulas(*w_, 10, 1);
  EXPECT_EQ(f["9SUNGMYUNG"], "박작성");
  EXPECT_EQ(f["10JUNO"], "700101-2222222");
  EXPECT_EQ(f["19WIPAMT1"], "3");
  EXPECT_EQ(f["22WIPAMT4"], "2,000");
  EXPECT_EQ(f["25WIPAMT7"], "7");
  EXPECT_EQ(f["25WWAMT1"], "");
  // The fee, rate and day boxes belong to the outpatient sheet. For the inpatient kind they are
  // emptied, although SpCha still holds its values.
  EXPECT_EQ(f["17ALLAMT5"], "");
  EXPECT_EQ(f["67CHA1"], "");
  EXPECT_EQ(f["78JIN5"], "");

  Setup_Ary(78) = "";
  EXPECT_EQ(InsCover_Formulas(*w_, 10, 1)["10JUNO"], "");
}

TEST_F(ClaimCover, AidFormulasMarksAndCounts) {
  Row(5, 12, 50000, 45000, 5000, 1000);
  Row(6, 2, 800000, 790000, 10000, 0);
  // Names are year and month, then the extension letter and a number: 01 and 02 count for
  // outpatient, 51 for inpatient. That gives the diskette counts 2 and 1 below.
  Touch("0803.C01");
  Touch("0803.C02");
  Touch("0803.C51");
  QMap<QString, QString> f = AidCover_Formulas(*w_, 12, 2);
  // Order on this report: count, total, co-payment, support, claim. Unlike the health-insurance
  // formulas the figures carry no thousands separators, and the ALLAMT totals repeat the row's own
  // figures.
  const QStringList fig{"12", "50000", "5000", "1000", "45000"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(f[QString("%1WWAMT%2").arg(25 + i).arg(i + 1)], fig[i]);
    EXPECT_EQ(f[QString("%1ALLAMT%2").arg(13 + i).arg(i + 1)], fig[i]);
  }
  EXPECT_FALSE(f.contains("31WWAMT7"));
  EXPECT_EQ(f["98CHA1"], "●");  // setting 13 "04": class 1
  EXPECT_EQ(f["99CHA2"], "");
  EXPECT_EQ(f["102SUL3"], "●");
  EXPECT_EQ(f["101SUL2"], "");
  EXPECT_EQ(f["80DISKCNT"], "2");
  EXPECT_EQ(f["67CHA1"], "");
  f = AidCover_Formulas(*w_, 11, 2);
  EXPECT_EQ(f["19WIPAMT1"], "2");
  EXPECT_EQ(f["99CHA2"], "●");  // inpatient: class 2
  EXPECT_EQ(f["80DISKCNT"], "1");

  // Code 02 moves the outpatient sheet to class 2 and the establishment mark from 102SUL3 to
  // 101SUL2. Code 09 further down leaves both of these marks empty.
  Setup_Ary(13) = "02.병원";
  f = AidCover_Formulas(*w_, 12, 2);
  EXPECT_EQ(f["99CHA2"], "●");
  EXPECT_EQ(f["101SUL2"], "●");
  EXPECT_EQ(f["102SUL3"], "");
  Setup_Ary(13) = "09.기타";
  f = AidCover_Formulas(*w_, 12, 2);
  EXPECT_EQ(f["101SUL2"], "");
  EXPECT_EQ(f["102SUL3"], "");
}

TEST_F(ClaimCover, EveryPrintPassesEveryFormulaSoNothingCarriesOver) {
  Reports(true, false);
  Row(3, 4, 400, 300, 100, 0);
  // One outpatient file for division 0, so the first print passes a diskette count of 1. It is
  // removed before the second print, where the count becomes empty.
  Touch("08030.B01");
  w_->ChkPrint1[1]->setChecked(true);
  ClaimCover_Print(*w_);
  QFile::remove(root_->Local("C:\\QEL\\DISK\\08030.B01"));
  ClaimCover_Print(*w_);
  ASSERT_EQ(Tbl5_CryRep.Printed().size(), 2u);
  EXPECT_EQ(Tbl5_CryRep.Printed()[0].value("80DISKCNT"), "1");
  // value() also gives an empty string for an absent key, so contains() is needed to show that the
  // empty count was really passed over the earlier "1".
  EXPECT_TRUE(Tbl5_CryRep.Printed()[1].contains("80DISKCNT"));
  EXPECT_EQ(Tbl5_CryRep.Printed()[1].value("80DISKCNT"), "");
  EXPECT_EQ(Tbl5_CryRep.Printed()[1].value("DESIGNONLY"), "");  // a field of the layout we have no value for
}

TEST_F(ClaimCover, DemoLayoutOffersEveryHealthFormula) {
  QFile file(QString(QEL_SOURCE_DIR) + "/data/demo/rpt/askb066.json");
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  ReportLayout layout;
  QString err;
  ASSERT_TRUE(Report_Parse(file.readAll(), &layout, &err)) << err.toStdString();
  const QStringList fields = layout.FieldNames();
  // Checks one direction: a formula name the layout does not offer fails. A layout field without a
  // formula is allowed. The grid is empty here, which is enough because the names alone are
  // compared.
  for (const QString& name : InsCover_Formulas(*w_, 11, 1).keys()) EXPECT_TRUE(fields.contains(name)) << name.toStdString();
}

TEST_F(ClaimCover, ClaimFileCountPerKindFolder) {
  struct Case {
    int kind;
    const char* folder;
  } const cases[] = {{0, ""}, {1, "RE"}, {2, "AD"}, {3, "DR"}};
  // The files of earlier rounds stay on disk. The folder text goes straight in front of the name,
  // as in RE08030.B03, so each kind must count its own files and not those already written for
  // another.
  for (const Case& c : cases) {
    const QString pre = QString::fromLatin1(c.folder);
    Touch(pre + "08030.B03");
    Touch(pre + "08030.b51");
    Touch(pre + "08031.B04");  // another division
    Touch(pre + "0803.C01");
    Touch(pre + "0803.C02");
    Touch(pre + "0803.C51");
    Touch(pre + "0803.CXX");
    // Of the B files, B03 counts for outpatient and the lower-case b51 for inpatient, while
    // 08031.B04 belongs to division 1. With an empty division the C files give 01 and 02 against
    // 51, and CXX falls out because its ending is no number.
    EXPECT_EQ(Claim_File_Count(c.kind, "0803", "0", 'B', true), 1) << c.kind;
    EXPECT_EQ(Claim_File_Count(c.kind, "0803", "0", 'B', false), 1) << c.kind;
    EXPECT_EQ(Claim_File_Count(c.kind, "0803", "", 'C', true), 2) << c.kind;
    EXPECT_EQ(Claim_File_Count(c.kind, "0803", "", 'C', false), 1) << c.kind;
    EXPECT_EQ(Claim_File_Count(c.kind, "0804", "", 'C', true), 0) << c.kind;
  }
}

// --- the drawn sheet -----------------------------------------------------------------------------------

TEST_F(ClaimCover, DrawnSheetLinesAndQrCode) {
  PageDocument doc;
  QString err;
  // Kind 21 is the outpatient sheet and 22 the inpatient one. Amount and level come in as
  // arguments, so no grid row is needed.
  ASSERT_TRUE(AidCover_Page(*w_, 21, 1000, 1, &doc, &err)) << err.toStdString();
  const auto texts = doc.Texts();
  ASSERT_EQ(texts.size(), 5u);
  const QStringList lines{"의료급여비용 심사청구서(보호 외래)", "요양기관기호 : 12345678", "요양기관명칭 : 튼튼의원",
                          "청구일자 : 2008년 04월 10일", "진료년월 : 2008년 03월"};
  for (int i = 0; i < 5; ++i) {
    EXPECT_EQ(texts[size_t(i)].text, lines[i]);
    EXPECT_EQ(texts[size_t(i)].x, 3000);
    EXPECT_EQ(texts[size_t(i)].y, 1000 + 300 * i);
  }
  // The 23 characters are 01, the eight digits of the institution number, the amount padded to
  // nine digits (000001000), the level 1, and 90C. An amount of 0 still fills its nine places, as
  // checked below.
  const QString qr = AidCover_QrText("12345678", 1000, 1, nullptr);
  EXPECT_EQ(qr, "0112345678000001000190C");
  EXPECT_EQ(qr.size(), 23);
  const PrintStep* image = nullptr;
  for (const PrintStep& s : doc.Steps())
    if (s.kind == PrintStep::Image) image = &s;
  ASSERT_NE(image, nullptr);
  // square modules in the box of 7500 x 1250 twips: as high as the box, at its left edge
  EXPECT_EQ(image->x, 3000);
  EXPECT_EQ(image->y, 5000);
  EXPECT_EQ(image->x2 - image->x, 1250);
  EXPECT_EQ(image->y2 - image->y, 1250);
  EXPECT_EQ(image->image, Barcode_Image(BarcodeKind::QrCode, qr));
  EXPECT_EQ(doc.PageCount(), 1);
  // a reader finds the code on the printed page
  const QString pdf = root_->Local("c:\\qel\\print\\aid.pdf");
  // Comparing images shows that the right picture was placed. Reading the code back from the
  // written PDF shows that it also survives scaling and printing.
  ASSERT_TRUE(Print_ToPdf(doc, pdf, &err)) << err.toStdString();
  EXPECT_EQ(Pdf_Codes(pdf, 300), QList<QByteArray>{qr.toLatin1()});

  EXPECT_EQ(AidCover_QrText("12345678", 0, 2, nullptr), "0112345678000000000290C");
  // an amount of ten digits is refused, naming it
  EXPECT_TRUE(AidCover_QrText("12345678", 1234567890, 2, &err).isEmpty());
  EXPECT_TRUE(err.contains("1,234,567,890"));
  // The refusal reaches the drawing step as well: it returns false before a job is sent, so no
  // sheet comes out without its code.
  EXPECT_FALSE(AidCover_Draw(*w_, 22, 1234567890, 2));
  EXPECT_TRUE(rec_->Jobs().empty());
  // The same document is filled a second time. The new title is its first text, so the page starts
  // afresh and is not added behind the outpatient one.
  ASSERT_EQ(AidCover_Page(*w_, 22, 5, 2, &doc, &err), true);
  EXPECT_EQ(doc.Texts()[0].text, "의료급여비용 심사청구서(보호 입원)");
}

// The shipped cover sheet of form 060, printed: every text inside the sheet's frame, and no line of the
// digit boxes below a heading running through it.
QStringList Texts_ThroughLines(const PageDocument& doc) {
  QStringList faults;
  std::vector<const PrintStep*> upright;
  // With no upright line in the document this stays 0 and the list stays empty: no text then
  // counts as framed or crossed. An empty result therefore means something only for a sheet that
  // draws its boxes.
  double frameRight = 0;
  for (const PrintStep& st : doc.Steps())
    if (st.kind == PrintStep::Line && std::abs(st.x - st.x2) < 1 && std::abs(st.y - st.y2) > 1) {
      upright.push_back(&st);
      frameRight = std::max(frameRight, st.x);
    }
  for (const PrintedText& t : Printed_Texts(doc)) {
    // a text of the framed part (a line stands beside it), not the notes under the frame
    const bool framed = std::any_of(upright.begin(), upright.end(), [&t](const PrintStep* l) {
      // Height shared by text and line, the lower of the two bottoms being min and the upper of
      // the tops max. A text from 100 to 300 beside a line from 250 to 900 shares 300 - 250 = 50
      // twips and counts as framed.
      return l->page == t.page && std::min(t.y2, std::max(l->y, l->y2)) - std::max(t.y1, std::min(l->y, l->y2)) > 1;
    });
    if (framed && t.x2 > frameRight + 1) faults << QStringLiteral("\"%1\" past the frame by %2 twips").arg(t.text.trimmed()).arg(t.x2 - frameRight, 0, 'f', 0);
    for (const PrintStep* l : upright) {
      const double h = std::min(t.y2, std::max(l->y, l->y2)) - std::max(t.y1, std::min(l->y, l->y2));
      // A line counts as crossing when it lies more than one twip inside both ends of the text, so
      // a text that just touches its box edge is no fault. The break below reports a text once
      // even if several lines cross it.
      if (l->page == t.page && h > 1 && l->x > t.x1 + 1 && l->x < t.x2 - 1) {
        faults << QStringLiteral("\"%1\" crossed at x %2").arg(t.text.trimmed()).arg(l->x, 0, 'f', 0);
        break;
      }
    }
  }
  return faults;
}

TEST_F(ClaimCover, Form060SheetTextsStayInTheirBoxes) {
  QFile shipped(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/SpPrint060boho.ss2"));
  ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
  // The program looks for the sheet under c:\qel, which the temporary root stands in for, so the
  // shipped file is copied there before the print.
  root_->WriteFile("c:\\qel\\ss_tab\\SpPrint060boho.ss2", shipped.readAll());
  Row(5, 12, 1234567, 1000000, 234567, 89000);
  w_->ChkPrint1[2]->setChecked(true);
  w_->SCombo1[2]->setCurrentIndex(0);  // paper claim
  // YES selects form 060. With the setting empty the same run prints the earlier form.
  Setup_Ary(485) = "YES";
  ClaimCover_Print(*w_);
  ASSERT_GE(rec_->Jobs().size(), 1u) << script_->Messages().join("|").toStdString();
  const PageDocument& doc = rec_->Jobs()[0].doc;
  // to look at the page: QEL_COVER_PDF=/tmp/cover.pdf
  if (const QByteArray keep = qgetenv("QEL_COVER_PDF"); !keep.isEmpty()) {
    QString err;
    EXPECT_TRUE(Print_ToPdf(doc, QString::fromLocal8Bit(keep), &err)) << err.toStdString();
  }
  // The faults are compared as one joined string, so a failure shows the offending texts
  // themselves and not just how many there are.
  EXPECT_EQ(Texts_ThroughLines(doc).join("\n").toStdString(), "");
  EXPECT_EQ(Print_FitFaults(doc, 6).join("\n").toStdString(), "");
}

TEST_F(ClaimCover, QrSheetFollowsOnlyPrintedPaperSheets) {
  Row(5, 12, 50000, 45000, 5000, 1000);
  w_->ChkPrint1[2]->setChecked(true);
  w_->SCombo1[2]->setCurrentIndex(0);  // paper claim
  // the earlier form: no QR sheet
  ClaimCover_Print(*w_);
  EXPECT_EQ(rec_->Jobs().size(), 1u);
  // form 060: the sheet, then the QR sheet with kind, support amount and level
  rec_->Clear();
  Setup_Ary(485) = "YES";
  ClaimCover_Print(*w_);
  ASSERT_EQ(rec_->Jobs().size(), 2u);
  const auto qrTexts = rec_->Jobs()[1].doc.Texts();
  EXPECT_EQ(qrTexts[0].text, "의료급여비용 심사청구서(보호 외래)");
  bool found = false;
  for (const PrintStep& s : rec_->Jobs()[1].doc.Steps())
    if (s.kind == PrintStep::Image) found = s.image == Barcode_Image(BarcodeKind::QrCode, "0112345678000001000190C");
  EXPECT_TRUE(found);
  // report printed with the earlier form: the QR sheet carries the level by the rule, not 0
  rec_->Clear();
  Setup_Ary(485) = "";
  // Writing chunggu2 now makes the run print the report instead of the template. That alone brings
  // the QR sheet back, although setting 485 is empty again.
  Reports(false, true);
  ClaimCover_Print(*w_);
  ASSERT_EQ(rec_->Jobs().size(), 2u);
  found = false;
  for (const PrintStep& s : rec_->Jobs()[1].doc.Steps())
    if (s.kind == PrintStep::Image) found = s.image == Barcode_Image(BarcodeKind::QrCode, "0112345678000001000190C");
  EXPECT_TRUE(found);
  EXPECT_EQ(script_->Messages().count("출력완료"), 3);
}

// --- templates -----------------------------------------------------------------------------------------

TEST_F(ClaimCover, Form060OutpatientSheetCells) {
  Row(5, 12, 1234567, 1000000, 234567, 89000);
  Row(6, 2, 800, 700, 100, 0);
  Setup_Ary(78) = "700101-1234567";
  w_->SCombo1[2]->setCurrentIndex(0);
  FrmPrintForm form;
  int64_t amount = 0;
  int level = 0;
  QString err;
  ASSERT_TRUE(Claim_Cover_Fill(*w_, form, 21, true, &amount, &level, &err));
  Spread& s = form.SpPrint060boho;
  EXPECT_EQ(amount, 89000);
  EXPECT_EQ(level, 1);
  const QStringList count{"", "", "", "1", "2"};
  // Row 13 is the outpatient line and row 11 the total line, which repeats it. Digits are set one
  // per cell from the right, so 12 takes the last two of the five cells 5 to 9.
  for (int row : {13, 11})
    for (int i = 0; i < 5; ++i) EXPECT_EQ(s.GetText(row, 5 + i), count[i]) << row << i;
  // Reads a stretch of row 13 as one string, with a space for an empty cell, so that alignment is
  // checked too: 1234567 in the nine cells 10 to 18 must leave two blanks in front.
  auto run = [&s](int c1, int c2) {
    QString t;
    for (int c = c1; c <= c2; ++c) t += s.GetText(13, c).isEmpty() ? QStringLiteral(" ") : s.GetText(13, c);
    return t;
  };
  EXPECT_EQ(run(10, 18), "  1234567");
  EXPECT_EQ(run(19, 27), "   234567");
  EXPECT_EQ(run(28, 36), "    89000");
  EXPECT_EQ(run(37, 45), "  1000000");
  EXPECT_EQ(s.GetText(28, 19), "12");
  EXPECT_EQ(s.GetText(3, 19), "(2008년 03월분)");
  EXPECT_EQ(s.GetText(4, 20), "   ●1차");
  EXPECT_EQ(s.GetText(4, 26), "     2차");
  EXPECT_EQ(s.GetText(4, 42), "0");
  EXPECT_EQ(s.GetText(8, 28), " ●사립의료급여기관");
  EXPECT_EQ(s.GetText(7, 15), "700101-1234567");
  EXPECT_EQ(s.GetText(32, 30), "2008년 04월 10일");
  EXPECT_EQ(s.GetText(33, 30), "김원장");

  // the inpatient sheet after it: level 2, no claim unit, the outpatient row emptied
  ASSERT_TRUE(Claim_Cover_Fill(*w_, form, 22, true, &amount, &level, &err));
  EXPECT_EQ(level, 2);
  EXPECT_EQ(s.GetText(4, 42), "");
  EXPECT_EQ(s.GetText(4, 20), "     1차");
  EXPECT_EQ(s.GetText(4, 26), "   ●2차");
  EXPECT_EQ(s.GetText(13, 9), "");
  EXPECT_EQ(s.GetText(12, 9), "2");

  // claim unit only from 2007-07-01
  Clock_Set(QDateTime(QDate(2007, 6, 30), QTime(9, 0)));
  ASSERT_TRUE(Claim_Cover_Fill(*w_, form, 21, true, &amount, &level, &err));
  EXPECT_EQ(s.GetText(4, 42), "");

  // a figure longer than its cells refuses the sheet
  Row(5, 12, 1234567890, 1000000, 234567, 89000);
  EXPECT_FALSE(Claim_Cover_Fill(*w_, form, 21, true, &amount, &level, &err));
  EXPECT_TRUE(err.contains("1,234,567,890"));
}

TEST_F(ClaimCover, EarlierFormMarksByKindAndDisketteCount) {
  Row(5, 3, 300, 200, 100, 0);
  Touch("0803.C01");
  Touch("0803.C02");
  Touch("0803.C51");
  struct Case {
    const char* s13;
    int levelCol;    // the marked level cell
    // The two digits decide, not the text after them: 05 and 09 carry the same text but mark
    // different cells. Code 05 also shows that level 2 can go with the establishment cell of codes
    // 00 and 04.
    int estCol;      // the marked establishment cell, 0 none
  } const cases[] = {{"00.의원", 20, 28}, {"04.의원", 20, 28}, {"05.기타", 26, 28}, {"01.병원", 26, 13},
                     {"02.병원", 26, 13}, {"03.병원", 26, 13}, {"06.병원", 26, 13}, {"09.기타", 26, 0}};
  for (const Case& c : cases) {
    Setup_Ary(13) = QString::fromUtf8(c.s13);
    FrmPrintForm form;
    // Each case gets a new form brought to its unmarked labels first, so a mark found afterwards
    // comes from this fill.
    PrintTemplate_Reset(form, 2);
    int64_t amount = 0;
    int level = 0;
    ASSERT_TRUE(Claim_Cover_Fill(*w_, form, 21, false, &amount, &level, nullptr));
    Spread& s = form.Spread5;
    EXPECT_TRUE(s.GetText(4, c.levelCol).contains("●")) << c.s13;
    EXPECT_FALSE(s.GetText(4, c.levelCol == 20 ? 26 : 20).contains("●")) << c.s13;
    // With estCol 0 this check and the next both expect no mark, which covers code 09.
    EXPECT_EQ(s.GetText(8, 28).contains("●"), c.estCol == 28) << c.s13;
    EXPECT_EQ(s.GetText(8, 13).contains("●"), c.estCol == 13) << c.s13;
    EXPECT_EQ(s.GetText(25, 19), "2");
    EXPECT_EQ(s.GetText(31, 33), "700101-1234567");
    EXPECT_EQ(s.GetText(30, 30), "김원장");
  }
}

TEST_F(ClaimCover, TemplateResetCodes) {
  FrmPrintForm form;
  Spread& s5 = form.Spread5;
  s5.SetText(4, 20, "   ●1차");
  s5.SetText(8, 28, " ●사립의료급여기관");
  s5.SetText(3, 7, "12345678");
  s5.SetText(15, 30, "9");
  s5.SetText(31, 33, "x");
  PrintTemplate_Reset(form, 2);
  // The label cells are not emptied but put back to their unmarked text, while entry cells such as
  // (3, 7) become blank.
  EXPECT_EQ(s5.GetText(4, 20), "    1차");
  EXPECT_EQ(s5.GetText(4, 26), "    2차");
  EXPECT_EQ(s5.GetText(8, 28), " 사립의료급여기관");
  EXPECT_EQ(s5.GetText(8, 13), "   지방공사 및 사립정신요양병원");
  EXPECT_EQ(s5.GetText(3, 7), "");
  EXPECT_EQ(s5.GetText(3, 19), "");
  EXPECT_EQ(s5.GetText(15, 30), "");
  EXPECT_EQ(s5.GetText(31, 33), "");
  EXPECT_EQ(s5.GetText(2, 15), "의료급여비용심사청구서");

  struct Case {
    int16_t code;
    Spread* sheet;
    // lastCol is the last column of the sheet's entries, rowCell a cell probed in row 5, and
    // blockFrom the first column probed in row 49. They differ because the four sheets have
    // different column layouts.
    int lastCol, rowCell, blockFrom;
  } const cases[] = {{5, &form.Spread7, 23, 20, 18},
                     {6, &form.SpPrintJungsin060, 24, 21, 19},
                     {51, &form.Spread8, 20, 17, 14},
                     {61, &form.SpPrintJungsinP060, 21, 18, 15}};
  for (const Case& c : cases) {
    Spread& s = *c.sheet;
    s.SetText(9, 2, "1234");
    s.SetText(9, c.lastCol, "12345678");
    s.SetText(48, 5, "1");
    s.SetText(49, c.blockFrom, "99");
    s.SetText(49, c.lastCol, "99");
    s.SetText(5, c.rowCell, "x");
    PrintTemplate_Reset(form, c.code);
    EXPECT_EQ(s.GetText(9, 2), "") << c.code;
    EXPECT_EQ(s.GetText(9, c.lastCol), "") << c.code;
    EXPECT_EQ(s.GetText(48, 5), "") << c.code;
    EXPECT_EQ(s.GetText(49, c.blockFrom), "") << c.code;
    EXPECT_EQ(s.GetText(49, c.lastCol), "") << c.code;
    EXPECT_EQ(s.GetText(5, c.rowCell), "") << c.code;
    // Row 49 also holds the subtotal label in column 2. It must be there after the reset, so
    // clearing the figures may not take the whole row.
    EXPECT_EQ(s.GetText(49, 2), "  소  계") << c.code;
  }
}

TEST_F(ClaimCover, PsychiatricCountRuleAndSheet) {
  Spread g(4, 18);
  auto row = [&g](int r, const char* id, int kind, int days, int amount) {
    g.SetText(r, 7, id);
    g.SetValue(r, 4, QString::number(kind));
    g.SetValue(r, 11, QString::number(days));
    // The four amount columns get the same value, so the sums below show that the rows are added
    // up but not which column a figure comes from.
    for (int c = 15; c <= 18; ++c) g.SetValue(r, c, QString::number(amount));
  };
  // Rows 1 and 2 are identical and count as one for outpatient. Rows 3 and 4 share the patient but
  // differ in kind, which is enough to count them separately.
  row(1, "700101-1111111", 1, 3, 10);
  row(2, "700101-1111111", 1, 3, 10);
  row(3, "800101-2222222", 1, 2, 5);
  row(4, "800101-2222222", 2, 2, 5);
  const PsyAidFigures out = PsyAid_Figures(g, false);
  EXPECT_EQ(out.count, 3);  // one of the first patient, two of the second
  // The amounts are not merged along with the count: 10 + 10 + 5 + 5 gives 30 from the four rows,
  // although the count is 3.
  EXPECT_EQ(out.total, 30);
  EXPECT_EQ(out.disabled, 30);
  const PsyAidFigures in = PsyAid_Figures(g, true);
  // For inpatient the rows are not merged, so the two identical ones count as well and the result
  // is 4.
  EXPECT_EQ(in.count, 4);

  // the sheet: chunggu2 then the drawn page, inpatient with "입원" ticked
  Reports(false, true);
  w_->Sptbl[4]->SetMaxRows(1);
  w_->Sptbl[4]->SetMaxCols(18);
  w_->Sptbl[4]->SetValue(1, 14, "900");
  w_->Sptbl[4]->SetValue(1, 16, "40");
  // The tick is what turns the sheet to inpatient: the figures then go to the WIPAMT formulas and
  // the drawn page carries the inpatient title.
  w_->IpWon_ChkBox->setChecked(true);
  ASSERT_TRUE(PsyAidCover_Report(*w_));
  ASSERT_EQ(Tbl5_CryRep2.Printed().size(), 1u);
  EXPECT_EQ(Tbl5_CryRep2.Printed()[0].value("19WIPAMT1"), "1");
  EXPECT_EQ(Tbl5_CryRep2.Printed()[0].value("20WIPAMT2"), "900");
  // The health-insurance cover passes "0" in this formula; here it is empty.
  EXPECT_EQ(Tbl5_CryRep2.Printed()[0].value("8CHUNGUBUN"), "");
  ASSERT_EQ(rec_->Jobs().size(), 2u);
  EXPECT_EQ(rec_->Jobs()[1].doc.Texts()[0].text, "의료급여비용 심사청구서(보호 입원)");
}

}  // namespace
}  // namespace qel::test
