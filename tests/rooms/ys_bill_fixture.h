// A calculated stay's bill for the inpatient receipt tests: patient 100 in room 301 from the 1st to
// the 17th, a consultation of 10,000 won with its covered total and the patient's share.
#pragma once
#include <QString>

#include "rooms/ys_receipt.h"

namespace qel::test {

inline YsBill Ys_SampleBill(int ipte, const QString& covered, const QString& share) {
  YsBill b;
  b.chartNo = "100";
  b.name = "김환자";
  b.kind = "1.보험입원";
  b.startText = "2026-12-01";
  b.billText = "2026-12-17";
  b.hosil = "301";
  b.paid = "0";
  b.ipte = ipte;
  IpStatement fee;
  fee.cells = {{2, 4, "10000"}, {38, 5, covered}, {39, 5, share}};
  b.grids = {fee};
  return b;
}

}  // namespace qel::test
