// The EDI statement list of forms 060 to 066 over hand-written claim files: rows, names, classes, the
// store rows of each statement, the totals of the caption and the header card.
#include <gtest/gtest.h>

#include <QDir>

#include "core/text_width.h"
#include "platform/ui/spread.h"
#include "tests/support/temp_root.h"
#include "tests/viewer/eye_fixtures.h"
#include "viewer/edi_list.h"
#include "viewer/eye_layouts.h"

namespace qel::test {
namespace {

// Claim lines built by the Eye_ helpers are written under a temporary root, read by EdiList_Read,
// and checked through the statement list, the raw line store, the returned result and the last
// caption. The list and store outlive a single Read, so a second Read in the same test also proves
// that the rows of the first one are gone. GoogleTest builds a new fixture for each test, so
// nothing carries over between tests. The header card and layout tests at the end use plain
// Spreads and need no file.
class EdiListTest : public ::testing::Test {
 protected:
  // Each call writes the same path again, so the file name in the messages stays 080300012.B02.
  // The default range 1 to 99999 covers any serial of five digits; a test of partial reading
  // passes its own first and last.
  EdiListResult Read(const QByteArray& file, const QString& ver, double first = 1, double last = 99999) {
    root_.WriteFile("C:\\EDI\\080300012.B02", file);
    EdiListRun run;
    run.list = &list_;
    run.store = &store_;
    run.first = first;
    run.last = last;
    run.progress = [this](const QString& t) { captions_ << t; };
    run.pump = [this] { ++pumps_; };
    return EdiList_Read("C:\\EDI\\080300012.B02", ver, run);
  }
  // Joins serial, name, class and store rows with bars. Name and class are trimmed because their
  // fields are padded to a fixed width; serial and store rows are compared exactly.
  QString Row(int r) const {
    return list_.GetText(r, 0) + "|" + Trim(list_.GetText(r, 1)) + "|" + Trim(list_.GetText(r, 2)) + "|" +
           list_.GetText(r, 3);
  }
  TempRoot root_;
  Spread list_{0, 3};
  Spread store_{0, 1};
  // Captions gather over all reads of a test, so checks look at last(), the caption of the
  // finished read.
  QStringList captions_;
  int pumps_ = 0;
};

// A name of ten Hangul letters filling its field.
QByteArray FullName(bool v065, int serial) {
  QByteArray line = Eye_General(v065, serial, "", "1", 20000, 6000, 14000);
  // Ten Hangul letters take two bytes each in code page 949, so the 20 bytes replaced keep the
  // record width. The name starts at byte 105 in the 065 and 066 layout and at 102 in the older
  // one.
  line.replace((v065 ? 105 : 102), 20, Cp949_Encode("가나다라마바사아자차"));
  return line;
}

TEST_F(EdiListTest, EveryVersionListsItsStatements) {
  struct Case {
    const char* ver;
    QByteArray header;
  };
  const Case cases[] = {{"066", Eye_Header065("066", "H010", "2", "1")}, {"065", Eye_Header065("065", "H010", "2", "1")},
                        {"064", Eye_Header065("064", "H010", "2", "1")}, {"062", Eye_Header065("062", "H010", "2", "1")},
                        {"060", Eye_Header060("061", "H010", "2")}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.ver);
    // Versions are three digits, so comparing them as text orders them correctly: 065 and 066 take
    // the newer general record, 060 to 064 the older one.
    const bool v065 = QString(c.ver) >= "065";
    // The file has nine lines: the header in store row 1, statement 1 in rows 2 to 5, statement 2
    // in rows 6 and 7, statement 3 in rows 8 and 9. The total is 12000 + 20000 + 5000 = 37000.
    const EdiListResult r =
        Read(Eye_File({c.header, Eye_General(v065, 1, "김하늘", "1", 12000, 3600, 8400), Eye_Line(1, "B"), Eye_Line(1, "C", 111),
                       Eye_Line(1, "C", 111), FullName(v065, 2), Eye_Line(2, "C", 111),
                       Eye_General(v065, 3, "Lee Ann", "2", 5000, 1500, 3500), Eye_Line(3, "C", 111)}),
             c.ver);
    ASSERT_TRUE(r.opened);
    ASSERT_EQ(list_.MaxRows(), 3) << EdiList_BadMessage(r).toStdString();
    EXPECT_EQ(Row(1), "1|김하늘|1|2,3,4,5");
    EXPECT_EQ(Row(2), "2|가나다라마바사아자차|1|6,7");
    EXPECT_EQ(Row(3), "3|Lee Ann|2|8,9");
    EXPECT_EQ(store_.MaxRows(), 9);
    // Form 060 is read from a file whose header itself says 061.
    EXPECT_EQ(store_.GetText(1, 1).left(3), QString(c.ver == QString("060") ? "061" : c.ver));
    EXPECT_EQ(r.count, 3);
    EXPECT_EQ(r.total, 37000);
    EXPECT_EQ(captions_.last(), "100%  총진료비 : 37,000   본인부담 : 11,100   청구액 : 25,900 ( Count : 3 )");
    EXPECT_EQ(EdiList_BadMessage(r), "");
    EXPECT_GE(pumps_, 1);
  }
}

TEST_F(EdiListTest, HeaderOnlyAndTotalsPastThirtyTwoBits) {
  Read(Eye_File({Eye_Header065("066", "H010", "2", "0")}), "066");
  EXPECT_EQ(list_.MaxRows(), 0);
  EXPECT_EQ(store_.MaxRows(), 1);
  // A zero sum is shown as blank, not as 0, while the count still shows 0.
  EXPECT_EQ(captions_.last(), "100%  총진료비 :    본인부담 :    청구액 :  ( Count : 0 )");
  const EdiListResult r = Read(Eye_File({Eye_Header065("066", "H010", "2", "0"),
                                         Eye_General(true, 1, "가", "1", 9999999999, 9999999999, 9999999999), Eye_Line(1, "C", 111),
                                         Eye_General(true, 2, "나", "1", 9999999999, 0, 0), Eye_Line(2, "C", 111),
                                         Eye_General(true, 3, "다", "1", 9999999999, 0, 0), Eye_Line(3, "C", 111)}),
                               "066");
  // Three times 9,999,999,999 is 29,999,999,997, well above the 32-bit limit of 4,294,967,295, so
  // a narrower sum would wrap.
  EXPECT_EQ(r.total, 29999999997);
  EXPECT_EQ(captions_.last(),
            "100%  총진료비 : 29,999,999,997   본인부담 : 9,999,999,999   청구액 : 9,999,999,999 ( Count : 3 )");
}

// A statement line before any general record, or a statement serial met again, is no claim the writer
// writes: the file is told and nothing of it listed.
TEST_F(EdiListTest, AStatementNotStartingWithItsGeneralRecordIsTold) {
  EdiListResult r = Read(Eye_File({Eye_Header065("065", "H010", "2", "0"), Eye_Line(1, "B"),
                                   Eye_General(true, 1, "김하늘", "1", 12000, 0, 0), Eye_General(true, 2, "이보람", "2", 3000, 0, 0)}),
                         "065");
  EXPECT_EQ(list_.MaxRows(), 0);
  EXPECT_EQ(store_.MaxRows(), 0);
  EXPECT_TRUE(EdiList_BadMessage(r).contains("080300012.B02 2번째 줄: 상병내역 레코드의 명세서일련번호 1에 일반내역(A)이 없습니다"))
      << EdiList_BadMessage(r).toStdString();
  // Serials run 1, 2, 1; the fourth line is told because 3 must follow 2.
  r = Read(Eye_File({Eye_Header065("065", "H010", "2", "0"), Eye_General(true, 1, "김하늘", "1", 12000, 0, 0),
                     Eye_General(true, 2, "이보람", "2", 3000, 0, 0), Eye_General(true, 1, "김하늘", "1", 1000, 0, 0)}),
           "065");
  EXPECT_EQ(list_.MaxRows(), 0);
  EXPECT_TRUE(EdiList_BadMessage(r).contains("4번째 줄: 명세서일련번호 1이 앞 명세서 2 다음 번호가 아닙니다"))
      << EdiList_BadMessage(r).toStdString();
}

TEST_F(EdiListTest, PartialReadKeepsTheRangeAndStopsAfterIt) {
  QList<QByteArray> lines{Eye_Header065("065", "H010", "2", "0")};
  for (int s = 1; s <= 20; ++s) lines << Eye_General(true, s, "환자", "1", 1000 * s, 0, 0) << Eye_Line(s, "C", 111);
  const EdiListResult r = Read(Eye_Join(Eye_SoundEdi(lines)), "065", 5, 10);
  ASSERT_EQ(list_.MaxRows(), 6);
  EXPECT_EQ(list_.GetText(1, 0), "5");
  EXPECT_EQ(list_.GetText(1, 3), "3,4");
  EXPECT_EQ(list_.GetText(6, 0), "10");
  // the header, the second line (statement 1) and the lines of statements 5 to 10
  EXPECT_EQ(store_.MaxRows(), 14);
  EXPECT_EQ(store_.GetText(2, 1).mid(10, 5), "00001");
  // The count reaches 11, the statement after the range, yet the total adds only statements 5 to
  // 10: 1000 * (5+6+7+8+9+10) = 45000.
  EXPECT_EQ(r.count, 11);
  EXPECT_EQ(r.total, 45000);
}

// A line of another width, bytes outside code page 949 in a numeric field, a blank line: the file is
// told line by line, and nothing of it is listed.
TEST_F(EdiListTest, BadLinesAreToldAndNothingListed) {
  const QList<QByteArray> sound = Eye_SoundEdi({Eye_Header065("066", "H010", "2", "0"), Eye_General(true, 1, "김하늘", "1", 12000, 0, 0),
                                                Eye_Line(1, "C", 111), Eye_General(true, 2, "박단축", "1", 1000, 0, 0),
                                                Eye_Line(2, "C", 111), Eye_General(true, 3, "끝", "2", 3000, 0, 0),
                                                Eye_Line(3, "C", 111)});
  QList<QByteArray> bad = sound;
  // Index 2 is the third line, and index 40 falls inside the unit price field at 35 to 44.
  bad[2][40] = char(0xB0);  // a lead byte with no trail byte, in 단가
  bad[3] = bad[3].left(150);
  bad.insert(4, "");  // after the shortened general record
  const EdiListResult r = Read(Eye_Join(bad), "066");
  EXPECT_EQ(list_.MaxRows(), 0);
  EXPECT_EQ(store_.MaxRows(), 0);
  const QString m = EdiList_BadMessage(r);
  EXPECT_TRUE(m.startsWith("청구파일이 손상되어 보여 주지 않습니다.")) << m.toStdString();
  EXPECT_TRUE(m.contains("080300012.B02 3번째 줄: 진료내역 레코드의 단가(35~44바이트)에 숫자가 아닌 글자가 있습니다")) << m.toStdString();
  EXPECT_TRUE(m.contains("4번째 줄: 일반내역 레코드의 길이가 150바이트입니다 (268바이트여야 합니다)")) << m.toStdString();
  EXPECT_TRUE(m.contains("5번째 줄: 내역구분(16바이트) ''은(는) 청구파일의 레코드가 아닙니다")) << m.toStdString();
  // the same file sound is listed
  const EdiListResult good = Read(Eye_Join(sound), "066");
  EXPECT_EQ(EdiList_BadMessage(good), "");
  EXPECT_EQ(list_.MaxRows(), 3);
  EXPECT_EQ(captions_.last(), "100%  총진료비 : 16,000   본인부담 :    청구액 :  ( Count : 3 )");
}

TEST_F(EdiListTest, AFileThatCannotBeOpenedGivesAnEmptyList) {
  Read(Eye_File({Eye_Header065("066", "H010", "2", "0"), Eye_General(true, 1, "김하늘", "1", 12000, 0, 0), Eye_Line(1, "C", 111)}),
       "066");
  ASSERT_EQ(list_.MaxRows(), 1);
  // A directory takes the file's name, so opening it for reading fails. The earlier read left one
  // row, which shows that a failed open still clears both spreads.
  QDir().mkpath(root_.Local("C:\\EDI") + "/held.B02");
  EdiListRun run;
  run.list = &list_;
  run.store = &store_;
  const EdiListResult r = EdiList_Read("C:\\EDI\\held.B02", "066", run);
  EXPECT_FALSE(r.opened);
  EXPECT_EQ(list_.MaxRows(), 0);
  EXPECT_EQ(store_.MaxRows(), 0);
}

TEST(EdiHeadCard, FieldsOfEachForm) {
  Spread g;
  EdiHead_Design(g, EdiHeadForm::F066);
  EdiHead_Show(g, EdiHeadForm::F066, Cp949_Decode(Eye_Header065("066", "H010", "2", "1")));
  EXPECT_EQ(g.GetText(12, 1), "진료형태");
  EXPECT_EQ(g.GetText(12, 2), "2:보험외래");
  // Cell (6,3) is labelled differently by form: 지원금 here, 장애인의료비 on the 065 card.
  EXPECT_EQ(g.GetText(6, 3), "지원금");
  EXPECT_EQ(g.GetText(6, 4), "000000001000");
  EXPECT_EQ(g.GetText(10, 4), "0012.50");
  EXPECT_EQ(g.GetText(11, 4), "01.50");
  EXPECT_EQ(g.GetText(12, 4), "1.0000000");
  EXPECT_EQ(Trim(g.GetText(15, 2)), "김원장");
  EXPECT_EQ(g.GetText(9, 2), "1");

  Spread h;
  EdiHead_Design(h, EdiHeadForm::F065);
  EdiHead_Show(h, EdiHeadForm::F065, Cp949_Decode(Eye_Header065("065", "H011", "1", "0")));
  EXPECT_EQ(h.GetText(12, 2), "1:보호입원");
  EXPECT_EQ(h.GetText(6, 3), "장애인의료비");
  // The 065 card shows this amount one row higher than the 066 card, and its cell (12,4) stays
  // blank where 066 has 1.0000000.
  EXPECT_EQ(h.GetText(9, 4), "0012.50");
  EXPECT_EQ(Trim(h.GetText(12, 4)), "");
  EXPECT_EQ(Trim(h.GetText(15, 2)), "김원장");
  // another visit form leaves the cell as it was
  EdiHead_Show(h, EdiHeadForm::F065, Cp949_Decode(Eye_Header065("065", "H010", "3", "0")));
  // The same spread is shown again on purpose: visit form 3 has no text here, so the value of the
  // previous header remains.
  EXPECT_EQ(h.GetText(12, 2), "1:보호입원");

  Spread k;
  EdiHead_Design(k, EdiHeadForm::F060);
  EdiHead_Show(k, EdiHeadForm::F060, Cp949_Decode(Eye_Header060("061", "H010", "2")));
  EXPECT_EQ(k.GetText(11, 1), "진료형태");
  // On the 060 card the value stands below its label, not beside it, and carries no leading code.
  EXPECT_EQ(k.GetText(12, 1), "보험 외래");
  EXPECT_EQ(k.GetText(12, 2), "000002");
  EXPECT_EQ(k.GetText(14, 3), "03.25");
  EXPECT_EQ(k.GetText(14, 4), "01.50");
  EXPECT_EQ(k.GetText(14, 5), "0.9500000");
  EXPECT_EQ(Trim(k.GetText(5, 5)), "김원장");
  EXPECT_EQ(k.GetText(4, 5), "20080410");
}

TEST(EyeLayout, FieldRowsAndColumnsSumTheirStarts) {
  const EyeField fields[] = {{"요양기관", 8}, {"일련번호", 5}, {"공란", 3, true}, {"수진자성명", 20}};
  Spread rows;
  Layout_FieldRows(rows, fields, 2);
  EXPECT_EQ(rows.MaxCols(), 6);
  // Starts count from 1 and include hidden fields: 1 + 8 + 5 + 3 = 17, though row 3 is hidden.
  EXPECT_EQ(Layout_RowStart(rows, 4), 17);
  EXPECT_TRUE(rows.RowHidden(3));
  EXPECT_FALSE(rows.RowHidden(4));
  Spread cols;
  Layout_FieldCols(cols, fields);
  EXPECT_EQ(cols.MaxRows(), 3);
  // Laid out as columns, the third field starts at 1 + 8 + 5 = 14.
  EXPECT_EQ(Layout_ColStart(cols, 3), 14);
  EXPECT_TRUE(cols.ColHidden(3));
  EXPECT_TRUE(cols.RowHidden(2));
}

}  // namespace
}  // namespace qel::test
