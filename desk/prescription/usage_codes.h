// The workstation's usage code lists ("c:\qel\slipyb.ini") and frequent usages with their hot keys
// ("c:\qel\slipybsel.ini"), both in code page 949 with fixed byte fields. The claim program reads
// the same slipyb.ini, so its layout must not change. A save writes a whole new file and replaces
// the old one.
#pragma once
#include <QString>
#include <QStringList>
#include <QVector>

namespace qel {

// The lists the usage dialog shows. Items are "code text"; each list starts with its default item.
struct UsageLists {
  QStringList Times = {QStringLiteral("0")};    // part 0, one-character codes
  QStringList Usage = {QStringLiteral("00")};   // part 1, two-character codes
  QStringList Taking = {QStringLiteral("0")};   // part 3
  QStringList Time = {QStringLiteral("0")};     // part 4
  // The code-list file as it stands: one row per line, the eight fields trimmed.
  QVector<QStringList> CodeRows;
  // The frequent usages as whole lines, the default item first (never written).
  QStringList SelLines = {YbSel_DefaultLine()};
  // Per selection line: hot key, first byte, rest of the text, usage code (all trimmed).
  QVector<QStringList> HotRows;

  static QString YbSel_DefaultLine() { return QString(70, QLatin1Char(' ')) + QStringLiteral("00000"); }
};

// Field widths of a slipyb.ini line: times code and text, usage code and text, taking code and text,
// time code and text (68 bytes).
inline constexpr int kYbFieldCount = 8;
inline constexpr int kYbFieldWidth[kYbFieldCount] = {1, 3, 2, 40, 1, 10, 1, 10};

QString Yb_Path();
QString YbSel_Path();

// The text padded with spaces and cut to n display bytes; a double-byte character that would
// cross the end is dropped and a space put in its place.
QString Fit_Byte(const QString& text, int n);

// The text of code in list part (0, 1, 3 or 4); empty when no item matches or for another part.
QString YbText_Out(const UsageLists& lists, int part, const QString& code);

// Loads the four lists and CodeRows from slipyb.ini (defaults only when it is missing).
void Read_Yb(UsageLists& lists);
// Writes slipyb.ini from rows (stopping at the first row whose times code or whose other fields are
// all blank) and reloads. False when the file could not be written (the old file stays).
bool Write_Yb(UsageLists& lists, const QVector<QStringList>& rows);

// The lines of slipybsel.ini decoded (no line breaks); empty when the file is missing.
QStringList YbSel_ReadLines();
// Loads SelLines and HotRows from slipybsel.ini.
void Read_YbSel(UsageLists& lists);
// Rewrites slipybsel.ini with the selection lines from the second on.
bool Write_YbSel(const UsageLists& lists);

// A selection line for a usage added from the usage page: text in 60 bytes, 10 spaces, the code.
QString YbSel_NewLine(const UsageLists& lists, const QString& code);

// The hot-key save: checks rows (hot key, first byte, rest, code) and rewrites slipybsel.ini in the
// full layout. Returns the refusal message (badRow = the row, 1-based) or empty; "nothing" when the
// file is missing is also empty with written = false.
struct HotKeySave {
  QString Message;
  int BadRow = 0;
  bool Written = false;
};
HotKeySave YbHot_Save(UsageLists& lists, const QVector<QStringList>& rows);

// A drug row of the order grid by its classes br1, br2, br3: oral or external (br1 12, 13), or a
// non-covered oral or external drug (br1 0 or 1 with br3 3 or 4), outside the br2 band 16 to 27.
bool Usage_DrugLine(const QString& br1, const QString& br2, const QString& br3);

// The usage code of the five boxes: joined, padded with "0" and cut to five characters.
QString Usage_Code(const QStringList& boxes);

// The conditions page's choices and their code.
struct ConditionChoice {
  int Option = 0;           // "[심야공휴]" 0 to 3
  bool Susul2 = false;      // "제2수술"
  bool ReSusul = false;     // "재 수술"
  QStringList Sites;        // selected site items, in list order
  int Area = 0;             // treated area in percent
  bool DrgB = false, DrgS = false, DrgL = false;
};
QString Condition_Code(const ConditionChoice& c);
// Restores the choices of a condition code (sites: the items of the site list to select).
// False when the code is not a condition code (the choices stay as they were).
bool Condition_Decode(const QString& code, const QStringList& siteList, ConditionChoice& c);

}  // namespace qel
