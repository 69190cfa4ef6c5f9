// A clinic for the print host: settings of the clinic block, the invoice templates of the demo
// clinic, an empty receipts database, a fixed clock, a message script and a print recorder; a chart
// and a settlement window of models over a fee grid of the fee engine's shape.
#pragma once
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <memory>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "desk/print/frm_printform.h"
#include "desk/print/invoice_sources.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/desk/print_clinic.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class PrintTest : public PrintClinic {
 public:
  void SetUp() override {
    PrintClinic::SetUp();
    Clinic_Day();
    Setup_Ary(12) = "01.내과";
    Setup_Ary(249) = "C:\\QEL\\DB\\RECEIPT";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Receipt, Setup_Ary(249), &e)) << e.text.toStdString();
    for (const char* name : {"외래진료비계산서.ss2", "외래진료비계산서(공급자용).ss2"}) Install_Template(name);
    chart_.chtMask[0] = "1234";
    chart_.chtMask[1] = "20261217";
    chart_.text1 = "홍길동";
    chart_.chtComBo[0] = "01.보험외래";
    chart_.chtComBo[1] = "04.재진";
  }
  void TearDown() override {
    PrintClinic::TearDown();
    Clock_Set(QDateTime());
  }
  void Fee(int row, int col, const QString& v) { chart_.SumPriceSpread().SetText(row, col, v); }
  // The filled sheet of the invoice (the host kept by the test).
  Spread& Fill(bool supplier = false) {
    host_ = std::make_unique<frmPrintform>(&chart_, &desk_);
    EXPECT_TRUE(host_->Invoice_Fill(supplier));
    return host_->vaSpread2;
  }
  QString Cell(int row, int col) { return host_->vaSpread2.GetText(row, col); }

  std::unique_ptr<frmPrintform> host_;
  InvoiceChartModel chart_;
  InvoiceDeskModel desk_;
};

}  // namespace qel::test
