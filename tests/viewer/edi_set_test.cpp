// The claim sets of the industrial-accident and medical-aid fixed-sum kinds read and shown through the
// window: every file into its store, the list and caption, the header cards, missing companion files,
// sets of mixed claims, and the statement displays of each form.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QLineEdit>
#include <QRandomGenerator>
#include <cstdio>
#include <functional>
#include <memory>

#include "claim/files/record_layouts.h"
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
#include "viewer/edi_set.h"
#include "viewer/edi_statement.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_layouts.h"
#include "viewer/eye_program.h"
#include "viewer/eye_setup.h"
#include "viewer/frm_ask_eye_bun.h"

namespace qel::test::edi_set_test {
namespace {

// Pads a number with leading zeros to the width of its record field: Num(5, 3) gives "005". The
// width is a minimum, so a number with more digits than that comes out longer and would push the
// fields after it to the right.
QString Num(qint64 v, int width) { return QStringLiteral("%1").arg(v, width, 10, QLatin1Char('0')); }

// Fixed-sum records: claim number 1-10, serial 11-15, then the fields.
QByteArray Fixed_Record(int width, int serial, std::initializer_list<EyePut> puts, const char* claimNo = "0000000012") {
  // The key goes in after the other fields, so a put at bytes 1 to 15 would be overwritten. EyePut
  // positions count from 1 and QByteArray offsets from 0: the serial at bytes 11-15 is offset 10.
  // claimNo must be ten characters long, as replace changes the record length when the new text is
  // longer or shorter than the bytes it takes out.
  QByteArray r = Eye_Record(width, puts);
  r.replace(0, 10, claimNo);
  r.replace(10, 5, Num(serial, 5).toLatin1());
  return r;
}
QByteArray Fixed065_General(int serial, const QString& name, qint64 total, qint64 share, qint64 claim) {
  // The three ten-digit amounts lie side by side at 156, 166 and 176. The test of form 060 builds
  // its own record, because there the name and the amounts start one byte earlier.
  return Fixed_Record(235, serial, {{16, "H011"}, {109, name}, {156, Num(total, 10)}, {166, Num(share, 10)}, {176, Num(claim, 10)}});
}

// Industrial-accident records: claim number 1-8, serial 9-13.
QByteArray Sanje_Record(int width, int serial, std::initializer_list<EyePut> puts) {
  // Works like Fixed_Record but with a claim number of eight digits, so the serial ends at byte 13
  // and the fields of the record start at 14, where the fixed-sum records start theirs at 16.
  QByteArray r = Eye_Record(width, puts);
  r.replace(0, 8, "00000012");
  r.replace(8, 5, Num(serial, 5).toLatin1());
  return r;
}
QByteArray Sanje_Line(int serial, const char* item, const char* sub, int no, const char* code) {
  // The numbers hold their decimals without a point. The subtotal test expects "0000150050" at
  // byte 190 to show as 1500.5, "0001500" at 173 as 1.5 and "010" at 170 as 10. The item and sub
  // codes, each given with a trailing blank, tie the line to the subtotal record that has the same
  // two codes.
  return Sanje_Record(199, serial,
                      {{14, item}, {17, sub}, {20, Num(no, 3)}, {23, "1"}, {26, "1"}, {29, code}, {38, "물리치료"},
                       {108, "C1"}, {158, "080301"}, {164, "080331"}, {170, "010"}, {173, "0001500"}, {180, Num(15000, 10)},
                       {190, "0000150050"}});
}

class EdiSetTest : public EyeWindowTest {
 protected:
  void SetUp() override {
    EyeWindowTest::SetUp();
    // The codes are stored here with a dot, F20.0, while the claim records carry "F200 " without
    // one. The names that the tests expect therefore also prove that the lookup bridges the two
    // spellings.
    Eye_MakeDb("C:\\DATA\\DIS.mdb", {"CREATE TABLE dis (code TEXT, nmk TEXT)",
                                     "INSERT INTO dis VALUES ('F20.0', '편집성 조현병'), ('F32.1', '중등도 우울병')"});
  }
  // Writes the files of the set (an empty entry: no such file) and loads it under the kind's index.
  // The files are made as the writer makes them (Set_SoundFiles).
  frmAskEye_Bun& Load(const char* ext, std::vector<std::optional<QByteArray>> files, int kind) {
    // The first letter of the extension picks the family: "S2" passes true and "M2" false. The
    // vector was taken by value, so nothing done to it here reaches the caller's files.
    Set_SoundFiles(files, QLatin1String(ext).startsWith(QLatin1Char('S')));
    // The index becomes the last character of the extension: for "M2", entry 0 is written as .M20
    // and entry 4 as .M24. An entry without a value leaves no file, whereas an empty QByteArray
    // writes a file of zero bytes, and the viewer treats these two cases differently. A file left
    // by an earlier Load stays on disk unless it is overwritten here.
    for (size_t k = 0; k < files.size(); ++k)
      if (files[k]) root_.WriteFile(QStringLiteral("C:\\EDI\\080300012.%1%2").arg(QLatin1String(ext)).arg(k), *files[k]);
    // The new window is built before the old one is destroyed, because the assignment releases the
    // old pointer last. A test that wants the old one gone first calls w_.reset() itself.
    // References and grid pointers taken from the earlier window are dead after this line.
    w_ = std::make_unique<frmAskEye_Bun>();
    w_->Form_Load("EDI 2008년 03월");
    w_->TextEDI[0]->setText("C:\\EDI");
    // The location is given without ".mdb"; Eye_LookupFile adds the extension when it is not
    // there.
    w_->SetupText[1]->setText("C:\\DATA\\DIS");
    w_->SetupCombo->setCurrentIndex(1);
    w_->CmbEDI[2]->setCurrentIndex(kind);
    w_->CmbEDI_Click(2);
    // Connected before the read starts, so that the captions set while the files are being read
    // are caught too. The list keeps growing over several loads until a test clears it.
    QObject::connect(w_.get(), &QWidget::windowTitleChanged, [this](const QString& t) { captions_ << t; });
    w_->SSCommand3_Click();
    return *w_;
  }
  // Trims the blanks that pad many cells. Where the padding itself is part of what is tested, the
  // tests call GetText directly.
  QString Cell(const char* grid, int r, int c) const { return Trim(w_->Grid(grid)->GetText(r, c)); }
  void Choose(int row) {
    // Moving the active cell and showing the statement are two separate steps here: the hook is
    // called directly with the row, so the result doesn't depend on a signal of the grid.
    w_->SpEdi(1)->SetActiveCell(row, 1);
    Eye_Hooks.EdiStatement_Show(w_.get(), row);
  }
  QStringList captions_;
};

TEST_F(EdiSetTest, Fixed065ListsCaptionHeaderAndStatement) {
  // Statement 1 gets two diagnoses and statement 2 gets one. Byte 16 is the kind, and the code
  // field at 17-21 is five bytes wide, hence the blank after "F200".
  const QByteArray diags = Eye_File({Fixed_Record(21, 1, {{16, "1"}, {17, "F200 "}}), Fixed_Record(21, 1, {{16, "2"}, {17, "F321 "}}),
                                     Fixed_Record(21, 2, {{16, "1"}, {17, "F321 "}})});
  // All three belong to statement 1, one more than its diagnoses, which forces the shared grid to
  // have a row with no diagnosis in it. The content starts at byte 22, straight after the
  // five-byte code.
  const QByteArray specials = Eye_File({Fixed_Record(721, 1, {{16, "1"}, {17, "MS001"}, {22, "030"}}),
                                        Fixed_Record(721, 1, {{16, "1"}, {17, "MT002"}, {22, "V193"}}),
                                        Fixed_Record(721, 1, {{16, "1"}, {17, "JX999"}, {22, "기타"}})});
  frmAskEye_Bun& w =
      Load("M2",
           {Eye_Header065("065", "H011", "4", "0"),
            Eye_File({Fixed065_General(1, "김하늘", 500000, 0, 500000), Fixed065_General(2, "이보람", 1000000, 0, 1000000)}),
            diags, std::nullopt /* no prescription: no file 3 */, specials},
           4);
  // The version comes from the first three bytes of the header and decides which grids the rest of
  // the test has to look at.
  EXPECT_EQ(w.Sam_ver, "065");
  Spread* list = w.SpEdi(1);
  ASSERT_EQ(list->MaxRows(), 2);  // one row a statement line
  EXPECT_EQ(list->GetText(2, 0), "2");
  EXPECT_EQ(Trim(list->GetText(2, 1)), "이보람");
  EXPECT_EQ(list->GetText(2, 2), "");
  EXPECT_EQ(list->GetText(2, 3), "00002");
  // the claim-unit byte "0" of an outpatient claim adds the by-day note
  EXPECT_EQ(w.windowTitle(), "100%  총진료비 : 1,500,000   본인부담 :    청구액 : 1,500,000 ( Count : 2 )       *** 일자별 ***");
  // SpEdi(73) stays empty in a set that has no file 3. The three rows of SpEdi(72) match the
  // diagnosis records of the whole set, not the two of statement 1.
  EXPECT_EQ(w.SpEdi(73)->MaxRows(), 0);
  EXPECT_EQ(w.SpEdi(72)->MaxRows(), 3);
  // A set without its prescription file is accepted silently. A header file that isn't there is
  // told, as a later test shows.
  EXPECT_TRUE(script_.Messages().isEmpty());
  EXPECT_EQ(w.SpEdi62(0)->GetText(12, 2), "4:정신과외래");
  EXPECT_EQ(w.SpEdi62(0)->GetText(3, 2), "0000000012");

  // statement 1, shown after the load: two diagnoses, three special details
  EXPECT_EQ(Cell("SpEdi62J(1)", 16, 2), "김하늘");
  // Compared untrimmed, because the amount is shown without its leading zeros and followed by five
  // blanks.
  EXPECT_EQ(w.Grid("SpEdi62J(1)")->GetText(26, 2), "500000     ");
  Spread* d = w.Grid("SpEdi6J_(0)");
  // Diagnoses and special details stand side by side in one grid, so the row count is the larger
  // of the two: max(2, 3) = 3.
  ASSERT_EQ(d->MaxRows(), 3);
  EXPECT_EQ(d->GetText(1, 1), "주상병");
  EXPECT_EQ(d->GetText(2, 1), "부상병");
  EXPECT_EQ(Cell("SpEdi6J_(0)", 2, 2), "F321");
  EXPECT_EQ(Cell("SpEdi6J_(0)", 1, 3), "편집성 조현병");
  // The third row exists for the third special detail alone, so its diagnosis columns must be
  // blank.
  EXPECT_EQ(Cell("SpEdi6J_(0)", 3, 2), "");
  EXPECT_EQ(Cell("SpEdi6J_(0)", 3, 5), "JX999");
  EXPECT_EQ(Cell("SpEdi6J_(0)", 2, 6), "V193");
  // The heading above the contents names the code of the selected special detail. After a load
  // that is the first row, MS001.
  EXPECT_EQ(Trim(d->GetText(0, 6)), Special_CodeName("MS001"));
  EXPECT_EQ(w.SpEdi(42)->MaxRows(), 0);

  // Statement 2 has one diagnosis and no special details, which gives max(1, 0) = 1 row. The other
  // two rows of statement 1 must be gone.
  Choose(2);
  ASSERT_EQ(d->MaxRows(), 1);
  EXPECT_EQ(Cell("SpEdi6J_(0)", 1, 2), "F321");

  // a statement line doubled is no claim the writer writes: told, and nothing listed
  root_.WriteFile("C:\\EDI\\080300012.M21", Eye_Join({Eye_SoundRecord(EyeRec_Fields(EyeRecFamily::Fixed, 621, false),
                                                                          Fixed065_General(1, "김하늘", 500000, 0, 500000)),
                                                         Eye_SoundRecord(EyeRec_Fields(EyeRecFamily::Fixed, 621, false),
                                                                          Fixed065_General(2, "이보람", 1000000, 0, 1000000)),
                                                         Eye_SoundRecord(EyeRec_Fields(EyeRecFamily::Fixed, 621, false),
                                                                          Fixed065_General(2, "이보람", 1000000, 0, 1000000))}));
  w.SSCommand3_Click();
  EXPECT_EQ(list->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("080300012.M21 3번째 줄: 앞 줄과 같은 줄이 한 번 더 있습니다")) << script_.Messages()[0].toStdString();
}

TEST_F(EdiSetTest, FixedHeaderVisitForms) {
  struct Case {
    const char* formNo;
    const char* visit;
    const char* text065;
    const char* text060;
  };
  // The visit byte is put into words for form H011 with 3, 4 or 5. With another visit byte, or
  // with form H010, the cell isn't written. The two card versions use different wording for the
  // same byte: 5 is "5:정신과낮병동" in 065 and "낮병동" in 060.
  const Case cases[] = {{"H011", "3", "3:정신과입원", "정신과 입원"},
                        {"H011", "4", "4:정신과외래", "정신과 외래"},
                        {"H011", "5", "5:정신과낮병동", "낮병동"},
                        {"H011", "1", "kept", "kept"},
                        {"H010", "4", "kept", "kept"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.formNo) + c.visit);
    Spread a, b;
    EdiHead_Design(a, EdiHeadForm::F065);
    EdiHead_Design(b, EdiHeadForm::F060);
    // A marker text tells a cell that was left alone from one that was written with a blank; an
    // empty cell at the start could not show the difference.
    a.SetText(12, 2, "kept");
    b.SetText(12, 1, "kept");
    a.SetText(20, 2, "kept");
    // The card functions take decoded text and a bare Spread, so the cases run without a window
    // and without files.
    EdiHead_ShowFixed(a, EdiHeadForm::F065, Cp949_Decode(Eye_Header065("065", c.formNo, c.visit, "0")));
    EdiHead_ShowFixed(b, EdiHeadForm::F060, Cp949_Decode(Eye_Header060("060", c.formNo, c.visit)));
    EXPECT_EQ(a.GetText(12, 2), QString::fromUtf8(c.text065));
    EXPECT_EQ(b.GetText(12, 1), QString::fromUtf8(c.text060));
    EXPECT_EQ(a.GetText(20, 2), "kept");  // the reference text is not written
    EXPECT_EQ(a.GetText(9, 4), "0012.50");
  }
}

TEST_F(EdiSetTest, SetsOfMixedClaimsAreRefused) {
  // The diagnosis record is well formed in itself but bears claim 99, while the header and the
  // statement bear claim 12. The claim number is the one thing that gives the mixture away.
  frmAskEye_Bun& w = Load("M2",
                          {Eye_Header065("065", "H011", "4", "0"), Eye_File({Fixed065_General(1, "김하늘", 1000, 0, 1000)}),
                           Eye_File({Fixed_Record(21, 1, {{16, "1"}, {17, "F200 "}}, "0000000099")})},
                          4);
  // One foreign companion file refuses the whole set: not even the statement that agrees with its
  // header is listed.
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  EXPECT_EQ(w.SpEdi(71)->MaxRows(), 0);
  ASSERT_EQ(script_.Messages().size(), 1);
  // The message has to name both sides, each file with its own claim number, so that the user can
  // see which file is the stranger.
  EXPECT_TRUE(script_.Messages()[0].contains("080300012.M22 (청구번호 0000000099)"));
  EXPECT_TRUE(script_.Messages()[0].contains("080300012.M20 (청구번호 0000000012)"));
}

TEST_F(EdiSetTest, SanjeListCaptionHeaderAndSubtotals) {
  // The header's count and amounts agree with the statements below: four of them, with 15,500 +
  // 15,000 + 345,670 + 0 = 376,170.
  const QByteArray header = Eye_Record(2012, {{1, "00000012"}, {9, "M010"}, {13, "1234567"}, {20, "0803"}, {24, "080410"},
                                              {30, "1"}, {31, "000004"}, {43, "000004"}, {49, Num(376170, 10)},
                                              {69, Num(376170, 10)}, {79, "김원장"}});
  // each claim within its subtotals and lines with the surcharge of 20 %
  auto general = [](int s, const QString& name, qint64 claim) {
    return Sanje_Record(556, s, {{14, "M010"}, {39, name}, {194, Num(claim, 10)}, {204, "020"}});
  };
  // The files run from .S20 to .S24: header, statements, diagnoses, subtotals and lines. Statement
  // 1 has two subtotal records, and 12,000 + 3,000 + 500 + 0 makes its claim of 15,500. Statement
  // 2 has one line but no subtotal.
  frmAskEye_Bun& w = Load(
      "S2",
      {Eye_File({header}),
       Eye_File({general(1, "김근로", 15500), general(2, "이근로", 15000), general(3, "박근로", 345670),
                 general(4, "최근로", 0)}),
       Eye_File({Sanje_Record(88, 1, {{14, "S3350"}, {19, "손목 골절"}}), Sanje_Record(88, 2, {{14, "S934 "}, {19, "발목 염좌"}})}),
       Eye_File({Sanje_Record(39, 1, {{14, "01 "}, {17, "01 "}, {20, Num(12000, 10)}, {30, Num(3000, 10)}}),
                 Sanje_Record(39, 1, {{14, "02 "}, {17, "01 "}, {20, Num(500, 10)}, {30, Num(0, 10)}})}),
       Eye_File({Sanje_Line(1, "01 ", "01 ", 1, "AA154"), Sanje_Line(1, "01 ", "01 ", 2, "MM101"),
                 Sanje_Line(1, "02 ", "01 ", 3, "64170"), Sanje_Line(2, "01 ", "01 ", 1, "AA154")})},
      3);
  // This kind sets no version, so code that branches on Sam_ver must expect an empty string here.
  EXPECT_EQ(w.Sam_ver, "");
  ASSERT_EQ(w.SpEdi(1)->MaxRows(), 4);
  EXPECT_EQ(w.SpEdi(1)->GetText(3, 0), "3");
  EXPECT_EQ(Trim(w.SpEdi(1)->GetText(3, 1)), "박근로");
  // The caption of this kind leaves out the total and the patients' share. The fourth statement
  // claims 0 but still counts.
  EXPECT_TRUE(w.windowTitle().startsWith("100%   청구액 : 376,170 ( Count : 4 )"));
  EXPECT_TRUE(captions_.contains("100%"));  // the header line of 2,012 bytes
  Spread* h = w.SpEdi(0);
  EXPECT_EQ(h->GetText(1, 2), "1234567");
  EXPECT_EQ(h->GetText(6, 2), "0803");
  EXPECT_EQ(Trim(h->GetText(3, 5)), "김원장");
  EXPECT_EQ(h->GetText(9, 2), "000004");
  // The header card shows the field as it is in the file, leading zeros included, unlike the
  // amounts of the statement grids.
  EXPECT_EQ(h->GetText(11, 5), Num(376170, 10));
  // Qt reports a child of a hidden window as not visible, so the grid's own state is asked for
  // only when the window itself is on the screen.
  EXPECT_TRUE(w.Grid_Visible("SpEdi(41)") || !w.isVisible());

  EXPECT_EQ(Cell("SpEdi(21)", 8, 5), "김근로");
  EXPECT_EQ(Cell("SpEdi(21)", 26, 5), "020");
  EXPECT_EQ(Cell("SpEdi(31)", 1, 2), "손목 골절");
  Spread* g = w.SpEdi(41);
  // Each subtotal is followed by the lines of the same item: subtotal 01, its two lines, subtotal
  // 02, its one line. That makes 2 + 3 = 5 rows. The yellow background marks the subtotal rows and
  // the lines stay white.
  ASSERT_EQ(g->MaxRows(), 5);
  EXPECT_EQ(g->GetText(1, 5), "소  계");
  EXPECT_EQ(g->GetText(1, 8), "12000");
  EXPECT_EQ(g->GetText(1, 11), "3000");
  EXPECT_EQ(g->Format(1, 4).backColor, Rgb(255, 255, 192));
  EXPECT_EQ(g->GetText(2, 1), "1");
  EXPECT_EQ(Cell("SpEdi(41)", 3, 5), "MM101");
  // "0000150050" has two decimals, 1500.50, and is shown without the last zero.
  EXPECT_EQ(g->GetText(3, 8), "1500.5");
  // "0001500" reads as 1.500 here, with three decimals, and is again cut to 1.5.
  EXPECT_EQ(g->GetText(3, 9), "1.5");
  EXPECT_EQ(g->GetText(3, 10), "10");
  EXPECT_EQ(g->GetText(3, 11), "15000");
  EXPECT_EQ(g->GetText(3, 12), "080301~080331");
  EXPECT_EQ(g->Format(3, 4).backColor, vbWhite);
  EXPECT_EQ(Trim(g->GetText(4, 2)), "02");
  EXPECT_EQ(g->Format(4, 4).backColor, Rgb(255, 255, 192));
  EXPECT_EQ(Cell("SpEdi(41)", 5, 5), "64170");

  // no subtotal records: one empty white row, though it has a line record
  Choose(2);
  ASSERT_EQ(g->MaxRows(), 1);
  EXPECT_EQ(g->GetText(1, 5), "");
  EXPECT_EQ(g->Format(1, 4).backColor, vbWhite);
  EXPECT_EQ(Cell("SpEdi(31)", 1, 2), "발목 염좌");
  EXPECT_EQ(Cell("SpEdi(31)", 2, 1), "");
}

// A general record laid out by the claim writer, each field holding its own number, shows field by
// field in the statement grid: the viewer's field table runs along the writer's.
TEST_F(EdiSetTest, GeneralRecordOfTheWriterShowsFieldByField) {
  struct Case {
    const char* ext;
    int kind;
    ClaimFamily family;
    const char* grid;
    int valueCol;
    const char* claimNo;
    const char* formNo;
  } cases[] = {{"M2", 4, ClaimFamily::Jungsin, "SpEdi62J(1)", 2, "0000000012", "H011"},
               {"S2", 3, ClaimFamily::Sanje, "SpEdi(21)", 5, "00000012", "M010"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ext);
    // The second argument picks the record within the family: 1 for the industrial-accident
    // general record, 621 for the fixed-sum one. The pointer is checked before its fields are
    // walked.
    const ClaimLayout* writer = Claim_Layout(c.family, c.family == ClaimFamily::Sanje ? 1 : 621, ClaimForm::F066);
    ASSERT_NE(writer, nullptr);
    QStringList fields;
    for (const ClaimField& f : writer->fields) {
      // A field with an empty type ends the table; the entries after it are not part of the
      // record.
      if (!*f.type) break;
      const int n = int(fields.size()) + 1, width = Claim_FieldWidth(f);
      // The first three fields must be real, since the set is checked against its header. Every
      // later field holds its own number, filled with zeros on the left and cut to its width from
      // the right: field 7 of width 10 becomes "0000000007", field 12 of width 1 becomes "2". The
      // lengths therefore stay right, and a viewer column that is shifted by even a byte shows
      // other digits.
      fields << (n == 1 ? QString::fromLatin1(c.claimNo) : n == 2 ? QStringLiteral("00001") : n == 3 ? QString::fromLatin1(c.formNo)
                                                                                             : QString::number(n).rightJustified(width, '0').right(width));
    }
    // The header repeats the claim number and form number of the statement, because a set whose
    // files disagree is refused before anything is shown.
    const QByteArray header = c.family == ClaimFamily::Sanje ? Eye_Record(2012, {{1, c.claimNo}, {9, c.formNo}})
                                                             : Eye_Header065("065", c.formNo, "4", "0");
    frmAskEye_Bun& w = Load(c.ext, {Eye_File({header}), Eye_File({fields.join(QString()).toLatin1()}), QByteArray(), QByteArray(), QByteArray()},
                            c.kind);
    const Spread* g = w.Grid(QString::fromLatin1(c.grid));
    // the industrial-accident grid leaves out the reference text at the end
    ASSERT_GE(g->MaxRows(), fields.size() - 1);
    ASSERT_LE(g->MaxRows(), fields.size());
    for (int r = 1; r <= g->MaxRows(); ++r) {
      // Grid row r belongs to field r - 1 of the list, since rows count from 1.
      const QString shown = Trim(g->GetText(r, c.valueCol)), field = fields[r - 1];
      // A cell may show the field unchanged or in the amount form: "0000000025" is accepted as
      // "25" too. Both texts are printed on a failure, so the first shifted field can be found
      // from the row number.
      EXPECT_TRUE(shown == field || shown == Trim(EdiField_Amount(field))) << r << " " << shown.toStdString() << " " << field.toStdString();
    }
  }
}

TEST_F(EdiSetTest, SanjeEmptyHeaderAndProgressOfEachLine) {
  QByteArray statements;
  // Ten statements of 100 each make every step of the progress exactly 10 percent.
  for (int s = 1; s <= 10; ++s) statements += Sanje_Record(300, s, {{39, "근로자"}, {194, Num(100, 10)}}) + "\r\n";
  frmAskEye_Bun& w = Load("S2", {Eye_Record(448, {{1, "00000012"}}), statements}, 3);
  // The caption is renewed for each statement with the running sum: after the first of ten it
  // stands at 10% and 100, after the last at 100% and 1,000. The captions between are overwritten
  // at once, which is why the recorded list is searched and not the window title.
  EXPECT_TRUE(captions_.contains("10%   청구액 : 100 ( Count : 1 )"));
  EXPECT_TRUE(captions_.contains("100%   청구액 : 1,000 ( Count : 10 )"));
  // a cell of the card left by another claim is emptied by the next read
  w.SpEdi(0)->SetText(1, 2, "old");
  w.SSCommand3_Click();
  EXPECT_EQ(Trim(w.SpEdi(0)->GetText(1, 2)), "");
  // Emptying the card clears the value cells; the label column has to survive it.
  EXPECT_EQ(w.SpEdi(0)->GetText(1, 1), "요양기관지정번호");
  // A second read of the same set replaces the list. Adding to it would give 20 rows.
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 10);
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(EdiSetTest, OlderFixedFormAndForm060) {
  // The claim number starts at byte 7 here. The counts at 40 and 94 differ on purpose: the one at
  // 94 agrees with the two statements of the file, the one at 40 is what the card shows.
  QByteArray header = Eye_Record(260, {{1, "050"}, {7, "0000000012"}, {22, "1"}, {24, "12345678"}, {40, "000001"}, {94, "000002"},
                                       {100, Num(30000, 12)}, {112, Num(0, 12)}, {124, Num(30000, 12)}});
  QString remark;
  // Each of these letters takes two bytes in code page 949. At 50 bytes a row the remark needs
  // three rows, of 25, 25 and 10 letters.
  for (int i = 0; i < 60; ++i) remark += QChar(0xAC00 + i);  // 60 Hangul letters: 120 bytes
  const QByteArray general =
      Fixed_Record(1950, 1, {{16, "M010"}, {65, "정하나"}, {136, Num(30000, 10)}, {146, Num(0, 10)}, {156, Num(30000, 10)}, {201, remark}});
  // The second statement is built with 200 bytes and so ends just before byte 201, where the
  // remark begins. It also has no diagnosis and no prescription.
  frmAskEye_Bun& w =
      Load("M2",
           {header + "\r\n", Eye_File({general, Fixed_Record(200, 2, {{65, "류둘"}, {136, Num(0, 10)}, {146, Num(0, 10)}, {156, Num(0, 10)}})}),
            Eye_File({Fixed_Record(20, 1, {{16, "F200 "}})}),
            Eye_File({Fixed_Record(28, 1, {{16, "2008030500012"}}), Fixed_Record(28, 1, {{16, "2008030500013"}})})},
           4);
  EXPECT_EQ(w.Sam_ver, "050");
  ASSERT_EQ(w.SpEdi(1)->MaxRows(), 2);
  EXPECT_EQ(w.SpEdi(1)->GetText(1, 0), "");  // no row heading in the older forms
  EXPECT_EQ(w.SpEdi(1)->GetText(1, 3), "00001");
  EXPECT_EQ(Trim(w.SpEdi(1)->GetText(1, 1)), "정하나");
  EXPECT_EQ(w.SpEdi(0)->GetText(10, 2), "000001");  // byte 22 "1": inpatients
  EXPECT_EQ(w.SpEdi(0)->GetText(11, 2), "");
  EXPECT_EQ(Cell("SpEdi(22)", 9, 5), "정하나");
  EXPECT_EQ(Cell("SpEdi(32)", 1, 2), "편집성 조현병");
  Spread* p = w.SpEdi(42);
  // The remark goes below the first prescription and not at the end of the list: one prescription,
  // three rows of remark, then the second prescription.
  ASSERT_EQ(p->MaxRows(), 5);
  EXPECT_EQ(p->GetText(1, 1), "2008030500012");
  for (int r = 2; r <= 4; ++r) {
    // The limit counts bytes in the code page, not letters, so a letter of two bytes must not be
    // split between rows. The check below that the joined rows equal the remark proves that
    // nothing was lost or doubled.
    EXPECT_LE(Str_ByteLen(p->GetText(r, 1)), 50);
    EXPECT_EQ(p->Format(r, 1).backColor, Rgb(255, 255, 192));
  }
  EXPECT_EQ(p->GetText(2, 1) + p->GetText(3, 1) + p->GetText(4, 1), remark);
  EXPECT_EQ(p->GetText(5, 1), "2008030500013");
  EXPECT_EQ(p->Format(5, 1).backColor, vbWhite);
  // without prescriptions: one empty row and no remark
  Choose(2);
  ASSERT_EQ(p->MaxRows(), 1);
  EXPECT_EQ(p->GetText(1, 1), "");
  EXPECT_EQ(Cell("SpEdi(32)", 1, 1), "");

  // form 060: the general record one byte earlier, diagnoses and specials in SpEdi6J_(2)
  w_.reset();
  // The window that w and p point into has just been destroyed, so from here on only v may be
  // used. The captions are dropped with it.
  captions_.clear();
  const QByteArray g060 = Fixed_Record(204, 1, {{16, "H011"}, {108, "윤셋"}, {155, Num(7000, 10)}, {175, Num(7000, 10)}});
  // The files of the 050 set are still on disk. Entries 0, 1, 2 and 4 are written over, while
  // entry 3 writes nothing.
  frmAskEye_Bun& v = Load("M2",
                          {Eye_Header060("060", "H011", "5"), Eye_File({g060}), Eye_File({Fixed_Record(20, 1, {{16, "F321 "}})}),
                           std::nullopt, Eye_File({Fixed_Record(721, 1, {{16, "1"}, {17, "MS005"}, {22, "20080301"}})})},
                          4);
  EXPECT_EQ(v.Sam_ver, "060");
  EXPECT_EQ(v.SpEdi6_(0)->GetText(12, 1), "낮병동");
  EXPECT_EQ(Cell("SpEdi6J_(1)", 15, 2), "윤셋");
  EXPECT_EQ(Cell("SpEdi6J_(1)", 25, 2), "7000");
  // The diagnosis records of this form are 20 bytes long and have no kind byte, so the code stands
  // in the first column, where form 065 shows the kind.
  EXPECT_EQ(Cell("SpEdi6J_(2)", 1, 1), "F321");
  EXPECT_EQ(Cell("SpEdi6J_(2)", 1, 2), "중등도 우울병");
  EXPECT_EQ(Cell("SpEdi6J_(2)", 1, 4), "MS005");
  EXPECT_TRUE(v.windowTitle().startsWith("100%  총진료비 : 7,000   본인부담 :    청구액 : 7,000 ( Count : 1 )"));
}

}  // namespace
}  // namespace qel::test::edi_set_test

namespace qel::test::edi_set_test {
namespace {

TEST_F(EdiSetTest, AnEmptyStatementFile) {
  // A statement file of zero bytes is a claim without statements, not a refusal: the header card
  // is still filled in, while an empty header file is refused.
  frmAskEye_Bun& w = Load("M2", {Eye_Header065("065", "H011", "3", "0"), QByteArray()}, 4);
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  EXPECT_EQ(w.SpEdi62(0)->GetText(12, 2), "3:정신과입원");
  // Sums of zero are shown as blanks, but the count is written as 0. The progress still ends at
  // 100% though there was no line to count.
  EXPECT_EQ(w.windowTitle(), "100%  총진료비 :    본인부담 :    청구액 :  ( Count : 0 )");
}

}  // namespace
}  // namespace qel::test::edi_set_test

namespace qel::test::edi_set_test {
namespace {

TEST_F(EdiSetTest, OlderFixedHeaderOfAnotherFormTakesItsVisitTypeFromByte18) {
  // Version 045 has the claim number at byte 4, straight after the version, where 050 has it at
  // byte 7. The 36 zeros at byte 100 fill three amounts of twelve digits with one put.
  const QByteArray header = Eye_Record(210, {{1, "045"}, {4, "0000000012"}, {18, "2"}, {19, "1"}, {20, "12345678"},
                                             {31, "5"}, {40, "000003"}, {94, "000001"}, {100, Num(0, 36)}, {148, "20030410"}, {156, "김원장"}});
  frmAskEye_Bun& w =
      Load("M2", {header + "\r\n", Eye_File({Fixed_Record(200, 1, {{65, "정하나"}, {136, Num(0, 10)}, {146, Num(0, 10)}, {156, Num(0, 10)}})})}, 4);
  EXPECT_EQ(w.Sam_ver, "045");
  Spread* h = w.SpEdi(0);
  EXPECT_EQ(h->GetText(1, 2), "12345678");
  EXPECT_EQ(h->GetText(5, 2), "20030410");
  EXPECT_EQ(h->GetText(5, 5), "5");
  EXPECT_EQ(h->GetText(6, 5), "1");
  EXPECT_EQ(h->GetText(10, 2), "");
  // With "2" at byte 18 the count from byte 40 goes to row 11 and row 10 stays blank; the
  // inpatient header of the 050 test does it the other way round.
  EXPECT_EQ(h->GetText(11, 2), "000003");
  EXPECT_EQ(Trim(h->GetText(3, 5)), "김원장");
  // The one statement agrees with the count 000001 at byte 94. The 000003 on the card comes from
  // byte 40 and isn't the number of listed rows.
  EXPECT_EQ(w.SpEdi(1)->MaxRows(), 1);
}

}  // namespace
}  // namespace qel::test::edi_set_test

namespace qel::test::edi_set_test {
namespace {

// A set whose header file is empty, holds a blank line only, or is missing beside its statement file:
// told naming the file, and nothing listed, for the fixed-sum and the industrial-accident kinds alike.
TEST_F(EdiSetTest, AnEmptyOrMissingHeaderFileOfAnySetIsTold) {
  const QByteArray fixed = Eye_File({Fixed065_General(1, "김하늘", 500000, 0, 500000)});
  const QByteArray sanje = Sanje_Record(556, 1, {{14, "M010"}, {39, "근로자"}, {194, Num(100, 10)}, {204, "020"}}) + "\r\n";
  struct Case {
    const char* ext;
    int kind;
    // Three states are needed: no value means no file, an empty array a file of zero bytes, and
    // "\r\n" a file with one blank line. Each has its own message.
    std::optional<QByteArray> header;
    QByteArray statements;
    const char* told;
  };
  const Case cases[] = {
      {"M2", 4, QByteArray(), fixed, "080300012.M20: 빈 파일입니다"},
      {"M2", 4, QByteArray("\r\n"), fixed, "080300012.M20 1번째 줄: 청구서 레코드가 없습니다"},
      {"S2", 3, QByteArray(), sanje, "080300012.S20: 빈 파일입니다"},
      {"M2", 4, std::nullopt, fixed, "080300012.M20: 청구서 파일이 없습니다 (같은 청구의 명세서 파일 080300012.M21은 있습니다)"},
      {"S2", 3, std::nullopt, sanje, "080300012.S20: 청구서 파일이 없습니다 (같은 청구의 명세서 파일 080300012.S21은 있습니다)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.ext) + " " + c.told);
    // A case without a header writes none, so the header file of the case before would still be
    // found and the set would not be refused for the expected reason.
    QDir(root_.Local("C:\\EDI")).removeRecursively();
    // The script keeps its messages over the whole test, so each case counts from where it began
    // and expects exactly one more.
    const qsizetype before = script_.Messages().size();
    frmAskEye_Bun& w = Load(c.ext, {c.header, c.statements}, c.kind);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_TRUE(script_.Messages().last().contains(QString::fromUtf8(c.told))) << script_.Messages().last().toStdString();
    EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
  }
}

}  // namespace
}  // namespace qel::test::edi_set_test

namespace qel::test::edi_set_test {
namespace {

// A sound fixed-sum set of the older form "050": header, n statements of 1,950 bytes, a diagnosis and a
// prescription of each, the header's count and amounts those of the statements.
std::vector<QByteArray> FixedOld_Sound(int n) {
  std::vector<QByteArray> files(4);
  qint64 t1 = 0, t2 = 0, t3 = 0;
  for (int s = 1; s <= n; ++s) {
    // Every statement has its own amounts, so a lost or doubled one changes the sums. Statement 2
    // has total 20,370, share 2,000 and claim 18,370.
    const qint64 total = 10000 * s + 370, share = 1000 * s, claim = total - share;
    t1 += total;
    t2 += share;
    t3 += claim;
    // Statement 2 leaves the resident number blank, which the check must accept; digits are
    // demanded only where something is written.
    files[1] += Fixed_Record(1950, s, {{16, "M010"}, {65, s % 2 ? "정하나" : "류둘"}, {85, s == 2 ? "" : "8001011234567"}, {136, Num(total, 10)}, {146, Num(share, 10)},
                                       {156, Num(claim, 10)}, {166, Num(0, 20)}, {201, "참조"}}) + "\r\n";
    files[2] += Fixed_Record(20, s, {{16, "F200 "}}) + "\r\n";
    files[3] += Fixed_Record(28, s, {{16, "20080305" + Num(s, 5)}}) + "\r\n";
  }
  // Written last, because the sums are known only after the loop. Both counts, at 40 and at 94,
  // are n.
  files[0] = Eye_Record(260, {{1, "050"}, {7, "0000000012"}, {22, "1"}, {24, "12345678"}, {40, Num(n, 6)}, {94, Num(n, 6)},
                              {100, Num(t1, 12)}, {112, Num(t2, 12)}, {124, Num(t3, 12)}}) + "\r\n";
  return files;
}

std::vector<std::optional<QByteArray>> Optional(const std::vector<QByteArray>& files) {
  // Turns every file into an entry that has a value, as Load expects; a file emptied by damage
  // would still be written, with zero bytes.
  return std::vector<std::optional<QByteArray>>(files.begin(), files.end());
}

// The older fixed-sum form is held to the layouts the viewer lists and shows it with: each damage is
// told naming its file, line and field, and nothing is listed; the sound set lists its statements.
TEST_F(EdiSetTest, OlderFixedFormHeldToItsLayouts) {
  using Files = std::vector<QByteArray>;
  // a change to line i of file k
  auto change = [](Files& f, int k, int i, const std::function<void(QByteArray&)>& how) {
    // Splitting at the line feed leaves the carriage return on each line. It is taken off before
    // the change and put back afterwards, so that a change affects the record and not its line
    // end. The empty piece after the last line feed is kept by the join, so the file still ends as
    // before.
    QList<QByteArray> l = f[size_t(k)].split('\n');
    QByteArray x = l[i];
    x.chop(1);
    how(x);
    l[i] = x + "\r";
    f[size_t(k)] = l.join('\n');
  };
  // The offsets in the damages count from 0 and the messages from 1: x[140] is byte 141, inside
  // the total at 136-145. Changing the claimed amount of statement 2 turns 18,370 into 18,390,
  // still a valid number, so the mismatch shows in the sum and is told for the header.
  struct Case {
    const char* label;
    std::function<void(Files&)> damage;
    const char* told;
  } cases[] = {
      {"the header's count", [&](Files& f) { change(f, 0, 0, [](QByteArray& x) { x.replace(93, 6, "000004"); }); },
       "080300012.M20 1번째 줄: 청구서의 청구건수 4"},
      {"a statement's claimed amount", [&](Files& f) { change(f, 1, 1, [](QByteArray& x) { x[163] = '9'; }); },
       "080300012.M20 1번째 줄: 청구서의 청구액"},
      {"a letter in a statement's total", [&](Files& f) { change(f, 1, 0, [](QByteArray& x) { x[140] = 'O'; }); },
       "080300012.M21 1번째 줄: 일반내역 레코드의 보호비용총액(136~145바이트)에 숫자가 아닌 글자가 있습니다"},
      {"a letter in the header's share", [&](Files& f) { change(f, 0, 0, [](QByteArray& x) { x[120] = 'x'; }); },
       "080300012.M20 1번째 줄: 청구서 레코드의 본인부담금(112~123바이트)"},
      {"a byte removed from a statement", [&](Files& f) { change(f, 1, 2, [](QByteArray& x) { x.remove(70, 1); }); },
       "080300012.M21 3번째 줄: 일반내역 레코드의 길이가 1949바이트입니다"},
      {"a statement left out", [&](Files& f) {
         QList<QByteArray> l = f[1].split('\n');
         l.removeAt(1);
         f[1] = l.join('\n');
       },
       "080300012.M21 2번째 줄: 명세서일련번호 3이 앞 명세서 1 다음 번호가 아닙니다"},
      {"a diagnosis of another claim", [&](Files& f) { change(f, 2, 1, [](QByteArray& x) { x.replace(0, 10, "0000000013"); }); },
       "080300012.M22 2번째 줄: 청구번호 0000000013이 청구서의 0000000012와 다릅니다"},
      {"a prescription out of order", [&](Files& f) { change(f, 3, 2, [](QByteArray& x) { x.replace(10, 5, "00001"); }); },
       "080300012.M23 3번째 줄: 명세서일련번호 1이 앞 줄 2보다 작습니다"},
      {"a prescription grown", [&](Files& f) { change(f, 3, 0, [](QByteArray& x) { x.insert(20, '0'); }); },
       "080300012.M23 1번째 줄: 처방내역 레코드의 길이가 29바이트입니다 (28바이트여야 합니다)"},
      {"the header cut short", [&](Files& f) { change(f, 0, 0, [](QByteArray& x) { x.truncate(200); }); },
       "080300012.M20 1번째 줄: 청구서 레코드의 길이가 200바이트입니다 (243바이트 이상이어야 합니다)"},
      {"a dash in a resident number", [&](Files& f) { change(f, 1, 1, [](QByteArray& x) { x.replace(84, 13, "800101-123456"); }); },
       "080300012.M21 2번째 줄: 일반내역 레코드의 수진자주민등록번호(85~97바이트)에 숫자가 아닌 글자가 있습니다"},
      {"a statement file cut short", [&](Files& f) { f[1].chop(700); }, "080300012.M21 3번째 줄: 줄 끝(CR LF)이 없습니다"},
  };
  {
    // The undamaged set is read first. If it were refused, the refusals below would prove nothing
    // about the damages.
    frmAskEye_Bun& w = Load("M2", Optional(FixedOld_Sound(3)), 4);
    EXPECT_EQ(w.SpEdi(1)->MaxRows(), 3);
    EXPECT_TRUE(script_.Messages().isEmpty()) << script_.Messages().join("\n").toStdString();
    // The totals are 10,370 + 20,370 + 30,370 = 61,110, the shares 1,000 + 2,000 + 3,000 = 6,000,
    // and the claims the difference, 55,110.
    EXPECT_TRUE(w.windowTitle().startsWith("100%  총진료비 : 61,110   본인부담 : 6,000   청구액 : 55,110 ( Count : 3 )"))
        << w.windowTitle().toStdString();
  }
  for (const Case& c : cases) {
    SCOPED_TRACE(c.label);
    // Each case damages a new copy of the sound set, so no damage carries over into the next.
    Files f = FixedOld_Sound(3);
    c.damage(f);
    w_.reset();
    const qsizetype before = script_.Messages().size();
    frmAskEye_Bun& w = Load("M2", Optional(f), 4);
    EXPECT_EQ(w.SpEdi(1)->MaxRows(), 0);
    ASSERT_EQ(script_.Messages().size(), before + 1);
    EXPECT_TRUE(script_.Messages().last().contains(QString::fromUtf8(c.told))) << script_.Messages().last().toStdString();
  }
}

// What the list of an older fixed-sum set sums, as its reader sums it: the statement lines and the
// numeric values of their three amounts.
std::array<qint64, 4> FixedOld_Listed(const QByteArray& statements) {
  std::array<qint64, 4> t{};
  QList<QByteArray> l = statements.split('\n');
  // The text after the last line feed is an empty piece and not a statement. A blank line further
  // up is still counted.
  if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
  for (QByteArray x : l) {
    while (x.endsWith('\r')) x.chop(1);
    // The positions are bytes of the code page, so Str_MidByte is used on the decoded text; a
    // plain character position would drift after a Hangul name.
    const QString text = Cp949_Decode(x);
    ++t[0];
    // Val reads a number as far as it can and raises no error, so a letter inside an amount
    // quietly gives another sum. The fuzz test looks for exactly such sums.
    t[1] += qint64(Val(Str_MidByte(text, 136, 10)));
    t[2] += qint64(Val(Str_MidByte(text, 146, 10)));
    t[3] += qint64(Val(Str_MidByte(text, 156, 10)));
  }
  return t;
}

// Damaged copies of a sound older fixed-sum set: none lists totals other than the sound set's without a
// word. QEL_FUZZ_N sets the number of copies.
TEST_F(EdiSetTest, OlderFixedFormFuzz) {
  // A value that isn't a number reads as 0, and then no copy is tried at all.
  const int copies = qEnvironmentVariableIsSet("QEL_FUZZ_N") ? qEnvironmentVariableIntValue("QEL_FUZZ_N") : 300;
  const std::vector<QByteArray> sound = FixedOld_Sound(4);
  // For four statements this is a count of 4, a total of 101,480, a share of 10,000 and a claim of
  // 91,480.
  const auto soundTotals = FixedOld_Listed(sound[1]);
  // The constant seed makes each run produce the same damages, so a failure can be repeated.
  QRandomGenerator rnd(169);
  int told = 0, silentWrong = 0, silentSame = 0;
  const QString path = QStringLiteral("C:\\EDI\\080300012.M20");
  for (int n = 0; n < copies; ++n) {
    std::vector<QByteArray> f = sound;
    const int k = rnd.bounded(4);
    QByteArray& b = f[size_t(k)];
    Eye_Damage(b, rnd);
    // All four files are written every time, because the round before may have damaged a different
    // one.
    for (int j = 0; j < 4; ++j) root_.WriteFile(QStringLiteral("C:\\EDI\\080300012.M2%1").arg(j), f[size_t(j)]);
    // The check is called without a window, which keeps many copies quick. An empty answer means
    // no complaint, and only then are the sums compared.
    if (!EdiSetFiles_Check(path, false, 5).isEmpty()) ++told;
    else if (FixedOld_Listed(f[1]) != soundTotals) ++silentWrong;
    else ++silentSame;
  }
  std::printf("older fixed-sum fuzz: %d damaged, %d told, %d silent wrong totals, %d silent same totals\n", copies, told, silentWrong,
              silentSame);
  // Silent copies with the same sums are allowed, since a damage may hit a field that isn't
  // summed, such as a letter of a name.
  EXPECT_EQ(silentWrong, 0);
}

}  // namespace
}  // namespace qel::test::edi_set_test
