// The clinic's two address rows on the inpatient receipt: filled between words and printed whole on
// the A4 form, read back from the PDF.
#include <QStandardPaths>
#include <QTemporaryDir>

#include "core/settings.h"
#include "desk/print/class_dmx_sub.h"
#include "platform/print/page_printer.h"
#include "platform/ui/spread.h"
#include "rooms/ys_print.h"
#include "rooms/ys_receipt.h"
#include "tests/desk/print_clinic.h"
#include "tests/rooms/ys_bill_fixture.h"
#include "tests/support/print_check.h"

namespace qel::test::ys_address_test {

class YsAddressTest : public PrintClinic {
 public:
  void SetUp() override {
    PrintClinic::SetUp();
    Clinic_Day();
    Setup_Ary(406) = "00";
    Setup_Ary(12) = "01.내과";
    Setup_Ary(8) = "서울특별시 강남구 테헤란로 123";
    Setup_Ary(9) = "큐엘빌딩 3층";
  }
  static YsBill Bill() { return Ys_SampleBill(1, "10000", "2000"); }
};

TEST_F(YsAddressTest, BothRowsWholeOnTheReceiptAndItsPrint) {
  Spread g;
  Ys_Design(g);
  Ys_Display(g, Bill(), 1);
  // the word that would cross byte 38 ("큐엘빌딩") starts the second row whole
  EXPECT_EQ(g.GetText(37, 4), " 서울특별시 강남구 테헤란로 123");
  EXPECT_EQ(g.GetText(38, 4), " 큐엘빌딩 3층");
  EXPECT_FALSE(g.RowHidden(38));
  QString err;
  ASSERT_TRUE(Printys_New(g, 1, false, &err)) << err.toStdString();
  ASSERT_EQ(recorder_->Jobs().size(), 1u);
  const PageDocument& doc = recorder_->Jobs()[0].doc;
  QString address;
  for (const PrintStep& s : doc.Texts())
    if (s.text.startsWith("서울특별시")) address = s.text;
  EXPECT_EQ(address, "서울특별시 강남구 테헤란로 123 큐엘빌딩 3층");
  if (QStandardPaths::findExecutable("pdftotext").isEmpty()) return;
  QTemporaryDir dir;
  const QString pdf = dir.filePath("ys.pdf");
  ASSERT_TRUE(Print_ToPdf(doc, pdf, &err)) << err.toStdString();
  EXPECT_TRUE(Pdf_Text(pdf).contains("서울특별시 강남구 테헤란로 123 큐엘빌딩 3층")) << Pdf_Text(pdf).toStdString();
}

}  // namespace qel::test::ys_address_test
