// The claim-file viewer's own settings: the four lines of eye_setup.ini in its program folder, which
// the settings tab of its window shows (SetupText(0) to SetupText(2) and SetupCombo).
#pragma once
#include <QString>
#include <array>

namespace qel {

// SetupText(0) institution code, (1) location of the disease data, (2) location of the fee data.
inline std::array<QString, 3> Eye_SetupText;
// The selected index of SetupCombo (0 "0. Orvim", 1 "1. Qel_Chart", 2 "2. Tarv_Chart"); -1 none.
inline int Eye_SetupVersion = -1;

// EyeSetup_Read: empties the fields, then, when "<program folder>\eye_setup.ini" exists, takes lines 1
// to 3 into the fields and the number of line 4 as the version; later lines are ignored. False when
// the file is missing (the fields stay empty).
bool EyeSetup_Read();

}  // namespace qel
