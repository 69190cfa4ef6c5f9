// The glasses prescription: the SRP-770 pages of both layouts byte for byte, the port and page
// prints, the device choice, and the right clicks of the chart's exam grids that print it.
#include <gtest/gtest.h>

#include <QLineEdit>
#include <QStackedWidget>

#include "chart/glasses_print.h"
#include "chart/open_patient.h"
#include "core/ini_files.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/outside/srp770.h"
#include "platform/print/page_printer.h"
#include "platform/print/srp_buffer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// Commands as the label printer gets them.
QByteArray T(int x, int y, bool large, const QString& text) {
  // The text is encoded to CP949 before it is joined in, so a Hangul syllable takes two bytes of
  // the command. The two sizes differ only in the first number after "a": 2 for large, 1 for
  // small.
  return QStringLiteral("T%1,%2").arg(x).arg(y).toLatin1() + (large ? ",a,2,2,0,0,N,B," : ",a,1,2,0,0,N,B,") + "'" +
         Cp949_Encode(text) + "'\r";
}
// The arguments are two corners, x before y: (0, 78, 720, 81) is a horizontal rule 3 units high,
// (1, 78, 3, 234) a vertical one 2 units wide.
QByteArray BD(int x1, int y1, int x2, int y2) { return QStringLiteral("BD%1,%2,%3,%4,O\r").arg(x1).arg(y1).arg(x2).arg(y2).toLatin1(); }
// Both layouts open a page with these commands, so the expected pages start from this constant and
// add their own rows.
const QByteArray kSetup = "CB\rSB0\rSD20\rSW816\rSM50,0\rSOT\rCS0,0\r";

// The page lines of one block: five fields of six bytes joined by a blank.
QString Fields(const QStringList& v) {
  // A missing field becomes six blanks and a sixth value is dropped, so short values give 5 * 6 +
  // 4 = 34 characters. A longer value is not cut here, and the padding counts characters, which
  // equal bytes only for ASCII.
  QStringList f;
  for (int k = 0; k < 5; ++k) f << (k < v.size() ? v[k] : QString()).leftJustified(6, ' ');
  return f.join(' ');
}
// The five leading blanks match the width of " 좌: " in CP949: four characters, but five bytes
// because the syllable takes two.
QString Heads() { return "     " + Fields({"SPH", "CYL", "AXIS"}); }
// These repeat the numbers EyePair writes into the grid; change both together or the port and page
// expectations no longer fit.
const QStringList kLeft = {"-1.25", "-0.50", "180"}, kRight = {"-1.00", "-0.75", "90"};
QString Values(const QStringList& v) { return Fields(v); }

// One eye examination: the left eye first, values of three columns titled SPH, CYL, AXIS.
void EyePair(Spread& g, bool rightFirst) {
  // The row count matters to the callers: one test captures row 20 as the last row, so that its
  // partner row 21 lies outside the grid.
  g.SetMaxRows(20);
  g.SetText(0, 2, rightFirst ? "우좌" : "좌우");
  g.SetText(0, 3, "SPH");
  g.SetText(0, 4, "CYL");
  g.SetText(0, 5, "AXIS");
  const QString left[] = {"-1.25", "-0.50", "180"}, right[] = {"-1.00", "-0.75", "90"};
  for (int r = 1; r <= 2; ++r) {
    // Row 1 is the left eye unless rightFirst turns the pair round: with rightFirst false, r = 1
    // gives true != false, the left eye; with rightFirst true it gives true != true, the right
    // eye, and row 2 is then the left.
    const bool isLeft = (r == 1) != rightFirst;
    g.SetText(r, 1, "2026-12-01");
    g.SetText(r, 2, isLeft ? "좌" : "우");
    for (int c = 0; c < 3; ++c) g.SetText(r, 3 + c, isLeft ? left[c] : right[c]);
  }
}

// Runs the print functions without a chart window: a small exam grid with one pair of eyes, a
// simulated label printer and the settings the page is built from. Tests change single settings
// from this common start.
class GlassesPrint : public ::testing::Test {
 public:
  void SetUp() override {
    // Settings and Ini_File are global and outlive a test, so they are emptied before this test's
    // values go in.
    Setup_Ary.Clear();
    Ini_File.clear();
    root_ = std::make_unique<TempRoot>();
    script_ = std::make_unique<Dialog_Script>();
    auto sim = std::make_unique<Srp770Sim>();
    sim->Install("SRP-770");
    // The plain pointer has to be taken before the move hands the simulator over. It is valid only
    // until the next Srp770_Set, so a test that installs another simulator must also set sim_
    // again.
    sim_ = sim.get();
    Srp770_Set(std::move(sim));
    Setup_Ary(6) = "큐엘안과";
    Setup_Ary(8) = "서울";
    Setup_Ary(9) = "3층";
    Setup_Ary(10) = "02-1";
    Setup_Ary(11) = "김원장";
    // The grid columns to print, in order: 3, 4 and 5 are the SPH, CYL and AXIS columns that
    // EyePair fills.
    Setup_Ary(193) = "3,4,5";
    Setup_Ary(472) = "SRP-770";
    EyePair(grid_, false);
  }
  void TearDown() override {
    Srp770_Set(nullptr);
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
  }
  // Has to run before the print. A test that does not write this file gets layout B.
  void LayoutA() { root_->WriteFile("c:\\qel\\db\\ini\\single.ini", "[report]\r\nEp=1\r\n"); }
  // A page that was never sent reads as empty bytes, so a comparison fails cleanly instead of
  // indexing past the end.
  QByteArray Page(size_t i = 0) const { return i < sim_->Pages().size() ? sim_->Pages()[i].bytes : QByteArray(); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  Srp770Sim* sim_ = nullptr;
  Spread grid_{20, 23};
};

TEST_F(GlassesPrint, LayoutBIsOneBlockOfFiveColumnsByteForByte) {
  // The blanks round the name are there on purpose: the expected heading line has the name
  // trimmed.
  Glasses_Print(grid_, 1, " 홍길동 ", "100");
  ASSERT_EQ(sim_->Pages().size(), 1u);
  EXPECT_EQ(sim_->Pages()[0].device, "SRP-770");
  // Only three columns are set, but layout B has five places; the two unused ones are still sent
  // as six blanks.
  const QString b6 = QString(6, ' ');
  QByteArray want = kSetup + T(10, 0, true, "                안경처방전") +
                    T(10, 35, false, "2026-12-01   ChtNo:100   홍길동 귀하") + BD(0, 78, 720, 81);
  const QString heads[] = {"SPH   ", "CYL   ", "AXIS  ", b6, b6};
  const QString left[] = {"-1.25 ", "-0.50 ", "180   ", b6, b6}, right[] = {"-1.00 ", "-0.75 ", "90    ", b6, b6};
  const int xs[] = {90, 218, 346, 474, 602};
  for (int k = 0; k < 5; ++k) want += T(xs[k], 86, true, heads[k]);
  // Rows repeat every 51 units: rules start at 78, 129, 180 and 231, and the text of a row starts
  // 8 below its rule, at 86, 137 and 188.
  want += BD(0, 129, 720, 132) + T(31, 137, true, "좌");
  for (int k = 0; k < 5; ++k) want += T(xs[k], 137, true, left[k]);
  want += BD(0, 180, 720, 183) + T(31, 188, true, "우");
  for (int k = 0; k < 5; ++k) want += T(xs[k], 188, true, right[k]);
  want += BD(0, 231, 720, 234) + T(10, 239, true, "큐엘안과   원장 김원장") + T(10, 274, false, "서울 3층") +
          T(10, 309, false, "Tel: 02-1");
  // The vertical rules span the block from the top of its first rule, 78, to the bottom of its
  // last, 231 + 3 = 234. Apart from the left edge and the last one they stand 10 left of a field:
  // 80 for the text at 90, 208 for 218.
  for (auto [x1, x2] : {std::pair{1, 3}, {80, 82}, {208, 210}, {336, 338}, {464, 466}, {592, 594}, {720, 722}})
    want += BD(x1, 78, x2, 234);
  // The length follows the last line: 309 plus one small line of 35 is 344.
  want += "SL344,30,C\rP1\r";
  EXPECT_EQ(Page(), want);
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(GlassesPrint, SixColumnsMakeASecondBlockWithItsOwnRules) {
  // Five columns fit in a block, so 3 to 7 fill the first and 8 opens the second at x = 90.
  // Columns 6 and 7 have no titles or values and stay blank.
  Setup_Ary(193) = "3,4,5,6,7,8";
  grid_.SetText(0, 8, "PD");
  grid_.SetText(1, 8, "62");
  Glasses_Print(grid_, 1, "홍길동", "100");
  const QByteArray p = Page();
  // block 2: " " and a rule, then the heading row whose first field is column 6 and last filled one column 8
  EXPECT_TRUE(p.contains(T(10, 239, false, " ") + BD(0, 282, 720, 285) + T(90, 290, true, "PD    ") +
                         T(218, 290, true, "      ") + T(346, 290, true, "      ")));
  // The second block repeats the eye mark, and its rows lie 204 below those of the first: 137 +
  // 204 = 341.
  EXPECT_TRUE(p.contains(T(31, 341, true, "좌") + T(90, 341, true, "62    ") + T(218, 341, true, "      ")));
  EXPECT_TRUE(p.contains(BD(1, 78, 3, 234) + BD(80, 78, 82, 234)));
  EXPECT_TRUE(p.contains(BD(1, 282, 3, 438)));
  // The page grows by the same 204 as the block offset (282 - 78), so the length is 344 + 204 =
  // 548.
  EXPECT_TRUE(p.endsWith(BD(720, 282, 722, 438) + "SL548,30,C\rP1\r"));
}

TEST_F(GlassesPrint, LayoutAPrintsEachValueWholeWithItsMarks) {
  LayoutA();
  Glasses_Print(grid_, 1, "홍길동", "100");
  // The grid holds the left eye in row 1, yet this layout sends the right eye first. The third
  // value is padded on the left to four characters: "90" becomes "  90" and "180" becomes " 180".
  QByteArray want = kSetup + T(10, 0, true, "            큐엘안과") +
                    T(10, 45, false, "2026-12-01      ChtNo: 100                 성명 :  홍길동 귀하") +
                    BD(0, 88, 720, 91) + T(210, 96, true, "SPH") + T(430, 96, true, "CYL") + T(620, 96, true, "PD") +
                    BD(0, 139, 720, 142);
  // the right eye, then the left, each value whole (-1.25, not "-1.")
  want += T(30, 147, true, "") + T(150, 147, false, "우안") + T(260, 147, false, "-1.00") + T(400, 147, false, "-0.75") +
          T(580, 147, false, "  90") + BD(120, 190, 720, 193);
  want += T(30, 198, true, "  ") + T(150, 198, false, "좌안") + T(260, 198, false, "-1.25") + T(400, 198, false, "-0.50") +
          T(580, 198, false, " 180") + T(680, 198, true, "mm") + BD(0, 241, 720, 244);
  // The pair has no value for this row; it is sent all the same, with blanks in its fields.
  want += T(30, 249, true, "ADD") + T(150, 249, false, "  ") + T(260, 249, false, "   ") + T(400, 249, false, "   ") +
          T(580, 249, false, "   ") + T(680, 249, true, "mm") + BD(0, 292, 720, 295);
  // The comparison follows the order of sending, not the place on paper: DIST stands at y = 180
  // but comes after the signature at 300.
  want += T(10, 300, true, "        SIGNED BY DR.  김원장") + T(30, 180, true, "DIST") + BD(0, 90, 3, 292) +
          BD(120, 90, 122, 292) + BD(235, 140, 237, 244) + BD(350, 90, 352, 292) + BD(550, 90, 552, 292) +
          BD(718, 90, 722, 292) + "SL345,30,C\rP1\r";
  EXPECT_EQ(Page(), want);
}

TEST_F(GlassesPrint, HangulValuesAreCutAtTheirSixByteField) {
  grid_.SetText(1, 3, "가나다라");
  grid_.SetText(1, 4, "a가나다");
  // The given row and the one under it become first and second, with one six-byte field per listed
  // column. "가나다라" is eight bytes in CP949, so three syllables remain.
  const GlassesCells c = Glasses_Capture(grid_, 1, {3, 4, 30});
  EXPECT_EQ(c.first[0], "가나다");
  EXPECT_EQ(c.first[1], "a가나 ");  // the third syllable would end at byte 7: a blank in its place
  EXPECT_EQ(c.second[2], "      ");  // beyond the grid
  EXPECT_EQ(Glasses_Capture(grid_, 20, {3}).second[0], "      ");  // below the last row
}

TEST_F(GlassesPrint, DriverFailuresOverflowAndMissingPrinterAreTold) {
  sim_->FailWith("SRP-770", -40);
  Glasses_Print(grid_, 1, "홍길동", "100");
  // One failed page gives exactly one message, and the simulator keeps no page.
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].text, "Write Error");
  EXPECT_EQ(script_->Shown()[0].title, "API ERROR");
  EXPECT_TRUE(sim_->Pages().empty());

  // a name too long for the buffer is left out with the message; the rest of the page still goes
  auto sim = std::make_unique<Srp770Sim>();
  // The failure was set on the old simulator, so a fresh one takes its place and sim_ is pointed
  // at it.
  sim->Install("SRP-770");
  sim_ = sim.get();
  Srp770_Set(std::move(sim));
  // 30000 characters in the clinic name make its footer line overflow the buffer. Only that
  // command is dropped: the address line keeps its y of 274 and the page still ends with its usual
  // length.
  Setup_Ary(6) = QString(30000, 'A');
  Glasses_Print(grid_, 1, "홍길동", "100");
  EXPECT_EQ(script_->Messages().last(), "SRPBuf Memory를 초과하였습니다.");
  ASSERT_EQ(sim_->Pages().size(), 1u);
  EXPECT_FALSE(Page().contains("AAAA"));
  EXPECT_TRUE(Page().contains(T(10, 274, false, "서울 3층")));
  EXPECT_TRUE(Page().endsWith("SL344,30,C\rP1\r"));

  Setup_Ary(472) = "SRP-999";
  Glasses_Print(grid_, 1, "홍길동", "100");
  EXPECT_EQ(script_->Messages().last(), "SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요.");
  // Still the one page from before: a printer name that is not installed sends nothing.
  EXPECT_EQ(sim_->Pages().size(), 1u);
}

TEST_F(GlassesPrint, PortAndPagePrintsOfOnePair) {
  Print_Recorder rec;
  // With setting 472 empty the label printer is out of play and setting 194 picks the device.
  Setup_Ary(472) = "";
  Setup_Ary(194) = "1. LPT1 Pos 프린터";
  // This value ends the job with five empty lines, an escape line and two more empty lines; with
  // the setting empty, ten empty lines follow the telephone number instead.
  Setup_Ary(143) = "2";
  Glasses_Print(grid_, 1, "홍길동", "100");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
  const QString r = QString(40, '-');
  const QString lines[] = {"2026-12-01   ChtNo:100   홍길동 귀하", r, "\x13" + Heads(), r, " 좌: " + Values(kLeft), r,
                           " 우: " + Values(kRight), r, " ", "\x13큐엘안과   원장 김원장", "서울 3층",
                           "Tel: 02-1", "", "", "", "", "", "\x1bP0", "", ""};
  // The title is built apart from the other lines because control bytes stand on both sides of its
  // text. The loop then encodes each further line and ends it with CR LF.
  QByteArray want = "\x13\x1bW1" + Cp949_Encode("          안경처방전") + "\x1bW0\r\n";
  for (const QString& l : lines) want += Cp949_Encode(l) + "\r\n";
  EXPECT_EQ(rec.Jobs()[0].bytes, want);

  // without setting 143: ten empty lines
  rec.Clear();
  Setup_Ary(143) = "";
  Glasses_Print(grid_, 1, "홍길동", "100");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(rec.Jobs()[0].bytes.endsWith("Tel: 02-1\r\n" + QByteArray("\r\n").repeated(10)));

  // the page print on the default printer
  rec.Clear();
  Setup_Ary(194) = "0. 일반 프린터";
  Glasses_Print(grid_, 1, "홍길동", "100");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  ASSERT_FALSE(rec.Jobs()[0].raw);
  QStringList texts;
  // Text and font size are joined into one string, so a single list comparison checks both along
  // with the order.
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) texts << s.text + "@" + QString::number(s.font.size);
  // The same lines as the port job, but without control bytes and without the feed at the end;
  // only the title is in size 16.
  EXPECT_EQ(texts, QStringList({"          안경처방전@16", "2026-12-01   ChtNo:100   홍길동 귀하@12", r + "@12",
                                Heads() + "@12", r + "@12", " 좌: " + Values(kLeft) + "@12", r + "@12",
                                " 우: " + Values(kRight) + "@12", r + "@12", " @12",
                                "큐엘안과   원장 김원장@12", "서울 3층@12", "Tel: 02-1@12"}));
  EXPECT_EQ(rec.Jobs()[0].doc.ScaleMode(), PrintUnit::Characters);
}

TEST_F(GlassesPrint, PortSettingsThatNameFilesAreRefused) {
  Print_Recorder rec;
  Setup_Ary(472) = "";
  Setup_Ary(194) = "2. LPT2 Pos 프린터";
  // Setting 341 replaces the port name of the LPT2 choice. A file path is refused before a job
  // starts, since the print bytes would otherwise go to that file.
  Setup_Ary(341) = "c:\\qel\\db\\person.mdb";
  Glasses_Print(grid_, 1, "홍길동", "100");
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Messages(), QStringList({"프린터 에러. 프린터 확인"}));
  Setup_Ary(341) = "\\\\desk2\\pos";
  Glasses_Print(grid_, 1, "홍길동", "100");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "\\\\desk2\\pos");
  // Left empty, the setting gives way to the port that setting 194 names.
  Setup_Ary(341) = "";
  Glasses_Print(grid_, 1, "홍길동", "100");
  ASSERT_EQ(rec.Jobs().size(), 2u);
  EXPECT_EQ(rec.Jobs()[1].port, "LPT2.");

  // Accepted are LPT ports up to 3, in either case and with or without the dot, and a share of the
  // form server plus one name. A further path level, "..", a drive path, a Unix path or another
  // device is refused.
  for (auto [name, ok] : std::vector<std::pair<QString, bool>>{{"LPT1", true}, {"lpt3.", true}, {"LPT4", false},
                                                               {"\\\\srv\\Pos", true}, {"\\\\srv\\..\\x", false},
                                                               {"\\\\srv\\a\\b", false}, {"c:\\x.prn", false},
                                                               {"/tmp/x", false}, {"COM1", false}})
    EXPECT_EQ(PrinterPort_Allowed(name), ok) << name.toStdString();
}

TEST_F(GlassesPrint, OtherDevicesAndEmptyColumnsPrintNothingQuietly) {
  Print_Recorder rec;
  Setup_Ary(472) = "";
  // "3" stands for none of the devices the other tests print on; the call returns without a job or
  // a message.
  Setup_Ary(194) = "3";
  Glasses_Print(grid_, 1, "홍길동", "100");
  Setup_Ary(472) = "SRP-770";
  // Here the label printer is chosen, but no columns are listed, so there is nothing to put on a
  // page.
  Setup_Ary(193) = "";
  Glasses_Print(grid_, 1, "홍길동", "100");
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_TRUE(sim_->Pages().empty());
  EXPECT_TRUE(script_->Shown().empty());
}

// The right clicks on the chart window.
class GlassesClicks : public ChartTest {
 protected:
  frmchart& Start() {
    DurInstalled(true);
    frmchart& w = Open();
    // The simulator and the print settings go in after the window has loaded, so the load itself
    // runs without them and only the clicks see them.
    auto sim = std::make_unique<Srp770Sim>();
    sim->Install("SRP-770");
    sim_ = sim.get();
    Srp770_Set(std::move(sim));
    Setup_Ary(193) = "3,4,5";
    Setup_Ary(472) = "SRP-770";
    w.ChtMask[0]->SetText("100");
    w.Text1->setText("홍길동");
    return w;
  }
  void TearDown() override {
    // This override hides the base's TearDown from the test runner, so it has to call it itself
    // after giving up the simulator.
    Srp770_Set(nullptr);
    ChartTest::TearDown();
  }
  Srp770Sim* sim_ = nullptr;
};

TEST_F(GlassesClicks, EitherRowOfAPairPrintsThePairAfterTheQuestion) {
  frmchart& w = Start();
  Dialog_Script s;
  // The setting and the grid agree on the right eye first; the pair is then found and marked in
  // that order.
  Setup_Ary(275) = "1.우좌";
  EyePair(*w.PersonSpread[3], true);
  // Each print uses two answers, Yes to the question and OK to the completion message, so two
  // prints need four, in this order.
  s.Answer(vbYes).Answer(vbOK).Answer(vbYes).Answer(vbOK);
  // Column comes before row here and in the signal: the first click is on row 1, the second on row
  // 2 of the same pair.
  ExamGrid_RightClick(w, ExamGridKind::Person, 3, 0, 1, 1);
  emit w.PersonSpread[3]->RightClick(0, 1, 2, 0, 0);  // as the grid raises it
  ASSERT_EQ(sim_->Pages().size(), 2u);
  // Equal bytes show that a click on the second row goes back to the first row of the pair instead
  // of pairing row 2 with row 3.
  EXPECT_EQ(sim_->Pages()[0].bytes, sim_->Pages()[1].bytes);
  EXPECT_TRUE(sim_->Pages()[0].bytes.contains(T(31, 137, true, "우") + T(90, 137, true, "-1.00 ")));
  EXPECT_EQ(s.Messages(), QStringList({"2026-12-01의 안경처방전을 출력합니다.", "안경처방전 출력 완료",
                                              "2026-12-01의 안경처방전을 출력합니다.", "안경처방전 출력 완료"}));
  EXPECT_EQ(s.Shown()[0].title, "안경처방전");

  // declined, a date cell not of 10 characters, a value column of an eye grid (the graph): no print
  s.Answer(vbNo);
  ExamGrid_RightClick(w, ExamGridKind::Person, 3, 0, 1, 1);
  // Nine characters instead of ten: this click ends before the question.
  w.PersonSpread[3]->SetText(1, 1, "2026-12-1");
  ExamGrid_RightClick(w, ExamGridKind::Person, 3, 0, 1, 1);
  EXPECT_EQ(sim_->Pages().size(), 2u);
  // Four messages from the two prints and one declined question; the short date added none.
  EXPECT_EQ(s.Messages().size(), 5);

  // the entry grid prints without asking
  EyePair(*w.LabEtcSp, true);
  // The entry grid sends the page at once, with neither question nor completion message, so the
  // message count stays at 5.
  emit w.LabEtcSp->RightClick(0, 1, 2, 0, 0);
  ASSERT_EQ(sim_->Pages().size(), 3u);
  EXPECT_EQ(sim_->Pages()[2].bytes, sim_->Pages()[0].bytes);
  EXPECT_EQ(s.Messages().size(), 5);
}

TEST_F(GlassesClicks, TitleRowKeepsTheLayoutAndValueCellsOpenTheGraph) {
  frmchart& w = Start();
  Dialog_Script s;
  // Settings 171 and 172 supply the titles of columns 3 and 4; an empty one shows as "." in the
  // grid.
  Setup_Ary(171) = "SPH";
  Setup_Ary(172) = "";
  Cur_Jumin = "8001011234567";
  Spread& g = *w.SpWideLabetc;
  EyePair(g, false);
  // Row 0 is the title row, and a click there switches layout editing on or off. Nothing is
  // written on the way in; the file appears only on the way out.
  ExamGrid_RightClick(w, ExamGridKind::Wide, 0, 0, 3, 0);  // into layout editing
  EXPECT_FALSE(Exists("c:\\qel\\PerSp3.ini"));
  EXPECT_EQ(g.GetText(0, 3), "SPH");
  EXPECT_EQ(g.GetText(0, 4), ".");
  ExamGrid_RightClick(w, ExamGridKind::Wide, 0, 0, 3, 0);  // out of it: the bare layout saved
  EXPECT_TRUE(Exists("c:\\qel\\PerSp3.ini"));
  EXPECT_EQ(g.MaxRows(), 20);
  // The values EyePair put into row 1 are gone, while the 20 rows remain.
  EXPECT_EQ(g.GetText(1, 1), "");

  // a value cell opens the measurement graph on the eye tab, the patient in its caption
  s.Modal([](QWidget*) {});
  // Column 4 holds a value; in the same kind of grid a click in column 1 asks about the print
  // instead.
  ExamGrid_RightClick(w, ExamGridKind::Person, 3, 0, 4, 1);
  ASSERT_FALSE(s.Shown().empty());
  EXPECT_EQ(s.Shown().back().kind, DialogRecord::Modal);
  EXPECT_EQ(s.Shown().back().title, "Graph");
  EXPECT_TRUE(sim_->Pages().empty());
}

// The user's right button on an exam grid's titles: a press switches layout editing, a right double
// click also reloads the grid's template.
TEST_F(GlassesClicks, RightDoubleClickOnTheTitlesReloadsTheTemplate) {
  frmchart& w = Start();
  // The mouse helpers work on the visible view, so its tab is brought to the front and the window
  // exposed first.
  w.ChtTab[0]->setCurrentIndex(2);
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  SpreadView* v = w.PersonSpreadView[2];
  ASSERT_TRUE(v->isVisible());
  Spread& g = *w.PersonSpread[2];
  const QString before = g.GetText(0, 2);
  // If the grid already had the template's title, the later checks could not tell a reload from no
  // reload.
  ASSERT_NE(before, "템플릿");
  // without the template the reload names the file it looked for and leaves the grid
  Dialog_Script s;
  ASSERT_TRUE(Grid_DoubleClick(v, 0, 2));
  ASSERT_FALSE(s.Messages().isEmpty());
  EXPECT_EQ(s.Messages().last(), "'c:\\qel\\ss_tab\\ChtPerSp2.ss2' 가 존재하지 않습니다.\r\n(" +
                                     Path_Local("c:\\qel\\ss_tab\\ChtPerSp2.ss2") + ")");
  EXPECT_EQ(g.GetText(0, 2), before);
  Spread templ(20, 23);
  templ.SetText(0, 2, "템플릿");
  ASSERT_TRUE(templ.SaveToFile("c:\\qel\\ss_tab\\ChtPerSp2.ss2"));
  // With the template now in place, a single click must still leave the title alone; only the
  // double click loads it.
  ASSERT_TRUE(Grid_Click(v, 0, 2));
  EXPECT_EQ(g.GetText(0, 2), before);
  ASSERT_TRUE(Grid_DoubleClick(v, 0, 2));
  EXPECT_EQ(g.GetText(0, 2), "템플릿");
  // The template leaves this title blank, so the text comes from setting 51, or is "." when that
  // is empty: titles are filled from the settings after the reload.
  EXPECT_EQ(g.GetText(0, 3), Trim(Setup_Ary(51)).isEmpty() ? "." : Trim(Setup_Ary(51)));
}

}  // namespace
}  // namespace qel::test
