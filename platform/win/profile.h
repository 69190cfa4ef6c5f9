// INI files with the semantics of the Windows profile functions, on local paths.
#pragma once
#include <QString>

namespace qel {

struct ProfileValue {
  QString text;   // the value, surrounding blanks and one pair of quotes removed, cut to the buffer
  int bytes = 0;  // bytes of the value in code page 949 as returned (0: key missing or value empty)
};

// Reads [section] key= from a local file in code page 949. Sections and keys match without
// regard to case. At most bufferSize - 1 bytes come back, as the profile functions do.
// A missing file or key gives bytes 0 and the empty text.
ProfileValue Profile_Read(const QString& localFile, const QString& section, const QString& key, int bufferSize = 100);

// Writes key=value into [section], keeping every other line; adds the section at the end when
// missing. A null value removes the key. The file is created when missing (its folder must exist)
// and replaced whole, never half-written. Returns false when the file cannot be written.
bool Profile_Write(const QString& localFile, const QString& section, const QString& key, const QString& value);

// Every key of a section in file order (empty when the section or the file is missing).
QStringList Profile_Keys(const QString& localFile, const QString& section);

}  // namespace qel
