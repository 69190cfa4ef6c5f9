// Diskette claims listed and shown through the window: sequence files and drive mode, the index
// columns of the list, the header grids, bad records counted, and the statement displays of forms 060
// to 066 and of the older form with the searches of the diskette tab.
#include <gtest/gtest.h>

#include <QTest>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRandomGenerator>
#include <array>
#include <cstdio>
#include <functional>
#include <memory>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "tests/viewer/eye_window_fixture.h"
#include "viewer/disk_list.h"
#include "viewer/disk_statement.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test::disk_claim_test {
namespace {

QString Num(qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// A general statement of form 066 ("I1", 265 bytes), 065/062 (255) or 060 ("D1", 235).
QByteArray General(int width, int serial, const QString& name, const QString& days = QString()) {
  const int shift = width == 235 ? -3 : 0;
  return Disk_Rec(width, serial, 0, '1',
                  {{19, "01"}, {58 + shift, name}, {70 + shift, "7001011234567"}, {89 + shift, "1"}, {118, Num(15000, 10)}, {158, days}});
}
QByteArray Diag(int serial, const char* cls, const char* code) {
  return Disk_Rec(78, serial, 0, '2', {{22, cls}, {23, code}, {28, "20080301"}, {36, "01"}});
}
// A treatment ('3') or prescription ('5') line of the general statements (table L1).
QByteArray Line(int serial, int no, char code, const char* fee, const char* price = "0000150000", const char* dose = "000100") {
  return Disk_Rec(155, serial, no, code,
                  {{23, "01"}, {25, "01"}, {27, "1"}, {28, fee}, {43, price}, {53, dose}, {59, "000100"}, {65, "001"},
                   {68, Num(15000, 10)}, {101, "003"}, {106, "20080305"}, {114, "00012"}});
}
QByteArray Special(int serial, int line, const char* code, const char* text) {
  return Disk_Rec(745, serial, 0, '8', {{23, "2"}, {37, Num(line, 4)}, {41, code}, {46, text}});
}
QByteArray End() { return Disk_Rec(18, 99999, 9999, '9', {}); }

class DiskClaimTest : public EyeWindowTest {
 protected:
  void SetUp() override {
    EyeWindowTest::SetUp();
    Eye_MakeDb("C:\\DATA\\DIS.mdb", {"CREATE TABLE dis (code TEXT, nmk TEXT)",
                                     "INSERT INTO dis VALUES ('J20.9', '급성 기관지염'), ('I10', '고혈압')"});
    Eye_MakeDb("C:\\DATA\\MEDI.mdb", {"CREATE TABLE medi (ycode5 TEXT, nmk5 TEXT)",
                                      "INSERT INTO medi VALUES ('N0111', '전기치료'), ('A0111', '가검사'), "
                                      "('AA154', '초진진찰료'), ('64170', '타이레놀')"});
  }
  frmAskEye_Bun& Start() {
    Open("DISK 2008년 03월");
    w_->TextDisk[0]->setText("C:\\DISK");
    return *w_;
  }
  // Writes the files (C:\DISK\<name>) and reads them with the window's choices.
  // The files of one claim are made as the writer makes its sequence files (Disk_SoundFiles).
  frmAskEye_Bun& Load(const std::vector<std::pair<QString, QByteArray>>& files) {
    std::vector<QList<QByteArray>> lines;
    for (const auto& f : files) {
      QList<QByteArray> l = f.second.split('\n');
      if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
      for (QByteArray& x : l) x.chop(1);
      lines.push_back(l);
    }
    lines = Disk_SoundFiles(lines);
    for (size_t k = 0; k < files.size(); ++k) root_.WriteFile("C:\\DISK\\" + files[k].first, Eye_Join(lines[k]));
    Start();
    w_->SSCommand1_Click();
    return *w_;
  }
  QString Cell(const char* grid, int r, int c) const { return Trim(w_->Grid(grid)->GetText(r, c)); }
  void Choose(int row) {
    w_->SpDisk(1)->SetActiveCell(row, 1);
    DiskStmt_Dispatch(w_.get(), row);
  }
};

TEST_F(DiskClaimTest, SequenceFilesAreListedInOrderWithTheirRecordRows) {
  const QByteArray first = Eye_File({Disk_Header(271, "I1"), General(265, 12, "김하늘"), Diag(12, "1", "J209 "), Diag(12, "2", "I10  "),
                                     Line(12, 1, '3', "AA154"), Line(12, 2, '3', "AA154"), Line(12, 3, '5', "64170"),
                                     Special(12, 1, "MS001", "003"), End()});
  const QByteArray second = Eye_File({Disk_Header(271, "I1"), General(265, 13, "이보람"), End()});
  const QByteArray third = Eye_File({Disk_Header(271, "I1"), General(265, 14, "박세번"), End()});
  frmAskEye_Bun& w = Load({{"08030.B01", first}, {"08030.B02", second}, {"08030.B03", third}});
  EXPECT_EQ(w.SamDisk_ver, "066");
  EXPECT_EQ(w.SamDisk_ver2, "I1");
  EXPECT_TRUE(w.Grid_Visible("SpDisk66(1)") || !w.isVisible());
  Spread* list = w.SpDisk(1);
  ASSERT_EQ(list->MaxRows(), 3);
  EXPECT_EQ(list->GetText(1, 0), "12");
  EXPECT_EQ(list->GetText(1, 1), "1");
  EXPECT_EQ(Trim(list->GetText(1, 2)), "김하늘");
  EXPECT_EQ(list->GetText(1, 3), "7001011234567");
  EXPECT_EQ(list->GetText(1, 4), "C:\\DISK\\08030.B01");
  EXPECT_EQ(list->GetText(1, 5), "1");
  EXPECT_EQ(list->GetText(1, 6), "2,3");
  EXPECT_EQ(list->GetText(1, 7), "4,5");
  EXPECT_EQ(list->GetText(1, 8), "");
  EXPECT_EQ(list->GetText(1, 9), "6");
  EXPECT_EQ(list->GetText(1, 10), "7");
  EXPECT_EQ(list->GetText(2, 4), "C:\\DISK\\08030.B02");
  EXPECT_EQ(list->GetText(3, 4), "C:\\DISK\\08030.B03");
  EXPECT_EQ(list->GetText(3, 5), "9");
  EXPECT_EQ(w.SpDisk(5)->MaxRows(), 9);
  EXPECT_TRUE(script_.Messages().isEmpty()) << script_.Messages().join("|").toStdString();
  // the header, its decimal points, and the by-day mark of a claim unit "0" with outpatients
  EXPECT_EQ(w.Grid("SpDisk66(0)")->GetText(29, 5), "1.0000000");
  EXPECT_EQ(w.Grid("SpDisk66(0)")->GetText(30, 5), "0012.50");
  EXPECT_TRUE(w.windowTitle().endsWith("       *** 일자별 ***"));

  // the second file missing: the claim ends without its end record, told, and nothing listed
  QFile::remove(root_.Local("C:\\DISK\\08030.B02"));
  qsizetype told = script_.Messages().size();
  w.SSCommand1_Click();
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), told + 1) << script_.Messages().join("|").toStdString();
  EXPECT_TRUE(script_.Messages().last().contains("08030.B01: 끝 레코드(자료구분 9)가 없습니다")) << script_.Messages().last().toStdString();
  // inpatients: no such claim, an empty list and no mark, and the file looked for is named
  told = script_.Messages().size();
  w.CmbDisk[5]->setCurrentIndex(0);
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
  EXPECT_EQ(w.windowTitle(), frmAskEye_Bun::Base_Caption());
  ASSERT_EQ(script_.Messages().size(), told + 1);
  EXPECT_TRUE(script_.Messages().last().startsWith("청구파일이 없습니다.")) << script_.Messages().last().toStdString();
  // the folder and every name looked for (new and old style, sequences 1 to 50)
  EXPECT_TRUE(script_.Messages().last().endsWith("\n찾은 폴더: C:\\DISK\n찾은 파일: 08030.B51 ~ 08030.B550, 0803.B51 ~ 0803.B550"))
      << script_.Messages().last().toStdString();
  // a folder under the claim file's name is a claim file that cannot be opened, named
  ASSERT_TRUE(QDir().mkpath(root_.Local("C:\\DISK\\08030.B51")));
  told = script_.Messages().size();
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), told + 1);
  EXPECT_EQ(script_.Messages().last(), EyeCheck_CannotOpen("C:\\DISK\\08030.B51"));
  EXPECT_TRUE(script_.Messages().last().startsWith("청구파일을 열 수 없습니다: C:\\DISK\\08030.B51")) << script_.Messages().last().toStdString();
}

// Records the writer never writes (a detail before its statement, an unknown record code, a line cut
// short, a blank line, a record after the end record): each is told by its line and nothing is listed.
TEST_F(DiskClaimTest, BadRecordsAreToldAndNothingListed) {
  const QByteArray file = Eye_FileAsIs({Eye_SoundRecord(EyeRec_Fields(EyeRecFamily::Disk, 620, true), Disk_Header(271, "I1", " ")),
                                        Diag(1, "1", "J209 "), General(265, 1, "김하늘"),
                                        Disk_Rec(60, 1, 1, '7', {}), Line(1, 1, '3', "AA154").left(60), "", End(),
                                        General(265, 2, "after the end")});
  root_.WriteFile("C:\\DISK\\08030.B01", file);  // as it is
  frmAskEye_Bun& w = Start();
  w.SSCommand1_Click();
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
  EXPECT_EQ(w.SpDisk(5)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), 1);
  const QString m = script_.Messages()[0];
  for (const char* part : {"08030.B01 2번째 줄: 상병내역 레코드의",
                           "4번째 줄: 자료구분(18바이트) '7'은 청구파일의 레코드가 아닙니다",
                           "5번째 줄: 진료내역 레코드의 길이가 60바이트입니다 (155바이트여야 합니다)",
                           "6번째 줄: 자료구분(18바이트) ''은(는) 청구파일의 레코드가 아닙니다",
                           "8번째 줄: 끝 레코드(자료구분 9) 뒤에 줄이 있습니다"})
    EXPECT_TRUE(m.contains(QString::fromUtf8(part))) << part << "\n" << m.toStdString();
  // a blank claim unit: no by-day mark
  EXPECT_EQ(w.windowTitle(), frmAskEye_Bun::Base_Caption());
}

TEST_F(DiskClaimTest, FileNamesOfEachReader) {
  frmAskEye_Bun& w = Start();
  w.CmbDisk[2]->setCurrentIndex(0);  // 연합회
  struct Case {
    DiskReader reader;
    int patient;
    const char* unit;
    int i;
    const char* name;
  };
  const Case cases[] = {{DiskReader::F066, 1, "0", 10, "C:\\DISK\\08030.A010"}, {DiskReader::F065, 0, "1", 10, "C:\\DISK\\08031.A510"},
                        {DiskReader::F060, 1, "", 2, "C:\\DISK\\0803.A02"},      {DiskReader::Old, 1, "", 10, "C:\\DISK\\0803.A10"},
                        {DiskReader::Old, 0, "", 10, "C:\\DISK\\0803.A60"}};
  for (const Case& c : cases) {
    w.CmbDisk[5]->setCurrentIndex(c.patient);
    EXPECT_EQ(DiskList_FileName(&w, c.reader, c.unit, c.i), c.name);
  }
  // veterans have a letter only in forms 065 and 066; a supplementary claim its prefix
  w.CmbDisk[2]->setCurrentIndex(4);
  w.CmbDisk[3]->setCurrentIndex(1);
  w.CmbDisk[5]->setCurrentIndex(1);
  EXPECT_EQ(DiskList_FileName(&w, DiskReader::F066, "0", 1), "C:\\DISK\\RE08030.D01");
  EXPECT_EQ(DiskList_FileName(&w, DiskReader::F060, "", 1), "C:\\DISK\\RE0803.");
}

// A header of form 060 cut short is no header of its layout: told, and nothing of the claim listed nor
// left in the header grid.
TEST_F(DiskClaimTest, AShortHeaderIsToldAndNothingListed) {
  frmAskEye_Bun& w = Start();
  root_.WriteFile("C:\\DISK\\one", Eye_File({Disk_Header(233, "D1").left(100), General(235, 1, "김하늘"), End()}));
  DiskListRun run;
  run.reader = DiskReader::F060;
  run.ver2 = "D1";
  run.list = w.SpDisk(1);
  run.store = w.SpDisk(5);
  run.header = w.Grid("SpDisk6(0)");
  run.file = [](int i) { return i == 1 ? QStringLiteral("C:\\DISK\\one") : QString(); };
  run.header->SetText(16, 5, "200712");  // an earlier claim's
  const DiskListResult r = DiskList_Read(run);
  EXPECT_TRUE(r.damage.contains("one 1번째 줄: 청구서 레코드의 길이가 100바이트입니다")) << r.damage.toStdString();
  Spread* h = run.header;
  for (int row = 1; row <= h->MaxRows(); ++row) EXPECT_EQ(h->GetText(row, 5), "") << row;
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
}

TEST_F(DiskClaimTest, DriveModeReadsTheFirstFileOfTheRoot) {
  root_.WriteFile("D:\\08030.B01", Eye_File({Disk_Header(271, "I1"), General(265, 1, "첫째"), End()}));
  root_.WriteFile("D:\\08030.B02", Eye_File({Disk_Header(271, "I1"), General(265, 2, "둘째"), End()}));
  frmAskEye_Bun& w = Start();
  w.CmbDisk[4]->setCurrentIndex(4);  // D 드라이브
  w.SSCommand1_Click();
  ASSERT_EQ(w.SpDisk(1)->MaxRows(), 1);
  EXPECT_EQ(Trim(w.SpDisk(1)->GetText(1, 2)), "첫째");
  EXPECT_EQ(w.SpDisk(1)->GetText(1, 4), "D:\\08030.B01");
  // an empty drive: nothing read, the list keeps its rows, and the user is told
  w.CmbDisk[4]->setCurrentIndex(5);
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 1);
  ASSERT_FALSE(script_.Messages().isEmpty());
  EXPECT_TRUE(script_.Messages().last().startsWith("청구파일이 없습니다.")) << script_.Messages().last().toStdString();
}

TEST_F(DiskClaimTest, Form066GeneralStatementDetail) {
  QByteArray days(31, '0');
  days[0] = '9';
  days[30] = '9';
  frmAskEye_Bun& w = Load({{"08030.B01", Eye_File({Disk_Header(271, "I1"), General(265, 1, "김하늘", QString::fromLatin1(days)),
                                                   Diag(1, "1", "J209 "), Diag(1, "4", "I10  "),
                                                   Line(1, 1, '3', "N0111010 ", "0000012345", "001250"),
                                                   Line(1, 2, '3', "N0111020 ", "0000000000", "000000"),
                                                   Line(1, 3, '3', "N0111050 "), Line(1, 4, '3', "N0111090 "),
                                                   Line(1, 5, '3', "A0111010 "), Line(1, 6, '3', "N01110100"),
                                                   Line(1, 7, '3', "P0111010 "), Line(1, 8, '5', "64170    "),
                                                   Special(1, 6, "MS001", "003"),  // the third line: records 1 to 3 before it
                                                   General(265, 2, "이보람", QString(31, '0')), End()})}});
  // the first statement is shown with the load
  EXPECT_EQ(Cell("SpDisk66(1)", 10, 5), "김하늘");
  EXPECT_EQ(w.Grid("SpDisk66(1)")->GetText(10, 5), "김하늘");  // trimmed in forms 065 and 066
  EXPECT_EQ(Cell("SpDisk66(1)", 21, 5), "1,31");
  EXPECT_TRUE(w.Grid("SpDisk66(1)")->RowHidden(16));
  Spread* d = w.Grid("SpDisk6(1)");
  ASSERT_EQ(d->MaxRows(), 5);
  EXPECT_TRUE(d->RowHidden(1));
  EXPECT_EQ(d->GetText(4, 6), "주상병");
  EXPECT_EQ(d->GetText(5, 6), "");
  EXPECT_EQ(Cell("SpDisk6(1)", 4, 7), "J209");
  EXPECT_EQ(d->GetText(4, 17), "급성 기관지염");
  EXPECT_EQ(d->GetText(5, 17), "고혈압");
  Spread* l = w.Grid("SpDisk6(4)");
  ASSERT_EQ(l->MaxRows(), 3 + 8);
  EXPECT_EQ(l->GetText(4, 1), "0004");  // the statement's fourth record
  EXPECT_EQ(l->GetText(4, 6), "1234.5");
  EXPECT_EQ(l->GetText(4, 7), "12.5");
  EXPECT_EQ(l->GetText(5, 6), "");
  EXPECT_EQ(l->GetText(5, 7), "");
  EXPECT_EQ(l->GetText(4, 10), "15000");
  EXPECT_EQ(l->GetText(4, 14), "20080305");
  EXPECT_EQ(l->GetText(4, 15), "00012");
  const char* const names[] = {"전기치료(야간)", "전기치료(주간응급)", "전기치료(공휴)", "전기치료", "가검사", "전기치료", " "};
  for (int i = 0; i < 7; ++i) EXPECT_EQ(l->GetText(4 + i, 16), QString::fromUtf8(names[i])) << i;
  EXPECT_EQ(l->GetText(11, 16), "타이레놀");
  EXPECT_EQ(l->Format(10, 3).backColor, vbWhite);
  EXPECT_EQ(l->Format(11, 3).backColor, Rgb(192, 192, 255));
  // the special detail names its code in the heading and selects the line it points at
  Spread* s = w.Grid("SpDisk6(6)");
  ASSERT_EQ(s->MaxRows(), 4);
  EXPECT_EQ(Cell("SpDisk6(6)", 4, 9), "MS001");
  EXPECT_EQ(Trim(s->GetText(0, 10)), Special_CodeName("MS001"));
  EXPECT_EQ(l->ActiveRow(), 6);

  Choose(2);
  EXPECT_EQ(Cell("SpDisk66(1)", 21, 5), "");
  EXPECT_EQ(d->MaxRows(), 3);
  EXPECT_EQ(l->MaxRows(), 3);
}

// A claim shown, then the same file damaged (one byte inserted into its statement line) and opened
// again by a click: the refusal is told and nothing of the earlier claim stays on screen, neither its
// statement nor its header totals.
TEST_F(DiskClaimTest, ARefusedFileLeavesNoEarlierClaimOnScreen) {
  frmAskEye_Bun& w = Load({{"08030.B01", Eye_File({Disk_Header(271, "I1"), General(265, 1, "김하늘"), Diag(1, "1", "J209 "),
                                                   Line(1, 1, '3', "AA154"), Special(1, 1, "MS001", "003"), End()})}});
  ASSERT_EQ(w.SpDisk(1)->MaxRows(), 1);
  ASSERT_EQ(Cell("SpDisk66(1)", 10, 5), "김하늘");
  ASSERT_GT(w.Grid("SpDisk6(4)")->MaxRows(), 3);
  ASSERT_FALSE(Cell("SpDisk66(0)", 1, 5).isEmpty());
  ASSERT_TRUE(script_.Messages().isEmpty()) << script_.Messages().join("|").toStdString();

  QFile f(root_.Local("C:\\DISK\\08030.B01"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  f.close();
  bytes.insert(bytes.indexOf("\r\n") + 2 + 30, '7');
  root_.WriteFile("C:\\DISK\\08030.B01", bytes);
  QTest::mouseClick(w.SSCommand1, Qt::LeftButton);

  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].startsWith("청구파일이 손상되어")) << script_.Messages()[0].toStdString();
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
  for (int r = 1; r <= w.Grid("SpDisk66(1)")->MaxRows(); ++r) EXPECT_EQ(Cell("SpDisk66(1)", r, 5), "") << r;
  for (int r = 1; r <= w.Grid("SpDisk66(0)")->MaxRows(); ++r) EXPECT_EQ(Cell("SpDisk66(0)", r, 5), "") << r;
  for (const char* g : {"SpDisk6(1)", "SpDisk6(4)", "SpDisk6(6)"}) EXPECT_EQ(w.Grid(g)->MaxRows(), 3) << g;
}

TEST_F(DiskClaimTest, PsychiatricForm066ShowsPrescriptionLinesOnly) {
  const QByteArray general = Disk_Rec(222, 1, 0, '1', {{19, "02"}, {59, "정하나"}, {96, "030"}, {150, "0000000999"}});
  const QByteArray presc = Disk_Rec(98, 1, 2, '5', {{27, "3"}, {28, "1"}, {29, "N0111010 "}, {44, "000150"}, {50, "000300"},
                                                      {56, "030"}, {81, "030"}, {86, "20080305"}, {94, "00012"}});
  frmAskEye_Bun& w = Load({{"08030.B01", Eye_File({Disk_Header(271, "I2"), general, Diag(1, "1", "J209 "),
                                                   Line(1, 1, '3', "AA154"), presc, End()})}});
  EXPECT_EQ(w.SamDisk_ver2, "I2");
  EXPECT_EQ(w.SpDisk(1)->GetText(1, 1), "");
  EXPECT_EQ(Trim(w.SpDisk(1)->GetText(1, 2)), "정하나");
  EXPECT_TRUE(w.Grid_Visible("SpDisk7(4)") || !w.isVisible());
  EXPECT_EQ(Cell("SpDiskJ66(0)", 13, 5), "정하나");
  EXPECT_EQ(Cell("SpDiskJ66(0)", 19, 5), "030");
  EXPECT_EQ(w.Grid("SpDisk6(1)")->GetText(4, 6), "1");  // the class as its digit
  Spread* l = w.Grid("SpDisk7(4)");
  ASSERT_EQ(l->MaxRows(), 4);
  EXPECT_EQ(l->GetText(4, 4), "N0111010 ");
  EXPECT_EQ(l->GetText(4, 5), "1.5");
  EXPECT_EQ(l->GetText(4, 6), "3");
  EXPECT_EQ(l->GetText(4, 9), "20080305");
  EXPECT_EQ(l->GetText(4, 11), "전기치료");  // no time flag
  EXPECT_EQ(l->Format(4, 1).backColor, Rgb(192, 192, 255));
  EXPECT_EQ(w.Grid("SpDisk6(4)")->MaxRows(), 3);
}

TEST_F(DiskClaimTest, EachFormTakesItsMember) {
  struct Case {
    int width;
    const char* code;
    const char* ver;
    const char* general;
    int nameRow;
    const char* diag;
    const char* special;
  };
  const Case cases[] = {{259, "H1", "065", "SpDisk62(2)", 10, "SpDisk6(1)", "SpDisk6(6)"},
                        {259, "E1", "062", "SpDisk62(2)", 10, "SpDisk6(3)", "SpDisk6(5)"},
                        {233, "D1", "060", "SpDisk6(2)", 10, "SpDisk6(3)", "SpDisk6(5)"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ver);
    const int gw = c.width == 233 ? 235 : 255;
    // forms 065 and 066 carry the prescription number before the line number; the special detail
    // names the treatment line by its extension number (the statement's records are numbered from 1)
    const QByteArray special =
        c.code[0] == 'H' ? Special(1, 3, "MS003", "1") : Disk_Rec(732, 1, 0, '8', {{23, "2"}, {24, "0003MS003"}});
    frmAskEye_Bun& w = Load({{"08030.B01", Eye_File({Disk_Header(c.width, c.code), General(gw, 1, "김하늘"), Diag(1, "1", "J209 "),
                                                     Line(1, 1, '3', "AA154"), special, End()})}});
    EXPECT_EQ(w.SamDisk_ver, c.ver);
    EXPECT_EQ(Cell(c.general, c.nameRow, 5), "김하늘");
    Spread* d = w.Grid(c.diag);
    ASSERT_EQ(d->MaxRows(), 4);
    EXPECT_EQ(Trim(d->GetText(4, d->MaxCols() - 1)), "급성 기관지염");
    EXPECT_EQ(Cell("SpDisk6(4)", 4, 5), "AA154");
    Spread* s = w.Grid(c.special);
    ASSERT_EQ(s->MaxRows(), 4) << script_.Messages().join("|").toStdString();
    EXPECT_EQ(Trim(s->GetText(4, s->MaxCols() - 1)), "MS003");
    EXPECT_EQ(w.Grid("SpDisk6(4)")->ActiveRow(), 4);
    w_.reset();
    for (const QString& f : QDir(root_.Local("C:\\DISK")).entryList(QDir::Files)) QFile::remove(root_.Local("C:\\DISK\\" + f));
  }
}

TEST_F(DiskClaimTest, SerialAndNameSearches) {
  QByteArray file = Disk_Header(271, "I1") + "\r\n";
  for (int s = 101; s <= 150; ++s)
    file += General(265, s, s == 103 || s == 109 ? QStringLiteral("같은이름") : QStringLiteral("환자%1").arg(s)) + "\r\n";
  frmAskEye_Bun& w = Load({{"08030.B01", file + End() + "\r\n"}});
  Spread* list = w.SpDisk(1);
  ASSERT_EQ(list->MaxRows(), 50);
  auto enter = [&](int box, const QString& text) {
    w.TextDisk[size_t(box)]->setText(text);
    Eye_Hooks.DiskStatement_Find(&w, box);
  };
  enter(1, "120");
  EXPECT_EQ(list->ActiveRow(), 20);
  EXPECT_EQ(Cell("SpDisk66(1)", 2, 5), "00120");
  for (const char* none : {"100", "151", "abc"}) {
    enter(1, none);
    EXPECT_EQ(list->ActiveRow(), 20) << none;
  }
  list->SetActiveCell(5, 1);
  enter(2, " 같은이름 ");
  EXPECT_EQ(list->ActiveRow(), 9);
  enter(2, "같은이름");
  EXPECT_EQ(list->ActiveRow(), 9);
  list->SetActiveCell(10, 1);
  enter(2, "같은이름");
  EXPECT_EQ(list->ActiveRow(), 3);
  EXPECT_EQ(Cell("SpDisk66(1)", 2, 5), "00103");
  enter(2, "없는이름");
  EXPECT_EQ(list->ActiveRow(), 3);
}

TEST_F(DiskClaimTest, OlderFormDetail) {
  auto rec = [](int width, int serial, char code, std::initializer_list<EyePut> puts) { return Disk_Rec(width, serial, 0, code, puts, 17); };
  QByteArray days(31, '0');
  days[4] = '9';
  days[11] = '9';
  const QByteArray header = rec(262, 0, '0', {{18, "01"}, {50, "200803"}, {101, "00001"}, {106, Num(15000, 10)}, {116, Num(0, 10)}, {126, Num(15000, 10)}});
  const QByteArray general = rec(298, 1, '1', {{54, "최오래"}, {66, "7001011234567"}, {93, "2"}, {151, Num(15000, 10)}, {161, Num(0, 10)},
                                               {171, Num(15000, 10)}, {201, QString::fromLatin1(days)}});
  auto line = [&](char code, const char* cls, const char* fee) {
    return rec(214, 1, code, {{21, "01"}, {23, "01"}, {25, cls}, {26, fee}, {41, "0000150000"}, {66, Num(12345, 10)}, {100, "20080305"}, {108, "00000"}});
  };
  frmAskEye_Bun& w = Load({{"0803.B01", Eye_File({header, general, rec(82, 1, '2', {{21, "J209 "}}), line('3', "0", ""),
                                                  line('3', "1", "N0111010"), line('4', "1", "C3750"), line('5', "0", "64170"),
                                                  rec(72, 1, '8', {}), rec(72, 1, '8', {{21, "  메모 한 줄  "}}),
                                                  rec(30, 1, '9', {})})}});
  EXPECT_EQ(w.SamDisk_ver, "");
  ASSERT_EQ(w.SpDisk(1)->MaxRows(), 1);
  EXPECT_EQ(w.SpDisk(1)->GetText(1, 1), "2");
  EXPECT_EQ(w.SpDisk(1)->GetText(1, 8), "5");
  EXPECT_EQ(Cell("SpDisk(2)", 10, 5), "최오래");
  EXPECT_EQ(w.SpDisk(2)->GetText(33, 5), "5,12");
  EXPECT_EQ(Cell("SpDisk(3)", 4, 6), "J209");
  EXPECT_EQ(w.SpDisk(3)->GetText(4, 19), "급성 기관지염");
  Spread* l = w.SpDisk(4);
  ASSERT_EQ(l->MaxRows(), 3 + 6);
  // the subtotal
  EXPECT_EQ(l->GetText(4, 4), "  소  계");
  EXPECT_EQ(l->GetText(4, 6), "150000");
  EXPECT_EQ(l->GetText(4, 10), "12345");
  EXPECT_EQ(l->GetText(4, 5), "");
  EXPECT_EQ(l->Format(4, 5).backColor, Rgb(255, 255, 192));
  // the treatment line, then the outsourced line, then the prescription line of class 0 as a line
  EXPECT_EQ(l->GetText(5, 6), "15000");
  EXPECT_EQ(l->GetText(5, 17), "20080305");
  EXPECT_EQ(l->GetText(5, 18), "");
  EXPECT_EQ(l->GetText(5, 21), "전기치료(야간)");
  EXPECT_EQ(l->Format(5, 1).backColor, vbWhite);
  EXPECT_EQ(Cell("SpDisk(4)", 6, 4), "C3750");
  EXPECT_EQ(l->Format(6, 1).backColor, Rgb(192, 192, 192));
  EXPECT_EQ(Cell("SpDisk(4)", 7, 4), "64170");
  EXPECT_EQ(l->GetText(7, 21), "타이레놀");
  EXPECT_EQ(l->Format(7, 1).backColor, Rgb(192, 192, 255));
  // memos: a blank one shows only its marks
  EXPECT_EQ(l->GetText(8, 1) + l->GetText(8, 2), "메모");
  EXPECT_EQ(l->GetText(8, 4), "");
  EXPECT_EQ(l->GetText(9, 4), "메모 한 줄");
  EXPECT_EQ(l->Format(9, 1).backColor, Rgb(255, 192, 255));
}

// The older form's list shows a statement's serial, name and resident number: a letter in the number
// or the serial, a control character in the name, a record of another width are told, naming the file,
// line and field, and nothing is listed; the sound file lists its two statements.
TEST_F(DiskClaimTest, OlderFormListsOnlySoundNamesAndNumbers) {
  auto rec = [](int width, int serial, char code, std::initializer_list<EyePut> puts) { return Disk_Rec(width, serial, 0, code, puts, 17); };
  const auto sound = [&] {
    QList<QByteArray> l = {rec(262, 0, '0', {{18, "01"}, {50, "200803"}, {101, "00002"}, {106, Num(30000, 10)}, {116, Num(3000, 10)}, {126, Num(27000, 10)}})};
    for (int s = 1; s <= 2; ++s) {
      l << rec(298, s, '1', {{54, s == 1 ? "최오래" : "김둘째"}, {66, "7001011234567"}, {93, "2"}, {151, Num(15000, 10)}, {161, Num(1500, 10)},
                             {171, Num(13500, 10)}});
      l << rec(82, s, '2', {{21, "J209 "}});
      l << rec(214, s, '3', {{21, "01"}, {23, "01"}, {25, "1"}, {26, "N0111010"}, {41, "0000150000"}});
    }
    l << rec(30, 0, '9', {});
    return l;
  };
  struct Case {
    const char* label;
    std::function<void(QList<QByteArray>&)> damage;
    const char* told;
  } cases[] = {
      {"a letter in the resident number", [](QList<QByteArray>& l) { l[4][70] = 'x'; },
       "0803.B01 5번째 줄: 일반내역 레코드의 주민번호(66~78바이트)에 숫자가 아닌 글자가 있습니다"},
      {"a dash in the resident number", [](QList<QByteArray>& l) { l[1].replace(65, 13, "700101-123456"); }, "2번째 줄: 일반내역 레코드의 주민번호(66~78바이트)"},
      {"an escape in the name", [](QList<QByteArray>& l) { l[1][55] = '\x1b'; }, "2번째 줄: 일반내역 레코드의 수진자 성명(54~65바이트)에 쓸 수 없는 글자가 있습니다"},
      {"half a character in the name", [](QList<QByteArray>& l) { l[4][64] = char(0xb1); }, "5번째 줄: 일반내역 레코드의 수진자 성명"},
      {"a letter in the serial", [](QList<QByteArray>& l) { l[4][11] = 'O'; }, "5번째 줄: 일반내역 레코드의 명세서일련번호(9~13바이트)"},
      {"a statement left out of the numbering", [](QList<QByteArray>& l) { l[4].replace(8, 5, "00003"); }, "5번째 줄: 명세서일련번호 3이 앞 명세서 1 다음 번호가 아닙니다"},
      {"a general record cut short", [](QList<QByteArray>& l) { l[1].chop(5); }, "2번째 줄: 일반내역 레코드의 길이가 293바이트입니다 (298바이트여야 합니다)"},
      {"a line record grown", [](QList<QByteArray>& l) { l[3].insert(100, '0'); }, "4번째 줄: 진료내역 레코드의 길이가 215바이트입니다"},
      {"the header's count", [](QList<QByteArray>& l) { l[0].replace(100, 5, "00003"); }, "1번째 줄: 청구서의 청구건수 3이 명세서의 2와 다릅니다"},
      {"a statement's claimed amount", [](QList<QByteArray>& l) { l[4][175] = '9'; }, "1번째 줄: 청구서의 청구액 27000이 명세서의 "},
      {"a statement left out", [](QList<QByteArray>& l) { l.remove(4, 3); }, "1번째 줄: 청구서의 청구건수 2가 명세서의 1과 다릅니다"},
      {"a letter in the header's total", [](QList<QByteArray>& l) { l[0][110] = 'x'; },
       "1번째 줄: 청구서 레코드의 총진료비(106~115바이트)에 숫자가 아닌 글자가 있습니다"},
      {"a blank in a statement's share", [](QList<QByteArray>& l) { l[1][165] = ' '; },
       "2번째 줄: 일반내역 레코드의 본인일부부담금(161~170바이트)에 숫자가 아닌 글자가 있습니다"},
  };
  {
    frmAskEye_Bun& w = Load({{"0803.B01", Eye_Join(sound())}});
    EXPECT_EQ(w.SpDisk(1)->MaxRows(), 2);
    EXPECT_EQ(Trim(w.SpDisk(1)->GetText(2, 2)), "김둘째");
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QList<QByteArray> l = sound();
    c.damage(l);
    const qsizetype before = script_.Messages().size();
    frmAskEye_Bun& w = Load({{"0803.B01", Eye_Join(l)}});
    EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_TRUE(script_.Messages().last().contains(QString::fromUtf8(c.told))) << script_.Messages().last().toStdString();
  }
}

}  // namespace
}  // namespace qel::test::disk_claim_test

namespace qel::test::disk_claim_test {
namespace {

// A file of the claim that is there but cannot be opened is told and nothing of the claim is listed; a
// statement chosen while the list is read shows what is indexed by then.
TEST_F(DiskClaimTest, AFileThatCannotBeOpenedIsToldAndAChoiceDuringTheReadShowsWhatIsIndexed) {
  frmAskEye_Bun& w = Start();
  std::vector<QList<QByteArray>> claim = Disk_SoundFiles(
      {{Disk_Header(271, "I1"), General(265, 1, "김하늘"), Line(1, 1, '3', "AA154"), Line(1, 2, '3', "AA154"), General(265, 2, "이보람"),
        Line(1, 1, '3', "AA154").replace(8, 5, "00002")},
       {Disk_Header(271, "I1"), General(265, 3, "박세번"), End()}});
  root_.WriteFile("C:\\DISK\\one", Eye_Join(claim[0]));
  root_.WriteFile("C:\\DISK\\three", Eye_Join(claim[1]));
  QDir().mkpath(root_.Local("C:\\DISK") + "/held");  // a name that cannot be opened as a file
  QStringList files = {"C:\\DISK\\one", "C:\\DISK\\three"};
  DiskListRun run;
  run.reader = DiskReader::F066;
  run.ver2 = "I1";
  run.list = w.SpDisk(1);
  run.store = w.SpDisk(5);
  run.header = w.Grid("SpDisk66(0)");
  run.file = [&files](int i) { return i <= files.size() ? files[i - 1] : QString(); };
  w.SamDisk_ver = "066";
  w.SamDisk_ver2 = "I1";
  w.Grid_Show("SpDisk6(4)", true);
  int shownLines = -1;
  run.pump = [&] {
    // the user chooses statement 1 while statement 2 is being listed
    if (w.SpDisk(1)->ActiveRow() == 2 && shownLines < 0) {
      DiskStmt_Dispatch(&w, 1);
      shownLines = w.Grid("SpDisk6(4)")->MaxRows() - 3;
    }
  };
  DiskListResult r = DiskList_Read(run);
  EXPECT_EQ(DiskList_BadMessage(r), "");
  EXPECT_EQ(r.files, 2);
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 3);
  EXPECT_EQ(shownLines, 2);
  EXPECT_EQ(w.SpDisk(1)->GetText(2, 7), "5");

  files.insert(1, "C:\\DISK\\held");
  r = DiskList_Read(run);
  EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
  EXPECT_EQ(w.SpDisk(5)->MaxRows(), 0);
  EXPECT_TRUE(DiskList_BadMessage(r).contains("held: 파일을 열 수 없습니다")) << DiskList_BadMessage(r).toStdString();
}

}  // namespace
}  // namespace qel::test::disk_claim_test

namespace qel::test::disk_claim_test {
namespace {

TEST_F(DiskClaimTest, PsychiatricStatementsOfForms060And062) {
  // 060: the short prescription layout in the line grid of the general statements, shifted past column 9
  const QByteArray presc060 = Disk_Rec(98, 1, 2, '5', {{27, "3"}, {28, "1"}, {29, "64170    "}, {44, "000150"}, {50, "000300"},
                                                         {56, "030"}, {81, "030"}, {86, "20080305"}, {94, "00012"}});
  frmAskEye_Bun& w = Load({{"08030.B01", Eye_File({Disk_Header(233, "D2"), Disk_Rec(182, 1, 0, '1', {{56, "정하나"}}),
                                                   Line(1, 1, '3', "AA154"), presc060,
                                                   Disk_Rec(732, 1, 0, '8', {{23, "3"}, {24, "0003MS003"}}), End()})}});
  EXPECT_EQ(w.SamDisk_ver2, "D2");
  EXPECT_EQ(Trim(w.SpDisk(1)->GetText(1, 2)), "정하나");
  EXPECT_EQ(Cell("SpDisk7(2)", 13, 5), "정하나");
  Spread* l = w.Grid("SpDisk6(4)");
  ASSERT_EQ(l->MaxRows(), 4) << script_.Messages().join("|").toStdString();  // the prescription line only
  EXPECT_EQ(l->GetText(4, 5), "1.5");
  EXPECT_EQ(l->GetText(4, 9), "");
  EXPECT_EQ(l->GetText(4, 10), "20080305");
  EXPECT_EQ(l->GetText(4, 11), "00012");
  EXPECT_EQ(l->GetText(4, 12), "타이레놀");
  EXPECT_EQ(l->ActiveRow(), 4);  // the special detail points at the prescription line (record 3)
  w_.reset();
  QFile::remove(root_.Local("C:\\DISK\\08030.B01"));

  // 062: the prescription lines with the general statements' layout and time flags
  frmAskEye_Bun& v = Load({{"08030.B01", Eye_File({Disk_Header(259, "E2"), Disk_Rec(212, 1, 0, '1', {{59, "류둘"}}),
                                                   Line(1, 1, '3', "AA154"), Line(1, 2, '5', "N0111010 "), End()})}});
  EXPECT_EQ(v.SamDisk_ver, "062");
  EXPECT_EQ(v.SamDisk_ver2, "E2");
  EXPECT_EQ(Cell("SpDiskJ62(2)", 13, 5), "류둘");
  Spread* k = v.Grid("SpDisk6(4)");
  ASSERT_EQ(k->MaxRows(), 4);
  EXPECT_EQ(k->GetText(4, 16), "전기치료(야간)");
  EXPECT_EQ(k->GetText(4, 14), "20080305");
  EXPECT_EQ(k->GetText(4, 15), "12");  // as a number in forms 060 to 064
}

}  // namespace
}  // namespace qel::test::disk_claim_test

namespace qel::test::disk_claim_test {
namespace {

// A claim shown, then its file emptied (or left with a blank line only) and opened again by a click:
// told naming the file, and nothing of the earlier claim stays on screen.
TEST_F(DiskClaimTest, AnEmptyFileIsToldAndLeavesNoEarlierClaimOnScreen) {
  struct Case {
    QByteArray bytes;
    const char* told;
  };
  const Case cases[] = {{QByteArray(), "08030.B01: 빈 파일입니다"},
                        {QByteArray("\r\n"), "08030.B01 1번째 줄: 청구서 레코드의 길이가 0바이트입니다"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.told);
    const qsizetype before = script_.Messages().size();
    frmAskEye_Bun& w = Load({{"08030.B01", Eye_File({Disk_Header(271, "I1"), General(265, 1, "김하늘"), Diag(1, "1", "J209 "),
                                                     Line(1, 1, '3', "AA154"), End()})}});
    ASSERT_EQ(w.SpDisk(1)->MaxRows(), 1);
    ASSERT_EQ(script_.Messages().size(), before);
    ASSERT_FALSE(Cell("SpDisk66(0)", 1, 5).isEmpty());
    root_.WriteFile("C:\\DISK\\08030.B01", c.bytes);
    QTest::mouseClick(w.SSCommand1, Qt::LeftButton);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_TRUE(script_.Messages().last().contains(QString::fromUtf8(c.told))) << script_.Messages().last().toStdString();
    EXPECT_EQ(w.SpDisk(1)->MaxRows(), 0);
    for (int r = 1; r <= w.Grid("SpDisk66(0)")->MaxRows(); ++r) EXPECT_EQ(Cell("SpDisk66(0)", r, 5), "") << r;
    EXPECT_FALSE(w.Grid_Visible("SpDisk66(1)"));
  }
}

}  // namespace
}  // namespace qel::test::disk_claim_test

namespace qel::test::disk_claim_test {
namespace {

// A sound diskette claim of the older form in two files: the header in the first, two statements in
// each, an end record in each; the header's count and amounts those of the statements.
std::vector<QByteArray> DiskOld_Sound() {
  auto rec = [](int width, int serial, char code, std::initializer_list<EyePut> puts) { return Disk_Rec(width, serial, 0, code, puts, 17); };
  const char* const names[] = {"최오래", "김둘째", "박셋째", "이넷째"};
  std::vector<QList<QByteArray>> files(2);
  qint64 t1 = 0, t2 = 0, t3 = 0;
  for (int s = 1; s <= 4; ++s) {
    const qint64 total = 12340 * s, share = 1200 * s, claim = total - share;
    t1 += total;
    t2 += share;
    t3 += claim;
    QList<QByteArray>& l = files[size_t((s - 1) / 2)];
    l << rec(298, s, '1', {{54, names[s - 1]}, {66, "700101123456" + QString::number(s)}, {93, "2"}, {151, Num(total, 10)},
                           {161, Num(share, 10)}, {171, Num(claim, 10)}});
    l << rec(82, s, '2', {{21, "J209 "}});
    l << rec(214, s, '3', {{21, "01"}, {23, "01"}, {25, "1"}, {26, "N0111010"}, {41, Num(total, 10)}});
  }
  files[0].prepend(rec(262, 0, '0', {{18, "01"}, {50, "200803"}, {101, "00004"}, {106, Num(t1, 10)}, {116, Num(t2, 10)}, {126, Num(t3, 10)}}));
  std::vector<QByteArray> out;
  for (QList<QByteArray>& l : files) {
    l << rec(30, 0, '9', {});
    out.push_back(Eye_Join(l));
  }
  return out;
}

// What the older form's list and header card show, as the reader reads the files: each statement's
// serial, name and resident number, and the header's whole-claim count and amounts.
QStringList DiskOld_Shown(const std::vector<QByteArray>& files) {
  QStringList shown;
  QString header;
  for (const QByteArray& b : files) {
    QList<QByteArray> l = b.split('\n');
    for (QByteArray x : l) {
      while (x.endsWith('\r')) x.chop(1);
      const QString text = Cp949_Decode(x);
      const QString code = Str_MidByte(text, 17, 1);
      if (code == "9") break;
      if (code == "0") header = Str_MidByte(text, 101, 35);
      if (code == "1")
        shown << QString::number(Val(Str_MidByte(text, 9, 5))) + "|" + Str_MidByte(text, 54, 12) + "|" + Str_MidByte(text, 66, 13);
    }
  }
  shown << header;
  return shown;
}

// The totals the older form shows: the statements listed and their amounts (151-180), and the header
// card's whole-claim count and amounts (101-135) as read.
QStringList DiskOld_Totals(const std::vector<QByteArray>& files) {
  QStringList shown = DiskOld_Shown(files);
  const QString header = shown.takeLast();
  qint64 sums[3] = {};
  for (const QByteArray& b : files)
    for (QByteArray x : b.split('\n')) {
      while (x.endsWith('\r')) x.chop(1);
      const QString text = Cp949_Decode(x);
      if (Str_MidByte(text, 17, 1) == "9") break;
      if (Str_MidByte(text, 17, 1) == "1")
        for (int j = 0; j < 3; ++j) sums[j] += qint64(Val(Str_MidByte(text, int16_t(151 + 10 * j), 10)));
    }
  return {QString::number(shown.size()), QString::number(sums[0]), QString::number(sums[1]), QString::number(sums[2]), header};
}

// Damaged copies of a sound older diskette claim: none shows a count or amounts other than the sound
// claim's without a word (a name or resident number changed into another sound one cannot be seen from
// the format, and is counted apart). QEL_FUZZ_N sets the number of copies.
TEST_F(DiskClaimTest, OlderFormFuzz) {
  const int copies = qEnvironmentVariableIsSet("QEL_FUZZ_N") ? qEnvironmentVariableIntValue("QEL_FUZZ_N") : 300;
  const std::vector<QByteArray> sound = DiskOld_Sound();
  const QStringList soundShown = DiskOld_Shown(sound);
  const QStringList paths = {"C:\\DISK\\0803.B01", "C:\\DISK\\0803.B02"};
  for (int j = 0; j < 2; ++j) root_.WriteFile(paths[j], sound[size_t(j)]);
  ASSERT_EQ(DiskFilesOld_Check(paths).toStdString(), "");
  QRandomGenerator rnd(169);
  const auto soundTotals = DiskOld_Totals(sound);
  int told = 0, silentWrong = 0, silentRow = 0, silentSame = 0;
  for (int n = 0; n < copies; ++n) {
    std::vector<QByteArray> f = sound;
    QByteArray& b = f[size_t(rnd.bounded(2))];
    Eye_Damage(b, rnd);
    for (int j = 0; j < 2; ++j) root_.WriteFile(paths[j], f[size_t(j)]);
    if (!DiskFilesOld_Check(paths).isEmpty()) ++told;
    else if (DiskOld_Totals(f) != soundTotals) ++silentWrong;
    else if (DiskOld_Shown(f) != soundShown) ++silentRow;
    else ++silentSame;
  }
  std::printf("older diskette fuzz: %d damaged, %d told, %d silent wrong totals, %d silent with a name or number another "
              "sound one, %d silent as written\n",
              copies, told, silentWrong, silentRow, silentSame);
  EXPECT_EQ(silentWrong, 0);
}

}  // namespace
}  // namespace qel::test::disk_claim_test
