/*
 * Resolves a font name in three steps, the fixed table, the installed families, then NanumGothic,
 * and builds from the result a QFont sized in twips.
 */
#include "platform/print/font_table.h"

#include <QFontDatabase>
#include <QHash>

#include "platform/print/page_document.h"

namespace qel {
namespace {

// Fixed-width system fonts go to the fixed-width Nanum font, so text placed by character
// positions keeps its columns.
const QHash<QString, QString>& Font_Map() {
  // Built once, on the first call. Latin keys must be lower case, because Font_Family lowers the
  // name before looking here.
  static const QHash<QString, QString> map{
      {QStringLiteral("굴림"), QStringLiteral("NanumGothic")},
      {QStringLiteral("굴림체"), QStringLiteral("NanumGothicCoding")},
      {QStringLiteral("돋움"), QStringLiteral("NanumGothic")},
      {QStringLiteral("돋움체"), QStringLiteral("NanumGothicCoding")},
      {QStringLiteral("바탕"), QStringLiteral("NanumMyeongjo")},
      {QStringLiteral("바탕체"), QStringLiteral("NanumMyeongjo")},
      {QStringLiteral("궁서"), QStringLiteral("NanumMyeongjo")},
      {QStringLiteral("궁서체"), QStringLiteral("NanumMyeongjo")},
      {QStringLiteral("맑은 고딕"), QStringLiteral("NanumBarunGothic")},
      {QStringLiteral("gulim"), QStringLiteral("NanumGothic")},
      {QStringLiteral("gulimche"), QStringLiteral("NanumGothicCoding")},
      {QStringLiteral("dotum"), QStringLiteral("NanumGothic")},
      {QStringLiteral("dotumche"), QStringLiteral("NanumGothicCoding")},
      {QStringLiteral("batang"), QStringLiteral("NanumMyeongjo")},
      {QStringLiteral("batangche"), QStringLiteral("NanumMyeongjo")},
      {QStringLiteral("courier new"), QStringLiteral("NanumGothicCoding")},
      {QStringLiteral("arial"), QStringLiteral("NanumGothic")},
      {QStringLiteral("ms sans serif"), QStringLiteral("NanumGothic")},
  };
  return map;
}

}  // namespace

QString Font_Family(const QString& systemName) {
  const QString key = systemName.trimmed().toLower();
  const auto it = Font_Map().constFind(key);
  if (it != Font_Map().constEnd()) return it.value();
  // A blank name goes straight to the default. An installed family is returned trimmed but in its
  // own letter case, not as the lowered key.
  if (!key.isEmpty() && QFontDatabase::hasFamily(systemName.trimmed())) return systemName.trimmed();
  return QStringLiteral("NanumGothic");
}

QFont Font_ForTwips(const PrintFont& f) {
  QFont font(Font_Family(f.name));
  // 9 points give 180 pixels; a size that rounds to zero or less becomes 1, since setPixelSize
  // does not accept it.
  font.setPixelSize(qMax(1, qRound(f.size * 20)));
  font.setBold(f.bold);
  font.setItalic(f.italic);
  font.setUnderline(f.underline);
  font.setStrikeOut(f.strikeOut);
  // Without kerning a character's advance does not depend on its neighbour, which helps text keep
  // its columns.
  font.setKerning(false);
  return font;
}

}  // namespace qel
