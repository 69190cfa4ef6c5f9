// The chart renderer: three-dimensional kinds drawn with depth over the same values as their flat
// kinds, category labels whole when they crowd, a single point still drawn.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDate>
#include <QFontMetricsF>
#include <QImage>
#include <set>

#include "platform/ui/chart_plot.h"

namespace qel {
namespace {

const QSize kSize(640, 400);

PlotData Plot_Sample(PlotKind kind, bool depth) {
  PlotData d;
  d.kind = kind;
  d.depth = depth;
  d.title = QStringLiteral("체중 비율");
  d.categories = {"2026-12-01", "2026-12-08", "2026-12-15", "2026-12-18"};
  d.series.push_back({QStringLiteral("체중"), {3, 7, 5, 10}, std::nullopt});
  if (kind != PlotKind::Pie) d.series.push_back({QStringLiteral("신장"), {6, 2, 8, 4}, std::nullopt});
  return d;
}

// Pixels of the faces only depth draws: the lit tops and shaded sides of bars and ribbons, a pie's rim.
int Plot_DepthPixels(const QImage& image, int colours) {
  std::set<QRgb> shades;
  for (int i = 0; i < colours; ++i)
    for (const QColor& c : {Plot_Color(i).lighter(130), Plot_Color(i).darker(140), Plot_Color(i).lighter(125),
                            Plot_Color(i).darker(135), Plot_Color(i).darker(150)})
      shades.insert(c.rgb());
  int n = 0;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x) n += shades.count(image.pixel(x, y) | 0xff000000u) ? 1 : 0;
  return n;
}

TEST(ChartPlot, ThreeDimensionalKindsDrawWithDepthAndKeepTheValues) {
  const QFont font = QApplication::font();
  for (PlotKind kind : {PlotKind::Bar, PlotKind::Line, PlotKind::Area, PlotKind::Step, PlotKind::Pie}) {
    SCOPED_TRACE(int(kind));
    const PlotData flat = Plot_Sample(kind, false), deep = Plot_Sample(kind, true);
    const QImage flatImage = Plot_Image(flat, kSize), deepImage = Plot_Image(deep, kSize);
    EXPECT_NE(flatImage, deepImage);
    const int colours = kind == PlotKind::Pie ? 4 : 2;
    EXPECT_LT(Plot_DepthPixels(flatImage, colours), 20);  // an edge's blend at most
    EXPECT_GT(Plot_DepthPixels(deepImage, colours), 200);

    for (const PlotData* d : {&flat, &deep}) {
      const PlotLayout l = Plot_Layout(*d, QRectF(QPointF(), QSizeF(kSize)), font);
      std::vector<double> values;
      for (const PlotSeries& s : d->series) values.insert(values.end(), s.values.begin(), s.values.end());
      ASSERT_EQ(l.marks.size(), values.size());
      for (size_t i = 0; i < l.marks.size(); ++i) EXPECT_EQ(l.marks[i].value, values[i]);
      if (kind == PlotKind::Pie) {
        // each slice's sweep is its share of the whole; with depth the pie lies tilted
        for (const PlotMark& m : l.marks) EXPECT_NEAR(m.extent, m.value / 25.0 * 360.0, 1e-9);
        if (d->depth) EXPECT_LT(l.plot.height(), l.plot.width() * 0.7);
        else EXPECT_DOUBLE_EQ(l.plot.height(), l.plot.width());
        continue;
      }
      EXPECT_EQ(l.depth.isNull(), !d->depth);
      const double perUnit = l.plot.height() / (l.hi - l.lo);
      for (const PlotMark& m : l.marks) {
        if (kind == PlotKind::Bar) {
          EXPECT_NEAR(m.extent, m.value * perUnit, 1e-6);  // a bar's front face stands as high as its value
          continue;
        }
        // within a series, points stand apart as their values do, at any depth
        const PlotMark& first = l.marks[size_t(m.series) * 4];
        EXPECT_NEAR(first.face[0].y() - m.face[0].y(), (m.value - first.value) * perUnit, 1e-6);
      }
    }
  }
}

TEST(ChartPlot, CrowdedLabelsShowWholeWithoutOverlap) {
  const QFont font = QApplication::font();
  const QFontMetricsF fm(font);
  struct Case {
    const char* what;
    QStringList labels;
    int width;
    bool all;  // every label shows
  } cases[] = {
      {"31 days, wide", {}, 1600, true},
      {"31 days, narrow", {}, 640, false},
      {"30 visit dates", {}, 700, false},
  };
  for (int i = 1; i <= 31; ++i) {
    cases[0].labels << QString::number(i) + QStringLiteral("일");
    cases[1].labels << QString::number(i) + QStringLiteral("일");
  }
  for (int i = 0; i < 30; ++i) cases[2].labels << QDate(2026, 11, 1).addDays(i).toString("yyyy-MM-dd");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    PlotData d;
    d.kind = PlotKind::Bar;
    d.depth = true;
    d.categories = c.labels;
    d.series.push_back({QString(), QVector<double>(c.labels.size(), 1.0), std::nullopt});
    const QRectF area(0, 0, c.width, 420);
    const PlotLayout l = Plot_Layout(d, area, font);
    ASSERT_GE(l.labels.size(), size_t(c.labels.size() / 3));
    if (c.all) EXPECT_EQ(l.labels.size(), size_t(c.labels.size()));
    EXPECT_EQ(l.labels.front().point, 0);
    for (size_t i = 0; i < l.labels.size(); ++i) {
      const PlotLabel& a = l.labels[i];
      EXPECT_TRUE(area.contains(a.box)) << a.point;
      EXPECT_GE(a.box.top(), l.plot.bottom());
      if (i == 0) continue;
      const PlotLabel& b = l.labels[i - 1];
      if (l.labelsTurned) {
        // turned labels run side by side: their strips are a line's height apart
        EXPECT_GE((a.box.left() - b.box.left()) * 0.7071, fm.height() - 0.5);
      } else {
        EXPECT_FALSE(a.box.intersects(b.box)) << a.point;
      }
    }
  }
}

TEST(ChartPlot, SinglePointIsDrawn) {
  for (PlotKind kind : {PlotKind::Line, PlotKind::Area, PlotKind::Step, PlotKind::Scatter})
    for (bool depth : {false, true}) {
      SCOPED_TRACE(int(kind) * 2 + depth);
      PlotData d;
      d.kind = kind;
      d.depth = depth;
      d.categories = {"2026-12-18"};
      d.legend = false;  // its swatch would carry the colour too
      d.series.push_back({QStringLiteral("체중"), {64.5}, QColor(200, 30, 30)});
      const QImage image = Plot_Image(d, kSize);
      int coloured = 0;
      for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
          const QColor p = image.pixelColor(x, y);
          coloured += p.red() > 120 && p.green() < 90 && p.blue() < 90 ? 1 : 0;
        }
      EXPECT_GT(coloured, 20);
    }
}

}  // namespace
}  // namespace qel
