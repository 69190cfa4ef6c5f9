// The settlement window's prescription list and the pharmacy-cost estimate: the chart's order grid
// turned into the medicine list in three groups (outside oral and external, outside injections,
// in-house injections), the remark lists, the header labels, the issue number and days; then what
// the dispensing pharmacy will charge (drug cost by kind, its fee rows, total, co-payment, claim,
// non-covered, amount to collect) and five summary lines under the list. Works on grid models.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>

namespace qel {

class Spread;
struct UsageLists;

// What the fill reads of the chart.
struct PharmChart {
  QString ChartNo, VisitDate;  // ChtMask(0), (1) yyyymmdd
  int16_t VisitKind = 0, SpecialCase = 0;  // ChtComBo(0), (2) list indexes
  QString KindText;   // ChtComBo(1): the consultation kind's text
  QString Name;       // Text1
  QString InfoRow3, InfoRow7;  // ChtSp(0) column 2 of rows 3 and 7
  QString AgeText;    // Cur_Age, years.months
  const Spread* Dis = nullptr;     // ChtSp(2)
  const Spread* Orders = nullptr;  // ChtSp(3)
  const UsageLists* Lists = nullptr;  // the usage dialog's lists (YbText_Out)
};

// What the fill writes on the settlement window.
struct PharmPanel {
  std::array<Spread*, 3> SpCb{};  // medicine list (17 columns) and the two remark lists
  QString ins, psnm, psid, pspid, psboho, psgongsang, discode1, discode2;
  QString MaskCb0, MaskCb1, MaskCb3;
  bool MaskCb3Red = false;
  bool Printed = false;  // PnPrinted: this visit's prescription was issued before
  Spread* sp1 = nullptr; // estimate detail grid (4 columns, row 1 its heading)
  std::array<QString, 8> ldt1, ldt3;
  std::array<QString, 3> ldt2;
  QStringList Problems;  // lines the desk is told about (a unit of 0)
};

// Pharm_Estimate: fills the panel from the chart. Lines whose unit text gives 0 keep their dose
// (no division) and are reported in Problems; the list is always whole.
void Pharm_Estimate(const PharmChart& chart, PharmPanel& panel);

// The estimate over the medicine list (rows up to the first blank order code) by the 2008 rules or
// the earlier ones.
void Pharm_Calc2008(const PharmChart& chart, PharmPanel& panel);
void Pharm_Calc2007(const PharmChart& chart, PharmPanel& panel);

}  // namespace qel
