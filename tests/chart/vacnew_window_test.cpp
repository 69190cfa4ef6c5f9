// The vaccination window and its dose entry on the demo clinic's files: due dates, the patient's
// schedule and lists, the blanking of later doses, the order hand-over, and the dose entry's registry
// row written with the schedule row in one transaction.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "core/choice_dialogs.h"
#include "core/hook_table.h"
#include "core/ini_files.h"
#include "core/record_store.h"
#include "core/settings.h"
#include "core/vac_paste.h"
#include "chart/chart_program.h"
#include "platform/db/database.h"
#include "platform/io/clipboard_channel.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "reception/chart_cover_menu.h"
#include "reception/command_bar.h"
#include "reception/person_store.h"
#include "services/vaccination/frm_vaclotno.h"
#include "services/vaccination/frm_vacnew.h"
#include "services/vaccination/frm_vacnewsub.h"
#include "services/vaccination/vac_entry.h"
#include "services/vaccination/vac_schedule.h"
#include "services/vaccination/vac_setup.h"
#include "services/vaccination/vacc_db.h"
#include "services/vaccination/vacc_patient.h"
#include "tests/fee/print_qstring.h"
#include "tests/support/db_rows.h"
#include "tests/support/grid_titles.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace {

const QString kVacNewDb = "C:\\QEL\\DB\\VAC";

class VacNewBase : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    root_ = std::make_unique<TempRoot>(true);
    Db_Vac = kVacNewDb;
    Setup_Ary(26) = "C:\\QEL\\DB\\PERSON";
    Setup_Ary(11) = "김원장";
    Setup_Ary(6) = "큐엘내과의원";
    Setup_Ary(2) = "12345678";
    script_ = std::make_unique<Dialog_Script>();
    clip_ = std::make_unique<ClipboardFake>("OLD");
    Clock_Set(QDateTime(QDate(2024, 3, 5), QTime(10, 0)));
    Vac_OrderFlag = false;
  }
  void TearDown() override {
    script_.reset();
    clip_.reset();
    Data_CloseAll();
    root_.reset();
    Db_Vac.clear();
    Clear_Sel();
    Sel_Date.clear();
    Clock_Set(QDateTime());
    Setup_Ary.Clear();
    Vac_OrderFlag = false;
  }
  static QString One(const QString& path, const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar(sql, args).toString() : QStringLiteral("<no file>");
  }
  // The clinic's vaccines: key, code, number, name, kind (Jcode), first interval.
  void Vaccines(const std::vector<std::array<QString, 6>>& rows) {
    Data_CloseAll();
    auto db = Database::Open(kVacNewDb + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DELETE FROM vac_setup") && db->Exec("DELETE FROM vac_list"));
    db.reset();
    for (const auto& r : rows)
      Insert_Row(kVacNewDb + ".mdb", "vac_setup",
                 {{"Key", r[0]}, {"code", r[1]}, {"No", r[2]}, {"Nm", r[3]}, {"Jcode", r[4]}, {"term1", r[5]},
                  {"term2", r[5]}, {"term3", r[5]}, {"term4", r[5]}, {"Vacode", r[4].isEmpty() ? "" : "A01"},
                  {"Lotno", r[4].isEmpty() ? "" : "SIMLOT001"}});
  }
  void Patient(const QString& code, const QString& id, const QString& pid = QString()) {
    Insert_Row(Person_DbPath(), "person", {{"code", code}, {"Nm", "김하나"}, {"Id", id}, {"Pid", pid}, {"Post", "123456"}});
  }
  void Registry(const QString& key, const QVariantMap& more) {
    QVariantMap row = more;
    row["Key"] = key;
    row["code"] = key.section('^', 0, 0);
    Insert_Row(VaccDb_Path(), "ttpreven", row);
  }
  QString Registry1(const QString& sql, const QVariantList& args = {}) { return One(VaccDb_Path(), sql, args); }
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<ClipboardFake> clip_;
};

// --- due dates --------------------------------------------------------------------------------------

TEST_F(VacNewBase, DueDatesByMonthsOrDaysAndNeverFromABadDate) {
  struct Case {
    const char* prev;
    int interval;
    bool days;
    const char* due;
  } cases[] = {
      {"2007-12-07", 1, false, "2008-01-07"},  // 30 days is a Sunday: Monday
      {"2008-01-15", 2, false, "2008-03-17"},  // 61 days, Sunday again
      {"2008-01-01", 3, false, "2008-04-02"},  // 92 days
      {"2008-01-01", 5, false, "2008-06-02"},  // 152 days, a Sunday
      {"2024-03-05", 1, true, "2024-03-06"},
      {"2024-03-05", 0, true, ""},
      {"", 1, true, ""},
      {"2024-3-5", 1, true, ""},
      {"2024-02-30", 1, true, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(Vac_DueDate(c.prev, c.interval, c.days), c.due) << c.prev << " " << c.interval;

  for (const char* s : {"1", "01", "1일"}) {
    Setup_Ary(195) = s;
    EXPECT_TRUE(Vac_IntervalDays()) << s;
  }
  for (const char* s : {"", "2", "10"}) {
    Setup_Ary(195) = s;
    EXPECT_FALSE(Vac_IntervalDays()) << s;
  }
}

TEST_F(VacNewBase, NextVaccineKeepsGivenDosesAndStopsAtGaps) {
  Setup_Ary(195) = "01";
  Spread g(3, 54);
  auto row = [&](int r, std::vector<QString> terms) {
    for (int m = 0; m < int(terms.size()); ++m) g.SetText(r, VacSetupCol_Term1 + m, terms[size_t(m)]);
  };
  // row 1: dose 2 given on the left keeps its date, dose 3 planned, dose 4 blank is planned
  row(1, {"1", "1", "1"});
  g.SetText(1, VacCol_Date(1), "2024-03-04");
  g.SetText(1, VacCol_Date(2), "2024-03-20");
  g.SetText(1, VacCol_State(2), "1.좌측");
  g.SetText(1, VacCol_Date(3), "2024-01-01");
  g.SetText(1, VacCol_State(3), "0.예정");
  // row 2: an interval of 0 and a blank one leave their doses alone
  row(2, {"0", "", "1"});
  g.SetText(2, VacCol_Date(1), "2024-03-04");
  g.SetText(2, VacCol_Date(2), "2024-01-01");
  // row 3: a registry dose shows its site text and is never replanned
  row(3, {"1"});
  g.SetText(3, VacCol_Date(1), "2024-03-04");
  g.SetText(3, VacCol_Date(2), "2024-03-30");
  g.SetText(3, VacCol_State(2), "좌측상완");
  for (int r = 1; r <= 3; ++r) NextVaccine(g, VacCol_FirstDate, r);
  EXPECT_EQ(g.GetText(1, VacCol_Date(2)), "2024-03-20");
  EXPECT_EQ(g.GetText(1, VacCol_Date(3)), "2024-03-21");
  EXPECT_EQ(g.GetText(1, VacCol_Date(4)), "2024-03-22");
  EXPECT_EQ(g.GetText(2, VacCol_Date(2)), "2024-01-01");
  EXPECT_EQ(g.GetText(2, VacCol_Date(3)), "");
  EXPECT_EQ(g.GetText(3, VacCol_Date(2)), "2024-03-30");
  // from a later column on, the earlier doses stay
  g.SetText(1, VacCol_Date(3), "2024-01-01");
  NextVaccine(g, VacCol_Date(4), 1);
  EXPECT_EQ(g.GetText(1, VacCol_Date(3)), "2024-01-01");
  EXPECT_EQ(g.GetText(1, VacCol_Date(4)), "2024-01-02");
}

// --- the window -------------------------------------------------------------------------------------

class VacNewWindow : public VacNewBase {
 protected:
  void SetUp() override {
    VacNewBase::SetUp();
    Setup_Ary(195) = "01";
    Vaccines({{"01^V01", "V01", "01", "일반백신", "", "30"}, {"02^647008", "647008", "02", "인플루엔자백신", "05.0901", "30"}});
  }
  std::unique_ptr<frmvacnew> Open(const QString& chartNo = "100", const QString& date = "20240305") {
    Sel_Code = chartNo;
    Sel_Name = chartNo.isEmpty() ? "" : "김하나";
    Sel_Etc = "1501013000000";
    Sel_Date = date;
    auto w = std::make_unique<frmvacnew>();
    w->Form_Activate();
    return w;
  }
  Spread& S(frmvacnew& w, int i) { return *w.VacSpread[size_t(i)]; }
  // Edits a schedule cell as the user does.
  void Edit(frmvacnew& w, int row, int col, const QString& text) {
    S(w, 0).SetText(row, col, text);
    w.VacSpread_Change(0, col, row);
  }
  QString ListRow(frmvacnew& w, int i, int r) {
    QStringList cells;
    for (int c = 1; c <= 10; ++c) cells << S(w, i).GetText(r, c);
    return cells.join('|');
  }
};

TEST_F(VacNewWindow, FirstActivationTakesAndClearsTheHandOver) {
  auto w = Open();
  EXPECT_EQ(w->windowTitle(), "Qel_Vaccine 2.0");
  EXPECT_EQ(w->ChtNoPanel->text(), "100");
  EXPECT_EQ(w->YMDPanel->text(), "2024-03-05");
  EXPECT_EQ(w->VisitDate(), "20240305");
  EXPECT_TRUE(Sel_Code.isEmpty() && Sel_Name.isEmpty() && Sel_Etc.isEmpty());
  EXPECT_EQ(S(*w, 0).GetText(2, 51), "05.인플루엔자");
  EXPECT_EQ(S(*w, 0).GetText(2, 54), "05.0901");
  EXPECT_TRUE(S(*w, 0).ColHidden(54));
  EXPECT_EQ(S(*w, 1).MaxRows(), 0);
  // a second activation (after a child window) reloads nothing
  S(*w, 0).SetText(1, 4, "2024-01-01");
  w->Form_Activate();
  EXPECT_EQ(S(*w, 0).GetText(1, 4), "2024-01-01");
}

TEST_F(VacNewWindow, ViewNarrowsTheScheduleAndIsRemembered) {
  auto w = Open();
  const double name = S(*w, 0).ColWidth(3), date = S(*w, 0).ColWidth(4);
  const double site = S(*w, 0).ColWidth(VacCol_State(3));
  w->chkView->setChecked(true);
  w->chkView_MouseUp();
  // narrowed by three characters, but never below what its texts need ("인플루엔자백신")
  EXPECT_LT(S(*w, 0).ColWidth(3), name);
  EXPECT_GE(S(*w, 0).ColWidth(3), name - 3);
  const double narrowName = S(*w, 0).ColWidth(3);
  EXPECT_EQ(S(*w, 0).ColWidth(VacCol_State(3)), site - 3);
  EXPECT_EQ(S(*w, 0).ColWidth(4), date);
  EXPECT_EQ(S(*w, 0).GetText(0, 4), "1차");
  EXPECT_EQ(Ini_Get("vacc.ini", "View", "ViewCheck", ""), "1");
  auto again = Open();
  EXPECT_TRUE(again->chkView->isChecked());
  EXPECT_EQ(S(*again, 0).ColWidth(3), narrowName);
  w->chkView->setChecked(false);
  w->chkView_MouseUp();
  EXPECT_EQ(S(*w, 0).ColWidth(3), name);
  EXPECT_EQ(Ini_Get("vacc.ini", "View", "ViewCheck", ""), "0");
}

TEST_F(VacNewWindow, EditsAreSavedAtOnceAndBlankingAsksBeforeLaterDosesGo) {
  auto w = Open();
  Edit(*w, 1, VacCol_Date(1), "20240301");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(1)), "2024-03-01");
  Edit(*w, 1, VacCol_State(1), "1.좌측");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(2)), "2024-04-01");  // 30 days on is a Sunday
  for (int k : {3, 4, 5}) Edit(*w, 1, VacCol_Date(k), QString("2024-0%1-01").arg(k + 1));
  const QString db = kVacNewDb + ".mdb";
  EXPECT_EQ(One(db, "SELECT trim(ymd1) || chk1 || trim(ymd5) FROM vac_list WHERE Key = '100^01^V01'"), "20240301120240601");
  Registry("100^01^V01^2", {{"vkind", "2"}, {"Mycode", "V01"}});
  Registry("100^01^V01^3", {{"vkind", "3"}, {"Mycode", "V01"}});
  Registry("100^01^V01^4", {{"vkind", "4"}, {"Mycode", "V01"}, {"sendyn", "Y"}});

  // Cancel: dose 3 blank, 4 and 5 kept, nothing deleted
  script_->Answer(vbCancel);
  Edit(*w, 1, VacCol_Date(3), "");
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("이후의 모든 백신예정을 삭제할까요?"));
  EXPECT_TRUE(script_->Messages()[0].contains("1건")) << "the registered dose is named";
  EXPECT_EQ(One(db, "SELECT trim(ymd3) || '|' || trim(ymd4) || '|' || trim(ymd5) FROM vac_list WHERE Key = '100^01^V01'"),
            "|20240501|20240601");
  EXPECT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "3");

  // OK: doses 3 to 15 blank, the registry rows from dose 3 on deleted
  script_->Answer(vbOK);
  Edit(*w, 1, VacCol_Date(3), "");
  EXPECT_EQ(script_->Messages().size(), 2);
  for (int k = 3; k <= 15; ++k) {
    EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(k)), "") << k;
    EXPECT_EQ(S(*w, 0).Format(1, VacCol_Date(k)).backColor, Vac_PlainColor(k)) << k;
  }
  EXPECT_EQ(One(db, "SELECT trim(ymd4) || trim(ymd5) FROM vac_list WHERE Key = '100^01^V01'"), "");
  EXPECT_EQ(Registry1("SELECT group_concat(Key) FROM ttpreven"), "100^01^V01^2");

  // a date that is no day is refused and nothing is written
  Edit(*w, 1, VacCol_Date(2), "2024-02-30");
  EXPECT_TRUE(script_->Messages().last().contains("올바른 날짜가 아닙니다"));
  EXPECT_EQ(One(db, "SELECT trim(ymd2) FROM vac_list WHERE Key = '100^01^V01'"), "20240401");
}

// Blanking a date with later plans: the later doses of vac_list and their registry rows go in one
// transaction over both files. When either file is held by another workstation or refuses the
// deletion, neither changes, the user is told the file and the grid keeps the later doses; a
// registry file that cannot be read is told before anything is asked. Once free, the same edit goes.
enum class LaterHold { RegistryWrite, VaccineWrite, RegistryRefuses, RegistryDamaged };

class VacNewLaterPlans : public VacNewWindow, public ::testing::WithParamInterface<LaterHold> {};

TEST_P(VacNewLaterPlans, LaterPlansGoWithTheirRegistryRowsOrNothingGoes) {
  const LaterHold how = GetParam();
  auto w = Open();
  Edit(*w, 1, VacCol_Date(1), "20240301");
  Edit(*w, 1, VacCol_State(1), "1.좌측");
  for (int k : {3, 4, 5}) Edit(*w, 1, VacCol_Date(k), QString("2024-0%1-01").arg(k + 1));
  Registry("100^01^V01^2", {{"vkind", "2"}, {"Mycode", "V01"}});
  Registry("100^01^V01^3", {{"vkind", "3"}, {"Mycode", "V01"}});
  Registry("100^01^V01^4", {{"vkind", "4"}, {"Mycode", "V01"}, {"sendyn", "Y"}});
  const QString vacDb = kVacNewDb + ".mdb";
  const QString file = how == LaterHold::VaccineWrite ? vacDb : VaccDb_Path();
  auto stored = [&] {
    return One(vacDb, "SELECT trim(ymd4) || '|' || trim(ymd5) FROM vac_list WHERE Key = '100^01^V01'");
  };
  ASSERT_EQ(stored(), "20240501|20240601");

  Data_CloseAll();
  Db_BusyTimeoutMs = 20;
  std::unique_ptr<Database> holder;
  if (how == LaterHold::RegistryDamaged) {
    Db_MakeUnreadable(file, true);
  } else if (how == LaterHold::RegistryRefuses) {
    auto db = Database::Open(file, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("CREATE TRIGGER held BEFORE DELETE ON ttpreven BEGIN SELECT RAISE(ABORT, 'held'); END"));
  } else {
    holder = Database::Open(file, Database::ReadWrite);
    ASSERT_TRUE(holder && holder->Exec("BEGIN IMMEDIATE"));
  }
  script_->Answer(vbOK);
  Edit(*w, 1, VacCol_Date(3), "");
  Db_BusyTimeoutMs = 5000;
  holder.reset();
  const bool asked = how != LaterHold::RegistryDamaged;
  ASSERT_EQ(int(script_->Messages().size()), asked ? 2 : 1);
  if (asked) EXPECT_TRUE(script_->Messages()[0].startsWith("이후의 모든 백신예정을 삭제할까요?"));
  EXPECT_TRUE(script_->Messages().last().contains(file)) << script_->Messages().last().toStdString();
  EXPECT_EQ(stored(), "20240501|20240601");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(4)), "2024-05-01");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(5)), "2024-06-01");
  if (how == LaterHold::RegistryDamaged) return;
  EXPECT_EQ(Registry1("SELECT group_concat(Key) FROM ttpreven"), "100^01^V01^2,100^01^V01^3,100^01^V01^4");

  // the file free again: the same edit takes the later doses and their registry rows together
  if (how == LaterHold::RegistryRefuses) {
    Data_CloseAll();
    auto db = Database::Open(file, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("DROP TRIGGER held"));
  }
  Edit(*w, 1, VacCol_Date(3), "");
  EXPECT_EQ(script_->Messages().size(), 3);
  EXPECT_EQ(stored(), "|");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(4)), "");
  EXPECT_EQ(Registry1("SELECT group_concat(Key) FROM ttpreven"), "100^01^V01^2");
}

INSTANTIATE_TEST_SUITE_P(Holds, VacNewLaterPlans,
                         ::testing::Values(LaterHold::RegistryWrite, LaterHold::VaccineWrite, LaterHold::RegistryRefuses,
                                           LaterHold::RegistryDamaged));

TEST_F(VacNewWindow, ListsShowLeftVaccinesAndUnknownRegistryCodesAndSort) {
  Insert_Row(kVacNewDb + ".mdb", "vac_list",
             {{"Key", "100^09^OLD"}, {"code", "100"}, {"VNo", "09"}, {"vcode", "OLD"}, {"Vnm", "옛백신"}, {"ymd1", "20230101"},
              {"chk1", 2}, {"ymd2", "20230201"}, {"chk2", 0}});
  Insert_Row(kVacNewDb + ".mdb", "vac_list",
             {{"Key", "100^01^V01"}, {"code", "100"}, {"VNo", "01"}, {"vcode", "V01"}, {"Vnm", "일반백신"}, {"ymd1", "20240101"},
              {"chk1", 1}});
  Registry("100^05^XYZ^1", {{"vkind", "1"}, {"Mycode", "XYZ"}, {"vdate", "20220505"}, {"VANAME", "제품"}, {"VENDORNAME", "회사"},
                            {"vcode", "0801"}, {"volumn", "1"}, {"billyon", "1"}, {"apart", "경구"}});
  Registry("100^02^647008^1", {{"vkind", "1"}, {"Mycode", "647008"}, {"vdate", "20240102"}, {"vcode", "0901"},
                               {"volumn", "0.5"}, {"apart", "좌측상완"}, {"sendyn", "Y"}, {"Vacode", "A01"}});
  auto w = Open();
  // the old vaccine is not in the schedule, its given dose is listed (the planned one is not)
  for (int r = 1; r <= 2; ++r) EXPECT_NE(S(*w, 0).GetText(r, 2), "OLD");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_Date(1)), "2024-01-01");
  EXPECT_EQ(S(*w, 0).GetText(1, VacCol_State(1)), "1.좌측");
  EXPECT_EQ(S(*w, 0).GetText(2, VacCol_State(1)), "좌측상완");
  EXPECT_EQ(S(*w, 0).Format(2, VacCol_Date(1)).backColor, VacColor_Registered);
  ASSERT_EQ(S(*w, 1).MaxRows(), 4);
  EXPECT_EQ(ListRow(*w, 1, 1), "01|V01|일반백신|2024-01-01|||1.좌측|||");
  EXPECT_EQ(ListRow(*w, 1, 2), "02|647008|인플루엔자백신|2024-01-02|1||좌측상완|0.5ml||청구안함");
  EXPECT_EQ(ListRow(*w, 1, 3), "09|OLD|옛백신|2023-01-01|||2.우측|||");
  EXPECT_EQ(ListRow(*w, 1, 4), "|XYZ|제품(회사)|2022-05-05|1||경구|1캡슐||청구");
  EXPECT_EQ(S(*w, 2).GetText(1, 1), "2022-05-05");
  EXPECT_EQ(S(*w, 2).GetText(4, 3), "A01");  // a registered dose shows its product

  // header clicks: ascending, then descending; a right click restores the loaded order
  w->VacSpread_Click(1, 4, 0);
  EXPECT_EQ(w->SortOrder(1), 1);
  EXPECT_EQ(S(*w, 1).GetText(1, 4), "2022-05-05");
  EXPECT_EQ(S(*w, 1).GetText(4, 4), "2024-01-02");
  w->VacSpread_Click(1, 3, 0);
  EXPECT_EQ(w->SortOrder(1), 2);
  EXPECT_EQ(S(*w, 1).GetText(1, 3), "제품(회사)");
  w->VacSpread_RightClick(1, 0, 3, 0);
  EXPECT_EQ(ListRow(*w, 1, 1), "01|V01|일반백신|2024-01-01|||1.좌측|||");
}

// A registry site ("좌측상완", the demo's sites) and the local states show whole in the schedule and in
// both lists at the window's fonts; before, the schedule's site cell read "좌측…".
TEST_F(VacNewWindow, SitesShowWholeInTheScheduleAndTheLists) {
  Registry("100^02^647008^1", {{"vkind", "1"}, {"Mycode", "647008"}, {"vdate", "20240102"}, {"vcode", "0901"},
                               {"volumn", "0.5"}, {"apart", "좌측상완"}, {"Vacode", "A01"}});
  Registry("100^02^647008^2", {{"vkind", "2"}, {"Mycode", "647008"}, {"vdate", "20240202"}, {"vcode", "0901"},
                               {"volumn", "0.5"}, {"apart", "우측대퇴"}, {"Vacode", "A01"}});
  Insert_Row(kVacNewDb + ".mdb", "vac_list",
             {{"Key", "100^01^V01"}, {"code", "100"}, {"VNo", "01"}, {"vcode", "V01"}, {"Vnm", "일반백신"}, {"ymd1", "20240101"},
              {"chk1", 3}, {"ymd2", "20240201"}, {"chk2", 0}});
  auto w = Open();
  w->resize(1200, 700);
  w->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(w.get()));
  ASSERT_EQ(S(*w, 0).GetText(2, VacCol_State(1)), "좌측상완");
  ASSERT_EQ(S(*w, 0).GetText(2, VacCol_State(2)), "우측대퇴");
  ASSERT_EQ(S(*w, 0).GetText(1, VacCol_State(1)), "3.기타");
  EXPECT_EQ(Cut_Cells(w->VacView[0], 1, 2).join("\n").toStdString(), "");
  for (int i : {1, 2}) {
    w->SSTab1->setCurrentIndex(i - 1);
    QCoreApplication::processEvents();
    EXPECT_EQ(Cut_Cells(w->VacView[size_t(i)], 1, S(*w, i).MaxRows()).join("\n").toStdString(), "") << "list " << i;
  }

  // "2차추가까지보이기" ticked by the mouse narrows the schedule, and what it holds stays whole: the
  // sites, the names, the titles; so it does when the window opens ticked, and after a dose is typed
  const double site = S(*w, 0).ColWidth(VacCol_State(3));
  QTest::mouseClick(w->chkView, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_TRUE(w->chkView->isChecked());
  EXPECT_EQ(S(*w, 0).ColWidth(VacCol_State(3)), site - 3);  // a dose with nothing in it narrows
  EXPECT_EQ(Cut_Cells(w->VacView[0], 1, 2).join("\n").toStdString(), "") << "ticked";
  EXPECT_EQ(Cut_Titles(w->VacView[0]).join("\n").toStdString(), "") << "ticked";
  Edit(*w, 1, VacCol_Date(3), "2024-03-01");
  Edit(*w, 1, VacCol_State(3), "2.우측");
  QCoreApplication::processEvents();
  EXPECT_EQ(Cut_Cells(w->VacView[0], 1, 2).join("\n").toStdString(), "") << "after an edit";
  w.reset();
  // reopened ticked; then unticked by the mouse: the layout's 14 characters of the kind column cut a
  // long kind ("04.장티푸스(경구용)") in both views, and it reads whole there too
  Vaccines({{"01^V01", "V01", "01", "일반백신", "", "30"}, {"02^647008", "647008", "02", "인플루엔자백신", "05.0901", "30"},
            {"03^T01", "T01", "03", "장티푸스백신", "04.0801", "30"}});
  auto again = Open();
  again->resize(1200, 700);
  again->show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(again.get()));
  ASSERT_TRUE(again->chkView->isChecked());
  ASSERT_EQ(S(*again, 0).GetText(3, VacSetupCol_Kind), "04.장티푸스(경구용)");
  EXPECT_EQ(Cut_Cells(again->VacView[0], 1, 3).join("\n").toStdString(), "") << "opened ticked";
  EXPECT_EQ(Cut_Titles(again->VacView[0]).join("\n").toStdString(), "") << "opened ticked";
  QTest::mouseClick(again->chkView, Qt::LeftButton);
  QCoreApplication::processEvents();
  ASSERT_FALSE(again->chkView->isChecked());
  EXPECT_EQ(Cut_Cells(again->VacView[0], 1, 3).join("\n").toStdString(), "") << "unticked";
}

TEST_F(VacNewWindow, OrderHandOverOfTheVisitDay) {
  {
    auto w = Open();
    w->SSCommand1_Click();
    EXPECT_EQ(clip_->text, "");
    EXPECT_TRUE(Vac_OrderFlag);
    EXPECT_EQ(Sel_Etc, "");
    EXPECT_EQ(Sel_Code, "100");
  }
  Vac_OrderFlag = false;
  auto w = Open();
  S(*w, 0).SetText(1, VacCol_Date(2), "2024-03-05");
  S(*w, 0).SetText(1, VacCol_State(2), "1.좌측");
  S(*w, 0).SetText(1, VacCol_Date(3), "2024-03-05");
  S(*w, 0).SetText(1, VacCol_State(3), "0.예정");  // planned, no registry kind: not given
  S(*w, 0).SetText(2, VacCol_Date(1), "2024-03-05");
  S(*w, 0).SetText(2, VacCol_State(1), "2.우측");
  w->SSCommand1_Click();
  EXPECT_EQ(clip_->text, "V01^647008");
  EXPECT_EQ(Sel_Etc, "01^02");
  EXPECT_TRUE(Vac_OrderFlag);

  // no patient: nothing handed over
  Vac_OrderFlag = false;
  auto none = Open("");
  none->SSCommand1_Click();
  EXPECT_EQ(Sel_Code, "");
  EXPECT_FALSE(Vac_OrderFlag);
}

// --- the dose entry ---------------------------------------------------------------------------------

TEST(VacEntryIdsTable, RegistryNumbersOfThePatient) {
  struct Case {
    const char* id;
    const char* pid;
    const char* pperid;
    const char* baby;
    int refusal;
  } cases[] = {
      {"8501011234567", "", "8501011234567", "1", 0},
      {"1501013000000", "", "1501013", "1", 0},
      {"1501013000002", "", "1501013000002", "2", 0},
      {"1501013", "8001011234567", "1501013", "1", 0},
      {"1501013", "", "1501013", "1", 1},
      {"15010", "8001011234567", "", "1", 2},
  };
  for (const Case& c : cases) {
    const VacEntryIds ids = VacEntry_Derive(c.id, c.pid);
    EXPECT_EQ(ids.pperid, c.pperid) << c.id;
    EXPECT_EQ(ids.babygubun, c.baby) << c.id;
    EXPECT_EQ(ids.refusal, c.refusal) << c.id;
  }
  QString n;
  EXPECT_TRUE(VacEntry_Volume("0.5ml", &n));
  EXPECT_EQ(n, "0.5");
  EXPECT_FALSE(VacEntry_Volume("ml", &n));
  EXPECT_EQ(VacEntry_CodePart("A01 - 제품"), "A01");
  EXPECT_EQ(VacEntry_NamePart("A01 - 제품"), "제품");
}

class VacEntryWindow : public VacNewWindow {
 protected:
  // Clicks a schedule cell and runs act on the entry window it opens.
  void Click(frmvacnew& w, int row, int col, std::function<void(frmvacnewsub&)> act) {
    script_->Modal([act](QWidget* win) { act(*qobject_cast<frmvacnewsub*>(win)); });
    w.VacSpread_Click(0, col, row);
  }
};

TEST_F(VacEntryWindow, SavesTheRegistryRowWithTheScheduleAndReopensIt) {
  Patient("100", "1501013000002");
  auto w = Open();
  int cCol = 0;
  QString key;
  // the state cell of dose 3 opens dose 3; the kind has two dose names, so the last is chosen
  Click(*w, 2, 9, [&](frmvacnewsub& e) {
    cCol = e.cCol;
    key = e.RegistryKey();
    EXPECT_EQ(e.spv->GetText(2, 2), "2차");
    EXPECT_EQ(e.spv->Format(8, 2).comboList, QStringList({"청구", "청구안함"}));
    EXPECT_EQ(e.spv->GetText(8, 2), "청구");
    EXPECT_EQ(e.spv->GetText(5, 2), "0.1");
    e.spv->SetText(5, 2, "0.5");
    e.spv->SetText(1, 2, "2024-03-05");
    e.txtLotno->setText("LOT77");
    e.SSCommand1_Click();
    EXPECT_EQ(e.result(), QDialog::Accepted);
  });
  EXPECT_EQ(cCol, 8);
  EXPECT_EQ(key, "100^02^647008^3");
  EXPECT_EQ(Registry1("SELECT vkind || '|' || vdate || '|' || volumn || '|' || billyon || '|' || pperid || '|' || babygubun || "
                      "'|' || vcode || '|' || Mycode || '|' || Lotno || '|' || Vacode FROM ttpreven WHERE Key = ?",
                      {key}),
            "3|20240305|0.5|1|1501013000002|2|0901|647008|LOT77|A01");
  EXPECT_EQ(One(kVacNewDb + ".mdb", "SELECT trim(ymd3) FROM vac_list WHERE Key = '100^02^647008'"), "20240305");
  EXPECT_EQ(S(*w, 0).Format(2, 8).backColor, VacColor_Entered);
  // the lists by code and by date show the dose at once, as a reopen of the window shows it
  const auto listed = [&](int list) {
    const Spread& g = S(*w, list);
    for (int r = 1; r <= g.MaxRows(); ++r)
      for (int c = 1; c <= g.MaxCols(); ++c)
        if (g.GetText(r, c).contains("2024-03-05") || g.GetText(r, c).contains("20240305")) return true;
    return false;
  };
  EXPECT_TRUE(listed(1));
  EXPECT_TRUE(listed(2));

  // reopening shows what was stored; registered it is read-only and "확인" is off
  Click(*w, 2, 8, [&](frmvacnewsub& e) {
    // no names are known for the product and lot: no separator with nothing after it
    EXPECT_EQ(e.txtVacode->text(), "A01");
    EXPECT_EQ(e.txtLotno->text(), "LOT77");
    EXPECT_EQ(e.spv->GetText(5, 2), "0.5ml");
    EXPECT_EQ(e.spv->GetText(8, 2), "청구");
    EXPECT_TRUE(e.SSCommand1->isEnabled());
  });
  {
    auto db = Database::Open(VaccDb_Path(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE ttpreven SET sendyn = 'Y', vcode = '0801'"));
  }
  Click(*w, 2, 8, [&](frmvacnewsub& e) {
    EXPECT_EQ(e.spv->GetText(5, 2), "0.5캡슐");
    EXPECT_FALSE(e.SSCommand1->isEnabled());
    EXPECT_TRUE(e.SSCommand3->isEnabled());
    EXPECT_TRUE(e.spv->IsLockedCell(1, 2));
    // deleting a registered dose asks first: No keeps it
    script_->Answer(vbNo);
    e.SSCommand3_Click();
  });
  EXPECT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "1");
  Click(*w, 2, 8, [&](frmvacnewsub& e) {
    script_->Answer(vbYes);
    e.SSCommand3_Click();
  });
  EXPECT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "0");
  EXPECT_EQ(S(*w, 0).GetText(2, 8), "");
  // the deleted dose leaves both lists at once
  EXPECT_FALSE(listed(1));
  EXPECT_FALSE(listed(2));
}

TEST_F(VacEntryWindow, RefusalsAndAFailedRegistryWriteLeaveNothingHalfWritten) {
  Patient("100", "1501013");
  auto w = Open();
  Click(*w, 2, 4, [&](frmvacnewsub& e) {
    e.spv->SetText(1, 2, "2024-02-30");
    e.SSCommand1_Click();
    EXPECT_TRUE(script_->Messages().last().startsWith("접종일자를 바르게"));
    e.spv->SetText(1, 2, "2024-03-05");
    e.spv->SetText(5, 2, "많이");
    e.SSCommand1_Click();
    EXPECT_TRUE(script_->Messages().last().startsWith("접종용량"));
    e.spv->SetText(5, 2, "0.5");
    e.txtLotno->setText(QString(31, 'L'));
    e.SSCommand1_Click();
    EXPECT_TRUE(script_->Messages().last().startsWith("제조번호"));
    e.txtLotno->setText("LOT1");
    // a 7-character number without the guardian's
    e.SSCommand1_Click();
    EXPECT_EQ(script_->Messages().last(), "국가필수예방접종시스템을 이용하시려면,\r\n보호자주민번호를 정확히 확인후 입력하세요.");
    EXPECT_NE(e.result(), QDialog::Accepted);
  });
  EXPECT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "0");
  EXPECT_EQ(One(kVacNewDb + ".mdb", "SELECT count(*) FROM vac_list"), "0");

  // the registry file damaged: neither row is written, the grid keeps its dose
  Data_CloseAll();
  {
    auto db = Database::Open(Person_DbPath(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE person SET Pid = '8001011234567'"));
  }
  S(*w, 0).SetText(2, 4, "2024-01-01");
  Data_CloseAll();
  Db_MakeUnreadable(VaccDb_Path(), true);
  Click(*w, 2, 4, [&](frmvacnewsub& e) {
    e.spv->SetText(1, 2, "2024-03-05");
    e.spv->SetText(5, 2, "0.5");
    e.txtLotno->setText("LOT1");
    e.SSCommand1_Click();
    EXPECT_TRUE(script_->Messages().last().startsWith("접종을 저장하지 못했습니다."));
    EXPECT_NE(e.result(), QDialog::Accepted);
  });
  EXPECT_EQ(S(*w, 0).GetText(2, 4), "2024-01-01");
  EXPECT_EQ(One(kVacNewDb + ".mdb", "SELECT count(*) FROM vac_list"), "0");
}

TEST_F(VacEntryWindow, LocalDoseAndDeletionWithLaterPlannedDoses) {
  auto w = Open();
  // a vaccine without registry kind: the local states, today's date, the schedule's row saved
  Click(*w, 1, 4, [&](frmvacnewsub& e) {
    EXPECT_EQ(e.spv->GetText(1, 2), "2024-03-05");
    EXPECT_TRUE(e.spv->IsLockedCell(2, 2));
    EXPECT_EQ(e.spv->Format(4, 2).comboList.mid(0, 2), QStringList({"0.예정", "1.좌측"}));
    e.spv->SetText(4, 2, "1.좌측");
    e.SSCommand1_Click();
  });
  EXPECT_EQ(S(*w, 0).GetText(1, 5), "1.좌측");
  EXPECT_EQ(S(*w, 0).GetText(1, 6), "2024-04-04");  // planned 30 days on
  EXPECT_EQ(One(kVacNewDb + ".mdb", "SELECT trim(ymd1) || chk1 FROM vac_list WHERE Key = '100^01^V01'"), "202403051");
  EXPECT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "0");
  // deleting dose 1 with a later planned dose asks through the window
  script_->Answer(vbCancel);
  Click(*w, 1, 4, [&](frmvacnewsub& e) { e.SSCommand3_Click(); });
  EXPECT_EQ(script_->Messages().last(), "이후의 모든 백신예정을 삭제할까요?");
  EXPECT_EQ(S(*w, 0).GetText(1, 4), "");
}

// Deleting a dose: its registry row and its schedule row go together; when the schedule's file
// refuses the delete, neither goes, the user is told and the cells stay. A patient row the registry
// file cannot store stops the posting with a message.
TEST_F(VacEntryWindow, AFailedDeletionLeavesBothRowsAndTheCells) {
  Patient("100", "1501013000002");
  auto w = Open();
  Click(*w, 2, 8, [&](frmvacnewsub& e) {
    e.spv->SetText(1, 2, "2024-03-05");
    e.spv->SetText(5, 2, "0.5");
    e.txtLotno->setText("LOT77");
    e.SSCommand1_Click();
  });
  ASSERT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "1");
  Data_CloseAll();
  {
    auto db = Database::Open(kVacNewDb + ".mdb", Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER held BEFORE DELETE ON vac_list BEGIN SELECT RAISE(ABORT, 'held'); END"));
  }
  bool accepted = true;
  Click(*w, 2, 8, [&](frmvacnewsub& e) {
    e.SSCommand3_Click();
    accepted = e.result() == QDialog::Accepted;
  });
  EXPECT_FALSE(accepted);
  EXPECT_TRUE(script_->Messages().last().startsWith("접종을 삭제하지 못했습니다.")) << script_->Messages().last().toStdString();
  EXPECT_EQ(Registry1("SELECT count(*) FROM ttpreven"), "1");
  EXPECT_EQ(One(kVacNewDb + ".mdb", "SELECT trim(ymd3) FROM vac_list WHERE Key = '100^02^647008'"), "20240305");
  EXPECT_EQ(S(*w, 0).GetText(2, 8), "2024-03-05");

  // the registry file unreadable: the patient row is not stored and the posting is stopped
  Data_CloseAll();
  Db_MakeUnreadable(VaccDb_Path(), true);
  Vacc_Refused = false;
  VaccPatient_Write("100");
  EXPECT_TRUE(Vacc_Refused);
  EXPECT_TRUE(script_->Messages().last().startsWith("예방접종 등록자료에 환자정보를 저장하지 못해")) << script_->Messages().last().toStdString();
}

TEST_F(VacEntryWindow, LotPageFillsTheProductAndLotWithTheirNames) {
  auto w = Open();
  Click(*w, 2, 4, [&](frmvacnewsub& e) {
    script_->Modal([](QWidget* win) {
      auto* lots = qobject_cast<frmvaclotnoWeb*>(win);
      ASSERT_NE(lots, nullptr);
      QTRY_COMPARE_WITH_TIMEOUT(lots->Text1[0]->text(), QString("SIMLOT002"), 10000);
      lots->cmdExecute_Click(1);
    });
    e.cmdLotno_Click();
    EXPECT_EQ(e.txtVacode->text(), "A01 - 인플루엔자백신");
    EXPECT_EQ(e.txtLotno->text(), "SIMLOT002 - 모의제약");
  });
}

TEST_F(VacNewWindow, ProgramsInstallTheWindow) {
  HookTable t = ReceptionProgram_Hooks();
  const auto e = std::find_if(t.Entries().begin(), t.Entries().end(), [](const HookEntry& h) { return h.name == "Frmvacnew_Show"; });
  ASSERT_NE(e, t.Entries().end());
  EXPECT_EQ(e->kind, HookKind::Installed);
  Sel_Code = "100";
  Sel_Name = "김하나";
  Sel_Date = "20240305";
  script_->Modal([](QWidget* win) {
    auto* w = qobject_cast<frmvacnew*>(win);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->ChtNoPanel->text(), "100");
    w->SSCommand2_Click();
  });
  Frmvacnew_Show();
  EXPECT_EQ(Sel_Code, "");  // cleared at the first activation, "종  료" hands nothing back
  t.Clear();
}

}  // namespace
}  // namespace qel::test
