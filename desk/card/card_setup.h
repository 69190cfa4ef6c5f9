// The workstation's card-terminal settings (FDIK.INI, POS4SignPAD.ini) and the payment library's own
// configuration file FDIKPOS.INI, whose entries are a data table here.
#pragma once
#include <QString>
#include <QStringList>
#include <cstdint>
#include <vector>

namespace qel {

struct CardSetup {
  QString terminalNo;
  int16_t signPad = 0;       // 1: sign pad in use
  int16_t printerKind = 0;   // 0 A4, 1 3.0-inch mini printer, 2 3.5-inch mini printer
  int16_t printerPort = 0;   // 0 to 9
  int16_t printCopies = 0;
  int16_t useMode = 1;       // 0 live, 1 test
  QString signPadPort = QStringLiteral("Com1");
};
inline CardSetup Card_Setup;

inline const QString Fdik_Folder = QStringLiteral("C:\\Qel\\interface\\FDIKPOS");
inline const QString Fdik_SetupIni = QStringLiteral("C:\\Qel\\ini\\FDIK.INI");
inline const QString Fdik_PosIni = QStringLiteral("C:\\Qel\\interface\\FDIKPOS\\FDIKPOS.INI");
inline const QString Fdik_SignPadIni = QStringLiteral("C:\\Qel\\interface\\FDIKPOS\\POS4SignPAD.ini");

// One entry of FDIKPOS.INI: its value in live and in test mode. A value taken from a setting names
// its key in FDIK.INI [FDIKPOS] (the install writes the card network's host names and addresses
// there); the entry's value is then that key's default.
struct FdikPosIniEntry {
  const char* section;
  const char* key;
  const char* live;
  const char* test;
  const char* liveSetting = nullptr;
  const char* testSetting = nullptr;
};
const std::vector<FdikPosIniEntry>& FdikPos_IniEntries();

// Fills Card_Setup from FDIK.INI and POS4SignPAD.ini, each key on its own (defaults when missing).
void Card_LoadSetup();
// Writes Card_Setup to FDIK.INI and POS4SignPAD.ini, and FDIKPOS.INI for its use mode. Every key is
// tried; returns the files (system paths) of which a key did not read back as written ({} when all
// were written).
QStringList Card_SaveSetup();
// Writes FDIKPOS.INI for a use mode (0 live, 1 test). False when an entry did not read back.
bool FdikPos_IniWrite(int16_t useMode);

// "카드 승인에 필요한 파일이 ..." when fdikpos42.dll, FDIKPOS.INI or POS4SignPAD.exe is missing from
// the library folder: true after that message (the step that asked must end).
bool Card_FilesCheck();

// The terminal-number access word: FDIK.INI [FDIK] TerminalWord, set by the installation (no value is
// built in). Stored as an Argon2 hash; a clear value the installer wrote is compared exactly and
// replaced by its hash. True only for a non-empty exact match. The word is never logged or shown.
bool Card_TerminalWordMatches(const QString& typed);

// The simulator's installation of the library folder: stand-ins for fdikpos42.dll and
// POS4SignPAD.exe and, when missing, FDIKPOS.INI for the use mode of Card_Setup.
void Card_SimInstall();

}  // namespace qel
