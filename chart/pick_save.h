// The entry grids that are stored the moment a cell's edit is committed: the patient memo rows,
// the symptom and note lines, the four pick lists and the routine list. Works on the Spread models
// of the chart's ChtSp grids; the window forwards their Change events here.
#pragma once
#include <QHash>
#include <QString>
#include <array>
#include <functional>

namespace qel {

class Spread;

class PickSave {
 public:
  explicit PickSave(const std::array<Spread*, 13>& grids) : ChtSp(grids) {}
  const std::array<Spread*, 13>& ChtSp;
  // ChtMask(0), ChtMask(1) and Text1 of the window.
  std::function<QString()> ChartNo, VisitDate, PatientName;
  // The search windows (Sel_Kind 3 diseases, 4 fees and drugs), answering in Sel_Code.
  std::function<void()> DisList_Show, MediList_Show;
  // Empties the claim-memo window's MemoCode and MemoDate.
  std::function<void()> Memo_Clear;
  // The grid takes the focus again after a search.
  std::function<void(int index)> Grid_Focus;
  // The last line numbers handed out for symptom and note lines.
  int SymptomNo_Next = 0, NoteNo_Next = 0;

  void ChtSp_Change(int index, int col, int row);
  // The symptom (History) or note (Notes) lines just loaded into their grid: the stored lines as
  // read, so that a line opened from the list is written again only over what was read.
  void Lines_Read(int index);

 private:
  void Memo_Save(int row);
  void Line_Save(int index, int row);
  void Pick_Save(int index, int col, int row);
  void Routine_Save(int row);
  // The text of a line as it is stored: the shown date prefix of a symptom line left out.
  static QString Line_Text(bool notes, const QString& shown);
  // The lines this desk read or stored, a grid each: row -> stored key and text (trimmed). By row,
  // since a blank row may show the number a new line of another row took.
  struct LineRead {
    QString key, text;
  };
  QHash<int, LineRead> symptomRead_, noteRead_;
};

}  // namespace qel
