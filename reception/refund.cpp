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
  Query q(db, "SELECT tn1, IPrice_CD, gb1, gb6 FROM " + schema + ".list WHERE key = ?");
  q.Bind(1, key);
  if (!q.Ok()) return Read_Failed(q, err);
  if (!q.Next()) return q.Error().Failed() ? Read_Failed(q, err) : Step::Missing;
  const int tn1 = q.Value(0).toInt();
  const int64_t iPriceCd = q.Value(1).toLongLong();
  // read under the write lock: a desk that refunded the visit a moment ago is seen here
  if (Row_Refunded(row.ymd, q.Value(2).toInt(), q.Value(3).toInt(), rv)) return Step::Already;
  q.Reset();
  QStringList cols{"gb1", "tn1", "AsCode", "BPrice", "CPrice"};
  QVariantList vals{rv.cls, Kind_Raised(tn1, gap), rv.code8, row.share - row.support, row.insurer};
  if (today) {
    const int64_t iPrice = int64_t(Cell_Num(grid, gridRow, kPayIPrice));
    cols << "Dc" << "HPrice" << "IPrice" << "IPrice_CH";
    vals << qlonglong(Cell_Num(grid, gridRow, kPayDc)) << qlonglong(Cell_Num(grid, gridRow, kPayHPrice))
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

// A visit's page and its list row rewritten in one transaction over both files: a kill or a failure
// never leaves the page's new class and amounts beside the row's old ones. Done when committed (a
// page or row that is missing is passed over); *listDone: the list row was rewritten.
Step Visit_Rewrite(const QString& chartNo, const RefundValues& rv, const RowValues& row, int gap, const Spread& grid,
                   int gridRow, bool today, bool* listDone) {
  *listDone = false;
  const VisitFiles f = Visit_Files(row.ymd);
  if (f.paths.isEmpty()) return Step::Missing;
  Step list = Step::Missing;
  DbError e;
  const bool ok = Joint_Transact(
      f.paths,
      [&](Database& db, const QStringList& s, DbError* err) {
        if (f.chart >= 0 && Page_Rewrite(db, s[f.chart], err, chartNo, rv, row, gap) == Step::Failed) return false;
        if (f.list >= 0) list = List_Rewrite(db, s[f.list], err, chartNo, rv, row, gap, grid, gridRow, today);
        return list != Step::Failed && list != Step::Already;  // refunded already: the page goes back too
      },
      &e);
  if (list == Step::Already) return Step::Already;
  if (!ok) return Step::Failed;
  *listDone = list == Step::Done;
  return Step::Done;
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

const char* const kRefundedAgain =
    "\r\n\r\n다른 자리에서 환불했거나 이미 환불한 진료일은 다시 환불하지 않습니다. 환자를 다시 불러 확인하세요.";

}  // namespace

int Refund_Gap(const QString& refYmd, int refDays, const QString& ymd) {
  if (refYmd.isEmpty()) return 31;
  int gap = int(Ymd_ToDate(refYmd).daysTo(Ymd_ToDate(ymd)));
  if (Setting_DaysFirstVisitOn() && refDays > 0) gap -= refDays - 1;
  return gap;
}

QString ReturnVisit_Correct(Spread& grid, int lastRow, const QString& chartNo, double age) {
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
  if (row == 0) return QString();

  const QString d = Row_Ymd(grid, row);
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

  // the page and the list row's kind in one transaction over both files
  const VisitFiles f = Visit_Files(d);
  if (f.chart < 0) return QString();
  const QString key = d + chartNo + QStringLiteral("^01");
  bool noPage = false, changed = false;
  DbError e;
  const bool ok = Joint_Transact(
      f.paths,
      [&](Database& db, const QStringList& schemas, DbError* err) {
        int gb1 = 0, pageGb2 = 0;
        double tot = 0, so1 = 0, so2 = 0, bu = 0;
        {
          Query q(db, "SELECT gb1, gb2, Tot, so1, so2, bu FROM " + schemas[f.chart] + ".slip WHERE key = ?");
          q.Bind(1, key);
          if (!q.Ok() || !q.Next()) {
            if (!q.Ok() || q.Error().Failed()) {
              Read_Failed(q, err);
              return false;
            }
            noPage = true;  // no page: the list row stays as it is
            return false;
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
          changed = true;
          return false;
        }
        // a kind outside the table keeps its page; the list row then takes the page's own kind
        const int listTn1 = diff != 0 ? newGb2 : pageGb2;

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
        if (diff != 0 && !Row_Update(db, schemas[f.chart] + ".slip", cols, vals, key, err)) return false;
        return f.list < 0 ||
               Row_Update(db, schemas[f.list] + ".list", {QStringLiteral("tn1")}, {listTn1}, d + chartNo, err);
      },
      &e);
  return ok || (noPage && !changed && !e.Failed()) ? QString() : Shown(d);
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
  // a visit refunded since this form was read is never paid out twice: nothing is written
  if (const QStringList done = Refunded_Already(grid, chartNo, rv, programmeRun); !done.isEmpty()) {
    Msg_Box(QStringLiteral("이미 환불된 진료일입니다: ") + done.join(QStringLiteral(", ")) + QString::fromUtf8(kRefundedAgain) +
                QStringLiteral("\r\n(환불하지 않았습니다.)"),
            vbExclamation);
    return done;
  }
  QStringList failed, already, rewritten;
  QString refYmd;
  int refDays = 0;
  int count = 0, lastRow = 0;
  bool todayWritten = false;
  {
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
      ++count;
      lastRow = r;
      const int gap = Refund_Gap(refYmd, refDays, ymd);
      if (!refYmd.isEmpty()) {
        refYmd = ymd;
        refDays = Row_Int(grid, r, 22);
      }
      RowValues row;
      row.ymd = ymd;
      row.insurer = Row_Int(grid, r, 18);
      row.share = Row_Int(grid, r, 19);
      row.support = Row_Int(grid, r, 23);
      const bool today = ymd == regDate;
      bool listDone = false;
      const Step step = Visit_Rewrite(chartNo, rv, row, gap, grid, r, today, &listDone);
      if (step == Step::Failed) failed << Shown(ymd);
      if (step == Step::Already) already << Shown(ymd);
      if (step == Step::Done) rewritten << Shown(ymd);
      if (today && listDone) todayWritten = true;
    }
  }
  if (!already.isEmpty()) {
    // another desk refunded some of them in the same moment: the amount worked out here counts them,
    // so it is neither booked nor the next visit rebilled; the clerk is told which visits changed here
    form.VisitPay_History_Load(chartNo);
    Msg_Box(QStringLiteral("이미 환불된 진료일입니다: ") + already.join(QStringLiteral(", ")) + QString::fromUtf8(kRefundedAgain) +
                (rewritten.isEmpty() ? QString()
                                     : QStringLiteral("\r\n이 자리에서 바꾼 진료일: ") + rewritten.join(QStringLiteral(", ")) +
                                           QStringLiteral(" (환불액은 기록하지 않았습니다)")) +
                (failed.isEmpty() ? QString() : QStringLiteral("\r\n환불하지 못한 진료일: ") + failed.join(QStringLiteral(", "))),
            vbExclamation);
    return failed + already;
  }
  if (count > 0) {
    const QString f = ReturnVisit_Correct(grid, lastRow, chartNo, rv.age);
    if (!f.isEmpty()) failed << f;
  }

  // the patient and its side row in one transaction over both files
  form.Person_FromScreen();
  if (Person_SaveWithSide(chartNo) != 0) {
    Msg_Box(Setting_PersonDb() + kDbCheck);
    return failed;
  }
  form.Record_Changed() = false;  // stored: opening the next patient asks nothing

  const int32_t todayRow = form.Today_Row();
  if (!chartNo.isEmpty() && regDate.size() == 8 && count > 0 && !todayWritten) {
    const QString path = VisitList_Path(Left(regDate, 4));
    const QString key = regDate + chartNo;
    const bool found = Find_Data(19, key, path, 1);
    // a row that could not be read is never replaced by one holding only the refund
    if (!found && Data_Err.Failed()) {
      Msg_Box(path + kDbCheck);
    } else {
      Rec_List.Key = key;
      Rec_List.code = chartNo;
      Rec_List.YMD = regDate;
      Rec_List.Nm = form.PersonText(0);
      Rec_List.Id = form.PersonMask(2);
      if (todayRow > 0) {
        Rec_List.HPrice = int32_t(Cell_Num(grid, todayRow, kPayHPrice));
        Rec_List.IPrice = int32_t(Cell_Num(grid, todayRow, kPayIPrice));
      }
      Rec_List.IPrice_CH = Rec_List.IPrice - Rec_List.IPrice_CD;
      if (Save_Data(19, key, path, 1) != 0) Msg_Box(path + kDbCheck);
    }
  }

  form.VisitPay_History_Load(chartNo);
  if (failed.isEmpty())
    Msg_Box(QStringLiteral("환불 완료"));
  else
    Msg_Box(QStringLiteral("환불하지 못한 진료일이 있습니다: ") + failed.join(QStringLiteral(", ")) +
                QStringLiteral("\r\n\r\n해당 진료일의 챠트와 접수 자료는 바뀌지 않았습니다. 데이타베이스를 확인한 후 다시 환불하세요."),
            vbExclamation);
  return failed;
}

}  // namespace qel
