// The month's claim database through the claim window's own buttons, over visits the chart's own
// write stored: after the EDI run, a statement print under another claim kind adds no second copy,
// so the claim statistics read what the claim file's header says; the claim databases the run makes
// carry the claim week, and the statistics' week choice takes that week's statements.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <memory>

#include "chart/chart_write.h"
#include "claim/claim_run.h"
#include "claim/frm_exam_list.h"
#include "core/hook_table.h"
#include "core/records/chart_records.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "fee/claim_list.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/ui/spread_view.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "statistics/claim/frm_tbl5.h"
#include "statistics/frame/tbl_program.h"
#include "statistics/frame/tbl_setup.h"
#include "tests/claim/claim_clinic.h"
#include "tests/support/grid_mouse.h"
#include "viewer/eye_layouts.h"

namespace qel::test::claim_month_db_test {

struct Figures {
  int statements = 0;
  double total = 0, claimed = 0;
};

class ClaimMonthDb : public ClaimClinic {
 public:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());  // the empty claim database as older installations hold it
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(42)));
  }
  void TearDown() override {
    stats_.reset();
    hooks_.Clear();
    Tbl_TodayYear.clear();
    Tbl_TodayMonth.clear();
    ChartTemp_Clear(1);
    Cht_LineCount = Cht_PreCount = 0;
    Visit_Claim = VisitClaimAmounts{};
    CloseWindow();
    CloseClinic();
  }

  // An insured outpatient visit of `date` with a consultation and `extra` more orders, stored by the
  // chart's own write (page, claim header and the visit's diagnosis), of insurance class `gb1` and
  // co-payment form `yulyek`.
  void Visit(const QString& chart, const QString& date, int extra = 0, int16_t gb1 = 1, int16_t yulyek = 1) {
    ChartTemp_Clear(1);
    const char* codes[] = {"AA254", "AA254", "AA254"};
    const int lines = 1 + std::min(extra, 2);
    for (int i = 1; i <= lines; ++i) {
      ChartTemp[1].code[size_t(i)] = QString::fromLatin1(codes[i - 1]);
      ChartTemp[1].dos[size_t(i)] = 1;
      ChartTemp[1].day[size_t(i)] = 1;
    }
    Cht_LineCount = int16_t(lines);
    Cht_PreCount = 0;
    Clear_Present();
    Visit_Claim = VisitClaimAmounts{};
    // the visit's amounts as the chart's calculation left them
    Visit_Claim.YulYek = yulyek;
    Visit_Claim.Tot = 14460.0 * lines;
    Visit_Claim.bu = 4300.0 * lines;
    Visit_Claim.Cho = 10160.0 * lines;
    Spread dx(12, 12);
    dx.SetText(1, 1, "J00");
    ChartWriteVisit v;
    v.chartNo = chart;
    v.date = date;
    v.gb = {gb1, 0, 0, 1, 0, 0};
    v.name = "환자" + chart;
    v.johapBun = 3;
    v.johap = "J1";
    v.jumin = "8001011234567";
    v.dx = &dx;
    ASSERT_TRUE(ChtWrite(v)) << chart.toStdString();
  }

  // The EDI claim of the month with claim kind "0. All", week item `week`, run as the clerk runs it.
  void EdiRun(int week = 0, bool again = false) {
    ChooseMonth(3, 0);
    w_->CmbWeek[3]->setCurrentIndex(week);
    w_->AskPeriod_Set();
    QTest::mouseClick(w_->AskCom[16], Qt::LeftButton);  // Open
    ASSERT_GT(w_->ChoSpread(7)->MaxRows(), 0) << script_->Messages().join('|').toStdString();
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetText(1, 3, "1");
      d.Cmd_ExamList[0]->click();
    });
    script_->Input("3");
    if (again) script_->Answer(vbYes);  // the month's claim number 0003 written over
    QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
    ASSERT_TRUE(Message().startsWith("완료!")) << script_->Messages().join('|').toStdString();
  }

  // The printing tab with claim kind "4. 의료보험": Open, "->>", the rows after the first `count` taken
  // out, "선택된 것 출력".
  void PrintSome(int count, int week = 0) {
    ChooseMonth(1, 4);
    w_->CmbWeek[1]->setCurrentIndex(week);
    w_->AskPeriod_Set();
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(w_->AskCom[17], Qt::LeftButton);  // Open
    ASSERT_GE(w_->ChoSpread(3)->MaxRows(), count) << script_->Messages().join('|').toStdString();
    QTest::mouseClick(w_->MastCom[6], Qt::LeftButton);  // "->>"
    // the rows beyond the first `count` taken out again, each by a double click
    while (w_->ChoSpread(4)->MaxRows() > count)
      ASSERT_TRUE(Grid_DoubleClick(w_->ChoSpreadView[4], w_->ChoSpread(4)->MaxRows(), 4, Qt::LeftButton));
    ASSERT_EQ(w_->ChoSpread(4)->MaxRows(), count);
    QTest::mouseClick(w_->MastCom[8], Qt::LeftButton);  // "선택된 것 출력"
    ASSERT_TRUE(Message().startsWith("완료!")) << script_->Messages().join('|').toStdString();
  }

  // The printing tab's button "외래(연합,공단) 출력" over the whole list of week item `week`.
  void PrintAll(int week) {
    ChooseMonth(1, 4);
    w_->CmbWeek[1]->setCurrentIndex(week);
    w_->AskPeriod_Set();
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(w_->AskCom[17], Qt::LeftButton);  // Open
    ASSERT_GT(w_->ChoSpread(3)->MaxRows(), 0) << script_->Messages().join('|').toStdString();
    QTest::mouseClick(w_->AskCom[3], Qt::LeftButton);
    ASSERT_TRUE(Message().startsWith("완료!")) << script_->Messages().join('|').toStdString();
  }

  // The statement count and amounts of the EDI files of May 2008, from their header lines.
  Figures FileHeaders() {
    Figures f;
    const QDir dir(Path_Local(Setup_Ary(42)));
    for (const QString& name : dir.entryList({"0805*"}, QDir::Files)) {
      QFile file(dir.filePath(name));
      if (!file.open(QIODevice::ReadOnly)) continue;
      const QString head = Cp949_Decode(file.readLine()).remove('\r').remove('\n');
      Spread card;
      EdiHead_Design(card, EdiHeadForm::F066);
      EdiHead_Show(card, EdiHeadForm::F066, head);
      for (const EdiHeadCell& c : EdiHead_Cells(EdiHeadForm::F066)) {
        const QString label = QString::fromUtf8(c.label);
        const double v = Val(card.GetText(c.row, c.col));
        if (label == "건수") f.statements += int(v);
        else if (label == "요양급여비용총액") f.total += v;
        else if (label == "청구액") f.claimed += v;
      }
    }
    return f;
  }

  // The claim statistics' kind tab of May 2008, week item `week`, read through its window.
  Figures Statistics(int week = 0) {
    if (!stats_) {
      hooks_ = TableProgram_Hooks();
      stats_ = std::make_unique<FrmTbl5>();
    }
    Tbl_TodayYear = "2008";
    Tbl_TodayMonth = "06";
    FrmTbl5& s = *stats_;
    s.ComboY[0]->setCurrentIndex(s.ComboY[0]->findText("2008년"));
    s.ComboY_Click();
    s.ComboM[0]->setCurrentIndex(s.ComboM[0]->findText("05월"));
    s.ComboM_Click();
    s.ComboWeek->setCurrentIndex(week);
    s.TabTbl->setCurrentIndex(0);
    QTest::mouseClick(s.Cmdmain[4], Qt::LeftButton);  // "열  기"
    Spread& g = *s.Sptbl[0];
    Figures f;
    f.statements = int(Val(g.GetValue(13, 3)) + Val(g.GetValue(14, 3)));
    f.total = Val(g.GetValue(13, 5)) + Val(g.GetValue(14, 5));
    f.claimed = Val(g.GetValue(13, 6)) + Val(g.GetValue(14, 6));
    return f;
  }

  static QString MonthDb() { return "C:\\QEL\\DB\\ASK0805.mdb"; }

  std::unique_ptr<FrmTbl5> stats_;
  HookTable hooks_;
};

// Six patients, the EDI run of "0. All", then three statements printed with the tab's kind
// "4. 의료보험": the month keeps six statements, the printed ones where the run stored them, and the
// statistics equal the file's header, whichever comes first.
TEST_F(ClaimMonthDb, APrintUnderAnotherKindAddsNoSecondCopy) {
  for (int p = 1; p <= 6; ++p)
    ASSERT_NO_FATAL_FAILURE(Visit(QString("A%1").arg(p), QString("200805%1").arg(p + 1, 2, 10, QChar('0')), p % 3));
  ASSERT_NO_FATAL_FAILURE(EdiRun());
  const Figures sent = FileHeaders();
  ASSERT_EQ(sent.statements, 6);
  ASSERT_GT(sent.total, 0);
  QStringList keys;
  {
    auto db = Database::Open(MonthDb(), Database::ReadOnly);
    Query q(*db, "select Key from ask_head order by Key");
    while (q.Next()) keys << Trim(q.Value(0).toString());
  }
  ASSERT_EQ(keys.size(), 6);
  EXPECT_TRUE(keys.first().startsWith("0^0^")) << keys.join(',').toStdString();

  ASSERT_NO_FATAL_FAILURE(PrintSome(3));
  {
    auto db = Database::Open(MonthDb(), Database::ReadOnly);
    QStringList after;
    Query q(*db, "select Key from ask_head order by Key");
    while (q.Next()) after << Trim(q.Value(0).toString());
    EXPECT_EQ(after, keys);  // no 0^4^... beside them
    EXPECT_EQ(db->Scalar("select count(*) from ask_nae where Key like '0^4^%'").toInt(), 0);
  }
  // the printed rows name the key the month holds them under
  for (int r = 1; r <= 3; ++r) EXPECT_TRUE(keys.contains(Trim(w_->ChoSpread(4)->GetText(r, 49)))) << r;
  const Figures read = Statistics();
  EXPECT_EQ(read.statements, sent.statements);
  EXPECT_DOUBLE_EQ(read.total, sent.total);
  EXPECT_DOUBLE_EQ(read.claimed, sent.claimed);

  // printed again, and the EDI run again after the prints: still the file's figures
  ASSERT_NO_FATAL_FAILURE(PrintSome(3));
  EXPECT_EQ(Statistics().statements, sent.statements);
  ASSERT_NO_FATAL_FAILURE(EdiRun(0, true));
  ASSERT_NO_FATAL_FAILURE(PrintSome(6));
  const Figures last = Statistics();
  EXPECT_EQ(last.statements, sent.statements);
  EXPECT_DOUBLE_EQ(last.total, sent.total);
}

// One patient of class 2 whose co-payment form changes within the month has two statements ("21.율"
// and "22.액") that the month holds apart although class 2 keeps no co-payment form in YulYek; even
// with their visit days alike, printing one of them under "4. 의료보험" rewrites that one and keeps
// the other.
TEST_F(ClaimMonthDb, APrintKeepsAStatementThatDiffersOnlyInItsCoPaymentKind) {
  ASSERT_NO_FATAL_FAILURE(Visit("C1", "20080505", 0, 2, 1));
  ASSERT_NO_FATAL_FAILURE(Visit("C1", "20080506", 1, 2, 2));
  ASSERT_NO_FATAL_FAILURE(EdiRun());
  struct Held {
    QString key, kind, days;
    double tot = 0;
  };
  auto held = [&] {
    std::vector<Held> rows;
    auto db = Database::Open(MonthDb(), Database::ReadOnly);
    Query q(*db, "select Key, tx4, NaeWon, Tot from ask_head order by Key");
    while (q.Next())
      rows.push_back({Trim(q.Value(0).toString()), Trim(q.Value(1).toString()), Trim(q.Value(2).toString()),
                       q.Value(3).toDouble()});
    return rows;
  };
  const std::vector<Held> sent = held();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0].kind, "1");  // "1.율"
  EXPECT_EQ(sent[1].kind, "2");  // "2.액"
  ASSERT_NE(sent[0].tot, sent[1].tot);
  // the two statements made alike in every column the identity read before, visit days included
  {
    auto db = Database::Open(MonthDb(), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("update ask_head set NaeWon = ? where Key = ?", {sent[0].days, sent[1].key}));
  }
  ASSERT_NO_FATAL_FAILURE(PrintSome(1));  // the "21.율" statement
  EXPECT_EQ(Trim(w_->ChoSpread(4)->GetText(1, 49)), sent[0].key);
  const std::vector<Held> after = held();
  ASSERT_EQ(after.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    SCOPED_TRACE(i);
    EXPECT_EQ(after[i].key, sent[i].key);
    EXPECT_EQ(after[i].kind, sent[i].kind);
    EXPECT_DOUBLE_EQ(after[i].tot, sent[i].tot);
  }
}

// A chart edited after the month was claimed: the statement print computes other amounts than the
// claim holds. It asks before it rewrites the claim; No (the default) keeps the claimed values and
// prints nothing for it, naming it in the run's list; Yes rewrites it. Unchanged charts ask nothing.
TEST_F(ClaimMonthDb, APrintAfterAChartEditAsksBeforeRewritingTheClaim) {
  ASSERT_NO_FATAL_FAILURE(Visit("E1", "20080505"));
  ASSERT_NO_FATAL_FAILURE(EdiRun());
  auto heldTot = [&] {
    auto db = Database::Open(MonthDb(), Database::ReadOnly);
    return db->Scalar("select Tot from ask_head where trim(code) = 'E1'").toDouble();
  };
  const double sent = heldTot();
  ASSERT_GT(sent, 0);
  ASSERT_NO_FATAL_FAILURE(PrintSome(1));  // the same chart: printed without a question
  EXPECT_TRUE(script_->Messages().filter("이미 청구자료").isEmpty()) << script_->Messages().join('|').toStdString();
  EXPECT_DOUBLE_EQ(heldTot(), sent);

  ASSERT_NO_FATAL_FAILURE(Visit("E1", "20080505", 2));  // two more orders written into the chart
  ASSERT_NO_FATAL_FAILURE(PrintSome(1));
  const QStringList asked = script_->Messages().filter("이미 청구자료");
  ASSERT_EQ(asked.size(), 1) << script_->Messages().join('|').toStdString();
  EXPECT_TRUE(asked[0].contains("E1")) << asked[0].toStdString();
  EXPECT_TRUE(Message().contains("그대로 두었습니다")) << Message().toStdString();
  // told in the clerk's words, without the name of the routine that stopped
  EXPECT_TRUE(Message().contains(" E1 : 청구된 명세서를 그대로 두었습니다")) << Message().toStdString();
  EXPECT_FALSE(Message().contains("_Write")) << Message().toStdString();
  EXPECT_DOUBLE_EQ(heldTot(), sent);  // the claimed values kept

  // answered Yes: the claim takes the chart's amounts
  ChooseMonth(1, 4);
  w_->CmbWeek[1]->setCurrentIndex(0);
  w_->AskPeriod_Set();
  script_ = std::make_unique<Dialog_Script>();
  QTest::mouseClick(w_->AskCom[17], Qt::LeftButton);  // Open
  ASSERT_GE(w_->ChoSpread(3)->MaxRows(), 1);
  QTest::mouseClick(w_->MastCom[6], Qt::LeftButton);  // "->>"
  script_->Answer(vbYes);
  QTest::mouseClick(w_->MastCom[8], Qt::LeftButton);  // "선택된 것 출력"
  ASSERT_TRUE(Message().startsWith("완료!")) << script_->Messages().join('|').toStdString();
  EXPECT_FALSE(Message().contains("그대로 두었습니다")) << Message().toStdString();
  EXPECT_GT(heldTot(), sent);
}

// The printing tab opened for one week after another in the same window lists only the visits of the
// week chosen, and the whole month's item every visit.
TEST_F(ClaimMonthDb, EachWeeksListHoldsOnlyThatWeeksVisits) {
  ASSERT_NO_FATAL_FAILURE(Visit("D1", "20080502"));  // week 1 (05-01 ~ 05-04)
  ASSERT_NO_FATAL_FAILURE(Visit("D2", "20080506"));  // week 2 (05-05 ~ 05-11)
  ASSERT_NO_FATAL_FAILURE(Visit("D3", "20080513"));  // week 3 (05-12 ~ 05-18)
  ASSERT_NO_FATAL_FAILURE(Visit("D4", "20080527"));  // week 5 (05-26 ~ 05-31)
  const struct {
    int week;
    const char* charts;
  } cases[] = {{3, "D3"}, {1, "D1"}, {5, "D4"}, {2, "D2"}, {4, ""}, {0, "D1,D2,D3,D4"}, {3, "D3"}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.week);
    ChooseMonth(1, 4);
    w_->CmbWeek[1]->setCurrentIndex(c.week);
    w_->AskPeriod_Set();
    script_ = std::make_unique<Dialog_Script>();
    QTest::mouseClick(w_->AskCom[17], Qt::LeftButton);  // Open
    Spread& list = *w_->ChoSpread(3);
    QStringList charts;
    for (int r = 1; r <= list.MaxRows(); ++r)
      if (!Trim(list.GetText(r, AskCol::ChartNo)).isEmpty()) charts << Trim(list.GetText(r, AskCol::ChartNo));
    charts.sort();
    EXPECT_EQ(charts.join(','), QString(c.charts));
  }
}

// The claim databases the claim run makes carry the claim week in both tables, also from a template
// made without it; the statistics' week choice takes each week's statements and the whole month's
// item only the whole month's.
TEST_F(ClaimMonthDb, TheClaimWeekIsStoredAndChosenByTheStatistics) {
  ASSERT_NO_FATAL_FAILURE(Visit("B1", "20080502"));  // week 1 (05-01 ~ 05-04)
  ASSERT_NO_FATAL_FAILURE(Visit("B2", "20080513"));  // week 3 (05-12 ~ 05-18)
  ASSERT_NO_FATAL_FAILURE(Visit("B3", "20080514"));
  ASSERT_TRUE(w_->CmbWeek[1]->count() > 3);
  ASSERT_TRUE(w_->CmbWeek[1]->itemText(1).startsWith("1"));
  ASSERT_NO_FATAL_FAILURE(PrintAll(1));
  ASSERT_NO_FATAL_FAILURE(PrintAll(3));
  for (const char* table : {"ask_head", "ask_nae"}) {
    SCOPED_TRACE(table);
    EXPECT_TRUE(Database::Open(MonthDb(), Database::ReadOnly)->Columns(table).contains("Ju"));
    auto db = Database::Open(MonthDb(), Database::ReadOnly);
    EXPECT_EQ(db->Scalar(QString("select group_concat(Ju || ':' || trim(code), ',') from (select Ju, code from %1 order by Key)")
                             .arg(table))
                  .toString(),
              "1:B1,3:B2,3:B3");  // each week's list holds only that week's visits
  }
  const struct {
    int week, statements;
  } cases[] = {{0, 0}, {1, 1}, {2, 0}, {3, 2}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.week);
    EXPECT_EQ(Statistics(c.week).statements, c.statements);
  }
}

// The differential-fee grid beside the kind grid follows the week chosen as the kind grid does: the
// working days the claim program stored for the week, and the consultations and fees of the
// statements the claim run stored under that week. The department choice takes the statements of
// the department the chart stored.
TEST_F(ClaimMonthDb, TheDifferentialFeeFiguresFollowTheClaimWeek) {
  ASSERT_NO_FATAL_FAILURE(Visit("C1", "20080502"));      // week 1
  ASSERT_NO_FATAL_FAILURE(Visit("C2", "20080513", 1));   // week 3
  ASSERT_NO_FATAL_FAILURE(Visit("C3", "20080514", 2));
  ASSERT_NO_FATAL_FAILURE(PrintAll(1));
  ASSERT_NO_FATAL_FAILURE(PrintAll(3));
  Setup_Ary(13) = "04.의원";
  Setup_Ary(381) = "20050101";
  QString message;
  ASSERT_TRUE(ExamList_Create(&message)) << message.toStdString();
  ASSERT_EQ(ExamList_Store("200805", "1", {{"김의사", "", 2}}, &message), 2) << message.toStdString();
  ASSERT_EQ(ExamList_Store("200805", "3", {{"김의사", "", 5}}, &message), 5) << message.toStdString();

  double consults[4] = {}, fees[4] = {};
  {
    auto db = Database::Open(MonthDb(), Database::ReadOnly);
    for (int w : {0, 1, 3}) {
      const QString where = QString(" from ask_head where (nae_bun = 1 or nae_bun = 16) and Ju = %1").arg(w);
      consults[w] = db->Scalar("select coalesce(sum(he2) + sum(he3), 0)" + where).toDouble();
      fees[w] = db->Scalar("select coalesce(sum(i2 + i3), 0)" + where).toDouble();
    }
  }
  ASSERT_GT(consults[1], 0);
  ASSERT_GT(consults[3], consults[1]);
  const struct {
    int week, days;
  } cases[] = {{0, 0}, {1, 2}, {3, 5}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.week);
    Statistics(c.week);
    const Spread& cha = *stats_->SpCha[0];
    EXPECT_EQ(Val(cha.GetText(1, 2)), c.days);
    EXPECT_EQ(Val(cha.GetText(4, 2)), consults[c.week]);
    EXPECT_EQ(Val(cha.GetText(8, 2)), fees[c.week]);
  }
  EXPECT_TRUE(script_->Messages().filter("청구파일").isEmpty()) << script_->Messages().join('|').toStdString();

  // the department the visits were saved with ("01.내과"), another, and every department
  const struct {
    const char* dept;
    int statements;
  } depts[] = {{"01.내과", 2}, {"02.신경과", 0}, {"All", 2}};  // week 3 holds its own two visits
  for (const auto& d : depts) {
    SCOPED_TRACE(d.dept);
    stats_->SCombo[0]->setCurrentIndex(stats_->SCombo[0]->findText(d.dept));
    EXPECT_EQ(Statistics(3).statements, d.statements);
  }
}

}  // namespace qel::test::claim_month_db_test
