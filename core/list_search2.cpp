#include "core/list_search2.h"

#include <QDir>
#include <algorithm>
#include <QFile>

#include "core/app_build.h"
#include "core/patient_helpers.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

int ListRows::Col(const QString& name) const {
  for (int i = 0; i < names.size(); ++i)
    if (names[i].compare(name, Qt::CaseInsensitive) == 0) return i;
  return -1;
}

int List_RetryLimit() { return static_cast<int>(Setting_DbOpenRetriesValue()); }

bool List_ReadRows(const QString& path, const QString& sql, const QVariantList& args, ListRows* out, int* failures) {
  const int limit = List_RetryLimit();
  for (;;) {
    out->names.clear();
    out->rows.clear();
    DbError err;
    if (auto db = Database::Open(path, Database::ReadOnly, &err)) {
      Query q(*db, sql);
      q.BindAll(args);
      if (q.Ok()) {
        for (int i = 0; i < q.ColumnCount(); ++i) out->names << q.ColumnName(i);
        while (q.Next()) {
          QVariantList row;
          row.reserve(out->names.size());
          for (int i = 0; i < out->names.size(); ++i) row << q.Value(i);
          out->rows.push_back(std::move(row));
        }
      }
      err = q.Error();
      if (!q.Ok() && !err.Failed()) err = DbError{1, sql};
      if (!err.Failed()) return true;
    }
    if (err.IsLock()) Db_LockPause();
    if (++*failures > limit) {
      out->names.clear();
      out->rows.clear();
      Msg_Box(QStringLiteral("오류번호 : ") + QString::number(err.code) + "\r\n" + QStringLiteral("오류내용 : ") + err.text +
                  "\r\n(" + path + ")",
              vbExclamation);
      return false;
    }
  }
}

void Room_MarkOpen(Spread& grid, int chartCol) {
  const QString prefix = Setting_WaitingDb();
  if (prefix.isEmpty()) return;
  const int cut = std::max(prefix.lastIndexOf('\\'), prefix.lastIndexOf('/'));
  const QString folder = cut >= 0 ? prefix.left(cut + 1) : QString();
  const QString stem = prefix.mid(cut + 1);
  const QDir dir(Path_Local(folder.isEmpty() ? QStringLiteral(".") : folder));
  const QStringList files = dir.entryList({stem + QStringLiteral("*.ini")}, QDir::Files, QDir::Name);
  for (const QString& name : files) {
    QFile f(dir.filePath(name));
    if (!f.open(QIODevice::ReadOnly)) continue;
    const QString line = Trim(QString::fromLatin1(f.readLine()).remove('\r').remove('\n'));
    for (int r = 1; r <= grid.MaxRows(); ++r) {
      const QString code = Trim(grid.GetText(r, chartCol));
      if (code.isEmpty()) break;
      if (code == line) {
        grid.SetRow(r);
        grid.SetCol(1);
        grid.SetForeColor(WaitColor_Open);
        break;
      }
    }
  }
}

namespace {


void Paint_Name(Spread& grid, int row, uint32_t color) {
  grid.SetRow(row);
  grid.SetCol(1);
  grid.SetForeColor(color);
}

QString Str(const QVariant& v) { return Trim(v.toString()); }
int Num(const QVariant& v) { return static_cast<int>(Val(v.toString())); }

// The status text of a visit: classification, waiting or hold, then the room slots, the last one
// set winning. The leading digit orders the list.
QString Visit_Status(int sw1, int gb4, const QString (&tt)[5], bool* hold) {
  QString text;
  *hold = false;
  if (sw1 == 1) {
    if (gb4 != 0)
      text = QStringLiteral("0") + Trim(Setup_Ary(79 + gb4));
    else
      text = Setting_HeldFirstOn() ? QStringLiteral("2대") : QStringLiteral("1대");
  } else if (sw1 == 2) {
    text = Setting_HeldFirstOn() ? QStringLiteral("1보") : QStringLiteral("2보");
    *hold = true;
  }
  static const char16_t* const kRoom[4] = {u"캐", u"검", u"물", u"방"};
  for (int i = 0; i < 4; ++i) {
    const int v = static_cast<int>(Val(tt[i]));
    if (v == 1) text = QStringLiteral("3") + QString::fromUtf16(kRoom[i]) + QStringLiteral("지");
    if (v == 2) text = QStringLiteral("4") + QString::fromUtf16(kRoom[i]) + QStringLiteral("종");
  }
  return text;
}

void Inpatient_List(Spread& grid) {
  static const char16_t* const kKind[10] = {u"", u"입", u"자통", u"자입", u"산통", u"산입", u"공통", u"공입", u"보1", u"보2"};
  const QString path = Db_IpInf + QStringLiteral(".mdb");
  ListRows rs;
  int failures = 0;
  const bool ok = List_ReadRows(path, QStringLiteral("select * from ipinf where inil > ? and tn1 = 0  order by code"),
                                {QStringLiteral("1")}, &rs, &failures);
  const int cNm = rs.Col("Nm"), cBun = rs.Col("Bun"), cAs = rs.Col("AsCodeBun"), cBil = rs.Col("IpBil"),
            cTt1 = rs.Col("tt1"), cCode = rs.Col("code");
  int count = 0;
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    const int row = ++count;
    grid.SetText(row, 1, Str(rs.At(i, cNm)));
    const int bun = Num(rs.At(i, cBun));
    if (bun >= 1 && bun <= 9) grid.SetText(row, 5, Str(rs.At(i, cBun)) + QString::fromUtf16(kKind[bun]));
    grid.SetText(row, 2, QString::number(bun));
    grid.SetText(row, 3, QString::number(Num(rs.At(i, cAs))));
    grid.SetText(row, 4, Str(rs.At(i, cBil)));
    grid.SetText(row, 6, Str(rs.At(i, cTt1)));
    grid.SetText(row, 7, Str(rs.At(i, cCode)));
  }
  if (ok) grid.SetText(0, 0, QString::number(count));
}

}  // namespace

int List_RefreshPeriod() {
  const QString s = Setting_WaitingKeepReading();
  const int comma = s.indexOf(QLatin1Char(','));
  const double p = Val(comma >= 0 ? s.mid(comma + 1) : s);
  // a period past some three weeks is taken as that, so that it fits a timer in milliseconds
  return p >= 1 ? int(std::min(p, 2000000.0)) : 30;
}

int16_t List_DeptPlace(int code) { return int16_t(code == 55 ? 26 : code); }

QString List_DeptCondition(int place, QVariantList* args) {
  *args << place;
  if (place != 26) return QStringLiteral(" and gb2 = ?");
  *args << 55;
  return QStringLiteral(" and (gb2 = ? or gb2 = ?)");
}

void List_Search2(const ListSearch2Form& form, const QString& visitDate, const QString& roomKind) {
  if (!form.ChtDeGi) return;
  Spread& grid = *form.ChtDeGi;
  const int S = form.DeGiComBo[0];
  const int dept = form.DeGiComBo[1];
  const int room = form.DeGiComBo[2];
  const int kNum = static_cast<int>(Val(roomKind));
  const int k = (kNum >= 1 && kNum <= 4) ? kNum : 0;
  const bool lab = form.name.toLower() == QLatin1String("frmlab");
  const QString d = Trim(visitDate);

  if (S == 5 && !lab) {
    Inpatient_List(grid);
    return;
  }

  // The statement; every value is bound, the slot columns come from the room kind 1 to 4.
  QString sql = QStringLiteral("select * from list where ymd = ?");
  QVariantList args{d};
  const auto slotPart = [&](const QString& v) {
    if (k == 0) {
      sql += QStringLiteral(" and (tt1 = ? or tt2 = ? or tt3 = ? or tt4 = ?)");
      args << v << v << v << v;
    } else {
      sql += QStringLiteral(" and tt%1 = ?").arg(k);
      args << v;
    }
  };
  QString order;
  if (S == 1 || S == 2) {
    sql += QStringLiteral(" and sw1 = ?");
    args << S;
    order = QStringLiteral(" order by gb4 desc,tme asc");
  } else if (S == 3 || S == 4) {
    slotPart(QString::number(S - 2));
    order = QStringLiteral(" order by gb4 desc,tme asc");
  } else if (S == 5) {  // the laboratory's confirmed list
    slotPart(QStringLiteral("3"));
  } else if (S <= 0) {
    if (k == 0) {
      static const char* const kBy319[5] = {
          " and (sw1 = 1 or sw1 = 2 or sw1 = 3 or sw1 = 4)", " and (sw1 = 1 or sw1 = 2 or sw1 = 3)",
          " and (sw1 = 1 or sw1 = 2 or sw1 = 4)", " and (sw1 = 1 or sw1 = 2)", " and (sw1 = 1)"};
      const QString s319 = Setup_Ary(319).left(1);  // 챠트대기 All 일때 색인조건
      const int digit = s319.isEmpty() ? 0 : (s319[0].isDigit() ? s319[0].digitValue() : -1);
      if (digit >= 0 && digit <= 4) sql += QLatin1String(kBy319[digit]);
    } else {
      sql += QStringLiteral(" and (tt%1 = ? or tt%1 = ?)").arg(k);
      args << QStringLiteral("1") << QStringLiteral("2");
    }
    order = QStringLiteral(" order by gb4 desc,sw1 asc,tme asc");
  }
  if (dept != 0 && dept != -1) sql += List_DeptCondition(dept, &args);
  if (room != 0 && room != -1) {
    sql += QStringLiteral(" and gb5 = ?");
    args << room;
  }
  sql += order;

  Db_List = Setting_WaitingDb() + d.left(4) + QStringLiteral(".mdb");
  ListRows rs;
  int failures = 0;
  if (!List_ReadRows(Db_List, sql, args, &rs, &failures)) return;

  const bool roomCol13 = Setting_WaitingTimeShownOn();
  const int cNm = rs.Col("Nm"), cNw = rs.Col("Nw"), cSw1 = rs.Col("sw1"), cGb2 = rs.Col("gb2"), cGb4 = rs.Col("gb4"),
            cGb5 = rs.Col("gb5"), cTme = rs.Col("Tme"), cId = rs.Col("Id"), cCode = rs.Col("code");
  int cTt[5];
  for (int i = 0; i < 5; ++i) cTt[i] = rs.Col(QStringLiteral("tt%1").arg(i + 1));

  int count = 0;
  for (size_t i = 0; i < rs.rows.size(); ++i) {
    const int row = ++count;
    QString tt[5];
    for (int s = 0; s < 5; ++s) tt[s] = Str(rs.At(i, cTt[s]));
    QString name = Str(rs.At(i, cNm));
    if (Num(rs.At(i, cNw)) != 0) name += QStringLiteral("(신");
    grid.SetText(row, 1, name);
    bool hold = false;
    grid.SetText(row, 2, Visit_Status(Num(rs.At(i, cSw1)), Num(rs.At(i, cGb4)), tt, &hold));
    if (hold) Paint_Name(grid, row, WaitColor_Hold);
    grid.SetText(row, 3, QString::number(Num(rs.At(i, cGb2))));
    grid.SetText(row, roomCol13 ? 13 : 4, QString::number(Num(rs.At(i, cGb5))));
    grid.SetText(row, 5, Str(rs.At(i, cTme)));
    grid.SetText(row, 6, Str(rs.At(i, cId)));
    grid.SetText(row, 7, Str(rs.At(i, cCode)));
    for (int s = 0; s < 5; ++s) grid.SetText(row, 8 + s, tt[s]);
  }

  const QString s100 = Setting_ReserveAutoWaiting();
  if (S <= 2 && Setup_YesLead(s100)) {
    QString rsql = QStringLiteral("select * from reserve where ymd = ?");
    QVariantList rargs{d};
    if (dept != 0 && dept != -1) {
      rsql += QStringLiteral(" and gb1 = ?");
      rargs << dept;
    }
    if (room != 0 && room != -1) {
      rsql += QStringLiteral(" and gb2 = ?");
      rargs << room;
    }
    rsql += QStringLiteral(" and tn1 = 1 ");
    if (s100 == QLatin1String("YES1")) {
      rsql += QStringLiteral(" and tme <= ?");
      rargs << Clock_Now().toString(QStringLiteral("HH:mm:ss"));
    }
    rsql += QStringLiteral(" order by tme asc");
    ListRows ap;
    failures = 0;
    const bool keepContext = App_Build == AppBuild::QelSetting;
    if (!keepContext) Err_Proc = QStringLiteral("List_Search2(reserve)");
    if (!List_ReadRows(Db_Reserve + QStringLiteral(".mdb"), rsql, rargs, &ap, &failures)) return;
    const int aNm = ap.Col("Nm"), aGb1 = ap.Col("gb1"), aGb2 = ap.Col("gb2"), aTme = ap.Col("Tme"),
              aCode = ap.Col("code");
    // The patients' registration numbers through one open of the patient master; the insurance
    // globals are then left as the last appointment's lookup leaves them.
    auto person = Database::Open(Db_Person + QStringLiteral(".mdb"), Database::ReadOnly);
    std::unique_ptr<Query> idOf;
    if (person) idOf = std::make_unique<Query>(*person, QStringLiteral("select id from person where code = ?"));
    for (size_t i = 0; i < ap.rows.size(); ++i) {
      const int row = ++count;
      const QString code = Str(ap.At(i, aCode));
      if (!keepContext) Err_Key = code;
      grid.SetText(row, 1, Str(ap.At(i, aNm)));
      Paint_Name(grid, row, WaitColor_Reserve);
      grid.SetText(row, 2, QStringLiteral("1대"));
      grid.SetText(row, 3, QString::number(Num(ap.At(i, aGb1))));
      if (!roomCol13) grid.SetText(row, 4, QString::number(Num(ap.At(i, aGb2))));
      grid.SetText(row, 5, Str(ap.At(i, aTme)));
      QString id;
      if (idOf && idOf->Ok()) {
        idOf->Reset();
        idOf->Bind(1, code);
        if (idOf->Next()) id = Trim(idOf->Value(0).toString());
        if (idOf->Error().IsLock()) {  // the master is being written: the lookup of its own repeats
          Person_InsRead(code, d);
          id = Ins_Id;
        }
      } else {
        Person_InsRead(code, d);
        id = Ins_Id;
      }
      grid.SetText(row, 6, id);
      grid.SetText(row, 7, code);
    }
    idOf.reset();
    person.reset();
    if (!ap.rows.empty()) Person_InsRead(Str(ap.At(ap.rows.size() - 1, aCode)), d);
    grid.SetText(0, 0, QString::number(count));
    if (count > 0) {
      if (Setting_NoReceptionClassOn())
        grid.SortRows(1, 1, count, grid.MaxCols(), {{5}});
      else
        grid.SortRows(1, 1, count, grid.MaxCols(), {{2}, {5}});
    }
  } else {
    grid.SetText(0, 0, QString::number(count));
  }

  if (Setting_InExamCheckOn() && k == 0) Room_MarkOpen(grid, 7);
}

}  // namespace qel
