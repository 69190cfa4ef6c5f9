// Drawing on the visit's pictures on the chart's picture page: the tool strip (freehand, line,
// rectangle, ellipse, text, line width, colour, undo, loupe, zoom, image input, delete), strokes drawn
// into the selected picture's own pixels, a picked phrase stamped by the next press, the loupe, and
// the stock pictures put into the visit. The tools are a model (PicDraw) driven by press, move and
// release in view pixels; the page (PicturePage) feeds it the work view's mouse events.
#pragma once
#include <QColor>
#include <QImage>
#include <QLine>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QRectF>
#include <QString>
#include <functional>
#include <optional>

class QLabel;
class QLineEdit;
class QTabBar;
class QWidget;

namespace qel {

class frmchart;
class Spread;
struct CaptureSet;

// The tool words of the strip's first five tabs.
inline const QString kDrawFreehand = QStringLiteral("dfreehand");
inline const QString kDrawLine = QStringLiteral("dline");
inline const QString kDrawRect = QStringLiteral("drect");
inline const QString kDrawEllipse = QStringLiteral("dellipse");
inline const QString kDrawText = QStringLiteral("dtext");

// The chosen tool (blank before any choice), the pen, the loupe's zoom and the phrase waiting to be
// stamped (set by a right click on a pick list while the picture page shows).
inline QString Draw_Tool;
inline int Pen_Width = 3;
inline QColor Pen_Color = QColor(0xFF, 0, 0);
inline int Zoom_Percent = 200;
inline bool Magnify_On = false;
inline QString Stamp_Text;

// The tab of a tool word (1 to 5), 0 for a blank or unknown word.
int DrawTool_Tab(const QString& tool);
// The answer of the line-width or zoom box as the new value, or nothing when it is not a number
// within [lo, hi] (Cancel gives the empty text).
std::optional<int> Draw_AcceptNumber(const QString& answer, int lo, int hi);
// A view pixel as a picture point: dest is where the view shows the picture, src the part shown.
QPoint Draw_PicturePoint(QPoint view, const QRectF& dest, const QRectF& src);
// The part of the work view (view pixels, the work view at left, top of its panel) a loupe at
// `loupe` (the same pixels) shows at zoom percent z.
QRectF Loupe_Source(const QRect& loupe, QPoint workTopLeft, int z);
// The loupe's picture: the source part of the shown picture (view pixels over a picture shown at
// `scale`) blown up to `size`, pixel by pixel.
QImage Loupe_Render(const QImage& picture, double scale, const QRectF& source, QSize size);

// The tools over one picture set. The picture drawn into is the set's selected one.
class PicDraw {
 public:
  explicit PicDraw(CaptureSet& set) : set_(set) {}

  // The view: the picture's scale in it (view pixels a picture pixel), the picture at 0,0.
  std::function<double()> Scale = [] { return 1.0; };
  // The selected picture's store mark set (tab number); the picture changed (repaint); the text box
  // shown at a view point; the rubber band changed.
  std::function<void(int tab)> Mark;
  std::function<void()> Changed;
  std::function<void(QPoint view)> TextBox_Show;
  std::function<void()> Band_Changed;
  // The loupe moved by (dx, dy) view pixels.
  std::function<void(int dx, int dy)> Loupe_MovedBy;

  void Press(Qt::MouseButton button, QPoint view);
  void Move(Qt::MouseButtons buttons, QPoint view);
  void Release(Qt::MouseButton button, QPoint view);
  // Enter in the text box whose top left stands at `view`.
  void Text_Enter(QPoint view, const QString& text);
  // Undo: the snapshot back into the picture it was taken from. False when there is none.
  bool Undo();
  // Forgets the snapshot and any stroke (a new patient, the pictures rebuilt).
  void Forget();

  // The rubber band of a line, rectangle or ellipse being drawn (view pixels).
  bool Band_Shown() const { return band_; }
  QLine Band() const { return QLine(press_, end_); }

 private:
  QImage* Selected();
  QPoint Pic(QPoint view) const;
  void Stamp(QPoint view);
  void Text_At(QPoint pic, const QString& text);

  CaptureSet& set_;
  bool stroke_ = false, first_ = false, band_ = false;
  QPoint press_, last_, end_;
  double scale_ = 1.0;
  // the undo snapshot: the picture at the last press, its tab and the set's size then
  QImage snap_;
  int snapTab_ = 0;
  size_t snapCount_ = 0;
  // the loupe's drag
  bool loupeDrag_ = false;
  QPoint loupeAt_;
};

// The picture page of one chart window: its tool strip, the work view's strokes, the text box, the
// loupe, the stock-picture list.
class PicturePage : public QObject {
  Q_OBJECT

 public:
  explicit PicturePage(frmchart& w);

  PicDraw Draw;
  QTabBar* Tools = nullptr;     // TabSpTool
  QTabBar* PicTabs = nullptr;   // the pictures' tabs on TabSpPic
  QLineEdit* DTextbox = nullptr;
  QWidget* Band = nullptr;      // the rubber band over the work view
  QLabel* PnlColor = nullptr;
  // The loupe: where it stands (pixels of the panel) and the part of the work view it shows.
  QRect LoupeRect;
  QRectF LoupeSource;

  // The click of the tool strip.
  void TabSpTool_Click(int tab);
  // Selects a tab of the strip (its click runs).
  void Tool_Select(int tab);
  // Shows the selected picture (the picture tabs follow the set) and the loupe on it.
  void Show();
  // After the selected picture was shown: the tabs and the loupe follow.
  void Shown();
  // The loupe on (tool 9), off.
  void Loupe_On();
  void Loupe_Off();
  void Loupe_Apply();
  // The loupe's own press and move (resizing).
  void Loupe_Press(Qt::MouseButton button, QPoint at);
  void Loupe_Move(Qt::MouseButtons buttons, QPoint at);
  // Tools 8 and 12.
  void Undo();
  void Delete();
  // The stock list: filled (Pic_List_Load), a double click inserts, a right click replaces or appends.
  void Pic_List_Load();
  void SpPic_DblClick(int col, int row);
  void SpPic_RightClick(int clickType, int col, int row);
  // Each patient: freehand, the loupe off, no snapshot.
  void Reset();
  // The work view's scale: view pixels a picture pixel.
  double Scale() const;

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Tool_Back();
  void Mark(int tab);
  void Stock_Load(int row, QImage* out, bool deep) const;

  frmchart& w_;
  bool selecting_ = false;
  QPoint loupePress_;
};

// The page of the window (made by PicturePage_Install at the window's load).
PicturePage* PicturePage_Of(frmchart& w);
void PicturePage_Install(frmchart& w);

}  // namespace qel
