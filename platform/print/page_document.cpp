/*
 * Builds up a list of drawing steps and keeps the cursor, font, scale mode and page number that
 * shape them. The text, line, box, picture and barcode calls turn their coordinates from the
 * current scale into twips and end in Add, which stamps the step with the current page. Nothing is
 * painted here, so a change of scale or font affects later calls and leaves stored steps as they
 * are. The rest measures text in twips and has zint turn barcode data into images, which Barcode
 * uses to test its data before storing it.
 */
#include "platform/print/page_document.h"

#include <QFontMetricsF>
#include <zint.h>

#include <memory>

#include "platform/print/font_table.h"

namespace qel {
namespace {

// 360 twips = 6.35 * 1440 / 25.4. The printer's page layout uses the same margin in millimetres
// and Page_Image adds it back as 360 and 720, so all of them must change together.
constexpr double kMarginTwips = 360;  // 6.35 mm: what a laser printer leaves unprinted

}  // namespace

PageDocument::PageDocument() = default;

// For A4 upright: 210 mm * 56.693 - 720 = about 11186 twips. On its side the paper's height takes
// the place of the width.
double PageDocument::PrintableWidth() const {
  const QSizeF mm = QPageSize(paper_).size(QPageSize::Millimeter);
  const double w = orientation_ == QPageLayout::Portrait ? mm.width() : mm.height();
  return w * kTwipsPerMm - 2 * kMarginTwips;
}

double PageDocument::PrintableHeight() const {
  const QSizeF mm = QPageSize(paper_).size(QPageSize::Millimeter);
  const double h = orientation_ == QPageLayout::Portrait ? mm.height() : mm.width();
  return h * kTwipsPerMm - 2 * kMarginTwips;
}

double PageDocument::ToTwipsX(double v) const {
  switch (unit_) {
    case PrintUnit::Characters: return v * kTwipsPerCharX;
    case PrintUnit::Millimetres: return v * kTwipsPerMm;
    default: return v;
  }
}

double PageDocument::ToTwipsY(double v) const {
  switch (unit_) {
    case PrintUnit::Characters: return v * kTwipsPerCharY;
    case PrintUnit::Millimetres: return v * kTwipsPerMm;
    default: return v;
  }
}

double PageDocument::FromTwipsX(double t) const {
  switch (unit_) {
    case PrintUnit::Characters: return t / kTwipsPerCharX;
    case PrintUnit::Millimetres: return t / kTwipsPerMm;
    default: return t;
  }
}

double PageDocument::FromTwipsY(double t) const {
  switch (unit_) {
    case PrintUnit::Characters: return t / kTwipsPerCharY;
    case PrintUnit::Millimetres: return t / kTwipsPerMm;
    default: return t;
  }
}

// An empty text adds no step but still moves the cursor down, so it works as a blank line. At 10
// points the move is 10 * 20 * 1.2 = 240 twips.
void PageDocument::Print(const QString& text) {
  if (!text.isEmpty()) {
    PrintStep s;
    s.kind = PrintStep::Text;
    s.x = curX_;
    s.y = curY_;
    s.text = text;
    s.font = font_;
    Add(s);
  }
  curX_ = 0;
  curY_ += font_.size * 20 * 1.2;
}

void PageDocument::TextAt(double x, double y, const QString& text) {
  PrintStep s;
  s.kind = PrintStep::Text;
  s.x = ToTwipsX(x);
  s.y = ToTwipsY(y);
  s.text = text;
  s.font = font_;
  Add(s);
  // The cursor is kept in twips whatever the scale mode, so the measured width can be added
  // directly.
  curX_ = s.x + Text_WidthTwips(font_, text);
  curY_ = s.y;
}

void PageDocument::Line(double x1, double y1, double x2, double y2, double widthTwips) {
  PrintStep s;
  s.kind = PrintStep::Line;
  s.x = ToTwipsX(x1);
  s.y = ToTwipsY(y1);
  s.x2 = ToTwipsX(x2);
  s.y2 = ToTwipsY(y2);
  s.lineWidth = widthTwips;
  Add(s);
}

void PageDocument::Box(double x1, double y1, double x2, double y2, bool filled, double widthTwips) {
  PrintStep s;
  s.kind = PrintStep::Box;
  s.x = ToTwipsX(x1);
  s.y = ToTwipsY(y1);
  s.x2 = ToTwipsX(x2);
  s.y2 = ToTwipsY(y2);
  s.filled = filled;
  s.lineWidth = widthTwips;
  Add(s);
}

void PageDocument::Image(double x, double y, double w, double h, const QImage& image) {
  PrintStep s;
  s.kind = PrintStep::Image;
  s.x = ToTwipsX(x);
  s.y = ToTwipsY(y);
  s.x2 = ToTwipsX(x + w);
  s.y2 = ToTwipsY(y + h);
  s.image = image;
  Add(s);
}

void PageDocument::ImageInBox(double x, double y, double w, double h, const QImage& image) {
  if (image.isNull() || image.width() <= 0 || image.height() <= 0) return;
  // in twips, where both directions measure the same
  const double boxW = ToTwipsX(x + w) - ToTwipsX(x), boxH = ToTwipsY(y + h) - ToTwipsY(y);
  const double ratio = double(image.width()) / image.height();
  // Starts from the full height and falls back to the full width when that is too wide. A 300 x
  // 100 image (ratio 3) in a box of 2000 x 1000 twips would be 3000 wide, so it becomes 2000 x
  // 667.
  double drawW = boxH * ratio, drawH = boxH;
  if (drawW > boxW) drawW = boxW, drawH = boxW / ratio;
  PrintStep s;
  s.kind = PrintStep::Image;
  s.x = ToTwipsX(x);
  s.y = ToTwipsY(y);
  s.x2 = s.x + drawW;
  s.y2 = s.y + drawH;
  s.image = image;
  Add(s);
}

bool PageDocument::Barcode(double x, double y, double w, double h, BarcodeKind kind, const QString& data,
                           QString* err) {
  // This image only proves that zint accepts the data. The step stores data and kind, and
  // Page_Draw encodes them again when the page is drawn.
  if (Barcode_Image(kind, data, err).isNull()) return false;
  PrintStep s;
  s.kind = PrintStep::Barcode;
  s.x = ToTwipsX(x);
  s.y = ToTwipsY(y);
  s.x2 = ToTwipsX(x + w);
  s.y2 = ToTwipsY(y + h);
  s.text = data;
  s.barcode = kind;
  Add(s);
  return true;
}

void PageDocument::Add(PrintStep step) {
  // Overwrites whatever page the caller put in the step; steps can only be added to the current
  // page.
  step.page = page_;
  steps_.push_back(std::move(step));
}

void PageDocument::NewPage() {
  PrintStep s;
  s.kind = PrintStep::PageBreak;
  // Added before the page number goes up, so the break belongs to the page it ends. Font and scale
  // mode carry over to the new page.
  Add(s);
  ++page_;
  curX_ = curY_ = 0;
}

std::vector<PrintStep> PageDocument::Texts() const {
  std::vector<PrintStep> out;
  for (const PrintStep& s : steps_)
    if (s.kind == PrintStep::Text) out.push_back(s);
  return out;
}

double Text_WidthTwips(const PrintFont& font, const QString& text) {
  return QFontMetricsF(Font_ForTwips(font)).horizontalAdvance(text);
}

namespace {

QImage Barcode_Make(BarcodeKind kind, const QByteArray& bytes, int inputMode, QString* err) {
  // The deleter frees the symbol on each return path, including the failures below.
  std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
  if (!sym) {
    if (err) *err = QStringLiteral("barcode: out of memory");
    return {};
  }
  sym->symbology = int(kind);
  sym->input_mode = inputMode;
  sym->scale = 1;
  sym->show_hrt = 0;
  const int rc = ZBarcode_Encode_and_Buffer(sym.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                            int(bytes.size()), 0);
  // Codes below ZINT_ERROR are warnings: the symbol was still made and is used.
  if (rc >= ZINT_ERROR || !sym->bitmap || sym->bitmap_width <= 0) {
    if (err) *err = QString::fromLatin1(sym->errtxt);
    return {};
  }
  // The image owns its pixels, so it stays valid after the symbol is freed. The zint bitmap has
  // three bytes a pixel with no gap between rows, hence one running pointer, while each image row
  // is fetched by scanLine.
  QImage img(sym->bitmap_width, sym->bitmap_height, QImage::Format_RGB32);
  const unsigned char* p = sym->bitmap;
  for (int y = 0; y < sym->bitmap_height; ++y) {
    auto* line = reinterpret_cast<QRgb*>(img.scanLine(y));
    for (int x = 0; x < sym->bitmap_width; ++x, p += 3) line[x] = qRgb(p[0], p[1], p[2]);
  }
  return img;
}

}  // namespace

QImage Barcode_Image(BarcodeKind kind, const QString& data, QString* err) {
  // UNICODE_MODE tells zint that the bytes are UTF-8, so it must stay paired with toUtf8.
  return Barcode_Make(kind, data.toUtf8(), UNICODE_MODE, err);
}

QImage Barcode_ImageBytes(BarcodeKind kind, const QByteArray& data, QString* err) {
  return Barcode_Make(kind, data, DATA_MODE, err);
}

}  // namespace qel
