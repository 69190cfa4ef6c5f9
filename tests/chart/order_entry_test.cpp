// Order entry on grid models: codes typed into the order and diagnosis grids resolved against a small
// fee schedule and disease table, linked codes, dose bands, multi-code entry, family prices, the
// diagnosis checks, routines, pick lists, grid clearing and the usage abbreviations.
#include <gtest/gtest.h>

#include <QFile>

#include "tests/chart/order_fixture.h"

namespace qel {
namespace {

// --- codes typed into the order grid ------------------------------------------------------------

TEST_F(OrderEntry, EachKindOfCodeGivesItsLine) {
  // Medi fills the shared record Rec_Medi and hands it back, so extra fields are set on the record
  // before Save_Medi stores it. A change made after Save_Medi would not reach the table.
  Medi("AA100", 5).tt[1] = QStringLiteral("7");
  Rec_Medi.Sungbun[5] = QStringLiteral("123456789");
  Save_Medi();
  Medi("SP31", 26, 31);
  Save_Medi();
  Medi("M53", 53);
  Save_Medi();
  Setup_Ary(111) = QStringLiteral("YES");

  // The visit date picks the price slot: 20080115 falls in slot 5 (name ending in 5, price 500),
  // while 20071231 falls in slot 4 (price 400).
  struct Case {
    const char* typed;
    const char* date;
    const char* code;  // column 1
    const char* name;
    const char* price1;
    int cursorCol;
    const char* marker;  // setting 409
  } cases[] = {
      {"AA100", "20080115", "AA100", "AA100명칭5", "500", 3, ""},
      {"aa100", "20071231", "AA100", "AA100명칭4", "400", 3, ""},   // small letters; the older slot
      {"AA100+", "20080115", "AA100+", "AA100명칭5", "500", 3, ""},  // known only without its marker
      {"SP31", "20080115", "SP31*", "SP31명칭5", "500", 3, ""},      // class 31 takes the marker
      {"SP31", "20080115", "SP31#", "SP31명칭5", "500", 3, "#"},
      {"M53", "20080115", "M53", "M53명칭5", "500", 2, ""},          // class 53: the name next
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    // With setting 409 empty the marker for class 31 is "*", otherwise it is the setting's own
    // text, so SP31 becomes SP31* or SP31#.
    Setup_Ary(409) = QString::fromUtf8(c.marker);
    date_ = QString::fromLatin1(c.date);
    // All cases use row 2, so the grid is emptied first. Otherwise a value left by the previous
    // case could satisfy the checks.
    O().Reset();
    Enter(ChtGrid::Order, 2, OrdCol::Code, QString::fromUtf8(c.typed));
    EXPECT_EQ(O(2, OrdCol::Code), QString::fromUtf8(c.code));
    EXPECT_EQ(O(2, OrdCol::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(O(2, OrdCol::Price1), QString::fromUtf8(c.price1));
    EXPECT_EQ(O(2, OrdCol::Sw), "0");
    EXPECT_EQ(O().ActiveRow(), 2);
    EXPECT_EQ(O().ActiveCol(), c.cursorCol);
  }
  O().Reset();
  date_ = QStringLiteral("20080115");
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("AA100"));
  // The remaining columns are checked once on a fresh line dated in slot 5. Sungbun4 holds the
  // first four characters of the nine-character Sungbun, "1234" from "123456789".
  EXPECT_EQ(O(2, OrdCol::Claim), "AA1005");
  EXPECT_EQ(O(2, OrdCol::Tt1), "7");
  EXPECT_EQ(O(2, OrdCol::Sungbun4), "1234");
  EXPECT_EQ(O(2, OrdCol::Sungbun), "123456789");
  EXPECT_EQ(O(2, OrdCol::Unit), "T");
  EXPECT_EQ(O(2, OrdCol::PayKind), "3");  // price 1 only
  EXPECT_TRUE(script_.Messages().isEmpty());
}

// Each slot gets its own class numbers, 10 + s and 20 + s, so the result tells which slot was
// read: 14 and 24 mean slot 4, in force on 20071231. The fourth class is 9 in br[4] but 1 in every
// brk[4] slot, so the expected 9 can only come from the undated field.
TEST_F(OrderEntry, DatedClassesComeFromTheSlotInForceAndBr4FromTheRecord) {
  Medi_Ver = 2;
  Medi("D2", 1);
  Rec_Medi.br[4] = 9;
  for (int s = 1; s <= 5; ++s) {
    Rec_Medi.brk[1][s] = int16_t(10 + s);
    Rec_Medi.brk[2][s] = int16_t(20 + s);
    Rec_Medi.brk[3][s] = 3;
    Rec_Medi.brk[4][s] = 1;
  }
  // Slot 4 gets a second price here. The line with price 1 only in the first test has pay kind 3,
  // and this one has 1.
  Rec_Medi.price[2][4] = Currency::FromWon(50);
  Save_Medi();
  date_ = QStringLiteral("20071231");
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("D2"));
  EXPECT_EQ(O(2, OrdCol::Br1), "14");
  EXPECT_EQ(O(2, OrdCol::Br2), "24");
  EXPECT_EQ(O(2, OrdCol::PayKind), "1");
  EXPECT_EQ(O(2, OrdCol::Br4), "9");
}

// Two ways of having no price are covered: every slot dated after the visit, and a single dated
// slot after the visit with blank ones below it. A blank start date must not be taken as a slot
// that has long been in force.
TEST_F(OrderEntry, NoSlotInForceGivesNoPriceAndAMarkedLine) {
  Medi("LATE", 1);
  Rec_Medi.jk[1] = Rec_Medi.jk[2] = Rec_Medi.jk[3] = QStringLiteral("20090101");
  Rec_Medi.jk[4] = QStringLiteral("20090201");
  Rec_Medi.jk[5] = QStringLiteral("20090301");
  Save_Medi();
  // a new item: only its slot 5 is dated, after the visit (the empty slots below are no price)
  Medi("NEW", 1);
  Rec_Medi.jk[1] = Rec_Medi.jk[2] = Rec_Medi.jk[3] = Rec_Medi.jk[4] = QString();
  Rec_Medi.jk[5] = QStringLiteral("20080201");
  Save_Medi();
  // The visit date is part of the expected message. This test does not set date_ before the loop,
  // so it relies on the fixture starting at 20080115.
  const QString noPrice = QStringLiteral(" : 진료일(20080115)에 적용되는 수가가 없습니다. 금액 없이 입력되었습니다.");
  for (const QString code : {QStringLiteral("LATE"), QStringLiteral("NEW")}) {
    Enter(ChtGrid::Order, 2, OrdCol::Code, code);
    EXPECT_EQ(O(2, OrdCol::Code), code);
    // All five price columns must hold "0" rather than stay blank, although the code itself is
    // accepted into the line.
    for (int c = OrdCol::Price1; c < OrdCol::Price1 + 5; ++c) EXPECT_EQ(O(2, c), "0") << code.toStdString();
    EXPECT_EQ(Fore(O(), 2, OrdCol::Code), kAttentionColor);
    // the doctor is told at entry, with the code and the visit date
    ASSERT_FALSE(script_.Messages().isEmpty());
    EXPECT_EQ(script_.Messages().last(), code + noPrice);
  }
  // The number of messages so far is kept, so that the later entries can be shown to add none.
  const int told = script_.Messages().size();
  // once the item is entered with a price the mark goes, and nothing is said
  Medi("OK1", 1);
  Save_Medi();
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("OK1"));
  EXPECT_EQ(O(2, OrdCol::Price1), "500");
  // Row 2 still carried the attention colour from the previous code, so filling a priced item has
  // to take the mark off again.
  EXPECT_NE(Fore(O(), 2, OrdCol::Code), kAttentionColor);
  EXPECT_EQ(script_.Messages().size(), told);
  // on the day the new slot starts the item has its price
  date_ = QStringLiteral("20080201");
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("NEW"));
  // Slot 5 of NEW starts on 20080201, the very date now set, so the start date itself counts as in
  // force.
  EXPECT_EQ(O(2, OrdCol::Price1), "500");
  EXPECT_EQ(script_.Messages().size(), told);
}

// Of the linked codes, slot 2 is empty and slot 3 names a code that is not in the fee table.
// Neither leaves a gap: MAIN goes to row 2, L1 to row 3 and L2+ to row 4.
TEST_F(OrderEntry, LinkedCodesFillLinesAndAddTheirDiagnosisOnce) {
  Dis("J00", QStringLiteral("감기"));
  Medi("L1", 1);
  Save_Medi();
  Medi("L2+", 1);  // stored with its marker
  Save_Medi();
  Medi("MAIN", 1);
  Rec_Medi.pcode[1] = QStringLiteral("L1");
  Rec_Medi.pcode[3] = QStringLiteral("NOPE");
  Rec_Medi.pcode[4] = QStringLiteral("L2+");
  Rec_Medi.dcode[2] = QStringLiteral("J00");
  Save_Medi();
  // Row 4 holds a name but no code. The linked line is still written there, so such a row is not
  // skipped as taken.
  O().SetText(4, OrdCol::Name, QStringLiteral("덮어씀"));
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("MAIN"));
  EXPECT_EQ(O(2, OrdCol::Code), "MAIN");
  EXPECT_EQ(O(3, OrdCol::Code), "L1");
  EXPECT_EQ(O(4, OrdCol::Code), "L2+");
  EXPECT_EQ(O(5, OrdCol::Code), "");
  EXPECT_EQ(D(1, DisCol::Code), "J00");
  // The name carries an "E " prefix while setting 110 is not set in the test. The lookup test
  // further down sets it to YES and expects the bare name.
  EXPECT_EQ(D(1, DisCol::Name), "E 감기");
  // The cursor ends on the last linked line, not on the line where MAIN was typed.
  EXPECT_EQ(O().ActiveRow(), 4);
  // entered again: the diagnosis stays single
  Enter(ChtGrid::Order, 6, OrdCol::Code, QStringLiteral("MAIN"));
  EXPECT_EQ(D(2, DisCol::Code), "");
  // with the claim option on, linked diagnoses are left out
  D().Reset();
  Setup_Ary(450) = QStringLiteral("YES");
  Enter(ChtGrid::Order, 10, OrdCol::Code, QStringLiteral("MAIN"));
  EXPECT_EQ(D(1, DisCol::Code), "");
}

TEST_F(OrderEntry, DoseBandsCarryOverAndProtectedCells) {
  Medi("W1", 12);
  // The bounds fall as the band number rises: 30, 20, 10. At 12 kg bands 1 and 2 both reach the
  // weight and band 3 does not, so band 2 applies, with dose 20 and usage U2.
  Rec_Medi.age[1] = QStringLiteral("30");
  Rec_Medi.age[2] = QStringLiteral("20");
  Rec_Medi.age[3] = QStringLiteral("10");
  for (int b = 1; b <= 3; ++b) {
    Rec_Medi.dos[b] = QString::number(b * 10);
    Rec_Medi.jg[b] = QStringLiteral("U%1").arg(b);
  }
  Save_Medi();
  Setup_Ary(155) = QStringLiteral("1");
  Cur_Weight = 12;
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("W1"));
  EXPECT_EQ(O(2, OrdCol::Dos), "20");  // band 2: the highest whose bound is at least 12 kg
  EXPECT_EQ(O(2, OrdCol::Usage), "U2");
  // The bands give a dose and a usage but no days, and the line gets 1 day.
  EXPECT_EQ(O(2, OrdCol::Day), "1");

  // no band: the previous drug line's dose and days with setting 304, setting 362's usage
  Medi("ORAL", 12);
  Save_Medi();
  Setup_Ary(155).clear();
  Setup_Ary(304) = QStringLiteral("YES");
  Setup_Ary(362) = QStringLiteral("3");
  // Row 3 holds dose and days but no code. Row 4 takes 2 and 5 from it and not 20 and 1 from W1 in
  // row 2, so the line directly above is the source. Its usage is blank, so the expected "3" can
  // only come from setting 362.
  O().SetText(3, OrdCol::Dos, QStringLiteral("2"));
  O().SetText(3, OrdCol::Day, QStringLiteral("5"));
  O().SetText(3, OrdCol::Usage, QString());
  Enter(ChtGrid::Order, 4, OrdCol::Code, QStringLiteral("ORAL"));
  EXPECT_EQ(O(4, OrdCol::Dos), "2");
  EXPECT_EQ(O(4, OrdCol::Day), "5");
  EXPECT_EQ(O(4, OrdCol::Usage), "3");

  // setting 234 keeps what the cells hold
  Setup_Ary(304).clear();
  Setup_Ary(234) = QStringLiteral("YES");
  O().SetText(4, OrdCol::Dos, QStringLiteral("2"));
  Enter(ChtGrid::Order, 4, OrdCol::Code, QStringLiteral("ORAL"));
  EXPECT_EQ(O(4, OrdCol::Dos), "2");
}

// The text before the first slash is a list of codes split at blanks, and the parts after it are
// dose, days and usage for those lines. The return value tells the caller what happened: the next
// free row, 0 when the text is not a multi-code entry, or the starting row when no code was found.
TEST_F(OrderEntry, MultiCodeEntryAndTheEmptyCode) {
  Medi("DRUG", 12);
  Save_Medi();
  Medi("ACT", 26);
  Save_Medi();
  // Two codes starting at row 2 fill rows 2 and 3, hence the result 4. Small letters are accepted
  // for the codes.
  EXPECT_EQ(entry_->ChtSp_MultiEntry(QStringLiteral("drug act /2/3/TID"), 2), 4);
  EXPECT_EQ(O(2, OrdCol::Dos), "2");
  EXPECT_EQ(O(2, OrdCol::Day), "3");
  EXPECT_EQ(O(2, OrdCol::Usage), "TID");
  EXPECT_EQ(O(3, OrdCol::Dos), "2");
  EXPECT_EQ(O(3, OrdCol::Day), "1");  // days only for drug classes 12 and 14
  // A single code without a slash part gives 0.
  EXPECT_EQ(entry_->ChtSp_MultiEntry(QStringLiteral("DRUG"), 5), 0);
  // No line is filled for an unknown code, so the result is the starting row 5, and the whole
  // typed text is left in the name column.
  EXPECT_EQ(entry_->ChtSp_MultiEntry(QStringLiteral("NONE /2"), 5), 5);
  EXPECT_EQ(O(5, OrdCol::Name), "NONE /2");

  QString empty;
  // An empty code wipes the DRUG line that row 2 held, class included, and gives back the row
  // after it.
  EXPECT_EQ(entry_->ChtSp_FillOrder(empty, date_, 2, 1, ChtGrid::Order, 1), 3);
  EXPECT_EQ(O(2, OrdCol::Code), "");
  EXPECT_EQ(O(2, OrdCol::Br1), "");
  Enter(ChtGrid::Order, 3, OrdCol::Code, QString());
  EXPECT_EQ(O(3, OrdCol::Name), "");
  // The direct calls above and the final Enter must add up to one recalculation.
  EXPECT_EQ(recalcs_, 1);
}

// J029 matches J02.9 without its dot. Row 1 of the diagnoses is taken by I10, so the code moves to
// row 2 with the visit date, and the order cell is emptied without a message.
TEST_F(OrderEntry, UnknownFeeCodeBecomesADiagnosisOrStaysMarked) {
  Dis("J02.9", QStringLiteral("인두염"));
  D().SetText(1, DisCol::Code, QStringLiteral("I10"));
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("J029"));
  EXPECT_EQ(O(2, OrdCol::Code), "");
  EXPECT_EQ(D(2, DisCol::Code), "J02.9");
  EXPECT_EQ(D(2, DisCol::Day), "20080115");
  EXPECT_TRUE(script_.Messages().isEmpty());

  // neither a fee nor a disease code: told, and left neither in the diagnoses nor in the orders
  Enter(ChtGrid::Order, 3, OrdCol::Code, QStringLiteral("zz9"));
  EXPECT_EQ(D(3, DisCol::Code), "");
  EXPECT_EQ(D(3, DisCol::Name), "");
  EXPECT_EQ(O(3, OrdCol::Code), "");
  ASSERT_EQ(script_.Messages().size(), 1);
  // The code is shown in capitals although it was typed as zz9.
  EXPECT_EQ(script_.Messages()[0], QStringLiteral("ZZ9 : 수가와 상병에 없는 코드입니다."));
  EXPECT_EQ(D().ActiveRow(), 3);
  // Row 3 is filled with a valid code to show that the failed ZZ9 left no attention colour behind
  // there.
  Enter(ChtGrid::Dis, 3, DisCol::Code, QStringLiteral("J02.9"));
  EXPECT_EQ(D(3, DisCol::Code), "J02.9");
  EXPECT_NE(Fore(D(), 3, DisCol::Code), kAttentionColor);
  // typed into the diagnosis grid itself: the row is emptied, the cursor stays on it
  Enter(ChtGrid::Dis, 4, DisCol::Code, QStringLiteral("QX77"));
  EXPECT_EQ(D(4, DisCol::Code), "");
  EXPECT_EQ(script_.Messages().size(), 2);
  EXPECT_EQ(D().ActiveRow(), 4);
  EXPECT_EQ(D().ActiveCol(), DisCol::Code);

  // with no free diagnosis row the text stays in the order line
  for (int r = 1; r <= 12; ++r) D().SetText(r, DisCol::Code, QStringLiteral("X%1").arg(r));
  Enter(ChtGrid::Order, 4, OrdCol::Code, QStringLiteral("QQ1"));
  EXPECT_EQ(O(4, OrdCol::Code), "QQ1");
  EXPECT_EQ(Fore(O(), 4, OrdCol::Code), kAttentionColor);
  EXPECT_EQ(script_.Messages().size(), 3);
}

// The question comes up when the same code is already in another line and setting 308 is on. The
// class that decides is the one of the other line, not of the line being entered.
TEST_F(OrderEntry, DuplicateCodeAsksUnlessTheOtherLineIsClass53) {
  Medi("DUP", 26);
  Save_Medi();
  Setup_Ary(308) = QStringLiteral("YES");
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("DUP"));
  // The answer is queued before the entry, because the question is asked while Enter is still
  // running.
  script_.Answer(vbCancel);
  Enter(ChtGrid::Order, 3, OrdCol::Code, QStringLiteral("dup"));
  // After Cancel the line is emptied, class included. The small-letter "dup" was still recognised
  // as the same code.
  EXPECT_EQ(O(3, OrdCol::Code), "");
  EXPECT_EQ(O(3, OrdCol::Br1), "");
  // This is an ASSERT because the next line reads element 0, which would be out of range if no
  // question had been shown.
  ASSERT_EQ(script_.Shown().size(), 1u);
  EXPECT_EQ(script_.Shown()[0].title, QStringLiteral("동일 수가 사용 확인"));
  script_.Answer(vbOK);
  Enter(ChtGrid::Order, 3, OrdCol::Code, QStringLiteral("DUP"));
  EXPECT_EQ(O(3, OrdCol::Br1), "26");
  // Both earlier lines must become class 53, since a single one left at 26 would bring the
  // question back. The count then stays at 2 and row 4 is filled as class 26.
  O().SetText(2, OrdCol::Br1, QStringLiteral("53"));
  O().SetText(3, OrdCol::Br1, QStringLiteral("53"));
  Enter(ChtGrid::Order, 4, OrdCol::Code, QStringLiteral("DUP"));
  EXPECT_EQ(script_.Shown().size(), 2u);
  EXPECT_EQ(O(4, OrdCol::Br1), "26");
}

// --- family prices ----------------------------------------------------------------------------

TEST_F(OrderEntry, FamilyPricesByClaimCodeDigit) {
  // Stores one price variant with the same claim code in slots 4 and 5. Slot 4 gets half the
  // price, so the amount shown tells which slot was used: 4000 with slot 5 starting in 2099
  // appears as 2000.
  auto family = [&](const QString& code, const QString& ycode, int64_t price, const QString& jk5 = "20080101") {
    Clear_Medi();
    Rec_Medi.code = code;
    Rec_Medi.jk[5] = jk5;
    Rec_Medi.jk[4] = QStringLiteral("20070101");
    Rec_Medi.ycode[5] = Rec_Medi.ycode[4] = ycode;
    Rec_Medi.price[2][5] = Currency::FromWon(price);
    Rec_Medi.price[2][4] = Currency::FromWon(price / 2);
    Save_Medi();
  };
  // The last digit of a variant's claim code picks the column: XA_1231 goes to the first family
  // column, XA_1232 to the second, and so on up to 5.
  family("!!XA_11", "XA_1231", 1000);
  family("!!XA_12", "XA_1232", 2000);
  family("!!XA_13", "XA_1232", 2200);  // a second "2": read last, wins
  family("!!XA_17", "XA_1237", 7000);  // digit 7: no column
  family("!!XA_14", "XA_1234", 4000, "20990101");
  // If "_" matched any character, as it does in an SQL LIKE pattern, this variant would put 9000
  // in the fifth column, which every case expects empty.
  family("!!XAB15", "XAB125", 9000);  // "_" of the code is no wildcard
  Medi("RX", 32, 1, 0, 100, 10).ycode[5] = QStringLiteral("XA_1200");
  // Slot 4 needs the claim code as well. Otherwise the case dated 20071231 could come out blank
  // for lack of a claim code instead of because of the date.
  Rec_Medi.ycode[4] = QStringLiteral("XA_1200");
  Save_Medi();

  struct Case {
    const char* date;
    int br2;
    const char* c29, *c30, *c31, *c32, *c33;
  } cases[] = {
      {"20080115", 0, "1000", "2200", "", "2000", ""},  // the fourth variant's slot 4 is in force
      {"20071231", 0, "", "", "", "", ""},      // before 2008
      {"20080115", 38, "", "", "", "", ""},     // class 38
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.date);
    O().Reset();
    date_ = QString::fromLatin1(c.date);
    Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("RX"));
    // The second class is written straight onto the line after entry, so one fee item serves for
    // both the ordinary case and class 38.
    O().SetText(2, OrdCol::Br2, QString::number(c.br2));
    // The family columns are blanked before the direct call, so whatever is checked below was
    // written by ChtSp_PriceCols and not by the entry itself.
    for (int col = OrdCol::Family1; col < OrdCol::Family1 + 5; ++col) O().SetText(2, col, QString());
    // ChtSp_PriceCols is given only the grid and a date, so the active cell has to point at the
    // line to be priced.
    O().SetActiveCell(2, 1);
    ChtSp_PriceCols(O(), date_);
    const char* want[] = {c.c29, c.c30, c.c31, c.c32, c.c33};
    for (int d = 0; d < 5; ++d) EXPECT_EQ(O(2, OrdCol::Family1 + d), QString::fromLatin1(want[d])) << d + 1;
  }
  // a variant whose slots are all after the date carries no price that day
  O().Reset();
  date_ = QStringLiteral("20080115");
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("RX"));
  Clear_Medi();
  // The claim code ends in 3, a digit none of the earlier variants used, so a wrongly accepted
  // price would show as 3300 in the otherwise empty third column.
  Rec_Medi.code = QStringLiteral("!!XA_16");
  Rec_Medi.jk[1] = Rec_Medi.jk[2] = Rec_Medi.jk[3] = Rec_Medi.jk[4] = QStringLiteral("20990101");
  Rec_Medi.jk[5] = QStringLiteral("20990201");
  Rec_Medi.ycode[5] = QStringLiteral("XA_1233");
  Rec_Medi.price[2][5] = Currency::FromWon(3300);
  Save_Medi();
  O().SetActiveCell(2, 1);
  ChtSp_PriceCols(O(), date_);
  EXPECT_EQ(O(2, OrdCol::Family1 + 2), "");
}

// --- the diagnosis grid ---------------------------------------------------------------------------

TEST_F(OrderEntry, DiagnosisLookupsByStandardAndOwnCode) {
  Dis("J02.9", QStringLiteral("인두염"), 3);
  Dis("J00", QStringLiteral("감기"), 0, QStringLiteral("GAM"));
  Setup_Ary(110) = QStringLiteral("YES");
  // The digits before the dot give the clinic's department, so "01." becomes the "1" expected
  // below once setting 130 is no longer "00".
  Setup_Ary(12) = QStringLiteral("01.내과");
  struct Case {
    const char* s132;
    const char* typed;
    const char* code;
    const char* name;
  } cases[] = {
      {"01", "J029", "J02.9", "인두염"},
      {"01", "j00+", "J00+", "감기(우측)"},
      {"01", "J00-", "J00-", "감기(좌측)"},
      {"01", "J00*", "J00*", "감기(양측)"},
      {"01", "J029*", "J02.9*", "인두염(양측)"},
      {"02", "gam", "GAM", "감기"},
      {"03", "GAM", "J00", "감기"},
      {"02", "GAM+", "GAM+", "감기(우측)"},
      {"02", "J029+", "J02.9+", "인두염(우측)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.typed);
    Setup_Ary(132) = QString::fromLatin1(c.s132);
    D().Reset();
    Enter(ChtGrid::Dis, 1, DisCol::Code, QString::fromLatin1(c.typed));
    EXPECT_EQ(D(1, DisCol::Code), QString::fromLatin1(c.code));
    EXPECT_EQ(D(1, DisCol::Name), QString::fromUtf8(c.name));
    EXPECT_EQ(D().ActiveRow(), 2);
  }
  EXPECT_TRUE(script_.Messages().isEmpty());
  // the department: the master's with setting 130 "00", else the clinic's; 11 under the age limit
  Setup_Ary(132) = QStringLiteral("01");
  Enter(ChtGrid::Dis, 3, DisCol::Code, QStringLiteral("J02.9"));
  EXPECT_EQ(D(3, DisCol::Kwa), "3");
  EXPECT_EQ(D(3, DisCol::Kulka), "5");
  Setup_Ary(130) = QStringLiteral("01");
  Enter(ChtGrid::Dis, 3, DisCol::Code, QStringLiteral("J02.9"));
  EXPECT_EQ(D(3, DisCol::Kwa), "1");
  Setup_Ary(131) = QStringLiteral("15");
  // The age 7.03 is below the limit of 15 in setting 131, and department 11 then takes the place
  // of the clinic's 1.
  Visit_AgeText = QStringLiteral("7.03");
  Enter(ChtGrid::Dis, 3, DisCol::Code, QStringLiteral("J02.9"));
  EXPECT_EQ(D(3, DisCol::Kwa), "11");
}

// Each check both tells the user and holds the cursor on the row in question, while a diagnosis
// that passes moves it one row down. The running message count therefore shows which entries were
// let through.
TEST_F(OrderEntry, IncompleteCodeAndSexChecks) {
  Dis("A09", QStringLiteral("불완전"), 0, QString(), QStringLiteral("N"), QStringLiteral("Y"));
  Dis("N94.6", QStringLiteral("월경통"), 0, QString(), QString(), QStringLiteral("X"));
  Dis("N40", QStringLiteral("전립선"), 0, QString(), QString(), QStringLiteral("Y"));
  Rec_Person.Id = QStringLiteral("9001012123456");  // a woman

  // With setting 567 at "2" the incomplete code is accepted silently. At "1" the same code brings
  // the message.
  Setup_Ary(567) = QStringLiteral("2");
  Enter(ChtGrid::Dis, 1, DisCol::Code, QStringLiteral("A09"));
  EXPECT_TRUE(script_.Messages().isEmpty());
  EXPECT_EQ(D().ActiveRow(), 2);

  Setup_Ary(567) = QStringLiteral("1");
  Enter(ChtGrid::Dis, 2, DisCol::Code, QStringLiteral("A09"));
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_EQ(script_.Messages()[0], QStringLiteral("A09 : 불완전 상병코드 입니다.\r\n청구시 삭감될 수 있습니다.\r\n\r\n"
                                                  "이 메세지를 보지 않으시려면 (설정567)을 확인하세요."));
  EXPECT_EQ(D().ActiveRow(), 2);  // stays on the row just filled

  Enter(ChtGrid::Dis, 3, DisCol::Code, QStringLiteral("N94.6"));
  // The count is unchanged, so N94.6 passes for this patient, whose registration number has 2 as
  // its seventh digit.
  EXPECT_EQ(script_.Messages().size(), 1);
  Enter(ChtGrid::Dis, 4, DisCol::Code, QStringLiteral("N40"));
  ASSERT_EQ(script_.Messages().size(), 2);
  EXPECT_EQ(script_.Messages()[1], QStringLiteral("N40 : 수진자의 성별에 부합하지 않는 상병입니다."));
  EXPECT_EQ(D().ActiveRow(), 4);
  // a registration number whose seventh digit is 5 to 8 skips the check
  Rec_Person.Id = QStringLiteral("9001015123456");
  Enter(ChtGrid::Dis, 5, DisCol::Code, QStringLiteral("N40"));
  EXPECT_EQ(script_.Messages().size(), 2);
  // the last row keeps the cursor
  Enter(ChtGrid::Dis, 12, DisCol::Code, QStringLiteral("N94.6"));
  EXPECT_EQ(D().ActiveRow(), 12);
  // Enter in column 5 goes to column 1 of the next row
  Enter(ChtGrid::Dis, 6, DisCol::Susul, QString());
  EXPECT_EQ(D().ActiveRow(), 7);
  EXPECT_EQ(D().ActiveCol(), 1);
}

// --- routines and pick lists ------------------------------------------------------------------

TEST_F(RoutineData, RoutineLinesLoadInTheirOrder) {
  // The key holds an apostrophe, which would end the string early in a query built by pasting the
  // key in. It is also looked up in small letters below.
  Routine(QStringLiteral("R'1"), QStringLiteral("감기약"), QStringLiteral("A"));
  Spread& work = *sp_[ChtGrid::RoutineWork];
  Routine_Load(work, QStringLiteral("r'1"));
  // The expected order is by kind, Pre, then Slip, then Dis, and the seventh row must be empty.
  const char* kinds[] = {"Pre", "Pre", "Slip", "Slip", "Slip", "Dis", ""};
  for (int r = 1; r <= 7; ++r) EXPECT_EQ(work.GetText(r, WorkCol::Kind), QString::fromLatin1(kinds[r - 1])) << r;
  EXPECT_EQ(work.GetText(2, WorkCol::Text), "콧물");
  EXPECT_EQ(work.GetText(4, WorkCol::Code), "C2");
  EXPECT_EQ(work.GetText(4, WorkCol::Dos), "2");
  EXPECT_EQ(work.GetText(4, WorkCol::Usage), "TID");
  EXPECT_EQ(work.GetText(6, WorkCol::Code), "J00");
  // An empty key loads nothing but still clears the grid and leaves it at 100 rows.
  Routine_Load(work, QString());
  EXPECT_EQ(work.MaxRows(), 100);
  EXPECT_EQ(work.GetText(1, WorkCol::Kind), "");
}

TEST_F(RoutineData, RoutineReferenceTakesOnlyTheDiagnosesAndDeletionAsks) {
  // The disease table needs J00 for the routine's diagnosis to reach the diagnosis grid.
  Dis("J00", QStringLiteral("감기"));
  Routine(QStringLiteral("R1"), QStringLiteral("감기약"), QStringLiteral("A"));
  Spread& list = *sp_[ChtGrid::Routines];
  PickList_Load(list, ChtGrid::Routines);
  EXPECT_EQ(list.GetText(1, RouCol::Key), "R1");
  EXPECT_EQ(list.GetText(1, RouCol::Name), "감기약");
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("**r1"));
  EXPECT_EQ(O(2, OrdCol::Code), "**r1");
  EXPECT_EQ(O(2, OrdCol::Name), "감기약");
  // Row 3 stays empty because a "**" reference stands for the routine in one line. Its order lines
  // are not unfolded into the grid, only its diagnosis is added.
  EXPECT_EQ(O(3, OrdCol::Code), "");
  EXPECT_EQ(D(1, DisCol::Code), "J00");
  EXPECT_EQ(O().ActiveCol(), OrdCol::Dos);
  EXPECT_EQ(recalcs_, 1);
  Enter(ChtGrid::Order, 3, OrdCol::Code, QStringLiteral("**NONE"));
  // A reference to a missing routine is taken out of the line, unlike **r1, which stays as typed.
  EXPECT_EQ(O(3, OrdCol::Code), "");
  // a routine that is not there is told
  ASSERT_EQ(script_.Messages().size(), 1);
  EXPECT_TRUE(script_.Messages()[0].contains(QStringLiteral("처방세트(Routine) 'NONE'가 없습니다."))) << script_.Messages()[0].toStdString();

  // with a patient open a code in the header row does nothing
  Enter(ChtGrid::Order, 1, OrdCol::Code, QStringLiteral("R1"));
  EXPECT_EQ(O(1, OrdCol::Code), "R1");
  EXPECT_EQ(script_.Messages().size(), 1);

  // Enter on a blanked routine code asks; Yes deletes the routine
  list.SetOperationMode(Spread::OperationModeNormal);
  list.SetText(1, RouCol::Key, QString());
  script_.Answer(vbNo);
  list.SetActiveCell(1, 1);
  int key = 13;
  entry_->ChtSp_KeyDown(ChtGrid::Routines, key, 0);
  // The cell is already blank when the question is asked, yet the text names R1, so the key must
  // come from somewhere other than the cell.
  EXPECT_EQ(script_.Shown().back().text, QStringLiteral("Routine 번호:'R1'를 지웁니다."));
  EXPECT_EQ(list.GetText(1, RouCol::Key), "R1");
  // Answering No put the key back, so the cell has to be blanked again before the second try.
  list.SetText(1, RouCol::Key, QString());
  script_.Answer(vbYes);
  // Set to 13 again so that the second call gets Enter whatever the first one did with the
  // variable.
  key = 13;
  entry_->ChtSp_KeyDown(ChtGrid::Routines, key, 0);
  EXPECT_EQ(list.GetText(1, RouCol::Key), "");
  // Deleting must remove the routine from both tables, 41 and 39. A record left in either would
  // outlive the list entry.
  EXPECT_FALSE(Find_Data(41, QStringLiteral("R1"), kSetPre + ".mdb", 1));
  EXPECT_FALSE(Find_Data(39, QStringLiteral("R1"), kSetPre + ".mdb", 1));
}

TEST_F(OrderEntry, PickListsSortedWithSpareRows) {
  // The ASSERT inside the lambda needs a void return type and leaves only the lambda on failure,
  // so the test itself would run on.
  auto row = [](int16_t table, const char* code, const char* gp, const char* nm) {
    Clear_Bundle();
    Rec_Bundle.code = QString::fromUtf8(code);
    Rec_Bundle.Gp = QString::fromUtf8(gp);
    Rec_Bundle.Nm = QString::fromUtf8(nm);
    Rec_Bundle.Key = Rec_Bundle.code + QStringLiteral("^") + Rec_Bundle.Gp;
    ASSERT_EQ(Save_Data(table, Rec_Bundle.Key, kBundle + ".mdb", 1), 0);
  };
  row(3, "Z1", "B", "가나");
  row(3, "A1", "B", "하하");
  row(3, "M1", "*", "별표");
  Spread& g = *sp_[ChtGrid::PickMedi];
  PickList_Load(g, ChtGrid::PickMedi);
  // Three stored rows plus 50 spare ones.
  EXPECT_EQ(g.MaxRows(), 53);
  // The "*" group comes first, then the B rows by code, A1 before Z1. With setting 447 on, the B
  // rows go by name instead, which puts Z1 (가나) before A1 (하하).
  EXPECT_EQ(g.GetText(1, PickCol::Code), "M1");
  EXPECT_EQ(g.GetText(2, PickCol::Code), "A1");
  EXPECT_EQ(g.GetText(3, PickCol::Code), "Z1");
  EXPECT_EQ(g.GetText(3, PickCol::KeyCode), "Z1");
  EXPECT_EQ(g.GetText(3, PickCol::KeyGp), "B");
  EXPECT_EQ(g.GetText(4, PickCol::Code), "");
  EXPECT_EQ(Fore(g, 1, PickCol::Nm), kStarGroupColor);
  Setup_Ary(447) = QStringLiteral("YES");
  PickList_Load(g, ChtGrid::PickMedi);
  EXPECT_EQ(g.GetText(2, PickCol::Code), "Z1");
  EXPECT_EQ(g.GetText(3, PickCol::Code), "A1");
  EXPECT_NE(Fore(g, 3, PickCol::Nm), kStarGroupColor);
}

TEST_F(OrderEntry, PastCheckItemsNewestVisitFirst) {
  // The unit "chk" is what makes an item count as a check here. OTHER has the same class 30 but no
  // such unit, and it must not appear in the list.
  Medi("CHK1", 30).Unit = QStringLiteral("chk");
  Save_Medi();
  Medi("OTHER", 30);
  Save_Medi();
  // The older visit is stored first, so the newest-first order has to come from the loader and not
  // from the order of saving.
  for (const char* ymd : {"20261203", "20261210"}) {
    Clear_Slip();
    Rec_Slip.Key = QString::fromLatin1(ymd) + QStringLiteral("123^01");
    Rec_Slip.code = QStringLiteral("123");
    Rec_Slip.YMD = QString::fromLatin1(ymd);
    Rec_Slip.Ln[1].code = QStringLiteral("OTHER");
    Rec_Slip.Ln[2].code = QStringLiteral("CHK1");
    Rec_Slip.Ln[2].nm = QStringLiteral("검사");
    Rec_Slip.Ln[2].dos = 1;
    Rec_Slip.Ln[2].day = 2;
    ASSERT_EQ(Save_Data(35, Rec_Slip.Key, kChart + ".mdb", 1), 0);
  }
  Spread& g = *sp_[ChtGrid::PickPast];
  Slip_PastOrders(g, QStringLiteral("123"));
  // Each visit takes a date row followed by its check items, so two visits with one item each fill
  // rows 1 to 4.
  EXPECT_EQ(g.GetText(1, 3), "2026-12-10");
  // The code is padded to ten characters, then come the name, the dose 1 and the days 2.
  EXPECT_EQ(g.GetText(2, 3), QStringLiteral("CHK1      검사 1  2"));
  EXPECT_EQ(Fore(g, 2, 3), VbColor(0x6060FF));
  EXPECT_EQ(g.GetText(3, 3), "2026-12-03");
  EXPECT_EQ(g.GetText(4, 3).left(4), "CHK1");
  EXPECT_EQ(g.GetText(5, 3), "");
}

TEST_F(OrderEntry, ClearingSetsRowsColourAndCursor) {
  Spread& d = D();
  d.SetText(3, 2, QStringLiteral("x"));
  ChtSp_Clear(d, ChtGrid::Dis, VbColor(0x123456));
  EXPECT_EQ(d.MaxRows(), 12);
  EXPECT_EQ(d.GetText(3, 2), "");
  EXPECT_EQ(d.Format(5, 7).backColor, VbColor(0x123456));
  ChtSp_Clear(*sp_[ChtGrid::History], ChtGrid::History);
  EXPECT_EQ(sp_[ChtGrid::History]->MaxRows(), 10);
  // Setting 112 limits how far the colour reaches in the order grid: with "5", column 5 is painted
  // and column 6 is not.
  Setup_Ary(112) = QStringLiteral("5");
  ChtSp_Clear(O(), ChtGrid::Order, VbColor(0x010203));
  EXPECT_EQ(O().MaxRows(), 100);
  // The cursor goes to row 2 because row 1 of the order grid is the header row.
  EXPECT_EQ(O().ActiveRow(), 2);
  EXPECT_EQ(O().ActiveCol(), 2);
  EXPECT_EQ(O().Format(4, 5).backColor, VbColor(0x010203));
  EXPECT_NE(O().Format(4, 6).backColor, VbColor(0x010203));

  Spread palette(5, 5);
  palette.SetRow(2);
  palette.SetCol(3);
  palette.SetBackColor(0x00AA00);
  QStringList set(41);
  // The setting names the palette cell as column, then row: "3,2" is the cell at row 2, column 3
  // painted above. Slot 15 is left empty and must give no colour at all rather than a default one.
  set[14] = QStringLiteral("3,2");
  EXPECT_EQ(ChtColor_Slot(set, palette, 14), VbColor(0x00AA00));
  EXPECT_FALSE(ChtColor_Slot(set, palette, 15).has_value());
}

TEST_F(OrderEntry, UsageAbbreviationsReadByDisplayBytesInCp949) {
  QByteArray file;
  for (int n = 1; n <= 205; ++n) {
    // 70 display bytes before the code: Hangul counts two bytes each
    QString line = QStringLiteral("용법") + QString(66, QLatin1Char(' '));
    line += QStringLiteral("C%1").arg(n, 3, 10, QLatin1Char('0')) + QStringLiteral("   ");
    line += QStringLiteral("식후%1").arg(n % 10);
    file += Cp949_Encode(line) + "\r\n";
  }
  // The file is first put in place empty, then reopened and written raw, so that the CP949 bytes
  // and the "\r\n" line ends reach the disk unchanged.
  root_.WriteFile(QStringLiteral("c:\\qel\\slipybsel.ini"), QByteArray());
  QFile f(Path_Local(QStringLiteral("c:\\qel\\slipybsel.ini")));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(file);
  // Closing flushes the data. Without it Read_YbSel could find the file short or empty.
  f.close();
  YbSelLists lists;
  Read_YbSel(lists);
  EXPECT_EQ(lists.Code[1], "C001");
  EXPECT_EQ(lists.Key[1], QStringLiteral("식후1"));
  EXPECT_EQ(lists.Code[200], "C200");
  EXPECT_EQ(lists.Key[200], QStringLiteral("식후0"));
}

}  // namespace
}  // namespace qel

namespace qel {
namespace {

TEST_F(OrderEntry, SearchWindowsHandTheChosenCodeToTheGrids) {
  Medi("KK010", 26);
  Rec_Medi.nme[5] = QStringLiteral("KK010 Intramuscular 100%");
  Save_Medi();
  Medi("KX020", 26);
  Save_Medi();
  Dis("J00", QStringLiteral("감기"), 0, QStringLiteral("GAM"));
  // The entry code opens its search windows through these hooks, so each test hook builds the real
  // window and runs it modally. The window lives on the stack and is gone once the hook returns.
  entry_->MediList_Show = [] {
    FrmMediList w;
    Show_Modal(&w);
  };
  entry_->DisList_Show = [] {
    frmDisList w;
    Show_Modal(&w);
  };
  // "?" and the search text: the window searches at once without the "?"; a double click takes a row
  int found = -1;
  // The script for the window must be registered before Enter, because Enter does not return until
  // the modal window has closed.
  script_.Modal([&](QWidget* w) {
    auto* s = static_cast<SearchList*>(w);
    found = s->Found();
    // Both items contain a "0", so a wildcard "%" would find two rows. Only the name with "100%"
    // holds the text literally.
    s->Search(QStringLiteral("0%"));  // the "%" is no wildcard
    EXPECT_EQ(s->Found(), 1);
    s->Choose(1);
  });
  Enter(ChtGrid::Order, 2, OrdCol::Code, QStringLiteral("?k"));
  EXPECT_EQ(found, 2);
  EXPECT_EQ(O(2, OrdCol::Code), "KK010");
  EXPECT_EQ(O(2, OrdCol::Br1), "26");
  // closed without a choice: the typed text stays
  script_.Modal([](QWidget* w) { w->close(); });
  Enter(ChtGrid::Order, 3, OrdCol::Code, QStringLiteral("?kx"));
  EXPECT_EQ(O(3, OrdCol::Code), "?kx");
  // The class stays empty, so the leftover "?kx" is plain text in the cell and not a filled order
  // line.
  EXPECT_EQ(O(3, OrdCol::Br1), "");
  // the disease search gives the own code with setting 132 "02"
  Setup_Ary(132) = QStringLiteral("02");
  script_.Modal([](QWidget* w) {
    auto* s = static_cast<SearchList*>(w);
    s->Search(QStringLiteral("감"));
    s->Choose(1);
  });
  Enter(ChtGrid::Dis, 1, DisCol::Code, QStringLiteral("?"));
  EXPECT_EQ(D(1, DisCol::Code), "GAM");
  EXPECT_EQ(D(1, DisCol::Name), "E 감기");
}

}  // namespace
}  // namespace qel
