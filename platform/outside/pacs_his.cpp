/*
 * Drops message files into a pick-up folder and, in the simulator, takes them out again as the
 * receiver would. PacsHisSim::Write stores the file through PacsHisFile, queues its folder and
 * name, and may start a timer; the timer or TakeAll then leads to Take, which parses the file and
 * either records and deletes it or refuses it. Pacs_His hands out one shared channel, made by the
 * factory when none is set.
 */
#include "platform/outside/pacs_his.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QTimer>

#include "platform/win/codepage.h"
#include "platform/win/path_local.h"

namespace qel {

namespace {

QString PacsHis_Local(const QString& folder, const QString& name) {
  return QDir(Path_Local(folder)).filePath(name);
}

std::unique_ptr<PacsHis>& PacsHis_Slot() {
  static std::unique_ptr<PacsHis> channel;
  return channel;
}

}  // namespace

bool PacsHisFile::Write(const QString& folder, const QString& name, const QByteArray& bytes, QString* err) {
  const QString dir = Path_Local(folder);
  QDir().mkpath(dir);
  // written whole under a side name and renamed: the imaging system never picks up half a line
  QSaveFile f(QDir(dir).filePath(name));
  // On a failed write the target keeps its former content, since only commit puts the new file in
  // place.
  if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.commit()) {
    if (err) *err = f.errorString();
    return false;
  }
  return true;
}

bool PacsHisFile::Present(const QString& folder, const QString& name) {
  return QFileInfo::exists(PacsHis_Local(folder, name));
}

PacsHisSim::PacsHisSim(int delayMs) : delay_(delayMs), alive_(std::make_shared<bool>(true)) {}

PacsHisSim::~PacsHisSim() { *alive_ = false; }

bool PacsHisSim::Write(const QString& folder, const QString& name, const QByteArray& bytes, QString* err) {
  if (!PacsHisFile::Write(folder, name, bytes, err)) return false;
  pending_.emplace_back(folder, name);
  if (delay_ >= 0) {
    // The timer may fire after the simulator is gone. Only alive_ owns the flag, so an expired
    // weak pointer means that this must not be touched.
    std::weak_ptr<bool> alive = alive_;
    QTimer::singleShot(delay_, [this, alive, folder, name] {
      if (alive.expired()) return;
      Take(folder, name);
    });
  }
  return true;
}

void PacsHisSim::TakeAll() {
  // Works on a copy because Take erases from pending_, which would invalidate the loop's
  // iterators.
  const auto all = pending_;
  for (const auto& [folder, name] : all) Take(folder, name);
}

void PacsHisSim::Take(const QString& folder, const QString& name) {
  // Removes one entry per call, before the file is read. A file written twice has two entries: the
  // first Take reads the latest bytes, the second finds no file. A refused file is not tried again
  // until it is written again.
  for (auto it = pending_.begin(); it != pending_.end(); ++it) {
    if (it->first == folder && it->second == name) {
      pending_.erase(it);
      break;
    }
  }
  const QString path = PacsHis_Local(folder, name);
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return;  // taken already (a replaced file is one message)
  const QByteArray bytes = f.readAll();
  f.close();
  PacsHisMessage m;
  QString why;
  if (!Parse(bytes, &m, &why)) {
    if (!refused_.contains(name)) refused_ << name;
    return;
  }
  m.file = name;
  taken_.push_back(m);
  QFile::remove(path);
}

bool PacsHisSim::Parse(const QByteArray& bytes, PacsHisMessage* msg, QString* why) {
  auto fail = [why](const QString& w) {
    if (why) *why = w;
    return false;
  };
  if (!bytes.endsWith("\r\n")) return fail(QStringLiteral("no CR LF at the end"));
  const QByteArray body = bytes.left(bytes.size() - 2);
  if (body.contains('\r') || body.contains('\n')) return fail(QStringLiteral("a line break inside the line"));
  const QString line = Cp949_Decode(body);
  // Encoding back must give the same bytes; a sequence that does not survive decoding is caught
  // here.
  if (Cp949_Encode(line) != body) return fail(QStringLiteral("not code page 949"));
  if (!line.endsWith(QLatin1Char('|'))) return fail(QStringLiteral("no bar at the end"));
  QStringList parts = line.split(QLatin1Char('|'));
  // "ORM|CAN|11|" with 11 fields has 14 bars and splits into 15 parts; dropping the empty last one
  // leaves 14, which is 11 + 3.
  parts.removeLast();  // after the last bar
  if (parts.size() < 3) return fail(QStringLiteral("no head"));
  bool ok = false;
  const int n = parts[2].toInt(&ok);
  if (!ok || n <= 0) return fail(QStringLiteral("no field count"));
  if (parts.size() != n + 3) return fail(QStringLiteral("%1 fields, the head says %2").arg(parts.size() - 3).arg(n));
  const QString head = parts[0] + QLatin1Char('|') + parts[1];
  static const QStringList kHeads{QStringLiteral("ORM|NEW"), QStringLiteral("ORM|CAN"), QStringLiteral("ORM|CMP"), QStringLiteral("ORU|UPD")};
  // Parallel to kHeads: index 1, "ORM|CAN", needs 11 fields. A message with that head and 26
  // fields agrees with its own count yet is refused below.
  static const int kCounts[] = {26, 11, 26, 38};
  const int k = int(kHeads.indexOf(head));
  if (k < 0) return fail(QStringLiteral("unknown head ") + head);
  if (kCounts[k] != n) return fail(QStringLiteral("wrong field count for ") + head);
  // Filled only once every check has passed; msg may be null to validate alone. The file name is
  // left to the caller.
  if (msg) {
    msg->type = parts[0];
    msg->event = parts[1];
    msg->fields = parts.mid(3);
  }
  return true;
}

PacsHis& Pacs_His() {
  auto& slot = PacsHis_Slot();
  // Pacs_His_Factory must be installed before the first use unless a channel was set; calling an
  // empty one throws.
  if (!slot) slot = Pacs_His_Factory();
  return *slot;
}

void Pacs_His_Set(std::unique_ptr<PacsHis> channel) { PacsHis_Slot() = std::move(channel); }

}  // namespace qel
