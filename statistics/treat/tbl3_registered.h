// Tab 2 of the treatment statistics window: the patients registered in a period, or the first visits
// of a period, by age band, sex and insurance class (SpTbl3), and the registrations of the period per
// insurance class (spTotal). Every value reaches SQL bound; the sex and age rules on the resident
// number are applied in code.
#pragma once
#include <QString>

namespace qel {

class FrmTbl3;
class Spread;

// Headings and mark columns of SpTbl3 (17 columns); the titles of spTotal (3 rows, 20 columns).
void Tbl3_RegGrids_Layout(Spread& list, Spread& total);

// The age band of the box "###~###" (F lowest, A highest); blank when the box holds no digits. Ages
// above 200 are rewritten as 200 in the box.
struct Tbl3AgeBand {
  bool blank = true;
  int from = 0, to = 0;
};
Tbl3AgeBand Tbl3_AgeBand(FrmTbl3& w);

// Whether a registered patient's resident number passes the sex choice (0 구분없음, 1 남자, 2 여자) and
// the age band on today (yyyymmdd as a number): the seventh digit gives the century (9, 0: 1800s; 1, 2:
// 1900s; 3, 4 and the foreigners' 7, 8: 2000s; 5, 6 either) and the sex (9, 1, 3, 5, 7 male); the age
// (today - birth) / 10000 lies between the band's ends. A number too short or not digits is in no band:
// it passes only a blank box with 구분없음.
bool Tbl3_RegisteredPasses(const QString& id, int sex, const Tbl3AgeBand& band, int today);
// Whether a first visit's resident number passes: the birth date (the century as above; 5 and 6 never)
// lies from the day A + 1 years before today to the day F years before today, both included, and the
// sex choice (남자 9, 1, 3, 7; 여자 0, 2, 4, 8).
bool Tbl3_FirstVisitPasses(const QString& id, int sex, int from, int to, int today);
// The sex column: "남" for 9, 1, 3; "여" for 0, 2, 4; blank otherwise.
QString Tbl3_SexText(const QString& id);

// The date yyyymmdd of the patient's first completed visit (sw1 9) in the period of SDate3, year file
// by year file; "" when none (or no year file).
QString Tbl3_CompletedVisit(FrmTbl3& w, const QString& chartNo);

void Tbl3_Registered_Search(FrmTbl3& w);
void Tbl3_FirstVisit_Search(FrmTbl3& w);
// Row 3 of spTotal: the registrations of the period per insurance class passing the sex and age terms.
void Tbl3_Registered_Count(FrmTbl3& w);

// "구분": 진료확인 only for 등록환자.
void Tbl3_RegKind_Click(FrmTbl3& w);
// Clicks of SpTbl3: mark columns 16, 17 keep one tick; headings 1 to 15 sort every row.
void Tbl3_RegGrid_Click(FrmTbl3& w, int col, int row);

}  // namespace qel
