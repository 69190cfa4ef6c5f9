// An industrial-accident EDI run of the claim window: the joined writers write the .S files of each
// group with consecutive claim numbers and the group's counts in the header.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QTabWidget>
#include <memory>

#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/sanje_edi.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "core/app_build.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/claim_list.h"
#include "platform/db/database.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {
namespace sanje_run_test {


// Drives one industrial-accident EDI run through the claim window and reads back the files it
// leaves. SetUp joins the writers, loads the window, chooses the month and makes the output
// folder; the test then stores visits with Page, lists them with Row, starts the run and reads the
// results with File. Page and Row have to agree on chart and date for a listed row to have its
// visit. The hooks and Sanje_SubKind outlive a test, so TearDown puts them back.
class SanjeRun : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Sanje_Join();
    Load();
    ChooseMonth(3, 6);
    ASSERT_TRUE(Ask_SourceCopy("0805", 0));
    Setup_Ary(416) = "12345678";
    Setup_Ary(270) = "12-345-67";
    Setup_Ary(42) = kEdi;
    Sanje_SubKind = 0;
    QDir().mkpath(Path_Local(kEdi));
  }
  void TearDown() override {
    CloseWindow();
    SanjeHead_Hook = nullptr;
    Sanje_Write_Hook = nullptr;
    Sanje_SubKind = 0;
    CloseClinic();
  }
  void Row(int r, const QString& cat, const QString& chart, const QString& date) {
    Spread& L = ListRow(8, r, cat, chart, date);
    L.SetText(r, 37, date);
    L.SetText(r, 38, date);
    L.SetText(r, 39, "1");
  }
  void Page(const QString& chart, const QString& ymd) {
    // SetUp has already made the month's copy, so the slip goes into both databases; put into one
    // alone, it would be missing from the other.
    for (const QString& path : {kWork + "\\ch0805.mdb", QString("C:\\QEL\\DB\\CH0805.mdb")}) {
      auto db = Database::Open(path, Database::ReadWrite);
      ASSERT_TRUE(db);
      DbError e;
      ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                           "code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           {ymd + chart + "^01", chart, ymd, "01", 16, 0, 0, 1, 0, 0, 1, "J1", "8001011234567",
                            "환자" + chart, 1, "AA254", 1, 1},
                           &e))
          << e.text.toStdString();
    }
  }
  QStringList File(const QString& name) {
    QFile f(QDir(Path_Local(kEdi)).filePath(name));
    if (!f.open(QIODevice::ReadOnly)) return {"<missing>"};
    QStringList l = Cp949_Decode(f.readAll()).split("\r\n");
    // The piece after the last line end is empty and is dropped: "a\r\nb\r\n" gives two lines. A
    // file that cannot be opened comes back as the single line "<missing>".
    l.removeLast();
    return l;
  }
};

TEST_F(SanjeRun, EdiRunWritesTheGroupsWithConsecutiveNumbers) {
  for (const char* c : {"S1", "S2", "S3", "S4"}) Page(c, "20080502");
  Row(1, "80 산재", "S1", "20080502");
  Row(2, "80 산재", "S2", "20080502");
  Row(3, "80 산재", "S3", "20080502");
  Row(4, "81 산재", "S4", "20080502");
  // The first group takes this number and the second the next one. At the end Ask_EdiNo holds
  // 0008, the last number used and not the next free one.
  Ask_EdiNo = "0007";
  Ask_Main(*w_, 8, 4, 12, 13, 14, 15);
  QStringList files = QDir(Path_Local(kEdi)).entryList(QDir::Files);
  files.sort();
  // each visit's consultation line goes into the detail files beside the headers and general records
  // (the records themselves are the writer's tests)
  EXPECT_EQ(files, QStringList({"08050007.S10", "08050007.S11", "08050007.S13", "08050007.S14", "08050008.S20",
                                "08050008.S21", "08050008.S23", "08050008.S24"}))
      << Message().toStdString();
  const QStringList h1 = File("08050007.S10");
  ASSERT_EQ(h1.size(), 1);
  // After 0805 and 0007 comes M010, then the digits of 12-345-67, the claim month 0805 and the
  // clinic's day 080603.
  EXPECT_EQ(h1[0].left(29), "08050007M01012345670805080603");
  EXPECT_EQ(h1[0].mid(29, 19), "0000003000003000000");  // claim type, 3 statements, 3 inpatient, 0 outpatient
  EXPECT_EQ(File("08050007.S11").size(), 3);
  const QStringList h2 = File("08050008.S20");
  ASSERT_EQ(h2.size(), 1);
  // Read from one place further right than above, past the claim type: 1 statement, 0 inpatient, 1
  // outpatient.
  EXPECT_EQ(h2[0].mid(30, 18), "000001000000000001");
  const QStringList g2 = File("08050008.S21");
  ASSERT_EQ(g2.size(), 1);
  // The record carries 00004, not 00001, although it is alone in its file.
  EXPECT_TRUE(g2[0].startsWith("0805000800004M02012345672")) << g2[0].toStdString();
  EXPECT_EQ(Ask_EdiNo, "0008");
}

}  // namespace sanje_run_test
}  // namespace qel::test
