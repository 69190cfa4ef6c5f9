// A temporary QEL_ROOT for one test: the install folder c:\qel, the data folder c:\qel\db
// and, on request, the demo clinic's settings and code tables. Removed after the test.
#pragma once
#include <QString>
#include <QTemporaryDir>

namespace qel::test {

class TempRoot {
 public:
  // withDemo: create the demo clinic (settings database and code tables) in the root.
  explicit TempRoot(bool withDemo = false);
  ~TempRoot();
  QString Root() const { return dir_.path(); }
  // Local path of a system path inside this root ("c:\qel\setup.mdb").
  QString Local(const QString& systemPath) const;
  // Writes a text file (UTF-8) at a system path, creating folders.
  void WriteFile(const QString& systemPath, const QByteArray& bytes) const;

 private:
  QTemporaryDir dir_;
};

}  // namespace qel::test
