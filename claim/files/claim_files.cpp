/*
 * Turns the filled output grids of a claim run into claim files on disk, and decides by category
 * which statements belong in which file. ClaimFiles_Begin must run first: it empties the output
 * grids and, for diskettes, deletes the old files. Once the grids are filled, ClaimFiles_Write
 * reads them back, one column for each file group, makes the file names and passes the lines to
 * ClaimFile_Put, which encodes them. Both choose their branch in the same order: diskette,
 * industrial accident, psychiatric, then general EDI. The grids are the only data handed from one
 * to the other, so a record kind must use the same grid and column on both sides.
 */
#include "claim/files/claim_files.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>

#include "claim/files/edi_numbers.h"
#include "claim/files/record_grids.h"
#include "core/josa.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {
namespace {

// Makes a number exactly four characters wide, by zero padding on the left or by keeping the last
// four: "12" gives "0012" and "12345" gives "2345". The result is never empty, which
// ClaimFiles_Write relies on when it tests whether a number has been set.
QString Four(const QString& digits) {
  return QStringLiteral("%1").arg(static_cast<qint64>(Val(Trim(digits))), 4, 10, QLatin1Char('0')).right(4);
}

// Trim(line).isEmpty() without the trimmed copy: records end in blanks.
bool Blank(const QString& line) {
  // Only the space counts as blank, so a row holding a tab or any other character is kept as a
  // record. An empty string is blank.
  for (QChar c : line)
    if (c != QLatin1Char(' ')) return false;
  return true;
}

// Rows of a column from row 1 down to the first empty one (general EDI and diskette files).
QStringList Lines_ToEmpty(Spread* out, int col) {
  QStringList lines;
  if (!out) return lines;
  for (int r = 1; r <= out->MaxRows(); ++r) {
    const QString line = out->GetText(r, col);
    // A blank row ends the file here, and rows below it are not returned even when filled.
    // Lines_NonEmpty skips such a row and goes on.
    if (Blank(line)) break;
    lines << line;
  }
  return lines;
}

// Every non-empty row of a column (the psychiatric and industrial-accident files).
QStringList Lines_NonEmpty(Spread* out, int col) {
  QStringList lines;
  if (!out) return lines;
  for (int r = 1; r <= out->MaxRows(); ++r) {
    const QString line = out->GetText(r, col);
    if (!Blank(line)) lines << line;
  }
  return lines;
}

// Whether the converter keeps every ASCII character as its own byte, as code page 949 does; asked
// once, so that a converter that did not would still be used for every character.
bool Cp949_KeepsAscii() {
  static const bool same = [] {
    QString ascii(128, Qt::Uninitialized);
    for (int i = 0; i < 128; ++i) ascii[i] = QChar(i);
    return Cp949_Encode(ascii) == ascii.toLatin1();
  }();
  return same;
}

// Cp949_Encode(line) appended to data. The records are mostly ASCII: those runs are copied as
// they are and only the others go through the converter.
void Cp949_Append(QByteArray& data, const QString& line) {
  if (!Cp949_KeepsAscii()) {
    data += Cp949_Encode(line);
    return;
  }
  // The length before this line is kept so that a line already partly appended can be taken back
  // whole.
  const qsizetype start = data.size();
  const QChar* p = line.constData();
  const qsizetype n = line.size();
  qsizetype i = 0;
  // Each turn copies one ASCII run [i, j) and then converts the non-ASCII run [j, k). For "AB가C"
  // the first turn copies "AB" and converts "가", and the second copies "C". Either run may be
  // empty, but never both, so i always moves on.
  while (i < n) {
    qsizetype j = i;
    while (j < n && p[j].unicode() < 0x80) ++j;
    if (j > i) {
      const qsizetype at = data.size();
      data.resize(at + (j - i));
      char* o = data.data() + at;
      for (qsizetype k = i; k < j; ++k) *o++ = char(p[k].unicode());
    }
    qsizetype k = j;
    bool surrogate = false;
    for (; k < n && p[k].unicode() >= 0x80; ++k)
      if (p[k].isSurrogate()) surrogate = true;
    if (surrogate) {
      // a lone half of a pair is judged by what follows it: the converter takes the whole line
      data.truncate(start);
      data += Cp949_Encode(line);
      return;
    }
    if (k > j) data += Cp949_Encode(line.mid(j, k - j));
    i = k;
  }
}

QString Row1(Spread* out, int col) { return out && out->MaxRows() >= 1 ? out->GetText(1, col) : QString(); }

// Raises the two digits at the end of a name by one: 08030.B51 -> 08030.B52.
QString Name_Next(const QString& name) {
  const int n = static_cast<int>(Val(name.right(2))) + 1;
  return name.left(name.size() - 2) + QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// Records the bare file name, not the path, in one of the two lists; either list may be null. With
// no lines it still creates a file, an empty one, which the psychiatric branch uses.
void Write_One(const QString& folder, const QString& name, const QStringList& lines, QStringList* written,
               QStringList* failed) {
  const QString path = QDir(folder).filePath(name);
  if (ClaimFile_Put(path, lines)) {
    if (written) *written << name;
  } else if (failed) {
    *failed << name;
  }
}

// A number that could not be stored is told in the failed list, but the caller goes on to write
// the file. The same name can therefore stand in both lists.
void Store_Number(const ClaimFilesRun& run, const QString& number, const QString& name, QStringList* failed) {
  if (!WriteEdino(run.yymm, number) && failed) *failed << name + QStringLiteral(" (청구번호 저장)");
}

}  // namespace

QString ClaimFile_Prefix(int16_t claimType) {
  switch (claimType) {
    case 1: return QStringLiteral("re");
    case 2: return QStringLiteral("ad");
    case 3: return QStringLiteral("dr");
    default: return QString();
  }
}

// Only the first two characters of the category count. A category not in the table returns
// `current`, so it stays with the group before it; a caller that must recognise such a category
// passes 0. Psychiatric runs have two groups only, so 30 to 33 fold into 1 and 2.
int ClaimFile_Group(const QString& category, bool edi, bool psychiatric, int current) {
  const QString c = category.left(2);
  if (c == QLatin1String("20")) return 1;
  if (c == QLatin1String("21")) return 2;
  if (c == QLatin1String("30") || c == QLatin1String("31")) return psychiatric ? 1 : 3;
  if (c == QLatin1String("32") || c == QLatin1String("33")) return psychiatric ? 2 : 4;
  if (c == QLatin1String("70") || c == QLatin1String("71")) return 7;
  if (c == QLatin1String("80")) return edi ? 1 : 8;
  if (c == QLatin1String("81")) return edi ? 2 : 8;
  // one table for every writer: 90 and 91 both to the group without a file
  if (c == QLatin1String("90") || c == QLatin1String("91")) return 9;
  return current;
}

bool ClaimFile_GroupWritten(const QString& category, const ClaimFilesRun& run) {
  const QString c = category.left(2);
  const bool sanjeCat = c == QLatin1String("80") || c == QLatin1String("81");
  if (run.edi && run.sanje) return sanjeCat;
  // This must come before the group lookup: in an EDI run ClaimFile_Group gives 80 and 81 the
  // groups 1 and 2, which would pass the range test below as if they were general statements.
  if (sanjeCat) return false;
  const int g = ClaimFile_Group(c, run.edi, run.Psychiatric(), 0);
  return g >= 1 && g <= 4;
}

// Assumes that ClaimFile_GroupWritten has already refused the category and does not test it again:
// a category that is written would still get a reason. The industrial-accident run is tested
// first, so there 70 is told as not belonging to that run, not as car insurance.
QString ClaimFile_LeftOutReason(const QString& category, const ClaimFilesRun& run) {
  const QString c = category.left(2);
  const bool sanjeCat = c == QLatin1String("80") || c == QLatin1String("81");
  if (run.edi && run.sanje && !sanjeCat) return QStringLiteral("산재 EDI 청구에는 산재 명세서만 들어갑니다.");
  if (sanjeCat) return QStringLiteral("산재 명세서는 산재 EDI 청구로 보냅니다.");
  if (c == QLatin1String("70") || c == QLatin1String("71"))
    return QStringLiteral("자동차보험 명세서는 청구 파일에 들어가지 않습니다.");
  if (c == QLatin1String("90") || c == QLatin1String("91")) return QStringLiteral("공상 명세서는 청구 파일에 들어가지 않습니다.");
  return QStringLiteral("종별 %1 청구 파일의 종별이 아닙니다. 환자의 조합기호와 조합분류(설정 21의 보험자 자료)를 "
                        "확인하십시오.")
      .arg(Josa("'" + Trim(category) + "'", QStringLiteral("은/는")));
}

bool ClaimFiles_Contiguous(Spread& list, int rows, const ClaimFilesRun& run, QString* badRows) {
  QStringList bad;
  // Groups that have been left. With categories 20, 30, 20, 20 the groups run 1, 3, 1, 1: row 3
  // returns to group 1 and is reported, while row 4 continues the current group and is not.
  QList<int> left;
  int current = 0;
  for (int r = 1; r <= rows; ++r) {
    // The first row with an empty column 11 ends the list, even when `rows` is larger.
    if (Trim(list.GetText(r, 11)).isEmpty()) break;
    const QString cat = Left(Trim(list.GetText(r, 3)), 2);
    if (!ClaimFile_GroupWritten(cat, run)) continue;  // reaches no file
    const int g = ClaimFile_Group(cat, run.edi, run.Psychiatric(), current);
    if (g == current) continue;
    if (left.contains(g)) bad << QString::number(r);
    if (current > 0) left << current;
    current = g;
  }
  if (badRows) *badRows = bad.join(QStringLiteral(", "));
  return bad.isEmpty();
}

QString ClaimFiles_Folder(const ClaimFilesRun& run, QString* message) {
  const int code = run.edi ? 42 : 41;
  const QString setting = Trim(Setup_Ary(code));
  const QString local = setting.isEmpty() ? QString() : Path_Local(setting);
  // The empty test is needed besides exists(): QDir takes an empty path as the current directory,
  // so files would land there.
  if (local.isEmpty() || !QDir(local).exists()) {
    if (message)
      *message = QStringLiteral("청구 파일 폴더가 없습니다 (설정 %1: \"%2\"). 설정을 확인하십시오.").arg(code).arg(setting);
    return QString();
  }
  return local;
}

bool ClaimFiles_Begin(ClaimRecordGrids& grids, const ClaimFilesRun& run, QString* message) {
  const QString folder = ClaimFiles_Folder(run, message);
  if (folder.isEmpty()) return false;
  const QString prefix = ClaimFile_Prefix(run.claimType);
  if (!run.edi) {
    // the old files of this month, claim type and week only: the stem is never empty
    const QString stem = (prefix + run.yymm + run.week + '.').toLower();
    // Psychiatric diskette names carry no week, so the first stem cannot match them. The length
    // test admits exactly two characters after ".m", as in .M31.
    const QString mstem = (prefix + run.yymm + QStringLiteral(".m")).toLower();
    QDir dir(folder);
    // Continuation files are removed as well: a run that now needs one part would otherwise leave
    // the .B52 of a longer earlier run beside its new .B51.
    for (const QString& name : dir.entryList(QDir::Files)) {
      const QString low = name.toLower();
      const bool ours = low.startsWith(stem) || (run.Psychiatric() && low.startsWith(mstem) && low.size() == mstem.size() + 2);
      if (ours) QFile::remove(dir.filePath(name));
    }
    grids.DiskSpread_Clear(DiskOut_Index);
    for (int r = 0; r <= 4; ++r) grids.JungsinSpread(int16_t(FamilyOut_Base + r))->Reset();
    int16_t set620 = 620;
    grids.JungsinSpread_Clear(set620);
    return true;
  }
  if (run.sanje) {
    grids.SanjeSpread_Clear(0);
    for (int r = 0; r <= 4; ++r) {
      Spread* out = grids.SanjeSpread(int16_t(FamilyOut_Base + r));
      out->Reset();
      out->SetMaxRows(1);
    }
  } else if (run.Psychiatric()) {
    grids.JungsinSpread_Clear(620);
    for (int r = 0; r <= 4; ++r) {
      Spread* out = grids.JungsinSpread(int16_t(FamilyOut_Base + r));
      out->Reset();
      out->SetMaxRows(1);
    }
  } else {
    int16_t set = 620;
    grids.EdiSpread_Clear(set);
    int16_t out = EdiOut_Index;
    grids.EdiSpread_Clear(out);
  }
  return true;
}

// The group indexes the extension table directly, with an unused entry at 0. A group outside 1 to
// 4 gives an empty name.
QString ClaimFile_EdiName(const ClaimFilesRun& run, int group, const QString& number) {
  static const char* ext[] = {"", ".B01", ".B02", ".C01", ".C02"};
  if (group < 1 || group > 4) return QString();
  return ClaimFile_Prefix(run.claimType) + run.yymm + run.week + number + QLatin1String(ext[group]);
}

// Split files are numbered on from this name by Name_Next, so each extension here ends in 1. An
// empty result means that the run has no such group, and ClaimFiles_Write passes over it.
QString ClaimFile_DiskName(const ClaimFilesRun& run, int group) {
  const QString prefix = ClaimFile_Prefix(run.claimType);
  if (run.Psychiatric()) {
    if (group == 1) return prefix + run.yymm + (run.kind == 10 ? QStringLiteral(".M31") : QStringLiteral(".M51"));
    if (group == 2) return prefix + run.yymm + QStringLiteral(".M01");
    return QString();
  }
  static const char* ext[] = {"", ".B51", ".B01", ".C51", ".C01"};
  if (group < 1 || group > 4) return QString();
  return prefix + run.yymm + run.week + QLatin1String(ext[group]);
}

// False only when the folder is missing. A file that could not be written does not stop the others
// and still gives true, so the caller must look at *failed.
bool ClaimFiles_Write(ClaimRecordGrids& grids, const ClaimFilesRun& run, QStringList* written, QStringList* failed) {
  const QString folder = ClaimFiles_Folder(run);
  if (folder.isEmpty()) return false;
  const QString prefix = ClaimFile_Prefix(run.claimType);

  if (!run.edi) {
    const int pos = ClaimFile_DiskKindAt();
    const bool split = !Setting_CdClaimOn();
    Spread* out = grids.DiskSpread(DiskOut_Index);
    for (int g = 1; g <= 4; ++g) {
      QString name = ClaimFile_DiskName(run, g);
      if (name.isEmpty() || Trim(Row1(out, g)).isEmpty()) continue;
      const QStringList lines = Lines_ToEmpty(out, g);
      QStringList part;
      qint64 bytes = 0;
      for (int l = 0; l < lines.size(); ++l) {
        const QString& line = lines[l];
        // a statement starts at its general record: only there may a file end
        if (l > 0 && split && Mid(line, pos, 1) == QLatin1String("1") && bytes >= ClaimFile_SplitBytes) {
          Write_One(folder, name, part, written, failed);
          part.clear();
          bytes = 0;
          name = Name_Next(name);
        }
        part << line;
        // Counts bytes as they will stand in the file, with 2 for the CR LF; a Korean character
        // takes two. The limit is tested only at the next general record, so a part may exceed it
        // by the rest of a statement.
        bytes += Cp949_Encode(line).size() + 2;
      }
      // The last part is never empty, because the line that causes a split is added to the new
      // part straight afterwards.
      Write_One(folder, name, part, written, failed);
    }
    return true;
  }

  if (run.sanje) {
    for (int g = 1; g <= 2; ++g) {
      QString number;
      for (int r = 0; r <= 4; ++r) {
        Spread* out = grids.SanjeSpread(int16_t(FamilyOut_Base + r));
        const QString first = Row1(out, g);
        if (Trim(first).isEmpty()) continue;
        // Record kind 0 has to come first, as its number names the files of all five kinds.
        // Without a header the run's own number is used instead.
        if (r == 0) number = Four(Mid(first, 6, 3));
        if (number.isEmpty()) number = Four(run.ediNo);
        // Sub-kind 2 moves the groups 1 and 2 to the digits 3 and 4, so group 2 with record kind 4
        // becomes .S44.
        const int d = run.subKind == 2 ? g + 2 : g;
        const QString name = prefix + run.yymm + number + QStringLiteral(".S%1%2").arg(d).arg(r);
        if (r == 0) Store_Number(run, number, name, failed);
        Write_One(folder, name, Lines_NonEmpty(out, g), written, failed);
      }
    }
    return true;
  }

  if (run.Psychiatric()) {
    for (int g = 1; g <= 2; ++g) {
      QString number = Four(run.ediNo);
      for (int r = 0; r <= 4; ++r) {
        Spread* out = grids.JungsinSpread(int16_t(FamilyOut_Base + r));
        const QString first = Row1(out, g);
        const int d = (run.kind == 10 && g == 1) ? 3 : g;
        if (r == 0) {
          if (Trim(first).isEmpty()) break;  // no header: no file of this group
          const qint64 n = static_cast<qint64>(Val(Mid(first, 13, 4)));
          // A number in the header replaces the run's for all files of the group. Only such a
          // number is stored below; the fallback from the run is not.
          if (n > 0) number = Four(QString::number(n));
        }
        const QString name = prefix + run.yymm + number + QStringLiteral(".M%1%2").arg(d).arg(r);
        if (r == 0 && Val(Mid(first, 13, 4)) > 0) Store_Number(run, number, name, failed);
        if (Trim(first).isEmpty()) {
          // Kinds 1 and 2 get an empty file when they have no records, while kinds 3 and 4 get
          // none.
          if (r == 1 || r == 2) Write_One(folder, name, {}, written, failed);
          continue;
        }
        Write_One(folder, name, Lines_NonEmpty(out, g), written, failed);
      }
    }
    return true;
  }

  Spread* out = grids.EdiSpread(EdiOut_Index);
  for (int g = 1; g <= 4; ++g) {
    const QString first = Row1(out, g);
    if (Trim(first).isEmpty()) continue;
    const QString number = Four(Mid(first, 13, 4));
    const QString name = ClaimFile_EdiName(run, g, number);
    Store_Number(run, number, name, failed);
    Write_One(folder, name, Lines_ToEmpty(out, g), written, failed);
  }
  return true;
}

// Position of the character that tells the record kind on a diskette line. The split in
// ClaimFiles_Write depends on it: with a wrong position, parts would not break at general records.
int ClaimFile_DiskKindAt() { return Setting_Form060On() ? 18 : 17; }

bool ClaimFile_Put(const QString& path, const QStringList& lines) {
  // QSaveFile writes to a temporary file and replaces the target only in commit(), so a failure
  // leaves an earlier file of that name as it was.
  QSaveFile f(path);
  if (!f.open(QIODevice::WriteOnly)) return false;
  QByteArray data;
  qsizetype size = 0;
  for (const QString& line : lines) size += line.size() + 2;
  // The extra eighth leaves room for two-byte characters. It is only an estimate, and the array
  // grows if it is too small.
  data.reserve(size + size / 8);
  for (const QString& line : lines) {
    Cp949_Append(data, line);
    // Every line gets its CR LF, the last one too, since the readers report a file that does not
    // end in it.
    data += "\r\n";
  }
  if (f.write(data) != data.size()) {
    f.cancelWriting();
    return false;
  }
  return f.commit();
}

}  // namespace qel
