/*
 * Fills a patient list and a small table of totals from the person database and the yearly visit
 * files, by the period, sex, age band and insurance class chosen in the window. Both searches take
 * one path: SQL narrows the rows by date and class, the resident number is tested in code, and a
 * row that passes gets its patient, diagnosis and date columns. A search that reaches its end runs
 * the count, which reads the person database again instead of adding up the list. The diagnosis
 * comes through the shared Tbl_Lookup and is copied out right after its read.
 */
#include "statistics/treat/tbl3_registered.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QProgressBar>
#include <array>
#include <memory>
#include <set>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/grid_heads.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "statistics/frame/tbl_dates.h"
#include "statistics/frame/tbl_grid.h"
#include "statistics/frame/tbl_lookup.h"
#include "statistics/frame/tbl_setup.h"
#include "statistics/treat/frm_tbl3.h"
#include "statistics/treat/tbl3_lists.h"

namespace qel {

namespace {

// Entry c - 1 heads column c. The layout reads 17 entries, so a new column also changes its loop
// and SetMaxCols.
const char* const kRegHeads[] = {"챠트번호", "이    름", "주민번호", "성별",     "나이",   "보호자이름",
                                 "보호자주민번호", "조합기호", "조합명칭", "증번호", "전화번호", "주소",
                                 "상병기호", "상병명",   "최초내원일", "시작", "끝"};
// Entry k heads columns 2k + 1 and 2k + 2, and kRegPairs[k - 1] must hold the classes of the same
// group: entry 2, 보험, stands over columns 5 and 6 and takes classes 1 and 7.
const char* const kRegGroups[] = {"총계", "일반", "보험", "보호 1종", "보호 2종", "보호2 장애", "보호2 장애2",
                                  "자보", "산재", "공상"};
// The insurance classes of each spTotal column pair after the totals: outpatient, inpatient.
const int kRegPairs[9][2] = {{0, 6}, {1, 7}, {2, 8}, {3, 9}, {4, 10}, {5, 11}, {12, 13}, {14, 15}, {16, 17}};
const QString kRegNothing = QStringLiteral("검색내역이 없습니다!");
const QString kRegTitle = QStringLiteral("검색결과확인");

// The seventh digit of a resident number whose first seven characters are digits; -1 otherwise.
int Reg_Digit(const QString& id) {
  const QString t = Trim(id);
  // The length is tested first because seven characters are read below. A number with a dash in
  // the seventh place also ends as -1.
  if (t.size() < 7) return -1;
  for (int i = 0; i < 7; ++i)
    if (!t[i].isDigit()) return -1;
  return t[6].digitValue();
}

// Today as a plain number, 20240315 for 15 March 2024, so that ages come from a subtraction in
// which 10000 is one year.
int Reg_Today() { return Clock_Today().toString(QStringLiteral("yyyyMMdd")).toInt(); }

QString Reg_Period(const QDateEdit* d) { return d->date().toString(QStringLiteral("yyyyMMdd")); }

// The patient columns 1 to 12 from a person row.
void Reg_PersonColumns(Spread& g, int r, const Query& q, const QString& age) {
  // The query must already stand on a person row. The age comes in as a finished text because the
  // two searches work it out with different functions.
  auto v = [&](const char* name) { return Trim(q.Value(QString::fromLatin1(name)).toString()); };
  g.SetText(r, 1, v("code"));
  g.SetText(r, 2, v("nm"));
  g.SetText(r, 3, v("id"));
  g.SetText(r, 4, Tbl3_SexText(v("id")));
  g.SetText(r, 5, age);
  g.SetText(r, 6, v("pnm5"));
  g.SetText(r, 7, v("pid"));
  g.SetText(r, 8, v("jh5"));
  g.SetText(r, 9, v("jhnm5"));
  g.SetText(r, 10, v("jhid5"));
  g.SetText(r, 11, v("tel"));
  g.SetText(r, 12, v("addr1") + QStringLiteral(" ") + v("addr2"));
}

// Columns 13 to 15: the first diagnosis of the month yymm and the first-visit date.
void Reg_DiseaseAndDate(Spread& g, int r, const QString& yyyymmdd, const QString& code, const QString& first) {
  // The month key is cut from the full date, 20240315 giving "2403". The result is left in
  // Tbl_Lookup, so both texts are copied before another lookup can replace them.
  Tbl_MonthDis_Read(yyyymmdd.mid(2, 4), code);
  g.SetText(r, 13, Tbl_Lookup.Code);
  g.SetText(r, 14, Tbl_Lookup.Nm);
  const QString d = Trim(first);
  // Only a date of eight characters gets its dashes; a text of another length is shown as it
  // stands.
  g.SetText(r, 15, d.size() == 8 ? d.left(4) + QStringLiteral("-") + d.mid(4, 2) + QStringLiteral("-") + d.mid(6) : d);
}

// Null after a failed open, with the message already shown, so the callers just return.
std::unique_ptr<Database> Reg_OpenPeople() {
  const QString path = Db_Person + QStringLiteral(".mdb");
  DbError err;
  std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly, &err);
  if (!db) Msg_Box(path + QStringLiteral(" : ") + err.text, vbExclamation, kRegTitle);
  return db;
}

}  // namespace

void Tbl3_RegGrids_Layout(Spread& list, Spread& total) {
  list.SetMaxCols(17);
  for (int c = 1; c <= 17; ++c) list.SetText(0, c, QString::fromUtf8(kRegHeads[c - 1]));
  list.SetColWidth(7, 15);  // "보호자주민번호" and a resident number whole
  // Row -1 stands for the whole column, so the check boxes also hold for the rows a search adds
  // later.
  list.SetRow(-1);
  for (int c : {16, 17}) {
    list.SetCol(c);
    list.SetCellType(CellType::CheckBox);
  }
  total.SetMaxRows(3);
  total.SetMaxCols(20);
  Grid_SheetView(total);  // its group titles and 외래/입원 are its first two rows
  for (int k = 0; k < 10; ++k) {
    total.SetText(1, 2 * k + 1, QString::fromUtf8(kRegGroups[k]));
    total.SetText(2, 2 * k + 1, QStringLiteral("외래"));
    total.SetText(2, 2 * k + 2, QStringLiteral("입원"));
  }
}

Tbl3AgeBand Tbl3_AgeBand(FrmTbl3& w) {
  Tbl3AgeBand band;
  QString digits;
  // Blanks are kept with the digits so that each half stays in its three places: "   ~030" gives "
  // 030", read as 0 to 30.
  for (QChar c : w.SMask3->text())
    if (c.isDigit() || c == QLatin1Char(' ')) digits += c;
  digits = digits.leftJustified(6, QLatin1Char(' ')).left(6);
  if (Trim(digits).isEmpty()) return band;
  band.blank = false;
  band.from = int(Val(digits.left(3)));
  band.to = int(Val(digits.mid(3)));
  // The capped ends are also written back to the box, so the count, which reads the box again
  // after a search, works with the same band.
  if (band.from > 200 || band.to > 200) {
    band.from = std::min(band.from, 200);
    band.to = std::min(band.to, 200);
    w.SMask3->setText(QStringLiteral("%1%2").arg(band.from, 3, 10, QLatin1Char('0')).arg(band.to, 3, 10, QLatin1Char('0')));
  }
  return band;
}

bool Tbl3_RegisteredPasses(const QString& id, int sex, const Tbl3AgeBand& band, int today) {
  const int d = Reg_Digit(id);
  if (d < 0) return band.blank && sex == 0;
  const bool male = d == 9 || d == 1 || d == 3 || d == 5 || d == 7;
  if ((sex == 1 && !male) || (sex == 2 && male)) return false;
  if (band.blank) return true;
  // The digits 5 and 6 leave the century open, so both are tried and one fitting age is enough.
  std::vector<int> centuries;
  switch (d) {
    case 9: case 0: centuries = {18000000}; break;
    case 1: case 2: centuries = {19000000}; break;
    case 5: case 6: centuries = {19000000, 20000000}; break;
    default: centuries = {20000000}; break;  // 3, 4 and the foreigners born from 2000 (7, 8)
  }
  const int six = Trim(id).left(6).toInt();
  for (int c : centuries) {
    // The age keeps its fraction: born 19800316 and seen on 20240315 the difference is 439999, an
    // age of 43.9999, which is compared with the ends unrounded.
    const double age = double(today - (c + six)) / 10000.0;
    if (age >= band.from && age <= band.to) return true;
  }
  return false;
}

bool Tbl3_FirstVisitPasses(const QString& id, int sex, int from, int to, int today) {
  const int d = Reg_Digit(id);
  int century = 0;
  switch (d) {
    case 9: case 0: century = 18000000; break;
    case 1: case 2: century = 19000000; break;
    case 3: case 4: case 7: case 8: century = 20000000; break;
    // This also turns away the -1 of an unreadable number, whatever the sex choice and band are.
    default: return false;
  }
  const bool male = d == 9 || d == 1 || d == 3 || d == 7;
  if ((sex == 1 && !male) || (sex == 2 && male)) return false;
  const int birth = century + Trim(id).left(6).toInt();
  // The band is turned into birth dates: for 20 to 29 on 20240315 the birth must lie from 19940315
  // to 20040315.
  return birth >= today - (to + 1) * 10000 && birth <= today - from * 10000;
}

QString Tbl3_SexText(const QString& id) {
  switch (Reg_Digit(id)) {
    case 9: case 1: case 3: return QStringLiteral("남");
    case 0: case 2: case 4: return QStringLiteral("여");
    default: return QString();
  }
}

// Years are read upwards and each query takes its earliest row, so the first hit is the earliest
// of the period. It runs once for each listed patient and opens the year files anew each time.
QString Tbl3_CompletedVisit(FrmTbl3& w, const QString& chartNo) {
  const QString s = Reg_Period(w.SDate3[0]), e = Reg_Period(w.SDate3[1]);
  const int y1 = s.left(4).toInt(), y2 = e.left(4).toInt();
  for (int y = y1; y <= y2; ++y) {
    const QString year = QString::number(y);
    const QString path = Tbl_DbListPrefix + year + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    Query q(*db, QStringLiteral("SELECT key FROM list WHERE ymd >= ? and ymd <= ? and code = ? and sw1 = 9 ORDER BY ymd LIMIT 1"));
    // Each year is asked only for its part of the period: 20231115 to 20240210 becomes 20231115 to
    // 20231231 and then 20240101 to 20240210.
    q.BindAll({y == y1 ? s : year + QStringLiteral("0101"), y == y2 ? e : year + QStringLiteral("1231"), Trim(chartNo)});
    if (q.Next()) return Trim(q.Value(0).toString()).left(8);
  }
  return QString();
}

void Tbl3_Registered_Search(FrmTbl3& w) {
  const Tbl3AgeBand band = Tbl3_AgeBand(w);
  const int sex = std::max(0, w.SCombo3[0]->currentIndex());
  const int today = Reg_Today();
  Spread& g = *w.SpTbl3;
  QProgressBar& bar = *w.Prgtbl;
  std::unique_ptr<Database> db = Reg_OpenPeople();
  if (!db) return;
  QString sql = QStringLiteral("SELECT * FROM person WHERE ymd >= ? and ymd <= ?");
  QVariantList args{Reg_Period(w.SDate3[0]), Reg_Period(w.SDate3[1])};
  if (w.SCombo3[2]->currentIndex() >= 1) {
    sql += QStringLiteral(" and gb1 = ?");
    args << List_Code(w.SCombo3[2]);
  }
  sql += QStringLiteral(" ORDER BY code");
  Query q(*db, sql);
  if (!q.Ok()) {
    Msg_Box(q.Error().text, vbExclamation, kRegTitle);
    return;
  }
  q.BindAll(args);
  // The old list is emptied only now, so a failed open or a refused query leaves it on the screen.
  g.SetMaxRows(0);
  // A disabled box can still be ticked, since Tbl3_RegKind_Click changes only its enabled state;
  // both are therefore tested.
  const bool completed = w.SCheck3->isChecked() && w.SCheck3->isEnabled();
  int listed = 0;
  {
    // The inner block ends the batch before a message box opens and before the count runs.
    Spread::Batch batch(&g);
    while (q.Next()) {
      const QString id = Trim(q.Value(QStringLiteral("id")).toString());
      if (!Tbl3_RegisteredPasses(id, sex, band, today)) continue;
      const QString code = Trim(q.Value(QStringLiteral("code")).toString());
      const QString ymd = Trim(q.Value(QStringLiteral("ymd")).toString());
      const QString first = completed ? Tbl3_CompletedVisit(w, code) : ymd;
      ++listed;
      if (completed && first.isEmpty()) continue;
      const int r = g.MaxRows() + 1;
      g.SetMaxRows(r);
      Reg_PersonColumns(g, r, q, Age_YearsMonths(id, Clock_Today()));
      Reg_DiseaseAndDate(g, r, ymd, code, first);
      // The number of rows is not known beforehand, so the maximum grows with the count whenever
      // that passes it.
      bar.setMaximum(std::max(bar.maximum(), listed));
      bar.setValue(listed);
    }
  }
  if (q.Error().Failed()) Msg_Box(q.Error().text, vbExclamation, kRegTitle);
  if (listed == 0) {
    g.SetMaxRows(1);
    Msg_Box(kRegNothing, vbOKOnly, kRegTitle);
  }
  bar.setValue(0);
  Tbl3_Registered_Count(w);
}

void Tbl3_FirstVisit_Search(FrmTbl3& w) {
  const Tbl3AgeBand band = Tbl3_AgeBand(w);
  FrmTbl3::Period_Set(w.SDate3);
  const int sex = std::max(0, w.SCombo3[0]->currentIndex());
  const int today = Reg_Today();
  Spread& g = *w.SpTbl3;
  QProgressBar& bar = *w.Prgtbl;
  std::unique_ptr<Database> people = Reg_OpenPeople();
  if (!people) return;
  g.SetMaxRows(0);
  const QString s = Reg_Period(w.SDate3[0]), e = Reg_Period(w.SDate3[1]);
  const int y1 = s.left(4).toInt(), y2 = e.left(4).toInt();
  // Only the years are compared here. A period reversed within one year goes on, and its query
  // finds no row.
  if (y2 < y1) {
    Msg_Box(QStringLiteral("기간입력오류"));
    Tbl3_Registered_Count(w);
    return;
  }
  // Tbl3_FirstVisitPasses knows no blank band, so an empty box is passed as 0 to 100.
  const int from = band.blank ? 0 : band.from, to = band.blank ? 100 : band.to;
  // Prepared once for the whole search, then reset and bound again for each hit.
  Query person(*people, QStringLiteral("SELECT * FROM person WHERE code = ? LIMIT 1"));
  for (int y = y1; y <= y2; ++y) {
    const QString year = QString::number(y);
    const QString path = Tbl_DbListPrefix + year + QStringLiteral(".mdb");
    if (!File_Exists(path)) continue;
    DbError err;
    std::unique_ptr<Database> db = Database::Open(path, Database::ReadOnly, &err);
    if (!db) {
      Msg_Box(path + QStringLiteral(" : ") + err.text, vbExclamation, kRegTitle);
      continue;
    }
    QString sql = QStringLiteral("SELECT code, ymd, id FROM list WHERE tn1 IN (1, 2, 3, 7, 8, 11, 13, 15)"
                                 " and ymd >= ? and ymd <= ?");
    QVariantList args{s, e};
    if (w.SCombo3[2]->currentIndex() >= 1) {
      sql += QStringLiteral(" and gb1 = ?");
      args << List_Code(w.SCombo3[2]);
    }
    sql += QStringLiteral(" ORDER BY ymd, code");
    Query q(*db, sql);
    struct Hit {
      QString code, ymd;
    };
    std::vector<Hit> hits;
    // A patient with several rows on one day is listed once, but visits on two days give two rows.
    std::set<std::pair<QString, QString>> seen;
    if (q.Ok()) {
      q.BindAll(args);
      while (q.Next()) {
        if (!Tbl3_FirstVisitPasses(q.Value(2).toString(), sex, from, to, today)) continue;
        Hit h{Trim(q.Value(0).toString()), Trim(q.Value(1).toString())};
        if (seen.insert({h.code, h.ymd}).second) hits.push_back(h);
      }
    }
    // A reading that fails midway drops the hits of this year file; the search goes on with the
    // next year.
    if (!q.Ok() || q.Error().Failed()) {
      Msg_Box(path + QStringLiteral(" : ") + q.Error().text, vbExclamation, kRegTitle);
      continue;
    }
    if (hits.empty()) {
      Msg_Box(kRegNothing, vbOKOnly, kRegTitle);
      continue;
    }
    bar.setMaximum(int(hits.size()));
    bar.setValue(0);
    Spread::Batch batch(&g);
    for (const Hit& h : hits) {
      person.Reset();
      person.Bind(1, h.code);
      // A visit whose code has no person row is left out of the list, though the bar still moves
      // on.
      if (person.Ok() && person.Next()) {
        const int r = g.MaxRows() + 1;
        g.SetMaxRows(r);
        QString date = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
        Reg_PersonColumns(g, r, person, Tbl_Age_YearMonth(Trim(person.Value(QStringLiteral("id")).toString()), date));
        Reg_DiseaseAndDate(g, r, h.ymd, h.code, h.ymd);
      }
      bar.setValue(bar.value() + 1);
    }
  }
  bar.setValue(0);
  Tbl3_Registered_Count(w);
}

// The totals follow the sex and age choices but not the insurance choice. They count person rows
// by their own ymd, so after a first-visit search they need not add up to the list.
void Tbl3_Registered_Count(FrmTbl3& w) {
  Spread& t = *w.spTotal;
  const Tbl3AgeBand band = Tbl3_AgeBand(w);
  const int sex = std::max(0, w.SCombo3[0]->currentIndex());
  const int today = Reg_Today();
  std::array<int, 18> n{};
  std::unique_ptr<Database> db = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly);
  if (db) {
    Query q(*db, QStringLiteral("SELECT id, gb1 FROM person WHERE ymd >= ? and ymd <= ?"));
    q.BindAll({Reg_Period(w.SDate3[0]), Reg_Period(w.SDate3[1])});
    while (q.Next()) {
      const int cls = q.Value(1).toInt();
      // The class is used as an index into n, so a value outside 0 to 17 must be dropped here.
      if (cls < 0 || cls > 17) continue;
      if (Tbl3_RegisteredPasses(q.Value(0).toString(), sex, band, today)) ++n[size_t(cls)];
    }
  }
  int out = 0, in = 0;
  // These are the outpatient and inpatient sides of kRegPairs; together the two lists name each of
  // the 18 classes once.
  for (int i : {0, 1, 2, 3, 4, 5, 12, 14, 16}) out += n[size_t(i)];
  for (int i : {6, 7, 8, 9, 10, 11, 13, 15, 17}) in += n[size_t(i)];
  t.SetText(3, 1, QString::number(out));
  t.SetText(3, 2, QString::number(in));
  for (int k = 0; k < 9; ++k) {
    t.SetText(3, 3 + 2 * k, QString::number(n[size_t(kRegPairs[k][0])]));
    t.SetText(3, 4 + 2 * k, QString::number(n[size_t(kRegPairs[k][1])]));
  }
  w.Prgtbl->setValue(0);
}

void Tbl3_RegKind_Click(FrmTbl3& w) { w.SCheck3->setEnabled(w.SCombo3[1]->currentIndex() == 0); }

void Tbl3_RegGrid_Click(FrmTbl3& w, int col, int row) {
  Spread& g = *w.SpTbl3;
  if (row == 0) {
    // Whole rows are sorted, mark columns included, so a tick stays with its patient.
    if (col >= 1 && col <= 15 && g.MaxRows() > 1) Tbl_SpSort(g, col, 1, 1, g.MaxRows(), 1, g.MaxCols());
    return;
  }
  // The start and end columns are handled apart, so one tick can stand in each.
  if (col == 16 || col == 17) Tbl3_Mark_KeepOne(g, col, row);
}

}  // namespace qel
