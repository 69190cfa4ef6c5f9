// Raw_Print: bytes for a port or receipt printer (printer commands, ESC/POS) sent as they stand
// to the device, printer queue or file that the port is mapped to. No other path is written.
#pragma once
#include <QByteArray>
#include <QString>

namespace qel {

// The port as the settings name it:
//   "LPT1".."LPT9", "COM1".."COM99" (a trailing ":" or "." allowed, as in "LPT1."): the device or file of the
//     environment variable QEL_LPT<n> / QEL_COM<n> (a system or local path); a file receives every job
//     appended whole, in the order sent, as the port would;
//   "FILE:<path>" or a path with "\" or "/": a device node, or a print file (Raw_PrintFile), replaced;
//     any other path is refused, so that a port setting mistyped as a database path never truncates it;
//   any other name: the printer queue of that name, sent unfiltered (lp -o raw).
// False and *err (a message for the user) when the port is not mapped, the queue does not exist
// or the write fails. Under a Print_Recorder the job is recorded instead.
bool Raw_Print(const QString& port, const QByteArray& bytes, QString* err);

// Where a port's bytes go: a local file or device path, or "queue:<name>"; "" when not mapped.
QString Raw_Target(const QString& port);

// The print-to-file folder ("c:\qel\print") and the extensions of print files (".prn", ".txt", ".raw").
inline const QString Raw_PrintFolder = QStringLiteral("c:\\qel\\print");
// Whether a local path named by a port may be written: a device node, a file in the print-to-file
// folder, or a file with a print extension (not a directory).
bool Raw_PrintFile(const QString& localPath);

}  // namespace qel
