// The clinic settings: table setup of setup.mdb loaded into Setup_Ary and the database path globals.
#pragma once
#include <QString>
#include <vector>
#include <cstdint>

namespace qel {

// Setup_Ary(code), code 1 to 700; any other code reads and writes a scratch element.
class SetupArray {
 public:
  QString& operator()(int code) { return (code >= 1 && code <= 700) ? v_[code] : scratch_; }
  QString& operator[](int code) { return (*this)(code); }
  void Clear();
 private:
  QString v_[701];
  QString scratch_;
};

inline SetupArray Setup_Ary;

// Database paths (without ".mdb"), with the letter case as typed.
inline QString Db_Post, Db_Johap, Db_Dis, Db_Medi, Db_Holiday, Db_Bundle, Db_Person, Db_Reserve, Db_List,
    Db_IpInf, Db_Chart, Db_Past, Db_Graph, Db_Ask, Db_SetPre, Db_SimsaErr, Db_Lab, Db_LabEtc, Db_Diagnose,
    Db_Vac, Db_Pic, Db_Misu, Db_Xray, Db_Physio, Db_Cast, Db_Prescription;
// The data folder: Db_Chart without its last three characters.
inline QString Db_Folder;

inline bool Dr_Multi = false;
inline int16_t Dr_Count = 1;
inline int16_t Medi_Ver = 1;
inline bool Hosp_Kind = false;
// The software inspection approval number the claim headers carry (30 characters), chosen by the
// settings loaders for clinics or for hospital-type institutions (Approval_Choose).
inline QString Approval_No;
// The institution kind: the first two characters of setting 13 as a number.
int Setup_InstKind();
// Sets Approval_No by Hosp_Kind.
void Approval_Choose();
// Approval_No where a claim header carries it (institution kinds 0 and 3 to 6), else empty.
QString Claim_ApprovalNo();
inline bool Hira_RoundUp = false, Hira_LinkDis = false, Hira_DaysFix = false, Hira_UnderSelf = false;

// The chart window is laid out again at its next activation (set by the chart's start-up and by the
// settings window when it opens).
inline bool Chart_Relayout = false;
// 9 while the chart program hosts the settings window: its end tab closes it instead of ending the
// program, and its handle file stays.
inline int16_t Host_Setup = 0;

// The install folder and the main settings file as the system names them.
inline const QString Setup_MainFile = QStringLiteral("c:\\qel\\setup.mdb");

// One row of a settings database as stored (value untrimmed).
struct SetupRow {
  int code;
  QString value;
};
// Reads every row of table setup up to code 700 in code order; false when the file or the table
// cannot be read.
bool Read_SetupRows(const QString& file, std::vector<SetupRow>* rows);

// Loads the main settings file. True only when the settings were read: false (after its message)
// when the file or its table cannot be read (the settings stay empty) and when the fee data cannot be
// reached (the program has been ended; the settings program QelSetting is not ended but told which
// setting to mend, and opens). A fee database without its table is told and gives true.
bool Load_Setup();
void Load_DrSetup(int16_t n);
void Setup_AddDefaults();
void Setup_AddCode(const QString& path, int16_t code, const QString& value);
QString Setup_DbFolder(int16_t code);
// The trimmed value of a code in the main file as typed; "" when the file or row is missing.
QString Setup_ReadMain(int16_t code);

// Setting 12 (department) as the loads and the settings window show it: a raw value naming a renamed
// department gives the new choice, any other gives loaded.
QString Department_Normalise(const QString& raw, const QString& loaded);

// The one reading of an on/off setting: on only when the value, trimmed, is "YES". Load_Setup
// upper-cases the main file, so a typed "yes" counts there; a doctor's file keeps its case and
// reads "yes" as off.
bool Setup_Yes(const QString& value);
// A setting whose choices are "YES" and its variants ("YES1", "YES,30", "YES-HS"): the value, trimmed,
// begins with "YES", read by the same rule.
bool Setup_YesLead(const QString& value);

// The path global of a setup code (20..34, 36..39, 44..46, 73..75, 350), or nullptr.
QString* Setup_PathGlobal(int code);

}  // namespace qel
