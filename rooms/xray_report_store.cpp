/*
 * Keeps the x-ray reading reports, the orders belonging to them and the phrase collection in one
 * database file. A report and its order rows share the key chart number, exam date and number, so
 * saving and deleting change both tables inside one transaction. Readers open the file read-only
 * and answer an unopened file with an empty result; writers open it read-write and answer false.
 * The text helpers at the end bring strings into the form the tables hold.
 */
#include "rooms/xray_report_store.h"

#include <cmath>

#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The returned pointer owns the connection, so the file closes when the calling function returns.
// A null pointer means it could not be opened, and the callers test for that first.
std::unique_ptr<Database> XrayRep_OpenDb(bool write) {
  return Database::Open(XrayRep_Path(), write ? Database::ReadWrite : Database::ReadOnly);
}

// Fetches by column name, which lets each "select *" query on Report share it. The query must
// already stand on a row, that is, Next() has returned true.
XrayReportRow XrayRep_RowOf(const Query& q) {
  XrayReportRow r;
  r.chartNo = q.Value("ChartNO_T").toString();
  r.name = q.Value("Nm_T").toString();
  r.no = q.Value("No").toInt();
  r.doctor = q.Value("Dr_T").toString();
  r.findings = q.Value("Tx1").toString();
  r.ymd = q.Value("Ymd_T").toString();
  r.ymdDoc = q.Value("Ymd_Doc_T").toString();
  r.tm = q.Value("Tm_T").toString();
  r.tmDoc = q.Value("Tm_Doc_T").toString();
  return r;
}

// Whole numbers for the 16-bit quantity column; a fraction rounds half away from zero.
int XrayRep_DosOf(double dos) {
  // Rounding and range check happen while the value is still a double, because casting an
  // out-of-range double to int is undefined. 2.5 gives 3, -2.5 gives -3 and 40000 is held at
  // 32767.
  const double r = std::round(dos);
  return r > 32767 ? 32767 : r < -32768 ? -32768 : int(r);
}

}  // namespace

QString XrayRep_Path() {
  const QString s73 = Setting_XrayDb();
  // "X:\room\1234" becomes "X:\room\Xrayreport.mdb". The floor of 0 matters for a setting shorter
  // than four characters: left() with a negative length returns the whole string, which would then
  // stand in front of the file name.
  return s73.left(std::max<qsizetype>(0, s73.size() - 4)) + QStringLiteral("Xrayreport.mdb");
}

// max() over no rows is null and reads as 0, so 0 means no report for that day, or a file that did
// not open.
int XrayRep_MaxNo(const QString& chartNo, const QString& ymd) {
  auto db = XrayRep_OpenDb(false);
  if (!db) return 0;
  return db->Scalar(QStringLiteral("select max(\"No\") from Report where ChartNO_T = ? and Ymd_T = ?"), {chartNo, ymd})
      .toInt();
}

std::optional<XrayReportRow> XrayRep_Load(const QString& chartNo, const QString& ymd, int no) {
  auto db = XrayRep_OpenDb(false);
  if (!db) return std::nullopt;
  Query q(*db, QStringLiteral("select * from Report where ChartNO_T = ? and Ymd_T = ? and \"No\" = ?"));
  // Number 0, the default of an XrayReportRow, is turned into 1 in this read alone. Save, Delete
  // and Orders use the number exactly as passed.
  q.BindAll({chartNo, ymd, no == 0 ? 1 : no});
  if (!q.Next()) return std::nullopt;
  return XrayRep_RowOf(q);
}

// Sorted by exam date alone; the order of several reports of one day is left to the database.
std::vector<XrayReportRow> XrayRep_OfChart(const QString& chartNo) {
  std::vector<XrayReportRow> out;
  auto db = XrayRep_OpenDb(false);
  if (!db) return out;
  Query q(*db, QStringLiteral("select * from Report where ChartNO_T = ? order by Ymd_T"));
  q.BindAll({chartNo});
  while (q.Next()) out.push_back(XrayRep_RowOf(q));
  return out;
}

// Sorts by number downwards and takes the first row. The chart number is trimmed here because Save
// stores it trimmed; the other readers compare it as given.
std::optional<XrayReportRow> XrayRep_Latest(const QString& chartNo, const QString& ymd) {
  auto db = XrayRep_OpenDb(false);
  if (!db) return std::nullopt;
  Query q(*db, QStringLiteral("select * from Report where ChartNO_T = ? and Ymd_T = ? order by \"No\" desc"));
  q.BindAll({Trim(chartNo), ymd});
  if (!q.Next()) return std::nullopt;
  return XrayRep_RowOf(q);
}

// Settles the number, inserts or updates the report, rewrites its order rows and commits.
// *storedNo is written after the commit, so it keeps its old value whenever false is returned.
bool XrayRep_Save(const XrayReportRow& report, const std::vector<XrayOrderLine>& orders, bool fresh, int* storedNo) {
  auto db = XrayRep_OpenDb(true);
  if (!db) return false;
  // one report per chart number, date and number, whatever the installed file was made with; a file
  // that already holds duplicates keeps working without the key
  db->Exec(QStringLiteral("create unique index if not exists Report_Key on Report (ChartNO_T, Ymd_T, \"No\")"));
  const QString chartNo = Trim(report.chartNo);
  int no = report.no;
  // The transaction starts before the existence check, so the check, the choice of number and the
  // writes belong together, and a failure at any later step undoes all of them through fail().
  if (!db->Begin()) return false;
  auto fail = [&] {
    db->Rollback();
    return false;
  };
  DbError e;
  // The error is asked for separately because a failed count would otherwise read as 0 and send an
  // existing report down the insert path.
  const QVariant found = db->Scalar(
      QStringLiteral("select count(*) from Report where ChartNO_T = ? and Ymd_T = ? and \"No\" = ?"),
      {chartNo, report.ymd, no}, &e);
  if (e.Failed()) return fail();
  bool exists = found.toInt() > 0;
  if (exists && fresh) {
    // taken by another workstation since this report was opened: the next free number
    const QVariant max = db->Scalar(
        QStringLiteral("select max(\"No\") from Report where ChartNO_T = ? and Ymd_T = ?"), {chartNo, report.ymd}, &e);
    if (e.Failed()) return fail();
    // With numbers 1, 2 and 3 stored, a fresh report carrying 2 becomes 4 and is then inserted. A
    // report that is not fresh keeps its number and updates the stored row.
    no = max.toInt() + 1;
    exists = false;
  }
  // Trailing blanks go first, so findings made of blanks alone count as empty and are stored as
  // one space.
  const QString findings = Text_QuoteToBacktick(RTrim(report.findings));
  bool ok;
  if (!exists) {
    ok = db->Exec(QStringLiteral("insert into Report (ChartNO_T, Nm_T, \"No\", Dr_T, Tx1, Ymd_T, Ymd_Doc_T, Tm_T, Tm_Doc_T) "
                                 "values (?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {chartNo, Trim(report.name), no, Trim(report.doctor), findings, report.ymd, report.ymdDoc, report.tm,
                   report.tmDoc});
  } else {
    // The patient's name is not among the updated columns: Nm_T keeps what the insert wrote.
    ok = db->Exec(QStringLiteral("update Report set Dr_T = ?, Tx1 = ?, Ymd_T = ?, Ymd_Doc_T = ?, Tm_T = ?, Tm_Doc_T = ? "
                                 "where ChartNO_T = ? and Ymd_T = ? and \"No\" = ?"),
                  {Trim(report.doctor), findings, report.ymd, report.ymdDoc, report.tm, report.tmDoc, chartNo,
                   report.ymd, no});
  }
  if (!ok) return fail();
  // The order rows are replaced as a whole, so orders dropped from the report disappear and Row_i
  // runs from 1 without gaps.
  if (!db->Exec(QStringLiteral("delete from OdList where ChartNO_T = ? and Ymd_T = ? and \"No\" = ?"),
                {chartNo, report.ymd, no}))
    return fail();
  int row = 0;
  for (const XrayOrderLine& o : orders) {
    // Row_i keeps the caller's order, which XrayRep_Orders sorts by. Name and method are cut to 40
    // and 10 characters after trimming.
    if (!db->Exec(QStringLiteral("insert into OdList (ChartNO_T, Ymd_T, \"No\", Row_i, Order_T, Dos, Method) "
                                 "values (?, ?, ?, ?, ?, ?, ?)"),
                  {chartNo, report.ymd, no, ++row, Trim(o.name).left(40), XrayRep_DosOf(o.dos), Trim(o.method).left(10)}))
      return fail();
  }
  if (!db->Commit()) return fail();
  if (storedNo) *storedNo = no;
  return true;
}

// True means the transaction went through, even if no row matched the key; the number of deleted
// rows is not looked at.
bool XrayRep_Delete(const QString& chartNo, const QString& ymd, int no) {
  auto db = XrayRep_OpenDb(true);
  if (!db || !db->Begin()) return false;
  // The chain stops at the first failing step, and the rollback then brings back order rows
  // already deleted.
  if (!db->Exec(QStringLiteral("delete from OdList where ChartNO_T = ? and Ymd_T = ? and \"No\" = ?"), {chartNo, ymd, no}) ||
      !db->Exec(QStringLiteral("delete from Report where ChartNO_T = ? and Ymd_T = ? and \"No\" = ?"), {chartNo, ymd, no}) ||
      !db->Commit()) {
    db->Rollback();
    return false;
  }
  return true;
}

std::vector<XrayOrderLine> XrayRep_Orders(const QString& chartNo, const QString& ymd, int no) {
  std::vector<XrayOrderLine> out;
  auto db = XrayRep_OpenDb(false);
  if (!db) return out;
  // The columns are read by position below, so the select list must stay in the order name,
  // quantity, method.
  Query q(*db, QStringLiteral("select Order_T, Dos, Method from OdList where ChartNO_T = ? and Ymd_T = ? and \"No\" = ? "
                              "order by Row_i"));
  q.BindAll({chartNo, ymd, no});
  while (q.Next()) out.push_back({Trim(q.Value(0).toString()), q.Value(1).toDouble(), q.Value(2).toString()});
  return out;
}

std::vector<XrayPhrase> Phrase_All() {
  std::vector<XrayPhrase> out;
  auto db = XrayRep_OpenDb(false);
  if (!db) return out;
  Query q(*db, QStringLiteral("select * from SEL order by Gp, Code"));
  while (q.Next())
    out.push_back({q.Value("gp").toString(), q.Value("code").toString(), q.Value("Title").toString(),
                   q.Value("value").toString()});
  return out;
}

// gp and code together identify a phrase. The count decides between insert and update, and its
// error is checked so that a failed read is not taken for a new phrase.
bool Phrase_Save(const QString& code, const QString& gp, const QString& title, const QString& value) {
  auto db = XrayRep_OpenDb(true);
  if (!db) return false;
  DbError e;
  const int found = db->Scalar(QStringLiteral("select count(*) from Sel where gp = ? and code = ?"), {gp, code}, &e).toInt();
  if (e.Failed() || !db->Begin()) return false;
  const bool ok = found == 0
                      ? db->Exec(QStringLiteral("insert into Sel (gp, code, Title, value) values (?, ?, ?, ?)"),
                                 {Trim(gp), Trim(code), Trim(title), Trim(value)})
                      : db->Exec(QStringLiteral("update Sel set gp = ?, Title = ?, value = ? where gp = ? and code = ?"),
                                 {Trim(gp), Trim(title), Trim(value), gp, code});
  if (!ok || !db->Commit()) {
    db->Rollback();
    return false;
  }
  return true;
}

// Unlike XrayRep_Delete, this also returns false when the statement ran but no phrase matched.
bool Phrase_Delete(const QString& code, const QString& gp) {
  auto db = XrayRep_OpenDb(true);
  if (!db) return false;
  if (!db->Exec(QStringLiteral("delete from Sel where gp = ? and code = ?"), {LTrim(gp), LTrim(code)})) return false;
  return db->Changes() > 0;
}

// "it's" becomes "it''s". The four extra characters reserved only save a reallocation for texts
// with few quotes; the string grows beyond that by itself.
QString ReplaceSingleQuotation(const QString& text) {
  QString out;
  out.reserve(text.size() + 4);
  for (const QChar c : text) {
    out += c;
    if (c == QLatin1Char('\'')) out += c;
  }
  return Trim(out);
}

// "it's" becomes "it`s". The length stays the same, except that an empty text turns into one
// space.
QString Text_QuoteToBacktick(const QString& text) {
  if (text.isEmpty()) return QStringLiteral(" ");
  QString out = text;
  out.replace(QLatin1Char('\''), QLatin1Char('`'));
  return out;
}

}  // namespace qel
