/*
 * Fills the claim-kind grid and the differential-fee grid from the monthly claim databases. For
 * the first, grouped sums are added into fixed rows by insurance code, and a second step derives
 * totals, averages and shares, so that step must follow the reading. For the second, consultations
 * per day give a ratio, and the ratio gives the reduction of the week's statements. Months before
 * 200511 take an older rule that also weighs the number of doctors. Both rules check and read
 * first and write their results at the end, so a stop leaves the result rows empty.
 */
#include "statistics/claim/claim_kinds.h"

#include <QDate>
#include <QFile>
#include <QFileInfo>
#include <QProgressBar>
#include <array>
#include <memory>

#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/diff_consult.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "core/setting_names.h"

namespace qel {
namespace {

const char* const kKindHeads[ClaimKinds_Cols] = {
    "보험구분", "내원구분", "건  수", "건당진료비", "총진료비", "청구액", "본인부담금", "지원금", "장애인기금",
    "총인원수", "총내원일수", "평균내원일수", "건당내원일수", "건당 본인부담금", "건당 청구액", "내원일당 진료비", "비  율"};
// Each group takes two grid rows, outpatient then inpatient, so seven names serve fourteen rows.
const char* const kKindGroups[] = {"연합회", "공  단", "보  호", "자  보", "산  재", "공  상", "합  계"};
const char* const kChaLabels[Chadung_Rows] = {"1개월간 총근무일수", "1개월간 개원일수", "1개월간 실진료일수",
                                              "1개월간 총진찰횟수", "일 평균 진찰횟수",  "차등지수",
                                              "월 평균 근무의사수", "월 진찰료 합계",    "차등수가 차감액",
                                              "차등수가 청구액"};

// The claim kinds' letters in the database names.
const char* const kKindLetters[] = {"", "RE", "AD", "DR"};

bool KindFile_Exists(const QString& path) { return QFileInfo(Path_Local(path)).isFile(); }

// A kind-grid cell's number; an empty cell counts 0.
double KindCell(const Spread& g, int r, int c) { return Val(g.GetValue(r, c)); }

// Adds to what the cell holds, so reading several databases in turn sums them up, and an old
// figure must be cleared before a fresh count. A null sum leaves an empty cell empty.
void KindCell_Add(Spread& g, int r, int c, const QVariant& v) {
  if (v.isNull()) return;
  g.SetValue(r, c, QString::number(KindCell(g, r, c) + v.toDouble(), 'f', 4));
}

// A zero divisor empties the cell rather than showing 0, which also removes a figure from an
// earlier computation.
void KindCell_Quotient(Spread& g, int r, int c, double num, double den, double factor = 1) {
  if (den == 0) g.SetValue(r, c, QString());
  else g.SetValue(r, c, QString::number(num / den * factor, 'f', 6));
}

// A figure as the differential-fee grid shows it: the index with a zero before its point.
QString Cha_Number(double v) {
  // Zeros are cut only while a point remains: "0.9000000" becomes "0.9", "1.0000000" becomes "1",
  // and a whole 10 keeps its zero. Seven decimals also hide the float's rounding error.
  QString t = QString::number(v, 'f', 7);
  while (t.contains(QLatin1Char('.')) && (t.endsWith(QLatin1Char('0')) || t.endsWith(QLatin1Char('.')))) t.chop(1);
  return t;
}

void Cha_Put(Spread& g, int row, const QString& text) { g.SetText(row, 2, text); }

// The general and the chosen kind's databases of the month (setting 33 in the letter case stored).
QString Cha_KindDb(const QString& yyyymm, int16_t kind) {
  static const char* const letters[] = {"", "re", "ad", "dr"};
  // A kind outside 0 to 3 falls back to the general database. The month part is yymm, so kind 1 in
  // 200511 ends in "re0511.mdb".
  const int k = kind >= 0 && kind <= 3 ? kind : 0;
  return Setting_ClaimDb() + QString::fromLatin1(letters[k]) + yyyymm.mid(2, 4) + QStringLiteral(".mdb");
}

// The checks both rules share: no figures for hospital-type institutions, nor before the rule's start.
bool Cha_Applies(const QString& yyyymm) {
  const int kind = int(Setting_InstitutionKindNo());
  if (kind == 1 || kind == 2 || kind == 3 || kind == 6) return false;
  const QString start = Setting_GradedFeeFrom();
  if (start.isEmpty()) return false;
  // Compares texts, with the month standing for its first day. A rule that starts on 20051115
  // therefore does not yet apply to 200511.
  return !(yyyymm.left(6) + QStringLiteral("01") < start);
}

// The condition on the chosen claim week (bound to the week number). A claim database not yet
// upgraded has its statements' week only as the first part of their keys ("2^4^00001").
QString ClaimWeek_Condition(Database& db) {
  // Both forms hold exactly one parameter, so callers bind the week the same way for either
  // database. For the key "2^4^00001" the second form cuts out "2" and compares it as a number.
  if (db.Columns(QStringLiteral("ask_head")).contains(QStringLiteral("ju"), Qt::CaseInsensitive))
    return QStringLiteral("ju = ?");
  return QStringLiteral("cast(substr(\"key\", 1, instr(\"key\", '^') - 1) as integer) = ?");
}

// The statements the differential fee counts, of the chosen week: the working days are the week's,
// so the consultations and the reduction are the same week's.
QString Cha_Statements(Database& db) {
  return QStringLiteral(" from ask_head where (nae_bun = 1 or nae_bun = 16) and ") + ClaimWeek_Condition(db);
}

// sum(he2) + sum(he3) of the outpatient statements of the week; 0 when there are none.
bool Cha_Consults(const QString& path, int week, double* out) {
  // Adds to *out instead of setting it, so the caller starts at 0 and may sum several databases.
  // On failure *out is unchanged.
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  DbError err;
  const QVariant v = db->Scalar(QStringLiteral("select sum(he2) + sum(he3)") + Cha_Statements(*db), {week}, &err);
  if (err.Failed()) return false;
  *out += v.isNull() ? 0 : v.toDouble();
  return true;
}

// The consultation fees of the kind's statements of the week (s), their reductions (t) and the claims
// after them (o), each statement rounded to whole won.
bool Cha_Reduction(const QString& path, int week, float c, int32_t* s, int32_t* t, int32_t* o) {
  // Adds into the three sums statement by statement. After a failure while reading they may hold
  // part of the figures, so a caller must drop them on false.
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return false;
  Query q(*db, QStringLiteral("select i2 + i3 as sumjin, cho") + Cha_Statements(*db));
  if (!q.Ok()) return false;
  q.BindAll({week});
  // The share taken off: with an index of 0.9, a statement with fees of 10000 and a claim of 50000
  // adds 1000 to the reductions and 49000 to the claims.
  const double cut = double(1.0f - c);
  while (q.Next()) {
    const double fees = q.Value(0).toDouble(), cho = q.Value(1).toDouble();
    *s += CLng(fees);
    *t += int32_t(Round_Digits(cut * fees, -1));
    *o += int32_t(Round_Digits(cho - cut * fees, -1));
  }
  return !q.Error().Failed();
}

// Whole-number division drops the last digit without rounding: 12345 becomes 12340.
int32_t Cha_Tens(int32_t v) { return v / 10 * 10; }

}  // namespace

void ClaimKinds_Layout(Spread& g) {
  Spread::Batch batch(&g);
  g.SetMaxRows(ClaimKinds_Rows);
  g.SetMaxCols(ClaimKinds_Cols);
  for (int c = 1; c <= ClaimKinds_Cols; ++c) g.SetText(0, c, QString::fromUtf8(kKindHeads[c - 1]));
  for (int r = 1; r <= ClaimKinds_Rows; ++r) {
    // Rows 5 and 6 both give index 2, "보  호"; the odd row is the outpatient one. ClaimKinds_Row
    // relies on this arrangement.
    g.SetText(r, 1, QString::fromUtf8(kKindGroups[(r - 1) / 2]));
    g.SetText(r, 2, r % 2 ? QStringLiteral("외  래") : QStringLiteral("입  원"));
  }
  // counts and amounts in whole numbers, days per statement and the shares with two decimals
  g.SetRow(-1);
  for (int c = 3; c <= ClaimKinds_Cols; ++c) {
    g.SetCol(c);
    g.SetCellType(CellType::Float);
    g.SetTypeNumberShowSep(true);
    g.SetTypeNumberDecPlaces(c == 12 || c == 13 || c == 17 ? 2 : 0);
    g.SetTypeNumberMin(-1e13);
    g.SetTypeNumberMax(1e13);
  }
  g.SetColWidth(1, 8);
  g.SetColWidth(2, 7);
  // the month's amounts run to hundreds of millions of won
  for (int c : {4, 5, 6, 7, 8, 9, 14, 15, 16}) g.SetColWidth(c, 12);
}

void Chadung_Layout(Spread& g) {
  g.SetMaxRows(Chadung_Rows);
  g.SetMaxCols(2);
  g.SetText(0, 1, QStringLiteral("구  분"));
  g.SetText(0, 2, QStringLiteral("내  용"));
  for (int r = 1; r <= Chadung_Rows; ++r) g.SetText(r, 1, QString::fromUtf8(kChaLabels[r - 1]));
  g.SetColWidth(1, 18);
  g.SetColWidth(2, 12);
}

// The tens digit picks the group's outpatient row and the units digit may move it one down: 11
// gives row 1, 10 gives row 2. In the thirties 31 counts as inpatient too, so it gives row 6. A
// result of 0 means the code has no row; the total rows 13 and 14 are not returned.
int ClaimKinds_Row(int johapBun) {
  const int tens = johapBun / 10, units = johapBun % 10;
  int base = 0;
  switch (tens) {
    case 1: base = 1; break;
    case 2: base = 3; break;
    case 3: base = 5; break;
    case 7: base = 7; break;
    case 8: base = 9; break;
    case 9: base = 11; break;
    default: return 0;
  }
  const bool inpatient = units == 0 || (tens == 3 && units == 1);
  return base + (inpatient ? 1 : 0);
}

QString ClaimDb_Path(int kind, const QString& yyyymm) {
  const int k = kind >= 0 && kind <= 3 ? kind : 0;
  return Db_Ask + QString::fromLatin1(kKindLetters[k]) + yyyymm.mid(2, 4) + QStringLiteral(".mdb");
}

bool ClaimKinds_ReadGrid(Spread& g, const QString& dbPath, int dept, int room, const QString& week,
                         QProgressBar* bar) {
  // Sets the bar back to 0 on every way out, the early failures included, and accepts a missing
  // bar.
  struct BarReset {
    QProgressBar* bar;
    ~BarReset() {
      if (bar) bar->setValue(0);
    }
  } reset{bar};
  if (!KindFile_Exists(dbPath)) return false;
  auto db = Database::Open(dbPath, Database::ReadOnly);
  if (!db) return false;

  // The conditions are the window's own list positions and week digit, bound all the same.
  QString sql = QStringLiteral(
      "select johap_bun, yulyek, count(\"key\") as cnt, sum(tot) as totp, sum(cho) as cp, sum(bu) as bp,"
      " sum(jang) as jp, sum(tn5) as totn, sum(cast(tx3 as real)) as jiwon from ask_head");
  QStringList where;
  QVariantList args;
  // A negative department or room means no restriction, while 0 is a real value to filter by.
  if (dept >= 0) {
    where << QStringLiteral("tn2 = ?");
    args << dept;
  }
  if (room >= 0) {
    where << QStringLiteral("tn3 = ?");
    args << room;
  }
  where << ClaimWeek_Condition(*db);
  // The arguments must stand in the order of their question marks: department, room, week.
  args << int(Val(week));
  if (!where.isEmpty()) sql += QStringLiteral(" where ") + where.join(QStringLiteral(" and "));
  sql += QStringLiteral(" group by johap_bun, yulyek order by johap_bun asc");

  Query q(*db, sql);
  if (!q.Ok()) return false;
  q.BindAll(args);
  struct Group {
    int bun, yulyek;
    QVariant cnt, totp, cp, bp, jp, totn, jiwon;
  };
  // The groups are collected completely before the grid is touched, so a query that breaks off
  // adds nothing to it.
  std::vector<Group> groups;
  while (q.Next())
    groups.push_back({q.Value(0).toInt(), q.Value(1).toInt(), q.Value(2), q.Value(3), q.Value(4), q.Value(5),
                      q.Value(6), q.Value(7), q.Value(8)});
  if (q.Error().Failed()) return false;
  // A maximum of 0 would turn the bar into a moving busy display, so an empty result leaves it
  // alone.
  if (bar && !groups.empty()) {
    bar->setMaximum(int(groups.size()));
    bar->setValue(0);
  }
  Spread::Batch batch(&g);
  for (const Group& gr : groups) {
    // Codes without a row are left out of the grid, yet still move the bar on.
    if (const int r = ClaimKinds_Row(gr.bun)) {
      KindCell_Add(g, r, 3, gr.cnt);
      KindCell_Add(g, r, 5, gr.totp);
      KindCell_Add(g, r, 6, gr.cp);
      KindCell_Add(g, r, 7, gr.bp);
      KindCell_Add(g, r, 8, gr.jiwon);
      KindCell_Add(g, r, 9, gr.jp);
      KindCell_Add(g, r, 11, gr.totn);
      // This test is why the query also groups by yulyek: a group of 5 statements with 22 or 23
      // adds 5 to column 3 but nothing to the person count in column 10.
      if (gr.yulyek != 22 && gr.yulyek != 23) KindCell_Add(g, r, 10, gr.cnt);
    }
    if (bar) bar->setValue(bar->value() + 1);
  }
  return true;
}

void ClaimKinds_Formulas(Spread& g) {
  Spread::Batch batch(&g);
  // the totals: outpatient rows into 13, inpatient rows into 14
  for (int total = 13; total <= 14; ++total) {
    // The summed columns; the remaining ones are quotients that cannot be added and are derived
    // below. The totals are overwritten, so running this again does not double them.
    for (int c : {3, 5, 6, 7, 8, 9, 10, 11}) {
      double sum = 0;
      // Starts at row 1 for total 13 and row 2 for total 14, and steps by two to stay with the
      // outpatient or inpatient rows.
      for (int r = total - 12; r <= 12; r += 2) sum += KindCell(g, r, c);
      g.SetValue(total, c, QString::number(sum, 'f', 4));
    }
  }
  // Read after the totals are written, because it is the divisor of the shares in column 17.
  const double fees = KindCell(g, 13, 5) + KindCell(g, 14, 5);
  for (int r = 1; r <= ClaimKinds_Rows; ++r) {
    const double c3 = KindCell(g, r, 3), e = KindCell(g, r, 5), f = KindCell(g, r, 6), gg = KindCell(g, r, 7),
                 j = KindCell(g, r, 10), k = KindCell(g, r, 11);
    KindCell_Quotient(g, r, 4, e, c3);
    KindCell_Quotient(g, r, 12, k, j);
    KindCell_Quotient(g, r, 13, k, c3);
    KindCell_Quotient(g, r, 14, gg, c3);
    KindCell_Quotient(g, r, 15, f, c3);
    KindCell_Quotient(g, r, 16, e, j);
    // Total rows go through the same steps, so their averages come from the summed figures: 300000
    // over 20 cases shows 15000 in column 4. The shares in rows 13 and 14 add up to 100.
    KindCell_Quotient(g, r, 17, e, fees, 100);
  }
}

void ClaimKinds_Read(FrmTbl5& w, bool wholeYear) {
  // For a whole year the path is left as it stands, so the caller has to set Tbl_ClaimDbPath
  // before the call.
  if (!wholeYear) Tbl_ClaimDbPath = ClaimDb_Path(w.ClaimKind(), Tbl_ClaimMonth.left(6));
  Spread& g = *w.Sptbl[0];
  // a failed read keeps what was added before, with its totals
  ClaimKinds_ReadGrid(g, Tbl_ClaimDbPath, w.DeptCode(), w.RoomCode(), w.WeekDigit(), w.Prgtbl);
  ClaimKinds_Formulas(g);
}

bool Chadung_TextFile_Read(const QString& yyyymm, Spread& SpCha) {
  const QString path = Setting_ClaimDb() + yyyymm.mid(2, 4) + QStringLiteral(".txt");
  QFile f(Path_Local(path));
  if (!QFileInfo(f.fileName()).isFile() || !f.open(QIODevice::ReadOnly)) return false;
  QStringList lines = Cp949_Decode(f.readAll()).split(QLatin1Char('\n'));
  // A line break at the end of the file leaves one empty last piece, which would otherwise be
  // reported as not numeric.
  if (!lines.isEmpty() && lines.back().trimmed().isEmpty()) lines.removeLast();
  for (int i = 0; i < lines.size() && i < Chadung_Rows; ++i) {
    const QString line = lines[i].trimmed();
    if (!Is_Numeric(line)) {
      Msg_Box(path + QStringLiteral(" ") + QString::number(i + 1) +
                  QStringLiteral("번째 줄이 숫자가 아니어서 읽지 않았습니다: ") + line,
              vbExclamation, QStringLiteral("확인"));
      // The row keeps its former text and the following lines are still read, so one bad line does
      // not make the result false.
      continue;
    }
    Cha_Put(SpCha, i + 1, line);
  }
  return true;
}

void Tbl_Chadung(const QString& yyyymm, Spread& g, const QString& week, int16_t kind) {
  // Months compare as texts of the same length: 200510 takes the older rule, 200511 the one below.
  if (yyyymm.left(6) < QLatin1String("200511")) {
    Tbl_ChadungOld(yyyymm, g, week, kind);
    return;
  }
  // Every row is emptied, so that a stop leaves no earlier month's reduction behind (the cover sheet
  // prints row 10).
  for (int r = 1; r <= Chadung_Rows; ++r) Cha_Put(g, r, QString());
  // This and the following checks return with the rows already emptied.
  if (!Cha_Applies(yyyymm)) return;
  const QString kindDb = Cha_KindDb(yyyymm, kind), generalDb = Cha_KindDb(yyyymm, 0);
  if (!KindFile_Exists(kindDb)) {
    Msg_Box(QStringLiteral("해당 년월의 청구파일이 없습니다."));
    return;
  }
  if (!KindFile_Exists(generalDb)) {
    Msg_Box(QStringLiteral("해당 년월의 원청구파일이 없습니다."));
    return;
  }
  const QString s28 = Setting_WaitingDb();
  // Takes the folder of the waiting database up to its last backslash. Without a backslash the
  // search gives -1, the cut is empty and the bare file name remains.
  const QString examList = s28.left(s28.lastIndexOf(QLatin1Char('\\')) + 1) + QStringLiteral("ExamList.mdb");
  if (!KindFile_Exists(examList)) return;

  // working days of the claim week (key yyyymm^w...)
  {
    auto db = Database::Open(examList, Database::ReadOnly);
    if (!db) return;
    DbError err;
    // The percent sign is added after the escaping so that it alone works as a wildcard: week 2 of
    // 200511 looks for keys beginning with "200511^2".
    const QVariant v = db->Scalar(QStringLiteral("select sum(gb1) as examdays from list where \"key\" like ? escape '\\'"),
                                  {Db_LikeEscape(yyyymm.left(6) + QStringLiteral("^") + week.left(1)) + QStringLiteral("%")},
                                  &err);
    if (err.Failed()) return;
    Cha_Put(g, 1, QString::number(v.isNull() ? 0 : v.toDouble()));
  }
  // The days are read back from row 1 as a whole number. That row is written before the later
  // reads, so it stays filled when one of them fails.
  const int32_t m = int32_t(Val(g.GetText(1, 2)));

  const int w = int(Val(week.left(1)));
  double a = 0;
  if (!Cha_Consults(generalDb, w, &a)) return;
  // Kind 3 adds the consultations of its own database to the general ones; for other kinds the
  // general ones alone decide the ratio.
  if (kind == 3 && !Cha_Consults(kindDb, w, &a)) return;
  // The fraction is dropped: 1000 consultations in 6 days give 166. Without a working day the
  // average is 0, which avoids the division.
  const int32_t b = m < 1 ? 0 : int32_t(Fix(a / m));
  const float c = float(Chadung_Ratio(b));

  int32_t s = 0, t = 0, o = 0;
  if (!Cha_Reduction(kindDb, w, c, &s, &t, &o)) return;
  // Written once nothing can fail any more. Rows 2 and 7 stay empty, as this rule uses neither
  // open days nor a doctor count.
  Cha_Put(g, 3, QString::number(m));
  Cha_Put(g, 4, QString::number(a, 'f', 0));
  Cha_Put(g, 5, QString::number(b));
  Cha_Put(g, 6, Cha_Number(c));
  Cha_Put(g, 8, QString::number(s));
  Cha_Put(g, 9, QString::number(Cha_Tens(t)));
  Cha_Put(g, 10, QString::number(Cha_Tens(o)));
}

void Tbl_ChadungOld(const QString& yyyymm, Spread& g, const QString& week, int16_t kind) {
  const int w = int(Val(week.left(1)));
  // Rows 1 and 2 are kept because they are input here: the working days and the open days are read
  // from them further down.
  for (int r = 3; r <= Chadung_Rows; ++r) Cha_Put(g, r, QString());
  if (!Cha_Applies(yyyymm)) return;
  const QString kindDb = Cha_KindDb(yyyymm, kind), generalDb = Cha_KindDb(yyyymm, 0);
  if (!KindFile_Exists(kindDb)) {
    Msg_Box(QStringLiteral("해당 년월의 청구파일이 없습니다."));
    return;
  }
  if (!KindFile_Exists(generalDb)) return;

  // doctors: setting 382, or the working days over the days open when several work
  float t = float(Setting_DoctorCountValue());
  const int32_t o = int32_t(Val(g.GetText(1, 2)));
  int32_t D = 0;
  // With one doctor the setting's value stands and D stays 0, which empties row 2 at the end. With
  // several, 50 working days over 25 open days count as 2 doctors.
  if (t > 1 && o > 0) {
    D = int32_t(Val(g.GetText(2, 2)));
    // Missing open days are replaced by the length of the calendar month, and row 2 later shows
    // that number.
    if (D == 0) D = QDate(int(Val(yyyymm.left(4))), int(Val(yyyymm.mid(4, 2))), 1).daysInMonth();
    if (D > 0) t = float(Round_Digits(double(o) / D, -3));
  }

  // treatment days: every day named in the statements' visit-day lists
  std::array<bool, 32> days{};
  {
    auto db = Database::Open(generalDb, Database::ReadOnly);
    if (!db) return;
    Query q(*db, QStringLiteral("select naewon from ask_head where nae_bun = 1 and ") + ClaimWeek_Condition(*db));
    if (!q.Ok()) return;
    q.BindAll({w});
    while (q.Next())
      for (const QString& part : q.Value(0).toString().split(QLatin1Char(','))) {
        // Marks a day instead of counting it, so a day named in several statements counts once:
        // "3,10,3" gives two days. Anything outside 1 to 31 is ignored, and slot 0 stays unused.
        const int d = int(Val(part));
        if (d >= 1 && d <= 31) days[size_t(d)] = true;
      }
    if (q.Error().Failed()) return;
  }
  int32_t j = 0;
  for (bool on : days) j += on;

  double b = 0;
  if (!Cha_Consults(generalDb, w, &b)) return;
  if (kind == 3 && !Cha_Consults(kindDb, w, &b)) return;
  // Consultations per doctor and day, with the fraction dropped: 1500 with 2 doctors in 5 days
  // give 150. Without doctors or treatment days the result is 0.
  const int32_t c = t > 0 && j > 0 ? int32_t(Fix(b / (double(t) * j))) : 0;
  const float d = float(Chadung_Ratio(c));

  int32_t s = 0, v = 0, u = 0;
  // The last step that can fail. Up to here rows 3 to 10 are empty and row 2 still holds its
  // input.
  if (!Cha_Reduction(kindDb, w, d, &s, &v, &u)) return;
  Cha_Put(g, 2, D > 0 ? QString::number(D) : QString());
  Cha_Put(g, 3, QString::number(j));
  Cha_Put(g, 4, QString::number(b, 'f', 0));
  Cha_Put(g, 5, QString::number(c));
  Cha_Put(g, 6, Cha_Number(d));
  Cha_Put(g, 7, Cha_Number(t));
  Cha_Put(g, 8, QString::number(s));
  Cha_Put(g, 9, QString::number(Cha_Tens(v)));
  Cha_Put(g, 10, QString::number(Cha_Tens(u)));
}

}  // namespace qel
