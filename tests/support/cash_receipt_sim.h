// The cash-receipt client's simulator installed as the demo installs it: its mark at the component's
// path under the test's QEL_ROOT, its calls forgotten. Tests of the client's roads call it in SetUp;
// without it the window meets no component and tells so.
#pragma once
#include "platform/outside/cash_receipt_client.h"

namespace qel::test {

inline bool CashReceiptSim_Install() {
  CashReceiptSim::Reset();
  CashReceipt_SimCreateFails = false;
  return CashReceipt_SimInstall();
}

}  // namespace qel::test
