// Chart-cover printing: each mode of setting 169 read back from the recorded steps, the question,
// the report layout "jinryo", printer errors, the ruler page, and the window's right-click,
// print-position file and a PDF of the cover under the demo clinic.
#include <gtest/gtest.h>

#include <QFile>
#include <QProcess>
#include <QStandardPaths>

#include "core/choice_dialogs.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/chart_cover.h"
#include "reception/chart_cover_menu.h"
#include "reception/frm_print.h"
#include "reception/person_layouts.h"
#include "reception/visit_write.h"
#include "tests/reception/person_window_fixture.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// The patient most tests start from. The stray blanks, the "01." code prefixes and the undashed
// numbers matter: ChartCover_Fields must trim, strip and dash them, so "01.건강보험  " becomes "건강보험"
// and "100011" becomes "100-011". The seventh digit of the default number is 1, which gives "남";
// tests of the sex pass another number.
ChartCoverInput Patient(const QString& jumin = QStringLiteral("9001011234567")) {
  ChartCoverInput in;
  in.chartNo = "000123";
  in.name = "홍길동";
  in.juminNo = jumin;
  in.age = "34.02";
  in.phone = "02-123-4567";
  in.zip = "100011";
  in.address1 = " 서울시 중구 ";
  in.address2 = "태평로 1 ";
  // Index 0 stays empty because the row counts from 1 as a grid does. Entry n becomes field n + 8:
  // entry 1, the date, is field 9, and entry 6, "1.배우자", is field 14 without its "1.".
  in.insRow = {"", "2020-01-01 ", "12345678", "서울지사", "1-2345", "홍아버지", "1.배우자"};
  in.note = "전달사항";
  in.memo = "메모사항";
  in.receptionDate = "20240305";
  in.insClass = "01.건강보험  ";
  in.dept = "01.내과";
  in.special = "00.구분없음";
  in.regClass = "1.신환";
  in.mobile = "010-1234-5678 ";
  in.email = " a@b.kr";
  return in;
}

struct Placed {
  double x, y;  // characters across, lines down
  QString text;
};

// Converts the recorded twips back to character units so that a test can state positions as the
// layouts count them. The order of printing is kept, and tests rely on it when they pick a text by
// index.
std::vector<Placed> Placements(const PageDocument& d) {
  std::vector<Placed> out;
  for (const PrintStep& s : d.Texts()) out.push_back({s.x / kTwipsPerCharX, s.y / kTwipsPerCharY, s.text});
  return out;
}

class ChartCoverTest : public ::testing::Test {
 protected:
  // The settings and the clock outlive a single test, so both are set to a known state here and
  // put back in TearDown. The position grid must be designed before a test writes rows into it.
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    root_ = std::make_unique<test::TempRoot>(true);
    SpChtPrintSet_Design(printSet_);
  }
  void TearDown() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }
  // Prints in a mode with OK answered; the one document printed.
  PageDocument PrintIn(const QString& mode, const ChartCoverInput& in) {
    Setup_Ary(169) = mode;
    Dialog_Script s;
    s.Answer(vbOK);
    Print_Recorder rec;
    EXPECT_TRUE(ChartCover_Print(in, printSet_)) << mode.toStdString();
    // Exactly one dialog: a printer error would show up as a second one.
    EXPECT_EQ(s.Shown().size(), 1u);
    // A gtest ASSERT cannot be used in a function that returns a value, and EXPECT goes on after a
    // failure, so the index is guarded by hand. The empty document returned below without a job
    // serves the same end.
    if (!s.Shown().empty()) {
      EXPECT_EQ(s.Shown()[0].text, "진료기록부에 신상을 출력 할까요?");
      EXPECT_EQ(s.Shown()[0].title, "진료기록부 신상 출력");
      EXPECT_EQ(s.Shown()[0].buttons, vbOKCancel + vbQuestion);
    }
    EXPECT_EQ(rec.Jobs().size(), 1u);
    return rec.Jobs().empty() ? PageDocument() : rec.Jobs()[0].doc;
  }
  std::unique_ptr<test::TempRoot> root_;
  // Row r holds the place of field r for mode YES-OLD: column 2 the characters across, column 3
  // the lines down.
  Spread printSet_;
};

TEST_F(ChartCoverTest, FieldsOfTheWindow) {
  const ChartCoverFields f = ChartCover_Fields(Patient());
  const QStringList expected{"000123", "홍길동", "900101-1234567", "남", "34.02", "02-123-4567", "100-011",
                             "서울시 중구 태평로 1", "2020-01-01", "12345678", "서울지사", "1-2345", "홍아버지",
                             "배우자", "전달사항", "메모사항", "2024-03-05", "건강보험", "내과", "구분없음", "신환",
                             "010-1234-5678", "a@b.kr"};
  // The fields count from 1 and the list from 0, hence i - 1. Field 8 joins the two trimmed
  // address parts with one blank.
  for (int i = 1; i <= 23; ++i) EXPECT_EQ(f[size_t(i)], expected[i - 1]) << "field " << i;
  // the sex follows the shared rule of the seventh digit: 9 male, 0 female, none otherwise
  EXPECT_EQ(ChartCover_Fields(Patient("8001019234567"))[4], "남");
  EXPECT_EQ(ChartCover_Fields(Patient("8001010234567"))[4], "여");
  // Six digits have no seventh one, so the sex is empty rather than guessed.
  EXPECT_EQ(ChartCover_Fields(Patient("800101"))[4], "");
  // The places fill from the right: the last seven digits go behind the dash, the remaining 1
  // before it, and the five unfilled places leave no blanks.
  EXPECT_EQ(Format_Amp("12345678", "&&&&&&-&&&&&&&"), "1-2345678");
}

TEST_F(ChartCoverTest, FixedLayoutsPutEachFieldAtItsPlace) {
  const struct {
    const char* mode;
    double fontSize;
    std::vector<Placed> want;
  } cases[] = {
      {"YES-0", 10,
       {{68, 2, "000123"}, {12, 10.5, "홍길동"}, {58, 10.5, "900101-1234567"}, {34, 10.5, "34.02"},
        {69, 4, "02-123-4567"}, {50, 12.5, "서울시 중구"}, {16, 4, "2020-01-01"}, {57, 6, "12345678"},
        {19, 8, "서울지사"}, {57, 8, "1-2345"}, {19, 6, "홍아버지"}, {34, 12.5, "배우자"}}},
      {"YES-1", 12,
       {{17, 9, "000123"}, {21, 11, "홍길동"}, {21, 13, "900101-1234567"}, {59, 13, "900101-1234567"},
        {67, 17, "♂/34.02"}, {65, 19, "02-123-4567"}, {18, 19, "서울시 중구"}, {69, 9, "2020-01-01"},
        {21, 15, "12345678"}, {21, 17, "서울지사"}, {59, 15, "1-2345"}, {59, 11, "홍아버지"}, {48.5, 17, "배우자"}}},
      {"YES-2", 12,
       {{9, 4, "000123"}, {19, 6.2, "홍길동"}, {19, 8, "900101-1234567"}, {17, 10, "○"}, {28, 10, "34.02"},
        {19, 13.8, "02-123-4567"}, {19, 15.7, "서울시 중구"}, {63, 13.9, "2020-01-01"}, {63, 8, "12345678"},
        {63, 10, "서울지사"}, {63, 11.9, "1-2345"}, {63, 6.2, "홍아버지"}, {40, 10, "배우자"},
        {66, 3, "2024 . 03 . 05 ."}}},
  };
  for (const auto& c : cases) {
    const PageDocument d = PrintIn(c.mode, Patient());
    const auto got = Placements(d);
    // Stops here on a wrong count, since the loop below indexes both lists by the same i.
    ASSERT_EQ(got.size(), c.want.size()) << c.mode;
    for (size_t i = 0; i < got.size(); ++i) {
      // Places such as 6.2 have been turned into twips and back, so they are compared with a
      // tolerance instead of exactly.
      EXPECT_NEAR(got[i].x, c.want[i].x, 1e-9) << c.mode << " " << i;
      EXPECT_NEAR(got[i].y, c.want[i].y, 1e-9) << c.mode << " " << i;
      EXPECT_EQ(got[i].text, c.want[i].text) << c.mode << " " << i;
    }
    for (const PrintStep& s : d.Texts()) {
      EXPECT_EQ(s.font.name, "굴림체");
      EXPECT_EQ(s.font.size, c.fontSize) << c.mode;
    }
  }
  // a female digit: "♀/" before the age, the circle at 19.8
  const auto y1 = Placements(PrintIn("YES-1", Patient("8001010234567")));
  EXPECT_EQ(y1[4].text, "♀/34.02");
  const auto y2 = Placements(PrintIn("YES-2", Patient("8001010234567")));
  // Text 3 of this layout is the circle: at 17 for a male digit, at 19.8 for a female one.
  EXPECT_NEAR(y2[3].x, 19.8, 1e-9);
  // no digit: three blanks, no circle
  EXPECT_EQ(Placements(PrintIn("YES-1", Patient("")))[4].text, "   34.02");
  // The 14 texts of the full layout less the circle.
  EXPECT_EQ(Placements(PrintIn("YES-2", Patient(""))).size(), 13u);
  // a relation with a further point keeps only its last part in the third layout
  ChartCoverInput in = Patient();
  in.insRow[6] = "2.자.녀";
  // Text 12 is the relation. "2.자.녀" is cut after its last point, which leaves "녀"; cutting after
  // the first would leave "자.녀".
  EXPECT_EQ(Placements(PrintIn("YES-2", in))[12].text, "녀");
}

TEST_F(ChartCoverTest, OwnPositionsSkipAFieldAtZero) {
  // Field r goes to line r, r + 2 characters across, so the line of a printed text tells which
  // field it must be.
  for (int r = 1; r <= 17; ++r) {
    printSet_.SetText(r, 2, QString::number(r + 2));
    printSet_.SetText(r, 3, QString::number(r));
  }
  printSet_.SetText(8, 2, "0");  // the address: across 0, down 5
  printSet_.SetText(8, 3, "5");
  const auto got = Placements(PrintIn("YES-OLD", Patient()));
  // Of 17 positioned fields the address is left out: a zero across is enough, although its line is
  // 5.
  ASSERT_EQ(got.size(), 16u);
  const ChartCoverFields f = ChartCover_Fields(Patient());
  for (const Placed& p : got) {
    const int row = int(p.y);
    EXPECT_NE(row, 8);
    EXPECT_EQ(p.x, row + 2);
    EXPECT_EQ(p.text, f[size_t(row)]);
  }
}

TEST_F(ChartCoverTest, TemplateOfThePrintWindow) {
  const PageDocument d = PrintIn("YES", Patient());
  QStringList texts;
  for (const PrintStep& s : d.Texts()) texts << s.text;
  // every caption cell now holds its field; the labels beside them stay
  for (const char* v : {"000123", "홍길동", "900101-1234567", "남", "배우자", "2024-03-05", "a@b.kr", "신환"})
    EXPECT_TRUE(texts.contains(QString::fromUtf8(v))) << v;
  // The list compares whole strings, so the caption "수진자" must be gone while the label "수진자 :"
  // below stays.
  for (int i = 1; i <= 23; ++i) EXPECT_FALSE(texts.contains(ChartCover_Captions()[size_t(i)])) << i;
  EXPECT_TRUE(texts.contains("수진자 :"));
  for (const PrintStep& s : d.Steps()) EXPECT_EQ(s.kind, PrintStep::Text);  // no lines, no border

  // the clinic's saved template is the one used
  FrmPrint own;
  // Reset empties the designed template, so the saved one holds only the two cells set next: a
  // plain label and a caption that stands for the name.
  own.SpPrint->Reset();
  own.SpPrint->SetText(1, 1, "성명");
  own.SpPrint->SetText(1, 2, "수진자");
  // Must be written before printing, because the print reads the template from this path.
  root_->WriteFile(FrmPrint::TemplatePath(), own.SpPrint->SaveToBytes());
  const auto got = PrintIn("YES", Patient()).Texts();
  ASSERT_EQ(got.size(), 2u);
  EXPECT_EQ(got[1].text, "홍길동");
}

TEST_F(ChartCoverTest, FormGridOfYesFrm) {
  Spread g;
  Spchtprint_Design(g);
  // Filled directly with a female number to check the grid's cells; the print further down uses
  // the default male patient and therefore shows "♂".
  Spchtprint_Fill(g, Patient("8001010234567"));
  const struct {
    int row, col;
    const char* text;
  } cells[] = {{4, 3, "000123"}, {5, 4, "홍길동"},   {5, 8, "800101-0234567"}, {6, 3, "♀"},
               {6, 5, "34.02"},  {6, 8, "홍아버지"}, {6, 10, "배우자"},       {7, 3, "서울시 중구 태평로 1"},
               {8, 3, "02-123-4567"}, {8, 9, "12345678"}, {9, 3, "2024-03-05"}, {9, 9, "1-2345"},
               {10, 9, "서울지사"}, {2, 4, "환자진료챠트"}};
  for (const auto& c : cells) EXPECT_EQ(g.GetText(c.row, c.col), QString::fromUtf8(c.text)) << c.row << "," << c.col;
  const PageDocument d = PrintIn("YES-FRM", Patient());
  QStringList texts;
  for (const PrintStep& s : d.Texts()) {
    texts << s.text;
    // x is the left edge, so this checks that each text starts within the printable width.
    EXPECT_LE(s.x, d.PrintableWidth());
  }
  EXPECT_TRUE(texts.contains("환자진료챠트"));
  EXPECT_TRUE(texts.contains("♂"));
  EXPECT_TRUE(texts.contains("홍길동"));
}

TEST_F(ChartCoverTest, CancelOtherSettingsAndPrinterErrors) {
  // Cancel must stop each printing mode before a job starts, and the caller gets false.
  for (const char* mode : {"YES", "YES-OLD", "YES-0", "YES-1", "YES-2", "YES-FRM"}) {
    Setup_Ary(169) = mode;
    Dialog_Script s;
    s.Answer(vbCancel);
    Print_Recorder rec;
    EXPECT_FALSE(ChartCover_Print(Patient(), printSet_));
    EXPECT_TRUE(rec.Jobs().empty()) << mode;
  }
  // The setting is compared exactly: an unknown number or small letters count as no printing, and
  // then not even the question appears.
  for (const char* mode : {"", "NO", "YES-3", "yes"}) {
    Setup_Ary(169) = mode;
    Dialog_Script s;
    Print_Recorder rec;
    EXPECT_FALSE(ChartCover_Print(Patient(), printSet_));
    EXPECT_TRUE(s.Shown().empty()) << mode;
    EXPECT_TRUE(rec.Jobs().empty());
  }
  // a printer that fails is reported to the receptionist, in every path
  for (const char* mode : {"YES", "YES-1", "YES-FRM"}) {
    Setup_Ary(169) = mode;
    Dialog_Script s;
    // The first OK answers the question, the second closes the error message.
    s.Answer(vbOK).Answer(vbOK);
    Print_Recorder rec;
    rec.FailWith("프린터에 용지가 없습니다.");
    EXPECT_FALSE(ChartCover_Print(Patient(), printSet_));
    ASSERT_EQ(s.Messages().size(), 2) << mode;
    EXPECT_TRUE(s.Messages()[1].contains("프린터에 용지가 없습니다.")) << mode;
  }
}

TEST_F(ChartCoverTest, ReportFillsEveryFieldOfTheLayout) {
  ASSERT_TRUE(Report_Exists(kJinryoRpt)) << "the demo clinic ships the layout jinryo";
  ReportLayout layout;
  QString err;
  ASSERT_TRUE(Report_Load(kJinryoRpt, &layout, &err)) << err.toStdString();
  ChartCoverInput in = Patient();
  in.name = "O'Brien 김' , '";  // a quote in a name prints as typed
  in.address2 = "1' OR '1'='1";
  const ReportFields fields = ChartCover_ReportFields(in);
  QStringList names;
  for (const auto& p : fields) names << p.first;
  // The sex is one of the 23 names only because this patient has a seventh digit; without one the
  // pair is left out, as checked below.
  EXPECT_EQ(names.size(), 23);
  // Checked in one direction only: each name the layout uses must be supplied, but a supplied name
  // may go unused. The loop over the printed texts skips those unused names, and empty values too.
  for (const QString& n : layout.FieldNames()) EXPECT_TRUE(names.contains(n)) << n.toStdString();

  Dialog_Script s;
  s.Answer(vbOK);
  Print_Recorder rec;
  ASSERT_TRUE(ChartCover_Report(in));
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QStringList texts;
  for (const PrintStep& st : rec.Jobs()[0].doc.Texts()) texts << st.text;
  for (const auto& p : fields)
    if (layout.FieldNames().contains(p.first) && !p.second.isEmpty())
      EXPECT_TRUE(texts.contains(p.second)) << p.first.toStdString();
  EXPECT_TRUE(texts.contains("O'Brien 김' , '"));
  EXPECT_TRUE(texts.contains("서울시 중구 1' OR '1'='1"));
  // the sex pair only with a digit in the seventh place
  auto has = [](const ReportFields& f, const char* n) {
    for (const auto& p : f)
      if (p.first == QString::fromUtf8(n)) return true;
    return false;
  };
  // The seventh character here is a letter, which does not count as a digit.
  EXPECT_FALSE(has(ChartCover_ReportFields(Patient("800101X")), "성별"));
  // Seven characters are enough; the rest of the number is not needed for the sex.
  EXPECT_TRUE(has(ChartCover_ReportFields(Patient("8001019")), "성별"));

  Dialog_Script cancel;
  cancel.Answer(vbCancel);
  // A fresh recorder, so the job printed above is not counted.
  Print_Recorder none;
  EXPECT_FALSE(ChartCover_Report(in));
  EXPECT_TRUE(none.Jobs().empty());
}

TEST_F(ChartCoverTest, RulerPageHoldsItsLineAndNumbers) {
  const PageDocument d = ChartCover_RulerPage();
  const auto texts = d.Texts();
  // One line of digits and the numbers 1 to 63.
  ASSERT_EQ(texts.size(), 64u);
  // The digits run 0 to 9 over and over, so the last digit of a column can be read off any place
  // in the line.
  EXPECT_EQ(texts[0].text.size(), 90);
  EXPECT_TRUE(texts[0].text.startsWith("0123456789012"));
  for (int i = 1; i <= 63; ++i) {
    EXPECT_EQ(texts[size_t(i)].text, QString::number(i));
    EXPECT_DOUBLE_EQ(texts[size_t(i)].y, i * kTwipsPerCharY);  // number n on character line n
    EXPECT_EQ(texts[size_t(i)].x, 0);
  }
  EXPECT_EQ(d.PageCount(), 1);
  EXPECT_LT(Text_WidthTwips(texts[0].font, texts[0].text), d.PrintableWidth());
  EXPECT_LT(texts[63].y + kTwipsPerCharY, d.PrintableHeight());
  Print_Recorder rec;
  EXPECT_TRUE(ChartCover_TestPrint());
  EXPECT_EQ(rec.Jobs().size(), 1u);
}

// --- the window ------------------------------------------------------------------------------

class ChartCoverWindowTest : public test::PersonWindowTest {
 protected:
  // Fills the controls without looking a patient up, so no patient record is needed.
  void Fill(frmperson& w) {
    w.PersonMask[0]->SetText("000123");
    w.PersonText[0]->setText("홍길동");
    w.PersonMask[2]->SetText("9001011234567");
    w.PersonText[2]->setText("서울시 중구");
  }
  // Emits the grid's own signal, so the window's connected handler runs as on a real click. The
  // column selects the entry.
  void RightClick(frmperson& w, int col, int type = 0) { emit w.ChtComSpread->RightClick(type, col, 1, 5, 5); }
};

TEST_F(ChartCoverWindowTest, PrintPositionsAreReadAndWrittenBack) {
  // Each line is across|down for one row. The file must exist before Open, which reads it; only
  // two of the 17 rows are given.
  root_->WriteFile("c:\\qel\\chtprint.ini", "10|20\r\n0|5\r\n");
  frmperson& w = Open();
  EXPECT_EQ(w.SpChtPrintSet->GetText(1, 1), "챠트번호");
  EXPECT_EQ(w.SpChtPrintSet->GetText(0, 1), "출력항목");
  EXPECT_EQ(w.SpChtPrintSet->GetText(1, 2), "10");
  EXPECT_EQ(w.SpChtPrintSet->GetText(2, 3), "5");
  w.SpChtPrintSet->SetText(17, 2, "44");
  w.SpChtPrintSet->SetText(17, 3, "7");
  script_ = std::make_unique<Dialog_Script>();
  RightClick(w, 13);  // under the chart program: closes without asking
  EXPECT_TRUE(script_->Shown().empty());
  QFile f(root_->Local("c:\\qel\\chtprint.ini"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  // Splitting after the last line end leaves an empty 18th piece, and the CR stays at the end of
  // each line.
  ASSERT_EQ(lines.size(), 18);  // 17 rows, each ended by CR LF
  EXPECT_EQ(lines[0], "10|20\r");
  EXPECT_EQ(lines[1], "0|5\r");
  // A row that was missing from the file is written back as zeros, so later rows keep their line
  // number.
  EXPECT_EQ(lines[2], "0|0\r");
  EXPECT_EQ(lines[16], "44|7\r");
}

TEST_F(ChartCoverWindowTest, RightClickEntries) {
  frmperson& w = Open();
  // One recorder serves the whole test, so its job count adds up: one from the report, two after
  // the fallback.
  Print_Recorder rec;
  // without a chart number and name the reprint does nothing
  RightClick(w, 4);
  EXPECT_TRUE(script_->Shown().empty());
  Fill(w);
  RightClick(w, 4, 1);  // other click types are ignored
  EXPECT_TRUE(script_->Shown().empty());

  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK);
  RightClick(w, 4);  // the demo clinic has the report: printed through it
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QStringList texts;
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) texts << s.text;
  EXPECT_TRUE(texts.contains("홍길동"));
  EXPECT_TRUE(texts.contains("남"));

  // without the report file it falls back to setting 169: empty, nothing asked
  QFile::remove(root_->Local("c:\\qel\\rpt\\jinryo.json"));
  script_ = std::make_unique<Dialog_Script>();
  RightClick(w, 4);
  EXPECT_TRUE(script_->Shown().empty());
  Setup_Ary(169) = "YES-0";
  script_->Answer(vbOK);
  RightClick(w, 4);
  EXPECT_EQ(rec.Jobs().size(), 2u);

  // windows of other parts, with the patient handed over; the inpatient window clears the activation
  Setup_Ary(451) = "YES";
  w.PersonMask[1]->SetText("20240305");
  QStringList opened;
  // The hooks are globals that hold references to this test's locals, so they are set back to null
  // before the test ends.
  Frmvacnew_Show = [&] { opened << "vacnew " + Sel_Code + " " + Sel_Etc; };
  FrmRes_Show = [&](const QString& code, const QString& name, const QDate&) { opened << "res " + code + " " + name; };
  FrmOldSlip_Show = [&](const QString&, const QString& c) { opened << c; };
  FrmIpStats_Show = [&] { opened << "ipstats"; };
  script_ = std::make_unique<Dialog_Script>();
  for (int col : {8, 9, 10, 12}) {
    // Set again for each entry, so that the check for column 12 sees the flag cleared by that very
    // click.
    w.Wait.Window_Activated = true;
    RightClick(w, col);
    if (col == 12) EXPECT_FALSE(w.Wait.Window_Activated);
  }
  Frmvacnew_Show = nullptr;
  FrmRes_Show = nullptr;
  FrmOldSlip_Show = nullptr;
  FrmIpStats_Show = nullptr;
  EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
  // In the order of the columns clicked: 8, 9, 10, 12.
  EXPECT_EQ(opened, QStringList({"vacnew 000123 9001011234567", "res 000123 홍길동",
                                 "진료기록 ( 챠트번호: 000123 환자명: 홍길동 )", "ipstats"}));
  // the vaccination entry only with setting 451
  Setup_Ary(451) = "";
  script_ = std::make_unique<Dialog_Script>();
  RightClick(w, 8);
  EXPECT_TRUE(script_->Shown().empty());
}

TEST_F(ChartCoverWindowTest, RegistrationPrintsAndAPrinterErrorLeavesItSaved) {
  frmperson& w = Open();
  Fill(w);
  Setup_Ary(169) = "YES-1";
  script_ = std::make_unique<Dialog_Script>();
  // One OK for the question and one for the error message.
  script_->Answer(vbOK).Answer(vbOK);
  Print_Recorder rec;
  rec.FailWith("프린터 오류");
  w.Form().ChartCover_Print();  // as the registration calls it after saving the visit
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].contains("프린터 오류"));
  // The failed print is only reported; the window stays open.
  EXPECT_FALSE(w.Unloaded());
}

TEST_F(ChartCoverWindowTest, PdfOfTheCoverUnderTheDemoClinic) {
  // the workstation's default printer names a file
  Ini_Put("c:\\windows\\win.ini", "devices", "PDF", "winspool,c:\\qel\\out\\cover.pdf");
  // The entry above must be in place first: this name is looked up there, and the part after the
  // comma is the file to write.
  Set_DefaultPrinter("PDF");
  frmperson& w = Open();
  Fill(w);
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK);
  RightClick(w, 4);
  // Only the question was shown, so no printer error was reported.
  EXPECT_TRUE(script_->Messages().size() == 1) << script_->Messages().join("|").toStdString();
  const QString pdf = root_->Local("c:\\qel\\out\\cover.pdf");
  ASSERT_TRUE(QFile::exists(pdf));
  // The skip comes after the check that the file exists, so that much is tested even without the
  // tool.
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) GTEST_SKIP() << "pdftotext is not installed";
  QProcess p;
  // The "-" sends the text to standard output, and UTF-8 is asked for because the output is
  // decoded as such for the Korean name.
  p.start("pdftotext", {"-enc", "UTF-8", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString text = QString::fromUtf8(p.readAllStandardOutput());
  EXPECT_TRUE(text.contains("홍길동")) << text.toStdString();
  EXPECT_TRUE(text.contains("900101-1234567")) << text.toStdString();
  // The variable names the file to copy the PDF to; QFile::copy does not overwrite, so an existing
  // file there is kept.
  if (!qEnvironmentVariableIsEmpty("QEL_KEEP_PDF")) QFile::copy(pdf, qEnvironmentVariable("QEL_KEEP_PDF"));
}

}  // namespace
}  // namespace qel
