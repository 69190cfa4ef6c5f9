// The EDI claim run of the claim window on the clerk's road: the reference text pasted into the
// doctor-days dialog reaches the claim file's header without its tab, and a patient whose resident
// number is stored with a dash is named in "완료!" and kept out of the claim file.
#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

#include "claim/files/edi_write.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_exam_list.h"
#include "core/settings.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {
namespace claim_text_run_test {

class ClaimTextRun : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    Ask_ReferText.clear();
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
  }
  void TearDown() override {
    CloseWindow();
    Ask_ReferText.clear();
    CloseClinic();
  }
  // A health-insurance visit of May 2008 of patient A1 with the resident number as the chart stored it.
  static void Visit(const QString& jumin) {
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                         "tot,bu,cho,code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {"20080502A1^01", "A1", "20080502", "01", 1, 0, 0, 1, 0, 0, 3, "J1", jumin,
                          QString::fromUtf8("환자A1"), 1, 14460, 4300, 10160, "AA254", 1, 1}));
    ASSERT_TRUE(db->Exec("insert into disday (key,code,ymd,code1) values (?,?,?,?)", {"A1^01^20080502", "A1", "20080502", "J00"}));
  }
  // The general claim of the EDI tab for May 2008: open the list, confirm the doctor-days dialog with
  // `refer` pasted into its reference box, claim number 12.
  void Run(const QString& refer) {
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(42)));
    frmAskInf& w = *w_;
    w.SSTab1->setCurrentIndex(3);
    w.SSTab1_Click(3);
    w.AskComBo_[AskIdx_Year]->setCurrentIndex(2008 - 1996);
    w.AskComBo_Click(AskIdx_Year);
    w.AskComBo_[AskIdx_Month]->setCurrentIndex(4);
    w.AskComBo_Click(AskIdx_Month);
    w.AskComBo_[AskIdx_Kind]->setCurrentIndex(4);
    w.AskComBo_Click(AskIdx_Kind);
    w.CmbMaster[3]->setCurrentIndex(0);
    w.CmbMaster_Click(3);
    w.AskPeriod_Set();
    w.AskCom_Click(16);  // Open
    ASSERT_EQ(w.ChoSpread(7)->MaxRows(), 1) << script_->Messages().join('|').toStdString();
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([refer](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetMaxRows(1);
      d.Sp_List->SetText(1, 1, QString::fromUtf8("김원장"));
      d.Sp_List->SetText(1, 2, "54321");
      d.Sp_List->SetText(1, 3, "1");
      QApplication::clipboard()->setText(refer);
      d.Text_Refer->setFocus();
      QTest::keyClick(d.Text_Refer, Qt::Key_V, Qt::ControlModifier);
      QTest::mouseClick(d.Cmd_ExamList[0], Qt::LeftButton);
    });
    script_->Input("12");
    QTest::mouseClick(w.MastCom[18], Qt::LeftButton);  // "일반청구"
    ASSERT_TRUE(Message().startsWith(QString::fromUtf8("완료!"))) << script_->Messages().join('|').toStdString();
  }
  static QByteArray ClaimFile() {
    QFile f(Path_Local(Setup_Ary(42) + "\\080500012.B02"));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }
};

TEST_F(ClaimTextRun, APastedTabReachesTheHeaderAsABlank) {
  ASSERT_NO_FATAL_FAILURE(Visit("8001011234567"));
  ASSERT_NO_FATAL_FAILURE(Run(QString::fromUtf8("야간\t진료")));
  EXPECT_FALSE(Message().contains(QString::fromUtf8("확인할 명세서"))) << Message().toStdString();
  const QByteArray file = ClaimFile();
  const QList<QByteArray> lines = file.split('\n');
  ASSERT_GT(lines.size(), 2);
  // the reference fields are the header's last 1750 bytes, in both forms
  const QByteArray header = lines[0].chopped(1);
  const QByteArray refer = header.right(1750);
  EXPECT_EQ(refer, Cp949_Encode(QString::fromUtf8("야간 진료")) + QByteArray(1750 - 9, ' '));
  for (const QByteArray& l : lines)
    for (char c : l.chopped(l.endsWith('\r') ? 1 : 0))
      EXPECT_GE(static_cast<unsigned char>(c), 0x20) << "a control byte in the claim file";
}

TEST_F(ClaimTextRun, AResidentNumberWithADashIsNamedAndKeptOutOfTheFile) {
  ASSERT_NO_FATAL_FAILURE(Visit("800101-1234567"));
  ASSERT_NO_FATAL_FAILURE(Run(QString::fromUtf8("참조")));
  EXPECT_TRUE(Message().contains(QString::fromUtf8("확인할 명세서"))) << Message().toStdString();
  EXPECT_TRUE(Message().contains(QString::fromUtf8("A1 : EDI 청구파일에 쓰지 못했습니다: "))) << Message().toStdString();
  EXPECT_TRUE(Message().contains(QString::fromUtf8("수진자주민등록번호 = 800101-1234567"))) << Message().toStdString();
  EXPECT_FALSE(ClaimFile().contains("800101-"));
}

}  // namespace claim_text_run_test
}  // namespace qel::test
