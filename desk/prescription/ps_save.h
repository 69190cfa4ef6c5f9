// The outside prescription kept in the month's prescription database (PS<yymm>.mdb: pshead, one row
// per prescription keyed by visit date and five-digit sequence; psslip, one row per medicine): the
// reserve of an issue number, the save from the settlement window's panel (with a move to another
// number), the delivery copies of an issued prescription, and the small readers of stored ones.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <functional>

namespace qel {

class Spread;

// What Ps_Save reads of the settlement window's prescription panel and of the chart.
struct PsPanel {
  std::array<QString, 5> MaskCb;  // 0 issue date, 1 sequence (normalised and written back), 2 usage period, 3 days
  bool CheckCb = false;           // "질병기호"
  std::array<const Spread*, 3> SpCb{};  // medicine lines (17 columns) and the two remark lists
  // The panel's labels (filled with the prescription list): insurance mark, patient name and
  // number, the number kept as pspid, medical-aid class, public-duty mark, two diagnosis codes.
  QString ins, psnm, psid, pspid, psboho, psgongsang, discode1, discode2;
  int16_t SpecialCase = 0;  // frmchart.ChtComBo(2)
  QString Insurer, CardNo, InsuredName;  // Pat_Insurer, Pat_CardNo, Pat_InsuredName
  bool SendMode = false;  // Pds_SendMode: a sent prescription is cancelled before it moves
};

// The month's database of a visit date: setting 350 + yymm + ".mdb".
QString Ps_DbPath(const QString& ymd);
// Makes a prescription database file with the two tables (the installation's template, for a new
// clinic and the tests). False when it exists or cannot be made.
bool Ps_TemplateCreate(const QString& path);

// True when a row 2 to last of the chart's order grid is a line of an outside prescription.
bool Ps_HasOutsideLine(const Spread& orders, const QString& visitDate);

// Saves the prescription. seq empty: reserves the next number of the date (a bare header), unless
// setting 368 is "YES" and orders has no outside line; the number is left in seq and Rx_LastSeq.
// seq given: the header from the panel and every medicine line, in one transaction (a move to the
// panel's number first, asking when another prescription holds it); issued marks it issued (tn1 2)
// and writes the delivery copies. Messages are shown for every failure; false when not saved.
bool Ps_Save(const QString& chartNo, const QString& visitDate, QString& seq, bool issued, PsPanel* panel,
             const Spread* orders = nullptr);

// The highest sequence of the patient's headers of the date into Rx_LastSeq (empty when none) and,
// under Hira_DaysFix, its saved days into Rx_SavedDays. Nothing changes when the file is missing.
void PsHead_Last(const QString& chartNo, const QString& visitDate);
// "yyyy-mm-dd-sssss" of the patient's first stored medicine line of the date; empty when none.
QString PsSlip_IssueNo(const QString& chartNo, const QString& visitDate);
// The letter followed by its reason (A, B, C, E without regard to case); empty for another letter.
// An empty letter takes the first character of the low-dose check's result (LowDrug_ResultLetter).
QString LowDrug_ReasonText(const QString& letter);
inline std::function<QString()> LowDrug_ResultLetter;

// Care days in box MaskCb(4): the text and whether it shows red.
struct CareDaysBox {
  QString text;
  bool red = false;
};
// Tuyak_Read: the box for the visit (Hira_DaysFix off: the computed days; on: the kept value, raised
// to the computed days, empty for 0 computed days). *changed false when Tuyak.mdb is missing under
// Hira_DaysFix (the box stays as it is). Clears CareDays_Edited.
CareDaysBox Tuyak_Read(const QString& chartNo, const QString& visitDate, bool* changed);
// Tuyak_Write: keeps the box's care days when the desk changed them (a value equal to the computed
// days is kept as 0: box emptied through *boxText). Nothing when Tuyak.mdb is missing.
void Tuyak_Write(const QString& chartNo, const QString& visitDate, QString* boxText);
// The care-days database: the data folder's Tuyak.mdb.
QString Tuyak_Path();

// The electronic prescription's cancel of a sent prescription (date, sequence, chart number, file
// name, message id), installed by the e-prescription module; unset, nothing is sent to cancel.
inline std::function<void(const QString&, const QString&, const QString&, const QString&, const QString&)> Pds_Cancel;

}  // namespace qel
