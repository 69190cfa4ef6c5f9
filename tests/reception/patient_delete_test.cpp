// The patient deletion: confirmations and password, the archive copies, the deletes per file and the
// report of what could not be deleted.
#include <gtest/gtest.h>

#include "core/paths.h"
#include "reception/patient_delete.h"
#include "tests/reception/visit_fixture.h"

namespace qel::test {
namespace {

class PatientDeleteTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(19) = "2023-11-01";
    MakePerson();
    MakeList("2023");
    MakeList("2024");
    for (const char* m : {"2311", "2402", "2403"}) MakeChart(m);
    AddPatient("1001");
    AddPatient("1002");
    for (const char* code : {"1001", "1002"}) {
      AddVisit("20231120", code, {});
      AddVisit("20240210", code, {});
      AddVisit("20240305", code, {});
      for (const char* ymd : {"20231120", "20240210", "20240305"}) AddChartRows(ymd, code);
    }
    form_.mask[0] = "1001";
    form_.mask[1] = "20240305";
    form_.text[0] = "홍길동";
  }

  static QString ChartPath(const QString& yymm) { return "C:\\QEL\\DB\\CH" + yymm + ".mdb"; }
  void MakeChart(const QString& yymm) {
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, "C:\\QEL\\DB\\CH" + yymm, &e)) << e.text.toStdString();
  }
  void MakeArchive() {
    auto db = Database::Open("C:\\QEL\\DB\\PERSOND.mdb", Database::Create);
    ASSERT_TRUE(db);
  }
  void AddPatient(const QString& code) {
    Clear_Person();
    Rec_Person.code = code;
    Rec_Person.Nm = "홍길동";
    Rec_Person.Id = "8001011234567";
    ASSERT_EQ(Save_Data(17, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    ASSERT_EQ(Save_Data(18, code, "C:\\QEL\\DB\\PERSON.mdb", 1), 0);
    Data_CloseAll();
  }
  void AddChartRows(const QString& ymd, const QString& code) {
    auto db = Database::Open(ChartPath(ymd.mid(2, 4)), Database::ReadWrite);
    ASSERT_TRUE(db);
    for (const char* t : {"dis", "present", "slip", "DisDay"})
      ASSERT_TRUE(db->Exec(QString("INSERT INTO %1 (Key, code) VALUES (?, ?)").arg(t), {ymd + code + "^01", code}));
  }
  qlonglong Rows(const QString& path, const QString& table, const QString& code) {
    return Count(path, QString("SELECT count(*) FROM %1 WHERE code = ?").arg(table), {code});
  }
  qlonglong ChartRows(const QString& yymm, const QString& table, const QString& code) {
    return Rows(ChartPath(yymm), table, code);
  }

  FakeForm form_;
};

TEST_F(PatientDeleteTest, WholeHistoryIsArchivedAndDeletedFileByFile) {
  MakeArchive();
  Setup_Ary(413) = "secret";
  form_.misu = Currency::FromWon(3000);
  script_->Answer(vbOK).Input("SECRET").Answer(vbOK).Answer(vbOK);
  const PatientDeleteResult r = Patient_Delete(form_);
  EXPECT_TRUE(r.personDeleted);
  EXPECT_TRUE(r.failedFiles.isEmpty());
  const QStringList shown = Messages();
  ASSERT_EQ(shown.size(), 4);
  EXPECT_EQ(shown[0], "챠트번호가 1001 인 홍길동님의 신상자료를 삭제합니다.\r\n\r\n[현재 미수금 - 3000]");
  EXPECT_EQ(shown[3], "삭제 완료");

  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1001"), 0);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSONsub.mdb", "personsub", "1001"), 0);
  EXPECT_EQ(Rows(ListPath("2023"), "list", "1001"), 0);
  EXPECT_EQ(Rows(ListPath("2024"), "list", "1001"), 0);
  for (const char* m : {"2311", "2402", "2403"})
    for (const char* t : {"dis", "present", "slip", "DisDay"}) EXPECT_EQ(ChartRows(m, t, "1001"), 0) << m << t;
  // the other patient is untouched
  EXPECT_EQ(Rows(ListPath("2024"), "list", "1002"), 2);
  EXPECT_EQ(ChartRows("2403", "slip", "1002"), 1);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1002"), 1);

  // the archive: the patient and its three visits, numbered across the yearly files
  const QString archive = "C:\\QEL\\DB\\PERSOND.mdb";
  EXPECT_EQ(Count(archive, "SELECT count(*) FROM person WHERE rtrim(dkey) = '20240305101112^1001' AND nm = '홍길동'"), 1);
  EXPECT_EQ(Count(archive, "SELECT count(*) FROM list WHERE dsw = 'P' AND dcomputer = 'DESK1' AND duser = ' '"), 3);
  EXPECT_EQ(Count(archive, "SELECT count(*) FROM list WHERE dkey = '20240305101112^1001^P^0003' AND ymd = '20240305'"), 1);
  EXPECT_EQ(Count(archive, "SELECT count(*) FROM list WHERE dkey = '20240305101112^1001^P^0001' AND ymd = '20231120'"), 1);
}

// A chart file that refuses its deletes keeps its rows and the patient record, and is named.
TEST_F(PatientDeleteTest, AFailedFileIsReportedAndThePatientKept) {
  {
    auto db = Database::Open(ChartPath("2402"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE DELETE ON slip BEGIN SELECT RAISE(ABORT, 'in use'); END"));
  }
  script_->Answer(vbOK).Answer(vbOK).Answer(vbOK);
  const PatientDeleteResult r = Patient_Delete(form_);
  EXPECT_FALSE(r.personDeleted);
  EXPECT_EQ(r.failedFiles, QStringList{ChartPath("2402")});
  EXPECT_TRUE(Messages().last().startsWith("다음 자료를 삭제하지 못했습니다.\r\n" + ChartPath("2402")));
  EXPECT_TRUE(Messages().last().contains("신상자료는 삭제하지 않았습니다"));
  // the whole file stays as it was; the other files are done
  EXPECT_EQ(ChartRows("2402", "dis", "1001"), 1);
  EXPECT_EQ(ChartRows("2402", "slip", "1001"), 1);
  EXPECT_EQ(ChartRows("2403", "slip", "1001"), 0);
  EXPECT_EQ(Rows(ListPath("2024"), "list", "1001"), 0);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1001"), 1);
}

// The patient and its side row go together: a side file that refuses its delete keeps the patient
// as well, and the patient file is named.
TEST_F(PatientDeleteTest, APatientIsDeletedOnlyWithItsSideRow) {
  {
    auto db = Database::Open("C:\\QEL\\DB\\PERSONsub.mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE DELETE ON personsub BEGIN SELECT RAISE(ABORT, 'in use'); END"));
  }
  script_->Answer(vbOK).Answer(vbOK).Answer(vbOK);
  const PatientDeleteResult r = Patient_Delete(form_);
  EXPECT_FALSE(r.personDeleted);
  EXPECT_EQ(r.failedFiles, QStringList{"C:\\QEL\\DB\\PERSON.mdb"});
  EXPECT_TRUE(Messages().last().contains("신상자료는 삭제하지 않았습니다"));
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1001"), 1);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSONsub.mdb", "personsub", "1001"), 1);
}

TEST_F(PatientDeleteTest, ScopesPasswordAndCancel) {
  // one month: that month's list rows and chart only
  script_->Answer(vbOK).Answer(vbCancel).Answer(vbOK).Answer(vbOK);
  Patient_Delete(form_);
  EXPECT_EQ(Messages()[2], "2024년 03월 챠트자료와 수납자료만 삭제합니다.");
  EXPECT_EQ(Rows(ListPath("2024"), "list", "1001"), 1);
  EXPECT_EQ(Count(ListPath("2024"), "SELECT count(*) FROM list WHERE code = '1001' AND ymd = '20240305'"), 0);
  EXPECT_EQ(ChartRows("2403", "slip", "1001"), 0);
  EXPECT_EQ(ChartRows("2402", "slip", "1001"), 1);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1001"), 0);

  // both scopes cancelled: the patient record only
  form_.mask[0] = "1002";
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK).Answer(vbCancel).Answer(vbCancel).Answer(vbOK);
  Patient_Delete(form_);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1002"), 0);
  EXPECT_EQ(Rows(ListPath("2024"), "list", "1002"), 2);

  // a wrong password, and a cancel at the end, delete nothing
  AddPatient("1002");
  Setup_Ary(413) = "secret";
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK).Input("guess");
  EXPECT_FALSE(Patient_Delete(form_).ran);
  EXPECT_EQ(Messages().last(), "Password가 정확하지 않습니다");
  // the typed password is never kept in the dialog log
  for (const DialogRecord& r : Dialog_Log()) EXPECT_NE(r.input, "guess");
  Setup_Ary(413) = "";
  script_ = std::make_unique<Dialog_Script>();
  script_->Answer(vbOK).Answer(vbOK).Answer(vbCancel);
  EXPECT_FALSE(Patient_Delete(form_).ran);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1002"), 1);
  EXPECT_EQ(Rows(ListPath("2023"), "list", "1002"), 1);
}

// The archive alone: nothing without the archive file; the chart's visit deletion with kind "C"; a
// write the archive refuses, tried again up to setting 553's count, then named in a warning box,
// and the deletion of that file stops.
TEST_F(PatientDeleteTest, ArchiveKindsAbsenceAndRefusedWrites) {
  const QString archive = "C:\\QEL\\DB\\PERSOND.mdb";
  int n = 0;
  EXPECT_TRUE(List_Archive_Deleted(ListPath("2024"), "1001", "20240305", "20240305", "20240401", "093015", n, "c"));
  EXPECT_TRUE(Person_Archive_Deleted("C:\\QEL\\DB\\PERSON", "1001", "20240401", "093015"));
  EXPECT_EQ(n, 0);
  EXPECT_TRUE(Messages().isEmpty());
  EXPECT_FALSE(File_Exists(archive));

  MakeArchive();
  EXPECT_TRUE(List_Archive_Deleted(ListPath("2024"), " 1001 ", "20240305", "20240305", "20240401", "093015", n, "c"));
  EXPECT_EQ(n, 1);
  EXPECT_EQ(Count(archive, "SELECT count(*) FROM list WHERE dkey = '20240401093015^1001^C^0001' AND dsw = 'C' "
                           "AND ymd = '20240305' AND duser = ' '"),
            1);

  {
    auto db = Database::Open(archive, Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER refuse BEFORE INSERT ON list BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  }
  Setup_Ary(553) = "2";
  script_->Answer(vbOK).Answer(vbOK).Answer(vbOK);
  const PatientDeleteResult r = Patient_Delete(form_);
  EXPECT_FALSE(r.personDeleted);
  EXPECT_EQ(r.failedFiles, (QStringList{ListPath("2023"), ListPath("2024")}));
  // nothing of the refused files went, nor the patient
  EXPECT_EQ(Rows(ListPath("2023"), "list", "1001"), 1);
  EXPECT_EQ(Rows(ListPath("2024"), "list", "1001"), 2);
  EXPECT_EQ(Rows("C:\\QEL\\DB\\PERSON.mdb", "person", "1001"), 1);
  // one warning per file, after the retries, naming the error and the file
  const QStringList shown = Messages();
  ASSERT_EQ(shown.size(), 6) << shown.join("|").toStdString();
  EXPECT_TRUE(shown[3].startsWith("오류번호 : ")) << shown[3].toStdString();
  EXPECT_TRUE(shown[3].contains("\r\n오류내용 : ") && shown[3].contains("disk full"));
  EXPECT_TRUE(shown[3].endsWith("\r\n(" + ListPath("2023") + ")"));
  EXPECT_EQ(n, 1);
}

}  // namespace
}  // namespace qel::test
