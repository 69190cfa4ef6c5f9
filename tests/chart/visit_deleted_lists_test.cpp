// The reception's lists after the chart has deleted a visit they show: the chart's deletion, then the
// reception's confirmation, mark, hand-over and room move from the list it filled before. None of them
// writes anything for the gone visit; each is told and the lists read again.
#include <QFile>
#include <QTimer>

#include "chart/visit_delete.h"
#include "core/schema_steps.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/wait_edit.h"
#include "reception/wait_lists.h"
#include "tests/chart/visit_fixture.h"
#include "tests/support/db_rows.h"

namespace qel::test {
namespace {

const QString kDelDay = QStringLiteral("20261217");
const QString kDelList = QStringLiteral("C:\\QEL\\DB\\LIST2026.mdb");
const QString kDelLog = QStringLiteral("C:\\QEL\\DB\\ListLog2026.mdb");

class DeletedVisitLists : public VisitDbTest {
 public:
  void SetUp() override {
    VisitDbTest::SetUp();
    Setup_Ary(553) = "2";
    Setup_Ary(584) = "1";
    Setup_Ary(369) = "c:\\qel\\krd";
    MakeList("2026");
    MakeChart("2612");
    MakeListLog("2026");
    auto person = Database::Open("C:\\QEL\\DB\\PERSON.mdb", Database::Create);
    ASSERT_TRUE(person && Schema_CreateTable(*person, 17));
    // finished visits 1 and 2, waiting visits 3 and 4; each patient's default room is 1
    for (int k = 1; k <= 4; ++k) {
      const QString c = QString::number(k);
      Insert_Row(kDelList, "list",
                 {{"Key", kDelDay + c}, {"code", c}, {"YMD", kDelDay}, {"Nm", "환자" + c}, {"Id", "7501011234567"},
                  {"sw1", k <= 2 ? 9 : 1}, {"sw2", 0}, {"gb1", 1}, {"gb2", 1}, {"gb5", 1},
                  {"Tme", QString("09:0%1:00").arg(k)}, {"SHPrice", 3000}});
      Insert_Row("C:\\QEL\\DB\\PERSON.mdb", "person", {{"code", c}, {"Nm", "환자" + c}, {"gb5", 1}});
    }
    wait_.SetMaxRows(20);
    wait_.SetMaxCols(7);
    wait_.SetColHidden(7, true);
    pay_.SetMaxRows(20);
    pay_.SetMaxCols(12);
    w.waitGrid = &wait_;
    w.payGrid = &pay_;
    w.receptionDate = kDelDay;
    w.WaitGrid_TimeLayout = true;
    w.roomItems = {"0.ALL", "1.제1진료실", "2.제2진료실"};
    w.roomMenu = {"All", "1진료실", "2진료실", "", "", "", "", "", "", "", ""};
    w.Timer1 = &timer_;
    w.notify = [this](const QString& verb, int32_t, const QString&, int16_t, int16_t) { sent << verb; };
    WaitList_Refresh(w);
  }
  void TearDown() override {
    QFile::remove(Path_Local("c:\\qel\\krd.txt"));
    VisitDbTest::TearDown();
  }

  // The chart deletes visit k of the day, as its command bar runs it.
  static void ChartDeletes(int k) {
    VisitDeleteInput in;
    in.chartNo = QString::number(k);
    in.date = kDelDay;
    in.gb1 = 1;
    const VisitDeleteResult r = Visit_Delete(in);
    ASSERT_TRUE(r.ran);
    ASSERT_TRUE(r.failedFiles.isEmpty()) << r.failedFiles.join(",").toStdString();
  }
  int PayRow(const QString& code) {
    for (int r = 1; r <= pay_.MaxRows(); ++r)
      if (pay_.GetText(r, PayCol::ChartNo) == code) return r;
    return 0;
  }
  int WaitRow(const QString& code) {
    for (int r = 1; r <= wait_.MaxRows(); ++r)
      if (wait_.GetText(r, WaitGrid_Col(true, WaitRole::ChartNo)) == code) return r;
    return 0;
  }
  static QVariant Value(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args) : QVariant();
  }
  static int ListRows(const QString& code) {
    return Value(kDelList, "select count(*) from list where code = ?", {code}).toInt();
  }
  static int AuditRows() { return Value(kDelLog, "select count(*) from ListLog where job = 'C'").toInt(); }

  Spread wait_, pay_;
  QTimer timer_;
  ReceptionWait w;
  QStringList sent;
};

// Each action on the row of visit 1 after the chart deleted it, from the list filled before.
TEST_F(DeletedVisitLists, NothingIsWrittenForAVisitTheChartDeleted) {
  ASSERT_EQ(w.payCaption, " 수납대기 (2명) 수납확인 (0명)");
  ASSERT_GT(PayRow("1"), 0);
  WaitGridHooks hooks;
  bool credit = false;
  hooks.credit = [&](const QString&, int) { credit = true; };

  const struct {
    const char* action;
    std::function<void(int row)> run;
  } actions[] = {
      {"click on the mark", [&](int row) { WaitGrids_Click(w, 6, PayCol::Mark, row, hooks); }},
      {"right click on the mark", [&](int row) { WaitGrids_RightClick(w, 6, 0, PayCol::Mark, row, 0, hooks); }},
      {"hand-over button",
       [&](int row) {
         pay_.SetText(row, PayCol::Sw2, "1");
         WaitGrids_ButtonClicked(w, 6, PayCol::Mark, row, 1);
       }},
  };
  for (const auto& a : actions) {
    SCOPED_TRACE(a.action);
    // the list is filled while the visit is there; then the chart deletes it
    if (ListRows("1") == 0)
      Insert_Row(kDelList, "list",
                 {{"Key", kDelDay + "1"}, {"code", "1"}, {"YMD", kDelDay}, {"Nm", "환자1"}, {"sw1", 9}, {"gb1", 1},
                  {"SHPrice", 3000}});
    WaitList_Refresh(w);
    ChartDeletes(1);
    ASSERT_EQ(ListRows("1"), 0);
    const int row = PayRow("1");
    ASSERT_GT(row, 0);
    const qsizetype before = Messages().size();
    a.run(row);
    const QStringList told = Messages().mid(before);
    ASSERT_EQ(told.size(), 1) << told.join("\n").toStdString();
    EXPECT_TRUE(told[0].contains("챠트번호 1") && told[0].contains("2026-12-17") && told[0].contains("삭제되었거나"))
        << told[0].toStdString();
    EXPECT_EQ(ListRows("1"), 0);
    EXPECT_EQ(AuditRows(), 0);
    EXPECT_FALSE(credit);
    EXPECT_FALSE(QFile::exists(Path_Local("c:\\qel\\krd.txt")));
    // the lists were read again: the gone visit is no longer offered
    EXPECT_EQ(PayRow("1"), 0);
    EXPECT_EQ(w.payCaption, " 수납대기 (1명) 수납확인 (0명)");
  }

  // the visit still listed is confirmed as before, with its audit row
  const qsizetype before = Messages().size();
  WaitGrids_Click(w, 6, PayCol::Mark, PayRow("2"), hooks);
  EXPECT_EQ(Messages().size(), before);
  EXPECT_EQ(Value(kDelList, "select sw2 from list where code = '2'").toInt(), 1);
  EXPECT_EQ(AuditRows(), 1);
}

// A visit the chart sent back to waiting (or that another desk moved out of the payment list) since
// the fill is not confirmed either; and a waiting visit deleted since the fill is not moved to another
// room: the patient's default room stays and the stations hear of no move.
TEST_F(DeletedVisitLists, AChangedOrDeletedVisitIsNotConfirmedNorMoved) {
  WaitGridHooks hooks;
  const int row = PayRow("2");
  ASSERT_GT(row, 0);
  ASSERT_TRUE(Database::Open(kDelList, Database::ReadWrite)->Exec("update list set sw1 = 1 where code = '2'"));
  const qsizetype before = Messages().size();
  WaitGrids_Click(w, 6, PayCol::Mark, row, hooks);
  ASSERT_EQ(Messages().size(), before + 1);
  EXPECT_EQ(Value(kDelList, "select sw2 from list where code = '2'").toInt(), 0);
  EXPECT_EQ(AuditRows(), 0);
  EXPECT_EQ(PayRow("2"), 0);
  EXPECT_GT(WaitRow("2"), 0);

  ChartDeletes(3);
  const int waiting = WaitRow("3");
  ASSERT_GT(waiting, 0);
  wait_.SetActiveCell(waiting, 1);
  sent.clear();
  EXPECT_FALSE(WaitList_MoveRoom(w, 2));
  ASSERT_EQ(Messages().size(), before + 2);
  EXPECT_TRUE(Messages().last().contains("챠트번호 3")) << Messages().last().toStdString();
  EXPECT_TRUE(sent.isEmpty()) << sent.join(",").toStdString();
  EXPECT_EQ(Value("C:\\QEL\\DB\\PERSON.mdb", "select gb5 from person where code = '3'").toInt(), 1);
  EXPECT_EQ(WaitRow("3"), 0);

  // nor is it dropped to another place in the queue
  ChartDeletes(4);
  const int dropped = WaitRow("4");
  ASSERT_GT(dropped, 0);
  EXPECT_FALSE(WaitList_Drop(w, dropped, 1));
  ASSERT_EQ(Messages().size(), before + 3);
  EXPECT_TRUE(Messages().last().contains("챠트번호 4")) << Messages().last().toStdString();
  WaitList_AfterDrop(w);
  EXPECT_TRUE(sent.isEmpty()) << sent.join(",").toStdString();
  EXPECT_EQ(WaitRow("4"), 0);
  Insert_Row(kDelList, "list",
             {{"Key", kDelDay + "4"}, {"code", "4"}, {"YMD", kDelDay}, {"Nm", "환자4"}, {"sw1", 1}, {"gb1", 1}, {"gb5", 1},
              {"Tme", "09:04:00"}});
  WaitList_Refresh(w);

  // a visit still there moves as before
  wait_.SetActiveCell(WaitRow("4"), 1);
  EXPECT_TRUE(WaitList_MoveRoom(w, 2));
  EXPECT_EQ(Value(kDelList, "select gb5 from list where code = '4'").toInt(), 2);
  EXPECT_EQ(sent, QStringList{"Sort2"});
}

}  // namespace
}  // namespace qel::test
