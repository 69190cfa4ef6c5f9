#include "platform/db/dbase_table.h"

#include <QFile>
#include <shapefil.h>

#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

std::optional<DbfTable> Dbf_Read(const QString& path) {
  const QString local = Path_Local(path);
  if (!QFile::exists(local)) return std::nullopt;
  const QByteArray name = QFile::encodeName(local);
  DBFHandle h = DBFOpen(name.constData(), "rb");
  if (!h) return std::nullopt;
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
      row.insert(t.columns[f], Cp949_Decode(QByteArray(v ? v : "")).trimmed());
    }
    t.rows.push_back(std::move(row));
  }
  DBFClose(h);
  return t;
}

}  // namespace qel
