// The binding to the POS library and the sign pad, run against their simulators: what goes to the
// library, what comes back into the records, and every failure message of the operations.
#include <QFileInfo>

#include "core/ini_files.h"
#include "core/text_width.h"
#include "platform/win/codepage.h"
#include "platform/win/path_local.h"
#include "tests/desk/card_fixture.h"

namespace qel::test {

namespace {
// QByteArray(const char*) stops at the first zero byte, so the padding has to be appended
// separately: Nul("0000", 6) is a ten-byte buffer of four digits and six zeros.
QByteArray Nul(const char* text, int pad) { return QByteArray(text) + QByteArray(pad, '\0'); }
}  // namespace

// Adds nothing to CardTest, which supplies pos_, pad_, script_ and Messages(); it only gives these
// tests a suite name of their own.
class FdikTest : public CardTest {};

TEST_F(FdikTest, ApprovalSendsTheSwipeAndKeepsTheReturnedFieldsAtTheirWidths) {
  Fill_Approval("100", "20261217", 15000);
  // Twenty syllables at two CP949 bytes each are longer than the card name field, so the cut on
  // the way back into the record is exercised.
  pos_->Fault().cardName = Cp949_Encode(QString("가나다라마바사아자차카타파하가나다라마바"));  // 40 bytes
  ASSERT_TRUE(Fdik_CreditApprove(false));
  EXPECT_TRUE(Messages().isEmpty());
  const FdikPosSim::Seen& s = pos_->Last();
  // The third common field is empty for an approval; the cancellations further down expect "0" in
  // the same place.
  EXPECT_EQ(s.commonData, (QList<QByteArray>{"TARVO", "", ""}));
  // The whole swipe goes out, separator and trailing digits included, whereas a keyed cancellation
  // sends the bare number.
  EXPECT_EQ(s.cardData, "4579123456783456=28121010000012345678");
  EXPECT_EQ(s.entryKind, "S");
  EXPECT_EQ(s.amount, "15000");
  EXPECT_EQ(s.installment, "03");
  EXPECT_EQ(s.currency, "410");
  EXPECT_EQ(s.services, QList<QByteArray>{"D1"});
  EXPECT_FALSE(s.signInfo);
  // The session must be closed after a success too, not only on the failure paths of the table
  // below.
  EXPECT_TRUE(s.uninitialized);

  const CardApproval& r = Rec_CardApproval;
  EXPECT_EQ(r.SungIn_Number_Ret, "10000001");
  EXPECT_EQ(r.SungIn_Number_T, "10000001");
  EXPECT_EQ(r.SungIn_YMD_T, "261217");  // "2612171030" kept at six
  EXPECT_EQ(r.SungIn_Msg_T, "정상승인");
  EXPECT_EQ(r.Card_Name_T, "가나다라마바사아자차카타파하가나");  // 32 bytes of the 35 the buffer held
  EXPECT_EQ(r.BalKub_Code_T, "04");
  EXPECT_EQ(r.BalKub_Name_T, "비자카드");
  EXPECT_EQ(r.MeIp_Name_T, "비씨카드");
  EXPECT_EQ(r.Member_Number_T, "0012345678");
  EXPECT_EQ(r.Order_Number_T, "00000001");
}

TEST_F(FdikTest, OnlyTheFirstFourBytesOfTheResponseCodeDecide) {
  struct Case {
    QByteArray raw;
    bool approved;
  };
  // Cleaning runs before the comparison of four bytes: "  0000" becomes "0000" and is approved,
  // "00001234" passes because its tail is ignored, and Nul("000", 7) leaves only three characters
  // and is refused.
  const Case cases[] = {
      {Nul("0000", 6), true},         {"0000      ", true},         {"00001234", true},
      {Nul("000", 7), false},         {Nul("0001", 6), false},      {"  0000", true},  // cleaned first
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.raw.toStdString());
    // An approval writes its results into Rec_CardApproval, so each round starts from a newly
    // filled record.
    Fill_Approval("100", "20261217", 15000);
    pos_->Fault().responseCode = c.raw;
    // A new script drops the messages of the round before; without it the count of one below would
    // fail from the second refusal on.
    script_ = std::make_unique<Dialog_Script>();
    EXPECT_EQ(Fdik_CreditApprove(false), c.approved);
    if (!c.approved) {
      ASSERT_EQ(Messages().size(), 1);
      // Only the start is compared, since the bracketed part quotes the response code and differs
      // between the cases.
      EXPECT_TRUE(Messages()[0].startsWith("서버로부터 승인 거절 발생함["));
    }
  }
}

TEST_F(FdikTest, CancellationGoesKeyedWithTheDateWithoutItsCentury) {
  struct Case {
    QString date;
    QByteArray sent;
  };
  // An eight-digit date loses its first two digits and a six-digit one passes unchanged, so both
  // rounds must send 261217.
  for (const Case& c : {Case{"20261217", "261217"}, Case{"261217", "261217"}}) {
    script_ = std::make_unique<Dialog_Script>();
    ASSERT_TRUE(Fdik_CreditCancel("4579123456783456", 15000, 0, "10000001", c.date));
    const FdikPosSim::Seen& s = pos_->Last();
    EXPECT_EQ(s.commonData, (QList<QByteArray>{"TARVO", "", "0"}));
    // No swipe is at hand for a cancellation: the bare card number goes out, marked "K" instead of
    // "S".
    EXPECT_EQ(s.cardData, "4579123456783456");
    EXPECT_EQ(s.entryKind, "K");
    // The installment argument 0 is sent as two digits, "00".
    EXPECT_EQ(s.installment, "00");
    EXPECT_EQ(s.cancelNo, "10000001");
    EXPECT_EQ(s.cancelDate, c.sent);
    EXPECT_EQ(s.services, QList<QByteArray>{"D2"});
  }
  // the message lists the returned data, each at its width
  const QString msg = Messages().value(0);
  // script_ was replaced in each round, so this is the message of the second cancellation.
  EXPECT_TRUE(msg.startsWith("승인최소가 완료되었습니다.\r\n\r\n 승인번호=[10000001]\r\n,승인일자=[261217]\r\n"));
  EXPECT_TRUE(msg.contains(",카드명 =[비자카드]\r\n,발급사코드 =[04]"));
  EXPECT_TRUE(msg.endsWith(",Notice=[]\r\n,주문번호=[00000002]"));  // the second session
  // a ten-character date cannot be a cancellation's: the library refuses it
  script_ = std::make_unique<Dialog_Script>();
  EXPECT_FALSE(Fdik_CreditCancel("4579123456783456", 15000, 0, "10000001", "2612171030"));
  EXPECT_EQ(Messages(), QStringList{"취소 관련련 정보 설정 오류"});
}

TEST_F(FdikTest, CashReceiptIdentityEntryKindByLength) {
  struct Case {
    QString identity;
    QByteArray kind;
  };
  // The boundary lies between 15 and 16 characters: 11, 13 and 15 are sent as "K", 16 and 19 as
  // "S".
  for (const Case& c : {Case{"8001011234567", "K"}, Case{"01012345678", "K"}, Case{"123456789012345", "K"},
                        Case{"4579123456783456", "S"}, Case{"4579123456783456789", "S"}}) {
    SCOPED_TRACE(c.identity.toStdString());
    // Cleared in each round so that the approval date checked below cannot be one left over from
    // the identity before.
    Fdik_CashClear();
    Rec_FdikCash.identity = c.identity;
    Rec_FdikCash.amount = 12000;
    ASSERT_TRUE(Fdik_CashApprove());
    EXPECT_EQ(pos_->Last().entryKind, c.kind);
    EXPECT_EQ(pos_->Last().installment, "00");
    EXPECT_EQ(Rec_FdikCash.approvalDate, "261217");
    QString no;
    // The cancellation number comes back through the pointer, which is optional: the failure table
    // below calls the same function without it.
    ASSERT_TRUE(Fdik_CashCancel(c.identity, 12000, &no));
    EXPECT_EQ(pos_->Last().entryKind, c.kind);
    EXPECT_EQ(pos_->Last().commonData.value(2), "0");
    EXPECT_FALSE(no.isEmpty());
  }
  // This test keeps one script over all rounds, so value(0) is the first message of the whole
  // loop.
  EXPECT_TRUE(Messages().value(0).contains(",사업자번호=[1234567890]\r\n,Notice=[]\r\n,알림메시지=[]"));
}

TEST_F(FdikTest, DownloadIdentityByUseMode) {
  Setup_Ary(4) = "123-45-67890";
  Card_Setup.useMode = 1;
  // In test mode the identity is a fixed number and the business number in setting 4 plays no
  // part.
  EXPECT_EQ(Fdik_DownloadId(), "1111111111");
  ASSERT_TRUE(Fdik_PosDownload());
  EXPECT_EQ(pos_->Last().downloadId, "1111111111");
  EXPECT_EQ(pos_->Last().downloadVersion, "1.0");
  EXPECT_EQ(Rec_PosDownload.merchantName, "테스트가맹점");
  EXPECT_EQ(Rec_PosDownload.merchantAddress, "서울시 중구 세종대로 1");

  Card_Setup.useMode = 0;
  // In live mode setting 4 is used without its hyphens: "123-45-67890" becomes "1234567890".
  EXPECT_EQ(Fdik_DownloadId(), "1234567890");
  ASSERT_TRUE(Fdik_PosDownload());
  EXPECT_EQ(pos_->Last().downloadId, "1234567890");
  EXPECT_EQ(Rec_PosDownload.merchantName, "정상가맹점");
  EXPECT_EQ(Rec_PosDownload.productSerial, "FD20261217");
  EXPECT_EQ(Rec_PosDownload.message2, "단말기 인증 완료");
  EXPECT_TRUE(Messages().isEmpty());
}

// Every failure of the table: the message, false, and the library closed unless it never opened.
TEST_F(FdikTest, EveryFailureMessageOfTheOperations) {
  // The switch below ties these to the calls: D1 and D2 are the credit approval and cancellation,
  // named like the service codes they send, K1 and K2 the cash receipt approval and cancellation,
  // and DP the download.
  enum Op { D1, D2, K1, K2, DP };
  // message is the one text the operator must see; closed is what the simulator must report about
  // the library having been closed.
  struct Case {
    Op op;
    std::function<void(FdikPosSim::Faults&)> fault;
    const char* message;
    bool closed;
  };
  // Each of these lambdas forces the result of a single step. A message that quotes the code, such
  // as "[-6]", thereby also shows which step produced it.
  const auto init = [](FdikPosSim::Faults& f) { f.initialize = -1; };
  const auto common = [](FdikPosSim::Faults& f) { f.commonData = -2; };
  const auto card = [](FdikPosSim::Faults& f) { f.cardInfo = -3; };
  const auto cash = [](FdikPosSim::Faults& f) { f.cashInfo = -3; };
  const auto amount = [](FdikPosSim::Faults& f) { f.amountInfo = -4; };
  const auto cancel = [](FdikPosSim::Faults& f) { f.cancelInfo = -5; };
  // A result of 1 from the execute step has its own message in the four payment operations;
  // another nonzero result, such as 7, is reported as a plain failure.
  const auto reversed = [](FdikPosSim::Faults& f) { f.execute = 1; };
  const auto failed = [](FdikPosSim::Faults& f) { f.execute = 7; };
  // Here the call itself succeeds and the server says no: the response code is not "0000", and its
  // first four bytes appear in the message.
  const auto refused = [](FdikPosSim::Faults& f) { f.responseCode = Nul("8100", 6); };
  const auto dpData = [](FdikPosSim::Faults& f) { f.downloadData = -6; };
  const auto extract = [](FdikPosSim::Faults& f) { f.getDownload = 3; };
  const Case cases[] = {
      {D1, init, "라이브러리 초기화 오류", false},
      {D1, common, "공통 부분 설정 오류", true},
      {D1, card, "신용카드 정보 설정 오류", true},
      {D1, amount, "금액 관련 정보 설정 오류", true},
      {D1, reversed, "자동 망취소 성공", true},
      {D1, failed, "신용 승인 요청 실패 err = '7'", true},
      {D1, refused, "서버로부터 승인 거절 발생함[8100]", true},
      {D2, init, "라이브러리 초기화 오류", false},
      {D2, common, "공통 부분 설정 오류", true},
      {D2, card, "신용카드 정보 설정 오류", true},
      {D2, amount, "금액 관련 정보 설정 오류", true},
      {D2, cancel, "취소 관련련 정보 설정 오류", true},
      {D2, reversed, "자동 망취소 성공", true},
      {D2, failed, "신용 승인 취소 요청 실패", true},
      {D2, refused, "서버로부터 취소 거절 발생함[8100]", true},
      {K1, init, "라이브러리 초기화 오류", false},
      {K1, common, "공통 부분 설정 오류", true},
      {K1, cash, "현금영수증 관련 정보 설정 오류", true},
      {K1, amount, "금액 관련 정보 설정 오류", true},
      {K1, reversed, "자동 망취소 성공", true},
      {K1, failed, "현금영수증 승인 실패", true},
      {K1, refused, "서버로부터 사용 거절 발생함[8100]", true},
      {K2, cash, "현금영수증 관련 정보 설정 오류", true},
      {K2, reversed, "자동 망취소 성공", true},
      {K2, failed, "현금영수증 승인취소 실패", true},
      {K2, refused, "서버로부터 사용 거절 발생함[8100]", true},
      {DP, init, "FDIK_Initialize 오류", false},
      {DP, common, "POS 다운로드 공통부분 데이터 설정 오류 [-2]", true},
      {DP, dpData, "POS 다운로드 데이터 설정 오류 [-6]", true},
      {DP, failed, "POS 다운로드 실행 오류 [7]", true},
      {DP, refused, "응답코드 [8100]", true},
      {DP, extract, "POS 다운로드 응답전문 데이터 추출 오류 [3]", true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    // The faults are reset before the next one is set; otherwise those of earlier cases would add
    // up and the earliest failing step would hide the one under test.
    pos_->Fault() = {};
    c.fault(pos_->Fault());
    script_ = std::make_unique<Dialog_Script>();
    // Both records are filled whatever the operation, so that the forced result is the only reason
    // left to fail.
    Fill_Approval("100", "20261217", 15000);
    Rec_FdikCash.identity = "8001011234567";
    Rec_FdikCash.amount = 5000;
    // Starting from true makes an operation the switch does not handle fail the check below
    // instead of passing unnoticed.
    bool ok = true;
    switch (c.op) {
      case D1: ok = Fdik_CreditApprove(false); break;
      case D2: ok = Fdik_CreditCancel("4579123456783456", 15000, 0, "10000001", "20261217"); break;
      case K1: ok = Fdik_CashApprove(); break;
      case K2: ok = Fdik_CashCancel("8001011234567", 5000); break;
      case DP: ok = Fdik_PosDownload(); break;
    }
    EXPECT_FALSE(ok);
    // The whole list is compared, so a second message after the first one is an error as well.
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(c.message)});
    EXPECT_EQ(pos_->Last().uninitialized, c.closed);
  }
}

TEST_F(FdikTest, ChequeInquiryGivesItsTextBackAndShowsNothing) {
  QString result;
  // The outcome, good or bad, is returned through the last argument, and the caller decides where
  // to show it.
  ASSERT_TRUE(Fdik_ChequeInquiry("1", "2", "3", "4", "5", "6", 100000, "8", &result));
  EXPECT_EQ(pos_->Last().amount, "100000");
  EXPECT_EQ(result, "응답일시=[261217103000]\r\n응답메시지=[정상 수표]");
  const std::pair<std::function<void(FdikPosSim::Faults&)>, const char*> failures[] = {
      {[](FdikPosSim::Faults& f) { f.initialize = -1; }, "라이브러리 초기화 오류"},
      {[](FdikPosSim::Faults& f) { f.commonData = -1; }, "공통 부분 설정 오류"},
      {[](FdikPosSim::Faults& f) { f.execute = 2; }, "수표 조회 실패"},
  };
  // result is not cleared between the rounds, but each expected text differs from the one before
  // it, so a stale value would be noticed.
  for (const auto& [fault, text] : failures) {
    pos_->Fault() = {};
    fault(pos_->Fault());
    EXPECT_FALSE(Fdik_ChequeInquiry("1", "2", "3", "4", "5", "6", 100000, "8", &result));
    EXPECT_EQ(result, QString::fromUtf8(text));
  }
  EXPECT_TRUE(Messages().isEmpty());
}

// The simulator's own rules reach the messages without a forced result, as a cashier would meet them.
TEST_F(FdikTest, SimulatorRulesByAmountAndCard) {
  struct Case {
    int32_t amount;
    QString swipe;
    const char* message;
  };
  const QString good = "4579123456783456=28121010000012345678";
  // Small amounts and the last four card digits select the simulator's answer: 1 is reversed, 2
  // fails with 99, 3 is refused with 8001 and 4 fails at the amount step, while cards ending in
  // 0000 and 9999 are refused or rejected at an ordinary amount.
  const Case cases[] = {
      {1, good, "자동 망취소 성공"},
      {2, good, "신용 승인 요청 실패 err = '99'"},
      {3, good, "서버로부터 승인 거절 발생함[8001]"},
      {4, good, "금액 관련 정보 설정 오류"},
      {15000, "4579123456780000=28121010000012345678", "서버로부터 승인 거절 발생함[7003]"},
      {15000, "4579123456789999=28121010000012345678", "신용카드 정보 설정 오류"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    script_ = std::make_unique<Dialog_Script>();
    Fill_Approval("100", "20261217", c.amount, c.swipe);
    EXPECT_FALSE(Fdik_CreditApprove(false));
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(c.message)});
  }
  // without the library's configuration file it does not start
  QFile::remove(Path_Local(Fdik_PosIni));
  // This check stands last because the configuration file stays removed for the rest of the test.
  script_ = std::make_unique<Dialog_Script>();
  Fill_Approval("100", "20261217", 15000);
  EXPECT_FALSE(Fdik_CreditApprove(false));
  EXPECT_EQ(Messages(), QStringList{"라이브러리 초기화 오류"});
}

TEST_F(FdikTest, SignPadCodesAndTheirTexts) {
  for (int code = 0; code <= 19; ++code) {
    if (code == 1) continue;
    const QString msg = SignPad_ServiceMessage(int16_t(code));
    const QString head = "사인패드 사인 입력 기능 실행 요청 에러 = [" + QString::number(code) + "]";
    SCOPED_TRACE(code);
    // Codes 2 to 18 except 12 have a text of their own, so the message must be longer than the
    // head and the four characters of the two line breaks; 0, 12 and 19 give the head alone.
    if (code >= 2 && code <= 18 && code != 12)
      EXPECT_TRUE(msg.startsWith(head + "\r\n\r\n") && msg.size() > head.size() + 4);
    else
      EXPECT_EQ(msg, head);
  }
  EXPECT_EQ(SignPad_ServiceMessage(17),
            "사인패드 사인 입력 기능 실행 요청 에러 = [17]\r\n\r\n사인패드 사인입력 제한시간 초과(타임아웃)");
  // The information request has a separate table: 1 and 1000 carry a text, while 7, which has one
  // in the service table, gives only the head.
  EXPECT_EQ(SignPad_InfoMessage(1), "사인패드 사인입력 결과 사인패드 정보 요청 에러 = [1]\r\n\r\n"
                                    "사인패드 사인입력 결과 사인패드 정보 요청 호출 실패(설치불량)");
  EXPECT_EQ(SignPad_InfoMessage(1000), "사인패드 사인입력 결과 사인패드 정보 요청 에러 = [1000]\r\n\r\n"
                                       "사인패드 사인입력 결과 사인패드 정보 요청 호출 실패(POS4SignPAD.exe 호출 실패)");
  EXPECT_EQ(SignPad_InfoMessage(7), "사인패드 사인입력 결과 사인패드 정보 요청 에러 = [7]");
}

TEST_F(FdikTest, CapturedSignatureGoesWithTheApprovalAndAFailedOneDoesNot) {
  Fill_Approval("100", "20261217", 15000);
  ASSERT_TRUE(Fdik_SignCapture());
  EXPECT_TRUE(Rec_SignPad.captured);
  EXPECT_EQ(Rec_SignPad.info[2], "FD1");
  EXPECT_EQ(Rec_SignPad.hash.size(), 32);
  EXPECT_EQ(Rec_SignPad.signData.size(), 1600);
  // A signature is sent when the caller passes true and a capture is held; the end of this test
  // passes true without a capture, and none goes out.
  ASSERT_TRUE(Fdik_CreditApprove(true));
  EXPECT_TRUE(pos_->Last().signInfo);
  EXPECT_EQ(pos_->Last().signHash.size(), 32);
  EXPECT_EQ(pos_->Last().signData.size(), 1600);

  // each failing step of the capture: its message, and the approval that follows goes unsigned
  struct Case {
    int32_t amount;
    const char* message;
  };
  // The amount steers the pad simulator: 1009 and 1012 make the service answer 9 and 12, while
  // 1019 and 1021 end in the information message with code 1.
  const Case cases[] = {
      {1009, "사인패드 사인 입력 기능 실행 요청 에러 = [9]\r\n\r\n사인패드에서 종료버튼을 누름"},
      {1012, "사인패드 사인 입력 기능 실행 요청 에러 = [12]"},
      {1019, "사인패드 사인입력 결과 사인패드 정보 요청 에러 = [1]\r\n\r\n"
             "사인패드 사인입력 결과 사인패드 정보 요청 호출 실패(설치불량)"},
      {1021, "사인패드 사인입력 결과 사인패드 정보 요청 에러 = [1]\r\n\r\n"
             "사인패드 사인입력 결과 사인패드 정보 요청 호출 실패(설치불량)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    script_ = std::make_unique<Dialog_Script>();
    Fill_Approval("100", "20261217", c.amount);
    const bool captured = Fdik_SignCapture();
    EXPECT_FALSE(captured);
    EXPECT_EQ(Messages(), QStringList{QString::fromUtf8(c.message)});
    // The failed capture does not stop the payment: its false result is handed on and the approval
    // goes through unsigned.
    ASSERT_TRUE(Fdik_CreditApprove(captured));
    EXPECT_FALSE(pos_->Last().signInfo);
  }
  // a failure after the service leaves no half signature behind for a later approval
  pad_->Fault().info = 1000;
  Fill_Approval("100", "20261217", 15000);
  EXPECT_FALSE(Fdik_SignCapture());
  EXPECT_FALSE(Rec_SignPad.captured);
  // The argument asks for a signature, but captured is false, so the argument alone does not
  // decide.
  ASSERT_TRUE(Fdik_CreditApprove(true));
  EXPECT_FALSE(pos_->Last().signInfo);
}

TEST_F(FdikTest, LibraryConfigurationByUseModeAndTheTerminalSettings) {
  // no FDIK.INI: test mode, no terminal, no sign pad, A4 printer on port 0, no copies
  Card_Setup.useMode = 0;
  // useMode was set to 0 just before, so the 1 expected next can only come from the load.
  Card_LoadSetup();
  EXPECT_EQ(Card_Setup.useMode, 1);
  EXPECT_EQ(Card_Setup.terminalNo, "");
  EXPECT_EQ(Card_Setup.signPad, 0);
  EXPECT_EQ(Card_Setup.printerKind, 0);
  EXPECT_EQ(Card_Setup.printerPort, 0);
  EXPECT_EQ(Card_Setup.printCopies, 0);
  EXPECT_EQ(Card_Setup.signPadPort, "Com1");

  // The server names are kept in the setup file; saving copies the ones for the chosen mode into
  // the library's own file.
  Ini_Put(Fdik_SetupIni, "FDIKPOS", "LiveDomainName", "pos.example.net");
  Ini_Put(Fdik_SetupIni, "FDIKPOS", "TestDomainName", "test.example.net");
  Ini_Put(Fdik_SetupIni, "FDIKPOS", "TestIPAddr", "10.0.0.7");
  Ini_Put(Fdik_SetupIni, "FDIKPOS", "ServerIPAddr", "10.0.0.8");
  // The order is terminal number, sign pad, printer kind, printer port, copies, use mode (0, live)
  // and sign-pad port, as the reload below confirms.
  Card_Setup = {"T1234567", 1, 2, 4, 2, 0, "Com3"};
  Card_SaveSetup();
  // The default "?" shows a missing key and also, as IPAddr below proves, a key written with an
  // empty value.
  const auto pos = [](const char* section, const char* key) { return Ini_Get(Fdik_PosIni, section, key, "?"); };
  EXPECT_EQ(pos("General", "LogOption"), "WRITE");
  EXPECT_EQ(pos("General", "Communication"), "TCP_SECURE");
  // the terminal section's device initial, under the section name the library's table gives
  const auto& entries = FdikPos_IniEntries();
  const auto dev = std::find_if(entries.begin(), entries.end(),
                                [](const FdikPosIniEntry& e) { return QString::fromLatin1(e.key) == "Dev_Initial"; });
  // This has to be an ASSERT, because the next line dereferences the iterator.
  ASSERT_NE(dev, entries.end());
  EXPECT_EQ(pos(dev->section, dev->key), "tarvo");
  EXPECT_EQ(pos("TCP_SECURE", "DomainName"), "pos.example.net");
  EXPECT_EQ(pos("TCP_SECURE", "Port"), "22065");
  EXPECT_EQ(pos("TCP_SECURE", "IPAddr"), "?");  // written empty
  // The plain TCP section is filled from ServerIPAddr even though Communication selects
  // TCP_SECURE.
  EXPECT_EQ(pos("TCP", "IPAddr"), "10.0.0.8");
  EXPECT_EQ(pos("TCP", "Port"), "2203");

  // Emptied first, so that the values checked next must have come from the file.
  Card_Setup = CardSetup{};
  Card_LoadSetup();
  EXPECT_EQ(Card_Setup.useMode, 0);
  EXPECT_EQ(Card_Setup.terminalNo, "T1234567");
  EXPECT_EQ(Card_Setup.signPad, 1);
  EXPECT_EQ(Card_Setup.printerKind, 2);
  EXPECT_EQ(Card_Setup.printerPort, 4);
  EXPECT_EQ(Card_Setup.printCopies, 2);
  EXPECT_EQ(Card_Setup.signPadPort, "Com3");

  // Switching to test mode replaces the domain and port and fills the IPAddr that live mode left
  // empty.
  Card_Setup.useMode = 1;
  Card_SaveSetup();
  EXPECT_EQ(pos("TCP_SECURE", "DomainName"), "test.example.net");
  EXPECT_EQ(pos("TCP_SECURE", "Port"), "12065");
  EXPECT_EQ(pos("TCP_SECURE", "IPAddr"), "10.0.0.7");
  Card_Setup = CardSetup{};
  Card_LoadSetup();
  EXPECT_EQ(Card_Setup.useMode, 1);
}

TEST_F(FdikTest, CleaningAndKeptWidths) {
  // ITrim works in two ways at once: it returns the text without zeros and outer blanks, and it
  // removes the zeros from its argument, whose blanks stay.
  QString t = QString("  12") + QChar(0) + "34 " + QChar(0);
  EXPECT_EQ(ITrim(t), "1234");
  EXPECT_EQ(t, "  1234 ");
  // The width counts CP949 bytes: five bytes hold two syllables of two bytes each, and the fifth
  // byte is left unused.
  EXPECT_EQ(Fdik_Kept("비자카드", 5), "비자");  // a double-byte character is never cut in half
  // A text shorter than the width comes back as it is, without padding.
  EXPECT_EQ(Fdik_Kept("ABC", 8), "ABC");
  EXPECT_EQ(Fdik_Kept("2612171030", 6), "261217");
}

}  // namespace qel::test
