#include "core/clinic_address.h"

#include "core/settings.h"
#include "core/text_width.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The longest head of the word that fits in width (at least one character, so a line always moves on).
int Word_Head(const QString& word, int16_t width) {
  int n = 0;
  while (n < word.size() && Str_ByteLen(word.left(n + 1)) <= width) ++n;
  return n == 0 ? 1 : n;
}

}  // namespace

QString Clinic_Address() { return Trim(Setting_ClinicAddress1() + QLatin1Char(' ') + Setting_ClinicAddress2()); }

QStringList Str_WordLines(const QString& text, int16_t width, int maxLines) {
  QStringList lines;
  QString line;
  const auto lastLine = [&] { return maxLines > 0 && lines.size() == maxLines - 1; };
  for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
    const QString joined = line.isEmpty() ? word : line + QLatin1Char(' ') + word;
    if (Str_ByteLen(joined) <= width || lastLine()) {
      line = joined;
      continue;
    }
    if (!line.isEmpty()) lines << line;
    line.clear();
    // a word no line can hold goes on in pieces
    while (Str_ByteLen(word) > width && !lastLine()) {
      const int n = Word_Head(word, width);
      lines << word.left(n);
      word = word.mid(n);
    }
    line = word;
  }
  if (!line.isEmpty()) lines << line;
  return lines;
}

QStringList Clinic_AddressLines(int16_t width, int maxLines) { return Str_WordLines(Clinic_Address(), width, maxLines); }

}  // namespace qel
