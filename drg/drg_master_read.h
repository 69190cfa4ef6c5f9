// The reader of the DRG master files: one month's DRG cases, one case per line in fixed byte
// positions of code page 949, in the folder of setting 310 as yyyymm.bd0 (else yyyymm.nd0). Lines
// are cut by bytes, never by characters. The two line widths and their field positions are a table.
#pragma once
#include <QByteArray>
#include <QString>
#include <cstdint>
#include <vector>

namespace qel {

// The fields of a case that the statistics read.
struct DrgMasterCase {
  int32_t days = 0;    // days in hospital
  int32_t period = 0;  // treatment period in days
  int64_t total = 0, copay = 0, claim = 0;
  QByteArray code;     // the six code bytes as they stand
};

// The line widths: 436 bytes the current layout; the earlier one (every field 3 bytes lower) is 433
// bytes, and a line of any other width is read by it too. The shortest line that holds its fields
// ends with the DRG code at byte 305.
inline constexpr int DrgMaster_LineCurrent = 436;
inline constexpr int DrgMaster_LineEarlier = 433;
inline constexpr int DrgMaster_LineShortest = 305;

// Cuts a line (its bytes, without the line end): 436 bytes by the current layout, any other width by
// the earlier one. False for a line too short to hold the fields (the caller tells such lines).
bool DrgMaster_ParseLine(const QByteArray& line, DrgMasterCase* out);
// The master file of a month: folder\yyyymm.bd0 when it exists, else folder\yyyymm.nd0 when that
// exists; "" when neither does (system paths).
QString DrgMaster_MonthFile(const QString& folder, const QString& yyyymm);
// Every line of the file as bytes (line ends "\r\n" or "\n" taken off, empty lines passed over);
// empty when the file cannot be read.
std::vector<QByteArray> DrgMaster_ReadLines(const QString& path);

}  // namespace qel
