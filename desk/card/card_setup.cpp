#include "desk/card/card_setup.h"

#include "core/ini_files.h"
#include "core/vb_convert.h"

namespace qel {

namespace {
const QString kFdik = QStringLiteral("FDIK");
const QString kHosts = QStringLiteral("FDIKPOS");
// The payment library's own name for its terminal section of FDIKPOS.INI: the library reads it so.
constexpr const char* kTerminalSection = "Spec";

int16_t Number(const QString& file, const char* key, const char* def) {
  return CInt(Val(Ini_Get(file, kFdik, QString::fromLatin1(key), QString::fromLatin1(def))));
}
}  // namespace

const std::vector<FdikPosIniEntry>& FdikPos_IniEntries() {
  // The library reads these at its initialisation; the hosts of the card network are the install's.
  static const std::vector<FdikPosIniEntry> entries = {
      {"General", "LogOption", "WRITE", "WRITE"},
      {"General", "Network_Check", "Cancel", "Cancel"},
      {"General", "Network_Cancel", "CHECK", "CHECK"},
      {"General", "Communication", "TCP_SECURE", "TCP_SECURE"},
      {kTerminalSection, "Version", "A4", "A4"},
      {kTerminalSection, "Terminal_No", "12345678", "12345678"},
      {kTerminalSection, "Trans_No", "188", "188"},
      {kTerminalSection, "Dev_Initial", "tarvo", "tarvo"},
      {"TCP_SECURE", "DomainName", "", "", "LiveDomainName", "TestDomainName"},
      {"TCP_SECURE", "Port", "22065", "12065"},
      {"TCP_SECURE", "IPAddr", "", "", nullptr, "TestIPAddr"},
      {"TCP", "IPAddr", "", "", "ServerIPAddr", "ServerIPAddr"},
      {"TCP", "Port", "2203", "2203"},
  };
  return entries;
}

void Card_LoadSetup() {
  Card_Setup.useMode = Number(Fdik_SetupIni, "CardMode", "1");
  Card_Setup.terminalNo = Ini_Get(Fdik_SetupIni, kFdik, QStringLiteral("TerninalNo"), QString());
  Card_Setup.signPad = Number(Fdik_SetupIni, "SignPad", "0");
  Card_Setup.printerKind = Number(Fdik_SetupIni, "Card_Printer", "0");
  Card_Setup.printerPort = Number(Fdik_SetupIni, "Card_PrintPort", "0");
  Card_Setup.printCopies = Number(Fdik_SetupIni, "Card_PrintPage", "0");
  Card_Setup.signPadPort = Ini_Get(Fdik_SignPadIni, QStringLiteral("General"), QStringLiteral("COM_Port"), "Com1");
}

void Card_SaveSetup() {
  const auto put = [](const char* key, const QString& value) {
    Ini_Put(Fdik_SetupIni, kFdik, QString::fromLatin1(key), value);
  };
  put("CardMode", QString::number(Card_Setup.useMode));
  put("TerninalNo", Card_Setup.terminalNo);
  put("SignPad", QString::number(Card_Setup.signPad));
  put("Card_Printer", QString::number(Card_Setup.printerKind));
  put("Card_PrintPort", QString::number(Card_Setup.printerPort));
  put("Card_PrintPage", QString::number(Card_Setup.printCopies));
  Ini_Put(Fdik_SignPadIni, QStringLiteral("General"), QStringLiteral("COM_Port"), Card_Setup.signPadPort);
  FdikPos_IniWrite(Card_Setup.useMode);
}

void FdikPos_IniWrite(int16_t useMode) {
  const bool live = useMode == 0;
  for (const FdikPosIniEntry& e : FdikPos_IniEntries()) {
    const char* setting = live ? e.liveSetting : e.testSetting;
    QString value = QString::fromLatin1(live ? e.live : e.test);
    if (setting) value = Ini_Get(Fdik_SetupIni, kHosts, QString::fromLatin1(setting), value);
    Ini_Put(Fdik_PosIni, QString::fromLatin1(e.section), QString::fromLatin1(e.key), value);
  }
}

}  // namespace qel
