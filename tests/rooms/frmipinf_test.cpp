// The ward window as the staff work it (offscreen): one window, F1 with a cancelled and a chosen search, a
// double-click on an empty room, a listed patient opened with the chart hand-over, the schedule's
// and the payments' cells stored as typed.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCalendarWidget>
#include <QDateEdit>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>

#include "chart/open_patient.h"
#include "core/choice_dialogs.h"
#include "core/schema_base.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_keys.h"
#include "platform/win/path_local.h"
#include "reception/command_bar.h"
#include "rooms/frmipinf.h"
#include "rooms/frmys.h"
#include "rooms/ipinf_ward.h"
#include "tests/rooms/rooms_fixture.h"
#include "tests/support/grid_mouse.h"

namespace qel::test {
namespace {

class WardWindow : public RoomTest {
 public:
  void SetUp() override {
    RoomTest::SetUp();
    for (auto [path, no, table] : {std::tuple{Db_Misu + ".mdb", 21, "misu"}, std::tuple{Db_Holiday + ".mdb", 65, "schedule"},
                                    std::tuple{Db_IpInf + ".mdb", 61, "ipinf"}}) {
      auto db = Database::Open(path, QFile::exists(Path_Local(path)) ? Database::ReadWrite : Database::Create);
      ASSERT_TRUE(db);
      if (!db->TableExists(table)) ASSERT_TRUE(Schema_CreateTable(*db, int16_t(no)));
    }
    QFile f(Path_Local(RoomFile_Path()));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("A^101^1\r\nA^102^1\r\n");
    f.close();
    Insert_Row(Db_IpInf + ".mdb", "ipinf",
               {{"Key", "1001^00001"}, {"code", "1001"}, {"Nm", "홍길동"}, {"No", "00001"}, {"Bun", 1},
                {"Inil", "20261201"}, {"Outil", ""}, {"tn1", 0}, {"IpBil", "A"}, {"Iproom", "101"}});
    Clip_OpenChart = 0;
    Clip_ChartNo.clear();
    Cur_DcRate = 0.5f;
  }
  void TearDown() override {
    // the window's own popups are top-level too: gather first, then delete
    QList<QPointer<QWidget>> gone;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (qobject_cast<FrmIpInf*>(w)) gone << w;
    for (const QPointer<QWidget>& w : gone) delete w.data();
    FrmPerList_Show = nullptr;
    Clip_OpenChart = 0;
    Clip_ChartNo.clear();
    Cur_DcRate = 0;
    RoomTest::TearDown();
  }
  // The ward window with the stay of 1001 chosen by a double click on its row.
  static void StayOpened(FrmIpInf** w) {
    FrmIpInf_Open();
    *w = Shown();
    ASSERT_NE(*w, nullptr);
    ASSERT_TRUE(Ward_DoubleClickRow(**w, 1));
    ASSERT_EQ((*w)->SSPanel5->text(), "1001");
  }
  static FrmIpInf* Shown() {
    FrmIpInf* found = nullptr;
    int n = 0;
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* f = qobject_cast<FrmIpInf*>(w); f && f->isVisible()) found = f, ++n;
    return n == 1 ? found : nullptr;
  }
};

TEST_F(WardWindow, SingleInstanceListsRoomsAndF1LeavesTheChartAlone) {
  FrmIpInf_Open();
  FrmIpInf* w = Shown();
  ASSERT_NE(w, nullptr);
  EXPECT_EQ(w->windowTitle(), "Qel_Information    색인 : [F1]");
  FrmIpInf_Open();
  EXPECT_EQ(Shown(), w);
  ASSERT_EQ(w->vaSpread1->MaxRows(), 2);
  EXPECT_EQ(w->vaSpread1->GetText(1, 3), "1001");
  EXPECT_EQ(w->vaSpread1->GetText(2, 3), "");
  EXPECT_EQ(w->Combo2->currentIndex(), 1);

  // F1: the search cancelled changes nothing; a patient chosen opens here only, the chart's open
  // patient keeping his discount and the chart no hand-over
  const struct {
    const char* chosen;  // "" when the search is cancelled
    const char* shown;
  } searches[] = {{"", ""}, {"1001", "1001"}};
  for (const auto& c : searches) {
    int shown = 0;
    FrmPerList_Show = [&](QWidget*) {
      ++shown;
      Sel_Code = c.chosen;
      Sel_Name = *c.chosen ? "홍길동" : "";
    };
    Sel_Code = "9999";
    QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(w, &f1);
    EXPECT_EQ(shown, 1) << c.chosen;
    EXPECT_EQ(w->SSPanel5->text(), c.shown) << c.chosen;
    EXPECT_EQ(Cur_DcRate, 0.5f) << c.chosen;
    EXPECT_EQ(Clip_OpenChart, 0) << c.chosen;
  }
  w->SSPanel5->clear();
  // an empty room row
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 2));
  EXPECT_EQ(w->SSPanel5->text(), "");
  EXPECT_EQ(Clip_OpenChart, 0);
}

TEST_F(WardWindow, ListedOpenHandsTheChartNumberBesideTheFlagAndKeepsTheClipboard) {
  clip_->text = "사용자 글";
  QGuiApplication::clipboard()->setText("사용자 글");
  FrmIpInf_Open();
  FrmIpInf* w = Shown();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
  EXPECT_EQ(Clip_OpenChart, 1);
  EXPECT_EQ(Clip_ChartNo, "1001");
  EXPECT_EQ(QGuiApplication::clipboard()->text(), "사용자 글");
  EXPECT_TRUE(clip_->Writes().isEmpty());
  EXPECT_EQ(Cur_DcRate, 0.0f);  // the patient's own rate, not the previous patient's
  EXPECT_EQ(w->SSPanel5->text(), "1001");
  EXPECT_EQ(w->SSPanel2->text(), "홍길동");
  EXPECT_EQ(w->SSPanel8->text(), "1");
  EXPECT_FALSE(w->SSPanel7->text().isEmpty());  // the kind list itself comes with the chart's grid layout
  EXPECT_EQ(w->iphosil, "A-101");
  EXPECT_EQ(w->SSPanel3->text(), "2026-12-17");
  // the chart's grid layout at the window's making, its month marks and past chart for the patient
  EXPECT_EQ(wardCalls_, QStringList({"design", "months 20261217", "past  1001"}));

  // a slot typed on the schedule tab is stored at once; the day is marked
  w->ScSpread[1]->SetText(25, 1, "점심 투약");
  emit w->ScSpread[1]->Change(1, 25);
  EXPECT_EQ(Schedule_Slots("1001", "20261217")[25], "점심 투약");
  EXPECT_EQ(w->ScSpread[1]->GetText(25, 0), "12:00오후");
  w->Schedule_Load();
  EXPECT_EQ(w->ScSpread[2]->GetText(1, 1), "20261217");

  // payments: two on one day both kept, a row without a date refused
  for (const char* amount : {"10000", "20000"}) {
    const int r = w->vaSpread2->MaxRows() - 9;
    w->vaSpread2->SetText(r, 1, "2026-12-17");
    w->vaSpread2->SetText(r, 2, amount);
    emit w->vaSpread2->Change(2, r);
  }
  EXPECT_EQ(w->vaSpread2->MaxRows(), 12);
  EXPECT_EQ(w->HapSpread->GetText(1, 3), "30000");
  EXPECT_EQ(w->HapSpread->GetText(1, 5), "-30000");
  Dialog_Script script;
  w->vaSpread2->SetText(3, 2, "5000");
  emit w->vaSpread2->Change(2, 3);
  EXPECT_EQ(script.Messages(), QStringList{"입금일자를 먼저 입력하세요."});
  EXPECT_EQ(w->vaSpread2->GetText(3, 2), "5000");  // left as typed
}

// A slot another desk stored since the window read the day is told, naming the day and slot, and
// shown as the file holds it; a text longer than the record's field is told at its cell and not stored.
TEST_F(WardWindow, AScheduleSlotStoredElsewhereIsShownAndALongTextToldAtItsCell) {
  FrmIpInf_Open();
  FrmIpInf* w = Shown();
  ASSERT_NE(w, nullptr);
  ASSERT_TRUE(Ward_DoubleClickRow(*w, 1));
  ASSERT_EQ(w->SSPanel3->text(), "2026-12-17");
  ASSERT_EQ(Schedule_Store("1001", "홍길동", "20261217", 26, "다른 책상 투약"), 0);
  Dialog_Script script;
  w->ScSpread[1]->SetText(26, 1, "이 책상 투약");
  emit w->ScSpread[1]->Change(1, 26);
  ASSERT_EQ(script.Messages().size(), 1);
  EXPECT_TRUE(script.Messages()[0].contains("2026-12-17 12:30오후 일정")) << script.Messages()[0].toStdString();
  EXPECT_TRUE(script.Messages()[0].contains("다른 책상 투약"));
  EXPECT_EQ(Schedule_Slots("1001", "20261217")[26], "다른 책상 투약");
  EXPECT_EQ(w->ScSpread[1]->GetText(26, 1), "다른 책상 투약");
  // typed again over what the window now shows: stored
  w->ScSpread[1]->SetText(26, 1, "이 책상 투약");
  emit w->ScSpread[1]->Change(1, 26);
  EXPECT_EQ(script.Messages().size(), 1);
  EXPECT_EQ(Schedule_Slots("1001", "20261217")[26], "이 책상 투약");
  // 51 Hangul syllables are 102 bytes of the 100 the record keeps
  const QString longText(51, QChar(0xAC00));
  w->ScSpread[1]->SetText(27, 1, longText);
  emit w->ScSpread[1]->Change(1, 27);
  ASSERT_EQ(script.Messages().size(), 2);
  EXPECT_TRUE(script.Messages()[1].contains("2026-12-17 01:00오후 일정")) << script.Messages()[1].toStdString();
  EXPECT_TRUE(script.Messages()[1].contains("102바이트"));
  EXPECT_EQ(Schedule_Slots("1001", "20261217")[27], "");
  EXPECT_EQ(w->ScSpread[1]->GetText(27, 1), longText);  // left as typed, to be shortened
}

// A right click on an admission's date empties it (other rows keep theirs); the next edit of the
// column stores the admission without the date.
TEST_F(WardWindow, RightClickEmptiesAnAdmissionDate) {
  FrmIpInf* w = nullptr;
  ASSERT_NO_FATAL_FAILURE(StayOpened(&w));
  SpreadView* view = Grid_View(w, w->IpInfSpread);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(view->isVisible());
  Spread& g = *w->IpInfSpread;
  ASSERT_FALSE(Trim(g.GetText(2, 1)).isEmpty());
  const QString room = g.GetText(6, 1);
  ASSERT_FALSE(Trim(room).isEmpty());
  ASSERT_TRUE(Grid_Click(view, 6, 1));  // not a date: kept
  EXPECT_EQ(g.GetText(6, 1), room);
  ASSERT_TRUE(Grid_Click(view, 2, 1));
  EXPECT_TRUE(Trim(g.GetText(2, 1)).isEmpty());
  g.SetText(14, 1, "의사");
  emit g.Change(1, 14);
  Data_CloseAll();
  auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(db);
  EXPECT_EQ(db->Scalar("select trim(Inil) from ipinf where Key = '1001^00001'").toString(), "");
}

TEST_F(WardWindow, RoomEditorShowsSavesAndReloads) {
  FrmIpInf_Open();
  FrmIpInf* w = Shown();
  ASSERT_NE(w, nullptr);
  EXPECT_TRUE(w->vaSpread5View->isHidden());
  w->SSCommand5->click();
  EXPECT_FALSE(w->vaSpread5View->isHidden());
  // Enter in the last row adds one
  w->vaSpread5->SetActiveCell(w->vaSpread5->MaxRows(), 1);
  int key = vbKeyReturn;
  emit w->vaSpread5->KeyDown(key, 0);
  ASSERT_EQ(w->vaSpread5->MaxRows(), 3);
  w->vaSpread5->SetText(3, 1, "B");
  w->vaSpread5->SetText(3, 2, "201");
  w->vaSpread5->SetText(3, 3, "1인실");
  w->SSCommand5->click();
  EXPECT_TRUE(w->vaSpread5View->isHidden());
  ASSERT_EQ(w->vaSpread1->MaxRows(), 3);
  EXPECT_EQ(w->vaSpread1->GetText(3, 1), "B");
  const auto lines = RoomFile_Read(RoomFile_Path());
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[2].grade, "1인실");
  // the filters are kept for the next window
  w->Combo1->setCurrentIndex(9);
  w->close();
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  FrmIpInf_Open();
  ASSERT_NE(Shown(), nullptr);
  EXPECT_EQ(Shown()->Combo1->currentIndex(), 9);
}

// Payments typed as the staff type them, by keys to the focused grid: Enter goes from the date to
// the amount and the discount and on to the next row's date; each cell is stored and shown at once,
// nothing typed is lost, and the grid still shows the stay's payments after a receipt was saved.
TEST_F(WardWindow, PaymentsTypedWithEnterAreStoredAndShown) {
  FrmIpInf* w = nullptr;
  ASSERT_NO_FATAL_FAILURE(StayOpened(&w));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  SpreadView* view = Grid_View(w, w->vaSpread2);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Grid_Click(view, 1, 1, Qt::LeftButton));
  Spread& g = *w->vaSpread2;

  auto type = [&](const QString& text) {
    for (const QChar c : text) QTest::keyClicks(QApplication::focusWidget(), QString(c));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    // the editor closes and the row is stored on the event loop's next turns, before the next key
    QTRY_VERIFY(!g.IsEditMode());
    QCoreApplication::processEvents();
  };
  Dialog_Script script;
  const struct {
    const char *date, *amount, *discount;
  } payments[] = {{"2026-12-17", "100000", "500"}, {"2026-12-18", "20000", "0"}};
  int64_t sum = 0;
  for (int i = 0; i < 2; ++i) {
    const auto& p = payments[i];
    const int row = i + 1;
    ASSERT_EQ(g.ActiveRow(), row);
    ASSERT_EQ(g.ActiveCol(), 1);
    type(p.date);
    // stored and shown as soon as the date is in; the cursor waits on the amount
    EXPECT_EQ(g.GetText(row, 1), p.date);
    EXPECT_FALSE(Trim(g.GetText(row, 5)).isEmpty());
    EXPECT_EQ(g.ActiveRow(), row);
    EXPECT_EQ(g.ActiveCol(), 2);
    type(p.amount);
    EXPECT_EQ(g.GetText(row, 2), p.amount);
    EXPECT_EQ(g.ActiveCol(), 3);
    type(p.discount);
    sum += QString(p.amount).toLongLong() + QString(p.discount).toLongLong();
    EXPECT_EQ(w->HapSpread->GetText(1, 3), QString::number(sum));
    QTRY_COMPARE(g.ActiveCol(), 1);
    EXPECT_EQ(g.ActiveRow(), row + 1);
  }
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  int64_t paid = 0;
  const auto stored = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(stored[0].sprice, 100000);
  EXPECT_EQ(stored[0].dc, 500);
  EXPECT_EQ(stored[1].sprice, 20000);
  EXPECT_EQ(paid, sum);

  // the bill opened and its receipt saved: the grid shows the stay's payments, also one another
  // desk stored meanwhile
  QString shownPaid;
  script.Modal([&](QWidget* shown) {
    auto* ys = qobject_cast<Frmys*>(shown);
    ASSERT_NE(ys, nullptr);
    shownPaid = Trim(ys->Spyswe->GetText(15, 8));
    QString msg;
    ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-19", "3000", "", "", &msg)) << msg.toStdString();
    script.Answer(vbNo);
    ys->Cmdys[0]->click();
    ys->Cmdys[3]->click();
  });
  w->SSCommand3->click();
  EXPECT_EQ(shownPaid, QString::number(sum));
  ASSERT_EQ(Trim(g.GetText(3, 1)), "2026-12-19");
  EXPECT_EQ(Trim(g.GetText(1, 2)), "100000");
  EXPECT_EQ(w->HapSpread->GetText(1, 3), QString::number(sum + 3000));
}

// A stored payment's date corrected in the grid moves the payment: one row under the new date, the
// sum paid unchanged.
// The sums row is what the clerk reads on opening a patient: the balance must be in view without scrolling.
TEST_F(WardWindow, SumsRowShowsTheBalanceWithoutScrolling) {
  FrmIpInf* w = nullptr;
  ASSERT_NO_FATAL_FAILURE(StayOpened(&w));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  SpreadView* view = Grid_View(w, w->HapSpread);
  ASSERT_NE(view, nullptr);
  QCoreApplication::processEvents();
  for (int col : {1, 3, 5}) {
    const QRect cell = view->CellRect(1, col);
    EXPECT_FALSE(cell.isEmpty()) << "column " << col;
    EXPECT_TRUE(view->viewport()->rect().contains(cell)) << "column " << col << " cut at " << view->viewport()->width();
  }
}

TEST_F(WardWindow, CorrectedPaymentDateMovesThePayment) {
  QString msg;
  ASSERT_TRUE(Payment_Store("1001", "홍길동", 1, "2026-12-10", "50000", "", "", &msg)) << msg.toStdString();
  FrmIpInf* w = nullptr;
  ASSERT_NO_FATAL_FAILURE(StayOpened(&w));
  w->activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(w));
  Spread& g = *w->vaSpread2;
  ASSERT_EQ(Trim(g.GetText(1, 1)), "2026-12-10");
  EXPECT_EQ(w->HapSpread->GetText(1, 3), "50000");
  SpreadView* view = Grid_View(w, w->vaSpread2);
  ASSERT_NE(view, nullptr);
  ASSERT_TRUE(Grid_Click(view, 1, 1, Qt::LeftButton));
  Dialog_Script script;
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_F2);
  QWidget* editor = QApplication::focusWidget();
  for (int i = 0; i < 10; ++i) QTest::keyClick(editor, Qt::Key_Backspace);
  QTest::keyClicks(editor, "2026-12-12");
  QTest::keyClick(editor, Qt::Key_Return);
  QTRY_VERIFY(!g.IsEditMode());
  QCoreApplication::processEvents();
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  int64_t paid = 0;
  const auto stored = Payments_Read("1001", 1, &paid);
  ASSERT_EQ(stored.size(), 1u);
  EXPECT_EQ(stored[0].ymd, "20261212");
  EXPECT_EQ(paid, 50000);
  EXPECT_EQ(Trim(g.GetText(1, 1)), "2026-12-12");
  EXPECT_EQ(Trim(g.GetText(2, 1)), "");
  EXPECT_EQ(w->HapSpread->GetText(1, 3), "50000");
}

// A stay still open is billed to today, but not past its claim period's end: the bill's period is the
// period its statement covers.
TEST_F(WardWindow, OpenStayIsBilledWithinItsClaimPeriod) {
  const struct {
    const char *outil, *claimEnd, *billed;
  } cases[] = {{"", "20261216", "2026-12-16"}, {"", "", "2026-12-17"}, {"", "20261220", "2026-12-17"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.outil) + "/" + c.claimEnd);
    {
      auto db = Database::Open(Db_IpInf + ".mdb", Database::ReadWrite);
      ASSERT_TRUE(db);
      ASSERT_TRUE(db->Exec("update ipinf set Outil = ?, ChoStartil = '20261201', ChoEndil = ? where Key = '1001^00001'",
                           {QString(c.outil), QString(c.claimEnd)}));
    }
    Data_CloseAll();
    FrmIpInf* w = nullptr;
    ASSERT_NO_FATAL_FAILURE(StayOpened(&w));
    EXPECT_EQ(w->CurDay->text(), c.billed);
    const YsBill bill = Ys_BillOf(*w);
    EXPECT_EQ(bill.startText + "~" + bill.billText, "2026-12-01~" + QString(c.billed));
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace
}  // namespace qel::test
