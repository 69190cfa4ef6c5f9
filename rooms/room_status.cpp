#include "rooms/room_status.h"

#include <QDateTime>
#include <algorithm>

#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/person_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Status_Fit(const QString& text, int width) { return Trim(text).leftJustified(width, QLatin1Char(' '), true); }

// The panel's resident number as shown ("######-#######"), or "" when the panel holds no real number
// (empty, blanks or a mask's placeholders).
QString Status_Id(const QString& panel) {
  const QString t = Trim(panel);
  QString digits = t;
  digits.remove(QLatin1Char('-'));
  if (digits.size() != 13) return QString();
  for (const QChar ch : digits)
    if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return QString();
  return t;
}

}  // namespace

void Room_Status_Clear() { Room_Status.fill(0); }

int16_t Room_Status_Write(int16_t room, const QString& date, const QString& chartNo, const QString& name,
                          const QString& idPanel) {
  if (room < 1 || room > 4) return 0;
  const auto& s = Room_Status;
  const bool none = std::all_of(s.begin() + 1, s.end(), [](int16_t v) { return v == 0; });
  const QString d = Trim(date), c = Trim(chartNo);
  Db_List = Setting_WaitingDb() + Left(date, 4) + QStringLiteral(".mdb");
  const QString key = d + c;
  const bool found = Find_Data(19, key, Db_List, 1);
  // a read that failed is not a missing row: a new blank row would be written over the visit
  if (!found && Data_Err.Failed() && File_Exists(Db_List)) {
    Msg_Box(Db_List + QStringLiteral(" 데이타베이스 확인"), vbOKOnly);
    return 0;
  }
  // a row is only ever created with a status to show; laboratory and physical therapy never create one
  if (!found && (none || room == 2 || room == 3)) return 0;

  int16_t sw1 = -1;  // -1: keep the stored value
  if (std::any_of(s.begin() + 1, s.end(), [](int16_t v) { return v == 1; })) sw1 = 3;
  if (std::any_of(s.begin() + 1, s.end(), [](int16_t v) { return v == 2; })) sw1 = 4;
  if (std::any_of(s.begin() + 1, s.end(), [](int16_t v) { return v == 3; })) sw1 = 9;
  if (Setting_PhysioAfterPaymentOn() && s[3] == 2) sw1 = 9;  // 수납후 물리치료
  const QString now = Clock_Now().toString(QStringLiteral("HH:mm:ss"));
  const QString slot = QString::number(s[room]).leftJustified(10, QLatin1Char(' '));
  const QString id = Status_Fit(Status_Id(idPanel), 15);

  if (!found) {
    Clear_Data(19);
    Rec_List.Key = Status_Fit(key, 25);
    Rec_List.code = Status_Fit(c, 15);
    Rec_List.YMD = Status_Fit(d, 8);
    Rec_List.Id = id;
    Rec_List.Nm = Status_Fit(name, 12);
    if (sw1 >= 0) Rec_List.sw[1] = sw1;
    if (Rec_List.sw[1] != 4) Rec_List.Tme = now;
    Rec_List.tt[room] = slot;
    // The row is made only while the key is still free: a visit another desk registered since the read
    // above is not replaced by this blank one; the room's columns go into it below instead.
    bool there = false;
    JointStep absent{Db_List, 0, QString(), 1, [&](Database& db, const QString& schema, DbError* e) {
                       const QVariant n =
                           db.Scalar(QStringLiteral("SELECT count(*) FROM ") + schema + QStringLiteral(".list WHERE Key = ?"), {key}, e);
                       there = !e->Failed() && n.toLongLong() > 0;
                       return !e->Failed() && !there;
                     }};
    const int16_t saved = Save_Joint({absent, JointStep{Db_List, 19, key, 1, {}}});
    if (!there) {
      if (saved != 0) Msg_Box(Db_List + QStringLiteral(" 데이타베이스 확인"), vbOKOnly);
      return 0;
    }
  }

  // only the columns the room owns, so that the desk's amounts written meanwhile stay
  QString sql = QStringLiteral("update list set tt%1 = ?").arg(room);
  QVariantList args{slot};
  if (!none) {
    // an emptied slot alone leaves the rest of the row as it stands
    sql += QStringLiteral(", Nm = ?");
    args << Status_Fit(name, 12);
    if (!Trim(id).isEmpty()) {
      sql += QStringLiteral(", Id = case when trim(Id) = '' then ? else Id end");
      args << id;
    }
    if (sw1 >= 0) {
      sql += QStringLiteral(", sw1 = ?");
      args << sw1;
      if (sw1 != 4) {
        sql += QStringLiteral(", Tme = ?");
        args << now;
      }
    } else {
      sql += QStringLiteral(", Tme = case when sw1 = 4 then Tme else ? end");
      args << now;
    }
  }
  sql += QStringLiteral(" where key = ?");
  args << key;
  DbError err;
  const bool ok = Data_Transact(Db_List, [&](Database& db, DbError* e) { return db.Exec(sql, args, e); }, &err);
  if (!ok) Msg_Box(Db_List + QStringLiteral(" 데이타베이스 확인"), vbOKOnly);
  return 0;
}

float Result_Number(const QString& text) {
  const QString t = text.trimmed();
  int i = 0;
  if (i < t.size() && (t[i] == '-' || t[i] == '+')) ++i;
  const int digits = i;
  while (i < t.size() && (t[i].isDigit() || t[i] == '.')) ++i;
  if (i == digits) return 0;
  return float(Val(t.left(i)));
}

}  // namespace qel
