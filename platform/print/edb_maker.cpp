/*
 * Encodes bytes as a QR symbol with zint, copies its bitmap into a QImage and saves that as a BMP;
 * a null image carries an encoding failure through to the -1 result.
 */
#include "platform/print/edb_maker.h"

#include <zint.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <memory>

#include "platform/win/path_local.h"

namespace qel {

QImage Edb_Image(const QByteArray& bytes) {
  std::unique_ptr<zint_symbol, void (*)(zint_symbol*)> sym(ZBarcode_Create(), ZBarcode_Delete);
  if (!sym || bytes.isEmpty()) return {};
  sym->symbology = BARCODE_QRCODE;
  sym->input_mode = DATA_MODE;  // the bytes as they are: the text is code page 949
  sym->option_1 = 1;            // error correction L: the longest prescriptions still fit
  sym->scale = 2;
  sym->whitespace_width = 4;
  sym->whitespace_height = 4;
  sym->show_hrt = 0;
  const int rc = ZBarcode_Encode_and_Buffer(sym.get(), reinterpret_cast<const unsigned char*>(bytes.constData()),
                                            int(bytes.size()), 0);
  // Codes below ZINT_ERROR are warnings that still leave a usable symbol, so only errors end here.
  if (rc >= ZINT_ERROR || !sym->bitmap || sym->bitmap_width <= 0) return {};
  QImage img(sym->bitmap_width, sym->bitmap_height, QImage::Format_RGB32);
  const unsigned char* p = sym->bitmap;
  // The bitmap is packed RGB without row padding, so p runs on from one row to the next.
  for (int y = 0; y < sym->bitmap_height; ++y)
    for (int x = 0; x < sym->bitmap_width; ++x, p += 3) img.setPixel(x, y, qRgb(p[0], p[1], p[2]));
  return img;
}

int32_t EDBInker(const QByteArray& text, const QString& folder) {
  const QString path = Path_Local(folder + QStringLiteral("\\edbimg.bmp"));
  const QImage img = Edb_Image(text);
  if (img.isNull()) return -1;
  // Saving does not create missing folders, so the path is made first.
  QDir().mkpath(QFileInfo(path).absolutePath());
  return img.save(path, "BMP") ? 0 : -1;
}

}  // namespace qel
