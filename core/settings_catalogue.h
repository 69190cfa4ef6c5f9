// The settings catalogue: for each setup code 1 to 700 its label, the kind of its value cell in the
// settings window and the fixed choices of the choice rows. The choice texts are what the settings
// files store and what the readers test, mostly by their leading number. Fixed data; nothing is read
// at run time.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>

namespace qel {

enum class SettingKind {
  Text,     // up to 60 characters; typed letters become capitals (Setting_UpperCase)
  Choice,   // one of Setting_Choices
  Printer,  // the name of an installed printer
  Date,     // yyyy-mm-dd, 1990-01-01 to 2100-12-31
  Time,     // hh:mm, 24-hour
  Plain,    // an ordinary cell without kind of its own
};

inline constexpr int Setting_TextMaxLength = 60;

// The printer routings 0 to 7 that settings 139 and 352 and the printer lists of the settlement and
// of the ledger share; each list adds its own choices from 8 on.
inline constexpr const char* kPrintRoutes[8] = {
    "0.LPT1:Pos Printer",   "1.LPT1:일반 Printer", "2.LPT2:Pos Printer",  "3.LPT2:일반 Printer",
    "4.LPT1:Pos LPT2:일반", "5.LPT1:일반 LPT2:Pos", "6.LPT1:Pos LPT2:Pos", "7.LPT1:일반 LPT2:일반",
};

// The label of a code; empty for a code without label or outside 1..700.
QString Setting_Label(int code);
// The kind of a code's value cell (Plain outside 1..700).
SettingKind Setting_Kind(int code);
// The choices of a choice row in list order; empty for any other row.
QStringList Setting_Choices(int code);
// True for a text row whose typed letters become capitals (every text row but the e-mail address 356).
bool Setting_UpperCase(int code);
// True for the password settings (the program passwords 101 to 108 and the deletion and statistics
// passwords 413, 419 and 420): they are stored as a salted hash, never shown (core/frm_password.h).
bool Setting_IsPassword(int code);
// The password settings in code order.
const QList<int16_t>& Setting_PasswordCodes();

}  // namespace qel
