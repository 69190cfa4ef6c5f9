/*
 * Starts the EDI programs by path and, where the program file carries the simulator's mark, hands
 * the start to a process-wide simulator instead. EdiClient_SimInstall has to run first for that:
 * it writes the marked programs and the ktedi.cfg that names the send folder. Starting sndmap.exe
 * then makes the simulator read that config, check the send folder's files and log one result
 * line. The folder paths come from EdiClient_BinFolder, and Path_Local is applied just before the
 * disk is touched.
 */
#include "platform/outside/edi_client.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

#include "platform/outside/outside_program.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

const char* const kEdiPrograms[] = {"sndmap.exe", "KTWEBEDI.exe", "sendui.exe", "trui.exe", "config.exe"};
const QString kEdiConfig = QStringLiteral("ktedi.cfg");
const QByteArray kEdiSimMark = "EDI client simulator\r\n";

std::unique_ptr<EdiClient>& EdiInstalled() {
  static std::unique_ptr<EdiClient> client;
  return client;
}

// Makes the parent folder first, since opening a file for writing does not create it. A short
// write counts as failure too.
bool Edi_WriteBytes(const QString& localPath, const QByteArray& bytes) {
  QDir().mkpath(QFileInfo(localPath).absolutePath());
  QFile f(localPath);
  if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  return f.write(bytes) == bytes.size();
}

}  // namespace

bool EdiClient::Present(const QString& binFolder, const QString& program) const {
  if (binFolder.isEmpty()) return false;
  // Folder and program are joined as they stand, so binFolder must already end in a backslash.
  return QFileInfo(Path_Local(binFolder + program)).isFile();
}

qint64 EdiClient::Start(const QString& binFolder, const QString& program, const QStringList& args) {
  if (!Present(binFolder, program)) return 0;
  // the demo's installation is the simulator's mark; any other file there is the telecom's program
  if (Outside_SimMarkIs(binFolder + program, kEdiSimMark)) return Edi_Simulator().Start(binFolder, program, args);
  return Outside_Start(binFolder + program, args);
}

qint64 EdiClientSim::Start(const QString& binFolder, const QString& program, const QStringList& args) {
  if (!Present(binFolder, program)) return 0;
  // Recorded before any conversion, so a start whose conversion ends in a fault still appears in
  // the list and still gets a task id.
  started << (args.isEmpty() ? program : program + QLatin1Char(' ') + args.join(QLatin1Char(' ')));
  if (program.compare(QLatin1String("sndmap.exe"), Qt::CaseInsensitive) == 0) {
    const QString line = Convert(binFolder);
    log << line;
    QFile f(Path_Local(EdiClient_SimLogPath(binFolder)));
    if (f.open(QIODevice::WriteOnly | QIODevice::Append)) f.write(line.toUtf8() + '\n');
  }
  // Counting starts at 1, which keeps 0 free to mean that nothing was started.
  return ++next_;
}

// Stops at the first rule broken and returns it as a "fault" line, so one run names one problem.
// The order matters: the config gives the folder, the folder gives medlog.enc, and its third line
// decides which claim files are looked for.
QString EdiClientSim::Convert(const QString& binFolder) {
  QFile cfg(Path_Local(binFolder + kEdiConfig));
  if (!cfg.open(QIODevice::ReadOnly)) return QStringLiteral("fault no ktedi.cfg");
  const QString sendFolder = QString::fromUtf8(cfg.readAll()).trimmed();
  const QDir send(Path_Local(sendFolder));
  if (sendFolder.isEmpty() || !send.exists()) return QStringLiteral("fault no send folder");

  QFile medlog(send.filePath(QStringLiteral("medlog.enc")));
  if (!medlog.open(QIODevice::ReadOnly)) return QStringLiteral("fault no medlog.enc");
  const QByteArray bytes = medlog.readAll();
  // With this ending ensured, the split on LF leaves one empty piece at the end, which is dropped:
  // "a\r\nNULL\r\nc\r\n" gives four pieces, then three lines.
  if (!bytes.endsWith("\r\n")) return QStringLiteral("fault medlog.enc lines not ended by CR LF");
  QList<QByteArray> raw = bytes.split('\n');
  raw.removeLast();  // after the last line's end
  if (raw.size() != 3) return QStringLiteral("fault medlog.enc has %1 lines").arg(raw.size());
  QStringList lines;
  for (QByteArray l : raw) {
    if (!l.endsWith('\r')) return QStringLiteral("fault medlog.enc lines not ended by CR LF");
    l.chop(1);
    const QString text = Cp949_Decode(l);
    // Encoding the text again must give the same bytes, which catches input that decodes without a
    // replacement character but does not survive the round trip.
    if (text.contains(QChar(0xFFFD)) || Cp949_Encode(text) != l) return QStringLiteral("fault medlog.enc is not code page 949");
    lines << text;
  }
  if (lines[0].trimmed().isEmpty()) return QStringLiteral("fault no sender in line 1");
  if (lines[1] != QLatin1String("NULL")) return QStringLiteral("fault line 2 is not NULL");

  const QStringList names = send.entryList(QDir::Files, QDir::Name);
  auto has = [&](const QString& n) { return names.contains(n, Qt::CaseInsensitive); };
  const QString kind = lines[2];
  QStringList claim;
  // The branch order counts: a line with "보호정액" after a space also contains " 보호", which the
  // general branch would take for an aid claim.
  if (kind.contains(QStringLiteral("산재"))) {
    if (!has(QStringLiteral("m010"))) return QStringLiteral("fault no m010");
    // Only m010 is required; m020.* files are listed when present, in the name order of entryList.
    for (const QString& n : names)
      if (n.compare(QLatin1String("m010"), Qt::CaseInsensitive) == 0 || n.startsWith(QLatin1String("m020."), Qt::CaseInsensitive))
        claim << n;
  } else if (kind.contains(QStringLiteral("보호정액"))) {
    if (!has(QStringLiteral("h010"))) return QStringLiteral("fault no h010");
    for (const QString& n : names)
      if (n.compare(QLatin1String("h010"), Qt::CaseInsensitive) == 0 || n.startsWith(QLatin1String("h040."), Qt::CaseInsensitive))
        claim << n;
  } else {
    // Eight digits, then .B00 or .C00. In "12345678.B00" the letter sits third from the end, at
    // index 9 of 12 characters, which is how it is picked out below.
    static const QRegularExpression general(QStringLiteral("^\\d{8}\\.[BC]00$"), QRegularExpression::CaseInsensitiveOption);
    for (const QString& n : names)
      if (general.match(n).hasMatch()) claim << n;
    if (claim.size() != 1) return QStringLiteral("fault %1 general claim files").arg(claim.size());
    const QChar letter = claim[0].at(claim[0].size() - 3).toUpper();
    const bool insurance = kind.contains(QStringLiteral(" 보험")), aid = kind.contains(QStringLiteral(" 보호"));
    if ((letter == 'B' && !insurance) || (letter == 'C' && !aid))
      return QStringLiteral("fault %1 does not match line 3").arg(claim[0]);
  }
  return QStringLiteral("converted ") + claim.join(QLatin1Char(' '));
}

QString EdiClient_BinFolder(const QString& sendFolder) {
  const QString s = sendFolder.trimmed();
  if (s.isEmpty()) return QString();
  return s.left(1) + QStringLiteral(":\\ktedi\\ui\\bin\\");
}

EdiClient& Edi_Client() {
  // Made on first use, and again after Edi_SetClient(nullptr) has emptied the slot.
  if (!EdiInstalled()) EdiInstalled() = std::make_unique<EdiClient>();
  return *EdiInstalled();
}

EdiClientSim& Edi_Simulator() {
  static EdiClientSim sim;
  return sim;
}

void Edi_SetClient(std::unique_ptr<EdiClient> client) { EdiInstalled() = std::move(client); }

bool EdiClient_SimInstall(const QString& sendFolder) {
  const QString bin = EdiClient_BinFolder(sendFolder);
  if (bin.isEmpty()) return false;
  bool ok = true;
  // a program already there (the telecom's own) is kept
  for (const char* p : kEdiPrograms) ok = Outside_SimMarkInstall(bin + QLatin1String(p), kEdiSimMark) && ok;
  // Unlike the programs, the config is rewritten on each install, so the latest send folder on a
  // drive is the one converted. Convert trims the line end off again.
  ok = Edi_WriteBytes(Path_Local(bin + kEdiConfig), sendFolder.trimmed().toUtf8() + '\n') && ok;
  ok = QDir().mkpath(Path_Local(sendFolder.trimmed())) && ok;
  return ok;
}

QString EdiClient_SimLogPath(const QString& binFolder) { return binFolder + QStringLiteral("sndmap.log"); }

}  // namespace qel
