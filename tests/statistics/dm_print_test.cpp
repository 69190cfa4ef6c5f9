// The direct-mail window's prints beyond the list: address labels on the continuous form and the A4
// sheets, and the list and labels on the receipt printer, byte for byte.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QLineEdit>

#include "core/hook_table.h"
#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "statistics/dm/dm_labels.h"
#include "statistics/dm/dm_pos_print.h"
#include "statistics/dm/dm_select.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/frame/tbl_margins.h"
#include "statistics/frame/tbl_pos_port.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace dm_print_test {

QByteArray Cp(const char* utf8) { return Cp949_Encode(QString::fromUtf8(utf8)); }

class DmPrint : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    Setup_Ary(6) = "큐엘의원";
    Setup_Ary(7) = "06236";
    Setup_Ary(8) = "서울 강남구 테헤란로 1";
    Setup_Ary(10) = "02-555-1234";
    Setup_Ary(139) = "0";
    Setup_Ary(199) = "0";
    Tbl_MarginLeft[51] = 0;
    Tbl_MarginTop[51] = 0;
    hooks_ = TableProgram_Hooks();
    Dm_Grid_Layout(grid_);
  }
  void TearDown() override {
    hooks_.Clear();
    Tbl_MarginLeft[51] = 0;
    Tbl_MarginTop[51] = 0;
  }
  static void Rows(Spread& g, const std::vector<DmRow>& rows) {
    DmResult r;
    r.rows = rows;
    Dm_Grid_Append(g, r);
  }
  // n patients "환자1".."환자n" with distinct addresses
  static void Patients(Spread& g, int n) {
    std::vector<DmRow> rows;
    for (int i = 1; i <= n; ++i)
      rows.push_back({QString::number(i), QString("환자%1").arg(i), "", "06236", QString("서울 강남구 %1호").arg(i), "메모"});
    Rows(g, rows);
  }
  static std::vector<PrintStep> TextsOf(const PageDocument& doc, const QString& text) {
    std::vector<PrintStep> out;
    for (const PrintStep& s : doc.Texts())
      if (s.text == text) out.push_back(s);
    return out;
  }
  TempRoot root_{true};
  HookTable hooks_;
  Spread grid_{0, DmCol::Count};
};

TEST_F(DmPrint, PortOfSettingByItsFirstCharacter) {
  const std::pair<const char*, const char*> cases[] = {{"", "LPT1."},  {"0", "LPT1."}, {"4", "LPT1."}, {"6", "LPT1."},
                                                       {"A1", "LPT1."}, {"1", "LPT2."}, {"5x", "LPT2."}, {"2", ""},
                                                       {"3", ""},      {"7", ""},      {"9", ""}};
  for (const auto& [value, port] : cases) {
    Setup_Ary(139) = value;
    EXPECT_EQ(Tbl_PosPort_Dm(), port) << value;
  }
}

TEST_F(DmPrint, ReceiptListByModeCutAtFortyBytes) {
  Rows(grid_, {{"1", "김가", "02-1", "06236", "서울 1호", "단골 고객"},
               {"2", "나", "02-2", "06236", "서울 2호", ""},
               {"123", "가나다라", "010-1234-5678", "06236", "서울 3호", "긴메모내용입니다 뒤"},
               {"4", "라", "02-4", "06236", "서울 4호", "띄어쓰기없음"}});
  grid_.SetValue(2, DmCol::NoPrint, "1");
  const QByteArray lines = Cp("1 김가 02-1 단골 \r\n") +
                           // 니 would be split at byte 40: left out, one blank in its place
                           Cp("123 가나다라 010-1234-5678 긴메모내용입 \r\n") + Cp("4 라 02-4 \r\n");
  const QByteArray feed = "\r\n\r\n\r\n\r\n\r\n";
  EXPECT_EQ(Dm_PosBytes(grid_, false, false, 0), lines + feed + QByteArray("\x1bP0", 3));
  EXPECT_EQ(Dm_PosBytes(grid_, false, false, 3), lines + feed + QByteArray("\x1bP\0", 3));
  EXPECT_EQ(Dm_PosBytes(grid_, false, false, 1), lines);  // no feed, no cut
  EXPECT_EQ(Dm_PosBytes(grid_, false, false, 2), lines);
  // start on row 3, end on row 4
  grid_.SetValue(3, DmCol::Start, "1");
  EXPECT_EQ(Dm_PosBytes(grid_, false, false, 1), Cp("123 가나다라 010-1234-5678 긴메모내용입 \r\n") + Cp("4 라 02-4 \r\n"));
  // an end above the start prints nothing
  grid_.SetValue(1, DmCol::End, "1");
  EXPECT_TRUE(Dm_PosBytes(grid_, false, false, 0).isEmpty());
}

TEST_F(DmPrint, ReceiptLabelsByModeWithAndWithoutSender) {
  Rows(grid_, {{"1", "김가", "", "06236", "서울 1호", "메모"}, {"2", "나", "", "13000", "부산 2호", ""}});
  const QByteArray pad(20, ' '), so("\x0e"), feed("\r\n\r\n\r\n\r\n\r\n");
  const QByteArray cut0("\x1bP0", 3), cut3 = QByteArray("\x1bP\0", 3) + "\r\n";
  auto plain = [&](const QByteArray& cut, const char* addr, const char* name, const char* post) {
    return Cp(addr) + "\r\n" + pad + so + Cp(name) + "\r\n" + pad + so + post + "\r\n" + feed + cut;
  };
  // mode 0: the next address follows the cut code on the same line
  EXPECT_EQ(Dm_PosBytes(grid_, true, false, 0), plain(cut0, "서울 1호", "김가", "06236") + plain(cut0, "부산 2호", "나", "13000"));
  const QByteArray sender3 = feed + cut3 + Cp("메모") + "\r\n" + so + "06236\r\n" + Cp("서울 강남구 테헤란로 1") + "\r\n" +
                             "02-555-1234\r\n" + "     " + so + Cp("큐엘의원") + "\r\n";
  grid_.SetValue(2, DmCol::NoPrint, "1");
  EXPECT_EQ(Dm_PosBytes(grid_, true, true, 3), Cp("서울 1호") + "\r\n" + pad + so + Cp("김가") + "\r\n" + pad + so + "06236\r\n" +
                                                   sender3 + feed + cut3);
  // modes 1 and 2: every piece ends LF CR LF, the wide pieces between ESC "!" 0x20 and ESC "!" NUL
  const QByteArray end("\n\r\n"), rule(40, '-');
  auto wide = [](const QByteArray& b) { return QByteArray("\x1b!\x20", 3) + b + "\n" + QByteArray("\x1b!\0", 3); };
  const QByteArray head = Cp("서울 1호") + end + pad + wide(Cp("김가")) + end + pad + wide("06236") + end;
  const QByteArray tail = end + rule + end + end;
  EXPECT_EQ(Dm_PosBytes(grid_, true, false, 1), head + tail);
  EXPECT_EQ(Dm_PosBytes(grid_, true, true, 2), head + end + Cp("메모") + end + end + rule + end + end + wide(so + "06236") + end +
                                                   Cp("서울 강남구 테헤란로 1") + end + "02-555-1234" + end + "     " +
                                                   wide(so + Cp("큐엘의원")) + end + tail);
  // any other mode passes every row over
  EXPECT_TRUE(Dm_PosBytes(grid_, true, true, 4).isEmpty());
}

TEST_F(DmPrint, ReceiptPrintThroughTheWindow) {
  Dialog_Script script;
  Print_Recorder rec;
  FrmTbl6 w;
  Rows(*w.SpTbl, {{"1", "김가", "02-1", "06236", "서울 1호", ""}, {"2", "나", "02-2", "06236", "서울 2호", ""},
                  {"3", "다", "02-3", "06236", "서울 3호", ""}, {"4", "라", "02-4", "06236", "서울 4호", ""},
                  {"5", "마", "02-5", "06236", "서울 5호", ""}});
  w.SpTbl_ButtonClicked(DmCol::Start, 3);
  w.SpTbl_ButtonClicked(DmCol::End, 5);
  w.SpTbl->SetValue(4, DmCol::NoPrint, "1");
  w.Combo4->setCurrentIndex(1);  // "POS일반"
  w.Combo4_Click();
  Setup_Ary(199) = "1";
  w.SpCmd_Click(1);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(rec.Jobs()[0].raw);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT1.");
  EXPECT_EQ(rec.Jobs()[0].bytes, Cp("3 다 02-3 \r\n5 마 02-5 \r\n"));
  // labels on the second port; the stock list keeps its choice while disabled: the sender label follows
  rec.Clear();
  Setup_Ary(139) = "5";
  Setup_Ary(199) = "0";
  w.Combo1->setCurrentIndex(1);
  w.Combo4->setCurrentIndex(2);  // "POS라벨"
  w.Combo4_Click();
  EXPECT_FALSE(w.Combo1->isEnabled());
  w.SpCmd_Click(1);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(rec.Jobs()[0].port, "LPT2.");
  EXPECT_EQ(rec.Jobs()[0].bytes, Dm_PosBytes(*w.SpTbl, true, true, 0));
  EXPECT_EQ(rec.Jobs()[0].bytes.count(Cp("큐엘의원")), 2);
  EXPECT_TRUE(script.Messages().isEmpty());
  // a setting that names no port prints nothing and says so
  rec.Clear();
  for (const char* value : {"2", "3"}) {
    Setup_Ary(139) = value;
    w.SpCmd_Click(1);
    EXPECT_TRUE(rec.Jobs().empty());
    EXPECT_EQ(script.Messages().last(), Tbl_PosNoPortText());
  }
  // a port that refuses the job is told, not passed over in silence
  Setup_Ary(139) = "0";
  rec.FailWith("포트 오류");
  w.SpCmd_Click(1);
  EXPECT_EQ(script.Messages().last(), "포트 오류");
  // an empty grid prints nothing and says nothing
  const qsizetype said = script.Messages().size();
  w.SpTbl->SetMaxRows(0);
  w.SpCmd_Click(1);
  EXPECT_EQ(script.Messages().size(), said);
}

TEST_F(DmPrint, ContinuousFormTwelveLabelsAPage) {
  Patients(grid_, 14);
  grid_.SetValue(3, DmCol::NoPrint, "1");  // leaves no gap
  const PageDocument doc = Dm_Dot12_Document(grid_, 0, 0);
  ASSERT_EQ(doc.PageCount(), 2);
  // label 1 at the top left, 2 beside it, 3 (patient 4) below the first
  const auto name1 = TextsOf(doc, "환자1"), name2 = TextsOf(doc, "환자2"), name4 = TextsOf(doc, "환자4");
  ASSERT_EQ(name1.size(), 1u);
  EXPECT_EQ(name1[0].x, (6 + 25) * 120.0);
  EXPECT_EQ(name1[0].y, 3 * 240.0);
  EXPECT_EQ(name1[0].font, (PrintFont{"굴림체", 15, true}));
  EXPECT_EQ(name2[0].x, (56 + 25) * 120.0);
  EXPECT_EQ(name4[0].x, (6 + 25) * 120.0);
  EXPECT_EQ(name4[0].y, (9 + 3) * 240.0);
  EXPECT_TRUE(TextsOf(doc, "환자3").empty());
  // the address in two blocks of 30 characters, the honorific after the name, lower, the postal code
  const auto addr = TextsOf(doc, QString("서울 강남구 1호").leftJustified(30, ' '));
  ASSERT_EQ(addr.size(), 1u);
  EXPECT_EQ(addr[0].x, 11 * 120.0);
  EXPECT_EQ(addr[0].font, (PrintFont{"굴림체", 10, false}));
  const std::vector<PrintStep> all = doc.Texts();
  auto it = std::find_if(all.begin(), all.end(), [](const PrintStep& s) { return s.text == "환자1"; });
  ASSERT_NE(it + 1, all.end());
  EXPECT_EQ((it + 1)->text, " 님 귀하");
  EXPECT_GT((it + 1)->x, it->x);
  EXPECT_EQ((it + 1)->y, 3.5 * 240);
  EXPECT_EQ((it + 1)->font, (PrintFont{"굴림체", 10, false}));
  EXPECT_EQ((it + 2)->text, "06236");
  EXPECT_EQ((it + 2)->y, 5 * 240.0);
  // the 13th label (patient 14) opens page 2 at the top left
  const auto name14 = TextsOf(doc, "환자14");
  ASSERT_EQ(name14.size(), 1u);
  EXPECT_EQ(name14[0].page, 2);
  EXPECT_EQ(name14[0].x, name1[0].x);
  EXPECT_EQ(name14[0].y, name1[0].y);
  EXPECT_EQ(TextsOf(doc, "환자13")[0].page, 1);
  // twelve labels fill one page and leave no empty one; margins move every label
  Spread twelve(0, DmCol::Count);
  Dm_Grid_Layout(twelve);
  Patients(twelve, 12);
  EXPECT_EQ(Dm_Dot12_Document(twelve, 0, 0).PageCount(), 1);
  const PageDocument moved = Dm_Dot12_Document(twelve, 3, 2);
  EXPECT_EQ(TextsOf(moved, "환자1")[0].x, (3 + 25) * 120.0);
  EXPECT_EQ(TextsOf(moved, "환자2")[0].x, (53 + 25) * 120.0);
  EXPECT_EQ(TextsOf(moved, "환자1")[0].y, (2 + 3) * 240.0);
  // marks: rows 5 to 8 only
  twelve.SetValue(5, DmCol::Start, "1");
  twelve.SetValue(8, DmCol::End, "1");
  const PageDocument range = Dm_Dot12_Document(twelve, 0, 0);
  EXPECT_EQ(TextsOf(range, "환자5")[0].x, name1[0].x);
  int names = 0;
  for (const PrintStep& s : range.Texts()) names += s.text.startsWith("환자");
  EXPECT_EQ(names, 4);
}

TEST_F(DmPrint, ContinuousFormMemoLabelCarriesTheClinic) {
  Rows(grid_, {{"1", "김가", "", "06236", "서울 1호", "생일 축하"}, {"2", "나", "", "13000", "부산 2호", ""}});
  const PageDocument doc = Dm_Dot12Memo_Document(grid_, 0, 0);
  const auto at = [&](const QString& text) {
    const auto s = TextsOf(doc, text);
    EXPECT_FALSE(s.empty()) << text.toStdString();
    return s.empty() ? PrintStep{} : s[0];
  };
  EXPECT_EQ(at("김가").x, 31 * 120.0);
  const PrintStep addr = at(QString("서울 1호").leftJustified(40, ' '));
  EXPECT_EQ(addr.x, 56 * 120.0);
  EXPECT_TRUE(addr.font.bold);
  EXPECT_EQ(at(QString("생일 축하").leftJustified(40, ' ')).y, 1.5 * 240);
  EXPECT_EQ(at("06236").x, 31 * 120.0);  // the patient's postal code; the clinic's is the memo label's
  EXPECT_EQ(TextsOf(doc, "06236").size(), 3u);  // and the clinic's on each memo label
  const PrintStep street = at(QString("서울 강남구 테헤란로 1").leftJustified(40, ' '));
  EXPECT_EQ(street.y, 4 * 240.0);
  EXPECT_FALSE(street.font.bold);
  EXPECT_EQ(at("Tel:02-555-1234").y, 5 * 240.0);
  const PrintStep clinic = at("큐엘의원");
  EXPECT_EQ(clinic.x, 76 * 120.0);
  EXPECT_EQ(clinic.font, (PrintFont{"굴림체", 12, true}));
  // the second pair 8 cells below the first
  EXPECT_EQ(at("나").y, (8 + 3) * 240.0);
}

TEST_F(DmPrint, TwentyFourLabelSheet) {
  Patients(grid_, 12);
  const PageDocument doc = Dm_A4x24_Document(grid_, 0, 0);
  EXPECT_EQ(doc.PageCount(), 1);
  const double xs[] = {2, 33, 65};
  for (int i = 1; i <= 12; ++i) {
    const auto name = TextsOf(doc, QString("환자%1").arg(i));
    ASSERT_EQ(name.size(), 1u);
    EXPECT_EQ(name[0].x, (xs[(i - 1) % 3] + 7) * 120) << i;
    EXPECT_EQ(name[0].y, (8 * ((i - 1) / 3) + 5) * 240.0) << i;
    EXPECT_EQ(name[0].font, (PrintFont{"굴림체", 11, true}));
  }
  const auto addr = TextsOf(doc, QString("서울 강남구 1호").leftJustified(22, ' '));
  ASSERT_EQ(addr.size(), 1u);
  EXPECT_EQ(addr[0].y, 2.5 * 240);
  EXPECT_EQ(addr[0].font.size, 9);
  const auto post = TextsOf(doc, "06236");
  ASSERT_EQ(post.size(), 12u);
  EXPECT_EQ(post[0].x, 12 * 120.0);
  EXPECT_EQ(post[0].y, 7 * 240.0);
  const auto honour = TextsOf(doc, " 님 귀하");
  ASSERT_EQ(honour.size(), 12u);
  EXPECT_EQ(honour[0].y, 5 * 240.0);
  // the 25th label (the second batch's 13th) opens a second page at the top left
  Patients(grid_, 13);
  const PageDocument more = Dm_A4x24_Document(grid_, 0, 0);
  EXPECT_EQ(more.PageCount(), 2);
  const auto last = TextsOf(more, "환자13");
  ASSERT_EQ(last.size(), 1u);
  EXPECT_EQ(last[0].page, 2);
  EXPECT_EQ(last[0].x, 9 * 120.0);
  EXPECT_EQ(last[0].y, 5 * 240.0);
}

TEST_F(DmPrint, A4SheetsTwoLabelsARow) {
  Spread label;
  Rows(grid_, {{"1", "김가", "", "06236", " 서울 1호 ", "메모1"},
               {"2", "  ", "", "06237", "서울 2호", ""},  // no name: no label, no gap
               {"3", "나", "", "06238", "서울 3호", ""},
               {"4", "다", "", "06239", "서울 4호", "메모4"}});
  Dm_A4Sheet_Fill(label, grid_, 1, false);
  ASSERT_EQ(label.MaxCols(), 4);
  EXPECT_EQ(label.ColWidth(1), 0);
  EXPECT_EQ(label.ColWidth(2), 43);
  EXPECT_EQ(label.ColWidth(3), 4);
  ASSERT_EQ(label.MaxRows(), 6);
  EXPECT_EQ(label.GetText(1, 2), "서울 1호");
  EXPECT_EQ(label.GetText(2, 2), "  김가 귀하");
  EXPECT_EQ(label.GetText(3, 2), "06236  ");
  EXPECT_EQ(label.GetText(2, 4), "    나 귀하");
  EXPECT_EQ(label.GetText(3, 4), "06238");
  EXPECT_EQ(label.GetText(5, 2), "  다 귀하");
  EXPECT_TRUE(label.GetText(5, 4).isEmpty());
  const CellFormat name = label.Format(2, 2), post = label.Format(3, 4), addr = label.Format(1, 2);
  EXPECT_TRUE(name.bold);
  EXPECT_EQ(name.fontSize, 16);
  EXPECT_EQ(post.hAlign, Spread::AlignRight);
  EXPECT_EQ(addr.fontSize, 11);
  EXPECT_FALSE(addr.bold);
  EXPECT_DOUBLE_EQ(label.RowHeight(1) + label.RowHeight(2) + label.RowHeight(3), 113);
  // 16 labels: lower rows; the memo: one patient a row, the memo label on the right
  Dm_A4Sheet_Fill(label, grid_, 2, true);
  ASSERT_EQ(label.MaxRows(), 9);
  EXPECT_DOUBLE_EQ(label.RowHeight(4) + label.RowHeight(5) + label.RowHeight(6), 100.6);
  EXPECT_EQ(label.GetText(2, 2), "  김가 귀하");
  EXPECT_EQ(label.GetText(1, 4), "  메모1");
  EXPECT_EQ(label.GetText(2, 4), "  ");
  EXPECT_EQ(label.GetText(3, 4), "큐엘의원 TEL:02-555-1234");
  EXPECT_EQ(label.Format(3, 4).fontSize, 12);
  EXPECT_EQ(label.GetText(4, 2), "서울 3호");
  // addresses wrap at blanks within the label's width
  Spread grid2(0, DmCol::Count);
  Dm_Grid_Layout(grid2);
  const QString longAddr = "서울특별시 강남구 테헤란로 123 큐엘빌딩 10층 1001호 (역삼동, 큐엘아파트)";
  Rows(grid2, {{"1", "김가", "", "06236", longAddr, "  "}});
  Dm_A4Sheet_Fill(label, grid2, 1, true);
  EXPECT_TRUE(label.Format(1, 2).multiLine);
  const PageDocument sheet = Grid_PrintDocument(label, Dm_A4Sheet_Print("0", "0"));
  QStringList lines;
  double lastY = -1;
  for (const PrintStep& s : sheet.Texts()) {
    if (s.x > 283.5 + 43 * 120) continue;  // the left label only
    if (s.y < 400 + 38 * 20) {
      lines << s.text;
      EXPECT_LE(Text_WidthTwips(s.font, s.text), 43 * 120.0) << s.text.toStdString();
      EXPECT_GT(s.y, lastY);
      lastY = s.y;
    }
  }
  ASSERT_GE(lines.size(), 2);
  EXPECT_EQ(lines.join(' '), longAddr);
  // margins: 0 in the fields prints at 283.5 and 400 twips, each unit 100 more
  const GridPrint p = Dm_A4Sheet_Print("0", "0");
  EXPECT_EQ(p.leftMargin, 283.5);
  EXPECT_EQ(p.topMargin, 400);
  EXPECT_FALSE(p.colHeaders || p.rowHeaders || p.gridLines || p.border);
  EXPECT_EQ(Dm_A4Sheet_Print("3cm", "").leftMargin, 583.5);
}

TEST_F(DmPrint, LabelPrintsThroughTheWindow) {
  Dialog_Script script;
  Print_Recorder rec;
  FrmTbl6 w;
  Patients(*w.SpTbl, 3);
  w.Combo4->setCurrentIndex(3);  // "라벨용지"
  w.Combo4_Click();
  struct Case {
    int stock, content;
    const char* expect;  // a text of the job
  };
  const Case cases[] = {{0, 0, " 님 귀하"}, {0, 1, "Tel:02-555-1234"}, {1, 0, "  환자1 귀하"}, {2, 1, "큐엘의원 TEL:02-555-1234"},
                        {3, 0, " 님 귀하"}};
  for (const Case& c : cases) {
    rec.Clear();
    w.Combo1->setCurrentIndex(c.stock);
    w.Combo3->setCurrentIndex(c.content);
    w.SpCmd_Click(1);
    ASSERT_EQ(rec.Jobs().size(), 1u) << c.stock << c.content;
    EXPECT_FALSE(rec.Jobs()[0].raw);
    EXPECT_FALSE(TextsOf(rec.Jobs()[0].doc, c.expect).empty()) << c.stock << c.content;
  }
  // the A4 sheet prints at the margins typed in the window
  rec.Clear();
  w.Combo1->setCurrentIndex(1);
  w.Combo3->setCurrentIndex(0);
  w.txtMargin[0]->setText("2");
  w.txtMargin[1]->setText("1");
  w.SpCmd_Click(1);
  ASSERT_EQ(rec.Jobs().size(), 1u);
  double left = 1e9, top = 1e9;
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) left = std::min(left, s.x), top = std::min(top, s.y);
  EXPECT_GE(left, 483.5);
  EXPECT_GE(top, 500);
  // a printer that refuses the job is named
  rec.FailWith("프린터가 없습니다");
  w.SpCmd_Click(1);
  EXPECT_EQ(script.Messages().last(), "프린터가 없습니다");
  // 24 labels with the memo print nothing
  rec.Clear();
  w.Combo1->setCurrentIndex(3);
  w.Combo3->setCurrentIndex(1);
  w.SpCmd_Click(1);
  EXPECT_TRUE(rec.Jobs().empty());
}

}  // namespace dm_print_test
}  // namespace qel::test
