/*
 * Records two ear tests, tympanogram and audiogram, as curves of seven points that are dragged
 * with the mouse, and lays earlier tests over each other for comparison. A test is identified by
 * patient, date, kind, side and number, taken from Cur_ChartNo and the controls. Changing date,
 * kind or side runs Read_List, which rebuilds the list and the numbers and ends in CmbCnt_Click,
 * where the default curve is drawn and a stored one read over it. EntChart keeps its points in
 * Series, and Render draws the chart from them after each change. The flags activated_ and
 * listing_ hold back the handlers while controls are being filled.
 */
#include "chart/frm_ent.h"

#include <QCategoryAxis>
#include <QChart>
#include <QComboBox>
#include <QDateEdit>
#include <QHBoxLayout>
#include <QLabel>
#include <QLegend>
#include <QLineSeries>
#include <QMouseEvent>
#include <QPointer>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <QValueAxis>
#include <algorithm>
#include <cmath>
#include <QLineF>

#include "chart/side_record_files.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/date_typing.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/ui/spread_view.h"
#include "platform/win/clock.h"
#include "reception/reception_globals.h"

namespace qel {

namespace {

// The ten x values take columns 11 to 20 and the ten y values 21 to 30. They lie in the hidden
// part of the list, from where Show_Old draws without reading the database again.
constexpr int kEntDateCol = 2, kEntCntCol = 3, kEntXCol = 11, kEntYCol = 21;

QPointer<FrmEnt>& Ent_Open() {
  static QPointer<FrmEnt> w;
  return w;
}

// A test row of the list.
struct EntRow {
  QString date;
  double cnt = 0;
  // Ten pairs are read and kept in the list; the curve uses the first seven.
  std::array<double, 10> x{}, y{};
};

// Writes whole numbers without decimals, 3 as "3", and keeps 15 significant digits, because
// numbers and points are read back from this text with Val.
QString Ent_Number(double v) { return QString::number(v, 'g', 15); }

}  // namespace

// Converts the axis position to daPa, matching the labels set in Render: 0 gives -400, 4 gives 0
// and 6 gives 200.
int Ent_Pressure(double x) { return int(std::lround(100 * x - 400)); }
// The scale runs backwards: 0 is 100 dB, 9 is 10 dB, and the upper end 11 is -10 dB.
int Ent_Db(double y) { return int(std::lround(100 - 10 * y)); }

// The view takes ownership of the new chart. kind_ must be set before Default runs, since it
// selects the curve and the axes.
EntChart::EntChart(int kind, QWidget* parent) : QChartView(new QChart, parent), kind_(kind) {
  setObjectName(QStringLiteral("ChartEnt_%1").arg(kind));
  setRenderHint(QPainter::Antialiasing);
  Default();
}

void EntChart::Default() {
  Series.clear();
  EntSeries s;
  static constexpr std::array<double, 7> tympY{0.1, 0.2, 0.3, 0.4, 0.3, 0.2, 0.1};
  static constexpr std::array<double, 7> audioY{0, 0, 9, 9, 9, 9, 9};
  // Tympanogram points start at x 0 to 6, audiogram points at 1 to 7, one for each frequency
  // label. The audiogram begins with two points at 100 dB and five at 10 dB.
  for (int i = 0; i < 7; ++i)
    s.points[size_t(i)] = kind_ == EntKind::Tympano ? QPointF(i, tympY[size_t(i)]) : QPointF(i + 1, audioY[size_t(i)]);
  Series.push_back(s);
  // This also turns dragging on again, because mousePressEvent catches points only while no legend
  // is shown.
  LegendShown = false;
  Render();
}

// Moves a point of the first curve, within the axis ranges. A tympanogram point dragged to (6.4,
// 1.7) ends at (6, 1.5). An audiogram point keeps its x, as that stands for the frequency. Points
// keep their index even when pulled past a neighbour, and the index decides into which columns
// they are saved.
void EntChart::Point_Move(int i, QPointF to) {
  if (Series.empty() || i < 0 || i > 6) return;
  QPointF& p = Series[0].points[size_t(i)];
  if (kind_ == EntKind::Tympano) {
    p.setX(std::clamp(to.x(), 0.0, 6.0));
    p.setY(std::clamp(to.y(), 0.0, 1.5));
  } else {
    p.setY(std::clamp(to.y(), 0.0, 11.0));
  }
  Render();
}

void EntChart::Render() {
  QChart* c = chart();
  // Deletes the old series objects, so a pointer to a series must not be kept across a Render.
  c->removeAllSeries();
  for (QAbstractAxis* a : c->axes()) {
    // removeAxis hands the axis back to the caller, so it has to be deleted here or each drag step
    // would leak two of them.
    c->removeAxis(a);
    delete a;
  }
  auto* ax = new QCategoryAxis;
  auto* ay = new QCategoryAxis;
  // A category axis normally puts its label in the middle of a range; here the labels mark exact
  // values.
  ax->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  ay->setLabelsPosition(QCategoryAxis::AxisLabelsPositionOnValue);
  if (kind_ == EntKind::Tympano) {
    ax->setRange(0, 6);
    // The labels follow Ent_Pressure, for example 100 * 2 - 400 = -200 at position 2.
    const std::pair<const char*, int> marks[] = {{"-400", 0}, {"-200", 2}, {"0", 4}, {"+200", 6}};
    for (auto [label, at] : marks) ax->append(QLatin1String(label), at);
    ay->setRange(0, 1.5);
    for (double v : {0.0, 0.5, 1.0, 1.5}) ay->append(QString::number(v, 'f', 1), v);
  } else {
    ax->setRange(1, 7);
    const char* hz[] = {"125", "250", "500", "1k", "2k", "4k", "8k"};
    for (int i = 0; i < 7; ++i) ax->append(QLatin1String(hz[i]), i + 1);
    ay->setRange(0, 11);
    // Labels 100 at the bottom up to 0 at position 10, as Ent_Db calculates; the space up to 11
    // leaves room for -10 dB.
    for (int v = 0; v <= 10; v += 2) ay->append(QString::number(100 - 10 * v), v);
  }
  c->addAxis(ax, Qt::AlignBottom);
  c->addAxis(ay, Qt::AlignLeft);
  for (size_t k = 0; k < Series.size(); ++k) {
    auto* line = new QLineSeries;
    line->setName(Series[k].legend);
    line->setPointsVisible(true);
    for (const QPointF& p : Series[k].points) line->append(p);
    // The first curve has a fixed pen; further ones get their colours from the chart. In an
    // audiogram Style 1, the left side, is dashed and the right side solid.
    if (k == 0) {
      QPen pen(QColor(128, 0, 64));
      pen.setWidth(2);
      if (kind_ == EntKind::Audio && Style == 1) pen.setStyle(Qt::DashLine);
      line->setPen(pen);
    }
    // The series must be in the chart, and the axes too, before it can be attached to them;
    // unattached it would not follow their ranges.
    c->addSeries(line);
    line->attachAxis(ax);
    line->attachAxis(ay);
  }
  c->legend()->setVisible(LegendShown);
}

void EntChart::mousePressEvent(QMouseEvent* e) {
  drag_ = -1;
  // Dragging works on the single curve only: with a legend shown the chart compares stored tests
  // and its points stay fixed.
  if (!LegendShown && !Series.empty() && !chart()->series().isEmpty() && e->button() == Qt::LeftButton) {
    auto* s = chart()->series().first();
    // Catches the nearest point less than 12 units away in the scene. At equal distance the lower
    // index wins, and with none near enough drag_ stays -1 and the press goes to the base class.
    double best = 12;
    for (int i = 0; i < 7; ++i) {
      const QPointF at = chart()->mapToPosition(Series[0].points[size_t(i)], s);
      const double d = QLineF(at, mapToScene(e->position().toPoint())).length();
      if (d < best) {
        best = d;
        drag_ = i;
      }
    }
  }
  if (drag_ < 0) QChartView::mousePressEvent(e);
}

void EntChart::mouseMoveEvent(QMouseEvent* e) {
  if (drag_ < 0 || chart()->series().isEmpty()) {
    QChartView::mouseMoveEvent(e);
    return;
  }
  // Fetches the first series anew for each move, because Point_Move renders and thereby replaces
  // it. The mapping is finished before that happens.
  Point_Move(drag_, chart()->mapToValue(mapToScene(e->position().toPoint()), chart()->series().first()));
}

void EntChart::mouseReleaseEvent(QMouseEvent* e) {
  if (drag_ >= 0) {
    drag_ = -1;
    return;
  }
  QChartView::mouseReleaseEvent(e);
}

FrmEnt::FrmEnt(QWidget* parent) : QDialog(parent) {
  setObjectName(QStringLiteral("FrmEnt"));
  setWindowTitle(QStringLiteral("이비인후과검사"));
  auto combo = [this](const char* name, const QStringList& items) {
    auto* c = new QComboBox(this);
    c->setObjectName(QLatin1String(name));
    c->addItems(items);
    return c;
  };
  CmbEnt = combo("CmbEnt", {QStringLiteral("0.고막검사"), QStringLiteral("1.청력검사")});
  CmbLR = combo("CmbLR", {QStringLiteral("0.좌"), QStringLiteral("1.우")});
  CmbCnt = combo("CmbCnt", {});
  CmbFind = combo("CmbFind", {QStringLiteral("0.모두"), QStringLiteral("1.최근2번"), QStringLiteral("2.최근3번"),
                              QStringLiteral("3.최근5번")});
  DateEnt = new QDateEdit(this);
  DateEnt->setObjectName(QStringLiteral("DateEnt"));
  DateEnt->setCalendarPopup(true);
  DateEnt->setDisplayFormat(QStringLiteral("yyyy-MM-dd"));
  DateEnt->setDateRange(QDate(100, 1, 1), QDate(9999, 12, 31));
  DateEnt->setDate(Clock_Today());
  DateEnt->setAccessibleName(QStringLiteral("검사일자"));
  DateEdit_Typing(DateEnt);
  const std::array<QStyle::StandardPixmap, 4> icons{QStyle::SP_FileIcon, QStyle::SP_DirOpenIcon,
                                                    QStyle::SP_DialogSaveButton, QStyle::SP_DialogCancelButton};
  const char* tips[] = {"새 검사", "열기", "저장", "삭제"};
  // The index ties together icon, tooltip and the case in CmdEnt_Click: 0 new, 1 open, 2 save, 3
  // delete.
  for (int i = 0; i < 4; ++i) {
    CmdEnt[size_t(i)] = new QToolButton(this);
    CmdEnt[size_t(i)]->setObjectName(QStringLiteral("CmdEnt_%1").arg(i));
    CmdEnt[size_t(i)]->setIcon(style()->standardIcon(icons[size_t(i)]));
    CmdEnt[size_t(i)]->setToolTip(QString::fromUtf8(tips[i]));
    connect(CmdEnt[size_t(i)], &QToolButton::clicked, this, [this, i] { CmdEnt_Click(i); });
  }
  CmdAll = new QToolButton(this);
  CmdAll->setObjectName(QStringLiteral("CmdAll"));
  CmdAll->setIcon(style()->standardIcon(QStyle::SP_DirOpenIcon));
  connect(CmdAll, &QToolButton::clicked, this, [this] { Show_Old(); });

  SpOld = new Spread(0, 30, this);
  SpOld->setObjectName(QStringLiteral("SpOld"));
  SpOld->SetText(0, 1, QStringLiteral(" "));
  SpOld->SetText(0, kEntDateCol, QStringLiteral("일자"));
  SpOld->SetText(0, kEntCntCol, QStringLiteral("번호"));
  // Row -1 makes the whole first column check boxes, whose text "1" means ticked.
  SpOld->SetRow(-1);
  SpOld->SetCol(1);
  SpOld->SetCellType(CellType::CheckBox);
  for (int c = 4; c <= 30; ++c) SpOld->SetColHidden(c, true);
  SpOldView = new SpreadView(SpOld, this);
  SpOldView->setObjectName(QStringLiteral("SpOldView"));

  for (int i = 0; i < 2; ++i) {
    ChartEnt[size_t(i)] = new EntChart(i, this);
    PnlMenu[size_t(i)] = new QLabel(this);
    PnlMenu[size_t(i)]->setObjectName(QStringLiteral("PnlMenu_%1").arg(i));
  }
  PnlMenu[1]->setAlignment(Qt::AlignRight);

  auto* bar = new QHBoxLayout;
  for (QWidget* w : std::initializer_list<QWidget*>{CmbEnt, CmbLR, DateEnt, CmbCnt, CmdEnt[0], CmdEnt[1], CmdEnt[2],
                                                    CmdEnt[3]})
    bar->addWidget(w);
  auto* find = new QHBoxLayout;
  find->addWidget(CmbFind);
  find->addWidget(CmdAll);
  find->addStretch();
  auto* all = new QVBoxLayout(this);
  all->addLayout(bar);
  all->addLayout(find);
  all->addWidget(SpOldView, 1);
  all->addWidget(PnlMenu[0]);
  all->addWidget(ChartEnt[0], 3);
  all->addWidget(ChartEnt[1], 3);
  all->addWidget(PnlMenu[1]);

  // Connected after the controls have been filled, so setting up the date and the combo items
  // calls no handler.
  connect(DateEnt, &QDateEdit::dateChanged, this, [this] { DateEnt_Change(); });
  connect(CmbLR, &QComboBox::currentIndexChanged, this, [this] { CmbLR_Click(); });
  connect(CmbEnt, &QComboBox::currentIndexChanged, this, [this] { CmbEnt_Click(); });
  connect(CmbCnt, &QComboBox::currentIndexChanged, this, [this] { CmbCnt_Click(); });
  connect(CmbFind, &QComboBox::currentIndexChanged, this, [this] { Ticks_Set(); });
}

void FrmEnt::Form_Load() {
  setGeometry(0, 2460 / 15, 6045 / 15, 8505 / 15);
  CmbEnt->setCurrentIndex(0);
  CmbLR->setCurrentIndex(0);
  // Ticks the two newest tests by default, once Read_List has filled the list.
  CmbFind->setCurrentIndex(1);
  Default_Chart(EntKind::Audio);
  // Both kinds write their units into the same two labels, so the tympanogram, which is the
  // visible chart, has to come last.
  Default_Chart(EntKind::Tympano);
  ChartEnt[1]->hide();
}

void FrmEnt::Form_Activate() {
  activated_ = true;
  // Coming back to the same patient keeps the curve being drawn. The count is 0 only before the
  // first Read_List, since that adds at least one number; this lets the first opening through even
  // when the chart number is empty.
  if (Trim(Cur_ChartNo) == listedFor_ && CmbCnt->count() > 0) return;
  listedFor_ = Trim(Cur_ChartNo);
  Read_List(Cur_ChartNo);
}

// The index in CmbEnt, the index in ChartEnt, the kind and the column sw are the same number. With
// nothing selected the tympanogram is taken.
EntChart* FrmEnt::Visible_Chart() const { return ChartEnt[size_t(CmbEnt->currentIndex() == 1 ? 1 : 0)]; }

QString FrmEnt::Test_Date() const { return DateEnt->date().toString(QStringLiteral("yyyy-MM-dd")); }

void FrmEnt::Default_Chart(int kind) {
  EntChart* c = ChartEnt[size_t(kind)];
  if (kind == EntKind::Tympano) {
    PnlMenu[0]->setText(QStringLiteral("    cm³"));
    PnlMenu[1]->setText(QStringLiteral("daPa    "));
  } else {
    PnlMenu[0]->setText(QStringLiteral("    dB"));
    PnlMenu[1]->setText(QStringLiteral("Hz    "));
    // Side index 0 becomes Style 1 and index 1 becomes Style 2; it is set before Default, which
    // renders.
    c->Style = kind == EntKind::Audio ? CmbLR->currentIndex() + 1 : 1;
  }
  c->Default();
}

void FrmEnt::Read_List(const QString& chartNo) {
  // Clearing and filling CmbCnt changes its current index and would call CmbCnt_Click for
  // half-built contents.
  listing_ = true;
  SpOld->SetMaxRows(0);
  CmbCnt->clear();
  std::vector<EntRow> rows;
  std::unique_ptr<Database> db = Database::Open(Ent_DbPath(), Database::ReadOnly);
  if (db) {
    QString cols;
    // The column names begin with a digit and therefore need quotes. The two loops put all x
    // columns before the y columns.
    for (int i = 1; i <= 10; ++i) cols += QStringLiteral(", \"%1xvalue\"").arg(i);
    for (int i = 1; i <= 10; ++i) cols += QStringLiteral(", \"%1yvalue\"").arg(i);
    Query q(*db, QStringLiteral("SELECT sdate, cnt%1 FROM entlab WHERE chtno = ? AND sw = ? AND leri = ?"
                                " ORDER BY sdate DESC, cnt ASC")
                     .arg(cols));
    if (q.Ok()) {
      q.BindAll({Trim(chartNo), CmbEnt->currentIndex(), CmbLR->currentIndex()});
      while (q.Next()) {
        EntRow r;
        r.date = Trim(q.Value(0).toString());
        r.cnt = q.Value(1).toDouble();
        // Columns 0 and 1 are date and number, so x starts at 2 and y at 12.
        for (int i = 0; i < 10; ++i) {
          r.x[size_t(i)] = q.Value(2 + i).toDouble();
          r.y[size_t(i)] = q.Value(12 + i).toDouble();
        }
        rows.push_back(r);
      }
    }
  }
  double last = 0;
  // Runs before the sort below, while numbers still rise within a date, so last ends as the
  // highest number of the chosen day.
  for (const EntRow& r : rows)
    if (r.date == Test_Date()) {
      CmbCnt->addItem(Ent_Number(r.cnt));
      last = r.cnt;
    }
  // newest first: the date, then the higher number
  std::stable_sort(rows.begin(), rows.end(), [](const EntRow& a, const EntRow& b) {
    return a.date != b.date ? a.date > b.date : a.cnt > b.cnt;
  });
  SpOld->SetMaxRows(int(rows.size()));
  for (int k = 0; k < int(rows.size()); ++k) {
    const EntRow& r = rows[size_t(k)];
    SpOld->SetText(k + 1, kEntDateCol, r.date);
    SpOld->SetText(k + 1, kEntCntCol, Ent_Number(r.cnt));
    for (int i = 0; i < 10; ++i) {
      SpOld->SetText(k + 1, kEntXCol + i, Ent_Number(r.x[size_t(i)]));
      SpOld->SetText(k + 1, kEntYCol + i, Ent_Number(r.y[size_t(i)]));
    }
  }
  // Offers the next free number at the end: after 1, 2 and 4 it is 5, and on a day without tests
  // 1. A gap is not filled.
  CmbCnt->addItem(Ent_Number(last + 1));
  listing_ = false;
  CmbCnt->setCurrentIndex(CmbCnt->count() - 1);
  // Called directly, because selecting an item that is already current sends no signal, as when
  // the new number is the only one.
  CmbCnt_Click();
  Ticks_Set();
}

void FrmEnt::Ticks_Set() {
  const int idx = CmbFind->currentIndex();
  const int rows = SpOld->MaxRows();
  // The list has the newest test on top, so ticking the first n rows picks the latest ones. Index
  // 2 with four rows ticks rows 1 to 3; index 0 ticks them all.
  const int n = idx == 1 ? 2 : idx == 2 ? 3 : idx == 3 ? 5 : rows;
  for (int r = 1; r <= rows; ++r) SpOld->SetText(r, 1, r <= n ? QStringLiteral("1") : QStringLiteral("0"));
}

// Replaces the curve with the stored one. If there is no such test, the chart stays as it is, so
// callers draw the default curve first and a new number shows that.
void FrmEnt::Read_Data(const QString& chartNo) {
  std::unique_ptr<Database> db = Database::Open(Ent_DbPath(), Database::ReadOnly);
  if (!db) return;
  QString cols;
  for (int i = 1; i <= 7; ++i) cols += QStringLiteral(", \"%1xvalue\", \"%1yvalue\"").arg(i);
  Query q(*db, QStringLiteral("SELECT chtno%1 FROM entlab WHERE chtno = ? AND sdate = ? AND sw = ? AND cnt = ?"
                              " AND leri = ? LIMIT 1")
                   .arg(cols));
  if (!q.Ok()) return;
  q.BindAll({Trim(chartNo), Test_Date(), CmbEnt->currentIndex(), Val(CmbCnt->currentText()), CmbLR->currentIndex()});
  if (!q.Next()) return;
  EntChart* c = Visible_Chart();
  // Reduces a comparison of several tests to a single curve, which can be dragged again once the
  // legend is off.
  c->Series.resize(1);
  c->Series[0].legend.clear();
  c->LegendShown = false;
  for (int i = 0; i < 7; ++i) {
    QPointF& p = c->Series[0].points[size_t(i)];
    // Column 0 is the chart number, then x and y alternate: point 3 is read from columns 7 and 8.
    // An audiogram keeps its fixed x positions 1 to 7.
    if (c->Kind() == EntKind::Tympano) p.setX(q.Value(1 + 2 * i).toDouble());
    p.setY(q.Value(2 + 2 * i).toDouble());
  }
  c->Render();
}

// Saves the first curve of the visible chart in axis units, not converted: 30 dB is stored as 7.
// The key comes from the controls, so an existing number is updated and a new one inserted.
bool FrmEnt::Write_Data(const QString& chartNo) {
  const EntChart* c = Visible_Chart();
  const QVariantList key{Trim(chartNo), Test_Date(), CmbEnt->currentIndex(), Val(CmbCnt->currentText()),
                         CmbLR->currentIndex()};
  QStringList names;
  QVariantList values;
  for (int i = 1; i <= 7; ++i) {
    const QPointF p = c->Series.empty() ? QPointF() : c->Series[0].points[size_t(i - 1)];
    names << QStringLiteral("\"%1xvalue\"").arg(i) << QStringLiteral("\"%1yvalue\"").arg(i);
    values << p.x() << p.y();
  }
  std::unique_ptr<Database> db = Database::Open(Ent_DbPath(), Database::ReadWrite);
  bool ok = db && db->Begin();
  if (ok) {
    const QString where = QStringLiteral("chtno = ? AND sdate = ? AND sw = ? AND cnt = ? AND leri = ?");
    DbError err;
    const QVariant found = db->Scalar(QStringLiteral("SELECT 1 FROM entlab WHERE ") + where, key, &err);
    ok = !err.Failed();
    if (ok && found.isNull()) {
      // Five key columns and fourteen values make 19 marks.
      QStringList marks(names.size() + 5, QStringLiteral("?"));
      ok = db->Exec(QStringLiteral("INSERT INTO entlab (chtno, sdate, sw, cnt, leri, %1) VALUES (%2)")
                        .arg(names.join(QStringLiteral(", ")), marks.join(QStringLiteral(", "))),
                    key + values);
    } else if (ok) {
      QStringList sets;
      for (const QString& n : names) sets << n + QStringLiteral(" = ?");
      // The marks of the SET list come before those of the WHERE clause, so the values precede the
      // key here, the reverse of the insert.
      ok = db->Exec(QStringLiteral("UPDATE entlab SET %1 WHERE ").arg(sets.join(QStringLiteral(", "))) + where,
                    values + key);
    }
    ok = ok && db->Commit();
    if (!ok) db->Rollback();
  }
  if (!ok) Msg_Box(QStringLiteral("검사를 저장하지 못했습니다."), vbExclamation, QStringLiteral("이비인후과검사"));
  return ok;
}

bool FrmEnt::Delete_Data(const QString& chartNo) {
  std::unique_ptr<Database> db = Database::Open(Ent_DbPath(), Database::ReadWrite);
  bool ok = db && db->Begin();
  // The full key limits this to the selected test; other numbers of the same day stay.
  ok = ok && db->Exec(QStringLiteral("DELETE FROM entlab WHERE chtno = ? AND sdate = ? AND sw = ? AND cnt = ? AND leri = ?"),
                      {Trim(chartNo), Test_Date(), CmbEnt->currentIndex(), Val(CmbCnt->currentText()),
                       CmbLR->currentIndex()});
  ok = ok && db->Commit();
  if (db && !ok) db->Rollback();
  if (!ok) Msg_Box(QStringLiteral("검사를 삭제하지 못했습니다."), vbExclamation, QStringLiteral("이비인후과검사"));
  return ok;
}

void FrmEnt::Show_Old() {
  // Collected before the chart is touched, so with nothing ticked the present curve stays.
  std::vector<int> ticked;
  for (int r = 1; r <= SpOld->MaxRows(); ++r)
    if (SpOld->GetText(r, 1) == QLatin1String("1")) ticked.push_back(r);
  if (ticked.empty()) return;
  EntChart* c = Visible_Chart();
  c->Series.clear();
  for (int r : ticked) {
    EntSeries s;
    // Date and number together keep several tests of one day apart in the legend.
    s.legend = SpOld->GetText(r, kEntDateCol) + QLatin1Char('_') + SpOld->GetText(r, kEntCntCol);
    for (int i = 0; i < 7; ++i) {
      // Audiogram points are placed by position, the third at 3 for the label 500, whatever x the
      // list holds.
      const double x = c->Kind() == EntKind::Tympano ? Val(SpOld->GetText(r, kEntXCol + i)) : i + 1;
      s.points[size_t(i)] = QPointF(x, Val(SpOld->GetText(r, kEntYCol + i)));
    }
    c->Series.push_back(s);
  }
  c->LegendShown = true;
  c->Render();
}

void FrmEnt::CmdEnt_Click(int index) {
  const int kind = CmbEnt->currentIndex();
  switch (index) {
    case 0:
      // Selects the last item, the next free number. The default curve is drawn again below, since
      // no signal comes if that number was already selected.
      CmbCnt->setCurrentIndex(CmbCnt->count() - 1);
      Default_Chart(kind);
      break;
    case 1:
      // Also removes a comparison on display when the selected number has no stored test to read.
      Default_Chart(kind);
      Read_Data(Cur_ChartNo);
      break;
    case 2:
      // a failed save keeps the drawn curve
      if (Write_Data(Cur_ChartNo)) {
        // The saved number is now taken; reading the list again shows the test and moves on to the
        // next free number.
        Read_List(Cur_ChartNo);
        Default_Chart(kind);
      }
      break;
    case 3:
      if (Delete_Data(Cur_ChartNo)) {
        Read_List(Cur_ChartNo);
        Default_Chart(kind);
      }
      break;
    default: break;
  }
  DateEnt->setFocus();
}

void FrmEnt::DateEnt_Change() {
  // The list covers every date, but the numbers offered in CmbCnt belong to the chosen day and
  // must be counted again.
  if (activated_) Read_List(Cur_ChartNo);
}

void FrmEnt::CmbLR_Click() {
  if (!activated_) return;
  // The side sets the line style, and Read_List then filters by it.
  Default_Chart(CmbEnt->currentIndex());
  Read_List(Cur_ChartNo);
}

void FrmEnt::CmbEnt_Click() {
  if (!activated_) return;
  const int kind = CmbEnt->currentIndex();
  Default_Chart(kind);
  ChartEnt[size_t(kind)]->show();
  // With two charts, 1 - kind is the other one.
  ChartEnt[size_t(1 - kind)]->hide();
  Read_List(Cur_ChartNo);
}

void FrmEnt::CmbCnt_Click() {
  // An index below 0 means the combo is empty, so there is no number to look up.
  if (!activated_ || listing_ || CmbCnt->currentIndex() < 0) return;
  Default_Chart(CmbEnt->currentIndex());
  Read_Data(Cur_ChartNo);
}

// Null when the window is closed; callers have to test for it.
FrmEnt* FrmEnt_Current() { return Ent_Open().data(); }

void FrmEnt_Open() {
  QPointer<FrmEnt>& open = Ent_Open();
  if (!open) {
    open = new FrmEnt;
    open->setAttribute(Qt::WA_DeleteOnClose, true);
    // Loaded while activated_ is still false, so setting the combos reads nothing; Form_Activate
    // below does the first read.
    open->Form_Load();
  }
  open->show();
  open->raise();
  open->Form_Activate();
}

void FrmEnt_Unload() {
  // Closing also deletes the window, which clears the pointer in Ent_Open; a curve not yet saved
  // is lost.
  if (FrmEnt* w = Ent_Open()) w->close();
}

}  // namespace qel
