// The panel "디스켓복사" of the diskette tab: the files of a claim listed, copies to a diskette, a drive
// or a CD name, diskette labels on the page printer (its drawing steps) and the text printer (its
// bytes), the viewer; and a diskette run of the claim window through the joined writers.
#include "claim/files/disk_copy.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/frm_ask_inf.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "platform/outside/outside_program.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/statement_grids.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace disk_copy_test {

const QString kDisk = QStringLiteral("C:\\QEL\\DISK");

class DiskCopy : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int c : {2, 6, 10, 41, 199, 269}) Setup_Ary(c).clear();
    Setup_Ary(2) = "12345678";
    Setup_Ary(6) = "우리의원";
    Setup_Ary(10) = "02-123-4567";
    Setup_Ary(41) = kDisk;
    QDir().mkpath(Path_Local(kDisk));
    QDir().mkpath(Path_Local("A:\\"));
  }
  void TearDown() override {
    for (int c : {2, 6, 10, 41, 199, 269}) Setup_Ary(c).clear();
  }
  void Put(const QString& name, const QByteArray& bytes = "data\r\n") { root_.WriteFile(kDisk + "\\" + name, bytes); }
  static DiskCopyChoice Choice(const QString& care, const QString& insurance, int type = 0, const QString& week = "0 : 월단위통합") {
    DiskCopyChoice c;
    c.year = "2008년";
    c.month = "03월";
    c.claimType = type;
    c.careForm = care;
    c.week = week;
    c.insurance = insurance;
    return c;
  }
  static QString Fit(const QString& s, int n) { return (s + QString(n, ' ')).left(n); }

  test::TempRoot root_;
};

TEST_F(DiskCopy, FilesAndLabelEntriesOfAClaim) {
  Put("08030.B51");
  Put("08030.B52");
  Put("08030.B54");  // after a gap: not listed
  Put("08030.C01");
  Put("re08030.B51");  // as the claim run names it
  Put("0803.M31");
  const QString folder = kDisk;
  EXPECT_EQ(DiskCopy_FileCells(Choice("입원", "건강보험")),
            QStringList({Fit("12345678.B51", 20) + folder + "\\08030.B51", Fit("12345678.B52", 20) + folder + "\\08030.B52"}));
  EXPECT_EQ(DiskCopy_FileCells(Choice("입원", "건강보험", 1)), QStringList({Fit("12345678.B51", 20) + folder + "\\RE08030.B51"}));
  // no first file: nothing listed
  EXPECT_TRUE(DiskCopy_FileCells(Choice("외래", "건강보험")).isEmpty());
  EXPECT_TRUE(DiskCopy_FileCells(Choice("입원", "건강보험", 0, "1주 : 03-03 ~ 03-09")).isEmpty());
  // a day-ward file is shown with its C extension, and its name has no week digit
  EXPECT_EQ(DiskCopy_FileCells(Choice("정신과낮병동", "의료보호")),
            QStringList({Fit("12345678.C31", 20) + folder + "\\0803.M31"}));

  const QStringList labels = DiskLabel_Entries(Choice("입원", "건강보험"));
  ASSERT_EQ(labels.size(), 4);
  EXPECT_EQ(labels[0], Fit("건강보험입원(1 OF 2)", 50) + "12345678.B51");
  EXPECT_EQ(labels[1], Fit("건강보험입원(2 OF 2)", 50) + "12345678.B52");
  EXPECT_EQ(labels[2], Fit("의료보호외래(1 OF 1)", 50) + "12345678.C01");
  EXPECT_EQ(labels[3], Fit("의료보호정신과낮병동(31 OF 1)", 50) + "12345678.C31");
  EXPECT_EQ(Left(labels[0], 4), "건강보험");
  EXPECT_EQ(Mid(labels[0], 5, 2), "입원");
  EXPECT_EQ(Mid(labels[0], 8, 6), "1 OF 2");
}

TEST_F(DiskCopy, TargetsOfDisketteAndCd) {
  const QString cell = Fit("12345678.C31", 20) + kDisk + "\\0803.M31";
  EXPECT_EQ(DiskCopy_Target(cell, "A:\\", Choice("정신과낮병동", "의료보호"), false), "A:\\12345678.C51");
  EXPECT_EQ(DiskCopy_Target(Fit("x", 20) + kDisk + "\\0803.M51", "B:\\", Choice("정신과입원", "의료보호"), false),
            "B:\\12345678.C51");
  EXPECT_EQ(DiskCopy_Target(Fit("x", 20) + kDisk + "\\08030.B01", "F:\\", Choice("외래", "건강보험"), false),
            "F:\\12345678.B01");
  // CD: drive, institution, 00, year, month, insurance, claim type, care form
  EXPECT_EQ(DiskCopy_Target(Fit("x", 20) + kDisk + "\\RE08030.B01", "D:\\", Choice("외래", "건강보험", 1), true),
            "D:\\12345678002008034" "12.sam");
  EXPECT_EQ(DiskCopy_Target("", "D:\\", Choice("정신과낮병동", "의료보호", 3), true), "D:\\12345678002008035" "05.sam");
  // an institution code that would leave the drive is refused
  Setup_Ary(2) = "..\\..\\x";
  QString refused;
  EXPECT_TRUE(DiskCopy_Target(cell, "A:\\", Choice("정신과낮병동", "의료보호"), false, &refused).isEmpty());
  EXPECT_FALSE(refused.isEmpty());
}

TEST_F(DiskCopy, CopyIsWholeOrNothing) {
  Put("08030.B51", "line 1\r\nline 2\r\n");
  EXPECT_TRUE(DiskCopy_File(kDisk + "\\08030.B51", "A:\\12345678.B51"));
  QFile out(Path_Local("A:\\12345678.B51"));
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.readAll(), "line 1\r\nline 2\r\n");
  // a missing source, or a drive that is not there, fails and leaves the target as it was
  EXPECT_FALSE(DiskCopy_File(kDisk + "\\08030.B59", "A:\\12345678.B51"));
  EXPECT_FALSE(DiskCopy_File(kDisk + "\\08030.B51", "Q:\\12345678.B51"));
  out.close();
  ASSERT_TRUE(out.open(QIODevice::ReadOnly));
  EXPECT_EQ(out.readAll(), "line 1\r\nline 2\r\n");
}

// Box steps in character units (1/12 inch across, 1/6 inch down) of each page.
std::vector<std::tuple<int, double, double>> Frames(const PageDocument& doc) {
  std::vector<std::tuple<int, double, double>> f;
  for (const PrintStep& s : doc.Steps())
    if (s.kind == PrintStep::Box)
      f.emplace_back(s.page, std::round((s.x / 120.0 - 1) * 10) / 10, std::round((s.y / 240.0 - 1) * 10) / 10);
  return f;
}

TEST_F(DiskCopy, PageLabelsFromAStartPosition) {
  const QString e = Fit("건강보험입원(1 OF 2)", 50) + "12345678.B51";
  // from position 6: right column of the third row one unit lower, then 7, 8 and a new page
  const PageDocument doc = DiskLabel_Document({e, e, e, e}, 6, "2008년", "03월");
  using T = std::tuple<int, double, double>;
  EXPECT_EQ(Frames(doc), (std::vector<T>{{1, 49.8, 35}, {1, 12.8, 52}, {1, 49.8, 52}, {2, 12.8, 0}}));
  EXPECT_EQ(doc.PageCount(), 2);
  // nine labels from position 1: two pages, the ninth at position 1 of the second
  const PageDocument nine = DiskLabel_Document(QStringList(9, e), 1, "2008년", "03월");
  const auto f = Frames(nine);
  ASSERT_EQ(f.size(), 9u);
  EXPECT_EQ(f[0], T(1, 12.8, 0));
  EXPECT_EQ(f[7], T(1, 49.8, 51));
  EXPECT_EQ(f[8], T(2, 12.8, 0));
  EXPECT_EQ(nine.PageCount(), 2);

  // one label's lines and texts at their places, font 바탕체 9
  const PageDocument one = DiskLabel_Document({e}, 1, "2008년", "03월");
  int lines = 0;
  for (const PrintStep& s : one.Steps())
    if (s.kind == PrintStep::Line) ++lines;
  EXPECT_EQ(lines, 10);
  std::map<QString, QString> texts;  // "x,y" in characters
  auto at = [&texts](double x, double y) { return texts[QString("%1,%2").arg(x).arg(y)]; };
  for (const PrintStep& s : one.Texts()) {
    texts[QString("%1,%2").arg(std::round(s.x / 12.0) / 10).arg(std::round(s.y / 24.0) / 10)] = s.text;
    EXPECT_EQ(s.font.name, "바탕체");
    EXPECT_EQ(s.font.size, 9);
  }
  EXPECT_EQ(at(14.8, 1.2), "요양기관");
  EXPECT_EQ(at(22.8, 1.2), "우리의원");
  EXPECT_EQ(at(22.8, 3.6), "건강보험");
  EXPECT_EQ(at(39.3, 3.6), "입원");
  EXPECT_EQ(at(22.8, 7.2), "2008년 03월");
  EXPECT_EQ(at(39.3, 7.2), "1 OF 2");
  EXPECT_EQ(at(22.8, 8.4), "12345678.B51");
  EXPECT_EQ(at(22.8, 9.6), "02-123-4567");
  EXPECT_EQ(at(39.3, 6), "2HD");
}

TEST_F(DiskCopy, TextPrinterLabelBytes) {
  const QString e = Fit("의료보호정신과낮병동(31 OF 1)", 50) + "12345678.C31";
  QByteArray b = DiskLabel_Text(e, "2008년", "03월");
  const QStringList lines = Cp949_Decode(b).split("\r\n");
  ASSERT_EQ(lines.size(), 18);
  EXPECT_EQ(lines[0], QString(40, '-'));
  EXPECT_EQ(lines[1], "요양기관: 우리의원");
  EXPECT_EQ(lines[3], "보험자 종별: 의료보호   진료형태: 정신");
  EXPECT_EQ(lines[6], "진 료 월: 2008년 03월분 일련번호:낮병동(31");  // characters 8 to 13, as the system takes them
  EXPECT_EQ(lines[7], "파 일 명: 12345678.C31");
  EXPECT_EQ(lines[10].isEmpty(), false);
  EXPECT_EQ(lines[16], " ");
  EXPECT_EQ(lines[17], QString("\x1bP0"));
  Setup_Ary(199) = "3";
  b = DiskLabel_Text(e, "2008년", "03월");
  EXPECT_EQ(b.right(5).toHex().toStdString(), "0d0a1b5000");
}

// --- the panel in the claim window -----------------------------------------------------------------

class DiskCopyWindow : public ::testing::Test {
 public:
  void SetUp() override {
    App_Build = AppBuild::Qel_Ask_200803;
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2008, 3, 20), QTime(10, 0)));
    root_ = std::make_unique<test::TempRoot>(true);
    script_ = std::make_unique<Dialog_Script>();
    starts_.clear();
    Outside_StartHook = [this](const QString& program, const QStringList& args) {
      starts_ << program + " " + args.join('|');
      return qint64(7);
    };
    test::Put_Setup(Setup_MainFile, {{2, "12345678"}, {6, "우리의원"}, {41, kDisk}, {13, "41"}});
    QDir().mkpath(root_->Local(kDisk));
  }
  void TearDown() override {
    w_.reset();
    script_.reset();
    Outside_StartHook = nullptr;
    DiskWrite_Hook = nullptr;
    DiskHead_Hook = nullptr;
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
    App_Build = AppBuild::Qel;
  }
  frmAskInf& Load() {
    w_ = std::make_unique<frmAskInf>();
    w_->Form_Load();
    return *w_;
  }

  std::unique_ptr<test::TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<frmAskInf> w_;
  QStringList starts_;
};

TEST_F(DiskCopyWindow, ListsCopiesPrintsAndStartsTheViewer) {
  root_->WriteFile(kDisk + "\\08030.B51", "B51\r\n");
  root_->WriteFile(kDisk + "\\08030.B52", "B52\r\n");
  frmAskInf& w = Load();
  DiskCopyPanel* p = w.DiskCopy;
  ASSERT_NE(p, nullptr);
  EXPECT_EQ(w.ComboCopy->itemText(0), "일반청구");
  // the load chose this month and filled its weeks
  EXPECT_EQ(w.Combom->currentText(), "03월");
  EXPECT_EQ(p->ComboWeek->itemText(0), "0 : 월단위통합");
  EXPECT_EQ(p->labellist->count(), 2);
  EXPECT_TRUE(Trim(p->CopySpread->GetText(1, 1)).isEmpty());  // no insurance chosen yet
  w.Comboipwe->setCurrentIndex(0);
  p->Listd->setCurrentRow(0);
  EXPECT_TRUE(p->CopySpread->GetText(1, 1).startsWith("12345678.B51"));
  EXPECT_TRUE(p->CopySpread->GetText(1, 2).startsWith("12345678.B52"));
  EXPECT_TRUE(p->CopySpread->GetText(1, 3).isEmpty());

  // copy the second file to A: (a press alone does nothing)
  QDir().mkpath(root_->Local("A:\\"));
  w.Option1->setChecked(true);
  p->CopySpread_ButtonClicked(2, 3, 1);
  EXPECT_TRUE(script_->Messages().isEmpty());
  p->CopySpread_ButtonClicked(2, 3, 0);
  EXPECT_EQ(script_->Messages().join('|'), "복사 완료");
  QFile a(root_->Local("A:\\12345678.B52"));
  ASSERT_TRUE(a.open(QIODevice::ReadOnly));
  EXPECT_EQ(a.readAll(), "B52\r\n");
  // again: the warning, then the copy over it
  p->CopySpread_ButtonClicked(2, 3, 0);
  ASSERT_EQ(script_->Shown().size(), 3u);
  EXPECT_EQ(script_->Shown()[1].text, "파일이 이미 존재합니다.\n\n파일명 : A:\\12345678.B52");
  EXPECT_EQ(script_->Shown()[1].title, "주의");
  EXPECT_EQ(script_->Shown()[2].text, "복사 완료");
  // a button under an empty cell does nothing; a file gone since the list shows the failure
  p->CopySpread_ButtonClicked(3, 3, 0);
  EXPECT_EQ(script_->Shown().size(), 3u);
  QFile::remove(root_->Local(kDisk + "\\08030.B51"));
  p->CopySpread_ButtonClicked(1, 3, 0);
  EXPECT_EQ(script_->Messages().last(), "Copy 실패. 디스켓을 확인하세요.");

  // labels on the page printer from position 2
  p->panel_Click(1);
  EXPECT_EQ(p->StartPosition(), 2);
  EXPECT_EQ(p->panel[1]->frameShadow(), QFrame::Sunken);
  EXPECT_EQ(p->panel[0]->frameShadow(), QFrame::Raised);
  p->labellist->item(0)->setSelected(true);
  {
    Print_Recorder rec;
    p->comlabel_Click();
    ASSERT_EQ(rec.Jobs().size(), 1u);
    const PrintStep& frame = rec.Jobs()[0].doc.Steps()[0];
    EXPECT_EQ(frame.kind, PrintStep::Box);
    EXPECT_DOUBLE_EQ(frame.x, (49.8 + 1) * 120);
    EXPECT_DOUBLE_EQ(frame.y, (1 + 1) * 240);
  }
  EXPECT_EQ(script_->Messages().last(), "Label Print 완료");

  // labels on the text printer: Print.txt of the program folder when it is there
  root_->WriteFile(w.Prog_Path + "\\Print.txt", "");
  p->SSCommand1_Click();
  EXPECT_EQ(script_->Messages().last(), "Print 완료");
  QFile txt(root_->Local(w.Prog_Path + "\\Print.txt"));
  ASSERT_TRUE(txt.open(QIODevice::ReadOnly));
  const QByteArray bytes = txt.readAll();
  EXPECT_TRUE(bytes.contains(Cp949_Encode("파 일 명: 12345678.B51")));
  EXPECT_TRUE(bytes.endsWith("\x1bP0"));

  // the viewer with the tab's year and month, only when it is installed
  p->CmdDisk_Click();
  EXPECT_TRUE(starts_.isEmpty());
  root_->WriteFile("c:\\qel\\tarv_eye.exe", "");
  QTest::mouseClick(w.CmdDisk, Qt::LeftButton);
  ASSERT_EQ(starts_.size(), 1);
  EXPECT_EQ(starts_[0], "c:\\qel\\tarv_eye.exe DISK|2008년|03월");
}

// The claim window's diskette run writes its files through the joined writers.
TEST_F(DiskCopyWindow, DisketteRunWritesTheFilesThroughTheJoinedWriters) {
  frmAskInf& w = Load();
  DiskWrite_Join();
  const auto savedInput = EdiDetail_Input;
  test::EdiDetail_InputNone();
  Ask_Run = ClaimRun{};
  Ask_Run.yymm = "0803";
  Ask_Run.yyyymm = "200803";
  Ask_ClaimType = 0;
  Ask_Week = "0";
  Spread* L = w.ChoSpread(6);
  L->SetMaxRows(2);
  for (int r = 1; r <= 2; ++r) {
    L->SetText(r, 0, QString::number(r));
    L->SetText(r, 3, "21");
    L->SetText(r, 4, QString("10%1").arg(r));
    L->SetText(r, 11, "05");
  }
  QString msg;
  ASSERT_TRUE(ClaimOutput_Start(w, 6, 3, 9, &msg)) << msg.toStdString();
  for (int r = 1; r <= 2; ++r) {
    Ask_Row = r;
    Spread* fee = w.SumPriceSpread();
    fee->ClearRange(1, 1, fee->MaxRows(), fee->MaxCols(), true);
    fee->SetText(38, 5, "1000");
    fee->SetText(39, 5, "300");
    fee->SetText(42, 5, "700");
    fee->SetText(113, 2, "1");
    w.AskDisSpread()->SetText(1, 1, "J00");
    Ask_Run.Day_Visited = {};
    Ask_Run.Day_Visited[5] = 1;
    Stmt_FirstDate = "20080305";
    QString step;
    ASSERT_TRUE(ClaimOutput_Statement(w, 6, r, &step)) << step.toStdString();
  }
  const QStringList lines = ClaimOutput_End(w);
  EdiDetail_Input = savedInput;
  EXPECT_TRUE(lines.join('\n').contains("08030.B01")) << lines.join('\n').toStdString();
  QFile f(root_->Local(kDisk + "\\08030.B01"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> got = f.readAll().split('\n');
  ASSERT_EQ(got.size(), 7);  // header, two statements of two records, end record, the last line end
  EXPECT_EQ(got[0].mid(100, 6), "000002");
  EXPECT_EQ(got[0].mid(106, 12), "000000002000");
  EXPECT_EQ(got[3].mid(8, 9), "000020001");
  EXPECT_EQ(got[5].trimmed(), "12345678999999999" "9");
}

}  // namespace
}  // namespace qel
