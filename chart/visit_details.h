// The specific details of a visit (특정내역): the fixed code table with its descriptions and the
// submitted-document list, the rows of ask_memo in the memo database (setting 33 + "_memo.mdb"),
// and the specific-detail tab of the claim-memo window as a model over its two grids (the form
// Sp_AskMemo and the list Sp_AskMemoList), so that the tab works and is tested without a widget.
#pragma once
#include <QString>
#include <QStringList>
#include <array>
#include <cstdint>
#include <functional>
#include <vector>

namespace qel {

class Spread;
struct DbError;

// One entry of the code table; its position is the row's memorow_i.
struct AskMemoCode {
  const char* code;
  const char* name;
  std::array<const char*, 3> items;  // item labels 1 to 3 ("" none)
  const char* description;
};
inline constexpr int AskMemo_CodeCount = 19;
const std::array<AskMemoCode, AskMemo_CodeCount>& AskMemo_CodeTable();
// Position of a code in the table; -1 when it is none of them.
int AskMemo_CodeIndex(const QString& code);
// The drop-down of item 1 for "MT015": an empty entry, then "01.입퇴원기록지" ... "64.교과서적자료등근거자료".
QStringList AskMemo_DocumentList();

// The memo database of the settings (setting 33 + "_memo.mdb").
QString AskMemo_Path();
// Installs an empty memo database at path (a system path with ".mdb") with its table ask_memo, a
// unique index on (chartno_t, ymd_t, row_i) and the upgrade's columns. False with err on failure or
// when the file exists already.
bool AskMemo_CreateDb(const QString& path, DbError* err = nullptr);

// One row of ask_memo as this tab reads and writes it.
struct AskMemoRow {
  QString chartNo, ymd;  // ymd yyyymmdd
  int16_t ipwe = 1;
  int32_t rowNo = 0;
  int16_t memoRow = 0;
  QString code, name;
  std::array<QString, 3> memo;
};

// Reads of the memo database at path, with bound values. On a failure they answer as for no row and
// fill err (when given).
// 1 + the largest row_i of the chart number and date, whatever the code; 1 when there is none.
int32_t AskMemo_NextRowNo(const QString& path, const QString& chartNo, const QString& ymd, DbError* err = nullptr);
// The row (chartNo, ymd, rowNo); false when there is none.
bool AskMemo_Read(const QString& path, const QString& chartNo, const QString& ymd, int32_t rowNo, AskMemoRow* out,
                  DbError* err = nullptr);
// The rows of the chart number for the list, other windows' codes ("MT017", "JT011...") left out,
// by filter: 0 the date ymd, 1 every date, 2 the month of ymd; ordered by date and number.
std::vector<AskMemoRow> AskMemo_ListRows(const QString& path, const QString& chartNo, int filter, const QString& ymd,
                                         DbError* err = nullptr);
// Items 1 to 3 of the latest row of the chart number and code dated on or before ymd; empty texts
// when there is none.
std::array<QString, 3> AskMemo_LastValues(const QString& path, const QString& chartNo, const QString& ymd,
                                          const QString& code, DbError* err = nullptr);
// Writes the row in one transaction: a row with its key is updated (code, name and items; date,
// number and inpatient flag stay). A new entry whose number another workstation took meanwhile is
// inserted under the next free number (row->rowNo tells it). False with err when nothing was written.
bool AskMemo_WriteRow(const QString& path, AskMemoRow* row, bool newEntry, DbError* err = nullptr);
// Deletes every row (chartNo, ymd, rowNo). False with err on failure.
bool AskMemo_DeleteRows(const QString& path, const QString& chartNo, const QString& ymd, int32_t rowNo,
                        DbError* err = nullptr);

// Rows and columns of the form and the list.
namespace AskForm {
inline constexpr int Label = 1, Value = 2;
inline constexpr int Chart = 2, Date = 3, Number = 4, Code = 5, Description = 6, Item1 = 7, Item2 = 8, Item3 = 9;
inline constexpr int Rows = 9;
}  // namespace AskForm
namespace AskList {
inline constexpr int Caption = 2, First = 3;
inline constexpr int Date = 2, Number = 3, Name = 4, Code = 5, Cols = 5;
inline constexpr int BaseRows = 50;
}  // namespace AskList

// The specific-detail tab: the window sets the values it takes from the chart, then calls the
// operations as the tab's controls and the activation run them.
class AskMemoTab {
 public:
  AskMemoTab(Spread& form, Spread& list);

  // Taken from the chart window when the window loads.
  QString ChartNo, PatientName;
  QString MemoDate;   // yyyymmdd: the visit date, or the opening's MemoDate
  QString VisitDate;  // the chart's visit date (ChtMask(1)), prefill of "낮병동 재원시간"
  int16_t InpatientFlag = 1;
  int Filter = 1;  // list filter: 0 the memo date, 1 all, 2 the memo date's month
  // Path of the memo database (AskMemo_Path() unless a caller points elsewhere).
  QString Path;
  // Asked when the code table switches the window to this tab (the activation's step 4).
  std::function<void()> ShowTab;

  // The form's and the list's shape: columns, caption row, code drop-down and label cells.
  void Shape();
  void AskMemo_CodeTableLoad();
  void AskMemo_CodeListFill();
  void AskMemo_ClearValues();
  void AskMemo_NewEntry();
  void AskMemo_ValueKinds(const QString& name);
  void AskMemo_CodeShow();
  void AskMemo_ListLoad();
  void AskMemo_RecordLoad(const QString& ymd, int32_t rowNo);
  void AskMemo_Save();
  void AskMemo_Delete();
  // The drop-down of row 5 changed (or the activation chose a code).
  void Code_Chosen();
  // Activation steps 1 to 5: false when the memo database is missing (reported, nothing loaded).
  // memoCode is emptied once used.
  bool Activate(QString& memoCode, const QString& memoDate);
  // The user moved the list cursor to another row.
  void List_LeaveCell(int newRow);
  // A value typed into an item row, fitted to its kind (upper case and length).
  QString Item_Fit(int item, const QString& text) const;
  // Chosen position of the code drop-down (-1 none).
  int Code_Position() const;

  const std::array<AskMemoCode, AskMemo_CodeCount>* Codes = nullptr;

 private:
  QString Form_Ymd() const;
  int32_t Form_Number() const;
  bool Report(const DbError& e, const QString& proc);

  Spread& form_;
  Spread& list_;
  bool loaded_ = false;  // the form shows a stored row (a save updates it)
  std::array<int, 3> itemMax_{60, 700, 60};
  bool item1Upper_ = true;
};

}  // namespace qel
