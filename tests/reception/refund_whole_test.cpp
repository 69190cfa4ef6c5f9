// The refund of several checked visits is one write: the visits' pages and list rows, the following
// visit's return-visit correction, the refund booked on today's visit and the patient, all or nothing,
// against a second desk pressing the same refund and against kill -9 at any point.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "core/fee_rates.h"
#include "core/vb_convert.h"
#include "reception/refund.h"
#include "reception/visit_recalc.h"
#include "tests/reception/visit_fixture.h"
#include "tests/support/write_race.h"

namespace qel::test::refund_whole {

struct Rate {
  int item;
  float set1;
};
// The rates these refunds take: a clinic's 30 % share, the first and return consultation fees.
const Rate kRates[] = {{31, 10000}, {32, 1500}, {41, 15000}, {42, 3000}, {43, 30},
                       {46, 10},    {50, 1500}, {51, 10000}, {53, 7000}};

// What one patient's refund left: each checked visit's page and list row, the following visit, the
// booking on today's row and the patient.
struct Refund_Left {
  int newVisits = 0, oldVisits = 0;  // checked visits wholly rewritten / wholly as they were
  int followGb2 = 0, followTot = 0, followTn1 = 0;
  int booked = 0;
  bool person = false;
};

class RefundWholeTest : public VisitTest {
 public:
  void SetUp() override {
    VisitTest::SetUp();
    Zx_TablesClear();
    for (const Rate& r : kRates) {
      Zx_TabJk(r.item, 5) = 19900101;
      Zx_Tab1(r.item, 5) = r.set1;
    }
    Setup_Ary(13) = "01";
    Setup_Ary(30) = "C:\\QEL\\DB\\CH";
    Setup_Ary(572) = "20070101";
    busy_ = Db_BusyTimeoutMs;
  }
  void TearDown() override {
    Db_BusyTimeoutMs = busy_;
    Zx_TablesClear();
    VisitTest::TearDown();
  }
  int busy_ = 0;

  // The checked visits: two general visits in two months, refunded as insured.
  static inline const QStringList kChecked = {"20240130", "20240205"};
  static constexpr int kRefund = 30000 - 6000 - 3000;  // received minus the shares now payable
  static QString Code(int k) { return QString::number(5000 + k); }

  void Files() {
    MakeList("2024");
    MakePerson();
    MakeChart("2401");
    MakeChart("2402");
  }
  static void Page(const QString& ymd, const QString& code, int gb1, int gb2, double tot) {
    auto db = Database::Open(ChartPath(ymd.mid(2, 4)), Database::ReadWrite);
    ASSERT_TRUE(db);
    ASSERT_TRUE(db->Exec("INSERT INTO slip (Key, code, YMD, No, gb1, gb2, gb3, Tot, so1, so2, bu, Cho, YulYek) "
                         "VALUES (?, ?, ?, '01', ?, ?, 0, ?, ?, 0, 0, 0, 1)",
                         {ymd + code + "^01", code, ymd, gb1, gb2, tot, tot}));
  }
  // An insured visit, the two general ones, the following insured visit billed as a first visit 15
  // days after the second and today's visit, for patients from to to; the patients are not stored yet.
  static void Patients_Visits(int from, int to) {
    struct V {
      const char* ymd;
      int gb1, tn1;
      double page;  // the page's total, 0: no page
    } const visits[] = {{"20240110", 1, 1, 0},     {"20240130", 0, 1, 20000}, {"20240205", 0, 1, 10000},
                        {"20240220", 1, 1, 25000}, {"20240305", 1, 0, 0}};
    auto list = Database::Open(ListPath("2024"), Database::ReadWrite);
    ASSERT_TRUE(list && list->Exec("BEGIN"));
    for (int k = from; k <= to; ++k)
      for (const V& v : visits)
        ASSERT_TRUE(list->Exec("INSERT INTO list (Key, code, YMD, gb1, tn1) VALUES (?, ?, ?, ?, ?)",
                               {QString(v.ymd) + Code(k), Code(k), v.ymd, v.gb1, v.tn1}));
    ASSERT_TRUE(list->Exec("COMMIT"));
    for (const QString& yymm : {QString("2401"), QString("2402")}) {
      auto db = Database::Open(ChartPath(yymm), Database::ReadWrite);
      ASSERT_TRUE(db && db->Exec("BEGIN"));
      for (int k = from; k <= to; ++k)
        for (const V& v : visits)
          if (v.page > 0 && QString(v.ymd).mid(2, 4) == yymm)
            ASSERT_TRUE(db->Exec("INSERT INTO slip (Key, code, YMD, No, gb1, gb2, gb3, Tot, so1, so2, bu, Cho, YulYek) "
                                 "VALUES (?, ?, ?, '01', ?, 1, 0, ?, ?, 0, 0, 0, 1)",
                                 {QString(v.ymd) + Code(k) + "^01", Code(k), v.ymd, v.gb1, v.page, v.page}));
      ASSERT_TRUE(db->Exec("COMMIT"));
    }
  }
  static void Patient_Visits(const QString& c) { Patients_Visits(c.toInt() - 5000, c.toInt() - 5000); }
  // The form as the clerk leaves it before "환 불": the patient, the grid, the recalculation done.
  void Form_Ready(const QString& c, RefundTab* tab) {
    form_ = std::make_unique<FakeForm>();
    FakeForm& form = *form_;
    form.mask[0] = c;
    form.mask[1] = "20240305";
    form.mask[2] = "8001011234567";
    form.text[0] = "홍길동";
    form.status = "40.02";
    Spread& ins = form.grids[0];
    ins.SetMaxRows(5);
    ins.SetText(5, 1, "2024-01-01");
    ins.SetText(5, 2, "12345678");
    ins.SetText(5, 4, "9876543210");
    ins.SetText(5, 5, "홍판서");
    ins.SetText(5, 6, "1.배우자");
    ins.SetText(5, 7, "3.공단");
    Row(1, "2024-01-10", "1", false, 18000, 5400, 1);
    Row(2, "2024-01-30", "0", true, 20000, 20000, 1);
    Row(3, "2024-02-05", "0", true, 10000, 10000, 1);
    Row(4, "2024-02-20", "1", false, 25000, 7500, 1);
    Row(5, "2024-03-05", "1", false, 0, 0, 0);
    form.todayRow = 5;
    script_ = std::make_unique<Dialog_Script>();
    Visit_Recalc(form, *tab);
    script_ = std::make_unique<Dialog_Script>();
  }
  void Row(int r, const QString& date, const QString& cls, bool checked, int total, int received, int tn1) {
    Spread& g = form_->grids[4];
    g.SetText(r, 1, date);
    g.SetText(r, 2, checked ? "1" : "0");
    g.SetText(r, 3, QString::number(received));
    g.SetText(r, 8, cls);
    g.SetText(r, 10, QString::number(total));
    g.SetText(r, 16, QString::number(tn1));
    g.SetText(r, 22, "0");
  }

  static Refund_Left Left_Of(const QString& c) {
    Data_CloseAll();
    Refund_Left l;
    auto list = Database::Open(ListPath("2024"), Database::ReadOnly);
    auto person = Database::Open("C:\\QEL\\DB\\PERSON.mdb", Database::ReadOnly);
    auto col = [&](const QString& ymd, const char* name) {
      auto db = Database::Open(ChartPath(ymd.mid(2, 4)), Database::ReadOnly);
      return db->Scalar(QString("SELECT %1 FROM slip WHERE Key = ?").arg(name), {ymd + c + "^01"}).toInt();
    };
    auto row = [&](const QString& ymd, const char* name) {
      return list->Scalar(QString("SELECT %1 FROM list WHERE Key = ?").arg(name), {ymd + c}).toInt();
    };
    for (const QString& d : kChecked) {
      const int pg1 = col(d, "gb1"), pg2 = col(d, "gb2"), lg1 = row(d, "gb1"), ltn = row(d, "tn1");
      if (pg1 == 1 && pg2 == 4 && lg1 == 1 && ltn == 4) ++l.newVisits;
      if (pg1 == 0 && pg2 == 1 && lg1 == 0 && ltn == 1) ++l.oldVisits;
    }
    l.followGb2 = col("20240220", "gb2");
    l.followTot = col("20240220", "Tot");
    l.followTn1 = row("20240220", "tn1");
    l.booked = row("20240305", "HPrice");
    l.person = person->Scalar("SELECT count(*) FROM person WHERE code = ?", {c}).toInt() == 1;
    Data_CloseAll();
    return l;
  }
  // The whole refund, once: every visit, the following visit rebilled once, the booking, the patient.
  static bool Whole(const Refund_Left& l) {
    return l.newVisits == 2 && l.followGb2 == 4 && l.followTot == 22000 && l.followTn1 == 4 && l.booked == kRefund &&
           l.person;
  }
  static bool Untouched(const Refund_Left& l) {
    return l.oldVisits == 2 && l.followGb2 == 1 && l.followTot == 25000 && l.followTn1 == 1 && l.booked == 0 &&
           !l.person;
  }

  QString Dir(const QString& name) {
    const QString d = root_->Local("C:\\QEL\\" + name);
    QDir().mkpath(d);
    return d;
  }

  std::unique_ptr<FakeForm> form_ = std::make_unique<FakeForm>();
};

// Whatever part of the refund cannot be written, nothing of it is: each case refuses one file's part
// of the write, and the patient is left as he was, told which visits were not refunded. Before, the
// visits written before the failing part stayed rewritten without their refund booked.
TEST_F(RefundWholeTest, APartThatCannotBeWrittenLeavesTheWholeRefundUnwritten) {
  struct Case {
    const char* name;
    const char* file;     // where the refusing trigger goes
    const char* trigger;  // its body's condition on the row
  } const cases[] = {
      {"the second visit's list row", "LIST", "BEFORE UPDATE ON list WHEN old.YMD = '20240205'"},
      {"the second visit's page", "CH2402", "BEFORE UPDATE ON slip WHEN old.YMD = '20240205'"},
      {"the following visit's page", "CH2402", "BEFORE UPDATE ON slip WHEN old.YMD = '20240220'"},
      {"the following visit's kind", "LIST", "BEFORE UPDATE ON list WHEN old.YMD = '20240220'"},
      {"the booking on today's row", "LIST", "BEFORE UPDATE ON list WHEN old.YMD = '20240305'"},
      {"the patient", "PERSON", "BEFORE INSERT ON person"},
  };
  Files();
  int k = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const QString code = Code(++k);
    Patient_Visits(code);
    const QString file = QString("C:\\QEL\\DB\\") + c.file + (QString(c.file) == "LIST" ? "2024" : "") + ".mdb";
    {
      auto db = Database::Open(file, Database::ReadWrite);
      ASSERT_TRUE(db->Exec(QString("CREATE TRIGGER refuse %1 BEGIN SELECT RAISE(ABORT, 'in use'); END").arg(c.trigger)));
    }
    Data_CloseAll();
    RefundTab tab;
    Form_Ready(code, &tab);
    EXPECT_EQ(Visit_Refund(*form_, tab).mid(0, 2), (QStringList{"2024-01-30", "2024-02-05"}));
    ASSERT_FALSE(Messages().isEmpty());
    EXPECT_TRUE(Messages().last().startsWith("환불하지 못한 진료일이 있습니다: 2024-01-30, 2024-02-05"))
        << Messages().join("|").toStdString();
    EXPECT_TRUE(Untouched(Left_Of(code)));
    // the part takes its write again: the refund goes through whole
    {
      auto db = Database::Open(file, Database::ReadWrite);
      ASSERT_TRUE(db->Exec("DROP TRIGGER refuse"));
    }
    Data_CloseAll();
    Form_Ready(code, &tab);
    EXPECT_TRUE(Visit_Refund(*form_, tab).isEmpty()) << Messages().join("|").toStdString();
    EXPECT_TRUE(Whole(Left_Of(code)));
  }
}

// The following visit was rebilled at another desk after this grid was read: its fee is not lowered a
// second time, the whole refund is given up and told, and the grid is read again.
TEST_F(RefundWholeTest, AFollowingVisitRebilledElsewhereGivesTheWholeRefundUp) {
  Files();
  const QString c = Code(1);
  Patient_Visits(c);
  RefundTab tab;
  Form_Ready(c, &tab);
  {
    auto db = Database::Open(ChartPath("2402"), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("UPDATE slip SET gb2 = 4, Tot = 22000 WHERE Key = ?", {"20240220" + c + "^01"}));
  }
  Data_CloseAll();
  EXPECT_EQ(Visit_Refund(*form_, tab), (QStringList{"2024-01-30", "2024-02-05", "2024-02-20"}));
  ASSERT_FALSE(Messages().isEmpty());
  EXPECT_TRUE(Messages().last().contains("2024-02-20: 다른 자리에서 진찰 구분이 바뀌었습니다")) << Messages().last().toStdString();
  const Refund_Left l = Left_Of(c);
  EXPECT_EQ(l.oldVisits, 2);
  EXPECT_EQ(l.followTot, 22000);
  EXPECT_EQ(l.booked, 0);
  EXPECT_FALSE(l.person);
  EXPECT_TRUE(form_->Called("VisitPay_History_Load:" + c));
}

// A refund whose visits lie in more months than one write can take together is refused before any
// write, and told (the store names the limit); nothing of it is written.
TEST_F(RefundWholeTest, ARefundOverTooManyMonthsIsToldAndWritesNothing) {
  MakeList("2023");
  MakeList("2024");
  MakePerson();
  form_ = std::make_unique<FakeForm>();
  const QString c = Code(1);
  RefundTab tab;
  form_->mask[0] = c;
  form_->mask[1] = "20240305";
  form_->text[0] = "홍길동";
  form_->status = "40";
  Spread& ins = form_->grids[0];
  ins.SetMaxRows(5);
  ins.SetText(5, 1, "2020-01-01");
  ins.SetText(5, 2, "12345678");
  AddVisit("20240305", c, {{"gb1", 1}});
  int r = 0;
  for (int m = 1; m <= 12; ++m) {
    const QString ymd = QString("2023%1%2").arg(m, 2, 10, QChar('0')).arg(10);
    MakeChart(ymd.mid(2, 4));
    AddVisit(ymd, c, {{"gb1", 0}, {"tn1", 4}});
    Page(ymd, c, 0, 4, 10000);
    Row(++r, ymd.left(4) + "-" + ymd.mid(4, 2) + "-" + ymd.mid(6, 2), "0", true, 10000, 10000, 4);
  }
  Row(++r, "2024-03-05", "1", false, 0, 0, 0);
  form_->todayRow = r;
  Visit_Recalc(*form_, tab);
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_EQ(Visit_Refund(*form_, tab).size(), 12);
  ASSERT_GE(Messages().size(), 2) << Messages().join("|").toStdString();
  EXPECT_TRUE(Messages()[0].contains("한 번에 함께 저장할 수 있는 파일은")) << Messages().join("|").toStdString();
  EXPECT_TRUE(Messages().last().startsWith("환불하지 못한 진료일이 있습니다: 2023-01-10")) << Messages().join("|").toStdString();
  Data_CloseAll();
  auto list = Database::Open(ListPath("2023"), Database::ReadOnly);
  EXPECT_EQ(list->Scalar("SELECT count(*) FROM list WHERE gb1 <> 0").toInt(), 0);
  EXPECT_EQ(Count(ListPath("2024"), "SELECT HPrice FROM list WHERE Key = ?", {"20240305" + c}), 0);
}

// The figures of a run over n patients, for the report line.
struct Refund_Figures {
  int visits = 0, booked = 0, corrected = 0, twice = 0, half = 0;
  QString Text(int n) const {
    return QStringLiteral("%1 patients: visits rewritten %2 of %3, refunds booked %4, following visits rebilled %5 "
                          "(twice %6), half-written patients %7")
        .arg(n)
        .arg(visits)
        .arg(2 * n)
        .arg(booked)
        .arg(corrected)
        .arg(twice)
        .arg(half);
  }
};

Refund_Figures Figures(int n) {
  Refund_Figures f;
  for (int k = 1; k <= n; ++k) {
    const Refund_Left l = RefundWholeTest::Left_Of(RefundWholeTest::Code(k));
    f.visits += l.newVisits;
    f.booked += l.booked == RefundWholeTest::kRefund;
    f.corrected += l.followGb2 == 4 && l.followTot < 25000;
    f.twice += l.followTot < 22000;
    f.half += !RefundWholeTest::Whole(l) && !RefundWholeTest::Untouched(l);
  }
  return f;
}

// Both desks of one save begin it together: each marks its arrival and waits for the other's, so
// that both pass the check made before the writes (the harness's gate holds only the first save).
void Meet(const QString& dir, int desk, int k) {
  QFile mark(dir + QStringLiteral("/at%1.%2").arg(desk).arg(k));
  if (mark.open(QIODevice::WriteOnly)) mark.close();
  const QString other = dir + QStringLiteral("/at%1.%2").arg(3 - desk).arg(k);
  while (!QFileInfo::exists(other)) usleep(50);
}

// Two desks press "환 불" for the same patient in the same moment, one patient after another. One desk
// refunds the patient whole; the other writes nothing and is told the visits were refunded already.
// Before, each desk could rewrite one of the two visits and meet the other's: visits changed, no
// refund booked at either desk and the following visit never rebilled.
TEST_F(RefundWholeTest, TwoDesksRefundingOnePatientsVisitsRefundItWholeOnce) {
  const int n = qEnvironmentVariableIntValue("QEL_REFUND_DESKS") > 0 ? qEnvironmentVariableIntValue("QEL_REFUND_DESKS") : 16;
  Files();
  Patients_Visits(1, n);
  Data_CloseAll();
  const QString dir = Dir("desks");
  Write_Path p;
  p.name = "refund of two visits at two desks";
  p.save = [&](Desk_Log& log, int desk, int k) {
    RefundTab tab;
    Form_Ready(Code(k), &tab);
    Meet(dir, desk, k);
    log.Start(k);
    const QStringList left = Visit_Refund(*form_, tab);
    const QString told = Messages().value(Messages().size() - 1);
    if (left.isEmpty() && told == "환불 완료")
      log.Ok(Code(k), k);
    else if (told.startsWith("이미 환불된 진료일입니다: "))
      log.Refused(k);
  };
  p.check = [](const QString& code, int, int) { return Whole(Left_Of(code)) ? Held::Whole : Held::Lost; };
  p.half = [n] { return Figures(n).half; };
  p.doubled = [n] { return Figures(n).twice; };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, n, dir, &failed);
  const Refund_Figures f = Figures(n);
  std::printf("refund of two visits at two desks: %s; %s\n", qPrintable(t.Text()), qPrintable(f.Text(n)));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  // every patient refunded by exactly one desk, the other told
  EXPECT_EQ(t.acknowledged, n) << t.Text().toStdString();
  EXPECT_EQ(t.refused, n) << t.Text().toStdString();
  EXPECT_EQ(f.booked, n) << f.Text(n).toStdString();
}

// A desk killed anywhere in its refunds: every patient is either refunded whole (visits, following
// visit, booking, patient) or left as he was, and what a desk was told "환불 완료" is stored. A second
// desk refunds other patients beside it. The checked pages' updates are made slow, so that many kills
// fall inside the write.
TEST_F(RefundWholeTest, AKilledRefundLeavesEachPatientWholeOrUntouched) {
  const int kills = 16, each = 2, steady = 4;
  const int n = kills * each + steady;
  Files();
  Patients_Visits(1, n);
  for (const QString& yymm : {QString("2401"), QString("2402")}) {
    auto db = Database::Open(ChartPath(yymm), Database::ReadWrite);
    ASSERT_TRUE(db->Exec("CREATE TRIGGER slow AFTER UPDATE ON slip BEGIN SELECT count(*) FROM (WITH RECURSIVE "
                         "c(x) AS (SELECT 1 UNION ALL SELECT x + 1 FROM c WHERE x < 4000) SELECT x FROM c); END"));
  }
  Data_CloseAll();
  Write_Path p;
  p.name = "refund of two visits under kill -9";
  p.save = [&](Desk_Log& log, int desk, int k) {
    const int patient = desk == 1 ? k : kills * each + k;
    RefundTab tab;
    Form_Ready(Code(patient), &tab);
    log.Start(k);
    if (Visit_Refund(*form_, tab).isEmpty() && Messages().value(Messages().size() - 1) == "환불 완료")
      log.Ok(Code(patient), k);
    else
      log.Refused(k);
  };
  p.check = [](const QString& code, int, int) { return Whole(Left_Of(code)) ? Held::Whole : Held::Lost; };
  p.half = [n] { return Figures(n).half; };
  p.doubled = [n] { return Figures(n).twice; };
  // after each kill: was a write under way (the steady desk's may count too), and its journals rolled back
  int inWrite = 0;
  Kill_Plan plan;
  plan.kills = kills;
  plan.each = each;
  plan.steady = steady;
  plan.spread = 400;
  plan.journal = root_->Local(ChartPath("2402")) + "-journal";  // the second visit's and the following visit's month
  plan.after_each = [&](int) {
    // the chart files keep no journal between writes: one left behind means the kill fell inside one
    for (const QString& f : {ChartPath("2401"), ChartPath("2402")})
      if (QFileInfo::exists(root_->Local(f) + "-journal")) {
        ++inWrite;
        break;
      }
    for (const QString& f : {ChartPath("2401"), ChartPath("2402"), ListPath("2024")}) {
      auto db = Database::Open(f, Database::ReadWrite);
      if (db) db->Scalar("SELECT count(*) FROM sqlite_master");
    }
    Data_CloseAll();
  };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Dir("kills"), &failed);
  const Refund_Figures f = Figures(n);
  std::printf("refund of two visits under kill -9: %s; kills inside the write %d; %s\n", qPrintable(t.Text()), inWrite,
              qPrintable(f.Text(n)));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, kills / 2) << t.Text().toStdString();
  for (const QString& file : {ChartPath("2401"), ChartPath("2402"), ListPath("2024")}) EXPECT_EQ(Integrity(file), "ok");
}

// ---- the return-visit correction on its own --------------------------------------------------------

// The following visit of patient k, 15 days after a rewritten visit, billed as a first visit; save k
// corrects it from a grid read before either desk wrote.
class ReturnVisitRaceTest : public RefundWholeTest {
 public:
  void Follows(int n) {
    Files();
    for (int k = 1; k <= n; ++k) {
      AddVisit("20240220", Code(k), {{"gb1", 1}, {"tn1", 1}});
      Page("20240220", Code(k), 1, 1, 25000);
    }
    Data_CloseAll();
  }
  QString Correct(int k) {
    Spread grid;
    grid.SetMaxRows(5);
    grid.SetMaxCols(23);
    grid.SetText(1, 1, "2024-02-05");
    grid.SetText(1, 8, "1");
    grid.SetText(2, 1, "2024-02-20");
    grid.SetText(2, 8, "1");
    grid.SetText(2, 16, "1");
    return ReturnVisit_Correct(grid, 1, Code(k), 40);
  }
  Write_Path Path(const QString& meet) {
    Write_Path p;
    p.name = "return-visit correction";
    p.save = [this, meet](Desk_Log& log, int desk, int k) {
      if (!meet.isEmpty()) Meet(meet, desk, k);
      log.Start(k);
      const QString failed = Correct(k);
      if (failed.isEmpty())
        log.Ok(Code(k), k);
      else if (failed == "2024-02-20")
        log.Refused(k);
    };
    // corrected once: the fee lowered by the first-visit difference, the page's kind beside the row's
    p.check = [](const QString& code, int, int) {
      const Refund_Left l = Left_Of(code);
      return l.followGb2 == 4 && l.followTot == 22000 && l.followTn1 == 4 ? Held::Whole : Held::Lost;
    };
    return p;
  }
  static int Twice(int n) {
    int bad = 0;
    for (int k = 1; k <= n; ++k) bad += Left_Of(Code(k)).followTot < 22000;
    return bad;
  }
  static int Apart(int n) {
    int bad = 0;
    for (int k = 1; k <= n; ++k) {
      const Refund_Left l = Left_Of(Code(k));
      bad += l.followGb2 != l.followTn1 || (l.followGb2 == 4) != (l.followTot == 22000);
    }
    return bad;
  }
};

// Two desks correct the same following visit at once: one lowers its fee, the other finds the page
// rebilled under the write's lock and leaves it; the fee is never lowered twice.
TEST_F(ReturnVisitRaceTest, TwoDesksLowerTheFollowingVisitsFeeOnce) {
  const int n = 20;
  Follows(n);
  Write_Path p = Path(Dir("meet"));
  p.doubled = [n] { return Twice(n); };
  p.half = [n] { return Apart(n); };
  bool failed = false;
  const Race_Tally t = Two_Desks(p, n, Dir("desks"), &failed);
  std::printf("return-visit correction at two desks: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_EQ(t.acknowledged, n) << t.Text().toStdString();
  EXPECT_EQ(t.refused, n) << t.Text().toStdString();
}

// A desk killed inside its corrections: each following visit's page and list row both corrected or
// both as they were, never lowered twice, and a correction told done is stored.
TEST_F(ReturnVisitRaceTest, AKilledCorrectionLeavesThePageBesideItsRow) {
  const int kills = 30, each = 2;
  Follows(kills * each);
  Write_Path p = Path(QString());
  p.doubled = [] { return Twice(kills * each); };
  p.half = [] { return Apart(kills * each); };
  Kill_Plan plan;
  plan.kills = kills;
  plan.each = each;
  plan.journal = root_->Local(ChartPath("2402")) + "-journal";
  plan.after_each = [](int) {
    for (const QString& f : {ChartPath("2402"), ListPath("2024")}) {
      auto db = Database::Open(f, Database::ReadWrite);
      if (db) db->Scalar("SELECT count(*) FROM sqlite_master");
    }
    Data_CloseAll();
  };
  bool failed = false;
  const Race_Tally t = Kill_Loop(p, plan, Dir("kills"), &failed);
  std::printf("return-visit correction under kill -9: %s\n", qPrintable(t.Text()));
  EXPECT_FALSE(failed);
  EXPECT_TRUE(t.Clean()) << t.Text().toStdString();
  EXPECT_GT(t.kills, kills / 2) << t.Text().toStdString();
  for (const QString& file : {ChartPath("2402"), ListPath("2024")}) EXPECT_EQ(Integrity(file), "ok");
}

}  // namespace qel::test::refund_whole
