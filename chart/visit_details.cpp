/*
 * Keeps a patient's coded claim details in the ask_memo table of one database and edits them
 * through a form grid and a list grid. The free functions each open the database for a single call
 * and report failures through an optional DbError, while AskMemoTab turns cells into rows and
 * back. Activate fills the code list, proposes a new entry and loads the list; choosing a code or
 * moving in the list then loads a stored record, and saving or deleting ends with a blank form and
 * a fresh list. A row is keyed by chart number, date (yyyymmdd) and row number. The flag loaded_
 * carries the state between these steps: it tells a save whether the form holds a stored record or
 * a new one.
 */
#include "chart/visit_details.h"

#include <QFile>
#include <QFileInfo>
#include <algorithm>
#include <memory>

#include "core/jumin.h"
#include "core/record_store.h"
#include "core/records/table_layouts.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// The order is part of the stored data: a row's memorow_i is its position here, and the combo box
// is filled in the same order. New entries belong at the end, since inserting or moving one would
// make stored rows select another code. AskMemo_ValueKinds also relies on MT015 standing at
// position 17.
constexpr std::array<AskMemoCode, AskMemo_CodeCount> kCodes = {{
    {"MS004", "신생아 체중", {"체중(g)", "", ""}, "출생(또는 입원) 당시의 신생아(생후 4주미만) 체중을 그램(gram)단위로 기재"},
    {"JT005", "분만", {"임신주수(1주미만 단수절사)", "분만횟수(제왕절개시)", ""},
     "모든 분만의 경우 임신주수를 기재하고 '둔위분만, 제왕절개술 및 자궁적출술, 제왕절개만출술인' 경우에는 분만횟수를 기재"},
    {"JT003", "집중치료실", {"시작일자(YYYYMMDD)", "끝일자(YYYYMMDD)", ""},
     "집중치료실에 입원한 경우 집중치료실 입원기간 기재(신생아 집중치료실 포함)"},
    {"JT004", "신생아 집중치료실", {"제태기간(만 주수)", "출생시 체중(g)", ""},
     "신생아집중치료실에 입원한 경우 제태기간/출생시몸무게 체중을 그램(gram)단위로 기재"},
    {"JS001", "마취과 전문의", {"주민번호('-'생략)", "자격번호", "성명"}, "마취의사를 초빙하여 마취를 실시한 경우 마취의사의 내역기재"},
    {"JS003", "입원시각", {"입원시각(HHMM)", "", ""}, "0-6시 사이에 입원한 경우 기재"},
    {"JS004", "퇴원시각", {"퇴원시각(HHMM)", "", ""}, "18-24시 사이에 퇴원한 경우 기재"},
    {"MS005", "낮병동 재원시간", {"입원일자(YYYYMMDD)", "시작시간(HHMM)", "끝시간(HHMM)"}, "낮병동 입원일자와 재원시간을 기재"},
    {"MT004", "소명자료 구분", {"첨부시 'Y'", "", ""},
     "전산청구시 우편 또는 전송망 등으로 명세서와 관련된 소명자료를 첨부하는 경우 'Y'로 기재"},
    {"MT005", "주민등록번호 상이건", {"주민번호('-'생략)", "", ""}, "건강보험증(의료급여증)과 주민등록증상의 주민등록번호가 항이"},
    {"MT003", "개방병원 진료시 의뢰기관기호", {"의뢰요양기관기호", "", ""},
     "개방병원에서 진료를 행하고 소요비용을 개방병원에서 청구할 경우 진료를 의뢰한 요양기관(개원의원)기호 및 의뢰 당시 환자의 "
     "개원의원에서의 진료형태(입원:1, 외래:2)를 기재"},
    {"MX999", "기타내역", {"기타내역", "(3줄모두입력가능)", ""}, "기타내역 기재"},
    {"MS006", "중증질환자 수술일자", {"수술일자(YYYYMMDD)", "", ""}, "중증질환자가 수술한 일자를 기재"},
    {"MT014", "등록암환자 등록번호", {"등록번호", "", ""}, "등록암환자의 등록번호를 기재"},
    {"MS007", "암질환 Stage 분류", {"분류(예:C164/3A)", "", ""},
     "등록 암환자가 C00～C97상병으로 진료를 받은 경우 원발암 상병코드(3단 또는 4단)와 확인된 병기Stage분류를 기재"},
    {"MS008", "암질환 TNM 분류", {"분류(예:C164/T2a/N2/M0)", "", ""},
     "등록 암환자가 C00～C97 상병으로 진료를 받은 경우 원발암 상병코드(3단 또는 4단)와 확인된 병기TNM분류를 기재"},
    {"MS009", "항암화학요법 투여단계 및 주기", {"투여단계", "투여주기(From)", "투여주기(To)"},
     "등록 암환자가 C00～C97 상병으로 항암화학요법제를 투여받은 경우 투여단계(line) 및 투여주기(Cycle)를 기재"},
    {"MT015", "제출자료 목록표", {"제출자료 코드", "", ""}, "제출자료 목록표"},
    {"MT016", "제출자료 목록(기타)", {"내역기재", "", ""}, "제출자료 목록(기타)"},
}};

// The submitted documents as the window keeps them: name followed by its two-digit code.
const char kDocuments[] =
    "입퇴원기록지01,의사지시기록지02,수술기록지03,마취기록지04,경과기록지05,간호기록지06,집중치료실기록지07,투약기록지08,"
    "신경차단술시술기록지09,혈액투여기록지10,재활물리치료기록지11,방사선치료기록지12,검체검사결과지21,조직병리검사결과지22,"
    "기능검사결과지23,내시경천자및생검료결과지24,골밀도검사결과지25,핵의학영상진단결과지26,판독결과지27,X-RAY필름41,CD42,"
    "디스켓43,FullPACS44,비디오테이프45,Rollfilm46,Cine필름47,file(mail)48,의사소견서61,장기입원사유서62,"
    "집중치료실장기입원사유서63,교과서적자료등근거자료64";

// Condition for the list only: MT017 and codes beginning with JT011 are left out, and so is a row
// whose code is NULL, because the comparison is then not true. AskMemo_NextRowNo does not use it,
// so rows hidden from the list still count when numbers are given out.
const QString kOthers = QStringLiteral("UPPER(memocode_t) <> 'MT017' AND UPPER(memocode_t) NOT LIKE 'JT011%'");

QString U(const char* s) { return QString::fromUtf8(s); }

// Reads columns by name, so the query has to select all of them and stand on a row. The three
// values lose only trailing blanks; leading ones are kept as typed.
AskMemoRow Row_From(const Query& q) {
  AskMemoRow r;
  r.chartNo = RTrim(q.Value(QStringLiteral("chartno_t")).toString());
  r.ymd = Trim(q.Value(QStringLiteral("ymd_t")).toString());
  r.ipwe = static_cast<int16_t>(q.Value(QStringLiteral("ipwe_i")).toInt());
  r.rowNo = q.Value(QStringLiteral("row_i")).toInt();
  r.memoRow = static_cast<int16_t>(q.Value(QStringLiteral("memorow_i")).toInt());
  r.code = Trim(q.Value(QStringLiteral("memocode_t")).toString());
  r.name = Trim(q.Value(QStringLiteral("memoname_t")).toString());
  for (int i = 0; i < 3; ++i) r.memo[size_t(i)] = RTrim(q.Value(QStringLiteral("memo%1_t").arg(i + 1)).toString());
  return r;
}

// Overwrites *err on success too, so an error left from an earlier call does not survive a good
// open.
std::unique_ptr<Database> Open_Memo(const QString& path, Database::Mode mode, DbError* err) {
  DbError e;
  auto db = Database::Open(path, mode, &e);
  if (err) *err = e;
  return db;
}

void Set_Err(DbError* err, const DbError& e) {
  if (err) *err = e;
}

// Turns 20240305 into 2024-03-05; text that is not eight characters long comes back trimmed but
// otherwise unchanged. Form and list both use it, which is what lets Code_Chosen compare their
// dates as text.
QString Shown_Ymd(const QString& ymd) {
  const QString d = Trim(ymd);
  if (d.size() != 8) return d;
  return d.left(4) + '-' + d.mid(4, 2) + '-' + d.mid(6, 2);
}

}  // namespace

const std::array<AskMemoCode, AskMemo_CodeCount>& AskMemo_CodeTable() { return kCodes; }

// The comparison is case-sensitive after trimming; -1 means the table has no such code.
int AskMemo_CodeIndex(const QString& code) {
  const QString c = Trim(code);
  for (int i = 0; i < AskMemo_CodeCount; ++i)
    if (c == QLatin1String(kCodes[size_t(i)].code)) return i;
  return -1;
}

// Starts with a blank entry so that no document need be chosen. An item is turned round, as
// 수술기록지03 becomes 03.수술기록지.
QStringList AskMemo_DocumentList() {
  QStringList out{QString()};
  for (const QString& item : U(kDocuments).split(QLatin1Char(','))) {
    const QString code = item.right(2);
    QString name = item;
    // Removes the two digits wherever they occur in the item, so a document name must not contain
    // its own code a second time.
    name.remove(code);
    out << code + '.' + name;
  }
  return out;
}

QString AskMemo_Path() { return Setting_ClaimDb() + QStringLiteral("_memo.mdb"); }

// Refuses to touch an existing file, reporting code 1. If opening or building the table fails, the
// partial file is removed, so a later attempt is not stopped by it.
bool AskMemo_CreateDb(const QString& path, DbError* err) {
  DbError e;
  if (QFileInfo::exists(Path_Local(path))) {
    e.code = 1;
    e.text = QStringLiteral("file exists");
    Set_Err(err, e);
    return false;
  }
  auto db = Database::Open(path, Database::Create, &e);
  // the upgrade's columns (Sau, sorttag) come with the table
  if (!db || !Schema_CreateWithSteps(*db, AskMemo_Layout(), SchemaFamily::AskMemo, &e)) {
    // The connection is closed first because Windows does not normally delete a file that is still
    // open.
    db.reset();
    QFile::remove(Path_Local(path));
    Set_Err(err, e);
    return false;
  }
  return true;
}

// Numbers run per chart and date, one above the highest: rows 1, 2 and 5 give 6, so gaps are not
// refilled. With no rows, or when the file cannot be opened, the answer is 1, and only err tells
// the two apart. Nothing is reserved; AskMemo_WriteRow checks the number again.
int32_t AskMemo_NextRowNo(const QString& path, const QString& chartNo, const QString& ymd, DbError* err) {
  auto db = Open_Memo(path, Database::ReadOnly, err);
  if (!db) return 1;
  DbError e;
  const QVariant v =
      db->Scalar(QStringLiteral("SELECT MAX(row_i) FROM ask_memo WHERE chartno_t = ? AND ymd_t = ?"), {chartNo, ymd}, &e);
  Set_Err(err, e);
  return v.isNull() ? 1 : v.toInt() + 1;
}

// False means either no such row or a failure; the caller has to look at err to know which. *out
// is written only when a row was found.
bool AskMemo_Read(const QString& path, const QString& chartNo, const QString& ymd, int32_t rowNo, AskMemoRow* out,
                  DbError* err) {
  auto db = Open_Memo(path, Database::ReadOnly, err);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT * FROM ask_memo WHERE chartno_t = ? AND ymd_t = ? AND row_i = ?"));
  q.BindAll({chartNo, ymd, rowNo});
  const bool found = q.Next();
  Set_Err(err, q.Error());
  if (found && out) *out = Row_From(q);
  return found;
}

// Filter 0 takes the given date, 2 its month (20240315 selects 202403) and any other value all
// dates of the chart. If reading fails part way, the rows read so far are returned along with the
// error.
std::vector<AskMemoRow> AskMemo_ListRows(const QString& path, const QString& chartNo, int filter, const QString& ymd,
                                         DbError* err) {
  std::vector<AskMemoRow> rows;
  auto db = Open_Memo(path, Database::ReadOnly, err);
  if (!db) return rows;
  QString sql = QStringLiteral("SELECT * FROM ask_memo WHERE chartno_t = ? AND ") + kOthers;
  // The values must be added in the order of the question marks in the SQL: chart number first,
  // then the date or month.
  QVariantList args{chartNo};
  if (filter == 0) {
    sql += QStringLiteral(" AND ymd_t = ?");
    args << ymd;
  } else if (filter == 2) {
    sql += QStringLiteral(" AND substr(ymd_t, 1, 6) = ?");
    args << Left(ymd, 6);
  }
  sql += QStringLiteral(" ORDER BY ymd_t, row_i");
  Query q(*db, sql);
  q.BindAll(args);
  while (q.Next()) rows.push_back(Row_From(q));
  Set_Err(err, q.Error());
  return rows;
}

// Values of the newest record with this code on or before ymd, the highest row number winning
// within a date. Comparing dates as text works because yyyymmdd sorts in calendar order. Without a
// record the three values are empty.
std::array<QString, 3> AskMemo_LastValues(const QString& path, const QString& chartNo, const QString& ymd,
                                          const QString& code, DbError* err) {
  std::array<QString, 3> v;
  auto db = Open_Memo(path, Database::ReadOnly, err);
  if (!db) return v;
  Query q(*db, QStringLiteral("SELECT * FROM ask_memo WHERE chartno_t = ? AND UPPER(memocode_t) = ? AND ymd_t <= ?"
                              " ORDER BY ymd_t DESC, row_i DESC LIMIT 1"));
  q.BindAll({chartNo, Trim(code).toUpper(), ymd});
  if (q.Next()) v = Row_From(q).memo;
  Set_Err(err, q.Error());
  return v;
}

// Looks up the key and writes within one transaction. For a new entry row->rowNo may come back
// changed, which is why the row is passed by pointer.
bool AskMemo_WriteRow(const QString& path, AskMemoRow* row, bool newEntry, DbError* err) {
  DbError e;
  auto db = Open_Memo(path, Database::ReadWrite, &e);
  if (!db || !db->Begin(&e)) {
    Set_Err(err, e);
    return false;
  }
  // Rolls back without passing e, so the caller gets the error that caused the failure and not one
  // from the rollback.
  auto fail = [&] {
    db->Rollback();
    Set_Err(err, e);
    return false;
  };
  const QVariantList key{row->chartNo, row->ymd, row->rowNo};
  const bool exists =
      db->Scalar(QStringLiteral("SELECT count(*) FROM ask_memo WHERE chartno_t = ? AND ymd_t = ? AND row_i = ?"), key, &e)
          .toInt() > 0;
  if (e.Failed()) return fail();
  // Only an edited record that still exists is updated; its ipwe_i stays as stored. An edited
  // record that has meanwhile been deleted falls to the other branch and is inserted again under
  // its old number.
  if (exists && !newEntry) {
    if (!db->Exec(QStringLiteral("UPDATE ask_memo SET memorow_i = ?, memocode_t = ?, memoname_t = ?, memo1_t = ?,"
                                 " memo2_t = ?, memo3_t = ? WHERE chartno_t = ? AND ymd_t = ? AND row_i = ?"),
                  {row->memoRow, row->code, row->name, row->memo[0], row->memo[1], row->memo[2], row->chartNo, row->ymd,
                   row->rowNo},
                  &e))
      return fail();
  } else {
    if (exists) {
      // the number shown was taken by another workstation since the form was cleared
      const QVariant v = db->Scalar(QStringLiteral("SELECT MAX(row_i) FROM ask_memo WHERE chartno_t = ? AND ymd_t = ?"),
                                    {row->chartNo, row->ymd}, &e);
      if (e.Failed()) return fail();
      // With rows 1 to 4 stored and number 3 already taken, the new record gets 5 and the existing
      // row 3 is not overwritten.
      row->rowNo = v.toInt() + 1;
    }
    if (!db->Exec(QStringLiteral("INSERT INTO ask_memo (chartno_t, ymd_t, ipwe_i, row_i, memorow_i, memocode_t,"
                                 " memoname_t, memo1_t, memo2_t, memo3_t) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)"),
                  {row->chartNo, row->ymd, row->ipwe, row->rowNo, row->memoRow, row->code, row->name, row->memo[0],
                   row->memo[1], row->memo[2]},
                  &e))
      return fail();
  }
  if (!db->Commit(&e)) return fail();
  return true;
}

// True means the statement ran, not that a row went: a DELETE that matches nothing is no error.
bool AskMemo_DeleteRows(const QString& path, const QString& chartNo, const QString& ymd, int32_t rowNo, DbError* err) {
  DbError e;
  auto db = Open_Memo(path, Database::ReadWrite, &e);
  if (!db || !db->Exec(QStringLiteral("DELETE FROM ask_memo WHERE chartno_t = ? AND ymd_t = ? AND row_i = ?"),
                       {chartNo, ymd, rowNo}, &e)) {
    Set_Err(err, e);
    return false;
  }
  return true;
}

// ---------------------------------------------------------------------------------------------
// the tab

AskMemoTab::AskMemoTab(Spread& form, Spread& list) : form_(form), list_(list) { Path = AskMemo_Path(); }

// Sets up both grids. Row and column counts are only raised, so a grid that is already larger
// keeps its size.
void AskMemoTab::Shape() {
  if (form_.MaxRows() < AskForm::Rows) form_.SetMaxRows(AskForm::Rows);
  if (form_.MaxCols() < AskForm::Value) form_.SetMaxCols(AskForm::Value);
  static const char* const labels[] = {"챠트번호", "적용일자", "순차번호", "특정내역", "내역설명"};
  // Relies on the rows from Chart to Description being consecutive and as many as the labels; a
  // row added between them needs a label too.
  for (int r = AskForm::Chart; r <= AskForm::Description; ++r) form_.SetText(r, AskForm::Label, U(labels[r - AskForm::Chart]));
  for (int r = 1; r <= AskForm::Rows; ++r) {
    form_.SetRow(r);
    form_.SetCol(AskForm::Label);
    form_.SetLock(true);
    // Chart, date and number form the record's key and are filled by code, so their cells are
    // locked against typing, as is the description.
    if (r < AskForm::Code || r == AskForm::Description) {
      form_.SetCol(AskForm::Value);
      form_.SetLock(true);
    }
  }
  form_.SetRowHeight(AskForm::Description, 36);
  form_.SetRowHidden(1, true);
  if (list_.MaxCols() < AskList::Cols) list_.SetMaxCols(AskList::Cols);
  if (list_.MaxRows() < AskList::BaseRows) list_.SetMaxRows(AskList::BaseRows);
  list_.SetText(AskList::Caption, AskList::Date, QStringLiteral("적용일자"));
  list_.SetText(AskList::Caption, AskList::Number, QStringLiteral("순번"));
  list_.SetText(AskList::Caption, AskList::Name, QStringLiteral("내역"));
  // The code column is made almost invisible instead of being dropped, because Activate reads the
  // codes back from it.
  list_.SetColWidth(AskList::Code, 0.1);
  list_.SetOperationMode(Spread::OperationModeRow);
}

// Points at the static table without copying it, so the pointer stays valid for the life of the
// program.
void AskMemoTab::AskMemo_CodeTableLoad() { Codes = &kCodes; }

// Keeps the table's order, so a combo position equals a table position. The entries are separated
// by tabs, so a name must not contain one.
void AskMemoTab::AskMemo_CodeListFill() {
  QStringList names;
  for (const AskMemoCode& c : kCodes) names << U(c.name);
  form_.SetRow(AskForm::Code);
  form_.SetCol(AskForm::Value);
  form_.SetCellType(CellType::ComboBox);
  form_.SetTypeComboBoxList(names.join(QLatin1Char('\t')));
}

// Finds the code by the name shown in the cell, so names in the table must be unique. With -1,
// saving and deleting do nothing.
int AskMemoTab::Code_Position() const {
  const QString t = form_.GetText(AskForm::Code, AskForm::Value);
  if (t.isEmpty()) return -1;
  for (int i = 0; i < AskMemo_CodeCount; ++i)
    if (t == U(kCodes[size_t(i)].name)) return i;
  return -1;
}

void AskMemoTab::AskMemo_ClearValues() {
  for (int r = AskForm::Item1; r <= AskForm::Item3; ++r) form_.SetText(r, AskForm::Label, QString());
  for (int r = AskForm::Chart; r <= AskForm::Item3; ++r) form_.SetText(r, AskForm::Value, QString());
  // From here on a save counts as a new entry until AskMemo_RecordLoad succeeds.
  loaded_ = false;
}

// The number shown is only a proposal until the save. The chart cell is for display; saving takes
// the number from ChartNo, not from this text.
void AskMemoTab::AskMemo_NewEntry() {
  AskMemo_ClearValues();
  form_.SetText(AskForm::Chart, AskForm::Value, ChartNo + QStringLiteral(" / ") + PatientName);
  form_.SetText(AskForm::Date, AskForm::Value, Shown_Ymd(MemoDate));
  DbError e;
  const int32_t next = AskMemo_NextRowNo(Path, ChartNo, MemoDate, &e);
  form_.SetText(AskForm::Number, AskForm::Value, QString::number(next));
  if (e.Failed()) Report(e, QStringLiteral("AskMemo_NextRowNo"));
}

// Prepares the value cells for the chosen code: a list of documents for MT015, plain text
// otherwise. The limits and the upper-case rule set here are applied later by Item_Fit.
void AskMemoTab::AskMemo_ValueKinds(const QString& name) {
  const bool documents = name == U(kCodes[17].name);
  form_.SetRow(AskForm::Item1);
  form_.SetCol(AskForm::Value);
  if (documents) {
    form_.SetCellType(CellType::ComboBox);
    form_.SetTypeComboBoxList(AskMemo_DocumentList().join(QLatin1Char('\t')));
  } else {
    form_.SetCellType(CellType::Edit);
  }
  // Document entries keep their case because some contain small letters: 48.file(mail) would
  // otherwise be stored as 48.FILE(MAIL) and no longer match its list entry.
  item1Upper_ = !documents;
  // The column is still Value from the lines above; only the row changes in this loop.
  for (int r : {AskForm::Item2, AskForm::Item3}) {
    form_.SetRow(r);
    form_.SetCellType(CellType::Edit);
  }
  itemMax_ = {60, 700, 60};
}

// Items count from 1. Item 1 is upper-cased unless it is a document, so c164/3a is saved as
// C164/3A; then the text is cut to 60, 700 or 60 characters. Anything longer is dropped without a
// message.
QString AskMemoTab::Item_Fit(int item, const QString& text) const {
  QString t = text;
  if (item == 1 && item1Upper_) t = t.toUpper();
  const int max = itemMax_[size_t(std::clamp(item, 1, 3) - 1)];
  return t.left(max);
}

// An unknown or empty code leaves description and labels as they are, so callers clear them
// beforehand where old text must not remain.
void AskMemoTab::AskMemo_CodeShow() {
  const int p = Code_Position();
  if (p < 0) return;
  const AskMemoCode& c = kCodes[size_t(p)];
  form_.SetText(AskForm::Description, AskForm::Value, U(c.description));
  for (int i = 0; i < 3; ++i) form_.SetText(AskForm::Item1 + i, AskForm::Label, U(c.items[size_t(i)]));
}

void AskMemoTab::AskMemo_ListLoad() {
  DbError e;
  const std::vector<AskMemoRow> rows = AskMemo_ListRows(Path, ChartNo, Filter, MemoDate, &e);
  // Shrinking to the base size first drops the rows an earlier, longer list had added; the
  // clearing below then covers what is left.
  list_.SetMaxRows(AskList::BaseRows);
  list_.ClearRange(AskList::First, AskList::Date, AskList::BaseRows, AskList::Code, true);
  int r = AskList::First;
  for (const AskMemoRow& row : rows) {
    if (r > list_.MaxRows()) list_.SetMaxRows(r);
    list_.SetText(r, AskList::Date, Shown_Ymd(row.ymd));
    list_.SetText(r, AskList::Number, QString::number(row.rowNo));
    list_.SetText(r, AskList::Name, row.name);
    list_.SetText(r, AskList::Code, row.code);
    ++r;
    // one row more at the end for each record, as the list keeps room below its rows
    list_.SetMaxRows(list_.MaxRows() + 1);
    list_.SetRowHeight(list_.MaxRows(), 17);
  }
  // Ends on the last record, or on the caption row when there are none.
  list_.SetActiveCell(rows.empty() ? AskList::Caption : r - 1, AskList::Date);
  // Reported only after filling, so rows read before the failure are still shown.
  if (e.Failed()) Report(e, QStringLiteral("AskMemo_ListLoad"));
}

// Clears the form first, so a record that is missing or cannot be read leaves it blank with
// loaded_ false. A missing row gives no message.
void AskMemoTab::AskMemo_RecordLoad(const QString& ymd, int32_t rowNo) {
  AskMemo_ClearValues();
  AskMemoRow row;
  DbError e;
  if (!AskMemo_Read(Path, ChartNo, ymd, rowNo, &row, &e)) {
    if (e.Failed()) Report(e, QStringLiteral("AskMemo_RecordLoad"));
    return;
  }
  form_.SetText(AskForm::Chart, AskForm::Value, ChartNo + QStringLiteral(" / ") + PatientName);
  form_.SetText(AskForm::Date, AskForm::Value, Shown_Ymd(row.ymd));
  form_.SetText(AskForm::Number, AskForm::Value, QString::number(row.rowNo));
  form_.SetRow(AskForm::Code);
  form_.SetCol(AskForm::Value);
  // Selects by the stored position, not by the stored code or name, hence the fixed order of the
  // code table.
  form_.SetTypeComboBoxCurSel(row.memoRow);
  // Must follow the selection, because it reads the chosen name back from the cell, and comes
  // before the values so that they go into cells of the right kind.
  AskMemo_ValueKinds(form_.GetText(AskForm::Code, AskForm::Value));
  for (int i = 0; i < 3; ++i) form_.SetText(AskForm::Item1 + i, AskForm::Value, row.memo[size_t(i)]);
  AskMemo_CodeShow();
  // Set last, once the whole record is in the form; the next save then updates this row.
  loaded_ = true;
}

QString AskMemoTab::Form_Ymd() const { return Str_RemoveChar(Trim(form_.GetText(AskForm::Date, AskForm::Value))); }
// Text that does not begin with a number gives 0, which AskMemo_Delete takes as no record.
int32_t AskMemoTab::Form_Number() const {
  return static_cast<int32_t>(Val(form_.GetText(AskForm::Number, AskForm::Value)));
}

// The result is false in every case.
bool AskMemoTab::Report(const DbError& e, const QString& proc) {
  // the chart number names the patient; values of the form (a resident number) never appear
  Err_Proc = proc;
  Err_Key = ChartNo;
  Msg_Box(QStringLiteral("실행이 중단되었습니다.\n확인후 다시 실행하시기 바랍니다. [") + Err_Proc + '/' + Err_Key +
              QStringLiteral("]\n\n오류번호 : ") + QString::number(e.code) + QStringLiteral("\n오류설명 : ") + e.text,
          vbInformation);
  return false;
}

void AskMemoTab::AskMemo_Save() {
  const int p = Code_Position();
  if (p < 0) return;
  const AskMemoCode& c = kCodes[size_t(p)];
  // Only the anaesthetist's entry has its resident number checked. An empty number or a result of
  // 9 asks first, with No as the default button; answering Yes saves it all the same.
  if (QLatin1String(c.code) == QLatin1String("JS001")) {
    const QString number = Trim(form_.GetText(AskForm::Item1, AskForm::Value));
    if (number.isEmpty() || Jumin_Check(number) == 9) {
      if (Msg_Box(QStringLiteral("마취과전문의 주민번호가 부정확합니다.\n\n저장 하시겠습니까 ?"),
                  vbYesNo + vbExclamation + vbDefaultButton2, QStringLiteral("확인하세요")) == vbNo)
        return;
    }
  }
  AskMemoRow row;
  row.chartNo = ChartNo;
  // Date and number come from the form and not from MemoDate, because a loaded record may belong
  // to another date.
  row.ymd = Form_Ymd();
  row.ipwe = InpatientFlag;
  row.rowNo = Form_Number();
  row.memoRow = static_cast<int16_t>(p);
  row.code = U(c.code);
  row.name = U(c.name);
  for (int i = 0; i < 3; ++i) row.memo[size_t(i)] = Item_Fit(i + 1, form_.GetText(AskForm::Item1 + i, AskForm::Value));
  DbError e;
  // A loaded record is updated in place, while anything else is a new entry whose number may be
  // raised in the write.
  if (!AskMemo_WriteRow(Path, &row, !loaded_, &e)) {
    Report(e, QStringLiteral("AskMemo_Save"));
    return;  // the form keeps what was typed
  }
  // The form is renewed after the commit so that the next number takes the saved row into account.
  AskMemo_NewEntry();
  AskMemo_ListLoad();
}

void AskMemoTab::AskMemo_Delete() {
  if (Code_Position() < 0) return;
  const QString ymd = Form_Ymd();
  const int32_t no = Form_Number();
  // A blank form yields no date and number 0, so no delete is sent. On a new entry the proposed
  // number normally belongs to no row, and the delete then removes nothing.
  if (!ymd.isEmpty() && no > 0) {
    DbError e;
    if (!AskMemo_DeleteRows(Path, ChartNo, ymd, no, &e)) Report(e, QStringLiteral("AskMemo_Delete"));
  }
  AskMemo_NewEntry();
  AskMemo_ListLoad();
}

// Runs when a code is picked. If the list already shows a record of this code on the form's date,
// that record is loaded; otherwise some codes get starting values. Without a match loaded_ is left
// alone, so picking another code on a loaded record and saving rewrites that same record under the
// new code.
void AskMemoTab::Code_Chosen() {
  for (int r = AskForm::Item1; r <= AskForm::Item3; ++r) {
    form_.SetText(r, AskForm::Label, QString());
    form_.SetText(r, AskForm::Value, QString());
  }
  const QString name = form_.GetText(AskForm::Code, AskForm::Value);
  AskMemo_ValueKinds(name);
  AskMemo_CodeShow();
  // Name and date are copied before the loop because AskMemo_RecordLoad clears the cells they come
  // from.
  const QString date = form_.GetText(AskForm::Date, AskForm::Value);
  bool matched = false;
  for (int r = AskList::First; r <= list_.MaxRows(); ++r) {
    // The test for an empty date keeps the blank rows at the end of the list from matching an
    // empty form.
    if (list_.GetText(r, AskList::Date) != date || list_.GetText(r, AskList::Name) != name || date.isEmpty()) continue;
    AskMemo_RecordLoad(Str_RemoveChar(date), static_cast<int32_t>(Val(list_.GetText(r, AskList::Number))));
    // The loop goes on after a match, so of several records with this code and date the last one
    // listed stays in the form.
    matched = true;
  }
  if (!matched) {
    const int p = Code_Position();
    const QString code = p >= 0 ? U(kCodes[size_t(p)].code) : QString();
    if (code == QLatin1String("MS005")) {
      form_.SetText(AskForm::Item1, AskForm::Value, VisitDate);
    } else if (code == QLatin1String("MT014")) {
      DbError e;
      // The registration number is carried over from the patient's latest record up to this date,
      // to spare typing it again; without one the items stay empty.
      const auto v = AskMemo_LastValues(Path, ChartNo, Str_RemoveChar(date), code, &e);
      for (int i = 0; i < 3; ++i) form_.SetText(AskForm::Item1 + i, AskForm::Value, v[size_t(i)]);
      if (e.Failed()) Report(e, QStringLiteral("AskMemo_LastValues"));
    }
  }
  form_.SetActiveCell(AskForm::Item1, AskForm::Value);
}

// Returns false only when the database file is missing, and memoCode then keeps its value.
// Otherwise a given code opens its record of MemoDate, or starts a new entry for it if there is
// none.
bool AskMemoTab::Activate(QString& memoCode, const QString& memoDate) {
  if (!QFileInfo(Path_Local(Path)).isFile()) {
    Msg_Box(QStringLiteral("특정내역 데이터베이스가 존재하지 않습니다"), vbExclamation, QStringLiteral("확인"));
    return false;
  }
  // An empty date keeps the MemoDate already set.
  if (!memoDate.isEmpty()) MemoDate = memoDate;
  AskMemo_CodeTableLoad();
  // The combo must be filled before any record is loaded, since loading selects an entry by
  // position.
  AskMemo_CodeListFill();
  AskMemo_NewEntry();
  AskMemo_ListLoad();
  if (!memoCode.isEmpty()) {
    bool loaded = false;
    for (int r = AskList::First; r <= list_.MaxRows(); ++r) {
      const QString code = list_.GetText(r, AskList::Code);
      // Records fill the list without gaps, so the first blank code marks their end.
      if (code.isEmpty()) break;
      if (code != memoCode) continue;
      const QString ymd = Str_RemoveChar(list_.GetText(r, AskList::Date));
      const int32_t no = static_cast<int32_t>(Val(list_.GetText(r, AskList::Number)));
      // With a wider filter the list also holds other dates; a record of the same code on another
      // date is passed over.
      if (ymd == MemoDate && no > 0) {
        AskMemo_RecordLoad(ymd, no);
        loaded = true;
        break;
      }
    }
    if (!loaded) {
      const int p = AskMemo_CodeIndex(memoCode);
      // A code outside the table is ignored and the form stays a blank new entry.
      if (p >= 0) {
        form_.SetRow(AskForm::Code);
        form_.SetCol(AskForm::Value);
        form_.SetTypeComboBoxCurSel(p);
        Code_Chosen();
        // Called only on this path, and only if a handler was set; a record found in the list does
        // not trigger it.
        if (ShowTab) ShowTab();
      }
    }
  }
  // Clears the caller's variable, so the request is used once and the next activation does not
  // repeat it.
  memoCode.clear();
  list_.SetActiveCell(AskList::First, AskList::Date);
  form_.SetActiveCell(AskForm::Item1, AskForm::Value);
  return true;
}

// The caption and blank rows give number 0 or no date and are skipped, leaving the form as it is.
// Moving to a record replaces whatever was typed but not saved.
void AskMemoTab::List_LeaveCell(int newRow) {
  const QString date = list_.GetText(newRow, AskList::Date);
  const int32_t no = static_cast<int32_t>(Val(list_.GetText(newRow, AskList::Number)));
  if (!Trim(date).isEmpty() && no > 0) AskMemo_RecordLoad(Str_RemoveChar(date), no);
}

}  // namespace qel
