// Claim files written by hand for the viewer's tests: fixed-width records in code page 949 with each
// field put at its byte position.
#pragma once
#include <QRandomGenerator>
#include <QByteArray>
#include <QString>
#include <QList>
#include <cstring>
#include <initializer_list>
#include <optional>
#include <vector>

#include "platform/win/codepage.h"
#include "viewer/eye_check.h"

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
// (class 42, name 106, amounts 179, 189, 209) or forms 060 to 064 (39, 103, 176, 186, 206). Its width
// is that of form 065 less 3 for the older forms; Eye_SoundEdi cuts it to its form's.
inline QByteArray Eye_General(bool v065, int serial, const QString& name, const QString& cls, qint64 total, qint64 share,
                              qint64 claim) {
  const int shift = v065 ? 0 : -3;
  auto amount = [](qint64 v) { return QStringLiteral("%1").arg(v, 10, 10, QLatin1Char('0')); };
  return Eye_Record(268 + shift, {{1, "0000000012"},
                                  {11, QStringLiteral("%1").arg(serial, 5, 10, QLatin1Char('0'))},
                                  {16, "A"},
                                  {42 + shift, cls},
                                  {106 + shift, name},
                                  {126 + shift, "0000000000000"},  // as the writer fills a blank resident number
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

// One random damage of a claim file's bytes, of the kinds a disk or a copy makes: a byte added, lost
// or changed, a digit another digit, a line dropped or doubled, the file cut short, its line ends lost.
inline void Eye_Damage(QByteArray& b, QRandomGenerator& rnd) {
  const int at = rnd.bounded(int(b.size()));
  switch (rnd.bounded(7)) {
    case 0: b.insert(at, char('0' + rnd.bounded(10))); break;
    case 1: b.remove(at, 1); break;
    case 2: b[at] = "xO -"[rnd.bounded(4)]; break;
    case 3:  // a digit another digit, any other byte a digit
      b[at] = b[at] >= '0' && b[at] <= '9' ? char('0' + (b[at] - '0' + 1 + rnd.bounded(9)) % 10) : '7';
      break;
    case 4: {  // a line dropped or doubled
      QList<QByteArray> l = b.split('\n');
      l.removeLast();
      const int i = rnd.bounded(int(l.size()));
      if (rnd.bounded(2)) l.removeAt(i);
      else l.insert(i, l[i]);
      b = l.isEmpty() ? QByteArray() : l.join('\n') + '\n';
      break;
    }
    case 5: b.truncate(at); break;
    default: b.replace("\r\n", "\n"); break;
  }
}

inline QByteArray Eye_Join(const QList<QByteArray>& lines) {
  QByteArray all;
  for (const QByteArray& l : lines) all += l + "\r\n";
  return all;
}

// A line made as the claim writer makes it from a hand-made one: the record's width, and zeros in the
// numeric fields left blank. Lines of no record of the form are left alone.
inline QByteArray Eye_SoundRecord(std::span<const EyeRecField> rec, QByteArray line) {
  if (rec.empty()) return line;
  int width = 0;
  for (const EyeRecField& f : rec) width += f.width;
  line = line.left(width);
  if (line.size() < width) line += QByteArray(width - line.size(), ' ');
  int at = 0;
  for (const EyeRecField& f : rec) {
    // the writer fills a resident number ('Y') out with zeros
    if ((f.type == '9' || f.type == 'K' || f.type == 'Y') && line.mid(at, f.width).trimmed().isEmpty())
      line.replace(at, f.width, QByteArray(f.width, '0'));
    at += f.width;
  }
  return line;
}

// The header's count and three amounts (at their bytes, from 1) set to those of the general records.
inline void Eye_SoundTotals(QByteArray& header, const QList<QByteArray>& generals, int countAt, int countWidth,
                            std::initializer_list<std::pair<int, int>> amounts, int amountWidth) {
  header.replace(countAt - 1, countWidth, QByteArray::number(generals.size()).rightJustified(countWidth, '0'));
  for (const auto& [headAt, stmtAt] : amounts) {
    qint64 sum = 0;
    for (const QByteArray& g : generals) sum += g.mid(stmtAt - 1, 10).toLongLong();
    header.replace(headAt - 1, amountWidth, QByteArray::number(sum).rightJustified(amountWidth, '0'));
  }
}

// A statement whose treatment lines carry no amounts (hand-made lines) gets its total (at totalAt, from
// 1) on its first line, as the writer's lines add up to it (10 digits at amountAt); lines with amounts
// stay as given.
inline void Eye_SoundLineAmounts(QList<QByteArray>& lines, int markAt, char general, const char* lineMarks, int totalAt,
                                 int amountAt) {
  std::vector<qsizetype> stmt;  // the statement's lines
  QByteArray total;
  auto finish = [&] {
    qint64 sum = 0;
    for (qsizetype i : stmt) sum += lines[i].mid(amountAt - 1, 10).toLongLong();
    if (sum == 0 && !stmt.empty()) lines[stmt.front()].replace(amountAt - 1, 10, total);
    stmt.clear();
  };
  for (qsizetype i = 0; i < lines.size(); ++i) {
    const QByteArray& l = lines[i];
    if (l.size() <= markAt) continue;
    if (l[markAt] == general) {
      finish();
      total = l.mid(totalAt - 1, 10);
    } else if (std::strchr(lineMarks, l[markAt]) && l.size() >= amountAt + 9 && !total.isEmpty()) {
      stmt.push_back(i);
    }
  }
  finish();
}

// The record family of an EDI claim's header line by its version (forms 060 to 066); nullopt for the
// layouts before 060.
inline std::optional<EyeRecFamily> Eye_EdiFamily(const QByteArray& header) {
  const QByteArray v = header.left(3);
  if (v == "065" || v == "066") return EyeRecFamily::Edi;
  if (v == "062" || v == "064") return EyeRecFamily::Edi062;
  if (v == "060" || v == "061") return EyeRecFamily::Edi060;
  return std::nullopt;
}

// A hand-made EDI claim of forms 060 to 066 as a sound file of its form holds it: record widths,
// numeric fields, the treatment lines numbered in each statement, the header's count and totals. Other
// files as given.
inline QList<QByteArray> Eye_SoundEdi(QList<QByteArray> lines) {
  if (lines.isEmpty() || !Eye_EdiFamily(lines[0])) return lines;
  const EyeRecFamily family = *Eye_EdiFamily(lines[0]);
  const bool f066 = lines[0].left(3) == "066";
  const bool v065 = family == EyeRecFamily::Edi;
  lines[0] = Eye_SoundRecord(EyeRec_Fields(family, 620, f066), lines[0]);
  QList<QByteArray> generals;
  int cLine = 0;
  for (qsizetype i = 1; i < lines.size(); ++i) {
    const char mark = lines[i].size() > 15 ? lines[i][15] : 0;
    if (mark < 'A' || mark > 'E') continue;
    lines[i] = Eye_SoundRecord(EyeRec_Fields(family, 621 + (mark - 'A'), f066), lines[i]);
    if (mark == 'A') {
      generals << lines[i];
      cLine = 0;
    }
    if (mark == 'C') lines[i].replace(20, 4, QByteArray::number(++cLine).rightJustified(4, '0'));
  }
  if (v065) {
    Eye_SoundTotals(lines[0], generals, 42, 6, {{48, 179}, {60, 189}, {84, 209}}, 12);
    Eye_SoundLineAmounts(lines, 15, 'A', "C", 179, 62);
  } else {
    Eye_SoundTotals(lines[0], generals, 42, 6, {{48, 176}, {60, 186}, {84, 206}}, 12);
    Eye_SoundLineAmounts(lines, 15, 'A', "C", 176, 55);
  }
  return lines;
}

// A hand-made diskette claim of forms 060 to 066 (its files in order) as a sound file of its form holds it: the
// header in the first file only, the end record (18 bytes) in the last only, record widths, numeric
// fields, the records of a statement numbered, the header's count and totals.
inline std::vector<QList<QByteArray>> Disk_SoundFiles(std::vector<QList<QByteArray>> files) {
  if (files.empty() || files[0].isEmpty()) return files;
  const qsizetype headWidth = files[0][0].size();
  if (headWidth != 233 && headWidth != 259 && headWidth != 271) return files;
  // 233 bytes form 060, 259 forms 062 and 064 (codes E, F) or 065 (H), 271 form 066
  const EyeRecFamily family = headWidth == 233                                      ? EyeRecFamily::Disk060
                              : headWidth == 259 && files[0][0].mid(21, 1) != "H" ? EyeRecFamily::Disk062
                                                                                    : EyeRecFamily::Disk;
  const bool f066 = headWidth == 271;
  const bool psych = files[0][0].mid(22, 1) == "2";
  const int psychLine = family == EyeRecFamily::Disk062 ? 623 : 6230;
  QList<QByteArray> generals;
  for (size_t k = 0; k < files.size(); ++k) {
    QList<QByteArray>& lines = files[k];
    if (k > 0 && !lines.isEmpty() && lines[0].mid(17, 1) == "0") lines.removeFirst();
    if (k + 1 < files.size() && !lines.isEmpty() && lines.last().mid(17, 1) == "9") lines.removeLast();
    int ext = 0;
    for (QByteArray& line : lines) {
      const char code = line.size() > 17 ? line[17] : 0;
      const int set = code == '0' ? 620 : code == '1' ? (psych ? 6210 : 621) : code == '2' ? 622 : code == '3' ? 623
                      : code == '5' ? (psych ? psychLine : 623) : code == '8' ? 624 : code == '9' ? 625 : 0;
      line = Eye_SoundRecord(EyeRec_Fields(family, set, f066), line);
      if (set == 0 || set == 620 || set == 625) continue;
      ext = code == '1' ? 1 : ext + 1;
      line.replace(13, 4, QByteArray::number(ext).rightJustified(4, '0'));
      if (code == '1') generals << line;
    }
  }
  Eye_SoundTotals(files[0][0], generals, 101, 6, {{107, 118}, {119, 128}, {131, 138}}, 12);
  if (!psych) {
    QList<QByteArray> all;
    for (const auto& l : files) all += l;
    Eye_SoundLineAmounts(all, 17, '1', "35", 118, 68);
    qsizetype at = 0;
    for (auto& l : files)
      for (QByteArray& x : l) x = all[at++];
  }
  return files;
}

// The files of a hand-made industrial-accident or fixed-sum set (file k at index k; an empty entry no
// such file) as the writer makes them: each line ended by CR LF, record widths, numeric fields, the
// header's count and totals. Fixed-sum sets of the forms before 060 as given.
inline void Set_SoundFiles(std::vector<std::optional<QByteArray>>& files, bool sanje) {
  if (files.empty() || !files[0]) return;
  const QByteArray v = files[0]->left(3);
  const bool v065 = v == "065" || v == "066", v062 = v == "062" || v == "064", v060 = v == "060" || v == "061";
  if (!sanje && !v065 && !v062 && !v060) return;
  const EyeRecFamily family = sanje ? EyeRecFamily::Sanje : v062 ? EyeRecFamily::Fixed062 : v060 ? EyeRecFamily::Fixed060 : EyeRecFamily::Fixed;
  const int base = sanje ? 0 : 620;
  QList<QByteArray> generals;
  std::vector<QList<QByteArray>> lines(files.size());
  for (size_t k = 0; k < files.size(); ++k) {
    if (!files[k]) continue;
    QList<QByteArray> l = files[k]->split('\n');
    if (!l.isEmpty() && l.last().isEmpty()) l.removeLast();
    for (QByteArray& x : l) {
      if (x.endsWith('\r')) x.chop(1);
      x = Eye_SoundRecord(EyeRec_Fields(family, base + int(k), false), x);
    }
    if (k == 1) generals = l;
    lines[k] = l;
  }
  if (!lines[0].isEmpty()) {
    if (sanje) Eye_SoundTotals(lines[0][0], generals, 31, 6, {{49, 194}}, 10);
    else if (v060) Eye_SoundTotals(lines[0][0], generals, 42, 6, {{48, 155}, {60, 165}, {84, 175}}, 12);
    else Eye_SoundTotals(lines[0][0], generals, 42, 6, {{48, 156}, {60, 166}, {84, 176}}, 12);
  }
  for (size_t k = 0; k < files.size(); ++k)
    if (files[k]) files[k] = Eye_Join(lines[k]);
}


// A claim file of the lines given; EDI and diskette claims of forms 065 and 066 made as the writer makes
// them (Eye_SoundEdi, Disk_SoundFiles).
inline QByteArray Eye_File(std::initializer_list<QByteArray> lines) {
  QList<QByteArray> l(lines);
  l = Eye_SoundEdi(l);
  l = Disk_SoundFiles({l})[0];
  return Eye_Join(l);
}
// The lines as given, sound or not.
inline QByteArray Eye_FileAsIs(std::initializer_list<QByteArray> lines) { return Eye_Join(QList<QByteArray>(lines)); }

}  // namespace qel::test
