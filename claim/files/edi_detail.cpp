/*
 * Collects the specific-detail notes of one statement from the fee, diagnosis and memo grids, the
 * stored memos and the approvals, then writes them as EDI or diskette records. EdiDetail_Gather
 * builds the rows, EdiDetail_Sort orders them, and a writer skips blank rows and repeated
 * neighbours, so the calls have to come in that order. Texts are formatted before their note code
 * is settled, so cuts and bad numbers wait in Dt_Unnamed and Dt_BadValue until a code is named.
 * The named results lie in EdiDetail_Cuts and EdiDetail_BadNumber, which the caller checks after
 * gathering and before writing.
 */
#include "claim/files/edi_detail.h"

#include <QFileInfo>
#include <QRegularExpression>
#include <algorithm>
#include <map>
#include <memory>

#include "claim/claim_run.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/code_helpers.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_conditions.h"
#include "fee/claim_list.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// cuts of the texts made since the last row was added: their code is not known yet
std::vector<RecordCut> Dt_Unnamed;
QString X(int n, const QString &v) { return EdiDetail_X(n, v); }
// The first number part of the statement's notes that is no number, until the gathering names its code.
QString Dt_BadValue;
// Remembers the first value that is no number. An empty one is kept as a single space, because an
// empty Dt_BadValue means that nothing wrong was found.
QString N9(int n, const QString &v) {
  if (Dt_BadValue.isEmpty() && !EdiField_IsNumber(v)) Dt_BadValue = v.isEmpty() ? QStringLiteral(" ") : v;
  return EdiField_Format(QStringLiteral("9"), QString::number(n), v);
}
// Names the code of a number part found wrong since the last call.
void Dt_NoteBad(const QString &code) {
  // Only the first bad number of a statement is reported. The pending value is cleared in any
  // case, so it cannot be blamed on the next code.
  if (!Dt_BadValue.isEmpty() && EdiDetail_BadNumber.isEmpty()) EdiDetail_BadNumber = code + QStringLiteral(" = ") + Dt_BadValue;
  Dt_BadValue.clear();
}
// A missing grid or a row past its end reads as empty text, which lets the loops below test cells
// without checking the grid first.
QString Dt_Cell(Spread *g, int r, int c) { return g && r <= g->MaxRows() ? Trim(g->GetText(r, c)) : QString(); }

// Compares as text, so the bounds hold only for values of the same length as lo and hi.
bool In(const QString &v, const char *lo, const char *hi) { return v >= QLatin1String(lo) && v <= QLatin1String(hi); }

// "?, ?, ?" for n bound values
QString Marks(size_t n) {
  QStringList m;
  for (size_t i = 0; i < n; ++i) m << QStringLiteral("?");
  return m.join(QStringLiteral(", "));
}

// The reason a memo or approval database could not be read, for the run's list of statements.
void Detail_ReadFailed(QString *error, const QString &path, const QString &text) {
  // The first failure is kept; later ones do not overwrite it.
  if (error && error->isEmpty()) *error = QStringLiteral("%1: %2").arg(path, text);
}

struct Gatherer {
  std::vector<EdiMemoRow> rows;
  void Add(const QString &level, const QString &line, const QString &code, const QString &text,
           const QString &issue = QString()) {
    // Cuts made while the text was built are still unnamed here, and this is the first point where
    // their code is known. The arguments are evaluated before the call, so a cut by X() in the
    // same statement is included.
    EdiDetail_NameCuts(code);
    // The sequence number counts from 1 in order of arrival and is the last key of the sort.
    rows.push_back({level, line, code, text, int(rows.size()) + 1, issue});
  }
};

}  // namespace

QString EdiDetail_X(int n, const QString &v) {
  // The width is measured in record bytes, not characters, so a Korean text can be cut although
  // its character count fits.
  const int bytes = Record_TextBytes(v);
  if (bytes > n) Dt_Unnamed.push_back({QStringLiteral("특정내역"), QString(), bytes, n});
  return EdiField_Format(QStringLiteral("X"), QString::number(n), v);
}

// Both lists are emptied, since a cut left pending by an earlier statement would be named after
// this one's first code.
void EdiDetail_CutsStart() {
  Dt_Unnamed.clear();
  EdiDetail_Cuts.clear();
}

void EdiDetail_NameCuts(const QString &code) {
  // All pending cuts get the same code, which is right only if this runs before the text of the
  // next note is built.
  for (RecordCut &c : Dt_Unnamed) {
    c.field = code;
    EdiDetail_Cuts.push_back(std::move(c));
  }
  Dt_Unnamed.clear();
}

// Which written treatment lines a memo code attaches to; code is characters 26
// to 34 of the line.
bool EdiDetail_CodeMatches(const QString &memoCode, const QString &lineCode) {
  const QString c5 = lineCode.left(5), c2 = lineCode.left(2);
  // JS003 and JS004 share these four prefixes and differ in the sixth character of the line code,
  // "1" or "2".
  const bool ab =
      c2 == QLatin1String("AB") || c2 == QLatin1String("AG") || c2 == QLatin1String("AJ") || c2 == QLatin1String("AK");
  if (memoCode == QLatin1String("JS001"))
    return In(c5, "L1211", "L1215") || In(c5, "L1221", "L1225") || c5 == QLatin1String("L7990");
  if (memoCode == QLatin1String("JS003")) return ab && lineCode.mid(5, 1) == QLatin1String("1");
  if (memoCode == QLatin1String("JS004")) return ab && lineCode.mid(5, 1) == QLatin1String("2");
  if (memoCode == QLatin1String("JT003")) return c2 == QLatin1String("AJ");
  if (memoCode == QLatin1String("JT004")) return c2 == QLatin1String("AJ") && lineCode.mid(4, 1) == QLatin1String("1");
  // The length test is needed because In() compares text: the four characters "R314" would fall
  // between "R3131" and "R3148".
  if (memoCode == QLatin1String("JT005"))
    return c5.size() == 5 && (In(c5, "R3131", "R3148") || In(c5, "R4351", "R4358") || In(c5, "R4361", "R4362") ||
                              c5 == QLatin1String("R4380") || In(c5, "R4507", "R4510") || In(c5, "R4514", "R4520") ||
                              In(c5, "R5001", "R5002"));
  return false;
}

// The text of a statement memo by its code; inpatient chooses MT003's flag.
QString EdiDetail_MemoText(const EdiAskMemo &m, const QString &code, bool inpatient) {
  // Parts are joined in the fixed layout of each code. A number part that is no number stays in
  // Dt_BadValue, so the caller has to call Dt_NoteBad with the same code directly afterwards.
  const QString m1 = Trim(m.memo[0]), m2 = Trim(m.memo[1]), m3 = Trim(m.memo[2]);
  const QString s = QStringLiteral("/");
  if (code == QLatin1String("MS004")) return N9(4, m1);
  // The first memo field is used twice, once with the second field and once with the third, giving
  // two joined parts of 8 and 4 places around the slash.
  if (code == QLatin1String("MS005")) return X(8, m1) + X(4, m2) + s + X(8, m1) + X(4, m3);
  if (code == QLatin1String("MT003")) return N9(8, m1) + s + (inpatient ? QStringLiteral("1") : QStringLiteral("2"));
  if (code == QLatin1String("MT004")) return X(8, m1).toUpper();
  if (code == QLatin1String("MT005")) return X(13, m1);
  if (code == QLatin1String("MT015")) return N9(2, m1.left(2));
  if (code == QLatin1String("MS009")) return N9(1, m1) + s + N9(2, m2) + s + N9(2, m3);
  // The three fields are joined without a separator and cut as one text of 700 bytes.
  if (code == QLatin1String("MX999")) return X(700, m1 + m2 + m3);
  if (code == QLatin1String("JS001")) return N9(13, m1) + s + N9(6, m2) + s + X(20, m3);
  if (code == QLatin1String("JS003") || code == QLatin1String("JS004")) return Trim(m.ymd) + X(4, m1);
  if (code == QLatin1String("JT003")) return X(8, m1) + s + X(8, m2);
  if (code == QLatin1String("JT004")) return N9(2, m1) + s + N9(4, m2);
  if (code == QLatin1String("JT005")) return N9(2, m1) + s + N9(2, m2);
  // Codes without a layout return the first field as typed; their length is limited when the row
  // is added.
  return m1;
}

std::vector<EdiAskMemo> EdiDetail_ReadMemos(const QString &path, const QString &chartNo,
                                            const std::vector<QString> &dates, bool period, const QString &from,
                                            const QString &to, bool withSau, QString *error) {
  std::vector<EdiAskMemo> memos;
  // A missing path or file means there are no memos and is no error. A file that exists but cannot
  // be opened does set the error.
  if (path.isEmpty() || !QFileInfo::exists(Path_Local(path))) return memos;
  // Without a period and without dates the IN list would have no marks, so the query is not built
  // at all.
  if (!period && dates.empty()) return memos;
  DbError dbErr;
  auto db = Database::Open(path, Database::ReadOnly, &dbErr);
  if (!db) {
    Detail_ReadFailed(error, path, dbErr.text);
    return memos;
  }
  QString sql = QStringLiteral("SELECT * FROM ask_memo WHERE chartno_t = ?");
  // The values are bound by position: the chart number first, then either the two ends of the
  // period or one value for each mark.
  QVariantList args{chartNo};
  if (period) {
    sql += QStringLiteral(" AND ymd_t >= ? AND ymd_t <= ?");
    args << from << to;
  } else {
    sql += QStringLiteral(" AND ymd_t IN (") + Marks(dates.size()) + QStringLiteral(")");
    for (const QString &d : dates) args << d;
  }
  sql += QStringLiteral(" ORDER BY ymd_t");
  Query q(*db, sql);
  if (!q.Ok()) {
    Detail_ReadFailed(error, path, q.Error().text);
    return memos;
  }
  q.BindAll(args);
  // The pair is tried first, so a Windows line end becomes one blank and not two.
  static const QRegularExpression breaks(QStringLiteral("\r\n|\r|\n"));
  // The column is looked up by name first, because a memo table may lack it; the text then stays
  // empty.
  const bool hasSau = withSau && q.ColumnIndex(QStringLiteral("sau")) >= 0;
  while (q.Next()) {
    EdiAskMemo m;
    m.ymd = Trim(q.Value(QStringLiteral("ymd_t")).toString());
    m.code = q.Value(QStringLiteral("memocode_t")).toString();
    // Fields memo1_t to memo7_t go to places 0 to 6, so memo[6] is the seventh field.
    for (int i = 0; i < 7; ++i) m.memo[size_t(i)] = q.Value(QStringLiteral("memo%1_t").arg(i + 1)).toString();
    if (hasSau) m.sau = q.Value(QStringLiteral("sau")).toString().replace(breaks, QStringLiteral(" "));
    memos.push_back(std::move(m));
  }
  if (q.Error().Failed()) {
    Detail_ReadFailed(error, path, q.Error().text);
    // A read that breaks off returns no memos at all, so half a list cannot pass for a full one.
    memos.clear();
  }
  return memos;
}

std::vector<EdiApproval> EdiDetail_ReadApprovals(const QString &path, const QString &chartNo,
                                                 const std::vector<QString> &dates, QString *error) {
  std::vector<EdiApproval> out;
  // As with the memos, a missing file gives an empty result without an error.
  if (dates.empty() || path.isEmpty() || !QFileInfo::exists(Path_Local(path))) return out;
  DbError dbErr;
  auto db = Database::Open(path, Database::ReadOnly, &dbErr);
  if (!db) {
    Detail_ReadFailed(error, path, dbErr.text);
    return out;
  }
  Query q(*db, QStringLiteral("SELECT ymd, tjcode, Ret_cfhcCfrNO FROM "
                              "M3Approval WHERE code = ? AND ymd IN (") +
                   Marks(dates.size()) + QStringLiteral(") ORDER BY ymd"));
  if (!q.Ok()) {
    Detail_ReadFailed(error, path, q.Error().text);
    return out;
  }
  QVariantList args{chartNo};
  for (const QString &d : dates) args << d;
  q.BindAll(args);
  while (q.Next()) out.push_back({q.Value(0).toString(), q.Value(1).toString(), q.Value(2).toString()});
  if (q.Error().Failed()) {
    Detail_ReadFailed(error, path, q.Error().text);
    // Approvals read before the failure are dropped; the caller learns of it from the error text.
    out.clear();
  }
  return out;
}

// Builds one part per doctor, the licence number followed by a two-digit count, joined with
// slashes. Licence "1234" with 7 gives "00123407".
QString ExamList_DoctorText(const QString &path, const QString &yyyymm, const QString &week, QString *error) {
  if (path.isEmpty() || !QFileInfo::exists(Path_Local(path))) return {};
  DbError dbErr;
  auto db = Database::Open(path, Database::ReadOnly, &dbErr);
  if (!db) {
    Detail_ReadFailed(error, path, dbErr.text);
    return {};
  }
  // The key is matched by its beginning: month, "^" and one week character. An empty week counts
  // as "0".
  const QString prefix =
      yyyymm + QStringLiteral("^") + Left(Trim(week).isEmpty() ? QStringLiteral("0") : Trim(week), 1);
  Query q(*db, QStringLiteral("SELECT Id, Gb1, code FROM list WHERE substr([Key], 1, ?) = ? ORDER BY code"));
  q.BindAll({prefix.size(), prefix});
  // Doctors without a licence number are collected instead of stopping at the first, so the
  // message can name them all.
  QStringList parts, unnumbered;
  while (q.Next()) {
    QString licence = Trim(q.Value(0).toString());
    // a doctor without a licence number would go to the insurer as bare days: the statement waits
    if (licence.isEmpty()) {
      unnumbered << Trim(q.Value(2).toString());
      continue;
    }
    // the licence number fills its six places, as a number field does
    if (licence.size() < 6 && std::all_of(licence.cbegin(), licence.cend(), [](QChar c) { return c.isDigit(); }))
      licence = licence.rightJustified(6, QLatin1Char('0'));
    parts << licence + QStringLiteral("%1").arg(q.Value(1).toInt(), 2, 10, QLatin1Char('0'));
  }
  // Looked at after the loop, since a failed query yields no rows and would otherwise look like an
  // empty list.
  if (!q.Ok() || q.Error().Failed()) {
    Detail_ReadFailed(error, path, q.Error().text);
    return {};
  }
  if (!unnumbered.isEmpty()) {
    Detail_ReadFailed(error, path, QStringLiteral("면허번호가 없는 의사: ") + unnumbered.join(QStringLiteral(", ")));
    return {};
  }
  return parts.join(QStringLiteral("/"));
}

// Rows are added source by source; the sort decides the final order. The record writer must have
// filled fee column 29 before, because notes on a treatment line take their line number from
// there.
std::vector<EdiMemoRow> EdiDetail_Gather(const EdiStmt &st, const EdiStmtNotes &notes, const EdiDetailInput &in,
                                         Spread *out, int firstTreatRow, int lastTreatRow) {
  Gatherer G;
  EdiDetail_CutsStart();
  // Clears what a previous statement left, as these variables outlive the call.
  Dt_BadValue.clear();
  EdiDetail_BadNumber.clear();
  Spread *fee = st.fee;
  Spread *dis = st.dis;
  const int feeRows = fee ? fee->MaxRows() : 0;
  const QString one = QStringLiteral("1"), two = QStringLiteral("2");

  // rows the fee engine left in the window's memo grid come first
  for (int r = 1; st.memo && r <= st.memo->MaxRows(); ++r)
    if (!Dt_Cell(st.memo, r, 3).isEmpty())
      G.Add(Dt_Cell(st.memo, r, 1), Dt_Cell(st.memo, r, 2), Dt_Cell(st.memo, r, 3), st.memo->GetText(r, 4), Dt_Cell(st.memo, r, 6));

  // the treatment lines with their line numbers, in fee-grid order
  for (int r = 2; r <= feeRows; ++r) {
    // An empty column 29 means that no record was written for this fee row, so there is nothing to
    // attach a note to.
    const QString line = Dt_Cell(fee, r, 29);
    if (line.isEmpty()) continue;
    const QString c24 = Dt_Cell(fee, r, 24);
    if (!c24.isEmpty()) G.Add(two, line, QStringLiteral("JS002"), X(700, c24));
    const QString sec = Dt_Cell(fee, r, 6);
    // The two claim media accept JT001 for different sections: the diskette list has "S" where the
    // other has "C" and "M".
    static const QStringList jt001{"01", "05", "06", "08", "09", "10", "C", "M"};
    static const QStringList jt001Disk{"01", "05", "06", "08", "09", "10", "S"};
    const QString c20 = Dt_Cell(fee, r, 20);
    if ((in.disk ? jt001Disk : jt001).contains(sec) && c20.size() > 1 && c20.left(1) <= QLatin1String("3")) {
      // The first character of column 20 only decides whether the note applies, up to "3"; the
      // rest is expanded. One closing slash is removed.
      QString t = Condition_Expand(c20.mid(1));
      if (t.endsWith('/')) t.chop(1);
      G.Add(two, line, QStringLiteral("JT001"), X(700, t));
    }
  }

  // MT008, MT020
  if (st.yyyymm >= QLatin1String("200511") && st.group == 2 && in.listRow == 1 && !in.doctorText.isEmpty())
    G.Add(one, QString(), QStringLiteral("MT008"), in.doctorText);
  if (in.qelAsk && in.mt020Count > 0)
    G.Add(one, QString(), QStringLiteral("MT020"), N9(2, QString::number(in.mt020Count)));
  Dt_NoteBad(QStringLiteral("MT020"));
  // MS001, MS002: a value of 0 writes nothing
  for (const auto &[row, code] : {std::pair{117, "MS001"}, std::pair{118, "MS002"}}) {
    // A 0 or an empty cell still adds a row, but with empty text, which both writers pass over. N9
    // is not called then, so an empty cell is not reported as a bad number.
    const QString v = Dt_Cell(fee, row, 2);
    G.Add(one, QString(), QLatin1String(code), Val(v) == 0 ? QString() : N9(3, v));
    Dt_NoteBad(QLatin1String(code));
  }
  G.Add(one, QString(), QStringLiteral("MT001"), X(1, notes.caseCode));
  for (int k = 1; k <= 12 && dis; ++k) {
    const QString sp = Dt_Cell(dis, k, 8);
    if (!sp.isEmpty()) G.Add(one, QString(), QStringLiteral("MT002"), X(4, sp.toUpper()));
  }
  // JS009 of material lines
  if (notes.material)
    for (int r = 2; r <= feeRows; ++r) {
      // The first row without a kind ends the walk.
      const QString kind = Dt_Cell(fee, r, 8);
      if (kind.isEmpty()) break;
      const QString c12 = Dt_Cell(fee, r, 12);
      if (kind == two && !c12.isEmpty()) G.Add(two, Dt_Cell(fee, r, 29), QStringLiteral("JS009"), X(700, c12));
    }
  // memo ("MO") and "TJ" lines of the fee grid
  for (int r = 2; r <= feeRows; ++r) {
    const QString sec = Dt_Cell(fee, r, 6);
    if (sec.isEmpty()) break;
    const QString raw12 = fee->GetText(r, 12);
    const QString c12 = Trim(raw12);
    if (sec == QLatin1String("MO")) {
      // A memo is left out if it contains the night word and has dashes as its fifth and eighth
      // characters, the shape of yyyy-mm-dd at the start.
      const bool night = c12.contains(QStringLiteral("심야")) && c12.mid(4, 1) == QLatin1String("-") &&
                         c12.mid(7, 1) == QLatin1String("-");
      if (!c12.isEmpty() && !c12.startsWith(QLatin1String("F,")) && !night)
        G.Add(one, QString(), QStringLiteral("MX999"), X(700, c12));
      continue;
    }
    if (sec != QLatin1String("TJ")) continue;
    // The item and the exact length together choose the code: item 1 with 12 characters gives
    // JS010, items 2 and 3 with 11 give JT002, and items 5 to 8 with 17 give JS005 to JS008. Other
    // lines are passed over.
    const int item = int(Val(Dt_Cell(fee, r, 7)));
    QString code, text;
    if (item == 1 && c12.size() == 12) {
      code = QStringLiteral("JS010");
      text = X(12, c12);
    } else if ((item == 2 || item == 3) && c12.size() == 11) {
      code = QStringLiteral("JT002");
      // The first two characters are replaced by a department, so the same nine characters appear
      // twice, once behind dept1 and once behind deptOther.
      text = notes.dept1 + c12.mid(2, 9) + QStringLiteral("/") + notes.deptOther + c12.mid(2, 9);
    } else if (item >= 5 && item <= 8 && c12.size() == 17) {
      code = QStringLiteral("JS00%1").arg(item);
      text = c12;
    }
    if (code.isEmpty()) continue;
    const QString c10 = Dt_Cell(fee, r, 10), c11 = Dt_Cell(fee, r, 11);
    // The note goes to the first earlier fee row with the same columns 10 and 11. If there is none
    // before a blank section, the note is dropped.
    for (int t = 2; t < r; ++t) {
      if (Dt_Cell(fee, t, 6).isEmpty()) break;
      if (Dt_Cell(fee, t, 10) == c10 && Dt_Cell(fee, t, 11) == c11) {
        G.Add(two, Dt_Cell(fee, t, 29), code, text);
        break;
      }
    }
  }
  // diagnosis names with a parenthesis
  for (int k = 1; k <= 12 && dis; ++k) {
    const QString name = Dt_Cell(dis, k, 2);
    if (name.contains('(')) G.Add(one, QString(), QStringLiteral("MX999"), X(700, name));
  }
  // medical-aid approvals
  if ((st.group == 3 || st.group == 4) && st.startYmd >= QLatin1String("20070701"))
    for (const EdiApproval &a : in.approvals) {
      const QString cfr = Trim(a.cfrNo), tj = Trim(a.tjCode);
      // Of a 23-character number the first 10 are left off and the last 13 are written. Other
      // lengths add no row.
      if (cfr.size() == 23) G.Add(one, QString(), QStringLiteral("MT019"), cfr.mid(10));
      if (tj.size() == 4) G.Add(one, QString(), QStringLiteral("MT018"), tj.toUpper());
    }

  // the written treatment lines: line number (21 to 24) and code (26 to 34)
  std::vector<std::pair<QString, QString>> written;
  // Only this statement's treatment records are read back. With no such record firstTreatRow is 0,
  // the loop does not run and nothing can be attached.
  for (int r = firstTreatRow; out && r > 0 && r <= lastTreatRow && r <= out->MaxRows(); ++r) {
    const QString l = out->GetText(r, st.group);
    // the line number (EDI 21 to 24, diskette record number 14 to 17) and the code (26 to 34, 28 to 36)
    if (in.disk)
      written.emplace_back(QString::number(int(Val(l.mid(13, 4)))), Trim(l.mid(27, 9)));
    else
      written.emplace_back(QString::number(int(Val(l.mid(20, 4)))), Trim(l.mid(25, 9)));
  }
  // Adds one row for every written line whose code fits, so one memo can give several notes. The
  // result tells whether there was at least one.
  auto attach = [&](const QString &code, const QString &text) {
    bool any = false;
    for (const auto &[line, c] : written)
      if (EdiDetail_CodeMatches(code, c)) {
        G.Add(two, line, code, X(700, text));
        any = true;
      }
    return any;
  };

  // statement memos
  // MT003's flag: EDI by an inpatient statement, diskette by memos taken by period
  const bool inp = in.disk ? st.periodMemo : !Edi_IsOutpatient(st.list ? Dt_Cell(st.list, st.row, 3) : QString());
  // Stays false if a JS001 memo exists but fits no written line, and the fee grid's values are
  // then tried below.
  bool js001Matched = false;
  for (const EdiAskMemo &m : in.memos) {
    QString code = Trim(m.code).toUpper();
    // Cut to five characters, so a longer code that begins with "JT011" is treated as JT011.
    if (in.qelAsk) code = code.left(5);
    const QString m1 = Trim(m.memo[0]), m7 = Trim(m.memo[6]);
    if (code == QLatin1String("MT017") || (in.qelAsk && code == QLatin1String("JT011"))) {
      // without the prescription of that date: the first matching fee line gets
      // the text
      const bool jt011 = code == QLatin1String("JT011");
      const QString text =
          jt011 ? X(400, Trim(m.sau)) : X(1, Trim(m.memo[1])) + QStringLiteral("/") + X(200, Trim(m.memo[2]));
      // An MT017 memo is written under the code JT010, and a JT011 memo keeps its own.
      const QString tag = jt011 ? QStringLiteral("JT011") : QStringLiteral("JT010");
      const bool listed = std::find(in.psDates.begin(), in.psDates.end(), Trim(m.ymd)) != in.psDates.end();
      // The issue number is asked for only if the memo's date is among the prescription dates; an
      // empty answer skips the search of the prescription grid.
      const QString issue = listed && in.psIssue ? Trim(in.psIssue(Trim(m.ymd))) : QString();
      if (!issue.isEmpty() && st.ps) {
        QString prev;
        // Counts the lines with a code within one date and restarts when the date changes. It is
        // raised before the issue is compared, so lines of other issues on that date count as
        // well.
        int counter = 0;
        for (int r = 1; r <= st.ps->MaxRows(); ++r) {
          const QString date = Dt_Cell(st.ps, r, 1);
          if (Dt_Cell(st.ps, r, 6).isEmpty()) continue;
          if (date != prev) counter = 0;
          prev = date;
          ++counter;
          if (date + Dt_Cell(st.ps, r, 2) != issue) continue;
          // JT011 needs the seventh memo field and compares it with column 10. The other memo
          // falls back to comparing codes when that field is empty, without regard to case.
          const bool hit = jt011 ? !m7.isEmpty() && Dt_Cell(st.ps, r, 10) == m7
                                 : (m7.isEmpty() ? Dt_Cell(st.ps, r, 6).toUpper() == m1.toUpper()
                                                 : Dt_Cell(st.ps, r, 10).toUpper() == m7.toUpper());
          if (hit) {
            G.Add(QStringLiteral("3"), in.disk ? Dt_Cell(st.ps, r, 14) : QString::number(counter), tag, text,
                  X(13, issue));
            break;
          }
        }
      }
      // This search does not depend on the one above: a memo that found its prescription line can
      // also give a note on a fee line.
      for (int r = 2; r <= feeRows; ++r) {
        // Ends at the first row without a kind, so fee rows behind a gap are not searched.
        if (Dt_Cell(fee, r, 8).isEmpty()) break;
        bool hit;
        if (jt011)
          hit = !m7.isEmpty() && Dt_Cell(fee, r, 11) == m7;
        else if (in.disk)  // the diskette compares the codes in upper case
          hit = Val(Dt_Cell(fee, r, 14)) > 1 && (m7.isEmpty() ? Dt_Cell(fee, r, 10).toUpper() == m1.toUpper()
                                                           : Dt_Cell(fee, r, 11).toUpper() == m7.toUpper());
        else
          hit = Val(Dt_Cell(fee, r, 14)) > 1 && (m7.isEmpty() ? Dt_Cell(fee, r, 10) == m1 : Dt_Cell(fee, r, 11) == m7);
        if (hit) {
          G.Add(two, Dt_Cell(fee, r, 29), tag, text);
          break;
        }
      }
      continue;
    }
    const QString text = EdiDetail_MemoText(m, code, inp);
    // Directly after the text is built, so that a bad number is reported under the code it belongs
    // to.
    Dt_NoteBad(code);
    // Codes beginning with "M" concern the whole statement and carry no line number.
    if (code.startsWith('M')) {
      if (!text.isEmpty()) G.Add(one, QString(), code, X(700, text));
      continue;
    }
    // Codes outside this list, other than those handled above, add no row.
    static const QStringList lineCodes{"JS001", "JS003", "JS004", "JT003", "JT004", "JT005"};
    if (lineCodes.contains(code)) {
      const bool any = attach(code, text);
      if (code == QLatin1String("JS001") && any) js001Matched = true;
    }
  }
  // the fee grid's JS001 when no memo gave one
  if (!js001Matched) {
    // Row 69 comes before row 68 in the text. If one of the three is filled, both number parts are
    // checked, so an empty one beside a filled one can be reported as wrong.
    const QString a = Dt_Cell(fee, 69, 2), b = Dt_Cell(fee, 68, 2), c = Dt_Cell(fee, 70, 2);
    if (!a.isEmpty() || !b.isEmpty() || !c.isEmpty())
      attach(QStringLiteral("JS001"), N9(13, a) + QStringLiteral("/") + N9(6, b) + QStringLiteral("/") + X(20, c));
    Dt_NoteBad(QStringLiteral("JS001"));
  }
  // The rows are a member of a local object, which the language would copy without the move.
  return std::move(G.rows);
}

// Continues the statement's own record and line numbers through the two pointers, which must not
// be null.
bool EdiDetail_WriteDisk(ClaimRecordGrids &grids, const DiskDetailArgs &a, const std::vector<EdiMemoRow> &rows) {
  Spread *g = grids.DiskSpread(624);
  QString lastCode, lastText;
  for (const EdiMemoRow &m : rows) {
    if (Trim(m.text).isEmpty()) continue;
    // Drops a repeat of the row just written, and only if it has no line number. The same text on
    // two treatment lines is written twice.
    if (m.line.isEmpty() && m.code == lastCode && m.text == lastText) continue;
    g->SetText(1, 4, Setting_InstitutionNo());
    g->SetText(2, 4, a.serial);
    g->SetText(3, 4, QString::number(++*a.recordNo));
    g->SetText(4, 4, QStringLiteral("8"));
    g->SetText(6, 4, m.level);
    g->SetText(7, 4, m.issue);
    g->SetText(8, 4, m.line);
    g->SetText(9, 4, m.code);
    g->SetText(10, 4, m.text);
    // Raised before the attempt, so that on a refusal the caller's counter covers this row and it
    // is cleared with the others.
    ++*a.lineNo;
    if (!grids.DiskText(624, a.group, *a.lineNo)) return false;
    // Reached only after an accepted line; on a refusal Disk_Write clears the set.
    grids.DiskSpread_Clear(624);
    lastCode = m.code;
    lastText = m.text;
  }
  return true;
}

void EdiDetail_Sort(std::vector<EdiMemoRow> &rows) {
  // Orders by level, line number, code and arrival. Lines compare as numbers, so 9 comes before
  // 10, which a text comparison would turn round.
  std::stable_sort(rows.begin(), rows.end(), [](const EdiMemoRow &a, const EdiMemoRow &b) {
    if (a.level != b.level) return a.level < b.level;
    const int la = int(Val(a.line)), lb = int(Val(b.line));
    if (la != lb) return la < lb;
    if (a.code != b.code) return a.code < b.code;
    return a.seq < b.seq;
  });
}

bool EdiDetail_WriteEdi(ClaimRecordGrids &grids, EdiStmt &st, const std::vector<EdiMemoRow> &rows) {
  Spread *g = grids.EdiSpread(625);
  QString lastCode, lastText;
  for (const EdiMemoRow &m : rows) {
    if (Trim(m.text).isEmpty()) continue;
    // Here the level decides, where the diskette writer looks at the empty line number.
    if (m.level == QLatin1String("1") && m.code == lastCode && m.text == lastText) continue;
    g->SetText(1, 4, st.yyyymm + st.ediNo);
    g->SetText(2, 4, QString::number(st.row));
    g->SetText(3, 4, QStringLiteral("E"));
    g->SetText(4, 4, m.level);
    g->SetText(5, 4, m.issue);
    g->SetText(6, 4, m.line);
    g->SetText(7, 4, m.code);
    g->SetText(8, 4, m.text);
    if (!grids.EDIText_Clear(625, st.group, st.nextLine)) return false;
    // Moves on only after the line was accepted, so a refused row leaves the counter pointing at
    // itself.
    ++st.nextLine;
    lastCode = m.code;
    lastText = m.text;
  }
  return true;
}

namespace {

// The statement's memos and approvals of the run, read from the memo database
// and M3Approval.
EdiDetailInput Run_Input(const EdiStmt &st) {
  // Reads everything the notes need before any detail is written. A failed read leaves its text in
  // in.error, which the callers turn into a refusal of the statement.
  EdiDetailInput in;
  std::vector<QString> dates;
  for (int d = 1; d <= 31; ++d)
    if (st.days[size_t(d)]) dates.push_back(st.yyyymm + QStringLiteral("%1").arg(d, 2, 10, QLatin1Char('0')));
  const QString memoPath = Setting_ClaimDb() + QStringLiteral("_memo.mdb");
  in.memos = EdiDetail_ReadMemos(memoPath, st.chartNo, dates, st.periodMemo, Ask_Run.Stmt_From, Ask_Run.Stmt_To,
                                 Claim_FormOfBuild() == ClaimForm::F066, &in.error);
  in.mt020Count = Ask_Mt020Days;
  const int number = st.serial > 0 ? st.serial : st.row;
  // The doctors' text belongs to the first statement of group 2 alone, so the database is opened
  // for that one only.
  if (st.group == 2 && number == 1 && st.yyyymm >= QLatin1String("200511") && !Db_Folder.isEmpty())
    in.doctorText = ExamList_DoctorText(Db_Folder + QStringLiteral("\\ExamList.mdb"), st.yyyymm, Ask_Week, &in.error);
  if (Claim_FormOfBuild() == ClaimForm::F066 && st.ps) {
    for (int r = 1; r <= st.ps->MaxRows(); ++r) {
      const QString d = Dt_Cell(st.ps, r, 1);
      if (!d.isEmpty() && std::find(in.psDates.begin(), in.psDates.end(), d) == in.psDates.end())
        in.psDates.push_back(d);
    }
    // The issue numbers the notes ask for (MT017 and JT011 memos of a prescription date), read here so
    // that a prescription database that is there but unread stops the statement.
    auto issues = std::make_shared<std::map<QString, QString>>();
    for (const EdiAskMemo &m : in.memos) {
      const QString code = Trim(m.code).toUpper().left(5), ymd = Trim(m.ymd);
      if (code != QLatin1String("MT017") && code != QLatin1String("JT011")) continue;
      if (issues->count(ymd) || std::find(in.psDates.begin(), in.psDates.end(), ymd) == in.psDates.end()) continue;
      // The entry is created empty before the file is tried, so a second memo of the same date
      // does not read the database again, even if the first attempt found nothing.
      QString &issue = (*issues)[ymd];
      // Characters 3 to 6 of yyyymmdd are the two-digit year and the month, so each month has its
      // own file.
      const QString path = Setting_PrescriptionDb() + Mid(ymd, 3, 4) + QStringLiteral(".mdb");
      // A missing month file leaves the issue empty and is no error, unlike a file that fails to
      // open.
      if (ymd.size() != 8 || !QFileInfo::exists(Path_Local(path))) continue;
      DbError dbErr;
      auto db = Database::Open(path, Database::ReadOnly, &dbErr);
      if (!db) {
        Detail_ReadFailed(&in.error, path, dbErr.text);
        continue;
      }
      Query q(*db, QStringLiteral("SELECT ymd, seq FROM pshead WHERE chtno = ? AND ymd = ?"));
      q.BindAll({st.chartNo, ymd});
      // The date and the sequence number are joined, the same form in which EdiDetail_Gather
      // compares columns 1 and 2 of the prescription grid.
      if (q.Next()) issue = Trim(q.Value(0).toString()) + Trim(q.Value(1).toString());
      else if (!q.Ok() || q.Error().Failed()) Detail_ReadFailed(&in.error, path, q.Error().text);
    }
    // The function shares ownership of the map, which therefore lives on after this call has
    // returned.
    in.psIssue = [issues](const QString &ymd) -> QString {
      const auto it = issues->find(ymd);
      return it == issues->end() ? QString() : it->second;
    };
  }
  if ((st.group == 3 || st.group == 4) && !Db_Folder.isEmpty()) {
    // an inpatient statement looks its approvals up by the dates of its list row, an outpatient one by its days
    std::vector<QString> approvalDates = dates;
    // The list arrives as dates separated by commas, each possibly in quotes. Quotes and blanks
    // are removed because the dates are bound as plain values.
    if (st.group == 3 && !Ask_Run.Stmt_ListDates.isEmpty()) {
      approvalDates.clear();
      for (QString d : Ask_Run.Stmt_ListDates.split(',', Qt::SkipEmptyParts)) {
        d = Trim(d.remove('\''));
        if (!d.isEmpty()) approvalDates.push_back(d);
      }
    }
    in.approvals =
        EdiDetail_ReadApprovals(Db_Folder + QStringLiteral("\\M3Approval.mdb"), st.chartNo, approvalDates, &in.error);
  }
  return in;
}

}  // namespace

void EdiDetail_Join() {
  // A reader that is already set is kept, so other input can be supplied before joining; the hook
  // below is replaced in any case.
  if (!EdiDetail_Input) EdiDetail_Input = Run_Input;
  EdiDetail_Hook = [](ClaimRecordGrids &grids, EdiStmt &st, const EdiStmtNotes &notes) {
    // Works as the detail step of Disk_Write does, with two differences: the list row is st.row
    // instead of the serial number, and the written lines are read from the EDI output grid.
    EdiDetailInput in = EdiDetail_Input(st);
    if (!in.error.isEmpty()) {
      // the statement goes to the run's list, not into the file without its notes
      grids.Record_Refused = in.error;
      return false;
    }
    in.listRow = st.row;
    in.qelAsk = grids.Form() == ClaimForm::F066;
    std::vector<EdiMemoRow> rows =
        EdiDetail_Gather(st, notes, in, grids.EdiSpread(EdiOut_Index), notes.firstTreatRow, notes.lastTreatRow);
    // Checked after gathering, when all notes have been formatted, and before the first detail
    // line is written.
    if (!EdiDetail_BadNumber.isEmpty()) {
      // a note's number typed with letters: the statement is listed, not written with a malformed line
      grids.Record_Refused = QStringLiteral("특정내역 ") + EdiDetail_BadNumber;
      return false;
    }
    EdiDetail_Sort(rows);
    grids.Cuts.insert(grids.Cuts.end(), EdiDetail_Cuts.begin(), EdiDetail_Cuts.end());
    return EdiDetail_WriteEdi(grids, st, rows);
  };
}

}  // namespace qel
