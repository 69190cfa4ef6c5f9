#include "rooms/stay_paid.h"

#include <QFileInfo>
#include <vector>

#include "core/receipt_serial.h"
#include "core/record_store.h"
#include "rooms/ipinf_ward.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "desk/desk_small.h"
#include "platform/db/database.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// 46 미수금 DB: the DRG programs load no path globals, so the setting is read where it is used
QString StayPaid_MisuDb() { return Trim(Setup_Ary(46)); }

// The receipt kind a DRG bill's payment row carries (tn3), with the receipt date (tt2) and serial (tn2).
constexpr int kStayDrgKind = kStayDrgBillKind;
constexpr int kStayMisuKeyWidth = 25;

QString StayPaid_Dashed(const QString& ymd) {
  return ymd.size() == 8 ? ymd.left(4) + '-' + ymd.mid(4, 2) + '-' + ymd.mid(6, 2) : ymd;
}

}  // namespace

bool Stay_Find(const QString& chartNo, const QString& admission, StayRef* stay) {
  *stay = StayRef{};
  const QString code = Trim(chartNo), in = Trim(admission);
  if (code.isEmpty() || in.isEmpty()) return false;
  auto db = Database::Open(Setting_InpatientDb() + QStringLiteral(".mdb"), Database::ReadOnly);
  if (!db) return false;
  // the ward's columns: the patient's episodes in their number order
  Query q(*db, QStringLiteral("SELECT Inil, Outil, Iproom FROM ipinf WHERE code = ? ORDER BY CAST(No AS INTEGER), No"));
  q.BindAll({code});
  int column = 0;
  while (q.Next()) {
    ++column;
    if (Trim(q.Value(0).toString()) != in) continue;
    // the last episode of that admission day is the one the ward selects
    stay->column = column;
    stay->discharge = Trim(q.Value(1).toString());
    stay->room = Trim(q.Value(2).toString());
  }
  if (q.Error().Failed()) *stay = StayRef{};
  return stay->column > 0;
}

bool Stay_Discharged(const StayRef& stay) {
  const QDate out = QDate::fromString(stay.discharge, QStringLiteral("yyyyMMdd"));
  return out.isValid() && out <= Clock_Today();
}

QString Stay_PaymentsFile() { return StayPaid_MisuDb().isEmpty() ? QString() : StayPaid_MisuDb() + QStringLiteral(".mdb"); }

int64_t Stay_Paid(const QString& chartNo, int column) {
  const QString path = StayPaid_MisuDb() + QStringLiteral(".mdb");
  if (StayPaid_MisuDb().isEmpty() || !QFileInfo::exists(Path_Local(path))) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return -1;
  const QVariant v = db->Scalar(QStringLiteral("SELECT COALESCE(SUM(SPrice), 0) + COALESCE(SUM(Dc), 0) FROM misu "
                                               "WHERE code = ? AND tn1 = ?"),
                                {Trim(chartNo), column});
  return v.isValid() ? v.toLongLong() : -1;
}

bool Stay_GroupPriced(const QString& chartNo, const QString& admission, const QString& billDay) {
  const QString code = Trim(chartNo);
  if (code.isEmpty() || admission.size() != 8 || billDay.size() != 8) return false;
  for (int year = admission.left(4).toInt(); year <= billDay.left(4).toInt(); ++year) {
    const QString path = Setting_WaitingDb() + QString::number(year) + QStringLiteral(".mdb");
    if (!QFileInfo::exists(Path_Local(path))) continue;
    auto db = Database::Open(path, Database::ReadOnly);
    if (!db) continue;
    const QVariant v = db->Scalar(QStringLiteral("SELECT 1 FROM list WHERE trim(code) = ? AND YMD >= ? AND YMD <= ? AND "
                                                 "gb3 = 8 LIMIT 1"),
                                  {code, admission, billDay});
    if (!v.isNull()) return true;
  }
  return false;
}

int Stay_DrgShare(const QString& chartNo, const QString& admission, int64_t* share) {
  *share = 0;
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) return 0;
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return -1;
  // the bill saved last is the stay's bill: a bill saved again replaces what an earlier one asked
  Query q(*db, QStringLiteral("SELECT b.bval FROM Incmnh h JOIN Incmnb b ON b.bDate = h.HDate AND b.bcount = h.HCount "
                              "AND b.bno = 312 WHERE trim(h.hpno) = ? AND trim(h.HNo) LIKE '3^%' AND "
                              "substr(trim(h.hseday), 1, 10) = ? ORDER BY h.HDate DESC, h.HCount DESC LIMIT 1"));
  q.BindAll({Trim(chartNo), StayPaid_Dashed(admission)});
  if (q.Next()) {
    *share = q.Value(0).toLongLong();
    return 1;
  }
  return q.Error().Failed() ? -1 : 0;
}

int Stay_DrgReceiptIn(Database& db, const QString& schema, const QString& chartNo, const QString& admission,
                      QDate* date, int32_t* serial, DbError* e) {
  *date = QDate();
  *serial = 0;
  if (Trim(chartNo).isEmpty() || admission.size() != 8) return 0;
  // the bill saved last is the stay's bill, as the ward's share reads it
  Query q(db, QStringLiteral("SELECT HDate, HCount FROM ") + schema +
                  QStringLiteral(".Incmnh WHERE trim(hpno) = ? AND trim(HNo) LIKE '3^%' AND substr(trim(hseday), 1, 10) = ? "
                                 "ORDER BY HDate DESC, HCount DESC LIMIT 1"));
  q.BindAll({Trim(chartNo), StayPaid_Dashed(admission)});
  if (q.Next()) {
    *date = QDate::fromString(q.Value(0).toString().left(10), QStringLiteral("yyyy-MM-dd"));
    *serial = int32_t(q.Value(1).toLongLong());
    return date->isValid() && *serial > 0 ? 1 : 0;
  }
  if (!q.Error().Failed()) return 0;
  *e = q.Error();
  return -1;
}

int Stay_DrgReceipt(const QString& chartNo, const QString& admission, QDate* date, int32_t* serial) {
  *date = QDate();
  *serial = 0;
  if (!QFileInfo::exists(Path_Local(Receipt_DbPath()))) return 0;
  auto db = Database::Open(Receipt_DbPath(), Database::ReadOnly);
  if (!db) return -1;
  DbError e;
  return Stay_DrgReceiptIn(*db, QStringLiteral("main"), chartNo, admission, date, serial, &e);
}

int64_t Stay_PaidBeside(const QString& chartNo, int column, int kind, const QString& rcptDay, int32_t serial) {
  const QString path = StayPaid_MisuDb() + QStringLiteral(".mdb");
  if (StayPaid_MisuDb().isEmpty() || !QFileInfo::exists(Path_Local(path))) return 0;
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return -1;
  DbError e;
  int64_t paid = 0;
  return Stay_PaidIn(*db, QStringLiteral("main"), chartNo, column, kind, rcptDay, serial, &paid, &e) ? paid : -1;
}

bool Stay_PaidIn(Database& db, const QString& schema, const QString& chartNo, int column, int kind,
                 const QString& rcptDay, int32_t serial, int64_t* paid, DbError* e) {
  const QVariant v = db.Scalar(QStringLiteral("SELECT COALESCE(SUM(SPrice), 0) + COALESCE(SUM(Dc), 0) FROM ") + schema +
                                   QStringLiteral(".misu WHERE code = ? AND tn1 = ? AND NOT (COALESCE(tn3, 0) = ? AND "
                                                  "COALESCE(tn2, 0) = ? AND trim(COALESCE(tt2, '')) = ?)"),
                               {Trim(chartNo), column, kind, serial, rcptDay}, e);
  if (e->Failed()) return false;
  *paid = v.toLongLong();
  return true;
}

bool Stay_BookIn(Database& db, const QString& schema, const QString& chartNo, const QString& name, int column,
                 const QString& ymd, int64_t amount, int kind, const QString& rcptDay, int32_t serial, DbError* e) {
  const QString code = Trim(chartNo);
  if (!db.Exec(QStringLiteral("DELETE FROM ") + schema +
                   QStringLiteral(".misu WHERE code = ? AND tn3 = ? AND tn2 = ? AND trim(tt2) = ?"),
               {code, kind, serial, rcptDay}, e))
    return false;
  if (amount == 0) return true;
  const QString stem = ymd + code + QLatin1Char('^');
  qlonglong seq = 0;
  if (!Payment_LastSeq(db, schema, stem, &seq, e)) return false;
  const QString key = stem + QString::number(seq + 1, 36).toUpper();
  if (key.size() > kStayMisuKeyWidth) {
    e->code = 1;
    e->text = QStringLiteral("입금 번호를 더 만들 수 없습니다 : ") + stem;
    return false;
  }
  return db.Exec(QStringLiteral("INSERT INTO ") + schema +
                     QStringLiteral(".misu (key, code, YMD, Tme, BPrice, SPrice, Dc, MPrice, HPrice, IPrice, tn1, tn2, tn3, "
                                    "tn4, tn5, tt1, tt2, tt3, tt4, tt5) VALUES (?, ?, ?, ?, 0, ?, 0, 0, 0, 0, ?, ?, ?, 0, 0, "
                                    "?, ?, '', '', '')"),
                 {key, code, ymd, Clock_Now().toString(QStringLiteral("HH:mm:ss")), qlonglong(amount), column, serial, kind,
                  Trim(name).left(10), rcptDay},
                 e);
}

BookResult Stay_BookReceipt(const StayBooking& b, QString* msg, StayBooked* out) {
  msg->clear();
  StayBooked unused;
  if (!out) out = &unused;
  *out = StayBooked{};
  const QString code = Trim(b.chartNo);
  const QString listKey = b.ymd + code;
  const QString listPath = Setting_WaitingDb() + b.ymd.left(4) + QStringLiteral(".mdb");
  const QString misuPath = StayPaid_MisuDb() + QStringLiteral(".mdb");
  const bool toStay = b.column > 0 && !StayPaid_MisuDb().isEmpty() && QFileInfo::exists(Path_Local(misuPath));
  const QString rcptDay = b.receiptDate.toString(QStringLiteral("yyyyMMdd"));
  const QString rcptNo = rcptDay + QLatin1Char('-') + QStringLiteral("%1").arg(b.receiptSerial, 3, 10, QLatin1Char('0'));

  // what the booking writes: the bill's amount unless the stay's payments changed since the bill read them
  int64_t amount = b.amount, paidNow = -1;
  bool adjusted = false;
  const int32_t listPaid = Rec_List.SPrice, listShown = Rec_List.SHPrice, listCash = Rec_List.SHPrice_CH;
  // what the visit row of the date holds before the write
  bool rowSettled = false, rowDrgSame = false;
  int64_t rowPaid = 0;
  QString rowName;
  BookResult refused = BookResult::Booked;
  std::vector<JointStep> steps;
  steps.push_back(JointStep{listPath, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                              Query q(db, QStringLiteral("SELECT SPrice, SHPrice, SHPrice_CH, SHPrice_CD, IPrice, sw1, gb3, Nm "
                                                         "FROM ") +
                                              schema + QStringLiteral(".list WHERE key = ?"));
                              q.BindAll({listKey});
                              if (q.Next()) {
                                for (int i = 0; i < 5; ++i)
                                  if (!rowSettled && q.Value(i).toLongLong() != 0) {
                                    rowSettled = true;
                                    rowPaid = q.Value(i).toLongLong();
                                  }
                                rowName = Trim(q.Value(7).toString());
                                // without a ward stay no booking names its receipt: a row a DRG bill wrote is the
                                // stay's bill saved again, as it always was
                                rowDrgSame = q.Value(5).toInt() == 9 && q.Value(6).toInt() == 8;
                              } else if (q.Error().Failed()) {
                                *e = q.Error();
                                return false;
                              }
                              if (!toStay && rowSettled && !rowDrgSame) {
                                refused = BookResult::Settled;
                                return false;
                              }
                              return true;
                            }});
  if (toStay) {
    steps.push_back(JointStep{misuPath, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
      // the receipt's own booking: here it is replaced, on another date it stands
      Query own(db, QStringLiteral("SELECT key, YMD FROM ") + schema +
                        QStringLiteral(".misu WHERE code = ? AND tn3 = ? AND tn2 = ? AND trim(tt2) = ?"));
      own.BindAll({code, kStayDrgKind, b.receiptSerial, rcptDay});
      bool here = false;
      QString elsewhere;
      while (own.Next()) {
        const QString ymd = Trim(own.Value(1).toString());
        if (ymd == b.ymd)
          here = true;
        else
          elsewhere = ymd;
      }
      if (own.Error().Failed()) {
        *e = own.Error();
        return false;
      }
      if (!elsewhere.isEmpty()) {
        refused = BookResult::BookedElsewhere;
        *msg = QStringLiteral("영수증 ") + rcptNo + QStringLiteral("의 수납은 이미 ") + StayPaid_Dashed(elsewhere) +
               QStringLiteral(" 수납리스트에 기록되어 있습니다.\n\n같은 수납을 두 번 기록하지 않도록 수납리스트에 기록하지 "
                              "않았습니다.\n(영수증은 저장되었습니다.)");
        return false;
      }
      if (rowSettled && !here) {
        refused = BookResult::Settled;
        return false;
      }
      // what is still due is taken here, inside the write: a payment another desk booked on the stay
      // since the bill read it changes the amount (the visit row's with it), and the clerk is told
      if (!Stay_PaidIn(db, schema, code, b.column, kStayDrgKind, rcptDay, b.receiptSerial, &paidNow, e)) return false;
      if (b.paidRead >= 0 && paidNow != b.paidRead) {
        amount = b.amount - (paidNow - b.paidRead);
        Rec_List.SPrice = Rec_List.SHPrice = int32_t(amount);
        Rec_List.SHPrice_CH = int32_t(listCash - (b.amount - amount));
        adjusted = true;
      }
      return Stay_BookIn(db, schema, code, b.name, b.column, b.ymd, amount, kStayDrgKind, rcptDay, b.receiptSerial, e);
    }});
  }
  if (toStay && b.follow) {
    // the receipt follows what is booked in the same write: a kill leaves both as they were or both new
    steps.push_back(JointStep{b.followPath, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                                StayBooked now;
                                now.amount = amount;
                                now.paidNow = paidNow;
                                now.adjusted = adjusted;
                                return b.follow(db, schema, now, e);
                              }});
  }
  steps.push_back(JointStep{listPath, 19, listKey, 1, {}});
  const int16_t r = Save_Joint(steps);
  if (r == 0) {
    out->amount = amount;
    out->paidNow = paidNow;
    out->adjusted = adjusted;
    if (adjusted)
      *msg = QStringLiteral("계산서를 연 뒤 이 입원에 다른 곳에서 입금된 금액이 바뀌었습니다.\n\n이미납부한금액⑥: ") +
             Won_Grouped(b.paidRead) + QStringLiteral("원 → ") + Won_Grouped(paidNow) +
             QStringLiteral("원\n\n수납금액을 남은 금액 ") + Won_Grouped(amount) +
             (b.follow ? QStringLiteral("원으로 기록하고 영수증도 그 금액으로 다시 저장했습니다.")
                       : QStringLiteral("원으로 기록했습니다."));
    return BookResult::Booked;
  }
  // the visit row as the caller filled it: a save asked again starts from the bill's own figures
  Rec_List.SPrice = listPaid;
  Rec_List.SHPrice = listShown;
  Rec_List.SHPrice_CH = listCash;
  if (refused == BookResult::Settled)
    *msg = StayPaid_Dashed(b.ymd) + QStringLiteral(" 수납리스트의 [") + code + QStringLiteral("] ") + rowName +
           QStringLiteral(" 진료에는 이미 수납된 금액(") + Won_Grouped(rowPaid) +
           QStringLiteral("원)이 있습니다.\n\n그 수납을 바꾸지 않도록 수납리스트에 기록하지 않았습니다.\n영수증은 저장되었습니다. "
                          "다시 저장하여 다른 저장일자를 입력하세요.");
  return refused == BookResult::Booked ? BookResult::Failed : refused;
}

}  // namespace qel
