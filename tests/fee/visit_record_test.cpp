// The visit record: its reset and the gathering of the chart's order grid into entry 1.
#include <gtest/gtest.h>

#include <functional>

#include "tests/fee/print_qstring.h"

#include "core/records/chart_records.h"
#include "core/settings.h"
#include "core/text_width.h"
#include "fee/fee_grid.h"
#include "fee/fee_window.h"
#include "fee/visit_record.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"

namespace qel {
namespace {

// Two kinds of test share this fixture. Some write ChartTemp fields directly and check padding,
// cutting and ChartTemp_Clear. The others put text into the order grid of a chart window, run
// ChtSp_Gather and read entry 1, the symptoms in Rec_Present, the two counters and SetPre_Flag.
// The window is new for each test but the visit record is global, so TearDown blanks its three
// entries.
class VisitRecord : public ::testing::Test {
 protected:
  void SetUp() override {
    Setup_Ary.Clear();
    // Mode 0 is the one in which gathering may sort, but it also needs setting 157, which is blank
    // after the clear above.
    Calc_Mode = 0;
    // The limit test writes down to row 130, and column 33 holds the last family price.
    grid().SetMaxRows(130);
    grid().SetMaxCols(33);
  }
  void TearDown() override {
    Setup_Ary.Clear();
    for (int e = 1; e <= 3; ++e) ChartTemp_Clear(e);
  }
  Spread& grid() { return *win.ChtSp(3); }
  // Column 10 is the first class. Orders start at row 2 in these tests, and a row with a name but
  // no code is gathered as a symptom.
  void Order(int row, const QString& code, const QString& name = QString(), const QString& br1 = QString()) {
    grid().SetText(row, 1, code);
    grid().SetText(row, 2, name);
    grid().SetText(row, 10, br1);
  }

  FeeModelWindow win{FeeWin_Chart};
};

TEST_F(VisitRecord, ClearBlanksEveryField) {
  ChartTemp[2].code[90] = QStringLiteral("X");
  ChartTemp[2].dos[1] = 3;
  ChartTemp[2].famprice5[45] = Currency::FromWon(7);
  ChartTemp[2].jk[2] = QStringLiteral("20080101");
  // Entry 1 is a witness: it must survive the clearing of entry 2 and, at the end, the calls with
  // entry numbers that do not exist.
  ChartTemp[1].code[1] = QStringLiteral("KEEP");
  ChartTemp_Clear(2);
  EXPECT_EQ(ChartTemp[2].code[90].Text(), QString(10, ' '));
  EXPECT_EQ(ChartTemp[2].name[1].Text(), QString(26, ' '));
  EXPECT_EQ(ChartTemp[2].jk[2].Text(), QString(8, ' '));
  EXPECT_EQ(ChartTemp[2].dos[1], 0);
  EXPECT_EQ(ChartTemp[2].famprice5[45], Currency());
  EXPECT_EQ(Trim(ChartTemp[1].code[1]), "KEEP");
  // every field of a used slot, cleared in place, is as in a new record
  ChartTempLine& t = ChartTemp[2];
  // The fields are grouped by type, since a braced list of pointers needs one common type. Text
  // fields of another width therefore have their own loop or line.
  for (auto* f : {&t.code, &t.yb, &t.ycode}) (*f)[7] = QStringLiteral("AB");
  for (auto* f : {&t.unit, &t.tn2}) (*f)[7] = QStringLiteral("AB");
  t.name[7] = QStringLiteral("AB");
  t.jk[7] = QStringLiteral("AB");
  for (auto* f : {&t.dos, &t.day, &t.price1, &t.price2, &t.price3, &t.price4, &t.price5, &t.tt1, &t.tt2, &t.tt3, &t.tt5})
    (*f)[7] = 2.5f;
  for (auto* f : {&t.sw, &t.nc, &t.br1, &t.br2, &t.br3, &t.br4}) (*f)[7] = 3;
  for (auto* f : {&t.famprice1, &t.famprice2, &t.famprice3, &t.famprice4, &t.famprice5}) (*f)[7] = Currency::FromWon(9);
  ChartTemp_Clear(2);
  // A record that was never written is the yardstick for the cleared one.
  const ChartTempLine fresh;
  for (auto f : {&ChartTempLine::code, &ChartTempLine::yb, &ChartTempLine::ycode}) {
    EXPECT_EQ((t.*f)[7].Text(), (fresh.*f)[7].Text());
    // Null is asked for, not just empty, so a cleared text must trim to a null QString.
    EXPECT_TRUE(Trim((t.*f)[7]).isNull());
  }
  for (auto f : {&ChartTempLine::unit, &ChartTempLine::tn2}) EXPECT_EQ((t.*f)[7].Text(), (fresh.*f)[7].Text());
  EXPECT_EQ(t.name[7].Text(), fresh.name[7].Text());
  EXPECT_EQ(t.jk[7].Text(), fresh.jk[7].Text());
  EXPECT_TRUE(Trim(t.name[7]).isNull());
  for (auto f : {&ChartTempLine::dos, &ChartTempLine::day, &ChartTempLine::price1, &ChartTempLine::price2,
                 &ChartTempLine::price3, &ChartTempLine::price4, &ChartTempLine::price5, &ChartTempLine::tt1,
                 &ChartTempLine::tt2, &ChartTempLine::tt3, &ChartTempLine::tt5})
    EXPECT_EQ((t.*f)[7], 0.0f);
  for (auto f : {&ChartTempLine::sw, &ChartTempLine::nc, &ChartTempLine::br1, &ChartTempLine::br2, &ChartTempLine::br3,
                 &ChartTempLine::br4})
    EXPECT_EQ((t.*f)[7], 0);
  for (auto f : {&ChartTempLine::famprice1, &ChartTempLine::famprice2, &ChartTempLine::famprice3,
                 &ChartTempLine::famprice4, &ChartTempLine::famprice5})
    EXPECT_EQ((t.*f)[7], Currency());
  ChartTemp_Clear(0);  // no such entry: nothing happens
  ChartTemp_Clear(4);
  EXPECT_EQ(Trim(ChartTemp[1].code[1]), "KEEP");
}

TEST_F(VisitRecord, FieldsArePaddedAndCut) {
  ChartTemp[1].code[1] = QStringLiteral("ABCDEFGHIJKL");
  ChartTemp[1].yb[1] = QStringLiteral("3T");
  EXPECT_EQ(ChartTemp[1].code[1].Text(), "ABCDEFGHIJ");
  EXPECT_EQ(ChartTemp[1].yb[1].Text(), "3T        ");
  // The trimmed text kept beside the field is what Trim of the padded text gives.
  const char* texts[] = {"", "  ", " A1 ", "ABCDEFGHI K", "  ABCDEFGHIJKL", "가나 다"};
  // The text is cut to 10 characters before it is trimmed: "ABCDEFGHI K" loses its K and trims to
  // "ABCDEFGHI", and "  ABCDEFGHIJKL" trims to "ABCDEFGH". The same slot is used throughout, so a
  // tail left from a longer text would show.
  for (const char* t : texts) {
    ChartTemp[1].code[2] = QString::fromUtf8(t);
    EXPECT_EQ(Trim(ChartTemp[1].code[2]), Trim(ChartTemp[1].code[2].Text())) << t;
    // the padded text is the text cut or padded with blanks to the width, whatever it held before
    const QString text = QString::fromUtf8(t);
    EXPECT_EQ(ChartTemp[1].code[2].Text(), text.left(10).leftJustified(10, QLatin1Char(' '))) << t;
  }
  ChartTemp_Clear(1);
  EXPECT_TRUE(Trim(ChartTemp[1].code[2]).isEmpty());
}

// A cleared field is blank however it got its text: assigned, copied from another field, copied from
// a cleared one, swapped, or cleared twice.
TEST_F(VisitRecord, EveryWrittenFieldIsClearedAgain) {
  ChartTempLine& e = ChartTemp[1];
  const QString blank(10, QLatin1Char(' '));
  // Each entry is one way for text to get into slot 3 or 4 of entry 1. The loop below clears both
  // entries, runs one of them and clears again.
  const std::function<void()> writes[] = {
      [&] { e.code[3] = QStringLiteral("A1"); },
      [&] { e.code[3] = ChartTemp[2].code[5]; },  // a written field copied
      [&] { e.code[3] = QString(); },
      [&] {
        e.code[3] = QStringLiteral("B2");
        // Slot 4 is never assigned directly, yet it now holds B2, so clearing has to reach text
        // that came by a swap.
        std::swap(e.code[3], e.code[4]);  // the text moves to another slot
      },
      [&] {
        e.code[3] = QStringLiteral("C3");
        // A clear between two writes: the slot must count as written again after D4.
        ChartTemp_Clear(1);
        e.code[3] = QStringLiteral("D4");
      },
  };
  for (size_t k = 0; k < std::size(writes); ++k) {
    ChartTemp_Clear(1);
    ChartTemp_Clear(2);
    // Set before the writer runs, because the second writer copies from it.
    ChartTemp[2].code[5] = QStringLiteral("Z9");
    writes[k]();
    ChartTemp_Clear(1);
    for (int n : {3, 4}) {
      EXPECT_EQ(e.code[n].Text(), blank) << k << " slot " << n;
      EXPECT_TRUE(e.code[n].Trimmed().isEmpty()) << k << " slot " << n;
    }
    // Nothing was written since the last clear, so this one must leave the slot blank.
    ChartTemp_Clear(1);
    EXPECT_EQ(e.code[3].Text(), blank) << k;
    // a cleared field copied elsewhere is blank there too, and cleared again stays so
    ChartTemp[2].code[5] = e.code[3];
    ChartTemp_Clear(2);
    EXPECT_EQ(ChartTemp[2].code[5].Text(), blank) << k;
  }
}

TEST_F(VisitRecord, GatherMapsColumnsToFields) {
  const char* cells[34] = {nullptr,  "AA157*",  "재진진찰료", "1.5",  "3",      "3T",     "1",
                           "정",     "2.5",     "AA157",      "4",    "3.5",    "x",      "7",
                           "12,300", "500.25",  "0",          "abc",  "5",      "1",      "2",
                           "3",      "0.5",     "10",         "z",    "z",      "z",      "z",
                           "z",      "1500.5",  "2000",       "",     "0",      "9"};
  // cells[0] is a null placeholder, so the index in the table equals the grid column. Columns 24
  // to 28 hold "z", which must not turn up in the fields checked below.
  for (int c = 1; c <= 33; ++c) grid().SetText(2, c, QString::fromUtf8(cells[c]));
  ChtSp_Gather(win);
  const ChartTempLine& e = ChartTemp[1];
  EXPECT_EQ(Cht_LineCount, 1);
  EXPECT_EQ(e.code[1].Text(), "AA157*    ");
  EXPECT_EQ(Trim(e.name[1]), QStringLiteral("재진진찰료"));
  EXPECT_FLOAT_EQ(e.dos[1], 1.5f);
  EXPECT_FLOAT_EQ(e.day[1], 3);
  EXPECT_EQ(Trim(e.yb[1]), "3T");
  EXPECT_EQ(e.sw[1], 1);
  EXPECT_EQ(Trim(e.unit[1]), QStringLiteral("정"));
  EXPECT_EQ(e.nc[1], 2);  // 2.5, halves to even
  EXPECT_EQ(Trim(e.ycode[1]), "AA157");
  EXPECT_EQ(e.br1[1], 4);
  EXPECT_EQ(e.br2[1], 4);  // 3.5, halves to even
  EXPECT_EQ(e.br3[1], 0);  // not a number
  EXPECT_EQ(e.br4[1], 7);
  // The thousands comma of "12,300" is accepted.
  EXPECT_FLOAT_EQ(e.price1[1], 12300);
  EXPECT_FLOAT_EQ(e.price2[1], 500.25f);
  EXPECT_FLOAT_EQ(e.price3[1], 0);
  // Column 17 holds "abc", which reads as 0 like the "x" above.
  EXPECT_FLOAT_EQ(e.price4[1], 0);
  EXPECT_FLOAT_EQ(e.price5[1], 5);
  EXPECT_FLOAT_EQ(e.tt1[1], 1);
  EXPECT_FLOAT_EQ(e.tt2[1], 2);
  EXPECT_FLOAT_EQ(e.tt3[1], 3);
  EXPECT_EQ(Trim(e.tn2[1]), "0.5");
  EXPECT_FLOAT_EQ(e.tt5[1], 10);
  // Raw units are ten-thousandths: 1500.5 × 10000 = 15005000.
  EXPECT_EQ(e.famprice1[1], Currency::FromRaw(15005000));
  EXPECT_EQ(e.famprice2[1], Currency::FromWon(2000));
  // An empty cell gives a zero amount.
  EXPECT_EQ(e.famprice3[1], Currency());
  EXPECT_EQ(e.famprice5[1], Currency::FromWon(9));
  EXPECT_EQ(e.jk[1].Text(), QString(8, ' '));  // not gathered
  EXPECT_TRUE(Trim(e.code[2]).isEmpty());
}

TEST_F(VisitRecord, OrdersAndSymptomsPackWithoutGaps) {
  Order(2, QStringLiteral("AA157"), QStringLiteral("재진"));
  // No code in this row, so the name is a symptom. Orders and symptoms are numbered separately:
  // rows 2 and 5 become orders 1 and 2, rows 4 and 6 symptoms 1 and 2, and the blank row 3 takes
  // no number.
  grid().SetText(4, 2, QStringLiteral("  두통  "));
  Order(5, QStringLiteral("B001"));
  grid().SetText(6, 2, QString(60, QChar(0xAC00)));
  ChtSp_Gather(win);
  EXPECT_EQ(Cht_LineCount, 2);
  EXPECT_EQ(Cht_PreCount, 2);
  EXPECT_EQ(Trim(ChartTemp[1].code[1]), "AA157");
  EXPECT_EQ(Trim(ChartTemp[1].code[2]), "B001");
  // The blanks around the cell text go first, then the field is padded to 50.
  EXPECT_EQ(Rec_Present.pre(1), QStringLiteral("두통").leftJustified(50));
  EXPECT_EQ(Rec_Present.pre(2), QString(50, QChar(0xAC00)));  // cut to the 50 characters of the field
  EXPECT_TRUE(Trim(Rec_Present.pre(3)).isEmpty());
}

TEST_F(VisitRecord, CodesAndNamesAreCutToTheirWidths) {
  // The code has 14 letters and loses four. The name has 26 characters, exactly the field's width,
  // which counts characters and not bytes.
  Order(2, QStringLiteral("ABCDEFGHIJKLMN"), QStringLiteral("가나다라마바사아자차카타파하거너더러머버서어저처커터"));
  ChtSp_Gather(win);
  EXPECT_EQ(ChartTemp[1].code[1].Text(), "ABCDEFGHIJ");
  EXPECT_EQ(ChartTemp[1].name[1].Text().size(), 26);
  EXPECT_EQ(ChartTemp[1].name[1].Text(), QStringLiteral("가나다라마바사아자차카타파하거너더러머버서어저처커터").left(26));
}

TEST_F(VisitRecord, NinetyOrdersAtMostWithOneWarning) {
  // Orders fill rows 2 to 96 and symptoms rows 100 to 130, so five orders and one symptom are over
  // the limits.
  for (int i = 0; i < 95; ++i) Order(2 + i, QStringLiteral("C%1").arg(i + 1));
  for (int i = 0; i < 31; ++i) grid().SetText(100 + i, 2, QStringLiteral("증상%1").arg(i));
  Dialog_Script script;
  ChtSp_Gather(win);
  EXPECT_EQ(Cht_LineCount, 90);
  EXPECT_EQ(Trim(ChartTemp[1].code[90]), "C90");
  EXPECT_EQ(Cht_PreCount, 30);
  // The symptoms are numbered from 0, so the thirtieth is 증상29.
  EXPECT_EQ(Trim(Rec_Present.pre(30)), QStringLiteral("증상29"));
  const QStringList shown = script.Messages();
  // One message per limit, however many rows are over it: the five extra orders share one.
  ASSERT_EQ(shown.size(), 2);
  EXPECT_EQ(shown[0], QStringLiteral("일일 처방 최대 입력수(90)를 초과하였습니다.\r\n처방내역을 다시 확인하시기 바랍니다."));
  EXPECT_EQ(shown[1], QStringLiteral("일일 증상 최대 입력수(30)를 초과하였습니다.\r\n처방내역을 다시 확인하시기 바랍니다."));
  EXPECT_EQ(script.Shown()[0].title, QStringLiteral("확인"));
  EXPECT_EQ(script.Shown()[0].buttons, vbExclamation);
  // The next gathering warns again, once.
  ChtSp_Gather(win);
  EXPECT_EQ(script.Messages().size(), 4);
}

TEST_F(VisitRecord, SetPrescriptionFlagFollowsTheLastGathering) {
  Order(2, QStringLiteral("AA157"));
  Order(3, QStringLiteral("**감기"));
  ChtSp_Gather(win);
  EXPECT_TRUE(SetPre_Flag);
  // A single star is no set reference, so this gathering has to lower the flag that the last one
  // raised.
  grid().SetText(3, 1, QStringLiteral("*X"));
  ChtSp_Gather(win);
  EXPECT_FALSE(SetPre_Flag);
  // Leading blanks do not hide the two stars.
  grid().SetText(3, 1, QStringLiteral(" ** 1"));
  ChtSp_Gather(win);
  EXPECT_TRUE(SetPre_Flag);
}

TEST_F(VisitRecord, SortByClassKeepsEnteredOrder) {
  // The class decides first and the code second: C has class 10 and leads, then A and the two B
  // rows of class 20. The names tell the two B rows apart, which must keep their entered order.
  Order(2, QStringLiteral("B"), QStringLiteral("첫째 B"), QStringLiteral("20"));
  grid().SetText(3, 2, QStringLiteral("증상"));
  Order(4, QStringLiteral("A"), QStringLiteral("A"), QStringLiteral("20"));
  Order(5, QStringLiteral("B"), QStringLiteral("둘째 B"), QStringLiteral("20"));
  Order(6, QStringLiteral("C"), QStringLiteral("C"), QStringLiteral("10"));
  Setup_Ary(157) = QStringLiteral("YES");

  Calc_Mode = 1;  // only the idle mode sorts
  ChtSp_Gather(win);
  EXPECT_EQ(Trim(ChartTemp[1].name[1]), QStringLiteral("첫째 B"));

  Calc_Mode = 0;
  ChtSp_Gather(win);
  const char* expected[] = {"C", "A", "첫째 B", "둘째 B"};
  for (int i = 0; i < 4; ++i) EXPECT_EQ(Trim(ChartTemp[1].name[i + 1]), QString::fromUtf8(expected[i])) << i;
  EXPECT_EQ(Cht_PreCount, 1);
  EXPECT_EQ(Trim(Rec_Present.pre(1)), QStringLiteral("증상"));
  EXPECT_EQ(grid().MaxCols(), 33);  // the work column is gone
  // The sort moves the rows of the grid itself, not just the gathered lines. The symptom from row
  // 3 ends up in row 6, behind the four orders.
  EXPECT_EQ(grid().GetText(2, 1), "C");
  EXPECT_EQ(grid().GetText(6, 2), QStringLiteral("증상"));
}

}  // namespace
}  // namespace qel
