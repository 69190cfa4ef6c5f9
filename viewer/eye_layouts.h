// The viewer's grids carry the record layouts they show as data: a field-rows grid has one row per
// field (label, width, start byte, hide mark, then the values), a field-columns grid one column per
// field (rows 1 to 3 width, start byte, hide mark, hidden; records below). The tables are declared
// once per layout and laid into a Spread by one filler; the start bytes are summed when it fills.
// The EDI claim headers of forms 060 to 066 are cards: each value cell has a label cell beside it.
#pragma once
#include <QString>
#include <cstdint>
#include <span>

namespace qel {

class Spread;

// One field of a field-rows or field-columns layout ("공란" fillers carry hide 1).
struct EyeField {
  const char* label;
  int width;
  bool hide = false;
};

// Lays the fields into the grid as field rows: rows 1.. label, width, start (running sum from 1),
// hide mark in columns 1 to 4; hidden rows for hide marks. The grid keeps valueCols columns of values
// after column 4.
void Layout_FieldRows(Spread& g, std::span<const EyeField> fields, int valueCols = 1);
// Lays the fields into the grid as field columns: rows 1 to 3 width, start, hide mark (hidden), one
// column per field, the hide-marked columns hidden; the grid is cut to those 3 rows.
void Layout_FieldCols(Spread& g, std::span<const EyeField> fields);
// Start byte and width of a field-rows row or a field-columns column, as the readers cut with them.
int Layout_RowStart(const Spread& g, int row);
int Layout_ColStart(const Spread& g, int col);

// One cell written from a record: row, column, first and last byte.
struct EyeCell {
  int row, col, first, last;
};
// Writes each cell as cut from the line.
void Layout_CutCells(Spread& g, std::span<const EyeCell> cells, const QString& line);

// The background of a whole row, and of every cell of the grid.
void Eye_PaintRow(Spread& g, int row, uint32_t color);
void Eye_PaintAll(Spread& g, uint32_t color);

// The claim-header cards of the EDI forms.
enum class EdiHeadForm { F066, F065, F060 };

// How a card's field is written: as cut, with implied decimals (4.2, 2.2, 1.7), or the visit-form text.
enum class HeadShown { Plain, D42, D22, D17, Kind };

// One cell of a claim-header card: its value cell, its label cell and the bytes of the header line.
struct EdiHeadCell {
  int row, col;
  int labelRow, labelCol;
  const char* label;
  int first, last;
  HeadShown shown;
};
// The cells of a card in the order of the header line (each starts where the one before it ended).
std::span<const EdiHeadCell> EdiHead_Cells(EdiHeadForm form);

// The card of the layouts before 060, of older fixed-sum claims and of industrial accidents
// (SpEdi(0)): labels in columns 1 and 4 of rows 1 to 6, the amounts table of rows 8 to 11, row 12.
void EdiHead_DesignOld(Spread& g);
// Empties its value cells (rows 1 to 6 columns 2, 3, 5, 6; rows 9 to 11 columns 2 to 6; row 12
// columns 2, 4, 6).
void EdiHead_ClearOld(Spread& g);

// The card's labels and size; values are left alone.
void EdiHead_Design(Spread& g, EdiHeadForm form);
// Writes the fields of the header line into the card's value cells ("진료형태" from the form number
// and byte 35; a cell it has no text for keeps its old text).
void EdiHead_Show(Spread& g, EdiHeadForm form, const QString& header);
// The same for the header file of a fixed-sum claim set (F065 or F060): "진료형태" only for "H011" with
// byte 35 "3" to "5" (psychiatric inpatient, outpatient, day ward); the reference text is not written.
void EdiHead_ShowFixed(Spread& g, EdiHeadForm form, const QString& header);

}  // namespace qel
