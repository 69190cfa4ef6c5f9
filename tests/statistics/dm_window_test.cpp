// The direct-mail window: its selections (area, birthdays, greetings, appointments, vaccinations due,
// the schedule table, diagnoses, orders, visits), the same-address rule, the marks and the list print.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>

#include "core/schema_steps.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/mask_edit.h"
#include "platform/ui/spread.h"
#include "statistics/dm/dm_select.h"
#include "statistics/dm/frm_tbl6.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace dm_window_test {

class DirectMail : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(Tbl_Setup_Load(0));
    people_ = "c:\\qel\\db\\dmpeople";
    {
      auto db = Database::Open(people_ + ".mdb", Database::Create);
      ASSERT_TRUE(db->Exec("create table person (code text collate rtrim, nm text, tel text, post text, addr1 text, addr2 text, "
                           "id text, gb2 integer, mm text)"));
    }
    Db_Person = people_;
  }
  void Person(const QString& code, const QString& id, const QString& post = "06236", const QString& addr1 = "서울 강남구",
              const QString& addr2 = "1호", int dept = 1, const QString& memo = "") {
    Insert_Row(people_ + ".mdb", "person", {{"code", code}, {"nm", "환자" + code}, {"tel", "02-" + code}, {"post", post},
                                            {"addr1", addr1}, {"addr2", addr2}, {"id", id}, {"gb2", dept}, {"mm", memo}});
  }
  static QStringList Codes(const DmResult& r) {
    QStringList out;
    for (const DmRow& row : r.rows) out << Trim(row.code);
    return out;
  }
  static QStringList Memos(const DmResult& r) {
    QStringList out;
    for (const DmRow& row : r.rows) out << row.memo;
    return out;
  }
  TempRoot root_{true};
  QString people_;
};

TEST_F(DirectMail, AreaRangeListAndTheirLimits) {
  Person("1", "9001011234567", "06236");
  Person("2", "9001012234567", "06300", "", "", 26);
  Person("3", "9001011234567", "13000");
  EXPECT_EQ(Codes(Dm_Select_Area(true, "062000", "063000", {}, -1)), (QStringList{"1", "2"}));
  EXPECT_EQ(Dm_Select_Area(true, "06200", "063000", {}, -1).outcome, DmOutcome::Stopped);
  EXPECT_EQ(Codes(Dm_Select_Area(true, "000000", "999999", {}, 26)), (QStringList{"2"}));  // "55.치과"
  EXPECT_EQ(Dm_Select_Area(false, "", "", {}, -1).outcome, DmOutcome::Stopped);
  QStringList many;
  for (int i = 0; i < 40; ++i) many << QString("%1").arg(900000 + i);
  many << "13000" << "06236";  // the 41st and 42nd are not used
  DmResult r = Dm_Select_Area(false, "", "", many, -1);
  EXPECT_TRUE(r.tooMany);
  EXPECT_TRUE(r.rows.empty());
  many.prepend("06236");
  EXPECT_EQ(Codes(Dm_Select_Area(false, "", "", many, -1)), (QStringList{"1"}));
  // the address joins both lines without a blank
  EXPECT_EQ(Dm_Select_Area(true, "062360", "062360", {}, -1).rows.size(), 0u);
  EXPECT_EQ(Dm_Select_Area(false, "", "", {"06236"}, -1).rows[0].addr, "서울 강남구1호");
}

TEST_F(DirectMail, BirthdaysAgeWindowAcrossCenturiesAndGreetings) {
  Person("1", "1512153234567");  // 2015-12-15
  Person("2", "2112153234567");  // 2021-12-15
  Person("3", "2112164234567");  // 2021-12-16
  Person("4", "9903011234567");  // 1999-03-01
  Person("5", "0004303234567");  // 2000-04-30
  Person("6", "9912315234567");  // a foreigner of 1999
  const QDate today(2026, 12, 15);
  // no month-days, no ages: everybody
  EXPECT_EQ(Dm_Select_Birthday(true, "", "", {}, "", -1, today).rows.size(), 6u);
  // ages 5 to 10 on 2026-12-15: born 2015-12-15 to 2021-12-15
  EXPECT_EQ(Codes(Dm_Select_Birthday(true, "", "", {}, "0510", -1, today)), (QStringList{"1", "2"}));
  // an age window reaching into the previous century keeps both centuries; a century digit outside
  // 0, 9, 1 to 4 never meets an age window
  EXPECT_EQ(Codes(Dm_Select_Birthday(true, "", "", {}, "2028", -1, today)), (QStringList{"5", "4"}));
  // month-days
  EXPECT_EQ(Codes(Dm_Select_Birthday(true, "1215", "1216", {}, "", -1, today)), (QStringList{"1", "2", "3"}));
  EXPECT_EQ(Codes(Dm_Select_Birthday(false, "", "", {"0301", "0430"}, "", -1, today)), (QStringList{"5", "4"}));
  // 100th day and first birthday
  Person("7", "2601013234567");  // 2026-01-01: 100th day 2026-04-10
  Person("8", "2503054234567");  // 2025-03-05: first birthday 2026-03-05
  DmResult d100 = Dm_Select_Day100(true, "0410", "0410", {}, -1, 2026);
  EXPECT_EQ(Codes(d100), (QStringList{"7"}));
  EXPECT_EQ(d100.rows[0].memo, "4월 10일 백일을 축하합니다.");
  EXPECT_EQ(Codes(Dm_Select_Day100(false, "", "", {"0410"}, -1, 2026)), (QStringList{"7"}));
  EXPECT_EQ(Dm_Select_Day100(true, "041", "0410", {}, -1, 2026).outcome, DmOutcome::Stopped);
  DmResult dol = Dm_Select_FirstBirthday(false, "", "", {"0305"}, -1, 2026);
  EXPECT_EQ(Codes(dol), (QStringList{"8"}));
  EXPECT_EQ(dol.rows[0].memo, "03월 05일 돐을 축하합니다.");
  QStringList many;
  for (int i = 0; i < 41; ++i) many << "0305";
  EXPECT_TRUE(Dm_Select_FirstBirthday(false, "", "", many, -1, 2026).tooMany);
  EXPECT_EQ(Dm_BirthDate("0004303234567"), QDate(2000, 4, 30));
  EXPECT_FALSE(Dm_BirthDate("000430").isValid());
}

TEST_F(DirectMail, AppointmentsAndRecordedVaccinations) {
  Person("1", "9001011234567");
  const QString reserve = "c:\\qel\\db\\dmreserve";
  {
    auto db = Database::Open(reserve + ".mdb", Database::Create);
    ASSERT_TRUE(db->Exec("create table reserve (code text, nm text, ymd text, mem text, gb1 integer)"));
    ASSERT_TRUE(db->Exec("insert into reserve values ('1', '예약자', '20260305', ' 정기검진 ', 1), ('2', '없는사람', '20260306', "
                         "'it''s', 1), ('1', '예약자', '20260307', '정기검진', 1)"));
  }
  Db_Reserve = reserve;
  DmResult r = Dm_Select_Reserve("20260301", "20260306", true, {}, -1);
  ASSERT_EQ(Codes(r), (QStringList{"1", "2"}));
  EXPECT_EQ(r.rows[0].memo, "정기검진 예약일이 2026년 03월 05일입니다.");
  EXPECT_EQ(r.rows[0].addr, "서울 강남구 1호");
  EXPECT_EQ(r.rows[1].tel, "");  // not in the patient master
  EXPECT_EQ(Codes(Dm_Select_Reserve("20260301", "20260331", false, {"it's"}, -1)), (QStringList{"2"}));
  EXPECT_EQ(Dm_Select_Reserve("20260301", "20260331", false, {}, -1).outcome, DmOutcome::Stopped);
  QStringList texts;
  for (int i = 0; i < 39; ++i) texts << QString("t%1").arg(i);
  EXPECT_TRUE(Dm_Select_Reserve("20260301", "20260331", false, texts, -1).tooMany);

  const QString vac = "c:\\qel\\db\\dmvac";
  {
    auto db = Database::Open(vac + ".mdb", Database::Create);
    QStringList cols{"code text", "vnm text"};
    for (int n = 1; n <= 15; ++n) cols << QString("ymd%1 text, chk%1 integer").arg(n);
    ASSERT_TRUE(db->Exec("create table vac_list (" + cols.join(", ") + ")"));
  }
  Insert_Row(vac + ".mdb", "vac_list", {{"code", "1"}, {"vnm", "BCG"}, {"ymd1", "20260301"}, {"chk1", 1}, {"ymd2", "20260305"},
                                        {"chk2", 0}, {"ymd3", "20260310"}, {"chk3", 0}});
  Insert_Row(vac + ".mdb", "vac_list", {{"code", "1"}, {"vnm", "DTaP"}, {"ymd5", "20260320"}, {"chk5", 0}});
  Insert_Row(vac + ".mdb", "vac_list", {{"code", "9"}, {"vnm", "MMR"}, {"ymd1", "20260401"}, {"chk1", 0}});
  Db_Vac = vac;
  EXPECT_EQ(Memos(Dm_Select_VacDue("20260301", "20260331")),
            (QStringList{"BCG[2차] 예정일이 2026년 03월 05일 입니다.", "DTaP[2차추가] 예정일이 2026년 03월 20일 입니다."}));
}

TEST_F(DirectMail, ScheduleTableFromFullBirthDates) {
  Person("1", "2511013234567");  // 2025-11-01: 4 months in March 2026
  Person("2", "2103013234567");  // 2021-03-01: 60 months in March 2026
  Person("3", "2603013234567");  // born in the month itself
  DmSchedule s;
  EXPECT_EQ(Memos(Dm_Select_VacTable("20260301", "20260331", s)),
            (QStringList{"DTaP,소아마비 접종 예정일이 2026년 3월 01일 입니다.", "소아마비,D.P.T,간염 접종 예정일이 2026년 3월 01일 입니다.",
                         "항체검사 접종 예정일이 2026년 3월 01일 입니다."}));
  s.hepatitis238 = true;
  s.japanese = true;
  const QStringList m = Memos(Dm_Select_VacTable("20260301", "20260331", s));
  EXPECT_EQ(m.size(), 4);
  EXPECT_EQ(m[1], "소아마비,D.P.T 접종 예정일이 2026년 3월 01일 입니다.");
  EXPECT_EQ(m[3], "일본뇌염 추가접종 예정일이 2026년 3월 01일 입니다.");
  // a reversed period within a year: nothing
  EXPECT_TRUE(Dm_Select_VacTable("20260501", "20260301", s).rows.empty());
  // across the century: children of 1999 and of 2001 over a period of 2001
  Person("4", "9912011234567");  // 1999-12-01: 18 months in June 2001
  Person("5", "0106013234567");  // 2001-06-01: 0 in June, 1 in July
  EXPECT_EQ(Codes(Dm_Select_VacTable("20010601", "20010731", DmSchedule{})), (QStringList{"4", "5"}));
  EXPECT_EQ(Dm_StandardTable({}).size(), 15);
  EXPECT_EQ(Dm_EpidemicTable({false, false, true})[5], "048 일본뇌염");
  EXPECT_EQ(Dm_EpidemicTable({}).size(), 22);
}

TEST_F(DirectMail, DiagnosesOrdersAndVisitsOfAPeriod) {
  Person("1", "9001011234567", "06236", "", "", 1, "메모1");
  Person("2", "9001011234567");
  for (const char* yymm : {"0706", "0707", "2603", "2604"})
    ASSERT_TRUE(Schema_Create(SchemaFamily::Chart, Tbl_DbChartPrefix + yymm));
  auto row = [](const QString& yymm, const char* table, const QVariantMap& m) { Insert_Row(Tbl_DbChartPrefix + yymm + ".mdb", table, m); };
  row("0706", "dis", {{"Key", "1^0706"}, {"code", "1"}, {"code1", "J20+"}});
  row("0706", "slip", {{"Key", "a"}, {"code", "1"}, {"YMD", "20070620"}});
  row("0707", "DisDay", {{"Key", "2^0707"}, {"code", "2"}, {"code1", "K29"}, {"code2", "j20"}});
  row("0707", "slip", {{"Key", "b"}, {"code", "2"}, {"YMD", "20070705"}});
  row("0707", "DisDay", {{"Key", "1^0707"}, {"code", "1"}, {"code1", "J20"}});
  row("0707", "slip", {{"Key", "c"}, {"code", "1"}, {"YMD", "20070702"}});
  DmResult d = Dm_Select_Disease("20070615", "20070710", 0, {"j20"});
  EXPECT_EQ(Codes(d), (QStringList{"1", "2"}));  // June's dis, July's DisDay; patient 1 once
  EXPECT_EQ(Codes(Dm_Select_Disease("20070615", "20070710", 1, {"J20"})), (QStringList{"1"}));  // main diagnoses only
  EXPECT_TRUE(Dm_Slip_Exists("2", "20070701", "20070731"));
  EXPECT_FALSE(Dm_Slip_Exists("2", "20070706", "20070731"));
  EXPECT_EQ(Dm_Select_Disease("20070615", "20070710", 0, {}).outcome, DmOutcome::NoCodes);
  EXPECT_EQ(Dm_Select_Disease("20080101", "20071231", 0, {"J20"}).outcome, DmOutcome::PeriodError);
  // orders: one row per patient
  row("2603", "slip", {{"Key", "d"}, {"code", "1"}, {"YMD", "20260320"}, {"gb4", 26}, {"code1", "aa154"}});
  row("2604", "slip", {{"Key", "e"}, {"code", "1"}, {"YMD", "20260402"}, {"gb4", 1}, {"code2", "AA154"}});
  row("2604", "slip", {{"Key", "f"}, {"code", "2"}, {"YMD", "20260403"}, {"gb4", 1}, {"code3", "AA154"}});
  EXPECT_EQ(Codes(Dm_Select_Orders("20260301", "20260430", {"AA154"}, -1)), (QStringList{"1", "2"}));
  EXPECT_EQ(Codes(Dm_Select_Orders("20260301", "20260430", {"AA154"}, 26)), (QStringList{"1"}));
  EXPECT_EQ(Dm_Select_Orders("20260301", "20260430", {}, -1).outcome, DmOutcome::Stopped);
  // visits: once per patient within a month, once per visit across months, over the year's lists
  for (const char* yyyy : {"2025", "2026"}) ASSERT_TRUE(Schema_Create(SchemaFamily::List, Tbl_DbListPrefix + yyyy));
  auto visit = [](const char* yyyy, const char* ymd, const char* code) {
    Insert_Row(Tbl_DbListPrefix + yyyy + ".mdb", "list", {{"Key", QString(ymd) + code}, {"code", code}, {"ymd", ymd}, {"gb2", 1}});
  };
  visit("2026", "20260320", "1");
  visit("2026", "20260325", "1");
  visit("2026", "20260402", "1");
  visit("2025", "20251220", "2");
  visit("2026", "20260110", "2");
  visit("2026", "20260111", "2");
  EXPECT_EQ(Codes(Dm_Select_Visits("20260301", "20260331", -1)), (QStringList{"1"}));
  DmResult v = Dm_Select_Visits("20260320", "20260405", -1);
  EXPECT_EQ(Codes(v), (QStringList{"1", "1", "1"}));
  EXPECT_EQ(v.rows[0].memo, "메모1");
  EXPECT_EQ(Codes(Dm_Select_Visits("20251220", "20260110", -1)), (QStringList{"2", "2"}));
  EXPECT_EQ(Dm_Select_Visits("20260101", "20251231", -1).outcome, DmOutcome::PeriodError);
}

TEST_F(DirectMail, SameAddressMarksAndTheListPrint) {
  Spread g;
  Dm_Grid_Layout(g);
  DmResult r;
  r.rows = {{"1", "가", "", "06236", "서울 1호", ""}, {"2", "나", "", "06236", "", ""}, {"3", "다", "", "06236", "서울 1호", ""},
            {"4", "라", "", "13000", "부산 2호", ""}};
  Dm_Grid_Append(g, r);
  g.SetValue(4, DmCol::NoPrint, "1");
  Dm_SameAddress(g);
  int marked = 0;
  for (int row = 1; row <= 4; ++row) marked += g.GetValue(row, DmCol::NoPrint) == "1";
  EXPECT_EQ(marked, 3);  // the row without address, the repeated address, and the mark that was there
  for (int row = 1; row <= 4; ++row)
    if (Trim(g.GetText(row, DmCol::Addr)).isEmpty()) EXPECT_EQ(g.GetValue(row, DmCol::NoPrint), "1");
  // print rows: the last start mark and the last end mark; an end above the start prints the start row
  EXPECT_EQ(Dm_PrintRows(g), (std::pair<int, int>{1, 4}));
  g.SetValue(3, DmCol::Start, "1");
  g.SetValue(2, DmCol::End, "1");
  EXPECT_EQ(Dm_PrintRows(g), (std::pair<int, int>{3, 3}));
  g.SetValue(3, DmCol::Start, "0");
  g.SetValue(2, DmCol::End, "0");
  Print_Recorder rec;
  ASSERT_TRUE(Dm_List_Print(g));
  ASSERT_EQ(rec.Jobs().size(), 1u);
  QString texts;
  for (const PrintStep& s : rec.Jobs()[0].doc.Texts()) texts += s.text + "|";
  EXPECT_TRUE(texts.contains("(출력일:")) << texts.toStdString();
  int printedRows = 0;
  for (const char* name : {"가", "나", "다", "라"}) printedRows += texts.contains(QString(name) + "|");
  EXPECT_EQ(printedRows, 1);
  for (int row = 1; row <= 4; ++row) EXPECT_FALSE(g.RowHidden(row));
}

TEST_F(DirectMail, WindowKeysListsAndCommands) {
  Person("1", "9001011234567", "06236");
  Person("2", "9001011234567", "06236");
  Dialog_Script script;
  FrmTbl6 w;
  EXPECT_EQ(w.pos(), QPoint(0, 0));
  EXPECT_EQ(w.cboKwa->count(), 28);
  EXPECT_FALSE(w.Combo1->isEnabled());
  w.Combo4->setCurrentIndex(3);
  w.Combo4_Click();
  EXPECT_TRUE(w.Combo1->isEnabled());
  // "추가" adds once, checked
  w.TabTbl->setCurrentIndex(0);
  w.MaskFind1[2]->SetText("062360");
  w.Add_Click(0);
  w.Add_Click(0);
  ASSERT_EQ(w.ListFind1->count(), 1);
  EXPECT_EQ(w.ListFind1->item(0)->checkState(), Qt::Checked);
  EXPECT_EQ(w.ListFind1->item(0)->text(), "062360");
  // an unknown fee code adds nothing; a known one does
  w.TabTbl->setCurrentIndex(4);
  w.TextFind5->setText("ZZZ");
  w.TextFind5_Enter();
  w.Add_Click(4);
  EXPECT_EQ(w.ListFind5->count(), 0);
  w.TextFind5->setText("AA154");
  w.TextFind5_Enter();
  EXPECT_FALSE(w.PnlItem5[2]->text().isEmpty());
  w.Add_Click(4);
  EXPECT_EQ(w.ListFind5->count(), 1);
  // the department is disabled on the vaccination and diagnosis tabs
  w.TabTbl->setCurrentIndex(3);
  EXPECT_FALSE(w.cboKwa->isEnabled());
  w.TabTbl->setCurrentIndex(6);
  EXPECT_TRUE(w.cboKwa->isEnabled());
  // activation empties the current tab's list
  w.TabTbl->setCurrentIndex(0);
  w.MaskFind1[2]->SetText("062360");
  w.Add_Click(0);
  w.Form_Activate();
  EXPECT_EQ(w.ListFind1->count(), 0);
  // "열  기" with the same-address rule; the marks keep one each
  w.MaskFind1[0]->SetText("000000");
  w.MaskFind1[1]->SetText("999999");
  w.optArea[0]->setChecked(true);
  w.SpCmd_Click(0);
  ASSERT_EQ(w.SpTbl->MaxRows(), 2);
  EXPECT_EQ(w.SpTbl->GetValue(2, DmCol::NoPrint), "1");
  w.SpTbl_ButtonClicked(DmCol::Start, 1);
  w.SpTbl_ButtonClicked(DmCol::Start, 2);
  EXPECT_EQ(w.SpTbl->GetValue(1, DmCol::Start), "0");
  EXPECT_EQ(w.SpTbl->GetValue(2, DmCol::Start), "1");
  // the reversed period of the visit tab is refused
  w.TabTbl->setCurrentIndex(6);
  w.DateFind3[2]->setDate(QDate(2026, 5, 1));
  w.DateFind3[3]->setDate(QDate(2025, 5, 1));
  w.SpCmd_Click(0);
  EXPECT_EQ(script.Messages().last(), "기간입력오류!");
  EXPECT_EQ(w.SpTbl->MaxRows(), 0);
  // 24 A4 labels with the memo print nothing
  w.Combo1->setCurrentIndex(3);
  w.Combo3->setCurrentIndex(1);
  Print_Recorder rec;
  const qsizetype shown = script.Shown().size();
  w.SpCmd_Click(1);
  EXPECT_TRUE(rec.Jobs().empty());
  EXPECT_EQ(script.Shown().size(), shown);
}

}  // namespace dm_window_test
}  // namespace qel::test
