// The demo's claim files and claim fixtures: the diskette and EDI files of last month read by a parser
// of the record layouts alone (each line its record's width, digits in numeric fields, the header's
// count and sums equal to the statements), and every patient a claim database of the demo names is
// one of the demo's patients.
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QTabWidget>
#include <QFile>
#include <QFileInfo>
#include <map>

#include "core/text_width.h"
#include "platform/db/database.h"
#include "platform/print/page_printer.h"
#include "statistics/claim/psy_aid_sheets.h"
#include "platform/win/codepage.h"
#include "statistics/claim/psy_claim_read.h"
#include "viewer/eye_hooks.h"
#include "viewer/eye_program.h"
#include "viewer/frm_ask_eye_bun.h"
#include "tests/programs/roads/demo_fixture.h"

namespace qel::test {
namespace demo_claim_files_test {

class DemoClaimFiles : public DemoRoads {};

// A numeric field: 1-based start and width in bytes.
struct Num {
  int from, width;
};
// A record of a layout: its width and its numeric fields.
struct Rec {
  int width;
  std::vector<Num> nums;
};

// Diskette claim form 066, by 자료구분 (byte 18).
const std::map<char, Rec>& DiskRecords() {
  static const std::map<char, Rec> r = {
      {'0', {271, {{1, 8},   {9, 5},   {14, 4},  {19, 2},   {21, 1},   {24, 2},   {26, 1},   {27, 1},  {50, 6},
                   {56, 8},  {88, 13}, {101, 6}, {107, 12}, {119, 12}, {131, 12}, {143, 12}, {155, 12}, {168, 10},
                   {178, 8}, {186, 6}, {192, 4}, {236, 12}, {248, 12}, {260, 12}}}},
      {'1', {265, {{1, 8},   {9, 5},    {14, 4},   {19, 2},   {21, 1},   {70, 13},  {83, 3},  {86, 3},
                   {118, 10}, {128, 10}, {138, 10}, {148, 10}, {158, 31}, {201, 2}, {203, 10}, {213, 7},
                   {220, 5},  {227, 1},  {228, 8},  {236, 10}, {246, 10}, {256, 10}}}},
      {'2', {78, {{1, 8}, {9, 5}, {14, 4}, {28, 8}, {36, 2}, {38, 2}, {40, 1}}}},
      {'3', {155, {{1, 8}, {9, 5}, {14, 4}, {25, 2}, {43, 10}, {53, 6}, {59, 6}, {65, 3}, {68, 10}, {78, 8},
                   {101, 3}, {104, 2}, {106, 8}, {114, 5}}}},
      {'5', {155, {{1, 8}, {9, 5}, {14, 4}, {25, 2}, {43, 10}, {53, 6}, {59, 6}, {65, 3}, {68, 10}, {78, 8},
                   {101, 3}, {104, 2}, {106, 8}, {114, 5}}}},
      {'8', {745, {{1, 8}, {9, 5}, {14, 4}, {24, 13}, {37, 4}}}},
      {'9', {18, {{1, 8}, {9, 5}, {14, 4}}}},
  };
  return r;
}

// EDI claim form 066, by 내역구분 (byte 16); the header is the first line.
const Rec kEdiHeader = {2024, {{42, 6},  {48, 12},  {60, 12},  {72, 12}, {84, 12}, {96, 12}, {108, 12},
                               {120, 12}, {132, 12}, {144, 6}, {150, 4}, {154, 8}, {162, 12}}};
const std::map<char, Rec>& EdiRecords() {
  static const std::map<char, Rec> r = {
      {'A', {268, {{11, 5}, {44, 7}, {51, 5}, {139, 3}, {142, 3}, {178, 1}, {179, 10}, {189, 10}, {199, 10},
                   {209, 10}, {219, 10}, {229, 10}, {239, 10}, {249, 10}, {259, 10}}}},
      {'B', {66, {{11, 5}, {23, 2}}}},
      {'C', {111, {{11, 5}, {21, 4}, {35, 10}, {45, 7}, {52, 3}, {55, 7}, {62, 10}}}},
      {'D', {60, {{11, 5}, {30, 3}, {33, 2}, {35, 4}, {49, 7}, {56, 2}, {58, 3}}}},
      {'E', {739, {{11, 5}, {31, 4}}}},
  };
  return r;
}

QByteArray Field(const QByteArray& line, int from, int width) { return line.mid(from - 1, width); }
qint64 Number(const QByteArray& line, int from, int width) { return Field(line, from, width).toLongLong(); }
bool Digits(const QByteArray& text) {
  for (char c : text)
    if (c < '0' || c > '9') return false;
  return !text.isEmpty();
}

// The lines of a claim file: every line ends with CR LF; the faults found go into *bad.
QList<QByteArray> Lines(const QString& path, QStringList* bad) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) {
    *bad << path + ": cannot be opened";
    return {};
  }
  const QByteArray all = f.readAll();
  if (!all.endsWith("\r\n")) *bad << path + ": no CR LF at the end";
  QList<QByteArray> lines = all.split('\n');
  if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
  for (QByteArray& l : lines) {
    if (!l.endsWith('\r')) *bad << path + ": a line without CR";
    else l.chop(1);
  }
  return lines;
}

// One record checked against its layout: width and digits.
void CheckRecord(const QString& where, const QByteArray& line, const Rec& rec, QStringList* bad) {
  if (line.size() != rec.width) *bad << QStringLiteral("%1: %2 bytes, not %3").arg(where).arg(line.size()).arg(rec.width);
  for (const Num& n : rec.nums)
    if (!Digits(Field(line, n.from, n.width)))
      *bad << QStringLiteral("%1: byte %2 (%3) \"%4\" not digits")
                  .arg(where).arg(n.from).arg(n.width).arg(Cp949_Decode(Field(line, n.from, n.width)));
}

// The diskette file of last month, in the viewer's diskette folder: header, statements, end record.
TEST_F(DemoClaimFiles, DisketteFileIsTheLayoutsAndItsHeaderSumsTheStatements) {
  const QString institution = Trim(Setup_ReadMain(2));
  const QDir dir(Path_Local(Trim(Setup_ReadMain(41))));
  const QStringList files = dir.entryList({"2611*"}, QDir::Files);
  ASSERT_EQ(files.size(), 1) << dir.entryList(QDir::Files).join(",").toStdString();
  // the viewer's diskette tab opens this folder
  QFile eye(Path_Local("c:\\qel\\qel_eye.dsk"));
  ASSERT_TRUE(eye.open(QIODevice::ReadOnly));
  EXPECT_EQ(QFileInfo(Path_Local(Cp949_Decode(eye.readLine()).trimmed())).canonicalFilePath().toStdString(),
            QFileInfo(dir.path()).canonicalFilePath().toStdString());

  QStringList bad;
  const QList<QByteArray> lines = Lines(dir.filePath(files[0]), &bad);
  ASSERT_GE(lines.size(), 3);
  qint64 count = 0, sums[6] = {};
  int statement = 0;
  for (int i = 0; i < lines.size(); ++i) {
    const QByteArray& l = lines[i];
    const QString where = QStringLiteral("%1 line %2").arg(files[0]).arg(i + 1);
    const char kind = l.size() >= 18 ? l.at(17) : '?';
    const auto rec = DiskRecords().find(kind);
    if (rec == DiskRecords().end()) {
      bad << where + ": record kind " + QChar(kind);
      continue;
    }
    CheckRecord(where, l, rec->second, &bad);
    if (Field(l, 1, 8) != institution.toLatin1()) bad << where + ": institution code";
    // the header first, the end record last and alone
    if ((kind == '0') != (i == 0) || (kind == '9') != (i == lines.size() - 1)) bad << where + ": out of place";
    if (kind == '0' && (Field(l, 9, 9) != "000000000")) bad << where + ": header key";
    if (kind == '9' && Field(l, 9, 9) != "999999999") bad << where + ": end key";
    if (kind == '1') {
      ++count;
      if (Number(l, 9, 5) != ++statement || Field(l, 14, 4) != "0001") bad << where + ": statement key";
      const int from[6] = {118, 128, 138, 148, 203, 256};
      for (int k = 0; k < 6; ++k) sums[k] += Number(l, from[k], 10);
    } else if (kind != '0' && kind != '9' && (Number(l, 9, 5) != statement || Number(l, 14, 4) < 2)) {
      bad << where + ": record of no statement";
    }
  }
  EXPECT_TRUE(bad.isEmpty()) << bad.mid(0, 20).join("\n").toStdString();
  // 청구건수, 총액, 본인부담, 청구액, 상한초과, 장애인의료비, 지원금
  const QByteArray& h = lines.first();
  EXPECT_GT(count, 100);
  EXPECT_EQ(Number(h, 101, 6), count);
  const int head[6] = {107, 119, 131, 143, 155, 260};
  for (int k = 0; k < 6; ++k) EXPECT_EQ(Number(h, head[k], 12), sums[k]) << "header field at " << head[k];
  EXPECT_GT(sums[0], 0);
}

// The EDI file of last month, in the viewer's EDI folder: every record its layout, the header's count
// and sums those of the general records.
TEST_F(DemoClaimFiles, EdiFileIsTheLayoutsAndItsHeaderSumsTheStatements) {
  const QDir dir(Path_Local(Trim(Setup_ReadMain(42))));
  const QStringList files = dir.entryList({"2611*"}, QDir::Files);
  ASSERT_FALSE(files.isEmpty());
  QFile eye(Path_Local("c:\\qel\\qel_eye.edi"));
  ASSERT_TRUE(eye.open(QIODevice::ReadOnly));
  EXPECT_EQ(QFileInfo(Path_Local(Cp949_Decode(eye.readLine()).trimmed())).canonicalFilePath().toStdString(),
            QFileInfo(dir.path()).canonicalFilePath().toStdString());
  for (const QString& name : files) {
    QStringList bad;
    const QList<QByteArray> lines = Lines(dir.filePath(name), &bad);
    ASSERT_GE(lines.size(), 2) << name.toStdString();
    const QByteArray& h = lines.first();
    CheckRecord(name + " header", h, kEdiHeader, &bad);
    EXPECT_EQ(Field(h, 1, 6), "066066");
    const QByteArray claimNo = Field(h, 7, 10);
    qint64 count = 0, sums[6] = {};
    int statement = 0;
    for (int i = 1; i < lines.size(); ++i) {
      const QByteArray& l = lines[i];
      const QString where = QStringLiteral("%1 line %2").arg(name).arg(i + 1);
      const char kind = l.size() >= 16 ? l.at(15) : '?';
      const auto rec = EdiRecords().find(kind);
      if (rec == EdiRecords().end()) {
        bad << where + ": record kind " + QChar(kind);
        continue;
      }
      CheckRecord(where, l, rec->second, &bad);
      if (Field(l, 1, 10) != claimNo) bad << where + ": claim number";
      if (kind == 'A') {
        ++count;
        if (Number(l, 11, 5) != ++statement) bad << where + ": statement number";
        const int from[6] = {179, 189, 199, 209, 219, 229};
        for (int k = 0; k < 6; ++k) sums[k] += Number(l, from[k], 10);
      } else if (Number(l, 11, 5) != statement) {
        bad << where + ": record of no statement";
      }
    }
    EXPECT_TRUE(bad.isEmpty()) << bad.mid(0, 20).join("\n").toStdString();
    EXPECT_EQ(Number(h, 42, 6), count) << name.toStdString();
    // 총액, 본인부담, 상한초과, 청구액, 지원금, 장애인의료비
    const int head[6] = {48, 60, 72, 84, 96, 108};
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Number(h, head[k], 12), sums[k]) << name.toStdString() << " at " << head[k];
  }
}

// Every claim database, chart page and prescription of the demo's claim months names a patient of the
// demo's patient database, by chart number and name; every claim database has both claim tables.
TEST_F(DemoClaimFiles, ClaimFixturesNameTheDemosPatients) {
  auto person = Database::Open(Setup_ReadMain(26) + ".mdb", Database::ReadOnly);
  ASSERT_TRUE(person);
  auto check = [&](const QString& path, const QString& sql, bool named) {
    auto db = Database::Open(path, Database::ReadOnly);
    ASSERT_TRUE(db) << path.toStdString();
    Query q(*db, sql);
    int rows = 0;
    while (q.Next()) {
      ++rows;
      const QString code = Trim(q.Value(0).toString());
      const QString name = named ? Trim(q.Value(1).toString()) : QString();
      const QString held =
          Trim(person->Scalar("select Nm from person where code = ?", {code}).toString());
      EXPECT_FALSE(held.isEmpty()) << path.toStdString() << ": " << code.toStdString();
      if (named) EXPECT_EQ(held, name) << path.toStdString() << ": " << code.toStdString();
    }
    EXPECT_FALSE(q.Error().Failed()) << path.toStdString() << q.Error().text.toStdString();
    EXPECT_GT(rows, 0) << path.toStdString();
  };
  const QString ask = Trim(Setup_ReadMain(33));
  const QDir dir(Path_Local(ask.left(ask.lastIndexOf('\\'))));
  int months = 0;
  for (const QString& name : dir.entryList({"ASK[0-9][0-9][0-9][0-9].mdb"}, QDir::Files)) {
    ++months;
    const QString path = ask + name.mid(3);
    check(path, "select code, Nm from ask_head", true);
    auto db = Database::Open(path, Database::ReadOnly);
    ASSERT_TRUE(db);
    EXPECT_TRUE(db->TableExists("ask_nae")) << name.toStdString();
    // the claim week, which the claim statistics choose by
    for (const char* table : {"ask_head", "ask_nae"})
      EXPECT_EQ(db->Scalar(QStringLiteral("select count(*) from pragma_table_info('%1') where name = 'Ju'").arg(table)).toInt(), 1)
          << name.toStdString() << " " << table;
  }
  EXPECT_GE(months, 3);  // last month's claim run, the psychiatric month and the statistics month
  check(Trim(Setup_ReadMain(30)) + "2610.mdb", "select code from slip", false);
  check(Trim(Setup_ReadMain(350)) + "2610.mdb", "select chtno from pshead union select chtno from psslip", false);
  check(Setup_ReadMain(29) + ".mdb", "select code, Nm from ipinf", true);
}

// The claim-file viewer, as a new user opens it on the demo: both tabs list last month's statements
// from the folders it proposes, without a word.
TEST_F(DemoClaimFiles, ViewerListsLastMonthsFiles) {
  Dialog_Script script;
  HookTable hooks = EyeProgram_Hooks();  // the viewer program's readers
  {
    frmAskEye_Bun w;
    w.Form_Load("DISK 2026년 11월");
    w.SSCommand1_Click();
    EXPECT_EQ(w.SamDisk_ver, "066");
    EXPECT_GT(w.SpDisk(1)->MaxRows(), 100);
  }
  {
    frmAskEye_Bun w;
    w.Form_Load("EDI 2026년 11월");
    w.SSCommand3_Click();
    EXPECT_EQ(w.Sam_ver, "066");
    EXPECT_GT(w.SpEdi(1)->MaxRows(), 100);
  }
  EXPECT_TRUE(script.Messages().isEmpty()) << script.Messages().join("|").toStdString();
  hooks.Clear();
  Eye_Hooks = {};
}

// The demo's psychiatric claim month (2026-10) reads and prints in tab 4 of the claim statistics.
TEST_F(DemoClaimFiles, PsychiatricMonthReadsAndPrints) {
  StatisticsProgram program;
  ASSERT_TRUE(program.Start());
  Print_Recorder rec;
  FrmTbl5* w = ClaimStats_November(program.main);
  ASSERT_NE(w, nullptr);
  w->ComboM[0]->setCurrentIndex(9);
  w->TabTbl->setCurrentIndex(4);
  w->IpWon_ChkBox->setChecked(true);
  w->Sptbl[4]->SetMaxRows(0);
  PsyAidClaim_Read(*w);
  const Spread& g = *w->Sptbl[4];
  ASSERT_EQ(g.MaxRows(), 4);  // a stay with leave days, a stay crossing day 180
  EXPECT_EQ(g.GetText(3, 11), "①");
  EXPECT_EQ(g.GetText(4, 11), "⑦");
  EXPECT_EQ(g.GetText(4, 12), "2");
  w->IpWon_ChkBox->setChecked(false);
  w->Sptbl[4]->SetMaxRows(0);
  PsyAidClaim_Read(*w);
  ASSERT_EQ(w->Sptbl[4]->MaxRows(), 4);  // the cold is left out
  EXPECT_EQ(w->Sptbl[4]->GetText(4, 13), "20261002-00001,");
  EXPECT_EQ(w->Sptbl[4]->GetText(3, 13), "13");
  PsyAidSheet_PrintOutpatient060(*w);
  EXPECT_EQ(rec.Jobs().size(), 1u);
}

}  // namespace demo_claim_files_test
}  // namespace qel::test
