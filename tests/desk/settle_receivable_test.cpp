// The settlement's receivable counts what a visit priced again after its payment still owes, as the
// reception's banner does, and leaves out the visit being settled, whose rest this settlement asks.
#include "desk/settlement/price_model.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

class SettleReceivableTest : public VisitTest {};

TEST_F(SettleReceivableTest, AVisitPricedAgainAfterItsPaymentOwesItsRestElsewhere) {
  MakeList("2024");
  // settled with 500 left owed; then priced again after its 6,100 payment and never settled again
  AddVisit("20240301", "4001", {{"sw1", 9}, {"BPrice", 3000}, {"SPrice", 2500}, {"MPrice", 500}});
  AddVisit("20240302", "4001", {{"sw1", 1}, {"BPrice", 6600}, {"SPrice", 6100}});
  AddVisit("20240305", "4001", {{"sw1", 1}, {"BPrice", 4000}});
  struct Case {
    const char* visit;
    int64_t shown;
  };
  for (const Case& c : {Case{"20240305", 1000}, Case{"20240302", 500}, Case{"", 1000}}) {
    SCOPED_TRACE(c.visit);
    EXPECT_EQ(Misu_Total("4001", c.visit), c.shown);
  }
}

}  // namespace
}  // namespace qel::test
