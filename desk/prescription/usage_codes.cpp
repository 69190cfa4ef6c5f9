/*
 * Turns the two workstation files into the lists behind the usage dialog and back, and builds and
 * takes apart usage and condition codes. Columns are cut in bytes of code page 949, not in
 * characters, so Korean text keeps its place. Read_Yb and Read_YbSel replace what they load in the
 * caller's UsageLists; Write_Yb and YbHot_Save read the file again after writing, so the lists
 * then show what is on disk. Text lookups find only the default items until Read_Yb has run.
 */
#include "desk/prescription/usage_codes.h"

#include <QFile>
#include <QSaveFile>

#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// Existence is reported apart from the lines: a file that is there but cannot be opened gives
// *exists true and an empty list.
QStringList Read_TextLines(const QString& path, bool* exists = nullptr) {
  QStringList out;
  QFile f(path);
  if (exists) *exists = f.exists();
  if (!f.open(QIODevice::ReadOnly)) return out;
  while (!f.atEnd()) {
    QByteArray line = f.readLine();
    while (line.endsWith('\n') || line.endsWith('\r')) line.chop(1);
    out << Cp949_Decode(line);
  }
  return out;
}

// A whole new file, in place of the old one only when every line was written.
bool Write_TextLines(const QString& path, const QStringList& lines) {
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  for (const QString& l : lines) {
    // Write results are not tested here because QSaveFile remembers a failed write; commit then
    // returns false and the old file stays.
    f.write(Cp949_Encode(l));
    f.write("\r\n");
  }
  return f.commit();
}

bool Blank(const QString& s) { return Trim(s).isEmpty(); }

}  // namespace

QString Yb_Path() { return Path_Local(QStringLiteral("c:\\qel\\slipyb.ini")); }
QString YbSel_Path() { return Path_Local(QStringLiteral("c:\\qel\\slipybsel.ini")); }

QString Fit_Byte(const QString& text, int n) {
  if (n <= 0) return QString();
  return Str_CutByte(text + QString(n, QLatin1Char(' ')), int16_t(n));
}

// part is the offset of the list's code inside the five-character usage code; 2 has no list
// because part 1 takes offsets 1 and 2. For the item "12 abc" keyLen is 2, and Mid, counting from
// 1, takes the text from character 4. The first match wins, so the leading default item gives code
// "0" or "00" an empty text.
QString YbText_Out(const UsageLists& lists, int part, const QString& code) {
  if (code.isEmpty()) return QString();
  const QStringList* list = nullptr;
  int keyLen = 1;
  switch (part) {
    case 0: list = &lists.Times; break;
    case 1: list = &lists.Usage; keyLen = 2; break;
    case 3: list = &lists.Taking; break;
    case 4: list = &lists.Time; break;
    default: return QString();
  }
  for (const QString& item : *list)
    if (Left(item, keyLen).compare(code, Qt::CaseInsensitive) == 0) return Mid(item, keyLen + 2);
  return QString();
}

void Read_Yb(UsageLists& lists) {
  lists.Times = {QStringLiteral("0")};
  lists.Usage = {QStringLiteral("00")};
  lists.Taking = {QStringLiteral("0")};
  lists.Time = {QStringLiteral("0")};
  lists.CodeRows.clear();
  bool exists = false;
  const QStringList lines = Read_TextLines(Yb_Path(), &exists);
  if (!exists) return;
  QStringList* targets[4] = {&lists.Times, &lists.Usage, &lists.Taking, &lists.Time};
  for (const QString& line : lines) {
    QStringList row;
    int p = 1;
    for (int w : kYbFieldWidth) {
      row << Trim(Str_MidByte(line, int16_t(p), int16_t(w)));
      p += w;
    }
    lists.CodeRows << row;
    // One line carries an item for each of the four lists side by side, so the lists may differ in
    // length. A pair with its code or its text blank stays in CodeRows but adds no list item.
    for (int k = 0; k < 4; ++k) {
      const QString& c = row[2 * k];
      const QString& t = row[2 * k + 1];
      if (!c.isEmpty() && !t.isEmpty()) *targets[k] << c + QLatin1Char(' ') + t;
    }
  }
}

bool Write_Yb(UsageLists& lists, const QVector<QStringList>& rows) {
  QStringList out;
  for (const QStringList& row : rows) {
    if (Blank(row.value(0))) break;
    bool rest = false;
    for (int i = 1; i < kYbFieldCount; ++i) rest = rest || !Blank(row.value(i));
    if (!rest) break;
    QString line;
    for (int i = 0; i < kYbFieldCount; ++i) line += Fit_Byte(Trim(row.value(i)), kYbFieldWidth[i]);
    out << line;
  }
  const bool ok = Write_TextLines(Yb_Path(), out);
  // out is complete before this reload clears CodeRows, so rows may be lists.CodeRows itself.
  // After a failed write the reload brings back the old contents.
  Read_Yb(lists);
  return ok;
}

QStringList YbSel_ReadLines() { return Read_TextLines(YbSel_Path()); }

void Read_YbSel(UsageLists& lists) {
  lists.SelLines = {UsageLists::YbSel_DefaultLine()};
  lists.HotRows.clear();
  if (!QFile::exists(YbSel_Path())) return;
  for (const QString& line : YbSel_ReadLines()) {
    lists.SelLines << line;
    // Bytes 1, 3 to 70, 71 to 75 and 79 to 83 hold first byte, text, usage code and hot key;
    // YbHot_Save writes the same places. HotRows[i] belongs to SelLines[i + 1] because of the
    // default item.
    lists.HotRows << QStringList{Trim(Str_MidByte(line, 79, 5)), Trim(Str_MidByte(line, 1, 1)),
                                 Trim(Str_MidByte(line, 3, 68)), Trim(Str_MidByte(line, 71, 5))};
  }
}

bool Write_YbSel(const UsageLists& lists) { return Write_TextLines(YbSel_Path(), lists.SelLines.mid(1)); }

QString YbSel_NewLine(const UsageLists& lists, const QString& code) {
  const QString c = Usage_Code({code.mid(0, 1), code.mid(1, 1), code.mid(2, 1), code.mid(3, 1), code.mid(4, 1)});
  const QString text = YbText_Out(lists, 0, c.mid(0, 1)) + QLatin1Char(' ') + YbText_Out(lists, 1, c.mid(1, 2)) +
                       QLatin1Char(' ') + YbText_Out(lists, 3, c.mid(3, 1)) + QLatin1Char(' ') +
                       YbText_Out(lists, 4, c.mid(4, 1));
  return Fit_Byte(text, 60) + QString(10, QLatin1Char(' ')) + code;
}

HotKeySave YbHot_Save(UsageLists& lists, const QVector<QStringList>& rows) {
  HotKeySave r;
  if (!QFile::exists(YbSel_Path())) return r;
  for (int i = 0; i < rows.size(); ++i) {
    if (Blank(rows[i].value(3))) break;
    const QString key = Trim(rows[i].value(0));
    // Val reads a leading number and gives 0 for text, so "7" is refused while "10" and "F2" pass.
    // Blank keys may repeat; any other repeated key is refused at the later row, before anything
    // is written.
    const double v = Val(key);
    if (v >= 1 && v <= 9) {
      r.Message = QStringLiteral("1부터 9까지의 값을 사용할 수 없습니다.");
      r.BadRow = i + 1;
      return r;
    }
    if (key.isEmpty()) continue;
    for (int j = 0; j < i; ++j)
      if (Trim(rows[j].value(0)) == key) {
        r.Message = QStringLiteral("코드 중복");
        r.BadRow = i + 1;
        return r;
      }
  }
  QStringList out;
  for (const QStringList& row : rows) {
    const QString line = Fit_Byte(row.value(1), 1) + QLatin1Char(' ') + Fit_Byte(row.value(2), 68) +
                         Fit_Byte(row.value(3), 5) + QStringLiteral("   ") + Fit_Byte(row.value(0), 5);
    if (!Blank(line)) out << line;
  }
  r.Written = Write_TextLines(YbSel_Path(), out);
  if (!r.Written) r.Message = QStringLiteral("파일을 저장하지 못했습니다.");
  Read_YbSel(lists);
  return r;
}

// A blank br1 is turned away first because Val would read it as 0, a class the last test accepts.
// With br1 0 and br3 3, br2 15 and 28 pass and 16 does not.
bool Usage_DrugLine(const QString& br1, const QString& br2, const QString& br3) {
  if (Trim(br1).isEmpty()) return false;
  const double b1 = Val(br1), b2 = Val(br2), b3 = Val(br3);
  return ((b1 == 12 || b1 == 13) || ((b1 == 0 || b1 == 1) && (b3 == 3 || b3 == 4))) && (b2 < 16 || b2 > 27);
}

QString Usage_Code(const QStringList& boxes) {
  QString s;
  for (const QString& b : boxes) s += b;
  return (s + QStringLiteral("00000")).left(5);
}

// After the option digit there is room for two pairs, filled in the order surgery, sites, area;
// the cut to five drops the rest. From 10 percent on the letter carries the tens: 35 gives R + 3 -
// 1 = T, so "T5", and with option 0 alone "0T500".
QString Condition_Code(const ConditionChoice& c) {
  QString s = QString::number(c.Option);
  if (c.Susul2 && c.ReSusul) s += QStringLiteral("H3");
  else if (c.Susul2) s += QStringLiteral("H1");
  else if (c.ReSusul) s += QStringLiteral("H2");
  for (const QString& site : c.Sites) s += site.left(2);
  if (c.Area >= 1 && c.Area <= 9) s += QLatin1Char('Q') + QString::number(c.Area);
  else if (c.Area >= 10 && c.Area <= 99)
    s += QChar(QLatin1Char('R').unicode() + c.Area / 10 - 1) + QString::number(c.Area % 10);
  s = (s + QStringLiteral("00000")).left(5);
  if (s == QStringLiteral("00000")) {
    s.clear();
    if (c.DrgB) s += QLatin1Char('B');
    if (c.DrgS) s += QLatin1Char('S');
    if (c.DrgL) s += QLatin1Char('L');
  }
  return s;
}

// Only the first character decides whether the code is accepted. Option and Sites are replaced,
// but the flags are only set, not cleared, so pass a fresh ConditionChoice.
bool Condition_Decode(const QString& code, const QStringList& siteList, ConditionChoice& c) {
  if (code.isEmpty()) return false;
  const QChar first = code[0].toUpper();
  if (!QStringLiteral("0123SLB").contains(first)) return false;
  c.Option = first.isDigit() ? first.digitValue() : 0;
  const QString p23 = Mid(code, 2, 2), p45 = Mid(code, 4, 2);
  if (p23 == QStringLiteral("H1")) c.Susul2 = true;
  else if (p23 == QStringLiteral("H2")) c.ReSusul = true;
  else if (p23 == QStringLiteral("H3")) c.Susul2 = c.ReSusul = true;
  c.Sites.clear();
  for (const QString& item : siteList) {
    const QString k = item.left(2);
    if ((!p23.isEmpty() && k == p23) || (p23 < p45 && !p45.isEmpty() && k == p45)) c.Sites << item;
  }
  if (first == QLatin1Char('0')) {
    // The area may stand in either pair. For "0H1T5" the second pair gives (T - R + 1) * 10 + 5 =
    // 35, and "H1" is passed over.
    for (const QString& pair : {p23, p45}) {
      if (pair.size() != 2 || !pair[1].isDigit()) continue;
      const QChar a = pair[0];
      if (a == QLatin1Char('Q')) c.Area = pair[1].digitValue();
      else if (a >= QLatin1Char('R') && a <= QLatin1Char('Z'))
        c.Area = (a.unicode() - 'R' + 1) * 10 + pair[1].digitValue();
    }
  }
  const QString& up = code;
  if (up.contains(QLatin1Char('B'))) c.DrgB = true;
  if (up.contains(QLatin1Char('S'))) c.DrgS = true;
  if (up.contains(QLatin1Char('L'))) c.DrgL = true;
  return true;
}

}  // namespace qel
