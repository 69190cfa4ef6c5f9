/*
 * Turns disease and fee codes into names by looking them up in the database files that the
 * settings name. Find_Dis and Find_Tb trim the code and build the spellings to try;
 * LookupName_Seek then resolves the file, opens it read-only, takes table and field names by
 * program version and tries the spellings in order. A lookup that fails at any step gives one
 * blank, not an empty string. Eye_TimeMark opens no database: it works from the code and the name
 * already found.
 */
#include "viewer/eye_lookup.h"

#include <QFileInfo>
#include <QSet>

#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "viewer/eye_setup.h"

namespace qel {

namespace {

// A location that names no file is told once a session, not once a line.
void LookupMissing_Tell(const QString& location, bool disease) {
  static QSet<QString> told;
  const QString key = (disease ? QStringLiteral("D:") : QStringLiteral("T:")) + location;
  if (told.contains(key)) return;
  told.insert(key);
  Msg_Box((disease ? QStringLiteral("병명자료가 없습니다: ") : QStringLiteral("수가자료가 없습니다: ")) + location +
              QStringLiteral("\n설정 화면에서 위치를 확인하십시오."),
          vbExclamation, QStringLiteral("Diskette, EDI 청구 화면보기"));
}

// The first key that finds a row wins, so callers put the most exact spelling first. Table and
// field names cannot be bound as parameters and are quoted into the SQL; the code itself is bound.
QString LookupName_Seek(const QString& location, bool disease, const QStringList& keys) {
  const QString file = Eye_LookupFile(location);
  if (file.isEmpty()) {
    LookupMissing_Tell(Trim(location), disease);
    return QStringLiteral(" ");
  }
  auto db = Database::Open(file, Database::ReadOnly);
  if (!db) return QStringLiteral(" ");
  const EyeLookupTable& t = Eye_LookupTable(disease, Eye_SetupVersion);
  Query q(*db, "SELECT " + Db_QuoteName(QString::fromLatin1(t.name)) + " FROM " + Db_QuoteName(QString::fromLatin1(t.table)) +
                   " WHERE " + Db_QuoteName(QString::fromLatin1(t.key)) + " = ? LIMIT 1");
  if (!q.Ok()) return QStringLiteral(" ");
  for (const QString& k : keys) {
    q.Reset();
    q.Bind(1, k);
    if (q.Next()) return q.Value(0).toString();
  }
  return QStringLiteral(" ");
}

}  // namespace

const EyeLookupTable& Eye_LookupTable(bool disease, int version) {
  static const EyeLookupTable orvim[2] = {{"medi", "ycode", "kname"}, {"disease", "code", "kname"}};
  static const EyeLookupTable qel[2] = {{"medi", "ycode5", "nmk5"}, {"dis", "code", "nmk"}};
  return (version == 0 ? orvim : qel)[disease ? 1 : 0];
}

QString Eye_LookupFile(const QString& location) {
  const QString loc = Trim(location);
  if (loc.isEmpty()) return {};
  const QString file = loc.contains(QLatin1String(".mdb"), Qt::CaseInsensitive) ? loc : loc + QStringLiteral(".mdb");
  // The existence test needs the local form of the path, but the path handed back is still the
  // system one.
  return QFileInfo(Path_Local(file)).isFile() ? file : QString();
}

QString Find_Dis(const QString& dcode) {
  QString c = Trim(dcode);
  if (Trim(Eye_SetupText[1]).isEmpty() || c.isEmpty()) return QStringLiteral(" ");
  // "K0232" becomes "K02.32"; a code of three characters or fewer has no place for the dot and
  // stays as it is.
  if (c.size() > 3) c.insert(3, QLatin1Char('.'));
  return LookupName_Seek(Eye_SetupText[1], true, {c});
}

QString Find_Tb(const QString& ycode) {
  const QString c = Trim(ycode);
  if (Trim(Eye_SetupText[2]).isEmpty() || c.isEmpty()) return QStringLiteral(" ");
  QStringList keys{c};
  // An eight-character code is sought whole before its first five characters, so an entry of its
  // own beats the base code.
  if (c.size() > 5) keys << c.left(5);
  return LookupName_Seek(Eye_SetupText[2], false, keys);
}

QString Eye_TimeMark(const QString& code, const QString& name) {
  const QString c = Trim(code);
  // The blank that Find_Tb gives for an unknown code trims to nothing here, so such a code gets no
  // mark.
  if (c.size() != 8 || Trim(name).isEmpty()) return {};
  const QChar first = c[0].toUpper();
  if (first < QLatin1Char('L') || first > QLatin1Char('T')) return {};
  switch (c[6].unicode()) {
    case '1': return QStringLiteral("(야간)");
    case '2': return QStringLiteral("(주간응급)");
    case '5': return QStringLiteral("(공휴)");
    default: return {};
  }
}

}  // namespace qel
