// Raw_Print to files standing in for ports: every job kept in order, whole, from any number of programs.
#include <gtest/gtest.h>

#include <QFile>
#include <QList>
#include <sys/wait.h>

#include "platform/print/raw_print.h"
#include "tests/support/kill_loop.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace raw_print_test {

// A job of a given size, its first line naming it, ending in a form feed as a statement does.
QByteArray Job(const QByteArray& name, int size) {
  QByteArray b = name + "\r\n";
  while (b.size() < size - 1) b += char('A' + b.size() % 26);
  return b + '\f';
}

QByteArray ReadAll(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(RawPrintPortFile, MappedPortKeepsEveryJobInOrder) {
  test::TempRoot root;
  struct Case {
    const char* var;
    QList<const char*> ports;  // the same port as the callers name it, one per job
  };
  const Case cases[] = {{"QEL_LPT1", {"LPT1", "LPT1.", "lpt1:"}}, {"QEL_COM2", {"COM2", "COM2", "com2:"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.var);
    const QString file = root.Root() + "/print/" + c.var + ".prn";
    qputenv(c.var, file.toUtf8());
    QByteArray want;
    for (int i = 0; i < c.ports.size(); ++i) {
      const QByteArray job = Job("statement " + QByteArray::number(i + 1), 3226);
      QString err;
      ASSERT_TRUE(Raw_Print(c.ports[i], job, &err)) << err.toStdString();
      want += job;
    }
    const QByteArray got = ReadAll(file);
    std::printf("%s: %lld of %lld bytes of three jobs kept\n", c.var, qint64(got.size()), qint64(want.size()));
    EXPECT_EQ(got, want);
    qunsetenv(c.var);
  }
  // a file named as the port itself is one document: the next print replaces it
  QString err;
  ASSERT_TRUE(Raw_Print("FILE:c:\\qel\\print\\slip.prn", "first", &err)) << err.toStdString();
  ASSERT_TRUE(Raw_Print("FILE:c:\\qel\\print\\slip.prn", "second", &err)) << err.toStdString();
  EXPECT_EQ(ReadAll(root.Local("c:\\qel\\print\\slip.prn")), "second");
}

TEST(RawPrintPortFile, TwoProgramsAtOnceLeaveWholeJobs) {
  test::TempRoot root;
  const QString file = root.Root() + "/LPT3.prn";
  qputenv("QEL_LPT3", file.toUtf8());
  constexpr int kJobs = 50;
  constexpr int kSize = 20000;  // larger than any buffer a partial write would split at
  auto job = [](int who, int n) { return Job("desk " + QByteArray::number(who) + " job " + QByteArray::number(n), kSize); };
  pid_t pids[2];
  for (int who = 0; who < 2; ++who) {
    pids[who] = test::Child_Start(root.Root() + "/log" + QString::number(who), [&, who](QFile& log) {
      for (int n = 0; n < kJobs; ++n) {
        QString err;
        if (!Raw_Print("LPT3", job(who, n), &err)) return 1;
        log.write("sent\n");
        log.flush();
      }
      return 0;
    });
  }
  for (const pid_t pid : pids) {
    int status = -1;
    ASSERT_EQ(waitpid(pid, &status, 0), pid);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  qunsetenv("QEL_LPT3");

  const QByteArray all = ReadAll(file);
  ASSERT_EQ(all.size(), 2 * kJobs * kSize);
  int next[2] = {0, 0};
  for (qsizetype at = 0; at < all.size(); at += kSize) {
    const QByteArray piece = all.mid(at, kSize);
    const int who = piece.startsWith("desk 1 ") ? 1 : 0;
    ASSERT_EQ(piece, job(who, next[who])) << "job at byte " << at;
    ++next[who];
  }
  EXPECT_EQ(next[0], kJobs);
  EXPECT_EQ(next[1], kJobs);
}

}  // namespace raw_print_test
}  // namespace qel
