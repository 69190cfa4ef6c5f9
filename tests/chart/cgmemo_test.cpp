// The claim-memo window: the memo and symptom lines cut into order rows and written back into the
// chart's order grid, the window opened over the chart with its tabs and keys, and the chart panel
// that opens it.
#include <QCheckBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "chart/frm_cgmemo.h"
#include "chart/order_grid.h"
#include "chart/visit_details.h"
#include "core/records/master_records.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_keys.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

// A row holds 26 display bytes, and a Hangul character takes two of them, so 13 Hangul fill a row
// exactly as 26 Latin letters do. Line breaks also end a piece; the blanks around a piece are
// trimmed and blank lines leave no row behind.
TEST(CgMemoPieces, CutByDisplayBytes) {
  const QString a26(26, QLatin1Char('a'));
  const struct {
    QString text;
    QStringList pieces;
  } cases[] = {
      {a26, {a26}},
      {a26 + "b", {a26, "b"}},
      // a Hangul character on bytes 26 and 27 opens the second row
      {QString(25, 'a') + QStringLiteral("가나"), {QString(25, 'a'), QStringLiteral("가나")}},
      {QString(13, QChar(0xAC00)), {QString(13, QChar(0xAC00))}},
      {QStringLiteral("  첫줄 \r\n\r\n   \r\n둘째"), {QStringLiteral("첫줄"), QStringLiteral("둘째")}},
      {QString(26, ' ') + "x", {"x"}},  // a piece of blanks is dropped
      {QString(), {}},
  };
  for (const auto& c : cases) EXPECT_EQ(CgMemo_Pieces(c.text), c.pieces) << c.text.toStdString();
}

// Ten rows, of which 8 to 10 start out free. Rows 3 and 7 carry the memo code in different letter
// case and row 4 is a symptom line, with a name but no code. Row 1 is blank in the middle of the
// used area, so it shows whether a write disturbs rows that are not its own.
class CgMemoGrid : public ::testing::Test {
 protected:
  void SetUp() override {
    Put(1, "", "");
    Put(2, "640001", "약");
    Put(3, "Memo1", "메모 하나");
    Put(4, "", "증상 하나");
    Put(5, " memo1", "앞에 빈칸");  // not the memo code
    Put(6, "640002", "약 둘");
    Put(7, "MEMO1", "마지막 줄");
  }
  void Put(int r, const QString& code, const QString& name) {
    g_.SetText(r, OrdCol::Code, code);
    g_.SetText(r, OrdCol::Name, name);
  }
  // One "code|name" string per row; a blank row reads as "|", so a comparison also covers the
  // position and number of empty rows.
  QStringList Rows() const {
    QStringList out;
    for (int r = 1; r <= g_.MaxRows(); ++r)
      out << g_.GetText(r, OrdCol::Code) + "|" + g_.GetText(r, OrdCol::Name);
    return out;
  }
  Spread g_{10, 35};
  std::vector<int> entered_;
  // Stands in for the chart's own handling of a filled row and records the row numbers it is
  // called with.
  std::function<void(int)> enter_ = [this](int row) { entered_.push_back(row); };
};

TEST_F(CgMemoGrid, ReadTheTabsLines) {
  EXPECT_EQ(CgMemo_ReadText(g_, CgTab::Memo, "memo1"), QStringLiteral("메모 하나\r\n마지막 줄"));
  Put(10, "mEmO1", QStringLiteral("끝 줄"));  // the grid's last row counts too
  EXPECT_EQ(CgMemo_ReadText(g_, CgTab::Memo, "memo1"), QStringLiteral("메모 하나\r\n마지막 줄\r\n끝 줄"));
  Put(10, "", "");
  // A row counts as a symptom when its code is blank and its name is not: row 4 qualifies, the
  // fully blank row 1 does not.
  EXPECT_EQ(CgMemo_ReadText(g_, CgTab::Symptom, "memo1"), QStringLiteral("증상 하나"));
  // An empty memo code must match nothing, or the symptom in row 4, whose code is blank, would be
  // read as a memo.
  EXPECT_EQ(CgMemo_ReadText(g_, CgTab::Memo, ""), QString());
}

// Unchanged text: the memo rows leave their places and follow the last used row.
TEST_F(CgMemoGrid, WriteBackMovesTheRowsToTheEnd) {
  int next = 0;
  // Seven rows are in use. Taking out memo rows 3 and 7 leaves five, so the two lines land in rows
  // 6 and 7 and the next free row is 8.
  ASSERT_TRUE(CgMemo_WriteBack(g_, CgTab::Memo, CgMemo_ReadText(g_, CgTab::Memo, "memo1"), "memo1", enter_, &next));
  // The rewritten rows carry the code as passed in, "memo1", not the spelling they had before. The
  // blank row 1 keeps its place.
  EXPECT_EQ(Rows(), QStringList({"|", "640001|약", "|증상 하나", " memo1|앞에 빈칸", "640002|약 둘", "memo1|메모 하나",
                                 "memo1|마지막 줄", "|", "|", "|"}));
  EXPECT_EQ(entered_, std::vector<int>({6, 7}));
  EXPECT_EQ(next, 8);
  EXPECT_EQ(g_.ActiveRow(), 8);
  EXPECT_EQ(g_.ActiveCol(), OrdCol::Code);
}

TEST_F(CgMemoGrid, SymptomsWriteBack) {
  // Removing row 4 leaves six used rows, so writing starts at row 7. Fourteen Hangul are 28 bytes
  // and split into 13 and 1, which makes three rows with a blank code.
  ASSERT_TRUE(CgMemo_WriteBack(g_, CgTab::Symptom, QStringLiteral("기침\r\n") + QString(14, QChar(0xAC00)), "memo1",
                               enter_));
  EXPECT_EQ(Rows(), QStringList({"|", "640001|약", "Memo1|메모 하나", " memo1|앞에 빈칸", "640002|약 둘",
                                 "MEMO1|마지막 줄", "|기침", "|" + QString(13, QChar(0xAC00)), "|가", "|"}));
  EXPECT_EQ(entered_, std::vector<int>({7, 8, 9}));
}

// More pieces than free rows: nothing is removed or written.
TEST_F(CgMemoGrid, NoRoomLeavesTheGrid) {
  const QStringList before = Rows();
  // The rows given up by the old memo count as room: ten rows less the five that stay leave five.
  // Six pieces are therefore refused, while the five written below fill the grid to its last row.
  EXPECT_FALSE(CgMemo_WriteBack(g_, CgTab::Memo, "1\r\n2\r\n3\r\n4\r\n5\r\n6", "memo1", enter_));
  EXPECT_EQ(Rows(), before);
  EXPECT_TRUE(entered_.empty());
  EXPECT_TRUE(CgMemo_WriteBack(g_, CgTab::Memo, "1\r\n2\r\n3\r\n4\r\n5", "memo1", enter_));
  EXPECT_EQ(g_.GetText(10, OrdCol::Name), "5");
}

class CgMemoWindow : public ChartTest {
 protected:
  frmchart& OpenPatient() {
    DurInstalled(true);
    frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
    EXPECT_FALSE(w.Unloaded());
    // Setup entry 446 holds the user code that marks memo rows. It is lower case here and upper
    // case in the grid, so the window has to match without regard to case.
    Setup_Ary(446) = QStringLiteral("memo1");
    Clear_Medi();
    Rec_Medi.code = QStringLiteral("MEMO1");
    Rec_Medi.nmk[5] = QStringLiteral("명세서메모");
    EXPECT_EQ(Save_Data(15, QStringLiteral("MEMO1"), Db_Medi + QStringLiteral(".mdb"), 1), 0);
    DbError e;
    // The details tab saves into this database, which the test reads back through AskMemo_Read.
    EXPECT_TRUE(AskMemo_CreateDb(AskMemo_Path(), &e)) << e.text.toStdString();
    Spread& g = *w.ChtSp[ChtGrid::Order];
    g.SetText(2, OrdCol::Code, "640001");
    g.SetText(2, OrdCol::Name, QStringLiteral("약"));
    g.SetText(3, OrdCol::Code, "MEMO1");
    g.SetText(3, OrdCol::Name, QStringLiteral("예전 메모"));
    g.SetText(4, OrdCol::Code, "640001");
    g.SetText(4, OrdCol::Name, QStringLiteral("약"));
    g.SetText(5, OrdCol::Name, QStringLiteral("두통"));
    return w;
  }
};

TEST_F(CgMemoWindow, MemoTabWritesIntoTheOrderGrid) {
  frmchart& w = OpenPatient();
  const auto shown = script_->Shown().size();
  // The window is modal, so its steps are queued before frmCgmemo_Show; the checks after that call
  // see the grid once the window has closed.
  script_->Modal([&](QWidget* win) {
    auto* m = static_cast<frmCgmemo*>(win);
    EXPECT_EQ(m->windowTitle(), QStringLiteral("청구메모 입력"));
    EXPECT_EQ(m->txtCgmemo[0]->toPlainText(), QStringLiteral("예전 메모"));
    EXPECT_EQ(m->txtCgmemo[1]->toPlainText(), QStringLiteral("두통"));
    EXPECT_FALSE(m->txtCgmemo[2]->isVisible());
    m->Pan_Click(CgTab::Memo);
    EXPECT_TRUE(m->Panbody[0]->isVisible());
    EXPECT_FALSE(m->Panbody[2]->isVisible());
    // 27 letters are one more than a row holds, so with the first line this makes three rows.
    m->txtCgmemo[0]->setPlainText(QStringLiteral("새 메모\n") + QString(27, 'x'));
    m->Command1[0]->click();
    EXPECT_FALSE(m->isVisible());
  });
  frmCgmemo_Show(w);
  Spread& g = *w.ChtSp[ChtGrid::Order];
  // The old memo leaves row 3 and the rows below move up by one: the order from row 4 is now in 3
  // and the symptom from 5 in 4. The three pieces take rows 5 to 7, and the cursor waits in row 8.
  EXPECT_EQ(g.GetText(3, OrdCol::Code), "640001");
  EXPECT_EQ(g.GetText(4, OrdCol::Name), QStringLiteral("두통"));
  EXPECT_EQ(CgMemo_ReadText(g, CgTab::Memo, "memo1"),
            QStringLiteral("새 메모\r\n") + QString(26, 'x') + QStringLiteral("\r\nx"));
  EXPECT_EQ(g.GetText(5, OrdCol::Name), QStringLiteral("새 메모"));
  EXPECT_EQ(g.GetText(7, OrdCol::Name), "x");
  EXPECT_EQ(g.ActiveRow(), 8);
  EXPECT_EQ(script_->Shown().size(), shown + 1);  // the window only: no message
  EXPECT_EQ(ChartIni_Get(QStringLiteral("청구메모탭"), "idx", "?"), "0");
}

TEST_F(CgMemoWindow, NoUserCodeStopsTheMemoTabOnly) {
  frmchart& w = OpenPatient();
  // A code of blanks counts as none, so the existing MEMO1 row is not loaded into the memo box
  // either.
  Setup_Ary(446) = QStringLiteral("  ");
  script_->Modal([&](QWidget* win) {
    auto* m = static_cast<frmCgmemo*>(win);
    EXPECT_EQ(m->txtCgmemo[0]->toPlainText(), QString());
    m->Pan_Click(CgTab::Memo);
    m->txtCgmemo[0]->setPlainText("memo");
    // The refused write keeps the window open, so the typed text is not lost and the other tab can
    // still be used.
    m->Command1_Click(0);
    EXPECT_TRUE(m->isVisible());
    m->Pan_Click(CgTab::Symptom);
    m->txtCgmemo[1]->setPlainText(QStringLiteral("두통\n발열"));
    m->Command1_Click(2);
    EXPECT_FALSE(m->isVisible());
  });
  frmCgmemo_Show(w);
  EXPECT_TRUE(script_->Messages().contains(QStringLiteral("명세서메모 사용자코드가 등록되어 있지 않습니다.")));
  Spread& g = *w.ChtSp[ChtGrid::Order];
  EXPECT_EQ(CgMemo_ReadText(g, CgTab::Symptom, ""), QStringLiteral("두통\r\n발열"));
  // Neither the refused memo write nor the symptom write touches the old memo row.
  EXPECT_EQ(g.GetText(3, OrdCol::Name), QStringLiteral("예전 메모"));
}

// Opening with a code starts on the specific-detail tab whatever was remembered; Insert saves the
// detail and Esc closes from any tab.
TEST_F(CgMemoWindow, OpeningWithACodeAndTheKeys) {
  frmchart& w = OpenPatient();
  ChartIni_Put(QStringLiteral("청구메모탭"), "idx", "1");
  script_->Modal([&](QWidget* win) {
    auto* m = static_cast<frmCgmemo*>(win);
    EXPECT_EQ(m->Current_Tab(), CgTab::Details);
    EXPECT_TRUE(m->MemoCode.isEmpty());
    // The form shows the description that belongs to MS006, while the saved record read back below
    // holds the code itself.
    EXPECT_EQ(m->Sp_AskMemo->GetText(AskForm::Code, AskForm::Value), QStringLiteral("중증질환자 수술일자"));
    EXPECT_EQ(m->Sp_AskMemo->GetText(AskForm::Date, AskForm::Value), "2026-12-17");
    m->Sp_AskMemo->SetText(AskForm::Item1, AskForm::Value, "20261210");
    m->Pan_Click(CgTab::Symptom);
    // The key goes to the symptom box, yet it saves the detail form. The form then moves on from
    // number 1 to 2, which is why the record is read back under number 1.
    QTest::keyClick(m->txtCgmemo[1], Qt::Key_Insert);
    EXPECT_EQ(m->Sp_AskMemo->GetText(AskForm::Number, AskForm::Value), "2");
    QTest::keyClick(m->txtCgmemo[1], Qt::Key_Escape);
    EXPECT_FALSE(m->isVisible());
  });
  frmCgmemo_Show(w, QStringLiteral("MS006"));
  AskMemoRow row;
  ASSERT_TRUE(AskMemo_Read(AskMemo_Path(), w.ChtMask[0]->text(), "20261217", 1, &row));
  EXPECT_EQ(row.code, "MS006");
  EXPECT_EQ(row.memo[0], "20261210");
  EXPECT_EQ(ChartIni_Get(QStringLiteral("청구메모탭"), "idx", "?"), "1");
  EXPECT_NE(ChartIni_Get(QStringLiteral("청구메모"), "Width", ""), "");
}

TEST_F(CgMemoWindow, RightClickOnThePanelOpensIt) {
  frmchart& w = OpenPatient();
  // Counts the window's openings since the test began, so an unchanged number means the last click
  // opened nothing.
  auto opened = [&] {
    int n = 0;
    for (const DialogRecord& r : script_->Shown())
      if (r.kind == DialogRecord::Modal && r.text == QStringLiteral("frmCgmemo")) ++n;
    return n;
  };
  QTest::mouseClick(w.ChtPan[17], Qt::LeftButton);
  EXPECT_EQ(opened(), 0);
  w.Text1->clear();  // no patient name: nothing opens
  QTest::mouseClick(w.ChtPan[17], Qt::RightButton);
  EXPECT_EQ(opened(), 0);
  w.Text1->setText(QStringLiteral("홍길동"));
  QTest::mouseClick(w.ChtPan[17], Qt::RightButton);
  EXPECT_EQ(opened(), 1);
  // With Check1 ticked the right click is ignored even though a patient name is present.
  w.Check1->setChecked(true);
  QTest::mouseClick(w.ChtPan[17], Qt::RightButton);
  EXPECT_EQ(opened(), 1);
}

}  // namespace
}  // namespace qel::test
