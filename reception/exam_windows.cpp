/*
 * Shows a patient's measurements in two windows, a modal graph dialog and a modeless growth chart.
 * Both follow one path: grid cells and control states go into a model builder, the resulting
 * ChartModel is kept in Drawn, and an adapter here turns it into something drawable, Graph_Plot
 * for the graph and Chart_Render for the growth curves. The graph works on copies of the caller's
 * grids and draws first when it is shown. The growth window reads the caller's grid itself, so
 * Growth_Show has to set its fields before Read_Data. View settings and curve colours are saved
 * when the growth window closes.
 */
#include "reception/exam_windows.h"

#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QCloseEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegendMarker>
#include <QLineEdit>
#include <QLineSeries>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/vb_convert.h"
#include "platform/ui/chart_plot.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"

namespace qel {

namespace {

// Twips per pixel at 96 dpi; the growth window's position and size are given in twips and divided
// by this, e.g. 6045 / 15 = 403 pixels wide.
constexpr int kChartTwips = 15;

// Empties the chart so that it can be filled again. removeAllSeries deletes the series, but
// removeAxis hands the axis back to the caller, so each axis is deleted here; otherwise every
// redraw would leave two more behind.
void Chart_Clear(QChart& chart) {
  chart.removeAllSeries();
  for (QAbstractAxis* a : chart.axes()) {
    chart.removeAxis(a);
    delete a;
  }
}

// Extra window offset from dual.ini. Unless "use" is exactly "1" it is (0, 0), whatever "left" and
// "top" hold.
QPoint Dual_Offset() {
  const QString f = QStringLiteral("dual.ini"), s = QStringLiteral("dual");
  if (Ini_Get(f, s, QStringLiteral("use"), QString()) != QLatin1String("1")) return {};
  return {int(Val(Ini_Get(f, s, QStringLiteral("left"), QStringLiteral("0")))),
          int(Val(Ini_Get(f, s, QStringLiteral("top"), QStringLiteral("0"))))};
}

// Copies every cell's text, the title row included.
void Grid_CopyText(const Spread& from, Spread& to) {
  // The target may stay wider than the source but takes its exact row count. Both must be set
  // before the loop writes up to those bounds.
  to.SetMaxCols(std::max(to.MaxCols(), from.MaxCols()));
  to.SetMaxRows(from.MaxRows());
  for (int r = 0; r <= from.MaxRows(); ++r)
    for (int c = 1; c <= from.MaxCols(); ++c) to.SetText(r, c, from.GetText(r, c));
}

}  // namespace

// Rebuilds the whole chart from the model. Series are added in model order, one line each, and
// Form_Unload relies on that when it reads the colours back by position.
void Chart_Render(QChart& chart, const ChartModel& model) {
  Chart_Clear(chart);
  auto* yAxis = new QValueAxis(&chart);
  chart.addAxis(yAxis, Qt::AlignLeft);
  // These stand when no series has a point: y then runs from 0 to 2.1 and x from 0 to 1, so an
  // empty chart still has valid axes.
  double lo = 0, hi = 1;
  bool first = true;
  for (const ChartSeries& s : model.series)
    for (double y : s.y) {
      // The first value replaces the defaults instead of being compared with them; otherwise a
      // lowest value of 40 would leave lo at 0.
      lo = first ? y : std::min(lo, y);
      hi = first ? y : std::max(hi, y);
      first = false;
    }
  auto* xAxis = new QValueAxis(&chart);
  chart.addAxis(xAxis, Qt::AlignBottom);
  double xmax = 1;
  std::vector<QLineSeries*> drawn;
  for (const ChartSeries& s : model.series) {
    auto* l = new QLineSeries(&chart);
    l->setName(s.title);
    // Stops at the shorter of x and y, so lists of unequal length are not read past their end.
    for (int i = 0; i < s.x.size() && i < s.y.size(); ++i) {
      l->append(s.x[i], s.y[i]);
      xmax = std::max(xmax, s.x[i]);
    }
    chart.addSeries(l);  // the theme gives the colour; the style goes over it
    QPen pen = l->pen();
    pen.setWidth(s.style == SeriesStyle::Band ? 1 : 2);
    if (s.style == SeriesStyle::Band) pen.setStyle(Qt::DotLine);
    l->setPen(pen);
    if (s.style == SeriesStyle::Own) l->setPointsVisible(true);
    // Takes the colour of a series already drawn, so the curve named by colorOf must come earlier
    // in the model than its bands. Every series is pushed to drawn, which keeps its indexes equal
    // to the model's.
    if (!s.color && s.colorOf >= 0 && size_t(s.colorOf) < drawn.size()) l->setColor(drawn[size_t(s.colorOf)]->color());
    if (s.color) l->setColor(To_QColor(*s.color));
    drawn.push_back(l);
    // Both axes and the series must already belong to the chart before they are attached.
    l->attachAxis(xAxis);
    l->attachAxis(yAxis);
    // An untitled series is drawn but gets no legend entry.
    if (s.title.isEmpty())
      for (QLegendMarker* m : chart.legend()->markers(l)) m->setVisible(false);
  }
  xAxis->setRange(0, xmax);
  // The axis starts at 0, or lower for negative values, with headroom above the highest: values
  // from 3 to 20 give 0 to 23.
  yAxis->setRange(std::min(0.0, lo), hi * 1.1 + 1);
}

// Turns the graph's model into plot data. The type code splits into kind and depth: 5 gives 5 / 2
// = 2, area, and being odd is drawn flat; 2 is a line with depth. A code past the last kind is
// clamped to step.
PlotData Graph_Plot(const ChartModel& model) {
  static const PlotKind kKinds[] = {PlotKind::Bar, PlotKind::Line, PlotKind::Area, PlotKind::Step};
  PlotData d;
  d.kind = kKinds[std::clamp(model.type / 2, 0, 3)];
  d.depth = model.type % 2 == 0;  // the even codes are three-dimensional
  d.categories = model.categories;
  for (const ChartSeries& s : model.series) {
    PlotSeries p;
    p.title = s.title;
    p.values = s.y;
    if (s.color) p.color = To_QColor(*s.color);
    d.series.push_back(p);
  }
  return d;
}

// --- the measurement graph ---------------------------------------------------------------------

FrmGraph::FrmGraph(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmGraph"));
  setWindowTitle(QStringLiteral("Graph"));
  auto* root = new QVBoxLayout(this);
  PnlPer = new QLabel(this);
  PnlPer->setObjectName(QStringLiteral("PnlPer"));
  root->addWidget(PnlPer);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);
  auto* side = new QVBoxLayout;
  body->addLayout(side);
  TabGrp = new QTabWidget(this);
  TabGrp->setObjectName(QStringLiteral("TabGrp"));
  // The index is both the array slot and the number in the layout file's name. Tab 0 shows slot 2
  // and tab 1 slot 3, a mapping repeated wherever a tab picks its grid.
  for (int i : {2, 3}) {
    PersonSpread[size_t(i)] = new Spread(0, 23, this);
    PersonSpread[size_t(i)]->setObjectName(QStringLiteral("PersonSpread_%1").arg(i));
    PersonSpread[size_t(i)]->LoadFromFile(QStringLiteral("c:\\qel\\ss_Tab\\ChtPerSp%1.ss2").arg(i));
    auto* v = new SpreadView(PersonSpread[size_t(i)], TabGrp);
    TabGrp->addTab(v, i == 2 ? QStringLiteral("기초검사") : QStringLiteral("좌우검사"));
  }
  side->addWidget(TabGrp, 1);
  side->addWidget(new QLabel(QStringLiteral("검사항목"), this));
  Listgrp[0] = new QListWidget(this);
  Listgrp[0]->setObjectName(QStringLiteral("Listgrp_0"));
  Listgrp[0]->setSelectionMode(QAbstractItemView::MultiSelection);
  side->addWidget(Listgrp[0]);
  side->addWidget(new QLabel(QStringLiteral("Graph Type"), this));
  Listgrp[1] = new QListWidget(this);
  Listgrp[1]->setObjectName(QStringLiteral("Listgrp_1"));
  side->addWidget(Listgrp[1]);
  auto* style = new QHBoxLayout;
  style->addWidget(new QLabel(QStringLiteral("Style"), this));
  Optgrp[0] = new QRadioButton(QStringLiteral("2D"), this);
  Optgrp[1] = new QRadioButton(QStringLiteral("3D"), this);
  Optgrp[0]->setChecked(true);
  style->addWidget(Optgrp[0]);
  style->addWidget(Optgrp[1]);
  side->addLayout(style);
  auto* count = new QHBoxLayout;
  count->addWidget(new QLabel(QStringLiteral("적용일수"), this));
  Textgrp = new QLineEdit(this);
  Textgrp->setObjectName(QStringLiteral("Textgrp"));
  count->addWidget(Textgrp);
  UpDowngrp[0] = new QToolButton(this);
  UpDowngrp[0]->setArrowType(Qt::UpArrow);
  UpDowngrp[1] = new QToolButton(this);
  UpDowngrp[1]->setArrowType(Qt::DownArrow);
  count->addWidget(UpDowngrp[0]);
  count->addWidget(UpDowngrp[1]);
  side->addLayout(count);
  auto* buttons = new QHBoxLayout;
  Cmdgrp[0] = new QPushButton(QStringLiteral("종  료"), this);
  Cmdgrp[1] = new QPushButton(QStringLiteral("적  용"), this);
  buttons->addWidget(Cmdgrp[0]);
  buttons->addWidget(Cmdgrp[1]);
  side->addLayout(buttons);
  ChartGrp = new PlotView(this);
  ChartGrp->setObjectName(QStringLiteral("ChartGrp"));
  body->addWidget(ChartGrp, 2);

  // window load: centred, the four types
  resize(900, 600);
  // Centring uses rect(), so the resize has to come first.
  if (const QScreen* s = screen()) move(s->availableGeometry().center() - rect().center() + Dual_Offset());
  Listgrp[1]->addItems({QStringLiteral("막대형"), QStringLiteral("꺽은선형"), QStringLiteral("영역형"), QStringLiteral("단계형")});

  connect(TabGrp, &QTabWidget::currentChanged, this, [this](int tab) {
    // Until Form_Activate has trimmed the grids there is nothing ready to draw, so earlier tab
    // changes are ignored.
    if (!activated_) return;
    Graph_Items_Fill(tab);
    Graph_Chart_Draw(tab);
  });
  connect(Listgrp[1], &QListWidget::currentRowChanged, this, [this](int i) {
    if (i >= 0) TypeBase = i * 2;
  });
  // Setting the text here fires this handler again. It ends because the corrected value is one the
  // rule leaves alone: 45 becomes 1, and 1 stays 1.
  connect(Textgrp, &QLineEdit::textChanged, this, [this](const QString& t) {
    const int v = int(Val(t));
    if (Graph_CountChanged(v) != v) Textgrp->setText(QString::number(Graph_CountChanged(v)));
  });
  connect(UpDowngrp[0], &QToolButton::clicked, this, [this] { UpDown(true); });
  connect(UpDowngrp[1], &QToolButton::clicked, this, [this] { UpDown(false); });
  connect(Cmdgrp[0], &QPushButton::clicked, this, [this] { close(); });
  connect(Cmdgrp[1], &QPushButton::clicked, this, [this] { Graph_Chart_Draw(TabGrp->currentIndex()); });
}

void FrmGraph::UpDown(bool up) {
  const int v = int(Val(Textgrp->text()));
  Textgrp->setText(QString::number(up ? Graph_CountUp(v) : Graph_CountDown(v)));
}

// Refills the item list for the tab's grid with everything selected and resets the count, so a tab
// change drops the selection and count made before. The row number in the list is the item index
// that Graph_Model expects.
void FrmGraph::Graph_Items_Fill(int tab) {
  const Spread& g = *PersonSpread[size_t(tab == 1 ? 3 : 2)];
  Textgrp->setText(QString::number(Graph_FirstCount(g.MaxRows())));
  Listgrp[0]->clear();
  for (const QString& t : Graph_ItemTitles(g)) {
    Listgrp[0]->addItem(t);
    Listgrp[0]->item(Listgrp[0]->count() - 1)->setSelected(true);
  }
}

// Draws from the current state of the controls. Item selection, type, style and count have no
// redraw of their own, so changes to them show at the next press of the apply button or tab
// change.
void FrmGraph::Graph_Chart_Draw(int tab) {
  const Spread& g = *PersonSpread[size_t(tab == 1 ? 3 : 2)];
  std::vector<int> items;
  for (int i = 0; i < Listgrp[0]->count(); ++i)
    if (Listgrp[0]->item(i)->isSelected()) items.push_back(i);
  const int type = TypeBase + (Optgrp[0]->isChecked() ? 1 : 0);
  Drawn = Graph_Model(g, Graph_FilledRows(g), int(Val(Textgrp->text())), items, type);
  ChartGrp->SetData(Graph_Plot(Drawn));
}

// First set-up, run once the grids hold their data. Trimming comes first because Graph_Items_Fill
// takes its starting count from MaxRows; untrimmed blank rows would be counted too. Reducing to 22
// columns drops column 23, where the exam grids keep a row's key.
void FrmGraph::Form_Activate() {
  for (int i : {2, 3}) {
    Spread& g = *PersonSpread[size_t(i)];
    g.SetMaxRows(Graph_FilledRows(g));
    g.SetMaxCols(22);
  }
  activated_ = true;
  Graph_Items_Fill(TabGrp->currentIndex());
  Listgrp[1]->setCurrentRow(1);
  // Set explicitly as well, since currentRowChanged does not fire when row 1 is already current.
  TypeBase = 2;
  Graph_Chart_Draw(TabGrp->currentIndex());
}

void FrmGraph::showEvent(QShowEvent* e) {
  QDialog::showEvent(e);
  // A window can be shown more than once, for instance when restored; the flag keeps the user's
  // choices from being reset then.
  if (!activated_) Form_Activate();
}

// Runs the graph dialog on copies, so trimming leaves the caller's grids as they are. The copies
// must be complete before Show_Modal, because showing the window triggers the trimming and the
// first drawing.
void Graph_PersonData_Show(QWidget* caller, const Spread& basic, const Spread& eye, int tab, const QString& caption) {
  FrmGraph w(caller);
  w.PnlPer->setText(caption);
  w.TabGrp->blockSignals(true);
  w.TabGrp->setCurrentIndex(tab == 1 ? 1 : 0);
  w.TabGrp->blockSignals(false);
  Grid_CopyText(basic, *w.PersonSpread[2]);
  Grid_CopyText(eye, *w.PersonSpread[3]);
  Show_Modal(&w);
}

// --- the growth chart --------------------------------------------------------------------------

QString Growth_DbPath() { return QStringLiteral("c:\\qel\\growth.mdb"); }

FrmGrowth::FrmGrowth(QWidget* parent) : QWidget(parent, Qt::Window) {
  setObjectName(QStringLiteral("FrmGrowth"));
  setWindowTitle(QStringLiteral("성장곡선"));
  setAttribute(Qt::WA_DeleteOnClose);
  auto* root = new QVBoxLayout(this);
  PanelTitle = new QWidget(this);
  auto* title = new QHBoxLayout(PanelTitle);
  static const char* const kTicks[kGrowthMeasures] = {"체중", "신장", "두위", "흉위"};
  for (int m = 0; m < kGrowthMeasures; ++m) {
    ChkSelect[size_t(m)] = new QCheckBox(QString::fromUtf8(kTicks[m]), PanelTitle);
    ChkSelect[size_t(m)]->setObjectName(QStringLiteral("ChkSelect_%1").arg(m));
    title->addWidget(ChkSelect[size_t(m)]);
  }
  title->addStretch();
  PanelCheck = new QWidget(PanelTitle);
  auto* check = new QHBoxLayout(PanelCheck);
  ChkChamgo = new QCheckBox(QStringLiteral("참고치보기"), PanelCheck);
  optMonth[0] = new QRadioButton(QStringLiteral("3세까지 보기"), PanelCheck);
  optMonth[1] = new QRadioButton(QStringLiteral("20세까지 보기"), PanelCheck);
  check->addWidget(ChkChamgo);
  check->addWidget(optMonth[0]);
  check->addWidget(optMonth[1]);
  title->addWidget(PanelCheck);
  root->addWidget(PanelTitle);
  auto* body = new QHBoxLayout;
  root->addLayout(body, 1);
  ChartG = new QChartView(new QChart, this);
  ChartG->setObjectName(QStringLiteral("ChartG"));
  body->addWidget(ChartG, 1);
  PanelData = new QWidget(this);
  auto* data = new QVBoxLayout(PanelData);
  for (int i = 0; i < 2; ++i) {
    // Slot 0 lists the reference rows and slot 1 the patient's. Column 1 is the age and measure m
    // sits in column m + 2.
    SpG[size_t(i)] = new Spread(0, 5, this);
    SpG[size_t(i)]->SetText(0, 1, QStringLiteral("나이"));
    for (int m = 0; m < kGrowthMeasures; ++m) SpG[size_t(i)]->SetText(0, m + 2, Growth_Title(m));
    data->addWidget(new SpreadView(SpG[size_t(i)], PanelData));
  }
  body->addWidget(PanelData);
  PanelData->hide();

  // window load
  move(QPoint(0, 2460 / kChartTwips) + Dual_Offset());
  resize(6045 / kChartTwips, 8505 / kChartTwips);
  view_ = Growth_ViewLoad();
  for (int m = 0; m < kGrowthMeasures; ++m) ChkSelect[size_t(m)]->setChecked(view_.ticked[size_t(m)]);
  ChkChamgo->setChecked(view_.bands);
  optMonth[view_.to36 ? 0 : 1]->setChecked(true);
  // No patient is known yet, so the reference for sex code 1 is drawn first; Read_Data replaces it
  // once Growth_Show has supplied the resident number.
  Read_DefData(1);
  Read_DefChart();
  Growth_ViewSave(View(), {}, false);

  for (int m = 0; m < kGrowthMeasures; ++m)
    connect(ChkSelect[size_t(m)], &QCheckBox::clicked, this, [this, m](bool on) {
      // The box is already off when clicked arrives. The measure is ticked again in a copy so that
      // Growth_Untick can decide; if it refuses because this is the last one, the box is checked
      // again. setChecked does not emit clicked, so this does not recurse.
      if (!on) {
        GrowthView v = View();
        v.ticked[size_t(m)] = true;
        Growth_Untick(v, m);
        if (v.ticked[size_t(m)]) ChkSelect[size_t(m)]->setChecked(true);
      }
      Read_DefChart();
    });
  connect(ChkChamgo, &QCheckBox::clicked, this, [this] { Read_DefChart(); });
  for (QRadioButton* o : optMonth)
    connect(o, &QRadioButton::clicked, this, [this] {
      // The month range decides which reference rows are read, so a switch reads everything again;
      // the tick boxes only redraw.
      if (loaded_) Read_Data();
    });
  loaded_ = true;
}

// Covers destruction without a close, such as by the parent; the controls Form_Unload reads still
// exist at this point.
FrmGrowth::~FrmGrowth() { Form_Unload(); }

// Starts from the loaded view so that its colours carry over, then takes ticks, bands and range
// from the controls, which hold the current state.
GrowthView FrmGrowth::View() const {
  GrowthView v = view_;
  for (int m = 0; m < kGrowthMeasures; ++m) v.ticked[size_t(m)] = ChkSelect[size_t(m)]->isChecked();
  v.bands = ChkChamgo->isChecked();
  v.to36 = optMonth[0]->isChecked();
  return v;
}

// Reads the reference for the sex and the chosen range and lists it. Odd codes map to 1 and even
// ones to 2, so 3 reads the rows of 1.
void FrmGrowth::Read_DefData(int sexCode) {
  Growth_ReadRef(Growth_DbPath(), sexCode % 2 == 1 ? 1 : 2, optMonth[0]->isChecked(), &Ref);
  Spread& g = *SpG[0];
  g.SetMaxRows(int(Ref.age.size()));
  for (int r = 0; r < Ref.age.size(); ++r) {
    g.SetText(r + 1, 1, QString::number(Ref.age[r]));
    for (int m = 0; m < kGrowthMeasures; ++m) g.SetText(r + 1, m + 2, QString::number(Ref.value[size_t(m)][r]));
  }
}

// Reloads reference and patient, then redraws. It does nothing until a data grid is set. A missing
// age or value becomes an empty cell, not a 0.
void FrmGrowth::Read_Data() {
  if (!DataSp) return;
  Read_DefData(Growth_SexCode(Form_Id));
  Patient = Growth_ReadPatient(*DataSp, Form_Id);
  Spread& g = *SpG[1];
  g.SetMaxRows(int(Patient.age.size()));
  for (size_t r = 0; r < Patient.age.size(); ++r) {
    g.SetText(int(r) + 1, 1, Patient.age[r] ? QString::number(*Patient.age[r]) : QString());
    for (int m = 0; m < kGrowthMeasures; ++m) {
      const auto& v = Patient.value[size_t(m)][r];
      g.SetText(int(r) + 1, m + 2, v ? QString::number(*v) : QString());
    }
  }
  Read_DefChart();
}

void FrmGrowth::Read_DefChart() {
  Drawn = Growth_Model(Ref, Patient, View());
  Chart_Render(*ChartG->chart(), Drawn);
}

// Saves the view once: closing runs it from closeEvent, and the deletion that follows calls it
// again from the destructor.
void FrmGrowth::Form_Unload() {
  if (unloaded_) return;
  unloaded_ = true;
  // the colours as the chart draws them, so that they stay for the next opening
  std::vector<std::optional<VbColor>> colors;
  const auto series = ChartG->chart()->series();
  // Positions matter, since the save matches colours to measures by index: with two measures
  // ticked, 0 and 1 are the reference curves and 2 and 3 the patient's. A series that is no line
  // still takes a slot so the rest do not shift.
  for (QAbstractSeries* s : series)
    if (auto* l = qobject_cast<QLineSeries*>(s)) colors.push_back(From_QColor(l->color()));
    else colors.push_back(std::nullopt);
  Growth_ViewSave(View(), colors, true);
}

void FrmGrowth::closeEvent(QCloseEvent* e) {
  Form_Unload();
  QWidget::closeEvent(e);
}

void FrmGrowth::resizeEvent(QResizeEvent* e) {
  QWidget::resizeEvent(e);
  if (isMinimized()) return;
  // The data tables appear only while the window is maximised; a minimise leaves their state
  // unchanged.
  PanelData->setVisible(isMaximized());
}

// Opens the window without blocking the caller. It deletes itself on closing, so the returned
// pointer is valid only until then. The grid is referred to, not copied, so a later month switch
// reads what it holds at that time.
FrmGrowth* Growth_Show(QWidget* caller, Spread& data, const QString& chartNo, const QString& residentNo,
                       const QString& name) {
  auto* w = new FrmGrowth(caller);
  w->Form_ChtNo = chartNo;
  w->Form_Id = residentNo;
  w->Form_Nm = name;
  w->DataSp = &data;
  w->Read_Data();
  w->show();
  return w;
}

}  // namespace qel
