// The DRG file window: claim numbers of a month, the listing, the diskette copy, the EDI hand-over
// (only its own names cleared from the send folder) and the labels.
#include <gtest/gtest.h>

#include <QTest>

#include <QLocale>
#include <QStyledItemDelegate>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QListWidget>
#include <QRadioButton>
#include <memory>

#include "core/app_build.h"
#include "core/settings.h"
#include "drg/drg_master.h"
#include "drg/frm_drg.h"
#include "drg/frm_file.h"
#include "platform/outside/edi_client.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/print_check.h"
#include "tests/support/stand_in.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drg_file_test {

const QString kFolder = QStringLiteral("c:\\t\\drg");

class DrgFile : public ::testing::Test {
 protected:
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(2) = QStringLiteral("12345678");
    Setup_Ary(6) = QStringLiteral("큐엘내과");
    Setup_Ary(10) = QStringLiteral("02-123-4567");
    Setup_Ary(76) = QStringLiteral("c:\\fd");
    Setup_Ary(267) = QStringLiteral("PARTNER");
    Setup_Ary(268) = QStringLiteral("c:\\ktedi\\doc");
    Setup_Ary(310) = kFolder;
    QDir().mkpath(root_->Local(kFolder));
    QDir().mkpath(root_->Local(QStringLiteral("c:\\fd")));
    auto sim = std::make_unique<EdiClientSim>();
    sim_ = sim.get();
    Edi_SetClient(std::move(sim));
    ASSERT_TRUE(EdiClient_SimInstall(QStringLiteral("c:\\ktedi\\tr\\gen_in")));
    w_ = std::make_unique<FrmDRG>();
    w_->CmbFind[0]->addItems({QStringLiteral("2008년")});
    for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    w_->CmbFind[1]->setCurrentIndex(2);
    w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구"), QStringLiteral("1.보완청구")});
    w_->CmbFind[3]->addItems({QStringLiteral("0.디스켓청구"), QStringLiteral("1.EDI청구")});
    w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험"), QStringLiteral("1.보훈국비")});
  }
  void TearDown() override {
    w_.reset();
    Edi_SetClient(nullptr);
    Setup_Ary.Clear();
    App_Build = AppBuild::Qel;
    script_.reset();
    root_.reset();
  }
  void File(const QString& name, const QString& text = QStringLiteral("x")) {
    ASSERT_TRUE(DrgMaster_WriteLines(kFolder + QStringLiteral("\\") + name, {text}));
  }
  QStringList Names(const QListWidget* l) {
    QStringList out;
    for (int i = 0; i < l->count(); ++i) out << DrgFile_Name(l->item(i)->text());
    return out;
  }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
  EdiClientSim* sim_ = nullptr;
};

TEST_F(DrgFile, ClaimNumbersAndEdiHandOver) {
  for (const char* n : {"0010", "0020", "0100"})
    for (const char* k : {"H010", "D020.1", "D020.2", "D020.3", "D020.4"})
      File(QStringLiteral("200803") + QString::fromLatin1(n) + QString::fromLatin1(k), QString::fromLatin1(n) + k);
  File(QStringLiteral("2008030051H010"));  // a supplementary claim is another kind
  w_->CmbFind[3]->setCurrentIndex(1);
  FrmFile f(w_.get());
  ASSERT_TRUE(f.OptFile[1]->isChecked());
  QStringList numbers;
  for (int i = 0; i < f.CmbFile[3]->count(); ++i) numbers << f.CmbFile[3]->itemText(i);
  EXPECT_EQ(numbers.join(','), QStringLiteral("001,002,010"));
  EXPECT_EQ(f.CmbFile[3]->currentText(), QStringLiteral("010"));
  // the same numbers for the other insurer
  f.CmbFile[4]->setCurrentIndex(1);
  f.CmbFile_Click(4);
  EXPECT_EQ(f.CmbFile[3]->count(), 3);
  f.CmbFile[3]->setCurrentIndex(1);
  f.CmdOpen_Click();
  ASSERT_EQ(f.LstFile->count(), 5);
  EXPECT_TRUE(f.LstFile->item(0)->text().startsWith(QStringLiteral("국민공단 청구내역")));
  EXPECT_EQ(Names(f.LstFile).join(','),
            QStringLiteral("2008030020H010,2008030020D020.1,2008030020D020.2,2008030020D020.3,2008030020D020.4"));

  // another claim waiting in the send folder stays; the DRG's own names are replaced
  const QString send = root_->Local(QStringLiteral("c:\\ktedi\\tr\\gen_in"));
  for (const char* n : {"12345678.B00", "H010"}) {
    QFile w(send + QStringLiteral("/") + QString::fromLatin1(n));
    ASSERT_TRUE(w.open(QIODevice::WriteOnly));
    w.write("other");
  }
  f.LstFile->setCurrentRow(2);  // every listed file goes, not only the selected one
  script_->Answer(vbYes);
  f.CmdFile_Click(0);
  EXPECT_TRUE(QFile::exists(send + QStringLiteral("/12345678.B00")));
  QStringList inSend = QDir(send).entryList(QDir::Files, QDir::Name);
  for (const char* k : {"H010", "D020.1", "D020.2", "D020.3", "D020.4", "medlog.enc"})
    EXPECT_TRUE(inSend.contains(QString::fromLatin1(k))) << k;
  QFile h(send + QStringLiteral("/H010"));
  ASSERT_TRUE(h.open(QIODevice::ReadOnly));
  EXPECT_EQ(h.readAll(), "0020H010\r\n");
  QFile m(send + QStringLiteral("/medlog.enc"));
  ASSERT_TRUE(m.open(QIODevice::ReadOnly));
  EXPECT_EQ(Cp949_Decode(m.readAll()), QStringLiteral("PARTNER\r\nNULL\r\n2008년03월 DRG 일반청구명세서\r\n"));
  EXPECT_EQ(script_->Messages(),
            (QStringList{QStringLiteral("파일복사가 완료되었습니다.\r\n\r\n송신변환 작업을 하시겠습니까 ?"),
                         QStringLiteral("EDI 문서 디렉토리가 존재하지 않습니다.\r\n설정(268) : 'c:\\ktedi\\doc'")}));
  // the EDI document folder is missing: said after the copy, nothing started
  EXPECT_TRUE(sim_->started.isEmpty());
  QDir().mkpath(root_->Local(QStringLiteral("c:\\ktedi\\doc")));
  script_->Answer(vbYes);
  f.CmdFile_Click(0);
  EXPECT_EQ(sim_->started, QStringList{QStringLiteral("sndmap.exe")});
  // answering No starts nothing
  script_->Answer(vbNo);
  f.CmdFile_Click(0);
  EXPECT_EQ(sim_->started.size(), 1);
  // the telecom's own send conversion at the client's path is what the real hand-over runs
  const QString sndmap = QStringLiteral("c:\\ktedi\\ui\\bin\\sndmap.exe");
  ASSERT_TRUE(StandIn_Install(sndmap));
  Edi_SetClient(nullptr);
  script_->Answer(vbYes);
  f.CmdFile_Click(0);
  ASSERT_TRUE(StandIn_WaitRuns(sndmap, 1));
  EXPECT_EQ(StandIn_Runs(sndmap), QStringList{QStringLiteral("ran ")});
  // none there: told with its path
  ASSERT_TRUE(QFile::remove(Path_Local(sndmap)));
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbYes);
  f.CmdFile_Click(0);
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages()[1].startsWith(QStringLiteral("EDI 변환 프로그램이 없습니다.")) &&
              script_->Messages()[1].contains(sndmap, Qt::CaseInsensitive))
      << script_->Messages()[1].toStdString();
  EXPECT_EQ(StandIn_Runs(sndmap).size(), 1);
  auto again = std::make_unique<EdiClientSim>();
  sim_ = again.get();
  Edi_SetClient(std::move(again));
  ASSERT_TRUE(EdiClient_SimInstall(QStringLiteral("c:\\ktedi\\tr\\gen_in")));
  // a listed file gone meanwhile: the copy is refused with the hand-over's reason, naming the file
  QFile::remove(root_->Local(kFolder + QStringLiteral("\\2008030020D020.3")));
  script_ = std::make_unique<Dialog_Script>();
  f.CmdFile_Click(0);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith(QStringLiteral("파일을 복사하지 못했습니다.\r\n청구 파일을 송신 폴더에 복사하지 못했습니다.")) &&
              script_->Messages()[0].contains(QStringLiteral("2008030020D020.3")))
      << script_->Messages()[0].toStdString();
  EXPECT_TRUE(sim_->started.isEmpty());
}

// "라벨출력" and "파일복사" on an empty list say that there is no file to print or copy.
TEST_F(DrgFile, EmptyListSaysThereIsNoFile) {
  FrmFile f(w_.get());
  ASSERT_EQ(f.LstFile->count(), 0);
  Print_Recorder rec;
  for (int button : {1, 0}) {
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(f.CmdFile[size_t(button)], Qt::LeftButton);
    EXPECT_TRUE(rec.Jobs().empty());
    EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("목록에 DRG 청구파일이 없습니다. 조건을 고른 뒤 열기를 누르세요.")});
  }
}

TEST_F(DrgFile, DisketteCopyAndLabels) {
  for (int n = 0; n < 3; ++n) File(QStringLiteral("2008030.BD%1").arg(n));
  File(QStringLiteral("2008031.BD0"));  // a supplementary claim's file
  FrmFile f(w_.get());
  ASSERT_TRUE(f.OptFile[0]->isChecked());
  EXPECT_FALSE(f.CmbFile[3]->isVisibleTo(&f));
  f.CmdOpen_Click();
  ASSERT_EQ(f.LstFile->count(), 3);
  EXPECT_TRUE(f.LstFile->item(2)->text().startsWith(QStringLiteral("국민공단 3번째")));
  EXPECT_TRUE(f.LstFile->item(0)->text().startsWith(QStringLiteral("국민공단 1번째")));
  // the list shows the description and the file name, without the entry's "^"
  auto* shown = qobject_cast<QStyledItemDelegate*>(f.LstFile->itemDelegate());
  ASSERT_NE(shown, nullptr);
  EXPECT_EQ(shown->displayText(f.LstFile->item(0)->text(), QLocale()), QStringLiteral("국민공단 1번째    2008030.BD0"));
  // nothing selected: nothing copied
  f.CmdFile_Click(0);
  EXPECT_TRUE(script_->Messages().isEmpty());
  f.LstFile->setCurrentRow(1);
  f.CmdFile_Click(0);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("파일복사가 완료되었습니다.")});
  EXPECT_EQ(QDir(root_->Local(QStringLiteral("c:\\fd"))).entryList(QDir::Files), QStringList{QStringLiteral("12345678.BD1")});
  // a copy that fails says why: here the listed file went away meanwhile
  const QString gone = kFolder + QStringLiteral("\\2008030.BD2");
  ASSERT_TRUE(QFile::remove(Path_Local(gone)));
  f.LstFile->setCurrentRow(2);
  f.CmdFile_Click(0);
  EXPECT_EQ(script_->Messages().last(),
            QStringLiteral("파일을 복사하지 못했습니다.\r\n") + gone + QStringLiteral(" : 파일이 없습니다."));

  // three files: two labels on the first row, one on the second
  f.LstFile->clear();
  for (int i = 0; i < 3; ++i) f.LstFile->addItem(QStringLiteral("국민공단 %1번째^2008030.BD%2").arg(i + 1).arg(i));
  PageDocument doc = f.LabelDocument();
  Spread* g = f.SpLabel062;
  EXPECT_EQ(doc.PageCount(), 1);
  EXPECT_EQ(g->MaxRows(), 16);
  EXPECT_EQ(g->GetText(7, 3), QStringLiteral("1OF3"));
  EXPECT_EQ(g->GetText(7, 11), QStringLiteral("2OF3"));
  EXPECT_EQ(g->GetText(15, 3), QStringLiteral("3OF3"));
  EXPECT_EQ(g->GetText(15, 5), QStringLiteral("12345678.BD2"));
  EXPECT_EQ(g->GetText(12, 7), QStringLiteral("국민공단"));
  EXPECT_EQ(g->GetText(10, 6), QStringLiteral("■대상"));
  EXPECT_EQ(g->GetText(14, 7), QStringLiteral("2008년  03월"));
  EXPECT_TRUE(g->GetText(15, 11).isEmpty());
  // on paper every caption stands apart from its value, two labels across the width of the page
  EXPECT_EQ(Print_Problems(doc, 6).toStdString(), "");
  // fourteen labels fill one page, fifteen take two
  const auto pages = [&f](int n) {
    f.LstFile->clear();
    for (int i = 0; i < n; ++i) f.LstFile->addItem(QStringLiteral("국민공단 %1번째^2008030.BD0").arg(i + 1));
    return f.LabelDocument().PageCount();
  };
  EXPECT_EQ(pages(14), 1);
  EXPECT_EQ(pages(15), 2);
  // printed: "출력완료"; a printer that refuses the job is told with its reason, never "출력완료"
  Print_Recorder rec;
  script_->Answer(vbOK);
  f.ReadLabelList();
  EXPECT_EQ(rec.Jobs().size(), 1u);
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("출력완료"));
  rec.FailWith(QStringLiteral("용지가 없습니다."));
  f.ReadLabelList();
  EXPECT_EQ(script_->Messages().last(), QStringLiteral("라벨을 출력하지 못했습니다.\r\n용지가 없습니다."));
}

}  // namespace drg_file_test
}  // namespace qel::test
