// The open patient's inpatient episodes in the chart's grid IpInfSpread (one column per episode, one
// row per field): the grid's rows, the save of an episode at every edit, the medical-aid approval
// button, and the admission and room fee codes that an inpatient visit gets in the order grid.
#pragma once
#include <QString>
#include <functional>
#include <vector>

#include "core/ipinf_grid.h"
#include "core/records/claim_records.h"

class QWidget;

namespace qel {

class Spread;

// Rows of IpInfSpread.
namespace IpRow {
inline constexpr int Bun = 1, Inil = 2, Outil = 3, Jinkulga = 4, Ward = 5, Room = 6, ChoStart = 7, ChoEnd = 8,
                     AsCode = 9, AsCodeBun = 10, Approval = 11, ApprovalButton = 12, Nurse = 13, Doctor = 14,
                     Discharged = 15, Startil = 16, Sungil = 17, Balil = 18, Chirokulga = 19, Dispart = 20,
                     Office = 21, SanSaup = 22, SanYoyang = 23, SanKind = 24, SanAfter = 25, SHTot = 26, SHBonin = 27,
                     Last = 30;
}

// The grid's layout: row titles, the lists of the list rows and the width of the episode columns.
void IpInf_Design(Spread& g);

// The date rows an episode keeps as yyyymmdd.
bool IpRow_IsDate(int row);

// The fee code of the newest open admission's room (Room_Inf.dat in the data folder: ward, room, ...,
// and after the last "^" the room's fee code); "" when the patient has no open admission, the file
// is missing or no line matches.
QString Room_FeeCode(const QString& chartNo);

// Enters the admission fee code (setting 297) and then the room fee code of the newest open
// admission into the order grid, each into the first empty line and each only when the grid does not
// hold it yet, with dose 1 and days 1. enter resolves the code in the grid's active cell (the grid's
// Enter handler). A grid without an empty line gets a message and nothing.
void Inpatient_FeeCodes(Spread& order, const QString& chartNo, const std::function<void()>& enter);

// The episodes of the chart window: what the grid's events do.
struct ChartInpatient {
  Spread* grid = nullptr;   // IpInfSpread
  Spread* order = nullptr;  // ChtSp(3)
  Spread* dis = nullptr;    // ChtSp(2)
  QWidget* window = nullptr;
  std::function<QString()> ChartNo, VisitDate, Name;
  // List index of ChtComBo(0): the visit's insurance class.
  std::function<int()> Gb1;
  // The order grid's Enter handler at its active cell.
  std::function<void()> Order_Enter;
  // The stored row of each episode column as read or first saved (element 0 is column 1); a column
  // past the end, or with an empty key, has none yet.
  std::vector<IpInfColumn> Columns;

  // Fills the grid for the patient (IpInf_Search) and keeps the stored rows of its columns.
  void Load(const QString& chartNo);
  // An edited cell: the episode of column c is saved at once, only the fields changed in the grid since
  // it was read, and only while the stored row still holds what was read in those fields; a field
  // another desk changed meanwhile is told and the grid read again (see the source for the steps).
  void Change(int c, int r);
  // The approval button of row 12: the medical-aid approval of the episode, its number into row 11.
  void ButtonClicked(int c, int r);
  // A right click on a date row empties it (saved with the next change of the column).
  void RightClick(int clickType, int c, int r);

 private:
  IpInfColumn Column_Row(int c);
  // What a column showed and what its row held when it was read (or last saved from here).
  struct Episode_Read {
    bool known = false;
    IpInfRecord shown, stored;
  };
  std::vector<Episode_Read> Read;
  bool Grid_Episode(int c, IpInfRecord* e, bool tell);
};

}  // namespace qel
