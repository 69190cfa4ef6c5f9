// The chart's grids as the clinic meets them without the layout files (the demo has none): every
// column the chart keeps a value in is there, so nothing read into a grid is saved back empty.
#include <gtest/gtest.h>

#include <QStackedWidget>
#include <QTabWidget>

#include "chart/chart_write.h"
#include "chart/order_grid.h"
#include "core/record_store.h"
#include "core/records/chart_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/text_width.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/spread_view.h"
#include "tests/chart/chart_fixture.h"
#include "tests/support/grid_mouse.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace {

class ChartGridColumns : public ChartTest {
 protected:
  // Brings the page holding the view to the front of its tabs.
  static void Show_Page(QWidget* view) {
    for (QWidget* w = view; w && w->parentWidget(); w = w->parentWidget())
      if (auto* stack = qobject_cast<QStackedWidget*>(w->parentWidget())) {
        stack->setCurrentWidget(w);
        if (auto* tabs = qobject_cast<QTabWidget*>(stack->parentWidget())) tabs->setCurrentWidget(w);
      }
    QCoreApplication::processEvents();
  }
};

// A diagnosis's external cause, kind and routes (set by the claim program or the day editor) stay
// through the chart's open and write; before, the grid had eight columns and they were written back
// empty. The headings stand over what their columns hold.
TEST_F(ChartGridColumns, DiagnosisKeepsEveryFieldThroughOpenAndWrite) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  Patient_WithVisit("1", "홍길동");
  Clear_DisDay();
  Rec_DisDay.Key = "1^01^20261217";
  Rec_DisDay.code = "1";
  Rec_DisDay.YMD = "20261217";
  Rec_DisDay.Dx[1].code = "S52.5";
  Rec_DisDay.Dx[1].nm = "요골 원위부 골절";
  Rec_DisDay.Dx[1].susul = 1;
  Rec_DisDay.Dx[1].gb = 2;
  Rec_DisDay.Dx[1].way = 3;
  Rec_DisDay.Dx[1].wayy = 1;
  Rec_DisDay.Dx[1].tuk = "V001";
  Rec_DisDay.sang[1] = "X1";
  ASSERT_EQ(Save_Data(330, Rec_DisDay.Key, "C:\\QEL\\DB\\CH2612.mdb", 1), 0);
  OpenByKeys(w, "1");
  ASSERT_EQ(w.Text1->text(), "홍길동");

  Spread& dx = *w.ChtSp[ChtGrid::Dis];
  ASSERT_GE(dx.MaxCols(), 12);
  EXPECT_EQ(Trim(dx.GetText(1, 1)), "S52.5");
  EXPECT_EQ(dx.GetText(0, 4), "개시일");
  EXPECT_EQ(dx.GetText(1, 4), "20261217");
  EXPECT_EQ(dx.GetText(0, 8), "특정기호");
  EXPECT_EQ(dx.GetText(1, 9), "X1");

  ChartWriteVisit v;
  v.chartNo = "1";
  v.date = "20261217";
  v.gb = {1, 0, 0, 0, 0, 0};
  v.name = "홍길동";
  v.dx = &dx;
  ASSERT_TRUE(ChtWrite(v));
  Clear_DisDay();
  ASSERT_TRUE(Find_Data(330, "1^01^20261217", "C:\\QEL\\DB\\CH2612.mdb", 1));
  EXPECT_EQ(Trim(Rec_DisDay.Dx[1].code), "S52.5");
  EXPECT_EQ(Trim(Rec_DisDay.sang[1]), "X1");
  EXPECT_EQ(Rec_DisDay.Dx[1].susul, 1);
  EXPECT_EQ(Rec_DisDay.Dx[1].gb, 2);
  EXPECT_EQ(Rec_DisDay.Dx[1].way, 3);
  EXPECT_EQ(Rec_DisDay.Dx[1].wayy, 1);
  EXPECT_EQ(Trim(Rec_DisDay.Dx[1].tuk), "V001");
}

// A pick-list entry given another group in the list's edit mode (a click on its heading) is stored
// once, under its new key; before, the list had no column for the key it was loaded under, so the
// old entry stayed beside the new one, and a code cleared to delete an entry deleted nothing.
TEST_F(ChartGridColumns, PickListEditMovesAndDeletesTheStoredEntry) {
  Settings({{209, "NO"}, {271, ""}, {451, "NO"}});
  DurInstalled(true);
  frmchart& w = Open();
  Patient_WithVisit("1", "홍길동");
  const QString bundle = Db_Bundle + ".mdb";
  // the phrase list and the diagnosis list (whose entries keep their department too)
  const struct {
    int grid;
    int16_t table;
    const char* name;
  } lists[] = {{ChtGrid::PickPre, 5, "pre"}, {ChtGrid::PickDis, 1, "dis"}};
  for (const auto& l : lists) {
    SCOPED_TRACE(l.name);
    {
      auto db = Database::Open(bundle, Database::Create);
      ASSERT_TRUE(db);
      if (!db->TableExists(l.name)) ASSERT_TRUE(Schema_CreateTable(*db, l.table));
      Query q(*db, QString("DELETE FROM %1").arg(l.name));
      ASSERT_TRUE(q.Ok());
    }
    Clear_Bundle();
    Rec_Bundle.Key = "P1^G1";
    Rec_Bundle.code = "P1";
    Rec_Bundle.Gp = "G1";
    Rec_Bundle.Nm = "기침";
    Rec_Bundle.Kwa = 2;
    ASSERT_EQ(Save_Data(l.table, Rec_Bundle.Key, bundle, 1), 0);
    auto keys = [&] {
      QStringList out;
      auto db = Database::Open(bundle, Database::ReadOnly);
      const bool dis = l.table == 1;
      Query q(*db, QString("SELECT rtrim(Key)%1 FROM %2 ORDER BY Key").arg(dis ? " || ':' || Kwa" : "", l.name));
      while (q.Next()) out << q.Value(0).toString();
      return out;
    };
    if (l.grid == ChtGrid::PickPre) OpenByKeys(w, "1");
    Spread& list = *w.ChtSp[size_t(l.grid)];
    SpreadView* view = w.ChtSpView[size_t(l.grid)];
    Show_Page(view);
    // the list was read when the window opened: two clicks on its heading (edit, then back) read it again
    ASSERT_TRUE(Grid_Click(view, 0, PickCol::Gp, Qt::LeftButton));
    ASSERT_TRUE(Grid_Click(view, 0, PickCol::Gp, Qt::LeftButton));
    QCoreApplication::processEvents();
    int row = 0;
    for (int r = 1; r <= list.MaxRows() && row == 0; ++r)
      if (Trim(list.GetText(r, PickCol::Code)) == "P1") row = r;
    ASSERT_GT(row, 0);
    const QString kwa = l.table == 1 ? ":2" : "";

    // the heading's click makes the list editable; the group typed over and Enter store the entry
    ASSERT_TRUE(Grid_Click(view, 0, PickCol::Gp, Qt::LeftButton));
    QCoreApplication::processEvents();
    ASSERT_EQ(list.OperationMode(), Spread::OperationModeNormal);
    ASSERT_TRUE(Grid_DoubleClick(view, row, PickCol::Gp, Qt::LeftButton));
    QCoreApplication::processEvents();
    Type_Key(Qt::Key_A, Qt::ControlModifier);
    Type_Keys("G2");
    Type_Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys(), QStringList{"P1^G2" + kwa});

    // the code cleared deletes it
    ASSERT_TRUE(Grid_DoubleClick(view, row, PickCol::Code, Qt::LeftButton));
    QCoreApplication::processEvents();
    Type_Key(Qt::Key_A, Qt::ControlModifier);
    Type_Key(Qt::Key_Delete);
    Type_Key(Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(keys(), QStringList{});
    // back to taking rows over
    ASSERT_TRUE(Grid_Click(view, 0, PickCol::Gp, Qt::LeftButton));
    QCoreApplication::processEvents();
  }
}

}  // namespace
}  // namespace qel::test
