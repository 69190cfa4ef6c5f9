// Printing the inpatient receipt: the current form's copies on the receipt printer, the older form's
// grid print and its preprinted paper drawn in character places, the printer switched back on every
// way out; the older form's load and the rounding of its amount received.
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <QTest>
#include <tuple>
#include <algorithm>
#include <map>

#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/receipt_writer.h"
#include "core/text_width.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "rooms/frmys.h"
#include "rooms/ys_older.h"
#include "rooms/ys_print.h"
#include "tests/desk/ledger_fixture.h"
#include "tests/rooms/ys_bill_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

// Drives the receipt window Frmys through its own entry points (Save_Click, Print_Step, clicks on
// the list, the Insert key, grid events) and checks what reaches a Print_Recorder, which message
// was told and what the grids then hold. SetUp fills the Setup_Ary entries the window reads and
// hooks Frmys_Print to Ys_PrintStep, so Print_Step runs the real print step. Saved gives the
// current-form tests a stored receipt, because that form refuses to print an unsaved one. The
// layout and rounding tests mostly skip the window and call Ys_FormDocument, Ys_FormPeriod and
// Fun_Julsa directly.
class YsPrintTest : public LedgerTest {
 public:
  void SetUp() override {
    LedgerTest::SetUp();
    Setup_Ary(406) = "00";
    Setup_Ary(4) = "123-45-67890";
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(12) = "01.내과";
    // Entry 460 holds the printer that must be the default again after a print, entry 461 the one
    // that each job must name. The two names differ so that a job sent to the wrong printer, or a
    // default left switched, shows up.
    Setup_Ary(460) = "일반프린터";
    Setup_Ary(461) = "영수증프린터";
    ReceiptFile();
    Set_DefaultPrinter("일반프린터");
    // The hook is a global, so it outlives the test that sets it; TearDown has to clear it again.
    Frmys_Print = [](Frmys& w) { Ys_PrintStep(w); };
  }
  void TearDown() override {
    Frmys_Print = nullptr;
    LedgerTest::TearDown();
  }
  // a calculated stay: a consultation, its covered total and the patient's share
  static YsBill Bill(int ipte) { return Ys_SampleBill(ipte, "9000", "3000"); }
  // A saved current-form receipt in a window.
  std::unique_ptr<Frmys> Saved(int ipte) {
    // The answer must be queued before Save_Click, which asks its question while it runs.
    // Answering no keeps the save from printing, so the jobs a test counts come from its own
    // Print_Step calls.
    auto w = std::make_unique<Frmys>(Bill(ipte));
    script_->Answer(vbNo);  // "영수증을 출력할까요?"
    w->Save_Click();
    EXPECT_TRUE(w->Stored());
    return w;
  }
  // Matches the whole text of a step, not a part of it, so a title with the wrong copy's ending
  // does not pass.
  static bool HasText(const PageDocument& doc, const QString& text) {
    for (const PrintStep& s : doc.Texts())
      if (s.text == text) return true;
    return false;
  }
  // The text steps of a character-scale document by (line, column).
  static std::map<std::pair<int, int>, QString> Places(const PageDocument& doc) {
    // A line is 240 units high and a character 120 wide, so a step at y 960, x 360 becomes the key
    // (4, 3). The division truncates; the two checks after it fail any step that lies between
    // places. A second text at a taken place fails too, since the map could keep only one of them.
    std::map<std::pair<int, int>, QString> m;
    for (const PrintStep& s : doc.Texts()) {
      const auto key = std::pair{int(s.y / 240), int(s.x / 120)};
      EXPECT_EQ(s.y, key.first * 240.0) << s.text.toStdString();
      EXPECT_EQ(s.x, key.second * 120.0) << s.text.toStdString();
      EXPECT_FALSE(m.count(key)) << key.first << "," << key.second;
      m[key] = s.text;
    }
    return m;
  }
  // A failed ASSERT here returns from this helper only, and the calling test runs on. The folder
  // is made first because opening a file does not create it, and Truncate drops what an earlier
  // write left.
  static void WriteFile(const QString& path, const QString& text) {
    QFile f(Path_Local(path));
    ASSERT_TRUE(QDir().mkpath(QFileInfo(f).absolutePath()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(Cp949_Encode(text));
  }
};

// --- the current form -----------------------------------------------------------------------------

TEST_F(YsPrintTest, CurrentFormPrintsThePatientsCopyAndWhenTickedTheSuppliersOnTheReceiptPrinter) {
  struct Case {
    int ipte;
    bool supplier;
    const char* mark;
  } cases[] = {{1, false, "퇴원[ V ]중간[   ]"}, {1, true, "퇴원[ V ]중간[   ]"}, {0, false, "퇴원[   ]중간[ V ]"},
               {2, true, "퇴원[   ]중간[ V ]"}};
  // Kind 1 marks the discharge box; kinds 0 and 2 both mark the interim one. The trace number
  // joins the two inputs: kind 2 with the supplier's copy shows as 21.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ipte * 10 + c.supplier);
    auto w = Saved(c.ipte);
    w->Check1->setChecked(c.supplier);
    Print_Recorder rec;
    w->Print_Step();
    const QString patient = QStringLiteral("입원(%1) 진료비 계산서ㆍ영수증(공급받는자용)").arg(QString::fromUtf8(c.mark));
    const QString supplier = QStringLiteral("입원(%1) 진료비 계산서ㆍ영수증(공급자용)").arg(QString::fromUtf8(c.mark));
    // Each copy is a job of its own, the patient's first. The title is written into cell (4, 3) of
    // the window's grid before each copy, which is why the grid still shows the supplier's title
    // after a print of both.
    ASSERT_EQ(rec.Jobs().size(), c.supplier ? 2u : 1u);
    EXPECT_TRUE(HasText(rec.Jobs()[0].doc, patient));
    if (c.supplier) EXPECT_TRUE(HasText(rec.Jobs()[1].doc, supplier));
    for (const PrintJob& j : rec.Jobs()) EXPECT_EQ(j.printer.name, "영수증프린터");
    EXPECT_EQ(w->Spyswe->GetText(4, 3), c.supplier ? supplier : patient);  // the title set last stays
    EXPECT_EQ(Default_PrinterName(), "일반프린터");
    EXPECT_FALSE(script_->Messages().contains("출력완료"));
  }
}

// A stored receipt printed again, now or after it was reloaded from the list by a click on its row,
// is the document of its first print, step for step (the form has no copy mark).
TEST_F(YsPrintTest, ReprintIsTheDocumentOfTheFirstPrint) {
  using Step = std::tuple<int, int, double, double, double, double, QString, QString>;
  // Flattens the steps into tuples, which compare as a whole with ==. Positions are compared
  // exactly, without tolerance, so a shift of any size counts as a difference.
  auto steps = [](const PageDocument& doc) {
    std::vector<Step> out;
    for (const PrintStep& p : doc.Steps())
      out.emplace_back(int(p.kind), p.page, p.x, p.y, p.x2, p.y2, p.text, p.font.name);
    return out;
  };
  for (int ipte : {1, 0}) {
    SCOPED_TRACE(ipte);
    auto w = Saved(ipte);
    w->Check1->setChecked(false);
    w->show();
    Print_Recorder rec;
    w->Print_Step();
    w->Print_Step();
    SpreadView* list = Grid_View(w.get(), w->Spyslist);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(w->Spyslist->MaxRows(), 1);
    // The click loads the receipt back from the file, so the third print is built from stored rows
    // and no longer from the bill that was saved. Stored() must be true afterwards or Print_Step
    // would refuse.
    ASSERT_TRUE(Grid_Click(list, 1, 1, Qt::LeftButton));
    ASSERT_TRUE(w->Stored());
    w->Print_Step();
    ASSERT_EQ(rec.Jobs().size(), 3u);
    const auto first = steps(rec.Jobs()[0].doc);
    EXPECT_EQ(steps(rec.Jobs()[1].doc), first);
    const auto reloaded = steps(rec.Jobs()[2].doc);
    // The sizes must agree before the loop, which indexes both lists with the same i. Comparing
    // step by step lets a failure name the text that differs (element 6 of the tuple).
    ASSERT_EQ(reloaded.size(), first.size());
    for (size_t i = 0; i < first.size(); ++i)
      EXPECT_EQ(reloaded[i], first[i]) << i << ": " << std::get<6>(reloaded[i]).toStdString() << " / "
                                       << std::get<6>(first[i]).toStdString();
  }
}

// "저장(Ins)": Insert saves whichever control of the window holds the focus.
TEST_F(YsPrintTest, InsertSavesAsTheButtonSays) {
  int share = 3000;
  for (const char* focus : {"SpysweView", "Check1", "Dateys_0"}) {
    SCOPED_TRACE(focus);
    // a bill of its own each time (the same bill again is its stored receipt)
    Frmys w(Ys_SampleBill(1, "9000", QString::number(share += 100)));
    w.show();
    w.activateWindow();
    // Keyboard focus is only given inside an active window, so the test waits for activation
    // before it sets the focus.
    ASSERT_TRUE(QTest::qWaitForWindowActive(&w));
    auto* target = w.findChild<QWidget*>(QString::fromLatin1(focus));
    ASSERT_NE(target, nullptr);
    target->setFocus();
    QCoreApplication::processEvents();
    // A compound control may hand the focus to a child, so a descendant of the target counts as
    // well, and the key goes to whichever widget really has it.
    ASSERT_TRUE(QApplication::focusWidget() == target || target->isAncestorOf(QApplication::focusWidget()));
    script_->Answer(vbNo);  // "영수증을 출력할까요?"
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Insert);
    EXPECT_TRUE(w.Stored());
    EXPECT_EQ(script_->Messages().last(), "영수증을 출력할까요?");
  }
}

// Fails one print of each form. The reason given to the recorder must appear as the second line of
// the message, and the default printer must be restored on the failing path just as on the good
// one.
TEST_F(YsPrintTest, RefusedPrintIsToldAndTheNormalPrinterComesBack) {
  auto w = Saved(1);
  w->Check1->setChecked(true);
  {
    Print_Recorder rec;
    rec.FailWith("용지가 없습니다.");
    w->Print_Step();
  }
  EXPECT_EQ(script_->Messages().last(), "영수증을 인쇄하지 못했습니다.\n용지가 없습니다.");
  EXPECT_EQ(Default_PrinterName(), "일반프린터");
  // the supplier's copy is not tried after the patient's failed
  EXPECT_TRUE(w->Spyswe->GetText(4, 3).endsWith("(공급받는자용)"));
  // the older form's print the same
  w->SSTab1->setCurrentIndex(1);
  {
    Print_Recorder rec;
    rec.FailWith("프린터가 없습니다.");
    w->Print_Step();
  }
  EXPECT_EQ(script_->Messages().last(), "영수증을 인쇄하지 못했습니다.\n프린터가 없습니다.");
  EXPECT_EQ(Default_PrinterName(), "일반프린터");
}

TEST_F(YsPrintTest, OnlyYesHsSelectsThePreprintedFormWhateverTheTab) {
  auto w = Saved(1);
  w->Check1->setChecked(false);
  w->Spys->SetText(9, 3, "김환자");
  // The setting is compared exactly: a part of the word and the lower-case spelling both leave the
  // choice to the tab. With two tabs each, this makes eight prints.
  for (const char* s248 : {"", "YES", "yes-hs", "YES-HS"}) {
    for (int tab : {0, 1}) {
      SCOPED_TRACE(std::string(s248) + " tab " + std::to_string(tab));
      Setup_Ary(248) = s248;
      w->SSTab1->setCurrentIndex(tab);
      Print_Recorder rec;
      // The message list grows over the whole test, so only the difference across this one print
      // tells whether a message was added.
      const int before = int(script_->Messages().size());
      w->Print_Step();
      ASSERT_EQ(rec.Jobs().size(), 1u);
      const PageDocument& doc = rec.Jobs()[0].doc;
      const bool form = QString(s248) == "YES-HS";
      // Both signs are needed together: the character scale and the discharge mark that the form
      // draws on its first line.
      EXPECT_EQ(doc.ScaleMode() == PrintUnit::Characters && HasText(doc, "퇴  원"), form);
      if (!form && tab == 0) EXPECT_TRUE(HasText(doc, Ys_PrintTitle(1, false)));
      if (!form && tab == 1) EXPECT_TRUE(HasText(doc, "김환자"));
      // the grid print of the older form says it is done
      const bool done = !form && tab == 1;
      EXPECT_EQ(int(script_->Messages().size()) - before, done ? 1 : 0);
      if (done) EXPECT_EQ(script_->Messages().last(), "출력완료");
      EXPECT_EQ(rec.Jobs()[0].printer.name, "영수증프린터");
      EXPECT_EQ(Default_PrinterName(), "일반프린터");
    }
  }
}

// The recorder is shared by the three prints, so the job count is cumulative: 0 after the refusal,
// 1 after the older tab, 2 after the preprinted form. The last one prints from the current tab
// although nothing is saved, so the setting is looked at before the check for a stored receipt.
TEST_F(YsPrintTest, UnsavedCurrentFormIsRefusedButTheOlderFormPrintsAsItStands) {
  Frmys w(Bill(1));
  Print_Recorder rec;
  w.Print_Step();
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script_->Messages().last(), "저장하지 않은 영수증은 출력할 수 없습니다.\n\n영수증을 저장한 후 출력하세요.");
  w.SSTab1->setCurrentIndex(1);
  w.Print_Step();
  EXPECT_EQ(rec.Jobs().size(), 1u);
  w.SSTab1->setCurrentIndex(0);
  Setup_Ary(248) = "YES-HS";
  w.Print_Step();
  EXPECT_EQ(rec.Jobs().size(), 2u);
}

// --- the older form's grid print ------------------------------------------------------------------

TEST_F(YsPrintTest, OlderGridPrintTakesTheFootLineAndCopiesIntoThePrintGrid) {
  Frmys w(Bill(1));
  w.SSTab1->setCurrentIndex(1);
  Spread& g = *w.Spys;
  // Cell (36, 3) is the foot line. Its own text must survive when there is no file to take one
  // from.
  g.SetText(36, 3, "그대로");
  g.SetText(5, 3, "20261201-4");
  g.SetText(9, 5, "2026-12-01~2026-12-17");
  g.SetText(14, 3, "12000");
  g.SetText(20, 4, "초음파");
  g.SetText(20, 5, "30000");
  g.SetText(33, 5, "45000");
  g.SetText(35, 3, "45000");
  w.Check1->setChecked(false);
  Print_Recorder rec;
  // no file: the foot line stays
  w.Print_Step();
  EXPECT_EQ(g.GetText(36, 3), "그대로");
  ASSERT_EQ(rec.Jobs().size(), 1u);
  const PageDocument& alone = rec.Jobs()[0].doc;
  EXPECT_EQ(alone.Orientation(), QPageLayout::Portrait);
  // Finds the leftmost and topmost point of the page. A line may be drawn in either direction, so
  // both of its ends count. The start value lies beyond any real position, and the text check
  // below makes sure the page was not simply empty.
  double left = 1e9, top = 1e9;
  for (const PrintStep& s : alone.Steps()) {
    left = std::min(left, s.kind == PrintStep::Line ? std::min(s.x, s.x2) : s.x);
    top = std::min(top, s.kind == PrintStep::Line ? std::min(s.y, s.y2) : s.y);
  }
  EXPECT_GE(left, 720);
  EXPECT_GE(top, 1440);
  EXPECT_TRUE(HasText(alone, "그대로"));
  EXPECT_EQ(script_->Messages().last(), "출력완료");

  // the last line that is not blank
  WriteFile("c:\\qel\\ipysdef.ini", "첫 줄\r\n원장 홍길동\r\n   \r\n\r\n");
  w.Check1->setChecked(true);
  w.Print_Step();
  EXPECT_EQ(g.GetText(36, 3), "원장 홍길동");
  ASSERT_EQ(rec.Jobs().size(), 2u);
  // With the supplier's copy ticked the older form stays one job: both copies stand side by side
  // on a landscape page, unlike the current form's two jobs.
  EXPECT_EQ(rec.Jobs()[1].doc.Orientation(), QPageLayout::Landscape);
  const Spread& p = *w.spys2;
  // The supplier's half lies 6 columns to the right, so (9, 5) appears again at (9, 11). Cell (14,
  // 2) was not filled by the test and checks that the design's own labels are copied too.
  for (auto [r, c] : {std::pair{5, 3}, {9, 5}, {14, 3}, {20, 4}, {20, 5}, {33, 5}, {35, 3}, {36, 3}, {14, 2}}) {
    EXPECT_EQ(p.GetText(r, c), g.GetText(r, c)) << r << "," << c;
    EXPECT_EQ(p.GetText(r, c + 6), g.GetText(r, c)) << r << "," << c;  // the supplier's copy alike
  }
  EXPECT_TRUE(p.GetText(3, 2).endsWith("(공급받는자용)"));
  EXPECT_TRUE(p.GetText(3, 8).endsWith("(공급자용)"));
  EXPECT_TRUE(HasText(rec.Jobs()[1].doc, "원장 홍길동"));
  EXPECT_EQ(script_->Messages().last(), "출력완료");
}

// --- the preprinted form --------------------------------------------------------------------------

TEST_F(YsPrintTest, PreprintedFormDrawsEveryItemAtItsCharacterPlaceForBothCopies) {
  Spread g;
  Ys_OldDesign(g);
  g.SetText(8, 5, "내과");
  g.SetText(8, 3, "100");
  g.SetText(9, 3, "김환자");
  g.SetText(10, 3, "301");
  g.SetText(9, 5, "2026-11-28~2026-12-03");
  const std::pair<int, int> covered[] = {{7, 14},  {8, 15},  {10, 18}, {11, 19}, {12, 24}, {13, 20},
                                         {14, 21}, {16, 23}, {17, 25}, {19, 16}, {20, 17}, {23, 29}};
  for (const auto& [line, row] : covered) g.SetText(row, 3, QString::number(1000 + row));
  for (int i = 1; i <= 12; ++i) {
    g.SetText(13 + i, 4, QStringLiteral("비급여%1").arg(i));
    g.SetText(13 + i, 5, QString::number(100 * i));
  }
  g.SetText(29, 3, "1029");
  g.SetText(30, 5, "7800");
  g.SetText(33, 3, "50000");
  g.SetText(30, 3, "12000");
  g.SetText(33, 2, "19800");
  g.SetText(33, 4, "5000");
  g.SetText(33, 5, "14850");
  g.SetText(29, 5, "0");

  const PageDocument doc = Ys_FormDocument(g);
  EXPECT_EQ(doc.ScaleMode(), PrintUnit::Characters);
  const auto at = Places(doc);
  // Right-aligns in 11 characters: "7800" gets 7 spaces in front. Empty text becomes 11 spaces.
  auto r11 = [](const QString& t) { return (QString(11, ' ') + t).right(11); };
  std::map<std::pair<int, int>, QString> want = {
      {{0, 23}, "퇴  원"},
      {{3, 3}, "내과"},
      {{3, 29}, "100"},
      {{3, 51}, "김환자"},
      {{4, 3}, "301"},
      {{4, 30}, "26    11    28       26    12    03        6"},
      {{21, 27}, r11("7800")},
      {{23, 27}, r11("8,829")},
      {{8, 57}, r11("50000")},
      {{10, 57}, r11("12000")},
      {{12, 57}, r11("7800")},
      {{14, 57}, r11("19800")},
      {{16, 57}, r11("5000")},
      {{18, 57}, r11("14,900")},  // 148.5 hundreds, half up
      {{21, 45}, "2026        12        17"},
      {{22, 49}, "큐엘의원"},
  };
  for (const auto& [line, row] : covered) want[{line, 5}] = r11(QString::number(1000 + row));
  for (int i = 1; i <= 12; ++i) {
    want[{6 + i, 18}] = QStringLiteral("비급여%1").arg(i);
    want[{6 + i, 27}] = r11(QString::number(100 * i));
  }
  for (const auto& [place, text] : want) {
    ASSERT_TRUE(at.count(place)) << place.first << "," << place.second;
    EXPECT_EQ(at.at(place), text) << place.first << "," << place.second;
    // The second copy is the same drawing moved 84 columns to the right.
    const auto second = std::pair{place.first, place.second + 84};
    ASSERT_TRUE(at.count(second)) << place.first << "," << second.second;
    EXPECT_EQ(at.at(second), text);
  }
  // the last date on the first copy only; nothing else
  EXPECT_EQ(at.at({28, 83}), "2026        12        17");
  // 16 single places, 12 covered amounts and 12 items with name and amount make 52; twice that
  // plus the lone date is 105. An extra text anywhere on the page fails here.
  EXPECT_EQ(at.size(), want.size() * 2 + 1);
  for (const PrintStep& s : doc.Texts()) EXPECT_EQ(s.font.size, s.y == 0 ? 18 : 11) << s.text.toStdString();

  // line 19: the discount only when above 0
  for (auto [discount, shown] : {std::pair{"-100", false}, {"0", false}, {"", false}, {"250", true}}) {
    g.SetText(29, 5, discount);
    const auto m = Places(Ys_FormDocument(g));
    EXPECT_EQ(m.count({19, 18}) + m.count({19, 27}) + m.count({19, 102}) + m.count({19, 111}), shown ? 4u : 0u);
    if (shown) {
      EXPECT_EQ(m.at({19, 18}), "감면액");
      EXPECT_EQ(m.at({19, 27}), r11("250"));
    }
  }
}

TEST_F(YsPrintTest, PeriodLineAndAmountToReceive) {
  // Both end days count, and the leap day with them: 28 and 29 February and 1 March 2024 give 3.
  // The third period ends in a one-digit day, so its halves differ in length and the count is 0.
  struct Case {
    const char* period;
    const char* line;
  } periods[] = {
      {"2026-12-01~2026-12-17", "26    12    01       26    12    17        17"},
      {"2024-02-28~2024-03-01", "24    02    28       24    03    01        3"},
      {"2026-12-01~2026-12-1", "26    12    01       26    12    1        0"},  // another length: no days
  };
  for (const Case& c : periods) EXPECT_EQ(Ys_FormPeriod(c.period), QString::fromUtf8(c.line)) << c.period;
  // With no dates only the gaps remain: 4 + 4 + 7 + 4 + 4 + 8 = 31 spaces, then a day count of 0.
  EXPECT_EQ(Ys_FormPeriod(""), QString(31, ' ') + "0");

  Spread g;
  Ys_OldDesign(g);
  // Rounds to whole hundreds with halves away from zero, so 12350 gives 12,400 and -12350 gives
  // -12,400. An amount that rounds to 0, such as 40, is left blank.
  for (auto [due, shown] : {std::pair{"12349", "12,300"}, {"12350", "12,400"}, {"-12350", "-12,400"}, {"40", ""},
                            {"1234567", "1,234,600"}}) {
    g.SetText(33, 5, due);
    const auto m = Places(Ys_FormDocument(g));
    const QString text = (QString(11, ' ') + QString::fromUtf8(shown)).right(11);
    // A blank amount may be left out of the document or drawn as 11 spaces; both read the same
    // here.
    EXPECT_EQ(m.count({18, 57}) ? m.at({18, 57}) : QString(11, ' '), text) << due;
  }
}

// --- the older form: load and rounding ------------------------------------------------------------

TEST_F(YsPrintTest, OlderReceiptLoadsIntoTheSecondTabAndItsCodesOutsideTheFormArePassedOver) {
  const QString file = Setup_Ary(249) + ".mdb";
  Insert_Row(file, "Incmnh",
             {{"HDate", "2026-12-17"}, {"HCount", 4}, {"HNo", "20261217-4"}, {"hpno", "100"}, {"hpnm", "김환자"},
              {"hpart", "소아과 "}, {"hseday", "2026-12-01~2026-12-17"}, {"hprm", "301"}, {"hbno", "123-45-67890"},
              {"hbnm", "큐엘의원"}, {"hbaddr", "서울시"}, {"hdnm", "김원장"}, {"hday", "2026-12-17"}});
  // a receipt of the same date with another serial stays out
  Insert_Row(file, "Incmnh", {{"HDate", "2026-12-17"}, {"HCount", 5}, {"HNo", "20261217-5"}, {"hpno", "200"}});
  // Codes 1 to 41 in this table have a cell: 1 goes to row 14, 15 to row 28, while 19 and 34 bring
  // a text and an amount to rows 14 and 29. Codes 0, 42 and 111 have none, and their amounts 900
  // to 902 are chosen so that they can be searched for afterwards.
  const std::pair<int, int> rows[] = {{0, 900}, {1, 11}, {15, 12}, {18, 13}, {19, 14}, {34, 15}, {35, 16}, {36, 17},
                                      {37, 18}, {40, 19}, {41, 20}, {42, 901}, {111, 902}};
  for (const auto& [bno, val] : rows)
    Insert_Row(file, "Incmnb", {{"bDate", "2026-12-17"}, {"bcount", 4}, {"bno", bno}, {"btext", QStringLiteral("T%1").arg(bno)}, {"bval", val}});
  Insert_Row(file, "Incmnb", {{"bDate", "2026-12-17"}, {"bcount", 5}, {"bno", 2}, {"bval", 903}});

  Frmys w(Bill(1));
  // Code 17, which no row of this receipt supplies, is not needed to see the reset: the old text
  // must vanish simply because the load empties the grid first.
  w.Spys->SetText(30, 3, "이전 값");
  ASSERT_EQ(w.Spyslist->MaxRows(), 2);
  int row = 0;
  // The list pads the serial to three digits, so the stored 20261217-4 is looked up as
  // 20261217-004. Searching by number keeps the test independent of the list's order.
  for (int r = 1; r <= 2; ++r)
    if (w.Spyslist->GetText(r, 1) == "20261217-004") row = r;
  ASSERT_GT(row, 0);
  w.Spyslist_Click(1, row);
  EXPECT_EQ(w.SSTab1->currentIndex(), 1);
  const Spread& g = *w.Spys;
  EXPECT_EQ(g.GetText(5, 3), "20261217-4");
  // The stored department has an older name and a trailing space; it is shown under the present
  // name.
  EXPECT_EQ(g.GetText(8, 5), "소아청소년과");
  EXPECT_EQ(g.GetText(9, 5), "2026-12-01~2026-12-17");
  EXPECT_EQ(g.GetText(7, 5), "김원장");
  EXPECT_EQ(g.GetText(10, 5), "2026-12-17");
  EXPECT_EQ(g.GetText(14, 3), "11");
  EXPECT_EQ(g.GetText(28, 3), "12");
  EXPECT_EQ(g.GetText(31, 3), "13");
  EXPECT_EQ(g.GetText(14, 4), "T19");
  EXPECT_EQ(g.GetText(14, 5), "14");
  EXPECT_EQ(g.GetText(29, 4), "T34");
  EXPECT_EQ(g.GetText(29, 5), "15");
  EXPECT_EQ(g.GetText(30, 5), "16");
  EXPECT_EQ(g.GetText(31, 5), "17");
  EXPECT_EQ(g.GetText(33, 2), "18");
  EXPECT_EQ(g.GetText(33, 5), "19");
  EXPECT_EQ(g.GetText(35, 3), "20");
  EXPECT_EQ(g.GetText(30, 3), "");  // reset before the load
  // Searches the whole grid, because a code without a cell could land anywhere. 903 belongs to
  // serial 5 and would show that rows were picked by date alone.
  for (int r = 1; r <= g.MaxRows(); ++r)
    for (int c = 1; c <= g.MaxCols(); ++c)
      for (const char* stray : {"900", "901", "902", "903", "T0", "T42", "T111"})
        EXPECT_NE(g.GetText(r, c), stray) << r << "," << c;
  EXPECT_FALSE(w.Stored());

  // a current-form row afterwards resets the older form
  w.Spys->SetText(33, 5, "5");
  w.Spys->SetText(32, 5, "label");
  // Writes a current-form receipt straight to the file, past the window. Listys must then read the
  // list again, or the new row could not be found and clicked.
  Spread cur;
  Ys_Design(cur);
  Ys_Display(cur, Bill(1), 1);
  ASSERT_EQ(Incm_WriteNew(cur, QDate(2026, 12, 17), 6, 2, {}), 6);
  w.Listys();
  for (int r = 1; r <= w.Spyslist->MaxRows(); ++r)
    if (w.Spyslist->GetText(r, 1) == "20261217-006") w.Spyslist_Click(1, r);
  EXPECT_EQ(w.SSTab1->currentIndex(), 0);
  EXPECT_TRUE(w.Stored());
  EXPECT_EQ(w.Spys->GetText(33, 5), "");
  EXPECT_EQ(w.Spys->GetText(32, 5), "label");  // labels stay
}

// The two leading digits pick the rule; an empty setting and rule 10 act like 00. Rule 01 cuts
// toward zero (-150 to -100), while 02 goes up toward the larger number (-150 also to -100). The
// rounding rules take halves to the even step: under 03, 250 gives 200 and 350 gives 400; under
// 09, in steps of 500, 1250 gives 1000 and 1750 gives 2000.
TEST_F(YsPrintTest, AmountReceivedFollowsTheRuleOfSetting406) {
  struct Case {
    const char* rule;
    int32_t in, out;
  } cases[] = {
      {"01.100원 단위 절사", 12399, 12300}, {"01", -150, -100},   {"01", 99, 0},
      {"02.100원 단위 절상", 12301, 12400}, {"02", 12300, 12300}, {"02", -150, -100},
      {"03.100원 단위 반올림", 250, 200},   {"03", 350, 400},     {"03", 251, 300},    {"03", -250, -200},
      {"03", -350, -400},                   {"00.조건없음", 1234, 1230}, {"00", 1235, 1240}, {"00", 1225, 1220},
      {"00", -1235, -1240},                 {"", 1235, 1240},     {"", 1225, 1220},    {"10.처방일수로 수납액산정", 1235, 1240},
      {"04", 1239, 1230},                   {"05", 1231, 1240},   {"06", 1245, 1240},  {"07", 1499, 1000},
      {"08", 1001, 1500},                   {"09", 1250, 1000},   {"09", 1750, 2000},  {"11", 149, 100},
      {"12", 101, 150},                     {"13", 125, 100},     {"13", 75, 100},
  };
  for (const Case& c : cases) {
    Setup_Ary(406) = c.rule;
    EXPECT_EQ(Fun_Julsa(c.in), c.out) << c.rule << " " << c.in;
  }
  // on the grid: the amount to receive rounded into the amount received
  Setup_Ary(406) = "03";
  Frmys w(Bill(1));
  w.Spys->SetText(33, 5, "12,350");
  w.Spys->SetText(35, 3, "");
  // The event is sent once with true and once with false, and the amount must follow both times.
  // The comma in 12,350 is accepted: 123.5 hundreds go to the even 124, giving 12400.
  emit w.Spys->EditMode(33, 5, 0, true);
  EXPECT_EQ(w.Spys->GetText(35, 3), "12400");
  // Two roundings follow each other: 12250.5 becomes 12250, then 122.5 hundreds become 122. Had
  // the first step gone up to 12251, the result would be 12300.
  w.Spys->SetText(33, 5, "12250.5");  // 12250 after rounding to a whole won, half to even
  emit w.Spys->EditMode(33, 5, 0, false);
  EXPECT_EQ(w.Spys->GetText(35, 3), "12200");
}

}  // namespace
}  // namespace qel::test
