// The inpatient episode grid: every ipinf row of one patient written into the calling window's grid
// IpInfSpread, one column per episode and one row per field. It reads only.
#pragma once
#include <QString>
#include <vector>

namespace qel {

class Spread;

// The stored row behind an episode column: its Key and No as read.
struct IpInfColumn {
  QString key, no;
};

// Fills IpInfSpread (rows 1 to 30 laid out by the window's grid layout) with the patient's
// episodes in episode order, the first in column 1, keeping five prepared columns to the right.
// A failing open or read shows "실행이 중단되었습니다." with Err_Proc / Err_Key and the error, and
// leaves the columns written so far. Rec_IpInf.Officenm ends with the approval number of the last
// medical-aid episode. columns, when given, receives the stored row of each episode column (element
// 0 is column 1), so that an edit saves the row it was read from.
void IpInf_Search(Spread& IpInfSpread, const QString& chartNo, std::vector<IpInfColumn>* columns = nullptr);

// True for a medical-aid episode with an approval button: Bun 8 or 9 and a claim start on
// 20070701 or later.
bool IpInf_IsMedAid(int bun, const QString& choStartil);

}  // namespace qel
