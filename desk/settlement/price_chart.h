// What the settlement window reads of the chart window it settles, and the one way back: the chart
// fills a PriceChart from its controls and globals before it shows the window (the desk library
// sits below the chart, so the window never reaches the chart's objects itself).
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace qel {

class Spread;
struct UsageLists;

struct PriceChart {
  QString ChartNo;    // frmchart.ChtMask(0), trimmed
  QString VisitDate;  // frmchart.ChtMask(1) as it shows it (yyyymmdd)
  QString Name;       // frmchart.Text1
  // frmchart.ChtComBo list indexes: (0) insurance and visit kind, (1) consultation kind,
  // (2) special case, (5) registration kind.
  int16_t VisitKind = 0, ConsultKind = 0, SpecialCase = 0, RegKind = 0;
  QString ListId;      // frmchart.ChtSp(0) row 8, column 2: the number list.Id takes
  QString ResidentNo;  // the patient record's resident registration number
  Spread* History = nullptr;  // frmchart.PersonSpread(4): visits and payments, oldest first
  Spread* FeeGrid = nullptr;  // frmchart.SumPriceSpread of the priced visit
  const Spread* Dis = nullptr;     // frmchart.ChtSp(2): diagnoses (code column 1, special number column 8)
  const Spread* Orders = nullptr;  // frmchart.ChtSp(3): the order grid
  QString InfoRow3, InfoRow7;      // frmchart.ChtSp(0) column 2 of rows 3 and 7
  QString KindText;                // frmchart.ChtComBo(1)'s text ("심" night, "공" holiday)
  const UsageLists* Lists = nullptr;  // the usage dialog's lists (frmchart.SlipYb)
  bool GeneralVisit = false;  // frmchart.ilBanPanel pressed
  bool Hold = false;          // the save came from the hold command (the chart's Save_Hold)
  // The open patient: insurer code and class of the slot in force, age text, discount rate of the
  // memo, the day's medical-aid co-payment kind ("NULL" when no eligibility answer).
  QString Insurer;
  int16_t InsurerClass = 0;
  QString CardNo, InsuredName;  // Pat_CardNo (Cur_JhId), Pat_InsuredName (Cur_Pnm)
  QString AgeText;
  float DcRate = 0;
  QString EligType;
  // The room windows' states of the visit (laboratory, x-ray, unused, physiotherapy, cast room)
  // and whether a room window's fourth command ran.
  std::array<int16_t, 5> RoomState{};
  bool RoomCmd4 = false;
  // The calculation review's options "수납적용" and "처방전".
  bool ReviewPayOpt = false, ReviewPsOpt = false;
  // frmchart.Close_Sw: set by the window (false when it loads, true once a save goes ahead).
  bool* Close_Sw = nullptr;
  // The chart's electronic-prescription sending state (Pds_SendMode, the chart's Eps_On); the
  // send-mode panel turns it on and off for this visit.
  bool* SendMode = nullptr;
  // What the print command's chart record and receipts read besides: the texts of ChtComBo(0) and
  // (2) (ChtComBo(1)'s is KindText), the exam grid PersonSpread(3), the patient's telephone, memo,
  // insurer name, relation and department (Pat_Gb2), and the chart's older-receipt flag
  // (Receipt_OldForm).
  QString ClassText, SpecialText;
  const Spread* ExamGrid = nullptr;
  QString Tel, Memo, InsurerName;
  int16_t Relation = 0, Gb2 = 0;
  QString OldForm;
  // Makes the chart's fee grid visible (a click on the amount labels).
  std::function<void()> ShowFeeGrid;
};

}  // namespace qel
