/*
 * Draws on the selected picture of the shared Capture_Set and runs the tool strip, loupe, text box
 * and stock list around it. eventFilter passes the work view's mouse events to PicDraw, which
 * turns view pixels into picture pixels and paints straight into the stored image. PicDraw reaches
 * back to the page through callbacks: Mark flags the picture, Changed shows it again, and the rest
 * move the band, text box or loupe. The tool, pen, zoom and waiting phrase are globals, so they
 * are shared by whatever pages exist. Code that changes the list of pictures runs
 * Capture_Grid_Take first, then Draw.Forget, then Capture_Grid_Show.
 */
#include "chart/picture_draw.h"

#include <QColorDialog>
#include <QDir>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <cmath>

#include "chart/capture.h"
#include "chart/chart_side.h"
#include "chart/chart_small.h"
#include "chart/frmchart.h"
#include "chart/order_click.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "reception/mask_edit.h"
#include "core/setting_names.h"

namespace qel {

namespace {

constexpr int kDrawTwips = 15;  // twips a screen pixel

// A control placed in twips.
void Draw_Place(QWidget* c, int left, int top, int width, int height) {
  // Integer division drops any remainder: 4020 twips become 268 pixels and 1905 become 127.
  c->setGeometry(left / kDrawTwips, top / kDrawTwips, width / kDrawTwips, height / kDrawTwips);
}

// Rounds to the nearest integer, halves to even.
int Draw_Round(double v) { return int(std::nearbyint(v)); }

// The rubber band painted over the work view; the picture itself is never touched by it.
class DrawBand : public QWidget {
 public:
  DrawBand(PicDraw& draw, QWidget* parent) : QWidget(parent), draw_(draw) {
    // The band lies over the whole work view. Without this attribute it would take the mouse
    // itself and the page's event filter on the view would see no strokes.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setAttribute(Qt::WA_NoSystemBackground);
  }

 protected:
  void paintEvent(QPaintEvent*) override {
    // The band is shown from the first drag move of a shape until its release; freehand does not
    // set it, as its strokes go into the picture at once.
    if (!draw_.Band_Shown()) return;
    QPainter p(this);
    QPen pen(Qt::black, 1, Qt::DashLine);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    const QLine l = draw_.Band();
    // A drag up or to the left gives a rectangle with negative size, so the corners are put in
    // order first.
    const QRect r = QRect(l.p1(), l.p2()).normalized();
    if (Draw_Tool == kDrawLine) p.drawLine(l);
    else if (Draw_Tool == kDrawRect) p.drawRect(r);
    else if (Draw_Tool == kDrawEllipse) p.drawEllipse(r);
  }

 private:
  PicDraw& draw_;
};

// The strip's icons, drawn (the tabs carry no caption).
QIcon Tool_Icon(int tab) {
  QPixmap pm(16, 16);
  pm.fill(Qt::transparent);
  QPainter p(&pm);
  p.setRenderHint(QPainter::Antialiasing);
  p.setPen(QPen(Qt::black, 1.5));
  // The case numbers are the strip's tab numbers, so the order here must match the names in the
  // PicturePage constructor and the cases of TabSpTool_Click.
  switch (tab) {
    case 1: {
      QPainterPath path(QPointF(2, 12));
      path.cubicTo(5, 2, 9, 16, 14, 4);
      p.drawPath(path);
      break;
    }
    case 2: p.drawLine(2, 14, 14, 2); break;
    case 3: p.drawRect(2, 4, 12, 8); break;
    case 4: p.drawEllipse(2, 4, 12, 8); break;
    case 5: {
      QFont f;
      f.setPixelSize(14);
      f.setBold(true);
      p.setFont(f);
      p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("T"));
      break;
    }
    case 6:
      for (int k = 0; k < 3; ++k) {
        // Three lines with pens 1, 2 and 3 wide, at heights 3, 8 and 13.
        p.setPen(QPen(Qt::black, 1 + k));
        p.drawLine(2, 3 + 5 * k, 14, 3 + 5 * k);
      }
      break;
    case 7:
      p.setPen(Qt::NoPen);
      p.setBrush(Qt::red);
      p.drawEllipse(1, 1, 8, 8);
      p.setBrush(Qt::green);
      p.drawEllipse(7, 1, 8, 8);
      p.setBrush(Qt::blue);
      p.drawEllipse(4, 7, 8, 8);
      break;
    case 8: {
      // Qt counts arc angles in sixteenths of a degree, counterclockwise from three o'clock. This
      // one starts at the top and runs 270 degrees, and the two short lines make an arrow head at
      // its start.
      p.drawArc(QRectF(3, 3, 10, 10), 90 * 16, 270 * 16);
      p.drawLine(QPointF(8, 3), QPointF(5, 1));
      p.drawLine(QPointF(8, 3), QPointF(5, 5.5));
      break;
    }
    case 9:
      p.drawEllipse(QRectF(1.5, 1.5, 9, 9));
      p.setPen(QPen(Qt::black, 2.5));
      p.drawLine(QPointF(9.5, 9.5), QPointF(14.5, 14.5));
      break;
    case 10: {
      QFont f;
      f.setPixelSize(10);
      p.setFont(f);
      p.drawText(QRect(0, 0, 16, 16), Qt::AlignCenter, QStringLiteral("%"));
      p.drawRect(1, 1, 14, 14);
      break;
    }
    case 11:
      p.drawRect(QRectF(1.5, 4.5, 13, 9));
      p.drawRect(QRectF(5, 2.5, 6, 2));
      p.drawEllipse(QRectF(5.5, 6.5, 5, 5));
      break;
    case 12:
      p.setPen(QPen(Qt::red, 2.5));
      p.drawLine(3, 3, 13, 13);
      p.drawLine(13, 3, 3, 13);
      break;
    default: break;
  }
  return QIcon(pm);
}

QFont Draw_Font() {
  // The size is in picture pixels, not screen pixels, because the text is painted into the image.
  // In a picture shown at scale 0.5 it looks about half as high.
  QFont f(QStringLiteral("Gulim"));
  f.setPixelSize(13);
  return f;
}

}  // namespace

// ---------------------------------------------------------------------------------------------
// helpers

int DrawTool_Tab(const QString& tool) {
  if (tool == kDrawFreehand) return 1;
  if (tool == kDrawLine) return 2;
  if (tool == kDrawRect) return 3;
  if (tool == kDrawEllipse) return 4;
  if (tool == kDrawText) return 5;
  return 0;
}

std::optional<int> Draw_AcceptNumber(const QString& answer, int lo, int hi) {
  // Text that is no number, the empty answer included, fails the conversion. The range is checked
  // before rounding: with 1 to 10, an answer of 10.4 is refused, while 2.5 is accepted and becomes
  // 2.
  bool ok = false;
  const double v = Trim(answer).toDouble(&ok);
  if (!ok || v < lo || v > hi) return std::nullopt;
  return Draw_Round(v);
}

QPoint Draw_PicturePoint(QPoint view, const QRectF& dest, const QRectF& src) {
  // A source without width or height counts as scale 1, which avoids a division by zero.
  const double sx = src.width() > 0 ? dest.width() / src.width() : 1.0;
  const double sy = src.height() > 0 ? dest.height() / src.height() : 1.0;
  // Takes the view point back to the source by undoing the offset and scale of dest. With dest at
  // 0,0 and scale 0.5, view x 30 becomes picture x 60.
  return QPoint(Draw_Round(view.x() / sx - dest.left() / sx + src.left()),
                Draw_Round(view.y() / sy - dest.top() / sy + src.top()));
}

QRectF Loupe_Source(const QRect& loupe, QPoint work, int z) {
  // The source shares its centre with the loupe and is 100/z of its size. For a loupe 130 wide at
  // left 120, the work view at 0 and z 200, k is 0.5: the source starts at 152.5 and is 65 wide,
  // so both centres are at 185. Below 100 percent the source is larger than the loupe.
  const double k = 100.0 / z;
  return QRectF((loupe.left() - work.x()) + loupe.width() / 2.0 * (1 - k),
                (loupe.top() - work.y()) + loupe.height() / 2.0 * (1 - k), loupe.width() * k, loupe.height() * k);
}

QImage Loupe_Render(const QImage& picture, double scale, const QRectF& source, QSize size) {
  QImage out(size, QImage::Format_RGB32);
  out.fill(Qt::white);
  // With no picture or no usable scale the loupe is plain white, as are the parts of the source
  // that lie outside the picture.
  if (picture.isNull() || size.isEmpty() || scale <= 0) return out;
  // The row copy below reads and writes whole QRgb values, so the picture must have 32 bits a
  // pixel whatever its own format is.
  const QImage pic = picture.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < size.height(); ++y) {
    // Samples at the middle of each output pixel. With a source top of 152.5, height 65, 130
    // output rows and scale 1, rows 0, 1 and 2 read picture rows 152, 153 and 153.
    const double vy = source.top() + (y + 0.5) * source.height() / size.height();
    // Rounds down rather than toward zero, so a point just above the picture, such as -0.3,
    // becomes row -1 and is skipped instead of repeating row 0.
    const int py = int(std::floor(vy / scale));
    if (py < 0 || py >= pic.height()) continue;
    const auto* in = reinterpret_cast<const QRgb*>(pic.constScanLine(py));
    auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < size.width(); ++x) {
      const double vx = source.left() + (x + 0.5) * source.width() / size.width();
      const int px = int(std::floor(vx / scale));
      if (px >= 0 && px < pic.width()) line[x] = in[px];
    }
  }
  return out;
}

// ---------------------------------------------------------------------------------------------
// the tools

QImage* PicDraw::Selected() {
  // Tabs count from 1 and pics from 0. The tab may lie past the last picture, and then there is
  // nothing to draw on.
  const int s = set_.tab;
  if (s < 1 || s > int(set_.pics.size())) return nullptr;
  QImage& img = set_.pics[size_t(s - 1)].image;
  if (img.isNull()) return nullptr;
  // a painter cannot draw on a palette picture (a stock bitmap put in at its own depth)
  if (img.format() == QImage::Format_Indexed8 || img.format() == QImage::Format_Mono ||
      img.format() == QImage::Format_MonoLSB)
    img = img.convertToFormat(QImage::Format_RGB32);
  // Points into the set itself, so painting changes the stored picture. Use it at once: it does
  // not survive inserting or erasing pictures.
  return &img;
}

QPoint PicDraw::Pic(QPoint view) const {
  // Uses the scale remembered by the last press, stamp or text entry, not the current one. The
  // unit rectangles passed below reduce Draw_PicturePoint to a division by k.
  const double k = scale_ > 0 ? scale_ : 1.0;
  return Draw_PicturePoint(view, QRectF(0, 0, k, k), QRectF(0, 0, 1, 1));
}

void PicDraw::Press(Qt::MouseButton button, QPoint view) {
  QImage* pic = Selected();
  // The snapshot is taken before it is known what the press will do, so one Undo covers a stroke,
  // a stamp or text typed into the box this press opens. It is a deep copy and later painting
  // leaves it alone. Without a picture it is null and Undo refuses.
  snap_ = pic ? pic->copy() : QImage();
  snapTab_ = set_.tab;
  snapCount_ = set_.pics.size();
  stroke_ = false;
  // The order decides who gets the press: the loupe first, then a waiting phrase whatever tool is
  // chosen, then the text box, and last a stroke.
  if (Magnify_On) {
    if (button == Qt::LeftButton) {
      loupeDrag_ = true;
      loupeAt_ = view;
    }
    return;
  }
  if (!Trim(Stamp_Text).isEmpty()) {
    // Without a picture the phrase stays in Stamp_Text and waits for a later press.
    if (pic) Stamp(view);
    return;
  }
  if (Draw_Tool == kDrawText) {
    if (pic && TextBox_Show) TextBox_Show(view);
    return;
  }
  if (!pic) return;
  // The scale is read once here and held for the whole stroke, so its start and end are converted
  // alike.
  scale_ = Scale ? Scale() : 1.0;
  press_ = last_ = end_ = view;
  stroke_ = true;
  first_ = true;
}

void PicDraw::Move(Qt::MouseButtons buttons, QPoint view) {
  if (Magnify_On) {
    if (loupeDrag_ && (buttons & Qt::LeftButton) && view != loupeAt_) {
      // The loupe gets the step since the last move, not the distance from the press, so loupeAt_
      // must advance each time.
      const QPoint d = view - loupeAt_;
      loupeAt_ = view;
      if (Loupe_MovedBy) Loupe_MovedBy(d.x(), d.y());
    }
    return;
  }
  if (!stroke_ || !(buttons & Qt::LeftButton) || Draw_Tool.isEmpty() || Draw_Tool == kDrawText) return;
  if (Draw_Tool == kDrawFreehand) {
    QImage* pic = Selected();
    if (!pic) return;
    // Several view points can fall on one picture pixel when the picture is shown enlarged;
    // nothing is painted until the pixel changes. Joining the previous point to the new one leaves
    // no gaps when the mouse moves fast.
    const QPoint a = Pic(last_), b = Pic(view);
    if (a != b) {
      QPainter p(pic);
      p.setRenderHint(QPainter::Antialiasing, false);
      p.setPen(QPen(Pen_Color, Pen_Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
      p.drawLine(a, b);
    }
    last_ = view;
    if (Changed) Changed();
  } else {
    end_ = view;
    // Shapes are only previewed while dragging. The picture gets them once, at release, so no
    // intermediate outlines stay in it.
    band_ = true;
    if (Band_Changed) Band_Changed();
  }
  first_ = false;
}

void PicDraw::Release(Qt::MouseButton, QPoint view) {
  // Done before the checks, so that a loupe drag ends even though the rest of the method is
  // skipped while the loupe is on.
  loupeDrag_ = false;
  if (Magnify_On || !stroke_) return;
  stroke_ = false;
  if (band_) {
    // Cleared before the callback, so the repaint it asks for finds no band to draw.
    band_ = false;
    if (Band_Changed) Band_Changed();
  }
  if (Draw_Tool == kDrawText) return;
  QImage* pic = Selected();
  if (!pic) return;
  // A shape runs from the press to the release point. A click without movement gives equal points
  // and draws no shape; a freehand stroke is already in the pixels and needs just the mark and the
  // redisplay below.
  const QPoint a = Pic(press_), b = Pic(view);
  if (a != b && (Draw_Tool == kDrawLine || Draw_Tool == kDrawRect || Draw_Tool == kDrawEllipse)) {
    QPainter p(pic);
    p.setRenderHint(QPainter::Antialiasing, false);
    p.setPen(QPen(Pen_Color, Pen_Width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    const QRect r = QRect(a, b).normalized();
    if (Draw_Tool == kDrawLine) p.drawLine(a, b);
    else if (Draw_Tool == kDrawRect) p.drawRect(r);
    else p.drawEllipse(r);
  }
  if (Mark) Mark(set_.tab);
  if (Changed) Changed();
}

void PicDraw::Text_At(QPoint pic, const QString& text) {
  QImage* img = Selected();
  if (!img) return;
  QPainter p(img);
  p.setPen(Pen_Color);
  p.setFont(Draw_Font());
  // The huge rectangle keeps the text from being wrapped; only the edge of the picture cuts it
  // off.
  p.drawText(QRect(pic, QSize(100000, 100000)), Qt::AlignLeft | Qt::AlignTop, text);
}

void PicDraw::Stamp(QPoint view) {
  scale_ = Scale ? Scale() : 1.0;
  Text_At(Pic(view), Stamp_Text);
  // A picked phrase is stamped once; the next press goes to the chosen tool again.
  Stamp_Text.clear();
  // what is written into the picture is stored with it at the save
  if (Mark) Mark(set_.tab);
  if (Changed) Changed();
}

void PicDraw::Text_Enter(QPoint view, const QString& text) {
  // Enter in an empty box leaves the picture unmarked. No snapshot is taken here: the press that
  // opened the box already made it.
  if (!Selected() || text.isEmpty()) return;
  scale_ = Scale ? Scale() : 1.0;
  Text_At(Pic(view), text);
  if (Mark) Mark(set_.tab);
  if (Changed) Changed();
}

bool PicDraw::Undo() {
  // only into the picture the snapshot was taken from, and not after the pictures were rebuilt
  if (snap_.isNull() || snapCount_ != set_.pics.size() || snapTab_ < 1 || snapTab_ > int(set_.pics.size()))
    return false;
  // The snapshot is kept, so a second Undo puts back the same pixels. There is one level and no
  // redo.
  set_.pics[size_t(snapTab_ - 1)].image = snap_;
  return true;
}

// Needed whenever pictures are inserted, removed or replaced. The size check in Undo alone would
// miss a delete followed by an insert, and the old snapshot would land in the wrong picture.
void PicDraw::Forget() {
  snap_ = QImage();
  snapTab_ = 0;
  snapCount_ = 0;
  stroke_ = band_ = loupeDrag_ = false;
}

// ---------------------------------------------------------------------------------------------
// the page

PicturePage* PicturePage_Of(frmchart& w) { return w.findChild<PicturePage*>(QStringLiteral("PicturePage")); }

void PicturePage_Install(frmchart& w) {
  // The page names itself PicturePage and has the window as its parent, so a second call finds it
  // and does nothing, and the window deletes it.
  if (!PicturePage_Of(w)) new PicturePage(w);
}

PicturePage::PicturePage(frmchart& w) : QObject(&w), Draw(Capture_Set), w_(w) {
  setObjectName(QStringLiteral("PicturePage"));
  // Width and zoom start afresh with each page made, while the pen colour keeps its current value,
  // which is copied to PnlColor at the end.
  Pen_Width = 3;
  Zoom_Percent = 200;
  QWidget* graph = w.TabSpTool->parentWidget();

  // the tool strip: one icon a tool, its name as the tip
  Draw_Place(w.TabSpTool, 4020, 630, 1905, 4500);
  auto* strip = new QWidget(w.TabSpTool);
  Tools = new QTabBar(strip);
  Tools->setObjectName(QStringLiteral("TabSpTool"));
  Tools->setShape(QTabBar::RoundedWest);
  Tools->setExpanding(false);
  Tools->setUsesScrollButtons(false);
  Tools->setIconSize(QSize(16, 16));
  Tools->setStyleSheet(QStringLiteral("QTabBar::tab { width: 26px; height: 24px; padding: 0px; margin: 0px; }"
                                       "QTabBar::tab:selected { background: #C0D8F0; border: 1px solid #4070A0; }"));
  const char* const names[12] = {"자유선", "직선", "사각형", "타원", "글자", "선굵기", "색상", "되돌리기", "돋보기",
                                 "확대배율", "화상입력", "그림삭제"};
  for (int k = 0; k < 12; ++k) {
    Tools->addTab(Tool_Icon(k + 1), QString());
    Tools->setTabToolTip(k, QString::fromUtf8(names[k]));
  }
  Tools->setGeometry(0, 0, 1905 / kDrawTwips, 4500 / kDrawTwips);
  w.TabSpTool->addWidget(strip);
  // Connected after the tabs are added, because QTabBar makes the first one current by itself and
  // that must not count as a click. The bar counts from 0, the tools from 1.
  connect(Tools, &QTabBar::currentChanged, this, [this](int i) {
    if (!selecting_) TabSpTool_Click(i + 1);
  });

  // the pictures' tabs
  auto* tabs = new QWidget(w.TabSpPic);
  PicTabs = new QTabBar(tabs);
  PicTabs->setObjectName(QStringLiteral("TabSpPicBar"));
  PicTabs->setExpanding(false);
  PicTabs->setUsesScrollButtons(true);
  PicTabs->setGeometry(0, 0, 1905 / kDrawTwips, 300 / kDrawTwips);
  w.TabSpPic->addWidget(tabs);
  connect(PicTabs, &QTabBar::currentChanged, this, [this](int i) {
    if (!selecting_ && i >= 0) TabSpPic_Click(w_, i + 1);
  });

  // the pen colour
  PnlColor = new QLabel(graph);
  PnlColor->setObjectName(QStringLiteral("PnlColor"));
  PnlColor->setAutoFillBackground(true);
  PnlColor->setFrameShape(QFrame::Panel);
  Draw_Place(PnlColor, 4020, 5160, 900, 300);
  if (auto* cap = graph->findChild<QWidget*>(QStringLiteral("CmdCap"))) Draw_Place(cap, 4950, 5160, 975, 300);

  // the stock pictures, the memos and the stored pictures' list
  w.SpPic->SetMaxCols(2);
  w.SpPic->SetText(0, 1, QStringLiteral("그림"));
  w.SpPic->SetText(0, 2, QStringLiteral("파일"));
  if (auto* v = graph->findChild<QWidget*>(QStringLiteral("SpPic"), Qt::FindDirectChildrenOnly))
    Draw_Place(v, 4020, 5490, 1905, 2865);
  if (auto* v = graph->findChild<QWidget*>(QStringLiteral("SpPicMemo"), Qt::FindDirectChildrenOnly))
    Draw_Place(v, 60, 5730, 3900, 900);
  if (auto* v = graph->findChild<QWidget*>(QStringLiteral("SpCap"), Qt::FindDirectChildrenOnly))
    Draw_Place(v, 60, 6660, 3900, 1695);
  connect(w.SpPic, &Spread::DblClick, this, [this](int c, int r) { SpPic_DblClick(c, r); });
  connect(w.SpPic, &Spread::RightClick, this, [this](int t, int c, int r, int, int) { SpPic_RightClick(t, c, r); });

  // the work view: the picture at its top left, the rubber band over it, the text box in it
  QLabel* work = w.Lead[2];
  work->setGeometry(0, 0, 5460 / kDrawTwips, 5460 / kDrawTwips);
  w.Lead[1]->setGeometry(work->geometry());
  work->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  // Moves arrive without a button held too; PicDraw::Move checks the buttons itself.
  work->setMouseTracking(true);
  work->installEventFilter(this);
  Band = new DrawBand(Draw, work);
  Band->setObjectName(QStringLiteral("DrawBand"));
  Band->setGeometry(work->rect());
  DTextbox = new QLineEdit(work);
  DTextbox->setObjectName(QStringLiteral("DTextbox"));
  DTextbox->setStyleSheet(QStringLiteral("background-color: #FFE0C0;"));
  DTextbox->setGeometry(0, 0, 120, 20);
  DTextbox->hide();
  DTextbox->installEventFilter(this);
  // the loupe
  LoupeRect = QRect(1800 / kDrawTwips, 1800 / kDrawTwips, 1950 / kDrawTwips, 1950 / kDrawTwips);
  w.Lead[3]->setGeometry(LoupeRect);
  w.Lead[3]->setFrameShape(QFrame::Box);
  w.Lead[3]->installEventFilter(this);

  // These hooks use the band, text box and loupe label, so they are set after those exist and
  // before the first mouse event.
  Draw.Scale = [this] { return Scale(); };
  Draw.Mark = [this](int tab) { Mark(tab); };
  Draw.Changed = [this] { Show(); };
  Draw.Band_Changed = [this] { Band->update(); };
  Draw.TextBox_Show = [this](QPoint at) {
    // The box stands with its top left at the press. Enter later reads the place back from the
    // box, so the text lands where the box was.
    DTextbox->move(at);
    DTextbox->show();
    DTextbox->raise();
    Yield();
    DTextbox->setFocus();
  };
  Draw.Loupe_MovedBy = [this](int dx, int dy) {
    // The loupe and its source move by the same step, whatever the zoom, so their centres stay
    // together.
    LoupeRect.translate(dx, dy);
    LoupeSource.translate(dx, dy);
    Loupe_Apply();
    Yield();
  };

  // a phrase picked on a pick list while the page shows waits for the next press
  connect(w.ChtTab[1], &QStackedWidget::currentChanged, this, [this](int page) {
    if (w_.Click) w_.Click->PicTab_Open = page == 1;
  });
  QPalette pal = PnlColor->palette();
  pal.setColor(QPalette::Window, Pen_Color);
  PnlColor->setPalette(pal);
  Reset();
  Shown();
}

double PicturePage::Scale() const {
  const int s = Capture_Set.tab;
  if (s < 1 || s > int(Capture_Set.pics.size())) return 1.0;
  const QImage& img = Capture_Set.pics[size_t(s - 1)].image;
  if (img.isNull()) return 1.0;
  // Fits the picture into the view, enlarging small ones too. In the 364 pixel square view a
  // picture of 728 by 364 gives 0.5 and one of 182 by 182 gives 2. Strokes land under the cursor
  // only while the view shows the picture fitted the same way.
  const QSize shown = img.size().scaled(w_.Lead[2]->size(), Qt::KeepAspectRatio);
  return img.width() > 0 ? double(shown.width()) / img.width() : 1.0;
}

void PicturePage::Mark(int tab) {
  if (tab < 1 || tab > int(Capture_Set.pics.size())) return;
  Capture_Set.pics[size_t(tab - 1)].mark = QStringLiteral("1");
  // The mark is kept twice, in the set and in row 2 of the memo grid, which has a column for each
  // picture. Both must be set together.
  w_.SpPicMemo->SetText(2, tab, QStringLiteral("1"));
}

void PicturePage::Show() { TabSpPic_Click(w_, Capture_Set.tab); }

void PicturePage::Shown() {
  // the tabs follow the set: never fewer than the pictures
  selecting_ = true;
  while (PicTabs->count() < Capture_Set.tabs) PicTabs->addTab(QString::number(PicTabs->count() + 1));
  // Adding tabs or changing the current one makes the bar signal. With selecting_ set the signal
  // is ignored; otherwise it would call TabSpPic_Click while the tabs are just catching up with
  // the set.
  PicTabs->setCurrentIndex(Capture_Set.tab - 1);
  selecting_ = false;
  if (Magnify_On && !w_.Lead[2]->isHidden()) Loupe_Apply();
}

void PicturePage::Tool_Select(int tab) {
  // QTabBar sends no change signal when the current tab is chosen again, so the click is run
  // directly. Reset relies on this when freehand is already selected.
  if (Tools->currentIndex() == tab - 1) {
    TabSpTool_Click(tab);
    return;
  }
  Tools->setCurrentIndex(tab - 1);  // its change runs the click
}

void PicturePage::Tool_Back() {
  Loupe_Off();
  // Draw_Tool still holds the last drawing tool, as width, colour, undo and image input do not
  // touch it. Returning to its tab also lets the same action be clicked again, since the bar
  // signals only changes. With no tool chosen yet the strip stays where it is.
  const int t = DrawTool_Tab(Draw_Tool);
  if (t > 0) Tool_Select(t);
}

void PicturePage::TabSpTool_Click(int tab) {
  static const QString kWords[6] = {QString(), kDrawFreehand, kDrawLine, kDrawRect, kDrawEllipse, kDrawText};
  switch (tab) {
    case 1:
    case 2:
    case 3:
    case 4:
    case 5:
      Draw_Tool = kWords[tab];
      w_.Lead[2]->setCursor(tab == 5 ? Qt::IBeamCursor : Qt::CrossCursor);
      Loupe_Off();
      return;
    case 6: {
      const QString a = Input_Box(QStringLiteral("선굵기를 지정해주세요 (1 ~ 10)"), QStringLiteral("선굵기"),
                                  QStringLiteral("3"));
      // Cancel or a number out of range keeps the present width.
      if (auto v = Draw_AcceptNumber(a, 1, 10)) Pen_Width = *v;
      Tool_Back();
      return;
    }
    case 7: {
      QColorDialog dlg(Pen_Color, &w_);
      dlg.setObjectName(QStringLiteral("CmDlg"));
      Show_Modal(&dlg);
      const QColor c = dlg.selectedColor().isValid() ? dlg.selectedColor() : dlg.currentColor();
      if (c.isValid()) {
        Pen_Color = c;
        QPalette pal = PnlColor->palette();
        pal.setColor(QPalette::Window, c);
        PnlColor->setPalette(pal);
      }
      Tool_Back();
      return;
    }
    case 8:
      Undo();
      Tool_Back();
      return;
    case 9:
      Loupe_On();
      return;
    case 10: {
      const QString a = Input_Box(QStringLiteral("확대배율을 지정해주세요 (10 ~ 300)"), QStringLiteral("확대배율"),
                                  QString::number(Zoom_Percent));
      if (auto v = Draw_AcceptNumber(a, 10, 300)) {
        Zoom_Percent = *v;
        // Running tool 9 again computes the source for the new zoom. With the loupe off the value
        // simply waits for the next time it is turned on.
        if (Magnify_On) Tool_Select(9);
      }
      return;
    }
    case 11:
      Capture_ImageInput(w_);
      Tool_Back();
      return;
    case 12:
      Delete();
      return;
    default:
      return;
  }
}

// ---------------------------------------------------------------------------------------------
// the loupe

void PicturePage::Loupe_On() {
  // A hidden work view has nothing to enlarge, so the loupe state is left as it was.
  if (w_.Lead[2]->isHidden()) return;
  Magnify_On = true;
  // Computed anew from where the loupe stands, which also drops the rounding gathered by earlier
  // resizing.
  LoupeSource = Loupe_Source(LoupeRect, w_.Lead[2]->pos(), Zoom_Percent);
  Loupe_Apply();
}

void PicturePage::Loupe_Off() {
  Magnify_On = false;
  // LoupeRect is kept, so the loupe comes back at the same place and size.
  w_.Lead[3]->hide();
}

void PicturePage::Loupe_Apply() {
  QLabel* loupe = w_.Lead[3];
  loupe->setGeometry(LoupeRect);
  const int s = Capture_Set.tab;
  const QImage pic = s >= 1 && s <= int(Capture_Set.pics.size()) ? Capture_Set.pics[size_t(s - 1)].image : QImage();
  // Rendered from the picture's own pixels rather than from the scaled view, so fresh strokes show
  // after each call and the rubber band does not.
  loupe->setPixmap(QPixmap::fromImage(Loupe_Render(pic, Scale(), LoupeSource, LoupeRect.size())));
  loupe->show();
  loupe->raise();
}

void PicturePage::Loupe_Press(Qt::MouseButton button, QPoint at) {
  // A press on the loupe itself starts resizing; moving it is done by dragging on the work view,
  // through PicDraw::Move.
  if (Magnify_On && button == Qt::LeftButton) loupePress_ = at;
}

void PicturePage::Loupe_Move(Qt::MouseButtons buttons, QPoint at) {
  if (!Magnify_On || !(buttons & Qt::LeftButton) || at == loupePress_) return;
  const QPoint d = at - loupePress_;
  const int w = LoupeRect.width() + d.x(), h = LoupeRect.height() + d.y();
  // The source grows by the step divided by the zoom, which keeps the magnification. At 200
  // percent, dragging 20 pixels to the right takes a loupe of 130 to 150 and its source from 65 to
  // 75.
  const double k = 100.0 / Zoom_Percent;
  const double sw = Draw_Round(LoupeSource.width() + d.x() * k), sh = Draw_Round(LoupeSource.height() + d.y() * k);
  // A step that would make the loupe or its source too small is dropped whole. loupePress_ stays
  // put, so the next move is measured from the last accepted point.
  if (w * kDrawTwips <= 10 || h * kDrawTwips <= 10 || sw <= 10 || sh <= 10) return;
  LoupeRect.setSize(QSize(w, h));
  LoupeSource.setSize(QSizeF(sw, sh));
  Loupe_Apply();
  // The top left corner stays fixed while resizing, so positions inside the loupe remain
  // comparable from one move to the next.
  loupePress_ = at;
}

// ---------------------------------------------------------------------------------------------
// undo, delete, stock pictures

void PicturePage::Undo() {
  w_.Lead[2]->hide();
  if (Capture_Set.pics.empty()) return;
  Draw.Undo();
  Show();
}

void PicturePage::Delete() {
  w_.Lead[2]->hide();
  if (Capture_Set.pics.empty()) return;
  Capture_Grid_Take(w_);
  const int s = Capture_Set.tab;
  if (s >= 1 && s <= int(Capture_Set.pics.size())) {
    // the store row of this very picture, by the number it is stored under; one never stored has none
    const int stored = Capture_Set.pics[size_t(s - 1)].stored;
    if (stored > 0) {
      // The store key joins the two masks and the stored number with ^, ChtMask[1] first.
      Capture_Delete(Trim(w_.ChtMask[1]->Text()) + QStringLiteral("^") + Trim(w_.ChtMask[0]->Text()) +
                     QStringLiteral("^") + QString::number(stored));
      // the patient's picture list offers it no more (it stayed until the chart was opened again)
      Spread& cap = *w_.SpCap;
      cap.ClearRange(1, 1, cap.MaxRows(), cap.MaxCols(), true);
      Capture_List_Load(cap, Trim(w_.ChtMask[0]->Text()));
    }
    // Later pictures move down by one while the tab is not changed here: deleting 2 of 3 leaves
    // tab 2, which now holds the former third.
    Capture_Set.pics.erase(Capture_Set.pics.begin() + (s - 1));
  }
  Draw.Forget();
  Capture_Grid_Show(w_);
  w_.Lead[2]->show();
  Show();
}

void PicturePage::Pic_List_Load() {
  const QString folder = Setting_ChartPictureFolder();
  // Without a picture folder the list is left as it is, not emptied.
  if (folder.isEmpty()) return;
  Spread& g = *w_.SpPic;
  g.ClearRange(1, 1, g.MaxRows(), g.MaxCols(), true);
  QList<QPair<QString, QString>> rows;
  if (!Setting_PictureDb().isEmpty()) {
    // Rows of the pic table come first, in key order, and the folder's bmp files follow by name.
    // If the database is not set or does not open, the files alone make up the list.
    if (auto db = Database::Open(Setting_PictureDb() + QStringLiteral(".mdb"), Database::ReadOnly)) {
      Query q(*db, QStringLiteral("SELECT nm, fnm FROM pic ORDER BY key"));
      if (q.Ok())
        while (q.Next()) {
          // An entry without a name shows its file name. Column 2 holds the file in either case,
          // and Stock_Load reads that column.
          const QString nm = Trim(q.Value(0).toString()), fnm = Trim(q.Value(1).toString());
          rows.append({nm.isEmpty() ? fnm : nm, fnm});
        }
    }
  }
  for (const QString& f : QDir(Path_Local(folder)).entryList({QStringLiteral("*.bmp")}, QDir::Files, QDir::Name))
    rows.append({f, f});
  // The grid only grows here; rows left over from a longer list were cleared above.
  if (g.MaxRows() < rows.size()) g.SetMaxRows(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r) {
    g.SetText(r + 1, 1, rows[r].first);
    g.SetText(r + 1, 2, rows[r].second);
  }
}

void PicturePage::Stock_Load(int row, QImage* out, bool deep) const {
  const QString file = Trim(w_.SpPic->GetText(row, 2));
  // On a blank row or an unreadable file, out is left untouched. Callers pass a null image and
  // test for that afterwards.
  if (file.isEmpty()) return;
  QImage img(Path_Local(Setting_ChartPictureFolder() + QStringLiteral("\\") + file));
  if (img.isNull()) return;
  *out = deep ? img.convertToFormat(QImage::Format_RGB32) : img;
}

void PicturePage::SpPic_DblClick(int col, int row) {
  // A double click on the header row reads the list again.
  if (row == 0) {
    Pic_List_Load();
    return;
  }
  if (row < 1 || col < 1) return;
  QImage img;
  Stock_Load(row, &img, true);
  if (img.isNull()) return;
  Capture_Grid_Take(w_);
  // The new picture goes in front of the selected one and takes its tab: with tab 2 of 3 it
  // becomes the second and the old second the third. If the tab lies past the end, it is appended:
  // with tab 5 and two pictures it becomes the third, and the tab is set to 3 below.
  const int s = std::max(1, Capture_Set.tab);
  const size_t at = std::min(size_t(s - 1), Capture_Set.pics.size());
  Capture_Set.pics.insert(Capture_Set.pics.begin() + qsizetype(at),
                          CapturePicture{img, QString(), Pics_Reload ? QString() : QStringLiteral("1"), 0});
  const int count = int(Capture_Set.pics.size());
  Capture_Set.tabs = std::max(Capture_Set.tabs, count);
  if (count < s) Capture_Set.tab = count;
  Draw.Forget();
  Capture_Grid_Show(w_);
  Show();
}

void PicturePage::SpPic_RightClick(int clickType, int, int row) {
  if (clickType != 1 || row < 1) return;
  QImage img;
  // Kept at its own depth here; Selected converts a palette picture once a tool needs to paint on
  // it.
  Stock_Load(row, &img, false);
  if (img.isNull()) return;
  Capture_Grid_Take(w_);
  auto& pics = Capture_Set.pics;
  int changed;
  if (pics.empty()) {
    pics.push_back(CapturePicture{img, QString(), QString(), 0});
    Capture_Set.tab = changed = 1;
  } else if (Capture_Set.tab >= 1 && Capture_Set.tab <= int(pics.size())) {
    changed = Capture_Set.tab;
    // Only the image is replaced. The entry keeps its other fields, among them the number it is
    // stored under.
    pics[size_t(changed - 1)].image = img;
  } else {
    pics.push_back(CapturePicture{img, QString(), QString(), 0});
    Capture_Set.tab = changed = int(pics.size());
  }
  // The number of tabs is raised when needed but not lowered, so empty tabs may remain behind the
  // pictures.
  Capture_Set.tabs = std::max(Capture_Set.tabs, int(pics.size()));
  pics[size_t(changed - 1)].mark = QStringLiteral("1");
  Draw.Forget();
  Capture_Grid_Show(w_);
  Show();
}

void PicturePage::Reset() {
  Draw.Forget();
  // Run through the strip, so that Draw_Tool, the cursor and the highlighted tab agree.
  Tool_Select(1);
  Loupe_Off();
}

// ---------------------------------------------------------------------------------------------
// events

bool PicturePage::eventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type t = event->type();
  if (watched == w_.Lead[2]) {
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove || t == QEvent::MouseButtonRelease) {
      auto* m = static_cast<QMouseEvent*>(event);
      const QPoint at = m->position().toPoint();
      if (t == QEvent::MouseButtonPress) {
        // the phrase a pick list's right click left for the page
        if (w_.Click && !w_.Click->PicTab_Text.isEmpty()) {
          // Moved over before Draw.Press, so this very press stamps the phrase. Clearing the
          // source keeps the next press from stamping it again.
          Stamp_Text = w_.Click->PicTab_Text;
          w_.Click->PicTab_Text.clear();
        }
        Draw.Press(m->button(), at);
      } else if (t == QEvent::MouseMove) {
        Draw.Move(m->buttons(), at);
      } else {
        Draw.Release(m->button(), at);
      }
      // The event is used up here and does not reach the label's own mouse handling.
      return true;
    }
    if (t == QEvent::Resize) Band->setGeometry(w_.Lead[2]->rect());
  } else if (watched == w_.Lead[3]) {
    if (t == QEvent::MouseButtonPress || t == QEvent::MouseMove) {
      auto* m = static_cast<QMouseEvent*>(event);
      if (t == QEvent::MouseButtonPress) Loupe_Press(m->button(), m->position().toPoint());
      else Loupe_Move(m->buttons(), m->position().toPoint());
      return true;
    }
  } else if (watched == DTextbox) {
    if (t == QEvent::FocusIn) {
      // Put off until the current event is done, because a mouse press that gives the focus goes
      // on to place the cursor and would drop the selection. The box is the timer's context, so
      // nothing runs if it has been deleted.
      QTimer::singleShot(0, DTextbox, [box = DTextbox] { box->selectAll(); });
    } else if (t == QEvent::KeyPress) {
      auto* k = static_cast<QKeyEvent*>(event);
      if (k->key() == Qt::Key_Return || k->key() == Qt::Key_Enter) {
        DTextbox->hide();
        // Hiding does not move the box, so its position still tells where the text belongs.
        Draw.Text_Enter(DTextbox->pos(), DTextbox->text());
        return true;
      }
    }
  }
  return QObject::eventFilter(watched, event);
}

}  // namespace qel
