#include "desk/settlement/list_write.h"

#include <QLocale>
#include <algorithm>

#include "core/joint_write.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/settlement/price_chart.h"
#include "desk/settlement/price_model.h"
#include "fee/calc_state.h"
#include "fee/fee_grid.h"
#include "fee/fee_rate.h"
#include "fee/stmt_totals.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/refund.h"
#include "reception/visit_write.h"
#include "desk/desk_small.h"
#include "core/list_search2.h"
#include "core/setting_names.h"

namespace qel {

namespace {


int32_t Won(double v) { return CLng(v); }

// The stop of a failing step: its message, nothing after the step written.
int16_t Err_Stop(const DbError& e) {
  Msg_Box(QStringLiteral("실행이 중단되었습니다.") + "\r\n" + QStringLiteral("확인후 다시 실행하시기 바랍니다. [") + Err_Proc +
              QStringLiteral("]") + "\r\n\r\n" + QStringLiteral("오류번호 : ") + QString::number(e.code) + "\r\n" +
              QStringLiteral("오류설명 : ") + e.text,
          vbInformation);
  Err_Proc.clear();
  return 9;
}

// Takes the day's order number inside the write transaction of the row: the highest of the date
// plus one, past any number another row of the date holds. A unique index on date and number (above
// 0) refuses a second row with a number; a file whose old rows share numbers keeps working without.
// A row that already has its number keeps it: a re-settled visit is the same patient of the day,
// even where an old file lets another row share the number.
bool Take_DayNumber(Database& db, const QString& schema, const QString& ymd, const QString& key, ListRecord& row, DbError* e) {
  DbError ignored;
  db.Exec(QStringLiteral("CREATE UNIQUE INDEX IF NOT EXISTS ") + schema + QStringLiteral(".list_DayNo ON list (YMD, tn3) WHERE tn3 > 0"),
          {}, &ignored);
  const QString table = schema + QStringLiteral(".list");
  int32_t no = row.tn[3];
  if (no > 0) return true;
  if (no == 0) {
    const QVariant max = db.Scalar(QStringLiteral("SELECT max(tn3) AS maxno FROM ") + table + QStringLiteral(" WHERE YMD = ?"), {ymd}, e);
    if (e->Failed()) return false;
    no = max.isNull() ? 1 : int32_t(max.toLongLong()) + 1;
  }
  for (;;) {
    const QVariant held = db.Scalar(QStringLiteral("SELECT count(*) FROM ") + table +
                                        QStringLiteral(" WHERE YMD = ? AND tn3 = ? AND Key <> ?"),
                                    {ymd, no, key}, e);
    if (e->Failed()) return false;
    if (held.toLongLong() == 0) break;
    ++no;
  }
  row.tn[3] = no;
  return true;
}

QString Won_Text(int64_t v) { return QLocale(QLocale::English).toString(qlonglong(v)) + QStringLiteral("원"); }

// The row of the key as it stands in the file, to see inside the write that nobody wrote it since.
bool Row_Before(const QString& path, const QString& key, QVariantList* out) {
  out->clear();
  return !File_Exists(path) || Row_Values(path, QStringLiteral("list"), QStringLiteral("Key"), key, out);
}

}  // namespace

QString Hold_Time(const QString& now, const QString& minutesTyped) {
  int hour = int(Val(now.left(2)));
  int minute = int(Val(now.mid(3, 2))) + int(Val(minutesTyped));
  while (minute >= 60) {
    minute -= 60;
    hour += 1;
  }
  return QStringLiteral("%1:%2:00").arg(hour, 2, 10, QLatin1Char('0')).arg(minute, 2, 10, QLatin1Char('0'));
}

int32_t Balance_Tn5(const Spread& history, const QString& visitDate) {
  const QString visit = Trim(visitDate).remove(QLatin1Char('-'));
  double m = 0, i = 0;
  for (int r = 1; r <= history.MaxRows(); ++r) {
    const QString date = Trim(history.GetText(r, 1)).remove(QLatin1Char('-'));
    m += Cell_Amount(history, r, 5);
    i += Cell_Amount(history, r, 7);
    if (date.isEmpty() || date == visit) break;
  }
  const double diff = m - i;
  return diff < 1 ? 0 : CLng(diff / 100.0);
}

ListPayment List_Payment(int32_t storedSPrice, int32_t storedOdPrice, int32_t taken, int32_t paid, bool before200707) {
  ListPayment p;
  // a visit opened again takes what it is paid now on top of what its row holds now
  p.Total = paid > 0 ? storedSPrice + taken : taken;
  p.Changes = before200707 || p.Total != storedOdPrice;
  if (p.Changes && p.Total < storedSPrice) p.Refund = storedSPrice - p.Total;
  return p;
}

int16_t List_Write(const ListWriteInput& in, const QString& visitDate, const QString& chartNo, int16_t* dailyNo) {
  const PriceChart& c = *in.Chart;
  const Spread& amt = *in.Amounts;
  Err_Proc = QStringLiteral("List_Write");
  const QString date = Trim(visitDate);
  const QString code = Trim(chartNo);
  const QString key = date + code;
  const bool payWrite = Calc_Mode == 0 || c.ReviewPayOpt;

  // The hold question comes first, before anything is read or written.
  QString holdTime;
  if (Setting_HeldPatientCallNoticeOn() && c.Hold) {
    const QString now = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
    const QString typed = Input_Box(QStringLiteral("현재시간-") + now + QStringLiteral("   몇분후에 진료를 하시겠습니까?"),
                                    QStringLiteral("보류후 진료를 하고 싶은 시간"), QStringLiteral("30"));
    holdTime = Hold_Time(now, typed);
  }

  Db_List = Setting_WaitingDb() + Left(date, 4) + QStringLiteral(".mdb");
  const int32_t tn5 = c.History ? Balance_Tn5(*c.History, date) : 0;
  const QString today = Clock_Today().toString(QStringLiteral("yyyyMMdd"));
  const QString todayPath = Setting_WaitingDb() + Left(today, 4) + QStringLiteral(".mdb");
  const QString todayKey = today + code;
  const int32_t received = Won(double(in.Received));
  const bool before200707 = date < QStringLiteral("20070701");
  RefundQuestion agreed;  // the refund the cashier agreed to, with the figures it was asked with

  // The row is read, decided on and written; when another desk wrote it (or today's row) between the
  // read and the write, the write is given up and all of it done again from a fresh read.
  for (int attempt = 0;; ++attempt) {
    QVariantList visitBefore;
    if (!Row_Before(Db_List, key, &visitBefore)) return Err_Stop(DbError{1, Db_List});
    const bool found = Find_Data(19, key, Db_List, 1);
    if (!found && Data_Err.Failed()) return Err_Stop(Data_Err);  // a row that may be there is never overwritten
    const ListRecord stored = Rec_List;

    Rec_List.Key = key;
    Rec_List.code = code;
    Rec_List.YMD = date;
    Rec_List.Id = Trim(c.ListId);
    Rec_List.Nm = Trim(c.Name);
    Rec_List.gb[1] = c.VisitKind;
    Rec_List.gb[3] = c.SpecialCase;
    Rec_List.gb[6] = c.RegKind;
    Rec_List.Jiwon = Sum_RareSupport;

    if (payWrite) {
      const QString now = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
      const bool hasTime = !Trim(Rec_List.Tme).isEmpty();
      // a visit of an earlier day opened again keeps the time it was seen at
      const bool keepTime = found && hasTime && date < today;
      const int16_t dept = List_DeptPlace(int(Setting_DepartmentNo()));
      const int16_t room = CInt(Setting_RoomNo());
      const bool keepRooms = Setup_Yes(Setup_Ary(318)) && c.Hold;  // 보류시 진료과,진료실 유지
      if (!Setting_SaveKeepsDeptRoomOn()) {
        if (!keepRooms) {
          Rec_List.gb[2] = dept;
          Rec_List.gb[5] = room;
        }
        if (keepTime)
          ;
        else if (Setting_HeldPatientCallNoticeOn() && c.Hold)
          Rec_List.Tme = holdTime;
        else if (!(Setting_SaveAtReceptionTimeOn() && hasTime))
          Rec_List.Tme = now;
      } else {
        if (!keepRooms) {
          if (Rec_List.gb[2] == 0) Rec_List.gb[2] = dept;
          if (Rec_List.gb[5] == 0) Rec_List.gb[5] = room;
        }
        if (!keepTime && !(Setting_SaveAtReceptionTimeOn() && hasTime)) Rec_List.Tme = now;
      }
    }

    const double total = Cell_Amount(amt, 1, 2);
    Rec_List.TPrice = Won(total + Cell_Amount(amt, 4, 2));
    Rec_List.TotPrice = Won(total);
    Rec_List.BPrice = Won(Cell_Amount(amt, 3, 2));
    Rec_List.CPrice = Won(Cell_Amount(amt, 2, 2));
    Rec_List.BiPrice = Won(Cell_Amount(amt, 4, 2));

    // What was paid is the row's, as read for this write; a lower amount received is a refund, asked.
    const ListPayment pay = payWrite ? List_Payment(stored.SPrice, stored.OdPrice, received, in.Paid, before200707) : ListPayment();
    if (pay.Total < 0 && pay.Refund > 0) {
      Msg_Box(QStringLiteral("돌려줄 금액 ") + Won_Text(pay.Refund) + QStringLiteral("이 이 진료일에 받은 금액 ") +
                  Won_Text(stored.SPrice) + QStringLiteral("보다 많습니다.\n수납금액을 확인하세요."),
              vbExclamation, QStringLiteral("확인"));
      Err_Proc.clear();
      return kListWrite_Declined;
    }
    // asked again when the row read afresh gives other figures
    const RefundQuestion asked{stored.SPrice, pay.Total, pay.Refund};
    if (pay.Refund > 0 && !(asked.Received == agreed.Received && asked.Total == agreed.Total && asked.Refund == agreed.Refund)) {
      if (!in.AskRefund || !in.AskRefund(asked)) {
        Err_Proc.clear();
        return kListWrite_Declined;
      }
      agreed = asked;
    }
    const int32_t refund = pay.Refund;
    // a refund leaves what was received as it was: the money given back is the day's refund
    if (pay.Changes && refund == 0) Rec_List.SPrice = pay.Total;
    if (Calc_Mode == 0) Rec_List.BPrice -= Won(Sum_RareSupport.ToDouble());

    // The patient's share on the chart's first page goes in the list row's own write (below), so that a
    // failure or a kill leaves both as they were.
    std::vector<JointStep> steps;
    if (c.VisitKind >= 1 && c.VisitKind <= 5 && Hira_UnderSelf && Rec_List.SPrice < Rec_List.BPrice) {
      const int32_t share = Rec_List.SPrice;
      const QString page = key + QStringLiteral("^01");
      steps.push_back(JointStep{Setting_ChartDb() + Mid(date, 3, 4) + QStringLiteral(".mdb"), 0, QString(), 1,
                                [share, page](Database& db, const QString& schema, DbError* e) {
                                  return db.Exec(QStringLiteral("UPDATE ") + schema + QStringLiteral(".slip SET bu = ? WHERE Key = ?"),
                                                 {share, page}, e);
                                }});
    }

    Rec_List.AsCode = c.Insurer;

    if (Calc_Mode == 0) {
      int16_t sw = 9;
      if (!c.RoomCmd4) {
        const auto& s = c.RoomState;
        if (std::any_of(s.begin(), s.end(), [](int16_t v) { return v == 2; })) sw = 4;
        if (std::any_of(s.begin(), s.end(), [](int16_t v) { return v == 1; })) sw = 3;
        if (Setting_PhysioAfterPaymentOn() && s[3] == 1) sw = 9;
      }
      if (c.Hold) sw = 2;
      Rec_List.sw[1] = sw;
    }

    Rec_List.tn[4] = c.GeneralVisit ? 1 : 0;
    Rec_List.sw[4] = c.InsurerClass;
    Rec_List.tn[1] = c.ConsultKind;

    const float limit = Zx_Price(41, date, 0);
    const int inst = int(Setting_InstitutionKindNo());
    const QString s572 = Setting_FlatEndDate();
    int32_t tn2;
    if (!s572.isEmpty() && date >= s572) {
      tn2 = 1;
      if (inst != 3 && inst != 6 && Val(c.AgeText) >= 65 && float(total) <= limit)
        tn2 = (c.SpecialCase == 25 || c.SpecialCase == 26) && Zx_Price2(46, date) > 0 ? 1 : 2;
    } else {
      tn2 = float(total) > limit ? 1 : 2;
      if ((inst == 3 || inst == 6) && c.VisitKind == 1) tn2 = 1;
    }
    Rec_List.tn[2] = tn2;
    Rec_List.tn[5] = tn5;

    if (payWrite) {
      if (refund == 0) {
        if (pay.Changes) Rec_List.SHPrice = pay.Total;
        Rec_List.SHPrice_CH = pay.Total - Rec_List.SHPrice_CD;
      }
      Rec_List.OdPrice = pay.Total;
    }
    Rec_List.Nw = std::max(Calc_MaxDays, Calc_MaxRxDays);

    if (Setting_ChartReceivablesOn() && in.Spms) {
      const Spread& p = *in.Spms;
      if (Cell_Amount(p, 3, 2) > 0) Rec_List.MPrice = Won(Cell_Amount(p, 3, 2));
      if (Cell_Amount(p, 3, 3) > 0) {
        Rec_List.IPrice = Won(Cell_Amount(p, 3, 3));
        Rec_List.IPrice_CH = Rec_List.IPrice - Rec_List.IPrice_CD;
      }
      Rec_List.Dc = Won(Cell_Amount(p, 3, 4));
    }

    // The refund of the day, booked as the reception books its refunds: on the patient's row of today
    // (the visit's own row when the visit is today's).
    const bool bookToday = refund > 0 && todayKey != key;
    if (refund > 0 && !bookToday) Refund_Book(Rec_List, true, date, code, Rec_List.Nm, Rec_List.Id, refund);
    QVariantList todayBefore;
    ListRecord booking;
    if (bookToday) {
      const ListRecord kept = Rec_List;
      if (!Row_Before(todayPath, todayKey, &todayBefore)) return Err_Stop(DbError{1, todayPath});
      const bool todayFound = File_Exists(todayPath) && Find_Data(19, todayKey, todayPath, 1);
      // a row that could not be read is never replaced by one holding only the refund
      if (!todayFound && (Data_Err.Failed() || !todayBefore.isEmpty())) return Err_Stop(Data_Err.Failed() ? Data_Err : DbError{1, todayPath});
      if (!todayFound) Rec_List = ListRecord();
      Refund_Book(Rec_List, todayFound, today, code, Trim(c.Name), Trim(c.ListId), refund);
      booking = Rec_List;
      Rec_List = kept;
    }

    // The number and the row in one write transaction, over the rows as they were read.
    if (!found) Rec_List.tn[3] = 0;
    ListRecord visitRow = Rec_List;
    bool moved = false;
    auto unchanged = [&moved](Database& db, const QString& table, const QString& k, const QVariantList& before, DbError* e) {
      QVariantList now;
      if (!Row_Values(db, table, QStringLiteral("Key"), k, &now, e)) return false;
      moved = now != before;
      return !moved;
    };
    JointStep number{Db_List, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                       return unchanged(db, schema + QStringLiteral(".list"), key, visitBefore, e) &&
                              Take_DayNumber(db, schema, date, key, visitRow, e);
                     }};
    steps.insert(steps.begin(), number);
    steps.push_back(JointStep{Db_List, 19, key, 1, {}, [&] { Rec_List = visitRow; }});
    if (bookToday) {
      steps.push_back(JointStep{todayPath, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                                  return unchanged(db, schema + QStringLiteral(".list"), todayKey, todayBefore, e);
                                }});
      steps.push_back(JointStep{todayPath, 19, todayKey, 1, {}, [&] { Rec_List = booking; }});
    }
    const int16_t result = Save_Joint(steps);
    Rec_List = visitRow;
    if (result < 0 && moved && attempt < 19) continue;  // written meanwhile: read, decide and ask again
    if (result != 0) {
      Msg_Box(Db_List + QStringLiteral(" 데이타베이스 확인"));
      Err_Proc.clear();
      return result < 0 ? 9 : result;
    }
    if (dailyNo) *dailyNo = int16_t(Rec_List.tn[3]);
    if (in.Settled && payWrite) {
      ListSettled& st = *in.Settled;
      st.Stored = true;
      st.Total = pay.Total;
      // what the row held counts as paid before only where the total builds on it
      st.PaidBefore = in.Paid > 0 || refund > 0 ? stored.SPrice : 0;
      st.Taken = pay.Total - st.PaidBefore;
      st.Refund = refund;
    }

    // Only a saved row is mirrored: the outside reader never sees a settlement the list does not hold.
    const QString folder = Setting_VisionFolder();
    if (!folder.isEmpty() && File_Exists(folder + QStringLiteral("\\list.dbf"))) {
      ListDbfRule rule;
      rule.writePayment = payWrite;
      rule.stored = {true, stored.gb[1], stored.TotPrice, stored.CPrice, stored.BiPrice, stored.SHPrice};
      const ListRecord written = Rec_List;
      rule.shPrice = [&](const ListDbfBefore& b) -> int32_t {
        if (before200707 || refund > 0) return written.SHPrice;
        const bool same = b.gb1 == 2 && written.gb[1] == b.gb1 && written.TotPrice == b.TotPrice &&
                          written.CPrice == b.CPrice && written.BiPrice == b.BiPrice;
        return same ? b.SHPrice : pay.Total;
      };
      ListDbf_Mirror(folder, &rule);
    }
    Err_Proc.clear();
    return 0;
  }
}

}  // namespace qel
