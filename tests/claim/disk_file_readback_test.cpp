// The diskette claim files of a run, read back as the receiving side reads them, against the claim
// database the run stored: a good run's file agrees and the run says "완료!"; damaged copies (a record
// a byte short, a header total changed, a statement dropped, an amount changed, the end record lost or
// misplaced) are told naming the file, the statement and the field; a group split over continuation
// files reads as one.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTest>
#include <QTimer>

#include "chart/chart_write.h"
#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/claim_file_read.h"
#include "claim/files/claim_files.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/record_grids.h"
#include "claim/frm_exam_list.h"
#include "claim/month_check.h"
#include "core/records/chart_records.h"
#include "core/text_width.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "fee/fee_grid.h"
#include "fee/stmt_totals.h"
#include "fee/visit_record.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"
#include "tests/claim/claim_visit_write.h"
#include "tests/claim/statement_grids.h"

namespace qel::test {
namespace {

constexpr int kDiskBackVisits = 4;
const QString kDiskBackMonthDb = QStringLiteral("C:\\QEL\\DB\\ASK0805.mdb");

QString DiskBack_Chart(int p) { return QString("D%1").arg(p); }
QString DiskBack_Date(int p) { return QString("200805%1").arg(p + 1, 2, 10, QChar('0')); }


std::pair<int, int> DiskBack_FieldAt(int16_t set, const char* name) { return ClaimRecord_FieldAt(ClaimFamily::Disk, set, name, 0); }

bool DiskBack_Put(const QString& path, const QList<QByteArray>& rows) {
  QFile out(path);
  if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate)) return false;
  for (const QByteArray& l : rows) out.write(l + "\r\n");
  return true;
}

class DiskFileReadBack : public ClaimClinic {
 protected:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Load();
    QDir().mkpath(Path_Local(Setup_Ary(41)));
    for (int p = 1; p <= kDiskBackVisits; ++p) ASSERT_TRUE(ClaimVisit_Lines(DiskBack_Chart(p), DiskBack_Date(p), p));
    keptInput_ = EdiDetail_Input;
  }
  void TearDown() override {
    DiskHead_Hook = nullptr;
    DiskWrite_Hook = nullptr;
    EdiDetail_Input = keptInput_;
    Visit_Claim = VisitClaimAmounts{};
    ChartTemp_Clear(1);
    Cht_LineCount = Cht_PreCount = 0;
    ClaimClinic::TearDown();
  }

  // The diskette claim of May 2008 as the clerk runs it (Open, 일반청구); the run's last message.
  // during: runs once when the run has reached list row atRow (between two statements).
  QString RunDisk(int atRow = 0, const std::function<void()>& during = {}) {
    DiskWrite_Join();  // the diskette records, as the claim program joins them
    EdiDetail_InputNone();
    script_ = std::make_unique<Dialog_Script>();
    ChooseMonth(2, 0);
    w_->CmbWeek[2]->setCurrentIndex(0);
    w_->AskPeriod_Set();
    QTest::mouseClick(w_->AskCom[15], Qt::LeftButton);  // Open
    EXPECT_GE(w_->ChoSpread(5)->MaxRows(), kDiskBackVisits) << script_->Messages().join('|').toStdString();
    script_ = std::make_unique<Dialog_Script>();
    script_->Modal([](QWidget* win) {
      auto& d = *static_cast<FrmExamList*>(win);
      d.Sp_List->SetText(1, 3, "1");
      d.Cmd_ExamList[0]->click();
    });
    bool fired = false;
    QTimer poll;
    poll.setInterval(0);
    QObject::connect(&poll, &QTimer::timeout, [&] {
      if (fired || !during || !w_->Ask_Running || Ask_Row < atRow) return;
      fired = true;
      during();
    });
    poll.start();
    QTest::mouseClick(w_->MastCom[12], Qt::LeftButton);  // "일반청구"
    poll.stop();
    EXPECT_TRUE(fired || !during) << "the run never reached row " << atRow;
    return Message();
  }

  QString Folder() { return Path_Local(Setup_Ary(41)); }
  QStringList DiskFiles() { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }

  EdiDetailInputFn keptInput_;
};

TEST_F(DiskFileReadBack, AGoodRunReadsBackAndDamagedCopiesAreToldByField) {
  const QString told = RunDisk();
  ASSERT_TRUE(told.startsWith("완료!")) << script_->Messages().join('|').toStdString();
  const QStringList files = DiskFiles();
  ASSERT_EQ(files.size(), 1) << files.join(',').toStdString();
  const QString name = files[0];
  EXPECT_TRUE(name.endsWith(".B01")) << name.toStdString();
  const int group = ClaimFile_DiskGroupOfName(name);
  ASSERT_EQ(group, 2) << name.toStdString();
  const QString path = Folder() + "/" + name;
  Spread& list = *w_->ChoSpread(AskIdx_List2);

  // the good file: every record of its width, the header, the statements and the end record as stored
  std::vector<ClaimFileLine> lines;
  QStringList faults;
  ASSERT_TRUE(ClaimFile_ReadDisk(path, Claim_FormOfBuild(), true, &lines, &faults));
  EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
  int statements = 0;
  for (const ClaimFileLine& l : lines) statements += l.layout->set == 621;
  EXPECT_EQ(statements, kDiskBackVisits);
  ASSERT_FALSE(lines.empty());
  EXPECT_EQ(lines.front().layout->set, 620);
  EXPECT_EQ(lines.back().layout->set, 625);
  QStringList wrong;
  QString error;
  ASSERT_TRUE(ClaimFile_CheckDisk({path}, group, kDiskBackMonthDb, list, {}, &wrong, &error)) << error.toStdString();
  EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
  RecordProperty("records", int(lines.size()));
  RecordProperty("statements", statements);

  QFile f(path);
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray good = f.readAll();
  f.close();
  QList<QByteArray> rows = good.split('\n');
  rows.removeLast();  // after the last CR LF
  for (QByteArray& r : rows) r.chop(1);
  const int kindAt = ClaimFile_DiskKindAt() - 1;
  // the lines of statement 1's general record and of the last statement's
  int first = -1, last = -1;
  for (int i = 1; i < rows.size(); ++i)
    if (rows[i].at(kindAt) == '1') {
      if (first < 0) first = i;
      last = i;
    }
  ASSERT_GT(first, 0);
  const int firstSerial = rows[first].mid(8, 5).toInt();
  int firstRow = 0;
  for (int r = 1; r <= list.MaxRows() && !firstRow; ++r) {
    const int header = int(Val(Trim(list.GetText(r, 0))));
    if ((header > 0 ? header : r) == firstSerial) firstRow = r;
  }
  ASSERT_GT(firstRow, 0);
  const QString firstChart = Trim(list.GetText(firstRow, 4));
  const QString stmt = QString("%1 명세서 %2(챠트번호 %3)").arg(name).arg(firstSerial).arg(firstChart);

  // a group split after its first statement reads as one: the continuation begins at a general record
  {
    const QString b51 = root_->Root() + "/split/08050.B51", b52 = root_->Root() + "/split/08050.B52";
    QDir().mkpath(root_->Root() + "/split");
    int cut = last;
    for (int i = first + 1; i < rows.size(); ++i)
      if (rows[i].at(kindAt) == '1') {
        cut = i;
        break;
      }
    ASSERT_TRUE(DiskBack_Put(b51, rows.mid(0, cut)));
    ASSERT_TRUE(DiskBack_Put(b52, rows.mid(cut)));
    EXPECT_EQ(ClaimFile_DiskGroupOfName("08050.B52"), 1);
    QStringList w;
    ASSERT_TRUE(ClaimFile_CheckDisk({b51, b52}, group, kDiskBackMonthDb, list, {}, &w, &error)) << error.toStdString();
    EXPECT_TRUE(w.isEmpty()) << w.join('\n').toStdString();
  }

  auto bump = [](QByteArray* line, int16_t set, const char* field) {
    const auto [at, w] = DiskBack_FieldAt(set, field);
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
       [&](QList<QByteArray>* r) { (*r)[first].chop(1); },
       {QString("%1 %2번째 줄(일반내역, 명세서 %3): 레코드 길이").arg(name).arg(first + 1).arg(firstSerial)}},
      {"a header total changed", [&](QList<QByteArray>* r) { bump(&(*r)[0], 620, "청구액"); }, {name + " 청구서 청구액:"}},
      {"a header count changed", [&](QList<QByteArray>* r) { bump(&(*r)[0], 620, "청구건수"); }, {name + " 청구서 청구건수:"}},
      {"a statement dropped",
       [&](QList<QByteArray>* r) { r->erase(r->begin() + last, r->end() - 1); },
       {"청구자료에 있는 명세서가 파일에 없습니다", name + " 청구서 청구건수:"}},
      {"a statement's amount changed",
       [&](QList<QByteArray>* r) { bump(&(*r)[first], 621, "청구액"); },
       {stmt + " 청구액: 파일"}},
      {"a statement's total changed",
       [&](QList<QByteArray>* r) { bump(&(*r)[first], 621, "요양급여비용총액"); },
       {stmt + " 요양급여비용총액: 파일", name + " 청구서 요양급여비용총액:"}},
      {"the end record lost", [&](QList<QByteArray>* r) { r->removeLast(); }, {name + ": 마지막 줄에 EOF 레코드가 없습니다"}},
      {"the end record before a statement",
       [&](QList<QByteArray>* r) { r->move(r->size() - 1, last); },
       {QString("%1 %2번째 줄(일반내역): EOF 레코드 뒤에 있습니다").arg(name).arg(last + 2)}},
      {"a record kind unknown",
       [&](QList<QByteArray>* r) { (*r)[first][kindAt] = '7'; },
       {QString("%1 %2번째 줄: 내역구분 \"7\"을 알 수 없습니다").arg(name).arg(first + 1)}},
  };
  int toldRight = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    QList<QByteArray> r = rows;
    c.damage(&r);
    const QString copy = root_->Root() + "/damaged/" + name;
    QDir().mkpath(root_->Root() + "/damaged");
    ASSERT_TRUE(DiskBack_Put(copy, r));
    QStringList w;
    ASSERT_TRUE(ClaimFile_CheckDisk({copy}, group, kDiskBackMonthDb, list, {}, &w, &error)) << error.toStdString();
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

  // the month verdict reads the diskette files the run wrote
  {
    QList<QByteArray> r = rows;
    bump(&r[first], 621, "청구액");
    ASSERT_TRUE(DiskBack_Put(path, r));
    const QString verdict = Ask_FilesVerdict(kDiskBackMonthDb, &list, {});
    EXPECT_TRUE(verdict.contains(stmt + " 청구액: 파일")) << verdict.toStdString();
  }
}

// A statement stored with an amount its file does not carry (its support amount changed in the work
// database while the run goes on): the run tells the file, the statement and the field, takes its
// diskette file away and never says "완료!"; the month's claim database stays as it was.
TEST_F(DiskFileReadBack, AFileThatDisagreesWithTheStoredStatementIsToldNeverDone) {
  ASSERT_EQ(Claim_FormOfBuild(), ClaimForm::F066);  // the support amount is a field of this form
  const QString told = RunDisk(3, [] {
    auto db = Database::Open(Ask_WorkDb, Database::ReadWrite);
    ASSERT_TRUE(db && db->Exec("update ask_head set tx3 = '500' where Key = (select min(Key) from ask_head)"));
  });
  EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
  EXPECT_TRUE(told.contains("청구 파일이 청구자료와 맞지 않습니다")) << told.toStdString();
  EXPECT_TRUE(told.contains(QString("(챠트번호 %1) 지원금: 파일 0, 청구자료 500").arg(DiskBack_Chart(1)))) << told.toStdString();
  EXPECT_TRUE(told.contains("이번에 만든 청구 파일을 지웠습니다")) << told.toStdString();
  EXPECT_TRUE(DiskFiles().isEmpty()) << DiskFiles().join(',').toStdString();
  EXPECT_FALSE(File_Exists(kDiskBackMonthDb)) << "the month's claim database was replaced";
}

}  // namespace
}  // namespace qel::test
