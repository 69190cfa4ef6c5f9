// The two insurer answer fields whose width the stores and the answers must agree on, written by the
// windows' own writers and read back with the sqlite3 program as any other reader of the file would:
// the medical-aid confirmation number (23 characters; the claim's MT019 line takes only 23) and the
// workplace symbol of the eligibility answer (11 in both result tables).
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QProcess>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "services/insurer/frm_new_nhic.h"
#include "services/insurer/medaid_forms.h"
#include "services/insurer/medaid_ws.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

// One value of the file, by the sqlite3 program.
QString Sqlite(const QString& file, const QString& sql) {
  QProcess p;
  p.start("sqlite3", {file, sql});
  if (!p.waitForFinished(30000)) return "(sqlite3 did not answer)";
  return QString::fromUtf8(p.readAllStandardOutput()).trimmed();
}

// The size a column is declared with ("TEXT(23) ..." gives 23).
int Declared(const QString& file, const QString& table, const QString& column) {
  const QString type = Sqlite(file, "SELECT type FROM pragma_table_info('" + table + "') WHERE name = '" + column + "'");
  return type.section('(', 1).section(')', 0, 0).toInt();
}

const QString kNumber = "12345678ABCDEFGH1XYZ123";  // 23 characters, as the ARS entry builds them

class InsurerWidths : public ::testing::Test {
 public:
  void SetUp() override {
    root_ = std::make_unique<TempRoot>();
    Setup_Ary.Clear();
    Db_Folder = "C:\\QEL\\DB";
  }
  void TearDown() override {
    Db_Folder.clear();
    Setup_Ary.Clear();
    root_.reset();
  }
  QString M3() const { return root_->Local("C:\\QEL\\DB\\M3Approval.mdb"); }
  std::unique_ptr<TempRoot> root_;
};

// A new installation's table, and one made before with the number at 20, both hold the whole number
// the approval window stores; the widening keeps the rows' values.
TEST_F(InsurerWidths, TheConfirmationNumberIsKeptWholeInANewAndAWidenedFile) {
  DbError e;
  ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M3Approval, "C:\\QEL\\DB\\M3Approval", &e)) << e.text.toStdString();
  ASSERT_TRUE(M3Approval_Store({{"Key", "10020261216"}, {"code", "100"}, {"YMD", "20261216"}, {"Ret_cfhcCfrNo", kNumber}},
                               &e))
      << e.text.toStdString();
  EXPECT_EQ(Sqlite(M3(), "SELECT Ret_cfhcCfrNo FROM M3Approval"), kNumber);
  EXPECT_GE(Declared(M3(), "M3Approval", "Ret_cfhcCfrNo"), 23);

  // a file of the earlier width, with an approval in it
  QFile::remove(M3());
  {
    auto db = Database::Open("C:\\QEL\\DB\\M3Approval.mdb", Database::Create);
    ASSERT_TRUE(db->Exec("CREATE TABLE M3Approval (Key TEXT(23), code TEXT(15), YMD TEXT(8), "
                         "Ret_cfhcCfrNo TEXT(20) COLLATE RTRIM DEFAULT ' ', Tjcode TEXT(4), sujinjaJuminNm TEXT(40), "
                         "protAdminSym TEXT(11))"));
    ASSERT_TRUE(db->Exec("INSERT INTO M3Approval (Key, code, YMD, Ret_cfhcCfrNo, Tjcode, sujinjaJuminNm) VALUES "
                         "('10020261215', '100', '20261215', 'S202612150001', 'B005', '홍길동')"));
  }
  ASSERT_TRUE(M3Approval_Widen("C:\\QEL\\DB\\M3Approval"));
  EXPECT_EQ(Declared(M3(), "M3Approval", "Ret_cfhcCfrNo"), 23);
  EXPECT_EQ(Sqlite(M3(), "SELECT Ret_cfhcCfrNo || '|' || Tjcode || '|' || sujinjaJuminNm FROM M3Approval"),
            "S202612150001|B005|홍길동");
  EXPECT_TRUE(QFileInfo::exists(root_->Local("C:\\QEL\\DB\\M3Approval_Old.mdb")));
  ASSERT_TRUE(M3Approval_Store({{"Key", "10020261216"}, {"code", "100"}, {"YMD", "20261216"}, {"Ret_cfhcCfrNo", kNumber}},
                               &e))
      << e.text.toStdString();
  EXPECT_EQ(Sqlite(M3(), "SELECT Ret_cfhcCfrNo FROM M3Approval WHERE YMD = '20261216'"), kNumber);
  // widened once: a second start changes nothing
  const QString before = Sqlite(M3(), "SELECT sql FROM sqlite_master WHERE name = 'M3Approval'");
  ASSERT_TRUE(M3Approval_Widen("C:\\QEL\\DB\\M3Approval"));
  EXPECT_EQ(Sqlite(M3(), "SELECT sql FROM sqlite_master WHERE name = 'M3Approval'"), before);
}

// The eligibility answer's workplace symbol goes into the day's file at 11, its names at 40: a longer
// one is refused with the answer, naming the field; one of 11 digits is stored whole.
TEST_F(InsurerWidths, TheWorkplaceSymbolIsHeldToTheDaysFileWidth) {
  DbError e;
  ASSERT_TRUE(InsurerResult_Create(SchemaFamily::M2Result, "C:\\QEL\\DB\\M2Result", &e)) << e.text.toStdString();
  MedAid_QualifyRec a;
  a.sujinjaJuminNo = "8005201234567";
  a.sujinjaJuminNm = "홍길동";
  a.sedaejuNm = "홍길동";
  a.ykiho = "12345678";
  a.qlfType = "7";
  a.qlfChwidukDt = "20260101";
  a.sbrdnType = "M001";
  for (const char* symbol : {"116800000001", "116800000000001"}) {
    SCOPED_TRACE(symbol);
    a.protAdminSym = symbol;
    const QString damage = M1_AnswerDamage(a, false);
    EXPECT_TRUE(damage.contains(QString("조합기호(%1)가 11자리 이내의 숫자가 아니어서").arg(symbol))) << damage.toStdString();
  }
  a.protAdminSym = "11680000001";
  // the names go into the day's file at 40 bytes: 21 syllables are 42
  const QString longName = QString("가").repeated(21);
  for (QString* name : {&a.sujinjaJuminNm, &a.sedaejuNm}) {
    const QString kept = *name;
    *name = longName;
    EXPECT_TRUE(M1_AnswerDamage(a, false).contains("40바이트 이내의 글자가 아니어서")) << M1_AnswerDamage(a, false).toStdString();
    *name = kept;
  }
  ASSERT_EQ(M1_AnswerDamage(a, false), "");
  ASSERT_TRUE(M2Result_Save(a, "20261216", a.sujinjaJuminNo, &e)) << e.text.toStdString();
  const QString m2 = root_->Local("C:\\QEL\\DB\\M2Result.mdb");
  EXPECT_EQ(Sqlite(m2, "SELECT protAdminSym FROM M2Result"), "11680000001");
  EXPECT_EQ(Declared(m2, "M2Result", "protAdminSym"), 11);
}

}  // namespace
}  // namespace qel::test
