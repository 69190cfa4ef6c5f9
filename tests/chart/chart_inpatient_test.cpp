// The inpatient episodes of the chart: the episode grid saved at each edit (the stored row of a
// column kept), the medical-aid approval button, discharge, and the admission and room fee codes
// entered into the order grid, each code on its own.
#include <gtest/gtest.h>

#include <QFile>
#include <memory>

#include "chart/chart_inpatient.h"
#include "chart/order_entry.h"
#include "chart/order_grid.h"
#include "core/record_store.h"
#include "core/records/claim_records.h"
#include "core/records/master_records.h"
#include "core/records/person_records.h"
#include "core/schema_base.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/calc_state.h"
#include "platform/db/database.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "reception/wait_edit.h"
#include "tests/support/db_rows.h"
#include "tests/support/temp_root.h"

namespace qel {
namespace {

// These three paths carry no ".mdb": the Db_ globals take them as they stand, and each test call
// that opens a file adds the ending itself.
const QString kIpInf = QStringLiteral("c:\\qel\\db\\ipinf");
const QString kMediDb = QStringLiteral("c:\\qel\\db\\medi");
const QString kPerson = QStringLiteral("c:\\qel\\db\\person");
const QString kRoomFile = QStringLiteral("c:\\qel\\db\\Room_Inf.dat");

// Runs ChartInpatient and the order grid's ChartEntry together on bare Spread grids, without the
// chart window. No grid signal is wired, so a test writes a cell with SetText and then calls
// Change, ButtonClicked or RightClick itself. What was saved is read back from the database file.
class Inpatient : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    Medi_Ver = 1;
    Db_IpInf = kIpInf;
    Db_Medi = kMediDb;
    Db_Person = kPerson;
    Setup_Ary(30) = QStringLiteral("c:\\qel\\db\\CH");
    // The admission fee code, which the tests expect in the order grid as AB220.
    Setup_Ary(297) = QStringLiteral("AB220");
    Setup_Ary(296) = QStringLiteral("YES");
    Setup_Ary(409) = QStringLiteral("*");
    Setup_Ary(111) = QStringLiteral("YES");
    // The number picks the table's layout. 15 is the number Medi saves fee records under; 61 and
    // 17 make the ipinf and person tables that the tests fill by row.
    for (const auto& [path, table] : {std::pair{kIpInf, int16_t(61)}, std::pair{kMediDb, int16_t(15)},
                                      std::pair{kPerson, int16_t(17)}}) {
      auto db = Database::Open(path + ".mdb", Database::Create);
      ASSERT_TRUE(db && Schema_CreateTable(*db, table));
    }
    // Just the two codes that end up in the order grid get a fee record. AK302 and AK501 in the
    // room files have none, as no test expects them to be entered.
    Medi("AB220");
    Medi("AK301");
    for (int i = 0; i <= 12; ++i) {
      // The order grid needs 35 columns because its fields, up to dose, days and beyond, are
      // addressed by column number; 12 do for the others.
      owned_[size_t(i)] = std::make_unique<Spread>(12, i == ChtGrid::Order ? 35 : 12);
      sp_[size_t(i)] = owned_[size_t(i)].get();
    }
    // Built after sp_ is filled, so the entry is handed real grids and not null pointers.
    entry_ = std::make_unique<ChartEntry>(sp_);
    entry_->VisitDate = [] { return QStringLiteral("20080115"); };
    entry_->ChartNo = [] { return QStringLiteral("100"); };
    IpInf_Design(grid_);
    ip_.grid = &grid_;
    ip_.order = sp_[ChtGrid::Order];
    ip_.dis = sp_[ChtGrid::Dis];
    ip_.ChartNo = [] { return QStringLiteral("100"); };
    ip_.VisitDate = [] { return QStringLiteral("20080115"); };
    ip_.Name = [] { return QStringLiteral("홍길동"); };
    // Reads gb1_ at the time of the call, so a test can switch between an inpatient and an
    // outpatient visit after SetUp has run.
    ip_.Gb1 = [this] { return gb1_; };
    // Fee codes that a Change brings in go through the same Enter handling as a code typed by
    // hand, which resolves name, dose and days.
    ip_.Order_Enter = [this] { Enter(); };
  }
  void TearDown() override {
    // The approval test puts in a lambda that holds a reference to its own local list; left in
    // this global, it would outlive that list.
    MedAid_Services = MedAidServices{};
    entry_.reset();
    // The databases are closed here, before the members go and root_ takes the temporary folder
    // with it.
    Data_CloseAll();
    Setup_Ary.Clear();
    Db_IpInf.clear();
    Db_Medi.clear();
    Db_Person.clear();
  }
  // Stores a fee record starting 2007-01-01, ahead of the visit date 2008-01-15. Its name is the
  // code plus a suffix, so a test can tell a resolved line from one that merely holds the code.
  void Medi(const QString& code) {
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.br[1] = 1;
    Rec_Medi.jk[5] = QStringLiteral("20070101");
    Rec_Medi.nmk[5] = code + QStringLiteral(" 명칭");
    Rec_Medi.ycode[5] = code;
    Rec_Medi.price[1][5] = Currency::FromWon(1000);
    ASSERT_EQ(Save_Data(15, code, kMediDb + ".mdb", 1), 0);
  }
  // The grid's Enter handler at the active cell.
  void Enter() {
    int key = 13;
    entry_->ChtSp_KeyDown(ChtGrid::Order, key, 0);
  }
  // Puts an episode straight into the table, past the grid. The key fields are set after `more` is
  // copied, so they win over the same names in it. No "00001" gives the key "100^00001".
  void Episode(const QString& no, const QVariantMap& more) {
    QVariantMap row = more;
    row["Key"] = "100^" + no;
    row["code"] = "100";
    row["No"] = no;
    test::Insert_Row(kIpInf + ".mdb", "ipinf", row);
  }
  // Writes the room file in code page 949. A line is ward^room^text^fee code, ended by CR LF.
  void Rooms(const QByteArray& text) { root_.WriteFile(kRoomFile, Cp949_Encode(QString::fromUtf8(text))); }
  // Opens the file by itself, so the answer is what was stored and not what the grid shows. It
  // uses kIpInf, even when a test points Db_IpInf elsewhere.
  QVariant Stored(const QString& sql, const QVariantList& args = {}) {
    auto db = Database::Open(kIpInf + ".mdb", Database::ReadOnly);
    return db->Scalar(sql, args);
  }
  Spread& O() { return *sp_[ChtGrid::Order]; }
  // The codes from row 2 down, in row order, with blank rows skipped; a gap between two lines
  // would therefore not show.
  QStringList Codes() {
    QStringList c;
    for (int r = 2; r <= O().MaxRows(); ++r)
      if (!Trim(O().GetText(r, OrdCol::Code)).isEmpty()) c << Trim(O().GetText(r, OrdCol::Code));
    return c;
  }

  // Declared first and so destroyed last, after the grids and objects that work on its files.
  test::TempRoot root_;
  Dialog_Script script_;
  std::array<std::unique_ptr<Spread>, 13> owned_;
  std::array<Spread*, 13> sp_{};
  std::unique_ptr<ChartEntry> entry_;
  Spread grid_;
  ChartInpatient ip_;
  // 7 stands for an inpatient visit, for which a Change also enters the fee codes; tests about the
  // episode grid alone set 1.
  int gb1_ = 7;
};

// --- the admission and room fee codes ------------------------------------------------------------

TEST_F(Inpatient, AdmissionAndRoomCodesAreEachEnteredOnlyWhenMissing) {
  // Episode 00001 is open (tn1 0) and 00002 is discharged (tn1 1). Taking the highest number would
  // give room 501 and AK501, so the expected AK301 shows that the open one is used.
  Episode("00001", {{"Inil", "20080110"}, {"IpBil", "3병동"}, {"Iproom", "301"}, {"tn1", 0}});
  Episode("00002", {{"Inil", "20071201"}, {"IpBil", "5병동"}, {"Iproom", "501"}, {"tn1", 1}});
  // The first line has the right ward but room 302: ward and room must both match, or AK302 would
  // come.
  Rooms("3병동^302^x^AK302\r\n3병동^301^2인실^AK301\r\n5병동^501^1인실^AK501\r\n");
  struct Case {
    const char* name;
    QStringList before;  // codes already in the grid (rows 2, 3, ...)
    QStringList after;
  } cases[] = {
      {"empty grid: both", {}, {"AB220", "AK301"}},
      {"admission there: the room still comes", {"AB220"}, {"AB220", "AK301"}},
      {"room there: the admission still comes", {"AK301"}, {"AK301", "AB220"}},
      {"both there (the visit opened again)", {"AB220", "AK301"}, {"AB220", "AK301"}},
      {"small letters count as the code", {"ab220", "ak301"}, {"ab220", "ak301"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    O().Reset();
    int r = 2;
    for (const QString& code : c.before) {
      O().SetText(r, OrdCol::Code, code);
      // Gives the row a name too, so that it stands as a finished line, then moves on. With
      // {"AB220"} the code sits in row 2 and the room code is expected after it.
      O().SetText(r++, OrdCol::Name, "있음");
    }
    Inpatient_FeeCodes(O(), "100", [this] { Enter(); });
    EXPECT_EQ(Codes(), c.after);
  }
  // a line entered here is resolved and carries dose 1 and days 1; the cursor is on the next line
  O().Reset();
  Inpatient_FeeCodes(O(), "100", [this] { Enter(); });
  EXPECT_EQ(O().GetText(2, OrdCol::Name), "AB220 명칭");
  EXPECT_EQ(O().GetText(3, OrdCol::Name), "AK301 명칭");
  for (int row : {2, 3}) {
    EXPECT_EQ(O().GetText(row, OrdCol::Dos), "1");
    EXPECT_EQ(O().GetText(row, OrdCol::Day), "1");
  }
  // Rows 2 and 3 were filled, so the next free line is 4.
  EXPECT_EQ(O().ActiveRow(), 4);
  EXPECT_EQ(O().ActiveCol(), OrdCol::Code);
  // Holds for the cases above as well: a code already present is passed over without a message.
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(Inpatient, WithoutARoomCodeOnlyTheAdmissionCodeComes) {
  struct Case {
    const char* name;
    bool admission, roomFile;
    const char* rooms;
  } cases[] = {
      {"no open admission", false, true, "3병동^301^x^AK301\r\n"},
      {"no room file", true, false, ""},
      {"no matching line", true, true, "3병동^309^x^AK309\r\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the case before left. Open databases are closed first, then the episodes and the
    // room file go; on the first pass there is no file to remove, and that result is ignored.
    Data_CloseAll();
    Database::Open(kIpInf + ".mdb", Database::ReadWrite)->Exec("DELETE FROM ipinf");
    QFile::remove(root_.Local(kRoomFile));
    if (c.admission) Episode("00001", {{"Inil", "20080110"}, {"IpBil", "3병동"}, {"Iproom", "301"}, {"tn1", 0}});
    if (c.roomFile) Rooms(c.rooms);
    O().Reset();
    Inpatient_FeeCodes(O(), "100", [this] { Enter(); });
    EXPECT_EQ(Codes(), QStringList{"AB220"});
  }
  // the chart number reaches the room query bound, never as SQL
  Episode("00009", {{"Inil", "20080111"}, {"IpBil", "3병동"}, {"Iproom", "309"}, {"tn1", 0}});
  // The room file is still the last case's, with room 309. Episodes 00001 (room 301) and 00009
  // (room 309) are both open, and the later one decides.
  EXPECT_EQ(Room_FeeCode("100"), "AK309");
  // Pasted into the SQL text, this would be true for any row and give AK309; as a bound value it
  // is just a chart number nobody has.
  EXPECT_EQ(Room_FeeCode("x' or '1'='1"), "");
}

TEST_F(Inpatient, AFullOrderGridIsToldAndKept) {
  // Leaves no free row from 2 to the end.
  for (int r = 2; r <= O().MaxRows(); ++r) {
    O().SetText(r, OrdCol::Code, "X" + QString::number(r));
    O().SetText(r, OrdCol::Name, "줄");
  }
  Inpatient_FeeCodes(O(), "100", [this] { Enter(); });
  EXPECT_EQ(O().GetText(2, OrdCol::Code), "X2");
  // One message, since there is no episode or room file here and so the admission code is the sole
  // code due.
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains("AB220"));
}

// --- the episode grid ------------------------------------------------------------------------------

TEST_F(Inpatient, AnEpisodeIsSavedUnderItsColumnAndKeepsItsRowWhenShownElsewhere) {
  ip_.Load("100");
  EXPECT_EQ(grid_.MaxCols(), 5);
  // typed into an empty column 7 with the columns before it empty
  grid_.SetMaxCols(12);
  // The number before the dot is what gets stored: "1.보험입원" becomes Bun 1.
  grid_.SetText(IpRow::Bun, 7, "1.보험입원");
  grid_.SetText(IpRow::Inil, 7, "2008-01-05");
  grid_.SetText(IpRow::Ward, 7, "");
  gb1_ = 1;  // an outpatient visit: no fee codes
  ip_.Change(7, IpRow::Inil);
  EXPECT_EQ(Stored("SELECT count(*) FROM ipinf").toInt(), 1);
  // A new episode takes its number from the column it was typed in, padded to five digits: 7 gives
  // 00007.
  EXPECT_EQ(Stored("SELECT No FROM ipinf WHERE Key = '100^00007'").toString(), "00007");
  EXPECT_EQ(Stored("SELECT Inil || '/' || Bun || '/' || trim(Nm) FROM ipinf").toString(), "20080105/1/홍길동");

  // the fee engine's amount is kept by an edit of the grid
  Database::Open(kIpInf + ".mdb", Database::ReadWrite)->Exec("UPDATE ipinf SET SHTot = 123456");
  // opened again, the episode stands in column 1: its edit still saves episode 00007
  ip_.Load("100");
  EXPECT_EQ(grid_.GetText(IpRow::Inil, 1), "2008-01-05");
  // Typed without dashes: stored as eight digits, and shown with dashes again after the save.
  grid_.SetText(IpRow::Outil, 1, "20080120");
  ip_.Change(1, IpRow::Outil);
  // Still one row, so the column remembers the number it was loaded with; numbering by position
  // would have added 00001.
  EXPECT_EQ(Stored("SELECT count(*) FROM ipinf").toInt(), 1);
  EXPECT_EQ(Stored("SELECT Outil FROM ipinf WHERE Key = '100^00007'").toString(), "20080120");
  EXPECT_EQ(Stored("SELECT SHTot FROM ipinf").toDouble(), 123456.0);
  EXPECT_EQ(grid_.GetText(IpRow::Outil, 1), "2008-01-20");

  // a new episode typed into free column 7 does not take the stored number 7
  grid_.SetMaxCols(8);
  // Column 7 is empty but 00007 is taken by the episode now shown in column 1. The new one moves
  // on to 00008 and does not overwrite it.
  grid_.SetText(IpRow::Inil, 7, "2008-02-01");
  ip_.Change(7, IpRow::Inil);
  EXPECT_EQ(Stored("SELECT count(*) FROM ipinf").toInt(), 2);
  EXPECT_EQ(Stored("SELECT Inil FROM ipinf WHERE Key = '100^00007'").toString(), "20080105");
  EXPECT_EQ(Stored("SELECT Inil FROM ipinf WHERE Key = '100^00008'").toString(), "20080201");
  // its next edit goes to the same row
  grid_.SetText(IpRow::Nurse, 7, "김간호");
  ip_.Change(7, IpRow::Nurse);
  EXPECT_EQ(Stored("SELECT count(*) FROM ipinf").toInt(), 2);
  EXPECT_EQ(Stored("SELECT trim(Nursenm) FROM ipinf WHERE Key = '100^00008'").toString(), "김간호");
  EXPECT_TRUE(script_.Messages().isEmpty());
}

TEST_F(Inpatient, NothingIsSavedWithoutAnOpenPatientOrWithABadDate) {
  ip_.Name = [] { return QString(); };
  grid_.SetText(IpRow::Inil, 1, "2008-01-05");
  ip_.Change(1, IpRow::Inil);
  EXPECT_EQ(Stored("SELECT count(*) FROM ipinf").toInt(), 0);
  ip_.Name = [] { return QStringLiteral("홍길동"); };
  // A date that does not exist, as February 2008 ends on the 29th. The message starts with the
  // name of the row at fault, and the whole column stays unsaved.
  grid_.SetText(IpRow::Outil, 1, "2008-02-30");
  ip_.Change(1, IpRow::Outil);
  EXPECT_EQ(Stored("SELECT count(*) FROM ipinf").toInt(), 0);
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].startsWith("퇴원(통원끝)일자"));
  // a right click on a date row empties it; the next change saves
  ip_.RightClick(0, 1, IpRow::Outil);
  ip_.RightClick(0, 1, IpRow::Nurse);
  EXPECT_EQ(grid_.GetText(IpRow::Outil, 1), "");
  // The nurse row is no date row, so the right click below must leave its text alone.
  grid_.SetText(IpRow::Nurse, 1, "간호사");
  ip_.RightClick(0, 1, IpRow::Nurse);
  EXPECT_EQ(grid_.GetText(IpRow::Nurse, 1), "간호사");
  ip_.Change(1, IpRow::Nurse);
  // Inil was typed while no patient was open and refused then. It is stored now because a Change
  // saves the whole column, not just the edited cell.
  EXPECT_EQ(Stored("SELECT trim(Outil) || '/' || Inil FROM ipinf").toString(), "/20080105");
}

TEST_F(Inpatient, MedicalAidApprovalRowFromJuly2007) {
  struct Case {
    const char* start;
    int bun;
    bool button;
    const char* office;  // what Officenm holds
  } cases[] = {
      {"2007-06-30", 8, false, "사업장"},   // the day before: no button, row 21 is used
      {"2007-07-01", 9, true, "A1"},        // row 11 is used
      {"2007-07-01", 1, false, "사업장"},   // not medical aid
  };
  gb1_ = 1;
  int col = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.start);
    ++col;
    // The kind's number doubles as its index in the combo list.
    grid_.SetText(IpRow::Bun, col, grid_.Format(IpRow::Bun, col).comboList.value(c.bun));
    grid_.SetText(IpRow::ChoStart, col, QString::fromLatin1(c.start));
    grid_.SetText(IpRow::Approval, col, "A1");
    // Approval and office rows hold different texts, so the stored Officenm shows which of the two
    // was read.
    grid_.SetText(IpRow::Office, col, "사업장");
    ip_.Change(col, IpRow::ChoStart);
    EXPECT_EQ(grid_.Format(IpRow::ApprovalButton, col).type == CellType::Button, c.button);
    if (c.button) EXPECT_EQ(grid_.Format(IpRow::ApprovalButton, col).buttonText, "승인취소");
    // Each case has its own column and so its own episode: column 2 is looked up as "00002".
    EXPECT_EQ(Stored("SELECT trim(Officenm) FROM ipinf WHERE No = ?", {QStringLiteral("%1").arg(col, 5, 10, QChar('0'))})
                  .toString(),
              QString::fromUtf8(c.office));
  }
}

TEST_F(Inpatient, ApprovalButtonAsksTheInsurerAndSavesTheNumber) {
  gb1_ = 8;
  Setup_Ary(296) = "NO";
  grid_.SetText(IpRow::Bun, 1, "8.보호1입원");
  grid_.SetText(IpRow::Outil, 1, "2008-01-31");
  grid_.SetText(IpRow::ChoStart, 1, "2008-01-01");
  grid_.SetText(IpRow::ChoEnd, 1, "2008-01-31");
  ip_.Change(1, IpRow::ChoEnd);
  EXPECT_EQ(grid_.Format(IpRow::ApprovalButton, 1).buttonText, "승인요청");

  QStringList calls;
  // Stands in for the insurer's approval window and notes its arguments, the discharge flag as a
  // word.
  MedAid_Services.episodeApprovalOpen = [&](const QString& chart, const QString& start, QWidget*, const QString& end,
                                           bool discharge) {
    calls << chart + "/" + start + "/" + end + "/" + (discharge ? "퇴원" : "재원");
  };
  // Answers for this chart and claim start alone, with blanks around the number that must be
  // trimmed before it is shown and stored.
  MedAid_Services.approvalNumber = [](const QString& chart, const QString& ymd) {
    return chart == "100" && ymd == "20080101" ? QStringLiteral(" M3-777 ") : QString();
  };
  ip_.ButtonClicked(1, IpRow::Nurse);  // other rows do nothing
  ip_.ButtonClicked(1, IpRow::ApprovalButton);
  EXPECT_EQ(calls, QStringList{"100/20080101/20080131/퇴원"});  // discharge date = claim end
  EXPECT_EQ(grid_.GetText(IpRow::Approval, 1), "M3-777");
  EXPECT_EQ(Stored("SELECT trim(Officenm) FROM ipinf").toString(), "M3-777");
  EXPECT_EQ(grid_.Format(IpRow::ApprovalButton, 1).buttonText, "승인취소");

  // the discharge flag from the result row or the main diagnosis
  calls.clear();
  grid_.SetText(IpRow::Outil, 1, "");
  ip_.ButtonClicked(1, IpRow::ApprovalButton);
  // With the discharge date empty, a 9 as the result of the first diagnosis is enough to make the
  // claim a discharge.
  sp_[ChtGrid::Dis]->SetText(1, DisCol::Kulka, "9");
  ip_.ButtonClicked(1, IpRow::ApprovalButton);
  EXPECT_EQ(calls, (QStringList{"100/20080101/20080131/재원", "100/20080101/20080131/퇴원"}));
  // a claim before July 2007 has no approval
  calls.clear();
  // No Change follows, so the button cell has not been redrawn; ButtonClicked has to check the
  // start date itself.
  grid_.SetText(IpRow::ChoStart, 1, "2007-06-30");
  ip_.ButtonClicked(1, IpRow::ApprovalButton);
  EXPECT_TRUE(calls.isEmpty());
}

TEST_F(Inpatient, DischargeMovesThePatientBackToOutpatientAndAnInpatientVisitGetsItsCodes) {
  test::Insert_Row(kPerson + ".mdb", "person", {{"code", "100"}, {"nm", "홍길동"}, {"gb1", 7}});
  Rooms("3병동^301^x^AK301\r\n");
  grid_.SetText(IpRow::Bun, 1, "1.보험입원");
  grid_.SetText(IpRow::Inil, 1, "2008-01-10");
  grid_.SetText(IpRow::Ward, 1, "3병동");
  grid_.SetText(IpRow::Room, 1, "301");
  // The room code is looked up in the stored episode, so AK301 can appear only if the save comes
  // before the fee codes.
  ip_.Change(1, IpRow::Room);
  // the inpatient visit with setting 296 gets both codes, once
  EXPECT_EQ(Codes(), (QStringList{"AB220", "AK301"}));
  ip_.Change(1, IpRow::Room);
  EXPECT_EQ(Codes(), (QStringList{"AB220", "AK301"}));
  auto gb1 = [&] {
    return Database::Open(kPerson + ".mdb", Database::ReadOnly)->Scalar("SELECT gb1 FROM person").toInt();
  };
  EXPECT_EQ(gb1(), 7);
  grid_.SetText(IpRow::Discharged, 1, "1");
  // Marking the discharge writes to two databases: tn1 on the episode and gb1 on the person, 7 to
  // 1. The edits before it left the person unchanged.
  ip_.Change(1, IpRow::Discharged);
  EXPECT_EQ(gb1(), 1);
  EXPECT_EQ(Stored("SELECT tn1 FROM ipinf").toInt(), 1);
}

TEST_F(Inpatient, AFailedSaveNamesTheDatabase) {
  // The folder does not exist, so the database cannot be opened and the save fails.
  Db_IpInf = QStringLiteral("c:\\qel\\db\\없는폴더\\ipinf");
  gb1_ = 1;
  grid_.SetText(IpRow::Inil, 1, "2008-01-10");
  ip_.Change(1, IpRow::Inil);
  ASSERT_FALSE(script_.Messages().isEmpty());
  // Looks at the last message, since others may come before it. The typed date must still be in
  // the grid, so the user need not enter it again.
  EXPECT_EQ(script_.Messages().last(), Db_IpInf + " 데이타베이스 확인");
  EXPECT_EQ(grid_.GetText(IpRow::Inil, 1), "2008-01-10");
}

}  // namespace
}  // namespace qel
