// Editing the entry grids on models: routines spread by a double click, the diagnosis marks, deleting
// a class or a line, the order grid's line keys (insert, free text, phrases, several codes, bulk dose
// and days, usage abbreviations, Backspace), the title and side marks, the usage clearing, the
// routine name dialog, the focus rules and the keypad.
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chart/grid_focus.h"
#include "chart/order_edit.h"
#include "chart/order_marks.h"
#include "chart/routine_save.h"
#include "platform/ui/ime.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "tests/chart/order_fixture.h"

namespace qel {
namespace {

// Fixture that puts an OrderEdit on top of the grids and the entry object set up by RoutineData.
// Tests either call edit_ directly or send keys through entry_, then read the grid cells, the
// scripted dialogs and the counters. The hooks below stand in for the surrounding form: they
// record a call or pass it on, so a test can tell "not called" from "called with nothing to do".
class OrderEdit_ : public RoutineData {
 protected:
  void SetUp() override {
    RoutineData::SetUp();
    edit_ = std::make_unique<OrderEdit>(*entry_, yb_);
    // Key() calls entry_->ChtSp_KeyDown, so without this hook the line-key tests would never reach
    // OrderEdit. The key is passed by reference so that a change made by Order_LineKeys gets back
    // to the entry object.
    entry_->OrderLineKeys = [this](int& key, int shift) { edit_->Order_LineKeys(key, shift); };
    entry_->ChtSp_DblClick = [this](int i, int c, int r) { edit_->ChtSp_DblClick(i, c, r); };
    // A click on the routine list loads the clicked row's routine, found by its key, into the work
    // grid. The clicked column plays no part.
    entry_->ChtSp_Click = [this](int i, int, int r) {
      if (i == ChtGrid::Routines) Routine_Load(*sp_[ChtGrid::RoutineWork], sp_[ChtGrid::Routines]->GetText(r, RouCol::Key));
    };
    edit_->MarkerPanel_Show = [this](int i) { panel_ = i; };
    edit_->Order_Focus = [this] { ++focus_; };
    Dis("J00", QStringLiteral("감기"));
    Dis("J01", QStringLiteral("부비동염"));
    Dis("J02", QStringLiteral("인두염"));
  }
  void TearDown() override {
    // edit_ was built from *entry_, so it goes first, before the base fixture takes its own
    // objects down.
    edit_.reset();
    RoutineData::TearDown();
  }
  // Writes routine work lines straight into ChtSp(9): {code, text, dos, day, usage, sw, kind}.
  void Work(std::initializer_list<std::array<const char*, 7>> lines) {
    // The reset drops the lines of an earlier call; otherwise a shorter list would leave old lines
    // behind it. Items 0 to 6 of a line go to columns 1 to 7, and rows start at 1.
    Spread& w = *sp_[ChtGrid::RoutineWork];
    w.Reset();
    int r = 1;
    for (const auto& l : lines) {
      for (int c = 0; c < 7; ++c) w.SetText(r, c + 1, QString::fromUtf8(l[size_t(c)]));
      ++r;
    }
  }
  // key is a copy here, so whatever the handler does to it is not seen by the test.
  void Key(int key, int shift = 0) {
    entry_->ChtSp_KeyDown(ChtGrid::Order, key, shift);
  }
  // An order line with its code, a name and its classes.
  void Line(int r, const QString& code, int br1, int br2 = 0, int br3 = 0) {
    // Dose, days and usage are left as they were. Classes that are not given are written as "0",
    // not left empty, so an emptied class cell is proof that the line was deleted.
    O().SetText(r, OrdCol::Code, code);
    O().SetText(r, OrdCol::Name, code + QStringLiteral(" 이름"));
    O().SetText(r, OrdCol::Br1, QString::number(br1));
    O().SetText(r, OrdCol::Br2, QString::number(br2));
    O().SetText(r, OrdCol::Br3, QString::number(br3));
  }

  YbSelLists yb_;
  std::unique_ptr<OrderEdit> edit_;
  // -9 means that no panel was asked for. It has to differ from -1, which is a real index: the one
  // sent for a code without a side mark.
  int panel_ = -9, focus_ = 0;
};

// --- routines ---------------------------------------------------------------------------------

TEST_F(OrderEdit_, RoutineSpreadsItsLinesAndNamesAnEmptyHeader) {
  Setup_Ary(376) = QStringLiteral("YES");
  Medi("C1", 12);
  Save_Medi();
  Medi("X31", 26, 31);
  Save_Medi();
  // Row 1 has a group and row 2 has none. The second double click below uses row 2 to show that a
  // filled title row is not overwritten.
  Spread& list = *sp_[ChtGrid::Routines];
  list.SetText(1, RouCol::Key, QStringLiteral("R1"));
  list.SetText(1, RouCol::Group, QStringLiteral("A"));
  list.SetText(1, RouCol::Name, QStringLiteral("감기약"));
  list.SetText(2, RouCol::Key, QStringLiteral("R2"));
  list.SetText(2, RouCol::Name, QStringLiteral("둘째"));
  // Text in row 2 makes row 3 the first free row, so the routine has to be added below what is
  // already written.
  O().SetText(2, OrdCol::Name, QStringLiteral("먼저 적은 줄"));
  Work({{"", "기침", "", "", "", "", "Pre"},
        {"C1*", "내 약", "2", "3", "TID", "1", "Slip"},
        {"X31", "검사", "1", "1", "", "0", "Slip"},
        {"ZZ9", "모르는 코드", "1", "5", "BID", "0", "Slip"},
        {"J00", "감기", "", "", "", "", "Dis"}});
  // The arguments run grid, column, row, while O(r, c) takes the row first. The five work lines go
  // to two places: "Pre" to row 3, the three "Slip" lines to rows 4 to 6, and "Dis" to the
  // diagnosis grid.
  edit_->ChtSp_DblClick(ChtGrid::Routines, 2, 1);

  EXPECT_EQ(O(1, 1), "R1");
  EXPECT_EQ(O(1, 2), QStringLiteral("감기약"));
  EXPECT_EQ(O(1, 3), "A");
  EXPECT_EQ(O(3, OrdCol::Name), QStringLiteral("기침"));
  // a known code: the master's columns, the routine's own columns 1 to 6, green for the marker
  EXPECT_EQ(O(4, OrdCol::Code), "C1*");
  EXPECT_EQ(O(4, OrdCol::Name), QStringLiteral("내 약"));
  EXPECT_EQ(O(4, OrdCol::Dos), "2");
  EXPECT_EQ(O(4, OrdCol::Usage), "TID");
  EXPECT_EQ(O(4, OrdCol::Sw), "1");
  EXPECT_EQ(O(4, OrdCol::Br1), "12");
  EXPECT_EQ(O(4, OrdCol::Claim), "C15");
  EXPECT_EQ(Fore(O(), 4, 1), kSpecialOrderColor);
  // class 31 takes the special-order marker
  EXPECT_EQ(O(5, OrdCol::Code), "X31*");
  // an unknown code is still entered, without fee data
  EXPECT_EQ(O(6, OrdCol::Code), "ZZ9");
  EXPECT_EQ(O(6, OrdCol::Day), "5");
  EXPECT_EQ(O(6, OrdCol::Br1), "");
  EXPECT_EQ(D(1, DisCol::Code), "J00");
  // The cursor stops on the first free row after the last added line, in the days column. One
  // recalculation and one focus call cover the whole routine, not one per line.
  EXPECT_EQ(O().ActiveRow(), 7);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Day);
  EXPECT_EQ(focus_, 1);
  EXPECT_EQ(recalcs_, 1);

  // a second routine leaves the header as it is
  Work({{"", "둘째 줄", "", "", "", "", "Pre"}});
  edit_->ChtSp_DblClick(ChtGrid::Routines, 3, 2);
  EXPECT_EQ(O(1, 1), "R1");
  EXPECT_EQ(O(7, OrdCol::Name), QStringLiteral("둘째 줄"));
  // a header click does nothing
  edit_->ChtSp_DblClick(ChtGrid::Routines, 3, 0);
  // Still 2: one for each of the two routines entered, none for row 0.
  EXPECT_EQ(recalcs_, 2);
}

TEST_F(OrderEdit_, RoutineSettingsOnceFirstDiagnosisAndAFullGrid) {
  Medi("C1", 12);
  Save_Medi();
  Setup_Ary(166) = QStringLiteral("YES");
  Setup_Ary(570) = QStringLiteral("YES");
  O().SetText(1, OrdCol::Name, QStringLiteral("2008-01-15"));  // a visit is open: its title stays
  Work({{"", "기침", "", "", "", "", "Pre"},
        {"C1", "약", "1", "3", "", "0", "Slip"},
        {"J00", "", "", "", "", "", "Dis"},
        {"J01", "", "", "", "", "", "Dis"},
        {"J02", "", "", "", "", "", "Dis"}});
  // Run twice on purpose: the first pass fills rows 2 and 3, the second must find the routine
  // already entered and leave row 4 empty.
  edit_->ChtSp_DblClick(ChtGrid::Routines, 2, 1);
  edit_->ChtSp_DblClick(ChtGrid::Routines, 2, 1);
  EXPECT_EQ(O(1, 1), "");
  EXPECT_EQ(O(1, 2), "2008-01-15");
  EXPECT_EQ(O(2, OrdCol::Name), QStringLiteral("기침"));
  EXPECT_EQ(O(3, OrdCol::Code), "C1");
  EXPECT_EQ(O(4, OrdCol::Code), "");  // the second time adds nothing
  EXPECT_EQ(O(4, OrdCol::Name), "");
  EXPECT_EQ(D(1, DisCol::Code), "J00");
  EXPECT_EQ(D(2, DisCol::Code), "");  // only the first diagnosis

  // a grid whose last row is used takes nothing
  O().SetText(O().MaxRows(), OrdCol::Name, QStringLiteral("끝"));
  // With setting 166 still on, the repeat rule could be what keeps row 4 empty. Clearing it leaves
  // the occupied last row as the reason.
  Setup_Ary(166).clear();
  edit_->ChtSp_DblClick(ChtGrid::Routines, 2, 1);
  EXPECT_EQ(O(4, OrdCol::Name), "");
}

TEST_F(OrderEdit_, RoutineBandsByWeightAndUsageDefault) {
  // Medi fills the shared Rec_Medi and Save_Medi stores it, so the band fields have to be set
  // between the two calls. Both bounds, 10 and 30, cover the weight 8 used below; band 1 would
  // give dose 0.5 and band 2 gives 2, which shows which one was taken.
  Medi("W1", 12);
  Rec_Medi.age[1] = QStringLiteral("10");
  Rec_Medi.age[2] = QStringLiteral("30");
  Rec_Medi.dos[1] = QStringLiteral("0.5");
  Rec_Medi.dos[2] = QStringLiteral("2");
  Rec_Medi.day[2] = QStringLiteral("0");
  Save_Medi();
  Medi("E1", 13);
  Save_Medi();
  Setup_Ary(156) = QStringLiteral("YES");
  Setup_Ary(155) = QStringLiteral("1");
  // The "3" turns up as the usage of W1, whose routine line has none. E1 is class 13 and stays
  // without a usage.
  Setup_Ary(362) = QStringLiteral("3");
  Setup_Ary(234) = QStringLiteral("YES");
  Cur_Weight = 8;
  Work({{"W1", "", "3", "4", "", "0", "Slip"}, {"E1", "", "-2", "", "", "0", "Slip"}});
  edit_->ChtSp_DblClick(ChtGrid::Routines, 2, 1);
  // weight 8: the highest band whose bound is at least 8 is band 2
  EXPECT_EQ(O(2, OrdCol::Dos), "2");
  EXPECT_EQ(O(2, OrdCol::Day), "4");  // no days in the band: the routine's own (setting 234)
  EXPECT_EQ(O(2, OrdCol::Usage), "3");
  EXPECT_EQ(O(3, OrdCol::Dos), "1");  // the routine's -2 is no dose
  EXPECT_EQ(O(3, OrdCol::Usage), "");  // external: no default usage

  // no band (setting 155 other): drugs take the line above, others 1 and 1; ".5" is kept
  Setup_Ary(155) = QStringLiteral("9");
  // Emptied so that the line written into row 2 is the only one above the routine. Its lines then
  // land in rows 3 to 5.
  O().Reset();
  // The 7s must not show up in the result. Row 3 takes dose ".5", written as "0.5", and days 3
  // from row 2; E1 in row 5 gets 1 and 1.
  Work({{"W1", "", "7", "7", "", "0", "Slip"}, {"W1", "", "7", "7", "", "0", "Slip"}, {"E1", "", "7", "7", "", "0", "Slip"}});
  O().SetText(2, OrdCol::Name, QStringLiteral("앞줄"));
  O().SetText(2, OrdCol::Dos, QStringLiteral(".5"));
  O().SetText(2, OrdCol::Day, QStringLiteral("3"));
  edit_->ChtSp_DblClick(ChtGrid::Routines, 2, 1);
  EXPECT_EQ(O(3, OrdCol::Dos), "0.5");
  EXPECT_EQ(O(3, OrdCol::Day), "3");
  EXPECT_EQ(O(5, OrdCol::Dos), "1");
  EXPECT_EQ(O(5, OrdCol::Day), "1");
}

// --- diagnosis marks, deletions ----------------------------------------------------------------

TEST_F(OrderEdit_, DiagnosisPanelIndexAndMarkingToggle) {
  // The last character of the code chooses the panel entry: "+" 1, "-" 2, "*" 3, and a plain code
  // -1.
  struct Case {
    const char* code;
    int index;
  } cases[] = {{"J00+", 1}, {"J00-", 2}, {"J00*", 3}, {"J00", -1}};
  for (const Case& c : cases) {
    // Set back for each case, so that an index left from the one before cannot pass for a new
    // call.
    panel_ = -9;
    D().SetText(1, DisCol::Code, QString::fromLatin1(c.code));
    edit_->ChtSp_DblClick(ChtGrid::Dis, DisCol::Code, 1);
    EXPECT_EQ(panel_, c.index) << c.code;
  }
  panel_ = -9;
  edit_->ChtSp_DblClick(ChtGrid::Dis, DisCol::Code, 2);  // no code: no panel
  EXPECT_EQ(panel_, -9);

  // Row -1 and column -1 select the whole grid, so all cells start from one known body colour and
  // the unmarking can be compared with it.
  D().SetRow(-1);
  D().SetCol(-1);
  D().SetBackColor(0xC0FFC0);  // the grid's body colour
  // The first double click colours all 12 columns of the row, the second puts the body colour
  // back. The clicked column decides between panel and marking: the code column opens the panel,
  // this one toggles the colour.
  edit_->ChtSp_DblClick(ChtGrid::Dis, DisCol::Ro, 1);
  for (int c = 1; c <= 12; ++c) EXPECT_EQ(D().Format(1, c).backColor, kDisMarkColor) << c;
  edit_->ChtSp_DblClick(ChtGrid::Dis, DisCol::Ro, 1);
  EXPECT_EQ(D().Format(1, 5).backColor, VbColor(0xC0FFC0));
  edit_->ChtSp_DblClick(ChtGrid::Dis, DisCol::Ro, 2);  // no code
  EXPECT_EQ(D().Format(2, 1).backColor, VbColor(0xC0FFC0));
}

TEST_F(OrderEdit_, ClassDeletionByTheAnswer) {
  // Refilled for each case because the deletions change the grid. Classes by row: 2 and 5 are 12,
  // row 3 is 18, row 4 is 19, row 6 is 20 and row 7 is 26, which belongs to no tested group and
  // must survive.
  auto fill = [this] {
    O().Reset();
    Line(2, "A12", 12);
    Line(3, "B18", 18);
    Line(4, "C19", 19);
    Line(5, "D12", 12);
    Line(6, "E20", 20);
    Line(7, "F26", 26);
  };
  // Yes deletes the whole group of the clicked line, No only that line, Cancel nothing. The group
  // can be wider than one class: a click on class 19 in row 4 also takes 18 and 20, in rows 3 and
  // 6.
  struct Case {
    int row, answer;
    std::vector<int> gone;
  } cases[] = {
      {2, vbYes, {2, 5}},         // all oral drugs
      {4, vbYes, {3, 4, 6}},      // class 19: 18 to 20
      {2, vbNo, {2}},             // only the line
      {2, vbCancel, {}},          // nothing
  };
  for (const Case& c : cases) {
    fill();
    script_.Answer(c.answer);
    const int before = recalcs_;
    edit_->ChtSp_DblClick(ChtGrid::Order, OrdCol::Code, c.row);
    // A deleted line is blanked where it stands and the lines below do not move up, so row numbers
    // stay valid for the comparison.
    for (int r = 2; r <= 7; ++r) {
      const bool gone = std::find(c.gone.begin(), c.gone.end(), r) != c.gone.end();
      EXPECT_EQ(O(r, OrdCol::Code).isEmpty(), gone) << c.row << " " << c.answer << " row " << r;
      EXPECT_EQ(O(r, OrdCol::Br1).isEmpty(), gone);
    }
    // Deleting recalculates once per removed line: three for the 18 to 20 group, none after
    // Cancel.
    EXPECT_EQ(recalcs_ - before, int(c.gone.size()));
  }
  const DialogRecord& asked = script_.Shown().back();
  EXPECT_EQ(asked.title, QStringLiteral("삭제"));
  EXPECT_TRUE(asked.text.startsWith(QStringLiteral("내복약을 삭제합니다...................\r\n\r\n\r\n 같은분류를")));
  // The third button is Cancel, so pressing Enter without reading deletes nothing.
  EXPECT_EQ(asked.buttons, vbYesNoCancel + vbQuestion + vbDefaultButton3);
  // Class 77 has no name of its own, so the question falls back to the number.
  Line(8, "G77", 77);
  script_.Answer(vbCancel);
  edit_->ChtSp_DblClick(ChtGrid::Order, OrdCol::Code, 8);
  EXPECT_TRUE(script_.Shown().back().text.startsWith(QStringLiteral("분류 77을")));

  // the name column deletes one line, only with setting 236
  const auto shown = script_.Shown().size();
  edit_->ChtSp_DblClick(ChtGrid::Order, OrdCol::Name, 8);
  EXPECT_EQ(script_.Shown().size(), shown);
  Setup_Ary(236) = QStringLiteral("YES");
  // The answers are used in order: No for the first double click, which keeps the line, Yes for
  // the second.
  script_.Answer(vbNo).Answer(vbYes);
  edit_->ChtSp_DblClick(ChtGrid::Order, OrdCol::Name, 8);
  EXPECT_EQ(O(8, OrdCol::Code), "G77");
  edit_->ChtSp_DblClick(ChtGrid::Order, OrdCol::Name, 8);
  EXPECT_EQ(O(8, OrdCol::Code), "");
  EXPECT_EQ(script_.Shown().back().text, QStringLiteral("해당줄을 삭제합니다."));
}

// --- line keys -----------------------------------------------------------------------------------

TEST_F(OrderEdit_, AltEnterInsertsALineAndNeverLosesOne) {
  // Six lines without a gap. Inserting at row 4 has to move all of them down by one, L4 to row 5
  // and so on to L9 in row 10.
  for (int r = 4; r <= 9; ++r) Line(r, QStringLiteral("L%1").arg(r), 26);
  // The whole of row 5, the line L5, gets the colour. After the insert it must be found in row 6.
  O().SetRow(5);
  O().SetCol(-1);
  O().SetForeColor(kSpecialOrderColor);
  O().SetActiveCell(4, OrdCol::Name);
  Key(vbKeyReturn, vbAltMask);
  EXPECT_EQ(O(4, OrdCol::Code), "");
  EXPECT_EQ(O(4, OrdCol::Br1), "");
  for (int r = 5; r <= 10; ++r) EXPECT_EQ(O(r, OrdCol::Code), QStringLiteral("L%1").arg(r - 1));
  EXPECT_EQ(Fore(O(), 6, 1), kSpecialOrderColor);  // the colour goes with its line
  // A blank line changes no amounts, so the insert does not recalculate.
  EXPECT_EQ(recalcs_, 0);
  // The cursor is still on row 4, which is now blank.
  Key(vbKeyReturn, vbAltMask);  // on the empty row: nothing
  EXPECT_EQ(O(5, OrdCol::Code), "L4");

  // lines down to the last row: the grid grows by one
  O().Reset();
  // The three lines fill the last rows and leave no free one below. Without the extra row, the
  // insert would push the last line out of the grid.
  const int last = O().MaxRows();
  for (int r = last - 2; r <= last; ++r) Line(r, QStringLiteral("Z%1").arg(r), 26);
  O().SetActiveCell(last - 2, 1);
  Key(vbKeyReturn, vbAltMask);
  EXPECT_EQ(O().MaxRows(), last + 1);
  EXPECT_EQ(O(last + 1, OrdCol::Code), QStringLiteral("Z%1").arg(last));
  EXPECT_EQ(O(last - 2, OrdCol::Code), "");
}

TEST_F(OrderEdit_, NameColumnHistoryPhrasesAndSeveralCodes) {
  int changed = 0;
  // Reports the row that was written in the history grid, here 2, because row 1 is already taken.
  edit_->History_Change = [&](int, int row) { changed = row; };
  Spread& h = *sp_[ChtGrid::History];
  h.SetText(1, 1, QStringLiteral("두통"));
  // A leading "/" sends the text to the history grid instead of keeping it as an order line. The
  // slash and the blanks after it are dropped.
  O().SetText(3, OrdCol::Name, QStringLiteral("/  기침 3일"));
  O().SetActiveCell(3, OrdCol::Name);
  Key(vbKeyReturn);
  EXPECT_EQ(h.GetText(2, 1), QStringLiteral("기침 3일"));
  EXPECT_EQ(changed, 2);
  EXPECT_EQ(O(3, OrdCol::Name), "");

  // phrase codes
  Spread& pre = *sp_[ChtGrid::PickPre];
  // In the phrase grid column 1 holds the code and column 3 the text. The codes are typed in lower
  // case and still match; the texts are joined by one blank in the order typed.
  pre.SetText(1, 1, QStringLiteral("P1"));
  pre.SetText(1, 3, QStringLiteral("목이 아픔"));
  pre.SetText(2, 1, QStringLiteral("P2"));
  pre.SetText(2, 3, QStringLiteral("열"));
  O().SetText(3, OrdCol::Name, QStringLiteral("p1 p2"));
  O().SetActiveCell(3, OrdCol::Name);
  Key(vbKeyReturn);
  EXPECT_EQ(O(3, OrdCol::Name), QStringLiteral("목이 아픔 열"));
  EXPECT_EQ(O().ActiveRow(), 4);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Name);

  // two codes with dose 2 and days 3
  Medi("DRUG", 12);
  Save_Medi();
  Medi("DRUG2", 12);
  Save_Medi();
  // Codes come first, then "/dose/days" for the lines entered. The first code uses the typed row 5
  // and the second row 6, where the cursor ends, in the dose column.
  O().SetText(5, OrdCol::Name, QStringLiteral("DRUG DRUG2 /2/3"));
  O().SetActiveCell(5, OrdCol::Name);
  Key(vbKeyReturn);
  EXPECT_EQ(O(5, OrdCol::Code), "DRUG");
  EXPECT_EQ(O(6, OrdCol::Code), "DRUG2");
  EXPECT_EQ(O(6, OrdCol::Dos), "2");
  EXPECT_EQ(O(6, OrdCol::Day), "3");
  EXPECT_EQ(O().ActiveRow(), 6);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Dos);

  // the history grid full: the line is dropped, the cell emptied
  for (int r = 1; r <= h.MaxRows(); ++r) h.SetText(r, 1, QStringLiteral("x"));
  O().SetText(8, OrdCol::Name, QStringLiteral("/더"));
  O().SetActiveCell(8, OrdCol::Name);
  Key(vbKeyReturn);
  EXPECT_EQ(O(8, OrdCol::Name), "");
}

TEST_F(OrderEdit_, BulkDoseAndDays) {
  // D2 is a drug through Br1 1 with Br3 3, and T1 is the line that must never change. D3 has a
  // drug class in Br1 but 26 in Br2, which matters only for a bare number.
  Line(2, "D1", 12);
  Line(3, "D2", 1, 0, 3);
  Line(4, "T1", 26);  // no drug
  Line(5, "D3", 14, 26);
  for (int r = 2; r <= 5; ++r) O().SetText(r, OrdCol::Day, QStringLiteral("3"));
  // Each case starts from 3 days. "*2" gives 6 and "+4" gives 7, while "-9" would give -6 and is
  // held at 1. d1 is expected in rows 2 and 3, t1 in row 4 and d3 in row 5.
  struct Case {
    const char* typed;
    int col;
    const char* d1;
    const char* t1;
    const char* d3;
  } cases[] = {
      {"*2", OrdCol::Day, "6", "3", "6"},
      {"-9", OrdCol::Day, "1", "3", "1"},
      {"+4", OrdCol::Day, "7", "3", "7"},
      {"/0", OrdCol::Day, "3", "3", "3"},  // a divisor of 0 changes nothing
      {"/2", OrdCol::Day, "1.5", "3", "1.5"},
      {"7", OrdCol::Day, "7", "3", "3"},   // a bare number: not class 26 of Br2
  };
  for (const Case& c : cases) {
    // Restored for each case; otherwise the results would build on one another, for example 6 - 9
    // in place of 3 - 9.
    for (int r = 2; r <= 5; ++r) O().SetText(r, OrdCol::Day, QStringLiteral("3"));
    // Row 6 has no code, which is what turns the input into a change for the lines above. The same
    // number on a line with a code belongs to that line alone.
    O().SetText(6, c.col, QString::fromLatin1(c.typed));
    O().SetActiveCell(6, c.col);
    const int before = recalcs_;
    Key(vbKeyReturn);
    EXPECT_EQ(O(2, c.col), QString::fromLatin1(c.d1)) << c.typed;
    EXPECT_EQ(O(3, c.col), QString::fromLatin1(c.d1)) << c.typed;
    EXPECT_EQ(O(4, c.col), QString::fromLatin1(c.t1)) << c.typed;
    EXPECT_EQ(O(5, c.col), QString::fromLatin1(c.d3)) << c.typed;
    EXPECT_EQ(O(6, c.col), "");
    // One recalculation after all lines are changed. The typed cell is emptied, and the cursor
    // stays for the next input unless setting 302 moves it on.
    EXPECT_EQ(recalcs_, before + 1);
    EXPECT_EQ(O().ActiveRow(), 6);
  }
  // With setting 302 the cursor goes to the code column of the next row after a bulk change.
  Setup_Ary(302) = QStringLiteral("YES");
  O().SetText(6, OrdCol::Dos, QStringLiteral("*3"));
  O().SetActiveCell(6, OrdCol::Dos);
  Key(vbKeyReturn);
  EXPECT_EQ(O(2, OrdCol::Dos), "0");  // "" reads as 0
  EXPECT_EQ(O().ActiveRow(), 7);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Code);

  // typed as is
  O().SetText(2, OrdCol::Dos, QStringLiteral("2"));
  O().SetActiveCell(2, OrdCol::Dos);
  Key(vbKeyReturn);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Day);
  const int before = recalcs_;
  Key(vbKeyReturn);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Usage);
  EXPECT_EQ(recalcs_, before + 1);
  // With setting 149 Enter in the days column skips the usage and goes to the code column of the
  // next row.
  Setup_Ary(149) = QStringLiteral("YES");
  O().SetActiveCell(2, OrdCol::Day);
  Key(vbKeyReturn);
  EXPECT_EQ(O().ActiveRow(), 3);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Code);
}

TEST_F(OrderEdit_, UsageAbbreviations) {
  // Abbreviations and codes are paired by index, used here from 1. Case does not matter: "T" finds
  // "t".
  yb_.Key[1] = QStringLiteral("t");
  yb_.Code[1] = QStringLiteral("TID");
  yb_.Key[2] = QStringLiteral("b");
  yb_.Code[2] = QStringLiteral("BID PC");
  Line(2, "D1", 12);
  Line(3, "E1", 13);
  Line(4, "D2", 1, 0, 3);
  O().SetText(2, OrdCol::Usage, QStringLiteral("T"));
  O().SetActiveCell(2, OrdCol::Usage);
  Key(vbKeyReturn);
  EXPECT_EQ(O(2, OrdCol::Usage), "TID");
  EXPECT_EQ(O().ActiveRow(), 3);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Code);
  // An abbreviation that is not in the list stays as typed, so free usage text is not lost.
  O().SetText(3, OrdCol::Usage, QStringLiteral("zz"));
  O().SetActiveCell(3, OrdCol::Usage);
  Key(vbKeyReturn);
  EXPECT_EQ(O(3, OrdCol::Usage), "zz");

  // typed in an empty line: every drug line above
  O().SetText(6, OrdCol::Usage, QStringLiteral("b"));
  O().SetActiveCell(6, OrdCol::Usage);
  Key(vbKeyReturn);
  EXPECT_EQ(O(2, OrdCol::Usage), "BID PC");
  EXPECT_EQ(O(3, OrdCol::Usage), "zz");
  EXPECT_EQ(O(4, OrdCol::Usage), "BID PC");
  EXPECT_EQ(O(6, OrdCol::Usage), "");
  EXPECT_EQ(O().ActiveRow(), 6);

  // setting 483: a leading character stays in front of the code's remainder
  Setup_Ary(483) = QStringLiteral("YES");
  // The "2" takes the place of the first letter of the code found for "t": TID becomes 2ID. An
  // empty result means that nothing matched.
  EXPECT_EQ(YbSel_Resolve(yb_, QStringLiteral("2t")), "2ID");
  EXPECT_EQ(YbSel_Resolve(yb_, QStringLiteral("t")), "TID");
  EXPECT_EQ(YbSel_Resolve(yb_, QStringLiteral("qq")), "");
}

TEST_F(OrderEdit_, BackspaceJumpsBackToTheFreeTextBlock) {
  Setup_Ary(334) = QStringLiteral("YES");
  Line(2, "D1", 12);
  // Free text in rows 3 and 4 forms the block. Row 5 is empty, so the jump from row 6 has to pass
  // over it and stop at the last text line, row 4.
  O().SetText(3, OrdCol::Name, QStringLiteral("첫 줄"));
  O().SetText(4, OrdCol::Name, QStringLiteral("둘째 줄"));
  O().SetActiveCell(6, OrdCol::Name);
  QString typed;
  // The hook captures typed by reference, so changing the variable changes what the open editor
  // seems to hold.
  edit_->Edit_Text = [&] { return typed; };
  int key = vbKeyBack;
  Key(key);  // not in edit mode
  EXPECT_EQ(O().ActiveRow(), 6);
  // Backspace jumps only in edit mode with an empty editor. With "x" still there the key has a
  // character to delete, so the cursor must stay.
  O().SetEditMode(true);
  typed = QStringLiteral("x");
  Key(vbKeyBack);
  EXPECT_EQ(O().ActiveRow(), 6);
  typed.clear();
  Key(vbKeyBack);
  EXPECT_EQ(O().ActiveRow(), 4);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Name);
  // The jump also ends edit mode, so the cell that was left is no longer being edited.
  EXPECT_FALSE(O().IsEditMode());
}

// --- marks ---------------------------------------------------------------------------------------

TEST(OrderMarks, TitleMarks) {
  const QString holiday = QStringLiteral("2026-12-17(공휴)");
  const QString night = QStringLiteral("2026-12-17(23:10심야진료)");
  // A new mark replaces the old one: "(공휴)" goes before the night mark with its time is added.
  // Kind 0 only removes, ignoring the time it is given, and -1 leaves the title untouched.
  EXPECT_EQ(Title_Marked(holiday, 1, QStringLiteral("(심야-"), QStringLiteral("23:10")), night);
  EXPECT_EQ(Title_Marked(night, 0, QString(), QStringLiteral("23:10")), "2026-12-17");
  EXPECT_EQ(Title_Marked(QStringLiteral("2026-12-17"), 2, QStringLiteral("(공휴"), QString()), holiday);
  EXPECT_EQ(Title_Marked(night, -1, QString(), QString()), night);
  EXPECT_EQ(Title_Unmarked(night), "2026-12-17");
}

TEST(OrderMarks, SideMarksOfADiagnosis) {
  Spread d(12, 12);
  // Entries 1, 2 and 3 set the suffix "+", "-" and "*", while 0 and 4 leave a plain code. Only a
  // mark at the start of the name is replaced: "(요추)" gives way to "(양측)", but "(오른)" inside the
  // last name stays.
  struct Case {
    const char* code;
    const char* name;
    int entry;
    const char* text;
    const char* wantCode;
    const char* wantName;
  } cases[] = {
      {"M17+", "(우측)무릎관절증", 2, "(좌측)", "M17-", "(좌측)무릎관절증"},
      {"M17*", "(양측)무릎관절증", 0, "", "M17", "무릎관절증"},
      {"M17", "무릎관절증", 4, "(요추)", "M17", "(요추)무릎관절증"},
      {"M17-", "(요추)무릎관절증", 3, "(양측)", "M17*", "(양측)무릎관절증"},
      {"M17", "무릎(오른)", 1, "(우측)", "M17+", "(우측)무릎(오른)"},
  };
  for (const Case& c : cases) {
    d.SetText(1, 1, QString::fromUtf8(c.code));
    d.SetText(1, 2, QString::fromUtf8(c.name));
    Dis_SideMark(d, 1, c.entry, QString::fromUtf8(c.text));
    EXPECT_EQ(d.GetText(1, 1), QString::fromUtf8(c.wantCode)) << c.code;
    EXPECT_EQ(d.GetText(1, 2), QString::fromUtf8(c.wantName)) << c.name;
  }
}

TEST(OrderMarks, UsageClearByKind) {
  Spread o(10, 35);
  // One pair of Br1 and Br3 for each row 1 to 8. Class 1 is split by Br3: 3 goes with the oral
  // drugs, 4 does not. "12.0" checks that only the plain text "12" counts as that class.
  const char* classes[][2] = {{"", ""}, {"12", "0"}, {"14", "0"}, {"1", "3"}, {"1", "4"}, {"13", "0"}, {"15", "0"}, {"12.0", "0"}};
  auto fill = [&] {
    for (int r = 1; r <= 8; ++r) {
      o.SetText(r, OrdCol::Usage, QStringLiteral("U"));
      o.SetText(r, OrdCol::Br1, QString::fromLatin1(classes[r - 1][0]));
      o.SetText(r, OrdCol::Br3, QString::fromLatin1(classes[r - 1][1]));
    }
  };
  // One character per row, "-" where the usage was cleared. Kind 0 clears all rows, even the one
  // without a class; kind 1 clears rows 2 to 4 (12, 14, 1 with 3); kind 2 clears rows 5 to 7 (1
  // with 4, 13, 15).
  const char* want[3] = {"--------", "U---UUUU", "UUUU---U"};
  for (int i = 0; i < 3; ++i) {
    fill();
    Usage_Clear(o, i);
    QString got;
    for (int r = 1; r <= 8; ++r) got += o.GetText(r, OrdCol::Usage).isEmpty() ? QLatin1Char('-') : QLatin1Char('U');
    EXPECT_EQ(got, QString::fromLatin1(want[i])) << i;
  }
}

// --- the routine name dialog -----------------------------------------------------------------------

TEST_F(OrderEdit_, RoutineNameConfirm) {
  Spread& list = *sp_[ChtGrid::Routines];
  list.SetText(1, RouCol::Key, QStringLiteral("AB1"));
  list.SetText(1, RouCol::Name, QStringLiteral("감기"));
  list.SetText(3, RouCol::Key, QStringLiteral("LATE"));  // after an empty row: not found
  RoutineName out;
  // A blank counts as empty, and the code is checked before the name. Neither case reaches the
  // question about an existing code, so no answer is scripted yet.
  EXPECT_EQ(Routine_Confirm(list, QStringLiteral(" "), QString(), QStringLiteral("이름"), out), RoutineCheck::NoCode);
  EXPECT_EQ(Routine_Confirm(list, QStringLiteral("X"), QString(), QStringLiteral(" "), out), RoutineCheck::NoName);
  script_.Answer(vbNo);
  EXPECT_EQ(Routine_Confirm(list, QStringLiteral("ab1"), QString(), QStringLiteral("새"), out), RoutineCheck::Kept);
  // After No the result stays empty, so the caller has nothing to save by mistake.
  EXPECT_EQ(out.code, "");
  const DialogRecord& asked = script_.Shown().back();
  EXPECT_EQ(asked.text, QStringLiteral("사용중인 코드입니다. (AB1 : 감기)\r\n해당 코드를 수정할까요?"));
  EXPECT_EQ(asked.title, QStringLiteral("확인"));
  EXPECT_EQ(asked.buttons, vbYesNo + vbDefaultButton2 + vbInformation);
  script_.Answer(vbYes);
  // The three fields are trimmed. The code comes back as typed, "ab1", although it was matched
  // with "AB1" in the list without regard to case.
  EXPECT_EQ(Routine_Confirm(list, QStringLiteral(" ab1 "), QStringLiteral(" G "), QStringLiteral(" 새 "), out), RoutineCheck::Ok);
  EXPECT_EQ(out.code, "ab1");
  EXPECT_EQ(out.group, "G");
  EXPECT_EQ(out.name, QStringLiteral("새"));
  const auto shown = script_.Shown().size();
  // The search stops at the empty row 2, so "LATE" in row 3 counts as unused: the result is Ok and
  // no question is shown.
  EXPECT_EQ(Routine_Confirm(list, QStringLiteral("late"), QString(), QStringLiteral("n"), out), RoutineCheck::Ok);
  EXPECT_EQ(script_.Shown().size(), shown);
}

TEST_F(OrderEdit_, RoutineDialogKeysAndClosing) {
  Spread& list = *sp_[ChtGrid::Routines];
  RoutineName out;
  FrmRoutine w(nullptr, list, out);
  w.show();
  // Qt reports a focus widget only for the active window, and the events have to be processed
  // before the focus checks can be relied on.
  QApplication::setActiveWindow(&w);
  w.Text1[0]->setFocus();
  QCoreApplication::processEvents();
  // Up in the first box goes round to the confirm button. Return goes to the next box, and from
  // the last one to the same button.
  QTest::keyClick(w.Text1[0], Qt::Key_Up);
  EXPECT_EQ(QApplication::focusWidget(), w.Command1[0]);
  QTest::keyClick(w.Text1[0], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.Text1[1]);
  QTest::keyClick(w.Text1[2], Qt::Key_Return);
  EXPECT_EQ(QApplication::focusWidget(), w.Command1[0]);
  // confirm without a code, then without a name
  w.Command1_Click(0);
  EXPECT_EQ(QApplication::focusWidget(), w.Text1[0]);
  w.Text1[0]->setText(QStringLiteral("R9"));
  w.Command1_Click(0);
  EXPECT_EQ(QApplication::focusWidget(), w.Text1[2]);
  EXPECT_TRUE(w.isVisible());
  QTest::keyClick(w.Text1[2], Qt::Key_Escape);
  EXPECT_FALSE(w.isVisible());
  // Closing with Escape writes nothing to out, although the code box already holds "R9".
  EXPECT_EQ(out.code, "");

  FrmRoutine w2(nullptr, list, out);
  w2.show();
  w2.Text1[0]->setText(QStringLiteral("R9"));
  w2.Text1[2]->setText(QStringLiteral("새 약속"));
  // Button 1 leaves without writing out. The typed texts survive, so the dialog can be shown again
  // and confirmed with button 0; "R9" is not in the list, so no question comes up.
  w2.Command1_Click(1);
  EXPECT_EQ(out.code, "");
  w2.show();
  w2.Command1_Click(0);
  EXPECT_EQ(out.code, "R9");
  EXPECT_EQ(out.name, QStringLiteral("새 약속"));
  EXPECT_EQ(w2.result(), QDialog::Accepted);
}

// --- focus rules and the keypad -----------------------------------------------------------------

TEST(GridFocus, LeaveCellRules) {
  // There is no fixture here to reset the shared settings, so the test clears them itself, before
  // and after.
  Setup_Ary.Clear();
  Spread g(100, 35);
  std::vector<int> ime;
  std::vector<std::pair<int, int>> placed;
  GridFocusHooks hooks;
  // The hooks only record. normalTop and normalHeight are the size the rule must hand back once
  // the cursor is no longer below row 12.
  hooks.Ime_Alphanumeric = [&](int i) { ime.push_back(i); };
  hooks.OrderGrid_Place = [&](int top, int height) { placed.emplace_back(top, height); };
  hooks.normalTop = 4140;
  hooks.normalHeight = 4215;

  // typing replaces except in the name column; history: never
  ChtSp_LeaveCellRule(ChtGrid::Dis, g, 2, 1, hooks);
  EXPECT_FALSE(g.EditModeReplace());
  ChtSp_LeaveCellRule(ChtGrid::Dis, g, 1, 1, hooks);
  EXPECT_TRUE(g.EditModeReplace());
  ChtSp_LeaveCellRule(ChtGrid::History, g, 1, 1, hooks);
  EXPECT_FALSE(g.EditModeReplace());
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 2, 3, hooks);
  EXPECT_FALSE(g.EditModeReplace());
  // Setting 301 turns replacing on for the name column of the order grid as well.
  Setup_Ary(301) = QStringLiteral("YES");
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 2, 3, hooks);
  EXPECT_TRUE(g.EditModeReplace());
  EXPECT_TRUE(ime.empty());

  // the input method for code columns with setting 414
  Setup_Ary(414) = QStringLiteral("YES");
  // Four calls, two requests: only column 1 of the diagnosis and order grids asks for Latin input.
  // The name column and the drug pick grid do not.
  ChtSp_LeaveCellRule(ChtGrid::Dis, g, 1, 2, hooks);
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 2, 2, hooks);
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 1, 2, hooks);
  ChtSp_LeaveCellRule(ChtGrid::PickMedi, g, 1, 2, hooks);
  EXPECT_EQ(ime, (std::vector<int>{ChtGrid::Dis, ChtGrid::Order}));

  // the order grid's size below row 12
  placed.clear();
  // Setting 135 chooses the enlarged size. With "1", row 13 gives 720 and 7635, and row 12 already
  // brings back 4140 and 4215. Of the three calls that follow, only one places the grid, so the
  // list ends with 2490 and 5865.
  Setup_Ary(135) = QStringLiteral("1");
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 1, 13, hooks);
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 1, 12, hooks);
  Setup_Ary(135) = QStringLiteral("2x");
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 1, 20, hooks);
  Setup_Ary(135) = QStringLiteral("3");
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 1, 20, hooks);
  Setup_Ary(208) = QStringLiteral("YES");
  ChtSp_LeaveCellRule(ChtGrid::Order, g, 1, 1, hooks);
  EXPECT_EQ(placed, (std::vector<std::pair<int, int>>{{720, 7635}, {4140, 4215}, {2490, 5865}}));
  Setup_Ary.Clear();
}

TEST(GridFocus, KeypadTypesIntoTheActiveCell) {
  Spread g(100, 35);
  int hidden = 0, entered = 0, focused = 0;
  // The hooks are given in the order hide, enter, focus.
  KeypadHooks hooks{[&] { ++hidden; }, [&] { ++entered; }, [&] { ++focused; }};
  g.SetActiveCell(2, 3);
  // ">>" types a blank, so the four keys add up to "12 5".
  for (const char* k : {"1", "2", ">>", "5"}) EXPECT_TRUE(Keypad_Press(g, QString::fromLatin1(k), hooks));
  EXPECT_EQ(g.GetText(2, 3), "12 5");
  Keypad_Press(g, QStringLiteral("<<"), hooks);
  EXPECT_EQ(g.GetText(2, 3), "12 ");
  g.SetText(2, 3, QStringLiteral("기침"));
  // "<<" takes off the last character. After a Hangul character a blank is left in its place, so
  // "기침" becomes "기 ", while "12 5" simply becomes "12 ". On an empty cell it does nothing.
  Keypad_Press(g, QStringLiteral("<<"), hooks);
  EXPECT_EQ(g.GetText(2, 3), QStringLiteral("기 "));
  Keypad_Press(g, QStringLiteral("Clear"), hooks);
  EXPECT_EQ(g.GetText(2, 3), "");
  Keypad_Press(g, QStringLiteral("<<"), hooks);
  EXPECT_EQ(g.GetText(2, 3), "");
  // Blanks around the key's caption are ignored.
  Keypad_Press(g, QStringLiteral(" Enter "), hooks);
  Keypad_Press(g, QStringLiteral("감추기"), hooks);
  EXPECT_EQ(entered, 1);
  EXPECT_EQ(hidden, 1);
  // The focus goes back after each accepted key, Enter and hide included: four typed keys, three
  // "<<", Clear, Enter and hide make 10.
  EXPECT_EQ(focused, 10);
  // column 6 or row 1: nothing at all
  for (auto [r, c] : {std::pair{2, 6}, std::pair{1, 3}}) {
    g.SetActiveCell(r, c);
    EXPECT_FALSE(Keypad_Press(g, QStringLiteral("감추기"), hooks));
    EXPECT_FALSE(Keypad_Press(g, QStringLiteral("7"), hooks));
    EXPECT_EQ(g.GetText(r, c), "");
  }
  EXPECT_EQ(hidden, 1);
  EXPECT_EQ(focused, 10);
}

// Typing into a cell appends to its text when typing-replaces is off; the input method is asked to
// prefer Latin letters on the control and its open editor.
TEST(GridFocus, TypingAppendsAndTheInputMethodPrefersLatin) {
  Spread g(10, 5);
  SpreadView v(&g);
  v.show();
  QApplication::setActiveWindow(&v);
  v.setFocus();
  g.SetText(2, 2, QStringLiteral("abc"));
  g.SetActiveCell(2, 2);
  QCoreApplication::processEvents();
  g.SetEditModeReplace(false);
  // Keys go to the current focus widget and not to the view, because an open editor can hold the
  // focus.
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("d"));
  EXPECT_EQ(v.EditorText(), "abcd");
  // Return commits the editor. The events are processed first so that the grid cell can be read
  // with its new text.
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.GetText(2, 2), "abcd");
  g.SetEditModeReplace(true);
  // Set again so that the second round types into the same cell, wherever Return left the cursor.
  g.SetActiveCell(2, 2);
  QCoreApplication::processEvents();
  QTest::keyClicks(QApplication::focusWidget(), QStringLiteral("x"));
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(g.GetText(2, 2), "x");

  // Checked before the call as well, so that the hint seen afterwards can only come from
  // Ime_SetAlphanumeric.
  EXPECT_FALSE(v.inputMethodHints() & Qt::ImhPreferLatin);
  Ime_SetAlphanumeric(&v);
  EXPECT_TRUE(v.inputMethodHints() & Qt::ImhPreferLatin);
  // A null control has to be accepted as a call with nothing to do; a dereference would end the
  // test here.
  Ime_SetAlphanumeric(nullptr);
}

}  // namespace
}  // namespace qel
