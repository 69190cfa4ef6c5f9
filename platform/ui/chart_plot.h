// The suite's one chart renderer: bar, line, area, step, pie and scatter charts drawn with QPainter
// from a plain model, flat or with depth (bars, lines, areas and steps with a depth face, a pie with
// its rim), so that the same drawing shows on screen, prints as a picture and is checked offscreen.
#pragma once
#include <QColor>
#include <QPolygonF>
#include <QRectF>
#include <QStringList>
#include <QVector>
#include <QWidget>
#include <optional>
#include <vector>

class QFont;
class QImage;
class QPainter;

namespace qel {

enum class PlotKind { Bar, Line, Area, Step, Pie, Scatter };

struct PlotSeries {
  QString title;                // legend text; empty: no legend entry
  QVector<double> values;       // one per category
  std::optional<QColor> color;  // none: the palette's colour of the series (a pie: of each slice)
};

struct PlotData {
  PlotKind kind = PlotKind::Bar;
  bool depth = false;  // three-dimensional
  QString title, bottomTitle;
  QStringList categories;          // one label per point
  std::vector<PlotSeries> series;  // a pie draws the first series, one slice per category
  bool legend = true;              // series titles (a pie: the categories) at the right
  bool sliceLabels = false;        // a pie: "label 12.3%" beside each slice
};

// Where a value was drawn: a bar's front face (extent: its height in pixels), a line, area, step or
// scatter point (face: the one point; extent 0), a pie slice's top face (extent: its sweep in degrees).
struct PlotMark {
  int series = 0, point = 0;
  double value = 0;
  QPolygonF face;
  double extent = 0;
};

struct PlotLabel {
  int point = 0;
  QRectF box;  // the whole label as drawn (its bounding box when turned)
};

struct PlotLayout {
  QRectF plot;         // the front face of the value area (a pie: the top ellipse's rectangle)
  QPointF depth;       // from the front face to the back wall; (0, 0) when flat
  double lo = 0, hi = 1, step = 1;  // value axis
  std::vector<PlotMark> marks;
  std::vector<PlotLabel> labels;  // the category labels drawn, whole (some left out when they cannot all fit)
  bool labelsTurned = false;
};

// The palette colour of series (or slice) i.
QColor Plot_Color(int i);
// The geometry of the chart in area with the font: never fails (an empty model gives no marks).
PlotLayout Plot_Layout(const PlotData& d, const QRectF& area, const QFont& font);
// Draws the chart into area with the painter's font.
void Plot_Paint(QPainter& p, const QRectF& area, const PlotData& d);
// The chart on white, size pixels, with the application font scaled by fontScale (for print).
QImage Plot_Image(const PlotData& d, const QSize& size, double fontScale = 1.0);

// A widget that shows one chart model.
class PlotView : public QWidget {
  Q_OBJECT

 public:
  explicit PlotView(QWidget* parent = nullptr);
  void SetData(const PlotData& d);
  void Clear();
  const PlotData& Data() const { return data_; }
  int DrawCount() const { return draws_; }
  // The layout of what the view shows at its present size.
  PlotLayout Layout() const;

 protected:
  void paintEvent(QPaintEvent* e) override;

 private:
  PlotData data_;
  bool has_ = false;
  int draws_ = 0;
};

}  // namespace qel
