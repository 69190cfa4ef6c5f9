// Texts longer than their claim-record fields (names, codes, specific details): each writer cuts them
// on a whole character as the layout asks and tells each cut, naming the statement, its chart number,
// the record and the field; the lines read back through the viewer's field tables give the cut texts.
#include <gtest/gtest.h>

#include <QDir>
#include <span>

#include "claim/files/disk_write.h"
#include "claim/files/edi_detail.h"
#include "claim/files/edi_write.h"
#include "claim/files/jungsin_write.h"
#include "claim/files/record_grids.h"
#include "core/settings.h"
#include "platform/ui/spread.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/claim/claim_paths.h"
#include "tests/claim/statement_grids.h"
#include "tests/support/temp_root.h"
#include "viewer/eye_check.h"

namespace qel {
namespace claim_cuts_test {

const QString kLongName = "김철수박영희최민서윤김철수";  // 26 bytes
// 807 bytes with a tab: 700 bytes end inside the 347th syllable after "AB메모", left out for a blank
const QString kLongMemo = "AB메모\t" + QString("특정내역").repeated(100);

// A field of a line read through the viewer's field table of the record.
QString Field(const QString& line, std::span<const EyeRecField> fields, const char* name) {
  const QByteArray bytes = Cp949_Encode(line);
  int at = 0;
  for (const EyeRecField& f : fields) {
    if (QByteArray(f.name) == name) return Cp949_Decode(bytes.mid(at, f.width));
    at += f.width;
  }
  return "<no field " + QString::fromUtf8(name) + ">";
}

class ClaimCuts : public ::testing::Test, protected test::StatementGrids {
 protected:
  ClaimCuts() : StatementGrids(14) {}
  void SetUp() override {
    for (int c : {2, 11, 12, 13, 33, 77, 78, 79, 443, 473, 485}) Setup_Ary(c).clear();
    Claim_WriterClinic();
    Hosp_Kind = false;
    savedHook_ = EdiDetail_Hook;
    savedInput_ = EdiDetail_Input;
    test::EdiDetail_InputNone();
    EdiDetail_Join();  // the real specific-detail step
    Edi_GroupTotals = EdiGroupTotals{};
    list_.SetMaxRows(4);
    list_.SetMaxCols(45);
    memo_.SetMaxCols(6);
  }
  void TearDown() override {
    EdiDetail_Hook = savedHook_;
    EdiDetail_Input = savedInput_;
    for (int c : {2, 11, 12, 13, 33, 77, 78, 79, 443, 473, 485}) Setup_Ary(c).clear();
  }
  // A statement of chart 300 (long texts) or 301 (texts that fit) on list row `row`.
  void Fill(int row, bool cut) {
    list_.SetText(row, 0, QString::number(row));
    list_.SetText(row, 3, "21");
    list_.SetText(row, 4, cut ? "300" : "301");
    list_.SetText(row, 11, "03");
    ClearStatement();
    Amounts(10000, 3000, 7000);
    Patient("9876543210", "12345678901", cut ? kLongName : "홍길동", "8001011234567");
    fee_.SetText(2, 4, "10000");
    FeeLine(2, "01", "01", "1", "AA154000", "10000", "1", "1", "10000");
    fee_.SetText(2, 24, cut ? kLongMemo : "야간 가산");  // JS002 of the treatment line
    dis_.SetText(1, 1, "J00");
    dis_.SetText(1, 8, cut ? "V1931" : "V193");  // MT002: a special code of four
  }
  QString Who(int row, bool cut) const { return QString("명세서 %1(챠트번호 %2) ").arg(row).arg(cut ? 300 : 301); }

  test::TempRoot root_;
  ClaimRecordGrids grids_{ClaimForm::F065};
  Spread memo_;
  EdiDetailFn savedHook_;
  EdiDetailInputFn savedInput_;
};

// The general EDI writer and the diskette writer: the names of the general record, the special code and
// the 700-byte specific detail, told for the statement whose texts do not fit and for it only.
TEST_F(ClaimCuts, EdiAndDisketteStatementsTellEachCut) {
  const QString jsCut = "특정내역의 JS002: 807바이트 중 앞의 700바이트만 기록했습니다.";
  struct Case {
    const char* writer;
    bool disk;
    QStringList told;  // after "명세서 n(챠트번호 c) "
  } cases[] = {
      {"EDI", false,
       {"특정내역의 MT002: 5바이트 중 앞의 4바이트만 기록했습니다.", jsCut,
        "일반내역의 가입자성명: 26바이트 중 앞의 20바이트만 기록했습니다.",
        "일반내역의 수진자성명: 26바이트 중 앞의 20바이트만 기록했습니다."}},
      {"diskette", true,
       {"특정내역의 MT002: 5바이트 중 앞의 4바이트만 기록했습니다.", jsCut,
        "일반내역의 가입자(세대주)성명: 26바이트 중 앞의 12바이트만 기록했습니다.",
        "일반내역의 수진자성명: 26바이트 중 앞의 12바이트만 기록했습니다."}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.writer);
    int16_t edi = EdiOut_Index;
    grids_.EdiSpread_Clear(edi);
    grids_.DiskSpread_Clear(DiskOut_Index);
    QStringList notes;
    int32_t next = 2;
    for (int row = 1; row <= 2; ++row) {
      const bool cut = row == 1;
      Fill(row, cut);
      EdiStmt st = Statement(row);
      st.ediNo = "0012";
      st.group = 2;
      st.nextLine = next;
      st.days[3] = 1;
      st.startYmd = "20080303";
      st.notes = &notes;
      const qsizetype before = notes.size();
      ASSERT_TRUE(c.disk ? Disk_Write(grids_, st) : Edi_Write(grids_, st)) << grids_.Record_Refused.toStdString();
      next = st.nextLine;
      QStringList want;
      if (cut)
        for (const QString& t : c.told) want << Who(row, cut) + t;
      QStringList got = notes.mid(before);
      got.sort();
      want.sort();
      EXPECT_EQ(got.join('\n').toStdString(), want.join('\n').toStdString());
    }
    // read back: the cut texts as the viewer's tables give them
    Spread* out = c.disk ? grids_.DiskSpread(DiskOut_Index) : grids_.EdiSpread(EdiOut_Index);
    const EyeRecFamily fam = c.disk ? EyeRecFamily::Disk : EyeRecFamily::Edi;
    const QString general = out->GetText(2, 2);
    const QString nameField = c.disk ? "가입자(세대주)성명" : "가입자성명";
    EXPECT_EQ(Field(general, EyeRec_Fields(fam, 621, false), nameField.toUtf8().constData()),
              c.disk ? "김철수박영희" : "김철수박영희최민서윤");
    QString detail;
    for (int r = 2; r <= out->MaxRows() && detail.isEmpty(); ++r)  // the first statement's
      if (Field(out->GetText(r, 2), EyeRec_Fields(fam, c.disk ? 624 : 625, false), "특정내역구분") == "JS002")
        detail = Field(out->GetText(r, 2), EyeRec_Fields(fam, c.disk ? 624 : 625, false), "특정내역");
    // 700 bytes: "AB메모" and a blank for the tab (7 bytes), 346 syllables, a blank for the 347th
    ASSERT_EQ(Cp949_Encode(detail).size(), 700) << detail.toStdString();
    EXPECT_EQ(detail, QString("AB메모 ") + QString("특정내역").repeated(100).left(346) + " ");
  }
}

// Without the specific-detail step (a writer run without the claim program's join) a statement is
// written without details, as the writer's header says; before, the empty step was called and the
// program ended.
TEST_F(ClaimCuts, AStatementWithoutTheDetailStepIsWrittenWithoutDetails) {
  EdiDetail_Hook = nullptr;
  Fill(1, false);
  EdiStmt st = Statement(1);
  st.ediNo = "0012";
  st.group = 2;
  st.days[3] = 1;
  st.startYmd = "20080303";
  ASSERT_TRUE(Edi_Write(grids_, st)) << grids_.Record_Refused.toStdString();
  EXPECT_EQ(st.nextLine, 5);  // general, diagnosis and treatment line
}

// The header's names: the claimant's name longer than its field is told once (every group's header
// carries it), the reference text's own message kept beside it.
TEST_F(ClaimCuts, HeadersTellTheirNamesCut) {
  Setup_Ary(79) = kLongName;
  QString note;
  EdiHeadArgs a{"200803", 2, 0, "20080405", "0012", "0", nullptr};
  a.referNote = &note;
  ASSERT_TRUE(EdiHead_Fill(grids_, a));
  EXPECT_EQ(note, "EDI 청구 파일 청구서의 청구인성명: 26바이트 중 앞의 20바이트만 기록했습니다.");
  EXPECT_EQ(Field(grids_.EdiSpread(EdiOut_Index)->GetText(1, 2), EyeRec_Fields(EyeRecFamily::Edi, 620, false),
                  "청구인성명"),
            "김철수박영희최민서윤");

  QStringList notes;
  int32_t next = 2;
  DiskHeadArgs d;
  d.yyyymm = "200803";
  d.group = 2;
  d.runDate = "20080405";
  d.nextLine = &next;
  d.notes = &notes;
  ASSERT_TRUE(DiskHead_Fill(grids_, d));
  d.group = 1;
  ASSERT_TRUE(DiskHead_Fill(grids_, d));
  EXPECT_EQ(notes, QStringList({"디스켓 청구 파일 청구서의 청구인: 26바이트 중 앞의 12바이트만 기록했습니다."}));

  JungsinHeadArgs j;
  j.yyyymm = "200805";
  j.ediNo = "0012";
  j.runDate = "20080601";
  j.notes = &notes;
  notes.clear();
  ASSERT_TRUE(JungsinHead_Fill(grids_, j));
  EXPECT_EQ(notes, QStringList({"정신과 청구 파일 청구서의 청구인성명: 26바이트 중 앞의 20바이트만 기록했습니다."}));
}

// The psychiatric writers, EDI and diskette: the names, the special code and a long text the fee engine
// left in the memo grid; a statement refused by a later record tells nothing.
TEST_F(ClaimCuts, PsychiatricStatementsTellEachCut) {
  list_.SetText(1, 0, "1");
  list_.SetText(1, 3, "32 보호");
  list_.SetText(1, 4, "P1");
  ClearStatement();
  fee_.SetText(104, 2, kLongName);
  fee_.SetText(106, 2, "환자");
  fee_.SetText(107, 2, "8001011234567");
  dis_.SetText(1, 1, "F20.0");
  dis_.SetText(1, 8, "V1931");
  memo_.SetMaxRows(1);
  memo_.SetText(1, 1, "1");
  memo_.SetText(1, 3, "MT999");
  memo_.SetText(1, 4, QString("가").repeated(360));  // 720 bytes
  JungsinRunValues v;
  v.list = &list_;
  v.row = 1;
  v.fee = &fee_;
  v.dis = &dis_;
  v.ps = &ps_;
  v.memo = &memo_;
  v.yyyymm = "200805";
  v.ediNo = "0012";
  QStringList notes;
  v.notes = &notes;
  JungsinStmt s;
  s.Kind = 2;
  s.BenefitDays = 6;
  s.StartYmd = "20080503";
  s.ClassCode = "41";
  s.Total = 20000;
  s.CoPay = 2000;
  s.ClaimAmt = 18000;
  const QString who = "정신과 명세서 1(챠트번호 P1) ";
  const QString special = who + "특정내역의 MT002: 5바이트 중 앞의 4바이트만 기록했습니다.";
  const QString memo = who + "특정내역의 특정내역: 720바이트 중 앞의 700바이트만 기록했습니다.";

  JungsinGroupState g;
  ASSERT_TRUE(JungsinEdi_Write(grids_, v, s, g)) << grids_.Record_Refused.toStdString();
  QStringList got = notes;
  got.sort();
  QStringList want{who + "일반내역의 세대주성명: 26바이트 중 앞의 20바이트만 기록했습니다.", special, memo};
  want.sort();
  EXPECT_EQ(got.join('\n').toStdString(), want.join('\n').toStdString());
  EXPECT_EQ(Field(grids_.JungsinSpread(51)->GetText(1, 2), EyeRec_Fields(EyeRecFamily::Fixed, 621, false), "세대주성명"),
            "김철수박영희최민서윤");

  notes.clear();
  Setup_Ary(2) = "12345678";
  int32_t next = 2;
  ASSERT_TRUE(JungsinDisk_Write(grids_, v, s, &next, nullptr)) << grids_.Record_Refused.toStdString();
  got = notes;
  got.sort();
  want = QStringList{who + "정신일반내역의 가입자(세대주)성명: 26바이트 중 앞의 12바이트만 기록했습니다.", special, memo};
  want.sort();
  EXPECT_EQ(got.join('\n').toStdString(), want.join('\n').toStdString());

  // a negative amount refuses the statement at its general record: the cuts of it are not told
  notes.clear();
  s.Total = -1;
  EXPECT_FALSE(JungsinEdi_Write(grids_, v, s, g));
  EXPECT_TRUE(notes.isEmpty()) << notes.join('\n').toStdString();
  EXPECT_TRUE(grids_.Cuts.empty());
}

}  // namespace claim_cuts_test
}  // namespace qel
