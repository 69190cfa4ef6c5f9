// The receipt printer's port as setting 139 names it. The prints of the statistics program read the
// setting by rules of their own; each rule is one function here, beside the others.
#pragma once
#include <QString>

namespace qel {

// The direct-mail prints' port: first character of setting 139 0, 4 or 6 give "LPT1.", 1 or 5
// "LPT2.", any other "" (no port).
QString Tbl_PosPort_Dm();

// The treatment record's port: the first two characters of setting 139 as a number: 0, 4, 8 "LPT1."; 2,
// 5, 6 "LPT2." or setting 341; 9 setting 341 or "LPT1."; any other "" (no port).
QString Tbl_PosPort_Record();

// What a print that finds no port in setting 139 tells the user.
QString Tbl_PosNoPortText();

}  // namespace qel
