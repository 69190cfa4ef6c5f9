// The usage dialog worked by its controls: the usage and condition codes written into the order
// grid, "전체용법" on the drug rows without a usage, the settings pages' saves and refusals.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QtTest/QTest>

#include "core/settings.h"
#include "desk/prescription/frm_slipyb.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"

namespace qel::test {

// Fixture for the usage dialog: a temporary root holding a one-line slipyb.ini, two treatment
// sites and an order grid. The tests work the dialog's controls and then read column 5 of the grid
// or the selection file.
class FrmSlipYbTest : public ::testing::Test {
 protected:
  TempRoot root;
  // Six rows cover the highest row Drug fills, and 35 columns leave room for the time in column
  // 28. The dialog gets a pointer to this grid, which outlives it because each dialog is local to
  // its test.
  Spread orders{6, 35};
  void SetUp() override {
    Setup_Ary.Clear();
    Site_List = {QStringLiteral("03.RF1/  오른쪽손가락엄지"), QStringLiteral("04.LF1/  왼쪽손가락엄지")};
    // The padding counts encoded bytes, not characters: each Korean syllable takes two bytes in
    // code page 949, so this text is 14 bytes and gets 54 spaces.
    QByteArray line = Cp949_Encode(QStringLiteral("33회AB식후30분"));
    line += QByteArray(68 - line.size(), ' ');
    root.WriteFile(QStringLiteral("c:\\qel\\slipyb.ini"), line + "\r\n");
  }
  // Site_List is global, so entries left here would reach later tests.
  void TearDown() override { Site_List.clear(); }
  void Drug(int r, const QString& br1, const QString& br2, const QString& br3, const QString& usage) {
    orders.SetText(r, 1, "D" + QString::number(r));
    orders.SetText(r, 5, usage), orders.SetText(r, 10, br1), orders.SetText(r, 11, br2), orders.SetText(r, 12, br3);
  }
};

TEST_F(FrmSlipYbTest, UsagePageWritesTheRow) {
  FrmSlipYb f(&orders);
  EXPECT_EQ(f.YbText_Out(0, "3"), "3회");  // answers before it is shown
  // s_Display_Action works from these three, so they are set before the call.
  f.CurYb = 1, f.SlipRow = 2, f.YbText = "3AB00";
  f.s_Display_Action();
  EXPECT_EQ(f.TabYb->currentIndex(), 1);
  EXPECT_EQ(f.UsageCodeNow(), "3AB00");
  const QString boxes[5] = {"3", "0", "1", "2", ""};
  for (int i = 0; i < 5; ++i) f.TextYb2[size_t(i)]->setText(boxes[i]);
  EXPECT_EQ(f.UsageCodeNow(), "30120");
  // The boxes 3, 0, 1, 2 and empty give 30120, since an empty box counts as 0. The click writes
  // that code to column 5 of SlipRow.
  QTest::mouseClick(f.CmdYb[0], Qt::LeftButton);
  EXPECT_EQ(orders.GetText(2, 5), "30120");
}

// SlipRow 0 addresses no single row: the code goes to each drug row whose usage is empty. Rows 2
// and 4 get 30000, row 3 keeps 11000, and rows 5 and 6 stay empty because they aren't drug lines.
TEST_F(FrmSlipYbTest, AllDrugRowsWithoutUsage) {
  Drug(2, "12", "1", "", "");          // oral drug
  Drug(3, "13", "1", "", "11000");     // has a usage: kept
  Drug(4, "1", "1", "3", "");          // non-covered oral drug
  Drug(5, "12", "20", "", "");         // injection band: not a drug line
  Drug(6, "30", "1", "", "");          // procedure
  FrmSlipYb f(&orders);
  f.Clear_Yb();
  f.CurYb = 1, f.SlipRow = 0, f.YbText = "";
  f.s_Display_Action();
  f.ComboYb2[0]->setCurrentIndex(1);
  QTest::mouseClick(f.CmdYb[0], Qt::LeftButton);
  EXPECT_EQ(orders.GetText(2, 5), "30000");
  EXPECT_EQ(orders.GetText(3, 5), "11000");
  EXPECT_EQ(orders.GetText(4, 5), "30000");
  EXPECT_EQ(orders.GetText(5, 5), "");
  EXPECT_EQ(orders.GetText(6, 5), "");
}

TEST_F(FrmSlipYbTest, ConditionsPage) {
  FrmSlipYb f(&orders);
  f.CurYb = 0, f.SlipRow = 3;
  f.show();  // activation shows the page
  ASSERT_EQ(f.TabYb->currentIndex(), 0);
  f.CheckYB[0]->click();
  f.CheckYB[2]->click();
  EXPECT_EQ(f.ConditionCodeNow(), "BL");
  f.Clear_Yb();
  f.OptionYb1[1]->setChecked(true);
  EXPECT_TRUE(f.txtSTime->isEnabled());
  f.CheckSusul[0]->setChecked(true);
  f.ListYb1->item(1)->setSelected(true);
  f.txtSTime->setText("2230");
  {
    // The script must be alive during Ok to catch the message. The failed database write doesn't
    // stop the order row from being written, as the next checks show.
    Dialog_Script s;  // no night-surcharge database here
    f.Ok();
    EXPECT_EQ(s.Messages(), QStringList{"데이터를 기록할 수 없습니다.\r\nASK_TJ 데이터베이스를 설치하세요 !"});
  }
  // The code ends in 04, the number that opens the second Site_List entry, the one selected above.
  EXPECT_EQ(orders.GetText(3, 5), "1H104");
  EXPECT_EQ(orders.GetText(3, 28), "2230");
  // Read back: a treated area.
  f.Clear_Yb();
  EXPECT_FALSE(f.txtSTime->isEnabled());
  // The leading character decides how the rest is read: 0T500 sets textwd to 35, while 1T500
  // leaves it at 0 and checks the second option.
  f.YbText = "0T500";
  f.s_Display_Action();
  EXPECT_EQ(f.textwd->value(), 35);
  f.Clear_Yb();
  f.YbText = "1T500";
  f.s_Display_Action();
  EXPECT_EQ(f.textwd->value(), 0);
  EXPECT_TRUE(f.OptionYb1[1]->isChecked());
}

TEST_F(FrmSlipYbTest, SelectionAndHotKeyPages) {
  FrmSlipYb f(&orders);
  int reloads = 0;
  f.OnYbSelRead = [&] { ++reloads; };
  f.TextYb2[0]->setText("3");
  QTest::mouseClick(f.CmdYb2[0], Qt::LeftButton);
  ASSERT_EQ(f.ListYb2[1]->count(), 2);
  EXPECT_EQ(reloads, 1);
  // Snapshot of the file after the first save, so that the refused hot key can be shown to leave
  // it unchanged byte for byte.
  const QByteArray before = [] {
    QFile file(YbSel_Path());
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
  }();
  EXPECT_TRUE(before.endsWith("30000\r\n"));
  f.SpYbHot->SetText(1, 1, "5");
  {
    Dialog_Script s;
    QTest::mouseClick(f.CmdYbHot, Qt::LeftButton);
    EXPECT_EQ(s.Messages(), QStringList{"1부터 9까지의 값을 사용할 수 없습니다."});
  }
  QFile file(YbSel_Path());
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_EQ(file.readAll(), before);
  // Closed so that the reopening below succeeds and reads the newly saved content from the start.
  file.close();
  f.SpYbHot->SetText(1, 1, "K");
  QTest::mouseClick(f.CmdYbHot, Qt::LeftButton);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().endsWith("30000   K    \r\n"));
  file.close();
  // Picking the line fills the code boxes and the hot key.
  f.ListYb2[1]->setCurrentRow(1);
  EXPECT_EQ(f.UsageCodeNow(), "30000");
  EXPECT_EQ(f.TextYb2[5]->text(), "K");
  // Deleting it empties the file; the default item stays.
  QTest::mouseClick(f.CmdYb2[1], Qt::LeftButton);
  EXPECT_EQ(f.ListYb2[1]->count(), 1);
  ASSERT_TRUE(file.open(QIODevice::ReadOnly));
  EXPECT_TRUE(file.readAll().isEmpty());
}

}  // namespace qel::test
