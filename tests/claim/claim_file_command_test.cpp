// The claim tabs' buttons: moving rows between the lists, printing the statement list, and the
// claim-file command of the diskette and EDI tabs (working days, EDI claim number, the run on a fresh
// work database, its copy over the month's claim database), end to end with the EDI hand-over.
#include <gtest/gtest.h>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <memory>

#include "claim/ask_copy.h"
#include "claim/claim_file_command.h"
#include "claim/claim_run.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_handover.h"
#include "claim/files/edi_numbers.h"
#include "claim/files/edi_write.h"
#include "claim/frm_ask_inf.h"
#include "claim/frm_end.h"
#include "claim/frm_exam_list.h"
#include "core/app_build.h"
#include "core/paths.h"
#include "core/record_store.h"
#include "core/schema_base.h"
#include "core/schema_steps.h"
#include "core/settings.h"
#include "fee/calc_state.h"
#include "fee/claim_list.h"
#include "fee/fee_grid.h"
#include "platform/db/database.h"
#include "platform/outside/edi_client.h"
#include "platform/outside/outside_program.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/support/temp_root.h"
#include "tests/claim/claim_clinic.h"
#include "viewer/eye_layouts.h"

namespace qel::test {

namespace claim_file_command_test {

const QString kAsk = "C:\\QEL\\DB\\ASK";

class ClaimFileCommandTest : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    Ask_CopyPauseMs = 5;
    Ask_EdiNo.clear();
    Ask_ReferText.clear();
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
  }
  void TearDown() override {
    CloseWindow();
    Ask_CopyPauseMs = 200;
    Ask_ReferText.clear();
    Edi_SetClient(nullptr);
    CloseClinic();
    Calc_Mode = 0;
  }

  // Chooses tab t, the claim month, claim kind (list index) and claim type.
  void Choose(int tab, int year, int month, int kind, int type = 0) {
    frmAskInf& w = *w_;
    w.SSTab1->setCurrentIndex(tab);
    w.SSTab1_Click(tab);
    w.AskComBo_[AskIdx_Year]->setCurrentIndex(year - 1996);
    w.AskComBo_Click(AskIdx_Year);
    w.AskComBo_[AskIdx_Month]->setCurrentIndex(month - 1);
    w.AskComBo_Click(AskIdx_Month);
    w.AskComBo_[AskIdx_Kind]->setCurrentIndex(kind);
    w.AskComBo_Click(AskIdx_Kind);
    w.CmbMaster[tab]->setCurrentIndex(type);
    w.CmbMaster_Click(tab);
    w.AskPeriod_Set();
  }
  // Rows of a claim list: category (column 3), chart number C<n>, name p<n>, visit days "02".
  void Fill(int list, const QStringList& cats) {
    Spread& g = *w_->ChoSpread(list);
    g.SetMaxRows(int(cats.size()));
    for (int r = 1; r <= cats.size(); ++r) {
      g.SetText(r, 0, QString::number(r));
      g.SetText(r, 3, cats[r - 1].isEmpty() ? QString() : cats[r - 1] + " 일반");
      g.SetText(r, 4, QString("C%1").arg(r));
      g.SetText(r, 5, QString("p%1").arg(r));
      g.SetText(r, 6, "01");
      g.SetText(r, 11, "02");
      g.SetText(r, g.MaxCols(), QString("%1^%2").arg(cats[r - 1].left(2)).arg(r, 5, 10, QChar('0')));
    }
  }
  QStringList Names(int list) const {
    QStringList out;
    for (int r = 1; r <= w_->ChoSpread(list)->MaxRows(); ++r) out << w_->ChoSpread(list)->GetText(r, 5);
    return out;
  }
  // The run, recorded: its arguments, claim number, rows and work database; finished says whether it
  // went through its list.
  void RecordRuns(bool finished = true) {
    Ask_MainHook = [this, finished](frmAskInf& w, int16_t l, int16_t m, int16_t d, int16_t k, int16_t y, int16_t mo) {
      runs_ << QString("Ask_Main %1 %2 %3 %4 %5 %6 no %7 rows %8 %9")
                   .arg(l).arg(m).arg(d).arg(k).arg(y).arg(mo)
                   .arg(Ask_EdiNo).arg(w.ChoSpread(l)->MaxRows()).arg(Path_FileName(Ask_WorkDb));
      Ask_Run.Run_Finished = finished;
    };
    Mast_MainHook = [this](frmAskInf&, int16_t l, int16_t m, int16_t, int16_t, int16_t, int16_t) {
      runs_ << QString("Mast_Main %1 %2").arg(l).arg(m);
    };
  }
  int Modals(const QString& name) const {
    int n = 0;
    for (const auto& r : script_->Shown())
      if (r.kind == DialogRecord::Modal && r.text == name) ++n;
    return n;
  }
  static int HeadRows(const QString& path) {
    auto db = Database::Open(path, Database::ReadOnly);
    return db ? db->Scalar("select count(*) from ask_head").toInt() : -1;
  }
  // Confirms FrmExamList with one doctor of the given days.
  void ConfirmDays(int days) {
    script_->Modal([days](QWidget* w) {
      auto& d = *static_cast<FrmExamList*>(w);
      d.Sp_List->SetMaxRows(1);
      d.Sp_List->SetText(1, 1, QString::fromUtf8("김원장"));
      d.Sp_List->SetText(1, 2, "54321");
      d.Sp_List->SetText(1, 3, QString::number(days));
      d.Text_Refer->setPlainText(QString::fromUtf8("참조\n내용"));
      d.Cmd_ExamList[0]->click();
    });
  }

  QStringList runs_;
};


TEST_F(ClaimFileCommandTest, TransferButtonsMoveSortAndEmptyTheLists) {
  Load();
  Choose(3, 2008, 5, 4);
  Fill(7, {"32", "21", "70", "81", "90", "11", "41", "", "20"});
  QTest::mouseClick(w_->MastCom[16], Qt::LeftButton);  // "->>"
  // Categories 1 to 3 only, up to the first row without a category; sorted by category and row.
  EXPECT_EQ(Names(8), QStringList({"p6", "p2", "p1"}));
  EXPECT_EQ(w_->ChoSpread(8)->GetText(1, 44), "00006");
  EXPECT_EQ(w_->ChoSpread(8)->GetText(3, 44), "00001");
  // With the industrial-accident kind, its category 8 rows go along.
  Choose(3, 2008, 5, 6);
  w_->MastCom_Click(16);
  EXPECT_EQ(Names(8), QStringList({"p6", "p2", "p1", "p4"}));
  // A click renumbers the right list by its serial groups first.
  w_->MastCom_Click(15);
  QStringList numbers;
  for (int r = 1; r <= w_->ChoSpread(8)->MaxRows(); ++r) numbers << w_->ChoSpread(8)->GetText(r, 0);
  EXPECT_EQ(numbers.join(','), "1,1,1,1");
  QTest::mouseClick(w_->MastCom[17], Qt::LeftButton);  // "<<-"
  EXPECT_EQ(w_->ChoSpread(8)->MaxRows(), 0);

  // The printing tab takes every row, sorted by consigned-test kind, category and row.
  Choose(1, 2008, 5, 4);
  Fill(3, {"32", "70", "21"});
  for (int r = 1; r <= 3; ++r) w_->ChoSpread(3)->SetText(r, 43, r == 1 ? "1" : "0");
  w_->MastCom_Click(6);
  EXPECT_EQ(Names(4), QStringList({"p3", "p2", "p1"}));
  // "->" moves the selected rows.
  Choose(2, 2008, 5, 4);
  Fill(5, {"21", "32", "11"});
  w_->ChoSpread(5)->SetActiveCell(2, 3);
  w_->MastCom_Click(9);
  EXPECT_EQ(Names(6), QStringList({"p2"}));
}

TEST_F(ClaimFileCommandTest, ClaimNumberTakesDigitsOnlyAndIsTakenOnlyWithItsFile) {
  MakeChart("0510");
  Load();
  RecordRuns();  // a run that writes no claim file
  Choose(3, 2005, 10, 4);
  Fill(7, {"21"});
  // Cancel, "0" and letters: told (but the cancel), no run, no file, no number used
  const struct {
    QStringList answers;
    int told;
  } ends[] = {{{}, 0}, {{"0"}, 1}, {{"ab"}, 1}, {{"ab", "0"}, 2}};
  for (const auto& c : ends) {
    SCOPED_TRACE(c.answers.join('|').toStdString());
    script_ = std::make_unique<Dialog_Script>();
    for (const QString& a : c.answers) script_->Input(a);
    script_->Cancel();
    QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);
    EXPECT_EQ(script_->Messages().size(), c.told) << script_->Messages().join('|').toStdString();
  }
  EXPECT_TRUE(runs_.isEmpty());
  EXPECT_EQ(Modals("FrmExamList"), 0);
  EXPECT_EQ(w_->ChoSpread(8)->MaxRows(), 0);
  for (const QString& f : {kWork + "\\ask0510.mdb", kWork + "\\ch0510.mdb", kAsk + "0510.mdb"})
    EXPECT_FALSE(File_Exists(f)) << f.toStdString();
  EXPECT_TRUE(EdiNo_Stored("0510", "0001", 3).isEmpty());

  // "ab" refused, then digits: the run gets 0001; it wrote no file, so 0001 is free again
  script_ = std::make_unique<Dialog_Script>();
  script_->Input("ab").Input("1");
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);
  ASSERT_EQ(runs_.size(), 1);
  EXPECT_TRUE(runs_[0].contains(" no 0001 ")) << runs_[0].toStdString();
  ASSERT_FALSE(script_->Messages().isEmpty());
  EXPECT_TRUE(script_->Messages()[0].contains("숫자만")) << script_->Messages()[0].toStdString();
  EXPECT_TRUE(EdiNo_Stored("0510", "0001", 3).isEmpty());
  script_ = std::make_unique<Dialog_Script>();
  script_->Cancel();
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);
  EXPECT_EQ(script_->Shown().front().kind, DialogRecord::Input);
  EXPECT_TRUE(script_->Messages().isEmpty());  // no "이미 사용한 번호" for a number without a file
}

TEST_F(ClaimFileCommandTest, EdiRunStartsFromTheTemplateAndReplacesTheClaimDatabase) {
  Load();
  RecordRuns();
  Choose(3, 2008, 5, 5);  // 자보: no working days
  Fill(7, {"21", "70", "32"});
  // A work copy with statements of an earlier run, and a stored claim database.
  ASSERT_TRUE(Db_BackupCopy(kAsk + ".mdb", kWork + "\\ask0805.mdb"));
  {
    auto db = Database::Open(kWork + "\\ask0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("insert into ask_head (Key) values ('old')"));
  }
  ASSERT_TRUE(Db_BackupCopy(kWork + "\\ask0805.mdb", kAsk + "0805.mdb"));
  ASSERT_TRUE(Db_BackupCopy(kAsk + ".mdb", kAsk + "_memo.mdb"));  // the claim memos
  script_->Input("12");
  w_->MastCom_Click(18);
  ASSERT_EQ(runs_.size(), 1) << script_->Messages().join('|').toStdString();
  // "12" is claim number 0012; 일반청구 with an empty right list took the qualifying rows.
  EXPECT_EQ(runs_[0], "Ask_Main 8 4 12 13 14 15 no 0012 rows 2 ask0805.mdb");
  EXPECT_EQ(Ask_ClaimType, 0);
  EXPECT_EQ(HeadRows(kWork + "\\ask0805.mdb"), 0);
  EXPECT_EQ(HeadRows(kAsk + "0805.mdb"), 0);  // exactly the statements of this run
  EXPECT_EQ(QFileInfo(Path_Local(kAsk + "0805.mdb")).lastModified(),
            QFileInfo(Path_Local(kWork + "\\ask0805.mdb")).lastModified());
  for (const char* f : {"\\ch0805.mdb", "\\medi.mdb", "\\johap.mdb", "\\person.mdb", "\\ask_memo.mdb"})
    EXPECT_TRUE(File_Exists(kWork + f)) << f;
  EXPECT_EQ(Modals("FrmExamList"), 0);

  // 보완청구 works on its own work copy and claim database, and also takes the rows.
  runs_.clear();
  Choose(3, 2008, 5, 5, 1);
  w_->ChoSpread(8)->SetMaxRows(0);
  script_->Input("14");
  w_->MastCom_Click(18);
  ASSERT_EQ(runs_.size(), 1) << script_->Messages().join('|').toStdString();
  EXPECT_EQ(runs_[0], "Ask_Main 8 4 12 13 14 15 no 0014 rows 2 askre0805.mdb");
  EXPECT_TRUE(File_Exists(kAsk + "re0805.mdb"));
  // 추가청구 and 누락청구 run with the rows the user moved: none here.
  for (int type : {2, 3}) {
    runs_.clear();
    Choose(3, 2008, 5, 5, type);
    w_->ChoSpread(8)->SetMaxRows(0);
    script_->Input("20");
    script_->Answer(vbYes);
    w_->MastCom_Click(18);
    ASSERT_EQ(runs_.size(), 1);
    EXPECT_TRUE(runs_[0].contains(" rows 0 ")) << runs_[0].toStdString();
  }
}

TEST_F(ClaimFileCommandTest, WorkingDaysDialogByClaimMonthAndKind) {
  MakeChart("0510");
  MakeChart("0511");
  Load();
  RecordRuns();
  struct Case {
    int tab, year, month, kind;
    bool dialog;
  } cases[] = {
      {3, 2005, 11, 4, true}, {2, 2005, 11, 1, true},  {3, 2008, 5, 5, false}, {3, 2008, 5, 6, false},
      {3, 2008, 5, 8, false}, {3, 2008, 5, 9, false}, {3, 2008, 5, 10, false}, {3, 2005, 10, 4, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(QString("%1 %2-%3 kind %4").arg(c.tab).arg(c.year).arg(c.month).arg(c.kind).toStdString());
    script_ = std::make_unique<Dialog_Script>();
    runs_.clear();
    Choose(c.tab, c.year, c.month, c.kind);
    Fill(c.tab == 3 ? 7 : 5, {"21"});
    w_->ChoSpread(c.tab == 3 ? 8 : 6)->SetMaxRows(0);
    if (c.dialog) ConfirmDays(22);
    if (c.tab == 3) script_->Input("1"), script_->Answer(vbYes);
    w_->MastCom_Click(c.tab == 3 ? 18 : 12);
    EXPECT_EQ(Modals("FrmExamList"), c.dialog ? 1 : 0);
    EXPECT_EQ(runs_.size(), 1);
    if (c.dialog) {
      EXPECT_EQ(w_->SpCha(c.tab)->GetText(1, 2), "22");
      EXPECT_EQ(w_->Exam_TotalDays, 22);
      EXPECT_EQ(Ask_ReferText, QString::fromUtf8("참조 내용"));
    }
  }
  // Claim months before 2005-11: the working-days file, when the days cell holds a value (the run of
  // 2005-10 above found the 22 days the dialog of 2005-11 left there).
  EXPECT_FALSE(File_Exists(kAsk + "0511.txt"));
  EXPECT_TRUE(File_Exists(kAsk + "0510.txt"));
  w_->SpCha(3)->SetText(1, 2, "25");
  w_->SpCha(3)->SetText(2, 2, "3");
  script_->Input("2");
  script_->Answer(vbYes);
  w_->MastCom_Click(18);
  QFile days(Path_Local(kAsk + "0510.txt"));
  ASSERT_TRUE(days.open(QIODevice::ReadOnly));
  EXPECT_EQ(days.readAll(), "25\r\n3\r\n");
}

TEST_F(ClaimFileCommandTest, CancelledOrEmptyWorkingDaysStopTheCommand) {
  Load();
  RecordRuns();
  Choose(3, 2008, 5, 4);
  Fill(7, {"21"});
  // Saved rows give the dialog a total, but "취소" stops the command all the same.
  QString message;
  ASSERT_GE(ExamList_Store("200805", "0", {{QString::fromUtf8("김원장"), "54321", 20}}, &message), 0)
      << message.toStdString();
  script_->Modal([](QWidget* w) { static_cast<FrmExamList*>(w)->Cmd_ExamList[1]->click(); });
  w_->MastCom_Click(18);
  EXPECT_TRUE(runs_.isEmpty());
  EXPECT_EQ(w_->Exam_TotalDays, 20);
  EXPECT_TRUE(script_->Messages().isEmpty());
  EXPECT_FALSE(File_Exists(kWork + "\\ask0805.mdb"));
  // A confirmed list of no named doctor: no days, the warning, and no run.
  script_ = std::make_unique<Dialog_Script>();
  script_->Modal([](QWidget* w) {
    auto& d = *static_cast<FrmExamList*>(w);
    d.Sp_List->SetMaxRows(1);
    d.Sp_List->SetText(1, 1, "");
    d.Sp_List->SetText(1, 2, "");
    d.Sp_List->SetText(1, 3, "0");
    d.Cmd_ExamList[0]->click();
  });
  w_->MastCom_Click(18);
  EXPECT_TRUE(runs_.isEmpty());
  EXPECT_EQ(script_->Messages(), QStringList({QString::fromUtf8("진료일수를 입력해주세요.")}));
  EXPECT_EQ(w_->SpCha(3)->GetText(1, 2), "");
}

TEST_F(ClaimFileCommandTest, StoppedRunKeepsTheEarlierClaimDatabase) {
  Load();
  RecordRuns(false);
  Choose(2, 2008, 5, 5);
  Fill(5, {"21"});
  ASSERT_TRUE(Db_BackupCopy(kAsk + ".mdb", kAsk + "0805.mdb"));
  {
    auto db = Database::Open(kAsk + "0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("insert into ask_head (Key) values ('stored')"));
  }
  w_->MastCom_Click(12);  // the diskette tab: no claim number
  ASSERT_EQ(runs_.size(), 1);
  EXPECT_EQ(runs_[0], "Ask_Main 6 3 8 9 10 11 no  rows 1 ask0805.mdb");
  EXPECT_EQ(HeadRows(kAsk + "0805.mdb"), 1);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(QString::fromUtf8("바꾸지 않았습니다"))) << script_->Messages()[0].toStdString();
}

TEST_F(ClaimFileCommandTest, PrintSelectedByClaimType) {
  Load();
  RecordRuns();
  Choose(1, 2008, 5, 4, 1);
  Fill(4, {"21"});
  w_->MastCom_Click(8);
  EXPECT_EQ(script_->Messages(), QStringList({QString::fromUtf8("0805 해당 월에 마스터화일을 작성하신적이 없습니다.")}));
  EXPECT_TRUE(runs_.isEmpty());
  EXPECT_FALSE(File_Exists(kWork + "\\ch0805.mdb"));

  ASSERT_TRUE(Db_BackupCopy(kAsk + ".mdb", kAsk + "re0805.mdb"));
  w_->MastCom_Click(8);
  EXPECT_EQ(runs_, QStringList({"Mast_Main 4 1"}));
  EXPECT_TRUE(File_Exists(kWork + "\\askre0805.mdb"));
  runs_.clear();
  Choose(1, 2008, 5, 4, 0);
  w_->MastCom_Click(8);
  ASSERT_EQ(runs_.size(), 1);
  EXPECT_TRUE(runs_[0].startsWith("Ask_Main 4 2 4 5 6 7 no")) << runs_[0].toStdString();
  EXPECT_TRUE(File_Exists(kAsk + "0805.mdb"));
}

// The EDI tab of the demo clinic: open the month, make the claim file, list it and hand it over.
TEST_F(ClaimFileCommandTest, EdiTabMakesListsAndHandsOverAClaimFileEndToEnd) {
  auto sim = std::make_unique<EdiClientSim>();
  EdiClientSim* client = sim.get();
  Edi_SetClient(std::move(sim));
  for (const char* chart : {"A1", "A2"}) {
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                         "tot,bu,cho,code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {QString("20080502") + chart + "^01", chart, "20080502", "01", 1, 0, 0, 1, 0, 0, 3, "J1",
                          "8001011234567", QString::fromUtf8("환자") + chart, 1, 14460, 4300, 10160, "AA254", 1, 1}));
    ASSERT_TRUE(db->Exec("insert into disday (key,code,ymd,code1) values (?,?,?,?)",
                         {QString(chart) + "^01^20080502", chart, "20080502", "J00"}));
  }
  Load();
  ASSERT_TRUE(EdiClient_SimInstall(Setup_Ary(268)));
  QDir().mkpath(Path_Local(Setup_Ary(42)));
  Choose(3, 2008, 5, 4);
  w_->AskCom_Click(16);  // Open
  ASSERT_GT(w_->ChoSpread(7)->MaxRows(), 0) << script_->Messages().join('|').toStdString();
  script_ = std::make_unique<Dialog_Script>();
  ConfirmDays(1);
  script_->Input("ab").Input("12");
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
  ASSERT_EQ(script_->Messages().size(), 2);
  EXPECT_TRUE(script_->Messages().last().startsWith(QString::fromUtf8("완료!"))) << script_->Messages().join('|').toStdString();
  EXPECT_GT(HeadRows(kAsk + "0805.mdb"), 0);
  EXPECT_EQ(EdiNo_Stored("0805", "0012", 2), QStringList({"0012"}));  // the number of the file written

  // the panel (of this month until now) lists the month's claim files with the one written chosen
  EXPECT_EQ(w_->ComboEdi[0]->currentText(), QString::fromUtf8("2008년"));
  EXPECT_EQ(w_->ComboEdi[1]->currentText(), QString::fromUtf8("05월"));
  ASSERT_EQ(w_->ListEdi->count(), 1);
  EXPECT_EQ(w_->ListEdi->item(0)->text(), QString::fromUtf8("0012:건강보험 외래") + QString(38, ' ') + "080500012.B02");
  EXPECT_TRUE(w_->ListEdi->item(0)->isSelected());
  // "TARV_EYE" opens the viewer on it
  QStringList starts;
  Outside_StartHook = [&starts](const QString& program, const QStringList& args) {
    starts << program + "|" + args.join(',');
    return qint64(1);
  };
  root_->WriteFile(kTarvEyeExe, "viewer");
  QTest::mouseClick(w_->CmdEdi[3], Qt::LeftButton);
  EXPECT_EQ(starts, QStringList({QString::fromUtf8("c:\\qel\\tarv_eye.exe|EDI,2008년,05월,") + Setup_Ary(42) + "\\080500012.B02"}));
  QTest::mouseClick(w_->CmdEdi[1], Qt::LeftButton);  // "변환"
  EXPECT_EQ(client->log, QStringList({"converted 12345678.B00"}));
  QFile medlog(Path_Local(Setup_Ary(268) + "\\medlog.enc"));
  ASSERT_TRUE(medlog.open(QIODevice::ReadOnly));
  EXPECT_EQ(Cp949_Decode(medlog.readAll()), QString::fromUtf8("12345678\r\nNULL\r\n2008년05월 보험외래 일반청구\r\n"));
}

// One doctor on one day: the dialog proposes the head doctor with the licence number of the settings,
// the EDI file's MT008 carries that number (never a birth date) with the days, and the viewer's header
// card shows the working days and the doctors of the month.
TEST_F(ClaimFileCommandTest, EdiFileCarriesTheDoctorsLicenceAndDaysToTheViewer) {
  {
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                         "tot,bu,cho,code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {"20080502A1^01", "A1", "20080502", "01", 1, 0, 0, 1, 0, 0, 3, "J1", "8001011234567",
                          QString::fromUtf8("환자A1"), 1, 14460, 4300, 10160, "AA254", 1, 1}));
    ASSERT_TRUE(db->Exec("insert into disday (key,code,ymd,code1) values (?,?,?,?)", {"A1^01^20080502", "A1", "20080502", "J00"}));
  }
  Load();
  // the statements' notes as the claim program gathers them
  struct Joined {
    ~Joined() {
      EdiDetail_Hook = nullptr;
      EdiDetail_Input = nullptr;
    }
  } joined;
  EdiDetail_Join();
  ASSERT_EQ(Setup_Ary(3), "54321");
  ASSERT_EQ(Setup_Ary(11), QString::fromUtf8("김원장"));
  QDir().mkpath(Path_Local(Setup_Ary(42)));
  Choose(3, 2008, 5, 4);
  w_->AskCom_Click(16);  // Open
  ASSERT_GT(w_->ChoSpread(7)->MaxRows(), 0) << script_->Messages().join('|').toStdString();
  script_ = std::make_unique<Dialog_Script>();
  QString proposed;
  script_->Modal([&proposed](QWidget* win) {
    auto& d = *static_cast<FrmExamList*>(win);
    proposed = d.Sp_List->GetText(0, 2) + "|" + d.Sp_List->GetText(1, 1) + "|" + d.Sp_List->GetText(1, 2);
    d.Sp_List->SetText(1, 3, "1");
    d.Cmd_ExamList[0]->click();
  });
  script_->Input("12");
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
  EXPECT_EQ(proposed, QString::fromUtf8("면허번호|김원장|54321"));
  ASSERT_TRUE(Message().startsWith(QString::fromUtf8("완료!"))) << script_->Messages().join('|').toStdString();

  QFile f(Path_Local(Setup_Ary(42) + "\\080500012.B02"));
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QList<QByteArray> lines = f.readAll().split('\n');
  ASSERT_GT(lines.size(), 1);
  Spread card;
  EdiHead_Design(card, EdiHeadForm::F066);
  EdiHead_Show(card, EdiHeadForm::F066, Cp949_Decode(lines[0]));
  EXPECT_EQ(card.GetText(10, 3), QString::fromUtf8("진료일수"));
  EXPECT_EQ(card.GetText(10, 4), "0001.00");
  EXPECT_EQ(card.GetText(11, 3), QString::fromUtf8("의사수"));
  EXPECT_EQ(card.GetText(11, 4), "01.00");
  QStringList mt008;
  for (const QByteArray& line : lines)
    if (line.contains("MT008")) mt008 << Cp949_Decode(line.mid(line.indexOf("MT008") + 5)).trimmed();
  EXPECT_EQ(mt008, QStringList({"05432101"}));
}

// An additional claim of a patient already claimed in the month: the written general record claims the
// days of the whole month less those of the general claim, read from the month's general claim database.
TEST_F(ClaimFileCommandTest, AdditionalClaimTakesOffTheDaysOfTheGeneralClaim) {
  auto sim = std::make_unique<EdiClientSim>();
  Edi_SetClient(std::move(sim));
  // a visit of the patient: one care day each
  const auto visit = [](const QString& ymd) {
    auto db = Database::Open("C:\\QEL\\DB\\CH0805.mdb", Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                         "tot,bu,cho,code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                         {ymd + "A1^01", "A1", ymd, "01", 1, 0, 0, 1, 0, 0, 3, "J1", "8001011234567",
                          QString::fromUtf8("환자A1"), 1, 14460, 4300, 10160, "AA254", 1, 1}));
    ASSERT_TRUE(db->Exec("insert into disday (key,code,ymd,code1) values (?,?,?,?)",
                         {"A1^01^" + ymd, "A1", ymd, "J00"}));
  };
  ASSERT_NO_FATAL_FAILURE(visit("20080502"));
  Load();
  ASSERT_TRUE(EdiClient_SimInstall(Setup_Ary(268)));
  QDir().mkpath(Path_Local(Setup_Ary(42)));
  Choose(3, 2008, 5, 4);
  w_->AskCom_Click(16);  // Open
  ASSERT_EQ(w_->ChoSpread(7)->MaxRows(), 1) << script_->Messages().join('|').toStdString();
  ConfirmDays(1);
  script_->Input("12");
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
  ASSERT_TRUE(Message().startsWith(QString::fromUtf8("완료!"))) << Message().toStdString();
  EXPECT_FALSE(Message().contains(QString::fromUtf8("확인할 명세서"))) << Message().toStdString();
  int earlier = 0;
  {
    auto db = Database::Open(kAsk + "0805.mdb", Database::ReadOnly);
    ASSERT_TRUE(db);
    earlier = db->Scalar("select sum(tn4) from ask_head where code = 'A1'").toInt();
  }
  ASSERT_EQ(earlier, 1);

  // 의료급여일수 (field 19) of the general records of a claim file of the run.
  const auto benefitDays = [](const QString& file) {
    QStringList days;
    QFile f(Path_Local(Setup_Ary(42) + "\\" + file));
    if (f.open(QIODevice::ReadOnly))
      for (const QByteArray& line : f.readAll().split('\n'))
        if (line.mid(15, 1) == "A") days << QString::number(line.mid(138, 3).toInt());
    return days.join(',');
  };
  EXPECT_EQ(benefitDays("080500012.B02"), "1");

  // The patient's statement of the whole month, two more visits: the additional claim (전체추가).
  ASSERT_NO_FATAL_FAILURE(visit("20080505"));
  ASSERT_NO_FATAL_FAILURE(visit("20080520"));
  script_ = std::make_unique<Dialog_Script>();
  Choose(3, 2008, 5, 4, 2);
  w_->ChoSpread(8)->SetMaxRows(0);
  ListRow(8, 1, w_->ChoSpread(7)->GetText(1, 3), "A1", "02,05,20");
  ConfirmDays(1);
  script_->Input("20");
  script_->Answer(vbYes);
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "추가청구"
  ASSERT_TRUE(Message().startsWith(QString::fromUtf8("완료!"))) << Message().toStdString();
  EXPECT_FALSE(Message().contains(QString::fromUtf8("확인할 명세서"))) << Message().toStdString();
  // 3 days in the month, 1 claimed before: 2 days
  EXPECT_EQ(benefitDays("ad080500020.B02"), "2");

  // A general claim database that cannot be read: the statement is listed, not written with the days.
  {
    QFile f(Path_Local(kAsk + "0805.mdb"));
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    f.seek(100);
    f.write(QByteArray(4096, 'x'));
  }
  script_ = std::make_unique<Dialog_Script>();
  ConfirmDays(1);
  script_->Input("21");
  script_->Answer(vbYes);
  QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);
  EXPECT_TRUE(Message().contains(QString::fromUtf8("확인할 명세서"))) << Message().toStdString();
  EXPECT_TRUE(Message().contains(QString::fromUtf8("이미 청구한 일수를 읽지 못했습니다"))) << Message().toStdString();
  EXPECT_TRUE(Message().contains(QString::fromUtf8("(기록되지 않음)"))) << Message().toStdString();
}

}  // namespace claim_file_command_test
}  // namespace qel::test
