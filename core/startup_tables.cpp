#include "core/startup_tables.h"

#include <QComboBox>
#include <QFile>

#include "core/app_build.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

void Tab30Table::Clear() {
  for (auto& row : v_)
    for (QString& s : row) s.clear();
  scratch_.clear();
}

void Clear_Tab30() { Tab30.Clear(); }

namespace {

// A date yyyy-mm-dd as yyyymmdd; any other text as it stands.
QString Ymd_Of(const QString& date) {
  if (date.size() == 10) return date.left(4) + date.mid(5, 2) + date.mid(8, 2);
  return date;
}

}  // namespace

void Load_Holidays() {
  const int year = Clock_Today().year();
  const QString from = QString::number(year - 1) + "0101";
  const QString to = QString::number(year + 1) + "1231";
  Holiday_Cnt = 0;
  int held = 0;
  auto db = Database::Open(Db_Holiday + ".mdb", Database::ReadOnly);
  if (db) {
    Query q(*db, QStringLiteral("select [key] from holiday where [key] >= ? and [key] <= ? order by [key] desc"));
    if (q.Ok()) {
      q.Bind(1, from);
      q.Bind(2, to);
      while (q.Next()) {
        const QVariant key = q.Value(0);
        if (key.isNull()) continue;
        if (held >= 200) continue;  // the older dates are read and passed over
        ++held;
        // a text of 8 characters: cut or padded
        Holiday_Ymd(held) = Trim(key.toString()).left(8).leftJustified(8, ' ');
      }
    }
  }
  Holiday_Cnt = static_cast<int16_t>(held);
}

bool Is_Holiday(const QString& date) {
  if (Holiday_Cnt == 0) return false;
  const double d = Val(Ymd_Of(date));
  for (int i = 1; i <= Holiday_Cnt; ++i) {
    const double h = Val(Holiday_Ymd(i));
    if (h < d) return false;  // the list descends
    if (h == d) return true;
  }
  return false;
}

void Load_ColorIni() {
  QFile f(Path_Local(QStringLiteral("c:\\qel\\Color_y.ini")));
  if (!f.exists()) {
    Color_Tab.Fill(QStringLiteral("0"));
    return;
  }
  if (!f.open(QIODevice::ReadOnly)) return;
  const QList<QByteArray> lines = f.readAll().split('\n');
  for (int i = 0; i < lines.size() && i < 14; ++i) {
    QByteArray line = lines[i];
    if (line.endsWith('\r')) line.chop(1);
    if (i == lines.size() - 1 && line.isEmpty()) break;  // the end of the file after its last line
    Color_Tab(i + 1) = QString::fromLatin1(line);
  }
}

int32_t Br1_Color(int16_t br1) {
  int group = 0;
  if (br1 == 0 || br1 == 1) group = 13;
  else if (br1 >= 2 && br1 <= 4) group = 1;
  else if (br1 >= 5 && br1 <= 11) group = 2;
  else if (br1 >= 12 && br1 <= 15) group = 3;
  else if (br1 >= 16 && br1 <= 22) group = 4;
  else if (br1 == 23) group = 5;
  else if (br1 == 24) group = 6;
  else if (br1 == 25) group = 7;
  else if (br1 >= 26 && br1 <= 29) group = 8;
  else if (br1 == 30 || br1 == 31) group = 9;
  else if (br1 >= 32 && br1 <= 37) group = 10;
  else if (br1 == 38) group = 11;
  else if (br1 == 39 || br1 == 65) group = 12;
  if (group == 0) return 0;
  return CLng(Val(Color_Tab(group)));
}

QStringList Doctor_Items() {
  QStringList items;
  if (!Dr_Multi) return items;
  items << Setting_Department() + " ~ 1";
  Dr_ChartDb(1) = Setting_ChartDb();
  Dr_ListDb(1) = Setting_WaitingDb();
  for (int i = 2; i <= Dr_Count; ++i) {
    const QString file = QStringLiteral("c:\\qel\\setup%1.mdb").arg(i);
    auto db = Database::Open(file, Database::ReadOnly);
    std::unique_ptr<Query> q;
    if (db) q = std::make_unique<Query>(*db, QStringLiteral("select code, Nm from setup where code = 12 or code = 30 or code = 28"));
    if (!q || !q->Ok()) {
      Msg_Box("'" + file + QStringLiteral("'를 확인 하세요."));
      return items;
    }
    while (q->Next()) {
      const int code = q->Value(0).toInt();
      const QString value = Trim(q->Value(1).toString());
      if (code == 12) {
        QString dept = value;
        if (dept == QStringLiteral("16.진단방사선과")) dept = QStringLiteral("16.영상의학과");
        if (App_Build != AppBuild::Qel_Ask_200803 && dept == QStringLiteral("11.소아과"))
          dept = QStringLiteral("11.소아청소년과");
        items << dept + " ~ " + QString::number(i);
      } else if (code == 30) {
        Dr_ChartDb(i) = value;
      } else if (code == 28) {
        Dr_ListDb(i) = value;
      }
    }
    if (q->Error().Failed()) {
      Msg_Box("'" + file + QStringLiteral("'를 확인 하세요."));
      return items;
    }
  }
  return items;
}

void Fill_DoctorCombo(QComboBox* orderCombo) {
  if (orderCombo) orderCombo->clear();
  const QStringList items = Doctor_Items();
  if (orderCombo) orderCombo->addItems(items);
}

QStringList Clinic_Items() {
  QStringList items{QStringLiteral("0.ALL")};
  if (Setting_Room1Name().isEmpty()) {
    for (int n = 1; n <= 10; ++n) items << QStringLiteral("%1.제%1진료실").arg(n);
    return items;
  }
  for (int n = 1; n <= 10; ++n) {
    const int code = n <= 5 ? 290 + n : 385 + n;  // rooms 1-5: 291..295, rooms 6-10: 391..395
    items << QString::number(n) + "." + Trim(Setup_Ary(code));
  }
  return items;
}

void Fill_ClinicCombo(QComboBox* combo) {
  if (!combo) return;
  combo->clear();
  combo->addItems(Clinic_Items());
}

}  // namespace qel
