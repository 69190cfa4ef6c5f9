/*
 * Resolves the claim list through the index globals and backs the model window with grids and
 * texts held in maps, creating each grid when it is first asked for.
 */
#include "fee/fee_window.h"

#include "fee/fee_grid.h"
#include "platform/ui/spread.h"

namespace qel {

Spread* FeeWindow::ClaimList() { return ChoSpread(AskIdx_List); }

FeeModelWindow::FeeModelWindow(QString name) : name_(std::move(name)) {}

// Defined here because destroying the owned grids needs the complete Spread type, which the header
// only declares.
FeeModelWindow::~FeeModelWindow() = default;

Spread* FeeModelWindow::SumPriceSpread() {
  if (!sumPrice_) {
    sumPrice_ = std::make_unique<Spread>();
    SumPrice_GridShape(*sumPrice_);
  }
  return sumPrice_.get();
}

Spread* FeeModelWindow::EdiMemo() {
  if (!ediMemo_) {
    ediMemo_ = std::make_unique<Spread>();
    EdiMemo_GridShape(*ediMemo_);
  }
  return ediMemo_.get();
}

// The reference fills the map slot in place; later insertions leave returned pointers valid.
Spread* FeeModelWindow::Grid(Grids& grids, int index) {
  auto& g = grids[index];
  if (!g) g = std::make_unique<Spread>();
  return g.get();
}

QString FeeModelWindow::AskComBo(int index) const {
  const auto it = combo_.find(index);
  return it == combo_.end() ? QString() : it->second;
}

QString FeeModelWindow::ChtMask(int index) const {
  const auto it = mask_.find(index);
  return it == mask_.end() ? QString() : it->second;
}

}  // namespace qel
