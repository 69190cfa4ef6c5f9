// Storage of Spread, shared by its model code and its layout-file code. Not for other users.
#pragma once
#include <QString>
#include <QVariant>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/ui/spread.h"

namespace qel {

// The format properties a style can carry.
enum SpreadProp : int {
  PropType,
  PropForeColor,
  PropBackColor,
  PropBold,
  PropItalic,
  PropFontName,
  PropFontSize,
  PropLock,
  PropHAlign,
  PropComboList,
  PropButtonText,
  PropDecPlaces,
  PropShowSep,
  PropMin,
  PropMax,
  PropPicture,  // kept by the grid only, never written to a layout file
  PropPictCenter,
  PropPictStretch,
  PropPictScale,
  PropUnderline,
  PropStrike,
  PropBorder,
  PropMultiLine,
  PropCount
};

// A property of layout files by its name.
int Spread_PropByName(const QString& name);

// One written property; seq orders writes so that the latest of cell, row, column and sheet wins.
struct PropValue {
  int prop;
  uint32_t seq;
  QVariant value;
};

// The properties written on one cell, row, column or the sheet (few, so a short list).
struct SpreadStyle {
  std::vector<PropValue> props;
  void Set(int prop, const QVariant& v, uint32_t seq);
  const PropValue* Find(int prop) const;
  bool Empty() const { return props.empty(); }
};

// A cell is kept small (most have no format of their own): the format lives apart.
struct SpreadCell {
  QString text;
  std::unique_ptr<SpreadStyle> format;

  SpreadCell() = default;
  SpreadCell(const SpreadCell& o) : text(o.text), format(o.format ? std::make_unique<SpreadStyle>(*o.format) : nullptr) {}
  SpreadCell& operator=(const SpreadCell& o) {
    if (this != &o) {
      text = o.text;
      format = o.format ? std::make_unique<SpreadStyle>(*o.format) : nullptr;
    }
    return *this;
  }
  SpreadCell(SpreadCell&&) noexcept = default;
  SpreadCell& operator=(SpreadCell&&) noexcept = default;

  SpreadStyle& Style() {
    if (!format) format = std::make_unique<SpreadStyle>();
    return *format;
  }
  bool Empty() const { return text.isEmpty() && (!format || format->Empty()); }
};

struct SpreadRow {
  std::vector<SpreadCell> cells;  // index = column; grows only as far as a cell is written
  SpreadStyle style;
  double height = -1;
  bool hidden = false;
};

struct SpreadColumn {
  SpreadStyle style;
  double width = -1;
  bool hidden = false;
};

struct Spread::Impl {
  int maxRows = 0;
  int maxCols = 0;
  std::vector<SpreadRow> rows;     // 0..maxRows, row 0 the column headings
  std::vector<SpreadColumn> cols;  // 0..maxCols, column 0 the row headings
  SpreadStyle sheet;
  uint32_t seq = 0;

  void Resize(int newRows, int newCols);
  const SpreadCell* CellAt(int row, int col) const;
  SpreadCell& CellRef(int row, int col);  // the cell must be inside the sheet
  bool Inside(int row, int col) const { return row >= 0 && col >= 0 && row <= maxRows && col <= maxCols; }
  // The latest written value of a property for the cell; row or col -1 skips that level.
  const PropValue* Resolve(int prop, int row, int col) const;
  // The same for every property at once (null where none was written).
  void ResolveAll(int row, int col, const PropValue* out[PropCount]) const;
};

}  // namespace qel
