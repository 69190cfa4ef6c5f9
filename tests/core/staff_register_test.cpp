// The staff register: saving and reading back (more rows than the grid's first fifteen, numbers of
// people born from 2000), the number check, the operator list, and the dialog.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QPushButton>

#include "core/app_build.h"
#include "core/settings.h"
#include "core/staff_register.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// A resident number with its check digit: yymmdd + seventh digit + five digits.
QString Jumin(const QString& front12) {
  static const int w[12] = {2, 3, 4, 5, 6, 7, 8, 9, 2, 3, 4, 5};
  int sum = 0;
  for (int i = 0; i < 12; ++i) sum += front12[i].digitValue() * w[i];
  return front12 + QString::number((11 - sum % 11) % 10);
}

QString Wrong_Check(const QString& number) {
  return number.left(12) + QString::number((number[12].digitValue() + 1) % 10);
}

class StaffRegisterTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Db_Folder = "c:\\qel\\db";
    App_Build = AppBuild::Qel;
  }
  static std::vector<std::tuple<int, QString, QString>> Rows() {
    std::vector<std::tuple<int, QString, QString>> out;
    auto db = Database::Open(Employee_Path(), Database::ReadOnly);
    if (!db) return out;
    Query q(*db, "select EmpID, EmpName, EmpJuminNo from Employee order by EmpID");
    while (q.Next()) out.emplace_back(q.Value(0).toInt(), q.Value(1).toString(), q.Value(2).toString());
    return out;
  }
};

TEST_F(StaffRegisterTest, MoreThanFifteenRowsAreSavedAndReadBackSortedByName) {
  test::TempRoot root(true);  // Employee.mdb installed without its table
  std::vector<EmployeeRow> rows;
  for (int i = 1; i <= 20; ++i) {
    // every fourth born from 2000 (seventh digit 3 or 4)
    const QString seventh = i % 4 == 0 ? (i % 8 == 0 ? "4" : "3") : (i % 2 ? "1" : "2");
    const QString number = Jumin(QString(i % 4 == 0 ? "05" : "80") + "0101" + seventh + "12345");
    rows.push_back({i, QStringLiteral("직원%1").arg(40 - i, 2, 10, QChar('0')), number.left(6) + "-" + number.mid(6)});
  }
  rows.push_back({21, "", ""});
  EXPECT_EQ(Employee_FirstInvalid(rows), 0);
  ASSERT_TRUE(Employee_Save(rows));
  const auto stored = Rows();
  ASSERT_EQ(stored.size(), 20u);
  EXPECT_EQ(std::get<0>(stored[19]), 20);
  EXPECT_EQ(std::get<2>(stored[0]).size(), 13);  // no dash

  Class_Employee emp;
  ASSERT_TRUE(emp.Read());
  EXPECT_EQ(emp.Cnt, 20);
  EXPECT_EQ(emp.Rec_EmpName(1), QStringLiteral("직원20"));  // by name, not by row
  EXPECT_EQ(emp.Rec_EmpName(20), QStringLiteral("직원39"));
  EXPECT_EQ(emp.Rec_EmpName(0), "");
  EXPECT_EQ(emp.Rec_EmpJuminNo(21), "");
  QComboBox combo;
  emp.Load(&combo);
  ASSERT_EQ(combo.count(), 21);
  EXPECT_EQ(combo.itemText(0), " ");
  EXPECT_EQ(combo.itemText(1), QStringLiteral("직원20[") + emp.Rec_EmpJuminNo(1).left(6) + "-*******]");
  EXPECT_EQ(combo.currentIndex(), 0);
}

TEST_F(StaffRegisterTest, RowsAreCheckedBeforeAnythingIsWritten) {
  test::TempRoot root(true);
  const QString good = Jumin("900101112345"), born2001 = Jumin("010203412345");
  ASSERT_TRUE(Employee_Save({{1, "A", good}}));
  struct Case {
    EmployeeRow row;
    int invalid;
  };
  for (const Case& c : {Case{{3, "B", Wrong_Check(good)}, 3}, Case{{2, "", Wrong_Check(good)}, 2},
                        Case{{2, "", good}, 0}, Case{{4, "C", ""}, 4}, Case{{5, "D", born2001}, 0},
                        Case{{6, "E", "9001011"}, 6}, Case{{7, "F", Jumin("900101512345")}, 7}}) {
    EXPECT_EQ(Employee_FirstInvalid({{1, "A", good}, c.row}), c.invalid) << c.row.jumin.toStdString();
  }
  // a row with a right number but no name is skipped; the rows keep their grid numbers
  ASSERT_TRUE(Employee_Save({{1, "A", good}, {2, "", born2001}, {3, "O'Brien", born2001}}));
  const auto stored = Rows();
  ASSERT_EQ(stored.size(), 2u);
  EXPECT_EQ(std::get<0>(stored[1]), 3);
  EXPECT_EQ(std::get<1>(stored[1]), "O'Brien");
}

TEST_F(StaffRegisterTest, LongNameIsCutAndAFailedSaveKeepsTheRegister) {
  test::TempRoot root(true);
  const QString good = Jumin("900101112345");
  ASSERT_TRUE(Employee_Save({{1, QString(12, QChar(0xAC00)), good}}));
  EXPECT_EQ(std::get<1>(Rows()[0]), QString(10, QChar(0xAC00)));

  // another workstation is writing the register: the save fails and changes nothing
  auto writer = Database::Open(Employee_Path(), Database::ReadWrite);
  ASSERT_TRUE(writer->Begin());
  ASSERT_TRUE(writer->Exec("insert into Employee values (9, 'x', 'y')"));
  EXPECT_FALSE(Employee_Save({{1, "NEW", good}}));
  writer->Rollback();
  writer.reset();
  ASSERT_EQ(Rows().size(), 1u);
  EXPECT_EQ(std::get<1>(Rows()[0]), QString(10, QChar(0xAC00)));

  Db_Folder = "c:\\nowhere";
  Class_Employee emp;
  EXPECT_FALSE(emp.Read());
  EXPECT_EQ(emp.Cnt, 0);
  QComboBox combo;
  emp.Load(&combo);
  EXPECT_EQ(combo.count(), 1);
}

TEST_F(StaffRegisterTest, DialogShowsTheWholeRegisterAndSavesEveryRow) {
  test::TempRoot root(true);
  std::vector<EmployeeRow> rows;
  for (int i = 1; i <= 17; ++i) rows.push_back({i, QString("N%1").arg(i, 2, 10, QChar('0')), Jumin("9001011" + QString("%1").arg(10000 + i))});
  ASSERT_TRUE(Employee_Save(rows));

  FrmEmployeeAdd dlg;
  dlg.Form_Load();
  dlg.Form_Activate();
  EXPECT_EQ(dlg.windowTitle(), QStringLiteral("담당자 정보 등록"));
  ASSERT_EQ(dlg.Sp_Emp->MaxRows(), 18);  // every entry and one empty row
  EXPECT_EQ(dlg.Sp_Emp->GetText(17, 1), "N17");
  EXPECT_EQ(dlg.Sp_Emp->GetText(1, 2), rows[0].jumin.left(6) + "-" + rows[0].jumin.mid(6));

  // the user types into the empty last row: the grid grows by one
  dlg.Sp_Emp->SetText(18, 1, QStringLiteral("새직원"));
  emit dlg.Sp_Emp->Change(1, 18);
  dlg.Sp_Emp->SetText(18, 2, Jumin("030405312345"));
  emit dlg.Sp_Emp->Change(2, 18);
  EXPECT_EQ(dlg.Sp_Emp->MaxRows(), 19);
  EXPECT_EQ(dlg.Sp_Emp->GetText(18, 2).size(), 14);  // shown with its dash

  // a wrong number stops everything
  dlg.Sp_Emp->SetText(5, 2, Wrong_Check(rows[4].jumin));
  {
    Dialog_Script script;
    dlg.Button_dr_Click(0);
    EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("주민번호를 확인하십시오!")});
    EXPECT_EQ(dlg.Sp_Emp->ActiveRow(), 5);
    EXPECT_EQ(dlg.Sp_Emp->ActiveCol(), 2);
    EXPECT_FALSE(dlg.Saved());
    EXPECT_EQ(Rows().size(), 17u);
  }
  dlg.Sp_Emp->SetText(5, 2, rows[4].jumin);
  Dialog_Script script;
  dlg.Button_dr_Click(0);
  EXPECT_EQ(script.Messages(), QStringList{QStringLiteral("저장 완료 !") + "\r\n"});
  EXPECT_TRUE(dlg.Saved());
  const auto stored = Rows();
  ASSERT_EQ(stored.size(), 18u);
  EXPECT_EQ(std::get<1>(stored[17]), QStringLiteral("새직원"));
  EXPECT_EQ(std::get<0>(stored[17]), 18);
}

}  // namespace
}  // namespace qel
