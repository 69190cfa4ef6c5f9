// The outpatient invoice and receipt: the sheet filled from the fee grid and the settlement, its
// routing to the POS or the Windows printer, and the drawing of the Windows-printer forms.
#include <QProcess>
#include <QStandardPaths>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <cmath>

#include "core/ini_files.h"
#include "core/receipt_serial.h"
#include "core/text_width.h"
#include "desk/print/class_dmx_sub.h"
#include "tests/desk/print_fixture.h"
#include "tests/support/print_check.h"

namespace qel::test {

using InvoiceTest = PrintTest;

TEST_F(InvoiceTest, HeaderAndClinicBlock) {
  Spread& s = Fill();
  EXPECT_EQ(Trim(s.GetText(7, 2)), "1234");
  EXPECT_EQ(s.GetText(7, 4), "  홍길동");  // centred in 10
  EXPECT_EQ(Trim(s.GetText(9, 2)), "내과");
  EXPECT_EQ(Trim(s.GetText(9, 6)), "보험외래");
  EXPECT_EQ(Trim(s.GetText(7, 5)), "2026년 12월 17일");
  EXPECT_EQ(Trim(s.GetText(7, 7)), "ㅁ야간  ㅁ공휴일");
  EXPECT_EQ(s.GetText(9, 7), "");  // the fill alone holds no stored number: it shows none
  EXPECT_EQ(s.GetText(36, 4), " 123-45-67890");
  EXPECT_EQ(s.GetText(36, 7), " 행복의원");
  EXPECT_EQ(s.GetText(37, 8), " 김원장");  // setting 432 blank: the head doctor
  EXPECT_EQ(s.GetText(39, 5), "    2026 년   12 월  17 일");
  EXPECT_EQ(s.GetText(11, 3), "진   찰   료");
  EXPECT_EQ(s.GetText(30, 3), "");
  // a short address leaves its second row blank and hidden
  EXPECT_TRUE(s.RowHidden(38));
  EXPECT_FALSE(s.RowHidden(37));
  // and stores none
  EXPECT_EQ(Frmys_Readysno(QDate(2026, 12, 17)), 1);
}

TEST_F(InvoiceTest, KindMarkSealAddressLabelsAndFreeLines) {
  struct Case {
    QString cls, kind, kindText, mark;
  };
  const Case cases[] = {{"00.일반외래", "02.초진심야", "일반외래", "■야간  ㅁ공휴일"},
                        {"17.공상입원", "03.초진공휴", "공상입원", "ㅁ야간  ■공휴일"},
                        {"18.기타", "22.초공+초공", "", "ㅁ야간  ■공휴일"},
                        {"", "", "일반외래", "ㅁ야간  ㅁ공휴일"}};
  for (const Case& c : cases) {
    chart_.chtComBo[0] = c.cls;
    chart_.chtComBo[1] = c.kind;
    Fill();
    EXPECT_EQ(Trim(Cell(9, 6)), c.kindText) << c.cls.toStdString();
    EXPECT_EQ(Trim(Cell(7, 7)), c.mark) << c.kind.toStdString();
  }
  Setup_Ary(432) = "이대표";
  // 19 Hangul syllables and a blank are 39 bytes: the last syllable straddles bytes 38 and 39
  Setup_Ary(8) = QString(9, QChar(0xAC00)) + QChar(0xAC01);
  Setup_Ary(9) = QString(9, QChar(0xAC02));
  Ini_Put("QelChart.ini", "영수증", "임의활용20", "  감사합니다 ");
  Ini_Put("QelChart.ini", "영수증", "임의활용30", "end");
  Ini_Put("QelChart.ini", "영수증항목", "1", "진찰료");
  Fill();
  EXPECT_EQ(Cell(37, 8), " 이대표");
  // the rows break between the words: the second word, which would cross byte 38, starts row 38 whole
  EXPECT_EQ(Cell(37, 4), " " + QString(9, QChar(0xAC00)) + QChar(0xAC01));
  EXPECT_EQ(Cell(38, 4), " " + QString(9, QChar(0xAC02)));
  EXPECT_FALSE(host_->vaSpread2.RowHidden(38));
  EXPECT_EQ(Cell(25, 7), "감사합니다");
  EXPECT_EQ(Cell(35, 7), "END");
  EXPECT_EQ(Cell(26, 7), "");
  EXPECT_EQ(Cell(11, 3), "진찰료");
}

TEST_F(InvoiceTest, CoveredAmountsByClassAndAddOn) {
  struct Case {
    QString cls, addOn, s326;
    int col;               // where the covered amounts land
    QString r11, r14, r17, r20;
  };
  // fee row 2: c4 10001; row 14: c4 1000, c5 333; row 25: c4 500, c5 1000; row 28: c4 100, c5 100
  const Case cases[] = {
      {"01.보험외래", "0", "", 5, " 10,001", " 1,333", " 1,100", " 600"},
      {"01.보험외래", "15", "", 5, " 10,001", " 1,383", " 1,265", " 600"},
      {"00.일반외래", "0", "", 6, " 10,001", " 1,333", " 1,100", " 600"},
      // setting 326 scales the general visit's column 6, truncated to whole won
      {"06.입반입원", "0", "33", 6, " 3,300", " 439", " 363", " 198"},
      // ... and nothing for an insured visit
      {"01.보험외래", "0", "33", 5, " 10,001", " 1,333", " 1,100", " 600"},
  };
  Fee(2, 4, "10001");
  Fee(14, 4, "1000");
  Fee(14, 5, "333");
  Fee(25, 4, "500");
  Fee(25, 5, "1000");
  Fee(28, 4, "100");
  Fee(28, 5, "100");
  for (const Case& c : cases) {
    chart_.chtComBo[0] = c.cls;
    Fee(37, 4, c.addOn);
    Setup_Ary(326) = c.s326;
    Fill();
    const std::string at = (c.cls + " " + c.addOn + " " + c.s326).toStdString();
    EXPECT_EQ(Cell(11, c.col), c.r11) << at;
    EXPECT_EQ(Cell(14, c.col), c.r14) << at;
    EXPECT_EQ(Cell(17, c.col), c.r17) << at;
    EXPECT_EQ(Cell(20, c.col), c.r20) << at;
    EXPECT_EQ(Cell(11, 11 - c.col), " ") << at;  // the other column stays empty
  }
}

TEST_F(InvoiceTest, NonCoveredCategoriesAndTheirRemainder) {
  struct Case {
    int catRow2;       // a second category row
    QString catAmount;
    QString r21;       // the unassigned remainder
    QString total;     // 33:6
    QString paid;      // what the patient paid: the computed total, so no difference row
  };
  // row 43 holds 5,000 non-covered in all; medication (234) takes 3,000
  const Case cases[] = {
      {240, "1000", " 1,000", " 5,000", "5000"},  // tests take 1,000: 1,000 left unassigned
      {240, "4000", " ", " 7,000", "7000"},       // more than is left: "0", never negative
      {252, "500", " 2,000", " 5,000", "5000"},   // fully self-paid: added to the remainder and taken off again
  };
  for (const Case& c : cases) {
    chart_.SumPriceSpread().ClearRange(2, 1, 252, 5, true);
    Fee(43, 4, "4000");
    Fee(43, 5, "1000");
    Fee(234, 4, "3000");
    Fee(c.catRow2, 4, c.catAmount);
    desk_.InPriceSpread().SetText(5, 2, c.paid);
    Fill();
    EXPECT_EQ(Cell(14, 6), " 3,000");
    EXPECT_EQ(Cell(21, 6), c.r21) << c.catRow2 << " " << c.catAmount.toStdString();
    EXPECT_EQ(Cell(33, 6), c.total) << c.catRow2 << " " << c.catAmount.toStdString();
    EXPECT_EQ(Cell(32, 6), " ");
  }
}

TEST_F(InvoiceTest, SettlementAmountsAndWhatWasReceived) {
  Fee(2, 4, "12000");
  Fee(39, 5, "4567");   // patient's co-payment
  Fee(42, 5, "7433");   // insurer's share
  Fee(231, 4, "2000");  // non-covered consultation
  struct Case {
    InvoicePayment pay;
    QString received;  // the received row on the screen
    QString r32, r33, r11, r13, r15, r20, r25;
  };
  // patient total E = Fix((4567 + 2000) / 10) * 10 = 6560; total fee 14,000
  const Case cases[] = {
      {{}, "6560", " ", " 2,000", " 14,000", " 6,560", " ", " 6,560", ""},        // nothing saved: the screen's row
      {{}, "9560", " 3,000", " 5,000", " 17,000", " 9,560", " ", " 9,560", ""},   // 3,000 more: the last non-covered row
      {{true, 6560, 0, 0}, "10000", " ", " 2,000", " 14,000", " 6,560", " ", " 6,560", ""},  // typing in progress never counts
      {{true, 5000, 0, 0}, "5000", " ", " 2,000", " 14,000", " 5,000", " ", " 5,000", ""},   // less: no negative row, the total whole
      {{true, 6560, 4000, 0}, "2560", " ", " 2,000", " 14,000", " 6,560", " 4,000", " 2,560", ""},  // a second settlement
      {{true, 2000, 6000, 4000}, "-4000", " ", " 2,000", " 14,000", " 2,000", " 6,000", " ", "환불금액: 4,000원"},  // a refund
  };
  for (const Case& c : cases) {
    desk_.payment = c.pay;
    desk_.InPriceSpread().SetText(5, 2, c.received);
    Fill();
    const std::string at = (QString::number(c.pay.Total) + "/" + c.received).toStdString();
    EXPECT_EQ(Cell(32, 6), c.r32) << at;
    EXPECT_EQ(Cell(33, 6), c.r33) << at;
    EXPECT_EQ(Cell(11, 8), c.r11) << at;
    EXPECT_EQ(Cell(13, 8), c.r13) << at;
    EXPECT_EQ(Cell(15, 8), c.r15) << at;
    EXPECT_EQ(Cell(20, 8), c.r20) << at;
    EXPECT_EQ(Cell(19, 8), c.r20) << at;
    EXPECT_EQ(Trim(Cell(25, 7)), c.r25) << at;
  }
  desk_.payment = {};
  EXPECT_EQ(Cell(33, 5), " 12,000");
  EXPECT_EQ(Cell(34, 5), " 4,567");
  EXPECT_EQ(Cell(35, 5), " 7,433");
  // a general visit pays no co-payment share in the split
  chart_.chtComBo[0] = "00.일반외래";
  Fill();
  EXPECT_EQ(Cell(34, 5), " ");
}

TEST_F(InvoiceTest, MissingTemplateStopsWithItsNameAndPrintsNothing) {
  QFile::remove(root_->Local("c:\\qel\\ss_tab\\외래진료비계산서(공급자용).ss2"));
  desk_.priceCheck2 = true;
  frmPrintform host(&chart_, &desk_);
  QString port;
  host.PrintSpread2_New(port);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("외래진료비계산서(공급자용).ss2"));
  EXPECT_TRUE(recorder_->Jobs().empty());
}

TEST_F(InvoiceTest, CustomSupplierTemplateOfPrinterIni) {
  QFile f(QStringLiteral(QEL_SOURCE_DIR "/data/demo/ss_tab/외래진료비계산서.ss2"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  QByteArray bytes = f.readAll();
  bytes.replace("외래 진료비 계산서ㆍ영수증", "우리의원 양식");
  root_->WriteFile("c:\\qel\\ss_tab\\our.ss2", bytes);
  Ini_Put("Printer.ini", "외래진료비계산서", "ssTab", " c:\\qel\\ss_tab\\our.ss2 ");
  bool custom = true;
  // use not 1: the supplier template
  EXPECT_EQ(Invoice_ChooseTemplate(true, &custom), Invoice_SupplierTemplatePath());
  EXPECT_FALSE(custom);
  Ini_Put("Printer.ini", "외래진료비계산서", "use", "1");
  EXPECT_EQ(Invoice_ChooseTemplate(false, &custom), Invoice_TemplatePath());
  Spread& s = Fill(true);
  EXPECT_EQ(s.GetText(4, 3), "우리의원 양식");
  s.SetRow(37);
  s.SetCol(13);
  EXPECT_EQ(s.FontSize(), 7);
  Ini_Put("Printer.ini", "외래진료비계산서", "ssTab", "c:\\qel\\ss_tab\\none.ss2");
  EXPECT_EQ(Invoice_ChooseTemplate(true, &custom), Invoice_SupplierTemplatePath());
}

TEST_F(InvoiceTest, RoutingToThePosPortOrTheReceiptPrinter) {
  struct Case {
    QString port;
    bool supplier;
    int jobs;
  };
  const Case cases[] = {{"", false, 1}, {"  ", true, 2}, {"LPT1.", false, 0}, {"LPT1.", true, 0}};
  for (const Case& c : cases) {
    recorder_->Clear();
    desk_.priceCheck2 = c.supplier;
    frmPrintform host(&chart_, &desk_);
    QString port = c.port;
    host.PrintSpread2_New(port);
    int docs = 0, raws = 0;
    for (const PrintJob& j : recorder_->Jobs()) {
      if (j.raw) {
        ++raws;
        EXPECT_EQ(j.port, "LPT1.");
      } else {
        ++docs;
        EXPECT_EQ(j.doc.PageCount(), 1);
      }
    }
    // a POS port: the POS receipt alone, even with the supplier copy ticked
    EXPECT_EQ(docs, c.jobs) << c.port.toStdString() << c.supplier;
    EXPECT_EQ(raws, c.jobs == 0 ? 1 : 0) << c.port.toStdString() << c.supplier;
    if (c.jobs == 2) {
      auto title = [](const PageDocument& d) { return d.Texts().front().text; };
      EXPECT_EQ(title(recorder_->Jobs()[0].doc), "외래 진료비 계산서ㆍ영수증");
      EXPECT_EQ(title(recorder_->Jobs()[1].doc), "외래진료비계산서(공급자용)");
    }
  }
}

TEST_F(InvoiceTest, APrinterFailureIsToldAndNoSecondCopyFollows) {
  desk_.priceCheck2 = true;
  recorder_->FailWith("프린터 오류");
  frmPrintform host(&chart_, &desk_);
  QString port;
  host.PrintSpread2_New(port);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("프린터 오류"));
}

// ---------------------------------------------------------------------------------------------
// the drawing

// The text steps at a place, in character units from the page origin.
std::vector<PrintStep> At(const PageDocument& d, double x, double y) {
  std::vector<PrintStep> out;
  for (const PrintStep& s : d.Texts())
    if (std::abs(d.FromTwipsX(s.x) - x) < 1e-6 && std::abs(d.FromTwipsY(s.y) - y) < 1e-6) out.push_back(s);
  return out;
}
QString TextAt(const PageDocument& d, double x, double y) {
  const auto s = At(d, x, y);
  return s.empty() ? QStringLiteral("<none>") : s.front().text;
}

TEST_F(InvoiceTest, FullFormTitleValuesAndAmounts) {
  Spread s(40, 8);
  s.SetText(4, 3, "입원 진료비 계산서");
  s.SetText(4, 4, "  ");
  s.SetText(7, 2, "  1234 ");
  s.SetText(9, 3, "내과");
  s.SetText(11, 5, " 1,234,567");
  s.SetText(11, 6, " ");
  s.SetText(12, 5, "0");
  s.SetText(14, 6, "abc");
  s.SetText(34, 5, " 4,000");
  s.SetText(34, 6, " 9,999");
  s.SetText(35, 5, " 100");
  s.SetText(25, 7, "   자유 문구");
  s.SetText(13, 8, " 6,560");
  s.SetText(21, 8, " 소득공제 ");
  PageDocument d = YoungSu_Document(s, 0, 0);
  EXPECT_EQ(d.PageCount(), 1);
  // (4, 4) blank: the title of (4, 3) from dx 15, size 12 bold; the rest at 9
  const auto title = At(d, 15, 2);
  ASSERT_EQ(title.size(), 1u);
  EXPECT_EQ(title[0].text, "입원 진료비 계산서");
  EXPECT_EQ(title[0].font.size, 12);
  EXPECT_TRUE(title[0].font.bold);
  EXPECT_EQ(title[0].font.name, "돋움체");
  EXPECT_EQ(At(d, 6, 5.5)[0].font.size, 9);
  EXPECT_EQ(TextAt(d, 6, 5.5), "1234");
  EXPECT_EQ(TextAt(d, 6, 8.5), "내과");
  EXPECT_EQ(TextAt(d, 25, 11.5), "   1,234,567");  // 12 characters, right-aligned
  EXPECT_EQ(TextAt(d, 42, 11.5), "<none>");         // blank
  EXPECT_EQ(TextAt(d, 25, 13), "<none>");           // zero
  EXPECT_EQ(TextAt(d, 42, 16), "abc");              // no number: as it stands
  EXPECT_EQ(TextAt(d, 25, 46), "       4,000");
  EXPECT_EQ(TextAt(d, 42, 46), "<none>");  // rows 34 and 35: the covered amount only
  EXPECT_EQ(TextAt(d, 25, 47.5), "         100");
  EXPECT_EQ(TextAt(d, 59, 30), "   자유 문구");  // leading blanks kept
  EXPECT_EQ(TextAt(d, 76, 14), "       6,560");
  EXPECT_EQ(TextAt(d, 76, 23.5), "소득공제");
  EXPECT_EQ(TextAt(d, 11, 11.5), "진    찰    료");
  EXPECT_EQ(TextAt(d, 13, 44.5), "계");
  // the title of (4, 4) from dx 25, moved by the origin
  s.SetText(4, 4, "외래 진료비 계산서ㆍ영수증");
  PageDocument moved = YoungSu_Document(s, 2, 1);
  EXPECT_EQ(TextAt(moved, 27, 3), "외래 진료비 계산서ㆍ영수증");
  EXPECT_EQ(TextAt(moved, 8, 6.5), "1234");
}

TEST_F(InvoiceTest, SimplifiedFormFilledAndForHandwriting) {
  Spread s(20, 6);
  s.SetText(3, 2, "간이 외래 진료비 계산서ㆍ영수증");
  s.SetText(6, 2, "홍길동");
  s.SetText(6, 3, "2026-12-17");
  s.SetText(6, 4, "■야간 □공휴일");
  s.SetText(8, 5, "4567");
  s.SetText(14, 5, "6,560");
  s.SetText(18, 3, "2026-12-17");
  PageDocument filled = YoungSuGani_Document(s, 0, 0, 0);
  PageDocument blank = YoungSuGani_Document(s, 0, 0, 1);
  EXPECT_EQ(At(filled, 13, 2)[0].font.name, "굴림체");
  EXPECT_EQ(TextAt(filled, 20, 5.5), "2026-12-17");
  EXPECT_EQ(TextAt(filled, 39, 5.5), "■야간 □공휴일");
  EXPECT_EQ(TextAt(filled, 42, 8.5), "       4,567");
  EXPECT_EQ(TextAt(filled, 42, 17.5), "       6,560");
  EXPECT_EQ(TextAt(blank, 6, 5.5), "홍길동");
  EXPECT_EQ(TextAt(blank, 20, 5.5), "<none>");
  EXPECT_EQ(TextAt(blank, 39, 5.5), "□야간 □공휴일");
  EXPECT_EQ(TextAt(blank, 42, 8.5), "<none>");
  EXPECT_EQ(TextAt(blank, 42, 17.5), "<none>");
  EXPECT_EQ(TextAt(blank, 20, 22.5), "     년     월     일");
  EXPECT_EQ(blank.PageCount(), 1);
}

// The demo visit's invoice as a PDF, its texts read back where they were drawn.
TEST_F(InvoiceTest, DemoVisitInvoiceAsPdf) {
  Fee(2, 4, "12000");
  Fee(39, 5, "3600");
  Fee(42, 5, "8400");
  desk_.InPriceSpread().SetText(5, 2, "3600");
  Spread& s = Fill();
  s.SetText(4, 4, "외래 진료비 계산서ㆍ영수증");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("invoice.pdf");
  QString err;
  ASSERT_TRUE(Print_ToPdf(YoungSu_Document(s, 0, 0), pdf, &err)) << err.toStdString();
  QProcess p;
  p.start("pdftotext", {"-bbox", pdf, "-"});
  ASSERT_TRUE(p.waitForFinished(20000));
  const QString html = QString::fromUtf8(p.readAllStandardOutput());
  // each word with its box in points (1/72 inch): a character column is 6 points, a line 12
  auto place = [&](const QString& word, double* x, double* y) {
    // a word's box starts at its first letter: the blanks before it are gaps, not glyphs
    const int at = html.indexOf(word + "</word>");
    if (at < 0) return false;
    const int start = html.lastIndexOf("<word", at);
    const QString tag = html.mid(start, at - start);
    QRegularExpression re("xMin=\"([0-9.]+)\" yMin=\"([0-9.]+)\"");
    const auto m = re.match(tag);
    *x = m.captured(1).toDouble();
    *y = m.captured(2).toDouble();
    return m.hasMatch();
  };
  double x1, y1, x2, y2, x3, y3;
  ASSERT_TRUE(place("1234", &x1, &y1)) << html.left(2000).toStdString();
  ASSERT_TRUE(place("12,000", &x2, &y2));
  ASSERT_TRUE(place("행복의원", &x3, &y3));
  // chart number at (6, 5.5), the covered consultation's field at (25, 11.5) with its amount
  // right-aligned 4.5 columns in, clinic at (59, 49): a character column is 6 points, a line 12
  EXPECT_NEAR((x2 - x1) / 6, 23.5, 0.2);
  EXPECT_NEAR((y2 - y1) / 12, 6, 0.1);
  EXPECT_NEAR((x3 - x1) / 6, 53, 0.2);
  EXPECT_NEAR((y3 - y1) / 12, 43.5, 0.1);
  EXPECT_TRUE(html.contains(">홍길동<"));
}

// The invoice prints a number only as it is stored: the day's next serial taken by its own write, or
// the one the settlement handed it.
TEST_F(InvoiceTest, ItPrintsTheNumberItStoresOrTheOneHandedToIt) {
  QString err;
  ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), {}, nullptr, &err), 1);
  ASSERT_EQ(Receipt_AddHeader(QDate(2026, 12, 17), {}, nullptr, &err), 2);
  host_ = std::make_unique<frmPrintform>(&chart_, &desk_);
  QString port;
  host_->PrintSpread2_New(port);
  EXPECT_EQ(Trim(Cell(9, 7)), "20261217-3");
  EXPECT_EQ(host_->Receipt().hno, "20261217-3");
  auto db = Database::Open("C:\\QEL\\DB\\RECEIPT.mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT HNo || '/' || hpno || '/' || hpnm FROM Incmnh WHERE HCount = 3").toString(),
            "20261217-3/1234/홍길동");
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  EXPECT_EQ(TextAt(recorder_->Jobs()[0].doc, 76, 8.5), "20261217-3");
  // handed a stored receipt: printed as it is, nothing more stored
  StoredReceipt handed{QDate(2026, 12, 17), 2, "20261217-2"};
  host_ = std::make_unique<frmPrintform>(&chart_, &desk_);
  host_->Receipt_Share(&handed);
  host_->PrintSpread2_New(port);
  EXPECT_EQ(Trim(Cell(9, 7)), "20261217-2");
  EXPECT_EQ(db->Scalar("SELECT COUNT(*) FROM Incmnh").toInt(), 3);
}


// The demo clinic's address of two rows whole on the A4 invoice, read back from the PDF, and the
// department the receipt-printer slip prints; an address too long for the row's one line goes on two
// smaller lines that still read.
TEST_F(InvoiceTest, TheWholeAddressAndTheDepartmentOnTheA4Invoice) {
  Setup_Ary(8) = "서울특별시 강남구 테헤란로 123";
  Setup_Ary(9) = "큐엘빌딩 3층";
  Fee(2, 4, "12000");
  host_ = std::make_unique<frmPrintform>(&chart_, &desk_);
  QString port;
  host_->PrintSpread2_New(port);
  EXPECT_EQ(Cell(37, 4), " 서울특별시 강남구 테헤란로 123");
  EXPECT_EQ(Cell(38, 4), " 큐엘빌딩 3층");
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  const PageDocument& doc = recorder_->Jobs()[0].doc;
  EXPECT_EQ(TextAt(doc, 25, 50.5), "서울특별시 강남구 테헤란로 123 큐엘빌딩 3층");
  EXPECT_EQ(TextAt(doc, 6, 8.5), "내과");
  EXPECT_EQ(Print_Problems(doc, 8).toStdString(), "");
  QTemporaryDir dir;
  const QString pdf = dir.filePath("invoice.pdf");
  QString err;
  ASSERT_TRUE(Print_ToPdf(doc, pdf, &err)) << err.toStdString();
  if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    const QString text = Pdf_Text(pdf);
    EXPECT_TRUE(text.contains("서울특별시 강남구 테헤란로 123 큐엘빌딩 3층")) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("진 료\\s+과 목\\s+질병군"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression("\\n\\s*내과\\s"))) << text.toStdString();
    EXPECT_TRUE(text.contains("20261217-1"));
  }
  // 96 bytes: two lines of the row, each whole words
  Setup_Ary(8) = "경상북도 울릉군 울릉읍 독도이사부길 아주먼동네 어느마을 큰길";
  Setup_Ary(9) = "가나다라빌딩 별관 지하 1층 안쪽 끝방";
  recorder_->Clear();
  host_ = std::make_unique<frmPrintform>(&chart_, &desk_);
  host_->PrintSpread2_New(port);
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  const PageDocument& two = recorder_->Jobs()[0].doc;
  EXPECT_EQ(TextAt(two, 25, 50.05), "경상북도 울릉군 울릉읍 독도이사부길");
  EXPECT_EQ(TextAt(two, 25, 50.75), "아주먼동네 어느마을 큰길 가나다라빌딩 별관 지하 1층 안쪽 끝방");
  EXPECT_EQ(Print_Problems(two, 8).toStdString(), "");
}
}  // namespace qel::test
