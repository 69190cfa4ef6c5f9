// The EDI claim files written before form 060, read and shown through the window: the statement list
// by "001" lines, the three header layouts, the general record's fields and diagnoses, and the line
// grid with subtotals, memos, prescription lines and the time marks of the fee names.
#include <gtest/gtest.h>

#include <QTest>
#include <QRandomGenerator>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <memory>
#include <tuple>

#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "tests/viewer/eye_window_fixture.h"
#include "viewer/edi_old.h"
#include "platform/win/codepage.h"
#include "viewer/eye_check.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test::edi_old_test {
namespace {

QString Num(qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// The head every record of a statement begins with: institution, serial, extension number, mark.
QByteArray Old_Record(int width, int serial, int ext, const char* mark, std::initializer_list<EyePut> puts) {
  QByteArray r = Eye_Record(width, puts);
  r.replace(10, 8, "12345678");
  r.replace(18, 5, Num(serial, 5).toLatin1());
  r.replace(23, 3, Num(ext, 3).toLatin1());
  r.replace(29, 1, mark);
  return r;
}

QByteArray Old_General(int serial, const QString& name, qint64 total, int diagnoses = 0, const QString& days = QString()) {
  QByteArray r = Old_Record(1115, serial, 1, " ",
                            {{73, name}, {931, "1"}, {959, Num(total, 10)}, {969, Num(total / 10, 10)},
                             {979, Num(total - total / 10, 10)}, {900, days}, {1059, "H010"}});
  for (int n = 1; n <= diagnoses; ++n) {
    const int at = 98 + 26 * (n - 1);
    r.replace(at - 1, 5, QStringLiteral("J%1").arg(19 + n).leftJustified(5).toLatin1());  // J20, J21, ...
    r.replace(at + 14 - 1, 8, "20080301");                                                 // 당월요양개시일
    r.replace(at + 23 - 1, 2, Num(n, 2).toLatin1());                                       // 입원경로
  }
  return r;
}

// A treatment line of the line record: item, sub-item, kind, code, price (9), dose (7), days, amount.
struct OldLine {
  const char* item;
  const char* kind;
  const char* code;
  const char* price;
  const char* dose;
  const char* days;
  const char* amount;
};
QByteArray Old_Lines(int serial, int ext, std::initializer_list<OldLine> lines) {
  QByteArray r = Old_Record(36 + 262 * 9 - 1, serial, ext, " ", {});
  int i = 0;
  for (const OldLine& l : lines) {
    const int s = 36 + 262 * i++;
    const QByteArray part = Eye_Record(262, {{1, l.item}, {3, "01"}, {5, l.kind}, {6, l.code}, {18, "1"}, {19, l.price},
                                             {28, l.dose}, {35, l.days}, {38, l.amount}, {46, "20080305"}});
    r.replace(s - 1, 262, part);
  }
  return r;
}

// The file with its "050" header's count and amounts (row "01.계") those of its statements, as a claim
// program writes them.
QByteArray Old_Summed(const QByteArray& file) {
  QList<QByteArray> lines = file.split('\n');
  qint64 count = 0, total = 0, share = 0, claimed = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const QByteArray& l = lines[i];
    if (l.mid(23, 3) != "001") continue;
    ++count;
    total += l.mid(958, 10).toLongLong();
    share += l.mid(968, 10).toLongLong();
    claimed += l.mid(978, 10).toLongLong();
  }
  QByteArray& h = lines[0];
  h.replace(93, 6, Num(count, 6).toLatin1());
  h.replace(99, 12, Num(total, 12).toLatin1());
  h.replace(111, 12, Num(share, 12).toLatin1());
  h.replace(123, 12, Num(claimed, 12).toLatin1());
  return lines.join('\n');
}

class EdiOldTest : public EyeWindowTest {
 protected:
  void SetUp() override {
    EyeWindowTest::SetUp();
    Eye_MakeDb("C:\\DATA\\DIS.mdb", {"CREATE TABLE dis (code TEXT, nmk TEXT)",
                                     "INSERT INTO dis VALUES ('J20', '급성 기관지염'), ('J21', '급성 세기관지염')"});
    Eye_MakeDb("C:\\DATA\\MEDI.mdb", {"CREATE TABLE medi (ycode5 TEXT, nmk5 TEXT)",
                                      "INSERT INTO medi VALUES ('M0041', '물리치료'), ('AA154', '초진진찰료'), "
                                      "('64170', '타이레놀')"});
  }
  frmAskEye_Bun& Start() {
    Open("EDI 2008년 03월");
    w_->TextEDI[0]->setText("C:\\EDI");
    QObject::connect(w_.get(), &QWidget::windowTitleChanged, [this](const QString& t) { captions_ << t; });
    return *w_;
  }
  frmAskEye_Bun& Load(const QByteArray& file) {
    root_.WriteFile("C:\\EDI\\080300012.B02", Old_Summed(file));
    Start();
    w_->CmbEDI_Click(3);
    captions_.clear();
    w_->SSCommand3_Click();
    return *w_;
  }
  QString Cell(const char* grid, int r, int c) const { return Trim(w_->Grid(grid)->GetText(r, c)); }
  QStringList captions_;
};

QByteArray Old_Header050(const char* visit) {
  return Eye_Record(600, {{1, "050"}, {7, "0000000012"}, {21, "2"}, {22, visit}, {23, "0"}, {24, "12345678"},
                          {34, "200803"}, {40, "000002"}, {46, "000000012000"}, {94, "000003"}, {100, "000000015000"},
                          {137, "00000000050"}, {148, "0325"}, {156, "10000000"}, {164, "0000001234"},
                          {209, "20080410"}, {217, "김원장"}});
}

TEST_F(EdiOldTest, FullReadListsEveryStatementByItsFirstLine) {
  QByteArray file = Old_Header050("2") + "\r\n";
  int lines = 1;
  for (int s = 1; s <= 30; ++s) {
    file += Old_General(s, QStringLiteral("환자%1").arg(s), 10000) + "\r\n";
    file += Old_Lines(s, 2, {{"01", "1", "AA154", "000100000", "0000100", "001", "00010000"}}) + "\r\n";
    lines += 2;
  }
  frmAskEye_Bun& w = Load(file);
  EXPECT_EQ(w.Sam_ver, "050");
  EXPECT_TRUE(w.Grid_Visible("SpEdi(2)"));
  Spread* list = w.SpEdi(1);
  ASSERT_EQ(list->MaxRows(), 30);
  for (int r = 1; r <= 30; ++r) EXPECT_EQ(list->GetText(r, 0), QString::number(r));
  EXPECT_EQ(Trim(list->GetText(30, 1)), "환자30");
  EXPECT_EQ(list->GetText(30, 2), "1");
  EXPECT_EQ(list->GetText(2, 3), "4,5");
  // the caption after every line, the last one kept (no "100%" written over it)
  const qint64 body = file.size() - 2 * lines;
  const QString last = QStringLiteral("%1%  총진료비 : 300,000   본인부담 : 30,000   청구액 : 270,000 ( Count : 30 )")
                           .arg(body * 100 / file.size() + 1);
  EXPECT_TRUE(w.windowTitle().startsWith(last)) << w.windowTitle().toStdString();
  for (int n = 1; n <= 30; ++n) EXPECT_FALSE(captions_.filter(QStringLiteral("Count : %1 )").arg(n)).isEmpty()) << n;
}

// " O p e n" on a folder without the chosen claim file names the file looked for, instead of an empty
// list; with the file there nothing is said.
TEST_F(EdiOldTest, OpenWithoutTheClaimFileNamesIt) {
  frmAskEye_Bun& w = Start();
  w.CmbEDI_Click(3);
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages().last().startsWith("청구파일이 없습니다.")) << script_.Messages().last().toStdString();
  EXPECT_TRUE(script_.Messages().last().endsWith("\n찾은 폴더: C:\\EDI\n찾은 파일: 08030.B02, 0803.B02")) << script_.Messages().last().toStdString();
  // a folder under the claim file's name is a claim file that cannot be opened, named
  ASSERT_TRUE(QDir().mkpath(root_.Local("C:\\EDI\\0803.B02")));
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), 2);
  EXPECT_TRUE(script_.Messages().last().startsWith("청구파일을 열 수 없습니다: C:\\EDI\\0803.B02")) << script_.Messages().last().toStdString();
  ASSERT_TRUE(QDir(root_.Local("C:\\EDI\\0803.B02")).removeRecursively());
  root_.WriteFile("C:\\EDI\\080300012.B02", Old_Summed(Old_Header050("2") + "\r\n" + Old_General(1, "환자1", 10000) + "\r\n"));
  w.CmbEDI_Click(3);
  QTest::mouseClick(w.SSCommand3, Qt::LeftButton);
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 1);
  EXPECT_EQ(script_.Messages().size(), 2);
}

// A statement that lacks its "001" line would take the ordinal of the one before it and shift every
// later heading: the file is refused, naming the line. A sound file is read in part by the range.
TEST_F(EdiOldTest, PartialReadAndAStatementWithoutItsFirstLine) {
  QByteArray file = Old_Header050("2") + "\r\n";
  for (int s = 1; s <= 12; ++s) {
    if (s != 7) file += Old_General(s, "환자", 1000) + "\r\n";
    file += Old_Lines(s, 2, {{"01", "1", "AA154", "000100000", "0000100", "001", "00001000"}}) + "\r\n";
  }
  {
    frmAskEye_Bun& w = Load(file);
    EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
    ASSERT_EQ(script_.Messages().size(), 1);
    EXPECT_TRUE(script_.Messages()[0].contains("080300012.B02 14번째 줄: 진료내역 레코드의 명세서일련번호 7에 일반내역(확장번호 001)이 없습니다"))
        << script_.Messages()[0].toStdString();
  }
  file = Old_Header050("2") + "\r\n";
  for (int s = 1; s <= 12; ++s) {
    file += Old_General(s, "환자", 1000) + "\r\n";
    file += Old_Lines(s, 2, {{"01", "1", "AA154", "000100000", "0000100", "001", "00001000"}}) + "\r\n";
  }
  root_.WriteFile("C:\\EDI\\080300012.B02", Old_Summed(file));
  w_.reset();
  frmAskEye_Bun& w = Start();
  w.CmbEDI_Click(3);
  w.chk_bubun->setChecked(true);
  script_.Modal([](QWidget* d) {
    auto& f = *static_cast<frmOpen*>(d);
    f.Text1[0]->setText("5");
    f.Text1[1]->setText("10");
    f.CmdOpen_Click(0);
  });
  w.SSCommand3_Click();
  Spread* list = w.SpEdi(1);
  ASSERT_EQ(list->MaxRows(), 6);
  QStringList headings;
  for (int r = 1; r <= 6; ++r) headings << list->GetText(r, 0);
  EXPECT_EQ(headings.join(","), "5,6,7,8,9,10");
}

TEST_F(EdiOldTest, TheThreeHeaderLayouts) {
  Spread g;
  EdiHead_DesignOld(g);
  EXPECT_EQ(g.GetText(1, 1), "요양기관지정번호");
  EXPECT_EQ(g.GetText(11, 1), "03.의과외래");
  // "050", outpatients: row 11 holds the visit-type amounts, row 10 is emptied
  g.SetText(10, 2, "old");
  EdiOld_Header(g, Cp949_Decode(Old_Header050("2")));
  EXPECT_EQ(g.GetText(1, 2), "12345678");
  EXPECT_EQ(g.GetText(3, 2), "0000000012");
  EXPECT_EQ(g.GetText(9, 2), "000003");
  EXPECT_EQ(g.GetText(9, 6), "000000000500");
  EXPECT_EQ(g.GetText(10, 2), "");
  EXPECT_EQ(g.GetText(11, 2), "000002");
  EXPECT_EQ(g.GetText(11, 3), "000000012000");
  EXPECT_EQ(g.GetText(12, 2), "03.25");
  EXPECT_EQ(g.GetText(12, 4), "1.0000000");
  EXPECT_EQ(g.GetText(12, 6), "0000001234");
  EXPECT_EQ(Trim(g.GetText(3, 5)), "김원장");
  EdiOld_Header(g, Cp949_Decode(Old_Header050("1")));
  EXPECT_EQ(g.GetText(10, 2), "000002");
  EXPECT_EQ(g.GetText(11, 2), "");

  // "040": the medical-aid visit class only under "H011"
  const QByteArray h040 = Eye_Record(300, {{1, "040"}, {4, "0000000012"}, {14, "H011"}, {18, "3"}, {19, "1"},
                                           {21, "12345678"}, {37, "000004"}, {145, "0150"}});
  EdiOld_Header(g, Cp949_Decode(h040));
  EXPECT_EQ(g.GetText(5, 5), "3");
  EXPECT_EQ(g.GetText(10, 2), "000004");
  EXPECT_EQ(g.GetText(12, 2), "01.50");
  QByteArray h010 = h040;
  h010.replace(13, 4, "H010");
  EdiOld_Header(g, Cp949_Decode(h010));
  EXPECT_EQ(g.GetText(5, 5), "");

  // any other: plain numbers in rows 9 to 11, row 12 untouched
  const QByteArray other = Eye_Record(520, {{1, "030"}, {11, "87654321"}, {35, "0000000099"}, {70, "00012"},
                                            {75, "0000150000"}, {115, "00003"}, {160, "00000"}, {195, "00001200"}});
  EdiOld_Header(g, Cp949_Decode(other));
  EXPECT_EQ(g.GetText(1, 2), "87654321");
  EXPECT_EQ(g.GetText(3, 2), "0000000099");
  EXPECT_EQ(g.GetText(9, 2), "12");
  EXPECT_EQ(g.GetText(9, 3), "150000");
  EXPECT_EQ(g.GetText(10, 2), "3");
  EXPECT_EQ(g.GetText(11, 2), "0");
  EXPECT_EQ(g.GetText(11, 6), "1200");
  EXPECT_EQ(g.GetText(12, 2), "01.50");
}

TEST_F(EdiOldTest, DetailOfGeneralRecordLinesMemosAndPrescriptions) {
  QByteArray days(31, '0');
  days[2] = '9';
  days[9] = '1';  // a "1" is not a visit in this layout
  days[30] = '9';
  QByteArray memo = Old_Record(36 + 35 * 50 - 1, 1, 4, "*", {{36, "첫째 메모"}, {36 + 35, "둘째"}, {36 + 35 * 4, "다섯째"}});
  QByteArray presc = Old_Record(78, 1, 5, "+", {{36, "20080305"}, {44, "00012"}, {49, "003"}, {52, "00"}, {54, "001"},
                                                {57, "3"}, {58, "64170    "}, {67, "0000150"}, {74, "03"}, {76, "003"}});
  const QByteArray file = Eye_File(
      {Old_Header050("2"), Old_General(1, "김하늘", 20000, 12, QString::fromLatin1(days)),
       Old_Lines(1, 2,
                 {{"01", "1", "AA154", "000100005", "0000150", "001", "00010000"},
                  {"01", "0", "", "000012345", "", "", "00006789"},
                  {"02", "1", "M0041010", "000050000", "0000100", "002", "00010000"}}),
       Old_Lines(1, 3,
                 {{"03", "1", "M00410100", "000050000", "0000100", "001", "00005000"},
                  {"03", "1", "N0041010", "000050000", "0000100", "001", "00005000"},
                  {"03", "1", "M0041051", "000050000", "0000100", "001", "00005000"}}),
       memo, presc});
  frmAskEye_Bun& w = Load(file);
  Spread* f = w.SpEdi(2);
  EXPECT_EQ(f->MaxRows(), 352);
  EXPECT_TRUE(f->RowHidden(1));
  EXPECT_TRUE(f->RowHidden(16));
  EXPECT_FALSE(f->RowHidden(14));
  EXPECT_EQ(f->GetText(320, 1), "내원일");
  EXPECT_EQ(Cell("SpEdi(2)", 14, 5), "김하늘");
  EXPECT_EQ(Cell("SpEdi(2)", 344, 5), "H010");
  EXPECT_EQ(f->GetText(320, 5), "3,31");
  // blocks 7 to 30 are neither written nor shown
  EXPECT_EQ(Cell("SpEdi(2)", 66, 5), "J25");
  EXPECT_EQ(f->GetText(76, 5), "");
  EXPECT_EQ(f->GetText(76, 1), "상병분류기호7");
  Spread* d = w.SpEdi(3);
  ASSERT_EQ(d->MaxRows(), 6);
  EXPECT_EQ(Cell("SpEdi(3)", 1, 1), "J20");
  EXPECT_EQ(Cell("SpEdi(3)", 1, 11), "급성 기관지염");
  EXPECT_EQ(Cell("SpEdi(3)", 2, 9), "02");
  EXPECT_EQ(d->GetText(2, 7), "20080301");
  EXPECT_EQ(Cell("SpEdi(3)", 6, 1), "J25");
  EXPECT_EQ(d->GetText(6, 11), "");

  Spread* g = w.SpEdi(4);
  // 3 lines (one a subtotal), 3 lines, 3 memo pieces, 1 prescription line
  ASSERT_EQ(g->MaxRows(), 10);
  EXPECT_EQ(g->GetText(1, 1), "1");
  EXPECT_EQ(g->GetText(1, 7), "10000.5");
  EXPECT_EQ(g->GetText(1, 8), "1.5");
  EXPECT_EQ(g->GetText(1, 10), "10000");
  EXPECT_EQ(Cell("SpEdi(4)", 1, 18), "초진진찰료");
  // the subtotal: no number, its amounts, its colour; the numbering goes on
  EXPECT_EQ(g->GetText(2, 1), "");
  EXPECT_EQ(g->GetText(2, 5), "소  계");
  EXPECT_EQ(g->GetText(2, 7), "12345");
  EXPECT_EQ(g->GetText(2, 10), "6789");
  EXPECT_EQ(g->Format(2, 3).backColor, Rgb(255, 255, 192));
  EXPECT_EQ(g->GetText(3, 1), "2");
  // time marks in front of the name: 8 characters from L to T with a found name only
  EXPECT_EQ(Cell("SpEdi(4)", 3, 18), "(야간)물리치료");
  EXPECT_EQ(Cell("SpEdi(4)", 4, 18), "물리치료");  // 9 characters
  EXPECT_EQ(Cell("SpEdi(4)", 5, 18), "");          // no name found
  EXPECT_EQ(Cell("SpEdi(4)", 6, 18), "(공휴)물리치료");
  // memo pieces, numbered, in their colour
  EXPECT_EQ(g->GetText(7, 1), "6");
  EXPECT_EQ(g->GetText(7, 2) + g->GetText(7, 3), "메모");
  EXPECT_EQ(Cell("SpEdi(4)", 9, 4), "다섯째");
  EXPECT_EQ(g->Format(9, 1).backColor, Rgb(255, 192, 255));
  // the prescription line
  EXPECT_EQ(g->GetText(10, 1), "9");
  EXPECT_EQ(g->GetText(10, 2), "3");
  EXPECT_EQ(g->GetText(10, 6), "1");
  EXPECT_EQ(g->GetText(10, 7), "1.5");
  EXPECT_EQ(g->GetText(10, 11), "20080305-00012");
  EXPECT_EQ(g->GetText(10, 14), "원외처방전");
  EXPECT_EQ(Cell("SpEdi(4)", 10, 18), "타이레놀");
  EXPECT_EQ(g->Format(10, 5).backColor, Rgb(192, 192, 255));
  EXPECT_EQ(g->Format(1, 5).backColor, vbWhite);
}

// A line record whose lines 4 to 9 are blank adds three rows. Records cut short are no records of the
// layout: the file is refused, naming each, and nothing of it is listed.
TEST_F(EdiOldTest, ALineRecordWithSixBlankLinesAndShortLinesAreTold) {
  const QByteArray sound = Eye_File({Old_Header050("2"), Old_General(1, "김하늘", 30000),
                                     Old_Lines(1, 2,
                                               {{"01", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                                                {"01", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                                                {"01", "1", "AA154", "000100000", "0000100", "001", "00010000"}})});
  {
    frmAskEye_Bun& w = Load(sound);
    EXPECT_TRUE(script_.Messages().isEmpty()) << script_.Messages().join("|").toStdString();
    ASSERT_EQ(w.SpEdi(1)->MaxRows(), 1);
    w.SpEdi(1)->SetActiveCell(1, 1);
    Eye_Hooks.EdiStatement_Show(&w, 1);
    EXPECT_EQ(w.SpEdi(4)->MaxRows(), 3);
  }
  const QByteArray file = Eye_File({Old_Header050("2"), Old_General(1, "김하늘", 30000),
                                    Old_Lines(1, 2,
                                              {{"01", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                                               {"01", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                                               {"01", "1", "AA154", "000100000", "0000100", "001", "00010000"}}),
                                    // a line record written only as far as its second line
                                    Old_Lines(1, 3,
                                              {{"02", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                                               {"02", "1", "AA154", "000100000", "0000100", "001", "00010000"}})
                                        .left(36 + 262 * 2 - 1),
                                    Old_General(2, "박단축", 5000).left(900)});
  frmAskEye_Bun& w = Load(file);
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), 1);
  const QString m = script_.Messages()[0];
  EXPECT_TRUE(m.startsWith("청구파일이 손상되어 보여 주지 않습니다.")) << m.toStdString();
  EXPECT_TRUE(m.contains("4번째 줄: 진료내역 레코드의 길이가 559바이트입니다 (2393바이트여야 합니다)")) << m.toStdString();
  EXPECT_TRUE(m.contains("5번째 줄: 일반내역 레코드의 길이가 900바이트입니다 (1115바이트여야 합니다)")) << m.toStdString();
}

// Each damage of a sound file of the older layout is told, naming its line and field: a letter in an
// amount, a line's amount, a header sum, records out of their numbering, another institution.
TEST_F(EdiOldTest, DamagesOfTheOlderLayoutAreTold) {
  const auto sound = [] {
    QList<QByteArray> l = {Old_Header050("2")};
    for (int s = 1; s <= 3; ++s) {
      l << Old_General(s, "환자", 20000);
      l << Old_Lines(s, 2, {{"01", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                            {"01", "0", "", "000012345", "", "", "00006789"},
                            {"02", "1", "M0041010", "000050000", "0000100", "002", "00010000"}});
      l << Old_Record(78, s, 3, "+", {{36, "20080305"}, {44, "00012"}, {49, "003"}, {52, "00"}, {54, "001"}, {57, "3"},
                                      {58, "64170    "}, {67, "0000150"}, {74, "03"}, {76, "003"}});
    }
    return l;
  };
  struct Case {
    const char* label;
    std::function<void(QList<QByteArray>&)> damage;
    const char* told;
  } cases[] = {
      {"a letter in a total", [](QList<QByteArray>& l) { l[4][960] = 'O'; }, "5번째 줄: 일반내역 레코드의 요양급여비용총액(959~968바이트)에 숫자가 아닌 글자가 있습니다"},
      {"a letter in a line's amount", [](QList<QByteArray>& l) { l[2][35 + 262 * 2 + 40] = ' '; }, "3번째 줄: 진료내역 레코드의 금액("},
      {"a total raised above its lines", [](QList<QByteArray>& l) { l[1][958 + 3] = '9'; },
       "2번째 줄: 명세서일련번호 1의 요양급여비용총액 9020000원이 진료내역 2줄의 금액 합 20000원과 맞지 않습니다"},
      {"a prescription's days", [](QList<QByteArray>& l) { l[3][49] = 'x'; }, "4번째 줄: 처방전교부내역 레코드의 처방일수(49~51바이트)"},
      {"a general record dropped", [](QList<QByteArray>& l) { l.removeAt(4); }, "5번째 줄: 진료내역 레코드의 명세서일련번호 2에 일반내역(확장번호 001)이 없습니다"},
      {"a record dropped", [](QList<QByteArray>& l) { l.removeAt(2); }, "3번째 줄: 확장번호 3이 앞 레코드 1 다음 번호가 아닙니다"},
      {"a line doubled", [](QList<QByteArray>& l) { l.insert(3, l[2]); }, "4번째 줄: 앞 줄과 같은 줄이 한 번 더 있습니다"},
      {"another institution", [](QList<QByteArray>& l) { l[7].replace(10, 8, "87654321"); }, "8번째 줄: 요양기관기호 87654321이 청구서의 12345678과 다릅니다"},
      {"a header sum", [](QList<QByteArray>& l) { l[0][110] = '7'; }, "1번째 줄: 청구서의 총진료비 60007이 명세서의 60000과 다릅니다"},
      {"a letter in the header's count", [](QList<QByteArray>& l) { l[0][95] = 'A'; }, "1번째 줄: 청구서 레코드의 청구건수(94~99바이트)에 숫자가 아닌 글자가 있습니다"},
      {"a byte inserted", [](QList<QByteArray>& l) { l[1].insert(500, '1'); }, "2번째 줄: 일반내역 레코드의 길이가 1116바이트입니다"},
  };
  {
    frmAskEye_Bun& w = Load(Eye_Join(sound()));
    EXPECT_TRUE(script_.Messages().isEmpty()) << script_.Messages().join("|").toStdString();
    EXPECT_EQ(w.SpEdi(1)->MaxRows(), 3);
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    QList<QByteArray> l = sound();
    // the header summed first: a damage is what comes after the claim program wrote it
    l = Old_Summed(Eye_Join(l)).split('\n');
    for (QByteArray& x : l) x.chop(1);
    l.removeLast();
    c.damage(l);
    QByteArray bytes;
    for (const QByteArray& x : l) bytes += x + "\r\n";
    root_.WriteFile("C:\\EDI\\080300012.B02", bytes);
    const qsizetype before = script_.Messages().size();
    frmAskEye_Bun& w = Start();
    w.CmbEDI_Click(3);
    w.SSCommand3_Click();
    EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_TRUE(script_.Messages().last().contains(QString::fromUtf8(c.told))) << script_.Messages().last().toStdString();
  }
}

// What the older layout's list would show of a file: the count, the three totals and the names, read
// as its reader reads them (a statement by its "001" line, a number by its leading digits).
QString Old_Listed(const QByteArray& bytes) {
  QList<QByteArray> lines = bytes.split('\n');
  qint64 count = 0, t1 = 0, t2 = 0, t3 = 0;
  QStringList names;
  const auto lead = [](const QByteArray& f) {
    qint64 v = 0;
    for (char c : f.trimmed()) {
      if (c < '0' || c > '9') break;
      v = v * 10 + (c - '0');
    }
    return v;
  };
  for (qsizetype i = 1; i < lines.size(); ++i) {
    QByteArray l = lines[i];
    if (l.endsWith('\r')) l.chop(1);
    if (l.mid(23, 3) != "001") continue;
    ++count;
    names << Cp949_Decode(l.mid(72, 12));
    t1 += lead(l.mid(958, 10));
    t2 += lead(l.mid(968, 10));
    t3 += lead(l.mid(978, 10));
  }
  return QStringLiteral("%1|%2|%3|%4|%5").arg(count).arg(t1).arg(t2).arg(t3).arg(names.join(','));
}

// The figure: damaged copies of a sound file of the older layout (QEL_EYE_OLD_FILES of them, 300 by
// default): how many are told, and how many pass untold with a list other than the sound file's.
TEST_F(EdiOldTest, DamagedFilesOfTheOlderLayoutToldAndSilent) {
  QList<QByteArray> l = {Old_Header050("2")};
  for (int s = 1; s <= 3; ++s) {
    l << Old_General(s, QStringLiteral("환자%1").arg(s), 20000 + 1000 * s);
    l << Old_Lines(s, 2, {{"01", "1", "AA154", "000100000", "0000100", "001", "00010000"},
                          {"01", "0", "", "000012345", "", "", "00006789"},
                          {"02", "1", "M0041010", "000050000", "0000100", "002", QStringLiteral("%1").arg(10000 + 1000 * s, 8, 10, QLatin1Char('0')).toLatin1().constData()}});
    l << Old_Record(78, s, 3, "+", {{36, "20080305"}, {44, "00012"}, {49, "003"}, {52, "00"}, {54, "001"}, {57, "3"},
                                    {58, "64170    "}, {67, "0000150"}, {74, "03"}, {76, "003"}});
  }
  QList<QByteArray> sound = Old_Summed(Eye_Join(l)).split('\n');
  sound.removeLast();
  for (QByteArray& x : sound) x.chop(1);
  const QString path = "C:\\EDI\\080300012.B02";
  root_.WriteFile(path, Eye_Join(sound));
  ASSERT_EQ(EdiFile_Check(path), "");
  const QString listed = Old_Listed(Eye_Join(sound));
  // the numeric fields the list sums or the detail shows as numbers: (line index, first byte, width)
  const std::vector<std::tuple<int, int, int>> numbers = {
      {1, 959, 10}, {1, 969, 10}, {1, 979, 10}, {2, 36 + 18, 9}, {2, 36 + 37, 8}, {2, 36 + 262 + 37, 8},
      {3, 49, 3},   {3, 67, 7},   {4, 959, 10}, {5, 36 + 524 + 27, 7}, {7, 979, 10}, {0, 94, 6},
      {0, 100, 12}, {0, 124, 12}};
  const int n = qEnvironmentVariableIntValue("QEL_EYE_OLD_FILES") > 0 ? qEnvironmentVariableIntValue("QEL_EYE_OLD_FILES") : 300;
  QRandomGenerator rnd(1591);
  int told = 0, silentWrong = 0, silentSame = 0;
  for (int k = 0; k < n; ++k) {
    QList<QByteArray> d = sound;
    QByteArray bytes;
    const int li = int(rnd.bounded(d.size()));
    switch (k % 8) {
      case 0: d[li].insert(int(rnd.bounded(d[li].size() + 1)), char('0' + rnd.bounded(10))); break;
      case 1: d[li].remove(int(rnd.bounded(d[li].size())), 1); break;
      case 2: d.removeAt(1 + int(rnd.bounded(d.size() - 1))); break;
      case 3: d.insert(li, d[li]); break;
      case 4: {
        const auto [line, at, width] = numbers[size_t(rnd.bounded(int(numbers.size())))];
        static const char kNot[] = " .-+eE,xA";
        d[line][at - 1 + int(rnd.bounded(width))] = kNot[rnd.bounded(int(sizeof kNot - 1))];
        break;
      }
      case 5: {  // one digit of a header sum or count changed into another
        const auto [line, at, width] = numbers[size_t(11 + rnd.bounded(3))];
        char& c = d[line][at - 1 + int(rnd.bounded(width))];
        c = char('0' + (c - '0' + 1 + rnd.bounded(9)) % 10);
        break;
      }
      case 6: bytes = Eye_Join(d).left(int(rnd.bounded(Eye_Join(d).size() - 1)) + 1); break;
      default: bytes = Eye_Join(d).replace("\r\n", "\n"); break;
    }
    if (bytes.isEmpty()) bytes = Eye_Join(d);
    root_.WriteFile(path, bytes);
    if (!EdiFile_Check(path).isEmpty()) {
      ++told;
      continue;
    }
    if (Old_Listed(bytes) != listed) ++silentWrong;
    else ++silentSame;
  }
  std::printf("EDI before 060: %d damaged, %d told, %d silent with another list or totals, %d silent as written\n", n, told,
              silentWrong, silentSame);
  EXPECT_EQ(silentWrong, 0);
  EXPECT_GT(told, n * 9 / 10);
}

}  // namespace
}  // namespace qel::test::edi_old_test
