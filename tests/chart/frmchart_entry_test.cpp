// The chart window's entry grids worked by keyboard: a code typed into a cell of the order grid and
// Enter fill the line, a disease code moves to the diagnosis grid, Enter walks through the cells with
// the typed columns in view, and Delete or Backspace take a typed line.
#include <QScrollBar>
#include <QTest>

#include "chart/order_grid.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/schema_steps.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "reception/mask_edit.h"
#include "tests/chart/chart_fixture.h"

namespace qel::test {
namespace {

class FrmChartEntry : public ChartTest {};

TEST_F(FrmChartEntry, TypedCodesAndEnterThroughTheCells) {
  DurInstalled(true);
  frmchart& w = Open(QStringLiteral("<^1^20261217^>"));
  ASSERT_FALSE(w.Unloaded());
  Spread& order = *w.ChtSp[ChtGrid::Order];
  Spread& dis = *w.ChtSp[ChtGrid::Dis];
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  view->setFocus();
  QCoreApplication::processEvents();
  ASSERT_EQ(Focus(), QStringLiteral("ChtSp_3"));
  EXPECT_EQ(order.OperationMode(), Spread::OperationModeNormal);  // editable while it has the focus
  order.SetActiveCell(2, OrdCol::Code);
  QCoreApplication::processEvents();
  const auto shownAtStart = script_->Shown().size();
  auto type = [&](const QString& text) {
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QCoreApplication::processEvents();
  };
  type(QStringLiteral("640001"));
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "640001");
  EXPECT_EQ(order.GetText(2, OrdCol::Claim), "645100400");
  EXPECT_EQ(order.GetText(2, OrdCol::Price1), "51");
  EXPECT_EQ(order.ActiveCol(), OrdCol::Dos);
  type(QStringLiteral("2"));
  EXPECT_EQ(order.GetText(2, OrdCol::Dos), "2");
  EXPECT_EQ(order.ActiveCol(), OrdCol::Day);
  type(QStringLiteral("3"));
  EXPECT_EQ(order.ActiveCol(), OrdCol::Usage);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  EXPECT_EQ(order.ActiveRow(), 3);
  EXPECT_EQ(order.ActiveCol(), OrdCol::Code);
  type(QStringLiteral("j069"));
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "");
  EXPECT_EQ(dis.GetText(1, DisCol::Code), "J06.9");
  EXPECT_EQ(dis.GetText(1, DisCol::Day), "20261217");
  EXPECT_EQ(script_->Shown().size(), shownAtStart);

  order.SetText(2, OrdCol::Br1, QStringLiteral("12"));  // the demo item has no class on its dated slot
  // a double click on the code of a line offers to delete its class; Cancel keeps it
  script_->Answer(vbCancel);
  QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(2, OrdCol::Code).center());
  QCoreApplication::processEvents();
  ASSERT_EQ(script_->Shown().size(), shownAtStart + 1);
  EXPECT_EQ(script_->Shown().back().title, QStringLiteral("삭제"));
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "640001");
  // Alt+Enter on that line moves it down
  order.SetActiveCell(2, OrdCol::Name);
  QCoreApplication::processEvents();
  QTest::keyClick(view, Qt::Key_Return, Qt::AltModifier);
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "");
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "640001");
}

// The order grid's view shows the cell (row, col) at least in part.
bool Shown(SpreadView* view, int row, int col) {
  const QRect cell = view->visualRect(view->model()->index(row - 1, col - 1));
  return cell.isValid() && cell.intersects(view->viewport()->rect());
}

TEST_F(FrmChartEntry, TypedColumnsStayInViewAndTypedLinesAreDeleted) {
  DurInstalled(true);
  frmchart& w = Open();
  ASSERT_FALSE(w.Unloaded());
  Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH2612");  // the month's chart file, when not there yet
  Clear_Person();
  Rec_Person.code = "1";
  Rec_Person.Nm = "홍길동";
  Rec_Person.Id = "9001011234567";
  Rec_Person.gb[1] = 1;
  Rec_Person.jk[5] = "20200101";
  Rec_Person.jh[5] = "J1";
  ASSERT_EQ(Save_Data(17, "1", "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
  // the patient opened as the doctor opens one: the chart number typed and Enter
  w.ChtMask[0]->setFocus();
  QCoreApplication::processEvents();
  QTest::keyClicks(w.ChtMask[0], QStringLiteral("1"));
  QTest::keyClick(w.ChtMask[0], Qt::Key_Return);
  for (int i = 0; i < 3; ++i) QCoreApplication::processEvents();
  ASSERT_EQ(w.Text1->text(), QStringLiteral("홍길동"));
  Spread& order = *w.ChtSp[ChtGrid::Order];
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
  auto click = [&](int row, int col) {
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(row, col).center());
    QCoreApplication::processEvents();
  };
  auto type = [&](const QString& text, Qt::Key key = Qt::Key_Return) {
    // each key to the control that holds the focus then: the first opens the cell's editor
    for (QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), key);
    QCoreApplication::processEvents();
  };
  click(2, OrdCol::Code);
  ASSERT_EQ(Focus(), QStringLiteral("ChtSp_3"));
  type(QStringLiteral("640001"));
  type(QStringLiteral("3"));
  type(QStringLiteral("3"));
  ASSERT_EQ(order.ActiveCol(), OrdCol::Usage);
  // the cursor on the usage: code, name, dose, days and usage of the line are all in view
  for (int c = OrdCol::Code; c <= OrdCol::Usage; ++c) EXPECT_TRUE(Shown(view, 2, c)) << c;
  EXPECT_EQ(view->horizontalScrollBar()->value(), 0);
  // "3T": the demo's hot key T with the times a day typed in front of it
  type(QStringLiteral("3T"));
  EXPECT_EQ(order.GetText(2, OrdCol::Usage), "31110");
  EXPECT_EQ(order.ActiveRow(), 3);
  EXPECT_EQ(order.ActiveCol(), OrdCol::Code);
  EXPECT_TRUE(Shown(view, 3, OrdCol::Code));
  type(QStringLiteral("646007"));
  ASSERT_EQ(order.GetText(3, OrdCol::Code), "646007");
  ASSERT_FALSE(order.GetText(3, OrdCol::Name).isEmpty());

  // a free-text line typed in the name column, then deleted with Delete on it
  w.Visit_Dirty = false;
  click(4, OrdCol::Name);
  type(QStringLiteral("abc"));
  ASSERT_EQ(order.GetText(4, OrdCol::Name), "abc");
  ASSERT_EQ(order.GetText(4, OrdCol::Code), "");
  EXPECT_TRUE(w.Visit_Dirty);
  w.Visit_Dirty = false;
  click(4, OrdCol::Name);
  type(QString(), Qt::Key_Delete);
  EXPECT_EQ(order.GetText(4, OrdCol::Name), "");
  EXPECT_TRUE(w.Visit_Dirty);
  // Backspace on a coded line's code takes the whole line; Delete on a dose empties only the dose
  click(3, OrdCol::Code);
  type(QString(), Qt::Key_Backspace);
  for (int c : {OrdCol::Code, OrdCol::Name, OrdCol::Claim, OrdCol::Price1}) EXPECT_EQ(order.GetText(3, c), "") << c;
  click(2, OrdCol::Dos);
  type(QString(), Qt::Key_Delete);
  EXPECT_EQ(order.GetText(2, OrdCol::Dos), "");
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "640001");
  EXPECT_EQ(order.GetText(2, OrdCol::Usage), "31110");
  // in a cell being typed into, Backspace only takes a character
  click(2, OrdCol::Day);
  for (QChar c : QStringLiteral("12")) QTest::keyClicks(QApplication::focusWidget(), QString(c));
  type(QString(), Qt::Key_Backspace);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
  QCoreApplication::processEvents();
  EXPECT_EQ(order.GetText(2, OrdCol::Day), "1");
  EXPECT_EQ(order.GetText(2, OrdCol::Code), "640001");
}

}  // namespace
}  // namespace qel::test
