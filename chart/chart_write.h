// The chart write: the open visit's diagnoses (DisDay or dis), symptom text (present) and order
// pages (slip, 30 lines a page, the claim header on page 1) into the month's chart database, and
// the two checks around it against another workstation's chart.
#pragma once
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "core/record_store.h"

namespace qel {

class Spread;

// What the write reads of the chart window besides the gathered visit record (ChartTemp entry 1,
// Cht_LineCount, Rec_Present), the claim amounts of the last calculation (Visit_Claim) and the
// flags of the last Visit_Prepare (Calc_Surgery, Calc_Physio).
struct ChartWriteVisit {
  QString chartNo;                // ChtMask(0), trimmed
  QString date;                   // ChtMask(1), yyyymmdd
  std::array<int16_t, 6> gb{};    // list places of ChtComBo(0) to (3) and (5); element 4 unused
  int16_t visitGb5 = 0;           // the room of the visit's list row (Visit_Gb5)
  bool marker = false;            // ilBanPanel pressed in
  QString dayNote;                // order grid row 1, column 2
  QString name;                   // Text1
  // The insurance entry in force on the visit date (Chart_CaptionSet's globals).
  int16_t johapBun = 0;
  QString johap, bohoSung, jumin, pnm;
  int16_t kwanGe = 0;
  Spread* dx = nullptr;           // the diagnosis grid ChtSp(2)
  int16_t pagesLoaded = 0;        // order pages the visit had when it was opened
  // Rows of other files that go with the visit, written in its transaction (the reservation erased).
  std::vector<JointStep> alongside;
};

// The month's chart database of a visit date: setting 30 + yymm (without ".mdb").
QString ChartDb_Path(const QString& date);
// True when the visit keeps its diagnoses in the dated list DisDay (from 2007-07-01, class 0 to 5
// or 16, not a hospital-type institution); else the standing list dis.
bool Dis_KeptByDay(const QString& date, int16_t gb1);
// Number of order pages for a count of lines: 1 for 0 to 30, 2 for 31 to 60, 3 for 61 to 90.
int Slip_PageCount(int lines);

// Writes the visit. With Calc_Mode 0: diagnoses, symptom text (removed when there is none), the
// surplus pages of an earlier longer version removed, then every page; with any other run mode
// only the pages. Every row of the visit lies in the one month file and goes in one transaction:
// true when committed; false when nothing was written (the store's message and then
// "<path> 데이타베이스 확인" have been shown), the stored visit then being as it was. A missing
// month file is made first with the current schema. With setting 424 "YES" and Calc_Mode 0 the
// first page is read back afterwards (ChtWrite_Verify_after).
bool ChtWrite(const ChartWriteVisit& v);

// Before a save that would leave no order line: when the stored page 1 holds lines, asks whether to
// overwrite it. 0 when nothing was asked, else the answer (vbYes, vbNo).
int ChtWrite_Verify_before(const QString& chartNo, const QString& date, int lineCount);
// Reads page 1 back and warns (title "경고") when it is missing or disagrees with lineCount.
void ChtWrite_Verify_after(const QString& chartNo, const QString& date, int lineCount);

}  // namespace qel
