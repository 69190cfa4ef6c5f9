/*
 * Turns the window's choices into claim-file paths, looks for them on disk and reads a first line
 * for form version and claim unit. An EDI claim has two candidate paths, and the one with the week
 * digit is preferred. DiskFile_Tried fixes the diskette search order, DiskFile_Find walks that
 * list and takes the unit from the position of the hit, and the list also feeds the message
 * telling the clerk where the viewer looked. Nothing is kept between calls.
 */
#include "viewer/eye_files.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/josa.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

// a diskette claim is looked for under this many sequence numbers of each name style
constexpr int kDiskSerials = 50;

// A system path names an existing file (an empty folder names none: the viewer never looks in the
// working folder).
bool EyeFile_Exists(const QString& path) {
  if (path.isEmpty()) return false;
  return QFileInfo(Path_Local(path)).isFile();
}

// The first line of a file in code page 949 without its line break; false when it cannot be opened.
bool EyeFile_FirstLine(const QString& path, QString* line) {
  QFile f(Path_Local(path));
  if (!f.open(QIODevice::ReadOnly)) return false;
  // An empty file gives an empty line and still returns true.
  QByteArray b = f.readLine();
  while (b.endsWith('\n') || b.endsWith('\r')) b.chop(1);
  *line = Cp949_Decode(b);
  return true;
}

QString EyeFolder_Join(const QString& folder, const QString& name) {
  return folder + QLatin1Char('\\') + name;
}

// Mid counts characters from 1: kind "2", year "2008년" and month "03월" give "RE0803".
QString EdiName_Stem(const EdiChoice& c) {
  return Edi_ClaimPrefix(c.claimKind) + Mid(c.year, 3, 2) + Left(c.month, 2);
}

}  // namespace

// Blank pieces before a separator are kept, so later pieces hold their positions: with a comma,
// "a,,b," gives "a", "", "b". An empty text gives an empty list.
QStringList Text_Split(const QString& text, const QString& sep) {
  const QChar s = sep.isEmpty() ? QLatin1Char(' ') : sep.at(0);
  QStringList out;
  qsizetype from = 0;
  for (;;) {
    const qsizetype at = text.indexOf(s, from);
    if (at < 0) break;
    out << Trim(text.mid(from, at - from));
    from = at + 1;
  }
  const QString rest = Trim(text.mid(from));
  if (!rest.isEmpty()) out << rest;
  return out;
}

QString Edi_ClaimPrefix(const QString& claimKind) {
  const QString k = Left(claimKind, 1);
  if (k == QLatin1String("2")) return QStringLiteral("RE");
  if (k == QLatin1String("3")) return QStringLiteral("AD");
  if (k == QLatin1String("4")) return QStringLiteral("DR");
  return {};
}

// Kinds 4 and 5 put the visit digit before a closing 0 because their claims are sets of files told
// apart by the last character: visit "2" of kind 4 gives "S20", and the statements stand in "S21".
QString Edi_Extension(const QString& insurer, const QString& visit) {
  const QString v = Left(visit, 1);
  switch (Left(insurer, 1).toInt()) {
    case 1: return QStringLiteral("A0") + v;
    case 2: return QStringLiteral("B0") + v;
    case 3: return QStringLiteral("C0") + v;
    case 4: return QStringLiteral("S") + v + QLatin1Char('0');
    case 5: return QStringLiteral("M") + v + QLatin1Char('0');
    case 6: return QStringLiteral("X0") + v;
    case 7: return QStringLiteral("Y0") + v;
    default: return {};
  }
}

QString Select_EDI_Fn_New(const EdiChoice& c) {
  return EyeFolder_Join(c.folder, EdiName_Stem(c) + Left(c.week, 1) + c.claimNo + QLatin1Char('.') +
                                      Edi_Extension(c.insurer, c.visit));
}

QString Select_EDI_Fn_Old(const EdiChoice& c) {
  return EyeFolder_Join(c.folder, EdiName_Stem(c) + c.claimNo + QLatin1Char('.') + Edi_Extension(c.insurer, c.visit));
}

QString Select_EDI_Fn(const EdiChoice& c) {
  QString path = Select_EDI_Fn_New(c);
  if (!EyeFile_Exists(path)) path = Select_EDI_Fn_Old(c);
  return EyeFile_Exists(path) ? path : QString();
}

bool EdiFile_List(const EdiChoice& c, QStringList* numbers, QStringList* names) {
  if (c.folder.isEmpty()) return false;
  const QDir dir(Path_Local(c.folder));
  if (!dir.exists()) return false;
  // Cleared after the folder tests, so a false return leaves the caller's list as it was; a folder
  // without matches gives true and an empty list.
  numbers->clear();
  const QString prefix = Edi_ClaimPrefix(c.claimKind);
  const QString pattern = EdiName_Stem(c) + QStringLiteral("*.") + Edi_Extension(c.insurer, c.visit);
  const QString w = Left(c.week, 1);
  const QStringList files = dir.entryList({pattern}, QDir::Files, QDir::Name);
  if (names) *names = files;
  for (const QString& n : files) {
    const qsizetype L = n.size();
    // The length without the prefix tells the name style: "08030012.B02" has 12 characters, and a
    // week digit makes 13. Counting from the end finds the number at L - 8 and the week digit at L
    // - 9 whether or not a prefix stands in front.
    const qsizetype d = L - prefix.size();
    if (d == 12) {
      if (c.weekIsFirstItem) *numbers << n.mid(L - 8, 4);
    } else if (d == 13) {
      if (n.mid(L - 9, 1) == w) *numbers << n.mid(L - 8, 4);
    }
  }
  return true;
}

void EdiFile_Version(const QString& path, QString* ver, QString* unit) {
  unit->clear();
  if (path.isEmpty()) return;
  QString line;
  if (!EyeFile_FirstLine(path, &line)) return;
  *ver = Left(line, 3);
  if (*ver == QLatin1String("061")) *ver = QStringLiteral("060");
  *unit = Trim(Mid(line, 32, 1));
}

QString Disk_FileName(const DiskChoice& c, int i, bool newStyle) {
  static const char* const kPrefix[] = {"", "RE", "AD", "DR"};
  static const char* const kLetter[] = {"A", "B", "C", "M"};
  QString name = (c.claimKindIndex >= 0 && c.claimKindIndex < 4) ? QString::fromLatin1(kPrefix[c.claimKindIndex])
                                                                  : QString();
  name += Mid(c.year, 3, 2) + Left(c.month, 2);
  if (newStyle) name += Left(c.week, 1);
  name += QLatin1Char('.');
  if (c.insurerIndex < 0 || c.insurerIndex > 3) return EyeFolder_Join(Trim(c.folder), name);
  name += QString::fromLatin1(kLetter[c.insurerIndex]);
  const QString p = Left(c.patient, 1);
  name += p == QLatin1String("1") ? QStringLiteral("5") : p == QLatin1String("2") ? QStringLiteral("0")
          : p == QLatin1String("3") ? QStringLiteral("3") : QString();
  // Year 2008, month 03, week "0", insurer 1 and patient "2" give "08030.B01" for i = 1 and
  // "08030.B050" for i = 50.
  name += QString::number(i);
  return EyeFolder_Join(Trim(c.folder), name);
}

QString DiskFile_Find(const DiskChoice& c, QString* unit) {
  // Drive mode leaves unit untouched, so DiskFile_Version clears it beforehand. The bare root
  // returned for no match is a folder and fails the file test there.
  if (c.driveIndex > 0) {
    const QString root = Left(c.drive, 1) + QStringLiteral(":\\");
    const QStringList names = QDir(Path_Local(root)).entryList({QStringLiteral("*.???")}, QDir::Files, QDir::Name);
    return names.isEmpty() ? root : root + names.first();
  }
  // the names in the order they are tried; a claim in the new-style names is a unit claim ("0")
  const ClaimFileTried tried = DiskFile_Tried(c);
  // The number of new-style paths at the front of the list, which must agree with the order and
  // condition in DiskFile_Tried: index 49 is still new style, index 50 the first old-style name.
  const qsizetype newStyle = c.insurerIndex != 3 ? kDiskSerials : 0;
  for (qsizetype i = 0; i < tried.paths.size(); ++i) {
    if (!EyeFile_Exists(tried.paths[i])) continue;
    *unit = i < newStyle ? QStringLiteral("0") : QString();
    return tried.paths[i];
  }
  *unit = tried.paths.size() > newStyle ? QString() : QStringLiteral("0");
  return tried.paths.isEmpty() ? QString() : tried.paths.last();
}

ClaimFileTried EdiFile_Tried(const EdiChoice& c) {
  ClaimFileTried t;
  t.folder = c.folder;
  for (const QString& p : {Select_EDI_Fn_New(c), Select_EDI_Fn_Old(c)}) {
    t.paths << p;
    t.names << p.section(QLatin1Char('\\'), -1);
  }
  return t;
}

ClaimFileTried DiskFile_Tried(const DiskChoice& c) {
  ClaimFileTried t;
  if (c.driveIndex > 0) {
    t.folder = Left(c.drive, 1) + QStringLiteral(":\\");
    t.names << QStringLiteral("*.???");
    return t;
  }
  t.folder = Trim(c.folder);
  // the new style unless fixed-sum, then the old style for whole-month claims
  auto range = [&](bool newStyle) {
    for (int i = 1; i <= kDiskSerials; ++i) t.paths << Disk_FileName(c, i, newStyle);
    t.names << Disk_FileName(c, 1, newStyle).section(QLatin1Char('\\'), -1) + QStringLiteral(" ~ ") +
                   Disk_FileName(c, kDiskSerials, newStyle).section(QLatin1Char('\\'), -1);
  };
  // The order of these two calls is the search order. Fixed-sum with a single week chosen runs
  // neither and leaves both lists empty.
  if (c.insurerIndex != 3) range(true);
  if (c.weekIsFirstItem) range(false);
  return t;
}

QString ClaimFile_Blocked(const ClaimFileTried& t) {
  for (const QString& p : t.paths) {
    const QFileInfo f(Path_Local(p));
    if (f.exists() && !f.isFile()) return p;
  }
  return {};
}

QString EdiSet_MissingHeader(const EdiChoice& c) {
  if (c.folder.isEmpty()) return {};
  const QString ext = Edi_Extension(c.insurer, c.visit);
  if (!ext.endsWith(QLatin1Char('0'))) return {};
  // the claim-number list is built from the header files: a statement file of any number is looked for
  const QString stem = EdiName_Stem(c);
  // Extension "S20" looks for names ending in "S21"; changing a found name's last character back
  // to 0 gives the header expected beside it.
  const QStringList found = QDir(Path_Local(c.folder)).entryList({stem + QStringLiteral("*.") + ext.left(ext.size() - 1) + QLatin1Char('1')},
                                                                    QDir::Files, QDir::Name);
  for (const QString& statements : found) {
    const QString header = statements.left(statements.size() - 1) + QLatin1Char('0');
    if (!EyeFile_Exists(EyeFolder_Join(c.folder, header)))
      return QStringLiteral("청구파일이 손상되어 보여 주지 않습니다.\n%1: 청구서 파일이 없습니다 (같은 청구의 명세서 파일 %2 있습니다)")
          .arg(header, Josa(statements, QStringLiteral("은/는")));
  }
  return {};
}

QString ClaimFile_MissingText(const ClaimFileTried& t) {
  return QStringLiteral("청구파일이 없습니다. 청구 폴더와 년월, 구분을 확인하세요.\n찾은 폴더: %1\n찾은 파일: %2")
      .arg(t.folder.isEmpty() ? QStringLiteral("(비어 있음)") : t.folder, t.names.join(QStringLiteral(", ")));
}

void DiskLine_Version(const QString& line, QString* ver, QString* ver2, QString* unit) {
  // The line must come without its line break, which would add to the width.
  const int n = Str_ByteLen(line);
  const QString c = Mid(line, 22, 2);
  if (n == 233 || n == 235 || n == 182) *ver = QStringLiteral("060");
  if (*ver == QLatin1String("060"))
    *ver2 = (n == 182 || c == QLatin1String("D2")) ? QStringLiteral("D2") : QStringLiteral("D1");
  if (n == 259 || n == 255 || n == 212) *ver = QStringLiteral("062");
  // No width above sets 064, so it can only come in with ver from the caller.
  if (*ver == QLatin1String("062") || *ver == QLatin1String("064") || *ver == QLatin1String("065")) {
    *ver2 = QStringLiteral("E1");
    // The H codes are tested before the width: 259 bytes with "H2" at 22 become 065 and H2, while
    // 212 bytes without an H code keep their version and get E2.
    if (c == QLatin1String("H1") || c == QLatin1String("H2")) {
      *ver = QStringLiteral("065");
      *ver2 = c;
    } else if (n == 212 || c == QLatin1String("E2")) {
      *ver2 = QStringLiteral("E2");
    }
  }
  if (n == 271) *ver = QStringLiteral("066");
  if (*ver == QLatin1String("066")) *ver2 = c == QLatin1String("I2") ? QStringLiteral("I2") : QStringLiteral("I1");
  *unit = Trim(Mid(line, 31, 1));
}

void DiskFile_Version(const DiskChoice& c, QString* ver, QString* ver2, QString* unit) {
  unit->clear();
  // The unit taken from the name style lasts when the file is missing or does not open; otherwise
  // character 31 of its first line replaces it.
  const QString path = DiskFile_Find(c, unit);
  if (Trim(path).isEmpty() || !EyeFile_Exists(path)) return;
  QString line;
  if (!EyeFile_FirstLine(path, &line)) return;
  DiskLine_Version(line, ver, ver2, unit);
}

bool FrmOpen_Range(const QString& from, const QString& to, double* first, double* last) {
  const double a = Val(from), b = Val(to);
  // A box that begins with no number reads as 0 and refuses the range, leaving first and last
  // untouched. Equal numbers pass.
  if (a == 0 || b == 0 || a > b) return false;
  *first = a;
  *last = b;
  return true;
}

}  // namespace qel
