// The day's visit row of the reception: the writer of a patient's row of table list in the year's
// visit-list database, its dBASE IV mirror list.dbf for an outside reader, and the visit audit log.
// Also the face of the reception window that the registration modules read and drive (PersonForm).
#pragma once
#include <shapefil.h>

#include <QDate>
#include <QObject>
#include <QVariant>
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

#include "core/currency.h"

namespace qel {

class Spread;
struct JointStep;
enum class LabEtcWrite;  // reception/side_records.h

// The reception window frmperson as the registration, banner and grid modules see it: its
// controls, its window values and the operations of its own that these modules call. The window
// implements it (or an adapter over it does); tests implement it over plain models.
class PersonForm {
 public:
  virtual ~PersonForm() = default;

  // --- controls -----------------------------------------------------------------------------
  // PersonSpread(0) insurance rows, (1) family, (2) basic exams, (3) eye exams, (4) visits and
  // payments, (5) waiting list, (6) desk waiting list.
  virtual Spread& PersonSpread(int index) = 0;
  // Texts of the masked boxes: (0) chart number, (1) registration date yyyymmdd, (2) resident
  // number, (4) guardian's resident number, (5) refund amount.
  virtual QString PersonMask(int index) const = 0;
  virtual void SetPersonMask(int index, const QString& text) = 0;
  // (0) name, (4) note, (5) memo.
  virtual QString PersonText(int index) const = 0;
  virtual void SetPersonText(int index, const QString& text) = 0;
  // The chosen item index of a class box (0) to (5), -1 when none; its item text.
  virtual int16_t PersonCombo(int index) const = 0;
  virtual QString PersonComboText(int index) const = 0;
  virtual void SetPersonCombo(int index, int16_t item) = 0;
  virtual QString Caption() const = 0;
  virtual void SetCaption(const QString& text) = 0;
  // The title panels "접수등록" (SSPanel20) and "추가등록" (SSPanel23).
  virtual QString SSPanel20() const = 0;
  virtual void SetSSPanel20(const QString& text) = 0;
  virtual QString SSPanel23() const = 0;
  virtual void SetSSPanel23(const QString& text) = 0;
  // Status bar panel n (panel 2: "신환" or "구환").
  virtual QString StatusPanel(int n) const = 0;
  // The latest visit date shown in LastYmdPanel ("" when none).
  virtual QString LastYmdPanel() const = 0;
  // Puts a style set ("B0" to "B17") on a day of the month calendar SSMonth1.
  virtual void SSMonth1_SetDayStyle(const QDate& day, const QString& styleSet) = 0;
  // Moves the focus to the control of that objectName ("PersonText_0", "PersonMask_0").
  virtual void SetFocusTo(const QString& objectName) = 0;
  // Moves the focus to the chart-number box keeping what is typed (its entry resets the window).
  virtual void ChartBox_FocusKeep() { SetFocusTo(QStringLiteral("PersonMask_0")); }

  // --- window values ------------------------------------------------------------------------
  virtual QString& Person_FirstYmd() = 0;  // first registration date of the patient on screen
  // The chart number under which this entry has stored its new patient ("" until then).
  virtual QString& Person_SavedCode() = 0;
  virtual bool& Record_Changed() = 0;      // the patient's data was edited since it was shown
  virtual Currency& Misu_Total() = 0;      // the receivable of the banner (0 when none)
  virtual int32_t& Today_Row() = 0;        // row of the registration date in PersonSpread(4)
  virtual bool& Drop_Done() = 0;           // set by a drag in a grid, cleared by the next change
  virtual int32_t Drop_Row() const = 0;    // row where the last drag in the waiting list ended
  virtual bool& Johap_Found() = 0;         // the insurer code of the edited insurance row is known
  virtual bool& Ins_Changed() = 0;         // the insurance rows were edited

  // --- operations of the window -------------------------------------------------------------
  virtual void Person_FromScreen() = 0;  // fills Rec_Person from the entry fields
  virtual void Family_ApplyChanges() = 0;
  virtual void Johap_AddNew() = 0;
  virtual void List_Search() = 0;
  // The waiting grid's change after a drag (WaitList_AfterDrop of the window's lists).
  virtual void WaitList_AfterDrop() = 0;
  virtual void PayWait_Search() = 0;
  virtual void ChartCover_Print() = 0;  // asks and prints the personal data on the record sheet
  virtual void Call_Board(const QString& text) = 0;
  virtual void ComCardWrite_Click() = 0;
  virtual void PersonMask_KeyDown(int index, int keyCode, int shift) = 0;
  virtual void Unload() = 0;
  virtual void VisitGrid_Format() = 0;
  // Refills PersonSpread(4) with the patient's visits (and shows the latest visit date).
  virtual void VisitPay_History_Load(const QString& chartNo) = 0;
  // The eligibility answer's sbrdnType of the day for the resident number, "NULL" when none.
  virtual QString M2_SbrdnType_Read(const QString& ymd, const QString& residentNo) = 0;
  // Writes (or, with an empty date, deletes) an exam row of grid 2 or 3 and puts its key into
  // column 23; onlyIfStored: the move of a stored row. Failed, or Taken when the row's new date and
  // number already hold another record.
  virtual LabEtcWrite LabEtc_Row_Write(int grid, int row, const QString& kind, const QString& dateBox,
                                const QString& chartNo, const QString& name, const QString& rowDate,
                                const QString& key, bool onlyIfStored) = 0;
  // The waiting-list message of the registration, the grids and the lists: WaitSys_Send in the
  // chart program's build, PersonCall_Notify in the reception program (App_Build), same arguments.
  virtual void WaitList_Notify(const QString& verb, int32_t row, const QString& text, int16_t number, int16_t flag);
};

// The visit-list database of a year: trimmed setting 28 + yyyy + ".mdb".
QString VisitList_Path(const QString& yyyy);

// Writes the day's row of list for the chart number in the visit-list database of the visit's year
// (Db_List is pointed there and left so) and mirrors it into list.dbf of setting 255 when that file
// exists. mode 0 the entry fields of the form, 1 the active row of the family grid, 2 the desk
// status of the active row of the desk waiting list, 4 as 0 with the given time. Returns 0 when
// written (mode 2: also when the day has no row, nothing written); above 0 when nothing was written,
// after the message "<path> 데이타베이스 확인": the save failed, or the row could not be read (a
// read that fails is never taken for a missing row, so an existing row is never replaced by a
// blank one). Mode 2 writes the flag sw2 into the row as it stands inside the write (its failure told
// by the store's message naming the file), as PayConfirm_Write does. Rec_List holds the written row. With an audit job, the audit row of ListLog_Write is
// written before the visit row in the same transaction over both files: both or neither (a failed
// audit row fails the visit, after the store's message naming the log). A list.dbf whose header
// claims more rows than the file holds is not touched, with a message; the visit stays saved.
int16_t Visit_Write(PersonForm& form, int16_t mode, const QString& ymd, const QString& chartNo, const QString& time,
                    const QString& auditJob = QString());

// The payment confirmation of the desk waiting list, written in one save over the visit list and
// the year's audit log: the visit's flag sw2 (when flag is set), a co-payment (when price is set:
// SHPrice and SPrice, SHPrice_CH less the card part read inside the write) and the audit row "C"
// (when due, as ListLog_Write): all or none, a kill leaving the one or the other. The flag and the
// amounts go into the row as it stands inside the write. 0 when written (also when the day has no row
// for the chart number: nothing written); 9 when nothing was written, after the message naming the
// failing file (the visit list, the log, or the one another workstation holds).
int16_t PayConfirm_Write(const QString& ymd, const QString& chartNo, std::optional<int> flag,
                         std::optional<Currency> price);

// Adds an audit row (chart number, visit date, job "A", "B" or "C", "I" for the first row of that
// visit and job, else "U", the time to the second and this workstation) to ListLog<yyyy>.mdb in the
// folder of the visit lists, when setting 584 begins with "1" and the year (four digits) is 2008 or later. A year
// without its log file gets one with the current schema. For a change written alone; a visit row
// and its audit row go together through Visit_Write. False after the message "<log> 데이타베이스
// 확인" when the row could not be written (true when none was due).
bool ListLog_Write(const QString& chartNo, const QString& ymd, const QString& job);
// The same audit row as a step of another write (the chart's visit save), so that the row and the
// change it records are written together or not at all. True with no step (step->path empty) when no
// row is due; false after the message "<log> 데이타베이스 확인" when the year's log could not be made.
bool ListLog_Step(const QString& chartNo, const QString& ymd, const QString& job, JointStep* step);

// The mirror row's values before a write (for an added row, the caller's stored values).
struct ListDbfBefore {
  bool adding = false;
  int16_t gb1 = 0;
  int32_t TotPrice = 0, CPrice = 0, BiPrice = 0, SHPrice = 0;
};
// How the settlement's visit write mirrors its row: SPrice and SHPrice only when the payment is
// written; SHPrice chosen from the mirror row's values before the write.
struct ListDbfRule {
  bool writePayment = true;
  ListDbfBefore stored;  // used as the before-values of an added row
  std::function<int32_t(const ListDbfBefore&)> shPrice;  // unset: Rec_List.SHPrice
};
// The check every reader and writer of list.dbf makes before opening it (file: a system path): true
// when its header and its records fit the file exactly (Dbf_Damage). A count above the records held would
// make a scan run past the end, one below them would have a new row written over a live one; false also
// when the file cannot be read.
bool ListDbf_HeaderFits(const QString& file);
// Mirrors Rec_List into list.dbf of the folder (a system path): the row of the same key is edited,
// or one is added; all of the row, or, on a failure, nothing. Without a rule every column of the
// mirror is written from Rec_List. A missing file is left alone; a file whose header does not fit is
// not touched, with a message.
void ListDbf_Mirror(const QString& folder, const ListDbfRule* rule = nullptr);

// The lock every writer of list.dbf holds from its header read to its close: an exclusive lock on the
// file itself (on the open file description, so shapelib's own open and close leave it in place), so
// that one desk's scan for a key and append of a record, and the record count it writes back, are one
// step. No file is added beside the outside reader's. Take waits for another desk as long as a
// database step waits for a lock (Db_BusyTimeoutMs); false when the file cannot be opened or stays held.
class ListDbf_Lock {
 public:
  explicit ListDbf_Lock(const QString& localPath);
  ~ListDbf_Lock();
  ListDbf_Lock(const ListDbf_Lock&) = delete;
  ListDbf_Lock& operator=(const ListDbf_Lock&) = delete;
  bool Take();

 private:
  int fd_ = -1;
  bool held_ = false;
};

// The code page the mirror's texts are written in, as the header's language driver id (Windows 949).
inline constexpr unsigned char kListDbfLanguageDriver = 0x79;
// Closes a list.dbf opened for writing (local: its local path, lock still held): when anything was
// written, the header takes today's date as its last update and names code page 949, so that an
// outside dBASE reader shows the Korean texts.
void ListDbf_Close(DBFHandle h, const QByteArray& local);

// Makes an empty list.dbf with the mirror's columns in the folder (a system path), as the outside
// reader's installation provides it; the demo clinic is installed with one. Texts take their widths
// from the visit record, numbers 11 digits, Nw a logical. False when the file exists already or
// cannot be made.
bool ListDbf_Create(const QString& folder);

// The trimmed code without one final "+", "-" or special-order mark of setting 409.
QString Code_TrimSuffix(const QString& code);

}  // namespace qel
