#include "core/vac_memo.h"

#include <QFile>

#include "core/text_width.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

QStringList VacMemo_Lines() {
  QStringList out;
  QFile f(Path_Local(QStringLiteral("c:\\qel\\vacmemo.ini")));
  if (!f.open(QIODevice::ReadOnly)) return out;
  QList<QByteArray> rows = f.readAll().split('\n');
  // a file ending in a line break has no line after it
  if (!rows.isEmpty() && rows.last().isEmpty()) rows.removeLast();
  for (QByteArray row : rows) {
    if (row.endsWith('\r')) row.chop(1);
    out << Trim(Cp949_Decode(row).section(QLatin1Char(','), 0, 0));
  }
  return out;
}

QString VacSite_Text(int code) {
  switch (code) {
    case 1: return QStringLiteral("좌측");
    case 2: return QStringLiteral("우측");
    case 3: return QStringLiteral("기타");
    default: break;
  }
  if (code < 4) return QString();
  const QStringList lines = VacMemo_Lines();
  return code - 4 < lines.size() ? lines[code - 4] : QString();
}

}  // namespace qel
