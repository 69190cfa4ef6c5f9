// The receivable banners count what the visit rows still hold to collect: a visit priced again after
// its payment (the chart put it back to unsettled) owes its amounts less its own part of the payment.
#include "reception/misu_banner.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

class MisuRowsTest : public VisitTest {
 public:
  FakeForm form;
};

TEST_F(MisuRowsTest, ARowPricedAgainAfterItsPaymentShowsTheRestAsReceivable) {
  struct Case {
    const char* what;
    int sw1, bPrice, biPrice, sPrice, iPrice, dc, mPrice;
    int owed;  // what the row adds to its receivable
  };
  const std::vector<Case> cases = {
      {"priced again after the payment", 1, 6600, 0, 6100, 0, 0, 0, 500},
      {"priced again, with non-covered", 1, 6600, 1000, 7100, 0, 0, 0, 500},
      {"priced again, arrears paid in with it", 1, 6600, 0, 9100, 3000, 0, 0, 500},
      {"priced again, discount and receivable", 1, 6600, 0, 5000, 0, 100, 1000, 500},
      {"priced lower again", 1, 6000, 0, 6100, 0, 0, 0, 0},
      {"settled with a rounded payment", 9, 6650, 0, 6600, 0, 0, 0, 0},
      {"never paid yet", 1, 6600, 0, 0, 0, 0, 0, 0},
  };
  MakeList("2024");
  for (size_t i = 0; i < cases.size(); ++i) {
    const Case& c = cases[i];
    const QString code = QString::number(2000 + int(i));
    AddVisit("20240301", code,
             {{"sw1", c.sw1}, {"BPrice", c.bPrice}, {"BiPrice", c.biPrice}, {"SPrice", c.sPrice}, {"IPrice", c.iPrice},
              {"Dc", c.dc}, {"MPrice", c.mPrice}});
    FakeForm f;
    f.mask[0] = code;
    f.mask[1] = "20240305";
    // the grid as its loader fills it from the row: its receivable and the arrears paid in
    f.grids[4].SetText(1, kPayDate, "2024-03-01");
    f.grids[4].SetText(1, kPayMPrice, QString::number(c.mPrice));
    f.grids[4].SetText(1, kPayIPrice, QString::number(c.iPrice));
    Misu_Show(f);
    const int64_t grid = int64_t(c.mPrice) - c.iPrice;
    const int64_t shown = std::max<int64_t>(0, grid + c.owed);
    EXPECT_EQ(f.misu, Currency::FromWon(shown)) << c.what;
    Misu_Refresh(f);
    EXPECT_EQ(f.misu, Currency::FromWon(shown)) << c.what;
  }
}

TEST_F(MisuRowsTest, TheFamilyBannerCountsTheRestOfARowPricedAgain) {
  MakeList("2024");
  AddVisit("20240301", "3001", {{"sw1", 1}, {"BPrice", 6600}, {"SPrice", 6100}});
  AddVisit("20240302", "3002", {{"sw1", 9}, {"BPrice", 6600}, {"SPrice", 6100}, {"MPrice", 500}});
  Spread& family = form.grids[1];
  family.SetText(1, 1, "김하나");
  family.SetText(1, 3, "3001");
  family.SetText(2, 1, "김두리");
  family.SetText(2, 3, "3002");
  FamilyMisu_Show(form);
  EXPECT_EQ(form.panel23, "미수자:,김하나,김두리[가족 총미수금:1000]");
}

}  // namespace
}  // namespace qel::test
