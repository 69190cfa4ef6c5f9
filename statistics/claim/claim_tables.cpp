/*
 * Turns one month's statements in ask_head into four statistics grids: fee kinds, insurers,
 * medical aid and diseases. The layouts must run first, as they set the columns and, for the ratio
 * grid, the formulas; the other three grids get their rows and formulas at each read. A
 * window-level read stores the month's path in the shared Tbl_ClaimDbPath, calls its ReadGrid
 * function and shows the error text that comes back. Each ReadGrid fetches its groups through
 * TablesRead, fills rows after its queries have succeeded, and recalculates the formulas last.
 * Names arrive in the shared Tbl_Lookup, which the next find call reuses.
 */
#include "statistics/claim/claim_tables.h"

#include <QFileInfo>
#include <QProgressBar>
#include <vector>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "statistics/claim/claim_formula.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_lookup.h"

namespace qel {
namespace {

// Text order is grid order in these arrays: entry 0 is row or column 1, so moving an entry also
// means moving the cells and formulas that use its number.
const char* const kRatioRows[] = {"연합회", "공  단", "합  계", "비  율"};
const char* const kRatioHeads[] = {"정율건수", "총진료비", "건당진료비", "정율&정액건수", "총진료비", "건당진료비",
                                   "정액건수", "총진료비", "건당진료비", "건수합계", "총진료비합계", "평균건당진료비"};
const char* const kInsurerHeads[] = {"기  호", "명  칭", "구  분", "인원수", "명세서수", "내원일수",
                                     "건당진료비", "총진료비", "청구액", "본인부담금", "장애인기금"};
const char* const kMedAidHeads[] = {"기  호", "명  칭", "종구분", "총인원", "실인원", "연인원",
                                    "총진료비", "청구액", "본인부담금", "장애인기금"};
const char* const kDiseaseHeads[] = {"상병기호", "상병명", "인원수", "건수", "총진료비", "본인부담",
                                     "청구액", "평균진료비", "건당진료비"};
// The position is the row offset inside a four-row block: 0 to 2 are the aid kinds, 3 is the
// block's sum row.
const char* const kAidKinds[] = {"1종", "2종", "2종장애", "합계"};

// Row 0 is the header row. cols must not exceed the length of heads, which is passed as a bare
// pointer and is not checked.
void Tables_Heads(Spread& g, const char* const* heads, int cols) {
  g.SetMaxCols(cols);
  for (int c = 1; c <= cols; ++c) g.SetText(0, c, QString::fromUtf8(heads[c - 1]));
}

// Whole numbers with thousands commas in the figure columns.
void Tables_NumberCols(Spread& g, int c1, int c2, int decimals = 0) {
  // Row -1 addresses whole columns, so the format does not depend on how many rows the grid has at
  // layout time.
  g.SetRow(-1);
  for (int c = c1; c <= c2; ++c) {
    g.SetCol(c);
    g.SetCellType(CellType::Float);
    g.SetTypeNumberShowSep(true);
    g.SetTypeNumberDecPlaces(decimals);
    g.SetTypeNumberMin(-1e13);
    g.SetTypeNumberMax(1e13);
  }
}

// Amount columns as wide as a month's sums of hundreds of millions of won.
void Tables_AmountCols(Spread& g, int c1, int c2) {
  for (int c = c1; c <= c2; ++c) g.SetColWidth(c, 12);
}

// The two corners are set first, then block mode makes the colour apply to the whole rectangle.
// Block mode is switched off again so that later property calls act on a single cell.
void Tables_Back(Spread& g, int r1, int c1, int r2, int c2, VbColor color) {
  g.SetRow(r1);
  g.SetCol(c1);
  g.SetRow2(r2);
  g.SetCol2(c2);
  g.SetBlockMode(true);
  g.SetBackColor(color);
  g.SetBlockMode(false);
}

// A sum over nothing but nulls comes back null and is written as 0. The fixed format keeps large
// amounts out of exponent notation: 12345678 becomes "12345678.0000", where the default format
// would give "1.23457e+07".
QString Tables_Num(const QVariant& v) { return v.isNull() ? QStringLiteral("0") : QString::number(v.toDouble(), 'f', 4); }

// Adds to what the cell already holds, because several groups can land in one cell: a count of 40
// followed by one of 15 gives 55.0000. A null leaves the cell as it is.
void Tables_Add(Spread& g, int r, int c, const QVariant& v) {
  if (v.isNull()) return;
  g.SetValue(r, c, QString::number(Val(g.GetValue(r, c)) + v.toDouble(), 'f', 4));
}

void Tables_BarStart(QProgressBar* bar, int groups) {
  if (!bar) return;
  // The maximum is kept at 1 or more, since a QProgressBar whose minimum and maximum are both 0
  // shows a busy animation instead of progress.
  bar->setMaximum(std::max(1, groups));
  bar->setValue(0);
}
void Tables_BarStep(QProgressBar* bar) {
  if (bar) bar->setValue(bar->value() + 1);
}
// Puts the progress bar back to 0 when a read ends, however it ends.
struct TablesBarReset {
  QProgressBar* bar;
  ~TablesBarReset() {
    if (bar) bar->setValue(0);
  }
};

QString Tables_Unreadable(const QString& path) { return QStringLiteral("청구 자료를 읽을 수 없습니다.\n") + path; }

// Opens the month's claim database read-only; false with *err naming it when it is not there.
std::unique_ptr<Database> Tables_Open(const QString& path, QString* err) {
  // The file is looked for first, under its local path, so a month without a database ends here
  // with the message and no open is tried.
  if (!QFileInfo(Path_Local(path)).isFile()) {
    if (err) *err = Tables_Unreadable(path);
    return nullptr;
  }
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db && err) *err = Tables_Unreadable(path);
  return db;
}

// The filter conditions, bound: the department and room as the claim run stores them.
QString Tables_Filter(const ClaimFilter& f, QVariantList* args) {
  // Each condition starts with " and", so the statement it is added to must already have a where
  // clause. Values are appended in the order of their placeholders; a negative department or room
  // adds neither. With dept 3 and room -1 the result is " and tn2 = ?" and one argument.
  QString sql;
  if (f.dept >= 0) {
    sql += QStringLiteral(" and tn2 = ?");
    *args << f.dept;
  }
  if (f.room >= 0) {
    sql += QStringLiteral(" and tn3 = ?");
    *args << f.room;
  }
  return sql;
}

// Rows of a grouped statement, every column as read; false when it fails.
bool Tables_Rows(Database& db, const QString& sql, const QVariantList& args, std::vector<QVariantList>* rows) {
  Query q(db, sql);
  if (!q.Ok()) return false;
  q.BindAll(args);
  while (q.Next()) {
    QVariantList row;
    for (int i = 0; i < q.ColumnCount(); ++i) row << q.Value(i);
    rows->push_back(row);
  }
  // Next() also ends the loop when a read breaks off, so the error is checked afterwards. Rows
  // fetched before a failure stay in *rows; the caller has to go by the return value.
  return !q.Error().Failed();
}

// The number of patients (distinct chart numbers) of a condition; -1 when the statement fails.
int Tables_Patients(Database& db, const QString& where, const QVariantList& args) {
  DbError err;
  // The inner select keeps one row per chart number and the outer one counts these rows, so a
  // patient with five statements counts once. Statements without a chart number together count as
  // one patient.
  const QVariant v =
      db.Scalar(QStringLiteral("select count(*) from (select distinct code from ask_head where ") + where + QStringLiteral(")"),
                args, &err);
  return err.Failed() ? -1 : v.toInt();
}

// One month's grouped read: the database, the window's filter bound, the groups, and the message
// naming the file once anything in it cannot be read.
struct TablesRead {
  // path and err must stay the first two members, in this order: the readers build the struct as
  // {path, err} and leave the rest to its defaults.
  QString path;
  QString* err;
  std::unique_ptr<Database> db;
  // cond and args are kept after Open so that a patient count can repeat the conditions of the
  // grouped statement.
  QString cond;
  QVariantList args;
  std::vector<QVariantList> groups;

  bool Fail() {
    if (err) *err = Tables_Unreadable(path);
    return false;
  }
  // selectWhere ends in a where clause; the filter's conditions go between it and groupBy.
  bool Open(const ClaimFilter* filter, const QString& selectWhere, const QString& groupBy) {
    // Tables_Open has already set the message when it returns null, so this exit does not go
    // through Fail(). A null filter leaves cond and args empty and the whole month is read.
    db = Tables_Open(path, err);
    if (!db) return false;
    if (filter) cond = Tables_Filter(*filter, &args);
    return Tables_Rows(*db, selectWhere + cond + groupBy, args, &groups) || Fail();
  }
  // Patients of a condition, pushed onto *out; false (with the message) when the count fails.
  bool Patients(const QString& where, const QVariantList& whereArgs, std::vector<int>* out) {
    const int n = Tables_Patients(*db, where, whereArgs);
    if (n < 0) return Fail();
    out->push_back(n);
    return true;
  }
};

void Tables_Message(const QString& err) {
  if (!err.isEmpty()) Msg_Box(err, vbExclamation, QStringLiteral("확인"));
}

ClaimFilter Tables_WindowFilter(const FrmTbl5& w) { return {w.DeptCode(), w.RoomCode()}; }

}  // namespace

// Sets the ratio grid's four fixed rows and all its formulas once; a read then has only counts and
// fees to fill in for rows 1 and 2.
void ClaimRatio_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(4);
  Tables_Heads(g, kRatioHeads, 12);
  for (int r = 1; r <= 4; ++r) g.SetText(r, 0, QString::fromUtf8(kRatioRows[r - 1]));
  // Has to come before the row 4 format below, because it sets every row of these columns to no
  // decimals.
  Tables_NumberCols(g, 1, 12);
  // the shares of row 4 in percent with two decimals
  g.SetRow(4);
  g.SetCol(-1);
  g.SetTypeNumberDecPlaces(2);
  g.SetColWidth(0, 8);
  for (int c = 1; c <= 12; ++c) g.SetColWidth(c, 12);
  // Fees per statement of each kind, the row sums, and the totals and shares below. The row "비  율"
  // gives each count and fee as a share of the month's total count and fee, and each fee per statement
  // against the mean fee per statement.
  ClaimFormula_ClearAll(g);
  // In a formula, a letter with # means that column in the formula's own row, so "b#/a#" in row 2
  // is b2/a2. Row 3 is included so that its fee per statement divides the total fee by the total
  // count; adding up the averages of rows 1 and 2 would give a wrong mean.
  for (int r = 1; r <= 3; ++r) {
    ClaimFormula_Set(g, r, 3, QStringLiteral("b#/a#"));
    ClaimFormula_Set(g, r, 6, QStringLiteral("e#/d#"));
    ClaimFormula_Set(g, r, 9, QStringLiteral("h#/g#"));
    ClaimFormula_Set(g, r, 10, QStringLiteral("a#+d#+g#"));
    ClaimFormula_Set(g, r, 11, QStringLiteral("b#+e#+h#"));
    ClaimFormula_Set(g, r, 12, QStringLiteral("k#/j#"));
  }
  // # with a number means that row in the formula's own column. Just the count and fee columns are
  // summed here; the other columns of row 3 have their formulas from the loop above.
  for (int c : {1, 2, 4, 5, 7, 8}) ClaimFormula_Set(g, 3, c, QStringLiteral("sum(#1:#2)"));
  for (int c = 1; c <= 12; ++c) {
    // Column 4 gives 3 % 3 = 0, a count, so its formula is d3/j3*100: 50 statements out of 100
    // show as 50.00. Columns 10 to 12 divide the month's figures by themselves and show 100.
    const int kind = (c - 1) % 3;  // 0 count, 1 fee, 2 fee per statement
    ClaimFormula_Set(g, 4, c, QStringLiteral("#3/") + QString::fromLatin1(kind == 0 ? "j3" : kind == 1 ? "k3" : "l3") +
                                  QStringLiteral("*100"));
  }
}

void ClaimInsurer_Layout(Spread& g) {
  Spread::Batch batch(&g);
  // The grid starts without data rows; the read sizes it to the number of insurers plus one total
  // row.
  g.SetMaxRows(0);
  Tables_Heads(g, kInsurerHeads, 11);
  Tables_NumberCols(g, 4, 11);
  Tables_AmountCols(g, 7, 11);
  g.SetColWidth(1, 12);
  g.SetColWidth(2, 26);
}

void ClaimMedAid_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  Tables_Heads(g, kMedAidHeads, 10);
  Tables_NumberCols(g, 4, 10);
  Tables_AmountCols(g, 7, 10);
  g.SetColWidth(1, 12);
  g.SetColWidth(2, 26);
}

void ClaimDisease_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(0);
  Tables_Heads(g, kDiseaseHeads, 9);
  Tables_NumberCols(g, 3, 9);
  Tables_AmountCols(g, 5, 9);
  g.SetColWidth(2, 24);
}

// Places the grids by their index in the window: 1, 2, 3 and 5. Index 4 is not laid out here.
void ClaimTables_Layout(FrmTbl5& w) {
  ClaimRatio_Layout(*w.Sptbl[1]);
  ClaimInsurer_Layout(*w.Sptbl[2]);
  ClaimMedAid_Layout(*w.Sptbl[3]);
  ClaimDisease_Layout(*w.Sptbl[5]);
}

// Takes four characters after the first two of the month: "200511" gives "0511", and the file name
// ends in "0511.mdb".
QString ClaimTables_DbPath() { return Db_Ask + Tbl_ClaimMonth.mid(2, 4) + QStringLiteral(".mdb"); }

// Works on a bare grid without the window; bar and err may both be null. The cells it fills are
// the inputs of the formulas set by ClaimRatio_Layout.
bool ClaimRatio_ReadGrid(Spread& g, const QString& path, QProgressBar* bar, QString* err) {
  // Declared first so that the early return below also puts the bar back to 0.
  TablesBarReset reset{bar};
  TablesRead rd{path, err};
  // a month that cannot be read leaves the cleared block empty, formulas included
  if (!rd.Open(nullptr,
               QStringLiteral("select johap_bun, yulyek, count(\"key\") as cnt, sum(tot) as totp from ask_head"
                              " where yulyek > 0"),
               QStringLiteral(" group by johap_bun, yulyek order by johap_bun asc, yulyek asc")))
    return false;
  const std::vector<QVariantList>& groups = rd.groups;
  Tables_BarStart(bar, int(groups.size()));
  Spread::Batch batch(&g);
  for (const QVariantList& gr : groups) {
    // Category 11 goes to row 1 and every other category to row 2, so row 2 usually collects
    // several groups; this is why the cells are added to and not set.
    const int row = gr[0].toInt() == 11 ? 1 : 2;
    const int yul = gr[1].toInt();
    // Each kind owns three columns, count, fee and fee per statement, and col is the first of
    // them. A yulyek of 1 starts at column 1, 21 to 23 at column 4, any other positive value at
    // column 7. For 22, the count goes to column 4 and the fee to column 5.
    const int col = yul == 1 ? 1 : (yul >= 21 && yul <= 23) ? 4 : 7;
    Tables_Add(g, row, col, gr[2]);
    Tables_Add(g, row, col + 1, gr[3]);
    Tables_BarStep(bar);
  }
  ClaimFormula_Recalc(g);
  return true;
}

// Runs one grouped statement and then one patient count per insurer, all before rows are written,
// so a failing count returns without a half-filled grid.
bool ClaimInsurer_ReadGrid(Spread& g, const QString& path, const ClaimFilter& filter, QProgressBar* bar,
                           QString* err) {
  TablesBarReset reset{bar};
  // The total row moves with the number of insurers, so the formulas of an earlier read are
  // dropped before new ones are set.
  ClaimFormula_ClearAll(g);
  TablesRead rd{path, err};
  if (!rd.Open(&filter,
               QStringLiteral("select johap, count(\"key\") as cnt, sum(tn5) as cntn, sum(tot) as totp, sum(cho) as cp,"
                              " sum(bu) as bp, sum(jang) as jp from ask_head where 1=1"),
               QStringLiteral(" group by johap order by johap")))
    return false;
  const std::vector<QVariantList>& groups = rd.groups;
  // patients of each insurer under the same filters
  std::vector<int> patients;
  for (const QVariantList& gr : groups) {
    if (gr[1].isNull()) {
      patients.push_back(0);
      continue;
    }
    // The insurer comes first because its placeholder stands before those of rd.cond; the other
    // order would bind the department to johap.
    QVariantList pargs{gr[0]};
    pargs << rd.args;
    if (!rd.Patients(QStringLiteral("johap = ?") + rd.cond, pargs, &patients)) return false;
  }
  if (groups.empty()) return true;
  Tables_BarStart(bar, int(groups.size()));
  Spread::Batch batch(&g);
  const int n = int(groups.size());
  g.SetMaxRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const QVariantList& gr = groups[size_t(i)];
    const int r = i + 1;
    const QString code = Trim(gr[0].toString());
    g.SetText(r, 1, code);
    // The find call leaves its result in the shared Tbl_Lookup, so name and kind are both taken
    // before the next insurer is looked up. A kind other than 1 to 3 leaves column 3 blank.
    Tbl_Johap_Find(code);
    g.SetText(r, 2, Trim(Tbl_Lookup.Nm));
    const int kind = Tbl_Lookup.Gb;
    g.SetText(r, 3, kind == 1 ? QStringLiteral("연합회") : kind == 2 ? QStringLiteral("의료보호")
                    : kind == 3 ? QStringLiteral("관리공단") : QString());
    g.SetValue(r, 4, QString::number(patients[size_t(i)]));
    g.SetValue(r, 5, Tables_Num(gr[1]));
    g.SetValue(r, 6, Tables_Num(gr[2]));
    // Select columns 3 to 6 (tot, cho, bu, jang) go to grid columns 8 to 11 in the same order, so
    // the select list and the headings must change together.
    for (int k = 0; k < 4; ++k) g.SetValue(r, 8 + k, Tables_Num(gr[3 + k]));
    Tables_BarStep(bar);
  }
  const int total = n + 1;
  g.SetText(total, 3, QStringLiteral("합계"));
  // With five insurers the total is row 6 and the formula "sum(#1:#5)". The patient total adds up
  // the insurers, so a patient with statements under two of them counts twice in it.
  for (int c = 4; c <= 11; ++c) ClaimFormula_Set(g, total, c, QStringLiteral("sum(#1:#%1)").arg(n));
  // Set after the loop to replace the sum in column 7: the total fee is divided by the total
  // number of statements.
  ClaimFormula_Set(g, total, 7, QStringLiteral("h#/e#"));
  Tables_Back(g, total, 1, total, 11, Rgb(240, 240, 255));
  ClaimFormula_Recalc(g);
  return true;
}

// Builds a block of four rows per insurer, three aid kinds and their sum, and below the blocks a
// grand total of the same shape. Groups and patient counts are collected in kept first, so a
// failed count returns before the rows are touched.
bool ClaimMedAid_ReadGrid(Spread& g, const QString& path, const ClaimFilter& filter, QProgressBar* bar,
                          QString* err) {
  ClaimFormula_ClearAll(g);
  TablesRead rd{path, err};
  if (!rd.Open(&filter,
               QStringLiteral("select johap, jong, count(\"key\") as cntp, sum(tn4) as cnty, sum(tot) as totp,"
                              " sum(cho) as cp, sum(bu) as bp, sum(jang) as jp from ask_head"
                              " where johap_bun between 30 and 33"),
               QStringLiteral(" group by johap, jong order by johap asc, jong asc")))
    return false;
  const std::vector<QVariantList>& groups = rd.groups;
  // Aid kinds other than 1, 2 and 8 have no row of a block: they are left out.
  struct Group {
    QString code;
    int offset;
    QVariantList row;
    int patients;
  };
  std::vector<Group> kept;
  for (const QVariantList& gr : groups) {
    const int jong = gr[1].toInt();
    // The offset is the row inside the block and matches kAidKinds: kind 8 gives 2, the third row.
    const int offset = jong == 1 ? 0 : jong == 2 ? 1 : jong == 8 ? 2 : -1;
    if (offset < 0) continue;
    // the patients of this insurer and kind in every department and category
    std::vector<int> n;
    if (!rd.Patients(QStringLiteral("johap = ? and jong = ?"), {gr[0], jong}, &n)) return false;
    kept.push_back({Trim(gr[0].toString()), offset, gr, n[0]});
  }
  if (kept.empty()) return true;
  Tables_BarStart(bar, int(kept.size()));
  Spread::Batch batch(&g);
  std::vector<int> blocks;  // first row of each insurer's block
  for (const Group& gr : kept) {
    // 0 means no block found yet, which works because data rows start at 1. The block is found by
    // the code in column 1 of its first row, the one row of the block that carries it.
    int b = 0;
    for (int first : blocks)
      if (Trim(g.GetText(first, 1)) == gr.code) b = first;
    if (b == 0) {
      // Blocks are appended at the end. On a grid without rows the first insurer takes rows 1 to 4
      // and the second 5 to 8, and the sum in row 4 is "sum(#1:#3)".
      b = g.MaxRows() + 1;
      g.SetMaxRows(b + 3);
      blocks.push_back(b);
      g.SetText(b, 1, gr.code);
      Tbl_Johap_Find(gr.code);
      g.SetText(b, 2, Trim(Tbl_Lookup.Nm));
      for (int k = 0; k < 4; ++k) g.SetText(b + k, 3, QString::fromUtf8(kAidKinds[k]));
      Tables_Back(g, b, 1, b + 2, 10, Rgb(255, 255, 240));
      Tables_Back(g, b + 3, 1, b + 3, 10, Rgb(255, 240, 255));
      for (int c = 4; c <= 10; ++c) ClaimFormula_Set(g, b + 3, c, QStringLiteral("sum(#%1:#%2)").arg(b).arg(b + 2));
    }
    const int r = b + gr.offset;
    // Column 4 is the number of statements and column 5 the distinct patients. Select columns 3 to
    // 7 follow in columns 6 to 10. A kind without statements keeps its row in the block with no
    // figures.
    g.SetValue(r, 4, Tables_Num(gr.row[2]));
    g.SetValue(r, 5, QString::number(gr.patients));
    for (int k = 0; k < 5; ++k) g.SetValue(r, 6 + k, Tables_Num(gr.row[3 + k]));
    Tables_BarStep(bar);
  }
  // the grand total: each kind's row summed over the blocks
  const int t = g.MaxRows() + 1;
  g.SetMaxRows(t + 3);
  g.SetText(t, 2, QStringLiteral("총  계"));
  for (int k = 0; k < 4; ++k) {
    g.SetText(t + k, 3, QString::fromUtf8(kAidKinds[k]));
    QString f;
    // Joins the same row of each block: for blocks starting at 1 and 5, k = 1 gives "#2+#6" and k
    // = 3 gives "#4+#8", the sum of the block sums.
    for (int first : blocks) f += (f.isEmpty() ? QStringLiteral("#") : QStringLiteral("+#")) + QString::number(first + k);
    for (int c = 4; c <= 10; ++c) ClaimFormula_Set(g, t + k, c, f);
  }
  Tables_Back(g, t, 1, t + 2, 10, Rgb(240, 255, 255));
  Tables_Back(g, t + 3, 1, t + 3, 10, Rgb(240, 255, 240));
  ClaimFormula_Recalc(g);
  return true;
}

// One row per disease code with a bold total row below. The codes arrive trimmed and in upper
// case, so " j00" and "J00" are one row.
bool ClaimDisease_ReadGrid(Spread& g, const QString& path, const ClaimFilter& filter, QProgressBar* bar,
                           QString* err) {
  TablesBarReset reset{bar};
  ClaimFormula_ClearAll(g);
  TablesRead rd{path, err};
  // Codes are grouped and ordered without regard to case or blanks, as the claim database compared them.
  if (!rd.Open(&filter,
               QStringLiteral("select upper(trim(tt1)) as dis, count(\"key\") as cntp, sum(tot) as tp, sum(bu) as bp,"
                              " sum(cho) as cp from ask_head where trim(coalesce(tt1, '')) <> ''"),
               QStringLiteral(" group by upper(trim(tt1)) order by upper(trim(tt1))")))
    return false;
  const std::vector<QVariantList>& groups = rd.groups;
  std::vector<int> patients;
  for (const QVariantList& gr : groups)
    if (!rd.Patients(QStringLiteral("upper(trim(tt1)) = ?"), {gr[0]}, &patients)) return false;
  if (groups.empty()) return true;
  Tables_BarStart(bar, int(groups.size()));
  Spread::Batch batch(&g);
  const int n = int(groups.size());
  g.SetMaxRows(n + 1);
  for (int i = 0; i < n; ++i) {
    const QVariantList& gr = groups[size_t(i)];
    const int r = i + 1;
    const QString code = gr[0].toString();
    g.SetText(r, 1, code);
    // The result of the find is tested so that an unknown code gets a blank name and not the one
    // left in Tbl_Lookup by an earlier lookup.
    g.SetText(r, 2, Tbl_DisName_Find(code) ? Trim(Tbl_Lookup.Nm) : QString());
    g.SetValue(r, 3, QString::number(patients[size_t(i)]));
    for (int k = 0; k < 4; ++k) g.SetValue(r, 4 + k, Tables_Num(gr[1 + k]));
    Tables_BarStep(bar);
  }
  const int total = n + 1;
  g.SetText(total, 1, QStringLiteral("합계"));
  // The patient total adds up the rows, so a patient with statements under two codes counts twice
  // in it.
  for (int c = 3; c <= 7; ++c) ClaimFormula_Set(g, total, c, QStringLiteral("sum(#1:#%1)").arg(n));
  g.SetRow(total);
  g.SetCol(1);
  g.SetRow2(total);
  g.SetCol2(9);
  // Bold and colour are set in a single block over columns 1 to 9, which is why Tables_Back, made
  // for the colour alone, is not used.
  g.SetBlockMode(true);
  g.SetFontBold(true);
  g.SetBackColor(Rgb(255, 240, 255));
  g.SetBlockMode(false);
  g.SetRowHeight(total, 15);
  ClaimFormula_Recalc(g);
  return true;
}

// The path is set anew at each read, so the month chosen at that moment applies. The return value
// is not needed: a failure is told by the text in err, and an empty err shows no message.
void ClaimRatio_Read(FrmTbl5& w) {
  Tbl_ClaimDbPath = ClaimTables_DbPath();
  QString err;
  ClaimRatio_ReadGrid(*w.Sptbl[1], Tbl_ClaimDbPath, w.Prgtbl, &err);
  Tables_Message(err);
}

// Unlike the ratio read, this one and the two below also pass the window's department and room.
void ClaimInsurer_Read(FrmTbl5& w) {
  Tbl_ClaimDbPath = ClaimTables_DbPath();
  QString err;
  ClaimInsurer_ReadGrid(*w.Sptbl[2], Tbl_ClaimDbPath, Tables_WindowFilter(w), w.Prgtbl, &err);
  Tables_Message(err);
}

void ClaimMedAid_Read(FrmTbl5& w) {
  Tbl_ClaimDbPath = ClaimTables_DbPath();
  QString err;
  ClaimMedAid_ReadGrid(*w.Sptbl[3], Tbl_ClaimDbPath, Tables_WindowFilter(w), w.Prgtbl, &err);
  Tables_Message(err);
}

void ClaimDisease_Read(FrmTbl5& w) {
  Tbl_ClaimDbPath = ClaimTables_DbPath();
  QString err;
  ClaimDisease_ReadGrid(*w.Sptbl[5], Tbl_ClaimDbPath, Tables_WindowFilter(w), w.Prgtbl, &err);
  Tables_Message(err);
}

}  // namespace qel
