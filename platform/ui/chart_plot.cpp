/*
 * Turns a chart model into geometry first and into paint second. Plot_Geometry carves the area
 * into title, bottom line, legend and plot, then places axes, labels and marks; the draw functions
 * only read the result. Plot_Layout and Plot_Paint both start from that one function, so for the
 * same model, area and font a reported layout matches the drawing. Series, marks and rows are tied
 * together by index, and pies take their own branch in both halves. PlotView keeps a copy of one
 * model and runs the same path when it paints.
 */
#include "platform/ui/chart_plot.h"

#include <QApplication>
#include <QFontMetricsF>
#include <QImage>
#include <QPainter>
#include <QtMath>
#include <algorithm>
#include <cmath>

namespace qel {

namespace {

constexpr double kPieTilt = 0.55;   // height of a pie with depth over its width
constexpr double kPieRim = 0.18;    // its rim over its radius
constexpr double kTurn = 0.70710678;  // sin and cos of the 45 degrees of turned labels

// What the draw functions need besides the public layout. Plot_Geometry fills it once and nothing
// changes it afterwards; out is the part callers get to see.
struct PlotGeom {
  PlotLayout out;
  QRectF titleBox, bottomBox, legendBox;
  QStringList legendTexts;
  std::vector<QColor> legendColors;
  std::vector<double> ticks;
  int decimals = 0;
  int points = 0;
  // Width in pixels of one category on the front face.
  double slot = 0;
  // per series: its front and back offsets from the front face (lines, areas and steps with depth)
  std::vector<QPointF> rowFront, rowBack;
  QPointF barDepth;
  // pie
  double rim = 0;
  // Held for every value, also those too small to get a slice, so that a mark's point indexes it
  // directly.
  std::vector<QColor> sliceColors;
  std::vector<double> sliceStart;  // degrees, counter-clockwise from three o'clock
};

bool Plot_IsAxes(PlotKind k) { return k != PlotKind::Pie; }

// NaN and infinities count as 0, so one bad value cannot spoil the axis range or a pie's total.
double Plot_Finite(double v) { return std::isfinite(v) ? v : 0.0; }

QColor Plot_SeriesColor(const PlotData& d, int s) {
  return d.series[size_t(s)].color.value_or(Plot_Color(s));
}

// A rounded axis from lo to hi in about five steps.
void Plot_NiceAxis(double lo, double hi, PlotGeom& g) {
  // Keeps raw above 0 for the logarithm. Example: 0 to 37 gives raw 7.4, mag 1 and f 7.4, hence
  // step 10 and an axis from 0 to 40.
  if (hi <= lo) hi = lo + 1;
  const double raw = (hi - lo) / 5.0;
  const double mag = std::pow(10.0, std::floor(std::log10(raw)));
  const double f = raw / mag;
  const double step = (f <= 1 ? 1 : f <= 2 ? 2 : f <= 5 ? 5 : 10) * mag;
  g.out.step = step;
  // The 1e-9 absorbs division error: a quotient of 3.0000000000000004 in the line for hi would
  // otherwise round up to 4 and add an empty step.
  g.out.lo = std::floor(lo / step + 1e-9) * step;
  g.out.hi = std::ceil(hi / step - 1e-9) * step;
  if (g.out.hi <= g.out.lo) g.out.hi = g.out.lo + step;
  // Just enough digits to tell the ticks apart: step 0.5 gives 1, step 0.02 gives 2, steps from 1
  // up give 0.
  g.decimals = step >= 1 ? 0 : int(std::ceil(-std::log10(step) - 1e-9));
  // The half step of slack admits the last tick although repeated addition drifts. A tick that is
  // only rounding noise becomes a plain 0, which keeps "-0.0" off the axis.
  for (double t = g.out.lo; t <= g.out.hi + step / 2; t += step) g.ticks.push_back(std::abs(t) < step / 1e6 ? 0 : t);
}

double Plot_Y(const PlotGeom& g, double v) {
  const QRectF& f = g.out.plot;
  // Pixels grow downwards, so a larger value gives a smaller y. With an axis of 0 to 40, a height
  // of 200 and the bottom at 220, the value 10 lands at 170. Plot_NiceAxis keeps hi above lo, so
  // the divisor is not 0.
  return f.bottom() - (v - g.out.lo) / (g.out.hi - g.out.lo) * f.height();
}

double Plot_X(const PlotGeom& g, int i) { return g.out.plot.left() + (i + 0.5) * g.slot; }

// The points a line, area or step series runs through on its front edge.
QPolygonF Plot_Run(const PlotData& d, const PlotGeom& g, int s) {
  QPolygonF run;
  const QVector<double>& v = d.series[size_t(s)].values;
  // rowFront is filled only for charts with depth rows; a flat chart's run stays on the front
  // face.
  const QPointF at = g.rowFront.empty() ? QPointF() : g.rowFront[size_t(s)];
  const int n = std::min(int(v.size()), g.points);
  for (int i = 0; i < n; ++i) {
    const double y = Plot_Y(g, Plot_Finite(v[i]));
    if (d.kind == PlotKind::Step) {
      // a step holds its value across its slot; the riser joins it to the one before
      run << QPointF(Plot_X(g, i) - g.slot / 2, y) + at << QPointF(Plot_X(g, i) + g.slot / 2, y) + at;
    } else {
      run << QPointF(Plot_X(g, i), y) + at;
    }
  }
  if (d.kind == PlotKind::Area && run.size() == 1) {
    // one point still covers ground
    const QPointF p = run[0];
    run = QPolygonF() << p - QPointF(g.slot * 0.3, 0) << p + QPointF(g.slot * 0.3, 0);
  }
  return run;
}

// Works inwards: title, bottom title and legend each cut their strip off r, and the chart gets
// what remains. The order matters, because the legend is centred on the height left by the titles,
// and the pie radius and axis width depend on the width left by the legend.
PlotGeom Plot_Geometry(const PlotData& d, const QRectF& area, const QFont& font) {
  PlotGeom g;
  const QFontMetricsF fm(font);
  const double fh = fm.height();
  QRectF r = area.adjusted(8, 6, -8, -6);
  if (!d.title.isEmpty()) {
    QFont tf = font;
    tf.setBold(true);
    // One line of height for each line break plus one, measured in the bold font that
    // Plot_DrawFrame uses.
    const double h = QFontMetricsF(tf).height() * (d.title.count(QLatin1Char('\n')) + 1);
    g.titleBox = QRectF(r.left(), r.top(), r.width(), h);
    r.setTop(g.titleBox.bottom() + 6);
  }
  if (!d.bottomTitle.isEmpty()) {
    g.bottomBox = QRectF(r.left(), r.bottom() - fh, r.width(), fh);
    r.setBottom(g.bottomBox.top() - 4);
  }

  // legend entries: the series, or the slices of a pie
  const bool pie = d.kind == PlotKind::Pie;
  const QVector<double> pieValues = pie && !d.series.empty() ? d.series[0].values : QVector<double>();
  if (pie) {
    for (int i = 0; i < pieValues.size(); ++i) g.sliceColors.push_back(Plot_Color(i));
    // A series colour can only stand for a whole pie when there is a single slice; otherwise the
    // slices keep the palette.
    if (!d.series.empty() && d.series[0].color && pieValues.size() == 1) g.sliceColors[0] = *d.series[0].color;
  }
  if (d.legend) {
    if (pie) {
      for (int i = 0; i < pieValues.size(); ++i)
        if (Plot_Finite(pieValues[i]) > 0) {
          // value(i) gives an empty text past the end of the list, so a pie may have more values
          // than categories.
          g.legendTexts << d.categories.value(i);
          g.legendColors.push_back(g.sliceColors[size_t(i)]);
        }
    } else {
      for (int s = 0; s < int(d.series.size()); ++s)
        if (!d.series[size_t(s)].title.isEmpty()) {
          g.legendTexts << d.series[size_t(s)].title;
          g.legendColors.push_back(Plot_SeriesColor(d, s));
        }
    }
  }
  if (!g.legendTexts.isEmpty()) {
    double w = 0;
    for (const QString& t : g.legendTexts) w = std::max(w, fm.horizontalAdvance(t));
    // Long texts may take at most 35% of the width; Plot_DrawFrame elides what does not fit.
    w = std::min(w + fh + 12, r.width() * 0.35);
    const double h = std::min(r.height(), g.legendTexts.size() * (fh + 2) + 8);
    g.legendBox = QRectF(r.right() - w, r.center().y() - h / 2, w, h);
    r.setRight(g.legendBox.left() - 8);
  }

  if (pie) {
    double total = 0;
    for (double v : pieValues) total += std::max(0.0, Plot_Finite(v));
    double labelW = 0;
    // Divides by total, so it may be called only when total is above 0. Plot_DrawPie builds the
    // same text, and the width reserved here relies on the two staying alike.
    auto labelOf = [&](int i) {
      return d.categories.value(i) + QStringLiteral(" ") + QString::number(pieValues[i] / total * 100, 'f', 1) +
             QStringLiteral("%");
    };
    if (d.sliceLabels && total > 0)
      for (int i = 0; i < pieValues.size(); ++i)
        if (Plot_Finite(pieValues[i]) > 0) labelW = std::max(labelW, fm.horizontalAdvance(labelOf(i)));
    const double tilt = d.depth ? kPieTilt : 1.0, rim = d.depth ? kPieRim : 0.0;
    const double pad = d.sliceLabels ? 2 * fh + 8 : 0;
    // The width must hold a label on both sides; the height must hold the ellipse and its rim,
    // which is rx * (2 * tilt + rim). For 400 by 300 with depth and no labels, the width allows
    // 192 and the height 234, so rx is 192.
    double rx = std::min((r.width() - 2 * (labelW + 8)) / 2, (r.height() - pad) / (2 * tilt + rim));
    rx = std::max(rx, 10.0);
    const double ry = rx * tilt;
    g.rim = rx * rim;
    // Raised by half the rim, so that ellipse and rim together sit in the middle.
    const QPointF c(r.center().x(), r.center().y() - g.rim / 2);
    g.out.plot = QRectF(c.x() - rx, c.y() - ry, 2 * rx, 2 * ry);
    // Nothing positive to share out: the ellipse is known, but there are no marks and no start
    // angles.
    if (total <= 0) return g;
    // Starts at twelve o'clock and goes clockwise, since each sweep is subtracted. Values 1 and 3
    // give sweeps of 90 and 270 degrees, the second starting at 0, three o'clock.
    double start = 90;
    for (int i = 0; i < pieValues.size(); ++i) {
      const double v = std::max(0.0, Plot_Finite(pieValues[i]));
      // Pushed before the skip below, so that sliceStart stays in step with the values even where
      // a slice is missing.
      g.sliceStart.push_back(start);
      if (v <= 0) continue;
      const double sweep = v / total * 360.0;
      PlotMark m;
      m.point = i;
      m.value = pieValues[i];
      m.extent = sweep;
      m.face << c;
      // About one outline point per degree, with at least two steps for a sliver.
      const int steps = std::max(2, int(std::ceil(sweep)));
      for (int k = 0; k <= steps; ++k) {
        const double t = qDegreesToRadians(start - sweep * k / steps);
        m.face << QPointF(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
      }
      g.out.marks.push_back(m);
      start -= sweep;
    }
    return g;
  }

  // axes: the value range always holds 0
  int points = int(d.categories.size());
  double lo = 0, hi = 0;
  for (const PlotSeries& s : d.series) {
    points = std::max(points, int(s.values.size()));
    for (double v : s.values) {
      lo = std::min(lo, Plot_Finite(v));
      hi = std::max(hi, Plot_Finite(v));
    }
  }
  // At least one slot even for an empty model, because the slot width divides by this.
  g.points = std::max(points, 1);
  if (hi == lo) hi = lo + 1;
  Plot_NiceAxis(lo, hi, g);
  double tickW = 0;
  for (double t : g.ticks) tickW = std::max(tickW, fm.horizontalAdvance(QString::number(t, 'f', g.decimals)));
  const int seriesCount = std::max(1, int(d.series.size()));
  const bool depth = d.depth && d.kind != PlotKind::Scatter;
  // Bars of all series share one row of depth; the other kinds give each series a row of its own.
  const int rows = depth ? (d.kind == PlotKind::Bar ? 1 : seriesCount) : 0;
  double labelW = 0;
  for (const QString& c : d.categories) labelW = std::max(labelW, fm.horizontalAdvance(c));
  const double firstW = d.categories.isEmpty() ? 0 : fm.horizontalAdvance(d.categories[0]);
  double x0 = r.left() + tickW + 8, W = 0, H = std::max(20.0, r.height());
  int every = 1;
  // Moving the left edge to make room for the first label narrows the slots, which can change the
  // depth and the choice of labels, so a further pass works them out again from the moved edge.
  for (int pass = 0; pass < 2; ++pass) {
    W = std::max(20.0, r.right() - x0);
    // Depth grows with the rows up to 22% of the shorter side. With a shorter side of 300 a row
    // asks for 18 pixels; four rows ask for 72 and get 66.
    const double D = depth ? std::min(0.22 * std::min(W, H), rows * std::max(10.0, 0.06 * std::min(W, H))) : 0;
    // The back wall lies to the right and, y being negative, above the front face.
    g.out.depth = QPointF(D * 0.8, -D * 0.6);
    g.slot = (W - g.out.depth.x()) / g.points;
    // category labels: level when they fit, else turned; every k-th when even those crowd
    const int levelEvery = int(std::ceil((labelW + 6) / g.slot));
    const int turnedEvery = int(std::ceil((fh * 1.6) / g.slot));
    // Labels turn only if that shows more of them. With slots of 20, a widest label of 54 and a
    // font height of 15, level text fits every 3rd slot and turned text every 2nd, so they turn
    // and every 2nd is drawn.
    g.out.labelsTurned = levelEvery > 1 && levelEvery > turnedEvery;
    every = std::max(1, g.out.labelsTurned ? turnedEvery : levelEvery);
    // the first label whole inside the area
    const double reach = g.out.labelsTurned ? firstW * kTurn + fh * 0.35 : firstW / 2;
    // How far the first label would stick out past the left edge of the area; 0 or less means it
    // fits.
    const double missing = reach - (x0 + g.slot / 2 - r.left());
    if (missing <= 0) break;
    x0 += missing + 2;
  }
  const double frontW = W - g.out.depth.x();
  const double bottom = d.categories.isEmpty() ? 4
                        : g.out.labelsTurned ? std::min((labelW + fh) * kTurn + 8, H * 0.45)
                                             : fh + 6;
  // depth.y() is negative: the face moves down by the depth and loses that much height, leaving
  // room for the back wall above. With a top of 0, H 300, depth.y() -10.8 and 21 for labels, it
  // runs from 10.8 to 279.
  g.out.plot = QRectF(x0, r.top() - g.out.depth.y(), frontW, std::max(10.0, H + g.out.depth.y() - bottom));
  const QRectF& f = g.out.plot;
  for (int i = 0; i < d.categories.size() && i < g.points; i += every) {
    const double w = fm.horizontalAdvance(d.categories[i]);
    PlotLabel l;
    l.point = i;
    if (g.out.labelsTurned) {
      // The corner the turned text hangs from, the same point Plot_DrawAxes translates to before
      // rotating. Change both together, or the reported boxes leave the drawn labels.
      const QPointF a(Plot_X(g, i) - fh * 0.35, f.bottom() + 4);
      l.box = QRectF(a.x() - w * kTurn, a.y(), (w + fh) * kTurn, (w + fh) * kTurn);
    } else {
      l.box = QRectF(Plot_X(g, i) - w / 2, f.bottom() + 3, w, fh);
    }
    g.out.labels.push_back(l);
  }

  // depth rows
  if (depth && d.kind != PlotKind::Bar) {
    for (int s = 0; s < seriesCount; ++s) {
      // Each series fills 15% to 85% of its row, which leaves gaps between rows. With two rows,
      // series 0 spans 0.075 to 0.425 of the depth and series 1 spans 0.575 to 0.925; series 0 is
      // in front.
      g.rowFront.push_back(g.out.depth * ((s + 0.15) / rows));
      g.rowBack.push_back(g.out.depth * ((s + 0.85) / rows));
    }
  }
  if (depth && d.kind == PlotKind::Bar) g.barDepth = g.out.depth * 0.8;

  // marks
  const double base = Plot_Y(g, std::clamp(0.0, g.out.lo, g.out.hi));
  const int n = int(d.series.size());
  for (int s = 0; s < n; ++s) {
    const QVector<double>& v = d.series[size_t(s)].values;
    for (int i = 0; i < v.size() && i < g.points; ++i) {
      PlotMark m;
      m.series = s;
      m.point = i;
      // The raw value, which may be NaN or infinite although the mark is then placed at 0.
      m.value = v[i];
      const double y = Plot_Y(g, Plot_Finite(v[i]));
      if (d.kind == PlotKind::Bar) {
        const double cluster = g.slot * (depth ? 0.6 : 0.7), w = cluster / n;
        const double left = Plot_X(g, i) - cluster / 2 + s * w;
        // Taking the smaller y as the top keeps the height positive for negative values too, whose
        // bars hang below the base.
        const QRectF face(left, std::min(y, base), w, std::abs(base - y));
        m.face = QPolygonF(face);
        m.extent = face.height();
      } else {
        const QPointF at = g.rowFront.empty() ? QPointF() : g.rowFront[size_t(s)];
        m.face << QPointF(Plot_X(g, i), y) + at;
      }
      g.out.marks.push_back(m);
    }
  }
  return g;
}

// A line with depth: a band on the front row, and behind it the top of each segment (or its underside
// where the segment climbs more steeply than the depth runs), carried back to the row's back edge.
void Plot_Ribbon(QPainter& p, const QPolygonF& run, const QPointF& back, const QColor& c, double band) {
  const QPointF up(0, -band / 2), down(0, band / 2);
  if (run.size() == 1) {
    p.setPen(QPen(c.darker(160), 0.8));
    p.setBrush(c.lighter(125));
    p.drawPolygon(QPolygonF() << run[0] + up + QPointF(-3, 0) << run[0] + up + QPointF(3, 0)
                              << run[0] + up + QPointF(3, 0) + back << run[0] + up + QPointF(-3, 0) + back);
    p.setBrush(c);
    p.drawRect(QRectF(run[0] + up + QPointF(-3, 0), run[0] + down + QPointF(3, 0)));
    return;
  }
  for (int i = 0; i + 1 < run.size(); ++i) {
    const QPointF a = run[i], b = run[i + 1];
    // The sign of the cross product of segment and depth tells which face is visible. With back
    // (8, -6), a level segment (10, 0) gives -60 and shows its top; a steep climb (10, -20) gives
    // 100 and shows its underside.
    const bool top = (b.x() - a.x()) * back.y() - (b.y() - a.y()) * back.x() <= 0;
    const QPointF edge = top ? up : down;
    p.setPen(QPen(c.darker(170), 0.8));
    p.setBrush(top ? c.lighter(125) : c.darker(135));
    p.drawPolygon(QPolygonF() << a + edge << b + edge << b + edge + back << a + edge + back);
  }
  // Areas pass a band of 0 and have their front face drawn by the caller.
  if (band <= 0) return;
  // The upper edge forwards, then the lower edge backwards, makes one closed outline. It is
  // painted last so that it covers the near edges of the faces behind it.
  QPolygonF front = run.translated(up);
  for (int i = int(run.size()) - 1; i >= 0; --i) front << run[i] + down;
  p.setPen(QPen(c.darker(160), 0.8));
  p.setBrush(c);
  p.drawPolygon(front);
}

void Plot_Marker(QPainter& p, const QPointF& at, const QColor& c, double r) {
  p.setPen(QPen(c.darker(160), 1));
  p.setBrush(c);
  p.drawEllipse(at, r, r);
}

void Plot_DrawAxes(QPainter& p, const PlotData& d, const PlotGeom& g) {
  const QRectF& f = g.out.plot;
  const QPointF off = g.out.depth;
  const QFontMetricsF fm(p.font());
  const QPen gridPen(QColor(190, 190, 190), 0.8);
  const QPen wallPen(QColor(150, 150, 150), 1);
  // A zero depth means a flat chart: Plot_Geometry gives every chart with depth a positive offset.
  if (off.isNull()) {
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawRect(f);
    p.setPen(gridPen);
    for (double t : g.ticks) p.drawLine(QPointF(f.left(), Plot_Y(g, t)), QPointF(f.right(), Plot_Y(g, t)));
    p.setPen(wallPen);
    p.setBrush(Qt::NoBrush);
    p.drawRect(f);
  } else {
    p.setPen(wallPen);
    p.setBrush(QColor(246, 246, 246));
    p.drawRect(f.translated(off));
    p.setBrush(QColor(232, 232, 232));
    p.drawPolygon(QPolygonF() << f.topLeft() << f.topLeft() + off << f.bottomLeft() + off << f.bottomLeft());
    p.setBrush(QColor(218, 218, 218));
    p.drawPolygon(QPolygonF() << f.bottomLeft() << f.bottomRight() << f.bottomRight() + off << f.bottomLeft() + off);
    p.setPen(gridPen);
    for (double t : g.ticks) {
      const QPointF a(f.left(), Plot_Y(g, t));
      p.drawLine(a, a + off);
      p.drawLine(a + off, QPointF(f.right(), a.y()) + off);
    }
  }
  p.setPen(Qt::black);
  for (double t : g.ticks) {
    const QString s = QString::number(t, 'f', g.decimals);
    const double y = Plot_Y(g, t);
    p.drawText(QRectF(f.left() - 6 - fm.horizontalAdvance(s), y - fm.height() / 2, fm.horizontalAdvance(s), fm.height()),
               Qt::AlignRight | Qt::AlignVCenter, s);
  }
  for (const PlotLabel& l : g.out.labels) {
    const QString s = d.categories[l.point];
    if (!g.out.labelsTurned) {
      p.drawText(l.box, Qt::AlignCenter, s);
      continue;
    }
    const double w = fm.horizontalAdvance(s);
    p.save();
    p.translate(Plot_X(g, l.point) - fm.height() * 0.35, f.bottom() + 4);
    p.rotate(-45);
    p.drawText(QRectF(-w, 0, w, fm.height()), Qt::AlignRight | Qt::AlignVCenter, s);
    p.restore();
  }
}

void Plot_DrawSeries(QPainter& p, const PlotData& d, const PlotGeom& g) {
  const int n = int(d.series.size());
  const bool depth = !g.out.depth.isNull();
  if (d.kind == PlotKind::Bar) {
    // left to right: a bar's front hides the side of the bar before it
    std::vector<const PlotMark*> order;
    for (const PlotMark& m : g.out.marks) order.push_back(&m);
    // Marks are stored series by series, so two series of two points arrive as A1 A2 B1 B2 and
    // must be painted as A1 B1 A2 B2.
    std::stable_sort(order.begin(), order.end(), [](const PlotMark* a, const PlotMark* b) {
      return a->face.boundingRect().left() < b->face.boundingRect().left();
    });
    for (const PlotMark* m : order) {
      const QColor c = Plot_SeriesColor(d, m->series);
      const QRectF r = m->face.boundingRect();
      p.setPen(QPen(c.darker(160), 0.8));
      if (depth) {
        const QPointF b = g.barDepth;
        p.setBrush(c.lighter(130));
        p.drawPolygon(QPolygonF() << r.topLeft() << r.topRight() << r.topRight() + b << r.topLeft() + b);
        p.setBrush(c.darker(140));
        p.drawPolygon(QPolygonF() << r.topRight() << r.topRight() + b << r.bottomRight() + b << r.bottomRight());
      }
      p.setBrush(c);
      p.drawRect(r);
    }
    return;
  }
  if (d.kind == PlotKind::Scatter) {
    for (const PlotMark& m : g.out.marks) Plot_Marker(p, m.face[0], Plot_SeriesColor(d, m.series), 4);
    return;
  }
  // the series furthest back first
  const double floorY = Plot_Y(g, std::clamp(0.0, g.out.lo, g.out.hi));
  for (int s = n - 1; s >= 0; --s) {
    const QColor c = Plot_SeriesColor(d, s);
    const QPolygonF run = Plot_Run(d, g, s);
    if (run.isEmpty()) continue;
    const QPointF at = g.rowFront.empty() ? QPointF() : g.rowFront[size_t(s)];
    // Relative to the run, which already contains the row's front offset.
    const QPointF back = g.rowBack.empty() ? QPointF() : g.rowBack[size_t(s)] - at;
    QPolygonF under = run;
    // Closes the run down to the zero line, shifted along with its row.
    under << QPointF(run.last().x(), floorY + at.y()) << QPointF(run.first().x(), floorY + at.y());
    if (depth) {
      Plot_Ribbon(p, run, back, c, d.kind == PlotKind::Area ? 0.0 : std::clamp(g.out.plot.height() * 0.018, 3.0, 8.0));
      if (d.kind == PlotKind::Area) {
        p.setPen(QPen(c.darker(170), 0.8));
        p.setBrush(c.darker(140));
        const QPointF top = run.last(), foot(run.last().x(), floorY + at.y());
        // The right-hand end wall. It has to come before the front face, which overlaps its near
        // edge.
        p.drawPolygon(QPolygonF() << top << top + back << foot + back << foot);
        p.setBrush(c);
        p.drawPolygon(under);
      }
      continue;
    }
    if (d.kind == PlotKind::Area) {
      QColor fill = c;
      // Translucent, so that a series further back still shows through the ones painted over it.
      fill.setAlpha(190);
      p.setPen(QPen(c.darker(170), 1.5));
      p.setBrush(fill);
      p.drawPolygon(under);
      continue;
    }
    p.setPen(QPen(c, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(run);
    // Steps get no markers, because their run holds two points for each value.
    if (d.kind == PlotKind::Line)
      for (const QPointF& q : run) Plot_Marker(p, q, c, 3);
  }
}

void Plot_DrawPie(QPainter& p, const PlotData& d, const PlotGeom& g) {
  const QRectF& e = g.out.plot;
  const QPointF c = e.center();
  const double rx = e.width() / 2, ry = e.height() / 2;
  auto at = [&](double deg) {
    const double t = qDegreesToRadians(deg);
    return QPointF(c.x() + rx * std::cos(t), c.y() - ry * std::sin(t));
  };
  if (g.rim > 0) {
    // the rim: the front half of every slice's arc, lowered by the rim's height
    for (const PlotMark& m : g.out.marks) {
      const QColor col = g.sliceColors[size_t(m.point)];
      const double start = g.sliceStart[size_t(m.point)];
      const int steps = std::max(2, int(std::ceil(m.extent * 2)));
      QPolygonF top;
      // Paints the front points gathered so far as one band and empties the list, so that further
      // calls along the back half do nothing. A full pie runs back, front, back, and the band is
      // painted at the first point behind the front half.
      auto flush = [&] {
        if (top.size() >= 2) {
          QPolygonF band = top;
          for (int k = int(top.size()) - 1; k >= 0; --k) band << top[k] + QPointF(0, g.rim);
          p.setPen(QPen(col.darker(180), 0.8));
          p.setBrush(col.darker(150));
          p.drawPolygon(band);
        }
        top.clear();
      };
      for (int k = 0; k <= steps; ++k) {
        const double deg = start - m.extent * k / steps;
        // The front half is where the sine is not positive. The tolerance keeps the points at the
        // far left and right, where rounding can leave a sine slightly above 0.
        if (std::sin(qDegreesToRadians(deg)) <= 1e-9) top << at(deg);
        else flush();
      }
      flush();
    }
  }
  for (const PlotMark& m : g.out.marks) {
    const QColor col = g.sliceColors[size_t(m.point)];
    p.setPen(QPen(col.darker(160), 0.8));
    p.setBrush(col);
    // drawPie counts in sixteenths of a degree, and a negative span runs clockwise, matching the
    // marks.
    p.drawPie(e, int(std::lround(g.sliceStart[size_t(m.point)] * 16)), -int(std::lround(m.extent * 16)));
  }
  if (!d.sliceLabels) return;
  const QFontMetricsF fm(p.font());
  double total = 0;
  // Only positive, finite values have marks, so this equals the total the layout used.
  for (const PlotMark& m : g.out.marks) total += m.value;
  p.setPen(Qt::black);
  std::vector<QRectF> drawn;
  for (const PlotMark& m : g.out.marks) {
    const double mid = g.sliceStart[size_t(m.point)] - m.extent / 2;
    const double t = qDegreesToRadians(mid);
    QPointF q(c.x() + (rx + 6) * std::cos(t), c.y() - (ry + 6) * std::sin(t));
    // Labels of the front half move down past the rim, which would otherwise lie beneath them.
    if (std::sin(t) < 0) q.ry() += g.rim;
    const QString s = d.categories.value(m.point) + QStringLiteral(" ") +
                      QString::number(m.value / total * 100, 'f', 1) + QStringLiteral("%");
    const double w = fm.horizontalAdvance(s);
    // On the left half the text ends at the anchor instead of starting there, so it grows away
    // from the pie.
    const double x = std::cos(t) >= 0 ? q.x() : q.x() - w;
    const double y = std::sin(t) >= 0 ? q.y() - fm.height() : q.y();
    const QRectF box(x, y, w, fm.height());
    // a thin slice's share that would lie over its neighbour's is left to the legend
    if (std::any_of(drawn.begin(), drawn.end(), [&](const QRectF& b) { return b.intersects(box); })) continue;
    // Only boxes really drawn are remembered; a label that was left out does not block the next
    // one.
    drawn.push_back(box);
    p.drawText(box, Qt::AlignLeft | Qt::AlignVCenter, s);
  }
}

void Plot_DrawFrame(QPainter& p, const PlotData& d, const PlotGeom& g) {
  const QFontMetricsF fm(p.font());
  p.setPen(Qt::black);
  if (!g.titleBox.isNull()) {
    p.save();
    QFont tf = p.font();
    tf.setBold(true);
    p.setFont(tf);
    p.drawText(g.titleBox, Qt::AlignCenter, d.title);
    p.restore();
  }
  if (!g.bottomBox.isNull()) p.drawText(g.bottomBox, Qt::AlignCenter, d.bottomTitle);
  if (g.legendTexts.isEmpty()) return;
  const double fh = fm.height();
  double y = g.legendBox.top() + 4;
  // Stops at the first entry that would not fit whole in the box.
  for (int i = 0; i < g.legendTexts.size() && y + fh <= g.legendBox.bottom() + 1; ++i, y += fh + 2) {
    const QRectF sw(g.legendBox.left() + 4, y + fh * 0.2, fh * 0.6, fh * 0.6);
    p.setPen(QPen(g.legendColors[size_t(i)].darker(160), 0.8));
    p.setBrush(g.legendColors[size_t(i)]);
    p.drawRect(sw);
    p.setPen(Qt::black);
    const QRectF text(sw.right() + 6, y, g.legendBox.right() - sw.right() - 6, fh);
    p.drawText(text, Qt::AlignLeft | Qt::AlignVCenter, fm.elidedText(g.legendTexts[i], Qt::ElideRight, text.width()));
  }
}

}  // namespace

QColor Plot_Color(int i) {
  static const QColor kColors[] = {
      QColor(52, 101, 196), QColor(214, 58, 58),   QColor(56, 158, 72),   QColor(235, 163, 28),
      QColor(139, 78, 181), QColor(31, 163, 181),  QColor(224, 104, 163), QColor(128, 128, 128),
      QColor(156, 104, 48), QColor(104, 160, 232), QColor(170, 190, 50),  QColor(245, 124, 76)};
  const int n = int(sizeof(kColors) / sizeof(kColors[0]));
  // The palette repeats, and the second modulo brings negative indexes into range: 13 gives 1 and
  // -1 gives 11.
  return kColors[((i % n) + n) % n];
}

PlotLayout Plot_Layout(const PlotData& d, const QRectF& area, const QFont& font) {
  return Plot_Geometry(d, area, font).out;
}

void Plot_Paint(QPainter& p, const QRectF& area, const PlotData& d) {
  // The painter's font drives all measuring, so it must be set before the call.
  const PlotGeom g = Plot_Geometry(d, area, p.font());
  p.save();
  p.setRenderHint(QPainter::Antialiasing);
  p.fillRect(area, Qt::white);
  Plot_DrawFrame(p, d, g);
  if (Plot_IsAxes(d.kind)) {
    Plot_DrawAxes(p, d, g);
    Plot_DrawSeries(p, d, g);
  } else {
    Plot_DrawPie(p, d, g);
  }
  p.restore();
}

QImage Plot_Image(const PlotData& d, const QSize& size, double fontScale) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Qt::white);
  QPainter p(&image);
  QFont f = QApplication::font();
  // Only text is scaled; the margins and gaps in Plot_Geometry are fixed in pixels.
  if (fontScale != 1.0) f.setPointSizeF(f.pointSizeF() * fontScale);
  p.setFont(f);
  Plot_Paint(p, QRectF(QPointF(0, 0), QSizeF(size)), d);
  return image;
}

PlotView::PlotView(QWidget* parent) : QWidget(parent) {
  setAutoFillBackground(false);
  setMinimumSize(200, 150);
}

void PlotView::SetData(const PlotData& d) {
  data_ = d;
  has_ = true;
  // Counts the models set, not the repaints; Clear leaves it as it is.
  ++draws_;
  update();
}

void PlotView::Clear() {
  data_ = PlotData();
  has_ = false;
  update();
}

// Computed afresh on each call from the present size and font. After Clear it describes an empty
// model, without marks.
PlotLayout PlotView::Layout() const { return Plot_Layout(data_, QRectF(rect()), font()); }

void PlotView::paintEvent(QPaintEvent*) {
  QPainter p(this);
  p.setFont(font());
  // Without a model the view is plain white, whereas an empty model that was set still gets its
  // axes.
  if (!has_) {
    p.fillRect(rect(), Qt::white);
    return;
  }
  Plot_Paint(p, QRectF(rect()), data_);
}

}  // namespace qel
