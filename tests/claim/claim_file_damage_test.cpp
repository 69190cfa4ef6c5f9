// Claim files written by the claim program's own writers, read back by the claim-file viewer's lists,
// then damaged one numeric field at a time: every damaged file is told as damaged, or lists what the
// undamaged file lists (never believable wrong totals or serials without a word).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRandomGenerator>

#include "claim/files/claim_files.h"
#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/record_grids.h"
#include "core/settings.h"
#include "drg/drg_setup.h"
#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/disk_list_one.h"
#include "viewer/edi_list.h"
#include "viewer/eye_files.h"

namespace qel {
namespace claim_file_damage_test {

class ClaimFileDamage : public ::testing::Test, protected test::StatementGrids {
 protected:
  ClaimFileDamage() : StatementGrids(13) {}
  void SetUp() override {
    for (int c : {2, 11, 12, 13, 41, 42, 77, 78, 79, 269, 443, 444, 450, 485, 554}) Setup_Ary(c).clear();
    Claim_WriterClinic();
    Setup_Ary(42) = kEdi;
    Setup_Ary(41) = kDisk;
    Hosp_Kind = false;
    Approval_No.clear();
    Ask_ReferText.clear();
    test::EdiDetail_StandIn();
    savedInput_ = EdiDetail_Input;
    test::EdiDetail_InputNone();
    QDir().mkpath(Path_Local(kEdi));
    QDir().mkpath(Path_Local(kDisk));
  }
  void TearDown() override {
    EdiDetail_Input = savedInput_;
    for (int c : {2, 11, 12, 13, 41, 42, 77, 78}) Setup_Ary(c).clear();
  }

  // Three health-insurance outpatients, each with a fee line and a diagnosis, through the writer of
  // the tab; the one file written.
  QByteArray WriteMonth(bool edi) {
    ClaimRecordGrids grids(ClaimForm::F065);
    ClaimFilesRun run;
    run.edi = edi;
    run.yymm = "0803";
    EXPECT_TRUE(ClaimFiles_Begin(grids, run));
    list_.Reset();
    list_.SetMaxRows(3);
    list_.SetMaxCols(45);
    Write_ThreeOutpatients(grids, edi);
    QStringList written, failed;
    EXPECT_TRUE(ClaimFiles_Write(grids, run, &written, &failed));
    EXPECT_EQ(written.size(), 1);
    path_ = (edi ? kEdi : kDisk) + "\\" + written.value(0);
    QFile f(Path_Local(path_));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly));
    return f.readAll();
  }

  // What a list shows: every row's cells, and the totals; the bad-file message.
  struct Seen {
    QString listed, message;
  };
  Seen ReadEdi(const QByteArray& file) {
    Put(file);
    Spread list(0, 3), store(0, 1);
    EdiListRun run;
    run.list = &list;
    run.store = &store;
    const EdiListResult r = EdiList_Read(path_, "065", run);
    return {Rows(list, 3) + EdiList_Progress("100", r), EdiList_BadMessage(r)};
  }
  Seen ReadDisk(const QByteArray& file) {
    Put(file);
    QString ver, ver2, unit;
    DiskLine_Version(Cp949_Decode(file.left(file.indexOf('\r'))), &ver, &ver2, &unit);
    Spread list(0, 10), store(0, 1);
    const DiskListResult r = test::DiskList_OneFile(path_, ver, ver2, &list, &store);
    QString listed = Rows(list, 10);
    for (int k = 1; k <= store.MaxRows(); ++k) listed += store.GetText(k, 1) + "\n";
    return {listed, DiskList_BadMessage(r)};
  }
  static QString Rows(const Spread& list, int cols) {
    QString s;
    for (int r = 1; r <= list.MaxRows(); ++r) {
      for (int c = 0; c <= cols; ++c) s += list.GetText(r, c) + "|";
      s += "\n";
    }
    return s;
  }
  void Put(const QByteArray& file) {
    QFile f(Path_Local(path_));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(file);
  }

  test::TempRoot root_;
  QString path_;
  EdiDetailInputFn savedInput_;
};

// A numeric field of a line: 1-based byte position and width.
struct NumField {
  int at, width;
};

// Damages one numeric field of one line: a whole garbage text of the field's width, or one byte of it
// changed into a sign, point, letter or blank; never into another run of digits.
QByteArray Damaged(const QByteArray& file, int line, NumField f, QRandomGenerator& rnd) {
  QList<QByteArray> lines = file.split('\n');
  QByteArray& l = lines[line];
  static const char* const kWhole[] = {"00001.2E07", "-000012000", "   12000  ", "1E3", "0x1F", "+1", "12,000", "1.5"};
  static const char kOne[] = " .-+eEdD,xA";
  if (rnd.bounded(3) == 0) {
    QByteArray g = QByteArray(kWhole[rnd.bounded(int(std::size(kWhole)))]).right(f.width);
    g = QByteArray(f.width - g.size(), '0') + g;
    l.replace(f.at - 1, f.width, g);
  } else {
    l[f.at - 1 + rnd.bounded(f.width)] = kOne[rnd.bounded(int(sizeof kOne - 1))];
  }
  // another number of digits is no damage a reader can see ("-000012000" cut to five is "12000")
  bool digits = true;
  for (int k = f.at - 1; k < f.at - 1 + f.width; ++k) digits = digits && l[k] >= '0' && l[k] <= '9';
  if (digits) l[f.at - 1] = 'E';
  return lines.join('\n');
}

// The three statements as written, then a few thousand files of one damaged numeric field each.
TEST_F(ClaimFileDamage, EveryDamagedNumberIsToldOrReadAsWritten) {
  QRandomGenerator rnd(153);
  struct Kind {
    bool edi;
    // the numeric fields each list reads: of every statement line, and of the statement's first line
    std::vector<NumField> everyLine, firstLine;
    int files;
  };
  const Kind kinds[] = {{true, {{11, 5}}, {{179, 10}, {189, 10}, {209, 10}}, 2000},
                        {false, {{1, 8}, {9, 5}, {14, 4}}, {}, 1000}};
  for (const Kind& k : kinds) {
    SCOPED_TRACE(k.edi ? "EDI" : "diskette");
    const QByteArray good = WriteMonth(k.edi);
    const Seen undamaged = k.edi ? ReadEdi(good) : ReadDisk(good);
    ASSERT_EQ(undamaged.message, "");
    if (k.edi) {
      ASSERT_TRUE(undamaged.listed.contains("100%  총진료비 : 60,000   본인부담 : 18,000   청구액 : 42,000 ( Count : 3 )"))
          << undamaged.listed.toStdString();
    } else {
      ASSERT_TRUE(undamaged.listed.startsWith("1|")) << undamaged.listed.toStdString();
      ASSERT_TRUE(undamaged.listed.contains("\n3|")) << undamaged.listed.toStdString();
    }
    const QList<QByteArray> lines = good.split('\n');
    const int lineCount = int(lines.size()) - 1;  // the file ends with a line break
    int told = 0, same = 0, wrong = 0;
    for (int n = 0; n < k.files; ++n) {
      // the header is not a statement line of the EDI list; the diskette key is on every record
      const int line = k.edi ? 1 + rnd.bounded(lineCount - 1) : rnd.bounded(lineCount);
      const bool general = k.edi && lines[line].mid(15, 1) == "A";
      std::vector<NumField> fields = k.everyLine;
      if (general) fields.insert(fields.end(), k.firstLine.begin(), k.firstLine.end());
      const NumField f = fields[size_t(rnd.bounded(int(fields.size())))];
      const QByteArray bad = Damaged(good, line, f, rnd);
      const Seen seen = k.edi ? ReadEdi(bad) : ReadDisk(bad);
      if (!seen.message.isEmpty()) {
        ++told;
      } else if (seen.listed == undamaged.listed) {
        ++same;
      } else if (++wrong <= 3) {
        ADD_FAILURE() << "line " << line + 1 << " field at " << f.at << ": " << lines[line].toStdString() << "\n"
                      << bad.split('\n')[line].toStdString() << "\n" << seen.listed.toStdString();
      }
    }
    std::printf("%s: %d damaged files, %d told, %d read as written, %d wrong\n", k.edi ? "EDI" : "diskette", k.files,
                told, same, wrong);
    EXPECT_EQ(wrong, 0);
    EXPECT_GT(told, k.files * 9 / 10);
  }
}

// The message names what was found, line by line, and nothing of the damaged file is listed: a total
// in exponent form, a serial with a point, a diskette record code damaged into the end record's.
TEST_F(ClaimFileDamage, TheMessageNamesTheDamagedLines) {
  QByteArray file = WriteMonth(true);
  QList<QByteArray> lines = file.split('\n');
  int general = 0;
  for (int k = 1; k < lines.size(); ++k)
    if (lines[k].mid(15, 1) == "A" && ++general == 2) lines[k].replace(178, 10, "00001.2E07");
  lines[lines.size() - 2].replace(10, 5, "0000.");  // the last line's serial
  const Seen seen = ReadEdi(lines.join('\n'));
  EXPECT_TRUE(seen.listed.endsWith("100%  총진료비 :    본인부담 :    청구액 :  ( Count : 0 )")) << seen.listed.toStdString();
  EXPECT_TRUE(seen.message.contains("080300012.B02 5번째 줄: 일반내역 레코드의 요양급여비용총액(179~188바이트)에 숫자가 아닌 글자가 있습니다"))
      << seen.message.toStdString();
  EXPECT_TRUE(seen.message.contains("10번째 줄: 진료내역 레코드의 명세서일련번호(11~15바이트)에 숫자가 아닌 글자가 있습니다"))
      << seen.message.toStdString();

  QByteArray disk = WriteMonth(false);
  QList<QByteArray> dl = disk.split('\n');
  dl[2][17] = '9';
  const Seen d = ReadDisk(dl.join('\n'));
  EXPECT_TRUE(d.message.contains("08030.B01 3번째 줄: 끝 레코드의 길이가 78바이트입니다 (18바이트여야 합니다)")) << d.message.toStdString();
  EXPECT_EQ(d.listed, "");  // no row, no record kept
}

}  // namespace claim_file_damage_test
}  // namespace qel
