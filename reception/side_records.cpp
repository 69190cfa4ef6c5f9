#include "reception/side_records.h"

#include <QHash>
#include <algorithm>
#include <iterator>

#include "core/joint_write.h"
#include "core/list_search2.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "core/year_templates.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/ui/vb_color.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/visit_write.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// The left row of an eye-exam pair.
constexpr VbColor kLeftRowColor = 33023;
// A visit paid partly by card.
constexpr VbColor kCardPaidColor = 15453660;

QString Dashed(const QString& text) {
  const QString t = Trim(text);
  return t.size() > 6 ? t.left(6) + "-" + t.mid(6) : t;
}

QString Ymd_Shown(const QString& ymd) {
  const QString t = Trim(ymd);
  return t.size() == 8 ? t.left(4) + "-" + t.mid(4, 2) + "-" + t.mid(6, 2) : t;
}

// The highest number of a patient's rows of one day and kind: keys carry two digits.
constexpr int kLastExamNo = 99;

QString Two_Digits(int n) { return QStringLiteral("%1").arg(n % 100, 2, 10, QLatin1Char('0')); }

void Paint_Row(Spread& grid, int row, VbColor color) {
  grid.SetRow(row);
  grid.SetCol(-1);
  grid.SetBackColor(color);
}

}  // namespace

void Family_List_Load(Spread& grid, const QString& key) {
  if (Trim(key).isEmpty()) return;
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), true);
  grid.SetMaxRows(10);
  grid.SetActiveCell(1, 1);
  auto db = Database::Open(Db_Person + ".mdb", Database::ReadOnly);
  if (!db) return;
  Query q(*db, QStringLiteral("SELECT pid, id, nm, code, fm5, mv, mm, ymd FROM person WHERE pid = ? ORDER BY id"));
  q.Bind(1, Trim(key));
  int row = 0;
  while (q.Next()) {
    ++row;
    grid.SetMaxRows(row + 10);
    grid.SetText(row, 1, Trim(q.Value(2).toString()));
    grid.SetText(row, 2, Dashed(q.Value(1).toString()));
    grid.SetText(row, 3, Dashed(q.Value(3).toString()));
    grid.SetValue(row, 4, QString::number(CInt(Val(q.Value(4).toString()))));
    grid.SetText(row, 5, Trim(q.Value(5).toString()));
    grid.SetText(row, 6, Trim(q.Value(6).toString()));
    const QString ymd = Trim(q.Value(7).toString());
    grid.SetText(row, 7, ymd.isEmpty() ? Clock_Today().toString(QStringLiteral("yyyyMMdd")) : ymd);
  }
}

QString VisitPay_History_Load(Spread& grid, const QString& chartNo, bool reception, bool screenGuard) {
  grid.ClearRange(1, 1, grid.MaxRows(), grid.MaxCols(), false);
  grid.SetMaxRows(20);
  grid.SetActiveCell(1, 1);
  int written = 0;
  QString last;

  const QString amounts =
      QStringLiteral("sprice > 0 OR totprice > 0 OR tprice > 0 OR hprice <> 0 OR mprice > 0 OR iprice > 0");
  const QString filter = Setting_LedgerExcludeGeneral() == QLatin1String("NO")
                             ? QStringLiteral(" AND (sw1 > 1 OR ") + amounts + QStringLiteral(" OR gb3 = 23 OR gb3 = 7)")
                             : QStringLiteral(" AND (") + amounts + QStringLiteral(" OR gb3 = 23)");
  const QString s19 = Setting_FirstVisitDate();
  const int thisYear = Clock_Today().year();
  const int firstYear = s19.size() == 10 ? int(Val(s19.left(4))) : thisYear;

  for (int year = firstYear; year <= thisYear; ++year) {
    Db_List = VisitList_Path(QString::number(year));
    if (!File_Exists(Db_List)) continue;
    const bool withJiwon = year >= 2008;
    QString sql = QStringLiteral(
        "SELECT code, ymd, sprice, dc, mprice, hprice, iprice, gb1, ascode, totprice, tprice, biprice, gb3, tn1, tn2, "
        "tn4, nw, SHPrice_CD, IPrice_CD");
    if (withJiwon) sql += QStringLiteral(", jiwon");
    sql += QStringLiteral(" FROM list WHERE code = ?") + filter;
    if (screenGuard) sql += QStringLiteral(" AND tn4 <> 1");
    sql += QStringLiteral(" ORDER BY ymd");

    ListRows rs;
    int failures = 0;
    if (!List_ReadRows(Db_List, sql, {Trim(chartNo)}, &rs, &failures)) return last;

    for (const QVariantList& v : rs.rows) {
      grid.SetMaxRows(grid.MaxRows() + 1);
      const int r = ++written;
      const QString ymd = Trim(v[1].toString());
      grid.SetText(r, 1, Ymd_Shown(ymd));
      static const int kCols[] = {3, 4, 5, 6, 7, 8, 9, 10, -1, 11, 15, 16, 17, 21, 22};
      for (int i = 0; i < 15; ++i)
        if (kCols[i] > 0) grid.SetText(r, kCols[i], Trim(v[i + 2].toString()));
      if (reception && withJiwon && ymd >= QLatin1String("20080401")) grid.SetText(r, 23, Trim(v[19].toString()));
      if (Val(v[17].toString()) + Val(v[18].toString()) > 0) {
        grid.SetRow(r);
        grid.SetCol(3);
        grid.SetBackColor(kCardPaidColor);
      }
      last = Ymd_Shown(ymd);
    }
  }
  return last;
}

double LabEtc_LatestWeight(const Spread& basic, const QString& visitYmd) {
  if (!Setting_AgeWeightPricing().startsWith(QLatin1Char('1'))) return 0;  // 약가,수가 (나이,체중)적용
  int col = 0;
  for (int code = 51; code <= 70 && !col; ++code) {
    const QString t = Trim(Setup_Ary(code)).toUpper();
    if (t == QLatin1String("WT") || t == QLatin1String("WT.") || t == QStringLiteral("체중")) col = 3 + code - 51;
  }
  if (!col || basic.MaxRows() < 1) return 0;
  const QString visit = Trim(visitYmd);
  for (int r = basic.MaxRows(); r >= 1; --r) {
    const QString shown = Trim(basic.GetText(r, 1));
    const QString ymd = QString(shown).remove(QLatin1Char('-'));
    if (ymd.size() != 8 || ymd > visit) continue;
    const double w = Val(Trim(basic.GetText(r, col)));
    if (w > 0) return w;
  }
  return std::max(0.0, Val(Trim(basic.GetText(1, col))));
}

QString EyePair_FirstSide() {
  const QString s = Setting_SideTestOrder();
  return (!s.isEmpty() && s[0].isDigit() && s[0] != QLatin1Char('0')) ? QStringLiteral("우") : QStringLiteral("좌");
}

namespace {
void LabEtc_Forget(const QString& code, bool basic);
void LabEtc_Remember(const QString& key, const QString& chartNo, bool basic, const QStringList& values);
}  // namespace

void LabEtc_List_Load(Spread& grid, const QString& kind, const QString& chartNo) {
  const bool basic = kind == QStringLiteral("기");
  const QString code = Trim(chartNo);
  const QString first = EyePair_FirstSide();
  const QString second = first == QStringLiteral("우") ? QStringLiteral("좌") : QStringLiteral("우");
  const QString left = QStringLiteral("좌");
  const QDate today = Clock_Today();
  const QString todayYmd = today.toString(QStringLiteral("yyyyMMdd"));

  grid.SetMaxRows(0);
  auto append = [&grid]() {
    grid.SetMaxRows(grid.MaxRows() + 1);
    return grid.MaxRows();
  };
  auto keyOf = [&](const QString& ymd, const QString& sw, int no) {
    return basic ? ymd + code + QStringLiteral("^기^") + Two_Digits(no) : ymd + code + "^" + sw + Two_Digits(no);
  };

  // The files: one per year, made from the template when missing, or the template alone.
  QStringList files, years;
  const QString prefix = Trim(Db_LabEtc);
  if (Setting_LabEtcYearlyOn()) {
    const QString s19 = Setting_FirstVisitDate();
    const int firstYear = s19.isEmpty() ? today.year() : int(Val(s19.left(4)));
    for (int y = (firstYear > 0 ? firstYear : today.year()); y <= today.year(); ++y) {
      files << LabEtc_YearFile(prefix, QString::number(y));
      years << QString::number(y);
    }
  } else {
    files << prefix + ".mdb";
  }

  // what this desk knows of the patient's records of this kind is what it reads now
  LabEtc_Forget(code, basic);
  const int limit = int(Val(Setup_Ary(basic ? 427 : 428)));
  QString lastYmd;
  int lastNo = 0;       // basic: number of the last row
  int pairNo = 0;       // number that opened the current pair
  int pairRow = 0;      // first row of the current pair
  int lastRightNo = 0;  // number in the key of the last pair's right row

  for (int f = 0; f < files.size(); ++f) {
    auto db = Database::Open(files[f], Database::ReadOnly);
    if (!db) continue;
    QString where = basic ? QStringLiteral("code = ? AND sw = '기'") : QStringLiteral("code = ? AND sw IN ('좌', '우')");
    // a year's file shows only its own year's records (a copy of the template made before may hold others)
    if (!years.isEmpty()) where += QStringLiteral(" AND substr(trim(ymd), 1, 4) = '") + years[f] + QLatin1Char('\'');
    const QString cols = QStringLiteral("key, ymd, sw, no, nm1, nm2, nm3, nm4, nm5, nm6, nm7, nm8, nm9, nm10, nm11, nm12, "
                                        "nm13, nm14, nm15, nm16, nm17, nm18, nm19, nm20");
    QString sql;
    if (limit < 1)
      sql = "SELECT " + cols + " FROM labetc WHERE " + where + " ORDER BY ymd, no";
    else
      sql = "SELECT * FROM (SELECT " + cols + " FROM labetc WHERE " + where + " ORDER BY ymd DESC, no ASC LIMIT " +
            QString::number(limit) + ") ORDER BY ymd, no";
    Query q(*db, sql);
    q.Bind(1, code);
    while (q.Next()) {
      const QString ymd = Trim(q.Value(1).toString());
      const QString sw = Trim(q.Value(2).toString());
      const int no = int(Val(q.Value(3).toString()));
      int row = 0;
      if (basic) {
        row = append();
        grid.SetText(row, 1, Ymd_Shown(ymd));
        grid.SetText(row, 2, q.Value(3).toString());
        lastNo = no;
      } else {
        const bool opens = pairRow == 0 || ymd != lastYmd || sw == left || no > pairNo + 1;
        if (opens) {
          pairRow = append();
          append();
          grid.SetText(pairRow, 1, Ymd_Shown(ymd));
          grid.SetText(pairRow + 1, 1, Ymd_Shown(ymd));
          grid.SetText(pairRow, 2, first);
          grid.SetText(pairRow + 1, 2, second);
          Paint_Row(grid, first == left ? pairRow : pairRow + 1, kLeftRowColor);
          pairNo = no;
        }
        const bool ownFirst = sw == first;
        row = ownFirst ? pairRow : pairRow + 1;
        const int partnerRow = ownFirst ? pairRow + 1 : pairRow;
        const QString partnerSide = sw == left ? QStringLiteral("우") : left;
        const int partnerNo = sw == left ? no + 1 : no - 1;
        grid.SetText(partnerRow, 23, keyOf(ymd, partnerSide, partnerNo));
        lastRightNo = sw == left ? partnerNo : no;
      }
      QStringList read;
      for (int c = 3; c <= 22; ++c) {
        read << Trim(q.Value(c + 1).toString());
        grid.SetText(row, c, read.last());
      }
      grid.SetText(row, 23, Trim(q.Value(0).toString()));
      LabEtc_Remember(q.Value(0).toString(), code, basic, read);
      lastYmd = ymd;
    }
  }

  // Today's entry row or pair.
  // a day's numbers end at 99: past it no entry row is offered, so no stored row is overwritten
  int activeRow = 0;
  const int nextBasic = lastYmd == todayYmd ? lastNo + 1 : 1;
  const int nextPair = (pairRow > 0 && lastYmd == todayYmd) ? lastRightNo + 1 : 1;
  if (basic ? nextBasic > kLastExamNo : nextPair + 1 > kLastExamNo) {
    grid.SetMaxRows(grid.MaxRows() + 50);
    grid.SetActiveCell(std::max(1, grid.MaxRows() - 50), 3);
    return;
  }
  if (basic) {
    const int no = nextBasic;
    activeRow = append();
    grid.SetText(activeRow, 1, Ymd_Shown(todayYmd));
    grid.SetText(activeRow, 2, Two_Digits(no));
    grid.SetText(activeRow, 23, keyOf(todayYmd, QString(), no));
  } else {
    const int d = nextPair;
    activeRow = append();
    append();
    for (int r : {activeRow, activeRow + 1}) {
      const QString sw = r == activeRow ? first : second;
      grid.SetText(r, 1, Ymd_Shown(todayYmd));
      grid.SetText(r, 2, sw);
      grid.SetText(r, 23, keyOf(todayYmd, sw, sw == left ? d : d + 1));
      if (sw == left) Paint_Row(grid, r, kLeftRowColor);
    }
  }
  grid.SetActiveCell(activeRow, 3);
  grid.SetMaxRows(grid.MaxRows() + 50);
}

namespace {

// The file of a year: the template alone, or with yearly files that year's file, made from the
// template when missing.
QString LabEtc_FileOf(const QString& ymd) {
  const QString prefix = Trim(Db_LabEtc);
  if (!Setting_LabEtcYearlyOn()) return prefix + ".mdb";
  return LabEtc_YearFile(prefix, ymd);
}

// The year a key was written under: its leading date.
QString LabEtc_KeyYmd(const QString& key) {
  const QString ymd = key.left(8);
  return ymd.size() == 8 && std::all_of(ymd.begin(), ymd.end(), [](QChar c) { return c.isDigit(); }) ? ymd : QString();
}

QString LabEtc_ValueCols() {
  QStringList cols;
  for (int i = 1; i <= 20; ++i) cols << QStringLiteral("nm%1").arg(i);
  return cols.join(QStringLiteral(", "));
}

// The stored record of key in schema, its twenty values trimmed into *values; *gone when none is
// stored. false only when the read failed (err filled).
bool LabEtc_StoredValues(Database& db, const QString& schema, const QString& key, QStringList* values, bool* gone,
                         DbError* err) {
  Query q(db, "SELECT " + LabEtc_ValueCols() + " FROM " + schema + ".labetc WHERE key = ? LIMIT 1");
  q.Bind(1, key);
  *gone = !q.Next();
  if (*gone) {
    if (!q.Ok() || q.Error().Failed()) {
      *err = q.Error();
      if (!err->Failed()) err->code = 1;
      return false;
    }
    return true;
  }
  values->clear();
  for (int i = 0; i < 20; ++i) values->append(Trim(q.Value(i).toString()));
  return true;
}

// Whether a key is stored in schema; false with err filled when the probe failed.
bool LabEtc_KeyStored(Database& db, const QString& schema, const QString& key, bool* stored, DbError* err) {
  const QVariant v = db.Scalar("SELECT rowid FROM " + schema + ".labetc WHERE key = ? LIMIT 1", {key}, err);
  if (err->Failed()) return false;
  *stored = v.isValid() && !v.isNull();
  return true;
}

// The highest number stored for a patient's day and kind (keys stem + two digits; an eye stem is
// followed by the side).
bool LabEtc_HighestNo(Database& db, const QString& schema, const QString& stem, bool basic, int* highest, DbError* err) {
  Query q(db, "SELECT key FROM " + schema + ".labetc WHERE substr(key, 1, ?) = ?");
  q.Bind(1, int(stem.size()));
  q.Bind(2, stem);
  *highest = 0;
  while (q.Next()) {
    QString rest = Trim(q.Value(0).toString()).mid(stem.size());
    if (!basic) {
      if (!rest.startsWith(QStringLiteral("좌")) && !rest.startsWith(QStringLiteral("우"))) continue;
      rest = rest.mid(1);
    }
    bool ok = false;
    const int n = rest.toInt(&ok);
    if (ok && rest.size() == 2) *highest = std::max(*highest, n);
  }
  if (!q.Ok() || q.Error().Failed()) {
    *err = q.Error();
    if (!err->Failed()) err->code = 1;
    return false;
  }
  return true;
}

// What this desk last read or wrote of each labetc record it shows: a row is written again only while
// its record still holds that, and a key that is not here is a new row's, which takes its number in
// its write. A patient's loaded kind replaces what was known of that patient's kind.
struct LabEtcKnown {
  QString code;
  bool basic = true;
  QStringList values;  // nm1 to nm20, trimmed
};
QHash<QString, LabEtcKnown>& LabEtc_Known() {
  static QHash<QString, LabEtcKnown> known;
  return known;
}

void LabEtc_Forget(const QString& code, bool basic) {
  auto& known = LabEtc_Known();
  for (auto it = known.begin(); it != known.end();)
    it = it->code == code && it->basic == basic ? known.erase(it) : std::next(it);
}

void LabEtc_Remember(const QString& key, const QString& chartNo, bool basic, const QStringList& values) {
  LabEtcKnown k;
  k.code = Trim(chartNo);
  k.basic = basic;
  for (const QString& v : values) k.values << Trim(v);
  while (k.values.size() < 20) k.values << QString();
  LabEtc_Known().insert(Trim(key), k);
}

}  // namespace

LabEtcWrite LabEtc_Row_Write(Spread& grid, int row, const QString& kind, const QString& visitDate,
                             const QString& chartNo, const QString& name, const QString& rowDate, const QString& key,
                             bool onlyIfStored) {
  using W = LabEtcWrite;
  const QString visit = Trim(visitDate), code = Trim(chartNo), oldKey = Trim(key);
  if (visit.isEmpty() || code.isEmpty() || oldKey.isEmpty()) return W::Written;
  // a stored row lives in the file of its own year, whatever visit it is edited under
  const QString oldYmd = LabEtc_KeyYmd(oldKey);
  const QString oldFile = LabEtc_FileOf(oldYmd.isEmpty() ? visit : oldYmd);
  const bool basicRow = kind == QStringLiteral("기");
  const auto knownAt = LabEtc_Known().constFind(oldKey);
  const bool known = knownAt != LabEtc_Known().constEnd();
  const QStringList read = known ? knownAt->values : QStringList();
  const QString date = Trim(rowDate);
  bool changed = false;
  DbError err;

  // Still as this desk read or wrote it: a record another desk changed or deleted meanwhile is
  // neither replaced nor deleted.
  auto stillAsRead = [&](Database& db, const QString& schema, DbError* e, bool* gone) {
    QStringList now;
    if (!LabEtc_StoredValues(db, schema, oldKey, &now, gone, e)) return false;
    if (*gone || now != read) changed = true;
    return !changed;
  };

  if (date.isEmpty() || date == QLatin1String("-  -")) {
    // a row this desk never stored has no record of its own: another desk's under the key stays
    if (!known) return W::Written;
    bool gone = false;
    const bool ok = Joint_Transact(
        {oldFile},
        [&](Database& db, const QStringList& s, DbError* e) {
          if (!stillAsRead(db, s[0], e, &gone)) {
            if (gone && !e->Failed()) changed = false;  // deleted elsewhere already: nothing to do
            return false;
          }
          return db.Exec("DELETE FROM " + s[0] + ".labetc WHERE key = ?", {oldKey}, e);
        },
        &err);
    if (ok || (gone && !err.Failed())) {
      LabEtc_Known().remove(oldKey);
      return W::Written;
    }
    return changed ? W::Changed : W::Failed;
  }
  // a move of a row never stored moves nothing
  if (!known && onlyIfStored) return W::Written;

  const int no = int(Val(oldKey.right(2)));
  const QString sw = basicRow ? kind : Trim(kind);
  const QString stem = basicRow ? date + code + QStringLiteral("^기^") : date + code + "^";
  auto keyOf = [&](int n) { return basicRow ? stem + Two_Digits(n) : stem + sw + Two_Digits(n); };
  const QString left = QStringLiteral("좌");
  const QString other = sw == left ? QStringLiteral("우") : left;
  auto partnerNo = [&](int n) { return sw == left ? n + 1 : n - 1; };
  QString newKey = keyOf(no);
  const QString newFile = LabEtc_FileOf(date.size() == 8 ? date : visit);
  const bool moving = known && newKey != oldKey;
  if (moving && newFile != oldFile && !File_Exists(oldFile)) return W::Changed;

  QVariantList values;
  QStringList typed;
  for (int c = 3; c <= 22; ++c) {
    values << grid.GetText(row, c);
    typed << grid.GetText(row, c);
  }
  QStringList cols{QStringLiteral("key"), QStringLiteral("code"), QStringLiteral("ymd"), QStringLiteral("nm"),
                   QStringLiteral("sw"), QStringLiteral("no")};
  for (int i = 1; i <= 20; ++i) cols << QStringLiteral("nm%1").arg(i);

  bool taken = false, full = false;
  int written = no;
  // A record moved into another year's file leaves the old one in the same transaction over both
  // files; a new row takes its number inside the write that stores it.
  QStringList files{newFile};
  if (moving) files << oldFile;
  const bool ok = Joint_Transact(
      files,
      [&](Database& db, const QStringList& s, DbError* e) {
        const QString& main = s[0];
        const QString& from = s.size() > 1 ? s[1] : s[0];
        bool gone = false;
        if (known && !stillAsRead(db, from, e, &gone)) return false;
        auto insert = [&](const QString& k, int n) {
          QVariantList v{k, code, date, Trim(name), sw, Two_Digits(n)};
          v += values;
          QStringList marks;
          for (int i = 0; i < cols.size(); ++i) marks << QStringLiteral("?");
          return db.Exec("INSERT INTO " + main + ".labetc (" + cols.join(", ") + ") VALUES (" + marks.join(", ") + ")", v,
                         e);
        };
        if (known && !moving) {
          QVariantList v{Trim(name)};
          QStringList sets{QStringLiteral("nm = ?")};
          for (int i = 0; i < 20; ++i) {
            v << values[i];
            sets << QStringLiteral("nm%1 = ?").arg(i + 1);
          }
          v << oldKey;
          return db.Exec("UPDATE " + main + ".labetc SET " + sets.join(", ") + " WHERE key = ?", v, e);
        }
        bool there = false;
        if (!LabEtc_KeyStored(db, main, newKey, &there, e)) return false;
        if (moving) {
          // a move onto a date and number that hold another record would overwrite it
          if (there) {
            taken = true;
            return false;
          }
          return db.Exec("DELETE FROM " + from + ".labetc WHERE key = ?", {oldKey}, e) && insert(newKey, no);
        }
        // a new row: its number is free, or the day's next one; an eye row's partner stored by another
        // desk makes the pair another desk's too
        if (!there && !basicRow) {
          const QString partner = stem + other + Two_Digits(partnerNo(no));
          if (!LabEtc_Known().contains(partner) && !LabEtc_KeyStored(db, main, partner, &there, e)) return false;
        }
        if (there) {
          int highest = 0;
          if (!LabEtc_HighestNo(db, main, stem, basicRow, &highest, e)) return false;
          const int base = highest + highest % 2;  // pairs take an odd and the next even number
          written = basicRow ? highest + 1 : (sw == left ? base + 1 : base + 2);
          if ((basicRow ? written : base + 2) > kLastExamNo) {
            full = true;
            return false;
          }
          newKey = keyOf(written);
        }
        return insert(newKey, written);
      },
      &err);
  if (!ok) {
    if (taken) return W::Taken;
    if (full) return W::Full;
    return changed ? W::Changed : W::Failed;
  }
  if (written != no) {
    // renumbered: the grid shows the number taken, and an eye row's partner not yet stored follows
    if (basicRow) grid.SetText(row, 2, Two_Digits(written));
    const QString oldPartner = oldKey.left(oldKey.size() - 3) + other + Two_Digits(partnerNo(no));
    for (int r : {row - 1, row + 1})
      if (!basicRow && r >= 1 && r <= grid.MaxRows() && Trim(grid.GetText(r, 23)) == oldPartner &&
          !LabEtc_Known().contains(oldPartner))
        grid.SetText(r, 23, stem + other + Two_Digits(partnerNo(written)));
  }
  grid.SetText(row, 23, newKey);
  if (moving) LabEtc_Known().remove(oldKey);
  LabEtc_Remember(newKey, code, basicRow, typed);
  return W::Written;
}

void PersonSpread_Heads_Load(Spread& basicGrid, Spread& eyeGrid) {
  for (int i = 0; i < 20; ++i) {
    const QString b = Trim(Setup_Ary(51 + i)), e = Trim(Setup_Ary(171 + i));
    basicGrid.SetText(0, 3 + i, b.isEmpty() ? QStringLiteral(".") : b);
    eyeGrid.SetText(0, 3 + i, e.isEmpty() ? QStringLiteral(".") : e);
  }
  eyeGrid.SetText(0, 2, EyePair_FirstSide() == QStringLiteral("우") ? QStringLiteral("우좌") : QStringLiteral("좌우"));
}

}  // namespace qel
