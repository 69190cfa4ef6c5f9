// Write paths under two desks and kill -9: a path's test names one save (run in a child process, logging
// what it was told) and how to check a stored record; the harness runs two desks at once or kills one
// desk again and again on its progress, and counts what was lost, doubled, overwritten or half-written.
//
// A desk's log has one line a step: "start k" before save k, then "ok <key> k" when the save said it was
// stored under key, or "refused k" when it was refused and told; a save that logs neither (and was not
// killed) is counted as untold. Keys are the path's own (a receipt number, a row key). Desks wait for
// each other's locks as long as the programs do (`Write_Path::busy_ms`). A desk or a loop that makes no
// progress within the path's bound (`Write_Path::stall_ms`) fails the test with a message naming the path
// (`Write_Path::name`) instead of hanging it.
#pragma once
#include <gtest/gtest.h>

#include <QByteArray>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QString>
#include <QStringList>
#include <QThreadPool>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <random>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "core/record_store.h"
#include "platform/db/database.h"
#include "tests/support/kill_loop.h"

namespace qel::test {

// What a desk's save writes to its log.
class Desk_Log {
 public:
  explicit Desk_Log(QFile& f) : f_(f) {}
  void Start(int k) { Line("start " + QByteArray::number(k)); }
  void Ok(const QString& key, int k) { Line("ok " + key.toUtf8() + ' ' + QByteArray::number(k)); }
  void Refused(int k) { Line("refused " + QByteArray::number(k)); }

 private:
  void Line(const QByteArray& l) {
    f_.write(l + '\n');
    f_.flush();
  }
  QFile& f_;
};

// One acknowledged save as the parent finds it.
enum class Held { Whole, Lost, Overwritten };

struct Write_Path {
  // Save k of desk (1 or 2) in the child: logs start, then ok or refused. Dialogs are the caller's
  // (a Dialog_Script made inside, so nobody waits at the desk).
  std::function<void(Desk_Log&, int desk, int k)> save;
  // In the parent: is the record acknowledged under key for save k of desk still its own and whole?
  std::function<Held(const QString& key, int desk, int k)> check;
  // In the parent, after every desk ended: records stored more than once, half-written records (both
  // optional, 0 when not given). Called once a run.
  std::function<int()> doubled;
  std::function<int()> half;
  // Before a child starts: the parent's open databases closed, so that the child opens its own, and the
  // parent's pooled threads ended: a child has none of them, and work it handed to one (Qt's drawing of
  // an image does) would wait for ever.
  std::function<void()> before_child = [] {
    Data_CloseAll();
    QThreadPool::globalInstance()->waitForDone();
  };
  // A desk's wait for another's lock: the programs' own. (The test main's short wait suits one process;
  // two desks with it refuse saves that a workstation would simply have waited for.)
  int busy_ms = 5000;
  // What a failure of the harness names the path by.
  QString name = QStringLiteral("write path");
  // The bound on progress: a desk whose start or one save takes longer ends (SIGALRM), and a killed desk
  // whose log gains no line for twice as long is ended by the loop; either fails the test.
  int stall_ms = 60000;
};

struct Race_Tally {
  int acknowledged = 0, refused = 0, lost = 0, overwritten = 0, doubled = 0, half = 0;
  int kills = 0, ended_first = 0;  // kill loops: kills made, children that ended before the kill
  // Saves of a desk that was not killed that logged their start and then neither ok nor refused: a save
  // that ended without telling its outcome.
  int untold = 0;
  // Acknowledged keys that two saves were both told (one record claimed twice).
  int claimed_twice = 0;
  QString Text() const {
    return QStringLiteral("acknowledged %1, refused %2, lost %3, overwritten %4, doubled %5, half-written %6, "
                          "claimed twice %7, untold %8, kills %9 (ended first %10)")
        .arg(acknowledged)
        .arg(refused)
        .arg(lost)
        .arg(overwritten)
        .arg(doubled)
        .arg(half)
        .arg(claimed_twice)
        .arg(untold)
        .arg(kills)
        .arg(ended_first);
  }
  bool Clean() const {
    return lost == 0 && overwritten == 0 && doubled == 0 && half == 0 && claimed_twice == 0 && untold == 0;
  }
};

namespace write_race_detail {

// A desk ended by its own bound (the alarm each save sets).
inline bool Stalled(int status) { return WIFSIGNALED(status) && WTERMSIG(status) == SIGALRM; }

inline void Tell_Stall(const Write_Path& p, const QString& who) {
  ADD_FAILURE() << p.name.toStdString() << ": " << who.toStdString() << " made no progress within " << p.stall_ms
                << " ms";
}

// The desk's bound for what comes next (its start, one save): SIGALRM's default action ends it.
inline void Bound(const Write_Path& p) { alarm(unsigned(std::max(1, (p.stall_ms + 999) / 1000))); }

// A desk in a child process. With a gate (a local path), the desk waits until that file exists before
// its first save, so that two desks begin together however long the second one's start took.
inline pid_t Desk(const Write_Path& p, int desk, int from, int to, const QString& log, const QString& gate = {}) {
  if (p.before_child) p.before_child();
  QFile::remove(log);
  return Child_Start(log, [&p, desk, from, to, gate](QFile& f) {
    Db_BusyTimeoutMs = p.busy_ms;
    Bound(p);
    while (!gate.isEmpty() && !QFileInfo::exists(gate)) usleep(50);
    Desk_Log l(f);
    for (int k = from; k <= to; ++k) {
      Bound(p);
      p.save(l, desk, k);
    }
    alarm(0);
    return 0;
  });
}

// Reads a desk's log into the tally; keys of every acknowledged save are gathered into *keys. A desk
// that was not killed (whole) has an outcome after every start; one that was may end on a bare start.
inline void Read_Log(const Write_Path& p, const QString& log, int desk, Race_Tally* t, QHash<QString, int>* keys,
                     bool whole) {
  QFile f(log);
  if (!f.open(QIODevice::ReadOnly)) return;
  bool open = false;  // a start without its outcome so far
  for (const QByteArray& line : f.readAll().split('\n')) {
    const QList<QByteArray> w = line.split(' ');
    if (w.value(0) == "start") {
      t->untold += open;  // the save before ended without a word
      open = true;
    }
    if (w.value(0) == "refused") ++t->refused, open = false;
    if (w.value(0) != "ok" || w.size() < 3) continue;
    open = false;
    ++t->acknowledged;
    const QString key = QString::fromUtf8(line.mid(3, line.lastIndexOf(' ') - 3));
    if ((*keys)[key]++ > 0) ++t->claimed_twice;
    switch (p.check(key, desk, w.value(2).toInt())) {
      case Held::Whole: break;
      case Held::Lost: ++t->lost; break;
      case Held::Overwritten: ++t->overwritten; break;
    }
  }
  if (whole) t->untold += open;  // a killed desk's last save may end on its start
}

inline void Finish(const Write_Path& p, Race_Tally* t) {
  if (p.doubled) t->doubled += p.doubled();
  if (p.half) t->half += p.half();
}

inline bool Reap(const Write_Path& p, pid_t pid, const QString& who) {
  int status = 0;
  waitpid(pid, &status, 0);
  if (Stalled(status)) Tell_Stall(p, who);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace write_race_detail

// Two desks at once, each making `each` saves (desk 1 saves 1..each, desk 2 the same k); logs in dir
// (a local folder). *failed is set when a desk did not end normally.
inline Race_Tally Two_Desks(const Write_Path& p, int each, const QString& dir, bool* failed = nullptr) {
  using namespace write_race_detail;
  const QString logs[2] = {dir + "/desk1.log", dir + "/desk2.log"};
  const QString gate = dir + "/desks.go";
  QFile::remove(gate);
  const pid_t a = Desk(p, 1, 1, each, logs[0], gate);
  const pid_t b = Desk(p, 2, 1, each, logs[1], gate);
  QFile g(gate);
  const bool opened = g.open(QIODevice::WriteOnly);
  g.close();
  const bool ok = Reap(p, a, QStringLiteral("desk 1")) & Reap(p, b, QStringLiteral("desk 2")) & opened;
  if (failed) *failed = !ok;
  Race_Tally t;
  QHash<QString, int> keys;
  for (int d = 1; d <= 2; ++d) Read_Log(p, logs[d - 1], d, &t, &keys, true);
  Finish(p, &t);
  return t;
}

struct Kill_Plan {
  int kills = 30;      // desk 1 started and killed this many times
  int each = 4;        // saves a killed desk is given
  int steady = 0;      // saves of desk 2, running beside the kills the whole time (0: no second desk)
  QString journal;     // local path whose existence means a write is under way (the database's -journal)
  unsigned seed = 1;
  // A kill on progress falls after the chosen save started and up to this many further looks at the
  // desk's progress, so that kills spread over a save of many writes rather than all at its start.
  int spread = 200;
  // In the parent after each killed or ended desk, before the next starts (optional): a path whose saves
  // rewrite one record checks it here, since the next save would mend what a kill left half-written.
  // Databases it opens are closed again before the next desk starts.
  std::function<void(int kill)> after_each;
};

// Desk 1 killed again and again on its progress (half the kills when the journal exists, so in the
// middle of a write: at its first, second or third write seen, else in its last save; the rest after a random number of its
// saves started and a random spread of looks, at the latest in its last save), desk 2 saving beside it when plan.steady > 0. Every acknowledged save of both desks is
// checked, then the doubled and half-written counts are taken once. *failed is set when a desk ended
// otherwise than normally or by the kill.
inline Race_Tally Kill_Loop(const Write_Path& p, const Kill_Plan& plan, const QString& dir, bool* failed = nullptr) {
  using namespace write_race_detail;
  const QString steadyLog = dir + "/steady.log";
  std::mt19937 random(plan.seed);
  Race_Tally t;
  QHash<QString, int> keys;
  bool ok = true;
  const pid_t steady = plan.steady > 0 ? Desk(p, 2, 1, plan.steady, steadyLog) : 0;
  QStringList killedLogs;
  int next = 1;
  for (int k = 0; k < plan.kills; ++k) {
    const QString killedLog = dir + QStringLiteral("/killed%1.log").arg(k);
    killedLogs << killedLog;
    const pid_t pid = Desk(p, 1, next, next + plan.each - 1, killedLog);
    const bool onJournal = !plan.journal.isEmpty() && random() % 2 == 0;
    const int starts = 1 + int(random() % plan.each);
    const int writes = 1 + int(random() % 3);
    const int after = plan.spread > 0 ? int(random() % unsigned(plan.spread + 1)) : 0;
    int seen = 0, looks = -1;
    bool inWrite = false;
    int status = 0;
    // the loop's own bound: a desk whose log gains no line for twice the path's bound is ended
    int lines = 0;
    bool stalled = false;
    QElapsedTimer quiet;
    quiet.start();
    const bool killed = Kill_When(
        pid,
        [&] {
          const int now = Log_Lines(killedLog);
          if (now != lines) lines = now, quiet.restart();
          if (quiet.elapsed() > 2 * qint64(p.stall_ms)) return stalled = true;
          if (onJournal) {
            const bool now = QFileInfo::exists(plan.journal);
            if (now && !inWrite) ++seen;
            inWrite = now;
            // a journal too short-lived to be seen often enough: the kill falls in the desk's last save
            return (now && seen >= writes) || Log_Lines(killedLog) >= 2 * plan.each - 1;
          }
          const int logged = Log_Lines(killedLog);
          if (looks < 0 && logged >= 2 * starts - 1) looks = 0;
          // the spread counts looks, which a busy machine makes slow: once the last save has begun the kill
          // falls there rather than after the desk has ended
          return (looks >= 0 && looks++ >= after) || logged >= 2 * plan.each - 1;
        },
        &status);
    const QString who = QStringLiteral("killed desk %1").arg(k);
    if (stalled) {
      Tell_Stall(p, who);
      ok = false;
    } else if (killed) {
      ++t.kills;
    } else {
      ++t.ended_first;
      if (Stalled(status)) Tell_Stall(p, who);
      ok = ok && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    }
    if (plan.after_each) plan.after_each(k);
    next += plan.each;
  }
  ok = (!steady || Reap(p, steady, QStringLiteral("steady desk"))) && ok;
  // what a killed desk was told before its kill must hold as well
  for (const QString& l : killedLogs) Read_Log(p, l, 1, &t, &keys, false);
  if (steady) Read_Log(p, steadyLog, 2, &t, &keys, true);
  if (failed) *failed = !ok;
  Finish(p, &t);
  return t;
}

// The integrity check of a database file (local path): "ok" when whole.
inline QString Integrity(const QString& systemPath) {
  auto db = Database::Open(systemPath, Database::ReadOnly);
  return db ? db->Scalar("PRAGMA integrity_check").toString() : QStringLiteral("cannot open");
}

}  // namespace qel::test
