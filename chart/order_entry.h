// Order entry on the chart's grids without a widget: the grids' Enter handler (code resolution in the
// order grid, the diagnosis grid and the routine list), the order-line fillers from the fee master,
// the multi-code entry, the family prices of a line and the diagnosis check. The chart window owns
// one ChartEntry over its ChtSp grids and forwards their KeyDown events to it.
#pragma once
#include <QString>
#include <array>
#include <functional>

namespace qel {

class Spread;

// Writes the family prices of the grid's current row (columns 29 to 33) from its claim code and
// classes (columns 9 to 13) on the visit date. Columns of variants the master lacks keep their text.
void ChtSp_PriceCols(Spread& grid, const QString& visitDate);

class ChartEntry {
 public:
  explicit ChartEntry(const std::array<Spread*, 13>& grids) : ChtSp(grids) {}

  const std::array<Spread*, 13>& ChtSp;
  // The chart-number box ChtMask(0) and the visit date ChtMask(1) (yyyymmdd) of the window.
  std::function<QString()> ChartNo, VisitDate;

  // Steps of other parts of the chart, set by the chart window (a test sets those its steps reach).
  std::function<void()> Auto_Recalc;
  std::function<void(int index, int col, int row)> ChtSp_Click, ChtSp_DblClick;
  // The line-editing keys of the order grid's other columns; unset, Enter takes the text as typed.
  std::function<void(int& keyCode, int shift)> OrderLineKeys;
  // The search windows: fee and drug (Sel_Kind 4), disease (Sel_Kind 3); they answer in Sel_Code.
  std::function<void()> MediList_Show, DisList_Show;

  // Set around the repeat of a past visit typed as "+" and a date.
  bool Repeat_AtCursor = false;

  // The KeyDown of grid index: only the order grid, the diagnosis grid and the routine list react.
  // keyCode becomes 0 when the key was handled and the cursor placed.
  void ChtSp_KeyDown(int index, int& keyCode, int shift);

  // Fills line row (and the lines of linked codes after it, mode 1 or 2) of grid from the fee
  // master. 0 when the code is unknown (the line is then cleared); otherwise the row after the last
  // line filled. An empty code clears the line. code comes back as given.
  int ChtSp_FillOrder(QString& code, const QString& date, int row, int indexNo, int grid, int mode);
  // The same with a typed dose, days and usage as defaults; the band is always chosen.
  int ChtSp_FillOrderDos(QString& code, const QString& date, int row, int indexNo, int grid, int mode, float dos,
                         float day, const QString& usage);
  // "code code /dose/days/usage" from row on: 0 when the text is no such entry; otherwise the row
  // after the last line filled, or row when no code was known.
  int ChtSp_MultiEntry(const QString& text, int row);

  // Resolves and checks a diagnosis code for the diagnosis row (rows 1-based). text may come back in
  // dotted form; row is one less after a warning. Returns the next row.
  int DisCode_Enter(QString& text, int& row);

  // The rules of the code column that the name column shares: the repeat of a past visit by its
  // day, a routine applied at row (recalculated only when asked).
  void Repeat_Day(const QString& day, int row) { Order_Repeat(day, row); }
  void Routine_Apply(const QString& key, int row, bool recalc) { Order_Routine(key, row, false, recalc); }
  // Looks the code (without a trailing marker) up in the fee master and, when found, fills the fee
  // columns of line row from it as a typed code would (Rec_Medi then holds the row); false when
  // the master does not know it.
  bool Line_FromMaster(int row, const QString& code);

 private:
  struct DosArgs {
    float dos, day;
    QString usage;
  };
  int Fill(QString& code, const QString& date, int row, int grid, int mode, const DosArgs* typed);
  // False when the item has no price on ymd (the line is filled without one and marked).
  bool Fill_Line(Spread& g, int r, const QString& shownCode, bool markerGiven, const QString& givenCode,
                 const QString& ymd, const DosArgs* typed);
  bool Medi_Find(const QString& code);
  // Puts a diagnosis code into the first empty row of 1..lastRow unless one holds it already, and
  // resolves it there. False when there was no room for it.
  bool Dis_Add(const QString& code, int lastRow);
  void Send_Enter(int index, int row, int col);
  void Order_Code(int& keyCode);
  void Order_Routine(const QString& key, int row, bool header, bool recalc = true);
  void Order_RoutineRef(const QString& key, int row);
  // False when no past visit matches the day.
  bool Order_Repeat(const QString& day, int row);
  void Code_NotFound(int row, const QString& text);
  void Order_OtherColumn(int col, int& keyCode, int shift);
  void Dis_Key(int& keyCode);
  void Routine_Delete();
  void Order_Unknown(const QString& t, int r);
  void Recalc();
  int Routine_Row(const QString& key) const;
  QString Date() const;
  bool Patient_Open() const;
};

}  // namespace qel
