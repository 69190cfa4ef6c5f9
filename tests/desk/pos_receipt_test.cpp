// Receipts on the POS text printer and on the SRP-770 label printer, byte for byte, and the
// SRP-770 command buffer's limits.
#include <QFile>

#include "core/text_width.h"
#include "desk/print/pos_receipt.h"
#include "platform/outside/srp770.h"
#include "platform/print/srp_buffer.h"
#include "platform/win/codepage.h"
#include "tests/desk/print_fixture.h"

namespace qel::test {

namespace {

// A filled sheet as the invoice leaves it.
void Sample_Sheet(Spread& s) {
  // The size is set first and covers the highest cell used below, row 38 and column 8.
  s.SetMaxRows(40);
  s.SetMaxCols(13);
  s.SetText(7, 2, "   12345678 ");
  s.SetText(7, 4, "  홍길동");
  s.SetText(7, 5, "    2026년 12월 17일");
  s.SetText(7, 7, "    ■야간  ㅁ공휴일");
  s.SetText(9, 2, "       내과");
  s.SetText(9, 5, "301호");
  s.SetText(9, 6, "    보험외래");
  s.SetText(9, 7, "  20261217-003");
  // Sixteen labels for rows 11 to 26, with row r taking entry r - 11. Adding a label means moving
  // the loop's upper bound too.
  const char* labels[] = {"진   찰   료", "입   원   료", "식        대", "투약및조제료", "주   사   료",
                          "마   취   료", "처치및수술료", "검   사   료", "영상진단  및 방사선치료료",
                          "치 료 재료대", "전액본인부담", "재활및물리치료료", "정 신 요법료", "CT 진 단 료",
                          "MRI 진 단 료", "초음파진단료"};
  for (int r = 11; r <= 26; ++r) s.SetText(r, 3, labels[r - 11]);
  // A single blank is how the sheet shows an empty amount. This loop must run before the amounts
  // are set, or it would wipe them.
  for (int r = 11; r <= 33; ++r) {
    s.SetText(r, 5, " ");
    s.SetText(r, 6, " ");
  }
  s.SetText(11, 5, " 12,000");
  s.SetText(14, 5, " 3,450");
  s.SetText(18, 6, " 25,000");
  // The amounts agree with each other: 12,000 + 3,450 = 15,450 here, and 4,600 + 10,850 below give
  // the same sum. With the 25,000 of column 6 the total is 40,450; less 10,850 that leaves 29,600.
  s.SetText(33, 5, " 15,450");
  s.SetText(33, 6, " 25,000");
  s.SetText(34, 5, " 4,600");
  s.SetText(35, 5, " 10,850");
  s.SetText(11, 8, " 40,450");
  s.SetText(13, 8, " 29,600");
  s.SetText(15, 8, " ");
  s.SetText(17, 8, "29,600");
  s.SetText(20, 8, " ");
  s.SetText(21, 8, "소득공제)");
  s.SetText(22, 8, "8001011234567");
  s.SetText(23, 8, "123456789");
  s.SetText(36, 4, " 123-45-67890");
  s.SetText(36, 7, " 행복의원");
  s.SetText(37, 4, " 서울시 강남구 테헤란로 12 ");  // 25 display bytes
  s.SetText(38, 4, " ");
  s.SetText(37, 8, " 김원장");
}

// A file that cannot be opened reads as empty, so a receipt with any bytes fails the comparison.
QByteArray GoldenFile(const QString& name) {
  QFile f(QStringLiteral(QEL_SOURCE_DIR "/tests/desk/golden/") + name);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}

// Writes the golden file when QEL_GOLDEN_WRITE is set (after a reviewed change of the receipt).
void Golden_Update(const QString& name, const QByteArray& bytes) {
  // An empty variable counts as unset. When writing is on, the tests call this before they read
  // the golden file, so the comparison that follows sees the new bytes.
  if (qEnvironmentVariableIsEmpty("QEL_GOLDEN_WRITE")) return;
  QFile f(QStringLiteral(QEL_SOURCE_DIR "/tests/desk/golden/") + name);
  ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
  f.write(bytes);
}

// Decodes before splitting, so the tests compare text rather than CP949 bytes. Indexes start at 0,
// and a final line end leaves one empty last entry.
QStringList Split_Lines(const QByteArray& bytes) {
  return Cp949_Decode(bytes).split(QStringLiteral("\r\n"));
}

}  // namespace

class PosReceiptTest : public PrintTest {
 public:
  void SetUp() override {
    PrintTest::SetUp();
    Sample_Sheet(sheet_);
  }
  QByteArray Print(QString port = "LPT1.") {
    recorder_->Clear();
    frmPrintform host(&chart_, &desk_);
    host.PosPrint_Weys(sheet_, port);
    // Anything but exactly one job gives empty bytes, so a receipt split over several jobs, or not
    // sent at all, does not pass as a good one.
    if (recorder_->Jobs().size() != 1) return {};
    EXPECT_EQ(recorder_->Jobs()[0].port, port);
    return recorder_->Jobs()[0].bytes;
  }
  Spread sheet_;
};

TEST_F(PosReceiptTest, FieldHelpers) {
  // A field is 22 display bytes and the closing bracket: one blank, 6 bytes of name and 15 blanks
  // here.
  EXPECT_EQ(Pos_TextField("  홍길동 "), " 홍길동" + QString(15, ' ') + "]");
  // After the leading blank 21 bytes remain: ten syllables fill 20, and the eleventh would need
  // two bytes where one is left.
  EXPECT_EQ(Str_ByteLen(Pos_TextField(QString(12, QChar(0xAC00)))), 23);  // a crossing syllable: a blank
  EXPECT_EQ(Pos_AmountField(" "), QString(22, ' ') + "]");
  EXPECT_EQ(Pos_AmountField("0"), QString(22, ' ') + "]");
  EXPECT_EQ(Pos_AmountField(" 1,234,567"), QString(13, ' ') + "1,234,567]");
  // The pair shares the same 22 bytes, 10 for the first amount and 12 for the second.
  EXPECT_EQ(Pos_AmountPair(" 12,000", ""), "    12,000" + QString(12, ' ') + "]");
}

TEST_F(PosReceiptTest, ReceiptBytesAgainstTheGoldenFile) {
  const QByteArray bytes = Print();
  Golden_Update("pos_receipt.bin", bytes);
  EXPECT_EQ(bytes, GoldenFile("pos_receipt.bin"));
  const QStringList l = Split_Lines(bytes);
  EXPECT_EQ(l[0], QString(40, '='));
  EXPECT_EQ(l[3], "환자등록번호    [ 123456");  // the first six characters of the chart number
  // The filled square before a word in the sheet becomes V between brackets; the other box keeps a
  // blank.
  EXPECT_EQ(l[6], "야간(공휴일진료)[ 야간[V] 공휴일[ ]    ]");
  EXPECT_EQ(l[7], "진 료  과 목    [ 내과" + QString(17, ' ') + "]");
  EXPECT_EQ(l[8], "병        실    [ 301호" + QString(16, ' ') + "]");  // ward without DRG line
  EXPECT_TRUE(l[9].startsWith("환 자  구 분"));
  // no optional item: neither the heading nor its lines; zero amounts as blank fields
  EXPECT_EQ(l[14], "진   찰   료    [    12,000            ]");
  EXPECT_EQ(l[15], "입   원   료    [" + QString(22, ' ') + "]");
  // Eleven lines, 14 to 24, stand between the first item and this rule. Optional items would come
  // after it and push the total down.
  EXPECT_EQ(l[25], QString(40, '='));
  EXPECT_EQ(l[26], "계              [    15,450      25,000]");
  EXPECT_EQ(l[34], "  카드수납금액  [" + QString(16, ' ') + "29,600]");
  EXPECT_EQ(l[38], "수납합계[         0]");  // the received total prints 0
  EXPECT_EQ(l[39], "\x13\x0E");
  EXPECT_EQ(l[41], "  현금영수증(" + QString(13, ' ') + "소득공제)]");
  // Only the first six digits of the identification number are printed; the other seven become
  // asterisks.
  EXPECT_EQ(l[43], "  신분확인번호 : " + QString(9, ' ') + "800101*******]");
  EXPECT_EQ(l[47], "사업장소재지 : 서울시 강남구 테헤란로 12");  // exactly 25 bytes: nothing on the next line
  EXPECT_EQ(l[48], "");
  EXPECT_EQ(l[52], QString(16, ' ') + "2026년 12월 17일");
  // the end: five empty lines, ESC "P" "0", ten empty lines
  QByteArray tail = "\r\n\r\n\r\n\r\n\r\n\x1BP0";
  for (int i = 0; i < 10; ++i) tail += "\r\n";
  EXPECT_TRUE(bytes.endsWith(tail));
}

TEST_F(PosReceiptTest, OptionalItemsWardLineAndEndCommand) {
  // The label of row 26 is already in the sample, but its line appears only now that it has an
  // amount.
  sheet_.SetText(26, 5, " 30,000");
  sheet_.SetText(30, 3, "  기타항목 ");
  sheet_.SetText(30, 6, " 500");
  // A value in this cell replaces the ward line with the DRG line.
  sheet_.SetText(9, 4, "D123");
  sheet_.SetText(7, 7, "ㅁ야간  ■공휴일");
  sheet_.SetText(37, 4, " 서울특별시 강남구 테헤란로 123 ");
  sheet_.SetText(38, 4, " 행복빌딩 2층");
  // With these two settings the receipt ends in ESC, P and byte 1 with three line ends, instead of
  // ESC, P and "0" with ten.
  Setup_Ary(199) = "3";
  Setup_Ary(143) = "3";
  const QByteArray bytes = Print();
  Golden_Update("pos_receipt_optional.bin", bytes);
  EXPECT_EQ(bytes, GoldenFile("pos_receipt_optional.bin"));
  const QStringList l = Split_Lines(bytes);
  EXPECT_EQ(l[6], "야간(공휴일진료)[ 야간[ ] 공휴일[V]    ]");
  EXPECT_TRUE(l[8].startsWith("질병군(DRG)번호 [ D123"));
  EXPECT_EQ(l[26], "[선택항목]");
  EXPECT_EQ(l[27], "초음파진단료    [    30,000            ]");
  EXPECT_EQ(l[28], "기타항목        [" + QString(19, ' ') + "500]");
  EXPECT_EQ(l[29], QString(40, '='));
  EXPECT_TRUE(bytes.endsWith(QByteArray("\x1BP\x01\r\n\r\n\r\n")));
  // The line is searched by its start, because the optional items shift the fixed indexes used in
  // the other test.
  int at = 0;
  while (at < l.size() - 1 && !l[at].startsWith("사업장소재지")) ++at;
  // the address breaks between words, never inside one
  EXPECT_EQ(l[at], "사업장소재지 : 서울특별시 강남구 ");
  // The first piece takes 18 display bytes; the next word has 8 and would pass 25, so it moves
  // down whole. The second address cell then follows on the same line.
  EXPECT_EQ(l[at + 1], " 테헤란로 123 행복빌딩 2층");
}

TEST_F(PosReceiptTest, NothingOnThePortForAnSrp770Workstation) {
  // This setting alone turns the ordinary print call away from the port; no simulated driver is
  // installed in this fixture.
  Setup_Ary(470) = "SRP-770";
  recorder_->Clear();
  frmPrintform host(&chart_, &desk_);
  QString port = "LPT1.";
  host.PosPrint_Weys(sheet_, port);
  EXPECT_TRUE(recorder_->Jobs().empty());
  // not installed: the driver message and nothing sent
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "SRP-770 드라이버가 설치되어 있지 않습니다. 드라이브 설치후 실행하세요.");
}

TEST_F(PosReceiptTest, APortThatCannotBeWrittenIsTold) {
  // Without the recorder the job is no longer captured, so the unmapped port leads to the error
  // message.
  recorder_.reset();
  frmPrintform host(&chart_, &desk_);
  QString port = "LPT7.";  // not mapped
  host.PosPrint_Weys(sheet_, port);
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith("영수증을 인쇄하지 못했습니다."));
}

// ---------------------------------------------------------------------------------------------
// SRP-770

class SrpTest : public PosReceiptTest {
 public:
  void SetUp() override {
    PosReceiptTest::SetUp();
    auto sim = std::make_unique<Srp770Sim>();
    // The plain pointer is taken before ownership moves to Srp770_Set, and serves the tests only
    // while the simulator stays installed.
    sim_ = sim.get();
    sim_->Install("SRP-770");
    Srp770_Set(std::move(sim));
    // The blanks around the name are deliberate: the page must still reach the device "SRP-770".
    Setup_Ary(470) = " SRP-770 ";
  }
  void TearDown() override {
    Srp770_Set(nullptr);
    PosReceiptTest::TearDown();
  }
  QByteArray Page() {
    frmPrintform host(&chart_, &desk_);
    host.PosPrint_Weys_SRP770(sheet_);
    // Returns the latest page. Earlier pages stay in the simulator, so after a failed print this
    // is not proof of a new one.
    return sim_->Pages().empty() ? QByteArray() : sim_->Pages().back().bytes;
  }
  Srp770Sim* sim_ = nullptr;
};

TEST_F(SrpTest, PageAgainstTheGoldenPage) {
  // Replaces the sample's written-out date with the dashed form, which the page prints unchanged.
  sheet_.SetText(7, 5, "2026-12-17");
  const QByteArray page = Page();
  Golden_Update("srp770_page.bin", page);
  EXPECT_EQ(page, GoldenFile("srp770_page.bin"));
  EXPECT_TRUE(page.startsWith("CB\rSB0\rSD20\rSW832\rSL1376,30,C\rSM0,21\rSOT\rCS0,0\rBD14,17,818,20,O\r"));
  EXPECT_TRUE(page.endsWith("P1\r"));
  EXPECT_EQ(sim_->Pages().back().device, "SRP-770");
  // a single date through the plain command; the night box only
  EXPECT_TRUE(page.contains("T433,117,1,1,1,0,0,N,N,'2026-12-17'\r"));
  // The page holds CP949 bytes, so Korean text has to be encoded before the search.
  EXPECT_TRUE(page.contains(Cp949_Encode("T605,115,b,1,1,0,0,N,B,'야간[V] 공휴일[]'\r")));
  // amounts in 11 places; empty and zero amounts as 11 blanks
  EXPECT_TRUE(page.contains("T246,246,1,1,1,0,0,N,N,'     12,000'\r"));
  EXPECT_TRUE(page.contains("T246,281,1,1,1,0,0,N,N,'           '\r"));
  EXPECT_TRUE(page.contains("T674,390,1,1,1,0,0,N,N,'           '\r"));
  EXPECT_TRUE(script_->Messages().isEmpty());
}

TEST_F(SrpTest, PeriodHolidayAndDriverAnswers) {
  sheet_.SetText(7, 5, "2008-04-01~2008-04-05");
  sheet_.SetText(7, 7, "ㅁ야간  ■공휴일");
  const QByteArray page = Page();
  // A period is shortened to month and day on both sides, 2008-04-01 to 0401, and uses its own
  // position in place of the single date's.
  EXPECT_TRUE(page.contains("T408,117,b,1,1,0,0,N,B,'0401~0405'\r"));
  EXPECT_FALSE(page.contains("T433,117"));
  EXPECT_TRUE(page.contains(Cp949_Encode("'야간[] 공휴일[V]'")));
  // The lower-case name still has to hit the installed "SRP-770".
  sim_->FailWith("srp-770", -30);
  Page();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_EQ(script_->Messages()[0], "Cannot open printer port");
  ASSERT_FALSE(script_->Shown().empty());
  EXPECT_EQ(script_->Shown().back().title, "API ERROR");
}

TEST_F(SrpTest, BufferLimitsAtTheirExactBoundary) {
  Srp_Reset();
  // Moves the fill position directly instead of writing almost 30,000 bytes. Index 30000 is the
  // last usable one, so three bytes are left.
  Srp_Count() = 29998;
  QString two = "ab";
  EXPECT_FALSE(Srp_Text(two));  // ' a b ' CR: five bytes, the last at 30002
  // A refused text leaves the count as it was; nothing is stored in part.
  EXPECT_EQ(Srp_Count(), 29998);
  EXPECT_EQ(script_->Messages().size(), 1);
  // Srp_Cmd adds its text as it stands, two bytes here, while Srp_Text adds two quotes and a CR.
  EXPECT_TRUE(Srp_Cmd("P1"));  // the last byte at 29999
  EXPECT_EQ(Srp_Count(), 30000);
  EXPECT_TRUE(Srp_Cmd("X"));  // the last byte at index 30000
  EXPECT_FALSE(Srp_Cmd("X"));
  EXPECT_EQ(script_->Messages().size(), 1);  // once a page
  // the overflowing page is not sent
  EXPECT_FALSE(Srp_Send("SRP-770"));
  EXPECT_TRUE(sim_->Pages().empty());
  // a fresh page may pass again
  Srp_Reset();
  // A variable is needed because Srp_Text rewrites its argument into the quoted form.
  QString text = "가";
  EXPECT_TRUE(Srp_Text(text));
  EXPECT_EQ(text, "'가'\r");
  // The count is in bytes: two quotes, two for the syllable and the CR.
  EXPECT_EQ(Srp_Count(), 5);
  EXPECT_TRUE(Srp_Send("SRP-770"));
  EXPECT_EQ(sim_->Pages().back().bytes, QByteArray("'\xB0\xA1'\r"));
}

}  // namespace qel::test
