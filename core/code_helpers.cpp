/*
 * Turns the codes of visits, fee items and diseases into other codes or names, and checks and lays
 * out single claim-record fields. The functions keep no state of their own and do not call one
 * another. What they read besides their arguments is the build (Visit_SwCode), the settings and
 * disease database (Dis_CodeNorm) and the caller's grid (Codes_ToNames). EdiField_Format does no
 * checking, so a "9" value has to pass EdiField_IsNumber first.
 */
#include "core/code_helpers.h"

#include "core/app_build.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "core/setting_names.h"

namespace qel {

// The tests run from weakest to strongest and each later one overwrites the result, so their order
// matters: gb1 = 3 gives "01", gb3 = 20 turns that into "02", and gb6 = 2 makes it "03".
QString Visit_SwCode(int16_t gb1, int16_t gb3, int16_t gb6) {
  QString sw;
  if ((gb1 >= 0 && gb1 <= 5) || gb1 == 14 || gb1 == 16)
    sw = QStringLiteral("01");
  else if ((gb1 >= 6 && gb1 <= 13) || gb1 == 15 || gb1 == 17)
    sw = QStringLiteral("02");
  else
    sw = QStringLiteral("03");
  if (gb3 == 5 || gb3 == 20 || gb3 == 21 || gb3 == 25) sw = QStringLiteral("02");
  // the earlier claim program knows no sixth class
  if (App_Build != AppBuild::Qel_Ask_200803 && (gb6 == 2 || gb6 == 3)) sw = QStringLiteral("03");
  return sw;
}

// A br4 from 1 to 7 decides alone; br1 and the prices count only for other values. With br1 at 2
// or more, prices 500 and 0 give 3, while 500 and 300 give 1.
int16_t Medi_PayKind(int16_t br1, int16_t br4, int32_t price1, int32_t price2) {
  switch (br4) {
    case 1: case 2: case 3: case 4: return br4;
    case 5: return 7;
    case 6: return 8;
    case 7: return 9;
    default: break;
  }
  if (br1 < 2) return 0;
  if (price1 > 0 && price2 == 0) return 3;
  if (price2 > 0 && price1 >= 0) return 1;
  return 0;
}

int16_t Sw_Group(int16_t code) {
  switch (code) {
    case 11: case 21: case 31: return 3;
    case 19: case 29: case 39: return 4;
    default: return 9;
  }
}

QString Codes_ToNames(Spread& grid, const QString& codes) {
  if (Trim(codes).isEmpty()) return QString();
  const QStringList list = Trim(codes).split(' ', Qt::SkipEmptyParts);
  QStringList out;
  for (int i = 0; i < list.size(); ++i) {
    const QString& code = list[i];
    if (i >= 20) {
      out << code;
      continue;
    }
    QString name = code;
    grid.SetCol(1);
    for (int row = 1; row <= grid.MaxRows(); ++row) {
      grid.SetRow(row);
      grid.SetCol(1);
      const QString key = Trim(grid.Text());
      // Rows below the first blank key are never searched, so a gap in the grid hides the codes
      // after it.
      if (key.isEmpty()) break;
      if (key.compare(code, Qt::CaseInsensitive) == 0) {
        grid.SetCol(3);
        name = Trim(grid.Text());
        break;
      }
    }
    out << name;
  }
  return Trim(out.join(' '));
}

// An empty result has several causes: a blank code, a missing file, a failed read or a matched row
// whose wanted column is blank. Only a failed open or read fills err.
QString Dis_CodeNorm(const QString& code, DbError* err) {
  QString c = code;
  c.remove('*');
  c.remove('+');
  c.remove('-');
  c.remove('/');
  if (Trim(c).isEmpty()) return QString();
  const bool mine = Setting_OwnDiseaseCodesOn();
  if (Setting_ChartDiseaseEntryNo() != 2 && !mine) return Trim(c).toUpper();

  const QString path = Db_Dis + ".mdb";
  if (!File_Exists(path)) return QString();
  DbError e;
  auto db = Database::Open(path, Database::ReadOnly, &e);
  if (!db) {
    if (err) *err = e;
    return QString();
  }
  // The index seeks of the original ignore letter case and trailing blanks.
  const QString key = RTrim(c).toUpper();
  {
    Query q(*db, QStringLiteral("SELECT code, mycode FROM dis WHERE upper(rtrim(code)) = ? LIMIT 1"));
    q.Bind(1, key);
    // The standard code is tried before mycode; a hit here answers with the clinic's own code when
    // that setting is on, else with the standard one.
    if (q.Next()) return Trim((mine ? q.Value(1) : q.Value(0)).toString()).toUpper();
    if (q.Error().Failed()) {
      if (err) *err = q.Error();
      return QString();
    }
  }
  Query q(*db, QStringLiteral("SELECT code FROM dis WHERE upper(rtrim(mycode)) = ? LIMIT 1"));
  q.Bind(1, key);
  if (q.Next()) return Trim(q.Value(0).toString()).toUpper();
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    return QString();
  }
  // A code found in neither column is passed on, not refused.
  return Trim(c).toUpper();
}

bool EdiField_IsNumber(const QString& valueIn, bool claimMark) {
  const QString value = valueIn.trimmed();
  int digits = 0, dots = 0, marks = 0;
  for (int i = 0; i < value.size(); ++i) {
    const QChar c = value.at(i);
    // The counters advance only on their own character, so a second point or mark falls through to
    // the refusal: "-1.5" passes, "1.2.3" does not.
    if (c >= QLatin1Char('0') && c <= QLatin1Char('9')) ++digits;
    else if (c == QLatin1Char(' ')) continue;
    else if (c == QLatin1Char('-') && i == 0) continue;
    else if (c == QLatin1Char('.') && ++dots == 1) continue;
    else if (claimMark && c == QLatin1Char('A') && ++marks == 1) continue;
    else return false;
  }
  // A lone "-" or "." has no digit and is refused.
  return value.isEmpty() || digits > 0;
}

QString EdiField_Format(const QString& type, const QString& length, const QString& value) {
  const int dot = length.indexOf('.');
  const int n = std::max(0, static_cast<int>(Val(dot < 0 ? length : length.left(dot))));
  const int m = dot < 0 ? 0 : std::max(0, static_cast<int>(Val(length.mid(dot + 1))));
  if (type == QLatin1String("9")) {
    const int vdot = value.indexOf('.');
    const QString whole = vdot < 0 ? value : value.left(vdot);
    // With length "5.2", "12.345" becomes "0001234": decimals are cut, not rounded. A whole part
    // longer than n loses its leading digits.
    QString out = (QString(n, '0') + whole).right(n);
    if (vdot < 0) return out + QString(m, '0');
    return out + (value.mid(vdot + 1) + QString(m, '0')).left(m);
  }
  if (type == QLatin1String("X")) return Str_CutByte(value + QString(n, ' '), static_cast<int16_t>(n));
  if (type == QLatin1String("Y")) return value + QString(n, '0');
  if (type == QLatin1String("Z")) return QString(n, ' ');
  return QString();
}

// From 9 to 18 the code equals 2 * gb3 - 7, so 16 gives "25"; 5 stands outside the sequence and
// shares "19" with 13.
QString Gb3_DayCode(int gb3) {
  switch (gb3) {
    case 9:
      return QStringLiteral("11");
    case 10:
      return QStringLiteral("13");
    case 11:
      return QStringLiteral("15");
    case 12:
      return QStringLiteral("17");
    case 5:
    case 13:
      return QStringLiteral("19");
    case 14:
      return QStringLiteral("21");
    case 15:
      return QStringLiteral("23");
    case 16:
      return QStringLiteral("25");
    case 17:
      return QStringLiteral("27");
    case 18:
      return QStringLiteral("29");
    default:
      return QString();
  }
}

QString Br2_DayCode(int br2) {
  if (br2 == 16) return QStringLiteral("41");
  if (br2 == 17) return QStringLiteral("43");
  if (br2 >= 18 && br2 <= 23) return QStringLiteral("45");
  if (br2 == 24) return QStringLiteral("51");
  if (br2 == 25) return QStringLiteral("53");
  if (br2 == 26) return QStringLiteral("55");
  if (br2 == 27) return QStringLiteral("57");
  return QString();
}

}  // namespace qel
