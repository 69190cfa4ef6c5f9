// The measurement and eye-exam rows: loading with today's entry row, numbering, the yearly files,
// the writes, moves and deletions of the grid edits, numbers past 99 and failed writes.
#include <gtest/gtest.h>
#include <QFile>

#include "core/paths.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/path_local.h"
#include "reception/exam_grid.h"
#include "reception/person_layouts.h"
#include "reception/side_records.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {

class ExamRecords : public ::testing::Test {
 public:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>();
    Clock_Set(QDateTime(QDate(2008, 3, 15), QTime(9, 0)));
    script_ = std::make_unique<Dialog_Script>();
    Db_LabEtc = "C:\\QEL\\DB\\LABETC";
    DbError e;
    ASSERT_TRUE(Schema_Create(SchemaFamily::LabEtc, Db_LabEtc, &e)) << e.text.toStdString();
    PersonSpread_Design(2, basic);
    PersonSpread_Design(3, eye);
    // A failed write is told once until a write succeeds: a failure an earlier test left told would
    // keep this test's first one silent, so one write succeeds first, on a grid of its own.
    Spread scratch;
    PersonSpread_Design(2, scratch);
    LabEtc_List_Load(scratch, "기", "1001");
    ExamEdit ok = Edit(scratch, true);
    ok.write = [](int, const QString&, const QString&, const QString&, bool) { return LabEtcWrite::Written; };
    scratch.SetText(1, 3, "1");
    ASSERT_EQ(ExamGrid_Change(scratch, ok, 3, 1), ExamChange::Written);
  }
  void TearDown() override {
    script_.reset();
    root_.reset();
    Setup_Ary.Clear();
    Db_LabEtc.clear();
  }
  // One stored record (file: "" the template, else the year).
  void Store(const QString& ymd, const QString& sw, int no, const QString& nm1, const QString& year = {}) {
    auto db = Database::Open(Db_LabEtc + year + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    const QString n = QStringLiteral("%1").arg(no, 2, 10, QLatin1Char('0'));
    const QString key = sw == "기" ? ymd + "1001^기^" + n : ymd + "1001^" + sw + n;
    ASSERT_TRUE(db->Exec("INSERT INTO labetc (key, code, ymd, nm, sw, no, nm1) VALUES (?, '1001', ?, '김하나', ?, ?, ?)",
                         {key, ymd, sw, n, nm1}));
  }
  // The stored keys with their first value, "key=nm1", by key.
  QStringList Stored(const QString& year = {}) {
    QStringList out;
    auto db = Database::Open(Db_LabEtc + year + ".mdb", Database::ReadOnly);
    if (!db) return out;
    Query q(*db, "SELECT key, nm1 FROM labetc ORDER BY key");
    while (q.Next()) out << q.Value(0).toString().trimmed() + "=" + q.Value(1).toString().trimmed();
    return out;
  }
  ExamEdit Edit(Spread& g, bool isBasic) {
    ExamEdit e;
    e.chartNo = "1001";
    e.visitDate = "20080315";
    e.name = "김하나";
    e.basic = isBasic;
    e.write = [&g](int r, const QString& kind, const QString& date, const QString& key, bool moved) {
      return LabEtc_Row_Write(g, r, kind, "20080315", "1001", "김하나", date, key, moved);
    };
    return e;
  }
  // Types a cell as the user does: the text, then the change.
  ExamChange Type(Spread& g, bool isBasic, int row, int col, const QString& text) {
    g.SetText(row, col, text);
    return ExamGrid_Change(g, Edit(g, isBasic), col, row);
  }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  Spread basic, eye;
};

TEST_F(ExamRecords, TodaysEntryRowIsNumberedAfterTheDaysRows) {
  // nothing stored: row 01 and pair 01/02 dated today, then fifty empty rows
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(basic.GetText(1, 1), "2008-03-15");
  EXPECT_EQ(basic.GetText(1, 23), "200803151001^기^01");
  EXPECT_EQ(basic.MaxRows(), 51);
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(eye.GetText(1, 23), "200803151001^좌01");
  EXPECT_EQ(eye.GetText(2, 23), "200803151001^우02");
  EXPECT_EQ(eye.MaxRows(), 52);

  Store("20080315", "기", 1, "170");
  Store("20080315", "기", 2, "171");
  Store("20080315", "좌", 1, "1.0");
  Store("20080315", "우", 2, "0.8");
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(basic.GetText(3, 2), "03");
  EXPECT_EQ(basic.GetText(3, 23), "200803151001^기^03");
  EXPECT_EQ(basic.ActiveRow(), 3);
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(eye.GetText(1, 3), "1.0");
  EXPECT_EQ(eye.GetText(2, 3), "0.8");
  EXPECT_EQ(eye.GetText(3, 23), "200803151001^좌03");
  EXPECT_EQ(eye.GetText(4, 23), "200803151001^우04");
}

TEST_F(ExamRecords, ARightRowAloneKeepsItsLeftPartnerKeyed) {
  Store("20080310", "우", 2, "0.8");
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(eye.GetText(1, 2), "좌");
  EXPECT_TRUE(eye.GetText(1, 3).isEmpty());
  EXPECT_EQ(eye.GetText(1, 23), "200803101001^좌01");
  EXPECT_EQ(eye.GetText(2, 3), "0.8");
  EXPECT_EQ(eye.Format(1, 4).backColor, 33023u);
}

TEST_F(ExamRecords, ALimitOfOneReadsTheLatestDaysFirstLeftRecord) {
  Setup_Ary(428) = "1";
  Store("20080301", "좌", 1, "old");
  for (int no = 1; no <= 4; ++no) Store("20080310", no % 2 ? "좌" : "우", no, QString::number(no));
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(eye.GetText(1, 1), "2008-03-10");
  EXPECT_EQ(eye.GetText(1, 3), "1");
  EXPECT_EQ(eye.GetText(1, 23), "200803101001^좌01");
  EXPECT_TRUE(eye.GetText(2, 3).isEmpty());
  EXPECT_EQ(eye.GetText(2, 23), "200803101001^우02");
  EXPECT_EQ(eye.GetText(3, 1), "2008-03-15");  // today's pair follows at once
  EXPECT_EQ(eye.MaxRows(), 54);
}

TEST_F(ExamRecords, RightFirstOrderKeepsTheLeftRowOddAndOrange) {
  Setup_Ary(275) = "1.우좌";
  Store("20080310", "좌", 1, "L");
  Store("20080310", "우", 2, "R");
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(eye.GetText(1, 2), "우");
  EXPECT_EQ(eye.GetText(1, 3), "R");
  EXPECT_EQ(eye.GetText(2, 2), "좌");
  EXPECT_EQ(eye.GetText(2, 23), "200803101001^좌01");
  EXPECT_EQ(eye.Format(2, 3).backColor, 33023u);
  EXPECT_NE(eye.Format(1, 3).backColor, 33023u);
  EXPECT_EQ(eye.GetText(3, 23), "200803151001^우02");
  EXPECT_EQ(eye.GetText(4, 23), "200803151001^좌01");
}

TEST_F(ExamRecords, YearlyFilesFromTheFirstVisitYearAreMadeAndRead) {
  Setup_Ary(337) = "YES";
  Setup_Ary(19) = "2005-04-01";
  ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + "2006.mdb"));
  Store("20060501", "기", 1, "100", "2006");
  ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + "2008.mdb"));
  Store("20080101", "기", 1, "120", "2008");  // a file already there is kept
  LabEtc_List_Load(basic, "기", "1001");
  for (const char* y : {"2005", "2006", "2007", "2008"}) EXPECT_TRUE(File_Exists(Db_LabEtc + y + ".mdb")) << y;
  EXPECT_FALSE(File_Exists(Db_LabEtc + "2004.mdb"));
  EXPECT_EQ(basic.GetText(1, 3), "100");
  EXPECT_EQ(basic.GetText(2, 3), "120");
  EXPECT_EQ(basic.GetText(3, 1), "2008-03-15");
}

// Turning yearly files on over a template that holds the records: each year's file made from it
// keeps only that year's records, and the grid shows each record once, also from a year's file a
// copy of the whole template made before.
TEST_F(ExamRecords, TurningYearlyFilesOnPutsEachRecordInOneYearsFile) {
  Store("20060501", "기", 1, "100");
  Store("20070601", "기", 1, "110");
  Store("20080101", "기", 1, "120");
  Store("20070601", "좌", 1, "L");
  Store("20070601", "우", 2, "R");
  Setup_Ary(337) = "YES";
  Setup_Ary(19) = "2005-04-01";
  LabEtc_List_Load(basic, "기", "1001");
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(Stored("2005"), QStringList());
  EXPECT_EQ(Stored("2006"), QStringList({"200605011001^기^01=100"}));
  EXPECT_EQ(Stored("2007"), QStringList({"200706011001^기^01=110", "200706011001^우02=R", "200706011001^좌01=L"}));
  EXPECT_EQ(Stored("2008"), QStringList({"200801011001^기^01=120"}));
  const QStringList shown = {basic.GetText(1, 3), basic.GetText(2, 3), basic.GetText(3, 3), basic.GetText(4, 1)};
  EXPECT_EQ(shown, QStringList({"100", "110", "120", "2008-03-15"}));
  EXPECT_EQ(basic.MaxRows(), 4 + 50);
  EXPECT_EQ(eye.MaxRows(), 4 + 50);  // the 2007 pair and today's

  // a year's file copied whole before: the grid still shows each record of its own year only
  QFile::remove(Path_Local(Db_LabEtc + "2006.mdb"));
  ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + "2006.mdb"));
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(basic.MaxRows(), 4 + 50);
  EXPECT_EQ(basic.GetText(2, 3), "110");
}

TEST_F(ExamRecords, ADayHoldsNoRowPastNumber99) {
  for (int no = 1; no <= 99; ++no) Store("20080315", "기", no, QString::number(no));
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(basic.MaxRows(), 99 + 50);
  EXPECT_TRUE(basic.GetText(100, 1).isEmpty());
  // a date typed into an empty row is refused with a message: no number 00 overwrites row 01
  EXPECT_EQ(Type(basic, true, 100, 1, "2008-03-15"), ExamChange::Refused);
  EXPECT_TRUE(basic.GetText(100, 23).isEmpty());
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("99"));
  // pairs: 97/98 is the last pair of a day
  for (int no = 1; no <= 98; ++no) Store("20080314", no % 2 ? "좌" : "우", no, "x");
  eye.SetMaxRows(100);
  eye.SetText(1, 1, "2008-03-14");
  eye.SetText(1, 23, "200803141001^우98");
  EXPECT_EQ(Type(eye, false, 2, 1, "2008-03-14"), ExamChange::Refused);
  EXPECT_TRUE(eye.GetText(2, 23).isEmpty());
}

TEST_F(ExamRecords, ADatedRowIsNumberedAndStoredOnlyWithAValue) {
  Store("20080310", "기", 1, "a");
  Store("20080310", "기", 2, "b");
  LabEtc_List_Load(basic, "기", "1001");
  // rows 1, 2 stored, 3 today's; row 4 typed with the earlier day
  EXPECT_EQ(Type(basic, true, 4, 1, "2008-03-10"), ExamChange::Numbered);
  EXPECT_EQ(basic.GetText(4, 2), "03");
  EXPECT_EQ(basic.GetText(4, 23), "200803101001^기^03");
  EXPECT_EQ(Stored().size(), 2);
  EXPECT_EQ(Type(basic, true, 4, 3, "36.5"), ExamChange::Written);
  EXPECT_EQ(Stored(), QStringList({"200803101001^기^01=a", "200803101001^기^02=b", "200803101001^기^03=36.5"}));
  // a value typed into a row never dated cannot be stored: refused at once, told, the cell emptied
  EXPECT_EQ(Type(basic, true, 6, 3, "99"), ExamChange::Refused);
  EXPECT_EQ(Stored().size(), 3);
  EXPECT_EQ(basic.GetText(6, 3), "");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "검사일자가 없는 줄이어서 값(99)을 저장하지 않았습니다.\r\n먼저 1열에 검사일자를 입력하세요.");
  // an emptied cell of such a row says nothing
  EXPECT_EQ(Type(basic, true, 6, 4, ""), ExamChange::Nothing);
  EXPECT_EQ(script_->Messages().size(), 1);
  // a date that is no day is refused and the row is not numbered
  EXPECT_EQ(Type(basic, true, 7, 1, "2008-02-30"), ExamChange::Refused);
  EXPECT_TRUE(basic.GetText(7, 23).isEmpty());
}

TEST_F(ExamRecords, ADatedEyeRowBecomesAPairBySetting275) {
  for (const char* s275 : {"0.좌우", "1.우좌"}) {
    Setup_Ary(275) = s275;
    Spread g;
    PersonSpread_Design(3, g);
    g.SetMaxRows(10);
    g.SetText(1, 1, "2008-03-12");
    g.SetText(1, 2, "좌");
    g.SetText(1, 23, "200803121001^좌01");
    g.SetText(2, 1, "2008-03-12");
    g.SetText(2, 2, "우");
    g.SetText(2, 23, "200803121001^우02");
    EXPECT_EQ(Type(g, false, 3, 1, "2008-03-12"), ExamChange::Numbered);
    const bool rightFirst = QString(s275).startsWith("1");
    EXPECT_EQ(g.GetText(3, 2), rightFirst ? "우" : "좌") << s275;
    EXPECT_EQ(g.GetText(3, 23), rightFirst ? "200803121001^우04" : "200803121001^좌03") << s275;
    EXPECT_EQ(g.GetText(4, 1), "2008-03-12") << s275;
    EXPECT_EQ(g.GetText(4, 23), rightFirst ? "200803121001^좌03" : "200803121001^우04") << s275;
  }
}

TEST_F(ExamRecords, ClearingAStoredLeftRowsDateDeletesOnlyIt) {
  Store("20080310", "좌", 1, "L");
  Store("20080310", "우", 2, "R");
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(Type(eye, false, 1, 1, ""), ExamChange::Deleted);
  EXPECT_EQ(Stored(), QStringList({"200803101001^우02=R"}));
  // the grid is reloaded: the right row with an empty left partner keyed as before
  EXPECT_TRUE(eye.GetText(1, 3).isEmpty());
  EXPECT_EQ(eye.GetText(1, 23), "200803101001^좌01");
  EXPECT_EQ(eye.GetText(2, 3), "R");
}

TEST_F(ExamRecords, ANewDateOrSideMovesAStoredRow) {
  Store("20080310", "기", 1, "a");
  Store("20080310", "좌", 1, "L");
  Store("20080310", "우", 2, "R");
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(Type(basic, true, 1, 1, "2008-03-11"), ExamChange::Moved);
  EXPECT_EQ(basic.GetText(1, 23), "200803111001^기^01");
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(Type(eye, false, 2, 2, "좌"), ExamChange::Moved);  // the right row made a left one
  EXPECT_EQ(Stored(), QStringList({"200803101001^좌01=L", "200803101001^좌02=R", "200803111001^기^01=a"}));
  // today's row, never stored, stores nothing by a new date
  LabEtc_List_Load(basic, "기", "1001");
  Type(basic, true, 2, 1, "2008-03-14");
  EXPECT_EQ(Stored().size(), 3);
  EXPECT_EQ(basic.GetText(2, 23), "200803151001^기^01");
}

TEST_F(ExamRecords, AnEarlierYearsRowIsWrittenBackToItsOwnYear) {
  Setup_Ary(337) = "YES";
  Setup_Ary(19) = "2007-01-01";
  ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + "2007.mdb"));
  Store("20071220", "기", 1, "old", "2007");
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(Type(basic, true, 1, 3, "new"), ExamChange::Written);
  EXPECT_EQ(Stored("2007"), QStringList({"200712201001^기^01=new"}));
  EXPECT_TRUE(Stored("2008").isEmpty());
  // today's row goes to this year's file
  EXPECT_EQ(Type(basic, true, 2, 3, "today"), ExamChange::Written);
  EXPECT_EQ(Stored("2008"), QStringList({"200803151001^기^01=today"}));
  // moved into this year, where the old year's file refuses to let it go: it stands in one year only
  {
    auto db2007 = Database::Open(Db_LabEtc + "2007.mdb", Database::ReadWrite);
    ASSERT_TRUE(db2007->Exec("CREATE TRIGGER keep BEFORE DELETE ON labetc BEGIN SELECT RAISE(ABORT, 'kept'); END"));
  }
  EXPECT_EQ(Type(basic, true, 1, 1, "2008-03-01"), ExamChange::Failed);
  EXPECT_EQ(Stored("2007"), QStringList({"200712201001^기^01=new"}));
  EXPECT_EQ(Stored("2008"), QStringList({"200803151001^기^01=today"}));
  EXPECT_EQ(basic.GetText(1, 23), "200712201001^기^01");
  EXPECT_EQ(script_->Messages().size(), 1);
  // a write that succeeds again lets the next failure be told
  EXPECT_EQ(Type(basic, true, 2, 3, "today"), ExamChange::Written);
}

TEST_F(ExamRecords, AFailedWriteMarksTheRowAndIsToldOnce) {
  LabEtc_List_Load(basic, "기", "1001");
  Db_LabEtc = "C:\\QEL\\DB\\NOTABLE";  // a file without the table: every write fails
  EXPECT_EQ(Type(basic, true, 1, 3, "1"), ExamChange::Failed);
  EXPECT_EQ(basic.Format(1, 3).foreColor, kExamFailedColor);
  EXPECT_EQ(Type(basic, true, 1, 4, "2"), ExamChange::Failed);
  EXPECT_EQ(script_->Messages().size(), 1);
  Db_LabEtc = "C:\\QEL\\DB\\LABETC";
  EXPECT_EQ(Type(basic, true, 1, 3, "1"), ExamChange::Written);
  EXPECT_EQ(basic.Format(1, 3).foreColor, 0u);
  Db_LabEtc = "C:\\QEL\\DB\\NOTABLE";
  EXPECT_EQ(Type(basic, true, 1, 3, "3"), ExamChange::Failed);
  EXPECT_EQ(script_->Messages().size(), 2);  // told again after a success
}

TEST_F(ExamRecords, AMoveOntoARecordAlreadyThereIsRefusedAndTheRowKeepsItsStoredDate) {
  Store("20080310", "기", 1, "a");
  Store("20080311", "기", 1, "b");
  Store("20080310", "좌", 1, "L");
  Store("20080310", "우", 2, "R");
  Store("20080310", "좌", 3, "L2");
  Store("20080310", "우", 4, "R2");
  const QStringList before = Stored();
  LabEtc_List_Load(basic, "기", "1001");
  EXPECT_EQ(Type(basic, true, 1, 1, "2008-03-11"), ExamChange::Refused);
  EXPECT_EQ(Stored(), before);
  EXPECT_EQ(basic.GetText(1, 1), "2008-03-10");
  EXPECT_EQ(basic.GetText(1, 23), "200803101001^기^01");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains("2008-03-11")) << script_->Messages()[0].toStdString();
  // a stored right row 02 made a left one, where a left 02 was stored meanwhile: refused, the side
  // shown again
  LabEtc_List_Load(eye, "좌", "1001");
  ASSERT_EQ(eye.GetText(2, 23), "200803101001^우02");
  Store("20080310", "좌", 2, "L");
  const QStringList eyes = Stored();
  EXPECT_EQ(Type(eye, false, 2, 2, "좌"), ExamChange::Refused);
  EXPECT_EQ(eye.GetText(2, 2), "우");
  EXPECT_EQ(Stored(), eyes);
  // a value typed afterwards goes under the row's own key, not onto the other record
  EXPECT_EQ(Type(basic, true, 1, 3, "a2"), ExamChange::Written);
  EXPECT_TRUE(Stored().contains("200803101001^기^01=a2"));
  EXPECT_TRUE(Stored().contains("200803111001^기^01=b"));
}

TEST_F(ExamRecords, AProbeThatFailsStopsTheMoveAndIsTold) {
  Store("20080310", "기", 1, "a");
  LabEtc_List_Load(basic, "기", "1001");
  Db_BusyTimeoutMs = 20;
  {
    auto holder = Db_MakeUnreadable(Db_LabEtc + ".mdb", false);
    EXPECT_EQ(Type(basic, true, 1, 1, "2008-03-12"), ExamChange::Failed);
  }
  Db_BusyTimeoutMs = 5000;
  EXPECT_EQ(basic.GetText(1, 23), "200803101001^기^01");
  EXPECT_EQ(basic.Format(1, 3).foreColor, kExamFailedColor);
  EXPECT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(Stored(), QStringList{"200803101001^기^01=a"});
  // a year file that cannot be read is no row never stored
  Setup_Ary(337) = "YES";
  ASSERT_TRUE(Db_BackupCopy(Db_LabEtc + ".mdb", Db_LabEtc + "2007.mdb"));
  Store("20071220", "기", 1, "old", "2007");
  Setup_Ary(19) = "2007-01-01";
  LabEtc_List_Load(basic, "기", "1001");
  ASSERT_EQ(basic.GetText(1, 23), "200712201001^기^01");
  Db_MakeUnreadable(Db_LabEtc + "2007.mdb", true);
  EXPECT_EQ(Type(basic, true, 1, 1, "2008-03-01"), ExamChange::Failed);
  EXPECT_EQ(Stored("2008").filter("20080301").size(), 0);
  EXPECT_EQ(basic.GetText(1, 23), "200712201001^기^01");
}

TEST_F(ExamRecords, AMeasureThatIsNoNumberIsRefusedNamingItsColumn) {
  Setup_Ary(51) = "키";
  Setup_Ary(52) = "체중";
  Setup_Ary(53) = "두위";
  Setup_Ary(55) = "혈압";
  LabEtc_List_Load(basic, "기", "1001");
  struct Case {
    int col;
    const char* text;
    ExamChange result;
  };
  for (const Case& c : {Case{5, "abc", ExamChange::Refused}, Case{5, "12,5", ExamChange::Refused},
                        Case{4, "15kg", ExamChange::Refused}, Case{5, "", ExamChange::Written},
                        Case{5, " 45.5 ", ExamChange::Written}, Case{3, "101", ExamChange::Written},
                        Case{4, ".5", ExamChange::Written}, Case{7, "120/80", ExamChange::Written}}) {
    script_ = std::make_unique<Dialog_Script>();
    EXPECT_EQ(Type(basic, true, 1, c.col, QString::fromUtf8(c.text)), c.result) << c.text;
    if (c.result == ExamChange::Refused) {
      ASSERT_EQ(script_->Messages().size(), 1) << c.text;
      EXPECT_TRUE(script_->Messages()[0].contains(c.col == 5 ? QStringLiteral("두위") : QStringLiteral("체중")));
      EXPECT_TRUE(Stored().isEmpty() || !Stored()[0].contains(QString::fromUtf8(c.text)));
      basic.SetText(1, c.col, "");  // the user mends it
    }
  }
  auto db = Database::Open(Db_LabEtc + ".mdb", Database::ReadOnly);
  EXPECT_EQ(db->Scalar("SELECT nm1 || '|' || nm2 || '|' || nm3 || '|' || nm5 FROM labetc").toString(),
            "101|.5| 45.5 |120/80");  // as typed
  // the eye grid's values are not measures of these columns: any text
  Setup_Ary(171) = "VA";
  LabEtc_List_Load(eye, "좌", "1001");
  EXPECT_EQ(Type(eye, false, 1, 3, "FC"), ExamChange::Written);
}

TEST_F(ExamRecords, EnterInAnEyeGridCompletesThePairOrSkipsToTheNextSide) {
  eye.SetMaxRows(10);
  for (int c = 3; c <= 22; ++c) eye.SetText(0, c, c <= 4 ? "V" : ".");
  eye.SetText(1, 1, "2008-03-12");
  eye.SetText(1, 2, "좌");
  EXPECT_FALSE(ExamGrid_Enter(eye, 2, 1, true));
  EXPECT_EQ(eye.GetText(2, 1), "2008-03-12");
  EXPECT_EQ(eye.GetText(2, 2), "우");
  // column 4 is the last named value: Enter goes to the side column of the next row
  EXPECT_TRUE(ExamGrid_Enter(eye, 4, 1, true));
  EXPECT_EQ(eye.ActiveRow(), 2);
  EXPECT_EQ(eye.ActiveCol(), 2);
  EXPECT_FALSE(ExamGrid_Enter(eye, 3, 1, true));
  EXPECT_FALSE(ExamGrid_Enter(eye, 4, 1, false));  // the entry views do not skip
  EXPECT_FALSE(ExamGrid_Enter(eye, 4, 5, true));   // an undated row
}

TEST_F(ExamRecords, TheWeightColumnFollowsItsTitle) {
  Setup_Ary(155) = "1.체중별 적용";
  Setup_Ary(51) = "키";
  Setup_Ary(52) = "체중";
  basic.SetMaxRows(5);
  basic.SetText(1, 1, "2008-03-01");
  basic.SetText(1, 3, "100");
  basic.SetText(1, 4, "15.5kg");
  basic.SetText(2, 1, "2008-03-20");  // after the visit
  basic.SetText(2, 4, "16");
  basic.SetText(3, 1, "2008-03-15");
  basic.SetText(3, 4, "0");  // no weight
  EXPECT_DOUBLE_EQ(LabEtc_LatestWeight(basic, "20080315"), 15.5);
  Setup_Ary(52) = "혈압";
  EXPECT_DOUBLE_EQ(LabEtc_LatestWeight(basic, "20080315"), 0);
}


// What another desk stored, changed or deleted since this desk opened the patient is never replaced:
// a new row takes the day's next number in its write (an eye pair both of its numbers), a row read
// from the file is written again or deleted only while its record still holds what was read.
TEST_F(ExamRecords, AnotherDesksRecordIsNeverReplaced) {
  auto otherDesk = [&](const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(Db_LabEtc + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec(sql, args));
  };
  // today's row 01, stored meanwhile at another desk: this desk's value goes under 02
  LabEtc_List_Load(basic, "기", "1001");
  Store("20080315", "기", 1, "other");
  EXPECT_EQ(Type(basic, true, 1, 3, "mine"), ExamChange::Written);
  EXPECT_EQ(basic.GetText(1, 2), "02");
  EXPECT_EQ(basic.GetText(1, 23), "200803151001^기^02");
  EXPECT_EQ(Stored(), QStringList({"200803151001^기^01=other", "200803151001^기^02=mine"}));
  // the row is this desk's now: a further value is written into it
  EXPECT_EQ(Type(basic, true, 1, 4, "x"), ExamChange::Written);
  EXPECT_EQ(Stored().size(), 2);

  // today's eye pair 01/02: another desk stored its left row 01, or only its right row 02; this desk's
  // pair moves to 03/04 either way, its partner row keyed with it
  for (const int theirs : {1, 2}) {
    SCOPED_TRACE(theirs);
    otherDesk("DELETE FROM labetc WHERE sw <> '기'");
    LabEtc_List_Load(eye, "좌", "1001");
    Store("20080315", theirs == 1 ? "좌" : "우", theirs, "other");
    EXPECT_EQ(Type(eye, false, 1, 3, "L"), ExamChange::Written);
    EXPECT_EQ(eye.GetText(1, 23), "200803151001^좌03");
    EXPECT_EQ(eye.GetText(2, 23), "200803151001^우04");
    EXPECT_EQ(Type(eye, false, 2, 3, "R"), ExamChange::Written);
    EXPECT_TRUE(Stored().contains("200803151001^좌03=L"));
    EXPECT_TRUE(Stored().contains("200803151001^우04=R"));
    EXPECT_TRUE(Stored().contains(theirs == 1 ? "200803151001^좌01=other" : "200803151001^우02=other"));
  }

  // a read row changed or deleted elsewhere is neither written again nor deleted: refused, told, and
  // the grid shows what is stored now
  struct Case {
    const char* what;
    const char* sql;  // the other desk's step on the record 20080310 01
    int col;          // this desk's edit: a value (3) or the date cleared (1)
    QStringList stored;
  };
  const Case cases[] = {
      {"changed, then a value typed", "UPDATE labetc SET nm1 = 'theirs' WHERE key = '200803101001^기^01'", 3,
       {"200803101001^기^01=theirs"}},
      {"changed, then its date cleared", "UPDATE labetc SET nm1 = 'theirs' WHERE key = '200803101001^기^01'", 1,
       {"200803101001^기^01=theirs"}},
      {"deleted, then a value typed", "DELETE FROM labetc WHERE key = '200803101001^기^01'", 3, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    otherDesk("DELETE FROM labetc");
    Store("20080310", "기", 1, "read");
    LabEtc_List_Load(basic, "기", "1001");
    otherDesk(c.sql);
    script_ = std::make_unique<Dialog_Script>();
    EXPECT_EQ(Type(basic, true, 1, c.col, c.col == 1 ? "" : "mine"), ExamChange::Refused);
    EXPECT_EQ(Stored(), c.stored);
    ASSERT_EQ(script_->Messages().size(), 1);
    EXPECT_TRUE(script_->Messages()[0].contains("다른 곳에서 바뀌었거나 지워져")) << script_->Messages()[0].toStdString();
    EXPECT_EQ(basic.GetText(1, 3), c.stored.isEmpty() ? "" : "theirs");
  }

  // today's row never stored here, its date cleared: another desk's record under its key stays
  otherDesk("DELETE FROM labetc");
  LabEtc_List_Load(basic, "기", "1001");
  Store("20080315", "기", 1, "other");
  EXPECT_EQ(Type(basic, true, 1, 1, ""), ExamChange::Deleted);
  EXPECT_EQ(Stored(), QStringList({"200803151001^기^01=other"}));

  // the day's numbers used up meanwhile: refused, nothing stored
  LabEtc_List_Load(basic, "기", "1001");
  for (int no = 2; no <= 99; ++no) Store("20080315", "기", no, "other");
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_EQ(Type(basic, true, 2, 3, "mine"), ExamChange::Refused);
  EXPECT_EQ(Stored().filter("mine").size(), 0);
  EXPECT_TRUE(script_->Messages().value(0).contains("99번까지만"));
}

}  // namespace qel::test
