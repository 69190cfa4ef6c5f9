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

// Builds four desk windows and gives a shared check a pointer to one date box at a time. Each
// table row holds the window's title, a function that makes the window and picks a box by index,
// and the number of boxes to try.
class DeskDateBoxes : public DateBoxTest {};

TEST_F(DeskDateBoxes, TypedOrRefusedNamingTheBox) {
  // Declared before the host, which keeps a plain pointer to it, so the grid is destroyed after
  // the host.
  Spread grid;
  PaymentHost host;
  host.grid = &grid;
  Expect_WindowDatesTyped({
      {"수납 목록", [](QDateEdit** box, int i) {
         // The index runs over three arrays in turn: 4 picks EndComBoDay[1], 7 picks Dateys[1].
         auto w = std::make_unique<frmList>();
         *box = i < 3 ? w->StartComBoDay[size_t(i)] : i < 6 ? w->EndComBoDay[size_t(i - 3)] : w->Dateys[size_t(i - 6)];
         // The box is picked before this move, which leaves w null.
         return std::unique_ptr<QWidget>(std::move(w));
       }, 8},
      {"현금영수증", [&host](QDateEdit** box, int) { auto w = std::make_unique<frmPayment>(host); *box = w->DatePayment; return std::unique_ptr<QWidget>(std::move(w)); }, 1},
      {"현금영수증 일괄", [&host](QDateEdit** box, int) {
         // The constructor takes a callback; an empty one will do, as only the date box is used
         // here.
         auto w = std::make_unique<frmPaymentList>(host, [](const QDate&, int32_t) {});
         *box = w->FDate;
         return std::unique_ptr<QWidget>(std::move(w));
       }, 1},
      {"카드", [](QDateEdit** box, int i) { auto w = std::make_unique<FrmCard>(); *box = w->DateCombo_CardSer[size_t(i)]; return std::unique_ptr<QWidget>(std::move(w)); }, 2},
  }, *script_);
}

}  // namespace desk_date_boxes_test
}  // namespace qel::test
