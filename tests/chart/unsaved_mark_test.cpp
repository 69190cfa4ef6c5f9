// The chart's mark of work not yet saved, by the keys and the mouse: a typed code that the entry
// tells and empties leaves no mark (the next click asks nothing), what an entry keeps marks the chart,
// also when it came without a cell's change (a line deleted by a double click).
#include "chart/order_grid.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

const QString kUnsavedAsked = QStringLiteral("저장하지 않은 진료 내용이 있습니다.");

class ChartUnsavedMark : public ChartTest {
 public:
  void ClickBox(frmchart& w) {
    QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
    QCoreApplication::processEvents();
  }
  // A code typed into a cell of the order grid and Enter; the messages it brought.
  QStringList TypeCode(frmchart& w, int row, const QString& code) {
    const qsizetype before = script_->Messages().size();
    EXPECT_TRUE(Grid_Click(w.ChtSpView[ChtGrid::Order], row, OrdCol::Code, Qt::LeftButton));
    QCoreApplication::processEvents();
    Type_Keys(code);
    Type_Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    return script_->Messages().mid(before);
  }
  int Asked() const { return int(script_->Messages().filter(kUnsavedAsked).size()); }
};

// With no patient open: every code told and emptied leaves the chart unmarked, and the next click into
// the chart-number box asks nothing; a code that fills its line is kept work, and that click asks.
TEST_F(ChartUnsavedMark, ACodeToldAndEmptiedLeavesNoMark) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  const struct {
    int row;
    const char* typed;
    bool kept;
  } cases[] = {
      {1, "3", false}, {1, "640001", false}, {3, "*NOSUCH", false}, {3, "**NOSUCH", false}, {3, "+5", false},
      {2, "640001", true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.typed);
    const QStringList shown = TypeCode(w, c.row, QString::fromUtf8(c.typed));
    EXPECT_EQ(shown.size(), c.kept ? 0 : 1) << shown.join("\n").toStdString();
    EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(c.row, OrdCol::Code), c.kept ? QString::fromUtf8(c.typed) : QString());
    EXPECT_EQ(w.Visit_Dirty, c.kept);
    const int asked = Asked();
    if (c.kept) script_->Answer(vbNo);
    ClickBox(w);
    EXPECT_EQ(Asked(), asked + (c.kept ? 1 : 0));
    EXPECT_EQ(script_->Pending(), 0);
  }
  // after No the typed line stays, and so does the mark
  EXPECT_EQ(w.ChtSp[ChtGrid::Order]->GetText(2, OrdCol::Name), QStringLiteral("타이레놀정500mg"));
  EXPECT_TRUE(w.Visit_Dirty);
}

// With a patient open: a code told and emptied on an empty line leaves the loaded visit unmarked.
TEST_F(ChartUnsavedMark, APatientsVisitIsMarkedByWhatStaysOnly) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Patient_WithVisit("100", "홍길동");
  OpenByKeys(w, "100");
  Spread& order = *w.ChtSp[ChtGrid::Order];
  ASSERT_EQ(w.Text1->text(), "홍길동");
  ASSERT_EQ(order.GetText(3, OrdCol::Code), "AA254");
  ASSERT_FALSE(w.Visit_Dirty);

  for (const char* typed : {"*NOSUCH", "+5"}) {
    SCOPED_TRACE(typed);
    ASSERT_EQ(TypeCode(w, 5, QString::fromUtf8(typed)).size(), 1);
    EXPECT_EQ(order.GetText(5, OrdCol::Code), QString());
    EXPECT_FALSE(w.Visit_Dirty);
  }
}

// A stored line deleted by a double click changes the visit without a cell's change event: the visit
// is marked, and the next patient is asked about.
TEST_F(ChartUnsavedMark, ALineDeletedByADoubleClickMarksTheVisit) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Patient_WithVisit("100", "홍길동");
  OpenByKeys(w, "100");
  Spread& order = *w.ChtSp[ChtGrid::Order];
  ASSERT_EQ(order.GetText(3, OrdCol::Code), "AA254");
  ASSERT_FALSE(w.Visit_Dirty);

  // the class deletion's question: No deletes the clicked line alone
  script_->Answer(vbNo);
  ASSERT_TRUE(Grid_DoubleClick(w.ChtSpView[ChtGrid::Order], 3, OrdCol::Code, Qt::LeftButton));
  QCoreApplication::processEvents();
  EXPECT_EQ(script_->Pending(), 0);
  EXPECT_NE(order.GetText(3, OrdCol::Code), "AA254");
  EXPECT_TRUE(w.Visit_Dirty);

  // the next patient is asked about; No keeps the open visit as it is
  const int asked = Asked();
  script_->Answer(vbNo);
  ClickBox(w);
  EXPECT_EQ(Asked(), asked + 1);
  EXPECT_EQ(w.Text1->text(), "홍길동");
}

// A fee taken from the pick list by a click writes an order line without a cell's change event: the
// visit is marked, and the next patient is asked about.
TEST_F(ChartUnsavedMark, ALineTakenFromThePickListMarksTheVisit) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  Patient_WithVisit("100", "홍길동");
  OpenByKeys(w, "100");
  ASSERT_FALSE(w.Visit_Dirty);
  Spread& pick = *w.ChtSp[ChtGrid::PickMedi];
  pick.SetText(1, 1, "640001");
  pick.SetText(1, 2, "G");
  pick.SetText(1, 3, "타이레놀");
  SpreadView* view = w.ChtSpView[ChtGrid::PickMedi];
  for (QWidget* p = view; p; p = p->parentWidget()) p->show();
  QCoreApplication::processEvents();
  ASSERT_TRUE(Grid_Click(view, 1, 2, Qt::LeftButton));
  QCoreApplication::processEvents();
  Spread& order = *w.ChtSp[ChtGrid::Order];
  bool taken = false;
  for (int r = OrdCol::FirstLine; r <= order.MaxRows(); ++r) taken = taken || order.GetText(r, OrdCol::Code) == "640001";
  ASSERT_TRUE(taken);
  EXPECT_TRUE(w.Visit_Dirty);
  const int asked = Asked();
  script_->Answer(vbNo);
  ClickBox(w);
  EXPECT_EQ(Asked(), asked + 1);
}

}  // namespace
}  // namespace qel::test
