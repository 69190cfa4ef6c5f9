// The pregnancy record opened from elsewhere without a patient: the save is refused naming the
// missing chart number and nothing is written.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "chart/frm_dv1.h"
#include "chart/side_record_files.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "reception/mask_edit.h"
#include "reception/reception_globals.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"
#include "tests/support/typing.h"

namespace qel::test {
namespace frm_dv1_test {

// Drives the pregnancy record window on a prg.mdb created in a temporary root, first with blank
// and real chart numbers, then with a woman's and a man's chart. SetUp points setting 271 at the
// file; a case then sets the global Cur_ChartNo, because Open_Window passes no patient to
// FrmDv1_Open. Rows reads the table back over its own read-only connection, and Dialog_Script
// holds the messages and the prepared answers. Each pass ends with FrmDv1_Unload and a flush of
// deferred deletes, so the next starts without the old window.
class PregnancyNoPatient : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(false);
    root_->WriteFile(QStringLiteral("c:\\qel\\db\\keep.txt"), "");
    Setup_Ary(271) = QStringLiteral("c:\\qel\\db\\prg.mdb");
    ASSERT_TRUE(Prg_DbCreate(Prg_DbPath()));
    Cur_Ymd = QStringLiteral("20240301");
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    FrmDv1_Unload();
    // Outside a running event loop a pending deleteLater is not carried out, so it is sent by hand
    // while the script and the globals still exist.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    script_.reset();
    Setup_Ary.Clear();
    Cur_ChartNo.clear();
    Cur_Ymd.clear();
  }
  static QString Rows() {
    std::unique_ptr<Database> db = Database::Open(Prg_DbPath(), Database::ReadOnly);
    // quote() makes a blank number visible: a row with ChartNo ' ' and startm 11 reads ' ':11.
    // Rows are joined by commas, so an extra or overwritten row changes the whole string.
    return db ? db->Scalar("SELECT group_concat(quote(ChartNo) || ':' || trim(startm), ',') FROM prgdata").toString()
              : QStringLiteral("<no file>");
  }
  static FrmDv1* Open_Window() {
    FrmDv1_Open(false);
    // The opener hands back no pointer, so the window is looked up among the top-level widgets.
    // Hidden ones are passed over, and null means that no record window came up.
    for (QWidget* w : QApplication::topLevelWidgets())
      if (auto* d = qobject_cast<FrmDv1*>(w); d && d->isVisible()) return d;
    return nullptr;
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

TEST_F(PregnancyNoPatient, SaveWithoutAChartNumberIsRefusedAndWritesNothing) {
  // a row an earlier save left under a blank number is no one's to show
  Insert_Row(Prg_DbPath(), "prgdata", {{"ChartNo", " "}, {"startm", "11"}});
  const struct {
    const char* chartNo;
    const char* rows;  // after the save
  } cases[] = {
      {"", "' ':11"},
      {"   ", "' ':11"},
      {"100", "' ':11,'100':13"},
  };
  for (const auto& c : cases) {
    // A fresh script for each pass lets the message count below start from zero.
    script_ = std::make_unique<Dialog_Script>();
    Cur_ChartNo = QString::fromUtf8(c.chartNo);
    FrmDv1* w = Open_Window();
    ASSERT_TRUE(w) << c.chartNo;
    w->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(w)) << c.chartNo;
    EXPECT_EQ(w->TextDv[0]->text(), QString()) << c.chartNo;
    w->TextDv[0]->setFocus();
    // 13 differs from the stored 11, so a save that overwrote the blank row would show in Rows.
    Type_Keys("13");
    QTest::mouseClick(w->CmdDv[0], Qt::LeftButton);
    EXPECT_EQ(Rows(), QString::fromUtf8(c.rows)) << c.chartNo;
    if (Cur_ChartNo.trimmed().isEmpty()) {
      ASSERT_EQ(script_->Messages().size(), 1) << c.chartNo;
      EXPECT_EQ(script_->Messages()[0], "챠트번호가 없어 임신기록을 저장하지 않았습니다.\n수진자를 먼저 선택하세요.");
      EXPECT_EQ(w->TextDv[0]->text(), "13") << c.chartNo;  // the typed work stays
    } else {
      EXPECT_TRUE(script_->Messages().isEmpty()) << script_->Messages().join("|").toStdString();
    }
    FrmDv1_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace frm_dv1_test
}  // namespace qel::test

namespace qel::test {
namespace frm_dv1_test {

// A man's chart opens the pregnancy record only after the user says so; a woman's opens at once.
TEST_F(PregnancyNoPatient, AMansChartAsksBeforeTheRecordOpens) {
  // The setting holds the path without its extension; the file itself is created as person.mdb.
  Setup_Ary(26) = QStringLiteral("c:\\qel\\db\\person");
  {
    auto db = Database::Open(QStringLiteral("c:\\qel\\db\\person.mdb"), Database::Create);
    ASSERT_TRUE(db && db->Exec("CREATE TABLE person (code TEXT, Nm TEXT, Id TEXT)"));
    // The two Ids differ only in the seventh digit, 2 for chart 100 and 1 for chart 200, and that
    // digit tells the woman from the man.
    ASSERT_TRUE(db->Exec("INSERT INTO person VALUES ('100', '김영희', '8001012345678'), ('200', '이철수', '8001011345678')"));
  }
  const struct {
    const char* chartNo;
    int answer;
    bool asked, opened;
  } cases[] = {{"100", vbNo, false, true}, {"200", vbNo, true, false}, {"200", vbYes, true, true}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.chartNo) + (c.answer == vbYes ? " yes" : " no"));
    script_ = std::make_unique<Dialog_Script>();
    // The answer is queued before the window is opened because the question comes up inside that
    // call. For chart 100 it stays unused and goes with the script.
    script_->Answer(c.answer);
    Cur_ChartNo = QString::fromUtf8(c.chartNo);
    FrmDv1* w = Open_Window();
    EXPECT_EQ(script_->Messages().filter("남자 환자입니다.").size(), c.asked ? 1 : 0) << script_->Messages().join("|").toStdString();
    EXPECT_EQ(w != nullptr, c.opened);
    FrmDv1_Unload();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
  }
}

}  // namespace frm_dv1_test
}  // namespace qel::test
