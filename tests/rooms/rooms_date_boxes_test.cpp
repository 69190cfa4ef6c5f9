// The rooms' date boxes take a date typed by keyboard however the box was entered, or refuse it with a
// message naming the box; the x-ray report's empty boxes take a typed date and stay empty on a refusal.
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
#include "rooms/frm_xray_report.h"
#include "rooms/frmipinf.h"
#include "rooms/frmys.h"

namespace qel::test {
namespace rooms_date_boxes_test {

class RoomsDateBoxes : public DateBoxTest {
 protected:
  void SetUp() override {
    DateBoxTest::SetUp();
    // the ward's grid layout and past-chart panel come from the chart's table: stand-ins that do nothing
    Frmipinf_Hooks.IpInf_Design = [](Spread&) {};
    Frmipinf_Hooks.Months_Mark = [](FrmIpInf&, const QString&) {};
    Frmipinf_Hooks.PastChart = [](FrmIpInf&, const QString&, const QString&) {};
    Frmipinf_Hooks.Month_Clicked = [](const Spread&, int, int) { return QString(); };
  }
  void TearDown() override {
    Frmipinf_Hooks = {};
    DateBoxTest::TearDown();
  }
};

TEST_F(RoomsDateBoxes, TypedOrRefusedNamingTheBox) {
  Expect_WindowDatesTyped({
      {"입원 영수증", [](QDateEdit** box, int i) { auto w = std::make_unique<Frmys>(YsBill{}); *box = w->Dateys[size_t(i)]; return std::unique_ptr<QWidget>(std::move(w)); }, 2},
      {"입원정보", [](QDateEdit** box, int i) { auto w = std::make_unique<FrmIpInf>(); *box = i == 0 ? w->IpStartDay : w->CurDay; return std::unique_ptr<QWidget>(std::move(w)); }, 2},
      {"판독소견", [](QDateEdit** box, int i) { auto w = std::make_unique<Frm_XrayReport>(); *box = i < 2 ? w->DateCombo_R[size_t(i)] : w->DateCombo_OrderList[size_t(i - 2)]; return std::unique_ptr<QWidget>(std::move(w)); }, 4},
  }, *script_);
}

// An empty x-ray date box (no date yet) takes a typed date; a refused one leaves it empty.
TEST_F(RoomsDateBoxes, EmptyXrayBoxTakesATypedDate) {
  Frm_XrayReport w;
  w.show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  struct Case {
    const char* typed;
    QString ymd;
  };
  const Case cases[] = {{"20261101", "20261101"}, {"20261331", ""}};
  for (QDateEdit* box : {w.DateCombo_R[0], w.DateCombo_OrderList[1]})
    for (const Case& c : cases) {
      box->setDate(box->minimumDate());
      DateBox_PageShow(box);
      DateBox_Enter(w, box, DateBoxEntry::ClickFromOther);
      Type_Keys(QString::fromLatin1(c.typed));
      QTest::qWait(0);
      const QString ymd = box->date() == box->minimumDate() ? QString() : box->date().toString("yyyyMMdd");
      EXPECT_EQ(ymd, c.ymd) << box->objectName().toStdString() << " " << c.typed;
      EXPECT_EQ(box->text().trimmed().isEmpty(), c.ymd.isEmpty()) << box->objectName().toStdString();
    }
}

}  // namespace rooms_date_boxes_test
}  // namespace qel::test
