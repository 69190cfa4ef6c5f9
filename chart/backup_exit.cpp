/*
 * Copies the program's data files into a backup folder once the staff have agreed. Backup_Run
 * chooses the folder, from the two settings by the day or from a dialog, tries whether it can be
 * written, and passes each existing file of Backup_FileList to Backup_OneFile. A file whose time
 * already equals its copy's is skipped, which works because every new copy is given its source's
 * time. The first failure ends the run, but copies finished before it stay, and a closing message
 * gives the counts either way.
 */
#include "chart/backup_exit.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QWidget>
#include <cstdio>

#include "claim/claim_small.h"
#include "core/choice_dialogs.h"
#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "desk/cashreceipt/payment_records.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "core/setting_names.h"

namespace qel {

namespace {


// An empty folder stays empty, because callers test for that to see that no folder is set; a lone
// backslash would pass as a path.
QString With_Slash(const QString& folder) {
  if (folder.isEmpty() || folder.endsWith(QLatin1Char('\\')) || folder.endsWith(QLatin1Char('/'))) return folder;
  return folder + QLatin1Char('\\');
}

// The folder exists and a file can be made in it.
bool Backup_FolderUsable(const QString& folder) {
  const QString local = Path_Local(folder);
  const QFileInfo fi(local);
  if (!fi.isDir()) return false;
  // Opening a real file tests writing itself; permission flags alone can mislead on network and
  // NTFS folders.
  QFile probe(QDir(local).filePath(QStringLiteral(".qel_backup_probe")));
  if (!probe.open(QIODevice::WriteOnly)) return false;
  probe.close();
  probe.remove();
  return true;
}

}  // namespace

// Lists paths without looking whether the files exist; Backup_Run skips the absent ones. Dated
// files are those of today's year or month only: on 2026-03-05 a setting 30 of C:\QEL\DB\CH gives
// CH2603.mdb, and setting 28 gives a 2026 file and a SUB2026 file.
QStringList Backup_FileList(const QDate& today) {
  const QString yyyy = today.toString(QStringLiteral("yyyy"));
  const QString yymm = today.toString(QStringLiteral("yyMM"));
  const QString yyyymm = today.toString(QStringLiteral("yyyyMM"));
  QStringList out;
  auto add = [&](int code, std::initializer_list<QString> tails) {
    const QString s = Trim(Setup_Ary(code));
    // Without this an unset setting would put a bare .mdb in the list.
    if (s.isEmpty()) return;
    for (const QString& t : tails) out << s + t;
  };
  const QString mdb = QStringLiteral(".mdb");
  for (int code = 20; code <= 27; ++code) {
    add(code, {mdb});
    if (code == 26) add(code, {QStringLiteral("D.mdb")});
  }
  add(28, {yyyy + mdb, QStringLiteral("SUB") + yyyy + mdb});
  add(29, {mdb});
  add(30, {yymm + mdb});
  add(31, {mdb});
  add(32, {mdb});
  add(33, {QStringLiteral("_memo.mdb")});
  add(34, {mdb});
  add(35, {mdb});
  add(37, {mdb});
  add(38, {mdb, yyyy + mdb});
  add(39, {mdb});
  for (int code : {44, 45, 46, 49, 50, 73, 74, 75, 249}) add(code, {mdb});
  add(272, {yyyymm + mdb});
  add(350, {yymm + mdb});
  // the cash receipts' store in the receipts database's folder: the approvals, the card rows and the
  // key without which the stored identification numbers do not open
  if (!Setting_ReceiptScreenDb().isEmpty()) out << Payment_DbPath() << Payment_CardDbPath() << Payment_KeyFile();
  const QString folder = Trim(Db_Folder);
  for (const char* name : {"M3Approval.mdb", "M2Result.mdb", "Employee.mdb"})
    out << folder + QStringLiteral("\\") + QString::fromLatin1(name);
  return out;
}

// Odd days use the first folder and even days the second, so two generations alternate; after a
// 31st the 1st uses the first folder again. If the day's own folder is unset the other serves, and
// with neither set the result is empty.
QString Backup_DayFolder(const QDate& today) {
  const QString first = Setting_ExitBackupFolder1(), second = Setting_ExitBackupFolder2();
  QString folder;
  if (today.day() % 2 == 1)
    folder = first.isEmpty() ? second : first;
  else
    folder = second.isEmpty() ? first : second;
  return With_Slash(folder);
}

// True also means that the copy was already current; copied tells the two apart. Both pointers may
// be null, and err is written only on failure. Until the rename the old copy stays untouched.
bool Backup_OneFile(const QString& src, const QString& target, QString* err, bool* copied) {
  if (copied) *copied = false;
  if (File_SameTime(src, target)) return true;
  const QString localTarget = Path_Local(target);
  // the side file lies in the target folder, so that putting it in place is one rename
  const QString side = target + QStringLiteral(".~bak");
  // An interrupted run can leave a side file behind.
  QFile::remove(Path_Local(side));
  DbError e;
  bool ok = Db_BackupCopy(src, side, &e);
  // The low byte of an extended SQLite code is its primary code; 261, for instance, reduces to 5.
  if (!ok && (e.code & 0xFF) == 26 /* SQLITE_NOTADB: a plain file is copied as it is */) {
    // QFile::copy refuses to overwrite, so whatever the failed attempt left must go first.
    QFile::remove(Path_Local(side));
    ok = QFile::copy(Path_Local(src), Path_Local(side));
    if (!ok) e.text = QStringLiteral("파일을 복사할 수 없습니다: ") + src;
  }
  if (ok) {
    // The time is set before the rename, so the file appears under its final name already carrying
    // the time that the next run compares.
    File_KeepTime(src, side);
    const QByteArray from = QFile::encodeName(Path_Local(side)), to = QFile::encodeName(localTarget);
    // QFile::rename would refuse when the target exists, as it does from the second backup on;
    // POSIX rename replaces it in one step.
    ok = std::rename(from.constData(), to.constData()) == 0;
    if (!ok) e.text = QStringLiteral("파일을 바꿀 수 없습니다: ") + target;
  }
  if (!ok) {
    QFile::remove(Path_Local(side));
    if (err) *err = e.text.isEmpty() ? QStringLiteral("파일을 복사할 수 없습니다: ") + src : e.text;
    return false;
  }
  if (copied) *copied = true;
  return true;
}

// Returns the number of files copied. 0 can mean a refusal, no usable folder or nothing changed,
// and after a failure it is the count reached before it.
int Backup_Run(bool askFolder, QWidget* window) {
  if (!askFolder && Setting_ExitBackupFolder1().isEmpty() && Setting_ExitBackupFolder2().isEmpty()) return 0;
  if (Msg_Box(QStringLiteral("Backup을 할까요?"), vbYesNo, QStringLiteral("Tarvo")) != vbYes) return 0;
  const QDate today = Clock_Today();
  QString folder = Backup_DayFolder(today);
  if (askFolder) {
    FrmGetPath picker(window);
    picker.SetTitleName(QStringLiteral("백업"));
    Show_Modal(&picker);
    const QString chosen = Trim(picker.GetPathString);
    // A cancelled choice ends the run; it does not fall back to the day's folder.
    if (chosen.isEmpty()) return 0;
    folder = With_Slash(chosen);
  }
  if (folder.isEmpty()) return 0;
  // a folder that is gone or read-only is named once, before anything is touched
  if (!Backup_FolderUsable(folder)) {
    Msg_Box(QStringLiteral("백업 폴더를 찾을 수 없거나 쓸 수 없습니다.\r\n") + folder, vbExclamation, QStringLiteral("Tarvo"));
    return 0;
  }
  const QString caption = window ? window->windowTitle() : QString();
  int count = 0, current = 0;
  bool failed = false;
  for (const QString& src : Backup_FileList(today)) {
    // Keeps what follows the last backslash, so all copies lie side by side in one folder.
    const QString name = Trim(src.mid(src.lastIndexOf(QLatin1Char('\\')) + 1));
    const QString target = folder + name;
    if (window)
      window->setWindowTitle(src + QStringLiteral(" 백업중(") + src + QStringLiteral(" 에서 ") + target + QStringLiteral(" 으로)"));
    if (!File_Exists(src)) continue;
    QString err;
    bool copied = false;
    const bool ok = Backup_OneFile(src, target, &err, &copied);
    Pump();
    if (!ok) {
      Msg_Box(err, vbExclamation, QStringLiteral("Tarvo"));
      failed = true;
      break;
    }
    if (copied) ++count;
    else ++current;
  }
  // Reached after a failure too, since the loop is left by break and not by return.
  if (window) window->setWindowTitle(caption);
  // the staff see what the backup holds now, not only that it ended
  QString said = (failed ? QStringLiteral("백업을 마치지 못했습니다.") : QStringLiteral("백업을 마쳤습니다.")) +
                 QStringLiteral("\r\n") + QString::number(count) + QStringLiteral("개 파일을 복사했습니다");
  if (current > 0) said += QStringLiteral(" (바뀌지 않은 ") + QString::number(current) + QStringLiteral("개 파일은 그대로 둠)");
  said += QStringLiteral(".\r\n백업 폴더: ") + folder + QStringLiteral("\r\n(") + Path_Local(folder) + QStringLiteral(")");
  Msg_Box(said, failed ? vbExclamation : vbInformation, QStringLiteral("Tarvo"));
  return count;
}

}  // namespace qel
