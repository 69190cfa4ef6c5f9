// The review agency's DRG grouper: an outside program that reads one fixed-width input line from its
// input file and writes its answer into its output file, both in its own folder. One interface and a
// built-in simulator; the file hand-over is the same for both.
//
// Hand-over (DrgGrouper::Group):
// - the program must be a plain file name (no drive, separator or "..") of an existing file in an
//   existing folder, else NoProgram and nothing is written or started;
// - the input file is replaced with the line in code page 949 and CR LF (InputFailed when it cannot be);
// - an output file left by an earlier run is removed first (StaleOutput when it stays), so only an
//   answer of this run is read;
// - the program runs (Run) and is awaited up to DrgGrouper_TimeoutMs (TimedOut, StartFailed);
// - no output file gives NoOutput; otherwise the first line of the output (CP949, without CR LF) is
//   the answer, empty for an empty file.
//
// The grouper in use runs the program at its path; only where that file is the simulator's mark
// (DrgGrouper_SimInstall, written by the demo) the simulator answers in its place.
//
// Simulator rules (DrgGrouperSim): it reads the input
// file and writes one output line: the input line itself, blank-padded to its full length, with
// characters 191 to 196 replaced by the DRG number of the main diagnosis (characters 34 to 38, the
// first three characters decide) and the surgery flag (a procedure code at characters 84 to 88):
//   K35 appendicitis with surgery 15710, K40 inguinal hernia with surgery 16100, O82 caesarean
//   37000, H25 / H26 cataract with surgery 03900, J35 tonsils with surgery 05700, I84 / K64
//   haemorrhoids with surgery 15800, D25 uterine myoma with surgery 35800; anything else blank.
// `answer` replaces the table: Table (above), Blank (no number), Short (a line of 100 characters),
// NoFile (nothing written), Fixed (`fixed` at 191 to 196).
#pragma once
#include <QString>
#include <QStringList>
#include <memory>

namespace qel {

// Where the grouper lives (the four lines of qel_rer3.ini that name it); system paths.
struct DrgGrouperFiles {
  QString folder, program, inFile, outFile;
};

enum class DrgGroupResult { Ok, NoProgram, InputFailed, StaleOutput, StartFailed, TimedOut, NoOutput };

// How long a grouper run is awaited, in milliseconds.
inline int DrgGrouper_TimeoutMs = 30000;

class DrgGrouper {
 public:
  virtual ~DrgGrouper() = default;
  // The whole hand-over; *answer gets the first output line when the result is Ok.
  DrgGroupResult Group(const DrgGrouperFiles& files, const QString& line, QString* answer);

 protected:
  // Runs the program (absolute local path) in its folder and waits for its end; the local paths of the
  // input and output files are those the program is known to use.
  virtual DrgGroupResult Run(const QString& localFolder, const QString& localProgram, const QString& localIn,
                             const QString& localOut);
};

class DrgGrouperSim : public DrgGrouper {
 public:
  enum Answer { Table, Blank, Short, NoFile, Fixed };
  Answer answer = Table;
  QString fixed;
  QStringList inputs;  // the input lines read, for tests

  // The simulator's DRG number for an input line ("" when the table has none).
  static QString TableDrg(const QString& line);

 protected:
  DrgGroupResult Run(const QString& localFolder, const QString& localProgram, const QString& localIn,
                     const QString& localOut) override;
};

// True for a plain file name: not empty, no drive, no "\" or "/", not "." or "..".
bool DrgGrouper_PlainName(const QString& name);

// The grouper in use (the real hand-over unless another was installed, tests); nullptr puts it back.
DrgGrouper& Drg_Grouper();
void Drg_SetGrouper(std::unique_ptr<DrgGrouper> grouper);
// The one simulator of this process, which answers for a program file that is its mark.
DrgGrouperSim& Drg_Simulator();

// The simulator's installation: the folder and the marker file at the program's path, unless a file
// is there already (a real grouper is never overwritten). False when it cannot be made.
bool DrgGrouper_SimInstall(const QString& folder, const QString& program);

}  // namespace qel
