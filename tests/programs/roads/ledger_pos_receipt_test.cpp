// The demo's outpatient receipt from the payment ledger on the POS printer: the item rows the full
// receipt view itemises from the visits' stored amounts are the rows the printer gets.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QLocale>
#include <QPushButton>
#include <QTabWidget>
#include <QTest>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/ledger/frm_list.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/win/codepage.h"
#include "tests/programs/roads/demo_fixture.h"

namespace qel::test {
namespace ledger_pos_receipt_test {

class LedgerPosReceipt : public DemoRoads {
 protected:
  void TearDown() override {
    Hand_ChartNo.clear();
    Hand_Ymd.clear();
    Hand_Mode = -1;
    DemoRoads::TearDown();
  }
};

QString Amount(const QString& cell) {
  const int64_t v = int64_t(Val(Trim(cell).remove(',')));
  return v == 0 ? QString() : QLocale(QLocale::English).toString(qlonglong(v));
}

// Patient 1's visit of the demo's first day, its full receipt saved and printed on "0.LPT1:Pos Printer".
TEST_F(LedgerPosReceipt, FullReceiptPrintsTheItemAmountsTheViewShows) {
  ASSERT_TRUE(Load_Setup());
  Hand_Mode = 1;
  Hand_ChartNo = "1";
  Hand_Ymd = "20261102";
  Hand_AddReserve = false;
  Dialog_Script script;
  frmList w;
  w.show();
  w.Form_Activate();
  QTest::mouseClick(w.SSCommand2, Qt::LeftButton);  // "영수증"
  w.SSTab2->setCurrentIndex(2);
  w.YoungSuComBo->setCurrentIndex(0);
  w.Check5->setChecked(false);
  Spread& sw = *w.Spyswe;
  // the view itemises the visit: the consultation row and the total are filled
  ASSERT_FALSE(Trim(sw.GetText(11, 5)).isEmpty()) << "진찰료 of the view";
  ASSERT_FALSE(Trim(sw.GetText(33, 5)).isEmpty()) << "계 of the view";

  script.Answer(vbNo);  // "영수증을 출력할까요?" after the save
  QTest::mouseClick(w.Cmdys[0], Qt::LeftButton);  // "저장"
  ASSERT_TRUE(w.Receipt_Stored()) << script.Messages().join("|").toStdString();
  w.PrintComBo->setCurrentIndex(0);
  Print_Recorder rec;
  w.SSCommand3_Click();
  ASSERT_EQ(rec.Jobs().size(), 1u);
  ASSERT_TRUE(rec.Jobs()[0].raw);
  const QStringList lines = Cp949_Decode(rec.Jobs()[0].bytes).split(QStringLiteral("\r\n"));

  // every item row the view fills is printed with the view's amounts; 계 as the view totals it
  int items = 0;
  for (int r = 11; r <= 33; ++r) {
    const QString covered = Amount(sw.GetText(r, 5)), other = Amount(sw.GetText(r, 6));
    if (covered.isEmpty() && other.isEmpty()) continue;
    const QString label = r == 33 ? QStringLiteral("계") : Str_CutByte(Trim(sw.GetText(r, 3)) + QString(16, ' '), 16);
    auto line = std::find_if(lines.begin(), lines.end(), [&](const QString& l) { return l.startsWith(label); });
    ASSERT_NE(line, lines.end()) << "row " << r;
    const QString fields = line->mid(line->indexOf('[') + 1);
    EXPECT_TRUE(covered.isEmpty() || fields.contains(covered)) << r << ": " << line->toStdString();
    EXPECT_TRUE(other.isEmpty() || fields.contains(other)) << r << ": " << line->toStdString();
    if (r < 33) ++items;
  }
  EXPECT_GE(items, 1);
  w.close();
}

}  // namespace ledger_pos_receipt_test
}  // namespace qel::test
