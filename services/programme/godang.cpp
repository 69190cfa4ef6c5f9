#include "services/programme/godang.h"

#include <array>
#include <cmath>
#include <QFileInfo>

#include "core/code_helpers.h"
#include "core/ini_files.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/records/master_records.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/outside/web_page.h"
#include "platform/win/path_local.h"
#include "services/insurer/class_m3.h"
#include "services/insurer_lookups.h"
#include "core/setting_names.h"

namespace qel {

namespace {

const char kGoDangOn[] = "등록시스템 사용";

QString GoDang_MonthDb(const QString& setting, const QString& ymd) {
  return Trim(setting) + ymd.mid(2, 4) + QStringLiteral(".mdb");
}

// The check could not read a file: the reason names it, so a busy or damaged file is not taken for a
// patient outside the programme.
void GoDang_ReadFailed(Class_GoDang& g, const QString& what, const DbError& e) {
  g.GodangErr = what + QStringLiteral(" 자료를 읽지 못했습니다.[]") + e.text;
}

}  // namespace

QString GoDang_FixText(const QString& text, int width) {
  if (width <= 0) return QString();
  const QString t = Trim(text);
  const int len = Str_ByteLen(t);
  if (len < width) return t + QString(width - len, QLatin1Char(' '));
  return Str_MidByte(t, 1, int16_t(width));
}

int GoDang_Age(const QString& residentNo, const QString& visitYmd) {
  const QString n = Trim(residentNo).remove(QLatin1Char('-'));
  if (n.size() != 13) return 0;
  int century;
  switch (n[6].unicode()) {
    case '0': case '9': century = 1800; break;
    case '1': case '2': case '5': case '6': century = 1900; break;
    case '3': case '4': case '7': case '8': century = 2000; break;
    default: return 0;
  }
  const int age = int(Val(visitYmd.left(4))) - (century + int(Val(n.left(2))));
  return std::max(0, age);
}

void GoDang_ProcInfo(Class_GoDang& g) {
  g.isGoDang = false;
  g.GodangErr.clear();
  g.PatientInfo.clear();
  g.TreatInfo.clear();
  const QString chartNo = Trim(g.cChartNo), ymd = Trim(g.cChartYYMMDD);
  if (chartNo.isEmpty() || ymd.size() != 8 || Setting_ChronicRegistry() != QString::fromUtf8(kGoDangOn)) return;
  const QString hospital = Setting_InstitutionNo();

  // the visit's order pages of an insured or class-2 outpatient visit
  const QString chartDb = GoDang_MonthDb(Setting_ChartDb(), ymd);
  struct Page {
    int gb1 = 0, gb3 = 0;
    QString nm;
    double bu = 0;
    QStringList codes;
  };
  std::vector<Page> pages;
  if (File_Exists(chartDb)) {
    DbError e;
    auto db = Database::Open(chartDb, Database::ReadOnly, &e);
    if (!db) return GoDang_ReadFailed(g, QStringLiteral("진료"), e);
    Query q(*db, QStringLiteral("SELECT * FROM slip WHERE code = ? AND ymd = ? AND Gb1 IN (1,3,4,5) ORDER BY [No]"));
    q.BindAll({chartNo, ymd});
    while (q.Next()) {
      Page p;
      p.gb1 = q.Value(QStringLiteral("Gb1")).toInt();
      p.gb3 = q.Value(QStringLiteral("Gb3")).toInt();
      p.nm = q.Value(QStringLiteral("Nm")).toString();
      p.bu = q.Value(QStringLiteral("bu")).toDouble();
      for (int n = 1; n <= 30; ++n) p.codes << q.Value(QStringLiteral("code%1").arg(n)).toString();
      pages.push_back(p);
    }
    if (q.Error().Failed()) return GoDang_ReadFailed(g, QStringLiteral("진료"), q.Error());
  }
  if (pages.empty()) {
    g.GodangErr = QStringLiteral("보험외래 또는 보호2종외래 가 아닙니다.");
    return;
  }

  QString marker = Setting_FullCopayCodes();
  if (marker.isEmpty()) marker = QStringLiteral("*");
  const bool outsideRx = Setting_DrugSeparation().startsWith(QLatin1Char('1'));
  QString from385 = Setting_InjectionInFrom();
  if (from385.isEmpty()) from385 = QStringLiteral("99999999");

  // any outside-prescription drug line
  bool outsideDrug = false;
  for (const Page& p : pages) {
    for (const QString& c : p.codes) {
      QString code = Trim(c);
      if (code.isEmpty()) continue;
      if (code.endsWith(QLatin1Char('+')) || code.endsWith(QLatin1Char('-')) || code.endsWith(marker)) code.chop(1);
      if (code.isEmpty() || !Find_Data(15, code.toUpper(), Db_Medi + QStringLiteral(".mdb"), 1)) continue;
      if (M3_LineClass(p.gb1, p.gb3, ymd, Rec_Medi, outsideRx, from385) == 1) outsideDrug = true;
    }
  }

  // the patient
  QString jumin, tel, hpp, post, addr1, addr2;
  {
    DbError e;
    auto db = Database::Open(Setting_PersonDb() + QStringLiteral(".mdb"), Database::ReadOnly, &e);
    if (!db) return GoDang_ReadFailed(g, QStringLiteral("환자"), e);
    Query q(*db, QStringLiteral("SELECT id AS jumin, tel, hpp, post, addr1, addr2 FROM person WHERE code = ?"));
    q.BindAll({chartNo});
    if (!q.Next()) {
      if (q.Error().Failed()) GoDang_ReadFailed(g, QStringLiteral("환자"), q.Error());
      return;
    }
    jumin = Trim(q.Value(0).toString());
    tel = q.Value(1).toString();
    hpp = q.Value(2).toString();
    post = q.Value(3).toString();
    addr1 = q.Value(4).toString();
    addr2 = q.Value(5).toString();
  }
  // the programme counts calendar years
  const int age = GoDang_Age(jumin, ymd);
  if (age < 30) {
    g.GodangErr = QStringLiteral("환자의 나이가 만30세 이상이 아닙니다.");
    return;
  }

  // hypertension or diabetes among the visit's diagnoses (none counted before July 2007)
  bool diabetes = false, hypertension = false;
  if (ymd >= QLatin1String("20070701") && File_Exists(chartDb)) {
    DbError e;
    auto db = Database::Open(chartDb, Database::ReadOnly, &e);
    if (!db) return GoDang_ReadFailed(g, QStringLiteral("병명"), e);
    Query q(*db, Hosp_Kind ? QStringLiteral("SELECT * FROM dis WHERE code = ? AND sw = '01'")
                           : QStringLiteral("SELECT * FROM DisDay WHERE code = ? AND ymd = ?"));
    q.BindAll(Hosp_Kind ? QVariantList{chartNo} : QVariantList{chartNo, ymd});
    while (q.Next()) {
      for (int n = 1; n <= 12; ++n) {
        const int col = q.ColumnIndex(QStringLiteral("code%1").arg(n));
        if (col < 0) continue;
        const QString raw = Trim(q.Value(col).toString());
        if (raw.isEmpty()) continue;
        const QString head = Dis_CodeNorm(raw).left(3);
        if (head >= QLatin1String("E10") && head <= QLatin1String("E14")) diabetes = true;
        if (head >= QLatin1String("I10") && head <= QLatin1String("I15")) hypertension = true;
      }
    }
    if (q.Error().Failed()) return GoDang_ReadFailed(g, QStringLiteral("병명"), q.Error());
  }
  if (!diabetes && !hypertension) {
    g.GodangErr = QStringLiteral("고혈압 또는 당뇨병 해당 병명이 아닙니다.[][]당   뇨 : E10, E11, E12, E13, E14[]"
                                 "고혈압 : I10, I11, I12, I13, I14, I15");
    return;
  }

  // field 9: the outside prescription's key
  QString rxKey = hospital + ymd + QStringLiteral("AAAAA");
  const QString psDb = GoDang_MonthDb(Setting_PrescriptionDb(), ymd);
  if (outsideDrug && File_Exists(psDb)) {
    DbError e;
    auto db = Database::Open(psDb, Database::ReadOnly, &e);
    if (!db) return GoDang_ReadFailed(g, QStringLiteral("처방전"), e);
    Query q(*db, QStringLiteral("SELECT ymd, seq FROM pshead WHERE chtno = ? AND ymd = ?"));
    q.BindAll({chartNo, ymd});
    if (q.Next()) rxKey = hospital + Trim(q.Value(0).toString()) + Trim(q.Value(1).toString());
    else if (q.Error().Failed()) return GoDang_ReadFailed(g, QStringLiteral("처방전"), q.Error());
  }

  const QString plain = QString(jumin).remove(QLatin1Char('-'));
  QString sex;
  if (plain.size() >= 7) {
    const QChar s = plain[6];
    if (s == QLatin1Char('9') || s == QLatin1Char('1') || s == QLatin1Char('3')) sex = QStringLiteral("M");
    else if (s == QLatin1Char('0') || s == QLatin1Char('2') || s == QLatin1Char('4')) sex = QStringLiteral("F");
  }
  QString telNo = Trim(tel).remove(QLatin1Char('-')), hppNo = Trim(hpp).remove(QLatin1Char('-'));
  if (telNo.isEmpty()) telNo = QStringLiteral("00000000000");
  if (hppNo.isEmpty()) hppNo = QStringLiteral("11111111111");
  const Page& first = pages.front();
  const QString n = QStringLiteral("N");

  std::array<QString, 26> pf;
  pf[1] = jumin;
  pf[2] = hospital;
  pf[3] = GoDang_FixText(Hosp_Kind ? QStringLiteral("A") : QStringLiteral("B"), 1);
  pf[4] = GoDang_FixText(ymd, 8);
  pf[5] = GoDang_FixText(first.nm, 10);
  pf[6] = GoDang_FixText(QString::number(age), 3);
  pf[7] = sex;
  pf[8] = GoDang_FixText(first.gb1 == 1 ? QStringLiteral("A") : QStringLiteral("B"), 1);
  pf[9] = rxKey;
  pf[10] = GoDang_FixText(QStringLiteral("00000"), 5);
  pf[11] = Trim(post);
  pf[12] = GoDang_FixText(Trim(Trim(addr1) + QLatin1Char(' ') + Trim(addr2)), 100);
  pf[13] = GoDang_FixText(telNo, 11);
  pf[14] = GoDang_FixText(hppNo, 11);
  pf[15] = pf[16] = n;
  pf[17] = diabetes && hypertension ? QStringLiteral("C01") : hypertension ? QStringLiteral("A01") : QStringLiteral("B01");
  pf[18] = QStringLiteral("NNNNNNNN");
  pf[19] = pf[20] = pf[21] = n;
  pf[22] = QStringLiteral("%1").arg(qint64(std::llround(first.bu)), 7, 10, QLatin1Char('0'));
  pf[23] = pf[24] = pf[25] = n;
  QString patient = QStringLiteral("cdc_patient_info=I");
  for (int i = 1; i <= 25; ++i) patient += pf[size_t(i)];
  g.PatientInfo = patient + pf[1];

  static const char* const kTreat[34] = {
      nullptr,  "",       "FFF",    "FFF",    "SSS",    "SSS",    "NNNN",   "WWWWW",    "N",      "N",     "N",     "HHHHHH",
      "00000000", "N",    "N",      "CCCCCC", "00000000", "LLLLLL", "00000000", "DDDDDD", "00000000", "TTTTTT",
      "00000000", "AAAAAA", "CCCCCC", "N",    "N",      "N",      "N",      "N",        "N",      "N",     "",      "NNNN"};
  QString treat = QStringLiteral("cdc_treat_info=I") + jumin;
  for (int i = 2; i <= 33; ++i) treat += i == 32 ? QString(50, QLatin1Char(' ')) : QString::fromLatin1(kTreat[i]);
  g.TreatInfo = treat + jumin;
  g.isGoDang = true;
}

QByteArray GoDang_PostBytes(const QString& body) {
  QVector<std::pair<QString, QString>> pairs;
  // the treatment field begins at its own name; the patient text before it may hold any character
  const qsizetype at = body.lastIndexOf(QStringLiteral("&cdc_treat_info="));
  const QStringList parts = at < 0 ? QStringList{body} : QStringList{body.left(at), body.mid(at + 1)};
  for (const QString& p : parts) {
    const qsizetype eq = p.indexOf(QLatin1Char('='));
    pairs.push_back(eq < 0 ? std::pair{p, QString()} : std::pair{p.left(eq), p.mid(eq + 1)});
  }
  return Web_FormEncode(pairs);
}

bool GoDang_SaveResult(const QString& chartNo, const QString& ymd, int32_t amount, DbError* err) {
  if (!Create_GoDangResult(Db_Folder)) {
    if (err) err->text = QStringLiteral("GoDangResult.mdb 를 만들 수 없습니다.");
    if (err && !err->Failed()) err->code = 1;
    return false;
  }
  auto db = Database::Open(Db_Folder + QStringLiteral("\\GoDangResult.mdb"), Database::ReadWrite, err);
  if (!db || !db->Begin(err)) return false;
  const QVariantList key{Trim(chartNo), Trim(ymd)};
  bool ok = db->Exec(QStringLiteral("UPDATE GoDangResult SET retflag = '1', retAmt = ? WHERE Code = ? AND Ymd = ?"),
                     {amount, key[0], key[1]}, err);
  if (ok && db->Changes() == 0)
    ok = db->Exec(QStringLiteral("INSERT INTO GoDangResult (Code, Ymd, retflag, retAmt) VALUES (?, ?, '1', ?)"),
                  {key[0], key[1], amount}, err);
  if (ok) ok = db->Commit(err);
  if (!ok) db->Rollback();
  return ok;
}

bool GoDang_Grants(const QString& from, const QString& to, std::vector<GoDangGrant>* out, DbError* err) {
  out->clear();
  const QString path = Db_Folder + QStringLiteral("\\GoDangResult.mdb");
  if (!QFileInfo::exists(Path_Local(path))) return true;
  auto db = Database::Open(path, Database::ReadOnly, err);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT Code, Ymd, retAmt FROM GoDangResult WHERE retflag = '1' AND Ymd >= ? AND Ymd <= ? "
                              "ORDER BY Ymd, Code"));
  q.BindAll({Trim(from), Trim(to)});
  while (q.Next()) out->push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), int32_t(q.Value(2).toInt())});
  if (q.Error().Failed()) {
    if (err) *err = q.Error();
    out->clear();
    return false;
  }
  return true;
}

QString GoDang_Server() {
  QString s = Trim(ChartIni_Get(QStringLiteral("고혈압당뇨"), QStringLiteral("Server"), QStringLiteral("sim://godang")));
  while (s.endsWith(QLatin1Char('/'))) s.chop(1);
  return s;
}

QUrl GoDang_Page(const QString& path) { return QUrl(GoDang_Server() + path); }

}  // namespace qel
