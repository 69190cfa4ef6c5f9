/*
 * Finds out whether a month's claim still matches the data it was made from, and puts the answer
 * into text for the user. Ask_ListOpened keeps the visits as they stood in the chart copy, and
 * Ask_ChartCopy records the visit list in Ask_MonthSeen before copying the month's chart.
 * Ask_MonthVerdict then has Ask_MonthCheck compare those records with the live files and
 * Ask_ReadBack compare the grid with the stored statements. Ask_FilesVerdict does the same for the
 * claim files just written. The verdicts return an empty string when there is nothing to tell, and
 * a check that could not be carried out is reported as text too.
 */
#include "claim/month_check.h"

#include <QSet>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>

#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/claim_small.h"
#include "claim/files/claim_file_read.h"
#include "core/paths.h"
#include "core/setting_names.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// The visit list's columns a claim depends on: the visit's classes and amounts (the room, the time
// and the payment's split change all day and are no part of a claim).
const char* const kListValues[] = {"code", "YMD", "gb1", "gb2", "gb3", "gb4", "gb6", "TPrice", "TotPrice",
                                   "BPrice", "CPrice", "BiPrice", "SPrice", "Jiwon"};

// Expects eight digits: "20240315" becomes "2024-03-15". Callers handle an empty date themselves.
QString Date_Dashed(const QString& d) { return d.left(4) + QLatin1Char('-') + d.mid(4, 2) + QLatin1Char('-') + d.mid(6, 2); }

// The visit list of the claim month's year; "" when the clinic names none.
QString MonthVisitList(const QString& yymm) {
  // The yearly file name is the prefix, the century and the first two digits of yymm, so "2403"
  // leads to the prefix followed by "2024.mdb".
  const QString prefix = Setting_WaitingDb();
  return prefix.isEmpty() ? QString() : prefix + QStringLiteral("20") + yymm.left(2) + QStringLiteral(".mdb");
}

// Column names in table order. A table that does not exist gives an empty list without an error,
// so callers must look at err first and only then read an empty result as "no such table".
QStringList Table_Columns(Database& db, const QString& schema, const QString& table, DbError* err) {
  QStringList cols;
  Query q(db, QStringLiteral("SELECT name FROM pragma_table_info(?, ?)"));
  q.BindAll({table, schema});
  while (q.Next()) cols << q.Text(0);
  if (!q.Error().Failed()) return cols;
  *err = q.Error();
  return {};
}

// Each row of q as its first column (the key) -> the other columns joined; false on a failed read.
bool Keyed_Rows(Query& q, std::map<QString, QString>* rows, DbError* err) {
  // Keys are trimmed, and a key met twice keeps the last row. The joined text is only ever
  // compared as a whole, so both sides of a comparison must select the same columns in the same
  // order.
  while (q.Next()) {
    QStringList v;
    for (int i = 1; i < q.ColumnCount(); ++i) v << q.Text(i);
    (*rows)[Trim(q.Text(0))] = v.join(QLatin1Char('|'));
  }
  if (!q.Error().Failed()) return true;
  *err = q.Error();
  return false;
}

// The list rows of the month in schema `schema` of db: key -> the claim values joined.
bool List_Rows(Database& db, const QString& schema, const QString& yymm, std::map<QString, QString>* rows, DbError* err) {
  rows->clear();
  const QStringList present = Table_Columns(db, schema, QStringLiteral("list"), err);
  if (err->Failed()) return false;
  if (present.isEmpty()) return true;  // a year without a visit list table holds no visit
  // Columns follow the order of kListValues, not of the table, and those the table lacks are left
  // out. A column gained between two reads lengthens the joined text, and every row then compares
  // as changed.
  QStringList cols;
  for (const char* c : kListValues)
    for (const QString& p : present)
      if (p.compare(QLatin1String(c), Qt::CaseInsensitive) == 0) cols << Db_QuoteName(p);
  Query q(db, QStringLiteral("SELECT \"Key\", ") + cols.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + schema +
                  QStringLiteral(".list WHERE YMD LIKE ?"));
  // YMD is matched by its year and month: "2403" gives the pattern "202403%".
  q.BindAll({QStringLiteral("20") + yymm + QLatin1Char('%')});
  return Keyed_Rows(q, rows, err);
}

// The keys of the rows of `table` that are not the same in main and cp (added, removed or changed).
bool Changed_Keys(Database& db, const QString& table, QStringList* keys, DbError* err) {
  const QStringList live = Table_Columns(db, QStringLiteral("main"), table, err);
  if (err->Failed()) return false;
  const QStringList copy = Table_Columns(db, QStringLiteral("cp"), table, err);
  if (err->Failed()) return false;
  if (live.isEmpty() && copy.isEmpty()) return true;
  QString sql;
  // EXCEPT needs the same columns on both sides, so the row-by-row comparison below is used only
  // when the two column lists are identical, order included.
  if (live != copy) {
    // a table made or widened since the copy: every row of it counts as changed
    const QString from = live.isEmpty() ? QStringLiteral("cp") : QStringLiteral("main");
    sql = QStringLiteral("SELECT \"Key\" FROM %1.%2").arg(from, Db_QuoteName(table));
  } else {
    QStringList quoted;
    for (const QString& c : live) quoted << Db_QuoteName(c);
    const QString cols = quoted.join(QLatin1Char(','));
    const QString t = Db_QuoteName(table);
    // EXCEPT is taken in both directions: the first half yields rows added or changed in main, the
    // second rows removed from it or their old contents. A changed row turns up in both halves,
    // and UNION leaves its key once. EXCEPT also treats two NULLs as equal, which a comparison
    // with "=" would not.
    sql = QStringLiteral("SELECT \"Key\" FROM (SELECT %1 FROM main.%2 EXCEPT SELECT %1 FROM cp.%2) "
                         "UNION SELECT \"Key\" FROM (SELECT %1 FROM cp.%2 EXCEPT SELECT %1 FROM main.%2)")
              .arg(cols, t);
  }
  Query q(db, sql);
  while (q.Next()) *keys << Trim(q.Text(0));
  if (q.Error().Failed()) {
    *err = q.Error();
    return false;
  }
  return true;
}

// The list basis of the month in schema `schema` of db (see AskListBasis).
bool Basis_Rows(Database& db, const QString& schema, std::map<QString, QString>* rows, DbError* err) {
  rows->clear();
  const QStringList slip = Table_Columns(db, schema, QStringLiteral("slip"), err);
  if (err->Failed()) return false;
  if (slip.isEmpty()) return true;
  auto has = [](const QStringList& cols, const char* name) {
    for (const QString& c : cols)
      if (c.compare(QLatin1String(name), Qt::CaseInsensitive) == 0) return true;
    return false;
  };
  // Only the slip columns that exist are taken, so a chart with fewer columns can still be read.
  QStringList values;
  for (const char* c : {"gb1", "gb3", "gb4", "gb6", "tt1", "Johap_Bun", "Johap", "YulYek", "tn1", "tn2"})
    if (has(slip, c)) values << QStringLiteral("s.") + Db_QuoteName(QString::fromLatin1(c));
  // The total enters only as above or not above the configured amount. A visit whose price moves
  // without crossing that limit therefore does not count as changed.
  values << QStringLiteral("s.Tot > ?");
  const QStringList disDay = Table_Columns(db, schema, QStringLiteral("DisDay"), err);
  if (err->Failed()) return false;
  // Of the diagnoses only their number goes into the basis: those of the visit's day here, those
  // of the chart number as a whole from dis below.
  if (!disDay.isEmpty())
    values << QStringLiteral("(SELECT count(*) FROM %1.DisDay d WHERE d.code = s.code AND d.YMD = s.YMD)").arg(schema);
  const QStringList dis = Table_Columns(db, schema, QStringLiteral("dis"), err);
  if (err->Failed()) return false;
  if (!dis.isEmpty()) values << QStringLiteral("(SELECT count(*) FROM %1.dis d WHERE d.code = s.code)").arg(schema);
  // A visit is represented by its page '01' alone; further pages do not add rows.
  Query q(db, QStringLiteral("SELECT s.\"Key\", ") + values.join(QLatin1Char(',')) + QStringLiteral(" FROM ") + schema +
                  QStringLiteral(".slip s WHERE s.No = '01'"));
  q.BindAll({Setting_ClaimKindAmountValue()});
  return Keyed_Rows(q, rows, err);
}

// Whether the list the run walked claims the visit: a row of the chart number whose visit days
// (column 11: days "dd" or dates "yyyymmdd") hold the date.
bool Visit_Listed(Spread& list, const QString& chartNo, const QString& date) {
  for (int r = 1; r <= list.MaxRows(); ++r) {
    if (Trim(list.GetText(r, 4)) != chartNo) continue;
    for (const QString& e0 : Trim(list.GetText(r, 11)).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
      const QString e = Trim(e0);
      // Short entries are compared as numbers, so "5" and "05" both match the 5th: with column 11
      // holding "5,15", the date "20240315" is found through "15".
      if (e == date || (e.size() <= 2 && date.size() == 8 && Val(e) == Val(date.mid(6, 2)))) return true;
    }
  }
  return false;
}

}  // namespace

// Takes the basis from the chart copy, not from the live chart. *out is cleared first and filled
// only after a complete read, so after a failure taken stays false and Ask_MonthCheck skips the
// comparison with the opened list.
bool Ask_ListOpened(const QString& yymm, AskListBasis* out, QString* error) {
  *out = AskListBasis{};
  const AskFiles f = Ask_Files(yymm, 0);
  DbError err;
  auto db = Database::Open(f.chartCopy, Database::ReadOnly, &err);
  AskListBasis basis;
  if (!db || !Basis_Rows(*db, QStringLiteral("main"), &basis.visits, &err)) {
    *error = f.chartCopy + QStringLiteral(": ") + err.text;
    return false;
  }
  basis.yymm = yymm;
  basis.taken = true;
  *out = std::move(basis);
  return true;
}

bool Ask_ChartCopy(const AskFiles& f, const QString& failMessage) {
  // The old record is dropped before anything can fail, and the new one is stored only after the
  // copy succeeded. A failed start thus never leaves a record that Ask_MonthVerdict would compare
  // against.
  Ask_MonthSeen = AskMonthSeen{};
  AskMonthSeen seen;
  // The month is cut out of the chart's path: the four characters right after the configured chart
  // prefix, which the path must therefore begin with.
  seen.yymm = f.chart.mid(Setting_ChartDb().size(), 4);
  seen.chart = f.chart;
  seen.chartCopy = f.chartCopy;
  seen.visitList = MonthVisitList(seen.yymm);
  seen.listThere = !seen.visitList.isEmpty() && File_Exists(seen.visitList);
  // The visit list is read before the chart is copied. A save that alters the list between the two
  // steps then still shows up as a difference at the later check.
  if (seen.listThere) {
    DbError err;
    auto db = Database::Open(seen.visitList, Database::ReadOnly, &err);
    if (!db || !List_Rows(*db, QStringLiteral("main"), seen.yymm, &seen.listRows, &err)) {
      Msg_Box(QStringLiteral("접수자료를 읽지 못해 청구를 시작하지 않았습니다.\n경로 : ") + seen.visitList +
                  QStringLiteral("\n오류설명 : ") + err.text,
              vbExclamation);
      return false;
    }
  }
  Kill_IfExists(f.chartCopy);
  if (!Ask_CopyFile(f.chart, f.chartCopy, failMessage, false)) return false;
  seen.taken = true;
  Ask_MonthSeen = seen;
  return true;
}

// Returns false only when the comparison could not be made, with the reason in *error; changes
// found are a normal result in *changed. Visits are gathered from the chart, the diagnoses, the
// visit list and the opened list in that order, and then given their names.
bool Ask_MonthCheck(const AskMonthSeen& seen, std::vector<AskMonthChange>* changed, QString* error,
                    const AskListBasis* basis) {
  changed->clear();
  DbError err;
  auto fail = [&](const QString& file) {
    *error = file + QStringLiteral(": ") + err.text;
    return false;
  };
  if (!File_Exists(seen.chart)) {
    err.text = QStringLiteral("파일이 없습니다");
    return fail(seen.chart);
  }
  auto db = Database::Open(seen.chart, Database::ReadOnly, &err);
  if (!db) return fail(seen.chart);
  if (!db->Exec(QStringLiteral("ATTACH DATABASE ? AS cp"), {Path_Local(seen.chartCopy)}, &err)) return fail(seen.chartCopy);
  // A visit list that has disappeared is not an error: nothing is attached, and each row
  // remembered from it is later reported as gone. One that has appeared since makes all its rows
  // of the month new.
  const bool listNow = !seen.visitList.isEmpty() && File_Exists(seen.visitList);
  if (listNow && !db->Exec(QStringLiteral("ATTACH DATABASE ? AS vl"), {Path_Local(seen.visitList)}, &err))
    return fail(seen.visitList);

  // One read of all three files: each file's lock is taken at the first statement and held to the
  // end, so a save over the chart and the visit list lands wholly before the read or after it.
  if (!db->Exec(QStringLiteral("BEGIN"), {}, &err)) return fail(seen.chart);
  // Ends the read transaction on every way out, the early returns included. It is declared after
  // db and so destroyed before it, while the connection is still open.
  struct EndRead {
    Database& db;
    ~EndRead() { db.Exec(QStringLiteral("COMMIT")); }
  } endRead{*db};
  // In SQLite a plain BEGIN takes no lock; the first read of each file does. Counting the schema
  // table of every attached file in a single statement touches them all before any comparison
  // starts.
  const QString touch = QStringLiteral("SELECT (SELECT count(*) FROM main.sqlite_master) + (SELECT count(*) FROM cp.sqlite_master)") +
                        (listNow ? QStringLiteral(" + (SELECT count(*) FROM vl.sqlite_master)") : QString());
  db->Scalar(touch, {}, &err);
  if (err.Failed()) return fail(seen.chart);

  std::set<std::pair<QString, QString>> seenVisits;
  auto add = [&](const QString& date, const QString& chartNo, const char* what) {
    // One entry for each date and chart number, and the first reason found stays. A visit changed
    // in both slip and the visit list is therefore told as "챠트", because slip is compared first.
    if (chartNo.isEmpty() || !seenVisits.insert({date, chartNo}).second) return;
    changed->push_back({date, chartNo, QString(), QString::fromUtf8(what)});
  };
  QStringList keys;
  if (!Changed_Keys(*db, QStringLiteral("slip"), &keys, &err)) return fail(seen.chart);
  // A slip key starts with the date, then the chart number up to the first "^": "2024031500123^01"
  // gives 20240315 and 00123.
  for (const QString& k : keys) add(k.left(8), k.mid(8).section(QLatin1Char('^'), 0, 0), "챠트");
  // Changed_Keys appends to the list, so it must be emptied between tables; the next table's keys
  // are laid out differently and would be cut wrongly.
  keys.clear();
  if (!Changed_Keys(*db, QStringLiteral("DisDay"), &keys, &err)) return fail(seen.chart);
  // Here the chart number is the first "^" part and the date the third.
  for (const QString& k : keys) add(k.section(QLatin1Char('^'), 2, 2), k.section(QLatin1Char('^'), 0, 0), "상병");
  keys.clear();
  if (!Changed_Keys(*db, QStringLiteral("dis"), &keys, &err)) return fail(seen.chart);
  // Keys of dis are read for the chart number alone, so these entries carry an empty date. They
  // stand beside a dated entry of the same chart number rather than merging with it.
  for (const QString& k : keys) add(QString(), k.section(QLatin1Char('^'), 0, 0), "상병");

  std::map<QString, QString> now;
  if (listNow && !List_Rows(*db, QStringLiteral("vl"), seen.yymm, &now, &err)) return fail(seen.visitList);
  std::set<QString> listKeys;
  for (const auto& [k, v] : now) {
    auto it = seen.listRows.find(k);
    // New or altered rows are caught here, rows that have gone in the loop below. The set keeps
    // the keys unique and in date order, as they begin with the date.
    if (it == seen.listRows.end() || it->second != v) listKeys.insert(k);
  }
  for (const auto& [k, v] : seen.listRows)
    if (!now.count(k)) listKeys.insert(k);
  for (const QString& k : listKeys) add(k.left(8), k.mid(8), "접수");

  // the visits not as the list was opened: new, gone, or with other classes, insurer or diagnoses
  if (basis && basis->taken && basis->yymm == seen.yymm) {
    // This compares the live chart with the state at opening, whereas the steps above compare it
    // with the run's copy. It finds visits saved after the list was opened but before the run
    // started, which the copy already contains.
    std::map<QString, QString> rows;
    if (!Basis_Rows(*db, QStringLiteral("main"), &rows, &err)) return fail(seen.chart);
    std::set<QString> keys;
    for (const auto& [k, v] : rows) {
      auto it = basis->visits.find(k);
      if (it == basis->visits.end() || it->second != v) keys.insert(k);
    }
    for (const auto& [k, v] : basis->visits)
      if (!rows.count(k)) keys.insert(k);
    for (const QString& k : keys) {
      const QString date = k.left(8), chartNo = k.mid(8).section(QLatin1Char('^'), 0, 0);
      // told as a change of the list when the run's own copy already held it
      bool inRun = false;
      for (AskMonthChange& c : *changed)
        if (c.date == date && c.chartNo == chartNo) inRun = true;
      if (!inRun) add(date, chartNo, "목록");
    }
  }

  // the names, from the visit's first page as it stands (else as copied)
  for (AskMonthChange& c : *changed) {
    // The live chart is asked first, newest visit first. The copy serves for a chart number whose
    // pages have since been deleted; if neither has a name, it stays empty.
    for (const char* schema : {"main", "cp"}) {
      const QVariant nm = db->Scalar(QStringLiteral("SELECT Nm FROM %1.slip WHERE trim(code) = ? AND No = '01' ORDER BY YMD DESC LIMIT 1")
                                         .arg(QString::fromLatin1(schema)),
                                     {c.chartNo});
      if (!Trim(nm.toString()).isEmpty()) {
        c.name = Trim(nm.toString());
        break;
      }
    }
  }
  return true;
}

// Returns false only if the database cannot be read; differences are collected in *wrong and the
// walk goes on. Rows without a key in column 49 and rows in skip are passed over.
bool Ask_ReadBack(const QString& workDb, Spread& list, const std::set<int>& skip, QStringList* wrong, QString* error) {
  wrong->clear();
  DbError err;
  auto db = Database::Open(workDb, Database::ReadOnly, &err);
  if (!db) {
    *error = workDb + QStringLiteral(": ") + err.text;
    return false;
  }
  Query head(*db, QStringLiteral("SELECT Tot, bu, Cho FROM ask_head WHERE \"Key\" = ?"));
  Query page(*db, QStringLiteral("SELECT count(*) FROM ask_nae WHERE \"Key\" = ?"));
  for (int r = 1; r <= list.MaxRows(); ++r) {
    const QString key = Trim(list.GetText(r, 49));
    if (key.isEmpty() || skip.count(r)) continue;
    const QString who = QStringLiteral("%1행 %2").arg(r).arg(Trim(list.GetText(r, 4)));
    head.Reset();
    head.BindAll({key});
    if (!head.Next()) {
      // No row can mean a failed read or a missing statement, and only the first ends the check. A
      // missing statement is noted once, without looking for its pages.
      if (head.Error().Failed()) {
        *error = workDb + QStringLiteral(": ") + head.Error().text;
        return false;
      }
      *wrong << who + QStringLiteral(" : 청구자료에 명세서가 없습니다 (") + key + QStringLiteral(")");
      continue;
    }
    const double stored[3] = {head.Double(0), head.Double(1), head.Double(2)};
    // Grid columns in the order of the SELECT: Tot, bu, Cho. The three arrays must be kept in
    // step.
    const int cols[3] = {7, 9, 16};
    const char* names[3] = {"총액", "본인부담", "청구액"};
    for (int i = 0; i < 3; ++i) {
      const double shown = Val(list.GetText(r, cols[i]));
      // Amounts are compared as doubles with room for fractions: 12340 against 12340.4 passes,
      // 12340 against 12341 is reported.
      if (std::fabs(shown - stored[i]) >= 0.5)
        *wrong << who + QStringLiteral(" : %1 %2, 청구자료 %3").arg(QString::fromUtf8(names[i])).arg(shown, 0, 'f', 0).arg(stored[i], 0, 'f', 0);
    }
    page.Reset();
    page.BindAll({key + QStringLiteral("^01")});
    // count(*) yields a row even for no match, so a missing page shows as 0 and a failed Next as
    // an error.
    if (!page.Next() || page.Int(0) == 0) {
      if (page.Error().Failed()) {
        *error = workDb + QStringLiteral(": ") + page.Error().text;
        return false;
      }
      *wrong << who + QStringLiteral(" : 명세서의 첫 장이 없습니다 (") + key + QStringLiteral(")");
    }
  }
  return true;
}

// Joins two independent checks: the month's data against the record of the run, and, when a list
// is given, the stored statements against the grid. A failure of the first does not keep the
// second from running.
QString Ask_MonthVerdict(const QString& yymm, const QString& workDb, Spread* list, const std::set<int>& skip,
                         const AskListBasis* basis) {
  QStringList lines;
  const AskMonthSeen seen = Ask_MonthSeen;
  // The record serves for one verdict. It is marked as used even when its month differs from yymm,
  // and a later call without a new Ask_ChartCopy skips the month check.
  Ask_MonthSeen.taken = false;
  if (seen.taken && seen.yymm == yymm) {
    std::vector<AskMonthChange> changed;
    QString error;
    const bool checked = Ask_MonthCheck(seen, &changed, &error, basis);
    // a visit new since the Open that the list claims all the same (its days typed in) is not left out
    if (checked && list)
      changed.erase(std::remove_if(changed.begin(), changed.end(),
                                   [&](const AskMonthChange& c) {
                                     // Only "목록" entries are dropped this way. Changes made during
                                     // the run stay, even for a visit on the list, since its claim
                                     // may rest on older data.
                                     return c.what == QStringLiteral("목록") && Visit_Listed(*list, c.chartNo, c.date);
                                   }),
                    changed.end());
    if (!checked) {
      lines << QStringLiteral("청구 작업 중의 챠트와 접수자료를 확인하지 못했습니다.\n") + error;
    } else if (!changed.empty()) {
      bool inRun = false, sinceOpen = false;
      // Each change sets one of two flags, as the remedies differ: a change during the run needs
      // the claim made again, one since the opening needs the list reopened first. Both messages
      // can appear together.
      for (const AskMonthChange& c : changed) (c.what == QStringLiteral("목록") ? sinceOpen : inRun) = true;
      if (inRun)
        lines << QStringLiteral("청구 작업 중에 챠트나 접수자료가 바뀌었습니다. 바뀐 진료가 빠지거나 예전 금액으로 청구되므로 "
                                "다시 청구하세요.");
      if (sinceOpen)
        lines << QStringLiteral("청구 목록을 연(Open) 뒤에 진료가 새로 저장되거나 구분이 바뀌어 목록에 없는 진료가 있습니다. "
                                "Open으로 목록을 다시 열고 다시 청구하세요.");
      lines << QStringLiteral("\n바뀐 진료:");
      // Entries from dis have no date and show "(상병)" in its place.
      for (const AskMonthChange& c : changed)
        lines << QStringLiteral("%1 %2 %3 (%4)").arg(c.date.isEmpty() ? QStringLiteral("(상병)") : Date_Dashed(c.date), c.chartNo, c.name, c.what);
    }
  }
  if (list) {
    QStringList wrong;
    QString error;
    if (!Ask_ReadBack(workDb, *list, skip, &wrong, &error)) {
      lines << QStringLiteral("청구자료를 다시 읽어 확인하지 못했습니다.\n") + error;
    } else if (!wrong.isEmpty()) {
      lines << QStringLiteral("청구자료에 저장된 명세서가 계산한 것과 다릅니다:");
      lines << wrong;
    }
  }
  return lines.join(QLatin1Char('\n'));
}

// Returns an empty string both when the files agree and when they are not checked, as with no list
// or with psychiatric files. The kind of output decides which of the three readers below is used.
QString Ask_FilesVerdict(const QString& workDb, Spread* list, const std::set<int>& skip) {
  const ClaimOutputState& o = Ask_Output;
  if (!list || o.files.Psychiatric()) return {};
  const QString folder = ClaimFiles_Folder(o.files);
  QStringList lines;
  // the run's files read back by groups, each group's files read as one
  auto checkGroups = [&](const auto& groupOf, const auto& check) {
    // Files are gathered by group number before checking, because one group's records may be
    // spread over several files. Within a group they keep the order in which they were written;
    // names giving no positive group are left out.
    std::map<int, QStringList> groups;
    for (const QString& name : o.written) {
      const int group = groupOf(name);
      if (group > 0 && !folder.isEmpty()) groups[group] << folder + QLatin1Char('/') + name;
    }
    for (const auto& [group, paths] : groups) {
      QStringList wrong;
      QString error;
      if (!check(paths, group, workDb, *list, skip, &wrong, &error))
        lines << QStringLiteral("청구 파일을 다시 읽어 확인하지 못했습니다.\n") + error;
      else
        lines << wrong;
    }
  };
  // an industrial-accident group: its header file and the files of its statements' records
  if (o.files.edi && o.files.sanje)
    checkGroups([](const QString& name) { return ClaimFile_SanjeGroupOfName(name); }, ClaimFile_CheckSanje);
  // a diskette group: its first file and the continuations written after it
  if (!o.files.edi) checkGroups(ClaimFile_DiskGroupOfName, ClaimFile_CheckDisk);
  // For any other kind of output the loop runs over an empty list. Here each file is checked by
  // itself, as no group spans several files.
  for (const QString& name : o.files.edi && !o.files.sanje ? o.written : QStringList()) {
    const int group = ClaimFile_EdiGroupOfName(name);
    if (group == 0 || folder.isEmpty()) continue;
    QStringList wrong;
    QString error;
    if (!ClaimFile_CheckEdi(folder + QLatin1Char('/') + name, group, false, workDb, *list, skip, &wrong, &error))
      lines << QStringLiteral("청구 파일을 다시 읽어 확인하지 못했습니다.\n") + error;
    else
      lines << wrong;
  }
  // The heading is added only once something was found, so that an empty result keeps meaning
  // there is nothing to tell.
  if (lines.isEmpty()) return {};
  lines.prepend(QStringLiteral("청구 파일이 청구자료와 맞지 않습니다. 이 청구 파일은 보낼 수 없으니 다시 청구하세요:"));
  return lines.join(QLatin1Char('\n'));
}

}  // namespace qel
