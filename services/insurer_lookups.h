// The insurer services' small lookups that the desk reads without opening a window: the selected-
// clinic test of a medical-aid patient, the Korean texts of the co-payment kinds, and the
// hypertension/diabetes programme's visit check with its stored deduction.
#pragma once
#include <QString>
#include <functional>

#include "core/currency.h"

namespace qel {

// True when the day's eligibility answer of the resident number (M2Result.mdb of the data folder,
// ymd and number without hyphen, bound) exists, its ORGsbrdnType is "M001", "M002", "B001" or
// "B002" and none of ykiho1 to ykiho4 is this institution (setting 2). False otherwise, also when the
// file cannot be read (err then filled).
struct DbError;
bool SelClinic_Check(const QString& visitDate, const QString& residentNo, DbError* err = nullptr);

// The Korean text of a medical-aid co-payment kind ("M001" .. "M010", "B001" .. "B006", "NULL");
// empty for any other code. Compared exactly.
QString SbrdnType_Text(const QString& code);

// The hypertension/diabetes registration programme of one visit. The programme's check of the visit
// and its two posted texts come through GoDang_ProcInfoHook. isSave and GetAMT read GoDangResult.mdb
// of the data folder.
class Class_GoDang {
 public:
  QString cChartNo;
  QString cChartYYMMDD;
  bool isGoDang = false;
  QString GodangErr;
  QString PatientInfo, TreatInfo;

  void ProcInfo_LOAD();
  bool isSave() const;
  Currency GetAMT() const;
  QString GetPatientinfo() const { return PatientInfo; }
  QString GetTreat_info() const { return TreatInfo; }
};

// The programme's check of a visit: sets isGoDang and the texts, or GodangErr. Installed by the
// programme's module; unset, no visit qualifies.
inline std::function<void(Class_GoDang&)> GoDang_ProcInfoHook;
// The programme's submit window: SetValue(chart number, visit date, body) and shown modally.
// Installed by every program that shows the settlement (its start-up test checks it).
inline std::function<void(const QString& chartNo, const QString& ymd, const QString& body)> GoDang_SubmitShow;

}  // namespace qel
