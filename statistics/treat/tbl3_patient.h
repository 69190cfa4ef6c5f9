// Tab 0 of the treatment statistics window: the patients of a period with their visits and amounts,
// read from the yearly visit lists (one file per year of the period, patients merged), under a
// totals row that stays in row 1.
#pragma once
#include <QHash>
#include <QSet>
#include <QString>

#include "core/currency.h"

namespace qel {

class FrmTbl3;
class Spread;

// Headings, check columns 11 and 12, number columns 7 to 10, column 10 hidden.
void Tbl3_PatientGrid_Layout(Spread& grid);

// What one search carries from year file to year file.
struct Tbl3PatientRun {
  QSet<QString> people;         // distinct chart numbers of every file: the person count
  Currency tot, claim, share;   // the totals of columns 7 to 9
  QHash<QString, int> rowOf;    // chart number -> grid row
};

// The search of tab 0 over the period globals (Tbl_Period) and the conditions of tab 0. A period whose
// start lies after its end shows "기간입력오류! 검색기간을 확인하세요." and reads nothing; a missing year
// file is passed over; a year without patients shows "검색내역이 없습니다!" and the rows of the other
// years stay.
void Tbl3_Patient_Search(FrmTbl3& w);
// Reads one year file (from and to yyyymmdd) into SpTbl1. False when the file could not be read
// (named in a message); the rows of earlier files stay.
bool Tbl3_PatientYear_Read(FrmTbl3& w, const QString& path, const QString& from, const QString& to, Tbl3PatientRun& run);

}  // namespace qel
