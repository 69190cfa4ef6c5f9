// The two joint writes (Save_Joint with the caller's own steps, Joint_Transact) over one table of cases:
// whatever one does with a set of files (missing, held, given twice, not a database, more than a
// connection can attach), the other does too, and each tells the failing file in its own way.
#include <QElapsedTimer>
#include <QFileInfo>
#include <algorithm>
#include <cstdio>
#include <set>

#include "core/joint_write.h"
#include "tests/core/records_fixture.h"

namespace qel {
namespace {

using test::RecordsTest;

// What a set of files is made of, file by file.
enum class FileKind { Ok, Missing, Held, NoTable, NotDb };

struct JointCase {
  const char* name;
  std::vector<int> files;               // the files given, in order (an index names one file)
  std::vector<std::pair<int, FileKind>> made;  // files that are not plain (Ok) ones
  int quietAt = -1;                     // the step that abandons the write without a word
  bool committed = false;
  int failed = -1;                      // the position of the file told as failing
  int code = 0;                         // the failure's code
  bool runFails = false;                // the failure is in a step: Joint_Transact names its first file
};

// What a joint write did, by either of the two.
struct JointOutcome {
  bool committed = false;
  bool quiet = false;
  int failed = -1;  // position in the files given of the file told, -1 none
  DbError err;
  QStringList messages;
};

class JointWriteTest : public RecordsTest {
 public:
  QString File(const QString& api, const char* c, int n) const {
    return QStringLiteral("c:\\qel\\db\\%1\\%2\\F%3.mdb").arg(api, QString::fromLatin1(c)).arg(n);
  }

  // The files of a case for one of the two writes, each in the state the case names.
  QStringList Make(const JointCase& c, const QString& api) {
    QStringList paths;
    std::set<int> done;
    for (int f : c.files) {
      const QString path = File(api, c.name, f);
      paths << path;
      if (!done.insert(f).second) continue;
      FileKind kind = FileKind::Ok;
      for (const auto& [n, k] : c.made)
        if (n == f) kind = k;
      if (kind == FileKind::Missing) continue;
      if (kind == FileKind::NotDb) {
        root_->WriteFile(path, QByteArray(4096, 'x'));
        continue;
      }
      DbError e;
      auto db = Database::Open(path, Database::Create, &e);
      EXPECT_TRUE(db) << e.text.toStdString();
      if (!db) continue;
      if (kind != FileKind::NoTable) EXPECT_TRUE(db->Exec("CREATE TABLE t (k TEXT, v TEXT)", {}, &e)) << e.text.toStdString();
      if (kind == FileKind::Held) {
        EXPECT_TRUE(db->Begin(&e));
        held_.push_back(std::move(db));
      }
    }
    return paths;
  }

  // The rows each distinct file holds after the write (-1: no such file or table).
  std::vector<int> Rows(const QStringList& paths) {
    std::vector<int> out;
    for (const QString& p : paths) {
      if (!QFileInfo::exists(root_->Local(p))) {
        out.push_back(-1);
        continue;
      }
      auto db = Database::Open(p, Database::ReadOnly);
      const QVariant n = db ? db->Scalar("SELECT count(*) FROM t") : QVariant();
      out.push_back(n.isValid() ? n.toInt() : -1);
    }
    return out;
  }

  static QString Insert(const QString& schema, int step) {
    return QStringLiteral("INSERT INTO %1.t (k, v) VALUES ('s%2', 'row')").arg(schema).arg(step);
  }

  JointOutcome Via_Transact(const JointCase& c, const QStringList& paths) {
    JointOutcome o;
    const int before = int(Messages().size());
    QString failedPath;
    o.committed = Joint_Transact(
        paths,
        [&](Database& db, const QStringList& schemas, DbError* err) {
          for (int i = 0; i < paths.size(); ++i) {
            if (i == c.quietAt) return false;
            if (!db.Exec(Insert(schemas[i], i), {}, err)) return false;
          }
          return true;
        },
        &o.err, &failedPath);
    o.quiet = !o.committed && !o.err.Failed();
    if (!o.committed && !o.quiet) o.failed = int(paths.indexOf(failedPath));
    o.messages = Messages().mid(before);
    return o;
  }

  JointOutcome Via_Save(const JointCase& c, const QStringList& paths) {
    JointOutcome o;
    const int before = int(Messages().size());
    std::vector<JointStep> steps;
    for (int i = 0; i < paths.size(); ++i) {
      JointStep s;
      s.path = paths[i];
      s.run = [&c, i](Database& db, const QString& schema, DbError* err) {
        return i != c.quietAt && db.Exec(Insert(schema, i), {}, err);
      };
      steps.push_back(std::move(s));
    }
    const int16_t r = Save_Joint(steps);
    o.committed = r == 0;
    o.quiet = r == -1;
    o.err = Data_Err;
    o.messages = Messages().mid(before);
    // the message names the file first: "데이타베이스 : <file>\r\n..."
    if (r == 9 && !o.messages.isEmpty()) {
      const QString m = o.messages.last();
      const QString head = QStringLiteral("데이타베이스 : ");
      if (m.startsWith(head)) o.failed = int(paths.indexOf(m.mid(head.size()).section("\r\n", 0, 0)));
    }
    return o;
  }

  std::vector<std::unique_ptr<Database>> held_;
};

const JointCase kCases[] = {
    {"two", {0, 1}, {}, -1, true},
    {"five", {0, 1, 2, 3, 4}, {}, -1, true},
    {"twice", {0, 1, 0}, {}, -1, true},
    {"firstMissing", {0, 1}, {{0, FileKind::Missing}}, -1, false, 0, 14},
    {"laterMissing", {0, 1, 2}, {{2, FileKind::Missing}}, -1, false, 2, 14},
    {"held", {0, 1, 2}, {{1, FileKind::Held}}, -1, false, 1, 5},
    {"noTable", {0, 1}, {{1, FileKind::NoTable}}, -1, false, 1, 1, true},
    {"notDb", {0, 1}, {{1, FileKind::NotDb}}, -1, false, 1, 26},
    {"quiet", {0, 1, 2}, {}, 1, false},
    {"eleven", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}, {}, -1, true},
    {"elevenGivenTwelve", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 3}, {}, -1, true},
    {"twelve", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, {}, -1, false, 11, 1},
};

TEST_F(JointWriteTest, BothJointWritesDoTheSameWithEverySetOfFiles) {
  for (const JointCase& c : kCases) {
    SCOPED_TRACE(c.name);
    const QStringList tPaths = Make(c, "jt");
    const QStringList sPaths = Make(c, "sj");
    const JointOutcome t = Via_Transact(c, tPaths);
    const JointOutcome s = Via_Save(c, sPaths);
    held_.clear();

    for (const JointOutcome* o : {&t, &s}) {
      const bool isSave = o == &s;
      SCOPED_TRACE(isSave ? "Save_Joint" : "Joint_Transact");
      EXPECT_EQ(o->committed, c.committed) << o->err.text.toStdString();
      EXPECT_EQ(o->quiet, c.quietAt >= 0);
      EXPECT_EQ(o->err.code, c.code) << o->err.text.toStdString();
      const int failed = c.runFails && !isSave ? 0 : c.failed;
      EXPECT_EQ(o->failed, failed);
      // Save_Joint tells a failure, once; Joint_Transact never shows anything
      EXPECT_EQ(o->messages.size(), isSave && c.failed >= 0 ? 1 : 0) << o->messages.join("|").toStdString();
    }
    // the two tell the same failure in the same words (file names aside)
    EXPECT_EQ(QString(t.err.text).replace("\\jt\\", "\\").toStdString(),
              QString(s.err.text).replace("\\sj\\", "\\").toStdString());
    // Joint_Transact leaves no file beside its files (its journals go at each commit)
    for (const QString& path : tPaths) EXPECT_FALSE(QFileInfo::exists(root_->Local(path) + "-journal")) << path.toStdString();
    // a file told missing is named as the caller gave it
    if (c.code == 14) EXPECT_TRUE(t.err.text.endsWith(tPaths[c.failed])) << t.err.text.toStdString();

    // all or nothing, and no file made
    for (const QStringList* paths : {&tPaths, &sPaths}) {
      std::vector<int> want;
      for (int i = 0; i < paths->size(); ++i) {
        FileKind kind = FileKind::Ok;
        for (const auto& [n, k] : c.made)
          if (n == c.files[size_t(i)]) kind = k;
        const int given = int(std::count(c.files.begin(), c.files.end(), c.files[size_t(i)]));
        want.push_back(kind == FileKind::Missing || kind == FileKind::NoTable || kind == FileKind::NotDb ? -1
                       : c.committed                                                       ? given
                                                                                           : 0);
      }
      EXPECT_EQ(Rows(*paths), want) << (paths == &tPaths ? "Joint_Transact" : "Save_Joint");
    }
  }
}

// More files than a connection can attach are told in Korean, naming the first that does not fit,
// by both (Save_Joint in its message).
TEST_F(JointWriteTest, TooManyFilesAreToldNamingTheFirstThatDoesNotFit) {
  const JointCase c = kCases[std::size(kCases) - 1];
  const QString told = QStringLiteral("한 번에 함께 저장할 수 있는 파일은 11개까지입니다: ");
  const QStringList tPaths = Make(c, "jt");
  const JointOutcome t = Via_Transact(c, tPaths);
  EXPECT_FALSE(t.committed);
  EXPECT_EQ(t.err.text.toStdString(), (told + tPaths[11]).toStdString());
  const QStringList sPaths = Make(c, "sj");
  const JointOutcome s = Via_Save(c, sPaths);
  ASSERT_EQ(s.messages.size(), 1);
  EXPECT_TRUE(s.messages[0].startsWith(QStringLiteral("데이타베이스 : ") + sPaths[11])) << s.messages[0].toStdString();
  EXPECT_TRUE(s.messages[0].contains(told + sPaths[11])) << s.messages[0].toStdString();
}

// The cost of one joint write of 2 and of 5 files, by each of the two (printed, not held to a bound:
// the machine's load decides it).
TEST_F(JointWriteTest, TimeOfAJointWrite) {
  const int writes = qEnvironmentVariableIntValue("QEL_JOINT_WRITES") > 0 ? qEnvironmentVariableIntValue("QEL_JOINT_WRITES")
                                                                            : 100;
  for (const int n : {2, 5}) {
    JointCase c{n == 2 ? "time2" : "time5", {}, {}, -1, true};
    for (int i = 0; i < n; ++i) c.files.push_back(i);
    const QStringList tPaths = Make(c, "jt");
    const QStringList sPaths = Make(c, "sj");
    QElapsedTimer clock;
    clock.start();
    for (int i = 0; i < writes; ++i) ASSERT_TRUE(Via_Transact(c, tPaths).committed);
    const double tMs = double(clock.nsecsElapsed()) / 1e6 / writes;
    clock.restart();
    for (int i = 0; i < writes; ++i) ASSERT_TRUE(Via_Save(c, sPaths).committed);
    const double sMs = double(clock.nsecsElapsed()) / 1e6 / writes;
    std::printf("joint write of %d files (%d writes): Joint_Transact %.3f ms, Save_Joint %.3f ms\n", n, writes, tMs, sMs);
    EXPECT_EQ(Rows(tPaths), std::vector<int>(size_t(n), writes));
  }
}

}  // namespace
}  // namespace qel
