#include "services/vaccination/vac_entry.h"

#include <QRegularExpression>

#include "core/record_store.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "services/vaccination/vacc_db.h"

namespace qel {

VacEntryIds VacEntry_Derive(const QString& residentNo, const QString& guardianNo) {
  VacEntryIds out;
  const QString r = Trim(residentNo);
  if (r.size() == 13) {
    out.pperid = r.right(6) == QLatin1String("000000") ? r.left(7) : r;
    if (r.mid(7, 5) == QLatin1String("00000") && r[12] != QLatin1Char('0')) out.babygubun = r.mid(12, 1);
  } else if (r.size() == 7) {
    out.pperid = r;
    if (Trim(guardianNo).size() != 13) out.refusal = 1;
  } else {
    out.refusal = 2;
  }
  return out;
}

QString VacEntry_RefusalText(int refusal) {
  if (refusal == 1) return QStringLiteral("국가필수예방접종시스템을 이용하시려면,\r\n보호자주민번호를 정확히 확인후 입력하세요.");
  if (refusal == 2) return QStringLiteral("국가필수예방접종시스템을 이용하시려면,\r\n피접종자주민번호를 정확히 확인후 입력하세요.");
  return QString();
}

QString Vac_CodeList(VacCodeTable table, const QString& kindCode) {
  auto db = VaccDb_Open(false);
  if (!db) return QString();
  QString sql;
  switch (table) {
    case VacCodeTable::DoseNames: sql = QStringLiteral("SELECT VCNTMENAM FROM PCINJCTIME WHERE trim(VCNCOD) = ? ORDER BY rowid"); break;
    case VacCodeTable::Methods: sql = QStringLiteral("SELECT VCNROTCOD FROM PCINJCCANNROT WHERE trim(VCNCOD) = ? ORDER BY rowid"); break;
    case VacCodeTable::Sites:
      sql = QStringLiteral("SELECT VCNPRTCOD FROM PCINJCCANNPART WHERE trim(VCNCOD) = ? ORDER BY STTAGE, rowid");
      break;
    case VacCodeTable::Volumes:
      sql = QStringLiteral("SELECT VCNVOL FROM PCINJCCANNVOLM GROUP BY trim(VCNVOL) ORDER BY min(rowid)");
      break;
  }
  Query q(*db, sql);
  if (table != VacCodeTable::Volumes) q.Bind(1, Trim(kindCode));
  QStringList items;
  while (q.Ok() && q.Next()) items << Trim(q.Value(0).toString());
  return items.join(QLatin1Char('\t'));
}

bool VacKind_Claimable(const QString& kindCode) {
  auto db = VaccDb_Open(false);
  if (!db) return false;
  const QVariant v =
      db->Scalar(QStringLiteral("SELECT DEMYON FROM pckind WHERE trim(vcncod) = ? ORDER BY rowid LIMIT 1"), {Trim(kindCode)});
  return Val(v.toString()) == 1;
}

bool VacEntry_Volume(const QString& text, QString* number) {
  static const QRegularExpression lead(QStringLiteral("^\\s*([0-9]+(\\.[0-9]+)?|\\.[0-9]+)"));
  const auto m = lead.match(text);
  if (!m.hasMatch()) return false;
  // the number as the registry stores it: 0.5 stays 0.5, 1.0 becomes 1
  *number = QString::number(m.captured(1).toDouble(), 'g', 10);
  return true;
}

QString VacEntry_Unit(const QString& kindCode) {
  return Trim(kindCode) == QLatin1String("0801") ? QStringLiteral("캡슐") : QStringLiteral("ml");
}

QString VacEntry_CodePart(const QString& text) {
  const QString t = Trim(text);
  const int blank = t.indexOf(QLatin1Char(' '));
  return blank < 0 ? t : t.left(blank);
}

QString VacEntry_ShownText(const QString& code, const QString& name) {
  return name.isEmpty() ? code : code + QStringLiteral(" - ") + name;
}

QString VacEntry_NamePart(const QString& text) {
  const int at = text.indexOf(QLatin1String(" - "));
  return at < 0 ? QString() : text.mid(at + 3);
}

int16_t VacEntry_SaveJoint(const TPrevenRow& row, const QString& listKey) {
  JointStep list;
  list.path = Trim(Db_Vac) + QStringLiteral(".mdb");
  list.tableNo = 73;
  list.key = listKey;
  JointStep registry;
  registry.path = VaccDb_Path();
  registry.run = [row](Database& db, const QString& schema, DbError* err) {
    QStringList cols{"code", "Mycode", "vcode", "vdate", "vkind", "Vacode", "Lotno", "vendorcode", "lopperid", "aname",
                     "amethod", "apart", "volumn", "plno", "pperid", "hperid", "billyon", "write_id", "Doctor_Name",
                     "hospi_name", "babygubun", "Unit", "write_gcode"};
    QVariantList vals{row.code, row.Mycode, row.vcode, row.vdate, row.vkind, row.Vacode, row.Lotno, QStringLiteral(" "),
                      QStringLiteral(" "), row.aname, row.amethod, row.apart, row.volumn, row.plno, row.pperid, row.hperid,
                      row.billyon, row.write_id, row.Doctor_Name, row.hospi_name, row.babygubun, QString(), row.write_gcode};
    if (row.withAge) {
      cols << "p_age" << "p_month";
      vals << row.p_age << row.p_month;
    }
    if (row.withNames) {
      cols << "VANAME" << "VENDORNAME";
      vals << row.VANAME << row.VENDORNAME;
    }
    const QString table = schema + QStringLiteral(".ttpreven");
    const bool exists =
        db.Scalar(QStringLiteral("SELECT count(*) FROM ") + table + QStringLiteral(" WHERE Key = ?"), {row.Key}, err).toInt() > 0;
    if (err && err->code != 0) return false;
    if (exists) {
      QStringList sets;
      for (const QString& c : cols) sets << c + QStringLiteral(" = ?");
      vals << row.Key;
      return db.Exec(QStringLiteral("UPDATE ") + table + QStringLiteral(" SET ") + sets.join(QStringLiteral(", ")) +
                         QStringLiteral(" WHERE Key = ?"),
                     vals, err);
    }
    cols.prepend(QStringLiteral("Key"));
    vals.prepend(row.Key);
    return db.Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
                       QStringLiteral(") VALUES (") + QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                       QStringLiteral(")"),
                   vals, err);
  };
  return Save_Joint({list, registry});
}

int16_t VacEntry_DeleteJoint(const QString& registryKey, const QString& listKey) {
  // the registry file is made on first use; the joint step attaches only files that exist
  DbError err;
  if (!VaccDb_Open(true, &err)) {
    Msg_Box(VaccDb_Path() + QStringLiteral("\n") + err.text, vbExclamation);
    return 9;
  }
  auto deleteStep = [](const QString& path, const char* table, const QString& key) {
    JointStep step;
    step.path = path;
    step.run = [table, key](Database& db, const QString& schema, DbError* e) {
      return db.Exec(QStringLiteral("DELETE FROM ") + schema + QLatin1Char('.') + QLatin1String(table) +
                         QStringLiteral(" WHERE Key = ?"),
                     {key}, e);
    };
    return step;
  };
  std::vector<JointStep> steps{deleteStep(VaccDb_Path(), "ttpreven", registryKey)};
  if (!Trim(Db_Vac).isEmpty()) {
    // The schedule row goes and comes back without the dose in the same transaction: stored apart,
    // a program ending between them would leave the vaccine's other doses deleted with it.
    const QString dose = registryKey.section(QLatin1Char('^'), -1);
    JointStep list;
    list.path = Trim(Db_Vac) + QStringLiteral(".mdb");
    list.run = [listKey, dose](Database& db, const QString& schema, DbError* e) {
      const QString table = schema + QStringLiteral(".vac_list");
      QStringList cols;
      QVariantList vals;
      {
        Query q(db, QStringLiteral("SELECT * FROM ") + table + QStringLiteral(" WHERE Key = ?"));
        q.Bind(1, listKey);
        if (q.Ok() && q.Next())
          for (int i = 0; i < q.ColumnCount(); ++i) {
            const QString name = q.ColumnName(i);
            cols << Db_QuoteName(name);
            if (name.compare(QStringLiteral("ymd") + dose, Qt::CaseInsensitive) == 0) vals << QString();
            else if (name.compare(QStringLiteral("chk") + dose, Qt::CaseInsensitive) == 0) vals << 0;
            else vals << q.Value(i);
          }
        if (!q.Ok() || q.Error().Failed()) {
          *e = q.Error();
          if (!e->Failed()) {
            e->code = 1;
            e->text = QStringLiteral("vac_list 을 읽을 수 없습니다.");
          }
          return false;
        }
      }
      if (!db.Exec(QStringLiteral("DELETE FROM ") + table + QStringLiteral(" WHERE Key = ?"), {listKey}, e)) return false;
      if (cols.isEmpty()) return true;
      return db.Exec(QStringLiteral("INSERT INTO ") + table + QStringLiteral(" (") + cols.join(QStringLiteral(", ")) +
                         QStringLiteral(") VALUES (") + QStringList(cols.size(), QStringLiteral("?")).join(QStringLiteral(", ")) +
                         QStringLiteral(")"),
                     vals, e);
    };
    steps.push_back(list);
  }
  return Save_Joint(steps);
}

}  // namespace qel
