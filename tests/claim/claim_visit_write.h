// An insured outpatient visit of the claim tests stored by the chart's own write: one order line of
// each code, the claim amounts 14,460 a line with a share of 4,300.
#pragma once

#include <QStringList>

#include "chart/chart_write.h"
#include "core/records/chart_records.h"
#include "platform/ui/spread.h"

namespace qel::test {

inline bool ClaimVisit_Write(const QString& chart, const QString& date, const QStringList& lines) {
  ChartTemp_Clear(1);
  for (int i = 0; i < lines.size(); ++i) {
    ChartTemp[1].code[size_t(i + 1)] = lines[i];
    ChartTemp[1].dos[size_t(i + 1)] = 1;
    ChartTemp[1].day[size_t(i + 1)] = 1;
  }
  Cht_LineCount = int16_t(lines.size());
  Cht_PreCount = 0;
  Clear_Present();
  Visit_Claim = VisitClaimAmounts{};
  Visit_Claim.YulYek = 1;
  Visit_Claim.Tot = 14460.0 * lines.size();
  Visit_Claim.bu = 4300.0;
  Visit_Claim.Cho = Visit_Claim.Tot - 4300.0;
  Spread dx(12, 12);
  dx.SetText(1, 1, "J00");
  ChartWriteVisit v;
  v.chartNo = chart;
  v.date = date;
  v.gb = {1, 0, 0, 1, 0, 0};
  v.name = "환자" + chart;
  v.johapBun = 3;
  v.johap = "J1";
  v.jumin = "8001011234567";
  v.dx = &dx;
  return ChtWrite(v);
}

}  // namespace qel::test
