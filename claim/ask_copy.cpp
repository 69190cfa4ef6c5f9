#include "claim/ask_copy.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/paths.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "claim/claim_small.h"
#include "claim/month_check.h"
#include "core/setting_names.h"

namespace qel {

namespace {



// One copy through the backup API; the copy keeps the source's time, as a file copy would, so that an
// unchanged source is recognised at the next opening.
bool Backup_KeepTime(const QString& src, const QString& dst) {
  if (!Db_BackupCopy(src, dst)) return false;
  File_KeepTime(src, dst);
  return true;
}

}  // namespace

bool Ask_CopyFile(const QString& src, const QString& dst, const QString& failMessage, bool onlyWhenChanged) {
  for (int attempt = 1; attempt <= kAskCopyAttempts; ++attempt) {
    if (!File_Exists(src)) {
      Msg_Box(QStringLiteral("원본 파일을 찾을 수 없습니다.\n\n경로 : ") + src);
      return false;
    }
    if (onlyWhenChanged && File_SameTime(src, dst)) return true;
    const bool ok = Backup_KeepTime(src, dst);
    Pump();
    if (ok) return true;
    if (attempt == kAskCopyAttempts) break;
    // The system tried again at once, which no lock outlasts: wait a little, the window kept alive.
    QThread::msleep(static_cast<unsigned long>(std::max(Ask_CopyPauseMs, 0)));
    Pump();
  }
  if (!failMessage.isEmpty()) Msg_Box(failMessage);
  return false;
}

Ask_WorkHold::~Ask_WorkHold() {
  if (fd_ >= 0) ::close(fd_);  // the lock goes with the descriptor
}

bool Ask_WorkHold::Take(const QString& work) {
  if (fd_ >= 0) return true;
  const QString lockFile = work + QStringLiteral(".run");
  // the claim folder is made as the first copy into it would make it
  QDir().mkpath(QFileInfo(Path_Local(lockFile)).absolutePath());
  const QByteArray local = QFile::encodeName(Path_Local(lockFile));
  const int fd = ::open(local.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0660);
  if (fd < 0) {
    Msg_Box(QStringLiteral("청구 작업화일을 잡을 수 없습니다.\n경로 : ") + lockFile + QStringLiteral("\n오류설명 : ") +
            QString::fromLocal8Bit(std::strerror(errno)));
    return false;
  }
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    const int why = errno;
    ::close(fd);
    if (why == EWOULDBLOCK)
      Msg_Box(QStringLiteral("다른사용자가 사용중입니다. 잠시후에 다시하세요.\n(청구 작업화일 ") + work +
              QStringLiteral("로 청구작업이 진행중입니다.)"));
    else
      Msg_Box(QStringLiteral("청구 작업화일을 잡을 수 없습니다.\n경로 : ") + lockFile + QStringLiteral("\n오류설명 : ") +
              QString::fromLocal8Bit(std::strerror(why)));
    return false;
  }
  fd_ = fd;
  return true;
}

QString Ask_ClaimMark(int16_t claimType) {
  switch (claimType) {
    case 1: return QStringLiteral("re");
    case 2: return QStringLiteral("ad");
    case 3: return QStringLiteral("dr");
    default: return QString();
  }
}

AskFiles Ask_Files(const QString& yymm, int16_t claimType) {
  const QString ask = Setting_ClaimDb(), folder = Setting_ClaimFolder();
  AskFiles f;
  f.general = ask + yymm + QStringLiteral(".mdb");
  f.typeDb = ask + Ask_ClaimMark(claimType) + yymm + QStringLiteral(".mdb");
  f.templ = ask + QStringLiteral(".mdb");
  f.work = folder + QStringLiteral("\\ask") + yymm + QStringLiteral(".mdb");
  f.chart = Setting_ChartDb() + yymm + QStringLiteral(".mdb");
  f.chartCopy = folder + QStringLiteral("\\ch") + yymm + QStringLiteral(".mdb");
  f.ps = Setting_PrescriptionDb() + yymm + QStringLiteral(".mdb");
  f.psCopy = folder + QStringLiteral("\\ps") + yymm + QStringLiteral(".mdb");
  f.daysFile = ask + yymm + QStringLiteral(".txt");
  return f;
}

bool Ask_EarlierDays(const QString& yymm, const QString& chartNo, int category, int* days, QString* error) {
  *days = 0;
  for (const int16_t type : {int16_t(0), int16_t(3)}) {
    const QString path = Ask_Files(yymm, type).typeDb;
    if (!File_Exists(path)) continue;
    DbError e;
    auto db = Database::Open(path, Database::ReadOnly, &e);
    const QVariant sum =
        db ? db->Scalar(QStringLiteral("SELECT coalesce(sum(tn4), 0) FROM ask_head WHERE trim(code) = ? AND Johap_Bun = ?"),
                        {Trim(chartNo), category}, &e)
           : QVariant();
    if (!db || e.Failed()) {
      if (error) *error = path + QStringLiteral(": ") + e.text;
      return false;
    }
    *days += sum.toInt();
  }
  return true;
}

bool Ask_SourceCopy(const QString& yymm, int16_t claimType) {
  const AskFiles f = Ask_Files(yymm, claimType);
  if (claimType != 0 && !File_Exists(f.general)) {
    Msg_Box(yymm + QStringLiteral(" 해당 월에 마스터화일을 작성하신적이 없습니다."));
    return false;
  }

  // The work copy: kept while it is the claim database of the type as last copied. A workstation
  // without a work copy starts from the claim database of the type when there is one (from the
  // template its copy-back would drop the statements stored by other workstations), else from the
  // template.
  const QString busy = QStringLiteral("다른사용자가 사용중입니다. 잠시후에 다시하세요.");
  if (!(File_Exists(f.typeDb) && File_Exists(f.work) && File_SameTime(f.typeDb, f.work))) {
    const QString from = File_Exists(f.typeDb) ? f.typeDb : f.templ;
    if (!Ask_CopyFile(from, f.work, busy, false)) return false;
  }
  Ask_WorkDb = f.work;
  Pump();

  if (!Ask_ChartCopy(f, QStringLiteral("청구전용 디렉토리가 없거나 청구용 챠트자료화일이 없습니다."))) return false;
  Pump();

  const QString folder = Setting_ClaimFolder();
  const struct {
    QString src, dst;
    const char* message;
  } masters[] = {
      {Db_Medi + QStringLiteral(".mdb"), folder + QStringLiteral("\\medi.mdb"),
       "청구전용 디렉토리가 없거나 청구용 수가자료화일이 없습니다."},
      {Db_Dis + QStringLiteral(".mdb"), folder + QStringLiteral("\\dis.mdb"),
       "청구전용 디렉토리가 없거나 청구용 병명자료화일이 없습니다."},
      {Db_Johap + QStringLiteral(".mdb"), folder + QStringLiteral("\\johap.mdb"),
       "청구전용 디렉토리가 없거나 청구용 조합자료화일이 없습니다."},
      {Db_Person + QStringLiteral(".mdb"), folder + QStringLiteral("\\person.mdb"),
       "청구전용 디렉토리가 없거나 청구용 신상자료화일이 없습니다."},
  };
  for (const auto& m : masters) {
    if (!Ask_CopyFile(m.src, m.dst, QString::fromUtf8(m.message), true)) return false;
    Pump();
  }

  // A month without outside prescriptions has no prescription database: no failure.
  Kill_IfExists(f.psCopy);
  if (File_Exists(f.ps)) {
    if (!Ask_CopyFile(f.ps, f.psCopy, QStringLiteral("청구전용 디렉토리가 없거나 청구용 처방전자료가 없습니다."), false))
      return false;
    Pump();
  }
  return true;
}

}  // namespace qel
