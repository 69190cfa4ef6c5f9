/*
 * Treats an INI file as a list of lines decoded from code page 949. Reading, writing and key
 * listing each load the file afresh and sort its lines with the same two parsers, so a line counts
 * as a header, a key or neither alike in all three. Writing edits the list and then replaces the
 * whole file.
 */
#include "platform/win/profile.h"

#include <QFile>
#include <QSaveFile>

#include "platform/win/codepage.h"

namespace qel {
namespace {

QStringList Read_Lines(const QString& file, bool* exists) {
  QFile f(file);
  if (!f.open(QIODevice::ReadOnly)) {
    if (exists) *exists = false;
    return {};
  }
  if (exists) *exists = true;
  QByteArray all = f.readAll();
  QString text = Cp949_Decode(all);
  // The pair has to go first; otherwise each CRLF would turn into two line breaks and add blank
  // lines.
  text.replace("\r\n", "\n");
  text.replace('\r', '\n');
  QStringList lines = text.split('\n');
  // A final line break leaves an empty last element; kept, it would be written back as an extra
  // blank line on each save.
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  return lines;
}

// "[name]" -> name, or a null text for other lines.
QString Section_Of(const QString& line) {
  const QString t = line.trimmed();
  if (!t.startsWith('[')) return {};
  const int close = t.indexOf(']');
  if (close < 0) return {};
  return t.mid(1, close - 1).trimmed();
}

bool Key_Of(const QString& line, QString* key, QString* value) {
  const QString t = line.trimmed();
  if (t.isEmpty() || t.startsWith(';') || t.startsWith('[')) return false;
  // The first equals sign splits the line, so "a=b=c" is key a with value "b=c".
  const int eq = line.indexOf('=');
  if (eq < 0) return false;
  *key = line.left(eq).trimmed();
  if (value) *value = line.mid(eq + 1);
  return true;
}

bool Same(const QString& a, const QString& b) { return a.compare(b, Qt::CaseInsensitive) == 0; }

}  // namespace

// The first matching key wins, and a section whose header is repeated is searched under each of
// its headers.
ProfileValue Profile_Read(const QString& localFile, const QString& section, const QString& key, int bufferSize) {
  ProfileValue out;
  const QStringList lines = Read_Lines(localFile, nullptr);
  bool inSection = false;
  for (const QString& line : lines) {
    const QString sec = Section_Of(line);
    if (!sec.isNull()) {
      inSection = Same(sec, section.trimmed());
      continue;
    }
    if (!inSection) continue;
    QString k, v;
    if (!Key_Of(line, &k, &v) || !Same(k, key.trimmed())) continue;
    v = v.trimmed();
    if (v.size() >= 2 && ((v.startsWith('"') && v.endsWith('"')) || (v.startsWith('\'') && v.endsWith('\''))))
      v = v.mid(1, v.size() - 2);
    // The buffer holds bufferSize - 1 bytes; a double-byte character that would cross it is dropped
    // whole rather than split into a stray lead byte.
    const int limit = bufferSize - 1;
    // With bufferSize 4 the limit is 3, so of two double-byte characters only the first comes back
    // and bytes is 2. A bufferSize of 0 makes the limit negative, which turns the cut off.
    int bytes = 0;
    QString text;
    for (QChar c : v) {
      const int w = Cp949_CharWidth(c);
      if (limit >= 0 && bytes + w > limit) break;
      bytes += w;
      text += c;
    }
    out.bytes = bytes;
    out.text = text;
    return out;
  }
  return out;
}

bool Profile_Write(const QString& localFile, const QString& section, const QString& key, const QString& value) {
  bool exists = false;
  QStringList lines = Read_Lines(localFile, &exists);
  const QString sec = section.trimmed();
  const QString k = key.trimmed();
  int secStart = -1;  // line of the header
  int secEnd = -1;    // one past the last key line of the section
  int keyLine = -1;
  for (int i = 0; i < lines.size(); ++i) {
    const QString s = Section_Of(lines[i]);
    if (!s.isNull()) {
      // The next header ends the scan, so only the first section of that name is edited.
      if (secStart >= 0) break;
      if (Same(s, sec)) {
        secStart = i;
        secEnd = i + 1;
      }
      continue;
    }
    if (secStart < 0) continue;
    QString lk;
    if (Key_Of(lines[i], &lk, nullptr)) {
      // Only key lines move the end, so a new key lands ahead of trailing blanks and comments:
      // header at 0, keys at 1 and 2, blank at 3 gives an insert at 3.
      secEnd = i + 1;
      if (keyLine < 0 && Same(lk, k)) keyLine = i;
    }
  }
  if (value.isNull()) {
    // Removing a key that is not there succeeds without touching the file.
    if (keyLine < 0) return true;
    lines.removeAt(keyLine);
  } else if (keyLine >= 0) {
    lines[keyLine] = k + "=" + value;
  } else if (secStart >= 0) {
    lines.insert(secEnd, k + "=" + value);
  } else {
    lines.append("[" + sec + "]");
    lines.append(k + "=" + value);
  }
  QSaveFile f(localFile);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray out;
  for (const QString& l : lines) out += Cp949_Encode(l) + "\r\n";
  f.write(out);
  // QSaveFile remembers a failed write, so commit returns false for it and leaves the old file in
  // place.
  return f.commit();
}

QStringList Profile_Keys(const QString& localFile, const QString& section) {
  QStringList keys;
  bool inSection = false;
  for (const QString& line : Read_Lines(localFile, nullptr)) {
    const QString s = Section_Of(line);
    if (!s.isNull()) {
      inSection = Same(s, section.trimmed());
      continue;
    }
    QString k;
    if (inSection && Key_Of(line, &k, nullptr)) keys << k;
  }
  return keys;
}

}  // namespace qel
