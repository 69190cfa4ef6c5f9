// The doctor working-days dialog FrmExamList: saved rows of a claim period, proposals from the
// previous period and from the claim folder's chart copy, validation, the save, the reference text.
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QToolButton>
#include <memory>

#include "claim/frm_exam_list.h"
#include "core/record_store.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/claim_list.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/ui/vb_color.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::test {

namespace exam_list_test {

const QString kCopyFolder = "C:\\QEL\\DB\\ASKWORK";

class ExamListTest : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Load_Setup();
    Setup_Ary(11) = QString::fromUtf8("김원장");
    Setup_Ary(77) = QString::fromUtf8("이청구");
    Setup_Ary(78) = "7001011234567";
    Period("200803", "0");
  }
  void TearDown() override {
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Ask_Week.clear();
  }

  static void Period(const QString& yyyymm, const QString& week, const QString& from = {}, const QString& to = {}) {
    Ask_PeriodMonth = yyyymm;
    Ask_Week = week;
    Ask_PeriodFrom = from.isEmpty() ? yyyymm + "01" : from;
    Ask_PeriodTo = to.isEmpty() ? yyyymm + "31" : to;
  }
  // Visit dates of insurance class gb1 in the claim folder's chart copy of the month.
  void ChartCopy(const QString& yymm, const std::vector<std::pair<QString, int>>& visits) {
    const QString path = kCopyFolder + "\\ch" + yymm;
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, path, &e)) << e.text.toStdString();
    auto db = Database::Open(path + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    int n = 0;
    for (const auto& [ymd, gb1] : visits)
      ASSERT_TRUE(db->Exec("insert into slip (key, ymd, gb1) values (?, ?, ?)", {ymd + QString("C%1^01").arg(++n), ymd, gb1}));
  }
  // A row of ExamList.mdb as an earlier confirmation or an older program stored it.
  void Stored(const QString& key, const QString& name, const QString& birth, int days) {
    QString msg;
    ASSERT_TRUE(ExamList_Create(&msg)) << msg.toStdString();
    auto db = Database::Open(ExamList_Path(), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into list (Key, code, YMD, Id, gb1) values (?, ?, ?, ?, ?)", {key, name, key.left(6), birth, days}));
  }
  QStringList Rows(const QString& prefix) {
    QStringList out;
    auto db = Database::Open(ExamList_Path(), Database::ReadOnly);
    if (!db) return out;
    Query q(*db, "select Key, code, Id, gb1 from list where Key like ? order by Key");
    q.Bind(1, prefix + "%");
    while (q.Next()) out << q.Value(0).toString().trimmed() + "|" + q.Value(2).toString().trimmed() + "|" + q.Value(3).toString();
    return out;
  }
  static QStringList Grid(FrmExamList& d) {
    QStringList out;
    for (int r = 1; r <= d.Sp_List->MaxRows(); ++r)
      out << d.Sp_List->GetText(r, 1) + "|" + d.Sp_List->GetText(r, 2) + "|" + d.Sp_List->GetText(r, 3);
    return out;
  }
  // Shows the dialog for the month and lets `act` work it, as the claim command does.
  std::unique_ptr<FrmExamList> Show(const QString& yy, const QString& mm, std::function<void(FrmExamList&)> act) {
    auto d = std::make_unique<FrmExamList>();
    d->AskYY = yy;
    d->AskMM = mm;
    script_.Modal([act](QWidget* w) { act(*static_cast<FrmExamList*>(w)); });
    Show_Modal(d.get());
    return d;
  }

  std::unique_ptr<TempRoot> root_;
  Dialog_Script script_;
};


TEST_F(ExamListTest, SavedRowsOfThePeriodAreShownInBlueWithTheirTotal) {
  Stored("200803^0김원장", QString::fromUtf8("김원장"), "700101", 20);
  Stored("200803^0박부장", QString::fromUtf8("박부장"), "", 8);
  Stored("200803^1김원장", QString::fromUtf8("김원장"), "700101", 3);  // a weekly claim's row
  Stored("200802^0최과장", QString::fromUtf8("최과장"), "", 19);       // the month before
  ChartCopy("0803", {{"20080303", 1}});
  QString title, info;
  QColor color;
  auto d = Show("2008", "03", [&](FrmExamList& dlg) {
    // the head doctor's number from the settings, over what an earlier program stored (a birth date)
    EXPECT_EQ(Grid(dlg), QStringList({QString::fromUtf8("김원장|54321|20"), QString::fromUtf8("박부장||8")}));
    EXPECT_EQ(dlg.Sp_List->GetText(0, 2), QString::fromUtf8("면허번호"));
    title = dlg.Panel_Title[0]->text();
    info = dlg.Label_Info[9]->text();
    color = dlg.Label_Info[9]->palette().color(QPalette::WindowText);
    dlg.Cmd_ExamList[1]->click();
  });
  EXPECT_EQ(info, QString::fromUtf8("※ 이미 저장된 진료일수입니다."));
  EXPECT_EQ(color, To_QColor(0x00C00000));
  EXPECT_EQ(title, QString(12, ' ') + QString::fromUtf8("2008년 03월 의사별 진료일수 입력 (총 28일)"));
  // Cancelling keeps the saved total, but the dialog was not confirmed.
  EXPECT_EQ(d->TotalDays, 28);
  EXPECT_FALSE(d->Confirmed);
}

TEST_F(ExamListTest, ProposalsComeFromThePreviousPeriodWithTheChartDays) {
  ChartCopy("0901", {{"20090105", 1}, {"20090105", 16}, {"20090106", 16}, {"20090107", 2}, {"20090112", 1}});
  ChartCopy("0803", {{"20080303", 1}, {"20080304", 1}, {"20080311", 1}});
  Stored("200812^0김원장", QString::fromUtf8("김원장"), "700101", 21);
  Stored("200812^0박부장", QString::fromUtf8("박부장"), "23456", 10);
  Stored("200802^2정주간", QString::fromUtf8("정주간"), "", 4);       // week 2 of February
  Stored("200802조옛날", QString::fromUtf8("조옛날"), "11111", 15);    // the older key form
  struct Case {
    const char *yy, *mm, *week, *from, *to;
    QStringList grid;
  } cases[] = {
      // January proposes the doctors of December of the year before, each with the chart's days.
      {"2009", "01", "0", "", "", {QString::fromUtf8("김원장|54321|3"), QString::fromUtf8("박부장|23456|3")}},
      // Week 1 of March 2008 looks for the last claim week of February (week 5, nobody stored there),
      // then for the older rows of February; the chart's days of the week (1 and 2 March: none).
      {"2008", "03", "1", "20080301", "20080302", {QString::fromUtf8("조옛날|11111|0")}},
      // A whole month without a previous period of the new form falls back to the older keys.
      {"2008", "03", "0", "", "", {QString::fromUtf8("조옛날|11111|3")}},
  };
  for (const Case& c : cases) {
    Period(QString(c.yy) + c.mm, c.week, QString(c.from), QString(c.to));
    QStringList grid;
    QString info;
    QColor color;
    int16_t total = -1;
    Show(c.yy, c.mm, [&](FrmExamList& dlg) {
      grid = Grid(dlg);
      info = dlg.Label_Info[9]->text();
      color = dlg.Label_Info[9]->palette().color(QPalette::WindowText);
      total = dlg.TotalDays;
    });
    EXPECT_EQ(grid, c.grid) << c.yy << c.mm << " week " << c.week;
    EXPECT_EQ(info, QString::fromUtf8("※ 차트에서 가져온 진료일수입니다. 확인이 필요합니다."));
    EXPECT_EQ(color, To_QColor(0x000000C0));
    EXPECT_EQ(total, 0);  // a proposal counts only once a day cell is edited or confirmed
  }
  // With rows of February's week 5 those are proposed.
  Period("200803", "1", "20080301", "20080302");
  Stored("200802^5정주간", QString::fromUtf8("정주간"), "", 4);
  QStringList grid;
  Show("2008", "03", [&](FrmExamList& dlg) { grid = Grid(dlg); });
  EXPECT_EQ(grid, QStringList({QString::fromUtf8("정주간||0")}));
}

TEST_F(ExamListTest, WithoutEarlierRowsTheHeadDoctorIsProposed) {
  ChartCopy("0803", {{"20080303", 1}, {"20080304", 16}});
  // The licence number of the settings; the claim writer's resident number (a birth date) never.
  for (bool writerIsHead : {false, true}) {
    Setup_Ary(77) = writerIsHead ? Setup_Ary(11) : QString::fromUtf8("이청구");
    QStringList grid;
    Show("2008", "03", [&](FrmExamList& dlg) { grid = Grid(dlg); });
    EXPECT_EQ(grid, QStringList({QString::fromUtf8("김원장|54321|2")}));
  }
  // Settings without the number: the cell waits for it to be typed.
  Setup_Ary(3) = "";
  QStringList grid;
  Show("2008", "03", [&](FrmExamList& dlg) { grid = Grid(dlg); });
  EXPECT_EQ(grid, QStringList({QString::fromUtf8("김원장||2")}));
  // No chart copy of the month: no days are proposed.
  QFile::remove(Path_Local(kCopyFolder + "\\ch0803.mdb"));
  EXPECT_EQ(ExamList_ChartDays("200803"), 0);
}

// Each doctor's licence number as the doctor settings hold it: the head doctor's settings, and with
// several doctors each doctor's own settings file.
TEST_F(ExamListTest, LicenceNumbersComeFromTheDoctorSettings) {
  {
    auto db = Database::Open("c:\\qel\\setup2.mdb", Database::Create);
    ASSERT_TRUE(db && db->ExecScript(QString::fromUtf8("create table setup (code integer, Nm text);"
                                                       "insert into setup values (11, '박부장');"
                                                       "insert into setup values (3, '23456');")));
  }
  struct Restore {
    bool multi = Dr_Multi;
    int16_t count = Dr_Count;
    ~Restore() {
      Dr_Multi = multi;
      Dr_Count = count;
    }
  } restore;
  Dr_Multi = true;
  Dr_Count = 2;
  EXPECT_EQ(ExamList_Licence(QString::fromUtf8("김원장")), "54321");
  EXPECT_EQ(ExamList_Licence(QString::fromUtf8("박부장")), "23456");
  EXPECT_EQ(ExamList_Licence(QString::fromUtf8("최과장")), "");
  Dr_Multi = false;
  EXPECT_EQ(ExamList_Licence(QString::fromUtf8("박부장")), "");
}

TEST_F(ExamListTest, ValidationKeepsTheDialogOpenAndStoresNothing) {
  ChartCopy("0803", {{"20080303", 1}});
  struct Case {
    QStringList rows;  // name|licence|days
    QString message;
  } cases[] = {
      {{QString::fromUtf8("김원장||20")}, QString::fromUtf8("김원장 선생님의 면허번호를 입력해 주세요.")},
      {{QString::fromUtf8("김원장|5432a|20")}, QString::fromUtf8("면허번호는 6자리 이내의 숫자로 입력해 주세요.")},
      {{QString::fromUtf8("김원장|1234567|20")}, QString::fromUtf8("면허번호는 6자리 이내의 숫자로 입력해 주세요.")},
      {{QString::fromUtf8("김원장|54321|0")}, QString::fromUtf8("진료일수를 정확히 입력해 주세요.")},
      {{QString::fromUtf8("김원장||-1")}, QString::fromUtf8("진료일수를 정확히 입력해 주세요.")},  // the days win
      // every named doctor is checked, not only those with a number
      {{QString::fromUtf8("김원장|54321|3"), QString::fromUtf8("박부장||3")}, QString::fromUtf8("박부장 선생님의 면허번호를 입력해 주세요.")},
  };
  for (const Case& c : cases) {
    bool open = false;
    auto d = Show("2008", "03", [&](FrmExamList& dlg) {
      dlg.Sp_List->SetMaxRows(int(c.rows.size()));
      for (int r = 1; r <= c.rows.size(); ++r) {
        const QStringList f = c.rows[r - 1].split('|');
        for (int col = 1; col <= 3; ++col) dlg.Sp_List->SetText(r, col, f[col - 1]);
      }
      dlg.Cmd_ExamList[0]->click();
      open = dlg.isVisible();
    });
    EXPECT_TRUE(open) << c.message.toStdString();
    EXPECT_FALSE(d->Confirmed);
    ASSERT_FALSE(script_.Messages().isEmpty());
    EXPECT_EQ(script_.Messages().last(), c.message);
    EXPECT_TRUE(Rows("200803").isEmpty());
  }
}

TEST_F(ExamListTest, ConfirmReplacesThePeriodsRowsAndGivesTheTotalAndReference) {
  ChartCopy("0803", {{"20080303", 1}});
  Stored("200802^0김원장", QString::fromUtf8("김원장"), "700101", 19);
  auto first = Show("2008", "03", [&](FrmExamList& dlg) {
    dlg.Sp_List->SetMaxRows(3);
    const char* rows[3][3] = {{"김원장", "54321", "20"}, {"", "", "9"}, {"박부장", "23456", "4"}};
    for (int r = 1; r <= 3; ++r)
      for (int c = 1; c <= 3; ++c) dlg.Sp_List->SetText(r, c, QString::fromUtf8(rows[r - 1][c - 1]));
    dlg.Text_Refer->setPlainText(QString::fromUtf8("야간 진료\r\n토요일 휴진\n 끝 "));
    dlg.Cmd_ExamList[0]->click();
  });
  EXPECT_TRUE(first->Confirmed);
  // The row without a name is not stored and not counted.
  EXPECT_EQ(first->TotalDays, 24);
  EXPECT_EQ(first->AskRefer, QString::fromUtf8("야간 진료 토요일 휴진  끝"));
  EXPECT_EQ(Rows("200803"), QStringList({QString::fromUtf8("200803^0김원장|54321|20"), QString::fromUtf8("200803^0박부장|23456|4")}));

  // The second confirmation of the period leaves only its own rows; other periods stay.
  auto second = Show("2008", "03", [&](FrmExamList& dlg) {
    EXPECT_EQ(dlg.TotalDays, 24);
    dlg.Sp_List->SetMaxRows(1);
    dlg.Sp_List->SetText(1, 1, QString::fromUtf8("최과장"));
    dlg.Sp_List->SetText(1, 2, "34567");
    dlg.Sp_List->SetText(1, 3, "12");
    dlg.Cmd_ExamList[0]->click();
  });
  EXPECT_EQ(second->TotalDays, 12);
  EXPECT_EQ(second->AskRefer, "");
  EXPECT_EQ(Rows("200803"), QStringList({QString::fromUtf8("200803^0최과장|34567|12")}));
  EXPECT_EQ(Rows("200802"), QStringList({QString::fromUtf8("200802^0김원장|700101|19")}));
}

TEST_F(ExamListTest, KeysAddRowsAndEditedDaysRecountTheTitle) {
  ChartCopy("0803", {{"20080303", 1}, {"20080304", 1}});
  auto d = Show("2008", "03", [&](FrmExamList& dlg) {
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&dlg));
    SpreadView* view = dlg.Sp_ListView;
    // Type new days into the proposal's days cell: the total follows.
    QTest::mouseClick(view->viewport(), Qt::LeftButton, {}, view->CellRect(1, 3).center());
    QTest::keyClick(view, Qt::Key_2);
    QWidget* editor = QApplication::focusWidget();
    ASSERT_NE(editor, view);
    QTest::keyClicks(editor, "1");
    QTest::keyClick(editor, Qt::Key_Return);
    QCoreApplication::processEvents();
    EXPECT_EQ(dlg.Sp_List->GetText(1, 3), "21");
    EXPECT_EQ(dlg.TotalDays, 21);
    EXPECT_TRUE(dlg.Panel_Title[0]->text().endsWith(QString::fromUtf8("(총 21일)")));
    // Enter in the days column of the last row adds a row, as "추가(&A)" does.
    dlg.Sp_List->SetActiveCell(1, 3);
    QTest::keyClick(view, Qt::Key_Return);
    EXPECT_EQ(dlg.Sp_List->MaxRows(), 2);
    // "삭제(&D)" deletes the active row; the total is counted again.
    dlg.Sp_List->SetActiveCell(1, 1);
    QTest::mouseClick(dlg.Cmd_List[1], Qt::LeftButton);
    EXPECT_EQ(dlg.Sp_List->MaxRows(), 1);
    EXPECT_EQ(dlg.TotalDays, 0);
    EXPECT_FALSE(dlg.Panel_Title[0]->text().contains(QString::fromUtf8("총")));
    // Alt+C cancels.
    QTest::keyClick(&dlg, Qt::Key_C, Qt::AltModifier);
  });
  EXPECT_FALSE(d->isVisible());
  EXPECT_FALSE(d->Confirmed);
}

TEST_F(ExamListTest, ReferenceTextIsReadFromAndSavedToTextFiles) {
  ChartCopy("0803", {{"20080303", 1}});
  const QString in = root_->Local("c:\\qel\\refer_in.txt");
  QFile f(in);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(Cp949_Encode(QString::fromUtf8("첫째 줄\r\n둘째 줄\r\n")));
  f.close();
  const QString out = root_->Local("c:\\qel\\refer_out");
  Show("2008", "03", [&](FrmExamList& dlg) {
    dlg.CmDialog_Open = [&](QWidget*) { return in; };
    dlg.CmDialog_Save = [&](QWidget*) { return out; };
    dlg.Cmd_Refer[1]->click();  // an empty box saves nothing
    EXPECT_FALSE(QFile::exists(out + ".txt"));
    dlg.Cmd_Refer[0]->click();
    EXPECT_EQ(dlg.Text_Refer->toPlainText(), QString::fromUtf8("첫째 줄\n둘째 줄\n"));
    script_.Answer(vbYes);  // added to what the box holds
    dlg.Cmd_Refer[0]->click();
    EXPECT_EQ(dlg.Text_Refer->toPlainText(), QString::fromUtf8("첫째 줄\n둘째 줄\n\n첫째 줄\n둘째 줄\n"));
    script_.Answer(vbNo);  // in its place
    dlg.Cmd_Refer[0]->click();
    EXPECT_EQ(dlg.Text_Refer->toPlainText(), QString::fromUtf8("첫째 줄\n둘째 줄\n"));
    dlg.Text_Refer->setPlainText(QString::fromUtf8("가\n나\n   "));
    dlg.Cmd_Refer[1]->click();
  });
  QFile saved(out + ".txt");  // a name without "." gets ".txt"
  ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
  EXPECT_EQ(saved.readAll(), Cp949_Encode(QString::fromUtf8("가\r\n나\r\n")));
}

}  // namespace exam_list_test
}  // namespace qel::test
