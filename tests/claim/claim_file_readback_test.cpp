// The general EDI claim file of a run, read back as the receiving side reads it, against the claim
// database the run stored: a good run's file agrees and the run says "완료!"; damaged copies of that
// file (a record a byte short, a header total changed, a statement dropped, a statement's amount
// changed) are told naming the file, the statement and the field.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "chart/chart_write.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/claim_file_read.h"
#include "claim/files/edi_detail.h"
#include "claim/files/record_grids.h"
#include "claim/frm_exam_list.h"
#include "core/records/chart_records.h"
#include "fee/fee_grid.h"
#include "tests/claim/claim_visit_write.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"

namespace qel::test {
namespace {

constexpr int kReadBackVisits = 4;
const QString kReadBackMonthDb = QStringLiteral("C:\\QEL\\DB\\ASK0805.mdb");

QString ReadBack_Chart(int p) { return QString("R%1").arg(p); }
QString ReadBack_Date(int p) { return QString("200805%1").arg(p + 1, 2, 10, QChar('0')); }


std::pair<int, int> ReadBack_FieldAt(int16_t set, const char* name) { return ClaimRecord_FieldAt(ClaimFamily::Edi, set, name, 1); }

class ClaimFileReadBack : public ClaimClinic {
 protected:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(42)));
    for (int p = 1; p <= kReadBackVisits; ++p) ASSERT_TRUE(ClaimVisit_Lines(ReadBack_Chart(p), ReadBack_Date(p), p));
  }
  void TearDown() override {
    Visit_Claim = VisitClaimAmounts{};
    ChartTemp_Clear(1);
    Cht_LineCount = Cht_PreCount = 0;
    ClaimClinic::TearDown();
  }

  // The EDI claim of May 2008 as the clerk runs it (Open, 일반청구); the run's last message.
  // during: runs once when the run has reached list row atRow (between two statements).
  QString RunEdi(const QString& number, int atRow = 0, const std::function<void()>& during = {}) {
    script_ = std::make_unique<Dialog_Script>();
    ChooseMonth(3, 0);
    w_->CmbWeek[3]->setCurrentIndex(0);
    w_->AskPeriod_Set();
    QTest::mouseClick(w_->AskCom[16], Qt::LeftButton);  // Open
    EXPECT_GE(w_->ChoSpread(7)->MaxRows(), kReadBackVisits) << script_->Messages().join('|').toStdString();
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetText(1, 3, "1");
      d.Cmd_ExamList[0]->click();
    });
    script_->Input(number);
    bool fired = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (fired || !during || !w_->Ask_Running || Ask_Row < atRow) return;
      fired = true;
      during();
    });
    poll.start();
    QTest::mouseClick(w_->MastCom[18], Qt::LeftButton);  // "일반청구"
    poll.stop();
    EXPECT_TRUE(fired || !during) << "the run never reached row " << atRow;
    return Message();
  }

  QStringList EdiFiles() { return QDir(Path_Local(Setup_Ary(42))).entryList(QDir::Files, QDir::Name); }
};

TEST_F(ClaimFileReadBack, AGoodRunReadsBackAndDamagedCopiesAreToldByField) {
  const QString told = RunEdi("100");
  ASSERT_TRUE(told.startsWith("완료!")) << told.toStdString();
  const QStringList files = EdiFiles();
  ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
  const QString name = files[0];
  const int group = ClaimFile_EdiGroupOfName(name);
  ASSERT_GT(group, 0) << name.toStdString();
  const QString path = Path_Local(Setup_Ary(42)) + "/" + name;
  Spread& list = *w_->ChoSpread(AskIdx_List2);

  // the good file: every record of its width, the header and statements as stored
  std::vector<ClaimFileLine> lines;
  QStringList faults;
  ASSERT_TRUE(ClaimFile_ReadEdi(path, Claim_FormOfBuild(), &lines, &faults));
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  int statements = 0;
  for (const ClaimFileLine& l : lines) statements += l.layout->set == 621;
  EXPECT_EQ(statements, kReadBackVisits);
  QStringList wrong;
  QString error;
  ASSERT_TRUE(ClaimFile_CheckEdi(path, group, false, kReadBackMonthDb, list, {}, &wrong, &error)) << error.toStdString();
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
  RecordProperty("records", int(lines.size()));
  RecordProperty("statements", statements);

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray good = f.readAll();
  f.close();
  QList<QByteArray> rows = good.split('\n');
  rows.removeLast();  // after the last CR LF
  // the line of statement 1's general record and of the last statement's
  int first = -1, last = -1;
  for (int i = 1; i < rows.size(); ++i)
    if (rows[i].at(15) == 'A') {
      if (first < 0) first = i;
      last = i;
    }
  ASSERT_GT(first, 0);
  const int firstSerial = rows[first].mid(10, 5).toInt();
  const QString firstChart = Trim(list.GetText(firstSerial, 4));

  auto bump = [](QByteArray* line, int16_t set, const char* field) {
    const auto [at, w] = ReadBack_FieldAt(set, field);
    const qint64 v = line->mid(at, w).toLongLong() + 1000;
    line->replace(at, w, QByteArray::number(v).rightJustified(w, '0'));
  };
  struct Case {
    const char* name;
    std::function<void(QList<QByteArray>*)> damage;
    QStringList told;  // each a text one of the lines told holds
  };
  const Case cases[] = {
      {"a record a byte short",
       [&](QList<QByteArray>* r) { (*r)[first].remove((*r)[first].size() - 2, 1); },
       {QString("%1번째 줄(일반내역, 명세서 %2): 레코드 길이").arg(first + 1).arg(firstSerial)}},
      {"a header total changed", [&](QList<QByteArray>* r) { bump(&(*r)[0], 620, "청구액"); }, {name + " 청구서 청구액:"}},
      {"a statement dropped",
       [&](QList<QByteArray>* r) { r->erase(r->begin() + last, r->end()); },
       {"청구자료에 있는 명세서가 파일에 없습니다", name + " 청구서 건수:"}},
      {"a statement's amount changed",
       [&](QList<QByteArray>* r) { bump(&(*r)[first], 621, "청구액"); },
       {QString("%1 명세서 %2(챠트번호 %3) 청구액: 파일").arg(name).arg(firstSerial).arg(firstChart)}},
      {"a statement's total changed",
       [&](QList<QByteArray>* r) { bump(&(*r)[first], 621, "요양급여비용총액"); },
       {QString("명세서 %1(챠트번호 %2) 요양급여비용총액: 파일").arg(firstSerial).arg(firstChart)}},
  };
  int toldRight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<QByteArray> r = rows;
    c.damage(&r);
    const QString copy = root_->Root() + "/damaged_" + name;
    QFile out(copy);
    ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
    for (const QByteArray& l : r) out.write(l + "\n");
    out.close();
    QStringList w;
    ASSERT_TRUE(ClaimFile_CheckEdi(copy, group, false, kReadBackMonthDb, list, {}, &w, &error)) << error.toStdString();
    bool all = !w.isEmpty();
    for (const QString& t : c.told) {
      bool found = false;
      for (const QString& l : w) found = found || l.contains(t);
      EXPECT_TRUE(found) << t.toStdString() << "\n in:\n" << w.join('\n').toStdString();
      all = all && found;
    }
    toldRight += all;
  }
  RecordProperty("damaged copies told", toldRight);
  EXPECT_EQ(toldRight, int(std::size(cases)));
}

// A statement stored with an amount its file does not carry (its support amount changed in the work
// database while the run goes on): the run tells the file, the statement and the field, takes its
// claim file away and never says "완료!"; the month's claim database stays as it was.
TEST_F(ClaimFileReadBack, AFileThatDisagreesWithTheStoredStatementIsToldNeverDone) {
  ASSERT_EQ(Claim_FormOfBuild(), ClaimForm::F066);  // the support amount is a field of this form
  const QString told = RunEdi("100", 3, [] {
    auto db = Database::Open(Ask_WorkDb, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("update ask_head set tx3 = '500' where Key = (select min(Key) from ask_head)"));
  });
  EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
  EXPECT_TRUE(told.contains("청구 파일이 청구자료와 맞지 않습니다")) << told.toStdString();
  EXPECT_TRUE(told.contains(QString("명세서 1(챠트번호 %1) 지원금: 파일 0, 청구자료 500").arg(ReadBack_Chart(1)))) << told.toStdString();
  EXPECT_TRUE(told.contains("이번에 만든 청구 파일을 지웠습니다")) << told.toStdString();
  EXPECT_TRUE(EdiFiles().isEmpty()) << EdiFiles().join(',').toStdString();
  EXPECT_FALSE(File_Exists(kReadBackMonthDb)) << "the month's claim database was replaced";
}

}  // namespace
}  // namespace qel::test
