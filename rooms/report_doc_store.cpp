/*
 * Reads and rewrites the tables report, ctltype and selitem, with each call opening the database
 * anew through RdOpen. The Write_ functions delete the rows they replace and insert the new ones
 * in one transaction; a failing step leaves through RdFail, which rolls back. For a new report
 * Last_Report offers a number, and Write_Report with fresh set checks it again before storing.
 * Column lists, bound values and read positions agree by order alone, so a column change must be
 * made in all of them together.
 */
#include "rooms/report_doc_store.h"

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Shared by the select and the insert. Read_Report reads by position in this list (rdate is 1,
// rtext 7, the font starts at 8) and Write_Report binds its fourteen values in the same order.
const QString kReportCols = QStringLiteral(
    "rcode, rdate, rcnt, rno, rrow, rname, ragesex, rtext, rfontname, rfontsize, rfontitalic, rfontbold, "
    "rfontunderline, rfontstrikethrough");

// The fraction is cut, so "2.7" addresses report 2. Reading, writing and deleting all convert the
// typed number here and so reach the same key.
int RdCount(const QString& count) { return int(Val(Trim(count))); }

// Six values in the order in which both tables list their font columns, italic before bold; the
// flags are stored as 0 or 1.
QVariantList RdFontArgs(const ReportFont& f) {
  return {chknull(f.name), f.size, f.italic ? 1 : 0, f.bold ? 1 : 0, f.underline ? 1 : 0, f.strike ? 1 : 0};
}

// The counterpart of RdFontArgs. first is the position of the font name in the select: 8 for
// report, 3 for ctltype; the other five columns must follow it directly.
ReportFont RdFont_Read(const Query& q, int first) {
  ReportFont f;
  f.name = RTrim(q.Value(first).toString());
  f.size = q.Value(first + 1).toDouble();
  f.italic = q.Value(first + 2).toInt() != 0;
  f.bold = q.Value(first + 3).toInt() != 0;
  f.underline = q.Value(first + 4).toInt() != 0;
  f.strike = q.Value(first + 5).toInt() != 0;
  return f;
}

// A missing file gives null and leaves e untouched, while a failed open reports through e. The
// writers rely on this difference: with null they return !e.Failed(), true for a missing file and
// false for a failed open.
std::unique_ptr<Database> RdOpen(Database::Mode mode, DbError* e = nullptr) {
  if (!ReportDoc_Exists()) return nullptr;
  return Database::Open(Db_Report(), mode, e);
}

// Returns false so that a caller can undo, report and leave in one statement. It is meant for
// steps after a successful open, since it needs the database to roll back.
bool RdFail(Database& db, const DbError& e, QString* err) {
  db.Rollback();
  if (err) *err = e.text;
  return false;
}

}  // namespace

// An empty setting must stay empty: with the ending added it would become the name ".mdb", and
// ReportDoc_Exists would look for such a file.
QString Db_Report() {
  const QString base = Setting_OpinionDb();
  return base.isEmpty() ? QString() : base + QStringLiteral(".mdb");
}

bool ReportDoc_Exists() {
  const QString path = Db_Report();
  return !path.isEmpty() && File_Exists(path);
}

// Leading blanks of a text survive, so an indented line "  ab " is stored as "  ab".
QString chknull(const QVariant& value) {
  const QString s = value.isNull() ? QString() : value.toString();
  return Trim(s).isEmpty() ? QStringLiteral(" ") : RTrim(s);
}

std::vector<ReportRow> Read_Report(const QString& chartNo, const QString& date, const QString& count) {
  std::vector<ReportRow> rows;
  auto db = RdOpen(Database::ReadOnly);
  if (!db) return rows;
  Query q(*db, QStringLiteral("select %1 from report where rcode = ? and rdate = ? and rcnt = ? order by rno, rrow").arg(kReportCols));
  q.BindAll({Trim(chartNo), Trim(date), RdCount(count)});
  while (q.Ok() && q.Next()) {
    ReportRow r;
    r.date = Trim(q.Value(1).toString());
    r.rno = q.Value(3).toInt();
    // Row numbers can have gaps, because Write_Report stores no blank lines. Place a line by rrow,
    // not by its position in the result.
    r.rrow = q.Value(4).toInt();
    // Name and ageSex are not trimmed here: an empty one comes back as the single space that
    // chknull stored.
    r.name = q.Value(5).toString();
    r.ageSex = q.Value(6).toString();
    r.line.text = RTrim(q.Value(7).toString());
    r.line.font = RdFont_Read(q, 8);
    rows.push_back(r);
  }
  return rows;
}

bool Write_Report(const ReportDoc& doc, bool fresh, int* savedCount, QString* err) {
  DbError e;
  auto db = RdOpen(Database::ReadWrite, &e);
  if (!db) {
    if (e.Failed() && err) *err = e.text;
    // True here means the file is missing: nothing was stored and *savedCount was not set.
    return !e.Failed();
  }
  // an older file may lack it: the key of a line then stays unique from here on
  db->Exec(QStringLiteral("create unique index if not exists report_line on report (rcode, rdate, rcnt, rno, rrow)"));
  if (!db->Begin(&e)) return RdFail(*db, e, err);
  const QString code = Trim(doc.chartNo), date = Trim(doc.date);
  int cnt = RdCount(doc.count);
  // A loaded report (fresh false) skips this check and replaces the lines under its own number.
  if (fresh) {
    // the number was only offered: one stored meanwhile by another workstation is not written over
    const QVariant taken = db->Scalar(QStringLiteral("select count(*) from report where rcode = ? and rdate = ? and rcnt = ?"),
                                      {code, date, cnt}, &e);
    if (e.Failed()) return RdFail(*db, e, err);
    if (taken.toInt() > 0) {
      // The new number follows the highest one of that day, not the one offered: with 1, 2 and 3
      // stored and 2 offered, the report becomes 4.
      const QVariant top = db->Scalar(QStringLiteral("select max(rcnt) from report where rcode = ? and rdate = ?"), {code, date}, &e);
      if (e.Failed()) return RdFail(*db, e, err);
      cnt = top.toInt() + 1;
    }
  }
  // Blank lines count in the block's size, so a line emptied in the editor loses its stored row
  // here and is not inserted again below. A block of 5 lines clears rows 1 to 5; an empty block
  // clears nothing.
  for (int b = 0; b < 2; ++b) {
    if (!db->Exec(QStringLiteral("delete from report where rcode = ? and rdate = ? and rcnt = ? and rno = ? and rrow <= ?"),
                  {code, date, cnt, b, int(doc.blocks[size_t(b)].size())}, &e))
      return RdFail(*db, e, err);
  }
  const QString name = chknull(doc.name), ageSex = chknull(doc.ageSex);
  for (int b = 0; b < 2; ++b) {
    const auto& lines = doc.blocks[size_t(b)];
    for (size_t i = 0; i < lines.size(); ++i) {
      // A blank line still uses up its row number: "a", "", "c" are stored as rows 1 and 3, which
      // keeps the gap between them.
      if (Trim(lines[i].text).isEmpty()) continue;
      // Eight values here and six from RdFontArgs fill the fourteen placeholders. Name and ageSex
      // are repeated on every line, which lets Read_ReportList take them from any row.
      QVariantList args{code, date, cnt, b, int(i + 1), name, ageSex, chknull(lines[i].text)};
      args << RdFontArgs(lines[i].font);
      if (!db->Exec(QStringLiteral("insert into report (%1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?)").arg(kReportCols), args, &e))
        return RdFail(*db, e, err);
    }
  }
  if (!db->Commit(&e)) return RdFail(*db, e, err);
  // Set only after the commit, so a caller never sees a number that was rolled back.
  if (savedCount) *savedCount = cnt;
  return true;
}

bool Delete_Report(const QString& chartNo, const QString& date, const QString& count, QString* err) {
  DbError e;
  auto db = RdOpen(Database::ReadWrite, &e);
  if (!db) {
    if (e.Failed() && err) *err = e.text;
    return !e.Failed();
  }
  // rno is not in the condition, so both blocks go. One statement needs no transaction of its own.
  if (db->Exec(QStringLiteral("delete from report where rcode = ? and rdate = ? and rcnt = ?"),
               {Trim(chartNo), Trim(date), RdCount(count)}, &e))
    return true;
  if (err) *err = e.text;
  return false;
}

std::optional<QString> Last_Report(const QString& chartNo, const QString& date) {
  auto db = RdOpen(Database::ReadOnly);
  if (!db) return std::nullopt;
  const QVariant top = db->Scalar(QStringLiteral("select max(rcnt) from report where rcode = ? and rdate = ?"), {Trim(chartNo), Trim(date)});
  // max gives null when the day has no report, hence 1; a highest number of 3 gives 4. Nothing is
  // reserved, which is why Write_Report checks the number again when fresh is set.
  return QString::number(top.isNull() ? 1 : top.toInt() + 1);
}

std::vector<ReportListEntry> Read_ReportList(const QString& dateFilter, const QString& chartFilter,
                                             const QString& nameFilter, const QString& curChartNo) {
  std::vector<ReportListEntry> out;
  auto db = RdOpen(Database::ReadOnly);
  if (!db) return out;
  // Because rno is selected too, a report with both blocks yields at least two rows; the loop
  // below folds them into one entry.
  QString sql = QStringLiteral("select distinct rcode, rdate, rcnt, rname, ragesex, rno from report where rno in (0, 1)");
  QVariantList args;
  const QString d = Trim(dateFilter), c = Trim(chartFilter), n = Trim(nameFilter);
  // The condition and its value are appended in one statement, so the placeholders and args stay
  // in the same order whichever filters are filled.
  if (!d.isEmpty()) sql += QStringLiteral(" and rdate = ?"), args << d;
  if (!c.isEmpty()) sql += QStringLiteral(" and rcode = ?"), args << c;
  if (!n.isEmpty()) sql += QStringLiteral(" and rname = ?"), args << n;
  if (d.isEmpty() && c.isEmpty() && n.isEmpty()) sql += QStringLiteral(" and rcode = ?"), args << Trim(curChartNo);
  sql += QStringLiteral(" order by rcode, rdate, rcnt, rno");
  Query q(*db, sql);
  q.BindAll(args);
  QString lastCode, lastDate;
  int lastCnt = 0;
  bool first = true;
  while (q.Ok() && q.Next()) {
    const QString code = Trim(q.Value(0).toString()), date = Trim(q.Value(1).toString());
    const int cnt = q.Value(2).toInt();
    // Works only because the rows are ordered by chart number, date and count, so those of one
    // report are adjacent. The first row supplies name and age; first keeps a row with empty keys
    // and count 0 from matching the initial values.
    if (!first && code == lastCode && date == lastDate && cnt == lastCnt) continue;
    first = false;
    lastCode = code, lastDate = date, lastCnt = cnt;
    ReportListEntry en;
    // "20240305" becomes "2024-03-05"; a shorter date is shown as stored.
    en.date = date.size() >= 8 ? date.left(4) + '-' + date.mid(4, 2) + '-' + date.mid(6, 2) : date;
    en.chartNo = code;
    en.name = Trim(q.Value(3).toString());
    en.ageSex = Trim(q.Value(4).toString());
    en.count = cnt;
    out.push_back(en);
  }
  return out;
}

std::optional<std::vector<CtlType>> Read_Ctltype() {
  auto db = RdOpen(Database::ReadOnly);
  if (!db) return std::nullopt;
  // A file whose table has no rows gives an empty vector, which a caller can tell from the nullopt
  // of a missing file.
  std::vector<CtlType> rows;
  Query q(*db, QStringLiteral("select ctlno, ctltext, ctlalign, ctlfontname, ctlfontsize, ctlfontitalic, ctlfontbold, "
                              "ctlfontunderline, ctlfontstrikethrough from ctltype order by ctlno"));
  while (q.Ok() && q.Next()) {
    CtlType t;
    t.no = q.Value(0).toInt();
    t.text = q.Value(1).toString();
    t.align = q.Value(2).toInt();
    t.font = RdFont_Read(q, 3);
    rows.push_back(t);
  }
  return rows;
}

bool Write_Ctltype(const std::vector<CtlType>& rows, QString* err) {
  DbError e;
  auto db = RdOpen(Database::ReadWrite, &e);
  if (!db) {
    if (e.Failed() && err) *err = e.text;
    return !e.Failed();
  }
  // all thirteen or none: a half-written layout would mix the clinic's and the defaults
  if (!db->Begin(&e) || !db->Exec(QStringLiteral("delete from ctltype"), {}, &e)) return RdFail(*db, e, err);
  // The table was emptied whole, not by ctlno, so rows must hold the complete layout: an element
  // left out is gone after the commit.
  for (const CtlType& t : rows) {
    QVariantList args{t.no, chknull(t.text), t.align};
    args << RdFontArgs(t.font);
    if (!db->Exec(QStringLiteral("insert into ctltype (ctlno, ctltext, ctlalign, ctlfontname, ctlfontsize, ctlfontitalic, "
                                 "ctlfontbold, ctlfontunderline, ctlfontstrikethrough) values (?,?,?,?,?,?,?,?,?)"),
                  args, &e))
      return RdFail(*db, e, err);
  }
  if (!db->Commit(&e)) return RdFail(*db, e, err);
  return true;
}

std::vector<std::pair<int, QString>> Read_Selitem() {
  std::vector<std::pair<int, QString>> out;
  auto db = RdOpen(Database::ReadOnly);
  if (!db) return out;
  Query q(*db, QStringLiteral("select sino, sitext from selitem order by sino"));
  while (q.Ok() && q.Next()) out.emplace_back(q.Value(0).toInt(), RTrim(q.Value(1).toString()));
  return out;
}

bool Write_Selitem(const QStringList& texts, QString* err) {
  DbError e;
  auto db = RdOpen(Database::ReadWrite, &e);
  if (!db) {
    if (e.Failed() && err) *err = e.text;
    return !e.Failed();
  }
  // Only the numbers about to be written are deleted: three texts replace sino 1 to 3 and leave 4
  // onward, and an empty list deletes nothing.
  if (!db->Begin(&e) || !db->Exec(QStringLiteral("delete from selitem where sino <= ?"), {int(texts.size())}, &e))
    return RdFail(*db, e, err);
  for (int i = 0; i < texts.size(); ++i)
    if (!db->Exec(QStringLiteral("insert into selitem (sino, sitext) values (?, ?)"), {i + 1, chknull(texts[i])}, &e))
      return RdFail(*db, e, err);
  if (!db->Commit(&e)) return RdFail(*db, e, err);
  return true;
}

}  // namespace qel
