// The names of the codes a statement shows: the disease and the fee or drug databases named on the
// settings tab, opened read-only for each lookup (the chart programs may have them open) and closed
// again; nothing is cached. The program-version choice picks the table and field names.
#pragma once
#include <QString>

namespace qel {

struct EyeLookupTable {
  const char* table;
  const char* key;
  const char* name;
};
// The disease or fee table of a program version (0 "0. Orvim", any other or -1 this suite's chart).
const EyeLookupTable& Eye_LookupTable(bool disease, int version);

// The database file a location names: with ".mdb" as it stands, else with ".mdb" appended; "" when
// the location is blank or the file does not exist.
QString Eye_LookupFile(const QString& location);

// The disease name of a code as the claim record writes it (K0232 sought as K02.32); one blank when
// there is nothing to give. Reads Eye_SetupText[1] and Eye_SetupVersion.
QString Find_Dis(const QString& dcode);
// The fee or drug name of a code, then of its first five characters; one blank when neither is
// found. Reads Eye_SetupText[2] and Eye_SetupVersion.
QString Find_Tb(const QString& ycode);

// The time flag of a fee code beside its name: for a code of 8 characters (blanks trimmed) whose first
// letter lies from "L" to "T" and whose name is found, its 7th character "1" gives "(야간)", "2"
// "(주간응급)", "5" "(공휴)"; "" otherwise.
QString Eye_TimeMark(const QString& code, const QString& name);

}  // namespace qel
