/*
 * Loads a dBASE table into memory, but only after its raw bytes have proved consistent. Dbf_Damage
 * walks the header itself and returns a reason, or an empty text when all fits. Dbf_Read runs it
 * first, passes the file to shapelib only when there is no reason, and closes the handle before it
 * returns the rows.
 */
#include "platform/db/dbase_table.h"

#include <QFile>
#include <shapefil.h>

#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

QString Dbf_Damage(const QString& localPath) {
  QFile f(localPath);
  if (!f.open(QIODevice::ReadOnly)) return QStringLiteral("파일을 열 수 없습니다");
  const quint64 size = quint64(f.size());
  const QByteArray h = f.read(32);
  if (h.size() < 32) return QStringLiteral("파일 머리부가 짧습니다");
  auto u8 = [](const QByteArray& b, int i) { return quint64(quint8(b[i])); };
  const quint64 count = u8(h, 4) | u8(h, 5) << 8 | u8(h, 6) << 16 | u8(h, 7) << 24;
  const quint64 headerLength = u8(h, 8) | u8(h, 9) << 8;
  const quint64 recordLength = u8(h, 10) | u8(h, 11) << 8;
  // 33 is the 32 fixed bytes plus the terminator, so the subtraction below cannot go negative.
  if (headerLength < 33 || headerLength > size) return QStringLiteral("머리부 길이(%1)가 맞지 않습니다").arg(headerLength);
  // field descriptors of 32 bytes up to the terminator 0x0D; widths as shapelib reads them
  const QByteArray d = f.read(qint64(headerLength) - 32);
  quint64 width = 1;  // the deletion flag
  int fields = 0;
  int at = 0;
  for (; at + 32 <= d.size() && quint8(d[at]) != 0x0D; at += 32, ++fields) {
    const char type = d[at + 11];
    // In N and F fields byte 17 counts decimals, so byte 16 alone is the width. Other types use
    // both bytes: 44 and 1 give 44 + 256 = 300.
    width += (type == 'N' || type == 'F') ? u8(d, at + 16) : u8(d, at + 16) | u8(d, at + 17) << 8;
  }
  if (fields == 0 || at >= d.size() || quint8(d[at]) != 0x0D)
    return QStringLiteral("필드 정의가 끝나지 않습니다");
  if (width != recordLength)
    return QStringLiteral("필드 길이의 합(%1)이 레코드 길이(%2)와 맞지 않습니다").arg(width).arg(recordLength);
  const quint64 end = headerLength + count * recordLength;
  // With a header of 97 bytes and 3 records of 29, end is 184: a size of 184 fits, and 185 fits
  // only when the last byte is 0x1A.
  bool fits = size == end;
  if (size == end + 1 && f.seek(qint64(end))) fits = f.read(1) == QByteArray(1, char(0x1A));
  if (!fits)
    return QStringLiteral("레코드 수(%1)가 파일 크기(%2바이트)와 맞지 않습니다").arg(count).arg(size);
  return {};
}

std::optional<DbfTable> Dbf_Read(const QString& path, QString* damage) {
  if (damage) damage->clear();
  const QString local = Path_Local(path);
  if (!QFile::exists(local)) return std::nullopt;
  const QString why = Dbf_Damage(local);
  if (!why.isEmpty()) {
    if (damage) *damage = why;
    return std::nullopt;
  }
  const QByteArray name = QFile::encodeName(local);
  DBFHandle h = DBFOpen(name.constData(), "rb");
  if (!h) {
    if (damage) *damage = QStringLiteral("dBASE 파일이 아닙니다");
    return std::nullopt;
  }
  DbfTable t;
  const int fields = DBFGetFieldCount(h);
  for (int f = 0; f < fields; ++f) {
    char field[XBASE_FLDNAME_LEN_READ + 1] = {};
    DBFGetFieldInfo(h, f, field, nullptr, nullptr);
    t.columns << QString::fromLatin1(field).trimmed().toLower();
  }
  const int count = DBFGetRecordCount(h);
  for (int i = 0; i < count; ++i) {
    if (DBFIsRecordDeleted(h, i)) continue;
    QHash<QString, QString> row;
    for (int f = 0; f < fields; ++f) {
      const char* v = DBFIsAttributeNULL(h, i, f) ? "" : DBFReadStringAttribute(h, i, f);
      // The bytes are copied at once, because shapelib reuses its buffer for the next read. If two
      // columns share a name, the later value stays.
      row.insert(t.columns[f], Cp949_Decode(QByteArray(v ? v : "")).trimmed());
    }
    t.rows.push_back(std::move(row));
  }
  DBFClose(h);
  return t;
}

}  // namespace qel
