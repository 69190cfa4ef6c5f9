// A claim month made by the claim program's own EDI run over visits of two departments, then read by
// the claim statistics window with a department chosen: every tab takes the statements the run stored
// for that department, not those of the next one in the list.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QTest>
#include <memory>

#include "claim/files/edi_detail.h"
#include "claim/frm_exam_list.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "core/hook_table.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {
namespace {

class ClaimStatsByDept : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
  }
  void TearDown() override {
    stats_.reset();
    hooks_.Clear();
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    CloseWindow();
    CloseClinic();
  }
  // A visit of 2008-05-02 charted in department gb4 ("01.내과" is 1 at the reception).
  static void Visit(const QString& chart, int gb4) {
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                         "tot,bu,cho,code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {"20080502" + chart + "^01", chart, "20080502", "01", 1, 0, 0, gb4, 1, 0, 3, "J1",
                          "8001011234567", "환자" + chart, 1, 14460, 4300, 10160, "AA254", 1, 1}));
    ASSERT_TRUE(db->Exec("insert into disday (key,code,ymd,code1) values (?,?,?,?)",
                         {chart + "^01^20080502", chart, "20080502", "J00"}));
  }
  // The month's EDI claim of the insured outpatients, run as the clerk runs it.
  void RunClaim() {
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(42)));
    ChooseMonth(3, 4);
    w_->AskPeriod_Set();
    w_->AskCom_Click(16);  // Open
    ASSERT_GT(w_->ChoSpread(7)->MaxRows(), 0) << script_->Messages().join('|').toStdString();
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetText(1, 3, "1");
      d.Cmd_ExamList[0]->click();
    });
    script_->Input("3");
    QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
    ASSERT_TRUE(Message().startsWith("완료!")) << script_->Messages().join('|').toStdString();
    CloseWindow();
  }
  // The statistics window on 2008-05, tab `tab`, department list item `dept`.
  Spread& Read(int tab, const QString& dept) {
    if (!stats_) {
      hooks_ = TableProgram_Hooks();  // the statistics program's tabs, as its main() installs them
      stats_ = std::make_unique<FrmTbl5>();
    }
    FrmTbl5& w = *stats_;
    w.ComboY[0]->setCurrentIndex(w.ComboY[0]->findText("2008년"));
    w.ComboY_Click();
    w.ComboM[0]->setCurrentIndex(w.ComboM[0]->findText("05월"));
    w.ComboM_Click();
    const int i = w.SCombo[0]->findText(dept);
    EXPECT_GE(i, 0) << dept.toStdString();
    w.SCombo[0]->setCurrentIndex(i);
    w.TabTbl->setCurrentIndex(tab);
    w.Cmdmain_Click(4);
    return *w.Sptbl[size_t(tab)];
  }

  std::unique_ptr<FrmTbl5> stats_;
  HookTable hooks_;
};

TEST_F(ClaimStatsByDept, EveryTabTakesTheDepartmentTheClaimRunStored) {
  // two patients of internal medicine, one of neurology
  ASSERT_NO_FATAL_FAILURE(Visit("A1", 1));
  ASSERT_NO_FATAL_FAILURE(Visit("A2", 1));
  ASSERT_NO_FATAL_FAILURE(Visit("B1", 2));
  ASSERT_NO_FATAL_FAILURE(RunClaim());
  Tbl_TodayYear = "2008";
  Tbl_TodayMonth = "06";
  const struct {
    const char* dept;
    int statements;
  } cases[] = {{"All", 3}, {"01.내과", 2}, {"02.신경과", 1}, {"03.정신과", 0}, {"00.구분없음", 0}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.dept);
    // tab 0: the statements by kind (outpatient row 13, inpatient row 14, column 3 the count)
    Spread& kinds = Read(0, c.dept);
    EXPECT_EQ(Val(kinds.GetValue(13, 3)) + Val(kinds.GetValue(14, 3)), c.statements);
    // tab 2: by insurer, the total row's statement count
    Spread& insurers = Read(2, c.dept);
    EXPECT_EQ(c.statements == 0 ? 0.0 : Val(insurers.GetValue(insurers.MaxRows(), 5)), c.statements)
        << script_->Messages().join('|').toStdString();
  }
}

}  // namespace
}  // namespace qel::test
