/*
 * Turns one measure of a statistics grid into percent shares, converts them into the renderer's
 * data and shows them in a chart placed in the window's panel. A state object owned by the window
 * holds the chart view, the model last drawn and the current tab. Setup fills the two lists and
 * records the tab, and the drawing then reads the lists back, so Setup has to come first. Choosing
 * another measure reads the grid again, while choosing another type redraws the stored model. A
 * failed build leaves the stored model and the picture alone.
 */
#include "statistics/claim/claim_graph.h"

#include <QApplication>
#include <QComboBox>
#include <QImage>
#include <QVBoxLayout>

#include "core/vb_convert.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/ui/chart_plot.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_grid.h"

namespace qel {
namespace {

const char* const kKindMeasures[] = {"건수",       "건당진료비", "총진료비",   "청구액",
                                     "본인부담금", "장애인기금", "총내원일수", "건당내원일수"};
// Runs parallel to kKindMeasures: the list position picks the grid column, so both must change
// together. Position 5, "장애인기금", reads column 9; columns 8, 10 and 12 are not offered.
const int kKindCols[] = {3, 4, 5, 6, 7, 9, 11, 13};
// The order carries meaning: ClaimGraph_Build gets the grid row from the position divided by 3 and
// the figure from the remainder.
const char* const kRatioMeasures[] = {"연합-건수", "연합-총진료비", "연합-건당진료비", "공단-건수", "공단-총진료비",
                                      "공단-건당진료비", "전체-건수", "전체-총진료비", "전체-건당진료비"};

// A grid figure as the graph takes it: a whole number.
double ClaimGraph_Figure(const Spread& g, int r, int c) { return double(CLng(Val(g.GetValue(r, c)))); }

// Up to ten points: with more than ten rows the first nine and "기타" with the rest.
void ClaimGraph_TopTen(const Spread& g, int rows, int col, int labelCol, ClaimGraphModel* m) {
  // Rows are taken in grid order, so the caller sorts first if the largest are wanted. With 12
  // rows the tenth point sums rows 10 to 12; with exactly 10 rows each keeps its own point and
  // label.
  for (int r = 1; r <= rows; ++r) {
    if (rows > 10 && r >= 10) {
      if (r == 10) {
        m->labels << QStringLiteral("기타");
        m->points.push_back(0);
      }
      m->points.back() += ClaimGraph_Figure(g, r, col);
      continue;
    }
    m->labels << Trim(g.GetText(r, labelCol));
    m->points.push_back(ClaimGraph_Figure(g, r, col));
  }
}

// The window's chart and the model it shows.
class ClaimGraphState : public QObject {
 public:
  // The window is the parent, so this object and its connections go when the window goes. The
  // object name is what ClaimGraph_State finds it by later.
  explicit ClaimGraphState(FrmTbl5& w) : QObject(&w), w_(w) {
    setObjectName(QStringLiteral("ClaimGraphState"));
    auto* box = qobject_cast<QVBoxLayout*>(w.GrpTbl->layout());
    // A panel can hold one layout, so an existing vertical one is reused and a new one is made
    // only without it.
    if (!box) box = new QVBoxLayout(w.GrpTbl);
    box->setContentsMargins(0, 0, 0, 0);
    view = new PlotView(w.GrpTbl);
    view->setObjectName(QStringLiteral("GrpTblChart"));
    box->addWidget(view, 1);
    // The activated signal comes from a user's choice and not from setCurrentIndex, so filling the
    // lists in ClaimGraph_Setup draws nothing by itself.
    QObject::connect(w.ComboGrp, QOverload<int>::of(&QComboBox::activated), this, [this] { Draw_Tab(w_, tab); });
    QObject::connect(w.ComboGrp1, QOverload<int>::of(&QComboBox::activated), this, [this](int index) {
      // the same figures in the new type: the grid is not read again
      model.type = index;
      // Before a first drawing, and after the panel was emptied, the type is just remembered.
      if (drawn) Draw();
    });
  }

  static void Draw_Tab(FrmTbl5& w, int tab) {
    switch (tab) {
      case 0: ClaimGraph_DrawKinds(w); break;
      case 1: ClaimGraph_DrawRatio(w); break;
      case 2: ClaimGraph_DrawInsurers(w); break;
      case 5: ClaimGraph_DrawDiseases(w); break;
      default: break;
    }
  }

  void Draw() {
    view->SetData(ClaimGraph_Plot(model));
    drawn = true;
    ++draws;
  }

  FrmTbl5& w_;
  PlotView* view = nullptr;
  ClaimGraphModel model;
  // Stays -1 until ClaimGraph_Setup sets it; Draw_Tab ignores that value, so an early choice in
  // the measure list does nothing.
  int tab = -1;
  bool drawn = false;
  int draws = 0;
};

// Creates the state on first use, so any entry point may come first. Later calls find the same
// object among the window's direct children.
ClaimGraphState& ClaimGraph_State(FrmTbl5& w) {
  auto* s = w.findChild<ClaimGraphState*>(QStringLiteral("ClaimGraphState"), Qt::FindDirectChildrenOnly);
  return s ? *s : *new ClaimGraphState(w);
}

void ClaimGraph_DrawTab(FrmTbl5& w, int tab, Spread& grid) {
  ClaimGraphState& s = ClaimGraph_State(w);
  // Works on a copy, so the shown model keeps even its type when the build finds nothing to draw.
  ClaimGraphModel m = s.model;
  // A list without a selection reports -1, which is taken as its first entry.
  m.type = std::max(0, w.ComboGrp1->currentIndex());
  if (!ClaimGraph_Build(tab, grid, std::max(0, w.ComboGrp->currentIndex()), w.OpenedYear(tab),
                        w.OpenedMonth(tab), &m))
    return;
  s.model = m;
  s.Draw();
}

}  // namespace

PlotData ClaimGraph_Plot(const ClaimGraphModel& m) {
  // Indexed by the position in ClaimGraph_Types, so the two orders must agree; a type outside 0 to
  // 6 is pulled to the nearest end.
  static const PlotKind kKinds[] = {PlotKind::Pie,  PlotKind::Pie,  PlotKind::Bar,    PlotKind::Bar,
                                    PlotKind::Line, PlotKind::Area, PlotKind::Scatter};
  PlotData d;
  d.kind = kKinds[std::clamp(m.type, 0, 6)];
  d.depth = m.type == 1 || m.type == 3;
  d.title = m.title;
  d.bottomTitle = m.bottomTitle;
  d.categories = m.labels;
  d.legend = d.kind == PlotKind::Pie;
  d.sliceLabels = d.kind == PlotKind::Pie;
  PlotSeries s;
  s.title = m.title;
  s.values = QVector<double>(m.points.begin(), m.points.end());
  d.series.push_back(s);
  return d;
}

const QStringList& ClaimGraph_Types() {
  static const QStringList types = {QStringLiteral("2D 파이"), QStringLiteral("3D 파이"), QStringLiteral("2D 막대"),
                                    QStringLiteral("3D 막대"), QStringLiteral("라인"),    QStringLiteral("구역"),
                                    QStringLiteral("분산")};
  return types;
}

QStringList ClaimGraph_Measures(const Spread& g, int tab, int* defaultIndex) {
  QStringList out;
  int def = 0;
  switch (tab) {
    case 0:
      for (const char* m : kKindMeasures) out << QString::fromUtf8(m);
      def = 1;
      break;
    case 1:
      for (const char* m : kRatioMeasures) out << QString::fromUtf8(m);
      def = 2;
      break;
    case 2:
      // The first heading column must match the offset in ClaimGraph_Build: tab 2 adds the list
      // position to 4, tab 5 to 3.
      for (int c = 4; c <= 11; ++c) out << g.GetText(0, c);
      break;
    case 5:
      for (int c = 3; c <= 7; ++c) out << g.GetText(0, c);
      break;
    default: break;
  }
  if (defaultIndex) *defaultIndex = def;
  return out;
}

bool ClaimGraph_Build(int tab, Spread& g, int measure, const QString& yearItem, const QString& monthItem,
                      ClaimGraphModel* model) {
  ClaimGraphModel m;
  m.type = model->type;
  m.bottomTitle = yearItem + QStringLiteral(" ") + monthItem + QStringLiteral(" (출력일:") +
                  Clock_Today().toString(QStringLiteral("yyyy-MM-dd")) + QStringLiteral(")");
  const QStringList measures = ClaimGraph_Measures(g, tab, nullptr);
  // Tabs without a graph have an empty measure list and already leave here, as does a position
  // beyond the list.
  if (measure < 0 || measure >= measures.size()) return false;
  double total = 0;
  switch (tab) {
    case 0: {
      const int col = kKindCols[measure];
      m.title = QStringLiteral("종별 ") + measures[measure] + QStringLiteral(" 비율");
      // Rows 13 and 14 hold the outpatient and inpatient totals, so the grid's totals must have
      // been computed before.
      total = ClaimGraph_Figure(g, 13, col) + ClaimGraph_Figure(g, 14, col);
      for (int r = 1; r <= 12; ++r) {
        // a row without its group takes it from the row above
        QString group = Trim(g.GetText(r, 1));
        if (group.isEmpty() && r > 1) group = Trim(g.GetText(r - 1, 1));
        m.labels << group + QStringLiteral("-") + Trim(g.GetText(r, 2));
        m.points.push_back(ClaimGraph_Figure(g, r, col));
      }
      break;
    }
    case 1: {
      // Position 5, "공단-건당진료비", gives row 2 and kind 2: the total comes from column 12 and the
      // three points from columns 3, 6 and 9.
      const int row = measure / 3 + 1, kind = measure % 3;
      m.title = measures[measure] + QStringLiteral(" 비율");
      total = ClaimGraph_Figure(g, row, 10 + kind);
      m.labels << QStringLiteral("정율") << QStringLiteral("정율&정액") << QStringLiteral("정액");
      for (int c : {1, 4, 7}) m.points.push_back(ClaimGraph_Figure(g, row, c + kind));
      break;
    }
    case 2: {
      const int rows = g.MaxRows() - 1, col = 4 + measure;
      if (rows < 1) return false;
      // Sorts the grid itself, so the rows on the screen change order too. The range stops before
      // the last row, which keeps the total at the bottom.
      if (rows > 1) Tbl_SpSort(g, col, 2, 1, rows, 1, g.MaxCols());
      m.title = QStringLiteral("조합별 분포");
      total = ClaimGraph_Figure(g, rows + 1, col);
      ClaimGraph_TopTen(g, rows, col, 2, &m);
      break;
    }
    case 5: {
      const int rows = g.MaxRows() - 1, col = 3 + measure;
      if (rows < 2) return false;
      m.title = QStringLiteral("병명별진료비");
      total = ClaimGraph_Figure(g, rows + 1, col);
      ClaimGraph_TopTen(g, rows, col, 1, &m);
      break;
    }
    default: return false;
  }
  // Comes before the division and before the model is handed over, so a zero total neither divides
  // nor disturbs the caller's model. Otherwise 30 of 120 becomes 25.
  if (total == 0) return false;
  for (double& p : m.points) p = p / total * 100;
  *model = m;
  return true;
}

void ClaimGraph_Setup(FrmTbl5& w, int tab) {
  ClaimGraphState& s = ClaimGraph_State(w);
  s.tab = tab;
  w.ComboGrp1->clear();
  w.ComboGrp1->addItems(ClaimGraph_Types());
  w.ComboGrp1->setCurrentIndex(ClaimGraph_DefaultType);
  // Set by hand because the list's own change above does not reach the type handler.
  s.model.type = ClaimGraph_DefaultType;
  int def = 0;
  // The range test guards the index into the window's grids; other tabs get no grid and thus no
  // measures.
  const Spread* grid = tab >= 0 && tab <= 5 ? w.Sptbl[size_t(tab)] : nullptr;
  const QStringList measures = grid ? ClaimGraph_Measures(*grid, tab, &def) : QStringList();
  // other tabs keep the measures the list had
  if (measures.isEmpty()) return;
  w.ComboGrp->clear();
  w.ComboGrp->addItems(measures);
  w.ComboGrp->setCurrentIndex(def);
}

void ClaimGraph_DrawKinds(FrmTbl5& w) { ClaimGraph_DrawTab(w, 0, *w.Sptbl[0]); }
void ClaimGraph_DrawRatio(FrmTbl5& w) { ClaimGraph_DrawTab(w, 1, *w.Sptbl[1]); }
void ClaimGraph_DrawInsurers(FrmTbl5& w) { ClaimGraph_DrawTab(w, 2, *w.Sptbl[2]); }
void ClaimGraph_DrawDiseases(FrmTbl5& w) { ClaimGraph_DrawTab(w, 5, *w.Sptbl[5]); }

void ClaimGraph_Show(FrmTbl5& w, int tab) {
  ClaimGraph_Setup(w, tab);
  // Lets pending window events run between filling the lists and drawing.
  QApplication::processEvents();
  if (tab == 0 || tab == 1 || tab == 2 || tab == 5) {
    ClaimGraphState::Draw_Tab(w, tab);
    return;
  }
  // a tab without a graph shows an empty panel
  ClaimGraphState& s = ClaimGraph_State(w);
  // Clearing the drawn mark along with the model keeps a later type choice from bringing back the
  // old picture, and makes ClaimGraph_Print refuse. The draw count stays.
  s.view->Clear();
  s.model = ClaimGraphModel();
  s.drawn = false;
}

const ClaimGraphModel& ClaimGraph_Current(FrmTbl5& w) { return ClaimGraph_State(w).model; }

int ClaimGraph_DrawCount(FrmTbl5& w) { return ClaimGraph_State(w).draws; }

bool ClaimGraph_Print(FrmTbl5& w) {
  ClaimGraphState& s = ClaimGraph_State(w);
  if (!s.drawn) return false;
  // the chart as shown with its titles, drawn afresh for one landscape page
  PageDocument doc;
  doc.SetOrientation(QPageLayout::Landscape);
  // The image has the same 1.6 to 1 shape as its frame (1600 by 1000 into 14400 by 9000), so the
  // chart is not stretched.
  doc.Image(720, 720, 14400, 9000, Plot_Image(s.view->Data(), QSize(1600, 1000), 1.6));
  QString err;
  if (!Print_Document(doc, Printer_Default(), &err)) {
    Msg_Box(err, vbExclamation, QStringLiteral("확인"));
    return false;
  }
  return true;
}

}  // namespace qel
