/*
 * Lists the claim files of a month and hands a chosen one over to the EDI client's send folder.
 * EdiList_Fill turns matching file names into list entries, and EdiList_FileName takes the name
 * back out of an entry. Claim_Handover then builds the copy pairs, the three medlog lines and the
 * names to clear, and passes them to its second form, which does the file work. That form checks
 * its folders and the selected file first, then clears old names, copies, writes medlog.enc and,
 * if asked, starts sndmap.exe. The letter and digits of the file extension decide the kind of
 * claim throughout.
 */
#include "claim/files/edi_handover.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QRegularExpression>
#include <algorithm>
#include <vector>

#include "claim/files/claim_files.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/outside/edi_client.h"
#include "platform/outside/outside_program.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {

// Matches p from i against n from j by recursion. The whole name must be used up, and letters
// compare without regard to case.
bool Wild_At(const QString& p, int i, const QString& n, int j) {
  while (i < p.size()) {
    const QChar c = p.at(i);
    if (c == QLatin1Char('*')) {
      // k runs up to and including n.size(), so a star can stand for nothing as well as for the
      // whole rest of the name.
      for (int k = j; k <= n.size(); ++k)
        if (Wild_At(p, i + 1, n, k)) return true;
      return false;
    }
    if (c == QLatin1Char('?')) {
      if (j < n.size() && Wild_At(p, i + 1, n, j + 1)) return true;
      // A run of "?" before a dot or the end may stop short of its full length.
      int k = i;
      while (k < p.size() && p.at(k) == QLatin1Char('?')) ++k;
      if (k == p.size() || p.at(k) == QLatin1Char('.')) return Wild_At(p, k, n, j);
      return false;
    }
    if (j >= n.size() || c.toUpper() != n.at(j).toUpper()) return false;
    ++i;
    ++j;
  }
  return j == n.size();
}

// The claim type of a file by the first two characters of its name.
int16_t Name_ClaimType(const QString& fileName) {
  // The result indexes the three texts of kTypes in Handover_Medlog, so it must stay within 0 to
  // 2. "DR" and names without a known prefix give 0.
  const QString two = fileName.left(2).toUpper();
  if (two == QLatin1String("RE")) return 1;
  if (two == QLatin1String("AD")) return 2;
  return 0;
}

int Prefix_Size(const QString& fileName) {
  const QString two = fileName.left(2).toUpper();
  return two == QLatin1String("RE") || two == QLatin1String("AD") || two == QLatin1String("DR") ? 2 : 0;
}

QString Folder42() { return Setting_EdiClaimFolder(); }  // E D I 청 구 디렉토리
QString In_Folder(const QString& folder, const QString& name) { return folder + QLatin1Char('\\') + name; }

}  // namespace

bool Dos_WildMatch(const QString& pattern, const QString& name) { return Wild_At(pattern, 0, name, 0); }

// Takes the name without its prefix; an empty result means the file is not listed. The length
// separates the two families: "24010001.S20" has 12 characters and gives "산    재 통원", while
// "240110001.B12" has 13 and gives "건강보험 외래".
QString EdiList_KindText(const QString& after) {
  const int n = int(after.size());
  if (n != 12 && n != 13) return QString();
  const QString ext = after.right(3).toUpper();
  const QChar letter = ext.at(0), second = ext.at(1), last = ext.at(2);
  if (n == 12) {
    // A last digit other than 0 marks a sibling that Handover_Copies takes along with the main
    // file, so it gets no entry of its own.
    if (last != QLatin1Char('0')) return QString();
    if (letter == QLatin1Char('S')) {
      switch (second.unicode()) {
        case '1': return QStringLiteral("산    재 입원");
        case '2': return QStringLiteral("산    재 통원");
        case '3': return QStringLiteral("산재후유 입원");
        case '4': return QStringLiteral("산재후유 통원");
        default: return QStringLiteral("산재 알수없음");
      }
    }
    if (letter == QLatin1Char('M')) {
      const QString kind = second == QLatin1Char('1')   ? QStringLiteral(" 입원")
                           : second == QLatin1Char('2') ? QStringLiteral(" 외래")
                           : second == QLatin1Char('3') ? QStringLiteral(" 낮병동")
                                                        : QString();
      return QStringLiteral("보호정액") + kind;
    }
    return QString();
  }
  if (last == QLatin1Char('0')) return QString();
  QString text;
  if (letter == QLatin1Char('B')) text = QStringLiteral("건강보험");
  else if (letter == QLatin1Char('C')) text = QStringLiteral("의료보호");
  else return QString();
  if (last == QLatin1Char('1')) text += QStringLiteral(" 입원");
  else if (last == QLatin1Char('2')) text += QStringLiteral(" 외래");
  return text;
}

QString EdiList_Entry(const QString& fileName, const QString& prefix) {
  const QString after = fileName.mid(prefix.size());
  const QString kind = EdiList_KindText(after);
  if (kind.isEmpty()) return QString();
  // The longer form has one more character, the week digit, before the claim number, so reading
  // starts one place later: "24010001.S20" and "240110001.B12" both give "0001".
  const QString number = after.size() == 12 ? Mid(after, 5, 4) : Mid(after, 6, 4);
  return number + QLatin1Char(':') + kind + QString(38, QLatin1Char(' ')) + fileName;
}

// Place 40 must fall inside the run of 38 blanks that EdiList_Entry puts before the name. Number,
// colon and the longest kind text take 14 places, so the blanks there run from 15 to 52. Changing
// the blanks or using much longer kind texts needs a new check of this number.
QString EdiList_FileName(const QString& entry) { return Trim(Mid(entry, 40)); }

QStringList EdiList_Fill(const QString& prefix, const QString& yy, const QString& mm, const QString& week) {
  QStringList entries;
  const QString folder = Folder42();
  if (folder.isEmpty()) return entries;
  const QDir dir(Path_Local(folder));
  if (!dir.exists()) return entries;
  // In_Folder the order the files were made (as the clinic's folders list them): the newest claim last.
  const QFileInfoList files = dir.entryInfoList(QDir::Files, QDir::Name | QDir::IgnoreCase);
  std::vector<QFileInfo> byTime(files.begin(), files.end());
  // The directory list comes sorted by name, and the stable sort keeps that order among files with
  // the same modification time.
  std::stable_sort(byTime.begin(), byTime.end(),
                   [](const QFileInfo& a, const QFileInfo& b) { return a.lastModified() < b.lastModified(); });
  QStringList names;
  for (const QFileInfo& f : byTime) names << f.fileName();
  const QString stem = prefix + yy + mm + week;
  QStringList found;
  for (const QString& pattern : {stem + QStringLiteral("?????.???"), stem + QStringLiteral("????.???")}) {
    for (const QString& name : names)
      if (Dos_WildMatch(pattern, name)) found << name;
    // Stopping at the first pattern that finds something keeps a name that fits both patterns from
    // being listed twice.
    if (!found.isEmpty()) break;
  }
  for (const QString& name : found) {
    // The wildcard may accept shorter names than the pattern looks, so EdiList_Entry decides by
    // exact length and extension what is really shown.
    const QString entry = EdiList_Entry(name, prefix);
    if (!entry.isEmpty()) entries << entry;
  }
  return entries;
}

// These are the target names of Handover_Copies plus medlog.enc. A new target name belongs here
// too, or a file from an earlier claim could stay beside the new one.
QStringList Handover_Names(const QString& institution) {
  QStringList names{QStringLiteral("m010"), QStringLiteral("h010")};
  for (int d = 1; d <= 4; ++d) names << QStringLiteral("m020.%1").arg(d) << QStringLiteral("h040.%1").arg(d);
  if (!institution.isEmpty()) names << institution + QStringLiteral(".B00") << institution + QStringLiteral(".C00");
  names << QStringLiteral("medlog.enc");
  return names;
}

// The selected file must be the first pair, since Claim_Handover checks that one for existence.
// Example: "AD24010001.S20" goes to "m010", and "AD24010001.S21" to "m020.1" if it exists.
QList<QPair<QString, QString>> Handover_Copies(const QString& fileName) {
  QList<QPair<QString, QString>> copies;
  const QString ext = fileName.right(3).toUpper();
  const QChar letter = ext.isEmpty() ? QChar() : ext.at(0);
  const QString folder = Folder42();
  auto siblings = [&](const QString& head, const QString& rest) {
    copies << qMakePair(fileName, head);
    for (int d = 1; d <= 4; ++d) {
      const QString sib = fileName.left(fileName.size() - 1) + QString::number(d);
      // A sibling that does not exist is left out, because a pair that cannot be copied fails the
      // whole hand-over.
      if (File_Exists(In_Folder(folder, sib))) copies << qMakePair(sib, rest + QString::number(d));
    }
  };
  if (letter == QLatin1Char('S')) siblings(QStringLiteral("m010"), QStringLiteral("m020."));
  else if (letter == QLatin1Char('M')) siblings(QStringLiteral("h010"), QStringLiteral("h040."));
  else copies << qMakePair(fileName, Setting_InstitutionNo() + QLatin1Char('.') + letter + QStringLiteral("00"));
  return copies;
}

// Returns the three lines of medlog.enc in their fixed order. Example: "AD240110001.B12" with
// "2024" and "01" gives the third line "2024011주 보험외래 추가청구".
QStringList Handover_Medlog(const QString& fileName, const QString& yearText, const QString& monthText) {
  const QString ext = fileName.right(3).toUpper();
  const QChar letter = ext.isEmpty() ? QChar() : ext.at(0);
  const QChar second = ext.size() > 1 ? ext.at(1) : QChar();
  const int16_t type = Name_ClaimType(fileName);
  static const char* const kTypes[] = {" 일반청구", " 보완청구", " 추가청구"};
  const QString typeText = QString::fromUtf8(kTypes[type]);
  QString sender, line3 = yearText + monthText;
  if (letter == QLatin1Char('S')) {
    sender = Setting_EdiPartnerIdIndustrial();
    static const char* const kinds[] = {"", " 산재입원", " 산재통원", " 산재후유입원", " 산재후유통원"};
    // digitValue gives -1 for a character that is no digit, so the range check below also guards
    // the array index.
    const int k = second.digitValue();
    if (k >= 1 && k <= 4) line3 += QString::fromUtf8(kinds[k]);
    line3 += typeText + QStringLiteral("명세서");
  } else if (letter == QLatin1Char('M')) {
    sender = Setting_EdiPartnerId();
    static const char* const kinds[] = {"", " 보호정액입원", " 보호정액외래", " 보호정액낮병동"};
    const int k = second.digitValue();
    if (k >= 1 && k <= 3) line3 += QString::fromUtf8(kinds[k]);
    line3 += typeText + QStringLiteral("명세서");
  } else {
    sender = Setting_EdiPartnerId();
    // A weekly claim carries its week digit in the name, before the claim number.
    const QString after = fileName.mid(Prefix_Size(fileName));
    const int week = after.size() == 13 ? after.at(4).digitValue() : -1;
    if (week >= 1 && week <= 6) line3 += QString::number(week) + QStringLiteral("주");
    if (letter == QLatin1Char('B')) line3 += QStringLiteral(" 보험");
    else if (letter == QLatin1Char('C')) line3 += QStringLiteral(" 보호");
    if (ext.endsWith(QLatin1Char('1'))) line3 += QStringLiteral("입원");
    else if (ext.endsWith(QLatin1Char('2'))) line3 += QStringLiteral("외래");
    line3 += typeText;
  }
  return {sender, QStringLiteral("NULL"), line3};
}

// Claim_Handover deletes files in this folder, so an unset folder or a bare drive gives an empty
// result and a message.
QString Handover_SendFolder(QString* message) {
  QString s = Setting_EdiFolder();
  while (s.endsWith(QLatin1Char('\\')) || s.endsWith(QLatin1Char('/'))) s.chop(1);
  // Trailing separators are already gone here, so a setting of "C:\" arrives as "C:" and is
  // caught.
  static const QRegularExpression driveRoot(QStringLiteral("^[A-Za-z]:$"));
  if (s.isEmpty() || driveRoot.match(s).hasMatch()) {
    if (message)
      *message = Setting_EdiFolder().isEmpty()
                     ? QStringLiteral("EDI 송신 폴더(설정 268)가 설정되어 있지 않습니다. 설정을 확인하십시오.")
                     : QStringLiteral("EDI 송신 폴더(설정 268)가 드라이브의 최상위 폴더(") + Setting_EdiFolder() +
                           QStringLiteral(")입니다. 그 폴더는 비울 수 없으니 설정을 확인하십시오.");
    return QString();
  }
  return s;
}

bool Claim_Handover(const QString& fileName, const QString& yearText, const QString& monthText, QString* message) {
  if (Trim(fileName).isEmpty()) return true;  // no selection: nothing is touched
  HandoverSource src;
  src.folder = Folder42();
  src.copies = Handover_Copies(Trim(fileName));
  src.medlog = Handover_Medlog(Trim(fileName), yearText, monthText);
  src.names = Handover_Names(Setting_InstitutionNo());
  return Claim_Handover(src, message);
}

bool Claim_Handover(const HandoverSource& source, QString* message) {
  if (source.copies.isEmpty()) return true;
  QString send = source.sendFolder;
  if (send.isEmpty()) send = Handover_SendFolder(message);
  while (send.endsWith(QLatin1Char('\\'))) send.chop(1);
  if (send.isEmpty()) return false;
  if (!QDir(Path_Local(send)).exists()) {
    if (message) *message = QStringLiteral("EDI 송신 폴더가 없습니다.\n\n경로 : ") + send;
    return false;
  }
  const QString folder = source.folder;
  const QString selected = In_Folder(folder, source.copies.first().first);
  // Checked before anything is removed: a stale selection leaves the previous hand-over in the
  // send folder untouched.
  if (folder.isEmpty() || !File_Exists(selected)) {
    if (message) *message = QStringLiteral("선택한 청구 파일이 없습니다. 목록을 다시 불러오십시오.\n\n경로 : ") + selected;
    return false;
  }

  // Only the names an earlier hand-over left: other files of the folder belong to the client.
  for (const QString& name : source.names) {
    const QString local = Path_Local(In_Folder(send, name));
    if (QFile::exists(local)) QFile::remove(local);
  }
  QStringList failed;
  for (const auto& [src, dst] : source.copies) {
    const QString to = Path_Local(In_Folder(send, dst));
    // QFile::copy does not overwrite, so a target that still exists would make the copy fail.
    if (QFile::exists(to)) QFile::remove(to);
    if (!QFile::copy(Path_Local(In_Folder(folder, src)), to)) failed << src + QStringLiteral(" -> ") + dst;
  }
  // All pairs are tried first, so the message lists each failure. medlog.enc was cleared above if
  // it is among source.names, and it is not written again here.
  if (!failed.isEmpty()) {
    if (message) *message = QStringLiteral("청구 파일을 송신 폴더에 복사하지 못했습니다.\n\n") + failed.join(QLatin1Char('\n'));
    return false;
  }
  if (!ClaimFile_Put(Path_Local(In_Folder(send, QStringLiteral("medlog.enc"))), source.medlog)) {
    if (message) *message = QStringLiteral("송신 목록(medlog.enc)을 쓰지 못했습니다.\n\n경로 : ") + In_Folder(send, QStringLiteral("medlog.enc"));
    return false;
  }
  if (source.startConversion) {
    // a claim left unconverted in the send folder is never sent: the missing client is named
    const QString bin = EdiClient_BinFolder(send);
    if (!Edi_Client().Present(bin, QStringLiteral("sndmap.exe"))) {
      if (message) *message = QStringLiteral("EDI 변환 프로그램이 없습니다. 청구 파일은 송신 폴더에 있습니다.\n\n경로 : ") + bin + QStringLiteral("sndmap.exe");
      return false;
    }
    // A result of 0 counts as not started. The claim files and medlog.enc stay in the send folder,
    // though false is returned.
    if (Edi_Client().Start(bin, QStringLiteral("sndmap.exe"), {}) == 0) {
      if (message) *message = QStringLiteral("EDI 변환 프로그램을 실행할 수 없습니다.\n\n경로 : ") + bin + QStringLiteral("sndmap.exe");
      return false;
    }
  }
  return true;
}

// Returns 0 when the program file is missing. The arguments go by position, so the optional file
// path comes last and is left out when no file is chosen or no claim folder is set.
qint64 TarvEye_Start(const QString& tab, const QString& yearText, const QString& monthText, const QString& ediFile) {
  if (!File_Exists(kTarvEyeExe)) return 0;
  QStringList args{tab, yearText, monthText};
  if (!Trim(ediFile).isEmpty() && !Folder42().isEmpty()) args << In_Folder(Folder42(), Trim(ediFile));
  return Outside_Start(kTarvEyeExe, args);
}

QString TarvEye_Missing() {
  return QStringLiteral("청구파일 보기 프로그램을 시작하지 못했습니다.\n\n경로 : ") + kTarvEyeExe;
}

}  // namespace qel
