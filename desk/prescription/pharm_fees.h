// The pharmacy's fees of an outside prescription under the national fee schedule for pharmacies:
// which fee rows apply, their codes and names, points by medication days, night or holiday and age
// under 6, and points into won. Two dated variants: the 2008 tables (visit dates after 20071231) and
// the earlier tables (with changes on 20010701 and 20020101). Rates come from the ZD items.
#pragma once
#include <QString>
#include <cstdint>
#include <vector>

namespace qel {

// Won of a number of points: points × ZD 30 in single precision, cut to whole won, then to tens of
// won half up.
int64_t Pharm_ToWon(double points, const QString& visitDate);

struct PharmFeeRow {
  QString code, name;
  double points = 0;  // after surcharge, two decimals (the pharmacy management fee unrounded)
  int64_t amount = 0;
};

struct PharmFees {
  std::vector<PharmFeeRow> rows;  // in the order they are charged
  int64_t oral = 0, external = 0, management = 0, guidance = 0, basic = 0, pharmacy = 0;
  bool injectionsOnly = false;  // no oral or external medicine, injection days above 0
  int64_t Sum() const { return oral + external + management + guidance + basic + pharmacy; }
};

// The fee rows for the oral, external and injection days of the visit date. kindText: the
// consultation kind's text ("심" night, else "공" holiday); age: years.months text (under 6 by its
// number). year2008: the 2008 tables, else the earlier ones.
PharmFees Pharm_FeeRows(int oralDays, int externalDays, int injectionDays, const QString& visitDate,
                        const QString& kindText, const QString& age, bool year2008);

}  // namespace qel
