/*
 * Answers small questions of the desk from the stored result files and a fixed table of texts.
 * SelClinic_Check judges the day's M2Result row, while isSave and GetAMT share one reader of
 * GoDangResult.mdb that opens the file anew on each call, so they see what was saved in between.
 * ProcInfo_LOAD reads no file: it clears the object and lets the installed hook fill it.
 */
#include "services/insurer_lookups.h"

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "core/setting_names.h"

namespace qel {

namespace {

QString Plain_Number(const QString& residentNo) { return Trim(residentNo).remove(QLatin1Char('-')); }

}  // namespace

bool SelClinic_Check(const QString& visitDate, const QString& residentNo, DbError* err) {
  QString ymd = Trim(visitDate);
  // The row is looked up by a date of digits only, so a visit date with hyphens is brought to that
  // form first.
  ymd.remove(QLatin1Char('-'));
  auto db = Database::Open(Db_Folder + QStringLiteral("\\M2Result.mdb"), Database::ReadOnly, err);
  if (!db) return false;
  Query q(*db, QStringLiteral("SELECT ORGsbrdnType, ykiho1, ykiho2, ykiho3, ykiho4 FROM M2Result "
                              "WHERE ymd = ? AND sujinjaJuminNO = ?"));
  q.Bind(1, ymd);
  q.Bind(2, Plain_Number(residentNo));
  if (!q.Next()) {
    // No row and a failed read both end here with false; err is set for the failure alone.
    if (err && q.Error().Failed()) *err = q.Error();
    return false;
  }
  const QString kind = Trim(q.Value(0).toString());
  if (kind != QLatin1String("M001") && kind != QLatin1String("M002") && kind != QLatin1String("B001") &&
      kind != QLatin1String("B002"))
    return false;
  const QString own = Setting_InstitutionNo();
  // Column 0 is ORGsbrdnType, so 1 to 4 are ykiho1 to ykiho4. One match is enough to say no.
  for (int i = 1; i <= 4; ++i)
    if (Trim(q.Value(i).toString()) == own) return false;
  return true;
}

QString SbrdnType_Text(const QString& code) {
  static const struct {
    const char* code;
    const char* text;
  } kTexts[] = {
      {"M001", "선택의료급여기관 적용자(조건부연장승인자) 1종"},
      {"M002", "선택의료급여기관 자발적 참여자 1종"},
      {"M003", "18세 미만인자 1종"},
      {"M004", "임산부 1종"},
      {"M005", "희귀난치성 질환자 1종"},
      {"M006", "장기이식환자 1종"},
      {"M007", "20세 이하인 자로 중,고등학교 재학 중인자 1종"},
      {"M008", "가정간호 대상자 1종"},
      {"M009", "응급환자인 선택의료급여기관 이용자 1종"},
      {"M010", "장애인보장구 지급받는 선택의료급여기관 이용자 1종"},
      {"B001", "선택의료급여기관 적용자(조건부연장승인자) 2종"},
      {"B002", "선택의료급여기관 자발적 참여자 2종"},
      {"B003", "응급환자인 선택의료급여기관 이용자 2종"},
      {"B004", "장애인보장구 지급받는 선택의료급여기관 이용자 2종"},
      {"B005", "선택의료급여기관에서 의뢰된 자(1.2종)"},
      {"B006", "선택의료급여기관에서 의뢰되어 재의뢰된 자(1.2종)"},
      {"NULL", "자격조회 기록이 없습니다(의료급여 1종 환자의 외래진료)"},
  };
  for (const auto& t : kTexts)
    if (code == QLatin1String(t.code)) return QString::fromUtf8(t.text);
  return QString();
}

void Class_GoDang::ProcInfo_LOAD() {
  // Cleared first, so that an object used for a second visit does not show the first one's texts.
  isGoDang = false;
  GodangErr.clear();
  PatientInfo.clear();
  TreatInfo.clear();
  GoDang_ProcInfoHook(*this);
}

namespace {

// The stored result row of the visit: retamt, or a null value when there is none.
QVariant GoDang_Result(const QString& chartNo, const QString& ymd, bool* found) {
  *found = false;
  const QString path = Db_Folder + QStringLiteral("\\GoDangResult.mdb");
  // A missing file simply means that nothing was saved yet, and no open is tried.
  if (!File_Exists(path)) return {};
  auto db = Database::Open(path, Database::ReadOnly);
  if (!db) return {};
  Query q(*db, QStringLiteral("SELECT retAmt FROM GoDangResult WHERE Code = ? AND Ymd = ?"));
  q.BindAll({Trim(chartNo), Trim(ymd)});
  if (!q.Next()) return {};
  *found = true;
  return q.Value(0);
}

}  // namespace

bool Class_GoDang::isSave() const {
  bool found = false;
  GoDang_Result(cChartNo, cChartYYMMDD, &found);
  return found;
}

Currency Class_GoDang::GetAMT() const {
  bool found = false;
  const QVariant v = GoDang_Result(cChartNo, cChartYYMMDD, &found);
  // A row without an amount counts as saved for isSave but gives zero here.
  return found && !v.isNull() ? Currency::FromWon(v.toLongLong()) : Currency();
}

}  // namespace qel
