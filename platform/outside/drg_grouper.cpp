/*
 * Hands one text line to an outside grouping program through a file and reads the answer back from
 * another. Group checks the names, writes the input, removes old output, calls the virtual Run and
 * then reads the result, so an override replaces the run alone. The default Run starts the
 * program, or passes to the process-wide simulator where the program file is its mark. That
 * simulator is shared, so its chosen answer and recorded inputs carry over from one run to the
 * next.
 */
#include "platform/outside/drg_grouper.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <algorithm>

#include "platform/outside/outside_program.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

constexpr qint64 kDrgGrouper_LineMax = 64 * 1024;
const QByteArray kDrgGrouperSimMark = "grouper simulator\n";

std::unique_ptr<DrgGrouper>& DrgGrouperInstalled() {
  static std::unique_ptr<DrgGrouper> grouper;
  return grouper;
}

QString DrgGrouper_Join(const QString& folder, const QString& name) {
  return folder.endsWith(QLatin1Char('\\')) ? folder + name : folder + QLatin1Char('\\') + name;
}

}  // namespace

// Refusing separators and colons keeps a joined name from pointing into another folder: "..\x.exe"
// fails on its backslash and "C:x.exe" on its colon, while "a..b" passes.
bool DrgGrouper_PlainName(const QString& name) {
  const QString n = name.trimmed();
  if (n.isEmpty() || n == QLatin1String(".") || n == QLatin1String("..")) return false;
  return !n.contains(QLatin1Char('\\')) && !n.contains(QLatin1Char('/')) && !n.contains(QLatin1Char(':'));
}

DrgGroupResult DrgGrouper::Group(const DrgGrouperFiles& files, const QString& line, QString* answer) {
  if (answer) answer->clear();
  // the program named by qel_rer3.ini is started only from the grouper's own folder
  const QString folder = Path_Local(files.folder);
  if (files.folder.trimmed().isEmpty() || !QFileInfo(folder).isDir() || !DrgGrouper_PlainName(files.program))
    return DrgGroupResult::NoProgram;
  // Trimmed as in the name check, so the name that was judged is the one that is joined.
  const QString program = Path_Local(DrgGrouper_Join(files.folder, files.program.trimmed()));
  if (!QFileInfo(program).isFile()) return DrgGroupResult::NoProgram;
  if (!DrgGrouper_PlainName(files.inFile) || !DrgGrouper_PlainName(files.outFile)) return DrgGroupResult::InputFailed;

  QFile in(Path_Local(DrgGrouper_Join(files.folder, files.inFile.trimmed())));
  const QByteArray bytes = Cp949_Encode(line) + "\r\n";
  if (!in.open(QIODevice::WriteOnly | QIODevice::Truncate) || in.write(bytes) != bytes.size()) return DrgGroupResult::InputFailed;
  // Closed before the run so that buffered bytes are in the file when another process opens it.
  in.close();
  const QString out = Path_Local(DrgGrouper_Join(files.folder, files.outFile.trimmed()));
  if (QFileInfo::exists(out) && !QFile::remove(out)) return DrgGroupResult::StaleOutput;

  // Ok from Run does not promise an answer; that is settled by opening the output file below.
  const DrgGroupResult ran = Run(folder, QFileInfo(program).absoluteFilePath(), in.fileName(), out);
  if (ran != DrgGroupResult::Ok) return ran;
  QFile o(out);
  if (!o.open(QIODevice::ReadOnly)) return DrgGroupResult::NoOutput;
  // the line is a few hundred characters: a file without a line end is not read whole
  QByteArray first = o.readLine(kDrgGrouper_LineMax);
  while (first.endsWith('\n') || first.endsWith('\r')) first.chop(1);
  if (answer) *answer = Cp949_Decode(first);
  return DrgGroupResult::Ok;
}

DrgGroupResult DrgGrouper::Run(const QString& localFolder, const QString& localProgram, const QString& localIn,
                               const QString& localOut) {
  // the demo's installation is the simulator's mark; any other file there is the agency's program
  if (Outside_SimMarkIsLocal(localProgram, kDrgGrouperSimMark)) {
    // The base-class reference matters: Run is protected in DrgGrouperSim, so the call compiles
    // through DrgGrouper and still reaches the override.
    DrgGrouper& sim = Drg_Simulator();
    return sim.Run(localFolder, localProgram, localIn, localOut);
  }
  QProcess p;
  p.setWorkingDirectory(localFolder);
  // The program gets no arguments, so the file names in DrgGrouperFiles must match those it uses
  // itself.
  p.start(localProgram, QStringList{});
  if (!p.waitForStarted(5000)) return DrgGroupResult::StartFailed;
  // the window stays alive while the grouper works
  if (!Outside_WaitEnded(p, DrgGrouper_TimeoutMs)) return DrgGroupResult::TimedOut;
  return DrgGroupResult::Ok;
}

// An entry with surgery false matches with or without a procedure: O82 gives 37000 either way,
// while K35 with a blank procedure field gives an empty text. A line too short for the diagnosis
// field matches nothing.
QString DrgGrouperSim::TableDrg(const QString& line) {
  const QString dx = line.mid(33, 3).toUpper();
  const bool surgery = !line.mid(83, 5).trimmed().isEmpty();
  struct Entry {
    const char* dx;
    bool surgery;
    const char* drg;
  };
  static const Entry kTable[] = {{"K35", true, "15710"}, {"K40", true, "16100"}, {"O82", false, "37000"},
                                 {"H25", true, "03900"}, {"H26", true, "03900"}, {"J35", true, "05700"},
                                 {"I84", true, "15800"}, {"K64", true, "15800"}, {"D25", true, "35800"}};
  for (const Entry& e : kTable)
    if (dx == QLatin1String(e.dx) && (!e.surgery || surgery)) return QString::fromLatin1(e.drg);
  return {};
}

DrgGroupResult DrgGrouperSim::Run(const QString&, const QString&, const QString& localIn, const QString& localOut) {
  QFile in(localIn);
  // Ok with nothing written: Group removed any old output, so it then reports NoOutput. NoFile
  // below takes the same path, but after the input is recorded.
  if (!in.open(QIODevice::ReadOnly)) return DrgGroupResult::Ok;
  QByteArray raw = in.readLine();
  while (raw.endsWith('\n') || raw.endsWith('\r')) raw.chop(1);
  const QString line = Cp949_Decode(raw);
  inputs << line;
  if (answer == NoFile) return DrgGroupResult::Ok;
  QString reply;
  if (answer == Short) {
    reply = line.left(100);
  } else {
    const QString drg = answer == Fixed ? fixed : answer == Blank ? QString() : TableDrg(line);
    // At least 196 characters, so that the six from offset 190 exist: a line of 150 grows to 196,
    // one of 250 keeps its size.
    reply = line.leftJustified(std::max<qsizetype>(196, line.size()), QLatin1Char(' '));
    // Exactly six characters go in, so the line keeps its length; 15710 gets one trailing blank.
    reply.replace(190, 6, drg.leftJustified(6, QLatin1Char(' ')).left(6));
  }
  QFile out(localOut);
  if (out.open(QIODevice::WriteOnly | QIODevice::Truncate)) out.write(Cp949_Encode(reply) + "\r\n");
  return DrgGroupResult::Ok;
}

DrgGrouper& Drg_Grouper() {
  // Created on first use, and again after Drg_SetGrouper(nullptr). A reference from an earlier
  // call must not be used once Drg_SetGrouper has replaced the object.
  if (!DrgGrouperInstalled()) DrgGrouperInstalled() = std::make_unique<DrgGrouper>();
  return *DrgGrouperInstalled();
}

DrgGrouperSim& Drg_Simulator() {
  static DrgGrouperSim sim;
  return sim;
}

void Drg_SetGrouper(std::unique_ptr<DrgGrouper> grouper) { DrgGrouperInstalled() = std::move(grouper); }

bool DrgGrouper_SimInstall(const QString& folder, const QString& program) {
  if (!DrgGrouper_PlainName(program)) return false;
  const QString local = Path_Local(DrgGrouper_Join(folder, program));
  return Outside_SimMarkInstall(DrgGrouper_Join(folder, program), kDrgGrouperSimMark);
}

}  // namespace qel
