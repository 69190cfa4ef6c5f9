// The record store: reads, writes and deletes single rows of the suite's tables by table number and
// key text, through the fixed-length global records (Rec_Person, Rec_List, ...) and their layouts.
#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/db/database.h"

namespace qel {

struct RecordLayout;

// The catalogue names of the last Table_Set; empty when the number is not in the catalogue.
inline QString Rec_Table;
inline QString Rec_Index;
// The error context read by the messages of data procedures: the running procedure and its key.
inline QString Err_Proc;
inline QString Err_Key;
// The error state of the last find, save or delete: cleared at the start of each, holding the last
// failure (SQLite's code and text; 6, 13, 94 or 3265 when a stored value or column does not fit
// the record; 75 when the deletion log cannot be written).
inline DbError Data_Err;

// One row of the table catalogue.
struct TableDef {
  int16_t no;
  const char* table;
  const char* index[4];  // index 1 to 4; nullptr where the row lists none
  const RecordLayout* layout;  // nullptr: the table has no record (a find only tells whether the key exists)
  void (*clear)();             // the record's clear; nullptr: nothing is cleared
  uint8_t part;                // which fields of the layout the table holds (kPartMain, kPartSub)
  bool uniqueKey;              // index 1 refuses a second row with the same key
};

// The catalogue row of a table number in the running build; nullptr when there is none.
const TableDef* Table_Def(int16_t tableNo);
// Every table number of the running build's catalogue, in catalogue order.
std::vector<int16_t> Table_Numbers();

// Sets Rec_Table and Rec_Index from the catalogue (both emptied first).
void Table_Set(int16_t tableNo, int16_t indexNo);

// Blanks the record of a table number (texts to spaces, numbers to 0; Rec_Person's Susin to 1).
// Table 18 and the tables without a record clear nothing.
void Clear_Data(int16_t tableNo);

// Finds the row whose index column equals key (trailing blanks ignored) in the database file at
// path (a system path with ".mdb"). True when found: the table's record then holds the row (table
// 18 only overlays Rec_Person's name and sixth class). False when not found or on any failure, the
// record then blank (Data_Err holds the failure); a step that still meets another workstation's lock
// after the database layer's wait is repeated up to 20 times, with a short pause. Shows a message
// only for an unknown table or index, and for a missing patient side file. mode is not used.
bool Find_Data(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo, int16_t mode = 0);

// Which columns of a row with numbered lines (code1 .. code30, nm1 ..) a reader leaves out, by the
// names of the layout's line columns: those named in `dependent` are read only on lines whose `lead`
// text (as read into the record) holds more than blanks, those named in `never` not at all.
struct Find_Part {
  const char* lead = nullptr;
  std::vector<const char*> dependent;
  std::vector<const char*> never;
};

// Find_Data for a reader that needs only part of a wide row: a column that part leaves out keeps its
// cleared value; every other field, the result and Data_Err are what Find_Data gives. Fetches only
// the columns kept (the lines' dependent columns in a second statement on the same row, up to the
// last line with a lead); a row that this read cannot take whole is read as Find_Data reads it.
bool Find_DataPart(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo, const Find_Part& part);

// Keeps one read transaction open on the store's connection of the file at path while it lives, so
// that many finds in it (a claim statement's pages) take the file's lock once, not each its own.
// Only for a file that no one writes meanwhile (the claim run's own copies): a writer waits for the
// end of the hold. Nothing is held when the file cannot be opened.
class Data_ReadHold {
 public:
  explicit Data_ReadHold(const QString& path);
  ~Data_ReadHold();
  Data_ReadHold(const Data_ReadHold&) = delete;
  Data_ReadHold& operator=(const Data_ReadHold&) = delete;

 private:
  QString path_;
  void* conn_ = nullptr;  // the connection it began on
};

// Writes the table's record into the row with the key (adding it when missing), in one
// transaction. 0 when written; 9 when not (a message has been shown; nothing is written). A lock
// waits the database layer's bound and is not retried after it. A table without a record is never
// written (9, no message).
int16_t Save_Data(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo);

// One step of a joint save: a record of the catalogue saved as Save_Data saves it (tableNo, key,
// indexNo; path as Save_Data takes it, so table 18 names the patient database), or, with tableNo 0,
// rows of the caller's own in the file at path: run gets the connection and the quoted schema name
// of that file ("main" or an attached one) to qualify its tables with. run returns false with err
// filled to fail the save, or false with err empty to abandon it quietly.
struct JointStep {
  QString path;
  int16_t tableNo = 0;
  QString key;
  int16_t indexNo = 1;
  std::function<bool(Database& db, const QString& schema, DbError* err)> run;
  // A record step only: fills the table's record just before it is written, so that one save can
  // write several rows of one table (the pages of a visit) from the one global record.
  std::function<void()> fill;
};

// Writes rows that belong together into several files in one transaction: the steps run in their
// order, the first record step's file is the store's connection and the other files are attached
// to it (none is created; at most ten besides it, as SQLite attaches), and SQLite commits them all
// or none, also when the program dies midway (rollback journal). The same write as Joint_Transact
// (core/joint_write.h), which tells nothing. 0 when committed; 9 when nothing was written after a
// failure (the message of Save_Data has been shown, naming the failing file: the step's, the missing
// or unattached one, or the one another workstation holds); -1 when a step abandoned the save.
int16_t Save_Joint(const std::vector<JointStep>& steps);

// Deletes the row with the key. 0 when no step failed (deleted, or no row had the key); 9 for an
// unknown table or index or a missing side file (a message has been shown); otherwise the number
// of the failure (the deletion is then rolled back, except for a failing deletion log, which
// keeps it). A deleted history row is logged in the day's file under "C:\qel\Log\history".
int16_t Erase_Data(int16_t tableNo, const QString& key, const QString& path, int16_t indexNo);

// The patient side file of a patient database path: every ".mdb" removed, then "sub.mdb".
QString Person_SidePath(const QString& personPath);

// Runs rows of the caller's own into the file at path (which must exist) in one transaction, on the
// connection the store keeps for that file, so that a save's small rows cost no open and no schema
// read. false, rolled back and err filled when the file cannot be opened, a statement fails or run
// returns false; no message is shown.
bool Data_Transact(const QString& path, const std::function<bool(Database& db, DbError* err)>& run, DbError* err);

// Runs reads of the caller's own on the connection the store keeps for the file at path (which must
// exist), with no transaction begun, so that a repeated read costs no open and no schema read. run
// must finish its statements before it returns. false and err filled when the file cannot be opened
// (run is then not called); otherwise true, whatever run did.
bool Data_Read(const QString& path, const std::function<void(Database& db)>& run, DbError* err);

// Closes the connections the store keeps open between calls (they hold no lock, and a file that
// was removed or replaced by a copy is noticed and opened afresh); for tests and for callers that
// must know no handle of theirs is left on a file.
void Data_CloseAll();

// Test hook: called with the count (1 to 20) each time a find repeats a step after a lock error.
inline std::function<void(int repeat)> Data_OnLockRetry;

}  // namespace qel
