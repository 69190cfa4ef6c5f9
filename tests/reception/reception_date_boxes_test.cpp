// The reception's date boxes take a date typed by keyboard however the box was entered, or refuse it
// with a message naming the box.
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
#include "reception/frm_person_cnt.h"
#include "reception/frm_vc.h"

namespace qel::test {
namespace reception_date_boxes_test {

class ReceptionDateBoxes : public ::testing::Test {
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
  std::function<std::unique_ptr<QWidget>(QDateEdit**)> open;
};

TEST_F(ReceptionDateBoxes, TypedOrRefusedNamingTheBox) {
  const BoxCase cases[] = {
      {"진료비 정보", [](QDateEdit** box) { auto w = std::make_unique<frmPersonCnt>(); *box = w->FDate; return std::unique_ptr<QWidget>(std::move(w)); }},
      {"비주얼 진료카드", [](QDateEdit** box) { auto w = std::make_unique<FrmVc>("1001", QStringLiteral("홍길동"), nullptr); *box = w->DateVc; return std::unique_ptr<QWidget>(std::move(w)); }},
  };
  for (const BoxCase& c : cases) {
    SCOPED_TRACE(c.name);
    QDateEdit* box = nullptr;
    std::unique_ptr<QWidget> w = c.open(&box);
    Expect_DateTypedOrRefused(*w, box, *script_, true);
  }
}

}  // namespace reception_date_boxes_test
}  // namespace qel::test
