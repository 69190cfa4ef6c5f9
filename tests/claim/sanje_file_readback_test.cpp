// The industrial-accident EDI claim files of a run (.S?0 to .S?4), read back as the receiving side reads
// them, against the claim database the run stored: a good run's files agree and the run says "완료!";
// damaged copies (a record a byte short, a header total changed, a statement dropped, a statement's
// claim changed) are told naming the file, the statement and the field; a header that drifts from its
// records keeps the run from being done.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "claim/ask_copy.h"
#include "claim/claim_output.h"
#include "claim/claim_run.h"
#include "claim/files/claim_file_read.h"
#include "claim/files/record_layouts.h"
#include "claim/files/sanje_edi.h"
#include "claim/frm_ask_inf.h"
#include "core/vb_convert.h"
#include "platform/db/database.h"
#include "platform/ui/spread.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_clinic.h"
#include "tests/claim/claim_visit_write.h"

namespace qel::test {
namespace {

std::pair<int, int> SanjeBack_FieldAt(int16_t set, const char* name) { return ClaimRecord_FieldAt(ClaimFamily::Sanje, set, name, 0); }

QList<QByteArray> SanjeBack_Rows(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  QList<QByteArray> rows = f.readAll().split('\n');
  rows.removeLast();  // after the last CR LF
  return rows;
}

void SanjeBack_Write(const QString& path, const QList<QByteArray>& rows) {
  QFile out(path);
  ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
  for (const QByteArray& l : rows) out.write(l + "\n");
}

class SanjeFileReadBack : public ClaimClinic {
 protected:
  void SetUp() override {
    OpenClinic(QDateTime(QDate(2008, 6, 3), QTime(10, 0)));
    ASSERT_NO_FATAL_FAILURE(MakeClaimDbs());
    Sanje_Join();
    Load();
    ChooseMonth(3, 6);
    ASSERT_TRUE(Ask_SourceCopy("0805", 0));
    Setup_Ary(416) = "12345678";
    Setup_Ary(270) = "12-345-67";
    Setup_Ary(42) = kEdi;
    Sanje_SubKind = 0;
    QDir().mkpath(Path_Local(kEdi));
    const char* charts[] = {"S1", "S2", "S3"};
    for (const char* c : charts) ASSERT_NO_FATAL_FAILURE(Page(c, "20080502"));
    Row(1, "80 산재", "S1", "20080502");
    Row(2, "80 산재", "S2", "20080502");
    Row(3, "81 산재", "S3", "20080502");
    Ask_EdiNo = "0007";
  }
  void TearDown() override {
    CloseWindow();
    SanjeHead_Hook = nullptr;
    Sanje_Write_Hook = nullptr;
    Sanje_SubKind = 0;
    CloseClinic();
  }
  void Row(int r, const QString& cat, const QString& chart, const QString& date) {
    Spread& L = ListRow(8, r, cat, chart, date);
    L.SetText(r, 37, date);
    L.SetText(r, 38, date);
    L.SetText(r, 39, "1");
  }
  void Page(const QString& chart, const QString& ymd) {
    for (const QString& path : {kWork + "\\ch0805.mdb", QString("C:\\QEL\\DB\\CH0805.mdb")}) {
      auto db = Database::Open(path, Database::ReadWrite);
      ASSERT_TRUE(db);
      DbError e;
      ASSERT_TRUE(db->Exec("insert into slip (key,code,ymd,no,gb1,gb2,gb3,gb4,gb5,gb6,johap_bun,johap,jumin,nm,yulyek,"
                           "code1,dos1,day1) values (?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?,?)",
                           {ymd + chart + "^01", chart, ymd, "01", 16, 0, 0, 1, 0, 0, 1, "J1", "8001011234567",
                            "환자" + chart, 1, "AA254", 1, 1},
                           &e))
          << e.text.toStdString();
    }
  }
  QString Folder() const { return Path_Local(kEdi); }
  QStringList Files() const { return QDir(Folder()).entryList(QDir::Files, QDir::Name); }
};

TEST_F(SanjeFileReadBack, AGoodRunReadsBackAndDamagedCopiesAreToldByField) {
  Ask_Main(*w_, 8, 4, 12, 13, 14, 15);
  ASSERT_TRUE(Message().startsWith("완료!")) << Message().toStdString();
  const QStringList files = Files();
  ASSERT_EQ(files, QStringList({"08050007.S10", "08050007.S11", "08050007.S13", "08050007.S14", "08050008.S20",
                                "08050008.S21", "08050008.S23", "08050008.S24"}));
  Spread& list = *w_->ChoSpread(8);
  const QString db = Ask_WorkDb;

  // both groups as written: every record of its width, the headers and statements as stored
  int records = 0, statements = 0;
  for (int g = 1; g <= 2; ++g) {
    QStringList paths;
    for (const QString& n : files)
      if (ClaimFile_SanjeGroupOfName(n) == g) paths << Folder() + "/" + n;
    for (const QString& p : paths) {
      int set = -1;
      ClaimFile_SanjeGroupOfName(p, &set);
      std::vector<ClaimFileLine> lines;
      QStringList faults;
      ASSERT_TRUE(ClaimFile_ReadSanje(p, set, &lines, &faults));
      EXPECT_TRUE(faults.isEmpty()) << faults.join('\n').toStdString();
      records += int(lines.size());
      if (set == 1) statements += int(lines.size());
    }
    QStringList wrong;
    QString error;
    ASSERT_TRUE(ClaimFile_CheckSanje(paths, g, db, list, {}, &wrong, &error)) << error.toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
  }
  EXPECT_EQ(statements, 3);
  RecordProperty("records", records);
  RecordProperty("statements", statements);

  // damaged copies of group 1 (statements 1 and 2, inpatient)
  const QStringList names = {"08050007.S10", "08050007.S11", "08050007.S13", "08050007.S14"};
  std::map<QString, QList<QByteArray>> good;
  for (const QString& n : names) good[n] = SanjeBack_Rows(Folder() + "/" + n);
  ASSERT_EQ(good["08050007.S11"].size(), 2);
  auto bump = [](QByteArray* line, int16_t set, const char* field) {
    const auto [at, w] = SanjeBack_FieldAt(set, field);
    const qint64 v = line->mid(at, w).toLongLong() + 1000;
    line->replace(at, w, QByteArray::number(v).rightJustified(w, '0'));
  };
  using Rows = std::map<QString, QList<QByteArray>>;
  struct Case {
    const char* name;
    std::function<void(Rows*)> damage;
    QStringList told;
  };
  const Case cases[] = {
      {"a record a byte short",
       [](Rows* r) {
         QByteArray& l = (*r)["08050007.S11"][0];
         l.remove(l.size() - 2, 1);  // before its CR
       },
       {"08050007.S11 1번째 줄(일반내역, 명세서 1): 레코드 길이가 555바이트입니다 (556바이트여야 합니다)"}},
      {"a header total changed",
       [&](Rows* r) { bump(&(*r)["08050007.S10"][0], 0, "입원청구액"); },
       {"08050007.S10 청구서 입원청구액:"}},
      {"a header count changed",
       [&](Rows* r) { bump(&(*r)["08050007.S10"][0], 0, "청구건수계"); },
       {"08050007.S10 청구서 청구건수계: 1002, 명세서 2건"}},
      {"a statement dropped",
       [](Rows* r) { (*r)["08050007.S11"].removeLast(); },
       {"명세서 2(챠트번호 S2): 청구자료에 있는 명세서가 파일에 없습니다", "08050007.S10 청구서 청구건수계: 2, 명세서 1건",
        "08050007.S10 청구서 입원건수: 2, 명세서의 합 1", "08050007.S14 2번째 줄(진료내역) 명세서일련번호: 2, 일반내역에 없는"}},
      {"a statement's claim changed",
       [&](Rows* r) { bump(&(*r)["08050007.S11"][0], 1, "청구액"); },
       {"08050007.S11 명세서 1(챠트번호 S1) 청구액: 파일", "08050007.S10 청구서 청구액계:"}},
  };
  int toldRight = 0;
  const QString dir = root_->Root() + "/damaged";
  QDir().mkpath(dir);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Rows r = good;
    c.damage(&r);
    QStringList paths;
    for (const QString& n : names) {
      ASSERT_NO_FATAL_FAILURE(SanjeBack_Write(dir + "/" + n, r[n]));
      paths << dir + "/" + n;
    }
    QStringList w;
    QString error;
    ASSERT_TRUE(ClaimFile_CheckSanje(paths, 1, db, list, {}, &w, &error)) << error.toStdString();
    bool all = true;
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

// Sub-kind 2 (산재후유증상) names its groups .S3x and .S4x and its claim numbers "yymmA...": read back
// the same, a good run done.
TEST_F(SanjeFileReadBack, SubKindTwoFilesReadBackByTheirGroups) {
  Sanje_SubKind = 2;
  Ask_Main(*w_, 8, 4, 12, 13, 14, 15);
  ASSERT_TRUE(Message().startsWith("완료!")) << Message().toStdString();
  const QStringList files = Files();
  ASSERT_FALSE(files.isEmpty());
  std::map<int, QStringList> groups;
  for (const QString& n : files) {
    const QChar d = n.at(n.size() - 2);
    EXPECT_TRUE(d == '3' || d == '4') << n.toStdString();
    groups[ClaimFile_SanjeGroupOfName(n)] << Folder() + "/" + n;
  }
  EXPECT_EQ(groups.size(), 2u);
  EXPECT_EQ(groups.count(0), 0u);
  for (const auto& [g, paths] : groups) {
    QStringList wrong;
    QString error;
    ASSERT_TRUE(ClaimFile_CheckSanje(paths, g, Ask_WorkDb, *w_->ChoSpread(8), {}, &wrong, &error)) << error.toStdString();
    EXPECT_TRUE(wrong.isEmpty()) << wrong.join('\n').toStdString();
  }
}

// The header's claimed sums are kept apart from the statement records as the run goes: a group total
// that drifts from its records (here by 500 after the second statement) is told naming the header
// file and field, the run takes its files away and never says "완료!".
TEST_F(SanjeFileReadBack, AHeaderThatDisagreesWithItsRecordsIsToldNeverDone) {
  const ClaimStmtFn write = Sanje_Write_Hook;
  int calls = 0;
  Sanje_Write_Hook = [&](frmAskInf& w) {
    const bool ok = write(w);
    if (++calls == 2) Sanje_Group.inTotal += 500;
    return ok;
  };
  Ask_Main(*w_, 8, 4, 12, 13, 14, 15);
  const QString told = Message();
  EXPECT_FALSE(told.startsWith("완료!")) << told.toStdString();
  EXPECT_TRUE(told.contains("청구 파일이 청구자료와 맞지 않습니다")) << told.toStdString();
  EXPECT_TRUE(told.contains("08050007.S10 청구서 입원청구액:")) << told.toStdString();
  EXPECT_TRUE(told.contains("08050007.S10 청구서 청구액계:")) << told.toStdString();
  EXPECT_TRUE(told.contains("이번에 만든 청구 파일을 지웠습니다")) << told.toStdString();
  EXPECT_TRUE(Files().isEmpty()) << Files().join(',').toStdString();
}

}  // namespace
}  // namespace qel::test
