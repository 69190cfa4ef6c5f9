#include "reception/refund.h"

#include <QDate>
#include <QVariantList>
#include <memory>

#include "core/joint_write.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/fee_rate.h"
#include "fee/money_round.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "reception/misu_banner.h"
#include "reception/person_checks.h"
#include "reception/person_lists.h"
#include "reception/person_store.h"
#include "reception/visit_recalc.h"
#include "reception/visit_register.h"
#include "reception/visit_write.h"
#include "reception/reception_small.h"
#include "core/setting_names.h"

namespace qel {

namespace {



int InstKind() { return int(Setting_InstitutionKindNo()); }

QString Row_Ymd(const Spread& grid, int row) {
  return Str_ReplaceAll(Trim(grid.GetText(row, kPayDate)), QStringLiteral("-"), QString());
}
int Row_Int(const Spread& grid, int row, int col) { return int(Cell_Num(grid, row, col)); }
// The class column as a number, -1 when it holds none.
int Row_Class(const Spread& grid, int row) {
  const QString t = Trim(grid.GetText(row, kPayGb1));
  return t.isEmpty() || !Is_Numeric(t) ? -1 : int(Val(t));
}

// A first-visit kind raised to its return-visit kind when the visit lies within 30 days.
int Kind_Raised(int kind, int gap) { return gap < 31 && kind >= 1 && kind <= 3 ? kind + 3 : kind; }

enum class Step { Done, Missing, Failed, Already };

// An UPDATE of the named columns of the row with the key, inside the caller's transaction.
bool Row_Update(Database& db, const QString& table, const QStringList& cols, QVariantList values, const QString& key,
                DbError* err) {
  QString sql = QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ");
  for (int i = 0; i < cols.size(); ++i) sql += (i ? QStringLiteral(", ") : QString()) + cols[i] + QStringLiteral(" = ?");
  sql += QStringLiteral(" WHERE key = ?");
  values << key;
  return db.Exec(sql, values, err);
}

// What the refund writes on every rewritten visit.
struct RefundValues {
  int cls = 0, programme = 0;
  QString code8, card15, pnm10, resident;
  int relation = 0, insurerKind = 0;
  double age = 0;
  int instKind = 0;
};

struct RowValues {
  QString ymd;
  int32_t insurer = 0, share = 0, support = 0;
};

// A checked visit that its stored list row shows refunded already (at another desk, or here before the
// patient was read again): a programme run finds the programme stored, a general visit its class
// changed. Its received amount is no longer the patient's to get back.
bool Row_Refunded(const QString& ymd, int storedGb1, int storedGb6, const RefundValues& rv) {
  if (rv.programme == 2 || rv.programme == 3)
    return ymd.compare(QStringLiteral("20080401")) >= 0 && storedGb6 == rv.programme;
  return storedGb1 != 0;
}

// A failed read of a row: its error, or one of its own when the statement gave none.
Step Read_Failed(const Query& q, DbError* err) {
  *err = q.Error();
  if (!err->Failed()) err->code = 1;
  return Step::Failed;
}

// The visit's first order page in the chart file of schema, inside the caller's transaction.
Step Page_Rewrite(Database& db, const QString& schema, DbError* err, const QString& chartNo, const RefundValues& rv,
                  const RowValues& row, int gap) {
  const QString key = row.ymd + chartNo + QStringLiteral("^01");
  Query q(db, "SELECT gb2, gb3, Tot FROM " + schema + ".slip WHERE key = ?");
  q.Bind(1, key);
  if (!q.Ok()) return Read_Failed(q, err);
  if (!q.Next()) return q.Error().Failed() ? Read_Failed(q, err) : Step::Missing;
  const int gb2 = q.Value(0).toInt(), gb3 = q.Value(1).toInt();
  const double tot = q.Value(2).toDouble();
  q.Reset();
  const QString& d = row.ymd;

  QStringList cols{"gb1", "gb2", "Johap_Bun", "Johap", "KwanGe", "Boho_Sung", "Jumin", "PNm"};
  QVariantList vals{rv.cls, Kind_Raised(gb2, gap), rv.insurerKind, rv.code8, rv.relation, rv.card15, rv.resident, rv.pnm10};
  auto set = [&](const char* col, const QVariant& v) {
    cols << QString::fromLatin1(col);
    vals << v;
  };
  const double a0 = d.compare(QStringLiteral("20000701")) >= 0 ? 65 : 70;
  if (rv.cls == 1 && DateReached(Setting_FlatEndDate(), d)) {
    set("bu", row.share);
    set("Cho", row.insurer);
    if (d.compare(QStringLiteral("20080401")) >= 0 && (rv.programme == 2 || rv.programme == 3)) {
      set("Jiwon", row.support);
      set("gb6", rv.programme);
    }
    const bool severe = (gb3 == 25 || gb3 == 26) && Zx(46, d, 2) > 0;
    if (rv.instKind == 3 || rv.instKind == 6)
      set("YulYek", 1);
    else
      set("YulYek", rv.age >= 65 && tot <= Zx(41, d) && !severe ? 2 : 1);
  } else if (rv.cls == 1) {
    double bu = 0;
    if (rv.instKind == 3) {
      set("bu", row.share);
      set("Cho", row.insurer);
    } else if (rv.instKind == 6) {
      if (!DateReached(Setting_RelativeValueFrom(), d) || tot > Zx(41, d))
        bu = tot * Zx(43, d) / 100;
      else
        bu = tot > Zx(31, d) ? Zx(42, d) : Zx(32, d);
      set("bu", bu);
      set("Cho", tot - bu);
    } else {
      if (tot > Zx(41, d)) {
        set("YulYek", 1);
        bu = tot * Zx(43, d) / 100;
      } else {
        set("YulYek", 2);
        bu = DateReached(Setting_RelativeValueFrom(), d) ? (rv.age >= a0 ? Zx(50, d) : Zx(42, d)) : Zx(42, d);
      }
      set("bu", bu);
      set("Cho", tot - bu);
    }
  } else if (rv.cls >= 2 && rv.cls <= 5) {
    set("YulYek", 0);
    set("bu", row.share);
    set("Cho", row.insurer);
  }
  return Row_Update(db, schema + ".slip", cols, vals, key, err) ? Step::Done : Step::Failed;
}

// The list row of a rewritten visit in the visit list of schema, inside the caller's transaction;
// today: the refund columns of the grid's row too.
Step List_Rewrite(Database& db, const QString& schema, DbError* err, const QString& chartNo, const RefundValues& rv,
                  const RowValues& row, int gap, const Spread& grid, int gridRow, bool today) {
  const QString key = row.ymd + chartNo;
  Query q(db, "SELECT tn1, IPrice_CD, gb1, gb6, HPrice FROM " + schema + ".list WHERE key = ?");
  q.Bind(1, key);
  if (!q.Ok()) return Read_Failed(q, err);
  if (!q.Next()) return q.Error().Failed() ? Read_Failed(q, err) : Step::Missing;
  const int tn1 = q.Value(0).toInt();
  const int64_t iPriceCd = q.Value(1).toLongLong();
  const int64_t booked = q.Value(4).toLongLong();
  // read under the write lock: a desk that refunded the visit a moment ago is seen here
  if (Row_Refunded(row.ymd, q.Value(2).toInt(), q.Value(3).toInt(), rv)) return Step::Already;
  q.Reset();
  QStringList cols{"gb1", "tn1", "AsCode", "BPrice", "CPrice"};
  QVariantList vals{rv.cls, Kind_Raised(tn1, gap), rv.code8, row.share - row.support, row.insurer};
  if (today) {
    const int64_t iPrice = int64_t(Cell_Num(grid, gridRow, kPayIPrice));
    cols << "Dc" << "HPrice" << "IPrice" << "IPrice_CH";
    // a refund booked here earlier today stays: this one is added to it
    vals << qlonglong(Cell_Num(grid, gridRow, kPayDc)) << qlonglong(booked + int64_t(Cell_Num(grid, gridRow, kPayHPrice)))
         << qlonglong(iPrice) << qlonglong(iPrice - iPriceCd);
  }
  if (row.ymd.compare(QStringLiteral("20080401")) >= 0 && (rv.programme == 2 || rv.programme == 3)) {
    cols << "Jiwon" << "gb6";
    vals << row.support << rv.programme;
  }
  return Row_Update(db, schema + ".list", cols, vals, key, err) ? Step::Done : Step::Failed;
}

// The files of a visit that are there: its month's chart file and its year's visit list, each with
// its index in the list (-1 when missing). Db_Chart and Db_List are left on them.
struct VisitFiles {
  QStringList paths;
  int chart = -1, list = -1;
};
VisitFiles Visit_Files(const QString& ymd) {
  VisitFiles f;
  Db_Chart = Setting_ChartDb() + ymd.mid(2, 4) + QStringLiteral(".mdb");
  Db_List = VisitList_Path(Left(ymd, 4));
  if (File_Exists(Db_Chart)) {
    f.chart = int(f.paths.size());
    f.paths << Db_Chart;
  }
  if (File_Exists(Db_List)) {
    f.list = int(f.paths.size());
    f.paths << Db_List;
  }
  return f;
}

// The date as the grid shows it, for the failure report.
QString Shown(const QString& ymd) { return ymd.left(4) + "-" + ymd.mid(4, 2) + "-" + ymd.mid(6, 2); }

// The checked visits whose stored list rows show them refunded already, as the grid shows their dates.
// A row that cannot be read is left to the rewrite, which reads it again under the lock.
QStringList Refunded_Already(const Spread& grid, const QString& chartNo, const RefundValues& rv, bool programmeRun) {
  QStringList dates;
  for (int r = 1; r <= grid.MaxRows(); ++r) {
    if (Trim(grid.GetText(r, kPayDate)).isEmpty()) break;
    if (!Recalc_Row(grid, r, programmeRun)) continue;
    const QString ymd = Row_Ymd(grid, r);
    auto db = Database::Open(VisitList_Path(Left(ymd, 4)), Database::ReadOnly);
    if (!db) continue;
    Query q(*db, QStringLiteral("SELECT gb1, gb6 FROM list WHERE key = ?"));
    q.Bind(1, ymd + chartNo);
    if (q.Ok() && q.Next() && Row_Refunded(ymd, q.Value(0).toInt(), q.Value(1).toInt(), rv)) dates << Shown(ymd);
  }
  return dates;
}

// The return-visit correction of the visit that follows the last rewritten row, as two steps of a
// write: its page, then its list row's kind. Filled by ReturnVisit_Find, the outcome by the page step.
struct ReturnVisit {
  QString d, key, chartNo;
  int tn1 = 0, newGb2 = 0, listTn1 = 0;
  double diff = 0, age = 0;
  VisitFiles f;
  bool noPage = false, changed = false;
};

// The following insured visit within 30 days of the last rewritten row: false when there is none or
// its month has no chart file.
bool ReturnVisit_Find(const Spread& grid, int lastRow, const QString& chartNo, double age, ReturnVisit* r) {
  QString refYmd = Row_Ymd(grid, lastRow);
  int refDays = Row_Int(grid, lastRow, 22);
  int row = 0;
  for (int r = lastRow + 1; r <= grid.MaxRows(); ++r) {
    if (Trim(grid.GetText(r, kPayDate)).isEmpty()) break;
    const QString cls = Trim(grid.GetText(r, kPayGb1));
    if (cls.isEmpty() || cls == QLatin1String("0")) continue;
    const QString ymd = Row_Ymd(grid, r);
    const int gap = Refund_Gap(refYmd, refDays, ymd);
    refYmd = ymd;
    refDays = Row_Int(grid, r, 22);
    if (gap > 30) continue;
    row = r;
    break;
  }
  if (row == 0) return false;

  ReturnVisit& v = *r;
  v = ReturnVisit();
  v.d = Row_Ymd(grid, row);
  v.chartNo = chartNo;
  v.age = age;
  v.key = v.d + chartNo + QStringLiteral("^01");
  const QString& d = v.d;
  const int tn1 = Row_Int(grid, row, 16);
  int newGb2 = tn1;
  double diff = 0;
  switch (tn1) {
    case 1: newGb2 = tn1 + 3; diff = Zx(51, d) - Zx(53, d); break;
    case 2: case 3: newGb2 = tn1 + 3; diff = Zx(52, d) - Zx(54, d); break;
    case 7: case 8: newGb2 = tn1 + 2; diff = Zx(51, d) - Zx(53, d); break;
    case 11: case 13: newGb2 = tn1 + 1; diff = Zx(52, d) - Zx(54, d); break;
    default: break;
  }
  v.tn1 = tn1;
  v.newGb2 = newGb2;
  v.diff = diff;
  v.f = Visit_Files(d);
  return v.f.chart >= 0;
}

// The following visit's page rebilled as a return visit, inside the caller's transaction (schema: its
// chart file). true when done, also when the page is missing (r.noPage: its list row then stays) or its
// kind is outside the table (the page is kept, the list row takes the page's kind); false with err
// filled on a failure, false with err empty when the page's kind is no longer the grid's (r.changed).
bool ReturnVisit_Page(ReturnVisit& r, Database& db, const QString& schema, DbError* err) {
  const QString& d = r.d;
  const QString& key = r.key;
  const int tn1 = r.tn1, newGb2 = r.newGb2;
  const double diff = r.diff, age = r.age;
  const QString& chartNo = r.chartNo;
  r.noPage = r.changed = false;
  int gb1 = 0, pageGb2 = 0;
  double tot = 0, so1 = 0, so2 = 0, bu = 0;
  {
    Query q(db, "SELECT gb1, gb2, Tot, so1, so2, bu FROM " + schema + ".slip WHERE key = ?");
    q.Bind(1, key);
    if (!q.Ok() || !q.Next()) {
      if (!q.Ok() || q.Error().Failed()) {
        Read_Failed(q, err);
        return false;
      }
      r.noPage = true;  // no page: the list row stays as it is
      return true;
    }
    gb1 = q.Value(0).toInt();
    pageGb2 = q.Value(1).toInt();
    tot = q.Value(2).toDouble() - diff;
    so1 = q.Value(3).toDouble() - diff;
    so2 = q.Value(4).toDouble();
    bu = q.Value(5).toDouble();
  }
  // the fee is lowered only from the kind the grid was read with: a page rebilled meanwhile (at
  // another desk) would lose the difference twice
  if (diff != 0 && pageGb2 != tn1) {
    r.changed = true;
    return false;
  }
  // a kind outside the table keeps its page; the list row then takes the page's own kind
  r.listTn1 = diff != 0 ? newGb2 : pageGb2;

  QStringList cols{"gb2", "Tot", "so1"};
  QVariantList vals{newGb2, tot, so1};
  auto set = [&](const char* col, const QVariant& v) {
    for (int i = 0; i < cols.size(); ++i)
      if (cols[i] == QLatin1String(col)) {
        vals[i] = v;
        return;
      }
    cols << QString::fromLatin1(col);
    vals << v;
  };
  const int kind = InstKind();
  const double a0 = d.compare(QStringLiteral("20000701")) >= 0 ? 65 : 70;
  auto aidTotal = [&]() {
    const double pga = so2 * Zx(48, d) / 100;
    tot = so1 + so2 + pga;
    set("YulYek", 0);
    set("Ga", Zx(48, d));
    set("PGa", pga);
    set("Tot", tot);
  };
  switch (gb1) {
    case 1:
      if (kind == 3) {
        bu -= diff;
      } else if (kind == 6) {
        if (!DateReached(Setting_RelativeValueFrom(), d) || tot > Zx(41, d))
          bu = tot * Zx(43, d) / 100;
        else
          bu = tot > Zx(31, d) ? Zx(42, d) : Zx(32, d);
      } else if (tot > Zx(41, d)) {
        set("YulYek", 1);
        bu = tot * Zx(43, d) / 100;
      } else {
        set("YulYek", 2);
        if (!DateReached(Setting_RelativeValueFrom(), d))
          bu = Zx(42, d);
        else if (tot > Zx(31, d))
          bu = age >= a0 ? Zx(50, d) : Zx(42, d);
        else
          bu = age >= a0 ? Zx(33, d) : Zx(32, d);
      }
      set("bu", bu);
      set("Cho", tot - bu);
      break;
    case 2:
      aidTotal();
      // the share in force on the visit's date, as the recalculation takes it
      bu = MedAid1_Share(d, PsSlip_Count(chartNo, d) > 0, kind);
      set("bu", bu);
      set("Cho", tot - bu);
      break;
    case 3:
      aidTotal();
      bu = Primary(kind) ? Zx(45, d) : tot * Zx(49, d) / 100;
      set("bu", bu);
      set("Cho", tot - bu);
      break;
    case 4:
    case 5: {
      aidTotal();
      double jang = 0;
      if (Primary(kind)) {
        jang = Zx(47, d);
        bu = Zx(45, d) - Zx(47, d);
      } else {
        jang = tot * Zx(49, d) / 100;
        bu = 0;
      }
      set("Jang", jang);
      set("bu", bu);
      set("Cho", tot - bu - jang);
      break;
    }
    default:
      break;
  }
  // a kind outside the table keeps its page unchanged
  return diff == 0 || Row_Update(db, schema + ".slip", cols, vals, key, err);
}

// Its list row's kind, after the page step (nothing when the page was missing).
bool ReturnVisit_List(const ReturnVisit& r, Database& db, const QString& schema, DbError* err) {
  return r.noPage || Row_Update(db, schema + ".list", {QStringLiteral("tn1")}, {r.listTn1}, r.d + r.chartNo, err);
}

// One visit of the refund, as the grid gives it, with its files.
struct PlannedVisit {
  RowValues row;
  int gap = 31, gridRow = 0;
  bool today = false;
  VisitFiles f;
};

const char* const kNotRefunded = "\r\n(환불하지 않았습니다.)";
const char* const kNothingChanged =
    "\r\n\r\n해당 진료일의 챠트와 접수 자료는 바뀌지 않았습니다. 데이타베이스를 확인한 후 다시 환불하세요.";
const char* const kRefundedAgain =
    "\r\n\r\n다른 자리에서 환불했거나 이미 환불한 진료일은 다시 환불하지 않습니다. 환자를 다시 불러 확인하세요.";

}  // namespace

void Refund_Book(ListRecord& row, bool found, const QString& ymd, const QString& chartNo, const QString& name,
                 const QString& id, int32_t amount) {
  if (!found) row = ListRecord();
  row.Key = ymd + chartNo;
  row.code = chartNo;
  row.YMD = ymd;
  row.Nm = name;
  row.Id = id;
  row.HPrice += amount;
}

int Refund_Gap(const QString& refYmd, int refDays, const QString& ymd) {
  if (refYmd.isEmpty()) return 31;
  int gap = int(Ymd_ToDate(refYmd).daysTo(Ymd_ToDate(ymd)));
  if (Setting_DaysFirstVisitOn() && refDays > 0) gap -= refDays - 1;
  return gap;
}

QString ReturnVisit_Correct(Spread& grid, int lastRow, const QString& chartNo, double age) {
  ReturnVisit r;
  if (!ReturnVisit_Find(grid, lastRow, chartNo, age, &r)) return QString();
  // the page and the list row's kind in one transaction over both files
  DbError e;
  const bool ok = Joint_Transact(
      r.f.paths,
      [&](Database& db, const QStringList& schemas, DbError* err) {
        if (!ReturnVisit_Page(r, db, schemas[r.f.chart], err)) return false;
        if (r.noPage) return false;  // nothing to write
        return r.f.list < 0 || ReturnVisit_List(r, db, schemas[r.f.list], err);
      },
      &e);
  return ok || (r.noPage && !e.Failed()) ? QString() : Shown(r.d);
}

QStringList Visit_Refund(PersonForm& form, const RefundTab& tab) {
  if (!SupportProg_Check(form)) return {};
  if (Trim(tab.HanPanel[0]).isEmpty()) return {};

  RefundValues rv;
  rv.cls = form.PersonCombo(0);
  rv.programme = form.PersonCombo(5);
  Spread& ins = form.PersonSpread(0);
  rv.code8 = Left(Trim(ins.GetText(kInsRows, kInsCode)) + QString(8, ' '), 8);
  rv.card15 = Left(Trim(ins.GetText(kInsRows, kInsCard)) + QString(15, ' '), 15);
  rv.pnm10 = Str_CutByte(Trim(ins.GetText(kInsRows, kInsPnm)) + QString(10, ' '), 10);
  rv.relation = Item_Number(ins.GetText(kInsRows, kInsRelation));
  rv.insurerKind = Item_Number(ins.GetText(kInsRows, kInsKind));
  const QString chartNo = Trim(form.PersonMask(0));
  rv.resident = form.PersonMask(2);
  const QString regDate = Str_ReplaceAll(Trim(form.PersonMask(1)), QStringLiteral("-"), QString());
  rv.age = Val(form.StatusPanel(3));
  rv.instKind = InstKind();
  const bool programmeRun = rv.programme == 2 || rv.programme == 3;
  Spread& grid = form.PersonSpread(4);

  // What another desk changed between a read here and the write is seen inside the write, which then
  // is given up whole: the write is tried again from a fresh read when today's row moved, else told.
  for (int attempt = 0; attempt < 20; ++attempt) {
    // a visit refunded since this form was read is never paid out twice: nothing is written
    if (const QStringList done = Refunded_Already(grid, chartNo, rv, programmeRun); !done.isEmpty()) {
      Msg_Box(QStringLiteral("이미 환불된 진료일입니다: ") + done.join(QStringLiteral(", ")) +
                  QString::fromUtf8(kRefundedAgain) + QString::fromUtf8(kNotRefunded),
              vbExclamation);
      return done;
    }

    // the visits to rewrite, with their gaps, as the grid gives them
    std::vector<PlannedVisit> visits;
    QStringList dates;
    QString refYmd;
    int refDays = 0;
    int lastRow = 0;
    bool todayChecked = false;
    for (int r = 1; r <= grid.MaxRows(); ++r) {
      if (Trim(grid.GetText(r, kPayDate)).isEmpty()) break;
      if (Trim(grid.GetText(r, kPayDate)).size() != 10) continue;
      const bool qualifies = Recalc_Row(grid, r, programmeRun);
      const int cls = Row_Class(grid, r);
      const QString ymd = Row_Ymd(grid, r);
      if (cls >= 1 && cls <= 5 && !qualifies) {
        refYmd = ymd;
        refDays = Row_Int(grid, r, 22);
      }
      if (!qualifies) continue;
      lastRow = r;
      PlannedVisit v;
      v.gap = Refund_Gap(refYmd, refDays, ymd);
      if (!refYmd.isEmpty()) {
        refYmd = ymd;
        refDays = Row_Int(grid, r, 22);
      }
      v.row.ymd = ymd;
      v.row.insurer = Row_Int(grid, r, 18);
      v.row.share = Row_Int(grid, r, 19);
      v.row.support = Row_Int(grid, r, 23);
      v.gridRow = r;
      v.today = ymd == regDate;
      todayChecked = todayChecked || v.today;
      v.f = Visit_Files(ymd);
      visits.push_back(v);
      dates << Shown(ymd);
    }
    const int count = int(visits.size());
    ReturnVisit follow;
    const bool correct = count > 0 && ReturnVisit_Find(grid, lastRow, chartNo, rv.age, &follow);

    // Today's row, read as it stands: the booking writes it back whole, and a checked today's visit
    // takes its refund columns in its own rewrite when the row is there. The write goes on only over
    // the row as it was read.
    const QString todayPath = VisitList_Path(Left(regDate, 4));
    const QString todayKey = regDate + chartNo;
    const bool todayUsed = !chartNo.isEmpty() && regDate.size() == 8 && count > 0;
    QVariantList todayBefore;
    bool book = false;
    ListRecord booking;
    if (todayUsed) {
      const bool readOk = File_Exists(todayPath) &&
                          Row_Values(todayPath, QStringLiteral("list"), QStringLiteral("Key"), todayKey, &todayBefore);
      book = !(todayChecked && !todayBefore.isEmpty());
      const bool found = readOk && book && Find_Data(19, todayKey, todayPath, 1);
      // a row that could not be read is never replaced by one holding only the refund
      if (!readOk || (book && !found && (Data_Err.Failed() || !todayBefore.isEmpty()))) {
        Msg_Box(todayPath + kDbCheck + QString::fromUtf8(kNotRefunded), vbExclamation);
        return dates;
      }
      if (book) {
        const int32_t todayRow = form.Today_Row();
        Refund_Book(Rec_List, found, regDate, chartNo, form.PersonText(0), form.PersonMask(2),
                    todayRow > 0 ? int32_t(Cell_Num(grid, todayRow, kPayHPrice)) : 0);
        if (todayRow > 0) Rec_List.IPrice = int32_t(Cell_Num(grid, todayRow, kPayIPrice));
        Rec_List.IPrice_CH = Rec_List.IPrice - Rec_List.IPrice_CD;
        booking = Rec_List;
      }
    }
    form.Person_FromScreen();

    // One write over every file: the visits' pages and list rows, the booking, the following visit
    // and the patient commit together or not at all, also when the program dies midway. A desk that
    // refunded one of the visits a moment ago is seen under the write's locks.
    bool moved = false;
    QStringList already;
    QString failDate, failPath;
    DbError failErr;
    // a step's failure is kept for the one message below, and the write given up
    auto fail = [&](const QString& date, const QString& path, DbError* err) {
      failDate = date;
      failPath = path;
      failErr = *err;
      if (!failErr.Failed()) failErr.code = 1;
      err->Clear();
      return false;
    };
    std::vector<JointStep> steps;
    if (todayUsed)
      steps.push_back(JointStep{todayPath, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* err) {
                                  QVariantList stored;
                                  if (!Row_Values(db, schema + QStringLiteral(".list"), QStringLiteral("Key"), todayKey,
                                                  &stored, err))
                                    return fail(Shown(regDate), todayPath, err);
                                  moved = stored != todayBefore;
                                  return !moved;
                                }});
    for (const PlannedVisit& v : visits) {
      const PlannedVisit* pv = &v;
      if (v.f.chart >= 0)
        steps.push_back(JointStep{v.f.paths[v.f.chart], 0, QString(), 1,
                                  [&, pv](Database& db, const QString& schema, DbError* err) {
                                    if (Page_Rewrite(db, schema, err, chartNo, rv, pv->row, pv->gap) == Step::Failed)
                                      return fail(Shown(pv->row.ymd), pv->f.paths[pv->f.chart], err);
                                    return true;
                                  }});
      if (v.f.list >= 0)
        steps.push_back(JointStep{v.f.paths[v.f.list], 0, QString(), 1,
                                  [&, pv](Database& db, const QString& schema, DbError* err) {
                                    const Step s = List_Rewrite(db, schema, err, chartNo, rv, pv->row, pv->gap, grid,
                                                                pv->gridRow, pv->today);
                                    if (s == Step::Failed) return fail(Shown(pv->row.ymd), pv->f.paths[pv->f.list], err);
                                    // refunded elsewhere: every visit is looked at, then the write is given up
                                    if (s == Step::Already) already << Shown(pv->row.ymd);
                                    return true;
                                  }});
    }
    const QString personPath = Person_DbPath();
    steps.push_back(JointStep{personPath, 0, QString(), 1,
                              [&](Database&, const QString&, DbError*) { return already.isEmpty(); }});
    if (book) steps.push_back(JointStep{todayPath, 19, todayKey, 1, {}, [&] { Rec_List = booking; }});
    // after the booking: the following visit may be today's, whose row the booking writes whole
    if (correct) {
      steps.push_back(JointStep{follow.f.paths[follow.f.chart], 0, QString(), 1,
                                [&](Database& db, const QString& schema, DbError* err) {
                                  if (ReturnVisit_Page(follow, db, schema, err)) return true;
                                  return follow.changed ? false : fail(Shown(follow.d), follow.f.paths[follow.f.chart], err);
                                }});
      if (follow.f.list >= 0)
        steps.push_back(JointStep{follow.f.paths[follow.f.list], 0, QString(), 1,
                                  [&](Database& db, const QString& schema, DbError* err) {
                                    return ReturnVisit_List(follow, db, schema, err) ||
                                           fail(Shown(follow.d), follow.f.paths[follow.f.list], err);
                                  }});
    }
    // the patient and its side row
    steps.push_back(JointStep{personPath, 17, chartNo, 1, {}});
    steps.push_back(JointStep{personPath, 18, chartNo, 1, {}});

    const int16_t result = Save_Joint(steps);
    if (result == 0) {
      form.Record_Changed() = false;  // stored: opening the next patient asks nothing
      form.VisitPay_History_Load(chartNo);
      Msg_Box(QStringLiteral("환불 완료"));
      return {};
    }
    if (result < 0 && moved && attempt < 19) continue;  // today's row changed since the read: read it again
    if (result < 0 && !already.isEmpty()) {
      // another desk refunded them in the same moment: nothing was written here
      form.VisitPay_History_Load(chartNo);
      Msg_Box(QStringLiteral("이미 환불된 진료일입니다: ") + already.join(QStringLiteral(", ")) +
                  QString::fromUtf8(kRefundedAgain) + QString::fromUtf8(kNotRefunded),
              vbExclamation);
      return already;
    }
    QString detail;
    if (result < 0 && follow.changed) {
      form.VisitPay_History_Load(chartNo);
      detail = Shown(follow.d) + QStringLiteral(": 다른 자리에서 진찰 구분이 바뀌었습니다. 환자를 다시 불러 확인하세요.");
      dates << Shown(follow.d);
    } else if (result < 0 && moved) {
      detail = todayPath + QStringLiteral(": 다른 자리에서 계속 바뀌고 있습니다. 잠시 후 다시 환불하세요.");
    } else if (result < 0) {
      detail = failDate + QStringLiteral(", ") + failPath + QStringLiteral(": ") + failErr.text;
    }
    // a failed record step has told its file; nothing of the refund was written
    if (dates.isEmpty())
      Msg_Box(Setting_PersonDb() + kDbCheck);
    else
      Msg_Box(QStringLiteral("환불하지 못한 진료일이 있습니다: ") + dates.join(QStringLiteral(", ")) +
                  QString::fromUtf8(kNothingChanged) + (detail.isEmpty() ? QString() : "\r\n(" + detail + ")"),
              vbExclamation);
    return dates;
  }
  return {};
}

}  // namespace qel
