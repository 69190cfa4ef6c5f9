// DRG claim files of forms 066 and 065 over a fixture list (marked stays at rows 3 and 7), the
// diskette split, the cover sheet and summary, the save command, the EDI client start, the list's order
// and numbering, and the relay's replies.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDir>
#include <QFile>
#include <QNetworkDatagram>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTest>
#include <QUdpSocket>
#include <QRectF>
#include <cmath>
#include <limits>
#include <map>
#include <memory>

#include "core/app_build.h"
#include "core/hook_table.h"
#include "core/settings.h"
#include "core/vb_convert.h"
#include "drg/drg_claim.h"
#include "drg/drg_grids.h"
#include "drg/drg_layout.h"
#include "drg/drg_master.h"
#include "drg/drg_setup.h"
#include "drg/frm_drg.h"
#include "platform/db/database.h"
#include "platform/outside/edi_client.h"
#include "platform/print/page_document.h"
#include "platform/print/page_printer.h"
#include "platform/ui/dialogs.h"
#include "platform/ui/spread.h"
#include "platform/win/clock.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "reception/relay_reply.h"
#include "tests/support/print_check.h"
#include "tests/support/temp_root.h"

namespace qel::test {
namespace drg_claim_test {

// Written as a Windows path, the way setting 310 holds it; the tests turn it into the real folder
// with root_->Local before they touch a file themselves.
const QString kFolder = QStringLiteral("c:\\t\\drg");

// A left-aligned field, n bytes wide in CP949. The width counts bytes, not characters: a Korean
// syllable takes two, so X("이청구", 20) is 6 bytes of text and 14 spaces. Longer text is cut at the
// byte.
QByteArray X(const QString& t, int n) {
  QByteArray b = Cp949_Encode(t);
  return b.left(n) + QByteArray(std::max<qsizetype>(0, n - b.size()), ' ');
}
// A number field padded on the left with zeros: N("158600", 12) gives 000000158600, and empty text
// gives n zeros. Text longer than n keeps its leading digits, so the width must be at least the
// number's length.
QByteArray N(const QString& t, int n) { return QByteArray(std::max<qsizetype>(0, n - t.size()), '0') + t.toLatin1().left(n); }

// Two marked stays, of rows 3 and 7, carry the sums that come back throughout the tests: total
// 58,600 + 100,000 = 158,600; share 10,590 + 17,000 = 27,590; claimed 48,010 + 83,000 = 131,010;
// support 10,590 + 0. Changing an amount in SetUp means changing header lines, cover sheets and
// summary alike.
class DrgClaim : public ::testing::Test {
 protected:
  // Settings, clock, folder and memo database come before NewWindow, so the window finds them in
  // place. The settings, the build and the claim number are globals; what is set here has to be
  // put back in TearDown, or the next test inherits it.
  void SetUp() override {
    App_Build = AppBuild::Qel_RER3;
    Setup_Ary.Clear();
    Hosp_Kind = false;
    // The claim date: the header lines are expected to hold 20080405, while the claim month 200803
    // comes from the window's boxes and not from this clock.
    Clock_Set(QDateTime(QDate(2008, 4, 5), QTime(10, 0)));
    root_ = std::make_unique<TempRoot>(false);
    script_ = std::make_unique<Dialog_Script>();
    Setup_Ary(2) = QStringLiteral("12345678");
    Setup_Ary(6) = QStringLiteral("큐엘내과");
    Setup_Ary(11) = QStringLiteral("김원장");
    Setup_Ary(13) = QStringLiteral("04");
    Setup_Ary(33) = QStringLiteral("c:\\t\\ask");
    Setup_Ary(77) = QStringLiteral("");
    Setup_Ary(78) = QStringLiteral("700101-1234567");
    Setup_Ary(79) = QStringLiteral("이청구");
    Setup_Ary(310) = kFolder;
    // The spaces around the number are deliberate: the header field is expected as 12 followed by
    // three spaces, so the value has to be trimmed before it is padded.
    Setup_Ary(443) = QStringLiteral(" 12 ");
    Approval_No = QStringLiteral("APPROVAL");
    QDir().mkpath(root_->Local(kFolder));
    Drg_ClaimNo.clear();
    {
      // The name is setting 33's path with _memo.mdb added. The first row has its code in lower
      // case and a value with spaces around it, and is still expected in the claim, as MT006 with
      // the text 03/12. The block ends the handle's life before the window is built.
      auto db = Database::Open(QStringLiteral("c:\\t\\ask_memo.mdb"), Database::Create);
      ASSERT_TRUE(db);
      ASSERT_TRUE(db->Exec(QStringLiteral("create table ask_memo (chartno_t text, ymd_t text, memocode_t text, memo1_t text, "
                                          "memo2_t text, memo3_t text, memo4_t text, memo5_t text, memo6_t text, memo7_t text)")));
      // on the admission date: written; the day after the stay: not; another code: not
      ASSERT_TRUE(db->Exec(QStringLiteral("insert into ask_memo (chartno_t, ymd_t, memocode_t, memo1_t, memo2_t) values "
                                          "('1001', '20080303', 'jt005', ' 3 ', '12'), ('1001', '20080308', 'MS004', '7', ''), "
                                          "('1001', '20080304', 'XX001', '1', '')")));
    }
    NewWindow();
  }
  // The window goes first, while the settings, dialog script and temp folder it may use still
  // exist; the folder goes last. DrgIni_SortOrder and Relay_ServerPort are not covered here: the
  // tests that change them put them back themselves.
  void TearDown() override {
    w_.reset();
    Setup_Ary.Clear();
    Hosp_Kind = false;
    Approval_No.clear();
    Drg_ClaimNo.clear();
    Edi_SetClient(nullptr);
    App_Build = AppBuild::Qel;
    script_.reset();
    root_.reset();
  }
  // Tests that switch App_Build call this again so that the layout is loaded for the new form. The
  // assignment destroys the earlier window once the new one stands, so a grid pointer taken before
  // the call must not be used after it. The list is filled afresh too, with the same marks.
  void NewWindow() {
    w_ = std::make_unique<FrmDRG>();
    w_->CmbFind[0]->addItems({QStringLiteral("2008년")});
    for (int m = 1; m <= 12; ++m) w_->CmbFind[1]->addItem(QStringLiteral("%1월").arg(m, 2, 10, QLatin1Char('0')));
    // Index 2 is the third entry, 03월; with 2008년 as the year this makes the 200803 seen in the
    // file names and claim numbers.
    w_->CmbFind[1]->setCurrentIndex(2);
    w_->CmbFind[2]->addItems({QStringLiteral("0.일반청구"), QStringLiteral("1.보완청구")});
    w_->CmbFind[3]->addItems({QStringLiteral("0.디스켓청구"), QStringLiteral("1.EDI청구")});
    // EDI is the starting choice; the diskette tests set index 0 themselves before they make a
    // claim.
    w_->CmbFind[3]->setCurrentIndex(1);
    w_->CmbFind[4]->addItems({QStringLiteral("0.건강보험"), QStringLiteral("1.보훈국비")});
    Drg_LoadLayout(Drg_BuildForm(), QStringLiteral("2008"));
    // eight stays, rows 3 and 7 marked
    Spread* l = w_->SpList;
    l->SetMaxRows(8);
    // Rows start unpriced and with chart numbers 901 to 908; rows 3 and 7 get their own chart
    // numbers below but keep the names 환자3 and 환자7, which is why a message about row 3 says 환자3
    // and not the patient cell's text.
    for (int r = 1; r <= 8; ++r) {
      l->SetText(r, DrgCol_InsurerLabel, QStringLiteral("4공단"));
      l->SetText(r, DrgCol_Name, QStringLiteral("환자%1").arg(r));
      l->SetText(r, DrgCol_Institution, QStringLiteral("12345678"));
      l->SetText(r, DrgCol_ChartNo, QStringLiteral("90%1").arg(r));
      l->SetText(r, DrgCol_LoadRow, QString::number(r));
    }
    const auto put = [l](int r, std::initializer_list<std::pair<int, const char*>> cells) {
      for (const auto& [c, t] : cells) l->SetText(r, c, QString::fromUtf8(t));
    };
    // Several cells are chosen for an edge. The special code stands twice, in lower and upper
    // case, and must give one detail line. The approach letters leave a gap between them, yet are
    // expected side by side as BL. One image code stands in the third column, to show that blank
    // cells take no number.
    put(3, {{DrgCol_InsurerSymbol, "J1"}, {DrgCol_CardNo, "C1"}, {DrgCol_Insured, "피보험자"}, {DrgCol_Patient, "가나다"},
            {DrgCol_Jumin, "7001011234567"}, {DrgCol_Dis1, "K358"}, {DrgCol_Dis1 + 1, "K650"}, {DrgCol_Proc1, "Q2860"},
            {DrgCol_Proc1 + 1, "Q3017"}, {DrgCol_Test1, "B1010"}, {DrgCol_Image1 + 2, "G2101"}, {DrgCol_Approach1, "B"},
            {DrgCol_Approach1 + 2, "L"}, {DrgCol_Route, "12"}, {DrgCol_Dept, "01"}, {DrgCol_Special1, "f004"},
            {DrgCol_Special2, "F004"}, {DrgCol_AdmitDate, "20080303"}, {DrgCol_Days, "005"}, {DrgCol_Period, "005"},
            {DrgCol_Result, "5"}, {DrgCol_Total, "0000058600"}, {DrgCol_Share, "0000010590"}, {DrgCol_Claimed, "0000048010"},
            {DrgCol_DrgNo, "15710"}, {DrgCol_FeeForService, "0000001200"}, {DrgCol_ChartNo, "1001"},
            {DrgCol_VisitKind, "2"}, {DrgCol_Support, "10590"}});
    // The plain counterpart of row 3: no procedures, no support, and a DRG number of four digits,
    // which shows how the forms differ in padding. The injury letter is lower case here and
    // expected as A in the claim.
    put(7, {{DrgCol_Patient, "라마바"}, {DrgCol_Jumin, "8001012234567"}, {DrgCol_Dis1, "O829"}, {DrgCol_Injury, "a"},
            {DrgCol_AdmitDate, "20080310"}, {DrgCol_Days, "003"}, {DrgCol_Period, "003"}, {DrgCol_Result, "1"},
            {DrgCol_Total, "0000100000"}, {DrgCol_Share, "0000017000"}, {DrgCol_Claimed, "0000083000"},
            {DrgCol_DrgNo, "1234"}, {DrgCol_ChartNo, "1002"}, {DrgCol_VisitKind, "1"}, {DrgCol_Support, "0"}});
    // Row 5 stays unmarked but has cells that would produce detail lines, so a claim that failed
    // to look at the marks would show extra lines.
    put(5, {{DrgCol_Special1, "V193"}, {DrgCol_Proc1, "Q1111"}});
    // The mark that ColorRow sets is what puts a stay into the claim; taking it off again, as the
    // diskette test does, takes the stay out.
    w_->ColorRow(3, true);
    w_->ColorRow(7, true);
    // loaded specific details: of row 3, of row 5 (not marked) and of row 7
    Spread* t = w_->tmpEdiMemo;
    // The last column is the list row a detail line belongs to, matching the load row set above;
    // the line for row 5 must therefore stay out of the claim as its stay does.
    const QStringList memo[] = {{"1", "", "MT998", "입원중 외출", "1", "3"}, {"1", "", "MT998", "안 씀", "2", "5"},
                                {"1", "", "MX999", "기타", "3", "7"}};
    t->SetMaxRows(3);
    for (int r = 0; r < 3; ++r)
      for (int c = 0; c < 6; ++c) t->SetText(r + 1, c + 1, memo[r][c]);
  }
  // Reads a claim file as raw bytes, because the field positions in the tests are byte offsets in
  // CP949. It also checks that each line ends in CR LF and returns the lines without it. A file
  // that cannot be opened is reported as a failure and comes back as an empty list.
  QList<QByteArray> Lines(const QString& name) {
    QFile f(root_->Local(kFolder + QStringLiteral("\\") + name));
    EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
    QList<QByteArray> lines = f.readAll().split('\n');
    // Text that ends in a line break splits into one empty piece more than it has lines; a last
    // line without its break would show up here.
    EXPECT_TRUE(lines.back().isEmpty());
    lines.removeLast();
    for (QByteArray& l : lines) {
      EXPECT_TRUE(l.endsWith('\r'));
      l.chop(1);
    }
    return lines;
  }
  // Starts a new script with no answers queued and no messages recorded, so later checks see what
  // follows alone. The reset is a step of its own because a plain assignment would construct the
  // new script first and destroy the old one after it.
  void Rescript() {
    script_.reset();
    script_ = std::make_unique<Dialog_Script>();
  }

  // Declared in this order so that, without TearDown, destruction would still run window, script,
  // folder: members are destroyed in reverse.
  std::unique_ptr<TempRoot> root_;
  std::unique_ptr<Dialog_Script> script_;
  std::unique_ptr<FrmDRG> w_;
};

TEST_F(DrgClaim, EdiClaimOfForm066) {
  // The first answer is not a number and the second is one above the highest allowed, 999; 7 is
  // the first acceptable one, hence three dialogs in all.
  script_->Input(QStringLiteral("abc")).Input(QStringLiteral("1000")).Input(QStringLiteral("7"));
  ASSERT_EQ(w_->Askin_066(), DrgClaimResult::Written);
  // a proposal of the month's next number, asked again until a number from 1 to 999
  ASSERT_EQ(script_->Shown().size(), 3u);
  EXPECT_EQ(script_->Shown()[0].text, QStringLiteral("청구번호를 입력하세요.\r\n청구번호는 1~999까지 입력가능합니다. "));
  EXPECT_EQ(script_->Shown()[0].title, QStringLiteral("청구번호입력"));
  EXPECT_EQ(Drg_ClaimNo, QStringLiteral("7"));
  // Claim month, the letter D and the claim number in three digits. The file names use the same
  // parts differently: month 200803, number 007, then 0 and the record's name.
  const QByteArray id = "200803D007";

  const QList<QByteArray> h = Lines(QStringLiteral("2008030070H010"));
  ASSERT_EQ(h.size(), 1);
  // The sums run over the two marked stays: 2 statements, total 158,600, share 27,590, claimed
  // 131,010, support 10,590. The support sum is the twelve bytes at offset 95, the field that form
  // 065 does not have.
  EXPECT_EQ(h[0], "066066" + id + "H010" + "12345678" + "14  1 1" + "200803" + N("2", 6) + N("158600", 12) +
                      N("27590", 12) + N("0", 12) + N("131010", 12) + N("10590", 12) + QByteArray(3 * 12 + 6 + 4 + 8 + 12, '0') +
                      "20080405" + X("이청구", 20) + X("김원장", 20) + X("7001011234567", 13) + X("APPROVAL", 35) + X("12", 5) +
                      QByteArray(1750, ' '));
  EXPECT_EQ(h[0].size(), 2024);

  const QList<QByteArray> d1 = Lines(QStringLiteral("2008030070D020.1"));
  ASSERT_EQ(d1.size(), 2);
  // Row 3 field by field. The H at offset 39 marks the stay with support, and the support amount
  // of 10,590 stands at offset 188, directly before the fee-for-service 1,200 at 198. These two
  // offsets are where form 065 departs from this one.
  EXPECT_EQ(d1[0], id + "00001" + "D020" + "12345678" + X("J1", 11) + " " + "H" + " " + X("", 7) + "00000" + "  " +
                       X("피보험자", 20) + X("C1", 20) + X("가나다", 20) + X("7001011234567", 13) + "1" + "005" + "005" +
                       "12" + X("15710", 6) + X("BL", 5) + "0000058600" + "0000010590" + N("", 10) + "0000048010" +
                       N("10590", 10) + N("1200", 10) + QByteArray(60, '0'));
  EXPECT_EQ(d1[1].size(), 268);
  // Statements are numbered among the marked stays, not by list row: row 7 is the second marked
  // stay and becomes 00002.
  EXPECT_EQ(d1[1].mid(10, 5), "00002");
  EXPECT_EQ(d1[1].mid(39, 1), " ");  // support kind of a plain stay

  const QList<QByteArray> d2 = Lines(QStringLiteral("2008030070D020.2"));
  ASSERT_EQ(d2.size(), 2);
  // The codes are five bytes wide, so K358 gets a space. The first code is followed by the
  // admission date and department; the second comes after them, with the rest of the line blank.
  EXPECT_EQ(d2[0], id + "00001" + "K358 " + "20080303" + "01" + "K650 " + QByteArray(45, ' '));

  // numbering over the non-blank cells, the category by column; row 7 has none
  EXPECT_EQ(Lines(QStringLiteral("2008030070D020.3")),
            (QList<QByteArray>{id + "00001" + "08" + "0001" + "Q2860    ", id + "00001" + "08" + "0002" + "Q3017    ",
                               id + "00001" + "09" + "0003" + "B1010    ", id + "00001" + "10" + "0004" + "G2101    "}));

  // special codes 1 and 2 alike give one MT002; the memo on the admission date as MT006; the loaded
  // lines of marked stays; the unmarked row's line and the memos outside the stay are left out
  EXPECT_EQ(Lines(QStringLiteral("2008030070D020.4")),
            (QList<QByteArray>{id + "00001" + "1" + "0000" + "MT002" + X("F004", 700),
                               id + "00001" + "1" + "0000" + "MT006" + X("03/12", 700),
                               id + "00001" + "1" + "0000" + "MT998" + X("입원중 외출", 700),
                               id + "00002" + "1" + "0000" + "MT001" + X("A", 700),
                               id + "00002" + "1" + "0000" + "MX999" + X("기타", 700)}));

  // the cover sheet and the summary
  EXPECT_EQ(w_->SpPrint066->GetText(2, 15), QStringLiteral("(2008년 03월분)"));
  // The sheet's amounts have thousands separators and a closing space, unlike the zero-padded file
  // fields and the plain digits in SpHead.
  EXPECT_EQ(w_->SpPrint066->GetText(10, 12), QStringLiteral("158,600 "));
  EXPECT_EQ(w_->SpPrint066->GetText(18, 20), QStringLiteral("10,590 "));
  EXPECT_EQ(w_->SpPrint066->GetText(18, 24), QStringLiteral("131,010 "));
  EXPECT_EQ(w_->SpPrint066->GetText(7, 12), QStringLiteral("700101-1234567"));
  EXPECT_EQ(w_->SpPrint066->GetText(33, 17), QStringLiteral("1"));
  EXPECT_EQ(w_->SpPrint066->GetText(38, 18), QStringLiteral("이청구"));
  EXPECT_EQ(w_->SpPrint066->GetText(6, 12), QStringLiteral("김원장"));
  EXPECT_EQ(w_->SpHead->GetText(11, 3), QStringLiteral("2"));
  EXPECT_EQ(w_->SpHead->GetText(17, 3), QStringLiteral("10590"));

  // the month's next number is proposed; Cancel writes nothing
  Rescript();
  script_->Cancel();
  // Removed so that its absence after the cancelled run proves that nothing was written; left in
  // place, the file from the first claim would hide a rewrite.
  QFile::remove(root_->Local(kFolder + QStringLiteral("\\2008030070D020.1")));
  EXPECT_EQ(w_->Askin_066(), DrgClaimResult::Cancelled);
  EXPECT_FALSE(QFile::exists(root_->Local(kFolder + QStringLiteral("\\2008030070D020.1"))));
  // The header file of claim 7 is still in the folder and the cancelled run used up no number, so
  // the next one is 8.
  EXPECT_EQ(Drg_NextClaimNo(QStringLiteral("200803")), QStringLiteral("8"));
}

TEST_F(DrgClaim, EdiClaimOfForm065AndNoNumberPastTheLast) {
  // The build has to change before the window is made anew, since NewWindow loads the layout that
  // belongs to the current build's form.
  App_Build = AppBuild::Qel_RER3_200803;
  NewWindow();
  // A header file that carries number 999, the last one allowed, so no higher number is left for
  // the month. The claim must still be possible with a free number typed by hand, here 12.
  ASSERT_TRUE(DrgMaster_WriteLines(kFolder + QStringLiteral("\\2008039990H010"), {QStringLiteral("x")}));
  script_->Input(QStringLiteral("12"));
  // The method's name says 063, but the records it writes begin with 065065.
  ASSERT_EQ(w_->Askin_063(), DrgClaimResult::Written);
  const QList<QByteArray> h = Lines(QStringLiteral("2008030120H010"));
  ASSERT_EQ(h.size(), 1);
  // 2024 bytes in form 066 less the twelve of the support sum. All that follows that field moves
  // forward by twelve, so the claim date is at offset 161 instead of 173.
  EXPECT_EQ(h[0].size(), 2012);
  EXPECT_TRUE(h[0].startsWith("065065200803D012H010"));
  EXPECT_EQ(h[0].mid(95, 12), N("0", 12));  // no support sum
  EXPECT_EQ(h[0].mid(161, 8), "20080405");
  const QList<QByteArray> d1 = Lines(QStringLiteral("2008030120D020.1"));
  ASSERT_EQ(d1.size(), 2);
  // Ten bytes shorter than the 268 of form 066, which has the support amount at offset 188; here
  // the fee-for-service total stands at that offset.
  EXPECT_EQ(d1[0].size(), 258);
  EXPECT_EQ(d1[0].mid(39, 1), " ");              // no support kind
  EXPECT_EQ(d1[0].mid(188, 10), N("1200", 10));  // field 27: the fee-for-service total
  EXPECT_EQ(w_->SpPrint062->GetText(10, 13), QStringLiteral("158,600 "));
  EXPECT_EQ(w_->SpPrint062->GetText(10, 23), QStringLiteral("131,010 "));
  EXPECT_TRUE(w_->SpHead->GetText(17, 3).isEmpty());
}

// Goes through the diskette form in one run: the line layout, refusal when nothing can be claimed,
// the split at 2000 lines and refusal for hospitals. The steps build on each other, since the
// list, the marks and the files left by one are used by the next.
TEST_F(DrgClaim, DiskettesSplitHeaderOnlyAndHospitals) {
  w_->CmbFind[3]->setCurrentIndex(0);
  // No answer is scripted: a diskette claim asks for no claim number, and its file name has the
  // month but no number.
  ASSERT_EQ(w_->Askin_066(), DrgClaimResult::Written);
  QList<QByteArray> f0 = Lines(QStringLiteral("2008030.BD0"));
  // The header, the statement of row 3 with its three details (MT002, MT006, MT998), then the
  // statement of row 7 with its two (MT001, MX999): 8 lines. Statements therefore sit at index 1
  // and 5.
  ASSERT_EQ(f0.size(), 1 + 1 + 3 + 1 + 2);
  EXPECT_EQ(f0[0].size(), 298);
  EXPECT_EQ(f0[0].mid(36, 2), "B1");
  EXPECT_EQ(f0[0].mid(220, 10), N("10590", 10));
  EXPECT_EQ(f0[1].size(), 498);
  EXPECT_EQ(f0[1].mid(8, 10), "00001001" "02");
  EXPECT_EQ(f0[5].mid(8, 8), "00002001");
  EXPECT_EQ(f0[5].mid(359, 6), "001234");  // the DRG number as a number in form 066
  EXPECT_EQ(f0[1].mid(395, 1), "H");       // the support kind
  EXPECT_EQ(f0[1].mid(440, 10), N("10590", 10));
  EXPECT_EQ(f0[2], "12345678" "00001" "002" "  " "1" "0000" "MT002" + X("F004", 700));
  EXPECT_EQ(f0[7].mid(13, 3), "003");

  // no marked stay, or none priced: no claim of empty statements is written, the earlier file stays
  w_->ColorRow(7, false);
  const QString total3 = w_->SpList->GetText(3, DrgCol_Total);
  // Row 3 is now the one marked stay and has a total of 0. The refusal names it with its chart
  // number, its stay and the reason; the five days from 3 March are counted with the first, so the
  // stay ends on 7 March.
  w_->SpList->SetText(3, DrgCol_Total, QStringLiteral("0000000000"));
  EXPECT_EQ(w_->Askin_066(), DrgClaimResult::Refused);
  EXPECT_TRUE(w_->ClaimMessage.startsWith(QStringLiteral("진료비가 계산된 분류완료 입원이 없어 청구파일을 만들지 않았습니다.")) &&
              w_->ClaimMessage.contains(QStringLiteral("청구파일에 넣지 않은 분류완료 입원 1건:\r\n챠트번호 1001 환자3 "
                                                       "2008-03-03~2008-03-07: 진료비가 계산되지 않아 총진료비가 0원입니다 (DRG번호 15710)")))
      << w_->ClaimMessage.toStdString();
  w_->ColorRow(3, false);
  EXPECT_EQ(w_->Askin_066(), DrgClaimResult::Refused);
  // Still the 8 lines of the first claim: both refusals came before the file was opened for
  // writing.
  EXPECT_EQ(Lines(QStringLiteral("2008030.BD0")).size(), 8);
  w_->SpList->SetText(3, DrgCol_Total, total3);

  // more than 2000 lines: file 1 goes on without a header, and an old file 2 is gone
  ASSERT_TRUE(DrgMaster_WriteLines(kFolder + QStringLiteral("\\2008030.BD2"), {QStringLiteral("old")}));
  // With 2100 marked stays the claim has to go over one file. The added rows have nothing but a
  // total, so they give one statement line each and no details.
  Spread* l = w_->SpList;
  l->SetMaxRows(2100);
  // every stay priced (one priced 0 would be left out of the claim)
  for (int r = 1; r <= 2100; ++r) {
    // Val of an empty cell is 0, so this catches the new rows and the unpriced ones of the
    // fixture, while rows 3 and 7 keep their own totals.
    if (Val(l->GetText(r, DrgCol_Total)) == 0) l->SetText(r, DrgCol_Total, QStringLiteral("0000001000"));
    w_->ColorRow(r, true);
  }
  // Without loaded details the expected number of lines depends on the list's cells and the memo
  // database alone.
  w_->tmpEdiMemo->SetMaxRows(0);
  ASSERT_EQ(w_->Askin_066(), DrgClaimResult::Written);
  EXPECT_EQ(Lines(QStringLiteral("2008030.BD0")).size(), 2000);
  const QList<QByteArray> f1 = Lines(QStringLiteral("2008030.BD1"));
  // the header, 2100 statements and the details of rows 3 (two), 5 (one) and 7 (one)
  EXPECT_EQ(f1.size(), 1 + 2100 + 2 + 1 + 1 - 2000);
  EXPECT_FALSE(QFile::exists(root_->Local(kFolder + QStringLiteral("\\2008030.BD2"))));
  // The claim filled two files, .BD0 and .BD1; the EDI claim showed 1 in this cell.
  EXPECT_EQ(w_->SpPrint066->GetText(33, 17), QStringLiteral("2"));

  // hospitals are refused with the message, nothing written
  Hosp_Kind = true;
  // Removed first, so that a file found after the refusal could only have been written by the
  // refused call.
  QFile::remove(root_->Local(kFolder + QStringLiteral("\\2008030.BD0")));
  Rescript();
  EXPECT_EQ(w_->Askin_066(), DrgClaimResult::Refused);
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("병원급은 디스켓청구 청구서식 062, 063버젼을 지원하지 않습니다.")});
  EXPECT_FALSE(QFile::exists(root_->Local(kFolder + QStringLiteral("\\2008030.BD0"))));
}

TEST_F(DrgClaim, DisketteOfForm065) {
  App_Build = AppBuild::Qel_RER3_200803;
  NewWindow();
  w_->CmbFind[3]->setCurrentIndex(0);
  ASSERT_EQ(w_->Askin_063(), DrgClaimResult::Written);
  const QList<QByteArray> f0 = Lines(QStringLiteral("2008030.BD0"));
  // The header is as long as in form 066; the statement line is 100 bytes shorter, 398 against
  // 498.
  EXPECT_EQ(f0[0].size(), 298);
  EXPECT_EQ(f0[0].mid(36, 2), "A9");
  EXPECT_EQ(f0[1].size(), 398);
  // field 62 of the statement line: the DRG number as text ("1234" and two spaces)
  EXPECT_EQ(f0[5].mid(359, 6), "1234  ");
}

// SaveCommand saves the master file first and makes the claim after it, so each way the claim can
// end leaves the master saved. The test goes through the claim's outcomes in turn and checks that
// the message names what was and was not done.
TEST_F(DrgClaim, SaveCommandTellsWhatHappened) {
  HookTable t = DrgProgram_Hooks();
  // the claim number cancelled: the master file is saved, the claim files are not, no "저장완료"
  script_->Cancel();
  w_->SaveCommand();
  EXPECT_TRUE(QFile::exists(root_->Local(kFolder + QStringLiteral("\\200803.bd0"))));
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("마스터파일은 저장되었습니다.")));
  // The numbered copy is named by the month as 0803 and the claim number in four digits; a
  // cancelled number must not leave a copy under 0000.
  EXPECT_FALSE(QFile::exists(root_->Local(kFolder + QStringLiteral("\\08030000.bd0"))));
  // written: the numbered copy and the message
  Rescript();
  script_->Input(QStringLiteral("3"));
  w_->SaveCommand();
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("저장완료        ")});
  EXPECT_TRUE(QFile::exists(root_->Local(kFolder + QStringLiteral("\\08030003.bd0"))));
  // the numbered copy cannot be made (a folder holds its name): told with the name, no "저장완료"
  root_->WriteFile(kFolder + QStringLiteral("\\08030004.bd0\\held.txt"), "x");
  // Writing a file below 08030004.bd0 makes that name a folder, so the copy for claim number 4
  // cannot be created there.
  Rescript();
  script_->Input(QStringLiteral("4"));
  w_->SaveCommand();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("사본을 만들지 못했습니다")) &&
              script_->Messages()[0].contains(QStringLiteral("08030004.bd0")))
      << script_->Messages()[0].toStdString();
  // completed stays none of which is priced: no claim is written, no claim number asked
  for (int r = 1; r <= w_->SpList->MaxRows(); ++r) w_->SpList->SetText(r, DrgCol_Total, QStringLiteral("0000000000"));
  // The names in the folder before the save. The master file is saved once more under its existing
  // name, so an unchanged list shows that no claim file and no numbered copy was added; the
  // comparison does not look at contents.
  const QStringList before = QDir(root_->Local(kFolder)).entryList(QDir::Files, QDir::Name);
  Rescript();
  w_->SaveCommand();
  ASSERT_EQ(script_->Messages().size(), 1);
  EXPECT_TRUE(script_->Messages()[0].startsWith(QStringLiteral("진료비가 계산된 분류완료 입원이 없어 청구파일을 만들지 않았습니다.")))
      << script_->Messages()[0].toStdString();
  EXPECT_TRUE(script_->Messages()[0].contains(QStringLiteral("마스터파일은 저장되었습니다.")));
  EXPECT_EQ(QDir(root_->Local(kFolder)).entryList(QDir::Files, QDir::Name), before);
  // an empty list has nothing to save
  w_->SpList->SetMaxRows(0);
  Rescript();
  w_->SaveCommand();
  EXPECT_EQ(script_->Messages(), QStringList{QStringLiteral("저장할 자료가 없습니다.")});
  t.Clear();
}

// The ruled box around a printed text: the nearest lines of the page on its four sides (an open side
// stays infinite).
QRectF DrgSheet_BoxOf(const PageDocument& doc, const PrintStep& t) {
  // Starting from infinity lets the caller tell a side without a line from one that is far away.
  const double inf = std::numeric_limits<double>::infinity();
  double left = -inf, right = inf, top = -inf, bottom = inf;
  // One unit inside the text's origin, so that text placed exactly on a ruled line is counted to
  // the box right of or below that line.
  const double px = t.x + 1, py = t.y + 1;
  for (const PrintStep& l : doc.Steps()) {
    if (l.kind != PrintStep::Line) continue;
    // Vertical lines count when they pass the point's height, horizontal ones when they pass its
    // x. Lines may be drawn in either direction, hence the min and max; a slanted line bounds
    // nothing.
    if (l.x == l.x2 && std::min(l.y, l.y2) <= py && std::max(l.y, l.y2) >= py) {
      if (l.x <= px) left = std::max(left, l.x);
      else right = std::min(right, l.x);
    } else if (l.y == l.y2 && std::min(l.x, l.x2) <= px && std::max(l.x, l.x2) >= px) {
      if (l.y <= py) top = std::max(top, l.y);
      else bottom = std::min(bottom, l.y);
    }
  }
  // QRectF keeps a width and height, not the far corner. With an open left or top side, right() or
  // bottom() is worked out from infinities and may be NaN, so callers test with isfinite instead
  // of comparing with infinity.
  return QRectF(QPointF(left, top), QPointF(right, bottom));
}

// The sheet ruled into boxes as the medical-aid sheet is: every caption and value in a closed box
// that holds it whole; a head of two lines has both lines in one box, and its values below in the
// same column; the earlier edition's upper-limit head over its two parts.
TEST_F(DrgClaim, CoverSheetIsRuledWithEachHeadOverItsColumn) {
  script_->Input(QStringLiteral("1"));
  ASSERT_EQ(w_->Askin_066(), DrgClaimResult::Written);
  // Taken from the filled grid, because this value is then looked up as a printed text under its
  // caption.
  const QString count = w_->SpPrint066->GetText(10, 8);
  // Puts the texts of a sheet into their boxes, then compares the pairs given. It returns nothing,
  // as the ASSERT macros require, and a failed ASSERT leaves the lambda alone: the test goes on
  // with the next sheet.
  const auto check = [](const PageDocument& doc, const std::vector<std::pair<QString, QString>>& columns) {
    std::map<QString, QRectF> boxes;
    int texts = 0;
    for (const PrintStep& t : doc.Texts()) {
      // the notes under the form stand free
      static const QRegularExpression note(QStringLiteral("^(주 :|[1-4]\\.)"));
      if (t.text.trimmed().isEmpty() || note.match(t.text).hasMatch()) continue;
      ++texts;
      const QRectF b = DrgSheet_BoxOf(doc, t);
      SCOPED_TRACE(t.text.toStdString());
      ASSERT_TRUE(std::isfinite(b.left()) && std::isfinite(b.right()) && std::isfinite(b.top()) && std::isfinite(b.bottom()));
      // The width is measured at the size really printed, the font's size times the step's scale;
      // one unit is allowed for rounding.
      PrintFont f = t.font;
      f.size *= t.scale;
      EXPECT_LE(t.x + Text_WidthTwips(f, t.text), b.right() + 1);
      // emplace keeps the first box when a text is printed twice, so a pair in the columns refers
      // to the first place its text appears.
      boxes.emplace(t.text, b);
    }
    // A sheet with few or no texts would pass the loop above without checking anything; this lower
    // bound prevents that.
    EXPECT_GT(texts, 60);
    for (const auto& [head, below] : columns) {
      SCOPED_TRACE((head + " / " + below).toStdString());
      // Looked up before the indexing below, since operator[] on a missing text would insert an
      // empty box and compare that.
      ASSERT_TRUE(boxes.count(head) && boxes.count(below));
      const QRectF h = boxes[head], b = boxes[below];
      // An equal left edge means the same column. The tops may be equal as well: that is the case
      // of a caption in two lines that share one box.
      EXPECT_DOUBLE_EQ(h.left(), b.left());
      EXPECT_LE(h.top(), b.top());
    }
  };
  check(w_->CoverSheetDocument(false), {{"⑫요양급여", "비용총액"},
                                        {"⑬본인일부", "부담금"},
                                        {"⑮차등수가", "청구액"},
                                        {"본인부담상한액", "초과금총액"},
                                        {"⑫요양급여", "158,600 "},
                                        {"⑪건수", count},
                                        {"①기  호", "⑤소재지"},
                                        {"지원금", "10,590 "},
                                        {"⑭청구액", "131,010 "}});
  App_Build = AppBuild::Qel_RER3_200803;
  NewWindow();
  ASSERT_TRUE(DrgMaster_WriteLines(kFolder + QStringLiteral("\\2008039990H010"), {QStringLiteral("x")}));
  script_->Input(QStringLiteral("12"));
  ASSERT_EQ(w_->Askin_063(), DrgClaimResult::Written);
  // The argument is false as before; the sheet differs because the build was switched and the
  // window made anew.
  const PageDocument earlier = w_->CoverSheetDocument(false);
  check(earlier, {{"⑫요양급여비용", "158,600 "}, {"⑭청구액", "131,010 "}, {"본인부담상한액", "총  액"}});
  // its wider amount table prints a little smaller, every text apart
  EXPECT_EQ(Print_Problems(earlier, 7.5).toStdString(), "");
}

TEST_F(DrgClaim, CoverSheetsPrintAsPageDocuments) {
  // All texts of a sheet in one string. The bar between them keeps the end of one text and the
  // start of the next from matching a caption together.
  const auto texts = [](const PageDocument& doc) {
    QStringList t;
    for (const PrintStep& s : doc.Steps())
      if (!s.text.isEmpty()) t << s.text;
    return t.join('|');
  };
  // before any claim the form's captions alone
  QString printed = texts(w_->CoverSheetDocument(false));
  for (const char* caption : {"요양급여비용심사청구서", "⑪건수", "지원금", "D R G", "□건강보험심사평가원장 귀하", "주 :"})
    EXPECT_TRUE(printed.contains(QString::fromUtf8(caption))) << caption;
  script_->Input(QStringLiteral("1"));
  ASSERT_EQ(w_->Askin_066(), DrgClaimResult::Written);
  const PageDocument sheet = w_->CoverSheetDocument(false);
  printed = texts(sheet);
  EXPECT_TRUE(printed.contains(QStringLiteral("(2008년 03월분)")));
  EXPECT_TRUE(printed.contains(QStringLiteral("158,600 ")));
  // on paper: at the reading size of the other claim sheets, inside the margins of 0.5 cm and 2 cm
  EXPECT_EQ(Print_Problems(sheet, 8).toStdString(), "");
  // Starts above any real position, so the loop finds the outermost texts; ruled lines are left
  // out of it.
  double left = 1e9, top = 1e9;
  for (const PrintStep& s : sheet.Steps())
    if (s.kind == PrintStep::Text) left = std::min(left, s.x), top = std::min(top, s.y);
  // Positions are in twips, 567 to a centimetre: 283.5 is 0.5 cm and 1134 is 2 cm. The upper bound
  // on the left edge also catches a sheet pushed too far in.
  EXPECT_GE(left, 283.5);
  EXPECT_LT(left, 283.5 + 200);
  EXPECT_GE(top, 1134);
  EXPECT_EQ(sheet.PageCount(), 1);
  // read back from the printed file: the institution's boxes each with their value, apart
  if (!QStandardPaths::findExecutable("pdftotext").isEmpty()) {
    // Reading the PDF back needs the pdftotext program; where it is not installed this part is
    // passed over and the checks above stand alone.
    const QString pdf = root_->Local(QStringLiteral("c:\\qel\\print\\cover.pdf"));
    QString err;
    ASSERT_TRUE(Print_ToPdf(sheet, pdf, &err)) << err.toStdString();
    const QString text = Pdf_Text(pdf);
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("요양급여비용심사청구서")))) << text.toStdString();
    EXPECT_TRUE(text.contains(QRegularExpression(QStringLiteral("①기\\s*호\\s+12345678\\s+②명칭")))) << text.toStdString();
  }
  // the older edition: its own numbering, no support column
  printed = texts(w_->CoverSheetDocument(true));
  EXPECT_TRUE(printed.contains(QStringLiteral("⑩건수")));
  EXPECT_FALSE(printed.contains(QStringLiteral("지원금")));
  EXPECT_FALSE(printed.contains(QStringLiteral("158,600")));
  // the button prints the sheet; a printer that refuses the job is told with its reason, both sheets
  HookTable t = DrgProgram_Hooks();
  // Takes the place of the printer from here on: it counts the jobs and can be told to refuse them
  // with a given reason.
  Print_Recorder rec;
  Rescript();
  QTest::mouseClick(w_->CmdHeadPrint, Qt::LeftButton);
  EXPECT_EQ(rec.Jobs().size(), 1u);
  EXPECT_TRUE(script_->Messages().isEmpty());
  rec.FailWith(QStringLiteral("용지가 없습니다."));
  QTest::mouseClick(w_->CmdHeadPrint, Qt::LeftButton);
  QTest::mouseClick(w_->CmdHeadPrint, Qt::RightButton);
  // One message from the left click and one from the right, each with the printer's own reason on
  // its second line.
  EXPECT_EQ(script_->Messages(), QStringList(2, QStringLiteral("청구서를 출력하지 못했습니다.\r\n용지가 없습니다.")));
  t.Clear();
}

// SumHead alone, with no claim made: it must reach the same sums from the list as the claim does,
// write them as plain digits and clear the column of the other insurance kind.
TEST_F(DrgClaim, SummaryAfterOpeningAMasterFile) {
  w_->SpList->SetText(3, DrgCol_FeeTotal, QStringLiteral("5"));
  // The choice decides the column: index 0 fills column 3, as in the EDI test, and index 1 fills
  // column 4. The planted text in column 3 must be gone afterwards, while the institution's own
  // lines stay in column 3.
  w_->CmbFind[4]->setCurrentIndex(1);
  w_->SpHead->SetMaxCols(4);
  w_->SpHead->SetText(11, 3, QStringLiteral("old"));
  w_->SumHead();
  Spread* h = w_->SpHead;
  EXPECT_EQ(h->GetText(11, 4), QStringLiteral("2"));
  EXPECT_EQ(h->GetText(12, 4), QStringLiteral("158600"));
  EXPECT_EQ(h->GetText(14, 4), QStringLiteral("131010"));
  EXPECT_EQ(h->GetText(15, 4), QStringLiteral("5"));
  EXPECT_EQ(h->GetText(17, 4), QStringLiteral("10590"));
  EXPECT_TRUE(h->GetText(11, 3).isEmpty());
  EXPECT_EQ(h->GetText(6, 3), QStringLiteral("이청구"));
  EXPECT_EQ(h->GetText(7, 3), QStringLiteral("김원장"));
  EXPECT_EQ(h->GetText(5, 3), QStringLiteral("2008년 03월"));
}

TEST_F(DrgClaim, EdiClientStartsFromADriveLetterOnly) {
  auto sim = std::make_unique<EdiClientSim>();
  // The pointer is taken before ownership moves to Edi_SetClient. It is valid until another client
  // is set, which TearDown does.
  EdiClientSim* s = sim.get();
  Edi_SetClient(std::move(sim));
  ASSERT_TRUE(EdiClient_SimInstall(QStringLiteral("c:\\ktedi\\tr\\gen_in")));
  // A network path, a digit as the drive, no setting and a relative path: none begins with a drive
  // letter, so nothing may be started.
  for (const QString& bad : {QStringLiteral("\\\\host\\edi"), QStringLiteral("1:\\edi"), QStringLiteral(""), QStringLiteral("..\\c")}) {
    Setup_Ary(268) = bad;
    w_->StartEdiClient();
  }
  EXPECT_TRUE(s->started.isEmpty());
  Setup_Ary(268) = QStringLiteral("c:\\ktedi\\doc");
  w_->StartEdiClient();
  EXPECT_EQ(s->started, QStringList{QStringLiteral("KTWEBEDI.exe")});
  QFile::remove(root_->Local(QStringLiteral("c:\\ktedi\\ui\\bin\\KTWEBEDI.exe")));
  w_->StartEdiClient();
  EXPECT_EQ(s->started.last(), QStringLiteral("sendui.exe 1"));
  // neither there: told with both paths, nothing started
  QFile::remove(root_->Local(QStringLiteral("c:\\ktedi\\ui\\bin\\sendui.exe")));
  {
    // A script of its own inside the fixture's one, so that the count of messages covers this one
    // start.
    Dialog_Script told;
    w_->StartEdiClient();
    ASSERT_EQ(told.Messages().size(), 1);
    EXPECT_TRUE(told.Messages()[0].startsWith(QStringLiteral("EDI 전송 프로그램이 없습니다."))) << told.Messages()[0].toStdString();
    EXPECT_TRUE(told.Messages()[0].contains(QStringLiteral("c:\\ktedi\\ui\\bin\\sendui.exe"), Qt::CaseInsensitive)) << told.Messages()[0].toStdString();
  }
  EXPECT_EQ(s->started.size(), 2);
  // Puts back the two programs removed above; the starts through the hook below need them.
  ASSERT_TRUE(EdiClient_SimInstall(QStringLiteral("c:\\ktedi\\tr\\gen_in")));

  // the tool command runs the claim-month preparation first: the layout follows the year chosen now
  HookTable t = DrgProgram_Hooks();
  w_->CmbFind[0]->addItem(QStringLiteral("2002년"));
  w_->CmbFind[0]->setCurrentIndex(1);
  Drg_Hooks.Edi(w_.get());
  // 2002 gives a record width of 196 and 2008 gives 214, so the width shows which year's layout is
  // loaded. Choosing the year does not load it; the hook does, before it starts the client.
  EXPECT_EQ(Drg_LayoutWidth(DrgLay_Grouper), 196);
  EXPECT_EQ(s->started.size(), 3);
  w_->CmbFind[0]->setCurrentIndex(0);
  Drg_Hooks.Edi(w_.get());
  EXPECT_EQ(Drg_LayoutWidth(DrgLay_Grouper), 214);
  t.Clear();
}

TEST_F(DrgClaim, NameOrderAndStatementNumbers) {
  Spread* l = w_->SpList;
  // Going through zero rows empties the fixture's stays; setting 4 directly would keep the
  // contents of the first four.
  l->SetMaxRows(0);
  l->SetMaxRows(4);
  const QStringList names{"다", "나", "가", "라"}, labels{"4공단", "4공단", "7보훈", "4공단"};
  for (int r = 1; r <= 4; ++r) {
    l->SetText(r, DrgCol_Name, names[r - 1]);
    l->SetText(r, DrgCol_InsurerLabel, labels[r - 1]);
    l->SetText(r, DrgCol_LoadRow, QString::number(r));
  }
  Spread* t = w_->tmpEdiMemo;
  t->SetMaxRows(3);
  for (int r = 1; r <= 3; ++r) {
    // The stay's name is put into the detail line so that, after sorting, the line can be matched
    // to its stay without relying on the row number under test.
    t->SetText(r, 4, names[r - 1]);
    t->SetText(r, 5, QString::number(r));
    t->SetText(r, 6, QString::number(r));
  }
  DrgIni_SortOrder = QStringLiteral("0");
  w_->ListOrder();
  QStringList numbers;
  for (int r = 1; r <= 4; ++r) numbers << l->GetText(r, 0) + l->GetText(r, DrgCol_StmtNo);
  // Sort order 0 leaves the rows where they are. Numbering starts again whenever the insurer label
  // differs from the row above: labels 4, 4, 7, 4 give 1, 2, 1, 1, so the last row does not go on
  // from the second.
  EXPECT_EQ(numbers.join(','), QStringLiteral("100001,200002,100001,100001"));
  DrgIni_SortOrder = QStringLiteral("1");
  w_->ListOrder();
  QStringList order;
  for (int r = 1; r <= 4; ++r) order << l->GetText(r, DrgCol_Name);
  EXPECT_EQ(order.join(','), QStringLiteral("가,나,다,라"));
  // each detail line points to the new row of its own stay
  for (int r = 1; r <= 3; ++r) {
    // After sorting by name the line of 다 must have gone from row 1 to 3 and that of 가 from 3 to
    // 1. The row is written back with leading zeros, which toInt ignores.
    const int row = int(t->GetText(r, 6).toInt());
    EXPECT_EQ(l->GetText(row, DrgCol_Name), t->GetText(r, 4)) << r;
    EXPECT_TRUE(t->GetText(r, 6).startsWith(QStringLiteral("000")));
  }
  DrgIni_SortOrder.clear();
}

TEST_F(DrgClaim, RelayRepliesFromTheRelayHostOnly) {
  // the reply rules
  EXPECT_EQ(Relay_ReplyText("<^cmd100!^x^1^12AB^>"), QStringLiteral("12ab"));
  // The field before the text is a success flag: with 0 the reply gives nothing. A good reply
  // comes back in lower case, and of several text fields the first is taken. The live reply has no
  // flag.
  EXPECT_EQ(Relay_ReplyText("<^cmd100!^x^0^12AB^>"), QString());
  EXPECT_EQ(Relay_ReplyText("<^live!^OK^>"), QStringLiteral("ok"));
  EXPECT_EQ(Relay_ReplyText("<^cmd200!^x^1^five^six^>"), QStringLiteral("five"));
  // the window's socket takes a reply only from setting 476's host while a request waits
  QUdpSocket sock;
  // Port 0 lets the system choose a free port, so the test does not clash with a port in use.
  // Relay_ServerPort is then set to this socket's port, which leaves the sender's host as the one
  // thing that differs.
  ASSERT_TRUE(sock.bind(QHostAddress::LocalHost, 0));
  w_->Winsock1->bind(QHostAddress::LocalHost, 0);
  const quint16 port = w_->Winsock1->localPort();
  const quint16 server = Relay_ServerPort;
  Relay_ServerPort = sock.localPort();
  Setup_Ary(476) = QStringLiteral("10.9.9.9");
  Relay_RequestSent();
  sock.writeDatagram(QByteArray("<^live!^payment^>"), QHostAddress::LocalHost, port);
  ASSERT_TRUE(w_->Winsock1->waitForReadyRead(30000));
  // The datagram comes from the local host while setting 476 names another one, so its text must
  // not reach SockR_text.
  w_->Winsock1_DataArrival();
  EXPECT_TRUE(w_->SockR_text.isEmpty());
  Setup_Ary(476) = QStringLiteral("127.0.0.1");
  // Sent without a new Relay_RequestSent: the refused datagram must not have used up the waiting
  // request.
  sock.writeDatagram(QByteArray("<^live!^payment^>"), QHostAddress::LocalHost, port);
  ASSERT_TRUE(w_->Winsock1->waitForReadyRead(30000));
  w_->Winsock1_DataArrival();
  EXPECT_EQ(w_->SockR_text, QStringLiteral("payment"));
  // The port and the waiting state are globals that outlive the window, so both are put back for
  // later tests.
  Relay_ServerPort = server;
  Relay_ReplyTaken();
}

}  // namespace drg_claim_test
}  // namespace qel::test
