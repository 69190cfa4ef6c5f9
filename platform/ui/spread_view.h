// The widget that shows a Spread and turns the user's clicks, keys and edits into the grid's
// events (Click, DblClick, RightClick, ButtonClicked, KeyDown, LeaveCell, EditMode, Change), and,
// with dragging enabled, a block dragged within the view into DragDropBlock.
// Windows keep their logic on the Spread; this class only shows it and reports what the user did.
#pragma once
#include <QBasicTimer>
#include <QEvent>
#include <QPointer>
#include <QTableView>
#include <functional>
#include <vector>

#include "platform/ui/spread.h"

namespace qel {

// Where a picture cell draws its picture: stretched to the cell (within its proportions when asked)
// or at its own size, in the middle of the cell or from its top left; the cell clips it.
QRect Picture_Rect(const QSize& picture, const QRect& cell, bool center, bool maintainScale, bool stretch);

class SpreadView;

// List cells that act on the pick: a click on such a cell drops its list at once, and the entry
// picked ends the edit, so that the grid's Change runs it with no Enter to confirm. isListCell tells
// which cells (col, row) count. The wiring lives as long as the view.
void SpreadView_PickRuns(SpreadView* view, std::function<bool(int col, int row)> isListCell);

class SpreadView : public QTableView {
  Q_OBJECT

 public:
  // Shows a grid of its own (500 rows, 500 columns until a layout or the code sizes it).
  explicit SpreadView(QWidget* parent = nullptr);
  // Shows the given grid; the grid must outlive the view (give it the view as parent to be sure).
  explicit SpreadView(Spread* grid, QWidget* parent = nullptr);
  ~SpreadView() override;

  Spread* Sheet() const { return grid_; }
  // Where the cell (row, col) lies in the viewport (an empty rectangle when hidden or outside).
  QRect CellRect(int row, int col) const;
  // The text of the open cell editor as typed so far (the active cell's text when none is open).
  QString EditorText() const;

  // The drop of the block (row, col)-(row2, col2) on the cell (newRow, newCol), as the user's drop
  // within the view reports it: DragDropBlock, then, unless a handler cancelled, the grid's Change
  // for the destination cell. The view moves no cells itself: the handler rewrites the grid.
  void DropBlock(int col, int row, int col2, int row2, int newCol, int newRow);

 signals:
  // A block dragged with the mouse (dragging enabled) and dropped on another place of the same view:
  // the source block and the destination block of the same size. cancel: no Change follows.
  void DragDropBlock(int col, int row, int col2, int row2, int newCol, int newRow, int newCol2, int newRow2,
                     bool& cancel);

 protected:
  void keyPressEvent(QKeyEvent* e) override;
  void mousePressEvent(QMouseEvent* e) override;
  void mouseReleaseEvent(QMouseEvent* e) override;
  void mouseDoubleClickEvent(QMouseEvent* e) override;
  void focusInEvent(QFocusEvent* e) override;
  void focusOutEvent(QFocusEvent* e) override;
  void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
  void selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) override;
  bool edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) override;
  void closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) override;
  bool eventFilter(QObject* watched, QEvent* event) override;
  void startDrag(Qt::DropActions supportedActions) override;
  void dragEnterEvent(QDragEnterEvent* e) override;
  void dragMoveEvent(QDragMoveEvent* e) override;
  void dropEvent(QDropEvent* e) override;
  void resizeEvent(QResizeEvent* e) override;
  void timerEvent(QTimerEvent* e) override;

 private:
  class Model;
  class Delegate;
  friend class Model;
  friend class Delegate;

  void Init();
  void ApplyDimensions();
  void ApplyMode();
  // The frozen columns: a second view of the same grid over the left edge, showing only them.
  void ApplyFrozen();
  void ApplyFrozenRows();
  int FrozenRowsHeight() const;
  void PlaceFrozen();
  // The cell's whole text when the view shows it cut (wider than its column), else nothing.
  QVariant CutText(int row, int col) const;
  void ShowActiveCell(int row, int col);
  void ShowSelection();
  void MoveAfterEnter();
  // A right-button press, release or double click at a cell (-1: outside every cell) as RightClick.
  bool RightButton(QEvent::Type type, int col, int row, const QPoint& p);
  // Raises KeyDown; true when a handler ate the key.
  bool RaiseKeyDown(QKeyEvent* e);
  bool OwnsFocus(QWidget* w) const;
  // A closed editor is deleted at once, or kept hidden while the view is busy (see busy_).
  void DestroyEditor(QWidget* editor);
  void EndBusy();

  Spread* grid_ = nullptr;
  Model* model_ = nullptr;
  Delegate* delegate_ = nullptr;
  bool quiet_ = false;          // moves made by the grid's code raise no LeaveCell
  bool changedInEdit_ = false;  // the open editor wrote a new text
  bool enterInEdit_ = false;    // the editor was closed by Enter
  bool editorReturn_ = false;
  bool editing_ = false;        // EditMode 1 raised, 0 still to come   // focus comes back from the cell editor
  QPointer<QWidget> editor_;    // the open cell editor
  // Depth of the editor's events and of the grid events the view raises (Change, KeyDown, LeaveCell,
  // EditMode) being handled. A handler's message box runs its own event loop inside them, where the
  // box's focus closes the editor: a closed editor is deleted only once the outermost one is over.
  int busy_ = 0;
  std::vector<QPointer<QWidget>> closedEditors_;
  int editRow_ = 0, editCol_ = 0;
  QPersistentModelIndex pressed_;
  // A click on the current cell opens its editor after the double-click time, as the view's own
  // delayed edit would, except that a key typed meanwhile is never lost to the wait.
  bool pressedCurrent_ = false;
  QBasicTimer clickEdit_;
  QPersistentModelIndex clickEditAt_;
  bool rightDown_ = false;    // the right button went down in this view
  bool rightDouble_ = false;  // ... as the second press of a double click
  SpreadView* frozen_ = nullptr;  // the view of the frozen columns, while the grid has any
  SpreadView* frozenRows_ = nullptr;  // the view of the frozen rows, while the grid has any
  bool part_ = false;                 // this view is a frozen part of another
  int frozenOnly_ = 0;            // this view is the frozen part (-1 while it is made): columns after it hidden
};

}  // namespace qel
