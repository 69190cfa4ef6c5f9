// DRG master files: the 436-byte line, saving the completed stays, saving under a name, opening and
// merging, and the numbered copy.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QLineEdit>
#include <QAbstractButton>
#include <QTest>
#include <QLabel>
#include <memory>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_master.h"
#include "drg/drg_master_read.h"
#include "drg/frm_drg.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drg_master_test {

const QString kFolder = QStringLiteral("c:\\t\\drg");

class DrgMaster : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(310) = kFolder;
    QDir().mkpath(root_->Local(kFolder));
    Drg_MasterOpened.clear();
    Drg_MasterSaved.clear();
    Drg_ClaimNo.clear();
    Drg_CurRow = 0;
    w_ = std::make_unique<FrmDRG>();
    w_->CmbFind[0]->addItems({QStringLiteral("2008년")});
    for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    w_->CmbFind[1]->setCurrentIndex(2);
    w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구"), QStringLiteral("1.보완청구")});
    w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험"), QStringLiteral("1.보훈국비")});
    Drg_LoadLayout(DrgForm::F066, QStringLiteral("2008"));
  }
  void TearDown() override {
    w_.reset();
    DrgMaster_FileDialog = nullptr;
    Setup_Ary.Clear();
    Drg_MasterOpened.clear();
    Drg_MasterSaved.clear();
    Drg_ClaimNo.clear();
    App_Build = AppBuild::Qel;
    script_.reset();
    root_.reset();
  }
  int Stay(const QString& name, const QString& chart, const QString& admit, bool marked) {
    Spread* l = w_->SpList;
    const int r = l->MaxRows() + 1;
    l->SetMaxRows(r);
    l->SetText(r, 0, QString::number(r + 10));
    l->SetText(r, DrgCol_Name, name);
    l->SetText(r, DrgCol_Institution, QStringLiteral("12345678"));
    l->SetText(r, DrgCol_StmtNo, QString::number(r + 10));
    l->SetText(r, DrgCol_Code02, QStringLiteral("02"));
    l->SetText(r, DrgCol_InsurerKind, QStringLiteral("4"));
    l->SetText(r, DrgCol_Patient, name);
    l->SetText(r, DrgCol_Jumin, QStringLiteral("7001011234567"));
    l->SetText(r, DrgCol_Dis1, QStringLiteral("K358"));
    l->SetText(r, DrgCol_AdmitDate, admit);
    l->SetText(r, DrgCol_Days, QStringLiteral("5"));
    l->SetText(r, DrgCol_Total, QStringLiteral("12345678901"));  // longer than its ten digits
    l->SetText(r, DrgCol_DrgNo, QStringLiteral("15710"));
    l->SetText(r, DrgCol_ChartNo, chart);
    l->SetText(r, DrgCol_Remark, QStringLiteral("참조"));
    if (marked) w_->ColorRow(r, true);
    return r;
  }
  QList<QByteArray> Lines(const QString& path) {
    QFile f(root_->Local(path));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
    QByteArray all = f.readAll();
    EXPECT_TRUE(all.isEmpty() || all.endsWith("\r\n"));
    QList<QByteArray> lines = all.split('\n');
    lines.removeLast();
    for (QByteArray& l : lines) {
      EXPECT_TRUE(l.endsWith('\r'));
      l.chop(1);
    }
    return lines;
  }
  void Rescript() {
    script_.reset();
    script_ = std::make_unique<Dialog_Script>();
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
};

TEST_F(DrgMaster, SaveWritesCompletedStaysRenumbered) {
  const int a = Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  const int b = Stay(QStringLiteral("김영희"), QStringLiteral("1002"), QStringLiteral("20080304"), false);
  const int c = Stay(QStringLiteral("이철수"), QStringLiteral("1003"), QStringLiteral("20080305"), true);
  ASSERT_TRUE(w_->SaveFile());
  const QString path = kFolder + QStringLiteral("\\200803.bd0");
  EXPECT_EQ(Drg_MasterSaved, path);
  const QList<QByteArray> lines = Lines(path);
  ASSERT_EQ(lines.size(), 2);
  for (const QByteArray& l : lines) EXPECT_EQ(l.size(), 436);
  EXPECT_EQ(w_->SpList->GetText(a, 0), QStringLiteral("1"));
  EXPECT_EQ(w_->SpList->GetText(c, 0), QStringLiteral("2"));
  EXPECT_EQ(w_->SpList->GetText(b, 0), QStringLiteral("12"));  // not completed: keeps its number
  const QByteArray& l = lines[1];
  EXPECT_EQ(l.mid(0, 8), "12345678");
  EXPECT_EQ(l.mid(8, 5), "00002");
  EXPECT_EQ(l.mid(13, 2), "02");
  // three syllables fill 6 of the 12 bytes of the patient's name
  EXPECT_EQ(l.mid(52, 12), Cp949_Encode(QStringLiteral("이철수")) + "      ");
  EXPECT_EQ(l.mid(77, 1), " ");  // a general claim
  EXPECT_EQ(l.mid(92, 5), "K358 ");
  EXPECT_EQ(l.mid(257, 8), "20080305");
  EXPECT_EQ(l.mid(265, 3), "005");
  EXPECT_EQ(l.mid(272, 10), "2345678901");  // a number keeps its last digits
  EXPECT_EQ(l.mid(302, 6), "15710 ");
  EXPECT_EQ(l.mid(318, 20), "1003                ");
  EXPECT_EQ(l.mid(338, 98), Cp949_Encode(QStringLiteral("참조")) + QByteArray(94, ' '));
  // the formatted values stay in the row
  EXPECT_EQ(w_->SpList->GetText(c, DrgCol_StmtNo), QStringLiteral("00002"));
  EXPECT_EQ(w_->SpList->GetText(c, DrgCol_Days), QStringLiteral("005"));

  // a supplementary claim writes "1"; no temporary file is left behind
  w_->CmbFind[2]->setCurrentIndex(1);
  ASSERT_TRUE(w_->SaveFile());
  EXPECT_EQ(Lines(kFolder + QStringLiteral("\\200803.bd1"))[0].mid(77, 1), "1");
  EXPECT_EQ(QDir(root_->Local(kFolder)).entryList(QDir::Files).join(','), QStringLiteral("200803.bd0,200803.bd1"));

  // a list without completed stays empties the file
  w_->CmbFind[2]->setCurrentIndex(0);
  w_->ColorRow(a, false);
  w_->ColorRow(c, false);
  ASSERT_TRUE(w_->SaveFile());
  EXPECT_TRUE(Lines(path).isEmpty());
}

TEST_F(DrgMaster, SaveRefusals) {
  // no list: nothing written; no claim folder: the message
  EXPECT_FALSE(w_->SaveFile());
  Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  Setup_Ary(310) = QStringLiteral("c:\\t\\none");
  EXPECT_FALSE(w_->SaveFile());
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("설정 '310' 확인하세요 !")});
  Setup_Ary(310) = kFolder;
  // a file opened for February is not overwritten by the March claim
  Drg_MasterOpened = kFolder + QStringLiteral("\\200802.bd0");
  Rescript();
  EXPECT_FALSE(w_->SaveFile());
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("2008년 02월")));
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("2008년 03월")));
  EXPECT_FALSE(QFile::exists(root_->Local(Drg_MasterOpened)));
  // nor by another insurer's or claim kind's; the same month's numbered copy is written back
  for (const QString& name : {QStringLiteral("200803.dd0"), QStringLiteral("200803.bd1")}) {
    Drg_MasterOpened = kFolder + QStringLiteral("\\") + name;
    EXPECT_FALSE(w_->SaveFile()) << name.toStdString();
  }
  Drg_MasterOpened = kFolder + QStringLiteral("\\08030007.bd0");
  EXPECT_TRUE(w_->SaveFile());
  EXPECT_EQ(Drg_MasterSaved, Drg_MasterOpened);
  EXPECT_EQ(Lines(Drg_MasterOpened).size(), 1);
}

TEST_F(DrgMaster, SaveAsWritesEveryRow) {
  Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  Stay(QStringLiteral("김영희"), QStringLiteral("1002"), QStringLiteral("20080304"), false);
  QStringList asked;
  QString answer = QStringLiteral("c:\\t\\drg\\copy.bd0");
  DrgMaster_FileDialog = [&](QWidget*, bool save, const QString& folder, const QString& name, const QString& filter) {
    asked << QStringLiteral("%1|%2|%3|%4").arg(save).arg(folder, name, filter);
    return answer;
  };
  w_->SaveasFile();
  EXPECT_EQ(asked, QStringList{QStringLiteral("1|c:\\t\\drg|200803.bd0|마스터파일(*.bd?)")});
  const QList<QByteArray> lines = Lines(answer);
  ASSERT_EQ(lines.size(), 2);
  EXPECT_EQ(lines[1].mid(8, 5), "00012");  // not renumbered
  answer.clear();  // cancelled: nothing written
  w_->SaveasFile();
  EXPECT_EQ(QDir(root_->Local(kFolder)).entryList(QDir::Files), QStringList{QStringLiteral("copy.bd0")});
}

// Types the file's path into the file dialog's name box, as a person does.
void Dialog_TypeName(QFileDialog& d, const QString& path) {
  auto* box = d.findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
  ASSERT_NE(box, nullptr);
  box->setFocus();
  box->selectAll();
  QTest::keyClicks(box, path);
}

// Presses the file dialog's own open or save button, as a person does.
void Dialog_PressAccept(QFileDialog& d) {
  auto* box = d.findChild<QDialogButtonBox*>();
  ASSERT_NE(box, nullptr);
  for (QAbstractButton* b : box->buttons())
    if (box->buttonRole(b) == QDialogButtonBox::AcceptRole) return QTest::mouseClick(b, Qt::LeftButton);
  FAIL() << "no accept button";
}

// Without a stand-in the file dialog itself shows, as a modal window that a person (here the script)
// works: the folder and name it offers, the file chosen in it; closed without a choice, nothing is written.
TEST_F(DrgMaster, SaveAsThroughTheShownFileDialog) {
  Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  const QString chosen = root_->Local(kFolder + QStringLiteral("\\chosen.bd0"));
  QString offered;
  script_->Modal([&](QWidget* w) {
    auto* d = qobject_cast<QFileDialog*>(w);
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(d->acceptMode(), QFileDialog::AcceptSave);
    offered = QDir(d->directory()).absolutePath();
    Dialog_TypeName(*d, chosen);
    Dialog_PressAccept(*d);
  });
  script_->Modal([](QWidget*) {});  // closed without a choice
  w_->SaveasFile();
  EXPECT_EQ(offered, QDir(root_->Local(kFolder)).absolutePath());
  ASSERT_FALSE(script_->Shown().empty());
  EXPECT_EQ(script_->Shown().back().text, "DrgMasterDialog");
  QFile f(chosen);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll().count('\n'), 1);
  f.close();
  QFile::remove(chosen);
  w_->SaveasFile();
  EXPECT_EQ(script_->Shown().size(), 2u);
  EXPECT_TRUE(QDir(root_->Local(kFolder)).entryList(QDir::Files).isEmpty());
}

TEST_F(DrgMaster, OpenAsksThenMergesByChartAndAdmission) {
  // a saved month: two stays, the second twice, and a short damaged line
  Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  Stay(QStringLiteral("김영희"), QStringLiteral("1002"), QStringLiteral("20080304"), true);
  w_->SpList->SetText(2, DrgCol_InsurerKind, QStringLiteral("7"));
  QList<QByteArray> lines;
  for (int r = 1; r <= 2; ++r) lines << Cp949_Encode(w_->MakeSam(w_->SpList, r, DrgLay_Master));
  lines << QByteArray(lines[1]).replace(302, 6, "16100 ");
  lines << lines[0].left(300);
  {
    QFile f(root_->Local(kFolder + QStringLiteral("\\200803.bd0")));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    for (const QByteArray& l : lines) f.write(l + "\r\n");
  }

  // the fresh load of the month: the second stay with another admission is another stay
  w_ = std::make_unique<FrmDRG>();
  w_->CmbFind[0]->addItems({QStringLiteral("2008년")});
  for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
  w_->CmbFind[1]->setCurrentIndex(2);
  w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구")});
  w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험")});
  Stay(QStringLiteral("김영희"), QStringLiteral("1002"), QStringLiteral("20080304"), false);
  Stay(QStringLiteral("박민수"), QStringLiteral("1009"), QStringLiteral("20080301"), false);
  w_->SpList->SetText(1, DrgCol_DrgNo, QString());

  // Cancel keeps the list as the loading made it
  script_->Answer(vbCancel);
  w_->ReadFromText(1);
  ASSERT_EQ(script_->Shown().size(), 1u);
  EXPECT_EQ(script_->Shown()[0].text,
            QStringLiteral("이미 저장되어 있는 마스터파일이 있습니다.\r\n마스터파일을 불러 오시겠습니까?"));
  EXPECT_EQ(script_->Shown()[0].title, QStringLiteral("확인"));
  EXPECT_EQ(w_->SpList->MaxRows(), 2);
  EXPECT_TRUE(Drg_MasterOpened.isEmpty());

  Rescript();
  script_->Answer(vbOK);
  w_->ReadFromText(1);
  EXPECT_EQ(Drg_MasterOpened, kFolder + QStringLiteral("\\200803.bd0"));
  Spread* l = w_->SpList;
  // row 1 matched twice (the later line wins); the first stay and the damaged line are added
  ASSERT_EQ(l->MaxRows(), 4);
  EXPECT_EQ(l->GetText(1, DrgCol_DrgNo), QStringLiteral("16100 "));
  EXPECT_EQ(l->GetText(1, DrgCol_InsurerLabel), QStringLiteral("7보훈"));
  EXPECT_TRUE(w_->RowMarked(1));
  EXPECT_FALSE(w_->RowMarked(2));
  EXPECT_EQ(l->GetText(3, DrgCol_ChartNo), QStringLiteral("1001                "));
  EXPECT_EQ(l->GetText(3, DrgCol_Name), QStringLiteral("홍길동      "));
  EXPECT_EQ(l->GetText(3, 0), QStringLiteral("11"));
  EXPECT_EQ(l->GetText(3, DrgCol_InsurerLabel), QStringLiteral("4공단"));
  EXPECT_TRUE(w_->RowMarked(3));
  // a line cut short loads the missing fields as one space
  EXPECT_EQ(l->GetText(4, DrgCol_Institution), QStringLiteral("12345678"));
  EXPECT_EQ(l->GetText(4, DrgCol_DrgNo), QStringLiteral(" "));
  EXPECT_EQ(l->GetText(4, DrgCol_Remark), QStringLiteral(" "));
  EXPECT_EQ(w_->PnlProgress->text(), QStringLiteral("100%"));
}

TEST_F(DrgMaster, OpenChosenFileByExtension) {
  Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  const QString line = w_->MakeSam(w_->SpList, 1, DrgLay_Master);
  for (const char* name : {"200802.BD0", "200802.txt"})
    ASSERT_TRUE(DrgMaster_WriteLines(kFolder + QStringLiteral("\\") + QString::fromLatin1(name), {line}));
  QStringList asked;
  QString answer;
  DrgMaster_FileDialog = [&](QWidget*, bool save, const QString& folder, const QString& name, const QString& filter) {
    asked << QStringLiteral("%1|%2|%3|%4").arg(save).arg(folder, name, filter);
    return answer;
  };
  w_->SpList->SetMaxRows(0);
  answer = kFolder + QStringLiteral("\\200802.txt");
  w_->ReadFromText(0);
  EXPECT_EQ(w_->SpList->MaxRows(), 0);
  EXPECT_TRUE(Drg_MasterOpened.isEmpty());
  answer = kFolder + QStringLiteral("\\200802.BD0");
  w_->ReadFromText(0);
  EXPECT_EQ(w_->SpList->MaxRows(), 1);
  EXPECT_EQ(Drg_MasterOpened, answer);
  EXPECT_EQ(asked[0], QStringLiteral("0|c:\\t\\drg|*.bd?|마스터파일(*.bd?)"));
  EXPECT_TRUE(script_->Shown().empty());  // the chosen file is not asked about

  // the open command with "기존파일": the list, the opened file and the current stay start anew
  HookTable t = DrgProgram_Hooks();
  Drg_CurRow = 1;
  w_->ChkFind->setChecked(true);
  Drg_Hooks.Open(w_.get());
  EXPECT_EQ(Drg_CurRow, 0);
  EXPECT_EQ(w_->SpList->MaxRows(), 1);
  EXPECT_EQ(Drg_MasterOpened, answer);
  answer.clear();
  Drg_Hooks.Open(w_.get());
  EXPECT_EQ(w_->SpList->MaxRows(), 0);
  EXPECT_TRUE(Drg_MasterOpened.isEmpty());
  t.Clear();
}

TEST_F(DrgMaster, NumberedCopy) {
  EXPECT_EQ(Drg_PathFolder(QStringLiteral("c:\\t\\drg\\200803.bd0")), QStringLiteral("c:\\t\\drg"));
  EXPECT_EQ(Drg_PathName(QStringLiteral("c:\\t\\drg\\")), QStringLiteral("drg"));
  EXPECT_EQ(Drg_PathName(QStringLiteral("200803.bd0")), QString());
  EXPECT_EQ(Drg_NumberedName(QStringLiteral("200803.bd0"), QStringLiteral("7")), QStringLiteral("08030007.bd0"));
  EXPECT_EQ(Drg_NumberedName(QStringLiteral("08030007.bd0"), QStringLiteral("12345")), QStringLiteral("08032345.bd0"));
  EXPECT_EQ(Drg_NumberedName(QStringLiteral("200803.dd1"), QString()), QStringLiteral("08030000.dd1"));

  ASSERT_TRUE(DrgMaster_WriteLines(kFolder + QStringLiteral("\\200803.bd0"), {QStringLiteral("A")}));
  Drg_MasterSaved = kFolder + QStringLiteral("\\200803.bd0");
  Drg_ClaimNo = QStringLiteral("12");
  Drg_MasterCopy();
  EXPECT_EQ(Lines(kFolder + QStringLiteral("\\08030012.bd0")), QList<QByteArray>{"A"});
  // a numbered file saved again is copied to its new number; its own name is left alone
  Drg_MasterSaved = kFolder + QStringLiteral("\\08030012.bd0");
  Drg_MasterCopy();
  EXPECT_EQ(Lines(Drg_MasterSaved), QList<QByteArray>{"A"});
  Drg_ClaimNo = QStringLiteral("13");
  ASSERT_TRUE(DrgMaster_WriteLines(Drg_MasterSaved, {QStringLiteral("B")}));
  EXPECT_TRUE(Drg_MasterCopy());
  EXPECT_EQ(Lines(kFolder + QStringLiteral("\\08030013.bd0")), QList<QByteArray>{"B"});

  // a copy that cannot be made is told with its target, and nothing is left beside it
  Drg_ClaimNo = QStringLiteral("14");
  root_->WriteFile(kFolder + QStringLiteral("\\08030014.bd0\\held.txt"), "x");  // a folder holds the name
  QString target;
  EXPECT_FALSE(Drg_MasterCopy(&target));
  EXPECT_EQ(target, kFolder + QStringLiteral("\\08030014.bd0"));
  EXPECT_EQ(QDir(root_->Local(kFolder)).entryList(QDir::Files, QDir::Name),
            (QStringList{"08030012.bd0", "08030013.bd0", "200803.bd0"}));
}

// The master lines the DRG program saves are read back by the income statistics' reader; a line of
// another width is read by the earlier layout (fields 3 bytes lower), a line too short for the fields
// is refused so that its reader tells it.
TEST_F(DrgMaster, MasterLinesOfEveryWidthReadBack) {
  Stay(QStringLiteral("홍길동"), QStringLiteral("1001"), QStringLiteral("20080303"), true);
  w_->SpList->SetText(1, DrgCol_Total, QStringLiteral("58600"));
  w_->SpList->SetText(1, DrgCol_Share, QStringLiteral("10590"));
  w_->SpList->SetText(1, DrgCol_Claimed, QStringLiteral("48010"));
  w_->SpList->SetText(1, DrgCol_Period, QStringLiteral("6"));
  ASSERT_TRUE(w_->SaveFile());
  const QByteArray current = Lines(kFolder + QStringLiteral("\\200803.bd0")).value(0);
  ASSERT_EQ(current.size(), DrgMaster_LineCurrent);
  // the earlier layout: three bytes fewer ahead of the fields; then with more or fewer bytes after them
  QByteArray earlier = current;
  earlier.remove(200, 3);
  struct Case {
    QByteArray line;
    bool read;
  };
  for (const Case& c : {Case{current, true}, Case{earlier, true}, Case{earlier + "  ", true}, Case{earlier.left(310), true},
                        Case{earlier.left(DrgMaster_LineShortest), true}, Case{earlier.left(DrgMaster_LineShortest - 1), false}}) {
    DrgMasterCase m;
    ASSERT_EQ(DrgMaster_ParseLine(c.line, &m), c.read) << c.line.size();
    if (!c.read) continue;
    EXPECT_EQ(m.days, 5) << c.line.size();
    EXPECT_EQ(m.period, 6) << c.line.size();
    EXPECT_EQ(m.total, 58600) << c.line.size();
    EXPECT_EQ(m.copay, 10590) << c.line.size();
    EXPECT_EQ(m.claim, 48010) << c.line.size();
    EXPECT_EQ(m.code, QByteArray("15710 ")) << c.line.size();
  }
}

}  // namespace drg_master_test
}  // namespace qel::test
