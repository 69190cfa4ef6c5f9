// Claim files written by hand for the viewer's tests: fixed-width records in code page 949 with each
// field put at its byte position.
#pragma once
#include <QByteArray>
#include <QString>
#include <initializer_list>

#include "platform/win/codepage.h"

namespace qel::test {

struct EyePut {
  int at;  // first byte, from 1
  QString text;
};

// A record of width bytes (blanks), the fields laid over it; a field may run past width.
inline QByteArray Eye_Record(int width, std::initializer_list<EyePut> puts) {
  QByteArray line(width, ' ');
  for (const EyePut& p : puts) {
    const QByteArray b = Cp949_Encode(p.text);
    if (line.size() < p.at - 1 + b.size()) line.resize(p.at - 1 + b.size(), ' ');
    line.replace(p.at - 1, b.size(), b);
  }
  return line;
}

// A general record ("A") with the list's fields at the positions of its version: forms 065 and 066
// (class 42, name 106, amounts 179, 189, 209) or forms 060 to 064 (39, 103, 176, 186, 206).
inline QByteArray Eye_General(bool v065, int serial, const QString& name, const QString& cls, qint64 total, qint64 share,
                              qint64 claim) {
  const int shift = v065 ? 0 : -3;
  auto amount = [](qint64 v) { return QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0')); };
  return Eye_Record(268 + shift, {{1, "0000000012"},
                                  {11, QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'))},
                                  {16, "A"},
                                  {42 + shift, cls},
                                  {106 + shift, name},
                                  {179 + shift, amount(total)},
                                  {189 + shift, amount(share)},
                                  {209 + shift, amount(claim)}});
}

// Any other record of a statement ("B", "C", ...).
inline QByteArray Eye_Line(int serial, const char* type, int width = 66) {
  return Eye_Record(width, {{1, "0000000012"}, {11, QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'))}, {16, type}});
}

// The claim header of form 066 or 065 (every later field of 066 12 bytes further on).
inline QByteArray Eye_Header065(const QString& ver, const QString& formNo, const QString& visit, const QString& unit) {
  const int s = ver == QLatin1String("066") ? 12 : 0;
  return Eye_Record(2012 + s, {{1, ver},          {4, ver},           {7, "0000000012"},   {17, formNo},
                               {21, "12345678"},  {29, "1"},          {30, "4"},           {31, "0"},
                               {32, unit},        {33, "1"},          {34, "1"},           {35, visit},
                               {36, "200803"},    {42, "000003"},     {48, "000001234560"}, {84, "000000864260"},
                               {96, "000000001000"}, {132 + s, "001250"}, {138 + s, "0150"}, {142 + s, "10000000"},
                               {162 + s, "20080410"}, {170 + s, "김원장"}});
}

// The claim header of form 060 ("061" as some files write it).
inline QByteArray Eye_Header060(const QString& ver, const QString& formNo, const QString& visit) {
  return Eye_Record(236, {{1, ver},         {4, ver},          {7, "0000000012"}, {17, formNo},     {21, "12345678"},
                          {32, "0"},        {35, visit},       {36, "200803"},    {42, "000002"},   {108, "0325"},
                          {112, "0150"},    {116, "09500000"}, {136, "20080410"}, {144, "김원장"}});
}

// A diskette record of forms 060 to 066: institution, serial, extension number and record code at
// their places (the older form's code stands at byte 17: pass codeAt 17), the fields laid over it.
inline QByteArray Disk_Rec(int width, int serial, int ext, char code, std::initializer_list<EyePut> puts, int codeAt = 18) {
  QByteArray r = Eye_Record(width, puts);
  r.replace(0, 8, "12345678");
  r.replace(8, 5, QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0')).toLatin1());
  r.replace(13, codeAt - 14, QStringLiteral("%1").arg(ext, codeAt - 14, 10, QLatin1Char('0')).toLatin1());
  r[codeAt - 1] = code;
  return r;
}

// The header of a diskette file of form 066 (271 bytes), 065 or 062 (259) or 060 (233).
inline QByteArray Disk_Header(int width, const char* formCode, const char* unit = "0") {
  return Disk_Rec(width, 0, 0, '0', {{19, "01"}, {21, "2"}, {22, formCode}, {31, unit}, {50, "200803"}, {101, "000002"},
                                     {178, "10000000"}, {186, width == 233 ? "0325" : "001250"}});
}

inline QByteArray Eye_File(std::initializer_list<QByteArray> lines) {
  QByteArray all;
  for (const QByteArray& l : lines) all += l + "\r\n";
  return all;
}

}  // namespace qel::test
