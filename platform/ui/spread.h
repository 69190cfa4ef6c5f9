// The spread grid of the system's windows as a plain model: cells, formats, a property cursor and
// the grid's events, with no widget. SpreadView shows one; all grid logic works on this class.
//
// Rows and columns count from 1; row 0 holds the column headings and column 0 the row headings.
// The system drives the grid through a cursor: set Row and Col (and Row2, Col2 with BlockMode on),
// then read or write Text, Value or a format, or write a number to Action. Row -1 stands for every
// row and Col -1 for every column, so a format written with Col -1 belongs to the whole row.
// Direct accessors take (row, col); the events pass (col, row) as the system's handlers take them.
// A format is kept on the cell, the row, the column or the sheet; the one written last wins.
#pragma once
#include <QImage>
#include <QObject>
#include <QString>
#include <QStringList>
#include <functional>
#include <initializer_list>
#include <memory>
#include <span>

#include "platform/ui/vb_color.h"

namespace qel {

struct SpreadCell;

// Cell kinds, numbered as the grid's CellType property. Float, Integer, Currency and Number cells
// hold a number; Check cells hold "1" or "0"; Combo cells hold the text of a list entry.
enum class CellType : int {
  Date = 0,
  Edit = 1,
  Float = 2,
  Integer = 3,
  StaticText = 5,
  Time = 6,
  Button = 7,
  ComboBox = 8,
  Picture = 9,
  CheckBox = 10,
  Currency = 12,
  Number = 13,
};

// Every format of one cell, resolved over cell, row, column and sheet.
struct CellFormat {
  CellType type = CellType::Edit;
  VbColor foreColor = vbBlack;
  VbColor backColor = vbWhite;
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strike = false;    // struck through
  QString fontName;       // empty: the grid's font
  double fontSize = 0;    // 0: the grid's font size
  bool lock = false;
  int hAlign = -1;        // Spread::AlignLeft, AlignRight, AlignCenter; -1: by the cell type
  QStringList comboList;  // entries of a combo cell
  QString buttonText;     // caption of a button cell
  int decPlaces = 0;      // decimals shown by a number cell
  bool showSep = false;   // thousands separator "," in a number cell
  double minValue = 0;    // range of a number cell (both 0: no range)
  double maxValue = 0;
  // A picture cell's image (null: nothing drawn) and how it is drawn: in the middle of the cell,
  // stretched to the cell, keeping its proportions while stretched.
  QImage picture;
  bool pictCenter = false;
  bool pictStretch = false;
  bool pictMaintainScale = false;
  int border = 0;  // sides drawn in print: Spread::BorderLeft | BorderRight | BorderTop | BorderBottom
  bool multiLine = false;  // the text wraps at blanks within the cell's width (printed)
  bool IsNumeric() const;
};

class Spread : public QObject {
  Q_OBJECT

 public:
  // Numbers written to Action.
  enum : int {
    ActionActiveCell = 0,    // Row, Col become the active cell
    ActionGotoCell = 1,      // Row, Col scrolled into view
    ActionSelectBlock = 2,   // the block becomes the selection
    ActionClear = 3,         // texts and formats of the block
    ActionDeleteCol = 4,     // columns Col..Col2 (Col alone without BlockMode); MaxCols unchanged
    ActionDeleteRow = 5,     // rows Row..Row2; MaxRows unchanged, empty rows come in at the end
    ActionInsertCol = 6,     // empty columns before Col; the last columns drop off
    ActionInsertRow = 7,     // empty rows before Row; the last rows drop off
    ActionClearText = 12,    // texts of the block, formats kept
    ActionPrint = 13,        // printed by the print handler
    ActionDeselectBlock = 14,
    ActionCopyRange = 19,    // block copied to DestRow, DestCol (texts and formats)
    ActionMoveRange = 20,    // block moved to DestRow, DestCol; the source is cleared
    ActionSwapRange = 21,    // block swapped with the block at DestRow, DestCol
    ActionSort = 25,         // block sorted by SortBy, SortKey and SortKeyOrder
    ActionReset = 28,        // empty sheet with default formats, sizes kept
    ActionSmartPrint = 32,   // printed scaled to the page by the print handler
  };
  enum : int { AlignLeft = 0, AlignRight = 1, AlignCenter = 2 };
  // Sides of a cell border (solid lines, printed; the grid's own lines are apart).
  enum : int { BorderLeft = 1, BorderRight = 2, BorderTop = 4, BorderBottom = 8 };
  enum : int { SortByRow = 0, SortByCol = 1 };
  enum : int { SortKeyOrderNone = 0, SortKeyOrderAscending = 1, SortKeyOrderDescending = 2 };
  enum : int {
    OperationModeNormal = 0,
    OperationModeReadOnly = 1,
    OperationModeRow = 2,
    OperationModeSingle = 3,
    OperationModeMulti = 4,
    OperationModeExtended = 5,
  };
  // EditEnterAction: where Enter moves the active cell.
  enum : int { EnterNone = 0, EnterUp = 1, EnterDown = 2, EnterLeft = 3, EnterRight = 4, EnterNext = 5 };

  explicit Spread(QObject* parent = nullptr);
  Spread(int maxRows, int maxCols, QObject* parent = nullptr);
  ~Spread() override;
  Spread(const Spread&) = delete;
  Spread& operator=(const Spread&) = delete;

  // --- size ---------------------------------------------------------------------------------
  int MaxRows() const;
  // Rows beyond a smaller count are dropped with their texts and formats.
  void SetMaxRows(int rows);
  int MaxCols() const;
  void SetMaxCols(int cols);
  // The last row from `from` down to 1 with a text in one of the columns c1 to c2; 0 when none has.
  // Walks only the cells written, not every cell of the sheet.
  int LastTextRow(int from, int c1, int c2) const;

  // --- cursor -------------------------------------------------------------------------------
  int Row() const { return row_; }
  void SetRow(int row) { row_ = row; }
  int Col() const { return col_; }
  void SetCol(int col) { col_ = col; }
  void SetRow2(int row) { row2_ = row; }
  void SetCol2(int col) { col2_ = col; }
  bool BlockMode() const { return blockMode_; }
  void SetBlockMode(bool on) { blockMode_ = on; }
  void SetDestRow(int row) { destRow_ = row; }
  void SetDestCol(int col) { destCol_ = col; }

  // Text of the cell at Row, Col ("" outside the sheet). Number cells give their formatted text.
  QString Text() const;
  // Writes the cell at Row, Col, or every cell of the block with BlockMode on. Outside the sheet
  // nothing happens. A number cell keeps only a number ("" for a text that is none).
  void SetText(const QString& text);
  // Value of the cell: a number cell its plain number ("12300.5"), a combo cell the index of its
  // entry (-1 when the text is no entry), any other cell its text.
  QString Value() const;
  void SetValue(const QString& value);
  // Runs the action on the cursor's cell or block (see the Action numbers). Unknown numbers do nothing.
  void SetAction(int action);
  int Action() const { return lastAction_; }

  // --- formats at the cursor (cell, block, row with Col -1, column with Row -1, sheet) -------
  CellType GetCellType() const;
  void SetCellType(CellType type);
  VbColor ForeColor() const;
  void SetForeColor(VbColor c);
  VbColor BackColor() const;
  void SetBackColor(VbColor c);
  void SetFontBold(bool on);
  void SetFontItalic(bool on);
  void SetFontUnderline(bool on);
  void SetFontStrikethru(bool on);
  // Solid lines on the cell's sides (Border* added together), drawn when the grid prints.
  int CellBorder() const;
  void SetCellBorder(int sides);
  // Text that wraps at blanks into lines within the cell's width; the grid print draws the lines.
  void SetTypeEditMultiLine(bool on);
  void SetFontName(const QString& name);
  double FontSize() const;
  void SetFontSize(double size);
  void SetLock(bool on);
  void SetTypeHAlign(int align);
  // Combo entries as the system writes them: one text, entries separated by tab characters.
  QString TypeComboBoxList() const;
  void SetTypeComboBoxList(const QString& tabSeparated);
  // Index of the cell's text among its combo entries (-1 none); writing picks that entry's text
  // (-1 or an index past the list empties the cell).
  int TypeComboBoxCurSel() const;
  void SetTypeComboBoxCurSel(int index);
  QString TypeButtonText() const;
  void SetTypeButtonText(const QString& text);
  void SetTypeNumberDecPlaces(int places);
  void SetTypeNumberShowSep(bool on);
  void SetTypeNumberMin(double v);
  void SetTypeNumberMax(double v);
  // Picture cells: the image is the code's to load (layout files do not keep it).
  void SetTypePictPicture(const QImage& picture);
  void SetTypePictCenter(bool on);
  void SetTypePictStretch(bool on);
  void SetTypePictMaintainScale(bool on);

  // --- direct access ------------------------------------------------------------------------
  // The stored text without a copy; valid until the cell or the sheet is next written.
  QStringView TextView(int row, int col) const;
  QString GetText(int row, int col) const;
  void SetText(int row, int col, const QString& text);
  // Writes the cells 0 to count - 1 of a row as SetText writes each (a null text leaves its cell
  // as it is), with one notification for the cells written: a loader fills a row at once.
  void SetRowTexts(int row, const QString* texts, int count);
  QString GetValue(int row, int col) const;
  void SetValue(int row, int col, const QString& value);
  // The stored text as written (a number cell's plain number); what the layout file keeps.
  QString RawText(int row, int col) const;
  CellFormat Format(int row, int col) const;
  // True when the user may not type into the cell (locked with Protect on).
  bool IsLockedCell(int row, int col) const;

  // Widths in characters of the grid font, heights in points; -1 sets the default back.
  double ColWidth(int col) const;
  void SetColWidth(int col, double width);
  double RowHeight(int row) const;
  void SetRowHeight(int row, double height);
  bool ColHidden(int col) const;
  void SetColHidden(int col, bool hidden);
  bool RowHidden(int row) const;
  void SetRowHidden(int row, bool hidden);

  int ActiveRow() const { return activeRow_; }
  int ActiveCol() const { return activeCol_; }
  // Makes the cell active without a LeaveCell event (only the user's moves raise it).
  void SetActiveCell(int row, int col);

  // The selected block (0 when none).
  int SelBlockRow() const { return selRow_; }
  int SelBlockCol() const { return selCol_; }
  int SelBlockRow2() const { return selRow2_; }
  int SelBlockCol2() const { return selCol2_; }
  void SetSelection(int row, int col, int row2, int col2);
  void ClearSelection();

  void SetSortBy(int by) { sortBy_ = by; }
  // Sort keys 1 to 8: a column (a row when sorting columns) and its order.
  int SortKey(int index) const;
  void SetSortKey(int index, int colOrRow);
  int SortKeyOrder(int index) const;
  void SetSortKeyOrder(int index, int order);
  // One key of SortRows: a column and its order (a column below 1 or the order none leaves it out).
  struct RowSortKey {
    int col = 0;
    int order = SortKeyOrderAscending;
  };
  // The sort of rows row..row2 over columns col..col2 by the keys in turn (the first eight), as the
  // system's block sort does it: SortBy rows, the keys that follow cleared, BlockMode off afterwards.
  // The keys stay set and Row, Col, Row2, Col2 stay on the block.
  void SortRows(int row, int col, int row2, int col2, std::span<const RowSortKey> keys);
  void SortRows(int row, int col, int row2, int col2, std::initializer_list<RowSortKey> keys) {
    SortRows(row, col, row2, col2, std::span<const RowSortKey>(keys.begin(), keys.size()));
  }

  int OperationMode() const { return operationMode_; }
  void SetOperationMode(int mode);
  // Columns 1 to n stay in place while the others scroll sideways, rows 1 to n while the others
  // scroll up and down (0: none). The colour of the grid lines (Grid_NoColor: the view's own). All
  // are kept by the grid, not by its layout files.
  static constexpr VbColor Grid_NoColor = 0xFFFFFFFFu;
  int ColsFrozen() const { return colsFrozen_; }
  void SetColsFrozen(int cols);
  int RowsFrozen() const { return rowsFrozen_; }
  void SetRowsFrozen(int rows);
  VbColor GridColor() const { return gridColor_; }
  void SetGridColor(VbColor c);
  // The grid lines drawn between rows (horizontal) and between columns (vertical).
  bool GridShowHoriz() const { return gridHoriz_; }
  void SetGridShowHoriz(bool on);
  bool GridShowVert() const { return gridVert_; }
  void SetGridShowVert(bool on);
  void SetProtect(bool on) { protect_ = on; }
  // Typing into a cell that is not being edited replaces its text (true) or goes on after it.
  bool EditModeReplace() const { return editModeReplace_; }
  void SetEditModeReplace(bool on) { editModeReplace_ = on; }
  int EditEnterAction() const { return editEnterAction_; }
  void SetEditEnterAction(int a) { editEnterAction_ = a; }
  // True while the user types into the active cell; writing true opens the editor there.
  bool IsEditMode() const { return editMode_; }
  void SetEditMode(bool on);

  // --- rows and blocks ----------------------------------------------------------------------
  // The same moves as the Action numbers, without the cursor. MaxRows / MaxCols stay.
  void InsertRows(int row, int count);
  void DeleteRows(int row, int count);
  void InsertCols(int col, int count);
  void DeleteCols(int col, int count);
  // Clears texts (and formats unless textOnly) of the block; ends are put in order and clipped.
  void ClearRange(int row, int col, int row2, int col2, bool textOnly);
  // Empties every cell and format; MaxRows and MaxCols stay.
  void Reset();

  // --- layout files -------------------------------------------------------------------------
  // Replaces the whole sheet (sizes, widths, headings, texts, formats, modes) with a layout file
  // written by SaveToFile. The path is a system path (mapped by Path_Local). Returns false and
  // leaves the sheet as it was when the file is missing or not a layout file.
  bool LoadFromFile(const QString& path);
  // Writes the whole sheet to a layout file (created or replaced whole). False when it cannot.
  bool SaveToFile(const QString& path) const;
  // The same, to and from text (UTF-8).
  QByteArray SaveToBytes() const;
  bool LoadFromBytes(const QByteArray& bytes);

  // Holds the grid's notifications while code writes many cells at once (a whole pricing): views
  // hear one cellsChanged over the block written (or one sheetReset when the size changed) at the
  // end in place of an update per cell, and one dimensionsChanged for all the widths and heights
  // set (a layout loaded, a height per row). Batches nest; a null grid is allowed.
  class Batch {
   public:
    explicit Batch(Spread* grid);
    ~Batch();
    Batch(const Batch&) = delete;
    Batch& operator=(const Batch&) = delete;

   private:
    Spread* grid_;
  };

  // The print layer installs the handler that prints a grid for Action 13 and 32; without one those
  // actions print nothing. The slot itself is what a program's hook table lists.
  using PrintHandler = std::function<void(Spread& grid, int action)>;
  static void SetPrintHandler(PrintHandler handler);
  static PrintHandler& Print_Handler();

 signals:
  // --- the grid's events, raised by SpreadView (and by code that acts for the user) ---------
  void Change(int col, int row);  // the user changed the cell's text
  void Click(int col, int row);   // row 0: a column heading; col 0: a row heading
  void DblClick(int col, int row);
  void RightClick(int clickType, int col, int row, int mouseX, int mouseY);
  void ButtonClicked(int col, int row, int buttonDown);  // button cell, or check cell (its new state)
  void KeyDown(int& keyCode, int shift);                  // a handler may set keyCode to 0 to eat the key
  void LeaveCell(int col, int row, int newCol, int newRow, bool& cancel);
  void EditMode(int col, int row, int mode, bool changeMade);  // mode 1 entering, 0 leaving
  void GotFocus();
  void LostFocus();

  // --- notifications for views ---------------------------------------------------------------
  void cellsChanged(int row, int col, int row2, int col2);
  void sheetReset();           // sizes, rows or columns moved: read everything again
  void dimensionsChanged();    // widths, heights, hidden rows or columns
  void activeCellMoved(int row, int col);
  void gotoCellRequested(int row, int col);
  void selectionChanged();
  void editModeRequested(bool on);

 private:
  friend class SpreadView;
  struct Impl;
  struct Rect {
    int r1, c1, r2, c2;
    bool allRows, allCols;
  };
  Rect Target() const;
  // No format written on the cell (inside the sheet), its row, its column or the sheet: its text is
  // its own, with nothing to resolve.
  bool Unformatted(int row, int col, const SpreadCell* cell) const;
  void SetProp(int prop, const QVariant& v);
  QVariant GetProp(int prop) const;
  void ClearRect(const Rect& t, bool textOnly);
  void CopyBlock(const Rect& src, int destRow, int destCol, int mode);
  void SortBlock(const Rect& t);
  void NoteEditMode(bool on) { editMode_ = on; }
  // cellsChanged and sheetReset, or kept for the end of a batch.
  void NoteCells(int r1, int c1, int r2, int c2);
  void NoteReset();
  void NoteDimensions();

  std::unique_ptr<Impl> d_;
  int row_ = 1, col_ = 1, row2_ = 1, col2_ = 1;
  bool blockMode_ = false;
  bool editModeReplace_ = true;
  int destRow_ = 0, destCol_ = 0;
  int lastAction_ = 0;
  int activeRow_ = 1, activeCol_ = 1;
  int selRow_ = 0, selCol_ = 0, selRow2_ = 0, selCol2_ = 0;
  int sortBy_ = SortByRow;
  int sortKeys_[8] = {0};
  int sortOrders_[8] = {0};
  int operationMode_ = OperationModeNormal;
  int colsFrozen_ = 0;
  int rowsFrozen_ = 0;
  VbColor gridColor_ = Grid_NoColor;
  bool gridHoriz_ = true;
  bool gridVert_ = true;
  bool protect_ = true;
  int editEnterAction_ = EnterNone;
  bool editMode_ = false;
  int batch_ = 0;
  bool batchReset_ = false, batchCells_ = false, batchDims_ = false;
  Rect batchRect_{};
};

}  // namespace qel
