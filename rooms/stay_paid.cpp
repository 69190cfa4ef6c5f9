#include "rooms/stay_paid.h"

#include <QFileInfo>
#include <vector>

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
constexpr int kStayDrgKind = 3;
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

BookResult Stay_BookReceipt(const StayBooking& b, QString* msg) {
  msg->clear();
  const QString code = Trim(b.chartNo);
  const QString listKey = b.ymd + code;
  const QString listPath = Setting_WaitingDb() + b.ymd.left(4) + QStringLiteral(".mdb");
  const QString misuPath = StayPaid_MisuDb() + QStringLiteral(".mdb");
  const bool toStay = b.column > 0 && !StayPaid_MisuDb().isEmpty() && QFileInfo::exists(Path_Local(misuPath));
  const QString rcptDay = b.receiptDate.toString(QStringLiteral("yyyyMMdd"));
  const QString rcptNo = rcptDay + QLatin1Char('-') + QStringLiteral("%1").arg(b.receiptSerial, 3, 10, QLatin1Char('0'));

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
    const bool withRow = b.amount != 0;
    steps.push_back(JointStep{misuPath, 0, QString(), 1, [&, withRow](Database& db, const QString& schema, DbError* e) {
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
      if (here && !db.Exec(QStringLiteral("DELETE FROM ") + schema +
                               QStringLiteral(".misu WHERE code = ? AND tn3 = ? AND tn2 = ? AND trim(tt2) = ?"),
                           {code, kStayDrgKind, b.receiptSerial, rcptDay}, e))
        return false;
      if (!withRow) return true;
      // the ward's key of a payment: date, chart number, "^" and the next serial of that stem in base 36
      const QString stem = b.ymd + code + QLatin1Char('^');
      qlonglong seq = 0;
      if (!Payment_LastSeq(db, schema, stem, &seq, e)) return false;
      const QString key = stem + QString::number(seq + 1, 36).toUpper();
      if (key.size() > kStayMisuKeyWidth) {
        e->code = 1;
        e->text = QStringLiteral("입금 번호를 더 만들 수 없습니다 : ") + stem;
        return false;
      }
      steps[2].key = key;
      return true;
    }});
    if (withRow)
      steps.push_back(JointStep{misuPath, 21, QString(), 1, {}, [&] {
                                  Clear_Misu();
                                  Rec_Misu.Key = steps[2].key;
                                  Rec_Misu.code = code;
                                  Rec_Misu.YMD = b.ymd;
                                  Rec_Misu.Tme = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
                                  Rec_Misu.SPrice = int32_t(b.amount);
                                  Rec_Misu.tn[1] = int16_t(b.column);
                                  Rec_Misu.tn[2] = int16_t(b.receiptSerial);
                                  Rec_Misu.tn[3] = int16_t(kStayDrgKind);
                                  Rec_Misu.tt[1] = Trim(b.name).left(10);
                                  Rec_Misu.tt[2] = rcptDay;
                                }});
  }
  steps.push_back(JointStep{listPath, 19, listKey, 1, {}});
  const int16_t r = Save_Joint(steps);
  if (r == 0) return BookResult::Booked;
  if (refused == BookResult::Settled)
    *msg = StayPaid_Dashed(b.ymd) + QStringLiteral(" 수납리스트의 [") + code + QStringLiteral("] ") + rowName +
           QStringLiteral(" 진료에는 이미 수납된 금액(") + Won_Grouped(rowPaid) +
           QStringLiteral("원)이 있습니다.\n\n그 수납을 바꾸지 않도록 수납리스트에 기록하지 않았습니다.\n영수증은 저장되었습니다. "
                          "다시 저장하여 다른 저장일자를 입력하세요.");
  return refused == BookResult::Booked ? BookResult::Failed : refused;
}

}  // namespace qel
