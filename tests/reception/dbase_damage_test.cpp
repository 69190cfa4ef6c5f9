// Damaged dBASE tables: copies of a visit-list mirror written by the suite's own mirror writer, damaged in
// their header, field descriptors and length, are read by the table reader and offered to the mirror
// writer. A damaged table is told (never read as rows, never a hang), and the mirror never writes into
// it. QEL_DBF_KEEP=<folder> keeps the damaged copies for a look with another reader.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <random>

#include "core/paths.h"
#include "platform/db/dbase_table.h"
#include "platform/ui/dialogs.h"
#include "platform/win/path_local.h"
#include "core/records/person_records.h"
#include "reception/visit_write.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace dbase_damage {

const QString kFolder = QStringLiteral("C:\\QEL\\MIRROR");
const QString kFile = kFolder + QStringLiteral("\\list.dbf");

// A mirror of `rows` visits written by the mirror writer itself.
QByteArray Mirror_Made(int rows) {
  EXPECT_TRUE(ListDbf_Create(kFolder));
  Dialog_Script quiet;
  for (int i = 0; i < rows; ++i) {
    Clear_List();
    Rec_List.code = QString::number(1001 + i);
    Rec_List.YMD = QStringLiteral("20261219");
    Rec_List.Key = Rec_List.YMD + Rec_List.code;
    Rec_List.Nm = QStringLiteral("환자%1").arg(i);
    ListDbf_Mirror(kFolder);
  }
  EXPECT_TRUE(quiet.Messages().isEmpty());
  QFile f(Path_Local(kFile));
  EXPECT_TRUE(f.open(QIODevice::ReadOnly));
  return f.readAll();
}

void Put(const QString& local, const QByteArray& bytes) {
  QFile f(local);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

quint32 U32(const QByteArray& b, int at) {
  return quint8(b[at]) | quint32(quint8(b[at + 1])) << 8 | quint32(quint8(b[at + 2])) << 16 |
         quint32(quint8(b[at + 3])) << 24;
}
void Set_U32(QByteArray& b, int at, quint32 v) {
  for (int i = 0; i < 4; ++i) b[at + i] = char(v >> (8 * i));
}

// One damaged copy of a good table, of kind k: the record count raised or lowered, the header or record
// length changed, a field's type, width or the descriptors' terminator changed, the file cut or grown.
QByteArray Damaged(const QByteArray& good, int kind, std::mt19937& random) {
  QByteArray b = good;
  const int headerLength = quint8(b[8]) | quint8(b[9]) << 8;
  const int fields = (headerLength - 33) / 32;
  const quint32 count = U32(b, 4);
  switch (kind % 8) {
    case 0: Set_U32(b, 4, count + 1 + random() % 0x00FFFFFF); break;             // more records than held
    case 1: Set_U32(b, 4, random() % count); break;                              // fewer than held
    case 2: b[8 + random() % 2] = char(random()); break;                         // header length
    case 3: b[10 + random() % 2] = char(random()); break;                        // record length
    case 4: b[32 + 32 * int(random() % fields) + 16] = char(1 + random() % 255); break;  // a field's width
    case 5: b[headerLength - 1] = char(random() % 0x0D); break;                  // terminator lost
    case 6: b.truncate(32 + int(random() % (b.size() - 33))); break;             // cut short
    case 7: b.append(QByteArray(1 + int(random() % 300), char(random()))); break;  // grown
  }
  return b == good ? QByteArray() : b;
}

class DbaseDamage : public ::testing::Test {
 protected:
  void SetUp() override {
    Create_Folders(kFolder);
    good_ = Mirror_Made(6);
  }
  TempRoot root_;
  QByteArray good_;
};

// The writer's own table reads whole with no word of damage; it is the reference of the damaged copies.
TEST_F(DbaseDamage, TheWritersTableReadsWhole) {
  QString damage = QStringLiteral("x");
  const auto t = Dbf_Read(kFile, &damage);
  ASSERT_TRUE(t);
  EXPECT_TRUE(damage.isEmpty());
  ASSERT_EQ(t->rows.size(), 6u);
  EXPECT_EQ(t->rows[5].value("key"), "202612191006");
  EXPECT_EQ(t->rows[5].value("nm"), "환자5");
  EXPECT_TRUE(ListDbf_HeaderFits(kFile));
  // a missing table is no damage
  EXPECT_FALSE(Dbf_Read(kFolder + "\\none.dbf", &damage));
  EXPECT_TRUE(damage.isEmpty());
}

// Hundreds of damaged copies: each is told by the reader, and the mirror writer refuses it with its message
// and leaves every byte as it was. None is read as rows, none hangs.
TEST_F(DbaseDamage, EveryDamagedCopyIsToldAndNeverWritten) {
  const QString keep = qEnvironmentVariable("QEL_DBF_KEEP");
  if (!keep.isEmpty()) QDir().mkpath(keep);
  std::mt19937 random(169);
  int made = 0, told = 0, readAsRows = 0, written = 0;
  for (int i = 0; i < 600; ++i) {
    const QByteArray bad = Damaged(good_, i, random);
    if (bad.isEmpty()) continue;
    ++made;
    Put(Path_Local(kFile), bad);
    if (!keep.isEmpty()) Put(keep + QStringLiteral("/damaged%1.dbf").arg(i, 3, 10, QLatin1Char('0')), bad);
    QString damage;
    if (Dbf_Read(kFile, &damage))
      ++readAsRows, ADD_FAILURE() << "copy " << i << " (kind " << i % 8 << ") read as rows";
    else if (!damage.isEmpty())
      ++told;
    Dialog_Script answers;
    Clear_List();
    Rec_List.code = QStringLiteral("2001");
    Rec_List.YMD = QStringLiteral("20261219");
    Rec_List.Key = Rec_List.YMD + Rec_List.code;
    ListDbf_Mirror(kFolder);
    QFile f(Path_Local(kFile));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    if (f.readAll() != bad) ++written, ADD_FAILURE() << "copy " << i << " (kind " << i % 8 << ") written into";
    EXPECT_EQ(answers.Messages().size(), 1) << "copy " << i;
  }
  std::printf("damaged dBASE tables: %d, told %d, read as rows %d, written into by the mirror %d\n", made, told,
              readAsRows, written);
  EXPECT_GT(made, 550);
  EXPECT_EQ(told, made);
}

// The case that passed the older check: the header counts fewer records than the file holds. The reader
// names the count, and the mirror's new row does not land on a live one.
TEST_F(DbaseDamage, FewerRecordsCountedThanHeldIsTold) {
  QByteArray bad = good_;
  Set_U32(bad, 4, 3);
  Put(Path_Local(kFile), bad);
  QString damage;
  EXPECT_FALSE(Dbf_Read(kFile, &damage));
  EXPECT_EQ(damage, QStringLiteral("레코드 수(3)가 파일 크기(%1바이트)와 맞지 않습니다").arg(bad.size()));
  EXPECT_FALSE(ListDbf_HeaderFits(kFile));
  // the end-of-file mark alone may be missing
  QByteArray noMark = good_;
  noMark.chop(1);
  ASSERT_EQ(good_.back(), char(0x1A));
  Put(Path_Local(kFile), noMark);
  EXPECT_TRUE(Dbf_Read(kFile, &damage));
  EXPECT_TRUE(damage.isEmpty());
}

}  // namespace dbase_damage
}  // namespace qel::test
