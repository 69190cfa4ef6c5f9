#include "platform/ui/spread_view.h"

#include <QLineEdit>
#include <QCoreApplication>

#include <QAbstractTableModel>
#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDataStream>
#include <QDrag>
#include <QDropEvent>
#include <QMimeData>
#include <QHeaderView>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QPointer>
#include <QRegularExpressionValidator>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <QTimer>
#include <optional>

#include "platform/ui/vb_keys.h"

namespace qel {

namespace {

QString Column_Letters(int col) {
  QString s;
  for (int n = col; n > 0; n = (n - 1) / 26) s.prepend(QChar('A' + (n - 1) % 26));
  return s;
}

bool Is_Editable_Type(CellType t) {
  return t != CellType::Button && t != CellType::StaticText && t != CellType::CheckBox && t != CellType::Picture;
}

// A dragged block: the view it comes from and its cells. Only the view it came from takes it.
const QString kBlockMime = QStringLiteral("application/x-qel-spread-block");

struct DragBlock {
  quintptr view = 0;
  int row = 0, col = 0, row2 = 0, col2 = 0;
};

bool Block_Read(const QMimeData* mime, DragBlock* b) {
  if (!mime || !mime->hasFormat(kBlockMime)) return false;
  QDataStream in(mime->data(kBlockMime));
  in >> b->view >> b->row >> b->col >> b->row2 >> b->col2;
  return in.status() == QDataStream::Ok && b->row >= 1 && b->col >= 1;
}

}  // namespace

QRect Picture_Rect(const QSize& picture, const QRect& cell, bool center, bool maintainScale, bool stretch) {
  if (picture.isEmpty() || cell.isEmpty()) return {};
  QSize size = picture;
  if (stretch) size = picture.scaled(cell.size(), maintainScale ? Qt::KeepAspectRatio : Qt::IgnoreAspectRatio);
  QRect r(cell.topLeft(), size);
  if (center) r.moveCenter(cell.center());
  return r;
}

namespace {

// While it lives the view is busy: an editor closed meanwhile waits for the outermost scope's end.
class View_Busy {
 public:
  explicit View_Busy(int& depth, std::function<void()> end) : depth_(depth), end_(std::move(end)) { ++depth_; }
  ~View_Busy() {
    if (--depth_ == 0) end_();
  }
  View_Busy(const View_Busy&) = delete;
  View_Busy& operator=(const View_Busy&) = delete;

 private:
  int& depth_;
  std::function<void()> end_;
};

}  // namespace

// ---------------------------------------------------------------------------------------------
// The grid as a Qt table model: index (r - 1, c - 1) is the grid's cell (r, c).

class SpreadView::Model : public QAbstractTableModel {
 public:
  Model(SpreadView* view, Spread* grid) : QAbstractTableModel(view), view_(view), grid_(grid) {}

  int rowCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_->MaxRows(); }
  int columnCount(const QModelIndex& parent = {}) const override { return parent.isValid() ? 0 : grid_->MaxCols(); }

  QVariant data(const QModelIndex& index, int role) const override {
    const int r = index.row() + 1, c = index.column() + 1;
    switch (role) {
      case Qt::DisplayRole: {
        const CellFormat f = grid_->Format(r, c);
        if (f.type == CellType::CheckBox) return QVariant();
        if (f.type == CellType::Button) return f.buttonText.isEmpty() ? grid_->GetText(r, c) : f.buttonText;
        return grid_->GetText(r, c);
      }
      case Qt::EditRole: {
        const CellFormat f = grid_->Format(r, c);
        return f.IsNumeric() ? grid_->RawText(r, c) : grid_->GetText(r, c);
      }
      case Qt::CheckStateRole: {
        const CellFormat f = grid_->Format(r, c);
        if (f.type != CellType::CheckBox) return QVariant();
        return grid_->RawText(r, c).trimmed() == QLatin1String("1") ? Qt::Checked : Qt::Unchecked;
      }
      case Qt::ForegroundRole: return To_QColor(grid_->Format(r, c).foreColor);
      case Qt::BackgroundRole: return To_QColor(grid_->Format(r, c).backColor);
      case Qt::FontRole: {
        const CellFormat f = grid_->Format(r, c);
        if (!f.bold && !f.italic && !f.underline && !f.strike && f.fontName.isEmpty() && f.fontSize <= 0) return QVariant();
        QFont font = view_->font();
        if (!f.fontName.isEmpty()) font.setFamily(f.fontName);
        if (f.fontSize > 0) font.setPointSizeF(f.fontSize);
        font.setBold(f.bold);
        font.setItalic(f.italic);
        font.setUnderline(f.underline);
        font.setStrikeOut(f.strike);
        return font;
      }
      case Qt::ToolTipRole: return view_->CutText(r, c);
      case Qt::TextAlignmentRole: {
        const CellFormat f = grid_->Format(r, c);
        int a = f.hAlign;
        if (a < 0) a = f.IsNumeric() ? Spread::AlignRight : (f.type == CellType::Button ? Spread::AlignCenter : Spread::AlignLeft);
        const Qt::Alignment h = a == Spread::AlignRight ? Qt::AlignRight : (a == Spread::AlignCenter ? Qt::AlignHCenter : Qt::AlignLeft);
        return QVariant::fromValue(h | Qt::AlignVCenter);
      }
      default: return QVariant();
    }
  }

  QVariant headerData(int section, Qt::Orientation o, int role) const override {
    if (role != Qt::DisplayRole) return QAbstractTableModel::headerData(section, o, role);
    if (o == Qt::Horizontal) {
      const QString t = grid_->GetText(0, section + 1);
      return t.isEmpty() ? Column_Letters(section + 1) : t;
    }
    const QString t = grid_->GetText(section + 1, 0);
    return t.isEmpty() ? QString::number(section + 1) : t;
  }

  Qt::ItemFlags flags(const QModelIndex& index) const override {
    Qt::ItemFlags fl = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    if (view_->dragEnabled()) fl |= Qt::ItemIsDragEnabled;
    const int r = index.row() + 1, c = index.column() + 1;
    const int mode = grid_->OperationMode();
    if (mode != Spread::OperationModeNormal && mode != Spread::OperationModeRow) return fl;
    if (grid_->IsLockedCell(r, c)) return fl;
    const CellType t = grid_->Format(r, c).type;
    if (t == CellType::CheckBox) return fl | Qt::ItemIsUserCheckable;
    if (Is_Editable_Type(t)) fl |= Qt::ItemIsEditable;
    return fl;
  }

  bool setData(const QModelIndex& index, const QVariant& value, int role) override {
    const int r = index.row() + 1, c = index.column() + 1;
    if (role == Qt::CheckStateRole) {
      const bool on = value.toInt() == Qt::Checked;
      grid_->SetText(r, c, on ? QStringLiteral("1") : QStringLiteral("0"));
      emit grid_->ButtonClicked(c, r, on ? 1 : 0);
      return true;
    }
    if (role != Qt::EditRole) return false;
    // A number typed outside the cell's range is refused, the cell keeps its value.
    const CellFormat f = grid_->Format(r, c);
    if (f.IsNumeric() && f.minValue < f.maxValue) {
      QString t = value.toString();
      t.remove(QLatin1Char(',')).remove(QLatin1Char(' '));
      bool ok = false;
      const double v = t.toDouble(&ok);
      if (ok && (v < f.minValue || v > f.maxValue)) return false;
    }
    const QString before = grid_->RawText(r, c);
    grid_->SetText(r, c, value.toString());
    if (grid_->RawText(r, c) != before) {
      view_->changedInEdit_ = true;
      const View_Busy busy(view_->busy_, [v = view_] { v->EndBusy(); });
      emit grid_->Change(c, r);
    }
    return true;
  }

  QStringList mimeTypes() const override { return {kBlockMime}; }
  Qt::DropActions supportedDragActions() const override { return Qt::MoveAction; }
  // The block spanned by the dragged cells.
  QMimeData* mimeData(const QModelIndexList& indexes) const override {
    if (indexes.isEmpty()) return nullptr;
    DragBlock b{reinterpret_cast<quintptr>(view_), INT_MAX, INT_MAX, 0, 0};
    for (const QModelIndex& i : indexes) {
      b.row = std::min(b.row, i.row() + 1);
      b.col = std::min(b.col, i.column() + 1);
      b.row2 = std::max(b.row2, i.row() + 1);
      b.col2 = std::max(b.col2, i.column() + 1);
    }
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out << b.view << b.row << b.col << b.row2 << b.col2;
    auto* mime = new QMimeData;
    mime->setData(kBlockMime, bytes);
    return mime;
  }

  // The grid changed under the view.
  void Cells(int r1, int c1, int r2, int c2) {
    if (r1 <= 0 && grid_->MaxCols() > 0) emit headerDataChanged(Qt::Horizontal, 0, grid_->MaxCols() - 1);
    if (c1 <= 0 && grid_->MaxRows() > 0) emit headerDataChanged(Qt::Vertical, 0, grid_->MaxRows() - 1);
    r1 = std::max(r1, 1);
    c1 = std::max(c1, 1);
    r2 = std::min(r2, grid_->MaxRows());
    c2 = std::min(c2, grid_->MaxCols());
    if (r1 > r2 || c1 > c2) return;
    emit dataChanged(index(r1 - 1, c1 - 1), index(r2 - 1, c2 - 1));
  }
  void Reset() {
    beginResetModel();
    endResetModel();
  }

 private:
  SpreadView* view_;
  Spread* grid_;
};

// ---------------------------------------------------------------------------------------------
// Combo cells edit with a drop-down of their entries; button cells are drawn as buttons.

class SpreadView::Delegate : public QStyledItemDelegate {
 public:
  Delegate(SpreadView* view, Spread* grid) : QStyledItemDelegate(view), view_(view), grid_(grid) {}

  QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const CellFormat f = grid_->Format(index.row() + 1, index.column() + 1);
    QWidget* editor = nullptr;
    if (f.type == CellType::ComboBox) {
      auto* box = new QComboBox(parent);
      box->addItems(f.comboList);
      editor = box;
    } else {
      editor = QStyledItemDelegate::createEditor(parent, option, index);
      // A number cell keeps only a number: letters are refused as they are typed, not dropped later.
      auto* line = qobject_cast<QLineEdit*>(editor);
      if (line && f.IsNumeric()) {
        static const QRegularExpression kNumber(QStringLiteral("[-+]?[0-9, ]*(\\.[0-9]*)?"));
        line->setValidator(new QRegularExpressionValidator(kNumber, line));
      }
    }
    view_->editor_ = editor;
    return editor;
  }

  void destroyEditor(QWidget* editor, const QModelIndex&) const override { view_->DestroyEditor(editor); }
  // The editor's own filtering (Enter, Tab, Esc, focus out), run by the view inside its busy scope.
  bool EditorEvent(QObject* editor, QEvent* event) { return QStyledItemDelegate::eventFilter(editor, event); }

  void setEditorData(QWidget* editor, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      box->setCurrentIndex(box->findText(index.data(Qt::EditRole).toString()));
      return;
    }
    QStyledItemDelegate::setEditorData(editor, index);
  }

  void setModelData(QWidget* editor, QAbstractItemModel* model, const QModelIndex& index) const override {
    if (auto* box = qobject_cast<QComboBox*>(editor)) {
      model->setData(index, box->currentIndex() >= 0 ? box->currentText() : QString(), Qt::EditRole);
      return;
    }
    QStyledItemDelegate::setModelData(editor, model, index);
  }

  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    const CellFormat f = grid_->Format(index.row() + 1, index.column() + 1);
    if (f.type != CellType::Button) {
      if (f.type == CellType::Picture && !f.picture.isNull()) {
        // the cell's back colour and selection, then the picture in place of the text
        QStyleOptionViewItem o = option;
        initStyleOption(&o, index);
        o.text.clear();
        const QWidget* w = option.widget;
        (w ? w->style() : QApplication::style())->drawControl(QStyle::CE_ItemViewItem, &o, painter, w);
        painter->save();
        painter->setClipRect(option.rect);
        painter->setRenderHint(QPainter::SmoothPixmapTransform);
        painter->drawImage(Picture_Rect(f.picture.size(), option.rect, f.pictCenter, f.pictMaintainScale, f.pictStretch),
                           f.picture);
        painter->restore();
      } else {
        QStyledItemDelegate::paint(painter, option, index);
      }
      Lines(painter, option);
      return;
    }
    QStyleOptionButton button;
    button.rect = option.rect.adjusted(1, 1, -1, -1);
    button.text = index.data(Qt::DisplayRole).toString();
    button.state = option.state | QStyle::State_Enabled | QStyle::State_Raised;
    const QWidget* w = option.widget;
    QStyle* style = w ? w->style() : QApplication::style();
    style->drawControl(QStyle::CE_PushButton, &button, painter, w);
    Lines(painter, option);
  }

  // Grid lines in one direction only: the table draws both or none, so the cells draw their own
  // bottom or right edge.
  void Lines(QPainter* painter, const QStyleOptionViewItem& option) const {
    const bool h = grid_->GridShowHoriz(), v = grid_->GridShowVert();
    if (h == v) return;
    painter->save();
    // the colour the table draws its own lines in
    const int hint = view_->style()->styleHint(QStyle::SH_Table_GridLineColor, &option, view_);
    painter->setPen(QColor::fromRgba(static_cast<QRgb>(hint)));
    const QRect r = option.rect;
    if (h) painter->drawLine(r.left(), r.bottom(), r.right(), r.bottom());
    else painter->drawLine(r.right(), r.top(), r.right(), r.bottom());
    painter->restore();
  }

 private:
  SpreadView* view_;
  Spread* grid_;
};

// ---------------------------------------------------------------------------------------------

SpreadView::SpreadView(QWidget* parent) : QTableView(parent), grid_(new Spread(this)) { Init(); }

SpreadView::SpreadView(Spread* grid, QWidget* parent) : QTableView(parent), grid_(grid) { Init(); }

SpreadView::~SpreadView() = default;

namespace {
bool g_makingFrozenPart = false;  // the view being made is the frozen part of another

// The application's style, but a grid view's lines in its grid's colour when it has one: the styles
// differ in where they take that colour from, so the palette alone does not reach every one.
class GridLineStyle : public QProxyStyle {
 public:
  using QProxyStyle::QProxyStyle;
  int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                QStyleHintReturn* returnData) const override {
    if (hint == SH_Table_GridLineColor)
      if (auto* view = qobject_cast<const SpreadView*>(widget))
        if (view->Sheet()->GridColor() != Spread::Grid_NoColor)
          return static_cast<int>(To_QColor(view->Sheet()->GridColor()).rgba());
    return QProxyStyle::styleHint(hint, option, widget, returnData);
  }
};

// One such style for every grid view, over a copy of the application's style of the time.
QStyle* Grid_LineStyle() {
  static QPointer<GridLineStyle> shared;
  const QString name = QApplication::style()->name();
  if (!shared || shared->baseStyle()->name() != name) {
    QStyle* base = QStyleFactory::create(name);
    if (!base) return QApplication::style();
    shared = new GridLineStyle(base);
    shared->setParent(qApp);
  }
  return shared;
}
}  // namespace

void SpreadView::Init() {
  if (g_makingFrozenPart) frozenOnly_ = -1, part_ = true;
  // grid lines in the grid's colour, whatever the application's style draws them in
  setStyle(Grid_LineStyle());
  model_ = new Model(this, grid_);
  delegate_ = new Delegate(this, grid_);
  setModel(model_);
  setItemDelegate(delegate_);
  // Drops are taken only from this view's own drags (dragEnterEvent).
  viewport()->setAcceptDrops(true);
  horizontalHeader()->installEventFilter(this);
  verticalHeader()->installEventFilter(this);
  horizontalHeader()->viewport()->installEventFilter(this);
  verticalHeader()->viewport()->installEventFilter(this);
  horizontalHeader()->setSectionsClickable(true);
  verticalHeader()->setSectionsClickable(true);
  // A heading click is the grid's Click on row 0 or column 0 for the window to act on; it does
  // not move the active cell.
  disconnect(horizontalHeader(), &QHeaderView::sectionPressed, this, &QTableView::selectColumn);
  disconnect(verticalHeader(), &QHeaderView::sectionPressed, this, &QTableView::selectRow);

  connect(horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { emit grid_->Click(s + 1, 0); });
  // The corner above the row headings is the cell (0, 0): a click there is the grid's, no select-all.
  for (auto* corner : findChildren<QAbstractButton*>(QString(), Qt::FindDirectChildrenOnly)) {
    disconnect(corner, nullptr, this, nullptr);
    connect(corner, &QAbstractButton::clicked, this, [this] { emit grid_->Click(0, 0); });
  }
  connect(verticalHeader(), &QHeaderView::sectionClicked, this, [this](int s) { emit grid_->Click(0, s + 1); });
  connect(horizontalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int s) { emit grid_->DblClick(s + 1, 0); });
  connect(verticalHeader(), &QHeaderView::sectionDoubleClicked, this, [this](int s) { emit grid_->DblClick(0, s + 1); });

  connect(grid_, &Spread::cellsChanged, this, [this](int r1, int c1, int r2, int c2) { model_->Cells(r1, c1, r2, c2); });
  connect(grid_, &Spread::sheetReset, this, [this] {
    quiet_ = true;
    model_->Reset();
    quiet_ = false;
    ApplyDimensions();
    // the frozen parts follow a sheet that grew or shrank under them
    if (grid_->RowsFrozen() > 0 || grid_->ColsFrozen() > 0) ApplyFrozen();
    ShowActiveCell(grid_->ActiveRow(), grid_->ActiveCol());
  });
  connect(grid_, &Spread::dimensionsChanged, this, [this] {
    ApplyDimensions();
    ApplyMode();
    ApplyFrozen();
  });
  connect(grid_, &Spread::activeCellMoved, this, [this](int r, int c) { ShowActiveCell(r, c); });
  connect(grid_, &Spread::gotoCellRequested, this, [this](int r, int c) {
    const QModelIndex i = model_->index(r - 1, std::max(c, 1) - 1);
    if (i.isValid()) scrollTo(i);
  });
  connect(grid_, &Spread::selectionChanged, this, [this] { ShowSelection(); });
  connect(grid_, &Spread::editModeRequested, this, [this](bool on) {
    const QModelIndex i = model_->index(grid_->ActiveRow() - 1, grid_->ActiveCol() - 1);
    if (on && i.isValid() && state() != EditingState) {
      ShowActiveCell(grid_->ActiveRow(), grid_->ActiveCol());
      edit(i, AllEditTriggers, nullptr);
    } else if (!on && editor_) {
      QWidget* ed = editor_;
      commitData(ed);
      closeEditor(ed, QAbstractItemDelegate::NoHint);
    }
  });

  ApplyDimensions();
  ApplyMode();
  ApplyFrozen();
  ShowActiveCell(grid_->ActiveRow(), grid_->ActiveCol());
}

void SpreadView::ApplyFrozen() {
  if (frozenOnly_ != 0 || part_) return;
  ApplyFrozenRows();
  const int n = std::min(grid_->ColsFrozen(), grid_->MaxCols());
  if (n <= 0) {
    delete frozen_;
    frozen_ = nullptr;
    return;
  }
  if (!frozen_) {
    g_makingFrozenPart = true;
    frozen_ = new SpreadView(grid_, this);
    g_makingFrozenPart = false;
    frozen_->setObjectName(objectName() + QStringLiteral("_frozen"));
    frozen_->setFrameShape(QFrame::NoFrame);
    frozen_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozen_->setVerticalScrollMode(verticalScrollMode());
    setHorizontalScrollMode(ScrollPerPixel);
    // Both parts scroll up and down together.
    connect(frozen_->verticalScrollBar(), &QAbstractSlider::valueChanged, verticalScrollBar(), &QAbstractSlider::setValue);
    connect(verticalScrollBar(), &QAbstractSlider::valueChanged, frozen_->verticalScrollBar(), &QAbstractSlider::setValue);
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceFrozen(); });
    connect(verticalHeader(), &QHeaderView::geometriesChanged, this, [this] { PlaceFrozen(); });
  }
  frozen_->frozenOnly_ = n;
  frozen_->setPalette(palette());
  frozen_->ApplyDimensions();
  frozen_->ApplyMode();
  frozen_->show();
  PlaceFrozen();
}

// The frozen rows: a view of the same grid over the top edge, its column headings and rows 1 to n,
// scrolling sideways with this one and never up or down. This view hides those rows and makes its
// column heading as high as the part, so that its own rows start below it.
void SpreadView::ApplyFrozenRows() {
  const int n = std::min(grid_->RowsFrozen(), grid_->MaxRows());
  if (n <= 0) {
    if (frozenRows_) {
      delete frozenRows_;
      frozenRows_ = nullptr;
      horizontalHeader()->setMinimumHeight(0);
      horizontalHeader()->setMaximumHeight(QWIDGETSIZE_MAX);
      ApplyDimensions();
    }
    return;
  }
  if (!frozenRows_) {
    g_makingFrozenPart = true;
    frozenRows_ = new SpreadView(grid_, this);
    g_makingFrozenPart = false;
    frozenRows_->setObjectName(objectName() + QStringLiteral("_frozenRows"));
    frozenRows_->setFrameShape(QFrame::NoFrame);
    frozenRows_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    frozenRows_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Both parts scroll sideways together; the frozen rows stay at the top.
    connect(frozenRows_->horizontalScrollBar(), &QAbstractSlider::valueChanged, horizontalScrollBar(), &QAbstractSlider::setValue);
    connect(horizontalScrollBar(), &QAbstractSlider::valueChanged, frozenRows_->horizontalScrollBar(), &QAbstractSlider::setValue);
    connect(frozenRows_->verticalScrollBar(), &QAbstractSlider::valueChanged, frozenRows_, [this](int v) {
      if (v != 0 && frozenRows_) frozenRows_->verticalScrollBar()->setValue(0);
    });
    connect(horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceFrozen(); });
  }
  frozenRows_->frozenOnly_ = 0;
  frozenRows_->setHorizontalScrollMode(horizontalScrollMode());
  frozenRows_->setPalette(palette());
  frozenRows_->ApplyDimensions();
  frozenRows_->ApplyMode();
  frozenRows_->show();
  ApplyDimensions();
  PlaceFrozen();
}

// Height of the frozen rows' part: its column headings and its rows.
int SpreadView::FrozenRowsHeight() const {
  if (!frozenRows_) return 0;
  int h = frozenRows_->horizontalHeader()->isVisibleTo(frozenRows_) ? frozenRows_->horizontalHeader()->sizeHint().height() : 0;
  const int n = std::min(grid_->RowsFrozen(), grid_->MaxRows());
  for (int r = 0; r < n; ++r)
    if (!frozenRows_->isRowHidden(r)) h += frozenRows_->rowHeight(r);
  return h;
}

void SpreadView::PlaceFrozen() {
  if (frozenRows_) {
    const int h = FrozenRowsHeight();
    if (horizontalHeader()->minimumHeight() != h || horizontalHeader()->maximumHeight() != h) horizontalHeader()->setFixedHeight(h);
    const int left = verticalHeader()->isVisibleTo(this) ? verticalHeader()->width() : 0;
    frozenRows_->setGeometry(frameWidth(), frameWidth(), left + viewport()->width(), h);
    frozenRows_->verticalHeader()->setFixedWidth(verticalHeader()->width());
    frozenRows_->horizontalScrollBar()->setValue(horizontalScrollBar()->value());
    frozenRows_->raise();
  }
  if (!frozen_) return;
  int width = verticalHeader()->isVisible() ? verticalHeader()->width() : 0;
  for (int c = 0; c < frozen_->frozenOnly_ && c < model_->columnCount(); ++c)
    if (!isColumnHidden(c)) width += columnWidth(c);
  const int height = viewport()->height() + (horizontalHeader()->isVisible() ? horizontalHeader()->height() : 0);
  frozen_->setGeometry(frameWidth(), frameWidth(), width + 1, height);
  frozen_->verticalHeader()->setFixedWidth(verticalHeader()->width());
  frozen_->verticalScrollBar()->setValue(verticalScrollBar()->value());
}

void SpreadView::resizeEvent(QResizeEvent* e) {
  QTableView::resizeEvent(e);
  PlaceFrozen();
}

QVariant SpreadView::CutText(int row, int col) const {
  const CellFormat f = grid_->Format(row, col);
  if (f.type == CellType::CheckBox || f.type == CellType::Picture || f.type == CellType::Button) return {};
  const QString text = grid_->GetText(row, col);
  if (text.isEmpty() || col < 1 || col > model_->columnCount()) return {};
  QFont font = this->font();
  const QVariant own = model_->data(model_->index(row - 1, col - 1), Qt::FontRole);
  if (own.isValid()) font = own.value<QFont>();
  // the room the delegate leaves for the text: the cell as drawn (less its grid line, over the
  // columns it spans) less the item's margins
  const int margin = style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, this) + 1;
  const int room = visualRect(model_->index(row - 1, col - 1)).width() - 2 * margin;
  const QFontMetrics metrics(font);
  int widest = 0;
  for (const QString& line : text.split(QLatin1Char('\n'))) widest = std::max(widest, metrics.horizontalAdvance(line));
  if (widest <= room) return {};
  return text;
}

QRect SpreadView::CellRect(int row, int col) const { return visualRect(model_->index(row - 1, col - 1)); }

void SpreadView::DropBlock(int col, int row, int col2, int row2, int newCol, int newRow) {
  bool cancel = false;
  emit DragDropBlock(col, row, col2, row2, newCol, newRow, newCol + (col2 - col), newRow + (row2 - row), cancel);
  if (!cancel) emit grid_->Change(newCol, newRow);
}

void SpreadView::startDrag(Qt::DropActions supportedActions) {
  (void)supportedActions;
  QModelIndexList cells = selectedIndexes();
  if (cells.isEmpty() && currentIndex().isValid()) cells << currentIndex();
  QMimeData* mime = model_->mimeData(cells);
  if (!mime) return;
  auto* drag = new QDrag(this);
  drag->setMimeData(mime);
  // Whatever the drop answers, no cell is cleared here: the drop's handler rewrites the grid.
  drag->exec(Qt::MoveAction);
}

void SpreadView::dragEnterEvent(QDragEnterEvent* e) {
  DragBlock b;
  if (dragEnabled() && Block_Read(e->mimeData(), &b) && b.view == reinterpret_cast<quintptr>(this))
    e->acceptProposedAction();
  else
    e->ignore();
}

void SpreadView::dragMoveEvent(QDragMoveEvent* e) {
  DragBlock b;
  const bool own = dragEnabled() && Block_Read(e->mimeData(), &b) && b.view == reinterpret_cast<quintptr>(this);
  if (own && indexAt(e->position().toPoint()).isValid())
    e->acceptProposedAction();
  else
    e->ignore();
}

void SpreadView::dropEvent(QDropEvent* e) {
  DragBlock b;
  const QModelIndex at = indexAt(e->position().toPoint());
  if (!dragEnabled() || !Block_Read(e->mimeData(), &b) || b.view != reinterpret_cast<quintptr>(this) || !at.isValid()) {
    e->ignore();
    return;
  }
  e->acceptProposedAction();
  const int newRow = at.row() + 1;
  // Whole rows move to another row, whatever column the mouse is over.
  const int newCol = selectionBehavior() == SelectRows ? b.col : at.column() + 1;
  if (newRow == b.row && newCol == b.col) return;  // dropped where it was: nothing moved
  DropBlock(b.col, b.row, b.col2, b.row2, newCol, newRow);
}

void SpreadView::ApplyDimensions() {
  // Only what differs is set again: a header resizes its sections one by one.
  const int charWidth = std::max(fontMetrics().averageCharWidth(), 1);
  const double dpi = logicalDpiY() > 0 ? logicalDpiY() : 96;
  for (int c = 1; c <= grid_->MaxCols(); ++c) {
    const double w = grid_->ColWidth(c);
    // the frozen part shows its own columns only
    const bool hide = grid_->ColHidden(c) || w <= 0 || (frozenOnly_ > 0 && c > frozenOnly_);
    if (isColumnHidden(c - 1) != hide) setColumnHidden(c - 1, hide);
    const int px = static_cast<int>(w * charWidth + 6);
    if (!hide && columnWidth(c - 1) != px) setColumnWidth(c - 1, px);
  }
  // rows of the default height take it from the header: resizing thousands of rows one by one is slow
  const int defaultPx = std::max(1, static_cast<int>(12.0 * dpi / 72.0 + 0.5));
  if (verticalHeader()->defaultSectionSize() != defaultPx) verticalHeader()->setDefaultSectionSize(defaultPx);
  // under the frozen rows' part its rows are not shown again
  const int underFrozen = frozenRows_ ? std::min(grid_->RowsFrozen(), grid_->MaxRows()) : 0;
  for (int r = 1; r <= grid_->MaxRows(); ++r) {
    const bool hide = grid_->RowHidden(r) || r <= underFrozen;
    if (isRowHidden(r - 1) != hide) setRowHidden(r - 1, hide);
    const int px = std::max(1, static_cast<int>(grid_->RowHeight(r) * dpi / 72.0 + 0.5));
    if (!hide && rowHeight(r - 1) != px) setRowHeight(r - 1, px);
  }
  verticalHeader()->setVisible(!grid_->ColHidden(0) && grid_->ColWidth(0) > 0);
  // the column heading stays while it holds the frozen rows' part
  horizontalHeader()->setVisible(!grid_->RowHidden(0) || frozenRows_);
  // Lines both ways are the table's; one way the cells draw (the delegate), none neither.
  const bool both = grid_->GridShowHoriz() && grid_->GridShowVert();
  if (showGrid() != both) setShowGrid(both);
  viewport()->update();
  // Grid lines in the grid's colour: the table's style draws them in the palette's mid colour.
  const VbColor line = grid_->GridColor();
  if (line != Spread::Grid_NoColor && palette().color(QPalette::Mid) != To_QColor(line)) {
    QPalette p = palette();
    p.setColor(QPalette::Mid, To_QColor(line));
    setPalette(p);
  }
}

void SpreadView::ApplyMode() {
  switch (grid_->OperationMode()) {
    case Spread::OperationModeNormal:
      setSelectionBehavior(SelectItems);
      setSelectionMode(ContiguousSelection);
      setEditTriggers(DoubleClicked | AnyKeyPressed | EditKeyPressed);  // a click on the current cell: mouseReleaseEvent
      break;
    case Spread::OperationModeRow:
      setSelectionBehavior(SelectRows);
      setSelectionMode(SingleSelection);
      setEditTriggers(DoubleClicked | AnyKeyPressed | EditKeyPressed);
      break;
    case Spread::OperationModeMulti:
      setSelectionBehavior(SelectRows);
      setSelectionMode(MultiSelection);
      setEditTriggers(NoEditTriggers);
      break;
    case Spread::OperationModeExtended:
      setSelectionBehavior(SelectRows);
      setSelectionMode(ExtendedSelection);
      setEditTriggers(NoEditTriggers);
      break;
    case Spread::OperationModeSingle:
      setSelectionBehavior(SelectRows);
      setSelectionMode(SingleSelection);
      setEditTriggers(NoEditTriggers);
      break;
    default:  // read-only: the active cell moves, nothing is typed
      setSelectionBehavior(SelectItems);
      setSelectionMode(SingleSelection);
      setEditTriggers(NoEditTriggers);
  }
}

void SpreadView::ShowActiveCell(int row, int col) {
  const QModelIndex i = model_->index(row - 1, col - 1);
  if (!i.isValid() || i == currentIndex()) return;
  quiet_ = true;
  setCurrentIndex(i);
  quiet_ = false;
}

void SpreadView::ShowSelection() {
  if (quiet_) return;
  quiet_ = true;
  if (grid_->SelBlockRow() <= 0 && grid_->SelBlockCol() <= 0) {
    selectionModel()->clearSelection();
  } else {
    const int r1 = std::max(grid_->SelBlockRow(), 1), c1 = std::max(grid_->SelBlockCol(), 1);
    const QModelIndex a = model_->index(r1 - 1, c1 - 1);
    const QModelIndex b = model_->index(std::min(grid_->SelBlockRow2(), grid_->MaxRows()) - 1,
                                        std::min(grid_->SelBlockCol2(), grid_->MaxCols()) - 1);
    if (a.isValid() && b.isValid()) selectionModel()->select(QItemSelection(a, b), QItemSelectionModel::ClearAndSelect);
  }
  quiet_ = false;
}

void SpreadView::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
  if (quiet_ || !current.isValid()) {
    QTableView::currentChanged(current, previous);
    return;
  }
  const int row = previous.isValid() ? previous.row() + 1 : 0;
  const int col = previous.isValid() ? previous.column() + 1 : 0;
  bool cancel = false;
  const int beforeRow = grid_->ActiveRow(), beforeCol = grid_->ActiveCol();
  const View_Busy busy(busy_, [this] { EndBusy(); });
  emit grid_->LeaveCell(col, row, current.column() + 1, current.row() + 1, cancel);
  if (cancel && previous.isValid()) {
    quiet_ = true;
    setCurrentIndex(previous);
    quiet_ = false;
    return;
  }
  QTableView::currentChanged(current, previous);
  // A handler that moved the active cell itself keeps its move.
  if (grid_->ActiveRow() == beforeRow && grid_->ActiveCol() == beforeCol) {
    quiet_ = true;
    grid_->SetActiveCell(current.row() + 1, current.column() + 1);
    quiet_ = false;
  }
}

void SpreadView::selectionChanged(const QItemSelection& selected, const QItemSelection& deselected) {
  QTableView::selectionChanged(selected, deselected);
  if (quiet_) return;
  const QModelIndexList list = selectionModel()->selectedIndexes();
  quiet_ = true;
  if (list.size() <= 1) {
    if (grid_->SelBlockRow() != 0) grid_->ClearSelection();
  } else {
    int r1 = INT_MAX, c1 = INT_MAX, r2 = 0, c2 = 0;
    for (const QModelIndex& i : list) {
      r1 = std::min(r1, i.row() + 1);
      c1 = std::min(c1, i.column() + 1);
      r2 = std::max(r2, i.row() + 1);
      c2 = std::max(c2, i.column() + 1);
    }
    grid_->SetSelection(r1, c1, r2, c2);
  }
  quiet_ = false;
}

bool SpreadView::RaiseKeyDown(QKeyEvent* e) {
  int key = Vb_KeyCode(e);
  if (key == 0) return false;
  const View_Busy busy(busy_, [this] { EndBusy(); });
  emit grid_->KeyDown(key, Vb_Shift(e));
  return key == 0;
}

void SpreadView::keyPressEvent(QKeyEvent* e) {
  if (RaiseKeyDown(e)) {
    e->accept();
    return;
  }
  const bool enter = e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
  // Enter that the cell editor passed on: closing the editor moves the cell, once
  if (enter && editing_ && enterInEdit_) {
    e->accept();
    return;
  }
  if (enter && grid_->EditEnterAction() != Spread::EnterNone) {
    MoveAfterEnter();
    e->accept();
    return;
  }
  QTableView::keyPressEvent(e);
}

void SpreadView::MoveAfterEnter() {
  const QModelIndex cur = currentIndex();
  if (!cur.isValid()) return;
  int r = cur.row(), c = cur.column();
  switch (grid_->EditEnterAction()) {
    case Spread::EnterUp: --r; break;
    case Spread::EnterDown: ++r; break;
    case Spread::EnterLeft: --c; break;
    case Spread::EnterRight: ++c; break;
    case Spread::EnterNext:
      if (++c >= model_->columnCount()) c = 0, ++r;
      break;
    default: return;
  }
  const QModelIndex next = model_->index(r, c);
  if (next.isValid()) setCurrentIndex(next);
}

// The right button reports as the grid the windows were written for reports it: its press as click
// type 0, its release as type 1 (the single right click) and a second press in quick succession as
// type 2 (the right double click), whose own release raises nothing more. Places outside every cell
// (the empty area below the last row) are no cell and raise nothing.
bool SpreadView::RightButton(QEvent::Type type, int col, int row, const QPoint& p) {
  switch (type) {
    case QEvent::MouseButtonPress:
      rightDown_ = true;
      rightDouble_ = false;
      if (col >= 0 && row >= 0) emit grid_->RightClick(0, col, row, p.x(), p.y());
      return true;
    case QEvent::MouseButtonDblClick:
      rightDown_ = true;
      rightDouble_ = true;
      if (col >= 0 && row >= 0) emit grid_->RightClick(2, col, row, p.x(), p.y());
      return true;
    case QEvent::MouseButtonRelease: {
      const bool single = rightDown_ && !rightDouble_;
      rightDown_ = rightDouble_ = false;
      if (single && col >= 0 && row >= 0) emit grid_->RightClick(1, col, row, p.x(), p.y());
      return true;
    }
    default: return false;
  }
}

void SpreadView::mousePressEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() == Qt::RightButton) {
    RightButton(e->type(), i.isValid() ? i.column() + 1 : -1, i.isValid() ? i.row() + 1 : -1, e->position().toPoint());
    e->accept();
    return;
  }
  pressed_ = i;
  clickEdit_.stop();
  pressedCurrent_ = i.isValid() && i == currentIndex() && state() != EditingState;
  QTableView::mousePressEvent(e);
  if (e->button() == Qt::LeftButton && i.isValid()) emit grid_->Click(i.column() + 1, i.row() + 1);
}

void SpreadView::mouseReleaseEvent(QMouseEvent* e) {
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() == Qt::RightButton) {
    RightButton(e->type(), i.isValid() ? i.column() + 1 : -1, i.isValid() ? i.row() + 1 : -1, e->position().toPoint());
    e->accept();
    return;
  }
  QTableView::mouseReleaseEvent(e);
  if (e->button() != Qt::LeftButton || !i.isValid() || i != pressed_) return;
  if (pressedCurrent_ && grid_->OperationMode() == Spread::OperationModeNormal && i == currentIndex()) {
    clickEditAt_ = i;
    clickEdit_.start(QApplication::doubleClickInterval(), this);
  }
  const int r = i.row() + 1, c = i.column() + 1;
  if (grid_->Format(r, c).type == CellType::Button) emit grid_->ButtonClicked(c, r, 0);
}

void SpreadView::mouseDoubleClickEvent(QMouseEvent* e) {
  clickEdit_.stop();
  const QModelIndex i = indexAt(e->position().toPoint());
  if (e->button() == Qt::RightButton) {
    RightButton(e->type(), i.isValid() ? i.column() + 1 : -1, i.isValid() ? i.row() + 1 : -1, e->position().toPoint());
    e->accept();
    return;
  }
  if (e->button() == Qt::LeftButton && i.isValid()) {
    const int r = i.row() + 1, c = i.column() + 1;
    emit grid_->DblClick(c, r);
    if (grid_->Format(r, c).type == CellType::Button) {
      e->accept();
      return;
    }
  }
  QTableView::mouseDoubleClickEvent(e);
}

bool SpreadView::OwnsFocus(QWidget* w) const {
  for (; w; w = w->parentWidget())
    if (w == this) return true;
  return false;
}

void SpreadView::focusInEvent(QFocusEvent* e) {
  QTableView::focusInEvent(e);
  // Coming back from the cell editor is no new focus for the grid.
  if (!editorReturn_) emit grid_->GotFocus();
}

void SpreadView::focusOutEvent(QFocusEvent* e) {
  QTableView::focusOutEvent(e);
  QWidget* next = QApplication::focusWidget();
  if (next && next != this && OwnsFocus(next)) return;  // into the cell editor
  emit grid_->LostFocus();
}

QString SpreadView::EditorText() const {
  if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) return line->text();
  return grid_->GetText(grid_->ActiveRow(), grid_->ActiveCol());
}

void SpreadView::timerEvent(QTimerEvent* e) {
  if (e->timerId() != clickEdit_.timerId()) {
    QTableView::timerEvent(e);
    return;
  }
  clickEdit_.stop();
  if (clickEditAt_.isValid() && clickEditAt_ == currentIndex() && state() != EditingState)
    edit(clickEditAt_, EditKeyPressed, nullptr);
}

bool SpreadView::edit(const QModelIndex& index, EditTrigger trigger, QEvent* event) {
  const View_Busy busy(busy_, [this] { EndBusy(); });
  if (trigger != EditKeyPressed || event) clickEdit_.stop();  // typed or double-clicked: no late editor
  if (trigger == AnyKeyPressed && event && !grid_->EditModeReplace() && state() != EditingState) {
    // typing goes on after the cell's text: open the editor, then hand it the key at the end
    if (!QTableView::edit(index, AllEditTriggers, nullptr)) return false;
    if (auto* line = qobject_cast<QLineEdit*>(editor_.data())) {
      line->deselect();
      line->end(false);
      QCoreApplication::sendEvent(line, event);
    }
  } else if (!QTableView::edit(index, trigger, event)) {
    return false;
  }
  if (state() == EditingState && !editing_) {
    editing_ = true;
    editRow_ = index.row() + 1;
    editCol_ = index.column() + 1;
    changedInEdit_ = false;
    enterInEdit_ = false;
    grid_->NoteEditMode(true);
    if (editor_) {
      // the delegate's filtering runs from this view's, inside its busy scope
      editor_->removeEventFilter(delegate_);
      editor_->installEventFilter(this);
    }
    emit grid_->EditMode(editCol_, editRow_, 1, false);
  }
  return true;
}

void SpreadView::closeEditor(QWidget* editor, QAbstractItemDelegate::EndEditHint hint) {
  const View_Busy busy(busy_, [this] { EndBusy(); });
  const bool enter = enterInEdit_;
  // no longer the open editor: the focus the view takes back from it is no editor event to filter
  if (editor == editor_) editor_ = nullptr;
  editorReturn_ = true;
  QTableView::closeEditor(editor, hint);
  editorReturn_ = false;
  if (editing_) {
    editing_ = false;
    grid_->NoteEditMode(false);
    emit grid_->EditMode(editCol_, editRow_, 0, changedInEdit_);
  }
  enterInEdit_ = false;
  if (enter) MoveAfterEnter();
}

bool SpreadView::eventFilter(QObject* watched, QEvent* event) {
  // Right clicks on the headings: the grid's RightClick with row 0 or column 0.
  QHeaderView* hh = horizontalHeader();
  QHeaderView* vh = verticalHeader();
  const QEvent::Type et = event->type();
  if ((watched == hh->viewport() || watched == vh->viewport()) &&
      (et == QEvent::MouseButtonPress || et == QEvent::MouseButtonRelease || et == QEvent::MouseButtonDblClick)) {
    auto* me = static_cast<QMouseEvent*>(event);
    if (me->button() == Qt::RightButton) {
      const QPoint p = me->position().toPoint();
      if (watched == hh->viewport()) {
        const int s = hh->logicalIndexAt(p);
        RightButton(et, s >= 0 ? s + 1 : -1, s >= 0 ? 0 : -1, p);
      } else {
        const int s = vh->logicalIndexAt(p);
        RightButton(et, s >= 0 ? 0 : -1, s >= 0 ? s + 1 : -1, p);
      }
      return true;
    }
  }
  // Keys typed into the cell editor reach KeyDown first, as they reach the grid's own editor.
  if (editor_ && watched == editor_) {
    const View_Busy busy(busy_, [this] { EndBusy(); });
    if (event->type() == QEvent::KeyPress) {
      auto* ke = static_cast<QKeyEvent*>(event);
      const bool enter = ke->key() == Qt::Key_Return || ke->key() == Qt::Key_Enter;
      if (RaiseKeyDown(ke)) return true;
      // The handler ended the edit (a message box took the focus): the key is spent on it, Enter
      // still moves once.
      if (watched != editor_) {
        if (enter && grid_->EditEnterAction() != Spread::EnterNone) MoveAfterEnter();
        return true;
      }
      if (enter) enterInEdit_ = true;
    }
    if (delegate_->EditorEvent(watched, event)) return true;
  }
  return QTableView::eventFilter(watched, event);
}

void SpreadView::DestroyEditor(QWidget* editor) {
  if (!editor) return;
  if (busy_ > 0) {
    editor->hide();
    closedEditors_.emplace_back(editor);
    return;
  }
  editor->deleteLater();
}

void SpreadView::EndBusy() {
  std::vector<QPointer<QWidget>> closed;
  closed.swap(closedEditors_);
  for (const QPointer<QWidget>& e : closed)
    if (e) e->deleteLater();
}

namespace {

// F4 or Alt+Down: the keys that drop a drop-down list (a window whose own F4 comes first keeps it).
bool Pick_DropKey(const QKeyEvent* e) {
  const Qt::KeyboardModifiers m = e->modifiers() & ~Qt::KeypadModifier;
  return (e->key() == Qt::Key_F4 && m == Qt::NoModifier) || (e->key() == Qt::Key_Down && m == Qt::AltModifier);
}

// Drops a list cell's list on the mouse press, as any drop-down list drops: the press opens the cell's
// editor and is handed on to its list box, which then lets the release that ends this click pass (it
// picks only on a later click, or on a release after a drag). A list dropped after the release instead
// is mapped under a pointer no button holds, and a window manager whose focus follows the pointer takes
// the focus from the program at once, which closes the list. F4 and Alt+Down drop it from the keyboard.
class PickRunsOpener : public QObject {
 public:
  PickRunsOpener(SpreadView* view, std::function<bool(int col, int row)> isListCell)
      : QObject(view), view_(view), isListCell_(std::move(isListCell)) {
    view->viewport()->installEventFilter(this);
    view->installEventFilter(this);
    // the view's press makes the cell current, then says Click: the list cell is opened from there
    QObject::connect(view->Sheet(), &Spread::Click, this, [this](int col, int row) { Clicked(col, row); });
  }

  // where the press that is opening the list box was, if a press is opening it
  const QPointF* Press() const { return handing_ ? &*press_ : nullptr; }

  bool eventFilter(QObject* watched, QEvent* event) override {
    const QEvent::Type type = event->type();
    if (type == QEvent::MouseButtonPress && watched == view_->viewport()) {
      auto* me = static_cast<QMouseEvent*>(event);
      if (me->button() == Qt::LeftButton) press_ = me->globalPosition();
      return false;
    }
    if (type == QEvent::KeyPress && watched == view_) {
      if (!Pick_DropKey(static_cast<QKeyEvent*>(event))) return false;
      Spread* grid = view_->Sheet();
      if (grid->IsEditMode() || !isListCell_(grid->ActiveCol(), grid->ActiveRow())) return false;
      grid->SetEditMode(true);
      return true;
    }
    return false;
  }

 private:
  void Clicked(int col, int row) {
    Spread* grid = view_->Sheet();
    if (!press_ || !isListCell_(col, row)) return;
    if (grid->ActiveCol() != col || grid->ActiveRow() != row || grid->IsEditMode()) {
      press_.reset();
      return;
    }
    handing_ = true;
    grid->SetEditMode(true);
    handing_ = false;
    press_.reset();
  }

  SpreadView* view_;
  std::function<bool(int col, int row)> isListCell_;
  std::optional<QPointF> press_;
  bool handing_ = false;
};

// The list dropped from a cell editor is the editor's own part: where the window manager gives the
// focus to it (focus follows the mouse), the editor losing the focus must not close the editor and
// with it the list the user is about to pick from.
class ListFocusKeeper : public QObject {
 public:
  explicit ListFocusKeeper(QComboBox* box) : QObject(box), box_(box) {}
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched != box_ || event->type() != QEvent::FocusOut) return false;
    const Qt::FocusReason r = static_cast<QFocusEvent*>(event)->reason();
    return r == Qt::ActiveWindowFocusReason || r == Qt::PopupFocusReason ||
           (r == Qt::OtherFocusReason && box_->view()->isVisible());
  }

 private:
  QComboBox* box_;
};

}  // namespace

void SpreadView_PickRuns(SpreadView* view, std::function<bool(int col, int row)> isListCell) {
  Spread* grid = view->Sheet();
  auto* opener = new PickRunsOpener(view, isListCell);
  QObject::connect(grid, &Spread::EditMode, view, [view, grid, isListCell, opener](int col, int row, int mode, bool) {
    if (mode != 1 || !isListCell(col, row)) return;
    for (QComboBox* box : view->viewport()->findChildren<QComboBox*>(QString(), Qt::FindDirectChildrenOnly)) {
      if (!box->isVisible()) continue;  // an editor closed before, not yet deleted
      QObject::connect(box, &QComboBox::activated, view, [grid] { grid->SetEditMode(false); }, Qt::QueuedConnection);
      box->installEventFilter(new ListFocusKeeper(box));
      if (const QPointF* at = opener->Press()) {
        QMouseEvent press(QEvent::MouseButtonPress, box->mapFromGlobal(*at), *at, Qt::LeftButton, Qt::LeftButton,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(box, &press);
      } else {
        box->showPopup();
      }
    }
  });
}

}  // namespace qel
