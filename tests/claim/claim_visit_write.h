// What the claim tests share: an insured outpatient visit stored by the chart's own write (one order
// line of each code, the claim amounts 14,460 a line with a share of 4,300), and where a field of a
// claim record stands in its file as the layout gives it.
#pragma once

#include <QStringList>
#include <utility>

#include "chart/chart_write.h"
#include "claim/files/record_grids.h"
#include "claim/files/record_layouts.h"
#include "core/records/chart_records.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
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

// A visit of `lines` order lines of the same code.
inline bool ClaimVisit_Lines(const QString& chart, const QString& date, int lines) {
  QStringList codes;
  for (int i = 0; i < lines; ++i) codes << QStringLiteral("AA254");
  return ClaimVisit_Write(chart, date, codes);
}

// Byte offset and width of a field of a record of the family's layout (-1 when absent); alternative
// the width the family's writer takes.
inline std::pair<int, int> ClaimRecord_FieldAt(ClaimFamily family, int16_t set, const char* name, int alternative) {
  const ClaimLayout* l = Claim_Layout(family, set, Claim_FormOfBuild());
  int at = 0;
  for (const ClaimField& f : l->fields) {
    if (!*f.type) break;
    const int w = Claim_FieldWidth(f, alternative);
    if (qstrcmp(f.name, name) == 0) return {at, w};
    at += w;
  }
  return {-1, 0};
}

}  // namespace qel::test
