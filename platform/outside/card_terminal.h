// The card network's POS library (fdikpos42, functions FDIK_*) and its serial sign pad
// (POS4SignPAD_Ctl, functions FD_*), as the card payments call them: one interface each and one
// built-in simulator that answers by the rules below, so that approvals, cancellations, cash
// receipts, cheque inquiries, the terminal download and the signature run end to end here.
//
// Texts go in as code page 949 bytes. Answers come back in buffers that the caller allocates with the
// width the library documents; the library writes into them without changing their size and fills
// what it leaves with NUL bytes. Every function returns a 16-bit result.
//
// Simulator rules of FdikPosSim (a result forced through Fault() overrides any of them):
// - FDIK_Initialize answers 0 while the library's configuration file
//   "C:\Qel\interface\FDIKPOS\FDIKPOS.INI" exists, else -1.
// - Set-up steps answer 0 (accepted), except: FDIK_SetCommonData -1 for a vendor other than "TARVO";
//   FDIK_SetCreditCardInfo -1 for a card number whose last four digits are "9999";
//   FDIK_SetCashCardInfo -1 for an identity of fewer than 10 characters; FDIK_SetAmountInfo -1 for
//   an amount of 4 won; FDIK_SetCancelInfo -1 for an approval date that is not six digits (yymmdd);
//   FDIK_SetDownloadData -1 for an identification number that is not ten digits.
// - FDIK_ExecuteService for D1, D2, K1 and K2, by the amount:
//     1 won  -> result 1 (the library reversed the transaction on the network by itself);
//     2 won  -> result 99 (the request failed);
//     3 won  -> response code "8001" (refused by the server);
//   by the card (D1, D2): a card number whose last four digits are "0000" -> response code "7003"
//   (refused: card reported lost). Otherwise approved: response code "0000" padded with NUL bytes,
//   an eight-digit approval number counted from 10000001, the approval date and time yymmddHHMM
//   (ten characters) of the clock, the message "정상승인", card name and issuer by the card's first
//   digit (4 "비자카드", 5 "마스터카드", 9 "국민카드", any other "신용카드"), acquirer "01"
//   "비씨카드", merchant number "0012345678", an order number by count. A cancellation (D2) answers
//   the approval number given to FDIK_SetCancelInfo. Cash receipts (K1, K2) answer the business
//   number "1234567890".
// - C1 (cheque inquiry): result 0, response date and time of the clock and "정상 수표".
// - DP (terminal download): "1111111111" answers the test merchant ("테스트가맹점"), "0000000000"
//   response code "9001" (terminal not registered), any other number the live merchant
//   ("정상가맹점"). FDIK_GetDownloadData answers 0.
// - The simulator writes nothing to any file or log; Last() keeps, in memory only, what the last
//   session was given (tests read it).
//
// Simulator rules of SignPadSim:
// - FD_SignPADService answers 1 (the customer signed) unless the amount shown is 1,002 to 1,018 won:
//   then the code amount - 1000 (2 to 18); 1,019 won makes FD_GetSignPADInfoData answer 1 and
//   1,020 won answer 1000; 1,021 won makes FD_GetSignData answer 1.
// - Pad information: LCD type "1", define function "01", model "FD1", software "10", compression
//   "01"; sign data of 1600 characters, length "1600", image path "C:\Qel\interface\FDIKPOS\sign.bmp",
//   a hash of 35 characters.
#pragma once
#include <QByteArray>
#include <QList>
#include <QString>
#include <cstdint>
#include <memory>
#include <optional>

namespace qel {

// fdikpos42. Argument names follow what the payment module passes.
class FdikPos {
 public:
  virtual ~FdikPos() = default;
  virtual int16_t FDIK_Initialize() = 0;
  virtual int16_t FDIK_SetCommonData(const QByteArray& vendor, const QByteArray& data2, const QByteArray& data3) = 0;
  virtual int16_t FDIK_SetCreditCardInfo(const QByteArray& cardData, const QByteArray& entryKind, const QByteArray& data3,
                                         const QByteArray& data4) = 0;
  virtual int16_t FDIK_SetCashCardInfo(const QByteArray& identity, const QByteArray& entryKind,
                                       const QByteArray& purpose) = 0;
  // The seven cheque texts with the amount in seventh place: eight texts.
  virtual int16_t FDIK_SetChecksInfo(const QList<QByteArray>& fields) = 0;
  virtual int16_t FDIK_SetAmountInfo(const QByteArray& amount, const QByteArray& installment, const QByteArray& data3,
                                     const QByteArray& data4, const QByteArray& currency) = 0;
  virtual int16_t FDIK_SetSignInfo(const QByteArray& compression, const QByteArray& kind, const QByteArray& hash,
                                   const QByteArray& signData) = 0;
  virtual int16_t FDIK_SetCancelInfo(const QByteArray& approvalNo, const QByteArray& approvalDate) = 0;
  virtual int16_t FDIK_SetDownloadData(const QByteArray& idNumber, const QByteArray& version) = 0;
  // 0 done, 1 reversed on the network by the library, other failed.
  virtual int16_t FDIK_ExecuteService(const QByteArray& serviceCode) = 0;
  virtual int16_t FDIK_GetResponseCode(QByteArray& code /*10*/) = 0;
  virtual int16_t FDIK_GetResponseRefData(QByteArray& approvalNo /*15*/, QByteArray& approvalDate /*10*/,
                                          QByteArray& message /*35*/) = 0;
  virtual int16_t FDIK_GetCardInfoData(QByteArray& cardName /*35*/, QByteArray& issuerCode /*5*/,
                                       QByteArray& issuerName /*10*/, QByteArray& acquirerCode /*5*/,
                                       QByteArray& acquirerName /*10*/) = 0;
  virtual int16_t FDIK_GetCreditEtcData(QByteArray& resCode /*5*/, QByteArray& merchantNo /*20*/,
                                        QByteArray& ddcFlag /*5*/, QByteArray& ddcNo /*20*/,
                                        QByteArray& giftBalance /*20*/, QByteArray& notice /*30*/) = 0;
  virtual int16_t FDIK_GetCashEtcData(QByteArray& businessNo /*10*/, QByteArray& notice /*20*/,
                                      QByteArray& alert /*112*/) = 0;
  virtual int16_t FDIK_GetChecksRefData(QByteArray& dateTime /*12*/, QByteArray& message /*32*/) = 0;
  virtual int16_t FDIK_GetOrderNumber(QByteArray& orderNo /*10*/) = 0;
  // message 1, message 2, product serial, owner, merchant name, address, telephone, agency telephone
  // (20, 20, 20, 20, 30, 50, 20, 20); 0 when extracted.
  virtual int16_t FDIK_GetDownloadData(QList<QByteArray>& fields) = 0;
  virtual int16_t FDIK_UnInitialize() = 0;
};

// POS4SignPAD_Ctl.
class SignPad {
 public:
  virtual ~SignPad() = default;
  virtual int16_t FD_DisplayOption(int16_t a, int16_t b, int16_t c) = 0;
  virtual int16_t FD_SetKeyboardCommand(int16_t mode, int16_t key1, const QByteArray& label1, int16_t key2,
                                        const QByteArray& label2) = 0;
  // 1 when the customer signed.
  virtual int16_t FD_SignPADService(const QByteArray& terminalNo, const QByteArray& cardNo, const QByteArray& serial,
                                    const QByteArray& line1, const QByteArray& line2, const QByteArray& amount,
                                    const QByteArray& line3) = 0;
  // LCD type, define function, model, software version, compression kind: five buffers of 10; 0 done.
  virtual int16_t FD_GetSignPADInfoData(QList<QByteArray>& info) = 0;
  virtual int16_t FD_GetSignData(QByteArray& imagePath /*256*/, QByteArray& signData /*1600*/,
                                 QByteArray& length /*10*/, QByteArray& hash /*35*/) = 0;
};

// Copies value into a caller's buffer as the library does: at most the buffer's width, the rest NUL.
void Fdik_FillBuffer(QByteArray& buffer, const QByteArray& value);

class FdikPosSim : public FdikPos {
 public:
  // Results forced by a test; unset steps follow the rules.
  struct Faults {
    int16_t initialize = 0, commonData = 0, cardInfo = 0, cashInfo = 0, amountInfo = 0, cancelInfo = 0,
            downloadData = 0, getDownload = 0;
    std::optional<int16_t> execute;
    std::optional<QByteArray> responseCode;  // raw, as the buffer receives it
    std::optional<QByteArray> approvalDate;  // raw approval date
    std::optional<QByteArray> cardName;      // raw card name
  };
  // What the last session (from FDIK_Initialize on) was given.
  struct Seen {
    QList<QByteArray> commonData;
    QByteArray cardData, entryKind, amount, installment, currency;
    QByteArray cancelNo, cancelDate;
    QByteArray downloadId, downloadVersion;
    QByteArray signCompression, signHash, signData;
    bool signInfo = false;
    QList<QByteArray> services;
    bool initialized = false, uninitialized = false;
  };

  Faults& Fault() { return faults_; }
  const Seen& Last() const { return seen_; }

  int16_t FDIK_Initialize() override;
  int16_t FDIK_SetCommonData(const QByteArray& vendor, const QByteArray& data2, const QByteArray& data3) override;
  int16_t FDIK_SetCreditCardInfo(const QByteArray& cardData, const QByteArray& entryKind, const QByteArray& data3,
                                 const QByteArray& data4) override;
  int16_t FDIK_SetCashCardInfo(const QByteArray& identity, const QByteArray& entryKind,
                               const QByteArray& purpose) override;
  int16_t FDIK_SetChecksInfo(const QList<QByteArray>& fields) override;
  int16_t FDIK_SetAmountInfo(const QByteArray& amount, const QByteArray& installment, const QByteArray& data3,
                             const QByteArray& data4, const QByteArray& currency) override;
  int16_t FDIK_SetSignInfo(const QByteArray& compression, const QByteArray& kind, const QByteArray& hash,
                           const QByteArray& signData) override;
  int16_t FDIK_SetCancelInfo(const QByteArray& approvalNo, const QByteArray& approvalDate) override;
  int16_t FDIK_SetDownloadData(const QByteArray& idNumber, const QByteArray& version) override;
  int16_t FDIK_ExecuteService(const QByteArray& serviceCode) override;
  int16_t FDIK_GetResponseCode(QByteArray& code) override;
  int16_t FDIK_GetResponseRefData(QByteArray& approvalNo, QByteArray& approvalDate, QByteArray& message) override;
  int16_t FDIK_GetCardInfoData(QByteArray& cardName, QByteArray& issuerCode, QByteArray& issuerName,
                               QByteArray& acquirerCode, QByteArray& acquirerName) override;
  int16_t FDIK_GetCreditEtcData(QByteArray& resCode, QByteArray& merchantNo, QByteArray& ddcFlag, QByteArray& ddcNo,
                                QByteArray& giftBalance, QByteArray& notice) override;
  int16_t FDIK_GetCashEtcData(QByteArray& businessNo, QByteArray& notice, QByteArray& alert) override;
  int16_t FDIK_GetChecksRefData(QByteArray& dateTime, QByteArray& message) override;
  int16_t FDIK_GetOrderNumber(QByteArray& orderNo) override;
  int16_t FDIK_GetDownloadData(QList<QByteArray>& fields) override;
  int16_t FDIK_UnInitialize() override;

 private:
  Faults faults_;
  Seen seen_;
  QByteArray response_;      // response code of the last execution
  QByteArray approvalNo_, approvalDate_;
  bool liveMerchant_ = false;
  int32_t nextApproval_ = 10000001;
  int32_t nextOrder_ = 1;
};

class SignPadSim : public SignPad {
 public:
  struct Faults {
    std::optional<int16_t> service, info, data;
  };
  Faults& Fault() { return faults_; }

  int16_t FD_DisplayOption(int16_t a, int16_t b, int16_t c) override;
  int16_t FD_SetKeyboardCommand(int16_t mode, int16_t key1, const QByteArray& label1, int16_t key2,
                                const QByteArray& label2) override;
  int16_t FD_SignPADService(const QByteArray& terminalNo, const QByteArray& cardNo, const QByteArray& serial,
                            const QByteArray& line1, const QByteArray& line2, const QByteArray& amount,
                            const QByteArray& line3) override;
  int16_t FD_GetSignPADInfoData(QList<QByteArray>& info) override;
  int16_t FD_GetSignData(QByteArray& imagePath, QByteArray& signData, QByteArray& length, QByteArray& hash) override;

 private:
  Faults faults_;
  int32_t amount_ = 0;
  int services_ = 0;
};

// The libraries in use: an installed one, else the simulator (one per process) where the library
// file is the demo's mark, else the absent library (card_absent.h), never the simulator.
FdikPos& Fdik_Pos();
SignPad& Sign_Pad();
// Installs a library (tests); nullptr puts the choice by the mark back.
void Fdik_SetPos(std::unique_ptr<FdikPos> pos);
void Sign_SetPad(std::unique_ptr<SignPad> pad);

}  // namespace qel
