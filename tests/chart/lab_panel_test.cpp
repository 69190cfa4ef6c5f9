// The chart's laboratory panel on the demo clinic: the item list and its view options, the picks,
// the results, and the order save typing the picked codes into the order grid.
#include <QFile>
#include <QPushButton>

#include "chart/frmchart.h"
#include "chart/lab_panel.h"
#include "core/vac_paste.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "rooms/room_status.h"
#include "rooms/room_table.h"
#include "rooms/rooms_small.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

using rooms_small::Back;
using rooms_small::kMarked;

// An order grid whose Enter step names the line, as order entry does when it takes the code.
struct StubOrderGrid : OrderGridWindow {
  explicit StubOrderGrid(int rows) : grid(rows, 6) {}
  Spread* OrderGrid() override { return &grid; }
  // Stands in for the grid's key handler: it records the code found on the active row and fills
  // column 2, so the row counts as taken when the next code is placed. The two checks pin the call
  // to grid index 3 and the Enter key.
  void ChtSp_KeyDown(int index, int& keyCode, int) override {
    EXPECT_EQ(index, 3);
    EXPECT_EQ(keyCode, 13);
    const int r = grid.ActiveRow();
    typed << grid.GetText(r, 1);
    grid.SetText(r, 2, "name of " + grid.GetText(r, 1));
  }
  Spread grid;
  QStringList typed;
};

// Row 2 already holds B1010, so b1010 is neither typed nor reported, whatever its case. B2570 goes
// in once although listed twice. Rows 3 and 4 take B2570 and C3750; row 1 stays unused, so D1 and
// E2 come back as untyped.
TEST(OrderTypeCodes, EachCodeOnceIntoFreeRowsAndTheRestReported) {
  StubOrderGrid g(4);
  g.grid.SetText(2, 1, "B1010");
  g.grid.SetText(2, 2, "CBC");
  const QStringList untyped = Order_TypeCodes(g, {"b1010", "B2570", "B2570", "C3750", "D1", "E2"});
  EXPECT_EQ(g.typed, QStringList({"B2570", "C3750"}));
  EXPECT_EQ(untyped, QStringList({"D1", "E2"}));
}

class LabPanel : public ChartTest {
 public:
  // Room_Status is shared beyond one test, so an open laboratory panel left by a test is cleared
  // before the base fixture closes down.
  void TearDown() override {
    Room_Status_Clear();
    ChartTest::TearDown();
  }
  // The patient number and date must be in the masks before the items load. The check is an EXPECT
  // because a fatal assertion cannot return from a function that yields a reference.
  frmchart& Loaded() {
    DurInstalled(true);
    frmchart& w = Open();
    EXPECT_FALSE(w.Unloaded());
    w.ChtMask[0]->SetText("1001");
    w.ChtMask[1]->SetText("20261217");
    w.Text1->setText("김환자");
    HotLab_Items_Load(w);
    return w;
  }
  // Rows count from 1, so 0 means the code is not in that group.
  static int RowOf(const Spread& s, const QString& code, const QString& g = "A") {
    for (int r = 1; r <= s.MaxRows(); ++r)
      if (s.GetText(r, 2).trimmed() == code && s.GetText(r, 3).trimmed() == g) return r;
    return 0;
  }
  static QString LabDb() { return Room_DbPath(Room_Def(RoomKind::Lab)); }
};

TEST_F(LabPanel, GroupHeadsToggleTheirGroupAndViewOptionsAreTheRoomsFile) {
  frmchart& w = Loaded();
  Spread& s = *w.HotLabSp;
  const int head = 1, cbc = RowOf(s, "B1010"), sugar = RowOf(s, "B2570");
  ASSERT_EQ(s.GetText(head, 4).trimmed(), "1");
  ASSERT_GT(cbc, head);
  emit s.Click(5, head);
  EXPECT_EQ(Back(s, head, 5), kMarked);
  EXPECT_EQ(Back(s, cbc, 5), kMarked);
  EXPECT_EQ(Back(s, sugar, 5), kMarked);
  emit s.Click(5, sugar);
  EXPECT_NE(Back(s, sugar, 5), kMarked);
  // The head itself is still marked although one item was taken out, so this click clears the
  // whole group instead of completing it.
  emit s.Click(5, head);
  EXPECT_NE(Back(s, cbc, 5), kMarked);
  emit s.Click(5, cbc);
  EXPECT_EQ(Back(s, cbc, 5), kMarked);
  EXPECT_NE(Back(s, sugar, 5), kMarked);

  // labview.ini: 5 hides the unit and the upper limit; header double-clicks write the bits back
  QFile f(Path_Local("c:\\qel\\labview.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write("5\n");
  f.close();
  // The options are read while the items load, so the changed file shows only after this call. 5
  // has bits 1 and 4 set, matching hidden columns 6 and 8, and bit 2 clear, matching the visible
  // column 7.
  HotLab_Items_Load(w);
  EXPECT_TRUE(s.ColHidden(6));
  EXPECT_FALSE(s.ColHidden(7));
  EXPECT_TRUE(s.ColHidden(8));
  emit s.DblClick(5, 0);
  emit s.DblClick(7, 0);
  emit s.DblClick(6, 0);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  // Starting from 5, the double-clicks together clear bit 4 and set bit 2, while bit 1 stays: 1 +
  // 2 = 3.
  EXPECT_EQ(QString::fromUtf8(f.readLine()).trimmed(), "3");
}

TEST_F(LabPanel, OrderSaveStoresPicksTypesCodesOnceAndReportsAFullGrid) {
  frmchart& w = Loaded();
  Spread& s = *w.HotLabSp;
  emit s.Click(5, RowOf(s, "B1010"));
  emit s.Click(5, RowOf(s, "B2570"));
  StubOrderGrid grid(3);
  grid.grid.SetText(2, 1, "B1010");
  grid.grid.SetText(2, 2, "CBC");
  HotLab_Order_Save(w, true, &grid);
  EXPECT_EQ(grid.typed, QStringList({"B2570"}));
  EXPECT_EQ(Room_Status[2], 0);
  EXPECT_FALSE(w.HotPanel[2]->isVisible());
  EXPECT_TRUE(script_->Messages().isEmpty());
  Data_CloseAll();
  {
    auto db = Database::Open(LabDb(), Database::ReadOnly);
    // Both picks are stored, including B1010, which was not typed because the order grid already
    // had it.
    EXPECT_EQ(db->Scalar("select count(*) from lab_list where chtno = '1001' and tn1 = 1").toInt(), 2);
  }

  // the results come back on the panel, then a third pick finds the order grid full
  HotLab_Results_Load(w);
  EXPECT_EQ(HotLab_Snapshot(w).MaxRows(), 2);
  EXPECT_EQ(Back(s, RowOf(s, "B2570"), 5), kMarked);
  EXPECT_EQ(w.LabListSpread->GetText(1, 1), "20261217");
  emit s.Click(5, RowOf(s, "C3750"));
  // With row 2 taken and row 1 not used for codes, this grid has no free line.
  StubOrderGrid full(2);
  full.grid.SetText(2, 1, "X1");
  full.grid.SetText(2, 2, "x");
  HotLab_Order_Save(w, false, &full);
  EXPECT_TRUE(full.typed.isEmpty());
  ASSERT_EQ(script_->Messages().size(), 1);
  // The message names the two picks reloaded from the results as well as the new one, since none
  // of the three is in this grid.
  EXPECT_TRUE(script_->Messages()[0].contains("B1010, B2570, C3750"));
  EXPECT_EQ(Room_Status[2], 1);
}

}  // namespace
}  // namespace qel::test
