// The registry's patient row tpatient brought up to date from the patient master (the hook
// Vacc_Patient_Write), the request texts of the registration page, and the registration posting
// that opens the registry web window with them (the hook Vacc_Register_Post).
#pragma once
#include <QString>
#include <QStringList>
#include <array>

class QWidget;

namespace qel {

struct DbError;

struct TPatientRecord;

// A telephone text cut into area code, exchange and number as the registry takes them (blanks
// dropped first). areaCode: the region's code that a home number without one gets; mobile: the
// mobile rules ("000" for a missing prefix).
std::array<QString, 3> VaccTel_Split(const QString& tel, const QString& areaCode, bool mobile);
// The area code of the region a postal area name begins with ("서울" 02, ...); "000" for any other.
QString VaccTel_AreaOfRegion(const QString& postName);

// The tpatient row derived from Rec_Person (and the postal table) at today's date, in *row.
// refusal as VacEntry_Derive: 0 usable, 1 guardian's number wanted, 2 the patient's number unusable.
int VaccPatient_Derive(TPatientRecord* row);
// Writes the row (added, or the chart number's row rewritten) in one transaction. False when it
// could not be written (nothing changed; *err, when given, tells why).
bool VaccPatient_Store(const TPatientRecord& row, DbError* err = nullptr);
// The hook Vacc_Patient_Write: the chart number's row refreshed; Vacc_Refused set after the number
// message, or after the message naming the registry file when the row could not be stored (the
// posting would send a patient the clinic has not kept). A chart number not in the master writes
// nothing; unchanged data writes nothing.
void VaccPatient_Write(const QString& chartNo);

// The request fields: the patient (27 items) and one vaccination (32 items), each item followed by
// "|" after an empty item 0, one more "|" at the end. trim: values trimmed (the posting) or as stored
// (the page switch).
QString VaccUsr_Text(const TPatientRecord& row, bool trim = true);
// strVcnInf of the ttpreven row of the key; 34 "|" when the key is empty or has no row.
QString VaccVcn_Read(const QString& key);
inline const QString VaccVcn_Empty = QString(34, QLatin1Char('|'));

// The hook Vacc_Register_Post: the login checked, the registration request sent into the registry
// web window, which is shown modally over caller (the chart or reception window).
void VaccRegister_Post(QWidget* caller, const QString& key);

}  // namespace qel
