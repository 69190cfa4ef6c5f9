// The EDI statement detail of forms 060 to 066 shown through the window: the code-name lookups, the
// general part, diagnoses, lines and special details of each version, the search boxes, and the
// special-detail headings and line selection.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "tests/viewer/eye_window_fixture.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_lookup.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test {
namespace {

// The disease and fee databases of both program versions.
void Make_LookupDbs() {
  // The same code has a different name in each version's table, so the name found tells which
  // table was asked.
  Eye_MakeDb("C:\\DATA\\DIS.mdb", {"CREATE TABLE dis (code TEXT, nmk TEXT)", "INSERT INTO dis VALUES ('J20.9', '급성 기관지염')",
                                "INSERT INTO dis VALUES ('J20', '급성 기관지염 전체')",
                                "INSERT INTO dis VALUES ('K02.32', '치아우식')",
                                "CREATE TABLE disease (code TEXT, kname TEXT)",
                                "INSERT INTO disease VALUES ('J20.9', '오르빔 기관지염')"});
  // Both versions share this table but use different columns. 64170 is filled in for one version
  // only.
  Eye_MakeDb("C:\\DATA\\MEDI.mdb", {"CREATE TABLE medi (ycode5 TEXT, nmk5 TEXT, ycode TEXT, kname TEXT)",
                                 "INSERT INTO medi VALUES ('AA154', '초진진찰료', 'AA154', '오르빔 초진')",
                                 "INSERT INTO medi VALUES ('64170', '타이레놀', '', '')"});
}

class EdiStatementTest : public EyeWindowTest {
 protected:
  void SetUp() override {
    EyeWindowTest::SetUp();
    Make_LookupDbs();
  }
  frmAskEye_Bun& Load(const QByteArray& file, int insurer = 1) {
    // The same bytes go into both files. With the default insurer index 1 the .B02 file is the one
    // read, and the refusal test damages or removes just that one.
    root_.WriteFile("C:\\EDI\\080300012.B02", file);
    root_.WriteFile("C:\\EDI\\080300012.C02", file);
    Open("EDI 2008년 03월");
    w_->TextEDI[0]->setText("C:\\EDI");
    w_->CmbEDI[2]->setCurrentIndex(insurer);
    w_->CmbEDI_Click(2);
    w_->SSCommand3_Click();
    return *w_;
  }
};

QString Serial(int s) { return QStringLiteral("%1").arg(s, 5, 10, QLatin1Char('0')); }

// base with the fields laid over it (widened with blanks to width).
QByteArray Over(QByteArray base, int width, std::initializer_list<EyePut> puts) {
  // This record is made for its length alone. Copying it over base would blank out the fields that
  // base already has, so the puts are laid on one at a time below. A base longer than width is not
  // shortened.
  const QByteArray top = Eye_Record(width, puts);
  if (base.size() < top.size()) base.resize(top.size(), ' ');
  for (const EyePut& p : puts) {
    // Encoded first, since positions and lengths count bytes: a Hangul letter takes two. As many
    // bytes are taken out as are put in, so the later fields keep their places.
    const QByteArray b = Cp949_Encode(p.text);
    base.replace(p.at - 1, b.size(), b);
  }
  return base;
}

// A statement record of the given type.
QByteArray Rec(int serial, const char* type, std::initializer_list<EyePut> puts, int width = 80) {
  // Bytes 1 to 16 are the key that every record of a statement shares: claim number, serial and
  // type letter. The puts go on top and may widen the record.
  return Over(Eye_Record(width, {{1, "0000000012"}, {11, Serial(serial)}, {16, type}}), width, puts);
}

TEST_F(EdiStatementTest, LookupsByLocationVersionAndCode) {
  // The lookups read these globals, not the window, so they can be tested without opening one.
  Eye_SetupVersion = 1;
  Eye_SetupText[1] = "C:\\DATA\\DIS";
  Eye_SetupText[2] = "C:\\DATA\\MEDI.mdb";
  // The code comes without a dot and is found as J20.9: the dot belongs after the third character,
  // as K0232 and K02.32 below also show.
  EXPECT_EQ(Find_Dis("J209"), "급성 기관지염");
  // Blanks around the code are ignored, and the match is exact: J20 finds its own entry and not
  // J20.9.
  EXPECT_EQ(Find_Dis(" J20 "), "급성 기관지염 전체");
  EXPECT_EQ(Find_Dis("K0232"), "치아우식");
  // An unknown or empty code gives one blank, not an empty string, so callers must compare with "
  // " or trim.
  EXPECT_EQ(Find_Dis("Z99"), " ");
  EXPECT_EQ(Find_Dis(""), " ");
  EXPECT_EQ(Find_Tb("AA154"), "초진진찰료");
  EXPECT_EQ(Find_Tb("641700120"), "타이레놀");  // the first five characters
  EXPECT_EQ(Find_Tb("999999999"), " ");
  // Version 0 reads table disease instead of dis, and the columns ycode and kname instead of
  // ycode5 and nmk5.
  Eye_SetupVersion = 0;
  EXPECT_EQ(Find_Dis("J209"), "오르빔 기관지염");
  EXPECT_EQ(Find_Tb("AA154"), "오르빔 초진");
  EXPECT_TRUE(script_.Messages().isEmpty());
  // an empty location touches no file and says nothing; a missing file is told once
  Eye_SetupText[1] = "  ";
  EXPECT_EQ(Find_Dis("J209"), " ");
  EXPECT_TRUE(script_.Messages().isEmpty());
  Eye_SetupText[1] = "C:\\DATA\\NONE.mdb";
  // Two lookups in the same absent file give one message. Otherwise a claim with many codes would
  // raise one for each.
  EXPECT_EQ(Find_Dis("J209"), " ");
  EXPECT_EQ(Find_Dis("J20"), " ");
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("C:\\DATA\\NONE.mdb"));
  EXPECT_EQ(Eye_LookupFile("C:\\DATA\\DIS"), "C:\\DATA\\DIS.mdb");
  EXPECT_EQ(Eye_LookupFile("C:\\DATA\\DIS.mdb"), "C:\\DATA\\DIS.mdb");
}

TEST(EdiFieldForms, NumbersPricesDosesAmountsAndDays) {
  EXPECT_EQ(EdiField_Number("0012"), "12");
  // A blank field counts as zero here, whereas EdiField_Text52 below keeps the blanks as its
  // decimals.
  EXPECT_EQ(EdiField_Number("    "), "0");
  EXPECT_EQ(EdiField_Price82("0000150050"), "1500.5");
  // The last two digits are the decimals and both are kept: "0000150" gives 1.50, while
  // EdiField_Price82 drops the closing zero.
  EXPECT_EQ(EdiField_Text52("0000150"), "1.50");
  EXPECT_EQ(EdiField_Text52("0010000"), "100.00");
  EXPECT_EQ(EdiField_Text52("       "), "0.  ");
  // The leading zeros go and five blanks are added after the number, whatever its length.
  EXPECT_EQ(EdiField_Amount("0000012300"), "12300     ");
  QString days(31, ' ');
  days[0] = '1';
  days[8] = '1';
  days[30] = '9';
  // The place in the string is the day: index 0 is day 1 and index 30 is day 31. Any mark other
  // than a blank or a zero counts, here both "1" and "9".
  EXPECT_EQ(EdiField_Days(days), "1,9,31");
  EXPECT_EQ(EdiField_Days(QString(31, '0')), "");
}

TEST_F(EdiStatementTest, Form066ShowsEveryPartWithNames) {
  QString days(31, ' ');
  days[2] = '1';
  days[9] = '9';
  QByteArray general = Eye_General(true, 1, "김하늘", "1", 12000, 3600, 8400);
  // The marks at index 2 and 9 are days 3 and 10, which the grid must show as "3,10".
  general = Over(general, 268, {{145, days}, {219, "0000001000"}, {259, "0000000077"}});
  const QByteArray file = Eye_File({
      Eye_Header065("066", "H010", "2", "0"), general,
      Rec(1, "B", {{17, "1"}, {18, "J209 "}, {23, "01"}, {27, "20080301"}}),
      Rec(1, "B", {{17, "2"}, {18, "K0232"}}),
      Rec(1, "B", {{17, "7"}, {18, "Z99  "}, {23, "02"}, {27, "20080305"}}),
      Rec(1, "C", {{17, "01"}, {19, "01"}, {21, "0001"}, {25, "1"}, {26, "AA154    "}, {35, "0000150050"},
                   {45, "0000300"}, {52, "005"}, {55, "0000150"}, {62, "0000012300"}, {72, "20080301"}}, 111),
      Rec(1, "C", {{17, "03"}, {19, "01"}, {21, "0002"}, {26, "641700120"}}, 111),
      Rec(1, "C", {{17, "03"}, {19, "01"}, {21, "0003"}, {26, "XX"}}, 111),
      Rec(1, "D", {{17, "P000000000001"}, {30, "003"}, {35, "0002"}, {39, "3"}, {40, "641700120"}, {49, "0000100"},
                   {56, "03"}, {58, "003"}}),
      Rec(1, "E", {{17, "2"}, {31, "0003"}, {35, "MT017"}, {40, "사유"}}, 739),
      Rec(1, "E", {{17, "3"}, {31, "0002"}, {35, "JT010"}, {40, "처방"}}, 739),
      Rec(1, "E", {{17, "1"}, {31, "0001"}, {35, "MS001"}, {40, "3"}}, 739),
      Rec(1, "E", {{17, "2"}, {31, "0000"}, {35, "ms001"}, {40, "x"}}, 739),
      Rec(1, "E", {{17, "2"}, {31, "0001"}, {35, "MX999"}, {40, " "}}, 739),
      Eye_General(true, 2, "이보람", "2", 2000, 600, 1400),
  });
  frmAskEye_Bun& w = Load(file);
  ASSERT_EQ(w.Sam_ver, "066");
  Spread* g = w.SpEdi66(0);
  ASSERT_EQ(g->MaxRows(), 32);
  EXPECT_EQ(g->GetText(17, 1), "수진자성명");
  EXPECT_EQ(Trim(g->GetText(17, 2)), "김하늘");
  EXPECT_EQ(g->GetText(21, 2), "3,10");
  EXPECT_EQ(g->GetText(24, 2), "12000     ");
  EXPECT_EQ(g->GetText(28, 1), "지원금");
  EXPECT_EQ(g->GetText(28, 2), "1000     ");
  EXPECT_EQ(g->GetText(32, 1), "보훈청구액");
  EXPECT_EQ(g->GetText(32, 2), "77     ");

  Spread* d = w.SpEdi6_(6);
  // One grid holds both lists side by side, so it has max(3, 5) = 5 rows.
  ASSERT_EQ(d->MaxRows(), 5);  // three diagnoses, five special details
  EXPECT_EQ(d->GetText(1, 1), "주상병");
  EXPECT_EQ(d->GetText(2, 1), "부상병");
  // Kind 7 has no wording, so the cell stays blank, but the diagnosis itself is still listed.
  EXPECT_EQ(d->GetText(3, 1), "");
  EXPECT_EQ(d->GetText(3, 2), "Z99  ");
  EXPECT_EQ(d->GetText(3, 3), "02");
  EXPECT_EQ(d->GetText(1, 6), "급성 기관지염");
  EXPECT_EQ(d->GetText(2, 6), "치아우식");
  EXPECT_EQ(d->GetText(3, 6), " ");
  EXPECT_EQ(d->GetText(4, 2), "");
  EXPECT_EQ(d->GetText(5, 9), "MX999");
  // Column 8 is the number of the line that the special detail refers to, "0003" without its
  // zeros. The special details stay in file order and are not sorted by it.
  EXPECT_EQ(d->GetText(1, 8), "3");
  EXPECT_EQ(d->GetText(0, 6), "명    칭");

  Spread* c = w.SpEdi6_(7);
  ASSERT_EQ(c->MaxRows(), 3);
  EXPECT_EQ(c->GetText(1, 1), "1");
  EXPECT_EQ(c->GetText(1, 6), "1500.5");
  // The columns don't follow the order of the record: column 7 comes from byte 55 and column 8
  // from byte 45.
  EXPECT_EQ(c->GetText(1, 7), "1.50");
  EXPECT_EQ(c->GetText(1, 8), "3.00");
  EXPECT_EQ(c->GetText(1, 9), "5");
  // The amounts of the lines have no blanks after them, unlike those of the general part.
  EXPECT_EQ(c->GetText(1, 10), "12300");
  EXPECT_EQ(c->GetText(1, 11), "20080301");
  EXPECT_EQ(c->GetText(1, 12), "초진진찰료");
  EXPECT_EQ(c->GetText(2, 12), "타이레놀");
  EXPECT_EQ(c->GetText(3, 12), " ");
  EXPECT_EQ(c->GetText(0, 7), "1회투여량");

  Spread* p = w.SpEdi6_(5);
  ASSERT_EQ(p->MaxRows(), 1);
  // The one prescription line stands in row 1 but has the number 2, which lets the selection below
  // tell a number from a row.
  EXPECT_EQ(p->GetText(1, 1), "2");
  EXPECT_EQ(p->GetText(1, 2), "P000000000001");
  EXPECT_EQ(p->GetText(1, 6), "1.00");
  EXPECT_EQ(p->GetText(1, 7), "3");
  EXPECT_EQ(p->GetText(1, 9), "타이레놀");

  // the first row's special detail: heading named, treatment line 3 selected
  EXPECT_EQ(d->GetText(0, 10), Str_CutByte("저함량 의약품 배수 처방사유" + QString(50, ' '), 50));
  EXPECT_EQ(c->ActiveRow(), 3);
  // unit 3 selects the prescription line by its number
  p->SetActiveCell(1, 3);
  // Row 2 refers to unit 3, number 2. Number 2 is found in row 1 of the prescriptions, so row 1
  // becomes active.
  Special_Show(&w, 6, 7, 2);
  EXPECT_EQ(p->ActiveRow(), 1);
  EXPECT_EQ(p->ActiveCol(), 1);
  EXPECT_TRUE(d->GetText(0, 10).startsWith("저함량 의약품 배수 처방사유"));  // JT010 like MT017
  // unit 1 selects nothing; a lower-case code is unknown; no content: the default heading
  c->SetActiveCell(2, 2);
  Special_Show(&w, 6, 7, 3);
  EXPECT_EQ(c->ActiveRow(), 2);
  EXPECT_TRUE(d->GetText(0, 10).startsWith("원내투약일수(경구+외용)"));
  Special_Show(&w, 6, 7, 4);
  EXPECT_TRUE(d->GetText(0, 10).startsWith("알수없음"));
  Special_Show(&w, 6, 7, 5);
  EXPECT_EQ(d->GetText(0, 10), "특정내역" + QString(42, ' '));

  // the next statement empties the record grids; a statement without special details: default heading
  bool cancel = false;
  // The signal is raised by hand with the old column and row followed by the new ones: from row 1
  // to row 2.
  emit w.SpEdi(1)->LeaveCell(1, 1, 1, 2, cancel);
  EXPECT_EQ(Trim(g->GetText(17, 2)), "이보람");
  EXPECT_EQ(d->MaxRows(), 0);
  EXPECT_EQ(c->MaxRows(), 0);
  EXPECT_EQ(d->GetText(0, 10), "특정내역" + QString(42, ' '));
  // a move within the row or to the heading row shows nothing
  emit w.SpEdi(1)->LeaveCell(1, 2, 2, 0, cancel);
  emit w.SpEdi(1)->LeaveCell(1, 2, 2, 2, cancel);
  EXPECT_EQ(Trim(g->GetText(17, 2)), "이보람");

  // under 5.보호정액 a 066 file shows nothing
  w.CmbEDI[2]->setCurrentIndex(4);
  EdiStmt_Dispatch(&w, 1);
  // Statement 1 was asked for; had it been shown, the name would have changed back to 김하늘.
  EXPECT_EQ(Trim(g->GetText(17, 2)), "이보람");
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(EdiStatementTest, Form065And062And060RowsAndColumns) {
  // Form 065 has one amount fewer than 066, so its grid ends at row 31, and the amount at byte 219
  // has another label.
  const QByteArray g065 = Over(Eye_General(true, 1, "김하늘", "1", 12000, 3600, 8400), 258,
                                     {{219, "0000000555"}, {249, "0000000066"}});
  frmAskEye_Bun& a = Load(Eye_File({Eye_Header065("065", "H010", "2", "0"), g065}));
  ASSERT_EQ(a.Sam_ver, "065");
  Spread* g = a.SpEdi62(2);
  ASSERT_EQ(g->MaxRows(), 31);
  EXPECT_EQ(g->GetText(28, 1), "장애인의료비");
  EXPECT_EQ(g->GetText(28, 2), "555     ");
  EXPECT_EQ(g->GetText(31, 2), "66     ");

  // 062: the older positions, diagnoses and special details in SpEdi6_(3), lines in SpEdi6_(4)
  const QByteArray g062 = Over(Eye_General(false, 1, "박하나", "1", 9000, 2700, 6300), 255,
                                     {{29, "12345678"}, {246, "0000000044"}});
  QByteArray head062 = Eye_Header065("062", "H010", "2", "0");  // 062 has the 065 header
  // The diagnosis record of 062 has no kind byte: the code starts at byte 17, one byte earlier
  // than in 066, and fills the first column.
  frmAskEye_Bun& b = Load(Eye_File({head062, g062, Rec(1, "B", {{17, "J209 "}, {22, "01"}, {24, "20080301"}}),
                                    Rec(1, "C", {{17, "03"}, {21, "0001"}, {26, "AA154"}, {35, "0000001000"},
                                                 {45, "0000100"}, {52, "003"}, {55, "0000003000"}, {65, "20080302"}}, 72),
                                    Rec(1, "C", {{21, "0002"}, {26, "64170"}, {55, "0000006000"}}, 72),
                                    Rec(1, "E", {{17, "2"}, {18, "0002"}, {22, "JT006"}}, 726)}));
  ASSERT_EQ(b.Sam_ver, "062");
  // Stops the test here if the file was refused, since the grids would then be empty and the
  // checks below would fail without saying why.
  ASSERT_TRUE(script_.Messages().isEmpty()) << script_.Messages().join("|").toStdString();
  // The grid is fetched again after each Load; the pointer from the load before must not be used
  // any more.
  g = b.SpEdi62(2);
  EXPECT_EQ(g->GetText(6, 2), "12345678");
  EXPECT_EQ(Trim(g->GetText(17, 2)), "박하나");
  EXPECT_EQ(g->GetText(24, 2), "9000     ");
  EXPECT_EQ(g->GetText(31, 2), "44     ");
  Spread* d = b.SpEdi6_(3);
  ASSERT_EQ(d->MaxRows(), 1);
  EXPECT_EQ(d->GetText(1, 1), "J209 ");
  EXPECT_EQ(d->GetText(1, 4), "급성 기관지염");
  EXPECT_EQ(d->GetText(1, 6), "2");
  EXPECT_EQ(d->GetText(1, 7), "JT006");
  // a code with empty content still names the heading (100 bytes)
  EXPECT_EQ(d->GetText(0, 8), Str_CutByte("DUR관련확인코드" + QString(100, ' '), 100));
  Spread* c = b.SpEdi6_(4);
  ASSERT_EQ(c->MaxRows(), 2);
  EXPECT_EQ(c->GetText(1, 7), "1.00");
  // The lines of 062 have no separate single dose, so they show one column fewer than 066, and the
  // amount at byte 55 comes right after the days.
  EXPECT_EQ(c->GetText(1, 8), "3");
  EXPECT_EQ(c->GetText(1, 9), "3000");
  EXPECT_EQ(c->GetText(1, 10), "20080302");
  EXPECT_EQ(c->GetText(1, 11), "초진진찰료");
  EXPECT_EQ(c->GetText(0, 9), "금액");
  // only a move into the special-detail columns selects the line
  c->SetActiveCell(1, 1);
  Special_Show(&b, 3, 3, 1);
  EXPECT_EQ(c->ActiveRow(), 1);
  Special_Show(&b, 3, 5, 1);
  EXPECT_EQ(c->ActiveRow(), 2);
  EXPECT_EQ(c->ActiveCol(), 5);

  // 060: six amounts
  const QByteArray g060 = Over(Eye_General(false, 1, "최가람", "1", 5000, 1500, 3500), 235, {{226, "0000000033"}});
  frmAskEye_Bun& e = Load(Eye_File({Eye_Header060("060", "H010", "2"), g060}));
  ASSERT_EQ(e.Sam_ver, "060");
  g = e.SpEdi6_(2);
  ASSERT_EQ(g->MaxRows(), 29);
  EXPECT_EQ(g->GetText(29, 1), "대불금");
  EXPECT_EQ(g->GetText(29, 2), "33     ");
  EXPECT_EQ(Trim(g->GetText(17, 2)), "최가람");
}

TEST_F(EdiStatementTest, SearchBoxesByNumberAndName) {
  frmAskEye_Bun& w = Load(Eye_File({Eye_Header065("066", "H010", "2", "0"),
                                    Eye_General(true, 1, "김하늘", "1", 1, 0, 0),
                                    Eye_General(true, 2, "이보람", "1", 2, 0, 0),
                                    Eye_General(true, 3, "박하나", "1", 3, 0, 0)}));
  Spread* g = w.SpEdi66(0);
  auto name = [&] { return Trim(g->GetText(17, 2)); };
  auto find = [&](int box, const QString& text) {
    // The text is set and the search hook called directly, which stands for pressing Enter in the
    // box.
    w.TextEDI[size_t(box)]->setText(text);
    Eye_Hooks.EdiStatement_Find(&w, box);
  };
  find(1, "3");
  EXPECT_EQ(name(), "박하나");
  EXPECT_EQ(w.SpEdi(1)->ActiveRow(), 3);
  // A number past the end, zero and a text that is no number all leave the shown statement and the
  // selected row as they were.
  for (const char* nothing : {"4", "0", "abc"}) {
    find(1, nothing);
    EXPECT_EQ(name(), "박하나") << nothing;
  }
  // from the active row down, then from the top
  find(2, " 이보람 ");
  EXPECT_EQ(name(), "이보람");
  EXPECT_EQ(w.SpEdi(1)->ActiveRow(), 2);
  // The name in the grid is spoiled on purpose: it can come back only if the statement is really
  // drawn again.
  g->SetText(17, 2, "지움");
  find(2, "이보람");  // Enter again on the active row shows it again
  EXPECT_EQ(name(), "이보람");
  find(2, "없는사람");
  EXPECT_EQ(name(), "이보람");
}

TEST(SpecialCodes, NamesAndUnknownCodes) {
  EXPECT_EQ(Special_CodeName("MT017"), Special_CodeName("JT010"));
  EXPECT_EQ(Special_CodeName("MT017"), "저함량 의약품 배수 처방사유");
  EXPECT_EQ(Special_CodeName("JX999"), "기타내역");
  EXPECT_EQ(Special_CodeName("MX999"), "기타내역");
  EXPECT_EQ(Special_CodeName("JT006"), "DUR관련확인코드");
  EXPECT_EQ(Special_CodeName("JS001"), "마취과전문의 [주민번호/자격번호/성명");
  // The match is exact in case and length. A single blank after the code is enough to miss, so
  // callers must trim the field first.
  for (const char* u : {"mt017", "MT01", "", "MT017 "}) EXPECT_EQ(Special_CodeName(u), "알수없음") << u;
}

TEST_F(EdiStatementTest, DiskAndFixedHandlersHeadingsAndLines) {
  frmAskEye_Bun& w = Load(Eye_File({Eye_Header065("066", "H010", "2", "0"), Eye_General(true, 1, "김하늘", "1", 1, 0, 0)}));
  Spread* sp = w.Grid("SpDisk6(6)");
  Spread* lines = w.Grid("SpDisk6(4)");
  sp->SetMaxCols(10);
  sp->SetMaxRows(4);
  lines->SetMaxCols(2);
  lines->SetMaxRows(5);
  // Rows 1 to 3 hold the wanted number as decoys. The selection has to pass over them and stop at
  // row 5.
  for (int r = 1; r <= 3; ++r) lines->SetText(r, 1, "5");  // hidden layout rows
  lines->SetText(4, 1, "4");
  lines->SetText(5, 1, "5");
  w.Grid_Show("SpDisk6(4)", true);
  sp->SetText(4, 8, "0005");
  sp->SetText(4, 9, "MT002");
  Special_ShowDisk(&w, 6, 4);
  // The named heading is cut to 60 bytes here, against 50 in the grids of form 066. The line
  // number "0005" matches the cell "5", so the two are compared as numbers.
  EXPECT_EQ(sp->GetText(0, 10), Str_CutByte("특정기호" + QString(60, ' '), 60));
  EXPECT_EQ(lines->ActiveRow(), 5);
  // With the line number blank the default heading comes back, even though the code MT002 is still
  // in the row. That heading is 8 + 50 = 58 bytes, not 60.
  sp->SetText(4, 8, " ");
  Special_ShowDisk(&w, 6, 4);
  EXPECT_EQ(sp->GetText(0, 10), "특정내역" + QString(50, ' '));
  Spread* s5 = w.Grid("SpDisk6(5)");
  s5->SetMaxCols(9);
  s5->SetMaxRows(4);
  // This grid has the code one column further left. An unknown code gives the default heading
  // here, not the "알수없음" of form 066.
  s5->SetText(4, 8, "XX001");
  Special_ShowDisk(&w, 5, 4);
  EXPECT_EQ(s5->GetText(0, 9), "특정내역" + QString(50, ' '));
  s5->SetText(4, 8, "JS009");
  Special_ShowDisk(&w, 5, 4);
  EXPECT_TRUE(s5->GetText(0, 9).startsWith("준용명"));

  Spread* f = w.Grid("SpEdi6J_(2)");
  f->SetMaxCols(5);
  f->SetMaxRows(1);
  f->SetText(1, 4, "MS004");
  Special_ShowFixed(&w, 2, 1);
  EXPECT_EQ(f->GetText(0, 5), Str_CutByte("신생아체중(g)" + QString(50, ' '), 50));
  // Without a code the heading must go back to the default, or it would still name the detail
  // shown before.
  f->SetText(1, 4, "");
  Special_ShowFixed(&w, 2, 1);
  EXPECT_EQ(f->GetText(0, 5), "특정내역" + QString(42, ' '));
}

}  // namespace
}  // namespace qel::test

namespace qel::test {
namespace {

// The user opens a claim by the " O p e n" button, looks at its header card ("청구서 확인"), and opens
// it again after it was damaged (one byte inserted into its statement) or removed: the refusal is told
// and no panel of the tab keeps the earlier claim, neither the header card's counts and totals, nor
// the list, nor the statement.
TEST_F(EdiStatementTest, ARefusedFileEmptiesEveryPanelOfTheEdiTab) {
  struct Case {
    const char* ver;
    const char* card;
    EdiHeadForm form;
    const char* general;
  };
  const Case cases[] = {{"066", "SpEdi62(1)", EdiHeadForm::F066, "SpEdi66(0)"},
                        {"065", "SpEdi62(0)", EdiHeadForm::F065, "SpEdi62(2)"},
                        {"062", "SpEdi62(0)", EdiHeadForm::F065, "SpEdi62(2)"},
                        {"060", "SpEdi6_(0)", EdiHeadForm::F060, "SpEdi6_(2)"}};
  // the file damaged (a byte inserted into its statement) or gone
  for (const Case& c : cases)
    for (const bool gone : {false, true}) {
      SCOPED_TRACE(std::string(c.ver) + (gone ? " gone" : " damaged"));
      // Comparing as text works because every version is three digits long. It decides whether the
      // statement has the newer layout; 062 has the older statement but the 065 header.
      const bool v065 = QString(c.ver) >= "065";
      const QByteArray header = v065 || QString(c.ver) == "062" ? Eye_Header065(c.ver, "H010", "2", "0") : Eye_Header060(c.ver, "H010", "2");
      const QByteArray good = Eye_File({header, Eye_General(v065, 1, "김하늘", "1", 12000, 3600, 8400), Eye_Line(1, "C", 111)});
      const qsizetype before = script_.Messages().size();
      frmAskEye_Bun& w = Load(good);
      ASSERT_EQ(w.SpEdi(1)->MaxRows(), 1);
      ASSERT_EQ(script_.Messages().size(), before) << script_.Messages().join("|").toStdString();
      QTest::mouseClick(w.SSCommand2, Qt::LeftButton);
      ASSERT_TRUE(w.Grid_Visible(c.card));
      Spread* card = w.Grid(c.card);
      int filled = 0;
      for (const EdiHeadCell& cell : EdiHead_Cells(c.form)) filled += Trim(card->GetText(cell.row, cell.col)).isEmpty() ? 0 : 1;
      // The card must be well filled before the refusal, or finding it empty afterwards would
      // prove nothing.
      ASSERT_GT(filled, 10);
      ASSERT_EQ(Trim(w.Grid(c.general)->GetText(17, 2)), "김하늘");

      QByteArray bad = good;
      // The offset skips the header line with its CR LF and then 30 bytes, so the extra byte lands
      // inside the statement. That record becomes one byte too long and its later fields shift.
      bad.insert(bad.indexOf("\r\n") + 2 + 30, '7');
      if (gone) QFile::remove(root_.Local("C:\\EDI\\080300012.B02"));
      else root_.WriteFile("C:\\EDI\\080300012.B02", bad);
      // The real button is clicked in the same window, so whatever the good claim left in the
      // panels is still there to be cleared.
      QTest::mouseClick(w.SSCommand3, Qt::LeftButton);

      ASSERT_EQ(script_.Messages().size(), before + 1);
      EXPECT_TRUE(script_.Messages().last().startsWith(gone ? "청구파일이 없습니다" : "청구파일이 손상되어")) << script_.Messages().last().toStdString();
      EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
      EXPECT_EQ(w.SpEdi(5)->MaxRows(), 0);
      for (const EdiHeadCell& cell : EdiHead_Cells(c.form))
        EXPECT_EQ(Trim(card->GetText(cell.row, cell.col)), "") << cell.label;
      Spread* general = w.Grid(c.general);
      // Column 2 holds the values. The labels in column 1 may stay.
      for (int r = 1; r <= general->MaxRows(); ++r) EXPECT_EQ(Trim(general->GetText(r, 2)), "") << r;
      // The record grids of every version are checked, not just those of the version loaded.
      for (const char* g : {"SpEdi6_(3)", "SpEdi6_(4)", "SpEdi6_(5)", "SpEdi6_(6)", "SpEdi6_(7)"}) EXPECT_EQ(w.Grid(g)->MaxRows(), 0) << g;
      EXPECT_FALSE(w.Grid_Visible(c.general));
    }
}

}  // namespace
}  // namespace qel::test
