// The outside prescription's print: the barcode text and picture, the A4 and compact forms, the
// receipt-printer text and the dot-printer form.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "core/ini_files.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/prescription/pharm_estimate.h"
#include "desk/prescription/ps_print.h"
#include "desk/prescription/usage_codes.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/desk/ps_fixture.h"
#include "tests/support/print_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// Drives prescription printing against the form templates in the demo data and checks what comes
// out: barcode bytes, page texts, form cells and port bytes. A test fills list_ through Add, Drugs
// or Pharm_Estimate, then either runs Ps_Print and reads the recorder's jobs, or passes Ps_Count's
// result to a single composing function and reads its pages or bytes. Rows must be in the list
// before Ps_Count is called. The form sheets keep the last page composed on them, so cell checks
// see that page, while the returned documents hold the earlier ones too. Setup_Ary and Rec_Person
// are globals that the tests change directly.
class PsPrintTest : public PsPanelTest {
 public:
  void SetUp() override {
    PrintClinic::SetUp();
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "행복의원";
    Setup_Ary(10) = "02-123-4567";
    Setup_Ary(12) = "01.내과";
    // Setting 357 chooses the laser form: with "1" Ps_Print fills the A4 template, and with "0" it
    // fills the compact one, as CompactFormOnBlankA4 shows.
    Setup_Ary(357) = "1";
    OpenPanel("홍길동");
    Load(a4_, "SpFormA4.ss2");
    Load(compact_, "SpCbPrint.ss2");
    Load(dot_, "SpFormDot.ss2");
    p_.SpFormA4 = &a4_;
    p_.SpCbPrint = &compact_;
    p_.SpFormDot = &dot_;
    // The person record is a global outside the fixture, so it is emptied here and again in
    // TearDown. Otherwise the address that the picture test writes would reach the next test in
    // the same process.
    Rec_Person = PersonRecord{};
  }
  void TearDown() override {
    PrintClinic::TearDown();
    Rec_Person = PersonRecord{};
  }
  // ASSERT_TRUE returns only from this helper, so SetUp goes on to its next line after a failed
  // load. The failure is still fatal to gtest, which then skips the test body, so no test runs on
  // an empty template.
  void Load(Spread& s, const QString& name) {
    ASSERT_TRUE(s.LoadFromFile(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/") + name)) << name.toStdString();
  }
  // One medicine row: name, dose, times, days (ordered = days unless given), classes, code, usage.
  void Add(const QString& name, const QString& dose, int br1, int br2 = 0, int br3 = 0, const QString& usage = {},
           const QString& days = "7", const QString& ordered = {}) {
    // rows_ is both the count and the next row, so rows fill without gaps from row 1. The row
    // number also makes the medicine code unique: the third call writes row 3 with code A00000003.
    const int r = ++rows_;
    list_.SetText(r, 1, name);
    list_.SetText(r, 2, dose);
    list_.SetText(r, 3, "3");
    // Column 4 holds the days in effect and column 17 the days as ordered. The A4 form prints
    // column 17, and a difference between the two is what produces a total-days remark.
    list_.SetText(r, 4, days);
    list_.SetText(r, 6, usage);
    list_.SetText(r, 7, QString::number(br1));
    list_.SetText(r, 8, QString::number(br2));
    list_.SetText(r, 9, "A" + QString::number(r).rightJustified(8, '0'));
    list_.SetText(r, 11, QString::number(br3));
    list_.SetText(r, 17, ordered.isEmpty() ? days : ordered);
  }
  void Drugs(int k) {
    for (int i = 0; i < k; ++i) Add("약" + QString::number(i + 1), "1", 12);
  }
  bool Barcode_Exists() { return QFileInfo::exists(Path_Local(Ps_BarcodePath())); }
  static QStringList Texts(const PageDocument& d) {
    QStringList out;
    for (const PrintStep& s : d.Texts()) out << s.text;
    return out;
  }
  static int Images(const PageDocument& d) {
    int k = 0;
    for (const PrintStep& s : d.Steps()) k += s.kind == PrintStep::Image;
    return k;
  }

  Spread a4_, compact_, dot_;
};

// ---------------------------------------------------------------------------------------------
// barcode

TEST_F(PsPrintTest, BarcodeFieldsAtTheirOffsetsAndWidths) {
  Add("ASPIRIN", "0.5", 12, 0, 0, "TID");
  const PsCounts c = Ps_Count(list_);
  Class_BarCode bc;
  Ps_BarcodeFill(p_, c, bc);
  p_.psnm = "김";
  const QByteArray t = bc.Text();
  // The text is a fixed head of 832 bytes, 132 bytes for each medicine and the closing "#E", here
  // 966 bytes. With no separators, every offset below depends on the widths before it, so widening
  // one field moves all that follow.
  EXPECT_EQ(t.size(), 832 + 132 + 2);
  EXPECT_EQ(t.left(10), "#EDB212L#A");
  EXPECT_EQ(t.mid(10, 1), "1");                 // insurance kind of visit kind 1
  // The issue number joins the date and the five-digit serial: 20261217 and 00001 fill the 13
  // bytes from offset 15 to 27.
  EXPECT_EQ(t.mid(15, 13), "2026121700001");    // issue number
  EXPECT_EQ(t.mid(28, 15), "12345678       ");  // institution code
  // Widths count code page 949 bytes, not characters: the two syllables take 4 bytes, and 16
  // spaces fill the field to 20.
  EXPECT_EQ(t.mid(173, 20), "\xC0\xC7\xBB\xE7" + QByteArray(16, ' '));  // "의사"
  EXPECT_EQ(t.mid(233, 13), "8001011234567");
  EXPECT_EQ(t.mid(246, 2), "1 ");  // relation 0 -> 1
  EXPECT_EQ(t.mid(458, 2), "1 ");  // department 01
  EXPECT_EQ(t.mid(474, 8), "3       ");
  EXPECT_EQ(t.mid(482, 350), QByteArray(350, ' '));  // fields 33 and 34 blank
  const QByteArray row = t.mid(832, 132);
  // The first 13 bytes are the row mark "#B", one digit each for coverage and kind, and the
  // nine-character medicine code.
  EXPECT_EQ(row.left(13), "#B11A00000001");
  // The dose is written times 100 and right-aligned in 7 bytes, so 0.5 becomes 50 after five
  // spaces. Times a day and days follow in 3 bytes each.
  EXPECT_EQ(row.mid(13, 7), "     50");
  EXPECT_EQ(row.mid(20, 6), "  3  7");
  EXPECT_EQ(row.mid(32, 100), QByteArray("TID").leftJustified(100, ' '));
  EXPECT_TRUE(t.endsWith("#E"));
}

TEST_F(PsPrintTest, BarcodeValuesCutPaddedAndClassed) {
  Class_BarCode bc;
  // A cut must fall between characters. Each syllable is two bytes, so the eleventh would start at
  // byte 21 of a 20-byte field and is dropped whole.
  bc.Set_EDB_Head(15, QString(11, QChar(0xAC00)));  // 22 bytes into 20: ten characters
  EXPECT_EQ(bc.EDB_Head(15), Cp949_Encode(QString(10, QChar(0xAC00))));
  bc.Set_EDB_Head(16, "12345678901234567");
  EXPECT_EQ(bc.EDB_Head(16), "1234567890123");
  struct Dose {
    QString text;
    QByteArray field;
  };
  int row = 0;
  // The dose is scaled by 100 without being rounded to a whole number, so 0.333 keeps its fraction
  // as 33.3. Writing to row indexes 0 to 2 is enough to make the object count three medicine rows.
  for (const Dose& d : {Dose{"0.5", "     50"}, Dose{"1", "    100"}, Dose{"0.333", "   33.3"}}) {
    bc.Set_EDB_Medi(4, row, d.text);
    EXPECT_EQ(bc.EDB_Medi(4, row), d.field) << d.text.toStdString();
    ++row;
  }
  EXPECT_EQ(bc.MediRows(), 3);
  // coverage and kinds of non-covered lines; PN institutions
  Setup_Ary(2) = "PN1234";
  Add("비타민 부담100%", "1", 0, 0, 3);
  Add("연고", "1", 1, 0, 4);
  Add("주사A", "1", 16, 10);
  Add("주사B", "1", 18, 20);
  // A second object is used because bc already holds three medicine rows from the dose checks
  // above.
  Class_BarCode fill;
  Ps_BarcodeFill(p_, Ps_Count(list_), fill);
  // An institution number beginning with PN leaves the field blank instead of being written into
  // it.
  EXPECT_EQ(fill.EDB_Head(7), QByteArray(15, ' '));
  EXPECT_EQ(fill.EDB_Medi(1, 0) + fill.EDB_Medi(2, 0), "31");  // non-covered oral, "부담100%"
  EXPECT_EQ(fill.EDB_Medi(1, 1) + fill.EDB_Medi(2, 1), "22");  // non-covered external
  // The second class of an injection decides the last digit: 10 (outside) gives 2 and 20 (inside)
  // gives 1. The mark is "#C" where oral and external medicines have "#B".
  EXPECT_EQ(fill.EDB_Medi(0, 2) + fill.EDB_Medi(1, 2) + fill.EDB_Medi(2, 2), "#C12");  // outside injection
  EXPECT_EQ(fill.EDB_Medi(0, 3) + fill.EDB_Medi(1, 3) + fill.EDB_Medi(2, 3), "#C11");  // inside injection
}

TEST_F(PsPrintTest, BarcodeInsuranceKindAndAidClassByVisitKind) {
  struct Case {
    int kind, special;
    QByteArray ins, gong, aid;
  };
  const Case cases[] = {{0, 0, "5", "  ", "  "}, {1, 0, "1", "  ", "  "}, {2, 0, "2", "  ", "1 "},
                        {8, 3, "2", "  ", "3 "}, {3, 0, "2", "  ", "2 "}, {5, 0, "2", "  ", "6 "},
                        {11, 0, "2", "  ", "6 "}, {12, 0, "4", "  ", "  "}, {14, 0, "3", "  ", "  "},
                        {16, 0, "1", "1 ", "  "}, {17, 0, "1", "1 ", "  "}};
  for (const Case& c : cases) {
    p_.visitKind = c.kind;
    p_.specialCase = c.special;
    Class_BarCode bc;
    // Empty counts are enough here, since the three fields checked belong to the head and do not
    // depend on any medicine. Kinds 16 and 17 share insurance code 1 with kind 1 and differ from
    // it only in field 4.
    Ps_BarcodeFill(p_, {}, bc);
    EXPECT_EQ(bc.EDB_Head(3), c.ins) << c.kind;
    EXPECT_EQ(bc.EDB_Head(4), c.gong) << c.kind;
    EXPECT_EQ(bc.EDB_Head(5), c.aid) << c.kind;
  }
}

TEST_F(PsPrintTest, PictureDecodesToTheExactBytesAndNoTextFileIsLeft) {
  Add("타이레놀정500mg", "1", 12, 0, 0, "1일 3회 식후 30분");
  Add("주사", "2", 16, 10);
  Rec_Person.Addr1 = "서울시 강남구";
  Rec_Person.Addr2 = "테헤란로 1";
  Class_BarCode bc;
  Ps_BarcodeFill(p_, Ps_Count(list_), bc);
  bc.Make_BarCode();
  ASSERT_EQ(bc.BarCodeImage, Ps_BarcodePath());
  QProcess z;
  // The payload is code page 949 bytes, so zbarimg is asked for binary output without its
  // symbol-type prefix. A character conversion on the way would make the byte comparison fail. The
  // zbarimg program must be installed where the tests run.
  z.start("zbarimg", {"-q", "--raw", "-Sbinary", Path_Local(Ps_BarcodePath())});
  ASSERT_TRUE(z.waitForFinished(20000));
  QByteArray got = z.readAllStandardOutput();
  // The barcode text ends in "#E", so a trailing newline can only come from the tool, and at most
  // one is removed.
  if (got.endsWith('\n')) got.chop(1);
  EXPECT_EQ(got, bc.Text());
  // the text with the patient's data is never written beside the program
  QDir qel(Path_Local("c:\\qel"));
  EXPECT_TRUE(qel.entryList({"samfiledata*"}, QDir::Files).isEmpty());
}

// ---------------------------------------------------------------------------------------------
// A4 and compact forms

TEST_F(PsPrintTest, OnlyInsideInjectionsPrintNothingButTheRemarksAreAdded) {
  Add("주사B", "1", 18, 20, 0, {}, "3", "7");
  QFile old(Path_Local(Ps_BarcodePath()));
  // Having nothing to print counts as success. The remark is still added because 3 days differ
  // from the 7 ordered, so the remark step does not depend on a page being printed.
  EXPECT_TRUE(Ps_Print(p_));
  EXPECT_TRUE(recorder_->Jobs().empty());
  EXPECT_FALSE(Barcode_Exists());
  EXPECT_EQ(rem2_.GetText(1, 1), Str_CutByte("주사B", 20) + " 총투:3일");
  EXPECT_EQ(rem2_.GetText(1, 2), "1");
}

TEST_F(PsPrintTest, NoCopiesOrSilentMethodsPrintNothingButComposeTheBarcode) {
  Drugs(1);
  struct Case {
    int copies, method;
  };
  for (const Case& c : {Case{0, 1}, Case{1, 3}, Case{1, 7}, Case{1, 9}}) {
    p_.ComboCb = c.copies;
    p_.ComboCbPrint = c.method;
    // The picture is removed before each round, so finding it afterwards shows that this round
    // composed it and not an earlier one.
    QFile::remove(Path_Local(Ps_BarcodePath()));
    EXPECT_TRUE(Ps_Print(p_));
    EXPECT_TRUE(recorder_->Jobs().empty()) << c.copies << "/" << c.method;
    EXPECT_TRUE(Barcode_Exists()) << c.copies << "/" << c.method;
  }
}

TEST_F(PsPrintTest, SixteenDrugsAndTwoInjectionsPrintTwoPagesACopy) {
  Drugs(16);
  Add("주사1", "1", 16, 10);
  Add("주사2", "1", 16, 10);
  p_.ComboCb = 2;
  ASSERT_TRUE(Ps_Print(p_));
  // Two copies of two pages give four jobs, copy by copy: jobs 0 and 1 are the pharmacy's pages, 2
  // and 3 the patient's.
  ASSERT_EQ(recorder_->Jobs().size(), 4u);
  const auto& j = recorder_->Jobs();
  EXPECT_TRUE(Texts(j[0].doc).contains("  (약국보관용) 1 OF 2"));
  EXPECT_TRUE(Texts(j[1].doc).contains("  (약국보관용) 2 OF 2"));
  EXPECT_TRUE(Texts(j[3].doc).contains("  (환자보관용) 2 OF 2"));
  EXPECT_EQ(Images(j[0].doc), 0);
  EXPECT_EQ(Images(j[1].doc), 1);  // the barcode on the last page only
  // A page takes 15 medicines, so the sixteenth opens page two. The match is on a whole text step,
  // whose trailing space comes from the form cell, so "약1 " could not match "약15 ".
  EXPECT_TRUE(Texts(j[0].doc).contains("약15 "));
  EXPECT_FALSE(Texts(j[0].doc).contains("약16 "));
  EXPECT_TRUE(Texts(j[1].doc).contains("약16 "));
  EXPECT_TRUE(Texts(j[0].doc).contains(" 원 외 "));
}

TEST_F(PsPrintTest, InjectionsCarryOverOutsideFirst) {
  for (int i = 1; i <= 6; ++i) Add("외" + QString::number(i), "1", 16, 10);
  Add("내1", "1", 18, 20);
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs));
  // A page has room for five injections. Six outside ones fill page one and leave one for page
  // two, and the inside injection waits behind it even though it is the only one of its class.
  ASSERT_EQ(docs.size(), 2u);
  const QStringList p1 = Texts(docs[0]), p2 = Texts(docs[1]);
  EXPECT_TRUE(p1.contains("외5 "));
  EXPECT_FALSE(p1.contains("내1 "));
  EXPECT_TRUE(p2.contains("외6 "));
  EXPECT_TRUE(p2.contains("내1 "));
  // on the sheet: the last page's rows
  EXPECT_EQ(a4_.GetText(29, 2), "외6 ");
  EXPECT_EQ(a4_.GetText(30, 2), "내1 ");
  EXPECT_EQ(a4_.GetText(30, 16), " 원 내 ");
}

TEST_F(PsPrintTest, ChangedDaysAddATickedRemarkWhileTheFormShowsTheOrderedDays) {
  Add("(급여)아스피린", "1", 12, 0, 0, {}, "3", "7");
  Add("(괄호없는이름", "1", 12, 0, 0, {}, "2", "5");
  Ps_TotalDaysRemarks(p_);
  // A leading part in closed brackets is dropped from the name before it is cut to 20 bytes. The
  // second name has no closing bracket and is kept as it stands.
  EXPECT_EQ(rem2_.GetText(1, 1), Str_CutByte("아스피린", 20) + " 총투:3일");
  EXPECT_EQ(rem2_.GetText(2, 1), Str_CutByte("(괄호없는이름", 20) + " 총투:2일");
  EXPECT_EQ(rem2_.GetText(2, 2), "1");
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs));
  EXPECT_EQ(a4_.GetText(13, 14), "7 ");
  EXPECT_EQ(a4_.GetText(29, 17), rem2_.GetText(1, 1));  // the pharmacy remark under the body
}

// The demo's usage lists: the chart's stored usage codes (a code chosen by hot key, and the typed
// "3T" of older visits) give the list its times a day and usage text, and the form and the barcode
// print them.
TEST_F(PsPrintTest, DemoUsageListsGiveTimesADayAndUsageText) {
  QFile demo(QStringLiteral(QEL_SOURCE_DIR "/data/demo/slipyb.ini"));
  ASSERT_TRUE(demo.open(QIODevice::ReadOnly));
  // The usage lists are copied into the test's own root first, because Read_Yb reads them from
  // there.
  root_->WriteFile("c:\\qel\\slipyb.ini", demo.readAll());
  UsageLists lists;
  Read_Yb(lists);
  Spread orders(10, 35), dis(12, 8), sp1(1, 4);
  struct Line {
    const char *code, *dose, *days, *usage;
  } lines[] = {{"640001", "3", "5", "31110"}, {"641002", "3", "5", "3T"}, {"642003", "2", "5", "21510"}};
  // The orders start in sheet row 2, while the medicine list they produce starts in row 1.
  int r = 1;
  for (const Line& l : lines) {
    ++r;
    orders.SetText(r, 1, l.code), orders.SetText(r, 2, QString::fromLatin1(l.code) + "정");
    orders.SetText(r, 3, l.dose), orders.SetText(r, 4, l.days), orders.SetText(r, 5, l.usage);
    orders.SetText(r, 9, "6451004" + QString::number(r) + "0"), orders.SetText(r, 10, "12");
    orders.SetText(r, 11, "1"), orders.SetText(r, 14, "50");
  }
  PharmChart pc;
  pc.ChartNo = "100";
  pc.VisitDate = "20261217";
  pc.VisitKind = 1;
  pc.KindText = "04.재진";
  pc.Name = "홍길동";
  pc.AgeText = "46.00";
  pc.Orders = &orders;
  pc.Dis = &dis;
  pc.Lists = &lists;
  PharmPanel panel;
  // The panel is given the same grids that p_ prints from, so the estimate's rows go straight to
  // the form and barcode without Add.
  panel.SpCb = {&list_, &rem1_, &rem2_};
  panel.sp1 = &sp1;
  Pharm_Estimate(pc, panel);
  // The chart's dose is for a day and the list's is for one time: 2 a day taken twice gives 1. The
  // code "3T" still yields 3 times a day but no usage text.
  struct Want {
    const char *dose, *times, *usage;
  } want[] = {{"1", "3", "식후 30분 복용"}, {"1", "3", ""}, {"1", "2", "취침 전 복용"}};
  for (int k = 0; k < 3; ++k) {
    SCOPED_TRACE(k);
    EXPECT_EQ(list_.GetText(k + 1, 2), want[k].dose);
    EXPECT_EQ(list_.GetText(k + 1, 3), want[k].times);  // 1일투여횟수, also the e-prescription's mdos
    EXPECT_EQ(Trim(list_.GetText(k + 1, 6)), QString::fromUtf8(want[k].usage));
  }
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs)) << err.toStdString();
  EXPECT_EQ(a4_.GetText(13, 12), "3 ");
  EXPECT_EQ(a4_.GetText(13, 17), "->식후 30분 복용 ");
  EXPECT_EQ(a4_.GetText(14, 17), "");  // "3T" names no usage of the lists
  EXPECT_EQ(a4_.GetText(15, 12), "2 ");
  ASSERT_FALSE(docs.empty());
  EXPECT_TRUE(Texts(docs[0]).contains("->식후 30분 복용 "));
  Class_BarCode bc;
  Ps_BarcodeFill(p_, Ps_Count(list_), bc);
  const QByteArray row = bc.Text().mid(832, 132);
  EXPECT_EQ(row.mid(20, 6), "  3  5");
  EXPECT_EQ(row.mid(32, 100).trimmed(), Cp949_Encode(QStringLiteral("식후 30분 복용")));
}

TEST_F(PsPrintTest, HeadCellsDiseaseCodesAndSetting360) {
  Drugs(1);
  std::vector<PageDocument> docs;
  QString err;
  // special case 20 prints the codes although CheckCb is not ticked
  p_.specialCase = 20;
  p_.psgongsang = "1";
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs));
  // Disease codes are spread one character to a cell from column 3, the first code in row 8 and
  // the second in row 9. The 7 of K297 is its fourth character and so lands in column 6.
  EXPECT_EQ(a4_.GetText(8, 3), "J");
  EXPECT_EQ(a4_.GetText(9, 6), "7");
  EXPECT_EQ(a4_.GetText(3, 2), " ▣" + QString(56, ' ') + "공상");
  EXPECT_EQ(a4_.GetText(4, 7), "2026-12-17");
  EXPECT_EQ(a4_.GetText(5, 7), "제 00001호");
  EXPECT_EQ(a4_.GetText(7, 7), "800101-1234567");
  EXPECT_EQ(a4_.GetText(4, 17), "행복의원");
  EXPECT_EQ(a4_.GetText(8, 17), "의   사");
  EXPECT_EQ(a4_.GetText(9, 17), QString(12, ' ') + "12345");
  // not the special case and not ticked: empty codes
  p_.specialCase = 0;
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs));
  EXPECT_EQ(a4_.GetText(8, 3), "");
  // setting 360 with an empty Ps.ini: the preprinted items and the copy label stay off
  Spread fresh;
  // A new sheet is needed because a4_ still holds the clinic's details from the runs above, and
  // setting 360 leaves such cells alone instead of clearing them.
  Load(fresh, "SpFormA4.ss2");
  p_.SpFormA4 = &fresh;
  Setup_Ary(360) = "YES";
  docs.clear();
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs));
  for (const auto& [r, c] : {std::pair{3, 17}, {4, 17}, {5, 17}, {6, 17}, {7, 17}, {8, 11}, {8, 17}, {9, 17}})
    EXPECT_EQ(fresh.GetText(r, c), "") << r << "," << c;
  EXPECT_EQ(fresh.GetText(2, 17), "");
  // Each key in Ps.ini switches its own item back on: the first the clinic name, the second the
  // copy label.
  ChartIni_Put("처방전", "병원명", "1");
  ChartIni_Put("처방전", "약국환자보관용", "1");
  ASSERT_TRUE(Ps_PrintForm(p_, Ps_Count(list_), 1, false, &err, &docs));
  EXPECT_EQ(fresh.GetText(4, 17), "행복의원");
  EXPECT_EQ(fresh.GetText(2, 17), "  (약국보관용)");
}

TEST_F(PsPrintTest, BarcodePictureRowOnTheLastPage) {
  // Medicines start in form row 13, so eleven of them end in row 23 and row 24 is the first one
  // free.
  Drugs(11);
  ASSERT_TRUE(Ps_Print(p_));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  // rows 24 to 26 free: the picture in row 24, rows 25 and 26 vanish
  const PageDocument& d = recorder_->Jobs()[0].doc;
  ASSERT_EQ(Images(d), 1);
  EXPECT_EQ(a4_.MaxRows(), 35);
  // a 12th drug line (form row 24): the form grows to 36 rows and the picture sits in row 36
  recorder_->Clear();
  rem2_.ClearRange(1, 1, 10, 2, true);
  Drugs(1);
  ASSERT_TRUE(Ps_Print(p_));
  const PageDocument& d2 = recorder_->Jobs()[0].doc;
  double imgY = 0, row24Y = 0;
  for (const PrintStep& s : d2.Steps()) {
    if (s.kind == PrintStep::Image) imgY = s.y;
    if (s.kind == PrintStep::Text && s.text == "약12 ") row24Y = s.y;
  }
  EXPECT_GT(imgY, row24Y + 11 * 15 * 20 - 1);  // below rows 25 to 35
  EXPECT_EQ(a4_.MaxRows(), 35);               // the template's rows again after the page
  // setting 489 "3": no picture, an old one is removed first
  recorder_->Clear();
  Setup_Ary(489) = "3";
  ASSERT_TRUE(Ps_Print(p_));
  EXPECT_FALSE(Barcode_Exists());
  EXPECT_EQ(Images(recorder_->Jobs()[0].doc), 0);
}

TEST_F(PsPrintTest, NotesOnTheFirstCopyOnlyAndPairedRemarks) {
  Drugs(1);
  notes_ = QStringList{"메모 한 줄"};
  rem1_.SetText(1, 1, "주의1");
  rem1_.SetText(1, 2, "1");
  rem1_.SetText(2, 1, "주의2");
  rem1_.SetText(2, 2, "1");
  p_.ComboCb = 2;
  dis_.SetText(1, 8, "V193");
  p_.boninFlag = true;
  p_.referralCode = "B005";
  ASSERT_TRUE(Ps_Print(p_));
  ASSERT_EQ(recorder_->Jobs().size(), 2u);
  const QStringList c1 = Texts(recorder_->Jobs()[0].doc), c2 = Texts(recorder_->Jobs()[1].doc);
  EXPECT_TRUE(c1.contains("메모 한 줄"));
  EXPECT_FALSE(c2.contains("메모 한 줄"));
  EXPECT_TRUE(c1.contains("특정기호 : V193"));
  EXPECT_TRUE(c1.contains("본인부담구분코드 : B005"));
  // Two ticked remarks share one cell, joined by a line break, so the page carries them as a
  // single text step and the next row stays empty.
  EXPECT_TRUE(c1.contains("주의1\r\n주의2"));
  // no usage text on the page: the paired remarks from row 13, sharing it
  EXPECT_EQ(a4_.GetText(13, 17), "주의1\r\n주의2");
  EXPECT_EQ(a4_.GetText(14, 17), "");
}

// A dose per time that the list holds as a single-precision quotient prints with two decimals at
// most, on every form: the A4 form (and its PDF read back), the compact form, the dot form and the
// receipt-printer text.
TEST_F(PsPrintTest, DosesPrintWithTwoDecimalsAtMost) {
  struct Case {
    const char *cell, *printed;
  } const cases[] = {{"0.3333333", "0.33"}, {"0.6666667", "0.67"}, {"0.125", "0.13"}, {"1.5", "1.5"},
                     {"2", "2"},           {"0.995", "1"},         {"", ""},          {"반알", "반알"}};
  // Halves round up, so 0.125 gives 0.13, and trailing zeros are dropped, so 0.995 prints as 1 and
  // not 1.00. An empty cell or a dose in words passes through unchanged.
  for (const Case& c : cases) EXPECT_EQ(Ps_DoseText(QString::fromUtf8(c.cell)), QString::fromUtf8(c.printed)) << c.cell;
  Add("삼분의일정", "0.3333333", 12);
  Add("삼분의이주", "0.6666667", 16, 10);
  const PsCounts counts = Ps_Count(list_);
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(Ps_PrintForm(p_, counts, 1, false, &err, &docs)) << err.toStdString();
  EXPECT_EQ(a4_.GetText(13, 10), "0.33 ");
  ASSERT_FALSE(docs.empty());
  const QString pdf = root_->Local("c:\\qel\\print\\ps.pdf");
  ASSERT_TRUE(Print_ToPdf(docs[0], pdf, &err)) << err.toStdString();
  const QString read = Pdf_Text(pdf);
  EXPECT_TRUE(read.contains(QRegularExpression("삼분의일정\\s+0\\.33\\s+3\\s+7"))) << read.toStdString();
  EXPECT_FALSE(read.contains("0.333")) << read.toStdString();
  docs.clear();
  ASSERT_TRUE(Ps_PrintForm(p_, counts, 1, true, &err, &docs)) << err.toStdString();
  EXPECT_EQ(compact_.GetText(13, 9), "0.33 ");
  ASSERT_TRUE(Ps_PrintDot(p_, counts, &err));
  EXPECT_EQ(dot_.GetText(13, 10), "0.33 ");
  const QString text = Cp949_Decode(Ps_TextBytes(p_, counts, 1, true));
  // A medicine line is 40 bytes: the name in 24, the dose in 6, then times and days in 5 each.
  // Five syllables take 10 bytes, hence the 14 spaces.
  EXPECT_TRUE(text.contains("삼분의일정" + QString(14, ' ') + "  0.33    3    7")) << text.toStdString();
  EXPECT_TRUE(text.contains("삼분의이주" + QString(14, ' ') + "  0.67    3    7")) << text.toStdString();
  EXPECT_FALSE(text.contains("0.333"));
}

TEST_F(PsPrintTest, CompactFormOnBlankA4) {
  Drugs(1);
  Setup_Ary(357) = "0";
  p_.ins = 2;
  ASSERT_TRUE(Ps_Print(p_));
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(compact_.GetText(3, 2), "(2)의료보호");
  EXPECT_EQ(compact_.GetText(3, 16), "요양기관번호:12345678");
  EXPECT_EQ(compact_.GetText(2, 16), "(약국보관용)");
  // The days of validity come from the third mask field, which OpenPanel sets to 3.
  EXPECT_EQ(compact_.GetText(34, 4), "교부일로부터 ( 3 )일간");
  EXPECT_EQ(compact_.GetText(13, 9), "1 ");
}

TEST_F(PsPrintTest, APortThatCannotBeOpenedIsTold) {
  Drugs(1);
  p_.ComboCbPrint = 0;
  recorder_.reset();
  EXPECT_FALSE(Ps_Print(p_));
  ASSERT_EQ(script_->Messages().size(), 1);
  // Only the opening sentence is compared, which leaves the rest of the message free to vary with
  // the cause.
  EXPECT_TRUE(script_->Messages()[0].startsWith("처방전을 인쇄하지 못했습니다."));
}

// ---------------------------------------------------------------------------------------------
// receipt-printer text

TEST_F(PsPrintTest, TextVariantsByteForByte) {
  Add("A아주아주긴이름의약품명칭", "1", 12, 0, 0, "식후");  // the last syllable crosses byte 24
  Add("주사", "12.5", 16, 10);
  rem2_.SetText(2, 1, "참고");
  rem2_.SetText(2, 2, "1");
  const PsCounts c = Ps_Count(list_);
  const QByteArray cr = Ps_TextBytes(p_, c, 1, false);
  const QByteArray lf = Ps_TextBytes(p_, c, 3, true);
  const QStringList l = Cp949_Decode(cr).split("\r\n");
  EXPECT_EQ(l[0], "\x0E\x13처방전 2026.12.17");
  EXPECT_EQ(l[1], "(약국보관용)");
  EXPECT_EQ(l[3], "(1)의료보험    요양기관번호: 12345678");
  // The step of 2 passes the heading and the one line below it, to reach the first medicine.
  const int drug = l.indexOf("처방의약품의 명칭       투약량 횟수 일수") + 2;
  EXPECT_EQ(l[drug], "A아주아주긴이름의약품명 " + QString(5, ' ') + "1    3    7");
  // The usage line is padded to the full 40 bytes: the arrow, its spaces and two syllables take 8,
  // and 32 spaces follow.
  EXPECT_EQ(l[drug + 1], " -> 식후" + QString(32, ' '));
  const int inj = l.indexOf("       주사제 처방내역 (원외처방)") + 2;
  EXPECT_EQ(l[inj], "주사" + QString(20, ' ') + "12.5    3    7");
  EXPECT_EQ(l.indexOf("          조제시 참고사항"), -1);  // first remark row blank
  EXPECT_FALSE(l.contains("참고" + QString(36, ' ')));  // the walk ends at the blank first row
  // The length is given because the sequence ends in a zero byte, which a plain string literal
  // would lose as its terminator.
  EXPECT_TRUE(cr.endsWith(QByteArray("\x1BP\0", 3)));
  // the line-feed variant: no CR, no 14, 19 or 27; no label for copy 3; the injection dose in 6
  EXPECT_FALSE(lf.contains('\r'));
  EXPECT_FALSE(lf.contains('\x0E'));
  EXPECT_FALSE(lf.contains('\x13'));
  EXPECT_FALSE(lf.contains('\x1B'));
  const QStringList m = Cp949_Decode(lf).split("\n");
  EXPECT_EQ(m[0], "처방전 2026.12.17");
  EXPECT_EQ(m[1], QString(40, '-'));
  EXPECT_TRUE(m.contains("주사" + QString(20, ' ') + "  12.5    3    7"));
  // the whole texts against their golden files (rewritten with QEL_GOLDEN_WRITE=1 after a reviewed change)
  for (const auto& [name, bytes] : {std::pair{QString("ps_text_crlf.bin"), cr}, {QString("ps_text_lf.bin"), lf}}) {
    QFile g(QStringLiteral(QEL_SOURCE_DIR "/tests/desk/golden/") + name);
    // With the variable set, the file is rewritten and then read back, so such a run records the
    // text instead of checking it. If the file cannot be opened for writing, the stored one is
    // compared as usual.
    if (!qEnvironmentVariableIsEmpty("QEL_GOLDEN_WRITE") && g.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
      g.write(bytes);
      g.close();
    }
    ASSERT_TRUE(g.open(QIODevice::ReadOnly)) << name.toStdString();
    EXPECT_EQ(g.readAll(), bytes) << name.toStdString();
  }
}

TEST_F(PsPrintTest, TextRunsGoToTheirPorts) {
  Drugs(1);
  Setup_Ary(341) = "COM3";
  p_.ComboCbPrint = 6;
  p_.ComboCb = 2;
  ASSERT_TRUE(Ps_Print(p_));
  // Method 6 sends the copies to two ports, finishing the first before the second: jobs 0 and 1 go
  // to LPT1, 2 and 3 to the port named in setting 341.
  ASSERT_EQ(recorder_->Jobs().size(), 4u);
  EXPECT_EQ(recorder_->Jobs()[0].port, "LPT1.");
  EXPECT_EQ(recorder_->Jobs()[1].port, "LPT1.");
  EXPECT_EQ(recorder_->Jobs()[2].port, "COM3");
  // Setting 199 switches the port text to the line-feed variant, which carries no carriage return.
  Setup_Ary(199) = "1";
  recorder_->Clear();
  ASSERT_TRUE(Ps_Print(p_));
  EXPECT_FALSE(recorder_->Jobs()[0].bytes.contains('\r'));
}

// ---------------------------------------------------------------------------------------------
// dot-printer form

TEST_F(PsPrintTest, DotFormPagesAndCells) {
  Drugs(14);
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(Ps_PrintDot(p_, Ps_Count(list_), &err, &docs));
  ASSERT_EQ(docs.size(), 2u);
  EXPECT_TRUE(Texts(docs[0]).contains("1 OF 2"));
  EXPECT_TRUE(Texts(docs[1]).contains("2 OF 2"));
  // The sheet holds page two, whose first medicine row has the fourteenth medicine, so page one
  // took thirteen.
  EXPECT_EQ(dot_.GetText(13, 2), "약14 ");
  EXPECT_EQ(dot_.GetText(14, 2), "");
  // remarks from row 14 when no usage text; ins 5
  rem1_.SetText(1, 1, "주의");
  rem1_.SetText(1, 2, "1");
  p_.ins = 5;
  list_.ClearRange(1, 1, 40, 17, true);
  // The counter must go back to 0 together with the cleared list, or the next medicine would be
  // written to row 15 under fourteen blank rows.
  rows_ = 0;
  Drugs(1);
  docs.clear();
  ASSERT_TRUE(Ps_PrintDot(p_, Ps_Count(list_), &err, &docs));
  EXPECT_EQ(dot_.GetText(14, 16), "주의");
  EXPECT_EQ(dot_.GetText(3, 2), QString(61, ' ') + "V      일반");
  EXPECT_EQ(dot_.GetText(2, 16), "");
}

TEST_F(PsPrintTest, DotFormInjectionsAndLongNames) {
  Add(QString(22, QChar(0xAC00)), "1", 16, 10);  // 44 bytes
  for (int i = 2; i <= 6; ++i) Add("외" + QString::number(i), "1", 16, 10);
  Add("내1", "1", 18, 20);
  Add("내2", "1", 18, 20);
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(Ps_PrintDot(p_, Ps_Count(list_), &err, &docs));
  ASSERT_EQ(docs.size(), 2u);
  // The name is cut or padded to exactly 40 bytes before the place of dispensing is added: 22
  // syllables lose two, and a short name gets spaces, so the suffix starts at the same column in
  // both.
  EXPECT_TRUE(Texts(docs[0]).contains(QString(20, QChar(0xAC00)) + " 원외처방"));
  EXPECT_TRUE(Texts(docs[0]).contains(Str_MidByte("내1 " + QString(40, ' '), 1, 40) + " 원내조제"));
  EXPECT_EQ(dot_.GetText(27, 2), Str_MidByte("내2 " + QString(40, ' '), 1, 40) + " 원내조제");
  // setting 360 without Ps.ini keys: the clinic's cells untouched
  Setup_Ary(360) = "YES";
  // Marker text is put in the cells first, since a cell that was blank before and after could not
  // show whether the print had written to it.
  for (const auto& [r, c] : {std::pair{3, 16}, {4, 16}, {5, 16}, {6, 16}, {7, 16}, {8, 11}, {9, 16}}) dot_.SetText(r, c, "그대로");
  ASSERT_TRUE(Ps_PrintDot(p_, Ps_Count(list_), &err, &docs));
  for (const auto& [r, c] : {std::pair{3, 16}, {4, 16}, {5, 16}, {6, 16}, {7, 16}, {8, 11}, {9, 16}})
    EXPECT_EQ(dot_.GetText(r, c), "그대로") << r << "," << c;
  // The patient's name is still filled in, which shows that the form was composed and that the
  // setting held back only the clinic's cells.
  EXPECT_EQ(dot_.GetText(5, 7), "홍길동");
}

}  // namespace qel::test
