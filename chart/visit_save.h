// Saving the visit open in the chart window (the command bar's columns 8 and 15): the checks that
// may stop it before anything is written, the corrections of the classification and special code,
// the fee calculation, the chart write with its side records, the drug-utilization review, the
// settlement hand-over, the claim memo, the inpatient copy into the following days and the move to
// the next patient. The windows of other parts are reached through hooks that the chart program
// installs (unset in a test, the pictures' save does nothing).
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <functional>

namespace qel {

class frmchart;
class Spread;
class Class_DUR;

// True while a column-15 save (save and hold) runs; the settlement window reads it.
inline bool Save_Hold = false;
// The settlement window's mark that it issued an outside prescription in this settlement.
inline bool Price_IssuedRx = false;
// The visit's prescription already carries a transmission id (the settlement shows its result panel
// and enables "현재 처방전 송신취소").
inline bool Price_RxSent = false;
// The last electronic transmission succeeded.
inline bool Pds_LastOk = false;

// Hooks the windows and services of other parts install (see docs/glossary.md).
struct VisitSaveHooks {
  // The settlement window frmPrice, modal over the chart; sets frmchart.Close_Sw and Price_IssuedRx.
  std::function<void(frmchart& chart)> frmPrice_Show;
  // The latest prescription header of the date: its 5-character serial, "" when none.
  std::function<QString(const QString& chartNo, const QString& date)> PsHead_Last;
  // Saves the outside prescription (serial "" reserves the next number); its serial.
  std::function<QString(const QString& chartNo, const QString& date, const QString& serial, int flag,
                        const Spread* orders)>
      Ps_Save;
  std::function<bool(const QString& date, const QString& serial, const QString& chartNo)> Pds_IsSent;
  // Sends the electronic prescription from the settlement; sets Pds_LastOk.
  std::function<void(const QString& date, const QString& serial, const QString& chartNo)> Pds_Send;
  std::function<void(const QString& date, const QString& serial, const QString& chartNo)> PsHead_SendClear;
  // The settlement's save without printing of a recalculated visit (frmPrice.Command2_Click with
  // InPriceSpread filled from Sum_Tot, Sum_Chung, Sum_Bonin, Sum_Bi).
  std::function<void(frmchart& chart)> frmPrice_SaveOnly;
  // Stores a captured picture of the picture grid (chart number, date, picture number, text).
  std::function<void(const QString& chartNo, const QString& date, int pic, const QString& text)> Capture_Save;
};
inline VisitSaveHooks Visit_SaveHooks;

struct ChartWriteVisit;
struct ChartSaveView;
// What the chart write reads of the window for the open visit.
ChartWriteVisit Chart_WriteInput(frmchart& w);
// What the prescription checks read of the window.
ChartSaveView Chart_SaveView(frmchart& w);

// --- the rules of the save without the window ----------------------------------------------------

// The physical-therapy daily limit (settings 371, 372) on the order grid of a class 1..5 visit:
// rows of class 24 and claim codes MM000..MM302 (not MM300, MM131, MM132) beyond the day's count of
// insured physical-therapy visits get a "+" (mode 1) or switch 1 (mode 2). visitListed: the visit
// date is already among the patient's dates (the rule then does nothing). Codes too wide for the
// mark are returned (they get switch 1 instead).
QStringList PtLimit_Apply(Spread& order, const QString& headerText, int gb1, const QString& date, bool visitListed);
// The day's insured physical-therapy visits in the month's chart database (0 on any failure).
int PtCount_Day(const QString& date);
// The general-visit rule over ChartTemp entry 1: true when every order line is of class 0 or 1 and
// none is a set prescription (gb1 and gb2 are then to be 0).
bool Gb_GeneralVisit(int gb1, int gb2);
// The memo code the save offers for the order grid (setting 487's scan), "" when none.
QString ClaimMemo_Code(const Spread& order, int gb3, const QString& specialCode);
// Fills the review object's medicine table from the order grid rows 2 to lastRow; the number of
// medicine rows. timesOf gives the usage text of a usage code's first character.
int Dur_FillMedicines(Class_DUR& dur, const Spread& order, int lastRow, int gb1,
                      const std::function<QString(const QString& code)>& timesOf);
// Removes the visit's drug-review memos (MT017, JT011...) from the claim memo database.
void Dur_MemoRemove(const QString& chartNo, const QString& date);
struct JointStep;
// The same removal as a step of the visit's own write (a visit without medicines), so that a kill
// leaves the visit and its memos' removal together. False (no step) when the memo file is missing.
bool Dur_MemoStep(const QString& chartNo, const QString& date, JointStep* step);
// What a waiting row of the visit list takes from the chart window.
struct ListWaitRow {
  QString chartNo, date, id, name;
  int16_t visitKind = 0, consultKind = 0, specialCase = 0, regKind = 0;
  int16_t room = 0;  // the room of the visit's list row when the visit was opened from one (0: none)
};
// Keeps a written but unsettled visit whole in the day's lists: its visit-list row goes back from
// settled (9) to waiting (1), or, when the visit has no row (opened in the chart without a
// registration), a waiting row is written as the settlement would place it (department and room
// of this workstation, the chart's classes), and mirrored into list.dbf. False after the database
// message when the row could not be read or written.
bool List_KeepUnsettled(const ListWaitRow& v);
// The visit's amounts into its stored row of the year's visit list as a step of the visit's own write
// (TPrice, TotPrice, BPrice, CPrice, BiPrice, Jiwon from the last calculation, as the settlement
// writes them; doctorSave: the doctor's save, whose share is less the support and whose row, settled for
// other amounts, goes back to unsettled). What was received and the receivable columns stay. False
// (no step) when the year's list file is missing; a visit without a row gets none.
bool VisitList_AmountsStep(const QString& chartNo, const QString& date, bool doctorSave, JointStep* step);
// The visit's stored list row mirrored into list.dbf, when the clinic keeps one.
void VisitList_Mirror(const QString& chartNo, const QString& date);
struct ChartWriteVisit;
// Writes the visit (ChtWrite) and erases its reservation of the day (Reserve, table 59) in the
// same transaction, when the reservation file exists: a kill leaves both or neither.
bool ChtWrite_Unreserve(ChartWriteVisit v);
// The mapped special code of a first diagnosis (Q96 V021, G35 V022, D60/D61 V023, E76 V024,
// E71.3 V025); "" when none.
QString Dis_SpecialCode(const QString& normalisedCode);

}  // namespace qel
