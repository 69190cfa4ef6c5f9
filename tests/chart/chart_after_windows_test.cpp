// The chart window after the windows its keys open over it: the patient on screen stays whole and the
// keys come back to the chart; a chart cleared while its number stayed in the box says so at the save
// and keeps typed orders until the doctor lets them go.
#include <QAbstractItemView>
#include <QComboBox>
#include <QDialog>
#include <QElapsedTimer>
#include <QImage>
#include <QLabel>
#include <QLineEdit>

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

class ChartAfterWindows : public ChartTest {
 public:
  void TearDown() override {
    FrmPerList_Show = nullptr;
    ChartTest::TearDown();
  }
  // What shows the open patient: name, header row, the day's first lines and the status panels.
  static QStringList Shown(frmchart& w) {
    return {w.Text1->text(), w.ChtSp[0]->GetText(2, 2), w.ChtSp[3]->GetText(1, 2), w.ChtSp[3]->GetText(2, 2),
            w.ChtSp[3]->GetText(3, 1), w.StatusPanel[2]->text(), w.StatusPanel[3]->text()};
  }
};

TEST_F(ChartAfterWindows, PatientStaysWholeAndTheKeysComeBack) {
  // without pregnancy records F4 and F9 press their buttons; without the registry F8 opens the list
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  Patient_WithVisit("100", "홍길동");
  OpenByKeys(w, "100");
  const QStringList before = Shown(w);
  ASSERT_EQ(before[0], "홍길동");
  ASSERT_EQ(before[4], "AA254");

  // the windows of the other parts as modal windows over the chart, left with Esc and no pick
  QStringList opened;
  auto modal = [&](const QString& name, QWidget* parent) {
    opened << name;
    QDialog d(parent);
    d.setObjectName(name);
    Show_Modal(&d);
  };
  FrmList_Show = [&](QWidget* p) { modal(QStringLiteral("List %1").arg(List_Tab), p); };
  FrmPerList_Show = [&](QWidget* p) { modal(QStringLiteral("PerList"), p); };
  Frmvac_Show = [&] { modal(QStringLiteral("Vac"), &w); };
  RoomWindow_Show = [&](const QString& room, QWidget* p) { modal(QStringLiteral("Room ") + room, p); };
  const struct {
    Qt::Key key;
    const char* window;
  } keys[] = {{Qt::Key_F1, "PerList"}, {Qt::Key_F2, "List 0"}, {Qt::Key_F3, "List 2"},
              {Qt::Key_F4, "List 1"},  {Qt::Key_F8, "Vac"},    {Qt::Key_F9, "Room 검사"}};
  for (const auto& k : keys) {
    script_->Modal([](QWidget* d) { QTest::keyClick(d, Qt::Key_Escape); });
    Type_Key(k.key);
    ASSERT_FALSE(opened.isEmpty());
    EXPECT_EQ(opened.last(), QString::fromUtf8(k.window));
    ASSERT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 10000)) << k.window;
    ASSERT_NE(QApplication::focusWidget(), nullptr) << k.window;
    EXPECT_EQ(QApplication::focusWidget()->window(), &w) << k.window;
    EXPECT_EQ(Shown(w), before) << k.window;
  }
  EXPECT_EQ(opened.size(), int(std::size(keys)));
}

// The patient rows at the top take no typing, with or without a patient open: a click on a row title or
// a value and a typed digit leave them (the registration number of row 8 prices the visit).
TEST_F(ChartAfterWindows, PatientRowsTakeNoTyping) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  Patient_WithVisit("100", "홍길동");
  SpreadView* view = Grid_View(&w, w.ChtSp[0]);
  ASSERT_TRUE(view);
  auto rows = [&] {
    QStringList t;
    for (int r = 1; r <= 8; ++r) t << w.ChtSp[0]->GetText(r, 1) + "|" + w.ChtSp[0]->GetText(r, 2);
    return t;
  };
  for (const char* chartNo : {"", "100"}) {
    SCOPED_TRACE(chartNo);
    if (*chartNo) OpenByKeys(w, chartNo);
    const QStringList before = rows();
    ASSERT_EQ(before[0].section('|', 0, 0), "주소");
    const struct {
      int row, col, downs;
    } spots[] = {{1, 1, 0}, {2, 2, 0}, {2, 2, 6}};
    for (const auto& s : spots) {
      ASSERT_TRUE(Grid_Click(view, s.row, s.col, Qt::LeftButton));
      QCoreApplication::processEvents();
      for (int i = 0; i < s.downs; ++i) Type_Key(Qt::Key_Down);
      Type_Keys("7");
      Type_Key(Qt::Key_Return);
      QCoreApplication::processEvents();
      EXPECT_EQ(rows(), before) << s.row << "," << s.col << " +" << s.downs;
    }
  }
}

// The command bar's room list picked by the mouse, the room window closed: the patient stays whole
// (the list's editor that held the focus goes with the pick).
TEST_F(ChartAfterWindows, RoomPickedFromTheBarLeavesThePatientWhole) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  Patient_WithVisit("100", "홍길동");
  OpenByKeys(w, "100");
  const QStringList before = Shown(w);
  ASSERT_EQ(before[0], "홍길동");
  // the room cell as a list, as the bar's layout makes it
  Spread& bar = *w.ChtComSpread;
  bar.SetRow(1);
  bar.SetCol(14);
  bar.SetCellType(CellType::ComboBox);
  bar.SetTypeComboBoxList(QStringLiteral("지시\t검사\t방사선\t캐스트\t물리치료"));
  bar.SetText(1, 14, QStringLiteral("지시"));
  int shown = 0;
  RoomWindow_Show = [&](const QString&, QWidget* p) {
    QDialog d(p);
    d.setObjectName(QStringLiteral("room"));
    d.resize(400, 300);
    Show_Modal(&d);
  };
  script_->Modal([&](QWidget* d) {
    ++shown;
    d->activateWindow();
    EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == d; }, 2000));
  });
  SpreadView* view = w.ChtComSpreadView;
  const QPoint at = view->CellRect(1, 14).center();
  QTest::mousePress(view->viewport(), Qt::LeftButton, {}, at);
  QComboBox* box = nullptr;
  ASSERT_TRUE(QTest::qWaitFor([&] {
    box = view->viewport()->findChild<QComboBox*>();
    return box && box->isVisible() && box->view()->isVisible();
  }));
  QTest::mouseRelease(view->viewport(), Qt::LeftButton, {}, at);
  Grid_ListClick(box->view(), box->findText("검사"));
  ASSERT_TRUE(QTest::qWaitFor([&] { return shown == 1; }));
  EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == &w; }, 2000));
  QCoreApplication::processEvents();
  EXPECT_EQ(Shown(w), before);
  RoomWindow_Show = nullptr;
}

TEST_F(ChartAfterWindows, ClearedChartSaysSoAndKeepsTypedOrders) {
  Settings({{209, "NO"}, {271, ""}});
  DurInstalled(true);
  frmchart& w = Open();
  Patient_WithVisit("100", "홍길동");
  OpenByKeys(w, "100");
  ASSERT_EQ(w.Text1->text(), "홍길동");
  // a click into the chart-number box clears the chart for the next patient; the number stays,
  // selected, and nothing of the patient just left is shown as open
  QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  EXPECT_EQ(w.ChtMask[0]->Text(), "100");
  EXPECT_EQ(w.Text1->text(), "");
  EXPECT_EQ(w.StatusPanel[2]->text(), "");
  EXPECT_EQ(w.StatusPanel[3]->text(), "");
  // Insert there is told that no patient is open (it used to do nothing, silently)
  const size_t shown = script_->Shown().size();
  Type_Key(Qt::Key_Insert);
  ASSERT_EQ(script_->Shown().size(), shown + 1);
  EXPECT_TRUE(script_->Shown().back().text.contains("챠트번호 100 환자가 열려 있지 않습니다")) << script_->Shown().back().text.toStdString();

  // an order typed on that chart is work the doctor may lose: going back to the box asks first
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  Spread& order = *w.ChtSp[ChtGrid::Order];
  ASSERT_TRUE(Grid_Click(view, 3, OrdCol::Code, Qt::LeftButton));
  QCoreApplication::processEvents();
  Type_Keys("640001");
  Type_Key(Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(order.GetText(3, OrdCol::Code), "640001");
  const QString ask = "저장하지 않고 지우시겠습니까?";
  script_->Answer(vbNo);
  QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains(ask));
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "640001");
  // let go: the box clears the chart and Enter opens the patient
  script_->Answer(vbYes);
  OpenByKeys(w, "");
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "AA254");
  EXPECT_EQ(w.Text1->text(), "홍길동");
}

// With no patient open a code typed into the order grid that finds nothing is told and leaves nothing
// in its cell (the first line's code is a routine's there; before, the typed text stayed without a
// word); an order code on a line below fills that line as before.
TEST_F(ChartAfterWindows, ACodeThatFindsNothingIsToldAndLeavesNoText) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  ASSERT_EQ(w.ChtMask[0]->Text(), "");
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  Spread& order = *w.ChtSp[ChtGrid::Order];
  const struct {
    int row;
    const char* typed;
    const char* told;  // "" when nothing is to be told
    const char* kept;  // the code cell afterwards
  } cases[] = {
      {1, "3", "처방세트(Routine) '3'이 없습니다.", ""},
      {1, "640001", "환자가 열려 있지 않아 첫 줄의 코드는 처방세트 코드로 찾습니다.", ""},
      {3, "*NOSUCH", "처방세트(Routine) 'NOSUCH'가 없습니다.", ""},
      {3, "**NOSUCH", "처방세트(Routine) 'NOSUCH'가 없습니다.", ""},
      {3, "+5", "과거 진료 목록에 '5'일의 진료가 없습니다.", ""},
      {2, "640001", "", "640001"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(QString("row %1 %2").arg(c.row).arg(c.typed).toStdString());
    const qsizetype before = script_->Messages().size();
    ASSERT_TRUE(Grid_Click(view, c.row, OrdCol::Code, Qt::LeftButton));
    QCoreApplication::processEvents();
    Type_Keys(QString::fromUtf8(c.typed));
    Type_Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    const QStringList shown = script_->Messages().mid(before);
    if (*c.told) {
      ASSERT_EQ(shown.size(), 1);
      EXPECT_TRUE(shown[0].contains(QString::fromUtf8(c.told))) << shown[0].toStdString();
      EXPECT_EQ(order.ActiveRow(), c.row);
      EXPECT_EQ(order.ActiveCol(), OrdCol::Code);
    } else {
      EXPECT_TRUE(shown.isEmpty()) << shown.join("\n").toStdString();
    }
    EXPECT_EQ(order.GetText(c.row, OrdCol::Code), QString::fromUtf8(c.kept));
    // the keys are the grid's again after the message
    ASSERT_NE(QApplication::focusWidget(), nullptr);
    EXPECT_EQ(QApplication::focusWidget(), view);
  }
  EXPECT_EQ(order.GetText(2, OrdCol::Name), QStringLiteral("타이레놀정500mg"));
}

// The box as it paints now, over about two blinks of a text cursor: one picture when no cursor blinks.
int Box_Looks(QWidget* box) {
  QList<QImage> seen;
  const int flash = std::max(QApplication::cursorFlashTime(), 200);
  QElapsedTimer t;
  t.start();
  while (t.elapsed() < flash * 1.2) {
    const QImage img = box->grab().toImage();
    if (!seen.contains(img)) seen << img;
    QTest::qWait(flash / 8);
  }
  return int(seen.size());
}

// After No to the unsaved-data question (a click into the chart-number box with typed orders) the grid
// has the keys, and the box shows no text cursor of its own: the next keys go where the cursor is.
TEST_F(ChartAfterWindows, AfterNoTheBoxShowsNoCursorAndTheGridHasTheKeys) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  SpreadView* view = w.ChtSpView[ChtGrid::Order];
  Spread& order = *w.ChtSp[ChtGrid::Order];
  ASSERT_TRUE(Grid_Click(view, 3, OrdCol::Code, Qt::LeftButton));
  QCoreApplication::processEvents();
  Type_Keys("640001");
  Type_Key(Qt::Key_Return);
  QCoreApplication::processEvents();
  ASSERT_EQ(order.GetText(3, OrdCol::Code), "640001");
  // the box without the focus paints one way
  ASSERT_NE(QApplication::focusWidget(), w.ChtMask[0]);
  ASSERT_EQ(Box_Looks(w.ChtMask[0]), 1);

  script_->Answer(vbNo);
  QTest::mouseClick(w.ChtMask[0], Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages().last().contains("저장하지 않고 지우시겠습니까?"));
  EXPECT_EQ(order.GetText(3, OrdCol::Code), "640001");
  ASSERT_NE(QApplication::focusWidget(), nullptr);
  EXPECT_EQ(QApplication::focusWidget(), view) << QApplication::focusWidget()->objectName().toStdString();
  EXPECT_FALSE(w.ChtMask[0]->hasFocus());
  EXPECT_EQ(Box_Looks(w.ChtMask[0]), 1) << "the chart-number box blinks a text cursor without the keys";
  // the keys typed now go to the grid, not to the box
  const QString box = w.ChtMask[0]->Text();
  Type_Key(Qt::Key_Down);
  Type_Keys("7");
  QCoreApplication::processEvents();
  EXPECT_EQ(w.ChtMask[0]->Text(), box);
}

}  // namespace
}  // namespace qel::test
