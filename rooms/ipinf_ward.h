// The ward window's stores: the room file, the admission list, an admission column's save, the
// bedside schedule and the payments of a stay. Every value reaches SQL bound.
#pragma once
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

#include "core/ipinf_grid.h"
#include "core/records/claim_records.h"

namespace qel {

class Database;
class Spread;
struct DbError;

// One line of the room file: ward "^" room "^" grade.
struct RoomLine {
  QString ward, room, grade;
};
// The room file "Room_Inf.dat" in the data folder (setting 30 less its last two characters).
QString RoomFile_Path();
// The lines of the file (empty when it is missing). A line without "^" is a grade alone.
std::vector<RoomLine> RoomFile_Read(const QString& path);
// The room file as a desk read it: whether it was there and its bytes.
struct RoomFileRead {
  bool exists = false;
  QByteArray bytes;
};
RoomFileRead RoomFile_Take(const QString& path);
// Writes every editor row (columns 1 to 3) whose ward is not empty. False with msg when a row
// with a ward lacks its room and grade, or when the file cannot be written (the old file stays).
// read (when given) is the file as the editor was filled from it: the file is written only while it
// still holds that, compared and replaced under the file's lock (desks saving at once wait for each
// other); a file another desk saved meanwhile is told in msg with *stale set, and nothing is written.
// read becomes what was written.
bool RoomFile_Save(const Spread& editor, const QString& path, QString* msg, RoomFileRead* read = nullptr,
                   bool* stale = nullptr);

// The list statement for Combo1 (kind) and Combo2 (stay); the indexes are numbers, nothing pasted.
QString IpList_Sql(int combo1, int combo2);
// Refills the list (14 columns) from the room file and ipinf; the editor gets the room lines (20
// empty rows when there are none; it keeps its rows when the file is missing). Closed admissions
// are appended pink. read (when given) receives the room file as it was read.
void IpList_Load(Spread& list, Spread& editor, int combo1, int combo2, RoomFileRead* read = nullptr);
inline constexpr uint32_t kIpClosedColor = 0xFFDDFF;  // VB order (BGR) of RGB FFDDFF is the same

// A stored admission column as it was read: the row as stored and the fields as the grid showed them.
struct WardEpisodeRead {
  IpInfRecord stored, shown;
  bool known = false;
};
// The stored row behind each column IpInf_Search filled (element i for column i + 1), read right after it.
std::vector<WardEpisodeRead> Admission_ReadColumns(const Spread& g, const std::vector<IpInfColumn>& columns);

// Saves column c of the admission grid as admission No c for the patient: only the columns this
// window edits are written, the rest of a stored row stays. r is the changed row (5: a ward asks
// for a free room). kind is the selected admission's kind panel (a confirmed discharge resets the
// patient's class from it). False when a date is no day (msg names the row) or the save failed.
// storedKey/storedNo: the row the column was read from (IpInf_Search's columns); empty for a new
// column, which becomes admission No c. read (when given) is the column as read: only the fields
// changed in the grid since are written, over the row as it stands, inside a write that checks the
// row is unchanged since it was read again; a field changed elsewhere meanwhile (or the row deleted)
// is told in msg with *stale set and nothing is written. read is updated to what was stored.
bool Admission_Save(Spread& g, int c, int r, const QString& chartNo, const QString& name, const QString& kind,
                    QString* msg, const QString& storedKey = QString(), const QString& storedNo = QString(),
                    WardEpisodeRead* read = nullptr, bool* stale = nullptr);
// The selected admission: the last column with a date (key empty) or the column whose admission
// and discharge dates (yyyymmdd joined) equal key. 0 when none.
int Admission_Find(const Spread& g, const QString& key);
// "ward-room", or the room alone without a ward.
QString Admission_Hosil(const Spread& g, int c);

// The label of slot n (1 to 48): "hh:mm" on a 12-hour clock, "오전" before noon, "오후" from noon.
QString Schedule_SlotLabel(int n);
// The patient's days with entries (yyyymmdd, valid dates only, each once, in order) and the texts
// of one day by slot (index 1 to 48).
QStringList Schedule_Days(const QString& chartNo);
QStringList Schedule_Slots(const QString& chartNo, const QString& ymd);
// Stores one slot (an emptied slot keeps its row with an empty text). 0, or the store's error.
// read (when given) is the slot's text as the desk read it ("" for none): the slot is written only
// while it still holds that, checked inside the write; otherwise nothing is written, *held (when
// given) receives what the file holds and -1 is returned.
int16_t Schedule_Store(const QString& chartNo, const QString& name, const QString& ymd, int slot, const QString& text,
                       const QString* read = nullptr, QString* held = nullptr);
// The width of a slot's text in the schedule record (bytes of code page 949).
inline constexpr int16_t kScheduleMemoWidth = 100;
// Deletes every slot of the day. False on a failure.
// read: the day's slot texts as the desk read them (Schedule_Slots); when given, the day is deleted only
// while it still holds them, else *changed is set and nothing is deleted.
bool Schedule_DeleteDay(const QString& chartNo, const QString& ymd, const QStringList* read = nullptr,
                        bool* changed = nullptr);

// One payment row as stored.
struct WardPayment {
  QString ymd, key;
  int32_t sprice = 0, dc = 0, bprice = 0;
};
// The payments of the patient's admission column, by date; paid receives the sum of amounts and
// discounts.
std::vector<WardPayment> Payments_Read(const QString& chartNo, int column, int64_t* paid);
// Stores a typed payment row: date "yyyy-mm-dd" (or yyyymmdd), amount and discount texts, the
// row's stored key (empty for a new row). An emptied date of a stored row deletes it. A new row
// gets a key of its own (date, chart number, "^", sequence), so no payment overwrites another; a
// listed row whose date changed is moved under such a key, its old row deleted in the same write;
// other edits of a listed row keep its key. read (when given) is the listed row as it was read: the
// stored row must still hold its amounts. False with msg on bad input or a failed store; *stale
// (when given) is set when the listed row was moved, changed or deleted elsewhere meanwhile
// (nothing written).
// On success *key (when given) is the stored row's key, empty when the row was deleted or waits
// for its date.
bool Payment_Store(const QString& chartNo, const QString& name, int column, const QString& date,
                   const QString& amount, const QString& discount, const QString& oldKey, QString* msg,
                   QString* key = nullptr, bool* stale = nullptr, const WardPayment* read = nullptr);

// The highest sequence (base 36, after stem) of the ward's payment keys "date, chart number, ^", read in
// the caller's write over the payments file (its table misu under schema), so that the next key is
// taken inside the write that stores it. False with *e when the keys cannot be read.
bool Payment_LastSeq(Database& db, const QString& schema, const QString& stem, qlonglong* seq, DbError* e);

// The setting-406 rounding of an inpatient total.
int64_t IpTotal_Round(int64_t d);
// The months (yymm) from start to end (yyyymmdd each), inclusive.
QStringList Stay_Months(const QString& start, const QString& end);

}  // namespace qel
