// A page document: what a print job draws, kept as a list of drawing steps with the printer
// habits of the system (CurrentX / CurrentY, a scale of characters, twips or millimetres, font
// name, size and bold). Tests read the steps; a printer back-end (page_printer.h) draws them.
#pragma once
#include <QByteArray>
#include <QImage>
#include <QPageLayout>
#include <QPageSize>
#include <QString>
#include <vector>

namespace qel {

// The printer's ScaleMode: twips (1/1440 inch), the character scale (120 twips across, 240
// down a character cell, whatever the font), millimetres.
enum class PrintUnit { Twips = 1, Characters = 4, Millimetres = 6 };

inline constexpr double kTwipsPerCharX = 120.0;
inline constexpr double kTwipsPerCharY = 240.0;
inline constexpr double kTwipsPerMm = 1440.0 / 25.4;

// A font as the system names it ("굴림체", 12, bold); font_table.h maps the name to an installed font.
struct PrintFont {
  QString name = QStringLiteral("굴림체");
  double size = 10;  // points
  bool bold = false;
  bool italic = false;
  bool underline = false;
  bool strikeOut = false;
  bool operator==(const PrintFont&) const = default;
};

// Barcode kinds, numbered as zint numbers them.
enum class BarcodeKind : int { Code39 = 8, Code128 = 20, Pdf417 = 55, QrCode = 58 };

// One drawing step. Positions are twips from the printable origin of the page.
struct PrintStep {
  enum Kind { Text, Line, Box, Image, Barcode, PageBreak };
  Kind kind = Text;
  int page = 1;
  double x = 0, y = 0;    // text: top-left; line: start; box, image, barcode: top-left corner
  double x2 = 0, y2 = 0;  // line: end; box, image, barcode: bottom-right corner
  QString text;           // text of a Text step; the data of a Barcode step
  PrintFont font;         // Text
  double lineWidth = 0;   // Line, Box: twips (0: the thinnest line)
  bool filled = false;    // Box
  QImage image;           // Image
  BarcodeKind barcode = BarcodeKind::Code128;
  double scale = 1;       // Text: font size factor of a page printed fit to size
};

class PageDocument {
 public:
  PageDocument();

  // --- page setup ---------------------------------------------------------------------------
  QPageSize::PageSizeId Paper() const { return paper_; }
  void SetPaper(QPageSize::PageSizeId id) { paper_ = id; }
  QPageLayout::Orientation Orientation() const { return orientation_; }
  void SetOrientation(QPageLayout::Orientation o) { orientation_ = o; }
  // The page less a margin of 6.35 mm on each side, in twips: the area the layouts may count on.
  double PrintableWidth() const;
  double PrintableHeight() const;

  // --- the printer's cursor and font, as the system drives them ----------------------------
  PrintUnit ScaleMode() const { return unit_; }
  void SetScaleMode(PrintUnit unit) { unit_ = unit; }
  double CurrentX() const { return FromTwipsX(curX_); }
  void SetCurrentX(double x) { curX_ = ToTwipsX(x); }
  double CurrentY() const { return FromTwipsY(curY_); }
  void SetCurrentY(double y) { curY_ = ToTwipsY(y); }
  const PrintFont& Font() const { return font_; }
  void SetFont(const PrintFont& f) { font_ = f; }
  void SetFontName(const QString& name) { font_.name = name; }
  void SetFontSize(double size) { font_.size = size; }
  void SetFontBold(bool on) { font_.bold = on; }

  // --- drawing (coordinates in the scale mode) ---------------------------------------------
  // Printer.Print: the text at CurrentX, CurrentY; then CurrentX returns to 0 and CurrentY moves
  // down one text line (1.2 times the font size: one character line at 10 points).
  void Print(const QString& text);
  // The text at (x, y) with the current font; the cursor is left after it on the same line.
  void TextAt(double x, double y, const QString& text);
  void Line(double x1, double y1, double x2, double y2, double widthTwips = 0);
  void Box(double x1, double y1, double x2, double y2, bool filled = false, double widthTwips = 0);
  void Image(double x, double y, double w, double h, const QImage& image);
  // The image with its own proportions inside the box: as high as the box (as wide, when the box is
  // the narrower), at the box's left edge; a code's modules stay square, so a reader can decode it.
  void ImageInBox(double x, double y, double w, double h, const QImage& image);
  // A barcode drawn in the box; false (and *err) when zint refuses the data, nothing added then.
  bool Barcode(double x, double y, double w, double h, BarcodeKind kind, const QString& data,
               QString* err = nullptr);
  // A step in twips as it stands (grid and report printing place their own).
  void Add(PrintStep step);
  // Printer.NewPage.
  void NewPage();

  // --- reading back -------------------------------------------------------------------------
  const std::vector<PrintStep>& Steps() const { return steps_; }
  int PageCount() const { return page_; }
  bool IsEmpty() const { return steps_.empty(); }
  // Text steps only, in order (what the tests read).
  std::vector<PrintStep> Texts() const;

  double ToTwipsX(double v) const;
  double ToTwipsY(double v) const;
  double FromTwipsX(double twips) const;
  double FromTwipsY(double twips) const;

 private:
  QPageSize::PageSizeId paper_ = QPageSize::A4;
  QPageLayout::Orientation orientation_ = QPageLayout::Portrait;
  PrintUnit unit_ = PrintUnit::Twips;
  double curX_ = 0, curY_ = 0;  // twips
  PrintFont font_;
  int page_ = 1;
  std::vector<PrintStep> steps_;
};

// The text width of a step's font in twips, as the printer back-end will draw it.
double Text_WidthTwips(const PrintFont& font, const QString& text);

// The barcode as a black-on-white image of its modules; a null image (and *err) when zint refuses it.
QImage Barcode_Image(BarcodeKind kind, const QString& data, QString* err = nullptr);
// The same for data taken byte for byte (a record in code page 949 that a reader decodes itself).
QImage Barcode_ImageBytes(BarcodeKind kind, const QByteArray& data, QString* err = nullptr);

}  // namespace qel
