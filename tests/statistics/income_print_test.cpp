// The income window's DRG income over fixture master files, the medical-aid approval lists over an
// approval fixture of three months, and the table prints read back as page documents.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QTabBar>
#include <QTabWidget>
#include <memory>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "drg/drg_master_read.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_printer.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/income/frm_tbl4.h"
#include "statistics/income/income_reports.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace income_print_test {

// A master-file line of the current (436) or earlier (433) width with a name in Hangul up front.
QByteArray DrgLine(const char* code, int days, int period, int total, int copay, int claim, int width = 436) {
  // The CP949 name takes two bytes a character, six for 홍길동, so a reader that counts characters
  // instead of bytes misses each field behind it. The pieces are written over blanks of equal
  // length, which keeps the width exact.
  QByteArray line(width, ' ');
  const QByteArray name = Cp949_Encode(QStringLiteral("홍길동"));
  line.replace(10, name.size(), name);
  // The earlier form has these fields three bytes further left: a total of 12345 is written as
  // 0000012345 from byte 273 at width 436 and from byte 270 at width 433.
  const int shift = width == 436 ? 0 : 3;
  auto put = [&](int first, const QByteArray& v) { line.replace(first - 1 - shift, v.size(), v); };
  put(266, QByteArray::number(days).rightJustified(3, '0'));
  put(269, QByteArray::number(period).rightJustified(3, '0'));
  put(273, QByteArray::number(total).rightJustified(10, '0'));
  put(283, QByteArray::number(copay).rightJustified(10, ' '));
  put(293, QByteArray::number(claim).rightJustified(10, '0'));
  put(303, QByteArray(code));
  return line;
}

// Runs the window on a temporary file tree with a fixed date, a DRG folder and two printers.
// Lookups, margins and settings are globals that outlast a test, so SetUp sets them anew. Files
// have to be written before the click that reads them.
class IncomePrint : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2007, 11, 20), QTime(9, 0)));
    Tbl_Lookup = TblLookup{};
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Tbl_TodayYear = QStringLiteral("2007");
    Tbl_TodayMonth = QStringLiteral("11");
    Tbl_MarginLeft.fill(0);
    Tbl_MarginTop.fill(0);
    Put_Setup(QStringLiteral("c:\\qel\\setup.mdb"), {{310, "C:\\QEL\\DRGSTAT"}});
    root_.WriteFile("c:\\windows\\win.ini",
                    "[windows]\ndevice=Desk,winspool,c:\\qel\\print\\desk.pdf\n[devices]\n"
                    "Desk=winspool,c:\\qel\\print\\desk.pdf\nStats=winspool,c:\\qel\\print\\stats.pdf\n");
    // The two names differ so that the print test can tell the printer of the report (Stats) from
    // the one put back after it (Desk).
    Setup_Ary(460) = QStringLiteral("Desk");
    Setup_Ary(463) = QStringLiteral("Stats");
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    // The window goes before the script that takes its dialogs. Both pointers can still be null
    // here, because gtest calls TearDown also after a fatal failure in SetUp.
    w_.reset();
    script_.reset();
    Clock_Set(QDateTime());
  }
  void DrgFile(const QString& name, const std::vector<QByteArray>& lines) {
    QByteArray bytes;
    for (const QByteArray& l : lines) bytes += l + "\r\n";
    root_.WriteFile(QStringLiteral("C:\\QEL\\DRGSTAT\\") + name, bytes);
  }
  // Creates the window on the first call and returns the same one afterwards, so a test can put
  // files and settings in place before the constructor runs.
  FrmTbl4& Window() {
    if (!w_) w_ = std::make_unique<FrmTbl4>();
    return *w_;
  }
  QStringList Tabs(const FrmTbl4& w) {
    QStringList t;
    for (int i = 0; i < w.TabStrip1->count(); ++i) t << w.TabStrip1->tabText(i);
    return t;
  }
  static QStringList Texts(const PageDocument& doc) {
    QStringList t;
    for (const PrintStep& s : doc.Texts()) t << s.text;
    return t;
  }

  TempRoot root_{true};
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmTbl4> w_;
};

// --- DRG ---------------------------------------------------------------------------------------------

TEST(DrgMasterRead, BytePositionsOfBothWidthsAndOthersRefused) {
  // The same case has to parse alike in both widths, and a line one byte below
  // DrgMaster_LineShortest is refused with false.
  DrgMasterCase c;
  ASSERT_TRUE(DrgMaster_ParseLine(DrgLine("G01100", 5, 7, 12345, 2000, 10345), &c));
  EXPECT_EQ(c.total, 12345);
  EXPECT_EQ(c.copay, 2000);
  EXPECT_EQ(c.days, 5);
  EXPECT_EQ(c.code, QByteArray("G01100"));
  ASSERT_TRUE(DrgMaster_ParseLine(DrgLine("G01100", 5, 7, 12345, 2000, 10345, 433), &c));
  EXPECT_EQ(c.total, 12345);
  EXPECT_EQ(c.period, 7);
  EXPECT_FALSE(DrgMaster_ParseLine(QByteArray(DrgMaster_LineShortest - 1, ' '), &c));
}

TEST_F(IncomePrint, DrgIncomeByMonthTabsAndOneCode) {
  // The fourth line has 300 bytes, neither of the two widths: it is skipped and counted for the
  // message, while the other lines of the file still count.
  DrgFile("200705.bd0", {DrgLine("G01100", 5, 6, 1000000, 200000, 800000), DrgLine("O01600", 6, 6, 2000000, 400000, 1600000),
                         DrgLine("G01100", 8, 9, 3000000, 600000, 2400000), QByteArray(300, 'x')});
  // May has both a .bd0 and a .nd0 file and only the .bd0 counts, so Z99999 gets no tab. August
  // has a .nd0 alone, and that one is read.
  DrgFile("200705.nd0", {DrgLine("Z99999", 1, 1, 1, 1, 1)});
  DrgFile("200708.nd0", {DrgLine("H02200", 3, 4, 500000, 100000, 400000, 433)});
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(4);
  w.ComboY->setCurrentIndex(w.ComboY->findText(QStringLiteral("2007년")));
  w.Cmdmain_Click(4);
  const Spread& g = *w.spDRG;
  // Codes stand in the order in which they are first met; the alphabet would put H02200 before
  // O01600.
  EXPECT_EQ(Tabs(w), (QStringList{"합계", "G01100", "O01600", "H02200"}));
  EXPECT_EQ(g.GetText(2, 2), QStringLiteral("2007년도 DRG 수입현황"));
  // A month stands in row month + 5: May is row 10, August row 13 and January the blank row 6. May
  // has 3 cases with 1,000,000 + 2,000,000 + 3,000,000 = 6,000,000, on average 2,000,000, and (5 +
  // 6 + 8) / 3 = 6.33 days. Row 18 adds the 500,000 of August.
  EXPECT_EQ(g.GetText(10, 3), QStringLiteral(" 3"));
  EXPECT_EQ(g.GetText(10, 4), QStringLiteral(" 6,000,000"));
  EXPECT_EQ(g.GetText(10, 7), QStringLiteral(" 2,000,000"));
  EXPECT_EQ(g.GetText(10, 8), QStringLiteral(" 6.33"));
  EXPECT_EQ(g.GetText(13, 4), QStringLiteral(" 500,000"));
  EXPECT_EQ(g.GetText(6, 3), QStringLiteral(" "));
  EXPECT_EQ(g.GetText(6, 8), QString());
  EXPECT_EQ(g.GetText(18, 3), QStringLiteral("4"));
  EXPECT_EQ(g.GetText(18, 4), QStringLiteral("6,500,000"));
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("DRG 자료 중 길이가 맞지 않는 1줄은 읽지 않았습니다."));
  // one code: only its six bytes count
  w.TabStrip1->setCurrentIndex(1);
  // For G01100 only the two May cases remain, 1,000,000 + 3,000,000. The tabs must stay as they
  // are, or the other codes could no longer be chosen.
  w.TabStrip1_Click();
  EXPECT_EQ(g.GetText(4, 3), QStringLiteral(" [G01100]"));
  EXPECT_EQ(g.GetText(18, 3), QStringLiteral("2"));
  EXPECT_EQ(g.GetText(18, 4), QStringLiteral("4,000,000"));
  EXPECT_EQ(Tabs(w).size(), 4);
}

TEST_F(IncomePrint, DrgYearWithoutFilesAndMissingFolder) {
  // Any file creates the folder, so the first Open finds a folder that exists but holds no DRG
  // data.
  root_.WriteFile("C:\\QEL\\DRGSTAT\\readme.txt", "x");
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(4);
  w.ComboY->setCurrentIndex(w.ComboY->findText(QStringLiteral("2001년")));
  w.Cmdmain_Click(4);
  const Spread& g = *w.spDRG;
  EXPECT_EQ(g.GetText(2, 2), QStringLiteral("2001년도 DRG 수입현황"));
  // With no cases the sums stay blank, while the averages in columns 8 and 9 show 0.00; a count of
  // 0 must not reach the division.
  for (int c = 3; c <= 7; ++c) EXPECT_EQ(g.GetText(18, c), QString()) << c;
  EXPECT_EQ(g.GetText(18, 8), QStringLiteral(" 0.00"));
  EXPECT_EQ(g.GetText(18, 9), QStringLiteral(" 0.00"));
  EXPECT_EQ(g.GetText(8, 7), QStringLiteral(" "));
  // The setting changes under an open window, so the folder has to be looked up again at the next
  // Open.
  Put_Setup(QStringLiteral("c:\\qel\\setup.mdb"), {{310, "C:\\QEL\\NODRG"}});
  w.Cmdmain_Click(4);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("DRG경로를 확인하세요"));
}

// --- approvals -----------------------------------------------------------------------------------------

TEST(IncomeApprovals, WindowsAndNumberGroups) {
  // The first and last pieces keep the given days and the month between is whole; a period within
  // one month stays in one piece. The approval number splits into 8, 8 and 1 characters and the
  // rest.
  const auto three = Approval_Windows(QDate(2007, 8, 15), QDate(2007, 10, 10));
  ASSERT_EQ(three.size(), 3u);
  EXPECT_EQ(three[0], std::make_pair(QDate(2007, 8, 15), QDate(2007, 8, 31)));
  EXPECT_EQ(three[1], std::make_pair(QDate(2007, 9, 1), QDate(2007, 9, 30)));
  EXPECT_EQ(three[2], std::make_pair(QDate(2007, 10, 1), QDate(2007, 10, 10)));
  const auto one = Approval_Windows(QDate(2007, 9, 3), QDate(2007, 9, 20));
  ASSERT_EQ(one.size(), 1u);
  EXPECT_EQ(one[0], std::make_pair(QDate(2007, 9, 3), QDate(2007, 9, 20)));
  EXPECT_EQ(Approval_CfrNo(QStringLiteral("12345678ABCDEFGH1XYZ123")), QStringLiteral("12345678-ABCDEFGH-1-XYZ123"));
}

TEST_F(IncomePrint, ApprovalListsByDateAndInsurerOverThreeMonths) {
  const QString m3 = Tbl_DataFolder + QStringLiteral("M3Approval");
  DbError e;
  if (!Database::Open(m3 + ".mdb", Database::ReadOnly)) ASSERT_TRUE(Schema_Create(SchemaFamily::M3Approval, m3, &e));
  Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "J1"}, {"gb", 2}, {"Nm", "가시청"}});
  Insert_Row(Db_Johap + ".mdb", "johap", {{"code", "J2"}, {"gb", 2}, {"Nm", "나시청"}});
  // 501 to 505 lie between 15 August and 10 October; 506, on 15 October, must drop out. Type 1
  // shows as inpatient, type 2 as outpatient.
  struct A {
    const char* code;
    const char* dt;
    const char* type;
    const char* johap;  // "" no slip
  } approvals[] = {{"501", "20070816", "2", "J2"}, {"502", "20070903", "1", "J1"}, {"503", "20070910", "2", "J1"},
                   {"504", "20071005", "2", "J2"}, {"505", "20071009", "2", "J1"}, {"506", "20071015", "2", "J1"}};
  for (const A& a : approvals) {
    Insert_Row(m3 + ".mdb", "M3Approval",
               {{"Key", QString(a.code) + a.dt}, {"code", a.code}, {"sujinjaJuminNo", "7001011234567"},
                {"sujinjaJuminNm", "보호환자"}, {"M2qlfType", "1"}, {"diagType", a.type},
                {"Ret_cfhcCfrNo", "12345678ABCDEFGH1XYZ123"}, {"diagDt", a.dt}, {"Date", QString(a.dt) + "101010"},
                {"Ret_cfhcDmdAmt", "1000"}});
    // The insurer comes from the slip, not from the approval row, and slips lie in one database a
    // month: 20070816 leads to 0708. September and October have several approvals, so the table
    // may exist already.
    const QString ch = Tbl_DbChartPrefix + QString(a.dt).mid(2, 4) + ".mdb";
    auto db = Database::Open(ch, Database::Create);
    ASSERT_TRUE(db);
    db->Exec("create table if not exists slip (code text, YMD text, johap_bun integer, Johap text)");
    db->Exec("insert into slip values (?, ?, 2, ?)", {a.code, a.dt, a.johap});
  }
  FrmTbl4& w = Window();
  w.TabTbl->setCurrentIndex(6);
  w.SDate6[0]->setDate(QDate(2007, 8, 15));
  w.SDate6[1]->setDate(QDate(2007, 10, 10));
  w.Cmdmain_Click(4);
  const Spread& d = *w.Sptbl6[0];
  ASSERT_EQ(d.MaxRows(), 6);  // five approvals and the total
  EXPECT_EQ(d.GetText(0, 8), QStringLiteral("승인일자"));
  EXPECT_EQ(d.GetText(1, 3), QStringLiteral("700101-1234567"));
  EXPECT_EQ(d.GetText(1, 5), QStringLiteral("외래"));
  EXPECT_EQ(d.GetText(2, 5), QStringLiteral("입원"));
  EXPECT_EQ(d.GetText(1, 6), QStringLiteral("12345678-ABCDEFGH-1-XYZ123"));
  EXPECT_EQ(d.GetText(1, 7), QStringLiteral("2007-08-16"));
  EXPECT_EQ(d.GetText(6, 6), QStringLiteral("합      계"));
  EXPECT_EQ(Val(d.GetText(6, 9)), 5000);
  // This grid groups by insurer: 3 rows for J1 and a subtotal, 2 rows for J2 and a subtotal, 7 in
  // all. A subtotal row leaves the first column blank and has the number of cases in column 6 and
  // the sum in column 9, 3 x 1000 for J1.
  const Spread& s = *w.Sptbl6[1];
  ASSERT_EQ(s.MaxRows(), 7);
  const QStringList firstCol{"[J1]가시청", "[J1]가시청", "[J1]가시청", "", "[J2]나시청", "[J2]나시청", ""};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(s.GetText(r, 1), firstCol[r - 1]) << r;
  EXPECT_TRUE(s.GetText(4, 6).endsWith(QStringLiteral("3건")));
  EXPECT_EQ(s.GetText(4, 8), QStringLiteral("소   계"));
  EXPECT_EQ(Val(s.GetText(4, 9)), 3000);
  EXPECT_TRUE(s.GetText(7, 6).endsWith(QStringLiteral("2건")));
  QStringList codes;
  for (int r : {1, 2, 3, 5, 6}) codes << s.GetText(r, 2);
  codes.sort();
  EXPECT_EQ(codes, (QStringList{"501", "502", "503", "504", "505"}));
  // a chart number typed with dashes
  w.SMask6->setText(QStringLiteral("5-0-3"));
  w.Cmdmain_Click(4);
  ASSERT_EQ(d.MaxRows(), 2);
  EXPECT_EQ(d.GetText(1, 1), QStringLiteral("503"));
}

// --- prints ------------------------------------------------------------------------------------------

TEST(IncomePrintRows, MarksChooseTheRows) {
  Spread g(50, 17);
  // Without marks the range is the whole grid; a mark in column 16 sets its first row and one in
  // column 17 its last.
  EXPECT_EQ(IncomePrint_MarkedRows(g, 16, 17), std::make_pair(1, 50));
  g.SetText(5, 16, "1");
  g.SetText(40, 17, "1");
  EXPECT_EQ(IncomePrint_MarkedRows(g, 16, 17), std::make_pair(5, 40));
}

TEST_F(IncomePrint, ReceiptsReportKindsColumnsEmptyGridAndPrintgb) {
  FrmTbl4& w = Window();
  Print_Recorder rec;
  // an empty grid: nothing printed, nothing said, the printer restored
  w.TabTbl->setCurrentIndex(0);
  w.TabSub0->setCurrentIndex(1);
  w.Cmdmain_Click(2);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_EQ(Tbl_PrintPrinter().name, QStringLiteral("Desk"));
  Spread& r1 = *w.Sptbl0[1];
  r1.SetMaxRows(3);
  for (int r = 1; r <= 3; ++r) r1.SetText(r, 5, QStringLiteral("차트%1").arg(r));
  // Set between two clicks, so the margin has to be read at print time. The smallest x below shows
  // that no text starts left of it.
  Tbl_MarginLeft[32] = 1440;
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].printer.name, QStringLiteral("Stats"));
  const QStringList texts = Texts(rec.Jobs()[0].doc);
  EXPECT_TRUE(texts.join('|').contains(QStringLiteral("진료비수납보고")));
  double minX = 1e9;
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) minX = std::min(minX, s.x);
  EXPECT_GE(minX, 1440);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("출력완료"));
  // the kinds grid: twelve columns until the hidden ones are shown
  w.TabTbl->setCurrentIndex(1);
  w.TabSub1->setCurrentIndex(6);
  rec.Clear();
  w.Cmdmain_Click(2);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  // The "." texts tell whether the hidden columns were printed: none before the right click and 6
  // after it.
  EXPECT_EQ(Texts(rec.Jobs()[0].doc).count(QStringLiteral(".")), 0);
  EXPECT_EQ(Texts(rec.Jobs()[0].doc).count(QStringLiteral("인원수")), 3);
  EXPECT_FALSE(w.SpTbl1[6]->ColHidden(5));
  w.SpTbl1_RightClick(6, 0, 5, 0);
  rec.Clear();
  w.Cmdmain_Click(2);
  EXPECT_EQ(Texts(rec.Jobs()[0].doc).count(QStringLiteral(".")), 6);
  // with "출력 구분" only the receipts lists print
  w.Printgb->setChecked(true);
  w.TabTbl->setCurrentIndex(2);
  // One filled row makes sure that the checked Printgb, and not an empty grid, is why nothing
  // prints.
  w.Sptbl2->SetMaxRows(1);
  w.Sptbl2->SetText(1, 1, QStringLiteral("1"));
  rec.Clear();
  w.Cmdmain_Click(2);
  EXPECT_TRUE(rec.Jobs().empty());
}

}  // namespace income_print_test
}  // namespace qel::test
