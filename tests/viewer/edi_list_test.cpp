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

class EdiListTest : public ::testing::Test {
 protected:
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
  QString Row(int r) const {
    return list_.GetText(r, 0) + "|" + Trim(list_.GetText(r, 1)) + "|" + Trim(list_.GetText(r, 2)) + "|" +
           list_.GetText(r, 3);
  }
  TempRoot root_;
  Spread list_{0, 3};
  Spread store_{0, 1};
  QStringList captions_;
  int pumps_ = 0;
};

// A name of ten Hangul letters one byte late: its last letter straddles the field's end and goes to
// the next field.
QByteArray Straddling(bool v065, int serial) {
  QByteArray line = Eye_General(v065, serial, "", "1", 20000, 6000, 14000);
  line.replace((v065 ? 106 : 103), 20, Cp949_Encode("가나다라마바사아자차"));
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
    const bool v065 = QString(c.ver) >= "065";
    const EdiListResult r =
        Read(Eye_File({c.header, Eye_General(v065, 1, "김하늘", "1", 12000, 3600, 8400), Eye_Line(1, "B"), Eye_Line(1, "C", 111),
                       Eye_Line(1, "C", 111), Straddling(v065, 2), Eye_Line(2, "C", 111),
                       Eye_General(v065, 3, "Lee Ann", "2", 5000, 1500, 3500),
                       // the same serial again after another statement: a row of its own
                       Eye_General(v065, 1, "김하늘", "1", 1000, 300, 700)}),
             c.ver);
    ASSERT_TRUE(r.opened);
    ASSERT_EQ(list_.MaxRows(), 4);
    EXPECT_EQ(Row(1), "1|김하늘|1|2,3,4,5");
    EXPECT_EQ(Row(2), "2|가나다라마바사아자|1|6,7");
    EXPECT_EQ(Row(3), "3|Lee Ann|2|8");
    EXPECT_EQ(Row(4), "1|김하늘|1|9");
    EXPECT_EQ(store_.MaxRows(), 9);
    EXPECT_EQ(store_.GetText(1, 1).left(3), QString(c.ver == QString("060") ? "061" : c.ver));
    EXPECT_EQ(r.count, 4);
    EXPECT_EQ(r.total, 38000);
    EXPECT_EQ(captions_.last(), "100%  총진료비 : 38,000   본인부담 : 11,400   청구액 : 26,600 ( Count : 4 )");
    EXPECT_EQ(EdiList_BadMessage(r), "");
    EXPECT_GE(pumps_, 1);
  }
}

TEST_F(EdiListTest, HeaderOnlyAndTotalsPastThirtyTwoBits) {
  Read(Eye_File({Eye_Header065("066", "H010", "2", "0")}), "066");
  EXPECT_EQ(list_.MaxRows(), 0);
  EXPECT_EQ(store_.MaxRows(), 1);
  EXPECT_EQ(captions_.last(), "100%  총진료비 :    본인부담 :    청구액 :  ( Count : 0 )");
  const EdiListResult r = Read(Eye_File({Eye_Header065("066", "H010", "2", "0"),
                                         Eye_General(true, 1, "가", "1", 9999999999, 9999999999, 9999999999),
                                         Eye_General(true, 2, "나", "1", 9999999999, 0, 0),
                                         Eye_General(true, 3, "다", "1", 9999999999, 0, 0)}),
                               "066");
  EXPECT_EQ(r.total, 29999999997);
  EXPECT_EQ(captions_.last(),
            "100%  총진료비 : 29,999,999,997   본인부담 : 9,999,999,999   청구액 : 9,999,999,999 ( Count : 3 )");
}

TEST_F(EdiListTest, AStatementNotStartingWithItsGeneralRecordIsListedButNotCounted) {
  const EdiListResult r = Read(Eye_File({Eye_Header065("065", "H010", "2", "0"), Eye_Line(1, "B"),
                                         Eye_General(true, 1, "김하늘", "1", 12000, 0, 0), Eye_General(true, 2, "이보람", "2", 3000, 0, 0)}),
                               "065");
  ASSERT_EQ(list_.MaxRows(), 2);
  EXPECT_EQ(list_.GetText(1, 3), "2,3");
  EXPECT_EQ(Trim(list_.GetText(1, 1)), "");  // cut from the diagnosis line
  EXPECT_EQ(r.count, 2);
  EXPECT_EQ(r.total, 3000);
}

TEST_F(EdiListTest, PartialReadKeepsTheRangeAndStopsAfterIt) {
  QByteArray file = Eye_Header065("065", "H010", "2", "0") + "\r\n";
  for (int s = 1; s <= 20; ++s) file += Eye_General(true, s, "환자", "1", 1000 * s, 0, 0) + "\r\n" + Eye_Line(s, "C", 111) + "\r\n";
  const EdiListResult r = Read(file, "065", 5, 10);
  ASSERT_EQ(list_.MaxRows(), 6);
  EXPECT_EQ(list_.GetText(1, 0), "5");
  EXPECT_EQ(list_.GetText(1, 3), "3,4");
  EXPECT_EQ(list_.GetText(6, 0), "10");
  // the header, the second line (statement 1) and the lines of statements 5 to 10
  EXPECT_EQ(store_.MaxRows(), 14);
  EXPECT_EQ(store_.GetText(2, 1).mid(10, 5), "00001");
  EXPECT_EQ(r.count, 11);
  EXPECT_EQ(r.total, 45000);
}

TEST_F(EdiListTest, BadLinesAreShownAsFarAsTheyReachAndCounted) {
  QByteArray shortGeneral = Eye_General(true, 2, "박단축", "1", 1000, 0, 0).left(150);
  QByteArray badByte = Eye_Line(1, "C", 111);
  badByte[40] = char(0xB0);  // a lead byte with no trail byte
  const EdiListResult r = Read(Eye_File({Eye_Header065("066", "H010", "2", "0"), Eye_General(true, 1, "김하늘", "1", 12000, 0, 0),
                                         badByte, shortGeneral, "", Eye_General(true, 3, "끝", "2", 3000, 0, 0)}),
                               "066");
  ASSERT_EQ(list_.MaxRows(), 3);
  EXPECT_EQ(Trim(list_.GetText(2, 1)), "박단축");
  EXPECT_EQ(r.total, 15000);  // the short record's amounts are past its end
  EXPECT_EQ(Trim(list_.GetText(3, 1)), "끝");
  EXPECT_EQ(r.shortLines, 2);
  EXPECT_EQ(r.badBytes, 1);
  EXPECT_TRUE(EdiList_BadMessage(r).contains("짧은 줄 : 2 줄"));
  EXPECT_TRUE(EdiList_BadMessage(r).contains("949"));
}

TEST_F(EdiListTest, AFileThatCannotBeOpenedGivesAnEmptyList) {
  Read(Eye_File({Eye_Header065("066", "H010", "2", "0"), Eye_General(true, 1, "김하늘", "1", 12000, 0, 0)}), "066");
  ASSERT_EQ(list_.MaxRows(), 1);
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
  EXPECT_EQ(h.GetText(9, 4), "0012.50");
  EXPECT_EQ(Trim(h.GetText(12, 4)), "");
  EXPECT_EQ(Trim(h.GetText(15, 2)), "김원장");
  // another visit form leaves the cell as it was
  EdiHead_Show(h, EdiHeadForm::F065, Cp949_Decode(Eye_Header065("065", "H010", "3", "0")));
  EXPECT_EQ(h.GetText(12, 2), "1:보호입원");

  Spread k;
  EdiHead_Design(k, EdiHeadForm::F060);
  EdiHead_Show(k, EdiHeadForm::F060, Cp949_Decode(Eye_Header060("061", "H010", "2")));
  EXPECT_EQ(k.GetText(11, 1), "진료형태");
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
  EXPECT_EQ(Layout_RowStart(rows, 4), 17);
  EXPECT_TRUE(rows.RowHidden(3));
  EXPECT_FALSE(rows.RowHidden(4));
  Spread cols;
  Layout_FieldCols(cols, fields);
  EXPECT_EQ(cols.MaxRows(), 3);
  EXPECT_EQ(Layout_ColStart(cols, 3), 14);
  EXPECT_TRUE(cols.ColHidden(3));
  EXPECT_TRUE(cols.RowHidden(2));
}

}  // namespace
}  // namespace qel::test
