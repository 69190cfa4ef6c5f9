// The QR pages after the current psychiatric statement sheets (the records passed to the encoder and
// the pages) and the psychiatric medical-aid claim sheet of tab 4 ("청구서출력").
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QRectF>
#include <QStandardPaths>
#include <map>
#include <memory>

#include "core/hook_table.h"
#include "core/settings.h"
#include "platform/print/page_printer.h"
#include "platform/print/report_engine.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "statistics/claim/claim_cover.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/claim/psy_aid_claim.h"
#include "statistics/claim/psy_aid_qr.h"
#include "statistics/claim/psy_aid_sheets.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/print_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace psy_aid_qr_test {

class PsyQr : public ::testing::Test {
 protected:
  void SetUp() override {
    Clock_Set(QDateTime(QDate(2008, 4, 10), QTime(9, 0)));
    Tbl_TodayYear = QStringLiteral("2008");
    Tbl_TodayMonth = QStringLiteral("04");
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    const std::pair<int, const char*> settings[] = {{2, "12345678"}, {6, "튼튼의원"}, {7, "100-100"},
                                                    {8, "서울 중구"}, {10, "02-123-4567"}, {11, "김원장"},
                                                    {13, "04.의원"}, {78, "7001011234567"}, {443, "99"}};
    for (const auto& [code, value] : settings) Setup_Ary(code) = QString::fromUtf8(value);
    script_ = std::make_unique<Dialog_Script>();
    rec_ = std::make_unique<Print_Recorder>();
    w_ = std::make_unique<FrmTbl5>();
    w_->ComboY[0]->setCurrentIndex(w_->ComboY[0]->findText("2008년"));
    w_->ComboM[0]->setCurrentIndex(2);
    G().SetMaxRows(0);
    Tbl5_CryRep2 = ReportEngine();
  }
  void TearDown() override {
    w_.reset();
    rec_.reset();
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    Clock_Set(QDateTime());
  }
  Spread& G() { return *w_->Sptbl[4]; }
  void Row(const QStringList& v) {
    const int r = G().MaxRows() + 1;
    G().SetMaxRows(r);
    for (int c = 1; c <= 18; ++c) G().SetText(r, c, v.value(c - 1));
  }
  // An inpatient line: class symbol, days and amounts.
  void In(const char* cls, int days, const char* name = "홍길동", const char* head = "홍판서") {
    Row({"31100011", "서울중구청", "", "1", QString::fromUtf8(head), QString::fromUtf8(name), "700101-1234567", "F200",
         "정신분열병", "20080301", QString::fromUtf8(cls), QString::number(days), QString::number(days), "31000",
         "3100", "0", "", "27900"});
  }
  // An outpatient statement: its first and second line.
  void Out(const char* id, int kind, const char* issues = "", int visits = 2) {
    Row({"31100011", "서울중구청", "", QString::number(kind), "홍판서", "김환자", id, "F200", "정신분열병", "20080303",
         QString::number(visits), "4", "13", "2", "5540", "550", "0", "4990"});
    Row({"31100011", "서울중구청", "", QString::number(kind), "홍판서", "김환자", id, "F200", "정신분열병", "20080310",
         "1", "7", QString::fromUtf8(issues), "1", "2770", "270", "0", "2500"});
  }
  static QString Field(const QByteArray& rec, int from, int len) { return Cp949_Decode(rec.mid(from, len)); }

  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<Print_Recorder> rec_;
  std::unique_ptr<FrmTbl5> w_;
};

// --- the QR pages ------------------------------------------------------------------------------

TEST_F(PsyQr, AnEmptyGridPrintsTheHeadAloneThenDone) {
  PsyAidQr_PrintInpatient(*w_);
  ASSERT_EQ(rec_->Jobs().size(), 1u);
  const std::vector<PrintStep> texts = rec_->Jobs()[0].doc.Texts();
  ASSERT_EQ(texts.size(), 2u);
  EXPECT_EQ(texts[0].text, "서식번호 : 08" + QString(73, ' ') + "요양기관번호 :12345678");
  EXPECT_DOUBLE_EQ(texts[0].x, 200);
  EXPECT_DOUBLE_EQ(texts[0].y, 200);
  EXPECT_EQ(texts[1].text, "정신과 정액 의료급여 비용명세서(입원)");
  EXPECT_DOUBLE_EQ(texts[1].y, 600);
  EXPECT_EQ(script_->Messages(), QStringList{"출력완료"});
}

TEST_F(PsyQr, SevenInpatientCodesAPageEachPageAJob) {
  for (int i = 0; i < 8; ++i) In("①", 10);
  PsyAidQrLayout l = PsyAidQr_Codes(G(), true);
  ASSERT_EQ(l.codes.size(), 8u);
  EXPECT_EQ(l.pages, 2);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(l.codes[size_t(i)].page, 1);
    EXPECT_DOUBLE_EQ(l.codes[size_t(i)].y, 2000.0 * (i + 1));
  }
  EXPECT_EQ(l.codes[7].page, 2);
  EXPECT_DOUBLE_EQ(l.codes[7].y, 2000);
  EXPECT_EQ(l.codes[7].serial, 8);
  // rows after the seventh code that do not qualify still open a page with the head alone
  G().SetMaxRows(0);
  for (int i = 0; i < 7; ++i) In("①", 10);
  In("①", 0);
  In("⑦", 0);
  l = PsyAidQr_Codes(G(), true);
  EXPECT_EQ(l.codes.size(), 7u);
  EXPECT_EQ(l.pages, 2);
  PsyAidQr_PrintInpatient(*w_);
  ASSERT_EQ(rec_->Jobs().size(), 2u);
  int images = 0;
  for (const PrintStep& s : rec_->Jobs()[0].doc.Steps()) {
    if (s.kind != PrintStep::Image) continue;
    ++images;
    // in the box of 7500 x 1250 twips at its left edge, as high as the box, its modules square
    EXPECT_DOUBLE_EQ(s.x, 1000);
    EXPECT_DOUBLE_EQ(s.y2 - s.y, 1250);
    EXPECT_DOUBLE_EQ((s.x2 - s.x) * s.image.height(), (s.y2 - s.y) * s.image.width());
  }
  EXPECT_EQ(images, 7);
  EXPECT_EQ(rec_->Jobs()[0].doc.Texts()[2].text, "일련번호 : 1");
  EXPECT_DOUBLE_EQ(rec_->Jobs()[0].doc.Texts()[2].y, 1700);
  EXPECT_EQ(rec_->Jobs()[1].doc.Texts().size(), 2u);
  EXPECT_EQ(script_->Messages(), QStringList{"출력완료"});
}

TEST_F(PsyQr, InpatientRecordFieldsAndTheLeaveDayClassAsADigit) {
  In("②", 10, "가나다라마바사", "가나다라마바사");
  In("⑦", 2);
  const PsyAidQrLayout l = PsyAidQr_Codes(G(), true);
  ASSERT_EQ(l.codes.size(), 2u);
  const QByteArray a = l.codes[0].payload;
  ASSERT_EQ(a.size(), 144);
  EXPECT_EQ(Field(a, 0, 2), "08");
  EXPECT_EQ(Field(a, 2, 8), "12345678");
  EXPECT_EQ(Field(a, 10, 6), "000001");
  EXPECT_EQ(Field(a, 16, 8), "31100011");
  EXPECT_EQ(Field(a, 24, 13), QString(13, ' '));
  EXPECT_EQ(Field(a, 37, 12), "가나다라마바");   // seven double-byte characters cut to six
  EXPECT_EQ(Field(a, 49, 14), "가나다라마바사");  // exactly fourteen bytes
  EXPECT_EQ(Field(a, 63, 13), "7001011234567");
  EXPECT_EQ(Field(a, 76, 5), "F200 ");
  EXPECT_EQ(Field(a, 81, 8), "20080301");
  EXPECT_EQ(Field(a, 89, 3), "010");
  EXPECT_EQ(Field(a, 95, 1), "1");
  EXPECT_EQ(Field(a, 96, 10), "0000031000");
  EXPECT_EQ(Field(a, 106, 10), "0000003100");
  EXPECT_EQ(Field(a, 116, 10), "0000027900");
  EXPECT_EQ(Field(a, 126, 1), "2");
  EXPECT_EQ(Field(a, 143, 1), "M");
  // "⑦" is written as 7: the record keeps its 144 bytes
  const QByteArray b = l.codes[1].payload;
  ASSERT_EQ(b.size(), 144);
  EXPECT_EQ(Field(b, 126, 1), "7");
  EXPECT_EQ(Field(b, 10, 6), "000002");
}

TEST_F(PsyQr, OutpatientStatementsAddRecordsAndSerialsFollowTheSheet) {
  Out("700101-1234567", 1, "20080310-00012,20080311-00003,");
  Out("650505-2222222", 2);
  const PsyAidQrLayout l = PsyAidQr_Codes(G(), false);
  ASSERT_EQ(l.codes.size(), 3u);
  // kind 1: the second row's code (two records) takes the slot in place of the first row's
  EXPECT_EQ(l.codes[0].payload.size(), 279 + 277);
  EXPECT_DOUBLE_EQ(l.codes[0].y, 2000);
  EXPECT_EQ(l.codes[0].serial, 1);
  EXPECT_EQ(Field(l.codes[0].payload, 0, 2), "08");
  EXPECT_EQ(Field(l.codes[0].payload, 279, 2), "12");  // the second record has no form number
  // kind 2: two codes with consecutive serials, the second holding two records
  EXPECT_EQ(l.codes[1].serial, 2);
  EXPECT_EQ(l.codes[2].serial, 3);
  EXPECT_DOUBLE_EQ(l.codes[1].y, 4000);
  EXPECT_DOUBLE_EQ(l.codes[2].y, 6000);
  EXPECT_EQ(l.codes[2].payload.size(), 279 + 277);
  // the second record of the first statement: sums over both rows
  const QByteArray rec = l.codes[0].payload.mid(279);
  EXPECT_EQ(Field(rec, 0, 8), "12345678");
  EXPECT_EQ(Field(rec, 87, 3), "003");          // visit days 2 + 1
  EXPECT_EQ(Field(rec, 90, 3), "004");          // drug days of the first line
  EXPECT_EQ(Field(rec, 93, 3), "003");          // month days
  EXPECT_EQ(Field(rec, 96, 1), "1");
  EXPECT_EQ(Field(rec, 97, 10), "0000008310");  // total
  EXPECT_EQ(Field(rec, 117, 10), "0000007490");  // claim
  EXPECT_EQ(Field(rec, 135, 2), "02");          // prescriptions issued
  EXPECT_EQ(Field(rec, 137, 3), "007");         // prescribed days
  EXPECT_EQ(Field(rec, 140, 6), "000015");      // 12 + 3
  EXPECT_EQ(Field(rec, 146, 13), "2008031000012");
  EXPECT_EQ(Field(rec, 159, 13), "2008031100003");
  EXPECT_EQ(Field(rec, 172, 13), QString(13, '0'));
  EXPECT_EQ(Field(rec, 276, 1), "M");
}

TEST_F(PsyQr, SevenOutpatientSlotsAPageAndACarriedStatementTakesTheFirstSlot) {
  for (int i = 0; i < 3; ++i) Out(QString("70010%1-1234567").arg(i).toLatin1().constData(), 2);
  Out("600101-1234567", 1);
  const PsyAidQrLayout l = PsyAidQr_Codes(G(), false);
  ASSERT_EQ(l.codes.size(), 8u);
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(l.codes[size_t(i)].page, 1);
    EXPECT_DOUBLE_EQ(l.codes[size_t(i)].y, 2000.0 * (i + 1));
  }
  // the kind-1 statement's second row falls on a new page: its first slot, never over the head
  EXPECT_EQ(l.pages, 2);
  EXPECT_EQ(l.codes[7].page, 2);
  EXPECT_DOUBLE_EQ(l.codes[7].y, 2000);
  EXPECT_EQ(l.codes[7].serial, 7);
  EXPECT_EQ(l.codes[7].payload.size(), 279 + 277);
}

TEST_F(PsyQr, SerialsOfTheCodesAreThoseOfTheSheetLines) {
  QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/SpPrintJungsin060.ss2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  root_->WriteFile("c:\\qel\\ss_tab\\SpPrintJungsin060.ss2", f.readAll());
  Out("700101-1234567", 1);
  Out("700101-1234567", 1);
  Out("650505-2222222", 2);
  Out("800808-1111111", 1);
  PageDocument doc;
  QString err;
  std::vector<QByteArray> filled;
  ASSERT_TRUE(PsyAidSheet_Pages(G(), PsyAidSheet::Outpatient060, false, &doc, &err, &filled));
  ASSERT_EQ(filled.size(), 1u);
  Spread sheet;
  ASSERT_TRUE(sheet.LoadFromBytes(filled[0]));
  QStringList onSheet, inCodes;
  for (int r = 9; r <= 48; ++r)
    if (!sheet.GetText(r, 2).isEmpty()) onSheet << sheet.GetText(r, 2);
  for (const PsyAidQrCode& c : PsyAidQr_Codes(G(), false).codes)
    if (!inCodes.contains(QString::number(c.serial))) inCodes << QString::number(c.serial);
  EXPECT_EQ(onSheet, inCodes);
  EXPECT_EQ(inCodes, (QStringList{"1", "2", "3", "4"}));
}

// Printed and scanned, every code of the pages gives back the record the page built for it.
TEST_F(PsyQr, EveryPrintedCodeDecodesToItsRecords) {
  for (int i = 0; i < 4; ++i) Out(QString("70010%1-1234567").arg(i).toLatin1().constData(), 2, "2008031000012-12345,");
  Out("600101-1234567", 1);
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(PsyAidQr_Documents(G(), false, &docs, &err)) << err.toStdString();
  const PsyAidQrLayout layout = PsyAidQr_Codes(G(), false);
  ASSERT_EQ(docs.size(), size_t(layout.pages));
  for (int p = 0; p < layout.pages; ++p) {
    SCOPED_TRACE(p + 1);
    const QString pdf = root_->Local(QStringLiteral("c:\\qel\\print\\qr%1.pdf").arg(p + 1));
    ASSERT_TRUE(Print_ToPdf(docs[size_t(p)], pdf, &err)) << err.toStdString();
    const QList<QByteArray> read = Pdf_Codes(pdf, 600);
    ASSERT_EQ(read.size(), 1);
    // every code placed on the page is read: none lies hidden under another
    qsizetype bytes = 0;
    for (const PsyAidQrCode& c : layout.codes) {
      if (c.page != p + 1) continue;
      EXPECT_TRUE(read[0].contains(c.payload)) << c.y;
      bytes += c.payload.size();
    }
    EXPECT_GT(bytes, 0);
    EXPECT_EQ(read[0].size(), bytes);  // every code of the page read, nothing else
  }
}

// Statements of both kinds, a carried one among them: the placed codes and labels of a page never
// overlap, and every code of the printed page is read back by a scanner.
TEST_F(PsyQr, NoCodeLiesUnderAnother) {
  Out("700101-1234567", 1);
  Out("650505-2222222", 2);
  Out("800808-1111111", 1);
  for (int i = 0; i < 3; ++i) Out(QString("70010%1-1234567").arg(i).toLatin1().constData(), i % 2 + 1);
  std::vector<PageDocument> docs;
  QString err;
  ASSERT_TRUE(PsyAidQr_Documents(G(), false, &docs, &err)) << err.toStdString();
  ASSERT_EQ(docs.size(), 2u);
  const bool scanner = !QStandardPaths::findExecutable("zbarimg").isEmpty();
  for (size_t p = 0; p < docs.size(); ++p) {
    SCOPED_TRACE(p + 1);
    std::vector<QRectF> boxes;
    for (const PrintStep& s : docs[p].Steps()) {
      if (s.kind == PrintStep::Image) boxes.emplace_back(QPointF(s.x, s.y), QPointF(s.x2, s.y2));
      if (s.kind == PrintStep::Text)  // a label's line: 300 twips high from its top
        boxes.emplace_back(QPointF(s.x, s.y), QSizeF(Text_WidthTwips(s.font, s.text), 300));
    }
    for (size_t i = 0; i < boxes.size(); ++i)
      for (size_t j = i + 1; j < boxes.size(); ++j)
        EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " " << j;
    if (!scanner) continue;
    const QString pdf = root_->Local(QStringLiteral("c:\\qel\\print\\over%1.pdf").arg(p + 1));
    ASSERT_TRUE(Print_ToPdf(docs[p], pdf, &err)) << err.toStdString();
    const QList<QByteArray> read = Pdf_Codes(pdf, 600);
    ASSERT_EQ(read.size(), 1);
    qsizetype bytes = 0;
    int codes = 0;
    for (const PrintStep& s : docs[p].Steps()) codes += s.kind == PrintStep::Image;
    for (const PsyAidQrCode& c : PsyAidQr_Codes(G(), false).codes)
      if (c.page == int(p) + 1) bytes += c.payload.size(), --codes;
    EXPECT_EQ(codes, 0);  // one picture a code
    EXPECT_EQ(read[0].size(), bytes);
  }
}

TEST_F(PsyQr, AFailedCodeAbortsThePageInProgressAfterTheEndedOnesPrint) {
  for (int i = 0; i < 6; ++i) Out(QString("70010%1-1234567").arg(i).toLatin1().constData(), 2);
  // one resident's statements add up past what a QR code can carry
  for (int i = 0; i < 12; ++i) Out("600101-1234567", 1);
  PsyAidQr_PrintOutpatient(*w_);
  ASSERT_FALSE(rec_->Jobs().empty());
  const size_t printed = rec_->Jobs().size();
  EXPECT_EQ(script_->Messages(), QStringList{"바코드가 생성되지 않았습니다."});
  EXPECT_EQ(script_->Shown()[0].title, "확인");
  std::vector<PageDocument> docs;
  QString err;
  EXPECT_FALSE(PsyAidQr_Documents(G(), false, &docs, &err));
  EXPECT_EQ(docs.size(), printed);
}

// --- the claim sheet -----------------------------------------------------------------------------

TEST_F(PsyQr, ClaimSheetCountsStatementsAndFillsDigitCells) {
  Out("700101-1234567", 1);
  Out("700101-1234567", 1);
  FrmPrintForm form;
  PsyAidFigures f;
  QString err;
  ASSERT_TRUE(PsyAidClaimSheet_Fill(*w_, form, false, &f, &err));
  EXPECT_EQ(f.count, 1);
  EXPECT_EQ(f.total, 16620);
  const Spread& s = form.Spread5;
  // the count right-aligned in columns 5 to 9 of rows 11 and 13 (outpatient)
  for (int row : {11, 13}) {
    EXPECT_EQ(s.GetText(row, 8), "");
    EXPECT_EQ(s.GetText(row, 9), "1");
  }
  EXPECT_EQ(s.GetText(13, 14), "1");
  EXPECT_EQ(s.GetText(13, 13), "");
  EXPECT_EQ(s.GetText(13, 18), "0");
  EXPECT_EQ(s.GetText(3, 19), "(2008년 03월분)");
  EXPECT_EQ(s.GetText(7, 15), "700101-1234567");
  EXPECT_EQ(s.GetText(4, 20), "   ●1차");
  EXPECT_EQ(s.GetText(8, 28), " ●사립의료급여기관");

  G().SetMaxRows(0);
  Out("700101-1234567", 2);
  Out("700101-1234567", 2);
  G().SetText(1, 18, "1234");
  for (int r = 2; r <= 4; ++r) G().SetText(r, 18, "0");
  FrmPrintForm two;
  ASSERT_TRUE(PsyAidClaimSheet_Fill(*w_, two, true, &f, &err));
  EXPECT_EQ(f.count, 4);
  const Spread& t = two.SpPrint060boho;
  EXPECT_EQ(t.GetText(13, 8), "");
  EXPECT_EQ(t.GetText(13, 9), "4");
  EXPECT_EQ(t.GetText(13, 41), "");  // 1234 in the last four of nine cells
  EXPECT_EQ(t.GetText(13, 42), "1");
  EXPECT_EQ(t.GetText(13, 45), "4");
}

TEST_F(PsyQr, ClaimSheetTemplatesAreTheInstalledLayoutFiles) {
  for (const char* name : {"Spread5", "SpPrint060boho"}) {
    QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/%1.ss2").arg(name));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    root_->WriteFile(QStringLiteral("c:\\qel\\ss_tab\\%1.ss2").arg(name), f.readAll());
  }
  Out("700101-1234567", 1);
  FrmPrintForm form;
  EXPECT_EQ(form.SpPrint060boho.GetText(1, 2), "(별지 제9-1호 서식)");
  EXPECT_EQ(form.SpPrint060boho.GetText(4, 32), "⑤청구단위구분");
  EXPECT_EQ(form.Spread5.GetText(5, 32), " ⑤우편번호");
  EXPECT_EQ(form.Spread5.GetText(10, 45), "일");
  EXPECT_DOUBLE_EQ(form.Spread5.ColWidth(2), 4);
  EXPECT_DOUBLE_EQ(form.SpPrint060boho.RowHeight(37), 25.5);
  QString err;
  ASSERT_TRUE(PsyAidClaimSheet_Fill(*w_, form, true, nullptr, &err));
  EXPECT_EQ(form.SpPrint060boho.GetText(13, 9), "1");
  EXPECT_EQ(form.SpPrint060boho.GetText(13, 4), "2");  // the row number of the form stays
  EXPECT_EQ(form.SpPrint060boho.GetText(32, 30).left(5), "2008년");
  // the reset of the earlier sheet writes its labels back
  ASSERT_TRUE(PsyAidClaimSheet_Fill(*w_, form, false, nullptr, &err));
  EXPECT_EQ(form.Spread5.GetText(4, 20), "   ●1차");
  PrintTemplate_Reset(form, 2);
  EXPECT_EQ(form.Spread5.GetText(4, 20), "    1차");
  EXPECT_EQ(form.Spread5.GetText(13, 9), "");
  EXPECT_EQ(form.Spread5.GetText(10, 9), "일");
}

TEST_F(PsyQr, ClaimSheetMarksByInstitutionKindAndWriterNumber) {
  struct Case {
    const char *s13, *s78;
    int levelCol;
    const char* level;
    int foundCol;
    const char* found;
    const char* jumin;
  } const cases[] = {
      {"03.병원", "7001011234567", 26, "   ●2차", 13, " ●지방공사 및 사립정신요양병원", "700101-1234567"},
      {"04.의원", "700101-1234567", 20, "   ●1차", 28, " ●사립의료급여기관", "700101-1234567"},
      {"31.기타", "", 26, "   ●2차", 0, "", ""},
  };
  Out("700101-1234567", 1);
  for (const Case& c : cases) {
    Setup_Ary(13) = QString::fromUtf8(c.s13);
    Setup_Ary(78) = QString::fromUtf8(c.s78);
    FrmPrintForm form;
    QString err;
    ASSERT_TRUE(PsyAidClaimSheet_Fill(*w_, form, false, nullptr, &err));
    const Spread& s = form.Spread5;
    EXPECT_EQ(s.GetText(4, c.levelCol), QString::fromUtf8(c.level)) << c.s13;
    if (c.foundCol) EXPECT_EQ(s.GetText(8, c.foundCol), QString::fromUtf8(c.found)) << c.s13;
    EXPECT_FALSE(s.GetText(8, 13).contains("●") && s.GetText(8, 28).contains("●"));
    if (!c.foundCol) {
      EXPECT_FALSE(s.GetText(8, 13).contains("●"));
      EXPECT_FALSE(s.GetText(8, 28).contains("●"));
    }
    EXPECT_EQ(s.GetText(7, 15), QString::fromUtf8(c.jumin));
    EXPECT_EQ(s.GetText(31, 33), QString::fromUtf8(c.jumin));
  }
  // an inpatient sheet is always of the second level
  w_->IpWon_ChkBox->setChecked(true);
  Setup_Ary(13) = QStringLiteral("04.의원");
  FrmPrintForm form;
  QString err;
  ASSERT_TRUE(PsyAidClaimSheet_Fill(*w_, form, false, nullptr, &err));
  EXPECT_EQ(form.Spread5.GetText(4, 26), "   ●2차");
  EXPECT_EQ(form.Spread5.GetText(12, 9), "2");  // every inpatient row a statement
}

TEST_F(PsyQr, ClaimButtonChoosesTheFormAndRefusesAFigureTooLong) {
  HookTable t = TableProgram_Hooks();
  Out("700101-1234567", 1);
  // earlier form: the sheet alone
  w_->Command1->click();
  ASSERT_EQ(rec_->Jobs().size(), 1u);
  EXPECT_EQ(script_->Messages(), QStringList{"출력완료"});
  // current form without the report file: the sheet, then the drawn cover sheet with its code
  Setup_Ary(485) = QStringLiteral("YES");
  w_->Command1->click();
  ASSERT_EQ(rec_->Jobs().size(), 3u);
  bool qr = false;
  for (const PrintStep& s : rec_->Jobs()[2].doc.Steps()) qr = qr || s.kind == PrintStep::Image;
  EXPECT_TRUE(qr);
  // with the report file the report prints instead of either template
  root_->WriteFile("C:\\Qel\\RPT\\chunggu1.rpt", "x");
  root_->WriteFile("c:\\qel\\rpt\\chunggu2.json",
                   R"({ "paper": "A4", "unit": "mm", "items": [ { "field": "1YY", "x": 20, "y": 20 } ] })");
  w_->Command1->click();
  ASSERT_EQ(Tbl5_CryRep2.Printed().size(), 1u);
  EXPECT_EQ(Tbl5_CryRep2.Printed()[0].value("25WWAMT1"), "1");
  for (size_t i = 3; i < rec_->Jobs().size(); ++i)
    for (const PrintStep& s : rec_->Jobs()[i].doc.Texts()) EXPECT_NE(s.text, "의료급여비용심사청구서");
  // a claim amount of ten digits refuses the sheet
  Setup_Ary(485) = QString();
  G().SetText(1, 18, "1000000000");
  script_ = std::make_unique<Dialog_Script>();
  const size_t jobs = rec_->Jobs().size();
  w_->Command1->click();
  EXPECT_EQ(rec_->Jobs().size(), jobs);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("청구액 1,000,002,500"));
  t.Clear();
}

}  // namespace psy_aid_qr_test
}  // namespace qel::test
