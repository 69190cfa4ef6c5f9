// The desk's date boxes take a date typed by keyboard however the box was entered, or refuse it with
// a message naming the box.
#include <gtest/gtest.h>

#include <QDateEdit>
#include <functional>
#include <memory>

#include "core/record_store.h"
#include "core/settings.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "tests/support/date_box.h"
#include "tests/support/temp_root.h"
#include "desk/card/frm_card.h"
#include "desk/cashreceipt/frm_payment.h"
#include "desk/cashreceipt/frm_payment_list.h"
#include "desk/ledger/frm_list.h"
#include "platform/ui/spread.h"

namespace qel::test {
namespace desk_date_boxes_test {

class DeskDateBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Clock_Set(QDateTime(QDate(2026, 12, 18), QTime(9, 0)));
    root_ = std::make_unique<TempRoot>(true);
    ASSERT_TRUE(Load_Setup());
    script_ = std::make_unique<Dialog_Script>();
  }
  void TearDown() override {
    script_.reset();
    Data_CloseAll();
    root_.reset();
    Setup_Ary.Clear();
    Clock_Set(QDateTime());
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
};

struct BoxCase {
  const char* name;
  std::function<std::unique_ptr<QWidget>(QDateEdit**, int)> open;
  int boxes;
};

TEST_F(DeskDateBoxes, TypedOrRefusedNamingTheBox) {
  Spread grid;
  PaymentHost host;
  host.grid = &grid;
  const BoxCase cases[] = {
      {"수납 목록", [](QDateEdit** box, int i) {
         auto w = std::make_unique<frmList>();
         *box = i < 3 ? w->StartComBoDay[size_t(i)] : i < 6 ? w->EndComBoDay[size_t(i - 3)] : w->Dateys[size_t(i - 6)];
         return std::unique_ptr<QWidget>(std::move(w));
       }, 8},
      {"현금영수증", [&host](QDateEdit** box, int) { auto w = std::make_unique<frmPayment>(host); *box = w->DatePayment; return std::unique_ptr<QWidget>(std::move(w)); }, 1},
      {"현금영수증 일괄", [&host](QDateEdit** box, int) {
         auto w = std::make_unique<frmPaymentList>(host, [](const QDate&, int32_t) {});
         *box = w->FDate;
         return std::unique_ptr<QWidget>(std::move(w));
       }, 1},
      {"카드", [](QDateEdit** box, int i) { auto w = std::make_unique<FrmCard>(); *box = w->DateCombo_CardSer[size_t(i)]; return std::unique_ptr<QWidget>(std::move(w)); }, 2},
  };
  for (const BoxCase& c : cases)
    for (int i = 0; i < c.boxes; ++i) {
      SCOPED_TRACE(std::string(c.name) + " " + std::to_string(i));
      QDateEdit* box = nullptr;
      std::unique_ptr<QWidget> w = c.open(&box, i);
      Expect_DateTypedOrRefused(*w, box, *script_, true);
    }
}

}  // namespace desk_date_boxes_test
}  // namespace qel::test
