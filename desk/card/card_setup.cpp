#include "desk/card/card_setup.h"

#include <sodium.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/ini_files.h"
#include "core/paths.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {
// Both names are sections of FDIK.INI: this one holds the workstation's settings and access word,
// kHosts the hosts copied into FDIKPOS.INI.
const QString kFdik = QStringLiteral("FDIK");
const QString kHosts = QStringLiteral("FDIKPOS");
// The payment library's own name for its terminal section of FDIKPOS.INI: the library reads it so.
constexpr const char* kTerminalSection = "Spec";

// Ini_Put passes failures over: a key counts as written when it reads back.
bool Put_Checked(const QString& file, const QString& section, const QString& key, const QString& value) {
  Ini_Put(file, section, key, value);
  // an empty value reads back as the default: then the file must at least be there
  if (value.isEmpty()) return QFileInfo(Path_Local(file)).isFile();
  // A missing key reads back as this marker, so it cannot pass for the value just written.
  const QString absent = QStringLiteral("\x01absent");
  return Ini_Get(file, section, key, absent) == value;
}

int16_t Number(const QString& file, const char* key, const char* def) {
  return CInt(Val(Ini_Get(file, kFdik, QString::fromLatin1(key), QString::fromLatin1(def))));
}
}  // namespace

// An entry without a setting is written as it stands: the TCP_SECURE Port is 22065 live and 12065
// test. DomainName has one setting per mode, the TCP IPAddr shares one, and the TCP_SECURE IPAddr
// has one for test mode only.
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
  // Without a CardMode key the workstation comes up in test mode (1).
  Card_Setup.useMode = Number(Fdik_SetupIni, "CardMode", "1");
  // Card_SaveSetup writes the key under this same spelling; changing it in one place would lose
  // the stored number.
  Card_Setup.terminalNo = Ini_Get(Fdik_SetupIni, kFdik, QStringLiteral("TerninalNo"), QString());
  Card_Setup.signPad = Number(Fdik_SetupIni, "SignPad", "0");
  Card_Setup.printerKind = Number(Fdik_SetupIni, "Card_Printer", "0");
  Card_Setup.printerPort = Number(Fdik_SetupIni, "Card_PrintPort", "0");
  Card_Setup.printCopies = Number(Fdik_SetupIni, "Card_PrintPage", "0");
  Card_Setup.signPadPort = Ini_Get(Fdik_SignPadIni, QStringLiteral("General"), QStringLiteral("COM_Port"), "Com1");
}

QStringList Card_SaveSetup() {
  QStringList failed;
  // Several keys share a file, so it is listed once however many of them fail.
  const auto note = [&](bool ok, const QString& file) {
    if (!ok && !failed.contains(file)) failed << file;
  };
  const auto put = [&](const char* key, const QString& value) {
    note(Put_Checked(Fdik_SetupIni, kFdik, QString::fromLatin1(key), value), Fdik_SetupIni);
  };
  put("CardMode", QString::number(Card_Setup.useMode));
  put("TerninalNo", Card_Setup.terminalNo);
  put("SignPad", QString::number(Card_Setup.signPad));
  put("Card_Printer", QString::number(Card_Setup.printerKind));
  put("Card_PrintPort", QString::number(Card_Setup.printerPort));
  put("Card_PrintPage", QString::number(Card_Setup.printCopies));
  note(Put_Checked(Fdik_SignPadIni, QStringLiteral("General"), QStringLiteral("COM_Port"), Card_Setup.signPadPort),
       Fdik_SignPadIni);
  note(FdikPos_IniWrite(Card_Setup.useMode), Fdik_PosIni);
  return failed;
}

bool FdikPos_IniWrite(int16_t useMode) {
  // Only 0 selects live; every other number writes the test values.
  const bool live = useMode == 0;
  bool all = true;
  for (const FdikPosIniEntry& e : FdikPos_IniEntries()) {
    const char* setting = live ? e.liveSetting : e.testSetting;
    QString value = QString::fromLatin1(live ? e.live : e.test);
    if (setting) value = Ini_Get(Fdik_SetupIni, kHosts, QString::fromLatin1(setting), value);
    // Put_Checked stands left of the && so that one failed entry does not stop the rest from being
    // written.
    all = Put_Checked(Fdik_PosIni, QString::fromLatin1(e.section), QString::fromLatin1(e.key), value) && all;
  }
  return all;
}

bool Card_FilesCheck() {
  const QString files[] = {Fdik_PosIni, Fdik_Folder + QStringLiteral("\\fdikpos42.dll"),
                           Fdik_Folder + QStringLiteral("\\POS4SignPAD.exe")};
  for (const QString& f : files) {
    if (QFileInfo(Path_Local(f)).isFile()) continue;
    Msg_Box(Msg_Lines(QStringLiteral("카드 승인에 필요한 파일이 정상적으로 설치되어 있지 않습니다.[][]경로 : ") + Fdik_Folder),
            vbOKOnly, QStringLiteral("에러.."));
    return true;
  }
  return false;
}

bool Card_TerminalWordMatches(const QString& typed) {
  const QString key = QStringLiteral("TerminalWord");
  const QString stored = Ini_Get(Fdik_SetupIni, kFdik, key, QString());
  // sodium_init may be called again: it gives 1 when already set up, and only a negative result is
  // a failure.
  if (stored.isEmpty() || typed.isEmpty() || sodium_init() < 0) return false;
  const QByteArray word = typed.toUtf8();
  if (stored.startsWith(QLatin1String("$argon2"))) {
    const QByteArray hash = stored.toLatin1();
    return crypto_pwhash_str_verify(hash.constData(), word.constData(), static_cast<unsigned long long>(word.size())) == 0;
  }
  // a clear word from the installer: compared exactly, then kept only as its hash
  const QByteArray clear = stored.toUtf8();
  // sodium_memcmp reads the same number of bytes from both sides, so the lengths must be found
  // equal first.
  const bool same = clear.size() == word.size() && sodium_memcmp(clear.constData(), word.constData(), size_t(word.size())) == 0;
  // The typed word equals the stored one here, so its hash can replace it. If hashing fails, the
  // clear word stays, the match still counts and the next match tries again.
  if (same) {
    char hash[crypto_pwhash_STRBYTES];
    if (crypto_pwhash_str(hash, word.constData(), static_cast<unsigned long long>(word.size()),
                          crypto_pwhash_OPSLIMIT_INTERACTIVE, crypto_pwhash_MEMLIMIT_INTERACTIVE) == 0)
      Ini_Put(Fdik_SetupIni, kFdik, key, QString::fromLatin1(hash));
  }
  return same;
}

void Card_SimInstall() {
  const QString folder = Path_Local(Fdik_Folder);
  QDir().mkpath(folder);
  // A file already there is left untouched, so an installed library is not overwritten.
  for (const char* name : {"fdikpos42.dll", "POS4SignPAD.exe"}) {
    QFile f(folder + QLatin1Char('/') + QString::fromLatin1(name));
    if (!f.exists() && f.open(QIODevice::WriteOnly)) f.write("simulator\n");
  }
  if (!QFileInfo(Path_Local(Fdik_PosIni)).isFile()) FdikPos_IniWrite(Card_Setup.useMode);
}

}  // namespace qel
