// One dose of the vaccination entry frmvacnewsub without the window: the registry's identification of
// the patient, the choice lists of the registry's code tables, the checks of what was entered, and
// the dose's registry row written with the patient's vac_list row in one transaction.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

// The patient's numbers as the registry takes them, from the resident number R and the guardian's
// number. refusal: 0 usable, 1 a 7-character number without a 13-character guardian's number, 2 a
// number of any other length.
struct VacEntryIds {
  QString pperid, babygubun = QStringLiteral("1");
  int refusal = 0;
};
VacEntryIds VacEntry_Derive(const QString& residentNo, const QString& guardianNo);
// The message of a refusal ("" for 0).
QString VacEntry_RefusalText(int refusal);

// A choice list of a registry code table for the kind code (the first selected column, in the order
// read, joined by tabs): dose names (PCINJCTIME), methods (PCINJCCANNROT), sites (PCINJCCANNPART, in
// their order), and the distinct volumes of every kind (PCINJCCANNVOLM). "" when unreadable.
enum class VacCodeTable { DoseNames, Methods, Sites, Volumes };
QString Vac_CodeList(VacCodeTable table, const QString& kindCode);
// True when the kind's first pckind row has DEMYON 1 (the dose may be claimed).
bool VacKind_Claimable(const QString& kindCode);

// The leading number of a volume text ("0.5ml" -> "0.5"); false when the text begins with no number.
bool VacEntry_Volume(const QString& text, QString* number);
// The unit shown after a volume: "캡슐" for the kind code 0801, else "ml".
QString VacEntry_Unit(const QString& kindCode);
// The text up to the first blank (the whole text, trimmed, when it has none).
QString VacEntry_CodePart(const QString& text);
// The text after the first " - " ("" when it has none).
QString VacEntry_NamePart(const QString& text);
// A product code or lot number as its box shows it: code, " - ", name; the code alone when no name
// is known (no separator with nothing after it).
QString VacEntry_ShownText(const QString& code, const QString& name);
// A lot number the registry takes: 1 to 30 characters.
inline constexpr int VacLot_MaxLen = 30;

// The columns of one registry vaccination row as the entry writes them.
struct TPrevenRow {
  QString Key, code, Mycode, vcode, vdate, vkind, Vacode, Lotno, aname, amethod, apart, volumn, plno, pperid, hperid,
      p_age, p_month, billyon, write_id, Doctor_Name, hospi_name, babygubun, VANAME, VENDORNAME, write_gcode;
  bool withAge = false;   // p_age and p_month written (pperid not blank)
  bool withNames = false; // VANAME and VENDORNAME written (the boxes held " - ")
};

// Writes the registry row (added, or the row of its key edited: columns not written keep their
// values) and the vac_list row already in Rec_VacList under listKey, in one transaction over both
// files. 0 when both are written; otherwise neither is and the message of the failure has been shown.
int16_t VacEntry_SaveJoint(const TPrevenRow& row, const QString& listKey);
// Deletes a dose's registry row (registryKey) and the patient's vac_list row of the vaccine (listKey;
// none when Db_Vac is not set) and stores that row again without the dose (the vaccine's other doses
// kept as the file holds them), in one transaction over both files. 0 when done; otherwise nothing is
// changed and the message naming the failing file has been shown.
int16_t VacEntry_DeleteJoint(const QString& registryKey, const QString& listKey);

}  // namespace qel
